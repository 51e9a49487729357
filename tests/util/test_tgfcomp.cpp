// The composition table and the crossing test of line-and-arc segments: box
// and same-point tests, the line and circle cuts, end-point nudging, crossings
// of lines and arcs entered in pairs, and the breaking of collinear overlaps.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tgf_comp.h"
#include "tgf_roun.h"
#include "tgfbuild.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tgfcomp {

using namespace TGF_Composition;

namespace {

// Every test leaves zone 0 as it found it and the table empty.
class CompositionTable : public VMBalanced
{
protected:
    void TearDown() override
    {
        Delete_Composition_Table();
        EXPECT_EQ(Composition_Table, nullptr);
        VMBalanced::TearDown();
    }
};

std::vector<Composition_Entry *> Entries()
{
    std::vector<Composition_Entry *> v;
    for (Composition_Entry *e = Composition_Table; e; e = e->Link)
        v.push_back(e);
    return v;
}

LCx_Format_Decl *Seg(TGF_Contour *C, int I)
{
    LCx_Format_Decl *s = C->UU.LCx_Data;
    for (int i = 0; i < I; ++i)
        s = s->Link[0];
    return s;
}

void Dispose(std::initializer_list<TGF_Contour *> Cs)
{
    for (TGF_Contour *c : Cs)
        TGF_Dispose_Contour(c, 0);
}

double OnCircle(double X, double Y, double XM, double YM, double R)
{
    return std::hypot(X - XM, Y - YM) - std::fabs(R);
}

TEST_F(CompositionTable, EntriesKeepTheirOrderAndAreFreed)
{
    EXPECT_EQ(Composition_Table, nullptr);
    for (int i = 0; i < 5; ++i)
        Enter_Table_Entry(nullptr, i, nullptr, -i, i, 2 * i);
    const auto v = Entries();
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(Last_Entry, v.back());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(v[i]->Par_1, i);
        EXPECT_EQ(v[i]->Par_2, -i);
        EXPECT_EQ(v[i]->Yp, 2 * i);
        EXPECT_EQ(v[i]->Next_Entry, nullptr);
        EXPECT_FALSE(v[i]->Drawn);
    }
    Delete_Composition_Table();
    EXPECT_EQ(Composition_Table, nullptr);
}

TEST_F(CompositionTable, BoxAndSamePointTests)
{
    struct Case {
        TGF_Bounds_D a, b;
        bool touch, eps;
    };
    const std::vector<Case> cases = {
        {{0, 10, 0, 10}, {5, 15, 5, 15}, true, true},
        {{0, 10, 0, 10}, {10, 20, 0, 10}, true, true},          // touching edges
        {{0, 10, 0, 10}, {10.0000005, 20, 0, 10}, false, true}, // within the widening
        {{0, 10, 0, 10}, {10.00001, 20, 0, 10}, false, false},
        {{0, 10, 0, 10}, {0, 10, -5, -0.0000005}, false, true},
        {{0, 10, 0, 10}, {2, 3, 2, 3}, true, true}, // contained
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case &c = cases[i];
        EXPECT_EQ(Bounds_Test(c.a, c.b), c.touch);
        EXPECT_EQ(Bounds_Test(c.b, c.a), c.touch);
        EXPECT_EQ(Bounds_Test_Eps(c.a, c.b), c.eps);
        EXPECT_EQ(Bounds_Test_Eps(c.b, c.a), c.eps);
        const TGF_Bounds fb = {float(c.b.X_Min), float(c.b.X_Max), float(c.b.Y_Min), float(c.b.Y_Max)};
        const TGF_Bounds fa = {float(c.a.X_Min), float(c.a.X_Max), float(c.a.Y_Min), float(c.a.Y_Max)};
        EXPECT_EQ(Bounds_Test_DS(c.a, fb), Bounds_Test(c.a, {fb.X_Min, fb.X_Max, fb.Y_Min, fb.Y_Max}));
        EXPECT_EQ(Bounds_Test_S(fa, fb), Bounds_Test({fa.X_Min, fa.X_Max, fa.Y_Min, fa.Y_Max},
                                                     {fb.X_Min, fb.X_Max, fb.Y_Min, fb.Y_Max}));
    }
    struct P {
        double x1, y1, x2, y2;
        bool same;
    };
    for (const P &p : std::vector<P>{{0, 0, 0, 0, true},
                                     {0, 0, 9e-7, 0, true},
                                     {0, 0, 1.1e-6, 0, false},
                                     {1000, 0, 1000.0009, 0, true}, // tolerance grows with |X1|
                                     {1000, 0, 1000.0011, 0, false},
                                     {0, 1000, 0, 999.9991, true},
                                     {0, 0, 0, -2e-6, false}})
        EXPECT_EQ(Same_Point_Test(p.x1, p.y1, p.x2, p.y2), p.same) << p.x2 << " " << p.y2;
}

