// Kernels of the loop removal on offset contours in line-and-arc form: the
// next contour of an element list, segment and element intersection, cutting
// a contour at a crossing into two, and the direction of travel at a point
// of a ZQ segment.
//
// Element list: label = type * 16 + point kind (kind 0 for an arc junction);
// type 1 a contour start (28 with the start's label 12), 2 a straight
// element, 3 a clockwise and 4 a counter-clockwise arc.  The element ending
// at point i starts at the point before; for an arc its centre is that start
// minus (dx(i), dy(i)), its radius rad(i).
#include "zqcontour.h"

#include <cmath>
#include <vector>

extern "C" {

// Looks for the next label 28 behind position i and ends the contour just before the one after it,
// or at zqtot. Without a further start koanf stays untouched, which callers use to stop.
int nkongk_(integer *i, integer *zqtot, shortint *ke, integer *koanf, integer *koend)
{
    ZqA1<shortint> K{ke};
    integer n = *zqtot, j = *i + 1 < 1 ? 1 : *i + 1;
    while (j <= n && K(j) != 28) ++j;
    if (j > n) {
        *koend = n;
        return 0;
    }
    *koanf = j;
    integer e = j + 1;
    while (e <= n && K(e) != 28) ++e;
    *koend = e - 1;
    return 0;
}

int snith_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *x4, real *y4,
           real *xs, real *ys, integer *ischa)
{
    return snith_c_(x1, y1, x2, y2, x3, y3, x4, y4, &kopar_.tgsnit, &kopar_.tgsni1,
                    &kopar_.tsnith, xs, ys, ischa);
}

int brsni_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *x4, real *y4,
           real *xs1, real *ys1, real *xs2, real *ys2, real *xs, real *ys, integer *ischa)
{
    return brsni_c_(x1, y1, x2, y2, x3, y3, x4, y4, xs1, ys1, xs2, ys2, xs, ys, &kopar_.tbrsni,
                    ischa);
}

// Chooses the first of two candidate points that belongs to both elements. If neither does, ischa
// is 1 and xs, ys keep their values.
int brsni_c_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *x4, real *y4,
             real *xs1, real *ys1, real *xs2, real *ys2, real *xs, real *ys, real *tbrsni,
             integer *ischa)
{
    const real tb = *tbrsni;
    auto on = [tb](real ax, real ay, real bx, real by, real px, real py) {
        // A point counts as within an element when neither end is farther away than the chord plus
        // tb. For a chord of 100 and tb = 2, a point 103 from one end is refused. This limits the
        // extent only; the candidates already come from the line or circle.
        real l = std::hypot(bx - ax, by - ay) + tb, l2 = l * l;
        real da = (px - ax) * (px - ax) + (py - ay) * (py - ay);
        real db = (px - bx) * (px - bx) + (py - by) * (py - by);
        return da <= l2 && db <= l2;
    };
    auto both = [&](real px, real py) {
        return on(*x1, *y1, *x2, *y2, px, py) && on(*x3, *y3, *x4, *y4, px, py);
    };
    *ischa = 1;
    if (both(*xs1, *ys1)) {
        *xs = *xs1, *ys = *ys1, *ischa = 0;
    } else if (both(*xs2, *ys2)) {
        *xs = *xs2, *ys = *ys2, *ischa = 0;
    }
    return 0;
}

// Centre of the arc element ending at i.
static inline void centre(ZqA1<real> X, ZqA1<real> Y, ZqA1<real> DX, ZqA1<real> DY, integer iv,
                          integer i, real &mx, real &my)
{
    mx = X(iv) - DX(i);
    my = Y(iv) - DY(i);
}

