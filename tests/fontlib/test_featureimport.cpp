// The library side of the feature import: the glyph-name list, afm2fea, the
// reductions of a feature text to the glyphs of a font (notes and filtered
// text), the compiler's messages in the program's form and the stub file of
// the compiled tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "libmessages.h"
#include "otflibfilter.h"
#include "sfnt.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_featureimport {

using velmotest::LibMessages;

namespace {

N2GList listOf(const std::string &text)
{
    N2GList l;
    EXPECT_EQ(0, n2gListRead(&l, text.data(), text.size()));
    return l;
}

std::string joined(const std::vector<std::string> &v)
{
    std::string s;
    for (const std::string &x : v)
        s += x + "\n";
    return s;
}

} // namespace

TEST(GlyphNameList, DefaultColumnsHeaderAndWords)
{
    struct Case {
        const char *text;
        const char *name;
        int gid;
    } cases[] = {
        {"0; .notdef\n1; A\n", "A", 1},
        {"PSName;GlyInd\nA;5\nB;6\n", "A", 5},
        {"PSName;GlyInd\nA;5\nB;6\n", "B", 6},
        {"12; uni0041 extra\n", "uni0041", 12},
        {"12; uni0041 extra\n", "extra", -1},
        {"12;\n", "", -1},
        {" 7 ;  x;y\r\n", "x", 7},
        {"65537; wrap\n", "wrap", 1},
        {"a; b\n", "b", -1},
    };
    for (const Case &c : cases) {
        N2GList l = listOf(c.text);
        EXPECT_EQ(c.gid, l.find(c.name)) << c.text << " " << c.name;
    }
    N2GList empty = listOf("12;\n");
    EXPECT_EQ(0u, empty.count());
}

TEST(GlyphNameList, LongLinesContinue)
{
    std::string line(300, 'x');
    // The first 255 characters make a line without a separator, the rest
    // "xxx...; 5" is not a number either: nothing is added.
    N2GList l = listOf("3; " + std::string(252, 'n') + "\n" + line + "\n4; ok\n");
    EXPECT_EQ(3, l.find(std::string(252, 'n').c_str()));
    EXPECT_EQ(4, l.find("ok"));
    EXPECT_EQ(2u, l.count());
}

TEST(GlyphNameList, DuplicatesNotedOnStandardError)
{
    LibMessages m;
    N2GList l = listOf("1; A\n2; A\n3; B\n3; C\n");
    EXPECT_EQ("[NOTE] GIDs 1 and 2 share the same name \"A\"\n"
              "[NOTE] Glyphs \"B\" and \"C\" share the same GID 3\n",
              m.errors);
    EXPECT_TRUE(l.find("A") == 1 || l.find("A") == 2);
}

// The list the font node writes for the import: a glyph's own name, then
// the one the feature export writes and the one the program shows where
// they differ. All are found; the index gives the own name; aliases make no
// duplicate notes, and a glyph's own name wins over another glyph's alias;
// a header line's columns take no aliases.
TEST(GlyphNameList, AliasesInTheThirdField)
{
    LibMessages m;
    N2GList l = listOf("0; .notdef\n1; .null; uni0000\n2; A; B\n3; B\n4; C; C\n5; NULL#0; glyph00005; uni0005\n");
    EXPECT_EQ(1, l.find(".null"));
    EXPECT_EQ(1, l.find("uni0000"));
    EXPECT_EQ(5, l.find("glyph00005"));
    EXPECT_EQ(5, l.find("uni0005"));
    EXPECT_STREQ("NULL#0", l.nameOf(5));
    EXPECT_EQ(2, l.find("A"));
    EXPECT_EQ(3, l.find("B"));
    EXPECT_EQ(4, l.find("C"));
    EXPECT_STREQ(".null", l.nameOf(1));
    EXPECT_STREQ("A", l.nameOf(2));
    EXPECT_EQ("", m.errors);
    N2GList cha = listOf("GlyInd;UNINum;PSName;ANNum\n65;x0041;A;65;\n");
    EXPECT_EQ(65, cha.find("A"));
    EXPECT_EQ(-1, cha.find("65"));
    EXPECT_EQ(1u, cha.count());
}

// A text of comments, blanks and line ends holds no statement (the export
// of a font without layout tables); anything else on a line does.
TEST(FeatureReductions, TextsOfCommentsAloneHoldNoStatement)
{
    const struct {
        const char *text;
        bool statement;
    } cases[] = {{"", false},
                 {"#\n# OpenType Layout feature definitions\n#\n", false},
                 {"  # indented\r\n\t#\r\n\n", false},
                 {"# a comment; languagesystem DFLT dflt;\n", false},
                 {"#\nlanguagesystem DFLT dflt;\n", true},
                 {"# x\n  ;", true},
                 {"@a = [b];", true}};
    for (const auto &c : cases)
        EXPECT_EQ(feaTextHoldsStatement(c.text, strlen(c.text)), c.statement) << c.text;
}

TEST(GlyphNameList, ProcessWideListAndNoName)
{
    init_name2gid_list();
    EXPECT_EQ(-1, name2gid("A"));
    EXPECT_STREQ("name2gid_noname", gid2name(0));
    EXPECT_EQ(1, load_name2gid_list("/nonexistent/list.txt"));
    char path[] = "/tmp/n2gXXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    FILE *f = fdopen(fd, "w");
    fputs("0; .notdef\n9; Z\n", f);
    fclose(f);
    EXPECT_EQ(0, load_name2gid_list(path));
    EXPECT_EQ(9, name2gid("Z"));
    EXPECT_STREQ("Z", gid2name(9));
    EXPECT_STREQ("name2gid_noname", gid2name(8));
    unload_name2gid_list();
    EXPECT_EQ(-1, name2gid("Z"));
    remove(path);
}

TEST(Afm2Fea, ScalesAndRounds)
{
    const std::string afm = "StartFontMetrics 2.0\nComment UnitsPerEm 1000\nKPX A V -80\nKPX A W -81\nKPX T o 50\n";
    EXPECT_EQ("feature kern {\npos A V -164;\npos A W -166;\npos T o 102;\n} kern;\n",
              afm2feaText("x.afm", &afm, 2048));
    const std::string none = "StartFontMetrics 2.0\n";
    EXPECT_EQ("# no kerning data available", afm2feaText("x.afm", &none, 2048));
    EXPECT_EQ("# no kerning data available", afm2feaText(nullptr, nullptr, 2048));
    // Units from the extension: 't' 2048, 'a' 1000, others the target's.
    const std::string bare = "KPX A V -100\n";
    EXPECT_EQ("feature kern {\npos A V -49;\n} kern;\n", afm2feaText("x.tfm", &bare, 1000));
    EXPECT_EQ("feature kern {\npos A V -100;\n} kern;\n", afm2feaText("x.afm", &bare, 0));
    EXPECT_EQ("feature kern {\npos A V -100;\n} kern;\n", afm2feaText("noext", &bare, 2048));
    EXPECT_EQ(2, afm2fea(nullptr, "/nonexistent/dir/k.fea", 1000));
    char path[] = "/tmp/afmfeaXXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    EXPECT_EQ(1, afm2fea("/nonexistent/x.afm", path, 1000));
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ("# no kerning data available", ss.str());
    remove(path);
}

