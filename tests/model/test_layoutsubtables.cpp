// The data nodes of GSUB and GPOS subtables: substitution lists, context
// and chained context rules, coverage-based chained contexts, against
// fontTools on the installed fonts and on small built subtables.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "layoutnodetest.h"
#include "qzynffgposnodes.h"
#include "qzynffgsublists.h"
#include "qzynfflayoutcontext.h"
#include "qzynfflayouttablenode.h"
#include "qzynffotfmainnode.h"
#include "sfntbytes.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_layoutsubtables {

using namespace velmotest;

namespace {

// Turns the comma-separated text of indices() into one with spaces, "5,6,7" into "5 6 7", as the
// lines built below need it. An empty list stays an empty string.
std::string spaced(QZYNffLayoutIndexList *l)
{
    std::string s = indices(l);
    for (char &c : s)
        if (c == ',')
            c = ' ';
    return s;
}

// The list that childNodes(3) returns is not used; the call is made so that the children exist
// before getChildNode() looks for them. Returning the node lets callers build and use it in one
// expression.
QZYNffNode *built(QZYNffNode *n)
{
    captureOut([&] { n->childNodes(3); });
    return n;
}

// Gives one "sequence index:lookup index" pair per record in stored order, for example "0:4 2:9".
// The order is kept because it belongs to the rule.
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

// Writes one line per class, with the element number as the class number, for example "classdef 3
// 0 InputClassDef 2: 11 12" for class 2 in subtable 0 of lookup 3. The function returns void so
// that ASSERT_NE can leave it when the list is missing.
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

// Each coverage gets brackets of its own, so glyphs 1, 2, 3 followed by glyph 9 give "[1 2 3]
// [9]". This keeps the borders between the positions of a context visible.
std::string coverages(QZYNffLayoutIndexListList *l)
{
    std::string out;
    for (unsigned i = 0; i < l->count(); ++i) {
        l->load(i);
        out += (i ? " [" : "[") + spaced(l->getChildNode<QZYNffLayoutIndexList>("Coverage")) + "]";
    }
    return out;
}

// Placement and advance values of a value record (0 for a field the
// value format leaves out).
std::string valueText(QZYNffNode *n, const char *suffix)
{
    // The suffix picks the value record: empty for a single adjustment, "1" or "2" for the two
    // sides of a pair. A record that has only an advance of 250 gives "0,0,250,0", so the four
    // fields keep their places whatever the format.
    std::string out;
    for (const char *f : {"XPlc", "YPlc", "XAdv", "YAdv"}) {
        QZYNffValue *v = n->getChildNode<QZYNffValue>((std::string(f) + suffix).c_str());
        out += (out.empty() ? "" : ",") + std::to_string(v ? v->inumber() : 0);
    }
    return out;
}

// The separator depends on the place: spaces where an anchor stands alone on its line, commas
// where several anchors share one. The anchor point number is printed whatever the anchor format
// is.
std::string anchorText(QZYNffNode *n, const char *sep)
{
    return std::to_string(number(n, "XCoord")) + sep + std::to_string(number(n, "YCoord")) + sep
           + std::to_string(number(n, "AnchPnt"));
}

// The class is printed for ligature components only. Their lists can skip classes, so the position
// in the list does not tell the class there.
std::string anchorListText(QZYNffGPOSAnchorList *l, bool classes)
{
    std::string out;
    for (unsigned c = 0; c < l->count(); ++c) {
        l->load(c);
        out += (c ? " " : "") + (classes ? std::to_string(number(l, "Class")) + ":" : std::string())
               + anchorText(l, ",");
    }
    return out;
}

void gposLines(QZYNffNode *d, const std::string &where, std::vector<std::string> &out)
{
    // Each branch tries one node class. built(d) runs in this first condition whatever the class
    // is, so the later branches find the children in place. A node of a class without a branch
    // adds no line.
    if (auto *s = qobject_cast<QZYNffGPOSLut1Struct *>(built(d))) {
        // One node class shows both formats of a single adjustment, so the format for the line is
        // taken from the subtable record behind it.
        const int format = static_cast<SubTableStruct *>(s->intern())->SubstFormat;
        QZYNffGPOSLut1GIDValueList *l = s->getChildNode<QZYNffGPOSLut1GIDValueList>("GIDValues");
        EXPECT_EQ(number(s, "GIDValueCount"), int(l->count()));
        for (unsigned e = 0; e < l->count(); ++e) {
            l->load(e);
            out.push_back("posvalue " + where + " " + std::to_string(format) + " "
                          + std::to_string(number(s, "ValueFormat")) + " " + std::to_string(number(l, "GID")) + " "
                          + valueText(l, ""));
        }
    } else if (auto *p1 = qobject_cast<QZYNffGPOSLut2Fmt1Struct *>(d)) {
        // The pair sets appear as one flat list: the first glyph is repeated in every element of
        // its set, and each element makes a complete line by itself.
        QZYNffOTFTabList *l = p1->getChildNode<QZYNffOTFTabList>("GIDPairValues");
        for (unsigned e = 0; e < l->count(); ++e) {
            l->load(e);
            out.push_back("pair " + where + " 1 " + std::to_string(number(l, "GID1")) + " "
                          + std::to_string(number(l, "GID2")) + " " + valueText(l, "1") + " " + valueText(l, "2"));
        }
    } else if (auto *p2 = qobject_cast<QZYNffGPOSLut2Fmt2Struct *>(d)) {
        // The class-based format names no glyph pairs. Its coverage and both class definitions go
        // out first, followed by one line for each cell of the class matrix.
        out.push_back("coverage " + where + ": " + spaced(p2->getChildNode<QZYNffLayoutIndexList>("Coverage")));
        classLines(p2, where, "ClassDef1", out);
        classLines(p2, where, "ClassDef2", out);
        QZYNffOTFTabList *l = p2->getChildNode<QZYNffOTFTabList>("ClassPairValues");
        for (unsigned e = 0; e < l->count(); ++e) {
            l->load(e);
            out.push_back("pair " + where + " 2 " + std::to_string(number(l, "Class1")) + " "
                          + std::to_string(number(l, "Class2")) + " " + valueText(l, "1") + " " + valueText(l, "2"));
        }
    } else if (auto *c = qobject_cast<QZYNffGPOSLut3List *>(d)) {
        for (unsigned e = 0; e < c->count(); ++e) {
            c->load(e);
            // An anchor child exists only if the loaded element has that anchor, and a missing one
            // is printed as "-". The children of an anchor that does exist are built before they
            // are read.
            auto a = [&](const char *n) {
                QZYNffNode *x = c->getChildNode(n);
                return x ? anchorText(built(x), " ") : std::string("-");
            };
            out.push_back("cursive " + where + " " + std::to_string(number(c, "GID")) + " entry " + a("EntryAnchor")
                          + " exit " + a("ExitAnchor"));
        }
    } else if (qobject_cast<QZYNffGPOSMarkBaseStruct *>(built(d)) || qobject_cast<QZYNffGPOSLut5Struct *>(d)) {
        // The children are told apart by class and not by name, so one loop serves mark-to-base,
        // mark-to-ligature and mark-to-mark subtables. Children that are no arrays match nothing
        // and are passed over.
        for (QZYNffNode *array : d->childNodes(3)) {
            const std::string name = array->name().toStdString();
            if (auto *m = qobject_cast<QZYNffGPOSMarkArray *>(array)) {
                for (unsigned e = 0; e < m->count(); ++e) {
                    m->load(e);
                    out.push_back("mark " + where + " " + name + " " + std::to_string(number(m, "GID")) + " "
                                  + std::to_string(number(m, "Class")) + " " + anchorText(m, " "));
                }
            } else if (auto *b = qobject_cast<QZYNffGPOSBaseOrMark2Array *>(array)) {
                // The base array and the second mark array share a node class. Only the name of
                // the anchor list below them differs, and it follows from the array's own name.
                const char *anchors = name == "Mark2Array" ? "Mark2Anchor" : "BaseAnchor";
                for (unsigned e = 0; e < b->count(); ++e) {
                    b->load(e);
                    out.push_back("base " + where + " " + name + " " + std::to_string(number(b, "GID")) + ": "
                                  + anchorListText(b->getChildNode<QZYNffGPOSAnchorList>(anchors), false));
                }
            } else if (auto *g = qobject_cast<QZYNffGPOSLigatureArray *>(array)) {
                for (unsigned e = 0; e < g->count(); ++e) {
                    g->load(e);
                    QZYNffGPOSLigCompList *comps = g->getChildNode<QZYNffGPOSLigCompList>("Component");
                    // Each component of a ligature gets its own line with its number, also when
                    // its anchor list is empty, so components cannot be confused.
                    for (unsigned j = 0; j < comps->count(); ++j) {
                        comps->load(j);
                        out.push_back("ligature " + where + " " + std::to_string(number(g, "GID")) + " "
                                      + std::to_string(j) + ": "
                                      + anchorListText(comps->getChildNode<QZYNffGPOSAnchorList>("LigatureAnchor"),
                                                       true));
                    }
                }
            }
        }
    }
}

// The lines of layout_subtables.py as the nodes show the subtables.
void dataLines(QZYNffNode *d, const std::string &where, std::vector<std::string> &out)
{
    // The substitution lists come first and can be used at once, since load() fills in their
    // elements. The context classes are structs whose children have to be built before they are
    // looked up. What matches none of them goes to gposLines().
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
            // The line starts with the resulting glyph. The component list includes the first,
            // covered glyph, as LigatureComponentsStartWithTheCoveredGlyph checks.
            out.push_back("lig " + where + " " + std::to_string(number(g, "LigGlyph")) + ": "
                          + spaced(g->getChildNode<QZYNffLayoutIndexList>("Component")));
        }
    } else if (auto *c = qobject_cast<QZYNffLayoutClassContextStruct *>(built(d))) {
        out.push_back("coverage " + where + ": " + spaced(c->getChildNode<QZYNffLayoutIndexList>("Coverage")));
        // Plain and chained class contexts share this branch. The presence of a backtrack class
        // definition tells them apart; it decides which definitions are printed and under which
        // name the rule child is found.
        const bool chained = c->getChildNode("BacktrackClassDef") != nullptr;
        for (const char *n : {"BacktrackClassDef", "InputClassDef", "LookaheadClassDef"})
            if (chained || std::string(n) == "InputClassDef")
                classLines(c, where, n, out);
        QZYNffOTFTabList *rules = c->getChildNode<QZYNffOTFTabList>("ClassRules");
        ASSERT_NE(rules, nullptr);
        // The rules of all class sets form one flat list, so r runs through the whole subtable and
        // does not start again for each set.
        for (unsigned r = 0; r < rules->count(); ++r) {
            rules->load(r);
            QZYNffNode *rule = built(rules->getChildNode(chained ? "ChainContextRule" : "ContextRule"));
            // A plain context rule has no backtrack or lookahead list. The lambda then gives an
            // empty string, and both kinds of rule make lines of the same shape.
            auto seq = [&](const char *n) {
                QZYNffLayoutIndexList *l = rule->getChildNode<QZYNffLayoutIndexList>(n);
                if (!l)
                    return std::string();
                // These lists hold class numbers and not glyph IDs, and the element name has to
                // say so.
                EXPECT_STREQ(l->elementName(), "Class");
                return spaced(l);
            };
            out.push_back("rule " + where + " " + std::to_string(r) + ": back " + seq("Backtrack") + " input "
                          + seq("Input") + " ahead " + seq("Lookahead") + " lookups "
                          + records(rule->getChildNode<QZYNffLayoutContextLookupList>("Lookup")));
        }
    } else if (auto *s = qobject_cast<QZYNffLayoutChainContextFmt3Struct *>(built(d))) {
        // This format has a coverage for each position in place of classes, and the whole subtable
        // is one rule. It therefore takes a single line.
        out.push_back("chain3 " + where + ": back " + coverages(s->getChildNode<QZYNffLayoutIndexListList>("Backtrack"))
                      + " input " + coverages(s->getChildNode<QZYNffLayoutIndexListList>("Input")) + " ahead "
                      + coverages(s->getChildNode<QZYNffLayoutIndexListList>("Lookahead")) + " lookups "
                      + records(s->getChildNode<QZYNffLayoutContextLookupList>("Lookup")));
    } else {
        gposLines(d, where, out);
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
            // A subtable without a data node adds nothing. The two sides can be equal only if the
            // script leaves out the same subtables.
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
    // The key holds font and table, so each pair has an output of its own. The font file and the
    // script are passed along with it, being the two things the output depends on.
    // FontsHoldEveryKind asks for the same outputs again.
    EXPECT_TRUE(cachedCommandOutput("layout_subtables_" + font + "_" + table,
                                    fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/layout_subtables.py' '" + path
                                        + "' 0 " + table,
                                    {path, std::string(VELMO_TEST_TOOLS) + "/layout_subtables.py"}, &text));
    return textLines(text);
}

} // namespace

