// Metrics tables: 'hmtx', 'vmtx' and the vertical origins of 'VORG'.
#pragma once
#include <cstdint>

#include "sfnt.h"

struct LongHorMetric {
    uFWord advanceWidth;
    FWord leftSideBearing;
};

// vmtx in the file's split form; an array is null when it has no element.
struct SfntVmtxTable {
    uint16_t *advanceHeight;    // one per long metric
    int16_t *topSideBearing;    // one per long metric
    int16_t *topsidebearing;    // glyphs after the long metrics
};
typedef SfntVmtxTable *SfntVmtxTablePtr;

// vmtx expanded to one record per glyph.
struct LongVerMetric {
    uint16_t advanceHeight;
    int16_t topSideBearing;
};

// Reads count records of a long-metric table whose bytes were checked to
// be there (numLong advances and bearings, 1 or more, then one bearing a
// glyph, the advance the last long one's) into the advance and bearing
// fields of out; one pass, each value read straight from its bytes.
template <class R, class A, class B>
inline void SfntReadLongMetrics(const uint8_t *b, uint32_t count, uint32_t numLong, R *out, A R::*advance,
                                B R::*bearing)
{
    for (uint32_t i = 0; i < numLong; i++, b += 4) {
        out[i].*advance = (A)(b[0] << 8 | b[1]);
        out[i].*bearing = (B)(uint16_t)(b[2] << 8 | b[3]);
    }
    const A last = out[numLong - 1].*advance;
    for (uint32_t i = numLong; i < count; i++, b += 2) {
        out[i].*advance = last;
        out[i].*bearing = (B)(uint16_t)(b[0] << 8 | b[1]);
    }
}

struct vertOriginYMetricsArray {
    uint16_t glyphIndex;
    int16_t vertOriginY;
};

struct SfntVorgTable {
    uint16_t majorVersion;
    uint16_t minorVersion;
    int16_t defaultVertOriginY;
    uint16_t numVertOriginYMetrics;
    vertOriginYMetricsArray *pvertOriginYMetricsArray;
};
typedef SfntVorgTable *SfntVorgTablePtr;

// hmtx: one LongHorMetric per glyph; 7006 when numHorMetr is 0 or above
// numGlyph, or when length is shorter than the counts need.
int16_t SfntExtIntHmtx(const uint8_t *pHmtxBuf, uint16_t numGlyph, uint16_t numHorMetr,
                       LongHorMetric **ppSfntHmtx, uint32_t length);
int16_t SfntIntExtHmtx(const LongHorMetric *pSfntHmtx, uint16_t numGlyph, uint16_t numHorMetr,
                       uint8_t **ppHmtxBuf, uint32_t *pBufLen);
void SfntFreeIntHmtx(LongHorMetric **ppHmtx);

int16_t SfntExtIntVmtx(const uint8_t *pVmtxTable, SfntVmtxTable **ppSfntVmtx, uint16_t NumGlyphs,
                       uint16_t NumLVMetrics, uint32_t length);
int16_t SfntIntExtVmtx(const SfntVmtxTable *pSfntVmtx, uint16_t numGlyph, uint16_t numVerMetr,
                       uint8_t **ppVmtxBuf, uint32_t *pBufLen);
void SfntFreeIntVmtx(SfntVmtxTable **ppVmtx);
// vmtx expanded to numGlyphs records: the long metrics, then each further
// glyph with the last long advance and its own top side bearing. 7006 when
// numLongVerMetrics is 0 or above numGlyphs or the table is short; on a
// failure the array is null.
int16_t SfntExtIntVmtxLVM(const uint8_t *pVmtxTable, uint16_t numGlyphs, uint16_t numLongVerMetrics,
                          LongVerMetric **ppArray, uint32_t length);
void SfntFreeIntVmtxLVM(LongVerMetric **ppArray);
// One glyph's record of an 'hmtx' or 'vmtx' table (the same layout: numLong
// long metrics, then the further glyphs' side bearings), read in place: what
// SfntExtIntHmtx or SfntExtIntVmtxLVM would give at glyph, with the same
// checks of the counts and the length; 7006 too for a glyph at or above
// numGlyphs. Nothing is written on a failure.
int16_t SfntExtLongMetricEntry(const uint8_t *table, uint16_t numGlyphs, uint16_t numLong, uint32_t glyph,
                               uint16_t *advance, int16_t *bearing, uint32_t length);

int16_t SfntExtIntVorg(const uint8_t *pVorgBuf, SfntVorgTable **ppSfntVorg, uint32_t length);
int16_t SfntIntExtVorg(const SfntVorgTable *pSfntVorg, uint8_t **pext, uint32_t *plen);
void SfntFreeIntVorg(SfntVorgTable **ppSfntVorg);
// qsort comparator by glyphIndex.
int SfntVorgCompare(const void *entry1, const void *entry2);
// Keeps the first entry of each run of equal glyph indices of a sorted list.
int16_t SfntVorgRemoveMultipleEntries(SfntVorgTable *pSfntVorg);
