// Outline buffer: selection, origin, emptying, copy, comparison and fix-ups.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "rwbdata.h"
#include "rwbtest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_rwbsel {

using namespace rwbtest;

namespace {

// Owns one outline for the length of a test, so an ASSERT that leaves the test early still
// releases it. Declared in the inner namespace, it hides the Buf of rwbtest.h that the using
// directive also brings into view.
struct Buf {
    rwb_data *p = rwb_alloc();
    ~Buf() { rwb_free(&p); }
};

// Walks through the modes of rwb_sel: 0 returns the present selection, 1 allocates one, 2 releases
// it if no entry is set, 3 clears the entries but keeps the array, 4 releases it, 5 selects
// everything.
TEST(RwbSel, AllocateReleaseClearSelectAll)
{
    Buf b;
    setPoints(b.p, square(0, 0, 10) + square(20, 0, 10));
    rwb_set_seltype(b.p, RWBS_SEL_PNT);
    EXPECT_EQ(rwb_sel(b.p, 0), nullptr);
    int32_t *s = rwb_sel(b.p, 1);
    ASSERT_NE(s, nullptr);
    // Each square has five points, the closing copy of the first one included, so two squares need
    // 10 entries when points are selected.
    EXPECT_EQ(rwb_sel_size(b.p), 10);
    EXPECT_EQ(rwb_sel(b.p, 2), nullptr);  // nothing set: released
    s = rwb_sel(b.p, 1);
    s[3] = 1;
    EXPECT_EQ(rwb_sel(b.p, 2), s);  // a set entry keeps it
    EXPECT_EQ(rwb_sel(b.p, 3), s);
    EXPECT_EQ(s[3], 0);
    EXPECT_EQ(rwb_sel(b.p, 4), nullptr);
    // Select all marks every lkxy entry: after a switch to contours they are
    // selected too.
    s = rwb_sel(b.p, 5);
    ASSERT_NE(s, nullptr);
    // The last entry lies at lkxy - 1, the end of the allocated length and not of the ten points
    // in use.
    EXPECT_EQ(s[b.p->lkxy - 1], 1);
    rwb_set_seltype(b.p, RWBS_SEL_CNT);
    EXPECT_EQ(rwb_sel_size(b.p), 2);
    EXPECT_EQ(s[0] + s[1], 2);
    EXPECT_EQ(rwb_sel(nullptr, 1), nullptr);
}

// A selection copied in sets its own type as well, and its length follows from that type: the same
// ten source values serve as two contour entries or as ten point entries.
TEST(RwbSel, CopyAndInvert)
{
    Buf b;
    setPoints(b.p, square(0, 0, 10) + square(20, 0, 10));
    int32_t src[10] = {1, 0, 1, 0, 0, 0, 0, 0, 0, 1};
    ASSERT_EQ(rwb_copy_sel(b.p, src, RWBS_SEL_CNT), 0);
    EXPECT_EQ(rwb_seltype(b.p), RWBS_SEL_CNT);
    EXPECT_EQ(b.p->sel[0], 1);
    EXPECT_EQ(b.p->sel[1], 0);
    EXPECT_EQ(b.p->sel[2], 0);  // one entry per contour only
    // Type 0 drops what was selected but leaves the array allocated, unlike the null source
    // further down, which leaves no array at all.
    ASSERT_EQ(rwb_copy_sel(b.p, src, 0), 0);
    ASSERT_NE(b.p->sel, nullptr);
    EXPECT_EQ(b.p->sel[0], 0);
    ASSERT_EQ(rwb_copy_sel(b.p, src, RWBS_SEL_PNT), 0);
    EXPECT_EQ(b.p->sel[9], 1);
    // The result is the number of entries gone through, not the number now selected: three of the
    // ten were set, so seven are set after the call.
    EXPECT_EQ(rwb_invert_sel(b.p), 10);
    EXPECT_EQ(b.p->sel[0], 0);
    EXPECT_EQ(b.p->sel[1], 1);
    rwb_invert_sel(b.p);
    // Inverting twice has to bring back the source in all ten entries; src is a true array here,
    // so sizeof covers all of it.
    EXPECT_EQ(memcmp(b.p->sel, src, sizeof src), 0);
    ASSERT_EQ(rwb_copy_sel(b.p, nullptr, RWBS_SEL_PNT), 0);
    EXPECT_EQ(b.p->sel, nullptr);
    EXPECT_EQ(rwb_copy_sel(nullptr, src, 0), RWBS_NO_RWB_DATA);
}

TEST(RwbSel, SelectionBox)
{
    Buf b;
    setPoints(b.p, square(0, 0, 10) + square(20, 5, 10));
    float x0, x1, y0, y1;
    // With nothing selected the count is 0. The four box values are not looked at here, since they
    // have not been initialised.
    EXPECT_EQ(rwb_selection_bbox(b.p, &x0, &x1, &y0, &y1), 0);
    // Point 1 is (10, 0) of the first square and point 7 is (30, 15), the third corner of the
    // second, which gives the box 10 to 30 by 0 to 15.
    int32_t pts[10] = {0, 1, 0, 0, 0, 0, 0, 1, 0, 0};
    rwb_copy_sel(b.p, pts, RWBS_SEL_PNT);
    EXPECT_EQ(rwb_selection_bbox(b.p, &x0, &x1, &y0, &y1), 2);
    EXPECT_EQ(x0, 10.f);
    EXPECT_EQ(x1, 30.f);
    EXPECT_EQ(y0, 0.f);
    EXPECT_EQ(y1, 15.f);
    int32_t cnt[2] = {0, 1};
    rwb_copy_sel(b.p, cnt, RWBS_SEL_CNT);
    // A selected contour counts with all its points, so one square yields 5, its closing copy
    // included.
    EXPECT_EQ(rwb_selection_bbox(b.p, &x0, &x1, &y0, &y1), 5);
    EXPECT_EQ(x0, 20.f);
    EXPECT_EQ(y1, 15.f);
}

// The origin is saved before the edit and the side bearings are derived from it afterwards. At
// first x is 100 - 100 = 0 and y is 200 + 300 = 500. After the shift the left edge is at 150 and
// the top at 180, so lsb becomes 150 and tsb 500 - 180 = 320.
TEST(RwbSel, OriginKeepsTheGlyphInPlace)
{
    Buf b;
    setPoints(b.p, square(100, 0, 200));
    rwb_copy_header_hv(b.p, 1, 500., 100., 1000., 300.);
    rwb_save_origin(b.p);
    EXPECT_EQ(b.p->xorig, 0.);
    EXPECT_EQ(b.p->yorig, 500.);
    rwb_shift(b.p, 0, 50.f, -20.f);
    rwb_update_charheader(b.p, 0, 0);
    EXPECT_EQ(rwb_restore_origin(b.p), 0);
    EXPECT_EQ(rwb_lsb(b.p), 150.);
    EXPECT_EQ(rwb_tsb(b.p), 320.);
    EXPECT_EQ(b.p->head[9], 150.f);
    // The advance width stays 500, so the right side bearing takes up the shift: 500 - 150 - 200 =
    // 150.
    EXPECT_EQ(b.p->head[11], 500.f - 150.f - 200.f);
    Buf c;
    rwb_copy_origin(c.p, b.p);
    EXPECT_EQ(c.p->xorig, 0.);
    rwb_copy_origin(nullptr, b.p);
}

TEST(RwbSel, ClearKeepsTheArrays)
{
    Buf b;
    setPoints(b.p, square(0, 0, 10));
    // A length far above what the five points need, so that the check of rwb_zqmax after clearing
    // shows the arrays were kept and not allocated anew.
    rwb_check_lkxy(b.p, 1, 40000);
    rwb_copy_header_hv(b.p, 9, 500., 10., 700., 20.);
    rwb_copy_kh(b.p, 1000);
    rwb_set_kxytype(b.p, RWBS_KXY_BE);
    rwb_sel(b.p, 5);
    uint8_t z[4] = {4, 0, 0, 0};
    rwb_copy_zzi(b.p, z);
    ASSERT_EQ(rwb_clear(b.p), 0);
    EXPECT_EQ(rwb_zqmax(b.p), 40000);
    EXPECT_EQ(rwb_zqtot(b.p), 0);
    EXPECT_EQ(rwb_zynnum(b.p), -1);
    EXPECT_EQ(rwb_twid(b.p), 0.);
    EXPECT_EQ(rwb_kh(b.p, 0), 0);
    EXPECT_EQ(rwb_flags(b.p), 0);
    EXPECT_EQ(b.p->sel, nullptr);
    EXPECT_EQ(b.p->zzi, nullptr);
    EXPECT_EQ(b.p->khead[1], 2);
    EXPECT_EQ(rwb_clear(nullptr), RWBS_NO_RWB_DATA);
}

TEST(RwbSel, CopyDupCompare)
{
    Buf a;
    setPoints(a.p, square(0, 0, 10) + square(20, 0, 10));
    rwb_copy_header_hv(a.p, 3, 500., 10., 700., 20.);
    rwb_copy_kh(a.p, 2048);
    rwb_set_kxytype(a.p, RWBS_KXY_QQ);
    uint8_t z[8] = {8, 0, 0, 0, 2, 0, 4, 0};
    rwb_copy_zzi(a.p, z);
    int32_t s[2] = {0, 1};
    rwb_copy_sel(a.p, s, RWBS_SEL_CNT);
    // A value other than the default, without which the later check that the origin is not copied
    // would prove nothing.
    a.p->xorig = 77.;

    rwb_data *d = rwb_dup(a.p);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(rwb_ista(d), 0);
    EXPECT_EQ(rwb_compare(a.p, d, 1), 0);
    EXPECT_EQ(rwb_zqtot(d), 10);
    EXPECT_EQ(rwb_number_of_contours(d), 2);
    EXPECT_EQ(rwb_seltype(d), RWBS_SEL_CNT);
    ASSERT_NE(d->sel, nullptr);
    EXPECT_EQ(d->sel[1], 1);
    // The copy has instructions of its own: equal bytes at a different address, so freeing one
    // outline leaves the other's intact.
    EXPECT_NE(d->zzi, a.p->zzi);
    EXPECT_EQ(zzi_compare(d->zzi, z), 0);
    EXPECT_EQ(d->xorig, 0.);  // the origin is not copied
    EXPECT_EQ(memcmp(d->head, a.p->head, 100 * sizeof(float)), 0);

    // What the comparison ignores and what it does not.
    d->sel[1] = 0;
    rwb_set_flags(d, RWBS_DRAW_CHARACTER_STARTED, 1);
    EXPECT_EQ(rwb_compare(a.p, d, 1), 0);
    // From here to the end of the comparisons d has 4 where a has 3, which counts only when the
    // third argument asks for it.
    rwb_copy_zynnum(d, 4);
    EXPECT_EQ(rwb_compare(a.p, d, 0), 0);
    EXPECT_EQ(rwb_compare(a.p, d, 1), 1);
    d->kh = 0;  // no body height: counts as the first one's
    EXPECT_EQ(rwb_compare(a.p, d, 0), 0);
    // The comparison is not symmetric: a body height of 0 is excused in the second outline, not in
    // the first.
    EXPECT_EQ(rwb_compare(d, a.p, 0), 1);
    d->kh = 2048;
    // Each difference is undone before the next one is made, so that every check fails or passes
    // for a single cause.
    d->y[3] += 1.f;
    EXPECT_EQ(rwb_compare(a.p, d, 0), 1);
    d->y[3] -= 1.f;
    d->k[2] = 14;
    EXPECT_EQ(rwb_compare(a.p, d, 0), 1);
    d->k[2] = 13;
    rwb_copy_zzi(d, nullptr);
    EXPECT_EQ(rwb_compare(a.p, d, 0), 1);
    // Without the instructions: equal, and still unequal by a point.
    EXPECT_EQ(rwb_compare(a.p, d, RWB_COMPARE_NO_INSTR), 0);
    EXPECT_EQ(rwb_compare(d, a.p, RWB_COMPARE_NO_INSTR | RWB_COMPARE_ZYNNUM), 1);
    d->x[0] += 0.5f;
    EXPECT_EQ(rwb_compare(a.p, d, RWB_COMPARE_NO_INSTR), 1);
    d->x[0] -= 0.5f;
    rwb_copy_zzi(d, z);
    // A NaN is unequal even to itself under a plain comparison, yet an outline compared with
    // itself must count as equal, while NaN against 500 must not.
    d->twid = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(rwb_compare(d, d, 0), 0);
    EXPECT_EQ(rwb_compare(a.p, d, 0), 1);
    d->twid = 500.;
    rwb_set_autohinting(d, 1);
    EXPECT_EQ(rwb_compare(a.p, d, 0), 1);
    rwb_set_autohinting(d, 0);
    rwb_set_kxytype(d, RWBS_KXY_BE);
    EXPECT_EQ(rwb_compare(a.p, d, 0), 1);
    EXPECT_EQ(rwb_compare(nullptr, d, 0), 1);

    // A copy over a bigger outline; a copy from null empties.
    Buf c;
    // The target starts with 15 points in three contours, more than the source has, so leftovers
    // of the old outline would show in the comparison.
    setPoints(c.p, square(0, 0, 1) + square(0, 0, 2) + square(0, 0, 3));
    EXPECT_EQ(rwb_copy(c.p, a.p), 0);
    EXPECT_EQ(rwb_compare(a.p, c.p, 1), 0);
    EXPECT_EQ(rwb_copy(c.p, c.p), 0);
    EXPECT_EQ(rwb_copy(c.p, nullptr), 0);
    EXPECT_EQ(rwb_zqtot(c.p), 0);
    EXPECT_EQ(rwb_copy(nullptr, a.p), RWBS_NO_RWB_DATA);
    rwb_free(&d);
    // Duplicating null gives an empty outline and not a null pointer, so the caller still has
    // something to free.
    d = rwb_dup(nullptr);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(rwb_zqtot(d), 0);
    rwb_free(&d);
}

// 1200 squares of five points make 6000 points, while the target begins with room for about ten;
// both the point arrays and the contour header have to grow during the copy.
TEST(RwbSel, CopyGrowsTheTargetAndItsContourHeader)
{
    Buf a, c;
    std::vector<Pt> pts;
    for (int i = 0; i < 1200; ++i) pts = pts + square(static_cast<float>(30 * i), 0, 10);
    ASSERT_EQ(setPoints(a.p, pts), 0);
    ASSERT_EQ(rwb_number_of_contours(a.p), 1200);
    rwb_check_lkxy(c.p, 2, 10);
    EXPECT_EQ(rwb_copy(c.p, a.p), 0);
    EXPECT_EQ(rwb_number_of_contours(c.p), 1200);
    EXPECT_GE(rwb_zqmax(c.p), 6000);
    EXPECT_EQ(rwb_compare(a.p, c.p, 1), 0);
}

TEST(RwbSel, ScanlineCopyCompares)
{
    Buf a, c;
    rwb_alloc_kxyhead(a.p);
    rwb_set_kxytype(a.p, RWBS_KXY_SC);
    const int32_t table[5] = {4, 3, 0, 2, 4};
    const int16_t leaps[4] = {10, 20, 30, 40};
    // In this kind the float arrays hold integers: 32-bit ones in y, 16-bit ones in x. They are
    // written as raw bytes, since assigning them element by element would convert them to floats.
    memcpy(a.p->y, table, sizeof table);
    memcpy(a.p->x, leaps, sizeof leaps);
    a.p->zqtot = rwb_sc_min_lkxy(a.p);
    EXPECT_EQ(a.p->zqtot, 6);
    ASSERT_EQ(rwb_copy(c.p, a.p), 0);
    EXPECT_EQ(rwb_compare(a.p, c.p, 1), 0);
    EXPECT_EQ(rwb_number_of_scanlines(c.p), 3);
    EXPECT_EQ(rwb_scanleaps(c.p)[3], 40);
    int16_t other = 41;
    // Byte 6 is where the fourth 16-bit leap starts; changing 40 to 41 there must be noticed
    // although the entries are not real floats.
    memcpy(reinterpret_cast<unsigned char *>(c.p->x) + 6, &other, 2);
    EXPECT_EQ(rwb_compare(a.p, c.p, 1), 1);
}

TEST(RwbSel, FixupOwnFilesMovesToMinimumXZero)
{
    Buf b;
    setPoints(b.p, {{120.4f, 10.6f, 12}, {300.2f, 10.6f, 13}, {300.2f, 500.5f, 13},
                    {120.4f, 10.6f, 13}});
    rwb_copy_header_hv(b.p, 1, 600.3, 30.6, 999.6, 100.4);
    ASSERT_EQ(rwb_fixup_extern(b.p, 0), 0);
    const float *h = b.p->head;
    EXPECT_EQ(b.p->x[0], 0.f);
    EXPECT_EQ(b.p->x[1], 180.f);
    EXPECT_EQ(b.p->y[2], 501.f);
    EXPECT_EQ(b.p->y[0], 11.f);
    EXPECT_EQ(h[12], 0.f);
    EXPECT_EQ(h[13], 180.f);
    EXPECT_EQ(h[8], 600.f);
    EXPECT_EQ(h[9], 31.f);
    EXPECT_EQ(rwb_twid(b.p), 600.);
    EXPECT_EQ(rwb_lsb(b.p), 31.);
    EXPECT_EQ(rwb_thig(b.p), 1000.);
    EXPECT_EQ(rwb_tsb(b.p), 100.);
}

// A width of 35001 does not fit a signed 16-bit number. Coordinates and header entries 8 to 15
// then come out as multiples of 2.
TEST(RwbSel, FixupOwnFilesCoarseUnitForWideGlyphs)
{
    Buf b;
    setPoints(b.p, {{0, 0, 12}, {35001, 0, 13}, {35001, 1001, 13}, {0, 0, 13}});
    rwb_copy_header_hv(b.p, 1, 40000., 0., 1001.4, 3.4);
    ASSERT_EQ(rwb_fixup_extern(b.p, 0), 0);
    const float *h = b.p->head;
    for (int i = 8; i <= 15; ++i) EXPECT_EQ(std::fmod(h[i], 2.f), 0.f) << i;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(std::fmod(b.p->x[i], 2.f), 0.f);
        EXPECT_EQ(std::fmod(b.p->y[i], 2.f), 0.f);
    }
    // The separate height values are rounded to whole units only, so 1001.4 becomes the odd 1001
    // although the header entries are even.
    EXPECT_EQ(rwb_thig(b.p), 1001.);
    EXPECT_EQ(rwb_tsb(b.p), 3.);
}

