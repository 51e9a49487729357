// The table viewer base: its static operations in case tables on the
// installed fonts and on fixture nodes (value record masks, glyph index
// bounds, 'name' labels with "none", class -1 and the class count, coverage
// and class sequences, the bitmap table pair and strike items, TrueType and
// CID-keyed code combos), the glyph sequence combos kept for reuse, the
// value bindings and the note of a table that did not convert.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include "eblcbytes.h"
#include "glyphcellfixture.h"
#include "otfdisplay.h"
#include "qzynfflayoutlists.h"
#include "qzynffmediator.h"
#include "qzynffotf.h"
#include "qzynffotfcmapnode.h"
#include "qzynffotfmainnode.h"
#include "qzynidcombobox.h"
#include "sfntbytes.h"
#include "ttlayoutlist.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_otfdisplay {

using namespace velmotest;
using glyphcelltest::sharedFont;

namespace {

// The texts come out in index order, so one comparison with a QStringList checks number, order and
// wording of the entries together.
QStringList items(const QComboBox &c)
{
    QStringList out;
    for (int i = 0; i < c.count(); ++i)
        out << c.itemText(i);
    return out;
}

// A copy of an installed font whose table tag holds bytes instead.
std::string fontWithTable(const std::string &font, const std::string &as, const std::string &tag,
                          const std::string &bytes)
{
    // The first font of the file is taken apart and put together again with the same version and
    // table order. Only the table whose tag equals `tag` gets the new bytes; if no table has that
    // tag, none is replaced or added.
    const std::string file = readFile(fontPath(font));
    RawFont raw;
    EXPECT_TRUE(parseFont(file, 0, &raw));
    std::vector<std::pair<std::string, std::string>> tables;
    for (const RawTable &t : raw.tables)
        tables.push_back({tagText(t.tag), tagText(t.tag) == tag ? bytes : t.bytes});
    const std::string path = tempDir() + "/" + as;
    EXPECT_TRUE(writeFile(path, makeFont(tables, raw.version)));
    return path;
}

// A file root whose children are made by the test.
class FixtureFile : public QZYNffFile
{
public:
    FixtureFile() : QZYNffFile("/tmp/fixture.otf", 0) {}
    // Does nothing, so that an update of the children adds no nodes beside those the test
    // constructs with this file as their parent.
    void updateChildNodes() override {}
};

} // namespace

// gtest builds a new fixture for each test, so `dict` exists before SetUp isolates the settings
// and lives until the test body has ended.
class OTFDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override { isolateSettings(); }
    NodeDictionary dict;
};

TEST_F(OTFDisplayTest, ClassIdentityAndResultLine)
{
    OTFDisplay d;
    // The exact name needs the class's own Q_OBJECT: without it metaObject() would answer with the
    // name of a base class.
    EXPECT_STREQ(d.metaObject()->className(), "OTFDisplay");
    EXPECT_NE(qobject_cast<QZYNffDisplay *>(&d), nullptr);
    // Only 0 counts as a match. Negative results give the same text as positive ones, hence -1
    // beside 1 and 7.
    EXPECT_EQ(OTFDisplay::checkerResultMessage(0), "All values match.");
    for (int n : {1, -1, 7})
        EXPECT_EQ(OTFDisplay::checkerResultMessage(n), "Click on values you don't want to apply.");
}

