// The glyph image: packed bitmaps of 1 and 2 bits per pixel read into the
// gray image with their placement, and conversion into strike glyph records
// (set pixels, byte-padded rows, metrics rounded to pixels, sizes and
// metrics that do not fit); pixel edits that keep the image tight, crops,
// scans, scanline outlines both ways, images from a QImage, drawing in a
// colour (mirrored, half transparent, the kept painter image).
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "qzynchartrans.h"
#include "qzynimage.h"
#include "rwbdata.h"
#include "tteblc.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_glyphimage {

namespace {

// The rows of a gray image as text: "*" for 255, "." for 0, else the value.
std::string rows(const QZYNImage &image)
{
    std::string out;
    for (int r = 0; r < image.height(); ++r) {
        if (r)
            out += "/";
        for (int c = 0; c < image.width(); ++c) {
            const int v = image.image().constScanLine(r)[c];
            out += v == 255 ? "*" : v == 0 ? "." : "(" + std::to_string(v) + ")";
        }
    }
    return out;
}

struct Record
{
    SfntEblcStrikeGlyph g;
    Record() { std::memset(&g, 0, sizeof g); }
    ~Record() { free(g.ImageData.entries); }
};

} // namespace

TEST(GlyphImage, PackedRowsArePlacedInGlyphUnits)
{
    // 9 pixels a row in two bytes (pitch 16 bits), most significant bit first.
    const unsigned char nine[] = {0xAA, 0x80, 0x55, 0x00};
    QZYNImage image(1000, 600, 10, 20, -2, 7, 9, 2, 1, 1, 16, 1, nine);
    EXPECT_EQ(rows(image), "*.*.*.*.*/.*.*.*.*.");
    EXPECT_EQ(image.image().format(), QImage::Format_Indexed8);
    EXPECT_EQ(image.image().color(0), qRgb(255, 255, 255));
    EXPECT_EQ(image.image().color(255), qRgb(0, 0, 0));
    EXPECT_DOUBLE_EQ(image.left(), -200);
    EXPECT_DOUBLE_EQ(image.right(), 700);
    EXPECT_DOUBLE_EQ(image.top(), 350);
    EXPECT_DOUBLE_EQ(image.bottom(), 250);
    EXPECT_DOUBLE_EQ(image.advance(), 600);
    EXPECT_EQ(image.xPpem(), 10);
    EXPECT_EQ(image.yPpem(), 20);
    // Two bits a pixel, stored bottom row first.
    const unsigned char two[] = {0x1B, 0xE4};
    QZYNImage gray(1000, 0, 4, 4, 0, 2, 4, 2, 2, 2, 8, -1, two);
    EXPECT_EQ(rows(gray), "*(170)(85)./.(85)(170)*");
    // Pixels that fail the checks leave a cleared image; no ppem, no placement.
    QZYNImage bad(1000, 600, 0, 10, 1, 1, 3, 2, 9, 9, 32, 1, nine);
    EXPECT_EQ(rows(bad), ".../...");
    EXPECT_DOUBLE_EQ(bad.emSize(), 0);
    EXPECT_DOUBLE_EQ(bad.left(), 0);
    EXPECT_DOUBLE_EQ(bad.advance(), 0);
    QZYNImage empty(2048, 12, 14);
    EXPECT_EQ(empty.width(), 0);
    EXPECT_EQ(empty.xPpem(), 12);
    EXPECT_EQ(empty.yPpem(), 14);
    EXPECT_DOUBLE_EQ(empty.emSize(), 2048);
}

