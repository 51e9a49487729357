// The data nodes of GSUB and GPOS subtables: substitution lists, context
// and chained context rules, coverage-based chained contexts, against
// fontTools on the installed fonts and on small built subtables.
#include <gtest/gtest.h>

#include <sstream>

#include "layoutnodetest.h"
#include "qzynffgsublists.h"
#include "qzynfflayoutcontext.h"
#include "qzynfflayouttablenode.h"
#include "qzynffotfmainnode.h"

using namespace velmotest;

namespace {

std::string spaced(QZYNffLayoutIndexList *l)
{
    std::string s = indices(l);
    for (char &c : s)
        if (c == ',')
            c = ' ';
    return s;
}

QZYNffNode *built(QZYNffNode *n)
{
    captureOut([&] { n->childNodes(3); });
    return n;
}

std::string records(QZYNffLayoutContextLookupList *l)
{
    std::string out;
    for (unsigned i = 0; i < l->count(); ++i) {
        l->load(i);
        out += (i ? " " : "") + std::to_string(number(l, "SequenceIndex")) + ":"
               + std::to_string(number(l, "LookupListIndex"));
    }
    return out;
}

void classLines(QZYNffNode *s, const std::string &where, const char *name, std::vector<std::string> &out)
{
    QZYNffLayoutIndexListList *cd = s->getChildNode<QZYNffLayoutIndexListList>(name);
    ASSERT_NE(cd, nullptr) << name;
    for (unsigned k = 0; k < cd->count(); ++k) {
        cd->load(k);
        out.push_back("classdef " + where + " " + name + " " + std::to_string(k) + ": "
                      + spaced(cd->getChildNode<QZYNffLayoutIndexList>("ClassGIDList")));
    }
}

std::string coverages(QZYNffLayoutIndexListList *l)
{
    std::string out;
    for (unsigned i = 0; i < l->count(); ++i) {
        l->load(i);
        out += (i ? " [" : "[") + spaced(l->getChildNode<QZYNffLayoutIndexList>("Coverage")) + "]";
    }
    return out;
}

// The lines of layout_subtables.py as the nodes show the subtables.
void dataLines(QZYNffNode *d, const std::string &where, std::vector<std::string> &out)
{
    if (auto *l = qobject_cast<QZYNffGSUBLut1GIDSUBList *>(d)) {
        for (unsigned e = 0; e < l->count(); ++e) {
            l->load(e);
            out.push_back("single " + where + " " + std::to_string(number(l, "GID")) + " "
                          + std::to_string(number(l, "SUB")));
        }
    } else if (auto *m = qobject_cast<QZYNffGSUBLut2GIDMULList *>(d)) {
        for (unsigned e = 0; e < m->count(); ++e) {
            m->load(e);
            out.push_back("multiple " + where + " " + std::to_string(number(m, "GID")) + ": "
                          + spaced(m->getChildNode<QZYNffLayoutIndexList>("Sequence")));
        }
    } else if (auto *a = qobject_cast<QZYNffGSUBLut3GIDALTList *>(d)) {
        for (unsigned e = 0; e < a->count(); ++e) {
            a->load(e);
            out.push_back("alternate " + where + " " + std::to_string(number(a, "GID")) + ": "
                          + spaced(a->getChildNode<QZYNffLayoutIndexList>("Alternate")));
        }
    } else if (auto *g = qobject_cast<QZYNffGSUBLut4LigatureList *>(d)) {
        for (unsigned e = 0; e < g->count(); ++e) {
            g->load(e);
            out.push_back("lig " + where + " " + std::to_string(number(g, "LigGlyph")) + ": "
                          + spaced(g->getChildNode<QZYNffLayoutIndexList>("Component")));
        }
    } else if (auto *c = qobject_cast<QZYNffLayoutClassContextStruct *>(built(d))) {
        out.push_back("coverage " + where + ": " + spaced(c->getChildNode<QZYNffLayoutIndexList>("Coverage")));
        const bool chained = c->getChildNode("BacktrackClassDef") != nullptr;
        for (const char *n : {"BacktrackClassDef", "InputClassDef", "LookaheadClassDef"})
            if (chained || std::string(n) == "InputClassDef")
                classLines(c, where, n, out);
        QZYNffOTFTabList *rules = c->getChildNode<QZYNffOTFTabList>("ClassRules");
        ASSERT_NE(rules, nullptr);
        for (unsigned r = 0; r < rules->count(); ++r) {
            rules->load(r);
            QZYNffNode *rule = built(rules->getChildNode(chained ? "ChainContextRule" : "ContextRule"));
            auto seq = [&](const char *n) {
                QZYNffLayoutIndexList *l = rule->getChildNode<QZYNffLayoutIndexList>(n);
                if (!l)
                    return std::string();
                EXPECT_STREQ(l->elementName(), "Class");
                return spaced(l);
            };
            out.push_back("rule " + where + " " + std::to_string(r) + ": back " + seq("Backtrack") + " input "
                          + seq("Input") + " ahead " + seq("Lookahead") + " lookups "
                          + records(rule->getChildNode<QZYNffLayoutContextLookupList>("Lookup")));
        }
    } else if (auto *s = qobject_cast<QZYNffLayoutChainContextFmt3Struct *>(built(d))) {
        out.push_back("chain3 " + where + ": back " + coverages(s->getChildNode<QZYNffLayoutIndexListList>("Backtrack"))
                      + " input " + coverages(s->getChildNode<QZYNffLayoutIndexListList>("Input")) + " ahead "
                      + coverages(s->getChildNode<QZYNffLayoutIndexListList>("Lookahead")) + " lookups "
                      + records(s->getChildNode<QZYNffLayoutContextLookupList>("Lookup")));
    }
}

std::vector<std::string> ourLines(QZYNffOTF &f, const QByteArray &table)
{
    std::vector<std::string> out;
    QZYNffLayoutLookupList *l = node<QZYNffLayoutLookupList>(f, table + "/LookupList");
    EXPECT_NE(l, nullptr);
    if (!l)
        return out;
    for (unsigned i = 0; i < l->count(); ++i) {
        l->load(i);
        QZYNffLayoutSubtableList *st = l->getChildNode<QZYNffLayoutSubtableList>("SubTable");
        for (unsigned k = 0; k < st->count(); ++k) {
            st->load(k);
            if (QZYNffNode *d = st->dataNode())
                dataLines(d, std::to_string(i) + " " + std::to_string(k), out);
        }
    }
    return out;
}

std::vector<std::string> fontToolsLines(const std::string &font, const char *table)
{
    const std::string path = fontPath(font);
    std::string text;
    EXPECT_TRUE(cachedCommandOutput("layout_subtables_" + font + "_" + table,
                                    fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/layout_subtables.py' '" + path
                                        + "' 0 " + table,
                                    {path, std::string(VELMO_TEST_TOOLS) + "/layout_subtables.py"}, &text));
    return textLines(text);
}

} // namespace

