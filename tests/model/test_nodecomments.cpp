// Node comments: the rules on the nodes of DejaVuSans, the first font of
// the CJK collection and a colour font by fontTools, and on small node
// trees for the rules whose tables those fonts lack; the glyph-name
// printers and the label of composite glyphs.
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>

#include "dicttests.h"
#include "viewsapp.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffotfnodedict.h"
#include "qzynffvalue.h"
#include "testnodes.h"
#include "ugl.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_nodecomments {

using namespace velmotest;

namespace {

// A list of rows: every element holds one value per field, an integer, or
// a text where the column's first cell is no number. Child nodes made
// later sit beside the fields.
class Rows : public QZYNffList
{
public:
    Rows(QZYNffNode *parent, const char *name, const std::vector<std::string> &fields,
         const std::vector<std::vector<std::string>> &rows)
        : QZYNffList(parent, name, 0), m_rows(rows)
    {
        for (size_t c = 0; c < fields.size(); ++c) {
            m_childNames.push_back(QZYNffPath(fields[c].c_str()));
            const bool number = !rows.empty() && isNumber(rows[0][c]);
            m_fields.push_back(number ? new QZYNffValue(this, 13, 0, false, fields[c].c_str(), 0)
                                      : new QZYNffValue(this, QString(), fields[c].c_str(), 0));
        }
        reset(unsigned(rows.size()));
    }
    bool loadItem(unsigned index) override
    {
        for (size_t c = 0; c < m_fields.size(); ++c) {
            const std::string &cell = m_rows[index][c];
            if (isNumber(cell))
                m_fields[c]->setINumber(std::stoi(cell));
            else
                m_fields[c]->setValue(QString::fromStdString(cell));
        }
        return true;
    }

private:
    static bool isNumber(const std::string &s)
    {
        return !s.empty() && s.find_first_not_of("-0123456789") == std::string::npos;
    }
    std::vector<std::vector<std::string>> m_rows;
    std::vector<QZYNffValue *> m_fields;
};

// A struct whose children are the nodes made under it.
class Holder : public QZYNffStruct
{
public:
    Holder(QZYNffNode *parent, const char *name) : QZYNffStruct(parent, name, 0) { setChildrenBuilt(true); }
    void updateChildNodes() override { setChildrenBuilt(true); }
};

// A file root whose children are the nodes made under it.
class Root : public QZYNffFile
{
public:
    Root() : QZYNffFile("/tmp/comments.otf", 2) { setChildrenBuilt(true); }
    void updateChildNodes() override { setChildrenBuilt(true); }
};

struct CommentTest : ::testing::Test
{
    QZYNffOTFNodeDict dict{nullptr};
    void SetUp() override { QZYNff::NodeDict = &dict; }
    void TearDown() override { QZYNff::NodeDict = nullptr; }

    // The comment of the node at a path.
    QString at(QZYNffNode *root, const char *path)
    {
        QZYNffNode *n = root->findNode(path);
        EXPECT_NE(n, nullptr) << path;
        return n ? dict.comment(n) : QString("(no node)");
    }
};

// The first element of a list whose values satisfy a test, loaded; -1 when none.
int findElement(QZYNffOTF &f, const char *list, const std::function<bool(QZYNffList *)> &test)
{
    QZYNffList *l = qobject_cast<QZYNffList *>(f.findNode(list));
    if (!l)
        return -1;
    for (unsigned i = 0; i < l->count(); ++i)
        if (l->load(i) && test(l))
            return int(i);
    return -1;
}

} // namespace

TEST_F(CommentTest, NullAndPlainNodes)
{
    EXPECT_EQ(dict.comment(nullptr), "node is empty");
    TestFile file;
    file.names = {"Struct"};
    EXPECT_EQ(at(&file, "/Struct"), "no further information");
}

