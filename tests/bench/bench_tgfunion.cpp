// Benchmark: union of the contours of a FreeSerif glyph of about 500 points
// with TGF_Union_Sign (as ZQ contours), alone and together with a copy
// shifted by 7 units so that every contour crosses another; offset contours
// of the same glyph by 10 and -10 units with TGF_Offset_Sign.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "outlinefonts.h"
#include "tgf_comp.h"
#include "tgf_insd.h"
#include "tgf_nest.h"
#include "tgfglyphs.h"

using namespace velmotest;

static double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

static double Time_Union(const std::vector<std::vector<ZQ_Format_Point>> &Contours, int Runs, int &Result_Contours)
{
    TGF_Signet *s = signetFromContours(Contours, ZQ_Format);
    TGF_Inside_Reset_Seed();
    const double t0 = now();
    for (int i = 0; i < Runs; ++i) {
        TGF_Signet *r = nullptr;
        TGF_Union_Sign(s, r);
        Result_Contours = 0;
        for (TGF_Contour *c = r ? r->Contours : nullptr; c; c = c->Next_Contour[1])
            ++Result_Contours;
        TGF_Dispose_Sign(r);
    }
    const double t = (now() - t0) / Runs;
    TGF_Dispose_Sign(s);
    return t;
}

static double Time_Offset(const std::vector<std::vector<ZQ_Format_Point>> &Contours, float Offset, int Runs,
                          int &Result_Contours)
{
    TGF_Signet *s = signetFromContours(Contours, ZQ_Format);
    TGF_Order_Contours(s);
    TGF_Inside_Reset_Seed();
    const double t0 = now();
    for (int i = 0; i < Runs; ++i) {
        TGF_Signet *r = nullptr;
        TGF_Offset_Sign(s, r, Offset);
        Result_Contours = 0;
        for (TGF_Contour *c = r ? r->Contours : nullptr; c; c = c->Next_Contour[1])
            ++Result_Contours;
        TGF_Dispose_Sign(r);
    }
    const double t = (now() - t0) / Runs;
    TGF_Dispose_Sign(s);
    return t;
}

int main()
{
    const std::vector<FontGlyph> serif = freeSerifGlyphs();
    std::vector<std::vector<ZQ_Format_Point>> best;
    size_t bestPoints = 0;
    for (const FontGlyph &g : serif) {
        auto c = labelledContours(g.k.data(), g.x.data(), g.y.data(), static_cast<int32_t>(g.k.size()));
        size_t n = 0;
        for (const auto &k : c)
            n += k.size();
        if (std::labs(long(n) - 500) < std::labs(long(bestPoints) - 500)) {
            best = c;
            bestPoints = n;
        }
    }
    if (best.empty()) {
        std::printf("no FreeSerif glyphs\n");
        return 1;
    }
    int contours = 0;
    const double alone = Time_Union(best, 20, contours);
    std::printf("union of a %zu-point glyph (%zu contours): %.2f ms, %d top-level result contours\n", bestPoints,
                best.size(), alone * 1e3, contours);
    auto both = best;
    for (auto c : best) {
        for (ZQ_Format_Point &p : c)
            p.X += 7, p.Y += 7;
        both.push_back(c);
    }
    const double crossed = Time_Union(both, 10, contours);
    std::printf("with a copy shifted by 7 units (%zu points): %.2f ms, %d top-level result contours (goal 20 ms)\n",
                2 * bestPoints, crossed * 1e3, contours);
    for (float d : {10.f, -10.f}) {
        const double t = Time_Offset(best, d, 20, contours);
        std::printf("offset by %g of the %zu-point glyph: %.2f ms, %d top-level result contours (goal 30 ms)\n", d,
                    bestPoints, t * 1e3, contours);
    }
    return 0;
}
