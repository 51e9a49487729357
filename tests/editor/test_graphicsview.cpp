// The graphics editor view and items: millimetre user coordinates at the
// viewport's resolution, the zoom slots (unreadable texts and zooms that
// would make the view singular change nothing), step zooms with their
// limits, the rectangle fit, the mouse cursor kept on its scene point, the
// rubber band, functions adapting the view, the edit bracket of items and
// their handle zones.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <limits>
#include <memory>

#include "editorharness.h"
#include "qttesthelpers.h"
#include "qzyngraphicseditoritem.h"
#include "qzyngraphicseditormainwindow.h"
#include "qzyngraphicseditorscene.h"
#include "qzyngraphicseditorview.h"
#include "qzynguisettings.h"
#include "qzynrubberband.h"
#include "qzynunscaledtextitem.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_graphicsview {

using velmotest::PlacingFunction;

namespace {

// A big scene shown in a 400 by 300 view at the screen's top left.
class ViewTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        velmotest::isolateSettings();
        // The area is far larger than the view at the zooms used here, so scrolling and centring
        // are not cut short at the edge of the scene.
        scene.setSceneRect(-100000, -100000, 200000, 200000);
        view.setGeometry(0, 0, 400, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.centerOn(0, 0);
    }
    // The scene point in the middle of the viewport.
    QPointF middle() { return view.mapToScene(view.viewport()->rect().center()); }
    // Expected values are worked out from the real resolution of the viewport, so the tests do not
    // depend on a certain screen.
    double dpiX() { return view.viewport()->logicalDpiX(); }
    double dpiY() { return view.viewport()->logicalDpiY(); }

    QZYNGraphicsEditorScene scene;
    QZYNGraphicsEditorView view{&scene};
};

// An editor item whose bounding rectangle the test sets.
class BoxItem : public QZYNGraphicsEditorItem
{
public:
    // The tests write this between beginEdit() and endEdit(), which is how a change of geometry is
    // played through.
    QRectF box{0, 0, 10, 10};
    QRectF boundingRect() const override { return box; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
};

// Records the rectangles of item changes.
class ChangeRecorder : public QZYNGraphicsEditorFunction
{
public:
    QList<QRectF> rects;
    // The rectangle is kept as it is passed, in the coordinates of the item; the test with the
    // item moved to (100, 0) relies on that.
    void updateFunction(QGraphicsItem *, const QRectF &rect) override { rects << rect; }
};

// Counts how often it adapts a view.
class ViewCounter : public QZYNGraphicsEditorFunction
{
public:
    int adapted = 0, cleaned = 0;
    // Both counters are int variables, so the conditional yields the variable itself and the
    // increment lands in the chosen one.
    void updateGraphicsView(QGraphicsView *, bool bclean) override { ++(bclean ? cleaned : adapted); }
};

} // namespace

