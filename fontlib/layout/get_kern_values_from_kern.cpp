// Kerning pairs from the 'kern' table: the format 0 subtables of a version 0
// table, in table order, without sorting or duplicate check.
#include "kerninfo.h"

#include "ttkern.h"

namespace {

bool readable(const SfntKernTable *pkern) { return pkern && pkern->version == 0 && pkern->subTables; }

} // namespace

// The count is summed in 32 bits: several subtables can hold more than
// 65,535 pairs together.
uint32_t countpairs(const SfntKernTable *pkern)
{
    if (!readable(pkern))
        return 0;
    uint32_t n = 0;
    for (uint32_t i = 0; i < pkern->numTables; i++) {
        const SfntKernSubTableHeader &s = pkern->subTables[i];
        if (s.format == 0 && s.KSTdata)
            n += KernDataWord(s.KSTdata, 0);
    }
    return n;
}

void fillpairs(const SfntKernTable *pkern, KernInfo *pki)
{
    if (!pki)
        return;
    if (!readable(pkern)) {
        pki->currentPairs = 0;
        return;
    }
    int32_t k = 0;
    for (uint32_t i = 0; i < pkern->numTables; i++) {
        const SfntKernSubTableHeader &s = pkern->subTables[i];
        if (s.format != 0 || !s.KSTdata)
            continue;
        const uint32_t nPairs = KernDataWord(s.KSTdata, 0);
        for (uint32_t p = 0; p < nPairs; p++) {
            const uint32_t at = 8 + 6 * p;
            pki->ileft[k] = KernDataWord(s.KSTdata, at);
            pki->iright[k] = KernDataWord(s.KSTdata, at + 2);
            pki->iwert[k] = int16_t(KernDataWord(s.KSTdata, at + 4));
            k++;
        }
    }
    pki->currentPairs = k;
}

int32_t get_kern_values_from_kern(SfntKernTable *pkern, KernInfo *pki)
{
    const uint32_t n = countpairs(pkern);
    if (n > uint32_t(INT32_MAX))
        return 2;
    const int32_t st = kerninfoAlloc(pki, int32_t(n));
    if (st)
        return st;
    fillpairs(pkern, pki);
    return 0;
}
