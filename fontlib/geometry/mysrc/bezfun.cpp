// Cubic Bezier segment math: point, direction and turning of a segment, the
// parameter of a given direction, inflection, the bend at an anchor, cleaning
// a degenerate segment and drawing a circular arc as one cubic.
#include "zqkern.h"

#include <algorithm>
#include <cmath>

extern "C" {

int bdiffarg_(real *alpha2, real *alpha1, real *dphi)
{
    double b1 = *alpha1, b2 = *alpha2;
    if (std::fabs(b2 - b1) > 3.1415926) {
        if (b1 < 0.) b1 += 6.28318;
        if (b2 < 0.) b2 += 6.28318;
    }
    double d = b2 - b1;
    if (d + 3.1415926 < 0.)
        d += 6.28318;
    else if (d - 3.1415926 > 0.)
        d -= 6.28318;
    *dphi = (real)d;
    return 0;
}

int bezfun_(real *x, real *y, integer *n, real *t, real *xt, real *yt)
{
    zqbezfun(x, y, *n, *t, *xt, *yt);
    return 0;
}

}  // extern "C"


extern "C" {

int bezdir_(real *x, real *y, integer *n, real *t, real *phi)
{
    *phi = zqbezangle(x, y, *n, *t);
    return 0;
}

int bezdif_(real *x, real *y, integer *n, real *dphi)
{
    integer i = *n;
    *dphi = 0.f;
    if (bezTurnIsZero(x, y, i)) return 0;
    real phi0 = zqbezangle(x, y, i, 0.f), phi1;
    real sum = 0.f;
    for (int k = 1; k <= 100; ++k) {
        phi1 = zqbezangle(x, y, i, (real)k / 100.f);
        sum += zqbdiff(phi1, phi0);
        phi0 = phi1;
    }
    *dphi = sum;
    return 0;
}

int bezpar_(real *x, real *y, integer *n, real *t, real *tanf, real *tend, real *dphi,
            real *phi)
{
    const real eps = 0.005f;
    real sign = *dphi < 0.f ? -1.f : 1.f;
    real t0 = *tanf, t1 = *tend;
    // A direction clearly nearer the wanted one than eps, or clearly
    // farther and within a quarter turn of it on a known side, decides a
    // step without its angle: with the wanted angle within 5.5 of zero the
    // difference of the two angles (bdiff_) is the angle between them to
    // within 1.6e-6 for an angle below 0.1 (see bezparNear), well inside the
    // margin of 1e-5 on either side of eps, and of its sign for any angle up
    // to a quarter turn.
    // Other directions take the angle as before.
    const real want = *phi;
    const bool quick = std::fabs(want) <= 5.5f;
    double cw = 0., sw = 0.;
    if (quick) zqSinCos((double)want, cw, sw);
    const double tlo = std::tan((double)eps - 1e-5), thi = std::tan((double)eps + 1e-5);
    for (int step = 1;; ++step) {
        real tm = (t0 + t1) / 2.f;
        *t = tm;
        if (step > 1000) return 0;
        integer side = 0;  // 1 near enough, 2 left of the wanted direction, 3 right of it
        if (quick) {
            real dx, dy;
            zqbezderiv(x, y, *n, tm, dx, dy);
            if (std::isfinite(dx) && std::isfinite(dy)) {
                const double dot = dx * cw + dy * sw, cross = dy * cw - dx * sw;
                if (dot > 0.) {
                    if (std::fabs(cross) <= dot * tlo) side = 1;
                    else if (std::fabs(cross) >= dot * thi) side = cross > 0. ? 2 : 3;
                }
            }
        }
        real diff;
        if (side == 1) return 0;
        if (side != 0) {
            diff = side == 2 ? 1.f : -1.f;  // only its sign is read below
        } else {
            real pht = zqbezangle(x, y, *n, tm);
            diff = bdiff_(&pht, phi);
            if (std::fabs(diff) < eps) return 0;
        }
        if (diff * sign < 0.f)
            t0 = tm;
        else
            t1 = tm;
    }
}

}  // extern "C"

