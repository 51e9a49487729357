// Point-to-line distances and the offset of a point from a cubic at a
// parameter: helpers of the cubic Bezier fitting.
#include "zqkern.h"

#include <cmath>

extern "C" {

// Signed distance ab of point 1 from the line through points 2 and 3, positive to the left of that
// direction when y points up. ista is 1 when the foot of the perpendicular falls outside the
// segment. The point (3, 4) against (0, 0) to (10, 0) gives ab = 4, p = 3 and ista = 0.
int abstax_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *ab, real *cf,
            real *sf, integer *ista)
{
    real len;
    vekto_(x2, y2, x3, y3, &len, cf, sf);
    real wx = *x1 - *x2, wy = *y1 - *y2;
    *ab = wy * *cf - wx * *sf;
    real p = wx * *cf + wy * *sf;
    *ista = (p < 0.f || p > len) ? 1 : 0;
    return 0;
}

// Works like abstax_, but ista tells the two ends apart: 1 before point 2, 2 beyond point 3. The
// foot (xproj, yproj) lies on the unbounded line and is not held to the segment.
int abstax1_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *ab, real *cf,
             real *sf, real *xproj, real *yproj, integer *ista)
{
    real len;
    vekto_(x2, y2, x3, y3, &len, cf, sf);
    real wx = *x1 - *x2, wy = *y1 - *y2;
    *ab = wy * *cf - wx * *sf;
    real p = wx * *cf + wy * *sf;
    *ista = p < 0.f ? 1 : (p > len ? 2 : 0);
    real m, ex, ey;
    vekto_(x2, y2, x1, y1, &m, &ex, &ey);
    real f = (ex * *cf + ey * *sf) * m;
    *xproj = *x2 + f * *cf;
    *yproj = *y2 + f * *sf;
    return 0;
}

// Splits the offset of (px, py) from the curve point at t into a part across the tangent (delrad,
// signed) and one along it (deltan). bezier_ takes the first as the error and the second as the
// hint for moving t.
int distance_(real *x0, real *x1, real *x2, real *x3, real *y0, real *y1, real *y2, real *y3,
              real *px, real *py, real *t, real *delrad, real *deltan)
{
    real tt = *t, s = 1.f - tt;
    // This is a third of the derivative; the missing factor drops out when the tangent is
    // normalized.
    real tx = tt * tt * *x3 + (2.f * s - tt) * tt * *x2 + s * (s - 2.f * tt) * *x1 - s * s * *x0;
    real ty = tt * tt * *y3 + (2.f * s - tt) * tt * *y2 + s * (s - 2.f * tt) * *y1 - s * s * *y0;
    real tl = std::sqrt(tx * tx + ty * ty);
    if (tl == 0.f) {
        // A vanishing tangent (coinciding control points): use the chord.
        tx = *x3 - *x0;
        ty = *y3 - *y0;
        tl = std::sqrt(tx * tx + ty * ty);
        if (tl == 0.f) {
            // With the chord zero as well, a fixed direction keeps the divisions below defined.
            tx = 1.f;
            ty = 0.f;
            tl = 1.f;
        }
    }
    tx /= tl;
    ty /= tl;
    real bx = s * s * s * *x0 + 3.f * tt * s * s * *x1 + 3.f * tt * tt * s * *x2 + tt * tt * tt * *x3;
    real by = s * s * s * *y0 + 3.f * tt * s * s * *y1 + 3.f * tt * tt * s * *y2 + tt * tt * tt * *y3;
    real dx = *px - bx, dy = *py - by;
    *delrad = tx * dy - ty * dx;
    *deltan = tx * dx + ty * dy;
    return 0;
}

}  // extern "C"

// ---------------------------------------------------------------------------
// Cubic fitting through points with tangents

namespace {
// Error reported by bezier_ until a fit succeeds; above eps, it makes zqbezier_ shorten the piece.
constexpr real great = 32768.0f;
constexpr integer maxfit = 512;
}  // namespace

