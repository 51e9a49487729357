// The feature file writer's GPOS, GDEF, BASE and name sections
// (featurewriter.h): value records, devices, anchors, class listings and
// the lookup blocks checked as text on fonts built by fontTools
// (tests/tools/fea_gpos_fixture.py, layout_fixture.py) and on models built
// in memory; the whole file of the installed fonts compiled back by
// fontTools feaLib (tests/tools/fea_roundtrip.py), which must give the same
// lookups, GDEF classes, carets and attachment points, BASE values and name
// records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <regex>
#include <set>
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
#include "ttbase.h"
#include "ttgdef.h"
#include "ttname.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_featurewriter_gpos {

using namespace velmotest;
using namespace layoutmodel;

namespace {

// The names carry no leading zeros, so glyph 1 is g1 here. The fixture fonts name theirs g01, g02
// and so on, and expected texts of the two kinds of test cannot be swapped.
std::vector<std::string> glyphNames(size_t n)
{
    std::vector<std::string> v;
    for (size_t i = 0; i < n; i++)
        v.push_back("g" + std::to_string(i));
    return v;
}

// The fixtures, built once.
const std::string &gposFixture()
{
    // The lambda runs on the first call only, so the script is started once per test program and
    // later calls just return the path. A script that fails is therefore reported in whichever
    // test asks for the font first; the tests after it get the same path and fail on reading it.
    static const std::string path = [] {
        const std::string p = tempDir() + "/fea-gpos-fixture.ttf";
        EXPECT_EQ(runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/fea_gpos_fixture.py' '" + p + "'"), 0);
        return p;
    }();
    return path;
}

// Works like gposFixture(), with a file name of its own so that the two fonts can lie side by side
// in the temporary directory.
const std::string &layoutFixture()
{
    static const std::string path = [] {
        const std::string p = tempDir() + "/fea-gpos-layout-fixture.ttf";
        EXPECT_EQ(runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/layout_fixture.py' '" + p + "'"), 0);
        return p;
    }();
    return path;
}

// Runs the writer as most tests here need it: the five tables that have feature file text are
// picked from font number of path and written with glyph names. A null names takes the glyph order
// that fontTools reports; a test passes its own list to try long, missing or unwritable names. A
// read status other than 0 fails the calling test but the export is still returned.
FeaExport exportOf(const std::string &path, int number = 0, const std::vector<std::string> *names = nullptr)
{
    auto tables = fontTables(path, number);
    std::map<std::string, std::string> chosen;
    // A table that the font lacks is kept out of the map instead of being handed over as an empty
    // string.
    for (const char *t : {"GSUB", "GPOS", "GDEF", "BASE", "name"})
        if (!tables[t].empty())
            chosen[t] = tables[t];
    FeaExport e = writeFeatureFile(chosen, names ? *names : fontToolsGlyphOrder(path, number));
    EXPECT_EQ(e.readStatus, 0) << path;
    return e;
}

// ---------------------------------------------------------------- pieces

TEST(FeatureWriterGpos, ValueRecordsDevicesAndAnchors)
{
    // A value record stores one word per bit of its format, so format 0x0004 has the single word
    // XAdvance. The text has four fixed places, and -50 must come out in the third with zeros
    // around it.
    const int16_t adv[] = {-50};
    EXPECT_EQ(captured([&](FILE *f) { dumpValueRecord2feaNew(0x0004, adv, f); }), "<0 0 -50 0>");
    // Format 0x001F is the four values plus the offset of the XPlacement device table. The fifth
    // word, 77, is that offset and must not appear among the values.
    const int16_t all[] = {1, 2, 3, 4, 77};
    EXPECT_EQ(captured([&](FILE *f) { dumpValueRecord2feaNew(0x001F, all, f); }), "<1 2 3 4>");
    EXPECT_EQ(isValueRecordZero(0x0004, adv), 0);
    // Format 0x0014 is XAdvance and its device offset. Only the value counts here: an advance of 0
    // makes the record zero even though the offset is 12.
    const int16_t zeroWithDevice[] = {0, 12};
    EXPECT_EQ(isValueRecordZero(0x0014, zeroWithDevice), 1);
    // With format 0 there are no words, so a null pointer is a valid record: it counts as zero,
    // and writing it gives no text.
    EXPECT_EQ(isValueRecordZero(0, nullptr), 1);
    EXPECT_EQ(captured([&](FILE *f) { DumpValueRecord2fea(f, "x", 0x0000, nullptr); }), "");

    // Each case packs its deltas from the high bits down, starting at size start. In 0xF400 the
    // 2-bit fields are 11, 11, 01 and 00, which gives -1, -1, 1 and 0 for sizes 9 to 12; the zero
    // delta of size 12 is not written. In 0xF108 the 4-bit fields are -1, 1, 0 and -8, so size 13
    // is missing from the text. 0x7F80 holds the two extremes of a signed byte.
    struct Case {
        const char *what;
        uint16_t start, end, format;
        std::vector<uint16_t> words;
        const char *text;
    } cases[] = {
        {"format 1, sizes 9 to 12", 9, 12, 1, {0xF400}, " <device 9 -1,10 -1,11 1>"},
        {"all deltas 0", 9, 12, 1, {0x0000}, " <device NULL>"},
        {"format 2, 4-bit values", 11, 14, 2, {0xF108}, " <device 11 -1,12 1,14 -8>"},
        {"format 3, 8-bit values", 20, 21, 3, {0x7F80}, " <device 20 127,21 -128>"},
        {"values past EndSize are not written", 9, 9, 1, {0x7FFF}, " <device 9 1>"},
        {"another format", 9, 12, 0x8000, {}, " <device NULL>"},
    };
    for (const Case &c : cases) {
        // DeviceTable wants a pointer it could write through, hence the cast from the constant
        // case. The last case has no words at all, so its pointer may be null and its format alone
        // has to lead to the NULL device.
        DeviceTable d = {c.start, c.end, c.format, const_cast<uint16_t *>(c.words.data())};
        EXPECT_EQ(captured([&](FILE *f) { dumpDeviceTable2fea(&d, f, 8); }), c.text) << c.what;
    }
    // A missing table gives the same text as one without deltas. A NULL device keeps its place in
    // a list of devices, where position tells which value a device belongs to.
    EXPECT_EQ(captured([&](FILE *f) { dumpDeviceTable2fea(nullptr, f, 0); }), " <device NULL>");

    // Both anchors hold the same coordinates; the contour point 5 is written only for format 2.
    // The space after the closing bracket belongs to the expected text, since further words of the
    // statement follow an anchor.
    AnchorTable a1 = {1, 100, -20, 0, 0, 0, nullptr, nullptr};
    AnchorTable a2 = {2, 100, -20, 5, 0, 0, nullptr, nullptr};
    EXPECT_EQ(captured([&](FILE *f) { dumpAnchorTable2fea(&a1, f, 16); }), "<anchor 100 -20> ");
    EXPECT_EQ(captured([&](FILE *f) { dumpAnchorTable2fea(&a2, f, 16); }), "<anchor 100 -20 contourpoint 5> ");
}

TEST(FeatureWriterGpos, LineBufferBreaksAfter80Characters)
{
    // Items " \name1000" of 10 characters: the line breaks before the item
    // that follows a text of more than 80 characters.
    const std::string text = captured([](FILE *f) {
        // The line buffer keeps its state between calls: init_zeile() empties it, store_name()
        // adds to it and may write out a full line, flush_zeile() writes the rest. Without the
        // flush the last names would be missing from the text.
        init_zeile();
        for (int i = 0; i < 20; i++)
            store_name(("name" + std::to_string(1000 + i)).c_str(), f);
        flush_zeile(f);
    });
    const auto ls = lines(text);
    ASSERT_EQ(ls.size(), 3u) << text;
    // Eight items make 80 characters, which is not yet more than 80, so a ninth still fits and the
    // line ends at 90. The next line opens with 8 spaces: seven items bring it to 78, the eighth
    // to 88, and then it breaks. That is 9 and 8 names, leaving name1017 to name1019 for the third
    // line.
    EXPECT_EQ(ls[0].size(), 90u) << ls[0];
    EXPECT_EQ(ls[1].substr(0, 10), std::string(8, ' ') + " \\") << ls[1];
    EXPECT_EQ(ls[1].size(), 88u);
    EXPECT_EQ(ls[2], std::string(8, ' ') + " \\name1017 \\name1018 \\name1019");
    // A glyph name of 300 characters does not overrun the buffer.
    const std::string longName(300, 'x');
    // The long name is put on the line that already holds a, as that text is still short. The
    // break comes only before b, and the 300 characters must come out whole.
    const std::string one = captured([&](FILE *f) {
        init_zeile();
        store_name("a", f);
        store_name(longName.c_str(), f);
        store_name("b", f);
        flush_zeile(f);
    });
    EXPECT_EQ(one, " \\a \\" + longName + "\n" + std::string(8, ' ') + " \\b");
}

TEST(FeatureWriterGpos, StructureListings)
{
    // The class of the first glyph of a rule is the number of its class set and is not stored
    // again. A GlyphCount of 2 thus goes with an array of one class, and a listing that ran to
    // GlyphCount would read past cls.
    uint16_t cls[] = {3};
    PosLookupRecord rec[] = {{1, 7}};
    PosClassRuleTab rule = {2, 1, cls, rec};
    uint16_t off[] = {6};
    PosClassSetTable set = {1, off, &rule};
    // The last argument is the indent of the outermost heading, here 2; the rule nested in the set
    // is indented 8 further, to column 10.
    EXPECT_EQ(captured([&](FILE *f) { dumpPosClassSetTable2fea(&set, nullptr, f, 2); }),
              "  Dump of the PosClassSetTable\n  ----------------------------\n  PosClassRuleCnt 1 \n"
              "      PosClassRule[0] (offset) : 6\n          Dump of the PosClassRuleTab\n"
              "          ---------------------------\n          GlyphCount (Class has 1 member less!) 2 \n"
              "          PosCount 1 \n              Glyph[0]: 3\n              SequenceIndex 1  LookupListIndex 7 \n"
              "          (End of the PosClassSetTable)\n  (End of the PosClassSetTable)\n");
    // Only the input sequence leaves out its first class. InputGlyphCount 2 goes with one entry in
    // the array, while the backtrack and lookahead counts, 1 and 2, are the true lengths of
    // theirs.
    uint16_t back[] = {1}, in[] = {2}, ahead[] = {4, 5};
    ChainPosClassRuleSubTable chain = {1, back, 2, in, 2, ahead, 1, rec};
    const std::string text = captured([&](FILE *f) { dumpChainPosClassRuleSubTable2fea(&chain, f, 0); });
    EXPECT_NE(text.find("Dump of the ChainPosClassRuleSubTable\n-------------------------------------\n"
                        "BacktrackGlyphCount:  1 \nInputGlyphCount:      2 \nLookaheadGlyphCount:  2 \n"
                        "PosCount:             1 \n\n    Array of backtracking classes follows\n    Backtrack[0]: 1 \n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("    Input[0]:     2 \n\n    Array of lookahead classes follows\n    Lookahead[0]: 4 \n"
                        "    Lookahead[1]: 5 \n\n    PosLookupRecord[0]: SequenceIndex 1 LookupListIndex 7\n"),
              std::string::npos)
        << text;
}

// ---------------------------------------------------------------- GPOS blocks on the fixtures

TEST(FeatureWriterGpos, LookupBlocksOfTheFixtures)
{
    const FeaExport e = exportOf(gposFixture());
    // Pairs with values for both glyphs.
    EXPECT_NE(e.text.find("    pos \\g01 <0 0 10 0> \\g02 <0 0 20 0>;\n"), std::string::npos) << e.text;
    // The second record here moves g03 instead of widening it, so its 5 stands in the first place,
    // XPlacement. This tells apart a writer that mixes up the value formats of the two glyphs.
    EXPECT_NE(e.text.find("    pos \\g01 <0 0 5 0> \\g03 <5 0 0 0>;\n"), std::string::npos);
    // A ligature of three components: one statement, the components apart.
    EXPECT_NE(e.text.find("    pos ligature \\g14 <anchor 100 700> mark @MARKS_CLASS_0_LUT1_SUB0 <anchor NULL> mark "
                          "@MARKS_CLASS_1_LUT1_SUB0 \n        ligComponent <anchor 300 700> mark "
                          "@MARKS_CLASS_0_LUT1_SUB0 <anchor 300 -30> mark @MARKS_CLASS_1_LUT1_SUB0 \n"
                          "        ligComponent <anchor 500 700> mark @MARKS_CLASS_0_LUT1_SUB0 <anchor NULL> mark "
                          "@MARKS_CLASS_1_LUT1_SUB0 ;\n"),
              std::string::npos)
        << e.text;
    // A statement for each component would also contain the pieces looked for above, or would
    // position the ligature several times; the count rules that out.
    EXPECT_EQ(countOf(e.text, "pos ligature"), 1u);
    // The mark anchor of format 2, in its mark class line.
    EXPECT_NE(e.text.find("    markClass [\\g31 ] <anchor 100 -20 contourpoint 2> @MARKS_CLASS_1_LUT1_SUB0;\n"),
              std::string::npos);
    // A format 3 anchor and a value record with their device tables.
    EXPECT_NE(e.text.find("    pos cursive \\g07 <anchor 10 20 <device 12 1> <device NULL>> <anchor NULL> ;\n"),
              std::string::npos)
        << e.text;
    // The four devices follow the order of the four values. The third belongs to XAdvance, and the
    // NULL entries before it are needed to keep it there.
    EXPECT_NE(e.text.find("    pos \\g06 <0 0 -50 0 <device NULL> <device NULL> <device 9 -1,10 -1,11 1> <device NULL>>;\n"),
              std::string::npos);
    EXPECT_NE(e.text.find("#   Feature \"kern\": Kerning \n#   used in script: DFLT \n#   used in script: latn \n"
                          "#   from a lookup of type GPOS_LOOKUP_TYPE_PAIR_ADJUSTMENT \n"),
              std::string::npos);
    EXPECT_NE(e.text.find("\n\n\n#***** Done. ******\n"), std::string::npos);
    EXPECT_EQ(e.errors, "");

    const FeaExport l = exportOf(layoutFixture());
    // The extension lookup: useExtension, no subtable separators.
    const size_t ext = l.text.find("lookup GPOS_LOOKUP_00000 useExtension\n{\n lookupflag 0;\n#        "
                                   "ExtensionLookupType 2\n#        (This extension points to a "
                                   "GPOS_LOOKUP_TYPE_PAIR_ADJUSTMENT)\n    pos \\g01 \\g02 <0 0 -50 0>;\n");
    // The position found is the start of the cut below. With npos, substr() would throw, so the
    // test has to stop here if the header is missing.
    ASSERT_NE(ext, std::string::npos) << l.text;
    // The search for separators is limited to this one block, from its header to its closing line,
    // because other lookups of the same text may well contain them.
    const size_t end = l.text.find("} GPOS_LOOKUP_00000;", ext);
    EXPECT_EQ(l.text.substr(ext, end - ext).find(" subtable;"), std::string::npos);
    // Class pairs: the first class 0 is the class-0 glyphs of the coverage.
    EXPECT_NE(l.text.find("    pos [ \\g06 \\g07]\n        [ \\g09 \\g10] <0 0 30 0>;\n"), std::string::npos) << l.text;
    EXPECT_NE(l.text.find("    pos [ \\g01 \\g02 \\g03]\n        [ \\g04 \\g05 \\g08] <0 0 -20 0>;\n"),
              std::string::npos);
    // A base record without an anchor for one class.
    EXPECT_NE(l.text.find("    pos base \\g05 \n        <anchor 260 710> mark @MARKS_CLASS_0_LUT3_SUB0 \n"
                          "        <anchor NULL> mark @MARKS_CLASS_1_LUT3_SUB0 ;\n"),
              std::string::npos)
        << l.text;
    EXPECT_NE(l.text.find("    pos mark \\g30 \n"), std::string::npos);
    // The class name carries the number of the lookup and of the subtable. Marks of two lookups
    // can therefore both have class 0 without falling into one mark class.
    EXPECT_NE(l.text.find("        # ---------------\n        # MarkArray table\n        # ---------------\n"
                          "    markClass [\\g30 ] <anchor 100 200> @MARKS_CLASS_0_LUT3_SUB0;\n"),
              std::string::npos);
    // The entry anchor comes first and the exit anchor second, so a glyph with an exit only still
    // needs NULL in front.
    EXPECT_NE(l.text.find("    pos cursive \\g12 <anchor NULL> <anchor 510 30> ;\n"), std::string::npos);

    // A glyph name of 300 characters in a class listing.
    std::vector<std::string> names = fontToolsGlyphOrder(layoutFixture(), 0);
    // The expected listing depends on glyph 6 being the first member of that class, so a changed
    // fixture stops the test here and not with a puzzling text difference.
    ASSERT_EQ(names[6], "g06");
    names[6] = std::string(300, 'x');
    const FeaExport n = exportOf(layoutFixture(), 0, &names);
    // The long name fills the line past its limit, which moves g07 to a line of its own. The class
    // must still be closed properly after the break.
    EXPECT_NE(n.text.find("    pos [ \\" + names[6] + "\n         \\g07]\n        [ \\g09 \\g10] <0 0 30 0>;\n"),
              std::string::npos)
        << n.text;
}

// ---------------------------------------------------------------- GPOS on models

// A single adjustment lookup: XAdvance of glyph g.
uint16_t singlePos(Table &t, uint16_t g, int16_t advance)
{
    // Lookup type 1 with flag 0 and one subtable. The returned number is what features and
    // contextual rules refer to, and it also appears in the block's name, as in GPOS_LOOKUP_00000
    // for the first lookup added.
    const uint16_t l = t.lookup(1, 0, 1);
    auto *p = t.sub<SingleAdjustPos1SubTab>(l, 0, 1);
    p->CoverageTab = newCoverage({g});
    // This format has one bit set, so the record is exactly one word long and a single int16_t is
    // enough for Val.
    p->ValueFormat = 0x0004;
    p->Value = blocks<ValueRecord>();
    p->Value->Val = blocks<int16_t>();
    p->Value->Val[0] = advance;
    return l;
}

// Lookup numbers follow the order in which the lookups are added, and the expected texts contain
// them: target is 0, unregistered 1, chain 2, cls 3 and ctx 4. Adding or moving a lookup changes
// the block names, the class names and the warnings looked for below.
TEST(FeatureWriterGpos, ModelsContextsAndOrder)
{
    Table gpos;
    const uint16_t target = singlePos(gpos, 1, -50);
    const uint16_t unregistered = singlePos(gpos, 2, 10);
    // Chained format 3: two backtrack coverages, the lookup behind the second input.
    const uint16_t chain = gpos.lookup(8, 0, 1);
    auto *c3 = gpos.sub<ChainContextPosFormat3SubTab>(chain, 0, 3);
    // Backtrack coverages are stored from the glyph nearest to the input outwards, whereas a
    // feature file lists them in reading order. Stored as {3}, {4}, they must come out as [\g4 ]
    // [\g3 ].
    c3->BacktrackGlyphCount = 2;
    c3->CoverageTabBack = blocks<CoverageTable>(2);
    coverage1(&c3->CoverageTabBack[0], {3});
    coverage1(&c3->CoverageTabBack[1], {4});
    c3->InputGlyphCount = 2;
    c3->CoverageTabInput = blocks<CoverageTable>(2);
    coverage1(&c3->CoverageTabInput[0], {1});
    coverage1(&c3->CoverageTabInput[1], {1, 5});
    c3->PosCount = 1;
    c3->pPosLookupRecord = blocks<PosLookupRecord>();
    // Sequence index 1 counts from 0 within the input, so the lookup name has to follow the second
    // marked class and not the first.
    c3->pPosLookupRecord[0] = {1, target};
    // Chained format 2 with the same lookup and subtable numbers as in GSUB.
    const uint16_t cls = gpos.lookup(8, 0, 1);
    auto *c2 = gpos.sub<ContextChainedPosFormat2Subtable>(cls, 0, 2);
    c2->PosFormat = 2;
    // Glyph 1 is covered but has no class in the definition below, which puts it in class 0; glyph
    // 8 is in class 1 together with 9. A rule of class set 1 can therefore start with glyph 8
    // only, and its first position is written as [\g8 ]' while the second, any glyph of class 1,
    // uses the class name.
    c2->pCoverageTable = newCoverage({1, 8});
    c2->FormatOfInputClassDef = 2;
    c2->InputClassDef = classDef2({{8, 9, 1}});
    c2->ChainPosClassSetCnt = 2;
    // Offset 0 says that class 0 has no rules, so the first of the two sets stays empty. The
    // second offset only has to differ from 0; its rules are filled in below.
    c2->ChainPosClassSet = words({0, 20});
    c2->pChainPosClassSetTable = blocks<ChainPosClassSetTable>(2);
    ChainPosClassSetTable &set = c2->pChainPosClassSetTable[1];
    set.ChainPosClassRuleCnt = 1;
    set.pChainPosClassRuleSubTable = blocks<ChainPosClassRuleSubTable>();
    // Two input glyphs but one stored class, as the first is given by the set.
    set.pChainPosClassRuleSubTable[0].InputGlyphCount = 2;
    set.pChainPosClassRuleSubTable[0].Input = words({1});
    set.pChainPosClassRuleSubTable[0].PosCount = 1;
    set.pChainPosClassRuleSubTable[0].pPosLookupRecord = blocks<PosLookupRecord>();
    set.pChainPosClassRuleSubTable[0].pPosLookupRecord[0] = {0, target};
    // Contextual format 2 with a rule of class set 0.
    const uint16_t ctx = gpos.lookup(7, 0, 2);
    auto *k2 = gpos.sub<ContextPosFormat2Subtable>(ctx, 0, 2);
    k2->PosFormat = 2;
    k2->pCoverageTable = newCoverage({1, 2});
    k2->ClassDefTabFormat = 1;
    // The definition starts at glyph 2 and has one value, so glyph 2 is in class 1 and every other
    // glyph is in class 0. The rule below belongs to set 0 and starts with a covered glyph of
    // class 0, which leaves just glyph 1.
    k2->pClassDefTab = classDef1(2, {1});
    k2->PosClassSetCnt = 1;
    k2->PosClassSet = words({4});
    k2->pPosClassSetTab = blocks<PosClassSetTable>();
    k2->pPosClassSetTab[0].PosClassRuleCnt = 1;
    k2->pPosClassSetTab[0].pPosClassRuleTab = blocks<PosClassRuleTab>();
    k2->pPosClassSetTab[0].pPosClassRuleTab[0].GlyphCount = 2;
    k2->pPosClassSetTab[0].pPosClassRuleTab[0].Class = words({1});
    k2->pPosClassSetTab[0].pPosClassRuleTab[0].PosCount = 1;
    k2->pPosClassSetTab[0].pPosClassRuleTab[0].pPosLookupRecord = blocks<PosLookupRecord>();
    k2->pPosClassSetTab[0].pPosClassRuleTab[0].pPosLookupRecord[0] = {1, target};
    // The lookup was made with two subtables and only the first got a model. The second is marked
    // with a format and nothing else, which must give a comment in the text and one warning
    // instead of a rule.
    gpos.slot(ctx, 1).SubstFormat = 1; // not read into a model
    const uint16_t used = gpos.feature("kern", {target, chain, cls, ctx});
    gpos.feature("dist", {unregistered}); // named by no language system
    gpos.script("latn", {dflt({used})});

    Table gsub;
    // Three lookups without subtables push the chained one of GSUB to number 3, the number that
    // cls has in GPOS. Both then build the class name cc_3_0_input_1. Each empty lookup also costs
    // one warning, counted at the end.
    for (int i = 0; i < 3; i++)
        gsub.lookup(1, 0, 0);
    const uint16_t gcls = gsub.lookup(6, 0, 1);
    auto *g2 = gsub.sub<ChainContextSubstFormat2SubTab>(gcls, 0, 2);
    g2->SubstFormat = 2;
    g2->pCoverageTable = newCoverage({1, 8});
    g2->FormatOfInputClassDef = 2;
    g2->InputClassDef = classDef2({{8, 9, 1}});
    gsub.script("latn", {dflt({})});

    // Twelve names cover every glyph id used in the two models, so no rule is lost for want of a
    // name.
    FeaExport e = writeFeatureFile(gsub.t, gpos.t, glyphNames(12));
    // The export holds its own text, so the models can go before the checks. Released later, they
    // would be leaked whenever an ASSERT below leaves the test early.
    SfntFreeIntGsub(&gsub.t);
    SfntFreeIntGpos(&gpos.t);
    EXPECT_NE(e.text.find("    pos [\\g4 ] [\\g3 ] [\\g1 ]' [\\g1 \\g5 ]' lookup GPOS_LOOKUP_00000 ;\n"),
              std::string::npos)
        << e.text;
    // The lookup of a feature no language system names: second pass, with its feature comment.
    const size_t first = e.text.find("lookup GPOS_LOOKUP_00000 ");
    const size_t dist = e.text.find("#   Feature \"dist\": ");
    ASSERT_NE(dist, std::string::npos) << e.text;
    // first needs no check of its own: if the name was not found, npos is larger than dist and the
    // comparison fails.
    EXPECT_LT(first, dist);
    EXPECT_NE(e.text.find("lookup GPOS_LOOKUP_00001 \n{\n lookupflag 0;\n    pos \\g2 <0 0 10 0>;\n"),
              std::string::npos);
    // GSUB and GPOS class names alike.
    const std::string classLine = "    @cc_3_0_input_1 = [\\g8 \\g9 ];\n";
    // One definition comes from the GSUB lookup and one from the GPOS lookup. Each table has to
    // write the class itself, with the same members.
    EXPECT_EQ(countOf(e.text, classLine), 2u) << e.text;
    EXPECT_NE(e.text.find("    pos [\\g8 ]' lookup GPOS_LOOKUP_00000 @cc_3_0_input_1';\n"), std::string::npos)
        << e.text;
    // Contextual class set 0: its class-0 list is defined before the rule.
    const size_t zero = e.text.find("    @cc_4_0_match_0 = [\\g0 \\g1 \\g3 \\g4 \\g5 \n");
    const size_t rule = e.text.find("    pos [\\g1 ]' @cc_4_0_match_1' lookup GPOS_LOOKUP_00000;\n");
    ASSERT_NE(zero, std::string::npos) << e.text;
    ASSERT_NE(rule, std::string::npos) << e.text;
    EXPECT_LT(zero, rule);
    EXPECT_NE(e.text.find("#         Sorry, Contextual Positioning Subtable Format 1 not implemented yet.\n"),
              std::string::npos);
    EXPECT_NE(e.messages.find("[WARNING] GPOS lookup 4 subtable 1 left out of the feature file"), std::string::npos)
        << e.messages;
    // and one for each of GSUB's lookups without subtables (a comment, no
    // block); GSUB's latn then registers no feature, a comment: a table of
    // no feature loses nothing without it.
    EXPECT_NE(e.text.find("# GSUB script latn (1 language systems) registers no feature: not in this file (a feature "
                          "file holds a system only through a feature), nothing lost\n"),
              std::string::npos)
        << e.text;
    for (int i = 0; i < 3; i++)
        EXPECT_NE(e.messages.find("[WARNING] GSUB lookup " + std::to_string(i) + " has no subtables"), std::string::npos)
            << e.messages;
    // Three for the empty GSUB lookups and one for the unread GPOS subtable. The unreferenced
    // lookup of dist and the empty class set must not add to them.
    EXPECT_EQ(countOf(e.messages, "[WARNING] "), 4u) << e.messages;
}

// ---------------------------------------------------------------- GDEF, BASE, name

TEST(FeatureWriterGpos, GdefBaseAndNameOfTheFixture)
{
    const FeaExport e = exportOf(gposFixture());
    // GlyphClassDef takes base, ligature, mark and component classes by position. The fixture
    // gives no mark class here, so its place stays empty between two commas; without it the
    // components would be read as marks.
    EXPECT_NE(e.text.find("#\n# Export of the GDEF table\n#\n\n@SIMPLE = [\\g01 \\g02 \\g03 \\g04 \n"
                          "        \\g05 \\g06 \\g07 ];\n@LIGATURES = [\\g14 ];\n"
                          "@COMPONENT = [\\g20 \\g21 \\g22 \\g23 \n        ];\n\n\ntable GDEF {\n\n"
                          "    GlyphClassDef @SIMPLE, @LIGATURES, , @COMPONENT;\n\n"
                          "    LigatureCaretByPos \\g14 400 200 ;\n\n} GDEF;\n\n"),
              std::string::npos)
        << e.text;
    // Each script line has its tag, its default baseline and then one coordinate per baseline tag
    // in the order of the tag list. DFLT thus has ideo at 0 and romn at -120. The absent axis
    // leaves only a comment.
    EXPECT_NE(e.text.find("#\n# Export of the BASE table\n#\n\ntable BASE { \n\n#   No Horizontal Axis Table found\n"
                          "    VertAxis.BaseTagList ideo romn ;\n    VertAxis.BaseScriptList\n"
                          "       DFLT ideo 0 -120 ,\n       latn romn 120 0 ;\n} BASE;\n\n"),
              std::string::npos)
        << e.text;
    EXPECT_NE(e.text.find("#\n# Export of the name table\n#\ntable name {\n"), std::string::npos);
    // Windows strings escape a character as four hex digits, the Macintosh ones below as two. The
    // quote and the backslash have to be escaped as well, as a bare quote would end the string.
    EXPECT_NE(e.text.find("  nameid 256 3 1 1033 \"Caf\\00e9\";\n"), std::string::npos) << e.text;
    EXPECT_NE(e.text.find("  nameid 256 1 0 0 \"say \\22hi\\22 \\5c\";\n"), std::string::npos);
    EXPECT_NE(e.text.find("} name;\n"), std::string::npos);
}

// Builds a record of language 0 with its own copy of bytes, so the argument may be a temporary.
// The length is in bytes, not characters, and must fit 16 bits. The bytes may include zeros, which
// is why they come as a std::string and are copied by size.
SfntNameRecord nameRecord(uint16_t platform, uint16_t encoding, uint16_t id, const std::string &bytes)
{
    SfntNameRecord r = {platform, encoding, 0, id, uint16_t(bytes.size()), blocks<uint8_t>(bytes.size())};
    memcpy(r.nameString, bytes.data(), bytes.size());
    return r;
}

TEST(FeatureWriterGpos, NameRecordsOfEveryKind)
{
    SfntNamingTab *t = blocks<SfntNamingTab>();
    // The 3/1 record is given as 16-bit units in the byte order of the machine, unlike the 3/0
    // record below. The last three characters, a line feed, a quote and a backslash, are the ones
    // that would break the statement if written plainly.
    const uint16_t units[] = {'C', 'a', 'f', 0xE9, '\n', '"', '\\'};
    const std::string host(reinterpret_cast<const char *>(units), sizeof units);
    const std::string symbol("\x00\x41\x00", 3); // big-endian units of 3/0, odd length
    // Records 0 and 4 are of platforms a feature file has no name statement for. The Macintosh
    // string has a zero byte after its a, and the expected text "a\8e\09" shows that this byte is
    // passed over while the others are escaped. Its length is given explicitly, or the string
    // would stop at the zero.
    std::vector<SfntNameRecord> recs = {nameRecord(0, 3, 1, "xx"), nameRecord(3, 1, 2, host),
                                        nameRecord(3, 0, 3, symbol), nameRecord(1, 0, 4, std::string("a\0\x8e\t", 4)),
                                        nameRecord(2, 0, 5, "yy")};
    t->numberOfRecords = uint16_t(recs.size());
    t->pSfntNameRecords = blocks<SfntNameRecord>(recs.size());
    std::copy(recs.begin(), recs.end(), t->pSfntNameRecords);
    // Must exist before the call, as it gathers the messages that the writer sends while it runs.
    LibMessages m;
    const std::string text = captured([&](FILE *f) { name2fea(t, f); });
    // The records of other platforms left out, counted.
    EXPECT_EQ(m.text, "[WARNING] name: 2 records of a platform other than Macintosh and Windows left out (the first #0 "
                      "of platform 0)\n");
    // Two records are left out but there is one entry, with 2 as its count. The text still has a
    // comment for each record at its own place.
    ASSERT_EQ(m.marked.size(), 1u);
    EXPECT_EQ(feaOmissionOf(m.marked[0].first), FEA_OMITTED_NAMES);
    EXPECT_EQ(m.marked[0].second, 2u);
    EXPECT_EQ(text, "#\n# Export of the name table\n#\ntable name {\n"
                    "# WARNING : left out name record #0 of unsupported platform id 0\n"
                    "  nameid 2 3 1 0 \"Caf\\00e9\\000a\\0022\\005c\";\n"
                    "  nameid 3 3 0 0 \"A\"; # WARNING : left out odd byte at end of string\n"
                    "  nameid 4 1 0 0 \"a\\8e\\09\";\n"
                    "# WARNING : left out name record #4 of unsupported platform id 2\n"
                    "} name;\n");
    // Without a table there is not even the heading.
    EXPECT_EQ(captured([&](FILE *f) { name2fea(nullptr, f); }), "");
    SfntFreeIntName(&t);
}

TEST(FeatureWriterGpos, BaseCoordinatesAndDamagedIndices)
{
    SfntBaseTable *b = blocks<SfntBaseTable>();
    // The offset only has to be nonzero for the axis to count as present. VertAxis is not set, and
    // the text says accordingly that there is none.
    b->HorizAxis = 8;
    AxisTable &a = b->HorAxisTable;
    a.BaseTagListOffset = 4;
    a.BasTagLisTab.BaseTagCount = 1;
    a.BasTagLisTab.BaselineTag = blocks<uint32_t>();
    a.BasTagLisTab.BaselineTag[0] = tag("romn");
    a.BaseScriptListOffset = 10;
    a.BasScriLisTab.BaseScriptCount = 1;
    a.BasScriLisTab.BSR = blocks<BaseScriptRecord>();
    BaseScriptRecord &r = a.BasScriLisTab.BSR[0];
    r.tag = tag("latn");
    r.BST.BaseValues = 4;
    // An index without a tag is written as the word unknown, so that the coordinates after it keep
    // their places.
    r.BST.BVT.DefaultIndex = 3; // past the one tag
    r.BST.BVT.BaseCoordCount = 3;
    r.BST.BVT.pBLF = blocks<BaselineFormat>(3);
    auto *f1 = blocks<BaseCoordFormat1>();
    f1->Coordinate = -120;
    auto *f2 = blocks<BaseCoordFormat2>();
    *f2 = {700, 5, 3};
    auto *f3 = blocks<BaseCoordFormat3>();
    f3->Coordinate = 10;
    f3->DeviceTableOff = 6;
    // Each entry has an offset, a format and a pointer to the struct of that format. Format and
    // pointer must agree, because the format decides how the pointer is read.
    r.BST.BVT.pBLF[0] = {4, 1, f1};
    r.BST.BVT.pBLF[1] = {8, 2, f2};
    r.BST.BVT.pBLF[2] = {12, 3, f3};
    LibMessages m;
    const std::string text = captured([&](FILE *out) { base2fea(b, out, 0, nullptr); });
    // The notes on formats 2 and 3 stand in the middle of the statement. A comment runs to the end
    // of its line, so the next coordinate and the closing semicolon have to start on new lines or
    // they would be lost in it.
    EXPECT_EQ(text, "#\n# Export of the BASE table\n#\n\ntable BASE { \n\n"
                    "    HorizAxis.BaseTagList romn ;\n    HorizAxis.BaseScriptList\n"
                    "       latn unknown -120 700 \n# BaseCoordFormat 2: only the coordinate is written\n"
                    "# X/Y value is 700\n# Reference Glyph ID is 5\n# Index of contour point on the reference glyph 3\n"
                    "10 \n# BaseCoordFormat 3: only the coordinate is written\n# X/Y value is 10\n"
                    "# Offset to Device tagble for X or Y value is 6\n;\n"
                    "#   No Vertical Axis Table found\n} BASE;\n\n");
    EXPECT_NE(m.text.find("[WARNING] BASE HorizAxis script 0: default baseline index 3 past the 1 baseline tags"),
              std::string::npos)
        << m.text;
    // The bad index accounts for one of the three; the other two must be there as well, and
    // nothing beyond them.
    EXPECT_EQ(countOf(m.text, "[WARNING] "), 3u);
    SfntFreeIntBase(&b);
}

TEST(FeatureWriterGpos, DamagedModelsAndShortNameLists)
{
    // Glyph ids past the name list leave their rules out with a comment and
    // a warning, class members are dropped.
    const std::vector<std::string> few = {".notdef", "g01", "g02", "g03", "g04", "g05", "g06"};
    const FeaExport e = exportOf(gposFixture(), 0, &few);
    EXPECT_NE(e.text.find("# rule with glyph id 30 outside the glyph list left out\n"), std::string::npos) << e.text;
    EXPECT_NE(e.messages.find("[WARNING] GPOS mark class lookup 1 subtable 0: rule with glyph id 30 outside"),
              std::string::npos)
        << e.messages;
    // No mark class left: no ligature statement names one.
    EXPECT_EQ(e.text.find("pos ligature"), std::string::npos);
    EXPECT_NE(e.messages.find("[WARNING] GDEF class @LIGATURES: 1 class members outside the glyph list dropped"),
              std::string::npos);
    // The class keeps its definition although its one member is gone.
    EXPECT_NE(e.text.find("@LIGATURES = [];\n"), std::string::npos);
    const FeaExport l = exportOf(layoutFixture(), 0, &few);
    EXPECT_NE(l.messages.find("class members outside the glyph list dropped"), std::string::npos) << l.messages;
    EXPECT_NE(l.text.find("# rule with glyph id 30 outside the glyph list left out\n"), std::string::npos);

    // A name a feature file cannot hold (a backslash and digits are a CID):
    // its rules left out, its class members dropped.
    std::vector<std::string> digits = fontToolsGlyphOrder(layoutFixture(), 0);
    // The two names fail for different reasons: \87 would be read as glyph number 87, and a #
    // starts a comment. Glyph 1 occurs in a rule of its own, which goes as a whole, while glyph 6
    // is a class member and is dropped from the list, leaving the rest of the class in use.
    digits[1] = "87";
    digits[6] = "g#6";
    const FeaExport d = exportOf(layoutFixture(), 0, &digits);
    EXPECT_NE(d.text.find("# rule with glyph id 1, whose name a feature file cannot hold, left out\n"),
              std::string::npos);
    // The names must not slip through anywhere else in the text either, with or without a warning.
    EXPECT_EQ(d.text.find("\\87"), std::string::npos);
    EXPECT_EQ(d.text.find("\\g#6"), std::string::npos);
    EXPECT_NE(d.messages.find("class members whose names a feature file cannot hold dropped (the first glyph id 6)"),
              std::string::npos)
        << d.messages;

    // A ligature glyph without carets writes nothing for it.
    SfntGdefTable *g = blocks<SfntGdefTable>();
    g->LigCaretListOff = 4;
    g->pLigCaretListTable = blocks<LigCaretListTable>();
    // Coverage and ligature array run in parallel: slot 0 is glyph 3 and slot 1 glyph 4. Slot 0 is
    // left as allocated, with no carets, and so g3 must be absent from the text.
    g->pLigCaretListTable->pCoverageTable = newCoverage({3, 4});
    g->pLigCaretListTable->LigGlyphCount = 2;
    g->pLigCaretListTable->pLigGlyph = blocks<LigGlyph>(2);
    LigGlyph &lg = g->pLigCaretListTable->pLigGlyph[1];
    lg.CaretCount = 2;
    lg.pCarValTab = blocks<CaretValueTable>(2);
    // A format 3 caret without a device table: the coordinate is kept in the statement and the
    // missing device is noted as NULL in a comment ahead of it.
    lg.pCarValTab[0].CaretValueFormat = 3;
    lg.pCarValTab[0].Coordinate = 200;
    // The carets are stored as 200, 400 and written as 400 200, from the last to the first.
    lg.pCarValTab[1].CaretValueFormat = 1;
    lg.pCarValTab[1].Coordinate = 400;
    const auto names = glyphNames(8);
    // gdef2fea() takes plain C strings. The pointers lead into names, which must stay alive and
    // unchanged until the call is over.
    std::vector<const char *> ps;
    for (const auto &n : names)
        ps.push_back(n.c_str());
    const std::string text = captured([&](FILE *f) { gdef2fea(g, f, 8, ps.data()); });
    EXPECT_EQ(text, "#\n# Export of the GDEF table\n#\n\ntable GDEF {\n\n"
                    "# caret 200 of format 3, its device: <device NULL>\n"
                    "    LigatureCaretByPos \\g4 400 200 ;\n\n} GDEF;\n\n");
    SfntFreeIntGdef(&g);

    // The fuzz seeds of the GPOS, GDEF, BASE and name feature text dumps.
    auto tables = fontTables(gposFixture(), 0);
    // The seeds are the tables as they stand in the font files, not the text made from them.
    fuzzTableSeed("fea_gpos_fixture", "rDumpFeaGpos", 41, tables["GPOS"]);
    fuzzTableSeed("fea_gpos_fixture_few_names", "rDumpFeaGpos", 7, tables["GPOS"]);
    fuzzTableSeed("fea_gdef_fixture", "rDumpFeaGdef", 41, tables["GDEF"]);
    fuzzTableSeed("fea_base_fixture", "rDumpFeaBase", 41, tables["BASE"]);
    fuzzTableSeed("fea_name_fixture", "rDumpFeaName", 0, tables["name"]);
    fuzzTableSeed("fea_gpos_layout_fixture", "rDumpFeaGpos", 41, fontTable(layoutFixture(), "GPOS"));
}

// ---------------------------------------------------------------- round trips through feaLib

struct RealFont {
    // number picks the font within a collection and is 0 for a plain font file. kinds has to be
    // complete, since roundTrip() compares it for equality.
    const char *file;
    int number;
    std::vector<std::string> kinds; // the kinds of difference expected
};

// Lets gtest name the font when a test fails; without it the struct would be printed as raw bytes.
void PrintTo(const RealFont &f, std::ostream *os) { *os << f.file << " " << f.number; }

// Turns the writer's warnings into (table, (lookup, subtable)) entries that can be compared with
// the losses found after compiling. "[WARNING] GPOS lookup 4 subtable 1 left out of the feature
// file" becomes {"GPOS", {4, 1}}. Other warnings, such as the one for a lookup without subtables,
// do not match and are ignored.
std::set<std::pair<std::string, std::pair<int, int>>> leftOutByWarnings(const std::string &messages)
{
    std::set<std::pair<std::string, std::pair<int, int>>> s;
    std::regex re("\\[WARNING\\] (GSUB|GPOS) lookup (\\d+) subtable (\\d+) left out of the feature file");
    for (std::sregex_iterator it(messages.begin(), messages.end(), re), end; it != end; ++it)
        s.insert({(*it)[1], {std::stoi((*it)[2]), std::stoi((*it)[3])}});
    return s;
}

// Writes the font's feature text, has it compiled and compared with the font, and checks the
// report. The report's last line must be "compiled"; each line before it is one difference. Known
// kinds of difference are allowed when the caller lists them.
void roundTrip(const std::string &path, int number, const std::vector<std::string> &expectedKinds)
{
    const FeaExport e = exportOf(path, number);
    std::vector<std::string> ls = feaRoundTrip(path, number, e.text, "GSUB,GPOS,GDEF,BASE,name");
    ASSERT_FALSE(ls.empty());
    EXPECT_EQ(ls.back(), "compiled");
    std::set<std::string> kinds;
    std::set<std::pair<std::string, std::pair<int, int>>> leftOut;
    // The bound i + 1 skips the closing "compiled" line and cannot wrap around, as an empty report
    // has already ended the function.
    for (size_t i = 0; i + 1 < ls.size(); i++) {
        const std::string k = feaKind(ls[i]);
        // A difference that feaKind() cannot put a name to is always a failure and is shown in
        // full here, because the comparison of kinds below would show no details.
        EXPECT_NE(k, "unnamed") << ls[i];
        kinds.insert(k);
        char table[8];
        int l, s;
        // The width 4 in the format leaves room for the terminating zero in table. A line that
        // does not give all three fields is not entered, and the comparison with the warnings then
        // fails if one was due.
        if (k == "left-out" && sscanf(ls[i].c_str(), "left-out: %4s %d %d", table, &l, &s) == 3)
            leftOut.insert({table, {l, s}});
    }
    // Equality works both ways: a new kind of difference fails, and so does an expected one that
    // no longer turns up, so the lists of the fonts cannot go stale.
    EXPECT_EQ(kinds, std::set<std::string>(expectedKinds.begin(), expectedKinds.end()));
    // Every subtable lost must have been warned about, and every warning must match a real loss.
    EXPECT_EQ(leftOut, leftOutByWarnings(e.messages));
}

class WholeFileRoundTrip : public ::testing::TestWithParam<RealFont> {};

TEST_P(WholeFileRoundTrip, CompilesToTheSameTables)
{
    roundTrip(fontPath(GetParam().file), GetParam().number, GetParam().kinds);
}

// None of the lists has "left-out", so for these fonts no subtable may be missing and the writer
// may not warn of one. An empty list asks for a round trip without differences.
INSTANTIATE_TEST_SUITE_P(Fonts, WholeFileRoundTrip,
                         ::testing::Values(
                             RealFont{"DejaVuSans.ttf", 0, {"blank-tag", "gdef-mark-attach"}},
                             RealFont{"FreeSerif.otf", 0, {"blank-tag"}},
                             RealFont{"FreeSerifBold.otf", 0, {}},
                             RealFont{"FreeSerifItalic.otf", 0, {}},
                             RealFont{"FreeSerifBoldItalic.otf", 0, {}},
                             RealFont{"FreeSans.otf", 0, {"gdef-mark-attach", "unwritable-name"}},
                             RealFont{"FreeSansBold.otf", 0, {}},
                             RealFont{"FreeSansOblique.otf", 0, {}},
                             RealFont{"FreeSansBoldOblique.otf", 0, {}},
                             RealFont{"FreeMono.otf", 0, {}}, RealFont{"FreeMonoBold.otf", 0, {}},
                             RealFont{"FreeMonoOblique.otf", 0, {}}, RealFont{"FreeMonoBoldOblique.otf", 0, {}},
                             RealFont{"NotoSansCJK-Regular.ttc", 0, {}}));

// A glyph that a format 1 ClassDef1 lists with class 0 (feaLib writes one
// between glyphs of class 1) is in the class-0 row of the pairs: B keeps
// its -50 in the text and after compiling it back.
TEST(FeatureWriterGposRoundTrip, ClassZeroListedInAFormat1Definition)
{
    const std::string dir = tempDir();
    ASSERT_EQ(runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/fea_cases.py' '" + dir + "' class0"), 0);
    const std::string font = dir + "/fea-case-class0.ttf";
    const FeaExport e = exportOf(font);
    // B stands between A and C, so a format 1 definition has to give it an explicit 0. It must
    // share the row of X and Y, at -50; taken for a glyph without a class it would vanish from the
    // pairs.
    EXPECT_NE(e.text.find("    pos [ \\B \\X \\Y]\n        [ \\D] <0 0 -50 0>;\n"), std::string::npos) << e.text;
    EXPECT_NE(e.text.find("    pos [ \\A \\C]\n        [ \\D] <0 0 -20 0>;\n"), std::string::npos) << e.text;
    const std::vector<std::string> ls = feaRoundTrip(font, 0, e.text, "GPOS");
    // A report of this one line means that no difference was found.
    EXPECT_EQ(ls, std::vector<std::string>{"compiled"});
}

TEST(FeatureWriterGposRoundTrip, Fixtures)
{
    // Values for both glyphs of a pair and the anchors of a three-component
    // ligature compile back equal.
    const FeaExport e = exportOf(gposFixture());
    std::vector<std::string> ls = feaRoundTrip(gposFixture(), 0, e.text, "GPOS,GDEF,BASE,name");
    ASSERT_FALSE(ls.empty());
    EXPECT_EQ(ls.back(), "compiled");
    // No kind is excused for this fixture, so each difference is reported as a failure with its
    // full text.
    for (size_t i = 0; i + 1 < ls.size(); i++)
        ADD_FAILURE() << ls[i];
    const FeaExport l = exportOf(layoutFixture());
    // Only the three tables named here are compared for this font.
    ls = feaRoundTrip(layoutFixture(), 0, l.text, "GSUB,GPOS,GDEF");
    ASSERT_FALSE(ls.empty());
    EXPECT_EQ(ls.back(), "compiled");
    std::set<std::string> kinds;
    for (size_t i = 0; i + 1 < ls.size(); i++)
        kinds.insert(feaKind(ls[i]));
    // The mark filtering set compiles back with its glyphs.
    EXPECT_EQ(kinds, (std::set<std::string>{}));
}

// The frame fixtures of GPOS only and of both tables compile back too,
// 'size' with its parameters.
TEST(FeatureWriterGposRoundTrip, FrameFixtures)
{
    std::vector<std::string> ls;
    // A directory of its own, as the script gets a directory and writes several fonts into it. If
    // it could not be made, the script's exit status below shows it.
    const std::string dir = tempDir() + "/fea-gpos-frame-fixtures";
    runCommand("mkdir -p '" + dir + "'");
    ASSERT_EQ(runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/fea_frame_fixture.py' '" + dir + "'"), 0);
    for (const char *file : {"frame-gpos.ttf", "frame-both.ttf"}) {
        const std::string path = dir + "/" + file;
        const FeaExport f = exportOf(path);
        ls = feaRoundTrip(path, 0, f.text, "GSUB,GPOS");
        ASSERT_FALSE(ls.empty()) << file;
        EXPECT_EQ(ls.back(), "compiled") << file;
        // 'size' compiles back with its parameters.
        EXPECT_EQ(ls.size(), 1u) << file << ": " << ls[0];
    }
}

} // namespace

} // namespace test_featurewriter_gpos
} // namespace
