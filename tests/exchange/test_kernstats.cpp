// The 'kern' table conversions (feature text and pair lists, checked against
// fontTools' pairs and feaLib's compilation of the text), the empty 'kern'
// table made for a font without one (saved, read by fontTools, passed by
// ots-sanitize), and the font statistics update against fontTools'
// recalculation of the saved font.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <tuple>

#include "fonttables.h"
#include "pedfeat.h"
#include "qttesthelpers.h"
#include "qzynclipboard.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffselection.h"
#include "qzynffuglnode.h"
#include "qzynffxnode.h"
#include "qzynoutline.h"
#include "rwbdata.h"
#include "testfonts.h"
#include "ugl.h"
#include "zerozez.h"
#include "zynstring.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_kernstats {

using namespace velmotest;

namespace {

typedef std::tuple<std::string, std::string, int> Pair;

// A string released at the end of its scope.
struct Text
{
    ZynString *s = zynstrAlloc();
    ~Text() { zynstrFree(&s); }
    std::string str() const { return std::string(zynstrPtr(s) ? zynstrPtr(s) : "", zynstrSize(s)); }
};

struct PairList
{
    PedPairList *p = nullptr;
    ~PairList() { PedPairListFree(&p); }
};

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

// The pairs of the first 'kern' subtable as fontTools names them, in order.
std::vector<Pair> toolsPairs(const std::string &path)
{
    const std::string text = fontToolsEval(
        path, "'\\n'.join('%s %s %d' % (l, r, v) for (l, r), v in f['kern'].kernTables[0].kernTable.items())");
    std::vector<Pair> out;
    for (const std::string &l : lines(text)) {
        std::istringstream in(l);
        Pair p;
        in >> std::get<0>(p) >> std::get<1>(p) >> std::get<2>(p);
        out.push_back(p);
    }
    return out;
}

// "pos LEFT RIGHT <0 0 V 0>;" lines as pairs (the indentation cut).
std::vector<Pair> feaPairs(const std::string &text, const std::string &indent)
{
    std::vector<Pair> out;
    for (const std::string &l : lines(text)) {
        EXPECT_EQ(l.compare(0, indent.size() + 4, indent + "pos "), 0) << l;
        std::istringstream in(l.substr(indent.size() + 4));
        Pair p;
        std::string record;
        in >> std::get<0>(p) >> std::get<1>(p) >> record;
        EXPECT_EQ(record, "<0");
        std::string zero, value, end;
        in >> zero >> value >> end;
        EXPECT_EQ(zero, "0");
        EXPECT_EQ(end, "0>;");
        std::get<2>(p) = std::stoi(value);
        out.push_back(p);
    }
    return out;
}

std::string savedAs(QZYNffOTF &f, const std::string &name)
{
    const std::string path = tempDir() + "/" + name;
    captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(path)), 1); });
    return path;
}

// The lines "NAME SAVED RECALCULATED" of tests/tools/stats_recalc.py.
std::map<std::string, std::pair<int, int>> recalculated(const std::string &path)
{
    const std::string out = tempDir() + "/stats_recalc.txt";
    EXPECT_EQ(runCommand(fontToolsPython() + " '" VELMO_TEST_TOOLS "/stats_recalc.py' '" + path + "' > '" + out + "'"),
              0);
    std::map<std::string, std::pair<int, int>> m;
    for (const std::string &l : lines(readFile(out))) {
        std::istringstream in(l);
        std::string name;
        int a = 0, b = 0;
        in >> name >> a >> b;
        m[name] = {a, b};
    }
    return m;
}

} // namespace