class LayoutSubtableFonts : public ::testing::TestWithParam<FontTable> {};

TEST_P(LayoutSubtableFonts, DataNodesEqualFontTools)
{
    const std::string font = GetParam().file;
    const char *table = GetParam().table;
    QZYNffOTF f(QString::fromStdString(fontPath(font)), 1);
    std::vector<std::string> ours;
    // The log of the loads is dropped: only the lines are compared, and a format without a node
    // class may well warn.
    captureOut([&] { ours = ourLines(f, mainPath(font) + "/" + table); });
    const std::vector<std::string> theirs = fontToolsLines(font, table);
    expectSameLines(ours, theirs);
}

INSTANTIATE_TEST_SUITE_P(Fonts, LayoutSubtableFonts,
                         ::testing::ValuesIn(layoutFontTables()));

// Which kinds each font's comparison above covers.
TEST(LayoutSubtables, FontsHoldEveryKind)
{
    // Two outputs that both lack a kind of subtable would compare as equal. These cases make sure
    // that the fontTools side has at least one line of each kind listed.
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
        // rfind() with position 0 tests whether the line starts with the kind. The space at the
        // end of the kind matters: without it "lig" would also match the "ligature" lines of GPOS.
        for (const std::string &l : fontToolsLines(c.font, c.table))
            found = found || l.rfind(c.kind, 0) == 0;
        EXPECT_TRUE(found) << c.font << " " << c.table << " " << c.kind;
    }
}

