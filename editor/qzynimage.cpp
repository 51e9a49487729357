// Glyph image: construction from a packed bitmap and conversion into an
// embedded-bitmap strike glyph record.
#include "qzynimage.h"

#include <algorithm>
#include <cmath>

#include "tteblc.h"

QZYNImage::QZYNImage()
{
    init();
}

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
        const int maxValue = (1 << depth) - 1;
        for (int r = 0; r < height; ++r) {
            const long long rowStart = (long long)(flow < 0 ? height - 1 - r : r) * pitch;
            uchar *line = m_image.scanLine(r);
            for (int i = 0; i < width; ++i) {
                // The depth bits ending at rowStart + (i + 1) * stride - 1,
                // bit 0 being the high bit of the first byte.
                const long long last = rowStart + (long long)(i + 1) * stride - 1;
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
        const double pw = emSize / xPpem, ph = emSize / yPpem;
        m_left = left * pw;
        m_right = (left + width) * pw;
        m_top = top * ph;
        m_bottom = (top - height) * ph;
    }
}

void QZYNImage::init()
{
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

void QZYNImage::shift(double dx, double dy)
{
    m_left += dx;
    m_right += dx;
    m_top += dy;
    m_bottom += dy;
}

namespace {

// Pixels of a length in glyph units, to the nearest whole number (halves away
// from zero), held to the range of the 8-bit metric field.
int toPixels(int ppem, double units, double emSize, int low, int high)
{
    const double v = emSize != 0 ? std::round(ppem * units / emSize) : 0.0;
    return int(std::min<double>(high, std::max<double>(low, v)));
}

} // namespace

bool QZYNImage::toStrike(SfntEblcStrikeGlyph *glyph) const
{
    const int w = width(), h = height();
    if (!glyph || SfntEblcStrikeGlyphInitImage(glyph, w, h) != 0)
        return false;
    const int rowBytes = (w + 7) / 8;
    uint8_t *bits = glyph->ImageData.entries;
    for (int r = 0; bits && r < h; ++r) {
        const uchar *line = m_image.constScanLine(r);
        for (int c = 0; c < w; ++c)
            if (line[c] == 255)
                bits[r * rowBytes + c / 8] |= uint8_t(0x80 >> (c % 8));
    }
    bigGlyphMetrics &m = glyph->BGM;
    m.horiBearingX = int8_t(toPixels(m_xPpem, m_left, m_emSize, -128, 127));
    m.horiBearingY = int8_t(toPixels(m_yPpem, m_top, m_emSize, -128, 127));
    m.horiAdvance = uint8_t(toPixels(m_xPpem, m_advance, m_emSize, 0, 255));
    m.vertBearingX = m.vertBearingY = 0;
    m.vertAdvance = 0;
    return true;
}