TEST_F(CompositionTable, CircleCuts)
{
    struct Case {
        double xm1, ym1, r1, xm2, ym2, r2;
        bool found;
    };
    const std::vector<Case> cases = {
        {0, 0, 10, 10, 0, 10, true},   // centres on one horizontal
        {0, 0, 10, 10, 10, -10, true}, // general position, signs ignored
        {3, -2, 5, 4, 7, 8, true},
        {0, 0, 10, 0, 0, 5, false},  // concentric
        {0, 0, 1, 10, 0, 1, false},  // apart, horizontal
        {0, 0, 1, 10, 10, 1, false}, // apart
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case &c = cases[i];
        double x1 = 99, y1 = 99, x2 = 99, y2 = 99;
        ASSERT_EQ(CircleCircle_Cut(c.xm1, c.ym1, c.r1, c.xm2, c.ym2, c.r2, x1, y1, x2, y2), c.found);
        if (!c.found) {
            EXPECT_EQ(x1, 99); // outputs untouched
            EXPECT_EQ(y2, 99);
            continue;
        }
        for (auto [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
            EXPECT_NEAR(OnCircle(x, y, c.xm1, c.ym1, c.r1), 0, 1e-9);
            EXPECT_NEAR(OnCircle(x, y, c.xm2, c.ym2, c.r2), 0, 1e-9);
        }
    }
    // First point below on a horizontal pair of centres.
    double x1, y1, x2, y2;
    ASSERT_TRUE(CircleCircle_Cut(0, 0, 10, 10, 0, 10, x1, y1, x2, y2));
    EXPECT_DOUBLE_EQ(x1, 5);
    EXPECT_LT(y1, 0);
    EXPECT_GT(y2, 0);
}

TEST_F(CompositionTable, LineCuts)
{
    TGF_Contour *a = MakeLCx(nullptr, 0, 0, {{10, 0, 0, 0, 0}}, false);
    TGF_Contour *b = MakeLCx(nullptr, 2, -4, {{6, 4, 0, 0, 0}}, false);
    TGF_Contour *p = MakeLCx(nullptr, 0, 1, {{10, 1, 0, 0, 0}}, false); // parallel to a
    double L = -7, M = -7;
    ASSERT_TRUE(LL_Cut(Seg(a, 0), Seg(b, 0), L, M));
    EXPECT_DOUBLE_EQ(L, 0.4);
    EXPECT_DOUBLE_EQ(M, 0.5);
    L = M = -7;
    EXPECT_FALSE(LL_Cut(Seg(a, 0), Seg(p, 0), L, M));
    EXPECT_EQ(L, -7);
    // Line against the upper half circle of radius 10 around the origin.
    TGF_Contour *arc = MakeLCx(nullptr, 10, 0, {{-10, 0, 0, 0, 10}}, false);
    TGF_Contour *h = MakeLCx(nullptr, -20, 5, {{20, 5, 0, 0, 0}}, false);
    TGF_Contour *tiny = MakeLCx(nullptr, 0, 10, {{0.0005, 10, 0, 0, 0}}, false);
    double L1, M1, L2, M2, X1, Y1, X2, Y2;
    ASSERT_TRUE(LC_Cut(Seg(h, 0), Seg(arc, 0), L1, M1, L2, M2, X1, Y1, X2, Y2));
    const double s = std::sqrt(75.0);
    EXPECT_NEAR(X1, s, 1e-12); // first root: the larger line parameter
    EXPECT_NEAR(X2, -s, 1e-12);
    EXPECT_NEAR(Y1, 5, 1e-12);
    EXPECT_NEAR(L1, (s + 20) / 40, 1e-12);
    EXPECT_NEAR(M1, 30.0 / 180, 1e-9);
    EXPECT_NEAR(M2, 150.0 / 180, 1e-9);
    L1 = -7;
    EXPECT_FALSE(LC_Cut(Seg(tiny, 0), Seg(arc, 0), L1, M1, L2, M2, X1, Y1, X2, Y2)); // A <= 1e-6
    EXPECT_EQ(L1, -7);
    Dispose({a, b, p, arc, h, tiny});
}

TEST_F(CompositionTable, TwoLinesCrossingInBothInteriors)
{
    TGF_Contour *a = MakeLCx(nullptr, 0, 0, {{10, 10, 0, 0, 0}}, false);
    TGF_Contour *b = MakeLCx(nullptr, 0, 10, {{10, 0, 0, 0, 0}}, false);
    EXPECT_TRUE(Segment_Intersection(Seg(a, 0), Seg(b, 0)));
    const auto v = Entries();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0]->Seg_1, Seg(a, 0));
    EXPECT_EQ(v[0]->Seg_2, Seg(b, 0));
    EXPECT_EQ(v[1]->Seg_1, Seg(b, 0));
    EXPECT_EQ(v[1]->Seg_2, Seg(a, 0));
    EXPECT_DOUBLE_EQ(v[0]->Par_1, 0.5);
    EXPECT_EQ(v[0]->Par_1, v[1]->Par_2);
    EXPECT_EQ(v[0]->Par_2, v[1]->Par_1);
    EXPECT_EQ(v[0]->Xp, v[1]->Xp);
    EXPECT_DOUBLE_EQ(v[0]->Xp, 5);
    EXPECT_DOUBLE_EQ(v[0]->Yp, 5);
    // Apart, parallel, null: nothing.
    TGF_Contour *c = MakeLCx(nullptr, 20, 0, {{30, 10, 0, 0, 0}}, false);
    TGF_Contour *d = MakeLCx(nullptr, 1, 0, {{11, 10, 0, 0, 0}}, false);
    EXPECT_FALSE(Segment_Intersection(Seg(a, 0), Seg(c, 0)));
    EXPECT_FALSE(Segment_Intersection(Seg(a, 0), Seg(d, 0)));
    EXPECT_FALSE(Segment_Intersection(Seg(a, 0), nullptr));
    EXPECT_FALSE(Segment_Intersection(nullptr, Seg(a, 0)));
    EXPECT_EQ(Entries().size(), 2u);
    Dispose({a, b, c, d});
}

