// Composition of outlines through the crossing table: union of one signet's
// contours, decomposition and composite of two signets, union of two trees;
// copies, junction entries, links, tracing and classification.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <vector>

#include "kont.h"
#include "outlinefonts.h"
#include "rwbdata.h"
#include "testfonts.h"
#include "tgf_comp.h"
#include "tgf_insd.h"
#include "tgf_lclx.h"
#include "tgf_nest.h"
#include "tgf_ornt.h"
#include "tgf_roun.h"
#include "tgf_zqlx.h"
#include "tgfbuild.h"
#include "tgfglyphs.h"
#include "tgfregion.h"
#include "utiltest.h"
#include "velmotools.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tgfunion {

using namespace TGF_Composition;
using namespace tgfregion;

namespace {

using Composition = CompositionTest;

TEST_F(Composition, OneContourComesBackThroughItsJunctions)
{
    TGF_Signet *s = MakeSignet({MakeSquare(nullptr, 0, 0, 100)});
    TGF_Signet *r = nullptr;
    TGF_Union_Sign(s, r);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(Count(r->Contours), 1);
    TGF_Contour *c = r->Contours;
    EXPECT_EQ(c->Contour_Type, LC_Format);
    EXPECT_TRUE(c->Closed);
    EXPECT_EQ(c->Contour_Orientation, TGF_CCW_Oriented);
    EXPECT_NEAR(Area(c), 10000, 1e-3);
    EXPECT_EQ(r->Bounds.X_Max, 100);
    TGF_Dispose_Sign(r);
    TGF_Dispose_Sign(s);
}

TEST_F(Composition, TwoOverlappingSquares)
{
    struct Case {
        const char *what;
        bool ccw2;
    };
    for (const Case &k : {Case{"both counter-clockwise", true}, Case{"second clockwise", false}}) {
        SCOPED_TRACE(k.what);
        TGF_Signet *s = MakeSignet({MakeSquare(nullptr, 0, 0, 100), MakeSquare(nullptr, 50, 50, 100, k.ccw2)});
        for (auto op : {TGF_Union_Sign, TGF_Union_Complemented_Sign}) {
            TGF_Signet *r = nullptr;
            op(s, r);
            ASSERT_NE(r, nullptr);
            ASSERT_EQ(Count(r->Contours), 1);
            EXPECT_NEAR(Area(r->Contours), 2 * 10000 - 2500, 1e-2);
            EXPECT_EQ(r->Bounds.X_Min, 0);
            EXPECT_EQ(r->Bounds.Y_Max, 150);
            TGF_Dispose_Sign(r);
        }
        TGF_Dispose_Sign(s);
    }
    // Decomposition keeps both traced outlines: the union and the overlap.
    TGF_Signet *a = MakeSignet({MakeSquare(nullptr, 0, 0, 100)});
    TGF_Signet *b = MakeSignet({MakeSquare(nullptr, 50, 50, 100)});
    TGF_Signet *r = nullptr;
    TGF_Decompose_Sign(a, b, r);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(Count(r->Contours), 2);
    EXPECT_NEAR(Total_Area(r->Contours), 17500 + 2500, 1e-2);
    TGF_Dispose_Sign(r);
    // The composite with counter-clockwise expected: the union.
    TGF_Composite_Sign(a, b, TGF_CCW_Oriented, r);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Count(r->Contours), 1);
    EXPECT_NEAR(Total_Area(r->Contours), 17500, 1e-2);
    TGF_Dispose_Sign(r);
    TGF_Dispose_Sign(a);
    TGF_Dispose_Sign(b);
}