TEST_F(OTFDisplayTest, ValueRecordMasksAndGlyphIndexBounds)
{
    QWidget top;
    QWidget *w[4];
    for (QWidget *&x : w)
        x = new QWidget(&top);
    // isVisible() is true only if every ancestor is visible too, so the parent is shown before the
    // masks are tried.
    top.show();
    struct
    {
        // Bit i of the mask stands for widget i: 0x5 is binary 0101 and shows w[0] and w[2], 0xA
        // is 1010 and shows w[1] and w[3]. 0x30 sets only bits 4 and 5, which belong to none of
        // the four, so all stay hidden. An empty initializer leaves `shown` all false.
        int mask;
        bool shown[4];
    } masks[] = {{0x5, {true, false, true, false}}, {0xF, {true, true, true, true}}, {0, {}},
                 {0xA, {false, true, false, true}}, {0x30, {}}};
    for (auto &c : masks) {
        OTFDisplay::showValueRecordWidgets(c.mask, w[0], w[1], w[2], w[3]);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(w[i]->isVisible(), c.shown[i]) << c.mask << " " << i;
    }
    OTFDisplay::showValueRecordWidgets(0xF, nullptr, w[1], nullptr, nullptr); // null widgets skipped
    const OTFDisplay::GIDListSequence seq = {{5, 6, 7}, {}, {9}};
    struct
    {
        // The row picks the inner list and the column the glyph in it: (0, 2) gives 7, while (0,
        // 3) is one past the end. Row 1 exists but is empty, so even column 0 gives NoIndex, as do
        // row 3 and negative values.
        int row, col;
        unsigned gid;
    } idx[] = {{0, 0, 5}, {0, 2, 7}, {0, 3, QZYNff::NoIndex}, {1, 0, QZYNff::NoIndex}, {2, 0, 9},
               {3, 0, QZYNff::NoIndex}, {-1, 0, QZYNff::NoIndex}, {0, -1, QZYNff::NoIndex}};
    for (auto &c : idx)
        EXPECT_EQ(OTFDisplay::glyphIndex(c.row, c.col, seq), c.gid) << c.row << "," << c.col;
    EXPECT_EQ(OTFDisplay::glyphIndex(0, 0, {}), QZYNff::NoIndex);
}

TEST_F(OTFDisplayTest, NameRecordLabels)
{
    QZYNffOTF &f = sharedFont("DejaVuSans.ttf");
    QZYNffXNode names;
    captureOut([&] { names = f.findNode("/OTF/name/List", 3); });
    // Asserted outside the lambda, because a failed ASSERT returns only from the function it
    // stands in and the test would go on with a null list.
    ASSERT_NE(names.listNode(), nullptr);
    const unsigned n = unsigned(names.listCount());
    // With more than four records the indices 0, 3 and n - 1 are valid and distinct, and the
    // unsigned n - 1 cannot wrap around.
    ASSERT_GT(n, 4u);
    for (unsigned i : {0u, 3u, n - 1}) {
        const QString expect = QString("[%1;%2;%3;%4]")
                                   .arg(names.listValue(i, "platformID"), names.listValue(i, "encodingID"),
                                        names.listValue(i, "languageID"), names.listValue(i, "nameID"));
        // Checked before loadList(i), so the label has to come from the index passed in and not
        // from the record the list happens to have loaded.
        EXPECT_EQ(OTFDisplay::nameAttributesLabel(names, i), expect);
        // nodeComment() gets the list node without an index, so the list must stand on record i
        // before the expected text is built.
        names.loadList(i);
        const QString label = OTFDisplay::nameStringLabel(names, i);
        // The two-argument arg() fills both places in one pass; a percent sign in the font's own
        // text is therefore not taken for a placeholder.
        EXPECT_EQ(label, QString("#%1 %2 %3").arg(i).arg(expect, QZYNff::nodeComment(names.listNode())));
        EXPECT_TRUE(label.startsWith(QString("#%1 [").arg(i))) << label.toStdString();
    }
    // Index n is one past the last record: each of the four attributes reads "none", and the
    // string label still begins with the number asked for.
    EXPECT_EQ(OTFDisplay::nameAttributesLabel(names, n), "[none;none;none;none]");
    EXPECT_TRUE(OTFDisplay::nameStringLabel(names, n).startsWith(QString("#%1 [none;none;none;none] ").arg(n)));
    QZYNffXNode nothing;
    EXPECT_EQ(OTFDisplay::nameAttributesLabel(nothing, 0), "[none;none;none;none]");
}

