// 'cmap' table node: the codec's full cmap model shown as a header, the
// list of subtables and, in the loaded subtable, the list of its mappings
// (code, variation selector, glyph id). Subtables are rebuilt from their
// mappings when the table is written.
#pragma once
#include "qzynffotftabnode.h"
#include "ttcmap.h"

class QZYNffValue;

class QZYNffCmapHeaderStruct : public QZYNffOTFFieldStruct
{
    Q_OBJECT
public:
    QZYNffCmapHeaderStruct(SfntFullCmapTable *table, QZYNffNode *parent, int access);
};

class QZYNffCmapCodeList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffCmapCodeList(SfntFullCmapSubtbl *subtable, QZYNffNode *parent, int access);

    void buildChildNodes() override;
    void pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection) override;
    void fixupNode(int mode) override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void removeRange(unsigned first, unsigned last) override;
    void copyRangeToClipboard(QZYNClipboard &clipboard, unsigned first, unsigned last) override;
    void createInitialItem() override;
    void setIntern(void *subtable) override;
    void *intern() override { return m_sub; }

    // The entries in place (not a copy) and their count; null when empty.
    CodeGID *codeList(uint32_t &count) const;

    // A mapping of the clipboard: code, selector, glyph id and two zero
    // bytes, host order.
    static const unsigned EntryBytes = 12;
    static void writeEntry(char *to, const CodeGID &e);
    static CodeGID readEntry(const char *from);

private:
    void setCount(unsigned n);
    SfntFullCmapSubtbl *m_sub = nullptr;
};

class QZYNffCmapSubList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffCmapSubList(SfntFullCmapTable *table, QZYNffNode *parent, int access);

    void buildChildNodes() override;
    void updateFormat(const char *path) override;
    void pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection) override;
    void fixupNode(int mode) override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void removeRange(unsigned first, unsigned last) override;
    void copyRangeToClipboard(QZYNClipboard &clipboard, unsigned first, unsigned last) override;
    void createInitialItem() override;
    void setIntern(void *table) override;
    void *intern() override { return m_table; }
    // Also lets go of the subtable the code list showed: the array may
    // have been replaced.
    void reset(unsigned count) override;

    // A deep copy of a code list (numCodes entries); empty with failed set
    // when memory runs out.
    static CodeGIDList codeCopy(const CodeGIDList &list, bool &failed);
    // Code and selector widths of the loaded subtable's format (4 and 0
    // without a loaded element).
    unsigned codeBytes();
    unsigned varselBytes();
    // A copy of the loaded subtable's mappings (the caller frees it with
    // free()); null and 0 without a loaded subtable.
    CodeGID *loadCodeList(uint32_t &count);

    // A subtable record of the clipboard block: 32 bytes, host order.
    static const unsigned RecordBytes = 32;

private:
    QZYNffValue *child(const char *name) const;
    SfntFullCmapTable *m_table = nullptr;
};

class QZYNffCmapNode : public QZYNffOTFTabNode
{
    Q_OBJECT
public:
    QZYNffCmapNode(QZYNffNode *parent, int access);
    ~QZYNffCmapNode() override;

    void updateChildNodes() override;
    void updateFormat(const char *path) override;
    void *intern() override { return m_cmap; }
    int16_t ExtInt(const uint8_t *bytes, uint32_t length) override;
    int16_t IntExt(uint8_t **bytes, uint32_t *length) override;
    void releaseIntern() override;

    // The table in the codec's raw cmap model, from its current bytes;
    // kept until the next call or clearSfntCmapTable.
    SfntCmapTable *getSfntCmapTable();
    void clearSfntCmapTable();

private:
    SfntFullCmapTable *m_cmap = nullptr;
    SfntCmapTable *m_raw = nullptr;
};
