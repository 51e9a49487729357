// Reader of the 'vhea' table.
#include "tthhea.h"
#include "ttcursor.h"
#include "zynmalloc.h"

// Checks the length once, then copies the fixed-size record into a new struct field by field.
int16_t SfntExtIntVhea(const uint8_t *pVheaTable, SfntVheaTable **ppSfntVhea, uint32_t length)
{
    if (!ppSfntVhea)
        return TT_SYNTAX_ERR;
    *ppSfntVhea = nullptr;
    TTTableCursor c(pVheaTable, length);
    if (!c.need(SFNT_VHEA_LENGTH))
        return TT_SYNTAX_ERR;
    SfntVheaTable *v = (SfntVheaTable *)zynmalloc(sizeof(SfntVheaTable));
    if (!v)
        return TT_NO_MEM_AVAIL;
    // The fields are read in file order from one cursor and take 36 bytes; the reserved ones must
    // be read too, or the last two fields would come from the wrong place.
    v->version = c.s32();
    v->ascender = c.s16();
    v->descender = c.s16();
    v->lineGap = c.s16();
    v->advanceHeightMax = c.s16();
    v->minTopSideBearing = c.s16();
    v->minBottomSideBearing = c.s16();
    v->yMaxExtent = c.s16();
    v->caretSlopeRise = c.s16();
    v->caretSlopeRun = c.s16();
    v->caretOffset = c.s16();
    v->reserved0 = c.s16();
    v->reserved1 = c.s16();
    v->reserved2 = c.s16();
    v->reserved3 = c.s16();
    v->metricDataFormat = c.s16();
    v->numberOfLongVerMetrics = c.u16();
    *ppSfntVhea = v;
    return TTReadResult(c.status(), ppSfntVhea, SfntFreeIntVhea);
}
