// Outline buffer to container character.
#include "rwbzz.h"

#include <cstdlib>

#include "zynmalloc.h"

// Queries the header first, then narrows its double results to the float and 32-bit fields of
// CHHD, and last copies points and contours as far as both sides have room. Each path returns 0,
// also the one for a null argument.
int32_t rwb_fill_zzchar(rwb_data *prwb, ZZ_FORMAT *f)
{
    if (!prwb || !f)
        return 0;
    int32_t zynnum = 0, folgnum, art, zqtot = 0, unit;
    double twid = 0, lsb = 0, wid = 0, rsb = 0, xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    rwb_char_header(prwb, 0, &zynnum, &folgnum, &art, &zqtot, &twid, &lsb, &wid, &rsb, &xmin, &xmax, &ymin, &ymax,
                    &unit);
    ZZ_CHARHEAD &h = f->CHHD;
    h.ulCharNum = (uint32_t)zynnum;
    h.ulTotalDigs = (uint32_t)zqtot;
    h.TotalWidth = (float)twid;
    h.Leftsb = (float)lsb;
    h.Width = (float)wid;
    h.Rightsb = (float)rsb;
    h.Xmin = (float)xmin;
    h.Xmax = (float)xmax;
    h.Ymin = (float)ymin;
    h.Ymax = (float)ymax;
    // Outline: as many points as both sides hold; the contour directory from
    // the contour header, without contours that pass the points copied.
    uint32_t n = prwb->zqtot > 0 ? (uint32_t)prwb->zqtot : 0;
    if (n > f->ZQC.ulImageMem)
        n = f->ZQC.ulImageMem;
    zqdigs2zzdigs((int32_t)n, prwb->k, prwb->x, prwb->y, &f->ZQC);
    // The first two words of khead hold its length in base 2048: {0, 14} means 14 words. A length
    // below 2 or above lkhead leaves the character without contours.
    int32_t words = prwb->khead && prwb->lkhead >= 2 ? prwb->khead[0] * 2048 + prwb->khead[1] : 0;
    if (words >= 2 && words <= prwb->lkhead) {
        zqkhead2zzcontdir(prwb->khead, &f->CTDR);
        uint32_t nc = 0;
        // Keeps the leading contours whose end index lies below n: with n = 10 and ends 4, 9, 15
        // two stay.
        while (nc < f->CTDR.ulNumOfConts && f->CTDR.pulContEnd[nc] < n)
            ++nc;
        f->CTDR.ulNumOfConts = nc;
    } else {
        f->CTDR.ulNumOfConts = 0;
    }
    return 0;
}

int32_t rwb_alloc_zzstructs(rwb_data *prwb, ZZ_TABLES **ppTabs, ZZ_FORMAT **ppChar)
{
    // Both results are cleared before the first allocation, because the failure paths below pass
    // them to rwb_free_zzstructs, which frees whatever is not null.
    if (ppTabs)
        *ppTabs = nullptr;
    if (ppChar)
        *ppChar = nullptr;
    if (ppTabs) {
        *ppTabs = AllocTABLES();
        if (!*ppTabs || AllocRefTab(&(*ppTabs)->ZZFort, 4)) {
            rwb_free_zzstructs(ppTabs, ppChar);
            return RWBS_NO_MEMORY;
        }
    }
    if (ppChar) {
        int32_t nc = rwb_number_of_contours(prwb), np = prwb ? prwb->zqtot : 0;
        *ppChar = AllocFORMAT(nc > 0 ? (uint32_t)nc : 0, np > 0 ? (uint32_t)np : 0);
        if (!*ppChar) {
            rwb_free_zzstructs(ppTabs, ppChar);
            return RWBS_NO_MEMORY;
        }
        rwb_fill_zzchar(prwb, *ppChar);
        FreeINSTRUCT(&(*ppChar)->pINSTR);
    }
    return 0;
}

void rwb_free_zzstructs(ZZ_TABLES **ppTabs, ZZ_FORMAT **ppChar)
{
    if (ppTabs && *ppTabs) {
        FreeTABLES(*ppTabs);
        fifa(ppTabs);
    }
    if (ppChar && *ppChar) {
        FreeFORMAT(*ppChar);
        fifa(ppChar);
    }
}