TEST_F(OTFDisplayTest, GlyphCombos)
{
    QZYNffOTF &f = sharedFont("DejaVuSans.ttf");
    QZYNffOTFMainNode *font = f.mainNode(0);
    ASSERT_NE(font, nullptr);
    QComboBox c;
    unsigned current = 0;
    // The last two arguments are append and keepCurrent. With both false the old items go, the
    // first glyph becomes current and its index is written to `current`, here 36. The item text is
    // the printed glyph name, the item data the glyph index.
    OTFDisplay::initGlyphCombo(&c, {36, 37, 38}, font, &current, false, false);
    QString a;
    font->printGlyphName(a, 36, false);
    ASSERT_EQ(c.count(), 3);
    EXPECT_EQ(c.itemText(0), a);
    EXPECT_EQ(c.itemData(2).toUInt(), 38u);
    EXPECT_EQ(current, 36u);
    EXPECT_TRUE(c.isEnabled());
    c.setCurrentIndex(2);
    // keepCurrent keeps the glyph whose name was current when still offered.
    OTFDisplay::initGlyphCombo(&c, {40, 38, 41}, font, &current, false, true);
    EXPECT_EQ(c.currentIndex(), 1);
    EXPECT_EQ(current, 38u);
    // The combo still stands on glyph 38 at index 1, so a result of 0 shows that the choice is
    // dropped without keepCurrent.
    OTFDisplay::initGlyphCombo(&c, {40, 38, 41}, font, &current, false, false);
    EXPECT_EQ(c.currentIndex(), 0);
    // Appending, one item, none, no font.
    OTFDisplay::initGlyphCombo(&c, {50}, font, nullptr, true, false);
    EXPECT_EQ(c.count(), 4);
    // A single item leaves nothing to choose and disables the combo. An empty list does so too and
    // sets `current` to NoIndex, so the 50 of the call before does not linger.
    OTFDisplay::initGlyphCombo(&c, {50}, font, &current, false, false);
    EXPECT_FALSE(c.isEnabled());
    OTFDisplay::initGlyphCombo(&c, {}, font, &current, false, false);
    EXPECT_EQ(current, QZYNff::NoIndex);
    EXPECT_FALSE(c.isEnabled());
    OTFDisplay::initGlyphCombo(&c, {1, 2}, font, nullptr, false, false);
    // Without a font no glyphs are added. Appending thus leaves the two items already there, while
    // replacing still clears the combo and ends at 0.
    OTFDisplay::initGlyphCombo(&c, {3, 4}, nullptr, nullptr, true, false);
    EXPECT_EQ(c.count(), 2);
    OTFDisplay::initGlyphCombo(&c, {3, 4}, nullptr, nullptr, false, false);
    EXPECT_EQ(c.count(), 0);
    OTFDisplay::initGlyphCombo(nullptr, {3, 4}, font, nullptr, false, false);
}

