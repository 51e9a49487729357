// The feature file statements as the compilers take them: each statement of
// the table imported into a fontTools-built TrueType font (its glyphs those
// the statements name: tests/tools/fea_statements.py) on the built-in road
// and on the makeotfexe road, the font saved and passed by ots-sanitize;
// the tables read with fontTools equal, as compiled content and shaped by
// HarfBuzz, what fontTools feaLib (or makeotfexe, where the two differ)
// builds from the same file; a statement makeotfexe refuses is refused with
// its place and reason, the font unchanged.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>
#include <string>

#include "otflib.h"
#include "qttesthelpers.h"
#include "qzynffotf.h"
#include "qzynffxnode.h"
#include "qzynsettings.h"
#include "featest.h"
#include "testfonts.h"
#include "zerozez.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_featurestatements {

using namespace velmotest;

namespace {

std::string tool(const std::string &script)
{
    return fontToolsPython() + " '" VELMO_TEST_TOOLS "/" + script + "'";
}

// The fixture font (fea_statements.py font), built once into the test
// cache and again when the script changes.
std::string fixtureFont()
{
    const std::string font = fontToolsCacheDir() + "/fea-statements.ttf";
    const std::string script = VELMO_TEST_TOOLS "/fea_statements.py";
    struct stat made, source;
    if (stat(font.c_str(), &made) == 0 && stat(script.c_str(), &source) == 0 && made.st_mtime > source.st_mtime)
        return font;
    // Built apart and renamed complete, for test programs run beside this one.
    const std::string part = tempDir() + "/fixture.ttf";
    EXPECT_EQ(0, runCommand(tool("fea_statements.py") + " font '" + part + "'"));
    QFile::remove(QString::fromStdString(font));
    EXPECT_TRUE(QFile::rename(QString::fromStdString(part), QString::fromStdString(font)));
    return font;
}

// The makeotfexe road (the setting naming the external compiler) or the
// built-in one.
enum Road { BuiltIn, Makeotf };

struct Imported {
    QString result; // ImportFeatures' answer
    std::string log;
    bool changed = false;
    std::string saved; // the saved copy ("" when the import failed)
};

// fea imported into a copy of font (every compiled table taken, no dialog)
// on road, saved as saveAs when it was taken.
Imported importOn(Road road, const std::string &font, const std::string &fea, const std::string &saveAs)
{
    isolateSettings();
    if (road == Makeotf)
        uSet.setValue(kFeatureCompilerKey, QString::fromLatin1(kFeatureCompilerDefault));
    const std::string copy = saveAs + ".in.ttf";
    EXPECT_TRUE(writeFile(copy, readFile(font)));
    Imported i;
    QZYNffOTF f(QString::fromStdString(copy), 0);
    QZYNffXNode h(&f);
    i.log = captureOut([&] { i.result = ZEROzez::ImportFeatures(h, 0, QString::fromStdString(fea), 31); });
    i.changed = f.changed();
    uSet.setValue(kFeatureCompilerKey, QString());
    if (i.result.isEmpty()) {
        captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(saveAs)), 1); });
        i.saved = saveAs;
    }
    return i;
}

// One statement of the table.
struct Statement {
    const char *name;
    const char *fea;     // the feature file
    const char *strings; // glyph-name strings shaped first, "|" between them
    // The peer whose tables the imports equal: "fealib" (fontTools feaLib
    // on the same file) or "makeotfexe" (the makeotfexe road's import, for a
    // statement feaLib compiles otherwise).
    const char *reference;
    // A refusal: the text its error line holds on each road, "%s" for the
    // feature file's path ("" where the road compiles the file).
    const char *builtInRefusal;
    const char *makeotfRefusal;
};
void PrintTo(const Statement &s, std::ostream *os) { *os << s.name; }

#define LS "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
#define TOP "markClass [acute grave] <anchor 150 -10> @TOP;\n"

