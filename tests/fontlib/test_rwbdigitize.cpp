// Interactive digitizing: the click sequences of the three kinds, the
// closing within the tolerance, and the button codes that do nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "rwbops.h"
#include "rwbcheck.h"
#include "rwbtest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_rwbdigitize {

using rwbtest::Buf;
using rwbtest::Pt;
using rwbtest::expectPoints;

namespace {

struct Click {
    int knopf;
    float x, y, tol2;
    int change;
};

void start(rwb_data *b, int32_t kind)
{
    rwb_set_kxytype(b, kind);
    rwb_copy_kh(b, 1000);
    rwb_alloc_kxyhead(b);
}

void run(rwb_data *b, const std::vector<Click> &clicks)
{
    for (size_t i = 0; i < clicks.size(); ++i) {
        const Click &c = clicks[i];
        EXPECT_EQ(rwb_digitize(b, c.knopf, c.x, c.y, c.tol2), c.change) << "click " << i;
    }
}

} // namespace

TEST(RwbDigitize, ZqClicks)
{
    {
        Buf b;
        start(b.p, RWBS_KXY_ZQ);
        run(b.p, {{1, 0, 0, 4, 1}, {2, 100, 0, 4, 1}, {2, 100, 100, 4, 1}, {3, 50, 150, 4, 1}, {4, 20, 120, 4, 1},
                  {2, 1, 1, 4, 1}});
        // The last click closed the contour onto its first point.
        expectPoints(b.p, {{0, 0, 12}, {100, 0, 13}, {100, 100, 13}, {50, 150, 14}, {20, 120, 15}, {0, 0, 13}});
        EXPECT_EQ(rwb_number_of_contours(b.p), 1);
        // Nothing for the codes 0 and 6 and above.
        run(b.p, {{0, 5, 5, 4, 0}, {6, 5, 5, 4, 0}, {9, 5, 5, 4, 0}});
        EXPECT_EQ(b.p->zqtot, 6);
        // A new contour, closed by the middle Ctrl click: with a new point,
        // or within the tolerance without one.
        run(b.p, {{1, 500, 0, 0, 1}, {2, 600, 0, 0, 1}, {2, 600, 100, 0, 1}, {5, 0, 0, 0, 1}});
        EXPECT_EQ(b.p->zqtot, 10);
        EXPECT_EQ(b.p->x[9], 500);
        run(b.p, {{1, 800, 0, 0, 1}, {2, 900, 0, 0, 1}, {2, 900, 100, 0, 1}, {2, 801, 1, 0, 1}, {5, 0, 0, 4, 1}});
        EXPECT_EQ(b.p->zqtot, 14);
        EXPECT_EQ(b.p->x[13], 800);
        EXPECT_EQ(b.p->y[13], 0);
        EXPECT_EQ(rwb_number_of_contours(b.p), 3);
    }
    // A left click leaves an open contour open.
    Buf b;
    start(b.p, RWBS_KXY_ZQ);
    run(b.p, {{1, 0, 0, 4, 1}, {2, 100, 0, 4, 1}, {1, 200, 0, 4, 1}});
    expectPoints(b.p, {{0, 0, 12}, {100, 0, 13}, {200, 0, 12}});
}

TEST(RwbDigitize, BeClicks)
{
    Buf b;
    start(b.p, RWBS_KXY_BE);
    run(b.p, {{1, 0, 0, 4, 1}, {3, 10, 0, 4, 3}, {3, 20, 10, 4, 3}, {2, 30, 30, 4, 3}});
    expectPoints(b.p, {{0, 0, 12}, {10, 0, 14}, {20, 10, 14}, {30, 30, 13}});
    // A line point; nothing for the other codes; another kind nothing.
    run(b.p, {{2, 30, 100, 4, 1}, {0, 1, 1, 4, 0}, {6, 1, 1, 4, 0}});
    EXPECT_EQ(b.p->zqtot, 5);
    // Without an open contour (none yet, or the last one closed) the codes
    // 2 to 4 append nothing and report no change.
    Buf none;
    start(none.p, RWBS_KXY_BE);
    run(none.p, {{2, 5, 5, 4, 0}, {3, 5, 5, 4, 0}, {4, 5, 5, 4, 0}});
    EXPECT_EQ(none.p->zqtot, 0);
    run(none.p, {{1, 0, 0, 4, 1}, {2, 100, 0, 4, 1}, {2, 100, 100, 4, 1}, {2, 1, 1, 4, 1}});
    ASSERT_EQ(none.p->zqtot, 4);
    EXPECT_EQ(none.p->x[3], 0);
    run(none.p, {{2, 300, 300, 4, 0}, {3, 300, 300, 4, 0}, {4, 300, 300, 4, 0}});
    EXPECT_EQ(none.p->zqtot, 4);
    Buf sc;
    start(sc.p, RWBS_KXY_SC);
    EXPECT_EQ(rwb_digitize(sc.p, 1, 0, 0, 4), 0);
}

