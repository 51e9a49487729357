// Writer of the 'head' table.
#include "tthead.h"
#include "ttwriter.h"

int16_t SfntIntExtHead(const SfntFontHeader *h, uint8_t **ppHeadTable, uint32_t *pLen)
{
    *ppHeadTable = nullptr;
    *pLen = 0;
    if (!h)
        return TT_SYNTAX_ERR;
    uint8_t *buf;
    if (int16_t st = ttNewTable(SFNT_HEAD_LENGTH, &buf))
        return st;
    TTWriter w(buf, SFNT_HEAD_LENGTH);
    w.s32(h->version);
    w.s32(h->fontRevision);
    w.u32(h->checkSumAdjustment);
    w.u32(h->magicNumber);
    w.u16(h->flags);
    w.u16(h->unitsPerEm);
    w.u32((uint32_t)((uint64_t)h->created >> 32));
    w.u32((uint32_t)h->created);
    w.u32((uint32_t)((uint64_t)h->modified >> 32));
    w.u32((uint32_t)h->modified);
    w.s16(h->xMin);
    w.s16(h->yMin);
    w.s16(h->xMax);
    w.s16(h->yMax);
    w.u16(h->macStyle);
    w.u16(h->lowestRecPPEM);
    w.s16(h->fontDirectionHint);
    w.s16(h->indexToLocFormat);
    w.s16(h->glyphDataFormat);
    *ppHeadTable = buf;
    *pLen = SFNT_HEAD_LENGTH;
    return TT_OK;
}
