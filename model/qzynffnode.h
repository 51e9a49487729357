// Nodes of the tree of an opened font file: the common node class with its
// child table, lazy building in an update transaction, saving back and
// releasing, paths and path lookup; struct nodes and list nodes that show
// one element at a time.
#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <cstddef>
#include <vector>

#include "qzynff.h"
#include "qzynffpath.h"
#include "zynnode.h"

class QZYNffFile;
class QZYNffSelection;
class QZYNffValue;
class QZYNClipboard;
class QTextStream;
class QString;
struct StructEditInfo;
typedef StructEditInfo *(*ste_finf_t)(void *pstruct, size_t index, StructEditInfo *pinfo, int fl);

class QZYNffNode : public QObject, public QZYNff
{
    Q_OBJECT
public:
    typedef zynnode<QByteArray, QZYNffNode *> Entry;

    QZYNffNode(QZYNffNode *parent, const char *name, int access);
    ~QZYNffNode() override;

    virtual QZYNffNode *parentNode() const;
    virtual QList<QZYNffNode *> childNodes(int flags);
    virtual QZYNffFile *ownerDocument() const;
    virtual int format() const;
    virtual int access() const;
    virtual bool canRemove(const QZYNClipboard *clipboard, const QZYNffSelection &selection);
    virtual bool canCopy(const QZYNClipboard *clipboard, const QZYNffSelection &selection);
    virtual bool canPaste(const QZYNClipboard *clipboard, const QZYNffSelection &selection);
    virtual bool canGrow(const QZYNffSelection &selection);
    virtual void removeSelection(const QZYNffSelection &selection, int mode, bool notify);
    virtual void copySelectionToClipboard(QZYNClipboard *clipboard, const QZYNffSelection &selection);
    virtual void pasteClipboardToSelection(const QZYNClipboard *clipboard, const QZYNffSelection &selection, int mode,
                                           bool notify);
    virtual void growSelection(const QZYNffSelection &selection, int mode, bool notify);
    virtual void fixupSelection(const QZYNffSelection &selection, int mode, bool notify);
    virtual void dumpXML(QTextStream &out, unsigned int limit, const char *attrName, const char *attrValue);
    virtual void dumpToFile(const char *fileName);
    virtual bool importFile(const QString &path, const char *what);
    virtual bool exportFile(const QString &path, const char *what);
    virtual void updateChildNodes();
    virtual void saveChildNodes();
    virtual void releaseChildNodes();
    virtual void buildChildNodes();
    // Marks the node and its ancestors changed, up to the file, which tells
    // the views. The path often points into a node's path cache, which node
    // code run meanwhile may rebuild (a list that loads another element, a
    // view that follows a nested change): an override that runs such code
    // before it passes the path on holds a copy of it first.
    virtual void updateFormat(const char *path);
    virtual QZYNffSelection *changedItems() const;
    virtual QZYNffSelection *createdItems() const;
    virtual QZYNffSelection *removedItems() const;
    virtual void updateNodePath();
    virtual void removeChildNode(const char *path, int mode, bool notify);
    virtual void copyNodeToClipboard(QZYNClipboard &clipboard);
    virtual void pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection);
    virtual void growNode(const QZYNffSelection &selection);
    virtual void fixupNode(int mode);

    void evalCapabilities(const QZYNClipboard *clipboard, const QZYNffSelection &selection, bool *changed,
                          bool *removable, bool *copyable, bool *pasteable, bool *growable);
    void ste_pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection, void *pstruct,
                                  size_t isub, ste_finf_t finfo);

    // Value children and values by path.
    QZYNffValue *updateFLValue(const char *name, unsigned len, const char *data, int access);
    QZYNffValue *updateFNumber(const char *name, int type, double x, int access);
    QZYNffValue *updateINumber(const char *name, int type, int n, bool hex, int access);
    // The same for a 64-bit date (type 16).
    QZYNffValue *updateLNumber(const char *name, int type, qint64 n, bool hex, int access);
    QZYNffValue *updateValue(const char *name, const QString &text, int access);
    void changeValue(const char *path, const QString &text, bool log);
    void changeINumber(const char *path, int n, bool log);
    void changeLNumber(const char *path, qint64 n, bool log);
    void changeFNumber(const char *path, double x, bool log);
    QString findValue(const char *path, bool *ok = nullptr, int mode = 3);
    int findINumber(const char *path, bool *ok = nullptr, int mode = 3);
    qint64 findLNumber(const char *path, bool *ok = nullptr, int mode = 3);
    double findFNumber(const char *path, bool *ok = nullptr, int mode = 3);

    // Update transaction.
    void prepareUpdate();
    void updateChild(QZYNffNode *child);
    void finishUpdate();
    // Within an update: re-binds (setIntern) and re-announces the child of
    // class C named name, or makes it over structure with access 0; another
    // node there goes. C takes the structure, a parent and an access mask,
    // or, for keepNamedChild, also the name.
    template <class C, class M> C *keepChild(const char *name, M *structure)
    {
        if (C *own = keptChild<C>(name, structure))
            return own;
        return new C(structure, this, 0);
    }
    template <class C, class M> C *keepNamedChild(const char *name, M *structure)
    {
        if (C *own = keptChild<C>(name, structure))
            return own;
        return new C(structure, this, name, 0);
    }
    template <class C, class M> C *keptChild(const char *name, M *structure)
    {
        QZYNffNode *c = getChildNode(name);
        if (C *own = qobject_cast<C *>(c)) {
            own->setIntern(structure);
            updateChild(own);
            return own;
        }
        delete c;
        return nullptr;
    }

    QZYNffNode *getChildNode(const char *name) const;
    template <class T> T *getChildNode(const char *name) const { return qobject_cast<T *>(getChildNode(name)); }
    void invalidateChildNodes();
    void save();
    void forceSave();
    static void deleteCoreValues(Entry *record);

    // Paths.
    QByteArray *nodepath();
    const QZYNffPath &listpath();
    void invalidateNodePath();
    QZYNffNode *findNode(const char *path, int mode = 3);

    // The node's name (key of its table entry); empty for a root.
    QByteArray name() const;
    bool childrenBuilt() const { return m_built; }
    bool pathValid() const { return m_pathValid; }
    bool isModified() const { return m_modified; }
    void setModified(bool m) { m_modified = m; }
    int status() const { return m_status; }
    void setStatus(int s) { m_status = s; }
    unsigned editFlags() const { return m_editFlags; }
    int ownAccess() const { return m_access; }
    int saveState() const { return m_saveState; }
    void setSaveState(int s) { m_saveState = s; }
    void setEditFlags(unsigned f) { m_editFlags = f; }
    void setChildrenBuilt(bool b) { m_built = b; }

