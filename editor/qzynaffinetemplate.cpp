/*
 * Turns pointer drags on a rectangular frame into the matrix of a graphics item. A press stores
 * the scene point, the matrix of that moment and the grabbed zone; every later move computes a new
 * matrix from those stored values and not from the previous move, so rounding does not pile up
 * over a drag. Hence selectTemplateArea has to run before transformTemplate, which does nothing
 * while the zone is AreaNone. Scale and shear are worked out in the frame's coordinates and
 * multiplied in before the press matrix, translation and rotation in scene coordinates and
 * multiplied in after it.
 */
#include "qzynaffinetemplate.h"

#include <QBitmap>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "qzyn.h"
#include "qzynffcharacteritem.h"
#include "qzynoutline.h"

namespace {

const QColor FrameColour(255, 64, 0);
const QColor OutlineColour(255, 128, 0);

bool finite(const QTransform &m)
{
    return std::isfinite(m.m11()) && std::isfinite(m.m12()) && std::isfinite(m.m21()) && std::isfinite(m.m22()) &&
           std::isfinite(m.dx()) && std::isfinite(m.dy());
}

const QCursor &rotateCursor()
{
    // Built on the first call, because a QPixmap needs a running application object and so cannot
    // be made during static initialisation. The hot spot is the middle of the picture.
    static const QCursor cursor = [] {
        const QPixmap pixmap(":/rotate.png");
        return pixmap.isNull() ? QCursor(Qt::CrossCursor)
                               : QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2);
    }();
    return cursor;
}

} // namespace

QZYNAffineTemplate::QZYNAffineTemplate(QZYNffCharacterItem *item, int mode, QGraphicsItem *parent,
                                       QGraphicsScene *scene)
    : QZYNGraphicsEditorItem(parent), m_mode(mode)
{
    // Without an item, a loaded outline or a selection box of positive width and height the
    // rectangle stays 0 x 0; hasExtent() is then false, and hit tests, presses and painting all do
    // nothing until setRectangle gives a size.
    if (item) {
        item->loadOutline();
        if (item->messageState == QZYNffCharacter::MessageNone && item->glyphOutline) {
            m_rect = item->SelectionBox();
            if (hasExtent()) {
                m_trans = item->trans;
                // The copied transform must not keep the item's painter: paint() lends it one for
                // the duration of a call only.
                m_trans.painter = nullptr;
                m_trans.updateCoordinateDirections();
                QZYNOutline *o = item->glyphOutline;
                // Contours whole in the contour modes, cut to the frame when
                // single points are selected.
                const bool clip = o->selection.mode < QZYNOutlineSelection::SelContour;
                o->getOutlinePath(m_path, m_trans, o->contourSelArray(), clip ? &m_rect : nullptr);
            } else {
                m_rect = QRectF(0, 0, 0, 0);
            }
        }
    }
    if (scene)
        scene->addItem(this);
}

QZYNAffineTemplate::~QZYNAffineTemplate() = default;

void QZYNAffineTemplate::setRectangle(const QRectF &rect)
{
    // Has to come before the rectangle changes, since boundingRect() is computed from it and the
    // scene must still find the item under its old bounds.
    prepareGeometryChange();
    m_rect = rect;
}

// These four answers repeat the mode rules of r2tArea: 2 and 3 move and scale, 4 rotates only, 6
// does everything. A new mode has to be added in both places.
bool QZYNAffineTemplate::isTranslateEnabled() const
{
    return m_mode == 2 || m_mode == 3 || m_mode == 6;
}

bool QZYNAffineTemplate::isScaleEnabled() const
{
    return m_mode == 2 || m_mode == 3 || m_mode == 6;
}

bool QZYNAffineTemplate::isRotateEnabled() const
{
    return m_mode == 4 || m_mode == 6;
}

bool QZYNAffineTemplate::isShearEnabled() const
{
    return m_mode == 6;
}

