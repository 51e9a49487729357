// The rubber band of the graphics editor view: a rectangle as QRubberBand
// paints it, or a dashed line from one corner of its shape rectangle to the
// other.
#pragma once
#include <QRect>
#include <QRubberBand>

class QZYNRubberBand : public QRubberBand
{
    Q_OBJECT
public:
    explicit QZYNRubberBand(Shape shape, QWidget *parent = nullptr);
    ~QZYNRubberBand() override;

    // Stores the rectangle as given (unnormalised); the band covers it (a
    // line band one pixel more on every side).
    void setShapeRect(const QRect &rect);
    QRect shapeRect() const { return m_shape; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect m_shape;
};
