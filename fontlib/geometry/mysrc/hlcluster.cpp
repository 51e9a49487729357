// The one-outline combination of a ZQ outline of any size: the outline as a
// whole where the engine's work area holds it, else, for the union, group
// by group of the contours that may meet (the rest of the outline standing
// in for the winding around each group), each group within the work area;
// a group beyond the work area is cut in two along a line (its contours
// that cross it clipped there by the engine), each half united the same
// way and the two joined again along the line.
#include "kont.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <numeric>
#include <vector>

namespace {

// The union cut in two from the first step (kont::cutfirst).
bool cutting = false;

struct Box {
    real xn, xx, yn, yx;
    bool meets(const Box &o) const { return xn <= o.xx && o.xn <= xx && yn <= o.yx && o.yn <= yx; }
    bool holds(real px, real py) const { return px >= xn && px <= xx && py >= yn && py <= yx; }
    void take(const Box &o)
    {
        xn = std::min(xn, o.xn);
        xx = std::max(xx, o.xx);
        yn = std::min(yn, o.yn);
        yx = std::max(yx, o.yx);
    }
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
    std::vector<Range> ranges() const { return contourranges(k.data(), n()); }
    void clear()
    {
        k.clear();
        x.clear();
        y.clear();
    }
};

void put(Pts &p, shortint l, real px, real py)
{
    p.k.push_back(l);
    p.x.push_back(px);
    p.y.push_back(py);
}

// Contour r of src appended to dst.
void append(Pts &dst, const Pts &src, const Range &r)
{
    for (integer i = r.a; i <= r.e; ++i) put(dst, src.k[(size_t)i], src.x[(size_t)i], src.y[(size_t)i]);
}

void append(Pts &dst, const Pts &src)
{
    dst.k.insert(dst.k.end(), src.k.begin(), src.k.end());
    dst.x.insert(dst.x.end(), src.x.begin(), src.x.end());
    dst.y.insert(dst.y.end(), src.y.begin(), src.y.end());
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

// Twice the signed area of the polygon of the points a..e.
double ringarea(const real *x, const real *y, integer a, integer e)
{
    double s = 0.;
    for (integer i = a; i < e; ++i) s += (double)x[i] * y[i + 1] - (double)x[i + 1] * y[i];
    return s;
}

// Every contour of p run the other way (its start and closing point kept).
void reverse(Pts &p, const Range &r)
{
    for (integer f = r.a + 1, t = r.e - 1; f < t; ++f, --t) {
        std::swap(p.k[(size_t)f], p.k[(size_t)t]);
        std::swap(p.x[(size_t)f], p.x[(size_t)t]);
        std::swap(p.y[(size_t)f], p.y[(size_t)t]);
    }
}

void reverse(Pts &p)
{
    for (const Range &r : p.ranges()) reverse(p, r);
}

// Twice the signed area of the largest contour of p, 0 without contours.
double largest(const Pts &p)
{
    double big = 0.;
    for (const Range &r : p.ranges()) {
        const double a = ringarea(p.x.data(), p.y.data(), r.a, r.e);
        if (std::fabs(a) > std::fabs(big)) big = a;
    }
    return big;
}

// p turned round as a whole when its largest contour turns against want.
void turnlike(Pts &p, double want)
{
    const double big = largest(p);
    if (want != 0. && big * want < 0.) reverse(p);
}

// A piece of a contour as its chord and how far the piece may lie off it
// (an arc's sagitta; a line's 0): what lies further from the chord than
// that misses the piece. Whole false where the piece is not known so.
struct Chord {
    real ax, ay, bx, by, off;
    bool known;
    // the unit normal of the chord and its line's place along it (0 0 0
    // for a chord of no length)
    real nx = 0.f, ny = 0.f, nc = 0.f;
    Chord(real Ax, real Ay, real Bx, real By, real Off, bool Known)
        : ax(Ax), ay(Ay), bx(Bx), by(By), off(Off), known(Known)
    {
        const double l = std::hypot((double)bx - ax, (double)by - ay);
        if (l > 0.) {
            nx = (real)(((double)ay - by) / l);
            ny = (real)(((double)bx - ax) / l);
            nc = nx * ax + ny * ay;
        }
    }
    // Whether the segment p-q lies on one side of the chord's line, further
    // from it than d.
    bool beside(real px, real py, real qx, real qy, double d) const
    {
        if (nx == 0.f && ny == 0.f) return false;
        const double u = (double)nx * px + (double)ny * py - nc, v = (double)nx * qx + (double)ny * qy - nc;
        return (u > d && v > d) || (u < -d && v < -d);
    }
};

// The distance between the segments a0-a1 and b0-b1.
double segmentgap(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy)
{
    auto pointseg = [](double px, double py, double sx, double sy, double ex, double ey) {
        const double vx = ex - sx, vy = ey - sy, l2 = vx * vx + vy * vy;
        const double t = l2 > 0. ? std::min(1., std::max(0., ((px - sx) * vx + (py - sy) * vy) / l2)) : 0.;
        const double dx = px - sx - t * vx, dy = py - sy - t * vy;
        return dx * dx + dy * dy;
    };
    auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
        const double c = (qx - px) * (ry - py) - (qy - py) * (rx - px);
        return c > 0. ? 1 : c < 0. ? -1 : 0;
    };
    const int s1 = side(ax, ay, bx, by, cx, cy), s2 = side(ax, ay, bx, by, dx, dy), s3 = side(cx, cy, dx, dy, ax, ay),
              s4 = side(cx, cy, dx, dy, bx, by);
    if (s1 * s2 < 0 && s3 * s4 < 0) return 0.;
    return std::sqrt(std::min(std::min(pointseg(ax, ay, cx, cy, dx, dy), pointseg(bx, by, cx, cy, dx, dy)),
                              std::min(pointseg(cx, cy, ax, ay, bx, by), pointseg(dx, dy, ax, ay, bx, by))));
}

// A closed chain of chords round a contour, its chords listed by the
// bands of its height they reach into (a winding number then looks at a
// band's few).
struct Chain {
    std::vector<Chord> ch;
    double y0 = 0., bh = 1.;
    std::vector<integer> first, at;  // band b's chords: at[first[b] .. first[b + 1] - 1]
    bool empty() const { return ch.empty(); }
    void index()
    {
        first.clear();
        at.clear();
        if (ch.empty()) return;
        double lo = ch[0].ay, hi = lo;
        for (const Chord &c : ch) {
            lo = std::min(lo, (double)std::min(c.ay, c.by));
            hi = std::max(hi, (double)std::max(c.ay, c.by));
        }
        const integer bands = std::max<integer>(1, (integer)ch.size() / 4);
        y0 = lo;
        bh = std::max(1e-6, (hi - lo) / bands);
        first.assign((size_t)bands + 1, 0);
        auto span = [&](const Chord &c, integer &b0, integer &b1) {
            b0 = band(std::min(c.ay, c.by));
            b1 = band(std::max(c.ay, c.by));
        };
        for (const Chord &c : ch) {
            integer b0, b1;
            span(c, b0, b1);
            for (integer b = b0; b <= b1; ++b) ++first[(size_t)b + 1];
        }
        for (size_t b = 1; b < first.size(); ++b) first[b] += first[b - 1];
        at.resize((size_t)first.back());
        std::vector<integer> fill(first.begin(), first.end() - 1);
        for (integer i = 0; i < (integer)ch.size(); ++i) {
            integer b0, b1;
            span(ch[(size_t)i], b0, b1);
            for (integer b = b0; b <= b1; ++b) at[(size_t)fill[(size_t)b]++] = i;
        }
    }
    integer band(double y) const
    {
        return std::min<integer>((integer)first.size() - 2, std::max<integer>(0, (integer)((y - y0) / bh)));
    }
    // The winding number of the chain around (px, py).
    int winding(double px, double py) const
    {
        if (ch.empty() || py < y0 || py > y0 + bh * (double)(first.size() - 1)) return 0;
        const integer b = band(py);
        int w = 0;
        for (integer j = first[(size_t)b]; j < first[(size_t)b + 1]; ++j) {
            const Chord &c = ch[(size_t)at[(size_t)j]];
            const double x0 = c.ax, y0c = c.ay, x1 = c.bx, y1 = c.by;
            const double t = (x1 - x0) * (py - y0c) - (px - x0) * (y1 - y0c);
            if (y0c <= py && y1 > py && t > 0.) ++w;
            if (y0c > py && y1 <= py && t < 0.) --w;
        }
        return w;
    }
};

// The engine's own pieces of contour r of the outline, lines and arcs as
// both of its walks cut the contour (the contour alone cuts as it does
// among the others: its tangents are its own): their boxes in cut (with the
// axis extremes an arc passes; an arc in parts of at most `part` along it,
// so that the boxes of a long arc keep close to it), each widened by grow,
// with their chords in chords where asked (the first walk's first), and
// the number of segments of the larger walk; -1 when a walk cannot cut the
// contour.
class Walker {
public:
    integer pieces(const shortint *k, const real *x, const real *y, const Range &r, real grow, real part,
                   std::vector<Box> *cut, std::vector<Chord> *chords = nullptr)
    {
        if (cut) cut->clear();
        if (chords) chords->clear();
        firstwalk = 0;
        const integer len = r.e - r.a + 1;
        integer most = 0;
        for (bool own : {true, false}) {
            wk.assign(k + r.a, k + r.e + 1);
            wx.assign(x + r.a, x + r.e + 1);
            wy.assign(y + r.a, y + r.e + 1);
            for (auto *v : {&wc, &ws, &wg, &w0, &w1, &w2}) v->assign((size_t)len + 2, 0.f);
            integer tot = len, ngp = 0, ngc = 0, st = 0;
            kont::walk(own, &tot, wk.data(), wx.data(), wy.data(), wc.data(), ws.data(), wg.data(), w0.data(),
                       w1.data(), w2.data(), &ngp, &ngc, &st);
            if (st != 0 || ngc != 1 || ngp < 1) return -1;
            const integer f = kont::firstseg(1), l = kont::LPCOI(1);
            most = std::max(most, l - f + 1);
            if (!own && chords) firstwalk = (integer)chords->size();
            if (!cut) continue;
            for (integer j = f; j <= l; ++j) {
                const integer je = j < l ? j + 1 : f;
                const bool arc = kont::isarc(j);
                const real sx = kont::XDI(j), sy = kont::YDI(j), ex = kont::XDI(je), ey = kont::YDI(je);
                const real mx = kont::XMDI(j), my = kont::YMDI(j), rr = kont::RDI(j);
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
                    cut->push_back({bxn - grow, bxx + grow, byn - grow, byx + grow});
                    if (chords) {
                        // (an arc's part turns by sweep / parts: its sagitta)
                        const double sag = arc ? std::fabs((double)rr) * (1. - std::cos(std::fabs(sweep) / parts / 2.)) : 0.;
                        chords->push_back(Chord(px, py, qx, qy, (real)(sag * 1.01 + 1e-3), !arc || split));
                    }
                    px = qx;
                    py = qy;
                }
            }
        }
        return most;
    }
    // The chords of the last call's first walk: the first so many, a
    // closed chain round the contour.
    integer firstwalk = 0;

private:
    std::vector<shortint> wk;
    std::vector<real> wx, wy, wc, ws, wg, w0, w1, w2;
};

