// The node description table: texts of node paths under each translation,
// the messages each translation holds for the source texts, walks over the
// nodes of real fonts, and the extraction of the rows from their document.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "dicttests.h"
#include "viewsapp.h"
#include "generated/qzynffotfnodedictrows.h"
#include "qzynffotf.h"
#include "qzynffotfnodedict.h"
#include "ttfeattag.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_nodedescr {

using namespace velmotest;

namespace {

// The data macro is joined to the string at compile time, and the two steps up stay in the path
// for the file system to resolve. The result is also used to find the extraction script and the
// translation files.
std::string repoRoot() { return std::string(VELMO_TEST_DATA) + "/../.."; }

// The rows of the committed data file: key, source, English, Japanese kind.
struct DescrLine {
    // The source is the text a translator is asked for. It equals the key unless the row has a
    // source text of its own. An empty english field means the English resource holds no message
    // for that source.
    std::string key, source, english, japanese;
};

// The rows come back in file order, which callers rely on: one test compares them by index with
// the compiled table, and the document builder turns the index into the row's place number.
std::vector<DescrLine> descrLines()
{
    std::vector<DescrLine> out;
    std::istringstream in(readFile(repoRoot() + "/model/generated/nodedescr.tsv"));
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines and comment lines don't count as rows, so a key can't begin with '#'.
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> f;
        size_t a = 0;
        // Splitting by hand keeps empty fields, which rows without an English text need: "mvt",
        // tab, "mvt", tab, tab, "x" gives four fields with the third empty. Nothing is trimmed, so
        // blanks inside keys and at the end of texts survive.
        for (size_t b; (b = line.find('\t', a)) != std::string::npos; a = b + 1)
            f.push_back(line.substr(a, b - a));
        // The text after the last tab has no tab of its own to end it, so the loop leaves it for
        // this line. Three tabs therefore give four fields.
        f.push_back(line.substr(a));
        // A fatal assertion can't be used here, as it would return without a value. A malformed
        // line is reported and left out, which also shifts the index of the rows after it.
        EXPECT_EQ(f.size(), 4u) << line;
        if (f.size() == 4)
            out.push_back({f[0], f[1], f[2], f[3]});
    }
    return out;
}

// Source texts without a message (or with an empty one) in a resource.
std::set<std::string> untranslated(const char *resource)
{
    // The translator is loaded but not installed in the application, so the answers depend on this
    // one resource and not on a translation in force elsewhere. If loading fails, the lookups find
    // nothing and the result lists the source texts in full.
    QTranslator t;
    EXPECT_TRUE(t.load(resource));
    std::set<std::string> out;
    // A missing message comes back as a null string and an empty one as an empty string, and
    // isEmpty() is true for both. Rows that share a source text give one entry in the set.
    for (const nodedictrows::TextRow &r : nodedictrows::DescrRows)
        if (t.translate("QZYNffOTFNodeDict", r.text).isEmpty())
            out.insert(r.text);
    return out;
}

} // namespace

// Holds the data file and the compiled table together, row by row and in order. A change to one
// without the other fails here with the index of the row.
TEST(NodeDescriptions, RowsAsGenerated)
{
    const std::vector<DescrLine> lines = descrLines();
    // This has to stop the test, because the loop below indexes the compiled table with the data
    // file's row numbers and a longer data file would read past its end.
    ASSERT_EQ(lines.size(), std::size(nodedictrows::DescrRows));
    std::set<std::string> keys;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].key, nodedictrows::DescrRows[i].key) << i;
        EXPECT_EQ(lines[i].source, nodedictrows::DescrRows[i].text) << i;
        keys.insert(lines[i].key);
    }
    // Index 626 is read below, so there are at least 627 rows. The count of distinct keys is
    // smaller because the set folds the repeated pair at 524 and 525 into one.
    EXPECT_EQ(keys.size(), 626u);
    EXPECT_STREQ(nodedictrows::DescrRows[0].key, "/");
    EXPECT_STREQ(nodedictrows::DescrRows[626].key, "VORG/Header/numVertOriginYMetrics");
    // "OS2/Struct/version" twice in succession.
    EXPECT_STREQ(nodedictrows::DescrRows[524].key, "OS2/Struct/version");
    EXPECT_STREQ(nodedictrows::DescrRows[525].key, "OS2/Struct/version");
}

