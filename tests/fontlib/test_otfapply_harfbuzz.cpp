// The lookup preview engine against HarfBuzz: one feature's lookups of an
// installed font applied lookup after lookup, left to right, subtable after
// subtable, over the glyphs of a string without marks; hb-shape with the
// default features off and that feature on must give the same glyph ids,
// advances (font advance plus the engine's) and offsets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "dumptest.h"
#include "fonttables.h"
#include "otfapplyfuncs.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ttgpos.h"
#include "ttlayout.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_otfapply_harfbuzz {

using namespace velmotest;

namespace {

// One glyph of a shaping result, in font units. adv is the full advance, not the adjustment.
// Comparing two vectors of these checks length, order and all four values at once.
struct Shaped {
    uint32_t gid;
    int32_t xoff, yoff, adv;
    bool operator==(const Shaped &o) const
    {
        return gid == o.gid && xoff == o.xoff && yoff == o.yoff && adv == o.adv;
    }
};

// HarfBuzz turns on many features by default, and any left on would change glyphs that the engine
// run never touches. The feature under test may be in this list as well: it is appended later with
// a plus, and HarfBuzz lets the later setting win.
const char kOff[] = "-ccmp,-locl,-liga,-clig,-calt,-kern,-mark,-mkmk,-rlig,-rclt,-curs,-dist,-abvm,-blwm,-palt,"
                    "-halt,-vert,-frac,-numr,-dnom,-ltra,-ltrm,-rtla,-rtlm";

// Runs hb-shape into a file and parses the glyphs from its text. An empty feature gives the
// baseline with everything in kOff switched off. If the command fails, the failure is recorded and
// whatever the file holds is parsed; the caller stops when the baseline comes back empty.
std::vector<Shaped> hbShape(const std::string &font, int number, const std::string &script, const std::string &text,
                            const std::string &feature)
{
    // Numbers the output files, so that each call writes a file of its own.
    static int n = 0;
    const std::string out = tempDir() + "/hb" + std::to_string(++n) + ".txt";
    std::string features = kOff;
    if (!feature.empty())
        features += ",+" + feature;
    // Font path, feature and text stand in single quotes for the shell, so none of them may
    // contain a single quote. Glyph names and clusters are switched off because the pattern below
    // expects a bare glyph number followed by its offsets or advance.
    const std::string cmd = "hb-shape --face-index=" + std::to_string(number) + " --script=" + script +
                            " --no-glyph-names --no-clusters --features='" + features + "' '" + font + "' '" +
                            text + "' > '" + out + "'";
    EXPECT_EQ(runCommand(cmd), 0) << cmd;
    const std::string s = readFile(out);
    std::vector<Shaped> v;
    // hb-shape prints the offsets only when one is not zero. "36+1401" gives glyph 36 with offsets
    // 0, 0 and advance 1401; "36@10,-5+1401" gives the offsets 10 and -5 as well. The group is
    // therefore optional, and its absence means zero.
    static const std::regex item("(\\d+)(?:@(-?\\d+),(-?\\d+))?\\+(-?\\d+)");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), item); it != std::sregex_iterator(); ++it) {
        const std::smatch &m = *it;
        v.push_back({uint32_t(std::stoul(m[1])), m[2].matched ? std::stoi(m[2]) : 0,
                     m[3].matched ? std::stoi(m[3]) : 0, std::stoi(m[4])});
    }
    return v;
}