TEST_F(CommentTest, DejaVuSans)
{
    Warnings quiet;
    const QString path = copyFont("DejaVuSans.ttf", "comments.ttf");
    QZYNffOTF f(path, 0);
    const int copyright = findElement(f, "/OTF/name/List", [](QZYNffList *l) {
        return l->findINumber("platformID") == 3 && l->findINumber("encodingID") == 1 &&
               l->findINumber("languageID") == 0x409 && l->findINumber("nameID") == 0;
    });
    ASSERT_GE(copyright, 0);
    EXPECT_EQ(at(&f, ("/OTF/name/List#" + std::to_string(copyright)).c_str()),
              "Microsoft; Unicode BMP only; English, United States; Copyright notice");
    const int bmp = findElement(f, "/OTF/cmap/List", [](QZYNffList *l) {
        return l->findINumber("platformID") == 3 && l->findINumber("encodingID") == 1;
    });
    ASSERT_GE(bmp, 0);
    EXPECT_EQ(at(&f, ("/OTF/cmap/List#" + std::to_string(bmp)).c_str()), "Microsoft; Unicode BMP only");
    // Glyph names as fontTools orders them.
    const std::string font = path.toStdString();
    for (int g : {0, 3, 36, 1000})
        EXPECT_EQ(at(&f, ("/OTF/hmtx/List#" + std::to_string(g)).c_str()).toStdString(),
                  fontToolsEval(font, "f.getGlyphOrder()[" + std::to_string(g) + "]"))
            << g;
    EXPECT_EQ(at(&f, "/OTF/cvt /List#3"), "control value");
    // The latn script's default language system lists feature 19, 'liga',
    // whose one lookup (18) is a ligature substitution.
    EXPECT_EQ(at(&f, "/OTF/GSUB/FeatureList#19"), "Standard Ligatures");
    EXPECT_EQ(at(&f, "/OTF/GSUB/ScriptList#13"), dict.scriptTable().value("latn") ? *dict.scriptTable().value("latn")
                                                                                   : QString("?"));
    EXPECT_EQ(at(&f, "/OTF/GSUB/ScriptList#13/DefaultLangSys#0"), "default language");
    const int liga = findElement(f, "/OTF/GSUB/ScriptList#13/DefaultLangSys#0/FeatureIndex",
                                 [](QZYNffList *l) { return l->findINumber("Index") == 19; });
    ASSERT_GE(liga, 0);
    EXPECT_EQ(at(&f, ("/OTF/GSUB/ScriptList#13/DefaultLangSys#0/FeatureIndex#" + std::to_string(liga)).c_str()),
              "'liga', Standard Ligatures");
    EXPECT_EQ(at(&f, "/OTF/GSUB/FeatureList#19/LookupIndex#0"), "lookup type 4, ligature substitution");
    EXPECT_EQ(at(&f, "/OTF/GSUB/LookupList#18"), "ligature substitution");
    EXPECT_EQ(at(&f, "/OTF/GSUB/LookupList#18/SubTable#0"), "lookup type 4, " + *dict.lookupTable().value("GSUBLut4Fmt1"));
    // A feature index beyond the feature list.
    QZYNffList *indices = qobject_cast<QZYNffList *>(f.findNode("/OTF/GSUB/ScriptList#13/DefaultLangSys#0/FeatureIndex"));
    ASSERT_NE(indices, nullptr);
    indices->load(0);
    qobject_cast<QZYNffValue *>(indices->findNode("Index"))->setINumber(999);
    EXPECT_EQ(dict.comment(indices), "invalid feature index");
    // A table directory entry reads its table's description; 'OS/2' that of "OS2".
    const int os2 = findElement(f, "/OTF/TDEntry", [](QZYNffList *l) { return l->findValue("tag").contains("OS/2"); });
    ASSERT_GE(os2, 0);
    EXPECT_EQ(at(&f, ("/OTF/TDEntry#" + std::to_string(os2)).c_str()), dict.description(QString("OS2")));
}

// Glyph classes of DejaVuSans's GDEF against fontTools.
TEST_F(CommentTest, GlyphClasses)
{
    Warnings quiet;
    const QString path = copyFont("DejaVuSans.ttf", "classes.ttf");
    QZYNffOTF f(path, 0);
    const std::string font = path.toStdString();
    QZYNffList *classes = qobject_cast<QZYNffList *>(f.findNode("/OTF/GDEF/GlyphClassDef"));
    ASSERT_NE(classes, nullptr);
    ASSERT_GT(classes->count(), 10u);
    const char *texts[] = {", not assigned to a class", ", base glyph", ", ligature glyph", ", mark glyph",
                           ", component glyph"};
    for (unsigned i : {0u, classes->count() / 2, classes->count() - 1}) {
        ASSERT_TRUE(classes->load(i));
        const std::string gid = std::to_string(classes->findINumber("GID"));
        const std::string name = fontToolsEval(font, "f.getGlyphName(" + gid + ")");
        const int c = std::stoi(fontToolsEval(font, "f['GDEF'].table.GlyphClassDef.classDefs.get('" + name + "', 0)"));
        ASSERT_TRUE(c >= 0 && c <= 4);
        EXPECT_EQ(dict.comment(classes).toStdString(), name + texts[c]) << i;
    }
}