TEST(GlyphImage, ToStrikeSetsFullPixelsAndRoundsTheMetrics)
{
    // 2 bits a pixel, values 3 3 3 3 3 3 0 2 0 3 3: only 3 (gray 255) is a
    // set bit; 11 pixels make rows of two bytes.
    const unsigned char row[] = {0xFF, 0xF2, 0x3C};
    QZYNImage line(1000, 250, 2, 4, -1, 3, 11, 1, 2, 2, 22, 1, row);
    Record r;
    r.g.pImageData = row; // as if read from the data table
    r.g.BGM.vertAdvance = 9;
    ASSERT_TRUE(line.toStrike(&r.g));
    EXPECT_EQ(r.g.pImageData, nullptr) << "detached";
    ASSERT_EQ(r.g.ImageData.count, 2u);
    EXPECT_EQ(r.g.ImageData.entries[0], 0xFC);
    EXPECT_EQ(r.g.ImageData.entries[1], 0x60);
    EXPECT_EQ(r.g.BGM.width, 11);
    EXPECT_EQ(r.g.BGM.height, 1);
    EXPECT_EQ(r.g.BGM.horiBearingX, -1);
    EXPECT_EQ(r.g.BGM.horiBearingY, 3);
    EXPECT_EQ(r.g.BGM.horiAdvance, 1) << "half a pixel rounds away from zero";
    EXPECT_EQ(r.g.BGM.vertAdvance, 0);
    // 256 pixels do not fit a strike: the record stays as it was.
    std::vector<unsigned char> wide(32, 0xFF);
    QZYNImage big(1000, 500, 16, 16, 0, 1, 256, 1, 1, 1, 256, 1, wide.data());
    EXPECT_FALSE(big.toStrike(&r.g));
    EXPECT_EQ(r.g.BGM.width, 11);
    EXPECT_EQ(r.g.ImageData.entries[0], 0xFC);
    EXPECT_FALSE(line.toStrike(nullptr));
    // An empty image gives an empty bitmap.
    QZYNImage none(1000, 16, 16);
    EXPECT_TRUE(none.toStrike(&r.g));
    EXPECT_EQ(r.g.BGM.width, 0);
    EXPECT_EQ(r.g.ImageData.count, 0u);
}

TEST(GlyphImage, SizesNoImageHoldsAndNegativePitchesReadNothing)
{
    // A row of 300000000 pixels is more than an image can hold: a null
    // image, no row written (nor read from the one-byte picture).
    const unsigned char one[] = {0xFF};
    QZYNImage huge(1000, 500, 16, 16, 0, 1, 300000000, 1, 1, 1, 0, 1, one);
    EXPECT_TRUE(huge.image().isNull());
    EXPECT_EQ(huge.width(), 0);
    EXPECT_EQ(huge.xPpem(), 16) << "the placement is still set";
    // A negative pitch would read before the data: a cleared image.
    const unsigned char rowsBits[] = {0xFF, 0xFF};
    QZYNImage back(1000, 500, 16, 16, 0, 2, 8, 2, 1, 1, -8, 1, rowsBits + 1);
    EXPECT_EQ(rows(back), "......../........");
}

namespace {

// An image of rows of "*" (255), "." (0) and digits 1 to 9 (value × 25)
// placed with em 1000 at 10 ppem (100 units a pixel), its top-left corner at
// pixel (left, top) from the glyph origin.
std::unique_ptr<QZYNImage> imageOf(const std::vector<std::string> &rowTexts, int left = 0, int top = 0)
{
    const int h = int(rowTexts.size()), w = h ? int(rowTexts[0].size()) : 0;
    std::vector<unsigned char> bytes(size_t(w * h), 0);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const char ch = rowTexts[size_t(r)][size_t(c)];
            bytes[size_t(r * w + c)] = ch == '*' ? 255 : ch == '.' ? 0 : uchar((ch - '0') * 25);
        }
    return std::unique_ptr<QZYNImage>(
        new QZYNImage(1000, 700, 10, 10, left, top, w, h, 8, 8, 8 * w, 1, bytes.data()));
}

std::string placement(const QZYNImage &i)
{
    char b[128];
    std::snprintf(b, sizeof b, "%gx%g..%gx%g", i.left(), i.top(), i.right(), i.bottom());
    return b;
}

// Ink pixels of an image at their pixel positions from its placement
// (column, row counted upward, in pixels of the image's size).
std::set<std::pair<int, int>> inkAt(const QZYNImage &i)
{
    std::set<std::pair<int, int>> s;
    const double pw = i.emSize() / i.xPpem(), ph = i.emSize() / i.yPpem();
    const int left = int(std::lround(i.left() / pw)), top = int(std::lround(i.top() / ph));
    for (int r = 0; r < i.height(); ++r)
        for (int c = 0; c < i.width(); ++c)
            if (i.image().constScanLine(r)[c])
                s.insert({left + c, top - 1 - r});
    return s;
}

