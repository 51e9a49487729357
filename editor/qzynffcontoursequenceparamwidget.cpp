/*
 * Packs three radio buttons and a check box into one int and unpacks it again. The button id takes
 * the low two bits, with 3 for no choice, and the check box adds 4, so getP returns what setP was
 * given for modes 0 to 7. setENABLED reads a different set of bits and changes captions and
 * enabled states, not the mode.
 */
#include "qzynffcontoursequenceparamwidget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

QZYNffContourSequenceParamWidget::QZYNffContourSequenceParamWidget(QWidget *parent, Qt::WindowFlags flags)
    : QZYNParameterWidget(parent, flags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QZYNffContourSequenceSetup"));
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    m_group->addButton(ui.m_top_radio, 1);
    m_group->addButton(ui.m_bottom_radio, 0);
    m_group->addButton(ui.m_automatic_radio, 2);
    connect(m_group, SIGNAL(buttonClicked(QAbstractButton *)), this, SLOT(tellParameter()));
    connect(ui.m_click_checkbox, SIGNAL(toggled(bool)), this, SLOT(tellParameter()));
    connect(ui.m_exec_button, SIGNAL(clicked()), this, SIGNAL(executeFunction()));
}

QZYNffContourSequenceParamWidget::~QZYNffContourSequenceParamWidget() = default;

void QZYNffContourSequenceParamWidget::tellP(const int &mode)
{
    emit parameterChanged(mode);
}

void QZYNffContourSequenceParamWidget::setParameter(const int &mode)
{
    setU(mode);
}

void QZYNffContourSequenceParamWidget::getP(int &mode)
{
    // Without a checked choice the mode is 3, which runs nothing.
    const int id = m_group->checkedId();
    // Automatic (2) with the box checked gives 6; setP takes it apart as 6 & ~4 = 2 and 6 & 4.
    mode = (id < 0 ? 3 : id) + (ui.m_click_checkbox->isChecked() ? 4 : 0);
}

void QZYNffContourSequenceParamWidget::setP(const int &mode)
{
    {
        const QSignalBlocker block(m_group);
        if (QAbstractButton *b = m_group->button(mode & ~4)) {
            b->setChecked(true);
        } else if (QAbstractButton *on = m_group->checkedButton()) {
            // No button for this choice: none is on.
            m_group->setExclusive(false);
            // An exclusive group does not let its checked button be unchecked, so exclusivity is
            // lifted for this one call.
            on->setChecked(false);
            m_group->setExclusive(true);
        }
    }
    const QSignalBlocker block(ui.m_click_checkbox);
    ui.m_click_checkbox->setChecked((mode & 4) != 0);
}

void QZYNffContourSequenceParamWidget::setENABLED(int state)
{
    const bool pointMode = (state & 4) != 0;
    // Disabled radios keep their check mark, so getP still reports the choice.
    for (QAbstractButton *b : m_group->buttons())
        b->setEnabled(!pointMode);
    if (pointMode) {
        ui.m_exec_button->setText(tr("Move Start Point"));
        ui.m_click_checkbox->setEnabled(true);
    } else {
        ui.m_exec_button->setText(tr("Move Contours"));
        // Bit 2 counts only outside point mode: state 2 disables the box, state 6 leaves it
        // enabled. A disabled box that is checked still adds 4 in getP.
        ui.m_click_checkbox->setEnabled((state & 2) == 0);
    }
    ui.m_exec_button->setEnabled((state & 1) != 0);
}
