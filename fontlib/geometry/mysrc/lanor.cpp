// Sharp joins at the outside turns of an offset contour: the two offset edges
// meet in a mitre; near curves the offset curve itself is cut where it meets
// the other offset edge, and in cut mode spikes sharper than 45 degrees are
// clipped.
#include "zqcontour.h"

#include <cmath>
#include <initializer_list>

extern "C" {

// Labels 1014, 10014 and 11014 are treated exactly like 14 in all joins below.
static inline bool curve(shortint l) { return l == 14 || l == 10014 || l == 1014 || l == 11014; }
// Zero counts as positive, so a product of signs never becomes 0 and ekabsg_ cannot return a null
// direction.
static inline real sgn(real v) { return v < 0.f ? -1.f : 1.f; }

// Inserts one point after index at (labels, points, tangents, g).
static void insert1(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *c,
                    real *s, real *g, integer at, shortint l, real px, real py, real tc, real ts,
                    real tg, integer *ista)
{
    integer one = 1;
    einsez_(&at, &one, zqtot, zqmax, &px, &py, &tc, &ts, &tg, &l, x, y, c, s, g, ke, ista);
}

// Cuts the offset of segment j to j1 with the line through (xi, yi) and (xhi, yhi). ischa is 1 for
// a cut, with the point in xs, ys and the travel direction there in cs, ss. It is 2 for no cut,
// and then these outputs stay untouched.
int snitk_(shortint *ke, real *x, real *y, real *c, real *s, real *g, integer *i, integer *j,
           integer *j1, real *delt, real *c1, real *s1, real *xi, real *yi, real *xhi, real *yhi,
           real *xs, real *ys, real *cs, real *ss, integer *ischa)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y}, C{c}, S{s}, G{g};
    integer a = *j, b = *j1;
    *ischa = 2;
    real d, chc, chs;
    vekto_(&X(a), &Y(a), &X(b), &Y(b), &d, &chc, &chs);
    // The chord direction is the default at both ends; a curve replaces it with its tangents,
    // because the shift must be square to the true edge direction.
    real ca = chc, sa = chs, cb = chc, sb = chs;
    if (curve(K(a))) ca = C(a), sa = S(a);
    if (K(b) != 13 && K(b) != 1013) {
        cb = C(b), sb = S(b);
    } else if (curve(K(a)) && a >= 2) {
        // A curve that ends in a point labelled 13 or 1013 has its end tangent in the g values of
        // its start point and the point before, hence the test that a is at least 2.
        cb = G(a - 1), sb = G(a);
    } else if (b == *i) {
        cb = *c1, sb = *s1;
    }
    real xa = X(a), ya = Y(a), xb = X(b), yb = Y(b);
    // Points before i already carry their offset; shifting them again would double it. Only points
    // from i on are moved here.
    if (a >= *i) xyshift_(&xa, &ya, &ca, &sa, &kopar_.p1, &kopar_.p2, delt);
    if (b >= *i) xyshift_(&xb, &yb, &cb, &sb, &kopar_.p1, &kopar_.p2, delt);
    if (curve(K(a)) || curve(K(b))) {
        real xh, yh, r1, xm1, ym1, r2, xm2, ym2;
        integer st;
        // The offset curve is replaced by two arcs that meet at the helper point (xh, yh). If no
        // helper point is found, or neither arc is hit, the straight chord test further down
        // decides.
        hilfp_(&xa, &ya, &ca, &sa, &xb, &yb, &cb, &sb, &xh, &yh, &r1, &xm1, &ym1, &r2, &xm2, &ym2,
               &st);
        if (st == 0) {
            real hc, hs;
            vekto_(&xa, &ya, &xb, &yb, &d, &hc, &hs);
            // The first arc is measured along the start tangent, the second along the chord, which
            // stands in for the direction at the helper point.
            struct Arc {
                real x0, y0, x1, y1, dc, ds, xm, ym, r;
            } arcs[2] = {{xa, ya, xh, yh, ca, sa, xm1, ym1, r1}, {xh, yh, xb, yb, hc, hs, xm2, ym2, r2}};
            for (const Arc &ar : arcs) {
                real p1x, p1y, p2x, p2y;
                integer is;
                gksnit_((real *)&ar.xm, (real *)&ar.ym, (real *)&ar.r, xi, yi, xhi, yhi, &p1x, &p1y,
                        &p2x, &p2y, &is);
                if (is != 1) continue;
                // Of the two circle cuts only the one nearer to the arc's start is tried.
                real d1 = std::hypot(p1x - ar.x0, p1y - ar.y0), d2 = std::hypot(p2x - ar.x0, p2y - ar.y0);
                real px = d1 <= d2 ? p1x : p2x, py = d1 <= d2 ? p1y : p2y;
                // The cut must lie strictly between the arc's ends, measured along its direction;
                // the rest of the circle does not belong to the contour.
                real u1 = (px - ar.x0) * ar.dc + (py - ar.y0) * ar.ds;
                real u2 = (ar.x1 - px) * ar.dc + (ar.y1 - py) * ar.ds;
                if (!(u1 > 0.f && u2 > 0.f)) continue;
                real rx = px - ar.xm, ry = py - ar.ym, rl = std::hypot(rx, ry);
                if (!(rl > 0.f)) continue;
                // The tangent is the radius turned by 90 degrees, which leaves two senses; the
                // flip picks the one that goes along with the arc.
                real tc = -ry / rl, ts = rx / rl;
                if (tc * ar.dc + ts * ar.ds < 0.f) tc = -tc, ts = -ts;
                *xs = px, *ys = py, *cs = tc, *ss = ts;
                *ischa = 1;
                return 0;
            }
        }
    }
    real px, py;
    integer st;
    gsnit_(&xa, &ya, &xb, &yb, xi, yi, xhi, yhi, &px, &py, &st);
    if (st != 0) return 0;
    // gsnit_ cuts endless lines, so the hit is accepted only strictly inside the shifted segment.
    // The other line is not limited: its second point gives just a direction.
    real u1 = (px - xa) * ca + (py - ya) * sa, u2 = (xb - px) * ca + (yb - py) * sa;
    if (!(u1 > 0.f && u2 > 0.f)) return 0;
    real tc, ts;
    vekto_(&px, &py, &xb, &yb, &d, &tc, &ts);
    *xs = px, *ys = py, *cs = tc, *ss = ts;
    *ischa = 1;
    return 0;
}

