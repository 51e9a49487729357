// Line-and-arc contours to ZQ contours: labels of lines and arc runs, where
// a closed contour starts, the tolerance of the refined curve runs measured
// by converting back, the tree forms, and the mended faults (a run that
// cannot reach its tolerance ends; a contour without result keeps its
// neighbours).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tgf_lczq.h"
#include "tgf_ornt.h"
#include "tgf_zqlc.h"
#include "tgfbuild.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tgflczq {

namespace {

class LCToZQ : public VMBalanced
{
protected:
    void SetUp() override
    {
        VMBalanced::SetUp();
        TGF_Create_Signet(sign_, Varying("zq"));
    }
    void TearDown() override
    {
        TGF_Dispose_Sign(sign_);
        VMBalanced::TearDown();
    }
    TGF_Signet *sign_ = nullptr;
};

std::vector<ZQ_Type> Labels(const TGF_Contour *c)
{
    std::vector<ZQ_Type> v;
    for (int32_t i = 0; i < c->N; ++i)
        v.push_back(c->UU.ZQ_Data[i].K);
    return v;
}

// A circle of radius R about (Xm, Ym) as Parts arcs, counter-clockwise,
// starting at angle 0.
std::vector<LCStep> CircleSteps(float Xm, float Ym, float R, int Parts)
{
    std::vector<LCStep> s;
    for (int i = 1; i <= Parts; ++i) {
        const double a = 2 * M_PI * (i % Parts) / Parts;
        s.push_back({static_cast<float>(Xm + R * std::cos(a)), static_cast<float>(Ym + R * std::sin(a)), R});
    }
    return s;
}

// The largest distance of the ZQ contour's rebuilt LC chain from the circle.
double CircleDeviation(TGF_Signet *S, TGF_Contour *Zq, double Xm, double Ym, double R)
{
    int32_t n = 0;
    LC_Format_Decl *lc = TGF_ZQ_Data_to_LC_Data(S, Zq->UU.ZQ_Data, Zq->N, n);
    double worst = 0;
    float x = lc->UU.U0.Dx, y = lc->UU.U0.Dy;
    for (LC_Format_Decl *e = lc->Link; e; e = e->Link) {
        // Sample the arc pieces, and the lines of a run of arcs.
        float xm = 0, ym = 0;
        const bool arc = e->L_C == LC_Circle && TGF_Circle_Middlepoint(x, y, e->UU.U0.Dx, e->UU.U0.Dy, e->UU.U1.R, xm, ym);
        const bool between_arcs = e != lc->Link && e->Link && e->Link->L_C == LC_Circle;
        for (int k = 0; k <= 8 && (arc || between_arcs); ++k) {
            double px, py;
            if (arc) {
                const double a1 = std::atan2(y - ym, x - xm);
                double a2 = std::atan2(e->UU.U0.Dy - ym, e->UU.U0.Dx - xm);
                if (e->UU.U1.R > 0 && a2 < a1)
                    a2 += 2 * M_PI;
                if (e->UU.U1.R < 0 && a2 > a1)
                    a2 -= 2 * M_PI;
                const double a = a1 + (a2 - a1) * k / 8, r = std::fabs(e->UU.U1.R);
                px = xm + r * std::cos(a);
                py = ym + r * std::sin(a);
            } else {
                px = x + (e->UU.U0.Dx - x) * k / 8.0;
                py = y + (e->UU.U0.Dy - y) * k / 8.0;
            }
            worst = std::max(worst, std::fabs(std::hypot(px - Xm, py - Ym) - R));
        }
        x = e->UU.U0.Dx;
        y = e->UU.U0.Dy;
    }
    TGF_Dispose_LC_Data(lc, S->VM_Zone);
    return worst;
}

TEST_F(LCToZQ, Labels)
{
    struct Case {
        const char *what;
        float x0, y0;
        std::vector<LCStep> steps;
        std::vector<ZQ_Type> labels; // empty: see below
    };
    const std::vector<Case> cases = {
        {"rectangle", 0, 0, {{100, 0, 0}, {100, 50, 0}, {0, 50, 0}, {0, 0, 0}},
         {Start_Point, Corner_Point, Corner_Point, Corner_Point, Corner_Point}},
        {"open polyline", 0, 0, {{10, 0, 0}, {20, 5, 0}}, {Start_Point, Corner_Point, Corner_Point}},
        // A line followed smoothly by a half circle, then a line back.
        {"line, arc, line", 0, 0, {{100, 0, 0}, {100, 100, 50}, {0, 100, 0}, {0, 0, 0}}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TGF_Contour *lc = MakeLC(sign_, c.x0, c.y0, c.steps);
        TGF_Contour *zq = TGF_LC_Contour_To_ZQ(sign_, lc, 0.1f, 0.01f, 'A');
        ASSERT_NE(zq, nullptr);
        EXPECT_EQ(zq->Contour_Type, ZQ_Format);
        EXPECT_EQ(zq->Closed, lc->Closed);
        const std::vector<ZQ_Type> k = Labels(zq);
        if (!c.labels.empty()) {
            EXPECT_EQ(k, c.labels);
        } else {
            // Start, the line's end as a tangent point, curve points, the
            // arc's end as a tangent point (no extension point left), the
            // corner, the closing corner.
            ASSERT_GE(k.size(), 6u);
            EXPECT_EQ(k[0], Start_Point);
            EXPECT_EQ(k[1], Tangent_Point);
            EXPECT_EQ(zq->UU.ZQ_Data[1].X, 100);
            for (size_t i = 2; i + 3 < k.size(); ++i)
                EXPECT_EQ(k[i], Curve_Point) << i;
            EXPECT_EQ(k[k.size() - 3], Tangent_Point);
            EXPECT_EQ(zq->UU.ZQ_Data[k.size() - 3].X, 100);
            EXPECT_EQ(zq->UU.ZQ_Data[k.size() - 3].Y, 100);
            EXPECT_EQ(k[k.size() - 2], Corner_Point);
            EXPECT_EQ(k.back(), Corner_Point);
            EXPECT_LT(CircleDeviation(sign_, zq, 100, 50, 50), 0.5); // its arc part is checked below
        }
        TGF_Dispose_Contour(zq, 0);
        TGF_Dispose_Contour(lc, 0);
    }
}

TEST_F(LCToZQ, ThreeArcsOfOneCircle)
{
    TGF_Contour *lc = MakeLC(sign_, 300, 0, CircleSteps(0, 0, 300, 3));
    ASSERT_TRUE(lc->Closed);
    for (float eps : {1.0f, 0.1f, 0.01f}) {
        TGF_Contour *zq = TGF_LC_Contour_To_ZQ(sign_, lc, 0.1f, eps, 'A');
        ASSERT_NE(zq, nullptr);
        const std::vector<ZQ_Type> k = Labels(zq);
        // It starts at the first record and ends there, with a curve point.
        EXPECT_EQ(zq->UU.ZQ_Data[0].X, 300);
        EXPECT_EQ(zq->UU.ZQ_Data[0].Y, 0);
        EXPECT_EQ(zq->UU.ZQ_Data[zq->N - 1].X, 300);
        EXPECT_EQ(zq->UU.ZQ_Data[zq->N - 1].Y, 0);
        EXPECT_EQ(k[0], Start_Point);
        for (size_t i = 1; i < k.size(); ++i)
            EXPECT_EQ(k[i], Curve_Point);
        EXPECT_LT(CircleDeviation(sign_, zq, 0, 0, 300), 2 * eps) << eps;
        TGF_Dispose_Contour(zq, 0);
    }
    TGF_Dispose_Contour(lc, 0);
    // Tighter Eps gives more points where the spline cannot follow the arcs
    // exactly (a quarter of radius 100 joined smoothly to one of 300).
    TGF_Contour *two = MakeLC(sign_, 100, 0, {{0, 100, 100}, {-300, -200, 300}, {100, -200, 0}, {100, 0, 0}});
    int32_t last = 0;
    for (float eps : {1.0f, 0.1f, 0.01f, 0.001f}) {
        TGF_Contour *zq = TGF_LC_Contour_To_ZQ(sign_, two, 0.1f, eps, 'A');
        EXPECT_GT(zq->N, last) << eps;
        last = zq->N;
        TGF_Dispose_Contour(zq, 0);
    }
    TGF_Dispose_Contour(two, 0);
}

TEST_F(LCToZQ, ClosedContoursStartAtACornerOrALine)
{
    // A closed contour whose first record lies inside a smooth run of arcs
    // and whose last record is an arc joining it smoothly: the ZQ contour
    // starts where a line leaves the arcs (0, -100), or at the end of the
    // first arc followed by a corner.
    struct Case {
        std::vector<LCStep> steps;
        float x, y;
    };
    const std::vector<Case> cases = {
        {{{-100, 0, 100}, {0, -100, 100}, {100, -100, 0}, {100, 0, 0}, {0, 100, 100}}, 0, -100},
        {{{-100, 0, 100}, {0, -100, 100}, {100, -200, 0}, {100, 0, 0}, {0, 100, 100}}, 0, -100},
        // Only arcs, no corner: the start stays.
        {{{-100, 0, 100}, {0, -100, 100}, {100, 0, 100}, {0, 100, 100}}, 0, 100},
    };
    for (const Case &c : cases) {
        TGF_Contour *lc = MakeLC(sign_, 0, 100, c.steps);
        ASSERT_TRUE(lc->Closed);
        TGF_Contour *zq = TGF_LC_Contour_To_ZQ(sign_, lc, 0.1f, 0.01f, 'A');
        ASSERT_NE(zq, nullptr);
        EXPECT_EQ(zq->UU.ZQ_Data[0].K, Start_Point);
        EXPECT_EQ(zq->UU.ZQ_Data[0].X, c.x);
        EXPECT_EQ(zq->UU.ZQ_Data[0].Y, c.y);
        EXPECT_EQ(zq->UU.ZQ_Data[zq->N - 1].X, c.x);
        EXPECT_EQ(zq->UU.ZQ_Data[zq->N - 1].Y, c.y);
        TGF_Dispose_Contour(zq, 0);
        TGF_Dispose_Contour(lc, 0);
    }
}

TEST_F(LCToZQ, VariantB)
{
    // Quarter arcs: one inner point each (90 degrees / 30 = 3 -> 4 pieces
    // would be 3 inner points; n = trunc((90 - Eps) / 30) = 2, m = 3).
    TGF_Contour *lc = MakeLC(sign_, 100, 0, CircleSteps(0, 0, 100, 4));
    TGF_Contour *zq = TGF_LC_Contour_To_ZQ(sign_, lc, 0.1f, 0.01f, 'B');
    ASSERT_NE(zq, nullptr);
    EXPECT_EQ(zq->N, 1 + 4 * 3);
    for (int32_t i = 1; i < zq->N; ++i)
        EXPECT_NEAR(std::hypot(zq->UU.ZQ_Data[i].X, zq->UU.ZQ_Data[i].Y), 100, 1e-3);
    EXPECT_EQ(zq->UU.ZQ_Data[zq->N - 1].K, Curve_Point);
    TGF_Dispose_Contour(zq, 0);
    // A clockwise arc always gets two pieces (the count uses the signed angle).
    TGF_Contour *cw = MakeLC(sign_, 100, 0, {{0, -100, -100}, {0, 0, 0}});
    zq = TGF_LC_Contour_To_ZQ(sign_, cw, 0.1f, 0.01f, 'B');
    EXPECT_EQ(zq->N, 4);
    TGF_Dispose_Contour(zq, 0);
    // Another variant: no points.
    zq = TGF_LC_Contour_To_ZQ(sign_, lc, 0.1f, 0.01f, 'C');
    ASSERT_NE(zq, nullptr);
    EXPECT_EQ(zq->N, 0);
    TGF_Dispose_Contour(zq, 0);
    TGF_Dispose_Contour(cw, 0);
    TGF_Dispose_Contour(lc, 0);
}

// Mended: the refinement of a run that cannot reach its tolerance ended only
// at Eps^2; now it stops after its passes with its last placement.
TEST_F(LCToZQ, UnreachableToleranceEnds)
{
    TGF_Contour *lc = MakeLC(sign_, 20000, 0, CircleSteps(0, 0, 20000, 3));
    lc->UU.LC_Data->Link->Link->UU.U1.R = 20001; // not one circle: the spline cannot follow exactly
    TGF_Contour *zq = TGF_LC_Contour_To_ZQ(sign_, lc, 0.5f, 1e-9f, 'A');
    ASSERT_NE(zq, nullptr);
    EXPECT_GT(zq->N, 10);
    EXPECT_LE(zq->N, 1 + 3 * TGF_LC_To_ZQ_Max_Weight * 2);
    for (int32_t i = 0; i < zq->N; ++i)
        EXPECT_NEAR(std::hypot(zq->UU.ZQ_Data[i].X, zq->UU.ZQ_Data[i].Y), 20000, 50.0) << i;
    TGF_Dispose_Contour(zq, 0);
    TGF_Dispose_Contour(lc, 0);
}

// Mended: a contour that gives no ZQ contour (one record) dropped its inner
// and following contours; now only it is left out.
TEST_F(LCToZQ, TreeKeepsTheNeighboursOfAContourWithoutResult)
{
    TGF_Contour *a = MakeLC(sign_, 0, 0, {{500, 0, 0}, {500, 500, 0}, {0, 500, 0}, {0, 0, 0}});
    TGF_Contour *single = MakeLC(sign_, 50, 50, {});
    TGF_Contour *hole = MakeLC(sign_, 100, 100, {{100, 200, 0}, {200, 200, 0}, {100, 100, 0}});
    TGF_Contour *next = MakeLC(sign_, 600, 0, {{700, 0, 0}, {700, 100, 0}, {600, 0, 0}});
    a->Next_Contour[1] = single;
    single->Next_Contour[0] = hole;
    single->Next_Contour[1] = next;
    EXPECT_EQ(TGF_LC_Contour_To_ZQ(sign_, single, 0.5f, 0.1f, 'A'), nullptr);
    TGF_Contour *zq = TGF_LC_To_ZQ_Tree(sign_, a, 0.5f, 0.1f, 'A');
    ASSERT_NE(zq, nullptr);
    ASSERT_NE(zq->Next_Contour[1], nullptr);
    EXPECT_EQ(zq->Next_Contour[1]->UU.ZQ_Data[0].X, 100); // the hole took the single record's place
    ASSERT_NE(zq->Next_Contour[1]->Next_Contour[1], nullptr);
    EXPECT_EQ(zq->Next_Contour[1]->Next_Contour[1]->UU.ZQ_Data[0].X, 600);
    EXPECT_EQ(zq->Next_Contour[1]->Next_Contour[1]->Next_Contour[1], nullptr);
    TGF_Dispose_Tree(zq, 0);
    a->Next_Contour[1] = nullptr;
    TGF_Signet *lcs = MakeSignet({a, single});
    TGF_Signet *zqs = TGF_LC_Signet_To_ZQ(lcs, 0.5f, 0.1f, 'A');
    ASSERT_NE(zqs, nullptr);
    EXPECT_TRUE(zqs->Signet_Name == "test");
    int count = 0;
    for (TGF_Contour *c = zqs->Contours; c; c = c->Next_Contour[1])
        ++count;
    EXPECT_EQ(count, 3);
    EXPECT_EQ(TGF_LC_Signet_To_ZQ(nullptr, 0.5f, 0.1f, 'A'), nullptr);
    EXPECT_EQ(TGF_LC_To_ZQ_Tree(sign_, nullptr, 0.5f, 0.1f, 'A'), nullptr);
    TGF_Dispose_Sign(zqs);
    TGF_Dispose_Sign(lcs);
}

// Mended: the vertex angle took an arc's outgoing tangent at the arc's end,
// so arcs of one circle met at a corner (120 degrees for three arcs) and
// every arc run fell apart into corner points. It is the tangent where the
// arc starts.
TEST_F(LCToZQ, ArcsOfOneCircleJoinSmoothly)
{
    TGF_Contour *lc = MakeLC(sign_, 300, 0, CircleSteps(0, 0, 300, 3));
    LC_Format_Decl *first = lc->UU.LC_Data;
    for (LC_Format_Decl *e = first->Link; e; e = e->Link) {
        Boolean ok = false;
        float xm = 0, ym = 0;
        EXPECT_NEAR(TGF_LC_Data_Angle(first, e), 0, 1e-3);
        EXPECT_NEAR(TGF_Angle(first, e, ok, xm, ym, -1), 0, 0.05);
    }
    // A line entering a half circle smoothly, and one leaving it backwards:
    // turns of 0 and 180 degrees against the arc's start and end tangents.
    TGF_Contour *bend = MakeLC(sign_, 0, 0, {{100, 0, 0}, {100, 100, 50}, {200, 100, 0}});
    EXPECT_NEAR(TGF_LC_Data_Angle(bend->UU.LC_Data, bend->UU.LC_Data->Link), 0, 1e-3);
    EXPECT_NEAR(std::fabs(TGF_LC_Data_Angle(bend->UU.LC_Data, bend->UU.LC_Data->Link->Link)), 180, 1e-3);
    TGF_Dispose_Contour(bend, 0);
    TGF_Dispose_Contour(lc, 0);
}

} // namespace

} // namespace test_tgflczq
} // namespace
