// Writer of the 'hhea' table.
#include "tthhea.h"
#include "ttwriter.h"

int16_t SfntIntExtHhea(const SfntHorHeader *h, uint8_t **ppHheaTable, uint32_t *pLen)
{
    *ppHheaTable = nullptr;
    *pLen = 0;
    if (!h)
        return TT_SYNTAX_ERR;
    uint8_t *buf;
    if (int16_t st = ttNewTable(SFNT_HHEA_LENGTH, &buf))
        return st;
    TTWriter w(buf, SFNT_HHEA_LENGTH);
    w.s32(h->version);
    w.s16(h->ascender);
    w.s16(h->descender);
    w.s16(h->lineGap);
    w.u16(h->advanceWidthMax);
    w.s16(h->minLeftSideBearing);
    w.s16(h->minRightSideBearing);
    w.s16(h->xMaxExtent);
    w.s16(h->caretSlopeRise);
    w.s16(h->caretSlopeRun);
    w.s16(h->maxInterCharExpansion);
    w.s16(h->maxInterCharCompression);
    w.s16(h->spaceCharMax);
    w.s16(h->spaceCharMin);
    w.u16(h->slopRatio);
    w.s16(h->metricDataFormat);
    w.u16(h->numberLongMetrics);
    *ppHheaTable = buf;
    *pLen = SFNT_HHEA_LENGTH;
    return TT_OK;
}
