// Reader of the 'VORG' table and the helpers that sort and clean its entries.
#include "ttmetrics.h"
#include "ttcursor.h"
#include "zynmalloc.h"

// Loads the default vertical origin and the per-glyph exceptions, keeping the entries in file
// order. Sorting and removing duplicates are separate steps left to the caller, with
// SfntVorgCompare as the sort callback.
static int16_t readVorg(const uint8_t *pVorgBuf, SfntVorgTable **ppSfntVorg, uint32_t length)
{
    if (!ppSfntVorg)
        return TT_SYNTAX_ERR;
    *ppSfntVorg = nullptr;
    TTTableCursor c(pVorgBuf, length);
    if (!c.need(8))
        return TT_SYNTAX_ERR;
    uint16_t major = c.u16(), minor = c.u16();
    int16_t dflt = c.s16();
    uint16_t n = c.u16();
    // Each entry takes 4 bytes, so the count is checked against the table before it sizes an
    // allocation.
    if (!c.fits(n, 4))
        return TT_SYNTAX_ERR;
    SfntVorgTable *v = (SfntVorgTable *)zynmalloc(sizeof(SfntVorgTable));
    if (!v)
        return TT_NO_MEM_AVAIL;
    v->majorVersion = major;
    v->minorVersion = minor;
    v->defaultVertOriginY = dflt;
    v->numVertOriginYMetrics = n;
    *ppSfntVorg = v;
    if (n) {
        v->pvertOriginYMetricsArray =
            (vertOriginYMetricsArray *)zynmalloc(sizeof(vertOriginYMetricsArray) * n);
        if (!v->pvertOriginYMetricsArray)
            return TT_NO_MEM_AVAIL;
        for (uint32_t i = 0; i < n; i++) {
            v->pvertOriginYMetricsArray[i].glyphIndex = c.u16();
            v->pvertOriginYMetricsArray[i].vertOriginY = c.s16();
        }
    }
    return TT_OK;
}

// On a failure nothing is handed out (what was read so far is released).
int16_t SfntExtIntVorg(const uint8_t *pVorgBuf, SfntVorgTable **ppSfntVorg, uint32_t length)
{
    return TTReadResult(readVorg(pVorgBuf, ppSfntVorg, length), ppSfntVorg, SfntFreeIntVorg);
}

int SfntVorgCompare(const void *entry1, const void *entry2)
{
    uint16_t a = ((const vertOriginYMetricsArray *)entry1)->glyphIndex;
    uint16_t b = ((const vertOriginYMetricsArray *)entry2)->glyphIndex;
    return a > b ? 1 : (a < b ? -1 : 0);
}

// Compacts the array in place, keeping the first entry of each run with the same glyph. Only
// neighbours are compared, so the entries must be sorted first: 3, 3, 5, 7, 7 becomes 3, 5, 7, but
// 3, 5, 3 stays as it is.
int16_t SfntVorgRemoveMultipleEntries(SfntVorgTable *v)
{
    if (!v || !v->pvertOriginYMetricsArray || !v->numVertOriginYMetrics)
        return TT_OK;
    vertOriginYMetricsArray *e = v->pvertOriginYMetricsArray;
    uint32_t kept = 1;
    for (uint32_t i = 1; i < v->numVertOriginYMetrics; i++)
        if (e[i].glyphIndex != e[kept - 1].glyphIndex)
            e[kept++] = e[i];
    // Only the count shrinks; the array keeps its allocated size.
    v->numVertOriginYMetrics = (uint16_t)kept;
    return TT_OK;
}
