// The Shift tool, the glyph editor's default tool: with "Shift" or "Shift
// Smooth" checked a left drag moves the selected points (one undo step for
// the drag; Alt and Ctrl switch to the tangential and section shift, Shift
// snaps to the nearer axis), the arrow keys move them in steps of the arrow
// base (10 times with Shift, 100 with Alt), a middle click changes the label
// of the point under the pointer or inserts one, and a right release
// repeats the last shift. Its form also edits the arrow base and the
// offsets of "Paste && Shift", which it stores.
#pragma once
#include "qzynfffunccharedit.h"
#include "qzynfffuncchartransform.h"

struct rwb_data;
class QAction;

class QZYNffFuncCharShift : public QZYNffFuncCharTransform
{
    Q_OBJECT
public:
    using ShiftPasteParameter = QZYNffFuncCharEdit::ShiftPasteParameter;

    QZYNffFuncCharShift(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                        QObject *parent = nullptr);
    ~QZYNffFuncCharShift() override;

    void init() override;

    QAction *shiftAction() const { return m_shift; }
    QAction *smoothAction() const { return m_smooth; }
    int arrowBase() const { return m_arrowBase; }
    int axisLocks() const { return m_axisLocks; }
    const ShiftPasteParameter &other() const { return m_other; }
    bool isDragging() const { return m_drag.outline != nullptr; }

    void updateShortcuts() override;
    void updateEditor(bool remove) override;
    void updateMainWindow(QMainWindow *window, bool remove) override;
    void settingsIO(QZYNSettings::IOMode mode) override;
    void updateFunction(QGraphicsItem *item, const QRectF &rect) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void updateCharacterFunction(double oldBody, double newBody) override;
    using QZYNffFuncCharTransform::updateCharacterFunction;

signals:
    void otherChanged(int arrowbase, int xyflags, const QZYNffFuncCharEdit::ShiftPasteParameter &p);

public slots:
    void updateActivity();
    void setOther(int arrowbase, int xyflags, const QZYNffFuncCharEdit::ShiftPasteParameter &p);

private:
    void changeLabelOrInsert(const QGraphicsSceneMouseEvent *event);
    // Ends a drag whose outline is gone: nothing applied, no undo step, its
    // copy freed.
    void dropDrag();

    bool m_armed = false;
    rwb_data *m_dragCopy = nullptr;
    OutlineDrag m_drag;
    int m_savedSelMode = 0;
    int m_arrowBase = 1;
    int m_axisLocks = 0;
    ShiftPasteParameter m_other{QZYNffFuncCharEdit::DefaultShiftPasteX, QZYNffFuncCharEdit::DefaultShiftPasteY};
    ShiftPasteParameter m_otherReference{QZYNffFuncCharEdit::DefaultShiftPasteX,
                                         QZYNffFuncCharEdit::DefaultShiftPasteY};
    QAction *m_smooth = nullptr;
    QAction *m_shift = nullptr;
};
