/*
 * Builds small big-endian tables byte by byte, decodes them with the SfntExtInt readers and checks
 * the resulting structs. The gasp and cvt tests also encode the struct again and compare length or
 * bytes. A reader returns 0 and hands back a table that the matching SfntFreeInt call releases,
 * while a writer's buffer goes to fifa. Tables with missing bytes or impossible sizes must give
 * TT_SYNTAX_ERR.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "bebytes.h"
#include "ttdevice.h"
#include "zynmalloc.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttdevice {

using velmotest::BE;
using velmotest::HeapBytes;

TEST(TtGasp, RangesAndSorting)
{
    BE empty;
    empty.u16(1).u16(0);
    SfntGaspTable *g = nullptr;
    ASSERT_EQ(SfntExtIntGasp(empty.data(), &g, empty.size()), 0);
    EXPECT_EQ(g->numRanges, 0);
    uint8_t *out;
    uint32_t len;
    ASSERT_EQ(SfntIntExtGasp(g, &out, &len), 0);
    EXPECT_EQ(velmotest::bytes(out, len), empty.s);
    fifa(&out);
    SfntFreeIntGasp(&g);

    BE b;
    // The ranges stand in descending order, 65535 then 8, so the sort has work to do; 4 header
    // bytes plus 2 x 4 make the 12 checked below.
    b.u16(1).u16(2).u16(0xFFFF).u16(15).u16(8).u16(2);
    ASSERT_EQ(SfntExtIntGasp(b.data(), &g, b.size()), 0);
    qsort(g->gaspRange, g->numRanges, sizeof(GASPRANGE), GaspCompare);
    EXPECT_EQ(g->gaspRange[0].rangeMaxPPEM, 8);
    ASSERT_EQ(SfntIntExtGasp(g, &out, &len), 0);
    EXPECT_EQ(len, 12u);
    fifa(&out);
    SfntFreeIntGasp(&g);
    HeapBytes cut(b.s, 11);
    EXPECT_EQ(SfntExtIntGasp(cut.p, &g, cut.n), TT_SYNTAX_ERR);
    EXPECT_EQ(g, nullptr);
}

TEST(TtCvt, OddLength)
{
    BE b;
    // Seven bytes give 7 / 2 = 3 entries; the odd byte 9 is dropped.
    b.u16(1).u16((uint16_t)-2).u16(300).u8(9);
    HeapBytes in(b.s);
    SfntCvtTable *c = nullptr;
    ASSERT_EQ(SfntExtIntCvt(in.p, &c, in.n), 0);
    ASSERT_EQ(c->NumEntries, 3u);
    EXPECT_EQ(c->value[1], -2);
    uint8_t *out;
    uint32_t len;
    ASSERT_EQ(SfntIntExtCvt(c, &out, &len), 0);
    EXPECT_EQ(len, 6u);
    // Reads two bytes beyond len: the writer's buffer must be zero-padded to a multiple of four.
    EXPECT_EQ(velmotest::bytes(out, 8), b.s.substr(0, 6) + std::string(2, '\0'));
    fifa(&out);
    SfntFreeIntCvt(&c);
    EXPECT_EQ(c, nullptr);
}

TEST(TtLTSH, Read)
{
    BE b;
    b.u16(0).u16(3).u8(1).u8(20).u8(255);
    SfntLTSHTable *t = nullptr;
    ASSERT_EQ(SfntExtIntLTSH(b.data(), &t, b.size()), 0);
    EXPECT_EQ(t->numGlyphs, 3);
    EXPECT_EQ(t->yPels[2], 255);
    SfntFreeIntLTSH(&t);
    HeapBytes cut(b.s, 6);
    EXPECT_EQ(SfntExtIntLTSH(cut.p, &t, cut.n), TT_SYNTAX_ERR);
}

TEST(TtHdmx, RecordsBySize)
{
    BE b;
    // A record is 12 bytes: size, maximum width and ten widths. The table doesn't hold the glyph
    // count, so the caller passes it.
    b.u16(0).u16(2).u32(12);
    b.u8(9).u8(10);
    for (int i = 0; i < 10; i++)
        b.u8(i);
    b.u8(12).u8(14);
    for (int i = 0; i < 10; i++)
        b.u8(100 + i);
    HeapBytes in(b.s);
    SfntHdmxTable *t = nullptr;
    ASSERT_EQ(SfntExtIntHdmx(in.p, &t, 10, in.n), 0);
    EXPECT_EQ(t->pDeviceRec[1].pixelsize, 12);
    EXPECT_EQ(t->pDeviceRec[1].maxwidth, 14);
    EXPECT_EQ(t->pDeviceRec[1].width[0], 100);  // bytes 22-31
    EXPECT_EQ(t->pDeviceRec[1].width[9], 109);
    SfntFreeIntHdmx(&t);
    // Eleven glyphs would need 2 + 11 = 13 bytes a record.
    EXPECT_EQ(SfntExtIntHdmx(in.p, &t, 11, in.n), TT_SYNTAX_ERR);  // records too short
    HeapBytes cut(b.s, 31);
    EXPECT_EQ(SfntExtIntHdmx(cut.p, &t, 10, cut.n), TT_SYNTAX_ERR);
}

TEST(TtVDMX, SharedGroups)
{
    BE b;
    b.u16(1).u16(1).u16(2);
    b.u8(1).u8(1).u8(1).u8(1).u8(0).u8(0).u8(0).u8(0);
    b.u16(18).u16(18);  // both ratios point to one group
    // The group takes 4 + 2 x 6 = 16 bytes, so the table ends at 34; 0xFFF6 is -10 as a signed
    // word.
    b.u16(2).u8(8).u8(9).u16(8).u16(7).u16(0xFFF6).u16(9).u16(8).u16((uint16_t)-2);
    HeapBytes in(b.s);
    SfntVDMXTable *t = nullptr;
    ASSERT_EQ(SfntExtIntVDMX(in.p, &t, in.n), 0);
    ASSERT_EQ(t->numRatios, 2);
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(t->pgroups[i].recs, 2);
        EXPECT_EQ(t->pgroups[i].startsz, 8);
        EXPECT_EQ(t->pgroups[i].pentry[0].yMin, -10);
        EXPECT_EQ(t->pgroups[i].pentry[1].yPelHeight, 9);
    }
    // Sharing ends at decoding: each ratio gets its own entry array.
    EXPECT_NE(t->pgroups[0].pentry, t->pgroups[1].pentry);
    SfntFreeIntVDMX(&t);
    HeapBytes cut(b.s, b.size() - 1);
    EXPECT_EQ(SfntExtIntVDMX(cut.p, &t, cut.n), TT_SYNTAX_ERR);
    // Offsets start at 6 + 2 x 4 = 14, so this makes the first one 40, beyond the 34 bytes.
    b.s[15] = 40;  // second offset past the end
    HeapBytes bad(b.s);
    EXPECT_EQ(SfntExtIntVDMX(bad.p, &t, bad.n), TT_SYNTAX_ERR);
    EXPECT_EQ(t, nullptr);
}

} // namespace test_ttdevice
} // namespace
