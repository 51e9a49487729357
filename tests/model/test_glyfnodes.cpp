// The 'glyf' glyph list, its glyph records and the 'loca' node over the glyph
// store: every DejaVuSans glyph against fontTools, the record kinds, flag
// bytes and arguments of hand-built glyphs, unedited and forced saves, and
// whole glyphs removed, copied and pasted between fonts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "qttesthelpers.h"
#include "qttesthelpers.h"
#include "dumptest.h"
#include "fonttables.h"
#include "qzynclipboard.h"
#include "qzynffotf.h"
#include "qzynffotfglyfnode.h"
#include "qzynffotfmainnode.h"
#include "qzynffotfprogramnode.h"
#include "qzynffselection.h"
#include "qzynffuglnode.h"
#include "qzynffvalue.h"
#include "sfntbytes.h"
#include "ttutil.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_glyfnodes {

using namespace velmotest;

namespace {

// The number of a child value. A missing node or child fails the test under the field's name and
// yields 0, so the caller can carry on without a check of its own.
int num(QZYNffNode *n, const char *name)
{
    QZYNffValue *v = n ? n->getChildNode<QZYNffValue>(name) : nullptr;
    EXPECT_NE(v, nullptr) << name;
    return v ? v->inumber() : 0;
}

// A loaded element's glyph in the layout of tests/tools/glyf_dump.py, read
// from the nodes below it.
std::string describe(QZYNffUGLGlyfList *l, unsigned gid)
{
    // Makes the glyph the current element; everything read below belongs to it until the next
    // load. The error texts returned here and further down match no line of the script, so they
    // fail the comparison and show the reason.
    if (!l->load(gid))
        return "load failed";
    QZYNffNode *data = l->getChildNode("glyphData");
    // A composite has -1 contours, so 0 means an empty glyph and nothing else.
    if (num(l, "numberOfContours") == 0 || !data)
        return "E";
    std::ostringstream o;
    QZYNffInstructionList *il = nullptr;
    if (qobject_cast<QZYNffGlyfSimpleStruct *>(data)) {
        o << "S";
        QZYNffList *c = qobject_cast<QZYNffList *>(data->findNode("Contours"));
        QZYNffList *p = qobject_cast<QZYNffList *>(data->findNode("Points"));
        if (!c || !p)
            return "no lists";
        for (unsigned i = 0; i < c->count(); ++i) {
            c->load(i);
            o << " " << num(c, "last");
        }
        o << " |";
        // The nodes hold the step from the previous point, while the script prints positions.
        // Steps of 12, -12 and 0 become x values of 12, 0 and 0.
        int x = 0, y = 0;
        for (unsigned i = 0; i < p->count(); ++i) {
            p->load(i);
            x += num(p, "xoff");
            y += num(p, "yoff");
            // Bit 0 of the flags tells whether the point lies on the curve. The other bits
            // describe how the coordinates are stored and are left out.
            o << " " << x << "," << y << "," << (num(p, "flags") & 1);
        }
    } else {
        o << "C";
        QZYNffList *c = qobject_cast<QZYNffList *>(data->findNode("Components"));
        if (!c)
            return "no list";
        for (unsigned i = 0; i < c->count(); ++i) {
            c->load(i);
            const int flags = num(c, "flags");
            // Bit 1 says that the arguments are x and y offsets, and without it they are point
            // numbers. Bit 0 says that they are stored as words and not as bytes.
            const bool xy = flags & 2, words = flags & 1;
            const int a1 = num(c, "argument1"), a2 = num(c, "argument2");
            // The mask leaves out the bits for the size and kind of the arguments, the kind of
            // scale, further parts and instructions. Offsets keep their sign. Point numbers are
            // unsigned, so a byte the node shows as -16 is printed as 240, and a word of -1 as
            // 65535.
            o << " " << num(c, "glyphindex") << "," << (flags & 0x1E14) << "," << (xy ? 1 : 0) << ","
              << (xy ? a1 : words ? uint16_t(a1) : uint8_t(a1)) << "," << (xy ? a2 : words ? uint16_t(a2) : uint8_t(a2))
              << "," << num(c, "xscale") << "," << num(c, "scale01") << "," << num(c, "scale10") << ","
              << num(c, "yscale");
        }
    }
    // Both kinds of glyph are asked for instructions the same way. Where the list is missing or
    // empty, the line just ends after the bar.
    il = qobject_cast<QZYNffInstructionList *>(data->findNode("Instructions"));
    o << " | ";
    static const char hex[] = "0123456789abcdef";
    for (unsigned i = 0; il && i < il->count(); ++i) {
        il->load(i);
        const int b = num(il, "opcode");
        // Masking both halves gives two digits even if the opcode came back as a negative number.
        o << hex[(b >> 4) & 15] << hex[b & 15];
    }
    return o.str();
}

// One line per glyph from glyf_dump.py, in glyph order, so that the index in the result is the
// glyph id. The output is cached under the font's file name.
std::vector<std::string> fontToolsGlyphs(const std::string &path)
{
    const std::string script = std::string(VELMO_TEST_TOOLS) + "/glyf_dump.py";
    std::string text;
    EXPECT_TRUE(cachedCommandOutput("glyf_dump-" + path.substr(path.rfind('/') + 1) + ".txt",
                                    fontToolsPython() + " '" + script + "' '" + path + "' /dev/stdout", {path, script},
                                    &text));
    return lines(text);
}

// The offsets of a raw 'loca' table in a format.
std::vector<uint32_t> locaOffsets(const std::string &loca, int format)
{
    // The short format stores half the offset in 16 bits, so an entry of 16 means byte 32. The
    // long format stores the offset itself in 32 bits. A table for n glyphs gives n + 1 offsets.
    std::vector<uint32_t> o;
    if (format == 0)
        for (size_t i = 0; i + 1 < loca.size(); i += 2)
            o.push_back(2u * be16(loca, i));
    else
        for (size_t i = 0; i + 3 < loca.size(); i += 4)
            o.push_back(be32(loca, i));
    return o;
}

// Puts hand-built 'glyf' and long 'loca' tables (one record per glyph) into
// the font before its tables are shown; head's format becomes long.
void putGlyphs(QZYNffOTF &f, const std::vector<std::vector<uint8_t>> &glyphs)
{
    std::vector<uint8_t> glyf, loca;
    for (const auto &g : glyphs) {
        // The offset is noted before the glyph is added, so an empty glyph shares its offset with
        // the next one and has length 0. Lengths of 0, 30 and 44 bytes give the offsets 0, 0, 32
        // and, as the closing one, 76.
        w32(loca, uint32_t(glyf.size()));
        glyf.insert(glyf.end(), g.begin(), g.end());
        // The padding keeps the next glyph at a multiple of four and counts towards this glyph's
        // length in 'loca'.
        while (glyf.size() % 4)
            glyf.push_back(0);
    }
    // The closing offset, without which the last glyph would have no end.
    w32(loca, uint32_t(glyf.size()));
    QZYNffOTFMainNode *m = f.mainNode(0);
    ASSERT_NE(m, nullptr);
    for (auto &t : {std::make_pair("glyf", &glyf), std::make_pair("loca", &loca)}) {
        // Each table is handed over as a malloc block of its own and not freed here, as the
        // vectors end with this function. At least one byte is asked for, so that an empty table
        // still has a block.
        uint8_t *copy = static_cast<uint8_t *>(std::malloc(t.second->size() ? t.second->size() : 1));
        std::memcpy(copy, t.second->data(), t.second->size());
        ASSERT_EQ(QZYNffOTFTabNode::putTable(m->fontData(), uint32_t(strToInt32(t.first)), copy,
                                             uint32_t(t.second->size() ? t.second->size() : 1)),
                  0);
    }
    // 'loca' was built with 32-bit entries. If head kept the short format, each entry would be
    // read as two offsets.
    captureOut([&] { m->changeINumber("head/Struct/indexToLocFormat", 1, true); });
}

// A simple glyph from its end points, flag bytes and coordinate bytes.
std::vector<uint8_t> simpleGlyph(std::initializer_list<int> ends, std::initializer_list<int> flags,
                                 std::initializer_list<int> coords)
{
    // Writes the parts in the order the format demands: contour count, bounding box, end points,
    // instruction length, flags, coordinates. The lists are not checked against each other, so the
    // caller must supply the flags and bytes that the last end point calls for, with all x bytes
    // before the y bytes.
    std::vector<uint8_t> b;
    w16(b, int(ends.size()));
    // The bounding box is left at zero in all four fields.
    for (int k = 0; k < 4; ++k)
        w16(b, 0);
    for (int e : ends)
        w16(b, e);
    // An instruction length of 0, so the flags follow at once.
    w16(b, 0);
    for (int f : flags)
        w8(b, f);
    for (int c : coords)
        w8(b, c);
    return b;
}

} // namespace