// One millimetre is dpi / 25.4 pixels, about 3.78 at 96 dpi. The offset is in unscaled
// millimetres: in the second case 5 moves the origin by about 18.9 pixels although sx is 2, while
// m11 becomes about 7.56.
TEST_F(ViewTest, MillimetreUserCoordinatesAtTheViewportsResolution)
{
    struct Case
    {
        double x0, y0, sx, sy;
    };
    const Case cases[] = {{0, 0, 1, -1}, {5, 7, 2, -0.5}, {-3, 0, 0.25, 4}, {0, 0, 1, 1}};
    for (const Case &c : cases) {
        view.setMMUserCoordinateSystem(c.x0, c.y0, c.sx, c.sy);
        const QTransform &b = view.baseMatrix();
        EXPECT_DOUBLE_EQ(b.m11(), c.sx * dpiX() / 25.4);
        EXPECT_DOUBLE_EQ(b.m22(), c.sy * dpiY() / 25.4);
        EXPECT_DOUBLE_EQ(b.dx(), c.x0 * dpiX() / 25.4);
        EXPECT_DOUBLE_EQ(b.dy(), c.y0 * dpiY() / 25.4);
        EXPECT_EQ(b.m12(), 0);
        EXPECT_EQ(b.m21(), 0);
        // The zoom factor is still 1 here, so the view's transform is the base matrix itself.
        EXPECT_EQ(view.transform(), b);
        double x0, y0, sx, sy;
        view.getMMUserCoordinateSystem(x0, y0, sx, sy);
        // Reading back divides by what was multiplied before, so a rounding error in the last
        // digits is allowed.
        EXPECT_NEAR(x0, c.x0, 1e-12);
        EXPECT_NEAR(y0, c.y0, 1e-12);
        EXPECT_NEAR(sx, c.sx, 1e-12);
        EXPECT_NEAR(sy, c.sy, 1e-12);
    }
    // (10, 10) in y-up millimetres: right and up from the origin by 10 mm.
    view.setMMUserCoordinateSystem(0, 0, 1, -1);
    const QPointF d = view.transform().map(QPointF(10, 10)) - view.transform().map(QPointF(0, 0));
    EXPECT_NEAR(d.x(), 10 * dpiX() / 25.4, 1e-9);
    EXPECT_NEAR(d.y(), -10 * dpiY() / 25.4, 1e-9);
    const QPoint p = view.mapFromScene(QPointF(10, 10)) - view.mapFromScene(QPointF(0, 0));
    // mapFromScene rounds each point to whole pixels, so the difference of two can be off by one.
    EXPECT_NEAR(p.x(), 10 * dpiX() / 25.4, 1);
    EXPECT_NEAR(p.y(), -10 * dpiY() / 25.4, 1);
    // The zoom scales the base matrix and leaves its translation.
    view.setMMUserCoordinateSystem(4, 2, 1, -1);
    view.setZoomFactor(3);
    EXPECT_DOUBLE_EQ(view.transform().m11(), 3 * dpiX() / 25.4);
    EXPECT_DOUBLE_EQ(view.transform().m22(), -3 * dpiY() / 25.4);
    EXPECT_DOUBLE_EQ(view.transform().dx(), 4 * dpiX() / 25.4);
    double x0, y0, sx, sy;
    view.getMMUserCoordinateSystem(x0, y0, sx, sy);
    // The user coordinate system is read from the base matrix, not from the zoomed transform, so
    // sx is 1 and not 3.
    EXPECT_NEAR(sx, 1, 1e-12);
}

