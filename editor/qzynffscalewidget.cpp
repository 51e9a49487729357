/*
 * Edits a scaling with a translation through four number fields, and one transform flag through a
 * check box. The factor fields ask the bound tool for the matrix, while the shift fields build it
 * here and need no tool. Both ways end in changeMatrix, and matrixChanged follows only when that
 * reports a change.
 */
#include "qzynffscalewidget.h"

#include "qzyn.h"
#include "qzynvalidator.h"

QZYNffScaleWidget::QZYNffScaleWidget(QWidget *parent, Qt::WindowFlags flags) : QZYNffTransformWidget(parent, flags)
{
    ui.setupUi(this);
    setFormulaFont(ui.m_formula_label);
    ui.m_fx_edit->setValidator(m_factorValidator);
    ui.m_fy_edit->setValidator(m_factorValidator);
    ui.m_dx_edit->setValidator(m_shiftValidator);
    ui.m_dy_edit->setValidator(m_shiftValidator);
    ui.m_reset_button->setEnabled(false);
    ui.m_exec_button->setEnabled(false);
    // Stays hidden until setEXEC gets a value with bit 0x2.
    ui.m_curve_checkbox->setVisible(false);
    connect(ui.m_fx_edit, SIGNAL(editingFinished()), this, SLOT(updateFX()));
    connect(ui.m_fy_edit, SIGNAL(editingFinished()), this, SLOT(updateFY()));
    connect(ui.m_dx_edit, SIGNAL(editingFinished()), this, SLOT(updateDX()));
    connect(ui.m_dy_edit, SIGNAL(editingFinished()), this, SLOT(updateDY()));
    // setChecked does not emit clicked, so updateFlagsUi can set the box without running
    // updateFlags again.
    connect(ui.m_curve_checkbox, SIGNAL(clicked(bool)), this, SLOT(updateFlags()));
    connect(ui.m_reset_button, SIGNAL(clicked()), this, SLOT(resetMatrix()));
    connect(ui.m_exec_button, SIGNAL(clicked()), this, SIGNAL(executeFunction()));
    updateMatrixUi();
}

QZYNffScaleWidget::~QZYNffScaleWidget() = default;

void QZYNffScaleWidget::setEXEC(int enable)
{
    // Bit 0x1 enables Execute and bit 0x2 shows the check box: 3 does both, 2 shows the box with
    // Execute disabled.
    ui.m_exec_button->setEnabled(enable & 0x1);
    ui.m_curve_checkbox->setVisible(enable & 0x2);
}

void QZYNffScaleWidget::setRSET(bool enable)
{
    ui.m_reset_button->setEnabled(enable);
}

void QZYNffScaleWidget::updateMatrixUi()
{
    // m12 and m21 have no field, so a matrix with rotation or shear shows only its diagonal and
    // translation.
    ui.m_fx_edit->setText(m_factorValidator->value(m_matrix.m11()));
    ui.m_fy_edit->setText(m_factorValidator->value(m_matrix.m22()));
    ui.m_dx_edit->setText(m_shiftValidator->value(m_matrix.dx()));
    ui.m_dy_edit->setText(m_shiftValidator->value(m_matrix.dy()));
}

void QZYNffScaleWidget::updateFlagsUi()
{
    ui.m_curve_checkbox->setChecked(m_flags & QZYNffFuncCharTransform::CurveStemControl);
}

void QZYNffScaleWidget::updateFactor(bool x)
{
    QLineEdit *edit = x ? ui.m_fx_edit : ui.m_fy_edit;
    const double v = m_factorValidator->fnumberOrig(edit->text(), x ? m_matrix.m11() : m_matrix.m22());
    // Without a tool the matrix stays as it was, and the typed text is left in the field.
    if (!m_function)
        return;
    // A scaling about the centre of the current selection.
    const QTransform m = glyphMatrix(x ? m_function->scalingMatrix(v, m_matrix.m22())
                                       : m_function->scalingMatrix(m_matrix.m11(), v));
    // Only the two factors go into the tool's call; the form does not add its old dx and dy to the
    // result.
    if (m != m_matrix && changeMatrix(m))
        emit matrixChanged(m_matrix);
}

void QZYNffScaleWidget::updateShift(bool x)
{
    QLineEdit *edit = x ? ui.m_dx_edit : ui.m_dy_edit;
    const double v = m_shiftValidator->fnumberOrig(edit->text(), x ? m_matrix.dx() : m_matrix.dy());
    double sx = 1, sy = 1, dx = 0, dy = 0;
    const bool plain = QZYN::isMatrixShiftScale(m_matrix, sx, sy, dx, dy);
    // An equal value ends the edit only if the matrix is a plain scaling with shift; any other
    // matrix is replaced below by one without rotation or shear.
    if (plain && (x ? dx : dy) == v)
        return;
    // With factors 2 and 2 and a shift of (10, 5), entering 30 for dx gives QTransform(2, 0, 0, 2,
    // 30, 5).
    if (changeMatrix(x ? QTransform(sx, 0, 0, sy, v, dy) : QTransform(sx, 0, 0, sy, dx, v)))
        emit matrixChanged(m_matrix);
}

void QZYNffScaleWidget::updateFX()
{
    updateFactor(true);
}

void QZYNffScaleWidget::updateFY()
{
    updateFactor(false);
}

void QZYNffScaleWidget::updateDX()
{
    updateShift(true);
}

void QZYNffScaleWidget::updateDY()
{
    updateShift(false);
}

void QZYNffScaleWidget::updateFlags()
{
    const int bit = QZYNffFuncCharTransform::CurveStemControl;
    // Only this bit is set or cleared; the other bits of m_flags pass through.
    if (changeFlags(ui.m_curve_checkbox->isChecked() ? (m_flags | bit) : (m_flags & ~bit)))
        emit flagsChanged(m_flags);
}
