// Reader of the 'vmtx' table, kept in the file's split form.
#include "ttmetrics.h"
#include "ttcursor.h"
#include "zynmalloc.h"

#include <cstdlib>

static int16_t readVmtx(const uint8_t *pVmtxTable, SfntVmtxTable **ppSfntVmtx, uint16_t NumGlyphs,
                    uint16_t NumLVMetrics, uint32_t length)
{
    if (!ppSfntVmtx)
        return TT_SYNTAX_ERR;
    *ppSfntVmtx = nullptr;
    if (NumLVMetrics > NumGlyphs)
        return TT_SYNTAX_ERR;
    uint32_t nshort = (uint32_t)(NumGlyphs - NumLVMetrics);
    TTTableCursor c(pVmtxTable, length);
    if (!c.need(4u * NumLVMetrics + 2u * nshort))
        return TT_SYNTAX_ERR;
    SfntVmtxTable *v = (SfntVmtxTable *)zynmalloc(sizeof(SfntVmtxTable));
    if (!v)
        return TT_NO_MEM_AVAIL;
    *ppSfntVmtx = v;  // handed back partly filled when a later allocation fails
    if (NumLVMetrics) {
        v->advanceHeight = (uint16_t *)zynmalloc(2u * NumLVMetrics);
        v->topSideBearing = (int16_t *)zynmalloc(2u * NumLVMetrics);
        if (!v->advanceHeight || !v->topSideBearing)
            return TT_NO_MEM_AVAIL;
        for (uint32_t i = 0; i < NumLVMetrics; i++) {
            v->advanceHeight[i] = c.u16();
            v->topSideBearing[i] = c.s16();
        }
    }
    if (nshort) {
        v->topsidebearing = (int16_t *)zynmalloc(2u * nshort);
        if (!v->topsidebearing)
            return TT_NO_MEM_AVAIL;
        for (uint32_t i = 0; i < nshort; i++)
            v->topsidebearing[i] = c.s16();
    }
    return TT_OK;
}

// On a failure nothing is handed out (what was read so far is released).
int16_t SfntExtIntVmtx(const uint8_t *pVmtxTable, SfntVmtxTable **ppSfntVmtx, uint16_t NumGlyphs,
                       uint16_t NumLVMetrics, uint32_t length)
{
    return TTReadResult(readVmtx(pVmtxTable, ppSfntVmtx, NumGlyphs, NumLVMetrics, length), ppSfntVmtx, SfntFreeIntVmtx);
}

int16_t SfntExtIntVmtxLVM(const uint8_t *pVmtxTable, uint16_t numGlyphs, uint16_t numLongVerMetrics,
                          LongVerMetric **ppArray, uint32_t length)
{
    if (!ppArray)
        return TT_SYNTAX_ERR;
    *ppArray = nullptr;
    if (numLongVerMetrics == 0 || numLongVerMetrics > numGlyphs)
        return TT_SYNTAX_ERR;
    // Straight into the records, without the split form between: the whole
    // table is checked to be there first (a CJK font's 65,535 records are
    // read at its first view).
    const uint32_t nshort = (uint32_t)(numGlyphs - numLongVerMetrics);
    TTTableCursor c(pVmtxTable, length);
    if (!c.need(4u * numLongVerMetrics + 2u * nshort))
        return TT_SYNTAX_ERR;
    LongVerMetric *a = (LongVerMetric *)zynmalloc(sizeof(LongVerMetric) * numGlyphs);
    if (!a)
        return TT_NO_MEM_AVAIL;
    SfntReadLongMetrics(pVmtxTable, numGlyphs, numLongVerMetrics, a, &LongVerMetric::advanceHeight,
                        &LongVerMetric::topSideBearing);
    *ppArray = a;
    return TT_OK;
}

void SfntFreeIntVmtxLVM(LongVerMetric **ppArray)
{
    if (!ppArray)
        return;
    free(*ppArray);
    *ppArray = nullptr;
}
