// The transform between glyph space (font units, y up) and view space (the
// user coordinates of the painter that draws the glyph), with the sizes of
// a device pixel, a millimetre and a point in view units while a painter is
// attached. A plain value: copied and read freely, fields read directly.
#pragma once
#include <QRectF>
#include <QTransform>

class QPainter;

class QZYNCharTrans
{
public:
    double viewSizeX = 1, viewSizeY = 1;
    double viewOriginX = 0, viewOriginY = 0;
    double glyphSizeX = 1, glyphSizeY = 1;
    double glyphOffsetX = 0, glyphOffsetY = 0;
    double dirX = 1, dirY = 1;
    double logPerPixelX = 0, logPerPixelY = 0;
    double logPerMmX = 0, logPerMmY = 0;
    double logPerPointX = 0, logPerPointY = 0;
    double markSize = 0;
    QTransform unscale;
    QPainter *painter = nullptr;

    QZYNCharTrans();

    // All four sizes non-zero: drawing and picking work only then.
    bool isValid() const { return viewSizeX != 0 && viewSizeY != 0 && glyphSizeX != 0 && glyphSizeY != 0; }
    void updateCoordinateDirections();
    void updateLogSizes();

    // Glyph point to view point; a zero glyph size maps to the view origin.
    void TransformFromCHA(double gx, double gy, double *vx, double *vy) const;
    QPointF map(double gx, double gy) const;
    static QRectF validatedRectF(const QRectF &r);
};
