// Benchmark: kind conversion in the outline store. BE to QQ of every glyph of
// NotoSansCJK-Regular.ttc font 0; BE to ZQ and back of every FreeSerif glyph.
#include <cstdio>
#include <string>
#include <vector>

#include "benchtime.h"
#include "outlinefonts.h"
#include "rwbdata.h"
#include "testfonts.h"
#include "zqkern.h"

using namespace velmotest;

namespace {

void load(rwb_data *b, const FontGlyph &g)
{
    rwb_copy_flags(b, RWBS_KXY_BE);
    rwb_copy_kh(b, 1000);
    rwb_copy_kxy(b, (int32_t)g.k.size(), g.k.data(), g.x.data(), g.y.data());
    rwb_copy_header_hv(b, (int32_t)g.gid, g.tw, g.lsb, 1000, 0);
    rwb_update_charheader(b, 0, 1);
}

// Seconds for converting every glyph through the kinds; failures counted.
double convert(const std::vector<FontGlyph> &glyphs, const std::vector<int32_t> &kinds, size_t *failed)
{
    zqkern_reset();
    rwb_data *b = rwb_alloc();
    *failed = 0;
    const double t0 = velmobench::nowMs();
    for (const FontGlyph &g : glyphs) {
        load(b, g);
        for (int32_t kind : kinds)
            if (rwb_convert(b, 1000, kind)) {
                ++*failed;
                break;
            }
    }
    const double s = (velmobench::nowMs() - t0) / 1000;
    rwb_free(&b);
    return s;
}

} // namespace

int main()
{
    size_t failed = 0, failures = 0;
    std::vector<FontGlyph> serif = velmobench::sampled(freeSerifGlyphs());
    printf("FreeSerif: %zu glyphs\n", serif.size());
    double s = convert(serif, {RWBS_KXY_ZQ, RWBS_KXY_BE}, &failed);
    printf("  BE -> ZQ -> BE:  %.3f s (%.3f ms a glyph), %zu failed\n", s, 1000 * s / (double)serif.size(), failed);
    failures += failed;
    s = convert(serif, {RWBS_KXY_QQ}, &failed);
    printf("  BE -> QQ:        %.3f s, %zu failed\n", s, failed);
    failures += failed;
    std::string dir = tempDir();
    std::vector<FontGlyph> cjk = velmobench::sampled(cffGlyphs(cjkFont0Otf(dir)));
    printf("NotoSansCJK font 0: %zu glyphs\n", cjk.size());
    s = convert(cjk, {RWBS_KXY_QQ}, &failed);
    printf("  BE -> QQ:        %.3f s, %zu failed\n", s, failed);
    failures += failed;
    return failures ? 1 : 0;
}
