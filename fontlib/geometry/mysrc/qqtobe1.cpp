// Explicit quadratic outlines (every on-curve point present) to cubic Bezier
// outlines, one cubic per quadratic segment, with the BE index of every QQ
// point; and the degree elevation of one quadratic segment.
#include "zqkern.h"

extern "C" {

int qqbe_(real *x0, real *y0, real *x2, real *y2, real *xn, real *yn, real *x4, real *y4,
          real *x5, real *y5)
{
    static real cross;
    cross = (*xn - *x0) * (*y2 - *y0) - (*yn - *y0) * (*x2 - *x0);
    if (cross != 0.f) {
        *x4 = *x0 + 0.6666667f * (*x2 - *x0);
        *y4 = *y0 + 0.6666667f * (*y2 - *y0);
        *x5 = *xn + 0.6666667f * (*x2 - *xn);
        *y5 = *yn + 0.6666667f * (*y2 - *yn);
    } else {
        *x4 = *x5 = (*x0 + *xn) / 2.f;
        *y4 = *y5 = (*y0 + *yn) / 2.f;
    }
    return 0;
}

int qqtobe1_(shortint *khead, shortint *k, real *x, real *y, shortint *kn, real *xn, real *yn,
             integer *qqindex, integer *lkxyn, integer *zqtot, integer *ista)
{
    static integer icon, idreh, ilage, koanf, koend, st, i, lab;
    static real x4, y4, x5, y5;
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    ZqA1<integer> Q{qqindex};
    real one = 1.f;
    *zqtot = 0;
    *ista = 0;
    auto emit = [&](integer l, real px, real py) {
        integer s;
        wegkxy_(lkxyn, &one, &l, &px, &py, zqtot, kn, xn, yn, &s);
        if (s) {
            *ista = 17;
            return false;
        }
        Q(i) = *zqtot;
        return true;
    };
    for (icon = 1;; ++icon) {
        zq4poi_(khead, &icon, &idreh, &ilage, &koanf, &koend, &st);
        if (st) break;
        if (koend < koanf) continue;
        if (K(koend) == 14) {
            // starts on a control point: needs qqtobe_ or explicit midpoints
            *ista = 1;
            return 0;
        }
        for (i = koanf; i <= koend; ++i) {
            if (i == koanf) {
                if (!emit(12, X(i), Y(i))) return 0;
                continue;
            }
            if (K(i) == 13 || K(i) == 15) {
                lab = K(i - 1) == 14 ? 15 : 13;
                if (!emit(lab, X(i), Y(i))) return 0;
                continue;
            }
            if (K(i) != 14) continue;
            if (K(i - 1) == 14) {
                *ista = 1;  // an implied midpoint before this control point
                return 0;
            }
            integer nx = i + 1;  // never past koend: the closing point is on-curve
            qqbe_(&X(i - 1), &Y(i - 1), &X(i), &Y(i), &X(nx), &Y(nx), &x4, &y4, &x5, &y5);
            if (!emit(14, x4, y4) || !emit(14, x5, y5)) return 0;
            if (K(nx) == 14) {
                *ista = 1;  // an implied midpoint after it
                return 0;
            }
        }
    }
    return 0;
}

}  // extern "C"
