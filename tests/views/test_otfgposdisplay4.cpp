// The mark attachment display and its anchor dragging function on the
// fixture font of tests/tools/gpos_display_fixture.py and on DejaVu Sans:
// the mode choice, range filters, group titles, the four modes with their
// line positions and spacing, marks placed at Pb - Pm against hb-shape, the
// anchors of the lists against fontTools, X/Y edits and mouse drags on the
// view (rounding, every copy following, an abandoned drag restored) saved
// through the real save path and read back by fontTools, the cached base
// lists after an edit of another class, and PNG renders.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <sstream>

#include "gposdisplayfixture.h"
#include "otfgposdisplay4.h"
#include "otflayoutdisplay.h"
#include "qzynapplication.h"
#include "qzynffcharacteritem.h"
#include "qzynffitemtext.h"
#include "qzynfftextview.h"
#include "qzynffvalue.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_otfgposdisplay4 {

using namespace velmotest;
using namespace gposview;

namespace {

QZYNffCharacterItem *item(OTFGPOSDisplay4 &d, int line, int glyph, int mark = -1)
{
    return d.m_text_view->itemText()->glyphAccess(QZYNffItemText::Index(line, glyph, mark));
}

// The mark's glyph origin minus its base's, in font units (y up).
QPointF markOffset(OTFGPOSDisplay4 &d, int line, int glyph, double scale)
{
    QZYNffCharacterItem *b = item(d, line, glyph), *m = item(d, line, glyph, 0);
    if (!b || !m)
        return QPointF(1e9, 1e9);
    const QPointF p = m->pos() + m->trans.map(0, 0) - b->trans.map(0, 0);
    return QPointF(p.x() / scale, -p.y() / scale);
}

void typeInto(QLineEdit *e, const QString &text)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
}

void mouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The view position of a point of the item's glyph space.
QPoint viewPoint(OTFGPOSDisplay4 &d, QZYNffCharacterItem *it, int x, int y)
{
    return d.m_text_view->mapFromScene(it->mapToScene(it->trans.map(x, y)));
}

} // namespace

class GPOSDisplay4Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        isolateSettings();
        file = openCopy(fixture(), "gpos4.ttf");
        ASSERT_TRUE(file);
        d.resize(900, 640);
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
    OTFGPOSDisplay4 d;
    std::string log;
};

