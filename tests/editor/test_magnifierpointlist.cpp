// The magnifier and the point list docks in the program's glyph editor
// window: the magnifier's dock reused by a second placement, its view ten
// times the editor's base scale centred on every mouse move while shown
// (hidden, the moves stop), the moves left to the shift tool; the point
// list empty for an OpenType font and showing a font's point-list node,
// following the glyph, with one connection after two placements. On a real
// X display (tests/tools/run_magnifier.py runs that case under xvfb-run
// with the xcb platform; elsewhere it is skipped) the pointer moved over the
// canvas with QCursor::setPos centres the magnifier on the scene point under
// it and the cross hairs follow.
#include <gtest/gtest.h>

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QDockWidget>
#include <QSignalSpy>

#include "glyphwindowfixture.h"
#include "qzynffcharacterscene.h"
#include "qzynffcharacterview.h"
#include "qzynfffuncdockview.h"
#include "qzynfffuncpointlist.h"
#include "qzynfunccrosshairs.h"
#include "qzynffdockwidget.h"
#include "qzynffwidget.h"
#include "qzynffotfmainnode.h"
#include "qzynffxnode.h"
#include "testnodes.h"
#include "viewsapp.h"
#include "zqtestfont.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_magnifierpointlist {

using namespace velmotest;
using glyphwindow::Window;

namespace {

QDockWidget *dockNamed(const Window &w, QZYNEditorFunction *f, const char *title)
{
    return w.window->findChild<QDockWidget *>(QZYNEditorFunction::idString(title, f->editorId(), f->number()));
}

// DejaVuSans whose point list of glyph g is the 'glyf' list for even and
// the 'head' table for odd glyph indices.
class PointListFont : public QZYNffOTF
{
public:
    explicit PointListFont(const QString &path) : QZYNffOTF(path, 0) {}
    QZYNffNode *pointList(unsigned font, ZYNGlyphIndex glyph) override
    {
        QZYNffOTFMainNode *m = mainNode(font);
        if (!m)
            return nullptr;
        return QZYNffXNode(m).movedP(glyph.value() % 2 ? "head" : "glyf/List").node();
    }
};

// The ZQ test font with a record list of points per glyph, made on first
// request as a child of the file node ("points<glyph index>", one record
// more than the index).
class PointRecordFont : public ZQTestFont
{
public:
    PointRecordFont() : ZQTestFont("FreeSerif.otf") {}
    QZYNffNode *pointList(unsigned font, ZYNGlyphIndex glyph) override
    {
        if (font != 0)
            return nullptr;
        RecordList *&l = lists[glyph.value()];
        if (!l)
            l = new RecordList(this, ("points" + std::to_string(glyph.value())).c_str(), glyph.value() + 1);
        return l;
    }
    std::map<unsigned, RecordList *> lists;
};

// The receivers of the point list's signal. QObject's count is protected:
// reached through a pointer to the member (a member of QObject, called on
// the point list itself, never through a class it is not).
struct Receivers : QObject
{
    static int of(QZYNffFuncPointList *f)
    {
        int (QObject::*count)(const char *) const = &Receivers::receivers;
        return (f->*count)(SIGNAL(pointListNodeChanged(QZYNffNode *)));
    }
};

} // namespace

