// Line and circle intersections: line-line, segment-segment with end-point
// codes, line-circle, circle-circle, a line against a whole ZQ contour, and
// the box filters.
#include "zqkern.h"

#include <cmath>

extern "C" {

// Meetings are worked out on unbounded lines and whole circles first and cut down to the segment
// or arc afterwards. crossLines does the line arithmetic for gsnit_c_ and for the loop of
// zqLineCuts; snith_c_ adds the end-point test through segcode. zqLineCuts walks a contour piece
// by piece, has curved pieces turned into two arcs by zqSegmentArcs or by the function its caller
// passes, and cuts these with gksnit_. The tolerances for parallel lines sit in the shared kopar_,
// which gsnit_ reads and zqLineCuts sets again at its start.
kopar_block kopar_ = {
    0.f, 0.f, 0.f, 0, 0, 0,
    0.f, 0.f, 0.f, 0.f, 0.f, 0.f,
    0.1f,   // tgsni1: parallel lines within 0.1 are the same line
    1e-5f,  // tgsnit: slopes closer than this are parallel
    0.f, 0.f, {0.f}};

// The two tolerances must go back in after the zero fill: with tgsnit at 0 the test |a1 - a2| <
// tgsnit never holds, and lines of equal slope would run into a division by zero.
void zqkern_reset(void)
{
    kopar_ = kopar_block{};
    kopar_.tgsni1 = 0.1f;
    kopar_.tgsnit = 1e-5f;
}

}  // extern "C"

// The body of gsnit_c_, inlined where a loop crosses many segments.
static inline __attribute__((always_inline)) void crossLines(const real *x1, const real *y1, const real *x2,
                                                             const real *y2, const real *x3, const real *y3,
                                                             const real *x4, const real *y4, const real *tgsnit,
                                                             const real *tgsni1, real *xs, real *ys, integer *ista)
{
    *ista = 0;
    // xs and ys are written only when ista stays 0. A first or second line whose two points are
    // equal gives -1 or -2, since it has no direction.
    real dx1 = *x2 - *x1, dy1 = *y2 - *y1;
    real dx2 = *x4 - *x3, dy2 = *y4 - *y3;
    if (dx1 == 0.f && dy1 == 0.f) {
        *ista = -1;
        return;
    }
    if (dx2 == 0.f && dy2 == 0.f) {
        *ista = -2;
        return;
    }
    // A flat line is held as y = a*x + b and a steep one as x = a*y + b, so the divisor is the
    // larger difference, never 0 here, and |a| stays at or below 1.
    bool flat1 = std::fabs(dy1) <= std::fabs(dx1);
    bool flat2 = std::fabs(dy2) <= std::fabs(dx2);
    if (flat1 && flat2) {
        real a1 = dy1 / dx1, a2 = dy2 / dx2;
        real b1 = *y1 - a1 * *x1, b2 = *y3 - a2 * *x3;
        // Near-equal slopes end here, before the division by a1 - a2. The offsets then tell one
        // line (3 for flat, 2 for steep) from two parallel ones (1).
        if (std::fabs(a1 - a2) < *tgsnit) {
            *ista = std::fabs(b1 - b2) <= *tgsni1 ? 3 : 1;
            return;
        }
        real x = (b2 - b1) / (a1 - a2);
        *xs = x;
        *ys = b1 + a1 * x;
    } else if (!flat1 && !flat2) {
        real a1 = dx1 / dy1, a2 = dx2 / dy2;
        real b1 = *x1 - a1 * *y1, b2 = *x3 - a2 * *y3;
        if (std::fabs(a1 - a2) < *tgsnit) {
            *ista = std::fabs(b1 - b2) <= *tgsni1 ? 2 : 1;
            return;
        }
        real y = (b2 - b1) / (a1 - a2);
        *ys = y;
        *xs = b1 + a1 * y;
    } else if (flat1) {
        // A flat, B steep: |a1| <= 1 and |a2| < 1, so a1*a2 - 1 is never 0.
        real a1 = dy1 / dx1, a2 = dx2 / dy2;
        // Putting x = a2*y + b of the steep line into the flat one leaves one equation in y. For
        // (0,0)-(10,0) and (5,-5)-(5,5), a1 = a2 = 0 and b = 5, which gives y = 0 and x = 5.
        real b = *x3 - a2 * *y3;
        real y = (a1 * *x1 - *y1 - b * a1) / (a1 * a2 - 1.f);
        *ys = y;
        *xs = b + a2 * y;
    } else {
        real a1 = dx1 / dy1, a2 = dy2 / dx2;
        real b = *x1 - a1 * *y1;
        real y = (a2 * *x3 - b * a2 - *y3) / (a1 * a2 - 1.f);
        *ys = y;
        *xs = b + a1 * y;
    }
}

