// Embedded bitmaps (EBLC/EBDT, also under the tags bloc/bdat): the direct
// model of the stored tables, the editable strike model and the writer of a
// matching EBLC/EBDT pair. Readers take the table length and check every
// offset, size and count against it (TT_SYNTAX_ERR when they do not fit).
#pragma once
#include <cstddef>
#include <cstdint>

#include "sfnt.h"
#include "structedit.h"

struct bigGlyphMetrics {
    uint8_t height, width;
    int8_t horiBearingX, horiBearingY;
    uint8_t horiAdvance;
    int8_t vertBearingX, vertBearingY;
    uint8_t vertAdvance;
};

struct sbitLineMetrics {
    int8_t ascender, descender;
    uint8_t widthMax;
    int8_t caretSlopeNumerator, caretSlopeDenominator, caretOffset;
    int8_t minOriginSB, minAdvanceSB, maxBeforeBL, minAfterBL;
    int8_t pad1, pad2;
};

struct indexSubTableArray {
    uint16_t firstGlyphIndex, lastGlyphIndex;
    uint32_t additionalOffsetToIndexSubtable;
};

struct indexSubTable1 {
    uint32_t *offsetArray; // lastGlyphIndex - firstGlyphIndex + 2 entries
};
struct indexSubTable2 {
    uint32_t imageSize;
    bigGlyphMetrics bigMetrics;
};
struct indexSubTable3 {
    uint16_t *offsetArray;
};
struct codeOffsetPair {
    uint16_t code;
    uint32_t offset;
};
struct indexSubTable4 {
    uint32_t numGlyphs;
    codeOffsetPair *glyphArray; // never filled by the reader
};
struct indexSubTable5 {
    uint32_t imageSize;
    bigGlyphMetrics bigMetrics;
    uint32_t numGlyphs;
    uint16_t *glyphCodeArray;
};

struct indexSubHeader {
    uint16_t indexFormat, imageFormat;
    uint32_t imageDataOffset; // from the start of EBDT
    indexSubTable1 *indST1;
    indexSubTable2 *indST2;
    indexSubTable3 *indST3;
    indexSubTable4 *indST4;
    indexSubTable5 *indST5;
};

struct bitmapSizeTable {
    uint32_t indexSubTableArrayOffset, indexTableSize, numberOfIndexSubTables;
    indexSubTableArray *indSTA;
    indexSubHeader *indSHD; // parallel to indSTA
    uint32_t colorRef;
    sbitLineMetrics hori, vert;
    uint16_t startGlyphIndex, endGlyphIndex;
    uint8_t ppemX, ppemY, bitDepth;
    int8_t flags; // 1 horizontal, 2 vertical metrics
};

struct SfntEblcTable {
    Fixed version;
    uint32_t numSizes;
    bitmapSizeTable *subTables;
};

struct SfntEbdtTable {
    Fixed version;
    uint32_t filled_len, alloc_len; // table length - 4
    uint8_t *bitmaps;               // the bytes after the 4-byte header
};

struct uint8List {
    size_t count;
    uint8_t *entries;
};

// Strike glyph flags: bits 0-1 the metric kind (0 none, 1 small horizontal,
// 2 small vertical, 3 big); 4 the first glyph of a stored index subtable.
#define EBLC_GLYPH_METRICS_MASK 3
#define EBLC_GLYPH_RANGE_START 4
// Strike flag: edited (written as one range, index format 1, image format 7).
#define EBLC_STRIKE_EDITED 8

struct SfntEblcStrikeGlyph {
    int flags;
    uint16_t gid;
    uint16_t indexFormat, imageFormat;
    uint32_t imageOffset, imageSize; // offset from the start of bitmaps
    const uint8_t *pImageData;       // borrowed: metrics, then bits; or null
    bigGlyphMetrics BGM;
    uint8List ImageData; // own image, byte-aligned rows, top row first
};

struct SfntEblcStrike {
    int flags;
    uint32_t numGlyphs;
    SfntEblcStrikeGlyph *pGlyph; // ascending gid
};

struct SfntFullEblcSizeTable {
    uint32_t colorRef;
    sbitLineMetrics hori, vert;
    uint8_t ppemX, ppemY, bitDepth;
    int8_t bitmapFlags;
    SfntEblcStrike strike;
};

struct SfntFullEblcTable {
    Fixed version;
    uint32_t numSizes;
    SfntFullEblcSizeTable *pSizeTable;
};

