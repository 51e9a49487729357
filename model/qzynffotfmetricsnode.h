// Metrics table nodes: 'hmtx' and 'vmtx' expanded to one record per glyph,
// shown as a list with one element per glyph; every change keeps the
// long-metric count of 'hhea' ('vhea') minimal.
#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "qzynffotftabnode.h"
#include "ttmetrics.h"

class QZYNffValue;
class QZYNffOTFMetricsTable;

// The common part of both lists: an array of 4-byte records (an advance
// and a side bearing) owned by the table node, reached through the address
// of the table node's pointer.
class QZYNffOTFMetricsList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffOTFMetricsList(void **address, const char *advance, const char *bearing, unsigned pasteBlock,
                         QZYNffNode *parent, int access);

    void setIntern(void *address) override;
    void *intern() override { return m_address; }
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void removeRange(unsigned first, unsigned last) override;
    void copyRangeToClipboard(QZYNClipboard &clipboard, unsigned first, unsigned last) override;
    void createInitialItem() override;
    void pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection) override;
    void fixupNode(int mode) override;
    void buildChildNodes() override;

    // The smallest long-metric count that stores the records unchanged.
    unsigned countLongMetrics() const;
    // The advance and bearing element index's value nodes hold once it is
    // loaded (the loaded element's own values), read without loading it;
    // false where a load would not give them.
    bool peek(unsigned index, int *advance, int *bearing) const;

protected:
    struct Record
    {
        uint16_t advance;
        int16_t bearing;
    };
    Record *records() const { return m_address ? static_cast<Record *>(*m_address) : nullptr; }
    // Replaces the array by one of count records (the old one is freed).
    void replaceArray(void *array, unsigned count);
    // Access of the loaded element's values.
    virtual int elementAccess(unsigned index);
    // Resets the list and tells the table node how many records it holds.
    void resetTo(unsigned count);
    // The table node, which keeps track of the records changed.
    QZYNffOTFMetricsTable *table() const;

    void **m_address;
    QByteArray m_advanceName, m_bearingName;
    unsigned m_pasteBlock;
    QZYNffValue *m_advance = nullptr;
    QZYNffValue *m_bearing = nullptr;
};

class QZYNffHmtxEntryList : public QZYNffOTFMetricsList
{
    Q_OBJECT
public:
    QZYNffHmtxEntryList(LongHorMetric **address, QZYNffNode *parent, int access);
    void updateFormat(const char *path) override;
    void changeIntern(LongHorMetric *array, unsigned count);
    unsigned countHorMetrics() const { return countLongMetrics(); }

protected:
    int elementAccess(unsigned index) override;
};

class QZYNffVmtxEntryList : public QZYNffOTFMetricsList
{
    Q_OBJECT
public:
    QZYNffVmtxEntryList(LongVerMetric **address, QZYNffNode *parent, int access);
    void updateFormat(const char *path) override;
    void changeIntern(LongVerMetric *array, unsigned count);
    unsigned countVerMetrics() const { return countLongMetrics(); }
};

// The common part of both table nodes: the array of one record per glyph
// and the number of records it holds, and the one child "List". It keeps
// track of the records changed since the array was read, so that neither
// the long-metric count after a change nor the question whether the table
// writes what the font holds reads every record.
class QZYNffOTFMetricsTable : public QZYNffOTFTabNode
{
    Q_OBJECT
public:
    QZYNffOTFMetricsTable(QZYNffNode *parent, const char *name, uint32_t tag, const char *countPath, int access);
    ~QZYNffOTFMetricsTable() override;
    void *intern() override { return m_array; }
    void releaseIntern() override;
    void updateChildNodes() override;

    // Records held by the array (kept by the list's operations).
    unsigned records() const { return m_records; }
    void setRecords(unsigned n) { m_records = n; }

    // The list wrote record index (its advance too when advance is set), or
    // replaced, removed or inserted records as a range.
    void recordChanged(unsigned index, bool advance);
    void recordsMoved();
    // The smallest long-metric count that stores the first count records
    // of the array unchanged.
    unsigned longMetrics(unsigned count);
    // Whether the table, its list's values taken, writes the bytes the
    // font holds: 1 yes, 0 no, told by the records changed since the array
    // was read or last found as the font holds it; -1 when only a
    // comparison of the bytes tells (after a save, a range edit, a new
    // count), which the caller makes and reports by bytesAsHeld.
    int recordsAsHeld();
    void bytesAsHeld();

protected:
    virtual void makeList() = 0;
    // Glyph count and long-metric count of the font, read through its nodes;
    // false without a font main node.
    bool counts(uint16_t *numGlyphs, uint16_t *longMetrics);
    // After the array was read from bytes (null when it was not read).
    void arrayRead(const uint8_t *bytes, uint32_t length);

    void *m_array = nullptr;
    unsigned m_records = 0;
    const char *m_countPath;

private:
    struct Record
    {
        uint16_t advance;
        int16_t bearing;
    };
    // The font's bytes the array holds but for the touched records: their
    // place and length, the file's version and the counts then; null bytes
    // or m_touchedAll when only a comparison of the bytes tells.
    const uint8_t *m_heldBytes = nullptr;
    uint32_t m_heldLength = 0;
    int32_t m_heldVersion = 0;
    uint16_t m_heldGlyphs = 0, m_heldLong = 0;
    std::set<unsigned> m_touched;
    bool m_touchedAll = true;
    int32_t fileVersion() const;
    // For each record but the last, whether its advance differs from the
    // next one's (one bit each, with a bit for each word that holds one), of
    // the first m_stepCount records; found again where m_stepsKnown is not.
    std::vector<uint64_t> m_steps, m_stepWords;
    unsigned m_stepCount = 0;
    bool m_stepsKnown = false;
    void setStep(const Record *r, unsigned index);
};

class QZYNffHmtxNode : public QZYNffOTFMetricsTable
{
    Q_OBJECT
public:
    QZYNffHmtxNode(QZYNffNode *parent, int access);
    int16_t ExtInt(const uint8_t *bytes, uint32_t length) override;
    int16_t IntExt(uint8_t **bytes, uint32_t *length) override;

protected:
    void makeList() override;
};

class QZYNffVmtxNode : public QZYNffOTFMetricsTable
{
    Q_OBJECT
public:
    QZYNffVmtxNode(QZYNffNode *parent, int access);
    int16_t ExtInt(const uint8_t *bytes, uint32_t length) override;
    int16_t IntExt(uint8_t **bytes, uint32_t *length) override;

protected:
    void makeList() override;
};