bool bezTurnIsZero(const real *x, const real *y, integer n)
{
    ZqA1<const real> X{x}, Y{y};
    real sx = X(n + 1) - X(n), sy = Y(n + 1) - Y(n);
    if (sx == 0.f && sy == 0.f) {
        sx = X(n + 2) - X(n);
        sy = Y(n + 2) - Y(n);
    }
    real ex = X(n + 3) - X(n + 2), ey = Y(n + 3) - Y(n + 2);
    if (ex == 0.f && ey == 0.f) {
        ex = X(n + 3) - X(n + 1);
        ey = Y(n + 3) - Y(n + 1);
    }
    return (sx == 0.f && sy == 0.f) || (ex == 0.f && ey == 0.f);
}

// True when the sum bezdif_ forms for cubic n lies within bezTurnMargin of
// *e, the difference of its end directions phi0 and phi1 (bdiff_ of the
// directions bezdir_ gives at 0 and 1).  That holds when the derivative's
// control vectors (the nonzero differences of consecutive points) lie
// within 60 degrees of their mean direction and the derivative is long
// enough at every sampled parameter (t = k / 100) that its rounding
// (bezdir_'s sum of four products, below 1.1e-5 of the largest coordinate
// in each component, taken as 3e-5) turns it by less than 20 degrees: the
// derivative is a positive combination of its control vectors, so its
// component along the mean direction is at least 0.0198 * 3 of the
// smallest of theirs at those parameters (taken as 0.05).  False asks for
// the sum itself.
bool bezTurnNear(const real *x, const real *y, integer n, const real *phi0, const real *phi1, real *e)
{
    if (bezTurnIsZero(x, y, n)) return false;
    ZqA1<const real> X{x}, Y{y};
    double px[4], py[4], big = 0.;
    for (int i = 0; i < 4; ++i) {
        px[i] = X(n + i);
        py[i] = Y(n + i);
        if (!std::isfinite(px[i]) || !std::isfinite(py[i])) return false;
        big = std::max(big, std::max(std::fabs(px[i]), std::fabs(py[i])));
    }
    if (big > 1e6) return false;
    double dx[3], dy[3], len[3], ux = 0., uy = 0.;
    for (int i = 0; i < 3; ++i) {
        dx[i] = px[i + 1] - px[i];
        dy[i] = py[i + 1] - py[i];
        len[i] = std::sqrt(dx[i] * dx[i] + dy[i] * dy[i]);
        if (len[i] > 0.) {
            ux += dx[i] / len[i];
            uy += dy[i] / len[i];
        }
    }
    const double ul = std::sqrt(ux * ux + uy * uy);
    if (!(ul > 1e-3)) return false;
    ux /= ul;
    uy /= ul;
    double least = -1.;
    for (int i = 0; i < 3; ++i) {
        if (!(len[i] > 0.)) continue;
        const double along = dx[i] * ux + dy[i] * uy;
        if (!(along >= 0.5 * len[i])) return false;
        if (least < 0. || along < least) least = along;
    }
    if (!(least > 0.)) return false;
    const double err = 3e-5 * big * std::sqrt(2.);
    if (!(err <= 0.34 * 0.05 * least)) return false;
    const real p0 = phi0 ? *phi0 : zqbezangle(x, y, n, 0.f), p1 = phi1 ? *phi1 : zqbezangle(x, y, n, 1.f);
    *e = zqbdiff(p1, p0);
    return std::isfinite(*e);
}