TEST_F(OTFDisplayTest, GlyphSequenceCombosAreKept)
{
    QZYNffOTF &f = sharedFont("DejaVuSans.ttf");
    QZYNffOTFMainNode *font = f.mainNode(0);
    QWidget top;
    // `top` owns the box. It is created before top.show() and so becomes visible with it; later
    // changes of its visibility come from the calls under test.
    QWidget &box = *new QWidget(&top);
    new QGridLayout(&box);
    top.show();
    const OTFDisplay::GIDListSequence four = {{36, 37}, {38}, {39, 40, 41}, {42}};
    OTFDisplay::initGlyphSequenceCombos(&four, &box, SLOT(update()), &box, font, false);
    // Both helpers search by object name at each call, so they would find a replacement if a
    // widget had been made anew.
    auto label = [&](int i) { return box.findChild<QLabel *>(QString("label%1").arg(i)); };
    auto combo = [&](int i) { return box.findChild<QZYNIDComboBox *>(QString("combo%1").arg(i)); };
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(label(i), nullptr);
        ASSERT_NE(combo(i), nullptr);
        EXPECT_EQ(label(i)->text(), QString::number(i));
        EXPECT_EQ(combo(i)->id(), i);
        EXPECT_EQ(combo(i)->count(), int(four[size_t(i)].size()));
        EXPECT_TRUE(combo(i)->isVisible());
    }
    QZYNIDComboBox *first = combo(0);
    QSignalSpy spy(first, SIGNAL(activated(int, int)));
    // The class has an activated(int, int) of its own that hides the signal of QComboBox, hence
    // the qualified name. One base signal with index 1 must arrive once as id 0 and index 1.
    emit first->QComboBox::activated(1);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toInt(), 0);
    EXPECT_EQ(spy[0][1].toInt(), 1);
    const OTFDisplay::GIDListSequence two = {{36}, {37, 38}};
    // In reverse the combos keep their places and only the labels count down: with two positions,
    // combo0 is labelled 1 and combo1 is labelled 0.
    OTFDisplay::initGlyphSequenceCombos(&two, &box, SLOT(update()), &box, font, true);
    // The same pointer as before proves reuse. The two surplus combos are emptied and hidden but
    // not deleted, so a longer sequence can take them up again.
    EXPECT_EQ(combo(0), first);
    EXPECT_EQ(label(0)->text(), "1");
    EXPECT_EQ(label(1)->text(), "0");
    for (int i : {2, 3}) {
        EXPECT_FALSE(label(i)->isVisible());
        EXPECT_FALSE(combo(i)->isVisible());
        EXPECT_EQ(combo(i)->count(), 0);
    }
    EXPECT_TRUE(box.isVisible());
    // A null sequence hides the whole box, whereas an empty one leaves it visible. Neither deletes
    // a combo: four are still found at the end.
    OTFDisplay::initGlyphSequenceCombos(nullptr, &box, SLOT(update()), &box, font, false);
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(label(0)->isVisible());
    const OTFDisplay::GIDListSequence none;
    OTFDisplay::initGlyphSequenceCombos(&none, &box, SLOT(update()), &box, font, false);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.findChildren<QZYNIDComboBox *>().size(), 4);
}

