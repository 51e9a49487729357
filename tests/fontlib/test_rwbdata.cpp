// Outline buffer: life cycle, capacities, flags, status and the instruction blob.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "rwbdata.h"
#include "statustable.h"
#include "zzi.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_rwbdata {

namespace {

std::vector<uint8_t> makeZzi(uint32_t total, uint8_t fill)
{
    std::vector<uint8_t> b(total < 4 ? 4 : total, fill);
    memcpy(b.data(), &total, 4);
    return b;
}

TEST(RwbData, NewBufferHasNoArraysUntilFirstAccess)
{
    rwb_data *p = rwb_alloc();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(rwb_zqtot(p), 0);
    EXPECT_EQ(rwb_zynnum(p), -1);
    EXPECT_EQ(rwb_kxytype(p), 0);
    EXPECT_EQ(p->head, nullptr);
    EXPECT_EQ(p->k, nullptr);
    // The first arrays: room for a small glyph.
    ASSERT_NE(rwb_k(p), nullptr);
    EXPECT_EQ(rwb_zqmax(p), RWB_DEFAULT_LKXY);
    EXPECT_EQ(p->lkhead, RWB_DEFAULT_LKHEAD);
    EXPECT_EQ(*rwb_lkhead(p), RWB_DEFAULT_LKHEAD);
    EXPECT_EQ(p->lisc, 2 * RWB_DEFAULT_LKXY);
    EXPECT_EQ(p->lis, RWB_DEFAULT_LKXY);
    EXPECT_EQ(static_cast<void *>(p->isc), static_cast<void *>(p->x));
    EXPECT_EQ(static_cast<void *>(p->isczei), static_cast<void *>(p->y));
    rwb_free(&p);
    EXPECT_EQ(p, nullptr);
    rwb_free(&p);  // null is allowed
}

// n square contours side by side (4 points and the closing copy each) as
// arrays.
struct Squares {
    std::vector<int16_t> k;
    std::vector<float> x, y;
    explicit Squares(int n)
    {
        for (int i = 0; i < n; ++i) {
            const float x0 = 20.f * (i % 40), y0 = 20.f * (i / 40);
            const float px[5] = {x0, x0 + 10, x0 + 10, x0, x0}, py[5] = {y0, y0, y0 + 10, y0 + 10, y0};
            for (int j = 0; j < 5; ++j) {
                k.push_back(j == 0 ? 12 : 13);
                x.push_back(px[j]);
                y.push_back(py[j]);
            }
        }
    }
    int32_t n() const { return (int32_t)k.size(); }
};

// A buffer is made at the size its outline needs: a copy, a duplicate and a
// blob's outline get exactly its points and the contour header of its
// contours; a drawing grows by doubling; the work room of the numeric
// routines is had and given back.
TEST(RwbData, BufferIsMadeAtTheSizeItsOutlineNeeds)
{
    const Squares sq(300);
    rwb_data *p = rwb_alloc();
    ASSERT_EQ(rwb_copy_kxy(p, sq.n(), sq.k.data(), sq.x.data(), sq.y.data()), 0);
    EXPECT_EQ(rwb_zqmax(p), 1500);
    EXPECT_EQ(p->lkhead, 6 * 300 + 2);
    // Every point of the capacity is usable: the sanitizers see a write past it.
    p->k[1499] = 13;
    rwb_data *d = rwb_dup(p);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(rwb_zqmax(d), 1500);
    EXPECT_EQ(d->lkhead, 6 * 300 + 2);
    uint32_t length = 0;
    ASSERT_EQ(rwb_deflate(p, 0, nullptr, &length), 0);
    std::vector<uint8_t> blob(length);
    ASSERT_EQ(rwb_deflate(p, 0, blob.data(), &length), 0);
    rwb_data *q = rwb_alloc();
    uint32_t used = length;
    ASSERT_EQ(rwb_inflate(q, blob.data(), &used), 0);
    EXPECT_EQ(rwb_zqtot(q), 1500);
    EXPECT_EQ(rwb_zqmax(q), 1500);
    // Growing to exactly the request, also a buffer without arrays.
    rwb_data *e = rwb_alloc();
    ASSERT_EQ(rwb_check_lkxy(e, 1, 10), 0);
    EXPECT_EQ(rwb_zqmax(e), 10);
    EXPECT_EQ(rwb_check_lkxy(e, 0, 11), RWBS_MAXKXY_ERR);
    EXPECT_EQ(rwb_zqmax(e), 10);
    // A drawing of 500 points: the room doubled from 10 until they fit.
    rwb_draw_begin(e);
    rwb_draw_moveto(e, 0, 0);
    for (int i = 1; i < 500; ++i)
        rwb_draw_lineto(e, (float)i, (float)(i % 7));
    rwb_draw_end(e);
    EXPECT_EQ(rwb_ista(e), 0);
    EXPECT_GE(rwb_zqtot(e), 500);
    EXPECT_EQ(rwb_zqmax(e), 640);
    // The work room, and back to what the outline holds, not below the floors.
    ASSERT_EQ(rwb_reserve_work(p), 0);
    EXPECT_EQ(rwb_zqmax(p), RWB_WORK_LKXY);
    EXPECT_GE(p->lkhead, RWB_WORK_LKHEAD);
    ASSERT_EQ(rwb_reserve_work(p), 0);
    EXPECT_EQ(rwb_zqmax(p), RWB_WORK_LKXY);
    ASSERT_EQ(rwb_trim(p, 2000, 0), 0);
    EXPECT_EQ(rwb_zqmax(p), 2000);
    EXPECT_EQ(p->lkhead, 6 * 300 + 2);
    ASSERT_EQ(rwb_trim(p, 0, 0), 0);
    EXPECT_EQ(rwb_zqmax(p), 1500);
    EXPECT_EQ(rwb_zqtot(p), 1500);
    EXPECT_EQ(rwb_compare(p, d, 1), 0);
    EXPECT_EQ(rwb_trim(nullptr, 0, 0), RWBS_NO_RWB_DATA);
    EXPECT_EQ(rwb_reserve_work(nullptr), RWBS_NO_RWB_DATA);
    for (rwb_data **b : {&p, &d, &q, &e})
        rwb_free(b);
}

// A drawing of n square contours side by side (n 0: no points; -1: one
// lone point), its header rebuilt by the drawing's end.
void drawSquares(rwb_data *p, int n)
{
    rwb_copy_kxy(p, 0, nullptr, nullptr, nullptr);
    rwb_draw_begin(p);
    rwb_set_kxytype(p, RWBS_KXY_BE);
    if (n < 0) {
        rwb_draw_moveto(p, 5, 5);
    }
    for (int i = 0; i < n; ++i) {
        const float x = 20.f * (i % 40), y = 20.f * (i / 40);
        rwb_draw_moveto(p, x, y);
        rwb_draw_lineto(p, x + 10, y);
        rwb_draw_lineto(p, x + 10, y + 10);
        rwb_draw_lineto(p, x, y + 10);
        rwb_draw_closepath(p);
    }
    rwb_copy_header(p, 7, 500, 0);
    rwb_draw_end(p);
}

// A buffer recycled after a glyph is the same as a new one: both headers
// all zero (the contour header over the words the glyph before it used,
// whatever it held), the fields as rwb_init leaves them, its arrays and
// capacities kept; drawing the next glyph into it gives the headers a new
// buffer gets. Buffers with a selection or instructions, or without arrays,
// are refused and left as they were.
TEST(RwbData, RecycledBufferIsLikeANewOne)
{
    rwb_data *p = rwb_alloc();
    ASSERT_NE(rwb_k(p), nullptr);
    const int order[] = {999, 3, -1, 0, 120, 1, 64, 65, 2, 999, 1200, 0};
    for (size_t t = 0; t + 1 < sizeof order / sizeof order[0]; ++t) {
        SCOPED_TRACE(order[t]);
        drawSquares(p, order[t]);
        ASSERT_EQ(rwb_ista(p), 0);
        const int16_t *k = p->k;
        const int32_t lkxy = p->lkxy, lkhead = p->lkhead;
        ASSERT_TRUE(rwb_recycle(p));
        EXPECT_EQ(p->k, k);
        EXPECT_EQ(p->lkxy, lkxy);
        EXPECT_EQ(p->lkhead, lkhead);
        for (int i = 0; i < p->lkhead; ++i)
            ASSERT_EQ(p->khead[i], 0) << i;
        for (int i = 0; i < RWB_HEAD_SIZE; ++i)
            ASSERT_EQ(p->head[i], 0.f) << i;
        EXPECT_EQ(p->zqtot, 0);
        EXPECT_EQ(p->zynNum, -1);
        EXPECT_EQ(p->lflags, 0);
        EXPECT_EQ(p->kh, 0);
        EXPECT_EQ(p->twid, 0.);
        EXPECT_EQ(p->ista, 0);
        EXPECT_EQ(static_cast<void *>(p->isc), static_cast<void *>(p->x));
        EXPECT_EQ(p->lis, lkxy);
        // The next glyph as a new buffer draws it.
        rwb_data *q = rwb_alloc();
        drawSquares(p, order[t + 1]);
        drawSquares(q, order[t + 1]);
        const int32_t words = std::min(p->lkhead, q->lkhead);
        ASSERT_EQ(memcmp(p->khead, q->khead, size_t(words) * sizeof(int16_t)), 0);
        for (int i = words; i < p->lkhead; ++i)
            ASSERT_EQ(p->khead[i], 0) << i;
        ASSERT_EQ(memcmp(p->head, q->head, RWB_HEAD_SIZE * sizeof(float)), 0);
        rwb_free(&q);
        ASSERT_TRUE(rwb_recycle(p));
    }
    rwb_free(&p);
    // A selection, an instruction blob: not recycled, nothing changed.
    p = rwb_alloc();
    drawSquares(p, 2);
    ASSERT_NE(rwb_sel(p, 1), nullptr);
    EXPECT_FALSE(rwb_recycle(p));
    EXPECT_EQ(p->zqtot, 10);
    rwb_sel(p, 4);
    const std::vector<uint8_t> blob = makeZzi(12, 3);
    ASSERT_EQ(rwb_copy_zzi(p, blob.data()), 0);
    const int32_t two = p->zqtot;
    EXPECT_FALSE(rwb_recycle(p));
    EXPECT_EQ(p->zqtot, two);
    rwb_free(&p);
    EXPECT_FALSE(rwb_recycle(nullptr));
    rwb_data *fresh = rwb_alloc();
    EXPECT_FALSE(rwb_recycle(fresh)); // no arrays yet
    rwb_free(&fresh);
}

TEST(RwbData, NullBufferGivesNeutralValues)
{
    EXPECT_EQ(rwb_alloc_kxyhead(nullptr), RWBS_NO_RWB_DATA);
    EXPECT_EQ(rwb_check_lkxy(nullptr, 1, 10), RWBS_NO_RWB_DATA);
    EXPECT_EQ(rwb_check_lkhead(nullptr, 1, 10), RWBS_NO_RWB_DATA);
    EXPECT_EQ(rwb_ista(nullptr), RWBS_NO_RWB_DATA);
    EXPECT_EQ(rwb_k(nullptr), nullptr);
    EXPECT_EQ(rwb_lkhead(nullptr), nullptr);
    EXPECT_EQ(rwb_zqmax(nullptr), 0);
    EXPECT_EQ(rwb_zynnum(nullptr), -1);
    EXPECT_EQ(rwb_kh(nullptr, 15000), 15000);
    EXPECT_EQ(rwb_sc_min_lkxy(nullptr), 0);
    EXPECT_FALSE(rwb_notfound(nullptr));
    EXPECT_EQ(rwb_other_error(nullptr), 0);
    EXPECT_EQ(rwb_copy_flags(nullptr, 1), RWBS_NO_RWB_DATA);
}

TEST(RwbData, PointCapacityGrowsShrinksOrRefuses)
{
    rwb_data *p = rwb_alloc();
    EXPECT_EQ(rwb_check_lkxy(p, 0, RWB_DEFAULT_LKXY + 1), RWBS_MAXKXY_ERR);
    EXPECT_EQ(rwb_ista(p), RWBS_MAXKXY_ERR);
    EXPECT_EQ(rwb_zqmax(p), RWB_DEFAULT_LKXY);
    ASSERT_EQ(rwb_check_lkxy(p, 1, 30000), 0);
    p->x[29999] = 42.5f;
    p->k[29999] = 13;
    EXPECT_EQ(rwb_check_lkxy(p, 1, 30001), 0);
    EXPECT_EQ(rwb_zqmax(p), 30001);
    EXPECT_EQ(p->lisc, 60002);
    EXPECT_EQ(p->lis, 30001);
    EXPECT_EQ(p->x[29999], 42.5f);
    EXPECT_EQ(p->k[29999], 13);
    p->sel = static_cast<int32_t *>(calloc(30001, 4));
    p->sel[4] = 1;
    EXPECT_EQ(rwb_check_lkxy(p, 1, 10), 0);  // no shrink without bit 2
    EXPECT_EQ(rwb_zqmax(p), 30001);
    EXPECT_EQ(rwb_check_lkxy(p, 2, 10), 0);
    EXPECT_EQ(rwb_zqmax(p), 10);
    EXPECT_EQ(p->sel[4], 1);
    EXPECT_EQ(static_cast<void *>(p->isc), static_cast<void *>(p->x));
    EXPECT_EQ(rwb_check_lkxy(p, 2, 0), 0);  // 0 counts as 1
    EXPECT_EQ(rwb_zqmax(p), 1);
    rwb_free(&p);
}

TEST(RwbData, ContourHeaderCapacity)
{
    rwb_data *p = rwb_alloc();
    EXPECT_EQ(rwb_check_lkhead(p, 0, 8), 0);
    EXPECT_EQ(rwb_check_lkhead(p, 0, 9), RWBS_MAXKHEAD_ERR);
    EXPECT_EQ(p->lkhead, RWB_DEFAULT_LKHEAD);
    EXPECT_EQ(rwb_check_lkhead(p, 1, 999), 0);
    EXPECT_EQ(p->lkhead, 5996);
    EXPECT_EQ(rwb_check_lkhead(p, 0, 1000), RWBS_MAXKHEAD_ERR);
    EXPECT_EQ(rwb_check_lkhead(p, 1, 1000), 0);
    EXPECT_EQ(p->lkhead, 6002);
    EXPECT_EQ(rwb_check_lkhead(p, 3, 10), 0);
    EXPECT_EQ(p->lkhead, 62);
    rwb_free(&p);
}

TEST(RwbData, FlagsAndStatus)
{
    rwb_data *p = rwb_alloc();
    rwb_set_flags(p, 0x1234, 1);
    EXPECT_EQ(rwb_flags(p), 0x1234);
    rwb_set_kxytype(p, 0x15);
    EXPECT_EQ(rwb_kxytype(p), 5);
    EXPECT_EQ(rwb_flags(p), 0x1235);
    rwb_set_seltype(p, 0x125);
    EXPECT_EQ(rwb_seltype(p), 0x20);
    EXPECT_EQ(rwb_flags(p), 0x1225);
    EXPECT_EQ(rwb_autohinting(p), 4096);
    rwb_set_autohinting(p, 0);
    EXPECT_EQ(rwb_autohinting(p), 0);
    rwb_set_flags(p, 0x0200, 0);
    EXPECT_EQ(rwb_flags(p), 0x0025);
    p->ista = 5;
    rwb_copy_flags(p, 0x11);
    EXPECT_EQ(rwb_flags(p), 0x11);
    EXPECT_EQ(rwb_ista(p), 0);
    rwb_set_other_error(p, 17);
    EXPECT_EQ(rwb_ista(p), 1017);
    EXPECT_EQ(rwb_other_error(p), 17);
    p->ista = 18;
    EXPECT_TRUE(rwb_notfound(p));
    EXPECT_EQ(rwb_kh(p, 15000), 15000);
    p->kh = 1000;
    EXPECT_EQ(rwb_kh(p, 15000), 1000);
    rwb_free(&p);
}

// Every status the buffer's operations and the file layers return has its
// own words; unknown codes say so.
TEST(RwbData, StatusTexts)
{
    velmotest::expectStatusTable(RWBS_STATUS_TABLE, rwb_status_text, "unknown status");
    EXPECT_STREQ(rwb_status_text(106), "the point capacity is too small and may not grow");
    EXPECT_STREQ(rwb_status_text(0), "no error");
    EXPECT_STREQ(rwb_status_text(1019), "an error of the converter");
    EXPECT_STREQ(rwb_status_text(7), "an error of the font file");
    EXPECT_STREQ(rwb_status_text(113), "unknown status");
    EXPECT_STREQ(rwb_status_text(-3), "unknown status");
}

TEST(RwbData, ScanlineViews)
{
    rwb_data *p = rwb_alloc();
    EXPECT_EQ(rwb_max_scanlines(p), 0);  // not SC
    EXPECT_EQ(rwb_scanlines(p), nullptr);
    rwb_set_kxytype(p, RWBS_KXY_SC);
    EXPECT_EQ(rwb_max_scanlines(p), RWB_DEFAULT_LKXY - 2);
    EXPECT_EQ(rwb_max_scanleaps(p), 2 * RWB_DEFAULT_LKXY);
    ASSERT_EQ(rwb_reserve_work(p), 0);
    EXPECT_EQ(rwb_max_scanlines(p), 29998);
    EXPECT_EQ(rwb_max_scanleaps(p), 60000);
    int32_t head[4] = {5, 2, 3, 2};
    memcpy(p->y, head, sizeof head);
    EXPECT_EQ(rwb_number_of_scanleaps(p), 5);
    EXPECT_EQ(rwb_number_of_scanlines(p), 2);
    EXPECT_EQ(rwb_scanlines(p), p->isczei + 2);
    EXPECT_EQ(rwb_scanleaps(p), p->isc);
    // Two run transitions per point slot; the line table with its two leading
    // entries and one spare.
    EXPECT_EQ(rwb_sc_min_lkxy(p), 5);
    head[0] = 40;
    memcpy(p->y, head, 4);
    EXPECT_EQ(rwb_sc_min_lkxy(p), 21);
    // Counts beyond the storage are cut to it.
    head[1] = 1 << 30;
    memcpy(p->y + 1, &head[1], 4);
    EXPECT_EQ(rwb_sc_min_lkxy(p), 30000);
    EXPECT_EQ(rwb_number_of_scanlines(p), 29998);
    rwb_free(&p);
}

TEST(RwbData, ExitReleasesEverything)
{
    rwb_data d;
    rwb_init(&d);
    EXPECT_EQ(d.zynNum, -1);
    ASSERT_NE(rwb_x(&d), nullptr);
    auto z = makeZzi(8, 1);
    ASSERT_EQ(zzi_copy(&d.zzi, z.data()), 0);
    ASSERT_NE(rwb_zzi(&d), nullptr);
    d.sel = static_cast<int32_t *>(calloc(10, 4));
    EXPECT_EQ(rwb_exit(&d), 0);
    EXPECT_EQ(d.head, nullptr);
    EXPECT_EQ(d.zzi, nullptr);
    EXPECT_EQ(d.sel, nullptr);
    EXPECT_EQ(d.lkxy, 0);
}

TEST(Zzi, LengthCompareCopy)
{
    auto b3 = makeZzi(3, 0), b26 = makeZzi(26, 7), b4 = makeZzi(4, 0);
    EXPECT_EQ(zzi_len(nullptr), 0u);
    EXPECT_EQ(zzi_len(b3.data()), 0u);
    EXPECT_EQ(zzi_len(b26.data()), 26u);
    EXPECT_EQ(zzi_len(b4.data()), 4u);
    EXPECT_EQ(zzi_compare(nullptr, nullptr), 0);
    EXPECT_EQ(zzi_compare(nullptr, b3.data()), 0);
    EXPECT_EQ(zzi_compare(b3.data(), b26.data()), 1);
    auto c26 = b26;
    EXPECT_EQ(zzi_compare(b26.data(), c26.data()), 0);
    c26[20] ^= 1;
    EXPECT_EQ(zzi_compare(b26.data(), c26.data()), 1);

    uint8_t *to = nullptr;
    EXPECT_EQ(zzi_copy(&to, b26.data()), 0);
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(zzi_compare(to, b26.data()), 0);
    EXPECT_EQ(zzi_copy(&to, b4.data()), 0);  // an empty-block blob is still a blob
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(zzi_len(to), 4u);
    EXPECT_EQ(zzi_copy(&to, nullptr), 0);
    EXPECT_EQ(to, nullptr);
    EXPECT_EQ(zzi_copy(nullptr, b26.data()), 0);
    zzi_free(&to);
    zzi_free(nullptr);
}

}  // namespace

} // namespace test_rwbdata
} // namespace
