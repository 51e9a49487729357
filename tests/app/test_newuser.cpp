// The browser and the glyph editor as a new user finds them, offscreen: a
// save in the glyph editor clears the file's marks everywhere and nothing
// asks again; Tools, Glyph Editor opens the glyph chosen in the grid or the
// tree; the level keys act only on the canvas; the Merge page starts on an
// open font and a real glyph; the editor fits its screen and keeps the size
// it is given; the wheel scrolls the grid; a node window opens tall enough
// for its rows; closing the editor leaves the views on the font's glyph,
// a contour left open while digitizing included.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDockWidget>
#include <QGraphicsView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QTest>
#include <QSignalSpy>
#include <QWheelEvent>

#include "modalanswers.h"
#include "otffontdisplay.h"
#include "qttesthelpers.h"
#include "qzyneditor.h"
#include "qzynffbrowserwidget.h"
#include "qzynffcharacterfunction.h"
#include "qzynffcharacteritem.h"
#include "qzynffcharwidget.h"
#include "qzynffeditortreewidget.h"
#include "qzynfffontwidget.h"
#include "qzynfffunccharedit.h"
#include "qzynfffuncchardigitize.h"
#include "qzynfffontinfo.h"
#include "qzynoutline.h"
#include "rwbdata.h"
#include "qzynfffunccharmerge.h"
#include "qzynfffunccharrounding.h"
#include "qzynfffunccharselect.h"
#include "qzynfffunccharsetup.h"
#include "qzynffmergeparamwidget.h"
#include "qzynffotf.h"
#include "qzynffwidget.h"
#include "qzynsettings.h"
#include "qzyntoolbox.h"
#include "velmoapplication.h"
#include "velmocharactermainwindow.h"
#include "velmomainwindow.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_newuser {

using namespace velmotest;

namespace {

std::string &fontCopy()
{
    static std::string path;
    return path;
}

VelmoApplication *app()
{
    return static_cast<VelmoApplication *>(QCoreApplication::instance());
}

VelmoMainWindow *window()
{
    return qobject_cast<VelmoMainWindow *>(app()->mainWindow);
}

QZYNffBrowserWidget *browser()
{
    return window()->browserWidget();
}

QZYNffFile *font()
{
    const QString path = QFileInfo(QString::fromStdString(fontCopy())).absoluteFilePath();
    for (QZYNffFile *f : app()->fileNodes())
        if (f->filePath() == path)
            return f;
    return nullptr;
}

QZYNffEditorTreeWidget *treeOf(QZYNffFile *f)
{
    QZYNffEditor *s = browser()->findSelector(f);
    return s ? qobject_cast<QZYNffEditorTreeWidget *>(s->widget()) : nullptr;
}

QString treeCaption(QZYNffFile *f)
{
    QZYNffEditorTreeWidget *tree = treeOf(f);
    return tree && tree->headerItem() ? tree->headerItem()->text(0) : QString();
}

QPoint itemPoint(QZYNffEditorTreeWidget *tree, const char *path)
{
    QZYNffTWItem *item = tree->twiByNodePath(path);
    if (!item)
        return QPoint(-1, -1);
    tree->scrollToItem(item);
    const QRect r = tree->visualItemRect(item);
    return QPoint(r.left() + std::min(r.width() / 2, 12), r.center().y());
}

void clickItem(QZYNffFile *f, const char *path)
{
    QZYNffEditorTreeWidget *tree = treeOf(f);
    ASSERT_NE(tree, nullptr);
    const QPoint at = itemPoint(tree, path);
    ASSERT_GE(at.x(), 0) << path;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

QList<VelmoCharacterMainWindow *> glyphEditors()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<VelmoCharacterMainWindow *> list;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *g = qobject_cast<VelmoCharacterMainWindow *>(w))
            if (g->isVisible())
                list << g;
    return list;
}