// The steps of bezpar_ decided from the direction's cross and dot product
// with the middle of the wanted range: a direction whose angle to every
// wanted direction in the range is below eps less a margin ends the search
// there (bezpar_'s quick test or its angle below eps), one whose angle to
// every one is above eps and a margin and short of a half turn by a margin
// moves the search to its side.  Any other step is undecided.
//
// The margin of 1e-5 covers what bezpar_'s angle, bdiff_ of atan2f's
// direction and the wanted one, can differ from the true angle between the
// two.  For an angle below 0.1 and a wanted direction within 5.5 of zero
// (atan2f's within pi), the two either lie within 0.1 of each other or a
// whole turn apart, and then the negative one is the one bdiff_ adds its
// pi2 to (the other lies beyond 0.68 on its side), so the difference it
// forms is the angle itself and bink_'s 2 pi is not added.  What is left is
// atan2f's error (within a few units in the last place, below 1e-6), pi2's
// offset from 2 pi (3e-7) and the rounding of the sum with pi2 (2.4e-7):
// below 1.6e-6.  Larger angles only give their sign, which errors of some
// 1e-5 (bink_'s 2 pi too) cannot change beyond eps.
bool bezparNear(const real *x, const real *y, integer n, real tanf, real tend, bool negative,
                real wlo, real whi, real *t)
{
    const double eps = 0.005, margin = 1e-5;
    if (!(std::fabs(wlo) <= 5.5f && std::fabs(whi) <= 5.5f && wlo <= whi)) return false;
    const double mid = 0.5 * ((double)wlo + (double)whi), half = 0.5 * ((double)whi - (double)wlo) + 1e-12;
    if (!(eps - margin - half > 0.)) return false;
    double cw, sw;
    zqSinCos(mid, cw, sw);
    // tangents of the small limits, each on its safe side: a <= tan a <= a + a^3 / 2
    // for 0 <= a <= 0.1
    const double ain = eps - margin - half, aout = eps + margin + half, aback = 1e-3 + half;
    if (!(aout <= 0.1 && aback <= 0.1)) return false;
    const double tin = ain, tout = aout + aout * aout * aout / 2., tback = aback + aback * aback * aback / 2.;
    const real sign = negative ? -1.f : 1.f;
    real t0 = tanf, t1 = tend;
    // the cubic's points, apart from what *t is written to
    real cx[4], cy[4];
    std::copy(x + n - 1, x + n + 3, cx);
    std::copy(y + n - 1, y + n + 3, cy);
    for (int step = 1;; ++step) {
        const real tm = (t0 + t1) / 2.f;
        *t = tm;
        if (step > 1000) return true;
        real dx, dy;
        zqbezderiv(cx, cy, 1, tm, dx, dy);
        if (!std::isfinite(dx) || !std::isfinite(dy) || (dx == 0.f && dy == 0.f)) return false;
        const double dot = dx * cw + dy * sw, cross = dy * cw - dx * sw;
        if (dot > 0. && std::fabs(cross) < dot * tin) return true;
        if (dot > 0. && std::fabs(cross) <= dot * tout) return false;
        if (dot < 0. && std::fabs(cross) <= -dot * tback) return false;
        const real diff = cross > 0. ? 1.f : -1.f;
        if (diff * sign < 0.f)
            t0 = tm;
        else
            t1 = tm;
    }
}

extern "C" {

int sinflex_(real *x, real *y, integer *i, integer *ifl, real *t)
{
    ZqA1<real> X{x}, Y{y};
    integer p = *i;
    *ifl = 0;
    *t = 0.f;
    real a1 = X(p + 1) - X(p), a2 = X(p) - 2.f * X(p + 1) + X(p + 2),
         a3 = -X(p) + 3.f * X(p + 1) - 3.f * X(p + 2) + X(p + 3);
    real b1 = Y(p + 1) - Y(p), b2 = Y(p) - 2.f * Y(p + 1) + Y(p + 2),
         b3 = -Y(p) + 3.f * Y(p + 1) - 3.f * Y(p + 2) + Y(p + 3);
    real rnen = a2 * b3 - a3 * b2;
    real r;
    if (rnen == 0.f) {
        // No square term (a symmetric S, one coordinate linear in t): the
        // one root of the linear equation, none when that vanishes too.
        const real lin = a1 * b3 - a3 * b1;
        if (lin == 0.f) return 0;
        r = -(a1 * b2 - a2 * b1) / lin;
        if (!(r > 0.f && r < 1.f) || r < 0.1f || r > 0.9f) return 0;
        *t = r;
        *ifl = 1;
        return 0;
    }
    real a = (a1 * b3 - a3 * b1) * 0.5f / rnen, b = (a1 * b2 - a2 * b1) / rnen;
    real w = a * a - b;
    if (!(w >= 0.f) || !std::isfinite(w)) return 0;
    real sw = std::sqrt(w);
    real t1 = sw - a, t2 = -a - sw;
    bool in1 = t1 > 0.f && t1 < 1.f, in2 = t2 > 0.f && t2 < 1.f;
    if (in1 && in2)
        r = t1 < t2 ? t1 : t2;
    else if (in1)
        r = t1;
    else if (in2)
        r = t2;
    else
        return 0;
    if (r < 0.1f || r > 0.9f) return 0;
    *t = r;
    *ifl = 1;
    return 0;
}

int bewink_(shortint *k, real *x, real *y, integer *i, integer *j, real *dphi)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    integer ii = *i, jj = *j;
    real d1x = X(ii) - X(ii - 1), d1y = Y(ii) - Y(ii - 1);
    if (d1x == 0.f && d1y == 0.f && ii - 2 >= 1 && K(ii - 1) == 14 && K(ii - 2) == 14) {
        d1x = X(ii) - X(ii - 2);
        d1y = Y(ii) - Y(ii - 2);
    }
    real d2x = X(jj + 1) - X(jj), d2y = Y(jj + 1) - Y(jj);
    if (d2x == 0.f && d2y == 0.f && K(jj + 1) == 14 && K(jj + 2) == 14) {
        d2x = X(jj + 2) - X(jj);
        d2y = Y(jj + 2) - Y(jj);
    }
    if ((d1x == 0.f && d1y == 0.f) || (d2x == 0.f && d2y == 0.f)) {
        *dphi = 3.1415925f;
        return 0;
    }
    real dot = d1x * d2x + d1y * d2y, cross = d1x * d2y - d1y * d2x;
    *dphi = std::fabs(std::atan2(cross, dot));
    return 0;
}