namespace {

// A font to hang nodes under (its glyph count is what class lists use).
struct Host
{
    // The initialiser opens the font before the constructor body runs, so f is ready when the body
    // looks for the node. Tests declare their Host first, and it outlives the nodes they hang
    // under it.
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
    // Format 1 stores one difference for all covered glyphs. With -20, glyph 10 falls below zero
    // and glyph 30 does not, which gives one case with wrapping and one without.
    SingleSubstFormat1SubTab single = {0, {1, &cov1}, -20};
    // The node for type 1 takes the whole record and not the subtable itself, because it needs the
    // format to know how to read the data.
    SubTableStruct record = {0, 1, &single};
    QZYNffGSUBLut1GIDSUBList l(nullptr, h.root, 0);
    // The node can be made without data. It is then empty and has no converted list; both appear
    // with the setIntern() call below.
    EXPECT_EQ(l.count(), 0u);
    EXPECT_EQ(l.gidsublist(), nullptr);
    const std::string log = captureOut([&] { l.setIntern(&record); });
    EXPECT_TRUE(log.empty()) << log;
    ASSERT_EQ(l.count(), 2u);
    l.load(0);
    EXPECT_EQ(number(&l, "GID"), 10);
    // 10 - 20 is -10, and modulo 65536 that is 65526. A sum kept as a signed integer would show
    // -10 here.
    EXPECT_EQ(number(&l, "SUB"), 65526);
    l.load(1);
    EXPECT_EQ(number(&l, "SUB"), 10);
    EXPECT_FALSE(l.getChildNode<QZYNffValue>("SUB")->access() & 2);
    ASSERT_NE(l.gidsublist(), nullptr);
    // The converted list holds a pair for each covered glyph, although the subtable itself has
    // only the coverage and one number.
    EXPECT_EQ(l.gidsublist()->numsubs, 2u);
}

TEST(LayoutSubtables, CoverageShorterThanTheSets)
{
    Host h;
    uint16_t s1[] = {4, 5}, s2[] = {6}, s3[] = {7, 8, 9};
    // Five entries are needed because one case below claims five sequences. The last two are empty
    // and have no array.
    SequenceTable seqs[] = {{2, s1}, {1, s2}, {3, s3}, {0, nullptr}, {0, nullptr}};
    // The element count is the smaller of the two numbers, but only a lack of coverage is
    // reported. Five glyphs for three sequences give 3 elements and no message; three glyphs for
    // five sequences also give 3, with a warning.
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
        // The expected text is put together from the node's own path and the two counts, so it
        // holds wherever the node hangs.
        const std::string warning = "[WARNING] Node " + std::string(l.nodepath()->constData())
                                    + " : coverage table too short (only " + std::to_string(c.coverageGlyphs)
                                    + " of " + std::to_string(c.sequences) + " required GIDs).";
        // Compares in both directions: the warning must be there in the cases that call for it and
        // must be missing in the others.
        EXPECT_EQ(log.find(warning) != std::string::npos, c.warns) << log;
        if (c.elements) {
            // Every case that has elements has three, so element 2 exists. It pairs the third
            // covered glyph, 22, with the third sequence.
            l.load(2);
            EXPECT_EQ(number(&l, "GID"), 22);
            EXPECT_EQ(spaced(l.getChildNode<QZYNffLayoutIndexList>("Sequence")), "7 8 9");
        }
        // The node keeps the complete coverage, even where more glyphs are covered than there are
        // sequences to show.
        EXPECT_EQ(l.gidlist()->count, c.coverageGlyphs);
    }
    // Without an alternate-set array: no elements, no message.
    CoverageFormat1 cov = {2, glyphs};
    CoverageTable covt = {1, &cov};
    // The count claims two sets while the array pointer is null. The node has to test the pointer
    // and not trust the count.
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
    // The component count of 3 includes the covered glyph, so only the first two entries belong to
    // the ligature. The 0 is a filler that must not turn up in the result.
    uint16_t comps[] = {41, 42, 0};
    LigatureTable lig = {99, 3, comps};
    LigatureSetTable set = {1, nullptr, &lig};
    LigatureSubstFormat1SubTab sub = {0, &covt, 1, nullptr, &set};
    // Here the data is passed to the constructor, while the tests above bind it later with
    // setIntern(). Both ways have to lead to a filled list.
    QZYNffGSUBLut4LigatureList l(&sub, h.root, 0);
    ASSERT_EQ(l.count(), 1u);
    l.load(0);
    EXPECT_EQ(number(&l, "LigGlyph"), 99);
    // Glyph 40 comes from the coverage, followed by 3 - 1 = 2 glyphs from the array.
    EXPECT_EQ(spaced(l.getChildNode<QZYNffLayoutIndexList>("Component")), "40 41 42");
    ASSERT_NE(l.ligatureList(), nullptr);
    // Unbinding has to drop the converted list too, or the node would go on showing a ligature
    // that is no longer bound.
    l.setIntern(nullptr);
    EXPECT_EQ(l.ligatureList(), nullptr);
    EXPECT_EQ(l.count(), 0u);
}

