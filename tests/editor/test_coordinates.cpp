// The coordinates function (mouse meter and coordinate grid) and the cross
// hairs in the program's glyph editor window on a copy of DejaVuSans: the
// switches and their activity masks, the meter's text at the canvas origin,
// the status label following the meter, the grid's ground item kept while
// hidden, its lines and labels recorded at a few zooms (with the lines at
// least eight pixels apart at the view's lowest zoom), and the cross hairs
// in a render.
#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolBar>
#include <QTranslator>
#include <cmath>

#include "glyphwindowfixture.h"
#include "qzynfffunccharaffinetransform.h"
#include "qzynfffunccharshift.h"
#include "qzynfffuncchardup.h"
#include "qzynfffunccoordinates.h"
#include "qzynfunccrosshairs.h"
#include "qzynffcharacterscene.h"
#include "qzyngraphicseditorscene.h"
#include "qzyngraphicseditorview.h"
#include "recordingdevice.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_coordinates {

using namespace velmotest;
using glyphwindow::Window;

namespace {

struct CoordWindow : Window
{
    CoordWindow() : Window("DejaVuSans.ttf", 36)
    {
        coords = function<QZYNffFuncCoordinates>();
        hairs = function<QZYNFuncCrossHairs>();
    }
    QZYNGraphicsEditorScene *scene() const { return window->characterScene(); }
    QLabel *label() const
    {
        return window->statusBar()->findChild<QLabel *>(
            QZYNEditorFunction::idString("mousePositionLabel", coords->editorId(), coords->number()));
    }
    // A mouse move at a scene position through the scene's dispatch.
    void moveTo(const QPointF &p)
    {
        QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMouseMove);
        e.setScenePos(p);
        e.setScreenPos(QPoint());
        QApplication::sendEvent(scene(), &e);
    }
    QZYNffFuncCoordinates *coords = nullptr;
    QZYNFuncCrossHairs *hairs = nullptr;
};

// The grid painted over the exposed rectangle on a recording device whose
// painter maps one canvas unit to scale pixels.
Recording paintGrid(double scale, const QRectF &exposed)
{
    QZYNffGraphicsCoordinateGrid grid;
    QZYNGraphicsEditorView view;
    RecordingDevice dev(800, 800);
    {
        QPainter p(&dev);
        p.scale(scale, scale);
        p.translate(-exposed.topLeft());
        grid.paint(&p, exposed, &view);
    }
    return dev.engine;
}

} // namespace

