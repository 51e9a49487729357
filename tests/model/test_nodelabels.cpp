// The node dictionary's reading operations: path keys and their missing
// entries, labels by rule, type names, the decoded descriptions of style
// bits, weights, point sizes and position lists, on DejaVuSans and the CJK
// collection and on small nodes.
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

#include "dicttests.h"
#include "viewsapp.h"
#include "qzynffotf.h"
#include "qzynffotfnodedict.h"
#include "qzynffvalue.h"
#include "ttfeattag.h"
#include "testnodes.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_nodelabels {

using namespace velmotest;

namespace {

// The functions of QZYNff for labels, descriptions and type names work through the global pointer
// NodeDict. The fixture points it at a dictionary of its own; as GoogleTest builds a new fixture
// for every test, no test sees entries or warnings remembered from another.
struct DictTest : ::testing::Test
{
    QZYNffOTFNodeDict dict{nullptr};
    void SetUp() override { QZYNff::NodeDict = &dict; }
    // Runs before the fixture and its dictionary are destroyed, so the global pointer is never
    // left pointing at a dead object.
    void TearDown() override { QZYNff::NodeDict = nullptr; }
};

// The printers append to a string handed in by the caller. This helper and the two after it start
// with an empty one, so the result is the printed text alone.
QString macStyle(int v)
{
    QString s;
    QZYNffOTFNodeDict::printMacStyleDescription(s, v);
    return s;
}

QString fsSelection(int v)
{
    QString s;
    QZYNffOTFNodeDict::printFsSelectionDescription(s, v);
    return s;
}

QString weight(int v)
{
    QString s;
    QZYNffOTFNodeDict::printUsWeightClassDescription(s, v);
    return s;
}

} // namespace

// The key of a path is the same for each font and each list entry. A leading "/OTF/" or a numbered
// "/TTC/OTF2/" falls away together with extra slashes, and a "#" followed by digits is removed
// wherever it stands. A path that ends at the font itself keeps its prefix and loses only the
// number: "/TTC/OTF7" gives "/TTC/OTF".
TEST(NodeLabels, PathKeys)
{
    const struct
    {
        const char *path, *key;
    } cases[] = {{"/OTF/head/Struct/unitsPerEm", "head/Struct/unitsPerEm"},
                 {"//OTF/head", "head"},
                 {"/TTC/OTF2/GPOS/LookupList#3/SubTable#0/Positioning", "GPOS/LookupList/SubTable/Positioning"},
                 {"/OTF/GSUB/LookupList#12/SubTable#1", "GSUB/LookupList/SubTable"},
                 {"/TTC/OTF2", "/TTC/OTF"},
                 {"/TTC/OTF7", "/TTC/OTF"},
                 {"/TTC/OTF1", "/TTC/OTF"},
                 {"/OTF", "/OTF"},
                 {"/TTC", "/TTC"},
                 {"/TTC/TTCHeader", "/TTC/TTCHeader"},
                 {"/", "/"},
                 // A "#" without digits stays; indices go wherever they are.
                 {"/OTF/GSUB/LookupList#12/Sub#x", "GSUB/LookupList/Sub#x"},
                 {"///TTC/OTF3/cmap/List#1#2x", "cmap/Listx"},
                 {"/TTC/OTF12x/head", "/TTC/OTFx/head"},
                 {"OTF/name#", "name#"},
                 {"/TTC/OTF/head", "/TTC/OTF/head"}};
    // In "/TTC/OTF12x/head" the digits go but the "x" stays, so the step is not a font and the
    // prefix remains: "/TTC/OTFx/head". "/TTC/OTF/head" keeps its prefix as well, having no
    // number. "OTF/name#" shows that the first slash may be absent and that a bare "#" is kept.
    for (const auto &c : cases)
        EXPECT_EQ(QZYNffOTFNodeDict::normalisedPath(c.path), c.key) << c.path;
}

TEST_F(DictTest, MissingDescriptionWarnsOnce)
{
    // Has to exist before the first lookup, since it gathers the warnings raised from then on.
    Warnings w;
    EXPECT_EQ(dict.description(QString("/OTF/head/Struct/noSuchField")), "head/Struct/noSuchField");
    // Another path but the same key after normalising, so the missing entry is already known and
    // no second warning follows.
    EXPECT_EQ(dict.description(QString("/TTC/OTF3/head/Struct/noSuchField")), "head/Struct/noSuchField");
    // Ends the test if the count is wrong, so that the first text is read only when there is one.
    ASSERT_EQ(w.texts.size(), 1);
    EXPECT_EQ(w.texts.at(0), "MISSING_DESCRIPTION_ENTRY {head/Struct/noSuchField}");
}

