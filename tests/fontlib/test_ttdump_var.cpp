// The variation dumps of fvar, gvar and cvar and the AAT driver: a variable
// font made with fontTools' fontBuilder, checked against fontTools' reading;
// the edge cases built here; damaged copies.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "dumptest.h"
#include "fuzzseed.h"
#include "libmessages.h"
#include "mutate.h"
#include "testfonts.h"
#include "ttaat.h"
#include "ttdump.h"
#include "ttdumpgx.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttdump_var {

using velmotest::Bytes;
using velmotest::dumpText;
using velmotest::fmt;
using velmotest::hasLine;
using velmotest::MemFont;

namespace {

// The font is built by the first call and the path kept in a static, so later tests of the same
// process reuse the file. The path is set before the script runs, so a failed build is reported
// once and not tried again; the tests that follow then meet a missing or partial file.
const std::string &varFontPath()
{
    static std::string path;
    if (path.empty()) {
        path = velmotest::tempDir() + "/var.ttf";
        const std::string cmd = velmotest::fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) +
                                "/var_font.py' '" + path + "' > /dev/null 2>&1";
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
        // function has to return a string.
        EXPECT_EQ(velmotest::runCommand(cmd), 0) << cmd;
    }
    return path;
}

// Splits at any whitespace, and an empty field gives an empty vector. strtol reports nothing for a
// word that is not a number and yields 0, so callers that index the result depend on the tool
// having written the field.
std::vector<long> longs(const std::string &s)
{
    std::istringstream in(s);
    std::vector<long> v;
    std::string w;
    while (in >> w)
        v.push_back(std::strtol(w.c_str(), nullptr, 10));
    return v;
}

// The status starts at -1, so a dump that never sets it fails the comparison instead of passing as
// 0. The message catcher lives until the return and what it caught is dropped; a test that wants
// the messages keeps its own, as the driver test does.
std::string dumpOf(velmotest::DumpFn fn, MemFont &f, int16_t expected = 0)
{
    int16_t st = -1;
    velmotest::LibMessages said;
    std::string t = dumpText(fn, f.font(), &st);
    EXPECT_EQ(st, expected);
    return t;
}

bool endsWith(const std::string &t, const std::string &end)
{
    // The length is compared first: the sizes are unsigned, so the subtraction would wrap if the
    // text were shorter than the ending.
    return t.size() >= end.size() && t.compare(t.size() - end.size(), end.size(), end) == 0;
}

} // namespace

TEST(TtDumpVariations, FontVariationsAgreeWithFontTools)
{
    auto tool = velmotest::toolFields("var_spot.py", varFontPath(), 0);
    MemFont f = MemFont::fromFile(varFontPath());
    const std::string t = dumpOf(ttdumpfvar, f);
    EXPECT_NE(t.find("   Font variations table header\n   ----------------------------\n\n   Version:             1.0000\n"
                     "   OffsetToData:       16\n   CountSizePairs:      2\n   AxisCount:           2\n"
                     "   AxisSize:           20\n   TupleCount:          0\n   TupleSize:           0\n"
                     "   InstanceCount:       3\n   InstanceSize:       12\n\n\n"),
              std::string::npos)
        << t;
    // ASSERT, since the loop below parses one field for each axis and would work on empty ones if
    // the count were wrong.
    ASSERT_EQ(tool["fvar.axes"], "2");
    for (int a = 1; a <= 2; ++a) {
        std::istringstream in(tool[fmt("fvar.axis.%d", a)]);
        std::string tag;
        long mn, df, mx, flags, id;
        in >> tag >> mn >> df >> mx >> flags >> id;
        // The tool gives the axis values as whole 16.16 numbers and the dump prints them as
        // decimals, hence the division: 26214400 / 65536.0 prints as 400.0000. The name in
        // brackets is looked up by the axis's own name ID.
        EXPECT_NE(t.find(fmt("   %3d. Record:\n   ------------\n\n", a) + "   AxisTag:          " + tag + "\n" +
                         fmt("   MinValue:            %6.4f\n", mn / 65536.0) +
                         fmt("   DefaultValue:        %6.4f\n", df / 65536.0) +
                         fmt("   MaxValue:            %6.4f\n", mx / 65536.0) + fmt("   Flags (hex):    %6x\n", (unsigned)flags) +
                         fmt("   NameID:         %6d (%s)\n\n", (int)id, tool[fmt("name.%ld", id)].c_str())),
                  std::string::npos)
            << a << t;
    }
    ASSERT_EQ(tool["fvar.instances"], "3");
    std::string instances = "   Font instance array\n   -------------------\n\n";
    for (int i = 1; i <= 3; ++i) {
        // The first number is the name ID, the next two are the coordinates in axis order. The
        // dump prints these in hex as stored, not divided as the axis limits are.
        const std::vector<long> v = longs(tool[fmt("fvar.instance.%d", i)]);
        instances += fmt("   %3d FontInstance\n   ----------------\n\n", i) +
                     fmt("   NameID:    %6d (%s)\n", (int)v[0], tool[fmt("name.%ld", v[0])].c_str()) +
                     "   Entry:    Coordinate (hex):\n   --------------------------\n\n";
        for (int j = 0; j < 2; ++j)
            instances += fmt("  %6d        %6x (shortFrac)\n", j, (unsigned)v[1 + j]);
    }
    // All instances are sought as one string, which also proves their order and that nothing
    // stands between them. The check of the ending then proves that nothing follows the last one.
    EXPECT_NE(t.find(instances + "\n"), std::string::npos) << t;
    EXPECT_TRUE(endsWith(t, "(shortFrac)\n\n")) << t;
}

