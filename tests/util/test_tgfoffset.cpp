// Offset contours: segments moved sideways, joints closed again, contours too
// small for the offset left out, loops cut away, the results united; compared
// with shapely's buffers on polygons and glyph outlines.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <vector>

#include "outlinefonts.h"
#include "testfonts.h"
#include "tgf_comp.h"
#include "tgf_insd.h"
#include "tgf_nest.h"
#include "tgfbuild.h"
#include "tgfglyphs.h"
#include "tgfregion.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tgfoffset {

using namespace TGF_Composition;
using namespace tgfregion;

namespace {

using Offsets = CompositionTest;

// A nested signet of polygons (ZQ corners).
TGF_Signet *Polygons(const std::vector<std::vector<TPt>> &Polys)
{
    TGF_Signet *s = MakeSignet({});
    TGF_Contour **link = &s->Contours;
    for (const auto &p : Polys) {
        *link = MakeZQ(nullptr, p);
        link = &(*link)->Next_Contour[1];
    }
    TGF_Order_Contours(s);
    return s;
}

void Block(std::ostream &In, const std::string &Name, const std::string &Op, TGF_Contour *Input, TGF_Contour *Result)
{
    In << "case " << Name << ' ' << Op << '\n';
    int id = 0;
    Write_Region(Input, 'i', In, id);
    Write_Region(Result, 'o', In, id);
    In << "end\n";
}

TEST_F(Offsets, SquareGrowsWithMitredCorners)
{
    TGF_Signet *s = MakeSignet({});
    TGF_Contour *sq = MakeSquare(nullptr, 0, 0, 100, false);
    TGF_Contour *r = reinterpret_cast<TGF_Contour *>(1);
    TGF_Offset_Sign_Contour(s, sq, r, 10);
    ASSERT_EQ(Count(r), 1);
    EXPECT_EQ(r->Contour_Type, LC_Format);
    EXPECT_TRUE(r->Closed);
    EXPECT_EQ(r->Contour_Orientation, TGF_CW_Oriented);
    EXPECT_NEAR(r->Bounds.X_Min, -10, 1e-4);
    EXPECT_NEAR(r->Bounds.X_Max, 110, 1e-4);
    EXPECT_NEAR(r->Bounds.Y_Min, -10, 1e-4);
    EXPECT_NEAR(r->Bounds.Y_Max, 110, 1e-4);
    EXPECT_NEAR(std::fabs(Area(r)), 14400, 1e-2);
    TGF_Dispose_Tree(r, 0);
    // Too small for the offset: gone.
    TGF_Offset_Sign_Contour(s, sq, r, -60);
    EXPECT_EQ(r, nullptr);
    // The single form takes a counter-clockwise contour as an outer one too.
    TGF_Contour *ccw = MakeSquare(nullptr, 0, 0, 100, true);
    TGF_Offset_Sign_Contour(s, ccw, r, -10);
    ASSERT_EQ(Count(r), 1);
    EXPECT_NEAR(std::fabs(Area(r)), 6400, 1e-2);
    TGF_Dispose_Tree(r, 0);
    TGF_Offset_Sign_Contour(s, nullptr, r, 10);
    EXPECT_EQ(r, nullptr);
    // The input is unchanged.
    EXPECT_EQ(sq->Bounds.X_Max, 100);
    EXPECT_EQ(sq->Contour_Type, ZQ_Format);
    TGF_Dispose_Contour(sq, 0);
    TGF_Dispose_Contour(ccw, 0);
    TGF_Dispose_Sign(s);
}

// A square whose last point repeats its start once more (as the closing
// point of a glyph's outline does): the copy's segment of no length between
// the two is dropped before the offset, so the grown and the shrunk squares
// keep their mitred corners; it used to keep its place at the corner, and
// the joints on either side were closed by lines out to it (a notch of 100
// units² in the grown square). Once more with a corner repeated.
TEST_F(Offsets, RepeatedPointLeavesNoSpike)
{
    struct Case {
        const char *what;
        std::vector<TPt> points;
    };
    const std::vector<Case> cases = {
        {"start repeated", {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}},
        {"corner repeated", {{0, 0}, {100, 0}, {100, 100}, {100, 100}, {0, 100}}},
    };
    for (const Case &c : cases)
        for (float d : {10.f, -10.f}) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(d));
            TGF_Signet *s = Polygons({c.points});
            TGF_Signet *r = nullptr;
            TGF_Offset_Sign(s, r, d);
            ASSERT_NE(r, nullptr);
            ASSERT_EQ(Count(r->Contours), 1);
            EXPECT_NEAR(std::fabs(Area(r->Contours)), (100 + 2 * d) * (100 + 2 * d), 1e-2);
            EXPECT_NEAR(r->Bounds.X_Min, -d, 1e-4);
            EXPECT_NEAR(r->Bounds.Y_Max, 100 + d, 1e-4);
            TGF_Dispose_Sign(r);
            TGF_Dispose_Sign(s);
        }
}