TEST(LayoutSubtables, ClassRulesAndMissingClassDefinitions)
{
    Host h;
    // The glyph count is found from a node inside the font. It is the number of glyphs that class
    // 0 has to hold further down, where a class definition is missing.
    const int glyphs = QZYNffOTF::findNumberOfGlyphs(h.root, nullptr, 0);
    ASSERT_GT(glyphs, 100);
    // Class set 2 holds one rule of three input classes 2, 5, 7 and two
    // lookup records; no backtrack or lookahead class definition.
    uint16_t covered[] = {3};
    CoverageFormat1 cov = {1, covered};
    CoverageTable covt = {1, &cov};
    uint16_t values[] = {1, 2, 2, 3, 4, 5, 6, 7};
    // Format 1 gives a start glyph and one class for each glyph from there on. Glyph 10 has class
    // 1, glyphs 11 and 12 have class 2, and so on up to glyph 17 with class 7.
    ClassDefFormat1Table input = {1, 10, 8, values};
    // Only the second and third input classes are stored. The first one is the index of the class
    // set that holds the rule, which is 2 here.
    uint16_t classes[] = {5, 7}, back[1] = {}, ahead[1] = {};
    SubstLookupRecord recs[] = {{0, 4}, {2, 9}};
    ChainSubClassRuleTable rule = {};
    rule.BacktrackGlyphCount = 0;
    rule.BackTrack = back;
    // The count includes the first glyph of the input, although the array has one entry less.
    rule.InputGlyphCount = 3;
    rule.Input = classes;
    rule.LookaheadGlyphCount = 0;
    rule.LookAhead = ahead;
    rule.SubstCount = 2;
    rule.pSubstLookupRecord = recs;
    // Sets 0 and 1 stay zeroed and have no rules. They check that empty sets neither add elements
    // nor shift the class taken from the set index.
    ChainSubClassSetSubTable sets[3] = {};
    sets[2].ChainSubClassRuleCnt = 1;
    sets[2].pChainSubClassRuleSubTable = &rule;
    ChainContextSubstFormat2SubTab sub = {};
    sub.SubstFormat = 2;
    sub.pCoverageTable = &covt;
    // The format is stored beside the pointer and tells how the definition is to be read. For
    // backtrack and lookahead both stay zero, which is how a missing definition looks.
    sub.FormatOfInputClassDef = 1;
    sub.InputClassDef = &input;
    sub.ChainSubClassSetCnt = 3;
    sub.pChainSubClassSetTable = sets;
    QZYNffGSUBLut6Fmt2Struct s(nullptr, h.root, 0);
    EXPECT_TRUE(built(&s)->childNodes(3).isEmpty()) << "bound to null";
    const std::string log = captureOut([&] { s.setIntern(&sub); });
    // A missing class definition is allowed, so binding must not produce a message.
    EXPECT_TRUE(log.empty()) << log;
    built(&s);
    QZYNffLayoutIndexListList *b = s.getChildNode<QZYNffLayoutIndexListList>("BacktrackClassDef");
    ASSERT_NE(b, nullptr);
    // Without a definition, every glyph is in class 0. The list therefore has one class, and that
    // class holds all glyphs of the font.
    ASSERT_EQ(b->count(), 1u);
    b->load(0);
    EXPECT_EQ(b->getChildNode<QZYNffLayoutIndexList>("ClassGIDList")->count(), unsigned(glyphs));
    QZYNffLayoutIndexListList *in = s.getChildNode<QZYNffLayoutIndexListList>("InputClassDef");
    // The number of classes is the highest class in use plus one, 7 + 1 = 8. No definition stores
    // this number; it has to be worked out from the values.
    ASSERT_EQ(in->count(), 8u) << "classes 0 to 7";
    in->load(2);
    EXPECT_EQ(spaced(in->getChildNode<QZYNffLayoutIndexList>("ClassGIDList")), "11 12");
    QZYNffLayoutChainContextRuleList *rules = s.getChildNode<QZYNffLayoutChainContextRuleList>("ClassRules");
    ASSERT_EQ(rules->count(), 1u);
    rules->load(0);
    QZYNffNode *r = built(rules->getChildNode("ChainContextRule"));
    QZYNffLayoutIndexList *inputs = r->getChildNode<QZYNffLayoutIndexList>("Input");
    EXPECT_STREQ(inputs->elementName(), "Class");
    // The 2 is the index of the class set, put in front of the stored classes 5 and 7. Without it
    // the sequence would be one position short of its count.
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
    // In this format each position has a coverage of its own, the first one included, so the count
    // of 2 below equals the length of the array.
    CoverageTable inputs[] = {{1, &ca}, {1, &cb}};
    SubstLookupRecord recs[] = {{1, 7}};
    GPOSGSUBLut86Fmt3Union u = {};
    u.gsub.InputGlyphCount = 2;
    u.gsub.CoverageTabInput = inputs;
    u.gsub.SubstCount = 1;
    u.gsub.pSubstLookupRecord = recs;
    // A node of another class, as it remains when the list moves to a different format. It is
    // allocated with new because makeChildNode() deletes it; the pointer must not be used after
    // that call.
    QZYNffNode *old = new QZYNffGSUBLut1GIDSUBList(nullptr, h.root, 0);
    QZYNffLayoutChainContextFmt3Struct *s =
        QZYNff::makeChildNode<QZYNffLayoutChainContextFmt3Struct>(old, h.root, "Substitution", &u);
    EXPECT_EQ(h.root->getChildNode("Substitution"), s) << "the other node went";
    EXPECT_TRUE(s->isGSUB());
    built(s);
    EXPECT_EQ(s->getChildNode<QZYNffLayoutIndexListList>("Backtrack")->count(), 0u);
    EXPECT_EQ(coverages(s->getChildNode<QZYNffLayoutIndexListList>("Input")), "[1 2 3] [9]");
    EXPECT_EQ(records(s->getChildNode<QZYNffLayoutContextLookupList>("Lookup")), "1:7");
    // The node already has the wanted class, so the same pointer comes back. Only its data
    // changes, here to null, and its children go with it.
    EXPECT_EQ(QZYNff::makeChildNode<QZYNffLayoutChainContextFmt3Struct>(s, h.root, "Substitution", nullptr), s)
        << "re-bound";
    EXPECT_TRUE(built(s)->childNodes(3).isEmpty());
    delete s;
    // The parent is the same GSUB node as before, yet the answer is now false. The node's own name
    // decides, and it has to match "Substitution" as a whole, not just begin with it.
    QZYNffLayoutChainContextFmt3Struct gpos(nullptr, h.root, "Substitutions", 0);
    EXPECT_FALSE(gpos.isGSUB());
}

// ---------------------------------------------------------------- GPOS edits

namespace {

// The first font of the CJK collection alone, once per test program.
std::string cjkFont()
{
    // The static path lets the extraction run once only; later calls return the file already made.
    // Tests copy this font before they edit it, so it stays the unedited source for
    // fontToolsEdited().
    static std::string path;
    if (path.empty()) {
        path = tempDir() + "/cjk0-gpos.otf";
        EXPECT_EQ(runCommand(fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; "
                                                "TTFont(sys.argv[1], fontNumber=0).save(sys.argv[2])\" '"
                             + fontPath("NotoSansCJK-Regular.ttc") + "' '" + path + "'"),
                  0);
    }
    return path;
}

// fontTools applies Python statements (f the font, sub(L, S) GPOS subtable
// S of lookup L, extension unwrapped) to src and saves the result as dst.
bool fontToolsEdited(const std::string &src, const std::string &dst, const std::string &statements)
{
    // The script file is written anew for every call. The statements are pasted in at the top
    // level after sub(), so several of them are separated by newlines and must not be indented.
    const std::string script = tempDir() + "/edit.py";
    // Glyph names by index: the outline tables stay unread and are copied.
    EXPECT_TRUE(writeFile(script, "import sys\nfrom fontTools.ttLib import TTFont\nf = TTFont(sys.argv[1])\n"
                                  "f.setGlyphOrder(['glyph%05d' % i for i in range(f['maxp'].numGlyphs)])\n"
                                  "def sub(l, s):\n"
                                  "    t = f['GPOS'].table.LookupList.Lookup[l].SubTable[s]\n"
                                  "    return getattr(t, 'ExtSubTable', t)\n"
                                  + statements + "\nf.save(sys.argv[2])\n"));
    return runCommand(fontToolsPython() + " '" + script + "' '" + src + "' '" + dst + "'") == 0;
}

bool layoutSame(const std::string &a, const std::string &b)
{
    return runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/layout_compare.py' '" + a + "' 0 '" + b
                      + "' 0 GPOS > /dev/null")
           == 0;
}

// The first subtable (lookup, subtable) of a GPOS lookup type and format
// that test() accepts, its data node loaded.
struct Found
{
    // Stays at -1 when nothing was found, which is what the tests check first.
    int lookup = -1, sub = -1;
    // Points at the live data node of the subtable list. It is good only while this lookup and
    // subtable stay loaded: loading another one can bind the node to other data or replace it.
    QZYNffNode *data = nullptr;
};

Found findSubtable(QZYNffOTF &f, int type, int format, const std::function<bool(QZYNffNode *)> &test)
{
    Found r;
    QZYNffLayoutLookupList *l = node<QZYNffLayoutLookupList>(f, "/OTF/GPOS/LookupList");
    if (!l)
        return r;
    captureOut([&] {
        // Both loops end as soon as a subtable is accepted. Going on would load the next one and
        // take the node just found away from its subtable.
        for (unsigned i = 0; i < l->count() && r.lookup < 0; ++i) {
            l->load(i);
            if (number(l, "LookupType") != type)
                continue;
            QZYNffLayoutSubtableList *st = l->getChildNode<QZYNffLayoutSubtableList>("SubTable");
            for (unsigned k = 0; k < st->count() && r.lookup < 0; ++k) {
                st->load(k);
                // The order of the conditions matters: the test gets a node only if there is one,
                // and its children are built by then, so the predicates can look them up at once.
                if (number(st, "PosFormat") == format && st->dataNode() && test(built(st->dataNode())))
                    r = {int(i), int(k), st->dataNode()};
            }
        }
    });
    return r;
}

