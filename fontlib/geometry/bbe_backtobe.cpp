// Back-fit of a changed ZQ outline onto its old Bezier outline.
#include "bbe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "conic2bezier.h"
#include "ttmessage.h"
#include "zqkern.h"
#include "zynmalloc.h"

namespace {

// Turns a changed ZQ outline back into cubic or quadratic segments while reusing what still fits
// of the old outline. The same driver, backfit, serves both forms through Kind: bbe_init flags
// contours whose coordinates did not change, bbe_match_old marks runs of new points that still
// follow an old curve, and a last pass copies, reuses or refits accordingly. The marks live in one
// BBE, so these steps must run in that order. Matching leans on a nearest-segment search over
// SegIndex, built beforehand from the old outline. Points leave through Out, whose ok flag stops
// the work when the room runs out.
const float MARGIN = 1.f, NEAR = 1.f, SEGDIST = 10.f;
// MAXSTEPS bounds the points walked along one run, and DENSE sizes the stack arrays of fit_zqtobe:
// 255 segments give two entries each plus the end point, 511 in all.
const int32_t MAXSTEPS = 40, DENSE = 512;

template <class T>
T *alloc(int32_t n)
{
    // A count of zero or less still asks for one element, so a null result means a failed
    // allocation and not an empty array.
    return (T *)zynmalloc(sizeof(T) * (size_t)(n > 0 ? n : 1));
}

// The header's length is held in two numbers, khead[0] * 2048 + khead[1], with two entries of its
// own and six per contour: {0, 14} gives (14 - 2) / 6 = 2 contours.
int32_t contour_count(const int16_t *khead)
{
    return ((int32_t)khead[0] * 2048 + khead[1] - 2) / 6;
}

// Sets *a and *e to the first and last point of contour ico. They may be used only after true, and
// the callers still compare e with the point count because the header alone does not bound it.
bool range(int16_t *khead, int32_t ico, int32_t *a, int32_t *e)
{
    integer idreh, ilage;
    return zq4poic(khead, ico, &idreh, &ilage, a, e) == 0;
}

float dist(float x1, float y1, float x2, float y2)
{
    real d, c, s;
    vekto_(&x1, &y1, &x2, &y2, &d, &c, &s);
    return d;
}

// The first point with exactly (px, py): its contour (or -1).
int32_t find_point_in_char(int32_t n, int16_t *khead, float *x, float *y, float px, float py)
{
    // The comparison is exact, so a point moved by the smallest amount is not found. When several
    // contours pass through the same point, the lowest contour number wins.
    const int32_t nc = contour_count(khead);
    for (int32_t c = 0; c < nc; ++c) {
        int32_t a, e;
        if (!range(khead, c, &a, &e) || e >= n) continue;
        for (int32_t p = a; p <= e; ++p)
            if (x[p] == px && y[p] == py) return c;
    }
    return -1;
}

// Compares coordinates in order and exactly, without labels. The same contour with another start
// point or the opposite direction therefore counts as changed.
bool contours_are_equal(float *x1, float *y1, int32_t a1, int32_t e1, float *x2, float *y2,
                        int32_t a2, int32_t e2)
{
    if (e1 - a1 != e2 - a2) return false;
    for (int32_t i = 0; i <= e1 - a1; ++i)
        if (x1[a1 + i] != x2[a2 + i] || y1[a1 + i] != y2[a2 + i]) return false;
    return true;
}

// The segments of an old outline in the order findindex_ (BE) or
// findindexqq_ (QQ) visits them, with the boxes of their points, so that
// the nearest-segment search skips what cannot come nearer than the best so
// far.  The search visits the segments in the same order and keeps the same
// best value, index and parameter after each of them as the plain search:
// a segment is skipped only where the plain search would not change them.
struct SegIndex {
    // i is the segment's first point. The box spans its end points and control points, and since a
    // Bezier curve stays inside the hull of those points, the box distance bounds the curve
    // distance from below.
    struct Seg {
        int32_t i;
        bool line;
        float x0, x1, y0, y1;
    };
    std::vector<Seg> segs;
    // the segments of each contour (first, one past the last) and their box
    struct Group {
        // Indices into segs, not into the point arrays. A contour without any segment gets no
        // group, so box can be started from the segment at first.
        int32_t first, end;
        Seg box;
    };
    std::vector<Group> groups;
    bool qq = false;
    // segments evaluated by the search of number stamp
    mutable std::vector<uint32_t> done;
    // Counts searches so that done need not be cleared for each one. Both are mutable, so a search
    // writes to an index it receives as const, and one index must not serve two threads at once.
    mutable uint32_t stamp = 0;
};

// Walks contour by contour and takes the label after a segment start to tell a line from a curve.
// With BE labels 12 14 14 13 13 it stores a curve at 0 and a line at 3. The order of segs matters,
// because both searches settle ties by it.
void segindex_build(SegIndex &sx, bool qq, int32_t n, const int16_t *k, const float *x,
                    const float *y)
{
    sx.qq = qq;
    sx.segs.clear();
    sx.groups.clear();
    const int32_t len = qq ? 2 : 3;
    for (integer search = 0; search < n;) {
        integer a, e;
        getkoanfkoend(n, const_cast<int16_t *>(k), search, &a, &e);
        if (a < 0) break;
        const int32_t first = (int32_t)sx.segs.size();
        for (integer i = a; i < e;) {
            const bool line = k[i + 1] == 13 || k[i + 1] == 15;
            const int32_t m = line ? 1 : len;
            // A curve whose points would run past the contour's end is left out and ends the
            // contour, which keeps the reads at i + q inside it.
            if (!line && i + m > e) break;
            SegIndex::Seg g{(int32_t)i, line, x[i], x[i], y[i], y[i]};
            for (int32_t q = 1; q <= m; ++q) {
                g.x0 = std::fmin(g.x0, x[i + q]);
                g.x1 = std::fmax(g.x1, x[i + q]);
                g.y0 = std::fmin(g.y0, y[i + q]);
                g.y1 = std::fmax(g.y1, y[i + q]);
            }
            sx.segs.push_back(g);
            i += m;
        }
        if ((int32_t)sx.segs.size() > first) {
            SegIndex::Group gr{first, (int32_t)sx.segs.size(), sx.segs[first]};
            for (int32_t j = first + 1; j < gr.end; ++j) {
                const SegIndex::Seg &g = sx.segs[j];
                gr.box.x0 = std::fmin(gr.box.x0, g.x0);
                gr.box.x1 = std::fmax(gr.box.x1, g.x1);
                gr.box.y0 = std::fmin(gr.box.y0, g.y0);
                gr.box.y1 = std::fmax(gr.box.y1, g.y1);
            }
            sx.groups.push_back(gr);
        }
        search = e + 1;
    }
    sx.done.assign(sx.segs.size(), 0);
    sx.stamp = 0;
}

// Float slack of a computed distance against the box distance: the squared
// lower bound of the distance from (px, py) to what lies in the box g.
float segindex_bound(const SegIndex::Seg &g, float px, float py, float pm)
{
    const float dx = px < g.x0 ? g.x0 - px : (px > g.x1 ? px - g.x1 : 0.f);
    const float dy = py < g.y0 ? g.y0 - py : (py > g.y1 ? py - g.y1 : 0.f);
    // The slack grows with the coordinates as float error does. With pm 1000 and box maxima of
    // 1000 each it is 0.02 + 0.03 = 0.05, so a box 3 away in x and 4 in y gives (5 - 0.05)^2,
    // about 24.5, instead of 25. Too small a slack could skip the true winner.
    const float slack = 0.02f + 1e-5f * (pm + std::fmax(std::fabs(g.x0), std::fabs(g.x1)) +
                                         std::fmax(std::fabs(g.y0), std::fabs(g.y1)));
    const float lb = std::sqrt(dx * dx + dy * dy) - slack;
    return lb > 0.f ? lb * lb : 0.f;
}

// findindex_ / findindexqq_ over the index in their own order (the QQ
// search's second pass over the on-curve points, for no segment found, is
// left to findindexqq_).
void segindex_find_inorder(const SegIndex &sx, int32_t n, int16_t *k, float *x, float *y, float *xp,
                   float *yp, float *tresult, int32_t *index, int32_t *status)
{
    *status = 1;
    *index = -1;
    *tresult = 0.f;
    // Holds a squared distance, as do the bounds compared with it. Its huge start value lets the
    // first segments through all the skip tests.
    real best = 1e20f;
    const float px = *xp, py = *yp;
    const float pm = std::fabs(px) + std::fabs(py);
    for (const SegIndex::Seg &g : sx.segs) {
        const float lb = segindex_bound(g, px, py, pm);
        const integer i = g.i;
        if (g.line) {
            // The foot lies on the segment: not nearer than the box.
            if (lb >= best) continue;
            real ab, cf, sf;
            integer st;
            abstax_(xp, yp, &x[i], &y[i], &x[i + 1], &y[i + 1], &ab, &cf, &sf, &st);
            // A line sets the index and the bound but leaves *tresult alone. The strict comparison
            // keeps the earlier segment when two are equally near.
            if (st == 0 && ab * ab < best) {
                *index = i;
                best = ab * ab;
            }
            continue;
        }
        // An accepted foot (tangential part under 0.01) is as far as the box
        // less 0.0001 in squares.
        if (lb - 1e-4f >= best) continue;
        // Repeats the plain search's own preselection: a curve is evaluated only when the point is
        // in its box or some side lies within the best distance so far. Because best shrinks along
        // the way, the outcome depends on the order of the segments.
        const bool inbox = px >= g.x0 && px <= g.x1 && py >= g.y0 && py <= g.y1;
        auto near = [&](real a1, real b1) { return (a1 - b1) * (a1 - b1) <= best; };
        bool look = inbox || near(px, g.x0) || near(px, g.x1) || near(py, g.y0) || near(py, g.y1);
        if (!sx.qq)
            look = look || near(px, g.y0) || near(px, g.y1) || near(py, g.x0) || near(py, g.x1);
        if (!look) continue;
        real t, dr, dt;
        if (sx.qq)
            distpointqq(xp, yp, &x[i], &y[i], &x[i + 1], &y[i + 1], &x[i + 2], &y[i + 2], &t, &dr, &dt);
        else
            distpointbezier(xp, yp, &x[i], &y[i], &x[i + 1], &y[i + 1], &x[i + 2], &y[i + 2],
                            &x[i + 3], &y[i + 3], &t, &dr, &dt);
        if (std::fabs(dt) < 0.01f && dr * dr < best) {
            *index = i;
            *tresult = t;
            best = dr * dr;
        }
    }
    // Only QQ takes this way out; for BE an index still at -1 is reported as status 1.
    if (*index < 0 && sx.qq) {
        integer nn = n;
        findindexqq_(&nn, k, x, y, xp, yp, tresult, index, status);
        return;
    }
    *status = *index >= 0 ? 0 : 1;
}

// The same answer with the nearest boxes first.  The in-order search ends on
// the first segment (in its order) of least distance among the accepted
// ones, since what it skips cannot come nearer; so a few segments of the
// nearest contour box give a small bound at once, and the rest is visited
// only where its box could beat or tie it.  A line winner takes the in-order
// search again, whose parameter is then that of the last curve it accepted
// before, and so does a curve winner that the in-order search could pass
// over (below).
void segindex_find(const SegIndex &sx, int32_t n, int16_t *k, float *x, float *y, float *xp,
                   float *yp, float *tresult, int32_t *index, int32_t *status)
{
    const float px = *xp, py = *yp;
    const float pm = std::fabs(px) + std::fabs(py);
    // When the counter wraps to 0, old marks could equal a new stamp and hide segments from the
    // search, so the marks are cleared and counting restarts at 1, a value no cleared mark has.
    if (++sx.stamp == 0) {
        std::fill(sx.done.begin(), sx.done.end(), 0u);
        sx.stamp = 1;
    }
    // a box bound no greater than that of any segment inside (an accepted
    // curve foot lies up to 0.0001 in squares inside its box bound)
    auto key = [&](const SegIndex::Seg &g, bool line) {
        return segindex_bound(g, px, py, pm) - (line ? 0.f : 1e-4f);
    };
    real best = 1e20f, bt = 0.f;
    int32_t win = -1;
    // Evaluates segment j and keeps it if it beats the winner. It is marked done before any test,
    // so a rejected segment is not computed a second time in the later pass.
    auto eval = [&](int32_t j) {
        sx.done[j] = sx.stamp;
        const SegIndex::Seg &g = sx.segs[j];
        const integer i = g.i;
        real d2, t = 0.f;
        if (g.line) {
            real ab, cf, sf;
            integer st;
            abstax_(xp, yp, &x[i], &y[i], &x[i + 1], &y[i + 1], &ab, &cf, &sf, &st);
            if (st != 0) return;
            d2 = ab * ab;
        } else {
            real dr, dt;
            if (sx.qq)
                distpointqq(xp, yp, &x[i], &y[i], &x[i + 1], &y[i + 1], &x[i + 2], &y[i + 2], &t, &dr, &dt);
            else
                distpointbezier(xp, yp, &x[i], &y[i], &x[i + 1], &y[i + 1], &x[i + 2], &y[i + 2],
                                &x[i + 3], &y[i + 3], &t, &dr, &dt);
            // Written as a negation so that a NaN residual is rejected as well.
            if (!(std::fabs(dt) < 0.01f)) return;
            d2 = dr * dr;
        }
        // Segments are visited out of order here, so a tie must go to the lower position by hand;
        // the in-order search gets this from its strict comparison.
        if (d2 < best || (d2 == best && j < win)) {
            best = d2;
            bt = t;
            win = j;
        }
    };
    // cannot beat the winner nor tie it earlier in the search order
    auto hopeless = [&](float kj, int32_t j) { return kj > best || (kj == best && j > win); };
    const int32_t ng = (int32_t)sx.groups.size();
    int32_t gm = -1;
    float gkm = 0.f;
    // Picks the contour whose box is nearest. The curve form of the key is used because a group
    // may hold curves as well as lines.
    for (int32_t c = 0; c < ng; ++c) {
        const float kc = key(sx.groups[c].box, false);
        if (gm < 0 || kc < gkm) {
            gm = c;
            gkm = kc;
        }
    }
    // At most three segments of that contour are tried, each time the one with the smallest key
    // not yet done. This only tightens best; the pass over all groups below makes the result
    // complete.
    for (int r = 0; r < 3 && gm >= 0; ++r) {
        const SegIndex::Group &gr = sx.groups[gm];
        int32_t m = -1;
        float km = 0.f;
        for (int32_t j = gr.first; j < gr.end; ++j) {
            if (sx.done[j] == sx.stamp) continue;
            const float kj = key(sx.segs[j], sx.segs[j].line);
            if (m < 0 || kj < km) {
                m = j;
                km = kj;
            }
        }
        if (m < 0 || hopeless(km, m)) break;
        eval(m);
    }
    for (const SegIndex::Group &gr : sx.groups) {
        // Strictly greater, so a contour whose key equals best is still opened: a segment in it
        // could tie and stand earlier in the order.
        if (key(gr.box, false) > best) continue;
        for (int32_t j = gr.first; j < gr.end; ++j)
            if (sx.done[j] != sx.stamp && !hopeless(key(sx.segs[j], sx.segs[j].line), j)) eval(j);
    }
    if (win < 0 || sx.segs[win].line) {
        segindex_find_inorder(sx, n, k, x, y, xp, yp, tresult, index, status);
        return;
    }
    // The in-order search skips a curve whose box sides all lie farther off
    // in x or y than its best so far; that can pass over the winner only when
    // the winner comes nearer than all its box sides (float rounding at a
    // box side), and then its order decides.
    {
        const SegIndex::Seg &g = sx.segs[win];
        const bool inbox = px >= g.x0 && px <= g.x1 && py >= g.y0 && py <= g.y1;
        if (!inbox) {
            auto sq = [](real a1, real b1) { return (a1 - b1) * (a1 - b1); };
            // Uses the same side distances as the look test in segindex_find_inorder, with the
            // extra pairs for BE. The two places must be changed together, or this check no longer
            // tells when that test could pass over the winner.
            real m = std::fmin(std::fmin(sq(px, g.x0), sq(px, g.x1)), std::fmin(sq(py, g.y0), sq(py, g.y1)));
            if (!sx.qq)
                m = std::fmin(m, std::fmin(std::fmin(sq(px, g.y0), sq(px, g.y1)), std::fmin(sq(py, g.x0), sq(py, g.x1))));
            if (best < m) {
                segindex_find_inorder(sx, n, k, x, y, xp, yp, tresult, index, status);
                return;
            }
        }
    }
    *index = sx.segs[win].i;
    *tresult = bt;
    *status = 0;
}

// The kind of the old outline: BE (cubic segments of 3 steps) or QQ
// (quadratic segments of 2 steps), and its segment index (none: the plain
// search).
struct Kind {
    int32_t seglen;
    // Not owned. It must belong to the very outline handed along with the Kind, because the
    // indices found through it are used on those arrays.
    const SegIndex *segs = nullptr;
    bool qq() const { return seglen == 2; }
};

// Nearest old segment of (xp, yp) and the distance from it (a line counts
// by its index only); false when there is none.
bool findindex_and_dist(Kind kd, int32_t betot, int16_t *kbe, float *xbe, float *ybe, float xp,
                        float yp, int32_t *index, float *d)
{
    // Local copies give the searches the pointer types they expect and a failure state to start
    // from, so *index and *d are written only once a segment is found.
    integer n = betot, idx = -1, st = 1;
    real t = 0.f;
    if (kd.segs)
        segindex_find(*kd.segs, n, kbe, xbe, ybe, &xp, &yp, &t, &idx, &st);
    else if (kd.qq())
        findindexqq_(&n, kbe, xbe, ybe, &xp, &yp, &t, &idx, &st);
    else
        findindex_(&n, kbe, xbe, ybe, &xp, &yp, &t, &idx, &st);
    if (st != 0 || idx < 0) {
        ttMessage("Internal error, no point found.\n");
        return false;
    }
    *index = idx;
    *d = 0.f;
    // The search returns only an index and a parameter, so the curve point at t is computed again
    // to get its distance. For a line *d stays 0, and the caller tells it from a curve by the
    // index.
    if (kd.qq()) {
        if (idx + 2 < betot && kbe[idx + 1] == 14) {
            float bx, by;
            qqfun_(xbe[idx], ybe[idx], xbe[idx + 1], ybe[idx + 1], xbe[idx + 2], ybe[idx + 2], t, &bx, &by);
            *d = std::hypot(bx - xp, by - yp);
        }
    } else if (idx + 3 < betot && kbe[idx + 1] == 14 && kbe[idx + 2] == 14) {
        // bezfun_ gets the segment start counted from 1, so idx 0 is passed as 1, while qqfun_
        // above takes the coordinates themselves.
        integer n1 = idx + 1;
        real bx, by;
        bezfun_(xbe, ybe, &n1, &t, &bx, &by);
        *d = std::hypot(bx - xp, by - yp);
    }
    return true;
}

// Append-only writer over the caller's arrays, which it does not own. n is the next free position
// and also the count, and points already written may be read or moved through x and y.
struct Out {
    int16_t *k;
    float *x, *y;
    int32_t n, cap;
    bool ok = true;
    void add(int16_t l, float px, float py)
    {
        // A full output drops the point and clears ok for good. Callers need not test each add,
        // but their loops check ok to stop early.
        if (n >= cap) {
            ok = false;
            return;
        }
        k[n] = l;
        x[n] = px;
        y[n] = py;
        ++n;
    }
};

// Dense list along the ZQ run from..to (at most 255 segments) and a cubic
// fit of it; the fitted points after the first are appended.
void fit_zqtobe(ZQDETAIL *zqd, int32_t from, int32_t to, Out &o, float eps)
{
    // Parallel lists per dense point: position in u and v, direction in tu and tv, and in dd the
    // length of the way to the next dense point.
    real u[DENSE], v[DENSE], tu[DENSE], tv[DENSE], dd[DENSE];
    int32_t m = 0;
    for (int32_t p = from; p < to && m < DENSE - 2; ++p) {
        // Each ZQ segment yields two entries, its start and a middle point. With a valid circle
        // the middle is the circle's xh, yh and the two lengths are its own; otherwise it is the
        // chord's midpoint with half the length each, so a straight step of 10 gives 5 and 5.
        const ZQDETAIL &r = zqd[p], &q = zqd[p + 1];
        u[m] = r.x;
        v[m] = r.y;
        tu[m] = r.c_aus;
        tv[m] = r.s_aus;
        if (r.cir.is_valid) {
            dd[m] = r.cir.weglaenge1;
            ++m;
            u[m] = r.cir.xh;
            v[m] = r.cir.yh;
            dd[m] = r.cir.weglaenge2;
        } else {
            dd[m] = r.weglaenge / 2;
            ++m;
            u[m] = (r.x + q.x) / 2;
            v[m] = (r.y + q.y) / 2;
            dd[m] = r.weglaenge / 2;
        }
        tu[m] = r.c0;
        tv[m] = r.s0;
        ++m;
    }
    // The end point has no step after it, so it takes the arriving direction c_ein, s_ein and
    // length 0. The loop's limit of DENSE - 2 leaves room for it.
    u[m] = zqd[to].x;
    v[m] = zqd[to].y;
    tu[m] = zqd[to].c_ein;
    tv[m] = zqd[to].s_ein;
    dd[m] = 0.f;
    ++m;
    int16_t kk[DENSE];
    real xx[DENSE], yy[DENSE];
    integer np = m, i0 = 0, st = 0, lxx = DENSE;
    real one = 1.f;
    kk[0] = 13;
    xx[0] = u[0];
    yy[0] = v[0];
    zqbezier_(&np, &one, &eps, u, v, tu, tv, dd, &i0, kk, xx, yy, &st, &lxx);
    // Starts at 1 because the run's first point already stands in the output, as the point before
    // the curve or as the end of the preceding piece.
    for (int32_t q = 1; q < i0 && q < DENSE; ++q) o.add(kk[q], xx[q], yy[q]);
}

// The ZQ run from..to (at most 1000 points) as quadratic segments; the
// points after the first are appended, labels 15 as 13.
void fit_zqtoqq(int32_t from, int32_t to, int16_t *kzq, float *xzq, float *yzq, Out &o, float eps)
{
    const int32_t cap = 1000;
    // Points beyond the cap would be lost, so the caller cuts longer runs into pieces of at most
    // 1000 points.
    int32_t m = to - from + 1;
    if (m > cap) m = cap;
    std::vector<int16_t> tk((size_t)m), kn(cap);
    std::vector<float> tx((size_t)m), ty((size_t)m), xn(cap), yn(cap);
    for (int32_t q = 0; q < m; ++q) {
        tk[q] = kzq[from + q];
        tx[q] = xzq[from + q];
        ty[q] = yzq[from + q];
    }
    // The run is relabelled in a private copy to look like a contour of its own, starting with 12
    // and ending on an anchor. The caller's labels stay untouched.
    tk[0] = 12;
    tk[m - 1] = 13;
    // One block holds the six work arrays of m floats that wank4_ fills and kontqqc_ reads. The
    // pointers into it hold only while t is not resized.
    std::vector<float> t(6 * (size_t)m);
    integer nt = m;
    float *c = t.data(), *sn = c + m, *g = sn + m, *c0 = g + m, *s0 = c0 + m, *ds = s0 + m;
    wank4_(&nt, tk.data(), tx.data(), ty.data(), c, sn, g, c0, s0, ds);
    std::vector<integer> indzq(cap);
    integer typ = 2, a = 0, e = m - 1, lk = cap, nk = -1, st = 0;
    real one = 1.f;
    kontqqc_(&typ, &a, &e, &one, tk.data(), tx.data(), ty.data(), kn.data(), xn.data(), yn.data(),
             &lk, &nk, g, c, sn, ds, c0, s0, &eps, &st, indzq.data());
    // nk is the index of the last point, so the count is one more. If it is still at its start
    // value of -1, nothing is appended.
    int32_t nq = nk + 1;
    if (nq < 1) return;
    reinsertanchor(&nq, kn.data(), xn.data(), yn.data(), cap);
    for (int32_t q = 1; q < nq; ++q) o.add(kn[q] == 15 ? 13 : kn[q], xn[q], yn[q]);
}

int32_t find_zq_section(Kind kd, BBE *bbe, int32_t betot, int16_t *kbe, float *xbe, float *ybe,
                        int32_t beindex, int16_t *kheadzq, int16_t *kzq, float *xzq, float *yzq,
                        int32_t direction, int32_t *firstindex, int32_t *lastindex);

// Looks for a run of new points for each old curve segment and writes the match into every point
// of the run. Forward matches are entered first, so a backward match overwrites them where both
// claim a point.
void bbe_match_old(Kind kd, BBE *b, int32_t betot, int16_t *khbe, int16_t *kbe, float *xbe,
                   float *ybe, int16_t *khzq, int16_t *kzq, float *xzq, float *yzq)
{
    const int32_t nc = contour_count(khbe);
    for (int32_t dir : {1, -1})
        for (int32_t c = 0; c < nc; ++c) {
            int32_t a, e;
            if (!range(khbe, c, &a, &e) || e >= betot) continue;
            for (int32_t i = a; i < e; ++i) {
                if (kbe[i] == 14) continue;
                const int32_t n1 = nextindc(a, e, 1, i), n2 = nextindc(a, e, 1, n1);
                // Lines are passed over, as the last pass copies anchors directly. For QQ one
                // control point is enough, and the whole segment must end within the contour.
                if (kbe[n1] != 14 || (!kd.qq() && kbe[n2] != 14) || i + kd.seglen > e) continue;
                int32_t f, l;
                if (!find_zq_section(kd, b, betot, kbe, xbe, ybe, i, khzq, kzq, xzq, yzq, dir, &f, &l))
                    continue;
                // Steps from f to l in the run's direction, both ends included. A shared end point
                // keeps the entry written last, which does no harm at an anchor, because the last
                // pass reads matches only at points labelled 14.
                for (int32_t p = f, g = 0; g <= b->zqtot; p += dir, ++g) {
                    if (p < 0 || p >= b->zqtot) break;
                    b->old_be_index_match[p] = dir;
                    b->old_be_index[p] = i;
                    b->old_be_contour_index[p] = c;
                    b->first_zq_index[p] = f;
                    b->last_zq_index[p] = l;
                    if (p == l) break;
                }
            }
        }
}

// Finds the run of new points that follows one old curve: a point near the curve's start, then
// curve points that all have this segment as their nearest, then a point near its end. For
// direction -1 the contour is walked backwards, so *firstindex is normally the higher index.
// Returns 0 with both at -1 when any condition fails.
int32_t find_zq_section(Kind kd, BBE *bbe, int32_t betot, int16_t *kbe, float *xbe, float *ybe,
                        int32_t beindex, int16_t *kheadzq, int16_t *kzq, float *xzq, float *yzq,
                        int32_t direction, int32_t *firstindex, int32_t *lastindex)
{
    *firstindex = *lastindex = -1;
    const float sx = xbe[beindex], sy = ybe[beindex], ex = xbe[beindex + kd.seglen], ey = ybe[beindex + kd.seglen];
    // In the run walk a failed search of a QQ point is reported.
    auto near_segment = [&](int32_t q, bool walk) {
        int32_t idx;
        float d;
        if (!findindex_and_dist(kd, betot, kbe, xbe, ybe, xzq[q], yzq[q], &idx, &d)) {
            if (walk && kd.qq())
                ttMessage("<bbe_find_zq_section_qq> bad status findindex_and_dist_qq for zq dig %ld\n", (long)q);
            return false;
        }
        // Distance alone is not enough, since a neighbouring segment may also lie within SEGDIST;
        // the search must name this very segment.
        return d <= SEGDIST && idx == beindex;
    };
    int32_t first = -1, a = 0, e = 0;
    bool closed = false;
    for (int32_t c = 0; c < bbe->nko && first < 0; ++c) {
        // Cheap rejection before any point is examined: a contour whose extents, widened by
        // MARGIN, miss the start point cannot hold a point within NEAR of it.
        if (sx < bbe->contour_xmin[c] - MARGIN || sx > bbe->contour_xmax[c] + MARGIN ||
            sy < bbe->contour_ymin[c] - MARGIN || sy > bbe->contour_ymax[c] + MARGIN)
            continue;
        if (!range(kheadzq, c, &a, &e) || e >= bbe->zqtot || e <= a) continue;
        closed = xzq[a] == xzq[e] && yzq[a] == yzq[e];
        for (int32_t p = a; p < e && first < 0; ++p) {
            if (!(dist(sx, sy, xzq[p], yzq[p]) < NEAR)) continue;
            const int32_t q = nextindc(a, e, direction, p);
            // On a closed contour a and e are the same place. A backward run starting there is
            // given e, so that bbe_match_old can walk it with falling indices: with a 0 and e 12
            // it begins at 12, not 0.
            if (kzq[q] == 14 && near_segment(q, false)) first = (direction < 0 && p == a && closed) ? e : p;
        }
    }
    if (first < 0) return 0;
    if (kzq[nextindc(a, e, direction, first)] != 14) return 0;
    int32_t p = first, end = -1;
    for (int32_t step = 0; step < MAXSTEPS; ++step) {
        const int32_t q = nextindc(a, e, direction, p);
        // The end is tested before the label, so the run may close on an anchor or on a curve
        // point. An anchor that is not near the end breaks the walk, and the segment stays
        // unmatched.
        if (dist(xzq[q], yzq[q], ex, ey) < NEAR) {
            end = q;
            break;
        }
        if (kzq[q] != 14) break;
        if (!near_segment(q, true)) return 0;
        p = q;
    }
    if (end < 0) return 0;
    // The counterpart for the run's end: a backward run that arrives at the closing point is
    // recorded as ending at a, the low end of the index range.
    if (direction < 0 && end == e && closed) end = a;
    *firstindex = first;
    *lastindex = end;
    return 1;
}

// Drives the whole back-fit for either kind. *ista is only ever set to 1 here, so the caller must
// preset it, and *betotnew is written on success only; after an overflow the output arrays may
// already hold part of the result.
void backfit(Kind kd, int32_t *pzqtotold, int16_t *kheadzqold, int16_t *kzqold,
                  float *xzqold, float *yzqold, int32_t *pzqtotnew, int16_t *kheadzqnew,
                  int16_t *kzqnew, float *xzqnew, float *yzqnew, int32_t *pbetotold,
                  int16_t *kheadbeold, int16_t *kbeold, float *xbeold, float *ybeold,
                  int32_t *betotnew, int16_t *kbenew, float *xbenew, float *ybenew,
                  int32_t lkxybenew, float *eps, int32_t *ista)
{
    const int32_t n = *pzqtotnew;
    if (n < 1) {
        *ista = 1;
        return;
    }
    BBE *b = bbe_init(*pbetotold, kheadbeold, kbeold, xbeold, ybeold, *pzqtotold, kheadzqold,
                      kzqold, xzqold, yzqold, n, kheadzqnew, kzqnew, xzqnew, yzqnew);
    int32_t nn = n;
    ZQDETAIL *zqd = b ? zqdetail_(&nn, kheadzqnew, kzqnew, xzqnew, yzqnew) : nullptr;
    if (!b || !zqd) {
        if (b) bbe_free(b);
        fifa(&b);
        freedetail_(&zqd);
        *ista = 1;
        return;
    }
    // Lives on this stack frame and is reached through the local copy of kd. It has to be built
    // before bbe_match_old, which runs a search for many points of the new outline.
    SegIndex segs;
    segindex_build(segs, kd.qq(), *pbetotold, kbeold, xbeold, ybeold);
    kd.segs = &segs;
    bbe_match_old(kd, b, *pbetotold, kheadbeold, kbeold, xbeold, ybeold, kheadzqnew, kzqnew, xzqnew,
                     yzqnew);
    Out o{kbenew, xbenew, ybenew, 0, lkxybenew};
    const float ext = 3.1590459927777776f;
    for (int32_t c = 0; c < b->nko && o.ok; ++c) {
        int32_t a, e;
        if (!range(kheadzqnew, c, &a, &e) || e >= n) continue;
        // Copies the old contour with its labels, including control points and anchors that the ZQ
        // form does not carry over, so an untouched contour suffers no fitting error.
        if (b->zq_contour_is_unchanged[c]) {
            for (int32_t p = b->start_ind_in_beqq[c]; p <= b->end_ind_in_beqq[c]; ++p)
                o.add(kbeold[p], xbeold[p], ybeold[p]);
            continue;
        }
        auto curve = [&](int32_t p) { return kzqnew[p] == 14; };
        const int32_t first = o.n;
        for (int32_t i = a; i <= e && o.ok;) {
            // Anchors pass straight through: 12 stays the contour start and any other label that
            // is not a curve point becomes 13.
            if (!curve(i)) {
                o.add(kzqnew[i] == 12 ? 12 : 13, xzqnew[i], yzqnew[i]);
                ++i;
                continue;
            }
            const int32_t m = b->old_be_index_match[i];
            if (m != 0) {
                const int32_t s = b->old_be_index[i];
                // A backward match reads the old segment from its far end. For BE with s = 6 it
                // starts at p0 = 9, adds the control points 8 and 7 and ends on 6; forward it
                // would go 6, 7, 8, 9.
                const int32_t p0 = m > 0 ? s : s + kd.seglen, d = m > 0 ? 1 : -1;
                if (o.n == 0 || (o.x[o.n - 1] != xbeold[p0] && o.y[o.n - 1] != ybeold[p0]))
                    o.add(13, xbeold[p0], ybeold[p0]);
                for (int32_t q = 1; q < kd.seglen; ++q) o.add(14, xbeold[p0 + q * d], ybeold[p0 + q * d]);
                o.add(13, xbeold[p0 + kd.seglen * d], ybeold[p0 + kd.seglen * d]);
                // Continues behind the highest index of the run, which is its last point when
                // forward and its first when backward. A backward run from 12 down to 5 resumes at
                // 13. The next line guarantees progress in any case.
                const int32_t next = (m > 0 ? b->last_zq_index[i] : b->first_zq_index[i]) + 1;
                i = next > i ? next : i + 1;
                continue;
            }
            // The fit begins at the point before the first curve point, which has normally been
            // written already, so the fitted piece joins on to it.
            const int32_t from = i - 1 >= a ? i - 1 : a;
            // Returns the end of the unmatched curve run starting at i: the next anchor, the next
            // matched point or the contour's end. With extremes set and enough turn it also stops
            // at a local minimum or maximum in x or y.
            auto runend = [&](bool extremes, float turn) {
                int32_t j = i;
                while (j < e) {
                    ++j;
                    if (!curve(j) || b->old_be_index_match[j] != 0) break;
                    if (extremes && turn > ext && j < e) {
                        const bool xe = (xzqnew[j] > xzqnew[j - 1] && xzqnew[j] > xzqnew[j + 1]) ||
                                        (xzqnew[j] < xzqnew[j - 1] && xzqnew[j] < xzqnew[j + 1]);
                        const bool ye = (yzqnew[j] > yzqnew[j - 1] && yzqnew[j] > yzqnew[j + 1]) ||
                                        (yzqnew[j] < yzqnew[j - 1] && yzqnew[j] < yzqnew[j + 1]);
                        if (xe || ye) break;
                    }
                }
                return j;
            };
            // Two passes are needed: the first measures the turn of the full run, and the second
            // uses it to decide whether to cut at extremes. QQ runs are never cut there.
            const float turn = std::fabs(bbe_dphi(zqd, from, runend(false, 0.f)));
            const int32_t to = runend(!kd.qq(), turn);
            if (to - from <= 1) {
                o.add(13, xzqnew[to], yzqnew[to]);
            } else if (kd.qq()) {
                for (int32_t p = from; p < to && o.ok;) {
                    // Neighbouring pieces share point q, and 999 steps make the 1000 points
                    // fit_zqtoqq accepts. A run of 1500 steps becomes pieces of 999 and 501.
                    const int32_t q = (to - p > 999) ? p + 999 : to;
                    fit_zqtoqq(p, q, kzqnew, xzqnew, yzqnew, o, *eps);
                    p = q;
                }
            } else {
                // The dense list holds 255 segments: longer runs in pieces.
                for (int32_t p = from; p < to && o.ok;) {
                    const int32_t q = (to - p > 255) ? p + 255 : to;
                    fit_zqtobe(zqd, p, q, o, *eps);
                    p = q;
                }
            }
            // The point at to has been written as the end of the fit, so the walk goes on behind
            // it.
            i = to + 1;
        }
        // A closed contour ends on its start: an old segment's end point
        // standing for the closing point takes the start with it.
        const bool closed = xzqnew[a] == xzqnew[e] && yzqnew[a] == yzqnew[e];
        const int32_t last = o.n - 1;
        if (o.ok && closed && last > first && (o.x[first] != o.x[last] || o.y[first] != o.y[last])) {
            // A gap under one unit is closed by moving the start: with the start at (100, 200) and
            // the last point at (100.4, 200), the start becomes (100.4, 200). A wider gap gets a
            // closing line back to the start instead.
            if (dist(o.x[first], o.y[first], o.x[last], o.y[last]) < NEAR) {
                o.x[first] = o.x[last];
                o.y[first] = o.y[last];
            } else {
                o.add(13, o.x[first], o.y[first]);
            }
        }
    }
    if (!o.ok) *ista = 1;
    else *betotnew = o.n;
    bbe_free(b);
    fifa(&b);
    freedetail_(&zqd);
}

}  // namespace

