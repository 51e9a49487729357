// The AAT dumps of bsln, fdsc, feat, just, lcar, opbd, prop and trak: a font
// whose bsln, feat, lcar, opbd, prop and trak tables fontTools compiles from
// TTX, checked against fontTools' reading of them; fdsc, just and the other
// cases the font does not hold from bytes built here; damaged copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

#include "dumptest.h"
#include "fuzzseed.h"
#include "libmessages.h"
#include "mutate.h"
#include "testfonts.h"
#include "ttdump.h"
#include "ttdumpgx.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttdump_aat {

using velmotest::Bytes;
using velmotest::dumpText;
using velmotest::fmt;
using velmotest::hasLine;
using velmotest::MemFont;

namespace {

// A font a fontTools script of tests/tools makes (once per test program).
std::string toolFont(const char *script, const char *name)
{
    // The script's own output is discarded, so a failure shows only as the command printed by the
    // expectation. It has to be EXPECT, because ASSERT needs a function returning void; the path
    // is returned even when the script failed.
    const std::string path = velmotest::tempDir() + "/" + name;
    const std::string cmd = velmotest::fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) + "/" + script +
                            "' '" + path + "' > /dev/null 2>&1";
    EXPECT_EQ(velmotest::runCommand(cmd), 0) << cmd;
    return path;
}

const std::string &aatFontPath()
{
    // The static runs the script on the first call only; later tests in the same process reuse the
    // file.
    static const std::string path = toolFont("aat_font.py", "aat.ttf");
    return path;
}

std::map<std::string, std::string> aatFields()
{
    // Values come back as text under keys such as "bsln.delta.3". Reading an absent key with
    // operator[] yields an empty string, on which std::stoi throws instead of failing an
    // expectation.
    return velmotest::toolFields("aat_spot.py", aatFontPath(), 0);
}

bool endsWith(const std::string &t, const std::string &end)
{
    // The size test must come first: with a shorter text the unsigned subtraction would wrap and
    // compare would throw.
    return t.size() >= end.size() && t.compare(t.size() - end.size(), end.size(), end) == 0;
}

std::vector<int> ints(const std::string &s)
{
    // Reading stops at the first token that is not a number, so callers check the vector's size
    // before indexing it.
    std::istringstream in(s);
    std::vector<int> v;
    int x;
    while (in >> x)
        v.push_back(x);
    return v;
}

std::string dumpOf(velmotest::DumpFn fn, MemFont &f, int16_t expected = 0)
{
    // Starting at -1 keeps a status that was never set from passing as success.
    int16_t st = -1;
    // Has to live across the dump, since it collects the library's messages while it exists.
    velmotest::LibMessages said;
    std::string t = dumpText(fn, f.font(), &st);
    EXPECT_EQ(st, expected);
    return t;
}

// A 'just' table: a horizontal part with one width delta cluster and a
// postcompensation table of a decomposition and an add-glyph action.
std::string justTable()
{
    Bytes b;
    // Version, format, then the horizontal offset 10 and vertical offset 0, which means no
    // vertical part. The numbers in the comments beside the next lines are byte positions from the
    // start of the table; the offsets stored in the table count from there too, so inserting a
    // field means moving them all.
    b.u32(0x00010000).u16(0).u16(10).u16(0);
    b.u16(0).u16(24).u16(52);                      // 10: header
    b.u16(8).u16(1).u16(1).u16(5);                 // 16: lookup format 8
    b.u32(1).u32(7);                               // 24: one cluster
    // Limits are 16.16 fixed point: 0x00018000 is 1.5, 0x00008000 is 0.5 and 0xFFFF0000 is -1. The
    // cluster part takes 4 + 4 + 16 + 4 = 28 bytes, which ends it at 52, where the next lookup
    // begins.
    b.u32(0x00018000).u32(0x00008000).u32(0x00020000).u32(0xFFFF0000).u16(1).u16(3);
    b.u16(8).u16(3).u16(1).u16(2);                 // 52: postcompensation lookup
    b.u32(2);                                      // 60: two actions
    // An action's length includes its own 8 header bytes: 8 + two limits of 4 + order and count of
    // 2 each + two glyphs of 2 make 24, so the second action starts at 64 + 24 = 88. Its 12 bytes
    // end the table at 100.
    b.u16(4).u16(0).u32(24).u32(0x00010000).u32(0x00030000).u16(2).u16(2).u16(17).u16(18);
    b.u16(5).u16(1).u32(12).u16(40).u16(0);
    return b;
}

} // namespace