// The first font of the CJK collection: its script list and BASE records.
TEST_F(CommentTest, CollectionScriptsAndBaselines)
{
    Warnings quiet;
    const QString path = copyFont("NotoSansCJK-Regular.ttc", "comments.ttc");
    QZYNffOTF f(path, 0);
    auto name = [](const QZYNffOTFNodeDict::TagHash &t, const char *key, const char *fallback) {
        const QString *s = t.value(QString::fromLatin1(key), nullptr);
        return s ? *s : QString::fromLatin1(fallback);
    };
    const char *scripts[] = {"DFLT", "cyrl", "grek", "hang", "hani", "kana", "latn"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(at(&f, ("/TTC/OTF1/GSUB/ScriptList#" + std::to_string(i)).c_str()),
                  name(dict.scriptTable(), scripts[i], "unknown (not registered)"))
            << scripts[i];
    QZYNffList *axis = qobject_cast<QZYNffList *>(f.findNode("/TTC/OTF1/BASE/HorizAxis"));
    ASSERT_NE(axis, nullptr);
    ASSERT_TRUE(axis->load(0));
    char tag[5];
    EXPECT_EQ(dict.comment(axis), name(dict.scriptTable(), "DFLT", "unknown script") + ", " +
                                      name(dict.baseTable(), "ideo", "unknown baseline"))
        << "the default baseline of DFLT is its third, 'ideo'";
    (void)tag;
    const char *baselines[] = {"icfb", "icft", "ideo", "romn"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(at(&f, ("/TTC/OTF1/BASE/HorizAxis#0/BaseValues#" + std::to_string(i)).c_str()),
                  name(dict.baseTable(), baselines[i], "unknown baseline"))
            << i;
}

// Layers of a colour font by fontTools: the colour of a palette entry, none
// for an index without an entry.
TEST_F(CommentTest, ColourLayers)
{
    Warnings quiet;
    const std::string out = tempDir() + "/comments-colr.ttf";
    ASSERT_EQ(runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/colr_font.py' make '" + out + "'"), 0);
    QZYNffOTF f(QString::fromStdString(out), 0);
    EXPECT_EQ(at(&f, "/OTF/COLR/BaseGlyphRecords#0"), "A : a1, a2, a3");
    QZYNffNode *layer = f.findNode("/OTF/COLR/BaseGlyphRecords#0/layers#1");
    ASSERT_NE(layer, nullptr);
    const QString colour = dict.comment(layer);
    EXPECT_TRUE(colour.startsWith("a2, r=0 g=")) << colour.toStdString();
    EXPECT_EQ(colour, "a2, r=" + f.findValue("/OTF/CPAL/Struct/palettes#0/colorRecords#1/red") + " g=" +
                          f.findValue("/OTF/CPAL/Struct/palettes#0/colorRecords#1/green") + " b=" +
                          f.findValue("/OTF/CPAL/Struct/palettes#0/colorRecords#1/blue") + " a=" +
                          f.findValue("/OTF/CPAL/Struct/palettes#0/colorRecords#1/alpha"));
    layer = f.findNode("/OTF/COLR/BaseGlyphRecords#0/layers#1");
    qobject_cast<QZYNffValue *>(layer->findNode("paletteIndex"))->setINumber(65535);
    EXPECT_EQ(dict.comment(layer), "a2");
    EXPECT_EQ(at(&f, "/OTF/CPAL/Struct/palettes#1"), "array of 3 colors");
    EXPECT_EQ(at(&f, "/OTF/CPAL/Struct/palettes#1/colorRecords#2"), "RGBA color values");
}

// Rules over small node trees, outside a font: glyphs are named GID%1.
TEST_F(CommentTest, SmallTrees)
{
    Root file;
    auto rows = [&](const char *parent, const char *name, const std::vector<std::string> &fields,
                    const std::vector<std::vector<std::string>> &r) {
        return new Rows(file.findNode(parent), name, fields, r);
    };
    for (const char *t : {"GDEF", "EBLC", "bloc", "CFF ", "gasp", "post", "GPOS", "GSUB", "BASE"})
        new Holder(&file, t);
    new Holder(file.findNode("/GDEF"), "Long");
    // Ligature carets: component index and caret format.
    Rows *carets = rows("/GDEF", "LigCaretList", {"GID"}, {{"5"}});
    new Rows(carets, "LigGlyph", {"CaretValueFormat"}, {{"1"}, {"0"}});
    EXPECT_EQ(at(&file, "/GDEF/LigCaretList#0/LigGlyph#1"), "GID5, component 1, invalid caret value format 0");
    EXPECT_EQ(at(&file, "/GDEF/LigCaretList#0/LigGlyph#0"), "GID5, component 0, caret coordinate, no device table");
    // Attachment points, all of them or as many as fit.
    Rows *attach = rows("/GDEF", "AttachList", {"GID"}, {{"9"}, {"10"}});
    new Rows(attach, "AttachPoint", {"PointIndex"}, {{"4"}, {"17"}, {"2"}});
    EXPECT_EQ(at(&file, "/GDEF/AttachList#0"), "GID9 : 4, 17, 2");
    EXPECT_EQ(at(&file, "/GDEF/AttachList#1/AttachPoint#1"), "GID10, GID 10, contour point index 17");
    std::vector<std::vector<std::string>> many;
    for (int i = 0; i < 40; ++i)
        many.push_back({std::to_string(100 + i)});
    Rows *longList = rows("/GDEF/Long", "AttachList", {"GID"}, {{"1"}});
    new Rows(longList, "AttachPoint", {"PointIndex"}, many);
    // "GID1 : " and nine points of five characters reach 52 > 51 characters.
    EXPECT_EQ(at(&file, "/GDEF/Long/AttachList#0"),
              "GID1 : 100, 101, 102, 103, 104, 105, 106, 107, 108, ... (31 more)");
    rows("/GDEF", "GlyphClassDef", {"GID", "ClassValue"}, {{"3", "1"}, {"4", "3"}, {"5", "7"}});
    EXPECT_EQ(at(&file, "/GDEF/GlyphClassDef#0"), "GID3, base glyph");
    EXPECT_EQ(at(&file, "/GDEF/GlyphClassDef#1"), "GID4, mark glyph");
    EXPECT_EQ(at(&file, "/GDEF/GlyphClassDef#2"), "GID5, unknown glyph class");
    // Outside GDEF the rule does not apply.
    Rows *elsewhere = rows("/EBLC", "AttachList", {"GID"}, {{"1"}});
    new Rows(elsewhere, "AttachPoint", {"PointIndex"}, many);
    EXPECT_EQ(at(&file, "/EBLC/AttachList#0"), "no further information");
    // Strikes: first and last glyph, or none.
    Rows *sizes = rows("/EBLC", "bitmapSizeTable", {"ppemX"}, {{"12"}});
    new Rows(sizes, "strike", {"GID"}, {{"7"}});
    EXPECT_EQ(at(&file, "/EBLC/bitmapSizeTable#0"), "GID 7 - 7");
    Rows *empty = rows("/bloc", "bitmapSizeTable", {"ppemX"}, {{"12"}});
    new Rows(empty, "strike", {"GID"}, {});
    EXPECT_EQ(at(&file, "/bloc/bitmapSizeTable#0"), "empty strike");
    // Gasp ranges.
    rows("/gasp", "List", {"rangeMaxPPEM", "rangeGaspBehaviour"}, {{"8", "0"}, {"65535", "10"}, {"20", "31"}});
    EXPECT_EQ(at(&file, "/gasp/List#0"), "no gridfit, no grayscale, no smoothing, ppem<=8");
    EXPECT_EQ(at(&file, "/gasp/List#1"), "grayscale, symmetric smoothing, ppem<=65535");
    EXPECT_EQ(at(&file, "/gasp/List#2"),
              "gridfit, grayscale, symmetric gridfit, symmetric smoothing, unknown behaviour, ppem<=20");
    // post glyph name indices.
    rows("/post", "List", {"glyphNameIndex"}, {{"257"}, {"258"}, {"-1"}});
    EXPECT_EQ(at(&file, "/post/List#0"), "Macintosh standard name");
    EXPECT_EQ(at(&file, "/post/List#1"), "Font specific name");
    EXPECT_EQ(at(&file, "/post/List#2"), "Font specific name");
    EXPECT_EQ(at(&file, "/post/List"), "no further information");
    // CFF encodings by code.
    std::vector<std::vector<std::string>> codes(301, std::vector<std::string>{"x"});
    codes[65] = {"A"};
    codes[32] = {"space"};
    codes[300] = {".notdef"};
    rows("/CFF ", "Encoding", {"id"}, codes);
    EXPECT_EQ(at(&file, "/CFF /Encoding#65"), "Standard Encoding.");
    EXPECT_EQ(at(&file, "/CFF /Encoding#300"), "Standard or Expert Encoding.");
    EXPECT_EQ(at(&file, "/CFF /Encoding#299"), "no further information");
    EXPECT_EQ(at(&file, "/CFF /Encoding#32"), "Standard or Expert Encoding.");
    QZYNffList *enc = qobject_cast<QZYNffList *>(file.findNode("/CFF /Encoding"));
    enc->load(65);
    qobject_cast<QZYNffValue *>(enc->findNode("id"))->setValue("B");
    EXPECT_EQ(dict.comment(enc), "custom-encoding; std=A, exp=.notdef.");
    // BASE min/max records.
    rows("/BASE", "MinMax", {"BaseLangSysTag", "FeatureTableTag"},
         {{"0", "0"}, {std::to_string(0x4A414E20), std::to_string(0x6C696761)}, {"1", "2"}});
    EXPECT_EQ(at(&file, "/BASE/MinMax#0"), "default min/max, no feature");
    EXPECT_EQ(at(&file, "/BASE/MinMax#1"), *dict.languageTable().value("JAN ") + ", Standard Ligatures");
    EXPECT_EQ(at(&file, "/BASE/MinMax#2"), "unknown language, unknown feature");
    // Layout rules: stage A, then stage B.
    Rows *sub = rows("/GSUB", "Substitution", {"GID", "SUB"}, {{"3", "4"}});
    EXPECT_EQ(at(&file, "/GSUB/Substitution#0"), "no further information"); // not a single substitution list
    new Rows(sub, "Alternate", {"GID"}, {{"8"}, {"9"}});
    EXPECT_EQ(at(&file, "/GSUB/Substitution#0/Alternate#1"), "GID3 -> GID9");
    Rows *classes = rows("/GPOS", "ClassDef1", {"x"}, {{"0"}, {"1"}});
    new Rows(classes, "ClassGIDList", {"GID"}, {{"11"}, {"12"}});
    EXPECT_EQ(at(&file, "/GPOS/ClassDef1#0"), "no class : GID11, GID12");
    EXPECT_EQ(at(&file, "/GPOS/ClassDef1#1"), "class 1 : GID11, GID12");
    rows("/GPOS", "GIDPairValues", {"GID1", "GID2"}, {{"5", "6"}});
    EXPECT_EQ(at(&file, "/GPOS/GIDPairValues#0"), "GID5 - GID6 adjustment");
    rows("/GPOS", "ClassPairValues", {"Class1", "Class2"}, {{"2", "3"}});
    EXPECT_EQ(at(&file, "/GPOS/ClassPairValues#0"), "class 2 - class 3 adjustment");
    rows("/GPOS", "XDevTab", {"Size"}, {{"12"}});
    EXPECT_EQ(at(&file, "/GPOS/XDevTab#0"), "x-correction value for 12 ppem");
    rows("/GSUB", "XDevTab", {"Size"}, {{"12"}});
    EXPECT_EQ(at(&file, "/GSUB/XDevTab#0"), "no further information"); // GPOS only
    rows("/GPOS", "Input", {"Class"}, {{"4"}});
    EXPECT_EQ(at(&file, "/GPOS/Input#0"), "any Input class 4 glyph");
    rows("/GPOS", "Lookup", {"LookupListIndex", "SequenceIndex"}, {{"7", "1"}});
    EXPECT_EQ(at(&file, "/GPOS/Lookup#0"), "apply lookup 7 at position 1");
}

// The glyph-name printers: names in a font, GID%1 outside one, lists cut
// at a length with the count of names not shown.
TEST_F(CommentTest, GlyphNamePrinters)
{
    Warnings quiet;
    const QString path = copyFont("DejaVuSans.ttf", "names.ttf");
    QZYNffOTF f(path, 0);
    QZYNffNode *head = f.findNode("/OTF/head");
    QString s;
    dict.printGlyphName(s, head, 36u, false);
    EXPECT_EQ(s, "A");
    dict.printGlyphName(s, head, QZYNffOTFNodeDict::NoGlyph, false);
    EXPECT_EQ(s, "A.noindex.");
    s.clear();
    dict.printGlyphName(s, head, 999999u, false);
    EXPECT_EQ(s, "GID999999");
    Root file;
    Rows *list = new Rows(&file, "L", {"GID"}, {{"1"}, {"2"}, {"3"}});
    s.clear();
    dict.printGlyphName(s, &file, 4294967295u, false);
    EXPECT_EQ(s, "GID4294967295");
    s.clear();
    dict.printGlyphName(s, list, "nothing", false);
    EXPECT_EQ(s, "GID4294967295");
    s.clear();
    dict.printGlyphNameList(s, list, "GID", 64);
    EXPECT_EQ(s, "GID1, GID2, GID3");
    EXPECT_FALSE(list->loaded());
    // "GID1, " (6) + "GID2, " (6) + the template (13) exceeds 24.
    s.clear();
    dict.printGlyphNameList(s, list, "GID", 24);
    EXPECT_EQ(s, "GID1, ... (2 more)");
    EXPECT_EQ(list->loadedIndex(), 1u);
    s = "x";
    dict.printGlyphNameList(s, nullptr, "GID", 64);
    EXPECT_EQ(s, "x");
    // With a remark: DejaVuSans is no CFF font, so no remark is asked.
    EXPECT_FALSE(QZYNffOTF::isOTFGlyphNameComment(head, 0));
    EXPECT_FALSE(QZYNffOTF::isOTFGlyphNameComment(&file, 0));
}

// FreeSerif's 'CFF ' node with a glyph list of known names beside it (the
// CFF dictionary nodes are not built here): glyph names with their place in
// the predefined charsets; the charset remark of the list's description,
// none in a CID-keyed font.
TEST_F(CommentTest, CffGlyphNamesAndRemarks)
{
    Warnings quiet;
    const QString path = copyFont("FreeSerif.otf", "remarks.otf");
    QZYNffOTF f(path, 0);
    QZYNffNode *cff = f.findNode("/OTF/CFF ");
    ASSERT_NE(cff, nullptr);
    cff->childNodes(3);
    std::vector<std::vector<std::string>> ids(300, std::vector<std::string>{"g"});
    ids[0] = {".notdef"};
    ids[1] = {"space"};
    ids[2] = {"exclam"};
    ids[3] = {"zzz"};
    ids[250] = {"foo"};
    new Rows(cff, "GlyphInfo", {"id"}, ids);
    QZYNffOTFMainNode *font = f.mainNode(0);
    font->invalidateInstantAccessData();
    ASSERT_TRUE(QZYNffOTF::isOTFGlyphNameComment(cff, 0));
    EXPECT_EQ(at(&f, "/OTF/CFF /GlyphInfo#1"), "space, ISOAdobe or Expert or Expert Subset");
    EXPECT_EQ(at(&f, "/OTF/CFF /GlyphInfo#2"), "exclam, ISOAdobe");
    EXPECT_EQ(at(&f, "/OTF/hmtx/List#3"), "zzz, iso=quotedbl, exp=Hungarumlautsmall, sub=dollarsuperior");
    EXPECT_EQ(at(&f, "/OTF/hmtx/List#250"), "foo, GID 250 out of charset range");
    // Names made from the Unicode value or the index have no remark.
    ASSERT_GT(font->uniCode(400), 0);
    EXPECT_EQ(at(&f, "/OTF/hmtx/List#400"),
              "uni" + QString("%1").arg(font->uniCode(400), 4, 16, QChar('0')).toUpper());
    unsigned plain = 300;
    while (plain < 10000 && font->uniCode(plain) != 0)
        ++plain;
    ASSERT_LT(plain, 10000u);
    EXPECT_EQ(at(&f, QString("/OTF/hmtx/List#%1").arg(plain).toLatin1().constData()), QString("GID%1").arg(plain));
    // The description of the list names the store's charset; its label does not.
    static const char *const charsets[] = {", custom-charset", ", ISOAdobe charset", ", Expert charset",
                                           ", ISOAdobe or Expert charset", ", Expert Subset charset",
                                           ", ISOAdobe or Expert Subset charset", ", Expert or Expert Subset charset",
                                           ", ISOAdobe or Expert or Expert Subset charset"};
    const int32_t c = uglCffCharsetCompliance(font->glyphlist());
    ASSERT_TRUE(c >= 0 && c <= 7);
    QZYNffNode *info = f.findNode("/OTF/CFF /GlyphInfo");
    EXPECT_EQ(dict.description(info), QString("CFF /GlyphInfo") + charsets[c]);
    EXPECT_EQ(dict.label(info), "CFF /GlyphInfo");
    new Holder(cff, "Encoding");
    const int32_t e = uglCffEncodingCompliance(font->glyphlist());
    EXPECT_EQ(dict.description(f.findNode("/OTF/CFF /Encoding")),
              QString("CFF /Encoding") + (e == 1 ? ", Standard Encoding" : e == 2 ? ", Expert Encoding"
                                                                                 : ", custom-encoding"));
    // The CID-keyed font of the collection gets no remark.
    const QString cjk = copyFont("NotoSansCJK-Regular.ttc", "remarks.ttc");
    QZYNffOTF g(cjk, 0);
    QZYNffNode *cid = g.findNode("/TTC/OTF1/CFF ");
    ASSERT_NE(cid, nullptr);
    cid->childNodes(3);
    new Holder(cid, "GlyphInfo");
    new Holder(cid, "Encoding");
    EXPECT_EQ(dict.description(g.findNode("/TTC/OTF1/CFF /GlyphInfo")), "CFF /GlyphInfo");
    EXPECT_EQ(dict.description(g.findNode("/TTC/OTF1/CFF /Encoding")), "CFF /Encoding");
    EXPECT_EQ(g.mainNode(0)->outlineTypeFlags() & 6, 6);
}

TEST_F(CommentTest, CompositeGlyphLabel)
{
    Warnings quiet;
    const QString path = copyFont("DejaVuSans.ttf", "composite.ttf");
    QZYNffOTF f(path, 0);
    const std::string font = path.toStdString();
    // The first composite glyph and its component count, by fontTools.
    const int gid = std::stoi(fontToolsEval(
        font, "[i for i, n in enumerate(f.getGlyphOrder()) if f['glyf'][n].isComposite()][0]"));
    const std::string parts = fontToolsEval(
        font, "len(f['glyf'][f.getGlyphOrder()[" + std::to_string(gid) + "]].components)");
    QZYNffNode *data = f.findNode(("/OTF/glyf/List#" + std::to_string(gid) + "/glyphData").c_str());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(dict.label(data).toStdString(), parts + " Components");
    EXPECT_EQ(at(&f, ("/OTF/glyf/List#" + std::to_string(gid) + "/glyphData/Components#0").c_str()).toStdString(),
              fontToolsEval(font, "f['glyf'][f.getGlyphOrder()[" + std::to_string(gid) + "]].components[0].glyphName"));
}

// The mappings of a variation subtable (format 14) tell whether the
// Unicode subtable maps the code to the same glyph: fontTools lists the
// default sequences without a glyph, and a non-default one that happens to
// name the Unicode glyph counts as default too.
TEST_F(CommentTest, VariationSequenceDefaults)
{
    Warnings quiet;
    const QString path = copyFont("NotoSansCJK-Regular.ttc", "uvs.ttc");
    QZYNffOTF f(path, 0);
    std::string dump;
    ASSERT_TRUE(cachedCommandOutput(
        "uvs_defaults_cjk0",
        fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; "
                            "f = TTFont(sys.argv[1], fontNumber=0, lazy=True); u = f.getBestCmap(); "
                            "t = [t for t in f['cmap'].tables if t.format == 14][0]; "
                            "print(' '.join('%d:%d:%s' % (v, c, 'd' if g is None or g == u.get(c) else 'n') "
                            "for v in (0xfe00, 0xe0101) for c, g in sorted(t.uvsDict[v])))\" '" +
            fontPath("NotoSansCJK-Regular.ttc") + "'",
        {fontPath("NotoSansCJK-Regular.ttc")}, &dump));
    std::map<std::pair<int, int>, bool> expected;
    std::istringstream in(dump);
    for (std::string item; in >> item;) {
        int v = 0, c = 0;
        char kind = 0;
        ASSERT_EQ(sscanf(item.c_str(), "%d:%d:%c", &v, &c, &kind), 3) << item;
        expected[{v, c}] = kind == 'd';
    }
    int defaults = 0;
    for (const auto &e : expected)
        defaults += e.second;
    ASSERT_GT(defaults, 0);
    ASSERT_LT(defaults, int(expected.size()));
    const int sub = findElement(f, "/TTC/OTF1/cmap/List", [](QZYNffList *l) { return l->findINumber("format") == 14; });
    ASSERT_GE(sub, 0);
    const std::string list = "/TTC/OTF1/cmap/List#" + std::to_string(sub) + "/GlyphMapping";
    QZYNffList *codes = qobject_cast<QZYNffList *>(f.findNode(list.c_str()));
    ASSERT_NE(codes, nullptr);
    std::map<std::pair<int, int>, bool> seen;
    for (unsigned i = 0; i < codes->count(); ++i) {
        ASSERT_TRUE(codes->load(i)) << i;
        const std::pair<int, int> key{codes->findINumber("varSelector"), codes->findINumber("Code")};
        if (!expected.count(key))
            continue;
        const QString text = at(&f, (list + "#" + std::to_string(i)).c_str());
        const bool isDefault = text.endsWith(", default");
        EXPECT_TRUE(isDefault || text.endsWith(", non-default")) << text.toStdString();
        EXPECT_EQ(isDefault, expected[key]) << key.first << " " << key.second << ": " << text.toStdString();
        seen[key] = isDefault;
    }
    EXPECT_EQ(seen.size(), expected.size());
}

// The glyph-name and encoding remarks on the real "GlyphInfo" and "Encoding"
// nodes of FreeSerif.otf, against fontTools' predefined charsets and Standard
// encoding (tests/tools/cff_name_remarks.py): every glyph up to 300 and every
// 37th after it names its glyph with the charsets whose name at its index it
// is, the charsets' names there when none is, or "out of charset range"; every
// code 0-255 shows the font's glyph and says Standard exactly where the
// Standard encoding names that glyph.
TEST_F(CommentTest, CffRemarksOnFreeSerifNodes)
{
    Warnings quiet;
    const std::string font = fontPath("FreeSerif.otf");
    std::string out;
    ASSERT_TRUE(cachedCommandOutput("cff_name_remarks_freeserif",
                                    fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/cff_name_remarks.py' '" + font + "'",
                                    {font, std::string(VELMO_TEST_TOOLS) + "/cff_name_remarks.py"}, &out));
    QZYNffOTF f(QString::fromStdString(font), 0);
    QZYNffNode *cff = f.findNode("/OTF/CFF ");
    ASSERT_NE(cff, nullptr);
    cff->childNodes(3);
    ASSERT_TRUE(QZYNffOTF::isOTFGlyphNameComment(cff, 0));
    static const char *const sets[] = {"", ", ISOAdobe", ", Expert", ", ISOAdobe or Expert", ", Expert Subset",
                                       ", ISOAdobe or Expert Subset", ", Expert or Expert Subset",
                                       ", ISOAdobe or Expert or Expert Subset"};
    int glyphs = 0, codes = 0, standard = 0;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        std::istringstream w(line);
        std::string kind, name;
        int n = 0;
        w >> kind >> n >> name;
        if (kind == "glyph") {
            if (n > 300 && n % 37 != 0)
                continue;
            int bits = 0;
            std::string iso, exp, sub;
            w >> bits >> iso >> exp >> sub;
            std::string want = name;
            if (bits < 0) {
                want += ", GID " + std::to_string(n) + " out of charset range";
            } else if (bits > 0) {
                want += sets[bits];
            } else {
                if (iso != "-") want += ", iso=" + iso;
                if (exp != "-") want += ", exp=" + exp;
                if (sub != "-") want += ", sub=" + sub;
            }
            const std::string path = "/OTF/CFF /GlyphInfo#" + std::to_string(n);
            EXPECT_EQ(at(&f, path.c_str()).toStdString(), want) << path;
            ++glyphs;
        } else if (kind == "code") {
            std::string std;
            w >> std;
            const std::string path = "/OTF/CFF /Encoding#" + std::to_string(n);
            EXPECT_EQ(f.findValue((path + "/id").c_str()).toStdString(), name) << path;
            const std::string c = at(&f, path.c_str()).toStdString();
            const bool isStd = name == std;
            standard += isStd;
            EXPECT_EQ(c.compare(0, 8, "Standard") == 0, isStd) << path << ": " << c;
            if (c.compare(0, 16, "custom-encoding;") == 0) {
                EXPECT_EQ(c.substr(0, 22 + std.size()), "custom-encoding; std=" + std + ",") << path;
            }
            ++codes;
        }
    }
    EXPECT_GT(glyphs, 300);
    EXPECT_EQ(codes, 256);
    EXPECT_GT(standard, 200);  // FreeSerif is read with the Standard encoding
}

} // namespace test_nodecomments
} // namespace
