// Curve-loop refinement of ZQ spline runs: splitting segments that turn too
// much, putting points at the x and y extremes of curves, and removing
// collinear points of straight parts.
#include "zqkern.h"

#include <cmath>

extern "C" {

// Works in place on parallel, one-based point arrays, where label 14 marks curve points and a
// closed contour stores its first point again at koend. Splitting and extreme insertion go through
// insert_, which can fail for lack of room, and splin4_ must then recompute the tangents before
// the next segment is examined. For extremes, krext_ finds the spot on a segment, replex_ moves or
// inserts a point there, and culoop1_ repeats both over the run. Straight-point removal stands
// apart and needs only coordinates and labels.
int culoop0_(integer *ianf, integer *iend, integer *koanf, integer *koend, shortint *ke, real *x,
             real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds, integer *zqtot,
             integer *zqmax)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y}, C{c}, S{s}, G{g};
    for (integer i = *ianf; i < *iend; ++i) {
        real c2 = C(i + 1), s2 = S(i + 1);
        // When the segment ends at a non-curve point, its end tangent comes from G instead of C
        // and S. The test i >= 2 keeps the index i - 1 at 1 or above.
        if (K(i + 1) != 14 && i >= 2) {
            c2 = G(i - 1);
            s2 = G(i);
        }
        real xh, yh, r1, xm1, ym1, r2, xm2, ym2;
        integer st;
        hilfp_(&X(i), &Y(i), &C(i), &S(i), &X(i + 1), &Y(i + 1), &c2, &s2, &xh, &yh, &r1, &xm1,
               &ym1, &r2, &xm2, &ym2, &st);
        if (st) continue;
        real a1 = std::atan2(S(i), C(i)), a2 = std::atan2(s2, c2), b1, b2, d;
        binkarg_(&a1, &b1);
        binkarg_(&a2, &b2);
        bdiffarg_(&b2, &b1, &d);
        // The limit is in radians, about 41 degrees, so a segment turning 0.9 is split and one
        // turning 0.5 stays whole.
        if (std::fabs(d) <= 0.71f) continue;
        integer one = 1, ist;
        shortint lab = 14;
        insert_(&i, &one, zqtot, zqmax, &xh, &yh, &lab, x, y, ke, &ist);
        if (ist) return 0;  // no room: the run keeps its points and bounds
        ++*iend;
        ++*koend;
        splin4_(ianf, iend, koanf, koend, ke, x, y, c, s, g, c0, s0, ds);
        // the walk goes on with the second half of the split segment (the
        // loop's increment moves to it)
    }
    return 0;
}

// Reports in ians which tangent components change sign along segment i: 1 for x, 2 for y, 3 for
// both. Tangents of (0.6, 0.8) and (-0.2, 0.98) give 1. A component that is exactly zero at an end
// does not count. When ians is 0, xex and yex are left unset.
int krext_(shortint *ke, real *x, real *y, real *c, real *s, real *c0, real *s0, real *ds,
           integer *i1, real *xex, real *yex, integer *ians)
{
    ZqA1<real> X{x}, Y{y}, C{c}, S{s}, C0{c0}, S0{s0};
    integer i = *i1;
    *ians = 0;
    if (C(i) * C(i + 1) < 0.f) *ians += 1;
    if (S(i) * S(i + 1) < 0.f) *ians += 2;
    if (*ians == 0) return 0;
    real xh, yh, r1, xm1, ym1, r2, xm2, ym2;
    integer st;
    hilfp_(&X(i), &Y(i), &C(i), &S(i), &X(i + 1), &Y(i + 1), &C(i + 1), &S(i + 1), &xh, &yh, &r1,
           &xm1, &ym1, &r2, &xm2, &ym2, &st);
    if (st) {
        *ians = 0;
        return 0;
    }
    // Only one point is returned, so when both components change (3) the y extreme is the one
    // given.
    if (*ians == 1) {
        // The x direction has not yet flipped between C and C0, so the extreme is taken from the
        // second circle; otherwise it is on the first. The point is the centre shifted by the
        // radius along one axis: centre x 100, radius 50 and a negative S0 give x = 50.
        if (C(i) * C0(i) > 0.f) {
            real sg = S0(i) < 0.f ? -1.f : 1.f;
            *xex = xm2 + sg * r2;
            *yex = ym2;
        } else {
            real sg = S(i) < 0.f ? -1.f : 1.f;
            *xex = xm1 + sg * r1;
            *yex = ym1;
        }
    } else {
        if (S(i) * S0(i) > 0.f) {
            real sg = C0(i) < 0.f ? -1.f : 1.f;
            *xex = xm2;
            *yex = ym2 - sg * r2;
        } else {
            real sg = C(i) < 0.f ? -1.f : 1.f;
            *xex = xm1;
            *yex = ym1 - sg * r1;
        }
    }
    return 0;
}