// What a part of the outline asks of the work area, and whether one
// engine run holds it (its points, contours and segments).
struct Size {
    integer points = 0, contours = 0, segments = 0;
    bool fits() const { return points <= KONT_MAXPT && contours <= KONT_MAXCO && segments <= KONT_MAXSEG; }
    // What a cut leaves to one run: less than the work area holds, since
    // the union's combinations take time that grows faster than the part
    // (with fine false, the work area).
    bool fits(bool fine) const { return fine ? points <= 6000 && contours <= 256 && segments <= 12000 : fits(); }
};

Size sizeofpart(const Pts &p, Walker &w)
{
    Size s;
    s.points = p.n();
    const std::vector<Range> rs = p.ranges();
    s.contours = (integer)rs.size();
    // (the walks cut a piece between two points into two arcs at most: the
    // segments are counted only where that bound does not fit, and the
    // points and contours do)
    s.segments = 2 * s.points;
    if (s.segments <= KONT_MAXSEG || s.points > KONT_MAXPT || s.contours > KONT_MAXCO) return s;
    s.segments = 0;
    for (const Range &r : rs) {
        const integer m = r.e - r.a >= 2 ? w.pieces(p.k.data(), p.x.data(), p.y.data(), r, 0.f, 1e30f, nullptr) : 0;
        // (a contour the walks cannot cut counts as more than fits)
        s.segments += m < 0 ? KONT_MAXSEG + 1 : m;
    }
    return s;
}

