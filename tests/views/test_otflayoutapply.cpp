// The lookup display base and the application of lookup records through
// the layout node tree: the title of every table and type, NoIndex, the
// font of a collection; lookup records of chaining rules of a fixture font
// (tests/tools/layout_viewer_fixture.py) applied as hb-shape applies them
// with only the rule's feature on, DejaVu Sans 'kern' pairs applied as
// hb-shape kerns them, and the record cases with their messages in order:
// an empty record list, a multiple substitution followed by a single one at
// input position 1, a position past the end, an alternate lookup, a pair
// subtable of format 3, a pair without adjustment, extension lookups, the
// rule warning of a font in a collection.
#include <gtest/gtest.h>

#include <regex>

#include "layoutviewfixture.h"
#include "otfapplyfuncs.h"
#include "otfgsubdisplay4.h"
#include "otflayoutapply.h"
#include "otflookupdisplay.h"
#include "qzynapplication.h"
#include "qzynfflayoutcontext.h"
#include "qzynffotftabnode.h"
#include "ttlayout.h"
#include "qzynffotfmainnode.h"
#include "viewsapp.h"

// Checks lookup displays and record application against fixed expectations and against hb-shape.
// The helpers reach into a font's node tree: one gives a handle on a whole lookup list, another
// the first record list of a rule. A sequence of glyph ids is built, the records or a single
// lookup are applied to it at a position, and the outcome is read back as glyph, offsets and
// advance. Messages are part of the result: they are captured from standard output, so the fixture
// has to point the application's log there before a test compares them.
VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_otflayoutapply {

using namespace velmotest;
using namespace layoutview;

namespace {

// A display that only binds lookups, its members settable for titles.
class Probe : public OTFLookupDisplay
{
public:
    // Writes the three values directly, with no lookup bound, so the title table can use
    // combinations that no font needs to contain, such as a type of -2.
    void set(int table, unsigned index, int type)
    {
        m_layout_table = table;
        m_lookup_index = index;
        m_lookup_type = type;
    }
};

// The first lookup record list below subtable 0 of a lookup (rule set 0,
// rule 0 of glyph and class rules).
QZYNffNode *firstRecords(QZYNffNode *n, int depth = 0)
{
    // The search goes depth first and gives up below depth 8. Null means that no record list was
    // found or that a list on the way could not be loaded.
    if (!n || depth > 8)
        return nullptr;
    if (qobject_cast<QZYNffLayoutContextLookupList *>(n))
        return n;
    // A list shows the children of its loaded element, so element 0 is loaded before descending.
    // This is what selects rule set 0 and rule 0, and it leaves those lists standing at element 0
    // afterwards.
    if (QZYNffList *l = qobject_cast<QZYNffList *>(n))
        if (!l->load(0))
            return nullptr;
    for (QZYNffNode *c : n->childNodes(3))
        if (QZYNffNode *r = firstRecords(c, depth + 1))
            return r;
    return nullptr;
}

// Gives the records of the first rule in subtable 0. Each step that fails turns into a null node,
// and the handle is then made on null, so callers assert listNode() before they apply anything.
// The data node is called Positioning in GPOS and Substitution in GSUB.
QZYNffXNode recordsOf(QZYNffOTF &f, const char *table, unsigned lookup, unsigned font = 0)
{
    QZYNffList *l = lookupList(f, table, lookup, font);
    QZYNffList *subtables = l ? qobject_cast<QZYNffList *>(l->findNode("SubTable", 3)) : nullptr;
    QZYNffNode *records = subtables && subtables->load(0) ? firstRecords(subtables->findNode(
                                                                QByteArray(table) == "GPOS" ? "Positioning"
                                                                                            : "Substitution",
                                                                3))
                                                          : nullptr;
    return QZYNffXNode(records);
}

// The handle stands for the lookup list itself, not for one lookup: index 0 serves only to reach
// the list, and the lookup to apply is named later by its number.
QZYNffXNode lookupsOf(QZYNffOTF &f, const char *table, unsigned font = 0)
{
    return QZYNffXNode(lookupList(f, table, 0, font));
}

// The common form in which both sides are compared. Offsets and horizontal advance are in font
// units; a vertical advance is not kept. Equality and the stream operator let gtest compare whole
// vectors and print a mismatch as gid@x,y+advance.
struct Glyph
{
    uint32_t gid;
    int xoff, yoff, adv;
    bool operator==(const Glyph &o) const
    {
        return gid == o.gid && xoff == o.xoff && yoff == o.yoff && adv == o.adv;
    }
};

std::ostream &operator<<(std::ostream &os, const Glyph &g)
{
    return os << g.gid << "@" << g.xoff << "," << g.yoff << "+" << g.adv;
}

// hb-shape's glyphs with only the features given (the default ones off).
std::vector<Glyph> shape(const std::string &font, const std::string &text, const std::string &features)
{
    // Numbers the output files, so each call writes and reads a file of its own.
    static int n = 0;
    const std::string out = tempDir() + "/layoutapply-hb" + std::to_string(++n) + ".json";
    // The wanted features follow the switched-off ones because the later setting of a tag wins in
    // HarfBuzz: "-kern" in this list followed by "+kern" shapes with kerning.
    const std::string off = "-ccmp,-locl,-liga,-clig,-calt,-kern,-mark,-mkmk,-rlig,-rclt,-curs";
    const std::string cmd = "hb-shape --output-format=json --no-glyph-names --features='" + off +
                            (features.empty() ? "" : "," + features) + "' '" + font + "' '" + text + "' > '" + out +
                            "'";
    EXPECT_EQ(runCommand(cmd), 0) << cmd;
    const std::string s = readFile(out);
    // Matches the keys in the order in which hb-shape writes them. The glyph is expected as a
    // number, which --no-glyph-names provides. Output that does not match gives an empty vector,
    // so a caller notices it by the size or by the comparison.
    static const std::regex item("\"g\":(\\d+),\"cl\":\\d+,\"dx\":(-?\\d+),\"dy\":(-?\\d+),\"ax\":(-?\\d+)");
    std::vector<Glyph> v;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), item); it != std::sregex_iterator(); ++it)
        v.push_back({uint32_t(std::stoul((*it)[1])), std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4])});
    return v;
}

