// The feature file statements as the compilers take them: each statement of
// the table imported into a fontTools-built TrueType font (its glyphs those
// the statements name: tests/tools/fea_statements.py) on the built-in road
// and on the makeotfexe road, the font saved and passed by ots-sanitize;
// the tables read with fontTools equal, as compiled content and shaped by
// HarfBuzz, what fontTools feaLib (or makeotfexe, where the two differ)
// builds from the same file; a statement makeotfexe refuses is refused with
// its place and reason, the font unchanged. Besides: classes of an included
// file used by every kind of rule, and the makeotfexe road keeping the
// font's own names.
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
    // A text the built-in road's messages hold ("" none).
    const char *builtInSays = "";
    // A file the feature file includes: its name (a path below the feature
    // file's folder), "|", its text ("" none).
    const char *included = "";
    // Whether the name records of the two roads' fonts (ids 7 and up) are
    // compared too.
    bool names = false;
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
    {"CidRangeInAFontWithoutCids", LS "feature test {\n sub [\\800 - \\1001] by a;\n} test;\n", "", "",
     "%s:4:7: CID specified for a non-CID font (text was \"\\800\")",
     "%s:4:7: CID specified for a non-CID font (text was \"\\800\")"},
    // Script lists readers take: "language DFLT" read as dflt; a DFLT
    // script always with its default language system (an empty one where
    // the file has DFLT dflt; makeotfexe writes none, which the road's
    // read-back refuses), or the file refused.
    {"LanguageDFLT", "feature liga { script DFLT; language DFLT; sub f l by f_l; } liga;\n", "f l", "makeotfexe", "",
     "", "'DFLT' is not a valid tag for a language statement; using 'dflt'."},
    {"DfltWithoutItsDefault", "languagesystem DFLT ENG;\nfeature liga { sub f l by f_l; } liga;\n", "", "",
     "the DFLT script has no default language system: languagesystem DFLT dflt; is missing [%s 1:1]",
     "the compiled GSUB table is refused: its DFLT script has no default language system"},
    {"DfltDefaultWithoutFeatures",
     "languagesystem DFLT dflt;\nlanguagesystem DFLT ENG;\n"
     "feature liga { script DFLT; language ENG exclude_dflt; sub f l by f_l; } liga;\n",
     "f l", "fealib", "", "the compiled GSUB table is refused: its DFLT script has no default language system"},
    // A class that is not defined.
    {"UndefinedClass", LS "feature test {\n sub @Vowls by a;\n} test;\n", "", "",
     "%s:4:6: glyph class not defined (text was \"@Vowls\")",
     "%s:4:6: glyph class not defined (text was \"@Vowls\")"},
    // Rules makeotfexe refuses, each with its reason, instead of a reading
    // the file does not say.
    {"LookupWithoutMarkedGlyph", LS "lookup test { sub a by b; } test;\nfeature test {\n sub A lookup test;\n} test;\n",
     "", "", "Invalid multiple substitution rule [%s 5:2]", "Invalid multiple substitution rule [%s 5]"},
    {"ValueInTheBacktrack", LS "feature test {\n pos A 10 B';\n} test;\n", "", "",
     "Positioning cannot be applied in the backtrack glyph sequence, before the marked glyph sequence. [%s 4:2]",
     "Positioning cannot be applied in the backtrack glyph sequence, before the marked glyph sequence. [%s 4]"},
    {"ValueAfterTwoMarkedGlyphs", LS "feature test {\n pos A' B' C 20;\n} test;\n", "", "",
     "Positioning values are allowed only in the marked glyph sequence, or after the final glyph node when only "
     "one glyph node is marked. [%s 4:2]",
     "Positioning values are allowed only in the marked glyph sequence, or after the final glyph node when only "
     "one glyph node is marked. [%s 4]"},
    {"ValueAfterTheFinalGlyph", LS "feature test {\n pos A' B 20;\n} test;\n", "A B|A", "fealib", "", ""},
    {"LookupOnALookaheadGlyph", LS "lookup L { sub i by l; } L;\nfeature test {\n sub f' i lookup L b;\n} test;\n",
     "", "",
     "The direct lookup reference in a contextual substitution clause must be marked as part of a contextual input "
     "sequence. [%s 5:2]",
     "direct lookup reference in a contextual substitution clause must be marked as part of a contextual input "
     "sequence. [%s 5]"},
    {"LookupOnABacktrackGlyph", LS "lookup PT { pos a 10; } PT;\nfeature test {\n pos A lookup PT B C';\n} test;\n",
     "", "",
     "the glyph which precedes the 'lookup' keyword must be marked as part of the contextual input sequence [%s 5:2]",
     "the glyph which precedes the 'lookup' keyword must be marked as part of the contextual input sequence [%s 5]"},
    {"LookupAndReplacement",
     LS "lookup test { sub a by b; } test;\nfeature test {\n sub A' lookup test B' by B.sc;\n} test;\n", "", "",
     "contextual substitution clause cannot both have a replacement rule and a direct lookup reference. [%s 5:2]",
     "contextual substitution clause cannot both have a replacement rule and a direct lookup reference. [%s 5]"},
    {"AlternatesOfTwoGlyphs", LS "feature test {\n sub a b from [A B];\n} test;\n", "", "",
     "Target of alternate substitution rule must be a single unmarked glyph [%s 4:2]",
     "Target of alternate substitution rule must be a single unmarked glyph [%s 4]"},
    {"LookupflagAfterRules",
     LS "lookup X {\n sub a by b;\n lookupflag IgnoreMarks;\n sub c by d;\n} X;\nfeature test { lookup X; } test;\n",
     "", "", "Lookup flags different from previous rules in this block [%s 6:2]",
     "Lookup flags different from previous rules in this block [%s 6]"},
    {"MarkFilteringSetAfterRules",
     LS "lookup X {\n lookupflag UseMarkFilteringSet [acute];\n sub a by b;\n lookupflag UseMarkFilteringSet "
        "[grave];\n sub c by d;\n} X;\nfeature test { lookup X; } test;\n",
     "", "", "Lookup flag UseMarkSetIndex different from previous rules in this block [%s 7:2]",
     "Lookup flag UseMarkSetIndex different from previous rules in this block [%s 7]"},
    {"CursiveInContextWithoutMarks", LS "feature curs {\n pos cursive one <anchor 1 2> <anchor 3 4> two;\n} curs;\n",
     "", "",
     "This statement has contextual glyphs around the cursive statement, but no glyphs are marked as part of the "
     "input sequence. [%s 4:2]",
     "This statement has contextual glyphs around the cursive statement, but no glyphs are marked as part of the "
     "input sequence. Skipping rule. [%s 4]"},
    {"MarkedGlyphWithoutAction", LS "feature test {\n sub A';\n} test;\n", "", "",
     "contextual substitution clause must have a replacement rule or direct lookup reference. [%s 4:2]",
     "contextual substitution clause must have a replacement rule or direct lookup reference. [%s 4]"},
    {"ValueRecordDefinedTwice", LS "valueRecordDef 10 V;\nvalueRecordDef 20 V;\nfeature test { pos a <V>; } test;\n",
     "", "", "Named value record definition 'V' is a duplicate of an earlier named value record definition. [%s 4:1]",
     "Named value record definition 'V' is a a duplicate of an earlier named value record definition. [%s 4]"},
    {"AnchorDefinedTwice",
     LS "anchorDef 1 2 AN;\nanchorDef 3 4 AN;\nmarkClass acute <anchor AN> @M;\n"
        "feature mark { pos base a <anchor AN> mark @M; } mark;\n",
     "", "", "Named anchor definition 'AN' is a duplicate of an earlier named anchor definition. [%s 4:1]",
     "Named anchor definition 'AN' is a a duplicate of an earlier named anchor definition. [%s 4]"},
    {"CvParametersNameGivenTwice",
     LS "feature cv01 {\n cvParameters {\n  FeatUILabelNameID { name \"A\"; };\n  FeatUILabelNameID { name \"B\"; "
        "};\n };\n sub a by b;\n} cv01;\n",
     "", "", "FeatUILabelNameID given twice in cvParameters [%s 4:2]", "syntax error at \"FeatUILabelNameID\""},
    {"LookupInAalt", LS "feature aalt {\n feature test;\n lookup Y { sub o by p; } Y;\n} aalt;\n"
                        "feature test { sub a by b; } test;\n",
     "", "", "\"lookup\" use not allowed in 'aalt' feature [%s 5:2]",
     "\"lookup\" use not allowed in 'aalt' feature [%s 5]"},
    // Contextual mark attachment (and cursive attachment), with backtrack
    // and lookahead and in the ligature form, as makeotfexe compiles it
    // (its inferred GDEF takes the pattern's first glyph as the base).
    {"ContextualMarkToBase", LS TOP "feature mark {\n pos base [a e o u]' <anchor 250 450> mark @TOP;\n} mark;\n",
     "a acute|u grave|x acute", "makeotfexe", "", ""},
    {"ContextualMarkToBaseInContext",
     LS TOP "feature mark {\n pos base x [a e o u]' <anchor 250 450> mark @TOP z;\n} mark;\n",
     "x a acute z|a acute z|x e grave", "makeotfexe", "", ""},
    {"ContextualMarkToLigature",
     LS TOP "feature mark {\n pos ligature c_t' <anchor 100 400> mark @TOP ligComponent <anchor 300 400> mark @TOP x;\n"
            "} mark;\n",
     "c_t acute x|c_t acute grave x", "makeotfexe", "", ""},
    {"ContextualMarkToMark", LS TOP "feature mkmk {\n pos mark x acute' <anchor 250 450> mark @TOP;\n} mkmk;\n",
     "x acute grave|acute grave", "makeotfexe", "", ""},
    {"ContextualCursive", LS "feature curs {\n pos cursive a' <anchor 1 2> <anchor 3 4> b;\n} curs;\n", "a b|a a b",
     "makeotfexe", "", ""},
    // The smaller faults, mended as makeotfexe does.
    {"AaltWithoutChains",
     LS "feature aalt { feature smcp; feature salt; } aalt;\nfeature smcp { sub A by A.sc; } smcp;\n"
        "feature salt { sub A.sc from [A.alt1 A.alt2]; } salt;\n",
     "A|A.sc", "makeotfexe", "", ""},
    {"LigatureClassesWithoutMarkRules",
     LS "feature liga { sub f l by f_l; } liga;\nfeature test { lookupflag IgnoreLigatures; sub a by b; } test;\n",
     "f l|a", "makeotfexe", "", ""},
    {"BaselineOfTwoCoordinates",
     "table BASE {\n HorizAxis.BaseTagList ideo romn;\n HorizAxis.BaseScriptList latn romn -120 0 10, cyrl romn -120 0;"
     "\n} BASE;\n",
     "", "", "number of coordinates not equal to number of baseline tags [%s 3:2]",
     "number of coordinates not equal to number of baseline tags (text was \",\") [%s 3]"},
    {"AttachOfTwoGlyphs", "table GDEF {\n Attach a b 23;\n} GDEF;\n", "", "",
     "Only one glyph|glyphClass may be present per AttachTable statement [%s 2:2]",
     "Only one glyph|glyphClass may be present per AttachTable statement [%s 2]"},
    {"CaretsOfTwoGlyphs", "table GDEF {\n LigatureCaretByIndex c_t s_t 11;\n} GDEF;\n", "", "",
     "Only one glyph|glyphClass may be present per LigatureCaret statement [%s 2:2]",
     "Only one glyph|glyphClass may be present per LigatureCaret statement [%s 2]"},
    {"CaretsTwice", "table GDEF {\n LigatureCaretByIndex c_t 11;\n LigatureCaretByPos c_t 300;\n} GDEF;\n", "c_t",
     "makeotfexe", "", "", "Skipping entry for format '1'"},
    {"ConflictingPairs", LS "feature kern {\n pos a b 10;\n pos a b 20;\n} kern;\n", "a b", "fealib", "", "",
     "Pair positioning has conflicting statements; choosing the first value: a b"},
    // A language system holds one required feature: a second one is refused
    // at its statement (feaLib's answer; makeotfexe drops the first one).
    {"RequiredTwice",
     LS "feature liga { script latn; language dflt required; sub f i by f_i; } liga;\n"
        "feature dlig { script latn; language dflt required; sub f l by f_l; } dlig;\n",
     "", "", "%s:4:29: Language dflt (script latn) has already specified feature liga as its required feature",
     "%s:4:29: Language dflt (script latn) has already specified feature liga as its required feature"},
    // The syntax's own examples that makeotfexe compiles: a ligature's
    // component without anchors, a mark rule's lookahead glyphs before its
    // anchors, UTF-8 name strings (a character beyond the BMP as its
    // surrogates on both roads), an include with blanks around its name.
    {"LigatureComponentWithoutAnchors",
     LS TOP "feature mark {\n pos ligature c_t <anchor 100 400> mark @TOP ligComponent <anchor NULL>;\n"
            " pos ligature s_t <anchor NULL> ligComponent <anchor 300 400> mark @TOP;\n} mark;\n",
     "c_t acute|s_t grave", "makeotfexe", "", ""},
    {"MarkRuleLookaheadBeforeItsAnchors",
     LS TOP "feature mark {\n pos base [a e]' x <anchor 250 450> mark @TOP z;\n} mark;\n",
     "a x acute z|e x z grave|a acute", "makeotfexe", "", ""},
    {"Utf8NameStrings",
     LS "table name {\n nameid 9 \"Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x98\x80\";\n nameid 10 3 1 0x409 \"x\\00e9y\";\n"
        " nameid 11 1 \"x\\8ey\";\n} name;\n"
        "feature ss01 { featureNames { name \"Fanc\xC3\xBF\"; }; sub a by b; } ss01;\n",
     "a", "makeotfexe", "", "", "", "", true},
    {"IncludeWithBlanksAroundItsName",
     LS "include( with blank/cl ass.fea );\nfeature liga { sub @X i by f_i; } liga;\n", "f i|l i", "makeotfexe", "", "",
     "", "with blank/cl ass.fea|@X = [f l];\n"},
    // What makeotfexe refuses with its reasons: parameters the 'size'
    // feature does not hold, the default language after others, a
    // Macintosh name string beyond ASCII.
    {"SizeOfFiveParameters", "feature size { parameters 10 3 80 120 7; } size;\n", "", "",
     "'size' feature must have 4 parameters if sub family ID code is non-zero! In feature 'size'. [%s 1:16]",
     "'size' feature must have 4 parameters if sub family ID code is non-zero! In feature 'size'."},
    {"SizeOfThreeParameters", "feature size { parameters 10 0 80; } size;\n", "", "",
     "'size' feature must have 4 or 2 parameters if sub family code is zero! In feature 'size'. [%s 1:16]",
     "'size' feature must have 4 or 2 parameters if sub family code is zero! In feature 'size'."},
    {"DfltAfterALanguage",
     LS "languagesystem latn ENG;\nfeature liga {\n script latn;\n language ENG;\n sub f i by f_i;\n language dflt;\n"
        " sub f l by f_l;\n} liga;\n",
     "", "", "dflt must precede language-specific behavior (text was \"dflt\") [%s 8:2]",
     "dflt must precede language-specific behavior (text was \"dflt\") [%s 8]"},
    {"MacintoshNameBeyondAscii", "table name {\n nameid 9 1 \"Zo\xC3\xAB\";\n} name;\n", "", "",
     "%s:2:13: Bad string (a Macintosh name string takes ASCII characters and \\XX escapes; the byte 0xC3 is none)",
     "%s:2:13: Bad string (a Macintosh name string takes ASCII characters and \\XX escapes; the byte 0xC3 is none)"},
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

