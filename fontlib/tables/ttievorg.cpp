// Writer of the 'VORG' table: entries in stored order.
#include "ttmetrics.h"
#include "ttwriter.h"

int16_t SfntIntExtVorg(const SfntVorgTable *v, uint8_t **pext, uint32_t *plen)
{
    *pext = nullptr;
    *plen = 0;
    if (!v || (v->numVertOriginYMetrics && !v->pvertOriginYMetricsArray))
        return TT_SYNTAX_ERR;
    uint32_t len = 8u + 4u * v->numVertOriginYMetrics;
    uint8_t *buf;
    if (int16_t st = ttNewTable(len, &buf))
        return st;
    TTWriter w(buf, len);
    w.u16(v->majorVersion);
    w.u16(v->minorVersion);
    w.s16(v->defaultVertOriginY);
    w.u16(v->numVertOriginYMetrics);
    for (uint32_t i = 0; i < v->numVertOriginYMetrics; i++) {
        w.u16(v->pvertOriginYMetricsArray[i].glyphIndex);
        w.s16(v->pvertOriginYMetricsArray[i].vertOriginY);
    }
    *pext = buf;
    *plen = len;
    return TT_OK;
}
