// A list over an array of 4-byte records of two 16-bit words inside a table
// structure, with a 16-bit record count there ('gasp' ranges, 'VORG'
// entries): both words editable, removing, copying, pasting and growing
// records in one clipboard block of the records in host order, and the
// count shown in the table's header kept equal to the list's.
#pragma once
#include "qzynffotftabnode.h"

class QZYNffValue;

class QZYNffOTFWordPairList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    struct Word
    {
        const char *name;
        int type; // value type of the node model
        bool hex;
    };

    // countPath: the header's count value below the font main node;
    // initialFirst: the first word of the record a grown empty list gets.
    QZYNffOTFWordPairList(QZYNffNode *parent, const char *name, int access, const Word &first, const Word &second,
                          const char *countPath, uint16_t initialFirst);

    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void removeRange(unsigned first, unsigned last) override;
    void copyRangeToClipboard(QZYNClipboard &clipboard, unsigned first, unsigned last) override;
    void pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection) override;
    void createInitialItem() override;
    void updateFormat(const char *path) override;

protected:
    // The record array and its count in the table held; false without one.
    virtual bool records(void ***array, uint16_t **count) = 0;
    // Resets the element count to the table's (0 without records).
    void resetToTable();
    // Level 3 and above sorts the records with compare; a level of 1 and
    // above then resets the element count to the table's.
    void sortAndReset(int level, int (*compare)(const void *, const void *));

private:
    Word m_first, m_second;
    const char *m_countPath;
    uint16_t m_initialFirst;
    QZYNffValue *m_firstValue = nullptr;
    QZYNffValue *m_secondValue = nullptr;
};

// The word-pair list over the record array Records and the count Count of
// the table structure T; the concrete list names its words and fixes up.
template <class T, class R, R *T::*Records, uint16_t T::*Count>
class QZYNffOTFWordPairListOf : public QZYNffOTFWordPairList
{
public:
    using QZYNffOTFWordPairList::QZYNffOTFWordPairList;

    void setIntern(void *table) override
    {
        m_table = static_cast<T *>(table);
        resetToTable();
        buildChildNodes();
    }
    void *intern() override { return m_table; }

protected:
    bool records(void ***array, uint16_t **count) override
    {
        if (!m_table)
            return false;
        *array = reinterpret_cast<void **>(&(m_table->*Records));
        *count = &(m_table->*Count);
        return true;
    }

    T *m_table = nullptr;
};

// A table node over one codec structure shown as "Header" and a word-pair
// list ('gasp', 'VORG'): Codec (a QZYNffOTFCodecOf) converts the table and
// names the header's class, List is the list's class and listName its node
// name. Without a structure the table is written as nothing.
template <class Base, class Codec, class List> class QZYNffOTFPairTableOf : public Base
{
public:
    typedef typename Codec::Table T;

    QZYNffOTFPairTableOf(QZYNffNode *parent, const char *name, const char *listName, int access)
        : Base(parent, name, access), m_listName(listName)
    {
    }
    ~QZYNffOTFPairTableOf() override { releaseIntern(); }

    void *intern() override { return m_table; }
    int16_t ExtInt(const uint8_t *bytes, uint32_t length) override
    {
        releaseIntern();
        void *t = nullptr;
        const int16_t st = Codec::read(bytes, length, &t);
        m_table = static_cast<T *>(t);
        return st;
    }
    int16_t IntExt(uint8_t **bytes, uint32_t *length) override
    {
        *bytes = nullptr;
        *length = 0;
        return m_table ? Codec::write(m_table, bytes, length) : 0;
    }
    void releaseIntern() override
    {
        void *t = m_table;
        Codec::release(&t);
        m_table = nullptr;
    }
    void updateChildNodes() override
    {
        if (!m_table)
            this->loadIntern();
        this->prepareUpdate();
        if (m_table) {
            this->template keepChild<typename Codec::Struct>("Header", m_table);
            this->template keepChild<List>(m_listName, m_table);
        }
        this->finishUpdate();
    }

protected:
    T *m_table = nullptr;
    const char *m_listName;
};