extern "C" {

int gsnit_c_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *x4, real *y4,
             real *tgsnit, real *tgsni1, real *xs, real *ys, integer *ista)
{
    crossLines(x1, y1, x2, y2, x3, y3, x4, y4, tgsnit, tgsni1, xs, ys, ista);
    return 0;
}

// Both tolerances are read from kopar_ at the time of the call, so an earlier zqLineCuts or
// zqkern_reset decides what counts as parallel here.
int gsnit_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *x4, real *y4,
           real *xs, real *ys, integer *ista)
{
    return gsnit_c_(x1, y1, x2, y2, x3, y3, x4, y4, &kopar_.tgsnit, &kopar_.tgsni1, xs, ys, ista);
}

// Position of the crossing on one segment: -1 outside, 0 inside, or the code
// of the end point within tol (lo code for the first point, hi code for the second).
static integer segcode(real ax, real ay, real bx, real by, real xs, real ys, real tol,
                       integer codea, integer codeb)
{
    // Only the axis along which the segment is longer is compared, as the point is already on the
    // line. With x from 0 to 10 and tol 0.5, a crossing at x = 10.3 still gets codeb, and one at
    // 10.6 gets -1.
    real dx = bx - ax, dy = by - ay;
    real ca, cb, cv;
    if (std::fabs(dx) <= std::fabs(dy)) {
        ca = ay;
        cb = by;
        cv = ys;
    } else {
        ca = ax;
        cb = bx;
        cv = xs;
    }
    real lo = ca < cb ? ca : cb, hi = ca < cb ? cb : ca;
    if (cv < lo - tol || cv > hi + tol) return -1;
    bool nearA = std::fabs(cv - ca) <= tol, nearB = std::fabs(cv - cb) <= tol;
    // On a segment so short that both ends are within tol, the end with the larger coordinate
    // wins.
    if (nearA && nearB) return ca >= cb ? codea : codeb;
    if (nearA) return codea;
    if (nearB) return codeb;
    return 0;
}

int snith_c_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *x4, real *y4,
             real *tgsnit, real *tgsni1, real *tsnith, real *xs, real *ys, integer *ischa)
{
    real t = *tsnith;
    real xmax = *x1 > *x2 ? *x1 : *x2, xmin = *x1 < *x2 ? *x1 : *x2;
    real ymax = *y1 > *y2 ? *y1 : *y2, ymin = *y1 < *y2 ? *y1 : *y2;
    *ischa = 0;
    // Both ends of 3-4 beyond the same side of the box round 1-2 mean no contact. This comes
    // before the line test, so parallel or zero-length segments that lie apart return 0 and not 1,
    // -1 or -2.
    if ((*x3 > xmax + t && *x4 > xmax + t) || (*x3 < xmin - t && *x4 < xmin - t)) return 0;
    if ((*y3 > ymax + t && *y4 > ymax + t) || (*y3 < ymin - t && *y4 < ymin - t)) return 0;
    integer st;
    real sx = 0.f, sy = 0.f;
    gsnit_c_(x1, y1, x2, y2, x3, y3, x4, y4, tgsnit, tgsni1, &sx, &sy, &st);
    if (st == 0) {
        // The end codes are chosen so that their sums stay distinct: 3, 4, 5 or 7 for one end
        // point touching the other segment, 8 to 11 for two end points meeting. None collides with
        // 2 (inside both) or 6 (overlap on one line).
        integer c12 = segcode(*x1, *y1, *x2, *y2, sx, sy, t, 3, 4);
        integer c34 = segcode(*x3, *y3, *x4, *y4, sx, sy, t, 5, 7);
        if (c12 < 0 || c34 < 0) return 0;
        *xs = sx;
        *ys = sy;
        *ischa = (c12 == 0 && c34 == 0) ? 2 : c12 + c34;
        return 0;
    }
    if (st == -1 || st == -2) {
        *ischa = st;
        return 0;
    }
    if (st == 1) {
        *ischa = 1;
        return 0;
    }
    // One line: compare y for steep lines (2), x for flat lines (3).
    bool usey = (st == 2);
    // Walking from point 3 to point 4, the result is the last point both segments share. With 3-4
    // from x = 0 to 10 and 1-2 from 4 to 20, F is 20, point 4 comes before it, and x = 10 is
    // returned; with 1-2 from 4 to 8 it is 8.
    real p3 = usey ? *y3 : *x3, p4 = usey ? *y4 : *x4;
    real q1 = usey ? *y1 : *x1, q2 = usey ? *y2 : *x2;
    bool up = p4 >= p3;
    // F: the end of segment 1-2 lying farther in the walking direction.
    bool f2 = up ? (q2 >= q1) : (q2 <= q1);
    real fx = f2 ? *x2 : *x1, fy = f2 ? *y2 : *y1, fq = f2 ? q2 : q1;
    bool before = up ? (p4 < fq) : (p4 > fq);
    *ischa = 6;
    if (before) {
        *xs = *x4;
        *ys = *y4;
    } else {
        *xs = fx;
        *ys = fy;
    }
    return 0;
}

