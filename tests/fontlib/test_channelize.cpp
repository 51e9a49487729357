// Channelizing: channels found in a contour's own points (the running mean
// 102.25), stretched curve runs, locks of unselected points and of QQ
// on-curve points between control points, channels across contours, italic
// stems along their angle with origin and advance kept, unknown kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "rwbdata.h"
#include "rwbtest.h"
#include "velmotools.h"
#include "zqchannel.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_channelize {

using rwbtest::Pt;

namespace {

using rwbtest::Buf;

void load(rwb_data *p, int32_t kind, const std::vector<Pt> &pts)
{
    rwbtest::load(p, kind, 1000, pts);
}

int32_t channelize(rwb_data *p, float tol, double angle = 0, int32_t *sel = nullptr)
{
    return velmo_channelize(rwb_kxytype(p), rwb_head(p), rwb_khead(p), rwb_zqtot(p), rwb_k(p),
                            rwb_x(p), rwb_y(p), rwb_zqmax(p), tol, angle, sel);
}

}  // namespace

// Corners at x 100, 100, 103, 103 in walking order: the channel is the
// running mean 102.25 and all four take it; labels come back unchanged.
TEST(Channelize, RunningMeanOfAContour)
{
    Buf b;
    std::vector<Pt> c = {{100, 0, 12},   {100, 300, 13}, {103, 700, 13}, {103, 1000, 13},
                         {500, 1000, 13}, {500, 2, 13},  {100, 0, 13}};
    load(b.p, RWBS_KXY_ZQ, c);
    ASSERT_EQ(channelize(b.p, 5), 0);
    const float *x = rwb_x(b.p), *y = rwb_y(b.p);
    for (int i : {0, 1, 2, 3, 6}) EXPECT_FLOAT_EQ(x[i], 102.25f) << i;
    EXPECT_FLOAT_EQ(x[4], 500.f);
    EXPECT_FLOAT_EQ(y[5], 1.f);  // the y channel of 0 and 2
    EXPECT_FLOAT_EQ(y[0], 1.f);
    for (size_t i = 0; i < c.size(); ++i) EXPECT_EQ(rwb_k(b.p)[i], c[i].k) << i;
}

// A curve run between two anchors follows them: the corner at x 3 snaps to
// the channel 1.5 and the curve points stretch proportionally.
TEST(Channelize, CurveRunsStretch)
{
    Buf b;
    load(b.p, RWBS_KXY_ZQ,
         {{0, 0, 12}, {1000, 0, 13}, {1000, 1000, 13}, {700, 1100, 14}, {300, 1100, 14},
          {3, 1000, 13}, {0, 0, 13}});
    ASSERT_EQ(channelize(b.p, 5), 0);
    const float *x = rwb_x(b.p);
    EXPECT_FLOAT_EQ(x[0], 1.5f);
    EXPECT_FLOAT_EQ(x[5], 1.5f);
    const float f = (1000.f - 1.5f) / (1000.f - 3.f);
    EXPECT_NEAR(x[3], 1000.f + (700.f - 1000.f) * f, 1e-3f);
    EXPECT_NEAR(x[4], 1000.f + (300.f - 1000.f) * f, 1e-3f);
}

// With a selection the unselected contour keeps every point, though it lies
// within the tolerance of the selected contour's channels; a channel found in
// one contour snaps the points of another.
TEST(Channelize, LocksAndChannelsAcrossContours)
{
    std::vector<Pt> a = {{0, 0, 12}, {400, 0, 13}, {402, 800, 13}, {1, 803, 13}, {0, 0, 13}};
    std::vector<Pt> c = {{1000, 3, 12}, {1300, 2, 13}, {1300, 600, 13}, {1000, 600, 13}, {1000, 3, 13}};
    {
        Buf b;
        load(b.p, RWBS_KXY_ZQ, a + c);
        std::vector<int32_t> sel(10, 0);
        for (int i = 0; i < 5; ++i) sel[i] = 1;
        ASSERT_EQ(channelize(b.p, 5, 0, sel.data()), 0);
        for (int i = 5; i < 10; ++i) {
            EXPECT_EQ(rwb_x(b.p)[i], (a + c)[i].x) << i;
            EXPECT_EQ(rwb_y(b.p)[i], (a + c)[i].y) << i;
            EXPECT_EQ(rwb_k(b.p)[i], (a + c)[i].k) << i;
        }
        EXPECT_FLOAT_EQ(rwb_x(b.p)[1], 401.f);
        EXPECT_FLOAT_EQ(rwb_y(b.p)[3], 801.5f);
        EXPECT_FLOAT_EQ(rwb_y(b.p)[2], 801.5f);
    }
    {
        // Nothing selected: the bottoms of both contours end on one value
        // (the channels 0 and 2.5 are applied in turn to all points).
        Buf b;
        load(b.p, RWBS_KXY_ZQ, a + c);
        ASSERT_EQ(channelize(b.p, 5), 0);
        for (int i : {0, 1, 4, 5, 6, 9}) EXPECT_FLOAT_EQ(rwb_y(b.p)[i], 2.5f) << i;
    }
}

