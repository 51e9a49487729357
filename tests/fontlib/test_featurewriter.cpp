// The feature file writer (featurewriter.h): coverage and class definition
// expansions, the frame (header, languagesystem lines, feature blocks) and
// the GSUB lookup blocks, checked line by line on models built in memory and
// by compiling the text written for installed fonts and the layout fixture
// with fontTools feaLib (tests/tools/fea_roundtrip.py), which must give back
// the same lookups, features and 'aalt' alternates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dumptest.h"
#include "featest.h"
#include "featurewriter.h"
#include "fonttables.h"
#include "fuzzseed.h"
#include "layoutmodel.h"
#include "libmessages.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_featurewriter {

using namespace velmotest;
using namespace layoutmodel;

namespace {

// The name of glyph i is "g" and its decimal id, so the expected texts below can be read as glyph
// ids: \g15 is glyph 15. A model written with n names has the valid ids 0 to n - 1.
std::vector<std::string> glyphNames(size_t n)
{
    std::vector<std::string> v;
    for (size_t i = 0; i < n; i++)
        v.push_back("g" + std::to_string(i));
    return v;
}

// A null array gives an empty vector whatever n says, because the count is used just when p is
// set. This lets a test compare an absent list with {}, but it also hides the difference between
// null and empty, so a test that needs null has to check the pointer itself.
std::vector<uint16_t> vec(const uint16_t *p, int32_t n) { return std::vector<uint16_t>(p, p + (p ? n : 0)); }

// ---------------------------------------------------------------- coverage and class definitions

TEST(FeatureWriterExpand, Coverages)
{
    // The expected list keeps the order of the records, not glyph id order, since the position of
    // a glyph in a coverage is the index by which other tables find its data. badRange tells
    // whether the expansion must also report the record: 7-3 is reported and still gives its start
    // glyph, 7.
    struct Case {
        const char *what;
        std::vector<std::pair<uint16_t, uint16_t>> ranges;
        std::vector<uint16_t> expected;
        bool badRange;
    } cases[] = {
        {"ranges 10-12 and 5-5 keep their order", {{10, 12}, {5, 5}}, {10, 11, 12, 5}, false},
        {"a range at 40000 gives three glyphs", {{40000, 40002}}, {40000, 40001, 40002}, false},
        {"a record 7-3 gives the glyph 7", {{7, 3}}, {7}, true},
        {"a range up to 65535", {{65534, 65535}}, {65534, 65535}, false},
    };
    for (const Case &c : cases) {
        // The table, the message collector and the result are made anew for each case, so the
        // message about the record 7-3 cannot count for the case after it. The glyph array belongs
        // to the caller, who releases it with free, apart from the coverage table itself.
        CoverageTable cov = {};
        coverage2(&cov, c.ranges);
        LibMessages m;
        int32_t n = -1;
        uint16_t *g = ExpandCoverageTable(&cov, &n);
        EXPECT_EQ(vec(g, n), c.expected) << c.what;
        EXPECT_EQ(m.errors.find("BAD RANGE RECORD IGNORED !!!\n") != std::string::npos, c.badRange) << c.what;
        free(g);
        freeCoverageTable(&cov);
    }
    // The count starts at 5 so that the 0 expected after the call on a null table shows that the
    // function wrote it, and did not just leave the variable alone.
    int32_t n = 5;
    EXPECT_EQ(ExpandCoverageTable(nullptr, &n), nullptr);
    EXPECT_EQ(n, 0);
    // Format 3 is neither of the two coverage formats, so there is nothing to expand and the
    // result is null.
    CoverageTable other = {3, nullptr};
    EXPECT_EQ(ExpandCoverageTable(&other, &n), nullptr);
    CoverageTable f1 = {};
    // A format 1 list out of order and with glyph 2 twice must come back unchanged: sorting it or
    // dropping the second 2 would move the coverage index of the glyphs behind it.
    coverage1(&f1, {7, 2, 4, 2});
    uint16_t *g = ExpandCoverageTable(&f1, &n);
    EXPECT_EQ(vec(g, n), (std::vector<uint16_t>{7, 2, 4, 2}));
    free(g);
    freeCoverageTable(&f1);
}

TEST(FeatureWriterExpand, ClassDefinitions)
{
    // Each case owns its class definition, which the loop frees. The lists gids and classes run in
    // parallel, one entry for each listed glyph, and zero holds the glyphs below numGlyphs that
    // are in class 0, either by being listed so or by not being listed. With definition 1, 0, 2
    // from glyph 3 and 8 glyphs, glyph 3 has class 1 and glyph 5 class 2, which leaves 0, 1, 2, 4,
    // 6 and 7.
    struct Case {
        const char *what;
        void *def;
        int32_t numGlyphs;
        std::vector<uint16_t> gids, classes, zero;
        int32_t classMax;
        bool error2;
    } cases[] = {
        // Glyph 4 is listed with class 0, so it is in class 0 (a glyph
        // dropped here loses its class-0 kerning row).
        {"format 1 from glyph 3", classDef1(3, {1, 0, 2}), 8, {3, 4, 5}, {1, 0, 2}, {0, 1, 2, 4, 6, 7}, 2, false},
        {"fontTools' format 1 over A..C = 1 0 1", classDef1(1, {1, 0, 1}), 7, {1, 2, 3}, {1, 0, 1}, {0, 2, 4, 5, 6},
         1, false},
        {"format 2 range of class 0", classDef2({{1, 2, 0}, {3, 3, 1}}), 5, {1, 2, 3}, {0, 0, 1}, {0, 1, 2, 4}, 1,
         false},
        {"listed glyph 9 past 8 glyphs: 7 kept", classDef2({{3, 5, 1}, {9, 9, 2}}), 8, {3, 4, 5, 9}, {1, 1, 1, 2},
         {0, 1, 2, 6, 7}, 2, true},
        {"a reversed range lists nothing", classDef2({{5, 2, 3}, {1, 1, 1}}), 4, {1}, {1}, {0, 2, 3}, 1, false},
        {"no class-0 list for -1", classDef1(3, {1, 0, 2}), -1, {3, 4, 5}, {1, 0, 2}, {}, 2, false},
        {"longer than the font: no class 0", classDef2({{0, 9, 1}}), 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         std::vector<uint16_t>(10, 1), {}, 1, true},
        {"a glyph listed twice: 4 kept", classDef2({{1, 2, 1}, {2, 2, 2}}), 5, {1, 2, 2}, {1, 1, 2}, {0, 3, 4}, 2,
         true},
    };
    for (const Case &c : cases) {
        LibMessages m;
        // The definition is an untyped pointer, so its format has to travel beside it: the
        // expansion and the release at the end of the loop are both told the same number.
        const uint16_t format = ClassDefFormatOf(c.def);
        ExpClassDefTab *ex = ExpandClassDefinitionTable(format, c.def, c.numGlyphs);
        // The lines below read through ex, so a null result has to end the test here, not just be
        // noted.
        ASSERT_NE(ex, nullptr) << c.what;
        EXPECT_EQ(vec(ex->gidarr, ex->numGIDs), c.gids) << c.what;
        EXPECT_EQ(vec(ex->classarr, ex->numGIDs), c.classes) << c.what;
        // A reversed range does not count towards the highest class either: with the records 5-2
        // of class 3 and 1-1 of class 1 the maximum is 1. This differs from a coverage, where a
        // reversed record still gives its start glyph.
        EXPECT_EQ(ex->ClassMax, c.classMax) << c.what;
        EXPECT_EQ(vec(ex->gidarrzero, ex->numGIDsClass0), c.zero) << c.what;
        // The comparison above cannot tell a null list from an empty one, so the case without a
        // glyph count checks the pointer too.
        if (c.numGlyphs == -1) {
            EXPECT_EQ(ex->gidarrzero, nullptr);
        }
        EXPECT_EQ(m.errors.find("<ExpandClassDefinitionTable> ERROR1:"), std::string::npos) << c.what;
        EXPECT_EQ(m.errors.find("<ExpandClassDefinitionTable> ERROR2:") != std::string::npos, c.error2) << c.what;
        // This picks the case with glyph 9 in a font of 8. Four glyphs are listed with a class
        // other than 0, so 8 - 4 = 4 glyphs should remain, but 0, 1, 2, 6 and 7 are five, since
        // glyph 9 is none of the 8. The message carries both numbers, and the list of five is the
        // one kept.
        if (c.error2 && c.numGlyphs == 8) {
            EXPECT_NE(m.errors.find("ERROR2: n = 5, numGIDsClass0 = 4\n"), std::string::npos) << m.errors;
        }
        // The release takes the address of the pointer and sets it to null, which the next line
        // checks.
        FreeExpClassDefTab(&ex);
        EXPECT_EQ(ex, nullptr);
        // The case is const in this loop, while the release wants the address of a pointer it can
        // change, so it gets a copy.
        void *def = c.def;
        freeClassDefRecord(&def, format);
    }
    LibMessages m;
    EXPECT_EQ(ExpandClassDefinitionTable(3, nullptr, 8), nullptr);
    EXPECT_NE(m.errors.find("<ExpandClassDefinitionTable> Error: Format 1 or 2 expected.\n"), std::string::npos);
}

TEST(FeatureWriterExpand, ClassZeroAndCoverage)
{
    // The classes 1, 0, 2 belong to the glyphs 3, 4 and 5. Of the coverage 7, 2, 4 the first two
    // are not listed and the last is listed with class 0, so all three qualify. They are expected
    // in coverage order, 7 before 2, not in glyph id order.
    void *def = classDef1(3, {1, 0, 2});
    ExpClassDefTab *ex = ExpandClassDefinitionTable(1, def, 8);
    CoverageTable cov = {};
    coverage1(&cov, {7, 2, 4});
    // Glyph 4, listed with class 0, is a class-0 glyph of the coverage.
    EXPECT_EQ(ClassDefAndCoverageTable(ex, &cov), 0);
    EXPECT_EQ(vec(ex->gidarrzeroandcovtab, ex->numGIDsClass0AndCovTab), (std::vector<uint16_t>{7, 2, 4}));
    FreeExpClassDefTab(&ex);
    freeCoverageTable(&cov);
    freeClassDefRecord(&def, 1);
}

TEST(FeatureWriterExpand, ClassOfGlyphs0To65534)
{
    // The range 0 to 65534 holds 65535 glyphs, the largest number that fits in 16 bits. A signed
    // 16-bit count or index on the way would go wrong here, and with every glyph in class 1 the
    // class-0 count must come out as exactly 0.
    void *def = classDef2({{0, 65534, 1}});
    ExpClassDefTab *ex = ExpandClassDefinitionTable(2, def, 65535);
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(ex->numGIDs, 65535);
    EXPECT_EQ(ex->numGIDsClass0, 0);
    const auto names = glyphNames(65535);
    // The dump takes an array of C strings. These point into the strings of names, which therefore
    // has to stay alive and unchanged until the text is captured.
    std::vector<const char *> ps;
    for (const auto &n : names)
        ps.push_back(n.c_str());
    const std::string text = captured([&](FILE *f) { DumpExpandedClassTable(ex, 3, 1, "input", ps.data(), 65535, f); });
    // Five glyphs stand on a line, so 65535 glyphs make 13107 rows, the first of them behind the
    // class name. As the last row is full, the closing bracket goes on a line of its own, which is
    // the one line more.
    const auto ls = lines(text);
    // Class 0 holds no glyph: a feature file has no empty class.
    ASSERT_EQ(ls.size(), 1u + 13107u);
    EXPECT_EQ(ls[0], "    @cc_3_1_input_1 = [\\g0 \\g1 \\g2 \\g3 \\g4 ");
    EXPECT_EQ(ls[1], "        \\g5 \\g6 \\g7 \\g8 \\g9 ");
    EXPECT_EQ(ls.back(), "        ];");
    EXPECT_EQ(countOf(text, "\\g65534 "), 1u);
    FreeExpClassDefTab(&ex);
    freeClassDefRecord(&def, 2);
}

TEST(FeatureWriterExpand, DiagnosticDumps)
{
    // Four names are enough for both tables dumped here, the coverage of glyphs 1 and 2 and the
    // class range 1 to 3, as the dumps look names up by glyph id.
    CoverageTable cov = {};
    coverage1(&cov, {1, 2});
    const auto names = glyphNames(4);
    const char *ps[] = {names[0].c_str(), names[1].c_str(), names[2].c_str(), names[3].c_str()};
    // The last argument is the number of blanks put before each line: 2 here, 0 and 1 in the calls
    // below. The whole text is compared, so a change of a heading or a blank line shows up as
    // well.
    EXPECT_EQ(captured([&](FILE *f) { dumpCoverageTableIndent2fea(&cov, ps, f, 2); }),
              "  dumpCoverageTable: List of the Coverage Table\n"
              "  --------------------------------------------\n"
              "  Format of this Coverage Table: 1\n"
              "      Number of Glyphs in the Glyph array: 2\n"
              "          Glyph ID # 0: 1 <g1>\n"
              "          Glyph ID # 1: 2 <g2>\n"
              "  (End of dump of the Coverage Table)\n\n");
    EXPECT_EQ(captured([&](FILE *f) { dumpCoverageTableIndent2fea(nullptr, ps, f, 0); }),
              "dumpCoverageTable: List of the Coverage Table\n--------------------------------------------\n"
              "Pointer to Coverage Table is NULL, returning. \n");
    const std::string withNames = captured([&](FILE *f) { dumpCoverageTableWithNames(&cov, ps, f); });
    EXPECT_NE(withNames.find("        Glyph ID # 1: 2 g2\n"), std::string::npos);
    {
        // The listing must send to the message output exactly the text that the dump with names
        // writes to a file, so the two cannot drift apart.
        LibMessages m;
        ListCoverageTableWithNames(&cov, ps);
        EXPECT_EQ(m.text, withNames);
    }
    void *def = classDef2({{1, 3, 2}});
    EXPECT_EQ(captured([&](FILE *f) { dumpClassDefinitionTableIndentWithNames2fea(2, def, ps, f, 0); }),
              "Dump of the ClassDefinition Table\n---------------------------------\n    ClassRangeCount 1 \n"
              "        ClassRange 0 Start 1 <g1> End 3 <g3> Class 2 \n(End Dump of the ClassDefinition Table)\n\n");
    EXPECT_EQ(captured([&](FILE *f) { dumpClassDefTabIndent2fea(def, ps, f, 1); }),
              " Dump of the Class Definition Table (format 2)\n ---------------------------------------------\n"
              " Format of this table: 2 \n ClassRangeCount: 1 \n ClassRangeRecord[0]: Start 1 End 3 Class 2\n"
              " (End dump of the Class Definition Table (format 2)\n\n");
    // The format is an argument of its own, so passing 4 with a format 2 definition is enough to
    // reach the refusal.
    EXPECT_NE(captured([&](FILE *f) { dumpClassDefinitionTableIndent2fea(4, def, f, 0); })
                  .find("******* <dumpClassDefinitionTableIndent2fea> ClassDefinition Table  other than format 1/2 "
                        "not supported ************\n"),
              std::string::npos);
    freeClassDefRecord(&def, 2);
    freeCoverageTable(&cov);
}

// ---------------------------------------------------------------- the frame and GSUB on models

struct Written {
    // The result of one export, copied out of FeaExport so that a test can go on checking it after
    // the model has been freed.
    std::string text, messages, errors;
    std::map<int, uint64_t> omitted; // what the writers report leaving out, by kind
    // The sum over all kinds, for tests which state that nothing at all was lost without naming
    // each kind. An export that reports no omission has an empty map and gives 0.
    uint64_t omittedAll() const
    {
        uint64_t n = 0;
        for (const auto &o : omitted)
            n += o.second;
        return n;
    }
};

// Writes the model and then frees it, so a test builds its tables, calls this once and looks at
// the result alone afterwards. The default of 41 names makes g40 the last valid glyph, which the
// tests on damaged models rely on when they use a glyph id such as 60.
Written write(Table &gsub, size_t glyphs = 41, Table *gpos = nullptr)
{
    FeaExport e = writeFeatureFile(gsub.t, gpos ? gpos->t : nullptr, glyphNames(glyphs));
    SfntFreeIntGsub(&gsub.t);
    if (gpos)
        SfntFreeIntGpos(&gpos->t);
    return {e.text, e.messages, e.errors, e.omitted};
}

// A single substitution lookup g<from> -> g<to>, format 2.
uint16_t singleLookup(Table &t, uint16_t from, uint16_t to, uint16_t flag = 0)
{
    // The arguments of lookup are the lookup type, the flag and the number of subtables; those of
    // sub are the lookup, the index of the subtable and its format. The returned index counts from
    // 0 in the order of creation, so the first lookup made in a test is GSUB_LOOKUP_00000 in the
    // text.
    uint16_t l = t.lookup(1, flag, 1);
    auto *p = t.sub<SingleSubstFormat2SubTab>(l, 0, 2);
    coverage1(&p->CoverTab, {from});
    p->GlyphCount = 1;
    p->Substitute = words({to});
    return l;
}

// A lookup of one alternate substitution: glyph from by two alternates.
uint16_t alternateLookup(Table &t, uint16_t from, uint16_t first, uint16_t second)
{
    const uint16_t l = t.lookup(3, 0, 1);
    auto *a = t.sub<AlternateSubstFormat1SubTab>(l, 0, 1);
    // The coverage is a pointer in this subtable, so it needs a newly made table, while the single
    // substitution above holds its coverage by value and has it filled in place. Coverage and sets
    // go together: one covered glyph, one alternate set.
    a->CoverageTab = newCoverage({from});
    a->AlternateSetCount = 1;
    a->AlternateSet = blocks<AlternateSetTable>();
    a->AlternateSet[0].GlyphCount = 2;
    // The order of the two alternates is kept as given, and the 'aalt' tests depend on that when
    // they build alternates in and out of glyph id order.
    a->AlternateSet[0].Alternate = words({first, second});
    return l;
}

TEST(FeatureWriterFrame, HeaderLineByLine)
{
    Table t;
    // One lookup serves both features, which is why the header below must count 1 lookup but 2
    // features.
    uint16_t l = singleLookup(t, 1, 2);
    uint16_t f = t.feature("liga", {l});
    t.feature("smcp", {l});
    // The language system names features by index: f is 0 for liga, and the plain 1 is smcp, the
    // second feature made.
    t.script("latn", {dflt({f, 1})});
    FeaExport e = writeFeatureFile(t.t, nullptr, glyphNames(4));
    SfntFreeIntGsub(&t.t);
    const auto ls = lines(e.text);
    // The lines are read by index below, so a text that is too short has to stop the test before
    // that.
    ASSERT_GE(ls.size(), 14u);
    EXPECT_EQ(ls[0], "#");
    EXPECT_EQ(ls[1], "# OpenType Layout feature definitions");
    EXPECT_EQ(ls[2], "# Format: Adobe FDK for OpenType (AFDKO) version 2.5");
    // The time of writing changes with each run, so just the shape of this line is compared.
    EXPECT_TRUE(std::regex_match(ls[3], std::regex("# Generated on: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d")))
        << ls[3];
    EXPECT_EQ(ls[4], "# Generated by: Velmo 3.70");
    EXPECT_EQ(ls[5], "#");
    EXPECT_EQ(ls[6], "#");
    EXPECT_EQ(ls[7], "# GSUB lookups found: 1");
    EXPECT_EQ(ls[8], "# GSUB features found: 2");
    EXPECT_EQ(ls[9], "# GSUB features: liga, smcp");
    EXPECT_EQ(ls[10], "#");
    // No DFLT script, no DFLT dflt: the features stay with latn.
    EXPECT_EQ(ls[11], "languagesystem latn dflt;");
    EXPECT_EQ(ls[12], "#*************************************************************************");

    // The texts with line breaks are written on one line.
    char creator[] = "two\nlines\r", ps[] = "PS", version[] = "1.0", copyright[] = "(c)\nZYN";
    LibMessages m;
    const std::string text = captured([&](FILE *out) {
        WriteFeatureFileHeader(out, nullptr, nullptr, nullptr, nullptr, "x.otf", creator, ps, version, copyright);
    });
    EXPECT_NE(text.find("# Generated by: two lines \n# Font PostScript name: PS\n# Font version: 1.0\n"
                        "# Font copyright: (c) ZYN\n#\n#\n#\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(countOf(m.text, "control substituted by blank.\n"), 3u);
}

TEST(FeatureWriterFrame, LanguageSystems)
{
    struct Case {
        const char *what;
        std::vector<std::string> expected;
    };
    {
        // Neither table: no languagesystem line.
        FeaExport e = writeFeatureFile(nullptr, nullptr, glyphNames(4));
        EXPECT_EQ(e.text.find("languagesystem"), std::string::npos);
        EXPECT_EQ(e.text.find("\nfeature "), std::string::npos);
        EXPECT_EQ(e.text.find("\nlookup "), std::string::npos);
    }
    {
        // One table; DFLT with another language; a script without default
        // (no languagesystem latn dflt: no feature registers it).
        Table gsub;
        uint16_t f = gsub.feature("liga", {singleLookup(gsub, 1, 2)});
        gsub.script("DFLT", {dflt({f}), lang("TRK ", {f})});
        gsub.script("latn", {lang("ROM ", {f})});
        FeaExport e = writeFeatureFile(gsub.t, nullptr, glyphNames(4));
        SfntFreeIntGsub(&gsub.t);
        EXPECT_NE(e.text.find("languagesystem DFLT dflt;\nlanguagesystem DFLT TRK ;\nlanguagesystem latn ROM ;\n"),
                  std::string::npos)
            << e.text;
        // The count makes sure that the three lines found above are the only ones, and so that no
        // line for the default language of latn was added.
        EXPECT_EQ(countOf(e.text, "languagesystem"), 3u);
    }
    {
        // Systems of no feature (the feature's lookup has no subtables):
        // none declared, each script a comment that nothing is lost.
        Table gpos;
        // The feature names no lookup, so none of the three language systems that point to it
        // registers anything. The count of 2 in the comment expected below is dflt and TRK of the
        // script DFLT.
        uint16_t f = gpos.feature("kern", {});
        gpos.script("DFLT", {dflt({f}), lang("TRK ", {f})});
        gpos.script("latn", {lang("ROM ", {f})});
        FeaExport e = writeFeatureFile(nullptr, gpos.t, glyphNames(4));
        SfntFreeIntGpos(&gpos.t);
        EXPECT_EQ(countOf(e.text, "languagesystem"), 0u) << e.text;
        EXPECT_NE(e.text.find("# GPOS script DFLT (2 language systems) registers no feature: not in this file (a "
                              "feature file holds a system only through a feature), nothing lost\n"),
                  std::string::npos)
            << e.text;
        // As nothing is lost, the note belongs in the written file alone and must not appear among
        // the messages.
        EXPECT_EQ(e.messages.find("registers no feature"), std::string::npos) << e.messages;
    }
    // Merging: GSUB pairs first, then GPOS pairs not there yet.
    LANGUAGE_SYSTEM_TABLE a = {0, nullptr}, b = {0, nullptr};
    // Both tables start out empty and grow by insertion, which keeps the order of the calls. A
    // pair already present is not added again, and the call returns 0, as the third insertion
    // shows.
    insert_script_language_pair(&a, "DFLT", "dflt");
    insert_script_language_pair(&a, "latn", "dflt");
    EXPECT_EQ(insert_script_language_pair(&a, "latn", "dflt"), 0);
    insert_script_language_pair(&b, "cyrl", "dflt");
    insert_script_language_pair(&b, "latn", "dflt");
    // The merged table is a new allocation. It takes two steps to release: free_plansys_table for
    // the pairs inside, then free for the table itself. The tables a, b and c are local variables
    // and need just the first step.
    LANGUAGE_SYSTEM_TABLE *m = merge_plan_sys_tables(&a, &b);
    EXPECT_EQ(captured([&](FILE *f) { print_language_system_table_to_file(f, m); }),
              "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\nlanguagesystem cyrl dflt;\n");
    // The merged table has three pairs and a has two, so they differ. Once cyrl is added, a holds
    // the same three pairs in the same order and the comparison gives 1.
    EXPECT_EQ(langsys_tables_equal(m, &a), 0);
    insert_script_language_pair(&a, "cyrl", "dflt");
    EXPECT_EQ(langsys_tables_equal(m, &a), 1);
    free_plansys_table(m);
    free(m);
    // DFLT first also when only the second table has it (and its other
    // languages next).
    LANGUAGE_SYSTEM_TABLE c = {0, nullptr};
    // Here dflt is inserted last and SAN before it, yet the merged list must start with DFLT dflt
    // and then DFLT SAN, ahead of cyrl and latn from the first table. The order of insertion
    // therefore gives way for the script DFLT.
    insert_script_language_pair(&c, "latn", "dflt");
    insert_script_language_pair(&c, "DFLT", "SAN ");
    insert_script_language_pair(&c, "DFLT", "dflt");
    m = merge_plan_sys_tables(&b, &c);
    EXPECT_EQ(captured([&](FILE *f) { print_language_system_table_to_file(f, m); }),
              "languagesystem DFLT dflt;\nlanguagesystem DFLT SAN ;\nlanguagesystem cyrl dflt;\n"
              "languagesystem latn dflt;\n");
    free_plansys_table(m);
    free(m);
    free_plansys_table(&c);
    free_plansys_table(&a);
    free_plansys_table(&b);
    EXPECT_EQ(a.plansys, nullptr);
}

TEST(FeatureWriterFrame, FeatureBlocks)
{
    Table t;
    // Three lookups with different glyphs, so that the number in each lookup line tells which
    // feature record it came from.
    const uint16_t l0 = singleLookup(t, 1, 2), l1 = singleLookup(t, 3, 4), l2 = singleLookup(t, 5, 6);
    const uint16_t everywhere = t.feature("liga", {l0});
    const uint16_t notInOne = t.feature("smcp", {l1});
    const uint16_t kernLatn = t.feature("kern", {l0});
    const uint16_t kernCyrl = t.feature("kern", {l2});
    const uint16_t size = t.feature("size", {});
    // The lookups are named as 2 and then 1, and the block must keep this order instead of sorting
    // by number.
    const uint16_t req = t.feature("rlig", {l2, l1});
    // There are four language systems: DFLT dflt, cyrl dflt, latn dflt and latn TRK. liga is in
    // all four with the same lookup, so it needs no script lines. smcp is missing from cyrl, so it
    // has to spell out the other three, or the compiler would register it for every declared
    // system.
    t.script("DFLT", {dflt({everywhere, notInOne})});
    t.script("cyrl", {dflt({everywhere, kernCyrl})});
    // rlig is given twice, in the feature list and as the required feature of the default language
    // of latn, which is the case where its lookups could be written twice.
    t.script("latn", {dflt({everywhere, notInOne, kernLatn, size, req}, req), lang("TRK ", {everywhere, notInOne})});
    Written w = write(t);
    // In every language system with the same lookups: bare lookup lines.
    EXPECT_NE(w.text.find("feature liga {\n        lookup GSUB_LOOKUP_00000;\n} liga;\n\n"), std::string::npos)
        << w.text;
    // Missing from cyrl: script and language lines.
    EXPECT_NE(w.text.find("feature smcp {\n    script DFLT ; \n        lookup GSUB_LOOKUP_00001;\n"
                          "    script latn ; \n        lookup GSUB_LOOKUP_00001;\n"
                          "    language TRK  ; \n        lookup GSUB_LOOKUP_00001;\n} smcp;\n"),
              std::string::npos)
        << w.text;
    // Two records of one tag: one block, a script line per script.
    EXPECT_NE(w.text.find("feature kern {\n    script cyrl ; \n        lookup GSUB_LOOKUP_00002;\n"
                          "    script latn ; \n        lookup GSUB_LOOKUP_00000;\n} kern;\n"),
              std::string::npos)
        << w.text;
    EXPECT_EQ(countOf(w.text, "feature kern {"), 1u);
    // 'size' leaves its comment.
    EXPECT_NE(w.text.find("#\n# feature size ignored.\n#\n"), std::string::npos);
    EXPECT_EQ(w.text.find("feature size {"), std::string::npos);
    EXPECT_NE(w.messages.find("feature size ignored.\n"), std::string::npos);
    // The required feature's lookups once, its language system said
    // required.
    EXPECT_NE(w.text.find("feature rlig {\n    script latn ; \n    language dflt required ; \n"
                          "        lookup GSUB_LOOKUP_00002;\n        lookup GSUB_LOOKUP_00001;\n} rlig;\n"),
              std::string::npos)
        << w.text;
}

TEST(FeatureWriterFrame, LanguageWithoutTheDefaultLookupsExcludesThem)
{
    Table t;
    const uint16_t l0 = singleLookup(t, 1, 2), l1 = singleLookup(t, 3, 4);
    // The default language has the lookups 0 and 1, TRK just 1, ROM both. In a feature file a
    // language takes over the default lookups unless told otherwise, so without exclude_dflt TRK
    // would gain lookup 0. ROM matches the default and gets the plain statement.
    const uint16_t both = t.feature("locl", {l0, l1});
    const uint16_t one = t.feature("locl", {l1});
    t.script("latn", {dflt({both}), lang("TRK ", {one}), lang("ROM ", {both})});
    Written w = write(t);
    EXPECT_NE(w.text.find("    language TRK  exclude_dflt ; \n        lookup GSUB_LOOKUP_00001;\n"
                          "    language ROM  ; \n"),
              std::string::npos)
        << w.text;
}

TEST(FeatureWriterFrame, AaltInlineFromEveryScript)
{
    Table t;
    const uint16_t l0 = singleLookup(t, 1, 2);
    const uint16_t alt = alternateLookup(t, 5, 6, 7);
    // cyrl reaches g1 -> g2 alone, latn also g5 -> g6 or g7. The single 'aalt' block must hold the
    // alternates of both, so a rule known to one script is not dropped. It is sorted by glyph: g1
    // comes before g5, although latn names the lookup of g5 first.
    const uint16_t fa = t.feature("aalt", {l0}), fb = t.feature("aalt", {alt, l0});
    t.script("cyrl", {dflt({fa})});
    t.script("latn", {dflt({fb})});
    Written w = write(t);
    // The lookups differ between the scripts: one 'aalt' for all, each
    // glyph's alternates as one rule, with a comment and a warning.
    EXPECT_NE(w.text.find("feature aalt {\n# 'aalt' of every language system: the font's differs between them\n"
                          "# the alternates of GSUB_LOOKUP_00000, GSUB_LOOKUP_00001, by glyph\n"
                          "    sub \\g1 by \\g2;\n    sub \\g5 from [\\g6 \\g7];\n} aalt;\n"),
              std::string::npos)
        << w.text;
    EXPECT_NE(w.messages.find("[WARNING] feature aalt: its lookups differ between language systems"),
              std::string::npos);
    // The rules stand inside the feature, so the lookups themselves must leave no block behind:
    // neither a definition or reference with this name nor a lookupflag line may remain.
    EXPECT_EQ(w.text.find("lookup GSUB_LOOKUP_00000 "), std::string::npos);
    EXPECT_EQ(w.text.find(" lookupflag"), std::string::npos);
    EXPECT_NE(w.messages.find("Skipping aalt Lookup.\n"), std::string::npos);
    // The alternates g6 and g7 are already in glyph id order, so the comment on order has no place
    // here.
    EXPECT_EQ(w.text.find("not glyph id order"), std::string::npos) << w.text;
}

// A glyph whose 'aalt' alternates, over the block's lookups, stand out of
// glyph id order gets the comment that names how the compilers differ
// there; alternates in order get none.
TEST(FeatureWriterFrame, AaltAlternatesOutOfOrderCommented)
{
    for (const bool outOfOrder : {true, false}) {
        Table t;
        // The alternates of g5 are collected across both lookups in turn. With 9 from the first
        // and 7, 8 from the second they read 9, 7, 8, which is out of order; with 6 they read 6,
        // 7, 8 and no comment is wanted.
        const uint16_t l0 = singleLookup(t, 5, outOfOrder ? 9 : 6);
        const uint16_t alt = alternateLookup(t, 5, 7, 8);
        t.script("latn", {dflt({t.feature("aalt", {l0, alt})})});
        Written w = write(t);
        EXPECT_EQ(w.text.find("# The alternates of a glyph stand here in the font's order, which is not glyph id "
                              "order:\n# makeotfexe keeps it, feaLib puts them in glyph id order") != std::string::npos,
                  outOfOrder)
            << w.text;
    }
}

// The 'aalt' lookups of the block applied one after the other (an
// alternate set A -> [B C], then B -> D: A shapes as D) against the
// compilers' 'aalt', which substitutes the glyphs of one alternate (B)
// first, then the others (A shapes as B): a comment and a warning say so;
// in the other order the two agree and there is none.
TEST(FeatureWriterFrame, AaltThatFeaLibAppliesOtherwiseCommented)
{
    for (const bool alternatesFirst : {true, false}) {
        Table t;
        // The lookups are created in the order under test and not merely listed that way, because
        // OpenType applies the lookups of a feature by their index. With the alternates first, g1
        // becomes g2 and then g4. With the single substitution first, g2 has had its turn before
        // g1 becomes g2, so g2 stays.
        std::vector<uint16_t> lookups;
        if (alternatesFirst)
            lookups.push_back(alternateLookup(t, 1, 2, 3));
        lookups.push_back(singleLookup(t, 2, 4));
        if (!alternatesFirst)
            lookups.push_back(alternateLookup(t, 1, 2, 3));
        t.script("latn", {dflt({t.feature("aalt", lookups)})});
        Written w = write(t);
        EXPECT_EQ(w.text.find("# The font applies these rules one lookup after the other; the compilers (makeotfexe, "
                              "feaLib)\n# substitute the glyphs of one alternate first, then the others") !=
                      std::string::npos,
                  alternatesFirst)
            << w.text;
        EXPECT_EQ(w.messages.find("[WARNING] feature aalt: an alternate has an alternate of its own") !=
                      std::string::npos,
                  alternatesFirst)
            << w.messages;
    }
}

// The scripts, languages and features whose tags a feature file cannot hold
// (bytes beyond ASCII) are left out, each with a warning naming it, counted
// as left out; no byte beyond ASCII reaches the text. A tag with a blank
// before its letters (" RQD") is written, as the compilers read it.
TEST(FeatureWriterFrame, TagsAFeatureFileCannotHoldAreLeftOut)
{
    Table t;
    const uint16_t l = singleLookup(t, 1, 2);
    const uint16_t good = t.feature("liga", {l});
    const uint16_t bad = t.feature("\xff\xfflt", {l});
    const uint16_t blank = t.feature(" RQD", {l});
    // The literal is split because a hex escape takes in all hex digits that follow: the D would
    // become part of the second byte. The a and b of the script tag below are hex digits too,
    // while the l of the feature tag above is not and can follow directly.
    t.script("latn", {dflt({good, bad, blank}), lang("\xff\xff" "D ", {good})});
    t.script("\xff\xff" "ab", {dflt({good})});
    Written w = write(t);
    EXPECT_EQ(w.text.find('\xff'), std::string::npos);
    EXPECT_NE(w.text.find("languagesystem latn dflt;\n"), std::string::npos) << w.text;
    EXPECT_EQ(countOf(w.text, "languagesystem "), 1u) << w.text;
    EXPECT_NE(w.text.find("feature liga {"), std::string::npos);
    // Of the two blanks one separates the keyword from the tag and the other is the first
    // character of the tag.
    EXPECT_NE(w.text.find("feature  RQD {"), std::string::npos) << w.text;
    EXPECT_EQ(w.text.find("lt {"), std::string::npos) << w.text;
    // The warnings show the bytes as escapes, so they stay readable and in ASCII. The record
    // number 1 is the index of the feature in the list, counted from 0, which identifies it when
    // the tag does not.
    for (const char *m : {"[WARNING] GSUB script \"\\xFF\\xFFab\": a tag a feature file cannot hold, left out with its "
                          "1 language systems",
                          "[WARNING] GSUB script latn language \"\\xFF\\xFFD \": a tag a feature file cannot hold, "
                          "left out",
                          "[WARNING] GSUB feature \"\\xFF\\xFFlt\" (record 1): a tag a feature file cannot hold, left "
                          "out"})
        EXPECT_NE(w.messages.find(m), std::string::npos) << m << "\n" << w.messages;
    // The two language systems are the second language of latn and the default language of the
    // script that was dropped as a whole.
    EXPECT_EQ(w.omitted[FEA_OMITTED_LANGSYS], 2u);
    EXPECT_EQ(w.omitted[FEA_OMITTED_FEATURES], 1u);
}

// A ligature whose first glyphs an earlier ligature of its set takes as a
// whole never applies (g18 g19 before g18 g19 g20): the compilers would put
// it first (longest first), so it is left out with a comment, and counted
// as nothing the file lacks.
TEST(FeatureWriterGsub, ShadowedLigatureLeftOutWithAComment)
{
    Table t;
    const uint16_t lig = t.lookup(4, 0, 1);
    auto *lg = t.sub<LigatureSubstFormat1SubTab>(lig, 0, 1);
    lg->CoverageTab = newCoverage({18});
    lg->LigSetCount = 1;
    lg->LigatureSet = blocks<LigatureSetTable>();
    lg->LigatureSet[0].LigatureCount = 3;
    lg->LigatureSet[0].Ligature = blocks<LigatureTable>(3);
    // These are the components after the first glyph, g18, which comes from the coverage.
    // CompCount includes that first glyph, hence the size plus one. The three ligatures give g24,
    // g23 and g22, and the second, g18 g19 g20, begins with the whole of the first.
    const std::vector<std::vector<uint16_t>> comps = {{19}, {19, 20}, {21, 22}};
    for (int k = 0; k < 3; k++) {
        LigatureTable &one = lg->LigatureSet[0].Ligature[k];
        one.LigGlyph = uint16_t(24 - k);
        one.CompCount = uint16_t(comps[size_t(k)].size() + 1);
        one.Component = words(comps[size_t(k)]);
    }
    t.script("latn", {dflt({t.feature("liga", {lig})})});
    Written w = write(t);
    EXPECT_NE(w.text.find("    sub \\g18 \\g19 by \\g24;\n# a ligature of 3 glyphs after the ligature of its first 2 "
                          "left out (it never applies)\n    sub \\g18 \\g21 \\g22 by \\g22;\n"),
              std::string::npos)
        << w.text;
    // g23 is the result of the ligature that was left out, so no rule may end in it. The third
    // ligature, which shares just g18 with the first, must still be written.
    EXPECT_EQ(w.text.find("by \\g23;"), std::string::npos);
    EXPECT_EQ(w.omittedAll(), 0u);
}

// A feature without a lookup, or only with lookups without subtables, gets
// no block (the compilers refuse an empty one): a comment and a warning.
TEST(FeatureWriterFrame, FeatureWithoutLookupsIsAComment)
{
    Table t;
    const uint16_t l = singleLookup(t, 1, 2);
    // A lookup with no subtables. The feature ss01 names it, and so is not empty by its own list
    // but has nothing to write either, while pref names no lookup at all.
    const uint16_t empty = t.lookup(1, 0, 0);
    t.script("latn", {dflt({t.feature("liga", {l}), t.feature("pref", {}), t.feature("ss01", {empty})})});
    Written w = write(t);
    EXPECT_NE(w.text.find("feature liga {"), std::string::npos) << w.text;
    for (const char *tag : {"pref", "ss01"}) {
        EXPECT_EQ(w.text.find(std::string("feature ") + tag + " {"), std::string::npos) << w.text;
        EXPECT_NE(w.text.find(std::string("# feature ") + tag +
                              " holds no lookup: no block (a feature file holds no empty one)\n"),
                  std::string::npos)
            << w.text;
        EXPECT_NE(w.messages.find(std::string("[WARNING] feature ") + tag + " holds no lookup"), std::string::npos)
            << w.messages;
    }
}

// A mark attachment type or a mark filtering set in a font without GDEF,
// where no glyph has a class: every mark is skipped, as IgnoreMarks does.
TEST(FeatureWriterFrame, MarkFlagsWithoutGdefAreIgnoreMarks)
{
    Table t;
    // In a lookup flag the high byte is the mark attachment type, so 0x0300 means type 3. The bit
    // 0x0010 asks for a mark filtering set, whose index is left at 0 here. Both must end up as 8,
    // the IgnoreMarks flag.
    const uint16_t attach = singleLookup(t, 1, 2, 0x0300);
    const uint16_t set = singleLookup(t, 3, 4, 0x0010);
    t.script("latn", {dflt({t.feature("liga", {attach, set})})});
    Written w = write(t);
    EXPECT_NE(w.text.find("# mark attachment type 3 without GDEF (no glyph has a class): every mark is skipped\n"
                          " lookupflag 8;\n"),
              std::string::npos)
        << w.text;
    EXPECT_NE(w.text.find("# mark filtering set 0 without GDEF (no glyph is in a set): every mark is skipped\n"
                          " lookupflag 8;\n"),
              std::string::npos)
        << w.text;
    // The replacement skips the same glyphs as the font does, so a comment in the file is enough
    // and no warning may appear.
    EXPECT_EQ(w.messages.find("[WARNING]"), std::string::npos) << w.messages;
}

TEST(FeatureWriterGsub, BlocksAndOrder)
{
    Table t;
    const uint16_t used = singleLookup(t, 1, 2, 8);
    singleLookup(t, 3, 4); // named by no feature
    const uint16_t empty = t.lookup(4, 0, 0);
    // Type 7 is an extension, which wraps subtables of another type. Each of the two holds a
    // single substitution in format 1, and the inner format has to match the structure that
    // pSubTable points to. The delta of 5 turns g10 into g15 and g11 into g16.
    const uint16_t ext = t.lookup(7, 0, 2);
    for (uint16_t s = 0; s < 2; s++) {
        auto *e = t.sub<ExtensionSubstFormat1SubTab>(ext, s, 1);
        e->ExtensionLookupType = 1;
        e->pSTS = blocks<SubTableStruct>();
        e->pSTS->SubstFormat = 1;
        auto *p = blocks<SingleSubstFormat1SubTab>();
        e->pSTS->pSubTable = p;
        coverage1(&p->CoverTab, {uint16_t(10 + s)});
        p->DeltaGlyphID = 5;
    }
    // The same shape as the extension above but as a plain lookup, so that the two can be
    // compared: here a subtable line separates the rules. The delta is negative: 20 - 10 = 10 and
    // 21 - 10 = 11.
    const uint16_t two = t.lookup(1, 0, 2);
    for (uint16_t s = 0; s < 2; s++) {
        auto *p = t.sub<SingleSubstFormat1SubTab>(two, s, 1);
        coverage1(&p->CoverTab, {uint16_t(20 + s)});
        p->DeltaGlyphID = -10;
    }
    const uint16_t f = t.feature("liga", {used, empty, ext, two});
    t.script("latn", {dflt({f})});
    Written w = write(t);
    // The expected text joins the comment lines, the banner and the lookup block without a gap, so
    // a comment that ended up above the wrong lookup would not be found.
    const std::string banner = "#*************************************************************************\n";
    // The unused lookup first, with its comment.
    const size_t first = w.text.find(banner + "#   This lookup is not used directly by any feature. \n"
                                              "#   but probably referenced by other lookup(s).\n"
                                              "#   Created from a lookup of type GSUB_LOOKUP_TYPE_SINGLE \n" +
                                     banner + "lookup GSUB_LOOKUP_00001 \n{\n lookupflag 0;\n    sub \\g3 by \\g4;\n"
                                              "} GSUB_LOOKUP_00001;\n\n\n");
    ASSERT_NE(first, std::string::npos) << w.text;
    const size_t second = w.text.find(banner + "#   Feature \"liga\": Standard Ligatures \n"
                                               "#   used in script: latn \n"
                                               "#   from a lookup of type GSUB_LOOKUP_TYPE_SINGLE \n" +
                                      banner + "lookup GSUB_LOOKUP_00000 \n{\n lookupflag 8;\n");
    ASSERT_NE(second, std::string::npos) << w.text;
    // Lookup 1, which no feature names, must come before lookup 0: other lookups may refer to it,
    // and a reference needs the definition first.
    EXPECT_LT(first, second);
    // Without subtables: no block (the compilers refuse an empty one), a
    // comment and a warning in its place.
    EXPECT_EQ(w.text.find("lookup GSUB_LOOKUP_00002 \n{"), std::string::npos) << w.text;
    EXPECT_NE(w.text.find("# lookup GSUB_LOOKUP_00002 has no subtables: no block, and no reference to it (it does "
                          "nothing)\n"),
              std::string::npos)
        << w.text;
    EXPECT_NE(w.messages.find("[WARNING] GSUB lookup 2 has no subtables: a comment stands for it"), std::string::npos)
        << w.messages;
    // Extension: useExtension, no subtable separators.
    EXPECT_NE(w.text.find("lookup GSUB_LOOKUP_00003 useExtension\n{\n lookupflag 0;\n    sub \\g10 by \\g15;\n"
                          "    sub \\g11 by \\g16;\n} GSUB_LOOKUP_00003;\n"),
              std::string::npos)
        << w.text;
    EXPECT_NE(w.text.find("    sub \\g20 by \\g10;\n subtable;\n    sub \\g21 by \\g11;\n"), std::string::npos);
    EXPECT_NE(w.messages.find("skipping lookup GSUB_LOOKUP_00001 : not referenced by any feature.\n"),
              std::string::npos);
}

TEST(FeatureWriterGsub, SubstitutionRules)
{
    Table t;
    const uint16_t big = t.lookup(1, 0, 1);
    // The delta is added modulo 65536: 40000 + 30000 = 70000, less 65536 gives 4464. Glyph 15
    // stays below the limit and becomes 30015. The rules follow the coverage, so g40000 is written
    // before g15.
    auto *s1 = t.sub<SingleSubstFormat1SubTab>(big, 0, 1);
    coverage1(&s1->CoverTab, {40000, 15});
    s1->DeltaGlyphID = 30000;
    const uint16_t mult = t.lookup(2, 0, 1);
    auto *m = t.sub<MultipleSubstFormat1SubTable>(mult, 0, 1);
    m->SubstFormat = 1;
    coverage1(&m->CoverTab, {1, 2});
    m->SequenceCount = 2;
    // The first sequence is left as blocks made it, with no glyphs. Replacing a glyph by nothing
    // deletes it, and this is written as "by NULL" for g1, while g2 becomes g3 g4.
    m->pSequenceTable = blocks<SequenceTable>(2);
    m->pSequenceTable[1].GlyphCount = 2;
    m->pSequenceTable[1].Substitute = words({3, 4});
    const uint16_t lig = t.lookup(4, 0, 1);
    auto *lg = t.sub<LigatureSubstFormat1SubTab>(lig, 0, 1);
    lg->CoverageTab = newCoverage({5});
    lg->LigSetCount = 1;
    lg->LigatureSet = blocks<LigatureSetTable>();
    lg->LigatureSet[0].LigatureCount = 2;
    lg->LigatureSet[0].Ligature = blocks<LigatureTable>(2);
    // Both ligatures have the same components and differ in the result alone, 30 and 31. CompCount
    // 3 includes the g5 of the coverage, so just 6 and 7 are used and the 0 behind them must not
    // show up in the rule.
    for (int k = 0; k < 2; k++) {
        lg->LigatureSet[0].Ligature[k].LigGlyph = uint16_t(30 + k);
        lg->LigatureSet[0].Ligature[k].CompCount = 3;
        lg->LigatureSet[0].Ligature[k].Component = words({6, 7, 0});
    }
    const uint16_t f = t.feature("liga", {big, mult, lig});
    t.script("latn", {dflt({f})});
    // 65536 names cover every possible glyph id, as the rules here use ids far above the usual 41.
    Written w = write(t, 65536);
    EXPECT_NE(w.text.find("    sub \\g40000 by \\g4464;\n    sub \\g15 by \\g30015;\n"), std::string::npos);
    EXPECT_NE(w.text.find("    sub \\g1 by NULL;\n    sub \\g2 by \\g3 \\g4 ;\n"), std::string::npos) << w.text;
    EXPECT_EQ(w.text.find("neutral_glyph"), std::string::npos);
    // Of two ligatures with the same components only the first (which applies).
    EXPECT_NE(w.text.find("    sub \\g5 \\g6 \\g7 by \\g30;\n"), std::string::npos) << w.text;
    EXPECT_EQ(w.text.find("by \\g31;"), std::string::npos);
}

TEST(FeatureWriterGsub, LeftOutSubtablesSayWhatIsMissing)
{
    Table t;
    const uint16_t ctx = t.lookup(5, 0, 2);
    t.slot(ctx, 0).SubstFormat = 1; // not read into a model
    // This subtable does have its structure, unlike the one before it, and is refused for its
    // format 3 alone. The separator between the two stays in the text although neither gives a
    // rule.
    t.sub<ContextSubstFormat3SubTab>(ctx, 1, 3);
    const uint16_t chain = t.lookup(6, 0, 1);
    t.slot(chain, 0).SubstFormat = 1;
    const uint16_t mult = t.lookup(2, 0, 1);
    // Multiple substitution has the single format 1, and the lookup types of GSUB end at 8, so
    // format 2 here and type 9 below are both unknown to the writer.
    t.slot(mult, 0).SubstFormat = 2;
    const uint16_t odd = t.lookup(9, 0, 1);
    const uint16_t f = t.feature("calt", {ctx, chain, mult, odd});
    t.script("latn", {dflt({f})});
    Written w = write(t);
    EXPECT_NE(w.text.find(" lookupflag 0;\n# <dumpSubTableContext2fea> Only SubstFormat 2 is supported -  got 1\n"
                          " subtable;\n# <dumpSubTableContext2fea> Only SubstFormat 2 is supported -  got 3\n"),
              std::string::npos)
        << w.text;
    EXPECT_NE(w.text.find("# <dumpSubTableChainingContext2fea> Error: CHAINING_CONTEXT_SUBST_FORMAT_1_SUBTABLE not "
                          "yet supported !\n"),
              std::string::npos);
    EXPECT_NE(w.text.find("# unknown format identifier for multiple substitution subtable !\n"), std::string::npos);
    EXPECT_NE(w.text.find("# unknown Lookup Type 9 \n"), std::string::npos);
    for (const char *s : {"GSUB lookup 0 subtable 0 left out", "GSUB lookup 0 subtable 1 left out",
                          "GSUB lookup 1 subtable 0 left out", "GSUB lookup 2 subtable 0 left out",
                          "GSUB lookup 3 subtable 0 left out"})
        EXPECT_NE(w.messages.find(std::string("[WARNING] ") + s), std::string::npos) << s << "\n" << w.messages;
    // Two subtables of the first lookup and one of each of the other three make five. The count
    // shows that each loss is reported once and that nothing else is.
    EXPECT_EQ(countOf(w.messages, "[WARNING] "), 5u);
}

TEST(FeatureWriterGsub, ChainingRules)
{
    Table t;
    const uint16_t target = singleLookup(t, 1, 2);
    // Coverage based: two backtrack coverages, a lookup behind the second input.
    const uint16_t cov = t.lookup(6, 0, 2);
    auto *c3 = t.sub<ChainContextSubstFormat3SubTab>(cov, 0, 3);
    // Backtrack coverages are stored from the glyph nearest to the input outwards, whereas a
    // feature file writes them in reading order. The stored 3, 4 must therefore come out as [\g4 ]
    // [\g3 ].
    c3->BacktrackGlyphCount = 2;
    c3->CoverageTabBack = blocks<CoverageTable>(2);
    coverage1(&c3->CoverageTabBack[0], {3});
    coverage1(&c3->CoverageTabBack[1], {4});
    c3->InputGlyphCount = 2;
    c3->CoverageTabInput = blocks<CoverageTable>(2);
    coverage1(&c3->CoverageTabInput[0], {1});
    coverage1(&c3->CoverageTabInput[1], {1, 5});
    c3->SubstCount = 2;
    c3->pSubstLookupRecord = blocks<SubstLookupRecord>(2);
    // A record holds the position in the input, counted from 0, and the lookup to apply there.
    // Both records name position 1, so the second input glyph carries two lookup references and
    // the first carries none.
    c3->pSubstLookupRecord[0] = {1, target};
    c3->pSubstLookupRecord[1] = {1, target};
    // A subtable that matches g6 before g7 and applies no lookup. Its effect is to stop later
    // subtables at this place, which a feature file says with "ignore sub".
    auto *ign = t.sub<ChainContextSubstFormat3SubTab>(cov, 1, 3);
    ign->InputGlyphCount = 1;
    ign->CoverageTabInput = blocks<CoverageTable>(1);
    coverage1(&ign->CoverageTabInput[0], {6});
    ign->LookaheadGlyphCount = 1;
    ign->CoverageTabLookahead = blocks<CoverageTable>(1);
    coverage1(&ign->CoverageTabLookahead[0], {7});
    // Class based: rules of class sets 0 and 1.
    const uint16_t cls = t.lookup(6, 0, 1);
    auto *c2 = t.sub<ChainContextSubstFormat2SubTab>(cls, 0, 2);
    c2->SubstFormat = 2;
    // The coverage holds g1, g8 and g9, and the input classes list just g8 and g9, in class 1.
    // This leaves g1 as the class-0 glyph with which class set 0 starts, written as a glyph list
    // since class 0 at large has more glyphs.
    c2->pCoverageTable = newCoverage({1, 8, 9});
    c2->FormatOfInputClassDef = 2;
    c2->InputClassDef = classDef2({{8, 9, 1}});
    c2->FormatOfBacktrackClassDef = 1;
    c2->BacktrackClassDef = classDef1(10, {1, 2});
    c2->ChainSubClassSetCnt = 2;
    c2->ChainSubClassSet = words({10, 20});
    c2->pChainSubClassSetTable = blocks<ChainSubClassSetSubTable>(2);
    // One rule in each class set. The backtrack classes are c + 1 and then 0, nearest first, so
    // set 0 is written as back_0 back_1. Input has one entry less than InputGlyphCount, because
    // the class of the first glyph is the index of the set.
    for (int c = 0; c < 2; c++) {
        ChainSubClassSetSubTable &set = c2->pChainSubClassSetTable[c];
        set.ChainSubClassRuleCnt = 1;
        set.pChainSubClassRuleSubTable = blocks<ChainSubClassRuleTable>();
        ChainSubClassRuleTable &r = set.pChainSubClassRuleSubTable[0];
        r.BacktrackGlyphCount = 2;
        r.BackTrack = words({uint16_t(c + 1), 0});
        r.InputGlyphCount = 2;
        r.Input = words({1});
        r.SubstCount = 1;
        r.pSubstLookupRecord = blocks<SubstLookupRecord>();
        r.pSubstLookupRecord[0] = {1, target};
    }
    const uint16_t f = t.feature("calt", {cov, cls});
    t.script("latn", {dflt({f, target})});
    // The count is cut to 1, so the language system names its first feature alone, which is calt.
    t.t->ScriLisTab.pScriptRec[0].ScriTab.DefaultLangSysTable.FeatureCount = 1;
    // With 20 glyphs, and 10 and 11 in classes 1 and 2, class 0 of the backtrack definition has 18
    // glyphs: three rows of five and one of three. A row that is not full takes the closing
    // bracket on the same line.
    Written w = write(t, 20);
    EXPECT_NE(w.text.find("    sub [\\g4 ] [\\g3 ] [\\g1 ]' [\\g1 \\g5 ]' lookup GSUB_LOOKUP_00000 "
                          "lookup GSUB_LOOKUP_00000 ;\n"),
              std::string::npos)
        << w.text;
    EXPECT_NE(w.text.find("    ignore sub [\\g6 ]' [\\g7 ] ;\n"), std::string::npos);
    // Class definitions: class 0 of each definition present, then 1 to max.
    EXPECT_NE(w.text.find("    @cc_2_0_back_0 = [\\g0 \\g1 \\g2 \\g3 \\g4 \n        \\g5 \\g6 \\g7 \\g8 \\g9 \n"
                          "        \\g12 \\g13 \\g14 \\g15 \\g16 \n        \\g17 \\g18 \\g19 ];\n"
                          "    @cc_2_0_back_1 = [\\g10 ];\n    @cc_2_0_back_2 = [\\g11 ];\n"),
              std::string::npos)
        << w.text;
    EXPECT_NE(w.text.find("    @cc_2_0_input_1 = [\\g8 \\g9 ];\n"), std::string::npos);
    // One statement per rule; class set 0 starts with the class-0 glyphs of the coverage.
    EXPECT_NE(w.text.find("    sub @cc_2_0_back_0 @cc_2_0_back_1 [\\g1 ]' @cc_2_0_input_1' lookup GSUB_LOOKUP_00000;\n"),
              std::string::npos)
        << w.text;
    EXPECT_NE(w.text.find("    sub @cc_2_0_back_0 @cc_2_0_back_2 [\\g8 \\g9 ]' @cc_2_0_input_1' "
                          "lookup GSUB_LOOKUP_00000;\n"),
              std::string::npos)
        << w.text;
    EXPECT_EQ(w.text.find("ERROR"), std::string::npos);
}

TEST(FeatureWriterGsub, ContextClassZeroOnlyWhenUsed)
{
    // The two runs differ just in the last class of the rule, 0 or 1. Class 0 has to be collected
    // from the glyphs left over, so its definition and the message about it are expected when a
    // rule names it, and must be absent otherwise.
    for (bool useZero : {false, true}) {
        Table t;
        const uint16_t target = singleLookup(t, 1, 2);
        const uint16_t ctx = t.lookup(5, 0, 1);
        auto *c = t.sub<ContextSubstFormat2Subtable>(ctx, 0, 2);
        c->SubstFormat = 2;
        c->pCoverageTable = newCoverage({1, 2, 3});
        c->ClassDefTabFormat = 1;
        // Glyphs 1 and 2 are in class 1 and glyph 3 in class 2. Of 8 glyphs this leaves 0, 4, 5, 6
        // and 7 for class 0, a full row of five, so the closing bracket moves to the next line.
        c->pClassDefTab = classDef1(1, {1, 1, 2});
        c->SubClassSetCnt = 2;
        // An offset of 0 means that there is no set for class 0. The rule belongs to set 1, so its
        // first glyph is taken from the covered glyphs of class 1, and the words below give the
        // classes of the second and third glyph.
        c->SubClassSet = words({0, 8});
        c->pSubClassSetTab = blocks<SubClassSetTab>(2);
        SubClassSetTab &set = c->pSubClassSetTab[1];
        set.SubClassRuleCnt = 1;
        set.pSubClassRuleTab = blocks<SubClassRuleTab>();
        set.pSubClassRuleTab[0].GlyphCount = 3;
        set.pSubClassRuleTab[0].Class = words({2, uint16_t(useZero ? 0 : 1)});
        set.pSubClassRuleTab[0].SubstCount = 1;
        set.pSubClassRuleTab[0].pSubstLookupRecord = blocks<SubstLookupRecord>();
        // Position 2 is the third input glyph, so the lookup reference stands behind the last
        // class of the rule.
        set.pSubClassRuleTab[0].pSubstLookupRecord[0] = {2, target};
        const uint16_t f = t.feature("calt", {ctx});
        t.script("latn", {dflt({f})});
        Written w = write(t, 8);
        EXPECT_EQ(w.text.find("@cc_1_0_match_0 = [\\g0 \\g4 \\g5 \\g6 \\g7 \n        ];\n") != std::string::npos,
                  useZero)
            << w.text;
        EXPECT_EQ(w.messages.find("need to print class 0 to feature file .....be patient.\n") != std::string::npos,
                  useZero);
        EXPECT_NE(w.text.find("    @cc_1_0_match_1 = [\\g1 \\g2 ];\n    @cc_1_0_match_2 = [\\g3 ];\n"),
                  std::string::npos);
        EXPECT_NE(w.text.find(std::string("    sub [\\g1 \\g2 ]' @cc_1_0_match_2' @cc_1_0_match_") +
                              (useZero ? "0" : "1") + "' lookup GSUB_LOOKUP_00000;\n"),
                  std::string::npos)
            << w.text;
    }
}

TEST(FeatureWriterGsub, ForwardReferencesAreDefinedFirst)
{
    Table t;
    // The chaining lookup gets index 0 and its target index 1, so writing them by index would put
    // the reference before the definition, which a feature file does not allow.
    const uint16_t chain = t.lookup(6, 0, 1);
    const uint16_t target = singleLookup(t, 1, 2);
    auto *c3 = t.sub<ChainContextSubstFormat3SubTab>(chain, 0, 3);
    c3->InputGlyphCount = 1;
    c3->CoverageTabInput = blocks<CoverageTable>(1);
    coverage1(&c3->CoverageTabInput[0], {1});
    c3->SubstCount = 1;
    c3->pSubstLookupRecord = blocks<SubstLookupRecord>();
    c3->pSubstLookupRecord[0] = {0, target};
    const uint16_t f = t.feature("calt", {chain}), g = t.feature("liga", {target});
    t.script("latn", {dflt({f, g})});
    Written w = write(t);
    // The two searches tell the places apart by what follows the name: a line break and a brace
    // for the definition, a blank and a semicolon for the reference in the rule. The feature block
    // has no blank before its semicolon and so cannot be taken for the reference.
    const size_t def = w.text.find("lookup GSUB_LOOKUP_00001 \n{"), use = w.text.find("lookup GSUB_LOOKUP_00001 ;");
    ASSERT_NE(def, std::string::npos);
    ASSERT_NE(use, std::string::npos);
    EXPECT_LT(def, use);
    // Having been written early, the lookup must not be written again when its own index comes up.
    EXPECT_EQ(countOf(w.text, "lookup GSUB_LOOKUP_00001 \n{"), 1u);
}

TEST(FeatureWriterGsub, DamagedModels)
{
    Table t;
    const uint16_t bad = singleLookup(t, 1, 60);  // substitute past the 41 glyphs
    // The same input glyph with a valid result, next to the damaged lookup in the feature, as the
    // damage in one lookup should not end the export.
    const uint16_t ok = singleLookup(t, 1, 2);
    const uint16_t chain = t.lookup(6, 0, 1);
    auto *c3 = t.sub<ChainContextSubstFormat3SubTab>(chain, 0, 3);
    c3->InputGlyphCount = 1;
    c3->CoverageTabInput = blocks<CoverageTable>(1);
    coverage1(&c3->CoverageTabInput[0], {1});
    c3->SubstCount = 1;
    c3->pSubstLookupRecord = blocks<SubstLookupRecord>();
    c3->pSubstLookupRecord[0] = {0, 77}; // past the lookups
    const uint16_t cls = t.lookup(6, 0, 1);
    auto *c2 = t.sub<ChainContextSubstFormat2SubTab>(cls, 0, 2);
    c2->SubstFormat = 2;
    c2->pCoverageTable = newCoverage({1});
    c2->FormatOfInputClassDef = 2;
    // The range holds 100 glyphs and the font has 41 names, so 59 members are dropped from the
    // class, the number in the warning expected below.
    c2->InputClassDef = classDef2({{0, 99, 1}}); // longer than the font
    // Three class sets are announced, but just set 1 is filled, the set of the covered g1. Its
    // first rule asks for class 9 while the highest class is 1. The second is sound, with one
    // input glyph and no lookup, and must still come out as an "ignore sub" line.
    c2->ChainSubClassSetCnt = 3;
    c2->ChainSubClassSet = words({1, 1, 1});
    c2->pChainSubClassSetTable = blocks<ChainSubClassSetSubTable>(3);
    ChainSubClassSetSubTable &set = c2->pChainSubClassSetTable[1];
    set.ChainSubClassRuleCnt = 2;
    set.pChainSubClassRuleSubTable = blocks<ChainSubClassRuleTable>(2);
    set.pChainSubClassRuleSubTable[0].InputGlyphCount = 2;
    set.pChainSubClassRuleSubTable[0].Input = words({9}); // past the highest class
    set.pChainSubClassRuleSubTable[1].InputGlyphCount = 1;
    const uint16_t f = t.feature("liga", {bad, ok, chain, cls, 500});
    // Feature 40 does not exist, as the model has one feature, and the feature itself names lookup
    // 500. Both are indexes that would lead past the end of a list if they were used unchecked.
    t.script("latn", {dflt({f, 40})});
    Written w = write(t);
    EXPECT_NE(w.text.find("# rule with glyph id 60 outside the glyph list left out\n"), std::string::npos) << w.text;
    EXPECT_NE(w.messages.find("[WARNING] GSUB single substitution: rule with glyph id 60 outside the glyph list"),
              std::string::npos);
    EXPECT_NE(w.text.find("# rule naming lookup 77 outside the lookup list left out\n"), std::string::npos);
    EXPECT_NE(w.text.find("        # lookup 500 outside the lookup list left out\n"), std::string::npos);
    EXPECT_NE(w.messages.find("[WARNING] language system latn dflt names feature 40 past the 1 features: skipped"),
              std::string::npos)
        << w.messages;
    EXPECT_NE(w.messages.find("class @cc_3_0_input_1: 59 class members outside the glyph list dropped"),
              std::string::npos)
        << w.messages;
    EXPECT_NE(w.text.find("    ignore sub [\\g1 ]';\n"), std::string::npos) << w.text;
}

// ---------------------------------------------------------------- round trips through feaLib

std::set<std::pair<int, int>> leftOutByWarnings(const std::string &messages)
{
    // The result is a set of lookup and subtable numbers, so that it can be compared directly with
    // the pairs found by the round trip, without regard to order or repeats.
    std::set<std::pair<int, int>> s;
    std::regex re("\\[WARNING\\] GSUB lookup (\\d+) subtable (\\d+) left out of the feature file");
    for (std::sregex_iterator it(messages.begin(), messages.end(), re), end; it != end; ++it)
        s.insert({std::stoi((*it)[1]), std::stoi((*it)[2])});
    return s;
}

struct RealFont {
    const char *file;
    // The index of the font within the file, for collections such as the .ttc below; it is 0 in
    // each entry here.
    int number;
    std::vector<std::string> kinds; // the kinds of difference expected
};

// GoogleTest finds this function by the type of its argument and uses it to describe a failing
// parameter. Without it the structure would be shown as raw bytes.
void PrintTo(const RealFont &f, std::ostream *os) { *os << f.file << " " << f.number; }

// Reads the GSUB table, writes it as feature text, has feaLib compile that text and compares the
// result with the font. The function returns void because the ASSERT macros need it; a failed one
// leaves this function, and the calling tests have nothing further to do after it.
void roundTrip(const std::string &path, int number, const std::vector<std::string> &expectedKinds)
{
    auto tables = fontTables(path, number);
    // The lookup by tag adds an empty entry when the font has no such table, so the check is for
    // empty contents.
    ASSERT_FALSE(tables["GSUB"].empty());
    // The glyph names come from fontTools, which also compiles the text, so both sides call each
    // glyph by the same name.
    FeaExport e = writeFeatureFile({{"GSUB", tables["GSUB"]}}, fontToolsGlyphOrder(path, number));
    ASSERT_EQ(e.readStatus, 0);
    std::vector<std::string> ls = feaRoundTrip(path, number, e.text, "GSUB");
    ASSERT_FALSE(ls.empty());
    EXPECT_EQ(ls.back(), "compiled");
    std::set<std::string> kinds;
    std::set<std::pair<int, int>> leftOut;
    // The last line is the verdict and each line before it is one difference. Writing the bound as
    // i + 1 avoids subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < ls.size(); i++) {
        const std::string k = feaKind(ls[i]);
        // A difference of no known kind fails at once with its full line, which says more than the
        // comparison of the sets further down.
        EXPECT_NE(k, "unnamed") << ls[i];
        kinds.insert(k);
        int l, s;
        if (k == "left-out" && sscanf(ls[i].c_str(), "left-out: GSUB %d %d", &l, &s) == 2)
            leftOut.insert({l, s});
    }
    // The sets must be equal, so a kind that is expected but no longer occurs fails the test just
    // as a new one does. A change that removes a difference has to be followed by a change of the
    // font's list.
    EXPECT_EQ(kinds, std::set<std::string>(expectedKinds.begin(), expectedKinds.end()));
    // The subtables left out are those the warnings name.
    EXPECT_EQ(leftOut, leftOutByWarnings(e.messages));
}

class GsubRoundTrip : public ::testing::TestWithParam<RealFont> {};

TEST_P(GsubRoundTrip, CompilesToTheSameLookups)
{
    roundTrip(fontPath(GetParam().file), GetParam().number, GetParam().kinds);
}

// Each font becomes a test of its own, so one failure does not hide the others. An empty list of
// kinds demands a round trip without any difference.
INSTANTIATE_TEST_SUITE_P(
    Fonts, GsubRoundTrip,
    ::testing::Values(RealFont{"DejaVuSans.ttf", 0, {"blank-tag"}},
                      RealFont{"FreeSerif.otf", 0, {"blank-tag"}},
                      RealFont{"FreeSerifBold.otf", 0, {}},
                      RealFont{"FreeSerifItalic.otf", 0, {}},
                      RealFont{"FreeSerifBoldItalic.otf", 0, {}},
                      RealFont{"FreeSans.otf", 0, {"mark-attachment-type"}},
                      RealFont{"FreeSansBold.otf", 0, {}},
                      RealFont{"FreeSansOblique.otf", 0, {}},
                      RealFont{"FreeSansBoldOblique.otf", 0, {}},
                      RealFont{"FreeMono.otf", 0, {}}, RealFont{"FreeMonoBold.otf", 0, {}},
                      RealFont{"FreeMonoOblique.otf", 0, {}}, RealFont{"FreeMonoBoldOblique.otf", 0, {}},
                      RealFont{"NotoSansCJK-Regular.ttc", 0, {}}));

TEST(FeatureWriterRoundTrip, LayoutFixture)
{
    const std::string path = tempDir() + "/fea-layout-fixture.ttf";
    // The fixture is built by a script at run time, so the test stops here if that fails, since
    // the round trip would have no font to read.
    ASSERT_EQ(runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/layout_fixture.py' '" + path + "'"), 0);
    roundTrip(path, 0, {});
}

// The frame on fonts built by fontTools (tests/tools/fea_frame_fixture.py):
// languagesystem lines, feature blocks with and without script lines, a
// required feature, 'aalt' and 'size'; the GSUB fixture compiled back.
const std::string &frameFixtures()
{
    // The static variable is set by the first caller and kept, so the script runs once in a
    // process however many fixtures are exported.
    static const std::string dir = [] {
        const std::string d = tempDir() + "/fea-frame-fixtures";
        runCommand("mkdir -p '" + d + "'");
        // A lambda that returns a string cannot use ASSERT, so a failed script is recorded here
        // and the directory is returned all the same.
        EXPECT_EQ(runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/fea_frame_fixture.py' '" + d + "'"), 0);
        return d;
    }();
    return dir;
}

FeaExport frameExport(const std::string &file, std::initializer_list<const char *> tags)
{
    const std::string path = frameFixtures() + "/" + file;
    auto tables = fontTables(path, 0);
    // Just the requested tables are handed to the writer, so the caller decides whether the file
    // is made from GSUB, GPOS or both.
    std::map<std::string, std::string> chosen;
    for (const char *t : tags)
        chosen[t] = tables[t];
    FeaExport e = writeFeatureFile(chosen, fontToolsGlyphOrder(path, 0));
    EXPECT_EQ(e.readStatus, 0) << file;
    return e;
}

TEST(FeatureWriterFrame, FontBuilderFixtures)
{
    {
        // GSUB only: every script gets its dflt pair, DFLT its other language too.
        FeaExport e = frameExport("frame-gsub.ttf", {"GSUB"});
        // (grek has no default language system: none declared.)
        EXPECT_NE(e.text.find("#\nlanguagesystem DFLT dflt;\nlanguagesystem DFLT TRK ;\nlanguagesystem cyrl dflt;\n"
                              "languagesystem grek ELL ;\nlanguagesystem latn dflt;\n"
                              "languagesystem latn ROM ;\nlanguagesystem latn TRK ;\n#***"),
                  std::string::npos)
            << e.text;
        // Two records of 'locl': one block with a script line for each.
        EXPECT_EQ(countOf(e.text, "feature locl {"), 1u);
        // cyrl comes before latn, following the order of the scripts and not of the lookup
        // numbers, which are 3 and 1 here.
        EXPECT_NE(e.text.find("feature locl {\n    script cyrl ; \n        lookup GSUB_LOOKUP_00003;\n"
                              "    script latn ; \n        lookup GSUB_LOOKUP_00001;\n} locl;\n"),
                  std::string::npos)
            << e.text;
        // The required feature of latn/TRK under its language only.
        EXPECT_NE(e.text.find("feature rlig {\n    script latn ; \n    language TRK  required ; \n"
                              "        lookup GSUB_LOOKUP_00004;\n} rlig;\n"),
                  std::string::npos)
            << e.text;
        // 'aalt' inline, from the alternates of 'salt'.
        EXPECT_NE(e.text.find("feature aalt {\n# the alternates of GSUB_LOOKUP_00000, by glyph\n"
                              "    sub \\g07 from [\\g08 \\g09];\n} aalt;\n"),
                  std::string::npos)
            << e.text;
        std::vector<std::string> ls = feaRoundTrip(frameFixtures() + "/frame-gsub.ttf", 0, e.text, "GSUB");
        ASSERT_FALSE(ls.empty());
        EXPECT_EQ(ls.back(), "compiled");
        // The one kind of difference accepted is dflt-language. Unlike roundTrip this does not ask
        // that it occurs, so a compilation without differences passes as well.
        for (size_t i = 0; i + 1 < ls.size(); i++)
            EXPECT_EQ(feaKind(ls[i]), "dflt-language") << ls[i];
    }
    {
        // GPOS only: the pairs of GPOS, 'size' with its parameters.
        FeaExport e = frameExport("frame-gpos.ttf", {"GPOS"});
        EXPECT_NE(e.text.find("#\nlanguagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"), std::string::npos) << e.text;
        // With GSUB not handed over, the two pairs of GPOS are all that may be declared.
        EXPECT_EQ(countOf(e.text, "languagesystem"), 2u);
        EXPECT_NE(e.text.find("feature size {\n    parameters 100 0;\n} size;\n"), std::string::npos) << e.text;
        EXPECT_NE(e.text.find("feature kern {\n        lookup GPOS_LOOKUP_00000;\n} kern;\n"), std::string::npos);
    }
    {
        // A GSUB feature in every GSUB language system but not in GPOS's cyrl:
        // the merged set is compared, so it gets its script lines.
        FeaExport e = frameExport("frame-both.ttf", {"GSUB", "GPOS"});
        // The pairs of GSUB, DFLT and latn, come first, and cyrl from GPOS is added behind them,
        // which is the order of the merge tested earlier.
        EXPECT_NE(e.text.find("languagesystem DFLT dflt;\nlanguagesystem latn dflt;\nlanguagesystem cyrl dflt;\n"),
                  std::string::npos)
            << e.text;
        EXPECT_NE(e.text.find("feature liga {\n    script DFLT ; \n        lookup GSUB_LOOKUP_00000;\n"
                              "    script latn ; \n        lookup GSUB_LOOKUP_00000;\n} liga;\n"),
                  std::string::npos)
            << e.text;
        // kern needs no script lines, in contrast to liga above, because it has the same lookup in
        // all three systems of the merged set.
        EXPECT_NE(e.text.find("feature kern {\n        lookup GPOS_LOOKUP_00000;\n} kern;\n"), std::string::npos);
    }
}

// The fuzz seed of the GSUB feature text dump: the fixture's GSUB.
TEST(FeatureWriterRoundTrip, FuzzSeeds)
{
    // The fixture is built again under a name of its own, so this test does not depend on the
    // round trip test having run before it.
    const std::string path = tempDir() + "/fea-seed-fixture.ttf";
    ASSERT_EQ(runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/layout_fixture.py' '" + path + "'"), 0);
    const std::string gsub = fontTable(path, "GSUB");
    ASSERT_FALSE(gsub.empty());
    fuzzTableSeed("fea_gsub_fixture", "rDumpFeaGsub", 41, gsub);
    // The same table bytes with the number 5 in place of 41, so that a second seed starts from a
    // table which refers to glyphs beyond the count it is given.
    fuzzTableSeed("fea_gsub_fixture_few_names", "rDumpFeaGsub", 5, gsub);
}

} // namespace

} // namespace test_featurewriter
} // namespace