TEST(TtDumpAat, BaselineAgreesWithFontTools)
{
    auto tool = aatFields();
    MemFont f = MemFont::fromFile(aatFontPath());
    const std::string t = dumpOf(ttdumpbsln, f);
    EXPECT_NE(t.find("   ******** 'bsln' - basline table ********\n   ****************************************\n\n"
                     "   Offset: "),
              std::string::npos);
    // Format, default and deltas are taken from fontTools' reading, so changing them in the font
    // script needs no change here. The baseline name is fixed text, however, and fits only the
    // default the script sets now.
    EXPECT_NE(t.find("   Baseline table header\n   ---------------------\n\n   Version:          1.00\n" +
                     fmt("   Format:         %6d ('Distance-based, no mapping')\n\n", std::stoi(tool["bsln.format"])) +
                     "   Default Baseline\n   ----------------\n\n" +
                     fmt("   %6d  (Ideographic centered baseline)\n\n\n", std::stoi(tool["bsln.default"])) +
                     "   Distance-based data\n   -------------------\n\n   Delta array (Format0Parts)\n"),
              std::string::npos)
        << t;
    for (int i = 0; i < 32; ++i) {
        // Baselines 1 to 3 get nullptr: their number and delta are checked but not their name. 5
        // to 15 and 18 to 31 fall through to the unassigned name.
        const char *name = i == 16 ? "Centered vertical baseline" : i == 0 ? "Roman baseline"
                           : i == 4 ? "Math baseline" : i == 17 ? "Offset vertical baseline"
                           : i < 4 ? nullptr : "Currently unassigned horizontal baseline";
        const std::string row = fmt("   %4d          %5d      ", i, std::stoi(tool[fmt("bsln.delta.%d", i)]));
        EXPECT_NE(t.find("\n" + row), std::string::npos) << i;
        if (name) {
            EXPECT_TRUE(hasLine(t, row + name)) << i;
        }
    }
    // A literal value for the last row, so that one number is checked without relying on
    // fontTools.
    EXPECT_TRUE(hasLine(t, fmt("   %4d          %5d      Currently unassigned horizontal baseline", 31, 310)));
    EXPECT_TRUE(endsWith(t, "horizontal baseline\n\n"));

    // Format 2 and 7: named, then the not-implemented line.
    for (int format : {2, 7}) {
        // An unlisted format is not an error: dumpOf expects status 0 for both. 2 gets a name and
        // 7 is called unknown, but both end with the same closing line, compared letter for letter
        // as the dump prints it.
        Bytes b;
        b.u32(0x00010000).u16(format).u16(0).u16(5).zeros(64);
        MemFont g({{"bsln", b}});
        const std::string u = dumpOf(ttdumpbsln, g);
        EXPECT_NE(u.find(fmt("   Format:         %6d ('%s')\n", format,
                             format == 2 ? "Control point-based, no mapping" : "unknown")),
                  std::string::npos);
        EXPECT_NE(u.find("   Distance-based data\n   -------------------\n\n\n"
                         "   Basline Table Format " + std::to_string(format) + " not implemeted yet !\n\n"),
                  std::string::npos)
            << u;
        EXPECT_TRUE(endsWith(u, "yet !\n\n")) << u;
    }
}