TEST_F(CompositionTable, TJunctionIsNudgedAndCut)
{
    // The stem's end lies exactly on the bar; the stem continues to (8, 0).
    TGF_Contour *bar = MakeLCx(nullptr, 0, 0, {{10, 0, 0, 0, 0}}, false);
    TGF_Contour *stem = MakeLCx(nullptr, 5, 5, {{5, 0, 0, 0, 0}, {8, -3, 0, 0, 0}}, false);
    LCx_Format_Decl *s = Seg(stem, 0), *next = Seg(stem, 1);
    EXPECT_TRUE(MovePoint_Test(0.5, 1, Seg(bar, 0), s));
    EXPECT_TRUE(Segment_Intersection(Seg(bar, 0), s));
    // The end moved by 1e-5 of the chord (0, -5), the next segment's start with it.
    EXPECT_DOUBLE_EQ(s->Ye, -5e-5);
    EXPECT_EQ(s->Xe, 5);
    EXPECT_EQ(next->Xa, s->Xe);
    EXPECT_EQ(next->Ya, s->Ye);
    EXPECT_DOUBLE_EQ(s->UU.U0.Yn, -5 - 5e-5);
    EXPECT_DOUBLE_EQ(next->UU.U0.Yn, -3 + 5e-5);
    EXPECT_DOUBLE_EQ(s->Bounds.Y_Min, -5e-5);
    const auto v = Entries();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_DOUBLE_EQ(v[0]->Par_1, 0.5);
    EXPECT_GT(v[0]->Par_2, 0.999999 - 1e-5);
    EXPECT_LT(v[0]->Par_2, 0.999999);
    EXPECT_NEAR(v[0]->Xp, 5, 1e-12);
    EXPECT_NEAR(v[0]->Yp, 0, 1e-12);
    Dispose({bar, stem});
}