signals:
    void nodePathChanged();

protected:
    QZYNffNode *m_parent;
    QZYNffFile *m_owner;
    QByteArray m_pathCache;
    QZYNffPath m_listPath;
    int m_status = 1;
    unsigned m_editFlags = 0;
    int m_access;
    int m_saveState = 2;
    bool m_built = false;
    bool m_pathValid = false;
    bool m_modified = false;
    Entry *m_entry = nullptr;

    friend class QZYNffFile;
};

class QZYNffStruct : public QZYNffNode
{
    Q_OBJECT
public:
    QZYNffStruct(QZYNffNode *parent, const char *name, int access) : QZYNffNode(parent, name, access) {}
};

class QZYNffList : public QZYNffNode
{
    Q_OBJECT
public:
    QZYNffList(QZYNffNode *parent, const char *name, int access);

    virtual bool loaded();
    virtual const std::vector<QZYNffPath> &childNames() const;
    virtual void reset(unsigned count);
    // Copies element index into the field nodes; true on success.
    virtual bool loadItem(unsigned index);
    // Copies the field nodes back into the loaded element.
    virtual void unloadItem();

    bool load(unsigned index);
    unsigned count() const { return m_count; }
    QString value(unsigned index, const char *path);

    bool canRemove(const QZYNClipboard *clipboard, const QZYNffSelection &selection) override;
    bool canCopy(const QZYNClipboard *clipboard, const QZYNffSelection &selection) override;
    bool canPaste(const QZYNClipboard *clipboard, const QZYNffSelection &selection) override;
    bool canGrow(const QZYNffSelection &selection) override;
    void removeSelection(const QZYNffSelection &selection, int mode, bool notify) override;
    void copySelectionToClipboard(QZYNClipboard *clipboard, const QZYNffSelection &selection) override;
    void growNode(const QZYNffSelection &selection) override;
    void dumpXML(QTextStream &out, unsigned int limit, const char *attrName, const char *attrValue) override;

    virtual void removeRange(unsigned first, unsigned last);
    virtual void copyRangeToClipboard(QZYNClipboard &clipboard, unsigned first, unsigned last);
    virtual void createInitialItem();

    // Edit primitives over a struct array of the font library.
    void ste_removeRange(unsigned first, unsigned last, void *pstruct, size_t isub, ste_finf_t finfo);
    void ste_copyRangeToClipboard(QZYNClipboard &clipboard, unsigned first, unsigned last, void *pstruct, size_t isub,
                                  ste_finf_t finfo);
    void ste_createInitialItem(void *pstruct, size_t isub, ste_finf_t finfo);
    void ste_fixupList(int mode, void *pstruct, size_t isub, ste_finf_t finfo, const void *ctx);
    unsigned loadedIndex() const { return m_loadedIndex; }

    void updateNodePath() override;
    void updateChildNodes() override;
    void saveChildNodes() override;

protected:
    std::vector<QZYNffPath> m_childNames;
    unsigned m_count = 0;
    unsigned m_loadedIndex = NoIndex;
};