namespace {

const char *const kList = "0; .notdef\n1; a\n2; d\n3; e\n4; f\n5; i\n6; a.sc\n7; b.sc\n8; V\n9; acute\n"
                          "10; grave\n11; b\n12; d.sc\n13; T\n14; f_f_i\n15; .null\n16; 1a\n";

struct FilterCase {
    const char *what;
    const char *missing; // names taken out of the list
    const char *text;
    const char *filtered;
    const char *notes;
};

N2GList listWithout(const std::string &missing)
{
    std::istringstream in(kList);
    std::string line, text;
    std::vector<std::string> gone;
    std::istringstream ms(missing);
    for (std::string w; ms >> w;)
        gone.push_back(w);
    while (std::getline(in, line)) {
        std::string name = line.substr(line.find(' ') + 1);
        if (std::find(gone.begin(), gone.end(), name) == gone.end())
            text += line + "\n";
    }
    return listOf(text);
}

} // namespace

TEST(FeatureReductions, PartCases)
{
    const FilterCase cases[] = {
        {"no missing glyph", "", "feature liga { sub f f i by f_f_i; } liga;\n",
         "feature liga { sub \\4 \\4 \\5 by \\14; } liga;\n", ""},
        {"ligature glyph missing", "f_f_i", "feature liga {\n sub f f i by f_f_i;\n} liga;\n", ";\n\n\n",
         "Glyph \"f_f_i\" not in font [t.fea 2]\nSkipping useless ligature substitution [t.fea 2]\n"
         "Feature block 'liga' was rendered empty [t.fea 3]\n"},
        {"single class, b missing", "b", "feature smcp { sub [a b d] by [a.sc b.sc d.sc]; } smcp;\n",
         "feature smcp { sub [\\1 \\2] by [\\6 \\12]; } smcp;\n",
         "Glyph \"b\" not in font [t.fea 1]\nSkipping useless part of single substitution [t.fea 1]\n"},
        {"single class, d.sc missing", "d.sc", "feature smcp { sub [a b d] by [a.sc b.sc d.sc]; } smcp;\n",
         "feature smcp { sub [\\1 \\11] by [\\6 \\7]; } smcp;\n",
         "Glyph \"d.sc\" not in font [t.fea 1]\nSkipping useless part of single substitution [t.fea 1]\n"},
        {"pair with an emptied class", "b d", "@L = [b d];\nfeature kern { pos @L V -50; pos T V -20; } kern;\n",
         ";\nfeature kern { ; pos \\13 \\8 -20; } kern;\n",
         "Glyph \"b\" not in font [t.fea 1]\nGlyph \"d\" not in font [t.fea 1]\n"
         "Skipping useless pair adjustment [t.fea 2]\n"},
        {"mark class losing one mark", "grave",
         "feature mark {\nmarkClass [acute grave] <anchor 100 200> @TOP;\npos base [a e] <anchor 300 400> mark @TOP;\n} mark;\n",
         "feature mark {\nmarkClass [\\9 ] <anchor 100 200> @TOP;\npos base [\\1 \\3] <anchor 300 400> mark @TOP;\n} mark;\n",
         "Glyph \"grave\" not in font [t.fea 2]\n"},
        {"mark class all missing", "acute grave",
         "feature mark {\nmarkClass [acute grave] <anchor 100 200> @TOP;\npos base [a e] <anchor 300 400> mark @TOP;\n} mark;\n",
         ";\n\n\n\n",
         "Glyph \"acute\" not in font [t.fea 2]\nGlyph \"grave\" not in font [t.fea 2]\n"
         "Skipping useless mark to base attachment [t.fea 3]\nFeature block 'mark' was rendered empty [t.fea 4]\n"},
        {"top-level mark classes losing marks", "grave",
         "markClass grave <anchor 1 2> @TOP;\nmarkClass acute <anchor 3 4> @TOP;\nmarkClass [grave] <anchor 5 6> @LOW;\n"
         "feature mark {\npos base a <anchor 300 400> mark @TOP;\npos base e <anchor 7 8> mark @LOW;\n} mark;\n",
         ";\nmarkClass \\9 <anchor 3 4> @TOP;\n;\nfeature mark {\npos base \\1 <anchor 300 400> mark @TOP;\n;\n} mark;\n",
         "Glyph \"grave\" not in font [t.fea 1]\nGlyph \"grave\" not in font [t.fea 3]\n"
         "Skipping useless mark to base attachment [t.fea 6]\n"},
        {"emptied named lookup", "f_f_i",
         "lookup L1 {\n sub f f i by f_f_i;\n} L1;\nfeature liga {\n lookup L1;\n sub a' lookup L1 f;\n sub a by d;\n} liga;\n",
         ";\n\n\nfeature liga {\n ;\n ;\n sub \\1 by \\2;\n} liga;\n",
         "Glyph \"f_f_i\" not in font [t.fea 2]\nSkipping useless ligature substitution [t.fea 2]\n"
         "Lookup was rendered empty [t.fea 3]\nremoving empty lookup \"L1\" in 'liga' feature.\n"
         "Skipping useless chaining contextual substitution [t.fea 6]\n"},
        {"caret of a missing ligature", "f_f_i", "table GDEF {\n LigatureCaretByPos f_f_i 300 600;\n} GDEF;\n",
         "table GDEF {;\n\n} GDEF;\n",
         "Glyph \"f_f_i\" not in font [t.fea 2]\nCompletely skipping GDEF caret position 300 [t.fea 2]\n"
         "Completely skipping GDEF caret position 600 [t.fea 2]\n"},
        {"glyph classes of GDEF", "f_f_i grave",
         "table GDEF {\n GlyphClassDef [a], [f_f_i], [acute grave], ;\n} GDEF;\n",
         "table GDEF {\n GlyphClassDef [\\1], , [\\9], ;\n} GDEF;\n",
         "Glyph \"f_f_i\" not in font [t.fea 2]\nGlyph \"grave\" not in font [t.fea 2]\n"
         "GDEF LIGATURE class class definition was rendered empty [t.fea 2]\n"
         "GDEF MARK class definition reduced to existing glyphs [t.fea 2]\n"},
        {"ranges become lists", "", "@R = [a.sc-b.sc];\n", "@R = [\\6 \\7];\n", ""},
        // Every glyph keeps its line, so the compiler's positions are the
        // user's.
        {"a class over three lines, the middle glyph missing", "b", "@C = [a\nb\nd];\n", "@C = [\\1\n\n\\2];\n",
         "Glyph \"b\" not in font [t.fea 2]\n"},
        {"a filtered rule position over two lines", "b", "feature smcp { sub [a\nb] by [a.sc\nb.sc]; } smcp;\n",
         "feature smcp { sub [\\1]\n by [\\6]\n; } smcp;\n",
         "Glyph \"b\" not in font [t.fea 2]\nSkipping useless part of single substitution [t.fea 1]\n"},
        {"a reference to an emptied class", "b", "@E = [b];\n@C = [@E a];\n", ";\n@C = [ \\1];\n",
         "Glyph \"b\" not in font [t.fea 1]\n"},
        // Contextual rules with a replacement: one position in the first
        // run of marked positions is filtered against the replacement,
        // more are filtered as a sequence.
        {"a contextual rule of one marked position", "b", "feature calt { sub [a b]' d by [a.sc b.sc]; } calt;\n",
         "feature calt { sub [\\1]' \\2 by [\\6]; } calt;\n",
         "Glyph \"b\" not in font [t.fea 1]\nSkipping useless part of chaining contextual substitution [t.fea 1]\n"},
        {"a contextual rule of two marked positions", "b", "feature calt { sub [a b]' [d e]' by f_f_i; } calt;\n",
         "feature calt { sub [\\1]' [\\2 \\3]' by \\14; } calt;\n",
         "Glyph \"b\" not in font [t.fea 1]\nSkipping useless part of chaining contextual substitution [t.fea 1]\n"},
        {"a contextual pair made useless", "a.sc", "feature calt { sub [a b]' d by [a.sc]; } calt;\n",
         ";\n",
         "Glyph \"a.sc\" not in font [t.fea 1]\nSkipping useless chaining contextual substitution [t.fea 1]\n"
         "Feature block 'calt' was rendered empty [t.fea 1]\n"},
        // Mark attachment classes and mark filtering sets of lookup flags,
        // numbered from 1 by first use; an emptied one skips every mark.
        {"mark attachment classes and filtering sets", "grave acute",
         "@A = [grave];\n@B = [acute e];\n@C = [grave];\nlookup L1 {\n lookupflag RightToLeft MarkAttachmentType @A;\n sub a by d;\n} L1;\n"
         "lookup L2 {\n lookupflag UseMarkFilteringSet @B;\n sub a by d;\n} L2;\n"
         "lookup L3 {\n lookupflag IgnoreMarks UseMarkFilteringSet @C;\n sub a by d;\n} L3;\n",
         ";\n@B = [ \\3];\n;\nlookup L1 {\n lookupflag RightToLeft IgnoreMarks;\n sub \\1 by \\2;\n} L1;\n"
         "lookup L2 {\n lookupflag UseMarkFilteringSet @B;\n sub \\1 by \\2;\n} L2;\n"
         "lookup L3 {\n lookupflag IgnoreMarks ;\n sub \\1 by \\2;\n} L3;\n",
         "Glyph \"grave\" not in font [t.fea 1]\nGlyph \"acute\" not in font [t.fea 2]\n"
         "Glyph \"grave\" not in font [t.fea 3]\nGDEF MarkSetClass 1 reduced to existing glyphs.\n"},
        // 'aalt' takes the reduced rules; a feature it names that was
        // emptied is the compiler's to note.
        {"aalt", "", "feature aalt {\n feature salt;\n sub a from [b x1];\n sub [d x2] by [a.sc b.sc];\n} aalt;\n"
         "feature salt { sub a by x3; } salt;\n",
         "feature aalt {\n feature salt;\n sub \\1 from [\\11];\n sub [\\2] by [\\6];\n} aalt;\n;\n",
         "Glyph \"x1\" not in font [t.fea 3]\nGlyph \"x2\" not in font [t.fea 4]\nGlyph \"x3\" not in font [t.fea 6]\n"
         "Skipping useless part of alternate substitution [t.fea 3]\n"
         "Skipping useless part of single substitution [t.fea 4]\nSkipping useless single substitution [t.fea 6]\n"
         "Feature block 'salt' was rendered empty [t.fea 6]\n"},
        // A lookup without rules is emptied as one that lost them (the
        // compiler stops on an empty block).
        {"a lookup without rules", "", "lookup L0 {\n lookupflag 0;\n} L0;\nfeature liga { lookup L0; } liga;\n",
         ";\n\n\n;\n", "Lookup was rendered empty [t.fea 3]\nremoving empty lookup \"L0\" in 'liga' feature.\n"
         "Feature block 'liga' was rendered empty [t.fea 4]\n"},
        // Mark rules as the compiler takes them: one statement a base glyph
        // in a lookup (the earlier ones join the last), null anchors left
        // out.
        {"a base glyph in two statements of a lookup", "",
         "lookup M {\n markClass [acute] <anchor 0 1> @A;\n pos base a <anchor 1 2>\n  mark @A;\n"
         " markClass [grave] <anchor 0 3> @B;\n pos base a <anchor 4 5> mark @B;\n pos base e <anchor 6 7> mark @B;\n} M;\n",
         "lookup M {\n markClass [\\9] <anchor 0 1> @A;\n ;\n\n markClass [\\10] <anchor 0 3> @B;\n"
         " pos base \\1 <anchor 1 2>   mark @A <anchor 4 5> mark @B;\n pos base \\3 <anchor 6 7> mark @B;\n} M;\n",
         ""},
        {"null anchors", "",
         "lookup M {\n markClass [acute] <anchor 0 1> @A;\n markClass [grave] <anchor 0 3> @B;\n"
         " pos base a <anchor NULL> mark @A <anchor 4 5> mark @B;\n pos mark e <anchor NULL>\n  mark @A;\n} M;\n",
         "lookup M {\n markClass [\\9] <anchor 0 1> @A;\n markClass [\\10] <anchor 0 3> @B;\n"
         " pos base \\1  <anchor 4 5> mark @B;\n ;\n\n} M;\n",
         ""},
        // Names the scanner reports for their first character are looked up
        // as written.
        {"names beginning with a period or a digit", "", "@C = [\\.null \\1a];\n", "@C = [\\15 \\16];\n", ""},
        {"CID references by the list's CID names", "", "@R = [\\5];\n", "@R = [];\n", ""},
        // A mark class name stands for its glyphs (so far, reduced like a
        // class) wherever a glyph class may; a block of no rule but a
        // markClass statement stays; a text of comments only passes as it is.
        {"mark class names where glyph classes stand", "grave",
         "markClass [acute grave] <anchor 1 2> @TOP;\nfeature test { sub @TOP by a; pos a @TOP' 20; } test;\n"
         "@M = [@TOP d];\n",
         "markClass [\\9 ] <anchor 1 2> @TOP;\nfeature test { sub [\\9] by \\1; pos \\1 [\\9]' 20; } test;\n"
         "@M = [@TOP \\2];\n",
         "Glyph \"grave\" not in font [t.fea 1]\nSkipping useless part of single substitution [t.fea 2]\n"
         "Skipping useless part of chaining contextual adjustment [t.fea 2]\n"},
        {"an emptied mark class", "acute grave",
         "markClass [acute grave] <anchor 1 2> @TOP;\nfeature test { pos @TOP 10; } test;\n@M = [@TOP d];\n",
         ";\n;\n@M = [ \\2];\n",
         "Glyph \"acute\" not in font [t.fea 1]\nGlyph \"grave\" not in font [t.fea 1]\n"
         "Skipping useless single adjustment [t.fea 2]\nFeature block 'test' was rendered empty [t.fea 2]\n"},
        {"a block of a markClass statement", "",
         "feature test { markClass acute <anchor 1 2> @TOP; } test;\n",
         "feature test { markClass \\9 <anchor 1 2> @TOP; } test;\n", ""},
        {"comments only", "", "# nothing\n\n# at all\n", "# nothing\n\n# at all\n", ""},
    };
    for (const FilterCase &c : cases) {
        N2GList l = listWithout(c.missing);
        FeaFilterOut o;
        ASSERT_EQ(0, feaFilterText("t.fea", c.text, strlen(c.text), &l, &o)) << c.what << o.error;
        ASSERT_EQ(1u, o.files.size());
        if (strcmp(c.what, "CID references by the list's CID names") == 0) {
            EXPECT_EQ("Glyph \"\\5\" not in font [t.fea 1]\n", joined(o.notes));
            EXPECT_EQ(";\n", o.files[0].text);
            continue;
        }
        EXPECT_EQ(c.filtered, o.files[0].text) << c.what;
        EXPECT_EQ(c.notes, joined(o.notes)) << c.what;
        if (strcmp(c.what, "mark attachment classes and filtering sets") == 0)
            EXPECT_EQ("GDEF MarkAttachClass 1 was rendered empty due to missing glyphs.\n"
                      "GDEF MarkSetClass 2 was rendered empty due to missing glyphs.\n",
                      joined(o.warnings));
        else
            EXPECT_TRUE(o.warnings.empty()) << c.what;
    }
    // "\N" names the list's "CID" followed by N.
    N2GList cid = listOf("0; .notdef\n1; CID1234\n2; CID5\n");
    FeaFilterOut o;
    const char *t = "@R = [\\1234 \\5];\n";
    ASSERT_EQ(0, feaFilterText("t.fea", t, strlen(t), &cid, &o));
    EXPECT_EQ("@R = [\\1 \\2];\n", o.files[0].text);
    EXPECT_EQ("", joined(o.notes));
    // A range of CIDs in a font without CIDs (a list without CID names) is
    // refused at its first CID, as makeotfexe refuses it; a CID the font
    // lacks is a missing glyph.
    N2GList names = listWithout("");
    const char *range = "@R = [\\800 - \\1001];\n";
    EXPECT_EQ(3, feaFilterText("t.fea", range, strlen(range), &names, &o));
    EXPECT_EQ("t.fea:1:7: CID specified for a non-CID font (text was \"\\800\")", o.error);
    EXPECT_TRUE(o.files.empty());
    const char *missing = "@R = [\\1234 \\6];\n";
    ASSERT_EQ(0, feaFilterText("t.fea", missing, strlen(missing), &cid, &o)) << o.error;
    EXPECT_EQ("@R = [\\1 ];\n", o.files[0].text);
    EXPECT_EQ("Glyph \"\\6\" not in font [t.fea 1]\n", joined(o.notes));
}