void closeEditors()
{
    for (VelmoCharacterMainWindow *e : glyphEditors()) {
        ModalAnswers no(QMessageBox::No);
        e->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <class F> F *functionOf(VelmoCharacterMainWindow *e)
{
    for (QZYNEditorFunction *f : e->editor()->functions())
        if (auto *x = qobject_cast<F *>(f))
            return x;
    return nullptr;
}

// A glyph editor window on a glyph of the file, as a viewer opens it.
VelmoCharacterMainWindow *editorOn(QZYNffFile *f, unsigned gid)
{
    return qobject_cast<VelmoCharacterMainWindow *>(window()->openGlyphEditTool(f, 0, ZYNGlyphIndex(gid), false));
}

// Tools, Glyph Editor, as the menu triggers it; the one new editor window.
VelmoCharacterMainWindow *toolsGlyphEditor()
{
    const QList<VelmoCharacterMainWindow *> before = glyphEditors();
    window()->glyphEditAction()->trigger();
    for (VelmoCharacterMainWindow *e : glyphEditors())
        if (!before.contains(e))
            return e;
    return nullptr;
}

// The browser's font display of the file's root, shown by a click on the
// root in the tree.
OTFFontDisplay *rootDisplay(QZYNffFile *f)
{
    clickItem(f, "/");
    QZYNffEditor *e = browser()->currentEditor();
    return e ? qobject_cast<OTFFontDisplay *>(e->widget()) : nullptr;
}

// The grid's cell of a glyph index (glyph order), null when not shown.
QZYNffCharWidget *cellOf(QZYNffFontWidget *grid, unsigned gid)
{
    for (QZYNffCharWidget *c : grid->cellContainer()->findChildren<QZYNffCharWidget *>())
        if (c->isVisible() && c->gid == gid)
            return c;
    return nullptr;
}

void wheel(QWidget *w, int delta, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    const QPoint at = w->rect().center();
    QWheelEvent e(QPointF(at), QPointF(w->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton, m,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
    QApplication::processEvents();
}

} // namespace

QApplication *createTestApplication(int &argc, char **argv)
{
    isolateSettings();
    fontCopy() = copyToTemp(fontPath("DejaVuSans.ttf"), "DejaVuSans.ttf");
    static int count;
    char **args = commandLine(argc, argv, {fontCopy()}, count);
    return new VelmoApplication(count, args);
}

TEST(NewUser, SavingInTheGlyphEditorClearsTheFilesMarksEverywhere)
{
    velmotest::isolateSettings();
    QZYNffFile *f = font();
    ASSERT_NE(f, nullptr);
    VelmoCharacterMainWindow *e = editorOn(f, 36);
    ASSERT_NE(e, nullptr);
    auto *fn = qobject_cast<QZYNffCharacterFunction *>(e->editor()->functions().at(1));
    ASSERT_NE(fn, nullptr);
    fn->selectAllPoints();
    captureOut([&] { fn->shiftOutlinePoint(fn->outlinePointScenePos(0) + QPointF(0.005, 0), 0); });
    ASSERT_TRUE(f->changed());
    EXPECT_EQ(treeCaption(f), "DejaVuSans.ttf*");
    app()->enableDisableActions();
    EXPECT_TRUE(window()->m_save->isEnabled());
    // The glyph editor's File, Save.
    auto *setup = functionOf<QZYNffFuncCharSetup>(e);
    ASSERT_NE(setup, nullptr);
    {
        ModalAnswers answers(QMessageBox::Yes);
        captureOut([&] { setup->saveAction()->trigger(); });
        EXPECT_TRUE(answers.requests.empty());
    }
    EXPECT_FALSE(f->changed());
    EXPECT_EQ(treeCaption(f), "DejaVuSans.ttf");
    app()->enableDisableActions();
    EXPECT_FALSE(window()->m_save->isEnabled());
    EXPECT_TRUE(otsSanitizes(fontCopy()));
    // Closing the editor and the file asks nothing: nothing is unsaved.
    {
        ModalAnswers answers(QMessageBox::Cancel);
        e->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(glyphEditors().isEmpty());
        browser()->findSelector(f)->setFocus();
        window()->m_close->trigger();
        EXPECT_TRUE(answers.requests.empty());
    }
    EXPECT_EQ(font(), nullptr) << "the file closed";
    // Opened again, for the tests after this one.
    {
        ModalAnswers answers([&](const QZYNModal::Request &r) {
            return r.kind == QZYNModal::Request::OpenFileNames ? filesAnswer({QString::fromStdString(fontCopy())})
                                                              : buttonAnswer(QMessageBox::Ok);
        });
        captureOut([&] { window()->m_open->trigger(); });
    }
    ASSERT_NE(font(), nullptr);
}

TEST(NewUser, ToolsGlyphEditorOpensTheGlyphChosenInTheGridOrTree)
{
    velmotest::isolateSettings();
    QZYNffFile *f = font();
    ASSERT_NE(f, nullptr);
    window()->resize(1200, 900);
    QApplication::setActiveWindow(window());
    // Nothing chosen: glyph 0.
    clickItem(f, "/OTF/head/Struct");
    VelmoCharacterMainWindow *e = toolsGlyphEditor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->characterItem()->gid, 0u);
    closeEditors();
    // A glyph's row selected in the browser's table of the 'glyf' list.
    clickItem(f, "/OTF/glyf/List");
    auto *table = qobject_cast<QZYNffWidget *>(browser()->currentEditor()->widget());
    ASSERT_NE(table, nullptr);
    table->setSelection("/OTF/glyf/List", 37, 37);
    table->setFocus();
    QApplication::setActiveWindow(window());
    QApplication::processEvents();
    e = toolsGlyphEditor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->characterItem()->gid, 37u);
    closeEditors();
    // A cell clicked in the grid of the file's font display.
    OTFFontDisplay *d = rootDisplay(f);
    ASSERT_NE(d, nullptr);
    QZYNffFontWidget *grid = d->fontWidget();
    EXPECT_TRUE(grid->toolTip().contains("Shift+double click")) << grid->toolTip().toStdString();
    EXPECT_TRUE(grid->statusTip().contains("Shift+double click"));
    QApplication::setActiveWindow(window());
    QApplication::processEvents();
    QZYNffCharWidget *cellA = nullptr;
    for (int i = 0; i < 20 && !cellA; ++i) {
        cellA = cellOf(grid, 36);
        if (!cellA)
            grid->setTopRow(grid->topRow() + 1);
    }
    ASSERT_NE(cellA, nullptr);
    EXPECT_TRUE(cellA->statusTip().contains("Shift+double click"));
    QTest::mouseClick(cellA, Qt::LeftButton, Qt::NoModifier, cellA->rect().center());
    QApplication::processEvents();
    e = toolsGlyphEditor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->characterItem()->gid, 36u);
    saveShot(*e, "newuser_tools_glyph_editor_A");
    closeEditors();
}