// The name records of ids 7 and up of a font, as fontTools reads them
// (platform, encoding, language, id, the string's bytes in hex).
std::string nameRecords(const std::string &font)
{
    return commandOutput(fontToolsPython() + " -c \"from fontTools.ttLib import TTFont\nprint(sorted((r.platformID, "
                                             "r.platEncID, r.langID, r.nameID, r.string.hex()) for r in TTFont('" +
                         font + "')['name'].names if r.nameID >= 7))\"");
}

} // namespace

TEST_P(FeatureStatements, ImportedAsThePeersCompileThem)
{
    const Statement &s = GetParam();
    const std::string dir = tempDir();
    const std::string font = fixtureFont();
    const std::string fea = dir + "/" + s.name + ".fea";
    ASSERT_TRUE(writeFile(fea, s.fea));
    if (*s.included) {
        const std::string inc = s.included, name = inc.substr(0, inc.find('|'));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(QString::fromStdString(dir + "/" + name)).absolutePath()));
        ASSERT_TRUE(writeFile(dir + "/" + name, inc.substr(inc.find('|') + 1)));
    }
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
        if (k == 0 && *s.builtInSays) {
            EXPECT_NE(i.log.find(s.builtInSays), std::string::npos) << s.builtInSays << "\n" << i.log;
        }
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
    if (s.names) {
        EXPECT_EQ(nameRecords(saved[1]), nameRecords(saved[0]));
    }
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

