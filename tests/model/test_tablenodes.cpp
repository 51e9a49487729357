// Table nodes of the header, OS/2, PCLT and metrics tables over real fonts:
// the tag table, the values against fontTools, unedited and forced saves,
// edits that reach the file (read back by fontTools, checked by
// ots-sanitize), the record operations of the lists, damaged tables and a
// conversion that fails on saving.
#include <gtest/gtest.h>

#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <cstring>
#include <map>
#include <random>
#include <sstream>

#include "qttesthelpers.h"
#include "fonttables.h"
#include "mutate.h"
#include "qzynclipboard.h"
#include "qzynffotf.h"
#include "qzynffotfheadnode.h"
#include "qzynffotfmainnode.h"
#include "qzynffotfmetricsnode.h"
#include "qzynffotfos2node.h"
#include "qzynffotftabnode.h"
#include "qzynffselection.h"
#include "qzynffvalue.h"
#include "sfntbytes.h"
#include "ttutil.h"
#include "ugl.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tablenodes {

using namespace velmotest;

namespace {

// The tables of a saved file, read straight from its directory.
std::map<std::string, std::string> savedTables(const QString &path, int font = 0)
{
    return fontTables(path.toStdString(), font);
}

// The path is relative to the root given, which may be the file, one font or a struct. The result
// is null where no node is found or the node is no value. Callers that use the result at once rely
// on the field being there.
QZYNffValue *value(QZYNffNode *root, const QByteArray &path)
{
    return qobject_cast<QZYNffValue *>(root->findNode(path.constData()));
}

// One section of fontTools' lines from our node values, in fontTools' order
// and format: rows of (fontTools key, node name, how to print).
enum Fmt { Int, U16, U32, Bytes };
// The two names differ for some fields, for example fontTools' "ascent" is the node "ascender", so
// each row carries both.
struct Row
{
    const char *key;
    const char *node;
    Fmt fmt;
};

// inumber() is signed while fontTools prints many fields unsigned: a field with all 32 bits set
// reads -1 and has to be printed as 4294967295. U16 does the same for 16 bits, Int prints the
// number as it is, and Bytes gives the raw characters.
std::string text(QZYNffValue *v, Fmt f)
{
    // A missing node becomes a line of its own, so the comparison reports it with its field name
    // and nothing is dereferenced.
    if (!v)
        return "<missing>";
    switch (f) {
    case U16: return std::to_string(unsigned(uint16_t(v->inumber())));
    case U32: return std::to_string(unsigned(uint32_t(v->inumber())));
    case Bytes: return std::string(v->bytes().constData(), size_t(v->bytes().size()));
    default: return std::to_string(v->inumber());
    }
}

// The lines follow the order of the rows, and expectSame() compares by position; a row added in
// the wrong place shifts all lines after it.
std::vector<std::string> lines(QZYNffNode *structNode, const std::vector<Row> &rows)
{
    std::vector<std::string> out;
    for (const Row &r : rows)
        out.push_back(std::string(r.key) + "=" + text(qobject_cast<QZYNffValue *>(structNode->findNode(r.node)), r.fmt));
    return out;
}

// Only the first different line is reported, since one line too many would make those after it
// differ as well. The lengths are compared when the common part agrees, so a list that merely ends
// early still fails.
void expectSame(const std::vector<std::string> &ours, const std::vector<std::string> &theirs, const std::string &what)
{
    const size_t n = std::min(ours.size(), theirs.size());
    for (size_t i = 0; i < n; i++)
        if (ours[i] != theirs[i]) {
            ADD_FAILURE() << what << " line " << i << ": ours '" << ours[i] << "', fontTools '" << theirs[i] << "'";
            return;
        }
    EXPECT_EQ(ours.size(), theirs.size()) << what;
}

// The two dates are printed as 32-bit numbers here; their full 64 bits are tested at the end among
// the dates.
const std::vector<Row> headRows = {
    {"version", "version", U32}, {"fontRevision", "fontRevision", U32},
    {"checkSumAdjustment", "checkSumAdjustment", U32}, {"magicNumber", "magicNumber", U32}, {"flags", "flags", Int},
    {"unitsPerEm", "unitsPerEm", Int}, {"created", "created", U32}, {"modified", "modified", U32},
    {"xMin", "xMin", Int}, {"yMin", "yMin", Int}, {"xMax", "xMax", Int}, {"yMax", "yMax", Int},
    {"macStyle", "macStyle", Int}, {"lowestRecPPEM", "lowestRecPPEM", Int},
    {"fontDirectionHint", "fontDirectionHint", Int}, {"indexToLocFormat", "indexToLocFormat", Int},
    {"glyphDataFormat", "glyphDataFormat", Int},
};

// Rows pair the fields by their place in the table, not by name: what fontTools calls caretOffset
// and reserved0 to reserved3 are the nodes maxInterCharExpansion to slopRatio. Order and pairing
// have to stay as they are.
const std::vector<Row> hheaRows = {
    {"version", "version", U32}, {"ascent", "ascender", Int}, {"descent", "descender", Int},
    {"lineGap", "lineGap", Int}, {"advanceWidthMax", "advanceWidthMax", Int},
    {"minLeftSideBearing", "minLeftSideBearing", Int}, {"minRightSideBearing", "minRightSideBearing", Int},
    {"xMaxExtent", "xMaxExtent", Int}, {"caretSlopeRise", "caretSlopeRise", Int},
    {"caretSlopeRun", "caretSlopeRun", Int}, {"caretOffset", "maxInterCharExpansion", Int},
    {"reserved0", "maxInterCharCompression", Int}, {"reserved1", "spaceCharMax", Int},
    {"reserved2", "spaceCharMin", Int}, {"reserved3", "slopRatio", Int}, {"metricDataFormat", "metricDataFormat", Int},
    {"numberOfHMetrics", "numberLongMetrics", Int},
};

// Here fontTools numbers the reserved fields from 1 and the nodes number them from 0, so reserved1
// belongs to the node reserved0.
const std::vector<Row> vheaRows = {
    {"version", "version", U32}, {"ascent", "ascender", Int}, {"descent", "descender", Int},
    {"lineGap", "lineGap", Int}, {"advanceHeightMax", "advanceHeightMax", Int},
    {"minTopSideBearing", "minTopSideBearing", Int}, {"minBottomSideBearing", "minBottomSideBearing", Int},
    {"yMaxExtent", "yMaxExtent", Int}, {"caretSlopeRise", "caretSlopeRise", Int},
    {"caretSlopeRun", "caretSlopeRun", Int}, {"caretOffset", "caretOffset", Int}, {"reserved1", "reserved0", Int},
    {"reserved2", "reserved1", Int}, {"reserved3", "reserved2", Int}, {"reserved4", "reserved3", Int},
    {"metricDataFormat", "metricDataFormat", Int}, {"numberOfVMetrics", "numberOfLongVerMetrics", Int},
};

// These thirteen fields belong to the long form of 'maxp'. With version and numGlyphs they make
// the 15 values of a 32-byte table.
const char *const maxpNames[] = {"maxPoints", "maxContours", "maxCompositePoints", "maxCompositeContours",
                                 "maxZones", "maxTwilightPoints", "maxStorage", "maxFunctionDefs",
                                 "maxInstructionDefs", "maxStackElements", "maxSizeOfInstructions",
                                 "maxComponentElements", "maxComponentDepth"};

// The lines are put together in fontTools' order and by the version the struct shows, so a table
// of any version is compared only over fields it has.
std::vector<std::string> os2Lines(QZYNffNode *s)
{
    std::vector<Row> rows = {{"version", "version", Int}, {"xAvgCharWidth", "xAvgCharWidth", Int},
                             {"usWeightClass", "usWeightClass", Int}, {"usWidthClass", "usWidthClass", Int},
                             {"fsType", "fsType", U16}};
    for (const char *n : {"ySubscriptXSize", "ySubscriptYSize", "ySubscriptXOffset", "ySubscriptYOffset",
                          "ySuperscriptXSize", "ySuperscriptYSize", "ySuperscriptXOffset", "ySuperscriptYOffset",
                          "yStrikeoutSize", "yStrikeoutPosition", "sFamilyClass"})
        rows.push_back({n, n, Int});
    std::vector<std::string> out = lines(s, rows);
    std::string panose;
    for (const char *n : {"bFamilyType", "bSerifStyle", "bWeight", "bProportion", "bContrast", "bStrokeVariation",
                          "bArmStyle", "bLetterform", "bMidline", "bXHeight"}) {
        // The ten bytes are children of the struct itself, with "panose." as part of their names,
        // not a node below it. fontTools prints them on one line, so they are joined by spaces,
        // and a missing one shows as "?".
        QZYNffValue *v = value(s, QByteArray("panose.") + n);
        panose += (panose.empty() ? "" : " ") + (v ? std::to_string(unsigned(uint8_t(v->inumber()))) : "?");
    }
    out.push_back("panose=" + panose);
    rows = {{"ulUnicodeRange1", "ulUnicodeRange1", U32}, {"ulUnicodeRange2", "ulUnicodeRange2", U32},
            {"ulUnicodeRange3", "ulUnicodeRange3", U32}, {"ulUnicodeRange4", "ulUnicodeRange4", U32},
            {"achVendID", "achVendID", Bytes}};
    for (const char *n : {"fsSelection", "usFirstCharIndex", "usLastCharIndex", "sTypoAscender", "sTypoDescender",
                          "sTypoLineGap", "usWinAscent", "usWinDescent"})
        rows.push_back({n, n, Int});
    // The version decides which rows follow: version 1 adds the two code page ranges, version 2
    // five more fields, version 5 two point sizes. Versions 3 and 4 add nothing to version 2.
    const int version = value(s, "version")->inumber();
    if (version >= 1) {
        rows.push_back({"ulCodePageRange1", "ulCodePageRange1", U32});
        rows.push_back({"ulCodePageRange2", "ulCodePageRange2", U32});
    }
    if (version >= 2)
        for (const char *n : {"sxHeight", "sCapHeight", "usDefaultChar", "usBreakChar", "usMaxContext"})
            rows.push_back({n, n, Int});
    if (version >= 5) {
        // For the two point sizes fontTools' key contains "Optical", the node's name does not.
        rows.push_back({"usLowerOpticalPointSize", "usLowerPointSize", Int});
        rows.push_back({"usUpperOpticalPointSize", "usUpperPointSize", Int});
    }
    for (const std::string &l : lines(s, rows))
        out.push_back(l);
    return out;
}

// Every record of a metrics list as fontTools prints it ("gid advance bearing").
std::vector<std::string> metricsLines(QZYNffList *list, const char *advance, const char *bearing)
{
    std::vector<std::string> out;
    // The two value nodes are fetched once and kept: load(i) changes the record they read, not the
    // nodes.
    QZYNffValue *a = list->getChildNode<QZYNffValue>(advance);
    QZYNffValue *b = list->getChildNode<QZYNffValue>(bearing);
    for (unsigned i = 0; i < list->count(); ++i) {
        list->load(i);
        out.push_back(std::to_string(i) + " " + std::to_string(a->inumber()) + " " + std::to_string(b->inumber()));
    }
    return out;
}

// fontTools reads a table field of a saved font.
std::string fontToolsValue(const QString &path, const std::string &expr, int font = -1)
{
    // The expression runs with f as the opened font, and what print() writes is returned without
    // its line end. Each call writes the same file, so the result has to be read before the next
    // call, as done below.
    const std::string out = tempDir() + "/ftvalue.txt";
    const std::string open = font < 0 ? "TTFont(sys.argv[1])" : "TTFont(sys.argv[1], fontNumber=" + std::to_string(font) + ")";
    // The program stands between double quotes for the shell, so an expression may use single
    // quotes only. Several values separated by commas are printed with spaces between them.
    const std::string cmd = velmotest::fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; f=" + open
                            + "; print(" + expr + ")\" '" + path.toStdString() + "' > '" + out + "'";
    // A failed command is reported here, but the function goes on and returns whatever the file
    // holds; the caller's comparison then fails as well.
    EXPECT_EQ(runCommand(cmd), 0) << cmd;
    std::string v = readFile(out);
    while (!v.empty() && (v.back() == '\n' || v.back() == '\r'))
        v.pop_back();
    return v;
}

bool sanitizes(const QString &path)
{
    // Only the exit status counts, the tool's own output is thrown away. ots-sanitize has to be on
    // the search path, or every font counts as refused.
    return runCommand("ots-sanitize '" + path.toStdString() + "' > /dev/null 2>&1") == 0;
}

QZYNffOTFMainNode *mainOf(QZYNffOTF &f, unsigned font = 0)
{
    QZYNffOTFMainNode *m = f.mainNode(font);
    // ASSERT_NE would return without a value and does not compile in a function that returns one,
    // so the check is an EXPECT and the pointer is handed back in any case.
    EXPECT_NE(m, nullptr);
    return m;
}

} // namespace

