// Benchmark: the improver with every switch on, correcting, on the largest
// FreeSerif.otf glyph (BE); the best of five runs and the total over every
// glyph.
#include <cstdio>
#include <vector>

#include "benchtime.h"
#include "improver.h"
#include "outlinefonts.h"
#include "rwbdata.h"
#include "zqkern.h"

namespace {

double once(const velmotest::FontGlyph &g)
{
    int32_t n = (int32_t)g.k.size(), lk = 8 * n + 200, lkh = 20000, st;
    std::vector<int16_t> k(g.k), kh(lkh);
    std::vector<float> x(g.x), y(g.y);
    k.resize(lk), x.resize(lk), y.resize(lk);
    fkhzq_(k.data(), x.data(), y.data(), &n, kh.data(), &lkh, &st);
    ImproveParam p;
    ImproveParamInit(&p);
    p.extrem_pnt_corr = p.tiny_contours = p.aligned_lines = p.double_points = p.double_contours = 1;
    p.channelize = p.inflections = p.sequence_of_contours = p.overlaps = p.open_contours = 1;
    p.strt_pnt_corr = p.single_tangent_pnt = p.tangent_continuity = 1;
    std::vector<int32_t> sel(lk, 0);
    float head[17] = {0};
    std::FILE *keep = stdout;
    stdout = std::fopen("/dev/null", "w");
    double t0 = velmobench::nowMs();
    velmo_improver(RWBS_KXY_BE, head, &n, k.data(), x.data(), y.data(), lk, kh.data(), lkh,
                   sel.data(), &p, 1000, nullptr);
    double t = velmobench::nowMs() - t0;
    std::fclose(stdout);
    stdout = keep;
    return t;
}

}  // namespace

int main()
{
    std::vector<velmotest::FontGlyph> all = velmotest::freeSerifGlyphs();
    if (all.empty()) {
        std::printf("FreeSerif.otf not found\n");
        return 1;
    }
    size_t big = 0;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].k.size() > all[big].k.size()) big = i;
    double best = 1e30;
    for (int r = 0; r < 5; ++r) {
        double t = once(all[big]);
        if (t < best) best = t;
    }
    double total = 0;
    for (const velmotest::FontGlyph &g : all)
        if (!g.k.empty()) total += once(g);
    std::printf("largest glyph %u (%zu points): %.1f ms (goal 200 ms); all %zu glyphs %.0f ms\n",
                all[big].gid, all[big].k.size(), best, all.size(), total);
    return 0;
}
