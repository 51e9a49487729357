// The bitmap form of one glyph: an 8-bit gray image (the value is the amount
// of ink, 255 a set pixel) with the rectangle it covers in glyph units, the
// em size and pixels per em it was made for and the glyph's advance. Rows
// are stored top row first; glyph units grow upward. The embedded-bitmap
// location node writes it into a strike glyph record (toStrike).
#pragma once
#include <QImage>

struct SfntEblcStrikeGlyph;

class QZYNImage
{
public:
    // A null image, everything 0.
    QZYNImage();
    // An empty (0 x 0) image for a strike of that size; placement 0.
    QZYNImage(double emSize, int xPpem, int yPpem);
    // From a packed bitmap: left and top are the bitmap's edges in pixels
    // from the glyph origin (y up), depth the bits per pixel (1 to 8), stride
    // the bit distance between pixels, pitch the bit distance between rows;
    // a negative flow stores the bottom row first. Pixel data failing these
    // checks (or a negative pitch) leaves a cleared image, a size no image
    // can be made for a null one; a ppem below 1 leaves the placement 0.
    QZYNImage(double emSize, double advance, int xPpem, int yPpem, int left, int top, int width, int height, int depth,
              int stride, int pitch, int flow, const unsigned char *data);
    QZYNImage(const QZYNImage &) = delete;
    QZYNImage &operator=(const QZYNImage &) = delete;

    // Clears em size, ppem, placement, bearing and advance.
    void init();
    // Makes the image a cleared gray image of that size.
    void initGrayImage(int width, int height);
    // Replaces image by an Indexed8 image of the size; when both sides are
    // positive with the inverted gray table (index i is gray 255 - i), all 0.
    static void initGrayImage(QImage &image, const QSize &size);

    const QImage &image() const { return m_image; }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    double emSize() const { return m_emSize; }
    int xPpem() const { return m_xPpem; }
    int yPpem() const { return m_yPpem; }
    double left() const { return m_left; }
    double right() const { return m_right; }
    double top() const { return m_top; }
    double bottom() const { return m_bottom; }
    double advance() const { return m_advance; }

    // Moves the placement by dx, dy glyph units.
    void shift(double dx, double dy);

    // Gives the strike glyph record a new own bitmap of the image (rows of
    // one bit per pixel, most significant bit first, padded to whole bytes,
    // a bit for every pixel of value 255), detached from the data table, and
    // big metrics rounded to pixels with zero vertical metrics. False, with
    // the record unchanged, for a null record or a side above 255.
    bool toStrike(SfntEblcStrikeGlyph *glyph) const;

private:
    QImage m_image;
    double m_emSize = 0;
    int m_xPpem = 0, m_yPpem = 0;
    double m_left = 0, m_right = 0;
    double m_top = 0, m_bottom = 0;
    double m_lsb = 0;
    double m_advance = 0;
};
