// Quadratic spline conversion (second calling family): ZQ and cubic Bezier
// outlines to quadratic TrueType contours, each curved piece one quadratic
// segment or a conic split into two, within a tolerance.
#include "zqkern.h"

#include <cmath>

extern "C" {

// Hands the piece to cnonec and writes x1, y1 and qqnum only when that succeeds. A caller
// therefore has to clear qqnum first, as zqtoqqc does before each try.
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

// Crosses the line from the start along (tx0, ty0) with the line through the end along (txn, tyn);
// (cx, cy) is the chord and u, v come back relative to the start. Example: chord (1, 1), tangents
// (1, 0) and (0, 1) give den 1, a 1, b -1 and the crossing (1, 0).
shortint uvposc(real cx, real cy, real tx0, real ty0, real txn, real tyn, real *u, real *v)
{
    real den = tx0 * tyn - ty0 * txn;
    if (den == 0.f) return 0;
    real a = tyn * cx - txn * cy, b = ty0 * cx - tx0 * cy;
    // The crossing lies a/den along the start tangent and -b/den back along the end tangent.
    // Opposite signs of a and b give both lengths the same sign, so a piece whose tangents leave
    // the chord on the same side is refused, and so is one with a tangent along the chord.
    if (!((a > 0.f && b < 0.f) || (a < 0.f && b > 0.f))) return 0;
    *u = a / den * tx0;
    *v = a / den * ty0;
    return 1;
}

// Largest distance of samples 0..np-1 from the parabola with control point (u, v) relative to
// x[0], y[0]; x[np] serves as its end point and is not measured itself. The distance is to the
// whole parabola, not just to the arc between the ends.
shortint distqqc(integer np, real *x, real *y, real u, real v, real *dist)
{
    double dx = (double)x[np] - x[0], dy = (double)y[np] - y[0];
    double den = 2. * (dx * v - dy * u);
    *dist = 0.f;
    // den is 0 when the control point lies on the chord line or the chord has no length; there is
    // no parabola then, and the result is 0 with distance 0.
    if (den == 0.) return 0;
    double ex = dx - 2. * u, ey = dy - 2. * v;
    double a = ex * ex / den, b = ey * ey / den, cc = -ex * ey / den;
    double worst = 0.;
    // f is the parabola's implicit equation with the start as origin, and |f| divided by the
    // gradient length is the first-order distance. Example: chord (2, 0) and control (1, 1) give f
    // = px*px - 2px + 2py; the sample (1, 0.6) has f 0.2 and gradient (0, 2), so its distance is
    // 0.1, which matches the curve's top at (1, 0.5).
    for (integer i = 0; i < np; ++i) {
        double px = (double)x[i] - x[0], py = (double)y[i] - y[0];
        double f = b * px * px + 2. * cc * px * py + a * py * py - 2. * v * px + 2. * u * py;
        double gx = 2. * b * px + 2. * cc * py - 2. * v, gy = 2. * cc * px + 2. * a * py + 2. * u;
        double gl = std::sqrt(gx * gx + gy * gy);
        if (gl > 0.) worst = std::fmax(worst, std::fabs(f) / gl);
    }
    *dist = (real)worst;
    return 1;
}

// Replaces the conic with control offset (u, v) and shoulder ratio s by two quadratics that meet
// at its shoulder point. The return value is 0 on every path, so success shows only in dmax, which
// stays at 1e30 when the halves cannot be built. The control points may already be overwritten
// when dmax exceeds eps.
int qqtwoc(integer np, real *x, real *y, real u, real v, real s, real *tx0, real *ty0, real *txn,
           real *tyn, real *eps, real *bx1, real *by1, real *bx2, real *by2, real *dmax)
{
    *dmax = 1e30f;
    // Written as a negation so that a NaN s is refused too; s = 1 would divide by zero in the next
    // step.
    if (!(s < 1.f) || np < 1) return 0;
    real w = s / (1.f - s);
    real dx = x[np] - x[0], dy = y[np] - y[0];
    real dl = std::sqrt(dx * dx + dy * dy);
    if (dl == 0.f) return 0;
    // The shoulder is (w*u + dx/2) / (1 + w), a point on the line from the chord's middle to the
    // control point. With s 0.5, w is 1; chord (2, 0) and control (1, 1) then give (1, 0.5).
    real sx = (0.5f * w * u + 0.25f * dx) / ((1.f + w) / 2.f);
    real sy = (0.5f * w * v + 0.25f * dy) / ((1.f + w) / 2.f);
    real cx = dx / dl, cy = dy / dl;
    real u1, v1, u2, v2;
    // The conic's tangent at the shoulder is parallel to the chord, so the chord direction closes
    // the first half and opens the second. In the example above the two control points become
    // (0.5, 0.5) and (1.5, 0.5).
    if (!uvposc(sx, sy, *tx0, *ty0, cx, cy, &u1, &v1)) return 0;
    if (!uvposc(dx - sx, dy - sy, cx, cy, *txn, *tyn, &u2, &v2)) return 0;
    *bx1 = x[0] + u1;
    *by1 = y[0] + v1;
    *bx2 = x[0] + sx + u2;
    *by2 = y[0] + sy + v2;
    // split the samples where they pass the shoulder point
    real sl = std::sqrt(sx * sx + sy * sy);
    integer sp = 0;
    while (sp < np && std::hypot(x[sp] - x[0], y[sp] - y[0]) < sl) ++sp;
    real hx[513], hy[513];
    integer n1 = 0;
    for (integer i = 0; i < sp && n1 < 512; ++i) {
        hx[n1] = x[i];
        hy[n1] = y[i];
        ++n1;
    }
    // distqqc takes the last array entry as the curve's end, so the shoulder has to follow the
    // samples of the first half. The cap of 512 samples keeps this entry inside the 513 places.
    hx[n1] = x[0] + sx;
    hy[n1] = y[0] + sy;
    real d1;
    if (n1 < 1 || !distqqc(n1, hx, hy, u1, v1, &d1)) d1 = 1e30f;
    // A first half beyond eps ends the work with its own distance. Otherwise dmax holds the second
    // half's distance alone, so it serves for comparison with eps and is not the larger of the
    // two.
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
    if (n2 < 1 || !distqqc(n2, hx, hy, u2, v2, &d2)) d2 = 1e30f;
    *dmax = d2;
    return 0;
}

// Tries the conic with control point (ax, ay) first as one quadratic, then as two. qqnum 0 tells
// the caller that no curve fits this piece at all; qqnum and dmax left as they came mean that it
// misses the tolerance.
static void tangentQuad(integer np, real *x, real *y, real *tx0, real *ty0, real *txn, real *tyn,
                        real ax, real ay, real sh, real cdmax, real *x1, real *y1, real *x2, real *y2,
                        real *eps, real *dmax, integer *qqnum)
{
    if (sh <= 0.f) {
        *qqnum = 0;
        return;
    }
    // If the conic itself is beyond eps, its quadratics are not tried. qqnum keeps the caller's
    // value, and a 1 left by qqoncnc makes zqtoqqc try a shorter piece.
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
    real ax = 0, ay = 0, sh = 0, cd = 0;
    cntanc(np, x, y, tx0, ty0, txn, tyn, &ax, &ay, &sh, &cd);
    tangentQuad(np, x, y, tx0, ty0, txn, tyn, ax, ay, sh, cd, x1, y1, x2, y2, eps, dmax, qqnum);
    return 0;
}

// The conic comes from cnbstc, which is not given the end tangents; they still shape the two
// halves in qqtwoc. On return 0 no output has been touched, so the caller can fall back to
// qqtncnc.
shortint qqbtcnc(integer np, real *x, real *y, real *tx0, real *ty0, real *txn, real *tyn,
                 real *x1, real *y1, real *x2, real *y2, real *eps, real *dmax, integer *qqnum)
{
    real ax = 0, ay = 0, sh = 0, cd = 0;
    shortint r = cnbstc(np, x, y, &ax, &ay, &sh, &cd);
    if (!r) return 0;
    tangentQuad(np, x, y, tx0, ty0, txn, tyn, ax, ay, sh, cd, x1, y1, x2, y2, eps, dmax, qqnum);
    return 1;
}

integer zqtoqqc(integer j2, real *fact, real *eps, real *x, real *y, real *c, real *s,
                integer *indzq1, integer *i0, shortint *kn, real *xx, real *yy, integer *indzq,
                integer *qqtyp, integer exflg, integer lxx)
{
    *i0 = 0;
    integer ma = 0, mb = j2, nn = 1;
    auto put = [&](shortint lab, real px, real py, integer idx) -> bool {
        // Entry 0 is never written: it belongs to the point the caller already has there. The last
        // usable index is lxx - 1.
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
                // Type 2 with exflg 1, which kontbeqqc uses, goes straight to the conic of
                // qqtncnc; the conic of cnbstc is for type 1, or type 2 with exflg 0.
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
            // A shorter span is tried only while some curve was found (qqnum above 0) and more
            // than one sample interval is left. With qqnum 0 the search stops and the span is
            // written as a plain anchor, a straight line.
            if (dmax > *eps && qqnum > 0 && mb > ma + 1) {
                integer before = nn;
                ++nn;
                // The new span is the rounded nn-th part of the remaining samples: from ma 0 and
                // j2 15 the ends tried are 8, 5, 4, 3 and so on. The two limits below force
                // progress for a large nn and keep at least one interval.
                integer nb = ma + (integer)((real)(j2 - ma) / (real)nn + 0.5f);
                if (before >= mb) nb = mb - 1;
                if (nb < ma + 1) nb = ma + 1;
                mb = nb;
                continue;
            }
            break;
        }
        if (ok && qqnum > 0) {
            if (!put(14, *fact * x1, *fact * y1, -1)) return 17;
            // No anchor is written between the two control points. When u, v is the crossing of
            // the end tangents, the shoulder is exactly their midpoint, (1, 0.5) for (0.5, 0.5)
            // and (1.5, 0.5), which TrueType implies.
            if (qqnum == 2 && !put(14, *fact * x2, *fact * y2, -1)) return 17;
        }
        if (!put(15, *fact * x[mb], *fact * y[mb], indzq1[mb])) return 17;
        if (mb >= j2) break;
        // The rest is tried as a whole again, with the division count starting over.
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

// Walks the 0-based points koanf..koend of one BE contour. nkxyc is the index of the last entry
// written, not a count, and it moves on for every point added.
int kontbeqqc(integer *qqtyp, integer *koanf, integer *koend, real *fact, shortint *ke, real *x,
              real *y, shortint *kn, real *xn, real *yn, integer *lkxyn, integer *nkxyc,
              real *eps, integer *ista, integer *indzq)
{
    *ista = 0;
    auto append = [&](shortint lab, real px, real py, integer id) -> bool {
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
        // A handle label that cannot begin a full segment (at the contour's first point, or with
        // fewer than two points after it) is copied as an ordinary point.
        if (ke[i] != 14 || i == *koanf || i + 2 > *koend) {
            if (!append(ke[i] == 12 ? 12 : 15, x[i], y[i], i)) return 0;
            ++i;
            continue;
        }
        real u[16], v[16], tu[16], tv[16];
        integer idx[16];
        integer n1 = i;  // 1-based index of the segment start is i (element i-1)
        // Sixteen samples at t = m/15 with unit directions stand for the cubic. Only the two ends
        // carry an input index; the points between are marked -1, so an anchor made inside the
        // curve refers to no input point.
        for (int m = 0; m <= 15; ++m) {
            real t = (real)m / 15.f, ph;
            bezfun_(x, y, &n1, &t, &u[m], &v[m]);
            bezdir_(x, y, &n1, &t, &ph);
            tu[m] = std::cos(ph);
            tv[m] = std::sin(ph);
            idx[m] = -1;
        }
        idx[0] = i - 1;
        idx[15] = i + 2;
        if (tu[15] == tu[0] && tv[15] == tv[0]) {
            if (!append(15, x[i + 2], y[i + 2], i + 2)) return 0;
        } else {
            *qqtyp = 2;
            // The output arrays are passed from entry nkxyc on, so the converter's entry 1 is the
            // next free one. With lkxyn 10 and nkxyc 7, room is 3 and entries 8 and 9 can still be
            // filled.
            integer i0 = 0, room = *lkxyn - *nkxyc;
            if (zqtoqqc(15, fact, eps, u, v, tu, tv, idx, &i0, &kn[*nkxyc], &xn[*nkxyc],
                        &yn[*nkxyc], &indzq[*nkxyc], qqtyp, 1, room)) {
                *ista = 17;
                return 0;
            }
            *nkxyc += i0;
        }
        i += 3;
    }
    return 0;
}

// Runs the contours through the converter chosen by road. pend holds the 0-based last point of
// each contour, and the next one starts right after it. nkxyc starts at -1 as a last index and is
// turned into a count at the end, also after a failure in a contour.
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
        integer a = prev + 1, e = pend[i];
        prev = e;
        if (a < 0 || e >= *zqtot) {
            st = 17;
            break;
        }
        if (road == ZQ_ROAD_BEQQ) {
            // BE contours of fewer than four points are dropped without a status; on the ZQ to QQ
            // road a contour needs only two.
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
    // The tangent arrays may be null because the BEQQ branch never passes them on. The caller's
    // qqtyp is set to 2 as soon as a curved segment is converted.
    return zqoutlinec(ZQ_ROAD_BEQQ, ke, x, y, zqtot, nkont, pend, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, fact, eps, kn, xn, yn, indzq, nkxyc, lkxyn, qqtyp);
}

}  // extern "C"
