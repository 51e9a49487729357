// Reader of the 'hmtx' table.
#include "ttmetrics.h"
#include "ttcursor.h"
#include "zynmalloc.h"

// Expands hmtx into one record per glyph: the first numHorMetr glyphs have a width and a bearing
// in the data, the rest a bearing alone, and the size is checked once up front.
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
    for (uint32_t i = 0; i < numHorMetr; i++) {
        m[i].advanceWidth = c.u16();
        m[i].leftSideBearing = c.s16();
    }
    for (uint32_t i = numHorMetr; i < numGlyph; i++) {
        // Trailing glyphs share the last stored width: with 5 glyphs and numHorMetr 3, glyphs 3
        // and 4 take glyph 2's.
        m[i].advanceWidth = m[numHorMetr - 1].advanceWidth;
        m[i].leftSideBearing = c.s16();
    }
    *ppSfntHmtx = m;
    return TTReadResult(c.status(), ppSfntHmtx, SfntFreeIntHmtx);
}