// DejaVuSans: one line per pair, equal to fontTools' pairs with 'post'
// names; feaLib compiles the text inside a kern feature into the same
// pairs; the pair list holds the same names and values.
TEST(ZEROzezKern, DejaVuPairsAsFeatureTextAndPairList)
{
    const std::string font = fontPath("DejaVuSans.ttf");
    const std::vector<Pair> want = toolsPairs(font);
    ASSERT_GT(want.size(), 2000u);
    QZYNffOTF f(QString::fromStdString(font), 0);
    QZYNffXNode h(&f);
    Text text;
    QString result;
    std::string log = captureOut([&] { result = ZEROzez::KernTabToFea(h, 0, *text.s, nullptr); });
    EXPECT_TRUE(result.isEmpty()) << result.toStdString();
    EXPECT_EQ(log.find("left out"), std::string::npos) << log;
    EXPECT_EQ(feaPairs(text.str(), "  "), want);

    // feaLib against the font.
    const std::string fea = tempDir() + "/dejavu-kern.fea";
    ASSERT_TRUE(writeFile(fea, "feature kern {\n" + text.str() + "} kern;\n"));
    const std::string out = tempDir() + "/dejavu-kern-pairs.txt";
    ASSERT_EQ(runCommand(fontToolsPython() + " '" VELMO_TEST_TOOLS "/fea_kern.py' pairs '" + font + "' '" + fea +
                         "' > '" + out + "'"),
              0);
    std::set<std::string> compiled, expected;
    for (const std::string &l : lines(readFile(out)))
        compiled.insert(l);
    for (const Pair &p : want)
        expected.insert("G " + std::get<0>(p) + " " + std::get<1>(p) + " 0 0 " + std::to_string(std::get<2>(p)) +
                        " 0");
    EXPECT_EQ(compiled, expected);

    // Another indentation, appended after what the string holds.
    Text tab;
    zynstrAppendC(tab.s, "# kern\n");
    captureOut([&] { EXPECT_TRUE(ZEROzez::KernTabToFea(h, 0, *tab.s, "\t").isEmpty()); });
    EXPECT_EQ(tab.str().compare(0, 12, "# kern\n\tpos "), 0);

    ZYNSITable names;
    PairList list;
    log = captureOut([&] { result = ZEROzez::KernTabToPairList(h, 0, names, &list.p); });
    EXPECT_TRUE(result.isEmpty()) << result.toStdString();
    ASSERT_NE(list.p, nullptr);
    ASSERT_EQ(list.p->count, want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        const PedPair &p = list.p->entries[i];
        EXPECT_EQ(p.flags, 0);
        EXPECT_EQ(siString(&names.table, p.sid[0]), std::get<0>(want[i]));
        EXPECT_EQ(siString(&names.table, p.sid[1]), std::get<1>(want[i]));
        EXPECT_EQ(p.xadv, std::get<2>(want[i]));
        EXPECT_EQ(p.xplc | p.yplc | p.yadv, 0);
    }
    // A null out pointer: the list is built and released.
    captureOut([&] { EXPECT_TRUE(ZEROzez::KernTabToPairList(h, 0, names, nullptr).isEmpty()); });
    EXPECT_FALSE(f.changed());
}

// The A V pair at -80 (set through the node), then the same font without
// glyph names ('post' format 3): two distinct fallback names in one
// statement; a pair naming a glyph beyond the glyph count is left out with
// the warning, not named.
TEST(ZEROzezKern, NamesOfOnePairStayDistinct)
{
    const std::string font = copyToTemp(fontPath("DejaVuSans.ttf"), "kern-av.ttf");
    QZYNffOTF f(QString::fromStdString(font), 0);
    QZYNffXNode h(&f);
    QZYNffXNode pairs = QZYNffOTF::OTFMainXNode(h, 0).movedP("kern/List").movedIP(0, "KerningPairs");
    int av = -1;
    captureOut([&] {
        for (int i = 0; i < pairs.listCount() && av < 0; ++i)
            if (pairs.listINumber(unsigned(i), "left") == 36 && pairs.listINumber(unsigned(i), "right") == 57)
                av = i;
        ASSERT_GE(av, 0);
        pairs.changeListINumber(unsigned(av), "value", -80, true);
        // The pair after it names a glyph the font lacks.
        pairs.changeListINumber(unsigned(av + 1), "right", 7000, true);
    });
    Text text;
    QString result;
    std::string log = captureOut([&] { result = ZEROzez::KernTabToFea(h, 0, *text.s, nullptr); });
    EXPECT_TRUE(result.isEmpty());
    EXPECT_NE(log.find("[WARNING] 1 pair(s) left out because of missing glyph name(s)."), std::string::npos) << log;
    const std::vector<std::string> l = lines(text.str());
    ASSERT_EQ(l.size(), size_t(pairs.listCount() - 1));
    EXPECT_EQ(l[size_t(av)], "  pos A V <0 0 -80 0>;");
    EXPECT_EQ(text.str().find("GID7000"), std::string::npos);
    ZYNSITable names;
    PairList list;
    log = captureOut([&] { result = ZEROzez::KernTabToPairList(h, 0, names, &list.p); });
    EXPECT_NE(log.find("1 pair(s) left out"), std::string::npos) << log;
    ASSERT_NE(list.p, nullptr);
    EXPECT_EQ(list.p->count, l.size());

    // Without names: as fontTools names the glyphs of such a font (the
    // Adobe Glyph List name of the code point).
    const std::string plain = tempDir() + "/kern-noname.ttf";
    ASSERT_EQ(runCommand(fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; "
                                             "f = TTFont(sys.argv[1]); f['post'].formatType = 3.0; f.save(sys.argv[2])\" '" +
                         fontPath("DejaVuSans.ttf") + "' '" + plain + "'"),
              0);
    QZYNffOTF g(QString::fromStdString(plain), 0);
    QZYNffXNode gh(&g);
    Text unnamed;
    captureOut([&] { EXPECT_TRUE(ZEROzez::KernTabToFea(gh, 0, *unnamed.s, "").isEmpty()); });
    EXPECT_NE(unnamed.str().find("pos A V <0 0 -131 0>;\n"), std::string::npos) << unnamed.str().substr(0, 400);
}

