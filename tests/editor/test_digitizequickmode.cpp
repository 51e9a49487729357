// Digitize and Quick Mode in the program's glyph editor window: points
// entered on the empty "space" glyph of DejaVuSans (quadratic), FreeSerif
// (cubic) and the ZQ test font by button and Ctrl (start, corner, curve,
// tangent, closing), the closing test within the pick tolerance, the
// presses that change nothing and leave no undo step, the inert right
// release and the "Knopf" trace lines; Quick Mode's nearest point snapped
// from far away, the Shift axis, start and closing point together, one
// undo step "shift point" per drag, the drag whose glyph is replaced while
// the button is held and the drag that ends where it began; a digitized
// contour and a dragged point through the real save path.
#include <gtest/gtest.h>

#include <QGraphicsSceneMouseEvent>
#include <QToolButton>
#include <cmath>

#include "glyphwindowfixture.h"
#include "outlinefonts.h"
#include "qzynfffunccharedit.h"
#include "qzynfffuncchardigitize.h"
#include "qzynfffunccharquickmode.h"
#include "qzynfffunccharshift.h"
#include "viewsapp.h"
#include "zqtestfont.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_digitizequickmode {

using namespace velmotest;
using glyphwindow::Window;

namespace {

struct ToolWindow : Window
{
    explicit ToolWindow(const std::string &font, unsigned gid) : Window(font, gid) { find(); }
    // The ZQ test font of FreeSerif (read only, stores in memory).
    explicit ToolWindow(unsigned gid) : Window([] { return new ZQTestFont("FreeSerif.otf"); }, gid) { find(); }
    void find()
    {
        digitize = function<QZYNffFuncCharDigitize>();
        quick = function<QZYNffFuncCharQuickMode>();
        shift = function<QZYNffFuncCharShift>();
        edit = function<QZYNffFuncCharEdit>();
    }
    std::vector<QPointF> points() const
    {
        std::vector<QPointF> p;
        QZYNOutline *o = outline();
        for (int i = 0; o && i < o->numberOfPoints(); ++i)
            p.emplace_back(o->buffer()->x[i], o->buffer()->y[i]);
        return p;
    }
    std::vector<int> labels() const
    {
        std::vector<int> k;
        QZYNOutline *o = outline();
        for (int i = 0; o && i < o->numberOfPoints(); ++i)
            k.push_back(o->buffer()->k[i]);
        return k;
    }
    int undoCount() const { return window->editor()->undoStack().count(item()->gid); }
    // A press and release at a glyph position; the trace lines printed.
    std::string clickAt(double gx, double gy, Qt::MouseButton b, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        return captureOut([&] { click(viewPos(gx, gy), m, b); });
    }
    // Glyph units of one pixel at the current zoom.
    double unitsPerPixel() const
    {
        return std::fabs(fn()->characterPos(view()->mapToScene(QPoint(100, 0))).x() -
                         fn()->characterPos(view()->mapToScene(QPoint(0, 0))).x()) /
               100;
    }

    QZYNffFuncCharDigitize *digitize = nullptr;
    QZYNffFuncCharQuickMode *quick = nullptr;
    QZYNffFuncCharShift *shift = nullptr;
    QZYNffFuncCharEdit *edit = nullptr;
};

unsigned gidOf(const std::string &font, const char *glyph)
{
    return unsigned(std::atoi(fontToolsEval(fontPath(font), std::string("f.getGlyphID('") + glyph + "')").c_str()));
}

} // namespace

