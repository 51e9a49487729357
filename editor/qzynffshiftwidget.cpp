/*
 * Edits a pending translation together with the axis locks, the arrow-key step and the paste
 * offsets. The shift fields go through updateShift; the check boxes and the remaining fields share
 * updateOther, which reads them all, stores them with changeOther and then clears the translation
 * of a locked axis. In m_axisLocks bit 0x1 stands for x and 0x2 for y, and a set bit shows as an
 * unchecked box with a disabled field.
 */
#include "qzynffshiftwidget.h"

#include <QFont>

#include "qzyn.h"
#include "qzynvalidator.h"

QZYNffShiftWidget::QZYNffShiftWidget(QWidget *parent, Qt::WindowFlags flags) : QZYNffTransformWidget(parent, flags)
{
    ui.setupUi(this);
    setFormulaFont(ui.m_formula_label);
    // Both validators must exist before the two update calls at the end, which format numbers
    // through them.
    m_arrowBaseValidator = new QZYNValidator(this, ArrowBaseField);
    m_offsetValidator = new QZYNValidator(this, OffsetField);
    ui.m_dx_edit->setValidator(m_shiftValidator);
    ui.m_dy_edit->setValidator(m_shiftValidator);
    ui.m_arrowbase_edit->setValidator(m_arrowBaseValidator);
    ui.m_shiftpastex_edit->setValidator(m_offsetValidator);
    ui.m_shiftpastey_edit->setValidator(m_offsetValidator);
    ui.m_reset_button->setEnabled(false);
    ui.m_exec_button->setEnabled(false);
    connect(ui.m_dx_edit, SIGNAL(editingFinished()), this, SLOT(updateDX()));
    connect(ui.m_dy_edit, SIGNAL(editingFinished()), this, SLOT(updateDY()));
    connect(ui.m_dx_checkbox, SIGNAL(clicked()), this, SLOT(updateOther()));
    connect(ui.m_dy_checkbox, SIGNAL(clicked()), this, SLOT(updateOther()));
    connect(ui.m_arrowbase_edit, SIGNAL(editingFinished()), this, SLOT(updateOther()));
    connect(ui.m_shiftpastex_edit, SIGNAL(editingFinished()), this, SLOT(updateOther()));
    connect(ui.m_shiftpastey_edit, SIGNAL(editingFinished()), this, SLOT(updateOther()));
    connect(ui.m_reset_button, SIGNAL(clicked()), this, SLOT(resetMatrix()));
    connect(ui.m_exec_button, SIGNAL(clicked()), this, SIGNAL(executeFunction()));
    updateMatrixUi();
    updateOtherUi();
}

QZYNffShiftWidget::~QZYNffShiftWidget() = default;

void QZYNffShiftWidget::setEXEC(int enable)
{
    ui.m_exec_button->setEnabled(enable != 0);
}

void QZYNffShiftWidget::setRSET(bool enable)
{
    ui.m_reset_button->setEnabled(enable);
}

void QZYNffShiftWidget::updateMatrixUi()
{
    ui.m_dx_edit->setText(m_shiftValidator->value(m_matrix.dx()));
    ui.m_dy_edit->setText(m_shiftValidator->value(m_matrix.dy()));
}

void QZYNffShiftWidget::updateShift(bool x)
{
    double dx = 0, dy = 0;
    const bool shift = QZYN::isMatrixShift(m_matrix, dx, dy);
    QLineEdit *edit = x ? ui.m_dx_edit : ui.m_dy_edit;
    const double v = m_shiftValidator->fnumberOrig(edit->text(), x ? m_matrix.dx() : m_matrix.dy());
    // An equal value ends the edit only if the matrix is already a pure translation; any other
    // matrix is replaced below, which drops its scaling or rotation.
    if (shift && (x ? dx : dy) == v)
        return;
    // With a shift of (10, 5), entering 20 for dy gives (10, 20).
    if (changeMatrix(x ? QTransform(1, 0, 0, 1, v, dy) : QTransform(1, 0, 0, 1, dx, v)))
        emit matrixChanged(m_matrix);
}