// The cases share one view and each expects either its own zoom or the last valid one. A refused
// value therefore has to leave the earlier zoom in place, and the transform has to match it
// afterwards.
TEST_F(ViewTest, ZoomSlotsIgnoreWhatWouldMakeTheViewSingular)
{
    view.setMMUserCoordinateSystem(0, 0, 1, -1);
    struct Case
    {
        std::function<void()> set;
        double zoom;
        const char *what;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Texts with a blank or an exponent are refused, while a leading plus sign is taken. Zero,
    // negative, NaN and infinite values change nothing in the numeric slots. 5000 lies beyond the
    // limit of the step zooms and is still taken, since the slots do not clamp.
    const Case cases[] = {
        {[&] { view.setZoom("150"); }, 1.5, "150"},
        {[&] { view.setZoom("150%"); }, 1.5, "150%"},
        {[&] { view.setZoom(" 200"); }, 1.5, "blank"},
        {[&] { view.setZoom("2e2"); }, 1.5, "2e2"},
        {[&] { view.setZoom(""); }, 1.5, "empty"},
        {[&] { view.setZoom("+300"); }, 3, "+300"},
        {[&] { view.setZoom("0"); }, 3, "0"},
        {[&] { view.setZoom("-50"); }, 3, "-50"},
        {[&] { view.setZoomPercent(25); }, 0.25, "25 %"},
        {[&] { view.setZoomPercent(0); }, 0.25, "0 %"},
        {[&] { view.setZoomPercent(-100); }, 0.25, "-100 %"},
        {[&] { view.setZoomFactor(nan); }, 0.25, "NaN"},
        {[&] { view.setZoomFactor(inf); }, 0.25, "inf"},
        {[&] { view.setZoomFactor(0); }, 0.25, "factor 0"},
        {[&] { view.setZoomFactor(5000); }, 5000, "no clamp in the slots"},
    };
    for (const Case &c : cases) {
        c.set();
        EXPECT_EQ(view.zoomFactor(), c.zoom) << c.what;
        EXPECT_DOUBLE_EQ(view.transform().m11(), view.baseMatrix().m11() * c.zoom) << c.what;
        EXPECT_TRUE(view.transform().isInvertible()) << c.what;
    }
}

TEST_F(ViewTest, StepZoomsStopAtTheirLimits)
{
    view.setMMUserCoordinateSystem(0, 0, 1, -1);
    // A rectangle without size gives nothing to fit, so zoomAndScroll makes one zoom step.
    const QRectF at(QPointF(0, 0), QSizeF(0, 0));
    struct Case
    {
        double start;
        bool out;
        double first, second;
    };
    // At the default rate a step doubles or halves. 1600 would become 3200 and is held at 2048,
    // where the second step stays. 3 goes to 1.5 and 0.75: steps are not snapped to powers of two.
    const Case cases[] = {
        {1600, false, 2048, 2048},
        {1, false, 2, 4},
        {1.0 / 1024, true, 1.0 / 2048, 1.0 / 2048},
        {3, true, 1.5, 0.75},
    };
    for (const Case &c : cases) {
        view.setZoomFactor(c.start);
        view.zoomAndScroll(&at, c.out);
        EXPECT_EQ(view.zoomFactor(), c.first) << c.start;
        view.zoomAndScroll(&at, c.out);
        EXPECT_EQ(view.zoomFactor(), c.second) << c.start;
    }
    EXPECT_EQ(QZYNGraphicsEditorView::MinZoom, 0.00048828125);
    // The zoom rate comes from the settings.
    uSet.setValue("/tool/gedt/ui/ZoomRate", 150);
    uGuis.updateSettings();
    view.setZoomFactor(2);
    view.zoomAndScroll(&at, false);
    EXPECT_DOUBLE_EQ(view.zoomFactor(), 3);
    view.zoomAndScroll(&at, true);
    EXPECT_DOUBLE_EQ(view.zoomFactor(), 2);
    // Set back to a rate of 200, which is the factor of 2 that the other tests count on.
    uSet.setValue("/tool/gedt/ui/ZoomRate", 200);
    uGuis.updateSettings();
}

TEST_F(ViewTest, ARectangleIsFittedInItsTighterDirectionAndCentred)
{
    view.setMMUserCoordinateSystem(0, 0, 1, -1);
    view.setZoomFactor(2);
    // Measured at zoom 2 over the viewport without scroll bars, the same area the fit works with.
    // The cases are multiples of it, so their zooms follow by division.
    const QRectF visible = view.mapToScene(QRect(QPoint(0, 0), view.maximumViewportSize())).boundingRect();
    struct Case
    {
        QRectF rect;
        double zoom;
    };
    // Twice the width needs half of zoom 2, which is 1. A quarter of the width would allow 8 but
    // half of the height allows only 4, so 4 wins. Eight times the height gives 2 / 8.
    const Case cases[] = {
        {QRectF(QPointF(30, 40), QSizeF(visible.width() * 2, visible.height())), 1},
        {QRectF(QPointF(-70, 10), QSizeF(visible.width() / 4, visible.height() / 2)), 4},
        {QRectF(QPointF(5, 5), QSizeF(visible.width(), visible.height() * 8)), 0.25},
    };
    for (const Case &c : cases) {
        view.setZoomFactor(2);
        // With a real rectangle the direction of the step has no say: both values of out lead to
        // the same fit.
        for (bool out : {false, true}) {
            view.setZoomFactor(2);
            view.zoomAndScroll(&c.rect, out);
            EXPECT_NEAR(view.zoomFactor(), c.zoom, 1e-9) << c.rect.width();
            const QPointF centre = middle();
            // The tolerance is one and a half pixels, turned into scene units. m22 is negative
            // with y pointing up, hence the minus sign in the next line.
            EXPECT_NEAR(centre.x(), c.rect.center().x(), 1.5 / view.transform().m11());
            EXPECT_NEAR(centre.y(), c.rect.center().y(), 1.5 / -view.transform().m22());
        }
    }
    // A view without area has nothing to fit into: the zoom stays.
    QZYNGraphicsEditorView flat(&scene);
    flat.resize(0, 0);
    flat.setMMUserCoordinateSystem(0, 0, 1, -1);
    flat.setZoomFactor(2);
    flat.zoomAndScroll(&cases[0].rect, false);
    EXPECT_EQ(flat.zoomFactor(), 2);
    // A base matrix without scale gives no quotient: the zoom stays.
    view.setMMUserCoordinateSystem(0, 0, 0, 0);
    // The factor itself is still stored, since it is valid; it is the fit that must not change it.
    view.setZoomFactor(2);
    view.zoomAndScroll(&cases[0].rect, false);
    EXPECT_EQ(view.zoomFactor(), 2);
}

TEST_F(ViewTest, AStepZoomKeepsTheSceneUnderTheCursorOrCentresTheVisibleArea)
{
    view.setMMUserCoordinateSystem(0, 0, 1, -1);
    view.setZoomFactor(1);
    // Inside the view: the scene point under the cursor stays under it.
    const QPoint inside(300, 80);
    // The cursor is placed first, because a zoom without a rectangle asks for its position at the
    // time of the call.
    QCursor::setPos(view.viewport()->mapToGlobal(inside));
    const QPointF under = view.mapToScene(inside);
    view.zoomAndScroll(nullptr, false);
    EXPECT_EQ(view.zoomFactor(), 2);
    // The cursor is asked for again instead of reusing the old point, so the check holds whether
    // the contents were scrolled or the cursor was moved along.
    const QPointF now = view.mapToScene(view.viewport()->mapFromGlobal(QCursor::pos()));
    EXPECT_NEAR(now.x(), under.x(), 1 / view.transform().m11());
    EXPECT_NEAR(now.y(), under.y(), 1 / -view.transform().m22());
    // Outside: centred on the middle of the visible area, the cursor stays.
    const QPoint away = view.viewport()->mapToGlobal(QPoint(-50, 600));
    QCursor::setPos(away);
    // The visible area is the viewport at its largest (without scroll bars).
    const QPointF before = view.mapToScene(QRect(QPoint(0, 0), view.maximumViewportSize())).boundingRect().center();
    view.zoomAndScroll(nullptr, true);
    EXPECT_EQ(view.zoomFactor(), 1);
    EXPECT_EQ(QCursor::pos(), away);
    const QPointF after = middle();
    EXPECT_NEAR(after.x(), before.x(), 1.5 / view.transform().m11());
    EXPECT_NEAR(after.y(), before.y(), 1.5 / -view.transform().m22());
}

TEST_F(ViewTest, TheRubberBandFollowsTheMouseFromThePressPoint)
{
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(100, 120));
    EXPECT_EQ(view.pressPoint(), QPoint(100, 120));
    // The band starts at the stored press point with no size yet, but already visible. Moves then
    // stretch it without another call.
    view.setSelShapeActive(QRubberBand::Rectangle, true);
    // The QPointer shows below that the band is really deleted when the selection ends.
    QPointer<QZYNRubberBand> band = view.rubberBand();
    ASSERT_FALSE(band.isNull());
    EXPECT_EQ(band->parentWidget(), view.viewport());
    EXPECT_EQ(band->pos(), QPoint(100, 120));
    EXPECT_TRUE(band->size().isEmpty());
    EXPECT_TRUE(band->isVisible());
    EXPECT_TRUE(band->shapeRect().isNull());
    // An active band is kept, shape included: the geometry below lacks the extra pixel around it
    // that a line band has.
    view.setSelShapeActive(QRubberBand::Line, true);
    EXPECT_EQ(view.rubberBand(), band.data());
    velmotest::mouseDrag(view.viewport(), QPoint(60, 200), Qt::LeftButton);
    // The shape rectangle runs from the press point to the mouse and may have a negative width, as
    // here from 100 back to 60. The widget's geometry is the same rectangle with its corners put
    // in order.
    EXPECT_EQ(band->shapeRect(), QRect(QPoint(100, 120), QPoint(60, 200)));
    EXPECT_EQ(band->geometry(), QRect(QPoint(60, 120), QPoint(100, 200)));
    velmotest::mouseDrag(view.viewport(), QPoint(250, 140), Qt::LeftButton);
    EXPECT_EQ(band->geometry(), QRect(QPoint(100, 120), QPoint(250, 140)));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(250, 140));
    // Scrolling the contents moves the press point along.
    const int h = view.horizontalScrollBar()->value();
    view.horizontalScrollBar()->setValue(h + 30);
    // Scrolling by 30 shifts the contents 30 pixels to the left, so the press point at 100 moves
    // to 70.
    EXPECT_EQ(view.pressPoint(), QPoint(70, 120));
    view.setSelShapeActive(QRubberBand::Rectangle, false);
    EXPECT_TRUE(band.isNull());
    EXPECT_EQ(view.rubberBand(), nullptr);
    // Ending a selection that is not active does nothing.
    view.setSelShapeActive(QRubberBand::Rectangle, false);
}

