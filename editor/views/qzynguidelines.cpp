// Guide lines over a glyph: the record of the guideline routines with its
// change operations, the em square and target box, and the drawing of the
// horizontal, vertical, grid and character lines.
#include "qzynguidelines.h"

#include <QImage>
#include <QLineF>
#include <QPaintEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QRgba64>
#include <QTransform>
#include <QVector>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "paraguide.h"
#include "qzynchartrans.h"

namespace {

// A set whose character lines are another list's, borrowed (never released).
ZynGuidelines borrowing(const CharLineList &lines)
{
    ZynGuidelines set;
    zynguidelines_init(&set);
    set.clines = lines;
    return set;
}

// The character lines of from copied into to, to's own lines released
// first; to keeps its lines when the copy cannot be made.
bool copyLines(ZynGuidelines &to, const CharLineList &from)
{
    ZynGuidelines source = borrowing(from);
    ZynGuidelines fresh;
    zynguidelines_init(&fresh);
    if (zynguidelines_copyCharLines(&fresh, &source) != 0) {
        zynguidelines_clearCharLines(&fresh);
        return false;
    }
    zynguidelines_clearCharLines(&to);
    to.clines = fresh.clines;
    return true;
}

bool sameLines(const CharLineList &a, const CharLineList &b)
{
    if (a.count != b.count)
        return false;
    for (uint32_t i = 0; i < a.count; ++i)
        if (a.entries[i].type != b.entries[i].type || CharLine_comp(&a.entries[i], &b.entries[i]) != 0)
            return false;
    return true;
}

// Device pixel lengths in view units along x and y, and the view rectangle
// the painter's device shows (null when the device has no size).
struct Device
{
    double pixelX = 0, pixelY = 0;
    QRectF visible;
};

Device deviceOf(QPainter *painter)
{
    Device d;
    bool invertible = false;
    const QTransform inv = painter->worldTransform().inverted(&invertible);
    if (!invertible)
        return d;
    d.pixelX = QLineF(inv.map(QPointF(0, 0)), inv.map(QPointF(1, 0))).length();
    d.pixelY = QLineF(inv.map(QPointF(0, 0)), inv.map(QPointF(0, 1))).length();
    if (QPaintDevice *dev = painter->device())
        if (dev->width() > 0 && dev->height() > 0)
            d.visible = inv.mapRect(QRectF(0, 0, dev->width(), dev->height()));
    return d;
}

// Positions of the grid lines along one direction: origin o, spacing s
// (view units, its sign the axis direction), region between e0 and e1, a
// device pixel of pixel view units, shown between lo and hi (lo > hi: no
// limit). Every line lies at o + i s; a spacing below a pixel keeps every
// k-th of them. A spacing that is zero or not finite gives the line at o.
void gridPositions(QVector<double> &out, double o, double s, double e0, double e1, double pixel, double lo,
                   double hi)
{
    out.clear();
    if (!std::isfinite(o))
        return;
    double step = std::fabs(s);
    if (!std::isfinite(step) || step == 0) {
        out.append(o);
        return;
    }
    if (std::isfinite(pixel) && pixel > 0 && step < pixel) {
        double k = std::ceil(pixel / step);
        while (k > 1 && (k - 1) * step >= pixel)
            k -= 1;
        while (k * step < pixel)
            k += 1;
        step *= k;
    }
    double a = std::min(e0, e1), b = std::max(e0, e1);
    if (lo <= hi) {
        a = std::max(a, lo);
        b = std::min(b, hi);
    }
    if (!(a <= b) || !std::isfinite(a) || !std::isfinite(b))
        return;
    const double first = std::ceil((a - o) / step), last = std::floor((b - o) / step);
    if (!(first <= last))
        return;
    // At most one line per device pixel over the shown range; the bound
    // only guards a painter without a device size.
    const double n = std::min(last - first + 1, double(1 << 22));
    out.reserve(int(n));
    for (double i = 0; i < n; i += 1)
        out.append(o + (first + i) * step);
}

// Grid lines on a raster device, drawn as the pixel runs the raster
// engine's line rasterizer lays for them, run by run instead of pixel by
// pixel (a thousand lines across a view took it 20 ms): axis-parallel lines
// of a cosmetic solid pen without antialiasing, in source-over at full
// opacity, onto a 32-bit image, under a world transform that only scales
// and shifts (the device transform the same, or shifted by whole pixels: a
// widget in its window's buffer). The rasterizer takes device coordinates
// in 26.6 fixed point by truncation, clamps a line's ends to one pixel
// beyond the device, runs a capped line half a pixel beyond each end and
// puts a line into the row (or column) its fixed-point position falls in;
// lines crossing are blended twice. False (nothing drawn) where these do
// not hold.
class GridRuns
{
public:
    GridRuns(QPainter *painter) : p(painter) {}

