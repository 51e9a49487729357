// A node handle: designates a node by its file node and list path,
// resolves it on use, caches it and notices when it moved or went away;
// relays the file node's change signals.
#pragma once
#include <QObject>
#include <QString>
#include <vector>

#include "qzynff.h"
#include "qzynffpath.h"

class QZYNffFile;
class QZYNffNode;
class QZYNffValue;
class QZYNffList;
class QZYNffSelection;

// Owns neither the file nor the node. Reading methods such as node() and value() are not const
// because a read may refill the cache.
class QZYNffXNode : public QObject, public QZYNff
{
    Q_OBJECT
public:
    QZYNffXNode();
    QZYNffXNode(QZYNffNode *node);
    QZYNffXNode(const QZYNffXNode &other);
    ~QZYNffXNode() override;

    // A handle without file or path. Being const, it offers path() and comparison but not the
    // reading methods.
    static const QZYNffXNode null;

    QZYNffXNode &wrapNode(QZYNffNode *node);
    QZYNffXNode &operator=(QZYNffNode *node) { return wrapNode(node); }
    QZYNffXNode &copyXNode(const QZYNffXNode &other);
    QZYNffXNode &operator=(const QZYNffXNode &other) { return copyXNode(other); }
    QZYNffXNode &moveOP(QZYNffFile *file, const char *path);
    QZYNffXNode &changeXNodeEssentials(QZYNffFile *file, const QZYNffPath &path);
    // Changes this handle in place and keeps its file; movedP() and movedIP() apply the same step
    // to a copy. NoIndex as index means that no index is inserted.
    QZYNffXNode &moveIP(unsigned index, const char *rel);
    QZYNffXNode operator+(const char *rel) const { return movedP(rel); }
    QZYNffXNode movedP(const char *rel) const;
    QZYNffXNode movedIP(unsigned index, const char *rel) const;
    // Compares file and path only, so two handles are equal even if just one of them has resolved
    // its node.
    bool operator==(const QZYNffXNode &other) const;
    bool operator!=(const QZYNffXNode &other) const { return !(*this == other); }

    QZYNffNode *validate();
    QZYNffNode *node();
    QZYNffList *listNode();
    QZYNffList *loadList(unsigned index);
    int listCount();
    int inumber(bool *ok = nullptr);
    QString value(bool *ok = nullptr);
    QString listValue(unsigned index, const char *path, bool *ok = nullptr);
    int listINumber(unsigned index, const char *path, bool *ok = nullptr);
    void changeListINumber(unsigned index, const char *path, int number, bool notify);
    void changeListValue(unsigned index, const char *path, const QString &text, bool notify);
    std::vector<QZYNffPath> childNames();
    int childIndex(const QZYNffPath &name);
    bool canGrow(const QZYNffSelection &selection);
    void detachNode(QZYNffNode *node);

    QZYNffFile *owner() const { return m_owner; }
    const QZYNffPath &path() const { return m_path; }
    // The raw cache without any lookup: null before the first read, and possibly out of place
    // while recheckPending() is true. Use node() for a checked result.
    QZYNffNode *cachedNode() const { return m_node; }
    bool recheckPending() const { return m_recheck; }

    struct NameIterator
    {
        const QZYNffXNode *handle;
        int position;
        int count;
        QZYNffPath name;
    };
    struct NodeIterator
    {
        const QZYNffXNode *handle;
        int position;
        int count;
        QZYNffXNode *child;
    };
    NameIterator beginChildNames();
    NameIterator endChildNames() const;
    NodeIterator beginChildNodes();
    NodeIterator endChildNodes() const;

signals:
    // Sent when the file node is destroyed, not when the handle is pointed at another file or at
    // none.
    void droppedOwner();
    void formatChanged(const char *path);
    void formatChanged();
    void changedFlagChanged();
    void attachmentChanged(const char *name);
    void attributesChanged();

private slots:
    void checkpath();
    void invalidate();
    void dropOwner();

private:
    void bind(QZYNffFile *owner, const QZYNffPath &path);
    void dropCache();
    void updateTemporaries(QZYNffNode *node);
    int childCount();

    QZYNffFile *m_owner = nullptr;
    // Parent of m_node, whose nodePathChanged() sets m_recheck; null when m_node is the file node
    // itself.
    QZYNffNode *m_watched = nullptr;
    QZYNffNode *m_node = nullptr;
    // m_value and m_list are m_node cast to its type, null where the cast fails, and are set and
    // cleared together with it.
    QZYNffValue *m_value = nullptr;
    QZYNffList *m_list = nullptr;
    // Set while m_node may have moved; validate() then confirms the node or looks it up again.
    bool m_recheck = false;
    QZYNffPath m_path;
};
