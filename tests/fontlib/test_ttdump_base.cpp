// The BASE dump: a table built here with one horizontal axis, the installed
// CJK fonts against fontTools, and damaged copies.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <map>
#include <sstream>

#include "dumptest.h"
#include "fuzzseed.h"
#include "libmessages.h"
#include "mutate.h"
#include "testfonts.h"
#include "ttdump.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttdump_base {

using velmotest::Bytes;
using velmotest::dumpText;
using velmotest::hasLine;
using velmotest::MemFont;

namespace {

// The numbers in the side comments are byte positions from the start of the table. Each offset
// inside counts from the start of the structure that holds it, so adding or removing a field
// shifts the later positions and the offsets that reach past it must be worked out again.
std::string baseTable()
{
    Bytes b;
    b.u32(0x00010000).u16(8).u16(0);
    // The axis at 8 points to its tags at 8 + 4 = 12 and its scripts at 8 + 14 = 22.
    b.u16(4).u16(14);                                            // 8: axis
    b.u16(2).raw("ideo").raw("romn");                            // 12: tags
    b.u16(1).raw("latn").u16(8);                                 // 22: scripts
    // From 30, offset 12 leads to the base values at 42 and 40 to the default min/max at 70. The
    // dflt language system has offset 0, so it has no min/max table of its own.
    b.u16(12).u16(40).u16(1).raw("dflt").u16(0);                 // 30: base script
    // Default index 1, three coordinates, then their offsets from 42: 10, 14 and 22 give 52, 56
    // and 64, one coordinate in each of formats 1, 2 and 3.
    b.u16(1).u16(3).u16(10).u16(14).u16(22);                     // 42: base values
    // The mask turns -120 into its 16-bit pattern 0xFF88, which the dump has to read back as a
    // signed number.
    b.u16(1).u16(-120 & 0xFFFF);                                 // 52
    b.u16(2).u16(10).u16(3).u16(4);                              // 56
    b.u16(3).u16(5).u16(0);                                      // 64
    // From 70, the max offset 14 leads to 84 and the kern record's min offset 18 to 88. The
    // default min and the kern max stay 0 to show how an absent coordinate is listed.
    b.u16(0).u16(14).u16(1).raw("kern").u16(18).u16(0);          // 70: default min/max
    b.u16(1).u16(800);                                           // 84
    b.u16(1).u16(-50 & 0xFFFF);                                  // 88
    return b;
}

} // namespace

TEST(TtDumpBase, HorizontalAxisOnly)
{
    const std::string base = baseTable();
    velmotest::fuzzTableSeed("dump_base", "rDumpBase", 0, base);
    MemFont f({{"BASE", base}});
    // Starting from -1 makes a dump that never stores its status fail the check for 0.
    int16_t st = -1;
    velmotest::LibMessages said;
    const std::string t = dumpText(ttdumpBASE, f.font(), &st);
    ASSERT_EQ(st, 0);
    // rfind with position 0 can match only at the very start, so this tests that the listing
    // begins with the banner.
    EXPECT_EQ(t.rfind("   ***********************************\n   * 'BASE' - Baseline Table         *\n"
                      "   ***********************************\n\n   Offset: ",
                      0),
              0u)
        << t;
    EXPECT_NE(t.find("   version:         1.00\n   Offset to horizontal Axis Table:        8\n"
                     "   Offset to vertical Axis Table:          0\n\n\n   List of Horizontal Axis Table \n"),
              std::string::npos)
        << t;
    EXPECT_TRUE(hasLine(t, "   BaseTagCount 2"));
    EXPECT_TRUE(hasLine(t, "       Tag:  romn"));
    EXPECT_TRUE(hasLine(t, "       Tag:  latn  Offset: 8"));
    EXPECT_TRUE(hasLine(t, "               Index Number of default baseline for this script 1"));
    // An unsigned read of the same two bytes would print 65416.
    EXPECT_TRUE(hasLine(t, "\t\t\t\t X/Y value is -120"));
    EXPECT_TRUE(hasLine(t, "\t\t\t\t Reference Glyph ID is 3"));
    EXPECT_TRUE(hasLine(t, "\t\t\t\t Index of contour point on the reference glyph 4"));
    EXPECT_TRUE(hasLine(t, "\t\t\t\t Offset to Device tagble for X or Y value is 0"));
    // A min coordinate at offset 0: format 0 and the note on standard output.
    EXPECT_NE(t.find("               Offset to BaseCoord table defining min ext value 0\n"
                     "\t\t\t\t Format of this BaseCoord is 0\n"
                     "               Offset to BaseCoord table defining max ext value 14\n"),
              std::string::npos)
        << t;
    EXPECT_NE(said.take().find("dumpBaseCoordFormatx: UNKNOWN FORMAT for BaseCoordFormat 0\n"), std::string::npos);
    EXPECT_TRUE(hasLine(t, "\t\t\tFeatMinMaxRec # 0 Tag kern Off to BaseCoordTable (min) 18 Off to BaseCoordTable (max) 0"));
    // This value sits at 88 and is reached only through the kern record, so the line shows that
    // the feature's own coordinate was followed.
    EXPECT_TRUE(hasLine(t, "\t\t\t\t X/Y value is -50"));
    // The language system line and its empty line; then the missing vertical axis.
    EXPECT_NE(t.find("             Tag:  dflt  Offset to MinMaxTable: 0\n\n"
                     "   No Vertical Axis Table found\n   ---------------------------- \n\n"),
              std::string::npos)
        << t;
    const std::string tail = "   ---------------------------- \n\n";
    EXPECT_EQ(t.substr(t.size() - tail.size()), tail);
    // Missing and damaged.
    MemFont none({{"head", std::string(54, '\0')}});
    // A font with no BASE table gives no text and status 46. st still holds 0 from the first dump,
    // so the 46 must come from this call.
    EXPECT_EQ(dumpText(ttdumpBASE, none.font(), &st), "");
    EXPECT_EQ(st, 46);
    velmotest::Mutation how;
    how.rounds = 80;
    velmotest::mutate(base, how, [&](const uint8_t *p, uint32_t n, int) {
        // The same font object gets each damaged table in turn, so after the first round f no
        // longer holds the table built above.
        f.set("BASE", std::string((const char *)p, n));
        int16_t s = -1;
        dumpText(ttdumpBASE, f.font(), &s);
        // The text is dropped, as damage may change it in any way. Only the status counts, and the
        // -1 set for each round fails here if the dump leaves it untouched.
        EXPECT_TRUE(s == 0 || s >= 7000) << s;
    });
}

