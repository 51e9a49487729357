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
