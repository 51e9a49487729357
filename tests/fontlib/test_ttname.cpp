/*
 * Checks the two name table readers, the writer, merging, record lookup and the character name and
 * conversion helpers. SfntExtIntNameRaw keeps strings by length, with 16-bit text in host order,
 * while SfntExtIntName turns them into zero-terminated 8-bit text. Most tests build a table with
 * nameTable, read it and inspect the records, which own their strings until SfntFreeIntName. The
 * font tests compare both forms, record by record, with the output of a Python script, so both
 * readers must keep the file's record order.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <unistd.h>

#include "fuzzseed.h"
#include "bebytes.h"
#include "fonttables.h"
#include "sprachen.h"
#include "testfonts.h"
#include "ttname.h"
#include "zynmalloc.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttname {

using velmotest::BE;
using velmotest::HeapBytes;

namespace {

// One record for nameTable: platform, encoding, language and name ID, in the order they are
// written, and the string as raw file bytes.
struct Rec {
    uint16_t p, e, l, n;
    std::string s;
};

// Builds a name table with a 6-byte header, 12 bytes per record and then the strings. Strings are
// laid end to end in record order, none shared, which is also how the writer lays them out, so the
// result can serve as expected output.
BE nameTable(const std::vector<Rec> &recs, uint16_t format = 0)
{
    BE b;
    b.u16(format).u16((uint16_t)recs.size()).u16((uint16_t)(6 + 12 * recs.size()));
    uint32_t off = 0;
    // Offsets count from the start of the string area, not of the table: strings of 6, 4, 4 and 6
    // bytes get offsets 0, 6, 10 and 14.
    for (const Rec &r : recs) {
        b.u16(r.p).u16(r.e).u16(r.l).u16(r.n).u16((uint16_t)r.s.size()).u16((uint16_t)off);
        off += (uint32_t)r.s.size();
    }
    for (const Rec &r : recs)
        b.str(r.s);
    return b;
}

// The length is given because the text starts with a zero byte, which would otherwise end it at
// once.
const std::string ABC16("\0A\0B\0C", 6);

// Gives two lowercase digits per byte, high half first, the form the script's lines are compared
// in.
std::string hexOf(const uint8_t *p, size_t n)
{
    static const char *d = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; i++) {
        s += d[p[i] >> 4];
        s += d[p[i] & 15];
    }
    return s;
}

} // namespace

TEST(TtName, RawAndDecodedForms)
{
    // Four cases of platform and encoding: Windows Unicode, Windows symbol, Macintosh and platform
    // 0.
    BE b = nameTable({{3, 1, 0x409, 1, ABC16}, {3, 0, 0x409, 2, std::string("\0x\x20\xAC", 4)},
                      {1, 0, 0, 3, "Mac\xA5"}, {0, 3, 0, 4, std::string("\0a\0\0\0b", 6)}});
    HeapBytes in(b.s);
    SfntNamingTab *t = nullptr;
    ASSERT_EQ(SfntExtIntNameRaw(in.p, &t, in.n), 0);
    ASSERT_EQ(t->numberOfRecords, 4);
    const SfntNameRecord &r0 = t->pSfntNameRecords[0];
    EXPECT_EQ(r0.length, 6);
    uint16_t u[3];
    // Copied out rather than cast, as the string is a byte pointer. Comparing the units with 'A'
    // and 'C' shows that the raw reader has swapped them to host order.
    memcpy(u, r0.nameString, 6);
    EXPECT_EQ(u[0], 'A');
    EXPECT_EQ(u[2], 'C');
    // The symbol record (3, 0) keeps its file byte order in the raw form, unlike the (3, 1) record
    // above.
    EXPECT_EQ(std::string((char *)t->pSfntNameRecords[1].nameString, 4), std::string("\0x\x20\xAC", 4));
    EXPECT_EQ(std::string((char *)t->pSfntNameRecords[2].nameString, 4), "Mac\xA5");
    SfntFreeIntName(&t);
    EXPECT_EQ(t, nullptr);

    ASSERT_EQ(SfntExtIntName(in.p, &t, in.n), 0);
    EXPECT_STREQ((char *)t->pSfntNameRecords[0].nameString, "ABC");
    // U+20AC has no place in the 8-bit text and becomes '*', as UniToAnsi gives for it.
    EXPECT_STREQ((char *)t->pSfntNameRecords[1].nameString, "x*");
    EXPECT_STREQ((char *)t->pSfntNameRecords[2].nameString, "Mac\xA5");
    // Platform 0 strings are UTF-16: the zero unit ends the text, not the zero byte.
    EXPECT_EQ(memcmp(t->pSfntNameRecords[3].nameString, "a\0b\0", 4), 0);
    SfntFreeIntName(&t);
}

TEST(TtName, FormatAndBounds)
{
    BE f1 = nameTable({{3, 1, 0x409, 1, ABC16}}, 1);
    SfntNamingTab *t = nullptr;
    // Format 1 is reported as having no names, not as a syntax error, and the table handed back
    // must still be released.
    EXPECT_EQ(SfntExtIntNameRaw(f1.data(), &t, f1.size()), TT_NO_NAME_ERR);
    ASSERT_NE(t, nullptr);  // the empty table stays with the caller
    EXPECT_EQ(t->numberOfRecords, 0);
    SfntFreeIntName(&t);
    // Null input of length 0 gives the same result as an unusable format.
    EXPECT_EQ(SfntExtIntName(nullptr, &t, 0), TT_NO_NAME_ERR);
    SfntFreeIntName(&t);
    BE b = nameTable({{3, 1, 0x409, 1, ABC16}, {1, 0, 0, 2, "xyz"}});
    // The table is 6 + 24 + 9 = 39 bytes. 3 cuts the header, 20 cuts the second record two bytes
    // in, and 38 takes the last byte of the last string. Here, unlike the format case, no table is
    // left behind.
    for (uint32_t cut : {3u, 20u, (uint32_t)b.size() - 1}) {
        HeapBytes in(b.s, cut);
        EXPECT_EQ(SfntExtIntNameRaw(in.p, &t, in.n), TT_SYNTAX_ERR) << cut;
        EXPECT_EQ(t, nullptr);
        EXPECT_EQ(SfntExtIntName(in.p, &t, in.n), TT_SYNTAX_ERR) << cut;
        EXPECT_EQ(t, nullptr);
    }
}

// Records sharing one string are read; thousands of records naming one long
// string are refused instead of copying it thousands of times.
TEST(TtName, SharedStringsWithinBounds)
{
    // Makes a table in which each record points at offset 0 with the same length, so the strings
    // overlap completely. With 5000 records the string area starts at 60006, which still fits its
    // 16-bit field.
    auto shared = [](unsigned count, unsigned len) {
        BE b;
        b.u16(0).u16(count).u16(6 + 12 * count);
        for (unsigned i = 0; i < count; i++)
            b.u16(3).u16(1).u16(0x409).u16(i % 30).u16(len).u16(0);
        for (unsigned i = 0; i < len / 2; i++)
            b.u16('A');
        return b;
    };
    // The first would expand to 20 * 5000 = 100000 bytes of strings and is accepted. The second is
    // a table of 125006 bytes that would expand to 5000 * 65000 = 325000000.
    BE few = shared(20, 5000), many = shared(5000, 65000);
    velmotest::fuzzTableSeed("name_shared", "rNameRaw", 0, few.s);
    velmotest::fuzzTableSeed("name_shared_decoded", "rName", 0, shared(3000, 6000).s);
    // Both readers have the same signature and must apply the limit alike.
    for (auto read : {SfntExtIntNameRaw, SfntExtIntName}) {
        SfntNamingTab *t = nullptr;
        EXPECT_EQ(read((const uint8_t *)few.s.data(), &t, (uint32_t)few.s.size()), TT_OK);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->numberOfRecords, 20);
        SfntFreeIntName(&t);
        EXPECT_EQ(read((const uint8_t *)many.s.data(), &t, (uint32_t)many.s.size()), TT_SYNTAX_ERR);
        EXPECT_EQ(t, nullptr);
    }
}

TEST(TtName, WriteSortsRecords)
{
    // The input is out of order in two ways: a Windows record before the Macintosh one, and name
    // ID 2 before 1.
    BE b = nameTable({{3, 1, 0x409, 2, std::string("\0B", 2)}, {1, 0, 0, 1, "mac"},
                      {3, 1, 0x409, 1, ABC16}});
    SfntNamingTab *t = nullptr;
    ASSERT_EQ(SfntExtIntNameRaw(b.data(), &t, b.size()), 0);
    uint8_t *out;
    uint32_t len;
    ASSERT_EQ(SfntIntExtNameRaw(t, &out, &len), 0);
    // The strings move along with the sorted records, since nameTable places them in record order.
    BE expect = nameTable({{1, 0, 0, 1, "mac"}, {3, 1, 0x409, 1, ABC16},
                           {3, 1, 0x409, 2, std::string("\0B", 2)}});
    EXPECT_EQ(velmotest::bytes(out, len), expect.s);
    fifa(&out);
    EXPECT_EQ(t->pSfntNameRecords[0].nameId, 2);  // the table itself keeps its order
    // Strings past what 16-bit offsets address are refused.
    uint8_t *big = (uint8_t *)zynmalloc(40000);
    // The record owns its string, so the old one is released before the new pointer goes in;
    // releasing the table later covers the new one.
    fifa(&t->pSfntNameRecords[0].nameString);
    t->pSfntNameRecords[0].nameString = big;
    t->pSfntNameRecords[0].length = 40000;
    // The strings total 40000 + 3 + 6 = 40009 bytes, which still fits.
    ASSERT_EQ(SfntIntExtNameRaw(t, &out, &len), 0);
    fifa(&out);
    // Grows the 3-byte "mac" by 29997 to 30000 bytes, matching the length set next.
    t->pSfntNameRecords[1].nameString = (uint8_t *)memresize(t->pSfntNameRecords[1].nameString, 3, 3, 29997);
    t->pSfntNameRecords[1].length = 30000;
    // Now 30000 + 6 + 40000 = 70006 bytes. In sorted order the last string would start at 30006,
    // which fits in 16 bits, so the limit covers where the strings end and not just where they
    // start.
    EXPECT_EQ(SfntIntExtNameRaw(t, &out, &len), TT_SYNTAX_ERR);
    // A refused write leaves a null buffer, so there is nothing to release.
    EXPECT_EQ(out, nullptr);
    SfntFreeIntName(&t);
}

TEST(TtName, MergeAndFind)
{
    // The target has name IDs 1, 2 and 4 for Windows and another 4 for Macintosh; the source below
    // brings just 4 and 1, in that order.
    BE tb = nameTable({{3, 1, 0x409, 1, std::string("\0o", 2)}, {3, 1, 0x409, 2, std::string("\0p", 2)},
                       {3, 1, 0x409, 4, std::string("\0q", 2)}, {1, 0, 0, 4, "r"}});
    BE sb = nameTable({{3, 1, 0x409, 4, std::string("\0S", 2)}, {3, 1, 0x409, 1, std::string("\0T", 2)}});
    SfntNamingTab *trg = nullptr;
    ASSERT_EQ(SfntExtIntNameRaw(tb.data(), &trg, tb.size()), 0);
    // The last argument selects the mode. 0 is rejected, 2 succeeds and leaves the record count at
    // 4, and 1 does the merge checked below.
    EXPECT_EQ(NameTableMergeExtInt(sb.data(), sb.size(), trg, 0), TT_SYNTAX_ERR);
    EXPECT_EQ(trg->numberOfRecords, 4);
    EXPECT_EQ(NameTableMergeExtInt(sb.data(), sb.size(), trg, 2), 0);
    EXPECT_EQ(trg->numberOfRecords, 4);
    ASSERT_EQ(NameTableMergeExtInt(sb.data(), sb.size(), trg, 1), 0);
    // Two source records plus the target's ID 2 make 3. The Macintosh record with ID 4 goes as
    // well, though the source has none for that platform.
    ASSERT_EQ(trg->numberOfRecords, 3);
    const char *expect[] = {"T", "p", "S"};
    uint16_t ids[] = {1, 2, 4};
    // Merged records come out sorted by name ID: T and S are from the source, p is kept from the
    // target.
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(trg->pSfntNameRecords[i].nameId, ids[i]);
        uint16_t u;
        memcpy(&u, trg->pSfntNameRecords[i].nameString, 2);
        EXPECT_EQ(u, (uint16_t)expect[i][0]);
    }
    // The second argument is the index the search starts at, itself included, and -1 in the later
    // ones matches anything. The result is an index, or -1 when nothing matches.
    EXPECT_EQ(NameTableFindRecordIndex(trg, 0, -1, -1, -1, -1), 0);
    EXPECT_EQ(NameTableFindRecordIndex(trg, 1, 3, 1, 0x409, -1), 1);
    EXPECT_EQ(NameTableFindRecordIndex(trg, 0, -1, -1, -1, 4), 2);
    EXPECT_EQ(NameTableFindRecordIndex(trg, 0, 1, -1, -1, -1), -1);
    // A start equal to the record count, or a negative one, finds nothing instead of reading
    // outside the array.
    EXPECT_EQ(NameTableFindRecordIndex(trg, 3, -1, -1, -1, -1), -1);
    EXPECT_EQ(NameTableFindRecordIndex(trg, -1, -1, -1, -1, -1), -1);
    EXPECT_EQ(NameTableCountRecords(trg, 3, 1, -1, -1), 3);
    // The last argument isn't an exact match on the name ID: one record among IDs 1, 2 and 4 has
    // ID 2, yet the count is 2.
    EXPECT_EQ(NameTableCountRecords(trg, -1, -1, -1, 2), 2);
    EXPECT_EQ(NameTableCountRecords(trg, 7, -1, -1, -1), 0);
    SfntFreeIntName(&trg);

    SfntNameRecord r;
    memset(&r, 0, sizeof(r));
    // The flag fills in defaults: Windows, Unicode, US English (1033 is 0x409).
    SfntNameRecord_init(&r, STE_FL_INI);
    EXPECT_EQ(r.platformId, 3);
    EXPECT_EQ(r.encodingId, 1);
    EXPECT_EQ(r.languageId, 1033);
}

TEST(TtName, UniToAnsi)
{
    // Results follow Windows-1252 where a character is mapped: U+2122 gives 0x99 and U+0152 gives
    // 0x8C. The euro sign and U+017D give '*' although that code page has them, and the minus sign
    // U+2212 falls back to a hyphen.
    EXPECT_EQ(UniToAnsi(0x00E9), 0xE9);
    EXPECT_EQ(UniToAnsi(0x20AC), '*');
    EXPECT_EQ(UniToAnsi(0x017D), '*');
    EXPECT_EQ(UniToAnsi(0x2212), '-');
    EXPECT_EQ(UniToAnsi(0x2122), 0x99);
    EXPECT_EQ(UniToAnsi(0x0152), 0x8C);
    EXPECT_EQ(UniToAnsi(0x4E00), '*');
}

TEST(TtName, UnicodeNames)
{
    int32_t n = 0;
    const UNICODE_NAMES *t = UnicodeNamesTable(&n);
    // The exact count ties the test to one state of the character data; newer data changes it
    // along with the UNKNOWN results below.
    EXPECT_EQ(n, 246877);
    EXPECT_EQ(t[0].unicode, 0);
    EXPECT_EQ(t[n - 1].unicode, 0x10FFFD);
    EXPECT_STREQ(unicode2name(0x41), "LATIN CAPITAL LETTER A");
    EXPECT_STREQ(unicode2name(0x4E00), "<CJK Ideograph>");
    // 0x9FCB is inside the ideograph range and 0x9FCC just past it. Code points within a range get
    // the range's label, as 0xAC01 does for Hangul.
    EXPECT_STREQ(unicode2name(0x9FCB), "<CJK Ideograph>");
    EXPECT_STREQ(unicode2name(0x9FCC), "UNKNOWN");  // assigned after 5.2
    EXPECT_STREQ(unicode2name(0x20B9), "UNKNOWN");
    EXPECT_STREQ(unicode2name(0xFFFE), "UNKNOWN");
    EXPECT_STREQ(unicode2name(0x0007), "<control>");
    EXPECT_STREQ(unicode2name(0xD800), "<Non Private Use High Surrogate>");
    EXPECT_STREQ(unicode2name(0xAC01), "<Hangul Syllable>");
    EXPECT_STREQ(unicode2name(0x2A700), "<CJK Ideograph Extension C>");
    EXPECT_STREQ(unicode2name(0x10FFFD), "<Plane 16 Private Use>");
    // A negative code is answered like an unassigned one.
    EXPECT_STREQ(unicode2name(-1), "UNKNOWN");
}

namespace {
// The parameter is a font file and the number of a face in it.
class NameFonts : public ::testing::TestWithParam<velmotest::FontFace> {};
}  // namespace

// Every name table reads and writes back byte-identically, and the strings
// agree with fontTools (tests/tools/dump_names.py) in both forms.
TEST_P(NameFonts, RoundTripAndFontTools)
{
    std::string path = velmotest::fontPath(GetParam().file);
    // A font that can't be found fails the test rather than skipping it.
    ASSERT_FALSE(path.empty());
    auto tables = velmotest::fontTables(path, GetParam().number);
    ASSERT_TRUE(tables.count("name"));
    const std::string &raw = tables["name"];
    HeapBytes in(raw);
    // t holds the raw form and d the decoded one. Both come from the same bytes, so index i is the
    // same record in each.
    SfntNamingTab *t = nullptr, *d = nullptr;
    ASSERT_EQ(SfntExtIntNameRaw(in.p, &t, in.n), 0);
    ASSERT_EQ(SfntExtIntName(in.p, &d, in.n), 0);
    // The writer lays the strings out in record order without sharing, so a
    // table whose strings lie in another order, are shared or leave gaps (all
    // of these fonts) comes back in that layout: the same records and strings,
    // and a second round trip is byte-identical.
    uint8_t *out;
    uint32_t len;
    ASSERT_EQ(SfntIntExtNameRaw(t, &out, &len), 0);
    SfntNamingTab *again = nullptr;
    ASSERT_EQ(SfntExtIntNameRaw(out, &again, len), 0);
    ASSERT_EQ(again->numberOfRecords, t->numberOfRecords);
    for (uint32_t i = 0; i < t->numberOfRecords; i++) {
        const SfntNameRecord &a = t->pSfntNameRecords[i], &b = again->pSfntNameRecords[i];
        EXPECT_EQ(SfntNameRecord_comp(&a, &b), 0) << i;
        // Lengths are compared first so that memcmp stays within both strings.
        EXPECT_TRUE(a.length == b.length && !memcmp(a.nameString, b.nameString, a.length)) << i;
    }
    uint8_t *out2;
    uint32_t len2;
    ASSERT_EQ(SfntIntExtNameRaw(again, &out2, &len2), 0);
    // The first output is already sorted and unshared, so writing it again has to reproduce it
    // exactly.
    EXPECT_TRUE(len == len2 && !memcmp(out, out2, len)) << "second round trip differs";
    fifa(&out);
    fifa(&out2);
    SfntFreeIntName(&again);

    std::string script = std::string(VELMO_TEST_TOOLS) + "/dump_names.py";
    std::string dump = velmotest::tempDir() + "/names.txt";
    std::string py = velmotest::fontToolsPython();
    // Quotes keep paths with spaces together in the shell command, and the script's output goes to
    // a file that is read back below.
    ASSERT_EQ(velmotest::runCommand(py + " '" + script + "' '" + path + "' " +
                                    std::to_string(GetParam().number) + " > '" + dump + "'"),
              0);
    std::istringstream ft(velmotest::readFile(dump));
    std::string line;
    // Declared outside the loop so that the count can be checked after it: a dump with too few
    // lines fails there, one with too many fails at the bound check inside.
    uint32_t i = 0;
    for (; std::getline(ft, line); i++) {
        ASSERT_LT(i, t->numberOfRecords);
        const SfntNameRecord &r = t->pSfntNameRecords[i];
        std::string bytes((const char *)r.nameString, r.length);
        // The raw reader swapped these strings to host order, while the script's bytes are
        // compared in file order, so the swap is undone on a copy. An odd last byte stays as it
        // is.
        if (isNameRecord2ByteSwap(r.platformId, r.encodingId, r.languageId))
            for (size_t k = 0; k + 1 < bytes.size(); k += 2)
                std::swap(bytes[k], bytes[k + 1]);  // host units back to big-endian
        const char *text = (const char *)d->pSfntNameRecords[i].nameString;
        std::ostringstream ours;
        // A line is platform, encoding, language and name ID, then the raw bytes in hex, then the
        // decoded text in hex up to its first zero.
        ours << r.platformId << " " << r.encodingId << " " << r.languageId << " " << r.nameId << " "
             << hexOf((const uint8_t *)bytes.data(), bytes.size()) << " "
             << hexOf((const uint8_t *)text, strlen(text));
        EXPECT_EQ(ours.str(), line) << "record " << i;
    }
    EXPECT_EQ(i, t->numberOfRecords);
    SfntFreeIntName(&t);
    SfntFreeIntName(&d);
}

// Covers a TrueType font, an OpenType font and the faces 0 to 9 of one collection.
INSTANTIATE_TEST_SUITE_P(Fonts, NameFonts,
                         ::testing::Values(velmotest::FontFace{"DejaVuSans.ttf", 0},
                                           velmotest::FontFace{"FreeSerif.otf", 0},
                                           velmotest::FontFace{"NotoSansCJK-Regular.ttc", 0},
                                           velmotest::FontFace{"NotoSansCJK-Regular.ttc", 1},
                                           velmotest::FontFace{"NotoSansCJK-Regular.ttc", 2},
                                           velmotest::FontFace{"NotoSansCJK-Regular.ttc", 3},
                                           velmotest::FontFace{"NotoSansCJK-Regular.ttc", 4},
                                           velmotest::FontFace{"NotoSansCJK-Regular.ttc", 5},
                                           velmotest::FontFace{"NotoSansCJK-Regular.ttc", 6},
                                           velmotest::FontFace{"NotoSansCJK-Regular.ttc", 7},
                                           velmotest::FontFace{"NotoSansCJK-Regular.ttc", 8},
                                           velmotest::FontFace{"NotoSansCJK-Regular.ttc", 9}));

TEST(TtName, GetNameById)
{
    SfntDataPtr sfnt = nullptr;
    std::string path = velmotest::fontPath("DejaVuSans.ttf");
    ASSERT_EQ(SfntRead(&sfnt, path.c_str()), 0);
    char buf[64];
    ASSERT_EQ(ttgetnamebyid(sfnt, 1, buf, sizeof(buf)), 0);
    EXPECT_STREQ(buf, "DejaVu Sans");
    // Room for 4 characters and the terminator, so "DejaVu Sans" is cut to "Deja".
    char small[5];
    ASSERT_EQ(ttgetnamebyid(sfnt, 1, small, sizeof(small)), 0);
    EXPECT_STREQ(small, "Deja") << "never past the buffer";
    // An ID the font doesn't have is no error. The buffer still held the family name, so the empty
    // result shows it was overwritten.
    ASSERT_EQ(ttgetnamebyid(sfnt, 999, buf, sizeof(buf)), 0);
    EXPECT_STREQ(buf, "");
    // The tag is the ASCII letters "name". With the table gone the call returns an error, unlike
    // the missing ID above.
    SfntRemoveTable(sfnt, 0x6E616D65);
    EXPECT_EQ(ttgetnamebyid(sfnt, 1, buf, sizeof(buf)), 11);
    SfntDispos(&sfnt);
}

} // namespace test_ttname
} // namespace
