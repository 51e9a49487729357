// The glyph image: packed bitmaps of 1 and 2 bits per pixel read into the
// gray image with their placement, and conversion into strike glyph records
// (set pixels, byte-padded rows, metrics rounded to pixels, sizes that do
// not fit).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "qzynimage.h"
#include "tteblc.h"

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
