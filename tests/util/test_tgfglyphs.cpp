// The geometry library on real glyphs: control boxes against fontTools'
// ControlBoundsPen (FreeSerif and Noto Sans CJK as the EPS import holds
// them), point tests against PointInsidePen (even-odd) on the same polygons,
// nesting depths against shapely and orientation against AreaPen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include "mth_misc.h"
#include "outlinefonts.h"
#include "testfonts.h"
#include "tgf_bnds.h"
#include "tgf_insd.h"
#include "tgf_nest.h"
#include "tgf_ornt.h"
#include "tgfglyphs.h"
#include "utiltest.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tgfglyphs {

namespace {

// Point tests start rays from a shared seed, so each test resets it after the base set-up and
// draws the same rays whatever ran before it.
class TgfGlyphs : public VMBalanced
{
protected:
    void SetUp() override
    {
        VMBalanced::SetUp();
        TGF_Inside_Reset_Seed();
    }
};

// The Noto Sans CJK glyphs, read once for the program.
// Font 0 of the CJK collection as a one-table OpenType file, for the CFF
// glyph reader.
std::string CjkOtf()
{
    return velmotest::cjkFont0Otf(velmotest::tempDir());
}

// Runs the Python helper and returns what it printed. The arguments go into the shell line as they
// are, so callers quote their own paths. Each call overwrites out.txt in the temporary directory.
std::string Tool(const std::string &args)
{
    const std::string dir = velmotest::tempDir();
    const std::string cmd = velmotest::fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) + "/geo_glyphs.py' " + args + " > '" +
                            dir + "/out.txt'";
    // A failed run gives an empty string; callers notice it through their count or getline
    // assertions.
    if (velmotest::runCommand(cmd) != 0)
        return std::string();
    return velmotest::readFile(dir + "/out.txt");
}

// Boxes of every contour's points united, against ControlBoundsPen.
void CheckControlBoxes(const std::vector<velmotest::FontGlyph> &glyphs, const std::string &font, int number,
                       size_t step)
{
    std::vector<const velmotest::FontGlyph *> picked;
    std::string gids;
    // Glyphs without points are left out, because they have no box to compare. The step counts
    // glyphs in the list, not glyph ids.
    for (size_t i = 0; i < glyphs.size(); i += step)
        if (!glyphs[i].k.empty()) {
            picked.push_back(&glyphs[i]);
            gids += std::to_string(glyphs[i].gid) + "\n";
        }
    // Keeps a nearly empty sample from passing unnoticed. A failed assertion here leaves only this
    // helper, and the calling test goes on.
    ASSERT_GT(picked.size(), 20u);
    const std::string dir = velmotest::tempDir();
    ASSERT_TRUE(velmotest::writeFile(dir + "/gids.txt", gids));
    std::istringstream ref(Tool("cbox '" + font + "' " + std::to_string(number) + " '" + dir + "/gids.txt'"));
    std::map<uint32_t, std::vector<double>> boxes;
    std::string line;
    // Each line holds a glyph id and four box values. The map is keyed by id, so the order of the
    // output does not matter; a line that does not parse is dropped and shows up in the count
    // below.
    while (std::getline(ref, line)) {
        std::istringstream in(line);
        uint32_t gid;
        std::vector<double> b(4);
        if (in >> gid >> b[0] >> b[1] >> b[2] >> b[3])
            boxes[gid] = b;
    }
    ASSERT_EQ(boxes.size(), picked.size());
    for (const velmotest::FontGlyph *g : picked) {
        const auto contours =
            velmotest::labelledContours(g->k.data(), g->x.data(), g->y.data(), static_cast<int32_t>(g->k.size()), true);
        TGF_Signet *s = velmotest::signetFromContours(contours, ZQ_Format);
        const std::vector<double> &b = boxes[g->gid];
        EXPECT_NEAR(s->Bounds.X_Min, b[0], 1e-3) << "gid " << g->gid;
        EXPECT_NEAR(s->Bounds.Y_Min, b[1], 1e-3) << "gid " << g->gid;
        EXPECT_NEAR(s->Bounds.X_Max, b[2], 1e-3) << "gid " << g->gid;
        EXPECT_NEAR(s->Bounds.Y_Max, b[3], 1e-3) << "gid " << g->gid;
        TGF_Dispose_Sign(s);
    }
}