// A font without 'kern': both texts; makeKernTab adds the 18-byte table and
// hands back its empty pair list, a pair added through it is saved (fontTools
// reads it, ots-sanitize passes); a font with a table is unchanged.
TEST(ZEROzezKern, MissingTableAndTheEmptyOneMade)
{
    const std::string font = copyToTemp(fontPath("DejaVuSansMono.ttf"), "nokern.ttf");
    QZYNffOTF f(QString::fromStdString(font), 0);
    QZYNffXNode h(&f);
    Text text;
    ZYNSITable names;
    PairList list;
    list.p = reinterpret_cast<PedPairList *>(&names); // must become null
    captureOut([&] {
        EXPECT_EQ(ZEROzez::KernTabToFea(h, 0, *text.s, nullptr), "'kern' table pair list missing or empty");
        EXPECT_EQ(ZEROzez::KernTabToPairList(h, 0, names, &list.p), "missing 'kern' table pair list");
    });
    EXPECT_EQ(list.p, nullptr);
    EXPECT_EQ(text.str(), "");
    QZYNffXNode wrong;
    EXPECT_EQ(ZEROzez::KernTabToFea(wrong, 0, *text.s, nullptr), "missing OTF main node");

    QZYNffXNode made;
    captureOut([&] { made = ZEROzez::makeKernTab(h, 0); });
    ASSERT_NE(made.listNode(), nullptr);
    EXPECT_EQ(made.listCount(), 0);
    EXPECT_TRUE(f.changed());
    QZYNffOTFMainNode *main = QZYNffOTF::OTFMainNode(h, 0);
    ASSERT_NE(main, nullptr);
    SfntDirEntry *e = nullptr;
    ASSERT_TRUE(SfntGetTabPtr(main->fontData(), 0x6B65726Eu, &e));
    ASSERT_GE(e->length, 18u);
    const uint8_t want[18] = {0, 0, 0, 1, 0, 0, 0, 14, 0, 1, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0};
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(e->ExtTable), 18),
              std::string(reinterpret_cast<const char *>(want), 18));
    // The empty list: an empty pair list, success.
    captureOut([&] {
        EXPECT_EQ(ZEROzez::KernTabToFea(h, 0, *text.s, nullptr), "'kern' table pair list missing or empty");
        EXPECT_TRUE(ZEROzez::KernTabToPairList(h, 0, names, &list.p).isEmpty());
    });
    ASSERT_NE(list.p, nullptr);
    EXPECT_EQ(list.p->count, 0u);

    // One pair through the handle.
    const int a = std::stoi(fontToolsEval(font, "f.getGlyphID('A')"));
    const int v = std::stoi(fontToolsEval(font, "f.getGlyphID('V')"));
    captureOut([&] {
        made.listNode()->growSelection(QZYNffSelection(made.path().constData()), 1, true);
        ASSERT_EQ(made.listCount(), 1);
        made.changeListINumber(0, "left", a, true);
        made.changeListINumber(0, "right", v, true);
        made.changeListINumber(0, "value", -50, true);
    });
    const std::string saved = tempDir() + "/nokern-saved.ttf";
    captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(saved)), 1); });
    EXPECT_TRUE(otsSanitizes(saved));
    EXPECT_EQ(fontToolsEval(saved, "sorted(f['kern'].kernTables[0].kernTable.items())"), "[(('A', 'V'), -50)]");

    // A font with a table keeps it as it is.
    const std::string dejavu = copyToTemp(fontPath("DejaVuSans.ttf"), "haskern.ttf");
    QZYNffOTF d(QString::fromStdString(dejavu), 0);
    QZYNffXNode dh(&d);
    captureOut([&] { made = ZEROzez::makeKernTab(dh, 0); });
    EXPECT_FALSE(d.changed());
    EXPECT_EQ(made.listCount(), int(toolsPairs(dejavu).size()));
}

