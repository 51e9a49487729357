// Reader of the 'gasp' table.
#include "ttdevice.h"
#include "ttcursor.h"
#include "zynmalloc.h"

// Decodes the big-endian gasp table into a heap-allocated SfntGaspTable, keeping the ranges in
// stored order. readGasp stores the table in *ppGasp before it allocates the ranges, so that
// SfntExtIntGasp can pass a half-built table to TTReadResult for release. GaspCompare orders the
// decoded ranges by their upper ppem limit.
static int16_t readGasp(const uint8_t *pGaspTable, SfntGaspTable **ppGasp, uint32_t length)
{
    if (!ppGasp)
        return TT_SYNTAX_ERR;
    *ppGasp = nullptr;
    TTTableCursor c(pGaspTable, length);
    uint16_t version = c.u16(), n = c.u16();
    // Each range takes 4 bytes, so n = 3 needs 12; checked before n is used to size an allocation.
    if (!c.fits(n, 4))
        return TT_SYNTAX_ERR;
    SfntGaspTable *g = (SfntGaspTable *)zynmalloc(sizeof(SfntGaspTable));
    if (!g)
        return TT_NO_MEM_AVAIL;
    g->version = version;
    g->numRanges = n;
    *ppGasp = g;
    if (n) {
        g->gaspRange = (GASPRANGE *)zynmalloc(sizeof(GASPRANGE) * n);
        if (!g->gaspRange)
            return TT_NO_MEM_AVAIL;
        for (uint32_t i = 0; i < n; i++) {
            g->gaspRange[i].rangeMaxPPEM = c.u16();
            g->gaspRange[i].rangeGaspBehaviour = c.u16();
        }
    }
    return TT_OK;
}

// On a failure nothing is handed out (what was read so far is released).
int16_t SfntExtIntGasp(const uint8_t *pGaspTable, SfntGaspTable **ppGasp, uint32_t length)
{
    return TTReadResult(readGasp(pGaspTable, ppGasp, length), ppGasp, SfntFreeIntGasp);
}

int GaspCompare(const void *elem1, const void *elem2)
{
    uint16_t a = ((const GASPRANGE *)elem1)->rangeMaxPPEM;
    uint16_t b = ((const GASPRANGE *)elem2)->rangeMaxPPEM;
    return a > b ? 1 : (a < b ? -1 : 0);
}