TEST(NewUser, DigitsChangeTheSelectionLevelOnlyOnTheCanvas)
{
    velmotest::isolateSettings();
    QZYNffFile *f = font();
    ASSERT_NE(f, nullptr);
    auto *e = editorOn(f, 36);
    ASSERT_NE(e, nullptr);
    QApplication::setActiveWindow(e);
    ASSERT_TRUE(QTest::qWaitForWindowActive(e));
    auto *fn = qobject_cast<QZYNffCharacterFunction *>(e->editor()->functions().at(1));
    auto *edit = functionOf<QZYNffFuncCharEdit>(e);
    ASSERT_TRUE(fn && edit);
    fn->changeSelMode(QZYNOutlineSelection::SelPoint, true);
    // The glyph number field takes the digits.
    // Wide enough for the tool bar that holds the field.
    e->resize(1250, 700);
    QApplication::processEvents();
    QLineEdit *field = nullptr;
    for (QToolBar *bar : e->findChildren<QToolBar *>())
        for (QLineEdit *l : bar->findChildren<QLineEdit *>())
            if (l->isVisible())
                field = l;
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "37");
    EXPECT_EQ(field->text(), "37");
    EXPECT_EQ(fn->selMode(), int(QZYNOutlineSelection::SelPoint));
    captureOut([&] { QTest::keyClick(field, Qt::Key_Return); });
    EXPECT_EQ(e->characterItem()->gid, 37u);
    // Digits that miss the field (a page's button has the focus) change
    // nothing.
    QAbstractButton *button = nullptr;
    for (QAbstractButton *b : e->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->isEnabled() && b->focusPolicy() != Qt::NoFocus && !qobject_cast<QTabBar *>(b->parentWidget()))
            button = b;
    ASSERT_NE(button, nullptr);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_2);
    QTest::keyClick(button, Qt::Key_3);
    EXPECT_EQ(fn->selMode(), int(QZYNOutlineSelection::SelPoint));
    // On the canvas they choose the level.
    e->centralWidget()->setFocus();
    QTest::keyClick(e->centralWidget(), Qt::Key_2);
    EXPECT_EQ(fn->selMode(), int(QZYNOutlineSelection::SelContour));
    QTest::keyClick(e->centralWidget(), Qt::Key_1);
    EXPECT_EQ(fn->selMode(), int(QZYNOutlineSelection::SelPoint));
    closeEditors();
}

