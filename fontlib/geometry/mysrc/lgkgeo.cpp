// Area moments of a whole outline: its contours joined into one polygon by
// bridges walked once each way, filled contours counter-clockwise and holes
// clockwise, so that the polygon's signed area is the filled area.
#include "zqkern.h"
#include "zqgeometry.h"

extern "C" {

int lgkgeo_(int16_t *k, float *x, float *y, int16_t *khead, float *head, int16_t *kk, float *xx,
            float *yy, float *a, float *xc, float *yc, float *alpha, float *riy, float *rix,
            int32_t *ista)
{
    static integer n, m, ncont, icon, idreh, ilage, koanf, koend, st, i;
    static real xm, ym;
    ZqA1<shortint> K{k}, KK{kk};
    ZqA1<real> X{x}, Y{y}, XX{xx}, YY{yy}, H{head};
    *ista = 0;
    n = (integer)H(8);
    xm = (H(13) + H(14)) / 2.f;
    ym = (H(15) + H(16)) / 2.f;
    for (i = 1; i <= n; ++i) {
        KK(i) = K(i);
        XX(i) = X(i) - xm;
        YY(i) = Y(i) - ym;
    }
    contsdigs_(khead, &ncont, &m);
    m = n;
    for (icon = ncont; icon >= 1; --icon) {
        zq4poi_(khead, &icon, &idreh, &ilage, &koanf, &koend, &st);
        if (st || idreh == 0 || koend > n) {
            *ista = 1;
            return 0;
        }
        if ((ilage % 2 == 0) != (idreh > 0)) umdre_(&koanf, &koend, kk, xx, yy);
        if (icon != 1) KK(koanf) = 13;
        if (icon != 1 && icon != ncont) {
            ++m;
            KK(m) = 13;
            XX(m) = XX(koend);
            YY(m) = YY(koend);
        }
    }
    gauss_(&m, xx, yy, a, xc, yc, alpha, riy, rix, &st);
    if (st) {
        *ista = 1;
        return 0;
    }
    *xc += xm;
    *yc += ym;
    return 0;
}

}  // extern "C"
