// Shifting selected points: contour walking, the tangential and section
// shifts of BE outlines, the plain shift they fall back on for other kinds,
// and the refusals without a selection or beyond what fonts hold.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "rwbdata.h"
#include "rwbcheck.h"
#include "rwbtest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_rwbshift {

using rwbtest::Buf;
using rwbtest::load;
using rwbtest::Pt;

namespace {

// A closed BE contour: corner 0, controls 1 and 2, tangent point 3 (its
// handles 2 and 4 on x = 300), controls 4 and 5, corner 6, a line back to the
// closing copy 7.
const std::vector<Pt> kBe = {{0, 0, 12},     {100, 0, 14},   {300, 0, 14}, {300, 100, 15},
                             {300, 200, 14}, {200, 300, 14}, {0, 300, 13}, {0, 0, 13}};

// The outline with point i moved by (dx, dy) (and nothing else).
std::vector<Pt> moved(std::vector<Pt> v, std::initializer_list<int32_t> is, float dx, float dy)
{
    for (int32_t i : is) {
        v[i].x += dx;
        v[i].y += dy;
    }
    return v;
}

void expectClose(const rwb_data *b, const std::vector<Pt> &want)
{
    rwbtest::expectPoints(b, want, 1e-3f);
}

} // namespace

TEST(RwbShift, ContourWalking)
{
    struct Case {
        int closed;
        int32_t index, incr, want;
    } cases[] = {{1, 11, -1, 14}, {1, 11, -2, 13}, {1, 14, 1, 11}, {1, 10, 1, 11}, {1, 12, 7, 11},
                 {0, 10, -1, -1}, {0, 14, 1, -1},  {0, 12, 2, 14}};
    for (const Case &c : cases)
        EXPECT_EQ(advance_point_index(10, 14, c.closed, c.index, c.incr), c.want)
            << c.closed << " " << c.index << " " << c.incr;
    EXPECT_EQ(advance_point_index(10, 10, 1, 10, 3), 10);
    int32_t im2, im1, ip1, ip2;
    get_next_and_previous_points(10, 14, 1, 11, &im2, &im1, &ip1, &ip2);
    EXPECT_EQ(im2, 13);
    EXPECT_EQ(im1, 14);
    EXPECT_EQ(ip1, 12);
    EXPECT_EQ(ip2, 13);
    const int16_t k[5] = {12, 14, 14, 15, 13};
    EXPECT_EQ(get_point_label(0, 4, 1, k, 0), 13);
    EXPECT_EQ(get_point_label(0, 4, 0, k, 0), 13);
    EXPECT_EQ(get_point_label(0, 3, 1, k, 0), 15);
    EXPECT_EQ(get_point_label(0, 4, 1, k, 2), 14);
    EXPECT_EQ(get_point_label(0, 4, 1, k, 5), 0);
    EXPECT_EQ(get_point_label(0, 4, 1, k, -1), 0);
    EXPECT_FLOAT_EQ(get_distance(0, 0, 3, 4), 5.f);
}

