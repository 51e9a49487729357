// Benchmark: overlap removal (union of an outline with itself through the
// boolean engine, BE to ZQ and back) of every FreeSerif.otf glyph, and of the
// 100 glyphs with the most points of NotoSansCJK-Regular.ttc's first font.
#include <chrono>
#include <cstdio>

#include "kont.h"
#include "testfonts.h"
#include "zqbooltest.h"

using namespace velmotest;

static double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

static int run(const char *what, const std::vector<BoolGlyph> &gl)
{
    double total = 0, worst = 0;
    std::string worstName;
    int failed = 0;
    std::vector<shortint> k;
    std::vector<real> x, y;
    for (auto &g : gl) {
        kont_reset();
        double t0 = now();
        integer st = removeOverlapBe(g.k, g.x, g.y, k, x, y);
        double dt = now() - t0;
        total += dt;
        if (dt > worst) {
            worst = dt;
            worstName = g.name;
        }
        failed += st != 0;
    }
    printf("%s: %zu glyphs in %.3f s (%.3f ms a glyph), slowest %s %.1f ms, %d failed\n", what,
           gl.size(), total, gl.empty() ? 0 : total * 1000 / gl.size(), worstName.c_str(),
           worst * 1000, failed);
    return 0;
}

int main()
{
    std::string serif = fontPath("FreeSerif.otf");
    run("FreeSerif.otf every glyph", overlapGlyphs("bench_freeserif_all.txt", "all '" + serif + "' 15000", serif));
    std::string cjk = fontPath("NotoSansCJK-Regular.ttc");
    run("NotoSansCJK font 0, 100 glyphs with the most points",
        overlapGlyphs("bench_notocjk_most.txt", "most '" + cjk + "' 15000 0 100", cjk));
    return 0;
}
