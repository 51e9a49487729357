// Nesting by containment, predecessor search, deletion, list form.
#include <gtest/gtest.h>

#include "tgf_insd.h"
#include "tgf_nest.h"
#include "tgfbuild.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tgfnest {

namespace {

class TgfNest : public VMBalanced
{
protected:
    void SetUp() override
    {
        VMBalanced::SetUp();
        TGF_Inside_Reset_Seed();
    }
};

TGF_Contour *Sq(float x, float y, float size, intptr_t label)
{
    TGF_Contour *c = MakeSquare(nullptr, x, y, size);
    c->User_Info = label;
    return c;
}

TEST_F(TgfNest, OrderingCases)
{
    struct Case {
        std::vector<std::vector<float>> squares; // x, y, size
        std::string expect;
        const char *what;
    } cases[] = {
        {{{30, 30, 40}, {0, 0, 100}}, "1(0)", "hole listed before its outer contour"},
        {{{20, 20, 60}, {0, 0, 100}, {40, 40, 20}}, "1(0(2))", "three concentric: middle, outer, inner"},
        {{{0, 0, 10}, {50, 0, 10}}, "0 1", "disjoint stay in order"},
        {{{0, 0, 100}, {10, 10, 10}, {50, 50, 10}, {200, 0, 10}, {52, 52, 2}}, "0(1 2(4)) 3", "two holes and an island"},
        {{{10, 10, 10}, {50, 50, 10}, {0, 0, 100}}, "2(0 1)", "two holes first"},
    };
    for (const Case &c : cases) {
        TGF_Signet *s = MakeSignet({});
        TGF_Contour **link = &s->Contours;
        intptr_t label = 0;
        for (const std::vector<float> &q : c.squares) {
            *link = Sq(q[0], q[1], q[2], label++);
            link = &(*link)->Next_Contour[1];
        }
        TGF_Order_Contours(s);
        EXPECT_EQ(ForestShape(s->Contours), c.expect) << c.what;
        // Ordering again changes nothing.
        TGF_Order_Contours(s);
        EXPECT_EQ(ForestShape(s->Contours), c.expect) << c.what << " (again)";
        TGF_Dispose_Sign(s);
    }
    // An unclosed container receives no children.
    TGF_Contour *open = Sq(0, 0, 100, 0), *in = Sq(10, 10, 10, 1);
    open->Closed = false;
    TGF_Signet *s = MakeSignet({open, in});
    TGF_Order_Contours(s);
    EXPECT_EQ(ForestShape(s->Contours), "0 1");
    TGF_Dispose_Sign(s);
    TGF_Order_Contours(nullptr);
}

TEST_F(TgfNest, MergingTwoNestedForests)
{
    TGF_Contour *a = Sq(0, 0, 100, 0), *a1 = Sq(10, 10, 10, 1), *b = Sq(200, 0, 100, 2), *b1 = Sq(5, 5, 50, 3);
    a->Next_Contour[0] = a1;
    // G: b beside, and a contour 3 that lies in a and contains a1.
    b1->Next_Contour[1] = b;
    TGF_Contour *f = TGF_Insert_Ordered_Ordered(a, b1);
    EXPECT_EQ(ForestShape(f), "0(3(1)) 2");
    EXPECT_EQ(TGF_Insert_Ordered_Ordered(nullptr, f), f);
    EXPECT_EQ(TGF_Insert_Ordered_Ordered(f, nullptr), f);
    TGF_Dispose_Tree(f, 0);
}

TEST_F(TgfNest, PredecessorsDeletesAndUncase)
{
    TGF_Contour *a = Sq(0, 0, 100, 0), *h1 = Sq(10, 10, 20, 1), *h2 = Sq(60, 60, 20, 2), *b = Sq(200, 0, 10, 3);
    TGF_Contour *island = Sq(12, 12, 5, 4);
    a->Next_Contour[0] = h1;
    h1->Next_Contour[1] = h2;
    h1->Next_Contour[0] = island;
    a->Next_Contour[1] = b;
    TGF_Signet *s = MakeSignet({a});
    TGF_MinMax_Signet(s);
    TGF_Contour *p = nullptr;
    Boolean d = false;
    struct Pred {
        TGF_Contour *x, *p;
        bool d;
    } preds[] = {{a, nullptr, true}, {h1, a, false}, {h2, h1, true}, {b, a, true}, {island, h1, false}};
    for (const Pred &q : preds) {
        TGF_Previous_Contour(s, q.x, p, d);
        EXPECT_EQ(p, q.p);
        EXPECT_EQ(d, q.d);
    }
    TGF_Contour *stranger = Sq(0, 0, 1, 9);
    TGF_Previous_Contour(s, stranger, p, d);
    EXPECT_EQ(p, nullptr);
    EXPECT_FALSE(d);
    EXPECT_TRUE(TGF_Is_Outer_Contour(s, a));
    EXPECT_FALSE(TGF_Is_Outer_Contour(s, h1));
    EXPECT_TRUE(TGF_Is_Outer_Contour(s, island));
    EXPECT_TRUE(TGF_Is_Outer_Contour(s, b));
    EXPECT_FALSE(TGF_Is_Outer_Contour(s, stranger));

    // Not in the signet: nothing changes and nothing is freed.
    TGF_Contour *keep = stranger;
    TGF_Delete_Contour(s, stranger);
    EXPECT_EQ(stranger, keep);
    TGF_Delete_Subtree(s, stranger);
    EXPECT_EQ(ForestShape(s->Contours), "0(1(4) 2) 3");
    TGF_Dispose_Contour(stranger, 0);

    // Deleting the outer contour leaves its holes at the top; bounds shrink.
    // Its following sibling was hung below the first-child chain and comes
    // back to the top level by the re-nesting, before the second hole.
    TGF_Delete_Contour(s, a);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(ForestShape(s->Contours), "1(4) 3 2");
    EXPECT_EQ(s->Bounds.X_Min, 10.0f);
    // Uncase a subtree: the contour leaves with its children.
    s->Contours = TGF_Uncase_Single_Subtree(s->Contours, h1);
    EXPECT_EQ(ForestShape(s->Contours), "3 2");
    EXPECT_EQ(ForestShape(h1), "1(4)");
    // Uncase a single contour: its children are re-nested in its place.
    TGF_Contour *lone = TGF_Uncase_Single_Contour(h1, h1);
    EXPECT_EQ(ForestShape(lone), "4");
    EXPECT_EQ(h1->Next_Contour[0], nullptr);
    TGF_Dispose_Contour(h1, 0);
    TGF_Dispose_Contour(island, 0);
    s->Contours = TGF_Delete_Single_Subtree(s->Contours, h2, 0);
    EXPECT_EQ(ForestShape(s->Contours), "3");
    TGF_Delete_Subtree(s, b);
    EXPECT_EQ(s->Contours, nullptr);
    TGF_Dispose_Sign(s);
}

TEST_F(TgfNest, TreeToListAndBack)
{
    TGF_Contour *a = Sq(0, 0, 100, 0), *a1 = Sq(10, 10, 10, 1), *a2 = Sq(50, 50, 10, 2), *b = Sq(200, 0, 10, 3);
    a->Next_Contour[0] = a1;
    a1->Next_Contour[1] = a2;
    a->Next_Contour[1] = b;
    TGF_Contour *list = a;
    TGF_Contour_Tree_To_List(list);
    std::string order;
    const TGF_Contour *prev = nullptr;
    for (const TGF_Contour *c = list; c; c = c->Next_Contour[0]) {
        order += std::to_string(c->User_Info);
        EXPECT_EQ(c->Next_Contour[1], prev);
        prev = c;
    }
    EXPECT_EQ(order, "0123");
    TGF_Contour_List_To_Tree(list);
    TGF_Contour *tree = TGF_Insert_Ordered(nullptr, list);
    EXPECT_EQ(ForestShape(tree), "0(1 2) 3");
    TGF_Dispose_Tree(tree, 0);
    TGF_Contour *none = nullptr;
    TGF_Contour_Tree_To_List(none);
    EXPECT_EQ(none, nullptr);
}

} // namespace

} // namespace test_tgfnest
} // namespace
