// UTF-8/16/32 conversions and the glyph-code conversions of the older cmap
// reader's container.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "convertutf.h"
#include "ttcmap.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_convertutf {

// The converters take the addresses of the source and target pointers and move them, so s and t
// tell how far a call got. A unit that stops the conversion leaves s on that unit.
TEST(ConvertUtf, Utf32ToUtf8SurrogatesStrictAndLenient)
{
    UTF32 in[] = {0xD800};
    UTF8 out[8] = {0};
    const UTF32 *s = in;
    UTF8 *t = out;
    EXPECT_EQ(ConvertUTF32toUTF8(&s, in + 1, &t, out + 8, strictConversion), sourceIllegal);
    EXPECT_EQ(t, out);
    EXPECT_EQ(s, in);
    s = in;
    // t needs no reset, since the refused call wrote nothing. Lenient mode encodes the lone
    // surrogate like any three-byte value: 0xD800 splits into the bits 1101, 100000 and 000000,
    // giving ED A0 80.
    EXPECT_EQ(ConvertUTF32toUTF8(&s, in + 1, &t, out + 8, lenientConversion), conversionOK);
    ASSERT_EQ(t - out, 3);
    EXPECT_EQ(out[0], 0xED);
    EXPECT_EQ(out[1], 0xA0);
    EXPECT_EQ(out[2], 0x80);

    UTF32 big[] = {0x110000, 0x41};
    s = big;
    t = out;
    // A value above 0x10FFFF does not stop the loop as a strict surrogate does. It is written as
    // U+FFFD (3 bytes), the 'A' follows, and the status still reports sourceIllegal, so that
    // status alone does not mean that the output ended early.
    EXPECT_EQ(ConvertUTF32toUTF8(&s, big + 2, &t, out + 8, strictConversion), sourceIllegal);
    ASSERT_EQ(t - out, 4);
    EXPECT_EQ(out[0], 0xEF);   // U+FFFD, then the 'A'
    EXPECT_EQ(out[3], 0x41);

    UTF32 all[] = {0x41, 0x3A9, 0x20AC, 0x1F600};
    s = all;
    t = out;
    // The first three characters take 1 + 2 + 3 = 6 bytes. The fourth needs 4 and only 2 are left,
    // so none of it is written and s stays on it.
    EXPECT_EQ(ConvertUTF32toUTF8(&s, all + 4, &t, out + 8, strictConversion), targetExhausted);
    EXPECT_EQ(s, all + 3);
    EXPECT_EQ(t - out, 6);
}

TEST(ConvertUtf, Utf8Input)
{
    UTF32 out[4];
    // C0 80 is a two-byte spelling of U+0000, which has to be the single byte 00.
    const UTF8 overlong[] = {0xC0, 0x80};
    const UTF8 *s = overlong;
    UTF32 *t = out;
    EXPECT_EQ(ConvertUTF8toUTF32(&s, overlong + 2, &t, out + 4, strictConversion), sourceIllegal);
    EXPECT_EQ(s, overlong);
    const UTF8 cut[] = {0x41, 0xE2, 0x82};
    s = cut;
    t = out;
    // E2 announces three bytes and only two are there. s stays on the lead byte, not at the end of
    // the input, so that a caller can go on from it once more bytes have arrived.
    EXPECT_EQ(ConvertUTF8toUTF32(&s, cut + 3, &t, out + 4, strictConversion), sourceExhausted);
    EXPECT_EQ(s, cut + 1);
    EXPECT_EQ(out[0], 0x41u);
    const UTF8 surrogate[] = {0xED, 0xA0, 0x80};
    s = surrogate;
    t = out;
    // Not well-formed UTF-8 in either mode.
    EXPECT_EQ(ConvertUTF8toUTF32(&s, surrogate + 3, &t, out + 4, lenientConversion), sourceIllegal);
    const UTF8 good[] = {0xF0, 0x9F, 0x98, 0x80, 0xE2, 0x82, 0xAC};
    UTF16 o16[4];
    UTF16 *t16 = o16;
    s = good;
    // Seven bytes become three units: U+1F600 takes a surrogate pair, U+20AC a single unit.
    EXPECT_EQ(ConvertUTF8toUTF16(&s, good + 7, &t16, o16 + 4, strictConversion), conversionOK);
    ASSERT_EQ(t16 - o16, 3);
    EXPECT_EQ(o16[0], 0xD83D);
    EXPECT_EQ(o16[1], 0xDE00);
    EXPECT_EQ(o16[2], 0x20AC);
    EXPECT_TRUE(isLegalUTF8Sequence(good, good + 4));
    EXPECT_FALSE(isLegalUTF8Sequence(good, good + 3));
    // A lead byte F5 would start at 0x140000, beyond the last code point 0x10FFFF.
    const UTF8 f5[] = {0xF5, 0x80, 0x80, 0x80};
    EXPECT_FALSE(isLegalUTF8(f5, 4));
    // E0 9F 80 decodes to 0x7C0, which fits in two bytes, so the three-byte form is overlong.
    const UTF8 e0[] = {0xE0, 0x9F, 0x80};
    EXPECT_FALSE(isLegalUTF8(e0, 3));
}

