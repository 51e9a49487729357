// Benchmark: re-nesting a signet of about 1,000 contours (a Noto Sans CJK
// glyph with many contours repeated on a grid) with TGF_Order_Contours, as
// ZQ contours of its control polygons.
#include <chrono>
#include <cstdio>

#include "benchtime.h"
#include "outlinefonts.h"
#include "testfonts.h"
#include "tgf_insd.h"
#include "tgf_nest.h"
#include "tgfglyphs.h"

using namespace velmotest;

// Takes the sampled CJK glyph with the most contours, tiles shifted copies of it and times
// TGF_Order_Contours twice on one signet. The second call works on what the first one left, so the
// two must stay in this order.
static double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int main()
{
    const std::vector<FontGlyph> cjk = cffGlyphs(cjkFont0Otf(tempDir()));
    std::vector<std::vector<ZQ_Format_Point>> best;
    // Looks at each 101st glyph from index 1000 on; a font of 1,000 glyphs or fewer leaves best
    // empty.
    for (size_t i = 1000; i < cjk.size(); i += 101) {
        auto c = labelledContours(cjk[i].k.data(), cjk[i].x.data(), cjk[i].y.data(), static_cast<int32_t>(cjk[i].k.size()));
        if (c.size() > best.size())
            best = c;
    }
    if (best.empty())
        return velmobench::failed("no CJK glyphs");
    std::vector<std::vector<ZQ_Format_Point>> all;
    // Whole copies are added, so the total may pass 1,000: 30 contours per glyph give 34 copies,
    // 1,020 contours.
    for (int copy = 0; all.size() < 1000; ++copy) {
        // Eight copies to a row: copy 10 moves by 2,200 in X and 1,100 in Y.
        const float dx = 1100.0f * (copy % 8), dy = 1100.0f * (copy / 8);
        for (auto c : best) {
            for (ZQ_Format_Point &p : c)
                p.X += dx, p.Y += dy;
            all.push_back(c);
        }
    }
    TGF_Signet *s = signetFromContours(all, ZQ_Format);
    TGF_Inside_Reset_Seed();
    const double t0 = now();
    TGF_Order_Contours(s);
    const double t1 = now();
    TGF_Order_Contours(s);
    const double t2 = now();
    std::printf("re-nesting %zu contours (%zu per glyph): %.1f ms, again on the nested forest: %.1f ms\n", all.size(),
                best.size(), (t1 - t0) * 1e3, (t2 - t1) * 1e3);
    TGF_Dispose_Sign(s);
    return 0;
}