TEST_F(Composition, TreeUnion)
{
    struct Case {
        const char *what;
        std::vector<std::vector<float>> t1, t2; // squares x, y, size
        int contours;
        double area;
    };
    const std::vector<Case> cases = {
        {"disjoint", {{0, 0, 10}}, {{20, 0, 10}, {40, 0, 5}}, 3, 225},
        {"one empty", {{0, 0, 10}, {2, 2, 3}}, {}, 2, 109},
        {"both empty", {}, {}, 0, 0},
        {"overlapping", {{0, 0, 100}}, {{50, 50, 100}}, 1, 17500},
        {"one inside the other", {{0, 0, 100}}, {{10, 10, 10}}, 1, 10000}, // the inner one is covered
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TGF_Contour *t1 = nullptr, *t2 = nullptr;
        for (const auto &q : c.t1)
            t1 = TGF_Insert_Ordered_Ordered(t1, MakeSquare(nullptr, q[0], q[1], q[2]));
        for (const auto &q : c.t2)
            t2 = TGF_Insert_Ordered_Ordered(t2, MakeSquare(nullptr, q[0], q[1], q[2]));
        TGF_Contour *r = reinterpret_cast<TGF_Contour *>(1);
        TGF_Union_Tree_Tree(t1, t2, r, 0);
        EXPECT_EQ(Count(r), c.contours);
        EXPECT_NEAR(Total_Area(r), c.area, 1e-2);
        for (TGF_Contour *k = r; k; k = k->Next_Contour[1])
            EXPECT_EQ(k->Contour_Type, LC_Format);
        TGF_Dispose_Tree(r, 0);
        TGF_Dispose_Tree(t1, 0);
        TGF_Dispose_Tree(t2, 0);
    }
}

