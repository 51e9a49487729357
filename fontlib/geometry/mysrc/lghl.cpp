// Boolean operations on ZQ outlines, driver and entry points: one combination
// of the loaded operands through all stages (hldovk_, hlorg_), the two-operand
// and one-outline modes (lghl_) and two outlines in one set of arrays (hlzwei_).
#include "kont.h"
#include "zqkern.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

using namespace kont;

namespace {

// Per-point work arrays for cutting the point buffers: results may hold more
// points than the caller's outline, so the caller's arrays are not used.
real wc0[KONT_MAXPT + 2], ws0[KONT_MAXPT + 2], wds[KONT_MAXPT + 2];

integer loada(integer ib)
{
    integer ista;
    hlcdvk_(&ib, &kont_.zqtota, kont_.hha, kont_.kekea, kont_.xxa, kont_.yya, kont_.cca,
            kont_.ssa, kont_.gga, wc0, ws0, wds, &ista);
    return ista;
}

integer combinea(integer istpr)
{
    if (kont_poll()) return KONT_ST_CANCEL;
    integer z = 0, zqmax = KONT_MAXPT, ista;
    real ov = 0.f, vt = 0.f;
    integer iv = 0;
    hldovk_(&z, &istpr, &ov, &zqmax, &kont_.zqtota, kont_.hha, kont_.kekea, kont_.xxa, kont_.yya,
            &iv, &vt, &ista);
    return ista;
}

bool copyin(shortint *k, real *x, real *y, real *head)
{
    integer n = (integer)head[7];
    if (n < 0) n = 0;
    if (n > KONT_MAXPT) return false;
    std::memcpy(kont_.kekea, k, sizeof(shortint) * n);
    std::memcpy(kont_.xxa, x, sizeof(real) * n);
    std::memcpy(kont_.yya, y, sizeof(real) * n);
    integer zq;
    hhhead_(head, &zq, kont_.hha);
    kont_.zqtota = n;
    return true;
}

void copyout(shortint *k, real *x, real *y, real *head)
{
    integer n = kont_.zqtota;
    std::memcpy(k, kont_.kekea, sizeof(shortint) * n);
    std::memcpy(x, kont_.xxa, sizeof(real) * n);
    std::memcpy(y, kont_.yya, sizeof(real) * n);
    head[7] = (real)n;
}

// Orientation the result's outermost contours take: that of the first
// outermost contour of operand 1 (else of operand 2), counter-clockwise when
// there is none.
integer outersense()
{
    for (integer b = 1; b <= 2; ++b)
        for (integer c = cofirst(b); c <= colast(b); ++c)
            if (IENCOI(c) == 0 && DRACOI(c) != 0.f) return DRACOI(c) > 0.f ? 1 : -1;
    return 1;
}

// Gives every written result contour the orientation of its nesting depth:
// outermost contours the operands' outer sense, holes the opposite, and so
// on.  A contour taken over whole keeps its own direction otherwise, so a
// contour of the other operand that becomes a hole (a difference) would fill
// under the nonzero rule.
void orientres(integer zqtot, shortint *ke, real *x, real *y)
{
    integer sense = outersense();
    integer l = 0;
    for (integer i = 1; i <= zqtot; ++i) {
        if (ke[i - 1] != 12) continue;
        integer e = i;
        while (e < zqtot && ke[e] != 12) ++e;
        ++l;
        if (l > kont_.noc) return;
        double a = 0.;
        for (integer j = i; j < e; ++j)
            a += (double)x[j - 1] * y[j] - (double)x[j] * y[j - 1];
        integer want = NDPCOR(NRGW(l)) % 2 == 0 ? sense : -sense;
        if (a != 0. && (a > 0. ? 1 : -1) != want && e - i > 2) {
            // the start keeps its place and its closing point; the points
            // between run backwards with their labels
            for (integer f = i, t = e - 2; f < t; ++f, --t) {
                std::swap(ke[f], ke[t]);
                std::swap(x[f], x[t]);
                std::swap(y[f], y[t]);
            }
        }
        i = e;
    }
}

// The one-outline union as the nonzero fill of the outline.  Each contour
// is held by the smallest contour of the other sense of rotation around it
// (csunvk_); a contour held by none starts a tree of its own.  The fill of
// a tree is its head less the fills of the trees it holds, and the outline's
// fill is the union of its trees: a counter belongs to the contour around
// it wherever it is stored, and counters that touch their outer contour or
// islands with counters of their own keep their places.  A tree whose
// contours do not meet is taken as it is; else its head and the union of
// what it holds are combined.  Trees whose boxes do not meet share one
// operand (a pass).
struct Part {
    std::vector<shortint> k;
    std::vector<real> x, y;
    real xn = 0.f, xx = 0.f, yn = 0.f, yx = 0.f;
    void add(const Part &p)
    {
        k.insert(k.end(), p.k.begin(), p.k.end());
        x.insert(x.end(), p.x.begin(), p.x.end());
        y.insert(y.end(), p.y.begin(), p.y.end());
    }
};

// A point of a contour with its label.
struct LP {
    shortint k;
    real x, y;
};

bool iscorner(shortint l)
{
    return l == 12 || l == 13;
}

// The straight pieces a0-a1 and b0-b1 cross inside both; t is the place
// along a0-a1.
bool piecescross(const LP &a0, const LP &a1, const LP &b0, const LP &b1, double &t)
{
    const double dx = (double)a1.x - a0.x, dy = (double)a1.y - a0.y;
    const double ex = (double)b1.x - b0.x, ey = (double)b1.y - b0.y;
    const double den = dx * ey - dy * ex;
    if (den == 0.) return false;
    const double fx = (double)b0.x - a0.x, fy = (double)b0.y - a0.y;
    t = (fx * ey - fy * ex) / den;
    const double u = (fx * dy - fy * dx) / den;
    return t > 1e-6 && t < 1. - 1e-6 && u > 1e-6 && u < 1. - 1e-6;
}

// The first pair of straight pieces (both ends of each a corner) a < b of
// a closed contour of cn points at(0) .. at(cn - 1), without its closing
// copy, that cross inside both, and t, the place of the crossing along
// piece a: by a, then by b; false when no pair does. Neighbouring pieces
// are no pair.
template <class At>
bool firstcrossing(const At &at, integer cn, integer &fa, integer &fb, double &t)
{
    static integer line[KONT_MAXPT];
    integer nl = 0;
    for (integer a = 0; a < cn; ++a)
        if (iscorner(at(a).k) && iscorner(at((a + 1) % cn).k)) line[nl++] = a;
    for (integer p = 0; p < nl; ++p) {
        const integer a = line[p];
        const LP a0 = at(a), a1 = at((a + 1) % cn);
        for (integer q = p + 1; q < nl; ++q) {
            const integer b = line[q];
            if (b < a + 2 || (a == 0 && b == cn - 1)) continue;
            if (piecescross(a0, a1, at(b), at((b + 1) % cn), t)) {
                fa = a;
                fb = b;
                return true;
            }
        }
    }
    return false;
}

// Whether splitselfcrossings would split a contour of buffer A: the same
// contours and crossings, over the buffer itself, without the copies that
// a split needs (most outlines have none).
bool anystraightcrossing()
{
    const integer m = kont_.zqtota;
    const shortint *k = kont_.kekea;
    for (integer i = 0; i < m; ++i) {
        if (k[i] != 12) continue;
        integer e = i + 1;
        while (e < m && k[e] != 12) ++e;
        const integer f = i;
        i = e - 1;
        // closed (a closing copy of the start) and without that copy
        if (e - f < 4 || kont_.xxa[e - 1] != kont_.xxa[f] || kont_.yya[e - 1] != kont_.yya[f])
            continue;
        auto at = [&](integer j) { return LP{k[f + j], kont_.xxa[f + j], kont_.yya[f + j]}; };
        integer a, b;
        double t;
        if (firstcrossing(at, e - 1 - f, a, b, t)) return true;
    }
    return false;
}

// Contours of buffer A that cross themselves between two straight pieces
// (both ends of each a corner) split there into loops that do not, each
// keeping its sense of rotation, so that the nesting plan sees simple
// contours (the loop of a counter that turns the other way fills).  False
// when the buffer would overflow.
bool splitselfcrossings()
{
    if (!anystraightcrossing()) return true;
    const integer m = kont_.zqtota;
    Part in;
    in.k.assign(kont_.kekea, kont_.kekea + m);
    in.x.assign(kont_.xxa, kont_.xxa + m);
    in.y.assign(kont_.yya, kont_.yya + m);
    std::vector<std::vector<LP>> done, work;
    std::vector<LP> closing;  // the closing copy of each work contour
    bool changed = false;
    for (integer i = 0; i < m; ++i) {
        if (in.k[i] != 12) continue;
        integer e = i + 1;
        while (e < m && in.k[e] != 12) ++e;
        std::vector<LP> c;
        for (integer j = i; j < e; ++j) c.push_back({in.k[j], in.x[j], in.y[j]});
        i = e - 1;
        // without its closing copy
        if (c.size() >= 4 && c.back().x == c.front().x && c.back().y == c.front().y) {
            closing.push_back(c.back());
            c.pop_back();
            work.push_back(c);
        } else {
            done.push_back(c);
            done.back().push_back({-1, 0.f, 0.f});
        }
    }
    while (!work.empty()) {
        std::vector<LP> c = work.back();
        const LP close = closing.back();
        work.pop_back();
        closing.pop_back();
        const integer cn = (integer)c.size();
        integer a, b;
        double t;
        const bool split = firstcrossing([&](integer j) { return c[(size_t)j]; }, cn, a, b, t);
        if (split) {
            const LP &a0 = c[(size_t)a], &a1 = c[(size_t)((a + 1) % cn)];
            const double dx = (double)a1.x - a0.x, dy = (double)a1.y - a0.y;
            const LP xp{13, (real)(a0.x + t * dx), (real)(a0.y + t * dy)};
            std::vector<LP> l1{xp}, l2{xp};
            for (integer i = a + 1; i <= b; ++i) l1.push_back(c[(size_t)i]);
            for (integer i = b + 1; i < cn; ++i) l2.push_back(c[(size_t)i]);
            for (integer i = 0; i <= a; ++i) l2.push_back(c[(size_t)i]);
            for (auto *l : {&l1, &l2}) {
                for (LP &q : *l)
                    if (q.k == 12) q.k = 13;
                (*l)[0].k = 12;
                if (l->size() >= 3) {
                    work.push_back(*l);
                    closing.push_back({13, xp.x, xp.y});
                }
            }
            changed = true;
        }
        if (!split) {
            c.push_back(close);
            done.push_back(c);
        }
    }
    if (!changed) return true;
    integer n = 0;
    for (auto &c : done)
        for (const LP &q : c) {
            if (q.k == -1) continue;
            if (n >= KONT_MAXPT) return false;
            kont_.kekea[n] = q.k;
            kont_.xxa[n] = q.x;
            kont_.yya[n] = q.y;
            ++n;
        }
    kont_.zqtota = n;
    return true;
}

// Where segments a < b of contour c meet: the crossing of the two when
// they cross there, else the end of one of them that lies within the
// tolerance of the other (a contour touching itself at a corner), else
// the place where a comes within the tolerance of b.
bool meetpoint(integer c, integer a, integer b, real &x, real &y)
{
    integer np, kpk[6], kpu[12], kpi[6], igr;
    real xp[12], yp[12], db[12];
    intersect(a, c, b, c, &np, xp, yp, db, kpk, kpu, kpi, &igr);
    if (np <= 0) return false;
    const integer ca = igr == 1 ? 0 : 6, cb = 6 - ca;
    for (integer k = 0; k < np; ++k)
        if ((kpk[k] == 1 || kpk[k] == 5) && kpu[ca + k] == 0 && kpu[cb + k] == 0) {
            x = xp[ca + k];
            y = yp[ca + k];
            return true;
        }
    for (integer k = 0; k < np; ++k)
        for (integer col : {ca, cb}) {
            const integer u = kpu[col + k];
            if ((u >= 11 && u <= 14) || (u >= 21 && u <= 24)) {
                x = xp[col + k];
                y = yp[col + k];
                return true;
            }
        }
    x = xp[ca];
    y = yp[ca];
    return true;
}

// Contours of the outline cut by cutone (buffer A, its contours listed in
// kpa, kpe) that meet themselves split where they first do into two loops,
// each starting and closing at that place with a corner: together the
// loops run along the same pieces in the same directions as the contour,
// so the winding number of every point and with it the nonzero fill stay
// as they were, while the nesting plan and the combinations see contours
// that meet themselves no more (a round splits each contour once; the
// caller cuts again and repeats).  A loop of fewer than three points is
// left out.  1 when a contour was split, 0 when none meets itself, -1 when
// the buffer would overflow.
integer splitselfmeetings()
{
    const integer n = LCOB(1);
    // the segment boxes selfmeet reads (cutone leaves none for one contour)
    if (!keptboxes(n)) {
        for (integer c = 1; c <= n; ++c) boxcontour(c);
        keepboxes(n);
    }
    // the contours that meet themselves, with the pair of segments
    std::vector<std::array<integer, 3>> meets;
    for (integer c = 1; c <= n; ++c) {
        integer a, b;
        if (selfmeet(c, a, b)) meets.push_back({c, a, b});
    }
    if (meets.empty()) {
        markselfclean();
        return 0;
    }
    std::vector<LP> out;
    out.reserve((size_t)kont_.zqtota + 64);
    bool changed = false;
    std::vector<integer> segpt;
    std::vector<LP> loop;
    size_t next = 0;
    for (integer c = 1; c <= n; ++c) {
        const integer pa = kont_.kpa[c - 1], pe = kont_.kpe[c - 1];
        auto pt = [&](integer i) { return LP{kont_.kekea[pa - 1 + i], kont_.xxa[pa - 1 + i], kont_.yya[pa - 1 + i]}; };
        auto whole = [&]() {
            for (integer i = 0; i <= pe - pa; ++i) out.push_back(pt(i));
        };
        if (next >= meets.size() || meets[next][0] != c) {
            whole();
            continue;
        }
        const integer a = meets[next][1], b = meets[next][2];
        ++next;
        real x, y;
        if (!meetpoint(c, a, b, x, y)) {
            whole();
            continue;
        }
        // the point of the contour where the interval of each segment begins
        const integer m = pe - pa;  // points without the closing copy
        const integer f = firstseg(c);
        segpt.assign((size_t)(LPCOI(c) - f + 1), 0);
        integer p = 0;
        for (integer j = f; j <= LPCOI(c); ++j) {
            if (j > f && KZQ(j) != 0) ++p;
            segpt[(size_t)(j - f)] = p;
        }
        if (p != m - 1) {
            whole();
            continue;
        }
        // The place on a segment: its interval's first or last point when
        // the meeting lies there (within the points' own resolution), else
        // a new point inside the interval (position + 0.5).
        auto place = [&](integer j, integer &vertex) {
            const integer s0 = segpt[(size_t)(j - f)], s1 = (s0 + 1) % m;
            for (integer v : {s0, s1}) {
                const LP q = pt(v);
                const real dx = q.x - x, dy = q.y - y;
                if (dx * dx + dy * dy < 0.25f) {
                    vertex = v;
                    return 2 * v;
                }
            }
            return 2 * s0 + 1;
        };
        integer va = -1, vb = -1;
        integer qa = place(a, va), qb = place(b, vb);
        if (qa == qb) {
            whole();
            continue;
        }
        if (va >= 0 || vb >= 0) {
            const LP q = pt(va >= 0 ? va : vb);
            x = q.x;
            y = q.y;
        }
        const integer lo = std::min(qa, qb), hi = std::max(qa, qb);
        const shortint start = pt(m).k;  // the kind of the contour's start
        auto emit = [&](integer from, integer to) {  // vertex places in (from, to), cyclic
            loop.clear();
            loop.push_back({12, x, y});
            for (integer q = from + 1; q != to; q = (q + 1) % (2 * m)) {
                if (q % 2 != 0) continue;
                LP v = pt(q / 2);
                if (q == 0) v.k = start;
                loop.push_back(v);
            }
            if (loop.size() < 3) return;
            out.insert(out.end(), loop.begin(), loop.end());
            out.push_back({13, x, y});
        };
        emit(lo, hi);
        emit(hi, lo);
        changed = true;
    }
    if (!changed) return 0;
    if ((integer)out.size() > KONT_MAXPT) return -1;
    for (size_t i = 0; i < out.size(); ++i) {
        kont_.kekea[i] = out[i].k;
        kont_.xxa[i] = out[i].x;
        kont_.yya[i] = out[i].y;
    }
    kont_.zqtota = (integer)out.size();
    return 1;
}

// Contours of buffer A that repeat another point for point taken once
// (kont::dropcopies): the intersections of two contours that lie on each
// other would only be contacts all along them.
void dropduplicates()
{
    kont_.zqtota = kont::dropcopies(kont_.zqtota, kont_.kekea, kont_.xxa, kont_.yya);
}

}  // namespace

