// The application-side object around one glyph outline: it owns the outline
// buffer of the outline store and, beside it, the same outline in cubic
// Bezier form for drawing (for the Bezier kind the buffer itself), and the
// current point selection. The kinds derive from it, one per point format.
#pragma once
#include <QVector>
#include <cstdint>

#include "qzynoutlinepath.h"
#include "zynselection.h"

struct rwb_data;
class QPainterPath;
class QZYNCharTrans;

// A set of point indices with a selection mode and the anchor point of the
// last click selection.
class QZYNOutlineSelection : public zynselection<uint32_t>
{
public:
    enum SelMode { SelNone = 0, SelPoint = 1, SelContour = 2, SelGroup = 3, SelChar = 4 };
    static constexpr uint32_t NoAnchor = 0xFFFFFFFFu;

    int mode = SelPoint;
    uint32_t anchor = NoAnchor;
};

class QZYNOutline
{
public:
    // Data names of the outline block in a clipboard, indexed by format().
    static const char *const FmtNames[4];

    QZYNOutline(int count, const float *x, const float *y, const short *labels, const char *instructions,
                double advanceWidth, double lsb, double totalHeight, double tsb, int32_t bodySize, int32_t kind);
    virtual ~QZYNOutline();
    QZYNOutline(const QZYNOutline &) = delete;
    QZYNOutline &operator=(const QZYNOutline &) = delete;

    virtual int format() const { return 0; }
    virtual bool beginEdit() { return true; }
    virtual void endEdit() {}

    // First and last point of a contour of the cubic copy; false with -1, -1
    // for a contour that is not there.
    bool getContourRangeBe(int contour, int &first, int &last) const;
    // Appends one contour of the cubic copy, in view coordinates; true when
    // it came out closed.
    bool getContourPainterPath(QPainterPath &path, int contour, const QZYNCharTrans &trans) const;
    // Rebuilds out from the contours that contourFlags includes (all for
    // null), closed ones cut to clip when given; returns the contour count.
    int getOutlinePath(QZYNOutlinePath &out, const QZYNCharTrans &trans, const int32_t *contourFlags = nullptr,
                       const QRectF *clip = nullptr) const;

    rwb_data *buffer() const { return rwb; }
    rwb_data *bezierBuffer() const { return rwbBe; }

    // Moves every point by dx, dy; the headers are recomputed, the hinting
    // instructions dropped and the cubic copy refreshed.
    void shiftPoints(float dx, float dy);

    QZYNOutlineSelection selection;

protected:
    rwb_data *rwb = nullptr;
    rwb_data *rwbBe = nullptr;
    QVector<int32_t> contourSelFlags;
    QVector<int32_t> pointSelFlags;
};

// Cubic Bezier points (store kind 2): the buffer is its own cubic copy.
class QZYNBezierOutline : public QZYNOutline
{
public:
    QZYNBezierOutline(int count, const float *x, const float *y, const short *labels, const char *instructions,
                      double advanceWidth, double lsb, double totalHeight, double tsb, int32_t bodySize);
    int format() const override { return 2; }
};

// Quadratic spline points (store kind 4), as 'glyf' outlines hold them, with
// a cubic copy for drawing that every closed edit refreshes.
class QZYNQSplineOutline : public QZYNOutline
{
public:
    QZYNQSplineOutline(int count, const float *x, const float *y, const short *labels, const char *instructions,
                       double advanceWidth, double lsb, double totalHeight, double tsb, int32_t bodySize);
    int format() const override { return 1; }
    void endEdit() override { updateBE(); }
    // Rebuilds the cubic copy from the buffer (body 2048 when it has none).
    void updateBE();
};
