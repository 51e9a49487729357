// Writer of the 'gasp' table: the ranges in stored order.
#include "ttdevice.h"
#include "ttwriter.h"

int16_t SfntIntExtGasp(const SfntGaspTable *g, uint8_t **ppGaspTable, uint32_t *pLen)
{
    *ppGaspTable = nullptr;
    *pLen = 0;
    if (!g || (g->numRanges && !g->gaspRange))
        return TT_SYNTAX_ERR;
    uint32_t len = 4u + 4u * g->numRanges;
    uint8_t *buf;
    if (int16_t st = ttNewTable(len, &buf))
        return st;
    TTWriter w(buf, len);
    w.u16(g->version);
    w.u16(g->numRanges);
    for (uint32_t i = 0; i < g->numRanges; i++) {
        w.u16(g->gaspRange[i].rangeMaxPPEM);
        w.u16(g->gaspRange[i].rangeGaspBehaviour);
    }
    *ppGaspTable = buf;
    *pLen = len;
    return TT_OK;
}
