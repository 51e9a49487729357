// The HTML lookup report: its items and cells on fixture fonts
// (tests/tools/layout_viewer_fixture.py, layout_fixture.py) as case tables
// (context items, references, value cells, anchors, row numbers across
// subtables, a base record's rows, backtrack order, chaining records,
// no-report items); chaining lookups that apply each other, damaged
// lookups, and font texts holding markup; and every lookup of DejaVu
// Sans, FreeSerif and both fonts of the Noto Sans CJK collection against
// fontTools (tests/tools/layout_report_check.py), each page balanced and
// accepted by xmllint.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <fstream>

#include "layoutviewfixture.h"
#include "otfreport.h"
#include "qzynffotfmainnode.h"
#include "viewsapp.h"

// Builds HTML lookup reports from fixture and installed fonts and compares them with expected
// markup. The helper page() finds a font's main node, takes the script, feature and lookup lists
// of one table from it and hands them to OTFReport::reportLayout together with the chosen indexes;
// the tests then search the returned string. The fixture tests pin exact fragments, while the
// parameterised ReportLookups test writes a page for each lookup of a table to disk, checks them
// with outside tools and also runs them through OTFReport::reportPages. There the glyph list drawn
// out by glyphsOf() serves to compare a cut report with the uncut one.
VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_otfreport {

using namespace velmotest;
using namespace layoutview;

namespace {

// Stands for "nothing chosen" in the script, feature, lookup and language system arguments; the
// report then says "not specified" for that item.
constexpr uint32_t None = QZYNff::NoIndex;

// The page of lookup `lookup` of a table as the viewer asks for it.
QString page(QZYNffOTF &f, const char *table, uint32_t lookup, unsigned font = 0, uint32_t script = None,
             uint32_t feature = None, uint32_t langSys = None)
{
    // The arguments after the table come in the order lookup, font, script, feature, language
    // system, so page(f, "GSUB", None, 0, 1, 7, 0) asks for no lookup of font 0, with script 1,
    // feature 7 and language system 0.
    const QByteArray base = fontPath(f, font);
    QZYNffXNode main(f.findNode(base.constData(), 3));
    QZYNffXNode scripts = main.movedP(table).movedP("ScriptList");
    QZYNffXNode features = main.movedP(table).movedP("FeatureList");
    QZYNffXNode lookups = main.movedP(table).movedP("LookupList");
    QZYNffXNode langs;
    // The language systems hang below one script, so they can be looked up only once a script is
    // chosen and its entry loads. Otherwise langs goes to the report as a node that was never set.
    if (script != None && scripts.loadList(script))
        langs.wrapNode(scripts.loadList(script)->findNode("LangSysList", 3));
    QString out;
    // The index order here differs from that of page(): script, feature, lookup, language system.
    // All four are uint32_t, so a swapped pair would compile without complaint.
    OTFReport::reportLayout(out, table, main, scripts, features, lookups, langs, script, feature, lookup, langSys);
    return out;
}

int count(const QString &text, const QString &what)
{
    return text.count(what);
}

// The glyphs a page names ("(<id>) <name>"), in its order.
QStringList glyphsOf(const QString &text)
{
    // A name ends at the next '<' or ',', so a cell "(15) g15, (16) g16</td>" yields the two
    // entries "(15) g15" and "(16) g16". Texts such as "(index=1,type=1)" do not match, because
    // digits must follow the bracket at once.
    static const QRegularExpression glyph(QStringLiteral("\\(\\d+\\) [^<,]*"));
    QStringList out;
    // Matches come from left to right and repeats are kept, so two lists are equal only if the
    // same glyphs stand in the same order and number.
    for (QRegularExpressionMatchIterator it = glyph.globalMatch(text); it.hasNext();)
        out << it.next().captured(0);
    return out;
}

} // namespace

// GoogleTest makes a new fixture object for each test, so the dictionary is built before SetUp()
// runs and lives until the test body has ended.
class ReportTest : public ::testing::Test
{
protected:
    void SetUp() override { isolateSettings(); }
    NodeDictionary dict;
};

TEST_F(ReportTest, PagesAndContextItems)
{
    QZYNffOTF &f = openFont(fixture("apply"));
    QZYNffXNode none;
    // The old content must be gone afterwards: the report replaces the string and does not append
    // to it.
    QString out = "old";
    OTFReport::reportLayout(out, nullptr, none, none, none, none, none, None, None, None, None);
    EXPECT_EQ(out, "<html>\n<head>\n<title>no layout table selected</title>\n</head>\n<body>\n<h1>no layout table "
                   "selected</h1>\n</body>\n</html>\n");
    // An empty table name is not the same as a null one. Null gives a page with a heading alone,
    // while "" still gets the list of four items, each "not specified".
    OTFReport::reportLayout(out, "", none, none, none, none, none, None, None, None, None);
    EXPECT_EQ(out, "<html>\n<head>\n<title>'' Table Report</title>\n</head>\n<body>\n<h1>'' Table Report</h1>\n<ul>\n"
                   "<li><b>script:</b> <i>not specified</i></li>\n"
                   "<li><b>language system:</b> <i>not specified</i></li>\n"
                   "<li><b>feature:</b> <i>not specified</i></li>\n"
                   "<li><b>lookup:</b> <i>not specified</i></li>\n</ul>\n</body>\n</html>\n");

    // Language system 0 means the script's default one, and a number n above 0 means element n - 1
    // of its list. So 0 is written as "default" here, and the 1 asked for further down is written
    // as index 0, 'TRK '.
    const QString full = page(f, "GSUB", None, 0, 1, 7, 0);
    EXPECT_TRUE(full.contains("<li><b>script:</b> (index=1) 'latn', Latin</li>\n")) << full.toStdString();
    EXPECT_TRUE(full.contains("<li><b>language system:</b> <i>default</i></li>\n"));
    EXPECT_TRUE(full.contains("<li><b>feature:</b> (index=7) 'ss10', Stylistic Set 10</li>\n")) << full.toStdString();
    EXPECT_TRUE(full.contains("<li><b>lookup:</b> <i>not specified</i></li>\n</ul>\n"));
    const QString lang = page(f, "GSUB", None, 0, 1, None, 1);
    EXPECT_TRUE(lang.contains("<li><b>language system:</b> (index=0) 'TRK ', Turkish</li>\n")) << lang.toStdString();

    // DejaVu Sans: language system 3 is element 2 of the script's list.
    QZYNffOTF &d = installed("DejaVuSans.ttf");
    QZYNffXNode scripts(d.findNode("/OTF/GSUB/ScriptList", 3));
    uint32_t latn = None;
    for (unsigned i = 0; i < unsigned(scripts.listCount()); ++i)
        if (scripts.listValue(i, "ScriptTag") == "'latn'")
            latn = i;
    // Ends the test if no script matched, since latn would then still be None and the next line
    // uses the result of loadList(latn) without a check.
    ASSERT_NE(latn, None);
    QZYNffXNode langs(scripts.loadList(latn)->findNode("LangSysList", 3));
    // Element 2 is read next, which needs at least three entries.
    ASSERT_GE(langs.listCount(), 3);
    // List values carry their own quotes, as in the comparison with "'latn'" above, so the tag
    // goes into the expected text without adding any.
    const QString tag = langs.listValue(2, "LangSysTag");
    EXPECT_TRUE(page(d, "GSUB", None, 0, latn, None, 3).contains("<b>language system:</b> (index=2) " + tag + ", "));
}

TEST_F(ReportTest, ItemsAndCells)
{
    QZYNffOTF &a = openFont(fixture("apply"));
    QZYNffOTF &l = openFont(fixture("layout"));
    struct Case
    {
        // Shown through SCOPED_TRACE when a check fails, as the loop below shares its checks among
        // the cases.
        const char *name;
        QZYNffOTF *font;
        const char *table;
        uint32_t lookup;
        // Each text must occur somewhere in the page, but nothing is said about the order of
        // separate entries. Where order matters, as with a table heading and its first row, both
        // stand in one string.
        std::vector<const char *> has;
        // Texts that must be missing. With rows 0 and 1 expected for the pairs over two subtables,
        // "<td><b>2</b>" here shows that the numbering runs on across the subtables and stops
        // after two rows.
        std::vector<const char *> hasNot;
    } cases[] = {
        {"no feature refers", &a, "GSUB", 0, {",<br />not directly refered to by any feature.</li>\n"}, {}},
        {"features refer", &a, "GSUB", 11, {",<br />refered to by features: (7) 'ss10'.</li>\n"}, {}},
        {"lookup item", &a, "GPOS", 1, {"<li><b>lookup:</b> (index=1,type=1) single adjustment,<br />"}, {}},
        {"single adjustment", &a, "GPOS", 1,
         {"<li><b>positioning table:</b><br />\n<table><tr><td><b>#</b></td><td><b>glyph</b></td><td><b>positioning"
          "</b></td></tr>\n<tr><td><b>0</b></td><td>(5) g05</td><td>XPlc=10, YPlc=20, XAdv=30</td></tr>\n</table>"
          "</li>\n"},
         {}},
        {"pairs over two subtables", &a, "GPOS", 2,
         {"<tr><td><b>0</b></td><td>(6) g06</td><td>(7) g07</td><td>XAdv1=-40</td></tr>\n",
          "<tr><td><b>1</b></td><td>(6) g06</td><td>(8) g08</td><td>XPlc1=5, XAdv1=15</td></tr>\n"},
         {"<td><b>2</b>"}},
        {"x advance only", &l, "GPOS", 0, {"<td>(1) g01</td><td>(2) g02</td><td>XAdv1=-50</td>"}, {}},
        {"class pairs add no rows", &l, "GPOS", 1, {"<td><b>positioning</b></td></tr>\n</table>"}, {"<tr><td><b>0"}},
        {"mark with point 0, zero anchor", &a, "GPOS", 0,
         {"<li><b>mark array:</b><br />\n<table><tr><td><b>#</b></td><td><b>mark</b></td><td><b>class</b></td>"
          "<td><b>anchor</b></td></tr>\n<tr><td><b>0</b></td><td>(20) g20</td><td>0</td><td>XCoord=10, "
          "YCoord=20, AnchPnt=0</td></tr>\n</table></li>\n<li><b>base array:</b><br />\n",
          "<tr><td><b>0</b></td><td>(1) g01</td><td>0</td><td>XCoord=250, YCoord=700</td></tr>\n",
          "<tr><td><b>1</b></td><td>(2) g02</td><td>0</td><td></td></tr>\n"},
         {}},
        {"base record with two anchors", &l, "GPOS", 3,
         {"<tr><td><b>0</b></td><td>(1) g01</td><td>0</td><td>XCoord=250, YCoord=700</td></tr>\n"
          "<tr><td><b></b></td><td></td><td>1</td><td>XCoord=250, YCoord=-10</td></tr>\n"},
         {}},
        {"mark to ligature", &l, "GPOS", 4,
         {"<li><b>ligature array:</b><br />\n<table><tr><td><b>#</b></td><td><b>ligature</b></td><td><b>component"
          "</b></td><td><b>class</b></td><td><b>anchor</b></td></tr>\n<tr><td><b>0</b></td><td>(14) g14</td><td>0"
          "</td><td>0</td><td>XCoord=100, YCoord=700</td></tr>\n"},
         {}},
        {"mark to mark", &l, "GPOS", 5, {"<li><b>mark 1 array:</b>", "<td><b>mark 1</b></td>", "<li><b>mark 2 array:",
                                         "<td><b>mark 2</b></td>"},
         {}},
        {"cursive", &l, "GPOS", 2, {"<li><i>Sorry, no report available for GPOS lookup type 3.</i></li>"}, {}},
        {"multiple", &a, "GSUB", 1, {"<li><i>Sorry, no report available for GSUB lookup type 2.</i></li>"}, {}},
        {"rows over two subtables", &a, "GSUB", 11,
         {"<li><b>substitution table:</b><br />\n<table><tr><td><b>#</b></td><td><b>replace glyph</b></td><td><b>"
          "with glyph</b></td></tr>\n<tr><td><b>0</b></td><td>(1) g01</td><td>(11) g11</td></tr>\n",
          "<tr><td><b>4</b></td><td>(5) g05</td><td>(15) g15</td></tr>\n</table></li>\n"},
         {}},
        {"alternates", &a, "GSUB", 3, {"<tr><td><b>0</b></td><td>(9) g09</td><td>(15) g15, (16) g16, (17) g17</td>"},
         {}},
        {"ligature", &a, "GSUB", 2, {"<tr><td><b>0</b></td><td>(14) g14</td><td>(3) g03, (4) g04</td></tr>"}, {}},
        {"backtrack order", &a, "GSUB", 10,
         {"<li><b>context 0:</b><br /></li>\n<li><i>backtrack sequence:</i><br />\n<table><tr><td><b>position 2"
          "</b></td><td><b>position 1</b></td><td><b>position 0</b></td></tr>\n<tr><td>(1) g01<br />(2) g02</td>"
          "<td>(3) g03</td><td>(4) g04</td></tr>\n</table></li>",
          "<li><i>lookahead sequence is empty</i><br /></li>\n"},
         {}},
        {"no records", &a, "GSUB", 9, {"<li><i>no lookups specified to apply at any position</i></li>\n"}, {}},
        {"record of a single substitution", &a, "GSUB", 4,
         {"<li><i>at input position 0 apply lookup:</i><br /> (index=0,type=1) single substitution<table><tr><td>"
          "<b>#</b></td><td><b>replace glyph</b></td><td><b>with glyph</b></td></tr>\n<tr><td><b>0</b></td>"}, {}},
        {"record of a multiple substitution", &a, "GSUB", 5,
         {"<li><i>at input position 0 apply lookup:</i><br /> (index=1,type=2) multiple substitution</li>\n"}, {}},
        {"chaining over an extension lookup", &l, "GSUB", 5,
         {"<li><b>context 1:</b><br /></li>\n<li><i>backtrack sequence:</i>",
          "apply lookup:</i><br /> (index=1,type=1) single substitution<table>"},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString p = page(*c.font, c.table, c.lookup);
        // The closing tags come last, so this shows that the report ran to its end and closed its
        // list, whatever the case looks for.
        EXPECT_TRUE(p.endsWith("</ul>\n</body>\n</html>\n"));
        for (const char *h : c.has)
            EXPECT_TRUE(p.contains(QString::fromUtf8(h))) << h << "\n" << p.toStdString();
        for (const char *h : c.hasNot)
            EXPECT_FALSE(p.contains(QString::fromUtf8(h))) << h << "\n" << p.toStdString();
    }
}

TEST_F(ReportTest, ChainingThatAppliesItselfAndDamagedLookups)
{
    // chainA (1) applies chainB (2), which applies itself: chainB's
    // contexts are written once inside chainA's, then its line only.
    QZYNffOTF &s = openFont(fixture("selfref"));
    // The two "context 0" headings are chainA's own and the one of chainB written inside it.
    // Lookup 2 is named twice as well: where chainA applies it, followed by its contexts, and
    // where chainB applies itself, followed at once by "</li>". The check for that ending tells
    // the second from the first.
    const QString a = page(s, "GSUB", 1);
    EXPECT_EQ(count(a, "<b>context 0:</b>"), 2) << a.toStdString();
    EXPECT_EQ(count(a, "(index=2,type=6) chaining contextual substitution"), 2);
    EXPECT_TRUE(a.contains("(index=2,type=6) chaining contextual substitution</li>\n")) << a.toStdString();
    // Starting from chainB itself, the lookup being reported already counts as entered, so its
    // contexts appear once and are not opened again by its own record.
    const QString b = page(s, "GSUB", 2);
    EXPECT_EQ(count(b, "<b>context 0:</b>"), 1);
    EXPECT_TRUE(b.endsWith("</body>\n</html>\n"));

    // Glyph ids beyond the glyph count and a table cut short.
    QZYNffOTF &c = openFont(fixture("coverage"));
    const QString cov = page(c, "GSUB", 0);
    EXPECT_TRUE(cov.contains("<td>(1) g01</td><td>(2) g02</td>")) << cov.toStdString();
    // The pattern stops after the id and the space, leaving open what is printed as the name of
    // such a glyph.
    EXPECT_TRUE(cov.contains("<td>(21) ")) << cov.toStdString();
    EXPECT_TRUE(cov.endsWith("</body>\n</html>\n"));
    QZYNffOTF &t = openFont(fixture("truncated"));
    // Only the frame of the page is checked here, not its rows: a lookup that can't be read in
    // full must still give a page with its title and closing tags. None adds the page without a
    // chosen lookup.
    for (uint32_t k : {0u, 4u, 11u, None}) {
        const QString p = page(t, "GSUB", k);
        EXPECT_TRUE(p.endsWith("</body>\n</html>\n"));
        EXPECT_TRUE(p.startsWith("<html>\n<head>\n<title>'GSUB' Table Report</title>"));
    }
}

TEST_F(ReportTest, FontTextsAreEscaped)
{
    QZYNffOTF &e = openFont(fixture("escape"));
    // The feature tag is the four characters <, &, " and '. The first three are written as
    // entities and the apostrophe stays as it is, so with the quotes around the tag the text ends
    // in two apostrophes.
    const QString p = page(e, "GSUB", 0, 0, 0, 0, 0);
    EXPECT_TRUE(p.contains("<b>feature:</b> (index=0) '&lt;&amp;&quot;'', ")) << p.toStdString();
    EXPECT_TRUE(p.contains("<td>(1) a&lt;b</td><td>(2) c&amp;d</td>")) << p.toStdString();
    EXPECT_TRUE(p.contains("<td>(3) e&quot;f</td><td>(4) g'h&lt;i&gt;</td>")) << p.toStdString();
    EXPECT_TRUE(p.contains("refered to by features: (0) '&lt;&amp;&quot;''.")) << p.toStdString();

    // Reading the page back through Qt's own HTML parser shows what a user would see: the entities
    // must turn into the plain characters again, and no part of a name may be taken for a tag.
    QTextBrowser browser;
    browser.setOpenLinks(false);
    browser.setHtml(p);
    const QString plain = browser.document()->toPlainText();
    for (const char *t : {"a<b", "c&d", "e\"f", "g'h<i>", "'<&\"''"})
        EXPECT_TRUE(plain.contains(QString::fromUtf8(t))) << t;
    // A font text that got through as markup could show up as a link or an image. Each flag adds 0
    // or 1 per text fragment, so a single one makes its sum differ from 0.
    int anchors = 0, images = 0;
    for (QTextBlock b = browser.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            anchors += it.fragment().charFormat().isAnchor();
            images += it.fragment().charFormat().isImageFormat();
        }
    EXPECT_EQ(anchors, 0);
    EXPECT_EQ(images, 0);

    const std::string file = tempDir() + "/report-escape.html";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before xmllint opens it. The loops further down rely on the same.
    std::ofstream(file) << p.toStdString();
    EXPECT_EQ(runCommand("xmllint --html --noout '" + file + "'"), 0);
}

// Every lookup of the installed fonts' layout tables, written to files and
// checked against fontTools and by xmllint: a case per font and table, so
// that the tables of the CJK collection do not make one long case.
struct LookupTable
{
    const char *name;
    // Index of the font within its file: 0 for a file with a single font, 0 or 1 for the
    // collection used here.
    unsigned number;
    const char *table;
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores; a file name with its dots and hyphens would not do. Labels must also differ
    // from one another.
    const char *label;
};

// GoogleTest finds this overload through the argument's namespace and prints the label in its
// messages instead of the bytes of the struct.
void PrintTo(const LookupTable &t, std::ostream *os)
{
    *os << t.label;
}

class ReportLookups : public ReportTest, public ::testing::WithParamInterface<LookupTable>
{
};

TEST_P(ReportLookups, EveryLookupAsFontToolsReadsIt)
{
    const LookupTable &font = GetParam();
    const char *table = font.table;
    QZYNffOTF &f = installed(font.name);
    const QByteArray path = fontPath(f, font.number) + "/" + table + "/LookupList";
    QZYNffXNode lookups(f.findNode(path.constData(), 3));
    const int n = lookups.listCount();
    // With an empty list the loops would check nothing and xmllint would get no file, so this has
    // to stop the test.
    ASSERT_GT(n, 0);
    // Font, number and table are all part of the folder name, so no case overwrites the numbered
    // files of another.
    const std::string folder = tempDir() + "/reports-" + font.name + "-" + std::to_string(font.number) + "-" + table;
    ASSERT_EQ(runCommand("mkdir -p '" + folder + "'"), 0);
    std::string files;
    // Keeps the uncut reports in lookup order, so that wholes[k] can be compared with its cut
    // pages without building the report again.
    std::vector<QString> wholes;
    for (int k = 0; k < n; ++k) {
        const std::string file = folder + "/" + std::to_string(k) + ".html";
        wholes.push_back(page(f, table, uint32_t(k), font.number));
        std::ofstream(file) << wholes.back().toStdString();
        // Collects the quoted names, each with a leading space, so that one xmllint run covers all
        // the reports of the table.
        files += " '" + file + "'";
    }
    EXPECT_EQ(runCommand("xmllint --html --noout" + files), 0);
    // The long pages cut into pages: each balanced, their glyphs those of
    // the whole page in its order.
    std::string pageFiles;
    // Counts the lookups whose report was really cut. The check after the loop uses it to make
    // sure that the comparison of cut pages has run at least once for the 'GSUB' of the CJK fonts.
    int cut = 0;
    for (int k = 0; k < n; ++k) {
        const QString &whole = wholes[size_t(k)];
        const QStringList pages = OTFReport::reportPages(whole, 100000);
        // A report that needs no cutting must come back unchanged, without a "page 1 of 1" line or
        // any other addition.
        if (pages.size() == 1) {
            EXPECT_EQ(pages.front(), whole);
            continue;
        }
        ++cut;
        QStringList rows;
        for (int i = 0; i < pages.size(); ++i) {
            EXPECT_TRUE(pages[i].contains(QStringLiteral("<p>page %1 of %2").arg(i + 1).arg(pages.size()))) << k;
            // The limit is not a hard one: a page may be up to 4000 characters longer than the
            // 100000 asked for.
            EXPECT_LE(pages[i].size(), 100000 + 4000) << k << " " << i;
            rows += glyphsOf(pages[i]);
            const std::string file = folder + "/" + std::to_string(k) + "-page" + std::to_string(i + 1) + ".html";
            std::ofstream(file) << pages[i].toStdString();
            pageFiles += " '" + file + "'";
        }
        // A row lost, printed twice or moved at a cut makes the lists differ. So would any "(id)
        // name" text that a page repeated from the page before it.
        EXPECT_EQ(rows, glyphsOf(whole)) << k;
    }
    // When nothing was cut there are no file names to pass, so the run is left out.
    if (!pageFiles.empty())
        EXPECT_EQ(runCommand("xmllint --html --noout" + pageFiles), 0);
    // The CJK fonts' 'GSUB' has reports of megabytes.
    if (std::string(font.name) == "NotoSansCJK-Regular.ttc" && std::string(table) == "GSUB")
        EXPECT_GT(cut, 0);
    const std::string out = folder + "/check.txt";
    // The script gets the font file, the number of the font in it, the table and the folder of
    // reports. Its output goes to a file, so that a failed check can show it.
    const std::string cmd = fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/layout_report_check.py' '" +
                            fontPath(font.name) + "' " + std::to_string(font.number) + " " + table + " '" + folder +
                            "' > '" + out + "'";
    ASSERT_EQ(runCommand(cmd), 0) << cmd;
    const std::string result = readFile(out);
    // rfind() with position 0 can match only at the very start, so this is a test for the prefix
    // "checked ". It comes on top of the exit status tested before.
    EXPECT_EQ(result.rfind("checked ", 0), 0u) << result;
}

// Each font and table pair is a test of its own, named by the label that the lambda returns, so
// one pair can be run or fail alone.
INSTANTIATE_TEST_SUITE_P(InstalledFonts, ReportLookups,
                         ::testing::Values(LookupTable{"DejaVuSans.ttf", 0, "GSUB", "DejaVuSans_GSUB"},
                                           LookupTable{"DejaVuSans.ttf", 0, "GPOS", "DejaVuSans_GPOS"},
                                           LookupTable{"FreeSerif.otf", 0, "GSUB", "FreeSerif_GSUB"},
                                           LookupTable{"FreeSerif.otf", 0, "GPOS", "FreeSerif_GPOS"},
                                           LookupTable{"NotoSansCJK-Regular.ttc", 0, "GSUB", "NotoSansCJK0_GSUB"},
                                           LookupTable{"NotoSansCJK-Regular.ttc", 0, "GPOS", "NotoSansCJK0_GPOS"},
                                           LookupTable{"NotoSansCJK-Regular.ttc", 1, "GSUB", "NotoSansCJK1_GSUB"},
                                           LookupTable{"NotoSansCJK-Regular.ttc", 1, "GPOS", "NotoSansCJK1_GPOS"}),
                         [](const ::testing::TestParamInfo<LookupTable> &i) { return std::string(i.param.label); });

} // namespace test_otfreport
} // namespace