// Owns one apply sequence from construction to destruction. The functions under test work on the
// raw pointer s and change it in place, so every case builds a new Sequence and starts from
// unadjusted glyphs.
struct Sequence
{
    explicit Sequence(const std::vector<uint32_t> &gids) : s(OTFApplySequenceAlloc())
    {
        OTFApplySequenceResize(s, uint32_t(gids.size()));
        for (size_t i = 0; i < gids.size(); ++i)
            OTFApplySequenceSetGid(s, uint32_t(i), gids[i]);
    }
    ~Sequence() { OTFApplySequenceFree(&s); }
    // Glyphs with advances as adjustments on a base advance.
    std::vector<Glyph> glyphs(int advance) const
    {
        // The size is asked again on each pass, since a substitution may have made the sequence
        // longer or shorter than the input. The sequence holds adjustments only, hence the base:
        // an advance adjustment of 15 reads as 515 with glyphs(500), which compares with
        // hb-shape's full advance, and as 15 with glyphs(0).
        std::vector<Glyph> v;
        for (uint32_t i = 0; i < OTFApplySequenceSize(s); ++i) {
            int16_t x = 0, y = 0, a = 0, b = 0;
            OTFApplySequenceGetPositioning(s, i, &x, &y, &a, &b);
            v.push_back({OTFApplySequenceGetGid(s, i), x, y, advance + a});
        }
        return v;
    }
    OTFApplySequence *s;
};

// Splits captured output into messages in the order of printing, so a comparison also checks which
// message came first. Empty lines are dropped.
std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> v;
    std::istringstream in(text);
    std::string line;
    // Notes of tables read on first use are no messages of the application.
    while (std::getline(in, line))
        if (!line.empty() && line.rfind("[NOTE] ", 0) != 0)
            v.push_back(line);
    return v;
}

} // namespace

class LayoutApplyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The log stream belongs to the application and outlives a single test, so the switch
        // below is made only while the stream is not yet standard output. It runs inside
        // captureOut to keep its own output off the console.
        isolateSettings();
        // The messages go to the captured standard output.
        if (QZYNApplication::instance()->logStream() != stdout)
            captureOut([] { velmotest::logToStdout(); });
    }
    NodeDictionary dict;
};

// ---------------------------------------------------------------- the base

TEST_F(LayoutApplyTest, TitleOfEveryTableAndType)
{
    struct Case
    {
        int table;
        unsigned index;
        int type;
        const char *title;
    } cases[] = {
        {1, 3, 1, "(3) Single Adjustment"},
        {1, 3, 2, "(3) Pair Adjustment"},
        {1, 0, 3, "(0) Cursive Attachment"},
        {1, 1, 4, "(1) Mark to Base Attachment"},
        {1, 1, 5, "(1) Mark to Ligature Attachment"},
        {1, 1, 6, "(1) Mark to Mark Attachment"},
        {1, 1, 7, "(1) Contextual Positioning"},
        {1, 1, 8, "(1) Chaining Contextual Positioning"},
        {1, 5, 9, "(5) Unknown GPOS Lookup Type 9"},
        {1, 5, 0, "(5) Unknown GPOS Lookup Type 0"},
        {1, 5, -2, "(5) Unknown GPOS Lookup Type -2"},
        {2, 2, 1, "(2) Single Substitution"},
        {2, 2, 2, "(2) Multiple Substitution"},
        {2, 2, 3, "(2) Alternate Substitution"},
        {2, 2, 4, "(2) Ligature Substitution"},
        {2, 2, 5, "(2) Contextual Substitution"},
        {2, 2, 6, "(2) Chaining Contextual Substitution"},
        {2, 7, 7, "(7) Unknown GSUB Lookup Type 7"},
        {2, 8, 8, "(8) Unknown GSUB Lookup Type 8"},
        {2, QZYNff::NoIndex, 0, "(4294967295) Unknown GSUB Lookup Type 0"},
        {0, 1, 1, "Unknown OTF Layout Table"},
    };
    // One probe serves all rows, so each title must follow from the current three values and not
    // from those of the row before.
    Probe p;
    for (const Case &c : cases) {
        p.set(c.table, c.index, c.type);
        EXPECT_EQ(p.lookupLabelText().toStdString(), c.title);
        // The base class refuses only type 0. It accepts types for which it has no title, such as
        // 9 or -2, and even type 1 with table 0; narrowing this down is left to derived displays.
        EXPECT_EQ(p.isLookupSupported(), c.type != 0) << c.title;
        EXPECT_EQ(p.subtableDataName(), c.table == 1 ? "Positioning" : c.table == 2 ? "Substitution" : "");
        EXPECT_EQ(p.subtableFormatName(), c.table == 1 ? "PosFormat" : c.table == 2 ? "SubstFormat" : "");
    }
}