// An open arc of radius 5 (counter-clockwise) offset by 8: the new radius
// is -3, and its end points are scaled by -0.6 through the centre. An open
// contour keeps its ends.
TEST_F(Offsets, ArcBeyondItsCentre)
{
    TGF_Signet *s = MakeSignet({});
    TGF_Contour *arc = MakeLCx(nullptr, 5, 0, {{0, 5, 0, 0, 5}}, false);
    ASSERT_FALSE(arc->Closed);
    TGF_Contour *r = nullptr;
    TGF_Offset_Sign_Contour(s, arc, r, 8);
    ASSERT_EQ(Count(r), 1);
    EXPECT_FALSE(r->Closed);
    ASSERT_EQ(r->Contour_Type, LC_Format);
    const LC_Format_Decl *a = r->UU.LC_Data;
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->Link, nullptr);
    EXPECT_NEAR(a->UU.U1.Cx, -3, 1e-5);
    EXPECT_NEAR(a->UU.U1.Cy, 0, 1e-5);
    EXPECT_EQ(a->Link->L_C, LC_Circle);
    EXPECT_NEAR(a->Link->UU.U1.Cx, 0, 1e-5);
    EXPECT_NEAR(a->Link->UU.U1.Cy, -3, 1e-5);
    EXPECT_NEAR(a->Link->UU.U1.R, -3, 1e-5);
    TGF_Dispose_Tree(r, 0);
    // By 2 the arc keeps its side: radius 3 through (3, 0) and (0, 3).
    TGF_Offset_Sign_Contour(s, arc, r, 2);
    ASSERT_EQ(Count(r), 1);
    a = r->UU.LC_Data;
    EXPECT_NEAR(a->UU.U1.Cx, 3, 1e-5);
    EXPECT_NEAR(a->Link->UU.U1.Cy, 3, 1e-5);
    EXPECT_NEAR(a->Link->UU.U1.R, 3, 1e-5);
    TGF_Dispose_Tree(r, 0);
    TGF_Dispose_Contour(arc, 0);
    TGF_Dispose_Sign(s);
}

