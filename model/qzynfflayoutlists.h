// Read-only list nodes over the flat lists of the layout model: a list of
// 16-bit numbers, a list of such lists and an expanded device table. Each
// names its elements after its own node name ("GID", "Class", "PointIndex"
// or "Index"), so one class serves coverages, classes and index lists.
#pragma once
#include <QByteArray>
#include <QString>

#include "qzynffotftabnode.h"

class QZYNffValue;
#include "ttlayoutlist.h"

class QZYNffLayoutIndexList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffLayoutIndexList(LayoutIndexList *list, QZYNffNode *parent, const char *name, int access);

    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void setIntern(void *list) override;
    void *intern() override { return m_list; }

    // The element name of an index list named name under a parent whose
    // node path is parentPath.
    static const char *elementName(const QByteArray &name, const QByteArray &parentPath);
    const char *elementName() const { return m_element; }

private:
    LayoutIndexList *m_list = nullptr;
    const char *m_element;
};

class QZYNffLayoutIndexListList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffLayoutIndexListList(LayoutIndexListList *lists, QZYNffNode *parent, const char *name, int access);

    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void setIntern(void *lists) override;
    void *intern() override { return m_lists; }

    // The name of the element child (an index list) of a list of lists.
    static const char *elementName(const QByteArray &name);

private:
    LayoutIndexListList *m_lists = nullptr;
    const char *m_element;
};

class QZYNffLayoutDeviceTable : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffLayoutDeviceTable(LayoutDeviceTable *table, QZYNffNode *parent, const char *name, int access);

    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void setIntern(void *table) override;
    void *intern() override { return m_table; }

private:
    LayoutDeviceTable *m_table = nullptr;
};

namespace QZYNffLayout {

// The reason part of an expansion's failure message: "(out of memory)", or
// "out of memory" without parentheses, for status 7002; empty otherwise.
QString allocReason(int status, bool parenthesized = true);

// The value child named name, or null.
QZYNffValue *val(QZYNffNode *n, const char *name);
// Makes the value child name when missing, holding 0.
void makeValue(QZYNffNode *n, const char *name, int type = 10, bool hex = false, int access = 1);
// The number of the value child name, or keep when there is none.
int valueOr(QZYNffNode *n, const char *name, int keep);
// Saves the child name when it exists with its children built.
void saveBuilt(QZYNffNode *parent, const char *name);
// Logs a failed expansion: text with %1 the status and %2 its reason.
void allocFailed(const QString &text, int16_t status, bool parenthesized = true);

// The child named name of class C, kept and re-bound to structure when it
// is one, else replaced by a new C made by make() (another node there goes).
template <class C, class M, class Make> C *keepOrMake(QZYNffNode *parent, const char *name, M *structure, Make make)
{
    QZYNffNode *c = parent->getChildNode(name);
    if (C *own = qobject_cast<C *>(c)) {
        own->setIntern(structure);
        return own;
    }
    delete c;
    return make();
}

} // namespace QZYNffLayout
