// The hidden-lines tool: the selected contours combined with each other by a
// boolean operation, in front of the unselected ones.
#include "velmotools.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "backtoqq.h"
#include "conic2bezier.h"
#include "deletepoints.h"
#include "kont.h"
#include "ttmessage.h"
#include "zqkern.h"

namespace {

struct Pts {
    std::vector<int16_t> k;
    std::vector<float> x, y;
    int32_t n = 0;
    Pts() = default;
    explicit Pts(size_t cap) : k(cap), x(cap), y(cap) {}
    // Empty, with room for at least cap points (arrays kept as they are).
    Pts &room(size_t cap)
    {
        if (k.size() < cap) {
            k.resize(cap);
            x.resize(cap);
            y.resize(cap);
        }
        n = 0;
        return *this;
    }
    void add(int16_t l, float px, float py)
    {
        k[n] = l;
        x[n] = px;
        y[n] = py;
        ++n;
    }
};

// Contour header of n points into kh (its capacity the vector's size).
bool header(Pts &p, std::vector<int16_t> &kh)
{
    integer tot = p.n, lk = (integer)kh.size(), st;
    fkhzq_(p.k.data(), p.x.data(), p.y.data(), &tot, kh.data(), &lk, &st);
    return st == 0;
}

// The BE outline made from a TrueType outline turned the other way round
// when its largest contour runs clockwise (TrueType's convention), so that
// outer contours run counter-clockwise and holes clockwise, as in the
// outlines the combination and the back-fit are made for.  Every contour
// turns, so holes keep the sense opposite to their outer contours also
// where overlapping contours make nesting levels ambiguous; the
// combination itself finds which contour a hole belongs to.  True when
// the contours were turned.
bool counterClockwise(Pts &p, const std::vector<int16_t> &kh)
{
    integer nc, last;
    contsdigs_(const_cast<int16_t *>(kh.data()), &nc, &last);
    double big = 0.;
    std::vector<std::pair<integer, integer>> cs;
    for (integer ic = 1; ic <= nc; ++ic) {
        integer idreh, ilage, a, e, st;
        zq4poi_(const_cast<int16_t *>(kh.data()), &ic, &idreh, &ilage, &a, &e, &st);
        if (st != 0 || e < a || e > p.n)
            continue;
        cs.push_back({a, e});
        double ar = 0.;
        for (integer i = a; i < e; ++i)
            ar += (double)p.x[i - 1] * p.y[i] - (double)p.x[i] * p.y[i - 1];
        if (std::fabs(ar) > std::fabs(big))
            big = ar;
    }
    if (big >= 0.)
        return false;
    for (auto &c : cs)
        umdre_(&c.first, &c.second, p.k.data(), p.x.data(), p.y.data());
    return true;
}

// The work arrays of the fixed-size kind, kept from call to call at the
// largest size asked for (the engine writes them before it reads them).
struct Work {
    Pts s, r, zq;
    std::vector<int16_t> khz;
    std::vector<float> c, sn, g, c0, s0, ds;
};

Work &work()
{
    static Work w;
    return w;
}

template <class T> std::vector<T> &room(std::vector<T> &v, size_t n)
{
    if (v.size() < n) v.resize(n);
    return v;
}

// The outline format's own limits on the selected part: point numbers and
// the contour count of a TrueType glyph, which the other kinds hold too.
constexpr int32_t kMaxPoints = 65535, kMaxContours = 32767;
// The most points the work outlines grow to (the ZQ form of a selection
// within those limits: about a hundred for each of its curves).
constexpr size_t kMaxWork = (size_t)1 << 23;

// The host's poll (hidden_lines_set_poll), the scale of the last call's
// work (15000 / body) and what it refused.
bool (*hostpoll)(void *) = nullptr;
void *hostcontext = nullptr;
float lastscale = 1.f;
std::string cause;
// The second try of a union that failed its check (fillchecked) is running.
bool retrying = false;

// The poll of the engine set for one call of hidden_lines, taken off at its end.
struct PollScope {
    PollScope() { kont_set_poll(hostpoll, hostcontext); }
    ~PollScope() { kont_set_poll(nullptr, nullptr); }
};

// The words of what the engine refused (kont_refused), in the outline's units.
void refusedpart()
{
    const kont_refusal *r = kont_refused();
    cause.clear();
    if (!r || r->why == 0)
        return;
    char buf[600];
    const double f = lastscale > 0.f ? lastscale : 1.f;
    const char *why = r->why == KONT_WHY_CONTOUR  ? "one contour more than the engine's work area holds"
                      : r->why == KONT_WHY_NOLINE ? "contours so close together that no cut parts them"
                      : r->why == KONT_WHY_LOOPS  ? "a contour whose loops cannot be split apart where it is cut"
                                                  : "a part not united after the 48 cuts allowed";
    std::snprintf(buf, sizeof buf, "%s: %d contour%s, %d points, %d pieces at x %.0f to %.0f, y %.0f to %.0f", why,
                  (int)r->contours, r->contours == 1 ? "" : "s", (int)r->points, (int)r->pieces, r->xn / f, r->xx / f,
                  r->yn / f, r->yx / f);
    cause = buf;
    // which of the work area's limits the part passes, or, within them
    // all, the engine's own failure
    std::string passed;
    auto limit = [&](integer has, integer most, const char *what) {
        if (has <= most)
            return;
        std::snprintf(buf, sizeof buf, "%s%s %s than the %d the work area holds", passed.empty() ? "" : ", ",
                      passed.empty() ? "more" : "and more", what, (int)most);
        passed += buf;
    };
    limit(r->points, KONT_MAXPT, "points");
    limit(r->pieces, KONT_MAXSEG, "pieces");
    limit(r->contours, KONT_MAXCO, "contours");
    if (passed.empty()) {
        std::snprintf(buf, sizeof buf, "within the work area's %d points, %d pieces and %d contours",
                      (int)KONT_MAXPT, (int)KONT_MAXSEG, (int)KONT_MAXCO);
        passed = buf;
        if (r->engine != 0) {
            std::snprintf(buf, sizeof buf, ", where the engine's union fails with status %d", (int)r->engine);
            passed += buf;
        }
    }
    cause += ": " + passed;
}

// The worker's status for a status of the engine: too little room in the
// work area, a union off the outline's fill, or a stop the host asked
// for, with their own.
int32_t hlStatus(integer st)
{
    if (st == KONT_ST_ROOM || st == 17) {
        if (st == KONT_ST_ROOM) refusedpart();
        return HL_TOO_MANY_POINTS;
    }
    if (st == KONT_ST_FILL) return HL_FILL_CHECK;
    if (st == KONT_ST_CANCEL) return HL_CANCELLED;
    return (int32_t)st;
}

// The contours of a BE outline (two controls 14 a cubic) or of a QQ one
// (controls 14, two of them implying the on-curve point between) as
// polygons, each curve in pieces that keep within a quarter of a unit of it
// (at the body of 15000), each contour with its closing copy (label 12 a
// contour's start, 13 the others).
Pts flattened(const Pts &p, bool cubic)
{
    Pts out;
    out.room(0);
    auto add = [&](int16_t l, double px, double py) {
        out.k.push_back(l);
        out.x.push_back((float)px);
        out.y.push_back((float)py);
        ++out.n;
    };
    for (int32_t f = 0; f < p.n;) {
        int32_t l = f + 1;
        while (l < p.n && p.k[l] != 12) ++l;
        --l;
        const int32_t first = out.n;
        add(12, p.x[f], p.y[f]);
        double ax = p.x[f], ay = p.y[f];
        for (int32_t i = f + 1; i <= l; ++i) {
            if (p.k[i] != 14 || i == l || (cubic && i + 2 > l)) {
                ax = p.x[i];
                ay = p.y[i];
                add(13, ax, ay);
                continue;
            }
            double bx = p.x[i], by = p.y[i], cx, cy, ex, ey;
            if (cubic) {
                cx = p.x[i + 1];
                cy = p.y[i + 1];
                ex = p.x[i + 2];
                ey = p.y[i + 2];
            } else {
                // (the end a point between two controls, else the next point)
                ex = p.k[i + 1] == 14 ? 0.5 * ((double)p.x[i] + p.x[i + 1]) : p.x[i + 1];
                ey = p.k[i + 1] == 14 ? 0.5 * ((double)p.y[i] + p.y[i + 1]) : p.y[i + 1];
                cx = cy = 0.;
            }
            // (n pieces keep within |second derivative| / (8 n^2) of the curve)
            const double d2 = cubic ? 6. * std::max(std::hypot(ax - 2. * bx + cx, ay - 2. * by + cy),
                                                    std::hypot(bx - 2. * cx + ex, by - 2. * cy + ey))
                                    : 2. * std::hypot(ax - 2. * bx + ex, ay - 2. * by + ey);
            const int steps = (int)std::min(256., std::max(1., std::ceil(std::sqrt(d2 / (8. * 0.25)))));
            for (int st = 1; st <= steps; ++st) {
                const double t = (double)st / steps, u = 1. - t;
                if (cubic)
                    add(13, u * u * u * ax + 3. * u * u * t * bx + 3. * u * t * t * cx + t * t * t * ex,
                        u * u * u * ay + 3. * u * u * t * by + 3. * u * t * t * cy + t * t * t * ey);
                else
                    add(13, u * u * ax + 2. * u * t * bx + t * t * ex, u * u * ay + 2. * u * t * by + t * t * ey);
            }
            ax = ex;
            ay = ey;
            i += cubic ? 2 : p.k[i + 1] == 14 ? 0 : 1;
        }
        // (closed by a copy of its start where the last piece ends elsewhere)
        if (out.x.back() != out.x[first] || out.y.back() != out.y[first]) add(13, out.x[first], out.y[first]);
        f = l + 1;
    }
    return out;
}

// The most the union of the Bezier and quadratic roads may differ from
// the selection's nonzero fill, a part of its area: the engine's own
// check measures its outlines of lines and arcs by their points' polygons,
// which the arcs' chords leave a percent or two off; the curves flattened
// finely allow a tight check.
constexpr double kFillTolerance = 5e-3;

// Whether the union r (BE or QQ, as cubic says) is within kFillTolerance of
// the nonzero fill of the selection in, measured along 1024 rows through
// its box; else the cause says by how much it is off.
bool fillchecked(const Pts &in, const Pts &r, bool cubic)
{
    const Pts a = flattened(in, cubic), b = flattened(r, cubic);
    double gap = 0., area = 0.;
    kont::fillgap(a.k.data(), a.x.data(), a.y.data(), a.n, b.k.data(), b.x.data(), b.y.data(), b.n, 1024, gap, area);
    if (!(area > 0.) || gap <= kFillTolerance * area) return true;
    char buf[200];
    std::snprintf(buf, sizeof buf,
                  "the union differs from the selected contours' nonzero fill by %.2f %% of its area "
                  "(at most %.1f %% allowed)",
                  100. * gap / area, 100. * kFillTolerance);
    cause = buf;
    return false;
}

}  // namespace

