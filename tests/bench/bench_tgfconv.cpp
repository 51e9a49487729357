// Benchmark: ZQ to LC to ZQ (variant 'A', step 0.1, Eps 0.01, as the
// painting converters call it) of a FreeSerif glyph of about 500 ZQ points
// as the outline store makes it, and of every FreeSerif glyph.
#include <chrono>
#include <cmath>
#include <cstdio>

#include "benchtime.h"
#include "outlinefonts.h"
#include "tgf_lczq.h"
#include "tgf_zqlc.h"
#include "tgfglyphs.h"

using namespace velmotest;

static double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// ZQ -> LC -> ZQ of every contour of the signet; the ZQ points made, -1
// where a contour did not convert.
static long RoundTrip(TGF_Signet *S)
{
    long points = 0;
    for (TGF_Contour *c = S->Contours; c; c = c->Next_Contour[1]) {
        TGF_Contour *lc = TGF_ZQ_Contour_to_LC(S, c);
        TGF_Contour *zq = lc ? TGF_LC_Contour_To_ZQ(S, lc, 0.1f, 0.01f, 'A') : nullptr;
        if (zq && points >= 0)
            points += zq->N;
        else
            points = -1;
        TGF_Dispose_Contour(zq, S->VM_Zone);
        TGF_Dispose_Contour(lc, S->VM_Zone);
    }
    return points;
}

int main()
{
    const std::vector<FontGlyph> glyphs = velmobench::sampled(freeSerifGlyphs());
    std::vector<TGF_Signet *> signets;
    TGF_Signet *big = nullptr;
    int32_t bigN = 0;
    for (const FontGlyph &g : glyphs) {
        std::vector<int16_t> k(8000);
        std::vector<float> x(8000), y(8000);
        int32_t n = 0;
        if (g.k.empty() || !zqFromCubic(g, k, x, y, &n))
            continue;
        TGF_Signet *s = signetFromContours(labelledContours(k.data(), x.data(), y.data(), n), ZQ_Format);
        signets.push_back(s);
        if (std::abs(n - 500) < std::abs(bigN - 500)) {
            big = s;
            bigN = n;
        }
    }
    if (!big)
        return velmobench::failed("no FreeSerif glyphs");
    double best = 1e9;
    long made = 0;
    for (int round = 0; round < velmobench::rounds(20); ++round) {
        const double t0 = now();
        made = RoundTrip(big);
        best = std::min(best, now() - t0);
        if (made < 0)
            return velmobench::failed("a contour of the glyph of %d ZQ points did not convert", bigN);
    }
    const double t0 = now();
    long total = 0;
    for (TGF_Signet *s : signets) {
        const long made1 = RoundTrip(s);
        if (made1 < 0)
            return velmobench::failed("a contour of a FreeSerif glyph did not convert");
        total += made1;
    }
    const double all = now() - t0;
    std::printf("ZQ -> LC -> ZQ of a glyph of %d ZQ points (%ld made): %.2f ms (best of 20, goal 5 ms: %s)\n", bigN,
                made, best * 1e3, velmobench::goalMark(best * 1e3 < 5));
    std::printf("every FreeSerif glyph (%zu glyphs, %ld ZQ points made): %.1f ms\n", signets.size(), total, all * 1e3);
    for (TGF_Signet *s : signets)
        TGF_Dispose_Sign(s);
    return 0;
}