TEST(TtDumpAat, FeatureNamesAgreeWithFontTools)
{
    auto tool = aatFields();
    MemFont f = MemFont::fromFile(aatFontPath());
    const std::string t = dumpOf(ttdumpfeat, f);
    // ASSERT, because the loop below and the fixed text rely on exactly two features.
    ASSERT_EQ(tool["feat.count"], "2");
    EXPECT_NE(t.find("   Feature name table header\n   -------------------------\n\n   Version:              1.00\n"
                     "   FeatureNameCount:        2\n   FeatureSetCount:         0\n   FeatureSetOffset:        0\n\n\n"),
              std::string::npos)
        << t;
    for (int k = 1; k <= 2; ++k) {
        // The four numbers are feature type, flags, name index and number of settings, in that
        // order, which differs from the order printed.
        const std::vector<int> v = ints(tool[fmt("feat.%d", k)]);
        ASSERT_EQ(v.size(), 4u);
        std::string block = fmt("   %3d. Feature:\n   -------------\n\n", k) + fmt("   Feature :     %6d\n", v[0]) +
                            fmt("   NSettings:    %6d\n", v[3]);
        EXPECT_NE(t.find(block), std::string::npos) << k << t;
        // Bit 0x8000 marks exclusive settings and adds the note; other bits, such as 0x4000, are
        // shown in hex only.
        const std::string flags = v[1] & 0x8000 ? fmt("   Flags (hex):  %6x ('Exclusive settings')\n", v[1])
                                                : fmt("   Flags (hex):  %6x\n", v[1]);
        EXPECT_NE(t.find(flags + fmt("   NameIndex:    %6d ('%s')\n", v[2], tool[fmt("name.%d", v[2])].c_str())),
                  std::string::npos)
            << k << t;
        // Settings are numbered from 1 in the tool's keys, like the features. Each holds a setting
        // value and the index of its name.
        for (int s = 1; s <= v[3]; ++s) {
            const std::vector<int> sv = ints(tool[fmt("feat.%d.setting.%d", k, s)]);
            EXPECT_NE(t.find(fmt("\n      Setting:   %6d\n", sv[0]) +
                             fmt("      NameIndex: %6d ('%s')\n", sv[1], tool[fmt("name.%d", sv[1])].c_str())),
                      std::string::npos)
                << k << " " << s;
        }
    }
    // Flags 0x4000 alone; a feature without settings: two empty lines.
    EXPECT_NE(t.find("   Flags (hex):    4000\n   NameIndex:       259 ('Letter case')\n\n\n"), std::string::npos);
    EXPECT_TRUE(endsWith(t, "\n\n\n   Feature set records\n   -------------------\n\n\n")) << t;

    // Feature set records from the reserved fields; name indexes below 256
    // and a font without 'name'.
    Bytes b;
    // One feature and one set record, with the sets at byte 24: 12 header bytes plus one feature
    // record of 12. The set record's 8 bytes put its pairs at 32, and their 8 bytes lead to 40,
    // which the feature gives as the place of its settings although it counts none.
    b.u32(0x00010000).u16(1).u16(1).u32(24);
    b.u16(2).u16(0).u32(40).u16(0).u16(255);     // 12: feature
    b.u16(1).u16(256).u32(32);                    // 24: set record
    // The record's count is 1, so only the pair (3, 1) is listed.
    b.u16(3).u16(1).u16(21).u16(0);               // 32: its pair
    b.u16(0).u16(0);                              // 40
    MemFont g({{"feat", b}});
    const std::string u = dumpOf(ttdumpfeat, g);
    // Two ways for a name to be absent: an index below 256 is reported as invalid, while 256 is
    // acceptable but finds no 'name' table and prints as empty.
    EXPECT_NE(u.find("   NameIndex:       255 ('invalid')\n\n\n"), std::string::npos) << u;
    EXPECT_NE(u.find("     1. Record:\n   ------------\n\n   PairCount:         1\n   NameIndex:       256 ('')\n\n"
                     "   FeatureType:           3 ('Letter Case')\n   FeatureSetting:        1 ('AllCaps')\n\n\n"),
              std::string::npos)
        << u;
}

