// Outline buffer transforms, scaling and grid snapping.
#include <gtest/gtest.h>

#include "rwbdata.h"
#include "rwbtest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_rwbtrans {

using namespace rwbtest;

namespace {

// Checks the in-place transforms of an outline buffer against hand-computed points and header
// floats. Each test fills a buffer through setPoints, adds metrics or a body height where needed,
// applies an operation and reads x, y and head directly. Buf owns the buffer and frees it at the
// end of the scope.
struct Buf {
    rwb_data *p = rwb_alloc();
    ~Buf() { rwb_free(&p); }
};

TEST(RwbTrans, RangeOutsideThePointsDoesNothing)
{
    Buf b;
    setPoints(b.p, square(0, 0, 10));
    // A marker in the slot of the largest x: a rebuilt header would put 10 here, so its survival
    // shows that neither points nor box were touched.
    b.p->head[13] = 777.f;
    // Ranges are zero-based and inclusive. The three calls end past the last point, run backwards
    // and start below 0.
    rwb_transform_range(b.p, 0, 5, 1, 2, 0, 0, 2, 1, 1);
    rwb_transform_range(b.p, 3, 2, 1, 2, 0, 0, 2, 1, 1);
    rwb_transform_range(b.p, -1, 2, 1, 2, 0, 0, 2, 1, 1);
    EXPECT_EQ(b.p->x[1], 10.f);
    EXPECT_EQ(b.p->head[13], 777.f);
    rwb_transform(nullptr, 1, 1, 0, 0, 1, 0, 0);
}

TEST(RwbTrans, MatrixUsesRowVectors)
{
    Buf b;
    setPoints(b.p, {{1, 2, 12}, {3, 5, 13}});
    // x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy
    rwb_transform(b.p, 0, 2, 3, 5, 7, 11, 13);
    // With these arguments (1, 2) goes to (23, 30) and (3, 5) to (42, 57).
    EXPECT_EQ(b.p->x[0], 2 * 1 + 5 * 2 + 11.f);
    EXPECT_EQ(b.p->y[0], 3 * 1 + 7 * 2 + 13.f);
    EXPECT_EQ(b.p->x[1], 2 * 3 + 5 * 5 + 11.f);
    EXPECT_EQ(b.p->y[1], 3 * 3 + 7 * 5 + 13.f);
    rwb_transform_range(b.p, 1, 1, 0, 1, 0, 0, 1, -100, 0);
    EXPECT_EQ(b.p->x[0], 23.f);
    EXPECT_EQ(b.p->x[1], 42.f - 100.f);
}

TEST(RwbTrans, ShiftRebuildsTheBoxButKeepsTheMetrics)
{
    Buf b;
    setPoints(b.p, square(0, 0, 100));
    rwb_copy_header(b.p, 1, 300., 50.);
    rwb_shift(b.p, 1, 10, 0);
    EXPECT_EQ(b.p->x[0], 10.f);
    // head[12] to head[15] hold smallest x, largest x, smallest y and largest y.
    EXPECT_EQ(b.p->head[12], 10.f);
    EXPECT_EQ(b.p->head[13], 110.f);
    EXPECT_EQ(rwb_twid(b.p), 300.);
    EXPECT_EQ(rwb_lsb(b.p), 50.);
    EXPECT_EQ(b.p->head[9], 50.f);
    rwb_shift_range(b.p, 1, 2, 1, 0, 5);
    EXPECT_EQ(b.p->y[1], 5.f);
    EXPECT_EQ(b.p->y[3], 100.f);
    EXPECT_EQ(b.p->head[15], 105.f);
}

TEST(RwbTrans, ScaleScalesTheHeaderInPlace)
{
    Buf b;
    setPoints(b.p, square(10, -20, 100));
    rwb_copy_header_hv(b.p, 1, 200., 10., 1000., 100.);
    rwb_copy_kh(b.p, 1000);
    rwb_update_charheader(b.p, 0, 0);
    b.p->head[12] = 3.f;  // the header is scaled, not recomputed
    rwb_scale(b.p, 1, 2.f, 0.5f);
    const float *h = b.p->head;
    // Points are scaled about the origin: (10 + 100) * 2 = 220 and (-20 + 100) * 0.5 = 40.
    EXPECT_EQ(b.p->x[1], 220.f);
    EXPECT_EQ(b.p->y[2], 40.f);
    EXPECT_EQ(h[9], 20.f);
    EXPECT_EQ(h[10], 200.f);
    EXPECT_EQ(h[11], 180.f);
    // The planted 3 doubles to 6, where a recomputed box would hold 20.
    EXPECT_EQ(h[12], 6.f);
    EXPECT_EQ(h[13], 220.f);
    EXPECT_EQ(h[14], -10.f);
    EXPECT_EQ(h[15], 40.f);
    EXPECT_EQ(h[8], 400.f);
    // The accessors still return the unscaled metrics although head[8] and head[9] have doubled.
    EXPECT_EQ(rwb_twid(b.p), 200.);
    EXPECT_EQ(rwb_lsb(b.p), 10.);
    EXPECT_EQ(rwb_thig(b.p), 1000.);
    EXPECT_EQ(rwb_tsb(b.p), 100.);
    EXPECT_EQ(rwb_kh(b.p, 0), 1000);
    // With the flag 0 only the points change, so h[13] stays at 220.
    rwb_scale(b.p, 0, 0.5f, 2.f);
    EXPECT_EQ(b.p->x[1], 110.f);
    EXPECT_EQ(h[13], 220.f);
}

TEST(RwbTrans, ScaleDownUpSnapsToTheGrid)
{
    Buf b;
    setPoints(b.p, {{7, 8, 12}, {-7.5f, 15, 13}, {30, -8, 13}});
    rwb_copy_kh(b.p, 15000);
    EXPECT_EQ(scale_down_up(b.p, 0), 0);
    EXPECT_EQ(b.p->x[0], 7.f);
    EXPECT_EQ(scale_down_up(b.p, 1000), 0);
    // The step is 15000 / 1000 = 15: 7 goes to 0, 8 to 15, and the half step -7.5 away from zero
    // to -15.
    EXPECT_FLOAT_EQ(b.p->x[0], 0.f);
    EXPECT_FLOAT_EQ(b.p->y[0], 15.f);
    EXPECT_FLOAT_EQ(b.p->x[1], -15.f);
    EXPECT_FLOAT_EQ(b.p->y[1], 15.f);
    EXPECT_FLOAT_EQ(b.p->x[2], 30.f);
    EXPECT_FLOAT_EQ(b.p->y[2], -15.f);
    EXPECT_EQ(b.p->k[1], 13);
    // Without a body height the working body of 15000 is taken.
    Buf c;
    setPoints(c.p, {{8, 0, 12}});
    scale_down_up(c.p, 1000);
    EXPECT_FLOAT_EQ(c.p->x[0], 15.f);
    EXPECT_EQ(scale_down_up(nullptr, 1000), 0);
}

TEST(RwbTrans, ScanlineOutlinesAreLeftAlone)
{
    Buf b;
    setPoints(b.p, square(0, 0, 10));
    rwb_set_kxytype(b.p, RWBS_KXY_SC);
    rwb_transform(b.p, 0, 2, 0, 0, 2, 5, 5);
    rwb_scale(b.p, 0, 2, 2);
    scale_down_up(b.p, 1000);
    // The matrix alone would have made this 25.
    EXPECT_EQ(b.p->x[1], 10.f);
}

}  // namespace

} // namespace test_rwbtrans
} // namespace
