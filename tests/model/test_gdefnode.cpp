// The 'GDEF' table node: glyph and mark classes, attachment points,
// ligature carets and mark glyph sets against fontTools on the installed
// fonts, the table written back as read, the full structure on request,
// damaged copies.
#include <gtest/gtest.h>

#include <algorithm>

#include "layoutnodetest.h"
#include "qzynffgdefnode.h"
#include "sfntbytes.h"
#include "damagedtables.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_gdefnode {

using namespace velmotest;

namespace {

// Appends a pair of glyph id and text for each listed glyph whose class is not 0, such as "class
// 36 1". Class 0 is what a glyph missing from a class definition has, so it gives no line. The
// glyph id stays beside the text for the caller's sort.
void classLines(QZYNffGDEFGlyphClassList *l, const char *kind, std::vector<std::pair<int, std::string>> &out)
{
    for (unsigned i = 0; i < l->count(); ++i) {
        // load() makes element i the current one, and number() then reads the fields of that
        // element, so the order matters.
        l->load(i);
        const int gid = number(l, "GID"), cls = number(l, "ClassValue");
        if (cls)
            out.push_back({gid, std::string(kind) + " " + std::to_string(gid) + " " + std::to_string(cls)});
    }
}

// The GDEF lines of layout_lists.py as the node shows the table.
std::vector<std::string> ourLines(QZYNffOTF &f, const QByteArray &gdef)
{
    std::vector<std::string> out;
    QZYNffGDEFNode *n = node<QZYNffGDEFNode>(f, gdef);
    EXPECT_NE(n, nullptr);
    if (!n)
        return out;
    // The children are asked for before the lists are fetched by name below, and what this prints
    // is kept out of the test's output.
    captureOut([&] { n->childNodes(3); });
    std::vector<std::pair<int, std::string>> sorted;
    classLines(n->getChildNode<QZYNffGDEFGlyphClassList>("GlyphClassDef"), "class", sorted);
    // Sorted by the number and not by the text, which would put "class 10" before "class 9". The
    // sort is stable, so equal glyph ids keep their list order.
    std::stable_sort(sorted.begin(), sorted.end(), [](auto &a, auto &b) { return a.first < b.first; });
    for (auto &s : sorted)
        out.push_back(s.second);
    QZYNffGDEFAttachList *a = n->getChildNode<QZYNffGDEFAttachList>("AttachList");
    for (unsigned i = 0; i < a->count(); ++i) {
        a->load(i);
        std::string points = indices(a->getChildNode<QZYNffLayoutIndexList>("AttachPoint"));
        // indices() joins with commas, while the expected lines have blanks between the numbers.
        std::replace(points.begin(), points.end(), ',', ' ');
        out.push_back("attach " + std::to_string(number(a, "GID")) + ": " + points);
    }
    QZYNffGDEFLigCaretList *c = n->getChildNode<QZYNffGDEFLigCaretList>("LigCaretList");
    for (unsigned i = 0; i < c->count(); ++i) {
        c->load(i);
        QZYNffGDEFLigCaretValueList *v = c->getChildNode<QZYNffGDEFLigCaretValueList>("LigGlyph");
        std::string values;
        for (unsigned k = 0; k < v->count(); ++k) {
            v->load(k);
            // Format 2 places the caret at a contour point, the other formats at a coordinate. A
            // format 1 value of 300 followed by a format 2 value of point 7 gives "1:300 2:7".
            const int format = number(v, "CaretValueFormat");
            values += (k ? " " : "") + std::to_string(format) + ":"
                      + std::to_string(format == 2 ? number(v, "CaretValuePoint") : number(v, "CaretCoordinate"));
        }
        out.push_back("caret " + std::to_string(number(c, "GID")) + ": " + values);
    }
    // The vector is used a second time. Without clearing it the glyph class lines would come out
    // again among the mark classes.
    sorted.clear();
    classLines(n->getChildNode<QZYNffGDEFGlyphClassList>("MarkAttachClassDef"), "markclass", sorted);
    std::stable_sort(sorted.begin(), sorted.end(), [](auto &x, auto &y) { return x.first < y.first; });
    for (auto &s : sorted)
        out.push_back(s.second);
    QZYNffLayoutIndexListList *sets = n->getChildNode<QZYNffLayoutIndexListList>("MarkGlyphSetsDef");
    for (unsigned i = 0; i < sets->count(); ++i) {
        sets->load(i);
        std::string glyphs = indices(sets->getChildNode<QZYNffLayoutIndexList>("MarkGlyphSet"));
        std::replace(glyphs.begin(), glyphs.end(), ',', ' ');
        // A mark set is named by its place in the list, as it has no glyph of its own.
        out.push_back("markset " + std::to_string(i) + ": " + glyphs);
    }
    return out;
}

// Runs layout_lists.py on font 0 of the file, through a cache. The font's file name is part of the
// cache name, so that the fonts do not share a result, and the font and the script are passed
// along as the files the result depends on.
std::vector<std::string> fontToolsLines(const std::string &path)
{
    std::string text;
    EXPECT_TRUE(cachedCommandOutput("gdef_layout_lists_" + path.substr(path.rfind('/') + 1),
                                    fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/layout_lists.py' '" + path
                                        + "' 0",
                                    {path, std::string(VELMO_TEST_TOOLS) + "/layout_lists.py"}, &text));
    std::vector<std::string> lines;
    // The script's lines starting with "pair " are dropped, because ourLines() makes none of that
    // kind.
    for (const std::string &l : textLines(text))
        if (l.rfind("pair ", 0) != 0)
            lines.push_back(l);
    return lines;
}

} // namespace