// A hole of the union that lies inside an area covered once, itself ringed
// by an area covered twice: the four bars of a frame round [30, 70]² and a
// copy shifted by 3 (the strokes of a CJK box and the shifted copy of the
// glyph comparisons). The hole [33, 70]² is nested three deep among the
// traced outlines (union, twice covered, once covered, hole) and stays; the
// union's area is shapely's unary_union's.
TEST_F(Composition, HoleInsideTwiceCoveredRing)
{
    const std::vector<std::vector<float>> bars = {{-5, 0, 105, 30}, {-5, 70, 105, 100}, {0, -5, 30, 105},
                                                  {70, -5, 100, 105}};
    auto box = [](float x0, float y0, float x1, float y1) {
        return MakeZQ(nullptr, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    };
    auto frame = [](float d) {
        // The square [d, 100 + d]² with the hole [30 + d, 70 + d]², nested.
        TGF_Contour *outer = MakeSquare(nullptr, d, d, 100), *hole = MakeSquare(nullptr, 30 + d, 30 + d, 40, false);
        return TGF_Insert_Ordered_Ordered(TGF_Insert_Ordered_Ordered(nullptr, outer), hole);
    };
    auto holes = [](TGF_Contour *R, std::vector<double> &Areas, auto &&Self) -> void {
        for (; R; R = R->Next_Contour[1]) {
            if (Area(R) < 0)
                Areas.push_back(-Area(R));
            Self(R->Next_Contour[0], Areas, Self);
        }
    };
    struct Case {
        const char *what;
        int op; // 0 TGF_Union_Sign, 1 TGF_Union__Sign, 2 TGF_Union_Tree_Tree of two frames
        double area;
    };
    for (const Case &c : {Case{"TGF_Union_Sign, bars", 0, 10488}, Case{"TGF_Union__Sign, bars", 1, 10488},
                          Case{"TGF_Union_Tree_Tree, frames", 2, 100 * 100 + 100 * 100 - 97 * 97 - 37 * 37}}) {
        SCOPED_TRACE(c.what);
        TGF_Contour *r = nullptr;
        TGF_Signet *s = nullptr, *rs = nullptr;
        if (c.op < 2) {
            s = MakeSignet({});
            TGF_Contour **link = &s->Contours;
            for (float d : {0.f, 3.f})
                for (const auto &b : bars) {
                    *link = box(b[0] + d, b[1] + d, b[2] + d, b[3] + d);
                    link = &(*link)->Next_Contour[1];
                }
            (c.op == 0 ? TGF_Union_Sign : TGF_Union__Sign)(s, rs);
            ASSERT_NE(rs, nullptr);
            r = rs->Contours;
        } else {
            TGF_Contour *f1 = frame(0), *f2 = frame(3);
            TGF_Union_Tree_Tree(f1, f2, r, 0);
            TGF_Dispose_Tree(f1, 0);
            TGF_Dispose_Tree(f2, 0);
        }
        std::vector<double> h;
        holes(r, h, holes);
        ASSERT_EQ(h.size(), 1u);
        EXPECT_NEAR(h[0], 37 * 37, 1e-2);
        EXPECT_EQ(Count(r), 2);
        double region = 0;
        for (TGF_Contour *k = r; k; k = k->Next_Contour[1]) {
            region += Area(k);
            for (TGF_Contour *i = k->Next_Contour[0]; i; i = i->Next_Contour[1])
                region += Area(i);
        }
        EXPECT_NEAR(region, c.area, 1e-2);
        if (rs)
            TGF_Dispose_Sign(rs);
        else
            TGF_Dispose_Tree(r, 0);
        TGF_Dispose_Sign(s);
    }
}

// Two contours that run along one line: a ring whose hole is a triangle
// with a diagonal edge, and a copy shifted by 3 along that diagonal. The
// diagonals of the two holes overlap, and where one leaves the common line
// no crossing is found, so that the walk followed one hole all the way round
// (a hole 90 larger, along the outline of the area covered twice); the
// overlapping lines are now moved apart and cross. Once as one contour with
// a slit into the hole, which the copy closes (the union's hole is the two
// triangles' overlap and the slit's foot), once as square frames with
// nested holes. The areas are shapely's.
TEST_F(Composition, HoleAlongCollinearEdges)
{
    const std::vector<TPt> slit = {{0, 0},   {100, 0},  {100, 100}, {60, 100}, {60, 80}, {80, 80},
                                   {20, 20}, {20, 80},  {58, 80},   {58, 100}, {0, 100}};
    auto shifted = [](std::vector<TPt> p, float d) {
        for (TPt &q : p) {
            q.x += d;
            q.y += d;
        }
        return p;
    };
    auto frame = [](float d) {
        TGF_Contour *outer = MakeSquare(nullptr, d, d, 100),
                    *hole = MakeZQ(nullptr, {{20 + d, 20 + d}, {20 + d, 80 + d}, {80 + d, 80 + d}});
        return TGF_Insert_Ordered_Ordered(TGF_Insert_Ordered_Ordered(nullptr, outer), hole);
    };
    struct Case {
        const char *what;
        int op; // 0 TGF_Union_Sign, 1 TGF_Union__Sign, 2 TGF_Union_Tree_Tree
        bool frames;
        double hole, area;
    };
    for (const Case &c : {Case{"TGF_Union_Sign, slit rings", 0, false, 1630.5, 8954.5},
                          Case{"TGF_Union__Sign, slit rings", 1, false, 1630.5, 8954.5},
                          Case{"TGF_Union__Sign, frames", 1, true, 1624.5, 8966.5},
                          Case{"TGF_Union_Tree_Tree, frames", 2, true, 1624.5, 8966.5}}) {
        SCOPED_TRACE(c.what);
        TGF_Contour *r = nullptr;
        TGF_Signet *s = nullptr, *rs = nullptr;
        if (c.op < 2) {
            s = MakeSignet({});
            if (c.frames) {
                s->Contours = frame(0);
                s->Contours = TGF_Insert_Ordered(s->Contours, frame(3));
            } else {
                s->Contours = MakeZQ(nullptr, slit);
                s->Contours->Next_Contour[1] = MakeZQ(nullptr, shifted(slit, 3));
            }
            (c.op == 0 ? TGF_Union_Sign : TGF_Union__Sign)(s, rs);
            ASSERT_NE(rs, nullptr);
            r = rs->Contours;
        } else {
            TGF_Contour *f1 = frame(0), *f2 = frame(3);
            TGF_Union_Tree_Tree(f1, f2, r, 0);
            TGF_Dispose_Tree(f1, 0);
            TGF_Dispose_Tree(f2, 0);
        }
        double region = 0, hole = 0;
        int holes = 0;
        std::vector<TGF_Contour *> all;
        for (TGF_Contour *k = r; k; k = k->Next_Contour[1]) {
            all.push_back(k);
            for (TGF_Contour *i = k->Next_Contour[0]; i; i = i->Next_Contour[1])
                all.push_back(i);
        }
        for (TGF_Contour *k : all) {
            region += Area(k);
            if (Area(k) < 0) {
                hole -= Area(k);
                ++holes;
            }
        }
        EXPECT_EQ(Count(r), 2);
        EXPECT_EQ(holes, 1);
        // The moved lines add slivers of 0.001 units.
        EXPECT_NEAR(hole, c.hole, 0.5);
        EXPECT_NEAR(region, c.area, 0.5);
        if (rs)
            TGF_Dispose_Sign(rs);
        else
            TGF_Dispose_Tree(r, 0);
        TGF_Dispose_Sign(s);
    }
}

TEST_F(Composition, JunctionsLinksAndOpenContours)
{
    // An open chain: the first entry has no arriving segment, the last none
    // leaving; the walk from the first entry traces an open contour.
    TGF_Contour *open = MakeLCx(nullptr, 0, 0, {{10, 0, 0, 0, 0}, {10, 10, 0, 0, 0}}, false);
    Enter_Contour_Into_Table(open);
    EXPECT_EQ(open->User_Info, 1);
    ASSERT_NE(Composition_Table, nullptr);
    EXPECT_EQ(Composition_Table->Seg_1, nullptr);
    EXPECT_EQ(Last_Entry->Seg_2, nullptr);
    EXPECT_EQ(Last_Entry->Xp, 10);
    EXPECT_EQ(Last_Entry->Yp, 10);
    Reorder_Composition_Table();
    EXPECT_EQ(Composition_Table->Next_Entry, Composition_Table->Link);
    EXPECT_EQ(Last_Entry->Next_Entry, nullptr);
    TGF_Contour *res = nullptr;
    Create_Result_LCx_Contours(res, 0);
    ASSERT_EQ(Count(res), 1);
    EXPECT_FALSE(res->Closed);
    EXPECT_EQ(res->N, 2);
    EXPECT_EQ(res->Contour_Orientation, TGF_Unknown_Oriented);
    // Classification keeps contours of unknown orientation.
    res = Remove_Tree(nullptr, res, TGF_CCW_Oriented, 0);
    EXPECT_EQ(Count(res), 1);
    TGF_Dispose_Tree(res, 0);
    Delete_Composition_Table();
    TGF_Dispose_Contour(open, 0);
    // A contour that cannot be copied is left out alone.
    TGF_Contour *outer = MakeSquare(nullptr, 0, 0, 100), *pp = nullptr, *inner = MakeSquare(nullptr, 10, 10, 10),
                *next = MakeSquare(nullptr, 200, 0, 10);
    TGF_Create_Contour(pp, PP_Format, 0);
    outer->Next_Contour[0] = pp;
    pp->Next_Contour[0] = inner;
    outer->Next_Contour[1] = next;
    TGF_Contour *copy = Create_LCx_Contour_Tree(outer, 0);
    EXPECT_EQ(Count(copy), 3);
    TGF_Dispose_Tree(copy, 0);
    TGF_Dispose_Tree(outer, 0);
}

// A walk along an arc between two entries that lie a hair apart against the
// arc's sense (points and parameters of crossings come from different cuts,
// and the second search of the links takes an entry up to 1e-6 behind):
// the traced piece sweeps nothing, not a full turn (a circle of the arc's
// radius used to appear in the outline, FreeSerif 7954 shrunk by 10).
TEST_F(Composition, ArcPieceBetweenNearEntriesSweepsNothing)
{
    // The quarter disc of radius 100: arc (100, 0) to (0, 100), two lines.
    TGF_Contour *q = MakeLCx(nullptr, 100, 0, {{0, 100, 0, 0, 100}, {0, 0, 0, 0, 0}, {100, 0, 0, 0, 0}});
    LCx_Format_Decl *arc = q->UU.LCx_Data;
    ASSERT_EQ(arc->L_C, LC_Circle);
    ASSERT_NEAR(arc->Te, 90, 1e-9);
    Enter_Contour_Into_Table(q);
    const double a = M_PI / 4, b = a - 1e-9;
    Enter_Table_Entry(arc, 0.5, arc, 0.5, 100 * std::cos(a), 100 * std::sin(a));
    Enter_Table_Entry(arc, 0.5 + 1e-9, arc, 0.5 + 1e-9, 100 * std::cos(b), 100 * std::sin(b));
    Reorder_Composition_Table();
    TGF_Contour *res = nullptr;
    Create_Result_LCx_Contours(res, 0);
    Delete_Composition_Table();
    ASSERT_EQ(Count(res), 1);
    EXPECT_TRUE(res->Closed);
    EXPECT_EQ(res->N, 5);
    EXPECT_NEAR(Area(res), M_PI * 100 * 100 / 4, 0.05); // arcs sampled by chords
    TGF_Dispose_Tree(res, 0);
    TGF_Dispose_Contour(q, 0);
}

// A contour with a small twisted loop: its tangent turns a net 0, so its
// orientation by turning is unknown; it is taken from its area, and the main
// loop stays (it used to be turned round and classified away).
TEST_F(Composition, TwistedLoopKeepsItsMainLoop)
{
    const std::vector<TPt> twisted = {{0, 0},    {100, 0},  {100, 100}, {60, 100},
                                      {45, 110}, {55, 110}, {40, 100},  {0, 100}};
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        std::vector<TPt> p = twisted;
        if (reversed)
            std::reverse(p.begin(), p.end());
        TGF_Signet *s = MakeSignet({MakeZQ(nullptr, p)});
        TGF_Contour *lc = TGF_ZQ_Contour_to_LCx(s->Contours, 0);
        EXPECT_EQ(TGF_Get_Orientation_Contour(lc), TGF_Unknown_Oriented);
        TGF_Dispose_Contour(lc, 0);
        TGF_Signet *r = nullptr;
        TGF_Union_Sign(s, r);
        ASSERT_NE(r, nullptr);
        double kept = 0;
        for (TGF_Contour *c = r->Contours; c; c = c->Next_Contour[1])
            kept += Area(c);
        // The square, with or without the small lobe of 66.7 above it.
        EXPECT_GT(kept, 10000 - 1e-2);
        EXPECT_LT(kept, 10066.7 + 1e-2);
        TGF_Dispose_Sign(r);
        TGF_Contour *t = nullptr;
        TGF_Union_Tree_Tree(s->Contours, nullptr, t, 0);
        EXPECT_GT(Total_Area(t), 10000 - 1e-2);
        EXPECT_LT(Total_Area(t), 10066.7 + 1e-2);
        TGF_Dispose_Tree(t, 0);
        TGF_Dispose_Sign(s);
    }
}