// Walks backwards from i until an earlier segment meets the outgoing offset edge (xa, ya) to (xb,
// yb). ista becomes 2 when none does, and the contour is then unchanged. It is not cleared on
// success, so the caller must enter with 0.
int lanor1_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *c, real *s,
            real *g, integer *i, integer *koanf, integer *koend, real *xa, real *ya, real *xb,
            real *yb, real *delt, real *c1, real *s1, integer *ista)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y};
    // The search covers at most a third of the contour and at most 10 segments: 20 points give 6
    // steps.
    integer a = *koanf, nanz = (*koend - a + 1) / 3;
    if (nanz > 10) nanz = 10;
    integer j = *i, found = 0, jv = 0;
    real xs = 0, ys = 0, tc = 0, ts = 0;
    for (integer step = 0; step < nanz; ++step) {
        // Cuts behind the contour's start would wrap past the points not yet
        // offset; the mitre and the loop removal handle them instead.
        if (j <= a) break;
        jv = j - 1;
        integer is;
        snitk_(ke, x, y, c, s, g, i, &jv, &j, delt, c1, s1, xa, ya, xb, yb, &xs, &ys, &tc, &ts, &is);
        if (is == 1) {
            found = j;
            break;
        }
        j = jv;
    }
    if (found == 0) {
        *ista = 2;
        return 0;
    }
    // The points that the cut skips are not removed but all laid onto it, which keeps the indices
    // valid.
    for (integer p = found; p <= *i; ++p) {
        X(p) = xs, Y(p) = ys;
        if (p != a) K(p) = 13;
    }
    integer at = *i;
    if (curve(K(jv))) {
        K(found) = 15;
        // A curve cut short gets a stub 5 units along its tangent. Label 15 survives only if one
        // component reaches the full 5: tangent (0.6, 0.8) gives 3 and 4 and turns it into 13,
        // tangent (1, 0) keeps 15.
        real qx = xs + 5.f * tc, qy = ys + 5.f * ts;
        if (std::fabs(qx - X(found)) < 5.f && std::fabs(qy - Y(found)) < 5.f) K(found) = 13;
        insert1(zqmax, zqtot, ke, x, y, c, s, g, at, 13, qx, qy, tc, ts, 0.f, ista);
        if (*ista != 0) return 0;
        ++at;
    }
    if (curve(K(at + 1))) {
        real d, dc, dsn;
        vekto_(xa, ya, xb, yb, &d, &dc, &dsn);
        // Before a following curve, the start of the outgoing offset edge is added as a point of
        // its own, so that the curve begins at its shifted start.
        insert1(zqmax, zqtot, ke, x, y, c, s, g, at, 15, *xa, *ya, dc, dsn, 0.f, ista);
        if (*ista != 0) return 0;
        ++at;
    }
    *koend += at - *i;
    *i = at;
    return 0;
}