TEST_F(Offsets, InnerContoursShrinkAndVanish)
{
    struct Case {
        float offset;
        int contours;
        double outerSide, innerSide;
    };
    for (const Case &c : {Case{4, 2, 108, 2}, Case{6, 1, 112, 0}, Case{-10, 2, 80, 30}, Case{0, 2, 100, 10}}) {
        SCOPED_TRACE(c.offset);
        TGF_Signet *s = Polygons({{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{45, 45}, {55, 45}, {55, 55}, {45, 55}}});
        TGF_Signet *r = nullptr;
        TGF_Offset_Sign(s, r, c.offset);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(Count(r->Contours), c.contours);
        if (c.contours == 2) {
            ASSERT_NE(r->Contours->Next_Contour[0], nullptr);
            const TGF_Bounds &b = r->Contours->Next_Contour[0]->Bounds;
            EXPECT_NEAR(b.X_Max - b.X_Min, c.innerSide, 1e-4);
            EXPECT_NEAR(std::fabs(Area(r->Contours->Next_Contour[0])), c.innerSide * c.innerSide, 1e-3);
        }
        EXPECT_NEAR(std::fabs(Area(r->Contours)), c.outerSide * c.outerSide, 1e-2);
        EXPECT_EQ(r->Bounds.X_Min, -c.offset);
        TGF_Dispose_Sign(r);
        TGF_Dispose_Sign(s);
    }
    // Null and empty inputs.
    TGF_Signet *r = reinterpret_cast<TGF_Signet *>(1);
    TGF_Offset_Sign(nullptr, r, 10);
    EXPECT_EQ(r, nullptr);
    TGF_Contour *t = reinterpret_cast<TGF_Contour *>(1);
    TGF_Offset_Tree(nullptr, t, 10, 0);
    EXPECT_EQ(t, nullptr);
    TGF_Offset_SubTree(nullptr, t, 10, 0);
    EXPECT_EQ(t, nullptr);
}

TEST_F(Offsets, SubTreeLeavesTheFollowingContoursOut)
{
    TGF_Signet *s = Polygons({{{0, 0}, {100, 0}, {100, 100}, {0, 100}},
                              {{20, 20}, {80, 20}, {80, 80}, {20, 80}},
                              {{200, 0}, {300, 0}, {300, 100}, {200, 100}}});
    ASSERT_EQ(Count(s->Contours), 3);
    TGF_Contour *first = s->Contours->Bounds.X_Min == 0 ? s->Contours : s->Contours->Next_Contour[1];
    TGF_Contour *t = nullptr;
    TGF_Offset_SubTree(first, t, 5, 0);
    EXPECT_EQ(Count(t), 2);
    EXPECT_NEAR(Total_Area(t), 110.0 * 110 + 50.0 * 50, 1e-2);
    TGF_Dispose_Tree(t, 0);
    TGF_Offset_Tree(s->Contours, t, 5, 0);
    EXPECT_EQ(Count(t), 3);
    TGF_Dispose_Tree(t, 0);
    // Grown until they meet: the two outer squares become one contour.
    TGF_Offset_Tree(s->Contours, t, 55, 0);
    EXPECT_EQ(Count(t), 1);
    EXPECT_NEAR(Total_Area(t), 410.0 * 210, 1e-5 * 410 * 210); // the crossings at end points nudged
    TGF_Dispose_Tree(t, 0);
    TGF_Dispose_Sign(s);
}