// A file of comments only is a valid feature file of no statement: both
// roads take it without an error, and the import, which takes nothing from
// it, says so (the font unchanged).
TEST(FeatureStatementsIncluded, CommentsOnlyTakeNothingAndSaySo)
{
    const std::string dir = tempDir();
    const std::string fea = dir + "/comments.fea";
    ASSERT_TRUE(writeFile(fea, "# a feature file of comments only\n\n# and a blank line\n"));
    for (Road road : {BuiltIn, Makeotf}) {
        const Imported i = importOn(road, fixtureFont(), fea, dir + "/comments.ttf");
        EXPECT_TRUE(i.result.endsWith("holds no statement, only comments: the font is unchanged"))
            << i.result.toStdString();
        EXPECT_EQ(i.log.find("[ERROR]"), std::string::npos) << i.log;
        EXPECT_EQ(i.log.find("syntax error"), std::string::npos) << i.log;
        EXPECT_FALSE(i.changed);
    }
}

// Classes of an included file (glyph classes and a mark class) are known to
// the rules after the include: a single, a contextual, a pair and a mark
// rule of them compile on both roads, to the tables feaLib builds from the
// same file with the classes inline.
TEST(FeatureStatementsIncluded, ClassesOfAnIncludedFile)
{
    const std::string dir = tempDir();
    const std::string font = fixtureFont();
    const std::string classes = "@LC = [a b];\n@UC = [A B];\nmarkClass [acute grave] <anchor 150 -10> @TOP;\n";
    const std::string rules = "feature smcp { sub @LC by @UC; } smcp;\n"
                              "feature calt { sub x @LC' by @UC; } calt;\n"
                              "feature kern { pos @UC @LC -30; } kern;\n"
                              "feature mark { pos base @LC <anchor 250 450> mark @TOP; } mark;\n";
    ASSERT_TRUE(writeFile(dir + "/classes.fea", classes));
    const std::string included = dir + "/included.fea", inline_ = dir + "/inline.fea";
    ASSERT_TRUE(writeFile(included, std::string(LS) + "include(classes.fea);\n" + rules));
    ASSERT_TRUE(writeFile(inline_, std::string(LS) + classes + rules));
    std::string fonts;
    for (Road road : {BuiltIn, Makeotf}) {
        const Imported i = importOn(road, font, included, dir + (road == BuiltIn ? "/built-in.ttf" : "/makeotfexe.ttf"));
        ASSERT_TRUE(i.result.isEmpty()) << i.result.toStdString() << "\n" << i.log;
        EXPECT_EQ(i.log.find("useless"), std::string::npos) << i.log;
        EXPECT_EQ(i.log.find("rendered empty"), std::string::npos) << i.log;
        EXPECT_TRUE(otsSanitizes(i.saved));
        fonts += " '" + i.saved + "'";
    }
    ASSERT_TRUE(writeFile(dir + "/strings.txt", "a\nb\nx a\nx b\nA a\nB b\na acute\nb grave\n"));
    expectSame(font, inline_, "fealib", dir + "/strings.txt", fonts, 2);
}

