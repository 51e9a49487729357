// The check of compiled layout tables before a font takes them
// (ttCheckLayoutGlyphs, ttLayoutCheckCompiled): a case table of small GSUB,
// GPOS and GDEF tables, sound and not; the GDEF model with its item
// variation store read and written again; what the lookups of a table name
// in its GDEF (ttLayoutGdefRefsOfBytes) and the GDEF joined for the font's
// kept GPOS (ttLayoutJoinGdef) over the fontTools-built fixture of
// tests/tools/gdef_keep_fixture.py; the glyphs named in the subtables the
// codec keeps undecoded (ttLayoutNamedGlyphs) and the classes the join keeps
// for them, over tests/tools/undecoded_layout_fixture.py. The import through
// the program is tested in tests/exchange/test_featureimport.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bebytes.h"
#include "fonttables.h"
#include "fuzzseed.h"
#include "libmessages.h"
#include "testfonts.h"
#include "ttgdef.h"
#include "ttglyphrenumber.h"
#include "ttlayoutjoin.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_layoutjoin {

using namespace velmotest;

namespace {

// A GSUB (or GPOS) of one lookup of the given type and flag (with the mark
// filtering set where the flag asks for one) and one subtable.
std::string oneLookup(unsigned type, const std::string &subtable, unsigned flag = 0, unsigned set = 0)
{
    const bool withSet = flag & 0x10;
    std::string t = be16({1, 0, 10, 12, 14, 0, 0, 1, 4, type, flag, 1, withSet ? 10u : 8u});
    if (withSet)
        t += be16({set});
    return t + subtable;
}

// A single substitution (format 2) of glyph from by glyph to.
std::string single(unsigned from, unsigned to) { return be16({2, 8, 1, to, 1, 1, from}); }

const uint32_t kGsub = 0x47535542, kGpos = 0x47504F53, kGdef = 0x47444546;

// A GDEF 1.2 of count mark glyph sets, each of glyph 1.
std::string gdefWithSets(unsigned count)
{
    std::string t = be16({1, 2, 0, 0, 0, 0, 14, 1, count});
    for (unsigned i = 0; i < count; ++i)
        t += be16({0, 4 + 4 * count + 6 * i});
    for (unsigned i = 0; i < count; ++i)
        t += be16({1, 1, 1});
    return t;
}

// A join in which the GDEF imported replaces the font's GDEF font (the
// strings outlive it), the font keeping its GPOS; GSUB and GPOS named.
LayoutJoin replacing(const std::string &font, const std::string &imported)
{
    LayoutJoin j;
    j.fontGdef = reinterpret_cast<const uint8_t *>(font.data());
    j.fontGdefLength = uint32_t(font.size());
    j.importedGdef = reinterpret_cast<const uint8_t *>(imported.data());
    j.importedGdefLength = uint32_t(imported.size());
    j.replaceGdef = true;
    j.tables[0].tag = "GSUB";
    j.tables[1].tag = "GPOS";
    j.tables[1].present = true;
    return j;
}

// The font of tests/tools/undecoded_layout_fixture.py: a GSUB and a GPOS
// that name most of their glyphs only in subtables the codec keeps
// undecoded.
const std::string &undecodedFixture()
{
    static std::string path;
    if (path.empty()) {
        path = tempDir() + "/layout-undecoded-fixture.ttf";
        EXPECT_EQ(runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/undecoded_layout_fixture.py' '" + path +
                             "'"),
                  0);
    }
    return path;
}

const std::string &fixture()
{
    static std::string path;
    if (path.empty()) {
        path = tempDir() + "/layout-join-fixture.otf";
        EXPECT_EQ(runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/gdef_keep_fixture.py' '" + path + "'"),
                  0);
    }
    return path;
}

} // namespace