TEST(ConvertUtf, Utf16Surrogates)
{
    UTF32 out[4];
    const UTF16 pair[] = {0xD83D, 0xDE00};
    const UTF16 *s = pair;
    UTF32 *t = out;
    EXPECT_EQ(ConvertUTF16toUTF32(&s, pair + 2, &t, out + 4, strictConversion), conversionOK);
    ASSERT_EQ(t - out, 1);
    EXPECT_EQ(out[0], 0x1F600u);
    const UTF16 reversed[] = {0xDE00, 0xD83D};
    s = reversed;
    t = out;
    EXPECT_EQ(ConvertUTF16toUTF32(&s, reversed + 2, &t, out + 4, strictConversion), sourceIllegal);
    EXPECT_EQ(s, reversed);
    s = reversed;
    t = out;
    // Lenient: the lone low surrogate passes; the high one at the end waits for more.
    EXPECT_EQ(ConvertUTF16toUTF32(&s, reversed + 2, &t, out + 4, lenientConversion), sourceExhausted);
    EXPECT_EQ(t - out, 1);
    EXPECT_EQ(out[0], 0xDE00u);
    EXPECT_EQ(s, reversed + 1);

    UTF8 o8[8];
    UTF8 *t8 = o8;
    s = pair;
    EXPECT_EQ(ConvertUTF16toUTF8(&s, pair + 2, &t8, o8 + 8, strictConversion), conversionOK);
    EXPECT_EQ(t8 - o8, 4);

    const UTF32 in[] = {0x1F600, 0xDC00, 0x110000};
    UTF16 o16[8];
    UTF16 *t16 = o16;
    const UTF32 *s32 = in;
    EXPECT_EQ(ConvertUTF32toUTF16(&s32, in + 3, &t16, o16 + 8, strictConversion), sourceIllegal);
    EXPECT_EQ(s32, in + 1);
    EXPECT_EQ(t16 - o16, 2);
    s32 = in;
    t16 = o16;
    // Lenient UTF-16 output replaces the lone surrogate by U+FFFD, where the UTF-8 converter
    // encodes it as it stands. The count is 2 + 1 + 1 = 4 units, and the out-of-range value no
    // longer spoils the status.
    EXPECT_EQ(ConvertUTF32toUTF16(&s32, in + 3, &t16, o16 + 8, lenientConversion), conversionOK);
    ASSERT_EQ(t16 - o16, 4);
    EXPECT_EQ(o16[2], 0xFFFD);
    EXPECT_EQ(o16[3], 0xFFFD);
}

// ---------------------------------------------------------------------------
// Glyph codes
// ---------------------------------------------------------------------------

