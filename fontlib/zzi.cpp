// Instruction blob of an outline: length, comparison, copy and release.
#include "zzi.h"

#include <cstring>

#include "zynmalloc.h"

uint32_t zzi_len(const uint8_t *pinstr)
{
    if (!pinstr) return 0;
    uint32_t t;
    memcpy(&t, pinstr, sizeof t);
    return t > 3 ? t : 0;
}

int zzi_compare(const uint8_t *pinstr1, const uint8_t *pinstr2)
{
    uint32_t l1 = zzi_len(pinstr1), l2 = zzi_len(pinstr2);
    if (l1 != l2) return 1;
    if (l1 == 0) return 0;
    return memcmp(pinstr1, pinstr2, l1) == 0 ? 0 : 1;
}

int zzi_copy(uint8_t **ppinstrTo, const uint8_t *pinstrFrom)
{
    if (!ppinstrTo) return 0;
    uint32_t l = zzi_len(pinstrFrom);
    uint8_t *copy = nullptr;
    if (l) {
        copy = static_cast<uint8_t *>(zynmalloc(l));
        if (!copy) return 1;
        memcpy(copy, pinstrFrom, l);
    }
    fifa(ppinstrTo);
    *ppinstrTo = copy;
    return 0;
}

void zzi_free(uint8_t **ppinstr)
{
    if (ppinstr) fifa(ppinstr);
}

bool zzi_valid(const uint8_t *pinstr, uint32_t avail)
{
    if (!pinstr || avail < 4) return false;
    uint32_t t;
    memcpy(&t, pinstr, 4);
    if (t != avail) return false;
    uint32_t pos = 4;
    while (pos < t) {
        if (t - pos < 4) return false;
        uint16_t code, len;
        memcpy(&code, pinstr + pos, 2);
        memcpy(&len, pinstr + pos + 2, 2);
        if (code < 1 || code > 26 || len < 4 || (len & 1) || len > t - pos) return false;
        pos += len;
    }
    return true;
}
