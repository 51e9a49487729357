/*
 * Shows the six elements of the base class's matrix in line edits and turns each finished edit
 * into a new matrix. Every field slot goes through updateElement, which reads one field, rebuilds
 * the whole transform and emits matrixChanged when changeMatrix accepts it. In the other direction
 * updateMatrixUi writes the matrix back into all the fields. The two buttons start disabled and
 * are switched through setEXEC and setRSET.
 */
#include "qzynffaffinewidget.h"

#include "qzynvalidator.h"

namespace {

// The index order here must match the edits and e arrays in updateElement, or a field would change
// the wrong element.
double element(const QTransform &m, int i)
{
    const double e[6] = {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()};
    return e[i];
}

} // namespace

QZYNffAffineWidget::QZYNffAffineWidget(QWidget *parent, Qt::WindowFlags flags) : QZYNffTransformWidget(parent, flags)
{
    ui.setupUi(this);
    setFormulaFont(ui.m_formula_label, 9);
    for (QLineEdit *e : {ui.m_m11_edit, ui.m_m21_edit, ui.m_m22_edit, ui.m_m12_edit})
        e->setValidator(m_factorValidator);
    ui.m_dx_edit->setValidator(m_shiftValidator);
    ui.m_dy_edit->setValidator(m_shiftValidator);
    ui.m_reset_button->setEnabled(false);
    ui.m_exec_button->setEnabled(false);
    connect(ui.m_m11_edit, SIGNAL(editingFinished()), this, SLOT(updateM11()));
    connect(ui.m_m21_edit, SIGNAL(editingFinished()), this, SLOT(updateM21()));
    connect(ui.m_m22_edit, SIGNAL(editingFinished()), this, SLOT(updateM22()));
    connect(ui.m_m12_edit, SIGNAL(editingFinished()), this, SLOT(updateM12()));
    connect(ui.m_dx_edit, SIGNAL(editingFinished()), this, SLOT(updateDX()));
    connect(ui.m_dy_edit, SIGNAL(editingFinished()), this, SLOT(updateDY()));
    connect(ui.m_reset_button, SIGNAL(clicked()), this, SLOT(resetMatrix()));
    connect(ui.m_exec_button, SIGNAL(clicked()), this, SIGNAL(executeFunction()));
    // The fields start out showing the inherited matrix, not empty text.
    updateMatrixUi();
}

QZYNffAffineWidget::~QZYNffAffineWidget() = default;

void QZYNffAffineWidget::setEXEC(int enable)
{
    ui.m_exec_button->setEnabled(enable != 0);
}

void QZYNffAffineWidget::setRSET(bool enable)
{
    ui.m_reset_button->setEnabled(enable);
}

void QZYNffAffineWidget::updateMatrixUi()
{
    ui.m_m11_edit->setText(m_factorValidator->value(m_matrix.m11()));
    ui.m_m12_edit->setText(m_factorValidator->value(m_matrix.m12()));
    ui.m_m21_edit->setText(m_factorValidator->value(m_matrix.m21()));
    ui.m_m22_edit->setText(m_factorValidator->value(m_matrix.m22()));
    ui.m_dx_edit->setText(m_shiftValidator->value(m_matrix.dx()));
    ui.m_dy_edit->setText(m_shiftValidator->value(m_matrix.dy()));
}

void QZYNffAffineWidget::updateElement(int i)
{
    QLineEdit *const edits[6] = {ui.m_m11_edit, ui.m_m12_edit, ui.m_m21_edit, ui.m_m22_edit, ui.m_dx_edit,
                                 ui.m_dy_edit};
    // Elements 0 to 3 are factors and 4 and 5 are shifts, so index 4 (dx) is read with the shift
    // validator.
    const QZYNValidator *validator = i < 4 ? m_factorValidator : m_shiftValidator;
    const double old = element(m_matrix, i);
    const double v = validator->fnumberOrig(edits[i]->text(), old);
    // editingFinished also comes when a field merely loses focus, so an unchanged value must end
    // here without a signal.
    if (v == old)
        return;
    double e[6] = {m_matrix.m11(), m_matrix.m12(), m_matrix.m21(), m_matrix.m22(), m_matrix.dx(), m_matrix.dy()};
    e[i] = v;
    // QTransform takes its six arguments in the same order as the array: m11, m12, m21, m22, dx,
    // dy.
    if (changeMatrix(QTransform(e[0], e[1], e[2], e[3], e[4], e[5])))
        emit matrixChanged(m_matrix);
}

void QZYNffAffineWidget::updateM11()
{
    updateElement(0);
}

void QZYNffAffineWidget::updateM21()
{
    updateElement(2);
}

void QZYNffAffineWidget::updateM22()
{
    updateElement(3);
}

void QZYNffAffineWidget::updateM12()
{
    updateElement(1);
}

void QZYNffAffineWidget::updateDX()
{
    updateElement(4);
}

void QZYNffAffineWidget::updateDY()
{
    updateElement(5);
}