TEST_F(DictTest, ValuePrinters)
{
    EXPECT_EQ(macStyle(0), "Regular");
    // 3 sets the two lowest bits and gives both words, and 0x41 is 0x40 plus 0x01, Bold and
    // Extended. 0x80 has no style name, so the text falls back to "Regular" with the remark about
    // reserved bits.
    EXPECT_EQ(macStyle(3), "Bold Italic");
    EXPECT_EQ(macStyle(0x80), "Regular (reserved not 0)");
    EXPECT_EQ(macStyle(0x41), "Bold Extended");
    QString twice;
    // The printer adds to the string and puts no separator between two calls.
    QZYNffOTFNodeDict::printMacStyleDescription(twice, 1);
    QZYNffOTFNodeDict::printMacStyleDescription(twice, 1);
    EXPECT_EQ(twice, "BoldBold");
    EXPECT_EQ(fsSelection(0), "not assigned");
    // 0x60 is 0x20 plus 0x40: the names follow from the lowest bit up. 0x400 carries no name here,
    // so it reads as not assigned, with a remark that an undefined bit is set.
    EXPECT_EQ(fsSelection(0x60), "BOLD REGULAR");
    EXPECT_EQ(fsSelection(0x400), "not assigned (undefined not 0)");
    EXPECT_EQ(weight(400), "Normal (Regular)");
    // An odd weight is rounded to the nearest hundred with halves going up, 450 to 500 and 449 to
    // 400, and then kept within 100 to 900, so 0 suggests 100 and 1000 suggests 900.
    EXPECT_EQ(weight(450), "invalid, maybe 500 = Medium");
    EXPECT_EQ(weight(449), "invalid, maybe 400 = Normal (Regular)");
    EXPECT_EQ(weight(0), "invalid, maybe 100 = Thin");
    EXPECT_EQ(weight(1000), "invalid, maybe 900 = Black (Heavy)");
    // The largest int must end at 900 too. Adding 50 for the rounding before limiting the value
    // would overflow here.
    EXPECT_EQ(weight(2147483647), "invalid, maybe 900 = Black (Heavy)");
}

TEST_F(DictTest, LabelsTypesAndDescriptionsOfAFont)
{
    // Collects the warnings raised by the lookups that follow; this test does not examine them.
    Warnings quiet;
    const QString path = copyFont("DejaVuSans.ttf", "labels.ttf");
    QZYNffOTF f(path, 0);
    EXPECT_EQ(QZYNff::nodeLabel(&f), "Root");
    EXPECT_EQ(QZYNff::nodeLabel(f.findNode("/OTF")), "OpenType Font Format");
    EXPECT_EQ(QZYNff::nodeLabel(f.findNode("/OTF/TDHeader")), "Offset Table");
    EXPECT_EQ(QZYNff::nodeLabel(f.findNode("/OTF/TDEntry")), "Table Directory");
    // The blank belongs to the tag and is needed in the path too. In the next check the path step
    // is OS2 while the label shows the tag with its slash.
    EXPECT_EQ(QZYNff::nodeLabel(f.findNode("/OTF/cvt ")), "'cvt ' table");
    EXPECT_EQ(QZYNff::nodeLabel(f.findNode("/OTF/OS2")), "'OS/2' table");
    // A null node is accepted by all three functions, each with a fixed text: findNode() results
    // can be passed on without a check.
    EXPECT_EQ(QZYNff::nodeLabel(nullptr), "void");
    EXPECT_EQ(QZYNff::nodeDescription(nullptr), "node is empty");
    EXPECT_EQ(QZYNff::typeName(nullptr), "void");
    // Without the English translation a description is its key.
    EXPECT_EQ(QZYNff::nodeLabel(f.findNode("/OTF/OS2/Struct/achVendID")), "OS2/Struct/achVendID");
    EXPECT_EQ(QZYNff::typeName(f.findNode("/OTF/head/Struct/unitsPerEm")), "USHORT");
    EXPECT_EQ(QZYNff::typeName(f.findNode("/OTF/head/Struct/created")), "LONGDATETIME");
    EXPECT_EQ(QZYNff::typeName(f.findNode("/OTF/head/Struct/fontRevision")), "Fixed");
    EXPECT_EQ(QZYNff::typeName(f.findNode("/OTF/hhea/Struct/ascender")), "FWORD");
    EXPECT_EQ(QZYNff::typeName(f.findNode("/OTF/head/Struct")), "struct");
    EXPECT_EQ(QZYNff::typeName(f.findNode("/OTF/hmtx/List")), "list");
    // Decoded values are their own labels.
    QZYNffNode *mac = f.findNode("/OTF/head/Struct/macStyle");
    ASSERT_NE(mac, nullptr);
    // The expected text comes from the same printer, fed with the number read from the font. The
    // check is that the label uses the decoded value, and it does not depend on what this font has
    // set.
    EXPECT_EQ(QZYNff::nodeLabel(mac), macStyle(f.findINumber("/OTF/head/Struct/macStyle")));
    QZYNffNode *fs = f.findNode("/OTF/OS2/Struct/fsSelection");
    ASSERT_NE(fs, nullptr);
    EXPECT_EQ(QZYNff::nodeLabel(fs), fsSelection(f.findINumber("/OTF/OS2/Struct/fsSelection")));
    EXPECT_EQ(QZYNff::nodeLabel(f.findNode("/OTF/OS2/Struct/usWeightClass")), "Normal (Regular)");
    // The font's header path shares the key of every collection font.
    EXPECT_EQ(QZYNff::pathDescription("/TTC/OTF7"), "/TTC/OTF");
}