TEST_F(LayoutApplyTest, BindsTableIndexTypeFontAndSubtables)
{
    QZYNffOTF &f = openFont(fixture("apply"));
    // With ss05 present this is lookup 2. Without the feature it becomes 0, and the index check
    // below reports the wrong fixture.
    const unsigned pair = featureLookup(f, "GPOS", "ss05") == QZYNff::NoIndex ? 0 : 2;
    Probe p;
    p.setLookup(lookupList(f, "GPOS", pair));
    EXPECT_EQ(p.layoutTable(), 1);
    EXPECT_EQ(p.lookupIndex(), 2u);
    EXPECT_EQ(p.lookupType(), 2);
    EXPECT_EQ(p.lookupLabelText(), "(2) Pair Adjustment");
    EXPECT_EQ(QByteArray(static_cast<const char *>(p.xnode().path())), "/OTF");
    EXPECT_EQ(p.subtableXNode().listCount(), 2);
    EXPECT_EQ(p.subtableFormat(0), 1);
    EXPECT_EQ(p.subtableFormat(1), 1);
    // The lookup has two subtables, so index 2 is one past the end and yields format 0 instead of
    // a real format.
    EXPECT_EQ(p.subtableFormat(2), 0);
    // 1.05 times the font box of 100 units in an em of 1000.
    EXPECT_DOUBLE_EQ(p.hLineSpacing(), 0.105);
    EXPECT_DOUBLE_EQ(p.vLineSpacing(), 0.105);
    p.setLookup(lookupList(f, "GSUB", 3));
    EXPECT_EQ(p.layoutTable(), 2);
    EXPECT_EQ(p.lookupLabelText(), "(3) Alternate Substitution");
    EXPECT_EQ(QByteArray(static_cast<const char *>(p.subtableXNode().path())), "/OTF/GSUB/LookupList#3/SubTable");

    // No lookup: no table, NoIndex, type 0, the fallback line spacings.
    p.setLookup(nullptr);
    // The probe was bound to GSUB lookup 3 just before, so these checks show that binding null
    // clears everything: title, index, spacings, subtables and the owner of the font handle.
    EXPECT_EQ(p.lookupLabelText(), "Unknown OTF Layout Table");
    EXPECT_EQ(p.lookupIndex(), QZYNff::NoIndex);
    EXPECT_EQ(p.hLineSpacing(), 1.333);
    EXPECT_EQ(p.vLineSpacing(), 1.333);
    EXPECT_EQ(p.subtableXNode().listNode(), nullptr);
    EXPECT_EQ(p.xnode().owner(), nullptr);
    // A node that is no lookup list.
    p.setLookup(f.findNode("/OTF/GSUB/FeatureList", 3));
    EXPECT_EQ(p.lookupLabelText(), "Unknown OTF Layout Table");

    // A display that does not take the lookup leaves its subtables unbound.
    OTFGSUBDisplay4 gsub;
    gsub.setLookup(lookupList(f, "GPOS", 2));
    EXPECT_FALSE(gsub.isLookupSupported());
    EXPECT_EQ(gsub.subtableXNode().listNode(), nullptr);
    // The same display now gets a lookup it takes. The earlier refusal must not stick, and the
    // subtables must be bound this time.
    gsub.setLookup(lookupList(f, "GSUB", 3));
    EXPECT_TRUE(gsub.isLookupSupported());
    EXPECT_NE(gsub.subtableXNode().listNode(), nullptr);

    // The second font of a collection.
    QZYNffOTF &c = openFont(fixture("ttc"));
    p.setLookup(lookupList(c, "GSUB", 1, 1));
    // The font argument counts from 0 while the node names count from 1, so font 1 is found under
    // OTF2.
    EXPECT_EQ(QByteArray(static_cast<const char *>(p.xnode().path())), "/TTC/OTF2");
    EXPECT_EQ(p.lookupLabelText(), "(1) Multiple Substitution");
}

// ---------------------------------------------------------------- against HarfBuzz

