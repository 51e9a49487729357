// Benchmark: point editing on glyphs of about 2000 points (the largest
// FreeSerif glyph, the largest DejaVuSans glyph and its ZQ form, repeated side
// by side): shift, smooth shift, insert and delete of one point, each the
// best of 20 runs on a fresh copy; the hidden-lines union of the largest
// FreeSerif glyph with all its contours selected, and its corner rounding with
// the defaults.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "benchtime.h"
#include "conic2bezier.h"
#include "outlinefonts.h"
#include "testfonts.h"
#include "velmotools.h"
#include "kont.h"
#include "rwbdata.h"
#include "zqkern.h"

using namespace velmotest;

namespace {

// Builds outlines of about 2000 points by repeating a glyph, then times four point edits on each
// through run and bestOf. An outline without a contour header comes back with n = 0, which run
// turns into a failure. The second half of main times hidden_lines and velmo_rounding on the
// single largest FreeSerif glyph, held in an rwb_data instead of an Ol. Any failed operation ends
// the program with an error, so no time is printed for it.
struct Ol {
    std::vector<int16_t> k, kh = std::vector<int16_t>(60000);
    std::vector<float> x, y;
    std::vector<int32_t> sel;
    int32_t n = 0, lkxy = 0, lkhead = 60000;
};

// Copies of the glyph side by side until about 2000 points (none where
// they get no contour header).
Ol repeated(const std::vector<int16_t> &k, const std::vector<float> &x, const std::vector<float> &y,
            int32_t n)
{
    Ol o;
    // Rounds up, so n must be positive: 300 points give 2299 / 300 = 7 copies, 2100 points in all,
    // while a glyph of 2000 or more stays single. The capacity for the 7 copies is 7 * 300 * 3 +
    // 100 = 6400, which leaves room for an edit to add points.
    const int32_t copies = (2000 + n - 1) / n;
    o.lkxy = copies * n * 3 + 100;
    o.k.assign(o.lkxy, 0);
    o.x.assign(o.lkxy, 0);
    o.y.assign(o.lkxy, 0);
    o.sel.assign(o.lkxy, 0);
    for (int32_t c = 0; c < copies; ++c)
        for (int32_t i = 0; i < n; ++i) {
            o.k[o.n] = k[i];
            // Each copy moves 3000 units further along x; y stays as it is.
            o.x[o.n] = x[i] + 3000.f * (float)c;
            o.y[o.n] = y[i];
            ++o.n;
        }
    integer tot = o.n, lk = o.lkhead, st = 0;
    fkhzq_(o.k.data(), o.x.data(), o.y.data(), &tot, o.kh.data(), &lk, &st);
    if (st != 0)
        o.n = 0; // no contour header: no outline to edit
    return o;
}

// The best of 20 runs of the operation, -1 where one failed.
template <class F>
double bestOf(const Ol &base, F op)
{
    std::vector<double> t;
    for (int r = 0; r < 20; ++r) {
        // The operation changes the outline and its selection, so each round starts from a new
        // copy, made before the clock starts.
        Ol o = base;
        const double t0 = velmobench::nowMs();
        const int32_t st = op(o);
        t.push_back(velmobench::nowMs() - t0);
        if (st != 0)
            return -1;
    }
    return velmobench::best(t);
}

// The four edits of one outline; false where one failed (said, no times).
bool run(const char *name, int32_t kind, const Ol &base)
{
    if (base.n == 0) {
        velmobench::failed("%s: no contour header", name);
        return false;
    }
    zqkern_reset();
    // An index near the middle of the outline: 2100 points give 1051.
    const int32_t p = base.n / 2 + 1;
    float dx = 7, dy = -4;
    const double shift = bestOf(base, [&](Ol &o) {
        // The mark is set on the round's copy; the selection in base stays all zero.
        o.sel[p] = 1;
        return velmo_shift_points(kind, &o.n, o.k.data(), o.x.data(), o.y.data(), o.lkxy, &dx, &dy,
                                  o.kh.data(), o.lkhead, o.sel.data());
    });
    const double smooth = bestOf(base, [&](Ol &o) {
        o.sel[p] = 1;
        return velmo_shift_smooth_points(kind, &o.n, o.k.data(), o.x.data(), o.y.data(), o.lkxy, &dx, &dy,
                                         o.kh.data(), o.lkhead, o.sel.data());
    });
    const double insert = bestOf(base, [&](Ol &o) {
        // Inserts 3 units right of and 2 above the chosen point. Unlike the other three edits,
        // this one takes a position and no selection.
        float px = o.x[p] + 3, py = o.y[p] + 2;
        return velmo_insert_point(kind, &o.n, o.k.data(), o.x.data(), o.y.data(), &o.lkxy, o.kh.data(),
                                  &o.lkhead, &px, &py, 0);
    });
    const double del = bestOf(base, [&](Ol &o) {
        o.sel[p] = 1;
        return velmo_delete_points(kind, &o.n, o.k.data(), o.x.data(), o.y.data(), &o.lkxy, o.kh.data(),
                                   &o.lkhead, o.sel.data());
    });
    // A time of -1 marks a failed edit; the message names the first in the order of the tests,
    // even if several failed.
    if (shift < 0 || smooth < 0 || insert < 0 || del < 0) {
        velmobench::failed("%s: the %s failed", name,
                           shift < 0 ? "shift" : smooth < 0 ? "smooth shift" : insert < 0 ? "insert" : "delete");
        return false;
    }
    printf("%-28s %5d points: shift %.2f ms, smooth shift %.2f ms, insert %.2f ms, delete %.2f ms "
           "(goal 16 ms each: %s)\n",
           name, base.n, shift, smooth, insert, del,
           velmobench::goalMark(std::max(std::max(shift, smooth), std::max(insert, del)) < 16));
    return true;
}

template <class G>
const G &largest(const std::vector<G> &v)
{
    // Starts from element 0, so the vector must not be empty; main checks this for both fonts. On
    // equal sizes the earlier glyph wins.
    size_t best = 0;
    for (size_t i = 1; i < v.size(); ++i)
        if (v[i].k.size() > v[best].k.size()) best = i;
    return v[best];
}

}  // namespace

