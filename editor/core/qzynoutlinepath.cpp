// Outline painter paths.
#include "qzynoutlinepath.h"

#include <QPaintEngine>
#include <QPainter>

#include "qzynchartrans.h"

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

// Whether a fill of a path is drawn from the path mapped to device
// coordinates. The raster engine flattens curves in the path's own units,
// and below one unit its flatness test compares absolute distances with its
// quarter-pixel tolerance divided by the scale: a curve of a glyph in em
// units, scaled up some hundred times, is cut into 512 lines whatever its
// size, which made the fill of a 1000-point glyph take some 30 ms instead
// of 2. Mapped to device pixels its curves are flattened to the same
// quarter-pixel tolerance in a few lines each. Only solid fills on a raster
// device without a view transform are drawn so: a print keeps its paths as
// they are.
static bool fillInDevicePixels(QPainter *painter, const QBrush &brush)
{
    if (brush.style() != Qt::SolidPattern || painter->viewTransformEnabled())
        return false;
    const QPaintEngine *engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return false;
    const QTransform::TransformationType type = painter->worldTransform().type();
    return type > QTransform::TxTranslate && type != QTransform::TxProject;
}

void QZYNOutlinePath::draw(QPainter *painter, const QPen &pen, const QBrush &brush) const
{
    if (!painter)
        return;
    if (fillInDevicePixels(painter, brush)) {
        const QTransform world = painter->worldTransform();
        painter->setPen(Qt::NoPen);
        painter->setBrush(brush);
        painter->setWorldTransform(QTransform());
        painter->drawPath(world.map(closedPath));
        painter->setWorldTransform(world);
        // The outline over the fill, as one path with pen and brush draws it.
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(closedPath);
    } else {
        painter->setPen(pen);
        painter->setBrush(brush);
        painter->drawPath(closedPath);
    }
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