TEST(GPOSDisplay4Mode, ChoiceKeepsViewsSmall)
{
    struct Case
    {
        int current;
        unsigned bases, marks;
        int mode;
    } cases[] = {{4, 11, 11, 4}, {4, 11, 12, 3}, {4, 200, 100, 2}, {4, 200, 200, 1}, {1, 2, 2, 1},
                 {3, 100, 300, 3}, {3, 200, 100, 2}, {2, 5, 129, 1}, {0, 1, 1, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(OTFGPOSDisplay4::chooseGlyphMode(c.current, true, c.marks, true, c.bases), c.mode)
            << c.current << " " << c.bases << "x" << c.marks;
    // Arrays that do not resolve leave the mode.
    EXPECT_EQ(OTFGPOSDisplay4::chooseGlyphMode(4, false, 0, true, 1000), 4);
    EXPECT_EQ(OTFGPOSDisplay4::chooseGlyphMode(3, true, 1000, false, 0), 3);
}

TEST(GPOSDisplay4Mode, RoundingHalvesAwayFromZero)
{
    struct Case
    {
        double v;
        int r;
    } cases[] = {{2.5, 3}, {-2.5, -3}, {2.49, 2}, {-0.5, -1}, {0.5, 1}, {0, 0}, {40000, 32767}, {-40000, -32768}};
    for (const Case &c : cases)
        EXPECT_EQ(OTFGPOSDisplay4Function::roundAnchor(c.v), c.r) << c.v;
}

TEST_F(GPOSDisplay4Test, SavedModeAndSettings)
{
    for (int saved : {0, 1, 7, 2, 3, 4}) {
        uSet.setValue("/display/layout/attachment/mode", saved);
        OTFGPOSDisplay4 w;
        EXPECT_EQ(int(w.glyphMode()), saved >= 2 && saved <= 4 ? saved : 1) << saved;
    }
    // A mode that is no whole number is left unread: the default mode.
    for (const char *damaged : {"3.5", "three"}) {
        uSet.setValue("/display/layout/attachment/mode", damaged);
        OTFGPOSDisplay4 w;
        EXPECT_EQ(int(w.glyphMode()), 1) << damaged;
    }
    d.m_ppem_spin->setValue(96);
    d.settingsIO(QZYNSettings::Write);
    EXPECT_EQ(uSet.value("/display/layout/attachment/ppem").toInt(), 96);
}

TEST_F(GPOSDisplay4Test, MarkToBasePlacementAndTitles)
{
    bind(5);
    EXPECT_EQ(log, "");
    // A new display starts one by one and is never raised; all at once
    // stays for 2 bases x 2 marks.
    EXPECT_EQ(d.glyphMode(), OTFGPOSDisplay4::AllOneByOne);
    d.m_all_all_radio->click();
    bind(5);
    EXPECT_EQ(d.glyphMode(), OTFGPOSDisplay4::AllAtOnce);
    ASSERT_EQ(d.markList().size(), 2u);
    EXPECT_EQ(d.m_mark_group->title(), QStringLiteral("Mark Glyph (#0,GID=%1,Class=%2)")
                                           .arg(d.markList()[0].gid)
                                           .arg(d.markList()[0].anchorClass));
    EXPECT_TRUE(d.m_base_group->title().startsWith("Base Glyph (#0,GID="));
    EXPECT_FALSE(d.m_component_spin->isVisible());
    EXPECT_FALSE(d.m_component_label->isVisible());
    // acutecomb (120, 540) on a (300, 610): 180 right, 70 up, in every mode.
    int acute = -1;
    for (size_t k = 0; k < d.markList().size(); ++k)
        if (d.markList()[k].x == 120 && d.markList()[k].y == 540)
            acute = int(k);
    ASSERT_GE(acute, 0);
    d.m_ppem_spin->setValue(100);
    const double scale = 100.0 / 2048;
    for (QRadioButton *r : {d.m_all_one_radio, d.m_mark_all_radio, d.m_base_all_radio, d.m_all_all_radio}) {
        r->click();
        emit d.m_mark_combo->activated(acute);
        d.selectMarkGlyph(acute);
        d.selectBaseGlyph(0);
        const int line = d.glyphMode() == OTFGPOSDisplay4::AllAtOnce ? acute : 0;
        const int glyph = d.glyphMode() == OTFGPOSDisplay4::MarksAtOnce ? acute : 0;
        const QPointF off = markOffset(d, line, glyph, scale);
        EXPECT_NEAR(off.x(), 180, 1e-6) << d.glyphMode();
        EXPECT_NEAR(off.y(), 70, 1e-6) << d.glyphMode();
        // 180 and 70 font units at ppem 100.
        QZYNffCharacterItem *m = item(d, line, glyph, 0);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->imagecolor(), QColor(0, 0, 255, 128));
        saveShot(d, QStringLiteral("otfgposdisplay4-mode%1").arg(int(d.glyphMode())));
    }
    // Mode 4 lines at ppem 160 and spacing 5 %: L x 160 x (0.05 + extent).
    d.m_all_all_radio->click();
    d.m_ppem_spin->setValue(160);
    QZYNffItemText *text = d.m_text_view->itemText();
    const double extent = d.hLineSpacing() / 1.05;
    for (int l = 0; l < 2; ++l)
        EXPECT_NEAR(text->glyphAccess(QZYNffItemText::Index(l, 0))->y(), l * 160 * (0.05 + extent), 1e-6) << l;
    d.setDirection(QZYN::TopToBottom);
    EXPECT_NEAR(text->glyphAccess(QZYNffItemText::Index(1, 0))->x(), -160 * (0.05 + d.vLineSpacing() / 1.05), 1e-6);
    d.setDirection(QZYN::LeftToRight);
    // Spacing 200 %: neighbours 2 x ppem further apart than at 0.
    d.m_spacing_spin->setValue(0);
    const double x0 = text->glyphAccess(QZYNffItemText::Index(0, 1))->x();
    d.m_spacing_spin->setValue(200);
    EXPECT_NEAR(text->glyphAccess(QZYNffItemText::Index(0, 1))->x() - x0, 320, 1e-6);
}

TEST_F(GPOSDisplay4Test, FiltersAndEmptyTitles)
{
    bind(5);
    // No mark of class 9: the titles show -1.
    d.m_class_filter_combo->setEditText("9");
    emit d.m_class_filter_combo->activated(QStringLiteral("9"));
    EXPECT_TRUE(d.markList().empty());
    EXPECT_EQ(d.m_mark_group->title(), "Mark Glyph (#-1,GID=-1,Class=-1)");
    EXPECT_FALSE(d.m_xmark_edit->isEnabled());
    EXPECT_EQ(d.m_xmark_edit->text(), "none");
    // Emptying the text turns the filter off.
    d.m_class_filter_combo->setEditText("");
    EXPECT_EQ(d.markList().size(), 2u);
    // Text without a number is removed from the combo.
    d.m_mark_filter_combo->addItem("x");
    d.m_mark_filter_combo->setCurrentIndex(d.m_mark_filter_combo->count() - 1);
    emit d.m_mark_filter_combo->activated(QStringLiteral("x"));
    EXPECT_EQ(d.m_mark_filter_combo->findText("x"), -1);
    EXPECT_EQ(d.markList().size(), 2u);
    d.m_base_filter_combo->setEditText("1");
    emit d.m_base_filter_combo->activated(QStringLiteral("1"));
    const OTFGPOSDisplay4::GlyphInfoList *bases = d.getClassBaseList(d.markClass(), true);
    ASSERT_TRUE(bases);
    ASSERT_EQ(bases->size(), 1u);
    EXPECT_EQ((*bases)[0].index, 1);
    // The base combo lists the whole array.
    EXPECT_EQ(d.m_base_combo->count(), 2);
}

TEST_F(GPOSDisplay4Test, MarkToLigatureComponents)
{
    bind(6);
    EXPECT_TRUE(d.m_component_spin->isVisible());
    EXPECT_EQ(d.m_component_spin->maximum(), 1);
    EXPECT_TRUE(d.m_base_group->title().startsWith("Ligature Glyph (#0,GID="));
    const OTFGPOSDisplay4::GlyphInfoList *bases = d.getClassBaseList(d.markClass(), true);
    ASSERT_TRUE(bases);
    ASSERT_EQ(bases->size(), 2u);
    EXPECT_EQ((*bases)[0].x, 300);
    EXPECT_EQ((*bases)[1].x, 900);
    EXPECT_EQ((*bases)[1].component, 1);
    d.m_all_one_radio->click();
    d.m_component_spin->setValue(1);
    EXPECT_EQ(d.m_xbase_edit->text(), "900");
    EXPECT_EQ(item(d, 0, 0)->entryAnchor(QZYN::LeftToRight).extra, 1);
    bind(7);
    EXPECT_TRUE(d.m_mark_group->title().startsWith("Mark1 Glyph (#0,"));
    EXPECT_TRUE(d.m_base_group->title().startsWith("Mark2 Glyph (#0,"));
    EXPECT_FALSE(d.m_component_spin->isVisible());
}

TEST_F(GPOSDisplay4Test, EditsAndDragsReachTheSavedFont)
{
    bind(5);
    d.m_all_one_radio->click();
    int acute = -1;
    for (size_t k = 0; k < d.markList().size(); ++k)
        if (d.markList()[k].y == 540)
            acute = int(k);
    ASSERT_GE(acute, 0);
    d.selectMarkGlyph(acute);
    d.selectBaseGlyph(0);
    ASSERT_EQ(d.m_xbase_edit->text(), "300");
    ASSERT_EQ(d.m_xmark_edit->text(), "120");
    // An edit of the base anchor: the mark follows.
    captureOut([&] { typeInto(d.m_ybase_edit, "650"); });
    EXPECT_TRUE(file->changed());
    const double scale = 160.0 / 2048;
    EXPECT_NEAR(markOffset(d, 0, 0, scale).y(), 110, 1e-6);

    // A drag of the mark 10 font units to the right lowers its anchor x by 10.
    QWidget *vp = d.m_text_view->viewport();
    QZYNffCharacterItem *mark = item(d, 0, 0, 0);
    ASSERT_TRUE(mark);
    // A point inside the mark's outline box.
    const QRectF box = mark->CharacterRect();
    const QPoint start = d.m_text_view->mapFromScene(mark->mapToScene(box.center()));
    QSignalSpy moved(d.function(), SIGNAL(parameterMoved(const QZYNffCharacter::AnchorPoint &)));
    QSignalSpy changed(d.function(), SIGNAL(parameterChanged(const QZYNffCharacter::AnchorPoint &)));
    mouse(vp, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    ASSERT_FALSE(d.function()->selection().empty());
    EXPECT_EQ(d.function()->selection().front().mark, 0);
    // 10 font units in view pixels.
    const QPoint shift = d.m_text_view->mapFromScene(QPointF(10 * scale, 0)) - d.m_text_view->mapFromScene(QPointF(0, 0));
    mouse(vp, QEvent::MouseMove, start + shift, Qt::NoButton, Qt::LeftButton);
    EXPECT_GE(moved.count(), 1);
    EXPECT_EQ(d.m_xmark_edit->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
    captureOut([&] { mouse(vp, QEvent::MouseButtonRelease, start + shift, Qt::LeftButton, Qt::NoButton); });
    ASSERT_EQ(changed.count(), 1);
    // The shift of the view in whole pixels, in font units, rounded.
    const QPointF sceneShift = d.m_text_view->mapToScene(start + shift) - d.m_text_view->mapToScene(start);
    const int units = OTFGPOSDisplay4Function::roundAnchor(sceneShift.x() / scale);
    const int x = d.m_xmark_edit->text().toInt();
    EXPECT_EQ(x, 120 - units);
    EXPECT_NEAR(units, 10, 4);
    EXPECT_NEAR(markOffset(d, 0, 0, scale).x(), 300 - x, 1e-6);

    // A drag of the base anchor point: the base anchor rises by the shift.
    QZYNffCharacterItem *base = item(d, 0, 0);
    const QPoint anchor = viewPoint(d, base, 300, 650);
    mouse(vp, QEvent::MouseButtonPress, anchor, Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(d.function()->selection().size(), 2u);
    EXPECT_EQ(d.function()->selection().front().mark, -1);
    mouse(vp, QEvent::MouseMove, anchor + shift, Qt::NoButton, Qt::LeftButton);
    captureOut([&] { mouse(vp, QEvent::MouseButtonRelease, anchor + shift, Qt::LeftButton, Qt::NoButton); });
    EXPECT_EQ(changed.count(), 2);
    const int bx = d.m_xbase_edit->text().toInt();
    EXPECT_EQ(bx, 300 + units);

    // A press during an unfinished drag restores its start and reports nothing.
    const QPoint again = viewPoint(d, base, bx, 650);
    mouse(vp, QEvent::MouseButtonPress, again, Qt::LeftButton, Qt::LeftButton);
    mouse(vp, QEvent::MouseMove, again + shift * 3, Qt::NoButton, Qt::LeftButton);
    EXPECT_NE(base->entryAnchor(QZYN::LeftToRight).x, bx);
    mouse(vp, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(base->entryAnchor(QZYN::LeftToRight).x, bx);
    EXPECT_TRUE(d.function()->selection().empty());
    mouse(vp, QEvent::MouseButtonRelease, QPoint(2, 2), Qt::LeftButton, Qt::NoButton);
    // A right press does nothing.
    mouse(vp, QEvent::MouseButtonPress, anchor, Qt::RightButton, Qt::RightButton);
    EXPECT_TRUE(d.function()->selection().empty());
    mouse(vp, QEvent::MouseButtonRelease, anchor, Qt::RightButton, Qt::NoButton);
    saveShot(d, "otfgposdisplay4-dragged");

    const QString path = QString::fromStdString(tempDir() + "/gpos4-saved.ttf");
    captureOut([&] { EXPECT_EQ(file->saveAs(path), 1); });
    const std::string p = path.toStdString();
    const std::string sub = "f['GPOS'].table.LookupList.Lookup[5].SubTable[0]";
    const int acuteIndex = d.markList()[size_t(acute)].index;
    const int klass = d.markClass();
    EXPECT_EQ(fontToolsEval(p, sub + ".MarkArray.MarkRecord[" + std::to_string(acuteIndex) + "].MarkAnchor.XCoordinate"),
              std::to_string(x));
    EXPECT_EQ(fontToolsEval(p, sub + ".BaseArray.BaseRecord[0].BaseAnchor[" + std::to_string(klass) + "].XCoordinate"),
              std::to_string(bx));
    EXPECT_EQ(fontToolsEval(p, sub + ".BaseArray.BaseRecord[0].BaseAnchor[" + std::to_string(klass) + "].YCoordinate"),
              "650");
    EXPECT_TRUE(otsSanitizes(p));
}

TEST_F(GPOSDisplay4Test, EditOfAnotherClassReachesTheCachedLists)
{
    bind(5);
    d.m_base_all_radio->click();
    ASSERT_GE(d.markList().size(), 2u);
    d.selectMarkGlyph(0);
    const int first = d.markClass();
    d.selectMarkGlyph(1);
    const int second = d.markClass();
    ASSERT_NE(first, second);
    ASSERT_TRUE(d.getClassBaseList(first, false));
    // The other class's anchor of base 0 changes elsewhere (a table view).
    QZYNffXNode anchors = d.subtableXNode().movedIP(0, "Positioning/BaseArray").movedIP(0, "BaseAnchor");
    int k = -1;
    for (int i = 0; i < anchors.listCount(); ++i)
        if (anchors.listINumber(unsigned(i), "Class") == first)
            k = i;
    ASSERT_GE(k, 0);
    captureOut([&] { anchors.changeListINumber(unsigned(k), "XCoord", 777, true); });
    d.selectMarkGlyph(0);
    const OTFGPOSDisplay4::GlyphInfoList *bases = d.getClassBaseList(first, true);
    ASSERT_TRUE(bases);
    EXPECT_EQ((*bases)[0].x, 777);
    EXPECT_NEAR(markOffset(d, 0, 0, 160.0 / 2048).x(), 777 - d.markList()[0].x, 1e-6);
}

TEST_F(GPOSDisplay4Test, DejaVuAgainstHarfBuzzAndFontTools)
{
    // Lookup 10 of DejaVu Sans: Lao marks below on Lao letters.
    const std::string dv = fontPath("DejaVuSans.ttf");
    QZYNffOTF &f = *kept.emplace_back(openCopy(dv, "dv4.ttf"));
    captureOut([&] { d.setLookup(lookupList(f, "GPOS", 10)); });
    d.m_all_all_radio->click();
    d.m_ppem_spin->setValue(100);
    const double scale = 100.0 / 2048;
    // fontTools' anchors per mark and base, and the code points.
    const std::string s = "f['GPOS'].table.LookupList.Lookup[10].SubTable[0]";
    const std::string marks = fontToolsEval(
        dv, "' '.join('%d,%d,%d,%d' % (f.getGlyphID(g), r.Class, r.MarkAnchor.XCoordinate, r.MarkAnchor.YCoordinate) "
            "for g, r in zip(" + s + ".MarkCoverage.glyphs, " + s + ".MarkArray.MarkRecord))");
    std::istringstream ms(marks);
    std::string tok;
    size_t n = 0;
    while (ms >> tok) {
        int gid, cls, x, y;
        ASSERT_EQ(sscanf(tok.c_str(), "%d,%d,%d,%d", &gid, &cls, &x, &y), 4);
        ASSERT_LT(n, d.markList().size());
        const OTFGPOSDisplay4::GlyphInfo &m = d.markList()[n++];
        EXPECT_EQ(m.gid, gid);
        EXPECT_EQ(m.anchorClass, cls);
        EXPECT_EQ(m.x, x);
        EXPECT_EQ(m.y, y);
    }
    EXPECT_EQ(n, d.markList().size());
    const std::string cmap = "{v: k for k, v in f.getBestCmap().items()}";
    const std::string pairs = fontToolsEval(
        dv, "' '.join('%d,%d' % (" + cmap + "[b], " + cmap + "[m]) for m in " + s + ".MarkCoverage.glyphs for b in " + s +
                ".BaseCoverage.glyphs)");
    std::istringstream ps(pairs);
    int line = 0, glyph = 0, checked = 0;
    const int bases = int(d.getClassBaseList(d.markList()[0].anchorClass, true)->size());
    while (ps >> tok) {
        unsigned ub, um;
        ASSERT_EQ(sscanf(tok.c_str(), "%u,%u", &ub, &um), 2);
        const std::vector<HBGlyph> hb = hbShape(dv, QString(QChar(ub)).append(QChar(um)).toStdString(), "");
        ASSERT_EQ(hb.size(), 2u) << tok;
        const QPointF off = markOffset(d, line, glyph, scale);
        EXPECT_NEAR(off.x(), hb[0].ax + hb[1].dx, 1e-6) << tok;
        EXPECT_NEAR(off.y(), hb[1].dy, 1e-6) << tok;
        ++checked;
        if (++glyph == bases) {
            glyph = 0;
            ++line;
        }
    }
    EXPECT_EQ(checked, int(d.markList().size()) * bases);
    saveShot(d, "otfgposdisplay4-dejavu-lao");
}

TEST_F(GPOSDisplay4Test, ViewerFactoryAndWarning)
{
    OTFLayoutDisplay w;
    captureOut([&] { w.setOTF(file.get(), 0); });
    w.show();
    captureOut([&] {
        w.m_subtable_tab->setCurrentIndex(2);
        w.m_feature_combo->setCurrentIndex(0);
        emit w.m_feature_combo->activated(0);
        w.m_lookup_combo->setCurrentIndex(5);
        emit w.m_lookup_combo->activated(5);
    });
    auto *display = qobject_cast<OTFGPOSDisplay4 *>(w.imageWidget());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->markList().size(), 2u);
    saveShot(w, "otfgposdisplay4-viewer");
    // DejaVu's lookup 13 has more than one subtable: one warning per binding.
    QZYNffOTF &f = *kept.emplace_back(openCopy(fontPath("DejaVuSans.ttf"), "dv4w.ttf"));
    velmotest::logToStdout();
    const std::string out = captureOut([&] { d.setLookup(lookupList(f, "GPOS", 13)); });
    const std::string warning = "[WARNING] More than 1 subtables per attachment lookup not supported.\n";
    const size_t at = out.find(warning);
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_EQ(out.find(warning, at + 1), std::string::npos) << out;
}

TEST_F(GPOSDisplay4Test, DamagedMarkArray)
{
    // The mark coverage one glyph longer than the mark array: the lookup
    // either shows the two records or the viewer says where the table's
    // reading stopped; nothing is drawn from beyond the array.
    QZYNffOTF &f = *kept.emplace_back(openCopy(fixture("damaged"), "gpos4-damaged.ttf"));
    captureOut([&] { d.setLookup(lookupList(f, "GPOS", 5)); });
    EXPECT_LE(d.markList().size(), 2u);
    for (QRadioButton *r : {d.m_all_one_radio, d.m_mark_all_radio, d.m_base_all_radio, d.m_all_all_radio}) {
        r->click();
        for (int m = -1; m <= int(d.markList().size()); ++m)
            d.selectMarkGlyph(m);
    }
    OTFLayoutDisplay w;
    captureOut([&] { w.setOTF(&f, 0); });
    captureOut([&] {
        w.m_subtable_tab->setCurrentIndex(2);
        w.m_feature_combo->setCurrentIndex(0);
        emit w.m_feature_combo->activated(0);
        w.m_lookup_combo->setCurrentIndex(5);
        emit w.m_lookup_combo->activated(5);
    });
    if (auto *label = qobject_cast<QLabel *>(w.imageWidget())) {
        EXPECT_FALSE(OTFDisplay::tableFailureText(d.subtableXNode()).isEmpty()) << label->text().toStdString();
    }
    saveShot(w, "otfgposdisplay4-damaged");
}

TEST_F(GPOSDisplay4Test, DamagedShortAnchorList)
{
    // The mark-to-mark lookup's class count raised to 2 while its mark2
    // record holds one anchor: the second anchor lies beyond the short
    // anchor list. Every mode and every mark and base choice keeps to what
    // was read; a base anchor shown is the record's (10, 1400) or none, and
    // the viewer notes where the table did not convert.
    QZYNffOTF &f = *kept.emplace_back(openCopy(fixture("damaged"), "gpos4-short-anchors.ttf"));
    captureOut([&] { d.setLookup(lookupList(f, "GPOS", 7)); });
    EXPECT_LE(d.markList().size(), 1u);
    for (QRadioButton *r : {d.m_all_one_radio, d.m_mark_all_radio, d.m_base_all_radio, d.m_all_all_radio}) {
        r->click();
        for (int m = -1; m <= int(d.markList().size()); ++m) {
            d.selectMarkGlyph(m);
            for (int b = -1; b <= 2; ++b)
                d.selectBaseGlyph(b);
        }
    }
    d.m_all_one_radio->click();
    if (!d.markList().empty()) {
        d.selectMarkGlyph(0);
        d.selectBaseGlyph(0);
        if (d.baseGid() >= 0 && !d.m_xbase_edit->text().isEmpty())
            EXPECT_EQ(d.m_xbase_edit->text() + "," + d.m_ybase_edit->text(), "10,1400");
    }
    OTFLayoutDisplay w;
    captureOut([&] { w.setOTF(&f, 0); });
    captureOut([&] {
        w.m_subtable_tab->setCurrentIndex(2);
        w.m_feature_combo->setCurrentIndex(0);
        emit w.m_feature_combo->activated(0);
        w.m_lookup_combo->setCurrentIndex(7);
        emit w.m_lookup_combo->activated(7);
    });
    if (auto *label = qobject_cast<QLabel *>(w.imageWidget())) {
        EXPECT_FALSE(label->text().isEmpty());
    }
    saveShot(w, "otfgposdisplay4-short-anchors");
}

} // namespace test_otfgposdisplay4
} // namespace