// ---------------------------------------------------------------- tag table

TEST(TagTable, ClassesNamesAndRemovability)
{
    const QString path = copyFont("DejaVuSans.ttf", "DejaVuSans.ttf");
    QZYNffOTF f(path, 0);
    QZYNffOTFMainNode *m = mainOf(f);
    // The children are built first, so that the lookups by name below find the table nodes in
    // place.
    captureOut([&] { m->childNodes(3); });
    EXPECT_NE(qobject_cast<QZYNffHeadNode *>(m->getChildNode("head")), nullptr);
    EXPECT_NE(qobject_cast<QZYNffHheaNode *>(m->getChildNode("hhea")), nullptr);
    EXPECT_NE(qobject_cast<QZYNffMaxpNode *>(m->getChildNode("maxp")), nullptr);
    EXPECT_NE(qobject_cast<QZYNffHmtxNode *>(m->getChildNode("hmtx")), nullptr);
    // A slash separates the parts of a node path, so the node of 'OS/2' is called OS2. The tag it
    // holds is still the four characters of the directory.
    QZYNffOS2Node *os2 = qobject_cast<QZYNffOS2Node *>(m->getChildNode("OS2"));
    ASSERT_NE(os2, nullptr);
    EXPECT_EQ(os2->tag(), 0x4F532F32u);
    // Tags without a class of their own are raw nodes; the tag table's
    // removability holds for them too.
    struct
    {
        const char *name;
        bool removable;
    } rows[] = {{"head", false}, {"hhea", false}, {"maxp", false}, {"cvt ", false}, {"loca", false},
                {"glyf", false}, {"hmtx", true},  {"OS2", true},   {"gasp", true},  {"GSUB", true},
                {"FFTM", true},  {"fpgm", true},  {"kern", true}};
    // Removing a whole table needs no selection of items, so an empty one is enough for the
    // question.
    const QZYNffSelection none;
    for (auto &r : rows) {
        QZYNffOTFTabNode *t = qobject_cast<QZYNffOTFTabNode *>(m->getChildNode(r.name));
        ASSERT_NE(t, nullptr) << r.name;
        EXPECT_EQ(t->canRemove(nullptr, none), r.removable) << r.name;
        // The fifth byte stays 0 and ends the string behind the four characters of the tag.
        char buf[5] = {0};
        int32ToStr(int32_t(t->tag()), buf);
        // OS2 is the only row whose node name differs from its tag.
        EXPECT_EQ(std::string(buf), r.name == std::string("OS2") ? "OS/2" : r.name);
    }
    EXPECT_NE(qobject_cast<QZYNffOTFExtTable *>(m->getChildNode("FFTM")), nullptr);
    const QString serif = copyFont("FreeSerif.otf", "FreeSerif.otf");
    QZYNffOTF g(serif, 0);
    QZYNffOTFMainNode *gm = mainOf(g);
    captureOut([&] { gm->childNodes(3); });
    QZYNffOTFTabNode *cff = qobject_cast<QZYNffOTFTabNode *>(gm->getChildNode("CFF "));
    ASSERT_NE(cff, nullptr);
    // A font cannot lose its outlines: 'CFF ' is refused here as 'glyf' was above.
    EXPECT_FALSE(cff->canRemove(nullptr, none));
    // A read-only file removes nothing.
    QZYNffOTF ro(serif, 1);
    captureOut([&] { ro.mainNode(0)->childNodes(3); });
    // 'hmtx' is removable by its tag, as the rows above show, so the refusal here comes from the
    // read-only file.
    EXPECT_FALSE(qobject_cast<QZYNffOTFTabNode *>(ro.findNode("/OTF/hmtx"))->canRemove(nullptr, none));
}

TEST(TagTable, DumpsByTag)
{
    const QString path = copyFont("FreeSerif.otf", "FreeSerif.otf");
    QZYNffOTF f(path, 0);
    QZYNffOTFMainNode *m = mainOf(f);
    // A 'CPAL' table arrives by paste as a raw table.
    QZYNClipboard cb;
    const char cpal[14] = {0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 14, 0, 0};
    // The block's name tells the paste which table the bytes are, and NoIndex says that they are
    // no items of a list.
    cb.putdata(cpal, 14, "/OTF/CPAL", QZYNff::NoIndex);
    captureOut([&] {
        m->childNodes(3);
        m->pasteClipboardToNode(cb, QZYNffSelection());
        // The children were built before the paste. They are marked as out of date and asked for
        // again, so that the new table gets its node.
        m->invalidateChildNodes();
        m->childNodes(3);
    });
    const std::string dir = tempDir();
    for (const char *n : {"CPAL", "CFF "}) {
        // The length 4 keeps the space of "CFF " in the file name.
        const std::string file = dir + "/dump-" + std::string(n, 4) + ".txt";
        QZYNffNode *t = f.findNode(QByteArray("/OTF/") + n);
        ASSERT_NE(t, nullptr) << n;
        const std::string log = captureOut([&] { t->dumpToFile(file.c_str()); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        const std::string text = readFile(file);
        EXPECT_NE(text.find("True Type Table Listing"), std::string::npos);
        // The note names the node by its path, and the space that belongs to "CFF " stands in it
        // before the one that precedes "yet".
        EXPECT_NE(text.find(std::string("[NOTE] There is no text dump of /OTF/") + n + " yet."), std::string::npos)
            << text;
    }
    // A struct below a table dumps the whole table.
    const std::string file = dir + "/dump-head.txt";
    captureOut([&] { f.findNode("/OTF/head/Struct")->dumpToFile(file.c_str()); });
    EXPECT_NE(readFile(file).find("   ********* 'head' - font header *********"), std::string::npos);
    EXPECT_EQ(readFile(file).find("no text dump"), std::string::npos);
    // 'prep' has its listing.
    const QString sans = copyFont("DejaVuSans.ttf", "DejaVuSans.ttf");
    QZYNffOTF g(sans, 0);
    const std::string prep = dir + "/dump-prep.txt";
    captureOut([&] { g.findNode("/OTF/prep")->dumpToFile(prep.c_str()); });
    EXPECT_EQ(readFile(prep).find("no text dump"), std::string::npos);
    EXPECT_GT(readFile(prep).size(), 200u);
}

// ---------------------------------------------------------------- values against fontTools

class HeaderValues : public ::testing::TestWithParam<FontFace>
{
};

TEST_P(HeaderValues, EqualFontTools)
{
    // A number of -1 stands for a file with a single font. It becomes index 0 both for fontTools'
    // dump and for the node of the font.
    const FontFace c = GetParam();
    const std::string src = fontPath(c.file);
    ASSERT_FALSE(src.empty());
    const DumpSections ft = fontToolsTables(src, c.number < 0 ? 0 : c.number);
    ASSERT_FALSE(ft.empty());
    QZYNffOTF f(QString::fromStdString(src), 1);
    QZYNffOTFMainNode *m = mainOf(f, unsigned(c.number < 0 ? 0 : c.number));
    // All comparisons run inside captureOut(), so the messages of every table loaded on the way
    // are in the log that is searched afterwards. An ASSERT in here ends the lambda only; the
    // check of the log still runs.
    std::string log = captureOut([&] {
        QZYNffNode *head = m->findNode("head/Struct");
        ASSERT_NE(head, nullptr);
        expectSame(lines(head, headRows), ft.at("head"), "head");
        expectSame(lines(m->findNode("hhea/Struct"), hheaRows), ft.at("hhea"), "hhea");
        // 'vhea' is compared where fontTools finds one. Where it does not, the node must be
        // missing too, not merely empty.
        if (ft.count("vhea"))
            expectSame(lines(m->findNode("vhea/Struct"), vheaRows), ft.at("vhea"), "vhea");
        else
            EXPECT_EQ(m->findNode("vhea"), nullptr);
        QZYNffNode *maxp = m->findNode("maxp/Struct");
        std::vector<Row> rows = {{"version", "version", U32}, {"numGlyphs", "numGlyphs", Int}};
        // 0x5000 is version 0.5, which ends after the glyph count and is used with CFF outlines;
        // the other fields are compared for the long form only.
        if (value(maxp, "version")->inumber() != 0x5000)
            for (const char *n : maxpNames)
                rows.push_back({n, n, Int});
        expectSame(lines(maxp, rows), ft.at("maxp"), "maxp");
        // The comparison by rows would not notice a node too many, so the number of children is
        // checked as well: 2 or 15.
        EXPECT_EQ(maxp->childNodes(3).size(), rows.size());
        expectSame(os2Lines(m->findNode("OS2/Struct")), ft.at("OS/2"), "OS/2");
    });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
}

// Between them these fonts have TrueType and CFF outlines, both forms of 'maxp', and tables with
// and without vertical metrics. Of the collection the first, a middle and the last of its ten
// fonts are read.
INSTANTIATE_TEST_SUITE_P(Fonts, HeaderValues,
                         ::testing::Values(FontFace{"DejaVuSans.ttf", -1}, FontFace{"FreeSerif.otf", -1},
                                           FontFace{"NotoSansCJK-Regular.ttc", 0},
                                           FontFace{"NotoSansCJK-Regular.ttc", 3},
                                           FontFace{"NotoSansCJK-Regular.ttc", 9}));

TEST(HeaderNodes, FieldAccessDisplayAndMaxpLength)
{
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "access.ttf"), 0);
    captureOut([&] { f.findNode("/OTF/head/Struct")->childNodes(3); });
    QZYNffValue *v = value(&f, "/OTF/head/Struct/version");
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isHex());
    EXPECT_EQ(v->value(), "0x00010000");
    // Bit 1 of access() is the right to write. It is clear for a read-only field and set for one
    // that can be edited, such as fontRevision below.
    EXPECT_EQ(v->access() & 2, 0);
    for (const char *n : {"checkSumAdjustment", "magicNumber", "indexToLocFormat", "glyphDataFormat"})
        EXPECT_EQ(value(&f, QByteArray("/OTF/head/Struct/") + n)->access() & 2, 0) << n;
    EXPECT_TRUE(value(&f, "/OTF/head/Struct/magicNumber")->isHex());
    QZYNffValue *rev = value(&f, "/OTF/head/Struct/fontRevision");
    EXPECT_FALSE(rev->isHex());
    EXPECT_NE(rev->access() & 2, 0);
    // Node order as the field table.
    QList<QZYNffNode *> kids = f.findNode("/OTF/head/Struct")->childNodes(3);
    ASSERT_EQ(kids.size(), 17);
    EXPECT_EQ(kids.at(0)->name(), "version");
    EXPECT_EQ(kids.at(16)->name(), "glyphDataFormat");
    // The number of long metrics is worked out from the records of 'hmtx' and kept by that list,
    // so it cannot be typed in.
    EXPECT_EQ(value(&f, "/OTF/hhea/Struct/numberLongMetrics")->access() & 2, 0);
    // DejaVuSans: a 32-byte maxp shows 15 values; FreeSerif: a 6-byte one 2.
    EXPECT_EQ(f.findNode("/OTF/maxp/Struct")->childNodes(3).size(), 15);
    QZYNffOTF g(QString::fromStdString(fontPath("FreeSerif.otf")), 0);
    QList<QZYNffNode *> mk;
    captureOut([&] { mk = g.findNode("/OTF/maxp/Struct")->childNodes(3); });
    ASSERT_EQ(mk.size(), 2);
    EXPECT_EQ(mk.at(1)->name(), "numGlyphs");
    // No 'vhea': the count reads 0 and not ok.
    bool ok = true;
    // A count of 0 could also be a real value, so ok is what tells a missing table. It starts as
    // true to show that the call itself clears it.
    EXPECT_EQ(g.mainNode(0)->findINumber("vhea/Struct/numberOfLongVerMetrics", &ok), 0);
    EXPECT_FALSE(ok);
    // The glyph count through the file node, loading 'maxp' on the way.
    QZYNffOTF h(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0);
    EXPECT_EQ(QZYNffOTF::findNumberOfGlyphs(&h, &ok, 0), 6253);
    EXPECT_TRUE(ok);
}