extern "C" {

// Finds a point (u, v) between two points with tangents, and its distances to both. bezier3_ uses
// it to gain enough points for bezier_.
int midpnt_(real *x1, real *y1, real *x2, real *y2, real *tx1, real *ty1, real *tx2, real *ty2,
            real *u, real *v, real *d1, real *d2)
{
    real dx = *x2 - *x1, dy = *y2 - *y1;
    real ds = std::sqrt(dx * dx + dy * dy);
    if (ds == 0.f) {
        // Coincident points: their common position, at distance 0 from both.
        *u = *x1;
        *v = *y1;
        *d1 = *d2 = 0.f;
        return 0;
    }
    // Compares the sides of the chord the tangents point to; the same side for both means the
    // curve changes its bend in between.
    auto sameSide = [&]() {
        real c1 = dx * *ty1 - dy * *tx1, c2 = dx * *ty2 - dy * *tx2;
        return (c1 < 0.f && c2 < 0.f) || (c1 >= 0.f && c2 >= 0.f);
    };
    auto simple = [&]() {
        *u = ((*x1 + *x2) + (ds / 2.f) * (*tx1 - *tx2)) / 2.f;
        *v = ((*y1 + *y2) + (ds / 2.f) * (*ty1 - *ty2)) / 2.f;
    };
    if (sameSide()) {
        simple();
    } else {
        // Lines halving the angles between chord and tangents meet at the middle of a circular
        // arc. For (0, 0) and (2, 0) with tangents (0, 1) and (0, -1) they run along (1, 1) and
        // (1, -1), so a = 1 and the point is (1, 1), the top of the half circle.
        real tx = dx / ds, ty = dy / ds;
        real b1x = tx + *tx1, b1y = ty + *ty1, b2x = tx + *tx2, b2y = ty + *ty2;
        real den = b2y * b1x - b2x * b1y;
        if (den == 0.f) {
            *u = (*x1 + *x2) / 2.f;
            *v = (*y1 + *y2) / 2.f;
        } else {
            real a = (b2y * dx - b2x * dy) / den;
            *u = *x1 + a * b1x;
            *v = *y1 + a * b1y;
        }
    }
    auto measure = [&]() {
        *d1 = std::hypot(*u - *x1, *v - *y1);
        *d2 = std::hypot(*x2 - *u, *y2 - *v);
    };
    measure();
    // A point almost on top of either end gives way to the averaged one.
    for (int i = 0; i < 10000 && (*d1 < ds / 1024.f || *d2 < ds / 1024.f); ++i) {
        simple();
        measure();
    }
    return 0;
}

// Fits one cubic to n points with fixed ends and end tangents, alternating between solving for the
// two handle lengths and moving the parameters of the inner points. Output slots 2 to 4 and delta
// are set on success; on failure delta stays at great and the slots are untouched. Slot 1 belongs
// to the caller.
int bezier_(integer *np, real *x, real *y, real *ds, real *tx0, real *ty0, real *txn, real *tyn,
            real *fact, real *eps, real *delta, real *xx, real *yy, shortint *ke2)
{
    static real tt[maxfit + 1], tn[maxfit + 1];
    ZqA1<real> X{x}, Y{y}, DS{ds}, XX{xx}, YY{yy};
    ZqA1<shortint> KE{ke2};
    integer n = *np;
    *delta = great;
    if (n < 2 || n > maxfit) return 0;
    tt[1] = 0.f;
    // Parameters start as accumulated lengths divided by the total: lengths 10, 30 and 10 give 0,
    // 0.2, 0.8 and 1.
    for (integer i = 1; i < n; ++i) tt[i + 1] = tt[i] + DS(i);
    if (!(tt[n] > 0.f)) return 0;
    for (integer i = 2; i <= n; ++i) tt[i] /= tt[n];
    real t0tn = *tx0 * *txn + *ty0 * *tyn;
    real tnxt0 = *tx0 * *tyn - *ty0 * *txn;
    real p0x = X(1), p0y = Y(1), p3x = X(n), p3y = Y(n);
    for (int pass = 1; pass <= 25; ++pass) {
        double a11 = 0, a12 = 0, a21 = 0, a22 = 0, c1 = 0, c2 = 0, g11 = 0, g12 = 0, g21 = 0,
               g22 = 0;
        for (integer i = 2; i <= n - 1; ++i) {
            double t = tt[i], s = 1. - t, st = s * t;
            double qt0 = X(i) * *tx0 + Y(i) * *ty0, qtn = X(i) * *txn + Y(i) * *tyn;
            // These sums form the least squares system for rl0 and rln. The minus signs in a12 and
            // a22 come from the second handle running backwards from the end point.
            a11 += st * st * s * s;
            a22 -= st * st * t * t;
            a12 -= t0tn * st * st * st;
            a21 += t0tn * st * st * st;
            c1 += s * st * qt0;
            c2 += t * st * qtn;
            double f = st * (t + s / 3.), h = st * (s + t / 3.);
            g11 += s * s * s * f;
            g21 += s * st * f;
            g12 += t * st * h;
            g22 += t * t * t * h;
        }
        double det = a22 * a11 - a21 * a12;
        if (std::fabs(det) < 1e-8) return 0;
        double p0t0 = p0x * *tx0 + p0y * *ty0, p3t0 = p3x * *tx0 + p3y * *ty0;
        double p0tn = p0x * *txn + p0y * *tyn, p3tn = p3x * *txn + p3y * *tyn;
        double r0 = c1 / 3. - g11 * p0t0 - g12 * p3t0;
        double rn = c2 / 3. - g21 * p0tn - g22 * p3tn;
        real rl0 = (real)((r0 * a22 - rn * a12) / det), rln = (real)((rn * a11 - r0 * a21) / det);
        // A negative length would turn a handle against its tangent. Written as a negation, the
        // test also rejects NaN.
        if (!(rl0 >= 0.f) || !(rln >= 0.f)) return 0;
        if (tnxt0 != 0.f) {
            real dx = p3x - p0x, dy = p3y - p0y;
            real a = (dx * *tyn - dy * *txn) / tnxt0, b = (dy * *tx0 - dx * *ty0) / tnxt0;
            // a and b are the distances from the ends to the crossing of the tangents. If both
            // handles reach it they cross each other, and the fit is refused.
            if (a >= 0.f && a <= rl0 && b >= 0.f && b <= rln) return 0;
        }
        real p1x = p0x + rl0 * *tx0, p1y = p0y + rl0 * *ty0;
        real p2x = p3x - rln * *txn, p2y = p3y - rln * *tyn;
        real dl = 0.f;
        bool fit = true;
        for (integer i = 2; i <= n - 1; ++i) {
            real t = tt[i], dt0 = 0.f;
            int count = 0;
            for (;;) {
                real dr, dtn;
                distance_(&p0x, &p1x, &p2x, &p3x, &p0y, &p1y, &p2y, &p3y, &X(i), &Y(i), &t, &dr, &dtn);
                // The offset along the tangent is turned into a parameter step at the rate of the
                // neighbouring interval: an offset of 2 where a length of 10 spans 0.1 gives dt =
                // 0.02.
                real dt = 0.f;
                if (dtn > 0.f && DS(i) > 0.f)
                    dt = dtn * (tt[i + 1] - tt[i]) / DS(i);
                else if (dtn < 0.f && DS(i - 1) > 0.f)
                    dt = dtn * (tt[i] - tt[i - 1]) / DS(i - 1);
                if (dt0 == 0.f) {
                    // A step that reverses direction is halved, which damps swinging around the
                    // nearest point.
                    dt0 = dt;
                } else if ((dt > 0.f) != (dt0 > 0.f) && dt != 0.f) {
                    dt *= 0.5f;
                    dt0 = 0.f;
                }
                if (count >= 9) return 0;
                t += dt;
                if (!(t > 0.f && t < 1.f)) return 0;
                if (std::fabs(dr) > dl) dl = std::fabs(dr);
                if (std::fabs(dt) <= 0.001f || std::fabs(dr) <= *eps) break;
                ++count;
                // fit survives only if every point settles at its first evaluation, so on success
                // dl is measured entirely on the curve being written.
                fit = false;
            }
            tn[i] = t;
        }
        // New parameters are copied only after the whole pass, because the step rates above read
        // the old values of both neighbours.
        for (integer i = 2; i <= n - 1; ++i) tt[i] = tn[i];
        if (fit) {
            XX(2) = *fact * p1x;
            YY(2) = *fact * p1y;
            XX(3) = *fact * p2x;
            YY(3) = *fact * p2y;
            XX(4) = *fact * p3x;
            YY(4) = *fact * p3y;
            KE(2) = 14;
            KE(3) = 14;
            KE(4) = 15;
            *delta = dl;
            return 0;
        }
    }
    return 0;
}

// Two points leave nothing to fit, so both handles get a third of the curve length. That length
// starts as ds and is measured anew three times along eight chords; a straight piece of 30 keeps
// handles of 10.
int bezier2_(real *x0, real *y0, real *x3, real *y3, real *ds, real *tx0, real *ty0, real *txn,
             real *tyn, real *fact, real *xx, real *yy, shortint *ke2)
{
    ZqA1<real> XX{xx}, YY{yy};
    ZqA1<shortint> KE{ke2};
    real rlen = *ds / 3.f;
    real p1x = 0, p1y = 0, p2x = 0, p2y = 0;
    auto place = [&]() {
        p1x = *x0 + rlen * *tx0;
        p1y = *y0 + rlen * *ty0;
        p2x = *x3 - rlen * *txn;
        p2y = *y3 - rlen * *tyn;
    };
    place();
    for (int r = 0; r < 3; ++r) {
        real cx[4] = {*x0, p1x, p2x, *x3}, cy[4] = {*y0, p1y, p2y, *y3};
        integer one = 1;
        real px = *x0, py = *y0, len = 0.f;
        for (int i = 1; i <= 8; ++i) {
            real t = (real)i / 8.f, qx, qy;
            bezfun_(cx, cy, &one, &t, &qx, &qy);
            len += std::hypot(qx - px, qy - py);
            px = qx;
            py = qy;
        }
        rlen = len / 3.f;
        place();
    }
    XX(2) = *fact * p1x;
    YY(2) = *fact * p1y;
    XX(3) = *fact * p2x;
    YY(3) = *fact * p2y;
    XX(4) = *fact * *x3;
    YY(4) = *fact * *y3;
    KE(2) = 14;
    KE(3) = 14;
    KE(4) = 15;
    return 0;
}

// Puts a midpnt_ point into each of the two gaps and fits the resulting five points. The middle
// tangent acts only through these inserted points, as bezier_ sees just the outer two.
int bezier3_(real *x, real *y, real *ds, real *tx, real *ty, real *fact, real *eps, real *delta,
             real *xx, real *yy, shortint *ke2)
{
    static real px[6], py[6], pd[6];
    real u, v, d1, d2;
    px[1] = x[0];
    py[1] = y[0];
    midpnt_(&x[0], &y[0], &x[1], &y[1], &tx[0], &ty[0], &tx[1], &ty[1], &u, &v, &d1, &d2);
    px[2] = u;
    py[2] = v;
    pd[1] = d1;
    pd[2] = d2;
    px[3] = x[1];
    py[3] = y[1];
    midpnt_(&x[1], &y[1], &x[2], &y[2], &tx[1], &ty[1], &tx[2], &ty[2], &u, &v, &d1, &d2);
    px[4] = u;
    py[4] = v;
    pd[3] = d1;
    pd[4] = d2;
    px[5] = x[2];
    py[5] = y[2];
    integer five = 5;
    bezier_(&five, &px[1], &py[1], &pd[1], &tx[0], &ty[0], &tx[2], &ty[2], fact, eps, delta, xx,
            yy, ke2);
    return 0;
}

// Covers the points with cubics, each starting where the previous one ended. i0 grows by 3 per
// cubic and by 1 at the end for the start point, which the caller must place in the first slot
// itself. ista is written only on overflow, so it must be cleared beforehand.
int zqbezier_(integer *j2, real *fact, real *eps, real *x, real *y, real *c, real *s, real *ds,
              integer *i0, shortint *ke2, real *xx, real *yy, integer *ista, integer *lxx)
{
    ZqA1<real> X{x}, Y{y}, C{c}, S{s}, DS{ds};
    integer n = *j2;
    *i0 = 0;
    if (n < 2) {
        *i0 = 1;
        return 0;
    }
    integer a = 1, b = n, nn = 1;
    // Shrinks the piece to a rounded share of the remainder, then by single points. With a = 1 and
    // n = 21 the end b runs 21, 11, 8, 6, 5, 4, and never falls below a + 1.
    auto shorten = [&]() {
        ++nn;
        integer nb = a + (integer)std::round((real)(n - a) / (real)nn);
        if (nn >= b) nb = b - 1;
        if (nb < a + 1) nb = a + 1;
        b = nb;
    };
    // Before a fit is tried, a piece is cut to at most 256 points and until its ends differ,
    // unless only two points remain.
    for (;;) {
        while (b > a + 1 && (b - a + 1 > 256 || (X(b) == X(a) && Y(b) == Y(a)))) shorten();
        for (;;) {
            // Three points for this cubic and the start point counted at the end must fit.
            if (*i0 + 4 > *lxx) {
                *ista = 17;
                return 0;
            }
            integer np = b - a + 1;
            real err;
            if (np == 2) {
                bezier2_(&X(a), &Y(a), &X(b), &Y(b), &DS(a), &C(a), &S(a), &C(b), &S(b), fact,
                         &xx[*i0], &yy[*i0], &ke2[*i0]);
                err = 0.f;
            } else if (np == 3) {
                real tx[3] = {C(a), C(a + 1), C(a + 2)}, ty[3] = {S(a), S(a + 1), S(a + 2)};
                bezier3_(&X(a), &Y(a), &DS(a), tx, ty, fact, eps, &err, &xx[*i0], &yy[*i0],
                         &ke2[*i0]);
            } else {
                bezier_(&np, &X(a), &Y(a), &DS(a), &C(a), &S(a), &C(b), &S(b), fact, eps, &err,
                        &xx[*i0], &yy[*i0], &ke2[*i0]);
            }
            // A piece of two points is always accepted, which ends the shrinking.
            if (err > *eps && b > a + 1) {
                shorten();
                continue;
            }
            break;
        }
        *i0 += 3;
        if (b >= n) break;
        a = b;
        b = n;
        nn = 1;
    }
    *i0 += 1;
    return 0;
}

}  // extern "C"