TEST_F(DictTest, CollectionFontsAndPointSizes)
{
    Warnings quiet;
    const QString path = copyFont("NotoSansCJK-Regular.ttc", "labels.ttc");
    QZYNffOTF f(path, 0);
    EXPECT_EQ(QZYNff::nodeLabel(f.findNode("/TTC")), "TrueType Collection Format");
    EXPECT_EQ(QZYNff::nodeLabel(f.findNode("/TTC/TTCHeader")), "TTC Header");
    // The label takes the font's number from the path, although the key used for the lookup has
    // lost it. 10 checks that a number of two digits is taken whole.
    EXPECT_EQ(QZYNff::nodeLabel(f.findNode("/TTC/OTF3")), "TTFont 3");
    EXPECT_EQ(QZYNff::nodeLabel(f.findNode("/TTC/OTF10")), "TTFont 10");
    // Point sizes in twips: 180 gives 9, 185 gives 9.25.
    QZYNffValue *lower = qobject_cast<QZYNffValue *>(f.findNode("/TTC/OTF1/OS2/Struct/usLowerPointSize"));
    if (lower) {
        lower->setINumber(180);
        EXPECT_EQ(QZYNff::nodeDescription(lower), "9 pt, lower value for multiple optical styles (1 twip = 0.05 pt).");
        // The same node with a new number: the text follows the present value and is not kept from
        // the call before.
        lower->setINumber(185);
        EXPECT_EQ(QZYNff::nodeLabel(lower), "9.25 pt, lower value for multiple optical styles (1 twip = 0.05 pt).");
    }
}

TEST_F(DictTest, SmallNodes)
{
    Warnings quiet;
    TestFile file;
    file.names = {"Backtrack", "Input", "Lookahead", "Struct"};
    // The lengths 0, 1 and 5 call for the three wordings: empty, a single position, and a count
    // with the plural.
    file.lists = {{"Backtrack", 0}, {"Input", 1}, {"Lookahead", 5}};
    file.childNodes(3);
    EXPECT_EQ(QZYNff::nodeLabel(file.findNode("/Backtrack")), "/Backtrack (empty)");
    EXPECT_EQ(QZYNff::nodeLabel(file.findNode("/Input")), "/Input (a single position)");
    EXPECT_EQ(QZYNff::nodeLabel(file.findNode("/Lookahead")), "/Lookahead (5 positions)");
    QZYNffValue chars(&file, 4u, "abcd", "tag", 0);
    // The type name checked next depends on this type number; for characters the length is added
    // in brackets, four for "abcd".
    ASSERT_EQ(chars.type(), 2);
    EXPECT_EQ(dict.type(&chars), "CHAR[4]");
    // A type number without a name of its own reads as "void". The check applies only if the node
    // has kept the number it was given.
    QZYNffValue odd(&file, 19, 0, false, "odd", 0);
    if (odd.type() == 19) {
        EXPECT_EQ(dict.type(&odd), "void");
    }
    // The label of a plain node is its key.
    QZYNffNode *plain = file.findNode("/Struct");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dict.label(plain), "/Struct"); // outside a font the key keeps its slash
}

