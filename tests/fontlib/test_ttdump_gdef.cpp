// The GDEF dump: its header and five sections on a table built here, the
// edge cases of absent parts, the installed fonts' glyph classes against
// fontTools, and damaged copies.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>

#include "dumptest.h"
#include "fuzzseed.h"
#include "libmessages.h"
#include "mutate.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ttdump.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttdump_gdef {

using velmotest::Bytes;
using velmotest::dumpText;
using velmotest::hasLine;
using velmotest::MemFont;

namespace {

// Version 1.2: glyph classes 1-3 -> 1; glyph 5 attaches at points 3 and 7;
// ligature glyph 9 with carets of formats 1, 2 and 3 (with a device table);
// no mark attachment classes; one mark set of glyphs 5 and 9.
std::string gdefTable(uint32_t version = 0x00010002, bool carets = true)
{
    Bytes b;
    b.u32(version).u16(14).u16(24).u16(42).u16(0);
    if (version >= 0x00010002)
        b.u16(84);
    else
        b.u16(0);  // padding: the 1.0 header ends at 12
    b.u16(2).u16(1).u16(1).u16(3).u16(1);                   // 14: class definition
    b.u16(6).u16(1).u16(12);                                // 24: attachment list
    b.u16(1).u16(1).u16(5);                                 // 30: its coverage
    b.u16(2).u16(3).u16(7);                                 // 36: attachment points
    if (carets) {
        b.u16(6).u16(1).u16(12);                            // 42: caret list
        b.u16(1).u16(1).u16(9);                             // 48: its coverage
        b.u16(3).u16(8).u16(12).u16(16);                    // 54: ligature glyph
        b.u16(1).u16(100);                                  // 62
        b.u16(2).u16(4);                                    // 66
        b.u16(3).u16(-20 & 0xFFFF).u16(6);                  // 70
        b.u16(12).u16(13).u16(1).u16(0x1200);               // 76: device table
    } else {
        b.u16(0).u16(0).u16(0).zeros(36);                   // 42: no ligature glyphs
    }
    b.u16(1).u16(1).u32(8);                                 // 84: mark sets
    b.u16(1).u16(2).u16(5).u16(9);                          // 92
    return b;
}

} // namespace

TEST(TtDumpGdef, HeaderAndSections)
{
    const std::string gdef = gdefTable();
    velmotest::fuzzTableSeed("dump_gdef", "rDumpGdef", 10, gdef);
    MemFont f({{"GDEF", gdef}});
    velmotest::fillGlyphNames(f.font());
    int16_t st = -1;
    velmotest::LibMessages quiet;
    const std::string t = dumpText(ttdumpGDEF, f.font(), &st);
    velmotest::freeGlyphNames();
    ASSERT_EQ(st, 0);
    EXPECT_TRUE(hasLine(t, "    Length:      100"));
    EXPECT_EQ(t.rfind("    **************************************\n    *  'GDEF' - Glyph Definition Table   *\n"
                      "    **************************************\n\n    Offset: ",
                      0),
              0u)
        << t;
    EXPECT_TRUE(hasLine(t, "    Version 10002 "));
    EXPECT_TRUE(hasLine(t, "    Offset to class definition table for glyphs: 14 "));
    EXPECT_NE(t.find("    Offset to class definition table for mark attachments: 0 \n\n"
                     "    Offset to the table of mark set definitions: 84 \n\n"),
              std::string::npos);
    // Section 1.
    EXPECT_NE(t.find("    *********** Dump of Glyph ClassDefinition Table ********************\n\n"
                     "        Pre-defined class values are:\n\n            1: Simple glyph\n"),
              std::string::npos)
        << t;
    EXPECT_TRUE(hasLine(t, "                ClassRange 0 Start 1 End 3 Class 1 "));
    EXPECT_NE(t.find("    (End dump of Glyph ClassDefinition Table)\n\n\n    *********** Dump of AttachList"),
              std::string::npos);
    // Section 2: every offset line before the first attachment point table.
    EXPECT_NE(t.find("        Offset to AttachPointTable:              12\n        Dump of AttachPointTable\n"
                     "        ------------------------\n        PointCount 2\n            PointIndex[0]: 3 \n"
                     "            PointIndex[1]: 7 \n    (End dump of AttachList) \n\n\n\n"),
              std::string::npos)
        << t;
    // Section 3: three caret formats, the device table at indentation 20.
    EXPECT_TRUE(hasLine(t, "        LigGlyphCount is 1"));
    EXPECT_TRUE(hasLine(t, "        Dump of LigatureGlyph 0 "));
    EXPECT_TRUE(hasLine(t, "            Dump of CaretValueTable #0 at offset 8"));
    EXPECT_TRUE(hasLine(t, "            Coordinate: 100"));
    EXPECT_TRUE(hasLine(t, "            CaretValuePoint: 4"));
    EXPECT_TRUE(hasLine(t, "            Coordinate: -20"));
    EXPECT_TRUE(hasLine(t, "            DeviceTableOff: 6"));
    EXPECT_TRUE(hasLine(t, "                    Dump of DeviceTable"));
    // Section 4 and 5.
    EXPECT_NE(t.find("    *********** Dump of MarkAttachmentClassDef ********************\n\n"
                     "        Offset is 0, No MarkAttachClassDefinition table present.\n"
                     "    (End dump MarkAttachmentClassDef)\n\n\n\n"),
              std::string::npos)
        << t;
    EXPECT_TRUE(hasLine(t, "        MarkSetTableFormat is 1"));
    EXPECT_TRUE(hasLine(t, "        MarkSet coverage table #0:"));
    const std::string tail = "    (End dump MarkGlyphSetsTable)\n\n";
    EXPECT_EQ(t.substr(t.size() - tail.size()), tail);
    EXPECT_EQ(t.find(ttdumpNoteOutside), std::string::npos);
}

