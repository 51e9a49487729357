// Quick Mode: fast point editing with the mouse. The left button grabs the
// point nearest the pointer, at any distance, snaps it to the pointer and
// drags it (with Shift only along the axis of the larger movement), one
// undo step "shift point" for the whole drag; the middle button inserts a
// point, the right one deletes the nearest point, Ctrl with the left one
// changes its label, Ctrl with the middle one inserts an on-contour point
// and Ctrl with the right one moves the nearest point onto the contour at
// the pointer. No point stays selected while the mode is on.
#pragma once
#include "qzynffcharacterfunction.h"

class QAction;
struct rwb_data;

class QZYNffFuncCharQuickMode : public QZYNffCharacterFunction
{
    Q_OBJECT
public:
    QZYNffFuncCharQuickMode(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                            QObject *parent = nullptr);
    ~QZYNffFuncCharQuickMode() override;

    void init() override;

    QAction *quickAction() const { return m_action; }
    bool isDragging() const { return m_drag.outline != nullptr; }

    void updateShortcuts() override;
    void updateEditor(bool remove) override;
    void updateMainWindow(QMainWindow *window, bool remove) override;
    void updateFunction(QGraphicsItem *item, const QRectF &rect) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

public slots:
    void updateActivity();

private:
    void startDrag(const QGraphicsSceneMouseEvent *event);
    // Ends a drag: its copies freed; a drag whose outline was replaced or
    // that left it as it was before the press commits nothing.
    void endDrag(bool commit);

    QAction *m_action = nullptr;
    QZYNOutlineSelection m_related;
    OutlineDrag m_drag;
    // The outline right after the press, the start of every move.
    rwb_data *m_saved = nullptr;
    // The outline before the press.
    rwb_data *m_before = nullptr;
};