QZYNCharTrans viewTrans(double scale, bool mirrorX = false)
{
    QZYNCharTrans t;
    t.viewSizeX = (mirrorX ? -1000 : 1000) * scale;
    t.glyphSizeX = 1000;
    t.viewSizeY = -1000 * scale;
    t.glyphSizeY = 1000;
    t.viewOriginX = mirrorX ? 150 : 50;
    t.viewOriginY = 150;
    t.updateCoordinateDirections();
    return t;
}

} // namespace

TEST(GlyphImage, PixelEditsKeepTheImageTight)
{
    // Inverting the only ink pixel empties the image and its placement.
    std::unique_ptr<QZYNImage> one = imageOf({"...", ".*.", "..."}, 2, 5);
    one->setPixel(QPoint(0, 0), 0); // tightens to the ink first
    EXPECT_EQ(rows(*one), "*");
    EXPECT_EQ(placement(*one), "300x400..400x300");
    one->invertPixel(QPoint(0, 0));
    EXPECT_EQ(one->width(), 0);
    EXPECT_EQ(one->height(), 0);
    EXPECT_EQ(placement(*one), "0x0..0x0");

    // One row above a fully inked 3 x 3 image: 3 x 4, the top one pixel up,
    // the bottom where it was, the new row only the inverted pixel.
    std::unique_ptr<QZYNImage> full = imageOf({"***", "***", "***"}, 1, 3);
    EXPECT_EQ(placement(*full), "100x300..400x0");
    full->invertPixel(QPoint(1, -1));
    EXPECT_EQ(rows(*full), ".*./***/***/***");
    EXPECT_EQ(placement(*full), "100x400..400x0");

    // Value 0 outside grows the image and shrinks it back to its ink.
    std::unique_ptr<QZYNImage> g = imageOf({"*.", ".*"}, 0, 2);
    const std::string before = rows(*g) + " " + placement(*g);
    for (const QPoint &p : {QPoint(-3, 0), QPoint(5, 1), QPoint(0, -4), QPoint(1, 7), QPoint(-2, -2)}) {
        g->setPixel(p, 0);
        EXPECT_EQ(rows(*g) + " " + placement(*g), before) << p.x() << "," << p.y();
    }
    // Growing to the left and down, then giving the ink back.
    g->setPixel(QPoint(-2, 3), 200);
    EXPECT_EQ(rows(*g), "..*./...*/..../(200)...");
    EXPECT_EQ(placement(*g), "-200x200..200x-200");
    g->setPixel(QPoint(0, 3), 0);
    EXPECT_EQ(rows(*g) + " " + placement(*g), before);
    // Pixels inside that leave the ink box as it is change nothing else.
    g->setPixel(QPoint(1, 0), 9);
    EXPECT_EQ(rows(*g), "*(9)/.*");

    // An empty image places a first pixel from the glyph origin, rows down.
    QZYNImage empty(1000, 10, 20);
    empty.setPixel(QPoint(3, -2), 255);
    EXPECT_EQ(rows(empty), "*");
    EXPECT_EQ(placement(empty), "300x100..400x50");
    empty.invertPixel(QPoint(1, 0)); // outside: grows by one column
    EXPECT_EQ(rows(empty), "**");
    EXPECT_EQ(placement(empty), "300x100..500x50");
    QZYNImage none(1000, 10, 10);
    none.setPixel(QPoint(4, 4), 0);
    EXPECT_EQ(none.width(), 0);
    EXPECT_EQ(placement(none), "0x0..0x0");

    // The pixel under a view point, also outside the image.
    const QZYNCharTrans t = viewTrans(0.1); // 10 view units a pixel
    std::unique_ptr<QZYNImage> p = imageOf({"**", "**"}, 1, 2); // glyph x 100 .. 300, y 200 .. 0
    EXPECT_EQ(p->pixelAt(t.map(150, 150), t), QPoint(0, 0));
    EXPECT_EQ(p->pixelAt(t.map(299, 1), t), QPoint(1, 1));
    EXPECT_EQ(p->pixelAt(t.map(-50, 250), t), QPoint(-2, -1));
    EXPECT_EQ(p->pixelAt(t.map(350, -120), t), QPoint(2, 3));
}