// The lookups of a feature under a script's default language system
// (DFLT when the script is missing), in lookup list order.
std::vector<uint16_t> featureLookups(const SfntLayoutTable *t, const std::string &script, const std::string &tag)
{
    const ScriptTable *chosen = nullptr;
    // The first pass looks for the requested script, the second for DFLT, and the second is
    // skipped once something was found. The inner loop does not stop at a match, so of several
    // records with the same tag the last one counts.
    for (int pass = 0; pass < 2 && !chosen; pass++)
        for (uint16_t i = 0; i < t->ScriLisTab.ScriptCount; i++)
            if (t->ScriLisTab.pScriptRec[i].ScriptTag == tagOf(pass == 0 ? script : "DFLT"))
                chosen = &t->ScriLisTab.pScriptRec[i].ScriTab;
    std::vector<uint16_t> v;
    // Neither script exists: the empty result makes the caller report a failure.
    if (!chosen)
        return v;
    const LangSysTable &ls = chosen->DefaultLangSysTable;
    for (uint16_t k = 0; k < ls.FeatureCount; k++) {
        const FeatureRecord &f = t->FeatLisTab.pFeatureRecord[ls.pFeatureIndex[k]];
        // A language system may list several features with the same tag, so the lookups of all of
        // them are collected.
        if (f.FeatureTag == tagOf(tag))
            v.insert(v.end(), f.FeatTable.pLookupListIndex, f.FeatTable.pLookupListIndex + f.FeatTable.LookupCount);
    }
    // Lookups run in lookup list order, whatever order the features name them in, and one that is
    // shared by two features must run once. unique drops only neighbouring duplicates and so needs
    // the sort first: 7, 3, 7 becomes 3, 7.
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// One subtable at one position: the engine's result.
int32_t applySubtable(bool gsub, uint16_t type, const SubTableStruct *s, uint16_t numGlyphs, OTFApplySequence *seq,
                      uint32_t pos, uint32_t *step)
{
    *step = 1;
    // Stays -1, the engine's code for no match, when the lookup type has no branch below. The
    // caller then simply tries the next subtable.
    int32_t r = -1;
    if (gsub && type == 1) {
        GSUBLut1GIDSUBList *l = nullptr;
        EXPECT_EQ(GSUBLut1GIDSUBListAlloc(s, &l), 0);
        r = OTFApplyGSUBLut1(l, seq, pos);
        GSUBLut1GIDSUBListFree(&l);
    } else if (gsub && type == 2) {
        const MultipleSubstFormat1SubTable *m = static_cast<const MultipleSubstFormat1SubTable *>(s->pSubTable);
        LayoutIndexList cov{};
        EXPECT_EQ(CoverageIndexListAlloc(&m->CoverTab, &cov), 0);
        // Has to be read before the call, which changes the length of the sequence.
        const uint32_t before = OTFApplySequenceSize(seq);
        r = OTFApplyGSUBLut2(&cov, m->pSequenceTable, seq, pos, m->SequenceCount);
        // Gives the number of glyphs that replaced the one at pos, so that the lookup does not
        // process its own output. One glyph turned into three in a sequence of 5 gives 7 + 1 - 5 =
        // 3. A glyph replaced by nothing gives 4 + 1 - 5 = 0, and the glyph that moved into pos is
        // handled next.
        if (r == 0)
            *step = OTFApplySequenceSize(seq) + 1 - before;
        LayoutIndexListFree(&cov);
    } else if (gsub && type == 4) {
        GSUBLut4LigatureList *l = nullptr;
        EXPECT_EQ(GSUBLut4LigatureListAlloc(static_cast<const LigatureSubstFormat1SubTab *>(s->pSubTable), &l), 0);
        // The step stays 1: the ligature now stands at pos and the walk goes on behind it, so this
        // lookup does not take it as the first component of another ligature.
        r = OTFApplyGSUBLut4(l, seq, pos);
        GSUBLut4LigatureListFree(&l);
    } else if (!gsub && type == 1) {
        GPOSLut1GIDValueList *l = nullptr;
        EXPECT_EQ(GPOSLut1GIDValueListAlloc(s, &l), 0);
        r = OTFApplyGPOSLut1(l, seq, pos);
        GPOSLut1GIDValueListFree(&l);
    } else if (!gsub && type == 2) {
        GPOSLut2PairList *l = nullptr;
        EXPECT_EQ(GPOSLut2PairListAlloc(s->pSubTable, s->SubstFormat, &l), 0);
        // Format 1 lists its pairs by glyph id and needs neither coverage nor classes. Format 2
        // lists them by class, so both glyphs must first be mapped through the lists built below.
        if (s->SubstFormat == 1)
            r = OTFApplyGPOSLut2(nullptr, nullptr, nullptr, l, seq, pos);
        else {
            const PairPositionFormat2Subtable *p = static_cast<const PairPositionFormat2Subtable *>(s->pSubTable);
            LayoutIndexList cov{};
            // c1 classifies the first glyph of the pair and c2 the second; exchanging them would
            // look up the wrong pairs.
            LayoutIndexListList c1{}, c2{};
            EXPECT_EQ(CoverageIndexListAlloc(p->CoverageTab, &cov), 0);
            EXPECT_EQ(GlyphClassDefinitionLayoutIndexListListAlloc(p->pClassDefFormat1Tab, p->ClassDefFormat1TabFormat,
                                                                   numGlyphs, &c1),
                      0);
            EXPECT_EQ(GlyphClassDefinitionLayoutIndexListListAlloc(p->pClassDefFormat2Tab, p->ClassDefFormat2TabFormat,
                                                                   numGlyphs, &c2),
                      0);
            r = OTFApplyGPOSLut2(&cov, &c1, &c2, l, seq, pos);
            LayoutIndexListFree(&cov);
            LayoutIndexListListFree(&c1);
            LayoutIndexListListFree(&c2);
        }
        GPOSLut2PairListFree(&l);
    }
    return r;
}

// Walks the sequence once from left to right and lets the first subtable that matches at a
// position settle it. The lookup's flags are not consulted, so the text must not contain glyphs
// that a flag would skip, such as marks.
void applyLookup(bool gsub, const LookupTable &lk, uint16_t numGlyphs, OTFApplySequence *seq)
{
    // The size is read again each round because substitutions lengthen or shorten the sequence. A
    // step of 0 still leads to the end, since it occurs only when a glyph was removed.
    for (uint32_t pos = 0; pos < OTFApplySequenceSize(seq);) {
        uint32_t step = 1;
        for (uint16_t k = 0; k < lk.SubTableCount; k++) {
            const SubTableStruct *s = &lk.pSTS[k];
            uint16_t type = lk.LookupType;
            // Extension lookups, type 7 in GSUB and 9 in GPOS, only wrap a subtable of another
            // type. They are unwrapped here, because applySubtable has no branch for those numbers
            // and would answer -1. The same structure serves both tables.
            if ((gsub && type == 7) || (!gsub && type == 9)) {
                const ExtensionSubstFormat1SubTab *e = static_cast<const ExtensionSubstFormat1SubTab *>(s->pSubTable);
                if (!e || !e->pSTS)
                    continue;
                type = e->ExtensionLookupType;
                s = e->pSTS;
            }
            // Codes other than -1 end the search, error codes included.
            const int32_t r = applySubtable(gsub, type, s, numGlyphs, seq, pos, &step);
            // A pair subtable that found no pair gives 0: the next one is tried.
            if (r != -1 && !(r == 0 && !gsub && type == 2))
                break;
        }
        pos += step;
    }
}

} // namespace