// Walks all glyphs once and checks both views of them: the record below the glyph list against the
// script's line, and offset and length in the 'loca' list against the raw table.
TEST(GlyfList, DejaVuGlyphsEqualFontToolsAndLocaTheTable)
{
    const std::string font = fontPath("DejaVuSans.ttf");
    const std::vector<std::string> want = fontToolsGlyphs(font);
    ASSERT_EQ(want.size(), 6253u);
    QZYNffOTF f(QString::fromStdString(font), 0);
    QZYNffUGLGlyfList *l = node<QZYNffUGLGlyfList>(f, "/OTF/glyf/List");
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->count(), 6253u);
    QZYNffUGLLocaList *loca = node<QZYNffUGLLocaList>(f, "/OTF/loca/List");
    ASSERT_NE(loca, nullptr);
    ASSERT_EQ(loca->count(), 6253u);
    const std::vector<uint32_t> offsets =
        locaOffsets(fontTable(font, "loca"), f.findINumber("/OTF/head/Struct/indexToLocFormat"));
    // One offset more than there are glyphs, which lets the loop read offsets[gid + 1] for the
    // last glyph too.
    ASSERT_EQ(offsets.size(), 6254u);
    unsigned simple = 0, composite = 0, empty = 0;
    for (unsigned gid = 0; gid < l->count(); ++gid) {
        const std::string d = describe(l, gid);
        // A fatal check, so that a fault common to many glyphs stops at the first one instead of
        // printing thousands of lines.
        ASSERT_EQ(d, want[gid]) << gid;
        simple += d[0] == 'S';
        composite += d[0] == 'C';
        empty += d[0] == 'E';
        ASSERT_TRUE(loca->load(gid));
        ASSERT_EQ(uint32_t(num(loca, "Offset")), offsets[gid]) << gid;
        ASSERT_EQ(uint32_t(num(loca, "Length")), offsets[gid + 1] - offsets[gid]) << gid;
    }
    // Makes sure that the loop went through all three forms describe() knows: simple, composite
    // and empty.
    EXPECT_GT(simple, 1000u);
    EXPECT_GT(composite, 100u);
    EXPECT_GT(empty, 0u);
    // Everything below the list is read-only and the lists below a glyph
    // offer no edits.
    ASSERT_TRUE(l->load(36));
    QZYNffNode *data = l->getChildNode("glyphData");
    ASSERT_NE(data, nullptr);
    QZYNffList *pts = qobject_cast<QZYNffList *>(data->findNode("Points"));
    ASSERT_NE(pts, nullptr);
    ASSERT_TRUE(pts->load(0));
    for (const char *n : {"flags", "xoff", "yoff"})
        EXPECT_EQ(pts->getChildNode(n)->access() & 2, 0) << n;
    // Points belong to their outline, so a selection of the first one must not be removable.
    EXPECT_FALSE(pts->canRemove(nullptr, QZYNffSelection(pts->nodepath()->constData(), 0, 0)));
    EXPECT_EQ(l->getChildNode("xMin")->access() & 2, 0);
    // Loading every glyph must not mark the font as edited.
    EXPECT_FALSE(f.changed());
}

