// Benchmark: stem recognition for autohinting (lgestem2 at body size 15000)
// over every glyph of DejaVuSans.ttf, the display entry over every glyph of
// FreeSerif.otf and over every glyph of NotoSansCJK-Regular.ttc's first font
// (plain and with the general curve stems).
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "benchtime.h"
#include "outlinefonts.h"
#include "stemfind.h"
#include "stemtest.h"
#include "testfonts.h"

using namespace velmotest;

static double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The glyphs of which the stem finder failed are counted in failures.
static uint32_t failures = 0;

template <typename Src>
static void run(const char *what, const Src &src, uint32_t step, bool autohint, float upm, int16_t fcode = 0)
{
    double total = 0, worst = 0;
    uint32_t worstGid = 0, count = 0, stems = 0, over = 0, failed = 0;
    const int16_t sMax = 500;
    std::vector<float> xy(64 * sMax), w(8 * sMax);
    std::vector<int32_t> kind(8 * sMax), ind(32 * sMax), ih(2 * sMax), iv(2 * sMax);
    StemGlyph g, zq;
    for (uint32_t gid = 0; gid < src.numGlyphs(); gid += step) {
        if (!src.glyph(gid, &g)) continue;
        int16_t code = fcode, num = 0, st = 0;
        double t0 = now();
        if (autohint) {
            if (!stemToZq(g, 15000 / upm, &zq)) continue;
            AutohintParams ahp = {};
            ahp.stemlen = 150;
            float body = 15000;
            CurStemsStore css = {};
            int32_t n = zq.n();
            lgestem2(&code, &n, zq.nest.data(), zq.col.data(), zq.k.data(), zq.x.data(), zq.y.data(), &num, xy.data(),
                     w.data(), kind.data(), ind.data(), &sMax, &st, &body, &ahp, &css);
            free(css.Hori.csi);
            free(css.Vert.csi);
        } else {
            int32_t n = g.n(), nh = 0, nv = 0;
            lgestem1neube(&code, g.kh.data(), &n, g.nest.data(), g.col.data(), g.k.data(), g.x.data(), g.y.data(),
                          &num, xy.data(), w.data(), kind.data(), ind.data(), &sMax, &st, &upm, &nh, ih.data(), &nv,
                          iv.data());
        }
        double dt = now() - t0;
        total += dt;
        if (dt > worst) {
            worst = dt;
            worstGid = gid;
        }
        ++count;
        if (st == 0) stems += num;
        over += st == 6;
        failed += st != 0 && st != 6;
    }
    // A glyph whose stems were not found, or a font without glyphs read,
    // fails the run: no figures of it.
    if (failed || count == 0) {
        velmobench::failed("%s: %u of %u glyphs failed", what, failed, count);
        failures += failed ? failed : 1;
        return;
    }
    printf("%s: %u glyphs in %.3f s (%.3f ms a glyph), slowest gid %u %.1f ms, %u stems, %u overflows\n", what,
           count, total, count ? total * 1000 / count : 0, worstGid, worst * 1000, stems, over);
}

int main()
{
    GlyfSource dv(fontPath("DejaVuSans.ttf"));
    run("lgestem2 DejaVuSans.ttf every glyph, body 15000", dv, velmobench::glyphStep(), true, 2048);
    CffSource fs(fontPath("FreeSerif.otf"));
    run("lgestem1neube FreeSerif.otf every glyph", fs, velmobench::glyphStep(), false, 1000);
    std::string cjk = cjkFont0Otf(tempDir());
    if (cjk.empty())
        return velmobench::failed("no NotoSansCJK font 0 made");
    {
        CffSource nc(cjk);
        run("lgestem1neube NotoSansCJK font 0 every glyph", nc, velmobench::glyphStep(), false, 1000);
        run("lgestem1neube NotoSansCJK font 0 every glyph, general curve stems (code 1)", nc, velmobench::glyphStep(), false, 1000,
            1);
    }
    return failures ? 1 : 0;
}
