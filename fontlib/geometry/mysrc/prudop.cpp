// Test of a double corner (two convex corners at a short distance): the
// circle touching the three sides, its radius and its contact point on the
// middle side, and whether one arc fits between the neighbouring points.
#include "zqround.h"

#include <cmath>

namespace {
real s_cc1, s_cc2, s_ss1, s_ss2;
}

extern "C" {

int prudop_(shortint *ke, real *x, real *y, integer *i, integer *koanf, integer *koend,
            real *rr, real *xt, real *yt, real *uebst, integer *ieck, integer *ista)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y};
    *ista = 0;
    integer a = *koanf, e = *koend, ic = *i;
    bool nooverhang = *ieck == 10;
    *ieck = 1;
    auto fwd = [&](integer p) { return (p >= e) ? a + 1 : p + 1; };
    auto back = [&](integer p) { return (p <= a) ? e - 1 : p - 1; };
    integer i11 = fwd(ic);
    if (!(K(ic) >= 1000 && K(ic) <= 2000 && K(i11) > 1999)) {
        *ista = 1;
        return 0;
    }
    // Existing neighbours (removed points have labels of 10 or less).
    auto before = [&](integer p) {
        integer q = back(p);
        for (integer g = 0; g < e - a && K(q) <= 10; ++g) q = back(q);
        return q;
    };
    auto after = [&](integer p) {
        integer q = fwd(p);
        for (integer g = 0; g < e - a && K(q) <= 10; ++g) q = fwd(q);
        return q;
    };
    integer jj = before(ic), mm = after(i11);
    real d0, c0, s0, d1, c1, s1, d2, c2, s2;
    vekto_(&X(ic), &Y(ic), &X(i11), &Y(i11), &d0, &c0, &s0);
    if (!nooverhang && *uebst > 0.f) {
        vekto_(&X(jj), &Y(jj), &X(ic), &Y(ic), &d1, &c1, &s1);
        vekto_(&X(mm), &Y(mm), &X(i11), &Y(i11), &d2, &c2, &s2);
        X(ic) += *uebst * c1;
        Y(ic) += *uebst * s1;
        X(i11) += *uebst * c2;
        Y(i11) += *uebst * s2;
        // A corner that is also the contour start moves with its closing copy.
        if (ic == e) {
            X(a) = X(e);
            Y(a) = Y(e);
        }
        if (i11 == e) {
            X(a) = X(e);
            Y(a) = Y(e);
        }
        vekto_(&X(ic), &Y(ic), &X(i11), &Y(i11), &d0, &c0, &s0);
    }
    vekto_(&X(jj), &Y(jj), &X(ic), &Y(ic), &d1, &c1, &s1);
    vekto_(&X(mm), &Y(mm), &X(i11), &Y(i11), &d2, &c2, &s2);
    s_cc1 = std::sqrt(std::fmax(0.f, (1.f - (c1 * c0 + s1 * s0)) / 2.f));
    s_cc2 = std::sqrt(std::fmax(0.f, (1.f + c2 * c0 + s2 * s0) / 2.f));
    s_ss1 = std::sqrt(std::fmax(0.f, 1.f - s_cc1 * s_cc1));
    s_ss2 = std::sqrt(std::fmax(0.f, 1.f - s_cc2 * s_cc2));
    if (s_ss1 < 1e-4f || s_ss2 < 1e-4f || d0 == 0.f) {
        *ista = 1;
        return 0;
    }
    *rr = d0 / (s_cc1 / s_ss1 + s_cc2 / s_ss2);
    *xt = X(i11) - c0 * *rr * s_cc2 / s_ss2;
    *yt = Y(i11) - s0 * *rr * s_cc2 / s_ss2;
    real e1, e2;
    pabst_(xt, yt, &X(ic), &Y(ic), &e1);
    pabst_(xt, yt, &X(i11), &Y(i11), &e2);
    real x1 = e1 - d1, x2 = e2 - d2;
    if (x1 > 0.01f) *ieck = (K(jj) % 100 <= 13) ? 2 : 3;
    if (x2 > 0.f && std::fmax(x1, x2) > 0.01f) *ieck = (K(mm) % 100 <= 13) ? 2 : 3;
    return 0;
}

}  // extern "C"