// On entry xs, ys hold the last crossing, on success the new one with ischa 0. The intersection is
// taken on full circles or lines and then limited to the two elements.
int genaul_(real *x, real *y, shortint *ke, real *dx, real *dy, real *rad, integer *iv,
            integer *i, integer *jv, integer *j, real *xs, real *ys, integer *ischa)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y}, DX{dx}, DY{dy}, R{rad};
    integer a0 = *iv, a1 = *i, b0 = *jv, b1 = *j;
    integer t1 = K(a1) / 16, t2 = K(b1) / 16;
    auto at = [&](integer p) { return X(p) == *xs && Y(p) == *ys; };
    // Elements that begin or end exactly at the last crossing are both handled as straight ones.
    if (at(a0) || at(a1) || at(b0) || at(b1)) t1 = t2 = 2;
    *ischa = 1;
    real s1x, s1y, s2x, s2y;
    integer st;
    bool arc1 = t1 >= 3 && R(a1) > 0.f, arc2 = t2 >= 3 && R(b1) > 0.f;
    if (!arc1 && !arc2) {
        // snith_ writes to xs and ys directly, so the old crossing is saved and put back when
        // there is no hit.
        real ox = *xs, oy = *ys;
        snith_(&X(a0), &Y(a0), &X(a1), &Y(a1), &X(b0), &Y(b0), &X(b1), &Y(b1), xs, ys, &st);
        if (st > 1) *ischa = 0;
        else *xs = ox, *ys = oy;
        return 0;
    }
    real m1x, m1y, m2x, m2y;
    if (arc1 && arc2) {
        centre(X, Y, DX, DY, a0, a1, m1x, m1y);
        centre(X, Y, DX, DY, b0, b1, m2x, m2y);
        integer rot = t1 == 3 ? -1 : 1;
        kurvs_(&m1x, &m1y, &R(a1), &rot, &m2x, &m2y, &R(b1), &s1x, &s1y, &s2x, &s2y, &st);
        if (st != 2) return 0;
    } else {
        // Sorts the mixed case so that ac is always the arc and l0, l1 the straight element,
        // whichever came first.
        integer ac = arc1 ? a1 : b1, ac0 = arc1 ? a0 : b0, l0 = arc1 ? b0 : a0, l1 = arc1 ? b1 : a1;
        centre(X, Y, DX, DY, ac0, ac, m1x, m1y);
        gksnit_(&m1x, &m1y, &R(ac), &X(l0), &Y(l0), &X(l1), &Y(l1), &s1x, &s1y, &s2x, &s2y, &st);
        if (st != 1 && st != 2) return 0;
    }
    brsni_(&X(a0), &Y(a0), &X(a1), &Y(a1), &X(b0), &Y(b0), &X(b1), &Y(b1), &s1x, &s1y, &s2x, &s2y,
           xs, ys, ischa);
    return 0;
}

// The chord direction is the starting answer and stays for straight segments, when hilfp_ reports
// failure, or when the point coincides with the arc centre. Otherwise it is replaced by the
// tangent of the arc that holds the point.
int direction_(shortint *ke, real *x, real *y, real *c, real *s, real *g, integer *koanf,
               integer *koend, integer *jv, integer *jv1, real *xs, real *ys, real *cs,
               real *ss)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y}, C{c}, S{s}, G{g};
    (void)koanf, (void)koend;
    integer a = *jv, b = *jv1;
    real d;
    vekto_(&X(a), &Y(a), &X(b), &Y(b), &d, cs, ss);
    if (K(a) != 14 && K(b) != 14) return 0;
    real cb = C(b), sb = S(b);
    if (K(b) == 13 && b >= 3) cb = G(b - 2), sb = G(b - 1);
    real xh, yh, r1, xm1, ym1, r2, xm2, ym2;
    integer st;
    hilfp_(&X(a), &Y(a), &C(a), &S(a), &X(b), &Y(b), &cb, &sb, &xh, &yh, &r1, &xm1, &ym1, &r2, &xm2,
           &ym2, &st);
    if (st != 0) return 0;
    real chc = *cs, chs = *ss;
    // At the joint of the two arcs the tangent is parallel to the chord, so the radius there is
    // perpendicular to it. A positive projection from the first centre onto the chord therefore
    // means the point is past the joint.
    bool second = (*xs - xm1) * chc + (*ys - ym1) * chs > 0.f;
    real mx = second ? xm2 : xm1, my = second ? ym2 : ym1;
    real ux = *xs - mx, uy = *ys - my, ul = std::hypot(ux, uy);
    if (!(ul > 0.f)) return 0;
    *cs = -uy / ul;
    *ss = ux / ul;
    // The rotated radius gives counter-clockwise travel; a negative r1 turns it round.
    if (r1 < 0.f) *cs = -*cs, *ss = -*ss;
    return 0;
}

// One element-list entry.
struct GkEntry {
    shortint k;
    real x, y, dx, dy, r;
};

// Angle of p around the centre, stepped by 2.5 degrees along (+1) or against
// (-1) the direction of travel of an arc of the given type.
static GkEntry arcpoint(real mx, real my, real r, integer type, real px, real py, integer dir,
                        shortint k)
{
    const real step = 0.04360266f;
    real turn = type == 3 ? -1.f : 1.f;
    // Clockwise travel lowers the angle, so stepping back (dir -1) on type 3 adds the step.
    real a = std::atan2(py - my, px - mx) + dir * turn * step;
    return {k, mx + r * std::cos(a), my + r * std::sin(a), 0.f, 0.f, r};
}

