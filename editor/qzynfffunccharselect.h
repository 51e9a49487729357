// The selection modes of the glyph editor: points, contours, contour groups
// or the whole character, "Select All" / "Deselect All", and the canvas
// gestures that select: a left click picks the point under the pointer
// (Ctrl toggles, Shift extends), a double click takes the contour of the
// nearest point, and a press away from every point starts a rubber band
// whose rectangle selects at the release. A press on a point that is
// selected afterwards is left to the next function (the Shift tool), which
// then drags the selection.
#pragma once
#include "qzynffcharacterfunction.h"

class QAction;
class QActionGroup;

class QZYNffFuncCharSelect : public QZYNffCharacterFunction
{
    Q_OBJECT
public:
    // Bits of the mouse state.
    enum State { Pressed = 0x01, DoubleClicked = 0x02, RubberBand = 0x04, CtrlHeld = 0x08, ShiftHeld = 0x10 };

    QZYNffFuncCharSelect(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                         QObject *parent = nullptr);
    ~QZYNffFuncCharSelect() override;

    void init() override;

    int state() const { return m_state; }
    QAction *modeAction(int mode) const;
    QAction *selectAllAction() const { return m_selectAll; }

    void updateShortcuts() override;
    void updateMainWindow(QMainWindow *window, bool remove) override;
    void updateGraphicsView(QGraphicsView *view, bool remove) override;
    void updateCharacterFunction() override;
    using QZYNffCharacterFunction::updateCharacterFunction;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

    // Keyboard modifiers as request bits: none 0x08, Ctrl 0x10, Shift 0x20,
    // Ctrl+Shift 0x30; any other combination 0.
    int pointingDeviceModifierFlags(Qt::KeyboardModifiers modifiers) const;

public slots:
    void setSelectionMode(QAction *action);

private:
    void updateActionsChecked();
    // The outline's new selection for a request, installed inside an edit
    // bracket when it differs; the request word with the outline's result
    // bits (unchanged without an outline).
    int select(int request, const QPointF &pos, const QPointF &pos2, double tolerance);

    int m_state = 0;
    QActionGroup *m_modeGroup = nullptr;
    QAction *m_points = nullptr;
    QAction *m_contours = nullptr;
    QAction *m_groups = nullptr;
    QAction *m_character = nullptr;
    QAction *m_selectAll = nullptr;
};
