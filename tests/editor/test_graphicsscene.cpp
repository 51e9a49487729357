// The graphics editor scene: registration on the scene, the event dispatch
// to the functions by their activity masks (driven with QTest on a view's
// viewport and with sent drag events) and when the base scene runs, the
// dropped re-entrant mouse move, item changes and the scene rectangle, pick
// tolerances, ground items and the helpers of the graphics function.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <cfloat>
#include <functional>
#include <memory>

#include "editorharness.h"
#include "qzyndockwidget.h"
#include "qttesthelpers.h"
#include "qzynfuncmenusetup.h"
#include "qzyngraphicseditormainwindow.h"
#include "qzyngraphics.h"
#include "qzyngraphicseditorgrounditem.h"
#include "qzyngraphicseditorscene.h"
#include "qzyngraphicseditorview.h"
#include "qzynguisettings.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_graphicsscene {

using velmotest::PlacingFunction;
using velmotest::RecordingFunction;
using velmotest::RecordingItem;

namespace {

// Driving one event logs its neighbours too, as a move needs a press before it, so the tests
// compare one kind at a time. The colon in the match keeps "move" from also picking up "dragMove"
// entries.
QStringList only(const QStringList &log, const QString &kind)
{
    QStringList out;
    for (const QString &l : log)
        if (l.endsWith(":" + kind))
            out << l;
    return out;
}

// A scene shown in a view, with a recording item at the scene origin.
class SceneTest : public ::testing::Test
{
public:
    // The rectangle item spans -50 to 50 in both directions, so the scene origin lies in its
    // middle and an event at origin() hits it. The wait for the active window is needed because
    // the key tests rely on keyboard focus.
    void SetUp() override
    {
        velmotest::isolateSettings();
        // QSignalSpy stores signal arguments as variants, so the pointer type in the signature of
        // functionChanged has to be known to the meta type system before a spy is set up.
        qRegisterMetaType<QZYNEditorFunction *>();
        item = new RecordingItem(QRectF(-50, -50, 100, 100), &log);
        scene.addItem(item);
        scene.setSceneRect(-200, -200, 400, 400);
        view.resize(300, 300);
        view.show();
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        view.centerOn(0, 0);
    }
    // The mask says which events the function is offered, accept which of those it takes. The
    // scene deletes the function when it goes, so tests keep the returned pointer only for
    // settings and checks.
    RecordingFunction *add(const QString &name, int mask, int accept)
    {
        auto *f = new RecordingFunction(name, mask, accept, &log);
        scene.addFunction(f);
        return f;
    }
    QPoint origin() { return view.mapFromScene(QPointF(0, 0)); }
    // The event is built by hand and sent straight to the scene, so no real drag has to run and
    // the view's own drag handling takes no part. sendEvent returns after the dispatch, which is
    // why the accepted flag can be read from the local event right after it.
    void sendDrag(QEvent::Type type)
    {
        QGraphicsSceneDragDropEvent e(type);
        e.setWidget(view.viewport());
        e.setScenePos(QPointF(0, 0));
        e.setScreenPos(view.viewport()->mapToGlobal(origin()));
        e.setMimeData(&mime);
        e.setPossibleActions(Qt::CopyAction);
        e.setProposedAction(Qt::CopyAction);
        e.setButtons(Qt::LeftButton);
        QApplication::sendEvent(&scene, &e);
        lastAccepted = e.isAccepted();
    }

    // Members are destroyed in reverse order: the view goes before the scene, and the log outlives
    // both. That order matters, because functions and the item hold the log's address and
    // functions can still write to it while the scene is being destroyed.
    QStringList log;
    QZYNGraphicsEditorScene scene;
    QZYNGraphicsEditorView view{&scene};
    RecordingItem *item = nullptr;
    QMimeData mime;
    bool lastAccepted = false;
};

} // namespace

