// Typed lists below a table node: a list bound to one array structure of
// the codec, which takes its element count from it, and the record lists
// whose elements the node model's generic record operations create,
// remove, copy, paste and sort through the array's record descriptor.
// Each concrete list declares only its element children (buildChildNodes,
// loadItem, unloadItem) and what its table adds.
#pragma once
#include "qzynffotftabnode.h"

// Count and element access of a codec array structure. The default fits
// the structures with `count` and `entries`; others specialise it.
template <class T> struct QZYNffListShape
{
    static unsigned count(const T &l) { return l.entries ? unsigned(l.count) : 0; }
    static auto *at(T &l, unsigned i) { return &l.entries[i]; }
};

template <class T> class QZYNffOTFListOf : public QZYNffOTFTabList
{
public:
    typedef QZYNffListShape<T> Shape;

    QZYNffOTFListOf(QZYNffNode *parent, const char *name, int access) : QZYNffOTFTabList(parent, name, access) {}

    // Binds the list to a structure (null: no elements), resets the count
    // and makes the element children.
    void setIntern(void *list) override
    {
        m_list = static_cast<T *>(list);
        reset(m_list ? Shape::count(*m_list) : 0);
        buildChildNodes();
    }
    void *intern() override { return m_list; }
    T *list() const { return m_list; }

protected:
    // Element index of the bound structure; null outside it.
    auto *item(unsigned index) const
    {
        return m_list && index < Shape::count(*m_list) ? Shape::at(*m_list, index) : nullptr;
    }
    auto *loadedItem() const { return item(loadedIndex()); }

    T *m_list = nullptr;
};

// A list whose records are removable, copyable and growable through the
// record descriptor Info of its array (sub-array 0 of the structure).
template <class T, ste_finf_t Info> class QZYNffOTFRecordListOf : public QZYNffOTFListOf<T>
{
public:
    QZYNffOTFRecordListOf(QZYNffNode *parent, const char *name, int access) : QZYNffOTFListOf<T>(parent, name, access)
    {
        this->setEditFlags(this->editFlags() | 7);
    }

    void removeRange(unsigned first, unsigned last) override
    {
        if (this->m_list)
            this->ste_removeRange(first, last, this->m_list, 0, Info);
    }
    void copyRangeToClipboard(QZYNClipboard &clipboard, unsigned first, unsigned last) override
    {
        if (this->m_list)
            this->ste_copyRangeToClipboard(clipboard, first, last, this->m_list, 0, Info);
    }
    void createInitialItem() override
    {
        if (this->m_list)
            this->ste_createInitialItem(this->m_list, 0, Info);
    }
    void pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection) override
    {
        if (this->m_list)
            this->ste_pasteClipboardToNode(clipboard, selection, this->m_list, 0, Info);
    }
    // The generic fix-up: sorts at level 3, also drops repeated records
    // above it, and takes over the count from level 1 on.
    void fixupNode(int level) override
    {
        if (this->m_list)
            this->ste_fixupList(level, this->m_list, 0, Info, nullptr);
    }
};
