// The one-outline combination of a ZQ outline of any size: the outline as a
// whole where the engine's work area holds it, else, for the union, group
// by group of the contours that may meet (the rest of the outline standing
// in for the winding around each group), each group within the work area.
#include "kont.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

struct Box {
    real xn, xx, yn, yx;
    bool meets(const Box &o) const { return xn <= o.xx && o.xn <= xx && yn <= o.yx && o.yn <= yx; }
    bool holds(real px, real py) const { return px >= xn && px <= xx && py >= yn && py <= yx; }
};

// The contours of a ZQ outline (a contour from its label 12 to the point
// before the next), as 0-based first and last points.
struct Range {
    integer a, e;
};

std::vector<Range> contourranges(const shortint *k, integer n)
{
    std::vector<Range> rs;
    for (integer i = 0; i < n;) {
        integer e = i + 1;
        while (e < n && k[e] != 12) ++e;
        rs.push_back({i, e - 1});
        i = e;
    }
    return rs;
}

// Winding number of the closed polygon of the points a..e (the last a copy
// of the first) around (px, py).
int winding(const real *x, const real *y, integer a, integer e, double px, double py)
{
    int w = 0;
    for (integer i = a; i < e; ++i) {
        const double x0 = x[i], y0 = y[i], x1 = x[i + 1], y1 = y[i + 1];
        const double c = (x1 - x0) * (py - y0) - (px - x0) * (y1 - y0);
        if (y0 <= py && y1 > py && c > 0.) ++w;
        if (y0 > py && y1 <= py && c < 0.) --w;
    }
    return w;
}

integer root(std::vector<integer> &up, integer i)
{
    while (up[(size_t)i] != i) {
        up[(size_t)i] = up[(size_t)up[(size_t)i]];
        i = up[(size_t)i];
    }
    return i;
}

// A uniform grid over a box, each cell listing the items whose boxes cover it.
struct Grid {
    Box all{};
    integer g = 1;
    double cw = 1., ch = 1.;
    std::vector<std::vector<integer>> cells;
    Grid(const Box &b, integer side) : all(b), g(std::max<integer>(1, side))
    {
        cw = std::max(1e-3, ((double)b.xx - b.xn) / g);
        ch = std::max(1e-3, ((double)b.yx - b.yn) / g);
        cells.resize((size_t)g * (size_t)g);
    }
    integer cx(double v) const { return std::min<integer>(g - 1, std::max<integer>(0, (integer)((v - all.xn) / cw))); }
    integer cy(double v) const { return std::min<integer>(g - 1, std::max<integer>(0, (integer)((v - all.yn) / ch))); }
    void add(integer item, const Box &b)
    {
        for (integer j = cy(b.yn); j <= cy(b.yx); ++j)
            for (integer i = cx(b.xn); i <= cx(b.xx); ++i) cells[(size_t)j * g + i].push_back(item);
    }
    const std::vector<integer> &at(double px, double py) const { return cells[(size_t)cy(py) * g + cx(px)]; }
};

// The points of a part of the outline, as the engine takes and gives them.
struct Pts {
    std::vector<shortint> k;
    std::vector<real> x, y;
    integer n() const { return (integer)k.size(); }
};

void put(Pts &p, shortint l, real px, real py)
{
    p.k.push_back(l);
    p.x.push_back(px);
    p.y.push_back(py);
}

// The box of the points a..e.
Box pointbox(const real *x, const real *y, integer a, integer e)
{
    Box b{x[a], x[a], y[a], y[a]};
    for (integer i = a; i <= e; ++i) {
        b.xn = std::min(b.xn, x[i]);
        b.xx = std::max(b.xx, x[i]);
        b.yn = std::min(b.yn, y[i]);
        b.yx = std::max(b.yx, y[i]);
    }
    return b;
}

// A rectangle round b, widened by m on every side, turning counter-clockwise
// (sense +1) or clockwise.
void rectangle(Pts &p, const Box &b, real m, int sense)
{
    const real x0 = b.xn - m, x1 = b.xx + m, y0 = b.yn - m, y1 = b.yx + m;
    put(p, 12, x0, y0);
    if (sense > 0) {
        put(p, 13, x1, y0);
        put(p, 13, x1, y1);
        put(p, 13, x0, y1);
    } else {
        put(p, 13, x0, y1);
        put(p, 13, x1, y1);
        put(p, 13, x1, y0);
    }
    put(p, 13, x0, y0);
}

