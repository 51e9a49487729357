/*
 * Draws a horizontal and a vertical line through the mouse position as a foreground item of the
 * scene, switched by a menu action. An m_state of 3 means on and activate() writes 1 for off; the
 * MouseMove activity is switched along with it. updateScene makes and deletes the item, and
 * mouseMoveEvent moves it. The tracking helpers take the function as a parameter and turn on mouse
 * tracking in the views of its scene.
 */
#include "qzynfunccrosshairs.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QToolBar>

#include "qzyn.h"
#include "qzyneditor.h"
#include "qzyngraphicseditorscene.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

} // namespace

QZYNGraphicsCrossHairs::QZYNGraphicsCrossHairs()
{
    setDrawing(true);
}

QZYNGraphicsCrossHairs::~QZYNGraphicsCrossHairs() = default;

void QZYNGraphicsCrossHairs::paint(QPainter *painter, const QRectF &r, QZYNGraphicsEditorView *view) const
{
    if (!painter || !view)
        return;
    painter->save();
    // A pen of scene units would be millimetres wide in a zoomed view.
    QPen pen(painter->pen().color());
    pen.setWidth(1);
    pen.setCosmetic(true);
    painter->setPen(pen);
    // Both lines span all of r: for x from 0 to 100 and a position of (30, 40), this one runs from
    // (0, 40) to (100, 40).
    painter->drawLine(QPointF(r.x(), position.y()), QPointF(r.x() + r.width(), position.y()));
    painter->drawLine(QPointF(position.x(), r.y()), QPointF(position.x(), r.y() + r.height()));
    painter->restore();
}

QZYNFuncCrossHairs::QZYNFuncCrossHairs(QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNGraphicsEditorFunction(scene, parent)
{
    m_action = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "Cross Hairs")), SLOT(activate(bool)),
                                    m_state, false, true);
    m_action->setIcon(QIcon(":/switch.png"));
    changeActivity(m_state == 3 ? int(MouseMove) : 0);
}

QZYNFuncCrossHairs::~QZYNFuncCrossHairs() = default;

void QZYNFuncCrossHairs::trackMouseMoves(QZYNGraphicsEditorFunction *f)
{
    if (!f || !(f->activity() & MouseMove) || !f->editorScene())
        return;
    // Without tracking, Qt sends a widget move events only while a button is held. Tracking is
    // only turned on here, as other functions may need it too.
    for (QGraphicsView *v : f->editorScene()->views())
        v->viewport()->setMouseTracking(true);
}

void QZYNFuncCrossHairs::followFunctionChanges(QZYNGraphicsEditorFunction *f, bool remove)
{
    // Connects follow() to the editor's functionChanged, or disconnects it when remove is true, so
    // that tracking is checked again after each such signal.
    if (f && f->editor())
        QZYN::updateConnection(f->editor(), SIGNAL(functionChanged(QZYNEditorFunction *, bool)), f, SLOT(follow()),
                               !remove);
}

void QZYNFuncCrossHairs::follow()
{
    trackMouseMoves(this);
}

void QZYNFuncCrossHairs::updateEditor(bool remove)
{
    followFunctionChanges(this, remove);
}

void QZYNFuncCrossHairs::updateMainWindow(QMainWindow *window, bool remove)
{
    if (!window)
        return;
    if (!remove)
        m_action->setChecked(m_state == 3);
    const QStringList path{fn(QT_TRANSLATE_NOOP("FN", "&View")), fn(QT_TRANSLATE_NOOP("FN", "C&oordinates"))};
    updateMainWindowEntries(window, path, fn(QT_TRANSLATE_NOOP("FN", "View")), {m_action}, remove);
}

void QZYNFuncCrossHairs::updateScene(bool remove)
{
    QZYNGraphicsEditorScene *s = editorScene();
    if (remove) {
        // The item leaves the scene while it still exists and is deleted afterwards; without a
        // scene it is just deleted.
        if (m_item && s)
            s->removeGroundItem(m_item);
        delete m_item;
        m_item = nullptr;
        return;
    }
    // A repeated call reuses the item.
    if (!m_item)
        m_item = new QZYNGraphicsCrossHairs;
    // Bit 0x2 is set in 3 and clear in 1, so an item made while the function is off stays undrawn.
    m_item->setDrawing(m_state & 2);
    if (s)
        s->addForegroundItem(m_item);
}

void QZYNFuncCrossHairs::activate(bool on)
{
    // A call with the present state does nothing, so setting the action's check mark from m_state
    // causes no change.
    if (on == (m_state == 3))
        return;
    // Without an item only activity and state change; updateScene applies the state once it makes
    // one.
    if (m_item && m_item->beginEdit()) {
        m_item->setDrawing(on);
        m_item->endEdit();
    }
    changeActivity(on, MouseMove);
    // Set before announceChange, so that whoever reacts to it finds the new state.
    m_state = on ? 3 : 1;
    announceChange();
}

void QZYNFuncCrossHairs::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_item && m_item->beginEdit()) {
        // Scene coordinates are what paint() draws in, so the position needs no conversion.
        m_item->position = event->scenePos();
        m_item->endEdit();
    }
}