QByteArray at(const Found &s, const char *rest)
{
    // Gives paths such as /OTF/GPOS/LookupList#3/SubTable#0/Positioning/MarkArray#2/XCoord. The
    // element numbers in the path choose the elements, so it works whatever is loaded at the time.
    return "/OTF/GPOS/LookupList#" + QByteArray::number(s.lookup) + "/SubTable#" + QByteArray::number(s.sub)
           + "/Positioning/" + rest;
}

// The first placement or advance field a value format has.
const char *firstField(int valueFormat, const char **fontTools)
{
    // The four names stand in the order of the value format's lowest four bits. A format of 4 has
    // only bit 2 set and gives XAdv for the node and XAdvance for fontTools.
    static const char *ours[] = {"XPlc", "YPlc", "XAdv", "YAdv"};
    static const char *theirs[] = {"XPlacement", "YPlacement", "XAdvance", "YAdvance"};
    for (int bit = 0; bit < 4; ++bit)
        if (valueFormat & (1 << bit)) {
            *fontTools = theirs[bit];
            return ours[bit];
        }
    // Reached when the format has none of these four bits. The searches that lead here accept only
    // subtables with one of them set, so the tests get a field name.
    return nullptr;
}

// Saves f as ours, has fontTools make the same edit on src, and compares.
void expectOnlyTheEdit(QZYNffOTF &f, const std::string &src, const std::string &ours, const std::string &edit)
{
    std::string log;
    log = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(ours)), 1); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    const std::string expected = tempDir() + "/expected.otf";
    // The expected font comes from the unedited source, with the same change made by fontTools.
    // Comparing with it shows both a missing edit and any change beyond it. ASSERT leaves this
    // helper only, not the calling test.
    ASSERT_TRUE(fontToolsEdited(src, expected, edit)) << edit;
    EXPECT_TRUE(layoutSame(expected, ours)) << edit;
    EXPECT_TRUE(otsSanitizes(ours));
}

} // namespace

TEST(GposEdits, SingleAdjustmentFormat1EditsTheSharedRecord)
{
    const std::string src = cjkFont(), ours = copyToTemp(src, "single1.otf");
    QZYNffOTF f(QString::fromStdString(ours), 0);
    // Two elements are needed because the test looks at element 0 and element 1, and the mask
    // makes sure that there is a field firstField() can name.
    const Found s = findSubtable(f, 1, 1, [](QZYNffNode *d) {
        QZYNffGPOSLut1GIDValueList *l = d->getChildNode<QZYNffGPOSLut1GIDValueList>("GIDValues");
        return l && l->count() >= 2 && (number(d, "ValueFormat") & 0xF);
    });
    ASSERT_GE(s.lookup, 0);
    const char *theirs = nullptr;
    const char *field = firstField(number(s.data, "ValueFormat"), &theirs);
    QZYNffGPOSLut1GIDValueList *l = s.data->getChildNode<QZYNffGPOSLut1GIDValueList>("GIDValues");
    l->load(1);
    EXPECT_FALSE(l->getChildNode<QZYNffValue>(field)->access() & 2) << "element 1 shows the shared record";
    // The record that all glyphs share is edited through the first element, so that one is loaded
    // again before its right to edit is checked.
    l->load(0);
    ASSERT_TRUE(l->getChildNode<QZYNffValue>(field)->access() & 2);
    // Worked out from the present value, so the edit is a real change whatever the font holds.
    const int v = number(l, field) + 7;
    captureOut([&] { f.changeINumber(at(s, "GIDValues#0/") + field, v, true); });
    QZYNffGPOSLut1GIDValueList *again = node<QZYNffGPOSLut1GIDValueList>(f, at(s, "GIDValues"));
    ASSERT_NE(again, nullptr);
    // In format 1 all covered glyphs share one value record. After an edit of element 0 each
    // element has to show the new number, also those that are read-only.
    for (unsigned e = 0; e < again->count(); ++e) {
        again->load(e);
        ASSERT_EQ(number(again, field), v) << e;
    }
    EXPECT_TRUE(f.findNode("/OTF/GPOS")->isModified());
    expectOnlyTheEdit(f, src, ours,
                      "sub(" + std::to_string(s.lookup) + ", " + std::to_string(s.sub) + ").Value." + theirs + " = "
                          + std::to_string(v));
}

TEST(GposEdits, SingleAdjustmentFormat2EditsOneRecord)
{
    const std::string src = cjkFont(), ours = copyToTemp(src, "single2.otf");
    QZYNffOTF f(QString::fromStdString(ours), 0);
    // The search asks for three elements because the edit goes to element 2, which cannot be
    // mistaken for the first or a shared record.
    const Found s = findSubtable(f, 1, 2, [](QZYNffNode *d) {
        QZYNffGPOSLut1GIDValueList *l = d->getChildNode<QZYNffGPOSLut1GIDValueList>("GIDValues");
        return l && l->count() >= 3 && (number(d, "ValueFormat") & 0xF);
    });
    ASSERT_GE(s.lookup, 0);
    const char *theirs = nullptr;
    const char *field = firstField(number(s.data, "ValueFormat"), &theirs);
    QZYNffGPOSLut1GIDValueList *l = s.data->getChildNode<QZYNffGPOSLut1GIDValueList>("GIDValues");
    l->load(2);
    // Format 2 has a value record for each glyph, so here an element other than the first can be
    // edited. The matching Python statement changes Value[2] and nothing else.
    EXPECT_TRUE(l->getChildNode<QZYNffValue>(field)->access() & 2);
    const int v = number(l, field) - 11;
    captureOut([&] { f.changeINumber(at(s, "GIDValues#2/") + field, v, true); });
    expectOnlyTheEdit(f, src, ours,
                      "sub(" + std::to_string(s.lookup) + ", " + std::to_string(s.sub) + ").Value[2]." + theirs
                          + " = " + std::to_string(v));
}

TEST(GposEdits, ClassPairValue)
{
    const std::string src = fontPath("DejaVuSans.ttf"), ours = copyToTemp(src, "classpair.ttf");
    QZYNffOTF f(QString::fromStdString(ours), 0);
    // More than two classes on each side make sure that Class1Record 2 and Class2Record 1 exist.
    // The 4 is the advance width bit, without which there would be no XAdv1 to edit.
    const Found s = findSubtable(f, 2, 2, [](QZYNffNode *d) {
        return number(d, "Class1Count") > 2 && number(d, "Class2Count") > 2 && (number(d, "ValueFormat1") & 4);
    });
    ASSERT_GE(s.lookup, 0);
    const int c2count = number(s.data, "Class2Count");
    // The matrix is shown row by row, with all second classes for one first class together. With
    // five second classes, the element would be 2 * 5 + 1 = 11.
    const int e = 2 * c2count + 1; // Class1Record 2, Class2Record 1
    QZYNffOTFTabList *l = s.data->getChildNode<QZYNffOTFTabList>("ClassPairValues");
    EXPECT_EQ(int(l->count()), number(s.data, "Class1Count") * c2count);
    l->load(unsigned(e));
    EXPECT_EQ(number(l, "Class1"), 2);
    EXPECT_EQ(number(l, "Class2"), 1);
    const int v = number(l, "XAdv1") + 33;
    // The path is put together by hand, since at() takes a fixed text and the element number is
    // known only now.
    captureOut([&] { f.changeINumber(at(s, "ClassPairValues#") + QByteArray::number(e) + "/XAdv1", v, true); });
    expectOnlyTheEdit(f, src, ours,
                      "sub(" + std::to_string(s.lookup) + ", " + std::to_string(s.sub)
                          + ").Class1Record[2].Class2Record[1].Value1.XAdvance = " + std::to_string(v));
}

