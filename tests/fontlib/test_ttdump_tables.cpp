// Table dumps of the header, metrics, naming, OS/2, post, device, cmap and
// kern tables: golden lines on small tables built here, every dump of the
// installed fonts with fields compared to fontTools, and damaged tables.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <sstream>

#include "dumptest.h"
#include "fuzzseed.h"
#include "mutate.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ttdump.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttdump_tables {

using velmotest::Bytes;
using velmotest::dumpText;
using velmotest::fmt;
using velmotest::hasLine;
using velmotest::MemFont;

namespace {

// Sets the time zone while the program's static objects are built, before any test runs, because
// the head test compares dates as text. The setting holds for the whole process, so it also
// reaches the tests of other files in the same program.
struct UtcZone {
    UtcZone()
    {
        setenv("TZ", "UTC", 1);
        tzset();
    }
} utcZone;

// Builds a head table with chosen dates and loca format. Each date has 64 bits; offset 24 is the
// low half of the creation date, which starts at 20, and offset 50 is indexToLocFormat.
std::string headWith(int16_t locFormat, uint32_t created = 0, uint32_t modified = 0)
{
    std::string h = velmotest::headTable(modified);
    velmotest::put32(h, 24, created);
    velmotest::put16(h, 50, (uint16_t)locFormat);
    return h;
}

bool endsWith(const std::string &s, const std::string &tail)
{
    // The length is tested first because the subtraction is unsigned and would wrap for a text
    // shorter than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

TEST(TtDumpTables, LocaOfElevenShortEntries)
{
    // Eleven entries give two full rows of five and one short row. The font has no maxp, so the
    // count must come from the table length: 22 bytes make 11 entries. Short offsets are stored
    // halved, which is why entry 3 is listed as 6. The loca format in head is 2 here and is still
    // read as short.
    Bytes loca;
    for (int i = 0; i < 11; ++i)
        loca.u16(i);
    MemFont f({{"head", headWith(2)}, {"loca", loca}});
    int16_t st = -1;
    const std::string t = dumpText(ttdumploca, f.font(), &st);
    ASSERT_EQ(st, 0);
    EXPECT_NE(t.find("   11 locations:\n   -------------\n\n"), std::string::npos);
    EXPECT_NE(t.find("       0->     0       1->     2       2->     4       3->     6       4->     8\n"
                     "       5->    10"),
              std::string::npos);
    EXPECT_TRUE(endsWith(t, "\n      10->    20\n\n\n")) << t;
    // Missing tables: the catalogue codes, nothing written.
    MemFont noLoca({{"head", headWith(0)}});
    EXPECT_EQ(dumpText(ttdumploca, noLoca.font(), &st), "");
    EXPECT_EQ(st, 4);
    // With both tables absent the code is 3, for head, and not 4: head is looked up before loca,
    // as its format field decides how loca is read.
    MemFont none({});
    dumpText(ttdumploca, none.font(), &st);
    EXPECT_EQ(st, 3);
}

TEST(TtDumpTables, LongLocaOf65536EntriesIsListedWhole)
{
    // 65536 entries are one more than a 16-bit counter can hold, so such a counter would wrap to 0
    // and lose the list. Long offsets are printed unscaled; the last one is 65535 * 4 = 262140.
    Bytes loca;
    for (uint32_t i = 0; i < 65536; ++i)
        loca.u32(i * 4);
    MemFont f({{"head", headWith(1)}, {"loca", loca}});
    int16_t st = -1;
    const std::string t = dumpText(ttdumploca, f.font(), &st);
    ASSERT_EQ(st, 0);
    EXPECT_NE(t.find("   65536 locations:"), std::string::npos);
    EXPECT_NE(t.find("   65535->262140"), std::string::npos);
}

TEST(TtDumpTables, HeadDatesAndFields)
{
    // Dates count seconds from 1904. A creation date of 0 is therefore the first second of that
    // year, which is negative in Unix time, and 4273344000 (feb60e00) is 2190499200 after 1970,
    // beyond the signed 32-bit limit of 2147483647.
    MemFont f({{"head", headWith(1, 0, 4273344000u)}});
    int16_t st = -1;
    const std::string t = dumpText(ttdumphead, f.font(), &st);
    ASSERT_EQ(st, 0);
    EXPECT_NE(t.find("   ********* 'head' - font header *********\n   ****"), std::string::npos);
    EXPECT_NE(t.find("   Created:             00000000\n        Fri Jan  1 00:00:00 1904\n"), std::string::npos);
    // After 2038: 64-bit time keeps the date right.
    EXPECT_NE(t.find("   Modified:            feb60e00\n        Wed Jun  1 00:00:00 2039\n"), std::string::npos);
    EXPECT_NE(t.find("   UnitsPerEm:              1000\n"), std::string::npos);
    EXPECT_TRUE(endsWith(t, "   GlyphDataFormat:            0\n\n\n"));
    // A short table: the converter's status.
    MemFont bad({{"head", std::string(20, '\0')}});
    dumpText(ttdumphead, bad.font(), &st);
    EXPECT_EQ(st, 7006);
}

TEST(TtDumpTables, HheaAndVheaReturnTheConvertersStatus)
{
    // Both headers need 36 bytes, so ten are refused with 7006 and the dump text stays empty.
    MemFont bad({{"hhea", std::string(10, '\0')}, {"vhea", std::string(10, '\0')}});
    int16_t st = -1;
    EXPECT_EQ(dumpText(ttdumphhea, bad.font(), &st), "");
    EXPECT_EQ(st, 7006);
    EXPECT_EQ(dumpText(ttdumpvhea, bad.font(), &st), "");
    EXPECT_EQ(st, 7006);
    MemFont good({{"hhea", velmotest::hheaTable(3)}});
    const std::string t = dumpText(ttdumphhea, good.font(), &st);
    ASSERT_EQ(st, 0);
    EXPECT_TRUE(endsWith(t, "   NumberLongMetrics:            3\n\n\n"));
}

// head, hhea and vhea open the dump file before converting their table, the
// other dumps after: with a file that cannot be opened a damaged head gives
// 10, a damaged maxp its converter's status.
TEST(TtDumpTables, OpenOrderOfTheFrame)
{
    // The directory does not exist, so opening the file fails. The dumps are called directly here
    // because dumpText takes no path from its caller.
    const char *nowhere = "/nonexistent-velmo-dir/dump.txt";
    MemFont bad({{"head", std::string(20, '\0')}, {"hhea", std::string(10, '\0')}, {"maxp", std::string(4, '\0')},
                 {"vhea", std::string(10, '\0')}});
    EXPECT_EQ(ttdumphead(bad.font(), nowhere), 10);
    EXPECT_EQ(ttdumphhea(bad.font(), nowhere), 10);
    EXPECT_EQ(ttdumpvhea(bad.font(), nowhere), 10);
    EXPECT_EQ(ttdumpmaxp(bad.font(), nowhere), 7006);
    // A missing table comes first in both orders.
    MemFont none({{"OS/2", std::string(10, '\0')}});
    EXPECT_EQ(ttdumphead(none.font(), nowhere), 3);
    EXPECT_EQ(ttdumpmaxp(none.font(), nowhere), 5);
}

TEST(TtDumpTables, MetricsDittoAndTrailingBearings)
{
    // One long metric (500, 10) is followed by bare bearings for glyphs 1 and 2, as hhea says one
    // long metric and maxp says three glyphs. The bare rows show a ditto mark in place of the
    // advance.
    Bytes hmtx;
    hmtx.u16(500).u16(10).u16(7).u16(-3);
    std::string vhea(36, '\0');
    velmotest::put32(vhea, 0, 0x00011000);
    // Offset 34 of vhea is the number of long vertical metrics. With one of them the values -5 and
    // 12 in vmtx are trailing bearings.
    velmotest::put16(vhea, 34, 1);
    Bytes vmtx;
    vmtx.u16(1000).u16(80).u16(-5).u16(12);
    MemFont f({{"hhea", velmotest::hheaTable(1)}, {"maxp", velmotest::maxpTable(3)}, {"hmtx", hmtx},
               {"vhea", vhea}, {"vmtx", vmtx}});
    int16_t st = -1;
    std::string t = dumpText(ttdumphmtx, f.font(), &st);
    ASSERT_EQ(st, 0);
    EXPECT_TRUE(hasLine(t, "        0     500        10"));
    EXPECT_TRUE(hasLine(t, "        1     \"        7"));
    EXPECT_TRUE(hasLine(t, "        2     \"       -3"));
    t = dumpText(ttdumpvmtx, f.font(), &st);
    ASSERT_EQ(st, 0);
    EXPECT_TRUE(hasLine(t, "        0        1000              80"));
    // The vertical dump numbers its trailing bearings from 0 again, unlike the horizontal one,
    // where they carry the glyph number.
    EXPECT_TRUE(hasLine(t, "        0          -5"));
    EXPECT_TRUE(hasLine(t, "        1          12"));
    // maxp 0.5: every field after NumGlyphs shows 0.
    t = dumpText(ttdumpmaxp, f.font(), &st);
    ASSERT_EQ(st, 0);
    EXPECT_TRUE(hasLine(t, "   NumGlyphs:                  3"));
    EXPECT_TRUE(hasLine(t, "   MaxComponentDepth:          0"));
    // Missing tables in catalogue order.
    MemFont nohhea({{"hmtx", hmtx}});
    dumpText(ttdumphmtx, nohhea.font(), &st);
    EXPECT_EQ(st, 7);
    MemFont nomaxp({{"hmtx", hmtx}, {"hhea", velmotest::hheaTable(1)}});
    dumpText(ttdumphmtx, nomaxp.font(), &st);
    EXPECT_EQ(st, 5);
}

TEST(TtDumpTables, NameRecordsRawAndDecoded)
{
    Bytes name;
    // The string area starts behind the 6-byte header and two records of 12 bytes, at offset 30.
    // The first name is four bytes at 0, the second two bytes at 4.
    name.u16(0).u16(2).u16(6 + 2 * 12);
    name.u16(3).u16(1).u16(0x409).u16(1).u16(4).u16(0);
    name.u16(1).u16(0).u16(0).u16(4).u16(2).u16(4);
    name.u8(0).u8('A').u8(0).u8('B').u8('A').u8(0xA9);
    MemFont f({{"name", name}});
    int16_t st = -1;
    std::string t = dumpText(ttdumpnameraw, f.font(), &st);
    ASSERT_EQ(st, 0);
    EXPECT_TRUE(hasLine(t, "   Format selector:        0"));
    EXPECT_TRUE(hasLine(t, "    0         4      3, Microsoft      1, UGL         1033         1, Font Family Name"));
    // The Microsoft name is UTF-16, so the text view leaves out the zero high bytes and shows AB,
    // while the hex view keeps 00410042. In the Macintosh name the byte 0xA9 is not ASCII and
    // appears as an escape.
    EXPECT_NE(t.find("    ASCII:\n    AB\n\n    HEX:\n    00410042\n\n"), std::string::npos) << t;
    EXPECT_NE(t.find("    ASCII:\n    A\\xa9\n\n    HEX:\n    41a9\n\n"), std::string::npos);
    EXPECT_TRUE(endsWith(t, "    41a9\n\n\n\n"));
    t = dumpText(ttdumpname, f.font(), &st);
    ASSERT_EQ(st, 0);
    EXPECT_TRUE(hasLine(t, "    1       1, Macintosh      0, Roman          0         4, Font Full Name"));
    EXPECT_NE(t.find("\n    AB\n\n"), std::string::npos);
    // The decoded listing shows a blank for the byte that the raw listing wrote as \xa9.
    EXPECT_NE(t.find("\n    A \n\n"), std::string::npos);
    // Format 1 is refused by the converter.
    velmotest::put16(name.s, 0, 1);
    MemFont f1({{"name", name}});
    dumpText(ttdumpnameraw, f1.font(), &st);
    EXPECT_EQ(st, 7015);
}

TEST(TtDumpTables, Os2VersionFiveAndPanose)
{
    // 100 bytes is the full length of a version 5 table. Its last four bytes, added by that
    // version, are not listed: the expected text ends with MaxContext.
    std::string os2(100, '\0');
    velmotest::put16(os2, 0, 5);
    // The PANOSE bytes are printed as signed numbers, so 0x80 has to appear as -128.
    os2[32] = char(0x80);
    velmotest::put16(os2, 86, 500);
    // Just two of the four vendor characters are set; the zero bytes after them end the printed
    // text.
    os2[58] = 'A', os2[59] = 'B';
    MemFont f({{"OS/2", os2}});
    int16_t st = -1;
    const std::string t = dumpText(ttdumpos2, f.font(), &st);
    ASSERT_EQ(st, 0);
    EXPECT_NE(t.find("   * 'OS/2' - OS/2 and Windows specific metrix *\n"), std::string::npos);
    EXPECT_TRUE(hasLine(t, "   PANOSE.bFamilyType:   -128"));
    EXPECT_TRUE(hasLine(t, "   VendorID:               AB"));
    EXPECT_TRUE(hasLine(t, "   CodePageRange[1]:   00000000"));
    EXPECT_TRUE(endsWith(t, "   xHeight:               500\n   CapHeight:               0\n   DefaultChar:             0\n"
                            "   BreakChar:               0\n   MaxContext:              0\n\n"));
}

TEST(TtDumpTables, PostFormats)
{
    Bytes cmap;
    // A minimal cmap with one Macintosh subtable of format 0. Code 65 maps to glyph 1 and every
    // other code to glyph 0, so glyph 2 has no code and its row shows -1.
    cmap.u16(0).u16(1).u16(1).u16(0).u32(12);
    cmap.u16(0).u16(262).u16(0);
    for (int k = 0; k < 256; ++k)
        cmap.u8(k == 65 ? 1 : 0);
    Bytes post;
    // The angle is a 16.16 number: 0xFFF3 is -13 and 0x8000 adds a half, giving -12.5.
    post.u32(0x00020000).u32(0xFFF38000).u16(-100).u16(50).u32(0).zeros(16);
    // Three glyphs with name indices 0, 258 and 259. Indices below 258 mean the standard Macintosh
    // names; 258 is the first string stored in the table, "foo", and 259 would be a second one,
    // which is not there.
    post.u16(3).u16(0).u16(258).u16(259).u8(3).raw("foo");
    MemFont f({{"cmap", cmap}, {"post", post}});
    int16_t st = -1;
    std::string t = dumpText(ttdumppost, f.font(), &st);
    ASSERT_EQ(st, 0);
    EXPECT_TRUE(hasLine(t, "   ItalicAngle:          -12.5000"));
    EXPECT_TRUE(hasLine(t, "      0         0      ffff       0  "));
    EXPECT_TRUE(hasLine(t, "      1        65      ffff     258     foo"));
    // Name 259 is not stored: the note line.
    EXPECT_NE(t.find("      2        -1      ffff     259     \n" + std::string(ttdumpNoteOutside) + "\n"),
              std::string::npos)
        << t;
    Bytes p25;
    p25.u32(0x00028000).zeros(28);
    // The font keeps its cmap and just the post table is exchanged, so the formats below are
    // tested under the same conditions.
    f.set("post", p25);
    t = dumpText(ttdumppost, f.font(), &st);
    ASSERT_EQ(st, 0);
    EXPECT_TRUE(endsWith(t, "   maxMemType1:                 0\n\n   Format     2.5000 not implemented yet !\n\n")) << t;
    Bytes p3;
    p3.u32(0x00030000).zeros(28);
    f.set("post", p3);
    t = dumpText(ttdumppost, f.font(), &st);
    EXPECT_TRUE(endsWith(t, "   maxMemType1:                 0\n\n\n"));
    // Format 3 has no glyph names to list, but the cmap is still asked for, and its absence gives
    // 9.
    MemFont nocmap({{"post", p3}});
    dumpText(ttdumppost, nocmap.font(), &st);
    EXPECT_EQ(st, 9);
}

TEST(TtDumpTables, DeviceAndHintingRows)
{
    // Sixteen values from -3 to 12 fill two rows of eight exactly. The dump starts the next row as
    // soon as one is full, so the listing ends with the label 16 and no values. The LTSH check
    // below expects the same at 20, with rows of ten.
    Bytes cvt;
    for (int i = 0; i < 16; ++i)
        cvt.u16(i - 3);
    Bytes ltsh;
    ltsh.u16(0).u16(20);
    for (int i = 0; i < 20; ++i)
        ltsh.u8(i + 1);
    Bytes gasp;
    gasp.u16(1).u16(1).u16(0xFFFF).u16(15);
    // hdmx with 32 device records of 2 glyphs (records padded to 4 bytes).
    Bytes hdmx;
    hdmx.u16(0).u16(32).u32(4);
    // Record r holds the size 8 + r, the maximum width 20 + r and the widths r and r + 1 of the
    // two glyphs, four bytes in all, so no padding is needed.
    for (int r = 0; r < 32; ++r)
        hdmx.u8(8 + r).u8(20 + r).u8(r).u8(r + 1);
    // VDMX: two ratios sharing one group.
    Bytes vdmx;
    vdmx.u16(0).u16(1).u16(2);
    // Each ratio takes four bytes. The two offsets after them both give 18 (6 of header, 8 of
    // ratios, 4 of offsets), so both ratios lead to the same group.
    vdmx.u8(1).u8(1).u8(1).u8(1).u8(1).u8(2).u8(1).u8(2);
    vdmx.u16(6 + 8 + 4).u16(6 + 8 + 4);
    vdmx.u16(1).u8(8).u8(8).u16(8).u16(7).u16(-2);
    MemFont f({{"cvt ", cvt}, {"LTSH", ltsh}, {"gasp", gasp}, {"maxp", velmotest::maxpTable(2)}, {"hdmx", hdmx},
               {"VDMX", vdmx}});
    velmotest::fuzzTableSeed("dump_hdmx", "rDumpHdmx", 2, hdmx.s);
    velmotest::fuzzTableSeed("dump_ltsh", "rDumpLTSH", 20, ltsh.s);
    velmotest::fuzzTableSeed("dump_vdmx", "rDumpVDMX", 2, vdmx.s);
    int16_t st = -1;
    std::string t = dumpText(ttdumpcvt, f.font(), &st);
    ASSERT_EQ(st, 0);
    EXPECT_TRUE(hasLine(t, "       0:        -3      -2      -1       0       1       2       3       4  "));
    EXPECT_TRUE(endsWith(t, "\n      16:    \n\n\n")) << t;
    t = dumpText(ttdumpltsh, f.font(), &st);
    ASSERT_EQ(st, 0);
    EXPECT_TRUE(hasLine(t, "      10:             11   12   13   14   15   16   17   18   19   20"));
    EXPECT_TRUE(endsWith(t, "\n      20:          \n\n"));
    t = dumpText(ttdumpgasp, f.font(), &st);
    ASSERT_EQ(st, 0);
    EXPECT_TRUE(endsWith(t, "   RangeMaxPPeM:        65535\n   Behaviour   :           15\n\n"));
    t = dumpText(ttdumphdmx, f.font(), &st);
    ASSERT_EQ(st, 0);
    // The row of glyph 0 runs across the devices: its width on device r is r. A new line starts
    // after every 16 values, also after the 32nd, which leaves a line of blanks at the end.
    std::string row = "     0        ";
    for (int r = 0; r < 16; ++r)
        row += fmt("%4d", r);
    row += "\n              ";
    for (int r = 16; r < 32; ++r)
        row += fmt("%4d", r);
    row += "\n              \n";
    // The first three characters of row are blanks. They are cut off and put back behind the
    // newline, so the search is for the row at the start of a line.
    EXPECT_NE(t.find("\n   " + row.substr(3)), std::string::npos) << t;
    t = dumpText(ttdumpvdmx, f.font(), &st);
    ASSERT_EQ(st, 0);
    EXPECT_NE(t.find("  *  group   0 *"), std::string::npos);
    // The header counts a single group, but the listing goes by ratio and shows the shared group
    // twice, as 0 and 1.
    EXPECT_NE(t.find("  *  group   1 *"), std::string::npos);
    EXPECT_TRUE(hasLine(t, "      0        8            7     -2"));
}

TEST(TtDumpTables, CmapFormats)
{
    Bytes f0, f4, f6, f12;
    // One subtable of each format. Format 0 maps code k to k % 7, so the row labelled 250 starts
    // with 5 and stops after six values, at code 255; hence no row 260 may appear.
    f0.u16(0).u16(262).u16(0);
    for (int k = 0; k < 256; ++k)
        f0.u8(k % 7);
    // A format 4 subtable with nothing but its closing segment, 0xFFFF to 0xFFFF: twelve words, 24
    // bytes. The delta 0xFFFF is listed as a signed number, -1.
    f4.u16(4).u16(24).u16(0).u16(2).u16(2).u16(0).u16(0).u16(0xFFFF).u16(0).u16(0xFFFF).u16(0xFFFF).u16(0);
    // Format 6 starts at code 32 with 20 glyphs. Rows of ten are labelled by character code, so
    // code 42 shows glyph 11, and the label 52 follows the last full row without values.
    f6.u16(6).u16(10 + 40).u16(0).u16(32).u16(20);
    for (int k = 0; k < 20; ++k)
        f6.u16(k + 1);
    // One format 12 group, codes 0x20 to 0x7E from glyph 3. The codes are listed in hex and the
    // glyph in decimal, and the number of glyphs counts both ends: 0x7E - 0x20 + 1 = 95.
    f12.u16(12).u16(0).u32(28).u32(0).u32(1).u32(0x20).u32(0x7E).u32(3);
    Bytes cmap;
    // The first subtable lies behind the 4-byte header and four records of 8 bytes, at 36. The
    // later offsets add the sizes of the subtables before them, so they must be written in the
    // order in which the subtables are appended.
    const uint32_t base = 4 + 4 * 8;
    cmap.u16(0).u16(4);
    cmap.u16(1).u16(0).u32(base);
    cmap.u16(3).u16(1).u32(base + (uint32_t)f0.s.size());
    cmap.u16(1).u16(1).u32(base + (uint32_t)(f0.s.size() + f4.s.size()));
    cmap.u16(3).u16(10).u32(base + (uint32_t)(f0.s.size() + f4.s.size() + f6.s.size()));
    cmap.raw(f0).raw(f4).raw(f6).raw(f12);
    MemFont f({{"cmap", cmap}});
    int16_t st = -1;
    const std::string t = dumpText(ttdumpcmap, f.font(), &st);
    ASSERT_EQ(st, 0) << t;
    EXPECT_NE(t.find("   version:              0\n   numTables:            4\n\n"), std::string::npos);
    EXPECT_NE(t.find("\n   250:      5      6      0      1      2      3\n\n"), std::string::npos) << t;
    EXPECT_EQ(t.find("   260:"), std::string::npos);
    EXPECT_NE(t.find("   EndCount [dec]:\n   --------------- \n\n     0:  65535\n\n"), std::string::npos);
    EXPECT_NE(t.find("   IdDelta:\n   --------\n\n     0:     -1\n\n"), std::string::npos);
    EXPECT_NE(t.find("\n    42:     11"), std::string::npos);
    EXPECT_NE(t.find("\n    52:\n\n"), std::string::npos);
    EXPECT_TRUE(hasLine(t, "       group    0 StrtCode:    20 EndCode:    7e StrtGID:     3 (#Glfs 95)"));
    // A cmap without subtables: header, then the closing line.
    Bytes empty;
    empty.u16(0).u16(0);
    f.set("cmap", empty);
    EXPECT_TRUE(endsWith(dumpText(ttdumpcmap, f.font(), &st), "   numTables:            0\n\n\n"));
}

TEST(TtDumpTables, KernPairsAndStateTable)
{
    Bytes k0;
    // The subtable length counts 6 bytes of subtable header, 8 of search fields and two pairs of 6
    // bytes, 26 in all. A tuple index exists in version 1 tables alone, so it must not show up
    // here.
    k0.u16(0).u16(1).u16(0).u16(6 + 8 + 12).u16(0x0001).u16(2).u16(12).u16(1).u16(0);
    k0.u16(1).u16(2).u16(-50).u16(3).u16(4).u16(20);
    MemFont f({{"kern", k0}});
    int16_t st = -1;
    std::string t = dumpText(ttdumpkern, f.font(), &st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(t.find("TupleIndex"), std::string::npos);
    EXPECT_TRUE(hasLine(t, "     0          1          2           -50"));
    EXPECT_TRUE(endsWith(t, "     1          3          4            20\n\n\n"));

    // Version 1 with a format 1 state table: states of ten bytes, two entries, two values.
    Bytes st1;
    // State size and offsets, counted from the start of this header. The header takes 10 bytes,
    // the class table 4 + 10 up to 24, two states of ten bytes reach 44, two entries of four bytes
    // reach 52, and there the values begin. A change to one part moves the offsets after it.
    st1.u16(10).u16(10).u16(24).u16(44).u16(52);
    // Classes are given for ten glyphs from glyph 5 on, so the class rows are labelled 5 and, with
    // nothing left to list, 15.
    st1.u16(5).u16(10);
    for (int k = 0; k < 10; ++k)
        st1.u8(k % 4);
    for (int k = 0; k < 20; ++k)
        st1.u8(k % 2);
    // Two entries of new state and flags. 0x8010 has the push bit and the value offset 0x10 = 16;
    // 0xC000 adds the bit for not advancing and has offset 0.
    st1.u16(24).u16(0x8010).u16(24).u16(0xC000);
    st1.u16(0xFFF6).u16(1);
    Bytes k1;
    // The version 1 layout uses a 32-bit version, count and length. The subtable length includes
    // its own 8-byte header, and the 1 in the coverage word selects the state table format.
    k1.u32(0x00010000).u32(1).u32(8 + (uint32_t)st1.s.size()).u16(0x0001).u16(0).raw(st1);
    f.set("kern", k1);
    t = dumpText(ttdumpkern, f.font(), &st);
    ASSERT_EQ(st, 0) << t;
    EXPECT_TRUE(hasLine(t, "   TupleIndex:          0"));
    // Ten bytes a state mean classes 0 to 9. The first four are predefined, which leaves 4 to 9 to
    // the font.
    EXPECT_TRUE(hasLine(t, "   4 ->   9 = Defined by font developer"));
    EXPECT_NE(t.find("\n       5:   0     1     2     3     0     1     2     3     0     1  \n      15:\n\n\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("   0     1     0     1  \n\n\n\n     1. State"), std::string::npos);
    EXPECT_NE(t.find("        0        24          8010      - Push this glyph onto the kerning stack\n" +
                     std::string(39, ' ') + "- Offset from start of state table = 16\n"),
              std::string::npos);
    EXPECT_NE(t.find("- Push this glyph onto the kerning stack\n" + std::string(39, ' ') +
                     "- Don't advance to the next glyph before going to the new state\n" + std::string(38, ' ') +
                     "- Offset from start of state table = 0\n"),
              std::string::npos);
    // The kerning value is shown raw and as a signed number: fff6 is -10.
    EXPECT_TRUE(hasLine(t, "        0         fff6                -10"));
    // An unknown table version: the converter's status, file untouched.
    Bytes k2;
    k2.u16(2).u16(0);
    f.set("kern", k2);
    EXPECT_EQ(dumpText(ttdumpkern, f.font(), &st), "");
    EXPECT_EQ(st, 7006);
}

// ---------------------------------------------------------------------------
// Installed fonts against fontTools
// ---------------------------------------------------------------------------

namespace {

std::map<std::string, std::string> spotFields(const std::string &path, int number)
{
    return velmotest::toolFields("dump_spot.py", path, number);
}

int num(const std::map<std::string, std::string> &m, const std::string &k)
{
    // A field the script did not report counts as 0. Where a field may rightly be absent, test
    // m.count first, or the dump is compared with a made-up 0.
    auto it = m.find(k);
    return it == m.end() ? 0 : std::atoi(it->second.c_str());
}

// One dump of a single table, with the status it returns when that table is missing from the font.
struct PlainDump {
    const char *tag;
    velmotest::DumpFn fn;
    int16_t missing;
};

// Drives both the comparison with fontTools and the damage test, so a dump added here is covered
// by both. Tags have four characters, hence the blank in "cvt ". The name table stands here twice,
// for its raw and its decoded dump.
const PlainDump kPlain[] = {
    {"head", ttdumphead, 3},  {"hhea", ttdumphhea, 7},     {"hmtx", ttdumphmtx, 6}, {"maxp", ttdumpmaxp, 5},
    {"loca", ttdumploca, 4},  {"vhea", ttdumpvhea, 36},    {"vmtx", ttdumpvmtx, 35}, {"name", ttdumpnameraw, 11},
    {"name", ttdumpname, 11}, {"OS/2", ttdumpos2, 12},     {"post", ttdumppost, 2}, {"hdmx", ttdumphdmx, 15},
    {"LTSH", ttdumpltsh, 17}, {"VDMX", ttdumpvdmx, 21},    {"gasp", ttdumpgasp, 46}, {"cvt ", ttdumpcvt, 13},
    {"cmap", ttdumpcmap, 9},  {"kern", ttdumpkern, 16},
};

// Works in two passes: first each dump in kPlain is run and its text kept under the table's tag,
// then the script's fields are looked up in those texts. A table the font lacks must give a status
// for a missing table.
void checkFont(const std::string &path, int number)
{
    SCOPED_TRACE(path + " #" + std::to_string(number));
    MemFont f = MemFont::fromFile(path, number);
    const auto m = spotFields(path, number);
    std::map<std::string, std::string> text;
    for (const PlainDump &d : kPlain) {
        int16_t st = -1;
        std::string t = dumpText(d.fn, f.font(), &st);
        SfntDirEntryPtr e = nullptr;
        const bool has = SfntGetTabPtr(f.font(), (uint32_t)velmotest::tagOf(d.tag), &e);
        if (has)
            EXPECT_EQ(st, 0) << d.tag;
        else
            EXPECT_TRUE(st == d.missing || st == 5 || st == 7 || st == 36) << d.tag << " " << st;
        // The decoded name dump gets a key of its own; under "name" it would replace the raw dump,
        // whose hex blocks are searched below.
        text[std::string(d.tag) + (d.fn == ttdumpname ? "-decoded" : "")] = t;
    }
    const std::string &head = text["head"];
    EXPECT_TRUE(hasLine(head, fmt("   UnitsPerEm:             %5d", num(m, "head.unitsPerEm"))));
    EXPECT_TRUE(hasLine(head, fmt("   XMin:                  %6d", num(m, "head.xMin"))));
    EXPECT_TRUE(hasLine(head, fmt("   YMax:                  %6d", num(m, "head.yMax"))));
    EXPECT_TRUE(hasLine(head, fmt("   IndexToLocFormat:   %9d", num(m, "head.indexToLocFormat"))));
    const std::string &hhea = text["hhea"];
    EXPECT_TRUE(hasLine(hhea, fmt("   Ascender:                %6d", num(m, "hhea.ascent"))));
    EXPECT_TRUE(hasLine(hhea, fmt("   Descender:               %6d", num(m, "hhea.descent"))));
    EXPECT_NE(hhea.find(fmt("   NumberLongMetrics:       %6d", num(m, "hhea.numberOfHMetrics"))), std::string::npos);
    EXPECT_TRUE(hasLine(text["maxp"], fmt("   NumGlyphs:             %6d", num(m, "maxp.numGlyphs"))));
    if (m.count("maxp.maxPoints")) {
        EXPECT_TRUE(hasLine(text["maxp"], fmt("   MaxPoints:             %6d", num(m, "maxp.maxPoints"))));
    }
    const std::string &os2 = text["OS/2"];
    EXPECT_TRUE(hasLine(os2, fmt("   Version:            %6d", num(m, "OS/2.version"))));
    EXPECT_TRUE(hasLine(os2, fmt("   WeightClass:        %6d", num(m, "OS/2.usWeightClass"))));
    EXPECT_TRUE(hasLine(os2, fmt("   TypoDescender:      %6d", num(m, "OS/2.sTypoDescender"))));
    EXPECT_TRUE(hasLine(os2, fmt("   WinDescent:         %6d", num(m, "OS/2.usWinDescent"))));
    if (m.count("OS/2.sxHeight")) {
        EXPECT_TRUE(hasLine(os2, fmt("   xHeight:            %6d", num(m, "OS/2.sxHeight"))));
    }
    const std::string &post = text["post"];
    // The script gives the angle as a raw 16.16 integer, for example -819200 for -12.5.
    EXPECT_TRUE(hasLine(post, fmt("   ItalicAngle:        %10.4f", num(m, "post.italicAngle") / 65536.0)));
    EXPECT_TRUE(hasLine(post, fmt("   underlinePosition:  %10d", num(m, "post.underlinePosition"))));
    // Sampled metrics.
    const int numLong = num(m, "hhea.numberOfHMetrics");
    for (const auto &kv : m) {
        if (kv.first.rfind("hmtx.", 0) == 0) {
            const int g = std::atoi(kv.first.c_str() + 5);
            int adv = 0, lsb = 0;
            std::sscanf(kv.second.c_str(), "%d %d", &adv, &lsb);
            // Glyphs from numLong on have no advance of their own in the table, so their row shows
            // the ditto mark and the bearing.
            const std::string l = g < numLong ? fmt("   %6d  %6d    %6d", g, adv, lsb) : fmt("   %6d     \"   %6d", g, lsb);
            EXPECT_TRUE(hasLine(text["hmtx"], l)) << l;
        } else if (kv.first.rfind("loca.", 0) == 0 && kv.first != "loca.count") {
            const std::string l = fmt("   %5d->%6ld", std::atoi(kv.first.c_str() + 5), std::atol(kv.second.c_str()));
            EXPECT_NE(text["loca"].find(l), std::string::npos) << l;
        } else if (kv.first.rfind("name.", 0) == 0 && kv.first != "name.count") {
            // The bytes of the string are the last word of the field, two hex digits a byte.
            const std::string h = kv.second.substr(kv.second.rfind(' ') + 1);
            std::string block = "    HEX:";
            // Rebuilds the hex block in the dump's layout: 32 bytes a line in groups of four with
            // a blank before each group. The line start has three blanks and the first group adds
            // the fourth. An empty string leaves the heading alone.
            for (size_t p = 0; p * 2 < h.size(); ++p) {
                if (p % 32 == 0)
                    block += "\n   ";
                block += (p % 4 == 0 ? " " : "") + h.substr(2 * p, 2);
            }
            EXPECT_NE(text["name"].find(block + "\n\n"), std::string::npos) << kv.first;
        } else if (kv.first.rfind("cmap.", 0) == 0 && kv.first.find("segCount") != std::string::npos) {
            // The table stores twice the number of segments and the dump shows it as stored, so
            // the script's count is doubled.
            EXPECT_TRUE(hasLine(text["cmap"], fmt("   SegCountX2:      %6d", 2 * std::atoi(kv.second.c_str()))));
        } else if (kv.first.rfind("cmap.", 0) == 0 && kv.first.find(".group.") != std::string::npos) {
            unsigned a, b, c;
            std::sscanf(kv.second.c_str(), "%u %u %u", &a, &b, &c);
            const int g = std::atoi(kv.first.c_str() + kv.first.rfind('.') + 1);
            // Start and end code are in hex, glyph and count in decimal. The count includes both
            // ends of the group, hence the + 1.
            EXPECT_TRUE(hasLine(text["cmap"], fmt("       group %4d StrtCode: %5x EndCode: %5x StrtGID: %5d (#Glfs %d)", g,
                                                  a, b, (int)c, (int)(b - a + 1))));
        } else if (kv.first.rfind("kern.pair.", 0) == 0) {
            // The prefix "kern.pair." ends in a dot and so does not catch the "kern.pairs."
            // fields, which hold the number of pairs and are checked after this loop.
            int l, r, v;
            std::sscanf(kv.second.c_str(), "%d %d %d", &l, &r, &v);
            const int p = std::atoi(kv.first.c_str() + kv.first.rfind('.') + 1);
            EXPECT_TRUE(hasLine(text["kern"], fmt("%6d     %6d     %6d        %6d", p, l, r, v)));
        } else if (kv.first.rfind("gasp.", 0) == 0 && kv.first != "gasp.count") {
            int ppem, beh;
            std::sscanf(kv.second.c_str(), "%d %d", &ppem, &beh);
            // Both lines are searched as one text, so that a behaviour is matched with its own
            // range and not with another one.
            EXPECT_NE(text["gasp"].find(fmt("   RangeMaxPPeM:       %6d\n   Behaviour   :       %6d\n", ppem, beh)),
                      std::string::npos);
        } else if (kv.first.rfind("cvt.", 0) == 0 && kv.first != "cvt.count") {
            const int i = std::atoi(kv.first.c_str() + 4);
            // Value i stands in the row of label i - i % 8, at column i % 8.
            const std::string &cv = text["cvt "];
            const size_t row = cv.find(fmt("\n   %5d:    ", i - i % 8));
            ASSERT_NE(row, std::string::npos);
            // The 14 characters skipped are the newline, three blanks, the label of five, the
            // colon and four blanks; each value then takes eight. Value 13 is in row 8, column 5,
            // and so starts at 14 + 40 = 54. Without the assertion before it, a missing row would
            // give a meaningless position.
            EXPECT_EQ(cv.substr(row + 14 + 8 * (i % 8), 8), fmt("%6d  ", std::atoi(kv.second.c_str())));
        }
    }
    if (m.count("loca.count")) {
        EXPECT_NE(text["loca"].find(fmt("   %d locations:", num(m, "loca.count"))), std::string::npos);
    }
    if (m.count("name.count")) {
        EXPECT_TRUE(hasLine(text["name"], fmt("   Number of NameRecords:  %d", num(m, "name.count"))));
    }
    if (m.count("cmap.count")) {
        EXPECT_TRUE(hasLine(text["cmap"], fmt("   numTables:     %8d", num(m, "cmap.count"))));
        // Subtables are numbered from 1 in the script's keys as well as in the dump's headings.
        for (int n = 1; n <= num(m, "cmap.count"); ++n) {
            int pl, en, fo;
            // Heading, platform, encoding and format are compared as one block, which ties the
            // three values to the subtable with this number.
            std::sscanf(m.at(fmt("cmap.%d", n)).c_str(), "%d %d %d", &pl, &en, &fo);
            EXPECT_NE(text["cmap"].find(fmt("   %d. Table\n   --------------------\n\n   Platform ID:     %6d\n"
                                            "   Encoding ID:     %6d\n   Format:          %6d\n",
                                            n, pl, en, fo)),
                      std::string::npos);
        }
    }
    for (const auto &kv : m)
        if (kv.first.rfind("kern.pairs.", 0) == 0) {
            EXPECT_TRUE(hasLine(text["kern"], fmt("   NPairs:         %6d", std::atoi(kv.second.c_str()))));
        }
    if (m.count("gasp.count")) {
        EXPECT_TRUE(hasLine(text["gasp"], fmt("   Number of Ranges:   %6d", num(m, "gasp.count"))));
    }
    // The note about data outside the table must not appear for an intact font.
    EXPECT_EQ(text["name"].find(ttdumpNoteOutside), std::string::npos);
    EXPECT_EQ(text["cmap"].find(ttdumpNoteOutside), std::string::npos);
}

} // namespace

TEST(TtDumpTables, DejaVuSansAgainstFontTools) { checkFont(velmotest::fontPath("DejaVuSans.ttf"), 0); }
TEST(TtDumpTables, FreeSerifAgainstFontTools) { checkFont(velmotest::fontPath("FreeSerif.otf"), 0); }
TEST(TtDumpTables, NotoSansCjkFirstFontAgainstFontTools)
{
    checkFont(velmotest::fontPath("NotoSansCJK-Regular.ttc"), 0);
}

TEST(TtDumpTables, NotoSansCjkOtherFonts)
{
    const std::string path = velmotest::fontPath("NotoSansCJK-Regular.ttc");
    // Font 0 has the full comparison, so the other nine are sampled with one field from each of
    // four tables. This shows that the dump follows the font number and does not read font 0
    // again.
    for (int n = 1; n < 10; ++n) {
        SCOPED_TRACE(n);
        MemFont f = MemFont::fromFile(path, n);
        const auto m = spotFields(path, n);
        int16_t st = -1;
        const std::string head = dumpText(ttdumphead, f.font(), &st);
        EXPECT_EQ(st, 0);
        EXPECT_TRUE(hasLine(head, fmt("   YMin:                  %6d", num(m, "head.yMin"))));
        const std::string name = dumpText(ttdumpnameraw, f.font(), &st);
        EXPECT_EQ(st, 0);
        EXPECT_TRUE(hasLine(name, fmt("   Number of NameRecords:  %d", num(m, "name.count"))));
        const std::string os2 = dumpText(ttdumpos2, f.font(), &st);
        EXPECT_EQ(st, 0);
        EXPECT_TRUE(hasLine(os2, fmt("   WinAscent:          %6d", num(m, "OS/2.usWinAscent"))));
        const std::string cmap = dumpText(ttdumpcmap, f.font(), &st);
        EXPECT_EQ(st, 0);
        EXPECT_TRUE(hasLine(cmap, fmt("   numTables:     %8d", num(m, "cmap.count"))));
        EXPECT_EQ(cmap.find(ttdumpNoteOutside), std::string::npos);
    }
}

// ---------------------------------------------------------------------------
// Damaged tables
// ---------------------------------------------------------------------------

// One case a font, so that the fonts run side by side.
namespace {
class TtDumpDamaged : public ::testing::TestWithParam<const char *> {};
}  // namespace

TEST_P(TtDumpDamaged, TruncatedAndMutatedTablesStayInside)
{
    const char *file = GetParam();
    MemFont base = MemFont::fromFile(velmotest::fontPath(file));
    // Taken before the first change to base, this is the source from which each table is restored.
    const auto tables = base.tables();
    for (const PlainDump &d : kPlain) {
        std::string bytes;
        for (const auto &t : tables)
            if (t.first == d.tag)
                bytes = t.second;
        if (bytes.empty())
            continue;
        // Large tables: their first part, so that the rounds stay quick.
        if (bytes.size() > 6000 && std::string(d.tag) != "loca" && std::string(d.tag) != "hmtx")
            bytes.resize(6000);
        velmotest::Mutation how;
        how.rounds = 40;
        how.front = 64;
        velmotest::mutate(bytes, how, [&](const uint8_t *p, uint32_t n, int) {
            // The damaged table replaces the good one in an otherwise complete font. Dumps that
            // need a second table, such as hmtx with hhea, therefore get past their missing-table
            // checks and really read the damaged bytes.
            base.set(d.tag, std::string((const char *)p, n));
            int16_t st = -1;
            dumpText(d.fn, base.font(), &st);
            // Stricter than the check in checkFont: the helper tables are intact here, so the
            // codes for a missing maxp, hhea or vhea are accepted just for the table under test.
            EXPECT_TRUE(st == 0 || st >= 7000 || st == d.missing) << d.tag << " " << st;
        });
        // The good table is put back before the next dump, since later entries may read it: a
        // damaged hhea left in place would spoil the hmtx rounds.
        for (const auto &t : tables)
            if (t.first == d.tag)
                base.set(d.tag, t.second);
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, TtDumpDamaged, ::testing::Values("DejaVuSans.ttf", "FreeSerif.otf"),
                         [](const ::testing::TestParamInfo<const char *> &i) {
                             const std::string file = i.param;
                             // Names of parameterised tests may hold letters, digits and
                             // underscores, so the name is cut at the dot: DejaVuSans.ttf becomes
                             // DejaVuSans. Files that differ just in their ending would get the
                             // same name, which googletest refuses.
                             return file.substr(0, file.find('.'));
                         });

} // namespace test_ttdump_tables
} // namespace