TEST_F(CompositionTable, NudgingWindow)
{
    struct Case {
        double l, m;
        int rel; // 0 unrelated, 1 Seg_2 next of Seg_1, 2 previous
        bool nudge;
    };
    const std::vector<Case> cases = {
        {0.5, 0.5, 0, false},       {0.9999995, 0.5, 0, true},   {1.0000005, 0.5, 0, true},
        {1.000002, 0.5, 0, false},  {0.5, 5e-7, 0, true},        {0.5, -2e-6, 0, false},
        {1, 0, 1, false},           {0, 0.5, 1, true},           {0.5, 1, 1, true},
        {0.5, 0.5, 1, false},       {1, 0.5, 1, false},          {-5e-7, 0.5, 1, true},
        {0, 0, 2, false},           {1, 0.5, 2, true},           {0.5, 0, 2, true},
        {0.5, 1, 2, false},         {1.0000005, 0.5, 2, true},
    };
    TGF_Contour *ring = MakeLCx(nullptr, 0, 0, {{10, 0, 0, 0, 0}, {10, 10, 0, 0, 0}, {0, 0, 0, 0, 0}});
    TGF_Contour *other = MakeLCx(nullptr, 0, 0, {{10, 0, 0, 0, 0}}, false);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        LCx_Format_Decl *s1 = Seg(ring, 0);
        LCx_Format_Decl *s2 = c.rel == 0 ? Seg(other, 0) : c.rel == 1 ? Seg(ring, 1) : Seg(ring, 2);
        EXPECT_EQ(MovePoint_Test(c.l, c.m, s1, s2), c.nudge) << i;
    }
    // A crossing at 0.9999995 on the first line lies outside the inner window;
    // only the nudge of that end brings it in.
    TGF_Contour *a = MakeLCx(nullptr, 0, 0, {{10, 0, 0, 0, 0}}, false);
    TGF_Contour *b = MakeLCx(nullptr, 9.999995, -5, {{9.999995, 5, 0, 0, 0}}, false);
    EXPECT_TRUE(Segment_Intersection(Seg(a, 0), Seg(b, 0)));
    EXPECT_DOUBLE_EQ(Seg(a, 0)->Xe, 10 + 1e-4);
    const auto v = Entries();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_LT(v[0]->Par_1, 0.999999);
    EXPECT_NEAR(v[0]->Xp, 9.999995, 1e-9);
    Dispose({ring, other, a, b});
}