namespace {

// Collects bytes in big-endian order, as font tables store them; the calls chain.
struct Be {
    std::vector<uint8_t> b;
    Be &u8(uint32_t v)
    {
        b.push_back((uint8_t)v);
        return *this;
    }
    // u8 cuts its argument to the low byte, so u16 writes only the low 16 bits of v. u32 relies on
    // this for its second half.
    Be &u16(uint32_t v) { return u8(v >> 8).u8(v); }
    Be &u32(uint32_t v) { return u16(v >> 16).u16(v); }
};

// A table with a format 0, a format 2, a format 4 and optionally a format 12 subtable.
std::vector<uint8_t> codeTable(bool with12)
{
    Be f0;
    // The length 262 is the 6-byte header plus 256 one-byte entries. Codes 0x41 and 0x61 share
    // glyph 7, to make the reverse lookup choose.
    f0.u16(0).u16(262).u16(0);
    for (int c = 0; c < 256; ++c)
        f0.u8(c == 0x41 || c == 0x61 ? 7 : (c == 0 ? 9 : 0));
    Be f2;
    f2.u16(2).u16(0).u16(0);
    for (int hb = 0; hb < 256; ++hb)
        f2.u16(hb == 0x81 ? 8 : 0);
    // The fields are first code, count, delta and range offset, the last counted from its own
    // position: 524 + 10 = 534 is where the glyph array starts, and 532 + 4 = 536 is its second
    // entry.
    f2.u16(0x20).u16(1).u16(0).u16(10);   // subheader 0 -> glyph array[0]
    f2.u16(0x40).u16(2).u16(5).u16(4);    // subheader 1 -> glyph array[1]
    f2.u16(11).u16(20).u16(0);
    while (f2.b.size() < 526)
        f2.u16(0);
    // The length was written as 0 and is filled in now that the size is known.
    f2.b[2] = (uint8_t)(f2.b.size() >> 8);
    f2.b[3] = (uint8_t)f2.b.size();
    // Format 4: 0x41-0x43 by delta (gid 10..12), 0x50-0x51 through the array
    // (entries 0 and 30), 0x60-0x61 identity (delta 0), final segment.
    Be f4;
    f4.u16(4).u16(16 + 8 * 4 + 4).u16(0).u16(8).u16(8).u16(2).u16(0);
    f4.u16(0x43).u16(0x51).u16(0x61).u16(0xFFFF).u16(0);
    f4.u16(0x41).u16(0x50).u16(0x60).u16(0xFFFF);
    // The delta is added modulo 65536: 10 - 0x41 is stored as 0xFFC9, and 0x41 + 0xFFC9 wraps to
    // 10. The final segment's 0xFFFF + 1 wraps to glyph 0.
    f4.u16((uint16_t)(10 - 0x41)).u16(0).u16(0).u16(1);
    // The second segment's offset skips three words, its own and the two after it, to reach the
    // array.
    f4.u16(0).u16(2 * 3).u16(0).u16(0);
    f4.u16(0).u16(30);
    Be f12;
    // The second group starts at glyph 11, so glyphs 11 and 12 have two codes each: 0x42 and
    // 0x10000, 0x43 and 0x10001.
    f12.u16(12).u16(0).u32(16 + 24).u32(0).u32(2).u32(0x41).u32(0x43).u32(10).u32(0x10000).u32(0x10001).u32(11);
    std::vector<std::vector<uint8_t>> subs = {f0.b, f2.b, f4.b};
    if (with12)
        subs.push_back(f12.b);
    Be t;
    t.u16(0).u16((uint32_t)subs.size());
    // Offsets count from the table's start: 4 header bytes and 8 per record, so 28 for the first
    // of three subtables.
    uint32_t off = 4 + 8 * (uint32_t)subs.size();
    for (auto &s : subs) {
        t.u16(3).u16(1).u32(off);
        off += (uint32_t)s.size();
    }
    for (auto &s : subs)
        t.b.insert(t.b.end(), s.begin(), s.end());
    return t.b;
}

} // namespace