namespace kont {

integer dropcopies(integer m, shortint *k, real *x, real *y)
{
    struct C {
        integer f, n;  // first point, points without the closing copy
        real xn, yn;
    };
    std::vector<C> cs;
    for (integer i = 0; i < m; ++i) {
        if (k[i] != 12) continue;
        integer e = i + 1;
        while (e < m && k[e] != 12) ++e;
        C c{i, e - 1 - i, x[i], y[i]};
        for (integer j = i; j < e; ++j) {
            c.xn = std::min(c.xn, x[j]);
            c.yn = std::min(c.yn, y[j]);
        }
        if (c.n >= 3 && x[e - 1] == x[i] && y[e - 1] == y[i]) cs.push_back(c);
        i = e - 1;
    }
    std::vector<integer> order(cs.size());
    for (size_t i = 0; i < cs.size(); ++i) order[i] = (integer)i;
    auto key = [&](integer a) { return std::make_tuple(cs[a].n, cs[a].xn, cs[a].yn); };
    std::sort(order.begin(), order.end(), [&](integer a, integer b) { return key(a) < key(b); });
    bool any = false;
    for (size_t i = 0; i + 1 < order.size() && !any; ++i) any = key(order[i]) == key(order[i + 1]);
    if (!any) return m;
    // label of point j of a contour, its start by the kind its closing copy gives
    auto lab = [&](const C &c, integer j) { return j == 0 ? k[c.f + c.n] : k[c.f + j]; };
    // 1 when b runs along a in a's direction, -1 against it, 0 when not a copy
    auto same = [&](const C &a, const C &b) -> integer {
        for (integer s = 0; s < b.n; ++s) {
            if (x[b.f + s] != x[a.f] || y[b.f + s] != y[a.f]) continue;
            for (integer dir : {1, -1}) {
                bool eq = true;
                for (integer j = 0; j < a.n && eq; ++j) {
                    const integer q = ((s + dir * j) % b.n + b.n) % b.n;
                    eq = x[b.f + q] == x[a.f + j] && y[b.f + q] == y[a.f + j] && lab(b, q) == lab(a, j);
                }
                if (eq) return dir;
            }
        }
        return 0;
    };
    std::vector<char> drop(cs.size(), 0);
    for (size_t i = 0; i < order.size(); ++i) {
        const integer a = order[i];
        if (drop[(size_t)a]) continue;
        integer net = 1;
        std::vector<integer> copies;
        for (size_t j = i + 1; j < order.size() && key(order[j]) == key(a); ++j) {
            const integer b = order[j];
            if (drop[(size_t)b]) continue;
            const integer d = same(cs[(size_t)a], cs[(size_t)b]);
            if (d == 0) continue;
            net += d;
            copies.push_back(b);
        }
        if (copies.empty()) continue;
        // keep the first copy that runs the way most of them do
        copies.insert(copies.begin(), a);
        std::sort(copies.begin(), copies.end());
        integer keep = -1;
        for (integer b : copies) {
            const integer d = b == a ? 1 : same(cs[(size_t)a], cs[(size_t)b]);
            if (net != 0 && keep < 0 && (d > 0) == (net > 0)) keep = b;
        }
        for (integer b : copies)
            if (b != keep) drop[(size_t)b] = 1;
    }
    integer n = 0, next = 0;
    for (size_t c = 0; c < cs.size(); ++c) {
        // the points before this contour (not listed: open or too short) stay
        for (; next < cs[c].f; ++next, ++n) {
            k[n] = k[next];
            x[n] = x[next];
            y[n] = y[next];
        }
        const integer end = cs[c].f + cs[c].n + 1;
        for (; next < end; ++next)
            if (!drop[c]) {
                k[n] = k[next];
                x[n] = x[next];
                y[n] = y[next];
                ++n;
            }
    }
    for (; next < m; ++next, ++n) {
        k[n] = k[next];
        x[n] = x[next];
        y[n] = y[next];
    }
    return n;
}

}  // namespace kont