// The state of one combination of a large outline: the engine's work
// arrays of the caller and the walker's.
struct Ctx {
    real *c0, *s0, *ds;
    Walker walker;
};

// The union of p (its box in the header) by the engine in place; the status.
integer uniteinengine(Pts &p, Ctx &cx)
{
    const integer n = p.n();
    if (n > KONT_MAXPT || (integer)contourranges(p.k.data(), n).size() > KONT_MAXCO) return KONT_ST_ROOM;
    if (n == 0) return 0;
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
    lghl_(&mode, &fun, &op, p.k.data(), p.x.data(), p.y.data(), cx.c0, cx.s0, cx.ds, head, &st);
    const integer m = st == 0 ? (integer)head[7] : n;
    if (st == 0 && (m < 0 || m > KONT_MAXPT + 2)) st = 1;
    p.k.resize((size_t)(st == 0 ? m : n));
    p.x.resize(p.k.size());
    p.y.resize(p.k.size());
    return st;
}

// a op b by the engine's two-operand mode into out (a result of the
// engine's own: whole units, its contours turning as a's do); false when
// the combination fails.
bool combineinengine(const Pts &a, const Pts &b, integer op, Pts &out, Ctx &cx)
{
    if (a.n() > KONT_MAXPT || b.n() > KONT_MAXPT) return false;
    Pts w;
    integer mode = 2, st = 0;
    for (integer fun = 1; fun <= 2; ++fun) {
        w = fun == 1 ? a : b;
        w.k.resize((size_t)KONT_MAXPT + 2);
        w.x.resize(w.k.size());
        w.y.resize(w.k.size());
        real head[17] = {};
        head[7] = (real)(fun == 1 ? a.n() : b.n());
        lghl_(&mode, &fun, &op, w.k.data(), w.x.data(), w.y.data(), cx.c0, cx.s0, cx.ds, head, &st);
        if (st != 0) return false;
    }
    real head[17] = {};
    integer fun = 3;
    lghl_(&mode, &fun, &op, w.k.data(), w.x.data(), w.y.data(), cx.c0, cx.s0, cx.ds, head, &st);
    const integer m = (integer)head[7];
    if (st != 0 || m < 0 || m > KONT_MAXPT + 2) return false;
    out.k.assign(w.k.begin(), w.k.begin() + m);
    out.x.assign(w.x.begin(), w.x.begin() + m);
    out.y.assign(w.y.begin(), w.y.begin() + m);
    return true;
}

// The refusal of the last call (why 0 for none).
kont_refusal refusal{};

// A part refused with KONT_ST_ROOM and why (the first of a try); where it
// is within the work area, the status the engine gives its union.
integer refuse(integer why, const Pts &p, Ctx &cx)
{
    if (refusal.why != 0 || p.n() == 0) return KONT_ST_ROOM;
    const Box b = pointbox(p.x.data(), p.y.data(), 0, p.n() - 1);
    refusal = {why, 0, p.n(), 0, b.xn, b.xx, b.yn, b.yx, 0};
    for (const Range &r : p.ranges()) {
        ++refusal.contours;
        const integer m = cx.walker.pieces(p.k.data(), p.x.data(), p.y.data(), r, 0.f, 1e30f, nullptr);
        // (a contour the walks cannot cut counts as more than the work area holds)
        refusal.pieces += m < 0 ? KONT_MAXSEG + 1 : m;
    }
    if (refusal.points <= KONT_MAXPT && refusal.contours <= KONT_MAXCO && refusal.pieces <= KONT_MAXSEG) {
        Pts q = p;
        refusal.engine = uniteinengine(q, cx);
    }
    return KONT_ST_ROOM;
}

// Statuses of the grouping besides the engine's: the outline cannot be
// made group by group (an open contour), it is one group, or a group
// round which the rest of the outline does not wind alike all over (the
// caller cuts it instead).
enum { GROUPS_OPEN = -1, GROUPS_ONE = -2, GROUPS_UNEVEN = -3 };

integer unitepart(Pts &p, int depth, Ctx &cx);
integer unitegroup(Pts &p, int depth, Ctx &cx, bool fine = false);
void dropcopies(Pts &p);