    bool draw(const QVector<double> &ys, const QVector<double> &xs, double left, double right, double top,
              double bottom)
    {
        if (!applies())
            return false;
        const QTransform &t = p->deviceTransform();
        const QPointF lt = QPointF(left, top) * t, rb = QPointF(right, bottom) * t;
        // Runs of at least a pixel: shorter lines take the rasterizer's other branches.
        if (!std::isfinite(lt.x()) || !std::isfinite(lt.y()) || !std::isfinite(rb.x()) || !std::isfinite(rb.y()) ||
            std::fabs(rb.x() - lt.x()) < 1 || std::fabs(rb.y() - lt.y()) < 1)
            return false;
        int c0 = 0, c1 = -1, r0 = 0, r1 = -1;
        const bool across = run(lt.x(), rb.x(), w, c0, c1), down = run(lt.y(), rb.y(), h, r0, r1);
        // The rows of the horizontal lines and the columns of the vertical ones.
        QVector<int> rows, cols;
        auto cells = [&](const QVector<double> &at, bool vertical, QVector<int> &out) {
            for (double v : at) {
                const QPointF d = (vertical ? QPointF(v, top) : QPointF(left, v)) * t;
                const double u = vertical ? d.x() : d.y();
                if (!std::isfinite(u))
                    return false;
                const int c = cell(u);
                if (c >= 0 && c < (vertical ? w : h))
                    out.append(c);
            }
            return true;
        };
        if (!cells(ys, false, rows) || !cells(xs, true, cols))
            return false;
        const QColor colour = p->pen().color();
        p->save();
        // Device pixels: the shift left is the buffer's own.
        p->setWorldTransform(QTransform::fromTranslate(-shiftX, -shiftY));
        p->setBrushOrigin(0, 0);
        if (across)
            for (int r : rows)
                p->fillRect(QRect(c0, r, c1 - c0 + 1, 1), colour);
        if (down && !cols.isEmpty())
            drawColumns(cols, r0, r1, colour);
        p->restore();
        return true;
    }

private:
    QPainter *p;
    int w = 0, h = 0;
    double shiftX = 0, shiftY = 0;
    bool caps = false;

    bool applies()
    {
        QPaintEngine *e = p->paintEngine();
        const QImage *img = e ? dynamic_cast<const QImage *>(e->paintDevice()) : nullptr;
        if (!e || e->type() != QPaintEngine::Raster || !img ||
            (img->format() != QImage::Format_ARGB32_Premultiplied && img->format() != QImage::Format_RGB32))
            return false;
        const QPen &pen = p->pen();
        if (pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern || !pen.isCosmetic() ||
            pen.widthF() > 1)
            return false;
        if (p->renderHints() & (QPainter::Antialiasing | QPainter::Qt4CompatiblePainting) || p->opacity() != 1 ||
            p->compositionMode() != QPainter::CompositionMode_SourceOver || p->viewTransformEnabled())
            return false;
        // The device transform: the world transform and, for a widget
        // painted into its window's buffer, a shift by whole pixels.
        const QTransform &d = p->deviceTransform(), &wt = p->worldTransform();
        if (d.type() > QTransform::TxScale || wt.type() > QTransform::TxScale || d.m11() != wt.m11() ||
            d.m22() != wt.m22())
            return false;
        shiftX = std::round(d.dx() - wt.dx());
        shiftY = std::round(d.dy() - wt.dy());
        if (wt.dx() + shiftX != d.dx() || wt.dy() + shiftY != d.dy())
            return false;
        w = img->width();
        h = img->height();
        caps = pen.capStyle() != Qt::FlatCap;
        return w > 0 && h > 0;
    }