class LayoutSubtableFonts : public ::testing::TestWithParam<std::pair<const char *, const char *>> {};

TEST_P(LayoutSubtableFonts, DataNodesEqualFontTools)
{
    const std::string font = GetParam().first;
    const char *table = GetParam().second;
    QZYNffOTF f(QString::fromStdString(fontPath(font)), 1);
    std::vector<std::string> ours;
    captureOut([&] { ours = ourLines(f, mainPath(font) + "/" + table); });
    const std::vector<std::string> theirs = fontToolsLines(font, table);
    expectSameLines(ours, theirs);
}

INSTANTIATE_TEST_SUITE_P(Fonts, LayoutSubtableFonts,
                         ::testing::ValuesIn(layoutFontTables()));

// Which kinds each font's comparison above covers.
TEST(LayoutSubtables, FontsHoldEveryKind)
{
    struct
    {
        const char *font, *table, *kind;
    } cases[] = {
        {"DejaVuSans.ttf", "GSUB", "single "},   {"DejaVuSans.ttf", "GSUB", "lig "},
        {"DejaVuSans.ttf", "GSUB", "rule "},     {"FreeSerif.otf", "GSUB", "rule "},
        {"FreeSerif.otf", "GSUB", "multiple "},  {"NotoSansCJK-Regular.ttc", "GSUB", "chain3 "},
        {"NotoSansCJK-Regular.ttc", "GSUB", "alternate "},
    };
    for (auto &c : cases) {
        bool found = false;
        for (const std::string &l : fontToolsLines(c.font, c.table))
            found = found || l.rfind(c.kind, 0) == 0;
        EXPECT_TRUE(found) << c.font << " " << c.table << " " << c.kind;
    }
}

