// Reader of the 'hhea' table.
#include "tthhea.h"
#include "ttcursor.h"
#include "zynmalloc.h"

// Decodes the fixed-size hhea table into a newly allocated SfntHorHeader. The cursor moves with
// each read, so the assignments must keep the order of the table.
int16_t SfntExtIntHhea(const uint8_t *pHheaTable, SfntHorHeader **ppSfntHhea, uint32_t length)
{
    if (!ppSfntHhea)
        return TT_SYNTAX_ERR;
    *ppSfntHhea = nullptr;
    TTTableCursor c(pHheaTable, length);
    // Tested before the allocation, so short input returns with *ppSfntHhea null and nothing to
    // release.
    if (!c.need(SFNT_HHEA_LENGTH))
        return TT_SYNTAX_ERR;
    SfntHorHeader *h = (SfntHorHeader *)zynmalloc(sizeof(SfntHorHeader));
    if (!h)
        return TT_NO_MEM_AVAIL;
    h->version = c.s32();
    h->ascender = c.s16();
    h->descender = c.s16();
    h->lineGap = c.s16();
    h->advanceWidthMax = c.u16();
    h->minLeftSideBearing = c.s16();
    h->minRightSideBearing = c.s16();
    h->xMaxExtent = c.s16();
    h->caretSlopeRise = c.s16();
    h->caretSlopeRun = c.s16();
    h->maxInterCharExpansion = c.s16();
    h->maxInterCharCompression = c.s16();
    h->spaceCharMax = c.s16();
    h->spaceCharMin = c.s16();
    h->slopRatio = c.u16();
    h->metricDataFormat = c.s16();
    h->numberLongMetrics = c.u16();
    *ppSfntHhea = h;
    return TTReadResult(c.status(), ppSfntHhea, SfntFreeIntHhea);
}
