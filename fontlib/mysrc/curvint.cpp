// Crossing count between two straight pieces of a ZQ outline: lines joining
// the pieces at the tenths of their lengths, each cut with every contour;
// the cuts inside the box between the two joined points are counted.
#include "zqkern.h"

#include <cmath>
#include <utility>

extern "C" {

int linint_(shortint *ke, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds,
            integer *zqtot, integer *nkont, integer *koanf, integer *koend, integer *i1a, integer *i2a,
            integer *i1r, integer *i2r, integer *isnit, integer *ista)
{
    (void)c0;
    (void)s0;
    (void)ds;
    ZqA1<real> X{x}, Y{y};
    ZqA1<integer> KA{koanf}, KE{koend};
    *ista = 0;
    integer n = *zqtot;
    if (*i1a < 1 || *i1a > n || *i2a < 1 || *i2a > n || *i1r < 1 || *i1r > n || *i2r < 1 || *i2r > n) {
        *ista = 1;
        return 0;
    }
    real ax1 = X(*i1a), ay1 = Y(*i1a), ax2 = X(*i2a), ay2 = Y(*i2a);
    real rx1 = X(*i1r), ry1 = Y(*i1r), rx2 = X(*i2r), ry2 = Y(*i2r);
    // The relative piece runs the way of the absolute one.
    real wa = std::atan2(ay2 - ay1, ax2 - ax1) * 180.f / 3.1415f;
    real wr = std::atan2(ry2 - ry1, rx2 - rx1) * 180.f / 3.1415f;
    if (std::fabs(wa - wr) > 90.f) {
        std::swap(rx1, rx2);
        std::swap(ry1, ry2);
    }
    const integer cap = 20;
    integer is[cap];
    real xs[cap], ys[cap];
    real t = 0.f;
    for (int m = 2; m <= 10; ++m) {
        t += 0.1f;
        real px = ax1 + t * (ax2 - ax1), py = ay1 + t * (ay2 - ay1);
        real qx = rx1 + t * (rx2 - rx1), qy = ry1 + t * (ry2 - ry1);
        real bx1 = std::fmin(px, qx) + 0.1f, by1 = std::fmin(py, qy) + 0.1f;
        real bx2 = std::fmax(px, qx) - 0.1f, by2 = std::fmax(py, qy) - 0.1f;
        for (integer k = 1; k <= *nkont; ++k) {
            integer ianz = 0, st = 0, lix = cap;
            lksnit_(ke, x, y, c, s, g, &KA(k), &KE(k), &px, &py, &qx, &qy, is, xs, ys, &lix, &ianz, &st);
            if (ianz > 0) pufil_(&bx1, &by1, &bx2, &by2, is, xs, ys, &ianz);
            *isnit += ianz;
        }
    }
    return 0;
}

} // extern "C"