// Accepting a mouse event stops the later functions but not the base scene, so the item is
// expected in both runs. With a press that F1 accepts the filtered log is F1:press, item:press;
// when F1 refuses, F2:press comes in between.
TEST_F(SceneTest, MouseEventsStopAtTheFirstAcceptingFunctionAndReachTheBaseScene)
{
    struct Case
    {
        const char *kind;
        int bit;
        std::function<void(SceneTest &)> drive;
    };
    const Case cases[] = {
        {"press", 0x004, [](SceneTest &t) { QTest::mousePress(t.view.viewport(), Qt::LeftButton, {}, t.origin()); }},
        {"move", 0x002,
         [](SceneTest &t) {
             // The press makes the item the scene's mouse grabber. Without it the base scene would
             // treat the move as hovering and the item would log no move.
             QTest::mousePress(t.view.viewport(), Qt::LeftButton, {}, t.origin());
             velmotest::mouseDrag(t.view.viewport(), t.origin() + QPoint(5, 5), Qt::LeftButton);
             QTest::mouseRelease(t.view.viewport(), Qt::LeftButton, {}, t.origin() + QPoint(5, 5));
         }},
        {"release", 0x008,
         [](SceneTest &t) {
             QTest::mousePress(t.view.viewport(), Qt::LeftButton, {}, t.origin());
             QTest::mouseRelease(t.view.viewport(), Qt::LeftButton, {}, t.origin());
         }},
        {"doubleClick", 0x001, [](SceneTest &t) { QTest::mouseDClick(t.view.viewport(), Qt::LeftButton, {}, t.origin()); }},
    };
    for (const Case &c : cases) {
        for (bool firstAccepts : {true, false}) {
            // Functions of the previous run would still be offered the event and add their own
            // entries, so each run starts with none.
            for (QZYNEditorFunction *f : scene.editor()->functions())
                delete f;
            add("F1", c.bit, firstAccepts ? c.bit : 0);
            add("F2", c.bit, c.bit);
            // F3 would accept anything but has each bit except the tested one, so an F3 entry of
            // this kind would mean that the mask was ignored.
            add("F3", 0x7FF & ~c.bit, 0x7FF);
            log.clear();
            c.drive(*this);
            // The drivers of these two cases send no release of their own. One is sent here so
            // that the item does not stay the mouse grabber into the next run; the filter drops
            // the extra entry.
            if (c.bit == 0x001 || c.bit == 0x004)
                QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, origin());
            const QStringList expected = firstAccepts ? QStringList{"F1:" + QString(c.kind), "item:" + QString(c.kind)}
                                                      : QStringList{"F1:" + QString(c.kind), "F2:" + QString(c.kind),
                                                                    "item:" + QString(c.kind)};
            EXPECT_EQ(only(log, c.kind), expected) << c.kind << " " << firstAccepts;
        }
    }
}

// Unlike mouse events, these skip the item as soon as one function accepts. The value of accepting
// names the function that does: 1 gives F1 alone, 2 gives F1 and F2, and 0 gives both followed by
// the item.
TEST_F(SceneTest, KeyAndContextMenuEventsReachTheBaseSceneOnlyWhenNoFunctionAccepted)
{
    // The base scene hands key events to its focus item. Without focus the item would log nothing
    // and the run in which no function accepts would fail.
    item->setFocus();
    ASSERT_TRUE(item->hasFocus());
    struct Case
    {
        const char *kind;
        int bit;
        std::function<void(SceneTest &)> drive;
    };
    const Case cases[] = {
        {"keyPress", 0x010, [](SceneTest &t) { QTest::keyPress(&t.view, Qt::Key_A); }},
        {"keyRelease", 0x020, [](SceneTest &t) { QTest::keyRelease(&t.view, Qt::Key_A); }},
        {"contextMenu", 0x400,
         [](SceneTest &t) {
             QContextMenuEvent e(QContextMenuEvent::Mouse, t.origin(), t.view.viewport()->mapToGlobal(t.origin()));
             QApplication::sendEvent(t.view.viewport(), &e);
         }},
    };
    for (const Case &c : cases) {
        for (int accepting : {1, 2, 0}) {
            for (QZYNEditorFunction *f : scene.editor()->functions())
                delete f;
            add("F1", c.bit, accepting == 1 ? c.bit : 0);
            add("F2", c.bit, accepting == 2 ? c.bit : 0);
            // A mask of zero keeps F3 out of the dispatch although it would accept whatever it
            // got.
            add("F3", 0, 0x7FF);
            log.clear();
            c.drive(*this);
            const QString k(c.kind);
            const QStringList expected = accepting == 1   ? QStringList{"F1:" + k}
                                         : accepting == 2 ? QStringList{"F1:" + k, "F2:" + k}
                                                          : QStringList{"F1:" + k, "F2:" + k, "item:" + k};
            EXPECT_EQ(only(log, c.kind), expected) << c.kind << " " << accepting;
        }
    }
}

