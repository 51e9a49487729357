// Single-point edits at a click: each gives what its worker gives on the
// same arrays with the selection a click makes (a closed contour's start
// and closing copy together); clicks far from every point change nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foldparaminit.h"
#include "rwbdata.h"
#include "velmotools.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_rwbpointedit {

namespace {

// Two closed contours: a rectangle and a triangle, of the kind.
rwb_data *outline(int32_t kind)
{
    rwb_data *b = rwb_alloc();
    EXPECT_EQ(rwb_alloc_kxyhead(b), 0);
    EXPECT_EQ(rwb_set_kxytype(b, kind), 0);
    ConstructParam p;
    ConstructParamInit(&p);
    p.x_equal_y = 0;
    p.xend = 400, p.yend = 300;
    EXPECT_EQ(rwb_construct(b, &p), 0);
    p.shape = ConstructShapeTriangle;
    p.xstart = 200, p.ystart = 150, p.xend = 300, p.yend = 250;
    EXPECT_EQ(rwb_construct(b, &p), 0);
    return b;
}

struct Arrays {
    std::vector<int16_t> k, khead;
    std::vector<float> x, y;
    int32_t zqtot = 0;
};

Arrays arraysOf(const rwb_data *b)
{
    Arrays a;
    a.k.assign(b->k, b->k + b->lkxy);
    a.x.assign(b->x, b->x + b->lkxy);
    a.y.assign(b->y, b->y + b->lkxy);
    a.khead.assign(b->khead, b->khead + b->lkhead);
    a.zqtot = b->zqtot;
    return a;
}

void expectSame(const rwb_data *b, const Arrays &a)
{
    ASSERT_EQ(b->zqtot, a.zqtot);
    for (int32_t i = 0; i < a.zqtot; ++i) {
        EXPECT_EQ(b->k[i], a.k[i]) << i;
        EXPECT_EQ(b->x[i], a.x[i]) << i;
        EXPECT_EQ(b->y[i], a.y[i]) << i;
    }
}

} // namespace

TEST(RwbPointEdit, DeleteTakesAClosedContoursEndsTogether)
{
    for (int32_t kind : {RWBS_KXY_ZQ, RWBS_KXY_BE}) {
        SCOPED_TRACE(kind);
        rwb_data *b = outline(kind);
        ASSERT_EQ(b->zqtot, 9);
        // The worker with the start (0) and closing point (4) selected.
        Arrays want = arraysOf(b);
        std::vector<int32_t> sel(b->lkxy, 0);
        sel[0] = sel[4] = 1;
        int32_t lkxy = b->lkxy, lkhead = b->lkhead;
        const int32_t st = velmo_delete_points(kind, &want.zqtot, want.k.data(), want.x.data(), want.y.data(), &lkxy,
                                               want.khead.data(), &lkhead, sel.data());
        EXPECT_EQ(rwb_delete_point(b, 3, -2), st);
        expectSame(b, want);
        EXPECT_LT(b->zqtot, 9);
        rwb_free(&b);
    }
    // A middle point alone; no point near enough; no points at all.
    rwb_data *b = outline(RWBS_KXY_ZQ);
    Arrays want = arraysOf(b);
    std::vector<int32_t> sel(b->lkxy, 0);
    sel[2] = 1;
    int32_t lkxy = b->lkxy, lkhead = b->lkhead;
    velmo_delete_points(RWBS_KXY_ZQ, &want.zqtot, want.k.data(), want.x.data(), want.y.data(), &lkxy,
                        want.khead.data(), &lkhead, sel.data());
    EXPECT_EQ(rwb_delete_point(b, 390, 310), 0);
    expectSame(b, want);
    const Arrays before = arraysOf(b);
    EXPECT_EQ(rwb_delete_point(b, 1e5f, 1e5f), 1);
    expectSame(b, before);
    rwb_free(&b);
    b = rwb_alloc();
    rwb_set_kxytype(b, RWBS_KXY_ZQ);
    EXPECT_EQ(rwb_delete_point(b, 0, 0), 1);
    rwb_free(&b);
    EXPECT_EQ(rwb_delete_point(nullptr, 0, 0), RWBS_NO_RWB_DATA);
}

