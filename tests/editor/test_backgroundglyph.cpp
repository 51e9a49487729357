// The background glyph tool in the program's glyph editor window on a copy
// of DejaVuSans (2048 units) with FreeSerif (1000 units) open beside it:
// FreeSerif's 'A' behind DejaVuSans' 'A' matched by Unicode (as fontTools
// reads the cmap), the five alignments against positions computed from both
// fonts' metrics, the right drag (one axis with Shift, whole FreeSerif
// units, only the current alignment's offset kept, stored for 15000
// units), Swap Background twice, the undo history dropped by a swap across
// fonts, the edited glyph itself behind its edit as saved, the warnings for
// unmapped glyphs, stored alignments 5 to 7, and FreeSerif closed while
// shown.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTranslator>
#include <cmath>

#include "glyphwindowfixture.h"
#include "qzynffcharselector.h"
#include "qzynfffunccharbkg.h"
#include "qzynfffunccharedit.h"
#include "qzynfffunccharmeasure.h"
#include "qzynfffuncguidelines.h"
#include "gridfunction.h"
#include "qzynsettings.h"
#include "qzyntoolbox.h"
#include "rwbdata.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_backgroundglyph {

using namespace velmotest;
using glyphwindow::Window;
using P = QZYNffFuncCharBkgParam;

namespace {

struct BkgWindow
{
    explicit BkgWindow(unsigned gid = 36)
    {
        serifPath = copyToTemp(fontPath("FreeSerif.otf"), "bkg-FreeSerif.otf");
        captureOut([&] { serif.reset(new QZYNffOTF(QString::fromStdString(serifPath), 3)); });
        w.reset(new Window("DejaVuSans.ttf", gid, "bkg-DejaVuSans.ttf"));
        viewsApp()->setFiles({w->file.get(), serif.get()});
        bkg = w->function<QZYNffFuncCharBkg>();
        QZYNToolBox *box =
            bkg ? bkg->findMainWindowToolBox(w->window.get(), QCoreApplication::translate("FN", "Tools")) : nullptr;
        page = box ? qobject_cast<QZYNffCharBkgParamWidget *>(box->actionWidget(bkg->toolAction())) : nullptr;
    }
    ~BkgWindow()
    {
        w.reset();
        viewsApp()->setFiles({});
    }
    // Shows a glyph of a file as the background.
    void show(QZYNffFile *file, unsigned gid, bool match = false, int posId = 0)
    {
        P p = bkg->parameter();
        p.file = file;
        p.fontIndex = 0;
        p.gid = gid;
        p.matchForeground = match;
        p.showBackground = 1;
        p.posId = posId;
        update_units_per_em(p);
        bkg->setParameter(p);
        bkg->execute();
    }
    QZYNffCharacterItem *item() const { return w->item(); }
    QZYNffCharacterItem *back() const { return bkg->backgroundItem(); }
    const P &p() const { return bkg->parameter(); }
    // Scene units of one font unit of each glyph.
    double frgScale() const { return item()->trans.viewSizeX / item()->trans.glyphSizeX; }
    double bkgScale() const { return back()->trans.viewSizeX / back()->trans.glyphSizeX; }
    void rightDrag(const QPoint &from, const QPoint &to, Qt::KeyboardModifiers m)
    {
        QWidget *port = w->port();
        QTest::mousePress(port, Qt::RightButton, m, from);
        for (int i = 1; i <= 4; ++i)
            velmotest::mouseDrag(port, from + (to - from) * i / 4, Qt::RightButton, m);
        QTest::mouseRelease(port, Qt::RightButton, m, to);
    }

    std::string serifPath;
    velmotest::NodeDictionary dict;
    std::unique_ptr<QZYNffOTF> serif;
    std::unique_ptr<Window> w;
    QZYNffFuncCharBkg *bkg = nullptr;
    QZYNffCharBkgParamWidget *page = nullptr;
};

int fontToolsGid(const std::string &path, int code)
{
    return std::stoi(fontToolsEval(path, "f.getGlyphOrder().index(f.getBestCmap()[" + std::to_string(code) + "])"));
}

} // namespace

