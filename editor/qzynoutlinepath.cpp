// Outline painter paths.
#include "qzynoutlinepath.h"

#include <QPainter>

#include "qzynchartrans.h"

void QZYNOutlinePath::addPath(const QPainterPath &path, bool closed)
{
    // A closed contour merges into the one path that draw fills; an open one stays a separate
    // path.
    if (closed)
        closedPath.addPath(path);
    else
        openPaths.append(path);
}

void QZYNOutlinePath::clear()
{
    // A fresh QPainterPath starts with the odd-even rule, so the rule already chosen is carried
    // over and only the contours go.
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
    // Open paths are stroked only, since drawPath would fill them as if their ends were joined.
    painter->setBrush(Qt::NoBrush);
    for (const QPainterPath &p : openPaths)
        painter->drawPath(p);
    painter->setPen(QPen());
    painter->setBrush(Qt::NoBrush);
}

void QZYNOutlinePath::drawElements(QPainter *painter, const QZYNCharTrans &trans) const
{
    if (!painter || closedPath.isEmpty())
        return;
    const double m = trans.markSize;
    for (int i = 0; i < closedPath.elementCount(); ++i) {
        const QPainterPath::Element e = closedPath.elementAt(i);
        QColor c = Qt::magenta;
        // A cubic takes three elements: the first is red, and the two data elements after it match
        // no branch and stay magenta.
        if (e.isMoveTo())
            c = Qt::black;
        else if (e.isLineTo())
            c = Qt::gray;
        else if (e.isCurveTo())
            c = Qt::red;
        painter->setPen(QPen(c));
        painter->drawLine(QLineF(e.x - m, e.y, e.x + m, e.y));
        painter->drawLine(QLineF(e.x, e.y - m, e.x, e.y + m));
    }
}