// The union of the outline group by group: the contours that may meet one
// another (by the boxes of their pieces, the engine's own lines and arcs)
// make a group; each group is united alone (unitepart),
// inside rectangles that wind round it as the rest of the outline does
// there (the rest meets none of its contours, so its winding is the same
// all over the group), and the rectangles' outer contour taken off again;
// a group none of whose contours crosses itself, round which the rest
// winds more often than it has contours, lies in the rest's fill and goes.
// Groups come back in the order of their first contours, each turned so
// that its counters cancel the winding of the result round it. The status
// (0, the engine's, or one of GROUPS_*); p holds the union on success.
integer unitebygroups(Pts &p, int depth, Ctx &cx)
{
    const integer n = p.n();
    const shortint *k = p.k.data();
    const real *x = p.x.data(), *y = p.y.data();
    const std::vector<Range> rs = p.ranges();
    const integer nc = (integer)rs.size();
    if (nc < 2) return GROUPS_ONE;
    // (a contour of one or two points encloses nothing: it goes)
    std::vector<char> lone((size_t)nc, 0);
    for (integer c = 0; c < nc; ++c) {
        const Range &r = rs[(size_t)c];
        lone[(size_t)c] = r.e - r.a < 2;
        if (!lone[(size_t)c] && (x[r.a] != x[r.e] || y[r.a] != y[r.e])) return GROUPS_OPEN;
    }
    // The pieces' boxes, and each contour's box: the engine's own pieces
    // widened by what the engine takes for touching; where a walk cannot
    // cut the contour, the chord between two points widened by what an arc
    // over it may bulge (half the chord). A chord's bound alone would be
    // far too wide for the long arcs of a large contour, which would draw
    // whatever lies near into its group.
    struct Piece {
        Box b;
        integer c;
        Chord ch;
        integer seq;  // its place in the first walk of its contour, else -1
    };
    std::vector<Piece> pieces;
    std::vector<Chord> chords;
    // Each contour's chain of chords round it (the first walk's, where
    // every chord is known: else none) and whether it may cross or touch
    // itself (its winding then not within one of the rest's round it).
    std::vector<Chain> chain((size_t)nc);
    std::vector<char> crossing((size_t)nc, 0);
    std::vector<Box> cbox((size_t)nc);
    std::vector<integer> csegs((size_t)nc, 0);
    Box all{x[0], x[0], y[0], y[0]};
    const real touch = 2.f, part = 24.f;
    std::vector<Box> cut;
    for (integer c = 0; c < nc; ++c) {
        const Range &r = rs[(size_t)c];
        Box cb = pointbox(x, y, r.a, r.e);
        if (lone[(size_t)c]) {
            cbox[(size_t)c] = {x[r.a], x[r.a], y[r.a], y[r.a]};
            continue;
        }
        const integer m = cx.walker.pieces(k, x, y, r, touch, part, &cut, &chords);
        csegs[(size_t)c] = m < 0 ? 2 * (r.e - r.a + 1) : m;
        const integer first = m < 0 ? 0 : cx.walker.firstwalk;
        bool known = first > 0;
        for (integer i = 0; i < first && known; ++i) known = chords[(size_t)i].known;
        if (known) {
            chain[(size_t)c].ch.assign(chords.begin(), chords.begin() + first);
            chain[(size_t)c].index();
        } else {
            crossing[(size_t)c] = 1;
        }
        if (m < 0) {
            chords.clear();
            // (the start takes the kind of its closing copy)
            auto corner = [&](integer i) { return (i == r.a ? k[r.e] : k[i]) == 13; };
            cut.clear();
            for (integer i = r.a; i < r.e; ++i) {
                const real x0 = x[i], y0 = y[i], x1 = x[i + 1], y1 = y[i + 1];
                const real chord = std::hypot(x1 - x0, y1 - y0);
                const real mm = (corner(i) && corner(i + 1) ? 0.f : 0.5f * chord) + touch;
                cut.push_back({std::min(x0, x1) - mm, std::max(x0, x1) + mm, std::min(y0, y1) - mm, std::max(y0, y1) + mm});
            }
        }
        for (size_t i = 0; i < cut.size(); ++i) {
            const Box &b = cut[i];
            pieces.push_back({b, c, i < chords.size() ? chords[i] : Chord(0, 0, 0, 0, 0, false),
                              known && (integer)i < first ? (integer)i : -1});
            cb.take(b);
        }
        if (!(std::isfinite(cb.xn) && std::isfinite(cb.xx) && std::isfinite(cb.yn) && std::isfinite(cb.yx))) return 1;
        cbox[(size_t)c] = cb;
        all.take(cb);
    }
    // Contours whose pieces' boxes meet are of one group, unless the
    // pieces' chords keep further apart than their bulges (close rings
    // round one middle, whose boxes meet along their diagonal runs); a
    // contour two of whose pieces come so close, or turn back on each
    // other, may cross itself. Once a group
    // holds more than the engine's work area, the outline is taken as one
    // group, to be cut (overlapping contours piled in one place would
    // otherwise have every pair of pieces of a cell looked at, which grows
    // with the square of the pile).
    std::vector<integer> up((size_t)nc), gpoints((size_t)nc), gcontours((size_t)nc, 1), gsegs = csegs;
    std::iota(up.begin(), up.end(), 0);
    for (integer c = 0; c < nc; ++c) gpoints[(size_t)c] = rs[(size_t)c].e - rs[(size_t)c].a + 1;
    {
        Grid grid(all, (integer)std::min(1024., std::ceil(std::sqrt((double)pieces.size()))));
        for (integer i = 0; i < (integer)pieces.size(); ++i) grid.add(i, pieces[(size_t)i].b);
        for (const auto &cell : grid.cells)
            for (size_t i = 0; i < cell.size(); ++i)
                for (size_t j = i + 1; j < cell.size(); ++j) {
                    const Piece &pi = pieces[(size_t)cell[i]], &q = pieces[(size_t)cell[j]];
                    if (!pi.b.meets(q.b)) continue;
                    if (pi.c == q.c) {
                        // (two pieces of one walk that come within their
                        // bulges of each other, or one that turns back on
                        // the piece before it: the contour may cross itself)
                        if (pi.seq < 0 || q.seq < 0 || crossing[(size_t)pi.c]) continue;
                        const integer cnt = (integer)chain[(size_t)pi.c].ch.size(), d = std::abs(pi.seq - q.seq);
                        if (d == 1 || d == cnt - 1) {
                            const Chord &u = pi.ch, &v = q.ch;
                            const double ux = u.bx - u.ax, uy = u.by - u.ay, vx = v.bx - v.ax, vy = v.by - v.ay;
                            if (ux * vx + uy * vy < -0.5 * std::hypot(ux, uy) * std::hypot(vx, vy)) crossing[(size_t)pi.c] = 1;
                        } else if (segmentgap(pi.ch.ax, pi.ch.ay, pi.ch.bx, pi.ch.by, q.ch.ax, q.ch.ay, q.ch.bx, q.ch.by) <=
                                   (double)pi.ch.off + q.ch.off + 1e-3) {
                            crossing[(size_t)pi.c] = 1;
                        }
                        continue;
                    }
                    // (boxes that meet where the pieces keep apart: the
                    // diagonal runs of close rings round one middle)
                    if (pi.ch.known && q.ch.known) {
                        const double d = (double)pi.ch.off + q.ch.off + 2. * touch;
                        if (pi.ch.beside(q.ch.ax, q.ch.ay, q.ch.bx, q.ch.by, d) ||
                            q.ch.beside(pi.ch.ax, pi.ch.ay, pi.ch.bx, pi.ch.by, d) ||
                            segmentgap(pi.ch.ax, pi.ch.ay, pi.ch.bx, pi.ch.by, q.ch.ax, q.ch.ay, q.ch.bx, q.ch.by) > d)
                            continue;
                    }
                    const integer a = root(up, pi.c), b = root(up, q.c);
                    if (a == b) continue;
                    up[(size_t)a] = b;
                    gpoints[(size_t)b] += gpoints[(size_t)a];
                    gcontours[(size_t)b] += gcontours[(size_t)a];
                    gsegs[(size_t)b] += gsegs[(size_t)a];
                    if ((gpoints[(size_t)b] > KONT_MAXPT || gcontours[(size_t)b] > KONT_MAXCO ||
                         gsegs[(size_t)b] > KONT_MAXSEG) &&
                        2 * gpoints[(size_t)b] > n)
                        return GROUPS_ONE;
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
    if (groups.size() < 2) return GROUPS_ONE;
    // The winding of the rest of the outline round each group, at the
    // first point of each of its contours (the same at each, or the group
    // cannot be made alone): by the chains of chords of the other
    // contours, which the point, further from each chord than its piece's
    // bulge, sees as it sees the pieces; by their points where a chain is
    // not known.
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
                    w += chain[(size_t)d].empty() ? winding(x, y, rs[(size_t)d].a, rs[(size_t)d].e, px, py)
                                                  : chain[(size_t)d].winding(px, py);
            if (i == 0) around[g] = w;
            else if (w != around[g]) return GROUPS_UNEVEN;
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
        for (integer c : groups[g]) gbox[g].take(cbox[(size_t)c]);
    }
    auto area = [&](size_t g) { return ((double)gbox[g].xx - gbox[g].xn) * ((double)gbox[g].yx - gbox[g].yn); };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return area(a) > area(b); });
    for (size_t oi = 0; oi < order.size(); ++oi) {
        if (kont_poll()) return KONT_ST_CANCEL;
        const size_t g = order[oi];
        Done &d = done[g];
        const int w = around[g];
        const int turns = std::abs(w), sense = w > 0 ? 1 : -1;
        // (a group of contours none of which crosses itself winds within
        // its count of them: where the rest winds round it more often, the
        // rest's fill covers it, and it goes)
        integer most = 0;
        for (integer c : groups[g]) most = crossing[(size_t)c] ? INT32_MAX / 2 : most + 1;
        if (turns > most) continue;
        for (integer c : groups[g]) append(d.p, p, rs[(size_t)c]);
        const Box &gb = gbox[g];
        // (the outer rectangle first: the engine takes copies of a contour once)
        const real step = 100.f;
        for (int t = turns; t >= 1; --t) rectangle(d.p, gb, step * (real)t, sense);
        const integer st = unitegroup(d.p, depth + 1, cx);
        if (st != 0) return st;
        d.rs = d.p.ranges();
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
                append(rest, d.p, r);
            }
            if (off != 1) return 1;
            d.p = rest;
            d.rs = d.p.ranges();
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
            if ((wo > 0) != (sense > 0)) reverse(d.p);
        }
        for (const Range &r : d.rs) d.boxes.push_back(pointbox(d.p.x.data(), d.p.y.data(), r.a, r.e));
    }
    Pts out;
    for (const Done &d : done) append(out, d.p);
    p = std::move(out);
    return 0;
}