extern "C" {

const char *hidden_lines_status_text(int32_t status)
{
    const char *text = utilStatusText(HL_STATUS_TABLE, status);
    return text ? text : rwb_status_text(status);
}

void hidden_lines_set_poll(bool (*poll)(void *context), void *context)
{
    hostpoll = poll;
    hostcontext = context;
}

const char *hidden_lines_cause(void)
{
    return cause.c_str();
}

int32_t hidden_lines(rwb_data *prwb, int32_t ifhl)
{
    cause.clear();
    PollScope polled;
    const int32_t kind = rwb_kxytype(prwb);
    if (kind != RWBS_KXY_ZQ && kind != RWBS_KXY_BE && kind != RWBS_KXY_QQ)
        return 0;
    const int32_t n = rwb_zqtot(prwb);
    // The result goes into the buffer's arrays, within their capacities.
    if (rwb_reserve_work(prwb))
        return 1;
    int16_t *k = rwb_k(prwb), *khead = rwb_khead(prwb);
    float *x = rwb_x(prwb), *y = rwb_y(prwb);
    int32_t *sel = rwb_sel(prwb, 1);
    if (!k || !x || !y || !khead || !sel)
        return 1;
    int32_t body = rwb_kh(prwb, 15000);
    if (body <= 0)
        body = 15000;
    const float f = 15000.f / (float)body;
    lastscale = f;

    // The selected contours looked at before any work: every point a
    // finite number, every contour closed (its last point a copy of its
    // first), within the outline format's limits; their points and curves
    // counted for the work areas.
    integer ncont, last;
    contsdigs_(khead, &ncont, &last);
    int32_t nselc = 0, nsel = 0, curves = 0;
    for (integer ic = 1; ic <= ncont; ++ic) {
        integer idreh, ilage, a, e, st;
        zq4poi_(khead, &ic, &idreh, &ilage, &a, &e, &st);
        if (st || e < a || e > n || !sel[ic - 1])
            continue;
        for (integer i = a; i <= e; ++i)
            if (!(std::isfinite(x[i - 1]) && std::isfinite(y[i - 1])))
                return HL_NOT_FINITE;
        // (a lone point, as a composite glyph may hold, encloses nothing
        // and is no open contour)
        if (e > a && (x[a - 1] != x[e - 1] || y[a - 1] != y[e - 1]))
            return HL_OPEN_CONTOUR;
        ++nselc;
        nsel += e - a + 1;
        for (integer i = a; i <= e; ++i)
            curves += k[i - 1] == 14;
    }
    if (nsel > kMaxPoints || nselc > kMaxContours)
        return HL_TOO_MANY_POINTS;

    // The selected part (with room for the implied points of a QQ outline)
    // and the unselected one.
    Work &w = work();
    const size_t scap = 2 * (size_t)nsel + 16;
    Pts sel0(scap), u((size_t)n + 1);
    for (integer ic = 1; ic <= ncont; ++ic) {
        integer idreh, ilage, a, e, st;
        zq4poi_(khead, &ic, &idreh, &ilage, &a, &e, &st);
        if (st || e < a || e > n)
            continue;
        Pts &to = sel[ic - 1] ? sel0 : u;
        for (integer i = a; i <= e; ++i)
            to.add(k[i - 1], x[i - 1], y[i - 1]);
    }
    const size_t lkh = std::max<size_t>(1000, 6 * (size_t)(nselc + ncont) + 8);
    std::vector<int16_t> khs(lkh);
    if (!header(sel0, khs))
        return 1;
    for (int32_t i = 0; i < sel0.n; ++i) {
        sel0.x[i] *= f;
        sel0.y[i] *= f;
    }

    // The work outlines sized from the selection as it will be converted
    // (a cubic of a circle becomes some ten ZQ points; a curve's control
    // points are given 24 each), at least the tool's fixed sizes, and grown
    // while the conversion or the combination finds them too small.
    size_t cap = std::max<size_t>(30000, 24 * (size_t)curves + 4 * (size_t)nsel + 16);
    integer st = 0;
    // The combination left the selected contours as they were (nothing
    // overlaps): the outline is left alone, its order and labels too.
    bool same = false;
    Pts &r = w.r;
    for (;; cap *= 2) {
        st = 0;
        same = false;
        Pts &s = w.s.room(std::max(cap, scap));
        std::copy(sel0.k.begin(), sel0.k.begin() + sel0.n, s.k.begin());
        std::copy(sel0.x.begin(), sel0.x.begin() + sel0.n, s.x.begin());
        std::copy(sel0.y.begin(), sel0.y.begin() + sel0.n, s.y.begin());
        s.n = sel0.n;
        const size_t nkhz = std::max<size_t>(1000, 6 * cap / 4 + 8);
        std::vector<int16_t> &khz = room(w.khz, nkhz);
        std::vector<float> &c = room(w.c, cap), &sn = room(w.sn, cap), &g = room(w.g, cap),
                           &c0 = room(w.c0, cap), &s0 = room(w.s0, cap), &ds = room(w.ds, cap);
        r.room(cap);
        // The Bezier entry: the BE outline be (with its header) combined into r.
        auto combineBe = [&](Pts &be, std::vector<int16_t> &kh) {
            Pts &zq = w.zq.room(cap);
            integer npu = be.n, nko = 0, lkxy = (integer)cap, lkz = (integer)nkhz, op = ifhl;
            // the new pieces fitted back within 4 units of the body of 15000 (10
            // let the union of a glyph with thin details, DejaVuSans' snowman,
            // differ from its fill by more than half a percent of its area), and
            // closer where the fill is thin (hlbeziersub_)
            real eps = 4.f;
            hlbeziersub_(kh.data(), be.k.data(), be.x.data(), be.y.data(), &npu, &nko, r.k.data(),
                         r.x.data(), r.y.data(), &lkxy, khz.data(), &lkz, zq.k.data(), zq.x.data(),
                         zq.y.data(), &lkxy, c.data(), sn.data(), g.data(), c0.data(), s0.data(),
                         ds.data(), &eps, &op, &st);
            r.n = st == 0 ? npu : 0;
            same = st == 0 && nko == 1;
        };
        if (kind == RWBS_KXY_ZQ) {
            real head[17] = {};
            head[7] = (real)s.n;
            integer tot = s.n;
            weite_(s.x.data(), &tot, &head[12], &head[13]);
            integer op = ifhl, lkxy = (integer)s.k.size();
            std::copy(s.k.begin(), s.k.begin() + s.n, r.k.begin());
            std::copy(s.x.begin(), s.x.begin() + s.n, r.x.begin());
            std::copy(s.y.begin(), s.y.begin() + s.n, r.y.begin());
            hlcluster_(&op, s.k.data(), s.x.data(), s.y.data(), &lkxy, c0.data(), s0.data(), ds.data(),
                       head, &st);
            if (st == 0) {
                const int32_t n0 = s.n;
                r.n = (int32_t)head[7];
                // (the combination gives its points to the unit of the body of
                // 15000: an outline it only rounded so is the old one)
                auto near = [](float a, float b) { return std::fabs(a - b) <= 0.51f; };
                same = r.n == n0 && std::equal(s.k.begin(), s.k.begin() + n0, r.k.begin()) &&
                       std::equal(s.x.begin(), s.x.begin() + n0, r.x.begin(), near) &&
                       std::equal(s.y.begin(), s.y.begin() + n0, r.y.begin(), near);
                const int32_t m = r.n;
                r.room((size_t)m);
                std::copy(s.k.begin(), s.k.begin() + m, r.k.begin());
                std::copy(s.x.begin(), s.x.begin() + m, r.x.begin());
                std::copy(s.y.begin(), s.y.begin() + m, r.y.begin());
                r.n = m;
            }
        } else if (kind == RWBS_KXY_BE) {
            combineBe(s, khs);
        } else {
            if (reinsertanchor(&s.n, s.k.data(), s.x.data(), s.y.data(), (int32_t)s.k.size()) != 0)
                return 1;
            Pts be(2 * (size_t)s.n + 2);
            if (conic2bezier_char(s.k.data(), s.x.data(), s.y.data(), s.n, be.k.data(), be.x.data(),
                                  be.y.data(), &be.n, 2 * s.n + 2) != 0 || !header(be, khs))
                return 1;
            Pts bec = be;
            const bool turned = counterClockwise(bec, khs);
            if (!header(bec, khs))
                return 1;
            combineBe(bec, khs);
            if (st == 17 && cap < kMaxWork)
                continue;
            if (st != 0)
                return hlStatus(st);
            if (same)
                return 0;
            for (int32_t i = 0; i < r.n; ++i) {
                ttMessage("bezier nach hl %d: k %d x %f y %f\n", i, r.k[i], r.x[i], r.y[i]);
                if (r.k[i] == 15) r.k[i] = 13;
            }
            if (kont_poll())
                return HL_CANCELLED;
            Pts q(2 * (size_t)r.n + 2 * (size_t)ncont + 16);
            int32_t nold = s.n, nbe = be.n, nnew = r.n;
            const int32_t bst = backtoqq(&nnew, r.k.data(), r.x.data(), r.y.data(), &nold, s.k.data(),
                                         s.x.data(), s.y.data(), &nbe, be.k.data(), be.x.data(),
                                         be.y.data(), &q.n, q.k.data(), q.x.data(), q.y.data(),
                                         (int32_t)q.k.size());
            if (bst != 0)
                return bst;
            // The union turns outer contours and holes alike: the contours
            // turned for it are turned back, so that each keeps its winding
            // (a nesting level read from the header would turn a counter that
            // touches its outer contour, or one of overlapping parts, into a
            // filled contour).
            std::vector<int16_t> khq(std::max<size_t>(1000, 3 * (size_t)q.n + 8));
            if (!header(q, khq))
                return 1;
            integer nq, lq;
            contsdigs_(khq.data(), &nq, &lq);
            for (integer ic = 1; ic <= nq && turned; ++ic) {
                integer idreh, ilage, a, e, zst;
                zq4poi_(khq.data(), &ic, &idreh, &ilage, &a, &e, &zst);
                if (zst == 0 && e > a)
                    umdre_(&a, &e, q.k.data(), q.x.data(), q.y.data());
            }
            deleteanchor(&q.n, q.k.data(), q.x.data(), q.y.data());
            r.room((size_t)q.n);
            r.n = q.n;
            std::copy(q.k.begin(), q.k.begin() + q.n, r.k.begin());
            std::copy(q.x.begin(), q.x.begin() + q.n, r.x.begin());
            std::copy(q.y.begin(), q.y.begin() + q.n, r.y.begin());
        }
        if (st == 17 && cap < kMaxWork)
            continue;
        break;
    }
    if (st != 0)
        return hlStatus(st);
    if (same)
        return 0;
    // The union of the curves checked against the selection's fill: where
    // contours of both senses overlap many deep and the fill by levels
    // fails (a rose whose petals all meet at one point, circles running
    // either way over it), the engine takes its union by the trees, which
    // its own check by the polygons of its points lets be up to 2 % off.
    // Such a union is made once more with the corners where several
    // contours meet pulled apart from the first try on (where the level
    // parts' combinations then succeed), then, pulled so too, cut in two
    // along a line from the first step (each side's overlaps shallower),
    // and refused, in the words of the first try, when still off.
    if (ifhl == 3 && kind != RWBS_KXY_ZQ && !fillchecked(sel0, r, kind == RWBS_KXY_BE)) {
        if (retrying)
            return HL_FILL_CHECK;
        const std::string off = cause;
        retrying = true;
        int32_t again = HL_FILL_CHECK;
        for (int way = 0; way < 2 && again != 0 && again != HL_CANCELLED; ++way) {
            kont::pullcorners(true);
            kont::cutfirst(way == 1);
            again = hidden_lines(prwb, ifhl);
            kont::cutfirst(false);
            kont::pullcorners(false);
        }
        retrying = false;
        if (again == 0 || again == HL_CANCELLED)
            return again;
        cause = off;
        return HL_FILL_CHECK;
    }

    const int32_t total = r.n + u.n;
    if (total > rwb_zqmax(prwb))
        return HL_TOO_MANY_POINTS;
    for (int32_t i = 0; i < r.n; ++i) {
        k[i] = (kind != RWBS_KXY_ZQ && r.k[i] == 15) ? 13 : r.k[i];
        x[i] = r.x[i] / f;
        y[i] = r.y[i] / f;
    }
    for (int32_t i = 0; i < u.n; ++i) {
        k[r.n + i] = u.k[i];
        x[r.n + i] = u.x[i];
        y[r.n + i] = u.y[i];
    }
    rwb_copy_kxy(prwb, total, k, x, y);
    if (kind == RWBS_KXY_BE) {
        integer tot = total, lk = *rwb_lkhead(prwb), hst;
        fkhzq_(k, x, y, &tot, khead, &lk, &hst);
        autofindsa_(k, x, y, khead);
    }
    return 0;
}

}  // extern "C"
