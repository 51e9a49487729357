// GSUB and context rule flat lists: edge cases on small fixtures, and every
// GSUB single substitution and ligature of installed fonts against fontTools
// (tests/tools/dump_layout_lists.py); extension lookups resolved in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "bebytes.h"
#include "fonttables.h"
#include "testfonts.h"
#include "ttgsublist.h"
#include "ttgsub.h"
#include "ttlayoutlist.h"
#include "zynmalloc.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_layoutlists {

using velmotest::BE;
using velmotest::HeapBytes;

namespace {

// Copies count entries into a vector, so a list can be compared with a literal in one check. A
// count of 0 with a null pIndex gives an empty vector.
std::vector<uint16_t> glyphsOf(const LayoutIndexList &l)
{
    return std::vector<uint16_t>(l.pIndex, l.pIndex + l.count);
}

// Parses big-endian coverage bytes. The local buffer is gone on return while callers go on using
// the table, and they release it with freeCoverageTable. A parse failure is recorded with EXPECT,
// since gtest's ASSERT cannot be used in a function that returns a value.
CoverageTable coverage(const std::string &bytes)
{
    CoverageTable c = {};
    HeapBytes h(bytes);
    EXPECT_EQ(fillCoverageTable(TTCursor(h.p, h.n), &c), 0);
    return c;
}

TEST(LayoutLists, ResolveExtensionLookups)
{
    // GPOS type 9 with two extension subtables around pair format 1 subtables.
    std::string pair = BE().u16(1).u16(12).u16(4).u16(0).u16(0).u16(0).str(BE().u16(1).u16(1).u16(7).s).s;
    // The 32-bit offset 8 is the size of this extension header, so the pair subtable follows it
    // directly. Type 2 is the lookup type that must surface once the extension is resolved.
    std::string ext = BE().u16(1).u16(2).u32(8).str(pair).s;
    BE b;
    // The header takes 10 bytes. The script list at 10 and the feature list at 12 are bare zero
    // counts, which puts the lookup list at 14.
    b.u32(0x00010000).u16(10).u16(12).u16(14).u16(0).u16(0);
    // Two lookups, with offsets counted from the lookup list: the first follows the 6 bytes of
    // count and offsets, the second comes after the first one's 10-byte header and its two copies
    // of ext.
    b.u16(2).u16(6).u16(6 + 10 + ext.size() * 2);
    b.u16(9).u16(0).u16(2).u16(10).u16(10 + ext.size()).str(ext).str(ext);
    // A type 9 lookup without subtables: there is no extension header to take a real type from, so
    // it must still be type 9 after resolving.
    b.u16(9).u16(0).u16(0);
    SfntGposTable *t = nullptr;
    HeapBytes h(b.s);
    ASSERT_EQ(SfntExtIntGpos(h.p, &t, h.n), 0);
    ResolveExtensionLookups(&t->LookLisTab, 9);
    const LookupTable &l0 = t->LookLisTab.pLookupTable[0];
    EXPECT_EQ(l0.LookupType, 2);
    EXPECT_EQ(l0.ReadAsExtension, 1); // for the feature file export's useExtension
    ASSERT_EQ(l0.SubTableCount, 2);
    EXPECT_EQ(l0.pSTS[1].SubstFormat, 1);
    EXPECT_NE(l0.pSTS[1].pSubTable, nullptr);
    EXPECT_EQ(t->LookLisTab.pLookupTable[1].LookupType, 9);
    uint8_t *out = nullptr;
    uint32_t len = 0;
    EXPECT_EQ(SfntIntExtGposExtended(0, t, &out, &len), TT_OFFSET_OVERFLOW_ERR) << "the empty type 9 lookup";
    free(out);
    // The same tables that fail with first argument 0 are written with 1, so the failure above
    // comes from the chosen mode and not from a broken table.
    ASSERT_EQ(SfntIntExtGposExtended(1, t, &out, &len), 0);
    free(out);
    SfntFreeIntGpos(&t);
}

TEST(LayoutLists, GsubLists)
{
    // Single substitution format 1 over {65535} with delta 2 gives (65535, 1).
    SingleSubstFormat1SubTab s1 = {};
    s1.CoverTab = coverage(BE().u16(1).u16(1).u16(65535).s);
    s1.DeltaGlyphID = 2;
    SubTableStruct slot = {0, 1, &s1};
    GSUBLut1GIDSUBList *sl = nullptr;
    ASSERT_EQ(GSUBLut1GIDSUBListAlloc(&slot, &sl), 0);
    ASSERT_EQ(sl->numsubs, 1u);
    EXPECT_EQ(sl->subs[0].gid, 65535);
    // 65535 + 2 = 65537, which wraps at 16 bits to 1.
    EXPECT_EQ(sl->subs[0].sub, 1);
    GSUBLut1GIDSUBListFree(&sl);
    EXPECT_EQ(sl, nullptr);
    freeCoverageTable(&s1.CoverTab);

    // A ligature of glyph 10 with CompCount 3 and components {11, 12}.
    CoverageTable cov = coverage(BE().u16(1).u16(1).u16(10).s);
    // CompCount includes the first glyph, which only the coverage names. So 3 means two entries
    // are read here, and the trailing 0 must not turn up in the result.
    uint16_t comps[3] = {11, 12, 0};
    LigatureTable lig = {99, 3, comps};
    LigatureSetTable set = {1, nullptr, &lig};
    LigatureSubstFormat1SubTab ls = {0, &cov, 1, nullptr, &set};
    GSUBLut4LigatureList *ll = nullptr;
    ASSERT_EQ(GSUBLut4LigatureListAlloc(&ls, &ll), 0);
    ASSERT_EQ(ll->numligs, 1u);
    EXPECT_EQ(ll->ligs[0].gid, 99);
    EXPECT_EQ(glyphsOf(ll->ligs[0].components), (std::vector<uint16_t>{10, 11, 12}));
    GSUBLut4LigatureListFree(&ll);
    freeCoverageTable(&cov);

    // Class-based context: the second of two class sets holds one rule of
    // glyph count 3 with classes {4, 5} and two lookup records.
    uint16_t classes[2] = {4, 5};
    SubstLookupRecord recs[2] = {{0, 7}, {2, 8}};
    SubClassRuleTab rule = {3, 2, classes, recs};
    // A set's index is the class of the rule's first glyph. The empty set at 0 makes the rule's
    // first class 1, so a builder that skipped empty sets without counting them would be caught.
    SubClassSetTab sets[2] = {{0, nullptr, nullptr}, {1, nullptr, &rule}};
    ContextSubstFormat2Subtable ctx = {};
    ctx.SubClassSetCnt = 2;
    ctx.pSubClassSetTab = sets;
    LayoutContextRuleList rl;
    ASSERT_EQ(GSUBLut5Fmt2ContextRuleListAlloc(&ctx, &rl), 0);
    ASSERT_EQ(rl.numrules, 1u);
    // The leading 1 is the set index; 4 and 5 are the classes stored in the rule, whose glyph
    // count of 3 includes the first.
    EXPECT_EQ(glyphsOf(rl.rules[0].Input), (std::vector<uint16_t>{1, 4, 5}));
    ASSERT_EQ(rl.rules[0].Lookup.count, 2);
    EXPECT_EQ(rl.rules[0].Lookup.pLayoutContextLookup[1].SequenceIndex, 2);
    EXPECT_EQ(rl.rules[0].Lookup.pLayoutContextLookup[1].LookupListIndex, 8);
    LayoutContextRuleListFree(&rl);
    EXPECT_EQ(rl.rules, nullptr);
    // Without rules: an empty list.
    sets[1].SubClassRuleCnt = 0;
    ASSERT_EQ(GSUBLut5Fmt2ContextRuleListAlloc(&ctx, &rl), 0);
    EXPECT_EQ(rl.numrules, 0u);

    // Chained class rule of GPOS, lookup count 0: an empty lookup list.
    uint16_t back[1] = {3}, ahead[2] = {1, 2};
    // The input count of 1 covers just the first glyph, whose class is the set index 0. No input
    // array is needed, hence the null pointer, and Input comes out as {0}.
    ChainPosClassRuleSubTable crule = {1, back, 1, nullptr, 2, ahead, 0, nullptr};
    ChainPosClassSetTable cset = {1, nullptr, &crule};
    ContextChainedPosFormat2Subtable cctx = {};
    cctx.ChainPosClassSetCnt = 1;
    cctx.pChainPosClassSetTable = &cset;
    LayoutChainContextRuleList crl;
    ASSERT_EQ(GPOSLut8Fmt2ChainContextRuleListAlloc(&cctx, &crl), 0);
    ASSERT_EQ(crl.numrules, 1u);
    EXPECT_EQ(glyphsOf(crl.rules[0].Backtrack), (std::vector<uint16_t>{3}));
    EXPECT_EQ(glyphsOf(crl.rules[0].Input), (std::vector<uint16_t>{0}));
    EXPECT_EQ(glyphsOf(crl.rules[0].Lookahead), (std::vector<uint16_t>{1, 2}));
    EXPECT_EQ(crl.rules[0].Lookup.count, 0);
    LayoutChainContextRuleListFree(&crl);

    // Coverage-based chained: no backtrack, two inputs, one lookahead.
    CoverageTable ins[2] = {coverage(BE().u16(1).u16(1).u16(5).s), coverage(BE().u16(1).u16(2).u16(6).u16(7).s)};
    // Coverage format 2 with one range, 8 to 9 from coverage index 0, which must expand to the
    // glyphs 8 and 9.
    CoverageTable la[1] = {coverage(BE().u16(2).u16(1).u16(8).u16(9).u16(0).s)};
    ChainContextSubstFormat3SubTab c3 = {};
    c3.InputGlyphCount = 2;
    c3.CoverageTabInput = ins;
    c3.LookaheadGlyphCount = 1;
    c3.CoverageTabLookahead = la;
    // recs holds two records, but the count of 1 limits the rule to the first.
    c3.SubstCount = 1;
    c3.pSubstLookupRecord = recs;
    LayoutCoverageChainContextRule cr;
    ASSERT_EQ(GSUBLut6Fmt3ChainContextAlloc(&c3, &cr), 0);
    EXPECT_EQ(cr.Backtrack.count, 0);
    ASSERT_EQ(cr.Input.count, 2);
    // In the coverage-based form each position has its own glyph list, so Input is a list of lists
    // rather than one class or glyph per position.
    EXPECT_EQ(glyphsOf(cr.Input.pIndexList[1]), (std::vector<uint16_t>{6, 7}));
    EXPECT_EQ(glyphsOf(cr.Lookahead.pIndexList[0]), (std::vector<uint16_t>{8, 9}));
    EXPECT_EQ(cr.Lookup.count, 1);
    LayoutCoverageChainContextRuleFree(&cr);
    for (CoverageTable &c : ins)
        freeCoverageTable(&c);
    freeCoverageTable(&la[0]);
}

class LayoutListFonts : public ::testing::TestWithParam<const char *> {};

// Both sides are turned into text lines and compared by position, so the loops below must run in
// the script's order: lookup, subtable, then entry.
TEST_P(LayoutListFonts, AgreeWithFontTools)
{
    std::string path = velmotest::fontPath(GetParam());
    std::map<std::string, std::string> tables = velmotest::fontTables(path, 0);
    std::vector<std::string> ours;
    if (tables.count("GSUB")) {
        const std::string &gs = tables["GSUB"];
        SfntGsubTable *t = nullptr;
        ASSERT_EQ(SfntExtIntGsub(reinterpret_cast<const uint8_t *>(gs.data()), &t, (uint32_t)gs.size()), 0);
        // This must precede the loop, which picks lookups by type: an extension lookup left
        // unresolved would match neither branch and its lines would be missing from ours.
        ResolveExtensionLookups(&t->LookLisTab, GSUB_LOOKUP_TYPE_EXTENSION);
        for (uint16_t li = 0; li < t->LookLisTab.LookupCount; li++) {
            const LookupTable &lt = t->LookLisTab.pLookupTable[li];
            for (uint16_t si = 0; si < lt.SubTableCount; si++) {
                // Lookup and subtable index go into each line, so a mapping found in the wrong
                // subtable also counts as a difference. Glyph 36 replaced by 90 in lookup 3,
                // subtable 0 reads "single 3 0 36 90".
                std::string at = " " + std::to_string(li) + " " + std::to_string(si) + " ";
                if (lt.LookupType == GSUB_LOOKUP_TYPE_SINGLE) {
                    GSUBLut1GIDSUBList *l = nullptr;
                    ASSERT_EQ(GSUBLut1GIDSUBListAlloc(&lt.pSTS[si], &l), 0);
                    for (uint32_t k = 0; k < l->numsubs; k++)
                        ours.push_back("single" + at + std::to_string(l->subs[k].gid) + " " +
                                       std::to_string(l->subs[k].sub));
                    GSUBLut1GIDSUBListFree(&l);
                } else if (lt.LookupType == GSUB_LOOKUP_TYPE_LIGATURE) {
                    GSUBLut4LigatureList *l = nullptr;
                    ASSERT_EQ(GSUBLut4LigatureListAlloc(
                                  static_cast<const LigatureSubstFormat1SubTab *>(lt.pSTS[si].pSubTable), &l),
                              0);
                    for (uint32_t k = 0; k < l->numligs; k++) {
                        // The ligature glyph comes first, then all components including the first
                        // one from the coverage.
                        std::string line = "lig" + at + std::to_string(l->ligs[k].gid);
                        for (uint16_t c : glyphsOf(l->ligs[k].components))
                            line += " " + std::to_string(c);
                        ours.push_back(line);
                    }
                    GSUBLut4LigatureListFree(&l);
                }
            }
        }
        SfntFreeIntGsub(&t);
    }
    std::string script = std::string(VELMO_TEST_TOOLS) + "/dump_layout_lists.py";
    std::string outFile = velmotest::tempDir() + "/dump.txt";
    // The 0 is the font index, the same as in the fontTables call above; for a .ttc both sides
    // must read the same member font.
    ASSERT_EQ(velmotest::runCommand(velmotest::fontToolsPython() + " '" + script + "' '" + path + "' 0 > '" + outFile + "'"), 0);
    std::vector<std::string> theirs;
    std::istringstream in(velmotest::readFile(outFile));
    for (std::string line; std::getline(in, line);)
        theirs.push_back(line);
    // Without this check, two empty lists would agree and the test would pass having compared
    // nothing.
    ASSERT_FALSE(theirs.empty());
    // The common part is compared first, so a missing or extra entry is reported at the first line
    // that differs; the sizes afterwards catch a list that merely ends early.
    size_t n = std::min(ours.size(), theirs.size());
    for (size_t i = 0; i < n; i++)
        ASSERT_EQ(ours[i], theirs[i]) << "line " << i;
    EXPECT_EQ(ours.size(), theirs.size());
}

INSTANTIATE_TEST_SUITE_P(Installed, LayoutListFonts,
                         ::testing::Values("DejaVuSans.ttf", "NotoSansCJK-Regular.ttc", "FreeSerif.otf"),
                         [](const ::testing::TestParamInfo<const char *> &i) {
                             // gtest allows only letters, digits and underscores in these names,
                             // so the name is cut at the first "-" or ".":
                             // "NotoSansCJK-Regular.ttc" becomes "NotoSansCJK". Fonts added to the
                             // list must differ before that point, since test names have to be
                             // unique.
                             std::string n = i.param;
                             return n.substr(0, n.find_first_of("-."));
                         });

} // namespace

} // namespace test_layoutlists
} // namespace
