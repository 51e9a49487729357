// Contour and point editing of an outline buffer: resizing with the selection
// in step, contour removal and appending, the paste of selected points,
// rotation senses, nesting order and start points (also on FreeSerif glyphs
// with holes, whose FreeType rendering must not change).
#include <gtest/gtest.h>

#include <vector>

#include "outlinefonts.h"
#include "rwbdata.h"
#include "rwbraster.h"
#include "rwbcheck.h"
#include "rwbtest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_rwbedit {

using rwbtest::Buf;
using rwbtest::load;
using rwbtest::Pt;
using rwbtest::square;
using rwbtest::expectPoints;
using rwbtest::selectContours;
using rwbtest::selectPoints;

namespace {

// An open contour of n line points along y = 0, x = 0, 10, 20 ...
std::vector<Pt> openLine(int32_t n, float y = 0)
{
    std::vector<Pt> v;
    for (int32_t i = 0; i < n; ++i)
        v.push_back({10.f * i, y, int16_t(i == 0 ? 12 : 13)});
    return v;
}

} // namespace

TEST(RwbEdit, ResizeRemovesAtMostWhatIsThereAndInsertsZeros)
{
    struct Case {
        int32_t index, count, want;
    } cases[] = {{8, -5, -2}, {0, -3, -3}, {10, -1, 0}, {12, -4, 0}, {-2, -1, -1}};
    for (const Case &c : cases) {
        Buf b;
        load(b.p, RWBS_KXY_ZQ, 1000, openLine(10));
        int32_t n = c.count;
        EXPECT_EQ(rwb_resize(b.p, reinterpret_cast<void **>(&b.p->x), 10, sizeof(float), c.index, &n), 0);
        EXPECT_EQ(n, c.want) << c.index << " " << c.count;
        EXPECT_EQ(rwb_resize_kxy(b.p, c.index, c.count), 0);
        EXPECT_EQ(b.p->zqtot, 10 + c.want);
    }
    Buf b;
    load(b.p, RWBS_KXY_ZQ, 1000, openLine(4));
    selectPoints(b.p, 3, 3);
    ASSERT_EQ(rwb_resize_sel(b.p, 1, 2), 0);
    ASSERT_EQ(rwb_resize_kxy(b.p, 1, 2), 0);
    ASSERT_EQ(b.p->zqtot, 6);
    EXPECT_EQ(b.p->x[1], 0.f);
    EXPECT_EQ(b.p->k[2], 0);
    EXPECT_EQ(b.p->x[3], 10.f);
    EXPECT_EQ(b.p->x[5], 30.f);
    EXPECT_EQ(b.p->sel[5], 1);
    EXPECT_EQ(b.p->sel[3], 0);
}

TEST(RwbEdit, ContourRemovalKeepsTheSelectionInStep)
{
    const auto three = square(0, 0, 100) + square(200, 0, 50) + square(400, 0, 30);
    {
        Buf b;
        load(b.p, RWBS_KXY_ZQ, 1000, three);
        selectContours(b.p, {2});
        ASSERT_EQ(rwb_remove_contour(b.p, 1), 0);
        EXPECT_EQ(rwb_number_of_contours(b.p), 2);
        EXPECT_EQ(b.p->sel[0], 0);
        EXPECT_EQ(b.p->sel[1], 1);
        EXPECT_FLOAT_EQ(rwb_xmax(b.p), 430.f);
    }
    {
        Buf b;
        load(b.p, RWBS_KXY_ZQ, 1000, three);
        selectPoints(b.p, 10, 14);
        ASSERT_EQ(rwb_remove_contour(b.p, 1), 0);
        for (int32_t i = 0; i < 10; ++i)
            EXPECT_EQ(b.p->sel[i], i >= 5 ? 1 : 0) << i;
        EXPECT_EQ(rwb_remove_contour(b.p, 5), RWBS_INVAL_ARG);
    }
    {
        // Contours 0 and 2 selected: the one that was 1 stays, in its place
        // relative to the glyph origin.
        Buf b;
        load(b.p, RWBS_KXY_ZQ, 1000, three);
        rwb_copy_lsb(b.p, 20);
        selectContours(b.p, {0, 2});
        ASSERT_EQ(rwb_remove_selected_contours(b.p), 0);
        expectPoints(b.p, square(200, 0, 50));
        EXPECT_DOUBLE_EQ(rwb_lsb(b.p), 220.);
    }
}