// The steps of a case form one drag on the same two functions, so each step starts from the flags
// the step before left. The masks use 0x40 for enter, 0x80 for leave, 0x100 for move and 0x200 for
// drop.
TEST_F(SceneTest, DragAndDropFollowTheDragAcceptedFlags)
{
    struct Step
    {
        QEvent::Type type;
        QStringList log;
        bool accepted;
        // The expected dragAccepted() of F1 and F2 after the step, not before it.
        bool flag1, flag2;
    };
    struct Case
    {
        const char *name;
        int mask1, accept1, mask2, accept2;
        std::vector<Step> steps;
    };
    const QEvent::Type enter = QEvent::GraphicsSceneDragEnter, move = QEvent::GraphicsSceneDragMove,
                       leave = QEvent::GraphicsSceneDragLeave, drop = QEvent::GraphicsSceneDrop;
    // In the first case F1 owns the drag but has no move bit: the move stays accepted, and F2 is
    // not asked although it has the bit. The leave still reaches F2, which never took the drag. In
    // the second case F2 owns the drag without a drop bit; there the drop is refused and clears
    // the flags. In the third case the item logs its enter together with the first move, because
    // QGraphicsScene looks for the item under the cursor only when the drag moves.
    const Case cases[] = {
        {"enter accepted, moves accepted without a handler, leave clears",
         0x40, 0x40, 0x1C0, 0x1C0,
         {{enter, {"F1:dragEnter"}, true, true, false},
          {move, {}, true, true, false},
          {move, {}, true, true, false},
          {leave, {"F2:dragLeave"}, true, false, false}}},
        {"second function takes the drag and its moves",
         0x40, 0, 0x140, 0x140,
         {{enter, {"F1:dragEnter", "F2:dragEnter"}, true, false, true},
          {move, {"F2:dragMove"}, true, false, true},
          {drop, {}, false, false, false}}},
        {"nobody accepts: the base scene hands the drag to the item",
         0x40, 0, 0x3C0, 0,
         {{enter, {"F1:dragEnter", "F2:dragEnter"}, true, false, false},
          {move, {"F2:dragMove", "item:dragEnter", "item:dragMove"}, true, false, false},
          {drop, {"F2:drop", "item:drop"}, true, false, false}}},
        {"a drop handler that accepts keeps the later flags",
         0x240, 0x240, 0x40, 0x40,
         {{enter, {"F1:dragEnter"}, true, true, false},
          {drop, {"F1:drop"}, true, true, false},
          {leave, {}, false, false, false}}},
    };
    for (const Case &c : cases) {
        for (QZYNEditorFunction *f : scene.editor()->functions())
            delete f;
        RecordingFunction *f1 = add("F1", c.mask1, c.accept1);
        RecordingFunction *f2 = add("F2", c.mask2, c.accept2);
        int n = 0;
        for (const Step &s : c.steps) {
            // Cleared per step, so the comparison below sees the entries of this step alone.
            log.clear();
            sendDrag(s.type);
            EXPECT_EQ(log, s.log) << c.name << " step " << n;
            EXPECT_EQ(lastAccepted, s.accepted) << c.name << " step " << n;
            EXPECT_EQ(f1->dragAccepted(), s.flag1) << c.name << " step " << n;
            EXPECT_EQ(f2->dragAccepted(), s.flag2) << c.name << " step " << n;
            ++n;
        }
        // Two of the cases stop at a drop. The extra leave ends the drag for the scene and its
        // functions in any case, before the next round replaces them.
        sendDrag(leave);
    }
}

