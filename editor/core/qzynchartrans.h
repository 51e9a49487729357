// The transform between glyph space (font units, y up) and view space (the
// user coordinates of the painter that draws the glyph), with the sizes of
// a device pixel, a millimetre and a point in view units while a painter is
// attached. A plain value: copied and read freely, fields read directly.
#pragma once
#include <QRectF>
#include <QTransform>

class QPainter;
class QString;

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
    // View point to glyph point, the inverse of the mapping above; false
    // (outputs untouched) when the transform is not valid.
    bool TransformToCHA(double vx, double vy, double *gx, double *gy) const;
    // The glyph-to-view mapping as a matrix (row vectors: A * B applies A
    // first); the identity and false when the transform is not valid.
    QTransform matrix(bool *ok = nullptr) const;
    // A transformation of glyph space expressed in view space, and a
    // transformation of view space expressed in glyph space; terms within
    // 1e-11 of 0 or 1 are snapped. The identity with ok false when a size
    // is zero.
    QTransform TransformFromCHA(const QTransform &m, bool *ok = nullptr) const;
    QTransform TransformToCHA(const QTransform &m, bool *ok = nullptr) const;
    static QRectF validatedRectF(const QRectF &r);

    // Text at the painter font's device size whatever the zoom of the
    // attached painter, placed by view coordinates: into a rectangle with
    // the painter's alignment and text flags, or with its baseline origin
    // at a point. Nothing without a painter.
    void drawTextUnscaled(const QRectF &rect, int flags, const QString &text) const;
    void drawTextUnscaled(const QPointF &pos, const QString &text) const;

private:
    QTransform convert(const QTransform &m, bool *ok, bool toGlyph) const;
    bool unscaleIsIdentity() const;
};