TEST_F(CompositionTable, NeighbouringSegments)
{
    // Consecutive lines are never cut, even where they touch.
    TGF_Contour *ring = MakeLCx(nullptr, 0, 0, {{10, 0, 0, 0, 0}, {10, 10, 0, 0, 0}, {0, 0, 0, 0, 0}});
    EXPECT_FALSE(Segment_Intersection(Seg(ring, 0), Seg(ring, 1)));
    EXPECT_FALSE(Segment_Intersection(Seg(ring, 1), Seg(ring, 0)));
    EXPECT_FALSE(Segment_Intersection(Seg(ring, 0), Seg(ring, 2)));
    // Consecutive arcs are tested; their shared point is no crossing, and the
    // second meeting point of the carriers lies outside the second arc.
    TGF_Contour *arcs = MakeLCx(nullptr, 10, 0, {{0, 10, 0, 0, 10}, {10, 20, 10, 10, -10}}, false);
    const double xe = Seg(arcs, 0)->Xe, ya = Seg(arcs, 1)->Ya;
    EXPECT_FALSE(Segment_Intersection(Seg(arcs, 0), Seg(arcs, 1)));
    EXPECT_FALSE(Segment_Intersection(Seg(arcs, 1), Seg(arcs, 0)));
    EXPECT_EQ(Seg(arcs, 0)->Xe, xe);
    EXPECT_EQ(Seg(arcs, 1)->Ya, ya);
    EXPECT_EQ(Composition_Table, nullptr);
    Dispose({ring, arcs});
}

TEST_F(CompositionTable, ArcAndLineMeetingTwice)
{
    TGF_Contour *arc = MakeLCx(nullptr, 10, 0, {{-10, 0, 0, 0, 10}}, false);
    TGF_Contour *h = MakeLCx(nullptr, -20, 5, {{20, 5, 0, 0, 0}}, false);
    const double s = std::sqrt(75.0);
    struct Case {
        bool arcFirst;
        double firstX;
    };
    for (const Case &c : {Case{false, s}, Case{true, -s}}) {
        SCOPED_TRACE(c.arcFirst);
        LCx_Format_Decl *s1 = c.arcFirst ? Seg(arc, 0) : Seg(h, 0);
        LCx_Format_Decl *s2 = c.arcFirst ? Seg(h, 0) : Seg(arc, 0);
        EXPECT_TRUE(Segment_Intersection(s1, s2));
        const auto v = Entries();
        ASSERT_EQ(v.size(), 4u);
        EXPECT_NEAR(v[0]->Xp, c.firstX, 1e-9);
        EXPECT_NEAR(v[2]->Xp, -c.firstX, 1e-9);
        for (size_t i = 0; i < 4; i += 2) {
            EXPECT_EQ(v[i]->Seg_1, s1);
            EXPECT_EQ(v[i + 1]->Seg_1, s2);
            EXPECT_EQ(v[i]->Par_1, v[i + 1]->Par_2);
            double x, y;
            TGF_LCx_Value(v[i]->Seg_1, v[i]->Par_1, x, y);
            EXPECT_NEAR(x, v[i]->Xp, 1e-6);
            EXPECT_NEAR(y, v[i]->Yp, 1e-6);
            TGF_LCx_Value(v[i]->Seg_2, v[i]->Par_2, x, y);
            EXPECT_NEAR(x, v[i]->Xp, 1e-6);
            EXPECT_NEAR(y, v[i]->Yp, 1e-6);
        }
        Delete_Composition_Table();
    }
    // Two arcs: the upper half circle against a circle around (10, 10).
    const double e = 10 - 5 * std::sqrt(2.0);
    TGF_Contour *arc2 = MakeLCx(nullptr, 10, 20, {{e, e, 10, 10, 10}}, false);
    EXPECT_TRUE(Segment_Intersection(Seg(arc, 0), Seg(arc2, 0)));
    const auto v = Entries();
    ASSERT_EQ(v.size(), 2u); // the carriers' other point (10, 0) lies beyond the second arc's end
    EXPECT_NEAR(v[0]->Xp, 0, 1e-9);
    EXPECT_NEAR(v[0]->Yp, 10, 1e-9);
    Dispose({arc, h, arc2});
}

