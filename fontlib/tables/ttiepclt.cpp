// Writer of the 'PCLT' table.
#include "ttos2.h"
#include "ttwriter.h"

int16_t SfntIntExtPclt(const SfntPcltTable *p, uint8_t **ppPcltTable, uint32_t *pLen)
{
    *ppPcltTable = nullptr;
    *pLen = 0;
    if (!p)
        return TT_SYNTAX_ERR;
    uint8_t *buf;
    if (int16_t st = ttNewTable(SFNT_PCLT_LENGTH, &buf))
        return st;
    TTWriter w(buf, SFNT_PCLT_LENGTH);
    w.s32(p->Version);
    w.u32(p->FontNumber);
    w.u16(p->Pitch);
    w.u16(p->xHeight);
    w.u16(p->Style);
    w.u16(p->TypeFamily);
    w.u16(p->CapHeight);
    w.u16(p->SymbolSet);
    w.bytes(p->Typeface, 16);
    w.bytes(p->CharacterComplement, 8);
    w.bytes(p->FileName, 6);
    w.u8((uint8_t)p->StrokeWeight);
    w.u8((uint8_t)p->WidthType);
    w.u8(p->SerifStyle);
    w.u8(p->Reserved);
    *ppPcltTable = buf;
    *pLen = SFNT_PCLT_LENGTH;
    return TT_OK;
}
