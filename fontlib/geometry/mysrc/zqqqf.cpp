// Quadratic spline conversion (second calling family): ZQ and cubic Bezier
// outlines to quadratic TrueType contours, each curved piece one quadratic
// segment or a conic split into two, within a tolerance.
#include "zqkern.h"

#include <cmath>
#include <functional>

extern "C" {

// x1, y1 and qqnum are written on success alone, so the caller must preset them.
shortint qqoncnc(integer np, real *x, real *y, real *tx0, real *ty0, real *txn, real *tyn,
                 real *x1, real *y1, integer *qqnum)
{
    real u, v, sh;
    shortint r = cnonec(np, x, y, tx0, ty0, txn, tyn, &u, &v, &sh);
    if (r) {
        *x1 = u;
        *y1 = v;
        *qqnum = 1;
    }
    return r;
}

// Intersects the start tangent with the end tangent through (cx, cy), all relative to the start
// point. Opposite signs of a and b mean that both tangent distances have the same sign; parallel
// tangents return 0. For c = (2, 0) with tangents (1, 1) and (1, -1), den and a are -2 and b is 2,
// giving (1, 1).
shortint uvposc(real cx, real cy, real tx0, real ty0, real txn, real tyn, real *u, real *v)
{
    real den = tx0 * tyn - ty0 * txn;
    if (den == 0.f) return 0;
    real a = tyn * cx - txn * cy, b = ty0 * cx - tx0 * cy;
    if (!((a > 0.f && b < 0.f) || (a < 0.f && b > 0.f))) return 0;
    *u = a / den * tx0;
    *v = a / den * ty0;
    return 1;
}

// Distance from p (relative to the segment's start) to the quadratic segment
// 2t(1-t)C + t^2 D, t in [0, 1]: the nearest of 32 steps refined by Newton.
static double segdist(double px, double py, double cx, double cy, double dx, double dy)
{
    // This is the t^2 coefficient once the segment is written as t^2 e + 2t C.
    const double ex = dx - 2. * cx, ey = dy - 2. * cy;
    auto at = [&](double t, double *bx, double *by) {
        *bx = t * t * ex + 2. * t * cx;
        *by = t * t * ey + 2. * t * cy;
    };
    double best = 1e300, tb = 0.;
    // The coarse scan puts Newton near the global minimum, as the distance can have more than one
    // local minimum.
    for (int m = 0; m <= 32; ++m) {
        double bx, by, t = m / 32.;
        at(t, &bx, &by);
        const double d = (bx - px) * (bx - px) + (by - py) * (by - py);
        if (d < best) {
            best = d;
            tb = t;
        }
    }
    for (int it = 0; it < 4; ++it) {
        double bx, by;
        at(tb, &bx, &by);
        const double d1x = 2. * tb * ex + 2. * cx, d1y = 2. * tb * ey + 2. * cy;
        const double rx = bx - px, ry = by - py;
        // g is half the derivative of the squared distance and h half its second derivative. Where
        // h is not positive, a Newton step could lead away from a minimum, so the scan's value
        // stands.
        const double g = rx * d1x + ry * d1y, h = d1x * d1x + d1y * d1y + 2. * (rx * ex + ry * ey);
        if (!(h > 0.))
            break;
        const double t = std::fmin(1., std::fmax(0., tb - g / h));
        at(t, &bx, &by);
        const double d = (bx - px) * (bx - px) + (by - py) * (by - py);
        // A step is kept only if it comes closer, so the result is never worse than the scan.
        if (!(d < best))
            break;
        best = d;
        tb = t;
    }
    return std::sqrt(best);
}

// Finds the largest deviation of samples 0 to np - 1 from the quadratic with control point (u, v)
// relative to the start; sample np is its end point. A control point on the chord's line returns 0
// with dist 0, so the return value must be used to tell this from an exact fit.
shortint distqqc(integer np, real *x, real *y, real u, real v, real *dist)
{
    double dx = (double)x[np] - x[0], dy = (double)y[np] - y[0];
    double den = 2. * (dx * v - dy * u);
    *dist = 0.f;
    if (den == 0.) return 0;
    // Crossing a point of the curve with e removes the t^2 term, which leaves the parameter t
    // linear in the point.
    double ex = dx - 2. * u, ey = dy - 2. * v;
    double a = ex * ex / den, b = ey * ey / den, cc = -ex * ey / den;
    double worst = 0.;
    for (integer i = 0; i < np; ++i) {
        double px = (double)x[i] - x[0], py = (double)y[i] - y[0];
        // The implicit form measures the distance to the whole parabola; a
        // point whose parameter lies outside the segment may be near the
        // parabola beyond its ends (a flat segment bends back there), so
        // such a point is measured against the segment itself.
        const double t = (px * ey - py * ex) / -den;
        if (!(t >= 0. && t <= 1.)) {
            worst = std::fmax(worst, segdist(px, py, u, v, dx, dy));
            continue;
        }
        // f vanishes on the parabola, and f over its gradient length is the distance to first
        // order. With control (1, 1) and end (2, 0), f is x^2 - 2x + 2y; the point (1, 0.6) gives
        // f = 0.2, gradient length 2 and distance 0.1.
        double f = b * px * px + 2. * cc * px * py + a * py * py - 2. * v * px + 2. * u * py;
        double gx = 2. * b * px + 2. * cc * py - 2. * v, gy = 2. * cc * px + 2. * a * py + 2. * u;
        double gl = std::sqrt(gx * gx + gy * gy);
        if (gl > 0.) worst = std::fmax(worst, std::fabs(f) / gl);
    }
    *dist = (real)worst;
    return 1;
}

// Replaces a conic of sharpness s by two quadratics that meet at its shoulder point. The return
// value is 0 in all cases, so dmax is the result: it stays at 1e30 when no split is possible, and
// is within eps only when both halves fit.
int qqtwoc(integer np, real *x, real *y, real u, real v, real s, real *tx0, real *ty0, real *txn,
           real *tyn, real *eps, real *bx1, real *by1, real *bx2, real *by2, real *dmax)
{
    *dmax = 1e30f;
    if (!(s < 1.f) || np < 1) return 0;
    // Turns sharpness into the conic's weight: 0.5 gives 1, the parabola, and 0.75 gives 3. The
    // test for s below 1 protects this division.
    real w = s / (1.f - s);
    real dx = x[np] - x[0], dy = y[np] - y[0];
    real dl = std::sqrt(dx * dx + dy * dy);
    if (dl == 0.f) return 0;
    // The shoulder is (w C + D / 2) / (1 + w). For w = 1, C = (1, 1) and D = (2, 0) it lies at (1,
    // 0.5).
    real sx = (0.5f * w * u + 0.25f * dx) / ((1.f + w) / 2.f);
    real sy = (0.5f * w * v + 0.25f * dy) / ((1.f + w) / 2.f);
    real cx = dx / dl, cy = dy / dl;
    real u1, v1, u2, v2;
    // The tangent at the shoulder is parallel to the chord, so the chord direction ends the first
    // half and starts the second.
    if (!uvposc(sx, sy, *tx0, *ty0, cx, cy, &u1, &v1)) return 0;
    if (!uvposc(dx - sx, dy - sy, cx, cy, *txn, *tyn, &u2, &v2)) return 0;
    *bx1 = x[0] + u1;
    *by1 = y[0] + v1;
    *bx2 = x[0] + sx + u2;
    *by2 = y[0] + sy + v2;
    // split the samples where they pass the shoulder point
    real sl = std::sqrt(sx * sx + sy * sy);
    // Samples are divided by their distance from the start, which presumes that this distance
    // grows until the shoulder is reached.
    integer sp = 0;
    while (sp < np && std::hypot(x[sp] - x[0], y[sp] - y[0]) < sl) ++sp;
    real hx[513], hy[513];
    integer n1 = 0;
    // The shoulder is added as the end of the first half. The buffer takes at most 512 samples
    // before it; further ones are not checked.
    for (integer i = 0; i < sp && n1 < 512; ++i) {
        hx[n1] = x[i];
        hy[n1] = y[i];
        ++n1;
    }
    hx[n1] = x[0] + sx;
    hy[n1] = y[0] + sy;
    real d1;
    if (n1 < 1 || !distqqc(n1, hx, hy, u1, v1, &d1)) d1 = 1e30f;
    // A failing first half settles the matter, and the second is not measured.
    if (d1 > *eps) {
        *dmax = d1;
        return 0;
    }
    integer n2 = 0;
    hx[0] = x[0] + sx;
    hy[0] = y[0] + sy;
    for (integer i = sp + 1; i <= np && n2 < 511; ++i) {
        ++n2;
        hx[n2] = x[i];
        hy[n2] = y[i];
    }
    real d2;
    // With no sample left for the second half there is nothing to measure, and the split is
    // refused.
    if (n2 < 1 || !distqqc(n2, hx, hy, u2, v2, &d2)) d2 = 1e30f;
    *dmax = d2;
    return 0;
}

// Tries one quadratic with the conic's control point, then two. When the conic itself misses the
// tolerance, it returns with qqnum and dmax unchanged, so the caller's earlier values stay in
// force.
static void tangentQuad(integer np, real *x, real *y, real *tx0, real *ty0, real *txn, real *tyn,
                        real ax, real ay, real sh, real cdmax, real *x1, real *y1, real *x2, real *y2,
                        real *eps, real *dmax, integer *qqnum)
{
    if (sh <= 0.f) {
        *qqnum = 0;
        return;
    }
    if (cdmax > *eps) return;
    real d;
    if (!distqqc(np, x, y, ax - x[0], ay - y[0], &d)) {
        *qqnum = 0;
        return;
    }
    if (d <= *eps) {
        *qqnum = 1;
        *x1 = ax;
        *y1 = ay;
        *dmax = d;
        return;
    }
    real d2;
    qqtwoc(np, x, y, ax - x[0], ay - y[0], sh, tx0, ty0, txn, tyn, eps, x1, y1, x2, y2, &d2);
    if (d2 <= *eps) {
        *qqnum = 2;
        *dmax = d2;
    }
}

int qqtncnc(integer np, real *x, real *y, real *tx0, real *ty0, real *txn, real *tyn, real *x1,
            real *y1, real *x2, real *y2, real *eps, real *dmax, integer *qqnum)
{
    // These start at zero so that a sharpness left unset reads as no conic in tangentQuad.
    real ax = 0, ay = 0, sh = 0, cd = 0;
    cntanc(np, x, y, tx0, ty0, txn, tyn, &ax, &ay, &sh, &cd);
    tangentQuad(np, x, y, tx0, ty0, txn, tyn, ax, ay, sh, cd, x1, y1, x2, y2, eps, dmax, qqnum);
    return 0;
}

// Returns 0 when cnbstc finds no conic, which lets the caller try qqtncnc instead. A return of 1
// does not promise a fit; qqnum and dmax tell that.
shortint qqbtcnc(integer np, real *x, real *y, real *tx0, real *ty0, real *txn, real *tyn,
                 real *x1, real *y1, real *x2, real *y2, real *eps, real *dmax, integer *qqnum)
{
    real ax = 0, ay = 0, sh = 0, cd = 0;
    shortint r = cnbstc(np, x, y, &ax, &ay, &sh, &cd);
    if (!r) return 0;
    tangentQuad(np, x, y, tx0, ty0, txn, tyn, ax, ay, sh, cd, x1, y1, x2, y2, eps, dmax, qqnum);
    return 1;
}

// Fits samples 0 to j2 greedily: the longest piece is tried first and shortened until it fits,
// then the walk goes on from its end. Entry 0 of the output belongs to the start point and is left
// to the caller; records are written from entry 1. Returns 17 when the output is full.
integer zqtoqqc(integer j2, real *fact, real *eps, real *x, real *y, real *c, real *s,
                integer *indzq1, integer *i0, shortint *kn, real *xx, real *yy, integer *indzq,
                integer *qqtyp, integer exflg, integer lxx)
{
    *i0 = 0;
    integer ma = 0, mb = j2, nn = 1;
    auto put = [&](shortint lab, real px, real py, integer idx) -> bool {
        // Entry 0 is in use, so the last permitted index is lxx - 1.
        if (*i0 + 1 >= lxx) return false;
        ++*i0;
        kn[*i0] = lab;
        xx[*i0] = px;
        yy[*i0] = py;
        indzq[*i0] = idx;
        return true;
    };
    if (j2 < 1) return 0;
    for (;;) {
        real x1 = 0, y1 = 0, x2 = 0, y2 = 0, dmax = 0;
        integer qqnum = 0;
        bool ok = false;
        for (;;) {
            integer np = mb - ma;
            qqnum = 0;
            ok = qqoncnc(np, &x[ma], &y[ma], &c[ma], &s[ma], &c[mb], &s[mb], &x1, &y1, &qqnum) != 0;
            // no single quadratic segment counts as beyond the tolerance
            dmax = 1e30f;
            if (ok) distqqc(np, &x[ma], &y[ma], x1 - x[ma], y1 - y[ma], &dmax);
            if (dmax > *eps) {
                bool best = (*qqtyp == 1) || (*qqtyp == 2 && exflg == 0);
                if (best) {
                    if (!qqbtcnc(np, &x[ma], &y[ma], &c[ma], &s[ma], &c[mb], &s[mb], &x1, &y1, &x2,
                                 &y2, eps, &dmax, &qqnum))
                        qqtncnc(np, &x[ma], &y[ma], &c[ma], &s[ma], &c[mb], &s[mb], &x1, &y1, &x2,
                                &y2, eps, &dmax, &qqnum);
                } else {
                    qqtncnc(np, &x[ma], &y[ma], &c[ma], &s[ma], &c[mb], &s[mb], &x1, &y1, &x2, &y2,
                            eps, &dmax, &qqnum);
                }
                if (qqnum > 0 && dmax <= *eps) ok = true;
            }
            // Split also when no quadratic form was found at all (an S-shaped
            // or looping piece), else it would become one straight segment.
            if (dmax > *eps && mb > ma + 1) {
                integer before = nn;
                ++nn;
                // The remaining range is divided by 2, 3 and so on, rounded to whole samples. For
                // ma 0 and j2 15 the ends tried are 15, 8, 5, 4, 3, 2 and 1; the last three come
                // from the forced decrement below, which starts once the divisor count reaches mb.
                integer nb = ma + (integer)((real)(j2 - ma) / (real)nn + 0.5f);
                if (before >= mb) nb = mb - 1;
                if (nb < ma + 1) nb = ma + 1;
                mb = nb;
                continue;
            }
            break;
        }
        // Control points have no source point, hence index -1. For a split conic the shoulder lies
        // midway between the two control points, so it is the implied on-curve point and gets no
        // record.
        if (ok && qqnum > 0) {
            if (!put(14, *fact * x1, *fact * y1, -1)) return 17;
            if (qqnum == 2 && !put(14, *fact * x2, *fact * y2, -1)) return 17;
        }
        if (!put(15, *fact * x[mb], *fact * y[mb], indzq1[mb])) return 17;
        // The next piece starts at the accepted end and again tries the whole remainder.
        if (mb >= j2) break;
        ma = mb;
        mb = j2;
        nn = 1;
    }
    return 0;
}

int kontqqc_(integer *qqtyp, integer *koanf, integer *koend, real *fact, shortint *ke, real *x,
             real *y, shortint *kn, real *xn, real *yn, integer *lkxyn, integer *nkxyc, real *g,
             real *c, real *s, real *ds, real *c0, real *s0, real *eps, integer *ista,
             integer *indzq)
{
    return kontzqwalk(zqtoqqc, false, qqtyp, koanf, koend, fact, ke, x, y, kn, xn, yn, lkxyn, nkxyc, g, c, s,
                      ds, c0, s0, eps, ista, indzq);
}

// Distance from (px, py) to the records 1..n after the start record 0: lines
// to 15 records, quadratics over one 14 and pairs of quadratics over two.
static double chaindist(real px, real py, const shortint *kn, const real *xn, const real *yn, integer n)
{
    double best = 1e300, sx = xn[0], sy = yn[0];
    for (integer r = 1; r <= n;) {
        if (kn[r] != 14) {
            const double dx = xn[r] - sx, dy = yn[r] - sy, l2 = dx * dx + dy * dy;
            // Projects the point onto the line and clamps to its ends; a line of no length counts
            // as its start point.
            double t = l2 > 0. ? ((px - sx) * dx + (py - sy) * dy) / l2 : 0.;
            t = std::fmin(1., std::fmax(0., t));
            best = std::fmin(best, std::hypot(sx + t * dx - px, sy + t * dy - py));
            sx = xn[r];
            sy = yn[r];
            ++r;
            continue;
        }
        // Control point r; the end is the next 15 record or the midpoint to the next control point.
        double ex, ey;
        integer next;
        // Two control points in a row imply a curve point midway between them. r moves on by one
        // here, since the second control point belongs to the next quadratic.
        if (r + 1 <= n && kn[r + 1] == 14) {
            ex = ((double)xn[r] + xn[r + 1]) / 2;
            ey = ((double)yn[r] + yn[r + 1]) / 2;
            next = r + 1;
        } else if (r + 1 <= n) {
            ex = xn[r + 1];
            ey = yn[r + 1];
            next = r + 2;
        } else {
            // A control point without an end record describes no curve, so the walk stops.
            break;
        }
        best = std::fmin(best, segdist(px - sx, py - sy, xn[r] - sx, yn[r] - sy, ex - sx, ey - sy));
        sx = ex;
        sy = ey;
        r = next;
    }
    return best;
}

int kontbeqqc(integer *qqtyp, integer *koanf, integer *koend, real *fact, shortint *ke, real *x,
              real *y, shortint *kn, real *xn, real *yn, integer *lkxyn, integer *nkxyc,
              real *eps, integer *ista, integer *indzq)
{
    *ista = 0;
    auto append = [&](shortint lab, real px, real py, integer id) -> bool {
        // nkxyc is the index of the last record written, so the next one must stay below lkxyn.
        if (*nkxyc + 1 >= *lkxyn) {
            *ista = 17;
            return false;
        }
        ++*nkxyc;
        kn[*nkxyc] = lab;
        xn[*nkxyc] = *fact * px;
        yn[*nkxyc] = *fact * py;
        indzq[*nkxyc] = id;
        return true;
    };
    integer i = *koanf;
    while (i <= *koend) {
        // A cubic takes three records: two control points at i and i + 1 and its end at i + 2. A
        // 14 at the contour's start, or without two records behind it, is written as a plain 15
        // point.
        if (ke[i] != 14 || i == *koanf || i + 2 > *koend) {
            if (!append(ke[i] == 12 ? 12 : 15, x[i], y[i], i)) return 0;
            ++i;
            continue;
        }
        // The cubic over [t0, t1] (its samples and end records); a piece whose
        // end tangents are equal is straight only when it lies on its chord,
        // else (an S-curve) its halves are fitted.
        integer n1 = i; // 1-based index of the segment start is i (element i-1)
        std::function<bool(real, real, integer, int)> fit = [&](real t0, real t1, integer id1, int depth) -> bool {
            real u[16], v[16], tu[16], tv[16];
            integer idx[16];
            for (int m = 0; m <= 15; ++m) {
                real t = t0 + (t1 - t0) * (real)m / 15.f, ph;
                bezfun_(x, y, &n1, &t, &u[m], &v[m]);
                bezdir_(x, y, &n1, &t, &ph);
                tu[m] = std::cos(ph);
                tv[m] = std::sin(ph);
                idx[m] = -1;
            }
            // Only the cubic's true ends have a source index; cut points made by halving carry -1.
            idx[0] = t0 == 0 ? i - 1 : -1;
            idx[15] = id1;
            // The true end is taken from its record, so rounding in the evaluation cannot move it.
            const real ex = id1 >= 0 ? x[i + 2] : u[15], ey = id1 >= 0 ? y[i + 2] : v[15];
            if (tu[15] == tu[0] && tv[15] == tv[0]) {
                const real cx = u[15] - u[0], cy = v[15] - v[0], len = std::sqrt(cx * cx + cy * cy);
                bool straight = true;
                // The cross product divided by the chord length is the distance from the chord, so
                // this allows 0.01 units. The floor of 1 keeps the bound above zero when the ends
                // coincide.
                for (int m = 1; m < 15 && straight; ++m)
                    straight = std::fabs((u[m] - u[0]) * cy - (v[m] - v[0]) * cx) <= 0.01f * (len > 1 ? len : 1);
                // Depth 4 limits the halving to 16 pieces for one cubic; beyond that the chord is
                // accepted.
                if (straight || depth >= 4)
                    return append(15, ex, ey, id1);
                const real tm = (t0 + t1) / 2;
                // The first half must be appended before the second to keep contour order, and a
                // failure there stops the second.
                return fit(t0, tm, -1, depth + 1) && fit(tm, t1, id1, depth + 1);
            }
            *qqtyp = 2;
            // The output slices begin at the last record written, which is the start point of this
            // piece. nkxyc is raised only after the fit is accepted, so the records of a rejected
            // fit are simply overwritten by its halves.
            integer i0 = 0, room = *lkxyn - *nkxyc;
            if (zqtoqqc(15, fact, eps, u, v, tu, tv, idx, &i0, &kn[*nkxyc], &xn[*nkxyc], &yn[*nkxyc],
                        &indzq[*nkxyc], qqtyp, 1, room)) {
                *ista = 17;
                return false;
            }
            // The fit is measured at the samples only: a piece whose records
            // stray beyond eps between them (a kink near an end) is fitted
            // again in halves.
            if (depth < 4 && *fact != 0.f) {
                real worst = 0;
                for (int m = 0; m < 15 && worst <= *eps; ++m) {
                    // Tests midway between the samples, where the fit was not measured.
                    real t = t0 + (t1 - t0) * ((real)m + 0.5f) / 15.f, px, py;
                    bezfun_(x, y, &n1, &t, &px, &py);
                    // The records are scaled by fact, so the distance is divided by it again
                    // before comparison with eps; a fact of zero is excluded above.
                    worst = std::fmax(worst, chaindist(px * *fact, py * *fact, &kn[*nkxyc], &xn[*nkxyc],
                                                       &yn[*nkxyc], i0) / std::fabs(*fact));
                }
                if (worst > *eps) {
                    const real tm = (t0 + t1) / 2;
                    return fit(t0, tm, -1, depth + 1) && fit(tm, t1, id1, depth + 1);
                }
            }
            *nkxyc += i0;
            return true;
        };
        if (!fit(0, 1, i + 2, 0))
            return 0;
        i += 3;
    }
    return 0;
}

// Converts the contours one after another into one output. During the walk nkxyc is the index of
// the last record, starting at -1, and is turned into a count at the end. An outline without
// points yields one record 12 at the origin.
integer zqoutlinec(integer road, shortint *ke, real *x, real *y, integer *zqtot, integer *nkont,
                   integer *pend, real *g, real *c, real *s, real *ds, real *c0, real *s0, real *fact,
                   real *eps, shortint *kn, real *xn, real *yn, integer *indzq, integer *nkxyc,
                   integer *lkxyn, integer *typ)
{
    *nkxyc = -1;
    if (*lkxyn < 1) return 17;
    if (*zqtot < 1) {
        kn[0] = 12;
        xn[0] = yn[0] = 0.f;
        indzq[0] = 0;
        *nkxyc = 1;
        return 0;
    }
    if (*zqtot == 1) {
        kn[0] = ke[0];
        xn[0] = *fact * x[0];
        yn[0] = *fact * y[0];
        indzq[0] = 0;
        *nkxyc = 1;
        return 0;
    }
    integer st = 0, prev = -1;
    for (integer i = 0; i < *nkont && st == 0; ++i) {
        // pend holds zero-based indices of last points, so each contour starts one behind the
        // previous end.
        integer a = prev + 1, e = pend[i];
        prev = e;
        if (a < 0 || e >= *zqtot) {
            st = 17;
            break;
        }
        if (road == ZQ_ROAD_BEQQ) {
            // The Bezier roads skip contours of fewer than four points, while the remaining road
            // takes them from two points on.
            if (e - a > 2) kontbeqqc(typ, &a, &e, fact, ke, x, y, kn, xn, yn, lkxyn, nkxyc, eps, &st, indzq);
        } else if (road == ZQ_ROAD_BZ) {
            if (e - a > 2)
                kontbzc10014_(typ, &a, &e, fact, ke, x, y, kn, xn, yn, lkxyn, nkxyc, g, c, s, ds, c0, s0, eps,
                              &st, indzq);
        } else if (e > a) {
            kontqqc_(typ, &a, &e, fact, ke, x, y, kn, xn, yn, lkxyn, nkxyc, g, c, s, ds, c0, s0,
                     eps, &st, indzq);
        }
    }
    *nkxyc += 1;
    // After an error in the walk, nkxyc still counts the records written up to then.
    return st;
}

integer zqqqf_(shortint *ke, real *x, real *y, integer *zqtot, integer *nkont, integer *pend,
               real *g, real *c, real *s, real *ds, real *c0, real *s0, real *fact, real *eps,
               shortint *kn, real *xn, real *yn, integer *indzq, integer *nkxyc, integer *lkxyn,
               integer *qqtyp)
{
    return zqoutlinec(ZQ_ROAD_QQ, ke, x, y, zqtot, nkont, pend, g, c, s, ds, c0, s0, fact, eps, kn, xn,
                        yn, indzq, nkxyc, lkxyn, qqtyp);
}

integer beqqc(shortint *ke, real *x, real *y, integer *zqtot, integer *nkont, integer *pend,
              real *fact, real *eps, shortint *kn, real *xn, real *yn, integer *indzq,
              integer *nkxyc, integer *lkxyn, integer *qqtyp)
{
    // This road works from the points alone and does not use the tangent and chord arrays, so null
    // pointers are passed for them.
    return zqoutlinec(ZQ_ROAD_BEQQ, ke, x, y, zqtot, nkont, pend, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, fact, eps, kn, xn, yn, indzq, nkxyc, lkxyn, qqtyp);
}

}  // extern "C"
