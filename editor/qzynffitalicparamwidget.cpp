/*
 * Converts between the text of the angle field and a number through one validator, and passes a
 * finished edit and a click on the button on as signals.
 */
#include "qzynffitalicparamwidget.h"

#include <QLineEdit>
#include <QPushButton>

#include "qzynvalidator.h"

QZYNffItalicParamWidget::QZYNffItalicParamWidget(QWidget *parent, Qt::WindowFlags flags)
    : QZYNParameterWidget(parent, flags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QZYNffItalicSetup"));
    // getP() and setP() use the validator without a null check, so it has to exist before either
    // of them can run.
    m_validator = new QZYNValidator(this, AngleField);
    ui.m_angle_edit->setValidator(m_validator);
    connect(ui.m_angle_edit, SIGNAL(editingFinished()), this, SLOT(tellParameter()));
    connect(ui.m_exec_button, SIGNAL(clicked()), this, SIGNAL(executeFunction()));
}

QZYNffItalicParamWidget::~QZYNffItalicParamWidget() = default;

void QZYNffItalicParamWidget::tellP(const double &angle)
{
    emit parameterChanged(angle);
}

void QZYNffItalicParamWidget::setParameter(const double &angle)
{
    setU(angle);
}

void QZYNffItalicParamWidget::getP(double &angle)
{
    angle = m_validator->fnumber(ui.m_angle_edit->text());
}

void QZYNffItalicParamWidget::setP(const double &angle)
{
    ui.m_angle_edit->setText(m_validator->value(angle));
}
