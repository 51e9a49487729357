// Joining and closing open LC pieces.
#include <gtest/gtest.h>

#include "tgf_insd.h"
#include "tgf_join.h"
#include "tgfbuild.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tgfjoin {

namespace {

class TgfJoin : public VMBalanced
{
protected:
    void SetUp() override
    {
        VMBalanced::SetUp();
        TGF_Inside_Reset_Seed();
    }
};

std::vector<TPt> Points(const TGF_Contour *C)
{
    std::vector<TPt> p;
    for (const LC_Format_Decl *e = C->UU.LC_Data; e; e = e->Link)
        p.push_back({e->UU.U0.Dx, e->UU.U0.Dy});
    return p;
}

int Count(const TGF_Contour *C)
{
    int n = 0;
    for (; C; C = C->Next_Contour[1])
        n += 1 + Count(C->Next_Contour[0]);
    return n;
}

TEST_F(TgfJoin, ThreePiecesBecomeOneClosedContour)
{
    TGF_Signet *s = MakeSignet({MakeLC(nullptr, 0, 0, {{10, 0, 0}}), MakeLC(nullptr, 10, 0, {{10, 10, 0}}),
                                MakeLC(nullptr, 0, 0, {{10, 10, 0}})});
    for (TGF_Contour *c = s->Contours; c; c = c->Next_Contour[1])
        ASSERT_FALSE(c->Closed);
    TGF_Close_Unclosed_Contour(s, 1e-3f);
    ASSERT_EQ(Count(s->Contours), 1);
    TGF_Contour *c = s->Contours;
    EXPECT_TRUE(c->Closed);
    const std::vector<TPt> p = Points(c);
    ASSERT_EQ(p.size(), 4u);
    // P1 reversed after P2 was joined: (10,10) (10,0) (0,0) then P3 to (10,10).
    EXPECT_EQ(p[0].x, 10);
    EXPECT_EQ(p[0].y, 10);
    EXPECT_EQ(p[3].x, 10);
    EXPECT_EQ(p[3].y, 10);
    EXPECT_EQ(c->Bounds.X_Max, 10.0f);
    TGF_Dispose_Sign(s);
}

TEST_F(TgfJoin, PiecesMeetingAtBothEnds)
{
    TGF_Signet *s = MakeSignet({MakeLC(nullptr, 0, 0, {{10, 0, 0}}), MakeLC(nullptr, 0, 0, {{5, -5, 0}, {10, 0, 0}})});
    TGF_Close_Unclosed_Contour(s, 1e-3f);
    ASSERT_EQ(Count(s->Contours), 1);
    EXPECT_TRUE(s->Contours->Closed);
    EXPECT_EQ(Points(s->Contours).size(), 4u);
    TGF_Dispose_Sign(s);
}

TEST_F(TgfJoin, ClosingWithinTheTolerance)
{
    // Ends 0.5 apart: closed with Eps 1, first point moved onto the last.
    TGF_Signet *s = MakeSignet({MakeLC(nullptr, 0, 0, {{10, 0, 0}, {10, 10, 0}, {0.5f, 0, 0}})});
    TGF_Close_Unclosed_Contour(s, 1);
    EXPECT_TRUE(s->Contours->Closed);
    EXPECT_EQ(s->Contours->UU.LC_Data->UU.U0.Dx, 0.5f);
    TGF_Dispose_Sign(s);
    // Further apart than the tolerance: stays open, nothing re-nested.
    TGF_Contour *a = MakeLC(nullptr, 0, 0, {{10, 0, 0}}), *b = MakeLC(nullptr, 10.5f, 0, {{20, 0, 0}});
    a->User_Info = 1;
    b->User_Info = 2;
    s = MakeSignet({a, b});
    TGF_Close_Unclosed_Contour(s, 0.1f);
    EXPECT_EQ(ForestShape(s->Contours), "1 2");
    EXPECT_FALSE(a->Closed || b->Closed);
    // An arc at an end makes both end elements arcs when closing one piece.
    TGF_Contour *arc = MakeLC(nullptr, 0, 0, {{10, 0, 0}, {0, 0.01f, 5}});
    TGF_Close_Sngl_Unclosed_Contour(arc, 0.1f);
    EXPECT_TRUE(arc->Closed);
    EXPECT_EQ(arc->UU.LC_Data->L_C, LC_Circle);
    TGF_Dispose_Contour(arc, 0);
    TGF_Dispose_Sign(s);
}

TEST_F(TgfJoin, OnlyLCContoursAreJoined)
{
    // An open ZQ contour whose ends meet an LC piece is neither reversed
    // nor joined: its points stay as they are.
    TGF_Contour *zq = MakeZQ(nullptr, {{0, 0}, {10, 0}, {10, 10}}, false);
    TGF_Contour *lc = MakeLC(nullptr, 10, 10, {{0, 0, 0}});
    zq->User_Info = 1;
    lc->User_Info = 2;
    TGF_Signet *s = MakeSignet({zq, lc});
    TGF_Close_Unclosed_Contour(s, 1e-3f);
    EXPECT_EQ(ForestShape(s->Contours), "1 2");
    EXPECT_EQ(zq->N, 3);
    EXPECT_EQ(zq->UU.ZQ_Data[0].X, 0.0f);
    EXPECT_EQ(zq->UU.ZQ_Data[2].Y, 10.0f);
    EXPECT_FALSE(lc->Closed);
    TGF_Contour_Element *st = nullptr, *en = nullptr;
    Contour_Unclosed_Search(s->Contours, st, en);
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->C, lc);
    EXPECT_EQ(st->Link, nullptr);
    VM_Free(sizeof(TGF_Contour_Element), st);
    LC_Format_Decl *ls = nullptr, *le = nullptr;
    float sx = -1, sy = -1, ex = -1, ey = -1;
    Start_End_Koor_Search(zq, ls, le, sx, sy, ex, ey);
    EXPECT_EQ(sx, -1.0f);
    Start_End_Koor_Search(lc, ls, le, sx, sy, ex, ey);
    EXPECT_EQ(sx, 10.0f);
    EXPECT_EQ(ey, 0.0f);
    TGF_Dispose_Sign(s);
}

} // namespace

} // namespace test_tgfjoin
} // namespace
