// The adjustment lookup display on the fixture font of
// tests/tools/gpos_display_fixture.py and on DejaVu Sans: entries over the
// subtables, value rows shown by value format, the writing direction from
// vertical-only values, pair and class-pair combos (highlighting redraws),
// line 1 against hb-shape's advances, an XAdvance typed into its edit saved
// through the real save path and read back by fontTools, records added
// elsewhere rebuilding the list, the format note, the viewer's factory and
// PNG renders.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "gposdisplayfixture.h"
#include "otfgposdisplay3.h"
#include "otflayoutdisplay.h"
#include "qzynffcharacteritem.h"
#include "qzynffitemtext.h"
#include "qzynfftextview.h"
#include "qzynffvalue.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_otfgposdisplay3 {

using namespace velmotest;
using namespace gposview;

namespace {

QZYNffCharacterItem *item(OTFGPOSDisplay3 &d, int line, int glyph)
{
    return d.m_text_view->itemText()->glyphAccess(QZYNffItemText::Index(line, glyph));
}

void typeInto(QLineEdit *e, const QString &text)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
}

} // namespace

class GPOSDisplay3Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        isolateSettings();
        file = openCopy(fixture(), "gpos3.ttf");
        ASSERT_TRUE(file);
        d.resize(700, 520);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    }
    void bind(unsigned lookup)
    {
        log = captureOut([&] { d.setLookup(lookupList(*file, "GPOS", lookup)); });
    }
    std::unique_ptr<QZYNffOTF> file;
    // Fonts a test opens besides: they outlive the display, which goes first.
    std::vector<std::unique_ptr<QZYNffOTF>> kept;
    OTFGPOSDisplay3 d;
    std::string log;
};

TEST_F(GPOSDisplay3Test, SingleAdjustmentShowsOnlyItsValueRows)
{
    bind(0);
    EXPECT_EQ(d.m_title_label->text(), "(0) Single Adjustment");
    // One entry per covered glyph (a and b).
    ASSERT_EQ(d.adjustments().size(), 2u);
    EXPECT_EQ(d.m_subtitle_label->text(), "SubTable#0, PosFormat 1 (one value for all glyphs), GIDValues#0.");
    EXPECT_FALSE(d.m_glyph2_group->isVisible());
    EXPECT_TRUE(d.m_xadv1_edit->isVisible());
    for (QWidget *w : {static_cast<QWidget *>(d.m_xplc1_edit), static_cast<QWidget *>(d.m_yplc1_edit),
                       static_cast<QWidget *>(d.m_yadv1_edit), static_cast<QWidget *>(d.m_yplc1_label)})
        EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(d.m_xadv1_edit->text(), "120");
    EXPECT_EQ(d.m_glyph1_label->text(), "Glyph Index");
    EXPECT_NE(d.direction(), QZYN::TopToBottom);
    QZYNffCharacterItem *red = item(d, 0, 0), *green = item(d, 1, 0);
    ASSERT_TRUE(red && green);
    EXPECT_EQ(red->xAdvance, 0);
    EXPECT_EQ(green->xAdvance, 120);
    EXPECT_EQ(green->imagecolor(), QColor(0, 128, 32, 192));
    EXPECT_EQ(red->imagecolor(), QColor(255, 0, 0, 192));
    // Line 1 one line below line 0.
    EXPECT_DOUBLE_EQ(green->y(), 160 * d.hLineSpacing());
    // The adjusted advance is hb-shape's with only 'kern' on.
    const std::vector<HBGlyph> on = hbShape(fixture(), "a", only("kern"));
    const std::vector<HBGlyph> off = hbShape(fixture(), "a", only("none"));
    ASSERT_EQ(on.size(), 1u);
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(on[0].ax - off[0].ax, green->xAdvance);
    EXPECT_EQ(int(red->gid), on[0].gid);
    saveShot(d, "otfgposdisplay3-single");
}

TEST_F(GPOSDisplay3Test, VerticalValuesTurnTheDirection)
{
    QSignalSpy spy(&d, SIGNAL(directionChanged(QZYN::WritingDirection)));
    bind(1);
    EXPECT_EQ(d.direction(), QZYN::TopToBottom);
    ASSERT_EQ(spy.count(), 1);
    QZYNffCharacterItem *green = item(d, 1, 0);
    ASSERT_TRUE(green);
    EXPECT_DOUBLE_EQ(green->x(), 160 * d.vLineSpacing());
    EXPECT_EQ(green->settings.showflags() & 0x60, 0x40);
    bind(0);
    EXPECT_EQ(d.direction(), QZYN::LeftToRight);
    EXPECT_EQ(item(d, 1, 0)->settings.showflags() & 0x60, 0x20);
}

