#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "bebytes.h"
#include "ttkern.h"
#include "zynmalloc.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttkern {

using velmotest::BE;
using velmotest::HeapBytes;

static const SfntKernEntrys *pairsOf(const SfntKernSubTableHeader &s)
{
    return (const SfntKernEntrys *)(s.KSTdata + 8);
}

TEST(TtKern, Version0Format0WithSearchFields)
{
    BE b;
    b.u16(0).u16(1);                         // version 0, one subtable
    b.u16(0).u16(14 + 18).u16(0x0001);       // subtable version, length, coverage
    b.u16(3).u16(12).u16(1).u16(6);          // nPairs, search fields
    b.u16(4).u16(9).u16((uint16_t)-50).u16(5).u16(3).u16(20).u16(5).u16(4).u16(30);
    ASSERT_EQ(b.size(), 36u);
    HeapBytes in(b.s);
    SfntKernTable *k = nullptr;
    ASSERT_EQ(SfntExtIntKern(in.p, &k, in.n), 0);
    ASSERT_EQ(k->numTables, 1u);
    const SfntKernSubTableHeader &s = k->subTables[0];
    EXPECT_EQ(s.format, 0);
    EXPECT_EQ(s.coverage, 1);
    EXPECT_EQ(KernDataWord(s.KSTdata, 0), 3);
    EXPECT_EQ(pairsOf(s)[0].value, -50);
    EXPECT_EQ(pairsOf(s)[2].right, 4);
    EXPECT_EQ(KernKSTdataLength(&s, 0), 26u);
    // Wrong search fields in the input are recomputed: 12, 1, 6.
    KernSetDataWord(s.KSTdata, 2, 99);
    uint8_t *out;
    uint32_t len;
    ASSERT_EQ(SfntIntExtKern(k, &out, &len), 0);
    EXPECT_EQ(len, 36u);
    EXPECT_EQ(velmotest::bytes(out, len), b.s);
    fifa(&out);
    // Comparators.
    SfntKernEntrys a = {5, 3, 0}, c = {5, 4, 0}, d = {4, 9, 0};
    EXPECT_LT(KernCompare(&a, &c), 0);
    EXPECT_GT(KernCompare(&a, &d), 0);
    EXPECT_EQ(KernCompare(&a, &a), 0);
    SfntFreeIntKern(&k);
    EXPECT_EQ(k, nullptr);
    SfntFreeIntKern(&k);
}

TEST(TtKern, LongPairListIsRefusedOnWriting)
{
    const uint32_t n = 11000;
    BE b;
    b.u16(0).u16(2);
    b.u16(0).u16((14 + 6 * n) & 0xFFFF).u16(0x0001);  // the length field has wrapped
    b.u16(n).u16(6 * 8192).u16(13).u16(6 * (n - 8192));
    for (uint32_t i = 0; i < n; i++)
        b.u16(i / 100).u16(i % 100).u16(i & 0x7F);
    b.u16(0).u16(6 + 4).u16(0x0301).u32(0xA1B2C3D4);  // a format 3 subtable follows directly
    HeapBytes in(b.s);
    SfntKernTable *k = nullptr;
    ASSERT_EQ(SfntExtIntKern(in.p, &k, in.n), 0);
    ASSERT_EQ(KernDataWord(k->subTables[0].KSTdata, 0), n);
    EXPECT_EQ(pairsOf(k->subTables[0])[n - 1].left, (n - 1) / 100);
    EXPECT_EQ(k->subTables[1].format, 3);
    EXPECT_EQ(memcmp(k->subTables[1].KSTdata, "\xA1\xB2\xC3\xD4", 4), 0);
    uint8_t *out = (uint8_t *)1;
    uint32_t len = 1;
    EXPECT_EQ(SfntIntExtKern(k, &out, &len), TT_SYNTAX_ERR);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(len, 0u);
    // Without the long list the table is written.
    fifa(&k->subTables[0].KSTdata);
    k->subTables[0] = k->subTables[1];
    k->subTables[1].KSTdata = nullptr;
    k->numTables = 1;
    ASSERT_EQ(SfntIntExtKern(k, &out, &len), 0);
    EXPECT_EQ(velmotest::bytes(out, len), std::string("\0\0\0\1\0\0\0\12\3\1\xA1\xB2\xC3\xD4", 14));
    fifa(&out);
    SfntFreeIntKern(&k);
}

