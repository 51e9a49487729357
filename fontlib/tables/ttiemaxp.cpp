// Writer of the 'maxp' table.
#include "ttmaxp.h"
#include "ttwriter.h"

int16_t SfntIntExtMaxpNew(const SfntMaxProfile *m, uint16_t noGlyphs, uint8_t **ppMaxPTable,
                          uint32_t *pLen)
{
    *ppMaxPTable = nullptr;
    *pLen = 0;
    if (!m)
        return TT_SYNTAX_ERR;
    uint32_t len = m->length == 6 ? 6 : 32;
    uint8_t *buf;
    if (int16_t st = ttNewTable(len, &buf))
        return st;
    TTWriter w(buf, len);
    w.s32(m->version);
    w.u16(noGlyphs);
    if (len == 32) {
        w.u16(m->maxPoints);
        w.u16(m->maxContours);
        w.u16(m->maxCompositePoints);
        w.u16(m->maxCompositeContours);
        w.u16(m->maxZones);
        w.u16(m->maxTwilightPoints);
        w.u16(m->maxStorage);
        w.u16(m->maxFunctionDefs);
        w.u16(m->maxInstructionDefs);
        w.u16(m->maxStackElements);
        w.u16(m->maxSizeOfInstructions);
        w.u16(m->maxComponentElements);
        w.u16(m->maxComponentDepth);
    }
    *ppMaxPTable = buf;
    *pLen = len;
    return TT_OK;
}