TEST_F(TgfGlyphs, ControlBoxesOfFreeSerifAndCjkGlyphs)
{
    // Every 9th FreeSerif glyph, every 436th (a 150th of the font) CJK glyph.
    const std::string serif = velmotest::fontPath("FreeSerif.otf");
    ASSERT_FALSE(serif.empty());
    CheckControlBoxes(velmotest::cffGlyphSample(serif, 0, 9, nullptr), serif, 0, 1);
    const std::string cjk = CjkOtf();
    const size_t count = velmotest::cffGlyphCount(cjk);
    // Also keeps the step below from being zero: with 1001 glyphs, 1001 / 150 gives 6.
    ASSERT_GT(count, 1000u);
    CheckControlBoxes(velmotest::cffGlyphSample(cjk, 0, count / 150, nullptr),
                      velmotest::fontPath("NotoSansCJK-Regular.ttc"), 0, 1);
}

// Distance from a point to a segment rather than to its endless line: the projection parameter t
// is clamped to 0..1. For point (3, 4) and the segment (0, 0) to (2, 0), t is 6 / 4 = 1.5, clamped
// to 1, and the distance is hypot(1, 4). A segment of no length takes t = 0, the distance to its
// single point.
double SegmentDistance(double px, double py, const ZQ_Format_Point &a, const ZQ_Format_Point &b)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y, l = dx * dx + dy * dy;
    double t = l > 0 ? ((px - a.X) * dx + (py - a.Y) * dy) / l : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return std::hypot(px - (a.X + t * dx), py - (a.Y + t * dy));
}

// Depth-first search for a contour by its label. Next_Contour[0] leads to the contours inside, one
// level deeper, and Next_Contour[1] to the next on the same level. An outer contour gives 0, its
// hole 1, an island in the hole 2; a missing label gives -1.
int Depth(const TGF_Contour *C, intptr_t Label, int D = 0)
{
    for (; C; C = C->Next_Contour[1]) {
        if (C->User_Info == Label)
            return D;
        const int d = Depth(C->Next_Contour[0], Label, D + 1);
        if (d >= 0)
            return d;
    }
    return -1;
}

struct GlyphCase {
    std::string what;
    std::vector<std::vector<ZQ_Format_Point>> contours;
    bool nesting; // well-formed outline: depths and orientation are compared too
    std::vector<int> storeDepths; // the nesting words the outline store's fkhzq_ writes (empty: none)
};

// The nesting word of every contour of the store's contour header.
std::vector<int> StoreDepths(std::vector<int16_t> k, std::vector<float> x, std::vector<float> y, int32_t n)
{
    // The routine takes its arguments by address, so sizes and status need variables. lk is the
    // room in head, counted in words.
    integer total = n, lk = 6000, st = 0;
    std::vector<shortint> head(static_cast<size_t>(lk));
    std::vector<shortint> kk(k.begin(), k.begin() + n);
    std::vector<real> xx(x.begin(), x.begin() + n), yy(y.begin(), y.begin() + n);
    fkhzq_(kk.data(), xx.data(), yy.data(), &total, head.data(), &lk, &st);
    if (st)
        return {};
    // The header length is split over two words, the first counting units of 2048. Two leading
    // words are followed by six per contour: a length of 20 gives (20 - 2) / 6 = 3 contours.
    const int contours = (2048 * head[0] + head[1] - 2) / 6;
    std::vector<int> d;
    // The nesting word is the fourth of each group of six: head[5] for the first contour, head[11]
    // for the second.
    for (int c = 1; c <= contours; ++c)
        d.push_back(head[6 * c - 1]);
    return d;
}