// A class that is not defined is refused at its place (the first, and the
// count of the others).
TEST(FeatureReductions, UndefinedClassRefused)
{
    N2GList l = listWithout("");
    FeaFilterOut o;
    const char *undefined = "feature test {\n sub @Vowls by a;\n pos @Vowls 10;\n} test;\n";
    EXPECT_EQ(3, feaFilterText("t.fea", undefined, strlen(undefined), &l, &o));
    EXPECT_EQ("t.fea:2:6: glyph class not defined (text was \"@Vowls\") (and 1 more error)", o.error);
    EXPECT_TRUE(o.files.empty());
}

// A class of an included file is known to the statements after the
// include, as the compilers read it.
TEST(FeatureReductions, ClassesOfIncludedFiles)
{
    const std::string dir = velmotest::tempDir();
    velmotest::writeFile(dir + "/top.fea", "include(classes.fea);\nfeature smcp { sub @CL by a.sc; } smcp;\n"
                                           "feature mark { pos base @CL <anchor 1 2> mark @TOP; } mark;\n");
    velmotest::writeFile(dir + "/classes.fea", "@CL = [a d];\nmarkClass acute <anchor 3 4> @TOP;\n");
    N2GList l = listWithout("");
    FeaFilterOut out;
    ASSERT_EQ(0, feaFilterRun((dir + "/top.fea").c_str(), dir.c_str(), &l, &out)) << out.error;
    ASSERT_EQ(2u, out.files.size());
    EXPECT_EQ("include(" + out.files[1].copyName + ");\nfeature smcp { sub @CL by \\6; } smcp;\n"
              "feature mark { pos base @CL <anchor 1 2> mark @TOP; } mark;\n",
              out.files[0].text);
    EXPECT_EQ("", joined(out.notes));
}

