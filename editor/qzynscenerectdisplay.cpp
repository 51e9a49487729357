/*
 * Paints the ground in two fills whose order matters: light blue over the exposed area, then white
 * over the scene rectangle. Without a painter or a scene nothing is drawn.
 */
#include "qzynscenerectdisplay.h"

#include <QPainter>

#include "qzyngraphicseditorscene.h"

QZYNSceneRectDisplay::QZYNSceneRectDisplay()
{
    setDrawing(true);
}

QZYNSceneRectDisplay::~QZYNSceneRectDisplay() = default;

void QZYNSceneRectDisplay::paint(QPainter *painter, const QRectF &exposed, QZYNGraphicsEditorView *) const
{
    if (!painter || !scene())
        return;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->fillRect(exposed, QColor(Qt::blue).lighter(190));
    painter->fillRect(scene()->sceneRect(), QBrush(Qt::white, Qt::SolidPattern));
    painter->restore();
}