int gksnit_(real *xm, real *ym, real *r, real *x1, real *y1, real *x2, real *y2, real *xs1,
            real *ys1, real *xs2, real *ys2, integer *ischa)
{
    real ra = std::fabs(*r);
    real dx = *x2 - *x1, dy = *y2 - *y1;
    if (ra < 0.1f || (std::fabs(dx) < 0.1f && std::fabs(dy) < 0.1f)) {
        *ischa = -1;
        return 0;
    }
    real r2 = ra * ra;
    real px = *x1 - *xm, py = *y1 - *ym;  // point 1 relative to the centre
    bool flat = std::fabs(dy) <= std::fabs(dx);
    real a, b;
    if (flat) {
        a = dy / dx;
        b = py - a * px;
    } else {
        a = dx / dy;
        b = px - a * py;
    }
    real c = a * a + 1.f;
    // With the centre as origin the line is v = a*u + b, and its point nearest the centre is
    // (-a*b/c, b/c).
    real fu = -a * b / c, fv = b / c;  // foot: (u along the free axis, v)
    real q = fu * fu + fv * fv;
    // Squared distances avoid a root: r2 plus or minus 0.2*ra is close to the square of ra plus or
    // minus 0.1. Within that band the line counts as tangent, and both results are the foot.
    if (q > r2 + 0.2f * ra) {
        *ischa = 0;
        return 0;
    }
    real footx, footy;
    if (flat) {
        footx = *xm + fu;
        footy = *ym + fv;
    } else {
        footx = *xm + fv;
        footy = *ym + fu;
    }
    if (q > r2 - 0.2f * ra) {
        *ischa = 2;
        *xs1 = *xs2 = footx;
        *ys1 = *ys2 = footy;
        return 0;
    }
    // w is half the chord measured along the free axis. For radius 5 round the origin and the line
    // y = 3, w2 = 25 - 9 = 16, so the points are (4,3) and (-4,3), the larger free coordinate
    // first.
    real w2 = c * r2 - b * b;
    real w = (w2 > 0.f ? std::sqrt(w2) : 0.f) / c;
    *ischa = 1;
    if (flat) {
        real xa = *xm + fu + w, xb = *xm + fu - w;
        *xs1 = xa;
        *ys1 = *y1 + a * (xa - *x1);
        *xs2 = xb;
        *ys2 = *y1 + a * (xb - *x1);
    } else {
        real ya = *ym + fu + w, yb = *ym + fu - w;
        *ys1 = ya;
        *xs1 = *x1 + a * (ya - *y1);
        *ys2 = yb;
        *xs2 = *x1 + a * (yb - *y1);
    }
    return 0;
}