TEST(GlyphImage, ClipScanAndBoundingRect)
{
    std::unique_ptr<QZYNImage> i = imageOf({"*..", "..*", ".*."});
    EXPECT_EQ(i->getBoundingRect(), QRect(0, 0, 3, 3));
    EXPECT_TRUE(QZYNImage::grayBoundingRect(QZYNImage(2, 2).image()).isNull());
    EXPECT_EQ(QZYNImage::grayBoundingRect(imageOf({"....", "..5.", ".1.."})->image()), QRect(1, 1, 2, 2));
    // Scan positions: direction 12 rows from the bottom, 21 columns.
    struct Scan {
        long dir;
        int line, pos, value;
    } scans[] = {{12, 0, 1, 255}, {12, 2, 0, 255}, {12, 1, 2, 255}, {12, 1, 1, 0}, {21, 0, 2, 255},
                 {21, 1, 0, 255}, {21, 2, 1, 255}, {21, 3, 0, 0},   {12, -1, 0, 0}, {13, 0, 1, 0}};
    for (const Scan &s : scans)
        EXPECT_EQ(i->scanPixel(s.dir, s.line, s.pos), s.value) << s.dir << " " << s.line << " " << s.pos;
    // Cropping moves the placement; growing left and up adds cleared pixels.
    i->clip(QPoint(1, 1), QSize(2, 2));
    EXPECT_EQ(rows(*i), ".*/*.");
    EXPECT_EQ(placement(*i), "100x-100..300x-300");
    i->clip(QPoint(-1, -2), QSize(4, 4));
    EXPECT_EQ(rows(*i), "..../..../..*./.*..");
    EXPECT_EQ(placement(*i), "0x100..400x-300");
    // Blits are cut to what fits both images.
    QImage target;
    QZYNImage::initGrayImage(target, QSize(3, 2));
    QZYNImage::blitGrayImage(target, i->image(), QPoint(1, 0), QPoint(1, 2), QSize(5, 5));
    EXPECT_EQ(target.constScanLine(0)[2], 255);
    EXPECT_EQ(target.constScanLine(1)[1], 255);
    EXPECT_EQ(target.constScanLine(0)[0], 0);
    QZYNImage::blitGrayImage(target, i->image(), QPoint(3, 0), QPoint(0, 0), QSize(1, 1)); // outside
    QZYNImage::blitGrayImage(target, QImage(), QPoint(0, 0), QPoint(0, 0), QSize(1, 1));
    EXPECT_EQ(QZYNImage::grayBoundingRect(target), QRect(1, 0, 2, 2));
}

TEST(GlyphImage, StrikeMetricsThatDoNotFitAreRefused)
{
    struct Case {
        int left, top;
        double advance; // units, 100 a pixel
        bool fits;
    } cases[] = {{-128, 127, 25500, true}, {-129, 0, 100, false}, {128, 0, 100, false}, {0, 128, 100, false},
                 {0, -128, 100, true},     {0, -129, 100, false}, {0, 0, 25600, false}, {0, 0, -100, false},
                 {5, 5, 25549, true}};
    for (const Case &c : cases) {
        const unsigned char bits[] = {0x80};
        QZYNImage image(1000, c.advance, 10, 10, c.left, c.top, 1, 1, 1, 1, 8, 1, bits);
        Record r;
        r.g.BGM.width = 7;
        r.g.BGM.horiBearingX = 3;
        r.g.pImageData = bits;
        EXPECT_EQ(image.toStrike(&r.g), c.fits) << c.left << " " << c.top << " " << c.advance;
        if (c.fits) {
            EXPECT_EQ(r.g.BGM.horiBearingX, c.left);
            EXPECT_EQ(r.g.BGM.horiBearingY, c.top);
            EXPECT_EQ(r.g.BGM.horiAdvance, std::lround(c.advance / 100));
        } else {
            EXPECT_EQ(r.g.BGM.width, 7) << "unchanged";
            EXPECT_EQ(r.g.BGM.horiBearingX, 3);
            EXPECT_EQ(r.g.pImageData, bits);
        }
    }
    // Gray 254 is no set bit.
    std::unique_ptr<QZYNImage> g = imageOf({"*", "."});
    g->setPixel(QPoint(0, 1), 254);
    Record r;
    ASSERT_TRUE(g->toStrike(&r.g));
    ASSERT_EQ(r.g.ImageData.count, 2u);
    EXPECT_EQ(r.g.ImageData.entries[0], 0x80);
    EXPECT_EQ(r.g.ImageData.entries[1], 0x00);
}