TEST_F(SceneTest, AMouseMoveArrivingDuringAMoveIsDropped)
{
    // The mask 0x006 is press and move. Nothing is accepted, which makes no difference to the
    // item, since mouse events reach it either way.
    RecordingFunction *f = add("F1", 0x006, 0);
    int nested = 0;
    // The handler sends a second move to the scene while the first is still being dispatched. If
    // that one came through, the handler would call itself again and nested would go beyond 1.
    f->onMove = [&](QGraphicsSceneMouseEvent *) {
        EXPECT_TRUE(QZYNGraphicsEditorScene::inMouseMove());
        ++nested;
        QGraphicsSceneMouseEvent again(QEvent::GraphicsSceneMouseMove);
        again.setWidget(view.viewport());
        again.setScenePos(QPointF(3, 3));
        again.setButtons(Qt::LeftButton);
        QApplication::sendEvent(&scene, &again);
    };
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, origin());
    // Drops the press entries, so the log below holds just what the one real move caused.
    log.clear();
    velmotest::mouseDrag(view.viewport(), origin() + QPoint(4, 0), Qt::LeftButton);
    EXPECT_EQ(nested, 1);
    // Neither the function nor the item (the base scene) saw the nested move.
    EXPECT_EQ(log, (QStringList{"F1:move", "item:move"}));
    // The flag has to be down again once the move is done, or each later move would be taken for a
    // nested one and dropped.
    EXPECT_FALSE(QZYNGraphicsEditorScene::inMouseMove());
    // A second scene shares the flag.
    f->onMove = [&](QGraphicsSceneMouseEvent *) {
        // The move goes to a scene that is not dispatching anything itself. G would log and accept
        // it, so the missing G entry below shows that the flag belongs to the class and not to one
        // scene.
        QZYNGraphicsEditorScene other;
        auto *g = new RecordingFunction("G", 0x002, 0x002, &log);
        other.addFunction(g);
        QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMouseMove);
        QApplication::sendEvent(&other, &e);
    };
    log.clear();
    velmotest::mouseDrag(view.viewport(), origin() + QPoint(8, 0), Qt::LeftButton);
    EXPECT_EQ(log, (QStringList{"F1:move", "item:move"}));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, origin() + QPoint(8, 0));
}

// F1 deletes the function that is next in line while the dispatch runs. The dispatch has to skip
// the dead one and go on to F3, which accepts, and the item still gets its move.
TEST_F(SceneTest, AFunctionDeletedDuringTheDispatchIsNotCalled)
{
    RecordingFunction *first = add("F1", 0x002, 0);
    // The QPointer turns null when the function dies. This is what the check below reads, and it
    // makes a repeated delete in the handler harmless, because deleting null does nothing.
    QPointer<RecordingFunction> second = add("F2", 0x002, 0x002);
    add("F3", 0x002, 0x002);
    first->onMove = [&](QGraphicsSceneMouseEvent *) { delete second.data(); };
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, origin());
    log.clear();
    velmotest::mouseDrag(view.viewport(), origin() + QPoint(3, 3), Qt::LeftButton);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(log, (QStringList{"F1:move", "F3:move", "item:move"}));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, origin() + QPoint(3, 3));
}

// The activity mask filters events but not item changes: Q and B count the same updates although Q
// is offered no event.
TEST_F(SceneTest, AFunctionWithMaskZeroSeesNoEventsButEveryItemChange)
{
    RecordingFunction *quiet = add("Q", 0, 0x7FF);
    RecordingFunction *busy = add("B", 0x7FF, 0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, origin());
    QTest::keyClick(&view, Qt::Key_B);
    EXPECT_TRUE(log.filter("Q:").isEmpty());
    EXPECT_FALSE(log.filter("B:").isEmpty());
    auto *rect = new QGraphicsRectItem(0, 0, 10, 10);
    scene.addEditorItem(rect);
    EXPECT_EQ(quiet->updates, 1);
    EXPECT_EQ(busy->updates, 1);
    scene.itemUpdate(rect, QRectF(0, 0, 5, 5), true);
    // Called directly, even a null item and an empty rectangle are passed on. Together with the
    // added item and the itemUpdate before, this makes three updates.
    scene.tellFunctionsItemChanged(nullptr, QRectF());
    EXPECT_EQ(quiet->updates, 3);
    // Items of no scene or of another one are not reported.
    QGraphicsRectItem loose(0, 0, 1, 1);
    scene.itemUpdate(&loose, QRectF(0, 0, 1, 1), true);
    scene.itemUpdate(nullptr, QRectF(0, 0, 1, 1), true);
    // Adding null is ignored like the two calls before it, so the count stays at 3.
    scene.addEditorItem(nullptr);
    EXPECT_EQ(quiet->updates, 3);
}

