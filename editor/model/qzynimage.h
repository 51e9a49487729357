// The bitmap form of one glyph: an 8-bit gray image (the value is the amount
// of ink, 255 a set pixel) with the rectangle it covers in glyph units, the
// em size and pixels per em it was made for and the glyph's advance. Rows
// are stored top row first; glyph units grow upward. A pixel is em size /
// x ppem units wide and em size / y ppem units high. Made from packed
// bitmaps, scanline (SC) outlines or any QImage; edited pixel by pixel (each
// edit keeps the image tight around its ink and the placement with it);
// drawn in a colour; written into a strike glyph record (toStrike) or an SC
// outline (rwbAlloc).
//
// Scan directions: 12 lines are rows counted from the bottom, positions
// columns; 21 lines are columns, positions rows counted from the bottom.
#pragma once
#include <QColor>
#include <QImage>

struct SfntEblcStrikeGlyph;
struct rwb_data;
class QPainter;
class QPixmap;
class QPointF;
class QZYNCharTrans;

class QZYNImage
{
public:
    // A null image, everything 0.
    QZYNImage();
    // A cleared gray image of that size; em size, ppem and placement 0.
    QZYNImage(int width, int height);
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
    // From an SC outline scanned in the direction (12 or 21): one pixel per
    // unit, placed by the outline's box; any other kind gives an empty image.
    QZYNImage(rwb_data *outline, long direction);
    // From any image, turned into two-level gray; placed from x 0 with its
    // bottom on the descender snapped to whole pixels.
    QZYNImage(double emSize, double descender, int xPpem, int yPpem, const QImage &source);
    ~QZYNImage();
    QZYNImage(const QZYNImage &) = delete;
    QZYNImage &operator=(const QZYNImage &) = delete;

    // Clears em size, ppem, placement, bearing and advance.
    void init();
    // Makes the image a cleared gray image of that size.
    void initGrayImage(int width, int height);
    // Replaces image by an Indexed8 image of the size; when both sides are
    // positive with the inverted gray table (index i is gray 255 - i), all 0.
    static void initGrayImage(QImage &image, const QSize &size);
    // Copies a rectangle of bytes between gray images, cut to what fits both;
    // nothing for an empty size or image, or a rectangle outside either.
    static void blitGrayImage(QImage &target, const QImage &source, const QPoint &targetPos,
                              const QPoint &sourcePos, const QSize &size);
    // The smallest rectangle holding every pixel with ink; a null QRect for
    // an image without ink.
    static QRect grayBoundingRect(const QImage &image);
    // Any image to two-level gray (0 and 255): black is ink.
    static void turnToGray(QImage &image);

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
    double lsb() const { return m_lsb; }
    const QImage *painterImage() const { return m_painterImage; }

    // The gray value at a scan position, 0 outside the image.
    int scanPixel(long direction, int line, int position) const;
    QRect getBoundingRect() const;
    // Moves the placement by dx, dy glyph units.
    QZYNImage &shift(double dx, double dy);
    // Crops or grows the image to size from origin (pixels of the image,
    // negative to grow left or up); the placement follows.
    void clip(const QPoint &origin, const QSize &size);
    // Sets one pixel (column, row from the top of the image), growing the
    // image to reach it, then tightens it around its ink. On an empty image
    // the pixel counts from the glyph origin, rows downward.
    void setPixel(const QPoint &pixel, int value);
    // 255 - value inside the image, 255 outside (growing it).
    void invertPixel(const QPoint &pixel);
    // The pixel under a view point (may lie outside the image).
    QPoint pixelAt(const QPointF &viewPoint, const QZYNCharTrans &trans) const;

    // Draws the image over its placement in the colour (its alpha scaling
    // the ink), covering whole device pixels, mirrored as the view is. The
    // coloured copy is kept while image, colour and mirroring stay the same.
    void draw(QPainter *painter, const QPixmap *pixmap, const QZYNCharTrans &trans, const QColor &colour);
    // Builds the coloured copy (premultiplied ARGB, or straight ARGB with
    // the values Qt's conversion of the premultiplied one gives).
    void updatePainterImage(const QColor &colour, bool mirrorColumns, bool mirrorRows,
                            QImage::Format format = QImage::Format_ARGB32_Premultiplied);
    void clearPainterImage();

    // Gives the strike glyph record a new own bitmap of the image (rows of
    // one bit per pixel, most significant bit first, padded to whole bytes,
    // a bit for every pixel of value 255), detached from the data table, and
    // big metrics rounded to pixels with zero vertical metrics. False, with
    // the record unchanged, for a null record, a side above 255, bearings
    // outside -128..127 or an advance outside 0..255 pixels (fields of 8 bits).
    bool toStrike(SfntEblcStrikeGlyph *glyph) const;
    // A new SC outline of the image's runs (any ink counts) in the direction
    // (12 or 21); the caller owns it.
    rwb_data *rwbAlloc(long direction) const;

private:
    // The placement rectangle of the pixel size after a crop or growth.
    double pixelWidth() const;
    double pixelHeight() const;

    QImage m_image;
    QImage *m_painterImage = nullptr;
    double m_emSize = 0;
    int m_xPpem = 0, m_yPpem = 0;
    double m_left = 0, m_right = 0;
    double m_top = 0, m_bottom = 0;
    double m_lsb = 0;
    double m_advance = 0;
    // What the painter image was built from.
    qint64 m_painterKey = 0;
    QRgb m_painterColour = 0;
    bool m_painterMirrorColumns = false, m_painterMirrorRows = false;
};
