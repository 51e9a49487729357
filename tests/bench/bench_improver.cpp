// Benchmark: the improver with every switch on, correcting, on the largest
// FreeSerif.otf glyph (BE); the best of five runs and the total over every
// glyph; and the curve point redistribution (1,20) on the glyph's ZQ form.
#include <cstdio>
#include <vector>

#include "benchtime.h"
#include "improver.h"
#include "outlinefonts.h"
#include "rwbdata.h"
#include "zqimprove.h"
#include "zqkern.h"

namespace {

// Times one improver run on g and returns milliseconds, or -1 when fkhzq_ gives a nonzero status.
// The vectors are copies, so g stays unchanged and each repeat starts from the same outline.
double once(const velmotest::FontGlyph &g)
{
    // The arrays get more room than the outline fills, as the improver works in place: 100 points
    // give a capacity of 1000.
    int32_t n = (int32_t)g.k.size(), lk = 8 * n + 200, lkh = 20000, st = 0;
    std::vector<int16_t> k(g.k), kh(lkh);
    std::vector<float> x(g.x), y(g.y);
    // Growing after the copy keeps the n points in front and fills the rest with zeros; n, not the
    // vector size, says how many points count.
    k.resize(lk), x.resize(lk), y.resize(lk);
    fkhzq_(k.data(), x.data(), y.data(), &n, kh.data(), &lkh, &st);
    // An outline without its contour header is no input: -1.
    if (st != 0)
        return -1;
    ImproveParam p;
    ImproveParamInit(&p);
    p.extrem_pnt_corr = p.tiny_contours = p.aligned_lines = p.double_points = p.double_contours = 1;
    p.channelize = p.inflections = p.sequence_of_contours = p.overlaps = p.open_contours = 1;
    p.strt_pnt_corr = p.single_tangent_pnt = p.tangent_continuity = 1;
    std::vector<int32_t> sel(lk, 0);
    float head[17] = {0};
    std::FILE *keep = stdout;
    // What the call prints to stdout is discarded; opening and closing the sink stay outside the
    // timed span.
    stdout = std::fopen("/dev/null", "w");
    double t0 = velmobench::nowMs();
    velmo_improver(RWBS_KXY_BE, head, &n, k.data(), x.data(), y.data(), lk, kh.data(), lkh,
                   sel.data(), &p, 1000, nullptr);
    double t = velmobench::nowMs() - t0;
    std::fclose(stdout);
    // Must come before the return, since main prints its results through stdout.
    stdout = keep;
    return t;
}

// Check (1,20) of imzq1xx_ on the ZQ form of g (tolerances 2 and 10).
double redistributeOnce(const velmotest::FontGlyph &g, int32_t *before, int32_t *after)
{
    // 100 points give a cap of 4200 for the ZQ arrays. nz starts at 0, so a skipped conversion
    // also fails the nz test below.
    int32_t n = (int32_t)g.k.size(), lkh = 20000, st = 0, cap = 40 * n + 200, nz = 0;
    std::vector<int16_t> k(g.k), kh(lkh), kz(cap);
    std::vector<float> x(g.x), y(g.y), xz(cap), yz(cap);
    fkhzq_(k.data(), x.data(), y.data(), &n, kh.data(), &lkh, &st);
    float one = 1;
    if (st == 0)
        betozq_(kh.data(), &one, k.data(), x.data(), y.data(), kz.data(), xz.data(), yz.data(), &cap,
                &nz, &st);
    // kh still describes the BE points here, so it is built again from the ZQ arrays before
    // imzq1xx_ gets both.
    if (st == 0)
        fkhzq_(kz.data(), xz.data(), yz.data(), &nz, kh.data(), &lkh, &st);
    // No ZQ form to check: -1.
    if (st != 0 || nz <= 0)
        return -1;
    *before = nz;
    std::vector<int16_t> od(cap);
    // Numbers from 1, held at the int16_t maximum: index 32766 gets 32767, and so does every later
    // one.
    for (int32_t i = 0; i < cap; ++i) od[i] = (int16_t)(i < 32767 ? i + 1 : 32767);
    std::vector<float> px(1000), py(1000);
    std::vector<int32_t> shape(1000);
    float tol[4] = {0, 0, 10, 2};
    // total matches the length of px, py and shape; change them together.
    int32_t inumb = 0, total = 1000, index = 0, g1 = 1, g2 = 20, mode = 0;
    std::FILE *keep = stdout;
    stdout = std::fopen("/dev/null", "w");
    double t0 = velmobench::nowMs();
    imzq1xx_(&inumb, &nz, kz.data(), xz.data(), yz.data(), &cap, kh.data(), &lkh, od.data(),
             &tol[0], &tol[1], &tol[2], &tol[3], px.data(), py.data(), shape.data(), &total,
             &index, &g1, &g2, &mode);
    double t = velmobench::nowMs() - t0;
    std::fclose(stdout);
    stdout = keep;
    *after = nz;
    return t;
}

}  // namespace

int main()
{
    std::vector<velmotest::FontGlyph> all = velmobench::sampled(velmotest::freeSerifGlyphs());
    if (all.empty())
        return velmobench::failed("FreeSerif.otf not found");
    // The first glyph wins a tie in point count; the empty check above makes index 0 valid.
    size_t big = 0;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].k.size() > all[big].k.size()) big = i;
    double best = 1e30;
    for (int r = 0; r < velmobench::rounds(5); ++r) {
        double t = once(all[big]);
        if (t < 0)
            return velmobench::failed("glyph %u: no contour header", all[big].gid);
        if (t < best) best = t;
    }
    double total = 0;
    for (const velmotest::FontGlyph &g : all) {
        if (g.k.empty())
            continue;
        // One run per glyph, not a best of several, so the total varies more than the figure for
        // the largest glyph.
        const double t = once(g);
        if (t < 0)
            return velmobench::failed("glyph %u: no contour header", g.gid);
        total += t;
    }
    std::printf("largest glyph %u (%zu points): %.1f ms (goal 200 ms: %s); all %zu glyphs %.0f ms\n",
                all[big].gid, all[big].k.size(), best, velmobench::goalMark(best < 200), all.size(), total);
    int32_t nb = 0, na = 0;
    double rbest = 1e30;
    for (int r = 0; r < velmobench::rounds(5); ++r) {
        double t = redistributeOnce(all[big], &nb, &na);
        if (t < 0)
            return velmobench::failed("glyph %u: no ZQ form", all[big].gid);
        if (t < rbest) rbest = t;
    }
    std::printf("curve point redistribution (1,20) of its ZQ form (%d points, %d after): %.1f ms\n",
                nb, na, rbest);
    // A missed goal changes only the printed mark, not this exit status.
    return 0;
}
