/*
 * Keeps points, offsets, distance and angle in step as views of one ruler. A finished edit
 * rebuilds the two points from the form, and for a derived field sets the end point to the start
 * plus the new offset. setP then recomputes the derived values and rewrites every field before
 * tellU runs. The unrounded values last shown stay in m_shown and in m_dx to m_angle, from which
 * read() gets its fallbacks.
 */
#include "qzynmeasureparamwidget.h"

#include <QLineEdit>
#include <cmath>

#include "qzynvalidator.h"

float QZYNMeasureParamWidget::halfPi = 0;

QZYNMeasureParamWidget::QZYNMeasureParamWidget(QWidget *parent, Qt::WindowFlags flags)
    : QZYNParameterWidget(parent, flags)
{
    // Has to be set before setP below, which divides by it to get degrees.
    halfPi = float(M_PI / 2);
    m_lengths = new QZYNValidator(this, LengthField);
    m_angles = new QZYNValidator(this, AngleField);
    for (QLineEdit *e : {ui.m_x1_edit, ui.m_y1_edit, ui.m_x2_edit, ui.m_y2_edit})
        connect(e, SIGNAL(editingFinished()), this, SLOT(onXYEditFinished()));
    for (QLineEdit *e : {ui.m_dx_edit, ui.m_dy_edit})
        connect(e, SIGNAL(editingFinished()), this, SLOT(onDXYEditFinished()));
    for (QLineEdit *e : {ui.m_dist_edit, ui.m_angle_edit})
        connect(e, SIGNAL(editingFinished()), this, SLOT(onDistAngleEditFinished()));
    setP(m_shown);
}

QZYNMeasureParamWidget::~QZYNMeasureParamWidget() = default;

void QZYNMeasureParamWidget::tellP(const QZYNMeasureParameter &p)
{
    emit parameterChanged(p);
}

void QZYNMeasureParamWidget::setParameter(const QZYNMeasureParameter &p)
{
    setU(p);
}

float QZYNMeasureParamWidget::read(QLineEdit *edit, const QZYNValidator *v, float fallback) const
{
    return float(v->fnumberOrig(edit->text(), fallback));
}

void QZYNMeasureParamWidget::getP(QZYNMeasureParameter &p)
{
    p.x1 = read(ui.m_x1_edit, m_lengths, m_shown.x1);
    p.y1 = read(ui.m_y1_edit, m_lengths, m_shown.y1);
    p.x2 = read(ui.m_x2_edit, m_lengths, m_shown.x2);
    p.y2 = read(ui.m_y2_edit, m_lengths, m_shown.y2);
}

// Points (0, 0) and (3, 4) give dx 3, dy 4, distance 5 and an angle of about 53.13; atan2 keeps
// the quadrant, so angles run from -180 to 180.
void QZYNMeasureParamWidget::setP(const QZYNMeasureParameter &p)
{
    m_dx = p.x2 - p.x1;
    m_dy = p.y2 - p.y1;
    m_dist = std::sqrt(m_dx * m_dx + m_dy * m_dy);
    m_angle = std::atan2(m_dy, m_dx) * 90.0f / halfPi;
    ui.m_x1_edit->setText(m_lengths->value(double(p.x1)));
    ui.m_y1_edit->setText(m_lengths->value(double(p.y1)));
    ui.m_x2_edit->setText(m_lengths->value(double(p.x2)));
    ui.m_y2_edit->setText(m_lengths->value(double(p.y2)));
    ui.m_dx_edit->setText(m_lengths->value(double(m_dx)));
    ui.m_dy_edit->setText(m_lengths->value(double(m_dy)));
    ui.m_dist_edit->setText(m_lengths->value(double(m_dist)));
    ui.m_angle_edit->setText(m_angles->value(double(m_angle)));
    m_shown = p;
}

void QZYNMeasureParamWidget::calcUiDxy(float dist, float angle, float &dx, float &dy)
{
    const float tiny = 0.005f;
    if (std::fabs(dist) < tiny) {
        dx = dy = 0;
        return;
    }
    const float a = angle * halfPi / 90.0f;
    dx = dist * std::cos(a);
    dy = dist * std::sin(a);
    // At distance 100 and angle 90 the single-precision cosine is tiny but not 0, so dx is snapped
    // to 0 and dy becomes exactly 100, keeping its computed sign.
    if (std::fabs(dx) < tiny) {
        dx = 0;
        dy = dy >= 0 ? std::fabs(dist) : -std::fabs(dist);
    } else if (std::fabs(dy) < tiny) {
        dy = 0;
        dx = dx >= 0 ? std::fabs(dist) : -std::fabs(dist);
    }
}

void QZYNMeasureParamWidget::onXYEditFinished()
{
    QZYNMeasureParameter p = formP();
    setP(p);
    tellU();
}

void QZYNMeasureParamWidget::onDXYEditFinished()
{
    QZYNMeasureParameter p = formP();
    const float dx = read(ui.m_dx_edit, m_lengths, m_dx), dy = read(ui.m_dy_edit, m_lengths, m_dy);
    p.x2 = p.x1 + dx;
    p.y2 = p.y1 + dy;
    setP(p);
    tellU();
}

void QZYNMeasureParamWidget::onDistAngleEditFinished()
{
    QZYNMeasureParameter p = formP();
    const float angle = read(ui.m_angle_edit, m_angles, m_angle);
    const float dist = read(ui.m_dist_edit, m_lengths, m_dist);
    float dx = 0, dy = 0;
    calcUiDxy(dist, angle, dx, dy);
    p.x2 = p.x1 + dx;
    p.y2 = p.y1 + dy;
    // Distance and angle are derived anew from the moved end point: -10 at angle 0 comes back as
    // 10 at 180, and a distance of 0 resets the angle to 0.
    setP(p);
    tellU();
}