// Visitor of SfntEblcSizeTableLoop: glyph index, both formats, image offset
// (from the start of bitmaps) and size, flags and big metrics (or null).
typedef int16_t (*SfntEblcGlyphVisitor)(void *cntx, uint16_t gid, uint16_t indexFormat, uint16_t imageFormat,
                                        uint32_t imageOffset, uint32_t imageSize, int flags,
                                        const bigGlyphMetrics *pBGM);

int16_t SfntExtIntEblc(const uint8_t *pEblc, SfntEblcTable **ppEblc, uint32_t length);
void SfntFreeIntEblc(SfntEblcTable **ppEblc);
int16_t SfntExtIntEbdt(const uint8_t *pEbdt, SfntEbdtTable **ppEbdt, uint32_t length);
void SfntFreeIntEbdt(SfntEbdtTable **ppEbdt);
int16_t SfntExtIntEblcFull(const uint8_t *pEblc, SfntFullEblcTable **ppFull, uint32_t length);
void SfntFreeIntEblcFull(SfntFullEblcTable **ppFull);

int16_t SfntEblcStrikeAlloc(const bitmapSizeTable *pST, SfntEblcStrike *pStrike);
void SfntEblcStrikeFree(SfntEblcStrike *pStrike);
int16_t SfntEblcSizeTableLoop(const bitmapSizeTable *pST, void *cntx, SfntEblcGlyphVisitor visit);
int16_t SfntEblcStrikeGlyphCount(void *cntx, uint16_t gid, uint16_t indexFormat, uint16_t imageFormat,
                                 uint32_t imageOffset, uint32_t imageSize, int flags, const bigGlyphMetrics *pBGM);
int16_t SfntEblcStrikeAddGlyph(void *cntx, uint16_t gid, uint16_t indexFormat, uint16_t imageFormat,
                               uint32_t imageOffset, uint32_t imageSize, int flags, const bigGlyphMetrics *pBGM);
int16_t SfntEblcStrikeUpdateData(SfntEblcStrikeGlyph *pGlyph, const SfntEbdtTable *pEbdt);
int16_t SfntEblcSizeTableUpdateData(SfntFullEblcSizeTable *pST, const SfntEbdtTable *pEbdt);
int16_t SfntEblcFullTableUpdateData(SfntFullEblcTable *pFull, const SfntEbdtTable *pEbdt);
SfntFullEblcSizeTable *SfntFindEBSizeTableBySize(SfntFullEblcTable *pFull, int ppemX, int ppemY);
SfntEblcStrikeGlyph *SfntFindEBGlyphByGID(SfntFullEblcSizeTable *pST, uint16_t gid);
SfntEblcStrikeGlyph *SfntFindEBGlyphByGIDAndSize(SfntFullEblcTable *pFull, SfntFullEblcSizeTable **ppST,
                                                 uint16_t gid, int ppemX, int ppemY);
int16_t SfntEblcStrikeGlyphInitImage(SfntEblcStrikeGlyph *pGlyph, int width, int height);
int16_t SfntEblcStrikeGlyphDetachFromEBDT(SfntEblcStrikeGlyph *pGlyph);
int SfntEbdtMetricsSizeByFlags(int kind);
int SfntEbdtAlignmentByFormat(int imageFormat);
// Bytes of a width x height image with the row alignment (1 bit-aligned, else byte-aligned).
uint32_t SfntEbdtBitmapSize(int width, int height, int alignment);

// Copies a width x height image between row alignments (1 bit-aligned, 8
// byte-aligned) into dst (cleared first); source bytes beyond srcLen count as zero.
void ttebdtCopyBits(int width, int height, uint8_t *dst, int dstAlign, const uint8_t *src, uint32_t srcLen,
                    int srcAlign);

// Struct-array callbacks.
ste_info *uint8List_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *SfntFullEblcTable_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *SfntFullEblcSizeTable_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *SfntEblcStrike_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *SfntEblcStrikeGlyph_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
int SfntFullEblcSizeTable_comp(const void *a, const void *b);
int SfntEblcStrikeGlyph_comp(const void *a, const void *b);
void SfntFullEblcSizeTable_init(void *pstruct, int fl);

// Writer: a new EBLC/EBDT pair from the strike model.
int16_t SfntIntExtEblcdtFull(SfntFullEblcTable *pFull, uint32_t ebdtVersion, uint8_t **ppEblc, uint32_t *plEblc,
                             uint8_t **ppEbdt, uint32_t *plEbdt);
int16_t SfntFullEblcSizeTableUpdateLineMetrics(SfntFullEblcSizeTable *pST);
