/*
 * Derives the band's widget geometry and its painted diagonal from one stored rectangle, so that a
 * line keeps the direction in which it was dragged even though the geometry is normalised.
 */
#include "qzynrubberband.h"

#include <QPainter>
#include <QPen>

QZYNRubberBand::QZYNRubberBand(Shape shape, QWidget *parent) : QRubberBand(shape, parent)
{
}

QZYNRubberBand::~QZYNRubberBand() = default;

void QZYNRubberBand::setShapeRect(const QRect &rect)
{
    m_shape = rect;
    const QRect n = rect.normalized();
    if (shape() == Rectangle)
        setGeometry(n);
    else if (shape() == Line)
        setGeometry(n.adjusted(-1, -1, 1, 1));
}

void QZYNRubberBand::paintEvent(QPaintEvent *event)
{
    if (shape() == Rectangle) {
        QRubberBand::paintEvent(event);
        return;
    }
    if (shape() != Line)
        return;
    QPainter painter(this);
    painter.save();
    QPen pen(palette().color(QPalette::Highlight));
    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    // The shape is in the parent's coordinates: one starting at (50, 40) gives a pos of (49, 39)
    // and is drawn from (1, 1).
    painter.translate(-pos());
    painter.drawLine(m_shape.topLeft(), m_shape.bottomRight());
    painter.restore();
}
