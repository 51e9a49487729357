// Precise contour header of a BE outline: the standard header, with each
// contour's nesting taken from a fine polygon of the outline in which every
// cubic segment is evaluated at steps of one hundredth of the outline's size.
#include "ttmessage.h"
#include "zqcontour.h"

#include <cmath>
#include <cstdio>

extern "C" {

int fkhbegenau_(shortint *k, real *x, real *y, integer *zqtot, shortint *khead, integer *lkhead,
                integer *ista)
{
    fkhzq_(k, x, y, zqtot, khead, lkhead, ista);
    integer n = *zqtot;
    if (*ista != 0 || n < 2) return 0;
    ZqA1<shortint> K{k}, H{khead};
    ZqA1<real> X{x}, Y{y};
    integer cap = 150 * n, lkw = *lkhead;
    ZynBlock<shortint> kk(cap), hw(lkw);
    ZynBlock<real> xx(cap), yy(cap);
    if (!kk || !hw || !xx || !yy) {
        ttMessage("info: fkhbegenau giving up (malloc failed), using standard result \n");
        return 0;
    }
    real xmin, xmax, ymin, ymax;
    weite4_(k, x, zqtot, &xmin, &xmax);
    weite4_(k, y, zqtot, &ymin, &ymax);
    real ext = xmax - xmin > ymax - ymin ? xmax - xmin : ymax - ymin;
    if (ext < 10.f) return 0;
    const real step = ext / 100.f;
    integer fine = 0;
    // Appends one point; false when the copy is full (the refinement gives up).
    auto put = [&](shortint l, real px, real py) {
        if (fine >= cap) return false;
        kk[fine] = l;
        xx[fine] = px;
        yy[fine] = py;
        ++fine;
        return true;
    };
    // Points every step along the line from the last appended point to (px, py).
    auto line = [&](real px, real py) {
        real x0 = xx[fine - 1], y0 = yy[fine - 1];
        real len = std::hypot(px - x0, py - y0);
        for (integer q = 1; q * step < len; ++q) {
            real f = q * step / len;
            if (!put(13, x0 + f * (px - x0), y0 + f * (py - y0))) return false;
        }
        return put(13, px, py);
    };
    put(K(1), X(1), Y(1));
    for (integer i = 2; i <= n; ++i) {
        shortint l = K(i);
        if (l == 14) {
            integer e = i + 1;
            while (e <= n && K(e) == 14) ++e;
            if (e > n || (K(e) != 13 && K(e) != 14 && K(e) != 15)) --e;
            if (e != i + 2) {
                ttMessage("fkkbegenau: strange data\n");
                return 0;
            }
            real x0 = X(i - 1), y0 = Y(i - 1), x3 = X(e), y3 = Y(e);
            real len = std::sqrt(1.5f * ((x3 - x0) * (x3 - x0) + (y3 - y0) * (y3 - y0)));
            for (integer q = 1; len > 0.f && q * step / len < 1.f; ++q) {
                real t = q * step / len, u = 1.f - t;
                real b0 = u * u * u, b1 = 3.f * t * u * u, b2 = 3.f * t * t * u, b3 = t * t * t;
                if (!put(13, b0 * x0 + b1 * X(i) + b2 * X(i + 1) + b3 * x3,
                         b0 * y0 + b1 * Y(i) + b2 * Y(i + 1) + b3 * y3))
                    return 0;
            }
            if (!put(13, x3, y3)) return 0;
            i = e;
        } else if (l == 12) {
            if (!put(12, X(i), Y(i))) return 0;
        } else if (!line(X(i), Y(i))) {
            return 0;
        }
    }
    integer st;
    fkhzq20_(kk.data(), xx.data(), yy.data(), &fine, hw.data(), &lkw, &st);
    if (st != 0) {
        ttMessage("fkhbegenau: bad status fkhzq %d \n", (int)st);
        return 0;
    }
    integer nc = (2048 * H(1) + H(2) - 2) / 6;
    if ((2048 * hw[0] + hw[1] - 2) / 6 != nc) return 0;
    for (integer c = 1; c <= nc; ++c)
        if (H(6 * c) != hw[6 * c - 1]) H(6 * c) = hw[6 * c - 1];
    return 0;
}

}  // extern "C"