int kurvs_(real *xm1, real *ym1, real *r1, integer *idreh, real *xm2, real *ym2, real *r2,
           real *xs1, real *ys1, real *xs2, real *ys2, integer *ischa)
{
    double ra = std::fabs((double)*r1), rb = std::fabs((double)*r2);
    double dxm = (double)*xm2 - *xm1, dym = (double)*ym2 - *ym1;
    double q = dxm * dxm + dym * dym;
    // Nearly equal centres give no usable direction between them, so this case leaves before the
    // divisions by d and q: -1 for radii less than 1 apart, 5 otherwise.
    if (q <= 2.) {
        *ischa = std::fabs(ra - rb) < 1. ? -1 : 5;
        return 0;
    }
    double sum = ra + rb, dif = std::fabs(ra - rb);
    // As in gksnit_, the bounds are squares with the small term dropped: sum*sum + 2*sum stands
    // for a centre distance of about sum + 1.
    if (q > sum * sum + 2. * sum) {
        *ischa = 0;
        return 0;
    }
    if (q >= sum * sum - 2. * sum) {
        double f = ra / sum;
        *xs1 = *xs2 = (real)(*xm1 + f * dxm);
        *ys1 = *ys2 = (real)(*ym1 + f * dym);
        *ischa = 3;
        return 0;
    }
    if (q < dif * dif - 2. * dif) {
        *ischa = 1;
        return 0;
    }
    double d = std::sqrt(q);
    if (q <= dif * dif + 2. * dif) {
        double px, py;
        // In an inner touch the point lies on the smaller circle, on the side turned away from the
        // larger circle's centre.
        if (ra > rb) {
            px = *xm2 + rb * dxm / d;
            py = *ym2 + rb * dym / d;
        } else {
            px = *xm1 - ra * dxm / d;
            py = *ym1 - ra * dym / d;
        }
        *xs1 = *xs2 = (real)px;
        *ys1 = *ys2 = (real)py;
        *ischa = 4;
        return 0;
    }
    // p is the share of the way from centre 2 back to centre 1 at which the common chord crosses,
    // and h is half the chord, also as a share of d. Centres (0,0) and (6,0) with radii 5 give p =
    // 0.5, h = 4/6 and the points (3,-4) and (3,4).
    double p = (q + rb * rb - ra * ra) / (2. * q);
    double hx = *xm2 - p * dxm, hy = *ym2 - p * dym;
    double h2 = rb * rb / q - p * p;
    double h = h2 > 0. ? std::sqrt(h2) : 0.;
    // (dym, -dxm) points to the right of the line from centre 1 to centre 2.
    double ax = hx + h * dym, ay = hy - h * dxm;
    double bx = hx - h * dym, by = hy + h * dxm;
    integer id = *idreh;
    // Without a given turning sense, the sign of the first radius decides which point is returned
    // first.
    if (id == 0) id = (*r1 >= 0.f) ? 1 : -1;
    bool swap = (id >= 0 && p * p <= q) || (id < 1 && p * p > q);
    if (swap) {
        double tx = ax, ty = ay;
        ax = bx;
        ay = by;
        bx = tx;
        by = ty;
    }
    *xs1 = (real)ax;
    *ys1 = (real)ay;
    *xs2 = (real)bx;
    *ys2 = (real)by;
    *ischa = 2;
    return 0;
}

// xu and yu are written before the inputs are read again for xo and yo, so the outputs must not
// share storage with the corners passed in.
int recor_(real *x1, real *y1, real *x2, real *y2, real *xu, real *yu, real *xo, real *yo)
{
    *xu = *x1 < *x2 ? *x1 : *x2;
    *xo = *x1 < *x2 ? *x2 : *x1;
    *yu = *y1 < *y2 ? *y1 : *y2;
    *yo = *y1 < *y2 ? *y2 : *y1;
    return 0;
}

int pufil_(real *x1, real *y1, real *x2, real *y2, integer *is, real *x, real *y,
           integer *ianz)
{
    real xu, yu, xo, yo;
    recor_(x1, y1, x2, y2, &xu, &yu, &xo, &yo);
    integer n = 0;
    // The lists are packed in place: n never passes i, so no entry is overwritten before it is
    // read. Order is kept, and points on the box border stay.
    for (integer i = 0; i < *ianz; ++i) {
        if (x[i] >= xu && x[i] <= xo && y[i] >= yu && y[i] <= yo) {
            is[n] = is[i];
            x[n] = x[i];
            y[n] = y[i];
            ++n;
        }
    }
    *ianz = n;
    return 0;
}

int lksnit_(shortint *ke, real *x, real *y, real *c, real *s, real *g, integer *koanf,
            integer *koend, real *x1, real *y1, real *x2, real *y2, integer *is, real *xs,
            real *ys, integer *lixys, integer *ianz, integer *ista)
{
    zqLineCuts(ke, x, y, c, s, g, koanf, koend, x1, y1, x2, y2, is, xs, ys, lixys, ianz, ista, nullptr, nullptr);
    return 0;
}

}  // extern "C"

