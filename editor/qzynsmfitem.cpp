/*
 * Wraps one SMF character as an editor item: loading and stepping change it between beginEdit and
 * endEdit, while boundingRect and paint go through the same transform, so box and drawing agree.
 */
#include "qzynsmfitem.h"

#include <QPainter>

QZYNSmfItem::QZYNSmfItem(QGraphicsItem *parent) : QZYNGraphicsEditorItem(parent)
{
    m_trans.viewSizeX = 1;
    m_trans.viewSizeY = -1;
    m_trans.updateCoordinateDirections();
}

QZYNSmfItem::~QZYNSmfItem()
{
    m_char.unload();
}

void QZYNSmfItem::setCharNum(int32_t n)
{
    if (!beginEdit())
        return;
    m_char.load(uSmf, n);
    endEdit();
}

bool QZYNSmfItem::nextElement(bool backwards, bool move)
{
    // Passing false only asks, so no edit is opened when there is nothing to step to.
    const bool exists = m_char.nextElement(backwards, false);
    if (!move || !exists)
        return exists;
    if (!beginEdit())
        return exists;
    const bool more = m_char.nextElement(backwards, true);
    endEdit();
    return more;
}

QRectF QZYNSmfItem::boundingRect() const
{
    const QRectF box = m_char.boundingRect();
    if (!(box.width() > 0 && box.height() > 0))
        return QRectF(0, 0, 0, 0);
    const QPointF a = m_trans.map(box.left(), box.top()), b = m_trans.map(box.right(), box.bottom());
    // Flipping y swaps top and bottom, hence the normalising.
    return QRectF(a, b).normalized().adjusted(-1, -1, 1, 1);
}

void QZYNSmfItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    m_char.draw(painter, m_trans);
}
