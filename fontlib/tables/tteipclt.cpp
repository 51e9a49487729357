// Reader of the 'PCLT' table.
#include "ttos2.h"
#include "ttcursor.h"
#include "zynmalloc.h"

// Checks that the whole fixed-size record is there, then copies it field by field in file order
// into a new struct.
int16_t SfntExtIntPclt(const uint8_t *pPcltTable, SfntPcltTable **ppSfntPclt, uint32_t length)
{
    if (!ppSfntPclt)
        return TT_SYNTAX_ERR;
    *ppSfntPclt = nullptr;
    TTTableCursor c(pPcltTable, length);
    if (!c.need(SFNT_PCLT_LENGTH))
        return TT_SYNTAX_ERR;
    SfntPcltTable *p = (SfntPcltTable *)zynmalloc(sizeof(SfntPcltTable));
    if (!p)
        return TT_NO_MEM_AVAIL;
    // The reads advance one cursor, so their order and widths must match the file; together they
    // take 54 bytes.
    p->Version = c.s32();
    p->FontNumber = c.u32();
    p->Pitch = c.u16();
    p->xHeight = c.u16();
    p->Style = c.u16();
    p->TypeFamily = c.u16();
    p->CapHeight = c.u16();
    p->SymbolSet = c.u16();
    c.bytes(p->Typeface, 16);
    c.bytes(p->CharacterComplement, 8);
    c.bytes(p->FileName, 6);
    p->StrokeWeight = c.s8();
    p->WidthType = c.s8();
    p->SerifStyle = c.u8();
    p->Reserved = c.u8();
    *ppSfntPclt = p;
    return TTReadResult(c.status(), ppSfntPclt, SfntFreeIntPclt);
}