// The makeotfexe road keeps the font's names 1 to 6, which makeotfexe sets
// from its stub font and does not take from the file: with nameid 2 and 6
// in the file, the saved font's records of ids 1 to 6 are the ones it had,
// the messages name what was left out, and the names of the features are
// taken.
TEST(FeatureStatementsIncluded, TheMakeotfRoadKeepsTheFontsNames)
{
    const std::string dir = tempDir();
    const std::string font = fixtureFont();
    const std::string fea = dir + "/names.fea";
    ASSERT_TRUE(writeFile(fea, "table name {\n nameid 2 \"Regular\";\n nameid 6 \"VelmoStub\";\n"
                               " nameid 2 1 \"Regular\";\n} name;\n"
                               "feature ss01 { featureNames { name \"Fancy\"; }; sub a by b; } ss01;\n"));
    const Imported i = importOn(Makeotf, font, fea, dir + "/named.ttf");
    ASSERT_TRUE(i.result.isEmpty()) << i.result.toStdString() << "\n" << i.log;
    EXPECT_NE(i.log.find("[NOTE] name ids 2, 6 of the feature file not imported: the feature compiler sets "
                         "name ids 1 to 6 itself; the font keeps its own"),
              std::string::npos)
        << i.log;
    EXPECT_NE(i.log.find("[WARNING] name id 6 cannot be set from the feature file. ignoring record [" + fea +
                         " 3]"),
              std::string::npos)
        << i.log;
    EXPECT_TRUE(otsSanitizes(i.saved));
    const std::string names = "print(sorted((r.platformID, r.platEncID, r.langID, r.nameID, r.toUnicode()) for r in "
                              "TTFont('%s')['name'].names if r.nameID < 7))";
    auto of = [&](const std::string &path) {
        std::string code = names;
        code.replace(code.find("%s"), 2, path);
        return commandOutput(fontToolsPython() + " -c \"from fontTools.ttLib import TTFont\n" + code + "\"");
    };
    const std::string before = of(font);
    EXPECT_NE(before.find("'Bold'"), std::string::npos) << before;
    EXPECT_EQ(before, of(i.saved));
    EXPECT_EQ("['Fancy']\n",
              commandOutput(fontToolsPython() + " -c \"from fontTools.ttLib import TTFont\nprint(sorted({r.toUnicode() "
                                                "for r in TTFont('" + i.saved + "')['name'].names if r.nameID >= "
                                                "256}))\""));
}