// The counterpart of lanor1_: walks forward over at most 4 segments to meet the incoming offset
// edge. These points are not yet offset, so snitk_ shifts both ends. ista 2 again means no usable
// cut and an unchanged contour.
int lanor2_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *c, real *s,
            real *g, integer *i, integer *koanf, integer *koend, real *xa, real *ya, real *xb,
            real *yb, real *delt, integer *ista)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y};
    integer a = *koanf, ii = *i, j = ii, jend = 0, jh = 0;
    // c1 and s1 only fill the parameters: snitk_ reads them when its end point is i, and here the
    // end point always lies behind i.
    real xs = 0, ys = 0, tc = 0, ts = 0, c1 = 1.f, s1 = 0.f;
    for (integer step = 0; step < 4 && j < *koend; ++step) {
        jh = j + 1;
        integer is;
        snitk_(ke, x, y, c, s, g, i, &j, &jh, delt, &c1, &s1, xa, ya, xb, yb, &xs, &ys, &tc, &ts, &is);
        if (is == 1) {
            jend = j;
            break;
        }
        j = jh;
    }
    // A cut on the closing segment would wrap past the contour's start.
    if (jend == 0 || jh >= *koend) {
        *ista = 2;
        return 0;
    }
    real bx = xs - 5.f * tc, by = ys - 5.f * ts;
    // The closing point repeats the start, so the predecessor of the start is koend - 1.
    integer prev = ii == a ? *koend - 1 : ii - 1;
    real ang;
    integer jp = jend - 1 >= a ? jend - 1 : *koend - 1;
    // The angle at jend has to be taken now, since the lines below overwrite the points it is
    // measured from.
    winkel_(&X(jp), &Y(jp), &X(jend), &Y(jend), &X(jh), &Y(jh), &ang);
    if (curve(K(prev))) {
        // The label of the segment that ends in the start point stands on the closing point.
        if (ii == a) K(*koend) = 15;
        else K(ii) = 15;
        X(ii) = *xa, Y(ii) = *ya;
    } else {
        X(ii) = bx, Y(ii) = by;
    }
    for (integer p = ii + 1; p <= jend; ++p) X(p) = bx, Y(p) = by, K(p) = 13;
    integer at = jend;
    insert1(zqmax, zqtot, ke, x, y, c, s, g, at, 13, bx, by, tc, ts, 0.f, ista);
    if (*ista != 0) return 0;
    ++at;
    // The cut point itself is added only for angles between about 1.05 and 5.23, that is 60 to 300
    // degrees; at a sharper corner the curve follows the stub point directly.
    if (curve(K(at + 1)) && std::fabs(3.14f - ang) < 2.09f) {
        insert1(zqmax, zqtot, ke, x, y, c, s, g, at, 15, xs, ys, tc, ts, 0.f, ista);
        if (*ista != 0) return 0;
        ++at;
    }
    *koend += at - jend;
    *i = at;
    return 0;
}

