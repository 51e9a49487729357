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
    size_t failed = 0;
    std::vector<FontGlyph> serif = velmobench::sampled(freeSerifGlyphs());
    std::string dir = tempDir();
    std::vector<FontGlyph> cjk = velmobench::sampled(cffGlyphs(cjkFont0Otf(dir)));
    if (serif.empty() || cjk.empty())
        return velmobench::failed("no glyphs of FreeSerif.otf or of NotoSansCJK font 0 read");
    // A conversion that failed on any glyph is no measure of the others.
    const double zq = convert(serif, {RWBS_KXY_ZQ, RWBS_KXY_BE}, &failed);
    if (failed)
        return velmobench::failed("FreeSerif BE -> ZQ -> BE: %zu glyphs failed", failed);
    const double qq = convert(serif, {RWBS_KXY_QQ}, &failed);
    if (failed)
        return velmobench::failed("FreeSerif BE -> QQ: %zu glyphs failed", failed);
    const double cjkQq = convert(cjk, {RWBS_KXY_QQ}, &failed);
    if (failed)
        return velmobench::failed("NotoSansCJK font 0 BE -> QQ: %zu glyphs failed", failed);
    printf("FreeSerif: %zu glyphs\n", serif.size());
    printf("  BE -> ZQ -> BE:  %.3f s (%.3f ms a glyph)\n", zq, 1000 * zq / (double)serif.size());
    printf("  BE -> QQ:        %.3f s\n", qq);
    printf("NotoSansCJK font 0: %zu glyphs\n", cjk.size());
    printf("  BE -> QQ:        %.3f s\n", cjkQq);
    return 0;
}
