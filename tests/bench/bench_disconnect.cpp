// Benchmark: the T-, X- and I-disconnectors on the five largest NotoSansCJK
// font 0 glyphs (BE, body 1000; over 1,000 points in the ZQ form the cuts
// work on): two points half a contour apart for the T- and I-cuts, four
// points a quarter apart for the X-cut.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "benchtime.h"
#include "disconnect.h"
#include "outlinefonts.h"
#include "testfonts.h"
#include "zqkern.h"

using velmotest::FontGlyph;

namespace {

// The on-curve points of the longest contour, without its closing copy.
std::vector<int32_t> anchorsOfLongestContour(const FontGlyph &g)
{
    // Collects indices into the glyph's own arrays, contour by contour. Code 12 opens a contour
    // and code 14 is left out; with codes 12 11 14 14 11, cur becomes 0 1 4 and the result is 0 1.
    std::vector<int32_t> best, cur;
    // The extra step at i == size closes the last contour, which has no following 12 to end it.
    // The size test must come first in both conditions, as k[i] does not exist there.
    for (size_t i = 0; i <= g.k.size(); ++i) {
        if (i == g.k.size() || (g.k[i] == 12 && !cur.empty())) {
            // Longest means most on-curve points, not arc length; on a tie the earlier contour
            // stays.
            if (cur.size() > best.size()) best = cur;
            cur.clear();
        }
        if (i < g.k.size() && g.k[i] != 14) cur.push_back((int32_t)i);
    }
    if (!best.empty()) best.pop_back();
    return best;
}

}  // namespace

