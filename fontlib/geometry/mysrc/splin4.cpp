// Spline tangents of a run of ZQ points, chord classification, the two-arc
// construction between two points with tangents, and the point-line distance.
#include "zqkern.h"

#include <cmath>

extern "C" {

// Computes tangents for runs of ZQ points and pairs of arcs from such tangents. splin4_ gets chord
// directions and lengths from vekto4_, solves a tridiagonal system for an open run or hands a
// smooth closed one to spcycl_, then passes the arrays to kotta4_. C, S and G also carry data
// between runs: an end labelled 14 can read a tangent already stored there, so it must have been
// set before the call. hilfp_ classifies the chord against both end tangents through drazq4_
// before it derives any radius.
int drazq4_(real *cs, real *ss, real *ci1, real *si1, real *ci, real *si, real *sa1, real *sa2,
            real *ca1, real *ca2, integer *idreh)
{
    *idreh = zqdrazq4(*cs, *ss, *ci1, *si1, *ci, *si, *sa1, *sa2, *ca1, *ca2);
    return 0;
}

// The arcs join where their common tangent is parallel to the chord, which fixes the split of dist
// into a and b. With dist 2, turn 1, both sines 1 and both cosines 0, q is 2, a and b are 1 and
// both radii are 1: a half circle. Radii carry the sign of turn. When ista is 1, no radius, centre
// or junction has been written.
int hilfp_(real *x1, real *y1, real *c1, real *s1, real *x2, real *y2, real *c2, real *s2,
           real *xh, real *yh, real *r1, real *xm1, real *ym1, real *r2, real *xm2, real *ym2,
           integer *ista)
{
    *ista = 0;
    real dist, cs, ss;
    vekto_(x1, y1, x2, y2, &dist, &cs, &ss);
    real sa1, sa2, ca1 = 0.f, ca2 = 0.f;
    integer turn;
    drazq4_(&cs, &ss, c1, s1, c2, s2, &sa1, &sa2, &ca1, &ca2, &turn);
    if (turn == 0) {
        *ista = 1;
        return 0;
    }
    real q = sa1 * (1.f - ca2) + sa2 * (1.f - ca1);
    if (q == 0.f) {
        *ista = 1;
        return 0;
    }
    real b = dist * sa2 * (1.f - ca1) / q;
    if (b == 0.f) {
        *ista = 1;
        return 0;
    }
    real a = dist - b;
    if (a == 0.f) {
        *ista = 1;
        return 0;
    }
    real rr1 = (real)turn * a / sa1, rr2 = (real)turn * b / sa2;
    if (!std::isfinite(rr1) || !std::isfinite(rr2)) {
        *ista = 1;
        return 0;
    }
    *r1 = rr1;
    *r2 = rr2;
    *xm1 = *x1 - rr1 * *s1;
    *ym1 = *y1 + rr1 * *c1;
    *xm2 = *x2 - rr2 * *s2;
    *ym2 = *y2 + rr2 * *c2;
    *xh = *xm1 + rr1 * ss;
    *yh = *ym1 - rr1 * cs;
    return 0;
}

// The distance is signed, positive when point 1 lies left of the direction from 2 to 3. With 2 at
// (0,0) and 3 at (1,0), point (0,2) gives 2 and (0,-2) gives -2.
int absta_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *ab, real *cf,
           real *sf)
{
    real d;
    vekto_(x2, y2, x3, y3, &d, cf, sf);
    *ab = *cf * (*y1 - *y2) - *sf * (*x1 - *x2);
    return 0;
}