TEST(RwbDigitize, QqClicks)
{
    Buf b;
    start(b.p, RWBS_KXY_QQ);
    rwb_copy_kh(b.p, 2048);
    testing::internal::CaptureStdout();
    run(b.p, {{1, 0, 0, 4, 1}, {2, 100, 0, 4, 1}, {4, 50, 50, 4, 0}, {3, 100, 100, 4, 1}});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "qq tangent points not yet supported");
    expectPoints(b.p, {{0, 0, 12}, {100, 0, 13}, {100, 100, 14}});
    run(b.p, {{2, 0, 100, 4, 1}, {2, 1, 1, 4, 1}});
    // Closed within the tolerance: (1, 1) moved onto the start.
    EXPECT_EQ(b.p->zqtot, 5);
    EXPECT_EQ(b.p->x[4], 0);
    EXPECT_EQ(b.p->y[4], 0);
}

// BE digitizing with Ctrl and the left button (code 4): an anchor whose label
// is toggled when a corner (13) stands before it, and on closing the closing
// point's label toggled. A toggled point becomes smooth (15): its handle turns
// onto the line through it, keeping its length.
TEST(RwbDigitize, BeCtrlLeftTogglesLabels)
{
    Buf b;
    start(b.p, RWBS_KXY_BE);
    // A curve from (0, 0) by the handles (50, 0) and (80, 60) to (100, 100).
    run(b.p, {{1, 0, 0, 4, 1}, {3, 50, 0, 4, 3}, {3, 80, 60, 4, 3}, {2, 100, 100, 4, 3}});
    expectPoints(b.p, {{0, 0, 12}, {50, 0, 14}, {80, 60, 14}, {100, 100, 13}});
    // Ctrl+left at (100, 200): a line point; the corner before it turns smooth,
    // its handle onto the line x = 100 below it, 44.72 long as before.
    run(b.p, {{4, 100, 200, 4, 1}});
    ASSERT_EQ(b.p->zqtot, 5);
    EXPECT_EQ(b.p->k[3], 15);
    EXPECT_EQ(b.p->k[4], 13);
    EXPECT_FLOAT_EQ(b.p->x[2], 100);
    EXPECT_NEAR(b.p->y[2], 100 - std::hypot(20.f, 40.f), 1e-3);
    // Ctrl+left within the tolerance of the start closes the contour by a line:
    // the closing point turns smooth, the first handle onto that line, 50 long.
    run(b.p, {{4, 1, 1, 4, 1}});
    ASSERT_EQ(b.p->zqtot, 6);
    EXPECT_EQ(b.p->x[5], 0);
    EXPECT_EQ(b.p->y[5], 0);
    EXPECT_EQ(b.p->k[5], 15);
    const float ux = -100 / std::hypot(100.f, 200.f), uy = -200 / std::hypot(100.f, 200.f);
    EXPECT_NEAR(b.p->x[1], 50 * ux, 1e-3);
    EXPECT_NEAR(b.p->y[1], 50 * uy, 1e-3);
    EXPECT_EQ(rwb_number_of_contours(b.p), 1);
    // The same close far from the start: a line point, nothing toggled.
    Buf far;
    start(far.p, RWBS_KXY_BE);
    run(far.p, {{1, 0, 0, 4, 1}, {2, 100, 0, 4, 1}, {4, 100, 100, 4, 1}, {4, 30, 30, 4, 1}});
    expectPoints(far.p, {{0, 0, 12}, {100, 0, 13}, {100, 100, 13}, {30, 30, 13}});
    // A curve ended by Ctrl+left onto the start: the closing point turns
    // smooth, the segment's two handles in one line through it, each as long
    // as before (100 and 141.42).
    Buf loop;
    start(loop.p, RWBS_KXY_BE);
    run(loop.p, {{1, 0, 0, 4, 1}, {3, 100, 0, 4, 3}, {4, 100, 100, 4, 3}, {4, 1, 1, 4, 1}});
    ASSERT_EQ(loop.p->zqtot, 4);
    EXPECT_EQ(loop.p->k[3], 15);
    const float ax = loop.p->x[1], ay = loop.p->y[1], bx = loop.p->x[2], by = loop.p->y[2];
    EXPECT_NEAR(std::hypot(ax, ay), 100, 1e-2);
    EXPECT_NEAR(std::hypot(bx, by), std::hypot(100.f, 100.f), 1e-2);
    EXPECT_NEAR(ax * by - ay * bx, 0, 1e-1);  // collinear through (0, 0)
    EXPECT_LT(ax * bx + ay * by, 0);          // on either side of it
}

} // namespace test_rwbdigitize
} // namespace
