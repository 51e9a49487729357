// The base of the editable items of a graphics editor scene: every change
// of geometry or content runs inside an edit bracket (beginEdit ...
// continueEdit ... endEdit), which reports the changed area to the scene
// (the scene rectangle grows, the area is repainted, the functions are
// told); and the handle zones of a rectangle.
#pragma once
#include <QGraphicsItem>
#include <QPointF>
#include <QRectF>

class QZYNGraphicsEditorItem : public QGraphicsItem
{
public:
    explicit QZYNGraphicsEditorItem(QGraphicsItem *parent = nullptr);
    ~QZYNGraphicsEditorItem() override;

    // Handle zones of a point against a rectangle with margins (callers pass
    // a tenth of the width and height): 0 the centre, 1 the rest of the
    // inside, 2-5 the corners (top left, top right, bottom left, bottom
    // right; top is the side of smaller y), 6-9 the middles of the top, left,
    // right and bottom edges, 10-17 the outer thirds of the edges, 18 the ring
    // just outside, -1 farther out.
    enum Zone {
        ZoneOutside = -1,
        ZoneCentre = 0,
        ZoneInside = 1,
        ZoneTopLeft = 2,
        ZoneTopRight = 3,
        ZoneBottomLeft = 4,
        ZoneBottomRight = 5,
        ZoneTop = 6,
        ZoneLeft = 7,
        ZoneRight = 8,
        ZoneBottom = 9,
        ZoneRing = 18
    };

    // Opens a bracket: remembers the bounding rectangle and announces a
    // geometry change. Always true.
    bool beginEdit();
    // Reports the area changed since the bracket opened or since the last
    // continueEdit, and goes on with the bracket.
    void continueEdit();
    void endEdit();
    void continueEdit(bool final);
    QRectF editRect() const { return m_editRect; }

    static int rectAreaHit(QRectF rect, double marginX, double marginY, QPointF point);
    // The rectangle united with the scene rectangle in item coordinates
    // (each alone when the other is empty; rect without a scene).
    QRectF sceneBoundingRect(const QRectF &rect) const;
    using QGraphicsItem::sceneBoundingRect;

private:
    QRectF m_editRect{0, 0, 0, 0};
};