// Works in three stages: collect the outlines, run the library on each while writing polygons and
// sample points to one text, then run the Python helper once and compare its answers case by case
// in the same order. Library results are kept in vectors because the signets are disposed of
// before the comparison.
TEST_F(TgfGlyphs, PointTestsNestingAndOrientation)
{
    std::vector<GlyphCase> cases;
    // DejaVuSans made ZQ as the outline store makes it.
    const std::vector<velmotest::FontGlyph> dv = velmotest::dejaVuSimpleGlyphs();
    const std::vector<std::string> names = velmotest::glyphNames(velmotest::fontPath("DejaVuSans.ttf"));
    std::map<std::string, size_t> byName;
    for (size_t i = 0; i < dv.size(); ++i)
        if (dv[i].gid < names.size())
            byName[names[dv[i].gid]] = i;
    std::vector<size_t> pick;
    for (const char *n : {"percent", "B", "eight", "Q", "a", "g", "ae", "Oslash", "at", "numbersign"})
        if (byName.count(n))
            pick.push_back(byName[n]);
    // Fills up to 22 picks with glyphs spread over the font. With 2400 glyphs the step is 200,
    // giving indices 7, 207, 407 and so on. A glyph already picked by name may come again.
    for (size_t i = 7; i < dv.size() && pick.size() < 22; i += dv.size() / 12)
        pick.push_back(i);
    for (size_t i : pick) {
        std::vector<int16_t> k(6000);
        std::vector<float> x(6000), y(6000);
        int32_t n = 0;
        if (!velmotest::zqFromQuadratic(dv[i], k, x, y, &n))
            continue;
        GlyphCase g{"DejaVuSans gid " + std::to_string(dv[i].gid),
                    velmotest::labelledContours(k.data(), x.data(), y.data(), n), true, StoreDepths(k, x, y, n)};
        // Compared only where every contour of the store's header was kept.
        if (g.storeDepths.size() != g.contours.size())
            g.storeDepths.clear();
        cases.push_back(g);
    }
    ASSERT_GE(cases.size(), 15u);
    // CJK control polygons with many holes: point tests only.
    size_t count = 0;
    const std::vector<velmotest::FontGlyph> cjk = velmotest::cffGlyphSample(CjkOtf(), 20000, 997, &count);
    ASSERT_GT(count, 20000u);
    int cjkCases = 0;
    for (size_t i = 0; i < cjk.size() && cjkCases < 6; ++i) {
        auto c = velmotest::labelledContours(cjk[i].k.data(), cjk[i].x.data(), cjk[i].y.data(),
                                             static_cast<int32_t>(cjk[i].k.size()));
        if (c.size() >= 6) {
            cases.push_back({"CJK gid " + std::to_string(cjk[i].gid), c, false, {}});
            ++cjkCases;
        }
    }
    ASSERT_GE(cjkCases, 3);

    // A seed apart from the ray generator's, so the sample positions do not depend on how many
    // rays were drawn.
    uint32_t seed = 99;
    std::string input;
    std::vector<std::vector<std::pair<float, float>>> samples(cases.size());
    std::vector<std::vector<int>> depthsZQ(cases.size()), depthsLC(cases.size());
    std::vector<std::vector<int>> insideZQ(cases.size()), insideLC(cases.size());
    std::vector<std::vector<bool>> nearEdge(cases.size());
    char buf[64];
    for (size_t gi = 0; gi < cases.size(); ++gi) {
        const GlyphCase &g = cases[gi];
        // The same outline in both formats, so that the point test of each is checked against one
        // reference.
        TGF_Signet *zq = velmotest::signetFromContours(g.contours, ZQ_Format);
        TGF_Signet *lc = velmotest::signetFromContours(g.contours, LC_Format);
        const TGF_Bounds box = zq->Bounds;
        for (int i = 0; i < 2000; ++i) {
            // Spreads samples 5 percent past the box on each side: for a box from 0 to 1000,
            // random values 0 and 1 give -50 and 1050.
            const float px = box.X_Min + (box.X_Max - box.X_Min) * (1.1f * MTH_Random(seed) - 0.05f);
            const float py = box.Y_Min + (box.Y_Max - box.Y_Min) * (1.1f * MTH_Random(seed) - 0.05f);
            samples[gi].push_back({px, py});
            double dist = 1e30;
            for (const auto &c : g.contours)
                for (size_t j = 1; j < c.size(); ++j)
                    dist = std::min(dist, SegmentDistance(px, py, c[j - 1], c[j]));
            // The library counts a point on the edge as inside, while the even-odd reference may
            // decide otherwise, so points this close are not compared.
            nearEdge[gi].push_back(dist < 1e-3);
            int a = 0, b = 0;
            // Even-odd rule over the contours: each one holding the point flips the result. Inside
            // an outer contour and its hole gives 1 ^ 1 = 0; on an island in that hole, 1.
            for (TGF_Contour *c = zq->Contours; c; c = c->Next_Contour[1])
                a ^= TGF_Point_Inside_Contour(px, py, c) == 4;
            for (TGF_Contour *c = lc->Contours; c; c = c->Next_Contour[1])
                b ^= TGF_Point_Inside_Contour(px, py, c) == 4;
            insideZQ[gi].push_back(a);
            insideLC[gi].push_back(b);
        }
        // Ordering must come after the point tests. It hangs inner contours under Next_Contour[0],
        // and the loops above follow only Next_Contour[1], so they would miss the holes.
        TGF_Order_Contours(zq);
        TGF_Order_Contours(lc);
        TGF_Orient_Sign(lc, TGF_CCW_Oriented, TGF_CW_Oriented);
        // One block per case: this line, a "c" line of points per contour in label order, a "p"
        // line of samples, and "end".
        input += "glyph\n";
        for (size_t ci = 0; ci < g.contours.size(); ++ci) {
            depthsZQ[gi].push_back(Depth(zq->Contours, static_cast<intptr_t>(ci)));
            depthsLC[gi].push_back(Depth(lc->Contours, static_cast<intptr_t>(ci)));
            // The oriented LC chain's points, for the area signs.
            const TGF_Contour *found = nullptr;
            // Ordering has moved the contours about, so the one with label ci is looked for over
            // both links. Null links are pushed too and skipped when popped.
            std::vector<TGF_Contour *> stack = {lc->Contours};
            while (!stack.empty()) {
                TGF_Contour *c = stack.back();
                stack.pop_back();
                if (!c)
                    continue;
                if (c->User_Info == static_cast<intptr_t>(ci))
                    found = c;
                stack.push_back(c->Next_Contour[0]);
                stack.push_back(c->Next_Contour[1]);
            }
            ASSERT_NE(found, nullptr);
            input += "c";
            for (const LC_Format_Decl *e = found->UU.LC_Data; e; e = e->Link) {
                // Nine significant digits bring a float back exactly, so the reference works on
                // the same coordinates.
                std::snprintf(buf, sizeof buf, " %.9g %.9g", e->UU.U0.Dx, e->UU.U0.Dy);
                input += buf;
            }
            input += "\n";
        }
        input += "p";
        for (const auto &p : samples[gi]) {
            std::snprintf(buf, sizeof buf, " %.9g %.9g", p.first, p.second);
            input += buf;
        }
        input += "\nend\n";
        TGF_Dispose_Sign(zq);
        TGF_Dispose_Sign(lc);
    }
    const std::string dir = velmotest::tempDir();
    ASSERT_TRUE(velmotest::writeFile(dir + "/polys.txt", input));
    std::istringstream ref(Tool("polys '" + dir + "/polys.txt'"));
    std::string line;
    int compared = 0, storeCompared = 0;
    for (size_t gi = 0; gi < cases.size(); ++gi) {
        SCOPED_TRACE(cases[gi].what);
        std::string dl, al, il;
        // The answer has three lines per case: depths, areas and inside flags. An empty answer
        // from a failed run stops the test here.
        ASSERT_TRUE(std::getline(ref, dl) && std::getline(ref, al) && std::getline(ref, il));
        std::vector<double> depths = oracleNumbers(dl.substr(6)), areas = oracleNumbers(al.substr(5)),
                            inside = oracleNumbers(il.substr(6));
        ASSERT_EQ(inside.size(), samples[gi].size());
        int wrongZQ = 0, wrongLC = 0;
        for (size_t i = 0; i < inside.size(); ++i) {
            if (nearEdge[gi][i])
                continue;
            ++compared;
            wrongZQ += insideZQ[gi][i] != static_cast<int>(inside[i]);
            wrongLC += insideLC[gi][i] != static_cast<int>(inside[i]);
        }
        EXPECT_EQ(wrongZQ, 0);
        EXPECT_EQ(wrongLC, 0);
        if (!cases[gi].nesting)
            continue;
        ASSERT_EQ(depths.size(), cases[gi].contours.size());
        double outerSign = 0;
        for (size_t ci = 0; ci < depths.size(); ++ci) {
            EXPECT_EQ(depthsZQ[gi][ci], static_cast<int>(depths[ci])) << "contour " << ci;
            EXPECT_EQ(depthsLC[gi][ci], static_cast<int>(depths[ci])) << "contour " << ci;
            if (!cases[gi].storeDepths.empty()) {
                EXPECT_EQ(depthsZQ[gi][ci], cases[gi].storeDepths[ci]) << "contour " << ci << " (store header)";
                ++storeCompared;
            }
            // Turns the area sign over at odd depths, so a properly alternating outline gives one
            // value throughout: area 500 at depth 0 gives 1, and area -80 at depth 1 gives -1 * -1
            // = 1.
            const double sign = (areas[ci] > 0 ? 1 : -1) * (depthsLC[gi][ci] % 2 ? -1 : 1);
            // The first contour sets the reference, so the check is for alternation between levels
            // and not for a particular direction.
            if (outerSign == 0)
                outerSign = sign;
            EXPECT_EQ(sign, outerSign) << "contour " << ci << " area " << areas[ci];
        }
    }
    // Guards against a pass in which nearly everything was skipped. At 2000 samples per case, more
    // than 20 cases are needed; the minimum of 15 and 3 asserted above would give at most 36000.
    EXPECT_GT(compared, 40000);
    EXPECT_GT(storeCompared, 30);
}

} // namespace

} // namespace test_tgfglyphs
} // namespace
