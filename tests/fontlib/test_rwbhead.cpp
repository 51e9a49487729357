// Outline buffer: character header, metrics, contour header and lookups.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "rwbdata.h"
#include "rwbtest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_rwbhead {

using namespace rwbtest;

namespace {

// Owns one outline for the length of a test. The destructor also runs when a failed ASSERT returns
// early, and header pointers taken from p are not to be used after it. The name hides the Buf that
// rwbtest also has, since a declaration in this namespace wins over the using directive.
struct Buf {
    rwb_data *p = rwb_alloc();
    ~Buf() { rwb_free(&p); }
};

// With no points there is no width, so the advance of 1000 is halved into h[9] = 500 and h[11] =
// 500 around h[10] = 0. The stored left side bearing is separate from that split and keeps the 37
// it was given.
TEST(RwbHead, EmptyOutlineSplitsTheAdvance)
{
    Buf b;
    ASSERT_EQ(rwb_copy_header(b.p, 65, 1000., 37.), 0);
    ASSERT_EQ(rwb_update_charheader(b.p, 0, 1), 0);
    const float *h = rwb_head(b.p);
    EXPECT_EQ(h[2], 3.f);
    EXPECT_EQ(h[3], 65.f);
    EXPECT_EQ(h[5], 12.f);
    EXPECT_EQ(h[6], 1.f);
    EXPECT_EQ(h[7], 0.f);
    EXPECT_EQ(h[8], 1000.f);
    EXPECT_EQ(h[9], 500.f);
    EXPECT_EQ(h[10], 0.f);
    EXPECT_EQ(h[11], 500.f);
    EXPECT_EQ(h[16], 1.f);
    EXPECT_EQ(rwb_lsb(b.p), 37.);
    // The contour header's length takes two words and counts itself, so 2 means a header without
    // contour entries.
    EXPECT_EQ(b.p->khead[0], 0);
    EXPECT_EQ(b.p->khead[1], 2);
    EXPECT_EQ(rwb_number_of_contours(b.p), 0);
    // An odd advance gives the extra unit to the right side bearing.
    rwb_copy_twid(b.p, 1001.);
    rwb_update_charheader(b.p, 0, 0);
    EXPECT_EQ(h[9] + h[11], 1001.f);
}

TEST(RwbHead, HeaderFromPointsAndShiftToMinimumXZero)
{
    Buf b;
    rwb_copy_header(b.p, 7, 400., 100.);
    ASSERT_EQ(setPoints(b.p, {{100, 10, 12}, {300, 10, 13}, {200, 90, 13}, {100, 10, 13},
                              {-500, -500, -13}}),
              0);
    // Five points are counted in h[7], but only the four with positive labels enter the extents.
    // Width is 300 - 100 = 200, and the right bearing is what the advance leaves: 400 - 100 - 200
    // = 100.
    const float *h = b.p->head;
    EXPECT_EQ(h[12], 100.f);  // the negative label is left out
    EXPECT_EQ(h[13], 300.f);
    EXPECT_EQ(h[14], 10.f);
    EXPECT_EQ(h[15], 90.f);
    EXPECT_EQ(h[10], 200.f);
    EXPECT_EQ(h[11], 100.f);
    EXPECT_EQ(h[7], 5.f);
    EXPECT_EQ(h[8], h[9] + h[10] + h[11]);
    // The second argument asks for the shift: 100 is taken off the x values, so 100 and 300 become
    // 0 and 200. The side bearing of 100 must survive, as the points no longer show it.
    ASSERT_EQ(rwb_update_charheader(b.p, 1, 0), 0);
    EXPECT_EQ(b.p->x[0], 0.f);
    EXPECT_EQ(b.p->x[1], 200.f);
    EXPECT_EQ(h[12], 0.f);
    EXPECT_EQ(h[13], 200.f);
    EXPECT_EQ(rwb_lsb(b.p), 100.);
}

TEST(RwbHead, ScanlineOutlineKeepsItsExtents)
{
    Buf b;
    // This call has to come first: a new buffer has no arrays yet, and the writes to h and khead
    // below need them.
    float *h = rwb_head(b.p);
    rwb_set_kxytype(b.p, RWBS_KXY_SC);
    h[12] = 5;
    h[13] = 44;
    h[14] = -3;
    h[15] = 70;
    b.p->zqtot = 4;
    b.p->khead[0] = 0;
    b.p->khead[1] = 8;
    ASSERT_EQ(rwb_update_charheader(b.p, 1, 1), 0);
    EXPECT_EQ(h[12], 5.f);
    // Scanline extents include both ends, so the width is 44 - 5 + 1 = 40, where point outlines
    // use the plain difference.
    EXPECT_EQ(h[10], 40.f);
    EXPECT_EQ(b.p->khead[1], 2);
    // A length of 8 would mean one contour, (8 - 2) / 6, in a point outline; for the scanline type
    // the count is 0 whatever the header says.
    b.p->khead[1] = 8;
    EXPECT_EQ(rwb_number_of_contours(b.p), 0);
}

TEST(RwbHead, PreviousAndNextPoints)
{
    Buf b;
    setPoints(b.p, square(0, 0, 10));
    int32_t prev, next;
    // Point 4 repeats point 0 to close the square. Neighbours skip the duplicate, so 0 and 4 both
    // get 3 and 1; otherwise one neighbour would be the point itself.
    EXPECT_EQ(rwb_last_and_next_point(b.p, 0, &prev, &next), 0);
    EXPECT_EQ(prev, 3);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(rwb_last_and_next_point(b.p, 4, &prev, &next), 0);
    EXPECT_EQ(prev, 3);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(rwb_last_and_next_point(b.p, 2, &prev, &next), 0);
    EXPECT_EQ(prev, 1);
    EXPECT_EQ(next, 3);
    // An open contour of five points.
    setPoints(b.p, {{0, 0, 12}, {10, 0, 13}, {10, 10, 13}, {0, 10, 13}, {-5, 5, 13}});
    rwb_last_and_next_point(b.p, 0, &prev, &next);
    EXPECT_EQ(prev, 4);
    rwb_last_and_next_point(b.p, 4, &prev, &next);
    EXPECT_EQ(next, 0);
    // An index past the last point returns 1 and sets both results to -1. The outputs may also be
    // null, as the call with -1 shows.
    EXPECT_EQ(rwb_last_and_next_point(b.p, 5, &prev, &next), 1);
    EXPECT_EQ(prev, -1);
    EXPECT_EQ(next, -1);
    EXPECT_EQ(rwb_last_and_next_point(b.p, -1, nullptr, nullptr), 1);
    // The second contour of two.
    setPoints(b.p, square(0, 0, 10) + square(20, 0, 5));
    rwb_last_and_next_point(b.p, 5, &prev, &next);
    EXPECT_EQ(prev, 8);
    EXPECT_EQ(next, 6);
    rwb_last_and_next_point(b.p, 9, &prev, &next);
    EXPECT_EQ(next, 6);
}

TEST(RwbHead, ContoursAndRanges)
{
    Buf b;
    setPoints(b.p, square(0, 0, 100) + square(20, 20, 10) + square(300, 0, 10));
    ASSERT_EQ(rwb_number_of_contours(b.p), 3);
    EXPECT_EQ(rwb_number_of_start_points(b.p), 3);
    int32_t a, e, c, n;
    // Each square takes five points, so the contours start at 0, 5 and 10. The last output is the
    // number of contours in the outline, not the points of this one.
    EXPECT_NE(rwb_kontur(b.p, 2, &a, &n), nullptr);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(rwb_kontur(b.p, 3, &a, &n), nullptr);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(rwb_contour_range(b.p, 1, &a, &e, &c), 0);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(e, 9);
    EXPECT_EQ(c, 1);
    // Preset to 7 so that the 0 below proves the output is written on failure too.
    c = 7;
    EXPECT_EQ(rwb_contour_range(b.p, 3, &a, &e, &c), RWBS_INVAL_ARG);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(rwb_contour_index(b.p, 0), 0);
    EXPECT_EQ(rwb_contour_index(b.p, 9), 1);
    EXPECT_EQ(rwb_contour_index(b.p, 14), 2);
    EXPECT_EQ(rwb_contour_index(b.p, 15), -1);
    float x0, x1, y0, y1;
    EXPECT_EQ(rwb_contour_bbox(b.p, 1, &x0, &x1, &y0, &y1), 5);
    EXPECT_EQ(x0, 20.f);
    EXPECT_EQ(x1, 30.f);
    EXPECT_EQ(y1, 30.f);
    EXPECT_EQ(rwb_contour_bbox(b.p, 9, &x0, &x1, &y0, &y1), 0);
    EXPECT_EQ(x1, 0.f);
    // Nesting: the small square lies inside the big one, not the other way.
    EXPECT_EQ(rwb_contour_inout(b.p, 1, 0), -1);
    // The result 1 covers every case of not lying inside: contour 0 surrounds contour 1, and
    // contour 2 is apart from contour 0. An index that does not exist gives 0.
    EXPECT_EQ(rwb_contour_inout(b.p, 0, 1), 1);
    EXPECT_EQ(rwb_contour_inout(b.p, 2, 0), 1);
    EXPECT_EQ(rwb_contour_inout(b.p, 0, 5), 0);

    int16_t idreh = 9;
    uint16_t ilage = 9, ifarbe = 9, zqnum = 9;
    int32_t koanf = 9;
    ASSERT_NE(rwb_contour_header(b.p, 1, 0, &idreh, &ilage, &ifarbe, &zqnum, &koanf), nullptr);
    EXPECT_EQ(zqnum, 5);
    EXPECT_EQ(koanf, 5);
    EXPECT_EQ(ifarbe, 0);
    EXPECT_EQ(ilage, 1);
    int16_t d2 = -1;
    uint16_t f2 = 3;
    // With 1 as third argument the values are written, and a null pointer leaves its field alone.
    // Reading back therefore finds the new idreh and ifarbe but zqnum still 5.
    rwb_contour_header(b.p, 1, 1, &d2, nullptr, &f2, nullptr, nullptr);
    rwb_contour_header(b.p, 1, 0, &idreh, &ilage, &ifarbe, &zqnum, &koanf);
    EXPECT_EQ(idreh, -1);
    EXPECT_EQ(ifarbe, 3);
    EXPECT_EQ(zqnum, 5);
    EXPECT_EQ(rwb_contour_header(b.p, 3, 0, &idreh, &ilage, &ifarbe, &zqnum, &koanf), nullptr);
    EXPECT_EQ(zqnum, 0);
    EXPECT_EQ(koanf, 0);
}

TEST(RwbHead, OpenContourIsNeverAroundAPoint)
{
    Buf b;
    setPoints(b.p, square(20, 20, 10) + std::vector<Pt>{{0, 0, 12}, {100, 0, 13}, {100, 100, 13},
                                                         {0, 100, 13}});
    // The four points surround the small square, but no fifth point returns to (0, 0), so the
    // answer is the same as for a contour lying apart.
    EXPECT_EQ(rwb_contour_inout(b.p, 0, 1), 1);
}

TEST(RwbHead, ContourHeaderLengthWords)
{
    Buf b;
    ASSERT_EQ(rwb_check_lkhead(b.p, 1, 999), 0);
    int16_t *kh = rwb_khead(b.p);
    kh[0] = 0;
    kh[1] = 2048;
    // The length is kh[0] * 2048 + kh[1], with two words for itself and six for each contour. Here
    // (2048 - 2) / 6 gives 341; the next pair, 2048 + 2, gives 341 as well, the remainder being
    // dropped.
    EXPECT_EQ(rwb_number_of_contours(b.p), 341);
    kh[0] = 1;
    kh[1] = 2;
    EXPECT_EQ(rwb_number_of_contours(b.p), 341);
    // A length beyond the header's capacity counts only what fits.
    kh[0] = 30;
    EXPECT_EQ(rwb_number_of_contours(b.p), 999);
    kh[0] = 0;
    kh[1] = 1;
    EXPECT_EQ(rwb_number_of_contours(b.p), 0);
}

TEST(RwbHead, CharHeaderReadAndWrite)
{
    Buf b;
    setPoints(b.p, square(0, 0, 10));
    int32_t num = 42, cnt = 99, folg = 3, art = 4, unit = 2;
    double twid = 500, lsb = 20, wid = 10, rsb = 470, xmin = 1, xmax = 2, ymin = 3, ymax = 4;
    // Mode 1 writes the metrics but neither num nor cnt, so head[3] stays -1 and head[7] keeps the
    // 5 points. Mode 2 below writes these two as well, and mode 0 reads.
    rwb_char_header(b.p, 1, &num, &folg, &art, &cnt, &twid, &lsb, &wid, &rsb, &xmin, &xmax, &ymin,
                    &ymax, &unit);
    EXPECT_EQ(b.p->head[3], -1.f);
    EXPECT_EQ(b.p->head[7], 5.f);
    EXPECT_EQ(b.p->head[4], 3.f);
    EXPECT_EQ(b.p->head[15], 4.f);
    EXPECT_EQ(rwb_folgnum(b.p), 3);
    EXPECT_EQ(rwb_art(b.p), 4);
    EXPECT_EQ(rwb_unit(b.p), 2);
    rwb_char_header(b.p, 2, &num, &folg, &art, &cnt, &twid, &lsb, &wid, &rsb, &xmin, &xmax, &ymin,
                    &ymax, &unit);
    EXPECT_EQ(b.p->head[3], 42.f);
    EXPECT_EQ(b.p->head[7], 99.f);
    b.p->head[7] = 2.5f;
    int32_t r = 0;
    double rx = 0;
    rwb_char_header(b.p, 0, nullptr, nullptr, nullptr, &r, nullptr, nullptr, nullptr, nullptr,
                    nullptr, &rx, nullptr, nullptr, nullptr);
    EXPECT_EQ(r, 3);  // halves away from zero
    EXPECT_EQ(rx, 2.);
}

TEST(RwbHead, MetricsAndBottomSideBearing)
{
    Buf b;
    setPoints(b.p, {{0, -200, 12}, {100, 10000, 13}, {0, -200, 13}});
    rwb_copy_thig(b.p, 15000.);
    rwb_copy_tsb(b.p, 2000.);
    // Height is 10000 + 200 = 10200, and the bottom bearing is what remains of the vertical
    // advance: 15000 - 2000 - 10200 = 2800.
    EXPECT_EQ(rwb_hig(b.p), 10200.f);
    EXPECT_EQ(rwb_bsb(b.p), 2800.f);
    double x0, x1, y0, y1;
    rwb_bbox(b.p, &x0, &x1, &y0, &y1);
    EXPECT_EQ(x1, 100.);
    EXPECT_EQ(y0, -200.);
    EXPECT_EQ(rwb_bsb(nullptr), 0.f);
    EXPECT_EQ(rwb_xmax(nullptr), 0.f);
    rwb_data fresh;
    rwb_init(&fresh);
    // Reading a metric from an outline without arrays gives 0 and must not create them, unlike
    // rwb_head.
    EXPECT_EQ(rwb_wid(&fresh), 0.f);
    EXPECT_EQ(fresh.head, nullptr);
}

TEST(RwbHead, NamesAndSetters)
{
    Buf b;
    EXPECT_EQ(std::string(rwb_pname(b.p)), "ZYNNONAME");
    rwb_copy_zynnum(b.p, 1234);
    EXPECT_EQ(std::string(rwb_pname(b.p)), "ZYN1234");
    EXPECT_EQ(b.p->head[3], 1234.f);
    EXPECT_EQ(std::string(rwb_pname(nullptr)), "ZYNNONAME");
    setPoints(b.p, square(10, 0, 100));
    rwb_copy_twid(b.p, 150.);
    // Setting the advance or the left bearing recomputes the right one from the stored bearing,
    // not from xmin, which is 10 here: 150 - 0 - 100 = 50, then 40 once the bearing is 10.
    EXPECT_EQ(b.p->head[11], 150.f - 0.f - 100.f);
    rwb_copy_lsb(b.p, 10.);
    EXPECT_EQ(b.p->head[11], 40.f);
    EXPECT_EQ(rwb_copy_header_hv(b.p, 5, 300., 20., 900., 80.), 0);
    EXPECT_EQ(rwb_twid(b.p), 300.);
    EXPECT_EQ(rwb_thig(b.p), 900.);
    EXPECT_EQ(rwb_tsb(b.p), 80.);
    EXPECT_EQ(b.p->head[11], 180.f);
    EXPECT_EQ(rwb_copy_header_hv(nullptr, 5, 300., 20., 900., 80.), RWBS_NO_RWB_DATA);
}

TEST(RwbHead, CopyZqtotWithTheSameCountRebuildsNothing)
{
    Buf b;
    setPoints(b.p, square(0, 0, 10));
    // A false xmin serves as a tracer: it survives the call with an unchanged count and is
    // replaced as soon as the count drops to 4 and the header is rebuilt.
    b.p->head[12] = 77.f;
    EXPECT_EQ(rwb_copy_zqtot(b.p, 5), 0);
    EXPECT_EQ(b.p->head[12], 77.f);
    EXPECT_EQ(rwb_copy_zqtot(b.p, 4), 0);
    EXPECT_EQ(b.p->head[12], 0.f);
    EXPECT_EQ(rwb_zqtot(b.p), 4);
    EXPECT_EQ(rwb_number_of_contours(b.p), 1);
    // Extending past the capacity grows the arrays.
    EXPECT_EQ(rwb_copy_zqtot(b.p, 30010), 0);
    EXPECT_EQ(rwb_zqmax(b.p), 30010);
    EXPECT_EQ(rwb_zqtot(b.p), 30010);
}

TEST(RwbHead, CopyFromInsideTheOwnStorage)
{
    Buf b;
    setPoints(b.p, square(0, 0, 10) + square(50, 50, 5));
    // Copy the second contour over the whole outline, while the arrays grow.
    rwb_check_lkxy(b.p, 2, 10);
    // The sources point into the arrays being overwritten, so their points must stay readable
    // until they are copied. The pointers are taken after rwb_check_lkxy, which may move the
    // arrays.
    ASSERT_EQ(rwb_copy_kxy(b.p, 5, b.p->k + 5, b.p->x + 5, b.p->y + 5), 0);
    EXPECT_EQ(rwb_zqtot(b.p), 5);
    EXPECT_EQ(b.p->x[0], 50.f);
    EXPECT_EQ(b.p->x[1], 55.f);
    EXPECT_EQ(rwb_copy_kxy(b.p, -1, nullptr, nullptr, nullptr), RWBS_INVAL_ARG);
    EXPECT_EQ(rwb_copy_kxy(b.p, 3, nullptr, nullptr, nullptr), RWBS_INVAL_ARG);
}

TEST(RwbHead, DirectionsAtAPoint)
{
    Buf b;
    setPoints(b.p, square(0, 0, 100));
    float ci, si, co, so;
    int32_t side = rwb_directions_at_point(b.p, 1, &ci, &si, &co, &so);
    EXPECT_EQ(side, 1);  // counter-clockwise outer contour
    EXPECT_FLOAT_EQ(ci, 1.f);
    EXPECT_FLOAT_EQ(si, 0.f);
    EXPECT_FLOAT_EQ(co, 0.f);
    EXPECT_FLOAT_EQ(so, 1.f);
    // The incoming direction at the start comes from point 3 at (0, 100), giving (0, -1). The
    // chord from the closing point 4 has no length and could give none.
    rwb_directions_at_point(b.p, 0, &ci, &si, &co, &so);
    EXPECT_FLOAT_EQ(ci, 0.f);
    EXPECT_FLOAT_EQ(si, -1.f);
    // A point that does not exist returns side 0 and still fills in a direction, cosine 1 and sine
    // 0.
    EXPECT_EQ(rwb_directions_at_point(b.p, 99, &ci, &si, &co, &so), 0);
    EXPECT_EQ(ci, 1.f);
    EXPECT_EQ(so, 0.f);
}

TEST(RwbHead, InstructionBlobSetter)
{
    Buf b;
    uint8_t blob[8] = {8, 0, 0, 0, 1, 0, 4, 0};
    EXPECT_EQ(rwb_copy_zzi(b.p, blob), 0);
    ASSERT_NE(rwb_zzi(b.p), nullptr);
    EXPECT_EQ(zzi_len(rwb_zzi(b.p)), 8u);
    EXPECT_EQ(b.p->head, nullptr);  // no arrays needed for it
    // A null blob is a valid argument and removes the instructions; only a null buffer is an
    // error.
    EXPECT_EQ(rwb_copy_zzi(b.p, nullptr), 0);
    EXPECT_EQ(rwb_zzi(b.p), nullptr);
    EXPECT_EQ(rwb_copy_zzi(nullptr, blob), RWBS_NO_RWB_DATA);
}

}  // namespace

} // namespace test_rwbhead
} // namespace
