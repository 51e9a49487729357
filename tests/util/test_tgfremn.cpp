// Null-segment removal on contours of every kind, and the signet, tree and
// outer-contour drivers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tgf_ornt.h"
#include "tgf_remn.h"
#include "tgfbuild.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tgfremn {

namespace {

class NullSegments : public VMBalanced
{
};

TGF_Contour *ZQ(const std::vector<ZQ_Format_Point> &P)
{
    TGF_Contour *c = nullptr;
    TGF_Create_Contour(c, ZQ_Format, 0);
    TGF_Create_ZQ_Data(nullptr, c, static_cast<int32_t>(P.size()));
    for (size_t i = 0; i < P.size(); ++i)
        c->UU.ZQ_Data[i] = P[i];
    return c;
}

TEST_F(NullSegments, ZQPoints)
{
    struct Case {
        const char *what;
        std::vector<ZQ_Format_Point> in, out;
    };
    const std::vector<Case> cases = {
        {"coincident with point 1", {{Start_Point, 5, 5}, {Corner_Point, 5, 5}, {Corner_Point, 5, 5}}, {{Start_Point, 5, 5}}},
        {"curve then coincident corner",
         {{Start_Point, 0, 0}, {Curve_Point, 10, 0}, {Corner_Point, 10, 0}, {Corner_Point, 20, 5}},
         {{Start_Point, 0, 0}, {Corner_Point, 10, 0}, {Corner_Point, 20, 5}}},
        {"curve then tangent", {{Start_Point, 0, 0}, {Curve_Point, 10, 0}, {Tangent_Point, 10, 0}, {Corner_Point, 20, 5}},
         {{Start_Point, 0, 0}, {Tangent_Point, 10, 0}, {Corner_Point, 20, 5}}},
        {"tangent then corner", {{Start_Point, 0, 0}, {Tangent_Point, 10, 0}, {Corner_Point, 10, 1e-7f}, {Corner_Point, 20, 5}},
         {{Start_Point, 0, 0}, {Corner_Point, 10, 0}, {Corner_Point, 20, 5}}},
        {"corner then curve keeps corner", {{Start_Point, 0, 0}, {Corner_Point, 10, 0}, {Curve_Point, 10, 0}, {Corner_Point, 20, 5}},
         {{Start_Point, 0, 0}, {Corner_Point, 10, 0}, {Corner_Point, 20, 5}}},
        {"last merged", {{Start_Point, 0, 0}, {Corner_Point, 10, 0}, {Curve_Point, 10, 0}},
         {{Start_Point, 0, 0}, {Corner_Point, 10, 0}}},
        {"nothing to do", {{Start_Point, 0, 0}, {Corner_Point, 10, 0}, {Corner_Point, 0, 0}},
         {{Start_Point, 0, 0}, {Corner_Point, 10, 0}, {Corner_Point, 0, 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TGF_Contour *z = ZQ(c.in);
        TGF_Remove_ZQ_Nullsegment(z, 1e-6f, 0);
        ASSERT_EQ(z->N, static_cast<int32_t>(c.out.size()));
        for (size_t i = 0; i < c.out.size(); ++i) {
            EXPECT_EQ(z->UU.ZQ_Data[i].K, c.out[i].K) << i;
            EXPECT_EQ(z->UU.ZQ_Data[i].X, c.out[i].X) << i;
            EXPECT_EQ(z->UU.ZQ_Data[i].Y, c.out[i].Y) << i;
        }
        TGF_Dispose_Contour(z, 0);
    }
}

TEST_F(NullSegments, LCRecords)
{
    // Two lines meeting at 0.2 degrees become one; at 1 degree both stay.
    for (double deg : {0.2, 1.0}) {
        const double a = deg * M_PI / 180;
        TGF_Contour *c = MakeLC(nullptr, 0, 0, {{100, 0, 0}, {static_cast<float>(100 + 100 * std::cos(a)), static_cast<float>(100 * std::sin(a)), 0}});
        TGF_Remove_LC_Nullsegment(c, 1e-6f, 0);
        EXPECT_EQ(c->N, deg < 0.35 ? 2 : 3) << deg;
        TGF_Dispose_Contour(c, 0);
    }
    // A zero-length line goes.
    TGF_Contour *z = MakeLC(nullptr, 0, 0, {{10, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    TGF_Remove_LC_Nullsegment(z, 1e-6f, 0);
    EXPECT_EQ(z->N, 3);
    TGF_Dispose_Contour(z, 0);
    // An arc followed by the same circle backwards: one arc from the first
    // start to the last end, turning the way of the longer part.
    TGF_Contour *back = MakeLC(nullptr, 100, 0, {{0, 100, 100}, {70.7107f, 70.7107f, -100}});
    TGF_Remove_LC_Nullsegment(back, 1e-4f, 0);
    ASSERT_EQ(back->N, 2);
    const LC_Format_Decl *e = back->UU.LC_Data->Link;
    EXPECT_EQ(e->L_C, LC_Circle);
    EXPECT_FLOAT_EQ(e->UU.U0.Dx, 70.7107f);
    EXPECT_GT(e->UU.U1.R, 0); // counter-clockwise, as the longer (first) part
    TGF_Dispose_Contour(back, 0);
    // A closed LC contour left with one piece is degenerate.
    TGF_Contour *one = MakeLC(nullptr, 0, 0, {{10, 0, 0}, {0, 0, 0}});
    one->Closed = true;
    TGF_Remove_Nullsegment_Contour(one, 1e-6f, 0);
    EXPECT_EQ(one, nullptr);
}

TEST_F(NullSegments, LPPNBAndLCx)
{
    // Three collinear L points lose the middle one; out and straight back
    // loses the turning point.
    TGF_Contour *l = MakeL(nullptr, {{0, 0}, {5, 5}, {10, 10}, {10, 20}});
    TGF_Contour *lp = l;
    TGF_Remove_Nullsegment_Contour(lp, 1e-6f, 0);
    ASSERT_EQ(lp, l);
    EXPECT_EQ(l->N, 3);
    EXPECT_EQ(l->UU.L_Data->X[1], 10);
    TGF_Dispose_Contour(l, 0);
    TGF_Contour *out = MakeL(nullptr, {{0, 0}, {10, 0}, {0, 0}});
    TGF_Remove_Nullsegment_Contour(out, 1e-6f, 0);
    EXPECT_EQ(out, nullptr);
    // PP and NB: empty pieces go.
    TGF_Contour *pp = nullptr;
    TGF_Create_Contour(pp, PP_Format, 0);
    TGF_Create_PP_Data(nullptr, pp->UU.PP_Data, 1, 1, -1, -1);
    pp->UU.PP_Data->Pa = 0;
    pp->UU.PP_Data->Pe = 1;
    TGF_Create_PP_Data(nullptr, pp->UU.PP_Data->Link, 1, 1, -1, -1);
    pp->N = 2;
    TGF_Remove_PP_Nullsegment(pp, 0, 0);
    EXPECT_EQ(pp->N, 1);
    EXPECT_EQ(pp->UU.PP_Data->Link, nullptr);
    TGF_Dispose_Contour(pp, 0);
    TGF_Contour *nb = nullptr;
    TGF_Create_Contour(nb, NB_Format, 0);
    TGF_Create_NB_Data(nullptr, nb, 4, 3);
    nb->N = 1;
    TGF_Remove_Nullsegment_Contour(nb, 0, 0);
    EXPECT_EQ(nb, nullptr);
    // An LCx ring of one zero-length record: empty, then disposed of.
    TGF_Contour *lx = MakeLCx(nullptr, 5, 5, {{5, 5, 0, 0, 0}});
    lx->Closed = true;
    TGF_Remove_LCx_Nullsegment(lx, 1e-12, 0);
    EXPECT_EQ(lx->N, 0);
    EXPECT_EQ(lx->UU.LCx_Data, nullptr);
    TGF_Contour *lx2 = MakeLCx(nullptr, 5, 5, {{5, 5, 0, 0, 0}});
    TGF_Remove_Nullsegment_Contour(lx2, 1e-12f, 0);
    EXPECT_EQ(lx2, nullptr);
    TGF_Dispose_Contour(lx, 0);
    // Collinear LCx lines merge; a zero-length one goes; the ring stays.
    TGF_Contour *sq = MakeLCx(nullptr, 0, 0,
                              {{50, 0, 0, 0, 0}, {100, 0, 0, 0, 0}, {100, 100, 0, 0, 0}, {100, 100, 0, 0, 0}, {0, 100, 0, 0, 0}, {0, 0, 0, 0, 0}});
    TGF_Remove_LCx_Nullsegment(sq, 1e-9, 0);
    EXPECT_EQ(sq->N, 4);
    int n = 0;
    const LCx_Format_Decl *s = sq->UU.LCx_Data;
    do {
        EXPECT_EQ(s->UU.U0.Xn, s->Xe - s->Xa);
        ++n;
        s = s->Link[0];
    } while (s && s != sq->UU.LCx_Data);
    EXPECT_EQ(n, 4);
    TGF_Dispose_Contour(sq, 0);
}

TEST_F(NullSegments, Drivers)
{
    // A signet where nothing is degenerate keeps its bounds and order.
    TGF_Contour *a = MakeSquare(nullptr, 0, 0, 100), *b = MakeSquare(nullptr, 200, 0, 50);
    TGF_Signet *s = MakeSignet({a, b});
    s->Bounds.X_Max = 12345;
    TGF_Remove_Nullsegment_Sign(s, 1e-6f);
    EXPECT_EQ(s->Bounds.X_Max, 12345);
    EXPECT_EQ(s->Contours, a);
    EXPECT_EQ(a->Next_Contour[1], b);
    // A contour of coincident points is deleted; its hole moves up; bounds
    // and nesting are recomputed.
    TGF_Contour *dot = ZQ({{Start_Point, 20, 20}, {Corner_Point, 20, 20}, {Corner_Point, 20, 20}});
    b->Next_Contour[0] = dot;
    TGF_Contour *hole = MakeSquare(nullptr, 210, 10, 10, false);
    dot->Next_Contour[0] = hole;
    TGF_Remove_Nullsegment_Sign(s, 1e-6f);
    EXPECT_EQ(s->Bounds.X_Max, 250);
    int top = 0;
    for (TGF_Contour *c = s->Contours; c; c = c->Next_Contour[1])
        ++top;
    EXPECT_EQ(top, 2);
    EXPECT_EQ(b->Next_Contour[0], hole);
    // The tree driver.
    TGF_Contour *tree = s->Contours;
    TGF_Contour *dot2 = ZQ({{Start_Point, 1, 1}, {Corner_Point, 1, 1}});
    for (TGF_Contour *c = tree;; c = c->Next_Contour[1])
        if (!c->Next_Contour[1]) {
            c->Next_Contour[1] = dot2;
            break;
        }
    TGF_Remove_Nullsegment_Tree(s->Contours, 1e-6f, 0);
    top = 0;
    for (TGF_Contour *c = s->Contours; c; c = c->Next_Contour[1])
        ++top;
    EXPECT_EQ(top, 2);
    // Outer contours go, their inner contours stay.
    TGF_Remove_All_Outer_Contours(s);
    ASSERT_NE(s->Contours, nullptr);
    EXPECT_EQ(s->Contours, hole);
    EXPECT_EQ(s->Contours->Next_Contour[1], nullptr);
    EXPECT_EQ(s->Bounds.X_Min, 210);
    TGF_Remove_Nullsegment_Sign(nullptr, 1e-6f);
    TGF_Dispose_Sign(s);
}

} // namespace

} // namespace test_tgfremn
} // namespace