// The parameter is the file name of an installed font, which fontPath() turns into a path.
class GdefFonts : public ::testing::TestWithParam<const char *> {};

TEST_P(GdefFonts, EqualsFontTools)
{
    const std::string font = GetParam();
    QZYNffOTF f(QString::fromStdString(fontPath(font)), 1);
    const QByteArray at = mainPath(font) + "/GDEF";
    std::vector<std::string> ours;
    captureOut([&] { ours = ourLines(f, at); });
    const std::vector<std::string> theirs = fontToolsLines(fontPath(font));
    // Two empty lists would compare as equal, so an empty result of the script has to fail here.
    EXPECT_FALSE(theirs.empty());
    expectSameLines(ours, theirs);
    // The version as the table's first 32 bits hold it (1.2 shows 65538).
    EXPECT_EQ(uint32_t(f.findINumber(at + "/Header/version")), be32(fontTable(fontPath(font), "GDEF"), 0));
    // Bit 2 of the access value stands for writing: the version can be read but not edited.
    EXPECT_FALSE(node<QZYNffValue>(f, at + "/Header/version")->access() & 2);
}

// A TrueType font, a CFF font and a collection, whose table lies under the node path that
// mainPath() gives.
INSTANTIATE_TEST_SUITE_P(Fonts, GdefFonts,
                         ::testing::Values("DejaVuSans.ttf", "FreeSansBold.otf", "NotoSansCJK-Regular.ttc"));