// ---------------------------------------------------------------- statistics

namespace {

// Moves a glyph's outline by dx, dy through the outline interface.
void moveGlyph(QZYNffUGLNode *n, int32_t gid, float dx, float dy)
{
    UGL *store = n->glyphlist();
    rwb_data *o = uglIndexRwbDataAlloc(store, gid, 0);
    ASSERT_NE(o, nullptr);
    const int32_t count = rwb_zqtot(o);
    std::vector<float> x(rwb_x(o), rwb_x(o) + count), y(rwb_y(o), rwb_y(o) + count);
    for (float &v : x)
        v += dx;
    for (float &v : y)
        v += dy;
    const std::vector<short> k(rwb_k(o), rwb_k(o) + count);
    const QZYNOutline moved(count, x.data(), y.data(), k.data(), nullptr, rwb_twid(o), rwb_lsb(o) + dx, rwb_thig(o),
                            rwb_tsb(o), rwb_kh(o, uglTargetBodysize(store)), rwb_kxytype(o));
    uglIndexRwbDataCheckFree(store, gid, &o);
    captureOut([&] { EXPECT_TRUE(n->setOutline(ZYNGlyphIndex(gid), moved)); });
}

int value(QZYNffOTF &f, const char *path)
{
    bool ok = false;
    const int v = f.findINumber(path, &ok);
    EXPECT_TRUE(ok) << path;
    return v;
}

} // namespace

// A DejaVuSans glyph moved past the font box: 'head', 'hhea' and 'maxp'
// as fontTools recalculates them from the saved font; maxSizeOfInstructions,
// which 'prep' sets, stays; no 'vhea', no error; no preference word left.
TEST(ZEROzezStatistics, GlyfFontAgainstFontTools)
{
    const std::string font = copyToTemp(fontPath("DejaVuSans.ttf"), "stats.ttf");
    QZYNffOTF f(QString::fromStdString(font), 0);
    QZYNffUGLNode *n = node<QZYNffUGLNode>(f, "/OTF/glyf");
    ASSERT_NE(n, nullptr);
    const int a = std::stoi(fontToolsEval(font, "f.getGlyphID('A')"));
    const int oldXMax = value(f, "/OTF/head/Struct/xMax"), oldYMax = value(f, "/OTF/head/Struct/yMax");
    const int instructions = value(f, "/OTF/maxp/Struct/maxSizeOfInstructions");
    moveGlyph(n, a, 5000, 1500);
    EXPECT_EQ(value(f, "/OTF/head/Struct/xMax"), oldXMax);
    f.setPrefs("uglautohint");
    f.setPrefs("uglnohints");
    QZYNffXNode main = QZYNffOTF::OTFMainXNode(QZYNffXNode(&f), 0);
    std::string dump;
    QString result;
    dump = captureOut([&] { result = ZEROzez::UpdateStatistics(main); });
    EXPECT_TRUE(result.isEmpty());
    EXPECT_TRUE(f.prefs().isEmpty());
    EXPECT_NE(dump.find(" name                    |      value       |        GID"), std::string::npos) << dump;
    // The instruction size comes from 'prep' (glyph id -3).
    const size_t row = dump.find("maxSizeOfInstructions |");
    ASSERT_NE(row, std::string::npos) << dump;
    const std::string line = dump.substr(row, dump.find('\n', row) - row);
    EXPECT_EQ(line.substr(line.rfind('|') + 1), std::string(15, ' ') + "-3") << line;
    EXPECT_GT(value(f, "/OTF/head/Struct/xMax"), oldXMax);
    EXPECT_GT(value(f, "/OTF/head/Struct/yMax"), oldYMax);
    EXPECT_EQ(value(f, "/OTF/maxp/Struct/maxSizeOfInstructions"), instructions);
    struct Field
    {
        const char *node, *tools;
    };
    static const Field fields[] = {{"/OTF/head/Struct/xMin", "head.xMin"},
                                   {"/OTF/head/Struct/yMin", "head.yMin"},
                                   {"/OTF/head/Struct/xMax", "head.xMax"},
                                   {"/OTF/head/Struct/yMax", "head.yMax"},
                                   {"/OTF/hhea/Struct/advanceWidthMax", "hhea.advanceWidthMax"},
                                   {"/OTF/hhea/Struct/minLeftSideBearing", "hhea.minLeftSideBearing"},
                                   {"/OTF/hhea/Struct/minRightSideBearing", "hhea.minRightSideBearing"},
                                   {"/OTF/hhea/Struct/xMaxExtent", "hhea.xMaxExtent"},
                                   {"/OTF/maxp/Struct/maxPoints", "maxp.maxPoints"},
                                   {"/OTF/maxp/Struct/maxContours", "maxp.maxContours"},
                                   {"/OTF/maxp/Struct/maxCompositePoints", "maxp.maxCompositePoints"},
                                   {"/OTF/maxp/Struct/maxCompositeContours", "maxp.maxCompositeContours"},
                                   {"/OTF/maxp/Struct/maxComponentElements", "maxp.maxComponentElements"},
                                   {"/OTF/maxp/Struct/maxComponentDepth", "maxp.maxComponentDepth"}};
    std::map<std::string, int> updated;
    for (const Field &fd : fields)
        updated[fd.tools] = value(f, fd.node);
    const std::string saved = savedAs(f, "stats-saved.ttf");
    EXPECT_TRUE(otsSanitizes(saved));
    const std::map<std::string, std::pair<int, int>> tools = recalculated(saved);
    for (const Field &fd : fields) {
        ASSERT_EQ(tools.count(fd.tools), 1u) << fd.tools;
        EXPECT_EQ(updated[fd.tools], tools.at(fd.tools).second) << fd.tools;
        EXPECT_EQ(tools.at(fd.tools).first, tools.at(fd.tools).second) << fd.tools;
    }
    EXPECT_EQ(std::stoi(fontToolsEval(saved, "f['maxp'].maxSizeOfInstructions")), instructions);
}