// Neither tool has a page: the buttons of the Tools box say, under the
// pointer, what each mouse button does (after the name and its key).
TEST(DigitizeQuickMode, ButtonsTellTheMouseButtons)
{
    isolateSettings();
    ToolWindow w("DejaVuSans.ttf", 36);
    auto button = [&](const QString &name) -> QToolButton * {
        for (QToolButton *b : w.window->findChildren<QToolButton *>())
            if (b->defaultAction() && b->defaultAction()->iconText() == name)
                return b;
        return nullptr;
    };
    struct Case
    {
        const char *name;
        std::vector<const char *> lines;
    };
    const std::vector<Case> cases = {
        {"Digitize",
         {"Left click: start a contour", "Middle click: corner point", "Right click: curve point",
          "Ctrl+left click: tangent point", "Ctrl+middle click: close the contour"}},
        {"Quick Mode",
         {"Left drag: move the nearest point", "Middle click: insert a point", "Right click: delete the nearest point",
          "Ctrl+left click: change the point's kind", "Ctrl+middle click: insert a point on the outline",
          "Ctrl+right click: move the nearest point onto the outline"}},
    };
    for (const Case &c : cases) {
        QToolButton *b = button(c.name);
        ASSERT_NE(b, nullptr) << c.name;
        const QStringList tip = b->toolTip().split('\n');
        ASSERT_EQ(tip.size(), int(c.lines.size()) + 1) << b->toolTip().toStdString();
        EXPECT_TRUE(tip[0].startsWith(c.name)) << tip[0].toStdString();
        EXPECT_EQ(tip[0], b->defaultAction()->text().remove('&') + ": " +
                              b->defaultAction()->shortcut().toString(QKeySequence::NativeText))
            << "the key stays";
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(tip[int(i) + 1], c.lines[i]) << c.name;
        EXPECT_TRUE(b->defaultAction()->statusTip().startsWith(c.lines[0])) << c.name;
    }
}

TEST(Digitize, ContoursPointByPointOnEmptyGlyphs)
{
    isolateSettings();
    struct Font
    {
        const char *name;
        bool zq;
        int corner;
    } const fonts[] = {{"DejaVuSans.ttf", false, 13}, {"FreeSerif.otf", false, 13}, {"zq", true, 13}};
    for (const Font &f : fonts) {
        std::unique_ptr<ToolWindow> owner(f.zq ? new ToolWindow(gidOf("FreeSerif.otf", "space"))
                                               : new ToolWindow(f.name, gidOf(f.name, "space")));
        ToolWindow &w = *owner;
        ASSERT_NE(w.digitize, nullptr) << f.name;
        ASSERT_NE(w.outline(), nullptr) << f.name;
        if (f.zq)
            EXPECT_EQ(rwb_kxytype(w.outline()->buffer()), RWBS_KXY_ZQ);
        ASSERT_EQ(w.outline()->numberOfPoints(), 0) << f.name;
        w.digitize->toolAction()->trigger();
        EXPECT_TRUE(w.digitize->toolAction()->isChecked());
        EXPECT_FALSE(w.shift->shiftAction()->isChecked());
        EXPECT_EQ(w.digitize->activity(), 15);
        const double px = w.unitsPerPixel();
        ASSERT_GT(px, 0);
        // P, Q, R, then within the pick tolerance of P: the fourth point
        // closes the contour exactly on P.
        // Each click's trace line first; the font's notes of the changed
        // glyph follow (it holds the open contour closed, as shown).
        std::string log = w.clickAt(100, 100, Qt::LeftButton);
        EXPECT_EQ(log.substr(0, 8), "Knopf 1\n") << f.name;
        EXPECT_EQ(w.undoCount(), 1);
        EXPECT_EQ(w.fn()->undoTitle("%1"), "Digitize");
        EXPECT_EQ(w.labels(), std::vector<int>{12}) << f.name;
        log = w.clickAt(600, 100, Qt::MiddleButton);
        EXPECT_EQ(log.substr(0, 8), "Knopf 2\n");
        // A middle click near P right after Q: a third point, still open.
        w.clickAt(100 + 2 * px, 100, Qt::MiddleButton);
        EXPECT_EQ(w.outline()->numberOfPoints(), 3) << f.name;
        EXPECT_NE(w.points().back(), w.points().front()) << f.name;
        w.edit->undoAction()->trigger();
        ASSERT_EQ(w.outline()->numberOfPoints(), 2) << f.name;
        w.clickAt(600, 600, Qt::MiddleButton);
        const QPointF p = w.points().front();
        w.clickAt(100 + 2 * px, 100 - 2 * px, Qt::MiddleButton);
        ASSERT_EQ(w.outline()->numberOfPoints(), 4) << f.name;
        EXPECT_EQ(w.points().back(), p) << f.name;
        EXPECT_EQ(w.labels()[1], f.corner) << f.name;
        EXPECT_EQ(w.undoCount(), 4) << f.name;
        EXPECT_TRUE(w.outline()->selection.isEmpty());
        // The contour is closed: a middle click and Ctrl+right record nothing.
        log = w.clickAt(300, 800, Qt::MiddleButton);
        EXPECT_EQ(w.undoCount(), 4) << f.name;
        EXPECT_EQ(log, "Knopf 2\n");
        log = w.clickAt(300, 800, Qt::RightButton, Qt::ControlModifier);
        EXPECT_EQ(log, "Knopf 6\n");
        EXPECT_EQ(w.undoCount(), 4) << f.name;
        EXPECT_EQ(w.outline()->numberOfPoints(), 4) << f.name;
        // Two left clicks: the first new contour stays a single point.
        w.clickAt(700, 700, Qt::LeftButton);
        w.clickAt(800, 700, Qt::LeftButton);
        EXPECT_EQ(w.outline()->numberOfContours(), 3) << f.name;
        int first = 0, last = 0;
        w.outline()->getContourRange(1, first, last);
        EXPECT_EQ(first, last) << f.name;
        // Unchecking returns to Shift.
        w.digitize->toolAction()->setChecked(false);
        EXPECT_TRUE(w.shift->shiftAction()->isChecked());
        EXPECT_EQ(w.digitize->activity(), 0);
    }
}

