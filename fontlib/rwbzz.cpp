// Outline buffer to container character.
#include "rwbzz.h"

#include <cstdlib>

#include "zynmalloc.h"

// A null argument also gives 0, so the result does not tell whether f was filled. The arrays of f
// keep their size: points and contours are each cut to the capacity f already has.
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
    // The count reported by rwb_char_header goes here, while ulNumOfPoints below takes the count
    // really copied; the two differ when points were cut.
    h.ulTotalDigs = (uint32_t)zqtot;
    h.TotalWidth = (float)twid;
    h.Leftsb = (float)lsb;
    h.Width = (float)wid;
    h.Rightsb = (float)rsb;
    h.Xmin = (float)xmin;
    h.Xmax = (float)xmax;
    h.Ymin = (float)ymin;
    h.Ymax = (float)ymax;
    // Outline: as many points as both sides hold.
    uint32_t n = prwb->zqtot > 0 ? (uint32_t)prwb->zqtot : 0;
    if (n > f->ZQC.ulImageMem)
        n = f->ZQC.ulImageMem;
    for (uint32_t i = 0; i < n; ++i) {
        f->ZQC.psKenn[i] = prwb->k[i];
        f->ZQC.pX[i] = prwb->x[i];
        f->ZQC.pY[i] = prwb->y[i];
    }
    f->ZQC.ulNumOfPoints = n;
    // Contour directory from the contour header.
    uint32_t nc = 0, ncont = (uint32_t)rwb_number_of_contours(prwb);
    for (uint32_t c = 0; c < ncont && nc < f->CTDR.ulContMem; ++c) {
        int32_t a, e, closed;
        // Ends the directory at the first contour that reaches past the copied points, so each
        // listed end is an index below n. With n = 10 and contours 0..5 and 6..11, one contour is
        // listed, with end 5.
        if (rwb_contour_range(prwb, (int32_t)c, &a, &e, &closed) || e < a || (uint32_t)e >= n)
            break;
        int16_t sense = 0;
        uint16_t nesting = 0;
        rwb_contour_header(prwb, (int32_t)c, 0, &sense, &nesting, nullptr, nullptr, nullptr);
        f->CTDR.pulContEnd[nc] = (uint32_t)e;
        f->CTDR.psRotSense[nc] = sense;
        f->CTDR.psContNesting[nc] = (int16_t)nesting;
        f->CTDR.psColor[nc] = 0;
        ++nc;
    }
    f->CTDR.ulNumOfConts = nc;
    return 0;
}

int32_t rwb_alloc_zzstructs(rwb_data *prwb, ZZ_TABLES **ppTabs, ZZ_FORMAT **ppChar)
{
    // Both results are null before the first allocation, so the release after a failure meets a
    // null or a block made here, not a value left by the caller.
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

// Either argument may be null or point to null, which lets rwb_alloc_zzstructs hand over a
// half-built pair. The contents go first, while the pointer is still valid.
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