// The default script and language as makeotfexe reads their other
// spellings, on both roads: in languagesystem, script and language
// statements a script 'dflt' is DFLT and a language 'DFLT' is dflt, each
// with makeotfexe's warning, and a repeat the mapping makes is one language
// system. The saved fonts' GSUB has the language systems makeotfexe writes,
// only DFLT/dflt and latn/dflt (no script 'dflt', no language 'DFLT'), the
// tables as makeotfexe's, and hb-shape ligates "f i" in the default script
// and in Latin on both.
TEST(FeatureStatementsTags, DefaultTagsAsMakeotfexeReadsThem)
{
    struct Case {
        const char *name, *fea;
        std::vector<std::string> warnings; // in order, without their positions
    };
    const std::string script = "'dflt' is not a valid script tag for a languagesystem statement; using 'DFLT'.",
                      language = "'DFLT' is not a valid language tag for a languagesystem statement; using 'dflt'.";
    const std::string liga = "feature liga { sub f i by f_i; } liga;\n";
    const Case cases[] = {
        {"dfltDFLT", "languagesystem dflt DFLT;\n", {script, language}},
        {"latnDFLT", "languagesystem latn DFLT;\n", {language}},
        {"DFLTDFLT", "languagesystem DFLT DFLT;\n", {language}},
        {"scriptdflt", "languagesystem latn dflt;\nfeature liga { script dflt; sub f i by f_i; } liga;\n",
         {"'dflt' is not a valid tag for a script statement; using 'DFLT'."}},
        {"dfltdflt", "languagesystem DFLT dflt;\nlanguagesystem dflt dflt;\nlanguagesystem latn dflt;\n",
         {script, "Duplicate specification of language system"}},
    };
    const std::string dir = tempDir();
    const std::string font = fixtureFont();
    ASSERT_TRUE(writeFile(dir + "/strings.txt", "f i\n"));
    for (const Case &c : cases) {
        const std::string fea = dir + "/" + c.name + ".fea";
        const std::string text = c.fea + (std::string(c.fea).find("feature") == std::string::npos ? liga : "");
        ASSERT_TRUE(writeFile(fea, text));
        std::string saved[2], systems[2];
        for (int k = 0; k < 2; ++k) {
            const Imported i =
                importOn(k ? Makeotf : BuiltIn, font, fea, dir + "/" + c.name + (k ? "-m.ttf" : "-b.ttf"));
            ASSERT_TRUE(i.result.isEmpty()) << c.name << " " << k << ": " << i.result.toStdString() << "\n" << i.log;
            // The warnings in order, each without the position after it.
            std::vector<std::string> said;
            for (size_t at = i.log.find("[WARNING] "); at != std::string::npos;
                 at = i.log.find("[WARNING] ", at + 1)) {
                const std::string line = i.log.substr(at + 10, i.log.find('\n', at) - at - 10);
                said.push_back(line.substr(0, line.rfind(" [")));
            }
            EXPECT_EQ(c.warnings, said) << c.name << " " << k << "\n" << i.log;
            saved[k] = i.saved;
            systems[k] = commandOutput(fontToolsPython() + " -c \"from fontTools.ttLib import TTFont\n"
                                                           "t=TTFont('" + i.saved + "')['GSUB'].table\nprint(sorted("
                                                           "(r.ScriptTag, 'dflt' if r.Script.DefaultLangSys else '-', "
                                                           "[l.LangSysTag for l in r.Script.LangSysRecord]) for r in "
                                                           "t.ScriptList.ScriptRecord))\"");
            for (const char *script : {"Zyyy", "Latn"})
                EXPECT_EQ("[f_i=0+500]\n", commandOutput("hb-shape --script=" + std::string(script) + " '" + i.saved +
                                                         "' 'fi'"))
                    << c.name << " " << k << " " << script;
        }
        EXPECT_EQ(systems[1], systems[0]) << c.name;
        EXPECT_TRUE(systems[0] == "[('DFLT', 'dflt', [])]\n" || systems[0] == "[('latn', 'dflt', [])]\n" ||
                    systems[0] == "[('DFLT', 'dflt', []), ('latn', 'dflt', [])]\n")
            << c.name << ": " << systems[0];
        expectSame(font, fea, saved[1], dir + "/strings.txt", " '" + saved[0] + "'", 1);
    }
}