// The CJK fonts' BASE tables against fontTools: baseline tags, scripts,
// default indices and base values.
TEST(TtDumpBase, NotoSansCjkAgainstFontTools)
{
    const std::string path = velmotest::fontPath("NotoSansCJK-Regular.ttc");
    for (int font : {0, 5}) {
        const std::string script = std::string(VELMO_TEST_TOOLS) + "/base_dump.py";
        const std::string cmd = velmotest::fontToolsPython() + " '" + script + "' '" + path + "' " + std::to_string(font);
        std::string ft;
        // The cache name carries the font index because both runs share the same path and script.
        ASSERT_TRUE(velmotest::cachedCommandOutput("base_dump-cjk-" + std::to_string(font) + ".txt", cmd,
                                                   {path, script}, &ft));
        MemFont f = MemFont::fromFile(path, font);
        int16_t st = -1;
        velmotest::LibMessages quiet;
        const std::string t = dumpText(ttdumpBASE, f.font(), &st);
        ASSERT_EQ(st, 0);
        // The library's view in the script's terms.
        std::vector<std::string> mine;
        // Both strings are carried from line to line: the last axis heading sets the letter, and
        // the tags pile up until the script count ends them.
        std::string axis, tags;
        std::vector<std::string> ls = velmotest::lines(t);
        for (size_t i = 0; i < ls.size(); ++i) {
            const std::string &l = ls[i];
            char tag[8];
            int n, off;
            if (l == "   List of Horizontal Axis Table " || l == "   List of Vertical Axis Table ") {
                axis = l.find("Horizontal") != std::string::npos ? "H" : "V";
                tags.clear();
            } else if (std::sscanf(l.c_str(), "       Tag:  %4s  Offset: %d", tag, &off) == 2) {
                // A script: its default index and values follow.
                int def = 0, count = 0;
                std::string values;
                // The look-ahead uses its own index and leaves i alone. It starts at i + 1, so
                // reading the line before k is always in range.
                size_t k = i + 1;
                for (; k < ls.size(); ++k) {
                    if (std::sscanf(ls[k].c_str(), "               Index Number of default baseline for this script %d", &def) == 1)
                        continue;
                    if (std::sscanf(ls[k].c_str(), "               Number of BaseCoord tables defined %d", &count) == 1)
                        continue;
                    int format, value;
                    // A coordinate counts as a base value only if the line before it has "offset
                    // to BaseCoord" with a small o. The min/max lines write "Offset" with a
                    // capital and do not match.
                    if (std::sscanf(ls[k].c_str(), "\t\t\t\t Format of this BaseCoord is %d", &format) == 1 &&
                        ls[k - 1].find("offset to BaseCoord") != std::string::npos && k + 1 < ls.size() &&
                        std::sscanf(ls[k + 1].c_str(), "\t\t\t\t X/Y value is %d", &value) == 1) {
                        values += (values.empty() ? "" : " ") + std::to_string(format) + ":" + std::to_string(value);
                        // Format 2 adds a glyph and a contour point, so 10 with glyph 3 and point
                        // 4 becomes 2:10:3:4.
                        if (format == 2) {
                            int g = 0, p = 0;
                            std::sscanf(ls[k + 2].c_str(), "\t\t\t\t Reference Glyph ID is %d", &g);
                            std::sscanf(ls[k + 3].c_str(), "\t\t\t\t Index of contour point on the reference glyph %d", &p);
                            values += ":" + std::to_string(g) + ":" + std::to_string(p);
                        }
                    }
                    // The base values end here. Reading on would add the values of the next script
                    // to this one.
                    if (ls[k].find("Offset to Default MinMaxTable") != std::string::npos)
                        break;
                }
                // The table built for the first test would give "script H latn default 1 values
                // 1:-120 2:10:3:4 3:5".
                mine.push_back("script " + axis + " " + tag + " default " + std::to_string(def) + " values " + values);
            } else if (std::sscanf(l.c_str(), "       Tag:  %4s", tag) == 1 && l.size() == 17) {
                // A bare baseline tag line is 13 characters plus the 4 of the tag. The length test
                // keeps out language system lines, which also scan as one field because sscanf
                // takes any run of blanks for the leading ones.
                tags += (tags.empty() ? "" : " ") + std::string(tag);
            } else if (std::sscanf(l.c_str(), "   BaseScriptCount %d", &n) == 1) {
                mine.push_back("axis " + axis + " tags " + tags);
            }
        }
        std::vector<std::string> theirs;
        for (const std::string &l : velmotest::lines(ft))
            if (l.rfind("axis ", 0) == 0 || l.rfind("script ", 0) == 0)
                theirs.push_back(l);
        EXPECT_EQ(mine, theirs) << font;
        // Two empty lists would compare equal, so this makes sure that the script really reported
        // something.
        EXPECT_GT(theirs.size(), 2u);
    }
}

} // namespace test_ttdump_base
} // namespace