QZYNAffineTemplate::TemplateArea QZYNAffineTemplate::r2tArea(int zone) const
{
    if (zone < 0 || zone > ZoneRing)
        return AreaNone;
    // While only rotating, every valid zone, the inside of the frame included, starts a rotation.
    if (m_mode == 4)
        return AreaRotate;
    // The zones of rectAreaHit count rows from the smaller y: its "top"
    // row is the frame's bottom band here.
    TemplateArea a = AreaNone;
    switch (zone) {
    case 0:
    case 1:
        a = AreaTranslate;
        break;
    case 2:
        a = AreaScaleBottomLeft;
        break;
    case 3:
        a = AreaScaleBottomRight;
        break;
    case 4:
        a = AreaScaleTopLeft;
        break;
    case 5:
        a = AreaScaleTopRight;
        break;
    case 6:
        a = AreaScaleBottom;
        break;
    case 7:
        a = AreaScaleLeft;
        break;
    case 8:
        a = AreaScaleRight;
        break;
    case 9:
        a = AreaScaleTop;
        break;
    case 10:
    case 11:
        a = AreaShearBottom;
        break;
    case 12:
    case 14:
        a = AreaShearLeft;
        break;
    case 13:
    case 15:
        a = AreaShearRight;
        break;
    case 16:
    case 17:
        a = AreaShearTop;
        break;
    default:
        a = AreaRotate;
        break;
    }
    // Modes 2 and 3 have no shear or rotation, so a shear band acts as the scale handle of its
    // side and the surroundings are dead. Zone 12, for example, is AreaShearLeft in mode 6 but
    // AreaScaleLeft in mode 2.
    switch (m_mode) {
    case 6:
        return a;
    case 2:
    case 3:
        switch (a) {
        case AreaRotate:
            return AreaNone;
        case AreaShearLeft:
            return AreaScaleLeft;
        case AreaShearRight:
            return AreaScaleRight;
        case AreaShearBottom:
            return AreaScaleBottom;
        case AreaShearTop:
            return AreaScaleTop;
        default:
            return a;
        }
    default:
        return AreaNone;
    }
}

bool QZYNAffineTemplate::singular(const QTransform &m)
{
    // The negated comparison makes a NaN determinant count as singular too. Scaling both axes by
    // 1e-7 gives a determinant of 1e-14, which is already refused.
    return !(std::fabs(m.m11() * m.m22() - m.m12() * m.m21()) > 1e-12);
}

void QZYNAffineTemplate::setMatrix(const QTransform &m)
{
    if (finite(m))
        setTransform(m);
}

QZYNAffineTemplate::TemplateArea QZYNAffineTemplate::areaAt(const QPointF &p) const
{
    if (!hasExtent())
        return AreaNone;
    // The border bands are a tenth of each side: a 200 x 100 frame has bands 20 wide and 10 high,
    // measured before the item's matrix is applied, so they stretch with the frame.
    return r2tArea(rectAreaHit(m_rect, m_rect.width() / 10, m_rect.height() / 10, p));
}

void QZYNAffineTemplate::selectTemplateArea(const QPointF &scenePos)
{
    // Cleared first, so a press that is refused below cannot leave the zone of an earlier drag
    // active. The singular test also guarantees that the stored press matrix can be inverted by
    // the scale and shear steps.
    area = AreaNone;
    const QTransform m = transform();
    if (!hasExtent() || singular(m))
        return;
    m_pressPoint = scenePos;
    m_pressMatrix = m;
    area = areaAt(m.inverted().map(scenePos));
}

bool QZYNAffineTemplate::transformTemplate(const QPointF &pos, bool constrained)
{
    const QTransform before = transform();
    // Scale flags: 1 scales x, 2 scales y, 4 makes y use the factor of x. A constrained corner
    // drag therefore passes 7 and keeps the proportions, a free one 3.
    const int s = constrained ? 7 : 3;
    const double x0 = m_rect.x(), y0 = m_rect.y(), w = m_rect.width(), h = m_rect.height();
    // Each scale passes the corner or side opposite the grabbed one as the fixed point. For a side
    // handle the other coordinate of that point has no effect, as its axis keeps the factor 1.
    switch (area) {
    case AreaScaleBottomLeft:
        scaleTemplate(pos, QPointF(x0 + w, y0 + h), s);
        break;
    case AreaScaleBottom:
        scaleTemplate(pos, QPointF(x0 + w, y0 + h), 2);
        break;
    case AreaScaleBottomRight:
        scaleTemplate(pos, QPointF(x0, y0 + h), s);
        break;
    case AreaScaleLeft:
        scaleTemplate(pos, QPointF(x0 + w, y0 + h), 1);
        break;
    case AreaScaleRight:
        scaleTemplate(pos, QPointF(x0, y0 + h), 1);
        break;
    case AreaScaleTopLeft:
        scaleTemplate(pos, QPointF(x0 + w, y0), s);
        break;
    case AreaScaleTop:
        scaleTemplate(pos, QPointF(x0, y0), 2);
        break;
    case AreaScaleTopRight:
        scaleTemplate(pos, QPointF(x0, y0), s);
        break;
    case AreaRotate:
        rotateTemplate(pos);
        break;
    case AreaTranslate:
        translateTemplate(pos, constrained);
        break;
    case AreaShearLeft:
    case AreaShearRight:
        shearTemplate(pos, m_rect.center(), true);
        break;
    case AreaShearBottom:
    case AreaShearTop:
        shearTemplate(pos, m_rect.center(), false);
        break;
    case AreaNone:
        break;
    }
    return transform() != before;
}