TEST_F(OTFDisplayTest, ClassAndCoverageLists)
{
    FixtureFile file;
    QZYNffNode *root = &file;
    // Class definition: class 0 {1 2 4}, class 1 {3 7 9}, class 2 {}.
    uint16_t c0[] = {1, 2, 4}, c1[] = {3, 7, 9};
    // Each entry is a count with a pointer to that many values; the empty class 2 has count 0 and
    // a null pointer.
    LayoutIndexList classLists[] = {{3, c0}, {3, c1}, {0, nullptr}};
    LayoutIndexListList classDef = {3, classLists};
    uint16_t cover[] = {2, 3, 9};
    LayoutIndexList coverage = {3, cover};
    uint16_t seq[] = {1, 0, 1};
    LayoutIndexList classSeq = {3, seq};
    uint16_t k0[] = {5}, k1[] = {6, 8};
    LayoutIndexList covs[] = {{1, k0}, {2, k1}};
    LayoutIndexListList coverages = {2, covs};
    auto *defNode = new QZYNffLayoutIndexListList(&classDef, root, "TestClassDef", 0);
    auto *covNode = new QZYNffLayoutIndexList(&coverage, root, "TestCoverage", 0);
    auto *seqNode = new QZYNffLayoutIndexList(&classSeq, root, "TestInput", 0);
    auto *covsNode = new QZYNffLayoutIndexListList(&coverages, root, "TestCoverages", 0);
    QZYNffXNode def(defNode), cov(covNode), input(seqNode), covSeq(covsNode), none;
    // Starts with a glyph that is in no class, so a call that failed to replace the old content
    // would show up.
    OTFDisplay::GIDList out{99};
    struct
    {
        unsigned value;
        bool withCoverage;
        bool ok;
        OTFDisplay::GIDList gids;
    } classes[] = {{0, false, true, {1, 2, 4}}, {1, true, true, {3, 9}}, {0, true, true, {2}},
                   {2, false, true, {}},        {QZYNff::NoIndex, true, true, {}},
                   {3, false, false, {}}};
    // With coverage {2, 3, 9}, class 1 {3, 7, 9} shrinks to {3, 9} and class 0 {1, 2, 4} to {2}.
    // The empty class 2 and NoIndex succeed with no glyphs. Class 3 equals the class count and
    // fails, which must also leave the output empty.
    for (auto &c : classes) {
        EXPECT_EQ(OTFDisplay::loadClassGIDList(out, c.value, def, c.withCoverage ? cov : none), c.ok) << c.value;
        EXPECT_EQ(out, c.gids) << c.value;
    }
    EXPECT_FALSE(OTFDisplay::loadClassGIDList(out, 0, none, cov));
    OTFDisplay::GIDListSequence s;
    ASSERT_TRUE(OTFDisplay::loadCoverageGIDListSequence(s, covSeq, false));
    EXPECT_EQ(s, (OTFDisplay::GIDListSequence{{5}, {6, 8}}));
    ASSERT_TRUE(OTFDisplay::loadCoverageGIDListSequence(s, covSeq, true));
    EXPECT_EQ(s, (OTFDisplay::GIDListSequence{{6, 8}, {5}}));
    EXPECT_FALSE(OTFDisplay::loadCoverageGIDListSequence(s, none, false));
    EXPECT_TRUE(s.empty());
    // Only the first stored position is restricted to the coverage.
    ASSERT_TRUE(OTFDisplay::loadClassGIDListSequence(s, input, def, cov, false));
    EXPECT_EQ(s, (OTFDisplay::GIDListSequence{{3, 9}, {1, 2, 4}, {3, 7, 9}}));
    // Reversing changes the output order only. The coverage still applies to the first stored
    // class, whose {3, 9} now comes last.
    ASSERT_TRUE(OTFDisplay::loadClassGIDListSequence(s, input, def, cov, true));
    EXPECT_EQ(s, (OTFDisplay::GIDListSequence{{3, 7, 9}, {1, 2, 4}, {3, 9}}));
    // The node was built over this array and the failure expected next relies on its reading the
    // changed value: 5 is not below the class count of 3.
    seq[1] = 5; // a class beyond the count
    EXPECT_FALSE(OTFDisplay::loadClassGIDListSequence(s, input, def, cov, false));
    EXPECT_FALSE(OTFDisplay::loadClassGIDListSequence(s, none, def, cov, false));
}

TEST_F(OTFDisplayTest, BitmapPairAndStrikeCombos)
{
    EblcPair pair;
    // The table header takes 8 bytes, and byte 45 of a strike record is its vertical size. The
    // changed strike is stored first yet expected last in the size list, so the combo does not
    // follow storage order.
    pair.eblc[8 + 45] = 14; // the first strike: 12 x 14
    const std::string eblc(pair.eblc.begin(), pair.eblc.end()), ebdt(pair.ebdt.begin(), pair.ebdt.end());
    struct
    {
        std::vector<std::string> tags;
        QStringList pairs;
        int kind;
        QStringList sizes;
    } cases[] = {
        {{"EBDT", "EBLC"}, {"EBLC/EBDT"}, 1, {"11 x 10", "10 x 11", "12 x 14"}},
        {{"EBLC"}, {}, 3, {"11 x 10", "10 x 11", "12 x 14"}},
        {{"bdat", "bloc", "EBDT", "EBLC"}, {"bloc/bdat", "EBLC/EBDT"}, 5, {"11 x 10", "10 x 11", "12 x 14"}},
        {{}, {}, 1, {}},
    };
    int n = 0;
    // A pair is offered only if both of its tables exist: EBLC alone gives no pair, though its
    // strikes are still listed. Each case writes a file with a name of its own.
    for (auto &c : cases) {
        std::vector<std::pair<std::string, std::string>> tables;
        for (const std::string &t : c.tags)
            tables.push_back({t, t == "EBLC" || t == "bloc" ? eblc : ebdt});
        tables.push_back({"head", headTable()});
        tables.push_back({"hhea", hheaTable(1)});
        tables.push_back({"maxp", maxpTable(30)});
        const std::string path = tempDir() + "/bitmaps" + std::to_string(n++) + ".ttf";
        ASSERT_TRUE(writeFile(path, makeFont(tables)));
        std::unique_ptr<QZYNffOTF> f;
        captureOut([&] { f.reset(new QZYNffOTF(QString::fromStdString(path), 1)); });
        QComboBox pairs, sizes;
        pairs.addItem("stale");
        // The spy starts after the "stale" item is added, since that changes the index from -1 to
        // 0. Its count of 0 then shows that refilling the combo emits no currentIndexChanged, so
        // connected slots are not run.
        QSignalSpy spy(&pairs, SIGNAL(currentIndexChanged(int)));
        captureOut([&] {
            OTFDisplay::initEBDTbdatCombo(&pairs, nullptr, f.get(), 0);
            OTFDisplay::initEBDTSizeCombo(&sizes, nullptr, f.get(), 0, c.kind);
        });
        EXPECT_EQ(items(pairs), c.pairs) << path;
        EXPECT_EQ(pairs.isEnabled(), c.pairs.size() > 1);
        EXPECT_EQ(spy.count(), 0);
        EXPECT_EQ(items(sizes), c.sizes) << path;
        EXPECT_EQ(sizes.isEnabled(), c.sizes.size() > 1);
        if (c.pairs.size() == 2) {
            pairs.setCurrentIndex(1);
            OTFDisplay::initEBDTbdatCombo(&pairs, nullptr, f.get(), 0);
            EXPECT_EQ(pairs.currentIndex(), 1); // the choice kept by its text
        }
    }
    OTFDisplay::initEBDTbdatCombo(nullptr, nullptr, nullptr, 0);
    OTFDisplay::initEBDTSizeCombo(nullptr, nullptr, nullptr, 0, 1);
}

