// Glyph-to-view transform.
#include "qzynchartrans.h"

#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>
#include <limits>

QZYNCharTrans::QZYNCharTrans()
{
    updateCoordinateDirections();
    updateLogSizes();
}

void QZYNCharTrans::updateCoordinateDirections()
{
    // A direction is the sign relation of view and glyph size; a zero size counts as 1 in both
    // axes. With both heights positive dirY is -1.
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
    // The inverse of what the world transform adds to the painter's reset state, without its
    // translation: under a scale of 4 the diagonal holds 0.25.
    unscale = (w * w0.inverted()).inverted();
    unscale = QTransform(unscale.m11(), unscale.m12(), unscale.m21(), unscale.m22(), 0, 0);
    const int dpiX = painter->device()->logicalDpiX();
    const int dpiY = painter->device()->logicalDpiY();
    // The length of one device pixel in logical units, also right under rotation.
    logPerPixelX = winv.map(QLineF(0, 0, 1, 0)).length();
    logPerPixelY = winv.map(QLineF(0, 0, 0, 1)).length();
    if (dpiX >= 1)
        logPerMmX = dpiX * logPerPixelX / 25.4;
    if (dpiY >= 1)
        logPerMmY = dpiY * logPerPixelY / 25.4;
    logPerPointX = logPerMmX * 25.4 / 72;
    logPerPointY = logPerMmY * 25.4 / 72;
    const double p = logPerPointY;
    // The mark grows with the view height in points: half a point up to 80, two points from 800,
    // linear between. At 440 it is (400 - 160 + 660) / 720 = 1.25 points.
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
    // A zero glyph size maps everything to the view origin instead of dividing by it. Size 1000,
    // offset 0, view size 500 and origin 10 take 200 to 110. Either result pointer may be null.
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

QRectF QZYNCharTrans::validatedRectF(const QRectF &r)
{
    QRectF n = r.normalized();
    if (!(n.width() > 0 && n.height() > 0)) {
        // A flat side gets the smallest positive normal double, so that the rectangle passes tests
        // for a positive size without visibly growing.
        if (n.width() == 0)
            n.setWidth(std::numeric_limits<double>::min());
        if (n.height() == 0)
            n.setHeight(std::numeric_limits<double>::min());
    }
    return n;
}