TEST_F(SceneTest, ItemChangesGrowTheSceneRectangle)
{
    // Replaces the wide rectangle of SetUp, so that growth becomes visible at once.
    scene.setSceneRect(0, 0, 1, 1);
    auto *rect = new QGraphicsRectItem(0, 0, 10, 10);
    rect->setPos(100, 50);
    scene.addEditorItem(rect);
    // The default pen is 1 wide and adds 0.5 on each side: the item covers 99.5 to 110.5 across
    // and 49.5 to 60.5 down. United with the old rectangle from 0 to 1 this gives 110.5 by 60.5.
    EXPECT_EQ(scene.sceneRect(), QRectF(0, 0, 110.5, 60.5));
    // The rectangle is in item coordinates. With the item at (100, 50) its left edge -300 becomes
    // -200 in the scene, so the width grows to 200 + 110.5.
    scene.itemUpdate(rect, QRectF(-300, 0, 1, 1), false);
    EXPECT_EQ(scene.sceneRect(), QRectF(-200, 0, 310.5, 60.5));
    // The reset works from the items present now and the unit rectangle, so the area gained from
    // the reported change at -200 is given up again.
    scene.resetSceneRect();
    EXPECT_EQ(scene.sceneRect(), rect->sceneBoundingRect().united(item->sceneBoundingRect()).united(QRectF(0, 0, 1, 1)));
}

// A rectangle without area is ignored, and a current one without area is replaced instead of
// united. So (5, 5, 0, 0) with (1, 1, 1, 1) gives just the latter and does not stretch to the
// point (5, 5). When neither has area the unit rectangle results.
TEST(GraphicsScene, FitSceneRectKeepsAValidRectangle)
{
    struct Case
    {
        QRectF current, rect, result;
    };
    const Case cases[] = {
        {QRectF(0, 0, 1, 1), QRectF(5, 5, 0, 10), QRectF(0, 0, 1, 1)},
        {QRectF(0, 0, 10, 10), QRectF(-5, -5, -1, 3), QRectF(0, 0, 10, 10)},
        {QRectF(0, 0, 0, 0), QRectF(0, 0, 0, 0), QRectF(0, 0, 1, 1)},
        {QRectF(0, 0, 0, 0), QRectF(2, 3, 4, 5), QRectF(2, 3, 4, 5)},
        {QRectF(0, 0, 0, 0), QRectF(2, 3, 0, 5), QRectF(0, 0, 1, 1)},
        {QRectF(0, 0, 1, 1), QRectF(-2, -3, 1, 1), QRectF(-2, -3, 3, 4)},
        {QRectF(5, 5, 0, 0), QRectF(1, 1, 1, 1), QRectF(1, 1, 1, 1)},
    };
    QZYNGraphicsEditorScene fresh;
    EXPECT_EQ(fresh.sceneRect(), QRectF(0, 0, 1, 1));
    for (const Case &c : cases) {
        QZYNGraphicsEditorScene scene;
        scene.setSceneRect(c.current);
        scene.fitSceneRect(c.rect);
        EXPECT_EQ(scene.sceneRect(), c.result) << c.rect.width();
    }
    QZYNGraphicsEditorScene empty;
    empty.resetSceneRect();
    EXPECT_EQ(empty.sceneRect(), QRectF(0, 0, 1, 1));
    empty.addRect(-10, -10, 5, 5);
    empty.resetSceneRect();
    // The rectangle with its pen covers -10.5 to -4.5. The unit rectangle is united with it even
    // though the scene has an item, hence the far edge at 1 and the width 11.5.
    EXPECT_EQ(empty.sceneRect(), QRectF(-10.5, -10.5, 11.5, 11.5));
}