// Polygons against shapely's mitred buffer (lines only: exact up to 1e-4 of
// the area), and outlines with arcs where joints differ by design.
TEST_F(Offsets, AgainstShapely)
{
    const std::vector<std::pair<std::string, std::vector<std::vector<TPt>>>> polys = {
        {"square", {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}}},
        {"ring", {{{0, 0}, {300, 0}, {300, 300}, {0, 300}}, {{100, 100}, {200, 100}, {200, 200}, {100, 200}}}},
        {"L", {{{0, 0}, {300, 0}, {300, 100}, {100, 100}, {100, 300}, {0, 300}}}},
        {"U", {{{0, 0}, {300, 0}, {300, 300}, {200, 300}, {200, 100}, {100, 100}, {100, 300}, {0, 300}}}},
        {"slot", {{{0, 0}, {300, 0}, {300, 300}, {155, 300}, {155, 50}, {145, 50}, {145, 300}, {0, 300}}}},
        {"triangle", {{{0, 0}, {400, 0}, {200, 300}}}},
        {"star",
         {{{0, 100}, {80, 80}, {100, 0}, {120, 80}, {200, 100}, {120, 120}, {100, 200}, {80, 120}}}},
        {"comb",
         {{{0, 0}, {500, 0}, {500, 200}, {420, 200}, {420, 60}, {340, 60}, {340, 200}, {260, 200}, {260, 60},
           {180, 60}, {180, 200}, {0, 200}}}},
        {"two", {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{150, 0}, {250, 0}, {250, 100}, {150, 100}}}},
    };
    std::ostringstream in;
    std::vector<std::string> names;
    for (const auto &p : polys)
        for (float d : {10.f, -10.f, 40.f, -40.f}) {
            TGF_Signet *s = Polygons(p.second);
            TGF_Signet *r = nullptr;
            TGF_Offset_Sign(s, r, d);
            ASSERT_NE(r, nullptr);
            const std::string name = p.first + (d > 0 ? "+" : "") + std::to_string(int(d));
            Block(in, name, "buffer " + std::to_string(d) + " 1000", s->Contours, r->Contours);
            names.push_back(name);
            TGF_Dispose_Sign(r);
            TGF_Dispose_Sign(s);
        }
    // A rounded corner offset inwards beyond its centre ends in a sharp
    // corner; outwards the arc grows.
    for (float d : {-8.f, -3.f, 8.f}) {
        TGF_Contour *c = MakeLC(nullptr, 0, 0, {{100, 0, 0}, {100, 95, 0}, {95, 100, 5}, {0, 100, 0}, {0, 0, 0}});
        TGF_Signet *s = MakeSignet({c});
        TGF_Signet *r = nullptr;
        TGF_Offset_Sign(s, r, d);
        ASSERT_NE(r, nullptr);
        const std::string name = "rounded" + std::to_string(int(d));
        Block(in, name, "buffer " + std::to_string(d) + " 1000", s->Contours, r->Contours);
        names.push_back(name);
        TGF_Dispose_Sign(r);
        TGF_Dispose_Sign(s);
    }
    // Joints between arcs: a lens of two arcs grown and shrunk. Grown, the
    // offset arcs no longer meet inside their sweeps and a joining arc goes
    // between them; the result lies between shapely's round and mitred
    // buffers.
    const double R = std::sqrt(50.0 * 50 + 30 * 30);
    for (float d : {5.f, 12.f, -5.f}) {
        TGF_Contour *lens = MakeLCx(nullptr, 50, 0, {{-50, 0, 0, -30, R}, {50, 0, 0, 30, R}}, true);
        TGF_Signet *s = MakeSignet({lens});
        TGF_Signet *r = nullptr;
        TGF_Offset_Sign(s, r, d);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(Count(r->Contours), 1) << d;
        EXPECT_TRUE(r->Contours && r->Contours->Closed) << d;
        const std::string name = "lens" + std::to_string(int(d));
        Block(in, name + "/round", "round " + std::to_string(d), s->Contours, r->Contours);
        Block(in, name + "/mitre", "buffer " + std::to_string(d) + " 1000", s->Contours, r->Contours);
        names.push_back(name + "/round");
        names.push_back(name + "/mitre");
        TGF_Dispose_Sign(r);
        TGF_Dispose_Sign(s);
    }
    auto rows = RegionOracle(in.str());
    ASSERT_EQ(rows.size(), names.size());
    for (size_t i = rows.size(); i-- > 0;) {
        if (rows[i][0].rfind("lens", 0) != 0 || rows[i][0].find("/round") == std::string::npos)
            continue;
        SCOPED_TRACE(rows[i][0]);
        const double round = std::stod(rows[i][1]), mitre = std::stod(rows[i + 1][1]), a = std::stod(rows[i][2]);
        const double lo = std::min(round, mitre), hi = std::max(round, mitre);
        EXPECT_GE(a, lo * (1 - 1e-3));
        EXPECT_LE(a, hi * (1 + 1e-3));
        rows.erase(rows.begin() + long(i), rows.begin() + long(i) + 2);
    }
    for (const auto &row : rows) {
        SCOPED_TRACE(row[0]);
        const double e = std::stod(row[1]), a = std::stod(row[2]), d = std::stod(row[3]);
        const double tol = row[0].rfind("rounded", 0) == 0 ? 1e-3 : 1e-4;
        EXPECT_NEAR(a, e, tol * e);
        EXPECT_LE(d, tol * e);
    }
}