namespace {

// Closed contours of buffer A whose places all lie on one straight line
// (within a hundredth of a unit) taken out: whatever their labels, they run
// out and back along the line and hold no area (a cusp's tip, split off as
// a loop of its own), and the engine's side tests cannot order another
// contour's crossings along them. False when there was none.
bool dropflat()
{
    const integer m = kont_.zqtota;
    const shortint *k = kont_.kekea;
    const real *x = kont_.xxa, *y = kont_.yya;
    std::vector<char> flat;
    std::vector<std::pair<integer, integer>> cs;
    bool any = false;
    for (integer i = 0; i < m; ++i) {
        if (k[i] != 12) continue;
        integer e = i + 1;
        while (e < m && k[e] != 12) ++e;
        bool f = e - i >= 3 && x[e - 1] == x[i] && y[e - 1] == y[i];
        // the line from the contour's start to its place farthest from it
        integer far = i;
        double best = -1.;
        for (integer j = i; f && j < e; ++j) {
            const double d = std::hypot((double)x[j] - x[i], (double)y[j] - y[i]);
            if (d > best) best = d, far = j;
        }
        const double dx = (double)x[far] - x[i], dy = (double)y[far] - y[i], l = std::hypot(dx, dy);
        for (integer j = i; f && j < e; ++j)
            f = l > 0. && std::fabs(((double)x[j] - x[i]) * dy - ((double)y[j] - y[i]) * dx) <= 0.01 * l;
        cs.push_back({i, e});
        flat.push_back(f);
        any = any || f;
        i = e - 1;
    }
    if (!any) return false;
    integer n = 0, next = 0;
    for (size_t c = 0; c < cs.size(); ++c) {
        // (the points before this contour, without a start, stay)
        for (; next < cs[c].first; ++next, ++n) {
            kont_.kekea[n] = k[next];
            kont_.xxa[n] = x[next];
            kont_.yya[n] = y[next];
        }
        for (; next < cs[c].second; ++next)
            if (!flat[c]) {
                kont_.kekea[n] = k[next];
                kont_.xxa[n] = x[next];
                kont_.yya[n] = y[next];
                ++n;
            }
    }
    for (; next < m; ++next, ++n) {
        kont_.kekea[n] = k[next];
        kont_.xxa[n] = x[next];
        kont_.yya[n] = y[next];
    }
    kont_.zqtota = n;
    return true;
}

// Buffer A copied into buffer B and cut (cutone), its contours that meet
// themselves split into loops round after round until none does (a round
// splits each contour once, and the loops are cut again). False when a
// step fails or the buffer would overflow.
bool selfsplit()
{
    integer ist;
    ucabvk_(&ist);
    if (ist == 0) cutone(&ist);
    for (integer round = 0; ist == 0 && round < 64; ++round) {
        const integer sp = splitselfmeetings();
        if (sp < 0) return false;
        if (sp == 0) break;
        // loops split off a contour that runs along one piece again and
        // again are copies of each other, and loops that run out and back
        // along one line hold nothing
        dropduplicates();
        dropflat();
        ucabvk_(&ist);
        if (ist == 0) cutone(&ist);
    }
    return ist == 0;
}

// Each closed contour of a part (its places without the closing copy, point
// 0 labelled by that copy) put through edit, which tells whether it changed
// the places; a changed contour of fewer than three places goes, the others
// are kept as they were.  False when no contour changed.
template <class Edit>
bool editcontours(Part &p, Edit edit)
{
    bool any = false;
    Part out;
    const size_t m = p.k.size();
    for (size_t i = 0; i < m;) {
        size_t e = i + 1;
        while (e < m && p.k[e] != 12) ++e;
        std::vector<LP> c;
        const bool closed = p.k[i] == 12 && e - i >= 4 && p.x[e - 1] == p.x[i] && p.y[e - 1] == p.y[i];
        if (closed)
            for (size_t j = i; j + 1 < e; ++j) c.push_back({j == i ? p.k[e - 1] : p.k[j], p.x[j], p.y[j]});
        if (!closed || !edit(c)) {
            out.k.insert(out.k.end(), p.k.begin() + (long)i, p.k.begin() + (long)e);
            out.x.insert(out.x.end(), p.x.begin() + (long)i, p.x.begin() + (long)e);
            out.y.insert(out.y.end(), p.y.begin() + (long)i, p.y.begin() + (long)e);
            i = e;
            continue;
        }
        any = true;
        i = e;
        if (c.size() < 3) continue;
        for (size_t j = 0; j <= c.size(); ++j) {
            const LP &q = c[j % c.size()];
            out.k.push_back(j == 0 ? 12 : j == c.size() ? c[0].k : q.k);
            out.x.push_back(q.x);
            out.y.push_back(q.y);
        }
    }
    if (!any) return false;
    p.k.swap(out.k);
    p.x.swap(out.x);
    p.y.swap(out.y);
    return true;
}

// Spikes of a part's contours taken out: a corner whose two neighbours are
// corners at one place, where the contour runs straight out and back along
// one piece, with the neighbour after it (the repeated place).  The pair of
// pieces on each other holds no area, so the fill stays as it was; but where
// the other operand runs along the same steps of a unit, its crossings with
// the two pieces on each other and with its own steps lie at the same places
// and the entries into the other operand come three deep before an exit.
// A contour of spikes alone goes.  False when the part has no spike.
bool dropspikes(Part &p)
{
    return editcontours(p, [](std::vector<LP> &c) {
        bool dropped = false;
        for (bool cut = true; cut && c.size() >= 4;) {
            cut = false;
            const size_t n = c.size();
            for (size_t j = 0; j < n; ++j) {
                const LP &a = c[(j + n - 1) % n], &t = c[j], &b = c[(j + 1) % n];
                if (!iscorner(a.k) || !iscorner(t.k) || !iscorner(b.k) || a.x != b.x || a.y != b.y ||
                    (t.x == a.x && t.y == a.y))
                    continue;
                const size_t q = (j + 1) % n;
                c.erase(c.begin() + (long)std::max(j, q));
                c.erase(c.begin() + (long)std::min(j, q));
                cut = dropped = true;
                break;
            }
        }
        return dropped;
    });
}

// Twice the signed area of a closed polygon of places.
double ringarea(const std::vector<LP> &c)
{
    double a2 = 0.;
    for (size_t j = 0; j < c.size(); ++j) {
        const LP &q0 = c[j], &q1 = c[(j + 1) % c.size()];
        a2 += (double)q0.x * q1.y - (double)q1.x * q0.y;
    }
    return a2;
}

// Steps back and sub-unit loops of a part's contours taken out (between corners),
// as whole units leave them at the tip of a sliver: a corner where the
// contour turns back along the line it came (a spike, or a step back of a
// unit over its own edge) goes, which holds no area; two pieces a few corners apart that cross
// with less than a unit squared between them (the contour steps under its
// own edge and crosses it again) are joined at their crossing, the loop
// going.  The fill changes by less than a unit squared per loop, below what
// the whole-unit writer keeps; the engine's side tests cannot order the
// crossings and contacts of another operand along such places.  A contour
// left with no area goes.  False when nothing was taken out.
bool dropsteps(Part &p)
{
    return editcontours(p, [](std::vector<LP> &c) {
        bool dropped = false;
        for (bool cut = true; cut && c.size() >= 3;) {
            cut = false;
            const size_t n = c.size();
            for (size_t j = 0; j < n && !cut; ++j) {
                const LP &a = c[(j + n - 1) % n], &t = c[j], &b = c[(j + 1) % n];
                if (!iscorner(a.k) || !iscorner(t.k) || !iscorner(b.k)) continue;
                const double ux = (double)t.x - a.x, uy = (double)t.y - a.y;
                const double vx = (double)b.x - t.x, vy = (double)b.y - t.y;
                if ((ux == 0. && uy == 0.) || ux * vy - uy * vx != 0. || ux * vx + uy * vy >= 0.) continue;
                c.erase(c.begin() + (long)j);
                cut = true;
            }
            // (straight pieces a and b, the loop between them of a few
            // corners: whole-unit rounding leaves loops of two or three)
            for (size_t a = 0; a + 1 < n && !cut; ++a) {
                if (!iscorner(c[a].k) || !iscorner(c[a + 1].k)) continue;
                for (size_t b = a + 2; b < n && b <= a + 8 && !cut; ++b) {
                    if (!iscorner(c[b - 1].k)) break;
                    if (a == 0 && b == n - 1) continue;
                    if (!iscorner(c[b].k) || !iscorner(c[(b + 1) % n].k)) continue;
                    double t;
                    const LP &a0 = c[a], &a1 = c[a + 1];
                    if (!piecescross(a0, a1, c[b], c[(b + 1) % n], t)) continue;
                    const LP xp{13, (real)(a0.x + t * ((double)a1.x - a0.x)),
                                (real)(a0.y + t * ((double)a1.y - a0.y))};
                    std::vector<LP> loop{xp};
                    loop.insert(loop.end(), c.begin() + (long)(a + 1), c.begin() + (long)(b + 1));
                    if (std::fabs(ringarea(loop)) >= 2.) continue;
                    c.erase(c.begin() + (long)(a + 1), c.begin() + (long)(b + 1));
                    c.insert(c.begin() + (long)(a + 1), xp);
                    cut = true;
                }
            }
            dropped = dropped || cut;
        }
        bool lines = true;
        for (const LP &q : c) lines = lines && iscorner(q.k);
        if (dropped && lines && ringarea(c) == 0.) c.clear();  // (no area)
        return dropped;
    });
}

// Whether a combination that fails both ways round may pull apart the
// corners where contours meet at a point (kont::pullcorners).
bool pulling = false;

// Corners where contours of the two parts meet at one place (the loops a
// contour crossing itself split into, and what the union made of them,
// meet at its crossings), each pulled a unit into its own contour (along
// the mean of the inward normals of its two pieces, by the contour's sense
// of rotation), so that no two contours share a point: several contours
// through one point are more than the engine's side tests can order. The
// fill changes by the slivers at those corners, some units squared each.
// False when no two contours meet at a point.
bool pullapart(Part &a, Part &b)
{
    struct At {
        Part *p;
        size_t f, e, i;  // contour f..e (its closing copy at e), point i
        double area;     // twice the contour's signed area
    };
    std::vector<At> all;
    for (Part *p : {&a, &b}) {
        const size_t m = p->k.size();
        for (size_t i = 0; i < m;) {
            size_t e = i + 1;
            while (e < m && p->k[e] != 12) ++e;
            // (a closed contour of three places or more, without its closing copy)
            if (e - i >= 4 && p->x[e - 1] == p->x[i] && p->y[e - 1] == p->y[i]) {
                double area = 0.;
                for (size_t j = i; j + 1 < e; ++j) area += (double)p->x[j] * p->y[j + 1] - (double)p->x[j + 1] * p->y[j];
                for (size_t j = i; j + 1 < e; ++j) all.push_back({p, i, e - 1, j, area});
            }
            i = e;
        }
    }
    std::sort(all.begin(), all.end(), [](const At &l, const At &r) {
        return std::make_pair(l.p->x[l.i], l.p->y[l.i]) < std::make_pair(r.p->x[r.i], r.p->y[r.i]);
    });
    std::vector<std::pair<At, std::pair<double, double>>> moves;
    for (size_t s = 0; s < all.size();) {
        size_t t = s + 1;
        auto same = [&](const At &l, const At &r) { return l.p->x[l.i] == r.p->x[r.i] && l.p->y[l.i] == r.p->y[r.i]; };
        while (t < all.size() && same(all[s], all[t])) ++t;
        // the places next to the point along each contour through it: a
        // corner whose piece leaves the point the way another piece there
        // does (tiles sharing an edge) stays, which pulling would leave a
        // sliver beside
        std::vector<std::pair<double, double>> ways;  // unit directions from the point
        auto nextto = [&](const At &q, int d) {
            const Part &p = *q.p;
            const size_t n = q.e - q.f, i0 = q.i - q.f;
            size_t j = q.f + (i0 + (d > 0 ? 1 : n - 1)) % n;
            for (size_t c = 1; c < n && p.x[j] == p.x[q.i] && p.y[j] == p.y[q.i]; ++c)
                j = q.f + (i0 + (d > 0 ? 1 + c : n - 1 - c)) % n;
            return std::make_pair(p.x[j], p.y[j]);
        };
        auto way = [&](const At &q, int d) {
            const std::pair<real, real> v = nextto(q, d);
            const double dx = (double)v.first - q.p->x[q.i], dy = (double)v.second - q.p->y[q.i], l = std::hypot(dx, dy);
            return l > 0. ? std::make_pair(dx / l, dy / l) : std::make_pair(0., 0.);
        };
        for (size_t u = s; t - s >= 2 && u < t; ++u)
            for (int d : {-1, 1}) ways.push_back(way(all[u], d));
        auto shared = [&](size_t u, int d) {
            const std::pair<double, double> w = way(all[u], d);
            integer along = 0;
            for (const auto &v : ways)
                along += std::fabs(w.first * v.second - w.second * v.first) < 1e-6 && w.first * v.first + w.second * v.second > 0.;
            return along > 1;
        };
        for (size_t u = s; t - s >= 2 && u < t; ++u) {
            if (shared(u, -1) || shared(u, 1)) continue;
            const At &q = all[u];
            const Part &p = *q.p;
            const double area = q.area;
            // the nearest places before and after at other points
            const std::pair<real, real> pv = nextto(q, -1), nx = nextto(q, 1);
            const double ux = (double)p.x[q.i] - pv.first, uy = (double)p.y[q.i] - pv.second;
            const double vx = (double)nx.first - p.x[q.i], vy = (double)nx.second - p.y[q.i];
            const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
            if (!(lu > 0. && lv > 0.) || area == 0.) continue;
            // inward: on the left of a counter-clockwise contour
            const double side = area > 0. ? 1. : -1.;
            double nxv = side * (-uy / lu - vy / lv), nyv = side * (ux / lu + vx / lv);
            const double ln = std::hypot(nxv, nyv);
            if (!(ln > 1e-9)) continue;
            moves.push_back({q, {nxv / ln, nyv / ln}});
        }
        s = t;
    }
    for (const auto &m : moves) {
        Part &p = *m.first.p;
        const size_t i = m.first.i;
        p.x[i] = (real)((double)p.x[i] + m.second.first);
        p.y[i] = (real)((double)p.y[i] + m.second.second);
        if (i == m.first.f) {
            p.x[m.first.e] = p.x[i];
            p.y[m.first.e] = p.y[i];
        }
    }
    return !moves.empty();
}

// Whether place (px, py) lies inside the contours of p (their points as
// chords, by the nonzero rule) or within a unit of them.
bool covered(const Part &p, double px, double py)
{
    const size_t m = p.k.size();
    integer wind = 0;
    for (size_t i = 0; i < m; ++i) {
        size_t e = i + 1;
        while (e < m && p.k[e] != 12) ++e;
        for (size_t j = i; j + 1 < e; ++j) {
            const double x0 = p.x[j], y0 = p.y[j], x1 = p.x[j + 1], y1 = p.y[j + 1];
            const double dx = x1 - x0, dy = y1 - y0, l2 = dx * dx + dy * dy;
            double t = l2 > 0. ? ((px - x0) * dx + (py - y0) * dy) / l2 : 0.;
            t = std::min(1., std::max(0., t));
            const double ex = x0 + t * dx - px, ey = y0 + t * dy - py;
            if (ex * ex + ey * ey <= 1.) return true;
            const double c = dx * (py - y0) - dy * (px - x0);
            if (y0 <= py && y1 > py && c > 0.) ++wind;
            if (y0 > py && y1 <= py && c < 0.) --wind;
        }
        i = e - 1;
    }
    return wind != 0;
}

// The area of a part's contours (their points as chords).
double chordarea(const Part &p)
{
    double s = 0.;
    const size_t m = p.k.size();
    for (size_t i = 0; i < m; ++i) {
        size_t e = i + 1;
        while (e < m && p.k[e] != 12) ++e;
        for (size_t j = i; j + 1 < e; ++j) s += (double)p.x[j] * p.y[j + 1] - (double)p.x[j + 1] * p.y[j];
        i = e - 1;
    }
    return std::fabs(s) / 2.;
}

// Whether r could be a op b (3 union, 0 intersection, 1 a less b, 2 b
// less a), for a result of a second try: its area within what the
// operands' allow, and for a union every corner of both covered by it,
// else every corner of it covered by the operand it is cut from (and by
// both for an intersection).
bool plausible(const Part &a, const Part &b, integer op, const Part &r)
{
    const double fa = chordarea(a), fb = chordarea(b), fr = chordarea(r), tol = 2e-3 * (fa + fb) + 100.;
    auto corners = [](const Part &p, const Part &in) {
        for (size_t i = 0; i < p.k.size(); ++i)
            if (iscorner(p.k[i]) && !covered(in, p.x[i], p.y[i])) return false;
        return true;
    };
    if (op == 3)
        return fr >= std::max(fa, fb) - tol && fr <= fa + fb + tol && corners(a, r) && corners(b, r);
    if (op == 0) return fr <= std::min(fa, fb) + tol && corners(r, a) && corners(r, b);
    const Part &from = op == 2 ? b : a, &cut = op == 2 ? a : b;
    return fr <= chordarea(from) + tol && fr >= chordarea(from) - chordarea(cut) - tol && corners(r, from);
}

// Twice the signed area of the largest contour of the points (their
// closing copies included), 0 without contours.
double largest(const shortint *k, const real *x, const real *y, integer m)
{
    double big = 0.;
    for (integer i = 0; i < m; ++i) {
        if (k[i] != 12) continue;
        integer e = i + 1;
        while (e < m && k[e] != 12) ++e;
        double a = 0.;
        for (integer j = i; j + 1 < e; ++j) a += (double)x[j] * y[j + 1] - (double)x[j + 1] * y[j];
        if (std::fabs(a) > std::fabs(big)) big = a;
        i = e - 1;
    }
    return big;
}

// Twice the signed area of all contours of the points (their closing
// copies included).
double areasum(const shortint *k, const real *x, const real *y, integer m)
{
    double sum = 0.;
    for (integer i = 0; i < m; ++i) {
        if (k[i] != 12) continue;
        integer e = i + 1;
        while (e < m && k[e] != 12) ++e;
        for (integer j = i; j + 1 < e; ++j) sum += (double)x[j] * y[j + 1] - (double)x[j + 1] * y[j];
        i = e - 1;
    }
    return sum;
}

// The union result turned round as a whole when its largest contour turns
// against want, the largest contour of the outline, so that outer contours
// and counters keep the sense they had.
void turnlike(Part &p, double want)
{
    const integer m = (integer)p.k.size();
    if (want == 0. || largest(p.k.data(), p.x.data(), p.y.data(), m) * want >= 0.) return;
    for (integer i = 0; i < m; ++i) {
        if (p.k[i] != 12) continue;
        integer e = i + 1;
        while (e < m && p.k[e] != 12) ++e;
        integer a = i + 1, l = e;
        umdre_(&a, &l, p.k.data(), p.x.data(), p.y.data());
        i = e - 1;
    }
}

// The area where the nonzero fills of two outlines differ (their contours
// as the polygons of their points, closing copies included), over rows
// through the first outline's box, and the first outline's fill area: a
// check of a union against the outline it was made of (kont::fillgap).
void fillgap(const shortint *ka, const real *xa, const real *ya, integer na, const shortint *kb, const real *xb,
             const real *yb, integer nb, double &gap, double &area, int rows = 128)
{
    gap = area = 0.;
    double yn = 1e300, yx = -1e300;
    for (integer i = 0; i < na; ++i) {
        yn = std::min(yn, (double)ya[i]);
        yx = std::max(yx, (double)ya[i]);
    }
    if (!(yx > yn) || rows < 1) return;
    const double h = (yx - yn) / rows;
    // the crossings of the rows, bucketed by row (counted, then placed),
    // in work arrays kept from call to call
    struct Cr {
        double x;
        int dir, which;
    };
    static std::vector<Cr> cr;
    static std::vector<integer> start;
    start.assign((size_t)rows + 1, 0);
    // each edge's rows: pass 0 counts them, pass 1 places the crossings
    for (int pass = 0; pass < 2; ++pass) {
        for (int which = 0; which < 2; ++which) {
            const shortint *k = which ? kb : ka;
            const real *x = which ? xb : xa, *y = which ? yb : ya;
            const integer m = which ? nb : na;
            for (integer i = 0; i < m; ++i) {
                if (k[i] != 12) continue;
                integer e = i + 1;
                while (e < m && k[e] != 12) ++e;
                for (integer j = i; j < e; ++j) {
                    const integer q = j + 1 < e ? j + 1 : i;
                    double px = x[j], py = y[j], qx = x[q], qy = y[q];
                    if (py == qy) continue;
                    const int dir = qy > py ? 1 : -1;
                    if (dir < 0) {
                        std::swap(px, qx);
                        std::swap(py, qy);
                    }
                    int r0 = (int)std::ceil((py - yn) / h - 0.5), r1 = (int)std::ceil((qy - yn) / h - 0.5);
                    r0 = std::max(r0, 0);
                    r1 = std::min(r1, rows);
                    for (int r = r0; r < r1; ++r) {
                        const double yr = yn + (r + 0.5) * h;
                        if (yr < py || yr >= qy) continue;
                        if (pass == 0) ++start[(size_t)r + 1];
                        else cr[(size_t)start[(size_t)r]++] = {px + (qx - px) * (yr - py) / (qy - py), dir, which};
                    }
                }
                i = e - 1;
            }
        }
        if (pass == 0) {
            for (int r = 0; r < rows; ++r) start[(size_t)r + 1] += start[(size_t)r];
            if (cr.size() < (size_t)start[(size_t)rows]) cr.resize((size_t)start[(size_t)rows]);
        } else {
            // (placing moved each row's start to the next row's)
            for (int r = rows; r > 0; --r) start[(size_t)r] = start[(size_t)r - 1];
            start[0] = 0;
        }
    }
    for (int r = 0; r < rows; ++r) {
        Cr *c = cr.data() + start[(size_t)r], *ce = cr.data() + start[(size_t)r + 1];
        std::sort(c, ce, [](const Cr &l, const Cr &q) { return l.x < q.x; });
        int wa = 0, wb = 0;
        for (Cr *i = c; i + 1 < ce; ++i) {
            (i->which == 0 ? wa : wb) += i->dir;
            const double w = (i[1].x - i->x) * h;
            if ((wa != 0) != (wb != 0)) gap += w;
            if (wa != 0) area += w;
        }
    }
}

class Union {
public:
    integer n = 0;
    std::vector<integer> owner;
    std::vector<logical> clean, selfx;
    std::vector<real> bxn, bxx, byn, byx;
    std::vector<integer> pa, pe;
    std::vector<double> area;  // twice the signed area of each contour
    std::vector<std::pair<integer, integer>> sibmeet;  // contours of one holder that overlap
    std::vector<shortint> bk;  // the points of the contours (buffer B)
    std::vector<real> bx, by;
    bool combined = false;