class MetricsValues : public ::testing::TestWithParam<FontFace>
{
};

TEST_P(MetricsValues, EveryRecordEqualsFontTools)
{
    const FontFace c = GetParam();
    const std::string src = fontPath(c.file);
    const DumpSections ft = fontToolsTables(src, c.number < 0 ? 0 : c.number);
    // The installed font is opened read-only, since this test only compares.
    QZYNffOTF f(QString::fromStdString(src), 1);
    QZYNffOTFMainNode *m = mainOf(f, unsigned(c.number < 0 ? 0 : c.number));
    captureOut([&] {
        QZYNffList *h = qobject_cast<QZYNffList *>(m->findNode("hmtx/List"));
        ASSERT_NE(h, nullptr);
        // The list has one record for each glyph, not one for each long metric. Glyphs behind the
        // last long metric hold only a bearing in the file and show the last advance, as fontTools
        // reports it too.
        EXPECT_EQ(int(h->count()), m->findINumber("maxp/Struct/numGlyphs"));
        expectSame(metricsLines(h, "advanceWidth", "leftSideBearing"), ft.at("hmtx"), "hmtx");
        // Only fonts with vertical metrics have this section, and at() would throw on a missing
        // one.
        if (ft.count("vmtx")) {
            QZYNffList *v = qobject_cast<QZYNffList *>(m->findNode("vmtx/List"));
            ASSERT_NE(v, nullptr);
            expectSame(metricsLines(v, "advanceHeight", "topSideBearing"), ft.at("vmtx"), "vmtx");
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Fonts, MetricsValues,
                         ::testing::Values(FontFace{"DejaVuSans.ttf", -1}, FontFace{"FreeSerif.otf", -1},
                                           FontFace{"NotoSansCJK-Regular.ttc", 0},
                                           FontFace{"NotoSansCJK-Regular.ttc", 7}));

// ---------------------------------------------------------------- saving

// Every table byte for byte; 'head' apart from checkSumAdjustment and modified.
void expectSameTables(const std::map<std::string, std::string> &a, const std::map<std::string, std::string> &b)
{
    // Equal counts together with each tag of one side found in the other mean that both sides hold
    // the same set of tags.
    ASSERT_EQ(a.size(), b.size());
    for (const auto &kv : a) {
        ASSERT_TRUE(b.count(kv.first)) << kv.first;
        const std::string &o = b.at(kv.first);
        if (kv.first == "head") {
            // The pieces compared are bytes 0 to 7, 12 to 27 and 36 to the end. Left out are 8 to
            // 11, the checksum adjustment, and 28 to 35, the modification date, which a save
            // writes anew. The creation date at 20 to 27 is still compared.
            ASSERT_EQ(kv.second.size(), o.size());
            EXPECT_EQ(kv.second.substr(0, 8), o.substr(0, 8));
            EXPECT_EQ(kv.second.substr(12, 16), o.substr(12, 16));
            EXPECT_EQ(kv.second.substr(36), o.substr(36));
        } else {
            EXPECT_TRUE(kv.second == o) << kv.first;
        }
    }
}

// These are node names, so OS2 stands without its slash. A font need not have them all: the loops
// skip a name for which findNode() gives null.
const char *const ownTables[] = {"head", "hhea", "maxp", "vhea", "OS2", "PCLT", "hmtx", "vmtx"};

TEST(Saving, UneditedAndForcedSavesKeepTheBytes)
{
    for (const char *font : {"DejaVuSans.ttf", "FreeSerif.otf"}) {
        const QString path = copyFont(font, QString("save-") + font);
        const auto before = savedTables(path);
        QZYNffOTF f(path, 0);
        std::string log = captureOut([&] {
            // Only the children of the file node are asked for, no table is opened. The checks of
            // the log below depend on that.
            f.childNodes(3);
            EXPECT_EQ(f.saveAs(path), 1);
        });
        // Nothing was opened: nothing converted but the stamped 'head'.
        EXPECT_EQ(log.find("Intern to extern conversion of 'OS2'"), std::string::npos);
        // Finding neither message shows that tables nobody looked at are carried over as bytes,
        // without a conversion in either direction.
        EXPECT_EQ(log.find("Extern to intern conversion of 'hmtx'"), std::string::npos);
        expectSameTables(before, savedTables(path));
        // Forcing a save of every node of these classes gives the same bytes.
        QZYNffOTFMainNode *m = mainOf(f);
        log = captureOut([&] {
            for (const char *t : ownTables)
                if (QZYNffNode *n = m->findNode(t))
                    n->forceSave();
            EXPECT_EQ(f.saveAs(path), 1);
        });
        // The log has to prove that the conversions really ran. Otherwise equal bytes could simply
        // mean that the old tables were copied once more.
        EXPECT_NE(log.find("Intern to extern conversion of 'hmtx' table successfully done."), std::string::npos);
        EXPECT_NE(log.find("Intern to extern conversion of 'OS2' table successfully done."), std::string::npos);
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        // The reference is still the state before the first save, so two saves in a row must not
        // change anything either.
        expectSameTables(before, savedTables(path));
        EXPECT_TRUE(sanitizes(path));
    }
}

// A 'head' whose dates lie before 1970 (0: 1904, as some font tools leave
// them) saves without an error, the creation date written as it was (the
// save stamps the modification date).
TEST(Saving, DatesBefore1970AreNoError)
{
    auto t = fontTables(fontPath("DejaVuSans.ttf"));
    // The four offsets with four bytes each cover bytes 20 to 35 of 'head', which are the two
    // 8-byte dates: created at 20, modified at 28.
    for (size_t at : {20u, 24u, 28u, 32u})
        for (size_t k = 0; k < 4; ++k)
            t["head"][at + k] = 0;
    // Dates are stored high byte first, so byte 27 is the lowest of created and makes its value 1.
    // That is one second after the start of 1904, and distinct from the 0 of the other date.
    t["head"][27] = 1; // created 1, modified 0
    const QString path = QString::fromStdString(tempDir() + "/olddates.ttf");
    ASSERT_TRUE(writeFile(path.toStdString(),
                          makeFont(std::vector<std::pair<std::string, std::string>>(t.begin(), t.end()))));
    QZYNffOTF f(path, 0);
    QZYNffOTFMainNode *m = mainOf(f);
    const std::string log = captureOut([&] {
        f.childNodes(3);
        // The forced save sends 'head' through its conversion, where the dates are written from
        // the structure.
        if (QZYNffNode *n = m->findNode("head"))
            n->forceSave();
        EXPECT_EQ(f.saveAs(path), 1);
    });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    const std::string head = fontTables(path.toStdString())["head"];
    // The map still holds the bytes as they were put in, so created is compared with the 1 set
    // above.
    EXPECT_EQ(head.substr(20, 8), t["head"].substr(20, 8));
    // The modification date was 0 before, so any other value shows that the save stamped it.
    EXPECT_NE(head.substr(28, 8), std::string(8, '\0'));
}

TEST(Saving, CollectionForcedSaveKeepsEveryFont)
{
    const QString path = copyFont("NotoSansCJK-Regular.ttc", "cjk.ttc");
    std::vector<std::map<std::string, std::string>> before;
    // Each font is read through a directory of its own, so tables shared by several fonts appear
    // in every one of the ten maps.
    for (int i = 0; i < 10; ++i)
        before.push_back(savedTables(path, i));
    QZYNffOTF f(path, 0);
    std::string log = captureOut([&] {
        // Fonts of the collection share tables, so the same bytes can be forced from several fonts
        // in a single save.
        for (unsigned i = 0; i < 10; ++i) {
            QZYNffOTFMainNode *m = mainOf(f, i);
            for (const char *t : ownTables)
                if (QZYNffNode *n = m->findNode(t))
                    n->forceSave();
        }
        EXPECT_EQ(f.saveAs(path), 1);
    });
    // Ten fonts write a long log; a failure shows only its first 2000 characters.
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log.substr(0, 2000);
    for (int i = 0; i < 10; ++i)
        expectSameTables(before[size_t(i)], savedTables(path, i));
    // An unchanged file size shows that shared tables were written once. One copy for each font
    // would make the file grow.
    EXPECT_EQ(readFile(path.toStdString()).size(), readFile(fontPath("NotoSansCJK-Regular.ttc")).size());
}

TEST(Editing, UnitsPerEmReachesTheFile)
{
    const QString path = copyFont("DejaVuSans.ttf", "upem.ttf");
    QZYNffOTF f(path, 0);
    captureOut([&] {
        // changeVal() takes the text as a user would type it, changeINum() used elsewhere takes
        // the number.
        value(&f, "/OTF/head/Struct/unitsPerEm")->changeVal("1000");
        EXPECT_TRUE(f.changed());
        EXPECT_EQ(f.saveAs(path), 1);
    });
    // The edit sets the changed mark and a successful save clears it; both ends are checked.
    EXPECT_FALSE(f.changed());
    EXPECT_EQ(fontToolsValue(path, "f['head'].unitsPerEm"), "1000");
    EXPECT_TRUE(sanitizes(path));
}

TEST(Editing, OS2VersionChangesRebuildTheFields)
{
    const QString path = copyFont("DejaVuSans.ttf", "os2.ttf");
    QZYNffOTF f(path, 0);
    captureOut([&] {
        QZYNffNode *s = f.findNode("/OTF/OS2/Struct");
        ASSERT_NE(s, nullptr);
        // The installed font has a version 1 table with 41 fields. Version 4 adds five to make 46,
        // version 5 two more to make 48, and version 0 shows 39, without the two code page ranges.
        EXPECT_EQ(value(s, "version")->inumber(), 1);
        EXPECT_NE(s->findNode("ulCodePageRange2"), nullptr);
        EXPECT_EQ(s->findNode("sxHeight"), nullptr);
        EXPECT_EQ(s->childNodes(3).size(), 41);
        value(s, "version")->changeVal("4");
        // Changing the version rebuilds the fields, so the children are asked for again afterwards
        // and no value node from before is kept.
        QList<QZYNffNode *> kids = s->childNodes(3);
        ASSERT_EQ(kids.size(), 46);
        for (const char *n : {"sxHeight", "sCapHeight", "usDefaultChar", "usBreakChar", "usMaxContext"})
            EXPECT_EQ(value(s, n)->inumber(), 0) << n;
        EXPECT_EQ(f.saveAs(path), 1);
    });
    // Version 0 takes 78 bytes; the two 4-byte code page ranges make 86, and the five 2-byte
    // fields of version 2 make 96, which also holds for version 4.
    EXPECT_EQ(savedTables(path).at("OS/2").size(), 96u);
    EXPECT_EQ(fontToolsValue(path, "f['OS/2'].version, f['OS/2'].sxHeight, f['OS/2'].usMaxContext, "
                                   "f['OS/2'].achVendID, f['OS/2'].ulCodePageRange1"),
              "4 0 0 PfEd " + std::to_string(f.findINumber("/OTF/OS2/Struct/ulCodePageRange1")));
    EXPECT_TRUE(sanitizes(path));
    // 5 to 0: the fields after usWinDescent go, their values stay in the structure.
    captureOut([&] {
        // The struct is looked up again after the save, and the pointer from the first block is
        // not used any more.
        QZYNffNode *s = f.findNode("/OTF/OS2/Struct");
        value(s, "version")->changeVal("5");
        ASSERT_EQ(s->childNodes(3).size(), 48);
        // This field starts at 0xFFFF, the value for no upper limit, while the fields added for
        // version 4 started at 0.
        EXPECT_EQ(value(s, "usUpperPointSize")->inumber(), 0xFFFF);
        // The value is set while the field is visible and then hidden by version 0. It must remain
        // in the structure, though the file no longer has a place for it.
        value(s, "sxHeight")->changeVal("1100");
        value(s, "version")->changeVal("0");
        EXPECT_EQ(s->childNodes(3).size(), 39);
        EXPECT_EQ(f.saveAs(path), 1);
    });
    // 78 bytes is the version 0 table, which ends with usWinDescent.
    EXPECT_EQ(savedTables(path).at("OS/2").size(), 78u);
    EXPECT_EQ(fontToolsValue(path, "f['OS/2'].version"), "0");
    // intern() is the structure behind the nodes, and null if it is not held after the save, in
    // which case the value cannot be checked.
    SfntOS2Table *t = static_cast<SfntOS2Table *>(qobject_cast<QZYNffOTFTabNode *>(f.findNode("/OTF/OS2"))->intern());
    if (t) { // save mode 2 keeps the structure
        EXPECT_EQ(t->sxHeight, 1100);
    }
    EXPECT_TRUE(sanitizes(path));
}

TEST(Editing, OS2VersionAboveFiveIsWrittenAsFive)
{
    const QString path = copyFont("DejaVuSans.ttf", "os2v6.ttf");
    QZYNffOTF f(path, 0);
    captureOut([&] {
        QZYNffNode *s = f.findNode("/OTF/OS2/Struct");
        value(s, "version")->changeVal("6");
        // What is shown is what is written: the version 5 fields.
        EXPECT_EQ(s->childNodes(3).size(), 48);
        // The node goes on showing the 6 that was typed; it is the written table that says 5, as
        // the bytes below show.
        EXPECT_EQ(value(s, "version")->inumber(), 6);
        QZYNffValue *vendor = value(s, "achVendID");
        ASSERT_NE(vendor, nullptr);
        EXPECT_EQ(vendor->type(), 2);
        EXPECT_EQ(vendor->length(), 4u);
        vendor->changeVal("ZYN+");
        EXPECT_EQ(f.saveAs(path), 1);
    });
    const std::string os2 = savedTables(path).at("OS/2");
    // 100 bytes are the 96 of version 4 and the two 2-byte point sizes of version 5.
    ASSERT_EQ(os2.size(), 100u);
    // The length is given because the string begins with a zero byte, at which a plain C string
    // would end.
    EXPECT_EQ(os2.substr(0, 2), std::string("\0\5", 2));
    // The vendor's four characters stand at byte 58: ten 2-byte fields up to byte 20 are followed
    // by six more, then 10 bytes of panose and 16 of Unicode ranges.
    EXPECT_EQ(os2.substr(58, 4), "ZYN+");
    EXPECT_TRUE(sanitizes(path));
}

TEST(Editing, ModifiedMarkOfOneFontOnly)
{
    const QString path = copyFont("NotoSansCJK-Regular.ttc", "mark.ttc");
    QZYNffOTF f(path, 0);
    captureOut([&] {
        // 86400 seconds are one day, so the date really changes. The third font is edited in
        // another field of 'head', which must not set the mark: it stands for a date set by hand.
        value(&f, "/TTC/OTF2/head/Struct/modified")->changeINum(value(&f, "/TTC/OTF2/head/Struct/modified")->inumber() - 86400);
        value(&f, "/TTC/OTF3/head/Struct/fontRevision")->changeVal("3.5");
    });
    EXPECT_FALSE(mainOf(f, 0)->modificationTimeMark());
    // Node names count from 1 and mainNode() from 0, so OTF2 is font 1 and OTF3 is font 2.
    EXPECT_TRUE(mainOf(f, 1)->modificationTimeMark());
    EXPECT_FALSE(mainOf(f, 2)->modificationTimeMark());
}

TEST(Editing, AdvanceEditKeepsTheLongMetricCountMinimal)
{
    const QString path = copyFont("DejaVuSans.ttf", "hmtx.ttf");
    QZYNffOTF f(path, 0);
    unsigned last = 0;
    int before = 0;
    captureOut([&] {
        QZYNffHmtxEntryList *l = qobject_cast<QZYNffHmtxEntryList *>(f.findNode("/OTF/hmtx/List"));
        ASSERT_NE(l, nullptr);
        before = f.findINumber("/OTF/hhea/Struct/numberLongMetrics");
        // The list's own minimal count and the field in 'hhea' agree before the edit, so the
        // changes below come from the edit alone.
        EXPECT_EQ(int(l->countHorMetrics()), before);
        // The last glyph is the one that matters: long metrics can stop where all following
        // advances are equal. When its advance differs from the one before it, nothing can be left
        // out, and each glyph needs a long metric.
        last = l->count() - 1;
        QZYNffValue *adv = value(&f, "/OTF/hmtx/List#" + QByteArray::number(last) + "/advanceWidth");
        ASSERT_NE(adv, nullptr);
        adv->changeINum(adv->inumber() + 7);
        EXPECT_EQ(f.findINumber("/OTF/hhea/Struct/numberLongMetrics"), int(l->count()));
        EXPECT_EQ(int(l->countHorMetrics()), int(l->count()));
        EXPECT_EQ(f.saveAs(path), 1);
    });
    // The expression opens the installed font as well and subtracts its advance of the last glyph,
    // so the expected text is the glyph count followed by the 7 added above.
    EXPECT_EQ(fontToolsValue(path, "f['hhea'].numberOfHMetrics, f['hmtx'][f.getGlyphOrder()[-1]][0] - "
                                   "TTFont('" + fontPath("DejaVuSans.ttf") + "')['hmtx'][f.getGlyphOrder()[-1]][0]"),
              std::to_string(last + 1) + " 7");
    EXPECT_TRUE(sanitizes(path));
}

TEST(Editing, MinimalLongMetricCounts)
{
    QZYNffOTF f(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0);
    QZYNffHmtxEntryList *l = nullptr;
    captureOut([&] { l = qobject_cast<QZYNffHmtxEntryList *>(f.findNode("/OTF/hmtx/List")); });
    ASSERT_NE(l, nullptr);
    struct
    {
        std::vector<uint16_t> advances;
        unsigned count;
    } cases[] = {{{500, 600, 600, 600}, 2}, {{500, 600, 600, 700}, 4}, {{600, 600, 600, 600}, 1}, {{}, 0},
                 {{700}, 1}};
    // The last of a run of equal advances at the end can be left to the one before it: 500, 600,
    // 600, 600 needs 2 long metrics, 500, 600, 600, 700 needs all 4, and four equal ones need 1.
    // One record always needs 1, and no records need 0.
    for (auto &c : cases) {
        // One record more than needed is allocated, so the case without advances still asks for
        // memory of some size. calloc() also sets the bearings to 0. The array goes to the list,
        // and this test does not free it.
        LongHorMetric *a = static_cast<LongHorMetric *>(std::calloc(c.advances.size() + 1, sizeof(LongHorMetric)));
        for (size_t i = 0; i < c.advances.size(); ++i)
            a[i].advanceWidth = c.advances[i];
        captureOut([&] { l->changeIntern(a, unsigned(c.advances.size())); });
        EXPECT_EQ(l->countHorMetrics(), c.count);
        // Without records only the list's own answer is checked, not the field in 'hhea'.
        if (!c.advances.empty()) {
            EXPECT_EQ(f.findINumber("/OTF/hhea/Struct/numberLongMetrics"), int(c.count));
        }
    }
}

// Whether a metrics table writes the bytes the font holds, by the bytes:
// its list's values taken, written and compared with the directory's.
bool bytesAsHeld(QZYNffOTFMainNode *m, QZYNffOTFTabNode *t)
{
    // The qualified name calls the base node's version, whatever the class of t overrides.
    t->QZYNffNode::saveChildNodes();
    uint8_t *bytes = nullptr;
    uint32_t length = 0;
    SfntDirEntryPtr e = nullptr;
    // The order of the tests matters: the entry is used only once it has been found, and the
    // lengths are compared before memcmp(), which would otherwise read past the shorter table.
    const bool same = t->IntExt(&bytes, &length) == 0 && bytes && SfntGetTabPtr(m->fontData(), t->tag(), &e) && e &&
                      e->length == length && std::memcmp(e->ExtTable, bytes, length) == 0;
    // This runs on every outcome; after a failed conversion the pointer may still be null, which
    // free() accepts.
    std::free(bytes);
    return same;
}

// The smallest long-metric count of the records, by reading them all.
int minimalLongMetrics(const QZYNffOTFMetricsList *l)
{
    // intern() gives the address of the list's array pointer, so it is dereferenced once to reach
    // the records. Vertical records are read through the horizontal type as well: both are a
    // 16-bit advance followed by a 16-bit bearing.
    const LongHorMetric *r = *static_cast<LongHorMetric *const *>(const_cast<QZYNffOTFMetricsList *>(l)->intern());
    int n = int(l->count());
    // The count shrinks while the last two advances still counted are equal: for 500, 600, 600,
    // 600 it goes from 4 to 3 to 2 and stops at 500. The test n > 1 keeps r[n - 2] inside the
    // array and leaves at least one long metric.
    while (n > 1 && r[n - 2].advanceWidth == r[n - 1].advanceWidth)
        --n;
    return n;
}

// The metrics tables tell whether they write what the font holds by the
// records changed, and keep the long-metric count as records change,
// without reading every record: a sequence of advance and side bearing
// edits of DejaVuSans' 'hmtx' and the CJK face's 'vmtx', each a new value
// for a glyph (one of every few for one of the last glyphs, where the count
// changes, some the advance of the glyph after it) or an edit put back, a
// save and a list given a new array of the same records in between, each
// step answered as by the bytes and by a reading of every record.
TEST(Editing, MetricsTablesTellByTheRecordsChanged)
{
    struct Case
    {
        const char *font, *table, *advance, *bearing, *count;
    } cases[] = {{"DejaVuSans.ttf", "hmtx", "advanceWidth", "leftSideBearing", "hhea/Struct/numberLongMetrics"},
                 {"NotoSansCJK-Regular.ttc", "vmtx", "advanceHeight", "topSideBearing",
                  "vhea/Struct/numberOfLongVerMetrics"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.font);
        const QString path = copyFont(c.font, std::string("held-") + c.font);
        QZYNffOTF f(path, 0);
        QZYNffOTFMainNode *m = mainOf(f);
        QZYNffOTFMetricsTable *t = nullptr;
        QZYNffOTFMetricsList *l = nullptr;
        captureOut([&] {
            t = qobject_cast<QZYNffOTFMetricsTable *>(m->findNode(c.table));
            l = qobject_cast<QZYNffOTFMetricsList *>(m->findNode((std::string(c.table) + "/List").c_str()));
        });
        ASSERT_NE(t, nullptr);
        ASSERT_NE(l, nullptr);
        const unsigned n = l->count();
        // The steps pick glyphs at random and reach back three from the end, so the list has to be
        // long; a font with few glyphs would make the counts at the end meaningless.
        ASSERT_GT(n, 1000u);
        // The answer is 1 when the records are as the font holds them, 0 when they differ, and
        // negative when the table cannot tell. Nothing was edited yet, so it must be 1.
        EXPECT_EQ(t->recordsAsHeld(), 1);
        // The records as the file holds them, and the edits since.
        const auto records = [&] { return *static_cast<LongHorMetric **>(l->intern()); };
        // held is a copy of the records, to which single edits can be put back. edits notes the
        // glyph of each open edit and whether its advance or its bearing was changed.
        std::vector<LongHorMetric> held(records(), records() + n);
        std::vector<std::pair<unsigned, bool>> edits;
        // The edit goes through the value node by its path, as one from a view would, so the table
        // learns of it in the normal way.
        const auto change = [&](unsigned g, bool advance, int to) {
            const QByteArray name =
                QByteArray(c.table) + "/List#" + QByteArray::number(g) + "/" + (advance ? c.advance : c.bearing);
            captureOut([&] { value(m, name)->changeINum(to); });
        };
        // The seed is the number of glyphs, so each run repeats the same steps and a failing step
        // can be found again.
        std::mt19937 random(n);
        int told = 0, same = 0, differ = 0;
        for (int step = 0; step < 300; ++step) {
            // About every second step puts an earlier edit back, so the records also return to the
            // held state and do not only move away from it.
            if (!edits.empty() && random() % 2) {
                const size_t k = random() % edits.size();
                const unsigned g = edits[k].first;
                // The value comes from the held copy, not from the step before. If the same field
                // was edited twice, the second putting back writes the held value once more and
                // changes nothing.
                change(g, edits[k].second, edits[k].second ? held[g].advanceWidth : held[g].leftSideBearing);
                edits.erase(edits.begin() + long(k));
            } else {
                // Every fifth step takes one of the last three glyphs, where an edit can change
                // the number of long metrics; elsewhere in a large font it rarely does.
                const unsigned g = step % 5 == 0 ? n - 1 - random() % 3 : unsigned(random() % n);
                const bool advance = random() % 2 == 0;
                // An advance is either set to that of the next glyph, which makes runs of equal
                // advances, or raised by 1 to 7. A bearing is lowered by 1 to 7. The last glyph
                // has no next one, hence the test g + 1 < n.
                const int to = advance && g + 1 < n && random() % 2 ? records()[g + 1].advanceWidth
                               : advance                           ? records()[g].advanceWidth + 1 + step % 7
                                                                   : records()[g].leftSideBearing - 1 - step % 7;
                change(g, advance, to);
                edits.push_back({g, advance});
            }
            if (step == 150) {
                captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
                // After the save the file holds the edited records. They become the new reference,
                // and the open edits are dropped, since putting them back would restore nothing
                // the file still has.
                held.assign(records(), records() + n);
                edits.clear();
            }
            if (step == 220) {
                // A record is two 16-bit numbers, so 4 bytes. The copy holds the same values at
                // another address.
                const size_t size = size_t(n) * 4;
                void *copy = std::malloc(size);
                std::memcpy(copy, records(), size);
                captureOut([&] {
                    // The list is one of two classes, depending on the table; the cast gives null
                    // for the wrong one, and the other branch then takes the vertical type.
                    if (QZYNffHmtxEntryList *h = qobject_cast<QZYNffHmtxEntryList *>(l))
                        h->changeIntern(static_cast<LongHorMetric *>(copy), n);
                    else
                        qobject_cast<QZYNffVmtxEntryList *>(l)->changeIntern(static_cast<LongVerMetric *>(copy), n);
                });
                // The array was replaced as a whole, so there is no list of changed records to
                // judge by, and the table must not claim either answer, although the values are
                // the same.
                EXPECT_EQ(t->recordsAsHeld(), -1);
            }
            // The table is asked before the bytes are compared, since the comparison takes the
            // nodes' values and converts the whole table.
            const int answer = t->recordsAsHeld();
            const bool byBytes = bytesAsHeld(m, t);
            if (answer >= 0) {
                ++told;
                ASSERT_EQ(answer == 1, byBytes) << "step " << step;
            } else if (byBytes) {
                // This is called only when the table could not tell and the comparison has just
                // found the bytes equal.
                t->bytesAsHeld();
            }
            (byBytes ? same : differ)++;
            // The field in the header table is checked after every step, also after edits put
            // back, when the count may have to shrink again.
            ASSERT_EQ(m->findINumber(c.count), minimalLongMetrics(l)) << "step " << step;
        }
        // These limits make sure the loop tested something: a table that always answered that it
        // cannot tell would pass each step, and so would a run in which the bytes never matched.
        EXPECT_GT(told, 200);
        EXPECT_GT(same, 10);
        EXPECT_GT(differ, 100);
    }
}

TEST(Editing, FourGlyphExampleWritesFourLongMetrics)
{
    // hmtx of a four-glyph font: advances 500, 600, 600, 600 in two long metrics.
    QZYNffOTF f(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0);
    QZYNffOTFMainNode *m = mainOf(f);
    QZYNffHmtxNode *node = nullptr;
    captureOut([&] {
        node = qobject_cast<QZYNffHmtxNode *>(m->findNode("hmtx"));
        QZYNffHmtxEntryList *l = qobject_cast<QZYNffHmtxEntryList *>(m->findNode("hmtx/List"));
        ASSERT_NE(l, nullptr);
        // The glyph count is set to 4 to suit the array of four records that follows. The
        // conversion below goes by that count and fails when it is higher than the records held.
        m->changeINumber("maxp/Struct/numGlyphs", 4, false);
        LongHorMetric *a = static_cast<LongHorMetric *>(std::calloc(4, sizeof(LongHorMetric)));
        const uint16_t adv[] = {500, 600, 600, 600};
        // The bearings are 0, 10, 20 and 30, so each record in the bytes below can be told apart.
        for (int i = 0; i < 4; ++i)
            a[i] = {adv[i], int16_t(10 * i)};
        l->changeIntern(a, 4);
        EXPECT_EQ(m->findINumber("hhea/Struct/numberLongMetrics"), 2);
        // With 500, 600, 600, 600 two long metrics are enough. An advance of 700 at the end breaks
        // the run, and all four are needed.
        value(m, "hmtx/List#3/advanceWidth")->changeINum(700);
        EXPECT_EQ(m->findINumber("hhea/Struct/numberLongMetrics"), 4);
    });
    uint8_t *bytes = nullptr;
    uint32_t length = 0;
    ASSERT_EQ(node->IntExt(&bytes, &length), 0);
    // Four long metrics of 4 bytes make 16. With two long metrics and two bare bearings it would
    // be 12, so the length alone shows which count was used.
    ASSERT_EQ(length, 16u);
    // Each row of four bytes is an advance and a bearing, high byte first: 1, 244 is 256 + 244 =
    // 500; 2, 88 is 600; 2, 188 is 700.
    const uint8_t want[] = {1, 244, 0, 0, 2, 88, 0, 10, 2, 88, 0, 20, 2, 188, 0, 30};
    EXPECT_EQ(std::memcmp(bytes, want, 16), 0);
    std::free(bytes);
}

// The 'hhea' table all ten fonts share, edited through the second: every
// font reads the edit, and the file holds the table once.
TEST(Editing, HheaOfOneCollectionFont)
{
    const QString path = copyFont("NotoSansCJK-Regular.ttc", "hhea.ttc");
    // The table is kept as it was before the edit, to show further down that it really changed.
    const auto orig1 = savedTables(path, 0).at("hhea");
    QZYNffOTF f(path, 0);
    captureOut([&] {
        value(&f, "/TTC/OTF2/hhea/Struct/lineGap")->changeVal("77");
        EXPECT_EQ(f.saveAs(path), 1);
    });
    for (int i : {0, 1, 2, 9})
        EXPECT_EQ(fontToolsValue(path, "f['hhea'].lineGap", i), "77") << i;
    // Two fonts that were not edited hold the same bytes, and these differ from the original: the
    // edit reached the shared table and made no copy for the second font.
    EXPECT_TRUE(savedTables(path, 0).at("hhea") == savedTables(path, 2).at("hhea"));
    EXPECT_FALSE(savedTables(path, 0).at("hhea") == orig1);
    // The table keeps its length, so a file of the same size means it was replaced in place and
    // not added a second time.
    EXPECT_EQ(readFile(path.toStdString()).size(), readFile(fontPath("NotoSansCJK-Regular.ttc")).size());
}

TEST(Collection, ThreeFontsShowTheirNodes)
{
    const std::string dir = tempDir();
    const std::string out = dir + "/three.ttc";
    const std::string d = fontPath("DejaVuSans.ttf");
    // The other two fonts are taken from the same directory as DejaVuSans, so they have to be
    // installed beside it.
    const std::string dd = d.substr(0, d.rfind('/') + 1);
    const std::string cmd = velmotest::fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; "
                            "from fontTools.ttLib.ttCollection import TTCollection; c=TTCollection(); "
                            "c.fonts=[TTFont(p) for p in sys.argv[2:]]; c.save(sys.argv[1])\" '" + out + "' '" + dd
                            + "DejaVuSans.ttf' '" + dd + "DejaVuSerif.ttf' '" + dd + "DejaVuSansMono.ttf'";
    ASSERT_EQ(runCommand(cmd), 0);
    const QString path = copyOf(out, "three-copy.ttc");
    QZYNffOTF f(path, 0);
    QList<QZYNffNode *> kids;
    captureOut([&] { kids = f.findNode("/TTC")->childNodes(3); });
    // The header node comes first and the three fonts after it, so font number k is child k.
    ASSERT_EQ(kids.size(), 4);
    EXPECT_EQ(kids.at(0)->name(), "TTCHeader");
    EXPECT_EQ(kids.at(3)->name(), "OTF3");
    EXPECT_EQ(f.findINumber("/TTC/TTCHeader/numFonts"), 3);
    QZYNffValue *n = value(&f, "/TTC/TTCHeader/numFonts");
    EXPECT_EQ(n->access() & 2, 0);
    EXPECT_EQ(value(&f, "/TTC/TTCHeader/Version")->access() & 2, 0);
    QZYNffNode *head2 = nullptr;
    captureOut([&] { head2 = f.findNode("/TTC/OTF2/head"); });
    ASSERT_NE(qobject_cast<QZYNffHeadNode *>(head2), nullptr);
    // The parent of a table node is the node of its font; OTF2 has the index 1.
    EXPECT_EQ(qobject_cast<QZYNffOTFMainNode *>(head2->parentNode())->fontindex(), 1);
    EXPECT_EQ(fontToolsValue(path, "f['hhea'].ascent", 2), std::to_string(f.findINumber("/TTC/OTF3/hhea/Struct/ascender")));
    // Edit the second font, save, read again: nodes stay and see the new data.
    QZYNffOTFMainNode *m2 = mainOf(f, 1);
    captureOut([&] {
        value(&f, "/TTC/OTF2/head/Struct/unitsPerEm")->changeVal("1000");
        EXPECT_EQ(f.saveAs(path), 1);
        // The file is read again into the same object. The children are then updated level by
        // level, first those of the file and after that those of the collection.
        f.otfread();
        f.updateChildNodes();
        f.findNode("/TTC")->updateChildNodes();
    });
    // The pointer is compared, not the contents: the font's node has to survive the reading, since
    // a view may still refer to it.
    EXPECT_EQ(mainOf(f, 1), m2);
    EXPECT_EQ(f.findINumber("/TTC/OTF2/head/Struct/unitsPerEm"), 1000);
    // The first font still has its 2048 units, so the edit of the second did not reach a table of
    // the first.
    EXPECT_EQ(f.findINumber("/TTC/OTF1/head/Struct/unitsPerEm"), 2048);
    EXPECT_EQ(fontToolsValue(path, "f['head'].unitsPerEm", 1), "1000");
}

// ---------------------------------------------------------------- PCLT and vmtx fixtures

TEST(Fixtures, PcltFromFontTools)
{
    const std::string out = tempDir() + "/pclt.ttf";
    // fontTools has no PCLT class: the table goes in as bytes.
    const std::string cmd =
        velmotest::fontToolsPython() + " -c \"import sys, struct; from fontTools.ttLib import TTFont, newTable; f=TTFont(sys.argv[1]); "
                   "t=newTable('PCLT'); t.data=struct.pack('>LLHHHHHH16s8s6sbbBB', 0x10000, 0x80001234, 600, 1100, 1, "
                   "0x4101, 1490, 277, b'Velmo Test Face!', bytes([0xff,0xff,0xff,0xff,0x7e,0,0,0x0e]), b'VELMOT', "
                   "-2, 1, 0x40, 0); f['PCLT']=t; f.save(sys.argv[2])\" '"
        + fontPath("DejaVuSans.ttf") + "' '" + out + "'";
    ASSERT_EQ(runCommand(cmd), 0);
    const QString path = copyOf(out, "pclt-copy.ttf");
    QZYNffOTF f(path, 0);
    QZYNffNode *s = nullptr;
    captureOut([&] { s = f.findNode("/OTF/PCLT/Struct"); });
    ASSERT_NE(s, nullptr);
    EXPECT_NE(qobject_cast<QZYNffPCLTNode *>(s->parentNode()), nullptr);
    // The 22 nodes are eight numbers, the typeface, eight single bytes of the character
    // complement, the file name and the last four bytes.
    EXPECT_EQ(s->childNodes(3).size(), 22);
    EXPECT_EQ(value(s, "Version")->access() & 2, 0);
    // The highest bit is set, so the value would be negative as a signed number; the hexadecimal
    // text shows it as stored.
    EXPECT_EQ(value(s, "FontNumber")->value(), "0x80001234");
    EXPECT_EQ(value(s, "Pitch")->inumber(), 600);
    EXPECT_EQ(value(s, "TypeFamily")->value(), "0x4101");
    EXPECT_EQ(value(s, "SymbolSet")->inumber(), 277);
    EXPECT_EQ(value(s, "Typeface")->bytes(), QByteArray("Velmo Test Face!"));
    EXPECT_EQ(value(s, "FileName")->bytes(), QByteArray("VELMOT"));
    EXPECT_EQ(value(s, "CharacterComplement5")->inumber(), 0x7e);
    EXPECT_TRUE(value(s, "CharacterComplement5")->isHex());
    EXPECT_EQ(value(s, "CharacterComplement8")->inumber(), 0x0e);
    // The stroke weight is a signed byte, so the byte written for -2 must not read as 254.
    EXPECT_EQ(value(s, "StrokeWeight")->inumber(), -2);
    EXPECT_EQ(value(s, "SerifStyle")->inumber(), 0x40);
    captureOut([&] {
        value(s, "Pitch")->changeVal("601");
        value(s, "CharacterComplement8")->changeINum(0x0f);
        EXPECT_EQ(f.saveAs(path), 1);
    });
    const std::string pclt = savedTables(path).at("PCLT");
    // The length follows from the format packed above: two 4-byte and six 2-byte numbers, 16, 8
    // and 6 bytes of text and flags, and four single bytes make 54.
    ASSERT_EQ(pclt.size(), 54u);
    // The pitch stands behind the two 4-byte numbers, at byte 8, and 601 is 0x0259.
    EXPECT_EQ(pclt.substr(8, 2), std::string("\x02\x59", 2));
    EXPECT_EQ(pclt.substr(20, 16), "Velmo Test Face!");
    // The character complement begins at byte 36, behind the 16 bytes of the typeface, so its
    // eighth byte is at 43. The only edited byte of the eight has changed; the check at the end
    // reads all of them.
    EXPECT_EQ(pclt[43], '\x0f');
    EXPECT_EQ(pclt.substr(44, 6), "VELMOT");
    EXPECT_EQ(fontToolsValue(path, "f['PCLT'].data[36:44].hex()"), "ffffffff7e00000f");
}

// ---------------------------------------------------------------- record operations

TEST(RecordOperations, RemoveCopyPasteAndCreate)
{
    // The installed font is only changed in memory; this test never saves.
    QZYNffOTF f(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0);
    QZYNffHmtxEntryList *l = nullptr;
    captureOut([&] { l = qobject_cast<QZYNffHmtxEntryList *>(f.findNode("/OTF/hmtx/List")); });
    ASSERT_NE(l, nullptr);
    LongHorMetric *a = static_cast<LongHorMetric *>(std::calloc(10, sizeof(LongHorMetric)));
    // Record i has the advance 100 + i, so the checks below can tell by the advance which record
    // ended up where.
    for (int i = 0; i < 10; ++i)
        a[i] = {uint16_t(100 + i), int16_t(i)};
    captureOut([&] { l->changeIntern(a, 10); });
    // This is the address of the list's array pointer, not the array itself. It stays usable when
    // an operation moves the array, provided the records are always reached through it, as in
    // (*arr)[4].
    LongHorMetric **arr = static_cast<LongHorMetric **>(l->intern());
    // Removing 5 to 100 of 10 keeps 0 to 4.
    l->removeRange(5, 100);
    ASSERT_EQ(l->count(), 5u);
    EXPECT_EQ((*arr)[4].advanceWidth, 104);
    // 12 bytes are three records, inserted at the selection's first index.
    const LongHorMetric add[3] = {{7, 1}, {8, 2}, {9, 3}};
    // The paste works on a count and an array handed over by address. Here the count is this local
    // variable, so it is n that grows.
    unsigned n = l->count();
    void **data = reinterpret_cast<void **>(arr);
    EXPECT_TRUE(l->memPasteDataToNode(&n, data, 4, 0, 0, 0, QZYNffSelection("/OTF/hmtx/List", 1, 1),
                                      reinterpret_cast<const char *>(add), 12));
    // Five records and three new ones make 8. The old record 1, with the advance 101, moves behind
    // them to index 4.
    EXPECT_EQ(n, 8u);
    EXPECT_EQ((*arr)[0].advanceWidth, 100);
    EXPECT_EQ((*arr)[1].advanceWidth, 7);
    EXPECT_EQ((*arr)[3].advanceWidth, 9);
    EXPECT_EQ((*arr)[4].advanceWidth, 101);
    // 10 bytes are refused.
    std::string log = captureOut([&] {
        // Records are 4 bytes, so 10 bytes would be two and a half; nothing is pasted and the
        // count stays 8.
        EXPECT_FALSE(l->memPasteDataToNode(&n, data, 4, 0, 0, 0, QZYNffSelection(), reinterpret_cast<const char *>(add), 10));
    });
    EXPECT_NE(log.find("[ERROR] Invalid clipboard data while pasting new items to list node \"/OTF/hmtx/List\"."),
              std::string::npos)
        << log;
    EXPECT_EQ(n, 8u);
    // Past the end: appended.
    EXPECT_TRUE(l->memPasteDataToNode(&n, data, 4, 0, 0, 0, QZYNffSelection("/OTF/hmtx/List", 99, 99),
                                      reinterpret_cast<const char *>(add), 4));
    EXPECT_EQ(n, 9u);
    EXPECT_EQ((*arr)[8].advanceWidth, 7);
    // A bad first index of a removal and an unknown allocation kind.
    unsigned k = n;
    log = captureOut([&] {
        // Nine records have the indexes 0 to 8, so 9 is just past the end. The count handed over
        // is a copy, which leaves n as it is for the steps below.
        EXPECT_FALSE(l->memRemoveRange(&k, data, 4, 0, 0, 0, 9, 9));
        EXPECT_EQ(l->memAlloc(4, 2), nullptr);
    });
    EXPECT_NE(log.find("[ERROR] Invalid internal data while removing items 9 to 9 from list node \"/OTF/hmtx/List\"."),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("[ERROR] Unknown memory allocation type 2."), std::string::npos);
    // Copy: the records' bytes as one block named by the list's path; the
    // last index is clipped.
    QZYNClipboard cb;
    // The range asked for is 7 to 50. With nine records it ends at 8, so two records are copied,
    // the 8 bytes checked below.
    EXPECT_TRUE(l->memCopyRangeToClipboard(cb, n, *arr, 4, 0, 7, 50));
    ASSERT_EQ(cb.count(), 1);
    const char *bytes = nullptr;
    unsigned len = 0;
    cb.getdata(&bytes, &len);
    EXPECT_EQ(len, 8u);
    EXPECT_STREQ(cb.dataname(), "/OTF/hmtx/List");
    // The last index is clipped to 8 before the range is checked, so a start of 20 lies behind the
    // end. The message shows the clipped number, not the 30 asked for.
    log = captureOut([&] { EXPECT_FALSE(l->memCopyRangeToClipboard(cb, n, *arr, 4, 0, 20, 30)); });
    EXPECT_NE(log.find("[ERROR] Failed to copy items 20 to 8 from list node"), std::string::npos);
    // The list pastes only from the five blocks of a glyph range.
    const unsigned count = l->count();
    captureOut([&] { l->pasteClipboardToNode(cb, QZYNffSelection("/OTF/hmtx/List", 0, 0)); });
    EXPECT_EQ(l->count(), count);
    // A clipboard block of the same list of another font matches.
    QZYNClipboard other;
    other.putdata(bytes, len, "/TTC/OTF3/hmtx/List", QZYNff::NoIndex);
    // The two paths differ only in the part that names the font, and that does not count. The
    // block from another table below is refused, and so is a missing clipboard.
    EXPECT_TRUE(l->canPaste(&other, QZYNffSelection("/OTF/hmtx/List")));
    QZYNClipboard wrong;
    wrong.putdata(bytes, len, "/OTF/vmtx/List", QZYNff::NoIndex);
    EXPECT_FALSE(l->canPaste(&wrong, QZYNffSelection("/OTF/hmtx/List")));
    EXPECT_FALSE(l->canPaste(nullptr, QZYNffSelection("/OTF/hmtx/List")));
    // A new initial item replaces the array by one zero record.
    l->createInitialItem();
    EXPECT_EQ(l->count(), 1u);
    // The array was replaced, and the record is still reached through arr, as that is the address
    // of the list's pointer.
    EXPECT_EQ((*arr)[0].advanceWidth, 0);
}

TEST(Metrics, VmtxThreeLongMetricsFiveGlyphs)
{
    // Three long metrics of 4 bytes and two bearings of 2 bytes make the 16 bytes for five glyphs.
    const uint8_t vmtx[] = {0x03, 0xE8, 0, 10, 0x03, 0x84, 0, 20, 0x04, 0x00, 0, 30, 0, 40, 0xFF, 0xFF};
    LongVerMetric *a = nullptr;
    ASSERT_EQ(SfntExtIntVmtxLVM(vmtx, 5, 3, &a, sizeof vmtx), 0);
    EXPECT_EQ(a[0].advanceHeight, 1000);
    EXPECT_EQ(a[1].advanceHeight, 900);
    // Glyphs 3 and 4 have no advance in the table and take that of the last long metric, 1024,
    // while their bearings, 40 and -1, come from the two numbers at the end.
    EXPECT_EQ(a[3].advanceHeight, 1024);
    EXPECT_EQ(a[4].advanceHeight, 1024);
    EXPECT_EQ(a[3].topSideBearing, 40);
    EXPECT_EQ(a[4].topSideBearing, -1);
    SfntFreeIntVmtxLVM(&a);
    // Freeing also clears the pointer, so the failing calls below start from null.
    EXPECT_EQ(a, nullptr);
    // Five glyphs without any long metric have no advance to repeat, so the table is refused. So
    // are more long metrics than glyphs, and a table one byte too short.
    EXPECT_EQ(SfntExtIntVmtxLVM(vmtx, 5, 0, &a, sizeof vmtx), TT_SYNTAX_ERR);
    EXPECT_EQ(SfntExtIntVmtxLVM(vmtx, 5, 6, &a, sizeof vmtx), TT_SYNTAX_ERR);
    EXPECT_EQ(SfntExtIntVmtxLVM(vmtx, 5, 3, &a, sizeof vmtx - 1), TT_SYNTAX_ERR);
    // None of the three failed calls left an array behind that would have to be freed.
    EXPECT_EQ(a, nullptr);
}

TEST(Metrics, CffMetricsAreReadOnlyUntilTheOutlineChanges)
{
    QZYNffOTF f(copyFont("FreeSerif.otf", "cffmetrics.otf"), 0);
    QZYNffOTF g(copyFont("DejaVuSans.ttf", "ttfmetrics.ttf"), 0);
    captureOut([&] {
        // With CFF outlines the advance and the bearing cannot be edited in the list; with
        // TrueType outlines, in the second font, both can.
        EXPECT_EQ(value(&f, "/OTF/hmtx/List#5/advanceWidth")->access() & 2, 0);
        EXPECT_EQ(value(&f, "/OTF/hmtx/List#5/leftSideBearing")->access() & 2, 0);
        EXPECT_NE(value(&g, "/OTF/hmtx/List#5/advanceWidth")->access() & 2, 0);
        EXPECT_NE(value(&g, "/OTF/hmtx/List#5/leftSideBearing")->access() & 2, 0);
    });
    // Bit 1 of the flags stands for CFF outlines, and the value 1 for TrueType outlines alone.
    EXPECT_EQ(mainOf(f)->outlineTypeFlags() & 2, 2);
    EXPECT_EQ(mainOf(g)->outlineTypeFlags(), 1);
    // The glyph data node reads its store on request.
    captureOut([&] { EXPECT_EQ(uglTargetFontType(mainOf(g)->glyphlist()), 3u); });
    // Nothing was edited, so working the flags out again gives the same answer as before.
    EXPECT_EQ(mainOf(g)->updateTypeFlags(), 1);
}

// ---------------------------------------------------------------- damaged tables and failing saves

TEST(Damaged, TruncatedTablesStayRawAndAreSavedUnchanged)
{
    // Each length is shorter than the table needs: 'head' has 54 bytes, 'hhea' 36, the long 'maxp'
    // 32, and 'OS/2' at least 78, while 100 bytes of 'hmtx' hold 25 long metrics at most.
    struct
    {
        const char *tag;
        const char *node;
        uint32_t keep;
    } cases[] = {{"head", "head", 40}, {"hhea", "hhea", 35}, {"maxp", "maxp", 20}, {"OS/2", "OS2", 60},
                 {"hmtx", "hmtx", 100}};
    for (auto &c : cases) {
        const QString path = copyFont("DejaVuSans.ttf", QString("trunc-%1.ttf").arg(c.node));
        QZYNffOTF f(path, 0);
        QZYNffOTFMainNode *m = mainOf(f);
        captureOut([&] { m->childNodes(3); });
        const uint32_t tag = uint32_t(strToInt32(c.tag));
        SfntDirEntryPtr e = nullptr;
        ASSERT_TRUE(SfntGetTabPtr(m->fontData(), tag, &e));
        // The directory entry now says the table is shorter.
        e->length = c.keep;
        // Only the length in the directory was changed, the bytes are all still there; this copy
        // is what a save of the cut table has to write.
        const std::string cut(reinterpret_cast<const char *>(e->ExtTable), c.keep);
        QZYNffOTFTabNode *t = qobject_cast<QZYNffOTFTabNode *>(m->getChildNode(c.node));
        ASSERT_NE(t, nullptr);
        std::string log = captureOut([&] { EXPECT_TRUE(t->childNodes(3).isEmpty()); });
        EXPECT_NE(log.find(QString("[ERROR] Extern to intern conversion of '%1' table failed with error code 7006 (bad table data).")
                               .arg(c.node)
                               .toStdString()),
                  std::string::npos)
            << log;
        // The failed conversion leaves its mark in the status, and there is no structure that a
        // later save could take for the table's contents.
        EXPECT_EQ(t->status(), 2);
        EXPECT_EQ(t->intern(), nullptr);
        if (std::strcmp(c.tag, "head") == 0 || std::strcmp(c.tag, "hhea") == 0 || std::strcmp(c.tag, "maxp") == 0)
            continue; // the file writer needs these whole
        // A forced save of a table without a structure has to fall back on the bytes of the
        // directory. Neither an error about an empty table nor a changed table may result.
        log = captureOut([&] {
            t->forceSave();
            EXPECT_EQ(f.saveAs(path), 1);
        });
        EXPECT_EQ(log.find("Cannot save empty"), std::string::npos) << log;
        EXPECT_TRUE(savedTables(path).at(c.tag) == cut) << c.tag;
    }
}

TEST(Damaged, MutatedTablesNeverFail)
{
    // Damaged copies of the tables read by these nodes convert or fail with a
    // status; either way the node ends with or without children, cleanly.
    const QString path = copyFont("DejaVuSans.ttf", "mutated.ttf");
    QZYNffOTF f(path, 0);
    QZYNffOTFMainNode *m = mainOf(f);
    captureOut([&] { m->childNodes(3); });
    for (const char *tag : {"head", "hhea", "maxp", "OS/2", "hmtx"}) {
        SfntDirEntryPtr e = nullptr;
        ASSERT_TRUE(SfntGetTabPtr(m->fontData(), uint32_t(strToInt32(tag)), &e));
        // The bytes are copied before the first round, so each damaged version starts from the
        // whole table.
        const std::string orig(reinterpret_cast<const char *>(e->ExtTable), e->length);
        // The entry is pointed at foreign memory below. Its own pointer and length are kept here,
        // because the font must have them back before it goes on.
        uint8_t *const keep = e->ExtTable;
        const uint32_t keepLength = e->length;
        // The tag is turned into the name of its node, which differs for 'OS/2'.
        QZYNffOTFTabNode *t = qobject_cast<QZYNffOTFTabNode *>(m->getChildNode(QZYNffOTFMainNode::tableNodeName(uint32_t(strToInt32(tag)))));
        ASSERT_NE(t, nullptr);
        Mutation how;
        how.rounds = 60;
        how.front = 64;
        mutate(orig, how, [&](const uint8_t *p, uint32_t n, int) {
            e->ExtTable = const_cast<uint8_t *>(p);
            e->length = n;
            captureOut([&] {
                // The nodes of the round before are dropped first; otherwise childNodes() would
                // show those again and not convert the new bytes.
                t->releaseChildNodes();
                t->childNodes(3);
                // Of these tables only 'hmtx' has a list. Its first 50 records are loaded, so
                // damaged data is also read record by record.
                if (QZYNffList *l = qobject_cast<QZYNffList *>(t->findNode("List")))
                    for (unsigned i = 0; i < l->count() && i < 50; ++i)
                        l->load(i);
            });
        });
        // The damaged bytes are not the font's own, so the entry gets its pointer and length back
        // as soon as the rounds are over.
        e->ExtTable = keep;
        e->length = keepLength;
        // The nodes still show the last damaged version. They are dropped so that the next table
        // is read beside whole ones: 'hmtx' comes last and needs the counts of 'hhea' and 'maxp'.
        captureOut([&] { t->releaseChildNodes(); });
    }
}

TEST(Damaged, FailingConversionFailsTheSaveAndKeepsTheEdits)
{
    const QString path = copyFont("DejaVuSans.ttf", "fail.ttf");
    // The whole file is kept, as the failing save must not change a single byte of it.
    const std::string before = readFile(path.toStdString());
    QZYNffOTF f(path, 0);
    QZYNffOTFMainNode *m = mainOf(f);
    std::string log = captureOut([&] {
        value(&f, "/OTF/hmtx/List#3/leftSideBearing")->changeINum(77);
        value(&f, "/OTF/head/Struct/fontRevision")->changeVal("9");
        // The glyph count now claims more glyphs than the metrics hold.
        m->changeINumber("maxp/Struct/numGlyphs", 6254, true);
        // The font has 6253 glyphs, so a count of 6254 asks for one record more than the list
        // holds, and the conversion of 'hmtx' fails. saveAs() answers 2 for this and 1 for a save
        // that worked.
        EXPECT_EQ(f.saveAs(path), 2);
    });
    EXPECT_NE(log.find("[ERROR] Intern to extern conversion of 'hmtx' table failed with error code 7006 (bad table data)."),
              std::string::npos)
        << log;
    // The message has to name the table that failed, so that the user knows where to look.
    EXPECT_NE(log.find("/OTF/hmtx"), std::string::npos);
    // The edit of 'head' could have been written on its own, but nothing is: the file stays as it
    // was when any table fails.
    EXPECT_EQ(readFile(path.toStdString()), before);
    EXPECT_TRUE(f.changed());
    QZYNffOTFTabNode *hmtx = qobject_cast<QZYNffOTFTabNode *>(m->findNode("hmtx"));
    // The table keeps its mark, its structure and the edited value, so the save can be tried again
    // without repeating the edits.
    EXPECT_TRUE(hmtx->isModified());
    EXPECT_NE(hmtx->intern(), nullptr);
    EXPECT_EQ(value(&f, "/OTF/hmtx/List#3/leftSideBearing")->inumber(), 77);
    // Mended, the same edits save.
    log = captureOut([&] {
        m->changeINumber("maxp/Struct/numGlyphs", 6253, true);
        EXPECT_EQ(f.saveAs(path), 1);
    });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_FALSE(f.changed());
    // Both edits made before the failure are in the file now, though only the glyph count was
    // touched since.
    EXPECT_EQ(fontToolsValue(path, "f['hmtx'][f.getGlyphOrder()[3]][1], f['head'].fontRevision"), "77 9.0");
    EXPECT_TRUE(sanitizes(path));
}

// ---------------------------------------------------------------- dates

TEST(Dates, AllSixtyFourBitsSurvive)
{
    // created in 2045, beyond the 32 bits of seconds since 1904.
    const qint64 created = (qint64(1) << 32) + 12345678;
    const std::string out = tempDir() + "/late.ttf";
    const std::string cmd = velmotest::fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; f=TTFont(sys.argv[1]); "
                            "f['head'].created=" + std::to_string(created) + "; f.save(sys.argv[2])\" '"
                            + fontPath("DejaVuSans.ttf") + "' '" + out + "'";
    ASSERT_EQ(runCommand(cmd), 0);
    const QString path = copyOf(out, "late-copy.ttf");
    QZYNffOTF f(path, 0);
    QZYNffValue *c = nullptr;
    captureOut([&] { c = value(&f, "/OTF/head/Struct/created"); });
    ASSERT_NE(c, nullptr);
    // lnumber() gives all 64 bits of the date; this value does not fit in 32.
    EXPECT_EQ(c->lnumber(), created);
    // The 12345678 seconds beyond 2^32 are 142 days, 21:21:18, which added to the moment named
    // behind this line gives 28 June 2040, 03:49:34.
    EXPECT_EQ(c->value(), "2040-Jun-28 03:49:34"); // 2^32 s after 1904 is 2040-02-06 06:28:16
    captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
    // fontTools drops the high half of such a date when it reads it: compare bytes.
    auto date = [&](size_t at) {
        // The file is read on each call, so the same helper shows the date after either save.
        const std::string h = savedTables(path).at("head");
        qint64 v = 0;
        // The eight bytes are put together high byte first. The cast keeps a byte above 127 from
        // being extended with its sign and spoiling the bytes already read.
        for (size_t i = 0; i < 8; ++i)
            v = (v << 8) | uint8_t(h[at + i]);
        return v;
    };
    EXPECT_EQ(date(20), created);
    // An edited modification date after 2040 is kept by the save.
    captureOut([&] {
        value(&f, "/OTF/head/Struct/modified")->changeVal("2050-Jan-01 00:00:00");
        // Editing the date sets the mark of this font, and with the mark set the save keeps the
        // date and does not stamp the current time over it.
        EXPECT_TRUE(mainOf(f)->modificationTimeMark());
        EXPECT_EQ(f.saveAs(path), 1);
    });
    const QDateTime when(QDate(2050, 1, 1), QTime(0, 0), Qt::UTC);
    // The font counts seconds from the start of 1904, Qt from the start of 1970; 2082844800 is the
    // number of seconds between the two.
    EXPECT_EQ(date(28), when.toSecsSinceEpoch() + 2082844800ll);
    // The creation date was not edited and has to come through the second save with its high half
    // as well.
    EXPECT_EQ(date(20), created);
    EXPECT_TRUE(sanitizes(path));
}

} // namespace test_tablenodes
} // namespace