TEST(TtDumpAat, CaretsBoundsPropertiesAndTracksAgreeWithFontTools)
{
    auto tool = aatFields();
    MemFont f = MemFont::fromFile(aatFontPath());
    // lcar: lookup format 6, unit size 6, two records of 1 and 3 partials.
    std::string t = dumpOf(ttdumplcar, f);
    // The values are glyph numbers, used to form the keys of the caret lists. The sizes are
    // asserted because the expected rows index one and three partials directly.
    const std::vector<int> lig = ints(tool["lcar.glyphs"]);
    ASSERT_EQ(lig.size(), 2u);
    EXPECT_NE(t.find("   Format:                   0 (The values are distances)\n"), std::string::npos);
    const std::vector<int> a = ints(tool[fmt("lcar.%d", lig[0])]), b = ints(tool[fmt("lcar.%d", lig[1])]);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 3u);
    // The running offset starts behind the lookup: (nUnits + 1) x unitSize + 18.
    int unitSize = 0;
    // The unit size is read from the dump itself, as the start offset depends on it.
    ASSERT_EQ(std::sscanf(t.c_str() + t.find("   UnitSize:"), "   UnitSize: %d", &unitSize), 1);
    // With unit size 6 this is 3 x 6 + 18 = 36. The 3 stands for two units and the one that ends
    // the search table; the 18 are 6 bytes of 'lcar' header, 2 of lookup format and 10 of search
    // header.
    const int start = 3 * unitSize + 18;
    EXPECT_NE(t.find("   Record:    Offset:    Count:    Partial:\n   ----------------------------------------\n\n" +
                     fmt("     %4d      %4d        %3d      %5d\n", 0, start, 1, a[0]) +
                     fmt("     %4d      %4d        %3d      %5d\n", 1, start + 4, 1, b[0]) +
                     fmt("                           %3d      %5d\n", 2, b[1]) +
                     fmt("                           %3d      %5d\n\n", 3, b[2])),
              std::string::npos)
        << t;
    // opbd: the bounds with their signs.
    t = dumpOf(ttdumpopbd, f);
    const std::vector<int> ob = ints(tool["opbd.glyphs"]);
    ASSERT_EQ(ob.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        // fontTools' four distances come in the order left, top, right, bottom, the order in which
        // the dump prints them.
        const std::vector<int> d = ints(tool[fmt("opbd.%d", ob[i])]);
        EXPECT_NE(t.find(fmt("   %3d. Entry\n   -----------\n\n", i + 1) + fmt("   Left   Side: %6d\n", d[0]) +
                         fmt("   Top    Side: %6d\n", d[1]) + fmt("   Right  Side: %6d\n", d[2]) +
                         fmt("   Bottom Side: %6d\n\n\n", d[3])),
                  std::string::npos)
            << t;
    }
    // prop: default 0x4103, lookup format 8 not listed.
    t = dumpOf(ttdumpprop, f);
    // 0x4103 prints as 16643 and is taken apart bit by bit: 0x4000 is the hang-off line, 0x0100 is
    // the bracket field, shown masked but not shifted and hence 256, and the low value 3 is the
    // European number class.
    EXPECT_NE(t.find(fmt("   Default Properties:  %6d\n\n", std::stoi(tool["prop.default"])) +
                     "   - This glyph can hang off the left edge of a horizontal line\n"
                     "     or the top edge of a vertical line !\n"
                     "   - Offset to the complementary bracketing glyph:  256\n"
                     "   - Glyph directionaly class:                      European number\n\n\n"
                     "   LookupTable Format 8: (Trimmed array format)\n"),
              std::string::npos)
        << t;
    // Bit 0x8000 is clear in 0x4103, so the floater line must be absent.
    EXPECT_EQ(t.find("floater"), std::string::npos);
    // A trimmed array has no search header, so none may be printed for format 8.
    EXPECT_EQ(t.find("Binary Search Header"), std::string::npos);
    // trak: the horizontal tracks with their names and sizes.
    t = dumpOf(ttdumptrak, f);
    ASSERT_EQ(tool["trak.tracks"], "2");
    for (int k = 1; k <= 2; ++k) {
        double value = 0;
        int nameIndex = 0;
        // The tool gives the track value as a decimal and the name index after it; a result of 2
        // makes sure that both were read.
        ASSERT_EQ(std::sscanf(tool[fmt("trak.%d", k)].c_str(), "%lf %d", &value, &nameIndex), 2);
        // Indexes below 256 are not looked up in 'name' but printed as unknown.
        const std::string name = nameIndex >= 256 ? tool[fmt("name.%d", nameIndex)] : "unknown";
        std::string block = fmt("   %3d. Track\n   ----------\n\n", k) + fmt("   Track:          %6.4f\n", value) +
                            fmt("   NameIndex:  %6d ('%s')\n", nameIndex, name.c_str());
        EXPECT_NE(t.find(block), std::string::npos) << t;
        std::istringstream sizes(tool[fmt("trak.%d.sizes", k)]);
        std::string rows = "   PointSize:    Value:\n   --------------------\n\n";
        // Each token is "size:value". The rows are joined into one string and searched together
        // with the blank lines that follow, so a missing, extra or reordered size fails.
        for (std::string sv; sizes >> sv;)
            rows += fmt("    %6.0f      %6d\n", std::stod(sv.substr(0, sv.find(':'))), std::stoi(sv.substr(sv.find(':') + 1)));
        EXPECT_NE(t.find(rows + "\n\n"), std::string::npos) << t;
    }
    EXPECT_NE(t.find("   TrackData table for horizontal text\n"), std::string::npos);
}