TEST_F(CompositionTable, UpdateAndConnect)
{
    TGF_Contour *c = MakeLCx(nullptr, 10, 0, {{0, 10, 0, 0, 10}, {-10, 10, 0, 0, 0}}, false);
    LCx_Format_Decl *arc = Seg(c, 0), *line = Seg(c, 1);
    arc->Xe = -10;
    arc->Ye = 0;
    Update_Bounds(arc);
    EXPECT_NEAR(arc->UU.U1.Xm, 0, 1e-9);
    EXPECT_NEAR(arc->UU.U1.Ym, 0, 1e-9);
    EXPECT_NEAR(arc->Te, 180, 1e-6);
    EXPECT_NEAR(arc->Bounds.Y_Max, 10, 1e-9);
    EXPECT_NEAR(arc->Bounds.X_Min, -10, 1e-9);
    Connect_Segments(arc, line);
    EXPECT_EQ(line->Xa, -10);
    EXPECT_EQ(line->Ya, 0);
    EXPECT_EQ(line->UU.U0.Xn, 0);
    EXPECT_EQ(line->UU.U0.Yn, 10);
    EXPECT_EQ(line->Te, 1);
    EXPECT_EQ(line->Bounds.Y_Min, 0);
    EXPECT_EQ(line->Bounds.Y_Max, 10);
    Dispose({c});
}

TEST_F(CompositionTable, CollinearOverlapsOfOneContour)
{
    // The bottom edge (0,0)-(10,0) and the later edge (8,0)-(2,0) overlap.
    TGF_Contour *c = MakeLCx(nullptr, 0, 0,
                             {{10, 0, 0, 0, 0}, {10, 5, 0, 0, 0}, {8, 5, 0, 0, 0}, {8, 0, 0, 0, 0},
                              {2, 0, 0, 0, 0}, {2, -5, 0, 0, 0}, {0, -5, 0, 0, 0}, {0, 0, 0, 0, 0}});
    Cancel_Colinearity_Contour(c);
    LCx_Format_Decl *s0 = Seg(c, 0), *s4 = Seg(c, 4);
    EXPECT_NEAR(s0->Ya, -0.001 * 0.99998783427, 1e-12); // right of +x is -y
    EXPECT_NEAR(s0->Ye, -0.001 * 0.99991754667, 1e-12);
    EXPECT_NEAR(s0->Xa, 0, 1e-12);
    EXPECT_EQ(Seg(c, 7)->Xe, s0->Xa);
    EXPECT_EQ(Seg(c, 7)->Ye, s0->Ya);
    EXPECT_EQ(Seg(c, 1)->Ya, s0->Ye);
    EXPECT_EQ(Seg(c, 1)->UU.U0.Yn, 5 - s0->Ye);
    EXPECT_EQ(s4->Ya, 0); // the other line stays
    // No longer parallel to the other, so a later test sees no overlap.
    EXPECT_NE(s0->UU.U0.Yn, 0);
    double L = -1, M = -1;
    if (LL_Cut(s0, s4, L, M)) {
        EXPECT_FALSE(L >= 1e-6 && L <= 0.999999 && M >= 1e-6 && M <= 0.999999);
    }
    // A contour with lines that are collinear but apart in their boxes, and a
    // contour of one segment, are left alone.
    TGF_Contour *d = MakeLCx(nullptr, 0, 0, {{10, 0, 0, 0, 0}, {10, 5, 0, 0, 0}, {20, 5, 0, 0, 0}, {20, 0, 0, 0, 0},
                                             {30, 0, 0, 0, 0}, {30, -5, 0, 0, 0}, {0, 0, 0, 0, 0}});
    Cancel_Colinearity_Contour(d);
    EXPECT_EQ(Seg(d, 0)->Ya, 0);
    EXPECT_EQ(Seg(d, 0)->Ye, 0);
    TGF_Contour *one = MakeLCx(nullptr, 0, 0, {{10, 0, 0, 0, 0}}, false);
    Cancel_Colinearity_Contour(one);
    Cancel_Colinearity_Contour(nullptr);
    Colinearity_Check(nullptr, Seg(one, 0));
    EXPECT_EQ(Seg(one, 0)->Ya, 0);
    Dispose({c, d, one});
}

} // namespace

} // namespace test_tgfcomp
} // namespace