TEST(TtDumpVariations, GlyphAndCvtVariationsAgreeWithFontTools)
{
    auto tool = velmotest::toolFields("var_spot.py", varFontPath(), 0);
    MemFont f = MemFont::fromFile(varFontPath());
    std::string t = dumpOf(ttdumpgvar, f);
    EXPECT_NE(t.find("   Version:              1.0000\n" + fmt("   AxisCount:       %6d\n", std::stoi(tool["gvar.axisCount"])) +
                     fmt("   SharedTupleCount:%6d\n", std::stoi(tool["gvar.sharedTupleCount"])) +
                     fmt("   SharedTuplesOffset:  %6d\n", std::stoi(tool["gvar.sharedTuplesOffset"])) +
                     fmt("   GlyphCount:      %6d\n", std::stoi(tool["gvar.glyphCount"])) +
                     fmt("   Flags (hex):     %6x\n", std::stoi(tool["gvar.flags"])) +
                     fmt("   GlyphVariationDataArrayOffset: %6d\n\n\n", std::stoi(tool["gvar.dataOffset"]))),
              std::string::npos)
        << t;
    // The shared tuple: wght 1.0, wdth 0.
    EXPECT_NE(t.find("   Shared tuples\n   -------------\n\n   coordinate[  0] (hex):   4000 (shortFrac)\n"
                     "   coordinate[  0] (hex):      0 (shortFrac)\n\n"),
              std::string::npos)
        << t;
    for (int g = 0; g < 4; ++g)
        EXPECT_NE(t.find("\n" + fmt("  %6d        ", g)), std::string::npos);
    for (int g = 0; g < 4; ++g) {
        const size_t at = t.find("\n" + fmt("  %6d        ", g), t.find("TupleCount:"));
        ASSERT_NE(at, std::string::npos);
        // The match begins at the newline before the row, so the row starts at the next character.
        // The matched text is 16 characters long without that newline, so taking the last six, the
        // count column, cannot run below zero.
        const std::string row = t.substr(at + 1, t.find('\n', at + 1) - at - 1);
        EXPECT_EQ(row.substr(row.size() - 6), fmt("%6d", std::stoi(tool[fmt("gvar.tuples.%d", g)]))) << row;
    }
    EXPECT_TRUE(hasLine(t, fmt("  %6d        %6d", 4, 0)) || t.find(fmt("  %6d        ", 4)) != std::string::npos);

    for (const auto &e : f.tables())
        if (e.first == "cvar")
            velmotest::fuzzTableSeed("cvar_two_axes", "rCvar", 2, e.second);
    t = dumpOf(ttdumpcvar, f);
    ASSERT_EQ(tool["cvar.count"], "2");
    EXPECT_NE(t.find(" CVT variations table header\n ---------------------------\n\n   Version:         1.0000\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("   VariationCount:       2\n\n CVT variation array\n -------------------\n\n"
                     "   VariationCount:    tupleSize:   TupleIndex:\n   -------------------------------------------\n"),
              std::string::npos)
        << t;
    for (int v = 0; v < 2; ++v) {
        const std::vector<long> c = longs(tool[fmt("cvar.%d", v)]);
        std::string lines;
        // The index in brackets numbers the tuple, not the axis: with two axes, values 0 and 1 are
        // both printed as coordinate 0, values 2 and 3 as coordinate 1 after an empty line. The
        // cast through int32_t gives negative values eight hex digits, so -16384 becomes ffffc000.
        for (size_t k = 0; k < c.size(); ++k) {
            if (k && k % 2 == 0)
                lines += "\n";
            lines += fmt("   coordinate[%3d] (hex): %6x (shortFrac)\n", (int)(k / 2), (unsigned)int32_t(c[k]));
        }
        EXPECT_NE(t.find(lines), std::string::npos) << v << t;
        EXPECT_NE(t.find("\n" + fmt("   %6d           ", v)), std::string::npos);
    }
}