    bool plan()
    {
        n = LCOB(1);
        owner.assign(n, 0);
        clean.assign(n, 1);
        selfx.assign(n, 0);
        integer ist = 0;
        csunvk_(owner.data(), clean.data(), selfx.data(), &ist);
        if (ist != 0) return false;
        for (integer c = 1; c <= n; ++c) {
            bxn.push_back(XMNCO(c));
            bxx.push_back(XMXCO(c));
            byn.push_back(YMNCO(c));
            byx.push_back(YMXCO(c));
            pa.push_back(kont_.kpa[c - 1]);
            pe.push_back(kont_.kpe[c - 1]);
            double a = 0.;
            for (integer i = pa.back(); i < pe.back(); ++i)
                a += (double)kont_.xxb[i - 1] * kont_.yyb[i] - (double)kont_.xxb[i] * kont_.yyb[i - 1];
            area.push_back(a);
        }
        // the contours' points, for the fill by levels once the work area
        // holds other things
        const integer m = pe.empty() ? 0 : *std::max_element(pe.begin(), pe.end());
        bk.assign(kont_.kekeb, kont_.kekeb + m);
        bx.assign(kont_.xxb, kont_.xxb + m);
        by.assign(kont_.yyb, kont_.yyb + m);
        // (one inside the other overlaps it too: a probe point of the one,
        // the start of its last segment, inside the other)
        auto inside = [](integer c, integer d) {
            integer in;
            iniavk_(&XDI(LPCOI(c)), &YDI(LPCOI(c)), &d, &in);
            return in == -1;
        };
        for (integer c = 1; c <= n; ++c)
            for (integer d = c + 1; d <= n; ++d)
                if (owner[c - 1] != 0 && owner[c - 1] == owner[d - 1] && boxes(c, d) &&
                    (segmentsmeet(c, d) || inside(c, d) || inside(d, c)))
                    sibmeet.push_back({c, d});
        return true;
    }