// ---------------------------------------------------------------------
// Cutting a group beyond the work area.

// A point of a closed contour, the contour without its closing copy, the
// start's kind in its label (taken from the closing copy).
struct V {
    shortint k;
    real x, y;
};
using Ring = std::vector<V>;

std::vector<Ring> ringsof(const Pts &p)
{
    std::vector<Ring> rs;
    for (const Range &r : p.ranges()) {
        if (r.e - r.a < 3 || p.x[(size_t)r.a] != p.x[(size_t)r.e] || p.y[(size_t)r.a] != p.y[(size_t)r.e]) continue;
        Ring g;
        for (integer i = r.a; i < r.e; ++i) g.push_back({p.k[(size_t)i], p.x[(size_t)i], p.y[(size_t)i]});
        g[0].k = p.k[(size_t)r.e];
        rs.push_back(std::move(g));
    }
    return rs;
}

// A ring as a contour of p, from its first corner (a tangent point, else
// its first point): label 12, its points, a closing copy with the start's kind.
void putring(Pts &p, const Ring &g)
{
    const size_t m = g.size();
    size_t s = 0;
    for (size_t i = 0; i < m; ++i)
        if (g[i].k == 13) {
            s = i;
            break;
        }
    if (g[s].k != 13)
        for (size_t i = 0; i < m; ++i)
            if (g[i].k == 15) {
                s = i;
                break;
            }
    for (size_t j = 0; j <= m; ++j) {
        const V &v = g[(s + j) % m];
        put(p, j == 0 ? 12 : v.k, v.x, v.y);
    }
    p.k.back() = g[s].k;
}

double ringarea(const Ring &g)
{
    double s = 0.;
    for (size_t i = 0; i < g.size(); ++i) {
        const V &a = g[i], &b = g[(i + 1) % g.size()];
        s += (double)a.x * b.y - (double)b.x * a.y;
    }
    return s;
}

// The rings turned so that the largest turns counter-clockwise: the fill
// of a clean outline on the left of every contour.
void fillleft(std::vector<Ring> &rs)
{
    double big = 0.;
    for (const Ring &g : rs) {
        const double a = ringarea(g);
        if (std::fabs(a) > std::fabs(big)) big = a;
    }
    if (big < 0.)
        for (Ring &g : rs) std::reverse(g.begin(), g.end());
}

// Whether the piece from point i of a ring to the next runs along the line
// x = pos: both ends on it and neither a curve point.
bool onborder(const Ring &g, size_t i, real pos)
{
    const V &a = g[i], &b = g[(i + 1) % g.size()];
    return a.x == pos && b.x == pos && a.k != 14 && b.k != 14;
}