TEST(RwbShift, TangentialShiftOfBePoints)
{
    struct Case {
        const char *what;
        int32_t point;
        float dx, dy;
        std::vector<Pt> want;
    } cases[] = {
        {"corner between a control and a line stays", 6, 40, 40, kBe},
        {"tangent point along its handles", 3, 10, 20, moved(kBe, {3}, 0, 20)},
        {"tangent point dragged across its handles", 3, 10, 0, kBe},
        {"control after a tangent point along the far handle", 4, 10, 10, moved(kBe, {4}, 0, 10)},
        {"first control along its corner", 1, 30, 20, moved(kBe, {1}, 30, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Buf b;
        load(b.p, RWBS_KXY_BE, 1000, kBe);
        rwbtest::selectPoints(b.p, c.point, c.point);
        EXPECT_EQ(rwb_shift_tangential_selected_points(b.p, c.dx, c.dy), 0);
        expectClose(b.p, c.want);
    }
    // A closed contour that starts at a tangent point: its first point (the
    // copy of the last) moves with the last.
    Buf b;
    load(b.p, RWBS_KXY_BE, 1000, kBe);
    ASSERT_EQ(rwb_set_startpoint(b.p, 3), 3);
    ASSERT_EQ(b.p->k[7], 15);
    const std::vector<Pt> start = {{300, 100, 12}, {300, 200, 14}, {200, 300, 14}, {0, 300, 13},
                                   {0, 0, 13},     {100, 0, 14},   {300, 0, 14},   {300, 100, 15}};
    rwbtest::selectPoints(b.p, 7, 7);
    EXPECT_EQ(rwb_shift_tangential_selected_points(b.p, 5, 30), 0);
    expectClose(b.p, moved(start, {0, 7}, 0, 30));
}

TEST(RwbShift, SectionShiftKeepsHandleDirections)
{
    Buf b;
    load(b.p, RWBS_KXY_BE, 1000, kBe);
    rwbtest::selectPoints(b.p, 1, 1);
    int32_t rec[6];
    ASSERT_EQ(get_section_points(b.p->k, b.p->sel, 0, 7, 1, 1, rec), 1);
    const int32_t want[6] = {-1, 7, 1, 2, 3, 4};
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(rec[i], want[i]) << i;
    EXPECT_EQ(get_section_points(b.p->k, b.p->sel, 0, 7, 1, 3, rec), 0);
    EXPECT_EQ(rec[1], -1);
    // The control slides along the line from its corner (100 -> 150); the
    // opposite handle (at the tangent point, pointing down) grows by 50.
    EXPECT_EQ(rwb_shift_section_selected_points(b.p, 50, 30), 0);
    auto w = kBe;
    w[1].x = 150;
    w[2].y = -50;
    expectClose(b.p, w);
    // The second control of a segment whose first control is unselected.
    Buf c;
    load(c.p, RWBS_KXY_BE, 1000, kBe);
    rwbtest::selectPoints(c.p, 5, 5);
    ASSERT_EQ(get_section_points(c.p->k, c.p->sel, 0, 7, 1, 5, rec), 1);
    const int32_t want2[6] = {-1, 6, 5, 4, 3, 2};
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(rec[i], want2[i]) << i;
}

TEST(RwbShift, OtherKindsShiftPlainlyAndASelectionIsNeeded)
{
    const std::vector<Pt> zq = {{0, 0, 12}, {100, 0, 14}, {100, 100, 15}, {0, 100, 13}, {0, 0, 14}};
    for (int32_t kind : {RWBS_KXY_ZQ, RWBS_KXY_QQ}) {
        for (auto shift : {rwb_shift_tangential_selected_points, rwb_shift_section_selected_points}) {
            Buf a, b;
            load(a.p, kind, 1000, zq);
            load(b.p, kind, 1000, zq);
            rwbtest::selectPoints(a.p, 1, 2);
            rwbtest::selectPoints(b.p, 1, 2);
            ASSERT_EQ(shift(a.p, 7, -3), rwb_shift_selected_points(b.p, 7, -3));
            ASSERT_EQ(a.p->zqtot, b.p->zqtot);
            for (int32_t i = 0; i < a.p->zqtot; ++i) {
                EXPECT_EQ(a.p->x[i], b.p->x[i]) << i;
                EXPECT_EQ(a.p->y[i], b.p->y[i]) << i;
            }
            EXPECT_NE(a.p->x[1], 100.f);
        }
    }
    for (auto shift : {rwb_shift_selected_points, rwb_shift_smooth_selected_points,
                       rwb_shift_tangential_selected_points, rwb_shift_section_selected_points}) {
        Buf b;
        load(b.p, RWBS_KXY_BE, 1000, kBe);
        EXPECT_EQ(shift(b.p, 10, 10), RWBS_INVAL_ARG);
        expectClose(b.p, kBe);
    }
    // The plain shift moves a selected point; the smooth shift of one point
    // moves it too.
    Buf b;
    load(b.p, RWBS_KXY_ZQ, 1000, zq);
    rwbtest::selectPoints(b.p, 3, 3);
    ASSERT_EQ(rwb_shift_selected_points(b.p, 5, 5), 0);
    EXPECT_FLOAT_EQ(b.p->x[3], 5);
    EXPECT_FLOAT_EQ(b.p->y[3], 105);
    ASSERT_EQ(rwb_shift_smooth_selected_points(b.p, -5, -5), 0);
    EXPECT_FLOAT_EQ(b.p->x[3], 0);
    EXPECT_FLOAT_EQ(b.p->y[3], 100);
}

// Every shift refuses an offset that is not finite, or a result with a
// point that is not finite or moved beyond the 16-bit coordinate range, and
// the outline keeps its points; one that ends at the range's edge, or leaves
// an unmoved point beyond it as it was, is done.
TEST(RwbShift, ShiftsBeyondWhatFontsHoldAreRefused)
{
    typedef int32_t (*Shift)(rwb_data *, float, float);
    const Shift shifts[] = {rwb_shift_selected_points, rwb_shift_smooth_selected_points,
                            rwb_shift_tangential_selected_points, rwb_shift_section_selected_points};
    struct Case {
        const char *what;
        float dx, dy;
        bool ok;
    };
    const Case cases[] = {
        {"within", 100, -100, true},
        {"by 40000", 40000, 40000, false},
        {"by -40000", -40000, -40000, false},
        {"an offset not finite", NAN, 0, false},
        {"an infinite offset", 0, INFINITY, false},
        {"by 3e38", 3e38f, 3e38f, false},
    };
    for (size_t i = 0; i < sizeof shifts / sizeof shifts[0]; i++)
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(i);
            const Shift shift = shifts[i];
            Buf b;
            load(b.p, RWBS_KXY_BE, 1000, kBe);
            rwbtest::selectPoints(b.p, 1, 3);
            const int32_t st = shift(b.p, c.dx, c.dy);
            if (c.ok) {
                EXPECT_EQ(st, 0);
                continue;
            }
            EXPECT_EQ(st, RWBS_INVAL_ARG);
            EXPECT_EQ(b.p->ista, RWBS_INVAL_ARG);
            ASSERT_EQ(b.p->zqtot, (int32_t)kBe.size());
            expectClose(b.p, kBe);
            for (size_t i = 0; i < kBe.size(); ++i)
                EXPECT_EQ(b.p->k[i], kBe[i].k) << i;
        }
    // To the edge of the range; a point already beyond it that stays.
    Buf b;
    load(b.p, RWBS_KXY_QQ, 1000, {{0, 0, 12}, {100, 0, 13}, {40000, 100, 13}, {0, 0, 13}});
    rwbtest::selectPoints(b.p, 1, 1);
    EXPECT_EQ(rwb_shift_selected_points(b.p, 32667, -32768), 0);
    EXPECT_EQ(b.p->x[2], 40000.f);
    EXPECT_EQ(b.p->x[1], 32767.f);
    EXPECT_EQ(b.p->y[1], -32768.f);
    EXPECT_EQ(rwb_shift_selected_points(b.p, 1, 0), RWBS_INVAL_ARG);
    EXPECT_EQ(b.p->x[1], 32767.f);
}

} // namespace test_rwbshift
} // namespace
