// Reader of the 'hdmx' table.
#include "ttdevice.h"
#include "ttcursor.h"
#include "zynmalloc.h"

// Decodes the hdmx table into a heap-allocated SfntHdmxTable with one width array per device
// record. readHdmx checks the bounds of every record before it allocates, then fills them one by
// one. The table is stored in *ppSfntHdmx early, so that SfntExtIntHdmx can have a partly filled
// one released.
static int16_t readHdmx(const uint8_t *pHdmxTable, SfntHdmxTable **ppSfntHdmx, uint16_t NumGlyphs,
                    uint32_t length)
{
    if (!ppSfntHdmx)
        return TT_SYNTAX_ERR;
    *ppSfntHdmx = nullptr;
    TTTableCursor c(pHdmxTable, length);
    uint16_t version = c.u16(), numrec = c.u16();
    uint32_t size = c.u32();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    // Record i starts at 8 + i * size and holds 2 + NumGlyphs bytes.
    for (uint32_t i = 0; i < numrec; i++)
        if (!c.inside(8 + (uint64_t)i * size, 2u + NumGlyphs))
            return TT_SYNTAX_ERR;
    SfntHdmxTable *t = (SfntHdmxTable *)zynmalloc(sizeof(SfntHdmxTable));
    if (!t)
        return TT_NO_MEM_AVAIL;
    t->version = version;
    t->numrec = numrec;
    t->numGlyphs = NumGlyphs;
    t->size = size;
    *ppSfntHdmx = t;
    if (!numrec)
        return TT_OK;
    t->pDeviceRec = (SfntDeviceRecord *)zynmalloc(sizeof(SfntDeviceRecord) * numrec);
    if (!t->pDeviceRec)
        return TT_NO_MEM_AVAIL;
    for (uint32_t i = 0; i < numrec; i++) {
        SfntDeviceRecord &r = t->pDeviceRec[i];
        // Seeks by the stored record size, so padding behind the widths is skipped. With 5 glyphs
        // and size 8 a record uses 7 bytes, and record 1 starts at 16.
        c.seek(8 + (uint64_t)i * size);
        r.pixelsize = c.u8();
        r.maxwidth = c.u8();
        r.width = (uint8_t *)zynmalloc(NumGlyphs);
        if (!r.width)
            return TT_NO_MEM_AVAIL;
        c.bytes(r.width, NumGlyphs);
    }
    return TT_OK;
}

// On a failure nothing is handed out (what was read so far is released).
int16_t SfntExtIntHdmx(const uint8_t *pHdmxTable, SfntHdmxTable **ppSfntHdmx, uint16_t NumGlyphs,
                       uint32_t length)
{
    return TTReadResult(readHdmx(pHdmxTable, ppSfntHdmx, NumGlyphs, length), ppSfntHdmx, SfntFreeIntHdmx);
}
