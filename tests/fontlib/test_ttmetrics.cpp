/*
 * Feeds hand-built big-endian tables to the head, hhea, vhea, maxp, hmtx, vmtx and VORG readers,
 * checks fields of the resulting structs, then writes the structs back and compares bytes. Tests
 * follow one path: read into a pointer the caller owns, write into an output buffer the caller
 * also owns, release both. Truncated tables and impossible counts must give TT_SYNTAX_ERR. The
 * metrics tables don't carry their own counts, so glyph and long-metric numbers are passed in
 * beside the bytes.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "bebytes.h"
#include "tthead.h"
#include "tthhea.h"
#include "ttmaxp.h"
#include "ttmetrics.h"
#include "zynmalloc.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttmetrics {

using velmotest::BE;
using velmotest::HeapBytes;

// Builds a 54-byte head table: 20 bytes up to the units per em, two 8-byte dates, then nine 16-bit
// fields. The parameter is the high half of the creation date; the modification date keeps a zero
// high half.
static BE headBytes(uint32_t createdHigh)
{
    BE b;
    b.u32(0x10000).u32(0x18000).u32(0x12345678).u32(0x5F0F3CF5).u16(0x1F).u16(2048);
    b.u32(createdHigh).u32(3000000000u);  // created
    b.u32(0).u32(3000000001u);            // modified
    b.u16(0xFF00).u16(0xFF01).u16(1000).u16(900).u16(1).u16(9).u16(2).u16(1).u16(0);
    return b;
}

TEST(TtHead, DatesAndRoundTrip)
{
    BE b = headBytes(0);
    ASSERT_EQ(b.size(), 54u);
    SfntFontHeader *h = nullptr;
    ASSERT_EQ(SfntExtIntHead(b.data(), &h, b.size()), 0);
    // 3000000000 is above 2147483647, so a low half read as signed would come out negative here.
    EXPECT_EQ(h->created, 3000000000u);
    EXPECT_EQ(h->modified, 3000000001u);
    EXPECT_EQ(h->fontRevision, 0x18000);
    // 0xFF00 read as a signed 16-bit value is -256; the cast makes the expected side signed too.
    EXPECT_EQ(h->xMin, (int16_t)0xFF00);
    EXPECT_EQ(h->indexToLocFormat, 1);
    uint8_t *out;
    uint32_t len;
    ASSERT_EQ(SfntIntExtHead(h, &out, &len), 0);
    // The reported length leaves out the padding: 54 is the table's size, while the buffer holds
    // 56 bytes so that it ends on a 4-byte boundary.
    EXPECT_EQ(len, 54u);
    EXPECT_EQ(velmotest::bytes(out, 56).substr(54), std::string(2, '\0'));  // padded to 56
    EXPECT_EQ(velmotest::bytes(out, len), b.s);
    // The writer hands over a new buffer, so the old one is released before out is filled again
    // below.
    fifa(&out);
    SfntFreeIntHead(&h);
    EXPECT_EQ(h, nullptr);

    // Dates after 2040-02-06 need the high half: it is read and written.
    BE hi = headBytes(7);
    ASSERT_EQ(SfntExtIntHead(hi.data(), &h, hi.size()), 0);
    EXPECT_EQ(h->created, (int64_t(7) << 32) + 3000000000ll);
    ASSERT_EQ(SfntIntExtHead(h, &out, &len), 0);
    EXPECT_EQ(velmotest::bytes(out, len), hi.s);
    fifa(&out);
    SfntFreeIntHead(&h);
}

TEST(TtHead, ShortTables)
{
    BE b = headBytes(0);
    HeapBytes cut(b.s, 53);
    // Starts as a non-null value so that the null check below proves the reader cleared the
    // pointer on failure.
    SfntFontHeader *h = (SfntFontHeader *)1;
    EXPECT_EQ(SfntExtIntHead(cut.p, &h, cut.n), TT_SYNTAX_ERR);
    EXPECT_EQ(h, nullptr);
    SfntHorHeader *hh;
    // hhea and vhea both take 36 bytes, so the same 35-byte block is one short for either reader.
    HeapBytes h35(std::string(36, '\1'), 35);
    EXPECT_EQ(SfntExtIntHhea(h35.p, &hh, h35.n), TT_SYNTAX_ERR);
    SfntVheaTable *vh;
    EXPECT_EQ(SfntExtIntVhea(h35.p, &vh, h35.n), TT_SYNTAX_ERR);
}

TEST(TtHhea, FieldsInFileOrder)
{
    BE b;
    b.u32(0x10000);
    // Field i holds i, so a field read from the wrong place shows its position. Field 2 is 0xFF38,
    // which is -200 as a signed value. Four version bytes and 16 fields make 36 bytes.
    for (unsigned i = 1; i <= 16; i++)
        b.u16(i == 2 ? 0xFF38 : i);
    SfntHorHeader *h = nullptr;
    ASSERT_EQ(SfntExtIntHhea(b.data(), &h, b.size()), 0);
    EXPECT_EQ(h->ascender, 1);
    EXPECT_EQ(h->descender, -200);
    EXPECT_EQ(h->maxInterCharExpansion, 10);  // caretOffset
    EXPECT_EQ(h->slopRatio, 14);
    EXPECT_EQ(h->numberLongMetrics, 16);
    uint8_t *out;
    uint32_t len;
    ASSERT_EQ(SfntIntExtHhea(h, &out, &len), 0);
    // Fields 11 to 14 are reserved in the format but carry non-zero values here, so the writer has
    // to give them back rather than zero them.
    EXPECT_EQ(velmotest::bytes(out, len), b.s);
    fifa(&out);
    SfntFreeIntHhea(&h);

    // vhea has the same layout as hhea, so the same bytes serve; just the struct and its field
    // names differ.
    SfntVheaTable *v = nullptr;
    ASSERT_EQ(SfntExtIntVhea(b.data(), &v, b.size()), 0);
    EXPECT_EQ(v->caretOffset, 10);
    EXPECT_EQ(v->numberOfLongVerMetrics, 16);
    ASSERT_EQ(SfntIntExtVhea(v, &out, &len), 0);
    EXPECT_EQ(velmotest::bytes(out, len), b.s);
    fifa(&out);
    SfntFreeIntVhea(&v);
}

TEST(TtMaxp, ShortAndLongForms)
{
    BE b6;
    b6.u32(0x5000).u16(123);
    SfntMaxProfile *m = nullptr;
    ASSERT_EQ(SfntExtIntMaxpNew(b6.data(), &m, 6), 0);
    EXPECT_EQ(m->numGlyphs, 123);
    // The 6-byte form ends after the glyph count, and the fields it lacks read as 0.
    EXPECT_EQ(m->maxPoints, 0);
    EXPECT_EQ(m->maxComponentDepth, 0);
    uint8_t *out;
    uint32_t len;
    // The glyph count written is the argument, 77, not the 123 held in the struct.
    ASSERT_EQ(SfntIntExtMaxpNew(m, 77, &out, &len), 0);
    EXPECT_EQ(len, 6u);
    BE e6;
    e6.u32(0x5000).u16(77).u16(0);  // 8-byte buffer, zero tail
    EXPECT_EQ(velmotest::bytes(out, 8), e6.s);
    fifa(&out);
    SfntFreeIntMaxp(&m);

    BE b32;
    b32.u32(0x10000).u16(500);
    // Thirteen fields of 3, 6, up to 39 follow the 6-byte start, giving 32 bytes.
    for (unsigned i = 1; i <= 13; i++)
        b32.u16(i * 3);
    ASSERT_EQ(SfntExtIntMaxpNew(b32.data(), &m, 32), 0);
    EXPECT_EQ(m->maxPoints, 3);
    EXPECT_EQ(m->maxComponentDepth, 39);
    ASSERT_EQ(SfntIntExtMaxpNew(m, 499, &out, &len), 0);
    EXPECT_EQ(len, 32u);
    std::string expect = b32.s;
    // 500 is 0x01F4, so just the low byte at offset 5 changes and byte 4 stays 1.
    expect[5] = (char)243;  // 499 = 0x01F3
    EXPECT_EQ(velmotest::bytes(out, len), expect);
    fifa(&out);
    SfntFreeIntMaxp(&m);

    // Version 0x10000 needs 32 bytes. 0 and 5 are too short even for the 6-byte form; 7 and 31
    // hold a glyph count but not the fields the version promises.
    for (uint32_t bad : {0u, 5u, 7u, 31u}) {
        HeapBytes cut(b32.s, bad);
        EXPECT_EQ(SfntExtIntMaxpNew(cut.p, &m, cut.n), TT_SYNTAX_ERR) << bad;
    }
}

TEST(TtHmtx, FewerLongMetrics)
{
    BE b;
    b.u16(600).u16(10).u16(20).u16((uint16_t)-5);  // 3 glyphs, 1 long metric
    HeapBytes in(b.s);
    LongHorMetric *m = nullptr;
    ASSERT_EQ(SfntExtIntHmtx(in.p, 3, 1, &m, in.n), 0);
    // Glyphs past the last long metric repeat its width, so glyphs 1 and 2 also get 600; their
    // bearings come from the 2-byte tail.
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(m[i].advanceWidth, 600);
    EXPECT_EQ(m[1].leftSideBearing, 20);
    EXPECT_EQ(m[2].leftSideBearing, -5);
    uint8_t *out;
    uint32_t len;
    m[2].advanceWidth = 999;  // not written: only long metrics carry widths
    ASSERT_EQ(SfntIntExtHmtx(m, 3, 1, &out, &len), 0);
    EXPECT_EQ(velmotest::bytes(out, len), b.s);
    fifa(&out);
    // More long metrics than glyphs is refused on writing too, and m stays valid for the release
    // below.
    EXPECT_EQ(SfntIntExtHmtx(m, 3, 4, &out, &len), TT_SYNTAX_ERR);
    SfntFreeIntHmtx(&m);

    // With no long metric there is no width for the glyphs to repeat, so a count of 0 is an error.
    EXPECT_EQ(SfntExtIntHmtx(in.p, 3, 0, &m, in.n), TT_SYNTAX_ERR);
    EXPECT_EQ(SfntExtIntHmtx(in.p, 3, 4, &m, in.n), TT_SYNTAX_ERR);
    // Needs 4 + 3 * 2 = 10 bytes and has 8. The next call, 2 * 4 + 2, needs 10 as well.
    EXPECT_EQ(SfntExtIntHmtx(in.p, 4, 1, &m, in.n), TT_SYNTAX_ERR);  // shorter than its counts
    EXPECT_EQ(SfntExtIntHmtx(in.p, 3, 2, &m, in.n), TT_SYNTAX_ERR);
    EXPECT_EQ(m, nullptr);
}

// One record read in place gives what the whole table's reading gives, and
// fails where it fails.
TEST(TtHmtx, OneEntryInPlace)
{
    BE b;
    b.u16(600).u16(10).u16(700).u16((uint16_t)-3).u16(20).u16((uint16_t)-5);  // 4 glyphs, 2 long metrics
    HeapBytes in(b.s);
    LongHorMetric *m = nullptr;
    ASSERT_EQ(SfntExtIntHmtx(in.p, 4, 2, &m, in.n), 0);
    // Glyphs 2 and 3 take width 700 from glyph 1 and the bearings 20 and -5 from the tail.
    for (uint32_t g = 0; g < 4; g++) {
        // 1 is neither a width nor a bearing in this table, so an output left unset is noticed.
        uint16_t adv = 1;
        int16_t lsb = 1;
        ASSERT_EQ(SfntExtLongMetricEntry(in.p, 4, 2, g, &adv, &lsb, in.n), 0) << g;
        EXPECT_EQ(adv, m[g].advanceWidth) << g;
        EXPECT_EQ(lsb, m[g].leftSideBearing) << g;
    }
    SfntFreeIntHmtx(&m);
    // In order: a glyph index equal to the count, no long metrics, more long metrics than glyphs,
    // 5 glyphs needing 14 bytes of the 12, and a length one short. The last two ask for glyph 0,
    // whose own record is present, so the check covers the whole table and not just the record
    // asked for.
    struct Bad {
        uint16_t glyphs, longs;
        uint32_t glyph, length;
    } const bad[] = {{4, 2, 4, in.n}, {4, 0, 0, in.n}, {4, 5, 0, in.n}, {5, 2, 0, in.n}, {4, 2, 0, in.n - 1}};
    for (const Bad &c : bad) {
        uint16_t adv = 7;
        int16_t lsb = 7;
        EXPECT_EQ(SfntExtLongMetricEntry(in.p, c.glyphs, c.longs, c.glyph, &adv, &lsb, c.length), TT_SYNTAX_ERR)
            << c.glyphs << " " << c.longs << " " << c.glyph << " " << c.length;
        // Outputs keep their old values on failure.
        EXPECT_EQ(adv, 7);
        EXPECT_EQ(lsb, 7);
    }
    uint16_t adv = 0;
    int16_t lsb = 0;
    EXPECT_EQ(SfntExtLongMetricEntry(nullptr, 4, 2, 0, &adv, &lsb, 0), TT_SYNTAX_ERR);
}

TEST(TtVmtx, SplitForm)
{
    BE b;
    b.u16(1000).u16(50).u16(1000).u16(60);
    SfntVmtxTable *v = nullptr;
    ASSERT_EQ(SfntExtIntVmtx(b.data(), &v, 2, 2, b.size()), 0);
    // Two members differ just in case: topSideBearing goes with the long records, topsidebearing
    // is the tail of bearings without a height. With as many long records as glyphs there is no
    // tail and the pointer is null.
    EXPECT_EQ(v->topsidebearing, nullptr);
    EXPECT_EQ(v->topSideBearing[1], 60);
    uint8_t *out;
    uint32_t len;
    ASSERT_EQ(SfntIntExtVmtx(v, 2, 2, &out, &len), 0);
    EXPECT_EQ(velmotest::bytes(out, len), b.s);
    fifa(&out);
    SfntFreeIntVmtx(&v);

    // The same 8 bytes as 3 glyphs with 1 long record: 1000 and 50 belong to glyph 0, then 1000
    // and 60 are plain bearings. The tail is indexed from the first glyph after the long records,
    // so index 0 is glyph 1.
    ASSERT_EQ(SfntExtIntVmtx(b.data(), &v, 3, 1, b.size()), 0);
    EXPECT_EQ(v->advanceHeight[0], 1000);
    EXPECT_EQ(v->topsidebearing[0], 1000);
    EXPECT_EQ(v->topsidebearing[1], 60);
    SfntFreeIntVmtx(&v);
    EXPECT_EQ(SfntExtIntVmtx(b.data(), &v, 1, 2, b.size()), TT_SYNTAX_ERR);
    HeapBytes cut(b.s, 7);
    EXPECT_EQ(SfntExtIntVmtx(cut.p, &v, 2, 2, cut.n), TT_SYNTAX_ERR);
}

TEST(TtVorg, SortAndRemoveDuplicates)
{
    BE b;
    b.u16(1).u16(0).u16(880).u16(3).u16(7).u16(900).u16(5).u16(800).u16(5).u16(810);
    SfntVorgTable *v = nullptr;
    ASSERT_EQ(SfntExtIntVorg(b.data(), &v, b.size()), 0);
    ASSERT_EQ(v->numVertOriginYMetrics, 3);
    // Sorting comes before the removal and brings the two entries for glyph 5 together. The checks
    // don't fix which of their origins, 800 or 810, remains.
    qsort(v->pvertOriginYMetricsArray, v->numVertOriginYMetrics, sizeof(vertOriginYMetricsArray),
          SfntVorgCompare);
    EXPECT_EQ(SfntVorgRemoveMultipleEntries(v), 0);
    ASSERT_EQ(v->numVertOriginYMetrics, 2);
    EXPECT_EQ(v->pvertOriginYMetricsArray[0].glyphIndex, 5);
    EXPECT_EQ(v->pvertOriginYMetricsArray[1].glyphIndex, 7);
    uint8_t *out;
    uint32_t len;
    ASSERT_EQ(SfntIntExtVorg(v, &out, &len), 0);
    EXPECT_EQ(len, 16u);
    // Version and default origin are unchanged and the count drops from 3 to 2, which gives 8 + 2
    // * 4 = 16 bytes.
    EXPECT_EQ(velmotest::bytes(out, 8), b.s.substr(0, 6) + std::string("\0\2", 2));
    fifa(&out);
    SfntFreeIntVorg(&v);

    HeapBytes cut(b.s, 19);  // three entries claimed, not all there
    EXPECT_EQ(SfntExtIntVorg(cut.p, &v, cut.n), TT_SYNTAX_ERR);
    BE empty;
    // No entries is a valid table: the array pointer is null, and removal and release both accept
    // that.
    empty.u16(1).u16(0).u16(880).u16(0);
    ASSERT_EQ(SfntExtIntVorg(empty.data(), &v, empty.size()), 0);
    EXPECT_EQ(v->pvertOriginYMetricsArray, nullptr);
    EXPECT_EQ(SfntVorgRemoveMultipleEntries(v), 0);
    SfntFreeIntVorg(&v);
}

} // namespace test_ttmetrics
} // namespace