// Checks the way from a node path to its text. The lookup drops the font's prefix and the list
// indexes: "/TTC/OTF2/CPAL/Struct/palettes#2/colorRecords#7" is looked up as
// "CPAL/Struct/palettes/colorRecords". Paths in a single font and in a collection thus share one
// row.
TEST(NodeDescriptions, PathsUnderEnglish)
{
    // Declared before the dictionary, so the dictionary is built while the translation is in force
    // and is destroyed before it ends. The other tests that use a translation keep the same order.
    Translation en(":/velmo_en");
    QZYNffOTFNodeDict d(nullptr);
    const struct {
        // The texts are compared exactly, blanks included: the line gap of 'hhea' ends with a
        // blank and that of 'OS2' doesn't. A text that equals its key, such as "TDEntry/checkSum"
        // or "mvt", belongs to a row without an English message.
        const char *path, *text;
    } cases[] = {
        {"/", "File Format Root"},
        {"/OTF", "OpenType font format."},
        {"/TTC/OTF1", "OpenType font."},
        {"/TTC/OTF7", "OpenType font."},
        {"/TTC/OTF12", "OpenType font."},
        {"/TTC/TTCHeader/numFonts", "Number of fonts in TTC."},
        {"/TTC/OTF3/TDHeader/searchRange", "(Maximum power of 2 <= numTables) x 16."},
        {"/OTF/TDEntry#7/checkSum", "TDEntry/checkSum"},
        {"/OTF/CFF ", "Compact Font Format Table."},
        {"/OTF/cvt ", "Control Value Table."},
        {"/OTF/CID ", "CID"},
        {"/OTF/mvt ", "mvt"},
        {"/OTF/OS2", "OS/2 and Windows specific metrics table."},
        {"//OTF/head", "Font Header Table."},
        {"///OTF/head", "Font Header Table."},
        {"/OTF/hhea/Struct/lineGap", "Typographic line gap. "},
        {"/OTF/OS2/Struct/sTypoLineGap", "Typographic line gap."},
        {"/OTF/OS2/Struct/version", "OS/2 table version number."},
        {"/TTC/OTF3/head/Struct/unitsPerEm", "A power of 2 for TrueType outlines, 16 - 16384."},
        {"/OTF/PCLT/Struct/Version", "0x00010000 for version 1.0."},
        {"/OTF/cmap/List#2/GlyphMapping", "Code to GID list"},
        {"/TTC/OTF1/name/List#4/nameID", "Name ID."},
        {"/OTF/cvt /List", "'cvt ' value list"},
        {"/OTF/post/Header/underlinePosition", "Distance top of underline from baseline (negative = below baseline). "},
        {"/OTF/GPOS/LookupList#3/SubTable#0/Positioning/Coverage", "Coverage table listing all glyphs affected."},
        {"/OTF/GPOS/LookupList#0/SubTable#0/Positioning/EntryAnchor/AnchorFormat",
         "1  = coordinates only, 2 = with anchor point, 3 = with device tables"},
        {"/OTF/GDEF/Header/version", "Version of the GDEF table-initially 0x00010000."},
        {"/OTF/GSUB/LookupList/SubTable/Substitution/Substitute", "GID to SUB list"},
        {"/OTF/CFF /FontInfo/Private/StdVW", "Dominant width of vertical stems."},
        {"/TTC/OTF2/CFF /FontInfo/FDArray#3/Private/BlueScale", "Pixel size limit for overshoot suppression."},
        {"/OTF/CFF /FontInfo/FDArray#1", "CID font dictionary array."},
        {"/OTF/CFF /FontInfo/nGlyphs", "Number of glyhs in CFF table."},
        {"/OTF/CFF /FontInfo/Private/LanguageGroup", "0 = Latin, Greek, ...  1 = Chinese ideographs and similar."},
        {"/OTF/EBLC/bitmapSizeTable#0/strike#12/metrics/horiAdvance", "Horizontal advance width in pixels."},
        {"/OTF/bloc/bitmapSizeTable#0/strike#12/metrics/horiAdvance", "Horizontal advance width in pixels."},
        {"/OTF/EBLC/bitmapSizeTable#4", "'EBLC' strikes"},
        {"/OTF/bloc/bitmapSizeTable#4", "'bloc' strikes"},
        {"/OTF/EBDT/Data#9", "'EBDT' bitmaps"},
        {"/OTF/bdat/Data#9", "'bdat' bitmaps"},
        {"/TTC/OTF2/CPAL/Struct/palettes#2/colorRecords#7", "Array of color records."},
        {"/OTF/COLR/Header/Version", "Table version number (0)."},
        {"/OTF/VORG/Header/numVertOriginYMetrics", "Number of 'VORG' entries."},
    };
    // Collects warnings from here to the end of the test. The check for an empty list must
    // therefore come before the lookups that are meant to miss.
    Warnings w;
    for (const auto &c : cases)
        EXPECT_EQ(d.description(QString::fromLatin1(c.path)), QString::fromLatin1(c.text)) << c.path;
    // Every path above has a row: nothing is reported missing.
    EXPECT_TRUE(w.texts.isEmpty()) << w.texts.join("\n").toStdString();
    // A tag without a row warns once and is its own text.
    EXPECT_EQ(d.description(QString("/OTF/MATH")), "MATH");
    // This path leads to the same key as the one before it, so it must not warn again. The repeat
    // is judged by key and not by path.
    EXPECT_EQ(d.description(QString("/TTC/OTF2/MATH")), "MATH");
    EXPECT_EQ(d.description(QString("/OTF/head/Struct/noSuchField")), "head/Struct/noSuchField");
    EXPECT_EQ(d.description(QString("/OTF/head/Struct/noSuchField")), "head/Struct/noSuchField");
    // Four lookups missed but only two warnings are expected, one for each key, in the order in
    // which the keys were first asked for.
    EXPECT_EQ(w.texts, QStringList({"MISSING_DESCRIPTION_ENTRY {MATH}",
                                    "MISSING_DESCRIPTION_ENTRY {head/Struct/noSuchField}"}));
    // Keys keep their case and their blanks.
    for (const char *missing : {"PCLT/Struct/version", "CPAL/Struct/Version", "COLR/Header/version",
                                "GDEF/Header/Version", "CFF/FontInfo", "cvt/List", "cmap/Header/numTables",
                                "OTF/head"})
        EXPECT_FALSE(d.descrTable().contains(QString::fromLatin1(missing))) << missing;
}

