// Glyph image: construction from packed bitmaps, SC outlines and images,
// pixel edits that keep the image tight, drawing in a colour, and conversion
// into strike glyph records and SC outlines.
#include "qzynimage.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPointF>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "qzynchartrans.h"
#include "rwbdata.h"
#include "tteblc.h"

namespace {

// The run transition that closes a scan line.
constexpr int16_t LineEnd = 32000;

// A whole number of a double, held to half the int range (0 for a value
// that is not finite).
int toInt(double v)
{
    // The test for finite values must come first, since converting NaN or an out-of-range double
    // to int is undefined. The limits leave room for small sums afterwards: 3e9 becomes
    // 1073741823, and adding 1 to that still fits an int.
    if (!std::isfinite(v))
        return 0;
    return int(std::max(-1073741824.0, std::min(1073741823.0, v)));
}

} // namespace

QZYNImage::QZYNImage()
{
    init();
}

QZYNImage::QZYNImage(int width, int height)
{
    init();
    initGrayImage(width, height);
}

// An image without pixels but with a known pixel size, so that setPixel can place a first pixel
// from the glyph origin.
QZYNImage::QZYNImage(double emSize, int xPpem, int yPpem)
{
    init();
    initGrayImage(0, 0);
    m_emSize = emSize;
    m_xPpem = xPpem;
    m_yPpem = yPpem;
}

QZYNImage::QZYNImage(double emSize, double advance, int xPpem, int yPpem, int left, int top, int width, int height,
                     int depth, int stride, int pitch, int flow, const unsigned char *data)
{
    init();
    initGrayImage(width, height);
    // A size the image could not be made for leaves a null image, never
    // rows written through a null scan line.
    if (data && !m_image.isNull() && width >= 1 && height >= 1 && depth >= 1 && depth <= 8 && stride >= depth &&
        pitch >= 0) {
        // The highest value of the depth stands for full ink. With depth 2 it is 3, and a sample
        // of 2 becomes 2 * 255 / 3 = 170.
        const int maxValue = (1 << depth) - 1;
        // Whole bytes a pixel on byte boundaries (FreeType's gray
        // renderings) are copied row by row.
        const bool bytes = depth == 8 && stride == 8 && pitch % 8 == 0;
        for (int r = 0; r < height; ++r) {
            // Offsets are counted in bits and in 64 bits wide, as rows times pitch can pass the
            // int range. A negative flow means the data starts with the bottom row: with 10 rows
            // and a pitch of 32, row 0 is read from bit 9 * 32 = 288.
            const long long rowStart = (long long)(flow < 0 ? height - 1 - r : r) * pitch;
            uchar *line = m_image.scanLine(r);
            if (bytes) {
                std::memcpy(line, data + (rowStart >> 3), size_t(width));
                continue;
            }
            for (int i = 0; i < width; ++i) {
                // The depth bits ending at rowStart + (i + 1) * stride - 1,
                // bit 0 being the high bit of the first byte.
                const long long last = rowStart + (long long)(i + 1) * stride - 1;
                // Samples sit at the low end of their stride. With depth 4 and stride 8 the first
                // pixel takes bits 4 to 7, the low half of the first byte; with stride 4 those
                // bits are the second pixel.
                int v = 0;
                for (long long b = last - depth + 1; b <= last; ++b)
                    v = (v << 1) | ((data[b >> 3] >> (7 - (b & 7))) & 1);
                line[i] = uchar(v * 255 / maxValue);
            }
        }
    }
    if (xPpem >= 1 && yPpem >= 1) {
        m_emSize = emSize;
        m_advance = advance;
        m_xPpem = xPpem;
        m_yPpem = yPpem;
        // Pixel counts become glyph units here. An em of 1000 at 20 ppem has pixels of 50 units,
        // so left 2 and width 10 give m_left 100 and m_right 600. The y axis points up, hence the
        // bottom is top minus height.
        const double pw = emSize / xPpem, ph = emSize / yPpem;
        m_left = left * pw;
        m_right = (left + width) * pw;
        m_top = top * ph;
        m_bottom = (top - height) * ph;
    }
}

