/*
 * Draws the ruler by mapping its two measure points through a private copy of the glyph's
 * transform, so setCharTrans has to be called again when that transform changes. boundingRect and
 * paint use the same mapping, and the copy holds a painter only while paint runs.
 */
#include "qzynmeasuretemplate.h"

#include <QPainter>
#include <cmath>

QZYNMeasureTemplate::QZYNMeasureTemplate() : QZYNGraphicsEditorItem(nullptr)
{
}

QZYNMeasureTemplate::~QZYNMeasureTemplate() = default;

void QZYNMeasureTemplate::setCharTrans(const QZYNCharTrans &trans, float xOffset)
{
    m_trans = trans;
    m_trans.painter = nullptr;
    m_trans.updateCoordinateDirections();
    m_xOffset = xOffset;
}

QPointF QZYNMeasureTemplate::toScene(float x, float y) const
{
    const QZYNCharTrans &t = m_trans;
    // With glyph size 1000, view size 500, view origin 20 and no offsets, x = 200 gives 0.2 and
    // lands at 120. A zero glyph size maps to the view origin instead of dividing by 0.
    const double qx = t.glyphSizeX != 0 ? (double(x) + double(m_xOffset) + t.glyphOffsetX) / t.glyphSizeX : 0;
    const double qy = t.glyphSizeY != 0 ? (double(y) + t.glyphOffsetY) / t.glyphSizeY : 0;
    return QPointF(t.viewSizeX * qx + t.viewOriginX, t.viewSizeY * qy + t.viewOriginY);
}

QPointF QZYNMeasureTemplate::sceneStart() const
{
    return toScene(x1, y1);
}

QPointF QZYNMeasureTemplate::sceneEnd() const
{
    return toScene(x2, y2);
}

QRectF QZYNMeasureTemplate::boundingRect() const
{
    // Without this margin a horizontal or vertical ruler would have an empty rectangle; abs keeps
    // it growing outward for a negative view size.
    const double mx = std::abs(0.02 * m_trans.viewSizeX), my = std::abs(0.02 * m_trans.viewSizeY);
    return QRectF(sceneStart(), sceneEnd()).normalized().adjusted(-mx, -my, mx, my);
}

void QZYNMeasureTemplate::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!painter)
        return;
    m_trans.painter = painter;
    m_trans.updateLogSizes();
    painter->save();
    QPen pen(QColor(255, 128, 0, 255), 0, Qt::SolidLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(sceneStart(), sceneEnd());
    painter->restore();
    m_trans.painter = nullptr;
    m_trans.updateLogSizes();
}
