// The cursive attachment display on the fixture font of
// tests/tools/gpos_display_fixture.py: records of subtable 0, candidates by
// anchor, the chained line against hb-shape, "apply positioning" off, the
// four anchor edits (a value typed and saved through the real save path,
// read back by fontTools), records without an entry or exit anchor, the
// viewer's factory and PNG renders.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include "gposdisplayfixture.h"
#include "otfgposdisplay5.h"
#include "otflayoutdisplay.h"
#include "qzynffcharacteritem.h"
#include "qzynffitemtext.h"
#include "qzynfftextview.h"
#include "qzynffxlineedit.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_otfgposdisplay5 {

using namespace velmotest;
using namespace gposview;

namespace {

QZYNffCharacterItem *item(OTFGPOSDisplay5 &d, int glyph)
{
    return d.m_text_view->itemText()->glyphAccess(QZYNffItemText::Index(0, glyph));
}

// The glyph origin of item g minus that of item g - 1, font units, y up.
QPointF originStep(OTFGPOSDisplay5 &d, int g, double scale)
{
    QZYNffCharacterItem *a = item(d, g - 1), *b = item(d, g);
    if (!a || !b)
        return QPointF(1e9, 1e9);
    const QPointF p = b->mapToScene(b->trans.map(0, 0)) - a->mapToScene(a->trans.map(0, 0));
    return QPointF(p.x() / scale, -p.y() / scale);
}

void chooseText(QComboBox *c, const QString &text)
{
    const int i = c->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

void typeInto(QLineEdit *e, const QString &text)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
}

} // namespace

class GPOSDisplay5Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        isolateSettings();
        file = openCopy(fixture(), "gpos5.ttf");
        ASSERT_TRUE(file);
        d.resize(800, 580);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        captureOut([&] { d.setLookup(lookupList(*file, "GPOS", 4)); });
    }
    std::unique_ptr<QZYNffOTF> file;
    OTFGPOSDisplay5 d;
};

TEST_F(GPOSDisplay5Test, ChainAgainstHarfBuzz)
{
    EXPECT_EQ(d.m_scrollBar->maximum(), 2);
    EXPECT_TRUE(d.m_scrollBar->isEnabled());
    // a (entry, exit), b (exit), c (entry).
    EXPECT_EQ(d.previousCandidates(), (std::vector<unsigned>{0, 1}));
    EXPECT_EQ(d.nextCandidates(), (std::vector<unsigned>{0, 2}));
    ASSERT_EQ(d.currentRecord(), 0);
    EXPECT_EQ(d.m_attachment_group->title(), "Positioning#0");
    EXPECT_EQ(d.m_glyph_label->text(), "a");
    EXPECT_EQ(d.m_xentry_edit->text(), "100");
    EXPECT_EQ(d.m_yexit_edit->text(), "200");
    chooseText(d.m_previous_combo, "b");
    chooseText(d.m_next_combo, "c");
    ASSERT_EQ(d.m_text_view->itemText()->length(QZYNffItemText::Index(0)), 3u);
    EXPECT_EQ(item(d, 1)->anchors.size(), 2u);
    EXPECT_EQ(item(d, 0)->imagecolor(), QColor(0, 128, 32, 192));
    EXPECT_EQ(item(d, 1)->imagecolor(), QColor(0, 0, 0, 192));
    EXPECT_EQ(item(d, 1)->settings.showflags() & 0xE0, 0xA0);
    const double scale = 160.0 / 2048;
    // hb-shape with only 'curs': the origin steps between the glyphs.
    const std::vector<HBGlyph> hb = hbShape(fixture(), "bac", only("curs"));
    ASSERT_EQ(hb.size(), 3u);
    for (int g = 1; g < 3; ++g) {
        const QPointF step = originStep(d, g, scale);
        EXPECT_NEAR(step.x(), hb[size_t(g - 1)].ax + hb[size_t(g)].dx - hb[size_t(g - 1)].dx, 1e-6) << g;
        EXPECT_NEAR(step.y(), hb[size_t(g)].dy - hb[size_t(g - 1)].dy, 1e-6) << g;
        EXPECT_EQ(int(item(d, g)->gid), hb[size_t(g)].gid);
    }
    saveShot(d, "otfgposdisplay5-chain");
    // Without positioning the glyphs follow their advances, neighbours red.
    d.m_apply_checkbox->click();
    EXPECT_EQ(item(d, 0)->imagecolor(), QColor(255, 0, 0, 192));
    const std::vector<HBGlyph> plain = hbShape(fixture(), "bac", only("none"));
    EXPECT_NEAR(originStep(d, 1, scale).x(), plain[0].ax, 1e-6);
    EXPECT_NEAR(originStep(d, 1, scale).y(), 0, 1e-6);
    d.m_apply_checkbox->click();
    // Top to bottom: the vertical box.
    d.setDirection(QZYN::TopToBottom);
    EXPECT_EQ(item(d, 1)->settings.showflags() & 0xE0, 0xC0);
}