// Finds the direction of the clip line. An edge within about 8 degrees of an axis gives a clip
// along the other axis; otherwise it is the direction halfway between both edges. For (1, 0) and
// (-0.8, 0.6), sa is 0.6 and the result is (0, 1).
int ekabsg_(real *c1, real *s1, real *c2, real *s2, real *ci, real *si)
{
    const real lim = 0.99f;
    real sa = *c1 * *s2 - *s1 * *c2;
    if (std::fabs(*c1) >= lim) {
        *ci = 0.f, *si = sgn(sa) * sgn(*c1);
    } else if (std::fabs(*s1) >= lim) {
        *ci = -sgn(sa) * sgn(*s1), *si = 0.f;
    } else if (std::fabs(*c2) >= lim) {
        *ci = 0.f, *si = -sgn(sa) * sgn(*c2);
    } else if (std::fabs(*s2) >= lim) {
        *ci = sgn(sa) * sgn(*s2), *si = 0.f;
    } else {
        // The turn is brought into -pi to pi before halving. From 30 to -160 degrees it is -190,
        // hence 170, and the middle is 115; unreduced it would be -65, the opposite way.
        real a1 = std::atan2(*s1, *c1), a2 = std::atan2(*s2, *c2), turn = a2 - a1;
        const real pi = 3.14159265f;
        while (turn > pi) turn -= 2.f * pi;
        while (turn < -pi) turn += 2.f * pi;
        real am = a1 + 0.5f * turn;
        *ci = std::cos(am), *si = std::sin(am);
        if (std::fabs(*ci) >= lim) {
            *ci = sgn(*ci), *si = 0.f;
        } else if (std::fabs(*si) >= lim) {
            *ci = 0.f, *si = sgn(*si);
        } else if (kopar_.kekkur == 1) {
            // If turning the middle direction by teta either way brings it close to an axis, the
            // clip takes the slant teta itself, pointed along the first edge.
            for (real t : {-kopar_.teta, kopar_.teta}) {
                real cc = std::cos(am + t), ss = std::sin(am + t);
                if (std::fabs(cc) >= lim || std::fabs(ss) >= lim) {
                    *ci = std::cos(kopar_.teta), *si = std::sin(kopar_.teta);
                    if (*ci * *c1 + *si * *s1 < 0.f) *ci = -*ci, *si = -*si;
                    break;
                }
            }
        }
    }
    return 0;
}

// Replaces the mitre tip at i by two points where the clip line cuts the two offset edges. The
// caller must count the inserted point.
int ekabs_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *c, real *s,
           real *g, integer *i, real *xi, real *yi, real *xs, real *ys, real *c1, real *s1,
           real *c2, real *s2, real *bv, real *bh, real *delt, integer *ista)
{
    ZqA1<real> X{x}, Y{y};
    real dist = *bv > *bh ? *bv : *bh, ci, si, d, c3, s3;
    ekabsg_(c1, s1, c2, s2, &ci, &si);
    vekto_(xi, yi, xs, ys, &d, &c3, &s3);
    // The clip line crosses the way from the corner to the tip at the larger of the two offsets:
    // with 10 and 8 it passes 10 units from the corner.
    real hx = *xi + dist * c3, hy = *yi + dist * s3, hx2 = hx + 10.f * ci, hy2 = hy + 10.f * si;
    // v and w are the corner shifted square to each edge; each forms, with the tip, the offset
    // edge to be cut.
    real vx = *xi - *bv * *s1 * *delt, vy = *yi + *bv * *c1 * *delt;
    real wx = *xi - *bh * *s2 * *delt, wy = *yi + *bh * *c2 * *delt;
    real svx = *xs, svy = *ys, shx = *xs, shy = *ys;
    integer st;
    gsnit_(&hx, &hy, &hx2, &hy2, &vx, &vy, xs, ys, &svx, &svy, &st);
    if (st != 0) svx = *xs, svy = *ys;
    gsnit_(&hx, &hy, &hx2, &hy2, xs, ys, &wx, &wy, &shx, &shy, &st);
    if (st != 0) shx = *xs, shy = *ys;
    X(*i) = svx, Y(*i) = svy;
    insert1(zqmax, zqtot, ke, x, y, c, s, g, *i, 13, shx, shy, ci, si, 0.f, ista);
    return 0;
}