TEST_F(SceneTest, RegistrationOnTheSceneTellsTheViewsAfterTheSceneIsSet)
{
    QSignalSpy changed(scene.editor(), SIGNAL(functionChanged(QZYNEditorFunction *, bool)));
    auto *f = new PlacingFunction("P", &log);
    // Done before the log is cleared, so that entries from init() cannot mix with those of the
    // registration.
    f->init();
    log.clear();
    ASSERT_TRUE(scene.addFunction(f));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(f->editorScene(), &scene);
    EXPECT_EQ(f->editor(), scene.editor());
    EXPECT_EQ(f->number(), 1);
    // The number in parentheses is 0 on joining and 1 on leaving. The view comes last on joining,
    // when the function already knows its scene.
    EXPECT_EQ(log, (QStringList{"P:updateEditor(0)", "P:settingsIO(0)", "P:updateShortcuts", "P:updateScene(0)",
                                "P:updateGraphicsView(0)"}));
    // Added again: removed first (the view is told), then a new number.
    log.clear();
    ASSERT_TRUE(scene.addFunction(f));
    EXPECT_EQ(f->number(), 2);
    // Leaving starts with the view and has no shortcut step. The joining half then repeats the
    // order from above.
    EXPECT_EQ(log, (QStringList{"P:updateGraphicsView(1)", "P:settingsIO(1)", "P:updateEditor(1)", "P:updateScene(1)",
                                "P:updateEditor(0)", "P:settingsIO(0)", "P:updateShortcuts", "P:updateScene(0)",
                                "P:updateGraphicsView(0)"}));
    // Moved to another scene.
    QZYNGraphicsEditorScene other;
    // No removal is needed before: adding to another scene takes the function out of the old one,
    // whose own removeFunction then finds nothing and returns false. Numbers are counted per
    // editor, so it gets 1 here.
    ASSERT_TRUE(other.addFunction(f));
    EXPECT_EQ(f->editorScene(), &other);
    EXPECT_EQ(f->number(), 1);
    EXPECT_TRUE(scene.graphicsFunctions().isEmpty());
    EXPECT_FALSE(scene.removeFunction(f));
    EXPECT_FALSE(scene.addFunction(nullptr));
    // Removal hands the function back alive and without a scene; it is added to yet another scene
    // below.
    ASSERT_TRUE(other.removeFunction(f));
    EXPECT_EQ(f->editorScene(), nullptr);
    EXPECT_EQ(f->editor(), nullptr);
    // Functions that are no graphics functions join, get no events, and the
    // scene deletes them with the rest when it goes.
    QPointer<QZYNEditorFunction> menus = new QZYNFuncMenuSetup;
    QPointer<PlacingFunction> kept = f;
    {
        QZYNGraphicsEditorScene last;
        last.addFunction(menus);
        last.addFunction(f);
        EXPECT_EQ(last.graphicsFunctions(), QList<QZYNGraphicsEditorFunction *>{f});
        log.clear();
    }
    EXPECT_TRUE(menus.isNull());
    EXPECT_TRUE(kept.isNull());
    // There is no updateGraphicsView entry, because no view shows this scene.
    EXPECT_EQ(log, (QStringList{"P:settingsIO(1)", "P:updateEditor(1)", "P:updateScene(1)"}));
}

namespace {

// A function that is no graphics function, with a dock of its own.
class DockOnly : public QZYNEditorFunction
{
public:
    // The same call makes the dock or takes it away, depending on bclean, so both directions use
    // the same name.
    void updateMainWindow(QMainWindow *window, bool bclean) override
    {
        makeDockWidget<QZYNDockWidget<QLabel>>(window, "Own", bclean);
    }
};

// findChildren lists docks as long as they are children of the window, hidden ones included. A
// dock that was merely hidden would therefore still show up in the comparisons.
QStringList dockNames(QMainWindow &w)
{
    QStringList names;
    for (QDockWidget *d : w.findChildren<QDockWidget *>())
        names << d->objectName();
    return names;
}

} // namespace

TEST_F(SceneTest, AFunctionAddedAgainLeavesTheWindowsFirst)
{
    QZYNGraphicsEditorMainWindow window(scene.editor());
    auto *d = new DockOnly;
    scene.addFunction(d);
    EXPECT_EQ(dockNames(window), QStringList{"Own.0.1"});
    scene.addFunction(d);
    EXPECT_EQ(d->number(), 2);
    // The last part of the dock name is the function's number. Had the function not left the
    // window first, Own.0.1 would still stand beside Own.0.2.
    EXPECT_EQ(dockNames(window), QStringList{"Own.0.2"});
    // Moved from another editor, it leaves that editor's windows.
    QZYNEditor other;
    QZYNEditorMainWindow otherWindow(&other);
    auto *e = new DockOnly;
    other.addFunction(e);
    EXPECT_EQ(dockNames(otherWindow), QStringList{"Own.0.1"});
    scene.addFunction(e);
    EXPECT_TRUE(dockNames(otherWindow).isEmpty());
    // The function d kept number 2 and e got the next one, so both docks stand side by side
    // without a clash of names.
    EXPECT_EQ(dockNames(window), (QStringList{"Own.0.2", "Own.0.3"}));
}