TEST(Digitize, PointKindsOfAZqOutlineAndTheInertRightRelease)
{
    isolateSettings();
    ToolWindow w(gidOf("FreeSerif.otf", "space"));
    w.digitize->toolAction()->trigger();
    std::string log;
    log += w.clickAt(100, 100, Qt::LeftButton);
    log += w.clickAt(500, 100, Qt::MiddleButton);
    log += w.clickAt(700, 400, Qt::RightButton);
    log += w.clickAt(500, 700, Qt::LeftButton, Qt::ControlModifier);
    // Ctrl+middle closes with a point equal to the start.
    log += w.clickAt(200, 600, Qt::MiddleButton, Qt::ControlModifier);
    EXPECT_EQ(log, "Knopf 1\nKnopf 2\nKnopf 3\nKnopf 4\nKnopf 5\n");
    EXPECT_EQ(w.labels(), (std::vector<int>{12, 13, 14, 15, 13}));
    EXPECT_EQ(w.points().back(), w.points().front());
    EXPECT_EQ(w.undoCount(), 5);
    // The right release is taken and runs nothing; the middle button's
    // release neither.
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setButton(Qt::RightButton);
    release.ignore();
    w.digitize->mouseReleaseEvent(&release);
    EXPECT_TRUE(release.isAccepted());
    EXPECT_EQ(w.undoCount(), 5);
    // The ZQ outline went to the font's store.
    const unsigned gid = w.item()->gid;
    auto *zq = dynamic_cast<ZQTestFont *>(w.file.get());
    ASSERT_NE(zq, nullptr);
    ASSERT_NE(zq->stored(gid), nullptr);
    EXPECT_EQ(zq->stored(gid)->numberOfPoints(), 5);
}