TEST(RwbPointEdit, InsertAndLabelChangeAreTheWorkers)
{
    for (int32_t kind : {RWBS_KXY_ZQ, RWBS_KXY_BE, RWBS_KXY_QQ}) {
        for (int32_t flag : {0, 1}) {
            SCOPED_TRACE(kind * 10 + flag);
            rwb_data *b = outline(kind);
            Arrays want = arraysOf(b);
            int32_t lkxy = b->lkxy, lkhead = b->lkhead;
            float x = 200, y = 310;
            const int32_t st = velmo_insert_point(kind, &want.zqtot, want.k.data(), want.x.data(), want.y.data(),
                                                  &lkxy, want.khead.data(), &lkhead, &x, &y, flag);
            EXPECT_EQ(rwb_insert_point(b, 200, 310, flag), st);
            expectSame(b, want);
            rwb_free(&b);
        }
        rwb_data *b = outline(kind);
        Arrays want = arraysOf(b);
        int32_t lkxy = b->lkxy, lkhead = b->lkhead;
        float x = 395, y = 290;
        const int32_t st = velmo_change_point_label(kind, &want.zqtot, want.k.data(), want.x.data(), want.y.data(),
                                                    &lkxy, want.khead.data(), &lkhead, &x, &y);
        EXPECT_EQ(rwb_change_point_label(b, 395, 290), st);
        expectSame(b, want);
        rwb_free(&b);
    }
    EXPECT_EQ(rwb_insert_point(nullptr, 0, 0, 0), RWBS_NO_RWB_DATA);
    EXPECT_EQ(rwb_change_point_label(nullptr, 0, 0), RWBS_NO_RWB_DATA);
}

TEST(RwbPointEdit, ShiftMovesThePointAndItsTwin)
{
    // Onto the click: the start point of the rectangle and its closing copy.
    for (int32_t kind : {RWBS_KXY_ZQ, RWBS_KXY_BE}) {
        for (int32_t flag : {0, 1}) {
            SCOPED_TRACE(kind * 10 + flag);
            rwb_data *b = outline(kind);
            // The click beside the left side: with the flag a ZQ point goes
            // to the foot on that side, else onto the click.
            EXPECT_EQ(rwb_shift_point(b, 5, 40, flag), 0);
            const bool foot = kind == RWBS_KXY_ZQ && flag;
            EXPECT_NEAR(b->x[0], foot ? 0 : 5, 1e-4);
            EXPECT_NEAR(b->y[0], 40, 1e-4);
            EXPECT_EQ(b->x[4], b->x[0]);
            EXPECT_EQ(b->y[4], b->y[0]);
            EXPECT_EQ(b->zqtot, 9);
            rwb_free(&b);
        }
    }
    // A click right on a ZQ point with the flag: nothing moves.
    rwb_data *b = outline(RWBS_KXY_ZQ);
    const Arrays before = arraysOf(b);
    EXPECT_EQ(rwb_shift_point(b, 400, 300, 1), 0);
    expectSame(b, before);
    EXPECT_EQ(rwb_shift_point(b, 1e5f, 1e5f, 0), 1);
    expectSame(b, before);
    rwb_free(&b);
    EXPECT_EQ(rwb_shift_point(nullptr, 0, 0, 0), RWBS_NO_RWB_DATA);

    // A ZQ circle: a click outside it near a curve point brings that point
    // onto the circle.
    b = rwb_alloc();
    rwb_alloc_kxyhead(b);
    rwb_set_kxytype(b, RWBS_KXY_ZQ);
    ConstructParam p;
    ConstructParamInit(&p);
    p.shape = ConstructShapeCircle;
    p.xstart = p.ystart = 500, p.xend = 500, p.yend = 600;
    p.x_equal_y = 0;
    ASSERT_EQ(rwb_construct(b, &p), 0);
    const float cx = 500 + 110 * std::sin(0.9f), cy = 500 + 110 * std::cos(0.9f);
    EXPECT_EQ(rwb_shift_point(b, cx, cy, 1), 0);
    int moved = 0;
    for (int32_t i = 0; i < b->zqtot; ++i) {
        EXPECT_NEAR(std::hypot(b->x[i] - 500, b->y[i] - 500), 100, 0.5) << i;
        moved += std::fabs(b->x[i] - 500 - 100 * std::sin(i * 0.5235988f)) > 0.01f;
    }
    EXPECT_EQ(moved, 1);
    rwb_free(&b);
}

} // namespace test_rwbpointedit
} // namespace
