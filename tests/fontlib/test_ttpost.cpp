/*
 * Checks the reading, editing and writing of post tables, the glyph name index inside them, the
 * character set lookups and the table of feature names. Input is built byte by byte with BE,
 * parsed by SfntExtIntPostSym, examined through the ttpostNameIndex calls and written back by
 * SfntIntExtPostSym for comparison. Name indices 0 to 257 stand for the standard Macintosh names,
 * and 258 + i stands for own name i of the table. A name index starts out zeroed and is released
 * with ttpostNameIndexExit; written buffers are released with fifa.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bebytes.h"
#include "ttfeattag.h"
#include "ttpost.h"
#include "zynmalloc.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttpost {

using velmotest::BE;
using velmotest::HeapBytes;

// The result is 32 bytes long: 4 + 4 + 2 + 2 and five fields of 4. Other tests rely on that size
// when they cut or skip the header. The angle 0xFFF40000 is -12.0 in 16.16 fixed point.
static BE postHeader(uint32_t format)
{
    BE b;
    b.u32(format).u32(0xFFF40000).u16((uint16_t)-100).u16(50).u32(1).u32(0).u32(0).u32(0).u32(0);
    return b;
}

// A format 2.0 table with the given indices and own names.
static BE post20(std::initializer_list<uint16_t> idx, std::initializer_list<const char *> names)
{
    // After the header come the glyph count, one 16-bit index per glyph, and the own names, each
    // with a length byte in front. Nothing is checked here, so a test can also pair indices and
    // names that do not fit.
    BE b = postHeader(0x20000);
    b.u16((uint16_t)idx.size());
    for (uint16_t i : idx)
        b.u16(i);
    for (const char *n : names)
        b.u8((unsigned)strlen(n)).str(n);
    return b;
}

TEST(TtPost, Format20ReadWrite)
{
    BE b = post20({0, 258, 259}, {"A", "B"});
    // Header 32, count 2, three indices 6, and two names of one length byte and one letter each:
    // 44 bytes.
    EXPECT_EQ(b.size(), 32u + 2 + 6 + 2 + 2);
    HeapBytes in(b.s);
    SfntPostTable *t = nullptr;
    ASSERT_EQ(SfntExtIntPostSym(in.p, in.n, &t), 0);
    EXPECT_EQ(ttpostVersion(t), 0x20000);
    EXPECT_EQ(t->header.italicAngle, (Fixed)0xFFF40000);
    EXPECT_EQ(t->header.underlinePosition, -100);
    SfntPostNameIndex *n = ttpostNameIndex(t);
    EXPECT_EQ(ttpostNameIndexCount(n), 3);
    EXPECT_EQ(n->lNewNames, 2u);
    EXPECT_STREQ(ttpostNameIndexName(n, 0), ".notdef");
    EXPECT_STREQ(ttpostNameIndexName(n, 2), "B");
    // Three glyphs have positions 0 to 2, so position 3 is the first one outside: the name is null
    // and the index -1.
    EXPECT_EQ(ttpostNameIndexName(n, 3), nullptr);
    EXPECT_EQ(ttpostNameIndexIndex(n, 3), -1);
    // The names of a format 2.0 table are held in the name index, so no raw copy of the data is
    // kept beside it.
    EXPECT_EQ(t->pRaw, nullptr);
    uint8_t *out;
    uint32_t len;
    ASSERT_EQ(SfntIntExtPostSym(t, &out, &len), 0);
    EXPECT_EQ(velmotest::bytes(out, len), b.s);
    fifa(&out);
    SfntFreeIntPostSym(&t);
    EXPECT_EQ(t, nullptr);
    // The first call has set t to null, and a second call on the null pointer has to be harmless.
    SfntFreeIntPostSym(&t);
}

TEST(TtPost, WrittenLengthOfTwoGlyphs)
{
    SfntPostTable t;
    // The table is built by hand on the stack, so the name index must be zeroed before the first
    // resize works on it.
    memset(&t, 0, sizeof(t));
    t.header.formatType = 0x20000;
    ASSERT_EQ(ttpostNameIndexResize(&t.names, 0, 2), 0);
    // With -1 as index the name decides. Glyph 0 is not at the standard position of "A", so "A"
    // becomes the first own name, 258, and "B" becomes 259.
    ASSERT_EQ(ttpostNameIndexSet(&t.names, 0, -1, "A"), 0);
    ASSERT_EQ(ttpostNameIndexSet(&t.names, 1, -1, "B"), 0);
    uint8_t *out;
    uint32_t len;
    ASSERT_EQ(SfntIntExtPostSym(&t, &out, &len), 0);
    // 32 header + 2 count + 4 indices + 2 + 2 for the names. The reported length leaves out the
    // padding.
    EXPECT_EQ(len, 42u);
    // The 10 bytes after the header plus two zeros make 12, so 44 bytes are compared although the
    // length is 42: the buffer itself must be zero filled up to the next multiple of 4. The zeroed
    // header contributes only its format, 00 02 00 00.
    std::string expect = post20({258, 259}, {"A", "B"}).s.substr(32) + std::string(2, '\0');
    EXPECT_EQ(velmotest::bytes(out, 44), std::string("\0\2", 2) + std::string(30, '\0') + expect);
    fifa(&out);
    // The table is a local variable, so only what its name index holds is released.
    ttpostNameIndexExit(&t.names);
}

TEST(TtPost, OtherFormatsKeepRawBytes)
{
    // Format 3.0 has nothing after the header: no raw bytes, no glyph names, and the output equals
    // the input.
    BE b3 = postHeader(0x30000);
    SfntPostTable *t = nullptr;
    ASSERT_EQ(SfntExtIntPostSym(b3.data(), b3.size(), &t), 0);
    EXPECT_EQ(t->lRaw, 0u);
    EXPECT_EQ(ttpostNameIndexCount(&t->names), 0);
    uint8_t *out;
    uint32_t len;
    ASSERT_EQ(SfntIntExtPostSym(t, &out, &len), 0);
    EXPECT_EQ(velmotest::bytes(out, len), b3.s);
    fifa(&out);
    SfntFreeIntPostSym(&t);

    BE b25 = postHeader(0x25000);
    ASSERT_EQ(SfntExtIntPostSym(b25.data(), b25.size(), &t), 0);
    ASSERT_EQ(SfntIntExtPostSym(t, &out, &len), 0);
    EXPECT_EQ(len, 34u);  // a zero glyph count is added
    fifa(&out);
    SfntFreeIntPostSym(&t);
    // The same builder goes on after its header: a count of 2 and two signed offset bytes, 4 raw
    // bytes in all. They must come back unchanged.
    b25.u16(2).u8(1).u8((uint8_t)-1);
    ASSERT_EQ(SfntExtIntPostSym(b25.data(), b25.size(), &t), 0);
    EXPECT_EQ(t->lRaw, 4u);
    ASSERT_EQ(SfntIntExtPostSym(t, &out, &len), 0);
    EXPECT_EQ(velmotest::bytes(out, len), b25.s);
    fifa(&out);
    SfntFreeIntPostSym(&t);
}

TEST(TtPost, TruncatedTables)
{
    BE b = post20({0, 258, 259}, {"A", "Bcd"});
    // The whole table has 46 bytes. The cuts give empty input, a header short by one byte, half a
    // glyph count, one index out of three, and a last name that lacks its final letter.
    for (uint32_t cut : {0u, 31u, 33u, 36u, (uint32_t)b.size() - 1}) {
        HeapBytes in(b.s, cut);
        // A pointer that is not null shows that a failed read clears the output instead of leaving
        // it as it was.
        SfntPostTable *t = (SfntPostTable *)1;
        EXPECT_EQ(SfntExtIntPostSym(in.p, in.n, &t), TT_SYNTAX_ERR) << cut;
        EXPECT_EQ(t, nullptr);
    }
    SfntPostHeader *h;
    HeapBytes in(b.s, 31);
    EXPECT_EQ(SfntExtIntPost(in.p, &h, in.n), TT_SYNTAX_ERR);
    SfntPostHeader zero;
    // No data at all is accepted here and gives a zeroed header, whereas 31 bytes of a header are
    // an error. SfntExtIntPostSym differs: it rejects zero-length input too.
    EXPECT_EQ(ttpostHeaderInit(&zero, nullptr, 0), 0);
    EXPECT_EQ(zero.formatType, 0);
    EXPECT_EQ(ttpostHeaderInit(&zero, in.p, in.n), TT_SYNTAX_ERR);
    EXPECT_EQ(SfntExtIntPostSym(b.data(), b.size(), nullptr), TT_SYNTAX_ERR);
}

TEST(TtPost, IndexByNameAndSet)
{
    SfntPostNameIndex n;
    memset(&n, 0, sizeof(n));
    // Twelve glyphs are inserted at position 0 of an empty index, so the valid positions are 0 to
    // 11.
    ASSERT_EQ(ttpostNameIndexResize(&n, 0, 12), 0);
    EXPECT_EQ(ttpostNameIndexCount(&n), 12);
    // Glyph 3 named "space" sits at its standard position; glyph 10 does not.
    ASSERT_EQ(ttpostNameIndexSet(&n, 3, -1, "space"), 0);
    EXPECT_EQ(ttpostNameIndexIndex(&n, 3), 3);
    ASSERT_EQ(ttpostNameIndexSet(&n, 10, -1, "space"), 0);
    EXPECT_EQ(ttpostNameIndexIndex(&n, 10), 258);
    EXPECT_STREQ(ttpostNameIndexName(&n, 10), "space");
    // A null name counts as ".notdef". The last argument is 1 in both calls, yet no own name is
    // added: "zzz" below still gets 259, the number right after "space".
    EXPECT_EQ(ttpostIndexByName(&n, ".notdef", 5, 1), 0);
    EXPECT_EQ(ttpostIndexByName(&n, nullptr, 5, 1), 0);
    // The own name 258 is found, not the standard index 3, because glyph 11 is not at position 3.
    EXPECT_EQ(ttpostIndexByName(&n, "space", 11, 0), 258);
    // With 0 as last argument an unknown name gives -1; with 1 it is appended and its new index
    // returned.
    EXPECT_EQ(ttpostIndexByName(&n, "zzz", 11, 0), -1);
    EXPECT_EQ(ttpostIndexByName(&n, "zzz", 11, 1), 259);
    EXPECT_EQ(ttpostNameIndexSet(&n, 12, -1, "x"), TT_SYNTAX_ERR);
    // The own names now cover 258 and 259, so 300 falls back to the default text, as does a
    // negative index.
    EXPECT_STREQ(ttpostNameByIndex(&n, 300, "def"), "def");
    EXPECT_STREQ(ttpostNameByIndex(&n, -1, "def"), "def");
    EXPECT_STREQ(ttpostNameByIndex(&n, 36, "def"), "A");
    EXPECT_STREQ(ttpostNameByIndex(&n, 1, "def"), "uni0000");
    // An index that names nothing gives 0.
    ASSERT_EQ(ttpostNameIndexSet(&n, 4, 400, nullptr), 0);
    EXPECT_EQ(ttpostNameIndexIndex(&n, 4), 0);
    EXPECT_EQ(ttpostNameIndexAppend(nullptr, "a"), TT_SYNTAX_ERR);
    ttpostNameIndexExit(&n);
    // Exit also sets the count to 0, which lets later tests use the same variable again without
    // another memset.
    EXPECT_EQ(n.numberOfGlyphs, 0);
}

TEST(TtPost, FillValidateReorg)
{
    SfntPostNameIndex n;
    memset(&n, 0, sizeof(n));
    ASSERT_EQ(ttpostNameIndexResize(&n, 0, 4), 0);
    // "A" is at position 1 and not at 36, so it becomes an own name. The second "A" shares index
    // 258 instead of adding a third name.
    const char *names[] = {".notdef", "A", "B", "A"};
    ASSERT_EQ(ttpostNameIndexFill(&n, names, 4), 0);
    EXPECT_EQ(n.pGlyphNameIndex[0], 0);
    EXPECT_EQ(n.pGlyphNameIndex[1], 258);
    EXPECT_EQ(n.pGlyphNameIndex[2], 259);
    EXPECT_EQ(n.pGlyphNameIndex[3], 258);
    ASSERT_EQ(n.lNewNames, 2u);
    EXPECT_STREQ(n.pNewNames[1], "B");
    // 999 would be own name 741, but there are only two; validation turns such an index into 0.
    n.pGlyphNameIndex[2] = 999;
    ttpostNameIndexValidate(&n);
    EXPECT_EQ(n.pGlyphNameIndex[2], 0);
    ttpostNameIndexExit(&n);

    // Glyph 36 with the own name "A" gets its standard index; "A" is dropped.
    ASSERT_EQ(ttpostNameIndexResize(&n, 0, 40), 0);
    ASSERT_EQ(ttpostNameIndexAppend(&n, "A"), 0);
    ASSERT_EQ(ttpostNameIndexAppend(&n, "unused"), 0);
    ASSERT_EQ(ttpostNameIndexAppend(&n, "C.alt"), 0);
    ASSERT_EQ(ttpostNameIndexAppend(&n, ".notdef"), 0);
    // The appended names have the indices 258 to 261 in order. They are assigned directly, so that
    // the index holds what ttpostNameIndexSet would have avoided: a standard name stored as an own
    // name, and ".notdef" as 261.
    n.pGlyphNameIndex[36] = 258;
    n.pGlyphNameIndex[39] = 260;
    n.pGlyphNameIndex[5] = 261;
    ASSERT_EQ(ttpostNameIndexReorg(&n), 0);
    EXPECT_EQ(n.pGlyphNameIndex[36], 36);
    EXPECT_EQ(n.pGlyphNameIndex[5], 0);
    // "A", "unused" and ".notdef" are gone, so "C.alt" moves from own name 2 to 0 and its glyph
    // from 260 to 258. Names and indices have to be changed together.
    EXPECT_EQ(n.pGlyphNameIndex[39], 258);
    ASSERT_EQ(n.lNewNames, 1u);
    EXPECT_STREQ(n.pNewNames[0], "C.alt");
    EXPECT_EQ(ttpostNameIndexReorg(nullptr), TT_SYNTAX_ERR);
    ttpostNameIndexExit(&n);
}

TEST(TtPost, ResizeAndExternRanges)
{
    SfntPostNameIndex n;
    memset(&n, 0, sizeof(n));
    ASSERT_EQ(ttpostNameIndexResize(&n, 0, 3), 0);
    ASSERT_EQ(ttpostNameIndexSet(&n, 0, -1, "a.sc"), 0);
    ASSERT_EQ(ttpostNameIndexSet(&n, 1, -1, "bb"), 0);
    // First and last glyph are both included: three length bytes plus 4, 2 and 7 letters give 16.
    // A reversed range or a negative start gives 0.
    EXPECT_EQ(ttpostNameIndexExternSize(&n, 0, 2), 3u + 4 + 2 + 7);  // glyph 2 is .notdef
    EXPECT_EQ(ttpostNameIndexExternSize(&n, 2, 1), 0u);
    EXPECT_EQ(ttpostNameIndexExternSize(&n, -1, 1), 0u);
    uint8_t buf[32];
    uint32_t w = ttpostNameIndexWriteExtern(&n, 0, 1, buf, sizeof(buf));
    EXPECT_EQ(velmotest::bytes(buf, w), std::string("\4a.sc\2bb"));
    // The full text needs 8 bytes. With room for 7 the length byte of the last string is lowered
    // to 1, so the output can still be read as whole strings.
    w = ttpostNameIndexWriteExtern(&n, 0, 1, buf, 7);  // last string cut
    EXPECT_EQ(velmotest::bytes(buf, w), std::string("\4a.sc\1b"));

    // Insert two named slots at position 1.
    ASSERT_EQ(ttpostNameIndexExternInsert(&n, 1, 2, (const uint8_t *)"\1x\5space", 8), 0);
    EXPECT_EQ(ttpostNameIndexCount(&n), 5);
    EXPECT_STREQ(ttpostNameIndexName(&n, 1), "x");
    EXPECT_STREQ(ttpostNameIndexName(&n, 2), "space");
    EXPECT_STREQ(ttpostNameIndexName(&n, 3), "bb");
    // A string cut by the end of the input.
    ASSERT_EQ(ttpostNameIndexExternInsert(&n, 99, 2, (const uint8_t *)"\5spa", 4), 0);
    EXPECT_EQ(ttpostNameIndexCount(&n), 7);
    EXPECT_STREQ(ttpostNameIndexName(&n, 5), "spa");
    EXPECT_EQ(ttpostNameIndexIndex(&n, 6), 0);
    // Removing.
    ASSERT_EQ(ttpostNameIndexResize(&n, 1, -2), 0);
    EXPECT_EQ(ttpostNameIndexCount(&n), 5);
    EXPECT_STREQ(ttpostNameIndexName(&n, 1), "bb");
    ASSERT_EQ(ttpostNameIndexResize(&n, 3, -100), 0);
    EXPECT_EQ(ttpostNameIndexCount(&n), 3);
    EXPECT_EQ(ttpostNameIndexResize(nullptr, 0, 1), TT_SYNTAX_ERR);
    ttpostNameIndexExit(&n);

    // A full index does not grow.
    ASSERT_EQ(ttpostNameIndexResize(&n, 0, 65535), 0);
    EXPECT_EQ(ttpostNameIndexCount(&n), 65535);
    EXPECT_EQ(ttpostNameIndexResize(&n, 10, 5), 0);
    EXPECT_EQ(ttpostNameIndexCount(&n), 65535);
    ttpostNameIndexExit(&n);
}

TEST(TtPost, CharSets)
{
    EXPECT_EQ(ttpostNumISOAdobeNames(), 229);
    EXPECT_EQ(ttpostNumExpertNames(), 166);
    EXPECT_EQ(ttpostNumExpertSubsetNames(), 87);
    // The result is a bit set: 1 for ISOAdobe, 2 for Expert, 4 for ExpertSubset, each set when
    // that list has the name at this glyph position. "space" is glyph 1 in all three, hence 7. 8
    // means that lists reach the position but none has the name there, and 0 that none reaches it
    // or the name is null.
    EXPECT_EQ(ttpostCharSet(1, "space"), 7);
    EXPECT_EQ(ttpostCharSet(1, "A"), 8);
    EXPECT_EQ(ttpostCharSet(34, "A"), 1);
    EXPECT_EQ(ttpostCharSet(2, "exclam"), 1);
    EXPECT_EQ(ttpostCharSet(2, "exclamsmall"), 2);
    EXPECT_EQ(ttpostCharSet(2, "dollaroldstyle"), 4);
    EXPECT_EQ(ttpostCharSet(100, "bogus"), 8);  // ISOAdobe and Expert reach 100
    EXPECT_EQ(ttpostCharSet(300, "bogus"), 0);
    EXPECT_EQ(ttpostCharSet(1, nullptr), 0);
    EXPECT_STREQ(ttpostISOAdobeName(228), "zcaron");
    EXPECT_EQ(ttpostISOAdobeName(229), nullptr);
    EXPECT_EQ(ttpostExpertName(-1), nullptr);
    EXPECT_STREQ(ttpostExpertSubsetName(0), ".notdef");
    EXPECT_EQ(ttpostExpertSubsetName(87), nullptr);
}

TEST(TtFeatureTags, FriendlyNames)
{
    EXPECT_EQ(length_translation_lut, 105);
    EXPECT_STREQ(tag2friendly_name("kern"), "Kerning");
    EXPECT_STREQ(tag2friendly_name("aalt"), "Access All Alternates");
    EXPECT_STREQ(tag2friendly_name("zero"), "Slashed Zero");
    EXPECT_STREQ(tag2friendly_name("ss01"), "to 'ss20' Stylistic Set 1 to 20");
    // The lookup takes the exact tag only: case counts, a trailing blank is not trimmed, and
    // "ss02" is not covered by the record of "ss01". The fallback is a text, not null.
    for (const char *bad : {"KERN", "ss02", "kern ", "kerning", "", (const char *)nullptr})
        EXPECT_STREQ(tag2friendly_name(bad), "no_friendly_name_available") << (bad ? bad : "null");
    // The whole table, in order, as it stood when it was typed in: FNV-1a of
    // "tag TAB name LF" per record.
    uint64_t h = 0xcbf29ce484222325u;
    // One running hash covers all records, so a changed letter or two swapped records both alter
    // the result. It does not tell which record differs.
    for (int i = 0; i < length_translation_lut; ++i)
        for (const std::string &part : {std::string(FTT[i].tag), std::string("\t"), std::string(FTT[i].friendly_name),
                                        std::string("\n")})
            for (unsigned char c : part)
                h = (h ^ c) * 0x100000001b3u;
    EXPECT_EQ(h, 0x8c5376503711acdeu);
}

// The registered features share the table's names where the words agree.
TEST(TtFeatureTags, RegisteredFeaturesPointAtTheTable)
{
    int shared = 0;
    for (const RegisteredFeature &r : RegisteredFeatures) {
        ASSERT_NE(registeredFeatureName(r), nullptr) << r.tag;
        // A negative record means that the feature has a name of its own outside the table; it is
        // not counted as shared.
        if (r.record < 0)
            continue;
        ++shared;
        ASSERT_LT(r.record, length_translation_lut);
        EXPECT_STREQ(FTT[r.record].tag, r.tag);
        // This compares pointers, not text: the name must be the table's own string and not a
        // copy.
        EXPECT_EQ(registeredFeatureName(r), FTT[r.record].friendly_name);
    }
    // All of the table's tags but ss01, hojo, pres and rtla, worded otherwise.
    EXPECT_EQ(shared, 101);
    EXPECT_STREQ(registeredFeatureName(RegisteredFeatures[0]), "Access All Alternates");
}

} // namespace test_ttpost
} // namespace