TEST(TtDumpAat, BuiltTables)
{
    // fdsc: 'wght' 1.0; no descriptors.
    Bytes d;
    // The values are 16.16 fixed point, so 0x00008000 must print as 0.50.
    d.u32(0x00010000).u32(2).raw("wght").u32(0x00010000).raw("wdth").u32(0x00008000);
    velmotest::fuzzTableSeed("dump_fdsc", "rDumpFdsc", 0, d);
    MemFont f({{"fdsc", d}});
    std::string t = dumpOf(ttdumpfdsc, f);
    EXPECT_NE(t.find("   *** 'fdsc' - Font Descriptors Table ****\n"), std::string::npos);
    EXPECT_NE(t.find("   Version:           1.00\n   descriptorCount:      2\n\n   Font descriptor array\n"
                     "   ---------------------\n\n   Tag:        Value:\n   ------------------\n\n"
                     "   wght          1.00\n   wdth          0.50\n\n\n"),
              std::string::npos)
        << t;
    Bytes e;
    // Count 0: the column header is still printed and followed directly by the closing blank
    // lines.
    e.u32(0x00010000).u32(0);
    MemFont g({{"fdsc", e}});
    t = dumpOf(ttdumpfdsc, g);
    EXPECT_TRUE(endsWith(t, "   ------------------\n\n\n\n")) << t;

    // just: the horizontal part with its cluster and actions; both offsets 0.
    const std::string j = justTable();
    velmotest::fuzzTableSeed("dump_just", "rDumpJust", 0, j);
    MemFont h({{"just", j}});
    t = dumpOf(ttdumpjust, h);
    // A match at position 0 shows that the dump begins with its own banner; the listing header
    // comes from dumpfileheader, which is not called here.
    EXPECT_EQ(t.rfind("   ****************************************\n   ***** 'just' - justification table *****\n"
                      "   ****************************************\n\n   Justification Table Header\n",
                      0),
              0u)
        << t;
    EXPECT_NE(t.find("   horizOffset:      10\n   vertOffset:        0\n\n   Horizontal Justification Header\n"
                     "   -------------------------------\n\n   JustClassTableOffset:       0\n"
                     "   WdcTableOffset:            24\n   PcTableOffset:             52\n"
                     "   LookupTable Format:         8\n\n"),
              std::string::npos)
        << t;
    // Clusters are numbered from 0, whereas the actions further down start at 1. The grow and
    // shrink flags share one list of priority names: 1 is white space, 3 is null.
    EXPECT_NE(t.find("   Number of WidthDeltaClusters:       1\n\n     0. Cluster:\n   -------------\n\n"
                     "   JustClass:               7\n   BeforeGrowLimit:      1.50\n   BeforeShrinkLimit:    0.50\n"
                     "   AfterGrowLimit:       2.00\n   AfterShrinkLimit:    -1.00\n"
                     "   GrowFlags (hex):         1 (White Space priority)\n"
                     "   ShrinkFlags (hex):       3 (Null priority)\n\n\n   Postcomensation Subtable\n"),
              std::string::npos)
        << t;
    // The heading of the second action follows glyph 18 without a blank line.
    EXPECT_NE(t.find("   ActionCount:          2\n\n      1. Action:\n   -------------\n\n"
                     "   ActionClass:             4\n   ActionType:              0 (Decomposition action)\n"
                     "   ActionLength:           24\n   LowerLimit:           1.00\n   UpperLimit:           3.00\n"
                     "   Order:                   2\n   DecomposedCount:         2\n\n   Glyphs Array:\n"
                     "   -------------\n\n       17\n       18\n      2. Action:\n   -------------\n\n"
                     "   ActionClass:             5\n   ActionType:              1 (Unconditional add glyph action)\n"
                     "   ActionLength:           12\n\n"),
              std::string::npos)
        << t;
    // Only the header of an add-glyph action is listed, so its glyph 40 must not appear after the
    // length.
    EXPECT_TRUE(endsWith(t, "   ActionLength:           12\n\n")) << t;
    Bytes z;
    // Ten bytes with both offsets 0, so the listing ends after the header instead of looking for a
    // part at byte 0.
    z.u32(0x00010000).u16(0).u16(0).u16(0);
    MemFont k({{"just", z}});
    t = dumpOf(ttdumpjust, k);
    EXPECT_TRUE(endsWith(t, "   vertOffset:        0\n\n\n")) << t;

    // prop: format 0 ends after the default properties; lookup format 2
    // with unit size 4 shows the default on every segment; format 6 lists
    // its search header only.
    Bytes p0;
    // 0x8000 sets just the floater bit; the remaining 0 reads as direction class 0, strong
    // left-to-right.
    p0.u32(0x00020000).u16(0).u16(0x8000);
    MemFont q0({{"prop", p0}});
    t = dumpOf(ttdumpprop, q0);
    EXPECT_TRUE(endsWith(t, "   - Glyph directionaly class:                      Strong (left-to-right)\n\n\n\n\n")) << t;
    EXPECT_NE(t.find("   - This glyph is a floater !\n"), std::string::npos);
    EXPECT_EQ(t.find("LookupTable Format"), std::string::npos);
    Bytes p2;
    // Default properties 5, lookup format 2, then the search header with unit size 4 and 2 units.
    // Four bytes hold only a segment's last and first glyph, with no room for a value.
    p2.u32(0x00020000).u16(1).u16(0x0005).u16(2).u16(4).u16(2).u16(8).u16(1).u16(0);
    p2.u16(3).u16(1).u16(9).u16(5);
    velmotest::fuzzTableSeed("dump_prop", "rDumpProp", 0, p2);
    MemFont q2({{"prop", p2}});
    t = dumpOf(ttdumpprop, q2);
    EXPECT_NE(t.find("   Binary Search Header:\n   ---------------------\n\n   UnitSize:            4\n"
                     "   NUnits:              2\n"),
              std::string::npos)
        << t;
    // The 5 is the table's default, as the segment from 1 to 3 carries no value of its own.
    EXPECT_NE(t.find("     1. Entry\n   ----------\n   LastGlyph:       3\n   FirstGlyph:      1\n   Value(hex):      5\n\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("     2. Entry\n   ----------\n   LastGlyph:       9\n   FirstGlyph:      5\n   Value(hex):      5\n\n"),
              std::string::npos)
        << t;
    Bytes p6;
    // One unit maps glyph 7 to 0x1000, so the missing entry below is due to the format and not to
    // an empty lookup.
    p6.u32(0x00020000).u16(1).u16(0).u16(6).u16(4).u16(1).u16(4).u16(0).u16(0).u16(7).u16(0x1000);
    MemFont q6({{"prop", p6}});
    t = dumpOf(ttdumpprop, q6);
    EXPECT_NE(t.find("   Binary Search Header:\n"), std::string::npos);
    EXPECT_EQ(t.find(". Entry"), std::string::npos);

    // trak with both offsets 0: the header alone.
    Bytes tr;
    // Version, format, two zero offsets and a reserved word: 12 bytes with no track data behind
    // them.
    tr.u32(0x00010000).u16(0).u16(0).u16(0).u16(0);
    MemFont r({{"trak", tr}});
    t = dumpOf(ttdumptrak, r);
    EXPECT_TRUE(endsWith(t, "   Reserved:          0\n\n\n")) << t;
}

// The AAT driver over a font holding every table it lists but the vertical
// metrics: no failure is reported but theirs; without 'fvar', its 33.
TEST(TtDumpAat, DriverListsEveryTable)
{
    // The two script-made fonts complement each other: the variation tables fvar, gvar and cvar
    // are taken from the second and added to the tables of the first.
    MemFont aat = MemFont::fromFile(aatFontPath());
    MemFont var = MemFont::fromFile(toolFont("var_font.py", "var.ttf"));
    std::vector<std::pair<std::string, std::string>> tables = aat.tables();
    for (const auto &t : var.tables())
        if (t.first == "fvar" || t.first == "gvar" || t.first == "cvar")
            tables.push_back(t);
    Bytes d;
    // Neither font supplies 'fdsc' or 'just' to this list, so both are built here; without them
    // the driver would report more than the two expected failures.
    d.u32(0x00010000).u32(1).raw("wght").u32(0x00010000);
    tables.push_back({"fdsc", d});
    tables.push_back({"just", justTable()});
    MemFont all(tables);
    const std::string path = velmotest::tempDir() + "/gx_all.txt";
    velmotest::LibMessages said;
    ASSERT_EQ(ttdumpgx(all.font(), path.c_str()), 0);
    const std::string t = velmotest::readFile(path);
    EXPECT_EQ(t.rfind("   True Type Table Listing\n", 0), 0u);
    // The search resumes at the last title found, so the titles must appear in this order. A
    // missing one leaves the position alone and doesn't make the titles after it fail as well.
    size_t at = 0;
    for (const char *title : {"'bsln' - basline table", "'cvar' - CVT variations table", "'fdsc' - Font Descriptors Table",
                              "'feat' - feature name table", "'fvar' - font variations table", "'gvar' - glyph variations table",
                              "'just' - justification table", "'lcar' - ligature caret table",
                              "'opbd' - optical bounds table", "'prop' - glyph properties table",
                              "'trak' - track kerning table"}) {
        const size_t next = t.find(title, at);
        EXPECT_NE(next, std::string::npos) << title;
        if (next != std::string::npos)
            at = next;
    }
    // (the 'just' reader reports the action count on its own line)
    const std::string out = said.take();
    // Compares everything from the first message to the end, so a third failure or another order
    // breaks the test. Each number is the code of the failed dump.
    EXPECT_EQ(out.substr(out.find("\n>>>")),
              "\n>>> INFO:  can't list 'vhea' table (36) !\n\n>>> INFO:  can't list 'vmtx' table (35) !\n");

    // Without 'fvar': its message with 33, the dumps after it still run.
    tables.erase(std::remove_if(tables.begin(), tables.end(), [](const auto &e) { return e.first == "fvar"; }),
                 tables.end());
    MemFont noFvar(tables);
    // Still 0: a table that can't be listed is reported as a message, not through the driver's
    // result.
    ASSERT_EQ(ttdumpgx(noFvar.font(), path.c_str()), 0);
    const std::string again = said.take();
    EXPECT_NE(again.find("\n>>> INFO:  can't list 'fvar' table (33) !\n"), std::string::npos) << again;
    // 'trak' comes last in the order checked above, so finding it shows that the driver went on
    // after the failure.
    EXPECT_NE(velmotest::readFile(path).find("'trak' - track kerning table"), std::string::npos);
}

TEST(TtDumpAat, MissingTablesLeaveTheFileAlone)
{
    // A font with nothing but a blank 'head', so none of the eight tables can be found.
    MemFont f({{"head", std::string(54, '\0')}});
    const std::string path = velmotest::tempDir() + "/aat_keep.txt";
    ASSERT_TRUE(velmotest::writeFile(path, "kept\n"));
    // Each dump has its own code for a missing table, but the codes are not unique across the
    // library: 33 stands for 'trak' here and for 'fvar' in the driver's message above.
    const struct {
        velmotest::DumpFn fn;
        int16_t code;
    } rows[] = {{ttdumpbsln, 27}, {ttdumpfdsc, 28}, {ttdumpfeat, 29}, {ttdumpjust, 41},
                {ttdumplcar, 39}, {ttdumpopbd, 38}, {ttdumpprop, 34}, {ttdumptrak, 33}};
    for (const auto &r : rows)
        EXPECT_EQ(r.fn(f.font(), path.c_str()), r.code);
    // The table must be found before the output file is touched; opening the file first would lose
    // or extend the old text.
    EXPECT_EQ(velmotest::readFile(path), "kept\n");
}

TEST(TtDumpAat, DamagedCopiesStayInside)
{
    MemFont font = MemFont::fromFile(aatFontPath());
    std::vector<std::pair<std::string, std::string>> tables;
    for (const auto &t : font.tables())
        if (t.first == "bsln" || t.first == "feat" || t.first == "lcar" || t.first == "opbd" || t.first == "prop" ||
            t.first == "trak")
            tables.push_back(t);
    // Makes sure that the filter found all six tables; a font script that drops one would
    // otherwise shrink the test unnoticed.
    ASSERT_EQ(tables.size(), 6u);
    tables.push_back({"just", justTable()});
    // Pairs each tag with its dump and the reader name used for the seed. Every tag in the list
    // above needs a row, or fn stays null and is called below.
    const struct {
        const char *tag;
        velmotest::DumpFn fn;
        const char *reader;
    } dumps[] = {{"bsln", ttdumpbsln, "rDumpBsln"}, {"feat", ttdumpfeat, "rDumpFeat"},
                 {"lcar", ttdumplcar, "rDumpLcar"}, {"opbd", ttdumpopbd, "rDumpOpbd"},
                 {"prop", ttdumpprop, "rDumpProp"}, {"trak", ttdumptrak, "rDumpTrak"},
                 {"just", ttdumpjust, "rDumpJust"}};
    for (const auto &t : tables) {
        velmotest::DumpFn fn = nullptr;
        for (const auto &d : dumps)
            if (t.first == d.tag) {
                fn = d.fn;
                velmotest::fuzzTableSeed("dump_" + t.first, d.reader, 0, t.second);
            }
        velmotest::Mutation how;
        how.rounds = 150;
        how.front = 48;
        // Declared outside the callback, so one collector covers all damaged copies of a table.
        velmotest::LibMessages said;
        velmotest::mutate(t.second, how, [&](const uint8_t *q, uint32_t n, int) {
            // The damaged bytes are the font's only table, so 'feat' and 'trak' also run here
            // without a 'name' table.
            MemFont m({{t.first, std::string((const char *)q, n)}});
            const int16_t st = fn(m.font(), "/dev/null");
            // A damaged table may still be listed, be refused or ask for too much memory. Any
            // other status fails, including the codes for a missing table, since the table is
            // present in each copy.
            EXPECT_TRUE(st == 0 || st == TT_SYNTAX_ERR || st == TT_NO_MEM_AVAIL) << t.first << " " << st;
        });
    }
}

} // namespace test_ttdump_aat
} // namespace
