// Embedded bitmap table nodes. The location node ('EBLC' or 'bloc') shows
// the codec's editable strike model, in which every strike owns its glyph
// records and every record points at its image in the data table or owns
// a new one; it alone writes, always the location and data tables as one
// matching pair. The data node ('EBDT' or 'bdat') is a read-only view of
// the data table and keeps its bytes (as read, or as the pair just written).
#pragma once
#include "qzynfffont.h"
#include "qzynffotflistof.h"
#include "tteblc.h"

class QZYNffEBLCNode;
class QZYNffSelection;

class QZYNffEBDTNode : public QZYNffOTFTabNode
{
    Q_OBJECT
public:
    QZYNffEBDTNode(QZYNffNode *parent, const char *name, int access);
    ~QZYNffEBDTNode() override;

    void updateChildNodes() override;
    void *intern() override { return m_model; }
    int16_t ExtInt(const uint8_t *bytes, uint32_t length) override;
    // The table's bytes as they stand in the font: the data table is never
    // converted from its model.
    int16_t IntExt(uint8_t **bytes, uint32_t *length) override;
    // Frees the model; the paired location node's glyph records first take
    // copies of their images.
    void releaseIntern() override;

    // The location node this data table belongs to, or null.
    QZYNffEBLCNode *locationNode() const;

private:
    SfntEbdtTable *m_model = nullptr;
};

class QZYNffEBDTHeader : public QZYNffOTFFieldStruct
{
    Q_OBJECT
public:
    QZYNffEBDTHeader(SfntEbdtTable *model, QZYNffNode *parent, int access);
};

template <> struct QZYNffListShape<SfntEbdtTable>
{
    static unsigned count(const SfntEbdtTable &t) { return t.bitmaps ? t.filled_len : 0; }
    static uint8_t *at(SfntEbdtTable &t, unsigned i) { return &t.bitmaps[i]; }
};

// One read-only element per data byte.
class QZYNffEBDTData : public QZYNffOTFListOf<SfntEbdtTable>
{
    Q_OBJECT
public:
    QZYNffEBDTData(SfntEbdtTable *model, QZYNffNode *parent, int access);
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
};

class QZYNffEBLCNode : public QZYNffOTFTabNode
{
    Q_OBJECT
public:
    QZYNffEBLCNode(QZYNffNode *parent, const char *name, int access);
    ~QZYNffEBLCNode() override;

    void updateChildNodes() override;
    // Saves the children; a changed node then writes the pair, reads both
    // tables again on the next access and reports the data table changed.
    void saveChildNodes() override;
    void completeSave() override;
    void *intern() override { return m_model; }
    // Writes the location and data tables as one pair (replacing the data
    // table first); on failure both stay and the model keeps its edits.
    void saveIntern() override;
    int16_t ExtInt(const uint8_t *bytes, uint32_t length) override;
    // Never used for writing (saveIntern writes the pair): 7006.
    int16_t IntExt(uint8_t **bytes, uint32_t *length) override;
    void releaseIntern() override;

    // Links every glyph record to its image in the data node's model (read
    // first when needed) and takes the metrics stored with it.
    void updateGlyphData();
    // Lets the paired data node read its new table when next shown.
    void updateEbdt();
    // Gives every glyph record its own copy of its image (the data model
    // is about to go).
    void detachGlyphData();
    // The embedded-bitmap kind of the pair: 3 for "EBLC", else 5.
    int bitmapKind() const;

    // Stores a glyph image in the strike of its ppem, making the strike and
    // the glyph's record through the lists' grow and fix-up when they are
    // missing; with a glyph id that is not a glyph number only finds or makes
    // the strike. An empty selection receives the path to announce: the
    // strike list when a strike was made, else the glyph list of the strike
    // when a record was made, else the record's "metrics". True when stored
    // (or, without a glyph, when the strike is there); false with nothing
    // changed for a ppem outside 1 to 255 or a glyph number above 65535.
    bool makeStrikeGlyph(const ZYNGid &gid, const QZYNImage &image, QZYNffSelection &selection);

private:
    SfntFullEblcTable *m_model = nullptr;
    // The pair was written by the save under way.
    bool m_pairWritten = false;
};

class QZYNffEBLCHeader : public QZYNffOTFFieldStruct
{
    Q_OBJECT
public:
    QZYNffEBLCHeader(SfntFullEblcTable *model, QZYNffNode *parent, int access);
};

template <> struct QZYNffListShape<SfntFullEblcTable>
{
    static unsigned count(const SfntFullEblcTable &t) { return t.pSizeTable ? t.numSizes : 0; }
    static SfntFullEblcSizeTable *at(SfntFullEblcTable &t, unsigned i) { return &t.pSizeTable[i]; }
};

template <> struct QZYNffListShape<SfntEblcStrike>
{
    static unsigned count(const SfntEblcStrike &s) { return s.pGlyph ? s.numGlyphs : 0; }
    static SfntEblcStrikeGlyph *at(SfntEblcStrike &s, unsigned i) { return &s.pGlyph[i]; }
};

// The strikes; "Header/numSizes" follows its count.
class QZYNffEBLCBitmapSizeTable : public QZYNffOTFRecordListOf<SfntFullEblcTable, SfntFullEblcTable_info>
{
    Q_OBJECT
public:
    QZYNffEBLCBitmapSizeTable(SfntFullEblcTable *model, QZYNffNode *parent, int access);
    void buildChildNodes() override;
    // Marks the strike a changed node lies in for line-metric recomputation.
    void updateFormat(const char *path) override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
};

class QZYNffEBLCSBLineMetrics : public QZYNffOTFFieldStruct
{
    Q_OBJECT
public:
    QZYNffEBLCSBLineMetrics(sbitLineMetrics *metrics, QZYNffNode *parent, const char *name, int access);
};

// The glyph records of one strike.
class QZYNffEBLCStrikeList : public QZYNffOTFRecordListOf<SfntEblcStrike, SfntEblcStrike_info>
{
    Q_OBJECT
public:
    QZYNffEBLCStrikeList(SfntEblcStrike *strike, QZYNffNode *parent, int access);
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
};

class QZYNffEBLCGlyphMetrics : public QZYNffOTFFieldStruct
{
    Q_OBJECT
public:
    QZYNffEBLCGlyphMetrics(SfntEblcStrikeGlyph *glyph, QZYNffNode *parent, int access);
};
