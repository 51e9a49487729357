/*
 * Maps six radio buttons to a mode, which is the button's index in modeButtons(). A toggled button
 * calls the inherited tellParameter slot, getP reads the mode, setP shows one, and tellP sends it
 * on as parameterChanged.
 */
#include "qzynffsenseofrotationparamwidget.h"

#include <QPushButton>
#include <QRadioButton>

QZYNffSenseOfRotationParamWidget::QZYNffSenseOfRotationParamWidget(QWidget *parent, Qt::WindowFlags flags)
    : QZYNParameterWidget(parent, flags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QZYNffSenseOfRotationSetup"));
    // Changing the choice toggles two buttons, the old one off and the new one on, so the slot
    // runs twice.
    for (QRadioButton *b : modeButtons())
        connect(b, SIGNAL(toggled(bool)), this, SLOT(tellParameter()));
    connect(ui.m_exec_button, SIGNAL(clicked()), this, SIGNAL(executeFunction()));
}

QZYNffSenseOfRotationParamWidget::~QZYNffSenseOfRotationParamWidget() = default;

QList<QRadioButton *> QZYNffSenseOfRotationParamWidget::modeButtons() const
{
    // The position in this list is the mode, so a new order would change what each number selects.
    return {ui.m_reverse_radio,     ui.m_clockwise_radio, ui.m_counter_clockwise_radio,
            ui.m_right_black_radio, ui.m_left_black_radio, ui.m_automatic_radio};
}

void QZYNffSenseOfRotationParamWidget::tellP(const int &mode)
{
    emit parameterChanged(mode);
}

void QZYNffSenseOfRotationParamWidget::setParameter(const int &mode)
{
    setU(mode);
}

void QZYNffSenseOfRotationParamWidget::getP(int &mode)
{
    const QList<QRadioButton *> buttons = modeButtons();
    mode = -1;
    int checked = 0;
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked()) {
            mode = i;
            ++checked;
        }
    // None or several checked buttons count as no mode, -1.
    if (checked != 1)
        mode = -1;
}

void QZYNffSenseOfRotationParamWidget::setP(const int &mode)
{
    const QList<QRadioButton *> buttons = modeButtons();
    for (QRadioButton *b : buttons) {
        // Unchecking needs the buttons out of their exclusive set for a moment.
        b->blockSignals(true);
        b->setAutoExclusive(false);
    }
    // A mode such as -1 or 6 matches no index and leaves all six unchecked.
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(i == mode);
    for (QRadioButton *b : buttons) {
        // Restored only after every state is set; the signals stay blocked until then, so setP
        // does not call tellParameter.
        b->setAutoExclusive(true);
        b->blockSignals(false);
    }
}