TEST_F(ViewTest, AStepZoomKeepsTheRubberBandOnItsSceneArea)
{
    view.setMMUserCoordinateSystem(0, 0, 1, -1);
    view.setZoomFactor(1);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(150, 100));
    view.setSelShapeActive(QRubberBand::Rectangle, true);
    velmotest::mouseDrag(view.viewport(), QPoint(250, 200), Qt::LeftButton);
    // Both corners are noted as scene points before the zoom. Afterwards they have to map to the
    // press point and to the band's far corner; the corners, 100 pixels apart before, are about
    // 200 apart then.
    const QPointF a = view.mapToScene(QPoint(150, 100)), b = view.mapToScene(QPoint(250, 200));
    const QRectF at(QPointF(0, 0), QSizeF(0, 0));
    view.zoomAndScroll(&at, false);
    EXPECT_EQ(view.zoomFactor(), 2);
    EXPECT_EQ(view.pressPoint(), view.mapFromScene(a));
    EXPECT_EQ(view.rubberBand()->shapeRect(), QRect(view.mapFromScene(a), view.mapFromScene(b)));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(250, 200));
}

// The shape rectangle is left unordered on purpose, since its direction decides which diagonal is
// drawn. A line band is one pixel larger on each side than its points, so 20 to 120 becomes 19 to
// 121; a rectangle band has no such margin.
TEST(GraphicsView, ALineBandPaintsADashedDiagonal)
{
    QWidget host;
    host.resize(200, 200);
    QZYNRubberBand band(QRubberBand::Line, &host);
    band.setShapeRect(QRect(QPoint(120, 10), QPoint(20, 110)));
    EXPECT_EQ(band.shapeRect(), QRect(QPoint(120, 10), QPoint(20, 110)));
    EXPECT_EQ(band.geometry(), QRect(QPoint(19, 9), QPoint(121, 111)));
    QZYNRubberBand rect(QRubberBand::Rectangle, &host);
    rect.setShapeRect(QRect(QPoint(50, 60), QPoint(10, 20)));
    EXPECT_EQ(rect.geometry(), QRect(QPoint(10, 20), QPoint(50, 60)));
    // With a translucent background the pixels that are not painted stay alike, so any of them can
    // serve as the reference for empty.
    band.setAttribute(Qt::WA_TranslucentBackground);
    const QImage image = band.grab().toImage();
    // The line runs from (120, 10) to (20, 110) in the host, so from the
    // band's top right to its bottom left; the other corners stay empty.
    int onLine = 0;
    // In the band's own coordinates the line goes from (101, 1) to (1, 101), which makes 101
    // points. Pixel (1, 1) is off the line. More than 30 hits show that there is a line, fewer
    // than 100 that it has gaps.
    for (int i = 0; i <= 100; ++i)
        onLine += image.pixelColor(101 - i, 1 + i) != image.pixelColor(1, 1);
    EXPECT_GT(onLine, 30);
    EXPECT_LT(onLine, 100);
    EXPECT_EQ(image.pixelColor(100, 100), image.pixelColor(1, 1));
}