void QZYNffShiftWidget::updateDX()
{
    updateShift(true);
}

void QZYNffShiftWidget::updateDY()
{
    updateShift(false);
}

void QZYNffShiftWidget::updateOther()
{
    bool ok = false;
    int base = m_arrowBaseValidator->inumber(ui.m_arrowbase_edit->text(), &ok);
    // An unreadable step keeps the current one, and changeOther writes it back into the field.
    if (!ok)
        base = m_arrowBase;
    // The box that was just clicked settles the case where both are off. On a direct call sender()
    // is null and neither box counts as clicked.
    const QObject *clicked = sender();
    const bool dxOn = ui.m_dx_checkbox->isChecked(), dyOn = ui.m_dy_checkbox->isChecked();
    int locks = 0;
    // An unchecked box locks its axis if the other box is on or if it was itself just clicked, so
    // at most one axis gets locked here. With y locked, unchecking dx leaves both boxes off: locks
    // becomes 0x1, and updateOtherUi checks dy again.
    if (!dxOn && (dyOn || clicked == ui.m_dx_checkbox))
        locks |= 0x1;
    if (!dyOn && (dxOn || clicked == ui.m_dy_checkbox))
        locks |= 0x2;
    // Starting from the stored offsets lets an unreadable field keep its value while the other one
    // is still taken.
    ShiftPasteParameter p = m_other;
    double v = m_offsetValidator->fnumber(ui.m_shiftpastex_edit->text(), &ok);
    if (ok)
        p.x = v;
    v = m_offsetValidator->fnumber(ui.m_shiftpastey_edit->text(), &ok);
    if (ok)
        p.y = v;
    // A copy is changed, so that changeMatrix can compare it with m_matrix and report whether
    // anything moved.
    QTransform m = m_matrix;
    double dx = 0, dy = 0;
    if (QZYN::isMatrixShift(m, dx, dy)) {
        // On a pure translation translate() simply adds: (10, 5) with x locked becomes (0, 5).
        if (locks & 0x1)
            m.translate(-dx, 0);
        if (locks & 0x2)
            m.translate(0, -dy);
    }
    if (changeOther(base, locks, p))
        emit otherChanged(m_arrowBase, m_axisLocks, m_other);
    // The locks are stored by now, so a receiver of matrixChanged reads the new ones from
    // axisLocks().
    if (changeMatrix(m))
        emit matrixChanged(m_matrix);
}

// Returns true only when new values were stored, and emits nothing itself; the callers send
// otherChanged.
bool QZYNffShiftWidget::changeOther(int arrowbase, int xyflags, const ShiftPasteParameter &p)
{
    if (arrowbase == m_arrowBase && xyflags == m_axisLocks && PEqual(p, m_other)) {
        // The fields may show a typed value that was refused or repaired.
        updateOtherUi();
        return false;
    }
    m_arrowBase = arrowbase;
    m_axisLocks = xyflags;
    m_other = p;
    updateOtherUi();
    return true;
}

void QZYNffShiftWidget::setOther(int arrowbase, int xyflags, const QZYNffFuncCharEdit::ShiftPasteParameter &p)
{
    // Values equal to the stored ones send no signal, so a receiver that hands the same values
    // back starts no loop.
    if (changeOther(arrowbase, xyflags, p))
        emit otherChanged(m_arrowBase, m_axisLocks, m_other);
}

void QZYNffShiftWidget::updateOtherUi()
{
    ui.m_dx_checkbox->setChecked(!(m_axisLocks & 0x1));
    ui.m_dy_checkbox->setChecked(!(m_axisLocks & 0x2));
    // The fields take their state from the boxes, so the boxes must be set first.
    ui.m_dx_edit->setEnabled(ui.m_dx_checkbox->isChecked());
    ui.m_dy_edit->setEnabled(ui.m_dy_checkbox->isChecked());
    ui.m_arrowbase_edit->setText(m_arrowBaseValidator->value(m_arrowBase));
    ui.m_shiftpastex_edit->setText(m_offsetValidator->value(m_other.x));
    ui.m_shiftpastey_edit->setText(m_offsetValidator->value(m_other.y));
}