TEST_F(Offsets, GlyphsAgainstShapely)
{
#ifdef VELMO_TEST_SANITIZED
    GTEST_SKIP() << "a sweep over real glyphs";
#endif
    // Every 97th FreeSerif glyph and every (a 40th of the font + 1)-th CJK
    // glyph, read alone.
    const std::vector<velmotest::FontGlyph> serif =
        velmotest::cffGlyphSample(velmotest::fontPath("FreeSerif.otf"), 0, 97, nullptr);
    const std::string cjkOtf = velmotest::cjkFont0Otf(velmotest::tempDir());
    const std::vector<velmotest::FontGlyph> cjk =
        velmotest::cffGlyphSample(cjkOtf, 0, velmotest::cffGlyphCount(cjkOtf) / 40 + 1, nullptr);
    std::vector<std::pair<std::string, const velmotest::FontGlyph *>> picked;
    for (const velmotest::FontGlyph &g : serif)
        picked.push_back({"FreeSerif/" + std::to_string(g.gid), &g});
    for (const velmotest::FontGlyph &g : cjk)
        picked.push_back({"NotoSansCJK/" + std::to_string(g.gid), &g});
    std::ostringstream in;
    int n = 0;
    for (const auto &pick : picked) {
        const velmotest::FontGlyph &g = *pick.second;
        if (g.k.empty())
            continue;
        auto contours = velmotest::labelledContours(g.k.data(), g.x.data(), g.y.data(), int32_t(g.k.size()));
        for (float d : {10.f, -10.f}) {
            TGF_Signet *s = velmotest::signetFromContours(contours, ZQ_Format);
            TGF_Order_Contours(s);
            TGF_Signet *r = nullptr;
            TGF_Offset_Sign(s, r, d);
            ASSERT_NE(r, nullptr);
            Block(in, pick.first + (d > 0 ? "+" : "") + std::to_string(int(d)),
                  "buffer " + std::to_string(d) + " 1000", s->Contours, r->Contours);
            ++n;
            TGF_Dispose_Sign(r);
            TGF_Dispose_Sign(s);
        }
    }
    const auto rows = RegionOracle(in.str());
    ASSERT_EQ(int(rows.size()), n);
    // Offsets that still differ from shapely's by more than 0.5% (where an
    // input contour crosses itself, the oracle fills it as the offset does:
    // the area it winds round a positive number of times, tests/tools/
    // winding_fill.py). FreeSerif 10088 turns back by 1.7 units where its
    // line meets its arc at (730, 263): shapely mitres the turn out 600
    // units, the offset closes that joint by a line across (by design).
    // FreeSerif 9506 grown by 10 is open: its outer contour crosses itself
    // twice, and the thin lobe between the crossings runs the other way.
    // Its sides move towards each other, pass, and leave a strip 20 units
    // less the lobe's width, which the offset keeps: 0.6% more than the
    // buffer of the positively wound area (without the lobe), 0.7% less
    // than that of the area filled by the nonzero rule (the lobe grown by
    // 10). Every other glyph must agree, and a listed one that comes to
    // agree is reported too.
    const std::set<std::string> known = {"FreeSerif/9506+10", "FreeSerif/10088+10"};
    for (const auto &row : rows) {
        const double e = std::stod(row[1]), a = std::stod(row[2]), d = std::stod(row[3]);
        const bool differs = std::fabs(a - e) > 5e-3 * e || d > 5e-3 * e;
        if (differs && !known.count(row[0]))
            ADD_FAILURE() << row[0] << " buffer " << e << " offset " << a << " difference " << d;
        if (!differs && known.count(row[0]))
            ADD_FAILURE() << row[0] << " now agrees: take it off the list";
    }
    std::printf("%d glyph offsets compared, %zu known to differ\n", n, known.size());
}

} // namespace

} // namespace test_tgfoffset
} // namespace