// Sound tables pass; a glyph beyond the font, a format no table defines, a
// mark glyph set the GDEF lacks, a table cut short are refused with what is
// wrong; a subtable the codec keeps undecoded (reverse chaining) passes.
TEST(LayoutJoin, CompiledTablesAreCheckedBeforeAFontTakesThem)
{
    LibMessages quiet;
    const struct {
        const char *what;
        std::vector<std::pair<uint32_t, std::string>> tables;
        const char *refused; // empty: sound
    } cases[] = {
        {"sound", {{kGsub, oneLookup(1, single(1, 2))}}, ""},
        {"beyond", {{kGsub, oneLookup(1, single(1, 5))}},
         "the compiled 'GSUB' table is refused: it names 1 glyph ids beyond the font's 3 glyphs (the first 5)"},
        {"format", {{kGsub, oneLookup(1, be16({7, 8, 1, 2, 1, 1, 1}))}},
         "the compiled 'GSUB' table is refused: it holds a part of a format the table does not define"},
        {"reverse", {{kGsub, oneLookup(8, be16({1, 0, 0, 0, 0}))}}, ""},
        {"set_held", {{kGdef, gdefWithSets(2)}, {kGpos, oneLookup(1, be16({1, 6, 0, 1, 1, 1}), 0x10, 1)}}, ""},
        {"set_missing", {{kGdef, gdefWithSets(2)}, {kGsub, oneLookup(1, single(1, 2), 0x10, 2)}},
         "the compiled 'GSUB' table is refused: its lookup 0 names mark glyph set 2, but the compiled 'GDEF' holds 2 "
         "sets"},
        {"no_gdef", {{kGsub, oneLookup(1, single(1, 2), 0x10, 0)}},
         "the compiled 'GSUB' table is refused: its lookup 0 names mark glyph set 0, but the compiled 'GDEF' holds 0 "
         "sets"},
        {"cut", {{kGsub, oneLookup(1, single(1, 2)).substr(0, 20)}},
         "the compiled 'GSUB' table is refused: it does not read back (status 7006)"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.refused, ttLayoutCheckCompiled(c.tables, 3)) << c.what;
        for (const auto &t : c.tables) {
            const char *reader = t.first == kGsub ? "rCheckGsub" : t.first == kGpos ? "rCheckGpos" : "rCheckGdef";
            fuzzTableSeed(std::string("check_") + c.what, reader, 3, t.second);
        }
    }
}

// A GDEF 1.3 keeps its item variation store through the model: read and
// written, the store's bytes are those of the table read; a store whose
// parts lie outside the table is refused.
TEST(LayoutJoin, GdefKeepsItsItemVariationStore)
{
    // Header (18 bytes), then the store: format 1, region list at 12, one
    // data table at 22; one region of one axis; two items of one region.
    const std::string store = be16({1, 0, 12, 1, 0, 22, 1, 1, 0, 0x4000, 0x4000, 2, 0, 1, 0}) + "\x05\xFB";
    const std::string table = be16({1, 3, 0, 0, 0, 0, 0, 0, 18}) + store;
    SfntGdefTable *g = nullptr;
    ASSERT_EQ(0, SfntExtIntGdef(reinterpret_cast<const uint8_t *>(table.data()), &g, uint32_t(table.size())));
    ASSERT_EQ(store.size(), g->ItemVarStoreLength);
    uint8_t *out = nullptr;
    uint32_t length = 0;
    ASSERT_EQ(0, SfntIntExtGdef(g, &out, &length));
    SfntFreeIntGdef(&g);
    const std::string written(reinterpret_cast<const char *>(out), length);
    std::free(out);
    const unsigned at = unsigned(uint8_t(written[16])) << 8 | uint8_t(written[17]);
    ASSERT_EQ(0u, written.compare(0, 4, table, 0, 4));
    EXPECT_EQ(store, written.substr(at, store.size()));
    fuzzTableSeed("join_store", "rJoinGdef", 0, table);
    // A data table past the end.
    std::string cut = table.substr(0, table.size() - 1);
    EXPECT_EQ(TT_SYNTAX_ERR, SfntExtIntGdef(reinterpret_cast<const uint8_t *>(cut.data()), &g, uint32_t(cut.size())));
    EXPECT_EQ(nullptr, g);
}