TEST_F(ViewTest, FunctionsAdaptTheViewWhenTheyAnnounceAndOnResize)
{
    auto *f = new ViewCounter;
    scene.addFunction(f);
    EXPECT_EQ(f->adapted, 1);
    f->announceChange();
    EXPECT_EQ(f->adapted, 2);
    // By default a resize leaves the functions alone. With setRefitOnResize they adapt the view
    // again, and the size has to differ from the last one for a resize event to come.
    view.resize(420, 310);
    EXPECT_EQ(f->adapted, 2);
    view.setRefitOnResize(true);
    view.resize(430, 320);
    EXPECT_EQ(f->adapted, 3);
    scene.removeFunction(f);
    EXPECT_EQ(f->cleaned, 1);
    // A removed function no longer belongs to the scene, so the test deletes it.
    delete f;
    // A second view of the scene is adapted too; a destroyed scene is forgotten.
    auto *other = new QZYNGraphicsEditorScene;
    QZYNGraphicsEditorView second(other);
    auto *g = new ViewCounter;
    other->addFunction(g);
    EXPECT_EQ(g->adapted, 1);
    // The scene takes g with it, so g must not be read from here on. The view outlives its scene
    // and has to answer null and bear a resize without one.
    delete other;
    EXPECT_EQ(second.scene(), nullptr);
    EXPECT_EQ(second.editorScene(), nullptr);
    second.resize(100, 100);
    QGraphicsScene plain;
    QZYNGraphicsEditorView third(&plain);
    // The view does show a scene, but not an editor scene, so there are no functions to reach.
    EXPECT_EQ(third.editorScene(), nullptr);
    third.updateFunctionAttributes(nullptr, false);
}