void QZYNAffineTemplate::translateTemplate(const QPointF &pos, bool constrained)
{
    QPointF d = pos - m_pressPoint;
    if (constrained)
        QZYN::movePointToNearestAxis(d);
    // Qt applies the left operand of a product first, so the offset is added in scene units
    // whatever scale or rotation the frame already has.
    setMatrix(m_pressMatrix * QTransform::fromTranslate(d.x(), d.y()));
}

void QZYNAffineTemplate::scaleTemplate(const QPointF &pos, const QPointF &f, int flags)
{
    // Inverting the press matrix rather than the current one keeps the drag working even after a
    // move has flattened the frame to factor 0.
    const QTransform inv = m_pressMatrix.inverted();
    const QPointF a = inv.map(pos), b = inv.map(m_pressPoint);
    // The press lies in the grabbed band, away from the fixed side, so the
    // quotients have a denominator of at least a tenth of the frame.
    const double sx = (flags & 0x5) ? (a.x() - f.x()) / (b.x() - f.x()) : 1;
    const double sy = !(flags & 0x2) ? 1 : (flags & 0x4) ? sx : (a.y() - f.y()) / (b.y() - f.y());
    // The offsets (1 - s) * f keep the fixed point in place. Left side grabbed on a frame from x 0
    // to 100: fixed x 100, press at 5, pointer at 52.5 gives sx = -47.5 / -95 = 0.5 and an offset
    // of 50, so 100 maps to 100 and 0 to 50. A pointer beyond the fixed side gives a negative
    // factor and mirrors the frame.
    setMatrix(QTransform(sx, 0, 0, sy, (1 - sx) * f.x(), (1 - sy) * f.y()) * m_pressMatrix);
}

void QZYNAffineTemplate::shearTemplate(const QPointF &pos, const QPointF &c, bool vertical)
{
    const QTransform inv = m_pressMatrix.inverted();
    const QPointF a = inv.map(pos), b = inv.map(m_pressPoint);
    // On (or next to) the centre line there is no finite shear factor: the
    // frame keeps the matrix it has until the pointer leaves the line.
    if (vertical) {
        const double den = a.x() - c.x();
        if (!(std::fabs(den) >= m_rect.width() / 1000))
            return;
        // The slope is the pointer's vertical travel over its distance from the centre line. With
        // the centre at x 50 and the pointer at x 100 moved up by 10, k is 0.2: the right edge
        // rises by 10, the left one sinks by 10 and x 50 stays.
        const double k = (a.y() - b.y()) / den;
        setMatrix(QTransform(1, k, 0, 1, 0, -c.x() * k) * m_pressMatrix);
    } else {
        const double den = a.y() - c.y();
        if (!(std::fabs(den) >= m_rect.height() / 1000))
            return;
        const double k = (a.x() - b.x()) / den;
        setMatrix(QTransform(1, 0, k, 1, -c.y() * k, 0) * m_pressMatrix);
    }
}

void QZYNAffineTemplate::rotateTemplate(const QPointF &pos)
{
    if (!hasExtent())
        return;
    // The centre is taken to scene coordinates and the rotation applied after the press matrix, so
    // a frame already scaled unevenly turns rigidly instead of being skewed.
    const QPointF c = m_pressMatrix.map(m_rect.center());
    const QPointF &q = m_pressPoint;
    const double a0 = std::atan2(-(q.y() - c.y()), q.x() - c.x());
    const double a1 = std::atan2(-(pos.y() - c.y()), pos.x() - c.x());
    // Both angles are measured with y negated, so a0 - a1 is the turn from +x towards +y. Press at
    // (cx + d, cy) and pointer at (cx, cy + d): a0 = 0, a1 = -90 degrees, t = 90 degrees, and the
    // pressed point lands at (cx, cy + d). The offsets in r hold the centre still.
    const double t = a0 - a1, k = std::cos(t), s = std::sin(t);
    const QTransform r(k, s, -s, k, (1 - k) * c.x() + s * c.y(), (1 - k) * c.y() - s * c.x());
    setMatrix(m_pressMatrix * r);
}

