// Cross hairs for any graphics editor scene: while switched on ("Cross
// Hairs"), a horizontal and a vertical line through the last mouse position
// across every view of the scene, a foreground ground item. Starts off;
// nothing is stored and no data is changed.
#pragma once
#include <QPointF>

#include "qzyngraphicseditorfunction.h"
#include "qzyngraphicseditorgrounditem.h"

class QAction;

class QZYNGraphicsCrossHairs : public QZYNGraphicsEditorGroundItem
{
public:
    QZYNGraphicsCrossHairs();
    ~QZYNGraphicsCrossHairs() override;
    // Both lines across the exposed rectangle, a cosmetic one-pixel pen of
    // the painter's colour.
    void paint(QPainter *painter, const QRectF &exposed, QZYNGraphicsEditorView *view) const override;

    QPointF position;
};

class QZYNFuncCrossHairs : public QZYNGraphicsEditorFunction
{
    Q_OBJECT
public:
    explicit QZYNFuncCrossHairs(QZYNGraphicsEditorScene *scene = nullptr, QObject *parent = nullptr);
    ~QZYNFuncCrossHairs() override;

    QZYNGraphicsCrossHairs *crossHairs() const { return m_item; }
    // 1 off, 3 on.
    int state() const { return m_state; }
    QAction *action() const { return m_action; }

    void updateEditor(bool remove) override;
    void updateMainWindow(QMainWindow *window, bool remove) override;
    void updateScene(bool remove) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

    // Moves without a button reach a scene only from views that track the
    // mouse: a function following the pointer switches tracking on in every
    // view of its scene while it follows (another tool may switch it off
    // when it ends, so the function does it again after every change of
    // the editor's functions: follow, connected by updateEditor).
    static void trackMouseMoves(QZYNGraphicsEditorFunction *function);
    static void followFunctionChanges(QZYNGraphicsEditorFunction *function, bool remove);

public slots:
    void activate(bool on);
    void follow();

private:
    QZYNGraphicsCrossHairs *m_item = nullptr;
    int m_state = 1;
    QAction *m_action = nullptr;
};