    // Whole outline clean: no tree to combine and no two trees whose boxes meet.
    bool untouched() const
    {
        for (integer c = 1; c <= n; ++c) {
            if (owner[c - 1] == 0 && !clean[c - 1]) return false;
            for (integer d = c + 1; d <= n; ++d)
                if (owner[c - 1] == 0 && owner[d - 1] == 0 && boxes(c, d)) return false;
        }
        return true;
    }

    bool boxes(integer c, integer d) const
    {
        return boxmeet(bxn[c - 1], bxx[c - 1], bxn[d - 1] - 1.f, bxx[d - 1] + 1.f, byn[c - 1],
                       byx[c - 1], byn[d - 1] - 1.f, byx[d - 1] + 1.f);
    }

    void contour(Part &p, integer c) const
    {
        for (integer i = pa[c - 1]; i <= pe[c - 1]; ++i) {
            p.k.push_back(bk[(size_t)i - 1]);
            p.x.push_back(bx[(size_t)i - 1]);
            p.y.push_back(by[(size_t)i - 1]);
        }
        p.xn = bxn[c - 1];
        p.xx = bxx[c - 1];
        p.yn = byn[c - 1];
        p.yx = byx[c - 1];
    }

    bool below(integer c, integer h) const
    {
        for (integer i = 0; c != 0 && i <= n; ++i, c = owner[c - 1])
            if (c == h) return true;
        return false;
    }

    // a op b in the work area into out (op 0: intersection, 1: a less b,
    // 3: union).  A union whose area cannot be one of a and b (less than
    // the larger, more than both: the engine lost or doubled a piece where
    // the two only touch) is made again with the operands the other way
    // round, and refused when that is no better.
    bool combine(const Part &a, const Part &b, integer op, Part &out)
    {
        Part r;
        if (op != 3) {
            if (!combineonce(a, b, op, r) && !pulled(a, b, op, r)) return false;
        } else {
            const double fa = std::fabs(partarea(a)), fb = std::fabs(partarea(b)), tol = 2e-3 * (fa + fb) + 100.;
            auto fits = [&](const Part &q) {
                const double f = std::fabs(partarea(q));
                return f >= std::max(fa, fb) - tol && f <= fa + fb + tol;
            };
            const bool ok = (combineonce(a, b, op, r) && fits(r)) || (combineonce(b, a, op, r) && fits(r)) ||
                            (pulled(a, b, op, r) && fits(r));
            if (!ok) return false;
        }
        r.xn = std::min(a.xn, b.xn);
        r.xx = std::max(a.xx, b.xx);
        r.yn = std::min(a.yn, b.yn);
        r.yx = std::max(a.yx, b.yx);
        out = std::move(r);
        combined = true;
        return true;
    }

    // a op b as the engine makes it; where it fails, once more with the
    // spikes of both taken out (dropspikes), when either has one.
    bool combineonce(const Part &a, const Part &b, integer op, Part &out)
    {
        if (engine(a, b, op, out)) return true;
        Part a2 = a, b2 = b;
        const bool da = dropspikes(a2), db = dropspikes(b2);
        bool ok = (da || db) && engine(a2, b2, op, out);
        // then with their steps back and sub-unit loops taken out too
        if (!ok) {
            const bool sa = dropsteps(a2), sb = dropsteps(b2);
            ok = (sa || sb) && engine(a2, b2, op, out) && plausible(a2, b2, op, out);
        }
        return ok;
    }

