// The Shift tool's form: the pending shift (dx, dy in glyph units, an axis
// locked by unchecking its box), the arrow-key step base and the offsets of
// "Paste && Shift", with Reset and Execute Shift.
#pragma once
#include "qzynvalidator.h"
#include "qzynfffunccharedit.h"
#include "qzynfftransformwidget.h"
#include "ui_qzynffshiftsetup.h"

class QZYNffShiftWidget : public QZYNffTransformWidget
{
    Q_OBJECT
public:
    // The types of the arrow base and shift-paste offset fields; the settings
    // read them against them too.
    static constexpr QZYNValueType ArrowBaseField{5, 1, 0};
    static constexpr QZYNValueType OffsetField{19, 1, 0};
    using ShiftPasteParameter = QZYNffFuncCharEdit::ShiftPasteParameter;

    explicit QZYNffShiftWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffShiftWidget() override;

    Ui_QZYNffShiftSetup ui;

    int arrowBase() const { return m_arrowBase; }
    int axisLocks() const { return m_axisLocks; }
    const ShiftPasteParameter &other() const { return m_other; }

    void setEXEC(int enable) override;
    void setRSET(bool enable) override;
    void updateMatrixUi() override;

    bool changeOther(int arrowbase, int xyflags, const ShiftPasteParameter &p);

signals:
    void otherChanged(int arrowbase, int xyflags, const QZYNffFuncCharEdit::ShiftPasteParameter &p);

public slots:
    void updateDX();
    void updateDY();
    void updateOther();
    void setOther(int arrowbase, int xyflags, const QZYNffFuncCharEdit::ShiftPasteParameter &p);

private:
    void updateOtherUi();
    // The translation with one component replaced (the other one of the
    // current translation, 0 when the matrix is not a pure translation).
    void updateShift(bool x);

    int m_arrowBase = 1;
    int m_axisLocks = 0;
    ShiftPasteParameter m_other{QZYNffFuncCharEdit::DefaultShiftPasteX, QZYNffFuncCharEdit::DefaultShiftPasteY};
    QZYNValidator *m_arrowBaseValidator = nullptr;
    QZYNValidator *m_offsetValidator = nullptr;
};