    // The device pixel of a 26.6 position.
    static int floor64(int f) { return f >= 0 ? f / 64 : -((-f + 63) / 64); }
    // The pixel a line's position falls in, positions beyond the device
    // kept beyond it (where the fixed point cannot overflow).
    int cell(double v) const { return floor64(int(std::min(std::max(v, -2.0), std::max(w, h) + 3.0) * 64.)); }

    // The pixels [a, b] of a run from u to v over a device side of n pixels
    // (its ends clamped to -1 and n + 1), clipped to it; false when none are left.
    bool run(double u, double v, int n, int &a, int &b) const
    {
        if (u > v)
            std::swap(u, v);
        u = std::max(u, -1.0);
        v = std::min(v, n + 1.0);
        if (u > v)
            return false;
        const int f0 = int(u * 64.), f1 = int(v * 64.);
        if (caps) {
            a = floor64(f0);
            b = floor64(f1);
        } else {
            a = floor64(f0 + 32);
            b = floor64(f1 + 32) - 1;
        }
        a = std::max(a, 0);
        b = std::min(b, n - 1);
        return a <= b;
    }

    // Lines of distinct columns as one row of the pen colour laid over the
    // rows (its other pixels transparent); any column twice, line by line.
    void drawColumns(QVector<int> cols, int r0, int r1, const QColor &colour)
    {
        std::sort(cols.begin(), cols.end());
        if (std::adjacent_find(cols.begin(), cols.end()) != cols.end()) {
            for (int c : cols)
                p->fillRect(QRect(c, r0, 1, r1 - r0 + 1), colour);
            return;
        }
        const int first = cols.front(), n = cols.back() - first + 1;
        QImage row(n, 1, QImage::Format_ARGB32_Premultiplied);
        row.fill(Qt::transparent);
        const QRgb pixel = qPremultiply(colour.rgba64()).toArgb32();
        QRgb *line = reinterpret_cast<QRgb *>(row.scanLine(0));
        for (int c : cols)
            line[c - first] = pixel;
        p->setBrushOrigin(first, 0);
        p->fillRect(QRect(first, r0, n, r1 - r0 + 1), QBrush(row));
    }
};

} // namespace

QZYNGuideLines::QZYNGuideLines()
{
    zynguidelines_init(&gl);
}

QZYNGuideLines::QZYNGuideLines(const QZYNGuideLines &other)
{
    zynguidelines_init(&gl);
    gl.hlines = other.gl.hlines;
    gl.vlines = other.gl.vlines;
    gl.griddata = other.gl.griddata;
    copyLines(gl, other.gl.clines);
}

QZYNGuideLines &QZYNGuideLines::operator=(const QZYNGuideLines &other)
{
    if (this != &other) {
        gl.hlines = other.gl.hlines;
        gl.vlines = other.gl.vlines;
        gl.griddata = other.gl.griddata;
        if (!copyLines(gl, other.gl.clines))
            zynguidelines_clearCharLines(&gl);
    }
    return *this;
}

QZYNGuideLines::~QZYNGuideLines()
{
    zynguidelines_exit(&gl);
}

void QZYNGuideLines::setGridData(const grid_data &grid)
{
    gl.griddata.grid_method = grid.grid_method;
    gl.griddata.x_dist = grid.x_dist;
    gl.griddata.y_dist = grid.y_dist;
    gl.griddata.x_num = grid.x_num;
    gl.griddata.y_num = grid.y_num;
    gl.griddata.origin_x = grid.origin_x;
    gl.griddata.inside_em_only = grid.inside_em_only;
}

