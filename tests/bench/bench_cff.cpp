// Benchmark: the CFF kit reading every glyph of NotoSansCJK-Regular.ttc
// (font 0: CID-keyed, 65,535 glyphs, 18 FDs) with the glyph metrics
// callbacks, and writing them all back.
#include <chrono>
#include <cstdio>

#include "cfr.h"
#include "cfw.h"
#include "cfftest.h"

using namespace velmotest;

static double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int main()
{
    const char *path = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    std::string cff = fontTable(path, "CFF ", 0);
    if (cff.empty()) {
        fprintf(stderr, "no 'CFF ' table in %s\n", path);
        return 1;
    }
    const int rounds = 3;
    double best = 1e9, bestBeg = 1e9, bestWrite = 1e9;
    long glyphs = 0;
    for (int r = 0; r < rounds; r++) {
        CffMemStreams s(cff);
        double t0 = now();
        cfrCtx h = cfrNew(&s.mem, &s.cb, CFR_CHECK_ARGS);
        abfTopDict *top = nullptr;
        if (cfrBegFont(h, 0, 0, &top)) {
            fprintf(stderr, "cfrBegFont: %s\n", cfrLastErrStr(h));
            return 1;
        }
        double t1 = now();
        abfMetricsCtx met;
        abfMetricsInit(&met);
        abfGlyphCallbacks cb = abfGlyphMetricsCallbacks;
        cb.direct_ctx = &met;
        if (cfrIterateGlyphs(h, &cb)) {
            fprintf(stderr, "cfrIterateGlyphs: %s\n", cfrLastErrStr(h));
            return 1;
        }
        double t2 = now();
        // Write all glyphs back.
        CffMemStreams out;
        cfwCtx w = cfwNew(&out.mem, &out.cb, CFW_CHECK_ARGS);
        cfwBegSet(w, 0x70);
        cfwBegFont(w, nullptr);
        abfGlyphCallbacks wcb = cfwGlyphCallbacks;
        wcb.direct_ctx = w;
        cfrIterateGlyphs(h, &wcb);
        cfwEndFont(w, top);
        cfwEndSet(w);
        double t3 = now();
        cfwFree(w);
        glyphs = top->sup.nGlyphs;
        cfrEndFont(h);
        cfrFree(h);
        if (t2 - t1 < best) best = t2 - t1;
        if (t1 - t0 < bestBeg) bestBeg = t1 - t0;
        if (t3 - t2 < bestWrite) bestWrite = t3 - t2;
    }
    printf("NotoSansCJK-Regular.ttc font 0: %ld glyphs, 'CFF ' %zu bytes\n", glyphs, cff.size());
    printf("cfrBegFont (parse):           %8.1f ms\n", bestBeg * 1e3);
    printf("cfrIterateGlyphs (metrics):   %8.1f ms  (%.0f glyphs/s)\n", best * 1e3, glyphs / best);
    printf("read and write all (cfw):     %8.1f ms\n", bestWrite * 1e3);
    return 0;
}