TEST(BackgroundGlyph, MatchedByUnicodeAndAligned)
{
    isolateSettings();
    BkgWindow b;
    ASSERT_NE(b.bkg, nullptr);
    ASSERT_NE(b.page, nullptr);
    b.show(b.serif.get(), 0, true);
    ASSERT_NE(b.back(), nullptr);
    EXPECT_EQ(b.back()->zValue(), 1000.0);
    EXPECT_EQ(b.item()->zValue(), 2000.0);
    EXPECT_EQ(b.back()->gid, unsigned(fontToolsGid(b.serifPath, 'A')));
    EXPECT_EQ(b.back()->gid, 35u);
    EXPECT_EQ(b.p().unitsPerEm, 1000);
    EXPECT_EQ(b.bkg->checkP(), 3);
    EXPECT_FALSE(b.page->ui.m_gid_edit->isEnabled());
    EXPECT_TRUE(b.item()->settings.guideflags() & QZYNffFuncCharBkg::BackgroundGuideFlag);
    EXPECT_TRUE(b.bkg->swapAction()->isEnabled());
    EXPECT_TRUE(b.page->ui.m_show_checkbox->isChecked());
    // Next glyph: the background follows by Unicode.
    captureOut([&] { b.w->fn()->loadNextCharacter(false, false); });
    EXPECT_EQ(b.item()->gid, 37u);
    EXPECT_EQ(b.back()->gid, unsigned(fontToolsGid(b.serifPath, 'B')));
    captureOut([&] { b.w->fn()->loadNextCharacter(true, false); });
    // The five alignments, from both fonts' metrics (fontTools: DejaVuSans
    // 'A' advance 1401, box 16 .. 1384; FreeSerif 'A' advance 721, box 15 .. 706).
    const double f = b.frgScale(), s = b.bkgScale();
    const double expected[5] = {0, 1401 * f - 721 * s, 16 * f - 15 * s, 1384 * f - 706 * s,
                                (16 + 1384) / 2.0 * f - (15 + 706) / 2.0 * s};
    QRadioButton *radios[5] = {b.page->ui.m_lsb_radio, b.page->ui.m_rsb_radio, b.page->ui.m_xmin_radio,
                               b.page->ui.m_xmax_radio, b.page->ui.m_xcenter_radio};
    for (int id = 0; id < 5; ++id) {
        SCOPED_TRACE(id);
        QTest::mouseClick(radios[id], Qt::LeftButton);
        EXPECT_EQ(b.p().posId, id);
        const QPointF d = b.back()->pos() - b.item()->pos();
        // Snapped to whole FreeSerif units from the edited glyph's origin.
        EXPECT_NEAR(d.x(), expected[id], s * 0.5 + 1e-9);
        EXPECT_NEAR(d.y(), 0, 1e-12);
    }
    // An offset typed for the alignment moves it by whole FreeSerif units.
    b.page->ui.m_xoff_edit->setText("30");
    b.page->ui.m_yoff_edit->setText("-12");
    QMetaObject::invokeMethod(b.page->ui.m_yoff_edit, "editingFinished");
    EXPECT_EQ(b.p().xoff[4], 30);
    EXPECT_EQ(b.p().yoff[4], -12);
    const QPointF base = b.bkg->calcBkgItemPosition(4);
    EXPECT_NEAR(b.back()->pos().x() - base.x(), 30 * s, s * 0.5 + 1e-9);
    EXPECT_NEAR(b.back()->pos().y() - base.y(), -12 * b.back()->trans.viewSizeY / b.back()->trans.glyphSizeY,
                std::abs(s) * 0.5 + 1e-9);
    // Another alignment sets all ten offsets to 0.
    QTest::mouseClick(radios[1], Qt::LeftButton);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(b.p().xoff[i] == 0 && b.p().yoff[i] == 0) << i;
    // No undo step from any of it.
    EXPECT_FALSE(b.w->fn()->canUndo());
    saveShot(*b.w->window, "background-serif-behind-dejavu-A");
}