TEST_F(GPOSDisplay5Test, RecordsWithOneAnchor)
{
    // b: exit only.
    d.m_scrollBar->setValue(1);
    EXPECT_FALSE(d.m_previous_group->isEnabled());
    EXPECT_TRUE(d.m_next_group->isEnabled());
    EXPECT_EQ(d.m_xentry_edit->text(), "none");
    EXPECT_FALSE(d.m_xentry_edit->isEnabled());
    EXPECT_EQ(d.m_xexit_edit->text(), "1200");
    ASSERT_EQ(d.m_text_view->itemText()->length(QZYNffItemText::Index(0)), 2u);
    EXPECT_EQ(d.m_glyph_label->text(), "b");
    // c: entry only.
    d.m_scrollBar->setValue(2);
    EXPECT_TRUE(d.m_previous_group->isEnabled());
    EXPECT_FALSE(d.m_next_group->isEnabled());
    EXPECT_EQ(d.m_yexit_edit->text(), "none");
    EXPECT_EQ(d.m_text_view->itemText()->length(QZYNffItemText::Index(0)), 2u);
    // A lookup of another kind binds nothing.
    captureOut([&] { d.setLookup(lookupList(*file, "GPOS", 2)); });
    EXPECT_EQ(d.currentRecord(), -1);
    EXPECT_FALSE(d.m_scrollBar->isEnabled());
    EXPECT_EQ(d.m_previous_combo->count(), 0);
    EXPECT_EQ(d.m_xexit_edit->text(), "none");
    EXPECT_EQ(d.m_text_view->itemText()->length(QZYNffItemText::Index(0)), 0u);
}

TEST_F(GPOSDisplay5Test, TypedExitReachesTheSavedFont)
{
    chooseText(d.m_next_combo, "c");
    const double scale = 160.0 / 2048;
    const double before = originStep(d, 1, scale).x();
    captureOut([&] { typeInto(d.m_xexit_edit, "1150"); });
    EXPECT_TRUE(file->changed());
    EXPECT_NEAR(originStep(d, 1, scale).x() - before, 50, 1e-6);
    const QString path = QString::fromStdString(tempDir() + "/gpos5-saved.ttf");
    captureOut([&] { EXPECT_EQ(file->saveAs(path), 1); });
    EXPECT_EQ(fontToolsEval(path.toStdString(),
                            "f['GPOS'].table.LookupList.Lookup[4].SubTable[0].EntryExitRecord[0].ExitAnchor.XCoordinate"),
              "1150");
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
}

TEST_F(GPOSDisplay5Test, ViewerFactoryAndSettings)
{
    OTFLayoutDisplay w;
    captureOut([&] { w.setOTF(file.get(), 0); });
    w.show();
    captureOut([&] {
        w.m_subtable_tab->setCurrentIndex(2);
        w.m_feature_combo->setCurrentIndex(0);
        emit w.m_feature_combo->activated(0);
        w.m_lookup_combo->setCurrentIndex(4);
        emit w.m_lookup_combo->activated(4);
    });
    ASSERT_NE(qobject_cast<OTFGPOSDisplay5 *>(w.imageWidget()), nullptr);
    saveShot(w, "otfgposdisplay5-viewer");
    d.m_ppem_spin->setValue(88);
    d.settingsIO(QZYNSettings::Write);
    EXPECT_EQ(uSet.value("/display/layout/cursattach/ppem").toInt(), 88);
}

} // namespace test_otfgposdisplay5
} // namespace