// Each part has a scope of its own, so one translation has ended before the next dictionary is
// built.
TEST(NodeDescriptions, WithoutAndUnderOtherTranslations)
{
    {
        // With no translation loaded a lookup falls back to the row's source text, which for these
        // three rows is the key itself. The row of a whole table has its tag without the padding
        // blank: "/OTF/CFF " shows "CFF".
        QZYNffOTFNodeDict d(nullptr);
        EXPECT_EQ(d.description(QString("/")), "/");
        EXPECT_EQ(d.description(QString("/OTF/CFF ")), "CFF");
        EXPECT_EQ(d.description(QString("/OTF/head/Struct/unitsPerEm")), "head/Struct/unitsPerEm");
    }
    {
        // The German resource holds the English texts, so English wording is the right result
        // here.
        Translation de(":/velmo_de");
        QZYNffOTFNodeDict d(nullptr);
        EXPECT_EQ(d.description(QString("/")), "File Format Root");
        EXPECT_EQ(d.description(QString("/OTF/cmap/List#0")), "'cmap' subtables");
    }
    {
        Translation jp(":/velmo_jp");
        QZYNffOTFNodeDict d(nullptr);
        // These rows stay in Latin script under Japanese for two different reasons. "TDEntry/tag",
        // "ALMX" and "CID" have no message and show their source text, while the 'OS2' and 'name'
        // rows hold an English text as their message.
        const struct {
            const char *path, *text;
        } shown[] = {
            {"/OTF/TDEntry#1/tag", "TDEntry/tag"},
            {"/OTF/ALMX", "ALMX"},
            {"/OTF/CID ", "CID"},
            {"/OTF/OS2", "OS/2 and Windows specific metrics table."},
            {"/OTF/name/Header/format", "Format selector (=0)."},
        };
        for (const auto &c : shown)
            EXPECT_EQ(d.description(QString::fromLatin1(c.path)), QString::fromLatin1(c.text)) << c.path;
        // For these rows the script is tested and not the wording: one character from the kana
        // blocks (3040 to 30ff) or the common ideographs (4e00 to 9fff) is enough. The translation
        // can be reworded without touching the test, but a fall back to English fails.
        for (const char *own : {"/", "/OTF/BASE", "/OTF/bdat", "/OTF/bloc", "/OTF/COLR", "/OTF/OS2/Struct/usLowerPointSize",
                                "/OTF/name/List#3/platformID", "/OTF/CPAL/Struct/palettes"}) {
            const QString t = d.description(QString::fromLatin1(own));
            EXPECT_TRUE(t.contains(QRegularExpression("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]")))
                << own << " " << t.toStdString();
        }
    }
}