TEST(BackgroundGlyph, RightDragKeepsTheCurrentOffsetStoredFor15000Units)
{
    isolateSettings();
    int stored = 0;
    {
        BkgWindow b;
        b.show(b.serif.get(), 35, false, 2);
        ASSERT_NE(b.back(), nullptr);
        P p = b.p();
        p.xoff[0] = 40;
        p.yoff[3] = 9;
        b.bkg->setParameter(p);
        b.bkg->toolAction()->trigger();
        ASSERT_TRUE(b.bkg->toolAction()->isChecked());
        // A left drag does nothing to the background.
        const QPointF before = b.back()->pos();
        b.w->drag(b.w->viewPos(500, 300), b.w->viewPos(700, 320));
        EXPECT_EQ(b.back()->pos(), before);
        // A right drag with Shift: the larger component only.
        b.rightDrag(b.w->viewPos(500, 300), b.w->viewPos(800, 340), Qt::ShiftModifier);
        const P &q = b.p();
        // 300 DejaVuSans units are about 146 FreeSerif units.
        EXPECT_NEAR(q.xoff[2], 146, 4);
        EXPECT_EQ(q.yoff[2], 0);
        for (int i : {0, 1, 3, 4})
            EXPECT_TRUE(q.xoff[i] == 0 && q.yoff[i] == 0) << i;
        // The item sits at whole FreeSerif units from the edited glyph's
        // origin; the offset is read back from the alignment's place.
        const QPointF fromOrigin = b.back()->pos() - b.bkg->calcBkgItemPosition(0);
        const double units = fromOrigin.x() / b.bkgScale();
        EXPECT_NEAR(units, std::round(units), 1e-6);
        EXPECT_NEAR(fromOrigin.y(), 0, 1e-12);
        const QPointF off = b.back()->pos() - b.bkg->calcBkgItemPosition(2);
        EXPECT_NEAR(off.x(), q.xoff[2] * b.bkgScale(), b.bkgScale() * 0.5 + 1e-9);
        stored = q.xoff[2];
        // A right click without moving ends like a drag.
        b.rightDrag(b.w->viewPos(300, 300), b.w->viewPos(300, 300), Qt::NoModifier);
        EXPECT_EQ(b.p().xoff[2], stored);
        EXPECT_FALSE(b.w->fn()->canUndo());
    }
    EXPECT_EQ(uSet.value("/function/bkg/xoff2").toInt(), int(std::lround(stored * 15.0)));
    EXPECT_EQ(uSet.value("/function/bkg/xoff0").toInt(), 0);
    EXPECT_EQ(uSet.value("/function/bkg/flags").toInt(), 2 | 16);
}

TEST(BackgroundGlyph, SwapTwiceReturnsAndDropsTheHistoryAcrossFonts)
{
    isolateSettings();
    BkgWindow b;
    b.show(b.serif.get(), 35);
    P p = b.p();
    p.xoff[0] = 10;
    p.yoff[0] = 5;
    b.bkg->setParameter(p);
    b.bkg->execute();
    // An edit leaves an undo step.
    auto *edit = b.w->function<QZYNffFuncCharEdit>();
    ASSERT_NE(edit, nullptr);
    b.w->fn()->selectAllPoints();
    b.w->key(Qt::Key_Right);
    ASSERT_TRUE(b.w->fn()->canUndo());
    const QPoint screen = b.w->view()->mapFromScene(b.back()->pos());
    b.bkg->swapAction()->trigger();
    EXPECT_EQ(b.item()->fileNode.owner(), b.serif.get());
    EXPECT_EQ(b.item()->gid, 35u);
    ASSERT_NE(b.back(), nullptr);
    EXPECT_EQ(b.back()->fileNode.owner(), b.w->file.get());
    EXPECT_EQ(b.back()->gid, 36u);
    EXPECT_EQ(b.p().unitsPerEm, 2048);
    EXPECT_FALSE(b.w->fn()->canUndo());
    EXPECT_TRUE(b.w->window->editor()->undoStack().keys().isEmpty());
    EXPECT_EQ(b.w->fn()->itemCharset().file(), static_cast<QZYNffFile *>(b.serif.get()));
    // Offsets in DejaVuSans units now: about -10 * 2.048 and -5 * 2.048.
    EXPECT_NEAR(b.p().xoff[0], -20.48, 1.5);
    EXPECT_NEAR(b.p().yoff[0], -10.24, 1.5);
    // The former edited glyph stays where it was on the screen.
    EXPECT_LE((b.w->view()->mapFromScene(b.item()->pos()) - screen).manhattanLength(), 2);
    b.bkg->swapAction()->trigger();
    EXPECT_EQ(b.item()->fileNode.owner(), b.w->file.get());
    EXPECT_EQ(b.item()->gid, 36u);
    EXPECT_EQ(b.back()->gid, 35u);
    EXPECT_EQ(b.p().unitsPerEm, 1000);
    EXPECT_NEAR(b.p().xoff[0], 10, 1);
    EXPECT_NEAR(b.p().yoff[0], 5, 1);
}