namespace {

// A font to hang nodes under (its glyph count is what class lists use).
struct Host
{
    QZYNffOTF f{QString::fromStdString(fontPath("DejaVuSans.ttf")), 1};
    QZYNffNode *root = nullptr;
    Host() { captureOut([&] { root = f.findNode("/OTF/GSUB"); }); }
};

} // namespace

TEST(LayoutSubtables, SingleSubstitutionWrapsModulo65536)
{
    Host h;
    uint16_t glyphs[] = {10, 30};
    CoverageFormat1 cov1 = {2, glyphs};
    SingleSubstFormat1SubTab single = {0, {1, &cov1}, -20};
    SubTableStruct record = {0, 1, &single};
    QZYNffGSUBLut1GIDSUBList l(nullptr, h.root, 0);
    EXPECT_EQ(l.count(), 0u);
    EXPECT_EQ(l.gidsublist(), nullptr);
    const std::string log = captureOut([&] { l.setIntern(&record); });
    EXPECT_TRUE(log.empty()) << log;
    ASSERT_EQ(l.count(), 2u);
    l.load(0);
    EXPECT_EQ(number(&l, "GID"), 10);
    EXPECT_EQ(number(&l, "SUB"), 65526);
    l.load(1);
    EXPECT_EQ(number(&l, "SUB"), 10);
    EXPECT_FALSE(l.getChildNode<QZYNffValue>("SUB")->access() & 2);
    ASSERT_NE(l.gidsublist(), nullptr);
    EXPECT_EQ(l.gidsublist()->numsubs, 2u);
}

TEST(LayoutSubtables, CoverageShorterThanTheSets)
{
    Host h;
    uint16_t s1[] = {4, 5}, s2[] = {6}, s3[] = {7, 8, 9};
    SequenceTable seqs[] = {{2, s1}, {1, s2}, {3, s3}, {0, nullptr}, {0, nullptr}};
    struct
    {
        uint16_t coverageGlyphs, sequences;
        unsigned elements;
        bool warns;
    } cases[] = {{5, 3, 3, false}, {3, 5, 3, true}, {3, 3, 3, false}, {0, 2, 0, true}};
    uint16_t glyphs[] = {20, 21, 22, 23, 24};
    for (auto &c : cases) {
        CoverageFormat1 cov = {c.coverageGlyphs, glyphs};
        MultipleSubstFormat1SubTable sub = {1, 0, {1, &cov}, c.sequences, nullptr, seqs};
        QZYNffGSUBLut2GIDMULList l(nullptr, h.root, 0);
        const std::string log = captureOut([&] { l.setIntern(&sub); });
        EXPECT_EQ(l.count(), c.elements) << c.coverageGlyphs << "/" << c.sequences;
        const std::string warning = "[WARNING] Node " + std::string(l.nodepath()->constData())
                                    + " : coverage table too short (only " + std::to_string(c.coverageGlyphs)
                                    + " of " + std::to_string(c.sequences) + " required GIDs).";
        EXPECT_EQ(log.find(warning) != std::string::npos, c.warns) << log;
        if (c.elements) {
            l.load(2);
            EXPECT_EQ(number(&l, "GID"), 22);
            EXPECT_EQ(spaced(l.getChildNode<QZYNffLayoutIndexList>("Sequence")), "7 8 9");
        }
        EXPECT_EQ(l.gidlist()->count, c.coverageGlyphs);
    }
    // Without an alternate-set array: no elements, no message.
    CoverageFormat1 cov = {2, glyphs};
    CoverageTable covt = {1, &cov};
    AlternateSubstFormat1SubTab alt = {0, &covt, 2, nullptr, nullptr};
    QZYNffGSUBLut3GIDALTList a(nullptr, h.root, 0);
    const std::string log = captureOut([&] { a.setIntern(&alt); });
    EXPECT_EQ(a.count(), 0u);
    EXPECT_TRUE(log.empty()) << log;
}