TEST(GposEdits, MarkAndBaseAnchors)
{
    const std::string src = fontPath("DejaVuSans.ttf"), ours = copyToTemp(src, "markbase.ttf");
    QZYNffOTF f(QString::fromStdString(ours), 0);
    // The search asks for enough marks and bases for the elements used below, mark 2 and base 1.
    const Found s = findSubtable(f, 4, 1, [](QZYNffNode *d) {
        auto *m = d->getChildNode<QZYNffGPOSMarkArray>("MarkArray");
        auto *b = d->getChildNode<QZYNffGPOSBaseOrMark2Array>("BaseArray");
        return m && b && m->count() > 2 && b->count() > 1;
    });
    ASSERT_GE(s.lookup, 0);
    QZYNffGPOSMarkArray *m = s.data->getChildNode<QZYNffGPOSMarkArray>("MarkArray");
    m->load(2);
    const int x = number(m, "XCoord") + 5;
    QZYNffGPOSBaseOrMark2Array *b = s.data->getChildNode<QZYNffGPOSBaseOrMark2Array>("BaseArray");
    b->load(1);
    QZYNffGPOSAnchorList *anchors = b->getChildNode<QZYNffGPOSAnchorList>("BaseAnchor");
    ASSERT_GT(anchors->count(), 0u);
    anchors->load(0);
    // The element number in the path and the index in the Python statement mean the same anchor
    // only if element 0 has class 0.
    EXPECT_EQ(number(anchors, "Class"), 0);
    const int y = number(anchors, "YCoord") - 9;
    // Both edits go into one save, which shows that writing one array does not undo the change in
    // the other.
    captureOut([&] {
        f.changeINumber(at(s, "MarkArray#2/XCoord"), x, true);
        f.changeINumber(at(s, "BaseArray#1/BaseAnchor#0/YCoord"), y, true);
    });
    const std::string sub = "sub(" + std::to_string(s.lookup) + ", " + std::to_string(s.sub) + ")";
    expectOnlyTheEdit(f, src, ours,
                      sub + ".MarkArray.MarkRecord[2].MarkAnchor.XCoordinate = " + std::to_string(x) + "\n" + sub
                          + ".BaseArray.BaseRecord[1].BaseAnchor[0].YCoordinate = " + std::to_string(y));
}

TEST(GposEdits, LigatureComponentAnchor)
{
    const std::string src = fontPath("DejaVuSans.ttf"), ours = copyToTemp(src, "markligature.ttf");
    QZYNffOTF f(QString::fromStdString(ours), 0);
    // A component anchor of the highest class there is (2 where one has it).
    int lig = -1, comp = -1, anchor = -1, best = -1;
    // The predicate also notes where the anchor is: ligature, component and position in the anchor
    // list. It accepts the first subtable that has any anchor, so the highest class is looked for
    // within that subtable.
    const Found s = findSubtable(f, 5, 1, [&](QZYNffNode *d) {
        auto *g = d->getChildNode<QZYNffGPOSLigatureArray>("LigatureArray");
        for (unsigned i = 0; g && i < g->count(); ++i) {
            g->load(i);
            auto *c = g->getChildNode<QZYNffGPOSLigCompList>("Component");
            for (unsigned j = 0; j < c->count(); ++j) {
                c->load(j);
                auto *a = c->getChildNode<QZYNffGPOSAnchorList>("LigatureAnchor");
                for (unsigned k = 0; k < a->count(); ++k) {
                    a->load(k);
                    const int cls = number(a, "Class");
                    // Once an anchor of class 2 has been found the position is kept, so the first
                    // such anchor is the one used.
                    if (cls > best && best != 2) {
                        best = cls;
                        lig = int(i), comp = int(j), anchor = int(k);
                    }
                }
            }
        }
        return lig >= 0;
    });
    ASSERT_GE(s.lookup, 0);
    // The node path counts list elements, while the Python statement further down is indexed by
    // class. The two differ where a component lacks an anchor for a lower class, so both numbers
    // were noted.
    const QByteArray path = at(s, "LigatureArray#") + QByteArray::number(lig) + "/Component#"
                            + QByteArray::number(comp) + "/LigatureAnchor#" + QByteArray::number(anchor) + "/YCoord";
    // The search went on through the remaining ligatures, so other elements are loaded by now.
    // Reading by path loads the right ones again.
    const int y = f.findINumber(path) + 12;
    captureOut([&] { f.changeINumber(path, y, true); });
    expectOnlyTheEdit(f, src, ours,
                      "sub(" + std::to_string(s.lookup) + ", " + std::to_string(s.sub) + ").LigatureArray.LigatureAttach["
                          + std::to_string(lig) + "].ComponentRecord[" + std::to_string(comp) + "].LigatureAnchor["
                          + std::to_string(best) + "].YCoordinate = " + std::to_string(y));
}

TEST(GposEdits, CursiveEntryAnchor)
{
    const std::string fea = tempDir() + "/cursive.fea", src = tempDir() + "/cursive.ttf";
    // Glyph b has no entry anchor and stands between two glyphs that have both. Moving from
    // element to element therefore has to remove the child node and bring it back.
    ASSERT_TRUE(writeFile(fea, "feature curs { pos cursive a <anchor 100 200> <anchor 300 400>;\n"
                               "pos cursive b <anchor NULL> <anchor 500 600>;\n"
                               "pos cursive c <anchor 10 20> <anchor 30 40>; } curs;\n"));
    ASSERT_EQ(runCommand(fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; "
                                            "from fontTools.feaLib.builder import addOpenTypeFeatures; "
                                            "f=TTFont(sys.argv[1]); addOpenTypeFeatures(f, sys.argv[2]); "
                                            "f.save(sys.argv[3])\" '"
                         + fontPath("DejaVuSans.ttf") + "' '" + fea + "' '" + src + "'"),
              0);
    const std::string ours = copyToTemp(src, "cursive-edited.ttf");
    QZYNffOTF f(QString::fromStdString(ours), 0);
    // Any cursive subtable will do, because the feature text above makes the only one.
    const Found s = findSubtable(f, 3, 1, [](QZYNffNode *) { return true; });
    ASSERT_GE(s.lookup, 0);
    QZYNffGPOSLut3List *l = qobject_cast<QZYNffGPOSLut3List *>(s.data);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->count(), 3u);
    l->load(1); // b: an exit anchor only
    // A missing anchor means no child node at all, and not a node with zero coordinates, which
    // would look like an anchor at the origin.
    EXPECT_EQ(l->getChildNode("EntryAnchor"), nullptr);
    ASSERT_NE(l->getChildNode("ExitAnchor"), nullptr);
    l->load(2);
    ASSERT_NE(l->getChildNode("EntryAnchor"), nullptr) << "comes back with the next element";
    // For this lookup type the data node is itself the list, so the element number follows
    // Positioning directly. at() puts a slash there and cannot build this path.
    const QByteArray entry = "/OTF/GPOS/LookupList#" + QByteArray::number(s.lookup) + "/SubTable#"
                             + QByteArray::number(s.sub) + "/Positioning#0/EntryAnchor/XCoord";
    // Reads element 0 by path while element 2 is loaded, so the value also shows that the path
    // chooses the element: it is 100 from glyph a and not 10 from glyph c.
    EXPECT_EQ(f.findINumber(entry), 100);
    captureOut([&] { f.changeINumber(entry, 111, true); });
    expectOnlyTheEdit(f, src, ours,
                      "sub(" + std::to_string(s.lookup) + ", " + std::to_string(s.sub)
                          + ").EntryExitRecord[0].EntryAnchor.XCoordinate = 111");
}