TEST(Magnifier, DockFollowsTheMouseWhileShown)
{
    isolateSettings();
    Window w("DejaVuSans.ttf", 36);
    auto *mag = w.function<QZYNffFuncDockView>();
    ASSERT_NE(mag, nullptr);
    auto *dock = qobject_cast<QZYNffGraphicsEditorDockView *>(dockNamed(w, mag, "Magnifying View"));
    ASSERT_NE(dock, nullptr);
    ASSERT_NE(dock->view(), nullptr);
    QZYNffCharacterView *v = dock->view();
    EXPECT_EQ(v->scene(), w.window->characterScene());
    EXPECT_FALSE(v->isInteractive());
    EXPECT_EQ(v->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(dock->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    EXPECT_EQ(dock->minimumSize(), QSize(160, 160));
    EXPECT_EQ(dock->maximumSize(), QSize(320, 320));
    // Ten times the editor's base scale.
    auto *editorView = qobject_cast<QZYNGraphicsEditorView *>(w.view());
    ASSERT_NE(editorView, nullptr);
    EXPECT_DOUBLE_EQ(v->transform().m11(), 10 * editorView->baseMatrix().m11());
    EXPECT_DOUBLE_EQ(v->transform().m22(), 10 * editorView->baseMatrix().m22());
    // A second placement finds the same dock and gives the same enlargement.
    const int docks = w.window->findChildren<QZYNffGraphicsEditorDockView *>().size();
    mag->updateMainWindow(w.window.get(), false);
    EXPECT_EQ(w.window->findChildren<QZYNffGraphicsEditorDockView *>().size(), docks);
    EXPECT_EQ(dockNamed(w, mag, "Magnifying View"), dock);
    EXPECT_DOUBLE_EQ(v->transform().m11(), 10 * editorView->baseMatrix().m11());
    // Shown: follows; the moves stay free for the shift tool after it.
    dock->show();
    dock->raise();
    QApplication::processEvents();
    EXPECT_TRUE(mag->activity() & QZYNEditorFunction::MouseMove);
    QSignalSpy moved(mag, SIGNAL(mouseMoved(QPointF)));
    // An outline point, so the magnified picture shows its edges; the view
    // scrolls by whole pixels, so the centre lies within a pixel and a half.
    const QPoint at = w.pointPos(w.lonePoints(1).at(0));
    mouseDrag(w.port(), at, Qt::NoButton);
    ASSERT_EQ(moved.count(), 1);
    const QPointF s = w.view()->mapToScene(at);
    EXPECT_EQ(moved.last().at(0).toPointF(), s);
    const QPointF centre = v->mapToScene(QRectF(v->viewport()->rect()).center().toPoint());
    const double pixel = 1 / std::fabs(v->transform().m11());
    EXPECT_NEAR(centre.x(), s.x(), 1.5 * pixel);
    EXPECT_NEAR(centre.y(), s.y(), 1.5 * pixel);
    QTest::qWait(20);
    saveShot(*w.window, "magnifier-dejavu-A");
    // A drag of the shift tool still moves the selection.
    const int before = w.fn()->canUndo();
    QZYNOutline *o = w.outline();
    ASSERT_NE(o, nullptr);
    w.fn()->selectAllPoints();
    w.drag(w.pointPos(w.lonePoints(1).at(0)), w.pointPos(w.lonePoints(1).at(0)) + QPoint(30, 0));
    EXPECT_TRUE(w.fn()->canUndo() || before);
    // Hidden: no more moves; shown again: they restart.
    dock->toggleViewAction()->trigger();
    EXPECT_FALSE(mag->activity() & QZYNEditorFunction::MouseMove);
    const int n = moved.count();
    mouseDrag(w.port(), w.viewPos(200, 200), Qt::NoButton);
    EXPECT_EQ(moved.count(), n);
    dock->toggleViewAction()->trigger();
    EXPECT_TRUE(mag->activity() & QZYNEditorFunction::MouseMove);
    mouseDrag(w.port(), w.viewPos(300, 300), Qt::NoButton);
    EXPECT_EQ(moved.count(), n + 1);
}

TEST(PointList, EmptyForOpenTypeFollowsAFontsNodes)
{
    isolateSettings();
    {
        Window w("DejaVuSans.ttf", 36);
        auto *pl = w.function<QZYNffFuncPointList>();
        ASSERT_NE(pl, nullptr);
        EXPECT_EQ(pl->pointListNode(), nullptr);
        auto *dock = qobject_cast<QZYNffDockWidget *>(dockNamed(w, pl, "Point List"));
        ASSERT_NE(dock, nullptr);
        auto *table = qobject_cast<QZYNffWidget *>(dock->widget());
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->xnode.node(), nullptr);
    }
    const QString path = QString::fromStdString(copyToTemp(fontPath("DejaVuSans.ttf"), "pl-DejaVuSans.ttf"));
    Window w([&] { return new PointListFont(path); }, 36);
    auto *pl = w.function<QZYNffFuncPointList>();
    ASSERT_NE(pl, nullptr);
    QZYNffNode *even = pl->pointListNode();
    ASSERT_NE(even, nullptr);
    auto *dock = qobject_cast<QZYNffDockWidget *>(dockNamed(w, pl, "Point List"));
    ASSERT_NE(dock, nullptr);
    auto *table = qobject_cast<QZYNffWidget *>(dock->widget());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->xnode.node(), even);
    EXPECT_EQ(Receivers::of(pl), 1);
    // Another glyph: the dock follows.
    qRegisterMetaType<QZYNffNode *>();
    QSignalSpy changed(pl, SIGNAL(pointListNodeChanged(QZYNffNode *)));
    pl->updateMainWindow(w.window.get(), false);
    EXPECT_EQ(dockNamed(w, pl, "Point List"), dock);
    captureOut([&] { w.fn()->loadCharacter(37); });
    QApplication::processEvents();
    ASSERT_GE(changed.count(), 1);
    QZYNffNode *odd = pl->pointListNode();
    ASSERT_NE(odd, nullptr);
    EXPECT_NE(odd, even);
    EXPECT_EQ(table->xnode.node(), odd);
    // One connection after two placements: one signal, one update of the table.
    EXPECT_EQ(Receivers::of(pl), 2); // the dock and the spy
    const int before = changed.count();
    captureOut([&] { w.fn()->loadCharacter(36); });
    QApplication::processEvents();
    EXPECT_GT(changed.count(), before);
    EXPECT_EQ(table->xnode.node(), even);
}