TEST(LayoutSubtables, LigatureComponentsStartWithTheCoveredGlyph)
{
    Host h;
    uint16_t covered[] = {40};
    CoverageFormat1 cov = {1, covered};
    CoverageTable covt = {1, &cov};
    uint16_t comps[] = {41, 42, 0};
    LigatureTable lig = {99, 3, comps};
    LigatureSetTable set = {1, nullptr, &lig};
    LigatureSubstFormat1SubTab sub = {0, &covt, 1, nullptr, &set};
    QZYNffGSUBLut4LigatureList l(&sub, h.root, 0);
    ASSERT_EQ(l.count(), 1u);
    l.load(0);
    EXPECT_EQ(number(&l, "LigGlyph"), 99);
    EXPECT_EQ(spaced(l.getChildNode<QZYNffLayoutIndexList>("Component")), "40 41 42");
    ASSERT_NE(l.ligatureList(), nullptr);
    l.setIntern(nullptr);
    EXPECT_EQ(l.ligatureList(), nullptr);
    EXPECT_EQ(l.count(), 0u);
}

TEST(LayoutSubtables, ClassRulesAndMissingClassDefinitions)
{
    Host h;
    const int glyphs = QZYNffOTF::findNumberOfGlyphs(h.root, nullptr, 0);
    ASSERT_GT(glyphs, 100);
    // Class set 2 holds one rule of three input classes 2, 5, 7 and two
    // lookup records; no backtrack or lookahead class definition.
    uint16_t covered[] = {3};
    CoverageFormat1 cov = {1, covered};
    CoverageTable covt = {1, &cov};
    uint16_t values[] = {1, 2, 2, 3, 4, 5, 6, 7};
    ClassDefFormat1Table input = {1, 10, 8, values};
    uint16_t classes[] = {5, 7}, back[1] = {}, ahead[1] = {};
    SubstLookupRecord recs[] = {{0, 4}, {2, 9}};
    ChainSubClassRuleTable rule = {};
    rule.BacktrackGlyphCount = 0;
    rule.BackTrack = back;
    rule.InputGlyphCount = 3;
    rule.Input = classes;
    rule.LookaheadGlyphCount = 0;
    rule.LookAhead = ahead;
    rule.SubstCount = 2;
    rule.pSubstLookupRecord = recs;
    ChainSubClassSetSubTable sets[3] = {};
    sets[2].ChainSubClassRuleCnt = 1;
    sets[2].pChainSubClassRuleSubTable = &rule;
    ChainContextSubstFormat2SubTab sub = {};
    sub.SubstFormat = 2;
    sub.pCoverageTable = &covt;
    sub.FormatOfInputClassDef = 1;
    sub.InputClassDef = &input;
    sub.ChainSubClassSetCnt = 3;
    sub.pChainSubClassSetTable = sets;
    QZYNffGSUBLut6Fmt2Struct s(nullptr, h.root, 0);
    EXPECT_TRUE(built(&s)->childNodes(3).isEmpty()) << "bound to null";
    const std::string log = captureOut([&] { s.setIntern(&sub); });
    EXPECT_TRUE(log.empty()) << log;
    built(&s);
    QZYNffLayoutIndexListList *b = s.getChildNode<QZYNffLayoutIndexListList>("BacktrackClassDef");
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->count(), 1u);
    b->load(0);
    EXPECT_EQ(b->getChildNode<QZYNffLayoutIndexList>("ClassGIDList")->count(), unsigned(glyphs));
    QZYNffLayoutIndexListList *in = s.getChildNode<QZYNffLayoutIndexListList>("InputClassDef");
    ASSERT_EQ(in->count(), 8u) << "classes 0 to 7";
    in->load(2);
    EXPECT_EQ(spaced(in->getChildNode<QZYNffLayoutIndexList>("ClassGIDList")), "11 12");
    QZYNffLayoutChainContextRuleList *rules = s.getChildNode<QZYNffLayoutChainContextRuleList>("ClassRules");
    ASSERT_EQ(rules->count(), 1u);
    rules->load(0);
    QZYNffNode *r = built(rules->getChildNode("ChainContextRule"));
    QZYNffLayoutIndexList *inputs = r->getChildNode<QZYNffLayoutIndexList>("Input");
    EXPECT_STREQ(inputs->elementName(), "Class");
    EXPECT_EQ(spaced(inputs), "2 5 7");
    EXPECT_EQ(r->getChildNode<QZYNffLayoutIndexList>("Backtrack")->count(), 0u);
    EXPECT_EQ(r->getChildNode<QZYNffLayoutIndexList>("Lookahead")->count(), 0u);
    EXPECT_EQ(records(r->getChildNode<QZYNffLayoutContextLookupList>("Lookup")), "0:4 2:9");
    EXPECT_FALSE(inputs->getChildNode<QZYNffValue>("Class")->access() & 2);
    // Re-bound to null: no children.
    s.setIntern(nullptr);
    EXPECT_TRUE(built(&s)->childNodes(3).isEmpty());
}