// A name string is checked against what the font's 'name' can hold once
// merged with the file's (its records that stay and the file's): a 65,534-
// byte nameid 9 into a font whose 'name' holds 10 KB is refused on both
// roads with the sizes, the font and its file unchanged (before, the import
// said success and the save failed with 7006); a 65,536-byte string is
// refused on both roads with its size (the makeotfexe road wrote an empty
// record), and so are strings that together pass what a 'name' table holds;
// a 30,000-byte one imports, saves and reads back whole.
TEST(FeatureStatementsNames, NameStringsWithinTheMergedTable)
{
    const std::string dir = tempDir();
    const std::string font = dir + "/named.ttf";
    ASSERT_EQ(0, runCommand(fontToolsPython() + " -c \"from fontTools.ttLib import TTFont\nf=TTFont('" +
                            fixtureFont() + "')\nf['name'].setName('d' * 5120, 10, 3, 1, 0x409)\nf.save('" + font +
                            "')\""));
    auto nameFile = [&](size_t characters) {
        const std::string fea = dir + "/nameid9-" + std::to_string(characters) + ".fea";
        EXPECT_TRUE(writeFile(fea, "table name {\n nameid 9 \"" + std::string(characters, 'n') + "\";\n} name;\n"));
        return fea;
    };
    const std::string bytes = readFile(font);
    for (Road road : {BuiltIn, Makeotf}) {
        const char *name = road == BuiltIn ? "built-in" : "makeotfexe";
        const Imported big = importOn(road, font, nameFile(32767), dir + "/big.ttf");
        EXPECT_FALSE(big.changed) << name;
        EXPECT_TRUE(big.result.contains(
            "the font's 'name' merged with the feature file's would hold 75843 bytes of strings in 6 records (10309 "
            "bytes in the font's 5 records that stay, 65534 in the file's 1), more than the table's 16-bit offsets "
            "address"))
            << name << ": " << big.result.toStdString() << "\n" << big.log;
        const Imported over = importOn(road, font, nameFile(32768), dir + "/over.ttf");
        EXPECT_FALSE(over.changed) << name;
        EXPECT_NE(over.log.find(":2:11: name string of 65536 bytes in its encoding, over the 65,535 bytes a name "
                                "record holds"),
                  std::string::npos)
            << name << "\n" << over.log;
        // Two strings of 40,000 bytes: more than the file's own 'name' holds.
        const std::string two = dir + "/two.fea";
        ASSERT_TRUE(writeFile(two, "table name {\n nameid 9 \"" + std::string(20000, 'n') + "\";\n nameid 10 \"" +
                                       std::string(20000, 'n') + "\";\n} name;\n"));
        const Imported both = importOn(road, font, two, dir + "/two.ttf");
        EXPECT_FALSE(both.changed) << name;
        EXPECT_NE(both.log.find(two + ":3:12: the name strings of the feature file hold 80000 bytes in their "
                                      "encodings with this one, over the 65,535 bytes that a 'name' table's 16-bit "
                                      "offsets address"),
                  std::string::npos)
            << name << "\n" << both.log;
        EXPECT_EQ(bytes, readFile(font)) << name;
        const Imported fits = importOn(road, font, nameFile(15000), dir + "/fits.ttf");
        ASSERT_TRUE(fits.result.isEmpty()) << name << ": " << fits.result.toStdString() << "\n" << fits.log;
        EXPECT_TRUE(otsSanitizes(fits.saved)) << name;
        EXPECT_EQ("[(9, 30000), (10, 10240)]\n",
                  commandOutput(fontToolsPython() + " -c \"from fontTools.ttLib import TTFont\nprint(sorted((r.nameID, "
                                                    "len(r.string)) for r in TTFont('" + fits.saved +
                                "')['name'].names if r.nameID in (9, 10)))\""))
            << name;
    }
}

} // namespace test_featurestatements
} // namespace
