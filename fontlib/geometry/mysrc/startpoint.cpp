// Start-point correction of one contour pair of two BE masters: both
// outlines are converted to ZQ work copies, the start pair of their element
// lists is found, and both BE contours are rotated to start at its points;
// without a reliable pair both start at their highest on-curve points, the
// second moved to a neighbouring anchor when that fits the first's
// direction better.
#include "elcom.h"

#include <cmath>

namespace {

integer ncont(const shortint *khead) { return ((integer)khead[0] * 2048 + khead[1] - 2) / 6; }

// Previous and next point of a closed contour a..e (e the closing copy).
integer prevpt(integer i, integer a, integer e) { return i <= a ? e - 1 : i - 1; }
integer nextpt(integer i, integer a, integer e) { return i + 1 > e ? a + 1 : i + 1; }

// Direction at parameter 0 of the section starting at point i: towards
// the next point, or the one after it when the next is a handle on i;
// read within the contour only.
real dir0(shortint *k, real *x, real *y, integer i, integer a, integer e)
{
    integer j = nextpt(i, a, e);
    if (x[j - 1] == x[i - 1] && y[j - 1] == y[i - 1] && k[j - 1] == 14) j = nextpt(j, a, e);
    return std::atan2(y[j - 1] - y[i - 1], x[j - 1] - x[i - 1]);
}

real adiff(real a, real b)
{
    real d;
    bdiffarg_(&a, &b, &d);
    return std::fabs(d);
}

// Rotates the closed BE contour a..e to start at point s (a..e-1).
void rotateto(shortint *k, real *x, real *y, integer a, integer e, integer s)
{
    if (s < a || s >= e || k[s - 1] == 12) return;
    rotcont_(&a, &e, &s, k, x, y);
}

// The first point of a..e-1 at (px, py), 0 when none.
integer findpoint(real *x, real *y, integer a, integer e, real px, real py)
{
    for (integer i = a; i <= e - 1; ++i)
        if (x[i - 1] == px && y[i - 1] == py) return i;
    return 0;
}

}  // namespace

