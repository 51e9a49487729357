// Writing loca offsets, short or long.
#include "ttglyf.h"
#include "ttutil.h"
#include "zynmalloc.h"

int16_t SfntLocaEvalIntFormat(const SfntLocaTable *pLoca)
{
    if (!pLoca || !pLoca->locations)
        return 0;
    for (uint32_t i = 0; i < pLoca->numLocations; ++i)
        if ((pLoca->locations[i] & 1) || pLoca->locations[i] >= 0x20000)
            return 1;
    return 0;
}

int16_t SfntIntExtLoca(SfntLocaTable *pLoca, uint8_t **pploca, uint32_t *plength)
{
    if (!pLoca || !pploca || !plength || (pLoca->numLocations && !pLoca->locations))
        return TT_SYNTAX_ERR;
    if (pLoca->format != 1)
        pLoca->format = SfntLocaEvalIntFormat(pLoca);
    uint64_t len = (uint64_t)pLoca->numLocations * (pLoca->format ? 4 : 2);
    if (len > 0xFFFFFFF0u)
        return TT_SYNTAX_ERR;
    uint32_t padded = (uint32_t)len;
    LongAlign(&padded);
    uint8_t *buf = static_cast<uint8_t *>(zynmalloc(padded ? padded : 4));
    if (!buf)
        return TT_NO_MEM_AVAIL;
    for (uint32_t i = 0; i < pLoca->numLocations; ++i) {
        if (pLoca->format)
            int32ToChar4((int32_t)pLoca->locations[i], buf + 4 * i);
        else
            int16ToChar2((int16_t)(uint16_t)(pLoca->locations[i] >> 1), buf + 2 * i);
    }
    *pploca = buf;
    *plength = (uint32_t)len;
    return 0;
}