    // a op b where combineonce failed both ways round: once more with
    // their contours that touch themselves split into loops and the
    // corners where contours meet at a point pulled apart (the last
    // resort: the pulled corners leave slivers where contours ran along
    // each other).
    bool pulled(const Part &a, const Part &b, integer op, Part &out)
    {
        if (!pulling) return false;
        Part a2 = a, b2 = b;
        dropspikes(a2);
        dropspikes(b2);
        dropsteps(a2);
        dropsteps(b2);
        real h[6];
        std::memcpy(h, kont_.hhb, sizeof h);
        const bool la = loops(a2), lb = loops(b2);
        std::memcpy(kont_.hhb, h, sizeof h);
        return (pullapart(a2, b2) || la || lb) && engine(a2, b2, op, out) && plausible(a2, b2, op, out);
    }

    // The contours of p that cross or touch themselves split into loops
    // (kont::selfloops, through the work area): true when any was.
    static bool loops(Part &p)
    {
        std::vector<shortint> k = p.k;
        std::vector<real> x = p.x, y = p.y;
        if (!kont::selfloops(k, x, y) || (k == p.k && x == p.x && y == p.y)) return false;
        p.k.swap(k);
        p.x.swap(x);
        p.y.swap(y);
        return true;
    }

    bool engine(const Part &a, const Part &b, integer op, Part &out)
    {
        for (const Part *p : {&a, &b}) {
            const integer m = (integer)p->k.size();
            if (m > KONT_MAXPT) return false;
            std::copy(p->k.begin(), p->k.end(), kont_.kekea);
            std::copy(p->x.begin(), p->x.end(), kont_.xxa);
            std::copy(p->y.begin(), p->y.end(), kont_.yya);
            kont_.zqtota = m;
            std::memcpy(kont_.hha, kont_.hhb, sizeof kont_.hha);
            if (loada(p == &a ? 1 : 2) != 0) return false;
        }
        const integer save = kont_.ifunct;
        kont_.ifunct = op;
        const integer bad = combinea(1);
        kont_.ifunct = save;
        if (bad != 0) return false;
        out.k.assign(kont_.kekea, kont_.kekea + kont_.zqtota);
        out.x.assign(kont_.xxa, kont_.xxa + kont_.zqtota);
        out.y.assign(kont_.yya, kont_.yya + kont_.zqtota);
        return true;
    }

    // The signed area of a part's contours (of their points: ZQ arcs as
    // their chords, which is near enough for telling a lost piece).
    static double partarea(const Part &p)
    {
        return areasum(p.k.data(), p.x.data(), p.y.data(), (integer)p.k.size()) / 2.;
    }

    // Union of clean parts: parts whose boxes do not meet share a pass.
    bool unite(std::vector<Part> &parts, Part &out)
    {
        std::vector<std::vector<integer>> passes;
        auto meets = [](const Part &p, const Part &q) {
            return boxmeet(p.xn, p.xx, q.xn - 1.f, q.xx + 1.f, p.yn, p.yx, q.yn - 1.f, q.yx + 1.f);
        };
        for (integer i = 0; i < (integer)parts.size(); ++i) {
            if (parts[i].k.empty()) continue;
            bool placed = false;
            for (auto &ps : passes) {
                bool free = true;
                for (integer j : ps) free = free && !meets(parts[i], parts[j]);
                if (free) {
                    ps.push_back(i);
                    placed = true;
                    break;
                }
            }
            if (!placed) passes.push_back({i});
        }
        out = Part();
        std::vector<integer> pending;
        for (size_t s = 0; s < passes.size(); ++s) {
            Part pass;
            pass.xn = pass.yn = 1e30f;
            pass.xx = pass.yx = -1e30f;
            for (integer j : passes[s]) {
                pass.add(parts[j]);
                pass.xn = std::min(pass.xn, parts[j].xn);
                pass.xx = std::max(pass.xx, parts[j].xx);
                pass.yn = std::min(pass.yn, parts[j].yn);
                pass.yx = std::max(pass.yx, parts[j].yx);
            }
            if (s == 0) out = pass;
            else if (!combine(out, pass, 3, out)) pending.insert(pending.end(), passes[s].begin(), passes[s].end());
        }
        // A pass that would not unite goes in part by part, a part that
        // would not in a later round, once the others are in.
        for (bool progress = true; !pending.empty() && progress;) {
            progress = false;
            std::vector<integer> left;
            for (integer j : pending) {
                if (combine(out, parts[j], 3, out)) progress = true;
                else left.push_back(j);
            }
            pending.swap(left);
        }
        return pending.empty();
    }

    // The fill of the tree below h as a clean part.  Where contours that h
    // holds overlap each other, the outline winds their way (1 - 1 - 1):
    // those places are parts of their sense, into over when given, else
    // into out.
    bool tree(integer h, Part &out, integer depth, std::vector<Part> *over = nullptr)
    {
        if (depth > KONT_MAXENC) return false;
        out = Part();
        if (clean[h - 1]) {
            for (integer c = 1; c <= n; ++c)
                if (below(c, h)) contour(out, c);
            out.xn = bxn[h - 1];  // the box of the head holds the tree
            out.xx = bxx[h - 1];
            out.yn = byn[h - 1];
            out.yx = byx[h - 1];
            return true;
        }
        if (selfx[h - 1]) return false;
        std::vector<Part> held;
        std::vector<integer> which((size_t)n + 1, -1);
        for (integer c = 1; c <= n; ++c) {
            if (owner[c - 1] != h) continue;
            which[(size_t)c] = (integer)held.size();
            held.emplace_back();
            if (!tree(c, held.back(), depth + 1)) return false;
        }
        Part head, u;
        contour(head, h);
        if (!unite(held, u)) return false;
        if (u.k.empty()) {
            out = head;
            return true;
        }
        if (!combine(head, u, 1, out)) return false;
        // A tree at an odd depth (a counter held by a contour of the other
        // sense, with the islands it holds) stands for where its holder is
        // empty: what its islands cover, twice or beyond it, winds once or
        // more more than the holder and is filled, outside that part.
        if (depth % 2 != 0) return true;
        // Where what it holds reaches out of h (a counter grown across its
        // outer contour), the outline winds the held contours' way there
        // (0 - 1): a part of their sense, into over when given (where it
        // overlaps a tree of h's sense the windings cancel), else into out.
        Part beyond;
        if (combine(u, head, 1, beyond) && !beyond.k.empty()) {
            if (over) {
                over->push_back(beyond);
            } else {
                std::vector<Part> two{out, beyond};
                Part both;
                if (unite(two, both)) out = both;
            }
        }
        // Where two contours it holds overlap, the windings do not cancel
        // (1 - 1 - 1): that stays filled (a counter grown into two halves;
        // where that cannot be built, it stays empty as before).
        std::vector<Part> twice;
        for (const auto &m : sibmeet) {
            if (owner[m.first - 1] != h) continue;
            twice.emplace_back();
            if (!combine(held[(size_t)which[(size_t)m.first]], held[(size_t)which[(size_t)m.second]], 0,
                         twice.back()))
                return true;
            if (twice.back().k.empty()) twice.pop_back();
        }
        if (twice.empty()) return true;
        if (over) {
            Part o;
            if (unite(twice, o) && !o.k.empty()) over->push_back(o);
            return true;
        }
        twice.push_back(out);
        Part all;
        if (unite(twice, all)) out = all;
        return true;
    }

    // The union into out; clean trees whose boxes meet no other tree's
    // into kept, as they are.  A tree whose head turns against the largest
    // contour of the outline fills where it winds the other way: where it
    // overlaps a tree of the largest contour's sense the windings cancel
    // and the nonzero fill is empty (a counter grown over its outer
    // contour), so the trees of each sense are united apart and the two
    // fills combined as their symmetric difference.
    bool run(Part &out, Part &kept)
    {
        double big = 0.;
        for (double a : area)
            if (std::fabs(a) > std::fabs(big)) big = a;
        std::vector<Part> trees, other, all;
        for (integer c = 1; c <= n; ++c) {
            if (owner[c - 1] != 0) continue;
            bool alone = clean[c - 1] != 0;
            for (integer d = 1; d <= n && alone; ++d)
                alone = d == c || owner[d - 1] != 0 || !boxes(c, d);
            Part t;
            std::vector<Part> over;
            if (!tree(c, t, 0, &over)) return false;
            if (alone && over.empty()) {
                kept.add(t);
                continue;
            }
            const bool against = area[c - 1] * big < 0.;
            (against ? other : trees).push_back(t);
            all.push_back(t);
            for (const Part &o : over) {
                (against ? trees : other).push_back(o);
                all.push_back(o);
            }
        }
        // (a combination that fails here leaves the union of all trees,
        // the overlap filled, rather than none)
        if (trees.empty() || other.empty()) return unite(all, out);
        Part p, q;
        if (!unite(trees, p) || !unite(other, q)) return unite(all, out);
        std::vector<Part> both{p, q};
        if (p.k.empty() || q.k.empty() ||
            !boxmeet(p.xn, p.xx, q.xn - 1.f, q.xx + 1.f, p.yn, p.yx, q.yn - 1.f, q.yx + 1.f))
            return unite(both, out) || unite(all, out);
        std::vector<Part> apart(2);
        if (!combine(p, q, 1, apart[0]) || !combine(q, p, 1, apart[1]))
            return unite(both, out) || unite(all, out);
        // Where two trees of one sense overlap inside the fill of the other
        // sense, the windings do not cancel (-1 - 1 + 1): those places
        // stay filled unless two of the other sense overlap there too.
        Part p2, q2;
        if (twice(trees, q, p2) && twice(other, p, q2)) {
            if (!p2.k.empty() && !q2.k.empty()) {
                apart.emplace_back();
                apart.emplace_back();
                if (!combine(p2, q2, 1, apart[2]) || !combine(q2, p2, 1, apart[3])) apart.resize(2);
            } else {
                apart.push_back(p2);
                apart.push_back(q2);
            }
        }
        if (unite(apart, out)) return true;
        // (the parts the other way round meet in other pairs)
        std::reverse(apart.begin(), apart.end());
        return unite(apart, out) || unite(both, out) || unite(all, out);
    }