TEST(GlyphImage, ScanlineOutlinesBothWays)
{
    // 254 counts as ink for the runs; a blank first column and bottom row
    // keep every pixel in its place.
    const std::vector<std::vector<std::string>> images = {
        {"**..*", "*.***", "..*..", "*****"}, {".*..", "..1.", "...."}, {"*"}, {"*.*.*.*.*"}};
    for (const auto &rowsText : images) {
        std::unique_ptr<QZYNImage> i = imageOf(rowsText);
        if (i->image().constScanLine(0)[0])
            i->setPixel(QPoint(0, 0), 254);
        for (long dir : {12L, 21L}) {
            rwb_data *b = i->rwbAlloc(dir);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(rwb_kxytype(b), RWBS_KXY_SC);
            EXPECT_EQ(rwb_kh(b, 0), 1000);
            EXPECT_DOUBLE_EQ(rwb_twid(b), 700);
            const int32_t lines = rwb_number_of_scanlines(b), leaps = rwb_number_of_scanleaps(b);
            EXPECT_EQ(lines, dir == 12 ? i->height() : i->width());
            EXPECT_EQ(rwb_zqtot(b), leaps - lines);
            QZYNImage back(b, dir);
            // Ink at the same pixels (one pixel a unit), 254 read back as 255.
            std::set<std::pair<int, int>> want;
            for (int r = 0; r < i->height(); ++r)
                for (int c = 0; c < i->width(); ++c)
                    if (i->image().constScanLine(r)[c])
                        want.insert({c, i->height() - 1 - r});
            EXPECT_EQ(inkAt(back), want) << dir << " " << rowsText[0];
            EXPECT_EQ(back.emSize(), 1000);
            EXPECT_EQ(back.xPpem(), 1000);
            EXPECT_DOUBLE_EQ(back.advance(), 700);
            for (int r = 0; r < back.height(); ++r)
                for (int c = 0; c < back.width(); ++c)
                    EXPECT_TRUE(back.image().constScanLine(r)[c] == 0 || back.image().constScanLine(r)[c] == 255);
            rwb_free(&b);
        }
    }
    // Another direction scans nothing; another kind gives an empty image.
    std::unique_ptr<QZYNImage> i = imageOf({"**"});
    rwb_data *b = i->rwbAlloc(7);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(rwb_number_of_scanlines(b), 0);
    rwb_free(&b);
    rwb_data *zq = rwb_alloc();
    rwb_set_kxytype(zq, RWBS_KXY_ZQ);
    QZYNImage fromZq(zq, 12);
    EXPECT_EQ(fromZq.width(), 0);
    rwb_free(&zq);
}

TEST(GlyphImage, FromAQImage)
{
    QImage src(5, 3, QImage::Format_RGB32);
    src.fill(Qt::white);
    src.setPixel(0, 0, qRgb(0, 0, 0));
    src.setPixel(4, 2, qRgb(10, 10, 10));
    src.setPixel(2, 1, qRgb(250, 250, 250));
    QZYNImage i(2048, -430, 16, 32, src);
    EXPECT_EQ(rows(i), "*..../...../....*");
    EXPECT_EQ(i.image().color(0), qRgb(255, 255, 255));
    EXPECT_EQ(i.image().color(255), qRgb(0, 0, 0));
    // Pixels of 128 x 64 units: the bottom on the descender snapped to 64.
    EXPECT_DOUBLE_EQ(i.left(), 0);
    EXPECT_DOUBLE_EQ(i.right(), 640);
    EXPECT_DOUBLE_EQ(i.bottom(), -448);
    EXPECT_DOUBLE_EQ(i.top(), -448 + 192);
    EXPECT_DOUBLE_EQ(i.advance(), 640);
    QZYNImage noPlace(0, -430, 16, 32, src);
    EXPECT_DOUBLE_EQ(noPlace.right(), 0);
    EXPECT_EQ(noPlace.xPpem(), 0);
    QImage null;
    QZYNImage::turnToGray(null);
    EXPECT_TRUE(null.isNull());
}