// Each glyph gets the three cuts on its BE points and then an X-cut on its ZQ form. A failed cut
// is printed and counted, so the other cuts still run, but a glyph without a ZQ form ends the run
// at once.
int main()
{
    const std::string dir = velmotest::tempDir();
    std::vector<FontGlyph> cjk = velmotest::cffGlyphs(velmotest::cjkFont0Otf(dir));
    if (cjk.empty())
        return velmobench::failed("NotoSansCJK font 0 not found");
    // The sort counts all points, off-curve ones included, largest first; the loop and the final
    // line rely on this order.
    std::sort(cjk.begin(), cjk.end(), [](const FontGlyph &a, const FontGlyph &b) { return a.k.size() > b.k.size(); });
    const char *names[3] = {"T", "X", "I"};
    double worst[3] = {0, 0, 0};
    int runs = 0, failed[3] = {0, 0, 0}, zqFailed = 0;
    double zqWorst = 0;
    for (size_t gi = 0; gi < cjk.size() && gi < 5; ++gi) {
        const FontGlyph &g = cjk[gi];
        const std::vector<int32_t> an = anchorsOfLongestContour(g);
        // A skipped glyph still uses up one of the five places. From eight anchors on, the picks
        // below are distinct and in range: with m = 8 the T- and I-cuts take anchors 1 and 4, the
        // X-cut 1, 2, 4 and 6.
        if (an.size() < 8) continue;
        for (int tool = 0; tool < 3; ++tool) {
            // The cuts change the count and the arrays in place, so each tool starts from fresh
            // copies with room to grow: 1000 points get a capacity of 4200.
            int32_t n = (int32_t)g.k.size(), cap = 4 * n + 200;
            std::vector<int16_t> k(g.k);
            std::vector<float> x(g.x), y(g.y);
            k.resize(cap);
            x.resize(cap);
            y.resize(cap);
            std::vector<int32_t> sel(cap, 0);
            const size_t m = an.size();
            float cx = 0, cy = 0, x2 = 0, y2 = 0, add = 0;
            ZynGuidelines gl;
            zynguidelines_init(&gl);
            // The clock starts after the copies and the guideline setup and stops before the
            // cleanup, so only the cut is timed.
            const double t0 = velmobench::nowMs();
            int32_t r;
            if (tool == 0) {
                sel[an[1]] = sel[an[m / 2]] = 1;
                r = velmo_tdisconnector(2, &cx, &cy, &n, k.data(), x.data(), y.data(), &cap, sel.data(), 10, 1000);
            } else if (tool == 1) {
                for (int j = 0; j < 4; ++j) sel[an[1 + j * (m - 1) / 4]] = 1;
                r = velmo_xdisconnector(2, &n, k.data(), x.data(), y.data(), &cap, &cx, &cy, sel.data(), 1000);
            } else {
                sel[an[1]] = sel[an[m / 2]] = 1;
                r = velmo_idisconnector(2, 2, &gl, &add, &cx, &cy, &x2, &y2, 0, &n, &cap, k.data(), x.data(),
                                        y.data(), sel.data(), 1000);
            }
            const double t = velmobench::nowMs() - t0;
            zynguidelines_exit(&gl);
            worst[tool] = std::max(worst[tool], t);
            failed[tool] += r != 0;
            if (r != 0)
                std::fprintf(stderr, "glyph %u (%zu points): %s-cut failed, status %d\n", g.gid, g.k.size(),
                             names[tool], r);
            else
                std::fprintf(stderr, "glyph %u (%zu points): %s-cut %.2f ms\n", g.gid, g.k.size(), names[tool], t);
        }
        // the X-cut of the ZQ form (the cut without the back-fit to BE)
        {
            // This form gets more room than the BE cuts: 1000 points give a capacity of 20200. The
            // size of kh must stay equal to lkh below, which tells the routine its length.
            int32_t n = (int32_t)g.k.size(), cap = 20 * n + 200;
            std::vector<int16_t> kb(g.k), kh(20000), k(cap);
            std::vector<float> xb(g.x), yb(g.y), x(cap), y(cap);
            integer lkh = 20000, st, nb = n, nz = 0;
            fkhzq_(kb.data(), xb.data(), yb.data(), &nb, kh.data(), &lkh, &st);
            real one = 1;
            if (st == 0)
                betozqnostpcor_(kh.data(), &one, kb.data(), xb.data(), yb.data(), k.data(), x.data(), y.data(), &cap,
                                &nz, &st);
            // One test covers both steps, since the conversion runs only when the header's status
            // is 0.
            if (st != 0 || nz <= 0)
                return velmobench::failed("glyph %u: no ZQ form (status %d)", g.gid, int(st));
            std::vector<int32_t> sel(cap, 0);
            std::vector<int32_t> zan;
            // The conversion renumbers the points, so the BE indices no longer apply. The same
            // four anchors are found again by exactly equal coordinates, and points coded 12 are
            // passed over; several points at one place would all be marked.
            for (int32_t i = 0; i < nz; ++i)
                for (int32_t j = 0; j < 4; ++j)
                    if (x[i] == g.x[an[1 + j * (an.size() - 1) / 4]] && y[i] == g.y[an[1 + j * (an.size() - 1) / 4]] && k[i] != 12) sel[i] = 1;
            float cx = 0, cy = 0;
            // From here n is the ZQ count, which the cut reads and may change.
            n = nz;
            const double t0 = velmobench::nowMs();
            // The first argument goes with the point form: 1 here, 2 for the BE cuts above.
            const int32_t r = velmo_xdisconnector(1, &n, k.data(), x.data(), y.data(), &cap, &cx, &cy, sel.data(), 1000);
            const double t = velmobench::nowMs() - t0;
            zqWorst = std::max(zqWorst, t);
            zqFailed += r != 0;
            if (r != 0)
                std::fprintf(stderr, "glyph %u (%d ZQ points): ZQ X-cut failed, status %d\n", g.gid, (int)nz, r);
            else
                std::fprintf(stderr, "glyph %u (%d ZQ points): ZQ X-cut %.2f ms\n", g.gid, (int)nz, t);
        }
        ++runs;
    }
    // With no glyph measured the slowest times would all be 0 and meet the goal, so zero runs
    // count as a failure.
    if (failed[0] || failed[1] || failed[2] || zqFailed || runs == 0)
        return velmobench::failed("disconnectors on the %d largest NotoSansCJK glyphs: T %d, X %d, I %d and the ZQ "
                                  "X-cut %d failed",
                                  runs, failed[0], failed[1], failed[2], zqFailed);
    // After the sort, cjk[4] is the smallest of the five, hence "and more"; with fewer than five
    // glyphs 0 is printed.
    std::printf("disconnectors on the %d largest NotoSansCJK glyphs (%zu BE points and more): slowest T %.2f ms, X "
                "%.2f ms, I %.2f ms, X on the ZQ form %.2f ms; goal under 50 ms each: %s\n",
                runs, cjk.size() >= 5 ? cjk[4].k.size() : (size_t)0, worst[0], worst[1], worst[2], zqWorst,
                velmobench::goalMark(std::max(std::max(worst[0], worst[1]), std::max(worst[2], zqWorst)) < 50));
    return 0;
}
