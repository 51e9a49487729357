// The canvas of the editor framework: a graphics scene with an embedded
// editor that offers every mouse, key, drag-and-drop and context-menu event
// to the editor's graphics functions in registration order (by their
// activity masks) before or instead of the ordinary scene handling; it keeps
// the ground items the views paint behind and in front of the items, grows
// its scene rectangle as items change and tells the functions of every item
// change.
#pragma once
#include <QGraphicsScene>
#include <QList>
#include <QPointer>
#include <QVector>

#include "qzyneditor.h"

class QGraphicsSceneEvent;
class QGraphicsView;
class QZYNEditorFunction;
class QZYNGraphicsEditorFunction;
class QZYNGraphicsEditorGroundItem;
class QZYNGraphicsEditorView;

class QZYNGraphicsEditorScene : public QGraphicsScene
{
    Q_OBJECT
public:
    using GroundItems = QVector<QZYNGraphicsEditorGroundItem *>;

    explicit QZYNGraphicsEditorScene(QObject *parent = nullptr);
    ~QZYNGraphicsEditorScene() override;

    QZYNEditor *editor() { return &m_editor; }
    const QZYNEditor *editor() const { return &m_editor; }

    // Registers a function with the embedded editor (moving a graphics
    // function from its previous scene first); windows and views build its
    // parts only after its scene is set. False for null.
    bool addFunction(QZYNEditorFunction *function);
    bool removeFunction(QZYNEditorFunction *function);
    void clearFunctions();
    // The editor's graphics functions, in registration order.
    QList<QZYNGraphicsEditorFunction *> graphicsFunctions() const;

    void addEditorItem(QGraphicsItem *item);
    // A changed area of an item (item coordinates): the scene rectangle
    // grows over it, with repaint it is repainted, every function is told.
    void itemUpdate(QGraphicsItem *item, const QRectF &rect, bool repaint);
    void tellFunctionsItemChanged(QGraphicsItem *item, const QRectF &rect);
    virtual void fitSceneRect(QRectF rect);
    void resetSceneRect();

    void addBackgroundItem(QZYNGraphicsEditorGroundItem *item);
    void addForegroundItem(QZYNGraphicsEditorGroundItem *item);
    void removeGroundItem(QZYNGraphicsEditorGroundItem *item);
    void clearGroundItems(GroundItems &list);
    void drawGroundItems(const GroundItems &list, QZYNGraphicsEditorView *view, QPainter *painter,
                         const QRectF &exposed) const;
    GroundItems &backgroundItems() { return m_background; }
    GroundItems &foregroundItems() { return m_foreground; }

    // The view of this scene whose viewport the event came from, or null.
    QGraphicsView *findEventView(const QGraphicsSceneEvent *event) const;
    // A pick tolerance of pixels (-1: the editor's point pick tolerance) in
    // scene units through the event's view; the pixel count without a view.
    double sceneTol(const QGraphicsSceneEvent *event, int pixels) const;

    // Set while any editor scene handles a mouse move; a move arriving then is dropped.
    static bool inMouseMove() { return bInMouseMove; }

signals:
    void groundChanged(QZYNGraphicsEditorGroundItem *item);

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QList<QPointer<QZYNGraphicsEditorFunction>> walk() const;
    void endDrag(QGraphicsSceneDragDropEvent *event, int bit,
                 void (QZYNGraphicsEditorFunction::*handler)(QGraphicsSceneDragDropEvent *));

    GroundItems m_background;
    GroundItems m_foreground;
    QZYNEditor m_editor;
    static bool bInMouseMove;
};
