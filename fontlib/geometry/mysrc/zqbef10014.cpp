// Conic toolkit of the second calling family and the ZQ to cubic Bezier
// conversion through conics, with fit stops (label 10014).
#include "zqkern.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "ttmessage.h"
#include "zynmalloc.h"

extern "C" {

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3; bztncnc uses it to see a piece as
// it falls on the output grid.
int roundc(real *in, real *out)
{
    *out = std::round(*in);
    return 0;
}

// Tells whether the apex (u, v), taken relative to the piece start, projects onto the chord (cx,
// cy) between its two ends. For the chord (10, 0) the apex (4, 7) gives 40 and 60 and passes,
// while (-1, 7) gives -10 and fails. A zero chord passes.
shortint chkuvc(real u, real v, real cx, real cy)
{
    return (u * cx + v * cy >= 0.f && cx * (cx - u) + cy * (cy - v) >= 0.f) ? 1 : 0;
}

// Both control points lie the fraction 4s/3 of the way from their end point to the apex, which
// makes the middle of the cubic meet the shoulder of the conic. Here s is w / (w + 1) for the
// conic weight w: a parabola (w = 1) has s = 0.5 and the fraction 2/3, a circular quarter (w =
// 0.7071) has 0.4142 and 0.5523. u, v, cx and cy are relative to (x0, y0), the results absolute.
int cntobzc(real x0, real y0, real u, real v, real s, real cx, real cy, real *x1, real *y1,
            real *x2, real *y2)
{
    real f = 4.f * s / 3.f;
    *x1 = x0 + f * u;
    *y1 = y0 + f * v;
    *x2 = x0 + cx + f * (u - cx);
    *y2 = y0 + cy + f * (v - cy);
    return 0;
}

// Puts the apex where the two end tangents cross, for a piece without inner points to fit. The
// outputs are written only when 1 is returned.
shortint cnonec(integer np, real *x, real *y, real *tx0, real *ty0, real *txn, real *tyn, real *u,
                real *v, real *sh)
{
    real dx = x[np] - x[0], dy = y[np] - y[0];
    real l = std::sqrt(dx * dx + dy * dy);
    if (l == 0.f) return 0;
    real ax = dx / l, ay = dy / l;
    // For unit tangents these are the sines of their angles to the chord; at 0.001 or less the
    // piece counts as a line.
    if (std::fabs(*ty0 * ax - *tx0 * ay) <= 0.001f || std::fabs(*tyn * ax - *txn * ay) <= 0.001f)
        return 0;
    real den = *tyn * *tx0 - *txn * *ty0;
    if (den == 0.f) return 0;
    real p = *tyn * dx - *txn * dy, q = *ty0 * dx - *tx0 * dy;
    // Opposite signs mean that the distances to the crossing, forward from the start and back from
    // the end, have the same sign. For the chord (10, 0) with tangents (0.6, 0.8) and (0.6, -0.8),
    // den is -0.96, p is -8 and q is 8, so p / den = 8.33 puts the apex at (5, 6.67).
    if (!((p > 0.f && q < 0.f) || (p < 0.f && q > 0.f))) return 0;
    *u = x[0] + p / den * *tx0;
    *v = y[0] + p / den * *ty0;
    *sh = 0.48f;
    return 1;
}

// Here s is the conic weight itself, not the ratio that cntobzc takes. The conic is written as an
// equation f = 0 relative to the start point, and dist becomes the largest |f| / |gradient|, a
// first-order distance. A flat control triangle or a zero weight reports 0.
int distcnc(integer *np, real *x, real *y, real u, real v, real s, real *dist)
{
    integer n = *np;
    *dist = 0.f;
    double dx = (double)x[n] - x[0], dy = (double)y[n] - y[0];
    double den = 2. * (dx * v - dy * u);
    if (den == 0. || s == 0.f) return 0;
    // k vanishes for the parabola. The chord (2, 0) with apex (1, 1) and weight 1 gives a = 0, b =
    // 1, cc = 0; the point (1, 0.6) then has f = 0.2 and the gradient (0, 2), hence the distance
    // 0.1.
    double w2 = (double)s * s, k = (1. - w2) / w2;
    double ex = dx - 2. * u, ey = dy - 2. * v;
    double a = (dx * dx * k + ex * ex) / den, b = (dy * dy * k + ey * ey) / den,
           cc = -(dx * dy * k + ex * ey) / den;
    double worst = 0.;
    for (integer i = 0; i < n; ++i) {
        double px = (double)x[i] - x[0], py = (double)y[i] - y[0];
        double f = b * px * px + 2. * cc * px * py + a * py * py - 2. * v * px + 2. * u * py;
        double gx = 2. * b * px + 2. * cc * py - 2. * v, gy = 2. * cc * px + 2. * a * py + 2. * u;
        double gl = std::sqrt(gx * gx + gy * gy);
        if (gl > 0.) worst = std::fmax(worst, std::fabs(f) / gl);
    }
    *dist = (real)worst;
    return 0;
}

// Sums the normal equations of a least squares conic with three unknowns. The three columns and
// the right side vanish at both chord ends, so any solution passes through these exactly and point
// np can be left out. Rows 0 to 2 hold the symmetric matrix, rows 3 and 4 both the right side.
int cnmatc(integer np, real *x, real *y, double *aa)
{
    // aa: 5 rows of 3 doubles
    for (int i = 0; i < 15; ++i) aa[i] = 0.;
    double cx = (double)x[np] - x[0], cy = (double)y[np] - y[0];
    for (integer i = 0; i < np; ++i) {
        double xi = (double)x[i] - x[0], yi = (double)y[i] - y[0];
        double r[3] = {cy * yi - yi * yi, cx * xi - xi * xi, cy * xi + cx * yi - 2. * xi * yi};
        double rhs = cx * yi - cy * xi;
        for (int a = 0; a < 3; ++a) {
            for (int b = 0; b < 3; ++b) aa[3 * a + b] += r[a] * r[b];
            aa[9 + a] += r[a] * rhs;
            aa[12 + a] += r[a] * rhs;
        }
    }
    return 0;
}

// Fits a conic freely, ignoring the end tangents. A return of 1 with sh = 0 means no fit and makes
// bztncnc report a line; a return of 0 sends it on to the tangent fit.
shortint cnbstc(integer np, real *x, real *y, real *x1, real *y1, real *sh, real *dmax)
{
    if (np < 1 || np > 512) {
        *sh = 0.f;
        return 1;
    }
    double aa[15];
    cnmatc(np, x, y, aa);
    double cx = (double)x[np] - x[0], cy = (double)y[np] - y[0];
    double d2 = cx * cx + cy * cy;
    if (d2 == 0.) {
        *sh = 0.f;
        return 1;
    }
    // Matrix and right side shrink by the same factor, so the solution stays the same; what
    // changes is the determinant held against 1e-7.
    for (double &v : aa) v /= d2;
    auto det3 = [](const double m[9]) {
        return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
               m[2] * (m[3] * m[7] - m[4] * m[6]);
    };
    double D = det3(aa);
    if (std::fabs(D) <= 1e-7) {
        *sh = 0.f;
        return 1;
    }
    double sol[3];
    // Cramer's rule: the right side replaces one column at a time.
    for (int col = 0; col < 3; ++col) {
        double m[9];
        std::memcpy(m, aa, sizeof m);
        for (int r = 0; r < 3; ++r) m[3 * r + col] = aa[9 + r];
        sol[col] = det3(m) / D;
    }
    double alpha = sol[0], beta = sol[1], gamma = sol[2];
    // The linear terms of the fitted equation give the start tangent, already scaled to reach the
    // apex. For the chord (2, 0) and the solution 0, 1, 0 this yields (1, 1), and below q = 1 and
    // the weight 1.
    real u = (real)((cx - cx * gamma - cy * alpha) / 2.), v = (real)((cy + cx * beta + cy * gamma) / 2.);
    if (!chkuvc(u, v, (real)cx, (real)cy)) return 0;
    double q = alpha * beta + 1. - gamma * gamma;
    // A q of zero or less has no real weight, so the parabola stands in and distcnc judges how
    // well it fits.
    double w = q > 0. ? 1. / std::sqrt(q) : 1.;
    integer n = np;
    distcnc(&n, x, y, u, v, (real)w, dmax);
    *x1 = x[0] + u;
    *y1 = y[0] + v;
    *sh = (real)(w / (w + 1.));
    return 1;
}

// Fixes the apex at the crossing of the end tangents and fits only the weight. Some paths leave
// dmax untouched, so the caller must preset it.
int cntanc(integer np, real *x, real *y, real *tx0, real *ty0, real *txn, real *tyn, real *x1,
           real *y1, real *sh, real *dmax)
{
    *sh = 0.f;
    real dx = x[np] - x[0], dy = y[np] - y[0];
    real cr = *tyn * *tx0 - *txn * *ty0;
    if (std::fabs(cr) <= 0.001f) {
        // Parallel tangents pointing opposite ways have no apex to share; sh = 1 makes bztncnc ask
        // for a shorter piece. Parallel tangents pointing the same way leave sh at 0, a line.
        if (*tyn * *ty0 + *txn * *tx0 < 0.f) {
            *dmax = 99.f;
            *sh = 1.f;
        }
        return 0;
    }
    real f = (*tyn * dx - *txn * dy) / cr;
    real tu = f * *tx0, tv = f * *ty0;
    // A is the signed area of the triangle start, apex, end. An inner point splits it into a0, a1
    // and a2, and on the conic a1 squared equals 4 w2 a0 a2, so the ratio of the sums estimates
    // w2. In the triangle (0, 0), (1, 1), (2, 0) the point (1, 0.5) has the areas 0.25, 0.5, 0.25
    // and gives w = 1.
    double A = (dx * tv - dy * tu) / 2.;
    double S1 = 0., S2 = 0.;
    for (integer i = 1; i <= np - 1; ++i) {
        double px = (double)x[i] - x[0], py = (double)y[i] - y[0];
        double a2 = (tv * px - tu * py) / 2., a1 = (dx * py - dy * px) / 2., a0 = A - a2 - a1;
        S1 += a1 * a1;
        S2 += 4. * a2 * a0;
    }
    if (S1 != 0. && S2 != 0.) {
        double w2 = S1 / S2;
        double w = w2 >= 0. ? std::sqrt(w2) : 1.;
        if (w > 0.001) {
            integer n = np;
            distcnc(&n, x, y, tu, tv, (real)w, dmax);
            *x1 = x[0] + tu;
            *y1 = y[0] + tv;
            *sh = (real)(w / (w + 1.));
            // At 0.75 the fraction in cntobzc is 1 and both control points sit on the apex; a
            // larger ratio would carry them past it. The weight is held at 3, since 3 / 4 = 0.75,
            // and the distance is measured again.
            if (*sh > 0.75f) {
                w = 3.;
                *sh = 0.75f;
                distcnc(&n, x, y, tu, tv, (real)w, dmax);
            }
        }
    }
    // With an apex beyond the chord's span, a piece of fewer than four intervals becomes a line,
    // while a longer one gets a large distance that asks for a split.
    if (!chkuvc(tu, tv, dx, dy)) {
        if (np < 4)
            *sh = 0.f;
        else
            *dmax = 99.f;
    }
    return 0;
}

int bztanc(integer np, real *x, real *y, real *tx0, real *ty0, real *txn, real *tyn, real *x1,
           real *y1, real *sh, real *dmax)
{
    return cntanc(np, x, y, tx0, ty0, txn, tyn, x1, y1, sh, dmax);
}

// Returns 0 for a cubic and 1 for a line, the reverse of cnonec.
shortint bzoncnc(integer np, real *x, real *y, real *tx0, real *ty0, real *txn, real *tyn,
                 real *x1, real *y1, real *x2, real *y2)
{
    real u, v, sh;
    if (!cnonec(np, x, y, tx0, ty0, txn, tyn, &u, &v, &sh)) return 1;
    cntobzc(x[0], y[0], u - x[0], v - y[0], 0.48f, x[np] - x[0], y[np] - y[0], x1, y1, x2, y2);
    return 0;
}

// dmax carries the verdict to zqtobzc: -1 means a line, a value above eps a shorter piece, and
// otherwise the control points are valid.
int bztncnc(integer *bztyp, integer np, real *x, real *y, real *tx0, real *ty0, real *txn,
            real *tyn, real *x1, real *y1, real *x2, real *y2, real *eps, real *fact, real *dmax)
{
    real ax = 0.f, ay = 0.f, sh = 0.f;
    *dmax = 0.f;
    bool done = false;
    if (*bztyp == 1) done = cnbstc(np, x, y, &ax, &ay, &sh, dmax) != 0;
    if (!done) {
        *dmax = 0.f;
        bztanc(np, x, y, tx0, ty0, txn, tyn, &ax, &ay, &sh, dmax);
    }
    if (sh <= 0.f) {
        *dmax = -1.f;
        return 0;
    }
    if (sh > 0.75f) {
        *dmax = *eps + 1.f;
        return 0;
    }
    if (*dmax <= *eps) {
        cntobzc(x[0], y[0], ax - x[0], ay - y[0], sh, x[np] - x[0], y[np] - y[0], x1, y1, x2, y2);
        real px[4], py[4], in;
        // The piece is judged once more after scaling and rounding. If its control points then lie
        // along the chord, or bezdif_ reports almost no turn, it is passed on as a line.
        const real sx[4] = {x[0], *x1, *x2, x[np]}, sy[4] = {y[0], *y1, *y2, y[np]};
        for (int q = 0; q < 4; ++q) {
            in = *fact * sx[q];
            roundc(&in, &px[q]);
            in = *fact * sy[q];
            roundc(&in, &py[q]);
        }
        real d, cc, ss, c1, s1, c2, s2;
        vektoc(px[0], py[0], px[3], py[3], &d, &cc, &ss);
        vektoc(px[0], py[0], px[1], py[1], &d, &c1, &s1);
        vektoc(px[0], py[0], px[2], py[2], &d, &c2, &s2);
        bool onChord = std::fabs(cc * s1 - ss * c1) < 0.001f && std::fabs(cc * s2 - ss * c2) < 0.001f;
        integer one = 1;
        real turn;
        bezdif_(px, py, &one, &turn);
        if (onChord || std::fabs(turn) < 0.001f) *dmax = -1.f;
    }
    return 0;
}

// Covers the samples 0 to j2 piece by piece: each piece first tries the whole remainder and
// shrinks until it fits or becomes a line. Output begins at slot 1, because slot 0 is the last
// point the caller wrote. Returns 17 when the output is full.
integer zqtobzc(integer j2, real *fact, real *eps, real *x, real *y, real *c, real *s,
                integer *indzq1, integer *i0, shortint *kn, real *xx, real *yy, integer *indzq,
                integer *bztyp, integer exflg, integer lxx)
{
    integer typ = *bztyp;
    // An eps of exactly 555 forces the tangent fit whatever bztyp says. Otherwise type 2 takes the
    // tangent fit where exflg is set and the free conic elsewhere.
    if (*eps == 555.0f) typ = 0;
    if (typ == 2) typ = exflg ? 0 : 1;
    *i0 = 0;
    integer ma = 0, mb = j2, nn = 1;
    auto put = [&](shortint lab, real px, real py, integer idx) -> bool {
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
        bool cubic = false;
        for (;;) {
            integer np = mb - ma;
            // A single segment cannot be split further, so it ends the shrinking as either a cubic
            // or a line.
            if (np == 1) {
                cubic = bzoncnc(1, &x[ma], &y[ma], &c[ma], &s[ma], &c[mb], &s[mb], &x1, &y1, &x2,
                                &y2) == 0;
                break;
            }
            bztncnc(&typ, np, &x[ma], &y[ma], &c[ma], &s[ma], &c[mb], &s[mb], &x1, &y1, &x2, &y2,
                    eps, fact, &dmax);
            if (dmax > *eps) {
                integer before = nn;
                ++nn;
                // With ma = 0 and j2 = 20 the ends tried are 20, 10, 7, 5, 4 and 3: a rounded
                // share of the remainder first, then one less each time. As nn keeps growing, the
                // piece comes down to one segment at the latest.
                integer nb = ma + (integer)((real)(j2 - ma) / (real)nn + 0.5f);
                if (before >= mb) nb = mb - 1;
                if (nb < ma + 1) nb = ma + 1;
                mb = nb;
                continue;
            }
            cubic = dmax >= 0.f;
            break;
        }
        if (cubic) {
            if (!put(14, *fact * x1, *fact * y1, -1)) return 17;
            if (!put(14, *fact * x2, *fact * y2, -1)) return 17;
        }
        if (!put(15, *fact * x[mb], *fact * y[mb], indzq1[mb])) return 17;
        if (mb >= j2) break;
        ma = mb;
        mb = j2;
        nn = 1;
    }
    return 0;
}

// Walks one contour: points not labelled 14 are copied out, and each run of 14s is splined, cut at
// extremes, inflections and stops, resampled and handed to fit. ista = 17 ends the walk; labels in
// ke may be changed in place.
int kontzqwalk(ZqPieceFit fit, bool bezier, integer *typ, integer *koanf, integer *koend, real *fact,
               shortint *ke, real *x, real *y, shortint *kn, real *xn, real *yn, integer *lkxyn,
               integer *nkxyc, real *g, real *c, real *s, real *ds, real *c0, real *s0, real *eps,
               integer *ista, integer *indzq)
{
    real u[512], v[512], tu[512], tv[512], dd[512];
    integer idx[512];
    *ista = 0;
    integer a = *koanf, e = *koend;
    // Bezier conversion: points labelled 10014 end a fitted piece; the walk
    // reads them from a copy and treats them as 14 otherwise.
    shortint *kc = nullptr;
    shortint *stop = ke;
    if (bezier) {
        kc = static_cast<shortint *>(zynmalloc(sizeof(shortint) * (e + 1)));
        stop = kc;
        if (kc) {
            std::memcpy(kc, ke, sizeof(shortint) * (e + 1));
        } else {
            ttMessage("malloc failed , not enough memory\n");
            // The stops are overwritten in ke just below, so without the copy the conversion goes
            // on and ignores them.
            stop = ke;
        }
        for (integer i = a; i < e; ++i)
            if (ke[i] == 10014) ke[i] = 14;
    }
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
    integer i = a;
    while (i <= e && *ista == 0) {
        if (ke[i] != 14) {
            if (!append(ke[i] == 12 ? 12 : 15, x[i], y[i], i)) break;
            ++i;
            continue;
        }
        integer j = i - 1, iend = i;
        while (iend < e && ke[iend] == 14) ++iend;
        // A 14 at the contour start has no anchor before it, and one at e has no run after it.
        // Either becomes a 13, which the next round copies out.
        if (iend == i || j < a) {
            ke[i] = 13;
            continue;
        }
        splin4c(j, iend, a, e, ke, x, y, c, s, g, c0, s0, ds);
        const bool whole = (j == a && iend == e);
        // lanfex and lendex mark the start and end of a piece as extremes, inflex its end as an
        // inflection. A run that spans the whole contour counts as starting and ending at an
        // extreme.
        integer lanfex = whole, lendex = 0, inflex = 0;
        integer kanf = j, kr;
        getkrc(kanf, ke, x, y, c, s, g, c0, s0, ds, &kr);
        integer kr2 = kr, krp = kr;
        if (kr == 0) {
            c[kanf] = c0[kanf];
            s[kanf] = s0[kanf];
        }
        integer kend = kanf + 1;
        for (;;) {
            while (kend != iend && !inflex && !lendex) {
                if (bezier && stop[kend] == 10014) break;
                getkrc(kend, ke, x, y, c, s, g, c0, s0, ds, &kr);
                if (kr2 == 0) kr2 = kr;
                if (kr == 0) {
                    c[kend] = c0[kend];
                    s[kend] = s0[kend];
                }
                // kr2 is the first non-zero kr of the piece, and an opposite sign ends the piece
                // here unless the run's end is next. Leaving kend in place makes this point the
                // joint.
                if ((kr * kr2 < 0 && kend + 1 != iend) || (!bezier && krp == 0 && kr == 0)) {
                    inflex = 1;
                } else if (s0[kend - 1] * s0[kend] < 0.f || c0[kend - 1] * c0[kend] < 0.f) {
                    lendex = 1;
                } else if (bezier && (s0[kend - 1] == 0.f || c0[kend - 1] == 0.f)) {
                    if (kend - 2 >= kanf &&
                        (s0[kend] * s0[kend - 2] < 0.f || c0[kend] * c0[kend - 2] < 0.f))
                        lendex = 1;
                    else
                        ++kend;
                } else {
                    ++kend;
                }
                krp = kr;
            }
            (void)krp;
            if (kend == iend && whole) lendex = 1;
            integer j2 = kend - kanf + 1;
            if (j2 == 2 && kr2 == 0) {
                if (!append(15, x[kend], y[kend], kend)) break;
            } else {
                // Each segment becomes five intervals, so three points give np = 10 with the
                // originals at samples 0, 5 and 10. The buffers hold 512 samples, which limits a
                // piece to 103 points.
                integer np = 5 * j2 - 5;
                if (np > 511) {
                    *ista = 17;
                    break;
                }
                if (!bezier && kend == e && ke[kend] == 13 && kend >= 2) {
                    c[kend] = g[kend - 2];
                    s[kend] = g[kend - 1];
                }
                filnzpc(x, y, c, s, c0, s0, ds, kanf, kend, u, v, tu, tv, dd, 4);
                for (integer m = 0; m <= np; ++m) idx[m] = (m % 5 == 0) ? kanf + m / 5 : -1;
                // Turns a direction within about 2.6 degrees of an axis exactly onto it, so
                // (0.9995, 0.03) becomes (1, 0). It is applied only at ends marked as extremes.
                auto snap = [](real &p, real &q) {
                    if (std::fabs(p) > 0.999f) {
                        p = p > 0.f ? 1.f : -1.f;
                        q = 0.f;
                    } else if (std::fabs(q) > 0.999f) {
                        q = q > 0.f ? 1.f : -1.f;
                        p = 0.f;
                    }
                };
                if (lanfex) snap(tu[0], tv[0]);
                if (lendex) snap(tu[np], tv[np]);
                if (tu[np] == tu[0] && tv[np] == tv[0]) {
                    if (!append(15, x[kend], y[kend], kend)) break;
                } else {
                    integer exflg = (*typ == 2 && (lanfex || lendex)) ? 1 : 0, i0 = 0;
                    integer room = *lkxyn - *nkxyc;
                    // The output pointers start at the last written point, which fit leaves alone
                    // as its slot 0; i0 then counts just the new points.
                    if (fit(np, fact, eps, u, v, tu, tv, idx, &i0, &kn[*nkxyc], &xn[*nkxyc],
                            &yn[*nkxyc], &indzq[*nkxyc], typ, exflg, room)) {
                        *ista = 17;
                        break;
                    }
                    *nkxyc += i0;
                }
            }
            // The end of this piece starts the next one and hands on its extreme mark and its kr.
            if (kend < iend) {
                kanf = kend;
                lanfex = lendex;
                lendex = 0;
                inflex = 0;
                kr2 = kr;
                kend = kanf + 1;
                continue;
            }
            break;
        }
        // The point iend was already written as the end of the last piece.
        i = iend + 1;
    }
    fifa(&kc);
    return 0;
}

int kontbzc10014_(integer *bztyp, integer *koanf, integer *koend, real *fact, shortint *ke,
                  real *x, real *y, shortint *kn, real *xn, real *yn, integer *lkxyn,
                  integer *nkxyc, real *g, real *c, real *s, real *ds, real *c0, real *s0,
                  real *eps, integer *ista, integer *indzq)
{
    return kontzqwalk(zqtobzc, true, bztyp, koanf, koend, fact, ke, x, y, kn, xn, yn, lkxyn, nkxyc, g, c, s,
                      ds, c0, s0, eps, ista, indzq);
}

integer zqbef10014_(shortint *ke, real *x, real *y, integer *zqtot, integer *nkont, integer *pend,
                    real *g, real *c, real *s, real *ds, real *c0, real *s0, real *fact, real *eps,
                    shortint *kn, real *xn, real *yn, integer *indzq, integer *nkxyc,
                    integer *lkxyn, integer *bztyp)
{
    return zqoutlinec(ZQ_ROAD_BZ, ke, x, y, zqtot, nkont, pend, g, c, s, ds, c0, s0, fact, eps, kn, xn, yn,
                      indzq, nkxyc, lkxyn, bztyp);
}

}  // extern "C"
