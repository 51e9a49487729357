// The AAT dumps: lookup tables, state tables, feature names and 'mort', the
// glyph number conversion behind them, and the whole-font drivers. Tables are
// built here in the layouts the codec reads; damaged copies stay inside.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "chafun.h"
#include "dumptest.h"
#include "fuzzseed.h"
#include "libmessages.h"
#include "mutate.h"
#include "testfonts.h"
#include "ttaat.h"
#include "ttdump.h"
#include "ttdumpgx.h"
#include "ttnumconvlong.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttdump_gx {

using velmotest::Bytes;
using velmotest::dumpText;
using velmotest::hasLine;
using velmotest::listingText;
using velmotest::MemFont;

namespace {

void put16(std::string &s, size_t at, int v)
{
    s[at] = char((v >> 8) & 0xFF);
    s[at + 1] = char(v & 0xFF);
}

// Units of a lookup in the reader's layout: 16-bit words in host order.
std::string hostWords(std::initializer_list<uint16_t> words)
{
    std::string s;
    for (uint16_t w : words)
        s.append(reinterpret_cast<const char *>(&w), 2);
    return s;
}

// cmap with one format 0 subtable (code -> glyph pairs) and/or one format 4
// subtable mapping a single Unicode value.
std::string cmapFormat0(int code, int glyph)
{
    Bytes b;
    b.u16(0).u16(1).u16(1).u16(0).u32(12);
    b.u16(0).u16(262).u16(0);
    for (int c = 0; c < 256; ++c)
        b.u8(c == code ? glyph : 0);
    return b;
}

std::string cmapFormat4(int code, int glyph)
{
    Bytes b;
    b.u16(0).u16(1).u16(3).u16(1).u32(12);
    b.u16(4).u16(32).u16(0).u16(4).u16(4).u16(1).u16(0);
    b.u16(code).u16(0xFFFF).u16(0).u16(code).u16(0xFFFF).u16((glyph - code) & 0xFFFF).u16(1).u16(0).u16(0);
    return b;
}

// A 'mort' table: one chain with two features and four subtables (a
// ligature subtable of vertical text, a contextual subtable, a
// non-contextual subtable with a format 6 lookup, a rearrangement subtable).
std::string mortTable()
{
    Bytes b;
    b.u32(0x00010000).u32(1);
    const size_t chain = b.s.size();
    b.u32(1).u32(0).u16(2).u16(4);
    b.u16(1).u16(2).u32(0x10).u32(0xFFFFFFEF);
    b.u16(25).u16(3).u32(0).u32(0);
    // Ligature substitution of vertical text: header only.
    b.u16(12).u16(0x8002).u32(1).u32(0);
    // Contextual substitution with its state table.
    const size_t s2 = b.s.size();
    b.u16(0).u16(0x0001).u32(2);
    const size_t stt = b.s.size();
    b.u16(4).u16(10).u16(16).u16(24).u16(32);
    b.u16(3).u16(2).u8(1).u8(2);
    for (int i = 0; i < 8; ++i)
        b.u8(i == 5 ? 0xFF : i);
    b.u16(0).u16(0).u16(1).u16(0xC005);
    while (b.s.size() < stt + 32)
        b.u8(0);
    b.u16(1).u16(2).u16(3).u16(4);
    put16(b.s, s2, int(b.s.size() - s2));
    // Non-contextual substitution: lookup format 6, unit size 4, two entries.
    const size_t s3 = b.s.size();
    b.u16(0).u16(0x4004).u32(4);
    b.u16(6).u16(4).u16(2).u16(8).u16(1).u16(0);
    b.u16(5).u16(77).u16(9).u16(78);
    put16(b.s, s3, int(b.s.size() - s3));
    // Rearrangement: header only.
    b.u16(8).u16(0).u32(8);
    const uint32_t len = uint32_t(b.s.size() - chain);
    put16(b.s, chain + 6, int(len));
    return b;
}

} // namespace

