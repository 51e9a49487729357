// Benchmark: the Contouring worker on every FreeSerif.otf glyph (BE, body
// 1000), outward 20 with round corners and overlap removal, each contour
// selected; the total, the time a glyph and the slowest glyph.
#include <cstdio>
#include <vector>

#include "benchtime.h"
#include "contouring.h"
#include "outlinefonts.h"
#include "rwbdata.h"
#include "zqcontour.h"

// Every glyph goes through the same rwb_data: its points are copied in, its contour header is
// built, and only then is the contouring timed. A missing header ends the run at once, while
// failed contourings are counted and reported after the loop.
int main()
{
    std::vector<velmotest::FontGlyph> all = velmobench::sampled(velmotest::freeSerifGlyphs());
    if (all.empty())
        return velmobench::failed("FreeSerif.otf not found");
    rwb_data *p = rwb_alloc();
    rwb_check_lkxy(p, 1, 30000);
    CN_PARAM c{};
    c.contour1x = c.contour1y = 20.f;
    c.factor_x = c.factor_y = 1.f;
    c.round_corners = 1;
    c.remove_overlaps = 1;
    double total = 0, worst = 0;
    unsigned worstGid = 0;
    int done = 0, failed = 0;
    for (const velmotest::FontGlyph &g : all) {
        if (g.k.size() < 2) continue;
        rwb_copy_kxy(p, (int32_t)g.k.size(), g.k.data(), g.x.data(), g.y.data());
        rwb_set_kxytype(p, RWBS_KXY_BE);
        rwb_copy_kh(p, 1000);
        // The routine takes pointers, so it gets local copies of the count and the header
        // capacity; whatever it writes there leaves the fields of p alone.
        integer n = p->zqtot, lk = p->lkhead, st = 0;
        fkhzq_(p->k, p->x, p->y, &n, p->khead, &lk, &st);
        if (st != 0)
            return velmobench::failed("glyph %u: no contour header (status %d)", g.gid, int(st));
        // The header's first two words form one number, the first counting 2048 each. With 0 and
        // 20 this makes (20 - 2) / 6 + 1 = 4 entries, all set to 1.
        std::vector<int32_t> sel((2048 * p->khead[0] + p->khead[1] - 2) / 6 + 1, 1);
        double t0 = velmobench::nowMs();
        int32_t rc = velmo_contouringneu(p, 1000, &c, sel.data());
        double t = velmobench::nowMs() - t0;
        total += t;
        if (t > worst) worst = t, worstGid = g.gid;
        ++done;
        failed += rc != 0;
    }
    rwb_free(&p);
    if (failed)
        return velmobench::failed("contouring FreeSerif: %d of %d glyphs failed", failed, done);
    // If every glyph was skipped, done is 0 and the mean prints as 0 instead of dividing by zero.
    std::printf("contouring FreeSerif: %d glyphs, %.0f ms, %.2f ms a glyph, slowest %.1f ms (glyph %u); goal 60 s, "
                "none over 200 ms: %s\n",
                done, total, done ? total / done : 0.0, worst, worstGid,
                velmobench::goalMark(total < 60000 && worst < 200));
    return 0;
}
