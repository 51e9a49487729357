// The sampled BE to ZQ conversion as the contouring pipeline calls it: the
// ZQ outline with a header rebuilt for it and its point count in head[7].
#include "zqkern.h"

extern "C" {

int specbezq2_(real *head, shortint *khead, integer *lkhead, real *fact, shortint *kk, real *xx,
               real *yy, shortint *k, real *x, real *y, integer *lkxy, integer *ista)
{
    *ista = 0;
    *fact = 1.f;
    integer zqtot = 0;
    bezq12many_(khead, fact, kk, xx, yy, k, x, y, lkxy, &zqtot, ista);
    if (*ista != 0) return 0;
    integer st;
    fkhzq_(k, x, y, &zqtot, khead, lkhead, &st);
    if (st != 0) {
        *ista = 17;
        return 0;
    }
    head[7] = (real)zqtot;
    return 0;
}

}  // extern "C"