TEST_F(LayoutApplyTest, RuleRecordsAsHarfBuzzAppliesThem)
{
    const std::string font = fixture("apply");
    QZYNffOTF &f = openFont(font);
    // The text includes the context glyphs that make the rule match in hb-shape; input holds only
    // the glyphs the rule works on. For "jb" the j is backtrack, so input is {2} and one glyph is
    // cut from the front of hb-shape's result. The letters a to h have glyph ids 1 to 8.
    struct Case
    {
        const char *table;
        const char *feature;
        const char *text;
        unsigned backtrack;
        std::vector<uint32_t> input;
        unsigned lookahead;
    } cases[] = {
        {"GSUB", "ss01", "aj", 0, {1}, 1},       // single
        {"GSUB", "ss02", "jb", 1, {2}, 0},       // multiple
        {"GSUB", "ss03", "cdj", 0, {3, 4}, 1},   // ligature
        {"GSUB", "ss07", "bhj", 0, {2, 8}, 1},    // multiple, then single at input position 1
        {"GPOS", "ss04", "je", 1, {5}, 0},       // single adjustment
        {"GPOS", "ss05", "fg", 0, {6, 7}, 0},    // pair adjustment
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.feature);
        const unsigned lookup = featureLookup(f, c.table, c.feature);
        ASSERT_NE(lookup, QZYNff::NoIndex);
        QZYNffXNode records = recordsOf(f, c.table, lookup);
        ASSERT_NE(records.listNode(), nullptr);
        QZYNffXNode lookups = lookupsOf(f, c.table);
        Sequence s(c.input);
        std::string log;
        bool ok = false;
        // No context is matched here: the records are applied as if the rule had already matched
        // at position 0 of the sequence.
        log = captureOut([&] { ok = OTFLayoutApply::ApplyLookupRecordArray(lookups, records, s.s, 0); });
        EXPECT_TRUE(ok) << log;
        EXPECT_EQ(lines(log), std::vector<std::string>());
        std::vector<Glyph> hb = shape(font, c.text, std::string("+") + c.feature);
        // Guards the subtraction in resize below, which is unsigned. Cutting by the context counts
        // from both ends works even where the input changes length: "cdj" comes back as ligature
        // and j, and dropping the one lookahead glyph leaves the ligature.
        ASSERT_GE(hb.size(), c.backtrack + c.lookahead);
        hb.erase(hb.begin(), hb.begin() + c.backtrack);
        hb.resize(hb.size() - c.lookahead);
        // The base of 500 stands for the advance the fixture's glyphs have before any adjustment,
        // for substituted glyphs as well.
        EXPECT_EQ(s.glyphs(500), hb);
    }
}

TEST_F(LayoutApplyTest, DejaVuKernPairsAsHarfBuzzKerns)
{
    const std::string font = fontPath("DejaVuSans.ttf");
    QZYNffOTF &f = installed("DejaVuSans.ttf");
    // The 'kern' lookups of the Latin default language system, as fontTools
    // lists them.
    std::vector<unsigned> kern;
    std::istringstream in(fontToolsEval(
        font, "' '.join(str(i) for s in f['GPOS'].table.ScriptList.ScriptRecord if s.ScriptTag == 'latn' for x in "
              "s.Script.DefaultLangSys.FeatureIndex if f['GPOS'].table.FeatureList.FeatureRecord[x].FeatureTag == "
              "'kern' for i in f['GPOS'].table.FeatureList.FeatureRecord[x].Feature.LookupListIndex)"));
    for (unsigned l; in >> l;)
        kern.push_back(l);
    // With an empty list no lookup would be applied, and the loop would only compare unkerned
    // pairs.
    ASSERT_FALSE(kern.empty());
    QZYNffXNode lookups = lookupsOf(f, "GPOS");
    int kerned = 0;
    for (const char *text : {"AV", "To", "LT", "Ya", "F.", "r,", "VA", "Te", "AT", "ab", "Wo", "P,"}) {
        SCOPED_TRACE(text);
        // Shaping with kerning off supplies two things: the glyph ids that feed the sequence and
        // the plain advances that are added to the adjustments later.
        const std::vector<Glyph> plain = shape(font, text, "");
        const std::vector<Glyph> hb = shape(font, text, "+kern");
        ASSERT_EQ(plain.size(), 2u);
        Sequence s({plain[0].gid, plain[1].gid});
        std::string log = captureOut([&] {
            // Every kern lookup is applied at position 0 and must report success, also where it
            // does not cover the pair: an uncovered glyph is no failure.
            for (unsigned l : kern)
                EXPECT_TRUE(OTFLayoutApply::ApplyLookup(lookups, l, s.s, 0));
        });
        EXPECT_EQ(lines(log), std::vector<std::string>());
        std::vector<Glyph> ours = s.glyphs(0);
        for (size_t i = 0; i < 2; ++i)
            ours[i].adv += plain[i].adv;
        EXPECT_EQ(ours, hb);
        kerned += hb[0].adv != plain[0].adv;
    }
    // Equality alone would also hold if neither side kerned at all. At least 6 of the 12 pairs
    // must therefore really change the first advance.
    EXPECT_GE(kerned, 6);
}