TEST(TtDumpVariations, BuiltCases)
{
    // fvar in the older layout: two axes, two tuples of 16-bit coordinates
    // (one of them -1), three instances of 16-bit coordinates.
    Bytes b;
    // The header takes 4 + 8 * 2 = 20 bytes, which is the data offset it states, so the padding
    // adds nothing. An instance size of 6 is a 2-byte name ID and two 2-byte coordinates, where
    // the built font has 12 with 4-byte ones.
    b.u32(0x00010000).u16(20).u16(3).u16(2).u16(20).u16(2).u16(4).u16(3).u16(6);
    b.zeros(20 - b.s.size());
    b.raw("wght").u32(0x00640000).u32(0x01900000).u32(0x03840000).u16(0).u16(300);
    b.raw("wdth").u32(0x00320000).u32(0x00640000).u32(0x00C80000).u16(0).u16(301);
    // 0xFFFF is the negative case: the dump widens it with its sign and shows ffffffff, not ffff.
    b.u16(0x4000).u16(0xFFFF).u16(0x2000).u16(0);
    b.u16(400).u16(1).u16(2).u16(401).u16(3).u16(4).u16(402).u16(5).u16(6);
    velmotest::fuzzTableSeed("dump_fvar", "rDumpFvar", 0, b);
    MemFont f({{"fvar", b}});
    std::string t = dumpOf(ttdumpfvar, f);
    EXPECT_NE(t.find("   AxisTag:          wght\n"), std::string::npos);
    // The font holds nothing but fvar, so there is no name table to resolve the ID.
    EXPECT_NE(t.find("   NameID:            300 (unknown)\n"), std::string::npos);
    EXPECT_NE(t.find("   Font variations tuple array\n   ---------------------------\n\n"
                     "   coordinate[  0] (hex):   4000 (shortFrac)\n   coordinate[  0] (hex): ffffffff (shortFrac)\n\n"
                     "   coordinate[  1] (hex):   2000 (shortFrac)\n   coordinate[  1] (hex):      0 (shortFrac)\n"
                     "   Font instance array\n"),
              std::string::npos)
        << t;
    // The text runs from the second instance's underline to the third one's heading, so it shows
    // that the reader steps 6 bytes per instance: 401 with 3 and 4.
    EXPECT_NE(t.find("  ----------------\n\n   NameID:       401 (unknown)\n"
                     "   Entry:    Coordinate (hex):\n   --------------------------\n\n"
                     "       0             3 (shortFrac)\n       1             4 (shortFrac)\n     3 FontInstance\n"),
              std::string::npos)
        << t;
    // No axes: the two empty lines of the axis section, nothing more.
    Bytes z;
    // One instance is announced but no bytes follow the header. With no axes the dump still
    // returns 0 and lists no instance.
    z.u32(0x00010000).u16(16).u16(2).u16(0).u16(20).u16(1).u16(4);
    MemFont g({{"fvar", z}});
    t = dumpOf(ttdumpfvar, g);
    EXPECT_TRUE(endsWith(t, "   InstanceSize:        4\n\n\n\n\n\n")) << t;

    // gvar with long offsets and no shared tuples.
    Bytes v;
    // Flag bit 0 selects 4-byte offsets. The header's 20 bytes and three offsets, one more than
    // there are glyphs, make 32, where the data begins. Glyph 0 spans 0 to 0 and has no data;
    // glyph 1 spans 0 to 4 and holds a tuple count of 0.
    v.u32(0x00010000).u16(1).u16(0).u32(0).u16(2).u16(1).u32(32);
    v.u32(0).u32(0).u32(4);
    v.u16(0).u16(4);
    MemFont h({{"gvar", v}});
    velmotest::fuzzTableSeed("dump_gvar", "rDumpGvar", 0, v);
    t = dumpOf(ttdumpgvar, h);
    EXPECT_EQ(t.find("Shared tuples"), std::string::npos);
    EXPECT_NE(t.find("   Flags (hex):          1\n"), std::string::npos);
    // Both glyphs show a count of 0, one for want of data and one read from it. Row 2 is the
    // closing offset and has no count.
    EXPECT_NE(t.find("   Entry:    Offset:    TupleCount:\n   --------------------------------\n\n"
                     "       0             0          0\n       1             0          0\n       2             4\n"),
              std::string::npos)
        << t;
    // Offsets outside the table: the reader's status.
    Bytes w = v;
    // Byte 31 is the low byte of the last offset, which goes from 4 to 40. Glyph 1 would then end
    // at 32 + 40 = 72 in a table of 36 bytes.
    w.s[31] = 40;
    MemFont k({{"gvar", w}});
    EXPECT_EQ(ttdumpgvar(k.font(), "/dev/null"), TT_SYNTAX_ERR);

    // cvar without variations: the headings, no rows.
    Bytes c;
    // Eight bytes, just the header. No fvar is supplied, and with a count of 0 the dump succeeds
    // without it.
    c.u32(0x00010000).u16(0).u16(8);
    MemFont m({{"cvar", c}});
    velmotest::fuzzTableSeed("dump_cvar", "rDumpCvar", 0, c);
    t = dumpOf(ttdumpcvar, m);
    EXPECT_TRUE(endsWith(t, " CVT variation array\n -------------------\n\n\n")) << t;
}