// Both records are packed 32-bit fields: a byte comparison is a field one.
static_assert(sizeof(HorLines) == 8 * 4, "HorLines without padding");
static_assert(sizeof(VertLines) == 19 * 4 + sizeof(float), "VertLines without padding");

bool QZYNGuideLines::changeHorLines(const HorLines &lines)
{
    if (std::memcmp(&gl.hlines, &lines, sizeof lines) == 0)
        return false;
    gl.hlines = lines;
    return true;
}

bool QZYNGuideLines::changeVertLines(const VertLines &lines)
{
    if (std::memcmp(&gl.vlines, &lines, sizeof lines) == 0)
        return false;
    gl.vlines = lines;
    return true;
}

bool QZYNGuideLines::changeCharLines(const CharLineList &lines)
{
    if (sameLines(gl.clines, lines))
        return false;
    if (!copyLines(gl, lines))
        zynguidelines_clearCharLines(&gl);
    return true;
}

double QZYNGuideLines::italicize(double angle, double baselineY, double x, double y) const
{
    return angle != 0 ? x + std::tan(angle) * (y - baselineY) : x;
}

double QZYNGuideLines::targetUnitsPerEm(const QZYNCharTrans &trans, bool useEmSquare, double size) const
{
    if (useEmSquare && gl.vlines.EmsquareSize > 0)
        size = gl.vlines.EmsquareSize;
    return trans.glyphSizeX != 0 ? size * trans.viewSizeX / trans.glyphSizeX : 0.0;
}

void QZYNGuideLines::targetEmSquare(const QZYNCharTrans &trans, bool useEmSquare, bool withFrame, double size,
                                    double bottomY, double leftX, double &left, double &right, double &top,
                                    double &bottom) const
{
    if (useEmSquare && gl.vlines.EmsquareSize > 0) {
        size = gl.vlines.EmsquareSize;
        bottomY = gl.vlines.EmsquareOffsetY;
    }
    const double inset = withFrame ? size * (100.0 - gl.vlines.FrameSize) / 200.0 : 0.0;
    const QPointF a = trans.map(leftX + inset, bottomY + inset);
    const QPointF b = trans.map(leftX + size - inset, bottomY + size - inset);
    left = a.x();
    bottom = a.y();
    right = b.x();
    top = b.y();
}

void QZYNGuideLines::targetBoundingBox(const QZYNCharTrans &trans, double margin, double body, double descender,
                                       double ascender, double xMin, double xMax, double originX, double advanceX,
                                       double yMin, double yMax, double topY, double bottomY, double &left,
                                       double &right, double &top, double &bottom) const
{
    double l = std::min(originX, xMin);
    double r = std::max({xMax, advanceX, originX + body});
    double t = std::max({yMax, ascender, descender + body, topY});
    double b = std::min({yMin, descender, bottomY});
    l -= margin * body;
    b -= margin * body;
    r += margin * body;
    t += margin * body;
    const QPointF lt = trans.map(l, t), rb = trans.map(r, b);
    left = lt.x();
    top = lt.y();
    right = rb.x();
    bottom = rb.y();
}

int QZYNGuideLines::BBoxIntersections(double left, double right, double yHigh, double yLow, double px, double py,
                                      double angle, double *xs, double *ys) const
{
    const double c = std::cos(angle), s = std::sin(angle);
    int n = 0;
    auto add = [&](double x, double y) {
        if (n < 2) {
            xs[n] = x;
            ys[n] = y;
            ++n;
        }
    };
    if (s != 0) {
        for (double y : {yLow, yHigh}) {
            const double x = px + (y - py) * c / s;
            if (x >= left && x <= right)
                add(x, y);
        }
    }
    if (c != 0) {
        for (double x : {left, right}) {
            const double y = py + (x - px) * s / c;
            if (y >= yLow && y <= yHigh)
                add(x, y);
        }
    }
    return n;
}