TEST_F(Composition, ClassificationTable)
{
    struct Case {
        TGF_Orientation_Type expected, outer, inner;
        int kept, keptComplemented;
    };
    const std::vector<Case> cases = {
        {TGF_CCW_Oriented, TGF_CCW_Oriented, TGF_CW_Oriented, 2, 2},
        {TGF_CCW_Oriented, TGF_CCW_Oriented, TGF_CCW_Oriented, 1, 1},
        {TGF_CCW_Oriented, TGF_CW_Oriented, TGF_CW_Oriented, 0, 1},
        {TGF_CW_Oriented, TGF_CW_Oriented, TGF_CCW_Oriented, 2, 2},
        {TGF_Unknown_Oriented, TGF_CCW_Oriented, TGF_CW_Oriented, 0, 0},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case &c = cases[i];
        for (int comp = 0; comp < 2; ++comp) {
            TGF_Contour *o = MakeSquare(nullptr, 0, 0, 100), *n = MakeSquare(nullptr, 10, 10, 10);
            o->Contour_Orientation = c.outer;
            n->Contour_Orientation = c.inner;
            o->Next_Contour[0] = n;
            TGF_Contour *r = comp ? Remove_Complemented_Tree(nullptr, o, c.expected, 0)
                                  : Remove_Tree(nullptr, o, c.expected, 0);
            EXPECT_EQ(Count(r), comp ? c.keptComplemented : c.kept);
            TGF_Dispose_Tree(r, 0);
        }
    }
}

} // namespace

