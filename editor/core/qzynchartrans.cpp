// Glyph-to-view transform.
#include "qzynchartrans.h"

#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QString>
#include <cmath>
#include <limits>

#include "qzyn.h"

QZYNCharTrans::QZYNCharTrans()
{
    updateCoordinateDirections();
    updateLogSizes();
}

void QZYNCharTrans::updateCoordinateDirections()
{
    // A zero product gives 1 in both lines. In the usual view glyph y runs up and painter y down,
    // so viewSizeY and glyphSizeY have opposite signs and dirY is 1; it turns to -1 when they
    // agree.
    dirX = viewSizeX * glyphSizeX < 0 ? -1 : 1;
    dirY = viewSizeY * glyphSizeY > 0 ? -1 : 1;
}

void QZYNCharTrans::updateLogSizes()
{
    if (!painter || !painter->device()) {
        logPerPixelX = logPerPixelY = logPerMmX = logPerMmY = logPerPointX = logPerPointY = markSize = 0;
        unscale = QTransform();
        return;
    }
    const QTransform w = painter->worldTransform();
    const QTransform winv = w.inverted();
    painter->resetTransform();
    const QTransform w0 = painter->worldTransform();
    painter->setWorldTransform(w, false);
    // With a zoom of 2 as world transform, unscale is a scale by 0.5. The next line drops its
    // translation, so it undoes zoom and rotation and leaves positions to the drawing methods.
    unscale = (w * w0.inverted()).inverted();
    unscale = QTransform(unscale.m11(), unscale.m12(), unscale.m21(), unscale.m22(), 0, 0);
    const int dpiX = painter->device()->logicalDpiX();
    const int dpiY = painter->device()->logicalDpiY();
    // The length of one device pixel in user units along each axis: 0.5 at a zoom of 2. Without
    // zoom at 96 dpi a millimetre comes to 96 / 25.4 = 3.78 units and a point to 1.33.
    logPerPixelX = winv.map(QLineF(0, 0, 1, 0)).length();
    logPerPixelY = winv.map(QLineF(0, 0, 0, 1)).length();
    if (dpiX >= 1)
        logPerMmX = dpiX * logPerPixelX / 25.4;
    if (dpiY >= 1)
        logPerMmY = dpiY * logPerPixelY / 25.4;
    logPerPointX = logPerMmX * 25.4 / 72;
    logPerPointY = logPerMmY * 25.4 / 72;
    const double p = logPerPointY;
    // m is the view height in points. Up to 80 a mark is half a point, from 800 on two points, and
    // linear in between: m = 440 gives (240 + 660) * p / 720 = 1.25 * p.
    const double m = p > 0 ? std::fabs(viewSizeY) / p : 0;
    if (m <= 80)
        markSize = 0.5 * p;
    else if (m >= 800)
        markSize = 2 * p;
    else
        markSize = (0.5 * p * 800 - 80 * 2 * p + m * (2 * p - 0.5 * p)) / 720;
}

void QZYNCharTrans::TransformFromCHA(double gx, double gy, double *vx, double *vy) const
{
    // With glyphSizeY 1000, viewSizeY -100, viewOriginY 100 and no offset, glyph y 500 gives 0.5 *
    // -100 + 100 = 50.
    const double qx = glyphSizeX != 0 ? (gx + glyphOffsetX) / glyphSizeX : 0;
    const double qy = glyphSizeY != 0 ? (gy + glyphOffsetY) / glyphSizeY : 0;
    if (vx)
        *vx = qx * viewSizeX + viewOriginX;
    if (vy)
        *vy = qy * viewSizeY + viewOriginY;
}

QPointF QZYNCharTrans::map(double gx, double gy) const
{
    double x, y;
    TransformFromCHA(gx, gy, &x, &y);
    return QPointF(x, y);
}

bool QZYNCharTrans::TransformToCHA(double vx, double vy, double *gx, double *gy) const
{
    if (!isValid())
        return false;
    if (gx)
        *gx = (vx - viewOriginX) / viewSizeX * glyphSizeX - glyphOffsetX;
    if (gy)
        *gy = (vy - viewOriginY) / viewSizeY * glyphSizeY - glyphOffsetY;
    return true;
}

QTransform QZYNCharTrans::matrix(bool *ok) const
{
    const bool valid = glyphSizeX != 0 && glyphSizeY != 0 && viewSizeX != 0 && viewSizeY != 0;
    if (ok)
        *ok = valid;
    if (!valid)
        return QTransform();
    const double sx = viewSizeX / glyphSizeX, sy = viewSizeY / glyphSizeY;
    return QTransform(sx, 0, 0, sy, sx * glyphOffsetX + viewOriginX, sy * glyphOffsetY + viewOriginY);
}

QTransform QZYNCharTrans::convert(const QTransform &m, bool *ok, bool toGlyph) const
{
    bool valid = false;
    const QTransform t = matrix(&valid);
    if (ok)
        *ok = valid;
    if (!valid)
        return QTransform();
    // From glyph space: a view point goes to glyph space, moves, comes back.
    QTransform r = toGlyph ? t * m * t.inverted() : t.inverted() * m * t;
    QZYN::normalizeMatrix(r);
    return r;
}

QTransform QZYNCharTrans::TransformFromCHA(const QTransform &m, bool *ok) const
{
    return convert(m, ok, false);
}

QTransform QZYNCharTrans::TransformToCHA(const QTransform &m, bool *ok) const
{
    return convert(m, ok, true);
}

bool QZYNCharTrans::unscaleIsIdentity() const
{
    const double e = 1e-12;
    return std::fabs(unscale.m11() - 1) <= e && std::fabs(unscale.m22() - 1) <= e && std::fabs(unscale.m12()) <= e &&
           std::fabs(unscale.m21()) <= e && std::fabs(unscale.dx()) <= e && std::fabs(unscale.dy()) <= e;
}

void QZYNCharTrans::drawTextUnscaled(const QRectF &rect, int flags, const QString &text) const
{
    if (!painter)
        return;
    if (unscaleIsIdentity()) {
        painter->drawText(rect, flags, text);
        return;
    }
    painter->save();
    // Combining applies unscale before the painter's own transform, so the zooms cancel and only
    // the translation is left.
    painter->setWorldTransform(unscale, true);
    // The rectangle in the unscaled coordinates lands where the given one
    // would have landed.
    const QRectF r = unscale.inverted().mapRect(rect).normalized();
    painter->drawText(r, flags, text);
    painter->restore();
}

void QZYNCharTrans::drawTextUnscaled(const QPointF &pos, const QString &text) const
{
    if (!painter)
        return;
    if (unscaleIsIdentity()) {
        painter->drawText(pos, text);
        return;
    }
    painter->save();
    // The move to pos comes before unscale is combined, so the offset is still taken in zoomed
    // view coordinates and text starting at (0, 0) lands on pos.
    painter->translate(pos);
    painter->setWorldTransform(unscale, true);
    painter->drawText(QPointF(0, 0), text);
    painter->restore();
}

QRectF QZYNCharTrans::validatedRectF(const QRectF &r)
{
    QRectF n = r.normalized();
    // A side of length zero becomes the smallest normal double, so the rectangle no longer counts
    // as empty in Qt; NaN sides pass through.
    if (!(n.width() > 0 && n.height() > 0)) {
        if (n.width() == 0)
            n.setWidth(std::numeric_limits<double>::min());
        if (n.height() == 0)
            n.setHeight(std::numeric_limits<double>::min());
    }
    return n;
}
