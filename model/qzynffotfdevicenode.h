// Two small TrueType tables: the control values of 'cvt ' as a read-only
// list, and 'gasp' as a header and an editable list of ppem ranges whose
// count the header follows.
#pragma once
#include "qzynffotfpairlist.h"
#include "qzynffotftabnode.h"
#include "ttdevice.h"

class QZYNffValue;

// Borrows its table and does not free it; a new table has to be handed over through setIntern,
// which also recounts the elements.
class QZYNffCvtList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffCvtList(SfntCvtTable *table, QZYNffNode *parent, int access);

    void setIntern(void *table) override;
    void *intern() override { return m_table; }
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;

private:
    SfntCvtTable *m_table = nullptr;
    // The "Value" child, looked up again by buildChildNodes; loading and unloading both check it
    // for null.
    QZYNffValue *m_value = nullptr;
};

// Owner of the decoded table, from ExtInt until releaseIntern or destruction.
class QZYNffCvtNode : public QZYNffOTFTabNode
{
    Q_OBJECT
public:
    QZYNffCvtNode(QZYNffNode *parent, int access);
    ~QZYNffCvtNode() override;

    void *intern() override { return m_table; }
    int16_t ExtInt(const uint8_t *bytes, uint32_t length) override;
    int16_t IntExt(uint8_t **bytes, uint32_t *length) override;
    void releaseIntern() override;
    void updateChildNodes() override;

private:
    SfntCvtTable *m_table = nullptr;
};

class QZYNffGaspHeaderStruct : public QZYNffOTFFieldStruct
{
    Q_OBJECT
public:
    QZYNffGaspHeaderStruct(SfntGaspTable *table, QZYNffNode *parent, int access);
};

// The two member pointers tell the template where the table keeps its array and its count, so both
// are edited directly in the SfntGaspTable.
class QZYNffGaspRangeList
    : public QZYNffOTFWordPairListOf<SfntGaspTable, GASPRANGE, &SfntGaspTable::gaspRange, &SfntGaspTable::numRanges>
{
    Q_OBJECT
public:
    QZYNffGaspRangeList(SfntGaspTable *table, QZYNffNode *parent, int access);

    void fixupNode(int level) override;
};

// Bundles decoding, encoding, freeing and the header class, which is why the gasp node below
// declares no ExtInt or IntExt of its own.
typedef QZYNffOTFCodecOf<SfntGaspTable, SfntExtIntGasp, SfntIntExtGasp, SfntFreeIntGasp, QZYNffGaspHeaderStruct>
    QZYNffGaspCodec;

class QZYNffGaspNode : public QZYNffOTFPairTableOf<QZYNffOTFTabNode, QZYNffGaspCodec, QZYNffGaspRangeList>
{
    Q_OBJECT
public:
    QZYNffGaspNode(QZYNffNode *parent, int access);
};