void QZYNGuideLines::drawHori(QPainter *painter, const QZYNCharTrans &trans, double body, double /*baseline*/,
                              double descender, double ascender, double xMin, double xMax, double originX,
                              double advanceX, double yMin, double yMax, double topY, double bottomY) const
{
    if (!painter || !trans.isValid())
        return;
    double left, right, top, bottom;
    targetBoundingBox(trans, 0.5, body, descender, ascender, xMin, xMax, originX, advanceX, yMin, yMax, topY,
                      bottomY, left, right, top, bottom);
    for (int y : gl.hlines.horlines)
        if (y != INT_MAX) {
            const double vy = trans.map(0, y).y();
            painter->drawLine(QLineF(left, vy, right, vy));
        }
}

void QZYNGuideLines::drawVert(QPainter *painter, const QZYNCharTrans &trans, double body, double baseline,
                              double descender, double ascender, double xMin, double xMax, double originX,
                              double advanceX, double yMin, double yMax, double topY, double bottomY) const
{
    if (!painter || !trans.isValid())
        return;
    double left, right, top, bottom;
    targetBoundingBox(trans, 0.5, body, descender, ascender, xMin, xMax, originX, advanceX, yMin, yMax, topY,
                      bottomY, left, right, top, bottom);
    const VertLines &v = gl.vlines;
    const double a = double(v.ItalicAngle) * M_PI / 180.0;
    const double b = trans.map(0, baseline).y();
    auto at = [&](double x, double y) { return QPointF(italicize(a, b, x, y), y); };
    auto vertical = [&](double gx) {
        const double xb = trans.map(gx, 0).x();
        painter->drawLine(QLineF(at(xb, bottom), at(xb, top)));
    };
    if (v.DispLsb)
        vertical(originX);
    if (v.DispRsb)
        vertical(advanceX);
    if (v.DispXmin)
        vertical(xMin);
    if (v.DispXmax)
        vertical(xMax);
    if (v.DispCenter)
        vertical((xMin + xMax) / 2);
    if (v.DispCenterWidth)
        vertical((originX + advanceX) / 2);
    for (int x : v.lines)
        if (x != INT_MAX)
            vertical(originX + x);
    auto square = [&](bool withFrame) {
        double l, r, t, bt;
        targetEmSquare(trans, true, withFrame, body, descender, originX, l, r, t, bt);
        const QPointF lb = at(l, bt), lt = at(l, t), rt = at(r, t), rb = at(r, bt);
        painter->drawLine(QLineF(lb, lt));
        painter->drawLine(QLineF(lt, rt));
        painter->drawLine(QLineF(rt, rb));
        painter->drawLine(QLineF(rb, lb));
    };
    if (v.DispEmsquare)
        square(false);
    if (v.DispFrame)
        square(true);
}

void QZYNGuideLines::drawGrid(QPainter *painter, const QZYNCharTrans &trans, double body, double baseline,
                              double descender, double ascender, double xMin, double xMax, double originX,
                              double advanceX, double yMin, double yMax, double topY, double bottomY) const
{
    if (!painter || !trans.isValid())
        return;
    const grid_data &g = gl.griddata;
    double left, right, top, bottom;
    if (g.inside_em_only)
        targetEmSquare(trans, false, false, body, descender, originX, left, right, top, bottom);
    else
        targetBoundingBox(trans, 0.5, body, descender, ascender, xMin, xMax, originX, advanceX, yMin, yMax, topY,
                          bottomY, left, right, top, bottom);
    const double ox = trans.map(g.origin_x == 2 ? xMin : originX, 0).x();
    const double oy = trans.map(0, baseline).y();
    const double scaleX = trans.viewSizeX / trans.glyphSizeX, scaleY = trans.viewSizeY / trans.glyphSizeY;
    // Spacings in glyph units; those that are zero, negative or not finite
    // stay 0 (the one line through the origin).
    double unitX = 0, unitY = 0;
    if (g.grid_method == 1) {
        unitX = g.x_dist;
        unitY = g.y_dist;
    } else {
        unitX = g.x_num >= 1 ? body / g.x_num : 0.0;
        unitY = g.y_num >= 1 ? body / g.y_num : 0.0;
    }
    const double sx = std::isfinite(unitX) && unitX > 0 ? unitX * scaleX : 0.0;
    const double sy = std::isfinite(unitY) && unitY > 0 ? unitY * scaleY : 0.0;

    const Device dev = deviceOf(painter);
    const bool shown = !dev.visible.isNull();
    QVector<double> ys, xs;
    gridPositions(ys, oy, sy, bottom, top, dev.pixelY, shown ? dev.visible.top() : 1, shown ? dev.visible.bottom() : 0);
    gridPositions(xs, ox, sx, left, right, dev.pixelX, shown ? dev.visible.left() : 1, shown ? dev.visible.right() : 0);
    if (GridRuns(painter).draw(ys, xs, left, right, top, bottom))
        return;
    QVector<QLineF> lines;
    lines.reserve(ys.size() + xs.size());
    for (double y : ys)
        lines.append(QLineF(left, y, right, y));
    for (double x : xs)
        lines.append(QLineF(x, top, x, bottom));
    if (!lines.isEmpty())
        painter->drawLines(lines);
}