// The union of the low side lo (x <= pos) and of the high side hi (x >=
// pos) of an outline, each a clean outline whose fill reaches the line
// x = pos along straight pieces on it (the engine clipped the contours
// there, the places where they cross the line are points of both), joined
// into out: the pieces on the line that the two sides share cancel, the
// rest of each contour is cut there into runs, and each run that arrives
// at a place of the line goes on with the run that leaves from there. A
// place where a curve was cut goes on as a curve point where the curve
// runs on smoothly, a straight run's place on the line goes. False when
// the two sides do not meet alike on the line. out's fill is on the left
// of its contours.
bool stitch(const Pts &lo, const Pts &hi, real pos, Pts &out)
{
    std::vector<Ring> side[2] = {ringsof(lo), ringsof(hi)};
    fillleft(side[0]);
    fillleft(side[1]);
    // The pieces on the line, low side's running up (the fill on the
    // west), the high side's down, as intervals with their weights.
    std::vector<std::pair<real, integer>> ends;  // (place along the line, +w at the start, -w at the end)
    std::vector<Ring> keep, runs;
    for (int s = 0; s < 2; ++s)
        for (Ring &g : side[s]) {
            const size_t m = g.size();
            std::vector<size_t> cuts;
            for (size_t i = 0; i < m; ++i)
                if (onborder(g, i, pos)) {
                    const real a = g[i].y, b = g[(i + 1) % m].y;
                    if (a == b) continue;
                    // (up +1, down -1: the low side's fill on the west runs
                    // up, the high side's down, and a spur out and back
                    // along the line cancels)
                    const integer w = b > a ? 1 : -1;
                    ends.push_back({std::min(a, b), w});
                    ends.push_back({std::max(a, b), -w});
                    cuts.push_back(i);
                }
            if (cuts.empty()) {
                keep.push_back(std::move(g));
                continue;
            }
            // the runs between the pieces on the line, each from the point
            // after one to the point that begins the next
            for (size_t c = 0; c < cuts.size(); ++c) {
                const size_t from = (cuts[c] + 1) % m, to = cuts[(c + 1) % cuts.size()];
                if (from == to) continue;  // (two pieces on the line in a row)
                Ring r;
                for (size_t i = from;; i = (i + 1) % m) {
                    r.push_back(g[i]);
                    if (i == to) break;
                }
                runs.push_back(std::move(r));
            }
        }
    // What the pieces on the line leave, interval by interval: runs along
    // the line where only one side's fill reaches it.
    std::sort(ends.begin(), ends.end(), [](const std::pair<real, integer> &a, const std::pair<real, integer> &b) {
        return a.first < b.first;
    });
    integer net = 0;
    for (size_t i = 0; i < ends.size();) {
        size_t j = i;
        while (j < ends.size() && ends[j].first == ends[i].first) net += ends[j++].second;
        if (j >= ends.size()) break;
        if (net != 0) {
            const real a = ends[i].first, b = ends[j].first;
            for (integer t = 0; t < std::abs(net); ++t)
                runs.push_back({{13, pos, net > 0 ? a : b}, {13, pos, net > 0 ? b : a}});
        }
        i = j;
    }
    if (net != 0) return false;
    // Each run that arrives at a place goes on with one that leaves from it.
    std::map<real, std::vector<size_t>> from;
    for (size_t r = 0; r < runs.size(); ++r) from[runs[r].front().y].push_back(r);
    std::vector<size_t> next(runs.size());
    for (size_t r = 0; r < runs.size(); ++r) {
        auto it = from.find(runs[r].back().y);
        if (it == from.end() || it->second.empty()) return false;
        next[r] = it->second.back();
        it->second.pop_back();
    }
    // The rings of the runs, each place where two meet once.
    std::vector<char> used(runs.size(), 0);
    for (size_t r0 = 0; r0 < runs.size(); ++r0) {
        if (used[r0]) continue;
        Ring g;
        std::vector<size_t> joins;  // places of g where two runs meet
        for (size_t r = r0; !used[r]; r = next[r]) {
            used[r] = 1;
            const Ring &v = runs[r];
            joins.push_back(g.size());
            g.insert(g.end(), v.begin(), v.end() - 1);
        }
        if (g.size() < 3) continue;
        // a place on the line: a curve point where two curves meet running
        // on (turning by less than 40 degrees), else a corner, which goes
        // where the pieces either side run on straight
        std::vector<char> drop(g.size(), 0);
        const size_t m = g.size();
        for (size_t j : joins) {
            V &p = g[j];
            const V &a = g[(j + m - 1) % m], &b = g[(j + 1) % m];
            const double ux = (double)p.x - a.x, uy = (double)p.y - a.y, vx = (double)b.x - p.x, vy = (double)b.y - p.y;
            const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy), dot = ux * vx + uy * vy;
            p.k = 13;
            if (a.k == 14 && b.k == 14 && lu > 0. && lv > 0. && dot > std::cos(40. * M_PI / 180.) * lu * lv) p.k = 14;
            else if (a.k != 14 && b.k != 14 && ux * vy - uy * vx == 0. && dot > 0.) drop[j] = 1;
        }
        Ring h;
        for (size_t j = 0; j < m; ++j)
            if (!drop[j]) h.push_back(g[j]);
        if (h.size() >= 3) keep.push_back(std::move(h));
    }
    out.clear();
    for (const Ring &g : keep) putring(out, g);
    return true;
}

// p with x and y swapped (a horizontal line becomes a vertical one).
void swapaxes(Pts &p)
{
    std::swap(p.x, p.y);
}

// Copies of a contour of p taken once (kont::dropcopies).
void dropcopies(Pts &p)
{
    const integer n = kont::dropcopies(p.n(), p.k.data(), p.x.data(), p.y.data());
    p.k.resize((size_t)n);
    p.x.resize((size_t)n);
    p.y.resize((size_t)n);
}

// The outline's contours all turn one way (by the areas of their points),
// as outlines of separate parts do: its nonzero fill is then the union of
// their fills.
bool onesense(const Pts &p)
{
    int s = 0;
    for (const Range &r : p.ranges()) {
        const double a = ringarea(p.x.data(), p.y.data(), r.a, r.e);
        if (a == 0.) continue;
        const int t = a > 0. ? 1 : -1;
        if (s != 0 && t != s) return false;
        s = t;
    }
    return true;
}

