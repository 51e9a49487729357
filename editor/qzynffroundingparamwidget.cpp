/*
 * Moves a RoundingParam between its twelve floats and twelve line edits. fields() and edits() list
 * the two sides in the same order, and getP and setP pair them by index. A finished edit calls the
 * inherited tellParameter slot, and tellP passes a record on as parameterChanged.
 */
#include "qzynffroundingparamwidget.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "qzynvalidator.h"

namespace {

// The record's twelve floats in their order.
std::array<float *, 12> fields(RoundingParam &p)
{
    // The order must match edits() entry by entry: index 8 is the double-corner minimum distance
    // in both. The pointers lead into p and hold only while it lives.
    return {&p.rad_out_con_out_cor, &p.rad_out_con_inn_cor, &p.rad_out_min_angle, &p.rad_out_max_angle,
            &p.rad_inn_con_out_cor, &p.rad_inn_con_inn_cor, &p.rad_inn_min_angle, &p.rad_inn_max_angle,
            &p.dbl_cor_min_dist,    &p.dbl_cor_max_dist,    &p.dbl_cor_overhang,  &p.dbl_cor_factor};
}

} // namespace

QZYNffRoundingParamWidget::QZYNffRoundingParamWidget(QWidget *parent, Qt::WindowFlags flags)
    : QZYNParameterWidget(parent, flags)
{
    // A name set earlier is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QZYNffRoundingSetup"));
    m_validator = new QZYNValidator(this, ValueField);
    for (QLineEdit *e : edits()) {
        e->setValidator(m_validator);
        connect(e, SIGNAL(editingFinished()), this, SLOT(tellParameter()));
    }
    connect(ui.m_exec_button, SIGNAL(clicked()), this, SIGNAL(executeFunction()));
}

QZYNffRoundingParamWidget::~QZYNffRoundingParamWidget() = default;

std::array<QLineEdit *, 12> QZYNffRoundingParamWidget::edits() const
{
    return {ui.m_lineEdit_out_con_out_corners, ui.m_lineEdit_out_con_inn_corners, ui.m_lineEdit_out_con_min_angle,
            ui.m_lineEdit_out_con_max_angle,   ui.m_lineEdit_inn_con_out_corners, ui.m_lineEdit_inn_con_inn_corners,
            ui.m_lineEdit_inn_con_min_angle,   ui.m_lineEdit_inn_con_max_angle,   ui.m_lineEdit_dbl_cor_min_dist,
            ui.m_lineEdit_dbl_cor_max_dist,    ui.m_lineEdit_dbl_cor_overhang,    ui.m_lineEdit_dbl_cor_factor};
}

void QZYNffRoundingParamWidget::tellP(const RoundingParam &p)
{
    emit parameterChanged(p);
}

void QZYNffRoundingParamWidget::setParameter(const RoundingParam &p)
{
    setU(p);
}

void QZYNffRoundingParamWidget::getP(RoundingParam &p)
{
    const std::array<QLineEdit *, 12> e = edits();
    const std::array<float *, 12> f = fields(p);
    for (size_t i = 0; i < e.size(); ++i) {
        bool ok = false;
        // A text that does not parse gives 0, not the float's former value, so every float of p is
        // written on each call.
        const double v = m_validator->fnumber(e[i]->text(), &ok);
        *f[i] = ok ? float(v) : 0.0f;
    }
}

void QZYNffRoundingParamWidget::setP(const RoundingParam &p)
{
    // fields() needs a record it may write to, so the pointers are taken from a copy.
    RoundingParam q = p;
    const std::array<QLineEdit *, 12> e = edits();
    const std::array<float *, 12> f = fields(q);
    for (size_t i = 0; i < e.size(); ++i) {
        // Holds back this edit's signals, such as textChanged, while its text is set; the blocker
        // lets go at the end of each pass.
        const QSignalBlocker block(e[i]);
        e[i]->setText(m_validator->value(double(*f[i])));
    }
}
