// Glyf records with autohinted instructions from container characters and
// from the outline buffer (ttautohglyf.h).
#include "ttautohglyf.h"

#include <cstdlib>
#include <cstring>

#include "rwbzz.h"
#include "ttautoh.h"

// Runs the autohinter on one character and hands its record to the caller. Both outputs are
// cleared first, so a failed call leaves null and 0.
int16_t ttglyfZZStructsExtGlyf(ZZ_TABLES *pTabs, ZZ_FORMAT *pChar, uint8_t **ppglyph, uint32_t *plength)
{
    if (ppglyph)
        *ppglyph = nullptr;
    if (plength)
        *plength = 0;
    Ucode uc;
    memset(&uc, 0, sizeof uc);
    int16_t st = SfntSingleAutoh(pTabs, pChar, 0, &uc);
    // The record changes owner only here; with a null ppglyph it is freed even on success, and
    // *plength stays 0.
    if (st == 0 && ppglyph) {
        *ppglyph = uc.pLocation;
        if (plength)
            *plength = uc.length;
    } else {
        free(uc.pLocation);
    }
    return st;
}

int16_t ttglyfRwbExtGlyf(rwb_data *prwb, uint8_t **ppglyph, uint32_t *plength)
{
    if (ppglyph)
        *ppglyph = nullptr;
    if (plength)
        *plength = 0;
    ZZ_TABLES *tabs = nullptr;
    ZZ_FORMAT *chr = nullptr;
    int16_t st = (int16_t)rwb_alloc_zzstructs(prwb, &tabs, &chr);
    if (!st)
        st = ttglyfZZStructsExtGlyf(tabs, chr, ppglyph, plength);
    // Runs after a failed allocation too, which is why both pointers start as null.
    rwb_free_zzstructs(&tabs, &chr);
    return st;
}