TEST(LayoutSubtables, CoverageChainsAndMakeChildNode)
{
    Host h;
    uint16_t a[] = {1, 2, 3}, b[] = {9};
    CoverageFormat1 ca = {3, a}, cb = {1, b};
    CoverageTable inputs[] = {{1, &ca}, {1, &cb}};
    SubstLookupRecord recs[] = {{1, 7}};
    GPOSGSUBLut86Fmt3Union u = {};
    u.gsub.InputGlyphCount = 2;
    u.gsub.CoverageTabInput = inputs;
    u.gsub.SubstCount = 1;
    u.gsub.pSubstLookupRecord = recs;
    QZYNffNode *old = new QZYNffGSUBLut1GIDSUBList(nullptr, h.root, 0);
    QZYNffLayoutChainContextFmt3Struct *s =
        QZYNff::makeChildNode<QZYNffLayoutChainContextFmt3Struct>(old, h.root, "Substitution", &u);
    EXPECT_EQ(h.root->getChildNode("Substitution"), s) << "the other node went";
    EXPECT_TRUE(s->isGSUB());
    built(s);
    EXPECT_EQ(s->getChildNode<QZYNffLayoutIndexListList>("Backtrack")->count(), 0u);
    EXPECT_EQ(coverages(s->getChildNode<QZYNffLayoutIndexListList>("Input")), "[1 2 3] [9]");
    EXPECT_EQ(records(s->getChildNode<QZYNffLayoutContextLookupList>("Lookup")), "1:7");
    EXPECT_EQ(QZYNff::makeChildNode<QZYNffLayoutChainContextFmt3Struct>(s, h.root, "Substitution", nullptr), s)
        << "re-bound";
    EXPECT_TRUE(built(s)->childNodes(3).isEmpty());
    delete s;
    QZYNffLayoutChainContextFmt3Struct gpos(nullptr, h.root, "Substitutions", 0);
    EXPECT_FALSE(gpos.isGSUB());
}