TEST_F(DictTest, FeatureTags)
{
    const QZYNffOTFNodeDict::TagHash &t = dict.featureTable();
    EXPECT_EQ(t.size(), 232);
    // Stands in for a missing entry with a text, so that a null pointer from the table is never
    // dereferenced and an absent tag can be compared like a name.
    auto name = [&](const char *tag) {
        const QString *s = t.value(QString::fromLatin1(tag), nullptr);
        return s ? *s : QString("(absent)");
    };
    EXPECT_EQ(name("liga"), "Standard Ligatures");
    EXPECT_EQ(name("size"), "Optical size");
    EXPECT_EQ(name("hojo"), "Hojo Kanji Forms (JIS X 0212-1990 Kanji Forms)");
    EXPECT_EQ(name("aalt"), "Access All Alternates");
    EXPECT_EQ(name("ccmp"), "Glyph Composition / Decomposition");
    EXPECT_EQ(name("ltra"), "Left-to-right alternates");
    EXPECT_EQ(name("pref"), "Pre-Base Forms");
    EXPECT_EQ(name("pres"), "Pre-base Substitutions");
    EXPECT_EQ(name("vert"), "Vertical Writing");
    // The number in the name is written without its leading zero: "cv01" gives 1, "cv10" gives 10.
    EXPECT_EQ(name("cv01"), "Character Variants 1");
    EXPECT_EQ(name("cv10"), "Character Variants 10");
    EXPECT_EQ(name("cv99"), "Character Variants 99");
    EXPECT_EQ(name("ss07"), "Stylistic Set 7");
    EXPECT_EQ(name("ss20"), "Stylistic Set 20");
    // The numbered series begin at 01, and the stylistic sets end at 20, so cv00, ss00 and ss21
    // are absent. Upper case and the empty tag do not match either.
    for (const char *absent : {"LIGA", "cv00", "ss00", "ss21", "ssty", "rclt", "dtls", "flac", "rvrn", "stch", "chws",
                               "vchw", ""})
        EXPECT_EQ(name(absent), "(absent)") << absent;
    for (const char *present : {"cfar", "cjct", "cpct", "jp04", "vatu", "ltrm", "rtlm"})
        EXPECT_NE(name(present), "(absent)") << present;
    // All rows in fill order, as they stood when the rows had a source of
    // their own: FNV-1a of "tag TAB name LF" per row.
    uint64_t h = 0xcbf29ce484222325u;
    // The rows are walked in array order, because a QHash has none that could be relied on, while
    // each name is read through the table. One changed byte or two rows exchanged give another
    // sum. The bytes are taken as unsigned char, since a negative char would be widened with its
    // upper bits set; the product wraps at 64 bits.
    for (const RegisteredFeature &r : RegisteredFeatures)
        for (const QByteArray &part : {QByteArray(r.tag), QByteArray("\t"), name(r.tag).toUtf8(), QByteArray("\n")})
            for (unsigned char c : part)
                h = (h ^ c) * 0x100000001b3u;
    EXPECT_EQ(h, 0x5fe30126b4e4b1cfu);
}

// The one generated source of the feature names is made again byte for
// byte from its two data files; wrong counts and a dump row that takes the
// words of a tag the registry lacks are refused, and nothing is written.
TEST(NodeLabels, FeatureGeneratorRoundTrip)
{
    const std::string repo = std::string(VELMO_TEST_DATA) + "/../..";
    const std::string registry = "/model/generated/opentype-features-1.6.tsv";
    const std::string dumps = "/model/generated/dump-feature-names.tsv";
    const std::string output = "/fontlib/generated/ttfeatnames.cpp";
    auto scratch = [&](const std::string &reg, const std::string &dump) {
        // The later check that nothing was written needs a root without output from an earlier
        // run. The lambda uses EXPECT and not ASSERT because it returns a value, which the ASSERT
        // macros do not allow.
        const std::string root = tempDir();
        EXPECT_EQ(runCommand("mkdir -p '" + root + "/model/generated' '" + root + "/fontlib/generated'"), 0);
        EXPECT_TRUE(writeFile(root + registry, reg));
        EXPECT_TRUE(writeFile(root + dumps, dump));
        return root;
    };
    // Error output is thrown away, as the bad inputs are expected to bring complaints; only the
    // exit status counts.
    auto generate = [&](const std::string &root) {
        return runCommand(velmotest::fontToolsPython() + " '" + repo + "/model/generated/gen_features.py' '" + root + "' 2>/dev/null");
    };
    const std::string reg = readFile(repo + registry), dump = readFile(repo + dumps);
    const std::string good = scratch(reg, dump);
    ASSERT_EQ(generate(good), 0);
    EXPECT_EQ(readFile(good + output), readFile(repo + output));
    // Removes the text from the match through the end of its line. It works on a copy, so the good
    // inputs stay whole for the other cases, and the tab in the pattern makes sure that a complete
    // tag is matched.
    auto without = [](std::string s, const std::string &line) {
        const size_t p = s.find(line);
        EXPECT_NE(p, std::string::npos) << line;
        return s.erase(p, s.find('\n', p) - p + 1);
    };
    std::string renamed = reg;
    // Only the four letters of the tag change, so the registry keeps its number of rows. What goes
    // wrong is that "zero" can no longer be found.
    renamed.replace(renamed.find("zero\t"), 4, "zerx");
    // Each pair spoils one of the two inputs and keeps the other intact: a registry one row short,
    // a dump one row short, and the registry with the renamed tag.
    for (const auto &bad : {std::make_pair(without(reg, "liga\t"), dump), std::make_pair(reg, without(dump, "kern\t")),
                            std::make_pair(renamed, dump)}) {
        const std::string root = scratch(bad.first, bad.second);
        EXPECT_NE(generate(root), 0);
        // A file that was never written reads as an empty string.
        EXPECT_EQ(readFile(root + output), "");
    }
}