// QQ: the on-curve point between two control points stays where it was.
TEST(Channelize, QuadraticOnCurveBetweenControlsStays)
{
    Buf b;
    load(b.p, RWBS_KXY_QQ,
         {{0, 0, 12}, {500, 0, 13}, {700, 200, 14}, {502, 400, 13}, {300, 600, 14}, {2, 400, 13},
          {0, 0, 13}});
    ASSERT_EQ(channelize(b.p, 5), 0);
    EXPECT_FLOAT_EQ(rwb_x(b.p)[3], 502.f);
    EXPECT_FLOAT_EQ(rwb_x(b.p)[1], 500.f);
    EXPECT_FLOAT_EQ(rwb_x(b.p)[5], 1.f);
    EXPECT_FLOAT_EQ(rwb_x(b.p)[0], 1.f);
}

// An italic stem: its edges are parallel to the italic angle; slanted
// upright the left edge lies at 100 and 102 and channelizes to 101; slanted
// back, origin (0) and advance (600) are kept.
TEST(Channelize, ItalicStemsAlongTheirAngle)
{
    const double angle = -0.2;
    const float t = (float)std::nearbyint(-std::tan(angle) * 1000);  // 203
    Buf b;
    load(b.p, RWBS_KXY_ZQ,
         {{100, 0, 12}, {300, 0, 13}, {300 + t, 1000, 13}, {102 + t, 1000, 13}, {100, 0, 13}});
    float *h = rwb_head(b.p);
    h[2] = 3;
    h[9] = 100;
    h[10] = 403;
    h[11] = 600 - (300 + t);
    h[12] = 100;
    h[13] = 300 + t;
    ASSERT_EQ(channelize(b.p, 5, angle), 0);
    EXPECT_FLOAT_EQ(rwb_x(b.p)[0], 101.f);
    EXPECT_FLOAT_EQ(rwb_x(b.p)[3], 101.f + t);
    EXPECT_FLOAT_EQ(rwb_x(b.p)[2], 300.f + t);
    EXPECT_FLOAT_EQ(h[12] - h[9], 0.f);
    EXPECT_FLOAT_EQ(h[11] + h[13], 600.f);
    EXPECT_FLOAT_EQ(h[12], 101.f);
}

TEST(Channelize, UnknownKindChangesNothing)
{
    Buf b;
    load(b.p, RWBS_KXY_ZQ, rwbtest::square(0, 0, 100));
    EXPECT_EQ(velmo_channelize(3, rwb_head(b.p), rwb_khead(b.p), rwb_zqtot(b.p), rwb_k(b.p),
                               rwb_x(b.p), rwb_y(b.p), rwb_zqmax(b.p), 5, 0, nullptr),
              2);
    EXPECT_EQ(rwb_zqtot(b.p), 5);
}

TEST(Channelize, TurnSense)
{
    real a[6] = {0, 0, 1, 0, 1, 1};
    EXPECT_EQ(isinn_(&a[0], &a[1], &a[2], &a[3], &a[4], &a[5]), 1);
    real c[6] = {0, 0, 1, 0, 1, -1};
    EXPECT_EQ(isinn_(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5]), -1);
    real d[6] = {0, 0, 1, 0, 2, 0};
    EXPECT_EQ(isinn_(&d[0], &d[1], &d[2], &d[3], &d[4], &d[5]), 0);
}

// A curve run with an x extreme (vertical tangent) between two corners that
// snap to 1001.5: the extreme keeps its x, the curve points on both sides
// stretch between it and the corners.
TEST(Channelize, CurveExtremesAnchorTheirRuns)
{
    Buf b;
    load(b.p, RWBS_KXY_ZQ,
         {{0, 0, 12}, {1000, 0, 13}, {1050, 100, 14}, {1100, 250, 14}, {1050, 400, 14},
          {1003, 500, 13}, {0, 500, 13}, {0, 0, 13}});
    ASSERT_EQ(channelize(b.p, 5), 0);
    const float *x = rwb_x(b.p);
    EXPECT_FLOAT_EQ(x[1], 1001.5f);
    EXPECT_FLOAT_EQ(x[5], 1001.5f);
    EXPECT_FLOAT_EQ(x[3], 1100.f);
    EXPECT_NEAR(x[2], 1001.5f + 50.f * (1001.5f - 1100.f) / (1000.f - 1100.f), 1e-3f);
    EXPECT_NEAR(x[4], 1100.f + (1050.f - 1100.f) * (1100.f - 1001.5f) / (1100.f - 1003.f), 1e-3f);
    for (int i = 0; i < 8; ++i) EXPECT_LT(rwb_k(b.p)[i], 100) << i;
}

} // namespace test_channelize
} // namespace
