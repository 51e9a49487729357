// Writer of the 'vhea' table.
#include "tthhea.h"
#include "ttwriter.h"

int16_t SfntIntExtVhea(const SfntVheaTable *v, uint8_t **ppVheaTable, uint32_t *pLen)
{
    *ppVheaTable = nullptr;
    *pLen = 0;
    if (!v)
        return TT_SYNTAX_ERR;
    uint8_t *buf;
    if (int16_t st = ttNewTable(SFNT_VHEA_LENGTH, &buf))
        return st;
    TTWriter w(buf, SFNT_VHEA_LENGTH);
    w.s32(v->version);
    w.s16(v->ascender);
    w.s16(v->descender);
    w.s16(v->lineGap);
    w.s16(v->advanceHeightMax);
    w.s16(v->minTopSideBearing);
    w.s16(v->minBottomSideBearing);
    w.s16(v->yMaxExtent);
    w.s16(v->caretSlopeRise);
    w.s16(v->caretSlopeRun);
    w.s16(v->caretOffset);
    w.s16(v->reserved0);
    w.s16(v->reserved1);
    w.s16(v->reserved2);
    w.s16(v->reserved3);
    w.s16(v->metricDataFormat);
    w.u16(v->numberOfLongVerMetrics);
    *ppVheaTable = buf;
    *pLen = SFNT_VHEA_LENGTH;
    return TT_OK;
}