TEST(OTFApplyHarfBuzz, OneFeature)
{
    // One font, script, feature and text per row; number picks the face inside a collection and is
    // 0 for a plain font file.
    struct Case {
        const char *font;
        int number;
        const char *script, *feature, *text;
    } cases[] = {
        {"DejaVuSans.ttf", 0, "latn", "liga", "office"},  {"DejaVuSans.ttf", 0, "latn", "liga", "fluffiest"},
        {"DejaVuSans.ttf", 0, "latn", "kern", "AVATAR"},  {"DejaVuSans.ttf", 0, "latn", "kern", "To."},
        {"DejaVuSans.ttf", 0, "latn", "kern", "office"},  {"DejaVuSans.ttf", 0, "latn", "salt", "aeg1"},
        {"NotoSansCJK-Regular.ttc", 0, "hani", "halt", "\xE3\x80\x8C\xE3\x80\x81\xE3\x80\x82\xEF\xBC\x88\xE3\x80\x8D"},
        {"NotoSansCJK-Regular.ttc", 0, "hani", "kern", "AVATAR"},
    };
    for (const Case &c : cases) {
        const std::string path = fontPath(c.font);
        // Decides which table is parsed, applied and freed. A row with another substitution
        // feature has to be added to this condition, or its lookups would be searched in GPOS.
        const bool gsub = std::string(c.feature) == "liga" || std::string(c.feature) == "salt";
        const std::string bytes = fontTable(path, gsub ? "GSUB" : "GPOS", c.number);
        const std::string hmtx = fontTable(path, "hmtx", c.number), hhea = fontTable(path, "hhea", c.number);
        // Offsets from the OpenType layouts: the glyph count is at byte 4 of maxp, and the number
        // of full hmtx records at byte 34 of hhea.
        const uint16_t numGlyphs = be16(fontTable(path, "maxp", c.number), 4), numH = be16(hhea, 34);
        SfntLayoutTable *t = nullptr;
        const uint8_t *b = reinterpret_cast<const uint8_t *>(bytes.data());
        ASSERT_EQ(gsub ? SfntExtIntGsub(b, &t, uint32_t(bytes.size())) : SfntExtIntGpos(b, &t, uint32_t(bytes.size())), 0);
        // The baseline supplies the engine's input glyphs, so character mapping is HarfBuzz's on
        // both sides and only the lookups are compared.
        const std::vector<Shaped> plain = hbShape(path, c.number, c.script, c.text, "");
        const std::vector<Shaped> want = hbShape(path, c.number, c.script, c.text, c.feature);
        ASSERT_FALSE(plain.empty());
        OTFApplySequence *seq = OTFApplySequenceAlloc();
        OTFApplySequenceResize(seq, uint32_t(plain.size()));
        for (size_t i = 0; i < plain.size(); i++) {
            OTFApplySequenceSetGid(seq, uint32_t(i), plain[i].gid);
            // The engine adds to what a record holds, so adjustments must start from zero.
            OTFApplySequenceSetPositioning(seq, uint32_t(i), 0, 0, 0, 0);
        }
        const std::vector<uint16_t> lookups = featureLookups(t, c.script, c.feature);
        EXPECT_FALSE(lookups.empty()) << c.font << " " << c.feature;
        for (uint16_t l : lookups)
            applyLookup(gsub, t->LookLisTab.pLookupTable[l], numGlyphs, seq);
        std::vector<Shaped> got;
        for (uint32_t i = 0; i < OTFApplySequenceSize(seq); i++) {
            int16_t xp = 0, yp = 0, xa = 0;
            OTFApplySequenceGetPositioning(seq, i, &xp, &yp, &xa, nullptr);
            const uint32_t g = OTFApplySequenceGetGid(seq, i);
            // An hmtx record is four bytes and begins with the advance. Glyphs past the last full
            // record share its advance: with 3 records, glyph 10 reads record 2 at byte 8.
            const int32_t adv = be16(hmtx, 4 * size_t(std::min<uint32_t>(g, numH - 1u)));
            // The engine's value is only an adjustment, so the font advance is added. hb-shape
            // scales to the font's units by default, so the sums compare without conversion.
            got.push_back({g, xp, yp, adv + xa});
        }
        EXPECT_TRUE(got == want) << c.font << " " << c.feature << " " << c.text;
        // Where the feature is meant to act, equality with HarfBuzz would prove little if nothing
        // had changed, so a difference from the baseline is required too. Kerning on "office" is
        // exempt: there, no change is an acceptable result.
        if (std::string(c.feature) != "kern" || std::string(c.text) != "office") {
            EXPECT_FALSE(got == plain) << c.font << " " << c.feature << " " << c.text << ": no change";
        }
        OTFApplySequenceFree(&seq);
        if (gsub)
            SfntFreeIntGsub(&t);
        else
            SfntFreeIntGpos(&t);
    }
}

} // namespace test_otfapply_harfbuzz
} // namespace