    // The nonzero fill by levels: for each sense of rotation the places
    // that k or more of its contours (each a simple loop) cover, L(k),
    // made contour by contour (a contour R adds L(k) and R to L(k + 1),
    // from the top level down, and itself to L(1)); a place winds other
    // than 0 where, for some k, one sense covers it k times or more and
    // the other not, so the fill is the union over k of the symmetric
    // differences of the two senses' L(k).  It takes no nesting plan:
    // for contours of both senses that overlap many deep, where the
    // trees' fill is not the nonzero fill.
    bool levels(Part &out)
    {
        // (at most this many combinations: many contours overlapping many
        // deep would take a combination for each contour and level)
        integer budget = 1000;
        auto spend = [&]() { return --budget >= 0; };
        auto meets = [](const Part &p, const Part &q) {
            return !p.k.empty() && !q.k.empty() &&
                   boxmeet(p.xn, p.xx, q.xn - 1.f, q.xx + 1.f, p.yn, p.yx, q.yn - 1.f, q.yx + 1.f);
        };
        std::vector<Part> lv[2];
        for (integer c = 1; c <= n; ++c) {
            if (area[(size_t)c - 1] == 0.) continue;
            std::vector<Part> &l = lv[area[(size_t)c - 1] > 0. ? 0 : 1];
            Part r;
            for (integer i = pa[(size_t)c - 1]; i <= pe[(size_t)c - 1]; ++i) {
                r.k.push_back(bk[(size_t)i - 1]);
                r.x.push_back(bx[(size_t)i - 1]);
                r.y.push_back(by[(size_t)i - 1]);
            }
            r.xn = bxn[(size_t)c - 1];
            r.xx = bxx[(size_t)c - 1];
            r.yn = byn[(size_t)c - 1];
            r.yx = byx[(size_t)c - 1];
            for (size_t k = l.size(); k-- > 0;) {
                if (!meets(l[k], r)) continue;
                Part both;
                if (!spend() || !combine(l[k], r, 0, both)) return false;
                if (both.k.empty()) continue;
                if (k + 1 == l.size()) {
                    l.push_back(both);
                    continue;
                }
                Part u;
                std::vector<Part> two{l[k + 1], both};
                if (!spend() || !unite(two, u)) return false;
                l[k + 1] = u;
            }
            if (l.empty()) {
                l.push_back(r);
                continue;
            }
            Part u;
            std::vector<Part> two{l[0], r};
            if (!spend() || !unite(two, u)) return false;
            l[0] = u;
        }
        std::vector<Part> apart;
        for (size_t k = 0; k < std::max(lv[0].size(), lv[1].size()); ++k) {
            const Part *p = k < lv[0].size() ? &lv[0][k] : nullptr, *q = k < lv[1].size() ? &lv[1][k] : nullptr;
            if (p && p->k.empty()) p = nullptr;
            if (q && q->k.empty()) q = nullptr;
            if (!p || !q || !meets(*p, *q)) {
                if (p) apart.push_back(*p);
                if (q) apart.push_back(*q);
                continue;
            }
            apart.emplace_back();
            if (!combine(*p, *q, 1, apart.back())) return false;
            apart.emplace_back();
            if (!combine(*q, *p, 1, apart.back())) return false;
        }
        return unite(apart, out);
    }

    // Where two of the parts overlap within the box of w: the union of
    // their pairwise intersections.
    bool twice(const std::vector<Part> &parts, const Part &w, Part &out)
    {
        auto meets = [](const Part &p, const Part &q) {
            return boxmeet(p.xn, p.xx, q.xn - 1.f, q.xx + 1.f, p.yn, p.yx, q.yn - 1.f, q.yx + 1.f);
        };
        std::vector<Part> both;
        for (size_t i = 0; i < parts.size(); ++i) {
            if (parts[i].k.empty() || !meets(parts[i], w)) continue;
            for (size_t j = i + 1; j < parts.size(); ++j) {
                if (parts[j].k.empty() || !meets(parts[j], w) || !meets(parts[i], parts[j])) continue;
                both.emplace_back();
                if (!combine(parts[i], parts[j], 0, both.back())) return false;
            }
        }
        return unite(both, out);
    }
};

}  // namespace

namespace kont {

void fillgap(const shortint *ka, const real *xa, const real *ya, integer na, const shortint *kb, const real *xb,
             const real *yb, integer nb, int rows, double &gap, double &area)
{
    ::fillgap(ka, xa, ya, na, kb, xb, yb, nb, gap, area, rows);
}

void pullcorners(bool on)
{
    pulling = on;
}

bool selfloops(std::vector<shortint> &k, std::vector<real> &x, std::vector<real> &y)
{
    const integer n = (integer)k.size();
    if (n > KONT_MAXPT) return false;
    std::copy(k.begin(), k.end(), kont_.kekea);
    std::copy(x.begin(), x.end(), kont_.xxa);
    std::copy(y.begin(), y.end(), kont_.yya);
    kont_.zqtota = n;
    std::memset(kont_.hha, 0, sizeof kont_.hha);
    if (!splitselfcrossings()) return false;
    dropduplicates();
    if (!selfsplit()) return false;
    k.assign(kont_.kekea, kont_.kekea + kont_.zqtota);
    x.assign(kont_.xxa, kont_.xxa + kont_.zqtota);
    y.assign(kont_.yya, kont_.yya + kont_.zqtota);
    return true;
}

}  // namespace kont