extern "C" {

// Copies everything, so the caller's arrays may change or go away afterwards. A null khead counts
// as length 0, and a null head leaves the 17 floats unfilled by this function. If any allocation
// fails, the parts obtained are released and null is returned.
STORECHAR *storechar_init(int32_t inumb, int32_t zqtot, int16_t *k, float *x, float *y,
                          int16_t *khead, float *head)
{
    STORECHAR *p = alloc<STORECHAR>(1);
    if (!p) return nullptr;
    const int32_t lkh = khead ? (int32_t)khead[0] * 2048 + khead[1] : 0;
    p->number = inumb;
    p->zqtot = zqtot;
    p->k = alloc<int16_t>(zqtot);
    p->x = alloc<float>(zqtot);
    p->y = alloc<float>(zqtot);
    p->khead = alloc<int16_t>(lkh);
    p->head = alloc<float>(17);
    if (!p->k || !p->x || !p->y || !p->khead || !p->head) {
        storechar_free(&p);
        return nullptr;
    }
    if (zqtot > 0) {
        std::memcpy(p->k, k, sizeof(int16_t) * (size_t)zqtot);
        std::memcpy(p->x, x, sizeof(float) * (size_t)zqtot);
        std::memcpy(p->y, y, sizeof(float) * (size_t)zqtot);
    }
    if (lkh > 0) std::memcpy(p->khead, khead, sizeof(int16_t) * (size_t)lkh);
    if (head) std::memcpy(p->head, head, sizeof(float) * 17);
    return p;
}

// The members go before the structure that holds their pointers. A null argument or a pointer
// already null is accepted.
void storechar_free(STORECHAR **pp)
{
    if (!pp || !*pp) return;
    fifa(&(*pp)->k);
    fifa(&(*pp)->x);
    fifa(&(*pp)->y);
    fifa(&(*pp)->khead);
    fifa(&(*pp)->head);
    fifa(pp);
}

// Releases the arrays but not the BBE itself: whoever got it from bbe_init must still release the
// structure, as backfit does with fifa right after.
void bbe_free(BBE *b)
{
    if (!b) return;
    fifa(&b->old_be_index_match);
    fifa(&b->old_be_index);
    fifa(&b->old_be_contour_index);
    fifa(&b->first_zq_index);
    fifa(&b->last_zq_index);
    fifa(&b->contour_xmin);
    fifa(&b->contour_xmax);
    fifa(&b->contour_ymin);
    fifa(&b->contour_ymax);
    fifa(&b->zq_contour_is_unchanged);
    fifa(&b->start_ind_in_beqq);
    fifa(&b->end_ind_in_beqq);
}

// Allocates the match arrays, one entry per new point or contour, and settles which contours can
// be copied unchanged. The caller owns the result; null means no memory, with nothing left
// allocated.
BBE *bbe_init(int32_t betotold, int16_t *khead_beold, int16_t *kbeold, float *xbeold,
              float *ybeold, int32_t zqtotold, int16_t *khead_zqold, int16_t *kzqold,
              float *xzqold, float *yzqold, int32_t zqtotnew, int16_t *khead_zqnew,
              int16_t *kzqnew, float *xzqnew, float *yzqnew)
{
    (void)kbeold;
    (void)kzqold;
    (void)kzqnew;
    BBE *b = alloc<BBE>(1);
    if (!b) return nullptr;
    const int32_t n = zqtotnew, nko = contour_count(khead_zqnew);
    b->zqtot = n;
    b->nko = nko;
    b->old_be_index_match = alloc<int32_t>(n);
    b->old_be_index = alloc<int32_t>(n);
    b->old_be_contour_index = alloc<int32_t>(n);
    b->first_zq_index = alloc<int32_t>(n);
    b->last_zq_index = alloc<int32_t>(n);
    b->contour_xmin = alloc<float>(nko);
    b->contour_xmax = alloc<float>(nko);
    b->contour_ymin = alloc<float>(nko);
    b->contour_ymax = alloc<float>(nko);
    b->zq_contour_is_unchanged = alloc<int32_t>(nko);
    b->start_ind_in_beqq = alloc<int32_t>(nko);
    b->end_ind_in_beqq = alloc<int32_t>(nko);
    if (!b->old_be_index_match || !b->old_be_index || !b->old_be_contour_index ||
        !b->first_zq_index || !b->last_zq_index || !b->contour_xmin || !b->contour_xmax ||
        !b->contour_ymin || !b->contour_ymax || !b->zq_contour_is_unchanged ||
        !b->start_ind_in_beqq || !b->end_ind_in_beqq) {
        bbe_free(b);
        fifa(&b);
        return nullptr;
    }
    for (int32_t c = 0; c < nko; ++c) {
        int32_t a, e;
        if (!range(khead_zqnew, c, &a, &e) || e >= n) continue;
        integer cnt = e - a + 1;
        // The extents are taken before the tests that may leave the loop early, because
        // find_zq_section needs them for changed contours above all.
        weite_(&xzqnew[a], &cnt, &b->contour_xmin[c], &b->contour_xmax[c]);
        weite_(&yzqnew[a], &cnt, &b->contour_ymin[c], &b->contour_ymax[c]);
        const float px = xzqnew[a], py = yzqnew[a];
        // The start point serves as the key between the outlines: it picks the old ZQ contour to
        // compare with and then the old Bezier contour to copy. If either lookup fails, or the
        // coordinates differ anywhere, the contour is not flagged and gets rebuilt.
        const int32_t oc = find_point_in_char(zqtotold, khead_zqold, xzqold, yzqold, px, py);
        int32_t oa, oe;
        if (oc < 0 || !range(khead_zqold, oc, &oa, &oe)) continue;
        if (!contours_are_equal(xzqnew, yzqnew, a, e, xzqold, yzqold, oa, oe)) continue;
        const int32_t bc = find_point_in_char(betotold, khead_beold, xbeold, ybeold, px, py);
        int32_t ba, be;
        if (bc < 0 || !range(khead_beold, bc, &ba, &be) || be >= betotold) continue;
        b->zq_contour_is_unchanged[c] = 1;
        b->start_ind_in_beqq[c] = ba;
        b->end_ind_in_beqq[c] = be;
    }
    return b;
}

int32_t bbe_find_zq_section(BBE *bbe, int32_t betot, int16_t *kbe, float *xbe, float *ybe,
                            int32_t beindex, int16_t *kheadzq, int16_t *kzq, float *xzq,
                            float *yzq, int32_t direction, int32_t *firstindex,
                            int32_t *lastindex)
{
    // Cubic only and without a segment index, so each nearest-segment lookup takes the plain
    // search.
    return find_zq_section(Kind{3}, bbe, betot, kbe, xbe, ybe, beindex, kheadzq, kzq, xzq, yzq,
                           direction, firstindex, lastindex);
}

void bbe_findindex_many(int32_t qq, int32_t tot, int16_t *k, float *x, float *y, int32_t npos,
                        float *xp, float *yp, int32_t *index, float *t, int32_t *status)
{
    SegIndex sx;
    // Built once for all positions, which is where the gain over separate plain searches comes
    // from. Each position gets its own status, and one failing does not stop the rest.
    segindex_build(sx, qq != 0, tot, k, x, y);
    for (int32_t p = 0; p < npos; ++p)
        segindex_find(sx, tot, k, x, y, &xp[p], &yp[p], &t[p], &index[p], &status[p]);
}

// Adds up the signed turn inside each segment, from the direction leaving point k - 1 to the one
// arriving at k. Bends at the points themselves are not counted, and opposite turns cancel. From 3
// to 5 it sums the segments ending at 4 and 5; an empty range gives 0.
float bbe_dphi(ZQDETAIL *zqd, int32_t ifrom, int32_t ito)
{
    float sum = 0.f;
    for (int32_t k = ifrom + 1; k <= ito; ++k) {
        real aus = std::atan2(zqd[k - 1].s_aus, zqd[k - 1].c_aus), ein = std::atan2(zqd[k].s_ein, zqd[k].c_ein);
        real d;
        bdiffarg_(&ein, &aus, &d);
        sum += d;
    }
    return sum;
}

void bbe_backtobe(int32_t *inumb, int32_t *pzqtotold, int16_t *kheadzqold, int16_t *kzqold,
                  float *xzqold, float *yzqold, int32_t *pzqtotnew, int16_t *kheadzqnew,
                  int16_t *kzqnew, float *xzqnew, float *yzqnew, int32_t *pbetotold,
                  int16_t *kheadbeold, int16_t *kbeold, float *xbeold, float *ybeold,
                  int32_t *betotnew, int16_t *kbenew, float *xbenew, float *ybenew,
                  int32_t lkxybenew, float *eps, int32_t *ista)
{
    (void)inumb;
    // Kind{3} selects cubic segments: three steps from anchor to anchor, the fit by fit_zqtobe,
    // and cuts at extremes for strongly turning runs.
    backfit(Kind{3}, pzqtotold, kheadzqold, kzqold, xzqold, yzqold, pzqtotnew, kheadzqnew, kzqnew,
            xzqnew, yzqnew, pbetotold, kheadbeold, kbeold, xbeold, ybeold, betotnew, kbenew, xbenew,
            ybenew, lkxybenew, eps, ista);
}

void bbe_backtoqq(int32_t *inumb, int32_t *pzqtotold, int16_t *khead_zqold, int16_t *kzqold,
                  float *xzqold, float *yzqold, int32_t *pzqtotnew, int16_t *khead_zqnew,
                  int16_t *kzqnew, float *xzqnew, float *yzqnew, int32_t *pqqtotold,
                  int16_t *khead_qqold, int16_t *kqqold, float *xqqold, float *yqqold,
                  int32_t *qqtotnew, int16_t *kqqnew, float *xqqnew, float *yqqnew,
                  int32_t lkxyqqnew, float *eps, int32_t *ista)
{
    (void)inumb;
    // Kind{2} selects quadratic segments: two steps from anchor to anchor, the fit by fit_zqtoqq,
    // and no cuts at extremes.
    backfit(Kind{2}, pzqtotold, khead_zqold, kzqold, xzqold, yzqold, pzqtotnew, khead_zqnew, kzqnew,
            xzqnew, yzqnew, pqqtotold, khead_qqold, kqqold, xqqold, yqqold, qqtotnew, kqqnew, xqqnew,
            yqqnew, lkxyqqnew, eps, ista);
}

}  // extern "C"