void zqLineCuts(shortint *ke, real *x, real *y, real *c, real *s, real *g, integer *koanf, integer *koend, real *x1,
                real *y1, real *x2, real *y2, integer *is, real *xs, real *ys, integer *lixys, integer *ianz,
                integer *ista, ZqArcsOf arcsOf, void *ctx)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y}, XS{xs}, YS{ys};
    ZqA1<integer> IS{is};
    kopar_.tgsnit = 1e-5f;
    kopar_.tgsni1 = 0.1f;
    *ianz = 0;
    *ista = 0;
    integer a = *koanf, e = *koend;
    if (e <= a) {
        *ista = 1;
        return;
    }
    // A first point of kind 12 hides whether the contour starts on a curve, so the closing point's
    // kind stands in during the walk. ke is thus written to for a while, and the exits below must
    // come after it is put back.
    shortint saved = K(a);
    bool swapped = false;
    if (saved == 12) {
        K(a) = K(e);
        swapped = true;
    }
    auto add = [&](integer j, real px, real py) -> bool {
        // A full list ends the whole walk with ista 2; the hits stored so far remain, but are not
        // merged.
        if (*ianz >= *lixys) {
            *ista = 2;
            return false;
        }
        ++*ianz;
        IS(*ianz) = j;
        XS(*ianz) = px;
        YS(*ianz) = py;
        return true;
    };
    bool full = false;
    for (integer j = a; j < e && !full; ++j) {
        bool curve = K(j) == 14 || K(j + 1) == 14;
        bool done = false;
        if (curve) {
            ZqArcs own;
            if (!arcsOf) zqSegmentArcs(ke, x, y, c, s, g, j, &own);
            const ZqArcs &h = arcsOf ? arcsOf(ctx, j) : own;
            // If no arcs could be fitted, done stays false and the piece is cut as its straight
            // chord below.
            if (h.st == 0) {
                done = true;
                for (int arc = 0; arc < 2 && !full; ++arc) {
                    real mx = arc ? h.xm2 : h.xm1, my = arc ? h.ym2 : h.ym1, rr = arc ? h.r2 : h.r1;
                    real ax = arc ? h.xh : X(j), ay = arc ? h.yh : Y(j);
                    real bx = arc ? X(j + 1) : h.xh, by = arc ? Y(j + 1) : h.yh;
                    real p1x, p1y, p2x, p2y;
                    integer ic;
                    gksnit_(&mx, &my, &rr, x1, y1, x2, y2, &p1x, &p1y, &p2x, &p2y, &ic);
                    // Only a true double cut counts; a line that just touches the arc's circle
                    // adds no hit.
                    if (ic != 1) continue;
                    if (zqInSpan(ax, ay, bx, by, p1x, p1y) && !add(j, p1x, p1y)) full = true;
                    if (full) break;
                    if (zqInSpan(ax, ay, bx, by, p2x, p2y) && !add(j, p2x, p2y)) full = true;
                }
            }
        }
        if (!done && !full) {
            real px = 0.f, py = 0.f;
            integer st;
            crossLines(&X(j), &Y(j), &X(j + 1), &Y(j + 1), x1, y1, x2, y2, &kopar_.tgsnit, &kopar_.tgsni1, &px, &py,
                       &st);
            if (st == 0 && zqInSpan(X(j), Y(j), X(j + 1), Y(j + 1), px, py) && !add(j, px, py)) full = true;
        }
    }
    if (swapped) K(a) = saved;
    if (full) return;
    // Merge the double hits at a vertex shared by two adjacent segments.
    integer i = 1;
    while (i < *ianz) {
        real dx = XS(i + 1) - XS(i), dy = YS(i + 1) - YS(i);
        // Hits at segment 4 at (100,50) and segment 5 at (100.2,50) become one hit at (100,50)
        // with index 5. i stays put afterwards, so the merged hit is also compared with its new
        // neighbour. Two hits on the same segment are kept apart.
        if (IS(i + 1) - IS(i) == 1 && std::sqrt(dx * dx + dy * dy) < 1.f) {
            for (integer m = i + 1; m < *ianz; ++m) {
                IS(m) = IS(m + 1);
                XS(m) = XS(m + 1);
                YS(m) = YS(m + 1);
            }
            --*ianz;
            IS(i) += 1;
            continue;
        }
        ++i;
    }
}

void zqSegmentArcs(shortint *ke, real *x, real *y, real *c, real *s, real *g, integer j, ZqArcs *arcs)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y}, C{c}, S{s}, G{g};
    real c2 = C(j + 1), s2 = S(j + 1);
    // At a point of kind 13 the direction used on arrival comes from G(j - 1) and G(j) and not
    // from C and S. For j = 1 the first of these would lie before the array.
    if (K(j + 1) == 13 && j >= 2) {
        c2 = G(j - 1);
        s2 = G(j);
    }
    hilfp_(&X(j), &Y(j), &C(j), &S(j), &X(j + 1), &Y(j + 1), &c2, &s2, &arcs->xh, &arcs->yh, &arcs->r1, &arcs->xm1,
           &arcs->ym1, &arcs->r2, &arcs->xm2, &arcs->ym2, &arcs->st);
}
