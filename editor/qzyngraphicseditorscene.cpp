/*
 * Runs the event, function and item traffic of an editor scene. An incoming event is marked
 * ignored and offered to a snapshot of the graphics functions whose activity mask has its bit; a
 * function claims it by accepting. Item changes take another path: itemUpdate grows the scene
 * rectangle, repaints on request and tells the functions. Functions and ground items carry a back
 * pointer to their scene, which the add and remove methods keep in step with the lists, so both
 * must be moved through these methods. The clearing methods also delete what they remove, and the
 * destructor relies on them.
 */
#include "qzyngraphicseditorscene.h"

#include <QGraphicsItem>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "qzyneditorfunction.h"
#include "qzyngraphicseditorfunction.h"
#include "qzyngraphicseditorgrounditem.h"
#include "qzynguisettings.h"

// One flag for all scenes: while one scene handles a move, a move for another scene is dropped as
// well.
bool QZYNGraphicsEditorScene::bInMouseMove = false;

namespace {

// The negated comparisons count a NaN width or height as empty too, which a plain "<= 0" would let
// through.
bool isEmptyRect(const QRectF &r)
{
    return !(r.width() > 0) || !(r.height() > 0);
}

} // namespace

QZYNGraphicsEditorScene::QZYNGraphicsEditorScene(QObject *parent) : QGraphicsScene(parent)
{
    // Sets an explicit 1 by 1 rectangle from the start, so Qt does not compute the scene rectangle
    // from the items. The qualified name shows that an override in a subclass is not reached from
    // a constructor.
    QZYNGraphicsEditorScene::fitSceneRect(QRectF(0, 0, 0, 0));
}

QZYNGraphicsEditorScene::~QZYNGraphicsEditorScene()
{
    // Functions go first, while the items, the ground lists and the embedded editor still exist,
    // because removeFunction calls updateScene on each of them. The base destructor deletes the
    // remaining items later.
    clearFunctions();
    clearGroundItems(m_background);
    clearGroundItems(m_foreground);
}

QList<QZYNGraphicsEditorFunction *> QZYNGraphicsEditorScene::graphicsFunctions() const
{
    QList<QZYNGraphicsEditorFunction *> list;
    for (QZYNEditorFunction *f : m_editor.functions())
        if (auto *g = qobject_cast<QZYNGraphicsEditorFunction *>(f))
            list.append(g);
    return list;
}

// A snapshot of guarded pointers: a handler may add, remove or delete functions during the walk
// without upsetting the loop. A deleted function reads as null, so callers test each entry, and
// one added meanwhile waits for the next event.
QList<QPointer<QZYNGraphicsEditorFunction>> QZYNGraphicsEditorScene::walk() const
{
    QList<QPointer<QZYNGraphicsEditorFunction>> list;
    for (QZYNGraphicsEditorFunction *g : graphicsFunctions())
        list.append(g);
    return list;
}

bool QZYNGraphicsEditorScene::addFunction(QZYNEditorFunction *function)
{
    if (!function)
        return false;
    // Taken from where it was first, announced, so that windows and views
    // remove the parts named with its old number (the editor's own removal
    // below would be swallowed by the block).
    auto *g = qobject_cast<QZYNGraphicsEditorFunction *>(function);
    // A graphics function leaves through its scene, which also clears its back pointers. Other
    // functions know only an editor: this scene's own method serves the embedded one, and a
    // foreign editor is asked directly.
    if (g && g->m_scene)
        g->m_scene->removeFunction(g);
    else if (function->editor() == &m_editor)
        removeFunction(function);
    else if (function->editor())
        function->editor()->removeFunction(function);
    {
        // The editor's own announcement comes too early: the scene is not set yet.
        const QSignalBlocker block(&m_editor);
        m_editor.addFunction(function);
    }
    if (g) {
        // Both back pointers must be set before updateScene, which is the function's first chance
        // to work on its new scene.
        g->setEditorPointer(&m_editor);
        g->m_scene = this;
        g->updateScene(false);
    }
    // The announcement blocked above is made up for here, when a listening view can already reach
    // the scene through the function.
    if (function->editor())
        emit m_editor.functionChanged(function, false);
    return true;
}