// The statements beyond the base grammar on their way to the compiler:
// what it takes passes (hyphenated names and ranges, several lookups at one
// position, named value records and anchors, anonymous blocks, feature
// names, character variant parameters, classes written in place after the
// class flags); what it does not take is left out with a warning (device
// tables, "required") or written in its form (a null value record); the
// tables the import does not take stay out with a note.
// Blocks whose rules stand in included files keep their includes; the
// included files' glyph names are reduced too.
TEST(FeatureReductions, IncludesInsideBlocks)
{
    const std::string dir = velmotest::tempDir();
    velmotest::writeFile(dir + "/top.fea", "feature kern {\n include(kern.fea);\n} kern;\n"
                                           "lookup L {\n include(rules.fea);\n} L;\n");
    velmotest::writeFile(dir + "/kern.fea", "pos a b -10;\n");
    velmotest::writeFile(dir + "/rules.fea", "sub a by b;\n");
    const N2GList l = listOf("0; .notdef\n1; a\n2; b\n");
    FeaFilterOut out;
    ASSERT_EQ(0, feaFilterRun((dir + "/top.fea").c_str(), dir.c_str(), &l, &out)) << out.error;
    ASSERT_EQ(3u, out.files.size());
    EXPECT_EQ("feature kern {\n include(" + out.files[1].copyName + ");\n} kern;\nlookup L {\n include(" +
                  out.files[2].copyName + ");\n} L;\n",
              out.files[0].text);
    EXPECT_EQ("pos \\1 \\2 -10;\n", out.files[1].text);
    EXPECT_EQ("sub \\1 by \\2;\n", out.files[2].text);
}

