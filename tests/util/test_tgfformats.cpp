// Format conversions between the line-and-arc kinds (LC and LCx), same-kind
// copies of LC, LCx and ZQ forests, and the start-point correction of closed
// ZQ contours.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tgf_lclc.h"
#include "tgf_lclx.h"
#include "tgf_lxlc.h"
#include "tgf_lxlx.h"
#include "tgf_zq_s.h"
#include "tgf_zqzq.h"
#include "tgfbuild.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tgfformats {

namespace {

class Formats : public VMBalanced
{
};

// Follows Link[0] until it is null (open chain) or leads back to First (ring); a null First gives
// 0. The test for First comes after the count and before the step, so the first record is not
// counted twice. A ring that never returned to First would keep the loop running.
int Ring_Length(const LCx_Format_Decl *First)
{
    int n = 0;
    for (const LCx_Format_Decl *s = First; s; s = s->Link[0]) {
        ++n;
        if (s->Link[0] == First)
            break;
    }
    return n;
}

TEST_F(Formats, LCToLCxAndBack)
{
    // records is the N expected of the LCx contour, ring whether its records are linked in a
    // circle. An LC chain has one extra record for its start point: the rectangle's four steps
    // give four LCx records and five LC records.
    struct Case {
        const char *what;
        float x0, y0;
        std::vector<LCStep> steps;
        int records;
        bool ring;
    };
    // The third row's last step, 5.000001f, is a different float from 5 (floats near 5 are about
    // 4.8e-7 apart), so its count of 0 asks for a tolerance, not for plain equality. The fourth
    // row repeats (100, 0) exactly: four steps, three records.
    const std::vector<Case> cases = {
        {"rectangle", 0, 0, {{100, 0, 0}, {100, 50, 0}, {0, 50, 0}, {0, 0, 0}}, 4, true},
        {"open polyline", 0, 0, {{100, 0, 0}, {100, 50, 0}}, 2, false},
        {"all at the start", 5, 5, {{5, 5, 0}, {5, 5.000001f, 0}}, 0, false},
        {"zero-length records dropped", 0, 0, {{100, 0, 0}, {100, 0, 0}, {100, 100, 50}, {0, 0, 0}}, 3, true},
        {"circle of arcs", 100, 0, {{0, 100, 100}, {-100, 0, 100}, {0, -100, 100}, {100, 0, 100}}, 4, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TGF_Contour *lc = MakeLC(nullptr, c.x0, c.y0, c.steps);
        TGF_Contour *lx = TGF_LC_Contour_to_LCx(lc, 0);
        // Even when every step collapses, the conversion must return a contour, with N 0 and null
        // data. The checks below dereference it, hence the ASSERT.
        ASSERT_NE(lx, nullptr);
        EXPECT_EQ(lx->N, c.records);
        EXPECT_EQ(lx->Closed, c.ring && lc->Closed);
        if (c.records == 0) {
            EXPECT_EQ(lx->UU.LCx_Data, nullptr);
            EXPECT_FALSE(lx->Closed);
        } else {
            EXPECT_EQ(Ring_Length(lx->UU.LCx_Data), c.records);
            // Link[1] leads backwards, so on the first record it is set just when the last record
            // is joined to it.
            EXPECT_EQ(lx->UU.LCx_Data->Link[1] != nullptr, c.ring);
            // Arcs: centre, radius, swept angle, bounds.
            const LCx_Format_Decl *s = lx->UU.LCx_Data;
            for (int i = 0; i < c.records; ++i, s = s->Link[0]) {
                EXPECT_EQ(s->Color, -1);
                if (s->L_C == LC_Circle) {
                    EXPECT_NEAR(std::hypot(s->Xa - s->UU.U1.Xm, s->Ya - s->UU.U1.Ym), std::fabs(s->UU.U1.Rad), 1e-3);
                    EXPECT_GT(s->Te, 0);
                    EXPECT_LE(s->Bounds.X_Min, std::min(s->Xa, s->Xe));
                } else {
                    EXPECT_EQ(s->Te, 1);
                }
            }
            // Back: the same points without the zero-length records.
            TGF_Contour *back = TGF_LCx_Contour_to_LC(lx, 0);
            // One record more than the LCx contour has, for the start point: the circle's four
            // arcs come back as five records.
            EXPECT_EQ(back->N, c.records + 1);
            std::vector<std::pair<float, float>> want;
            want.push_back({c.x0, c.y0});
            // Exact comparison is enough here, since the row with nearly equal points has no
            // records and never reaches this branch.
            for (const LCStep &st : c.steps)
                if (st.x != want.back().first || st.y != want.back().second)
                    want.push_back({st.x, st.y});
            std::vector<std::pair<float, float>> got;
            for (const LC_Format_Decl *e = back->UU.LC_Data; e; e = e->Link)
                got.push_back({e->UU.U0.Dx, e->UU.U0.Dy});
            ASSERT_EQ(got.size(), want.size());
            for (size_t i = 0; i < got.size(); ++i) {
                EXPECT_FLOAT_EQ(got[i].first, want[i].first) << i;
                EXPECT_FLOAT_EQ(got[i].second, want[i].second) << i;
            }
            TGF_Dispose_Contour(back, 0);
        }
        TGF_Dispose_Contour(lx, 0);
        TGF_Dispose_Contour(lc, 0);
    }
}

TEST_F(Formats, CopiesOfForestsAndSignets)
{
    // An LCx ring of three records: a new ring, the source unchanged.
    TGF_Contour *ring = MakeLCx(nullptr, 0, 0, {{10, 0, 0, 0, 0}, {10, 10, 0, 0, 0}, {0, 0, 0, 0, 0}});
    TGF_Contour *copy = TGF_LCx_Contour_to_LCx(ring, 0);
    EXPECT_EQ(Ring_Length(copy->UU.LCx_Data), 3);
    EXPECT_NE(copy->UU.LCx_Data, ring->UU.LCx_Data);
    // One step back from the first record and one forward must end at the same record. A link that
    // still pointed into the source ring would fail here.
    EXPECT_EQ(copy->UU.LCx_Data->Link[1]->Link[0], copy->UU.LCx_Data);
    EXPECT_EQ(Ring_Length(ring->UU.LCx_Data), 3);
    EXPECT_EQ(ring->UU.LCx_Data->Link[1]->Xe, 0);
    TGF_Dispose_Contour(copy, 0);
    // Forests of every pair keep their shape.
    TGF_Contour *a = MakeLC(nullptr, 0, 0, {{100, 0, 0}, {100, 100, 0}, {0, 0, 0}});
    TGF_Contour *b = MakeLC(nullptr, 10, 10, {{20, 10, 0}, {20, 20, 0}, {10, 10, 0}});
    TGF_Contour *c = MakeLC(nullptr, 200, 0, {{300, 0, 0}, {300, 100, 0}, {200, 0, 0}});
    // b hangs inside a through Next_Contour[0] and c follows a through Next_Contour[1]. The tree
    // goes with the signet lc, so the test never disposes b or c by itself.
    a->Next_Contour[0] = b;
    a->Next_Contour[1] = c;
    TGF_Signet *lc = MakeSignet({});
    lc->Contours = a;
    lc->Signet_Name = "Quelle";
    lc->X_Lsb = 3;
    // True for just that layout. The && chain stops at the first missing contour, so a null or
    // flattened tree gives false and not a null dereference.
    auto shape = [](const TGF_Contour *t) {
        return t && t->Next_Contour[0] && !t->Next_Contour[0]->Next_Contour[1] && t->Next_Contour[1] &&
               !t->Next_Contour[1]->Next_Contour[1];
    };
    TGF_Signet *tmp = nullptr;
    TGF_LC_To_LC(lc, tmp);
    ASSERT_NE(tmp, nullptr);
    // The copy made through the reference parameter gets a fixed name of its own, while X_Lsb
    // comes from the source. The conversion to LCx below keeps "Quelle".
    EXPECT_TRUE(tmp->Signet_Name == "Temporaer");
    EXPECT_EQ(tmp->X_Lsb, 3);
    EXPECT_TRUE(shape(tmp->Contours));
    TGF_Signet *lx = TGF_LC_To_LCx(lc);
    EXPECT_TRUE(lx->Signet_Name == "Quelle");
    EXPECT_TRUE(shape(lx->Contours));
    EXPECT_EQ(lx->Contours->Contour_Type, LCx_Format);
    TGF_Signet *lx2 = TGF_LCx_To_LCx(lx);
    EXPECT_TRUE(shape(lx2->Contours));
    // The subtree copy takes along what lies inside the root, but not the contour that follows it.
    TGF_Contour *sub = TGF_LCx_To_LCx_Subtree(lx->Contours, 0);
    EXPECT_NE(sub->Next_Contour[0], nullptr);
    EXPECT_EQ(sub->Next_Contour[1], nullptr);
    TGF_Dispose_Tree(sub, 0);
    TGF_Signet *back = TGF_LCx_To_LC(lx2);
    EXPECT_TRUE(shape(back->Contours));
    EXPECT_EQ(back->Contours->Contour_Type, LC_Format);
    EXPECT_EQ(back->Contours->N, 4);
    TGF_Signet *zq = MakeSignet({MakeSquare(nullptr, 0, 0, 10)});
    zq->Contours->Next_Contour[0] = MakeSquare(nullptr, 2, 2, 2, false);
    TGF_Signet *zq2 = TGF_ZQ_Signet_to_ZQ(zq);
    ASSERT_TRUE(zq2->Contours && zq2->Contours->Next_Contour[0]);
    EXPECT_EQ(zq2->Contours->N, 5);
    EXPECT_NE(zq2->Contours->UU.ZQ_Data, zq->Contours->UU.ZQ_Data);
    TGF_Contour *zsub = TGF_ZQ_Subtree_to_ZQ(zq2, zq->Contours);
    EXPECT_NE(zsub->Next_Contour[0], nullptr);
    TGF_Dispose_Tree(zsub, 0);
    EXPECT_EQ(TGF_LC_To_LCx(nullptr), nullptr);
    EXPECT_EQ(TGF_LCx_To_LC(nullptr), nullptr);
    EXPECT_EQ(TGF_LCx_To_LCx(nullptr), nullptr);
    EXPECT_EQ(TGF_ZQ_Signet_to_ZQ(nullptr), nullptr);
    // none is a second pointer to lx, which is still disposed below. The call may therefore set
    // the pointer to null but must not release the signet it pointed to.
    TGF_Signet *none = lx;
    TGF_LC_To_LC(nullptr, none);
    EXPECT_EQ(none, nullptr);
    for (TGF_Signet *s : {tmp, lx, lx2, back, zq, zq2, lc})
        TGF_Dispose_Sign(s);
    TGF_Dispose_Contour(ring, 0);
}

TEST_F(Formats, StartPoints)
{
    // Points 1..7 of a closed contour (point 8 repeats point 1), labels and
    // the expected new first point (old number).
    struct Case {
        const char *what;
        std::vector<ZQ_Type> labels; // of points 1..8
        std::vector<float> xs;       // x of points 1..7
        int start;                   // 1: unchanged
    };
    using Z = ZQ_Type;
    const Z S = Start_Point, C = Corner_Point, U = Curve_Point, T = Tangent_Point;
    // A corner wins over an earlier tangent point (row 2 takes 5, not 3); then comes the first
    // tangent point, then the smallest x, which is 0 at point 6 in row 4. The last row also has a
    // corner at 5, but its closing point is a tangent point, and then nothing may move.
    const std::vector<Case> cases = {
        {"corner at point 5", {S, U, U, U, C, U, U, U}, {5, 4, 3, 2, 1, 0, 6}, 5},
        {"tangent before corner: the corner", {S, U, T, U, C, U, U, U}, {5, 4, 3, 2, 1, 0, 6}, 5},
        {"first tangent point", {S, U, T, U, T, U, U, U}, {5, 4, 3, 2, 1, 0, 6}, 3},
        {"leftmost point", {S, U, U, U, U, U, U, U}, {5, 4, 3, 2, 1, 0, 6}, 6},
        {"leftmost is point 1", {S, U, U, U, U, U, U, U}, {0, 4, 3, 2, 1, 2, 6}, 1},
        {"closing point not a curve point", {S, U, U, U, C, U, U, T}, {5, 4, 3, 2, 1, 0, 6}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TGF_Contour *z = nullptr;
        TGF_Create_Contour(z, ZQ_Format, 0);
        TGF_Create_ZQ_Data(nullptr, z, 8);
        // i % 7 gives point 8 the coordinates of point 1. Y runs from 0 to 60 in tens and so
        // identifies the old point, even where two points share an x.
        for (int i = 0; i < 8; ++i)
            z->UU.ZQ_Data[i] = {c.labels[i], c.xs[i % 7], static_cast<float>(10 * (i % 7))};
        z->Closed = true;
        const std::vector<ZQ_Format_Point> old(z->UU.ZQ_Data, z->UU.ZQ_Data + 8);
        TGF_Spkt_Modify_ZQ_Contour(z);
        const ZQ_Format_Point *p = z->UU.ZQ_Data;
        if (c.start == 1) {
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(p[i].Y, old[i].Y);
        } else {
            // Starts at the old point, labelled a start point; runs through
            // the old points start+1 .. 8 and 2 .. start; ends with the old
            // point's own label.
            std::vector<int> order;
            // For start 5 the order is 5, 6, 7, 8, 2, 3, 4, 5: old point 8 stands in for point 1,
            // and the new start appears at both ends. The count is (9 - start) + (start - 1) = 8
            // for any start.
            for (int i = c.start; i <= 8; ++i)
                order.push_back(i);
            for (int i = 2; i <= c.start; ++i)
                order.push_back(i);
            ASSERT_EQ(order.size(), 8u);
            for (int i = 0; i < 8; ++i) {
                EXPECT_EQ(p[i].Y, old[order[i] - 1].Y) << i;
                EXPECT_EQ(p[i].X, old[order[i] - 1].X) << i;
            }
            EXPECT_EQ(p[0].K, Start_Point);
            EXPECT_EQ(p[7].K, old[c.start - 1].K);
        }
        TGF_Dispose_Contour(z, 0);
    }
    // The tree form reaches inner and following contours.
    std::vector<TGF_Contour *> all;
    for (int k = 0; k < 3; ++k) {
        TGF_Contour *z = nullptr;
        TGF_Create_Contour(z, ZQ_Format, 0);
        TGF_Create_ZQ_Data(nullptr, z, 5);
        // With no corner or tangent point, the smallest x decides: 1 at the second point, which is
        // the X expected first in all three contours below.
        const float xs[5] = {3, 1, 2, 4, 3};
        for (int i = 0; i < 5; ++i)
            z->UU.ZQ_Data[i] = {i ? Curve_Point : Start_Point, xs[i], static_cast<float>(i % 4)};
        z->Closed = true;
        all.push_back(z);
    }
    all[0]->Next_Contour[0] = all[1];
    all[0]->Next_Contour[1] = all[2];
    TGF_Signet *s = MakeSignet({});
    s->Contours = all[0];
    TGF_Spkt_Modify_ZQ_Signet(s);
    for (TGF_Contour *z : all)
        EXPECT_EQ(z->UU.ZQ_Data[0].X, 1);
    TGF_Dispose_Sign(s);
}

} // namespace

} // namespace test_tgfformats
} // namespace
