// Outline object: construction of its buffer, the Bezier kind, contour
// ranges of the cubic copy and the painter paths built from it.
#include "qzynoutline.h"

#include <QCoreApplication>
#include <QPainterPath>

#include "qzynapplication.h"
#include "qzynchartrans.h"
#include "rwbdata.h"

// The order has to match format(): 1 for the quadratic kind, 2 for the Bezier kind. The store kind
// is a separate numbering, in which quadratic is 4.
const char *const QZYNOutline::FmtNames[4] = {"UnknownOutline", "QuadraticSplineOutline", "BezierOutline",
                                              "SorvenOutline"};

QZYNOutline::QZYNOutline(int count, const float *x, const float *y, const short *labels, const char *instructions,
                         double advanceWidth, double lsb, double totalHeight, double tsb, int32_t bodySize,
                         int32_t kind)
{
    rwb = rwb_alloc();
    // The chain stops at the first call that does not return 0. The object still exists then,
    // after the warning, with a null or partly filled buffer.
    bool ok = rwb && rwb_copy_kxy(rwb, count, labels, x, y) == 0 &&
              rwb_copy_zzi(rwb, reinterpret_cast<const uint8_t *>(instructions)) == 0 &&
              rwb_copy_header_hv(rwb, -1, advanceWidth, lsb, totalHeight, tsb) == 0 &&
              rwb_copy_kh(rwb, bodySize) == 0 && rwb_set_kxytype(rwb, kind) == 0;
    if (!ok)
        QZYNApplication::uWarning(QCoreApplication::translate("QZYNOutline", "[ERROR] QZYNOutline constructor failed."),
                                  true);
}

QZYNOutline::~QZYNOutline()
{
    // The Bezier kind has both pointers on one buffer, so rwb is freed separately only when it
    // differs; otherwise the buffer would be freed twice.
    if (rwb != rwbBe)
        rwb_free(&rwb);
    rwb_free(&rwbBe);
}

bool QZYNOutline::getContourRangeBe(int contour, int &first, int &last) const
{
    int32_t a = -1, e = -1;
    if (!rwbBe || contour < 0 || contour >= rwb_number_of_contours(rwbBe) ||
        rwb_contour_range(rwbBe, contour, &a, &e, nullptr) != 0) {
        first = last = -1;
        return false;
    }
    first = a;
    last = e;
    return true;
}

// Walks the points as a small state machine: 12 starts the contour, 14 stores a control point, and
// 13 or 15 ends a segment. pending counts the stored controls, so 12, 14, 14, 13 yields one cubic
// and 12, 13 a straight line.
bool QZYNOutline::getContourPainterPath(QPainterPath &path, int contour, const QZYNCharTrans &trans) const
{
    int first, last;
    if (!trans.isValid() || !getContourRangeBe(contour, first, last) || last < first)
        return false;
    const int16_t *k = rwb_k(rwbBe);
    const float *x = rwb_x(rwbBe);
    const float *y = rwb_y(rwbBe);
    const int32_t glyph = rwb_zynnum(rwb ? rwb : rwbBe);
    const QString badSequence =
        QCoreApplication::translate("QZYNOutline", "[WARNING] Invalid sequence of bezier points in glyph %1.");
    QPointF start, current, c1, c2;
    int pending = 0;
    for (int i = first; i <= last; ++i) {
        const QPointF p = trans.map(x[i], y[i]);
        switch (k[i]) {
        case 12:
            path.moveTo(p);
            start = p;
            pending = 0;
            break;
        case 14:
            if (pending == 0)
                c1 = p;
            else if (pending == 1)
                c2 = p;
            else
                QZYNApplication::uWarning(badSequence.arg(glyph), true);
            // Stays at 2 when a third control point arrives, so that one is reported and dropped
            // while c1 and c2 keep their values.
            if (pending < 2)
                ++pending;
            break;
        case 13:
        case 15:
            if (pending == 0) {
                path.lineTo(p);
                current = p;
            } else if (pending == 2) {
                path.cubicTo(c1, c2, p);
                current = p;
                pending = 0;
            } else {
                QZYNApplication::uWarning(badSequence.arg(glyph), true);
            }
            break;
        default:
            QZYNApplication::uWarning(
                QCoreApplication::translate("QZYNOutline", "[WARNING] Invalid point type %1 in glyph %2.")
                    .arg(k[i])
                    .arg(glyph),
                true);
            break;
        }
    }
    // Control points left without an end point make the contour count as open, though the segments
    // already appended remain in path.
    if (pending != 0)
        return false;
    // Exact comparison works because both points went through the same mapping: a last point with
    // the coordinates of the first gives identical results.
    if (current.x() == start.x() && current.y() == start.y()) {
        path.closeSubpath();
        return true;
    }
    return false;
}