namespace {

void Write_Tree(TGF_Contour *C, std::ostream &Out)
{
    for (; C; C = C->Next_Contour[1]) {
        TGF_Contour *x = TGF_LC_Contour_to_LCx(C, 0);
        Out << 'o';
        Polygonise(x, Out);
        TGF_Dispose_Contour(x, 0);
        Write_Tree(C->Next_Contour[0], Out);
    }
}

struct Shifted {
    const velmotest::FontGlyph *g;
    bool shifted;
};

TEST_F(Composition, UnionOfGlyphContoursAgainstShapely)
{
#ifdef VELMO_TEST_SANITIZED
    GTEST_SKIP() << "a sweep over real glyphs";
#endif
    // Every 37th FreeSerif glyph and every (a 40th of the font + 1)-th CJK
    // glyph, read alone.
    const std::vector<velmotest::FontGlyph> serif =
        velmotest::cffGlyphSample(velmotest::fontPath("FreeSerif.otf"), 0, 37, nullptr);
    const std::string cjkOtf = velmotest::cjkFont0Otf(velmotest::tempDir());
    const std::vector<velmotest::FontGlyph> cjk =
        velmotest::cffGlyphSample(cjkOtf, 0, velmotest::cffGlyphCount(cjkOtf) / 40 + 1, nullptr);
    std::vector<std::pair<std::string, const velmotest::FontGlyph *>> picked;
    for (const velmotest::FontGlyph &g : serif)
        if (!g.k.empty())
            picked.push_back({"FreeSerif/" + std::to_string(g.gid), &g});
    for (const velmotest::FontGlyph &g : cjk)
        if (!g.k.empty())
            picked.push_back({"NotoSansCJK/" + std::to_string(g.gid), &g});
    ASSERT_GT(picked.size(), 60u);
    std::ostringstream in;
    for (const auto &p : picked)
        for (int shift = 0; shift < 2; ++shift) {
            const velmotest::FontGlyph *g = p.second;
            auto contours = velmotest::labelledContours(g->k.data(), g->x.data(), g->y.data(),
                                                        static_cast<int32_t>(g->k.size()));
            if (shift) {
                const size_t n = contours.size();
                for (size_t c = 0; c < n; ++c) {
                    auto copy = contours[c];
                    for (ZQ_Format_Point &q : copy) {
                        q.X += 7;
                        q.Y += 7;
                    }
                    contours.push_back(copy);
                }
            }
            TGF_Signet *s = velmotest::signetFromContours(contours, ZQ_Format);
            in << "glyph " << p.first << (shift ? "+7" : "") << '\n';
            for (TGF_Contour *c = s->Contours; c; c = c->Next_Contour[1]) {
                TGF_Contour *x = TGF_ZQ_Contour_to_LCx(c, 0);
                in << 'i';
                Polygonise(x, in);
                TGF_Dispose_Contour(x, 0);
            }
            TGF_Signet *r = nullptr;
            TGF_Union_Sign(s, r);
            ASSERT_NE(r, nullptr);
            Write_Tree(r->Contours, in);
            in << "end\n";
            TGF_Dispose_Sign(r);
            TGF_Dispose_Sign(s);
        }
    const std::string dir = velmotest::tempDir();
    ASSERT_TRUE(velmotest::writeFile(dir + "/union.txt", in.str()));
    const std::string cmd = velmotest::fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) + "/union_area.py' '" + dir +
                            "/union.txt' > '" + dir + "/union_out.txt'";
    ASSERT_EQ(velmotest::runCommand(cmd), 0);
    std::istringstream out(velmotest::readFile(dir + "/union_out.txt"));
    std::string name;
    double au, ar, ad;
    int n = 0;
    // Unions that still differ from the oracle's: none. Where an input
    // crosses itself (FreeSerif 407, 4662, 8214 and 9768 once their curve
    // points are read as points of the ZQ spline), the union turns it
    // counter-clockwise and the lobe that runs the other way is not part of
    // it; the oracle takes such a union from the winding number, as
    // make_valid would keep the lobe. Every glyph must agree; one that is
    // listed here and comes to agree is reported too.
    const std::set<std::string> known = {};
    std::vector<std::string> bad;
    while (out >> name >> au >> ar >> ad) {
        ++n;
        const bool differs = std::fabs(ar - au) > 1e-3 * au || ad > 2e-3 * au;
        if (!differs && known.count(name))
            bad.push_back(name + " now agrees: take it off the list");
        if (differs && !known.count(name)) {
            std::ostringstream m;
            m << name << " union " << au << " result " << ar << " difference " << ad;
            bad.push_back(m.str());
        }
    }
    EXPECT_EQ(n, int(2 * picked.size()));
    for (const std::string &b : bad)
        ADD_FAILURE() << b;
    std::printf("%d unions compared, %zu known to differ\n", n, known.size());
}

} // namespace