void QZYNGuideLines::drawCharLines(QPainter *painter, const QZYNCharTrans &trans, double body,
                                   double /*baseline*/, double descender, double ascender, double xMin, double xMax,
                                   double originX, double advanceX, double yMin, double yMax, double topY,
                                   double bottomY) const
{
    if (!painter || !trans.isValid() || !gl.clines.entries)
        return;
    double left, right, top, bottom;
    targetBoundingBox(trans, 0.5, body, descender, ascender, xMin, xMax, originX, advanceX, yMin, yMax, topY,
                      bottomY, left, right, top, bottom);
    const double scaleX = trans.viewSizeX / trans.glyphSizeX, scaleY = trans.viewSizeY / trans.glyphSizeY;
    for (uint32_t i = 0; i < gl.clines.count; ++i) {
        const CharLine &cl = gl.clines.entries[i];
        switch (cl.type) {
        case UCGL_HORI: {
            const double vy = trans.map(0, cl.line.hori).y();
            painter->drawLine(QLineF(left, vy, right, vy));
            break;
        }
        case UCGL_VERT: {
            const double vx = trans.map(originX + cl.line.vert, 0).x();
            painter->drawLine(QLineF(vx, top, vx, bottom));
            break;
        }
        case UCGL_DIAG: {
            // The glyph-space direction mapped into the view; the box by its
            // lower and upper edges whichever way the axes run.
            const QPointF p = trans.map(originX + cl.line.diag.x, cl.line.diag.y);
            const double angle = std::atan2(std::sin(cl.line.diag.w) * scaleY, std::cos(cl.line.diag.w) * scaleX);
            double xs[2], ys[2];
            if (BBoxIntersections(std::min(left, right), std::max(left, right), std::max(top, bottom),
                                  std::min(top, bottom), p.x(), p.y(), angle, xs, ys) == 2)
                painter->drawLine(QLineF(xs[0], ys[0], xs[1], ys[1]));
            break;
        }
        case UCGL_PARA: {
            const ParaLine &pl = cl.line.para;
            const float x0 = float(originX + pl.x0), x1 = float(originX + pl.x1);
            float xc, yc;
            if (conpoic(x0, pl.y0, pl.c0, pl.s0, x1, pl.y1, pl.c1, pl.s1, &xc, &yc) != 0)
                break;
            float gx, gy;
            parapoint(x0, pl.y0, x1, pl.y1, xc, yc, -3.0f, &gx, &gy);
            QPointF prev = trans.map(gx, gy);
            QVector<QLineF> segs;
            segs.reserve(142);
            float t = -3.05f;
            for (int k = 1; k <= 142; ++k) {
                t += 0.05f;
                parapoint(x0, pl.y0, x1, pl.y1, xc, yc, t, &gx, &gy);
                const QPointF next = trans.map(gx, gy);
                segs.append(QLineF(prev, next));
                prev = next;
            }
            painter->drawLines(segs);
            break;
        }
        default:
            break;
        }
    }
}