TEST(QuickMode, NearestPointSnappedAxisAndOneUndoStep)
{
    isolateSettings();
    ToolWindow w("DejaVuSans.ttf", 36);
    ASSERT_NE(w.quick, nullptr);
    w.fn()->selectAllPoints();
    w.quick->quickAction()->trigger();
    EXPECT_TRUE(w.quick->quickAction()->isChecked());
    EXPECT_FALSE(w.shift->shiftAction()->isChecked());
    EXPECT_TRUE(w.outline()->selection.isEmpty());
    EXPECT_EQ(w.quick->activity(), 15);
    EXPECT_EQ(w.quick->quickAction()->shortcut(), QKeySequence("Q"));

    // A press far from every point grabs the nearest one and snaps it.
    const std::vector<QPointF> start = w.points();
    const QPointF target(-600, 1800);
    const QPointF scene = w.scenePos(target.x(), target.y());
    int nearest = -1;
    double best = 1e300;
    for (size_t i = 0; i < start.size(); ++i) {
        const QPointF d = w.scenePos(start[i].x(), start[i].y()) - scene;
        const double dd = d.x() * d.x() + d.y() * d.y();
        if (dd <= best) {
            best = dd;
            nearest = int(i);
        }
    }
    ASSERT_GE(nearest, 0);
    const QPoint press = w.viewPos(target.x(), target.y());
    QTest::mousePress(w.port(), Qt::LeftButton, {}, press);
    EXPECT_TRUE(w.quick->isDragging());
    const QPointF snapped = w.fn()->characterPos(w.view()->mapToScene(press));
    EXPECT_NEAR(w.points()[size_t(nearest)].x(), snapped.x(), 0.51);
    EXPECT_NEAR(w.points()[size_t(nearest)].y(), snapped.y(), 0.51);
    // With Shift only the larger component of the total shift; equal
    // components keep the horizontal one.
    struct Move
    {
        QPoint by;
        bool x, y;
    } const moves[] = {{{30, 10}, true, false}, {{10, -30}, false, true}, {{20, 20}, true, false}};
    for (const Move &m : moves) {
        mouseDrag(w.port(), press + m.by, Qt::LeftButton, Qt::ShiftModifier);
        const QPointF now = w.points()[size_t(nearest)];
        EXPECT_EQ(std::fabs(now.x() - snapped.x()) > 1, m.x) << m.by.x() << "," << m.by.y();
        EXPECT_EQ(std::fabs(now.y() - snapped.y()) > 1, m.y) << m.by.x() << "," << m.by.y();
        EXPECT_TRUE(w.outline()->selection.isEmpty());
    }
    mouseDrag(w.port(), press + QPoint(25, 15), Qt::LeftButton);
    QTest::mouseRelease(w.port(), Qt::LeftButton, {}, press + QPoint(25, 15));
    EXPECT_FALSE(w.quick->isDragging());
    EXPECT_EQ(w.undoCount(), 1);
    EXPECT_EQ(w.fn()->undoTitle("%1"), "shift point");
    const QPointF moved = w.fn()->characterPos(w.view()->mapToScene(press + QPoint(25, 15)));
    EXPECT_NEAR(w.points()[size_t(nearest)].x(), moved.x(), 0.51);
    EXPECT_NEAR(w.points()[size_t(nearest)].y(), moved.y(), 0.51);
    for (size_t i = 0; i < start.size(); ++i)
        if (int(i) != nearest && !(start[i] == start[size_t(nearest)]))
            EXPECT_EQ(w.points()[i], start[i]) << i;
    // Undo restores the point's position from before the press.
    w.edit->undoAction()->trigger();
    EXPECT_EQ(w.points(), start);

    // The other buttons and Ctrl: each press one step of its own.
    struct Press
    {
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
        const char *caption;
        int points;
        bool onPoint;
    } const presses[] = {
        {Qt::MiddleButton, Qt::NoModifier, "insert point", 1, false},
        {Qt::RightButton, Qt::NoModifier, "delete point", -1, true},
        {Qt::LeftButton, Qt::ControlModifier, "change point label", 0, true},
        {Qt::MiddleButton, Qt::ControlModifier, "insert point", 1, false},
        {Qt::RightButton, Qt::ControlModifier, "shift point", 0, false},
    };
    const std::vector<int> lone = w.lonePoints(1);
    ASSERT_FALSE(lone.empty());
    for (const Press &p : presses) {
        const int n = w.outline()->numberOfPoints(), undo = w.undoCount();
        const QPointF at = w.points()[size_t(lone[0])];
        const std::vector<int> labels = w.labels();
        const std::vector<QPointF> before = w.points();
        const QPoint where = p.onPoint ? w.viewPos(at.x(), at.y()) : w.viewPos(at.x() + 40, at.y() + 30);
        const std::string log = captureOut([&] { w.click(where, p.mods, p.button); });
        EXPECT_TRUE(w.points() != before || w.labels() != labels) << p.caption;
        EXPECT_EQ(w.undoCount(), undo + 1) << p.caption << log;
        EXPECT_EQ(w.fn()->undoTitle("%1"), p.caption);
        // An insertion adds one point (a deletion or relabelling on a
        // quadratic outline may add or keep an implied on-curve point).
        if (p.points > 0)
            EXPECT_EQ(w.outline()->numberOfPoints(), n + p.points) << p.caption;
        EXPECT_FALSE(w.quick->isDragging());
        w.edit->undoAction()->trigger();
    }
    EXPECT_EQ(w.points(), start);

    // Unchecking returns to Shift.
    w.quick->quickAction()->setChecked(false);
    EXPECT_TRUE(w.shift->shiftAction()->isChecked());
    EXPECT_EQ(w.quick->activity(), 0);
}