TEST(TtDumpGx, LookupListings)
{
    // Format 8: refused by the general listing, listed with character numbers.
    const std::string trimmed = hostWords({10, 3, 7, 8, 9});
    const uint16_t *h8 = reinterpret_cast<const uint16_t *>(trimmed.data());
    std::string t = listingText([&](FILE *fp) { ttdumplookup(fp, nullptr, 8, h8, nullptr, 0); });
    EXPECT_EQ(t, "   Lookup Table Format 8 ('unknown')\n   " + std::string(48, '-') +
                     "\n\n\n   LookupTable Format 8 not supported !\n\n\n\n");
    MemFont none({{"head", std::string(54, '\0')}});
    t = listingText([&](FILE *fp) { ttdumplookupmort(none.font(), fp, nullptr, 8, h8, nullptr, 0); });
    EXPECT_TRUE(hasLine(t, "   Lookup Table Format 8 ('Trimmed array format')"));
    EXPECT_NE(t.find("   firstGlyph 10 \n   glyphCount 3 \n   Value number      0:            7\n"), std::string::npos)
        << t;
    EXPECT_TRUE(hasLine(t, "   Value number      2:            9"));
    // Format 0 with glyph count 0, as every caller passes it.
    t = listingText([&](FILE *fp) { ttdumplookup(fp, nullptr, 0, nullptr, nullptr, 0); });
    EXPECT_EQ(t, "   Lookup Table Format 0 ('Simple array format')\n   " + std::string(48, '-') +
                     "\n\n   Glyph:    Value:\n   " + std::string(16, '-') + "\n\n\n\n");
    // Format 2 with unit size 7: every row shows 0.
    std::string header = hostWords({7, 2, 14, 1, 0});
    std::string units = hostWords({20, 10, 5}) + std::string(1, '\x09') + hostWords({40, 30, 6}) +
                        std::string(1, '\x09') + std::string(8, '\0');
    t = listingText([&](FILE *fp) {
        ttdumplookup(fp, nullptr, 2, reinterpret_cast<const uint16_t *>(header.data()),
                     reinterpret_cast<const uint8_t *>(units.data()), 0);
    });
    EXPECT_TRUE(hasLine(t, "   UnitSize:            7"));
    EXPECT_TRUE(hasLine(t, "       20             10            0"));
    EXPECT_TRUE(hasLine(t, "       40             30            0")) << t;
    // Format 2 with unit size 6: the 16-bit value.
    header = hostWords({6, 1, 6, 0, 0});
    units = hostWords({20, 10, 0xFFFF}) + std::string(6, '\0');
    t = listingText([&](FILE *fp) {
        ttdumplookup(fp, nullptr, 2, reinterpret_cast<const uint16_t *>(header.data()),
                     reinterpret_cast<const uint8_t *>(units.data()), 0);
    });
    EXPECT_TRUE(hasLine(t, "       20             10        65535")) << t;
    // Without an open file the listing opens and closes the named one.
    const std::string file = velmotest::tempDir() + "/lookup.txt";
    std::remove(file.c_str());
    EXPECT_EQ(ttdumplookup(nullptr, file.c_str(), 0, nullptr, nullptr, 0), 0);
    EXPECT_NE(velmotest::readFile(file).find("Simple array format"), std::string::npos);
    EXPECT_EQ(ttdumplookup(nullptr, "/nonexistent-velmo-dir/x.txt", 0, nullptr, nullptr, 0), 10);
}