// At scale 2 a scene unit is two pixels, so 10 pixels are 5 units. A count of -1 takes the pixels
// from the setting: 5 gives 2.5 units and 8 gives 4.
TEST_F(SceneTest, PickTolerancesInSceneUnits)
{
    view.setTransform(QTransform::fromScale(2, 2));
    QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMousePress);
    e.setWidget(view.viewport());
    EXPECT_EQ(scene.findEventView(&e), &view);
    EXPECT_DOUBLE_EQ(scene.sceneTol(&e, 0), 0);
    EXPECT_DOUBLE_EQ(scene.sceneTol(&e, 10), 5);
    EXPECT_DOUBLE_EQ(scene.sceneTol(&e, -1), 2.5);
    uSet.setValue("/tool/gedt/ui/PDTolLow", 8);
    // A changed value has no effect on the tolerance until the settings object has read it again.
    uGuis.updateSettings();
    EXPECT_DOUBLE_EQ(scene.sceneTol(&e, -1), 4);
    // The value 5 is needed again below, where -1 without a view has to give 5.
    uSet.setValue("/tool/gedt/ui/PDTolLow", 5);
    uGuis.updateSettings();
    // Without a view of the event the pixel count is the tolerance.
    QGraphicsSceneMouseEvent bare(QEvent::GraphicsSceneMousePress);
    EXPECT_EQ(scene.findEventView(&bare), nullptr);
    EXPECT_DOUBLE_EQ(scene.sceneTol(&bare, 7), 7);
    EXPECT_DOUBLE_EQ(scene.sceneTol(&bare, -1), 5);
    QWidget stranger;
    e.setWidget(&stranger);
    EXPECT_EQ(scene.findEventView(&e), nullptr);
    EXPECT_EQ(scene.findEventView(nullptr), nullptr);
    QZYNGraphicsEditorView second(&scene);
    e.setWidget(second.viewport());
    EXPECT_EQ(scene.findEventView(&e), &second);
}

namespace {

// Each paint appends the name and fills the exposed area. The log thus shows the order of
// painting, and the colour of a pixel shows which item was painted last.
class Filler : public QZYNGraphicsEditorGroundItem
{
public:
    Filler(QColor c, QStringList *log, const QString &name) : colour(c), m_log(log), m_name(name)
    {
        setDrawing(true);
    }
    void paint(QPainter *painter, const QRectF &exposed, QZYNGraphicsEditorView *) const override
    {
        m_log->append(m_name);
        painter->fillRect(exposed, colour);
    }
    QColor colour;

private:
    QStringList *m_log;
    QString m_name;
};

} // namespace