void QZYNAffineTemplate::highlightTemplateArea(const QPointF &scenePos)
{
    const QTransform m = transform();
    if (!hasExtent() || !scene() || singular(m))
        return;
    const QPointF local = m.inverted().map(scenePos);
    for (QGraphicsView *v : scene()->views()) {
        // During a drag the cursor stays that of the grabbed zone, even when the pointer has left
        // it; otherwise it follows the zone under the pointer.
        if (area != AreaNone)
            highlightViewTemplateArea(area, *v);
        else
            highlightViewTemplateArea(local, *v);
    }
}

void QZYNAffineTemplate::highlightViewTemplateArea(const QPointF &localPos, QGraphicsView &view) const
{
    highlightViewTemplateArea(areaAt(localPos), view);
}

void QZYNAffineTemplate::highlightViewTemplateArea(TemplateArea a, QGraphicsView &view) const
{
    // Indexed by TemplateArea, so the order must match the enum. The entries for AreaNone and
    // AreaRotate only fill their places, as both are handled before the lookup. Shearing the left
    // or right side moves it vertically, hence the vertical cursor there.
    static const Qt::CursorShape shapes[] = {Qt::ArrowCursor,     Qt::SizeBDiagCursor, Qt::SizeVerCursor,
                                             Qt::SizeFDiagCursor, Qt::SizeHorCursor,   Qt::SizeHorCursor,
                                             Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeBDiagCursor,
                                             Qt::ArrowCursor,     Qt::SizeAllCursor,   Qt::SizeVerCursor,
                                             Qt::SizeVerCursor,   Qt::SizeHorCursor,   Qt::SizeHorCursor};
    if (a == AreaNone || a > AreaShearTop)
        view.unsetCursor();
    else if (a == AreaRotate)
        view.setCursor(rotateCursor());
    else
        view.setCursor(shapes[a]);
}

QRectF QZYNAffineTemplate::boundingRect() const
{
    if (!hasExtent())
        return m_rect;
    const double w = m_rect.width(), h = m_rect.height();
    // A margin of 2 percent on each side makes room for the frame line, half of which falls
    // outside the rectangle: 100 x 50 at the origin gives (-2, -1, 104, 52).
    return QRectF(m_rect.x() - 0.02 * w, m_rect.y() - 0.02 * h, 1.04 * w, 1.04 * h);
}

void QZYNAffineTemplate::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!hasExtent() || !painter)
        return;
    m_trans.painter = painter;
    // Works out the size of a device pixel for this painter, which the centre mark needs below.
    m_trans.updateLogSizes();
    painter->save();
    QPen outlinePen(OutlineColour);
    outlinePen.setCosmetic(true);
    m_path.draw(painter, outlinePen, Qt::NoBrush);
    QPen pen(FrameColour);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(m_rect);
    if (m_mode == 4 || m_mode == 6) {
        // The mark spans the shorter side but at most 32 device pixels. For a 300 x 200 frame with
        // 2 units per pixel l is 64: a circle of radius 16 and arms of 32 from the centre.
        double l = std::min(m_rect.width(), m_rect.height());
        const double px = std::fabs(m_trans.logPerPixelX);
        if (px != 0 && l > 32 * px)
            l = 32 * px;
        m_markLength = l;
        const QPointF c = m_rect.center();
        painter->drawEllipse(c, l / 4, l / 4);
        painter->drawLine(QPointF(c.x() - l / 2, c.y()), QPointF(c.x() + l / 2, c.y()));
        painter->drawLine(QPointF(c.x(), c.y() - l / 2), QPointF(c.x(), c.y() + l / 2));
    }
    painter->restore();
    // The painter is valid only during this call; the second update then sets the sizes derived
    // from it back to 0.
    m_trans.painter = nullptr;
    m_trans.updateLogSizes();
}