int replex_(shortint *ke, real *x, real *y, real *xext, real *yext, integer *i1, integer *zqmax,
            integer *zqtot, shortint *khead, integer *ianf, integer *iend, integer *icon,
            integer *koanf, integer *koend, real *tol, integer *ischal, integer *inumb)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y};
    integer i = *i1;
    real len, cs, ss;
    vekto_(&X(i), &Y(i), &X(i + 1), &Y(i + 1), &len, &cs, &ss);
    if (len == 0.f) return 0;
    real ex = *xext, ey = *yext;
    // A second point far along the chord's normal defines the perpendicular through the extreme;
    // its crossing with the chord is the foot.
    real qx = ex - 5000.f * ss, qy = ey + 5000.f * cs;
    real fx, fy;
    integer st;
    gsnit_(&X(i), &Y(i), &X(i + 1), &Y(i + 1), &ex, &ey, &qx, &qy, &fx, &fy, &st);
    if (st) return 0;
    real lf, cf, sf;
    vekto_(&X(i), &Y(i), &fx, &fy, &lf, &cf, &sf);
    // Position of the foot as a percentage of the chord length: a foot 30 units along a chord of
    // 120 gives 25.
    real dd = 100.f * lf / len;
    // Folds a tolerance above 50 to its mirror value, 70 becoming 30, and the caller's variable
    // changes too.
    if (*tol > 50.f) *tol = 100.f - *tol;
    real t = *tol;
    auto rx = [](real v) { return std::round(v); };
    bool sameRound = rx(ex) == rx(X(i)) || rx(ex) == rx(X(i + 1)) || rx(ey) == rx(Y(i)) ||
                     rx(ey) == rx(Y(i + 1));
    if (dd >= t && dd <= 100.f - t && sameRound) return 0;
    // Keeps the extreme from rounding to the same coordinate as an end point by placing it one
    // unit away: with X(i) = 100, 100.3 becomes 101 and 99.8 becomes 99.
    if (rx(ex) == rx(X(i))) ex = ex > X(i) ? X(i) + 1.f : X(i) - 1.f;
    if (rx(ex) == rx(X(i + 1))) ex = ex > X(i + 1) ? X(i + 1) + 1.f : X(i + 1) - 1.f;
    if (rx(ey) == rx(Y(i))) ey = ey > Y(i) ? Y(i) + 1.f : Y(i) - 1.f;
    if (rx(ey) == rx(Y(i + 1))) ey = ey > Y(i + 1) ? Y(i + 1) + 1.f : Y(i + 1) - 1.f;
    *xext = ex;
    *yext = ey;
    // In this mode only the adjusted extreme is handed back; no point is moved or inserted.
    if (*ischal == 1) return 0;
    auto curveAt = [&](integer p) {
        if (K(p) == 14) return true;
        // The contour's first point may carry label 12 although the curve closes there, so the
        // label of its repeat at koend decides.
        return p == *koanf && K(p) == 12 && K(*koend) == 14;
    };
    bool insert = false;
    if (dd < t) {
        if (curveAt(i)) {
            X(i) = ex;
            Y(i) = ey;
            // The first point and its repeat must move together, or the contour would no longer
            // close.
            if (i == *koanf) {
                X(*koend) = ex;
                Y(*koend) = ey;
            }
        } else if (dd < 5.f) {
            // A non-curve point is not moved. With tolerance 10, an extreme at 3 percent is
            // dropped, while one at 7 percent is inserted.
            return 0;
        } else {
            insert = true;
        }
    } else if (dd > 100.f - t) {
        if (K(i + 1) == 14) {
            X(i + 1) = ex;
            Y(i + 1) = ey;
            if (i + 1 == *koend) {
                X(*koanf) = ex;
                Y(*koanf) = ey;
            }
        } else if (dd > 95.f) {
            return 0;
        } else {
            insert = true;
        }
    } else {
        insert = true;
    }
    if (insert) {
        integer one = 1, ist;
        shortint lab = 14;
        insert_(&i, &one, zqtot, zqmax, &ex, &ey, &lab, x, y, ke, &ist);
        if (ist) return 0;  // no room: nothing changes
        ++*iend;
        // The contour table must be updated first, because the new koanf and koend are then read
        // from it.
        khupd4_(ke, zqtot, khead);
        integer idr, il, a, e, s2;
        zq4poi_(khead, icon, &idr, &il, &a, &e, &s2);
        if (s2 == 0) {
            *koanf = a;
            *koend = e;
        }
    }
    return 0;
}