TEST(GraphicsScene, GroundItemsMoveBetweenScenesAndPaintInOrder)
{
    QStringList log;
    QZYNGraphicsEditorScene a, b;
    auto *red = new Filler(Qt::red, &log, "red");
    auto *blue = new Filler(Qt::blue, &log, "blue");
    a.addForegroundItem(red);
    EXPECT_EQ(red->scene(), &a);
    // Adding to b takes the item out of a, so it is never painted by two scenes.
    b.addBackgroundItem(red);
    EXPECT_EQ(red->scene(), &b);
    EXPECT_TRUE(a.foregroundItems().isEmpty());
    EXPECT_EQ(b.backgroundItems(), QZYNGraphicsEditorScene::GroundItems{red});
    b.addBackgroundItem(blue);
    // Adding an item that is already in the list moves it to the end, so it is painted last and
    // covers the others.
    b.addBackgroundItem(red);
    EXPECT_EQ(b.backgroundItems(), (QZYNGraphicsEditorScene::GroundItems{blue, red}));

    QZYNGraphicsEditorView view(&b);
    view.resize(120, 100);
    QImage image(120, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        view.render(&p);
    }
    EXPECT_EQ(log, (QStringList{"blue", "red"}));
    EXPECT_EQ(image.pixelColor(60, 50), QColor(Qt::red));
    // The item stays in the list and is merely passed over in painting, so blue shows through.
    red->setDrawing(false);
    log.clear();
    {
        QPainter p(&image);
        view.render(&p);
    }
    EXPECT_EQ(log, QStringList{"blue"});
    EXPECT_EQ(image.pixelColor(60, 50), QColor(Qt::blue));

    qRegisterMetaType<QZYNGraphicsEditorGroundItem *>();
    QSignalSpy changed(&b, SIGNAL(groundChanged(QZYNGraphicsEditorGroundItem *)));
    EXPECT_TRUE(red->beginEdit());
    red->endEdit();
    EXPECT_EQ(changed.count(), 1);
    b.removeGroundItem(red);
    EXPECT_EQ(red->scene(), nullptr);
    // Without a scene nobody is told of the edit, so the count stays at 1.
    red->endEdit();
    EXPECT_EQ(changed.count(), 1);
    // A ground item deleted by its owner leaves the scene's lists.
    delete blue;
    EXPECT_TRUE(b.backgroundItems().isEmpty());
    a.addForegroundItem(red);
    a.clearGroundItems(a.foregroundItems());
    EXPECT_TRUE(a.foregroundItems().isEmpty());
    b.addBackgroundItem(nullptr);
    b.removeGroundItem(nullptr);
}

TEST(GraphicsScene, HelpersOfTheGraphicsFunction)
{
    struct Case
    {
        QPointF down, now;
        bool toAxis;
        QPointF shift;
    };
    // The shift runs from where the button went down to the present position. With toAxis the
    // smaller component becomes 0: (1, -10) gives (0, -10). On a tie x wins, so (3, -3) gives (3,
    // 0).
    const Case cases[] = {
        {{0, 0}, {10, 3}, false, {10, 3}}, {{0, 0}, {10, 3}, true, {10, 0}}, {{1, 1}, {4, -2}, true, {3, 0}},
        {{5, 5}, {6, -5}, true, {0, -10}}, {{0, 0}, {-2, 7}, true, {0, 7}},
    };
    for (const Case &c : cases) {
        QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMouseMove);
        e.setButtonDownScenePos(Qt::RightButton, c.down);
        e.setScenePos(c.now);
        EXPECT_EQ(QZYNGraphicsEditorFunction::mouseMoveSceneShift(&e, Qt::RightButton, c.toAxis), c.shift);
    }
    // The range is half of DBL_MAX to each side. From -DBL_MAX to DBL_MAX the width would overflow
    // to infinity, and the centre could not be computed from it.
    const QRectF u = QZYNGraphics::universe();
    EXPECT_EQ(u.left(), -DBL_MAX / 2);
    EXPECT_EQ(u.top(), -8.988465674311579e+307);
    EXPECT_EQ(u.width(), DBL_MAX);
    EXPECT_EQ(u.height(), 1.7976931348623157e+308);
    EXPECT_EQ(u.center(), QPointF(0, 0));

    QZYNGraphicsEditorScene scene;
    QStringList log;
    RecordingFunction f("F", 0, 0, &log);
    // Setting the scene gives the function its editor but does not register it: the number stays 0
    // and the function remains with the test, here on the stack. The return value tells whether it
    // has a scene now.
    EXPECT_TRUE(f.setEditorScene(&scene));
    EXPECT_EQ(f.editor(), scene.editor());
    EXPECT_EQ(f.number(), 0);
    EXPECT_FALSE(f.setEditorScene(nullptr));
    EXPECT_EQ(f.editor(), nullptr);
    // Constructed with a scene, a function registers at once.
    auto *g = new QZYNGraphicsEditorFunction(&scene);
    EXPECT_EQ(g->editorScene(), &scene);
    EXPECT_EQ(g->number(), 1);
    EXPECT_EQ(f.makeMainWindowStatusLabel(nullptr, "x", nullptr, true, false), nullptr);
}

} // namespace test_graphicsscene
} // namespace