TEST(BackgroundGlyph, TheGlyphItselfShowsItsSavedOutline)
{
    isolateSettings();
    BkgWindow b;
    b.show(b.w->file.get(), 36);
    ASSERT_NE(b.back(), nullptr);
    EXPECT_TRUE(b.back()->loadSavedOutline);
    EXPECT_EQ(b.back()->gid, 36u);
    b.back()->loadOutline();
    ASSERT_NE(b.back()->glyphOutline, nullptr);
    const float x0 = b.back()->glyphOutline->buffer()->x[0];
    b.w->fn()->selectAllPoints();
    b.w->key(Qt::Key_Right);
    ASSERT_EQ(b.w->outline()->buffer()->x[0], x0 + 1);
    b.back()->loadOutline();
    EXPECT_EQ(b.back()->glyphOutline->buffer()->x[0], x0);
    // Same font, index and glyph without an offset: a swap does nothing.
    b.bkg->swapAction()->trigger();
    EXPECT_EQ(b.item()->gid, 36u);
    EXPECT_TRUE(b.w->fn()->canUndo());
    // Another glyph as background loads its edited outline again.
    b.show(b.w->file.get(), 37);
    EXPECT_FALSE(b.back()->loadSavedOutline);
}

TEST(BackgroundGlyph, WarningsForUnmappedGlyphs)
{
    isolateSettings();
    BkgWindow b(0);
    captureOut([] { velmotest::logToStdout(); });
    velmotest::setLogLevel(1);
    std::string out = captureOut([&] { b.show(b.serif.get(), 35, true); });
    EXPECT_NE(out.find("[WARNING] No unicode mapped to foreground glyph 0.\n"), std::string::npos) << out;
    EXPECT_EQ(b.back()->gid, QZYNffCharacter::NoGlyph);
    EXPECT_FALSE(b.bkg->swapAction()->isEnabled());
    // U+037F is in DejaVuSans (glyph 795) but not in FreeSerif.
    out = captureOut([&] { b.w->fn()->loadCharacter(795); });
    EXPECT_NE(out.find("[WARNING] Unicode 895 not mapped to any background glyph.\n"), std::string::npos) << out;
    EXPECT_EQ(b.back()->gid, QZYNffCharacter::NoGlyph);
    out = captureOut([&] { b.w->fn()->loadCharacter(36); });
    EXPECT_EQ(out, "");
    EXPECT_EQ(b.back()->gid, 35u);
}

TEST(BackgroundGlyph, StoredAlignmentsBeyondTheFiveGiveTheFirst)
{
    for (int posId : {5, 6, 7}) {
        SCOPED_TRACE(posId);
        isolateSettings();
        uSet.setValue("/function/bkg/flags", posId);
        uSet.setValue("/function/bkg/xoff0", 150);
        BkgWindow b;
        EXPECT_EQ(b.p().posId, 0);
        EXPECT_TRUE(b.page->ui.m_lsb_radio->isChecked());
        b.show(b.serif.get(), 35, false, b.p().posId);
        EXPECT_EQ(b.p().xoff[0], 10);  // 150 for 15000 units at 1000
        b.bkg->toolAction()->trigger();
        b.rightDrag(b.w->viewPos(500, 300), b.w->viewPos(600, 300), Qt::NoModifier);
        EXPECT_EQ(b.p().posId, 0);
        EXPECT_GT(b.p().xoff[0], 10);
    }
}

TEST(BackgroundGlyph, ClosingTheBackgroundFontWhileShown)
{
    isolateSettings();
    BkgWindow b;
    b.show(b.serif.get(), 35, true);
    ASSERT_NE(b.back(), nullptr);
    // As the browser closes it: the file node goes, then the list of files
    // follows.
    const QZYNffFile *gone = b.serif.get();
    b.serif.reset();
    EXPECT_EQ(b.p().file, nullptr);
    EXPECT_EQ(b.back(), nullptr);
    viewsApp()->setFiles({b.w->file.get()});
    EXPECT_NE(b.p().file, gone);
    EXPECT_EQ(b.back(), nullptr);
    EXPECT_FALSE(b.p().showBackground);
    EXPECT_FALSE(b.bkg->swapAction()->isEnabled());
    // The window goes on: a repaint, the next glyph, the page.
    b.w->window->repaint();
    captureOut([&] { b.w->fn()->loadNextCharacter(false, false); });
    QApplication::processEvents();
    EXPECT_EQ(b.back(), nullptr);
    EXPECT_FALSE(b.page->ui.m_show_checkbox->isChecked());
    EXPECT_FALSE(b.item()->settings.guideflags() & QZYNffFuncCharBkg::BackgroundGuideFlag);
}

