// 'kern' table node: versions 0 and 1, a read-only header, the list of
// subtables and, in a version 0 table, the kerning pairs of a format 0
// subtable.
#pragma once
#include "qzynffotftabnode.h"
#include "ttkern.h"

class QZYNffValue;

class QZYNffKernHeaderStruct : public QZYNffOTFTabStruct
{
    Q_OBJECT
public:
    QZYNffKernHeaderStruct(SfntKernTable *table, QZYNffNode *parent, int access);
    void setIntern(void *table) override;
    void *intern() override { return m_table; }
    void updateChildNodes() override;
    // The header's values follow the table: nothing is written back.
    void saveChildNodes() override {}

private:
    SfntKernTable *m_table;
};

class QZYNffKernPairList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffKernPairList(SfntKernSubTableHeader *subtable, QZYNffNode *parent, int access);

    void buildChildNodes() override;
    void updateFormat(const char *path) override;
    void pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection) override;
    void fixupNode(int mode) override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void removeRange(unsigned first, unsigned last) override;
    void copyRangeToClipboard(QZYNClipboard &clipboard, unsigned first, unsigned last) override;
    void createInitialItem() override;
    void setIntern(void *subtable) override;
    void *intern() override { return m_sub; }

    // nPairs of a format 0 subtable whose data holds them, else 0.
    unsigned numPairs() const;
    // Sets nPairs and the binary-search fields (format 0 only).
    void setNumPairs(unsigned n);

    // A pair record of the clipboard block: left and right glyph and value,
    // 16 bits each, host order.
    static const unsigned RecordBytes = 6;
    static SfntKernEntrys readRecord(const char *record);

private:
    bool pairsHeld() const;
    SfntKernEntrys *pairs() const;
    // Replaces the data by 8 + 6 * n bytes: the header, then the pairs.
    bool replacePairs(const SfntKernEntrys *first, unsigned n);
    SfntKernSubTableHeader *m_sub = nullptr;
};

class QZYNffKernSubList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffKernSubList(SfntKernTable *table, QZYNffNode *parent, int access);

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
    // Also lets go of the subtable the pair list showed.
    void reset(unsigned count) override;

    // A subtable record of the clipboard block: 20 bytes after the 2-byte
    // table version, host order.
    static const unsigned RecordBytes = 20;

private:
    // Bytes of a subtable's data that the model holds.
    static uint32_t dataLength(const SfntKernSubTableHeader &s, uint16_t version);
    SfntKernTable *m_table = nullptr;
};

class QZYNffKernNode : public QZYNffOTFTabNode
{
    Q_OBJECT
public:
    QZYNffKernNode(QZYNffNode *parent, int access);
    ~QZYNffKernNode() override;

    void updateChildNodes() override;
    void *intern() override { return m_kern; }
    int16_t ExtInt(const uint8_t *bytes, uint32_t length) override;
    int16_t IntExt(uint8_t **bytes, uint32_t *length) override;
    void releaseIntern() override;

private:
    SfntKernTable *m_kern = nullptr;
};
