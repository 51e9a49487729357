/*
 * Ties an editor function to a graphics scene and supplies default event handlers and two helpers.
 * A scene given at construction goes through init to the scene's addFunction, while setEditorScene
 * is what sets the scene and editor pointers. The event handlers accept their event and do nothing
 * else, and updateFunction and updateScene are empty, so a subclass overrides just what it uses.
 */
#include "qzyngraphicseditorfunction.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "qzyn.h"
#include "qzyngraphicseditorscene.h"

QZYNGraphicsEditorFunction::QZYNGraphicsEditorFunction(QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNEditorFunction(parent)
{
    // The derived part of the object is not built yet, so virtual calls made while the scene
    // registers it do not reach a subclass's overrides.
    init(scene);
}

QZYNGraphicsEditorFunction::~QZYNGraphicsEditorFunction() = default;

void QZYNGraphicsEditorFunction::init(QZYNGraphicsEditorScene *scene)
{
    m_scene = nullptr;
    if (scene)
        scene->addFunction(this);
}

bool QZYNGraphicsEditorFunction::setEditorScene(QZYNGraphicsEditorScene *scene)
{
    m_scene = scene;
    // The editor pointer follows the scene: passing null clears both and returns false.
    setEditorPointer(scene ? scene->editor() : nullptr);
    return scene != nullptr;
}

void QZYNGraphicsEditorFunction::updateFunction(QGraphicsItem *, const QRectF &)
{
}

void QZYNGraphicsEditorFunction::updateScene(bool)
{
}

void QZYNGraphicsEditorFunction::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    event->accept();
}

void QZYNGraphicsEditorFunction::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    event->accept();
}

void QZYNGraphicsEditorFunction::dragLeaveEvent(QGraphicsSceneDragDropEvent *event)
{
    event->accept();
}

void QZYNGraphicsEditorFunction::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    event->accept();
}

void QZYNGraphicsEditorFunction::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    event->accept();
}

void QZYNGraphicsEditorFunction::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}

void QZYNGraphicsEditorFunction::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
}

void QZYNGraphicsEditorFunction::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
}

void QZYNGraphicsEditorFunction::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
}

void QZYNGraphicsEditorFunction::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
}

void QZYNGraphicsEditorFunction::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
}

QPointF QZYNGraphicsEditorFunction::mouseMoveSceneShift(const QGraphicsSceneMouseEvent *event, Qt::MouseButton button,
                                                        bool toAxis)
{
    // Measured from the press of that button, so the result is the whole drag and not the last
    // step. With toAxis a shift of (8, 3) becomes (8, 0).
    QPointF shift = event->scenePos() - event->buttonDownScenePos(button);
    if (toAxis)
        QZYN::movePointToNearestAxis(shift);
    return shift;
}

QLabel *QZYNGraphicsEditorFunction::makeMainWindowStatusLabel(QMainWindow *window, const QString &name,
                                                              const char *signal, bool show, bool remove)
{
    if (!window)
        return nullptr;
    const QString id = idString(name, editorId(), number());
    // statusBar() creates a bar when the window has none, so removal only looks for an existing
    // one.
    QStatusBar *bar = remove ? window->findChild<QStatusBar *>() : window->statusBar();
    QLabel *label = bar ? bar->findChild<QLabel *>(id) : nullptr;
    if (remove) {
        if (label) {
            // removeWidget takes the label out of the bar without deleting it, hence the delete
            // that follows.
            bar->removeWidget(label);
            delete label;
        }
        return nullptr;
    }
    if (label) {
        // Only the connections between this function and the label: the
        // caller connects afresh.
        QObject::disconnect(this, nullptr, label, nullptr);
        QObject::disconnect(label, nullptr, this, nullptr);
    } else {
        label = new QLabel(bar);
        // The object name is how later calls, for an update or for removal, find this label again.
        label->setObjectName(id);
        bar->addWidget(label, 0);
    }
    // Applied to a reused label too, so a repeated call can show or hide it.
    label->setVisible(show);
    if (signal)
        QZYN::updateConnection(this, signal, label, SLOT(setText(const QString &)), true);
    return label;
}
