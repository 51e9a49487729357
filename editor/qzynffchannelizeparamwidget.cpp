/*
 * Moves a channelize_parameter between two validated line edits and the parameter signal. A
 * finished edit runs the inherited tellParameter slot, getP reads the fields, setP fills them, and
 * tellP sends a record out as parameterChanged.
 */
#include "qzynffchannelizeparamwidget.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "qzynvalidator.h"

QZYNffChannelizeParamWidget::QZYNffChannelizeParamWidget(QWidget *parent, Qt::WindowFlags flags)
    : QZYNParameterWidget(parent, flags)
{
    // A name that is already set is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QZYNffChannelizeSetup"));
    m_toleranceValidator = new QZYNValidator(this, ToleranceField);
    m_angleValidator = new QZYNValidator(this, AngleField);
    ui.m_tolerance_edit->setValidator(m_toleranceValidator);
    ui.m_italic_angle_edit->setValidator(m_angleValidator);
    connect(ui.m_tolerance_edit, SIGNAL(editingFinished()), this, SLOT(tellParameter()));
    connect(ui.m_italic_angle_edit, SIGNAL(editingFinished()), this, SLOT(tellParameter()));
    connect(ui.m_exec_button, SIGNAL(clicked()), this, SIGNAL(executeFunction()));
}

QZYNffChannelizeParamWidget::~QZYNffChannelizeParamWidget() = default;

// The signal is declared in this class, so the base template reaches it through this override.
void QZYNffChannelizeParamWidget::tellP(const channelize_parameter &p)
{
    emit parameterChanged(p);
}

void QZYNffChannelizeParamWidget::setParameter(const channelize_parameter &p)
{
    setU(p);
}

void QZYNffChannelizeParamWidget::getP(channelize_parameter &p)
{
    // Each field is judged by itself: text that does not read as a number gives 0 for that field,
    // while the other keeps its value.
    bool ok = false;
    double v = m_toleranceValidator->fnumber(ui.m_tolerance_edit->text(), &ok);
    p.tolerance = ok ? float(v) : 0.0f;
    v = m_angleValidator->fnumber(ui.m_italic_angle_edit->text(), &ok);
    p.italic_angle = ok ? float(v) : 0.0f;
}

void QZYNffChannelizeParamWidget::setP(const channelize_parameter &p)
{
    // While the blockers live, setting the texts from the program sends no signal of the two
    // edits, so it is not taken for user input.
    const QSignalBlocker b1(ui.m_tolerance_edit), b2(ui.m_italic_angle_edit);
    ui.m_tolerance_edit->setText(m_toleranceValidator->value(double(p.tolerance)));
    ui.m_italic_angle_edit->setText(m_angleValidator->value(double(p.italic_angle)));
}
