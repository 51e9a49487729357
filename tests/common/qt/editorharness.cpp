/*
 * Provides editor functions and a scene item that write their calls to a string list, so that a
 * test can compare which receiver was called and in what order. The placing function also puts its
 * action, dock and label into a main window; the recording function and the item handle scene
 * events. The lists belong to the test and must outlive the objects that write to them. A helper
 * sends a single mouse move straight to a widget.
 */
#include "editorharness.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>

#include "qzyntoolbox.h"

namespace velmotest {

PlacingFunction::PlacingFunction(const QString &name, QStringList *log, bool addRef)
    : QZYNGraphicsEditorFunction(nullptr, nullptr), menuPath{"&Tools"}, m_name(name), m_log(log), m_addRef(addRef)
{
    setObjectName(name);
}

// Has to run before updateMainWindow(), which hands m_action to the tool box and the menu.
void PlacingFunction::init()
{
    m_action = updateFunctionAction(this, "Harness Tool", SLOT(toolToggled(bool)), Checkable, false, m_addRef);
}

PlacingFunction::Dock *PlacingFunction::dock(QMainWindow *window) const
{
    if (!window)
        return nullptr;
    // The cast relies on the dock of this name having been made as a Dock in updateMainWindow(),
    // so the title must be the same in both places.
    return static_cast<Dock *>(window->findChild<QZYNDockWidgetBase *>(idString("Harness Dock", editorId(), number())));
}

void PlacingFunction::note(const QString &call)
{
    if (m_log)
        m_log->append(m_name + ":" + call);
}

void PlacingFunction::updateShortcuts()
{
    note("updateShortcuts");
}

void PlacingFunction::updateEditor(bool bclean)
{
    note(QString("updateEditor(%1)").arg(bclean));
}

// The with... flags choose the places to fill. bclean goes on to each helper, so building and
// cleaning take the same path, and a flag switched off in between leaves its place out of the
// cleaning. A true bclean is logged as "updateMainWindow(1)".
void PlacingFunction::updateMainWindow(QMainWindow *window, bool bclean)
{
    note(QString("updateMainWindow(%1)").arg(bclean));
    if (withToolBox) {
        QPointer<QZYNToolBox> box = updateMainWindowToolBox(window, "Tools", bclean);
        makeToolBoxFunctionAction(box, m_action, bclean);
    }
    if (withMenu) {
        QPointer<QMenu> menu = updateMainWindowMenu(window, menuPath, bclean);
        makeMenuFunctionAction(menu, m_action, bclean);
    }
    if (withDock) {
        Dock *d = makeDockWidget<Dock>(window, "Harness Dock", bclean);
        if (d && d->content())
            d->content()->setText(m_name);
    }
    if (withLabel)
        makeMainWindowStatusLabel(window, "harness", SIGNAL(statusText(const QString &)), true, bclean);
}

void PlacingFunction::updateGraphicsView(QGraphicsView *, bool bclean)
{
    note(QString("updateGraphicsView(%1)").arg(bclean));
}

int PlacingFunction::closeRequest(QWidget *, bool all)
{
    note(QString("closeRequest(%1)").arg(all));
    // The test sets answer beforehand to play a function that agrees to or refuses the closing.
    return answer;
}

void PlacingFunction::settingsIO(QZYNSettings::IOMode mode)
{
    note(QString("settingsIO(%1)").arg(int(mode)));
}

void PlacingFunction::updateFunction(QGraphicsItem *, const QRectF &)
{
    note("updateFunction");
}

void PlacingFunction::updateScene(bool bclean)
{
    note(QString("updateScene(%1)").arg(bclean));
}

void PlacingFunction::toolToggled(bool on)
{
    note(QString("toggled(%1)").arg(on));
}

// The two masks are independent: mask goes to changeActivity(), while accept only decides in
// take() what becomes of an event that arrives. An event can therefore be logged here and still be
// ignored.
RecordingFunction::RecordingFunction(const QString &name, int mask, int accept, QStringList *log)
    : QZYNGraphicsEditorFunction(nullptr, nullptr), acceptMask(accept), m_name(name), m_log(log)
{
    setObjectName(name);
    changeActivity(mask);
}

void RecordingFunction::take(QEvent *event, int bit, const char *kind)
{
    if (m_log)
        m_log->append(m_name + ":" + kind);
    // Sets the flag either way, so an event that arrives accepted can leave ignored. With
    // acceptMask holding only MousePress, a press is accepted and a release is logged but ignored.
    event->setAccepted(acceptMask & bit);
}

void RecordingFunction::updateFunction(QGraphicsItem *, const QRectF &)
{
    // Counted and not logged, so updates do not disturb the event order that a test compares.
    ++updates;
}

void RecordingFunction::contextMenuEvent(QGraphicsSceneContextMenuEvent *e)
{
    take(e, ContextMenu, "contextMenu");
}

void RecordingFunction::dragEnterEvent(QGraphicsSceneDragDropEvent *e)
{
    take(e, DragEnter, "dragEnter");
}

void RecordingFunction::dragLeaveEvent(QGraphicsSceneDragDropEvent *e)
{
    take(e, DragLeave, "dragLeave");
}

void RecordingFunction::dragMoveEvent(QGraphicsSceneDragDropEvent *e)
{
    take(e, DragMove, "dragMove");
}

void RecordingFunction::dropEvent(QGraphicsSceneDragDropEvent *e)
{
    take(e, Drop, "drop");
}

void RecordingFunction::keyPressEvent(QKeyEvent *e)
{
    take(e, KeyPress, "keyPress");
}

void RecordingFunction::keyReleaseEvent(QKeyEvent *e)
{
    take(e, KeyRelease, "keyRelease");
}

void RecordingFunction::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *e)
{
    take(e, MouseDoubleClick, "doubleClick");
}

