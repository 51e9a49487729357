/*
 * Links the fields and buttons of the grid page to a grid_data record. setP writes a record into
 * the widgets and getP reads it back with the same codes, so the two must change together. A
 * finished edit or a click runs executeParameter; parameters from outside enter through
 * setParameter, and changes leave through the signal that tellP emits.
 */
#include "gridparamwidget.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "qzynvalidator.h"

GridParamWidget::GridParamWidget(QWidget *parent, Qt::WindowFlags flags) : QZYNParameterWidget(parent, flags)
{
    m_validator = new QZYNValidator(this, NumberField);
    for (QLineEdit *e : {ui.m_xdist_edit, ui.m_ydist_edit, ui.m_xnum_edit, ui.m_ynum_edit}) {
        e->setValidator(m_validator);
        connect(e, SIGNAL(editingFinished()), this, SLOT(executeParameter()));
    }
    // Qt does not emit clicked for setChecked, nor editingFinished for setText, so setP can fill
    // the page without starting an execution for each widget it touches.
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(ui.m_radio_grid_line_distance),
                               static_cast<QAbstractButton *>(ui.m_radio_grid_number_of_lines),
                               static_cast<QAbstractButton *>(ui.m_radio_grid_origin_lsb),
                               static_cast<QAbstractButton *>(ui.m_radio_grid_origin_xmin),
                               static_cast<QAbstractButton *>(ui.m_checkBox_display_grid_in_em)})
        connect(b, SIGNAL(clicked(bool)), this, SLOT(executeParameter()));
    // Every change applies already; the two buttons apply once more and cancel.
    connect(ui.m_exec_button, SIGNAL(clicked()), this, SIGNAL(executeFunction()));
    connect(ui.m_pushButton_grid_cancel, SIGNAL(clicked()), this, SIGNAL(cancelFunction()));
}

GridParamWidget::~GridParamWidget() = default;

void GridParamWidget::tellP(const grid_data &p)
{
    emit parameterChanged(p);
}

void GridParamWidget::setParameter(const grid_data &p)
{
    setU(p);
}

void GridParamWidget::getP(grid_data &p)
{
    p.grid_method = ui.m_radio_grid_line_distance->isChecked() ? 1 : 2;
    // All four numbers are read whichever method is chosen, so the values of the other method
    // survive a switch.
    p.x_dist = m_validator->inumber(ui.m_xdist_edit->text());
    p.y_dist = m_validator->inumber(ui.m_ydist_edit->text());
    p.x_num = m_validator->inumber(ui.m_xnum_edit->text());
    p.y_num = m_validator->inumber(ui.m_ynum_edit->text());
    p.origin_x = ui.m_radio_grid_origin_lsb->isChecked() ? 1 : 2;
    p.inside_em_only = ui.m_checkBox_display_grid_in_em->isChecked() ? 1 : 0;
}

void GridParamWidget::setP(const grid_data &p)
{
    ui.m_xdist_edit->setText(m_validator->value(int(p.x_dist)));
    ui.m_ydist_edit->setText(m_validator->value(int(p.y_dist)));
    ui.m_xnum_edit->setText(m_validator->value(int(p.x_num)));
    ui.m_ynum_edit->setText(m_validator->value(int(p.y_num)));
    // A method other than 1 shows as the number of lines, just as getP returns 2 when the distance
    // button is off.
    if (p.grid_method == 1)
        ui.m_radio_grid_line_distance->setChecked(true);
    else
        ui.m_radio_grid_number_of_lines->setChecked(true);
    if (p.origin_x == 1)
        ui.m_radio_grid_origin_lsb->setChecked(true);
    else
        ui.m_radio_grid_origin_xmin->setChecked(true);
    ui.m_checkBox_display_grid_in_em->setChecked(p.inside_em_only != 0);
}