TEST_F(GPOSDisplay3Test, PairsAgainstHarfBuzz)
{
    bind(2);
    EXPECT_EQ(d.m_title_label->text(), "(2) Pair Adjustment");
    ASSERT_EQ(d.adjustments().size(), 2u);
    EXPECT_EQ(d.m_subtitle_label->text(), "SubTable#0, PosFormat 1 (glyph index based), GIDPairValues#0.");
    EXPECT_TRUE(d.m_glyph2_group->isVisible());
    EXPECT_EQ(d.m_glyph1_combo->count(), 1);
    EXPECT_FALSE(d.m_glyph1_combo->isEnabled());
    EXPECT_EQ(d.m_glyph1_combo->currentText(), "A");
    EXPECT_EQ(d.m_glyph2_combo->currentText(), "V");
    struct Case
    {
        int entry;
        const char *text, *subtitle;
    } cases[] = {{0, "AV", "SubTable#0, PosFormat 1 (glyph index based), GIDPairValues#0."},
                 {1, "To", "SubTable#1, PosFormat 1 (glyph index based), GIDPairValues#0."}};
    for (const Case &c : cases) {
        d.m_scrollBar->setValue(c.entry);
        EXPECT_EQ(d.m_subtitle_label->text(), c.subtitle);
        const std::vector<HBGlyph> hb = hbShape(fixture(), c.text, only("kern"));
        ASSERT_EQ(hb.size(), 2u);
        QZYNffCharacterItem *g1 = item(d, 1, 0), *g2 = item(d, 1, 1), *r2 = item(d, 0, 1);
        ASSERT_TRUE(g1 && g2 && r2);
        EXPECT_EQ(int(g1->gid), hb[0].gid);
        EXPECT_EQ(int(g2->gid), hb[1].gid);
        const double scale = 160.0 / 2048;
        // The second glyph follows the first's adjusted advance (r2 the
        // unadjusted one); each glyph carries hb-shape's placement.
        EXPECT_NEAR(g2->x(), hb[0].ax * scale, 1e-6) << c.text;
        EXPECT_NEAR(g2->x() - r2->x(), (hb[0].ax - r2->x() / scale) * scale, 1e-6) << c.text;
        EXPECT_EQ(g1->xPlacement, hb[0].dx) << c.text;
        EXPECT_EQ(g2->xPlacement, hb[1].dx) << c.text;
    }
}

TEST_F(GPOSDisplay3Test, ClassPairCombosAndHighlight)
{
    bind(3);
    const int n = int(d.adjustments().size());
    ASSERT_GE(n, 2);
    // The entry of the classes [A T] x [o c].
    int pair = -1;
    for (int k = 0; k < n && pair < 0; ++k) {
        d.m_scrollBar->setValue(k);
        if (d.values()[2] == -50)
            pair = k;
    }
    ASSERT_GE(pair, 0);
    EXPECT_EQ(d.m_glyph1_label->text(), "Class Value");
    EXPECT_TRUE(d.m_subtitle_label->text().startsWith("SubTable#0, PosFormat 2 (glyph class based), ClassPairValues#"));
    EXPECT_EQ(d.m_glyph1_combo->count(), 2);
    EXPECT_EQ(d.m_glyph2_combo->count(), 2);
    EXPECT_TRUE(d.m_glyph1_combo->isEnabled());
    // Highlighting an item of the open list redraws both lines with it.
    const int other = d.m_glyph2_combo->currentIndex() == 0 ? 1 : 0;
    emit d.m_glyph2_combo->highlighted(other);
    EXPECT_EQ(d.glyph2(), d.glyphList(2)[size_t(other)]);
    EXPECT_EQ(item(d, 0, 1)->gid, unsigned(d.glyph2()));
    EXPECT_EQ(item(d, 1, 1)->gid, unsigned(d.glyph2()));
    EXPECT_EQ(d.values()[2], -50);
    // Another class pair keeps a chosen glyph that is in its list.
    const unsigned chosen1 = unsigned(d.glyph1());
    const int class1 = d.class1();
    for (int k = 0; k < n; ++k)
        if (k != pair) {
            d.m_scrollBar->setValue(k);
            if (d.class1() == class1) {
                EXPECT_EQ(unsigned(d.glyph1()), chosen1);
                break;
            }
        }
    saveShot(d, "otfgposdisplay3-classpair");
}

TEST_F(GPOSDisplay3Test, TypedAdvanceReachesTheSavedFont)
{
    bind(2);
    ASSERT_EQ(d.m_xadv1_edit->text(), "-80");
    captureOut([&] { typeInto(d.m_xadv1_edit, "-95"); });
    EXPECT_TRUE(file->changed());
    EXPECT_EQ(d.values()[2], -95);
    EXPECT_EQ(item(d, 1, 0)->xAdvance, -95);
    const QString path = QString::fromStdString(tempDir() + "/gpos3-saved.ttf");
    captureOut([&] { EXPECT_EQ(file->saveAs(path), 1); });
    EXPECT_EQ(fontToolsEval(path.toStdString(),
                            "f['GPOS'].table.LookupList.Lookup[2].SubTable[0].PairSet[0].PairValueRecord[0]"
                            ".Value1.XAdvance"),
              "-95");
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
}