TEST(NewUser, TheMergePageStartsOnTheFirstOpenFontAndARealGlyph)
{
    velmotest::isolateSettings();
    QZYNffFile *f = font();
    ASSERT_NE(f, nullptr);
    auto *e = editorOn(f, 36);
    ASSERT_NE(e, nullptr);
    auto *merge = functionOf<QZYNffFuncCharMerge>(e);
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(merge->parameter().file, app()->fileNodes().first());
    EXPECT_EQ(merge->parameter().fontIndex, 0u);
    EXPECT_EQ(merge->parameter().gid, 0u);
    merge->toolAction()->setChecked(true);
    QApplication::processEvents();
    QZYNToolBox *box = merge->findMainWindowToolBox(e, "Tools");
    ASSERT_NE(box, nullptr);
    auto *page = qobject_cast<QZYNffMergeParamWidget *>(box->actionWidget(merge->toolAction()));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->ui.m_font_combo->currentText().endsWith("DejaVuSans.ttf"))
        << page->ui.m_font_combo->currentText().toStdString();
    EXPECT_EQ(page->ui.m_gid_edit->text(), "0");
    EXPECT_TRUE(page->ui.m_exec_button->isEnabled());
    saveShot(*e, "newuser_merge_page");
    closeEditors();
}

TEST(NewUser, TheGlyphEditorFitsItsScreenAndKeepsTheSizeItIsGiven)
{
    velmotest::isolateSettings();
    QZYNffFile *f = font();
    ASSERT_NE(f, nullptr);
    // The size the window chooses for itself: none stored by an editor
    // closed before.
    uSet.setValue("/display/glyph/editor/geometry", QByteArray());
    uSet.setValue("/display/glyph/editor/state", QByteArray());
    auto *e = editorOn(f, 36);
    ASSERT_NE(e, nullptr);
    QApplication::processEvents();
    const QRect area = e->screen()->availableGeometry();
    EXPECT_LE(e->frameGeometry().width(), area.width() * 9 / 10 + 1);
    EXPECT_LE(e->frameGeometry().height(), area.height() * 9 / 10 + 1);
    EXPECT_TRUE(area.contains(e->frameGeometry())) << area.width() << "x" << area.height();
    EXPECT_LE(e->minimumSizeHint().width(), 1024);
    EXPECT_LE(e->minimumSizeHint().height(), 700);
    // Every tool page scrolls.
    QZYNffFuncCharRounding *rounding = functionOf<QZYNffFuncCharRounding>(e);
    ASSERT_NE(rounding, nullptr);
    QZYNToolBox *box = rounding->findMainWindowToolBox(e, "Tools");
    ASSERT_NE(box, nullptr);
    for (int i = 0; i < box->m_widget_stack->count(); ++i)
        EXPECT_NE(qobject_cast<QScrollArea *>(box->m_widget_stack->widget(i)), nullptr) << i;
    // The size given is kept over tool changes.
    e->resize(990, 640);
    QApplication::processEvents();
    const QSize given = e->size();
    for (QAction *a : box->actions()) {
        a->trigger();
        QApplication::processEvents();
        EXPECT_EQ(e->size(), given) << a->text().toStdString();
    }
    EXPECT_LE(e->minimumSizeHint().height(), 700);
    // The docks are tabbed: each tab shows its dock.
    QList<QTabBar *> bars;
    for (QTabBar *b : e->findChildren<QTabBar *>())
        if (b->isVisible() && b->count() >= 3)
            bars << b;
    ASSERT_EQ(bars.size(), 1);
    QTabBar *tabs = bars.first();
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    for (const char *want : {"Magnifying View", "Point List", "Properties", "Tools"})
        EXPECT_TRUE(titles.contains(want)) << want << " in " << titles.join(",").toStdString();
    for (int i = 0; i < tabs->count(); ++i) {
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(i).center());
        QApplication::processEvents();
        EXPECT_EQ(tabs->currentIndex(), i);
        for (QDockWidget *dock : e->findChildren<QDockWidget *>()) {
            if (dock->windowTitle() == tabs->tabText(i)) {
                EXPECT_FALSE(dock->visibleRegion().isEmpty()) << dock->windowTitle().toStdString();
            }
        }
    }
    saveShot(*e, "newuser_glyph_editor_990");
    closeEditors();
}

