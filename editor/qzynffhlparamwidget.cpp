/*
 * Translates between an operation code and four radio buttons. A toggled button leads to
 * tellParameter(), getP() turns the checked button into its code, and tellP() signals it; setP()
 * goes the other way without signalling.
 */
#include "qzynffhlparamwidget.h"

#include <QPushButton>
#include <QRadioButton>

QZYNffHlParamWidget::QZYNffHlParamWidget(QWidget *parent, Qt::WindowFlags flags) : QZYNParameterWidget(parent, flags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QZYNffHlSetup"));
    for (QRadioButton *b : codeButtons())
        connect(b, SIGNAL(toggled(bool)), this, SLOT(tellParameter()));
    connect(ui.m_exec_button, SIGNAL(clicked()), this, SIGNAL(executeFunction()));
}

QZYNffHlParamWidget::~QZYNffHlParamWidget() = default;

QList<QRadioButton *> QZYNffHlParamWidget::codeButtons() const
{
    // The position in this list is the operation code, so reordering it changes the meaning of
    // getP() and setP().
    return {ui.m_intersect_radio, ui.m_1minus2_radio, ui.m_2minus1_radio, ui.m_union_radio};
}

void QZYNffHlParamWidget::tellP(const int32_t &code)
{
    emit parameterChanged(code);
}

void QZYNffHlParamWidget::setParameter(const int32_t &code)
{
    setU(code);
}

void QZYNffHlParamWidget::getP(int32_t &code)
{
    const QList<QRadioButton *> buttons = codeButtons();
    code = -1;
    int checked = 0;
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked()) {
            code = i;
            ++checked;
        }
    // Exactly one checked button counts as a choice.
    if (checked != 1)
        code = -1;
}

void QZYNffHlParamWidget::setP(const int32_t &code)
{
    const QList<QRadioButton *> buttons = codeButtons();
    for (QRadioButton *b : buttons) {
        // Unchecking needs the buttons out of their exclusive set for a moment.
        b->blockSignals(true);
        b->setAutoExclusive(false);
    }
    // Code 2 checks the third button alone; -1 or 4 matches no position and leaves all four
    // unchecked.
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(i == code);
    for (QRadioButton *b : buttons) {
        b->setAutoExclusive(true);
        b->blockSignals(false);
    }
}