// ---------------------------------------------------------------- record cases

TEST_F(LayoutApplyTest, RecordCasesAndTheirMessages)
{
    QZYNffOTF &f = openFont(fixture("apply"));
    QZYNffXNode gsub = lookupsOf(f, "GSUB"), gpos = lookupsOf(f, "GPOS");
    // Lookup numbers in the fixture's GSUB and GPOS lists. The expected messages below contain the
    // same numbers, so a change in the fixture's lookup order has to be followed in both places.
    const unsigned single = 0, multiple = 1, alternate = 3, posone = 1, pospair = 2;
    const unsigned ss01 = featureLookup(f, "GSUB", "ss01"), ss05 = featureLookup(f, "GPOS", "ss05");
    const unsigned ss08 = featureLookup(f, "GSUB", "ss08");
    struct Case
    {
        const char *name;
        QZYNffXNode *list;
        unsigned lookup;     // NoIndex: the records of rule lookup `rule`
        unsigned rule;
        std::vector<uint32_t> input;
        uint32_t position;
        bool result;
        std::vector<uint32_t> gids;
        std::vector<std::string> log;
    };
    // When a record fails, the failing lookup reports first and the rule that called it second.
    // This second line appears only when records of a rule are applied, not for a direct
    // ApplyLookup.
    const std::string ruleGSUB = "[WARNING] Failed to apply rule #0 in (chaining) contextual substitution lookup #" +
                                 std::to_string(ss01) + ", subtable #0.";
    // The rows separate two outcomes. A glyph or pair the lookup does not cover is a success
    // without change or message, as for {7}. A position without the needed glyphs is a failure: a
    // pair at position 1 of {9, 6} has no second glyph. On failure the glyph ids must be as
    // before. The multiple row shows growth: glyph 2 becomes 12 and 13, and 9 moves from index 1
    // to index 2.
    const Case cases[] = {
        {"empty records", &gsub, QZYNff::NoIndex, ss08, {5, 6}, 0, true, {5, 6}, {}},
        {"past the end", &gsub, QZYNff::NoIndex, ss01, {1}, 1, false, {1},
         {"[WARNING] Failed to apply single substitution lookup #0.", ruleGSUB}},
        {"single, not covered", &gsub, single, 0, {7}, 0, true, {7}, {}},
        {"single", &gsub, single, 0, {7, 8}, 1, true, {7, 18}, {}},
        {"multiple", &gsub, multiple, 0, {2, 9}, 0, true, {12, 13, 9}, {}},
        {"multiple past the end", &gsub, multiple, 0, {2}, 3, false, {2},
         {"[WARNING] Failed to apply multiple substitution lookup #1."}},
        {"alternate", &gsub, alternate, 0, {9}, 0, false, {9},
         {"[WARNING] Don't know how to apply a substitution lookup of type 3."}},
        {"lookup beyond the list", &gsub, 99, 0, {1}, 0, false, {1},
         {"[ERROR] Access to GSUB lookup list failed at index 99."}},
        {"single adjustment past the end", &gpos, posone, 0, {5}, 2, false, {5},
         {"[WARNING] Failed to apply single adjustment lookup #1."}},
        {"pair, not kerned", &gpos, pospair, 0, {7, 6}, 0, true, {7, 6}, {}},
        {"pair at the last position", &gpos, pospair, 0, {9, 6}, 1, false, {9, 6},
         {"[WARNING] Failed to apply pair adjustment lookup #2."}},
        {"cursive", &gpos, 0, 0, {1}, 0, false, {1},
         {"[WARNING] Don't know how to apply a positioning lookup of type 4."}},
        {"GPOS beyond the list", &gpos, 77, 0, {1}, 0, false, {1},
         {"[ERROR] Access to GPOS lookup list index failed at index 77."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Sequence s(c.input);
        bool ok = false;
        const std::string log = captureOut([&] {
            if (c.lookup == QZYNff::NoIndex) {
                QZYNffXNode records = recordsOf(f, c.list == &gsub ? "GSUB" : "GPOS", c.rule);
                // Inside the lambda a failed assertion leaves only the lambda. ok then stays false
                // and the checks after the capture still run.
                ASSERT_NE(records.listNode(), nullptr);
                ok = OTFLayoutApply::ApplyLookupRecordArray(*c.list, records, s.s, c.position);
            } else {
                ok = OTFLayoutApply::ApplyLookup(*c.list, c.lookup, s.s, c.position);
            }
        });
        EXPECT_EQ(ok, c.result);
        EXPECT_EQ(lines(log), c.log);
        std::vector<uint32_t> gids;
        for (const Glyph &g : s.glyphs(0))
            gids.push_back(g.gid);
        // Only the glyph ids are compared in this table; adjustments are checked separately after
        // the loop.
        EXPECT_EQ(gids, c.gids);
    }

    // The pair with a second record: both glyphs adjusted.
    Sequence s({6, 8});
    EXPECT_TRUE(OTFLayoutApply::ApplyLookup(gpos, pospair, s.s, 0));
    EXPECT_EQ(s.glyphs(0), (std::vector<Glyph>{{6, 5, 0, 15}, {8, 0, 0, 0}}));
    // A handle that names neither table.
    QZYNffXNode none(f.findNode("/OTF/head", 3));
    EXPECT_FALSE(OTFLayoutApply::ApplyLookup(none, 0, s.s, 0));
    QZYNffXNode records = recordsOf(f, "GPOS", ss05);
    // The handle is refused before any record is tried, so a single error is printed and no rule
    // warning follows it.
    std::string log = captureOut([&] { EXPECT_FALSE(OTFLayoutApply::ApplyLookupRecordArray(none, records, s.s, 0)); });
    EXPECT_EQ(lines(log), (std::vector<std::string>{"[ERROR] The lookups of a context rule cannot be applied: the "
                                                    "rule is in no 'GSUB' or 'GPOS' table."}));
}

TEST_F(LayoutApplyTest, UnknownPairFormatEndsTheRule)
{
    // A copy whose pair subtable claims format 3.
    QZYNffOTF f(copyOf(fixture("apply"), "layoutapply-format3.ttf"), 0);
    // The rule of ss05 covers the pair 6, 7, which the HarfBuzz comparison above applies without a
    // message. What fails here is therefore due to the changed format alone.
    const unsigned ss05 = featureLookup(f, "GPOS", "ss05");
    QZYNffList *l = lookupList(f, "GPOS", 2);
    ASSERT_NE(l, nullptr);
    QZYNffList *subtables = qobject_cast<QZYNffList *>(l->findNode("SubTable", 3));
    ASSERT_TRUE(subtables && subtables->load(0));
    auto *table = static_cast<LookupTable *>(qobject_cast<QZYNffOTFTabList *>(subtables)->intern());
    ASSERT_TRUE(table && table->SubTableCount == 2);
    table->pSTS[0].SubstFormat = 3;
    // The change was made in the table in memory, while the node of subtable 0 had already been
    // loaded. Moving to subtable 1 and back loads it again, so that the node shows format 3; this
    // needs the second subtable asserted above.
    ASSERT_TRUE(subtables->load(1) && subtables->load(0));
    EXPECT_EQ(subtables->findINumber("PosFormat"), 3);
    QZYNffXNode gpos = lookupsOf(f, "GPOS");
    QZYNffXNode records = recordsOf(f, "GPOS", ss05);
    Sequence s({6, 7});
    bool ok = true;
    const std::string log = captureOut([&] { ok = OTFLayoutApply::ApplyLookupRecordArray(gpos, records, s.s, 0); });
    EXPECT_FALSE(ok);
    // The node model's own note on the format it does not read.
    std::vector<std::string> messages = lines(log);
    // This note is removed wherever and however often it occurs, so the comparison below does not
    // depend on how many times the node was loaded.
    messages.erase(std::remove(messages.begin(), messages.end(),
                               "[WARNING] 'GPOS' positioning format 3 not supported for lookup type 2."),
                   messages.end());
    // The failure is passed up through three levels, each adding its line: the subtable's format,
    // the lookup, then the rule.
    EXPECT_EQ(messages, (std::vector<std::string>{
                              "[WARNING] Cannot apply unknown pair adjustment subtable format 3.",
                              "[WARNING] Failed to apply pair adjustment lookup #2.",
                              "[WARNING] Failed to apply rule #0 in (chaining) contextual positioning lookup #" +
                                  std::to_string(ss05) + ", subtable #0."}));
    // The rule stops before it has changed anything, so both glyphs are still without adjustment.
    EXPECT_EQ(s.glyphs(0), (std::vector<Glyph>{{6, 0, 0, 0}, {7, 0, 0, 0}}));
    // Puts back the format the table was read with before f is destroyed at the end of the test.
    table->pSTS[0].SubstFormat = 1;
}

TEST_F(LayoutApplyTest, ExtensionLookupsAndCollectionRuleWarning)
{
    // tests/tools/layout_fixture.py wraps GSUB lookup 1 and GPOS lookup 0
    // in extension subtables.
    QZYNffOTF &f = openFont(fixture("layout"));
    QZYNffXNode gsub = lookupsOf(f, "GSUB"), gpos = lookupsOf(f, "GPOS");
    Sequence s({1, 2});
    EXPECT_EQ(lines(captureOut([&] {
                  EXPECT_TRUE(OTFLayoutApply::ApplyLookup(gpos, 0, s.s, 0));
                  EXPECT_TRUE(OTFLayoutApply::ApplyLookup(gsub, 1, s.s, 0));
              })),
              std::vector<std::string>());
    // The positioning runs first on glyph 1 and takes 50 off its advance; the substitution then
    // turns that glyph into 20. The adjustment stays with the position when the glyph id is
    // replaced.
    EXPECT_EQ(s.glyphs(0), (std::vector<Glyph>{{20, 0, 0, -50}, {2, 0, 0, 0}}));

    // The rule warning names lookup and subtable as for the font alone.
    QZYNffOTF &c = openFont(fixture("ttc"));
    QZYNffOTF &alone = openFont(fixture("apply"));
    // The number is taken from the single font and used for the collection too, which relies on
    // the same lookup order in both.
    const unsigned ss01 = featureLookup(alone, "GSUB", "ss01");
    std::string logs[2];
    for (int k = 0; k < 2; ++k) {
        QZYNffOTF &font = k == 0 ? alone : c;
        const unsigned index = k == 0 ? 0 : 1;
        QZYNffXNode lookups = lookupsOf(font, "GSUB", index);
        QZYNffXNode records = recordsOf(font, "GSUB", ss01, index);
        Sequence t({1});
        // Position 4 lies past the end of a sequence of one glyph, so the records are bound to
        // fail and the rule warning is printed.
        logs[k] = captureOut([&] { EXPECT_FALSE(OTFLayoutApply::ApplyLookupRecordArray(lookups, records, t.s, 4)); });
    }
    EXPECT_EQ(logs[0], logs[1]);
    // Two empty logs would be equal as well, so the warning itself is looked for, with its lookup
    // and subtable numbers.
    EXPECT_NE(logs[1].find("substitution lookup #" + std::to_string(ss01) + ", subtable #0."), std::string::npos)
        << logs[1];
}

} // namespace test_otflayoutapply
} // namespace
