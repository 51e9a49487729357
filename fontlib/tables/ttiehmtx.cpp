// Writer of the 'hmtx' table.
#include "ttmetrics.h"
#include "ttwriter.h"

int16_t SfntIntExtHmtx(const LongHorMetric *m, uint16_t numGlyph, uint16_t numHorMetr,
                       uint8_t **ppHmtxBuf, uint32_t *pBufLen)
{
    *ppHmtxBuf = nullptr;
    *pBufLen = 0;
    if (numHorMetr > numGlyph || (!m && numGlyph))
        return TT_SYNTAX_ERR;
    uint32_t len = 4u * numHorMetr + 2u * (uint32_t)(numGlyph - numHorMetr);
    uint8_t *buf;
    if (int16_t st = ttNewTable(len, &buf))
        return st;
    TTWriter w(buf, len);
    for (uint32_t i = 0; i < numHorMetr; i++) {
        w.u16(m[i].advanceWidth);
        w.s16(m[i].leftSideBearing);
    }
    for (uint32_t i = numHorMetr; i < numGlyph; i++)
        w.s16(m[i].leftSideBearing);
    *ppHmtxBuf = buf;
    *pBufLen = len;
    return TT_OK;
}