// Which source texts each resource lacks, or holds empty, exactly.
TEST(NodeDescriptions, MessagesOfEachResource)
{
    // The sets are compared whole, so the test fails both when a message is lost and when one of
    // these texts gains a message. Giving one of them a translation means removing it from this
    // list.
    const std::set<std::string> english = {
        "TDEntry/tag", "TDEntry/checkSum", "TDEntry/offset", "TDEntry/length", "ALMX", "BBOX", "CID", "FNAM", "HFMX",
        "PNAM", "TSI0", "TSI1", "TSI2", "TSI3", "TSI4", "TSI5", "TYP1", "VFMX", "Zapf", "bhed", "cryp", "glnm",
        "mvt", "true", "ttcf", "typ1"};
    EXPECT_EQ(untranslated(":/velmo_en"), english);
    EXPECT_EQ(untranslated(":/velmo_de"), english);
    // Japanese holds a message wherever English does.
    EXPECT_EQ(untranslated(":/velmo_jp"), english);
    // Of the feature names, each resource holds 'aalt' alone, in English.
    for (const char *resource : {":/velmo_en", ":/velmo_de", ":/velmo_jp"}) {
        QTranslator t;
        ASSERT_TRUE(t.load(resource));
        // Collects the messages found and not the tags, so the single comparison below checks both
        // how many features have one and what it says.
        QStringList held;
        for (const RegisteredFeature &r : RegisteredFeatures)
            if (!t.translate("QZYNffOTFNodeDict", registeredFeatureName(r)).isEmpty())
                held << t.translate("QZYNffOTFNodeDict", registeredFeatureName(r));
        EXPECT_EQ(held, QStringList{"Access All Alternates"}) << resource;
    }
    // English and German hold the same texts, the English messages of the data file.
    QTranslator en, de;
    ASSERT_TRUE(en.load(":/velmo_en"));
    ASSERT_TRUE(de.load(":/velmo_de"));
    // Rows without an English message fit the same comparison: the translators return a null
    // string, which equals the empty field of the data file.
    for (const DescrLine &l : descrLines()) {
        const QString e = en.translate("QZYNffOTFNodeDict", l.source.c_str());
        EXPECT_EQ(e, de.translate("QZYNffOTFNodeDict", l.source.c_str())) << l.key;
        EXPECT_EQ(e.toStdString(), l.english) << l.key;
    }
}