// The union of p (its box in the header) by the engine in place; the status.
integer uniteinengine(Pts &p, real *c0, real *s0, real *ds)
{
    const integer n = p.n();
    if (n > KONT_MAXPT || (integer)contourranges(p.k.data(), n).size() > KONT_MAXCO) return KONT_ST_ROOM;
    real head[17] = {};
    head[7] = (real)n;
    const Box b = pointbox(p.x.data(), p.y.data(), 0, n - 1);
    head[12] = b.xn;
    head[13] = b.xx;
    head[14] = b.yn;
    head[15] = b.yx;
    // room for whatever the engine writes back
    p.k.resize((size_t)KONT_MAXPT + 2);
    p.x.resize((size_t)KONT_MAXPT + 2);
    p.y.resize((size_t)KONT_MAXPT + 2);
    integer mode = 1, fun = 0, op = 3, st = 0;
    lghl_(&mode, &fun, &op, p.k.data(), p.x.data(), p.y.data(), c0, s0, ds, head, &st);
    const integer m = st == 0 ? (integer)head[7] : n;
    if (st == 0 && (m < 0 || m > KONT_MAXPT + 2)) st = 1;
    p.k.resize((size_t)(st == 0 ? m : n));
    p.x.resize(p.k.size());
    p.y.resize(p.k.size());
    return st;
}