TEST_F(OTFDisplayTest, CodeCombos)
{
    QZYNffOTF &dejavu = sharedFont("DejaVuSans.ttf");
    QZYNffOTF &cjk = sharedFont("NotoSansCJK-Regular.ttc");
    QComboBox c;
    QZYNffCmapSubList *list = nullptr;
    captureOut([&] { list = qobject_cast<QZYNffCmapSubList *>(dejavu.findNode("/OTF/cmap/List", 3)); });
    ASSERT_NE(list, nullptr);
    QStringList expect = {"Glyph Index (GID)"};
    for (unsigned i = 0; list->load(i); ++i)
        expect << QZYNff::nodeComment(list);
    // Two subtables or more put the last entry at index 2 or beyond, apart from the 0 and 1 that
    // the other calls select.
    ASSERT_GE(expect.size(), 3);
    // The result tells whether the wanted text was found. An unknown text with preset -1 falls
    // back to index 0; a found text wins over preset 0; an empty text with preset 1 returns false
    // but selects index 1.
    EXPECT_FALSE(OTFDisplay::initCodeCombo(&c, &dejavu, 0, "no such", -1));
    EXPECT_EQ(items(c), expect);
    EXPECT_EQ(c.currentIndex(), 0);
    EXPECT_TRUE(OTFDisplay::initCodeCombo(&c, &dejavu, 0, expect.last(), 0));
    EXPECT_EQ(c.currentIndex(), expect.size() - 1);
    EXPECT_FALSE(OTFDisplay::initCodeCombo(&c, &dejavu, 0, "", 1));
    EXPECT_EQ(c.currentIndex(), 1);
    // The CID-keyed font: the CID order second, then its subtables.
    captureOut([&] { OTFDisplay::initCodeCombo(&c, &cjk, 0, "", 0); });
    ASSERT_GT(c.count(), 2);
    EXPECT_EQ(c.itemText(0), "Glyph Index (GID)");
    EXPECT_EQ(c.itemText(1), "Character Identifier (CID)");
    // The two fixed entries, GID and CID, come before one entry for each 'cmap' subtable.
    EXPECT_EQ(unsigned(c.count()), 2 + qobject_cast<QZYNffList *>(cjk.mainNode(0)->findNode("cmap/List", 3))->count());
    // No font: only the glyph order.
    OTFDisplay::initCodeCombo(&c, nullptr, 0, "", 0);
    EXPECT_EQ(items(c), QStringList{"Glyph Index (GID)"});
}

