// Copies, appending, merging, extraction of unclosed contours.
#include <gtest/gtest.h>

#include "tgf_copy.h"
#include "tgf_insd.h"
#include "tgf_lxlx.h"
#include "tgfbuild.h"
#include "utiltest.h"
#include "vm_util.h"

#include <new>

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tgfcopy {

namespace {

// Each test disposes of what it builds, copies as well as sources.
class TgfCopy : public VMBalanced
{
protected:
    void SetUp() override
    {
        VMBalanced::SetUp();
        // Contour ordering starts from the same seed in each test, so the result does not depend
        // on which tests ran before.
        TGF_Inside_Reset_Seed();
    }
};

// Puts the label in User_Info and returns the same contour, so the call can sit inside a builder
// list. ForestShape prints these labels: inner contours in parentheses, siblings separated by
// spaces.
TGF_Contour *Labelled(TGF_Contour *C, intptr_t Label)
{
    C->User_Info = Label;
    return C;
}

TEST_F(TgfCopy, SameKindCopies)
{
    TGF_Contour *ring = MakeLCx(nullptr, 0, 0, {{10, 0, 0, 0, 0}, {0, 10, 0, 0, 0}, {0, 0, 0, 0, 0}});
    TGF_Contour *copy = TGF_Copy_Contour(nullptr, ring);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->N, 3);
    const LCx_Format_Decl *a = copy->UU.LCx_Data;
    ASSERT_NE(a, ring->UU.LCx_Data);
    EXPECT_EQ(a->Link[0]->Link[0]->Link[0], a); // a ring of three
    // Link[0] leads forward and Link[1] back. From the first point (10, 0), back is the closing
    // point (0, 0) and forward is (0, 10). Xe is 0 for both, so only Ye tells them apart.
    EXPECT_EQ(a->Link[1]->Xe, 0);
    EXPECT_EQ(a->Link[0]->Xe, 0);
    EXPECT_EQ(a->Link[0]->Ye, 10);
    EXPECT_TRUE(copy->Closed);
    // The source must still be a ring of its own: copying may not relink its points.
    EXPECT_EQ(ring->UU.LCx_Data->Link[0]->Link[0]->Link[0], ring->UU.LCx_Data);
    TGF_Dispose_Contour(copy, 0);
    TGF_Contour *open = MakeLCx(nullptr, 0, 0, {{10, 0, 0, 0, 0}, {0, 10, 0, 0, 0}}, false);
    LCx_Format_Decl *o = TGF_LCx_TO_LCx_Data(open->UU.LCx_Data, 0);
    // An open chain of two points ends in null both ways, where a closed one would lead round
    // again.
    EXPECT_EQ(o->Link[1], nullptr);
    EXPECT_EQ(o->Link[0]->Link[0], nullptr);
    // This copy is bare point data with no contour around it, so it goes back through the data
    // routine.
    TGF_Dispose_LCx_Data(o, 0);

    TGF_Contour *zq = MakeSquare(nullptr, 0, 0, 5);
    zq->Color_Index = 7;
    zq->Contour_Selected = true;
    TGF_Contour *zc = TGF_Copy_Contour(nullptr, zq);
    // Four corners and the repeated start point make 5; index 2 is the corner opposite the start,
    // (5, 5).
    EXPECT_EQ(zc->N, 5);
    EXPECT_NE(zc->UU.ZQ_Data, zq->UU.ZQ_Data);
    EXPECT_EQ(zc->UU.ZQ_Data[2].X, 5.0f);
    EXPECT_EQ(zc->Color_Index, 7);
    // The colour goes along with the copy, the selection mark does not.
    EXPECT_FALSE(zc->Contour_Selected);
    TGF_Contour *lc = MakeLC(nullptr, 0, 0, {{4, 0, 0}, {0, 0, 3}});
    TGF_Contour *lcc = TGF_Copy_Contour(nullptr, lc);
    EXPECT_EQ(lcc->N, 3);
    // The start point and two segments give N = 3, so two links reach the last point, which
    // carries the radius 3.
    EXPECT_EQ(lcc->UU.LC_Data->Link->Link->UU.U1.R, 3.0f);
    EXPECT_EQ(TGF_Copy_Contour(nullptr, nullptr), nullptr);
    for (TGF_Contour *c : {ring, open, zq, zc, lc, lcc})
        TGF_Dispose_Contour(c, 0);
}

TEST_F(TgfCopy, AForestCopyKeepsEveryKind)
{
    // An L contour with an inner contour and a following sibling, a PP and
    // an NB contour: all are copied.
    TGF_Contour *l = Labelled(MakeL(nullptr, {{0, 0}, {100, 0}, {100, 100}, {0, 0}}), 0);
    l->Next_Contour[0] = Labelled(MakeSquare(nullptr, 60, 10, 5), 1);
    TGF_Contour *pp = nullptr, *nb = nullptr;
    TGF_Signet *s = MakeSignet({});
    TGF_Create_Contour(pp, PP_Format, 0);
    TGF_Create_PP_Data(s, pp->UU.PP_Data, 2, 1, -1, 0);
    // The last X coefficient is marked, so a copy that stops one short is noticed.
    pp->UU.PP_Data->X[2] = 9;
    pp->User_Info = 2;
    TGF_Create_Contour(nb, NB_Format, 0);
    TGF_Create_NB_Data(s, nb, 4, 3);
    // Made with 4 and 3, the data has 4 + 3 = 7 knots and 4 points; T[6] and Y[3] are the last of
    // each.
    nb->UU.NB_Data->T[6] = 1;
    nb->UU.NB_Data->Y[3] = 8;
    nb->User_Info = 3;
    l->Next_Contour[1] = pp;
    pp->Next_Contour[1] = nb;
    nb->Next_Contour[1] = Labelled(MakeSquare(nullptr, 300, 0, 5), 4);
    s->Contours = l;
    TGF_Signet *c = TGF_Copy_Sign(s);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(ForestShape(c->Contours), "0(1) 2 3 4");
    const TGF_Contour *cl = c->Contours, *cpp = cl->Next_Contour[1], *cnb = cpp->Next_Contour[1];
    EXPECT_EQ(cl->Contour_Type, L_Format);
    EXPECT_EQ(cl->UU.L_Data->X[1], 100.0f);
    EXPECT_EQ(cpp->UU.PP_Data->X[2], 9.0f);
    EXPECT_EQ(cpp->UU.PP_Data->Zn, -1);
    EXPECT_EQ(cnb->UU.NB_Data->T[6], 1.0f);
    EXPECT_EQ(cnb->UU.NB_Data->Y[3], 8.0f);
    // The signet copy: no references yet, no colour, no character box.
    EXPECT_EQ(c->Ref_Count, 0);
    EXPECT_EQ(c->Sign_Color_Index, -1);
    EXPECT_FALSE(c->Bounding_Box.X_Max > c->Bounding_Box.X_Min);
    EXPECT_EQ(Compare(c->Signet_Name, "test"), 0);
    TGF_Dispose_Sign(c);
    EXPECT_EQ(c, nullptr);
    TGF_Contour *sub = TGF_Copy_Contour_Subtree(s, l);
    // The subtree is the contour and what lies inside it; the siblings 2, 3 and 4 stay out.
    EXPECT_EQ(ForestShape(sub), "0(1)");
    TGF_Dispose_Tree(sub, 0);
    TGF_Dispose_Sign(s);
}

TEST_F(TgfCopy, MergeNestsAndAppendPutsBeside)
{
    TGF_Signet *a = MakeSignet({Labelled(MakeSquare(nullptr, 0, 0, 100), 0)});
    // This square spans 20 to 30 and so lies within the first one. Merging has to find that
    // nesting, while appending leaves the two side by side.
    TGF_Signet *b = MakeSignet({Labelled(MakeSquare(nullptr, 20, 20, 10), 1)});
    a->X_Lsb = 5;
    b->X_Lsb = -3;
    a->X_Rsb = 90;
    b->X_Rsb = 80;
    TGF_Signet *merged = TGF_Copy_Sign(a), *appended = TGF_Copy_Sign(a);
    TGF_Merge_Signet(merged, b);
    TGF_Append_Signet(appended, b);
    EXPECT_EQ(ForestShape(merged->Contours), "0(1)");
    EXPECT_EQ(ForestShape(appended->Contours), "0 1");
    // The merged bearings are the outermost of both: the smaller left one of 5 and -3, the larger
    // right one of 90 and 80.
    EXPECT_EQ(merged->X_Lsb, -3.0f);
    EXPECT_EQ(merged->X_Rsb, 90.0f);
    EXPECT_EQ(appended->Bounds.X_Max, 100.0f);
    // With a null target, appending creates the signet itself.
    TGF_Signet *fresh = nullptr;
    TGF_Append_Signet(fresh, b);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(ForestShape(fresh->Contours), "1");
    TGF_Append_Signet(fresh, nullptr);
    for (TGF_Signet *s : {a, b, merged, appended, fresh}) {
        // Copies start with a count of 0, so all five are set to one reference before they are
        // disposed of.
        s->Ref_Count = 1;
        TGF_Dispose_Sign(s);
    }
}

TEST_F(TgfCopy, ExtractingUnclosedContours)
{
    TGF_Contour *outer = Labelled(MakeSquare(nullptr, 0, 0, 100), 0);
    outer->Closed = false;
    outer->Next_Contour[0] = Labelled(MakeSquare(nullptr, 10, 10, 10), 1);
    outer->Next_Contour[0]->Next_Contour[1] = Labelled(MakeSquare(nullptr, 50, 50, 10), 2);
    TGF_Signet *s = MakeSignet({outer, Labelled(MakeSquare(nullptr, 200, 0, 10), 3)});
    TGF_Signet *u = TGF_Extract_Unclosed_Sign(s);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(Compare(u->Signet_Name, "Color"), 0);
    EXPECT_EQ(ForestShape(u->Contours), "0");
    // Only contour 0 is taken out. Its inner contours 1 and 2 stay behind and move up to the top
    // level, after 3.
    EXPECT_EQ(ForestShape(s->Contours), "3 1 2");
    EXPECT_EQ(TGF_Extract_Unclosed_Sign(s), nullptr);
    TGF_Dispose_Sign(u);
    TGF_Dispose_Sign(s);
}

TEST_F(TgfCopy, TypefaceOrdering)
{
    // The small square comes first although the second encloses it, so ordering has to turn 0 1
    // into 1(0).
    TGF_Signet *s = MakeSignet({Labelled(MakeSquare(nullptr, 10, 10, 10), 0), Labelled(MakeSquare(nullptr, 0, 0, 100), 1)});
    TGF_Typeface *t = nullptr;
    TGF_Create_Typeface(t);
    TGF_Signet_Chain *link = nullptr;
    VM_Get(sizeof(TGF_Signet_Chain), link);
    link->Signet = s;
    t->Char_List = link;
    TGF_Typeface_Order_Contours(t);
    EXPECT_EQ(ForestShape(s->Contours), "1(0)");
    TGF_Typeface_Order_Contours(nullptr);
    TGF_Dispose_Typeface(t);
}

// The typeface's character signets become LC signets; the old ones are
// disposed of (a signet the character map still holds lives on there).
TEST_F(TgfCopy, TypefaceToLC)
{
    EXPECT_EQ(TGF_Typeface_to_LC(nullptr), nullptr);
    TGF_Typeface *t = nullptr;
    TGF_Create_Typeface(t);
    TGF_Signet *a = MakeSignet({MakeSquare(nullptr, 0, 0, 100)});
    a->Signet_Name = "A";
    TGF_Signet *b = MakeSignet({MakeSquare(nullptr, 0, 0, 50)});
    b->Contours->Next_Contour[0] = MakeSquare(nullptr, 10, 10, 10, false);
    b->Signet_Name = "B";
    // The chain and the character map both hold this signet, so it needs a second reference.
    ++b->Ref_Count;
    t->NCS_Map['B' - 32] = b;
    // Each link is pushed at the front, so b goes in first for the list to read A, B.
    for (TGF_Signet *s : {b, a}) {
        TGF_Signet_Chain *c = nullptr;
        VM_Get(sizeof(TGF_Signet_Chain), c, 0);
        new (c) TGF_Signet_Chain();
        c->Signet = s;
        c->Link = t->Char_List;
        t->Char_List = c;
    }
    // The typeface is converted in place and returned. From here on a must not be read; b lives on
    // only through the map's reference.
    EXPECT_EQ(TGF_Typeface_to_LC(t), t);
    TGF_Signet *la = t->Char_List->Signet, *lb = t->Char_List->Link->Signet;
    EXPECT_TRUE(la->Signet_Name == "A");
    EXPECT_TRUE(lb->Signet_Name == "B");
    EXPECT_EQ(la->Contours->Contour_Type, LC_Format);
    EXPECT_EQ(la->Contours->N, 5);
    EXPECT_EQ(la->Bounds.X_Max, 100);
    // The conversion keeps the nesting, and the inner contour changes format too.
    ASSERT_NE(lb->Contours->Next_Contour[0], nullptr);
    EXPECT_EQ(lb->Contours->Next_Contour[0]->Contour_Type, LC_Format);
    EXPECT_EQ(b->Ref_Count, 1); // the map's reference
    EXPECT_EQ(t->NCS_Map['B' - 32]->Contours->Contour_Type, ZQ_Format);
    TGF_Dispose_Typeface(t);
}

} // namespace

} // namespace test_tgfcopy
} // namespace
