// The glyph outline dumps: the short listing of all glyphs, one glyph with
// its contours, instructions or components and absolute coordinates, and
// every glyph; on glyphs built here, on DejaVuSans against fontTools, and on
// damaged 'loca' and 'glyf' tables.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "dumptest.h"
#include "fuzzseed.h"
#include "mutate.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ttdump.h"
#include "ttdumpglyf.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ttdump_glyf {

using velmotest::Bytes;
using velmotest::dumpText;
using velmotest::fmt;
using velmotest::hasLine;
using velmotest::MemFont;

namespace {

// The callers pad the label to 13 characters, so "CURVE_POINT  " and "CORNER_POINT " put the
// coordinates in the same columns. Expected lines are built and compared as whole strings, hence a
// lost blank in a label fails the comparison.
std::string point(int index, const char *label, double x, double y)
{
    return fmt("   %4d          %s    %8.2f    %8.2f", index, label, x, y);
}

// A simple glyph record of on-curve (flag 1) and off-curve (flag 0) points
// with 16-bit coordinate deltas.
struct Pt {
    // Coordinates are absolute font units here; simpleGlyph turns them into the deltas that the
    // 'glyf' format stores.
    int x, y;
    bool on;
};
// Writes the record in the order of the format: header with bounds, contour ends, instructions,
// flags, all x deltas, all y deltas. The bounds come from the points, so a test can derive the
// expected xmin to ymax from its own input.
std::string simpleGlyph(const std::vector<std::vector<Pt>> &contours, const std::string &instructions = "")
{
    Bytes b;
    // The start values lie outside the 16-bit coordinate range, so the first point replaces all
    // four of them.
    int xmin = 1 << 20, ymin = 1 << 20, xmax = -(1 << 20), ymax = -(1 << 20);
    for (const auto &c : contours)
        for (const Pt &p : c)
            xmin = std::min(xmin, p.x), ymin = std::min(ymin, p.y), xmax = std::max(xmax, p.x), ymax = std::max(ymax, p.y);
    b.u16(int(contours.size())).u16(xmin).u16(ymin).u16(xmax).u16(ymax);
    // Contour ends are inclusive point indices, so counting starts at -1: two contours of three
    // points give 2 and 5.
    int end = -1;
    for (const auto &c : contours)
        b.u16(end += int(c.size()));
    b.u16(int(instructions.size())).raw(instructions);
    // A flag byte holds just the on-curve bit. With the short-vector, same-value and repeat bits
    // clear, a reader must expect one flag per point and a signed 16-bit delta for x and for y.
    for (const auto &c : contours)
        for (const Pt &p : c)
            b.u8(p.on ? 1 : 0);
    // The running value is carried from one contour into the next, as the format demands. The x
    // values 0, 100, 100, 200, 300, 300 of kTwoContours become 0, 100, 0, 100, 100, 0.
    int last = 0;
    for (const auto &c : contours)
        for (const Pt &p : c)
            b.u16(p.x - last), last = p.x;
    // The y deltas start again from the origin, not from the last x.
    last = 0;
    for (const auto &c : contours)
        for (const Pt &p : c)
            b.u16(p.y - last), last = p.y;
    // A short 'loca' stores offsets divided by two, so each record must have an even length. Glyph
    // 2 of testGlyphs takes 21 bytes and is padded to 22.
    if (b.s.size() % 2)
        b.u8(0);
    return b;
}

// Flag bit 0x0002 decides what a1 and a2 mean: x and y offsets when set, otherwise a point number
// of the glyph assembled so far and one of the new component.
struct Part {
    int flags, glyph, a1, a2;
};
// Writes the component records and sets the chaining flags itself, so callers pass just the flags
// that describe the placement of a part.
std::string compositeGlyph(const std::vector<Part> &parts, const std::string &instructions = "", bool withInstr = false)
{
    Bytes b;
    // A contour count of -1 marks a composite. The bounds are a fixed 0 to 500, not computed from
    // the parts; the short listing is expected to show these header values.
    b.u16(-1).u16(0).u16(0).u16(500).u16(500);
    for (size_t i = 0; i < parts.size(); ++i) {
        // Bit 0x0020 announces a further component and must be missing on the last one, or a
        // reader would run on into the instructions or the next glyph. Bit 0x0100 goes on the last
        // part when instructions follow. The 0x0003 of a first part of two thus becomes 0x0023.
        int flags = parts[i].flags | (i + 1 < parts.size() ? 0x0020 : 0) | (withInstr && i + 1 == parts.size() ? 0x0100 : 0);
        b.u16(flags).u16(parts[i].glyph);
        // Bit 0x0001 selects 16-bit arguments; without it they are single bytes, which limits
        // point numbers to 255.
        if (flags & 1)
            b.u16(parts[i].a1).u16(parts[i].a2);
        else
            b.u8(parts[i].a1).u8(parts[i].a2);
        // The scale 0x4000 is 1.0 in 2.14 fixed point: the scaling path is taken, but the expected
        // coordinates depend on the offsets alone.
        if (flags & 0x0008)
            b.u16(0x4000);
    }
    // The instruction length follows the last component once, not each component.
    if (withInstr)
        b.u16(int(instructions.size())).raw(instructions);
    if (b.s.size() % 2)
        b.u8(0);
    return b;
}

// A font of the glyphs (short loca), their advance widths 600 + g and side
// bearings g, a format 4 cmap mapping 'A' to glyph 1.
MemFont fontOf(const std::vector<std::string> &glyphs, std::string *locaOut = nullptr)
{
    Bytes loca, glyf, hmtx;
    for (const std::string &g : glyphs) {
        // The offset is noted before the glyph is appended, so entry g is where glyph g starts. An
        // empty string leaves two equal neighbours, which is how 'loca' expresses an empty glyph.
        loca.u16(int(glyf.s.size() / 2));
        glyf.raw(g);
    }
    // The closing entry gives the last glyph its end; 'loca' has one entry more than there are
    // glyphs.
    loca.u16(int(glyf.s.size() / 2));
    for (size_t g = 0; g < glyphs.size(); ++g)
        hmtx.u16(600 + int(g)).u16(int(g));
    Bytes cmap;
    // One Windows Unicode subtable at offset 12, with two segments: 0x41 alone and the closing
    // 0xFFFF. The delta 1 - 0x41 is 0xFFC0 in 16 bits, and 0x41 + 0xFFC0 wraps around to glyph 1.
    // The closing segment's delta 1 wraps 0xFFFF to glyph 0.
    cmap.u16(0).u16(1).u16(3).u16(1).u32(12);
    cmap.u16(4).u16(32).u16(0).u16(4).u16(4).u16(1).u16(0);
    cmap.u16(0x41).u16(0xFFFF).u16(0).u16(0x41).u16(0xFFFF).u16((1 - 0x41) & 0xFFFF).u16(1).u16(0).u16(0);
    if (locaOut)
        *locaOut = loca;
    std::string head = velmotest::headTable();
    // Offset 50 of 'head' is indexToLocFormat. It must be 0 because the entries above are 16-bit
    // halved offsets.
    velmotest::put16(head, 50, 0);
    return MemFont({{"head", head},
                    {"hhea", velmotest::hheaTable(uint16_t(glyphs.size()))},
                    {"maxp", velmotest::maxpTable(uint16_t(glyphs.size()))},
                    {"hmtx", hmtx},
                    {"loca", loca},
                    {"glyf", glyf},
                    {"cmap", cmap}});
}

// Six points within 0 to 300 on both axes. Point 4 is off the curve, so the listing has to show a
// CURVE_POINT, and the composites below can refer to it by number.
const std::vector<std::vector<Pt>> kTwoContours = {{{0, 0, true}, {100, 0, true}, {100, 100, true}},
                                                   {{200, 200, true}, {300, 200, false}, {300, 300, true}}};

// The position in the list is the glyph number, and the composites name their parts by it:
// inserting or reordering entries breaks those references and the expected numbers in the tests.
// The instruction strings carry an explicit length because they contain zero bytes.
std::vector<std::string> testGlyphs()
{
    return {
        "",                                                                 // 0 empty
        simpleGlyph(kTwoContours),                                          // 1 two contours
        simpleGlyph({{{50, 60, false}}}, std::string("\x00\x01", 2)),      // 2 one point, two instructions
        compositeGlyph({{0x0003, 1, 100, 0}, {0x0000, 2, 200, 3}}),         // 3 offsets; point numbers 200, 3
        compositeGlyph({{0x000B, 2, -5, 7}}, std::string("\x00", 1), true), // 4 scaled, with instructions
        compositeGlyph({{0x0202, 3, 0, 0}}),                                // 5 only a composite component
        compositeGlyph({{0x0003, 1, 0, 0}, {0x0000, 2, 4, 0}}),             // 6 matched at point 4 of glyph 1
    };
}

std::string glyphText(MemFont &f, uint16_t g, int16_t *st)
{
    // A fresh file name per call keeps a dump that fails before writing from being judged by the
    // text of an earlier one; the test of status 3 expects an empty text.
    static int counter = 0;
    const std::string file = velmotest::tempDir() + "/glyf" + std::to_string(++counter) + ".txt";
    *st = ttdumpglyf(f.font(), file.c_str(), g);
    return velmotest::readFile(file);
}

} // namespace