int main()
{
    const auto serif = freeSerifGlyphs();
    const auto dv = dejaVuSimpleGlyphs();
    if (serif.empty() || dv.empty())
        return velmobench::failed("no glyphs of FreeSerif.otf or DejaVuSans.ttf read");
    const FontGlyph &be = largest(serif);
    if (!run("FreeSerif BE (largest)", 2, repeated(be.k, be.x, be.y, (int32_t)be.k.size())))
        return 1;
    // A copy, since reinsertanchor works in place on arrays enlarged to 2n + 2, so 500 points get
    // 1002 places. It updates n, and that count goes to repeated, not the vector size.
    FontGlyph qq = largest(dv);
    int32_t n = (int32_t)qq.k.size();
    qq.k.resize(2 * n + 2);
    qq.x.resize(2 * n + 2);
    qq.y.resize(2 * n + 2);
    reinsertanchor(&n, qq.k.data(), qq.x.data(), qq.y.data(), 2 * n + 2);
    if (!run("DejaVuSans QQ (largest)", 4, repeated(qq.k, qq.x, qq.y, n)))
        return 1;
    std::vector<int16_t> k(40000);
    std::vector<float> x(40000), y(40000);
    int32_t nz = 0;
    // Starts again from the untouched glyph, not from qq.
    if (!zqFromQuadratic(largest(dv), k, x, y, &nz))
        return velmobench::failed("DejaVuSans ZQ (largest): no ZQ form");
    if (!run("DejaVuSans ZQ (largest)", 1, repeated(k, x, y, nz)))
        return 1;
    std::vector<double> t;
    int32_t st = 0;
    for (int r = 0; r < 5; ++r) {
        // Both resets and the building of the outline come before the clock starts, so the time is
        // that of hidden_lines alone.
        kont_reset();
        zqkern_reset();
        rwb_data *b = rwb_alloc();
        rwb_set_kxytype(b, RWBS_KXY_BE);
        rwb_copy_kh(b, 1000);
        rwb_copy_kxy(b, (int32_t)be.k.size(), be.k.data(), be.x.data(), be.y.data());
        rwb_sel(b, 5);
        const double t0 = velmobench::nowMs();
        st = hidden_lines(b, 3);
        t.push_back(velmobench::nowMs() - t0);
        // Freed before the status is looked at, so the failing return leaks nothing.
        rwb_free(&b);
        if (st != 0)
            return velmobench::failed("hidden lines, FreeSerif BE (largest): status %d", st);
    }
    printf("hidden lines, FreeSerif BE (largest, %zu points): %.1f ms (goal 200 ms: %s)\n", be.k.size(),
           velmobench::best(t), velmobench::goalMark(velmobench::best(t) < 200));
    // Without this the best rounding time could be one of the hidden-lines times.
    t.clear();
    RoundingParam prm;
    RoundingParamInit(&prm);
    // Same outline as above, but nothing is selected before the call.
    for (int r = 0; r < 5; ++r) {
        zqkern_reset();
        rwb_data *b = rwb_alloc();
        rwb_set_kxytype(b, RWBS_KXY_BE);
        rwb_copy_kh(b, 1000);
        rwb_copy_kxy(b, (int32_t)be.k.size(), be.k.data(), be.x.data(), be.y.data());
        const double t0 = velmobench::nowMs();
        st = velmo_rounding(b, nullptr, &prm);
        t.push_back(velmobench::nowMs() - t0);
        rwb_free(&b);
        if (st != 0)
            return velmobench::failed("rounding, FreeSerif BE (largest): status %d", st);
    }
    printf("rounding, FreeSerif BE (largest, %zu points): %.1f ms (goal 200 ms: %s)\n", be.k.size(),
           velmobench::best(t), velmobench::goalMark(velmobench::best(t) < 200));
    return 0;
}
