/*
 * Shows the rotation held in the form's matrix as an angle in degrees and turns an edited angle
 * back into a matrix. The bound tool builds the rotation, glyphMatrix converts it, and
 * changeMatrix stores it and refreshes the field before matrixChanged goes out.
 */
#include "qzynffrotatewidget.h"

#include "qzyn.h"
#include "qzynvalidator.h"

QZYNffRotateWidget::QZYNffRotateWidget(QWidget *parent, Qt::WindowFlags flags) : QZYNffTransformWidget(parent, flags)
{
    ui.setupUi(this);
    m_angleValidator = new QZYNValidator(this, 19, 1, 2);
    ui.m_angle_edit->setValidator(m_angleValidator);
    ui.m_reset_button->setEnabled(false);
    ui.m_exec_button->setEnabled(false);
    connect(ui.m_angle_edit, SIGNAL(editingFinished()), this, SLOT(updateAngle()));
    connect(ui.m_reset_button, SIGNAL(clicked()), this, SLOT(resetMatrix()));
    connect(ui.m_exec_button, SIGNAL(clicked()), this, SIGNAL(executeFunction()));
    // The base constructor cannot reach this override, so the field is first filled here, once its
    // validator exists.
    updateMatrixUi();
}

QZYNffRotateWidget::~QZYNffRotateWidget() = default;

void QZYNffRotateWidget::setEXEC(int enable)
{
    ui.m_exec_button->setEnabled(enable != 0);
}

void QZYNffRotateWidget::setRSET(bool enable)
{
    ui.m_reset_button->setEnabled(enable);
}

void QZYNffRotateWidget::updateMatrixUi()
{
    double a = 0, cx = 0, cy = 0;
    QZYN::isMatrixRotate(m_matrix, a, cx, cy);
    // Radians become degrees here: a quarter turn of pi/2 is shown as 90.
    m_angle = a * 57.29577951308232;
    ui.m_angle_edit->setText(m_angleValidator->value(m_angle));
}

void QZYNffRotateWidget::updateAngle()
{
    const double v = m_angleValidator->fnumberOrig(ui.m_angle_edit->text(), m_angle);
    m_angle = v;
    // Without a tool there is nothing to build the rotation: m_angle has taken the entry, but the
    // matrix stays as it was.
    if (!m_function)
        return;
    const QTransform m = glyphMatrix(m_function->rotationMatrix(v));
    if (m != m_matrix && changeMatrix(m))
        emit matrixChanged(m_matrix);
}