TEST(RwbSel, FixupGlyfPutsTheOriginAtZero)
{
    Buf b;
    setPoints(b.p, {{120.4f, 0.5f, 12}, {220.4f, 0.5f, 13}, {220.4f, 99.4f, 13},
                    {120.4f, 0.5f, 13}});
    rwb_copy_header_hv(b.p, 1, 300.5, 30.6, 1000., 0.);
    ASSERT_EQ(rwb_fixup_extern(b.p, 2), 0);
    EXPECT_EQ(b.p->x[0], 31.f);  // 120.4 - 89 rounded
    EXPECT_EQ(b.p->x[1], 131.f);
    EXPECT_EQ(b.p->y[0], 1.f);
    EXPECT_EQ(b.p->y[2], 99.f);
    const float *h = b.p->head;
    EXPECT_EQ(h[12], 31.f);
    EXPECT_EQ(h[13], 131.f);
    EXPECT_EQ(h[9], 31.f);
    EXPECT_EQ(h[8], 301.f);
    EXPECT_EQ(h[10], 100.f);
    // The right side bearing is computed from values already rounded, 301 - 31 - 100 = 170, so
    // that the three parts add up to the advance width exactly.
    EXPECT_EQ(h[11], 301.f - 31.f - 100.f);
    EXPECT_EQ(rwb_lsb(b.p), 31.);
    // 'CFF ' takes the same fix-up; an unknown format none.
    Buf c;
    setPoints(c.p, {{120.4f, 0.5f, 12}, {220.4f, 0.5f, 13}});
    rwb_copy_lsb(c.p, 30.6);
    rwb_fixup_extern(c.p, 1);
    EXPECT_EQ(c.p->x[0], 31.f);
    Buf d;
    setPoints(d.p, {{120.4f, 0.5f, 12}, {220.4f, 0.5f, 13}});
    rwb_fixup_extern(d.p, 7);
    EXPECT_EQ(d.p->x[0], 120.4f);
    EXPECT_EQ(rwb_fixup_extern(nullptr, 2), RWBS_NO_RWB_DATA);
}