// Takes the function out of the editor without deleting it, so the caller decides its fate. When
// the editor refuses, false is returned and the function's pointers stay as they were.
bool QZYNGraphicsEditorScene::removeFunction(QZYNEditorFunction *function)
{
    if (!m_editor.removeFunction(function))
        return false;
    if (auto *g = qobject_cast<QZYNGraphicsEditorFunction *>(function)) {
        // The clean-up call comes before the pointers are cleared, since the function may need its
        // scene and editor to take its traces away.
        g->updateScene(true);
        g->setEditorPointer(nullptr);
        g->m_scene = nullptr;
    }
    return true;
}

void QZYNGraphicsEditorScene::clearFunctions()
{
    for (QZYNEditorFunction *f : m_editor.functions()) {
        // Removal announces itself to listeners, and one of them may delete the function; the
        // guard then turns null and prevents a second delete.
        QPointer<QZYNEditorFunction> guard(f);
        removeFunction(f);
        if (guard)
            delete f;
    }
}

void QZYNGraphicsEditorScene::addEditorItem(QGraphicsItem *item)
{
    if (!item)
        return;
    // The item must be in the scene first, because itemUpdate ignores items of other scenes. No
    // repaint is asked for, as addItem schedules the painting itself.
    addItem(item);
    itemUpdate(item, item->boundingRect(), false);
}

void QZYNGraphicsEditorScene::itemUpdate(QGraphicsItem *item, const QRectF &rect, bool repaint)
{
    if (!item || item->scene() != this)
        return;
    // The scene rectangle and the repaint need scene coordinates, while the functions get the
    // rectangle in item coordinates. For an unrotated, unscaled item at (100, 50), the area (0, 0,
    // 10, 10) becomes (100, 50, 10, 10) here.
    const QRectF sceneArea = item->mapRectToScene(rect);
    fitSceneRect(sceneArea);
    if (repaint)
        update(sceneArea);
    tellFunctionsItemChanged(item, rect);
}

void QZYNGraphicsEditorScene::tellFunctionsItemChanged(QGraphicsItem *item, const QRectF &rect)
{
    for (const QPointer<QZYNGraphicsEditorFunction> &f : walk())
        if (f)
            f->updateFunction(item, rect);
}

// Grows the scene rectangle and never shrinks it; resetSceneRect does that. From (0, 0, 1, 1), an
// added (5, 5, 10, 10) gives (0, 0, 15, 15). A rectangle without area leaves the current one as it
// is.
void QZYNGraphicsEditorScene::fitSceneRect(QRectF rect)
{
    const QRectF cur = sceneRect();
    QRectF result;
    if (isEmptyRect(cur))
        result = rect;
    else if (isEmptyRect(rect))
        result = cur;
    else
        result = cur.united(rect);
    // With both rectangles empty a unit square stands in, so that the scene keeps an area.
    if (isEmptyRect(result))
        result = QRectF(0, 0, 1, 1);
    setSceneRect(result);
}

// Computes the rectangle anew from the items present, so space left by deleted or moved items is
// given up. The unit square at the origin stays part of it, also in a scene without items.
void QZYNGraphicsEditorScene::resetSceneRect()
{
    QRectF r(0, 0, 1, 1);
    setSceneRect(r);
    for (QGraphicsItem *item : items())
        r = r.united(item->sceneBoundingRect());
    setSceneRect(r);
}

void QZYNGraphicsEditorScene::addBackgroundItem(QZYNGraphicsEditorGroundItem *item)
{
    if (!item)
        return;
    // Leaving the old scene first keeps an item in one list of one scene. This also covers an item
    // already here: it moves to the end of the list, or over from the foreground, instead of
    // appearing twice.
    if (item->m_scene)
        item->m_scene->removeGroundItem(item);
    m_background.append(item);
    item->m_scene = this;
}

void QZYNGraphicsEditorScene::addForegroundItem(QZYNGraphicsEditorGroundItem *item)
{
    if (!item)
        return;
    if (item->m_scene)
        item->m_scene->removeGroundItem(item);
    m_foreground.append(item);
    item->m_scene = this;
}

