/*
 * Checks reading and writing of the OS/2 and PCLT tables, the bit helpers for the OS/2 range
 * fields, and the reference lists of characters per code page. OS/2 grows with its version, so the
 * tests pin which lengths are accepted, what absent fields read as and which layout is written.
 * os2Bytes numbers the 16-bit fields, so an expected value is the field's byte offset divided by
 * 2, plus 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "bebytes.h"
#include "ttos2.h"
#include "zynmalloc.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttos2 {

using velmotest::BE;
using velmotest::HeapBytes;

// An OS/2 table of the given version and length; field i (16-bit) holds i + 1.
static BE os2Bytes(uint16_t version, uint32_t length)
{
    BE b;
    b.u16(version);
    // Starts at offset 2 because the version fills the first field: offset 2 holds 2, offset 98
    // holds 50.
    for (uint32_t i = 2; i < length; i += 2)
        b.u16((uint16_t)(i / 2 + 1));
    // The loop adds whole 16-bit fields, so an odd length would end one byte over; this cuts it
    // back.
    b.s.resize(length);
    return b;
}

TEST(TtOS2, LengthsPerVersion)
{
    // The lengths are those the versions define. Versions 2, 3 and 4 share one layout, and these
    // tables are written back at the length they were read.
    struct Case {
        uint16_t version;
        uint32_t length;
        uint32_t written;
    } cases[] = {{0, 78, 78}, {1, 86, 86}, {2, 96, 96}, {3, 96, 96}, {4, 96, 96}, {5, 100, 100}};
    for (const Case &c : cases) {
        BE b = os2Bytes(c.version, c.length);
        HeapBytes in(b.s);
        SfntOS2Table *t = nullptr;
        ASSERT_EQ(SfntExtIntOS2(in.p, &t, in.n), 0) << c.version;
        uint8_t *out;
        uint32_t len;
        ASSERT_EQ(SfntIntExtOs2T(t, &out, &len), 0);
        EXPECT_EQ(len, c.written);
        EXPECT_EQ(velmotest::bytes(out, len), b.s) << c.version;
        fifa(&out);
        // Fields a version lacks get defaults, not all of them zero: code page bit 0 is set and
        // the point size range is 0 to 0xFFFF, so it excludes no size.
        if (c.version == 0) {
            EXPECT_EQ(t->ulCodePageRange[0], 1u);
            EXPECT_EQ(t->ulCodePageRange[1], 0u);
            EXPECT_EQ(t->usLowerPointSize, 0);
            EXPECT_EQ(t->usUpperPointSize, 0xFFFF);
        }
        if (c.version == 1) {
            EXPECT_EQ(t->sxHeight, 0);
        }
        if (c.version == 5) {
            // The last field of version 5, at offset 98, so 98 / 2 + 1 = 50.
            EXPECT_EQ(t->usUpperPointSize, 50);
        }
        SfntFreeIntOS2(&t);
        // Shorter than its version needs.
        HeapBytes cut(b.s, c.length - 1);
        // One byte short is refused for version 0 as well: 77 bytes lie between the accepted 68
        // and 78.
        EXPECT_EQ(SfntExtIntOS2(cut.p, &t, cut.n), TT_SYNTAX_ERR) << c.version;
        EXPECT_EQ(t, nullptr);
    }
}

TEST(TtOS2, FieldPositions)
{
    BE b = os2Bytes(4, 96);
    // The vendor ID sits at offsets 58 to 61; its letters replace two numbered fields.
    memcpy(&b.s[58], "ABCD", 4);
    SfntOS2Table *t = nullptr;
    ASSERT_EQ(SfntExtIntOS2(b.data(), &t, b.size()), 0);
    EXPECT_EQ(t->xAvgCharWidth, 2);
    EXPECT_EQ(t->sFamilyClass, 16);
    // PANOSE starts at offset 32, where the field holds 17 as the bytes 0 and 17, so the first two
    // digits are 0 and 17.
    EXPECT_EQ(t->panose.bFamilyType, 0);
    EXPECT_EQ(t->panose.bSerifStyle, 17);
    // The 32-bit range at offset 42 joins the fields 22 (0x16) and 23 (0x17), high half first.
    EXPECT_EQ(t->ulUnicodeRange[0], 0x00160017u);
    EXPECT_EQ(memcmp(t->achVendID, "ABCD", 4), 0);
    EXPECT_EQ(t->fsSelection, 32);
    EXPECT_EQ(t->usWinDescent, 39);
    EXPECT_EQ(t->sxHeight, 44);
    EXPECT_EQ(t->usMaxContext, 48);
    SfntFreeIntOS2(&t);
}

TEST(TtOS2, OriginalVersion0Layout)
{
    // The 68 bytes of the first version 0 tables: the typographic fields read as 0.
    BE b = os2Bytes(0, 68);
    HeapBytes in(b.s);
    SfntOS2Table *t = nullptr;
    ASSERT_EQ(SfntExtIntOS2(in.p, &t, in.n), 0);
    // The last field of the 68-byte form: offset 66 gives 34.
    EXPECT_EQ(t->usLastCharIndex, 34);
    EXPECT_EQ(t->sTypoAscender, 0);
    uint8_t *out;
    uint32_t len;
    ASSERT_EQ(SfntIntExtOs2T(t, &out, &len), 0);
    // The writer doesn't keep the short form: it adds the 10 missing bytes, so the output is
    // longer than the input.
    EXPECT_EQ(len, 78u);
    EXPECT_EQ(velmotest::bytes(out, 68), b.s);
    fifa(&out);
    SfntFreeIntOS2(&t);
}

TEST(TtOS2, UnknownVersionWrittenInHighestKnownLayout)
{
    // Version 7 with the 100 bytes of version 5 and more: written as version 5.
    BE b = os2Bytes(7, 104);
    SfntOS2Table *t = nullptr;
    ASSERT_EQ(SfntExtIntOS2(b.data(), &t, b.size()), 0);
    // The struct keeps the version it read; just the written bytes say 5. The 4 bytes past offset
    // 100 are dropped.
    EXPECT_EQ(t->version, 7);
    EXPECT_EQ(t->usUpperPointSize, 50);
    uint8_t *out;
    uint32_t len;
    ASSERT_EQ(SfntIntExtOs2T(t, &out, &len), 0);
    EXPECT_EQ(len, 100u);
    std::string expect = b.s.substr(0, 100);
    expect[1] = 5;
    EXPECT_EQ(velmotest::bytes(out, len), expect);
    fifa(&out);
    SfntFreeIntOS2(&t);

    // Version 7 of only 78 bytes reads like version 0.
    BE s = os2Bytes(7, 78);
    ASSERT_EQ(SfntExtIntOS2(s.data(), &t, s.size()), 0);
    EXPECT_EQ(t->ulCodePageRange[0], 1u);
    EXPECT_EQ(t->sxHeight, 0);
    EXPECT_EQ(t->usUpperPointSize, 0xFFFF);
    SfntFreeIntOS2(&t);
}

TEST(TtOS2, RangeBits)
{
    SfntOS2Table t;
    // Starts with no bit set, so the results below depend just on the calls made here.
    memset(&t, 0, sizeof(t));
    // Bit 57 is 32 + 25, so word 1, bit 25. Setting returns 1 when the bit changed and 0 when it
    // was already set, as the repeated call shows.
    EXPECT_EQ(os2SetRangeBit(&t, 57), 1);
    EXPECT_EQ(t.ulUnicodeRange[1], 1u << 25);
    EXPECT_EQ(os2SetRangeBit(&t, 57), 0);
    EXPECT_EQ(os2RangeBit(&t, 57), 1);
    EXPECT_EQ(os2ClearRangeBit(&t, 57), 1);
    // Toggle returns the new state of the bit, not whether it changed: both calls change it, and
    // the second returns 0.
    EXPECT_EQ(os2ToggleRangeBit(&t, 57), 1);
    EXPECT_EQ(os2ToggleRangeBit(&t, 57), 0);
    EXPECT_EQ(os2SetCodePageBit(&t, 29), 1);
    EXPECT_EQ(t.ulCodePageRange[0], 1u << 29);
    // Range bits are numbered through both fields: 0 to 127 are Unicode ranges and 128 to 191 code
    // pages, so code page bit 29 is range bit 157.
    EXPECT_EQ(os2RangeBit(&t, 128 + 29), 1);
    EXPECT_EQ(os2SetCodePageBit(&t, 63), 1);
    EXPECT_EQ(t.ulCodePageRange[1], 1u << 31);
    EXPECT_EQ(codePageBit(&t, 64), 0);
    EXPECT_EQ(codePageBit(&t, -1), 0);
    // A Unicode bit past 127 is refused rather than spilling over into the code page bits, which
    // the next check confirms.
    EXPECT_EQ(os2SetUnicodeBit(&t, 130), 0);
    EXPECT_EQ(t.ulCodePageRange[0], 1u << 29);
    EXPECT_EQ(os2SetUnicodeBit(&t, 127), 1);
    EXPECT_EQ(t.ulUnicodeRange[3], 1u << 31);
    // 192 is the first number past both fields. Numbers outside, negative ones included, read as
    // 0.
    EXPECT_EQ(os2RangeBit(&t, 192), 0);
    EXPECT_EQ(os2RangeBit(&t, -1), 0);
    // A null table is accepted and reports no change.
    EXPECT_EQ(os2ChangeRangeBit(nullptr, 3, 1), 0);
    EXPECT_EQ(os2ChangeRangeBit(&t, 3, 42), 1);  // any non-zero value sets
    EXPECT_EQ(os2UnicodeBit(&t, 3), 1);
}

TEST(TtOS2, CodePageReferenceTable)
{
    // The caller owns the reference table and gives it back with free_codepageranges.
    CodePageRanges *cpr = init_codepageranges();
    ASSERT_NE(cpr, nullptr);
    EXPECT_EQ(cpr->NumOfCodePages, 64);
    int withLists = 0;
    for (int i = 0; i < 64; i++) {
        const CodePage &c = cpr->codepage[i];
        // The array has an entry per code page bit; bits without a list have a null name and a
        // count of 0, so the pointer is tested first.
        if (!c.Unicodes) {
            EXPECT_EQ(c.CodePageName, nullptr);
            EXPECT_EQ(c.NumOfUnicodes, 0);
            continue;
        }
        withLists++;
        // Strictly ascending means sorted and without duplicates, which the binary searches below
        // rely on.
        for (int32_t k = 1; k < c.NumOfUnicodes; k++)
            ASSERT_LT(c.Unicodes[k - 1], c.Unicodes[k]) << c.CodePageName;
        // Rules out control characters: below 0x20 and from 0x7F to 0x9F.
        for (int32_t k = 0; k < c.NumOfUnicodes; k++)
            ASSERT_TRUE(c.Unicodes[k] >= 0x20 && !(c.Unicodes[k] >= 0x7F && c.Unicodes[k] < 0xA0))
                << c.CodePageName << " holds a control character";
    }
    // The 15 entries listed below plus "Maclatin" at bit 29.
    EXPECT_EQ(withLists, 16);
    EXPECT_STREQ(cpr->codepage[29].CodePageName, "Maclatin");
    EXPECT_EQ(cpr->codepage[29].NumOfUnicodes, 221);
    // The threshold is a percentage: the Chinese, Japanese and Korean lists ask for 90, Vietnam
    // for 99 and the others here for 100.
    struct Expect {
        int bit;
        const char *name;
        int count, threshold;
    } ex[] = {{0, "Latin-1", 215, 100},   {1, "Latin-2", 217, 100},  {2, "Cyrillic", 221, 100},
              {3, "Greek", 206, 100},     {4, "Turkish", 215, 100},  {5, "Hebrew", 200, 100},
              {6, "Arabic", 223, 100},    {16, "Thai", 87, 100},     {20, "Chinese Big5", 13588, 90},
              {8, "Vietnam", 213, 99},    {7, "Baltic", 210, 100},   {19, "Korean Wansung", 2350, 90},
              {18, "Chinese Simplified", 7541, 90}, {17, "Japanese JIS", 7484, 90},
              {21, "Korean Johab", 17144, 90}};
    for (const Expect &e : ex) {
        EXPECT_STREQ(cpr->codepage[e.bit].CodePageName, e.name);
        EXPECT_EQ(cpr->codepage[e.bit].NumOfUnicodes, e.count) << e.name;
        EXPECT_EQ(cpr->codepage[e.bit].percentage_coverage, e.threshold) << e.name;
    }
    // Latin-1 holds the ASCII letters and not the euro sign.
    const CodePage &l1 = cpr->codepage[0];
    EXPECT_EQ(l1.Unicodes[0], 0x20);
    EXPECT_TRUE(std::binary_search(l1.Unicodes, l1.Unicodes + l1.NumOfUnicodes, 0x41));
    EXPECT_FALSE(std::binary_search(l1.Unicodes, l1.Unicodes + l1.NumOfUnicodes, 0x20AC));
    EXPECT_FALSE(std::binary_search(l1.Unicodes, l1.Unicodes + l1.NumOfUnicodes, 0x017D));
    const CodePage &th = cpr->codepage[16];
    // The Thai list leaves out ASCII. Its span from 0x0E01 to 0x0E5B has 91 positions for 87
    // characters, so it has gaps.
    EXPECT_EQ(th.Unicodes[0], 0x0E01);
    EXPECT_EQ(th.Unicodes[th.NumOfUnicodes - 1], 0x0E5B);
    free_codepageranges(cpr);
    // Releasing null is allowed.
    free_codepageranges(nullptr);
}

TEST(TtPclt, RoundTrip)
{
    BE b;
    // 8 bytes of version and font number, six 16-bit fields, names of 16, 8 and 6 bytes and 4
    // single bytes make 54.
    b.u32(0x10000).u32(0x80001234).u16(500).u16(480).u16(3).u16(4148).u16(700).u16(277);
    b.str("Velmo Test Face ").str("ABCDEFGH").str("VTF00R").u8(0xFD).u8(0xFF).u8(0x41).u8(0);
    ASSERT_EQ(b.size(), 54u);
    SfntPcltTable *p = nullptr;
    ASSERT_EQ(SfntExtIntPclt(b.data(), &p, b.size()), 0);
    // The top bit is set, so a signed field would not compare equal to this value.
    EXPECT_EQ(p->FontNumber, 0x80001234u);
    EXPECT_EQ(p->SymbolSet, 277);
    EXPECT_EQ(memcmp(p->FileName, "VTF00R", 6), 0);
    // 0xFD is read as a signed byte: 253 - 256 = -3.
    EXPECT_EQ(p->StrokeWeight, -3);
    EXPECT_EQ(p->SerifStyle, 0x41);
    uint8_t *out;
    uint32_t len;
    ASSERT_EQ(SfntIntExtPclt(p, &out, &len), 0);
    EXPECT_EQ(len, 54u);
    EXPECT_EQ(velmotest::bytes(out, len), b.s);
    fifa(&out);
    SfntFreeIntPclt(&p);
    // One byte below the fixed size of 54 is refused.
    HeapBytes cut(b.s, 53);
    EXPECT_EQ(SfntExtIntPclt(cut.p, &p, cut.n), TT_SYNTAX_ERR);
}

} // namespace test_ttos2
} // namespace