TEST(RwbSel, FixupGlyfKeepsImpliedPointsImplied)
{
    // A quadratic contour: on, off, implied on (the exact middle, at half
    // units), off, on; a point near a middle, one between an on-curve and
    // an off-curve point, and a contour starting off-curve.
    const std::vector<Pt> pts = {{0.f, 0.f, 12},     {101.f, 0.f, 14},  {150.5f, 50.5f, 13}, {200.f, 101.f, 14},
                                 {200.f, 200.f, 13}, {150.5f, 250.f, 13}, {100.f, 300.f, 14}, {50.4f, 300.4f, 13},
                                 {0.f, 301.f, 14},   {0.f, 0.f, 13},    {301.f, 0.f, 12},   {400.5f, 0.5f, 13},
                                 {500.f, 1.f, 14},   {500.f, 100.f, 13}, {301.f, 0.f, 14}};
    // The same points are run as a quadratic and as a cubic outline; implied tells whether a point
    // in the exact middle may stay on a half unit. Cubic outlines have no implied points, so there
    // it is rounded.
    struct Case
    {
        int32_t kind;
        bool implied;
    };
    for (const Case c : {Case{RWBS_KXY_QQ, true}, Case{RWBS_KXY_BE, false}}) {
        Buf b;
        setPoints(b.p, pts);
        rwb_set_kxytype(b.p, c.kind);
        // With a left side bearing of 0 and the leftmost point at 0 the fix-up has nothing to
        // move, which leaves rounding as the only change.
        rwb_copy_header_hv(b.p, 1, 600., 0., 1000., 0.);
        ASSERT_EQ(rwb_fixup_extern(b.p, 2), 0);
        const float *x = b.p->x, *y = b.p->y;
        // The implied middle stays the middle: 'glyf' leaves it out.
        EXPECT_EQ(x[2], c.implied ? 150.5f : 151.f) << c.kind;
        EXPECT_EQ(y[2], c.implied ? 50.5f : 51.f) << c.kind;
        // Points of their own are rounded as before.
        EXPECT_EQ(x[5], 151.f) << c.kind;
        EXPECT_EQ(x[7], 50.f) << c.kind;
        EXPECT_EQ(y[7], 300.f) << c.kind;
        // Between the off-curve start of a contour and an off-curve point.
        EXPECT_EQ(x[11], c.implied ? 400.5f : 401.f) << c.kind;
        EXPECT_EQ(y[11], c.implied ? 0.5f : 1.f) << c.kind;
        // The remaining points, apart from the two closing copies at 9 and 14; the middles 2 and
        // 11 and the near misses 5 and 7 are checked above.
        for (int i : {0, 1, 3, 4, 6, 8, 10, 12, 13})
            EXPECT_EQ(x[i], std::round(pts[size_t(i)].x)) << c.kind << " " << i;
        if (c.implied) {
            // Written: the implied point is left out, the others stay.
            const int32_t before = rwb_zqtot(b.p);
            ASSERT_EQ(rwb_delete_qq_anchor(b.p), 0);
            // Points 2 and 11 go. Point 7 stays: rounded to (50, 300), it is not the middle (50,
            // 300.5) of its neighbours.
            EXPECT_EQ(rwb_zqtot(b.p), before - 2);
        }
    }
}

}  // namespace

} // namespace test_rwbsel
} // namespace
