// Writer of the 'cvt ' table.
#include "ttdevice.h"
#include "ttwriter.h"

int16_t SfntIntExtCvt(const SfntCvtTable *t, uint8_t **ppCvtTable, uint32_t *pLen)
{
    *ppCvtTable = nullptr;
    *pLen = 0;
    if (!t || (t->NumEntries && !t->value) || t->NumEntries > UINT32_MAX / 2)
        return TT_SYNTAX_ERR;
    uint32_t len = 2u * t->NumEntries;
    uint8_t *buf;
    if (int16_t st = ttNewTable(len, &buf))
        return st;
    TTWriter w(buf, len);
    for (uint32_t i = 0; i < t->NumEntries; i++)
        w.s16(t->value[i]);
    *ppCvtTable = buf;
    *pLen = len;
    return TT_OK;
}