TEST(TtDumpGlyf, ShortListing)
{
    MemFont f = fontOf(testGlyphs());
    // Starting at -1 means a status that was never stored cannot pass for success.
    int16_t st = -1;
    const std::string t = dumpText(ttdumpshort, f.font(), &st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(t.rfind("   ****************************************\n   ******** Short character listing *******\n", 0), 0u);
    EXPECT_TRUE(hasLine(t, "   index Unicode   contours  #digs  totw   lsb   rsb   xmin   xmax   ymin   ymax"));
    const char *row = "  %5d %8d  %8d  %5d  %5d %5d %5d %6d %6d %6d %6d";
    // A glyph without a code (.notdef among them) shows "-", not the 0 of
    // a glyph mapped to U+0000.
    const char *uncoded = "  %5d        -  %8d  %5d  %5d %5d %5d %6d %6d %6d %6d";
    // Empty: zeros, rsb = advance - lsb.
    EXPECT_TRUE(hasLine(t, fmt(uncoded, 0, 0, 0, 600, 0, 600, 0, 0, 0, 0))) << t;
    // The right side bearing is the advance less the left bearing and the glyph's width: 601 - 1 -
    // 300 = 300. The 6 counts the points of both contours.
    EXPECT_TRUE(hasLine(t, fmt(row, 1, 0x41, 2, 6, 601, 1, 601 - 1 - 300, 0, 300, 0, 300))) << t;
    EXPECT_TRUE(hasLine(t, fmt(uncoded, 2, 1, 1, 602, 2, 600, 50, 50, 60, 60)));
    // Composite: contours -1, #digs 1, the header's bounds.
    EXPECT_TRUE(hasLine(t, fmt(uncoded, 3, -1, 1, 603, 3, 603 - 3 - 500, 0, 500, 0, 500)));
    // The last row belongs to glyph 6, whose ymax is 500, so the text must end in that zero and a
    // single line end.
    EXPECT_EQ(t.substr(t.size() - 2), "0\n");  // no closing blank lines
    // Missing tables, in their order.
    MemFont noHead({{"hhea", velmotest::hheaTable(1)}});
    EXPECT_EQ(dumpText(ttdumpshort, noHead.font(), &st), "");
    // Without 'head' the dump stops with 3 before it writes anything, although other tables are
    // missing too.
    EXPECT_EQ(st, 3);
    std::string loca;
    // The font itself is dropped; the call is made for the 'loca' bytes it hands back.
    fontOf(testGlyphs(), &loca);
    // Everything but 'glyf' is present, so the status can come from that table alone. The 28 zero
    // bytes are seven 'hmtx' records of four bytes.
    MemFont noGlyf({{"head", velmotest::headTable()}, {"hhea", velmotest::hheaTable(7)},
                    {"maxp", velmotest::maxpTable(7)}, {"hmtx", std::string(28, '\0')}, {"loca", loca}});
    dumpText(ttdumpshort, noGlyf.font(), &st);
    EXPECT_EQ(st, 8);
}

TEST(TtDumpGlyf, SimpleGlyphs)
{
    MemFont f = fontOf(testGlyphs());
    int16_t st = -1;
    // The empty glyph: its banner and two empty lines.
    EXPECT_EQ(glyphText(f, 0, &st), "   ****************************************\n"
                                    "   ******* glyph [     0] is empty ********\n"
                                    "   ****************************************\n\n\n");
    EXPECT_EQ(st, 0);
    const std::string t = glyphText(f, 1, &st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(t.rfind("\n   ****************************************\n   ************ glyph [     1] ************\n", 0),
              0u);
    // The values are the inclusive last point indices, not counts.
    EXPECT_TRUE(hasLine(t, "   EndPtsOfContours[     0]:       2"));
    EXPECT_TRUE(hasLine(t, "   EndPtsOfContours[     1]:       5"));
    // Instruction length 0: a line of three blanks, then two empty lines.
    EXPECT_NE(t.find("   InstructionLength [bytes]:      0\n\n   Instructions:\n   -------------\n\n   \n\n\n"
                     "   -------------------------------\n   Absolute Character Coordinates:\n"),
              std::string::npos)
        << t;
    // Point numbers run on through the glyph, so the second contour starts at 3 rather than 0. The
    // first point of a contour is labelled START_POINT, and the others by their on-curve flag.
    const std::string coords = "     1. Contour:\n   -------------\n" + point(0, "START_POINT  ", 0, 0) + "\n" +
                               point(1, "CORNER_POINT ", 100, 0) + "\n" + point(2, "CORNER_POINT ", 100, 100) +
                               "\n\n     2. Contour:\n   -------------\n" + point(3, "START_POINT  ", 200, 200) +
                               "\n" + point(4, "CURVE_POINT  ", 300, 200) + "\n" +
                               point(5, "CORNER_POINT ", 300, 300) + "\n\n\n\n";
    EXPECT_NE(t.find(coords), std::string::npos) << t;
    // The coordinates must also be the end of the output, with nothing listed after them.
    EXPECT_EQ(t.substr(t.size() - coords.size()), coords);
    // One point: START_POINT whatever its flag; the instruction listing.
    const std::string one = glyphText(f, 2, &st);
    // This point is off the curve, which would otherwise make it a CURVE_POINT.
    EXPECT_TRUE(hasLine(one, point(0, "START_POINT  ", 50, 60))) << one;
    EXPECT_TRUE(hasLine(one, "   InstructionLength [bytes]:      2"));
    // The first instruction byte is 0x00, the opcode of SVTCA for the y axis.
    EXPECT_NE(one.find("SVTCA[0]"), std::string::npos) << one;
}

TEST(TtDumpGlyf, CompositeGlyphs)
{
    MemFont f = fontOf(testGlyphs());
    int16_t st = -1;
    const std::string t = glyphText(f, 3, &st);
    ASSERT_EQ(st, 0);
    EXPECT_NE(t.find("   Composite character\n   -------------------\n\n   Flags[hex]:               23\n"
                     "   Index:                     1\n   Argument 1:              100\n"
                     "   Argument 2:                0\n\n   Arguments are values !\n\n"),
              std::string::npos)
        << t;
    // Byte point numbers are unsigned: 200, matched at no point, unmoved.
    EXPECT_TRUE(hasLine(t, "   Argument 1:              200"));
    EXPECT_TRUE(hasLine(t, "   Arguments are points !"));
    // Without instructions: the component block's empty line, one more, the header.
    EXPECT_NE(t.find("   Arguments are points !\n\n\n   -------------------------------\n"), std::string::npos);
    // The first component moved by its offsets, the numbering runs on.
    EXPECT_TRUE(hasLine(t, point(0, "START_POINT  ", 100, 0)));
    // Point 5 of glyph 1 lies at (300, 300) and moves by the component's offset (100, 0).
    EXPECT_TRUE(hasLine(t, point(5, "CORNER_POINT ", 400, 300)));
    EXPECT_TRUE(hasLine(t, "     3. Contour:"));
    // The second component's point follows the six of the first, so it gets number 6. Its match
    // point 200 does not exist among those six, hence it stays at (50, 60).
    EXPECT_TRUE(hasLine(t, point(6, "START_POINT  ", 50, 60)));
    // Scaled, with instructions: the coordinate header follows the listing's last line.
    const std::string s = glyphText(f, 4, &st);
    EXPECT_TRUE(hasLine(s, "   Scale this part !"));
    EXPECT_TRUE(hasLine(s, "   Argument 1:               -5"));
    // The point (50, 60) moves by (-5, 7) to (45, 67). This also shows that the first argument is
    // read as signed when the arguments are offsets.
    EXPECT_TRUE(hasLine(s, point(0, "START_POINT  ", 45, 67))) << s;
    EXPECT_NE(s.find("   InstructionLength [bytes]:      1\n\n   Instructions:\n   -------------\n\n"), std::string::npos);
    EXPECT_NE(s.find("\n   -------------------------------\n   Absolute"), std::string::npos);
    // Only a composite component: headers, no point.
    const std::string c = glyphText(f, 5, &st);
    // Bit 0x0200 in the flags of the part asks for the metrics of glyph 3.
    EXPECT_TRUE(hasLine(c, "   Use metrics of index:      3"));
    // Glyph 3 is itself a composite and contributes no points here, but the heading of the first
    // contour is still expected.
    EXPECT_NE(c.find("     1. Contour:\n   -------------\n\n\n\n"), std::string::npos) << c;
    // Matched points: point 0 of glyph 2 meets point 4 of glyph 1.
    const std::string m = glyphText(f, 6, &st);
    // Point 4 of glyph 1 is (300, 200) and point 0 of glyph 2 is (50, 60), so the second component
    // moves by (250, 140) and its point lands on the first.
    EXPECT_TRUE(hasLine(m, point(6, "START_POINT  ", 300, 200))) << m;
}

TEST(TtDumpGlyf, AllGlyphsAndStatuses)
{
    MemFont f = fontOf(testGlyphs());
    int16_t st = -1;
    const std::string t = dumpText(ttdumpallglyfs, f.font(), &st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(t.rfind("   ****************************************\n   ********* List of all Glyphs ***********\n"
                      "   ****************************************\n\n",
                      0),
              0u);
    // Each banner has to be found behind the previous one, which checks the order of the glyphs as
    // well as their presence. The loop starts at 1 because the empty glyph 0 has a different
    // banner.
    size_t last = 0;
    for (int g = 1; g < 7; ++g) {
        const size_t at = t.find(fmt("   ************ glyph [%6d] ************", g));
        ASSERT_NE(at, std::string::npos) << g;
        EXPECT_GT(at, last);
        last = at;
    }
    // The directory does not exist, so the output file cannot be opened and both dumps must return
    // 10.
    const char *nowhere = "/nonexistent-velmo-dir/g.txt";
    EXPECT_EQ(ttdumpglyf(f.font(), nowhere, 1), 10);
    EXPECT_EQ(ttdumpallglyfs(f.font(), nowhere), 10);
    MemFont none({{"maxp", velmotest::maxpTable(2)}});
    EXPECT_EQ(glyphText(none, 0, &st), "");
    EXPECT_EQ(st, 3);
    // With 'head' present the listing gets one step further and stops at the missing 'maxp' with
    // 5.
    MemFont noMaxp({{"head", velmotest::headTable()}});
    EXPECT_EQ(dumpText(ttdumpallglyfs, noMaxp.font(), &st), "");
    EXPECT_EQ(st, 5);
    // A glyph index beyond 'loca': the note line.
    const std::string beyond = glyphText(f, 500, &st);
    // The font has seven glyphs. An index beyond them is not an error status but a note in the
    // text.
    EXPECT_EQ(st, 0);
    EXPECT_NE(beyond.find(ttdumpNoteOutside), std::string::npos);
}

// Damaged loca and glyf tables: the converters' statuses or the note line.
TEST(TtDumpGlyf, DamagedTablesStayInside)
{
    std::string loca;
    MemFont f = fontOf(testGlyphs(), &loca);
    std::string glyf;
    // Picks the finished 'glyf' bytes out of the font, so the damage starts from a table that the
    // other tests read successfully.
    for (const auto &t : f.tables())
        if (t.first == "glyf")
            glyf = t.second;
    velmotest::fuzzTableSeed("dump_glyf_font", "rDumpGlyf", 7, glyf);
    velmotest::Mutation how;
    how.rounds = 60;
    velmotest::mutate(glyf, how, [&](const uint8_t *p, uint32_t n, int) {
        // The explicit length matters: the copy contains zero bytes and need not be as long as the
        // original.
        f.set("glyf", std::string((const char *)p, n));
        int16_t st = -1;
        dumpText(ttdumpshort, f.font(), &st);
        // Damage inside 'glyf' must not change the status; both listings are expected to finish
        // with 0 for each copy.
        EXPECT_EQ(st, 0);
        dumpText(ttdumpallglyfs, f.font(), &st);
        EXPECT_EQ(st, 0);
    });
    // The intact table goes back first, so that the second round tests damaged offsets alone and
    // not both kinds of damage at once.
    f.set("glyf", glyf);
    velmotest::mutate(loca, how, [&](const uint8_t *p, uint32_t n, int) {
        f.set("loca", std::string((const char *)p, n));
        int16_t st = -1;
        dumpText(ttdumpshort, f.font(), &st);
        EXPECT_EQ(st, 0);
        dumpText(ttdumpallglyfs, f.font(), &st);
        EXPECT_EQ(st, 0);
    });
}

// ---------------------------------------------------------------------------
// DejaVuSans against fontTools
// ---------------------------------------------------------------------------

namespace {

struct FtPoint {
    int x, y, on;
};
// The kind decides which members are filled: 'S' uses ends and points, 'C' uses parts, and 'E'
// leaves all three empty.
struct FtGlyph {
    char kind = 'E';
    std::vector<int> ends;
    std::vector<FtPoint> points;
    std::vector<std::vector<int>> parts;  // gid, flags, xy, arg1, arg2, xx, xy, yx, yy
};

// Parses one line of script output per glyph, so the position in the result is the glyph number. A
// simple glyph reads like "S 2 5 | 0,0,1 100,0,1": the kind, the contour ends, a bar, then the
// points as x, y and on-curve flag.
std::vector<FtGlyph> fontToolsGlyphs(const std::string &path)
{
    const std::string script = std::string(VELMO_TEST_TOOLS) + "/glyf_dump.py";
    const std::string cmd = velmotest::fontToolsPython() + " '" + script + "' '" + path + "' /dev/stdout";
    std::string text;
    // The cache name contains the font's file name, which keeps the results of different fonts
    // apart.
    EXPECT_TRUE(velmotest::cachedCommandOutput("glyf_dump-" + path.substr(path.rfind('/') + 1) + ".txt", cmd,
                                               {path, script}, &text));
    std::vector<FtGlyph> out;
    for (const std::string &l : velmotest::lines(text)) {
        FtGlyph g;
        // A blank line still yields an entry; skipping it would shift the numbers of all later
        // glyphs.
        g.kind = l.empty() ? 'E' : l[0];
        std::istringstream in(l.size() > 2 ? l.substr(2) : "");
        std::string w;
        int section = 0;
        while (in >> w) {
            // Bars separate the sections. Words in sections that no branch below handles are read
            // and dropped.
            if (w == "|") {
                ++section;
                continue;
            }
            if (g.kind == 'S' && section == 0)
                g.ends.push_back(std::stoi(w));
            else if (g.kind == 'S' && section == 1) {
                FtPoint p{};
                std::sscanf(w.c_str(), "%d,%d,%d", &p.x, &p.y, &p.on);
                g.points.push_back(p);
            } else if (g.kind == 'C' && section == 0) {
                // The nine values start at zero, so a field that sscanf cannot read stays 0.
                std::vector<int> v(9);
                std::sscanf(w.c_str(), "%d,%d,%d,%d,%d,%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                            &v[7], &v[8]);
                g.parts.push_back(v);
            }
        }
        out.push_back(g);
    }
    return out;
}

// The points a dump lists: label text, x, y.
std::vector<std::string> pointLines(const std::string &text)
{
    std::vector<std::string> out;
    // The underscore and the capitals keep other lines, such as "Arguments are points !" or the
    // contour ends, out of the result.
    for (const std::string &l : velmotest::lines(text))
        if (l.find("_POINT") != std::string::npos)
            out.push_back(l);
    return out;
}

// The expected point lines of a glyph from fontTools' points; composites
// only when every component is a simple glyph placed by offsets alone.
bool expectedLines(const std::vector<FtGlyph> &ft, size_t g, std::vector<std::string> *out)
{
    std::vector<FtPoint> pts;
    std::vector<int> ends;
    // Appends a glyph's points, shifted by its offset, and rebases its contour ends on the points
    // already collected: ends 2 and 5 added behind six points become 8 and 11.
    auto add = [&](const FtGlyph &s, int dx, int dy) {
        const int base = int(pts.size());
        for (const FtPoint &p : s.points)
            pts.push_back({p.x + dx, p.y + dy, p.on});
        for (int e : s.ends)
            ends.push_back(e + base);
    };
    if (ft[g].kind == 'S') {
        add(ft[g], 0, 0);
    } else if (ft[g].kind == 'C') {
        for (const auto &v : ft[g].parts) {
            // Accepts a part only if its arguments are offsets and its matrix is the identity
            // (16384 is 1.0 in 2.14), its glyph exists and is not a composite. Otherwise the
            // function returns false with the output untouched, and the caller skips the
            // comparison.
            if (v[2] != 1 || v[5] != 16384 || v[6] != 0 || v[7] != 0 || v[8] != 16384 || size_t(v[0]) >= ft.size() ||
                ft[size_t(v[0])].kind == 'C')
                return false;
            // An empty component adds no points but does not rule out the glyph.
            if (ft[size_t(v[0])].kind == 'S')
                add(ft[size_t(v[0])], v[3], v[4]);
        }
    } else {
        return false;
    }
    // Holds the index of the current contour's first point. When a point is found among the ends,
    // the contour after it starts one further on.
    int start = 0;
    for (size_t k = 0; k < pts.size(); ++k) {
        const bool first = int(k) == start;
        if (std::find(ends.begin(), ends.end(), int(k)) != ends.end())
            start = int(k) + 1;
        out->push_back(point(int(k), first ? "START_POINT  " : pts[k].on ? "CORNER_POINT " : "CURVE_POINT  ",
                             pts[k].x, pts[k].y));
    }
    return true;
}

} // namespace

TEST(TtDumpGlyf, DejaVuSansAgainstFontTools)
{
    const std::string path = velmotest::fontPath("DejaVuSans.ttf");
    const std::vector<FtGlyph> ft = fontToolsGlyphs(path);
    // Without this bound, a script that delivered nothing would leave the loops below with nothing
    // to compare.
    ASSERT_GT(ft.size(), 5000u);
    MemFont f = MemFont::fromFile(path);
    int16_t st = -1;
    const std::string shortList = dumpText(ttdumpshort, f.font(), &st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(shortList.find(ttdumpNoteOutside), std::string::npos);
    std::map<int, std::vector<std::string>> rows;
    for (const std::string &l : velmotest::lines(shortList)) {
        std::istringstream in(l);
        std::vector<std::string> w;
        std::string x;
        while (in >> x)
            w.push_back(x);
        // The column heading also splits into 11 words, so the digit test is what keeps it out. A
        // glyph without a code has "-" in its second column and therefore still counts 11.
        if (w.size() == 11 && std::isdigit((unsigned char)w[0][0]))
            rows[std::stoi(w[0])] = w;
    }
    // One row per glyph is required here, since the sampling loop below reads the columns of a row
    // without checking its size.
    ASSERT_EQ(rows.size(), ft.size());
    int compared = 0;
    // The step of 37 takes a sample spread over the whole font and avoids writing and reading a
    // file for each of its thousands of glyphs.
    for (size_t g = 0; g < ft.size(); g += 37) {
        // Contours and points in the short listing.
        const auto &r = rows[int(g)];
        // Matches the listing's convention: the number of contours for a simple glyph, -1 for a
        // composite, 0 for an empty one.
        const int contours = ft[g].kind == 'S' ? int(ft[g].ends.size()) : ft[g].kind == 'C' ? -1 : 0;
        EXPECT_EQ(std::stoi(r[2]), contours) << g;
        // Composites are left out because the listing shows a fixed 1 in the #digs column for
        // them, not their number of points.
        if (ft[g].kind == 'S') {
            EXPECT_EQ(std::stoi(r[3]), int(ft[g].points.size())) << g;
        }
        // The points of the glyph listing.
        std::vector<std::string> want;
        if (!expectedLines(ft, g, &want))
            continue;
        static int counter = 0;
        const std::string file = velmotest::tempDir() + "/dv" + std::to_string(++counter) + ".txt";
        ASSERT_EQ(ttdumpglyf(f.font(), file.c_str(), uint16_t(g)), 0);
        // Comparing the whole vectors checks number, order, labels and coordinates of the points
        // together.
        EXPECT_EQ(pointLines(velmotest::readFile(file)), want) << g;
        ++compared;
    }
    // Glyphs that expectedLines declines are skipped silently, so this makes sure that enough of
    // the sample was really compared.
    EXPECT_GT(compared, 100);
    // Every glyph listed, none beyond its tables.
    const std::string all = dumpText(ttdumpallglyfs, f.font(), &st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(all.find(ttdumpNoteOutside), std::string::npos);
    // Glyph numbers start at 0, so the last banner carries the glyph count less one; finding it
    // shows that the listing reached the end of the font.
    EXPECT_NE(all.find(fmt("   ************ glyph [%6d] ************", int(ft.size()) - 1)), std::string::npos);
}

} // namespace test_ttdump_glyf
} // namespace
