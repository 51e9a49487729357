// Reader of the 'head' table.
#include "tthead.h"
#include "ttcursor.h"
#include "zynmalloc.h"

// Decodes the fixed-size head table into a newly allocated SfntFontHeader. The reads follow the
// byte order of the table, so moving one changes every field after it.
int16_t SfntExtIntHead(const uint8_t *pHeadTable, SfntFontHeader **ppSfntHead, uint32_t length)
{
    if (!ppSfntHead)
        return TT_SYNTAX_ERR;
    *ppSfntHead = nullptr;
    TTTableCursor c(pHeadTable, length);
    if (!c.need(SFNT_HEAD_LENGTH))
        return TT_SYNTAX_ERR;
    SfntFontHeader *h = (SfntFontHeader *)zynmalloc(sizeof(SfntFontHeader));
    if (!h)
        return TT_NO_MEM_AVAIL;
    h->version = c.s32();
    h->fontRevision = c.s32();
    h->checkSumAdjustment = c.u32();
    h->magicNumber = c.u32();
    h->flags = c.u16();
    h->unitsPerEm = c.u16();
    // The high half comes first and is shifted as unsigned. Separate statements fix the order of
    // the two reads, which a single expression would leave open.
    h->created = (int64_t)((uint64_t)c.u32() << 32);
    h->created |= c.u32();
    h->modified = (int64_t)((uint64_t)c.u32() << 32);
    h->modified |= c.u32();
    h->xMin = c.s16();
    h->yMin = c.s16();
    h->xMax = c.s16();
    h->yMax = c.s16();
    h->macStyle = c.u16();
    h->lowestRecPPEM = c.u16();
    h->fontDirectionHint = c.s16();
    h->indexToLocFormat = c.s16();
    h->glyphDataFormat = c.s16();
    *ppSfntHead = h;
    return TTReadResult(c.status(), ppSfntHead, SfntFreeIntHead);
}
