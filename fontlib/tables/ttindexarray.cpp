// Index arrays: runs of codes and glyph ids as steps, and their merging.
#include "ttindexarray.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "zynmalloc.h"

int16_t SfntIniIA(IndexArrayInfo *pia, uint16_t maxinds)
{
    if (!pia)
        return TT_SYNTAX_ERR;
    memset(pia, 0, sizeof(*pia));
    if (maxinds > 1) {
        uint16_t n = (uint16_t)(maxinds - 1);
        uint16_t *block = static_cast<uint16_t *>(zynmalloc(sizeof(uint16_t) * 2 * (size_t)n));
        if (!block)
            return TT_NO_MEM_AVAIL;
        pia->pdeltacode = block;
        pia->pdeltaindex = block + n;
        pia->maxdeltas = n;
    }
    return 0;
}

void SfntFreeIA(IndexArrayInfo *pia)
{
    if (!pia)
        return;
    free(pia->pdeltacode); // the block holds both step arrays
    memset(pia, 0, sizeof(*pia));
}

int16_t SfntAddIndex(IndexArrayInfo *pia, uint16_t code, uint16_t index)
{
    if (!pia)
        return 1;
    if (pia->length == 0) {
        pia->startcode = pia->endcode = code;
        pia->startindex = pia->endindex = index;
        pia->length = 1;
        return 0;
    }
    if (code <= pia->endcode || pia->numdeltas >= pia->maxdeltas || !pia->pdeltacode)
        return 1;
    pia->pdeltacode[pia->numdeltas] = (uint16_t)(code - pia->endcode);
    pia->pdeltaindex[pia->numdeltas] = (uint16_t)(index - pia->endindex);
    pia->numdeltas++;
    pia->endcode = code;
    pia->endindex = index;
    pia->length = (uint16_t)(pia->endcode - pia->startcode + 1);
    return 0;
}

static bool matchAt(const IndexArrayInfo *pia1, const IndexArrayInfo *pia2, int32_t shift)
{
    int32_t a = pia1->numdeltas, b = pia2->numdeltas;
    for (int32_t i = 0; i < a; ++i) {
        int32_t j = i + shift;
        if (j < 0 || j >= b)
            continue;
        if (pia1->pdeltacode[i] != pia2->pdeltacode[j] || pia1->pdeltaindex[i] != pia2->pdeltaindex[j])
            return false;
    }
    return true;
}

int16_t SfntMatchIA(const IndexArrayInfo *pia1, const IndexArrayInfo *pia2, int16_t shift)
{
    return matchAt(pia1, pia2, shift) ? 1 : 0;
}

int16_t SfntBestMatch(const IndexArrayInfo *pia1, const IndexArrayInfo *pia2)
{
    int32_t a = pia1->numdeltas, b = pia2->numdeltas;
    int32_t s = (b - a) / 2;
    int32_t dir = b >= a ? 1 : -1;
    // s, s+dir, s-dir, s+2dir, s-2dir ...; shifts at or beyond -a or b match trivially.
    for (int32_t d = 0;; ++d) {
        int32_t c1 = s + dir * d, c2 = s - dir * d;
        if (matchAt(pia1, pia2, c1))
            return (int16_t)c1;
        if (d && matchAt(pia1, pia2, c2))
            return (int16_t)c2;
    }
}

int16_t SfntAddArray(IndexArrayInfo *pia1, IndexArrayInfo *pia2, int32_t *pgia1start)
{
    int32_t s = SfntBestMatch(pia1, pia2);
    int32_t a = pia1->numdeltas, b = pia2->numdeltas;
    int32_t lo = s < 0 ? s : 0, hi = s + a > b ? s + a : b;
    int32_t span = hi - lo;
    if (span > pia2->maxdeltas)
        return 1;
    // Merged steps: position p of the new sequence is position p + lo of pia2.
    std::vector<uint16_t> code((size_t)span), index((size_t)span);
    for (int32_t p = 0; p < span; ++p) {
        int32_t j = p + lo, i = j - s;
        if (j >= 0 && j < b) {
            code[p] = pia2->pdeltacode[j];
            index[p] = pia2->pdeltaindex[j];
        } else {
            code[p] = pia1->pdeltacode[i];
            index[p] = pia1->pdeltaindex[i];
        }
    }
    if (span) {
        memcpy(pia2->pdeltacode, code.data(), sizeof(uint16_t) * (size_t)span);
        memcpy(pia2->pdeltaindex, index.data(), sizeof(uint16_t) * (size_t)span);
    }
    pia2->numdeltas = (uint16_t)span;
    // Renormalise: codes from 1, the smallest glyph id 1.
    int32_t codes = 1, sum = 1, m = 1;
    for (int32_t p = 0; p < span; ++p) {
        codes += code[p];
        sum += (int16_t)index[p];
        if (sum < m)
            m = sum;
    }
    pia2->startcode = 1;
    pia2->endcode = (uint16_t)codes;
    pia2->startindex = (uint16_t)(2 - m);
    pia2->endindex = (uint16_t)(sum - m + 1);
    pia2->length = (uint16_t)(pia2->endcode - pia2->startcode + 1);
    // Where pia1 starts in the shared array.
    int32_t n = s < 0 ? -s : s, d = 0;
    for (int32_t p = 0; p < n && p < span; ++p)
        d += code[p];
    if (s < 0)
        d = -d;
    if (pgia1start)
        *pgia1start = pia2->giastart + d;
    if (d < 0)
        pia2->giastart += d;
    return 0;
}