// The contours of a part in batches of neighbours that one engine run
// each holds (in the order of their boxes' middles along a Z curve), each
// batch united alone, the results together: for contours that all turn
// one way, an outline of the same fill, of far fewer points where the
// contours overlap much (tiles, piles, rings round one middle). False when
// a batch cannot be united, there is one batch only, or the first batch
// keeps seven tenths of its points or more (no gain for a cut).
bool bybatches(Pts &p, int depth, Ctx &cx)
{
    const std::vector<Range> rs = p.ranges();
    if (rs.size() < 2) return false;
    Box all = pointbox(p.x.data(), p.y.data(), 0, p.n() - 1);
    std::vector<std::pair<uint64_t, integer>> z;
    for (integer c = 0; c < (integer)rs.size(); ++c) {
        const Box b = pointbox(p.x.data(), p.y.data(), rs[(size_t)c].a, rs[(size_t)c].e);
        const double fx = ((double)b.xn + b.xx) / 2. - all.xn, fy = ((double)b.yn + b.yx) / 2. - all.yn;
        const double wx = std::max(1e-3, (double)all.xx - all.xn), wy = std::max(1e-3, (double)all.yx - all.yn);
        const uint32_t ix = (uint32_t)std::min(65535., std::max(0., fx / wx * 65535.)),
                       iy = (uint32_t)std::min(65535., std::max(0., fy / wy * 65535.));
        uint64_t m = 0;
        for (int bit = 15; bit >= 0; --bit) m = m << 2 | ((ix >> bit) & 1u) << 1 | ((iy >> bit) & 1u);
        z.push_back({m, c});
    }
    std::sort(z.begin(), z.end());
    // batches of at most half the work area, so that their results overlap
    // into one run of the engine when they shrink
    std::vector<Pts> batches(1);
    Size s;
    for (const auto &e : z) {
        const Range &r = rs[(size_t)e.second];
        const integer pts = r.e - r.a + 1;
        const integer segs = std::max<integer>(0, cx.walker.pieces(p.k.data(), p.x.data(), p.y.data(), r, 0.f, 1e30f, nullptr));
        if (s.contours > 0 && (2 * (s.points + pts) > KONT_MAXPT || 2 * (s.contours + 1) > KONT_MAXCO ||
                               2 * (s.segments + segs) > KONT_MAXSEG)) {
            batches.emplace_back();
            s = Size();
        }
        append(batches.back(), p, r);
        s.points += pts;
        ++s.contours;
        s.segments += segs;
    }
    if (batches.size() < 2) return false;
    Pts out;
    for (size_t i = 0; i < batches.size(); ++i) {
        Pts &b = batches[i];
        const integer before = b.n();
        if (unitepart(b, depth + 1, cx) != 0) return false;
        // (the first batch tells whether they shrink: contours that only
        // touch, as a row of tangent circles, come back as many)
        if (i == 0 && 10 * b.n() >= 7 * before) return false;
        append(out, b);
    }
    p = std::move(out);
    return true;
}

// Lines that cut the part p in two of about as many points each, the
// best first: x = pos (yaxis false) or y = pos, each a whole number with no
// point of p within half a unit of it (where the engine's whole units would
// put a point on the line) and at least an eighth of the points on either
// side, the place nearest the middle of the points along the longer side of
// the part's box first, then along the other, then one 16 units or more
// further on each.
std::vector<std::pair<bool, real>> cutlines(const Pts &p)
{
    std::vector<std::pair<bool, real>> found[2];
    if (p.n() < 8) return {};
    const Box b = pointbox(p.x.data(), p.y.data(), 0, p.n() - 1);
    const bool wide = (double)b.xx - b.xn >= (double)b.yx - b.yn;
    for (int axis = 0; axis < 2; ++axis) {
        const bool alongy = axis == 0 ? !wide : wide;
        std::vector<real> v(alongy ? p.y : p.x);
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        const double lo = v[n / 8], hi = v[n - 1 - n / 8], mid = std::round(v[n / 2]);
        double last = -1e30;
        for (double d = 0.; (mid - d > lo || mid + d < hi) && found[axis].size() < 2; d += 1.)
            for (double c : {mid - d, mid + d}) {
                if (!(c > lo && c < hi) || std::fabs(c - last) < 16. || found[axis].size() >= 2) continue;
                auto it = std::lower_bound(v.begin(), v.end(), (real)(c - 0.5));
                if (it != v.end() && *it <= (real)(c + 0.5)) continue;
                found[axis].push_back({alongy, (real)c});
                last = c;
            }
    }
    std::vector<std::pair<bool, real>> all;
    for (size_t i = 0; i < 2; ++i)
        for (int axis = 0; axis < 2; ++axis)
            if (i < found[axis].size()) all.push_back(found[axis][i]);
    return all;
}

integer cutpart(Pts &p, int depth, Ctx &cx, bool fine);

// The union of one group (with the rectangles round it), or of a side of a
// cut (fine), in place: whole in one run of the engine where it fits, else
// cut (it is one group: grouping it again finds it).
integer unitegroup(Pts &p, int depth, Ctx &cx, bool fine)
{
    if (kont_poll()) return KONT_ST_CANCEL;
    if (depth > 48) return refuse(KONT_WHY_DEEP, p, cx);
    if (sizeofpart(p, cx.walker).fits(fine) && uniteinengine(p, cx) == 0) return 0;
    return cutpart(p, depth, cx, fine);
}

// The union of the outline p in place, by whatever road its size takes:
// whole in the work area, group by group, in batches, or cut in two.
integer unitepart(Pts &p, int depth, Ctx &cx)
{
    if (kont_poll()) return KONT_ST_CANCEL;
    if (depth > 48) return refuse(KONT_WHY_DEEP, p, cx);
    const Size s = sizeofpart(p, cx.walker);
    integer st = KONT_ST_ROOM;
    if (s.fits()) {
        st = uniteinengine(p, cx);
        if (st == 0) return 0;
    }
    if (s.contours < 2) return s.fits() ? st : refuse(KONT_WHY_CONTOUR, p, cx);
    st = unitebygroups(p, depth, cx);
    if (st == GROUPS_ONE || st == GROUPS_UNEVEN) st = cutpart(p, depth, cx, false);
    return st;
}

// A cut whose two sides do not join along its line (a point the engine's
// whole units put on it), or whose clip fails: the caller tries another.
enum { CUT_AGAIN = -10 };