extern "C" {

int hldovk_(integer *istvv, integer *istpr, real *ovlap, integer *zqmax, integer *zqtot, real *h__,
            shortint *ke, real *x, real *y, integer *ivfak, real *vtrh, integer *ista)
{
    *ista = 0;
    kont_.iblank = (LCOB(1) < 1 ? 1 : 0) + (LCOB(1) >= LCOB(2) ? 2 : 0);
    inexvk_();
    if (kont_.iblank == 0) rocovk_();
    integer ist = 0;
    inccvk_(&ist);
    if (ist == 0) psecvk_(&ist);
    if (ist == 0) necovk_(&ist);
    if (ist == 0 && kont_.noc > 0) {
        if (*istpr < 1) {
            for (integer r = 1; r <= kont_.noc; ++r) {
                NRGW(r) = r;
                NDPCOR(r) = 0;
            }
        } else {
            utexvk_();
            utccvk_(&ist);
        }
    }
    if (ist != 0) {
        *ista = 1;
        return 0;
    }
    if (kont_.ifunct == 2) {
        h__[2] = kont_.hlsb[1];
        h__[3] = kont_.hrsb[1];
        h__[4] = kont_.xrfp[1];
        h__[5] = kont_.yrfp[1];
    } else {
        h__[4] = kont_.xrfp[0];
        h__[5] = kont_.yrfp[0];
        h__[2] = kont_.hlsb[0];
        h__[3] = kont_.hrsb[0];
        if (kont_.ifunct == 3) {
            if (kont_.hlsb[1] < h__[2]) h__[2] = kont_.hlsb[1];
            if (kont_.hrsb[1] > h__[3]) h__[3] = kont_.hrsb[1];
        }
    }
    if (kont_.noc < 1) {
        *zqtot = 0;
        h__[0] = h__[1] = 0.f;
        return 0;
    }
    hlzqvk_(zqmax, zqtot, ke, x, y, &ist);
    if (ist != 0) {
        *ista = 1;
        return 0;
    }
    if (*istpr >= 1) {
        orientres(*zqtot, ke, x, y);
        elmeck_(zqtot, ke, x, y);
    }
    if (*istpr >= 2) {
        real mn = 1e20f, mx = -1e20f;
        for (integer r = 1; r <= kont_.noc; ++r) {
            if (XMNCR(r) < mn) mn = XMNCR(r);
            if (XMXCR(r) > mx) mx = XMXCR(r);
        }
        h__[0] = mn;
        h__[1] = mx;
    }
    return 0;
}

int hlorg_(integer *istpr, integer *zqmax, integer *zqtot, real *h__, shortint *ke, real *x,
           real *y, integer *ista)
{
    integer z = 0, iv = 0;
    real ov = 0.f, vt = 0.f;
    return hldovk_(&z, istpr, &ov, zqmax, zqtot, h__, ke, x, y, &iv, &vt, ista);
}

int lghl_(integer *imode, integer *ifun, integer *ifhl, shortint *k, real *x, real *y, real *c0,
          real *s0, real *ds, real *head, integer *ista)
{
    *ista = 0;
    kont_.ifunct = *ifhl;
    kont_.ioutl = 1;
    if (*imode == 2) {
        // the operands as loaded, for a second try
        static Part given[2];
        static real givenh[2][6];
        static bool loaded[2] = {false, false};
        if (*ifun == 1 || *ifun == 2) {
            loaded[*ifun - 1] = false;
            if (!copyin(k, x, y, head)) {
                *ista = 1;
                return 0;
            }
            std::memcpy(givenh[*ifun - 1], kont_.hha, sizeof kont_.hha);
            if (loada(*ifun) != 0) {
                *ista = 1;
                return 0;
            }
            Part &g = given[*ifun - 1];
            const integer n = (integer)head[7];
            g.k.assign(k, k + n);
            g.x.assign(x, x + n);
            g.y.assign(y, y + n);
            loaded[*ifun - 1] = true;
        } else if (*ifun == 3) {
            integer bad = combinea(1);
            // A union that fails is made once more with the operands'
            // spikes, steps back and sub-unit loops taken out, and kept only
            // when it covers every corner of both and its area can be their
            // union's (else the failure stands: no result is better than one
            // that lost a piece).
            if (bad != 0 && *ifhl == 3 && loaded[0] && loaded[1]) {
                Part a = given[0], b = given[1];
                const bool da = dropspikes(a), db = dropspikes(b);
                const bool sa = dropsteps(a), sb = dropsteps(b);
                if (da || db || sa || sb) {
                    bad = 0;
                    for (integer o = 1; o <= 2 && bad == 0; ++o) {
                        const Part &p = o == 1 ? a : b;
                        std::copy(p.k.begin(), p.k.end(), kont_.kekea);
                        std::copy(p.x.begin(), p.x.end(), kont_.xxa);
                        std::copy(p.y.begin(), p.y.end(), kont_.yya);
                        kont_.zqtota = (integer)p.k.size();
                        std::memcpy(kont_.hha, givenh[o - 1], sizeof kont_.hha);
                        bad = loada(o);
                    }
                    if (bad == 0) bad = combinea(1);
                    if (bad == 0) {
                        Part r;
                        r.k.assign(kont_.kekea, kont_.kekea + kont_.zqtota);
                        r.x.assign(kont_.xxa, kont_.xxa + kont_.zqtota);
                        r.y.assign(kont_.yya, kont_.yya + kont_.zqtota);
                        if (!plausible(a, b, 3, r)) bad = 1;
                    }
                }
            }
            loaded[0] = loaded[1] = false;
            if (bad != 0) *ista = kont_poll() ? KONT_ST_CANCEL : 1;
            else copyout(k, x, y, head);
        }
        return 0;
    }
    if (*imode != 1) return 0;
    if (!copyin(k, x, y, head)) {
        *ista = KONT_ST_ROOM;
        return 0;
    }
    const integer nin = kont_.zqtota;
    if (*ifhl == 3 && !splitselfcrossings()) {
        *ista = 1;
        return 0;
    }
    // the sense of the outline's largest contour, which the union's keeps
    const double want = largest(kont_.kekea, kont_.xxa, kont_.yya, kont_.zqtota);
    integer ist = 0;
    // the union plans by nesting (csunvk_), not by csegvk_'s groups and
    // passes, over contours that do not meet themselves
    if (*ifhl == 3) {
        dropduplicates();
        if (!selfsplit()) ist = 1;
    } else {
        ucabvk_(&ist);
        if (ist == 0) csegvk_(&ist);
    }
    if (ist != 0) {
        *ista = 1;
        return 0;
    }
    if (*ifhl == 3) {
        // the union: the nonzero fill; the input kept with status 1 when
        // it cannot be built
        Union u;
        if (!u.plan()) {
            *ista = kont_poll() ? KONT_ST_CANCEL : 1;
            return 0;
        }
        if (u.n <= 1 || u.untouched()) {
            copyout(k, x, y, head);
            return 0;
        }
        // The union's outline put through the last pass into f: outermost
        // contours and holes turned by their nesting, the result's box in
        // the header, contours that touch themselves split into loops.
        auto finish = [&](Part r, const Part &kept, Part &f) {
            if (r.k.empty() || (integer)(r.k.size() + kept.k.size()) > KONT_MAXPT) return false;
            std::copy(r.k.begin(), r.k.end(), kont_.kekea);
            std::copy(r.x.begin(), r.x.end(), kont_.xxa);
            std::copy(r.y.begin(), r.y.end(), kont_.yya);
            kont_.zqtota = (integer)r.k.size();
            std::memcpy(kont_.hha, kont_.hhb, sizeof kont_.hha);
            if (u.combined) {
                integer bad = loada(1);
                const integer keep = kont_.zqtota;
                kont_.zqtota = 0;
                if (bad == 0) bad = loada(2);
                kont_.zqtota = keep;
                kont_.ifunct = 1;
                if (bad == 0) bad = combinea(2);
                kont_.ifunct = *ifhl;
                // (a counter that touches its outer contour, two parts that touch)
                if (bad != 0 || kont_.zqtota < 1 || !selfsplit()) return false;
            }
            f.k.assign(kont_.kekea, kont_.kekea + kont_.zqtota);
            f.x.assign(kont_.xxa, kont_.xxa + kont_.zqtota);
            f.y.assign(kont_.yya, kont_.yya + kont_.zqtota);
            turnlike(f, want);
            f.add(kept);
            return (integer)f.k.size() <= KONT_MAXPT;
        };
        // The union by the trees, checked against the outline's nonzero
        // fill (the caller's points, which hold the outline as it came
        // until the result is written over them); where it differs by more than the points' rounding and
        // the arcs' chords can (or the trees cannot be united), the fill
        // by levels, when it comes closer.
        Part r, kept, f;
        bool ok = u.run(r, kept) && finish(r, kept, f);
        // (a union built but further from the fill than allowed fails its
        // fill check, a status of its own)
        bool offfill = false;
        double gap = 0., area = 0.;
        // (an outline of whole trees, none combined, is its own fill)
        if (ok && u.combined) fillgap(k, x, y, nin, f.k.data(), f.x.data(), f.y.data(), (integer)f.k.size(), gap, area);
        if (!ok || gap > 2e-3 * area) {
            Part l, none, g;
            if (u.levels(l) && finish(l, none, g)) {
                double gap2 = 0., area2 = 0.;
                fillgap(k, x, y, nin, g.k.data(), g.x.data(), g.y.data(), (integer)g.k.size(), gap2, area2);
                // (where the trees could not be united, only a fill by
                // levels within what the chords of the arcs can account
                // for: else the outline is kept)
                if (ok ? gap2 < gap : gap2 <= 2e-2 * area2) {
                    f = std::move(g);
                    ok = true;
                    gap = 0.;
                } else if (!ok) {
                    offfill = true;
                }
            }
        }
        // The trees' union further from the fill than the chords of the
        // arcs can account for, with no fill by levels closer: a piece of
        // the trees was lost or doubled (a combination that failed left a
        // part out), and the outline is kept rather than a wrong result.
        if (ok && gap > 2e-2 * area) {
            ok = false;
            offfill = true;
        }
        if (!ok) {
            *ista = kont_poll() ? KONT_ST_CANCEL : offfill ? KONT_ST_FILL : 1;
            return 0;
        }
        std::copy(f.k.begin(), f.k.end(), kont_.kekea);
        std::copy(f.x.begin(), f.x.end(), kont_.xxa);
        std::copy(f.y.begin(), f.y.end(), kont_.yya);
        kont_.zqtota = (integer)f.k.size();
        copyout(k, x, y, head);
        return 0;
    }
    if (kont_.nseg > 1) {
        integer s = 1;
        uschvk_(&s);
        for (s = 2; s <= kont_.nseg; ++s) {
            if (loada(1) != 0) {
                *ista = 1;
                return 0;
            }
            uschvk_(&s);
            integer bad = loada(2);
            if (bad == 0) bad = combinea(1);
            if (bad != 0) {
                *ista = bad == KONT_ST_CANCEL ? bad : 1;
                return 0;
            }
        }
        if (loada(1) != 0) {
            *ista = 1;
            return 0;
        }
        integer keep = kont_.zqtota;
        kont_.zqtota = 0;
        integer bad = loada(2);
        kont_.zqtota = keep;
        integer save = kont_.ifunct;
        kont_.ifunct = 1;
        if (bad == 0) bad = combinea(2);
        kont_.ifunct = save;
        if (bad != 0) {
            *ista = bad == KONT_ST_CANCEL ? bad : 1;
            return 0;
        }
    }
    copyout(k, x, y, head);
    return 0;
}

int hlzwei_(integer *ifhl, integer *mtpcc, integer *zqmax, integer *zqtot, real *h__, shortint *ke,
            real *x, real *y, real *c__, real *s, real *g, real *c0, real *s0, real *ds,
            integer *ind2b, integer *ista)
{
    *ista = 0;
    kont_.ifunct = *ifhl;
    kont_.ioutl = *mtpcc;
    integer n = *zqtot, i2 = *ind2b;
    if (i2 < 1) i2 = 1;
    if (i2 > n + 1) i2 = n + 1;
    // The arrays are restored when a load or the combination fails.
    std::vector<shortint> k0(ke, ke + n);
    std::vector<real> x0(x, x + n), y0(y, y + n);
    real h0[6];
    std::memcpy(h0, h__, sizeof h0);
    auto restore = [&](integer st) {
        std::memcpy(ke, k0.data(), sizeof(shortint) * n);
        std::memcpy(x, x0.data(), sizeof(real) * n);
        std::memcpy(y, y0.data(), sizeof(real) * n);
        std::memcpy(h__, h0, sizeof h0);
        *zqtot = n;
        *ista = st;
    };
    integer b = 1, n1 = i2 - 1, ist;
    hlcdvk_(&b, &n1, h__, ke, x, y, c__, s, g, c0, s0, ds, &ist);
    if (ist != 0) return restore(20), 0;
    integer n2 = n - i2 + 1;
    if (n2 > 0 && i2 > 1) {
        std::memmove(ke, ke + i2 - 1, sizeof(shortint) * n2);
        std::memmove(x, x + i2 - 1, sizeof(real) * n2);
        std::memmove(y, y + i2 - 1, sizeof(real) * n2);
    }
    b = 2;
    hlcdvk_(&b, &n2, h__, ke, x, y, c__, s, g, c0, s0, ds, &ist);
    if (ist != 0) return restore(20), 0;
    integer lvl = 2, zq = 0;
    hlorg_(&lvl, zqmax, &zq, h__, ke, x, y, &ist);
    if (ist != 0) return restore(22), 0;
    *zqtot = zq;
    return 0;
}

}  // extern "C"
