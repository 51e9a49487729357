/*
 * Maps fold modes to radio buttons through the ids of m_group, so the checked id is the mode and
 * no second copy has to be kept in step.
 */
#include "qzynfffoldparamwidget.h"

#include <QPushButton>
#include <QRadioButton>

QZYNffFoldParamWidget::QZYNffFoldParamWidget(QWidget *parent, Qt::WindowFlags flags)
    : QZYNParameterWidget(parent, flags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QZYNFoldSetup"));
    m_group.setExclusive(true);
    // The order of this array is the mode numbering: the first button gets id 1, the last id 11.
    // Moving an entry changes the mode its button reports.
    QRadioButton *const buttons[] = {ui.m_left_right_radio,      ui.m_top_bottom_radio,
                                     ui.m_topleft_bottomright_radio, ui.m_bottom_to_top_radio,
                                     ui.m_left_to_right_radio,    ui.m_top_to_bottom_radio,
                                     ui.m_right_to_left_radio,    ui.m_quadrant1_radio,
                                     ui.m_quadrant2_radio,        ui.m_quadrant3_radio,
                                     ui.m_quadrant4_radio};
    for (int i = 0; i < 11; ++i)
        m_group.addButton(buttons[i], i + 1);
    connect(&m_group, SIGNAL(buttonClicked(QAbstractButton *)), this, SLOT(tellParameter()));
    connect(ui.m_exec_button, SIGNAL(clicked()), this, SIGNAL(executeFunction()));
}

QZYNffFoldParamWidget::~QZYNffFoldParamWidget() = default;

void QZYNffFoldParamWidget::tellP(const int &mode)
{
    emit parameterChanged(mode);
}

void QZYNffFoldParamWidget::setParameter(const int &mode)
{
    setU(mode);
}

void QZYNffFoldParamWidget::getP(int &mode)
{
    // This is -1 while no button is checked.
    mode = m_group.checkedId();
}

void QZYNffFoldParamWidget::setP(const int &mode)
{
    // setChecked does not emit buttonClicked, so showing a mode does not run tellParameter.
    if (QAbstractButton *b = m_group.button(mode))
        b->setChecked(true);
}