TEST(RwbEdit, AppendingContoursConvertsACopyOfTheSource)
{
    // A QQ outline at 2048 units into a ZQ outline at 15000.
    Buf from, to;
    load(from.p, RWBS_KXY_QQ, 2048,
         square(0, 0, 1024) + std::vector<Pt>{{1200, 0, 12}, {1600, 0, 13}, {1400, 400, 14}, {1200, 0, 13}});
    rwb_copy_lsb(from.p, 0);
    selectContours(from.p, {1});
    rwb_data *before = rwb_dup(from.p);
    load(to.p, RWBS_KXY_ZQ, 15000, square(1000, 0, 3000));
    rwb_copy_lsb(to.p, 1000);
    ASSERT_EQ(rwb_append_selected_contours(to.p, from.p), 0);
    EXPECT_EQ(rwb_compare(before, from.p, 1), 0);
    rwb_free(&before);
    ASSERT_EQ(rwb_number_of_contours(to.p), 2);
    EXPECT_EQ(rwb_seltype(to.p), RWBS_SEL_CNT);
    EXPECT_EQ(to.p->sel[0], 0);
    EXPECT_EQ(to.p->sel[1], 1);
    // Scaled by 15000 / 2048, placed on the target's origin (x 0).
    float xmin, xmax, ymin, ymax;
    rwb_contour_bbox(to.p, 1, &xmin, &xmax, &ymin, &ymax);
    EXPECT_NEAR(xmin, 1200 * 15000 / 2048.f, 1.f);
    EXPECT_NEAR(xmax, 1600 * 15000 / 2048.f, 1.f);
    EXPECT_NEAR(ymin, 0, 1.f);
    EXPECT_DOUBLE_EQ(rwb_lsb(to.p), 1000.);
    // Without a contour selection nothing happens.
    rwb_set_seltype(from.p, RWBS_SEL_PNT);
    const int32_t n = to.p->zqtot;
    EXPECT_EQ(rwb_append_selected_contours(to.p, from.p), 0);
    EXPECT_EQ(to.p->zqtot, n);
}

TEST(RwbEdit, PastingSelectedPoints)
{
    {
        // Points 3 to 5 of an open contour: the piece's first point lands on
        // the target's last selected point and merges with it.
        Buf from, to;
        load(from.p, RWBS_KXY_ZQ, 1000, openLine(8, 50));
        selectPoints(from.p, 3, 5);
        load(to.p, RWBS_KXY_ZQ, 1000, openLine(3, 500));
        selectPoints(to.p, 1, 1);
        ASSERT_EQ(rwb_append_selected_points(to.p, from.p), 0);
        expectPoints(to.p, {{0, 500, 12}, {10, 500, 13}, {20, 500, 13}, {30, 500, 13}, {20, 500, 13}});
        EXPECT_EQ(rwb_number_of_contours(to.p), 1);
    }
    {
        // A wholly selected closed contour is copied whole, closing point
        // included, as a new selected contour.
        Buf from, to;
        load(from.p, RWBS_KXY_ZQ, 1000, square(100, 100, 50));
        rwb_copy_lsb(from.p, 100);
        selectPoints(from.p, 0, 4);
        load(to.p, RWBS_KXY_ZQ, 1000, square(0, 0, 10));
        ASSERT_EQ(rwb_append_selected_points(to.p, from.p), 0);
        expectPoints(to.p, square(0, 0, 10) + square(100, 100, 50));
        EXPECT_EQ(rwb_seltype(to.p), RWBS_SEL_CNT);
        EXPECT_EQ(to.p->sel[1], 1);
    }
    {
        // A closed contour's selection that wraps over its start makes one
        // piece: the tail, then the head.
        Buf from, to;
        load(from.p, RWBS_KXY_ZQ, 1000, square(100, 100, 50));
        rwb_copy_lsb(from.p, 100);
        selectPoints(from.p, 0, 1);
        from.p->sel[3] = from.p->sel[4] = 1;
        load(to.p, RWBS_KXY_ZQ, 1000, {});
        ASSERT_EQ(rwb_append_selected_points(to.p, from.p), 0);
        expectPoints(to.p, {{100, 150, 12}, {100, 100, 13}, {150, 100, 13}});
    }
    {
        // A selected tail (closing point included) whose start is not
        // selected is a piece of its own.
        Buf from, to;
        load(from.p, RWBS_KXY_ZQ, 1000, square(100, 100, 50));
        rwb_copy_lsb(from.p, 100);
        selectPoints(from.p, 3, 4);
        load(to.p, RWBS_KXY_ZQ, 1000, {});
        ASSERT_EQ(rwb_append_selected_points(to.p, from.p), 0);
        expectPoints(to.p, {{100, 150, 12}, {100, 100, 13}});
    }
    {
        // A selected BE control point takes its whole segment.
        Buf b;
        load(b.p, RWBS_KXY_BE, 1000,
             {{0, 0, 12}, {10, 0, 13}, {20, 10, 14}, {30, 10, 14}, {40, 0, 13}, {50, 0, 13}});
        selectPoints(b.p, 3, 3);
        rwb_validate_segment_selection(b.p);
        const int32_t want[6] = {0, 1, 1, 1, 1, 0};
        for (int32_t i = 0; i < 6; ++i)
            EXPECT_EQ(b.p->sel[i], want[i]) << i;
    }
}