// Cosine of the angle at the centre between two points of a circle.
static real arccos(real mx, real my, real ax, real ay, real bx, real by)
{
    real ux = ax - mx, uy = ay - my, vx = bx - mx, vy = by - my;
    // Coinciding points or a zero radius give 1, the cosine of no angle, so no extra arc point is
    // made.
    real l = std::hypot(ux, uy) * std::hypot(vx, vy);
    return l > 0.f ? (ux * vx + uy * vy) / l : 1.f;
}

// Both new contours are built in vectors first, because they read from the very arrays they later
// overwrite.
int sniein_(integer *zqmax, integer *zqmax2, integer *zqtot2, shortint *keke, real *xx, real *yy,
            shortint *kh, real *c0, real *s0, real *c, real *s, real *g, real *dx, real *dy,
            real *rad, integer *iv, integer *i, integer *jv, integer *j, real *xs, real *ys,
            integer *koanf, integer *koend, integer *ista)
{
    (void)kh, (void)c0, (void)s0, (void)c, (void)s, (void)g;
    // About the cosine of 5 degrees, twice the step of arcpoint, so an extra point is inserted
    // only where the remaining arc has room for it.
    const real shortarc = 0.9962f;
    ZqA1<shortint> K{keke};
    ZqA1<real> X{xx}, Y{yy}, DX{dx}, DY{dy}, R{rad};
    *ista = 0;
    integer a = *koanf, e = *koend, p0 = *iv, p1 = *i, q0 = *jv, q1 = *j, tot = *zqtot2;
    // Requires a <= iv < i <= jv < j <= koend; any other order is refused with ista 1.
    if (!(a < p0 + 1 && p1 <= q0 && q1 <= e && p0 < p1 && q0 < q1) || tot > *zqmax2) {
        *ista = 1;
        return 0;
    }
    real sx = *xs, sy = *ys;
    integer t1 = K(p1) / 16, t2 = K(q1) / 16;
    bool arc1 = t1 >= 3 && R(p1) > 0.f, arc2 = t2 >= 3 && R(q1) > 0.f;
    real m1x = 0, m1y = 0, m2x = 0, m2y = 0;
    if (arc1) centre(X, Y, DX, DY, p0, p1, m1x, m1y);
    if (arc2) centre(X, Y, DX, DY, q0, q1, m2x, m2y);
    auto entry = [&](integer p) { return GkEntry{K(p), X(p), Y(p), DX(p), DY(p), R(p)}; };
    auto kindset = [](GkEntry &en) {
        // gkzq_ drops entries of kind 0, so a joint that must survive as a handle gets kind 14,
        // for example 48 becomes 62.
        if ((en.k & 15) == 0) en.k = (shortint)(en.k + 14);
    };
    // Radius vector of the element ending at en, now starting at (px, py).
    auto restart = [](GkEntry &en, bool arc, real mx, real my, real px, real py) {
        // The centre is recovered as start minus (dx, dy), so whenever an arc gets a new start
        // point its vector has to be recomputed.
        if (arc) en.dx = px - mx, en.dy = py - my;
    };
    std::vector<GkEntry> first, loop;
    // The shortened contour: ... iv, [arc point], S, [arc point], j ...
    for (integer p = a; p <= p0; ++p) first.push_back(entry(p));
    real lx = X(p0), ly = Y(p0);
    if (arc1 && arccos(m1x, m1y, X(p0), Y(p0), sx, sy) < shortarc) {
        GkEntry pt = arcpoint(m1x, m1y, R(p1), t1, sx, sy, -1, (shortint)(t1 * 16 + 14));
        restart(pt, true, m1x, m1y, lx, ly);
        first.push_back(pt);
        lx = pt.x, ly = pt.y;
    } else if (p0 > a) {
        kindset(first.back());
    }
    // The crossing ends what is left of element i, so it takes that element's type and radius.
    GkEntry se{(shortint)(t1 * 16 + 13), sx, sy, 0.f, 0.f, arc1 ? R(p1) : 0.f};
    restart(se, arc1, m1x, m1y, lx, ly);
    first.push_back(se);
    lx = sx, ly = sy;
    GkEntry jn = entry(q1);
    // When the crossing falls exactly on point j, the rest of element j has no length and is left
    // out.
    bool atj = X(q1) == sx && Y(q1) == sy;
    if (!atj) {
        if (arc2 && arccos(m2x, m2y, sx, sy, X(q1), Y(q1)) < shortarc) {
            GkEntry pt = arcpoint(m2x, m2y, R(q1), t2, sx, sy, +1, (shortint)(t2 * 16 + 14));
            restart(pt, true, m2x, m2y, lx, ly);
            first.push_back(pt);
            lx = pt.x, ly = pt.y;
        } else {
            kindset(jn);
        }
        restart(jn, arc2, m2x, m2y, lx, ly);
        first.push_back(jn);
    }
    for (integer p = q1 + 1; p <= e; ++p) first.push_back(entry(p));

    // The loop: [arc point], S, [arc point], i .. jv, closing point.
    bool opened = true;
    lx = sx, ly = sy;
    // If enough of element j lies before the crossing, the loop starts on that arc and the
    // crossing becomes an ordinary point of kind 13. Otherwise the crossing itself is the start,
    // labelled 28.
    if (arc2 && arccos(m2x, m2y, X(q0), Y(q0), sx, sy) < shortarc) {
        GkEntry pt = arcpoint(m2x, m2y, R(q1), t2, sx, sy, -1, 28);
        loop.push_back(pt);
        opened = false;
        lx = pt.x, ly = pt.y;
    }
    GkEntry sl{(shortint)(opened ? 28 : t2 * 16 + 13), sx, sy, 0.f, 0.f, arc2 ? R(q1) : 0.f};
    if (!opened) restart(sl, arc2, m2x, m2y, lx, ly);
    loop.push_back(sl);
    lx = sx, ly = sy;
    bool ati = X(p1) == sx && Y(p1) == sy;
    integer from = p1;
    if (!ati) {
        GkEntry in = entry(p1);
        if (arc1 && arccos(m1x, m1y, sx, sy, X(p1), Y(p1)) < shortarc) {
            GkEntry pt = arcpoint(m1x, m1y, R(p1), t1, sx, sy, +1, (shortint)(t1 * 16 + 14));
            restart(pt, true, m1x, m1y, lx, ly);
            loop.push_back(pt);
            lx = pt.x, ly = pt.y;
        } else {
            kindset(in);
        }
        restart(in, arc1, m1x, m1y, lx, ly);
        loop.push_back(in);
        from = p1 + 1;
    } else {
        from = p1 + 1;
    }
    for (integer p = from; p <= q0; ++p) loop.push_back(entry(p));
    // A last point within 1 unit of the start would leave a tiny closing element, so it is removed
    // and the closing entry starts one point earlier. The size test protects the start entry.
    if (loop.size() > 1 && std::fabs(loop.back().x - loop[0].x) <= 1.f &&
        std::fabs(loop.back().y - loop[0].y) <= 1.f)
        loop.pop_back();
    // The closing entry is the part of element j that leads back to the loop's start, and takes
    // its type from it. Its kind is 13 if the loop opened at the crossing and 14 if it opened at
    // an arc point.
    GkEntry cl{(shortint)(t2 * 16 + (opened ? 13 : 14)), loop[0].x, loop[0].y, DX(q1), DY(q1),
               R(q1)};
    if (!arc2) cl.r = 0.f;
    restart(cl, arc2, m2x, m2y, loop.back().x, loop.back().y);
    loop.push_back(cl);

    integer oldlen = e - a + 1, newlen = (integer)(first.size() + loop.size());
    // Tested before the first write, so a refusal leaves the list unchanged.
    if (tot - oldlen + newlen > *zqmax2 || newlen > *zqmax) {
        *ista = 1;
        return 0;
    }
    integer shift = newlen - oldlen;
    // Move the contours behind this one.
    auto move = [&](integer p) {
        K(p + shift) = K(p), X(p + shift) = X(p), Y(p + shift) = Y(p);
        DX(p + shift) = DX(p), DY(p + shift) = DY(p), R(p + shift) = R(p);
    };
    // Source and target overlap: moving up has to copy from the end and moving down from the
    // front, or entries would be overwritten before being read.
    if (shift > 0)
        for (integer p = tot; p > e; --p) move(p);
    else if (shift < 0)
        for (integer p = e + 1; p <= tot; ++p) move(p);
    // The shortened contour goes back to the old start and the loop right behind it. koend then
    // covers only the shortened part, and the loop's own 28 marks it as the next contour.
    integer w = a;
    for (const std::vector<GkEntry> *part : {&first, &loop})
        for (const GkEntry &en : *part) {
            K(w) = en.k, X(w) = en.x, Y(w) = en.y, DX(w) = en.dx, DY(w) = en.dy, R(w) = en.r;
            ++w;
        }
    *koend = a + (integer)first.size() - 1;
    *zqtot2 = tot + shift;
    return 0;
}

}  // extern "C"