TEST(NewUser, TheWheelScrollsTheGridByRowsAndCtrlChangesTheCellSize)
{
    velmotest::isolateSettings();
    QZYNffFile *f = font();
    ASSERT_NE(f, nullptr);
    window()->resize(1200, 900);
    OTFFontDisplay *d = rootDisplay(f);
    ASSERT_NE(d, nullptr);
    QZYNffFontWidget *grid = d->fontWidget();
    grid->setTopRow(0);
    QApplication::processEvents();
    QZYNffCharWidget *cell = cellOf(grid, 0);
    ASSERT_NE(cell, nullptr);
    // A synthesized wheel event goes to its receiver only (a real one goes
    // up from the cell under the pointer, as the run on a display shows).
    wheel(grid, -120);
    EXPECT_GT(grid->topRow(), 0) << "a turn down scrolls down";
    const int down = grid->topRow();
    wheel(grid, 120);
    EXPECT_LT(grid->topRow(), down);
    const int columns = grid->columns;
    const int split = d->m_split_spinbox->value();
    EXPECT_EQ(split, columns);
    wheel(grid, 120, Qt::ControlModifier);
    EXPECT_EQ(grid->columns, columns - 1) << "larger cells";
    EXPECT_EQ(d->m_split_spinbox->value(), columns - 1);
    wheel(grid, -120, Qt::ControlModifier);
    EXPECT_EQ(grid->columns, columns);
}