TEST(GposEdits, ReadOnlyValuesAndAnUneditedForcedSave)
{
    const std::string src = fontPath("DejaVuSans.ttf"), ours = copyToTemp(src, "gposforced.ttf");
    QZYNffOTF f(QString::fromStdString(ours), 0);
    const Found s = findSubtable(f, 2, 2, [](QZYNffNode *) { return true; });
    ASSERT_GE(s.lookup, 0);
    // Only placement and advance values and coordinates can be edited.
    for (const char *rel : {"CoverageFormat", "ValueFormat1", "Class1Count", "ClassPairCount", "ClassPairValues#0/Class1",
                            "ClassPairValues#0/Class2", "Coverage#0/GID", "ClassDef1#0/ClassGIDList#0/GID"}) {
        // The paths reach down to glyph lists inside class lists, and each lookup builds what it
        // needs on the way. A null result would mean a wrong name, hence the ASSERT before the
        // access check.
        QZYNffValue *v = node<QZYNffValue>(f, at(s, rel));
        ASSERT_NE(v, nullptr) << rel;
        EXPECT_FALSE(v->access() & 2) << rel;
    }
    EXPECT_TRUE(node<QZYNffValue>(f, at(s, "ClassPairValues#0/XAdv1"))->access() & 2);
    // Looking at all these values must not mark the table as modified. This has to be checked
    // before forceSave(), which asks for a rewrite.
    EXPECT_FALSE(f.findNode("/OTF/GPOS")->isModified());
    captureOut([&] { f.findNode("/OTF/GPOS")->forceSave(); });
    // The statement "pass" makes the expected font a plain copy through fontTools, so the rebuilt
    // table has to hold exactly what the source holds.
    expectOnlyTheEdit(f, src, ours, "pass");
}

// ---------------------------------------------------------------- GPOS nodes over built subtables

TEST(GposNodes, ValueFormatsMakeTheirNodes)
{
    Host h;
    // A record has one number for each bit set in the format, in the order of the bits. 0x0005 is
    // 1 + 4, placement and advance in x; 0x0055 adds 0x10 and 0x40, the device offsets for the
    // same two fields.
    struct
    {
        uint16_t format;
        std::vector<const char *> children;
        std::vector<int16_t> record;
    } cases[] = {
        {0, {"GID"}, {}},
        {0x0005, {"GID", "XPlc", "XAdv"}, {-4, 250}},
        {0x0055, {"GID", "XPlc", "XAdv", "XPlcDev", "XAdvDev"}, {-4, 250, 0x1C, 0x2A}},
    };
    uint16_t glyphs[] = {7, 9};
    CoverageFormat1 cov = {2, glyphs};
    CoverageTable covt = {1, &cov};
    for (auto &c : cases) {
        // Each glyph gets its own copy of the numbers. That way the save further down can show
        // that it wrote to one record and left the other alone.
        std::vector<int16_t> a = c.record, b = c.record;
        ValueRecord values[2] = {{a.data(), {}}, {b.data(), {}}};
        SingleAdjustPos2SubTab sub = {0, &covt, c.format, 2, values};
        SubTableStruct record = {0, 2, &sub};
        QZYNffGPOSLut1Struct s(&record, h.root, 0);
        built(&s);
        EXPECT_EQ(number(&s, "ValueFormat"), c.format);
        // A format of 0x0055 is shown as "85" and not in hexadecimal, unlike the device offsets
        // below.
        EXPECT_EQ(text(&s, "ValueFormat"), QString::number(c.format)) << "decimal";
        QZYNffGPOSLut1GIDValueList *l = s.getChildNode<QZYNffGPOSLut1GIDValueList>("GIDValues");
        ASSERT_EQ(l->count(), 2u);
        l->load(1);
        // The element's children in order: the declared names, each made.
        const std::vector<QZYNffPath> &names = l->childNames();
        // Names and nodes are both counted, so a child for a field that the format leaves out
        // would be noticed as well as a missing one.
        ASSERT_EQ(names.size(), c.children.size()) << c.format;
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_STREQ(names[i], c.children[i]);
            EXPECT_NE(l->getChildNode(names[i]), nullptr) << names[i];
        }
        EXPECT_EQ(int(l->childNodes(3).size()), int(c.children.size()));
        EXPECT_EQ(number(l, "GID"), 9);
        // Only the last case has device offsets. They are shown in hexadecimal and cannot be
        // edited, while the advance beside them can.
        if (c.format & 0x10) {
            EXPECT_EQ(text(l, "XPlcDev").left(2), "0x");
            EXPECT_FALSE(l->getChildNode<QZYNffValue>("XAdvDev")->ownAccess() & 2);
            EXPECT_TRUE(l->getChildNode<QZYNffValue>("XAdv")->ownAccess() & 2);
        }
        // Saving writes record i from element i, nothing for format 0.
        if (c.format) {
            // Changes the node's value only. The number reaches the record with saveChildNodes(),
            // which is why the arrays are looked at after that call.
            captureOut([&] { l->getChildNode<QZYNffValue>("XAdv")->setINumber(999); });
            s.saveChildNodes();
            // Element 1 is loaded and belongs to the second record. Its advance is at index 1
            // because the placement comes first; the record of the other glyph keeps its 250.
            EXPECT_EQ(b[1], 999);
            EXPECT_EQ(a[1], 250);
        } else {
            // With format 0 there are no numbers behind the records. Saving must still work and
            // must not write through their pointers.
            s.saveChildNodes();
        }
    }
}

