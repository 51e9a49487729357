// Writer of the 'vmtx' table.
#include "ttmetrics.h"
#include "ttwriter.h"

int16_t SfntIntExtVmtx(const SfntVmtxTable *v, uint16_t numGlyph, uint16_t numVerMetr,
                       uint8_t **ppVmtxBuf, uint32_t *pBufLen)
{
    *ppVmtxBuf = nullptr;
    *pBufLen = 0;
    if (!v || numVerMetr > numGlyph)
        return TT_SYNTAX_ERR;
    uint32_t nshort = (uint32_t)(numGlyph - numVerMetr);
    if ((numVerMetr && (!v->advanceHeight || !v->topSideBearing)) || (nshort && !v->topsidebearing))
        return TT_SYNTAX_ERR;
    uint32_t len = 4u * numVerMetr + 2u * nshort;
    uint8_t *buf;
    if (int16_t st = ttNewTable(len, &buf))
        return st;
    TTWriter w(buf, len);
    for (uint32_t i = 0; i < numVerMetr; i++) {
        w.u16(v->advanceHeight[i]);
        w.s16(v->topSideBearing[i]);
    }
    for (uint32_t i = 0; i < nshort; i++)
        w.s16(v->topsidebearing[i]);
    *ppVmtxBuf = buf;
    *pBufLen = len;
    return TT_OK;
}
