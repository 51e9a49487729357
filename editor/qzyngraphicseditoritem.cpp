/*
 * Reports geometry edits of an item to its scene and offers two rectangle helpers. beginEdit
 * stores the old bounds in m_editRect; continueEdit and endEdit unite them with the current bounds
 * and pass the result to the scene's itemUpdate. beginEdit has to run before the geometry changes,
 * or the area the item leaves is missing from the report.
 */
#include "qzyngraphicseditoritem.h"

#include <QGraphicsScene>

#include "qzyngraphicseditorscene.h"

namespace {

// The negated comparisons make a NaN size count as empty too.
bool isEmptyRect(const QRectF &r)
{
    return !(r.width() > 0) || !(r.height() > 0);
}

} // namespace

QZYNGraphicsEditorItem::QZYNGraphicsEditorItem(QGraphicsItem *parent) : QGraphicsItem(parent)
{
}

QZYNGraphicsEditorItem::~QZYNGraphicsEditorItem() = default;

bool QZYNGraphicsEditorItem::beginEdit()
{
    m_editRect = boundingRect();
    prepareGeometryChange();
    return true;
}

void QZYNGraphicsEditorItem::continueEdit()
{
    continueEdit(false);
}

void QZYNGraphicsEditorItem::endEdit()
{
    continueEdit(true);
}

void QZYNGraphicsEditorItem::continueEdit(bool final)
{
    const QRectF current = boundingRect();
    QRectF changed;
    if (isEmptyRect(current))
        changed = m_editRect;
    else if (!isEmptyRect(m_editRect))
        changed = current.united(m_editRect);
    else
        changed = current;
    // An intermediate step is reported too, so that the functions follow a
    // long edit (a drag) while it runs; the next step counts from here.
    if (auto *s = qobject_cast<QZYNGraphicsEditorScene *>(scene()))
        s->itemUpdate(this, changed, true);
    if (!final) {
        // Opens the next step as beginEdit does, because Qt must be told before the bounds change
        // again.
        m_editRect = boundingRect();
        prepareGeometryChange();
    } else {
        m_editRect = QRectF(0, 0, 0, 0);
    }
}

// Sorts a point into a zone of the rectangle, with mx and my as the margins. For a rectangle from
// 0 to 100 both ways and margins of 5, x = -12 is outside, x = -7 is in the ring, and (3, 50)
// falls in column 0, row 2, which gives zone 7.
int QZYNGraphicsEditorItem::rectAreaHit(QRectF rect, double mx, double my, QPointF p)
{
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    const double px = p.x(), py = p.y();
    if (px < x - 2 * mx || px > x + w + 2 * mx || py < y - 2 * my || py > y + h + 2 * my)
        return ZoneOutside;
    if (px < x - mx || px > x + w + mx || py < y - my || py > y + h + my)
        return ZoneRing;
    // In a rectangle narrower than 2 * mx, L exceeds R; the test against L comes first, so the
    // left band wins. Width 6 with mx 5 gives L = 5 and R = 1, and x = 3 is column 0.
    const double L = x + mx, R = x + w - mx, T = y + my, B = y + h - my;
    const double c1 = L + (R - L) / 3, c2 = c1 + (R - L) / 3;
    const double r1 = T + (B - T) / 3, r2 = r1 + (B - T) / 3;
    // Bands and thirds: 0 outer band, 1 first third, 2 middle, 3 last third, 4 other band.
    const int col = px <= L ? 0 : px <= c1 ? 1 : px < c2 ? 2 : px < R ? 3 : 4;
    const int row = py <= T ? 0 : py <= r1 ? 1 : py < r2 ? 2 : py < B ? 3 : 4;
    static const int zones[5][5] = {{2, 10, 6, 11, 3},
                                    {12, 1, 1, 1, 13},
                                    {7, 1, 0, 1, 8},
                                    {14, 1, 1, 1, 15},
                                    {4, 16, 9, 17, 5}};
    return zones[row][col];
}

QRectF QZYNGraphicsEditorItem::sceneBoundingRect(const QRectF &rect) const
{
    if (!scene())
        return rect;
    // In the item's own coordinates, like rect. Empty rectangles are sorted out before united,
    // which could otherwise stretch the result to their position.
    const QRectF mapped = mapRectFromScene(scene()->sceneRect());
    if (isEmptyRect(mapped))
        return rect;
    if (isEmptyRect(rect))
        return mapped;
    return mapped.united(rect);
}