// A GDEF or name block's included file is reduced as the block would be:
// its missing glyphs left out with the note at the included file's line,
// its names listed.
TEST(FeatureReductions, IncludesInsideTableBlocks)
{
    const std::string dir = velmotest::tempDir();
    velmotest::writeFile(dir + "/top.fea", "table GDEF {\n include(gdef.fea);\n} GDEF;\n"
                                           "table name {\n include(names.fea)\n} name;\n");
    velmotest::writeFile(dir + "/gdef.fea", "# classes\nGlyphClassDef [a missing], , [b], ;\n");
    velmotest::writeFile(dir + "/names.fea", "nameid 9 \"Designer\";\n");
    const N2GList l = listOf("0; .notdef\n1; a\n2; b\n");
    FeaFilterOut out;
    ASSERT_EQ(0, feaFilterRun((dir + "/top.fea").c_str(), dir.c_str(), &l, &out)) << out.error;
    ASSERT_EQ(3u, out.files.size());
    EXPECT_EQ("table GDEF {\n include(" + out.files[1].copyName + ");\n} GDEF;\ntable name {\n include(" +
                  out.files[2].copyName + ")\n} name;\n",
              out.files[0].text);
    EXPECT_EQ("# classes\nGlyphClassDef [\\1], , [\\2], ;\n", out.files[1].text);
    EXPECT_EQ("Glyph \"missing\" not in font [" + dir + "/gdef.fea 2]\nGDEF BASE class definition reduced to "
              "existing glyphs [" + dir + "/gdef.fea 2]\n",
              joined(out.notes));
    ASSERT_EQ(1u, out.names.size());
    EXPECT_EQ(9, out.names[0].id);
}

// A feature file over the parser's size limit is refused before it is read
// (a sparse file of a gigabyte), the refusal naming the file and the limit.
TEST(FeatureReductions, SizeLimitNamed)
{
    const std::string path = velmotest::tempDir() + "/huge.fea";
    FILE *fp = fopen(path.c_str(), "wb");
    ASSERT_NE(fp, nullptr);
    ASSERT_EQ(0, ftruncate(fileno(fp), 1024LL * 1024 * 1024));
    fclose(fp);
    const N2GList l = listOf("0; .notdef\n1; a\n");
    FeaFilterOut out;
    EXPECT_EQ(1, feaFilterRun(path.c_str(), nullptr, &l, &out));
    EXPECT_EQ("the feature file " + path + " is larger than the statement parser's limit of 64 MB", out.error);
    remove(path.c_str());
}

// The parse of a large text polls the caller's progress (so that its
// dialog shows before the compilation starts); a cancel ends the run with
// 4 and nothing filtered.
int parsePolls = 0, cancelAfter = -1;
int countPolls(double)
{
    return ++parsePolls == cancelAfter ? 1 : 0;
}

TEST(FeatureReductions, ProgressPolledWhileParsing)
{
    const std::string path = velmotest::tempDir() + "/many.fea";
    std::string text = "languagesystem DFLT dflt;\nfeature kern {\n";
    for (int i = 0; i < 5000; ++i)
        text += " pos a b " + std::to_string(-(i % 50)) + ";\n";
    text += "} kern;\n";
    velmotest::writeFile(path, text);
    const N2GList l = listOf("0; .notdef\n1; a\n2; b\n");
    FeaFilterOut out;
    parsePolls = 0;
    cancelAfter = -1;
    EXPECT_EQ(0, feaFilterRun(path.c_str(), nullptr, &l, &out, countPolls));
    EXPECT_GE(parsePolls, 5);
    EXPECT_FALSE(out.files.empty());
    // Cancelled in the parse, and at the last poll (in the reductions).
    const int all = parsePolls;
    for (const int at : {2, all}) {
        parsePolls = 0;
        cancelAfter = at;
        EXPECT_EQ(4, feaFilterRun(path.c_str(), nullptr, &l, &out, countPolls)) << at;
        EXPECT_TRUE(out.files.empty());
        EXPECT_EQ(at, parsePolls);
    }
}

// The include fan-out: a file including the next one ten times, twelve
// files deep (10^11 includes, no cycle), is refused at the include that
// passes the limit of included files, with the file and position named; a
// walk of 930 includes under it is polled at each include, and a cancel
// ends it at once with 4 and nothing filtered.
std::string fanOut(const std::string &dir, int levels, int times)
{
    for (int k = 0; k <= levels; ++k) {
        std::string text;
        for (int t = 0; t < times && k < levels; ++t)
            text += "include(l" + std::to_string(k + 1) + ".fea);\n";
        if (k == levels)
            text = "@L" + std::to_string(k) + " = [a b];\n";
        velmotest::writeFile(dir + "/l" + std::to_string(k) + ".fea", text);
    }
    return dir + "/l0.fea";
}

TEST(FeatureReductions, IncludeWalkBoundedAndCancelled)
{
    const N2GList l = listOf("0; .notdef\n1; a\n2; b\n");
    const std::string dir = velmotest::tempDir();
    FeaFilterOut out;
    EXPECT_EQ(2, feaFilterRun(fanOut(dir, 12, 10).c_str(), dir.c_str(), &l, &out));
    EXPECT_TRUE(out.files.empty());
    // Depth first: the 1,025th include is l3's fifth (1024 = 10 + 10 +
    // ... files down the first branches).
    EXPECT_NE(std::string::npos, out.error.find("passes the limit of 1024 included files")) << out.error;
    EXPECT_EQ(0u, out.error.find(dir + "/l")) << out.error;
    const std::string small = velmotest::tempDir();
    const std::string top = fanOut(small, 2, 30);
    parsePolls = 0;
    cancelAfter = -1;
    ASSERT_EQ(0, feaFilterRun(top.c_str(), small.c_str(), &l, &out, countPolls)) << out.error;
    EXPECT_EQ(931u, out.files.size());
    EXPECT_GT(parsePolls, 930);
    parsePolls = 0;
    cancelAfter = 100;
    EXPECT_EQ(4, feaFilterRun(top.c_str(), small.c_str(), &l, &out, countPolls));
    EXPECT_EQ(100, parsePolls);
    EXPECT_TRUE(out.files.empty());
}

// An include whose name is longer than the scanner's token is named (cut)
// in its refusal, with the system's reason.
TEST(FeatureReductions, LongIncludeNameNamed)
{
    const N2GList l = listOf("0; .notdef\n1; a\n");
    const std::string dir = velmotest::tempDir();
    const std::string name(5000, 'n');
    velmotest::writeFile(dir + "/top.fea", "include(" + name + ".fea);\n");
    FeaFilterOut out;
    EXPECT_EQ(2, feaFilterRun((dir + "/top.fea").c_str(), dir.c_str(), &l, &out));
    EXPECT_NE(std::string::npos, out.error.find(dir + "/top.fea:1:1: include \"" + name.substr(0, 60) +
                                                "... (5004 characters)\" can't be read: File name too long"))
        << out.error;
}