extern "C" {

int startpoint_(integer *icontour, shortint *kbe1, real *xbe1, real *ybe1, shortint *kheadbe1,
                integer *lkheadbe1, shortint *kbe2, real *xbe2, real *ybe2, shortint *kheadbe2,
                integer *lkheadbe2, shortint *kzq1, real *xzq1, real *yzq1, integer *lkxyzq1,
                shortint *kheadzq1, integer *lkheadzq1, real *c, real *s, real *g, real *c0,
                real *s0, real *ds, shortint *kzq2, real *xzq2, real *yzq2, integer *lkxyzq2,
                shortint *kheadzq2, integer *lkheadzq2, real *cc, real *ss, real *gg, real *cc0,
                real *ss0, real *dss, integer *use_highpoint, integer *ista)
{
    (void)lkheadbe1;
    (void)lkheadbe2;
    *ista = 0;
    *use_highpoint = 0;
    if (ncont(kheadbe1) != ncont(kheadbe2)) {
        *ista = 1;
        return 0;
    }
    // ZQ work copies; a copy that does not fit counts as a failed list
    real one = 1.f;
    integer n1 = 0, n2 = 0, st;
    betozq_(kheadbe1, &one, kbe1, xbe1, ybe1, kzq1, xzq1, yzq1, lkxyzq1, &n1, &st);
    if (st == 0) fkhzq_(kzq1, xzq1, yzq1, &n1, kheadzq1, lkheadzq1, &st);
    if (st != 0) {
        *ista = 3;
        return 0;
    }
    betozq_(kheadbe2, &one, kbe2, xbe2, ybe2, kzq2, xzq2, yzq2, lkxyzq2, &n2, &st);
    if (st == 0) fkhzq_(kzq2, xzq2, yzq2, &n2, kheadzq2, lkheadzq2, &st);
    if (st != 0) {
        *ista = 5;
        return 0;
    }
    integer dr, lg, ba1, be1, ba2, be2, za1, ze1, za2, ze2, s1, s2, s3, s4;
    zq4poi_(kheadbe1, icontour, &dr, &lg, &ba1, &be1, &s1);
    zq4poi_(kheadbe2, icontour, &dr, &lg, &ba2, &be2, &s2);
    zq4poi_(kheadzq1, icontour, &dr, &lg, &za1, &ze1, &s3);
    zq4poi_(kheadzq2, icontour, &dr, &lg, &za2, &ze2, &s4);
    if (s1 || s2 || s3 || s4) {
        *ista = 2;
        return 0;
    }
    wankko_(&za1, &ze1, kzq1, xzq1, yzq1, c, s, g, c0, s0, ds);
    wankko_(&za2, &ze2, kzq2, xzq2, yzq2, cc, ss, gg, cc0, ss0, dss);
    clrelc_();
    integer ipa1 = 1, ipe1 = 1, ipa2, ipe2, z = 0;
    real elr1, elr2;
    elemer_(&za1, &ze1, kzq1, xzq1, yzq1, c, s, g, c0, s0, ds, &ipa1, &ipe1, &st);
    if (st != 0) {
        *ista = 3;
        return 0;
    }
    lage_(&za1, &ze1, xzq1, yzq1, &ipa1, &ipe1, &z, &z, &elr1);
    ipa2 = ipe1 + 1;
    ipe2 = ipa2;
    elemer_(&za2, &ze2, kzq2, xzq2, yzq2, cc, ss, gg, cc0, ss0, dss, &ipa2, &ipe2, &st);
    if (st != 0) {
        *ista = 5;
        return 0;
    }
    z = 0;
    lage_(&za2, &ze2, xzq2, yzq2, &ipa2, &ipe2, &z, &z, &elr2);
    lisine_(icontour, &ipa1, &ipe1, &ipa2, &ipe2);
    integer only, iel1, iel2;
    onlycurves_(icontour, &ipa1, &ipe1, &ipa2, &ipe2, &only);
    stp1new_(&iel1, &iel2, &ipa1, &ipe1, &ipa2, &ipe2, &elr1, &elr2, xzq1, yzq1, xzq2, yzq2);
    if (only == 1 || iel1 == 0 || iel2 == 0) *use_highpoint = 1;
    if (*use_highpoint == 0) {
        integer p1 = elcom1_.ka[iel1 - 1], p2 = elcom1_.ka[iel2 - 1];
        integer f1 = findpoint(xbe1, ybe1, ba1, be1, xzq1[p1 - 1], yzq1[p1 - 1]);
        if (f1 == 0) *use_highpoint = 1;
        else rotateto(kbe1, xbe1, ybe1, ba1, be1, f1);
        integer f2 = findpoint(xbe2, ybe2, ba2, be2, xzq2[p2 - 1], yzq2[p2 - 1]);
        if (f2 == 0) *use_highpoint = 1;
        else rotateto(kbe2, xbe2, ybe2, ba2, be2, f2);
    }
    if (*use_highpoint == 1) {
        integer h1, h2;
        highpoint_(kbe1, xbe1, ybe1, &ba1, &be1, &h1);
        highpoint_(kbe2, xbe2, ybe2, &ba2, &be2, &h2);
        if (h1 < 1 || h2 < 1) return 0;
        real ref = dir0(kbe1, xbe1, ybe1, h1, ba1, be1);
        rotateto(kbe1, xbe1, ybe1, ba1, be1, h1);
        integer pm = h2, pp = h2;
        for (integer step = 0; step < 3; ++step) {
            pm = prevpt(pm, ba2, be2);
            if (kbe2[pm - 1] != 14) break;
        }
        for (integer step = 0; step < 3; ++step) {
            pp = nextpt(pp, ba2, be2);
            if (kbe2[pp - 1] != 14) break;
        }
        if (pp == be2) pp = ba2;  // the closing copy stands for the start
        real dm = adiff(dir0(kbe2, xbe2, ybe2, pm, ba2, be2), ref);
        real d = adiff(dir0(kbe2, xbe2, ybe2, h2, ba2, be2), ref);
        real dp = adiff(dir0(kbe2, xbe2, ybe2, pp, ba2, be2), ref);
        integer to = h2;
        if (d > 0.5759416666666667f) {
            if (d > dm && dp > dm) to = pm;
            else if (d > dp && dm > dp) to = pp;
        }
        rotateto(kbe2, xbe2, ybe2, ba2, be2, to);
    }
    return 0;
}

}  // extern "C"