// The record applied as given: entries without a glyph are left, one
// raised from 'prep' (glyph id -3) is not written while those of glyphs
// are; no 'vhea' and no 'CFF ' is no error.
TEST(ZEROzezStatistics, OnlyEntriesAGlyphSets)
{
    const std::string font = copyToTemp(fontPath("DejaVuSans.ttf"), "stats-given.ttf");
    QZYNffOTF f(QString::fromStdString(font), 0);
    QZYNffXNode main = QZYNffOTF::OTFMainXNode(QZYNffXNode(&f), 0);
    int32_t values[25], glyphs[25];
    for (int i = 0; i < 25; ++i) {
        values[i] = 100 + i;
        glyphs[i] = i % 2 ? 7 : -1;
    }
    glyphs[10] = -3;
    glyphs[13] = 0;
    static const std::pair<const char *, int> fields[] = {{"/OTF/maxp/Struct/maxPoints", 0},
                                                          {"/OTF/maxp/Struct/maxContours", 1},
                                                          {"/OTF/maxp/Struct/maxStackElements", 9},
                                                          {"/OTF/maxp/Struct/maxSizeOfInstructions", 10},
                                                          {"/OTF/maxp/Struct/maxComponentElements", 11},
                                                          {"/OTF/maxp/Struct/maxComponentDepth", 12},
                                                          {"/OTF/head/Struct/xMin", 13},
                                                          {"/OTF/head/Struct/yMin", 14},
                                                          {"/OTF/head/Struct/xMax", 15},
                                                          {"/OTF/hhea/Struct/advanceWidthMax", 17},
                                                          {"/OTF/hhea/Struct/minLeftSideBearing", 18},
                                                          {"/OTF/hhea/Struct/minRightSideBearing", 19}};
    std::vector<int> before;
    for (const auto &fd : fields)
        before.push_back(value(f, fd.first));
    captureOut([&] { EXPECT_TRUE(ZEROzez::UpdateStatistics(main, values, glyphs).isEmpty()); });
    for (size_t i = 0; i < sizeof fields / sizeof fields[0]; ++i) {
        const int e = fields[i].second;
        EXPECT_EQ(value(f, fields[i].first), glyphs[e] >= 0 ? 100 + e : before[i]) << fields[i].first;
        EXPECT_NE(before[i], 100 + e) << fields[i].first;
    }
    EXPECT_TRUE(f.changed());
}