int splin4_(integer *ianf, integer *iend, integer *koanf, integer *koend, shortint *ke, real *x,
            real *y, real *c__, real *s, real *g, real *c0, real *s0, real *ds)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y}, C{c__}, S{s}, G{g}, C0{c0}, S0{s0}, DS{ds};
    integer a = *ianf, b = *iend;
    if (b <= a) return 0;
    if (K(b) == 14 && K(a) == 12 && X(a) == X(b) && Y(a) == Y(b)) {
        spcycl_(ianf, iend, x, y, c__, s, g, ds);
    } else {
        vekto4_(ianf, iend, koanf, koend, ke, x, y, c0, s0, ds);
        // Weights are reciprocal chord lengths, so the nearer neighbour counts more: lengths 10
        // and 20 give 0.1 and 0.05, hence the row 0.1, 0.3, 0.05. Lengths up to 0.1 get weight 1,
        // which also avoids a division by zero.
        auto h = [&](integer k) { return DS(k) > 0.1f ? 1.f / DS(k) : 1.f; };
        // Row k: A t(k-1) + B t(k) + Cc t(k+1) = R.  Forward elimination keeps
        // the factor in G and the reduced right-hand side in C, S.
        bool fixa = false, fixb = false;
        real fax = 0.f, fay = 0.f, fbx = 0.f, fby = 0.f;
        // Label 15 ties the tangent to the chord just outside the run: the one arriving at a here,
        // the one leaving b further down.
        if (K(a) == 15 && a > 1 && *koanf < a) {
            fixa = true;
            fax = C0(a - 1);
            fay = S0(a - 1);
        } else if (K(a) == 14) {
            fixa = true;
            fax = C(a);
            fay = S(a);
        }
        if (K(b) == 15) {
            fixb = true;
            fbx = C0(b);
            fby = S0(b);
        } else if (K(b) == 14 && b != *koend && K(b + 1) > 12) {
            fixb = true;
            fbx = C(b);
            fby = S(b);
        }
        // first row
        if (fixa) {
            G(a) = 0.f;
            C(a) = fax;
            S(a) = fay;
        } else {
            // Free end: 2 t(a) + t(a+1) = 3 C0(a), already divided by 2.
            G(a) = 0.5f;
            C(a) = 1.5f * C0(a);
            S(a) = 1.5f * S0(a);
        }
        for (integer k = a + 1; k <= b; ++k) {
            real A, B, Cc, Rx, Ry;
            if (k < b) {
                real h1 = h(k - 1), h2 = h(k);
                A = h1;
                B = 2.f * (h1 + h2);
                Cc = h2;
                Rx = 3.f * (h1 * C0(k - 1) + h2 * C0(k));
                Ry = 3.f * (h1 * S0(k - 1) + h2 * S0(k));
            } else if (fixb) {
                A = 0.f;
                B = 1.f;
                Cc = 0.f;
                Rx = fbx;
                Ry = fby;
            } else {
                A = 1.f;
                B = 2.f;
                Cc = 0.f;
                Rx = 3.f * C0(k - 1);
                Ry = 3.f * S0(k - 1);
            }
            real piv = B - A * G(k - 1);
            if (piv == 0.f) piv = 1.f;  // cannot happen for these diagonally dominant rows
            G(k) = Cc / piv;
            C(k) = (Rx - A * C(k - 1)) / piv;
            S(k) = (Ry - A * S(k - 1)) / piv;
        }
        // Back substitution with the unnormalised neighbour.
        real tx = C(b), ty = S(b);
        if (!fixb) {
            real l = std::sqrt(tx * tx + ty * ty);
            if (l > 0.f) {
                C(b) = tx / l;
                S(b) = ty / l;
            }
        }
        for (integer k = b - 1; k >= a; --k) {
            if (k == a && fixa) {
                C(a) = fax;
                S(a) = fay;
                break;
            }
            real ux = C(k) - G(k) * tx, uy = S(k) - G(k) * ty;
            tx = ux;
            ty = uy;
            real l = std::sqrt(ux * ux + uy * uy);
            if (l > 0.f) {
                C(k) = ux / l;
                S(k) = uy / l;
            } else {
                C(k) = 0.f;
                S(k) = 0.f;
            }
        }
        // A corner has two tangents. A later run that starts at b writes its own into C(b), S(b),
        // so the arriving one is kept in G, where getkrc and fzqenv look for it.
        if (K(b) == 13) {
            G(b - 2) = C(b);
            G(b - 1) = S(b);
        }
    }
    integer m = a, n = b;
    kotta4_(&m, &n, ke, x, y, c__, s, g, c0, s0, ds);
    // spcycl_ is not given C0 and S0, so for a closed run this is the vekto4_ call that supplies
    // the chord directions.
    vekto4_(ianf, iend, koanf, koend, ke, x, y, c0, s0, ds);
    if (K(b) == 13 && (b == *koend || K(b + 1) <= 12) && X(b) == X(a) && Y(b) == Y(a)) {
        C(b) = C(*koanf);
        S(b) = S(*koanf);
    }
    return 0;
}

}  // extern "C"