TEST(RwbEdit, InsertIndexAndSegmentLookups)
{
    Buf b;
    load(b.p, RWBS_KXY_ZQ, 1000, square(0, 0, 10) + openLine(3, 50));
    int32_t a, e;
    EXPECT_EQ(rwb_find_insert_segment(b.p, &a, &e), 1);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(e, 7);
    EXPECT_EQ(rwb_find_insert_index(b.p), -1);
    selectPoints(b.p, 4, 4);
    EXPECT_EQ(rwb_find_insert_index(b.p), 0);
    b.p->sel[6] = 1;
    EXPECT_EQ(rwb_find_insert_index(b.p), 6);
    Buf c;
    load(c.p, RWBS_KXY_ZQ, 1000, square(0, 0, 10));
    EXPECT_EQ(rwb_find_insert_segment(c.p, &a, &e), -1);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(e, -1);
}

TEST(RwbEdit, StartPoints)
{
    // BE contour: 0 start, 1 corner, 2 and 3 controls, 4 tangent, 5 and 6
    // controls, 7 the closing copy of the start.
    const std::vector<Pt> be = {{0, 0, 12},   {100, 0, 13},  {150, 0, 14}, {200, 50, 14},
                                {200, 100, 15}, {200, 150, 14}, {50, 100, 14}, {0, 0, 13}};
    struct Case {
        int32_t kind, ipnt, want;
        std::vector<Pt> pts;
    } cases[] = {
        {RWBS_KXY_BE, 2, 1, be},   // nearer backward corner
        {RWBS_KXY_BE, 3, 4, be},   // nearer forward tangent point
        {RWBS_KXY_BE, 5, 4, be},   // nearer backward tangent point
        {RWBS_KXY_BE, 2, 1, {{0, 0, 12}, {100, 0, 13}, {150, 50, 14}, {200, 0, 13}, {0, 0, 13}}},  // a tie
        {RWBS_KXY_BE, 6, 0, be},   // forward is the closing point: the start
        {RWBS_KXY_BE, 0, 0, be},   // the start itself
        {RWBS_KXY_BE, 7, 7, be},   // the closing point itself
        {RWBS_KXY_ZQ, 2, 2, be},   // any ZQ point may start
        {RWBS_KXY_ZQ, 2, -1, openLine(5)},  // an open contour
        {RWBS_KXY_ZQ, 9, -1, be},  // no such point
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.ipnt);
        Buf b;
        load(b.p, c.kind, 1000, c.pts);
        EXPECT_EQ(rwb_set_startpoint(b.p, c.ipnt), c.want);
        const int32_t n = (int32_t)c.pts.size() - 1;
        if (c.want <= 0 || c.want == n) {
            expectPoints(b.p, c.pts);
            continue;
        }
        // Rotated: the chosen point first (12), the old start keeps the
        // closing point's label, the closing point copies the new start.
        std::vector<Pt> want;
        for (int32_t i = 0; i < n; ++i)
            want.push_back(c.pts[(c.want + i) % n]);
        want[(n - c.want) % n].k = c.pts[n].k;
        want.push_back(want[0]);
        want[0].k = 12;
        expectPoints(b.p, want);
    }
    Buf b;
    load(b.p, RWBS_KXY_BE, 1000, be);
    EXPECT_EQ(rwb_startpoint_ok(b.p, 2), 0);
    EXPECT_EQ(rwb_startpoint_ok(b.p, 4), 1);
    EXPECT_EQ(rwb_startpoint_ok(b.p, 1), 1);
}