TEST(GlyphCode, QdAndTwoByte)
{
    std::vector<uint8_t> t = codeTable(false);
    SfntCmapTable *pc = nullptr;
    ASSERT_EQ(SfntExtIntCmap(t.data(), &pc, (uint32_t)t.size()), 0);
    EXPECT_EQ(Index2QD(pc, 7), 0x41);
    EXPECT_EQ(Index2QD(pc, 9), 0);
    EXPECT_EQ(QD2Index(pc, 0x61), 7);
    EXPECT_EQ(QD2Index(pc, 256), 0);
    EXPECT_EQ(QD2Index(pc, 0), 0);
    EXPECT_EQ(TwoByte2Index(pc, 0x20), 11);
    // Entry 20 plus the subheader's delta 5. A zero entry means no glyph and gets no delta, hence
    // the 0 for 0x8141.
    EXPECT_EQ(TwoByte2Index(pc, 0x8140), 25);
    EXPECT_EQ(TwoByte2Index(pc, 0x8141), 0);   // glyph array entry 0
    EXPECT_EQ(TwoByte2Index(pc, 0x8142), 0);
    EXPECT_EQ(Index2TwoByte(pc, 25), 0x8140);
    EXPECT_EQ(Index2TwoByte(pc, 11), 0x20);
    EXPECT_EQ(Index2TwoByte(pc, 99), 0);
    SfntFreeIntCmap(&pc);
}

TEST(GlyphCode, UnicodeLookups)
{
    std::vector<uint8_t> t = codeTable(false);
    SfntCmapTable *pc = nullptr;
    ASSERT_EQ(SfntExtIntCmap(t.data(), &pc, (uint32_t)t.size()), 0);
    EXPECT_EQ(UGL2Index(pc, 0x42), 11);
    EXPECT_EQ(UGL2Index(pc, 0x50), 0);   // array entry 0
    EXPECT_EQ(UGL2Index(pc, 0x51), 30);
    EXPECT_EQ(UGL2Index(pc, 0x61), 0x61);
    EXPECT_EQ(UGL2Index(pc, 0x70), 0);
    EXPECT_EQ(Index2UGL(pc, 12), 0x43);
    EXPECT_EQ(Index2UGL(pc, 30), 0x51);
    EXPECT_EQ(Index2UGL(pc, 0x60), 0);   // identity segments are not searched
    EXPECT_EQ(UGLong2Index(pc, 0x10000), 0);
    EXPECT_EQ(UGLong2Index(pc, 0x42), 11);
    EXPECT_EQ(Index2UGLong(pc, 12), 0x43u);
    uint32_t u[2];
    EXPECT_EQ(Index2UGLongMulti(pc, 30, 2, u), 1u);
    EXPECT_EQ(u[0], 0x51u);
    SfntFreeIntCmap(&pc);

    t = codeTable(true);
    ASSERT_EQ(SfntExtIntCmap(t.data(), &pc, (uint32_t)t.size()), 0);
    EXPECT_EQ(UGLong2Index(pc, 0x10001), 12);
    EXPECT_EQ(Index2UGLong(pc, 11), 0x42u);
    EXPECT_EQ(Index2UGLongMulti(pc, 11, 2, u), 2u);
    EXPECT_EQ(u[1], 0x10000u);
    // The result counts the codes stored, limited by the room given, not all the codes the glyph
    // has.
    EXPECT_EQ(Index2UGLongMulti(pc, 11, 1, u), 1u);
    EXPECT_EQ(u[0], 0x42u);
    SfntFreeIntCmap(&pc);
}

TEST(GlyphCode, MissingSubtablesAreMisses)
{
    EXPECT_EQ(Index2QD(nullptr, 1), 0);
    EXPECT_EQ(UGL2Index(nullptr, 1), 0);
    EXPECT_EQ(Index2UGLong(nullptr, 1), 0u);
    // Starts nonzero to show that the call itself clears the count, even without a table.
    uint32_t n = 5;
    EXPECT_EQ(UGL2DefaultUVS(nullptr, 0x41, nullptr, 0, &n), 0);
    EXPECT_EQ(n, 0u);
}

} // namespace test_convertutf
} // namespace