TEST(FeatureReductions, StatementsBeyondTheBase)
{
    N2GList l = listOf("0; .notdef\n1; a\n2; d\n3; e\n4; c\n5; b\n6; acute\n7; grave\n8; ra-sidd.ini\n9; a-b\n");
    struct Case {
        const char *what, *text, *filtered, *notes, *warnings;
    } cases[] = {
        {"hyphenated names: a glyph first, else a range in a class", "@R = [a-d ra-sidd.ini a-b c-x];\n",
         "@R = [\\1 \\5 \\4 \\2 \\8 \\9 ];\n", "Glyph \"c-x\" not in font [t.fea 1]\n", ""},
        {"outside a class a hyphenated name is a glyph", "feature f { sub a-d by a; } f;\n", ";\n",
         "Glyph \"a-d\" not in font [t.fea 1]\nSkipping useless single substitution [t.fea 1]\n"
         "Feature block 'f   ' was rendered empty [t.fea 1]\n",
         ""},
        {"several lookups at one position", "lookup L1 { sub a by d; } L1;\nlookup L2 { sub d by e; } L2;\n"
                                            "feature f { sub a' lookup L1 lookup L2 b; } f;\n",
         "lookup L1 { sub \\1 by \\2; } L1;\nlookup L2 { sub \\2 by \\3; } L2;\nfeature f { sub \\1' lookup L1 lookup "
         "L2 \\5; } f;\n",
         "", ""},
        {"named value records and anchors, an anonymous block",
         "valueRecordDef <0 0 -50 0> KA;\nanchorDef 10 20 A1;\nanon sbit {\n zz\n} sbit;\n"
         "feature kern { pos a b <KA>; } kern;\n",
         "valueRecordDef <0 0 -50 0> KA;\nanchorDef 10 20 A1;\nanon sbit {\n zz\n} sbit;\n"
         "feature kern { pos \\1 \\5 <KA>; } kern;\n",
         "", ""},
        {"feature names and character variant parameters",
         "feature ss01 { featureNames { name \"Alt\"; }; sub a by b; } ss01;\n"
         "feature cv01 { cvParameters { FeatUILabelNameID { name \"x\"; }; Character 0x61; }; sub a by b; } cv01;\n",
         "feature ss01 { featureNames { name \"Alt\"; }; sub \\1 by \\5; } ss01;\n"
         "feature cv01 { cvParameters { FeatUILabelNameID { name \"x\"; }; Character 0x61; }; sub \\1 by \\5; } "
         "cv01;\n",
         "", ""},
        {"classes written in place after the class flags",
         "feature f { lookupflag UseMarkFilteringSet [acute zz]; sub a by b; } f;\n"
         "feature g { lookupflag MarkAttachmentType [zz qq]; sub a by b; } g;\n",
         "feature f { lookupflag UseMarkFilteringSet [\\6 ]; sub \\1 by \\5; } f;\n"
         "feature g { lookupflag IgnoreMarks; sub \\1 by \\5; } g;\n",
         "Glyph \"zz\" not in font [t.fea 1]\nGlyph \"zz\" not in font [t.fea 2]\nGlyph \"qq\" not in font [t.fea 2]\n"
         "GDEF MarkSetClass 1 reduced to existing glyphs.\n",
         "GDEF MarkAttachClass 1 was rendered empty due to missing glyphs.\n"},
        {"device tables, a null value record, required",
         "feature kern {\n script latn; language DEU required;\n pos a b <0 0 -50 0 <device 11 -1> <device NULL> "
         "<device NULL> <device NULL>>;\n pos a d <NULL>;\n} kern;\nfeature mark { markClass acute <anchor 0 0> @T; "
         "pos base a <anchor 5 5 <device 11 1> <device NULL>> mark @T; } mark;\n",
         "feature kern {\n script latn; language DEU ;\n pos \\1 \\5 <0 0 -50 0    >;\n pos \\1 \\2 <0 0 0 0>;\n} "
         "kern;\nfeature mark { markClass \\6 <anchor 0 0> @T; pos base \\1 <anchor 5 5  > mark @T; } mark;\n",
         "",
         "6 device tables left out: the feature compiler takes none (the first [t.fea 3])\n"},
        {"tables the import does not take",
         "table head { FontRevision 1.1; } head;\ntable vmtx {\n VertOriginY zz 800;\n} vmtx;\n"
         "table OS/2 { FSType 0; } OS/2;\ntable STAT { ElidedFallbackNameID 2; } STAT;\n"
         "table hhea { Ascender 800; } hhea;\ntable vhea { VertTypoLineGap 0; } vhea;\n",
         ";\n;\n\n\n;\n;\n;\n;\n",
         "Table 'head' not imported [t.fea 1]\nTable 'vmtx' not imported [t.fea 2]\nTable 'OS/2' not imported [t.fea "
         "5]\nTable 'STAT' not imported [t.fea 6]\nTable 'hhea' not imported [t.fea 7]\nTable 'vhea' not imported "
         "[t.fea 8]\n",
         ""},
    };
    for (const auto &c : cases) {
        FeaFilterOut o;
        ASSERT_EQ(0, feaFilterText("t.fea", c.text, strlen(c.text), &l, &o)) << c.what << o.error;
        ASSERT_EQ(1u, o.files.size());
        if (strcmp(c.what, "CID references by the list's CID names") == 0) {
            EXPECT_EQ("Glyph \"\\5\" not in font [t.fea 1]\n", joined(o.notes));
            EXPECT_EQ(";\n", o.files[0].text);
            continue;
        }
        EXPECT_EQ(c.filtered, o.files[0].text) << c.what;
        EXPECT_EQ(c.notes, joined(o.notes)) << c.what;
        EXPECT_EQ(c.warnings, joined(o.warnings)) << c.what;
    }
}

// The parser's errors: the first with its file, line and column, and the
// number of the others; the same when the error budget ends the parse.
TEST(FeatureReductions, FirstParserErrorAndTheCountOfTheOthers)
{
    N2GList l = listOf(kList);
    struct Case {
        std::string text, error;
    } cases[] = {
        {"feature liga {\n sub a by b;\n} ligx;\n",
         "t.fea:3:3: closing tag 'ligx' doesn't match starting tag 'liga' of block"},
        {"feature liga {\n sub a by ;\n sub a by ;\n} liga;\n",
         "t.fea:2:11: syntax error at \";\" missing { GCLASS CID GNAME \"[\" } (and 2 more errors)"},
        {"feature liga {\n sub a by ;\n" + std::string(3000, ' ') + "\n" + [] {
             std::string r;
             for (int k = 0; k < 1500; ++k)
                 r += " sub a by ;\n";
             return r;
         }() + "} liga;\n",
         "t.fea:2:11: syntax error at \";\" missing { GCLASS CID GNAME \"[\" } (and 999 more errors, after which the "
         "parser stopped)"},
    };
    for (const Case &c : cases) {
        FeaFilterOut o;
        EXPECT_EQ(2, feaFilterText("t.fea", c.text.data(), c.text.size(), &l, &o));
        EXPECT_EQ(c.error, o.error);
    }
}