// What the fixture's GPOS names, by its model and by its lookup flags alone;
// its GDEF replaced by one of one other set keeps the GPOS's sets and classes
// and moves the imported set after them.
TEST(LayoutJoin, AReplacedGdefKeepsWhatTheKeptGposNames)
{
    LibMessages quiet;
    const std::string gpos = fontTable(fixture(), "GPOS"), gdef = fontTable(fixture(), "GDEF");
    ASSERT_FALSE(gpos.empty());
    LayoutGdefRefs refs;
    ASSERT_EQ(0, ttLayoutGdefRefsOfBytes(reinterpret_cast<const uint8_t *>(gpos.data()), uint32_t(gpos.size()), true,
                                         &refs));
    EXPECT_EQ((std::set<uint16_t>{0, 1}), refs.markSets);
    EXPECT_EQ((std::set<uint16_t>{1, 2}), refs.markClasses);
    EXPECT_TRUE(refs.complete);
    std::vector<std::pair<uint16_t, uint16_t>> flags;
    EXPECT_EQ(TT_SYNTAX_ERR, ttLayoutLookupFlags(reinterpret_cast<const uint8_t *>(gpos.data()), 30, &flags));

    const std::string imported = gdefWithSets(1);
    LayoutJoin j = replacing(gdef, imported);
    j.tables[0].present = j.tables[0].imported = true;
    j.tables[0].bytes = oneLookup(1, single(1, 2), 0x10, 0);
    j.tables[1].refs = refs;
    ASSERT_EQ(0, ttLayoutJoinGdef(&j));
    EXPECT_EQ("", j.refusal);
    ASSERT_TRUE(j.gdefChanged);
    fuzzTableSeed("join_fixture", "rJoinGdef", 0, gdef);
    // The joined GDEF: the font's two sets, then the imported one; the
    // GSUB's lookup names it as set 2.
    SfntGdefTable *g = nullptr;
    ASSERT_EQ(0, SfntExtIntGdef(reinterpret_cast<const uint8_t *>(j.gdef.data()), &g, uint32_t(j.gdef.size())));
    ASSERT_NE(nullptr, g->pMarkGlyphSetsTable);
    EXPECT_EQ(3, g->pMarkGlyphSetsTable->MarkSetCount);
    SfntFreeIntGdef(&g);
    ASSERT_EQ(0, ttLayoutLookupFlags(reinterpret_cast<const uint8_t *>(j.tables[0].bytes.data()),
                                     uint32_t(j.tables[0].bytes.size()), &flags));
    ASSERT_EQ(1u, flags.size());
    EXPECT_EQ(2, flags[0].second);
    EXPECT_EQ("", ttLayoutCheckCompiled({{kGdef, j.gdef}, {kGsub, j.tables[0].bytes}, {kGpos, gpos}}, 11));
}

namespace {

// A GDEF 1.0 of glyph classes only (glyph, class pairs; format 2, a range
// a glyph).
std::string gdefWithClasses(const std::vector<std::pair<unsigned, unsigned>> &classes)
{
    std::string t = be16({1, 0, 12, 0, 0, 0, 2, unsigned(classes.size())});
    for (const auto &c : classes)
        t += be16({c.first, c.first, c.second});
    return t;
}

// The glyph classes of GDEF bytes, "glyph=class" from glyph 1 to last.
std::string classesOf(const std::string &gdef, unsigned last = 10)
{
    SfntGdefTable *g = nullptr;
    if (SfntExtIntGdef(reinterpret_cast<const uint8_t *>(gdef.data()), &g, uint32_t(gdef.size())) != 0)
        return "unread";
    GlyphClassDefinitionList l = {0, nullptr};
    std::map<unsigned, unsigned> m;
    if (g->pGlyphClassDef && GlyphClassDefinitionListAlloc(g->pGlyphClassDef, g->FormatOfGlyphClassDef, &l) == 0)
        for (uint32_t i = 0; i < l.numGIDs; ++i)
            m[l.pGlyphClass[i].gid] = l.pGlyphClass[i].cval;
    GlyphClassDefinitionListFree(&l);
    SfntFreeIntGdef(&g);
    std::string out;
    for (unsigned k = 1; k <= last; ++k)
        out += (out.empty() ? "" : " ") + std::to_string(k) + "=" + std::to_string(m.count(k) ? m[k] : 0);
    return out;
}

} // namespace

