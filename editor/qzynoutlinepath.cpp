// Outline painter paths.
#include "qzynoutlinepath.h"

#include <QPainter>

void QZYNOutlinePath::addPath(const QPainterPath &path, bool closed)
{
    if (closed)
        closedPath.addPath(path);
    else
        openPaths.append(path);
}

void QZYNOutlinePath::clear()
{
    QPainterPath empty;
    empty.setFillRule(closedPath.fillRule());
    closedPath = empty;
    openPaths.clear();
}

void QZYNOutlinePath::draw(QPainter *painter, const QPen &pen, const QBrush &brush) const
{
    if (!painter)
        return;
    painter->setPen(pen);
    painter->setBrush(brush);
    painter->drawPath(closedPath);
    painter->setBrush(Qt::NoBrush);
    for (const QPainterPath &p : openPaths)
        painter->drawPath(p);
    painter->setPen(QPen());
    painter->setBrush(Qt::NoBrush);
}