TEST(FeatureReductions, NameRecordsAndSyntaxErrors)
{
    N2GList l = listOf(kList);
    FeaFilterOut o;
    const char *t = "table name {\n nameid 1 \"X\";\n nameid 3 3 1 0x411 \"Y\";\n nameid 5 1 \"Z\";\n} name;\n";
    ASSERT_EQ(0, feaFilterText("t.fea", t, strlen(t), &l, &o));
    ASSERT_EQ(3u, o.names.size());
    EXPECT_EQ(3, o.names[0].platform);
    EXPECT_EQ(1, o.names[0].encoding);
    EXPECT_EQ(0x409, o.names[0].language);
    EXPECT_EQ(1, o.names[0].id);
    EXPECT_EQ(0x411, o.names[1].language);
    EXPECT_EQ(1, o.names[2].platform);
    EXPECT_EQ(0, o.names[2].encoding);
    EXPECT_EQ(0, o.names[2].language);
    const char *bad = "feature liga {\n sub a by ;\n} liga;\n";
    FeaFilterOut e;
    EXPECT_EQ(2, feaFilterText("t.fea", bad, strlen(bad), &l, &e));
    EXPECT_NE(std::string::npos, e.error.find("t.fea:2:")) << e.error;
}

TEST(FeatureCompilerMessages, ProgramForm)
{
    N2GList l = listOf(kList);
    FeaFilterOut f;
    f.files.push_back(FeaFilterFile{"/home/u/my.fea", "f0.fea", ""});
    f.files.push_back(FeaFilterFile{"/home/u/inc.fea", "f1.fea", ""});
    struct Case {
        const char *in, *out;
    } cases[] = {
        {"makeotfexe [FATAL] <VelmoStub> aborting because of errors\n", "HOT [FATAL] aborting because of errors"},
        {"makeotfexe [WARNING] <VelmoStub> cmap{plat=1,script=0,lang=0}: empty encoding", ""},
        {"makeotfexe [WARNING] <VelmoStub> Macintosh Adobe CMap not seen", ""},
        {"makeotfexe [WARNING] <VelmoStub> Unicode variation Selector File not seen", ""},
        {"makeotfexe [WARNING] <VelmoStub> Negative internal leading: win.ascent + win.descent < unitsPerEm", ""},
        {"syntax error at \"}\" missing ; [f1.fea 7]", "syntax error at \"}\" missing ; [/home/u/inc.fea 7]"},
        {"makeotfexe [ERROR] <VelmoStub> Duplicate rule \\1 \\8 [f0.fea 3]",
         "HOT [ERROR] Duplicate rule a V [/home/u/my.fea 3]"},
        {"makeotfexe [WARNING] <VelmoStub> glyph \\99 unknown", "HOT [WARNING] glyph \\99 unknown"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.out, feaCompilerMessage(c.in, f, &l)) << c.in;
    EXPECT_EQ(255u, feaCompilerMessage("makeotfexe [NOTE] <VelmoStub> " + std::string(400, 'x'), f, &l).size());
}

namespace {

void put16(std::string *s, unsigned v)
{
    s->push_back((char)(v >> 8));
    s->push_back((char)v);
}
void put32(std::string *s, uint32_t v)
{
    put16(s, v >> 16);
    put16(s, v & 0xFFFF);
}

// An sfnt of the given tables (tag, bytes), as a compiler writes one.
std::string sfntOf(const std::vector<std::pair<std::string, std::string>> &tables)
{
    std::string f;
    put32(&f, 0x4F54544F);
    put16(&f, (unsigned)tables.size());
    put16(&f, 0);
    put16(&f, 0);
    put16(&f, 0);
    uint32_t off = 12 + 16 * (uint32_t)tables.size();
    std::string body;
    for (auto &t : tables) {
        f += t.first;
        put32(&f, 0);
        put32(&f, off + (uint32_t)body.size());
        put32(&f, (uint32_t)t.second.size());
        body += t.second;
        while (body.size() % 4)
            body.push_back('\0');
    }
    return f + body;
}

std::string nameTable(const std::vector<std::vector<unsigned>> &recs)
{
    std::string t, s;
    put16(&t, 0);
    put16(&t, (unsigned)recs.size());
    put16(&t, 6 + 12 * (unsigned)recs.size());
    for (auto &r : recs) {
        for (int k = 0; k < 4; ++k)
            put16(&t, r[k]);
        put16(&t, 2);
        put16(&t, (unsigned)s.size());
        put16(&s, r[3]);
    }
    return t + s;
}

} // namespace

TEST(FeatureStubFile, TablesAndNameRecords)
{
    std::string name = nameTable({{1, 0, 0, 1}, {3, 1, 0x409, 1}, {3, 1, 0x409, 2}, {3, 1, 0x409, 6}, {3, 1, 0x409, 256}});
    std::string out = sfntOf({{"CFF ", "cffbytes"}, {"GSUB", "gsubgsub"}, {"head", "h"}, {"name", name}});
    std::string stub;
    ASSERT_EQ(0, feaStubFile(reinterpret_cast<const uint8_t *>(out.data()), out.size(), {{3, 1, 0x409, 1}}, &stub));
    SfntData *sd = nullptr;
    // Read back: the directory holds GSUB and name.
    ASSERT_GE(stub.size(), 12u + 32u);
    EXPECT_EQ(0, memcmp(stub.data(), "OTTO", 4));
    EXPECT_EQ(2, (uint8_t)stub[5]);
    EXPECT_EQ(0, memcmp(stub.data() + 12, "GSUB", 4));
    EXPECT_EQ(0, memcmp(stub.data() + 28, "name", 4));
    (void)sd;
    auto be = [&](size_t p) { return (unsigned)(uint8_t)stub[p] << 8 | (uint8_t)stub[p + 1]; };
    size_t nameOff = (size_t)be(28 + 8) << 16 | be(28 + 10);
    EXPECT_EQ(2u, be(nameOff + 2)); // records (3,1,0x409,1) and id 256
    EXPECT_EQ(1u, be(nameOff + 6 + 6));
    EXPECT_EQ(256u, be(nameOff + 18 + 6));
    // Damaged output: a directory past the end, a table past the end, a
    // 'name' whose strings lie outside it.
    std::string cut = out.substr(0, 20);
    EXPECT_EQ(TT_SYNTAX_ERR, feaStubFile(reinterpret_cast<const uint8_t *>(cut.data()), cut.size(), {}, &stub));
    std::string far = out;
    far[12 + 16 + 8] = 0x7F; // GSUB offset
    EXPECT_EQ(TT_SYNTAX_ERR, feaStubFile(reinterpret_cast<const uint8_t *>(far.data()), far.size(), {}, &stub));
    std::string badName = name;
    badName[6 + 10] = 0x7F;
    std::string out2 = sfntOf({{"name", badName}});
    EXPECT_EQ(TT_SYNTAX_ERR, feaStubFile(reinterpret_cast<const uint8_t *>(out2.data()), out2.size(), {}, &stub));
}

// "required" after a language: the filter keeps the script, language (DFLT
// read as dflt) and feature of each; the stub's GSUB and GPOS make the language system's
// feature of that tag its required feature, out of its list.
TEST(FeatureStubFile, RequiredFeatures)
{
    N2GList l = listOf(kList);
    const std::string text = "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\nlanguagesystem latn DEU;\n"
                             "feature kern {\n script latn; language DEU required;\n pos a b -5;\n} kern;\n"
                             "feature salt { language dflt required; sub a by b; } salt;\n"
                             "feature ss01 { script latn; language DFLT required; sub a by b; } ss01;\n";
    FeaFilterOut o;
    ASSERT_EQ(0, feaFilterText("t.fea", text.data(), text.size(), &l, &o)) << o.error;
    ASSERT_EQ(3u, o.required.size());
    // The language DFLT is read as dflt, as the compilers read it.
    EXPECT_EQ("latn|dflt|ss01|[t.fea 9]", o.required[2].script + "|" + o.required[2].language + "|" +
                                                o.required[2].feature + "|" + o.required[2].position);
    EXPECT_EQ("latn|DEU |kern|[t.fea 5]", o.required[0].script + "|" + o.required[0].language + "|" +
                                                o.required[0].feature + "|" + o.required[0].position);
    EXPECT_EQ("DFLT|dflt|salt|[t.fea 8]", o.required[1].script + "|" + o.required[1].language + "|" +
                                                o.required[1].feature + "|" + o.required[1].position);
    EXPECT_TRUE(o.warnings.empty()) << joined(o.warnings);

    // A GSUB: script latn, its default language system with features 0
    // (liga) and 1 (salt), DEU with feature 1; no lookups.
    std::string g;
    auto w16 = [&](unsigned v) { put16(&g, v); };
    w16(1), w16(0), w16(10), w16(46), w16(0);    // header: scripts at 10, features at 46
    w16(1), g += "latn", w16(8);                 // script list (10): latn at 18
    w16(10), w16(1), g += "DEU ", w16(20);       // script (18): default at 28, DEU at 38
    w16(0), w16(0xFFFF), w16(2), w16(0), w16(1); // default (28)
    w16(0), w16(0xFFFF), w16(1), w16(1);         // DEU (38)
    w16(2), g += "liga", w16(14), g += "salt", w16(14); // feature list (46): both at 60
    w16(0), w16(0);                              // feature (60)
    const std::vector<FeaRequired> req = {{"latn", "dflt", "salt", "[a 1]"}, {"latn", "DEU ", "salt", "[a 2]"},
                                          {"latn", "DEU ", "liga", "[a 3]"}, {"cyrl", "dflt", "salt", "[a 4]"}};
    std::vector<bool> set(req.size(), false);
    std::string t = g;
    feaSetRequiredFeatures(&t, req, &set);
    EXPECT_EQ(std::vector<bool>({true, true, false, false}), set);
    auto be = [&](size_t p) { return (unsigned)(uint8_t)t[p] << 8 | (uint8_t)t[p + 1]; };
    EXPECT_EQ(1u, be(30)); // default: salt required, liga left in the list
    EXPECT_EQ(1u, be(32));
    EXPECT_EQ(0u, be(34));
    EXPECT_EQ(1u, be(40)); // DEU: salt required, the list empty
    EXPECT_EQ(0u, be(42));
    // Damaged: a script offset past the end changes nothing.
    std::string cut = g.substr(0, 30);
    std::vector<bool> none(req.size(), false);
    feaSetRequiredFeatures(&cut, req, &none);
    EXPECT_EQ(g.substr(0, 30), cut);
    EXPECT_EQ(std::vector<bool>(req.size(), false), none);

    // One language system table shared by latn's default and DEU (as a
    // compiler may share equal tables): DEU's required feature is set in a
    // copy of its own at the end; the default keeps its list.
    std::string sh;
    auto s16 = [&](unsigned v) { put16(&sh, v); };
    s16(1), s16(0), s16(10), s16(38), s16(0);      // header: scripts at 10, features at 38
    s16(1), sh += "latn", s16(8);                  // script list (10): latn at 18
    s16(10), s16(1), sh += "DEU ", s16(10);        // script (18): default and DEU both at 28
    s16(0), s16(0xFFFF), s16(2), s16(0), s16(1);   // shared (28)
    s16(2), sh += "liga", s16(14), sh += "salt", s16(14); // feature list (38): both at 52
    s16(0), s16(0);                                // feature (52)
    const std::vector<FeaRequired> deu = {{"latn", "DEU ", "salt", "[a 5]"}};
    std::vector<bool> deuSet(1, false);
    std::string shared = sh;
    feaSetRequiredFeatures(&shared, deu, &deuSet);
    EXPECT_TRUE(deuSet[0]);
    auto sb = [&](size_t p) { return (unsigned)(uint8_t)shared[p] << 8 | (uint8_t)shared[p + 1]; };
    // The shared table and the default as they were; only DEU's offset moved.
    EXPECT_EQ(sh.substr(0, 26), shared.substr(0, 26));
    EXPECT_EQ(sh.substr(28), shared.substr(28, sh.size() - 28));
    EXPECT_EQ(10u, sb(18));                      // the default still at 28
    const size_t copy = 18 + sb(26);
    EXPECT_EQ(sh.size(), copy);
    EXPECT_EQ(1u, sb(copy + 2)); // DEU: salt required, liga left
    EXPECT_EQ(1u, sb(copy + 4));
    EXPECT_EQ(0u, sb(copy + 6));

    // Through the stub: a warning for each that no table holds.
    std::string out = sfntOf({{"GSUB", g}});
    std::string stub;
    std::vector<std::string> warnings;
    ASSERT_EQ(0, feaStubFile(reinterpret_cast<const uint8_t *>(out.data()), out.size(), {}, &stub, req, &warnings));
    EXPECT_EQ("The required feature 'liga' of language 'DEU' is not required in the compiled tables: its language "
              "system lists no feature 'liga' [a 3]\n"
              "The required feature 'salt' of language 'dflt' is not required in the compiled tables: its language "
              "system lists no feature 'salt' [a 4]\n",
              joined(warnings));
}

TEST(FeatureStub, CIDFontCountsAndCMap)
{
    std::string f = feaStubCIDFont(3);
    EXPECT_NE(std::string::npos, f.find("/CIDCount 3 def"));
    EXPECT_NE(std::string::npos, f.find("(Binary) 35 StartData "));
    EXPECT_NE(std::string::npos, f.find("/StdVW [50] def"));
    EXPECT_NE(std::string::npos, feaStubCMap().find("1 begincidchar"));
    EXPECT_EQ("[VelmoStub]\nf=VelmoStub\ns=Regular\n", feaStubMenuDB());
}

} // namespace test_featureimport
} // namespace