TEST(PointList, RecordListsOfTheZQTestFont)
{
    isolateSettings();
    Window w([] { return new PointRecordFont; }, 36);
    auto *font = dynamic_cast<PointRecordFont *>(w.file.get());
    ASSERT_NE(font, nullptr);
    auto *pl = w.function<QZYNffFuncPointList>();
    ASSERT_NE(pl, nullptr);
    auto *dock = qobject_cast<QZYNffDockWidget *>(dockNamed(w, pl, "Point List"));
    ASSERT_NE(dock, nullptr);
    auto *table = qobject_cast<QZYNffWidget *>(dock->widget());
    ASSERT_NE(table, nullptr);
    const unsigned index36 = font->gid2index(zynGidNumber(36), 0).value();
    ASSERT_EQ(font->lists.count(index36), 1u);
    EXPECT_EQ(table->xnode.node(), font->lists[index36]);
    EXPECT_EQ(font->lists[index36]->count(), index36 + 1);
    // A second placement reuses the dock; one connection.
    pl->updateMainWindow(w.window.get(), false);
    EXPECT_EQ(dockNamed(w, pl, "Point List"), dock);
    EXPECT_EQ(Receivers::of(pl), 1);
    // The dock follows the glyph.
    captureOut([&] { w.fn()->loadCharacter(40); });
    QApplication::processEvents();
    const unsigned index40 = font->gid2index(zynGidNumber(40), 0).value();
    ASSERT_EQ(font->lists.count(index40), 1u);
    EXPECT_EQ(table->xnode.node(), font->lists[index40]);
    QApplication::processEvents();
    saveShot(*w.window, "pointlist-zqtestfont");
}

TEST(MagnifierOnScreen, PointerCentresTheMagnifierAndTheCrossHairsFollow)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X display (tests/tools/run_magnifier.py)";
    isolateSettings();
    Window w("DejaVuSans.ttf", 36);
    auto *mag = w.function<QZYNffFuncDockView>();
    auto *hairs = w.function<QZYNFuncCrossHairs>();
    ASSERT_NE(mag, nullptr);
    ASSERT_NE(hairs, nullptr);
    auto *dock = qobject_cast<QZYNffGraphicsEditorDockView *>(dockNamed(w, mag, "Magnifying View"));
    ASSERT_NE(dock, nullptr);
    QZYNffCharacterView *v = dock->view();
    ASSERT_NE(v, nullptr);
    dock->show();
    dock->raise();
    hairs->action()->trigger();
    ASSERT_EQ(hairs->state(), 3);
    auto *editorView = qobject_cast<QZYNGraphicsEditorView *>(w.view());
    ASSERT_NE(editorView, nullptr);
    // The window on top and active, so the pointer's moves reach its canvas
    // (a busy machine may take a while to map and raise it).
    for (int i = 0; i < 50 && !w.window->isActiveWindow(); ++i) {
        w.window->raise();
        w.window->activateWindow();
        QTest::qWait(20);
    }
    QSignalSpy moved(mag, SIGNAL(mouseMoved(QPointF)));
    const std::vector<int> points = w.lonePoints(3);
    ASSERT_FALSE(points.empty());
    for (int i : points) {
        const QPoint at = w.pointPos(i);
        const QPoint global = w.port()->mapToGlobal(at);
        const QPointF s = w.view()->mapToScene(at);
        // The pointer stands there and its move reached the scene.
        bool followed = false;
        for (int tries = 0; tries < 200 && !followed; ++tries) {
            if (QCursor::pos() != global)
                QCursor::setPos(global);
            QTest::qWait(10);
            followed = !moved.isEmpty() && moved.last().at(0).toPointF() == s;
        }
        ASSERT_TRUE(followed) << "point " << i << " at " << global.x() << "," << global.y();
        // Ten times the editor's base scale, the point within a pixel of the
        // magnifier's centre.
        EXPECT_DOUBLE_EQ(v->transform().m11(), 10 * editorView->baseMatrix().m11());
        EXPECT_DOUBLE_EQ(v->transform().m22(), 10 * editorView->baseMatrix().m22());
        const QPointF inMagnifier = v->mapFromScene(s);
        const QPointF centre = QRectF(v->viewport()->rect()).center();
        EXPECT_LE(std::fabs(inMagnifier.x() - centre.x()), 1.0) << i;
        EXPECT_LE(std::fabs(inMagnifier.y() - centre.y()), 1.0) << i;
        // The cross hairs cross there.
        EXPECT_EQ(hairs->crossHairs()->position, s) << i;
    }
    QTest::qWait(50);
    saveShot(*w.window, "magnifier-onscreen-dejavu-A");
}

} // namespace test_magnifierpointlist
} // namespace
