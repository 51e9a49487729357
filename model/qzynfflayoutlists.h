// Read-only list nodes over the flat lists of the layout model: a list of
// 16-bit numbers, a list of such lists and an expanded device table. Each
// names its elements after its own node name ("GID", "Class", "PointIndex"
// or "Index"), so one class serves coverages, classes and index lists.
#pragma once
#include <QByteArray>

#include "qzynffotftabnode.h"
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