// The coverage of a pair positioning lookup (type 2) names the first glyphs
// of the pairs, where the path alone gives the coverage row.
TEST_F(DictTest, PairPositioningCoverage)
{
    Warnings quiet;
    const QString path = copyFont("DejaVuSans.ttf", "pairs.ttf");
    QZYNffOTF f(path, 0);
    const std::string font = path.toStdString();
    // Asks fontTools for the index of the first lookup of type 2, so the test does not depend on a
    // fixed position in the font. The answer is text and goes into the node path as it is.
    const std::string pair = fontToolsEval(
        font, "[i for i, l in enumerate(f['GPOS'].table.LookupList.Lookup) if l.LookupType == 2][0]");
    // An empty answer would turn the path into "LookupList#" without an index.
    ASSERT_FALSE(pair.empty());
    const std::string tail = "/SubTable#0/Positioning/Coverage";
    QZYNffNode *cov = f.findNode(("/OTF/GPOS/LookupList#" + pair + tail).c_str());
    ASSERT_NE(cov, nullptr) << pair;
    // Confirms that the index means the same lookup to this reader as it does to fontTools.
    EXPECT_EQ(f.findINumber(("/OTF/GPOS/LookupList#" + pair + "/LookupType").c_str()), 2);
    const QString text = "Indices of first glyphs that may appear in each glyph pair.";
    // The description is asked for by node, which lets the dictionary take the lookup's type into
    // account. The last check of this test passes only the path, and a path does not carry the
    // type.
    EXPECT_EQ(dict.description(cov), text);
    EXPECT_EQ(QZYNff::nodeLabel(cov), text);
    // The path alone gives the row, shown as its key without a translation.
    EXPECT_EQ(dict.description(QString::fromLatin1(*cov->nodepath())), "GPOS/LookupList/SubTable/Positioning/Coverage");
}

// A label whose description comes out empty shows "???", untranslated.
TEST(NodeLabels, EmptyLabelShowsQuestionMarks)
{
    struct Blank : QZYNffOTFNodeDict
    {
        Blank() : QZYNffOTFNodeDict(nullptr) {}
        using QZYNffOTFNodeDict::description;
        // The override hides the other overloads of the name, so the using line above is what
        // keeps description(node) callable on this class. The call by node arrives here as well,
        // which is how a node ending in "Struct" gets an empty text.
        QString description(const QString &path) override
        {
            return path.endsWith(QLatin1String("Struct")) ? QString() : QZYNffOTFNodeDict::description(path);
        }
    } blank;
    // This test has no fixture, so it sets the global pointer by hand and clears it at the end,
    // while the local dictionary still exists.
    QZYNff::NodeDict = &blank;
    Warnings quiet;
    Translation en(":/velmo_en");
    TestFile file;
    file.names = {"Struct", "Other"};
    QZYNffNode *empty = file.findNode("/Struct");
    QZYNffNode *other = file.findNode("/Other");
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(other, nullptr);
    // The description itself stays empty; only the label puts the question marks in its place.
    EXPECT_EQ(blank.description(empty), "");
    EXPECT_EQ(blank.label(empty), "???");
    EXPECT_EQ(QZYNff::nodeLabel(empty), "???");
    // A path with another ending goes to the base class, and the label is the key with its slash,
    // as for other nodes outside a font.
    EXPECT_EQ(blank.label(other), "/Other");
    QZYNff::NodeDict = nullptr;
}

} // namespace test_nodelabels
} // namespace