int kbe_(integer *n, real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *x4,
         real *y4)
{
    if (std::fabs(*x2 - *x1) <= 1.f && std::fabs(*y2 - *y1) <= 1.f) {
        *x2 = *x1;
        *y2 = *y1;
    }
    if (std::fabs(*x4 - *x3) <= 1.f && std::fabs(*y4 - *y3) <= 1.f) {
        *x3 = *x4;
        *y3 = *y4;
    }
    real cx = *x4 - *x1, cy = *y4 - *y1;
    if (cx == 0.f && cy == 0.f) return 0;
    auto cross = [&](real vx, real vy) { return cx * vy - cy * vx; };
    auto dot = [&](real vx, real vy) { return cx * vx + cy * vy; };
    if (cross(*x2 - *x1, *y2 - *y1) != 0.f || cross(*x3 - *x1, *y3 - *y1) != 0.f) return 0;
    if (dot(*x2 - *x1, *y2 - *y1) > 0.f && dot(*x3 - *x1, *y3 - *y1) > 0.f &&
        dot(*x3 - *x2, *y3 - *y2) > 0.f && dot(*x4 - *x2, *y4 - *y2) > 0.f &&
        dot(*x4 - *x3, *y4 - *y3) > 0.f)
        return 0;
    real ox = *x1, oy = *y1;
    *x2 = ox + cx * 0.33333334f;
    *y2 = oy + cy * 0.33333334f;
    *x3 = ox + cx * 0.6666667f;
    *y3 = oy + cy * 0.6666667f;
    return 0;
}

int bearcc_(real *x0, real *y0, real *x3, real *y3, real *sanf, real *send, real *canf,
            real *cend, real *xc, real *yc, real *rad, real *px1, real *py1, real *px2,
            real *py2, integer *pindex, integer *first_or_secondcircle)
{
    real c, co, si;
    vekto_(x0, y0, x3, y3, &c, &co, &si);
    real mx = (*x0 + *x3) / 2.f, my = (*y0 + *y3) / 2.f;
    real h2 = c / 2.f;
    real r = *rad;
    // Rounding may leave |r| a little below the half chord: clamp to a half circle.
    real q = r * r - h2 * h2;
    real root = q > 0.f ? std::sqrt(q) : 0.f;
    real sag = r > 0.f ? r - root : r + root;
    real ud, ux, uy;
    vekto_(xc, yc, &mx, &my, &ud, &ux, &uy);
    if (ud == 0.f) {
        // Half circle: the midpoint is the centre; the arc bulges to the right
        // of the chord for a left-turning arc, to the left otherwise.
        if (r >= 0.f) {
            ux = si;
            uy = -co;
        } else {
            ux = -si;
            uy = co;
        }
    }
    real f = r >= 0.f ? sag * 4.f / 3.f : sag * 4.f / (-3.f);
    real hx = mx + ux * f, hy = my + uy * f;
    real phc = std::atan2(si, co), pht = std::atan2(*sanf, *canf), w;
    bdiffarg_(&phc, &pht, &w);
    real tw = std::tan(w);
    if (std::fabs(tw) > 0.0001f && std::isfinite(tw)) {
        real m = (real)(sag * 1.3333333333333333 / tw);
        real e = h2 - m;
        *px1 = hx - e * co;
        *py1 = hy - e * si;
        *px2 = hx + e * co;
        *py2 = hy + e * si;
    } else {
        *px1 = *x0;
        *py1 = *y0;
        *px2 = *x3;
        *py2 = *y3;
    }
    return 0;
}

}  // extern "C"