const Statement kStatements[] = {
    // A mark class name where a glyph class stands.
    {"MarkClassInContext",
     LS TOP "lookup L1 { pos o 10; } L1;\nlookup L2 { pos acute 20; } L2;\n"
            "feature test { pos T' lookup L1 [o c]' @TOP' lookup L2; } test;\n",
     "T o acute|T c grave", "fealib", "", ""},
    {"MarkClassInSubstitutionContext", LS TOP "feature test { sub a @TOP' by b; } test;\n", "a acute|a grave",
     "fealib", "", ""},
    {"MarkClassSubstituted", LS TOP "feature test { sub @TOP by dieresis; } test;\n", "acute|grave", "fealib", "",
     ""},
    {"MarkClassPositioned", LS TOP "feature test { pos @TOP 10; } test;\n", "acute|grave", "fealib", "", ""},
    {"MarkClassPositionedInContext", LS TOP "feature test { pos a @TOP' 20; } test;\n", "a acute", "fealib", "", ""},
    {"MarkClassAssigned", LS TOP "@M = @TOP;\nfeature test { pos @M 10; } test;\n", "acute", "fealib", "", ""},
    {"MarkClassInAClass", LS TOP "@X = [@TOP b];\nfeature test { pos @X 10; } test;\n", "b grave", "fealib", "", ""},
    // Mark-to-mark without a GDEF block: the bases are marks.
    {"MarkToMark",
     LS "markClass damma <anchor 189 -103> @MARK_CLASS_1;\n"
        "feature mkmk { pos mark hamza <anchor 221 301> mark @MARK_CLASS_1; } mkmk;\n",
     "hamza damma", "fealib", "", ""},
    {"MarkToMarkOfAClass",
     LS "markClass [dieresis] <anchor 150 -10> @TOP_MARKS;\n"
        "feature mkmk { pos mark [acute grave macron ogonek] <anchor 500 200> mark @TOP_MARKS; } mkmk;\n",
     "acute dieresis|ogonek dieresis", "fealib", "", ""},
    // A markClass statement in a block of no rules: its marks are marks in
    // GDEF, and known to the block after it (feaLib infers no ligature and
    // component classes: makeotfexe's tables).
    {"MarkClassInABlockOfNoRules",
     LS "feature test { markClass [acute grave] <anchor 150 -10> @TOP; } test;\n"
        "feature liga { sub f l by f_l; } liga;\n"
        "feature mark { pos base a <anchor 300 400> mark @TOP; } mark;\n",
     "a acute|f l", "makeotfexe", "", ""},
    // A language taken up again: makeotfexe refuses it at the statement
    // (feaLib 4.38 keeps only the second lookup).
    {"LanguageRepeated",
     LS "feature locl {\n script latn; language NLD; lookup one { sub a by b; } one;\n"
        " script latn; language NLD; lookup two { sub x by z; } two;\n} locl;\n",
     "", "", "language-specific behavior already specified (text was \"NLD\") [%s 5:15]",
     "language-specific behavior already specified (text was \"NLD\") [%s 5]"},
    // The syntax's 'aalt' example: the contextual rule's replacements.
    {"AaltOfAContextualRule",
     LS "feature aalt { feature salt; } aalt;\nfeature salt { sub e [c d e]' f by [c.mid d.mid e.mid]; } salt;\n",
     "e c f|e d f|c|d|e", "fealib", "", ""},
    {"ReverseChainingWithoutContext", LS "feature test { rsub p by P; } test;\n", "p|a p", "fealib", "", ""},
    {"CommentsOnly", "# a feature file of comments only\n\n# and a blank line\n", "a", "fealib", "", ""},
    {"CidRangeInAFontWithoutCids", LS "feature test {\n sub [\\800 - \\1001] by a;\n} test;\n", "", "",
     "%s:4:7: CID specified for a non-CID font (text was \"\\800\")",
     "%s:4:7: CID specified for a non-CID font (text was \"\\800\")"},
};

class FeatureStatements : public ::testing::TestWithParam<Statement> {};

// The check of fonts (each quoted, after a blank) that imported fea into
// font against reference ("fealib" or a font): their tables as compiled
// content and their shaping of the strings equal the reference's.
void expectSame(const std::string &font, const std::string &fea, const std::string &reference,
                const std::string &strings, const std::string &fonts, int count)
{
    const std::string out = commandOutput(tool("fea_statements.py") + " check '" + font + "' '" + fea + "' '" +
                                          reference + "' '" + strings + "'" + fonts);
    auto times = [&](const std::string &what) {
        int n = 0;
        for (size_t p = out.find(what); p != std::string::npos; p = out.find(what, p + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(0u, out.find("reference: compiled\n")) << out;
    EXPECT_EQ(count, times("\ntables same\n")) << out;
    EXPECT_EQ(count, times("\nshaping same ")) << out;
    EXPECT_EQ(0, times("differ")) << out;
}

} // namespace

TEST_P(FeatureStatements, ImportedAsThePeersCompileThem)
{
    const Statement &s = GetParam();
    const std::string dir = tempDir();
    const std::string font = fixtureFont();
    const std::string fea = dir + "/" + s.name + ".fea";
    ASSERT_TRUE(writeFile(fea, s.fea));
    const Road roads[] = {BuiltIn, Makeotf};
    const char *const refusals[] = {s.builtInRefusal, s.makeotfRefusal};
    std::string saved[2];
    for (int k = 0; k < 2; ++k) {
        const char *road = k == 0 ? "built-in" : "makeotfexe";
        const Imported i = importOn(roads[k], font, fea, dir + "/" + road + ".ttf");
        if (*refusals[k]) {
            char expected[512];
            snprintf(expected, sizeof expected, refusals[k], fea.c_str());
            EXPECT_FALSE(i.result.isEmpty()) << road << "\n" << i.log;
            EXPECT_NE(i.log.find(expected), std::string::npos) << road << ": " << expected << "\n" << i.log;
            EXPECT_FALSE(i.changed) << road;
            continue;
        }
        EXPECT_TRUE(i.result.isEmpty()) << road << ": " << i.result.toStdString() << "\n" << i.log;
        EXPECT_EQ(i.log.find("[ERROR]"), std::string::npos) << road << "\n" << i.log;
        if (i.saved.empty())
            continue;
        EXPECT_TRUE(otsSanitizes(i.saved)) << road;
        saved[k] = i.saved;
    }
    if (!*s.reference)
        return;
    std::string strings;
    for (const char *p = s.strings; *p; ++p)
        strings += *p == '|' ? '\n' : *p;
    writeFile(dir + "/strings.txt", strings + "\n");
    // The makeotfexe road's tables are the reference of a statement feaLib
    // compiles otherwise: the built-in road's are compared with them.
    const bool byMakeotf = std::string(s.reference) == "makeotfexe";
    ASSERT_FALSE(byMakeotf && saved[1].empty());
    std::string fonts;
    int compared = 0;
    for (int k = 0; k < (byMakeotf ? 1 : 2); ++k)
        if (!saved[k].empty()) {
            fonts += " '" + saved[k] + "'";
            ++compared;
        }
    expectSame(font, fea, byMakeotf ? saved[1] : std::string("fealib"), dir + "/strings.txt", fonts, compared);
}

INSTANTIATE_TEST_SUITE_P(Table, FeatureStatements, ::testing::ValuesIn(kStatements),
                         [](const ::testing::TestParamInfo<Statement> &i) { return std::string(i.param.name); });

} // namespace test_featurestatements
} // namespace