int culoop1_(integer *ianf, integer *iend, integer *koanf, integer *koend, shortint *ke, real *x,
             real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds, integer *icon,
             shortint *khead, integer *zqtot, integer *zqmax, real *tol, integer *ischal,
             integer *inumb)
{
    ZqA1<real> X{x}, Y{y}, C{c};
    if (*iend - *ianf == 2 && X(*iend) == X(*ianf) && Y(*iend) == Y(*ianf)) return 0;
    if (*ianf == *koanf && *iend == *koend) {
        real xa, ya, xb, yb;
        integer ia, ib, first = *ianf, last = *iend - 1;
        krext_(ke, x, y, c, s, c0, s0, ds, &last, &xb, &yb, &ib);
        krext_(ke, x, y, c, s, c0, s0, ds, &first, &xa, &ya, &ia);
        if (ia && ib) {
            real zero = 0.f;
            // The last segment goes first, since an insertion in the first segment would shift its
            // index. Tolerance 0 rules out the near-start case.
            replex_(ke, x, y, &xb, &yb, &last, zqmax, zqtot, khead, ianf, iend, icon, koanf, koend,
                    &zero, ischal, inumb);
            replex_(ke, x, y, &xa, &ya, &first, zqmax, zqtot, khead, ianf, iend, icon, koanf,
                    koend, &zero, ischal, inumb);
            splin4_(ianf, iend, koanf, koend, ke, x, y, c, s, g, c0, s0, ds);
        }
    }
    // Moving or adding points changes the tangents and can create new extremes, hence the
    // repetition, capped at ten passes.
    for (int pass = 1; pass <= 10; ++pass) {
        for (integer i = *ianf; i < *iend; ++i) {
            real xe, ye;
            integer ians;
            krext_(ke, x, y, c, s, c0, s0, ds, &i, &xe, &ye, &ians);
            if (!ians) continue;
            integer before = *iend;
            replex_(ke, x, y, &xe, &ye, &i, zqmax, zqtot, khead, ianf, iend, icon, koanf, koend,
                    tol, ischal, inumb);
            splin4_(ianf, iend, koanf, koend, ke, x, y, c, s, g, c0, s0, ds);
            if (*iend > before) ++i;  // the inserted extreme starts no new extreme
        }
        if (*ischal == 1) break;
        bool again = false;
        for (integer i = *ianf + 1; i <= *iend - 1 && !again; ++i) {
            real dx0 = X(i) - X(i - 1), dx1 = X(i + 1) - X(i);
            real dy0 = Y(i) - Y(i - 1), dy1 = Y(i + 1) - Y(i);
            real ac = std::fabs(C(i));
            // Another pass is needed if x or y reverses at a point whose tangent is more than
            // about 2.6 degrees away from both axes.
            if ((dx0 * dx1 < 0.f || dy0 * dy1 < 0.f) && ac > 0.044709742f && ac < 0.999f)
                again = true;
        }
        if (!again) break;
    }
    return 0;
}

int fluger_(integer *zqtot, integer *koanf, integer *koend, shortint *k, real *x, real *y)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    integer m = *koanf + 1;
    // At least four stored points, closing repeat included, are needed for a removal, so three
    // always remain.
    while (m <= *koend && *koend - *koanf >= 3) {
        // The point at koend equals the one at koanf, so its successor is koanf + 1.
        integer prev = m - 1, next = (m == *koend) ? *koanf + 1 : m + 1;
        shortint lp = (prev == *koanf) ? K(*koend) : K(prev);
        if (lp == 14 || K(m) == 14 || K(next) == 14) {
            ++m;
            continue;
        }
        real ax = X(m) - X(prev), ay = Y(m) - Y(prev), bx = X(next) - X(m), by = Y(next) - Y(m);
        real v = ax * by - ay * bx;
        real la = std::sqrt(ax * ax + ay * ay), lb = std::sqrt(bx * bx + by * by);
        // After both divisions v is the sine of the turn, and 0.01 is about 0.6 degrees. A zero
        // length skips its division and leaves v at 0, so a repeated point counts as collinear.
        if (la != 0.f) v /= la;
        if (lb != 0.f) v /= lb;
        if (std::fabs(v) > 0.01f) {
            ++m;
            continue;
        }
        bool wasEnd = (m == *koend);
        // Shifts everything up to zqtot, including points after this contour. m stays put, so the
        // point that moved into its place is tested next.
        for (integer j = m; j < *zqtot; ++j) {
            K(j) = K(j + 1);
            X(j) = X(j + 1);
            Y(j) = Y(j + 1);
        }
        --*koend;
        --*zqtot;
        // The closing point itself was removed, so the start takes over the coordinates of the new
        // last point.
        if (wasEnd) {
            X(*koanf) = X(*koend);
            Y(*koanf) = Y(*koend);
        }
    }
    return 0;
}

}  // extern "C"