// The union of the outline group by group: the contours that may meet one
// another (by the boxes of their pieces, the engine's own lines and arcs)
// make a group; each group is united by the engine alone,
// inside rectangles that wind round it as the rest of the outline does
// there (the rest meets none of its contours, so its winding is the same
// all over the group), and the rectangles' outer contour taken off again.
// Groups come back in the order of their first contours, each turned so
// that its counters cancel the winding of the result round it. The status
// (the engine's), or -1 where the outline cannot be made so (one group, an
// open contour, a group round which the winding is not the same all over).
integer unitebygroups(shortint *k, real *x, real *y, integer n, integer lkxy, real *c0, real *s0, real *ds,
                      integer *nout)
{
    const std::vector<Range> rs = contourranges(k, n);
    const integer nc = (integer)rs.size();
    // (a contour of one or two points encloses nothing: it goes)
    std::vector<char> lone((size_t)nc, 0);
    for (integer c = 0; c < nc; ++c) {
        const Range &r = rs[(size_t)c];
        lone[(size_t)c] = r.e - r.a < 2;
        if (!lone[(size_t)c] && (x[r.a] != x[r.e] || y[r.a] != y[r.e])) return -1;
    }
    // The pieces' boxes, and each contour's box. A piece is one of the
    // engine's own segments, lines and arcs, as both of its walks cut the
    // contour (the contour alone cuts as it does among the others: its
    // tangents are its own), its box with the axis extremes an arc passes,
    // widened by what the engine takes for touching; where a walk cannot
    // cut the contour, the chord between two points widened by what an arc
    // over it may bulge (half the chord). A chord's bound alone would be
    // far too wide for the long arcs of a large contour, which would draw
    // whatever lies near into its group.
    struct Piece {
        Box b;
        integer c;
    };
    std::vector<Piece> pieces;
    std::vector<Box> cbox((size_t)nc);
    Box all{x[0], x[0], y[0], y[0]};
    const real touch = 2.f, part = 24.f;
    std::vector<shortint> wk;
    std::vector<real> wx, wy, wc, ws, wg, w0, w1, w2;
    std::vector<Box> cut;
    auto enginepieces = [&](const Range &r) {
        cut.clear();
        const integer len = r.e - r.a + 1;
        for (bool own : {true, false}) {
            wk.assign(k + r.a, k + r.e + 1);
            wx.assign(x + r.a, x + r.e + 1);
            wy.assign(y + r.a, y + r.e + 1);
            for (auto *v : {&wc, &ws, &wg, &w0, &w1, &w2}) v->assign((size_t)len + 2, 0.f);
            integer tot = len, ngp = 0, ngc = 0, st = 0;
            kont::walk(own, &tot, wk.data(), wx.data(), wy.data(), wc.data(), ws.data(), wg.data(), w0.data(),
                       w1.data(), w2.data(), &ngp, &ngc, &st);
            if (st != 0 || ngc != 1 || ngp < 1) return false;
            const integer f = kont::firstseg(1), l = kont::LPCOI(1);
            for (integer j = f; j <= l; ++j) {
                const integer je = j < l ? j + 1 : f;
                const bool arc = kont::isarc(j);
                const real sx = kont::XDI(j), sy = kont::YDI(j), ex = kont::XDI(je), ey = kont::YDI(je);
                const real mx = kont::XMDI(j), my = kont::YMDI(j), rr = kont::RDI(j);
                // An arc in parts of at most `part` along it, so that the
                // boxes of a long arc keep close to it (a line's box holds
                // it already; parts of a pile of long lines would only
                // crowd the grid's cells).
                double a0 = 0., sweep = 0., arclen = 0.;
                if (arc) {
                    a0 = std::atan2((double)sy - my, (double)sx - mx);
                    const double a1 = std::atan2((double)ey - my, (double)ex - mx);
                    sweep = a1 - a0;
                    if (rr > 0.f && sweep < 0.) sweep += 2. * M_PI;
                    if (rr < 0.f && sweep > 0.) sweep -= 2. * M_PI;
                    arclen = std::fabs(sweep) * std::fabs((double)rr);
                }
                // (an arc of the engine turns at most half a circle: one
                // that seems to turn more is taken whole, in the engine's
                // own box)
                const bool split = arc && std::isfinite(arclen) && std::fabs(sweep) <= M_PI + 1e-3;
                const double parts = split ? std::min(64., std::max(1., std::ceil(arclen / part))) : 1.;
                real px = sx, py = sy;
                for (integer q = 1; q <= (integer)parts; ++q) {
                    real qx = ex, qy = ey;
                    if (q < (integer)parts) {
                        const double a = a0 + q / parts * sweep, ra = std::fabs((double)rr);
                        qx = (real)(mx + ra * std::cos(a));
                        qy = (real)(my + ra * std::sin(a));
                    }
                    real bxn, bxx, byn, byx;
                    kont::partbox(px, py, qx, qy, arc, mx, my, rr, bxn, bxx, byn, byx);
                    cut.push_back({bxn - touch, bxx + touch, byn - touch, byx + touch});
                    px = qx;
                    py = qy;
                }
            }
        }
        return true;
    };
    for (integer c = 0; c < nc; ++c) {
        const Range &r = rs[(size_t)c];
        Box cb = pointbox(x, y, r.a, r.e);
        if (lone[(size_t)c]) {
            cbox[(size_t)c] = {x[r.a], x[r.a], y[r.a], y[r.a]};
            continue;
        }
        if (!enginepieces(r)) {
            // (the start takes the kind of its closing copy)
            auto corner = [&](integer i) { return (i == r.a ? k[r.e] : k[i]) == 13; };
            cut.clear();
            for (integer i = r.a; i < r.e; ++i) {
                const real x0 = x[i], y0 = y[i], x1 = x[i + 1], y1 = y[i + 1];
                const real chord = std::hypot(x1 - x0, y1 - y0);
                const real m = (corner(i) && corner(i + 1) ? 0.f : 0.5f * chord) + touch;
                cut.push_back({std::min(x0, x1) - m, std::max(x0, x1) + m, std::min(y0, y1) - m, std::max(y0, y1) + m});
            }
        }
        for (const Box &b : cut) {
            pieces.push_back({b, c});
            cb.xn = std::min(cb.xn, b.xn);
            cb.xx = std::max(cb.xx, b.xx);
            cb.yn = std::min(cb.yn, b.yn);
            cb.yx = std::max(cb.yx, b.yx);
        }
        if (!(std::isfinite(cb.xn) && std::isfinite(cb.xx) && std::isfinite(cb.yn) && std::isfinite(cb.yx))) return 1;
        cbox[(size_t)c] = cb;
        all.xn = std::min(all.xn, cb.xn);
        all.xx = std::max(all.xx, cb.xx);
        all.yn = std::min(all.yn, cb.yn);
        all.yx = std::max(all.yx, cb.yx);
    }
    // Contours whose pieces' boxes meet are of one group. A group of more
    // points or contours than the engine's work area holds cannot be
    // united: the outline is refused as soon as one is found (overlapping
    // contours piled in one place would otherwise have every pair of
    // pieces of a cell looked at, which grows with the square of the pile).
    std::vector<integer> up((size_t)nc), gpoints((size_t)nc), gcontours((size_t)nc, 1);
    std::iota(up.begin(), up.end(), 0);
    for (integer c = 0; c < nc; ++c) gpoints[(size_t)c] = rs[(size_t)c].e - rs[(size_t)c].a + 1;
    {
        Grid grid(all, (integer)std::min(1024., std::ceil(std::sqrt((double)pieces.size()))));
        for (integer i = 0; i < (integer)pieces.size(); ++i) grid.add(i, pieces[(size_t)i].b);
        for (const auto &cell : grid.cells)
            for (size_t i = 0; i < cell.size(); ++i)
                for (size_t j = i + 1; j < cell.size(); ++j) {
                    const Piece &p = pieces[(size_t)cell[i]], &q = pieces[(size_t)cell[j]];
                    if (p.c == q.c || !p.b.meets(q.b)) continue;
                    const integer a = root(up, p.c), b = root(up, q.c);
                    if (a == b) continue;
                    up[(size_t)a] = b;
                    gpoints[(size_t)b] += gpoints[(size_t)a];
                    gcontours[(size_t)b] += gcontours[(size_t)a];
                    if (gpoints[(size_t)b] > KONT_MAXPT || gcontours[(size_t)b] > KONT_MAXCO) return KONT_ST_ROOM;
                }
    }
    std::vector<std::vector<integer>> groups;
    std::vector<integer> gof((size_t)nc, -1);
    for (integer c = 0; c < nc; ++c) {
        if (lone[(size_t)c]) continue;
        const integer r = root(up, c);
        if (gof[(size_t)r] < 0) {
            gof[(size_t)r] = (integer)groups.size();
            groups.emplace_back();
        }
        gof[(size_t)c] = gof[(size_t)r];
        groups[(size_t)gof[(size_t)r]].push_back(c);
    }
    if (groups.size() < 2) return -1;
    // The winding of the rest of the outline round each group, at the
    // first point of each of its contours (the same at each, or the group
    // cannot be made alone).
    Grid cgrid(all, (integer)std::min(256., std::ceil(std::sqrt((double)nc))));
    for (integer c = 0; c < nc; ++c)
        if (!lone[(size_t)c]) cgrid.add(c, cbox[(size_t)c]);
    std::vector<int> around(groups.size(), 0);
    for (size_t g = 0; g < groups.size(); ++g) {
        for (size_t i = 0; i < groups[g].size(); ++i) {
            const Range &r = rs[(size_t)groups[g][i]];
            const double px = x[r.a], py = y[r.a];
            int w = 0;
            for (integer d : cgrid.at(px, py))
                if (gof[(size_t)d] != (integer)g && cbox[(size_t)d].holds((real)px, (real)py))
                    w += winding(x, y, rs[(size_t)d].a, rs[(size_t)d].e, px, py);
            if (i == 0) around[g] = w;
            else if (w != around[g]) return -1;
        }
    }
    // Each group united, the outer groups first (a group lies inside the
    // contours round it, whose boxes are larger).
    struct Done {
        Pts p;
        std::vector<Range> rs;
        std::vector<Box> boxes;
    };
    std::vector<Done> done(groups.size());
    std::vector<size_t> order(groups.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<Box> gbox(groups.size());
    for (size_t g = 0; g < groups.size(); ++g) {
        gbox[g] = cbox[(size_t)groups[g][0]];
        for (integer c : groups[g]) {
            const Box &b = cbox[(size_t)c];
            gbox[g] = {std::min(gbox[g].xn, b.xn), std::max(gbox[g].xx, b.xx), std::min(gbox[g].yn, b.yn),
                       std::max(gbox[g].yx, b.yx)};
        }
    }
    auto area = [&](size_t g) { return ((double)gbox[g].xx - gbox[g].xn) * ((double)gbox[g].yx - gbox[g].yn); };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return area(a) > area(b); });
    integer total = 0;
    for (size_t oi = 0; oi < order.size(); ++oi) {
        const size_t g = order[oi];
        Done &d = done[g];
        const int w = around[g];
        const int turns = std::abs(w), sense = w > 0 ? 1 : -1;
        for (integer c : groups[g])
            for (integer i = rs[(size_t)c].a; i <= rs[(size_t)c].e; ++i) put(d.p, k[i], x[i], y[i]);
        const Box &gb = gbox[g];
        // (the outer rectangle first: the engine takes copies of a contour once)
        const real step = 100.f;
        for (int t = turns; t >= 1; --t) rectangle(d.p, gb, step * (real)t, sense);
        const integer st = uniteinengine(d.p, c0, s0, ds);
        if (st != 0) return st;
        d.rs = contourranges(d.p.k.data(), d.p.n());
        if (turns > 0) {
            // the outer rectangle off: the result round the group is filled
            const Box want{gb.xn - step * turns, gb.xx + step * turns, gb.yn - step * turns, gb.yx + step * turns};
            Pts rest;
            integer off = 0;
            for (const Range &r : d.rs) {
                const Box b = pointbox(d.p.x.data(), d.p.y.data(), r.a, r.e);
                const bool outer = std::fabs(b.xn - want.xn) <= 2.f && std::fabs(b.xx - want.xx) <= 2.f &&
                                   std::fabs(b.yn - want.yn) <= 2.f && std::fabs(b.yx - want.yx) <= 2.f;
                if (outer) {
                    ++off;
                    continue;
                }
                for (integer i = r.a; i <= r.e; ++i) put(rest, d.p.k[(size_t)i], d.p.x[(size_t)i], d.p.y[(size_t)i]);
            }
            if (off != 1) return 1;
            d.p = rest;
            d.rs = contourranges(d.p.k.data(), d.p.n());
            // Its counters turn against the rectangles; the result round the
            // group (of the groups round it, made before it) winds its own
            // way, which they must cancel.
            const Range &r0 = rs[(size_t)groups[g][0]];
            const double px = x[r0.a], py = y[r0.a];
            int wo = 0;
            for (size_t pj = 0; pj < oi; ++pj) {
                const Done &e = done[order[pj]];
                for (size_t q = 0; q < e.rs.size(); ++q)
                    if (e.boxes[q].holds((real)px, (real)py))
                        wo += winding(e.p.x.data(), e.p.y.data(), e.rs[q].a, e.rs[q].e, px, py);
            }
            if (wo == 0) return 1;
            if ((wo > 0) != (sense > 0)) {
                for (const Range &r : d.rs)
                    for (integer f = r.a + 1, t = r.e - 1; f < t; ++f, --t) {
                        std::swap(d.p.k[(size_t)f], d.p.k[(size_t)t]);
                        std::swap(d.p.x[(size_t)f], d.p.x[(size_t)t]);
                        std::swap(d.p.y[(size_t)f], d.p.y[(size_t)t]);
                    }
            }
        }
        for (const Range &r : d.rs) d.boxes.push_back(pointbox(d.p.x.data(), d.p.y.data(), r.a, r.e));
        total += d.p.n();
        if (total > lkxy) return KONT_ST_ROOM;
    }
    integer at = 0;
    for (const Done &d : done) {
        std::copy(d.p.k.begin(), d.p.k.end(), k + at);
        std::copy(d.p.x.begin(), d.p.x.end(), x + at);
        std::copy(d.p.y.begin(), d.p.y.end(), y + at);
        at += d.p.n();
    }
    *nout = at;
    return 0;
}

}  // namespace