TEST_F(OTFDisplayTest, ValueBindings)
{
    QZYNffOTF &f = sharedFont("DejaVuSans.ttf");
    QObject parent;
    QLineEdit edit;
    // A null widget creates no mediator. Otherwise the mediator becomes a child of `parent`, which
    // is how the bindings are counted here.
    OTFDisplay::plugNplayValue(&parent, &f, "/OTF/head/Struct/unitsPerEm", nullptr);
    EXPECT_TRUE(parent.findChildren<QZYNffMediator *>().isEmpty());
    OTFDisplay::plugNplayValue(&parent, &f, "/OTF/head/Struct/unitsPerEm", &edit);
    ASSERT_EQ(parent.findChildren<QZYNffMediator *>().size(), 1);
    EXPECT_EQ(edit.text(), "2048");
    QLineEdit other;
    OTFDisplay::plugNplay<QZYNffValueMediator>(&parent, &f, "/OTF/hmtx/List#3/advanceWidth", &other);
    EXPECT_EQ(parent.findChildren<QZYNffMediator *>().size(), 2);
    EXPECT_FALSE(other.text().isEmpty());
    // The count is taken without returning to the event loop, so the mediators must be gone when
    // the call returns; deleteLater() would leave them in place.
    OTFDisplay::unplugNplay(&parent);
    EXPECT_TRUE(parent.findChildren<QZYNffMediator *>().isEmpty());
    OTFDisplay d;
    // plugInMain() resolves its path from this node, so the paths below lack the leading "/OTF/".
    // It must be set before the first call, and a path that leads to no value creates no mediator.
    d.xnode() = f.mainNode(0);
    QLineEdit main;
    d.plugInMain("no/such/value", &main);
    EXPECT_TRUE(d.findChildren<QZYNffMediator *>().isEmpty());
    d.plugInMain("head/Struct/unitsPerEm", &main);
    EXPECT_EQ(d.findChildren<QZYNffMediator *>().size(), 1);
    EXPECT_EQ(main.text(), "2048");
}

TEST_F(OTFDisplayTest, TableFailureText)
{
    // A 'cmap' whose first subtable lies beyond the table's end.
    std::string cmap = bytes16(0) + bytes16(1) + bytes16(3) + bytes16(1) + bytes32(4000);
    // The new table is 2 + 2 + 2 + 2 + 4 = 12 bytes long, so the offset 4000 in its only record
    // points far outside it.
    const std::string path = fontWithTable("DejaVuSans.ttf", "broken-cmap.ttf", "cmap", cmap);
    std::unique_ptr<QZYNffOTF> f;
    captureOut([&] { f.reset(new QZYNffOTF(QString::fromStdString(path), 1)); });
    QZYNffXNode h;
    h.moveOP(f.get(), "/OTF/cmap/List#0/GlyphMapping");
    QString text;
    const std::string log = captureOut([&] { text = OTFDisplay::tableFailureText(h); });
    EXPECT_TRUE(text.startsWith("[NOTE] 'cmap' ") && text.endsWith("(7006).")) << text.toStdString() << log;
    EXPECT_EQ(OTFDisplay::tableFailureText(h), text); // asked again: the same note
    // A node in an intact table of the same file has no note, nor has the root above the tables or
    // an empty node: the text belongs to the failed table, not to the file.
    QZYNffXNode fine;
    fine.moveOP(f.get(), "/OTF/head/Struct/unitsPerEm");
    EXPECT_TRUE(OTFDisplay::tableFailureText(fine).isEmpty());
    fine.moveOP(f.get(), "/OTF");
    EXPECT_TRUE(OTFDisplay::tableFailureText(fine).isEmpty());
    EXPECT_TRUE(OTFDisplay::tableFailureText(QZYNffXNode()).isEmpty());
}

} // namespace test_otfdisplay
} // namespace