// Looks in both lists, as the item does not record which one holds it. The item is not deleted,
// and its back pointer is cleared only if it names this scene.
void QZYNGraphicsEditorScene::removeGroundItem(QZYNGraphicsEditorGroundItem *item)
{
    if (!item)
        return;
    const int b = m_background.indexOf(item);
    if (b >= 0)
        m_background.remove(b);
    const int f = m_foreground.indexOf(item);
    if (f >= 0)
        m_foreground.remove(f);
    if (item->m_scene == this)
        item->m_scene = nullptr;
}

void QZYNGraphicsEditorScene::clearGroundItems(GroundItems &list)
{
    // Works on a copy and empties the list first, because removeGroundItem changes the member
    // lists, and one of those is normally the very list passed in.
    const GroundItems items = list;
    list.clear();
    for (QZYNGraphicsEditorGroundItem *item : items) {
        if (!item)
            continue;
        removeGroundItem(item);
        // Cleared before the delete, so the dying item no longer refers to this scene.
        item->m_scene = nullptr;
        delete item;
    }
}

void QZYNGraphicsEditorScene::drawGroundItems(const GroundItems &list, QZYNGraphicsEditorView *view,
                                              QPainter *painter, const QRectF &exposed) const
{
    // List order is painting order: a later item covers an earlier one. Items with drawing
    // switched off keep their place.
    for (QZYNGraphicsEditorGroundItem *item : list)
        if (item && item->drawing())
            item->paint(painter, exposed, view);
}

QGraphicsView *QZYNGraphicsEditorScene::findEventView(const QGraphicsSceneEvent *event) const
{
    if (!event || !event->widget())
        return nullptr;
    // A view's scene events carry its viewport as their widget, not the view itself, hence the
    // comparison with viewport().
    for (QGraphicsView *view : views())
        if (view->viewport() == event->widget())
            return view;
    return nullptr;
}

double QZYNGraphicsEditorScene::sceneTol(const QGraphicsSceneEvent *event, int pixels) const
{
    if (pixels == -1)
        pixels = uGuis.settings().pdtollow;
    if (pixels == 0)
        return 0;
    QGraphicsView *view = findEventView(event);
    if (!view)
        return pixels;
    // Maps a square of that many pixels and takes its width in the scene. At 4 pixels per scene
    // unit, 8 pixels give 2 units; zooming in to 8 pixels per unit gives 1, so the tolerance on
    // the screen stays the same.
    return view->mapToScene(QRect(0, 0, pixels, pixels)).boundingRect().width();
}

// Mouse events: the walk stops at the first function that accepts; the base
// scene always runs after it, so items still get their mouse events.
#define VELMO_MOUSE_DISPATCH(bit, handler)                                                                             \
    event->ignore();                                                                                                   \
    for (const QPointer<QZYNGraphicsEditorFunction> &f : walk()) {                                                     \
        if (f && (f->activity() & (bit))) {                                                                            \
            f->handler(event);                                                                                         \
            if (event->isAccepted())                                                                                   \
                break;                                                                                                 \
        }                                                                                                              \
    }                                                                                                                  \
    QGraphicsScene::handler(event)

// Key and context-menu events: the base scene runs only when no function accepted.
#define VELMO_ONCE_DISPATCH(bit, handler)                                                                              \
    event->ignore();                                                                                                   \
    for (const QPointer<QZYNGraphicsEditorFunction> &f : walk()) {                                                     \
        if (f && (f->activity() & (bit))) {                                                                            \
            f->handler(event);                                                                                         \
            if (event->isAccepted())                                                                                   \
                return;                                                                                                \
        }                                                                                                              \
    }                                                                                                                  \
    QGraphicsScene::handler(event)

// The activity mask is read just before each function's turn, so a handler that changes a later
// function's mask affects the same event.
void QZYNGraphicsEditorScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    VELMO_MOUSE_DISPATCH(QZYNEditorFunction::MousePress, mousePressEvent);
}

void QZYNGraphicsEditorScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    VELMO_MOUSE_DISPATCH(QZYNEditorFunction::MouseRelease, mouseReleaseEvent);
}

void QZYNGraphicsEditorScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    VELMO_MOUSE_DISPATCH(QZYNEditorFunction::MouseDoubleClick, mouseDoubleClickEvent);
}

void QZYNGraphicsEditorScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // A move delivered from inside the handling of another is dropped whole.
    if (bInMouseMove)
        return;
    bInMouseMove = true;
    // The destructor resets the flag on every way out, an exception included; a flag left set
    // would block mouse moves in all scenes.
    struct Reset
    {
        ~Reset() { bInMouseMove = false; }
    } reset;
    VELMO_MOUSE_DISPATCH(QZYNEditorFunction::MouseMove, mouseMoveEvent);
}

void QZYNGraphicsEditorScene::keyPressEvent(QKeyEvent *event)
{
    VELMO_ONCE_DISPATCH(QZYNEditorFunction::KeyPress, keyPressEvent);
}

void QZYNGraphicsEditorScene::keyReleaseEvent(QKeyEvent *event)
{
    VELMO_ONCE_DISPATCH(QZYNEditorFunction::KeyRelease, keyReleaseEvent);
}

void QZYNGraphicsEditorScene::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    VELMO_ONCE_DISPATCH(QZYNEditorFunction::ContextMenu, contextMenuEvent);
}

#undef VELMO_MOUSE_DISPATCH
#undef VELMO_ONCE_DISPATCH

void QZYNGraphicsEditorScene::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    event->ignore();
    for (const QPointer<QZYNGraphicsEditorFunction> &f : walk()) {
        if (!f || !(f->activity() & QZYNEditorFunction::DragEnter))
            continue;
        f->dragEnterEvent(event);
        // The answer is kept for dragMoveEvent, which uses it for functions that have the
        // DragEnter bit but not DragMove.
        f->m_dragAccepted = event->isAccepted();
        if (event->isAccepted())
            return;
    }
    QGraphicsScene::dragEnterEvent(event);
}

// A function with the DragMove bit judges each move itself. One with DragEnter alone is not
// called; its stored answer from the enter event decides. If neither claims the move, it goes to
// the items through the base scene.
void QZYNGraphicsEditorScene::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    event->ignore();
    for (const QPointer<QZYNGraphicsEditorFunction> &f : walk()) {
        if (!f)
            continue;
        if (f->activity() & QZYNEditorFunction::DragMove) {
            f->dragMoveEvent(event);
            if (event->isAccepted())
                return;
        } else if (f->activity() & QZYNEditorFunction::DragEnter) {
            // A function that accepted the drag enter accepts its moves.
            event->setAccepted(f->m_dragAccepted);
            if (f->m_dragAccepted)
                return;
        }
    }
    QGraphicsScene::dragMoveEvent(event);
}

// Drag leave and drop: a function of the event's bit that accepts ends the
// walk; every function that took drags (0x040) and let the event pass has
// its drag-accepted flag cleared.
void QZYNGraphicsEditorScene::endDrag(QGraphicsSceneDragDropEvent *event, int bit,
                                      void (QZYNGraphicsEditorFunction::*handler)(QGraphicsSceneDragDropEvent *))
{
    event->ignore();
    for (const QPointer<QZYNGraphicsEditorFunction> &f : walk()) {
        if (!f)
            continue;
        if (f->activity() & bit) {
            (f.data()->*handler)(event);
            if (event->isAccepted())
                return;
        }
        if (f->activity() & QZYNEditorFunction::DragEnter)
            f->m_dragAccepted = false;
    }
    // The bit also selects the base handler, so it must belong to the handler passed in.
    if (bit == QZYNEditorFunction::Drop)
        QGraphicsScene::dropEvent(event);
    else
        QGraphicsScene::dragLeaveEvent(event);
}

void QZYNGraphicsEditorScene::dragLeaveEvent(QGraphicsSceneDragDropEvent *event)
{
    endDrag(event, QZYNEditorFunction::DragLeave, &QZYNGraphicsEditorFunction::dragLeaveEvent);
}

void QZYNGraphicsEditorScene::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    endDrag(event, QZYNEditorFunction::Drop, &QZYNGraphicsEditorFunction::dropEvent);
}