int QZYNOutline::getOutlinePath(QZYNOutlinePath &out, const QZYNCharTrans &trans, const int32_t *contourFlags,
                                const QRectF *clip) const
{
    out.clear();
    // The count comes from rwb while the contours are drawn from rwbBe, so both must number their
    // contours alike. contourFlags needs an entry for each of the n contours.
    const int n = rwb_number_of_contours(rwb);
    for (int i = 0; i < n; ++i) {
        if (contourFlags && !contourFlags[i])
            continue;
        QPainterPath p;
        bool closed = getContourPainterPath(p, i, trans);
        // A lone moveTo, or a contour that could not be read, leaves fewer than two elements and
        // nothing to draw.
        if (p.elementCount() < 2)
            continue;
        // intersected() treats a path as a filled area, which would distort an open contour, so
        // open ones are added whole.
        if (closed && clip) {
            QPainterPath r;
            r.addRect(*clip);
            p = p.intersected(r);
        }
        out.addPath(p, closed);
    }
    return n;
}

QZYNBezierOutline::QZYNBezierOutline(int count, const float *x, const float *y, const short *labels,
                                     const char *instructions, double advanceWidth, double lsb, double totalHeight,
                                     double tsb, int32_t bodySize)
    : QZYNOutline(count, x, y, labels, instructions, advanceWidth, lsb, totalHeight, tsb, bodySize, 2)
{
    // Sharing the buffer makes edits visible to the drawing code at once, with no endEdit override
    // needed; the destructor relies on the two pointers being equal.
    rwbBe = rwb;
}

void QZYNOutline::shiftPoints(float dx, float dy)
{
    if (!rwb || !beginEdit())
        return;
    rwb_shift(rwb, 0, dx, dy);
    rwb_update_charheader(rwb, 0, 1);
    // Instructions refer to the old points.
    rwb_copy_zzi(rwb, nullptr);
    // Must come last: for the quadratic kind this rebuilds the cubic copy from rwb, which would
    // otherwise still show the points before the shift.
    endEdit();
}

QZYNQSplineOutline::QZYNQSplineOutline(int count, const float *x, const float *y, const short *labels,
                                       const char *instructions, double advanceWidth, double lsb, double totalHeight,
                                       double tsb, int32_t bodySize)
    : QZYNOutline(count, x, y, labels, instructions, advanceWidth, lsb, totalHeight, tsb, bodySize, 4)
{
    // The base constructor fills only rwb, so the first cubic copy is made here.
    updateBE();
}

void QZYNQSplineOutline::updateBE()
{
    if (!rwbBe)
        rwbBe = rwb_alloc();
    // The points are copied first and converted inside the copy, so rwb keeps its quadratic form.
    // An existing rwbBe is reused, which keeps its pointer the same across edits.
    const bool ok = rwbBe && rwb && rwb_copy(rwbBe, rwb) == 0 && rwb_qqtobe(rwbBe, rwb_kh(rwb, 2048)) == 0;
    if (!ok)
        QZYNApplication::uWarning(QCoreApplication::translate("QZYNOutline", "[ERROR] update bezier data failed."),
                                  true);
}

