// The geometry model: creation, disposal, header copies and closed tests.
#include <gtest/gtest.h>

#include "tgf_model.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tgfmodel {

namespace {

// Each test builds its own signets and contours, changes them through the model's calls and
// disposes of what it made before it ends. The closing tolerance outlives a contour, because the
// call that sets it takes no contour or signet. It is therefore put back after each test, or
// ClosingTolerance would change the results of tests run after it.
class TgfModel : public VMBalanced
{
protected:
    void TearDown() override
    {
        TGF_Contour_Closed_Reset();
        VMBalanced::TearDown();
    }
};

// Makes three points whose ends the caller chooses. The middle one lies 5 units from the start in
// x and y, so equal ends still give a contour with some extent. The caller owns the result until
// it is hung on a signet or disposed of.
TGF_Contour *ZQ3(TGF_Signet *s, float x0, float y0, float x2, float y2)
{
    TGF_Contour *c = nullptr;
    TGF_Create_Contour(c, ZQ_Format, 0);
    TGF_Create_ZQ_Data(s, c, 3);
    c->UU.ZQ_Data[0] = {Start_Point, x0, y0};
    c->UU.ZQ_Data[1] = {Corner_Point, x0 + 5, y0 + 5};
    c->UU.ZQ_Data[2] = {Corner_Point, x2, y2};
    return c;
}

// An LCx contour of n zero segments, linked as a ring or as an open chain.
TGF_Contour *LCxContour(int n, bool ring)
{
    TGF_Contour *c = nullptr;
    TGF_Create_Contour(c, LCx_Format, 0);
    LCx_Format_Decl *prev = nullptr;
    for (int i = 0; i < n; ++i) {
        LCx_Format_Decl *s = nullptr;
        // The last segment's Link[0] is not written in this loop, so an open chain depends on
        // VM_Get returning zeroed memory.
        VM_Get(sizeof(LCx_Format_Decl), s);
        // Link[1] points back and Link[0] forward. The first segment has no predecessor, so it is
        // stored in the contour header instead.
        s->Link[1] = prev;
        (prev ? prev->Link[0] : c->UU.LCx_Data) = s;
        prev = s;
    }
    // With n = 0 there is no segment to join. With n = 1 the segment is linked to itself both
    // ways.
    if (ring && prev) {
        prev->Link[0] = c->UU.LCx_Data;
        c->UU.LCx_Data->Link[1] = prev;
    }
    c->N = n;
    return c;
}

TEST_F(TgfModel, NewSignetAndContour)
{
    TGF_Signet *s = nullptr;
    TGF_Create_Signet(s, Varying("A"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->VM_Zone, 0u);
    EXPECT_EQ(Compare(s->Signet_Name, "A"), 0);
    EXPECT_TRUE(s->Copy_on_Ref);
    EXPECT_EQ(s->Ref_Count, 1);
    EXPECT_EQ(s->Contours, nullptr);
    // An empty box is inverted, with its minimum at 1e35 and its maximum at -1e35, so the first
    // ordinary point taken in replaces both limits.
    EXPECT_FALSE(s->Bounds.X_Max > s->Bounds.X_Min);
    EXPECT_FALSE(s->Bounding_Box.Y_Max > s->Bounding_Box.Y_Min);
    EXPECT_EQ(s->Bounds.X_Min, 1.0e35f);
    EXPECT_EQ(s->Bounds.Y_Max, -1.0e35f);
    EXPECT_EQ(s->X_Lsb, 1.0e35f);
    EXPECT_EQ(s->X_Rsb, -1.0e35f);
    EXPECT_EQ(s->Sign_Color_Index, -1);
    EXPECT_EQ(s->L_Min + s->R_Max + s->X_Ref + s->Y_Ref, 0.0f);

    TGF_Contour *c = nullptr;
    TGF_Create_Contour(c, LC_Format, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Contour_Type, LC_Format);
    EXPECT_EQ(c->Color_Index, -1);
    EXPECT_EQ(c->Contour_Orientation, TGF_Unknown_Oriented);
    EXPECT_FALSE(c->Closed);
    EXPECT_EQ(c->N, 0);
    EXPECT_EQ(c->UU.LC_Data, nullptr);
    EXPECT_EQ(c->Bounds.X_Min, 1.0e35f);
    // The signet now owns the contour and releases it below. Only s is set to null there, so c
    // must not be used afterwards.
    s->Contours = c;
    TGF_Dispose_Sign(s);
    EXPECT_EQ(s, nullptr);
}

TEST_F(TgfModel, ReferenceCountKeepsASharedSignet)
{
    TGF_Signet *s = nullptr;
    TGF_Create_Signet(s, Varying("shared"));
    // Two owners are simulated: the first disposal just lowers the count to 1 and leaves the
    // pointer, the second frees the signet and clears it.
    s->Ref_Count = 2;
    TGF_Signet *held = s;
    TGF_Dispose_Sign(s);
    EXPECT_EQ(s, held);
    EXPECT_EQ(s->Ref_Count, 1);
    TGF_Dispose_Sign(s);
    EXPECT_EQ(s, nullptr);
    TGF_Dispose_Sign(s); // null: nothing
}

TEST_F(TgfModel, DataOfEveryKindIsCreatedAndDisposed)
{
    TGF_Signet *s = nullptr;
    TGF_Create_Signet(s, Varying("kinds"));
    // Taken after the signet exists, so the later comparisons measure contours and their data
    // alone.
    const int64_t base = Memory_Size;
    TGF_Contour *outer = ZQ3(s, 0, 0, 0, 0), *hole1 = nullptr, *hole2 = nullptr, *outer2 = nullptr;
    TGF_Create_Contour(hole1, L_Format, 0);
    TGF_Create_L_Data(hole1, 4, 0);
    EXPECT_EQ(hole1->N, 4);
    // Growing from 4 to 9 makes index 8 the last valid element, which the write below touches.
    TGF_Realloc_L_Data(hole1, 9, 0);
    EXPECT_EQ(hole1->N, 9);
    hole1->UU.L_Data->X[8] = 3;
    TGF_Create_Contour(hole2, PP_Format, 0);
    TGF_Create_PP_Data(s, hole2->UU.PP_Data, 3, 2, -1, 0);
    EXPECT_EQ(hole2->UU.PP_Data->Z, nullptr);
    ASSERT_NE(hole2->UU.PP_Data->W, nullptr);
    TGF_Create_PP_Data(s, hole2->UU.PP_Data->Link, 1, 1, 1, 1);
    TGF_Create_Contour(outer2, NB_Format, 0);
    TGF_Create_NB_Data(s, outer2, 5, 3);
    EXPECT_EQ(outer2->UU.NB_Data->K, 3);
    TGF_Create_NB_Segment(s, outer2->UU.NB_Data->Link, 0, 4);
    EXPECT_EQ(outer2->UU.NB_Data->Link->T, nullptr);
    // Growing must keep the old points: x is still 5 at index 1 (0 + 5) and 0 at index 2.
    TGF_Realloc_ZQ_Data(s, outer, 7);
    EXPECT_EQ(outer->N, 7);
    EXPECT_EQ(outer->UU.ZQ_Data[2].X, 0.0f);
    EXPECT_EQ(outer->UU.ZQ_Data[1].X, 5.0f);
    // A negative count is taken as 0, and the empty contour can then be given points again.
    TGF_Realloc_ZQ_Data(s, outer, -3);
    EXPECT_EQ(outer->N, 0);
    TGF_Realloc_ZQ_Data(s, outer, 2);

    // Next_Contour[0] leads to the first child and Next_Contour[1] to the next sibling, so
    // disposal has to follow both to reach the four formats.
    outer->Next_Contour[0] = hole1;
    hole1->Next_Contour[1] = hole2;
    outer->Next_Contour[1] = outer2;
    s->Contours = outer;
    TGF_Dispose_Tree(s->Contours, 0);
    EXPECT_EQ(s->Contours, nullptr);
    EXPECT_EQ(Memory_Size, base);

    // LCx chains: open and ring.
    TGF_Contour *x = LCxContour(2, true);
    // A ring has no null link to end on, so disposal must stop after one round.
    TGF_Dispose_Subtree(x, 0);
    EXPECT_EQ(x, nullptr);
    EXPECT_EQ(Memory_Size, base);
    TGF_Dispose_Sign(s);
}

TEST_F(TgfModel, ClosingTolerance)
{
    TGF_Signet *s = nullptr;
    TGF_Create_Signet(s, Varying("close"));
    // 10.0000001f rounds to 10 as a float, so those ends are identical. The gap of about 1e-6 near
    // 3 closes, while 1e-4 near 10 stays open.
    struct Case {
        float x0, y0, x2, y2;
        bool closed;
    } cases[] = {{10, 10, 10.0000001f, 10, true},  {1000, 0, 1000.02f, 0, false}, {0, 0, 0, 0, true},
                 {10, 10, 10, 10.0001f, false}, {-5, 3, -5, 3.000001f, true}};
    for (const Case &c : cases) {
        TGF_Contour *k = ZQ3(s, c.x0, c.y0, c.x2, c.y2);
        EXPECT_EQ(TGF_Contour_Closed(k), c.closed) << c.x0 << "," << c.y0 << " / " << c.x2 << "," << c.y2;
        // The test also changes the contour: ends found close enough are made exactly equal, as
        // the 3 and 3.000001 case shows.
        if (c.closed) {
            EXPECT_EQ(k->UU.ZQ_Data[0].X, k->UU.ZQ_Data[2].X);
            EXPECT_EQ(k->UU.ZQ_Data[0].Y, k->UU.ZQ_Data[2].Y);
        }
        TGF_Dispose_Contour(k, 0);
    }
    // Two points are never closed.
    TGF_Contour *two = nullptr;
    TGF_Create_Contour(two, ZQ_Format, 0);
    TGF_Create_ZQ_Data(s, two, 2);
    EXPECT_FALSE(TGF_Contour_Closed(two));
    TGF_Dispose_Contour(two, 0);
    // A wider tolerance closes the 0.02 gap; its sign does not matter.
    TGF_Contour_Closed_Set_Eps(-1e-4f);
    EXPECT_EQ(TGF_Contour_Closed_Eps(), 1e-4f);
    // The tolerance scales with the coordinates: 0.02 at 1000 is 2e-5, below 1e-4, though the gap
    // itself is far larger than 1e-4.
    TGF_Contour *wide = ZQ3(s, 1000, 0, 1000.02f, 0);
    EXPECT_TRUE(TGF_Contour_Closed(wide));
    TGF_Dispose_Contour(wide, 0);
    EXPECT_FALSE(TGF_Contour_Closed(nullptr));
    TGF_Dispose_Sign(s);
}

TEST_F(TgfModel, ClosedFlagsOfTreesAndLCxRings)
{
    TGF_Signet *s = nullptr;
    TGF_Create_Signet(s, Varying("flags"));
    TGF_Contour *zq = ZQ3(s, 1, 1, 1, 1), *ring = nullptr, *open = nullptr, *lc = nullptr;
    // LC chain of one element is closed.
    TGF_Create_Contour(lc, LC_Format, 0);
    VM_Get(sizeof(LC_Format_Decl), lc->UU.LC_Data);
    ring = LCxContour(2, true);
    open = LCxContour(1, false);
    // The tree is zq with children ring and lc, then open beside zq, so the flags must reach both
    // children and siblings.
    zq->Next_Contour[0] = ring;
    ring->Next_Contour[1] = lc;
    zq->Next_Contour[1] = open;
    s->Contours = zq;
    TGF_Signet_Closed(s);
    EXPECT_TRUE(zq->Closed);
    EXPECT_TRUE(ring->Closed);
    EXPECT_TRUE(lc->Closed);
    EXPECT_FALSE(open->Closed);
    // This sets the flag whatever the geometry; zq and ring still meet at their ends.
    TGF_Set_Signet_Closed(s, false);
    EXPECT_FALSE(zq->Closed || ring->Closed || lc->Closed || open->Closed);
    TGF_Set_Contour_Closed(open, true);
    EXPECT_TRUE(open->Closed);
    TGF_Signet_Closed(nullptr);
    TGF_Dispose_Sign(s);
}

TEST_F(TgfModel, HeaderCopiesAndTypefaces)
{
    TGF_Signet *a = nullptr, *b = nullptr;
    TGF_Create_Signet(a, Varying("a"));
    TGF_Create_Signet(b, Varying("b"));
    a->Copy_on_Ref = false;
    a->Bounds = {1, 2, 3, 4};
    a->Sign_Color_Index = 7;
    a->X_Lsb = 5;
    a->Y_Ref = 9;
    // A count other than 1 shows that references are not copied: b keeps its own count and name.
    a->Ref_Count = 3;
    TGF_Copy_Sign_Header_Data(a, b);
    EXPECT_FALSE(b->Copy_on_Ref);
    EXPECT_EQ(b->Bounds.X_Max, 2.0f);
    EXPECT_EQ(b->Sign_Color_Index, 7);
    EXPECT_EQ(b->X_Lsb, 5.0f);
    EXPECT_EQ(b->Y_Ref, 9.0f);
    EXPECT_EQ(b->Ref_Count, 1);
    EXPECT_EQ(Compare(b->Signet_Name, "b"), 0);
    a->Ref_Count = 1;

    TGF_Contour *c = nullptr, *d = nullptr;
    TGF_Create_Contour(c, ZQ_Format, 0);
    TGF_Create_Contour(d, LC_Format, 0);
    c->Closed = true;
    c->Color_Index = 3;
    c->User_Info = 77;
    c->Arc_Length = 2.5f;
    c->Contour_Orientation = TGF_CW_Oriented;
    c->Contour_Selected = true;
    // No points back this count; it is there to show that N stays with the destination, and it is
    // cleared again before disposal.
    c->N = 12;
    TGF_Copy_Contour_Header_Data(c, d);
    EXPECT_TRUE(d->Closed);
    EXPECT_EQ(d->Color_Index, 3);
    EXPECT_EQ(d->User_Info, 77);
    EXPECT_EQ(d->Arc_Length, 2.5f);
    EXPECT_EQ(d->Contour_Orientation, TGF_CW_Oriented);
    EXPECT_FALSE(d->Contour_Selected);
    EXPECT_EQ(d->N, 0);
    EXPECT_EQ(d->Contour_Type, LC_Format);
    c->N = 0;
    TGF_Dispose_Contour(c, 0);
    TGF_Dispose_Contour(d, 0);

    // A typeface holds one reference per slot and per chain link.
    TGF_Typeface *t = nullptr;
    TGF_Create_Typeface(t);
    ASSERT_NE(t, nullptr);
    t->NCS_Map['A' - 32] = a;
    // The map slot and the first chain link both hold a, hence 2. Signet b is held by link2 alone
    // and keeps its initial 1.
    a->Ref_Count = 2;
    TGF_Signet_Chain *link = nullptr;
    VM_Get(sizeof(TGF_Signet_Chain), link);
    // The link is raw memory from VM_Get with no constructor run, so the string gets its zone
    // before the assignment.
    link->Info.Set_VM_Zone(0);
    link->Info = "label";
    link->Signet = a;
    TGF_Signet_Chain *link2 = nullptr;
    VM_Get(sizeof(TGF_Signet_Chain), link2);
    link2->Signet = b;
    link->Link = link2;
    t->Char_List = link;
    VM_Get(sizeof(NCS_Spacing_Column), t->Spacing);
    // Both flags were false, a's set by hand and b's by the header copy, so the check sees a real
    // change.
    TGF_Typeface_Copy_on_Ref(t, true);
    EXPECT_TRUE(a->Copy_on_Ref && b->Copy_on_Ref);
    TGF_Contour *e = nullptr;
    TGF_Create_Contour(e, ZQ_Format, 0);
    // Contour e can be reached only through the second chain link, so the call must walk the chain
    // as well as the map.
    b->Contours = e;
    TGF_Typeface_Set_Closed(t, true);
    EXPECT_TRUE(e->Closed);
    TGF_Dispose_Typeface(t);
    EXPECT_EQ(t, nullptr);
    TGF_Dispose_Typeface(t);
}

} // namespace

} // namespace test_tgfmodel
} // namespace