void RecordingFunction::mouseMoveEvent(QGraphicsSceneMouseEvent *e)
{
    take(e, MouseMove, "move");
    // Runs after take(), so the hook finds the move already logged and may still change its
    // accepted flag.
    if (onMove)
        onMove(e);
}

void RecordingFunction::mousePressEvent(QGraphicsSceneMouseEvent *e)
{
    take(e, MousePress, "press");
}

void RecordingFunction::mouseReleaseEvent(QGraphicsSceneMouseEvent *e)
{
    take(e, MouseRelease, "release");
}

// Unlike the functions above, the item writes to its log unchecked, so log must not be null.
RecordingItem::RecordingItem(const QRectF &rect, QStringList *log) : QGraphicsRectItem(rect), m_log(log)
{
    // Qt sends key events to the item with the focus, and drag events only to items that accept
    // drops; without these two settings those handlers would not be called.
    setFlag(ItemIsFocusable);
    setAcceptDrops(true);
}

// This and the handlers below accept the event without calling the base class, so the default
// handling does not run. The "item:" prefix sets the entries apart from those of the functions.
void RecordingItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *e)
{
    m_log->append("item:contextMenu");
    e->accept();
}

void RecordingItem::dragEnterEvent(QGraphicsSceneDragDropEvent *e)
{
    m_log->append("item:dragEnter");
    e->accept();
}

void RecordingItem::dragLeaveEvent(QGraphicsSceneDragDropEvent *e)
{
    m_log->append("item:dragLeave");
    e->accept();
}

void RecordingItem::dragMoveEvent(QGraphicsSceneDragDropEvent *e)
{
    m_log->append("item:dragMove");
    e->accept();
}

void RecordingItem::dropEvent(QGraphicsSceneDragDropEvent *e)
{
    m_log->append("item:drop");
    e->accept();
}

void RecordingItem::keyPressEvent(QKeyEvent *e)
{
    m_log->append("item:keyPress");
    e->accept();
}

void RecordingItem::keyReleaseEvent(QKeyEvent *e)
{
    m_log->append("item:keyRelease");
    e->accept();
}

void RecordingItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *e)
{
    m_log->append("item:doubleClick");
    e->accept();
}

void RecordingItem::mouseMoveEvent(QGraphicsSceneMouseEvent *e)
{
    m_log->append("item:move");
    e->accept();
}

// Accepting the press makes the item the scene's mouse grabber, so the moves and the release that
// follow come here too.
void RecordingItem::mousePressEvent(QGraphicsSceneMouseEvent *e)
{
    m_log->append("item:press");
    e->accept();
}

void RecordingItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *e)
{
    m_log->append("item:release");
    e->accept();
}

OwnDock::OwnDock(const QString &title, QWidget *parent) : QZYNDockWidgetBase(title, parent), label(new QLabel(title))
{
    // setWidget() makes the dock the label's owner, so the label is deleted with it.
    setWidget(label);
}

void mouseDrag(QWidget *widget, const QPoint &pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // A move is caused by no button, hence NoButton, while buttons names those held down. The
    // position is in the widget's own coordinates. sendEvent() returns after the handlers have
    // run, so the event can live on the stack.
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons, modifiers);
    QApplication::sendEvent(widget, &move);
}

} // namespace velmotest
