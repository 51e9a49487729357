// Benchmark: union of the contours of a FreeSerif glyph of about 500 points
// with TGF_Union_Sign (as ZQ contours), alone and together with a copy
// shifted by 7 units so that every contour crosses another; offset contours
// of the same glyph by 10 and -10 units with TGF_Offset_Sign; the stroke
// outline (TGF_Linewidth_Contour) of an open path through the glyph's 500
// points, with round and with mitre joins.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "benchtime.h"
#include "outlinefonts.h"
#include "tgf_comp.h"
#include "tgf_insd.h"
#include "tgf_bnds.h"
#include "tgf_nest.h"
#include "vm_util.h"
#include "tgfglyphs.h"

using namespace velmotest;

// Picks the FreeSerif glyph whose point count is nearest to 500 and times union, offset and stroke
// on it. The three timing functions build their input before the clock starts, repeat the call
// Runs times and return the mean seconds of a run. They also hand back the number of contours in
// the last result, and main takes a count of zero as a failure.
static double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

static double Time_Union(const std::vector<std::vector<ZQ_Format_Point>> &Contours, int Runs, int &Result_Contours)
{
    TGF_Signet *s = signetFromContours(Contours, ZQ_Format);
    TGF_Inside_Reset_Seed();
    const double t0 = now();
    // The count and the disposal of the result lie inside the clock, so the mean includes them.
    for (int i = 0; i < Runs; ++i) {
        TGF_Signet *r = nullptr;
        TGF_Union_Sign(s, r);
        // Set back in each run, so the caller gets the count of the last run and not a sum; a null
        // r leaves it at 0.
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
    // The contours are nested before the clock starts, so the time of the offset does not include
    // this call.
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

static double Time_Linewidth(const std::vector<std::vector<ZQ_Format_Point>> &Contours, int32_t Join, int Runs,
                             int &Result_Contours, size_t &Points)
{
    // One open path of lines through every point of the glyph in order.
    TGF_Contour *c = nullptr;
    TGF_Create_Contour(c, LCx_Format, 0);
    LCx_Format_Decl *prev = nullptr;
    double x = 0, y = 0;
    bool started = false;
    Points = 0;
    for (const auto &k : Contours)
        for (const ZQ_Format_Point &p : k) {
            ++Points;
            // The first point only sets the start of the path, so 500 points give 499 lines, while
            // Points still counts all 500.
            if (!started) {
                x = p.X, y = p.Y, started = true;
                continue;
            }
            LCx_Format_Decl *g = nullptr;
            VM_Get(sizeof(LCx_Format_Decl), g);
            g->L_C = LC_Line;
            // A line runs from the previous point to this one, also from the last point of one
            // contour to the first of the next, which keeps the path in one piece. U0 gets the end
            // minus the start: (10, 20) to (13, 24) gives Xn 3 and Yn 4.
            g->Xa = x, g->Ya = y, g->Xe = p.X, g->Ye = p.Y, g->Te = 1;
            g->UU.U0.Xn = g->Xe - g->Xa, g->UU.U0.Yn = g->Ye - g->Ya;
            // Link[1] leads back and Link[0] forward; the first line has no predecessor and is
            // hung into the contour itself.
            g->Link[1] = prev;
            (prev ? prev->Link[0] : c->UU.LCx_Data) = g;
            prev = g;
            x = p.X, y = p.Y;
            ++c->N;
        }
    // Comes after the loop, when all lines are linked and N is final.
    TGF_MinMax_Contour(c);
    TGF_Inside_Reset_Seed();
    const double t0 = now();
    for (int i = 0; i < Runs; ++i) {
        TGF_Contour *r = TGF_Linewidth_Contour(c, 10, 1, Join, 10, 0);
        Result_Contours = 0;
        for (TGF_Contour *k = r; k; k = k->Next_Contour[1])
            ++Result_Contours;
        TGF_Dispose_Tree(r, 0);
    }
    const double t = (now() - t0) / Runs;
    TGF_Dispose_Contour(c, 0);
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
        // The sizes are made signed before the subtraction, since an unsigned 480 - 500 would wrap
        // to a huge number. With bestPoints starting at 0 the distance to beat is 500, so an empty
        // glyph or one of 1,000 points or more is not taken; on a tie the earlier glyph stays.
        if (std::labs(long(n) - 500) < std::labs(long(bestPoints) - 500)) {
            best = c;
            bestPoints = n;
        }
    }
    if (best.empty())
        return velmobench::failed("no FreeSerif glyphs");
    // A union, offset or stroke that gives no contour failed (every run
    // of each gives its contours).
    int contours = 0;
    const double alone = Time_Union(best, 20, contours);
    if (contours <= 0)
        return velmobench::failed("the union of a %zu-point glyph gave no contour", bestPoints);
    std::printf("union of a %zu-point glyph (%zu contours): %.2f ms, %d top-level result contours\n", bestPoints,
                best.size(), alone * 1e3, contours);
    auto both = best;
    // Walks best and not both, because push_back may move the elements of both during the loop.
    // The copy c is shifted, so best stays as it is for the offsets and strokes below.
    for (auto c : best) {
        for (ZQ_Format_Point &p : c)
            p.X += 7, p.Y += 7;
        both.push_back(c);
    }
    const double crossed = Time_Union(both, 10, contours);
    if (contours <= 0)
        return velmobench::failed("the union with a shifted copy gave no contour");
    std::printf("with a copy shifted by 7 units (%zu points): %.2f ms, %d top-level result contours (goal 20 ms: "
                "%s)\n",
                2 * bestPoints, crossed * 1e3, contours, velmobench::goalMark(crossed * 1e3 < 20));
    for (float d : {10.f, -10.f}) {
        const double t = Time_Offset(best, d, 20, contours);
        if (contours <= 0)
            return velmobench::failed("the offset by %g gave no contour", d);
        std::printf("offset by %g of the %zu-point glyph: %.2f ms, %d top-level result contours (goal 30 ms: %s)\n",
                    d, bestPoints, t * 1e3, contours, velmobench::goalMark(t * 1e3 < 30));
    }
    // Join 1 is printed as round and 0 as mitre.
    for (int32_t join : {1, 0}) {
        size_t points = 0;
        const double t = Time_Linewidth(best, join, 5, contours, points);
        if (contours <= 0)
            return velmobench::failed("the line width of the open path gave no contour");
        std::printf("line width 10 of an open %zu-point path, %s joins: %.2f ms, %d top-level result contours\n",
                    points, join ? "round" : "mitre", t * 1e3, contours);
    }
    return 0;
}