TEST(TtDumpGx, StateTableListing)
{
    // Ten class bytes end in a label line without values; a state size of
    // ten ends its row with its own line end.
    SfntClassSubtable classes{5, 10, nullptr};
    uint8_t bytes[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    classes.classArray = bytes;
    uint8_t rows[20];
    for (int i = 0; i < 20; ++i)
        rows[i] = uint8_t(i == 3 ? 0xFE : i);
    SfntStateArray array{rows, nullptr};
    SfntEntrySubtable entries[2] = {{0, 0, nullptr}, {1, 0xC005, nullptr}};
    SfntStateTable st{10, 10, 30, 50, &classes, &array, 2, entries, 2};
    const std::string t = listingText([&](FILE *fp) { ttdumpstat(fp, nullptr, &st, 0, 58); });
    EXPECT_NE(t.find("       5:   0     1     2     3     4     5     6     7     8     9  \n      15:\n\n\n"),
              std::string::npos)
        << t;
    EXPECT_TRUE(hasLine(t, "   4 ->   9 = Defined by font developer"));
    EXPECT_TRUE(hasLine(t, "     0. State (start of text state)\t(Offset =     30)"));
    EXPECT_TRUE(hasLine(t, "     1. State (start of line state)\t(Offset =     40)"));
    EXPECT_NE(t.find("       0:   0     1     2    -2     4     5     6     7     8     9  \n\n\n\n"), std::string::npos);
    EXPECT_TRUE(hasLine(t, "        0         0             0      - No action"));
    EXPECT_NE(t.find("        1         1          c005      - Push this glyph onto the kerning stack\n" +
                     std::string(39, ' ') + "- Don't advance to the next glyph beforegoing to the new state\n" +
                     std::string(38, ' ') + "- Offset from start of state table = 5\n"),
              std::string::npos)
        << t;
    // No class values: the first label alone. No entry subtable: the states
    // come from the length; more states than the table holds get the note.
    SfntClassSubtable empty{7, 0, nullptr};
    SfntStateTable st2{4, 10, 14, 0, &empty, &array, 2, nullptr, 0};
    const std::string u = listingText([&](FILE *fp) { ttdumpstat(fp, nullptr, &st2, 0, 30); });
    EXPECT_NE(u.find("   Glyph:                Class Code:\n   " + std::string(33, '-') + "\n\n       7:\n\n\n"),
              std::string::npos)
        << u;
    EXPECT_TRUE(hasLine(u, "     1. State (start of line state)\t(Offset =     18)"));
    EXPECT_FALSE(hasLine(u, "     2. State (in-word state)\t(Offset =     22)"));
    EXPECT_NE(u.find(ttdumpNoteOutside), std::string::npos);
    EXPECT_EQ(u.find("Entry Subtable"), std::string::npos);
    // A state size of 0 lists no states.
    SfntStateTable st3{0, 0, 14, 0, nullptr, &array, 2, nullptr, 0};
    EXPECT_EQ(listingText([&](FILE *fp) { ttdumpstat(fp, nullptr, &st3, 0, 30); }).find("StateArray"),
              std::string::npos);
}

TEST(TtDumpGx, FeatureNames)
{
    const struct {
        uint16_t type, setting;
        const char *typeName, *settingName;
    } rows[] = {{25, 3, "Unknown", "Unknown"},
                {3, 20, "Unknown", "Unknown"},
                {1, 2, "Ligature", "Common On"},
                {0, 0, "All typographic features ", "Features On"},
                {17, 1, "Character alternatives", "Unknown"},
                {7, 15, "Alternate forms, reserved by Apple Computer", "Titling Off"},
                {21, 1, "Number case", "Lining"}};
    for (const auto &r : rows) {
        const std::string t = listingText([&](FILE *fp) { ttdumpfeature(fp, r.type, r.setting); });
        char a[200], b[200];
        std::snprintf(a, sizeof a, "   FeatureType:    %8d ('%s')\n", r.type, r.typeName);
        std::snprintf(b, sizeof b, "   FeatureSetting: %8d ('%s')\n", r.setting, r.settingName);
        EXPECT_EQ(t, std::string(a) + b);
    }
}

TEST(TtDumpGx, MortListing)
{
    const std::string mort = mortTable();
    velmotest::fuzzTableSeed("dump_mort", "rDumpMort", 10, mort);
    MemFont f({{"mort", mort}, {"cmap", cmapFormat4(0x41, 5)}});
    int16_t st = -1;
    std::string t;
    {
        velmotest::LibMessages quiet;
        t = dumpText(ttdumpmort, f.font(), &st);
    }
    ASSERT_EQ(st, 0);
    EXPECT_NE(t.find("   ****************************************\n   *** 'mort' - glyph metamorphosis     ***\n"),
              std::string::npos);
    EXPECT_TRUE(hasLine(t, "   Version:          1.0000"));
    EXPECT_TRUE(hasLine(t, "   NChains:          1"));
    EXPECT_TRUE(hasLine(t, "   DefaultFlags:         1"));
    EXPECT_TRUE(hasLine(t, "   NSubtables:           4"));
    EXPECT_TRUE(hasLine(t, "   FeatureType:           1 ('Ligature')"));
    EXPECT_TRUE(hasLine(t, "   FeatureSetting:        2 ('Common On')"));
    EXPECT_TRUE(hasLine(t, "   DisableFlags:   ffffffef"));
    EXPECT_TRUE(hasLine(t, "   FeatureType:          25 ('Unknown')"));
    // The ligature subtable of vertical text.
    EXPECT_NE(t.find("      Coverage:            8002\n      SubFeatureFlags:        1\n\n"
                     "   - Subtable of vertical text !\n   - Glyph array in ascending order !\n"
                     "   - Subtable Format: 2\n   - (Ligature substitution)\n\n"
                     "      Subtable Format      2 not implemented yet\n\n"),
              std::string::npos)
        << t;
    // The contextual subtable with its state table and substitution record.
    EXPECT_TRUE(hasLine(t, "   - (Contextual glyph substitution)"));
    EXPECT_TRUE(hasLine(t, "   StateSize:              4"));
    EXPECT_TRUE(hasLine(t, "       3:   1     2  "));
    EXPECT_TRUE(hasLine(t, "       0:   4    -1     6     7  "));
    EXPECT_TRUE(hasLine(t, "        1         1          c005      - Push this glyph onto the kerning stack"));
    EXPECT_TRUE(hasLine(t, "   CurrentOffset:      4"));
    // The non-contextual subtable: entries with the Unicode value of glyph 5.
    EXPECT_TRUE(hasLine(t, "   - Glyph array in descending order !"));
    EXPECT_TRUE(hasLine(t, "   Lookup Table Format 6 ('Single Table format')"));
    EXPECT_TRUE(hasLine(t, "        0        5         41              0         0        77"));
    EXPECT_TRUE(hasLine(t, "        1        9          0              0         0        78"));
    EXPECT_TRUE(hasLine(t, "      Subtable Format      0 not implemented yet"));
    EXPECT_EQ(t.find(ttdumpNoteOutside), std::string::npos);
    EXPECT_EQ(t.substr(t.size() - 3), "\n\n\n");
    // No chains: the header and the two closing empty lines.
    Bytes empty;
    empty.u32(0x00010000).u32(0);
    MemFont e({{"mort", empty}});
    t = dumpText(ttdumpmort, e.font(), &st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(t.substr(t.find("   Glyph metamorphosis header")),
              "   Glyph metamorphosis header\n   " + std::string(26, '-') +
                  "\n\n   Version:          1.0000\n   NChains:          0\n\n\n\n");
    // Missing and damaged.
    MemFont no({{"cmap", cmapFormat4(0x41, 5)}});
    EXPECT_EQ(ttdumpmort(no.font(), "/nonexistent-velmo-dir/x.txt"), 25);
    velmotest::LibMessages quiet;
    velmotest::Mutation how;
    how.rounds = 60;
    velmotest::mutate(mort, how, [&](const uint8_t *p, uint32_t n, int) {
        f.set("mort", std::string((const char *)p, n));
        int16_t s = -1;
        dumpText(ttdumpmort, f.font(), &s);
        EXPECT_TRUE(s == 0 || s >= 7000) << s;
    });
}

TEST(TtDumpGx, GlyphNumberConversion)
{
    chaclose(&ChaList);
    chainit(&ChaList);
    // Only a format 4 subtable maps the glyph: no one- or two-byte codes.
    MemFont f4({{"cmap", cmapFormat4(0x41, 5)}});
    uint16_t index = 5, twoByte = 0;
    uint32_t zyn = 0, uni = 0, zynv = 0;
    int16_t qd = 0;
    EXPECT_EQ(ttnumconvlong(f4.font(), &index, &zyn, &qd, &twoByte, &uni, &zynv), 0);
    EXPECT_EQ(uni, 0x41u);
    EXPECT_EQ(qd, 0);
    EXPECT_EQ(twoByte, 0);
    EXPECT_EQ(zyn, 0u);
    // Glyph 0 and every number 0: nothing changes.
    index = 0, uni = 0;
    EXPECT_EQ(ttnumconvlong(f4.font(), &index, &zyn, &qd, &twoByte, &uni, &zynv), 0);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(uni, 0u);
    // From the Unicode value to the glyph.
    uni = 0x41;
    EXPECT_EQ(ttnumconvlong(f4.font(), &index, &zyn, &qd, &twoByte, &uni, &zynv), 0);
    EXPECT_EQ(index, 5);
    // No cmap: 9, nothing changed.
    MemFont none({{"head", std::string(54, '\0')}});
    index = 7;
    EXPECT_EQ(ttnumconvlong(none.font(), &index, &zyn, &qd, &twoByte, &uni, &zynv), 9);
    EXPECT_EQ(index, 7);
    // With a layout table row ZYNNum 501, QDNum 65, ZYNVNum 702 and a format 0
    // subtable mapping 65 to glyph 36.
    const std::string cha = velmotest::tempDir() + "/numbers.cha";
    ASSERT_TRUE(velmotest::writeFile(cha, "Version 002.000\nStarttable\nZYNNum;QDNum;ZYNVNum\n501;65;702\n"
                                          "502;66;703\nEndtable\n"));
    ASSERT_EQ(chaopen(cha.c_str(), &ChaList), 0);
    MemFont f0({{"cmap", cmapFormat0(65, 36)}});
    index = 36, zyn = 0, qd = 0, twoByte = 0, uni = 0, zynv = 0;
    EXPECT_EQ(ttnumconvlong(f0.font(), &index, &zyn, &qd, &twoByte, &uni, &zynv), 0);
    EXPECT_EQ(qd, 65);
    EXPECT_EQ(zyn, 501u);
    EXPECT_EQ(zynv, 702u);
    index = 0, zyn = 501, qd = 0, zynv = 0;
    EXPECT_EQ(ttnumconvlong(f0.font(), &index, &zyn, &qd, &twoByte, &uni, &zynv), 0);
    EXPECT_EQ(qd, 65);
    EXPECT_EQ(index, 36);
    EXPECT_EQ(zynv, 0u);
    index = 0, zyn = 0, qd = 65;
    EXPECT_EQ(ttnumconvlong(f0.font(), &index, &zyn, &qd, &twoByte, &uni, &zynv), 0);
    EXPECT_EQ(index, 36);
    EXPECT_EQ(zyn, 501u);
    chaclose(&ChaList);
    chainit(&ChaList);
}

TEST(TtDumpGx, WholeFontDrivers)
{
    const std::string path = velmotest::fontPath("DejaVuSans.ttf");
    MemFont f = MemFont::fromFile(path);
    const std::string file = velmotest::tempDir() + "/drivers.txt";
    velmotest::LibMessages said;
    EXPECT_EQ(ttdumprequired(f.font(), file.c_str()), 0);
    const std::string required = velmotest::readFile(file);
    EXPECT_NE(required.find("*********** Table Directory ************"), std::string::npos);
    EXPECT_NE(required.find("'OS/2'"), std::string::npos);
    EXPECT_EQ(required.find("True Type Table Listing"), std::string::npos);
    EXPECT_EQ(said.take().find(">>> ERROR"), std::string::npos);
    // The optional driver empties the file first.
    EXPECT_EQ(ttdumpoptional(f.font(), file.c_str()), 0);
    const std::string optional = velmotest::readFile(file);
    EXPECT_EQ(optional.rfind("   True Type Table Listing\n", 0), 0u);
    EXPECT_EQ(optional.find("Table Directory"), std::string::npos);
    EXPECT_NE(optional.find("'fpgm'"), std::string::npos);
    const std::string msgs = said.take();
    EXPECT_NE(msgs.find("\n>>> INFO:  can't list 'VDMX' table (21) !\n"), std::string::npos) << msgs;
    EXPECT_NE(msgs.find("\n>>> INFO:  can't list 'mort' table (25) !\n"), std::string::npos);
    EXPECT_NE(msgs.find("\n>>> INFO:  can't list 'vhea' table (36) !\n"), std::string::npos);
    // A font without kern: its message with 16.
    std::vector<std::pair<std::string, std::string>> withoutKern;
    for (const auto &t : f.tables())
        if (t.first != "kern")
            withoutKern.push_back(t);
    MemFont small(withoutKern);
    EXPECT_EQ(ttdumpoptional(small.font(), file.c_str()), 0);
    EXPECT_NE(said.take().find("\n>>> INFO:  can't list 'kern' table (16) !\n"), std::string::npos);
    // The required driver with a file that cannot be opened stops at once.
    EXPECT_EQ(ttdumprequired(f.font(), "/nonexistent-velmo-dir/x.txt"), 10);
    EXPECT_EQ(said.take(), "");
    EXPECT_EQ(ttdumpoptional(f.font(), "/nonexistent-velmo-dir/x.txt"), 10);
    // A font missing every table: each required dump reports its status.
    MemFont bare({{"zzzz", std::string(4, '\0')}});
    EXPECT_EQ(ttdumprequired(bare.font(), file.c_str()), 0);
    const std::string all = said.take();
    EXPECT_NE(all.find("\n>>> ERROR during listing 'cmap' table (9) !\n"), std::string::npos) << all;
    EXPECT_NE(all.find("\n>>> ERROR during listing 'OS/2' table (12) !\n"), std::string::npos);
    EXPECT_NE(all.find("\n>>> ERROR during listing 'post' table (9) !\n"), std::string::npos);
}

// Every dump of the installed fonts' tables returns 0 through the drivers.
TEST(TtDumpGx, DriversOnInstalledFonts)
{
    for (const char *file : {"FreeSerif.otf", "NotoSansCJK-Regular.ttc"}) {
        MemFont f = MemFont::fromFile(velmotest::fontPath(file));
        const std::string out = velmotest::tempDir() + "/drivers2.txt";
        velmotest::LibMessages said;
        EXPECT_EQ(ttdumpoptional(f.font(), out.c_str()), 0);
        EXPECT_EQ(ttdumprequired(f.font(), out.c_str()), 0);
        const std::string msgs = said.take();
        // 'loca' is the only required table a CFF font lacks.
        EXPECT_NE(msgs.find("\n>>> ERROR during listing 'loca' table (4) !\n"), std::string::npos) << msgs;
        EXPECT_EQ(msgs.find("'cmap' table ("), std::string::npos) << msgs;
        EXPECT_EQ(msgs.find("'name' table ("), std::string::npos) << msgs;
        EXPECT_EQ(velmotest::readFile(out).find(ttdumpNoteOutside), std::string::npos) << file;
    }
}

} // namespace test_ttdump_gx
} // namespace