// Only an outline of type RWBS_KXY_SC is rasterised; null or another type leaves an empty image
// with zero metrics.
QZYNImage::QZYNImage(rwb_data *outline, long direction)
{
    init();
    const bool sc = outline && rwb_kxytype(outline) == RWBS_KXY_SC;
    const int width = sc ? std::max(0, toInt(rwb_wid(outline))) : 0;
    const int height = sc ? std::max(0, toInt(rwb_hig(outline)) + 1) : 0;
    initGrayImage(width, height);
    if (!sc)
        return;
    if (width > 0 && height > 0 && !m_image.isNull()) {
        const int32_t *starts = rwb_scanlines(outline);
        const int16_t *runs = rwb_scanleaps(outline);
        const int32_t lines = rwb_number_of_scanlines(outline);
        const int32_t leaps = rwb_number_of_scanleaps(outline);
        // Positions count from the box's first column (direction 12) and
        // rows from its top (direction 21): a box that does not start at
        // position 1 keeps every pixel in its place.
        const int xmin = toInt(rwb_xmin(outline)), ymax = toInt(rwb_ymax(outline));
        for (int32_t i = 0; starts && runs && i < lines; ++i) {
            // Starts are indices into the runs counted from 1. One outside the table skips its
            // line, which stays white.
            const int32_t first = starts[i];
            if (first < 1 || first > leaps)
                continue;
            // Transitions come in pairs, the first inked position and the first one after the ink.
            // With direction 12 and xmin 1, the pair 3, 6 fills columns 2, 3 and 4. A pair cut off
            // by LineEnd or by the end of the table is not drawn.
            for (int32_t j = first - 1; j + 1 < leaps && runs[j] != LineEnd && runs[j + 1] != LineEnd; j += 2) {
                const int a = runs[j], b = runs[j + 1];
                for (int p = a; p < b; ++p) {
                    int row, column;
                    if (direction == 12) {
                        row = height - 1 - i; // lines count from the bottom
                        column = p - xmin;
                    } else if (direction == 21) {
                        row = ymax - p;
                        column = i;
                    } else
                        continue;
                    // Runs may reach beyond the box the image was sized from; such pixels are
                    // dropped instead of written outside the buffer.
                    if (row >= 0 && row < height && column >= 0 && column < width)
                        m_image.scanLine(row)[column] = 255;
                }
            }
        }
    }
    // The ppem is set equal to the em size, which makes a pixel one unit wide and high. Without a
    // body size the longer side of the image stands in for it.
    const int body = rwb_kh(outline, 0);
    m_emSize = body > 0 ? body : std::max(width, height);
    m_xPpem = m_yPpem = int(m_emSize);
    // Position p covers the unit from p - 1 to p, so a box starting at position 1 has its left
    // edge at 0.
    m_left = rwb_xmin(outline) - 1.0;
    m_top = rwb_ymax(outline);
    m_right = m_left + width;
    m_bottom = m_top - height;
    m_lsb = rwb_lsb(outline);
    m_advance = rwb_twid(outline);
}

QZYNImage::QZYNImage(double emSize, double descender, int xPpem, int yPpem, const QImage &source)
{
    init();
    m_image = source;
    turnToGray(m_image);
    if (emSize > 0 && xPpem >= 1 && yPpem >= 1) {
        m_emSize = emSize;
        m_xPpem = xPpem;
        m_yPpem = yPpem;
        const double pw = emSize / xPpem, ph = emSize / yPpem;
        m_left = 0;
        m_right = m_image.width() * pw;
        // The bottom edge is moved to the nearest whole pixel row. With a pixel height of 50, a
        // descender of -210 is -4.2 pixels and becomes -4 * 50 = -200.
        m_bottom = std::round(descender / ph) * ph;
        m_top = m_bottom + m_image.height() * ph;
        m_advance = m_right;
    }
}

QZYNImage::~QZYNImage()
{
    delete m_painterImage;
}

// Drops the painter copy's pointer without deleting it, so this may run only while no copy exists,
// as at the start of a constructor.
void QZYNImage::init()
{
    m_painterImage = nullptr;
    m_emSize = 0;
    m_xPpem = m_yPpem = 0;
    m_left = m_right = m_top = m_bottom = 0;
    m_lsb = 0;
    m_advance = 0;
}

void QZYNImage::initGrayImage(int width, int height)
{
    initGrayImage(m_image, QSize(width, height));
}

// A pixel's byte is its amount of ink: 0 shows white and 255 black, so the colour table runs
// backwards. A size without area leaves a null image, which the callers test for.
void QZYNImage::initGrayImage(QImage &image, const QSize &size)
{
    image = QImage(size, QImage::Format_Indexed8);
    if (size.width() > 0 && size.height() > 0) {
        QVector<QRgb> table(256);
        for (int i = 0; i < 256; ++i)
            table[i] = qRgb(255 - i, 255 - i, 255 - i);
        image.setColorTable(table);
        image.fill(0);
    }
}