TEST(RwbEdit, SortContoursByNesting)
{
    // A hole (level 1) before its outer contour (level 0), then another
    // outer contour.
    const auto hole = std::vector<Pt>{{20, 20, 12}, {20, 80, 13}, {80, 80, 13}, {80, 20, 13}, {20, 20, 13}};
    const auto pts = hole + square(0, 0, 100) + square(300, 0, 50);
    Buf b;
    load(b.p, RWBS_KXY_ZQ, 1000, pts);
    rwb_copy_lsb(b.p, 15);
    EXPECT_EQ(rwb_sort_contours(b.p, 1), RWBS_IMPLEMENTATION_ERR);
    expectPoints(b.p, pts);
    ASSERT_EQ(rwb_sort_contours(b.p, 0), 0);
    expectPoints(b.p, square(0, 0, 100) + square(300, 0, 50) + hole);
    EXPECT_DOUBLE_EQ(rwb_lsb(b.p), 15.);
    // The deepest level is selected.
    EXPECT_EQ(rwb_seltype(b.p), RWBS_SEL_CNT);
    EXPECT_EQ(b.p->sel[2], 1);
    EXPECT_EQ(b.p->sel[0], 0);
}

TEST(RwbEdit, SenseOfRotationAndRemovedPoints)
{
    Buf b;
    load(b.p, RWBS_KXY_ZQ, 1000, square(0, 0, 100) + square(300, 0, 50));
    selectContours(b.p, {1});
    ASSERT_EQ(rwb_sense_of_rotation(b.p, 0), 0);
    int16_t d0, d1;
    rwb_contour_header(b.p, 0, 0, &d0, nullptr, nullptr, nullptr, nullptr);
    rwb_contour_header(b.p, 1, 0, &d1, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(d0, 1);
    EXPECT_EQ(d1, -1);
    EXPECT_EQ(rwb_sense_of_rotation(b.p, 9), 1);
    // Without a selection every contour is set.
    rwb_sel(b.p, 4);
    ASSERT_EQ(rwb_sense_of_rotation(b.p, 1), 0);
    rwb_contour_header(b.p, 0, 0, &d0, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(d0, -1);

    Buf c;
    load(c.p, RWBS_KXY_ZQ, 1000, square(0, 0, 100) + square(300, 0, 50));
    rwb_copy_lsb(c.p, 30);
    selectPoints(c.p, 0, 4);
    ASSERT_EQ(rwb_remove_selected_points(c.p), 0);
    expectPoints(c.p, square(300, 0, 50));
    EXPECT_DOUBLE_EQ(rwb_lsb(c.p), 330.);
    EXPECT_EQ(c.p->sel[0], 0);
}

TEST(RwbEdit, FreeSerifGlyphsWithHolesRenderAsBefore)
{
    const auto glyphs = velmotest::freeSerifGlyphs();
    ASSERT_FALSE(glyphs.empty());
    int32_t checked = 0;
    for (const auto &g : glyphs) {
        int32_t starts = 0;
        for (int16_t k : g.k)
            starts += k == 12;
        if (starts < 2)
            continue;
        Buf b;
        rwb_set_kxytype(b.p, RWBS_KXY_BE);
        rwb_copy_kh(b.p, 1000);
        ASSERT_EQ(rwb_copy_kxy(b.p, (int32_t)g.k.size(), g.k.data(), g.x.data(), g.y.data()), 0);
        const auto before = velmotest::renderBuffer(b.p, true, -200, -400, 1400);
        SCOPED_TRACE(g.gid);
        ASSERT_EQ(rwb_sort_contours(b.p, 0), 0);
        EXPECT_EQ(ftraster::differ(before, velmotest::renderBuffer(b.p, true, -200, -400, 1400)), 0);
        for (int32_t i = 0; i < b.p->zqtot; ++i)
            if (b.p->k[i] == 13 || b.p->k[i] == 15)
                rwb_set_startpoint(b.p, i);
        EXPECT_EQ(ftraster::differ(before, velmotest::renderBuffer(b.p, true, -200, -400, 1400)), 0);
        rwb_sel(b.p, 4);
        ASSERT_EQ(rwb_sense_of_rotation(b.p, 5), 0);
        EXPECT_EQ(ftraster::differ(before, velmotest::renderBuffer(b.p, true, -200, -400, 1400)), 0);
        if (++checked == 150)
            break;
    }
    EXPECT_GT(checked, 100);
}

} // namespace test_rwbedit
} // namespace