TEST(QuickMode, StartAndClosingPointMoveTogether)
{
    isolateSettings();
    // A ZQ outline repeats each contour's start as its closing point.
    ToolWindow w(gidOf("FreeSerif.otf", "O"));
    ASSERT_EQ(rwb_kxytype(w.outline()->buffer()), RWBS_KXY_ZQ);
    int first = 0, last = 0;
    ASSERT_TRUE(w.outline()->getContourRange(0, first, last));
    ASSERT_EQ(w.points()[size_t(first)], w.points()[size_t(last)]);
    w.quick->quickAction()->trigger();
    const QPoint at = w.pointPos(first);
    w.drag(at, at + QPoint(20, -15));
    const QPointF want = w.fn()->characterPos(w.view()->mapToScene(at + QPoint(20, -15)));
    EXPECT_NEAR(w.points()[size_t(first)].x(), want.x(), 0.51);
    EXPECT_NEAR(w.points()[size_t(first)].y(), want.y(), 0.51);
    EXPECT_EQ(w.points()[size_t(first)], w.points()[size_t(last)]);
    EXPECT_EQ(w.undoCount(), 1);
}

TEST(QuickMode, ReplacedOrUnchangedDragsCommitNothing)
{
    isolateSettings();
    for (int replace = 0; replace < 2; ++replace) {
        ToolWindow w("DejaVuSans.ttf", 36);
        w.quick->quickAction()->trigger();
        const int a = w.lonePoints(1).at(0);
        // An earlier step of its own.
        w.clickAt(300, 300, Qt::MiddleButton);
        ASSERT_EQ(w.undoCount(), 1);
        const std::vector<QPointF> start = w.points();
        const QPoint from = w.pointPos(a);
        QTest::mousePress(w.port(), Qt::LeftButton, {}, from);
        mouseDrag(w.port(), from + QPoint(20, 20), Qt::LeftButton);
        ASSERT_TRUE(w.quick->isDragging());
        if (replace == 0) {
            w.edit->nextAction()->trigger();
            EXPECT_EQ(w.item()->gid, 37u);
        } else {
            // Undo while the button is held: the drag's own snapshot goes,
            // the outline is the one before the press.
            w.edit->undoAction()->trigger();
            EXPECT_EQ(w.points(), start);
        }
        const std::vector<QPointF> replaced = w.points();
        const int undo = w.undoCount();
        mouseDrag(w.port(), from + QPoint(40, 40), Qt::LeftButton);
        QTest::mouseRelease(w.port(), Qt::LeftButton, {}, from + QPoint(40, 40));
        EXPECT_FALSE(w.quick->isDragging());
        EXPECT_EQ(w.points(), replaced) << replace;
        EXPECT_EQ(w.undoCount(), undo) << replace;
    }
    // A drag that ends where the point was before the press: no step, and
    // the glyph is not marked edited.
    ToolWindow w("DejaVuSans.ttf", 36);
    w.quick->quickAction()->trigger();
    const int a = w.lonePoints(1).at(0);
    const std::vector<QPointF> start = w.points();
    const QPoint from = w.pointPos(a);
    QTest::mousePress(w.port(), Qt::LeftButton, {}, from);
    mouseDrag(w.port(), from + QPoint(30, 0), Qt::LeftButton);
    // Back onto the point's own position (the press snapped it to the
    // pixel under the pointer).
    const QPointF own = start[size_t(a)];
    const QPointF pressed = w.fn()->characterPos(w.view()->mapToScene(from));
    QGraphicsSceneMouseEvent back(QEvent::GraphicsSceneMouseMove);
    back.setButtons(Qt::LeftButton);
    back.setButtonDownScenePos(Qt::LeftButton, w.view()->mapToScene(from));
    back.setScenePos(w.view()->mapToScene(from) + (w.scenePos(own.x(), own.y()) - w.scenePos(pressed.x(), pressed.y())));
    w.quick->mouseMoveEvent(&back);
    EXPECT_EQ(w.points(), start);
    QTest::mouseRelease(w.port(), Qt::LeftButton, {}, from);
    EXPECT_EQ(w.undoCount(), 0);
    EXPECT_FALSE(w.fn()->isRevertible());
}

