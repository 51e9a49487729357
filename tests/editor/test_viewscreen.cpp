// The graphics editor view and its window on a real X display at 96 dots
// per inch (tests/tools/run_editorview.py runs these cases under xvfb-run
// with the xcb platform; elsewhere they are skipped): millimetres on the
// screen, Zoom In around the real mouse pointer, and a window made again
// taking its stored geometry.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QTest>

#include "editorharness.h"
#include "qttesthelpers.h"
#include "qzyneditor.h"
#include "qzyneditormainwindow.h"
#include "qzynfuncview.h"
#include "qzyngraphicseditormainwindow.h"
#include "qzyngraphicseditorscene.h"
#include "qzyngraphicseditorview.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_viewscreen {

namespace {

class ViewOnScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs an X display (tests/tools/run_editorview.py)";
        velmotest::isolateSettings();
    }
};

// Waits until the pointer stands where it was sent.
bool movePointer(const QPoint &global)
{
    QCursor::setPos(global);
    for (int i = 0; i < 50 && QCursor::pos() != global; ++i)
        QTest::qWait(10);
    return QCursor::pos() == global;
}

} // namespace

TEST_F(ViewOnScreen, TenMillimetresAt96Dpi)
{
    QZYNGraphicsEditorScene scene;
    scene.setSceneRect(-500, -500, 1000, 1000);
    QZYNGraphicsEditorView view(&scene);
    view.setGeometry(50, 50, 400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_EQ(view.viewport()->logicalDpiX(), 96);
    ASSERT_EQ(view.viewport()->logicalDpiY(), 96);
    view.setMMUserCoordinateSystem(0, 0, 1, -1);
    const QPointF d = view.transform().map(QPointF(10, 10)) - view.transform().map(QPointF(0, 0));
    EXPECT_NEAR(d.x(), 37.795, 5e-4);
    EXPECT_NEAR(d.y(), -37.795, 5e-4);
    double x0, y0, sx, sy;
    view.getMMUserCoordinateSystem(x0, y0, sx, sy);
    EXPECT_EQ(x0, 0);
    EXPECT_EQ(y0, 0);
    EXPECT_DOUBLE_EQ(sx, 1);
    EXPECT_DOUBLE_EQ(sy, -1);
}

TEST_F(ViewOnScreen, ZoomInKeepsTheScenePointUnderThePointer)
{
    QZYNGraphicsEditorScene scene;
    scene.setSceneRect(-5000, -5000, 10000, 10000);
    for (int i = -4; i <= 4; ++i)
        scene.addEllipse(i * 30 - 5, i * 20 - 5, 10, 10, QPen(Qt::black), QBrush(Qt::red));
    QZYNGraphicsEditorMainWindow window(scene.editor());
    auto *view = new QZYNGraphicsEditorView(&scene);
    window.setCentralWidget(view);
    auto *fv = new QZYNFuncView;
    fv->init();
    scene.addFunction(fv);
    window.setGeometry(60, 60, 640, 480);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    view->setMMUserCoordinateSystem(0, 0, 1, -1);
    view->centerOn(0, 0);

    const QPoint inside(420, 120);
    ASSERT_TRUE(movePointer(view->viewport()->mapToGlobal(inside)));
    const QPointF under = view->mapToScene(inside);
    fv->zoomInAction()->trigger();
    EXPECT_DOUBLE_EQ(view->zoomFactor(), 2);
    QTest::qWait(50);
    const QPointF now = view->mapToScene(view->viewport()->mapFromGlobal(QCursor::pos()));
    EXPECT_NEAR(now.x(), under.x(), 1 / view->transform().m11());
    EXPECT_NEAR(now.y(), under.y(), 1 / -view->transform().m22());
    velmotest::saveShot(window, "editorview_xcb_zoomed");

    // Outside the view: the middle of the visible area stays, the pointer too.
    const QPoint away = window.mapToGlobal(QPoint(-40, 520));
    ASSERT_TRUE(movePointer(away));
    const QPointF middle =
        view->mapToScene(QRect(QPoint(0, 0), view->maximumViewportSize())).boundingRect().center();
    fv->zoomInAction()->trigger();
    EXPECT_DOUBLE_EQ(view->zoomFactor(), 4);
    QTest::qWait(50);
    EXPECT_EQ(QCursor::pos(), away);
    const QPointF centre = view->mapToScene(view->viewport()->rect().center());
    // Within the whole pixels of the scroll bars and the viewport's middle.
    EXPECT_NEAR(centre.x(), middle.x(), 2.5 / view->transform().m11());
    EXPECT_NEAR(centre.y(), middle.y(), 2.5 / -view->transform().m22());
}

TEST_F(ViewOnScreen, AWindowMadeAgainTakesItsStoredGeometry)
{
    QZYNEditor editor;
    auto *f = new velmotest::PlacingFunction("A", nullptr);
    f->init();
    editor.addFunction(f);
    QRect stored;
    QSize given;
    {
        QZYNEditorMainWindow window(&editor);
        given = velmotest::fittingSize(window, 520, 380);
        window.setGeometry(QRect(QPoint(130, 110), given));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(100);
        stored = window.geometry();
        EXPECT_TRUE(window.close());
    }
    ASSERT_TRUE(uSet.contains("/mainwindow/geometry"));
    QZYNEditorMainWindow again(&editor);
    again.readSettings();
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    QTest::qWait(100);
    EXPECT_EQ(again.geometry(), stored);
    EXPECT_EQ(again.size(), given);
}

} // namespace test_viewscreen
} // namespace