// What the fixture's GPOS relies on in the glyph classes (the glyphs it
// names: a, b, c and the four marks; the marks' class), and a compiled
// GDEF of inferred classes that replaces the fixture's beside it: the
// glyphs the GPOS relies on keep the font's class, the others take the
// compiled one (f and i, bases of the font, become components); a glyph
// the compiled GDEF makes a mark keeps its class too (the GPOS tells marks
// apart wherever they stand); a use not known keeps every class; a GDEF of
// the file's own classes is taken as it is. What the joined GDEF changes of
// the font's (ttGdefCompare) counts those glyphs.
TEST(LayoutJoin, AnInferredGdefKeepsTheClassesTheKeptTablesRelyOn)
{
    LibMessages quiet;
    // .notdef a b c f i fi acutecomb gravecomb dotbelowcomb macroncomb: 0 to 10.
    const std::string gpos = fontTable(fixture(), "GPOS"), gdef = fontTable(fixture(), "GDEF");
    ASSERT_EQ("1=1 2=1 3=1 4=1 5=1 6=2 7=3 8=3 9=3 10=3", classesOf(gdef));
    LayoutClassUse use;
    ASSERT_EQ(0, ttLayoutClassUse(reinterpret_cast<const uint8_t *>(gpos.data()), uint32_t(gpos.size()), true, &use));
    EXPECT_EQ((std::vector<uint16_t>{1, 2, 3, 7, 8, 9, 10}), use.glyphs);
    EXPECT_EQ(1u << 3, use.classes);
    LayoutGdefRefs refs;
    ASSERT_EQ(0, ttLayoutGdefRefsOfBytes(reinterpret_cast<const uint8_t *>(gpos.data()), uint32_t(gpos.size()), true,
                                         &refs));
    const struct {
        const char *what;
        std::vector<std::pair<unsigned, unsigned>> imported;
        bool inferred, known;
        const char *joined; // "" the compiled GDEF unchanged
        uint32_t kept;
        uint32_t baseLost, markLost; // of the font's classes, as ttGdefCompare counts them
        bool changed;                // ttGdefCompare finds a change
    } cases[] = {
        {"components", {{4, 4}, {5, 4}, {6, 2}}, true, true, "1=1 2=1 3=1 4=4 5=4 6=2 7=3 8=3 9=3 10=3", 7, 2, 0, true},
        {"mark", {{4, 3}, {6, 2}}, true, true, "1=1 2=1 3=1 4=1 5=0 6=2 7=3 8=3 9=3 10=3", 8, 1, 0, true},
        {"unknown", {{4, 4}, {5, 4}, {6, 2}}, true, false, "1=1 2=1 3=1 4=1 5=1 6=2 7=3 8=3 9=3 10=3", 9, 0, 0,
         false},
        {"given", {{4, 4}, {5, 4}, {6, 2}}, false, true, "", 0, 5, 4, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string imported = gdefWithClasses(c.imported);
        LayoutJoin j = replacing(gdef, imported);
        j.classesInferred = c.inferred;
        j.tables[1].refs = refs;
        j.tables[1].use = use;
        j.tables[1].use.known = c.known;
        ASSERT_EQ(0, ttLayoutJoinGdef(&j));
        EXPECT_EQ("", j.refusal);
        EXPECT_EQ(c.kept, j.classesKept);
        const std::string after = j.gdefChanged ? j.gdef : imported;
        if (*c.joined)
            EXPECT_EQ(c.joined, classesOf(after));
        else
            EXPECT_EQ(classesOf(imported), classesOf(after));
        GdefChanges changes;
        ASSERT_EQ(0, ttGdefCompare(reinterpret_cast<const uint8_t *>(gdef.data()), uint32_t(gdef.size()),
                                   reinterpret_cast<const uint8_t *>(after.data()), uint32_t(after.size()), &changes));
        EXPECT_EQ(5u, changes.classes[1]);
        EXPECT_EQ(4u, changes.classes[3]);
        EXPECT_EQ(c.baseLost, changes.classLost[1]);
        EXPECT_EQ(c.markLost, changes.classLost[3]);
        EXPECT_EQ(c.changed, changes.any());
        fuzzTableSeed(std::string("compare_gdef_") + c.what, "rCompareGdef", c.known ? 0 : 1, imported);
    }
}

// The glyphs a GSUB or GPOS names in the subtables the codec keeps
// undecoded (context formats 1 and 3, chaining context format 1, reverse
// chaining, behind extension lookups too), read from the table's bytes:
// those of the fontTools-built fixture, which names glyphs 1 to 16 (GSUB)
// and 1 and 17 to 26 (GPOS), most of them nowhere else; small tables of one
// lookup, sound and damaged (offsets past the end, counts too large, a rule
// of no input, a coverage out of order or of no format): damage gives 7006.
TEST(LayoutJoin, GlyphsOfUndecodedSubtablesAreNamed)
{
    LibMessages quiet;
    const std::string gsub = fontTable(undecodedFixture(), "GSUB"), gpos = fontTable(undecodedFixture(), "GPOS");
    std::vector<uint16_t> glyphs, expected;
    ASSERT_EQ(0, ttLayoutNamedGlyphs(reinterpret_cast<const uint8_t *>(gsub.data()), uint32_t(gsub.size()), false,
                                     &glyphs));
    for (uint16_t g = 1; g <= 16; ++g)
        expected.push_back(g);
    EXPECT_EQ(expected, glyphs);
    ASSERT_EQ(0, ttLayoutNamedGlyphs(reinterpret_cast<const uint8_t *>(gpos.data()), uint32_t(gpos.size()), true,
                                     &glyphs));
    expected = {1};
    for (uint16_t g = 17; g <= 26; ++g)
        expected.push_back(g);
    EXPECT_EQ(expected, glyphs);
    fuzzTableSeed("class_use_undecoded_gsub", "rClassUseGsub", 0, gsub);
    fuzzTableSeed("class_use_undecoded_gpos", "rClassUseGpos", 0, gpos);

    // A real font's chaining subtables of format 1 read without damage:
    // every glyph fontTools finds in them (coverages, backtrack, input and
    // lookahead) is named.
    const std::string serif = fontPath("FreeSerifBold.otf"), real = fontTable(serif, "GSUB");
    ASSERT_EQ(0, ttLayoutNamedGlyphs(reinterpret_cast<const uint8_t *>(real.data()), uint32_t(real.size()), false,
                                     &glyphs));
    std::istringstream peer(fontToolsEval(
        serif, "' '.join(str(g) for g in sorted({f.getGlyphID(g) for l in f['GSUB'].table.LookupList.Lookup "
               "for s in l.SubTable for t in [s.ExtSubTable if l.LookupType == 7 else s] "
               "if (s.ExtensionLookupType if l.LookupType == 7 else l.LookupType) == 6 and t.Format == 1 "
               "for g in t.Coverage.glyphs + [x for rs in t.ChainSubRuleSet if rs for r in rs.ChainSubRule "
               "for x in r.Backtrack + r.Input + r.LookAhead]}))"));
    size_t peerCount = 0;
    for (unsigned g; peer >> g; ++peerCount)
        EXPECT_TRUE(std::binary_search(glyphs.begin(), glyphs.end(), uint16_t(g))) << g;
    EXPECT_GE(peerCount, 10u);

    // Context format 1: coverage at 8 (glyph 3), one rule set at 14 of one
    // rule at 18 (input 3 4, one lookup record).
    const std::vector<unsigned> context1 = {1, 8, 1, 14, 1, 1, 3, 1, 4, 2, 1, 4, 1, 0};
    // The words as bytes, word at changed to value (none: at past the end).
    const auto with = [](std::vector<unsigned> words, size_t at = ~size_t(0), unsigned value = 0) {
        if (at < words.size())
            words[at] = value;
        BE b;
        for (unsigned w : words)
            b.u16(w);
        return b.s;
    };
    // Chaining format 1: coverage at 8 (glyph 7), a rule of backtrack 8,
    // input 7 9, lookahead 10.
    const std::vector<unsigned> chain1 = {1, 8, 1, 14, 1, 1, 7, 1, 4, 1, 8, 2, 9, 1, 10, 0};
    // Reverse chaining: coverage 11, backtrack 12, lookahead 13, substitute 14.
    const std::vector<unsigned> reverse = {1, 16, 1, 22, 1, 28, 1, 14, 1, 1, 11, 1, 1, 12, 1, 1, 13};
    const struct {
        const char *what;
        bool gpos;
        unsigned type;
        std::string subtable;
        int16_t status;
        std::vector<uint16_t> named;
    } cases[] = {
        {"context1", false, 5, with(context1), 0, {3, 4}},
        {"context1_no_set", false, 5, with(context1, 3, 0), 0, {3}},
        {"context1_pos", true, 7, with(context1), 0, {3, 4}},
        {"context3_range", false, 5, be16({3, 1, 0, 8, 2, 1, 3, 5, 0}), 0, {3, 4, 5}},
        {"chain1", false, 6, with(chain1), 0, {7, 8, 9, 10}},
        {"chain1_pos", true, 8, with(chain1), 0, {7, 8, 9, 10}},
        {"reverse", false, 8, with(reverse), 0, {11, 12, 13, 14}},
        {"extension", false, 7, be16({1, 5, 0, 8, 3, 1, 0, 8, 1, 1, 15}), 0, {15}},
        {"extension_pos", true, 9, be16({1, 8, 0, 8}) + with(chain1), 0, {7, 8, 9, 10}},
        {"coverage_past_end", false, 5, with(context1, 1, 200), TT_SYNTAX_ERR, {}},
        {"sets_too_many", false, 5, with(context1, 2, 200), TT_SYNTAX_ERR, {}},
        {"rule_past_end", false, 5, with(context1, 8, 40), TT_SYNTAX_ERR, {}},
        {"input_too_long", false, 5, with(context1, 9, 50), TT_SYNTAX_ERR, {}},
        {"no_input", false, 5, with(context1, 9, 0), TT_SYNTAX_ERR, {}},
        {"coverage_format", true, 7, with(context1, 4, 3), TT_SYNTAX_ERR, {}},
        {"range_down", false, 5, be16({3, 1, 0, 8, 2, 1, 5, 3, 0}), TT_SYNTAX_ERR, {}},
        {"records_too_many", true, 7, be16({3, 1, 100, 8, 1, 1, 3}), TT_SYNTAX_ERR, {}},
        {"lookahead_too_long", false, 6, with(chain1, 13, 60), TT_SYNTAX_ERR, {}},
        {"substitutes_too_many", false, 8, with(reverse, 6, 90), TT_SYNTAX_ERR, {}},
        {"backtrack_null", false, 8, with(reverse, 3, 0), TT_SYNTAX_ERR, {}},
        {"extension_past_end", false, 7, be16({1, 5, 1, 8, 3, 1, 0, 8, 1, 1, 15}), TT_SYNTAX_ERR, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string table = oneLookup(c.type, c.subtable);
        const HeapBytes exact(table); // a read past the end is the sanitizer's
        EXPECT_EQ(c.status, ttLayoutNamedGlyphs(exact.p, exact.n, c.gpos, &glyphs));
        EXPECT_EQ(c.named, glyphs);
        fuzzTableSeed(std::string("class_use_") + c.what, c.gpos ? "rClassUseGpos" : "rClassUseGsub", 0, table);
    }
}

// A compiled GDEF of inferred classes that replaces the fixture's beside
// its kept GSUB and GPOS: the glyphs they name only in subtables the codec
// keeps undecoded keep the font's class (base) as the others they name do;
// ae, which no lookup names, takes the compiled class.
TEST(LayoutJoin, AnInferredGdefKeepsTheClassesOfUndecodedSubtables)
{
    LibMessages quiet;
    const std::string gdef = fontTable(undecodedFixture(), "GDEF");
    std::string font, joined;
    for (unsigned g = 1; g <= 28; ++g) {
        font += (font.empty() ? "" : " ") + std::to_string(g) + "=1";
        joined += (joined.empty() ? "" : " ") + std::to_string(g) + "=" + (g <= 26 ? "1" : g == 27 ? "4" : "0");
    }
    ASSERT_EQ(font, classesOf(gdef, 28));
    const std::string imported =
        gdefWithClasses({{4, 4}, {9, 4}, {14, 4}, {16, 4}, {18, 4}, {24, 4}, {26, 4}, {27, 4}});
    LayoutJoin j = replacing(gdef, imported);
    j.classesInferred = true;
    for (int k = 0; k < 2; ++k) {
        const std::string table = fontTable(undecodedFixture(), k ? "GPOS" : "GSUB");
        j.tables[k].present = true;
        ASSERT_EQ(0, ttLayoutGdefRefsOfBytes(reinterpret_cast<const uint8_t *>(table.data()),
                                             uint32_t(table.size()), k == 1, &j.tables[k].refs));
        ASSERT_EQ(0, ttLayoutClassUse(reinterpret_cast<const uint8_t *>(table.data()), uint32_t(table.size()), k == 1,
                                      &j.tables[k].use));
    }
    ASSERT_EQ(0, ttLayoutJoinGdef(&j));
    EXPECT_EQ("", j.refusal);
    ASSERT_TRUE(j.gdefChanged);
    EXPECT_EQ(joined, classesOf(j.gdef, 28));
    EXPECT_EQ(26u, j.classesKept);
}

} // namespace test_layoutjoin
} // namespace