TEST(TtDumpGdef, AbsentParts)
{
    // Version 1.0: no mark sets; no ligature glyphs.
    MemFont f({{"GDEF", gdefTable(0x00010000, false)}});
    velmotest::LibMessages quiet;
    int16_t st = -1;
    const std::string t = dumpText(ttdumpGDEF, f.font(), &st);
    ASSERT_EQ(st, 0);
    EXPECT_TRUE(hasLine(t, "    Version 10000 "));
    EXPECT_TRUE(hasLine(t, "    Offset to the table of mark set definitions: 0 "));
    EXPECT_NE(t.find("    *********** Dump of MarkGlyphSetsTable ********************\n\n"
                     "        Offset is 0, No MarkGlyphSetsTable present.\n    (End dump MarkGlyphSetsTable)\n\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("        LigGlyphCount is 0\n\n    (End dump LigatureCaretList)"), std::string::npos) << t;
    // No GDEF: one line, status 0.
    MemFont none({{"head", velmotest::headTable()}});
    EXPECT_EQ(dumpText(ttdumpGDEF, none.font(), &st), "    NO GDEF TABLE PRESENT\n");
    EXPECT_EQ(st, 0);
    EXPECT_EQ(ttdumpGDEF(none.font(), "/nonexistent-velmo-dir/x.txt"), 10);
}

TEST(TtDumpGdef, DamagedCopies)
{
    const std::string gdef = gdefTable();
    MemFont f({{"GDEF", gdef}});
    velmotest::LibMessages quiet;
    velmotest::Mutation how;
    how.rounds = 80;
    velmotest::mutate(gdef, how, [&](const uint8_t *p, uint32_t n, int) {
        f.set("GDEF", std::string((const char *)p, n));
        int16_t st = -1;
        dumpText(ttdumpGDEF, f.font(), &st);
        EXPECT_TRUE(st == 0 || st >= 7000) << st;
    });
}

// The glyph classes of the installed fonts against fontTools.
TEST(TtDumpGdef, InstalledFontsAgainstFontTools)
{
    for (const char *file : {"DejaVuSans.ttf", "FreeSerif.otf", "NotoSansCJK-Regular.ttc"}) {
        const std::string path = velmotest::fontPath(file);
        const auto ft = velmotest::toolFields("dump_layout_spot.py", path, 0);
        MemFont f = MemFont::fromFile(path);
        velmotest::fillGlyphNames(f.font());
        int16_t st = -1;
        velmotest::LibMessages quiet;
        const std::string t = dumpText(ttdumpGDEF, f.font(), &st);
        velmotest::freeGlyphNames();
        ASSERT_EQ(st, 0) << file;
        EXPECT_EQ(t.find(ttdumpNoteOutside), std::string::npos) << file;
        if (!ft.count("GDEF.classes")) {
            EXPECT_TRUE(hasLine(t, "    NO GDEF TABLE PRESENT")) << file;
            continue;
        }
        // Glyphs with a class, and the class of the sampled glyphs.
        std::map<int, int> classOf;
        const size_t from = t.find("Dump of Glyph ClassDefinition Table"), to = t.find("(End dump of Glyph ClassDefinition");
        ASSERT_NE(to, std::string::npos) << file;
        for (const std::string &l : velmotest::lines(t.substr(from, to - from))) {
            int i, s, e, c;
            if (std::sscanf(l.c_str(), " ClassRange %d Start %d End %d Class %d", &i, &s, &e, &c) == 4 && c != 0)
                for (int g = s; g <= e; ++g)
                    classOf[g] = c;
        }
        EXPECT_EQ(std::to_string(classOf.size()), ft.at("GDEF.classes")) << file;
        for (const auto &kv : ft) {
            if (kv.first.rfind("GDEF.class.", 0) == 0) {
                EXPECT_EQ(std::to_string(classOf[std::stoi(kv.first.substr(11))]), kv.second) << file << kv.first;
            }
        }
    }
}

} // namespace test_ttdump_gdef
} // namespace
