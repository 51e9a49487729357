// Reader of the 'hmtx' table.
#include "ttmetrics.h"
#include "ttcursor.h"
#include "zynmalloc.h"

// Reads horizontal metrics, either as an array for all glyphs or for one glyph straight from the
// table bytes. Both ways need the glyph count and the number of full records, which the table
// itself doesn't hold.
int16_t SfntExtIntHmtx(const uint8_t *pHmtxBuf, uint16_t numGlyph, uint16_t numHorMetr,
                       LongHorMetric **ppSfntHmtx, uint32_t length)
{
    if (!ppSfntHmtx)
        return TT_SYNTAX_ERR;
    *ppSfntHmtx = nullptr;
    if (numHorMetr < 1 || numHorMetr > numGlyph)
        return TT_SYNTAX_ERR;
    TTTableCursor c(pHmtxBuf, length);
    if (!c.need(4u * numHorMetr + 2u * (uint32_t)(numGlyph - numHorMetr)))
        return TT_SYNTAX_ERR;
    LongHorMetric *m = (LongHorMetric *)zynmalloc(sizeof(LongHorMetric) * numGlyph);
    if (!m)
        return TT_NO_MEM_AVAIL;
    // The whole table was checked to be there: one pass over its bytes (a
    // CJK font has 65,535 records, read at its first view).
    SfntReadLongMetrics(pHmtxBuf, numGlyph, numHorMetr, m, &LongHorMetric::advanceWidth,
                        &LongHorMetric::leftSideBearing);
    *ppSfntHmtx = m;
    return TTReadResult(c.status(), ppSfntHmtx, SfntFreeIntHmtx);
}

// Allocates nothing; the outputs are written only once all checks have passed.
int16_t SfntExtLongMetricEntry(const uint8_t *table, uint16_t numGlyphs, uint16_t numLong, uint32_t glyph,
                               uint16_t *advance, int16_t *bearing, uint32_t length)
{
    if (numLong < 1 || numLong > numGlyphs || glyph >= numGlyphs || !advance || !bearing)
        return TT_SYNTAX_ERR;
    // Full records take 4 bytes, the remaining glyphs 2 each: 5 glyphs with 3 full records need
    // 16.
    const uint32_t need = 4u * numLong + 2u * (uint32_t)(numGlyphs - numLong);
    if (!table || length < need)
        return TT_SYNTAX_ERR;
    // Glyphs past the full records share the last advance. In that example glyph 4 takes its
    // advance at 8 and its bearing at 14.
    const uint32_t at = glyph < numLong ? 4u * glyph : 4u * (numLong - 1u);
    *advance = (uint16_t)(table[at] << 8 | table[at + 1]);
    const uint32_t b = glyph < numLong ? at + 2u : 4u * numLong + 2u * (glyph - numLong);
    *bearing = (int16_t)(uint16_t)(table[b] << 8 | table[b + 1]);
    return TT_OK;
}
