// Contour tables of a ZQ outline as the cutting routines read them.
#include <cmath>

#include "zqdisco.h"

extern "C" {

// Finds the contours by their start label 12 and fills one table entry for each, returning their
// number or -1 when there are more than cap; optional tables passed as null are skipped. The
// second routine corrects an outline contour by contour and merges its double points.
int32_t disco_tables(int32_t zqtot, int16_t *k, float *x, float *y, int32_t cap, int32_t *ikopu,
                     int32_t *idreko, int32_t *lvisko, float *xmi, float *xma, float *ymi,
                     float *yma, float *c, float *s, float *g, float *c0, float *s0, float *ds)
{
    int32_t n = 0;
    for (int32_t i = 0; i < zqtot; ++i) {
        if (k[i] != 12) continue;
        if (n > 0) ikopu[n - 1] = i;
        if (n >= cap) return -1;
        ++n;
    }
    if (n > 0) ikopu[n - 1] = zqtot;
    for (int32_t j = 0; j < n; ++j) {
        // Labels 12 at indices 0 and 5 of 9 points give the ends 5 and 9, so contour 2 runs from
        // point 6 to 9.
        integer a = j ? ikopu[j - 1] + 1 : 1, e = ikopu[j], cnt = e - a + 1;
        if (idreko) {
            real dreh = 1;
            integer st;
            drsinn_(k, x, y, &a, &e, &dreh, &st);
            // Nearest integer for both signs: -0.6 gives -1.
            idreko[j] = dreh >= 0 ? (int32_t)(dreh + 0.5f) : -(int32_t)(-dreh + 0.5f);
            if (idreko[j] == 0) idreko[j] = 1;
        }
        if (lvisko) lvisko[j] = 1;
        if (xmi) weite4_(&k[a - 1], &x[a - 1], &cnt, &xmi[j], &xma[j]);
        if (ymi) weite4_(&k[a - 1], &y[a - 1], &cnt, &ymi[j], &yma[j]);
        if (c) wankko_(&a, &e, k, x, y, c, s, g, c0, s0, ds);
    }
    return n;
}

int32_t disco_zqprepare(int32_t *nz, int16_t *k, float *x, float *y, int16_t *khead, int32_t lkhead)
{
    integer lkh = lkhead, st = 0;
    fkhzq_(k, x, y, nz, khead, &lkh, &st);
    if (st) return st;
    for (integer ic = 1;; ++ic) {
        integer idreh, ilage, a, e, zst;
        zq4poi_(khead, &ic, &idreh, &ilage, &a, &e, &zst);
        if (zst) break;
        zqkorr_(&a, &e, k, x, y);
    }
    real tdo = 1.f;
    dopp_(nz, k, x, y, &tdo);
    // Merging can shorten the outline, so the contour heads are built again.
    fkhzq_(k, x, y, nz, khead, &lkh, &st);
    return st;
}

}  // extern "C"