// Every message of the dictionary's context in the translation files is the
// source text of a row: 608 in each (600 descriptions, seven baselines and
// one feature name).
TEST(NodeDescriptions, MessagesInTheTranslationFiles)
{
    // Three groups of texts are looked up in the one translation context: descriptions, baseline
    // names and feature names. The set must hold them all, or valid messages would be reported as
    // strangers.
    std::set<QString> sources;
    for (const nodedictrows::TextRow &r : nodedictrows::DescrRows)
        sources.insert(QString::fromLatin1(r.text));
    for (const nodedictrows::TextRow &r : nodedictrows::BaseRows)
        sources.insert(QString::fromLatin1(r.text));
    for (const RegisteredFeature &r : RegisteredFeatures)
        sources.insert(QString::fromLatin1(registeredFeatureName(r)));
    // The count guards the other direction from the set: a message dropped from a file leaves the
    // remaining ones valid and shows only here. Adding or removing a message means changing these
    // numbers.
    const std::map<std::string, int> expected = {{"en", 608}, {"de", 608}, {"jp", 608}};
    for (const auto &e : expected) {
        const QString ts = QString::fromStdString(readFile(repoRoot() + "/resources/velmo_" + e.first + ".ts"));
        // The dot must match line breaks because a context spans many lines. The shortest match is
        // taken so that it ends at this context's own closing tag and doesn't run on into later
        // contexts.
        const QRegularExpression ctx("<context>\\s*<name>QZYNffOTFNodeDict</name>(.*?)</context>",
                                     QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch m = ctx.match(ts);
        ASSERT_TRUE(m.hasMatch()) << e.first;
        const QRegularExpression src("<source>(.*?)</source>");
        int n = 0;
        // The loop header counts the matches, so a source text that stands twice in the context
        // counts twice.
        for (auto it = src.globalMatch(m.captured(1)); it.hasNext(); ++n) {
            QString s = it.next().captured(1);
            // The ampersand must be decoded last. Done first, an escaped "&amp;lt;" would turn
            // into "&lt;" and then wrongly into "<", while this order leaves "&lt;" as the text
            // meant.
            s.replace("&apos;", "'").replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
            EXPECT_TRUE(sources.count(s)) << e.first << " " << s.toStdString();
        }
        EXPECT_EQ(n, e.second) << e.first;
    }
}

namespace {

// Walks a tree: every node, with the first element of each list loaded.
void walk(QZYNffNode *n, const std::function<void(QZYNffNode *)> &visit, int depth = 0)
{
    // A node is visited before its list is loaded and before its children are fetched, so the
    // visitor sees parents first.
    visit(n);
    // Bounds the recursion. The top node has depth 0, and a node at depth 41 is still visited but
    // its children are not.
    if (depth > 40)
        return;
    // Loading must come before the children are fetched below, or the fields of a list's element
    // would be missing from the walk. Empty lists have no element 0 to load, and a list already
    // loaded keeps what it has.
    if (QZYNffList *l = qobject_cast<QZYNffList *>(n))
        if (l->count() > 0 && !l->loaded())
            l->load(0);
    for (QZYNffNode *c : n->childNodes(3))
        walk(c, visit, depth + 1);
}

} // namespace

// The nodes of real fonts find their rows; the misses are the keys that the
// table leaves without a row.
TEST(NodeDescriptions, WalksOfRealFonts)
{
    // Keys without a row: table tags, list columns and fields that the
    // table leaves undescribed. Any other miss is a node named unlike its key.
    const std::set<QString> noRow = {
        "CFF /Encoding/id", "CFF /FontInfo/FDArray/FontMatrix", "CFF /FontInfo/FDArray/FontName",
        "CFF /FontInfo/FDArray/PaintType", "CFF /FontInfo/FDArray/Private/BlueValues/Value",
        "CFF /FontInfo/FDArray/Private/OtherBlues/Value", "CFF /FontInfo/FDArray/Private/StemSnapH/Value",
        "CFF /FontInfo/FDArray/Private/StemSnapV/Value", "CFF /FontInfo/Private/BlueValues/Value",
        "CFF /FontInfo/Private/OtherBlues/Value", "CFF /FontInfo/Private/StemSnapH/Value",
        "CFF /FontInfo/Private/StemSnapV/Value", "CFF /GlyphInfo/bottom", "CFF /GlyphInfo/hAdv",
        "CFF /GlyphInfo/iFD", "CFF /GlyphInfo/id", "CFF /GlyphInfo/left", "CFF /GlyphInfo/right",
        "CFF /GlyphInfo/top",
        "BASE/HorizAxis/BaseScriptTag", "BASE/HorizAxis/BaseValues/BaseCoordFormat",
        "BASE/HorizAxis/BaseValues/BaseCoordPoint", "BASE/HorizAxis/BaseValues/BaselineTag",
        "BASE/HorizAxis/BaseValues/Coordinate", "BASE/HorizAxis/BaseValues/ReferenceGlyph",
        "BASE/HorizAxis/DefaultBaselineTag", "BASE/VertAxis/BaseScriptTag", "BASE/VertAxis/BaseValues",
        "BASE/VertAxis/BaseValues/BaseCoordFormat", "BASE/VertAxis/BaseValues/BaseCoordPoint",
        "BASE/VertAxis/BaseValues/BaselineTag", "BASE/VertAxis/BaseValues/Coordinate",
        "BASE/VertAxis/BaseValues/ReferenceGlyph", "BASE/VertAxis/DefaultBaselineTag", "BASE/VertAxis/MinMax",
        "FFTM", "GDEF/GlyphClassDef/ClassValue", "GDEF/GlyphClassDef/GID", "GDEF/MarkAttachClassDef/ClassValue",
        "GDEF/MarkAttachClassDef/GID", "GPOS/FeatureList/FeatureTag", "GPOS/FeatureList/LookupCount",
        "GPOS/FeatureList/LookupIndex/Index", "GPOS/LookupList/LookupFlag", "GPOS/LookupList/LookupType",
        "GPOS/LookupList/MarkFilteringSet", "GPOS/LookupList/SubTable/PosFormat",
        "GPOS/LookupList/SubTable/Positioning/BaseArray/BaseAnchor/AnchPnt",
        "GPOS/LookupList/SubTable/Positioning/BaseArray/BaseAnchor/Class",
        "GPOS/LookupList/SubTable/Positioning/BaseArray/BaseAnchor/XCoord",
        "GPOS/LookupList/SubTable/Positioning/BaseArray/BaseAnchor/YCoord",
        "GPOS/LookupList/SubTable/Positioning/BaseArray/GID",
        "GPOS/LookupList/SubTable/Positioning/Mark1Array/AnchPnt",
        "GPOS/LookupList/SubTable/Positioning/Mark1Array/Class",
        "GPOS/LookupList/SubTable/Positioning/Mark1Array/GID",
        "GPOS/LookupList/SubTable/Positioning/Mark1Array/XCoord",
        "GPOS/LookupList/SubTable/Positioning/Mark1Array/YCoord",
        "GPOS/LookupList/SubTable/Positioning/Mark2Array/GID",
        "GPOS/LookupList/SubTable/Positioning/Mark2Array/Mark2Anchor/AnchPnt",
        "GPOS/LookupList/SubTable/Positioning/Mark2Array/Mark2Anchor/Class",
        "GPOS/LookupList/SubTable/Positioning/Mark2Array/Mark2Anchor/XCoord",
        "GPOS/LookupList/SubTable/Positioning/Mark2Array/Mark2Anchor/YCoord",
        "GPOS/LookupList/SubTable/Positioning/MarkArray/AnchPnt",
        "GPOS/LookupList/SubTable/Positioning/MarkArray/Class",
        "GPOS/LookupList/SubTable/Positioning/MarkArray/GID",
        "GPOS/LookupList/SubTable/Positioning/MarkArray/XCoord",
        "GPOS/LookupList/SubTable/Positioning/MarkArray/YCoord", "GPOS/LookupList/SubTableCount",
        "GPOS/ScriptList/DefaultLangSys/FeatureIndex/Index", "GPOS/ScriptList/LangSysCount",
        "GPOS/ScriptList/ScriptTag", "GSUB/FeatureList/FeatureTag", "GSUB/FeatureList/LookupCount",
        "GSUB/FeatureList/LookupIndex/Index", "GSUB/LookupList/LookupFlag", "GSUB/LookupList/LookupType",
        "GSUB/LookupList/MarkFilteringSet", "GSUB/LookupList/SubTable/SubstFormat",
        "GSUB/LookupList/SubTable/Substitution/GID", "GSUB/LookupList/SubTable/Substitution/SUB",
        "GSUB/LookupList/SubTable/Substitution/Sequence/GID", "GSUB/LookupList/SubTableCount",
        "GSUB/ScriptList/DefaultLangSys/FeatureIndex/Index", "GSUB/ScriptList/LangSysCount",
        "GSUB/ScriptList/ScriptTag", "MATH", "VORG/vertOriginYMetrics/GID", "VORG/vertOriginYMetrics/Y",
        "cmap/List/GlyphMapping/Code", "cmap/List/GlyphMapping/GID", "cmap/List/encodingID", "cmap/List/format",
        "cmap/List/languageID", "cmap/List/length", "cmap/List/platformID", "cvt /List/Value",
        "fpgm/Instructions/opcode", "glyf/List/glyphData/Contours/first", "glyf/List/glyphData/Contours/last",
        "glyf/List/glyphData/Instructions/opcode", "glyf/List/glyphData/Points/flags",
        "glyf/List/glyphData/Points/xoff", "glyf/List/glyphData/Points/yoff", "hmtx/List/advanceWidth",
        "hmtx/List/leftSideBearing", "kern/List/KerningPairs/left", "kern/List/KerningPairs/right",
        "kern/List/KerningPairs/value", "kern/List/coverage", "kern/List/format", "kern/List/length",
        "kern/List/version", "post/List/glyphNameIndex", "post/List/names", "prep/Instructions/opcode",
        "vmtx/List/advanceHeight", "vmtx/List/topSideBearing",
    };
    // No translation is needed, since the walk only asks whether a key has a row and never for its
    // text.
    QZYNffOTFNodeDict d(nullptr);
    // Misses are gathered by font in sets, so a key met on thousands of nodes is reported once.
    std::map<std::string, std::set<QString>> misses;
    for (const char *font : {"DejaVuSans.ttf", "FreeSerif.otf", "NotoSansCJK-Regular.ttc"}) {
        const QString path = copyFont(font, QString("walk-") + font);
        QZYNffOTF f(path, 0);
        // A collection has its fonts one level deeper than a single font file. Only the member
        // named OTF1 is walked.
        QZYNffNode *top = f.findNode(std::string(font).find(".ttc") != std::string::npos ? "/TTC/OTF1" : "/OTF");
        ASSERT_NE(top, nullptr) << font;
        int nodes = 0;
        walk(top, [&](QZYNffNode *n) {
            ++nodes;
            // The key is made by the dictionary's own function, so that indexes and prefixes are
            // dropped as in a lookup: "/OTF/cmap/List#0/format" becomes "cmap/List/format", which
            // is then found in the list of keys without a row.
            const QString key = QZYNffOTFNodeDict::normalisedPath(QString::fromLatin1(*n->nodepath()));
            if (!d.descrTable().contains(key) && !noRow.count(key))
                misses[font].insert(key);
        });
        // Without this a font that failed to open its tables would pass, as a walk over almost
        // nothing has no misses.
        EXPECT_GT(nodes, 100) << font;
    }
    for (const auto &m : misses) {
        std::string all;
        for (const QString &k : m.second)
            all += k.toStdString() + "\n";
        ADD_FAILURE() << m.first << " misses:\n" << all;
    }
}

namespace {

// The section a key's row belongs to, by its table.
std::string sectionOf(const std::string &key)
{
    // For a key without a slash find() gives npos and the tag is the whole key.
    const std::string tag = key.substr(0, key.find('/'));
    // The order of the tests matters: rows for whole tables go to the first section whatever their
    // tag. "OS2" belongs here, while "OS2/Struct/version" falls through to the metrics section.
    if (key[0] == '/' || key.find('/') == std::string::npos || tag == "TDHeader" || tag == "TDEntry")
        return "Node description table: keys, texts and file-level entries";
    for (const char *t : {"head", "hhea", "vhea", "OS2", "PCLT"})
        if (tag == t)
            return "Descriptions of the font header, metrics and OS/2 tables";
    for (const char *t : {"BASE", "GDEF", "GPOS", "GSUB"})
        if (tag == t)
            return "Descriptions of the layout tables";
    // The tag keeps its padding blank in keys below the table, so the comparison needs it too.
    if (tag == "CFF ")
        return "Descriptions of the 'CFF ' table";
    for (const char *t : {"bdat", "bloc", "EBDT", "EBLC", "COLR", "CPAL"})
        if (tag == t)
            return "Descriptions of the bitmap and colour tables";
    return "Descriptions of the other core tables";
}

// The quotes mark where a cell's text begins and ends, so that a key such as "CFF /FontInfo" or a
// text ending with a blank keeps its blanks in the markdown table.
std::string q(const std::string &s) { return "\"" + s + "\""; }

// A markdown document holding the description rows in the layouts the
// extraction reads: placed rows with their places, the 'CFF ' rows numbered,
// the bitmap rows as twin tables, 'COLR' and 'CPAL' numbered.
std::string documentFromDescrLines(const std::vector<DescrLine> &lines)
{
    // Rows are first sorted into two stores: finished table lines by section title, and rows of
    // the numbered tables by tag. The second holds pointers into the caller's vector, which are
    // used only within this call.
    std::map<std::string, std::ostringstream> placed;
    std::map<std::string, std::vector<const DescrLine *>> groups;
    for (size_t i = 0; i < lines.size(); ++i) {
        const DescrLine &l = lines[i];
        const std::string tag = l.key.substr(0, l.key.find('/'));
        // The joined string stands for seven tags of four characters. The length test keeps an
        // empty tag or a shorter piece of the string from counting as a match.
        if (l.key.find('/') != std::string::npos && l.key[0] != '/' &&
            std::string("CFF bdatblocEBDTEBLCCOLRCPAL").find(tag) != std::string::npos && tag.size() == 4) {
            groups[tag].push_back(&l);
            continue;
        }
        // The second of two equal neighbours is skipped because the first has already written both
        // places. A key may therefore stand at most twice in a row.
        if (i > 0 && lines[i - 1].key == l.key)
            continue;
        // Places count from 1. The repeated key at indexes 524 and 525 becomes one row with the
        // place "525, 526".
        std::string place = std::to_string(i + 1);
        if (i + 1 < lines.size() && lines[i + 1].key == l.key)
            place += ", " + std::to_string(i + 2);
        // A row without an English message says so in words, and adds the source text only if it
        // differs from the key. The row "mvt" has just the phrase.
        std::string text = l.english.empty() ? "shows its source text" : q(l.english);
        if (l.english.empty() && l.source != l.key)
            text += ", " + q(l.source);
        placed[sectionOf(l.key)] << "| " << place << " | " << q(l.key) << " | " << text << " |\n";
    }
    std::ostringstream md;
    // The titles must match the strings returned by sectionOf() letter for letter, because the
    // stored rows are fetched by title. A title changed in one place only would drop its rows from
    // the document.
    for (const char *title : {"Node description table: keys, texts and file-level entries",
                              "Descriptions of the font header, metrics and OS/2 tables",
                              "Descriptions of the other core tables", "Descriptions of the layout tables",
                              "Descriptions of the 'CFF ' table", "Descriptions of the bitmap and colour tables"}) {
        md << "# Section: " << title << "\n\nText.\n\n";
        // The 'CFF ' and bitmap sections have no placed rows, since their keys were all grouped by
        // tag above. The test keeps an empty table from being written for them.
        if (placed.count(title))
            md << "| Order | Key | Text (English) |\n|---|---|---|\n" << placed[title].str() << "\n";
        // Sections are recognised by asking sectionOf() about a sample key, which saves repeating
        // the titles. The sample keys ending in "/x" further down needn't exist as rows.
        if (sectionOf("/") == title) {
            md << "| Key | Source text |\n|---|---|\n";
            for (const DescrLine &l : lines)
                if (l.source != l.key)
                    md << "| " << q(l.key) << " | " << q(l.source) << " |\n";
            md << "\n";
        }
        if (sectionOf("CFF /x") == title || sectionOf("CPAL/x") == title) {
            for (const char *tag : {"CFF ", "COLR", "CPAL"}) {
                if (sectionOf(std::string(tag) + "/x") != title)
                    continue;
                md << "| # | Key | Text |\n|---|---|---|\n";
                // Numbering starts again at 1 for each tag, unlike the places of the other
                // sections, which run through the whole table.
                int n = 0;
                for (const DescrLine *l : groups[tag])
                    md << "| " << ++n << " | " << q(l->key) << " | " << q(l->english) << " |\n";
                md << "\n";
            }
        }
        if (sectionOf("EBLC/x") == title) {
            for (auto twins : {std::make_pair("bdat", "EBDT"), std::make_pair("bloc", "EBLC")}) {
                md << "| # | Key under '" << twins.first << "' | Key under '" << twins.second << "' | Text |\n"
                   << "|---|---|---|---|\n";
                const auto &a = groups[twins.first], &b = groups[twins.second];
                // Twins are paired by position, not by name, so both tags must list their rows in
                // the same order. Rows beyond the shorter list are not written, and the round trip
                // would then differ from the data file.
                for (size_t k = 0; k < a.size() && k < b.size(); ++k) {
                    md << "| " << k + 1 << " | " << q(a[k]->key) << " | " << q(b[k]->key) << " | ";
                    // One text serves both keys when they agree. Where they differ, both are
                    // written with their tags, as in "'bdat' bitmaps" under 'bdat'; "'EBDT'
                    // bitmaps" under 'EBDT'.
                    if (a[k]->english == b[k]->english)
                        md << q(a[k]->english);
                    else
                        md << q(a[k]->english) << " under '" << twins.first << "'; " << q(b[k]->english)
                           << " under '" << twins.second << "'";
                    md << " |\n";
                }
                md << "\n";
            }
        }
    }
    return md.str();
}

// Runs the extraction script on a document and has it write below the given root. The callers take
// 0 as success and other values as refusal. The paths stand in single quotes so that blanks in
// them don't split the arguments.
int extract(const std::string &doc, const std::string &root)
{
    return runCommand(velmotest::fontToolsPython() + " '" + repoRoot() + "/model/generated/extract_descr.py' '" + doc + "' '" +
                      root + "' 2>&1");
}

} // namespace

// Turns the data file into a document, extracts it again and expects the same bytes, then damages
// the document in one way at a time and expects a refusal. The document has no column for the
// Japanese kind, so the script must supply that field without it.
TEST(NodeDescriptions, ExtractionRoundTripAndRefusals)
{
    const std::vector<DescrLine> lines = descrLines();
    const std::string md = documentFromDescrLines(lines);
    const std::string tsv = readFile(repoRoot() + "/model/generated/nodedescr.tsv");
    const std::string doc = tempDir() + "/descr.md";
    // Makes the output folder below a root in the temporary directory, so the committed data file
    // is never the target. An existing folder is accepted, which lets the bad cases share one.
    auto scratch = [](const char *name) {
        const std::string root = tempDir() + "/" + name;
        QDir().mkpath(QString::fromStdString(root + "/model/generated"));
        return root;
    };
    ASSERT_TRUE(writeFile(doc, md));
    const std::string root = scratch("extract-good");
    ASSERT_EQ(extract(doc, root), 0);
    EXPECT_EQ(readFile(root + "/model/generated/nodedescr.tsv"), tsv);
    auto without = [&](const std::string &s, const std::string &needle) {
        std::string out = s;
        const size_t p = out.find(needle);
        EXPECT_NE(p, std::string::npos) << needle;
        // With no line break before the match, rfind() gives npos and adding 1 wraps to 0, the
        // start of the text. The line is removed with its own line break, so no blank line is left
        // to cut the table in two.
        const size_t start = out.rfind('\n', p) + 1;
        return out.erase(start, out.find('\n', p) - start + 1);
    };
    // Changes only the first occurrence, in a copy, so the good document stays whole for the next
    // case.
    auto replaced = [&](const std::string &s, const std::string &from, const std::string &to) {
        std::string out = s;
        const size_t p = out.find(from);
        EXPECT_NE(p, std::string::npos) << from;
        return out.replace(p, from.size(), to);
    };
    // Each case breaks a single rule of the layout. In "a place twice" the row at place 2 is
    // renumbered to 3, so that 3 is taken twice and 2 is left open.
    const struct {
        const char *what;
        std::string doc;
    } bad[] = {
        {"a layout row fewer", without(md, "\"GDEF/Header/version\"")},
        {"a 'CFF ' row fewer", without(md, "\"CFF /FontInfo/nGlyphs\"")},
        {"a twin row fewer", without(md, "\"bloc/Header/numSizes\"")},
        {"a place twice", replaced(md, "| 2 | \"/TTC", "| 3 | \"/TTC")},
        {"a section missing", replaced(md, "# Section: Descriptions of the layout tables", "# Section: Layout")},
        {"twin keys apart", replaced(md, "\"EBLC/Header/numSizes\"", "\"EBLC/Header/numSize\"")},
    };
    for (const auto &b : bad) {
        ASSERT_TRUE(writeFile(doc, b.doc));
        const std::string r = scratch("extract-bad");
        // The bad cases share a folder, so a file written for one would still be there for the
        // next and fail its check as well.
        QFile::remove(QString::fromStdString(r + "/model/generated/nodedescr.tsv"));
        // A refusal has two parts: a result other than 0 and no output file, so that a damaged
        // document can't leave a partial table behind.
        EXPECT_NE(extract(doc, r), 0) << b.what;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(r + "/model/generated/nodedescr.tsv"))) << b.what;
    }
}

} // namespace test_nodedescr
} // namespace