extern "C" {

int hlcluster_(integer *ifhl, shortint *k, real *x, real *y, integer *lkxy, real *c0, real *s0, real *ds,
               real *head, integer *ista)
{
    *ista = 0;
    const integer n = std::max<integer>(0, (integer)head[7]);
    const std::vector<Range> rs = contourranges(k, n);
    const bool fits = n <= KONT_MAXPT && (integer)rs.size() <= KONT_MAXCO;
    if (fits) {
        real h0[17];
        std::copy(head, head + 17, h0);
        integer mode = 1, fun = 0;
        lghl_(&mode, &fun, ifhl, k, x, y, c0, s0, ds, head, ista);
        if (*ista == 0 || *ifhl != 3 || rs.size() < 2) return 0;
        // (the engine writes its result only on success: the input stands)
        std::copy(h0, h0 + 17, head);
    }
    if (*ifhl != 3 || rs.size() < 2) {
        *ista = fits ? *ista : KONT_ST_ROOM;
        return 0;
    }
    const integer failed = *ista;
    integer m = 0;
    const integer st = unitebygroups(k, x, y, n, *lkxy, c0, s0, ds, &m);
    if (st != 0) {
        // the whole outline's own status where the work area held it, else
        // the failing group's, or too many points for the work area
        *ista = fits ? failed : st < 0 ? KONT_ST_ROOM : st;
        return 0;
    }
    head[7] = (real)m;
    *ista = 0;
    return 0;
}

}  // extern "C"
