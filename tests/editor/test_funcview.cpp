// The view function driven as a user drives it in an editor window: the
// zoom and scroll actions in the tool box and the Tools menu, a click in zoom
// mode, Shift, a dragged rectangle, Space held for hand scrolling, Zoom In and
// Zoom Out by their keys, and the exclusive group with its default action.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGraphicsRectItem>
#include <QDockWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "editorharness.h"
#include "qttesthelpers.h"
#include "qzynactiongroup.h"
#include "qzynfuncmenusetup.h"
#include "qzynfuncview.h"
#include "qzyngraphicseditormainwindow.h"
#include "qzyngraphicseditorscene.h"
#include "qzyngraphicseditorview.h"
#include "qzynrubberband.h"
#include "qzyntoolbox.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_funcview {

using velmotest::PlacingFunction;
using velmotest::RecordingFunction;

namespace {

// Both pictures are brought to ARGB32 first, because QImage equality also compares the format and
// equal pixels in two formats would differ. A null pixmap counts as unequal, so a missing cursor
// picture cannot match a resource that failed to load.
bool sameImage(const QPixmap &a, const QString &resource)
{
    return !a.isNull() && a.toImage().convertToFormat(QImage::Format_ARGB32)
                              == QPixmap(resource).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The glyph editor's arrangement in small: the menu set-up, a tool with the
// default action of the exclusive group, the view function and a function
// that records the key events passed on after it.
class FuncViewTest : public ::testing::Test
{
public:
    // The static menu paths are set before any function is made or added. The functions go into
    // the scene one after another, and several tests depend on that order. The window is shown and
    // active before the view takes the focus, since key tests need an active window.
    void SetUp() override
    {
        velmotest::isolateSettings();
        QZYNEditorFunction::docksMenuPath = QStringList{"&View", "Dock Widgets"};
        QZYNEditorFunction::toolsMenuPath = QStringList{"&View", "Tool Bars"};
        scene.setSceneRect(-2000, -2000, 4000, 4000);
        // Eleven squares on a diagonal, with centres from (-200, -150) to (200, 150), so the view
        // has something to show around the origin.
        for (int i = -5; i <= 5; ++i)
            scene.addRect(i * 40 - 10, i * 30 - 10, 20, 20, QPen(Qt::darkBlue), QBrush(Qt::yellow));
        window.reset(new QZYNGraphicsEditorMainWindow(scene.editor()));
        view = new QZYNGraphicsEditorView(&scene);
        window->setCentralWidget(view);
        // The y factor is negative, so scene y grows upwards and the view's m22() is below zero.
        // That is why the tests divide by -m22() when they turn pixels into scene units.
        view->setMMUserCoordinateSystem(0, 0, 1, -1);
        scene.addFunction(new QZYNFuncMenuSetup);
        tool = new PlacingFunction("Shift", &log);
        tool->init();
        scene.addFunction(tool);
        tool->groupFunctionAction(tool->action(), "Transformation Actions", false);
        // The tool is the group's default, so it is the action that gets checked again when zoom
        // or scroll is unchecked.
        QZYNActionGroup::makeDefaultAction(tool->action(), false);
        fv = new QZYNFuncView;
        fv->init();
        scene.addFunction(fv);
        // Added after the view function, so it only logs keys the view function lets through. It
        // shares the log with the tool, which is why the tests filter by the "after:" prefix.
        after = new RecordingFunction("after", 0x30, 0x30, &log);
        scene.addFunction(after);
        window->setGeometry(0, 0, 760, 520);
        window->show();
        window->activateWindow();
        // A fatal failure here makes GoogleTest skip the test body, so no test goes on to send
        // keys to an inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        view->centerOn(0, 0);
        view->setFocus();
    }
    // The window and its view go while the scene they show still exists. The menu paths are static
    // and would otherwise carry over into the next test in the same program.
    void TearDown() override
    {
        window.reset();
        QZYNEditorFunction::docksMenuPath.clear();
        QZYNEditorFunction::toolsMenuPath.clear();
    }
    QWidget *port() { return view->viewport(); }
    // The centre of a pixel rectangle is rounded to a whole pixel, so comparisons with this point
    // need a tolerance of a pixel or so.
    QPointF middle() { return view->mapToScene(port()->rect().center()); }
    QPixmap cursorPicture() { return port()->cursor().pixmap(); }
    void click(const QPoint &p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::mousePress(port(), Qt::LeftButton, m, p);
        QTest::mouseRelease(port(), Qt::LeftButton, m, p);
    }
    // Delivers the key straight to the view and returns its accepted flag. A QKeyEvent starts out
    // accepted, so false comes back only when a handler ignores it. An event sent this way does
    // not change QGuiApplication::keyboardModifiers(), and it does not go through shortcut
    // handling.
    bool sendKey(QEvent::Type type, int key, bool autoRepeat = false)
    {
        QKeyEvent e(type, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "", autoRepeat);
        QApplication::sendEvent(view, &e);
        return e.isAccepted();
    }

    // Declared before the scene so that it is destroyed after it: the tool and the recorder hold
    // its address.
    QStringList log;
    QZYNGraphicsEditorScene scene;
    std::unique_ptr<QZYNGraphicsEditorMainWindow> window;
    QZYNGraphicsEditorView *view = nullptr;
    PlacingFunction *tool = nullptr;
    QZYNFuncView *fv = nullptr;
    RecordingFunction *after = nullptr;
};

} // namespace

TEST_F(FuncViewTest, ActionsShortcutsAndPlaces)
{
    EXPECT_EQ(fv->zoomAction()->objectName(), "&Zoom.0.0");
    EXPECT_EQ(fv->scrollAction()->objectName(), "&Scroll by Hand.0.0");
    EXPECT_EQ(fv->zoomInAction()->objectName(), "Zoom In.0.0");
    EXPECT_EQ(fv->zoomOutAction()->objectName(), "Zoom Out.0.0");
    EXPECT_TRUE(fv->zoomAction()->isCheckable());
    EXPECT_TRUE(fv->scrollAction()->isCheckable());
    EXPECT_FALSE(fv->zoomInAction()->isCheckable());
    EXPECT_FALSE(fv->zoomAction()->icon().isNull());
    EXPECT_FALSE(fv->scrollAction()->icon().isNull());
    EXPECT_EQ(fv->scrollAction()->shortcut(), QKeySequence("Ctrl+Space"));
    // value(0) gives an empty sequence when the list is empty, so a missing shortcut fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(fv->zoomAction()->shortcuts().value(0), QKeySequence("Ctrl+U"));
    EXPECT_EQ(fv->zoomInAction()->shortcut(), QKeySequence("U"));
    EXPECT_EQ(fv->zoomOutAction()->shortcut(), QKeySequence("D"));
    EXPECT_TRUE(fv->zoomAction()->toolTip().startsWith("Zoom: Ctrl+U"));
    // This is the idle value. The later tests expect 0x3F as soon as a mode bit is set, and 0x30
    // again once none is left.
    EXPECT_EQ(fv->activity(), 0x30);
    EXPECT_EQ(fv->modeBits(), 0);

    QZYNToolBox *box = window->findChild<QZYNToolBox *>("Tools.0.0");
    ASSERT_NE(box, nullptr);
    // List comparison is sensitive to order: the tool comes first, then zoom before scroll.
    EXPECT_EQ(box->actions(), (QList<QAction *>{tool->action(), fv->zoomAction(), fv->scrollAction()}));
    QMenu *tools = window->findChild<QMenu *>("&Tools.0.0");
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->actions(), (QList<QAction *>{tool->action(), fv->zoomAction(), fv->scrollAction()}));
    QStringList titles;
    for (QAction *a : window->menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Tools"}));
    EXPECT_TRUE(window->actions().contains(fv->zoomInAction()));
    EXPECT_TRUE(window->actions().contains(fv->zoomOutAction()));
    auto *group = scene.editor()->findChild<QZYNActionGroup *>("Transformation Actions");
    ASSERT_NE(group, nullptr);
    // The group holds the same three actions as the tool box, but with scroll before zoom.
    EXPECT_EQ(group->actions(), (QList<QAction *>{tool->action(), fv->scrollAction(), fv->zoomAction()}));

    // Leaving the editor takes everything out again; the actions survive.
    scene.removeFunction(fv);
    EXPECT_EQ(box->actions(), QList<QAction *>{tool->action()});
    EXPECT_FALSE(window->actions().contains(fv->zoomInAction()));
    EXPECT_EQ(group->actions(), QList<QAction *>{tool->action()});
    // The actions still belong to the function after removal, which is what lets the same objects
    // be added again below.
    EXPECT_EQ(fv->zoomAction()->parent(), fv);
    scene.addFunction(fv);
    EXPECT_EQ(box->actions(), (QList<QAction *>{tool->action(), fv->zoomAction(), fv->scrollAction()}));
}

TEST_F(FuncViewTest, AClickInZoomModeZoomsAboutThePointAndShiftZoomsOut)
{
    // The user picks Zoom from the Tools menu.
    fv->zoomAction()->trigger();
    EXPECT_TRUE(fv->zoomAction()->isChecked());
    EXPECT_FALSE(tool->action()->isChecked());
    EXPECT_EQ(fv->modeBits(), QZYNFuncView::ZoomMode);
    EXPECT_EQ(fv->activity(), 0x3F);
    EXPECT_TRUE(sameImage(cursorPicture(), ":/zoomin.png"));
    EXPECT_EQ(port()->cursor().hotSpot(), QPoint(16, 16));
    EXPECT_TRUE(view->hasFocus());

    const QPoint p(500, 150);
    // Taken before the click, because the zoom changes the mapping and the same pixel then stands
    // for another scene point.
    const QPointF clicked = view->mapToScene(p);
    click(p);
    EXPECT_DOUBLE_EQ(view->zoomFactor(), 2);
    // The clicked point must have moved to the middle, give or take 1.5 pixels. Dividing by the
    // scale turns pixels into scene units: at 6 pixels per unit the tolerance is 0.25.
    EXPECT_NEAR(middle().x(), clicked.x(), 1.5 / view->transform().m11());
    EXPECT_NEAR(middle().y(), clicked.y(), 1.5 / -view->transform().m22());
    EXPECT_EQ(view->rubberBand(), nullptr);
    EXPECT_EQ(fv->modeBits(), QZYNFuncView::ZoomMode);

    // Shift held: the zoom-out cursor, and a click zooms out.
    EXPECT_TRUE(sendKey(QEvent::KeyPress, Qt::Key_Shift));
    EXPECT_EQ(fv->modeBits(), QZYNFuncView::ZoomMode | QZYNFuncView::ZoomOutMode);
    EXPECT_TRUE(sameImage(cursorPicture(), ":/zoomout.png"));
    const QPoint q(120, 300);
    const QPointF second = view->mapToScene(q);
    click(q, Qt::ShiftModifier);
    // The first click went from 1 to 2, and this one halves it back to 1.
    EXPECT_DOUBLE_EQ(view->zoomFactor(), 1);
    EXPECT_NEAR(middle().x(), second.x(), 1.5 / view->transform().m11());
    EXPECT_TRUE(sendKey(QEvent::KeyRelease, Qt::Key_Shift));
    EXPECT_EQ(fv->modeBits(), QZYNFuncView::ZoomMode);
    EXPECT_TRUE(sameImage(cursorPicture(), ":/zoomin.png"));
    // Shift and Space never reach the functions after the view function.
    EXPECT_TRUE(log.filter("after:").isEmpty());
    // An ordinary key does get through, which shows that the empty log above comes from Shift
    // being taken and not from a recorder that hears nothing.
    QTest::keyClick(view, Qt::Key_A);
    EXPECT_EQ(log.filter("after:"), (QStringList{"after:keyPress", "after:keyRelease"}));
}

TEST_F(FuncViewTest, ADraggedRectangleIsFitted)
{
    fv->zoomAction()->trigger();
    // Both passes expect the same result: a dragged rectangle is fitted even while Shift has
    // zoom-out mode on. Zoom and centre are reset because the first pass leaves the view changed.
    for (bool shift : {false, true}) {
        view->setZoomFactor(1);
        view->centerOn(0, 0);
        if (shift)
            sendKey(QEvent::KeyPress, Qt::Key_Shift);
        const QPoint a(200, 120), b(380, 220);
        // The corners and the visible area are mapped before the drag, while the old transform
        // still holds.
        const QPointF sa = view->mapToScene(a), sb = view->mapToScene(b);
        const QRectF visible = view->mapToScene(QRect(QPoint(0, 0), view->maximumViewportSize())).boundingRect();
        QTest::mousePress(port(), Qt::LeftButton, {}, a);
        EXPECT_TRUE(fv->modeBits() & QZYNFuncView::ZoomDrag);
        ASSERT_NE(view->rubberBand(), nullptr);
        velmotest::mouseDrag(port(), QPoint(300, 170), Qt::LeftButton);
        velmotest::mouseDrag(port(), b, Qt::LeftButton);
        // QRect built from two corners includes both, so the band is 181 by 101 pixels, while the
        // scene rectangle between the mapped points spans 180 by 100.
        EXPECT_EQ(view->rubberBand()->geometry(), QRect(a, b));
        EXPECT_TRUE(view->rubberBand()->isVisible());
        if (!shift)
            velmotest::saveShot(*window, "editor_harness_window");
        // Space during the drag changes nothing but is still taken.
        EXPECT_TRUE(sendKey(QEvent::KeyPress, Qt::Key_Space));
        EXPECT_FALSE(fv->modeBits() & QZYNFuncView::TemporaryScroll);
        EXPECT_EQ(view->dragMode(), QGraphicsView::NoDrag);
        EXPECT_TRUE(sendKey(QEvent::KeyRelease, Qt::Key_Space));
        QTest::mouseRelease(port(), Qt::LeftButton, {}, b);
        EXPECT_EQ(view->rubberBand(), nullptr);
        // Scene y grows upwards, so the rectangle from upper left to lower right has a negative
        // height until it is normalized.
        const QRectF r = QRectF(sa, sb).normalized();
        EXPECT_EQ(fv->zoomRect(), r);
        // The smaller ratio wins, so that the whole rectangle fits. With a visible area of 720 by
        // 450 pixels and a drag of 180 by 100, the ratios are 4 and 4.5 and the factor is 4. The
        // ratio is the factor itself because the pass began at zoom 1.
        const double expected = std::min(visible.width() / r.width(), visible.height() / r.height());
        EXPECT_NEAR(view->zoomFactor(), expected, 1e-9) << shift;
        EXPECT_NEAR(middle().x(), r.center().x(), 1.5 / view->transform().m11());
        EXPECT_NEAR(middle().y(), r.center().y(), 1.5 / -view->transform().m22());
        EXPECT_FALSE(fv->modeBits() & (QZYNFuncView::ZoomDrag | QZYNFuncView::ZoomPending));
        if (shift)
            sendKey(QEvent::KeyRelease, Qt::Key_Shift);
    }
}

TEST_F(FuncViewTest, SpaceHeldDragsTheViewByHand)
{
    view->setZoomFactor(4);
    view->centerOn(0, 0);
    EXPECT_EQ(view->dragMode(), QGraphicsView::NoDrag);
    EXPECT_TRUE(sendKey(QEvent::KeyPress, Qt::Key_Space));
    EXPECT_EQ(fv->modeBits(), QZYNFuncView::TemporaryScroll);
    EXPECT_EQ(fv->activity(), 0x3F);
    EXPECT_EQ(view->dragMode(), QGraphicsView::ScrollHandDrag);
    // The key repeats while held: taken, nothing else.
    EXPECT_TRUE(sendKey(QEvent::KeyPress, Qt::Key_Space, true));
    EXPECT_EQ(fv->modeBits(), QZYNFuncView::TemporaryScroll);
    // Read after zooming and centring, which both move the scroll bars. The later checks count
    // from these two values.
    const int h = view->horizontalScrollBar()->value(), v = view->verticalScrollBar()->value();
    QTest::mousePress(port(), Qt::LeftButton, {}, QPoint(300, 200));
    velmotest::mouseDrag(port(), QPoint(280, 190), Qt::LeftButton);
    velmotest::mouseDrag(port(), QPoint(250, 170), Qt::LeftButton);
    QTest::mouseRelease(port(), Qt::LeftButton, {}, QPoint(250, 170));
    // The hand went from (300, 200) to (250, 170). Dragging left and up raises the bars by the
    // same pixels, 50 and 30.
    EXPECT_EQ(view->horizontalScrollBar()->value(), h + 50);
    EXPECT_EQ(view->verticalScrollBar()->value(), v + 30);
    // A repeated release is not the real one, as some platforms send release and press pairs while
    // a key is held. Ending the scroll here would drop the mode in mid-drag.
    EXPECT_TRUE(sendKey(QEvent::KeyRelease, Qt::Key_Space, true));
    EXPECT_EQ(fv->modeBits(), QZYNFuncView::TemporaryScroll);
    EXPECT_TRUE(sendKey(QEvent::KeyRelease, Qt::Key_Space));
    EXPECT_EQ(fv->modeBits(), 0);
    EXPECT_EQ(fv->activity(), 0x30);
    EXPECT_EQ(view->dragMode(), QGraphicsView::NoDrag);
    // Space held in zoom mode: the press drags instead of starting a band.
    fv->zoomAction()->trigger();
    sendKey(QEvent::KeyPress, Qt::Key_Space);
    EXPECT_EQ(fv->modeBits(), QZYNFuncView::ZoomMode | QZYNFuncView::TemporaryScroll);
    QTest::mousePress(port(), Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(view->rubberBand(), nullptr);
    velmotest::mouseDrag(port(), QPoint(320, 200), Qt::LeftButton);
    QTest::mouseRelease(port(), Qt::LeftButton, {}, QPoint(320, 200));
    // The bar stood at h + 50 after the first drag, and 20 pixels to the right take it back to h +
    // 30. The unchanged zoom factor below shows that the press and release did not count as a zoom
    // click.
    EXPECT_EQ(view->horizontalScrollBar()->value(), h + 30);
    EXPECT_EQ(view->zoomFactor(), 4);
    // Releasing Space takes away only the temporary bit, so zoom mode is still on afterwards.
    sendKey(QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(fv->modeBits(), QZYNFuncView::ZoomMode);
}

TEST_F(FuncViewTest, ScrollByHandAndZoomExcludeEachOtherAndTheDefaultComesBack)
{
    auto zoom = [](FuncViewTest *t) { return t->fv->zoomAction(); };
    auto scroll = [](FuncViewTest *t) { return t->fv->scrollAction(); };
    // One step: which action to set, to what state, and what the mode bits, the drag mode and the
    // three check marks must be afterwards.
    struct Row
    {
        std::function<QAction *(FuncViewTest *)> action;
        bool check;
        int mode;
        QGraphicsView::DragMode drag;
        bool zoomChecked, scrollChecked, toolChecked;
    };
    // The rows build on each other and must run in this order. The fourth, for example, can
    // uncheck scroll only because the third checked it.
    const Row rows[] = {
        {scroll, true, 0x01, QGraphicsView::ScrollHandDrag, false, true, false},
        {zoom, true, 0x04, QGraphicsView::NoDrag, true, false, false},
        {scroll, true, 0x01, QGraphicsView::ScrollHandDrag, false, true, false},
        // Unchecking the active one: the group's default is checked.
        {scroll, false, 0x00, QGraphicsView::NoDrag, false, false, true},
        {zoom, true, 0x04, QGraphicsView::NoDrag, true, false, false},
        {zoom, false, 0x00, QGraphicsView::NoDrag, false, false, true},
    };
    int n = 0;
    for (const Row &r : rows) {
        // setChecked() is used instead of trigger() so that a row can uncheck the active action of
        // an exclusive group directly.
        r.action(this)->setChecked(r.check);
        EXPECT_EQ(fv->modeBits(), r.mode) << n;
        EXPECT_EQ(view->dragMode(), r.drag) << n;
        EXPECT_EQ(fv->zoomAction()->isChecked(), r.zoomChecked) << n;
        EXPECT_EQ(fv->scrollAction()->isChecked(), r.scrollChecked) << n;
        EXPECT_EQ(tool->action()->isChecked(), r.toolChecked) << n;
        EXPECT_EQ(fv->activity(), r.mode ? 0x3F : 0x30) << n;
        ++n;
    }
    // The last row switched zoom off, so the picture cursor must be gone from the viewport.
    EXPECT_TRUE(port()->cursor().shape() != Qt::BitmapCursor);
    // In scroll mode a drag scrolls without Space.
    scroll(this)->trigger();
    view->setZoomFactor(4);
    // Read after the zoom factor is set, since zooming moves the bar. The drag from 300 to 260
    // then adds 40.
    const int h = view->horizontalScrollBar()->value();
    QTest::mousePress(port(), Qt::LeftButton, {}, QPoint(300, 200));
    velmotest::mouseDrag(port(), QPoint(260, 200), Qt::LeftButton);
    QTest::mouseRelease(port(), Qt::LeftButton, {}, QPoint(260, 200));
    EXPECT_EQ(view->horizontalScrollBar()->value(), h + 40);
}

TEST_F(FuncViewTest, ZoomInAndOutByTheirKeys)
{
    // The cursor outside the view: centred on the middle, the cursor stays.
    const QPoint away(5, 515);
    QCursor::setPos(away);
    const QPointF before = view->mapToScene(QRect(QPoint(0, 0), view->maximumViewportSize())).boundingRect().center();
    // The key goes to the window, where the zoom actions were added, and QTest passes it through
    // shortcut handling.
    QTest::keyClick(window.get(), Qt::Key_U);
    EXPECT_DOUBLE_EQ(view->zoomFactor(), 2);
    EXPECT_EQ(QCursor::pos(), away);
    EXPECT_NEAR(middle().x(), before.x(), 1.5 / view->transform().m11());
    EXPECT_NEAR(middle().y(), before.y(), 1.5 / -view->transform().m22());
    // The cursor inside: its scene point stays under it.
    const QPoint inside(450, 100);
    QCursor::setPos(port()->mapToGlobal(inside));
    const QPointF under = view->mapToScene(inside);
    QTest::keyClick(window.get(), Qt::Key_D);
    EXPECT_DOUBLE_EQ(view->zoomFactor(), 1);
    // The cursor position is read again, so the check holds whether the zoom moved the view or the
    // cursor, as long as the same scene point lies under it within a pixel.
    const QPointF now = view->mapToScene(port()->mapFromGlobal(QCursor::pos()));
    EXPECT_NEAR(now.x(), under.x(), 1 / view->transform().m11());
    EXPECT_NEAR(now.y(), under.y(), 1 / -view->transform().m22());
    QCursor::setPos(away);
    // In zoom mode, Zoom Out borrows the zoom-out bit only for the zoom.
    fv->zoomAction()->trigger();
    fv->zoomOutAction()->trigger();
    // The keys went from 1 to 2 and back to 1, so this step gives 0.5 and the next one returns to
    // 1.
    EXPECT_DOUBLE_EQ(view->zoomFactor(), 0.5);
    EXPECT_EQ(fv->modeBits(), QZYNFuncView::ZoomMode);
    EXPECT_TRUE(sameImage(cursorPicture(), ":/zoomin.png"));
    fv->zoomInAction()->trigger();
    EXPECT_DOUBLE_EQ(view->zoomFactor(), 1);
    EXPECT_EQ(fv->modeBits(), QZYNFuncView::ZoomMode);
}

TEST_F(FuncViewTest, ZoomSwitchedOnWithShiftAloneZoomsOut)
{
    // Sent through the window handle so that the application's modifier state changes too, which
    // sendKey() would not do. Shift is already down when zoom is switched on, and the zoom-out bit
    // must be there from the start.
    QTest::keyPress(window->windowHandle(), Qt::Key_Shift, Qt::ShiftModifier);
    ASSERT_EQ(QGuiApplication::keyboardModifiers(), Qt::ShiftModifier);
    fv->zoomAction()->trigger();
    EXPECT_EQ(fv->modeBits(), QZYNFuncView::ZoomMode | QZYNFuncView::ZoomOutMode);
    EXPECT_TRUE(sameImage(cursorPicture(), ":/zoomout.png"));
    QTest::keyRelease(window->windowHandle(), Qt::Key_Shift, Qt::NoModifier);
    EXPECT_EQ(fv->modeBits(), QZYNFuncView::ZoomMode);
    // Switching the other mode on clears every bit.
    sendKey(QEvent::KeyPress, Qt::Key_Shift);
    fv->scrollAction()->trigger();
    EXPECT_EQ(fv->modeBits(), QZYNFuncView::ScrollByHand);
    sendKey(QEvent::KeyRelease, Qt::Key_Shift);
    EXPECT_EQ(fv->modeBits(), QZYNFuncView::ScrollByHand);
}

// Runs without the fixture: init() is not called on the function, and the scene is shown in a
// plain QGraphicsView. The modes are therefore switched by direct calls instead of through
// actions.
TEST(FuncView, WithoutItsActionsOrAnEditorViewItDoesWhatItCan)
{
    QZYNGraphicsEditorScene scene;
    QGraphicsView plain(&scene);
    auto *fv = new QZYNFuncView;
    scene.addFunction(fv);
    QMainWindow window;
    fv->updateMainWindow(&window, false);
    EXPECT_EQ(window.findChild<QMenu *>("&Tools.0.0"), nullptr);
    EXPECT_EQ(window.findChild<QDockWidget *>(), nullptr);
    // A plain view listens to no editor: its window adapts it by hand.
    fv->activateScroll(true);
    fv->updateGraphicsView(&plain, false);
    EXPECT_EQ(plain.dragMode(), QGraphicsView::ScrollHandDrag);
    // With true as the second argument the call undoes the adaptation, so hand dragging ends
    // although scroll mode was not switched off.
    fv->updateGraphicsView(&plain, true);
    EXPECT_EQ(plain.dragMode(), QGraphicsView::NoDrag);
    fv->activateZoom(true);
    fv->updateGraphicsView(&plain, false);
    EXPECT_EQ(plain.dragMode(), QGraphicsView::NoDrag);
    EXPECT_EQ(plain.viewport()->cursor().shape(), Qt::BitmapCursor);
    // Nothing is checked right after this call; it only has to return when there is no editor view
    // to zoom.
    fv->zoomIn();
    fv->activateZoom(false);
    fv->updateGraphicsView(&plain, false);
    EXPECT_NE(plain.viewport()->cursor().shape(), Qt::BitmapCursor);
    // A null view must be tolerated, and returning normally is the whole check.
    fv->updateGraphicsView(nullptr, false);
}

} // namespace test_funcview
} // namespace