TEST(GlyfList, RecordKindsEmptyGlyphsAndFlagBytes)
{
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "glyfrecords.ttf"), 0);
    std::vector<uint8_t> composite;
    // A contour count of -1 marks a composite glyph. Four zero words for the bounding box follow.
    w16(composite, -1);
    for (int k = 0; k < 4; ++k)
        w16(composite, 0);
    // Three parts: words with a scale, bytes (0xF0 = -16) with x and y
    // scales, and bytes with a two by two.
    w16(composite, 0x0001 | 0x0002 | 0x0008 | 0x0020);
    w16(composite, 1);
    w16(composite, 300);
    w16(composite, -2);
    // Scales are fixed point numbers with 14 bits after the point: 0x2000 is 8192 / 16384 = 0.5.
    w16(composite, 0x2000);
    w16(composite, 0x0002 | 0x0040 | 0x0020);
    w16(composite, 1);
    w8(composite, 0xF0);
    w8(composite, 0x05);
    w16(composite, 0x4000);
    // Read with its sign, 0xC000 is -16384, a y scale of -1.
    w16(composite, 0xC000);
    // The bit 0x0020, set in the two parts before, announces a further part. It is missing here,
    // which ends the list.
    w16(composite, 0x0002 | 0x0080);
    w16(composite, 2);
    w8(composite, 1);
    w8(composite, 2);
    // The four scale words are stored as xscale, scale01, scale10 and yscale. The two in the
    // middle differ, so that swapping them would show.
    w16(composite, 0x4000);
    w16(composite, 0x1000);
    w16(composite, 0x0100);
    w16(composite, 0x4000);
    const std::vector<std::vector<uint8_t>> glyphs = {
        {},
        // Two contours of 4 and 3 points: x short positive 12, x short
        // negative 12, x same (no data), then 0x3F (on curve, both short and
        // positive, repeat) repeated twice, then a flag byte with bit 7 set
        // and no data; y the same for the first three.
        simpleGlyph({3, 6}, {0x33, 0x23, 0x31, 0x3F, 2, 0xB1}, {12, 12, 1, 2, 3, 4, 5, 6}),
        composite,
    };
    putGlyphs(f, glyphs);
    QZYNffUGLGlyfList *l = node<QZYNffUGLGlyfList>(f, "/OTF/glyf/List");
    ASSERT_NE(l, nullptr);
    // The list counts the three glyphs put in, although putGlyphs() does not touch 'maxp'.
    ASSERT_EQ(l->count(), 3u);
    // The empty glyph: zero header, no glyph data, 'loca' length 0.
    ASSERT_TRUE(l->load(0));
    for (const char *n : {"numberOfContours", "xMin", "yMin", "xMax", "yMax"})
        EXPECT_EQ(num(l, n), 0) << n;
    // An empty glyph has no child at all here, so callers must expect a null pointer.
    EXPECT_EQ(l->getChildNode("glyphData"), nullptr);
    EXPECT_EQ(f.findINumber("/OTF/loca/List#0/Length"), 0);

    ASSERT_TRUE(l->load(1));
    QZYNffGlyfSimpleStruct *s = qobject_cast<QZYNffGlyfSimpleStruct *>(l->getChildNode("glyphData"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(f.findINumber("/OTF/glyf/List#1/glyphData/numberOfContours"), 2);
    // The last end point is 6, which makes 7 points. The start of contour 1 is not stored either:
    // it is the end of contour 0 plus one, 3 + 1 = 4.
    EXPECT_EQ(f.findINumber("/OTF/glyf/List#1/glyphData/numberOfPoints"), 7);
    EXPECT_EQ(f.findINumber("/OTF/glyf/List#1/glyphData/numberOfInstructions"), 0);
    EXPECT_EQ(f.findINumber("/OTF/glyf/List#1/glyphData/Contours#0/first"), 0);
    EXPECT_EQ(f.findINumber("/OTF/glyf/List#1/glyphData/Contours#0/last"), 3);
    EXPECT_EQ(f.findINumber("/OTF/glyf/List#1/glyphData/Contours#1/first"), 4);
    EXPECT_EQ(f.findINumber("/OTF/glyf/List#1/glyphData/Contours#1/last"), 6);
    const char *pts = "/OTF/glyf/List#1/glyphData/Points";
    // Reads a field of point i through its path, such as Points#3/flags, which also tests finding
    // elements by path.
    auto point = [&](int i, const char *field) {
        return f.findINumber((std::string(pts) + "#" + std::to_string(i) + "/" + field).c_str());
    };
    EXPECT_EQ(point(0, "xoff"), 12);
    EXPECT_EQ(point(1, "xoff"), -12);
    EXPECT_EQ(point(2, "xoff"), 0);
    // One flag byte 0x3F with a repeat count of 2 stands for three points, 3 to 5. All of them
    // show the byte as stored, with the repeat bit still in it.
    for (int i = 3; i <= 5; ++i) {
        EXPECT_EQ(point(i, "flags"), 0x3F) << i;
        EXPECT_EQ(f.findValue((std::string(pts) + "#" + std::to_string(i) + "/flags").c_str()), "0x3f");
    }
    // Bit 7 set: the signed CHAR value, shown in hexadecimal.
    EXPECT_EQ(point(6, "flags"), int(int8_t(0xB1)));
    EXPECT_EQ(f.findValue((std::string(pts) + "#6/flags").c_str()), "0xb1");
    EXPECT_EQ(node<QZYNffInstructionList>(f, "/OTF/glyf/List#1/glyphData/Instructions")->count(), 0u);

    // A composite replaces the simple struct; another load keeps it.
    ASSERT_TRUE(l->load(2));
    QZYNffGlyfCompositeStruct *c = qobject_cast<QZYNffGlyfCompositeStruct *>(l->getChildNode("glyphData"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(f.findINumber("/OTF/glyf/List#2/glyphData/numberOfParts"), 3);
    const char *parts = "/OTF/glyf/List#2/glyphData/Components";
    auto part = [&](int i, const char *field) {
        return f.findINumber((std::string(parts) + "#" + std::to_string(i) + "/" + field).c_str());
    };
    EXPECT_EQ(node<QZYNffList>(f, parts)->count(), 3u);
    EXPECT_EQ(part(0, "argument1"), 300);
    EXPECT_EQ(part(0, "argument2"), -2);
    EXPECT_EQ(part(0, "xscale"), 0x2000);
    // A part with a single scale shows it for both directions, and the two mixed terms stay 0.
    EXPECT_EQ(part(0, "yscale"), 0x2000);
    EXPECT_EQ(part(0, "scale01"), 0);
    // The byte 0xF0 is an offset here and keeps its sign: 240 - 256 = -16.
    EXPECT_EQ(part(1, "argument1"), -16);
    EXPECT_EQ(part(1, "argument2"), 5);
    EXPECT_EQ(part(1, "xscale"), 0x4000);
    EXPECT_EQ(part(1, "yscale"), -0x4000);
    EXPECT_EQ(part(2, "scale01"), 0x1000);
    EXPECT_EQ(part(2, "scale10"), 0x0100);
    // The text shows an argument as 16 bits even when it was stored in a byte, so -16 reads
    // 0xfff0.
    EXPECT_EQ(f.findValue((std::string(parts) + "#1/argument1").c_str()), "0xfff0");
    EXPECT_EQ(f.findValue((std::string(parts) + "#0/xscale").c_str()), "0.500000");
    // Goes to the simple glyph and back, so that the child changes its type both ways. It is then
    // fetched again, and the pointer c is not used any more.
    ASSERT_TRUE(l->load(1));
    ASSERT_TRUE(l->load(2));
    QZYNffGlyfCompositeStruct *again = qobject_cast<QZYNffGlyfCompositeStruct *>(l->getChildNode("glyphData"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(f.findINumber("/OTF/glyf/List#2/glyphData/numberOfParts"), 3);
    // The loaded glyph's dump holds that glyph only; without an element the
    // whole table is dumped.
    const std::string one = tempDir() + "/glyf2.txt", all = tempDir() + "/glyfall.txt";
    captureOut([&] { l->dumpToFile(one.c_str()); });
    // Loading NoIndex is expected to return false and leaves no element loaded, which makes the
    // second dump cover the whole table.
    ASSERT_TRUE(l->load(QZYNffList::NoIndex) == false);
    captureOut([&] { l->dumpToFile(all.c_str()); });
    EXPECT_EQ(readFile(one).rfind("   True Type Table Listing\n", 0), 0u);
    EXPECT_LT(readFile(one).size(), readFile(all).size());
    // A glyph list cannot make a glyph from nothing, and says nothing.
    const std::string log = captureOut([&] { l->createInitialItem(); });
    EXPECT_TRUE(log.empty()) << log;
    EXPECT_EQ(l->count(), 3u);
}

// Saves twice over the same file: first after merely looking at the nodes, then with a forced
// conversion. The first must keep both tables byte for byte, the second the glyphs and the meaning
// of 'loca'.
TEST(GlyfList, UnchangedAndForcedSavesKeepTheTables)
{
    const QString path = copyFont("DejaVuSans.ttf", "glyfsave.ttf");
    const std::string glyf = fontTable(path.toStdString(), "glyf"), loca = fontTable(path.toStdString(), "loca");
    // The offset format is the 16-bit field at byte 50 of 'head'.
    const int format = be16(fontTable(path.toStdString(), "head"), 50);
    {
        QZYNffOTF f(path, 0);
        ASSERT_NE(node<QZYNffUGLGlyfList>(f, "/OTF/glyf/List#20"), nullptr);
        ASSERT_NE(node<QZYNffNode>(f, "/OTF/loca/List#20"), nullptr);
        captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
    }
    EXPECT_TRUE(fontTable(path.toStdString(), "glyf") == glyf);
    EXPECT_TRUE(fontTable(path.toStdString(), "loca") == loca);
    {
        QZYNffOTF f(path, 0);
        std::string log = captureOut([&] {
            f.findNode("/OTF/glyf")->forceSave();
            EXPECT_EQ(f.saveAs(path), 1);
        });
        // The note shows that the tables were really converted. Without it the comparison below
        // would also pass if the old bytes had just been copied.
        EXPECT_NE(log.find("[NOTE] Intern to extern conversion of 'glyf' and 'loca' tables successfully done."),
                  std::string::npos)
            << log;
        // After the save the node reads the new tables.
        QZYNffUGLGlyfList *l = node<QZYNffUGLGlyfList>(f, "/OTF/glyf/List");
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->count(), 6253u);
    }
    EXPECT_TRUE(fontTable(path.toStdString(), "glyf") == glyf);
    const std::string head = fontTable(path.toStdString(), "head");
    // Compared as offsets and not as bytes, with the format read again from the saved 'head': the
    // same offset 100 is stored as 50 in the short format and as 100 in the long one.
    EXPECT_EQ(locaOffsets(fontTable(path.toStdString(), "loca"), be16(head, 50)), locaOffsets(loca, format));
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
}

TEST(GlyfList, RemovingGlyphsTakesNamesMetricsAndCounts)
{
    const QString path = copyFont("DejaVuSans.ttf", "glyfremove.ttf");
    // Glyphs 1000 to 1002 are no components of the glyphs that stay.
    const std::string order = fontToolsEval(fontPath("DejaVuSans.ttf"), "f.getGlyphOrder()[1003:1006]");
    // Taken from the untouched font: with 1000 to 1002 gone, the glyphs 1003 to 1005 move down to
    // these three places and must bring their names and metrics along.
    const std::string metrics =
        fontToolsEval(fontPath("DejaVuSans.ttf"), "[f['hmtx'][n] for n in f.getGlyphOrder()[1003:1006]]");
    {
        QZYNffOTF f(path, 0);
        QZYNffUGLGlyfList *l = node<QZYNffUGLGlyfList>(f, "/OTF/glyf/List");
        ASSERT_NE(l, nullptr);
        // Both ends of the selection are included, so three glyphs go and 6253 becomes 6250.
        std::string log = captureOut([&] { l->removeSelection(QZYNffSelection("/OTF/glyf/List", 1000, 1002), 1, true); });
        EXPECT_EQ(l->count(), 6250u);
        // A removal in the glyph list has to reach all tables with an entry per glyph, or their
        // counts would no longer agree.
        EXPECT_EQ(f.findINumber("/OTF/maxp/Struct/numGlyphs"), 6250);
        EXPECT_EQ(node<QZYNffList>(f, "/OTF/post/List")->count(), 6250u);
        EXPECT_EQ(node<QZYNffList>(f, "/OTF/loca/List")->count(), 6250u);
        EXPECT_EQ(node<QZYNffList>(f, "/OTF/hmtx/List")->count(), 6250u);
        log = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    // The saved file is read by fontTools, so a mistake shared by our reader and writer would
    // still show.
    EXPECT_EQ(fontToolsEval(path.toStdString(), "f['maxp'].numGlyphs"), "6250");
    EXPECT_EQ(fontToolsEval(path.toStdString(), "f.getGlyphOrder()[1000:1003]"), order);
    EXPECT_EQ(fontToolsEval(path.toStdString(), "[f['hmtx'][n] for n in f.getGlyphOrder()[1000:1003]]"), metrics);
}

// Copies glyphs 10 to 12 of one font, tries two unusable clipboards on another, and then pastes
// the good one. The failed attempts come first, to show that they leave the font fit for the real
// paste.
TEST(GlyfList, CopyingAndPastingGlyphsBetweenFonts)
{
    QZYNffOTF src(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0);
    QZYNffUGLGlyfList *s = node<QZYNffUGLGlyfList>(src, "/OTF/glyf/List");
    ASSERT_NE(s, nullptr);
    QZYNClipboard cb;
    captureOut([&] { s->copySelectionToClipboard(&cb, QZYNffSelection("/OTF/glyf/List", 10, 12)); });
    // Three glyphs travel as five blocks, all under the path of the glyph list.
    ASSERT_EQ(cb.count(), 5);
    const unsigned sizes[] = {192, 16, 0, 2, 0};
    for (int i = 0; i < 5; ++i) {
        const char *d = nullptr;
        unsigned len = 0;
        cb.getdata(&d, &len, unsigned(i));
        // A 0 in the table of sizes means that the length of this block is not checked.
        if (sizes[i]) {
            EXPECT_EQ(len, sizes[i]) << i;
        }
        EXPECT_EQ(std::string(cb.dataname()), "/OTF/glyf/List");
    }
    const std::string names = fontToolsEval(fontPath("DejaVuSans.ttf"), "f.getGlyphOrder()[10:13]");
    const std::string widths =
        fontToolsEval(fontPath("DejaVuSans.ttf"), "[f['hmtx'][n][0] for n in f.getGlyphOrder()[10:13]]");

    const QString target = copyFont("DejaVuSerif.ttf", "glyfpaste.ttf");
    const int before = std::stoi(fontToolsEval(target.toStdString(), "f['maxp'].numGlyphs"));
    {
        QZYNffOTF t(target, 0);
        QZYNffUGLGlyfList *l = node<QZYNffUGLGlyfList>(t, "/OTF/glyf/List");
        ASSERT_NE(l, nullptr);
        // A 4-block or damaged clipboard changes nothing.
        QZYNClipboard four;
        for (int i = 0; i < 4; ++i)
            four.putdata("abcd", 4, "/OTF/glyf/List");
        // canPaste() accepts the four blocks, so it is the paste itself that must turn them down,
        // and the count shows that it did.
        EXPECT_TRUE(l->canPaste(&four, QZYNffSelection("/OTF/glyf/List")));
        captureOut([&] { l->pasteClipboardToSelection(&four, QZYNffSelection("/OTF/glyf/List"), 1, true); });
        EXPECT_EQ(l->count(), unsigned(before));
        QZYNClipboard bad;
        for (int i = 0; i < 5; ++i) {
            const char *d = nullptr;
            unsigned len = 0;
            cb.getdata(&d, &len, unsigned(i));
            // Block 0 loses its last three bytes and block 1 is cut to 8, while the others stay
            // whole. The lengths then no longer fit together, and the paste must report false.
            bad.putdata(d, i == 0 ? len - 3 : i == 1 ? 8 : len, "/OTF/glyf/List");
        }
        QZYNffUGLNode *g = node<QZYNffUGLNode>(t, "/OTF/glyf");
        EXPECT_FALSE(g->glyphlistPasteClipboardToNode(bad, QZYNffSelection()));
        EXPECT_EQ(l->count(), unsigned(before));
        captureOut([&] { l->pasteClipboardToSelection(&cb, QZYNffSelection("/OTF/glyf/List"), 1, true); });
        // The selection names no element, and the new glyphs are looked for at the end of the
        // list.
        EXPECT_EQ(l->count(), unsigned(before + 3));
        EXPECT_EQ(t.findINumber("/OTF/maxp/Struct/numGlyphs"), before + 3);
        const std::string log = captureOut([&] { EXPECT_EQ(t.saveAs(target), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    // The new glyphs as a Python slice: with 100 glyphs before, it would be "100:103".
    const std::string range = std::to_string(before) + ":" + std::to_string(before + 3);
    // The pasted names are the copied ones (fontTools marks names the font
    // already has with "#1").
    EXPECT_EQ(fontToolsEval(target.toStdString(), "[n.split('#')[0] for n in f.getGlyphOrder()[" + range + "]]"),
              names);
    // DejaVu Sans and Serif share units per em: the widths stay.
    EXPECT_EQ(fontToolsEval(target.toStdString(), "[f['hmtx'][n][0] for n in f.getGlyphOrder()[" + range + "]]"),
              widths);
    // The contour counts tell whether the outlines came along too, and not just names and widths.
    EXPECT_EQ(fontToolsEval(target.toStdString(),
                            "[f['glyf'][n].numberOfContours for n in f.getGlyphOrder()[" + range + "]]"),
              fontToolsEval(fontPath("DejaVuSans.ttf"),
                            "[f['glyf'][n].numberOfContours for n in f.getGlyphOrder()[10:13]]"));
    EXPECT_TRUE(otsSanitizes(target.toStdString()));
}

TEST(GlyfList, DamagedLocaShowsNothingAndKeepsTheBytes)
{
    const QString path = copyFont("DejaVuSans.ttf", "glyfdamaged.ttf");
    std::string loca = fontTable(path.toStdString(), "loca");
    const std::string glyf = fontTable(path.toStdString(), "glyf");
    // Offsets that decrease, then one past the end of 'glyf'.
    put16(loca, 20, 0x0001);
    std::string past = loca;
    put16(past, loca.size() - 2, 0xFFFF);
    for (const std::string &bad : {loca, past}) {
        // The save at the end of a round writes to this same path, so the second round opens the
        // file with the first damaged 'loca' in it and replaces that table again.
        QZYNffOTF f(path, 0);
        QZYNffOTFMainNode *m = f.mainNode(0);
        uint8_t *copy = static_cast<uint8_t *>(std::malloc(bad.size()));
        std::memcpy(copy, bad.data(), bad.size());
        // The table has to be replaced before the glyph node is first shown, because showing it
        // starts the conversion.
        ASSERT_EQ(QZYNffOTFTabNode::putTable(m->fontData(), uint32_t(strToInt32("loca")), copy, uint32_t(bad.size())),
                  0);
        QZYNffUGLNode *g = node<QZYNffUGLNode>(f, "/OTF/glyf");
        ASSERT_NE(g, nullptr);
        const std::string log = captureOut([&] { EXPECT_TRUE(g->childNodes(3).isEmpty()); });
        // The text is matched letter by letter, its spelling included.
        EXPECT_NE(log.find("[ERROR] Extern to intern conversion of 'glyf' and 'loca' tables failed with eror code"),
                  std::string::npos)
            << log;
        EXPECT_EQ(g->status(), 2);
        // 'loca' is converted together with 'glyf', so its node has nothing to show either.
        EXPECT_TRUE(node<QZYNffNode>(f, "/OTF/loca")->childNodes(3).isEmpty());
        captureOut([&] {
            // Even a forced save must not write tables from a failed conversion. The damaged
            // 'loca' and the whole 'glyf' have to come out as they went in.
            g->forceSave();
            EXPECT_EQ(f.saveAs(path), 1);
        });
        EXPECT_TRUE(fontTable(path.toStdString(), "loca") == bad);
        EXPECT_TRUE(fontTable(path.toStdString(), "glyf") == glyf);
    }
}

} // namespace test_glyfnodes
} // namespace