// Joins the offset edges at point i. On success i is moved to the last point of the join and koend
// grows with the insertions, so the caller's loop must go on from the returned values. A non-zero
// ista means an insertion failed, possibly with the contour partly changed.
int lanor_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *c, real *s,
           real *g, integer *i, real *c1, real *s1, real *c2, real *s2, integer *koanf,
           integer *koend, real *delt, integer *ista)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y}, G{g};
    integer ii = *i, a = *koanf;
    real xi = X(ii), yi = Y(ii);
    real p1x = xi, p1y = yi, p2x = xi, p2y = yi;
    xyshift_(&p1x, &p1y, c1, s1, &kopar_.p1, &kopar_.p2, delt);
    xyshift_(&p2x, &p2y, c2, s2, &kopar_.p1, &kopar_.p2, delt);
    real h1x = p1x + 10.f * *c1, h1y = p1y + 10.f * *s1, h2x = p2x + 10.f * *c2, h2y = p2y + 10.f * *s2;
    real sx, sy;
    integer st;
    gsnit_(&p1x, &p1y, &h1x, &h1y, &p2x, &p2y, &h2x, &h2y, &sx, &sy, &st);
    *ista = 0;
    // Edges without an intersection have no mitre; both shifted points are kept and joined by a
    // straight piece.
    if (st != 0) {
        X(ii) = p1x, Y(ii) = p1y;
        insert1(zqmax, zqtot, ke, x, y, c, s, g, ii, 13, p2x, p2y, *c2, *s2, G(ii), ista);
        if (*ista != 0) return 0;
        ++*i;
        ++*koend;
        return 0;
    }
    if (kopar_.p1 * kopar_.p2 != 0.f) {
        // The mitre lies more than 2 units behind the incoming edge's shifted end, so earlier
        // segments may be cut instead. With c1 = 1, p1x = 100 and sx = 95 the value is 5.
        if ((p1x - sx) * *c1 + (p1y - sy) * *s1 > 2.f) {
            lanor1_(zqmax, zqtot, ke, x, y, c, s, g, i, koanf, koend, &p2x, &p2y, &h2x, &h2y, delt,
                    c1, s1, ista);
            if (*ista != 2) return 0;
            *ista = 0;
        }
        // The same test for a mitre lying ahead of the outgoing edge's start. It is reached only
        // if lanor1_ was not tried or found nothing.
        if ((sx - p2x) * *c2 + (sy - p2y) * *s2 > 2.f) {
            lanor2_(zqmax, zqtot, ke, x, y, c, s, g, i, koanf, koend, &p1x, &p1y, &h1x, &h1y, delt,
                    ista);
            if (*ista != 2) return 0;
            *ista = 0;
        }
    }
    integer prev = ii == a ? *koend - 1 : ii - 1, j = ii;
    // Read before the insertions, which move the next point to another index.
    bool nextcurve = curve(K(ii + 1));
    if (curve(K(prev))) {
        if (ii == a) K(*koend) = 14;
        else K(ii) = 14;
        // A curve must end at its own shifted end point; the mitre then follows as a separate
        // point behind it.
        X(ii) = p1x, Y(ii) = p1y;
        insert1(zqmax, zqtot, ke, x, y, c, s, g, ii, 13, sx, sy, *c2, *s2, G(ii), ista);
        if (*ista != 0) return 0;
        j = ii + 1;
    } else {
        X(ii) = sx, Y(ii) = sy;
    }
    if (nextcurve) {
        insert1(zqmax, zqtot, ke, x, y, c, s, g, j, 14, p2x, p2y, *c2, *s2, G(ii), ista);
        if (*ista != 0) return 0;
    }
    integer last = j + (nextcurve ? 1 : 0);
    // A cosine below -0.7071 means a turn of more than 135 degrees.
    if (kopar_.iekpar == 2 && *c1 * *c2 + *s1 * *s2 < -0.7071f) {
        // The offset is blended by the squared cosine: p1 for a vertical edge, p2 for a horizontal
        // one. With p1 = 4, p2 = 10 and c1 = 0.6 it is 6.16.
        real bv = kopar_.p1 + (kopar_.p2 - kopar_.p1) * *c1 * *c1;
        real bh = kopar_.p1 + (kopar_.p2 - kopar_.p1) * *c2 * *c2;
        // j is the mitre point, so the extra point goes in before the shifted start of a following
        // curve.
        ekabs_(zqmax, zqtot, ke, x, y, c, s, g, &j, &xi, &yi, &sx, &sy, c1, s1, c2, s2, &bv, &bh,
               delt, ista);
        if (*ista != 0) return 0;
        ++last;
    }
    *koend += last - ii;
    *i = last;
    return 0;
}

}  // extern "C"
