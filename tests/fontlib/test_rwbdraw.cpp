// Outline buffer drawing: state checks, automatic closing, growth, BE clicks.
#include <gtest/gtest.h>

#include "rwbdata.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_rwbdraw {

namespace {

// Owns one buffer for the length of a test. The destructor also runs when an ASSERT leaves the
// test early. Use it in place: a copy of the struct would hold the same pointer, and the buffer
// would be freed twice.
struct Buf {
    rwb_data *p = rwb_alloc();
    ~Buf() { rwb_free(&p); }
};

// Three points are drawn and the end of the drawing adds the fourth: a copy of the start at (0,
// 0), labelled 13 as a line point, not 12.
TEST(RwbDraw, AutoClosedSquare)
{
    Buf b;
    rwb_draw_begin(b.p);
    rwb_set_kxytype(b.p, RWBS_KXY_QQ);
    rwb_copy_kh(b.p, 2048);
    rwb_draw_moveto(b.p, 0, 0);
    rwb_draw_lineto(b.p, 100, 0);
    rwb_draw_lineto(b.p, 100, 100);
    rwb_draw_end(b.p);
    ASSERT_EQ(rwb_ista(b.p), 0);
    ASSERT_EQ(rwb_zqtot(b.p), 4);
    EXPECT_EQ(b.p->k[0], 12);
    EXPECT_EQ(b.p->k[3], 13);
    EXPECT_EQ(b.p->x[3], 0.f);
    EXPECT_EQ(b.p->y[3], 0.f);
    EXPECT_EQ(rwb_number_of_contours(b.p), 1);
    uint16_t n = 0;
    // The header's count includes the closing copy, so it is 4 and not 3. Null stands for the
    // values not wanted.
    rwb_contour_header(b.p, 0, 0, nullptr, nullptr, nullptr, &n, nullptr);
    EXPECT_EQ(n, 4);
    // The drawing state and the outline kind share one flag word. The end must clear only the
    // drawing bits, or the kind set above would be lost.
    EXPECT_EQ(rwb_flags(b.p) & RWBS_DRAW_FLAGS, 0);
    EXPECT_EQ(rwb_kxytype(b.p), RWBS_KXY_QQ);
    EXPECT_EQ(b.p->head[13], 100.f);
    EXPECT_EQ(b.p->head[7], 4.f);
}

TEST(RwbDraw, ClosingLineIsNotDoubled)
{
    Buf b;
    rwb_draw_begin(b.p);
    rwb_draw_moveto(b.p, 0, 0);
    rwb_draw_lineto(b.p, 100, 0);
    rwb_draw_cntlto(b.p, 100, 100);
    // This line already returns to the start, so the end finds the contour closed and the total
    // stays 4 instead of becoming 5.
    rwb_draw_lineto(b.p, 0, 0);
    rwb_draw_end(b.p);
    EXPECT_EQ(rwb_zqtot(b.p), 4);
    EXPECT_EQ(b.p->k[2], 14);
}

TEST(RwbDraw, MoveWithoutAutoCloseLeavesTheContourOpen)
{
    Buf b;
    rwb_draw_begin(b.p);
    // Has to follow the begin, which switches automatic closing on again, as the second drawing
    // below shows.
    rwb_set_flags(b.p, RWBS_DRAW_AUTOCLOSE, 0);
    rwb_draw_moveto(b.p, 0, 0);
    rwb_draw_lineto(b.p, 10, 0);
    rwb_draw_moveto(b.p, 50, 50);
    rwb_draw_lineto(b.p, 60, 50);
    rwb_draw_end(b.p);
    ASSERT_EQ(rwb_zqtot(b.p), 4);
    EXPECT_EQ(b.p->k[2], 12);
    EXPECT_EQ(rwb_number_of_contours(b.p), 2);
    // With automatic closing the first contour gets its closing point.
    rwb_draw_begin(b.p);
    rwb_draw_moveto(b.p, 0, 0);
    rwb_draw_lineto(b.p, 10, 0);
    rwb_draw_moveto(b.p, 50, 50);
    // The new begin dropped the four points of the first drawing. These four are the start, the
    // line's end, the closing copy at index 2 and the new start at index 3, which is where icnt0
    // points.
    EXPECT_EQ(rwb_zqtot(b.p), 4);
    EXPECT_EQ(b.p->k[3], 12);
    EXPECT_EQ(b.p->icnt0, 3);
}

TEST(RwbDraw, OutOfSequenceCallIsStickyError)
{
    Buf b;
    rwb_draw_begin(b.p);
    rwb_draw_lineto(b.p, 10, 10);
    EXPECT_EQ(rwb_ista(b.p), RWBS_DRAW_ERR);
    EXPECT_EQ(rwb_zqtot(b.p), 0);
    // In sequence by themselves, but after the error each drawing call is ignored until the next
    // begin, so the buffer stays empty.
    rwb_draw_moveto(b.p, 0, 0);
    rwb_draw_lineto(b.p, 10, 0);
    rwb_draw_curveto(b.p, 1, 1, 2, 2, 3, 3);
    EXPECT_EQ(rwb_zqtot(b.p), 0);
    rwb_draw_end(b.p);
    EXPECT_EQ(rwb_ista(b.p), RWBS_DRAW_ERR);  // kept for the caller
    EXPECT_EQ(rwb_flags(b.p) & RWBS_DRAW_FLAGS, 0);
    // A new drawing starts clean.
    rwb_draw_begin(b.p);
    EXPECT_EQ(rwb_ista(b.p), 0);
    rwb_draw_moveto(b.p, 0, 0);
    EXPECT_EQ(rwb_zqtot(b.p), 1);
    // Drawing without begin is out of sequence too.
    Buf c;
    rwb_draw_moveto(c.p, 0, 0);
    EXPECT_EQ(rwb_ista(c.p), RWBS_DRAW_ERR);
    // A null buffer is ignored.
    rwb_draw_begin(nullptr);
    rwb_draw_moveto(nullptr, 0, 0);
    rwb_draw_end(nullptr);
    EXPECT_EQ(rwb_draw_beto(nullptr, 0, 0, 14), 0);
}

TEST(RwbDraw, CloseWithinTolerance)
{
    Buf b;
    rwb_draw_begin(b.p);
    rwb_draw_moveto(b.p, 0, 0);
    rwb_draw_lineto(b.p, 100, 0);
    rwb_draw_lineto(b.p, 2, 0);
    // The last point (2, 0) is at squared distance 4 and so within the tolerance. Only the number
    // of points prevents the closing, and the contour stays open for more.
    rwb_draw_closetol2(b.p, 4.f);  // three points: nothing
    EXPECT_EQ(b.p->x[2], 2.f);
    EXPECT_NE(rwb_flags(b.p) & RWBS_DRAW_CONTOUR_STARTED, 0);
    rwb_draw_lineto(b.p, 0, 2);
    rwb_draw_closetol2(b.p, 3.9f);  // distance 2, squared 4: too far
    EXPECT_EQ(b.p->y[3], 2.f);
    // The limit itself counts as near enough. Closing moves the last point onto the start and
    // appends none, so the total stays 4, also after the end.
    rwb_draw_closetol2(b.p, 4.f);
    EXPECT_EQ(b.p->x[3], 0.f);
    EXPECT_EQ(b.p->y[3], 0.f);
    EXPECT_EQ(rwb_zqtot(b.p), 4);
    EXPECT_EQ(rwb_flags(b.p) & RWBS_DRAW_CONTOUR_STARTED, 0);
    rwb_draw_end(b.p);
    EXPECT_EQ(rwb_zqtot(b.p), 4);
}

TEST(RwbDraw, GrowsByDoublingItsRoom)
{
    Buf b;
    rwb_draw_begin(b.p);
    EXPECT_EQ(rwb_zqmax(b.p), RWB_DEFAULT_LKXY);
    rwb_draw_moveto(b.p, 0, 0);
    // The start and 30000 lines make 30001 points, more than 16384, hence a room of 32768. The
    // last point is (0, 1), off the start because y is 1 throughout, so the end still appends a
    // closing point.
    for (int i = 1; i < 30001; ++i) rwb_draw_lineto(b.p, static_cast<float>(i % 1000), 1.f);
    EXPECT_EQ(rwb_zqtot(b.p), 30001);
    EXPECT_EQ(rwb_zqmax(b.p), 32768);
    rwb_draw_end(b.p);
    EXPECT_EQ(rwb_ista(b.p), 0);
    EXPECT_EQ(rwb_zqtot(b.p), 30002);
    // A block grows the room as many times as it needs.
    Buf c;
    std::vector<int16_t> k(70000, 13);
    std::vector<float> x(70000, 1.f), y(70000, 2.f);
    rwb_draw_begin(c.p);
    rwb_draw_moveto(c.p, 0, 0);
    // 70001 points do not fit into 65536, so the room becomes 131072. The block is shifted to put
    // its first point at (5, 5); as its points all coincide, the last has x 5 too, where adding 5
    // to its x would give 6.
    rwb_draw_kxyto(c.p, 5, 5, k.data(), x.data(), y.data(), 70000);
    EXPECT_EQ(rwb_zqmax(c.p), 131072);
    EXPECT_EQ(rwb_zqtot(c.p), 70001);
    EXPECT_EQ(c.p->x[70000], 5.f);
}

TEST(RwbDraw, PointBlocksAndLabelledPoints)
{
    Buf b;
    const int16_t k[3] = {13, 14, 15};
    const float x[3] = {10, 20, 30}, y[3] = {1, 2, 3};
    rwb_draw_begin(b.p);
    rwb_draw_kxyto(b.p, 0, 0, k, x, y, 3);  // no open contour
    EXPECT_EQ(rwb_ista(b.p), RWBS_DRAW_ERR);
    rwb_draw_begin(b.p);
    rwb_draw_moveto(b.p, 0, 0);
    // A block of no points is allowed and adds nothing: the total of 5 is the start, the three
    // points of the next block and the single labelled point.
    rwb_draw_kxyto(b.p, 100, 100, k, x, y, 0);
    rwb_draw_kxyto(b.p, 100, 100, k, x, y, 3);
    rwb_draw_kto(b.p, 5, 5, 15);
    ASSERT_EQ(rwb_zqtot(b.p), 5);
    EXPECT_EQ(b.p->x[1], 100.f);
    // The shift is 100 - 10 = 90 in x and 100 - 1 = 99 in y, which takes the third point (30, 3)
    // to (120, 102).
    EXPECT_EQ(b.p->x[3], 120.f);
    EXPECT_EQ(b.p->y[3], 102.f);
    EXPECT_EQ(b.p->k[3], 15);
    EXPECT_EQ(b.p->k[4], 15);
}

TEST(RwbDraw, CurvesAndBezierClicks)
{
    Buf b;
    rwb_draw_begin(b.p);
    rwb_draw_moveto(b.p, 0, 0);
    rwb_draw_curveto(b.p, 10, 0, 20, 10, 20, 20);
    ASSERT_EQ(rwb_zqtot(b.p), 4);
    EXPECT_EQ(b.p->k[1], 14);
    EXPECT_EQ(b.p->k[2], 14);
    EXPECT_EQ(b.p->k[3], 13);

    // A control click starts a pending segment, the next click sets its
    // second control point, the third its end.
    rwb_draw_begin(b.p);
    rwb_draw_moveto(b.p, 0, 0);
    // The result is the number of clicks the segment still needs. All three of its points are
    // appended at once, so the total goes from 1 to 4 here and the next two clicks only move
    // points already there.
    EXPECT_EQ(rwb_draw_beto(b.p, 10, 0, 14), 2);
    EXPECT_EQ(rwb_zqtot(b.p), 4);
    // Label 13 does not end the segment early: while one is pending, the click goes to the next
    // point in turn.
    EXPECT_EQ(rwb_draw_beto(b.p, 20, 10, 13), 1);
    EXPECT_EQ(rwb_zqtot(b.p), 4);
    EXPECT_EQ(b.p->x[2], 20.f);
    EXPECT_EQ(rwb_draw_beto(b.p, 30, 30, 13), 0);
    ASSERT_EQ(rwb_zqtot(b.p), 4);
    EXPECT_EQ(b.p->x[1], 10.f);
    EXPECT_EQ(b.p->x[2], 20.f);
    EXPECT_EQ(b.p->x[3], 30.f);
    EXPECT_EQ(b.p->k[3], 13);
    // Now a plain corner click appends a point.
    EXPECT_EQ(rwb_draw_beto(b.p, 40, 30, 15), 0);
    EXPECT_EQ(rwb_zqtot(b.p), 5);
    EXPECT_EQ(b.p->k[4], 15);
    // An unknown label appends nothing, yet returns 0 like a finished click, so only the total
    // tells the two apart.
    EXPECT_EQ(rwb_draw_beto(b.p, 50, 30, 99), 0);
    EXPECT_EQ(rwb_zqtot(b.p), 5);
}

TEST(RwbDraw, ResumeOpenAndClosedContours)
{
    Buf b;
    rwb_draw_begin(b.p);
    rwb_draw_moveto(b.p, 0, 0);
    rwb_draw_lineto(b.p, 10, 0);
    rwb_draw_lineto(b.p, 10, 10);
    rwb_draw_end(b.p);  // closed: 4 points
    // Resuming a closed contour opens the drawing but no contour, so the line below is out of
    // sequence; a move has to come first.
    rwb_draw_resume(b.p, 0);
    EXPECT_EQ(rwb_flags(b.p) & RWBS_DRAW_FLAGS, RWBS_DRAW_CHARACTER_STARTED);
    rwb_draw_lineto(b.p, 1, 1);
    EXPECT_EQ(rwb_ista(b.p), RWBS_DRAW_ERR);

    Buf c;
    rwb_draw_begin(c.p);
    rwb_set_flags(c.p, RWBS_DRAW_AUTOCLOSE, 0);
    rwb_draw_moveto(c.p, 0, 0);
    rwb_draw_lineto(c.p, 10, 0);
    rwb_draw_moveto(c.p, 50, 0);
    rwb_draw_lineto(c.p, 60, 0);
    rwb_draw_end(c.p);
    rwb_draw_resume(c.p, 1);
    // Resuming the open contour also turns automatic closing back on, although it was off in the
    // drawing before.
    EXPECT_EQ(rwb_flags(c.p) & RWBS_DRAW_FLAGS,
              RWBS_DRAW_CHARACTER_STARTED | RWBS_DRAW_CONTOUR_STARTED | RWBS_DRAW_AUTOCLOSE);
    EXPECT_EQ(c.p->icnt0, 2);
    rwb_draw_lineto(c.p, 60, 10);
    rwb_draw_end(c.p);
    EXPECT_EQ(rwb_ista(c.p), 0);
    // Four points from before, the new line's end and the closing copy. The first contour stays
    // open, as only the resumed one is closed.
    ASSERT_EQ(rwb_zqtot(c.p), 6);
    EXPECT_EQ(c.p->x[5], 50.f);  // closed onto the start of the resumed contour

    // Without any contour, resuming starts afresh.
    Buf d;
    rwb_draw_resume(d.p, 0);
    EXPECT_EQ(rwb_flags(d.p) & RWBS_DRAW_FLAGS, RWBS_DRAW_CHARACTER_STARTED);
    // Accepted without a begin, since resuming has already started the drawing.
    rwb_draw_moveto(d.p, 1, 1);
    EXPECT_EQ(rwb_zqtot(d.p), 1);
}

}  // namespace

} // namespace test_rwbdraw
} // namespace
