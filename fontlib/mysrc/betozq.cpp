// Small helpers of the Bezier to ZQ conversion: angle differences and
// normalisation, appending an output point, polygon area of a contour.
#include "zqkern.h"

#include <cmath>

extern "C" {

real bink_(real *bi)
{
    const real pi = 3.14159f, pi2 = 6.28318f;
    real b = *bi;
    if (b + pi < 0.f) return b + pi2;
    if (b - pi > 0.f) return b - pi2;
    return b;
}

real bdiff_(real *alpha2, real *alpha1)
{
    const real pi = 3.1415925f, pi2 = 2.f * 3.1415925f;
    real a2 = *alpha2, a1 = *alpha1;
    if (std::fabs(a2 - a1) > pi) {
        if (a1 < 0.f) a1 += pi2;
        if (a2 < 0.f) a2 += pi2;
    }
    real d = a2 - a1;
    return bink_(&d);
}

int wegkxy_(integer *lkxy, real *fact, integer *ken, real *xin, real *yin, integer *zqtot,
            shortint *k, real *x, real *y, integer *ista)
{
    if (*zqtot < 0 || *zqtot + 1 > *lkxy) {
        *ista = 17;
        return 0;
    }
    integer i = *zqtot;  // 0-based slot of point zqtot+1
    k[i] = (shortint)*ken;
    x[i] = *fact * *xin;
    y[i] = *fact * *yin;
    *zqtot = i + 1;
    *ista = 0;
    return 0;
}

int area_(real *x, real *y, integer *koanf, integer *koend, real *a, integer *ista)
{
    ZqA1<real> X{x}, Y{y};
    double sum = 0.;
    for (integer i = *koanf; i < *koend; ++i)
        sum += (double)X(i) * Y(i + 1) - (double)X(i + 1) * Y(i);
    *a = (real)(std::fabs(sum) * 0.5);
    *ista = (X(*koanf) != X(*koend) || Y(*koanf) != Y(*koend)) ? 1 : 0;
    return 0;
}

}  // extern "C"