TEST_F(GPOSDisplay3Test, EmptyAndUnsupportedLookups)
{
    bind(2);
    ASSERT_GT(d.m_glyph1_combo->count(), 0);
    // A cursive lookup binds no subtables: everything is cleared.
    bind(4);
    EXPECT_TRUE(d.adjustments().empty());
    EXPECT_FALSE(d.m_scrollBar->isEnabled());
    EXPECT_EQ(d.m_subtitle_label->text(), "SubTable information not available.");
    EXPECT_EQ(d.m_glyph1_combo->count(), 0);
    EXPECT_FALSE(d.m_xadv1_edit->isEnabled());
    EXPECT_EQ(d.m_text_view->itemText()->length(QZYNffItemText::Index(0)), 0u);
    EXPECT_EQ(log, "");
}

TEST_F(GPOSDisplay3Test, DejaVuClassPairs)
{
    // Lookup 14 of DejaVu Sans is its class kerning: one entry per class
    // pair of fontTools' Class1Record x Class2Record.
    QZYNffOTF &dv = *kept.emplace_back(openCopy(fontPath("DejaVuSans.ttf"), "dv3.ttf"));
    captureOut([&] { d.setLookup(lookupList(dv, "GPOS", 14)); });
    EXPECT_EQ(d.m_title_label->text(), "(14) Pair Adjustment");
    const int count = std::stoi(fontToolsEval(
        fontPath("DejaVuSans.ttf"),
        "sum(len(r.Class2Record) for r in f['GPOS'].table.LookupList.Lookup[14].SubTable[0].Class1Record)"));
    EXPECT_EQ(int(d.adjustments().size()), count);
    // Each entry's first combo holds its class's covered glyphs.
    d.m_scrollBar->setValue(count / 2);
    const int c1 = d.class1();
    const std::string names = fontToolsEval(
        fontPath("DejaVuSans.ttf"),
        "' '.join(g for g in f['GPOS'].table.LookupList.Lookup[14].SubTable[0].Coverage.glyphs if "
        "f['GPOS'].table.LookupList.Lookup[14].SubTable[0].ClassDef1.classDefs.get(g, 0) == " +
            std::to_string(c1) + ")");
    QStringList combo;
    for (int i = 0; i < d.m_glyph1_combo->count(); ++i)
        combo << d.m_glyph1_combo->itemText(i);
    QStringList expected = QString::fromStdString(names).split(' ', Qt::SkipEmptyParts);
    std::sort(combo.begin(), combo.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(combo, expected);
}

TEST_F(GPOSDisplay3Test, ViewerFactory)
{
    OTFLayoutDisplay w;
    captureOut([&] { w.setOTF(file.get(), 0); });
    w.show();
    captureOut([&] {
        w.m_subtable_tab->setCurrentIndex(2);
        w.m_feature_combo->setCurrentIndex(0);
        emit w.m_feature_combo->activated(0);
        w.m_lookup_combo->setCurrentIndex(3);
        emit w.m_lookup_combo->activated(3);
    });
    auto *display = qobject_cast<OTFGPOSDisplay3 *>(w.imageWidget());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->m_title_label->text(), "(3) Pair Adjustment");
    // Reused for a single adjustment; its direction is the viewer's.
    captureOut([&] {
        w.m_lookup_combo->setCurrentIndex(0);
        emit w.m_lookup_combo->activated(0);
    });
    EXPECT_EQ(w.imageWidget(), display);
    EXPECT_EQ(display->m_title_label->text(), "(0) Single Adjustment");
    EXPECT_EQ(display->direction(), w.direction());
    saveShot(w, "otfgposdisplay3-viewer");
}

TEST_F(GPOSDisplay3Test, DamagedClassPairs)
{
    // Class 2 values up to the class count (one class more than the class
    // definition holds): such an entry has no second glyph, an empty combo.
    QZYNffOTF &f = *kept.emplace_back(openCopy(fixture("damaged"), "gpos3-damaged.ttf"));
    captureOut([&] { d.setLookup(lookupList(f, "GPOS", 3)); });
    int beyond = 0;
    for (int k = 0; k < int(d.adjustments().size()); ++k) {
        d.m_scrollBar->setValue(k);
        if (d.class2() == -1) {
            ++beyond;
            EXPECT_EQ(d.glyph2(), -1);
            EXPECT_EQ(d.m_glyph2_combo->count(), 0);
        }
    }
    EXPECT_GT(beyond, 0);
    saveShot(d, "otfgposdisplay3-damaged");
}

} // namespace test_otfgposdisplay3
} // namespace
