// Fold of a ZQ outline: one half (or the part on one side of the centre
// line) is kept, mirrored across the cut and united with itself.
#include "kont.h"

using namespace kont;

extern "C" {

int hlspieg_(integer *ispieg, shortint *k, real *x, real *y, real *c0, real *s0, real *ds,
             real *head, integer *ista)
{
    *ista = 0;
    integer n = (integer)head[7];
    if (n < 1 || n > KONT_MAXPT) {
        *ista = 1;
        return 0;
    }
    real xmn, xmx, ymn, ymx;
    weite4_(k, x, &n, &xmn, &xmx);
    weite4_(k, y, &n, &ymn, &ymx);
    // Padding by 1000 units keeps three sides of the rectangle clear of the outline, so only the
    // side moved onto the centre below cuts it. With y running from 0 to 700, cy is 350 and case 1
    // leaves a rectangle from -1000 to 350.
    real x0 = xmn - 1000.f, x1 = xmx + 1000.f, y0 = ymn - 1000.f, y1 = ymx + 1000.f;
    real cy = (real)i_nint((ymn + ymx) / 2.f), cx = (real)i_nint((xmn + xmx) / 2.f);
    switch (*ispieg) {
    case 1: y1 = cy; break;
    case 2: y0 = cy; break;
    case 3: x1 = cx; break;
    default: x0 = cx; break;
    }
    shortint rk[5] = {12, 13, 13, 13, 13};
    real rx[5] = {x0, x1, x1, x0, x0}, ry[5] = {y0, y0, y1, y1, y0};
    real rc[5], rs[5], rd[5];
    integer m2 = 2, f1 = 1, f2 = 2, f3 = 3, op0 = 0, op3 = 3;
    lghl_(&m2, &f1, &op0, k, x, y, c0, s0, ds, head, ista);
    if (*ista != 0) return *ista = 1, 0;
    // The rectangle shares the outline's head, so its point count of 5 stands there for one call
    // only. It is put back before the error test, which keeps the outline's count on failure too.
    real h5 = head[7];
    head[7] = 5.f;
    lghl_(&m2, &f2, &op0, rk, rx, ry, rc, rs, rd, head, ista);
    head[7] = h5;
    if (*ista != 0) return *ista = 1, 0;
    lghl_(&m2, &f3, &op0, k, x, y, c0, s0, ds, head, ista);
    if (*ista != 0) return *ista = 1, 0;
    n = (integer)head[7];
    if (n < 1) return 0;
    lghl_(&m2, &f1, &op3, k, x, y, c0, s0, ds, head, ista);
    if (*ista != 0) return *ista = 1, 0;
    weite4_(k, x, &n, &xmn, &xmx);
    weite4_(k, y, &n, &ymn, &ymx);
    bool vert = *ispieg == 1 || *ispieg == 2;
    // The axis is the edge of the kept part as measured again, not cy or cx. With ymx at 350, a
    // point at y = 100 lands at 600.
    real line = *ispieg == 1 ? ymx : *ispieg == 2 ? ymn : *ispieg == 3 ? xmx : xmn;
    for (integer i = 0; i < n; ++i) {
        if (vert) y[i] = 2.f * line - y[i];
        else x[i] = 2.f * line - x[i];
    }
    lghl_(&m2, &f2, &op3, k, x, y, c0, s0, ds, head, ista);
    if (*ista != 0) return *ista = 1, 0;
    lghl_(&m2, &f3, &op3, k, x, y, c0, s0, ds, head, ista);
    if (*ista != 0) *ista = 1;
    return 0;
}

}  // extern "C"
