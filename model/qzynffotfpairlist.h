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