// Builds the caret list from structures in memory, so that all three caret formats and a device
// table occur whatever the font holds. The font's own GDEF node serves as the parent.
TEST(GdefNode, CaretFormatsAndDeviceTables)
{
    QZYNffOTF f(QString::fromStdString(fontPath("DejaVuSans.ttf")), 1);
    QZYNffNode *root = node<QZYNffNode>(f, "/OTF/GDEF");
    ASSERT_NE(root, nullptr);
    LayoutDeviceEntry deltas[] = {{11, -1}, {12, 2}, {13, 0}};
    // One value for each format: coordinate 300, point 7, and coordinate -20 with three device
    // entries. The point is 0xFFFF where the format has none, and the node is expected to show
    // that as 65535 and not as -1.
    LigCaretValue values[3] = {{1, 300, {0, nullptr}, 0xFFFF}, {2, 0, {0, nullptr}, 7}, {3, -20, {3, deltas}, 0xFFFF}};
    LigCaretValueList list = {3, values};
    QZYNffGDEFLigCaretValueList l(&list, root, 0);
    ASSERT_EQ(l.count(), 3u);
    const std::vector<QZYNffPath> &names = l.childNames();
    ASSERT_EQ(names.size(), 4u);
    EXPECT_STREQ(names[2], "DeviceTable");
    struct
    {
        int coordinate, point;
        unsigned devices;
    } cases[] = {{300, 65535, 0}, {0, 7, 0}, {-20, 65535, 3}};
    for (unsigned i = 0; i < 3; ++i) {
        l.load(i);
        // The values stand in the order of their formats, so element 0 has format 1 and element 2
        // has format 3.
        EXPECT_EQ(number(&l, "CaretValueFormat"), int(i + 1));
        EXPECT_EQ(number(&l, "CaretCoordinate"), cases[i].coordinate);
        EXPECT_EQ(number(&l, "CaretValuePoint"), cases[i].point);
        // The device table child has to exist for formats 1 and 2 too, where it is an empty list.
        EXPECT_EQ(l.getChildNode<QZYNffLayoutDeviceTable>("DeviceTable")->count(), cases[i].devices);
        EXPECT_FALSE(l.getChildNode<QZYNffValue>("CaretCoordinate")->ownAccess() & 2);
    }
    // Empty lists.
    GlyphAttachList none = {0, nullptr};
    QZYNffGDEFAttachList a(&none, root, 0);
    EXPECT_EQ(a.count(), 0u);
    // With no element to load, the child list must still be there and know the name of its
    // elements.
    EXPECT_NE(a.getChildNode<QZYNffLayoutIndexList>("AttachPoint"), nullptr);
    EXPECT_STREQ(a.getChildNode<QZYNffLayoutIndexList>("AttachPoint")->elementName(), "PointIndex");
}

// Asks for the full structure twice, then forces a save over the same file and compares the
// table's bytes with those read before.
TEST(GdefNode, WrittenAsReadAndTheFullStructure)
{
    const QString path = copyFont("DejaVuSans.ttf", "gdefsave.ttf");
    const std::string before = fontTable(path.toStdString(), "GDEF");
    QZYNffOTF f(path, 0);
    QZYNffGDEFNode *n = node<QZYNffGDEFNode>(f, "/OTF/GDEF");
    ASSERT_NE(n, nullptr);
    SfntGdefTable *first = nullptr;
    captureOut([&] { first = n->getSfntGdefTable(); });
    ASSERT_NE(first, nullptr);
    // The version is compared before the second request, since that one replaces the structure
    // first points to.
    EXPECT_EQ(first->Version, n->intern() ? static_cast<SfntGDEFData *>(n->intern())->Version : 0);
    SfntGdefTable *second = nullptr;
    captureOut([&] { second = n->getSfntGdefTable(); });
    ASSERT_NE(second, nullptr) << "a new structure replaces the last";
    const std::string log = captureOut([&] {
        // Nothing was edited, so forceSave() is what makes the node write its table, and the
        // comparison below then tests the writer.
        n->forceSave();
        EXPECT_EQ(f.saveAs(path), 1);
    });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_TRUE(fontTable(path.toStdString(), "GDEF") == before);
    n->clearSfntGdefTable();
}

// The first case cuts the table after 6 bytes, inside its header. The second keeps the length and
// sets the offset at byte 4 to 0xFFF0, which is 65520. The size check makes sure that these bytes
// exist.
TEST(GdefNode, DamagedTablesStayRaw)
{
    const std::string table = fontTable(fontPath("DejaVuSans.ttf"), "GDEF");
    ASSERT_GE(table.size(), 12u);
    std::string far = table;
    far[4] = char(0xFF); // glyph class definition offset past the end
    far[5] = char(0xF0);
    for (const std::string &bytes : {table.substr(0, 6), far})
        expectDamagedTableStaysRaw("DejaVuSans.ttf", "GDEF", bytes);
}

} // namespace test_gdefnode
} // namespace