TEST(TtDumpVariations, DriverListsEveryTable)
{
    MemFont f = MemFont::fromFile(varFontPath());
    const std::string path = velmotest::tempDir() + "/gx.txt";
    // Must exist before the driver runs, to catch what it reports. The listing goes to the file,
    // the notes on tables it can't list go to the messages.
    velmotest::LibMessages said;
    EXPECT_EQ(ttdumpgx(f.font(), path.c_str()), 0);
    const std::string out = said.take();
    const std::string t = velmotest::readFile(path);
    EXPECT_EQ(t.rfind("   True Type Table Listing\n", 0), 0u);
    EXPECT_NE(t.find("'fvar' - font variations table"), std::string::npos);
    EXPECT_NE(t.find("'gvar' - glyph variations table"), std::string::npos);
    EXPECT_NE(t.find("'cvar' - CVT variations table"), std::string::npos);
    // These tables are absent from the font. Each gives a note, yet the driver goes on and returns
    // 0.
    for (const char *tag : {"bsln", "fdsc", "feat", "just", "lcar", "opbd", "prop", "trak", "vhea", "vmtx"})
        EXPECT_NE(out.find(fmt("\n>>> INFO:  can't list '%s' table (", tag)), std::string::npos) << tag << out;
    EXPECT_NE(out.find(">>> INFO:  can't list 'trak' table (33) !"), std::string::npos) << out;
    EXPECT_EQ(out.find("'fvar' table"), std::string::npos) << out;
    // An output file that can't be opened gives a status of its own, 10.
    EXPECT_EQ(ttdumpgx(f.font(), "/nonexistent/dir/gx.txt"), 10);
}

TEST(TtDumpVariations, MissingAndDamagedTables)
{
    MemFont none({{"head", std::string(54, '\0')}});
    EXPECT_EQ(ttdumpfvar(none.font(), "/dev/null"), 33);
    EXPECT_EQ(ttdumpgvar(none.font(), "/dev/null"), 33);
    // A missing cvar has a different status from the other two, 31 and not 33.
    EXPECT_EQ(ttdumpcvar(none.font(), "/dev/null"), 31);
    MemFont font = MemFont::fromFile(varFontPath());
    // The intact fvar is fetched before the main loop, so the order of the tables in the font does
    // not matter.
    std::string fvar;
    for (const auto &t : font.tables())
        if (t.first == "fvar")
            fvar = t.second;
    for (const auto &t : font.tables()) {
        if (t.first != "fvar" && t.first != "gvar" && t.first != "cvar")
            continue;
        velmotest::DumpFn fn = t.first == "fvar" ? ttdumpfvar : t.first == "gvar" ? ttdumpgvar : ttdumpcvar;
        velmotest::Mutation how;
        how.rounds = 200;
        how.front = 40;
        velmotest::mutate(t.second, how, [&](const uint8_t *q, uint32_t n, int) {
            // The length is passed along because table bytes contain zeros, at which a plain C
            // string would end.
            std::vector<std::pair<std::string, std::string>> tables = {{t.first, std::string((const char *)q, n)}};
            // cvar does not store the number of axes, which comes from fvar. With an undamaged
            // fvar beside it, the reader gets as far as the damaged bytes.
            if (t.first != "fvar")
                tables.push_back({"fvar", fvar});
            MemFont m(tables);
            const int16_t st = fn(m.font(), "/dev/null");
            // Success is allowed, since a changed byte may still leave a readable table. Any
            // status besides these three fails and is printed with the table's tag.
            EXPECT_TRUE(st == 0 || st == TT_SYNTAX_ERR || st == TT_NO_MEM_AVAIL) << t.first << " " << st;
        });
    }
}

} // namespace test_ttdump_var
} // namespace