TEST(GlyphImage, DrawnInAColourOverWholePixelsMirroredAsTheView)
{
    std::unique_ptr<QZYNImage> i = imageOf({"*.3", "..*"}, 1, 2); // glyph x 100 .. 400, y 200 .. 0
    struct Case {
        bool mirrorX;
        QColor colour;
    } cases[] = {{false, QColor(255, 0, 0)}, {true, QColor(255, 0, 0)}, {false, QColor(0, 0, 255, 128)}};
    for (const Case &c : cases) {
        const QZYNCharTrans t = viewTrans(0.1, c.mirrorX); // 10 device pixels an image pixel
        QImage img(200, 200, QImage::Format_ARGB32_Premultiplied);
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        i->draw(&p, nullptr, t, c.colour);
        p.end();
        ASSERT_NE(i->painterImage(), nullptr);
        const QImage &pi = *i->painterImage();
        EXPECT_EQ(pi.format(), QImage::Format_ARGB32_Premultiplied);
        // Painter pixel values: coverage alpha g·a/255, premultiplied colour.
        for (int r = 0; r < 2; ++r)
            for (int col = 0; col < 3; ++col) {
                const int g = i->image().constScanLine(r)[c.mirrorX ? 2 - col : col];
                const int o = g * c.colour.alpha() / 255;
                const QRgb v = reinterpret_cast<const QRgb *>(pi.constScanLine(r))[col]; // premultiplied
                EXPECT_EQ(qAlpha(v), o) << r << " " << col;
                EXPECT_EQ(qRed(v), o * c.colour.red() / 255);
                EXPECT_EQ(qBlue(v), o * c.colour.blue() / 255);
            }
        // In the view: image pixel (column 0, row 0) at view x 60 .. 70 (or
        // mirrored 130 .. 140), y 130 .. 140.
        const int x0 = c.mirrorX ? 135 : 65;
        const QRgb inked = img.pixel(x0, 135);
        EXPECT_EQ(qAlpha(inked), c.colour.alpha()) << c.mirrorX;
        EXPECT_EQ(qAlpha(img.pixel(c.mirrorX ? 125 : 75, 135)), 0);
        EXPECT_EQ(qAlpha(img.pixel(x0, 125)), 0) << "above the image";
        EXPECT_EQ(qAlpha(img.pixel(c.mirrorX ? 115 : 85, 145)), c.colour.alpha()) << "row 1, column 2";
    }
    // The painter image is kept while image, colour and mirroring stay.
    QImage img(200, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    const QZYNCharTrans t = viewTrans(0.1);
    i->draw(&p, nullptr, t, Qt::red);
    const QImage *first = i->painterImage();
    const qint64 key = first->cacheKey();
    i->draw(&p, nullptr, t, Qt::red);
    EXPECT_EQ(i->painterImage(), first);
    EXPECT_EQ(i->painterImage()->cacheKey(), key);
    i->draw(&p, nullptr, t, Qt::green);
    EXPECT_EQ(qGreen(i->painterImage()->pixel(0, 0)), 255) << "a new colour";
    i->setPixel(QPoint(1, 0), 255);
    i->draw(&p, nullptr, t, Qt::green);
    EXPECT_EQ(qGreen(i->painterImage()->pixel(1, 0)), 255) << "an edited image";
    i->draw(&p, nullptr, viewTrans(0.1, true), Qt::green);
    EXPECT_EQ(qGreen(i->painterImage()->pixel(1, 0)), 255);
    EXPECT_EQ(qAlpha(i->painterImage()->pixel(0, 1)), 255) << "mirrored";
    EXPECT_EQ(qAlpha(i->painterImage()->pixel(2, 1)), 0) << "mirrored";
    p.end();
    i->clearPainterImage();
    EXPECT_EQ(i->painterImage(), nullptr);
    i->draw(nullptr, nullptr, t, Qt::red);
    EXPECT_EQ(i->painterImage(), nullptr);
}

} // namespace test_glyphimage
} // namespace