TEST(Coordinates, MeterSwitchLabelAndTextAtTheOrigin)
{
    isolateSettings();
    CoordWindow w;
    ASSERT_NE(w.coords, nullptr);
    // Off at the start: no mouse events, the label hidden.
    EXPECT_EQ(w.coords->meterState(), 1);
    EXPECT_EQ(w.coords->activity(), 0);
    ASSERT_NE(w.label(), nullptr);
    EXPECT_FALSE(w.label()->isVisible());
    QSignalSpy said(w.coords, SIGNAL(mousePositionChanged(const QString &)));
    w.moveTo(QPointF(0, 0));
    EXPECT_EQ(said.count(), 0);
    // The entries under View, Coordinates and in the tool bar View, meter first.
    QMenu *menu = w.coords->findMainWindowMenu(w.window.get(), QStringList{"&View", "C&oordinates"});
    ASSERT_NE(menu, nullptr);
    ASSERT_GE(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions().at(0)->text(), "&Mouse Meter");
    EXPECT_EQ(menu->actions().at(1)->text(), "&Grid");
    EXPECT_EQ(menu->actions().at(2)->text(), "Cross Hairs");
    QToolBar *bar = w.coords->findMainWindowToolBar(w.window.get(), "View");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->actions().contains(w.coords->meterAction()));
    EXPECT_TRUE(w.coords->meterAction()->isCheckable());
    EXPECT_FALSE(w.coords->meterAction()->isChecked());
    // On through its action: all four mouse events, the label shown.
    menu->actions().at(0)->trigger();
    EXPECT_EQ(w.coords->meterState(), 3);
    EXPECT_EQ(w.coords->activity(), 0xF);
    QApplication::processEvents();
    EXPECT_TRUE(w.label()->isVisible());
    w.moveTo(QPointF(0, 0));
    ASSERT_EQ(said.count(), 1);
    const QPointF g = w.coords->characterPos(QPointF(0, 0));
    const QString text = said.last().at(0).toString();
    EXPECT_TRUE(text.startsWith("0.000 0.000 | 0.0 0.0 | ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QString("%1 %2").arg(g.x(), 0, 'f', 1).arg(g.y(), 0, 'f', 1))) << text.toStdString();
    EXPECT_EQ(w.label()->text(), text);
    // Elsewhere: millimetres, times 150, glyph units of the glyph item.
    const QPointF s = w.scenePos(1000, 500);
    w.moveTo(s);
    EXPECT_EQ(said.last().at(0).toString(), QString("%1 %2 | %3 %4 | 1000.0 500.0")
                                                .arg(s.x(), 0, 'f', 3)
                                                .arg(s.y(), 0, 'f', 3)
                                                .arg(s.x() * 150, 0, 'f', 1)
                                                .arg(s.y() * 150, 0, 'f', 1));
    // The meter leaves the events to the functions after it: a real move
    // over the viewport still reaches the scene and updates the text.
    const QString before = w.label()->text();
    mouseDrag(w.port(), w.viewPos(300, 300), Qt::NoButton);
    QApplication::processEvents();
    EXPECT_NE(w.label()->text(), before);
    // Off again: no events, label hidden.
    w.coords->meterAction()->trigger();
    EXPECT_EQ(w.coords->activity(), 0);
    QApplication::processEvents();
    EXPECT_FALSE(w.label()->isVisible());
    const int n = said.count();
    w.moveTo(QPointF(1, 1));
    EXPECT_EQ(said.count(), n);
}

TEST(Coordinates, GridSwitchKeepsItsItem)
{
    isolateSettings();
    qRegisterMetaType<QZYNGraphicsEditorGroundItem *>();
    CoordWindow w;
    ASSERT_NE(w.coords, nullptr);
    QZYNffGraphicsCoordinateGrid *grid = w.coords->grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(w.scene()->backgroundItems().contains(grid));
    EXPECT_FALSE(grid->drawing());
    EXPECT_EQ(w.coords->gridState(), 1);
    QSignalSpy ground(w.scene(), SIGNAL(groundChanged(QZYNGraphicsEditorGroundItem *)));
    w.coords->gridAction()->setChecked(true);
    EXPECT_TRUE(grid->drawing());
    EXPECT_EQ(w.coords->gridState(), 3);
    EXPECT_EQ(ground.count(), 1);
    w.coords->showGrid(true);
    EXPECT_EQ(ground.count(), 1);
    // The glyph's view: a unit is 150 mm, every crossing labelled.
    QApplication::processEvents();
    saveShot(*w.window, "coordinategrid-labelled");
    EXPECT_EQ(w.coords->grid(), grid);
    w.coords->showGrid(false);
    EXPECT_FALSE(grid->drawing());
    EXPECT_EQ(ground.count(), 2);
    EXPECT_EQ(w.coords->grid(), grid);
    EXPECT_TRUE(w.scene()->backgroundItems().contains(grid));
    // Removing the function takes the item off the scene.
    ASSERT_TRUE(w.scene()->removeFunction(w.coords));
    EXPECT_EQ(w.coords->grid(), nullptr);
    EXPECT_FALSE(w.scene()->backgroundItems().contains(grid));
    delete w.coords;
}

TEST(Coordinates, GridLinesAndLabels)
{
    // Whole units from floor to ceil of the exposed rectangle, dashed in
    // blue lightened to 150 %.
    const Recording r = paintGrid(10, QRectF(0.5, 0.25, 2, 1.5));
    std::vector<double> xs, ys;
    for (const QLineF &l : r.lines)
        (l.x1() == l.x2() ? xs : ys).push_back(l.x1() == l.x2() ? l.x1() : l.y1());
    EXPECT_EQ(xs, (std::vector<double>{0, 1, 2, 3}));
    EXPECT_EQ(ys, (std::vector<double>{0, 1, 2}));
    for (const QLineF &l : r.lines)
        if (l.x1() == l.x2()) {
            EXPECT_DOUBLE_EQ(l.y1(), 1.75);
            EXPECT_DOUBLE_EQ(l.y2(), 0.25);
        }
    ASSERT_FALSE(r.items.empty());
    EXPECT_EQ(r.items.front().pen.style(), Qt::DashLine);
    EXPECT_TRUE(r.items.front().pen.isCosmetic());
    EXPECT_EQ(r.items.front().pen.color(), QColor(Qt::blue).lighter(150));
    // No labels at 10 pixels per unit (96 dpi: a point is 0.13 units).
    EXPECT_TRUE(r.texts.empty());
    // Beyond about 17.6 times a millimetre: 67 pixels per unit at 96 dpi.
    EXPECT_TRUE(paintGrid(66, QRectF(0.5, 0.5, 2, 1)).texts.empty());
    const Recording big = paintGrid(68, QRectF(-1.5, 0.5, 2, 1));
    QStringList labels;
    for (const auto &t : big.texts)
        labels << t.text;
    EXPECT_EQ(labels, (QStringList{"(-2,0)", "(-2,1)", "(-2,2)", "(-1,0)", "(-1,1)", "(-1,2)", "(0,0)", "(0,1)",
                                   "(0,2)", "(1,0)", "(1,1)", "(1,2)"}));
    for (const auto &t : big.texts)
        EXPECT_EQ(t.colour, QColor(Qt::blue).lighter(150));
}

TEST(Coordinates, LinesAtLeastEightPixelsApart)
{
    // Lines at least eight pixels apart.
    EXPECT_EQ(QZYNffGraphicsCoordinateGrid::lineStep(0.01), 1);
    EXPECT_EQ(QZYNffGraphicsCoordinateGrid::lineStep(0.125), 1);
    EXPECT_EQ(QZYNffGraphicsCoordinateGrid::lineStep(0.2), 2);
    EXPECT_EQ(QZYNffGraphicsCoordinateGrid::lineStep(2.5), 20);
    // The glyph editor window's view at its lowest zoom: the exposed
    // rectangle of a whole repaint spans more units than pixels: a line at
    // every unit would put two or more into one pixel; they are drawn at
    // least eight pixels apart.
    isolateSettings();
    CoordWindow w;
    ASSERT_NE(w.coords, nullptr);
    auto *view = qobject_cast<QZYNGraphicsEditorView *>(w.view());
    ASSERT_NE(view, nullptr);
    view->setZoomFactor(QZYNGraphicsEditorView::MinZoom);
    const QRectF exposed = view->mapToScene(view->viewport()->rect()).boundingRect();
    ASSERT_GT(exposed.width(), 1.5 * view->viewport()->width());
    ASSERT_GT(exposed.height(), 1.5 * view->viewport()->height());
    RecordingDevice dev(view->viewport()->width(), view->viewport()->height());
    {
        QPainter p(&dev);
        p.setTransform(view->viewportTransform());
        w.coords->grid()->paint(&p, exposed, view);
    }
    const int pixels = view->viewport()->width() + view->viewport()->height();
    EXPECT_LE(int(dev.engine.lines.size()), pixels / 8 + 4);
    EXPECT_GT(int(dev.engine.lines.size()), pixels / 32);
    EXPECT_TRUE(dev.engine.texts.empty());
}

TEST(CrossHairs, SwitchMovesAndRender)
{
    isolateSettings();
    CoordWindow w;
    ASSERT_NE(w.hairs, nullptr);
    QZYNGraphicsCrossHairs *hairs = w.hairs->crossHairs();
    ASSERT_NE(hairs, nullptr);
    EXPECT_TRUE(w.scene()->foregroundItems().contains(hairs));
    // Off: no moves, nothing drawn.
    EXPECT_EQ(w.hairs->state(), 1);
    EXPECT_EQ(w.hairs->activity(), 0);
    EXPECT_FALSE(hairs->drawing());
    w.moveTo(QPointF(3, 4));
    EXPECT_EQ(hairs->position, QPointF(0, 0));
    // On before any move: the lines cross at the scene origin across the
    // whole viewport.
    w.hairs->action()->trigger();
    EXPECT_EQ(w.hairs->state(), 3);
    EXPECT_EQ(w.hairs->activity(), int(QZYNEditorFunction::MouseMove));
    EXPECT_TRUE(hairs->drawing());
    QApplication::processEvents();
    const QImage shot = w.port()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    saveShot(*w.window, "crosshairs-dejavu-A");
    const QPoint o = w.view()->mapFromScene(QPointF(0, 0));
    auto dark = [&](int x, int y) {
        for (int d = -1; d <= 1; ++d) {
            const QPoint p = QPoint(x, y) + (x == o.x() ? QPoint(d, 0) : QPoint(0, d));
            if (shot.rect().contains(p) && qGray(shot.pixel(p)) < 80)
                return true;
        }
        return false;
    };
    for (int y : {1, shot.height() / 4, shot.height() - 2})
        EXPECT_TRUE(dark(o.x(), y)) << y;
    for (int x : {1, shot.width() - 2})
        EXPECT_TRUE(dark(x, o.y())) << x;
    // The lines follow the moves and leave them to the other functions.
    w.moveTo(QPointF(3, 4));
    EXPECT_EQ(hairs->position, QPointF(3, 4));
    mouseDrag(w.port(), w.viewPos(500, 700), Qt::NoButton);
    QApplication::processEvents();
    EXPECT_NEAR(hairs->position.x(), w.scenePos(500, 700).x(), 0.2);
    // A tool that switches the views' mouse tracking off when it ends (the
    // affine frame) leaves it on while the cross hairs follow the mouse.
    auto *affine = w.function<QZYNffFuncCharAffineTransform>();
    auto *shift = w.function<QZYNffFuncCharShift>();
    ASSERT_TRUE(affine && shift);
    affine->scaleAction()->trigger();
    shift->shiftAction()->trigger();
    EXPECT_TRUE(w.port()->hasMouseTracking());
    mouseDrag(w.port(), w.viewPos(200, 100), Qt::NoButton);
    EXPECT_NEAR(hairs->position.x(), w.scenePos(200, 100).x(), 0.2);
    // Off: the item hidden, no more moves.
    w.hairs->activate(false);
    EXPECT_FALSE(hairs->drawing());
    w.moveTo(QPointF(1, 1));
    EXPECT_NE(hairs->position, QPointF(1, 1));
}

TEST(Coordinates, GermanAndJapanese)
{
    struct Case
    {
        const char *file, *meter, *grid, *menu, *hairs, *magnifier, *points, *dup;
    };
    const Case cases[] = {
        {":/velmo_de", "&Mausmesser", "&Raster", "K&oordinaten", "Fadenkreuz", "Lupe", "Punktliste", "Duplizieren"},
        {":/velmo_jp", "\u30de\u30a6\u30b9\u30e1\u30fc\u30bf\u30fc(&M)", "\u30b0\u30ea\u30c3\u30c9(&G)",
         "\u5ea7\u6a19(&O)", "\u5341\u5b57\u7dda", "\u62e1\u5927\u8868\u793a",
         "\u30dd\u30a4\u30f3\u30c8\u30ea\u30b9\u30c8", "\u8907\u88fd"},
    };
    for (const Case &c : cases) {
        isolateSettings();
        QTranslator tr;
        ASSERT_TRUE(tr.load(c.file)) << c.file;
        QCoreApplication::installTranslator(&tr);
        {
            CoordWindow w;
            ASSERT_TRUE(w.coords && w.hairs);
            EXPECT_EQ(w.coords->meterAction()->text(), QString::fromUtf8(c.meter)) << c.file;
            EXPECT_EQ(w.coords->gridAction()->text(), QString::fromUtf8(c.grid)) << c.file;
            EXPECT_EQ(w.hairs->action()->text(), QString::fromUtf8(c.hairs)) << c.file;
            QMenu *menu = w.coords->findMainWindowMenu(
                w.window.get(), QStringList{QCoreApplication::translate("FN", "&View"), QString::fromUtf8(c.menu)});
            ASSERT_NE(menu, nullptr) << c.file;
            EXPECT_EQ(menu->actions().size(), 3);
            QStringList docks;
            for (QDockWidget *d : w.window->findChildren<QDockWidget *>())
                docks << d->windowTitle();
            EXPECT_TRUE(docks.contains(QString::fromUtf8(c.magnifier))) << docks.join(",").toStdString();
            EXPECT_TRUE(docks.contains(QString::fromUtf8(c.points))) << docks.join(",").toStdString();
            auto *dup = w.function<QZYNffFuncCharDup>();
            ASSERT_NE(dup, nullptr);
            EXPECT_EQ(dup->duplicateAction()->text(), QString::fromUtf8(c.dup)) << c.file;
        }
        QCoreApplication::removeTranslator(&tr);
    }
}

} // namespace test_coordinates
} // namespace