void QZYNImage::blitGrayImage(QImage &target, const QImage &source, const QPoint &targetPos,
                              const QPoint &sourcePos, const QSize &size)
{
    // Negative positions are refused, not shifted; the size is then cut to what both images hold.
    // The row copy counts one byte a pixel, so both images must have 8 bits a pixel.
    if (size.isEmpty() || target.isNull() || source.isNull() || targetPos.x() < 0 || targetPos.y() < 0 ||
        sourcePos.x() < 0 || sourcePos.y() < 0)
        return;
    const int w = std::min({size.width(), target.width() - targetPos.x(), source.width() - sourcePos.x()});
    const int h = std::min({size.height(), target.height() - targetPos.y(), source.height() - sourcePos.y()});
    if (w <= 0 || h <= 0)
        return;
    for (int r = 0; r < h; ++r)
        std::memcpy(target.scanLine(targetPos.y() + r) + targetPos.x(),
                    source.constScanLine(sourcePos.y() + r) + sourcePos.x(), size_t(w));
}

QRect QZYNImage::grayBoundingRect(const QImage &image)
{
    int left = INT_MAX, right = -1, top = -1, bottom = -1;
    const int w = image.width();
    for (int r = 0; r < image.height(); ++r) {
        const uchar *line = image.constScanLine(r);
        int a = 0;
        while (a < w && !line[a])
            ++a;
        if (a == w)
            continue;
        // The search from the right needs no bound, because the line is known to hold ink at
        // column a.
        int b = w - 1;
        while (!line[b])
            --b;
        if (top < 0)
            top = r;
        bottom = r;
        left = std::min(left, a);
        right = std::max(right, b);
    }
    if (top < 0)
        return QRect();
    // Both corners are inclusive: a single inked pixel gives a rectangle of width and height 1,
    // and no ink gives a null rectangle.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect QZYNImage::getBoundingRect() const
{
    return grayBoundingRect(m_image);
}

void QZYNImage::turnToGray(QImage &image)
{
    if (image.isNull())
        return;
    // The conversion leaves only index 0 for white and 1 for black. Under the gray table index 1
    // would be nearly white, so the loop below raises it to 255.
    image = image.convertToFormat(QImage::Format_Indexed8, QVector<QRgb>{qRgb(255, 255, 255), qRgb(0, 0, 0)});
    QVector<QRgb> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(255 - i, 255 - i, 255 - i);
    image.setColorTable(table);
    for (int r = 0; r < image.height(); ++r) {
        uchar *line = image.scanLine(r);
        for (int c = 0; c < image.width(); ++c)
            if (line[c])
                line[c] = 255;
    }
}

int QZYNImage::scanPixel(long direction, int line, int position) const
{
    int row, column;
    if (direction == 12) {
        row = height() - 1 - line;
        column = position;
    } else if (direction == 21) {
        row = height() - 1 - position;
        column = line;
    } else
        return 0;
    if (row < 0 || row >= height() || column < 0 || column >= width())
        return 0;
    return m_image.constScanLine(row)[column];
}

// Moves the image's edges only; pixels, side bearing and advance stay as they are.
QZYNImage &QZYNImage::shift(double dx, double dy)
{
    m_left += dx;
    m_right += dx;
    m_top += dy;
    m_bottom += dy;
    return *this;
}

double QZYNImage::pixelWidth() const
{
    return m_xPpem != 0 ? m_emSize / m_xPpem : 0.0;
}

double QZYNImage::pixelHeight() const
{
    return m_yPpem != 0 ? m_emSize / m_yPpem : 0.0;
}

// Cuts the image to a rectangle given in its own pixels, or grows it where the rectangle reaches
// outside. With origin (-2, 0) the old pixels land at column 2 of the new image, the new columns
// stay white and the left edge moves out by two pixel widths, so the ink keeps its place in the
// glyph.
void QZYNImage::clip(const QPoint &origin, const QSize &size)
{
    QImage fresh;
    initGrayImage(fresh, size);
    const QPoint source(std::max(0, origin.x()), std::max(0, origin.y()));
    const QPoint target(std::max(0, -origin.x()), std::max(0, -origin.y()));
    blitGrayImage(fresh, m_image, target, source, size);
    m_image = fresh;
    const double pw = pixelWidth(), ph = pixelHeight();
    // Left and top must be moved first, as right and bottom are computed from them.
    m_left += pw * origin.x();
    m_top -= ph * origin.y();
    m_right = m_left + pw * size.width();
    m_bottom = m_top - ph * size.height();
}

void QZYNImage::setPixel(const QPoint &pixel, int value)
{
    QPoint p = pixel;
    if (m_image.isNull() || m_image.width() < 1 || m_image.height() < 1) {
        // An empty image: one pixel counted from the glyph origin.
        initGrayImage(1, 1);
        if (m_image.isNull())
            return;
        // Rows grow downwards while glyph units grow upwards, hence the minus sign. With pixels of
        // 50 units, pixel (2, -3) gets left 100, right 150, top 150 and bottom 100.
        const double pw = pixelWidth(), ph = pixelHeight();
        m_left = pw * p.x();
        m_right = m_left + pw;
        m_top = -ph * p.y();
        m_bottom = m_top - ph;
        p = QPoint(0, 0);
    } else if (!m_image.rect().contains(p)) {
        // Grow to reach the pixel; its column and row then count from the
        // new top-left corner.
        const int w = width(), h = height();
        // Sums are made in 64 bits, since a far pixel could overflow an int. For an image 10 wide
        // and a pixel at x = -3, ox is -3 and nw is 13, and the pixel then lies in column 0.
        const long long ox = std::min(0, p.x()), oy = std::min(0, p.y());
        const long long nw = std::max<long long>(w, p.x() + 1LL) - ox;
        const long long nh = std::max<long long>(h, p.y() + 1LL) - oy;
        if (nw > INT_MAX || nh > INT_MAX)
            return;
        clip(QPoint(int(ox), int(oy)), QSize(int(nw), int(nh)));
        p -= QPoint(int(ox), int(oy));
        if (!m_image.rect().contains(p))
            return; // no memory for the grown image
    }
    m_image.scanLine(p.y())[p.x()] = uchar(value);
    // Clearing a pixel can leave white borders, so the image is cut back to its ink. Setting 0
    // outside the old image also ends here, with the growth taken back.
    const QRect ink = getBoundingRect();
    if (ink == m_image.rect())
        return;
    if (!ink.isNull()) {
        clip(ink.topLeft(), ink.size());
        return;
    }
    // The last ink is gone. The edges return to 0 but em size, ppem and advance stay, so the next
    // pixel is again counted from the glyph origin.
    initGrayImage(0, 0);
    m_left = m_right = m_top = m_bottom = 0;
}

// A gray pixel turns to its complement, 100 to 155. Outside the image everything is white, so the
// pixel becomes full ink and setPixel grows the image to it.
void QZYNImage::invertPixel(const QPoint &pixel)
{
    if (m_image.rect().contains(pixel))
        setPixel(pixel, 255 - m_image.constScanLine(pixel.y())[pixel.x()]);
    else
        setPixel(pixel, 255);
}

QPoint QZYNImage::pixelAt(const QPointF &viewPoint, const QZYNCharTrans &trans) const
{
    double x = 0, y = 0;
    if (!trans.TransformToCHA(viewPoint.x(), viewPoint.y(), &x, &y))
        return QPoint();
    const double pw = pixelWidth(), ph = pixelHeight();
    // floor, not truncation, gives a point half a pixel left of the image column -1 instead of 0.
    // Without a ppem the pixel size is 0, the quotient is not finite and toInt turns it into 0.
    return QPoint(toInt(std::floor((x - m_left) / pw)), toInt(std::floor((m_top - y) / ph)));
}

void QZYNImage::draw(QPainter *painter, const QPixmap *, const QZYNCharTrans &trans, const QColor &colour)
{
    if (!painter)
        return;
    // The corners are kept as mapped, because normalizing the rectangle loses their order, which
    // tells below whether the view mirrors the image.
    const QPointF lt = trans.map(m_left, m_top), rb = trans.map(m_right, m_bottom);
    QRectF target = QRectF(lt, rb).normalized();
    // Whole device pixels: the device size rounded, halves upward.
    const QTransform world = painter->worldTransform();
    QRectF device = world.mapRect(target);
    device.setWidth(std::floor(device.width() + 0.5));
    device.setHeight(std::floor(device.height() + 0.5));
    bool invertible = false;
    // The painter applies its transform again when drawing, so the rounded rectangle is mapped
    // back through the inverse. A transform without one keeps the unrounded target.
    const QTransform back = world.inverted(&invertible);
    if (invertible)
        target = back.mapRect(device);
    const bool mirrorColumns = lt.x() > rb.x(), mirrorRows = lt.y() > rb.y();
    // A PDF print takes its images with straight alpha and converts any
    // other one first, in a pass over the whole image: for it the copy is
    // made so at once.
    const QPaintEngine *engine = painter->paintEngine();
    const QImage::Format format = engine && engine->type() == QPaintEngine::Pdf ? QImage::Format_ARGB32
                                                                                 : QImage::Format_ARGB32_Premultiplied;
    // The coloured copy is reused until pixels, colour, mirroring or format change; QImage gives a
    // new cacheKey when its pixels are modified. The null test must stay first, since the last
    // test reads the copy.
    if (!m_painterImage || m_painterKey != m_image.cacheKey() || m_painterColour != colour.rgba() ||
        m_painterMirrorColumns != mirrorColumns || m_painterMirrorRows != mirrorRows ||
        m_painterImage->format() != format)
        updatePainterImage(colour, mirrorColumns, mirrorRows, format);
    painter->drawImage(target, *m_painterImage, QRectF(0, 0, m_painterImage->width(), m_painterImage->height()));
}

void QZYNImage::updatePainterImage(const QColor &colour, bool mirrorColumns, bool mirrorRows, QImage::Format format)
{
    delete m_painterImage;
    const int w = width(), h = height();
    if (format != QImage::Format_ARGB32)
        format = QImage::Format_ARGB32_Premultiplied;
    m_painterImage = new QImage(m_image.size(), format);
    m_painterKey = m_image.cacheKey();
    m_painterColour = colour.rgba();
    m_painterMirrorColumns = mirrorColumns;
    m_painterMirrorRows = mirrorRows;
    if (m_painterImage->isNull() || w < 1 || h < 1)
        return;
    const unsigned a = unsigned(colour.alpha()), R = unsigned(colour.red()), G = unsigned(colour.green()),
                   B = unsigned(colour.blue());
    uint32_t lut[256];
    for (unsigned g = 0; g < 256; ++g) {
        // Premultiplied colours: the ink scales the alpha, and the alpha scales each channel. With
        // alpha 128 and red 200, full ink gives alpha 128 and red 128 * 200 / 255 = 100.
        const unsigned o = g * a / 255;
        lut[g] = (o << 24) | ((o * R / 255) << 16) | ((o * G / 255) << 8) | (o * B / 255);
    }
    if (format == QImage::Format_ARGB32) {
        // The 256 colours as Qt's own conversion gives them, so that a print
        // holds the same image as from the premultiplied copy.
        QImage row(256, 1, QImage::Format_ARGB32_Premultiplied);
        std::memcpy(row.scanLine(0), lut, sizeof lut);
        const QImage straight = row.convertToFormat(QImage::Format_ARGB32);
        std::memcpy(lut, straight.constScanLine(0), sizeof lut);
    }
    for (int r = 0; r < h; ++r) {
        const uchar *src = m_image.constScanLine(mirrorRows ? h - 1 - r : r);
        uint32_t *dst = reinterpret_cast<uint32_t *>(m_painterImage->scanLine(r));
        if (mirrorColumns)
            for (int c = 0; c < w; ++c)
                dst[c] = lut[src[w - 1 - c]];
        else
            for (int c = 0; c < w; ++c)
                dst[c] = lut[src[c]];
    }
}

// The pointer is cleared along with the copy, so the next draw builds a new one and the destructor
// does not delete it twice.
void QZYNImage::clearPainterImage()
{
    delete m_painterImage;
    m_painterImage = nullptr;
}

namespace {

// Pixels of a length in glyph units, to the nearest whole number (halves away
// from zero); false when the 8-bit metric field cannot hold it.
bool toPixels(int ppem, double units, double emSize, int low, int high, int &out)
{
    const double v = emSize != 0 ? std::round(ppem * units / emSize) : 0.0;
    // Written as a negated range test so that NaN is refused too. At 20 ppem and an em of 1000,
    // 125 units are 2.5 pixels and round to 3.
    if (!(v >= low && v <= high))
        return false;
    out = int(v);
    return true;
}

} // namespace

bool QZYNImage::toStrike(SfntEblcStrikeGlyph *glyph) const
{
    const int w = width(), h = height();
    // Metrics the fields cannot hold would place the bitmap elsewhere: the
    // record is refused before anything of it changes.
    int bearingX = 0, bearingY = 0, advance = 0;
    if (!glyph || !toPixels(m_xPpem, m_left, m_emSize, -128, 127, bearingX) ||
        !toPixels(m_yPpem, m_top, m_emSize, -128, 127, bearingY) ||
        !toPixels(m_xPpem, m_advance, m_emSize, 0, 255, advance))
        return false;
    if (SfntEblcStrikeGlyphInitImage(glyph, w, h) != 0)
        return false;
    // Rows are padded to whole bytes: 10 pixels take 2 bytes, and column 10 of a wider row is bit
    // 0x80 >> 2 = 0x20 of its second byte. Bits are only ever added, so the data must be zero at
    // the start.
    const int rowBytes = (w + 7) / 8;
    uint8_t *bits = glyph->ImageData.entries;
    for (int r = 0; bits && r < h; ++r) {
        const uchar *line = m_image.constScanLine(r);
        for (int c = 0; c < w; ++c)
            if (line[c] == 255)
                bits[r * rowBytes + c / 8] |= uint8_t(0x80 >> (c % 8));
    }
    bigGlyphMetrics &m = glyph->BGM;
    m.horiBearingX = int8_t(bearingX);
    m.horiBearingY = int8_t(bearingY);
    m.horiAdvance = uint8_t(advance);
    m.vertBearingX = m.vertBearingY = 0;
    m.vertAdvance = 0;
    return true;
}

// Scans the image into a new outline that the caller owns. Each failure frees what was allocated
// and returns null.
rwb_data *QZYNImage::rwbAlloc(long direction) const
{
    rwb_data *b = rwb_alloc();
    if (!b)
        return nullptr;
    rwb_set_kxytype(b, RWBS_KXY_SC);
    b->kh = int32_t(m_emSize);
    // The scanlines fill the storage's work room; the buffer keeps what they
    // take.
    if (rwb_reserve_work(b)) {
        rwb_free(&b);
        return nullptr;
    }
    const int32_t maxLines = rwb_max_scanlines(b), maxLeaps = rwb_max_scanleaps(b);
    int32_t *starts = rwb_scanlines(b);
    int16_t *runs = rwb_scanleaps(b);
    if (!starts || !runs) {
        rwb_free(&b);
        return nullptr;
    }
    int lines = 0, length = 0;
    if (direction == 12) {
        lines = height();
        length = width();
    } else if (direction == 21) {
        lines = width();
        length = height();
    }
    int32_t used = 0, recorded = 0;
    int smallest = LineEnd, largest = 0;
    auto append = [&](int v) {
        runs[used++] = int16_t(v);
        // The end mark is kept out of the extents, or its 32000 would become the largest position.
        if (v != LineEnd) {
            smallest = std::min(smallest, v);
            largest = std::max(largest, v);
        }
    };
    for (int line = 0; line < lines && recorded < maxLines && used < maxLeaps; ++line) {
        // Starts count from 1, so the first line has start 1 although its runs begin at index 0.
        starts[recorded++] = used + 1;
        bool ink = false;
        for (int k = 0; k < length; ++k) {
            const bool on = scanPixel(direction, line, k) != 0;
            // Three free places are asked for: this transition, the one that closes the run, and
            // the end mark. Pixels off, off, on, on, off give 3, 5 and LineEnd.
            if (on != ink && maxLeaps - used >= 3) {
                append(k + 1);
                ink = on;
            }
        }
        // Ink that reaches the edge is closed one position past it: in a line of 5 pixels with
        // only the last one inked, the pair is 5, 6.
        if (ink && maxLeaps - used >= 2)
            append(length + 1);
        append(LineEnd);
    }
    // The two entries ahead of the first start take the totals of runs and lines.
    starts[-2] = used;
    starts[-1] = recorded;
    double xmin, xmax, ymin, ymax;
    if (direction == 21) {
        xmin = 1;
        xmax = recorded;
        // Transitions end one past the ink, so 1 is taken off the largest. Across the lines the
        // box simply runs from 1 to their number.
        ymin = smallest;
        ymax = largest - 1;
    } else {
        xmin = smallest;
        xmax = largest - 1;
        ymin = 1;
        ymax = recorded;
    }
    rwb_char_header(b, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &xmin, &xmax, &ymin,
                    &ymax, nullptr);
    // Each recorded line holds exactly one end mark, so the difference is the number of real
    // transitions: one line of 3, 5, LineEnd gives 3 - 1 = 2.
    b->zqtot = used - recorded;
    b->twid = m_advance;
    b->lsb = m_lsb;
    rwb_update_charheader(b, 0, 1);
    rwb_trim(b, 0, 0);
    return b;
}