TEST(DigitizeQuickMode, DigitizedContourAndDraggedPointSavedAndReadBack)
{
    isolateSettings();
    {
        const unsigned space = gidOf("DejaVuSans.ttf", "space");
        ToolWindow w("DejaVuSans.ttf", space);
        w.digitize->toolAction()->trigger();
        w.clickAt(100, 100, Qt::LeftButton);
        w.clickAt(900, 100, Qt::MiddleButton);
        w.clickAt(500, 900, Qt::MiddleButton);
        w.clickAt(100, 100, Qt::MiddleButton);
        const std::vector<QPointF> entered = w.points();
        ASSERT_EQ(entered.size(), 4u);
        const std::string target = w.path + ".saved.ttf";
        captureOut([&] { EXPECT_EQ(w.file->saveAs(QString::fromStdString(target)), 1); });
        EXPECT_TRUE(otsSanitizes(target));
        const FontGlyph g = toolGlyph(target, space);
        ASSERT_EQ(g.x.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(g.x[i], entered[i].x(), 0.51) << i;
            EXPECT_NEAR(g.y[i], entered[i].y(), 0.51) << i;
        }
        const std::vector<std::vector<std::string>> diff = glyphDiff(fontPath("DejaVuSans.ttf"), {target});
        ASSERT_EQ(diff.size(), 1u);
        EXPECT_EQ(diff[0], std::vector<std::string>{"space"});
    }
    {
        // A FreeSerif point dragged by (30, -20) font units.
        const unsigned gidA = gidOf("FreeSerif.otf", "A");
        ToolWindow w("FreeSerif.otf", gidA);
        w.quick->quickAction()->trigger();
        const int a = w.lonePoints(1).at(0);
        const QPointF p = w.points()[size_t(a)];
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setButton(Qt::LeftButton);
        press.setButtons(Qt::LeftButton);
        press.setScenePos(w.scenePos(p.x(), p.y()));
        w.quick->mousePressEvent(&press);
        QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
        move.setButtons(Qt::LeftButton);
        move.setButtonDownScenePos(Qt::LeftButton, w.scenePos(p.x(), p.y()));
        move.setScenePos(w.scenePos(p.x() + 30, p.y() - 20));
        w.quick->mouseMoveEvent(&move);
        QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
        release.setButton(Qt::LeftButton);
        w.quick->mouseReleaseEvent(&release);
        const std::vector<QPointF> edited = w.points();
        EXPECT_NEAR(edited[size_t(a)].x(), p.x() + 30, 0.01);
        EXPECT_NEAR(edited[size_t(a)].y(), p.y() - 20, 0.01);
        EXPECT_EQ(w.undoCount(), 1);
        const std::string target = w.path + ".saved.otf";
        captureOut([&] { EXPECT_EQ(w.file->saveAs(QString::fromStdString(target)), 1); });
        EXPECT_TRUE(otsSanitizes(target));
        const FontGlyph g = toolGlyph(target, gidA);
        ASSERT_EQ(g.x.size(), edited.size());
        for (size_t i = 0; i < edited.size(); ++i) {
            EXPECT_NEAR(g.x[i], edited[i].x(), 0.5) << i;
            EXPECT_NEAR(g.y[i], edited[i].y(), 0.5) << i;
        }
        const std::vector<std::vector<std::string>> diff = glyphDiff(fontPath("FreeSerif.otf"), {target});
        ASSERT_EQ(diff.size(), 1u);
        EXPECT_EQ(diff[0], std::vector<std::string>{"A"});
    }
}

} // namespace test_digitizequickmode
} // namespace
