// Bounds of arcs, chains, sampled contours and unions; statistics.
#include <gtest/gtest.h>

#include <cmath>

#include "tgf_bnds.h"
#include "tgf_ornt.h"
#include "tgfbuild.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tgfbnds {

namespace {

class TgfBnds : public VMBalanced
{
};

void ExpectBox(const TGF_Bounds &B, float x0, float x1, float y0, float y1, float tol = 1e-5f)
{
    EXPECT_NEAR(B.X_Min, x0, tol);
    EXPECT_NEAR(B.X_Max, x1, tol);
    EXPECT_NEAR(B.Y_Min, y0, tol);
    EXPECT_NEAR(B.Y_Max, y1, tol);
}

TEST_F(TgfBnds, ArcBoxes)
{
    struct Case {
        float xa, ya, xe, ye, xm, ym, r;
        float x0, x1, y0, y1;
        const char *what;
    } cases[] = {
        {1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, "quarter arc"},
        {1, 0, 0, 1, 0, 0, -1, -1, 1, -1, 1, "three quarters clockwise"},
        {1, 0.001f, -1, 0.001f, 0, 0, 1, -1, 1, 0.001f, 1, "half arc over the top"},
        {0, 1, 1, 0, 0, 0, 1, -1, 1, -1, 1, "three quarters counter-clockwise"},
        {1, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0, "zero sweep"},
        {5, 3, 3, 5, 3, 3, 2, 3, 5, 3, 5, "quarter arc off the origin"},
    };
    for (const Case &c : cases) {
        TGF_Bounds b;
        TGF_MinMax_Circle_Bounds(b, c.xa, c.ya, c.xe, c.ye, c.xm, c.ym, c.r);
        SCOPED_TRACE(c.what);
        ExpectBox(b, c.x0, c.x1, c.y0, c.y1);
    }
}

TEST_F(TgfBnds, ArcComingBackIntoItsStartQuadrantGetsEveryExtreme)
{
    // 300 degrees counter-clockwise from 20 to 320 degrees: starts in
    // quadrant 1, ends in quadrant 4... and from 10 to 310 degrees around a
    // larger circle; against a densely sampled arc.
    struct Case {
        double a0, sweep;
    } cases[] = {{20, 300}, {30, 340}, {100, 330}, {200, 355}, {280, 300}, {10, 60}, {45, 270}};
    for (const Case &c : cases) {
        const double r = 50, xm = 10, ym = -20;
        const double a0 = c.a0 * M_PI / 180, a1 = (c.a0 + c.sweep) * M_PI / 180;
        const double xa = xm + r * std::cos(a0), ya = ym + r * std::sin(a0);
        const double xe = xm + r * std::cos(a1), ye = ym + r * std::sin(a1);
        TGF_Bounds_D b;
        TGF_MinMax_Circle_Bounds_D(b, xa, ya, xe, ye, xm, ym, r);
        TGF_Bounds_D s;
        Init_Bounds(s);
        for (int i = 0; i <= 20000; ++i) {
            const double a = a0 + (a1 - a0) * i / 20000;
            TGF_MinMax_Bounds_D(s, xm + r * std::cos(a), ym + r * std::sin(a));
        }
        SCOPED_TRACE(testing::Message() << c.a0 << " + " << c.sweep);
        EXPECT_NEAR(b.X_Min, s.X_Min, 1e-3);
        EXPECT_NEAR(b.X_Max, s.X_Max, 1e-3);
        EXPECT_NEAR(b.Y_Min, s.Y_Min, 1e-3);
        EXPECT_NEAR(b.Y_Max, s.Y_Max, 1e-3);
        // Clockwise the other way round gives the same arc.
        TGF_Bounds_D cw;
        TGF_MinMax_Circle_Bounds_D(cw, xe, ye, xa, ya, xm, ym, -r);
        EXPECT_NEAR(cw.X_Min, s.X_Min, 1e-3);
        EXPECT_NEAR(cw.Y_Max, s.Y_Max, 1e-3);
    }
}

TEST_F(TgfBnds, ChainsAndContours)
{
    // Arc elements from (1, 0) to (0, 1): R = 1 has its centre at (0, 0),
    // R = -1 at (1, 1); both boxes are the unit square.
    for (float r : {1.0f, -1.0f}) {
        TGF_Contour *c = MakeLC(nullptr, 1, 0, {{0, 1, r}});
        ExpectBox(c->Bounds, 0, 1, 0, 1);
        TGF_Dispose_Contour(c, 0);
    }
    // A half circle of two quarter arcs and a closing line.
    TGF_Contour *half = MakeLC(nullptr, 1, 0, {{0, 1, 1}, {-1, 0, 1}, {1, 0, 0}});
    ExpectBox(half->Bounds, -1, 1, 0, 1);
    TGF_Dispose_Contour(half, 0);
    TGF_Bounds none;
    TGF_MinMax_LC_Data(none, nullptr);
    EXPECT_GT(none.X_Min, none.X_Max);

    // ZQ bounds use LC_Repr when present.
    TGF_Contour *zq = MakeSquare(nullptr, 0, 0, 10);
    ExpectBox(zq->Bounds, 0, 10, 0, 10);
    TGF_Contour *lc = MakeLC(nullptr, 0, 0, {{20, 0, 0}, {20, 5, 0}});
    zq->UU.LC_Repr = lc->UU.LC_Data;
    lc->UU.LC_Data = nullptr;
    TGF_MinMax_Contour(zq);
    ExpectBox(zq->Bounds, 0, 20, 0, 5);
    TGF_Dispose_Contour(lc, 0);
    TGF_Dispose_Contour(zq, 0);

    // LCx: each segment's own box, united.
    TGF_Contour *x = MakeLCx(nullptr, 1, 0, {{-1, 0, 0, 0, 1}, {1, 0, 0, 0, 0}});
    ExpectBox(x->Bounds, -1, 1, 0, 1);
    EXPECT_NEAR(x->UU.LCx_Data->Bounds.Y_Max, 1.0, 1e-12);
    EXPECT_NEAR(x->UU.LCx_Data->Link[0]->Bounds.Y_Max, 0.0, 1e-12);
    TGF_Dispose_Contour(x, 0);

    TGF_Contour *l = MakeL(nullptr, {{3, 4}, {-2, 7}, {5, -1}});
    ExpectBox(l->Bounds, -2, 5, -1, 7);
    TGF_Dispose_Contour(l, 0);
}

TEST_F(TgfBnds, SampledBoxes)
{
    TGF_Signet *s = MakeSignet({});
    // PP piece: x = u, y = 4 u (1 - u) peaks at u = 0.5 (sampled there: 1).
    TGF_Contour *pp = nullptr;
    TGF_Create_Contour(pp, PP_Format, 0);
    TGF_Create_PP_Data(s, pp->UU.PP_Data, 1, 2, -1, -1);
    pp->UU.PP_Data->X[1] = 1;
    pp->UU.PP_Data->Y[1] = 4;
    pp->UU.PP_Data->Y[2] = -4;
    TGF_MinMax_Contour(pp);
    ExpectBox(pp->Bounds, 0, 1, 0, 1);
    // A bulge between samples is missed: y = u^8 (1 - u)^... use y = 100 (u - 0.95)^2 sign.
    PP_Format_Decl *q = pp->UU.PP_Data;
    q->Y[0] = 0;
    q->Y[1] = 0;
    q->Y[2] = 0;
    q->X[1] = 2;
    TGF_MinMax_Contour(pp);
    ExpectBox(pp->Bounds, 0, 2, 0, 0);
    // A weight divides the point.
    TGF_Create_PP_Data(s, q->Link, 0, 0, -1, 0);
    q->Link->X[0] = 8;
    q->Link->Y[0] = 6;
    q->Link->W[0] = 2;
    TGF_MinMax_Contour(pp);
    ExpectBox(pp->Bounds, 0, 4, 0, 3);

    // NB: a quadratic with k-fold ends over [0, 1].
    TGF_Contour *nb = nullptr;
    TGF_Create_Contour(nb, NB_Format, 0);
    TGF_Create_NB_Data(s, nb, 3, 3);
    NB_Format_Decl *b = nb->UU.NB_Data;
    const float t[] = {0, 0, 0, 1, 1, 1}, x[] = {0, 5, 10}, y[] = {0, 10, 0};
    std::copy(t, t + 6, b->T);
    std::copy(x, x + 3, b->X);
    std::copy(y, y + 3, b->Y);
    b->Ta = 0;
    b->Te = 1;
    TGF_MinMax_Contour(nb);
    ExpectBox(nb->Bounds, 0, 10, 0, 5, 1e-3f);
    // An empty or reversed range has only its end sample (no endless walk).
    b->Ta = 1;
    b->Te = 0;
    TGF_MinMax_Contour(nb);
    ExpectBox(nb->Bounds, 0, 0, 0, 0, 1e-3f);
    s->Contours = pp;
    pp->Next_Contour[1] = nb;
    TGF_Dispose_Sign(s);
}

TEST_F(TgfBnds, UnionsAreFinished)
{
    TGF_Bounds a, b = {1, 2, 3, 4};
    Init_Bounds(a);
    TGF_MinMax_Bounds_Bounds(a, a, b);
    ExpectBox(a, 1, 2, 3, 4);
    // An empty box adds nothing.
    TGF_Bounds e;
    Init_Bounds(e);
    TGF_MinMax_Bounds_Bounds(a, a, e);
    ExpectBox(a, 1, 2, 3, 4);

    TGF_Signet *empty = MakeSignet({});
    TGF_MinMax_Signet(empty);
    ExpectBox(empty->Bounds, 0, 0, 0, 0);
    TGF_Signet *sq = MakeSignet({MakeSquare(nullptr, 0, 0, 10), MakeSquare(nullptr, 20, -5, 3)});
    TGF_MinMax_Signet(sq);
    ExpectBox(sq->Bounds, 0, 23, -5, 10);

    TGF_Signet_Chain second{sq, nullptr, Varying()}, first{empty, &second, Varying()};
    TGF_Bounds chain;
    TGF_MinMax_Sign_Chain(&first, chain);
    ExpectBox(chain, 0, 23, -5, 10);
    TGF_MinMax_Sign_Chain(nullptr, chain);
    ExpectBox(chain, 0, 0, 0, 0);

    TGF_Typeface *t = nullptr;
    TGF_Create_Typeface(t);
    TGF_Typeface_Minmax(t);
    ExpectBox(t->Bounds, 0, 0, 0, 0);
    t->NCS_Map[1] = sq;
    TGF_Typeface_Minmax(t);
    ExpectBox(t->Bounds, 0, 23, -5, 10);
    t->NCS_Map[1] = nullptr;
    TGF_Dispose_Typeface(t);
    TGF_Dispose_Sign(empty);
    TGF_Dispose_Sign(sq);
}

TEST_F(TgfBnds, Statistics)
{
    // Three ZQ contours of 9 points: one start, four corners, four curves.
    auto nine = [](float x0) {
        TGF_Contour *c = nullptr;
        TGF_Create_Contour(c, ZQ_Format, 0);
        TGF_Create_ZQ_Data(nullptr, c, 9);
        for (int i = 0; i < 9; ++i)
            c->UU.ZQ_Data[i] = {i == 0 ? Start_Point : (i % 2 ? Corner_Point : Curve_Point), x0 + i, 0};
        return c;
    };
    TGF_Contour *outer = nine(0);
    outer->Next_Contour[0] = nine(10);
    outer->Next_Contour[0]->Next_Contour[1] = nine(20);
    TGF_Signet *s = MakeSignet({outer});
    int32_t contours = 9, inner, outers, total, corner, curve, tangent;
    TGF_Statistics(s, contours, inner, outers, total, corner, curve, tangent);
    EXPECT_EQ(contours, 3);
    EXPECT_EQ(outers, 1);
    EXPECT_EQ(inner, 2);
    EXPECT_EQ(total, 27);
    EXPECT_EQ(corner, 12);
    EXPECT_EQ(curve, 12);
    EXPECT_EQ(tangent, 0);
    // A grandchild counts as outer; L and NB contours count their points.
    outer->Next_Contour[0]->Next_Contour[0] = MakeL(nullptr, {{0, 0}, {1, 0}, {1, 1}, {0, 0}});
    TGF_Statistics(s, contours, inner, outers, total, corner, curve, tangent);
    EXPECT_EQ(contours, 4);
    EXPECT_EQ(outers, 2);
    EXPECT_EQ(total, 31);
    EXPECT_EQ(corner, 16);
    TGF_Statistics(nullptr, contours, inner, outers, total, corner, curve, tangent);
    EXPECT_EQ(contours + inner + outers + total + corner + curve + tangent, 0);
    TGF_Dispose_Sign(s);
}

} // namespace

} // namespace test_tgfbnds
} // namespace