// The part p cut along the line x = pos (y = pos with yaxis): each
// contour that crosses it clipped to either side by the engine (after its
// loops were split apart, so that the windings stay), each side united
// (unitegroup) and the two joined along the line (stitch) into out, whose
// fill is on the left of its contours.
integer cutat(const Pts &part, bool yaxis, real pos, int depth, Ctx &cx, Pts &out)
{
    Pts p = part;
    if (yaxis) swapaxes(p);
    const Box all = pointbox(p.x.data(), p.y.data(), 0, p.n() - 1);
    // the low half-plane as a rectangle well beyond the part
    Pts rect;
    rectangle(rect, {all.xn - 1000.f, pos, all.yn - 1000.f, all.yx + 1000.f}, 0.f, 1);
    Pts lo, hi;
    for (const Range &r : p.ranges()) {
        // (a curve between two points bulges beyond them by less than half
        // the chord between them)
        real bulge = 0.f;
        for (integer i = r.a; i < r.e; ++i)
            bulge = std::max(bulge, 0.5f * std::hypot(p.x[(size_t)i + 1] - p.x[(size_t)i], p.y[(size_t)i + 1] - p.y[(size_t)i]));
        Box b = pointbox(p.x.data(), p.y.data(), r.a, r.e);
        b = {b.xn - bulge, b.xx + bulge, b.yn - bulge, b.yx + bulge};
        if (b.xx < pos - 1.f) {
            append(lo, p, r);
            continue;
        }
        if (b.xn > pos + 1.f) {
            append(hi, p, r);
            continue;
        }
        // (a contour of fewer than three places encloses nothing: it goes)
        if (r.e - r.a < 3) continue;
        Pts c;
        append(c, p, r);
        if (kont_poll()) return KONT_ST_CANCEL;
        if (!kont::selfloops(c.k, c.x, c.y)) {
            if (yaxis) swapaxes(c);
            return refuse(KONT_WHY_LOOPS, c, cx);
        }
        for (const Range &q : c.ranges()) {
            Pts loop, a, b2;
            append(loop, c, q);
            if (!combineinengine(loop, rect, 0, a, cx) || !combineinengine(loop, rect, 1, b2, cx))
                return kont_poll() ? (integer)KONT_ST_CANCEL : (integer)CUT_AGAIN;
            append(lo, a);
            append(hi, b2);
        }
    }
    if (yaxis) {
        swapaxes(lo);
        swapaxes(hi);
    }
    for (Pts *h : {&lo, &hi}) {
        const integer st = unitegroup(*h, depth + 1, cx, true);
        if (st != 0) return st;
    }
    if (yaxis) {
        swapaxes(lo);
        swapaxes(hi);
    }
    if (!stitch(lo, hi, pos, out)) return CUT_AGAIN;
    if (yaxis) swapaxes(out);
    return 0;
}

// The union of a part that is one group beyond the work area, or that the
// engine cannot unite whole: copies of a contour taken once; contours that
// all turn one way united in batches first; then, where it is still more
// than one run holds, the part cut in two along a line (cutlines, cutat),
// another line where the two sides do not join. The result turns as the
// part's largest contour did.
integer cutpart(Pts &p, int depth, Ctx &cx, bool fine)
{
    if (kont_poll()) return KONT_ST_CANCEL;
    const double want = largest(p);
    dropcopies(p);
    Size s = sizeofpart(p, cx.walker);
    // (the outline as a whole is cut at once where the caller asks so)
    const bool whole = !(cutting && depth == 0);
    if (whole && s.fits(fine) && uniteinengine(p, cx) == 0) return 0;
    if (whole && onesense(p)) {
        Pts b = p;
        if (bybatches(b, depth, cx)) {
            p = std::move(b);
            s = sizeofpart(p, cx.walker);
            if (s.fits(fine) && uniteinengine(p, cx) == 0) return 0;
        }
    }
    for (const auto &line : cutlines(p)) {
        Pts out;
        const integer st = cutat(p, line.first, line.second, depth, cx, out);
        if (st == CUT_AGAIN) continue;
        if (st != 0) return st;
        turnlike(out, want);
        p = std::move(out);
        return 0;
    }
    return refuse(KONT_WHY_NOLINE, p, cx);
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
    const bool unite = *ifhl == 3 && rs.size() >= 2;
    refusal = {};
    if (!fits && !unite) {
        *ista = KONT_ST_ROOM;
        return 0;
    }
    real h0[17];
    std::copy(head, head + 17, h0);
    Ctx cx{c0, s0, ds, Walker()};
    Pts p;
    // One try: the whole outline where the work area holds it, else (for
    // the union) group by group or cut; the arrays changed only on success.
    auto attempt = [&]() -> integer {
        refusal = {};
        integer failed = 0;
        if (fits && !(unite && cutting)) {
            std::copy(h0, h0 + 17, head);
            integer mode = 1, fun = 0, st = 0;
            lghl_(&mode, &fun, ifhl, k, x, y, c0, s0, ds, head, &st);
            if (st == 0 || !unite || st == KONT_ST_CANCEL) return st;
            // (the engine writes its result only on success: the input stands)
            std::copy(h0, h0 + 17, head);
            failed = st;
        }
        p.k.assign(k, k + n);
        p.x.assign(x, x + n);
        p.y.assign(y, y + n);
        // (copies of a contour, piled in one place, would make one group)
        dropcopies(p);
        integer st = cutting ? (integer)GROUPS_ONE : unitebygroups(p, 0, cx);
        if (st == GROUPS_ONE || st == GROUPS_UNEVEN) st = cutpart(p, 0, cx, false);
        // the whole outline's own status where the work area held it, else
        // the failing part's, or too many points for the work area
        if (st != 0) return failed != 0 && st != KONT_ST_CANCEL ? failed : st < 0 ? KONT_ST_ROOM : st;
        if (p.n() > *lkxy) return 17;
        std::copy(p.k.begin(), p.k.end(), k);
        std::copy(p.x.begin(), p.x.end(), x);
        std::copy(p.y.begin(), p.y.end(), y);
        head[7] = (real)p.n();
        return 0;
    };
    *ista = attempt();
    // The last try of a union that failed: the corners where several
    // contours meet at one point pulled apart where a combination fails.
    if (*ista != 0 && *ista != 17 && *ista != KONT_ST_CANCEL && unite) {
        kont::pullcorners(true);
        *ista = attempt();
        kont::pullcorners(false);
    }
    return 0;
}

const kont_refusal *kont_refused(void)
{
    return &refusal;
}

}  // extern "C"

void kont::cutfirst(bool on)
{
    cutting = on;
}