// FreeSerif: one box in 'head' (integers) and in the CFF FontBBox, equal to
// fontTools' box of the saved charstrings; its 6-byte 'maxp' stays so.
TEST(ZEROzezStatistics, CffFontGetsOneBox)
{
    const std::string font = copyToTemp(fontPath("FreeSerif.otf"), "stats.otf");
    QZYNffOTF f(QString::fromStdString(font), 0);
    QZYNffUGLNode *n = node<QZYNffUGLNode>(f, "/OTF/CFF ");
    ASSERT_NE(n, nullptr);
    const int a = std::stoi(fontToolsEval(font, "f.getGlyphID('A')"));
    moveGlyph(n, a, -3000, -1200);
    QZYNffXNode main = QZYNffOTF::OTFMainXNode(QZYNffXNode(&f), 0);
    captureOut([&] { EXPECT_TRUE(ZEROzez::UpdateStatistics(main).isEmpty()); });
    static const std::pair<const char *, const char *> box[] = {{"xMin", "left"},
                                                                {"yMin", "bottom"},
                                                                {"xMax", "right"},
                                                                {"yMax", "top"}};
    for (const auto &b : box) {
        bool ok = false;
        const double cff = f.findFNumber(("/OTF/CFF /FontInfo/FontBBox." + std::string(b.second)).c_str(), &ok);
        EXPECT_TRUE(ok) << b.second;
        EXPECT_EQ(double(value(f, ("/OTF/head/Struct/" + std::string(b.first)).c_str())), cff) << b.first;
    }
    EXPECT_LT(value(f, "/OTF/head/Struct/xMin"), -2900);
    const std::string saved = savedAs(f, "stats-saved.otf");
    EXPECT_TRUE(otsSanitizes(saved));
    EXPECT_EQ(fontTable(saved, "maxp").size(), 6u);
    const std::map<std::string, std::pair<int, int>> tools = recalculated(saved);
    for (const char *k : {"head.xMin", "head.yMin", "head.xMax", "head.yMax", "cff.left", "cff.bottom", "cff.right",
                          "cff.top", "hhea.minLeftSideBearing", "hhea.xMaxExtent"}) {
        ASSERT_EQ(tools.count(k), 1u) << k;
        EXPECT_EQ(tools.at(k).first, tools.at(k).second) << k;
    }
}

// A CID-keyed font with 'vhea': its vertical extremes too, against
// fontTools' recalculation of the saved font.
TEST(ZEROzezStatistics, VerticalHeaderOfACidFont)
{
    const std::string font = tempDir() + "/stats-cid.otf";
    ASSERT_EQ(runCommand(fontToolsPython() + " '" VELMO_TEST_TOOLS "/copyglyph_fixture.py' cid '" +
                         fontPath("NotoSansCJK-Regular.ttc") + "' '" + font + "'"),
              0);
    QZYNffOTF f(QString::fromStdString(font), 0);
    QZYNffUGLNode *n = node<QZYNffUGLNode>(f, "/OTF/CFF ");
    ASSERT_NE(n, nullptr);
    moveGlyph(n, 300, 200, 900);
    QZYNffXNode main = QZYNffOTF::OTFMainXNode(QZYNffXNode(&f), 0);
    captureOut([&] { EXPECT_TRUE(ZEROzez::UpdateStatistics(main).isEmpty()); });
    const std::string saved = savedAs(f, "stats-cid-saved.otf");
    EXPECT_TRUE(otsSanitizes(saved));
    const std::map<std::string, std::pair<int, int>> tools = recalculated(saved);
    for (const char *k : {"head.yMax", "cff.top", "vhea.advanceHeightMax", "vhea.minTopSideBearing",
                          "vhea.minBottomSideBearing", "vhea.yMaxExtent", "hhea.xMaxExtent"}) {
        ASSERT_EQ(tools.count(k), 1u) << k;
        EXPECT_EQ(tools.at(k).first, tools.at(k).second) << k;
    }
    EXPECT_GT(tools.at("head.yMax").first, 1082);
}

} // namespace test_kernstats
} // namespace