// The scene is looked up through the central widget at each call. The answer is null without a
// view and follows the widget when it is replaced.
TEST(GraphicsView, TheGraphicsEditorWindowFindsTheSceneOfItsView)
{
    QZYNGraphicsEditorScene scene;
    QZYNGraphicsEditorMainWindow window(scene.editor());
    EXPECT_EQ(window.editorScene(), nullptr);
    EXPECT_EQ(window.focusPolicy(), Qt::StrongFocus);
    window.setCentralWidget(new QZYNGraphicsEditorView(&scene));
    EXPECT_EQ(window.editorScene(), &scene);
    QGraphicsScene plain;
    window.setCentralWidget(new QGraphicsView(&plain));
    EXPECT_EQ(window.editorScene(), nullptr);
}

TEST(GraphicsItem, RectAreaHitZones)
{
    struct Case
    {
        double x, y;
        int zone;
    };
    // The rectangle (0, 0, 100, 100) with margins 10: bands up to 10 and
    // from 90, thirds of the inner 80 at 36.67 and 63.33.
    const Case cases[] = {
        {50, 50, 0},   {0, 0, 2},     {100, 100, 5}, {50, 0, 6},    {50, 40, 0},   {50, 30, 1},   {-15, 50, 18},
        {-25, 50, -1}, {5, 5, 2},     {95, 5, 3},    {5, 95, 4},    {95, 95, 5},   {5, 50, 7},    {95, 50, 8},
        {50, 95, 9},   {20, 5, 10},   {80, 5, 11},   {5, 20, 12},   {95, 20, 13},  {5, 80, 14},   {95, 80, 15},
        {20, 95, 16},  {80, 95, 17},  {20, 20, 1},   {80, 80, 1},   {80, 50, 1},   {50, 80, 1},   {10, 50, 7},
        {90, 50, 8},   {50, 10, 6},   {50, 90, 9},   {110, 50, 8},  {110.5, 50, 18}, {120, 50, 18}, {120.5, 50, -1},
        {-10, -10, 2}, {-10.5, 0, 18}, {50, -20, 18}, {50, -20.5, -1}, {50, 120.01, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QZYNGraphicsEditorItem::rectAreaHit(QRectF(0, 0, 100, 100), 10, 10, QPointF(c.x, c.y)), c.zone)
            << c.x << ", " << c.y;
    // The inner thirds, at their edges: a point on c1 is in the first third,
    // on c2 in the last.
    const double c1 = 10 + 80.0 / 3, c2 = c1 + 80.0 / 3;
    EXPECT_EQ(QZYNGraphicsEditorItem::rectAreaHit(QRectF(0, 0, 100, 100), 10, 10, QPointF(c1, 50)), 1);
    EXPECT_EQ(QZYNGraphicsEditorItem::rectAreaHit(QRectF(0, 0, 100, 100), 10, 10, QPointF(c1 + 1e-9, 50)), 0);
    EXPECT_EQ(QZYNGraphicsEditorItem::rectAreaHit(QRectF(0, 0, 100, 100), 10, 10, QPointF(c2, 50)), 1);
    EXPECT_EQ(QZYNGraphicsEditorItem::rectAreaHit(QRectF(0, 0, 100, 100), 10, 10, QPointF(50, c2 - 1e-9)), 0);
    // A moved and stretched rectangle with its own margins.
    EXPECT_EQ(QZYNGraphicsEditorItem::rectAreaHit(QRectF(200, -50, 400, 100), 40, 10, QPointF(400, 0)), 0);
    // The x margin of 40 puts 230 in the left band, which runs from 160 to 240, and -45 lies in
    // the top one. The next point, at x = 130, is outside that band but still within the second
    // margin, which ends at 120.
    EXPECT_EQ(QZYNGraphicsEditorItem::rectAreaHit(QRectF(200, -50, 400, 100), 40, 10, QPointF(230, -45)), 2);
    EXPECT_EQ(QZYNGraphicsEditorItem::rectAreaHit(QRectF(200, -50, 400, 100), 40, 10, QPointF(130, 0)), 18);
}

TEST(GraphicsItem, TheEditBracketReportsTheChangedArea)
{
    struct Case
    {
        QRectF before, after, reported;
    };
    // The report unites the rectangle at the start with the one at the end, so both the old and
    // the new place are covered. An empty side adds nothing, and an edit without a change is still
    // reported.
    const Case cases[] = {
        {QRectF(0, 0, 10, 10), QRectF(5, 5, 20, 20), QRectF(0, 0, 25, 25)},
        {QRectF(0, 0, 10, 10), QRectF(0, 0, 0, 0), QRectF(0, 0, 10, 10)},
        {QRectF(0, 0, 0, 0), QRectF(0, 0, 3, 3), QRectF(0, 0, 3, 3)},
        {QRectF(-4, -4, 2, 2), QRectF(-4, -4, 2, 2), QRectF(-4, -4, 2, 2)},
    };
    for (const Case &c : cases) {
        QZYNGraphicsEditorScene scene;
        auto *f = new ChangeRecorder;
        scene.addFunction(f);
        auto *item = new BoxItem;
        item->box = c.before;
        // Plain addItem makes no report, so the single entry below comes from the edit.
        scene.addItem(item);
        EXPECT_TRUE(item->beginEdit());
        EXPECT_EQ(item->editRect(), c.before);
        item->box = c.after;
        item->endEdit();
        // An assertion, because the next line reads the first entry.
        ASSERT_EQ(f->rects.size(), 1);
        EXPECT_EQ(f->rects[0], c.reported);
        EXPECT_EQ(item->editRect(), QRectF(0, 0, 0, 0));
    }
    // A long edit reports each step; the last one counts from the step before.
    QZYNGraphicsEditorScene scene;
    scene.setSceneRect(0, 0, 1, 1);
    auto *f = new ChangeRecorder;
    scene.addFunction(f);
    auto *item = new BoxItem;
    scene.addItem(item);
    item->setPos(100, 0);
    item->beginEdit();
    item->box = QRectF(0, 0, 40, 10);
    // Reports 0 to 40 and makes the present rectangle the new start. The end then unites 0 to 40
    // with 30 to 50, which gives a width of 50.
    item->continueEdit();
    EXPECT_EQ(item->editRect(), QRectF(0, 0, 40, 10));
    item->box = QRectF(30, 0, 20, 10);
    item->endEdit();
    EXPECT_EQ(f->rects, (QList<QRectF>{QRectF(0, 0, 40, 10), QRectF(0, 0, 50, 10)}));
    // The scene rectangle grew over the reported area (scene coordinates).
    EXPECT_EQ(scene.sceneRect(), QRectF(0, 0, 150, 10));
    // Outside an editor scene the bracket closes without a report.
    BoxItem loose;
    loose.beginEdit();
    loose.box = QRectF(0, 0, 99, 99);
    loose.endEdit();
    EXPECT_EQ(loose.editRect(), QRectF(0, 0, 0, 0));
}

// The given rectangle is united with the scene rectangle as seen from the item. At (10, 20) the
// scene begins at (-10, -20), so a width of 200 gives -10 to 200, which is 210. A rectangle of
// width 0 adds nothing, and without a scene the argument comes back unchanged.
TEST(GraphicsItem, SceneBoundingRectTakesInTheSceneRectangle)
{
    BoxItem loose;
    EXPECT_EQ(loose.sceneBoundingRect(QRectF(1, 2, 3, 4)), QRectF(1, 2, 3, 4));
    QGraphicsScene scene;
    scene.setSceneRect(0, 0, 100, 100);
    auto *item = new BoxItem;
    item->setPos(10, 20);
    scene.addItem(item);
    EXPECT_EQ(item->sceneBoundingRect(QRectF(0, 0, 200, 5)), QRectF(-10, -20, 210, 100));
    EXPECT_EQ(item->sceneBoundingRect(QRectF(0, 0, 0, 5)), QRectF(-10, -20, 100, 100));
    EXPECT_EQ(item->sceneBoundingRect(QRectF(20, 20, 10, 10)), QRectF(-10, -20, 100, 100));
    // The item's own scene bounding rectangle is still the QGraphicsItem one.
    EXPECT_EQ(item->sceneBoundingRect(), QRectF(10, 20, 10, 10));
}

namespace {

// Height in pixels of the dark pixels of an image (0 when there are none).
int inkHeight(const QImage &image)
{
    // The start values lie outside the image, so the first dark pixel sets both, and a bottom of
    // -1 afterwards means that there was none.
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Both rows count, hence the 1: ink from row 10 to row 14 is 5 high.
    return bottom < 0 ? 0 : bottom - top + 1;
}

} // namespace

TEST(UnscaledTextItem, AnEqualTextOrRectangleOpensNoBracket)
{
    QZYNGraphicsEditorScene scene;
    auto *f = new ChangeRecorder;
    scene.addFunction(f);
    auto *item = new QZYNUnscaledTextItem;
    EXPECT_TRUE(item->text().isEmpty());
    EXPECT_EQ(item->boundingRect(), QRectF());
    scene.addItem(item);
    QSignalSpy repainted(&scene, SIGNAL(changed(const QList<QRectF> &)));
    struct Step
    {
        std::function<void()> change;
        int reports;
        const char *what;
    };
    // The steps build on each other. A relative difference of 5e-13 counts as equal, but 1e-9 on
    // 30 is about 3e-11 and does not. The changes without edit take effect silently, which the
    // final text shows. They also move x to 0, against which the last step compares 1e-300: a
    // relative comparison lets nothing but zero equal zero.
    const Step steps[] = {
        {[&] { item->setBoundingRect(QRectF(10, 20, 100, 30), true); }, 1, "new rectangle"},
        {[&] { item->setBoundingRect(QRectF(10, 20, 100, 30 * (1 + 5e-13)), true); }, 0, "within 1e-12"},
        {[&] { item->setBoundingRect(QRectF(10, 20, 100, 30 + 1e-9), true); }, 1, "beyond 1e-12"},
        {[&] { item->setText("Hg", true); }, 1, "new text"},
        {[&] { item->setText("Hg", true); }, 0, "equal text"},
        {[&] { item->setText("Ab", false); }, 0, "text without edit"},
        {[&] { item->setBoundingRect(QRectF(0, 20, 100, 30), false); }, 0, "rectangle without edit"},
        {[&] { item->setBoundingRect(QRectF(1e-300, 20, 100, 30), true); }, 1, "zero equals only zero"},
    };
    for (const Step &s : steps) {
        f->rects.clear();
        // The scene sends changed() later, from the event loop. Pending repaints are let through
        // before the spy is cleared, so they are not counted for this step.
        QCoreApplication::processEvents();
        repainted.clear();
        s.change();
        QCoreApplication::processEvents();
        EXPECT_EQ(f->rects.size(), s.reports) << s.what;
        // This applies to the equal text: setting it again must not even repaint. The last step
        // also has the word in its name but makes a report.
        if (s.reports == 0 && std::string(s.what).find("equal") != std::string::npos) {
            EXPECT_EQ(repainted.count(), 0) << s.what;
        }
    }
    EXPECT_EQ(item->text(), "Ab");
}

TEST(UnscaledTextItem, TheTextKeepsItsSizeWhateverTheZoom)
{
    QZYNGraphicsEditorScene scene;
    auto *item = new QZYNUnscaledTextItem;
    item->setBoundingRect(QRectF(-40, -10, 80, 20), false);
    item->setText("Hg", false);
    scene.addItem(item);
    scene.setSceneRect(-60, -40, 120, 80);
    QZYNGraphicsEditorView view(&scene);
    // Without frame and scroll bars the viewport is 400 by 320 at both zooms, the same as the
    // image.
    view.setFrameShape(QFrame::NoFrame);
    view.resize(400, 320);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int heights[2];
    int n = 0;
    for (double zoom : {1.0, 4.0}) {
        view.setZoomFactor(zoom);
        view.centerOn(0, 0);
        QImage image(400, 320, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        // Source and target have the same size, so a pixel of the view is a pixel of the image and
        // the measured heights are not scaled by the rendering.
        view.render(&p, QRectF(), view.viewport()->rect());
        p.end();
        heights[n++] = inkHeight(image);
        velmotest::saveShot(view, QString("unscaledtext_zoom%1").arg(zoom));
    }
    // Two empty images would agree as well, so this makes sure that text was drawn. Text that
    // followed the zoom would be about four times as high in the second image.
    EXPECT_GT(heights[0], 4);
    EXPECT_NEAR(heights[1], heights[0], 2);
}

} // namespace test_graphicsview
} // namespace