TEST(NewUser, ANodeWindowOpensTallEnoughForItsRows)
{
    velmotest::isolateSettings();
    QZYNffFile *f = font();
    ASSERT_NE(f, nullptr);
    window()->resize(1200, 900);
    QApplication::setActiveWindow(window());
    QZYNffEditorTreeWidget *tree = treeOf(f);
    ASSERT_NE(tree, nullptr);
    for (const char *path : {"/OTF/head", "/OTF/hhea/Struct"}) {
        SCOPED_TRACE(path);
        const QPoint at = itemPoint(tree, path);
        ASSERT_GE(at.x(), 0);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        const QList<QZYNffEditor *> before = browser()->editors("DockEditor");
        saveShot(*window(), QString("newuser_main_") + (path[6] == 'e' ? "head" : "hhea"));
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QList<QZYNffEditor *> windows;
        for (QZYNffEditor *x : browser()->editors("DockEditor"))
            if (!before.contains(x))
                windows << x;
        ASSERT_EQ(windows.size(), 1);
        QWidget *w = windows.first()->widget();
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        const QRect area = w->screen()->availableGeometry();
        auto *table = qobject_cast<QZYNffWidget *>(w);
        ASSERT_NE(table, nullptr);
        const int rows = table->sizeHint().height();
        EXPECT_GE(w->height(), std::min(rows, area.height() / 2)) << w->width() << "x" << w->height();
        EXPECT_LE(w->height(), std::max(rows, area.height() / 2) + 40);
        // A row opened with "+": the window grows with it, up to half the
        // screen (it stayed a strip of one row).
        QZYNffLabel *mark = nullptr;
        for (QZYNffLabel *l : table->findChildren<QZYNffLabel *>(QString(), Qt::FindDirectChildrenOnly))
            if (l->isVisible() && l->mode() == QZYNffLabel::LBModeSqueezer)
                mark = l;
        if (path[6] == 'e') {
            ASSERT_NE(mark, nullptr);
            const int before = w->height();
            QTest::mouseClick(mark, Qt::LeftButton);
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QApplication::processEvents();
            EXPECT_GE(w->height(), std::min(table->sizeHint().height(), area.height() / 2));
            EXPECT_GE(w->height(), before + 5 * table->rowHeight);
        }
        saveShot(*w, QString("newuser_node_window") + (path[6] == 'e' ? "_head" : "_hhea"));
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {

// The contours of an outline as point counts without closing copies (an
// open contour counts as closed: the font keeps it so).
std::vector<int> contourSizes(const QZYNOutline *o)
{
    std::vector<int> sizes;
    const rwb_data *b = o ? o->buffer() : nullptr;
    int start = 0;
    for (int i = 0; b && i <= b->zqtot; ++i) {
        if (i == b->zqtot || (b->k[i] == 12 && i > 0)) {
            int n = i - start;
            if (n > 1 && b->x[i - 1] == b->x[start] && b->y[i - 1] == b->y[start])
                --n;
            sizes.push_back(n);
            start = i;
        }
    }
    return sizes;
}

} // namespace

TEST(NewUser, ClosingTheGlyphEditorLeavesTheViewsOnTheGlyphTheFontHolds)
{
    velmotest::isolateSettings();
    QZYNffFile *f = font();
    ASSERT_NE(f, nullptr);
    window()->resize(1200, 900);
    OTFFontDisplay *d = rootDisplay(f);
    ASSERT_NE(d, nullptr);
    QZYNffFontWidget *grid = d->fontWidget();
    grid->setTopRow(36 / grid->columns);
    QApplication::processEvents();
    QZYNffCharWidget *cell = cellOf(grid, 36);
    ASSERT_NE(cell, nullptr);
    auto *e = editorOn(f, 36);
    ASSERT_NE(e, nullptr);
    auto *fn = qobject_cast<QZYNffCharacterFunction *>(e->editor()->functions().at(1));
    ASSERT_NE(fn, nullptr);
    // A contour begun with Digitize and left open, as the editor closes.
    auto *digitize = functionOf<QZYNffFuncCharDigitize>(e);
    ASSERT_NE(digitize, nullptr);
    digitize->toolAction()->trigger();
    auto *view = qobject_cast<QGraphicsView *>(e->centralWidget());
    ASSERT_NE(view, nullptr);
    QZYNffCharacterItem *item = e->characterItem();
    auto at = [&](double gx, double gy) { return view->mapFromScene(item->mapToScene(item->trans.map(gx, gy))); };
    captureOut([&] {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at(1500, 100));
        QTest::mouseClick(view->viewport(), Qt::MiddleButton, Qt::NoModifier, at(1900, 100));
        QTest::mouseClick(view->viewport(), Qt::MiddleButton, Qt::NoModifier, at(1900, 500));
    });
    const std::vector<int> shown = contourSizes(fn->itemOutline());
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown.back(), 3);
    closeEditors();
    ASSERT_TRUE(glyphEditors().isEmpty());
    QApplication::processEvents();
    // The font, the grid's cell and a new editor: the glyph as it was shown.
    QZYNffFont *font = QZYNffFontInfo::fontInterfaceOf(f);
    std::unique_ptr<QZYNOutline> held(font->loadOutline(0, ZYNGlyphIndex(36), 2048, 2048, 1, 1, 0));
    EXPECT_EQ(contourSizes(held.get()), shown);
    EXPECT_EQ(contourSizes(cell->outline()), shown) << "the grid's cell";
    auto *again = editorOn(f, 36);
    ASSERT_NE(again, nullptr);
    auto *fn2 = qobject_cast<QZYNffCharacterFunction *>(again->editor()->functions().at(1));
    EXPECT_EQ(contourSizes(fn2->itemOutline()), shown) << "the editor opened again";
    closeEditors();
    // Written as shown.
    const QString copy = QString::fromStdString(tempDir() + "/closed-editor.ttf");
    captureOut([&] { EXPECT_EQ(f->saveAs(copy), 1); });
    std::unique_ptr<QZYNffOTF> back;
    captureOut([&] { back.reset(new QZYNffOTF(copy, 0)); });
    std::unique_ptr<QZYNOutline> saved(back->loadOutline(0, ZYNGlyphIndex(36), 2048, 2048, 1, 1, 0));
    EXPECT_EQ(contourSizes(saved.get()), shown) << "the saved glyph";
    // Back to the start copy for the tests after this one.
    captureOut([&] { EXPECT_EQ(f->saveAs(QString::fromStdString(fontCopy())), 1); });
}

} // namespace test_newuser
} // namespace

// The program's application object (see tests/qtmain).
QApplication *velmoCreateTestApplication(int &argc, char **argv)
{
    return test_newuser::createTestApplication(argc, argv);
}