namespace {

// The contours of a cubic Bezier outline (12 start, 13 and 15 on the
// curve, 14 the controls) as polygons, curves cut into 64 chords.
std::vector<std::vector<TPt>> Be_Polygons(const int16_t *K, const float *X, const float *Y, int32_t N)
{
    std::vector<std::vector<TPt>> polys;
    for (int32_t s = 0; s < N;) {
        int32_t e = s + 1;
        while (e < N && K[e] != 12)
            ++e;
        std::vector<TPt> p = {{X[s], Y[s]}};
        for (int32_t i = s + 1; i < e; ++i) {
            if (K[i] == 14 && i + 1 < e && K[i + 1] == 14) {
                const double x0 = p.back().x, y0 = p.back().y, x1 = X[i], y1 = Y[i], x2 = X[i + 1], y2 = Y[i + 1];
                const int32_t j = i + 2 < e ? i + 2 : s;
                const double x3 = X[j], y3 = Y[j];
                for (int t = 1; t <= 64; ++t) {
                    const double u = t / 64.0, v = 1 - u;
                    p.push_back({float(v * v * v * x0 + 3 * v * v * u * x1 + 3 * v * u * u * x2 + u * u * u * x3),
                                 float(v * v * v * y0 + 3 * v * v * u * y1 + 3 * v * u * u * y2 + u * u * u * y3)});
                }
                i += 2;
            } else {
                p.push_back({X[i], Y[i]});
            }
        }
        while (p.size() > 1 && p.back().x == p.front().x && p.back().y == p.front().y)
            p.pop_back();
        if (p.size() > 2)
            polys.push_back(p);
        s = e;
    }
    return polys;
}

double Polygons_Area(const std::vector<std::vector<TPt>> &Polys)
{
    double a = 0;
    for (const auto &p : Polys)
        for (size_t i = 0; i < p.size(); ++i) {
            const TPt &u = p[i], &v = p[(i + 1) % p.size()];
            a += double(u.x) * v.y - double(v.x) * u.y;
        }
    return a / 2;
}

double Signed_Total(TGF_Contour *C)
{
    double a = 0;
    for (; C; C = C->Next_Contour[1])
        a += Area(C) + Signed_Total(C->Next_Contour[0]);
    return a;
}

// The union of a glyph's contours against fontlib's hidden-lines worker on
// the same Bezier outline (FreeSerif, every 37th glyph; ours on its
// polygons of 64 chords a curve, nested, outer contours counter-clockwise
// and inner ones clockwise): the areas agree within 0.5%.
TEST_F(Composition, UnionAgainstHiddenLines)
{
#ifdef VELMO_TEST_SANITIZED
    GTEST_SKIP() << "a sweep over real glyphs";
#endif
    const std::vector<velmotest::FontGlyph> &serif = velmotest::freeSerifGlyphs();
    int n = 0;
    std::vector<std::string> differ;
    for (size_t i = 0; i < serif.size(); i += 37) {
        const velmotest::FontGlyph &g = serif[i];
        if (g.k.empty())
            continue;
        const int32_t np = static_cast<int32_t>(g.k.size());
        rwb_data *p = rwb_alloc();
        rwb_set_kxytype(p, RWBS_KXY_BE);
        rwb_copy_kh(p, 1000);
        std::vector<int16_t> k = g.k;
        std::vector<float> x = g.x, y = g.y;
        rwb_copy_kxy(p, np, k.data(), x.data(), y.data());
        rwb_sel(p, 5);
        kont_reset();
        zqkern_reset();
        const int32_t st = hidden_lines(p, 3);
        double theirs = 0;
        if (st == 0)
            theirs = Polygons_Area(Be_Polygons(rwb_k(p), rwb_x(p), rwb_y(p), rwb_zqtot(p)));
        rwb_free(&p);
        if (st != 0)
            continue;
        TGF_Signet *s = MakeSignet({});
        TGF_Contour **link = &s->Contours;
        for (const auto &poly : Be_Polygons(g.k.data(), g.x.data(), g.y.data(), np)) {
            std::vector<LCStep> steps;
            for (size_t j = 1; j < poly.size(); ++j)
                steps.push_back({poly[j].x, poly[j].y, 0});
            steps.push_back({poly[0].x, poly[0].y, 0});
            *link = MakeLC(nullptr, poly[0].x, poly[0].y, steps);
            link = &(*link)->Next_Contour[1];
        }
        TGF_Order_Contours(s);
        TGF_Signet *r = nullptr;
        TGF_Union__Sign(s, r);
        ASSERT_NE(r, nullptr);
        const double ours = Signed_Total(r->Contours);
        TGF_Dispose_Sign(r);
        TGF_Dispose_Sign(s);
        ++n;
        // Glyphs whose unions differ by more than 0.5% (none since the
        // containment of long contours is decided by one sweep over the
        // edges: FreeSerif 8769's traced counter is nested in the contour
        // that rings it, where a sample point was judged outside).
        static const std::set<std::string> known = {};
        const std::string name = "FreeSerif/" + std::to_string(g.gid);
        const bool differs = std::fabs(std::fabs(ours) - std::fabs(theirs)) > 5e-3 * std::fabs(theirs);
        if (differs && !known.count(name))
            ADD_FAILURE() << name << " ours " << ours << " hidden lines " << theirs;
        if (!differs && known.count(name))
            ADD_FAILURE() << name << " now agrees: take it off the list";
        if (differs)
            differ.push_back(name);
    }
    EXPECT_GT(n, 200);
    std::printf("%d unions compared with the hidden-lines worker, %zu differ\n", n, differ.size());
}

} // namespace

} // namespace test_tgfunion
} // namespace