TEST(BackgroundGlyph, AllFourDisplayAidsInARender)
{
    isolateSettings();
    BkgWindow b;
    b.show(b.serif.get(), 35, true, 4);
    auto *grid = b.w->function<GridFunction>();
    auto *gl = b.w->function<QZYNffFuncGuidelines>();
    auto *measure = b.w->function<QZYNffFuncCharMeasure>();
    ASSERT_TRUE(grid && gl && measure);
    grid->execute();
    gl->execute();
    measure->toolAction()->trigger();
    measure->setParameter(QZYNMeasureParameter{0, 0, 1401, 1556});
    QApplication::processEvents();
    EXPECT_FALSE(saveShot(*b.w->window, "displayaids-dejavu-A").isEmpty());
    // The four pages.
    QZYNToolBox *box = grid->findMainWindowToolBox(b.w->window.get(), "Tools");
    ASSERT_NE(box, nullptr);
    const std::pair<QZYNffFuncCharSimpleTool *, const char *> tools[] = {
        {grid, "page-grid"}, {gl, "page-guidelines"}, {measure, "page-measure"}, {b.bkg, "page-background"}};
    for (const auto &t : tools) {
        QWidget *page = box->actionWidget(t.first->toolAction());
        ASSERT_NE(page, nullptr) << t.second;
        page->resize(page->sizeHint().expandedTo(QSize(260, 300)));
        EXPECT_FALSE(saveShot(*page, t.second).isEmpty()) << t.second;
    }
}

// The four pages and Swap Background in German and Japanese.
TEST(BackgroundGlyph, DisplayAidsInGermanAndJapanese)
{
    struct Case
    {
        const char *file, *grid, *clear, *distance, *show, *swap;
    } cases[] = {
        {":/velmo_de", "Rasteranzeige", "Glyphen-Hilfslinien l\u00f6schen", "Abstand:", "Hintergrundglyphe zeigen",
         "Hintergrund tauschen"},
        {":/velmo_jp", "\u30b0\u30ea\u30c3\u30c9\u8868\u793a",
         "\u30b0\u30ea\u30d5\u306e\u30ac\u30a4\u30c9\u30e9\u30a4\u30f3\u3092\u6d88\u53bb", "\u8ddd\u96e2:",
         "\u80cc\u666f\u30b0\u30ea\u30d5\u3092\u8868\u793a", "\u80cc\u666f\u3068\u5165\u308c\u66ff\u3048"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        isolateSettings();
        QTranslator tr;
        ASSERT_TRUE(tr.load(c.file));
        QCoreApplication::installTranslator(&tr);
        {
            BkgWindow b;
            QZYNToolBox *box = b.bkg->findMainWindowToolBox(b.w->window.get(), QCoreApplication::translate("FN", "Tools"));
            ASSERT_NE(box, nullptr);
            auto *grid = qobject_cast<GridParamWidget *>(box->actionWidget(b.w->function<GridFunction>()->toolAction()));
            auto *gl = qobject_cast<QZYNGuidelinesParamWidget *>(
                box->actionWidget(b.w->function<QZYNffFuncGuidelines>()->toolAction()));
            auto *measure = qobject_cast<QZYNMeasureParamWidget *>(
                box->actionWidget(b.w->function<QZYNffFuncCharMeasure>()->toolAction()));
            ASSERT_TRUE(grid && gl && measure && b.page);
            EXPECT_EQ(grid->ui.label->text(), QString::fromUtf8(c.grid));
            EXPECT_EQ(gl->ui.m_clear_button->text(), QString::fromUtf8(c.clear));
            EXPECT_EQ(measure->ui.m_dist_label->text(), QString::fromUtf8(c.distance));
            EXPECT_EQ(b.page->ui.m_show_checkbox->text(), QString::fromUtf8(c.show));
            EXPECT_EQ(b.bkg->swapAction()->text(), QString::fromUtf8(c.swap));
        }
        QCoreApplication::removeTranslator(&tr);
    }
}

} // namespace test_backgroundglyph
} // namespace