TEST(TtKern, Version1Format0ClosingPair)
{
    BE b;
    b.u32(0x10000).u32(2);
    b.u32(22 + 12).u16(0x8000).u16(0);  // cross-stream flag in the high byte, format 0
    b.u16(2).u16(12).u16(1).u16(0);
    b.u16(1).u16(2).u16(10).u16(3).u16(4).u16((uint16_t)-20).u16(0xFFFF).u16(0xFFFF).u16(0);
    b.u32(8 + 2).u16(0x0007).u16(1).u16(0xBEEF);  // format 7: raw
    HeapBytes in(b.s);
    SfntKernTable *k = nullptr;
    ASSERT_EQ(SfntExtIntKern(in.p, &k, in.n), 0);
    EXPECT_EQ(k->version, 1);
    EXPECT_EQ(k->numTables, 2u);
    EXPECT_EQ(KernDataWord(k->subTables[0].KSTdata, 0), 2);
    EXPECT_EQ(k->subTables[0].coverage, 0x8000);
    EXPECT_EQ(k->subTables[1].format, 7);
    EXPECT_EQ(k->subTables[1].tupleIndex, 1);
    EXPECT_EQ(KernKSTdataLength(&k->subTables[1], 1), 2u);
    uint8_t *out;
    uint32_t len;
    ASSERT_EQ(SfntIntExtKern(k, &out, &len), 0);
    EXPECT_EQ(velmotest::bytes(out, len), b.s);
    fifa(&out);
    // Subtable order by the flags of the version.
    SfntKernSubTableHeader x = {}, y = {};
    x.coverage = 0x0100;
    y.coverage = 0x0001;
    EXPECT_GT(Kern1SubtblCompare(&x, &y), 0);
    EXPECT_LT(Kern0SubtblCompare(&x, &y), 0);
    y.coverage = 0x0100;
    y.format = 2;
    EXPECT_LT(Kern1SubtblCompare(&x, &y), 0);
    SfntFreeIntKern(&k);
}

TEST(TtKern, Version1StateTableAtItsOffsets)
{
    // Format 1: header words, class table at 10, state array at 16, entries at 20,
    // values at 26; a gap byte at 15 (non-zero in the file) comes back as zero.
    BE d;
    d.u16(2).u16(10).u16(16).u16(20).u16(26);
    d.u16(30).u16(1).u8(3).u8(0x55);
    d.u8(0).u8(1).u8(1).u8(0);
    d.u16(0x8000).u16(0x0010).u16(0x0020);
    d.u16(0xFFF6).u16(40);
    BE b;
    b.u32(0x10000).u32(1).u32(8 + d.size()).u16(0x0001).u16(0);
    b.str(d.s);
    HeapBytes in(b.s);
    SfntKernTable *k = nullptr;
    ASSERT_EQ(SfntExtIntKern(in.p, &k, in.n), 0);
    const uint8_t *data = k->subTables[0].KSTdata;
    EXPECT_EQ(KernDataWord(data, 10), 30);
    EXPECT_EQ(data[14], 3);
    EXPECT_EQ(data[15], 0);
    EXPECT_EQ(KernDataWord(data, 20), 0x8000);
    EXPECT_EQ((int16_t)KernDataWord(data, 26), -10);
    uint8_t *out;
    uint32_t len;
    ASSERT_EQ(SfntIntExtKern(k, &out, &len), 0);
    std::string expect = b.s;
    expect[16 + 15] = 0;
    EXPECT_EQ(velmotest::bytes(out, len), expect);
    fifa(&out);
    SfntFreeIntKern(&k);

    // A class table that runs past the subtable.
    b.s[16 + 13] = 0x7F;
    HeapBytes bad(b.s);
    EXPECT_EQ(SfntExtIntKern(bad.p, &k, bad.n), TT_SYNTAX_ERR);
}

TEST(TtKern, Format2WordsAndFormat1OfVersion0)
{
    BE b;
    b.u16(0).u16(2);
    b.u16(0).u16(6 + 6).u16(0x0200).u16(0x1234).u16(0xFFFE).u16(7);
    b.u16(0).u16(6 + 3).u16(0x0100).u8(1).u8(2).u8(3);
    HeapBytes in(b.s);
    SfntKernTable *k = nullptr;
    ASSERT_EQ(SfntExtIntKern(in.p, &k, in.n), 0);
    EXPECT_EQ(KernDataWord(k->subTables[0].KSTdata, 2), 0xFFFE);
    EXPECT_EQ(k->subTables[1].format, 1);
    EXPECT_EQ(memcmp(k->subTables[1].KSTdata, "\1\2\3", 3), 0);
    uint8_t *out;
    uint32_t len;
    ASSERT_EQ(SfntIntExtKern(k, &out, &len), 0);
    EXPECT_EQ(velmotest::bytes(out, len), b.s);
    fifa(&out);
    k->version = 2;
    EXPECT_EQ(SfntIntExtKern(k, &out, &len), TT_SYNTAX_ERR);
    SfntFreeIntKern(&k);
}

TEST(TtKern, BadTables)
{
    BE v2;
    v2.u16(2).u16(0);
    SfntKernTable *k = (SfntKernTable *)1;
    EXPECT_EQ(SfntExtIntKern(v2.data(), &k, v2.size()), TT_SYNTAX_ERR);
    EXPECT_EQ(k, nullptr);
    // More pairs claimed than the bytes hold, and a truncated header.
    BE b;
    b.u16(0).u16(1).u16(0).u16(14 + 18).u16(0x0001).u16(3).u16(12).u16(1).u16(6);
    b.u16(4).u16(9).u16(1).u16(5).u16(3).u16(2);
    for (uint32_t cut : {4u, 9u, (uint32_t)b.size()}) {
        HeapBytes in(b.s, cut);
        EXPECT_EQ(SfntExtIntKern(in.p, &k, in.n), TT_SYNTAX_ERR) << cut;
    }
    BE many;
    many.u32(0x10000).u32(0x10000000);  // a huge subtable count
    EXPECT_EQ(SfntExtIntKern(many.data(), &k, many.size()), TT_SYNTAX_ERR);
}

} // namespace test_ttkern
} // namespace