TEST(GposNodes, PairSetsAndTheClassMatrix)
{
    // A font of ten glyphs for the class lists.
    const std::string path = tempDir() + "/ten.ttf";
    // The three tables are enough to open the file. With only ten glyphs, the list of class 0
    // below can be written out in full.
    ASSERT_TRUE(writeFile(path, makeFont({{"head", headTable()}, {"hhea", hheaTable()}, {"maxp", maxpTable(10)}})));
    QZYNffOTF f(QString::fromStdString(path), 1);
    QZYNffNode *root = nullptr;
    captureOut([&] {
        EXPECT_EQ(f.findINumber("/OTF/maxp/Struct/numGlyphs"), 10); // the font node's children built first
        root = f.findNode("/OTF");
    });
    ASSERT_NE(root, nullptr);
    // Format 1: two pair sets of three and two records.
    uint16_t covered[] = {4, 8};
    CoverageFormat1 cov = {2, covered};
    CoverageTable covt = {1, &cov};
    // The five advances are all different, so the number an element shows tells which record it
    // was read from.
    int16_t adv[5] = {10, 20, 30, 40, 50};
    // The value format 0x0004 has a single field, so each record points at one number. The second
    // value of each pair is null because its format is 0.
    ValueRecord v1[5] = {{&adv[0], {}}, {&adv[1], {}}, {&adv[2], {}}, {&adv[3], {}}, {&adv[4], {}}};
    PairValueRecord set1[3] = {{1, &v1[0], nullptr}, {2, &v1[1], nullptr}, {3, &v1[2], nullptr}};
    PairValueRecord set2[2] = {{5, &v1[3], nullptr}, {6, &v1[4], nullptr}};
    PairSetTable sets[2] = {{3, set1}, {2, set2}};
    {
        // (A node replaces its namesake under the same parent: one at a time.)
        PairPositionFormat1Subtable fmt1 = {0, &covt, 0x0004, 0, 2, nullptr, sets};
        QZYNffGPOSLut2Fmt1Struct s1(&fmt1, root, 0);
        built(&s1);
        QZYNffOTFTabList *pairs = s1.getChildNode<QZYNffOTFTabList>("GIDPairValues");
        ASSERT_EQ(pairs->count(), 5u);
        // The first set takes elements 0 to 2, so element 3 is the first one of the second set,
        // with first glyph 8, second glyph 5 and the fourth advance, 40.
        pairs->load(3);
        EXPECT_EQ(number(pairs, "GID1"), 8) << "the first record of the second set";
        EXPECT_EQ(number(pairs, "GID2"), 5);
        EXPECT_EQ(number(pairs, "XAdv1"), 40);
        const std::vector<QZYNffPath> &names = pairs->childNames();
        // The value of the first glyph comes before the second glyph: GID1, XAdv1, GID2. The
        // second value format is 0 and adds no name.
        ASSERT_EQ(names.size(), 3u);
        EXPECT_STREQ(names[1], "XAdv1");
        EXPECT_STREQ(names[2], "GID2");
        EXPECT_EQ(pairs->childNodes(3).size(), 3);
    }
    // Format 2: 3 x 4 classes; glyphs 3 and 7 class 1, glyph 5 class 2.
    ClassRangeRecord ranges[] = {{3, 3, 1}, {5, 5, 2}, {7, 7, 1}};
    ClassDefFormat2Table def1 = {2, 3, ranges};
    int16_t matrix[12];
    Class2Record rows[3][4];
    Class1Record c1[3];
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 4; ++b) {
            // Each number tells its own place: 102 belongs to first class 1 and second class 2. A
            // mix-up of rows and columns would show 201 instead.
            matrix[a * 4 + b] = int16_t(100 * a + b);
            // The second value record has no numbers, in keeping with a second value format of 0.
            rows[a][b] = {{&matrix[a * 4 + b], {}}, {nullptr, {}}};
        }
        c1[a].pClass2Record = rows[a];
    }
    PairPositionFormat2Subtable fmt2 = {};
    fmt2.PosFormat = 2;
    fmt2.CoverageTab = &covt;
    fmt2.ValueFormat1 = 0x0004;
    fmt2.Class1Count = 3;
    fmt2.Class2Count = 4;
    fmt2.pClass1Record = c1;
    // The format says which kind of structure the pointer leads to. The second class definition is
    // left zeroed, and the test reads no list from it.
    fmt2.ClassDefFormat1TabFormat = 2;
    fmt2.pClassDefFormat1Tab = &def1;
    QZYNffGPOSLut2Fmt2Struct s2(&fmt2, root, 0);
    built(&s2);
    QZYNffLayoutIndexListList *classes = s2.getChildNode<QZYNffLayoutIndexListList>("ClassDef1");
    ASSERT_EQ(classes->count(), 3u);
    classes->load(0);
    // Class 0 is stored nowhere. It is made of the glyphs 0 to 9 without 3, 5 and 7, which the
    // ranges put into classes 1 and 2.
    EXPECT_EQ(spaced(classes->getChildNode<QZYNffLayoutIndexList>("ClassGIDList")), "0 1 2 4 6 8 9");
    classes->load(1);
    EXPECT_EQ(spaced(classes->getChildNode<QZYNffLayoutIndexList>("ClassGIDList")), "3 7");
    QZYNffOTFTabList *cp = s2.getChildNode<QZYNffOTFTabList>("ClassPairValues");
    ASSERT_EQ(cp->count(), 12u);
    // Element 6 is row 1 and column 2 of the matrix, since 1 * 4 + 2 = 6.
    cp->load(6);
    EXPECT_EQ(number(cp, "Class1"), 1);
    EXPECT_EQ(number(cp, "Class2"), 2);
    EXPECT_EQ(number(cp, "XAdv1"), 102);
    EXPECT_EQ(cp->getChildNode("XAdv2"), nullptr);
    // As above, the node takes the new value first and the matrix gets it from saveChildNodes().
    // The neighbour at index 5 has to keep its 101.
    captureOut([&] { cp->getChildNode<QZYNffValue>("XAdv1")->setINumber(-77); });
    s2.saveChildNodes();
    EXPECT_EQ(matrix[6], -77) << "Class1Record 1, Class2Record 2";
    EXPECT_EQ(matrix[5], 101);
}

TEST(GposNodes, AnchorFormatsAndDeviceLists)
{
    Host h;
    LayoutDeviceEntry deltas[] = {{12, -3}, {13, 1}};
    GPOSAnchor anchors[3] = {};
    // Each entry is a class followed by the anchor: format, coordinates, the two device lists and
    // the point number. The three anchors have formats 3, 1 and 2, and only the first has any
    // deltas.
    anchors[0] = {0, {3, 10, 20, {2, deltas}, {0, nullptr}, 0xFFFF}};
    anchors[1] = {1, {1, 30, 40, {0, nullptr}, {0, nullptr}, 0xFFFF}};
    anchors[2] = {2, {2, 50, 60, {0, nullptr}, {0, nullptr}, 17}};
    GPOSAnchorList list = {3, anchors};
    QZYNffGPOSAnchorList l(&list, h.root, "BaseAnchor", 0);
    ASSERT_EQ(l.count(), 3u);
    l.load(0);
    QZYNffLayoutDeviceTable *x = l.getChildNode<QZYNffLayoutDeviceTable>("XDevTab");
    ASSERT_NE(x, nullptr);
    // The list for y has no entries, yet its node is there. The anchor format decides whether the
    // device nodes exist, not what they hold.
    ASSERT_NE(l.getChildNode("YDevTab"), nullptr);
    ASSERT_EQ(x->count(), 2u);
    x->load(0);
    EXPECT_EQ(number(x, "DeltaValue"), -3);
    EXPECT_FALSE(x->getChildNode<QZYNffValue>("DeltaValue")->ownAccess() & 2);
    // The 0xFFFF of the record is shown as an unsigned number, 65535 and not -1.
    EXPECT_EQ(number(&l, "AnchPnt"), 65535);
    // Leaving the format 3 anchor removes the device nodes, so the pointer x fetched above must
    // not be used from here on.
    l.load(1);
    EXPECT_EQ(l.getChildNode("XDevTab"), nullptr) << "format 1 has no device lists";
    EXPECT_EQ(l.getChildNode("YDevTab"), nullptr);
    EXPECT_EQ(number(&l, "Class"), 1);
    l.load(2);
    EXPECT_EQ(number(&l, "AnchPnt"), 17);
    l.load(0);
    EXPECT_NE(l.getChildNode("XDevTab"), nullptr) << "and back for format 3";
    // The anchor struct: device lists between "YCoord" and "AnchPnt".
    QZYNffGPOSAnchorStruct a(&anchors[0].anchor, h.root, "EntryAnchor", 0);
    // The two device lists make the difference between these six children and the four that are
    // left after binding a format 1 anchor below.
    ASSERT_EQ(built(&a)->childNodes(3).size(), 6);
    EXPECT_NE(a.getChildNode("XDevTab"), nullptr);
    EXPECT_NE(a.getChildNode("YDevTab"), nullptr);
    // The same struct node is bound to an anchor of another format. Its set of children has to
    // follow the new format and not stay as it was first built.
    a.setIntern(&anchors[1].anchor);
    EXPECT_EQ(built(&a)->childNodes(3).size(), 4);
}

} // namespace test_layoutsubtables
} // namespace
