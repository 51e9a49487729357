// Reader of the 'VDMX' table: every ratio gets its own copy of its group.
#include "ttdevice.h"
#include "ttcursor.h"
#include "zynmalloc.h"

// Reads the ratio records, the offset array and the height groups into separate arrays that share
// one index: entry i of each belongs to ratio i. readVDMX hands its table out before filling it,
// so that SfntExtIntVDMX can release a partly built one when an allocation fails.
static int16_t readVDMX(const uint8_t *pVDMXTable, SfntVDMXTable **ppSfntVDMX, uint32_t length)
{
    if (!ppSfntVDMX)
        return TT_SYNTAX_ERR;
    *ppSfntVDMX = nullptr;
    TTTableCursor c(pVDMXTable, length);
    uint16_t version = c.u16(), numRecs = c.u16(), numRatios = c.u16();
    // Each ratio takes 6 bytes: 4 for its record and 2 for its offset.
    if (!c.fits(numRatios, 6))
        return TT_SYNTAX_ERR;
    // Every group must lie inside the table before anything is built.
    for (uint32_t i = 0; i < numRatios; i++) {
        // The offsets follow the 6-byte header and all ratio records: with 3 ratios, the one for i
        // = 1 is at 6 + 12 + 2 = 20.
        uint16_t off = c.u16at(6 + 4u * numRatios + 2u * i);
        uint16_t recs = c.u16at(off);
        // A group has a 4-byte head and 6 bytes per record, so 10 records need 64 bytes from its
        // offset.
        if (!c.inside(off, 4 + 6u * recs))
            return TT_SYNTAX_ERR;
    }
    SfntVDMXTable *t = (SfntVDMXTable *)zynmalloc(sizeof(SfntVDMXTable));
    if (!t)
        return TT_NO_MEM_AVAIL;
    t->version = version;
    t->numRecs = numRecs;
    t->numRatios = numRatios;
    *ppSfntVDMX = t;
    if (!numRatios)
        return TT_OK;
    t->pratRange = (SfntRatios *)zynmalloc(sizeof(SfntRatios) * numRatios);
    t->poffset = (uint16_t *)zynmalloc(sizeof(uint16_t) * numRatios);
    t->pgroups = (SfntVdmxGroup *)zynmalloc(sizeof(SfntVdmxGroup) * numRatios);
    if (!t->pratRange || !t->poffset || !t->pgroups)
        return TT_NO_MEM_AVAIL;
    for (uint32_t i = 0; i < numRatios; i++) {
        t->pratRange[i].bCharSet = c.u8();
        t->pratRange[i].xRatio = c.u8();
        t->pratRange[i].yStartRatio = c.u8();
        t->pratRange[i].yEndRatio = c.u8();
    }
    for (uint32_t i = 0; i < numRatios; i++)
        t->poffset[i] = c.u16();
    for (uint32_t i = 0; i < numRatios; i++) {
        SfntVdmxGroup &g = t->pgroups[i];
        // Offsets count from the start of the table. Ratios may name the same one, and each then
        // reads the group again through a fresh cursor.
        TTCursor gc = c.sub(t->poffset[i]);
        g.recs = gc.u16();
        g.startsz = gc.u8();
        g.endsz = gc.u8();
        if (g.recs) {
            g.pentry = (SfntVtable *)zynmalloc(sizeof(SfntVtable) * g.recs);
            if (!g.pentry)
                return TT_NO_MEM_AVAIL;
            for (uint32_t k = 0; k < g.recs; k++) {
                g.pentry[k].yPelHeight = gc.u16();
                g.pentry[k].yMax = gc.s16();
                g.pentry[k].yMin = gc.s16();
            }
        }
    }
    return TT_OK;
}

// On a failure nothing is handed out (what was read so far is released).
int16_t SfntExtIntVDMX(const uint8_t *pVDMXTable, SfntVDMXTable **ppSfntVDMX, uint32_t length)
{
    return TTReadResult(readVDMX(pVDMXTable, ppSfntVDMX, length), ppSfntVDMX, SfntFreeIntVDMX);
}
