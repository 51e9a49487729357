// The base of every editor function that lives on a graphics editor scene:
// the scene, the event handlers the scene's dispatch calls (each default
// accepts the event, so a function that subscribes to an event kind without
// handling it takes that kind from the functions after it), the item-change
// and scene hooks, and two helpers.
#pragma once
#include <QPointF>
#include <QRectF>

#include "qzyneditorfunction.h"

class QGraphicsItem;
class QGraphicsSceneContextMenuEvent;
class QGraphicsSceneDragDropEvent;
class QGraphicsSceneMouseEvent;
class QKeyEvent;
class QLabel;
class QZYNGraphicsEditorScene;

class QZYNGraphicsEditorFunction : public QZYNEditorFunction
{
    Q_OBJECT
    friend class QZYNGraphicsEditorScene;

public:
    explicit QZYNGraphicsEditorFunction(QZYNGraphicsEditorScene *scene = nullptr, QObject *parent = nullptr);
    ~QZYNGraphicsEditorFunction() override;

    // The function's own init() beside the registration below.
    using QZYNEditorFunction::init;
    // Registers with the scene when one is given.
    void init(QZYNGraphicsEditorScene *scene);
    // Points the function at a scene and its editor without registering it.
    bool setEditorScene(QZYNGraphicsEditorScene *scene);
    QZYNGraphicsEditorScene *editorScene() const { return m_scene; }
    // Whether the function accepted the last drag enter it was offered.
    bool dragAccepted() const { return m_dragAccepted; }

    virtual void updateFunction(QGraphicsItem *item, const QRectF &rect);
    virtual void updateScene(bool bclean);
    virtual void contextMenuEvent(QGraphicsSceneContextMenuEvent *event);
    virtual void dragEnterEvent(QGraphicsSceneDragDropEvent *event);
    virtual void dragLeaveEvent(QGraphicsSceneDragDropEvent *event);
    virtual void dragMoveEvent(QGraphicsSceneDragDropEvent *event);
    virtual void dropEvent(QGraphicsSceneDragDropEvent *event);
    virtual void keyPressEvent(QKeyEvent *event);
    virtual void keyReleaseEvent(QKeyEvent *event);
    virtual void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event);
    virtual void mouseMoveEvent(QGraphicsSceneMouseEvent *event);
    virtual void mousePressEvent(QGraphicsSceneMouseEvent *event);
    virtual void mouseReleaseEvent(QGraphicsSceneMouseEvent *event);

    // The event's scene position minus where the button went down; with
    // toAxis the smaller coordinate becomes 0.
    static QPointF mouseMoveSceneShift(const QGraphicsSceneMouseEvent *event, Qt::MouseButton button, bool toAxis);
    // The function's status-bar label named after name: found or made (shown
    // or hidden, its text following the function's signal), or deleted.
    QLabel *makeMainWindowStatusLabel(QMainWindow *window, const QString &name, const char *signal, bool show,
                                      bool remove);

private:
    bool m_dragAccepted = false;
    QZYNGraphicsEditorScene *m_scene = nullptr;
};
