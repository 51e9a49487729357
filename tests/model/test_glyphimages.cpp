// Glyph images of OpenType fonts: FreeType renderings (monochrome, gray,
// hinted) against FreeType's own, with their placement and advance in font
// units; embedded bitmaps of image formats 1, 2, 5, 6 and 7 built into a
// DejaVuSans copy against fontTools' decoded rows, the choice between
// 'EBLC' and 'bloc', missing sizes with and without the FreeType fallback,
// damaged bitmap data; images stored into a font without bitmap tables,
// saved, and read again by the font, fontTools and ots-sanitize.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "qttesthelpers.h"
#include "../common/sfntbytes.h"
#include "../common/testfonts.h"
#include "qzynffeblcnode.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffselection.h"
#include "qzynimage.h"
#include "qzynoutline.h"
#include "rwbdata.h"
#include "rwsdata.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_glyphimages {

using namespace velmotest;

namespace {

const int kUpm = 2048; // DejaVuSans

// The image's pixels as rows of "*" (255) and "." (0), other values as "?".
std::string imageRows(const QZYNImage &image)
{
    std::string out;
    for (int r = 0; r < image.height(); ++r) {
        if (r)
            out += "/";
        const uchar *line = image.image().constScanLine(r);
        for (int c = 0; c < image.width(); ++c)
            out += line[c] == 255 ? '*' : line[c] == 0 ? '.' : '?';
    }
    return out;
}

// The rows of an image taken over, "none" without one.
std::string rowsOf(QZYNImage *image)
{
    // Ownership is taken before anything else, so a caller can pass the result of a load call
    // directly. A null pointer reads "none", which keeps it apart from an image without rows,
    // whose text is empty.
    std::unique_ptr<QZYNImage> own(image);
    return own ? imageRows(*own) : "none";
}

// Gives fixture rows the same "/" separated form as imageRows, so drawn and decoded glyphs compare
// as plain strings. The separator depends on the text so far being non-empty, so the first row
// needs at least one pixel.
std::string joined(const std::vector<std::string> &rows)
{
    std::string out;
    for (const std::string &r : rows)
        out += (out.empty() ? "" : "/") + r;
    return out;
}

// A DejaVuSans copy with the extra tables (directory sorted by tag).
std::string fontWith(const std::string &as, const std::map<std::string, std::string> &extra)
{
    RawFont font;
    EXPECT_TRUE(parseFont(readFile(fontPath("DejaVuSans.ttf")), 0, &font));
    // The extra tables go in first and the font's own are added where the tag is still free, so an
    // extra table replaces the original of the same tag. The map also yields the tags in ascending
    // order, which the table directory needs.
    std::map<std::string, std::string> tables = extra;
    for (const RawTable &t : font.tables)
        if (!tables.count(tagText(t.tag)))
            tables[tagText(t.tag)] = t.bytes;
    std::vector<std::pair<std::string, std::string>> list(tables.begin(), tables.end());
    const std::string path = tempDir() + "/" + as;
    EXPECT_TRUE(writeFile(path, makeFont(list)));
    return path;
}

// ------------------------------------------------------------ FreeType

struct FreeType
{
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    explicit FreeType(const std::string &path)
    {
        // Failures here are non-fatal, because GoogleTest's ASSERT macros cannot be used in a
        // constructor. The face stays null if it cannot be opened, so a user of this struct has to
        // test it before rendering.
        EXPECT_EQ(FT_Init_FreeType(&lib), 0);
        EXPECT_EQ(FT_New_Face(lib, path.c_str(), 0, &face), 0);
    }
    ~FreeType()
    {
        // The face goes first, because it belongs to the library: FT_Done_FreeType destroys the
        // faces still open, and releasing one afterwards would touch freed memory.
        if (face)
            FT_Done_Face(face);
        if (lib)
            FT_Done_FreeType(lib);
    }
};

// The mode decides two separate things in compareWithFreeType: whether the font's hinting runs
// (HintedMono alone) and whether pixels are one bit (Mono and HintedMono) or gray levels (Gray).
// It has to be paired with the matching loadImage flags: 0 for Mono, 2 for HintedMono, 4 for Gray.
enum Mode { Mono, Gray, HintedMono };

// The first difference between the image and FreeType's own rendering of the
// glyph at that size, placed as FreeType places it moved by dx units; empty
// when they agree.
std::string compareWithFreeType(FT_Face face, unsigned glyph, int pw, int ph, Mode mode, const QZYNImage *image,
                                double dx)
{
    if (!image)
        return "no image";
    // Embedded bitmaps are shut out so that the outline is what gets rendered, and the automatic
    // hinter is shut out so that a hinted rendering comes from the font's own instructions.
    FT_Int32 flags = FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_NO_AUTOHINT;
    if (mode != HintedMono)
        flags |= FT_LOAD_NO_HINTING;
    if (mode != Gray)
        flags |= FT_LOAD_MONOCHROME;
    // Both calls return 0 on success. The size has to be set before the glyph is loaded, since
    // loading scales and renders at the current size, and the slot read below holds the last
    // loaded glyph.
    if (FT_Set_Pixel_Sizes(face, FT_UInt(pw), FT_UInt(ph)) || FT_Load_Glyph(face, glyph, flags))
        return "FreeType fails";
    const FT_Bitmap &b = face->glyph->bitmap;
    std::ostringstream s;
    // The sizes must agree before the pixels are compared, because the loops below index both
    // images with FreeType's row and column counts.
    if (image->width() != int(b.width) || image->height() != int(b.rows)) {
        s << "size " << image->width() << "x" << image->height() << " expected " << b.width << "x" << b.rows;
        return s.str();
    }
    for (int r = 0; r < int(b.rows); ++r) {
        const uchar *line = image->image().constScanLine(r);
        for (int c = 0; c < int(b.width); ++c) {
            // Rows are pitch bytes apart, which can be more than the width needs. Monochrome rows
            // pack eight pixels to a byte with the leftmost in the highest bit: column 10 is byte
            // 1, shifted right by 5. The bit is scaled to 0 or 255, the values our monochrome
            // images use.
            const unsigned char *row = b.buffer + r * b.pitch;
            const int v = mode == Gray ? row[c] : ((row[c / 8] >> (7 - c % 8)) & 1) * 255;
            if (line[c] != v) {
                s << "pixel " << c << "," << r << " " << int(line[c]) << " expected " << v;
                return s.str();
            }
        }
    }
    // One pixel is 2048 / ppem font units, computed for each axis since width and height may
    // differ: 102.4 units at 20 ppem, about 66.06 at 31.
    const double ux = double(kUpm) / pw, uy = double(kUpm) / ph;
    // bitmap_left and bitmap_top are whole pixels from the origin, the top counted upward, so the
    // bottom is the top minus the rows. The advance is in 26.6 fixed point, hence the 64: 896 is
    // 14 pixels, or 1433.6 units at 20 ppem. dx moves the left and right edges but not the
    // advance.
    const double expect[5] = {face->glyph->bitmap_left * ux + dx, (face->glyph->bitmap_left + int(b.width)) * ux + dx,
                              face->glyph->bitmap_top * uy, (face->glyph->bitmap_top - int(b.rows)) * uy,
                              kUpm * face->glyph->advance.x / 64.0 / pw};
    const double got[5] = {image->left(), image->right(), image->top(), image->bottom(), image->advance()};
    const char *names[5] = {"left", "right", "top", "bottom", "advance"};
    for (int i = 0; i < 5; ++i)
        if (std::fabs(got[i] - expect[i]) > 1e-9) {
            s << names[i] << " " << got[i] << " expected " << expect[i];
            return s.str();
        }
    if (image->xPpem() != pw || image->yPpem() != ph || image->emSize() != kUpm)
        return "ppem or em size";
    return std::string();
}

TEST(GlyphImages, FreeTypeRenderingsEqualFreeTypesOwn)
{
    const std::string path = fontPath("DejaVuSans.ttf");
    QZYNffOTF f(QString::fromStdString(path), 0);
    ASSERT_EQ(f.lastStatus(), 0);
    FreeType ft(path);
    ASSERT_NE(ft.face, nullptr);
    const int n = f.numGlyphs(0);
    // The cases cover the three modes at a square size, one size with unequal width and height,
    // and one with height 0. The mode drives FreeType's side of the comparison and the flags drive
    // ours, so the two columns must be changed together.
    const struct
    {
        Mode mode;
        int flags, pw, ph;
    } cases[] = {{Mono, 0, 20, 20}, {Gray, 4, 20, 20}, {HintedMono, 2, 20, 20}, {Mono, 0, 20, 31}, {Gray, 4, 9, 0}};
    int compared = 0, inked = 0;
    // Each 61st glyph is sampled to keep the run short while still reaching all parts of the font.
    for (const auto &c : cases)
        for (int g = 0; g < n; g += 61) {
            SCOPED_TRACE("glyph " + std::to_string(g) + " flags " + std::to_string(c.flags) + " size " +
                         std::to_string(c.pw) + "x" + std::to_string(c.ph));
            std::unique_ptr<QZYNImage> image(f.loadImage(0, ZYNGlyphIndex(unsigned(g)), c.pw, c.ph, c.flags));
            // A pixel height of 0 is the width, as for FreeType.
            EXPECT_EQ(compareWithFreeType(ft.face, unsigned(g), c.pw, c.ph ? c.ph : c.pw, c.mode, image.get(), 0), "");
            ++compared;
            inked += image && image->width() > 0;
        }
    // Guards against a test that passes by comparing nothing. With five cases, more than 400
    // comparisons need at least 81 sampled glyphs per case, so a font of more than 4880 glyphs.
    // Nine in ten must also have a width, since empty images agree trivially.
    EXPECT_GT(compared, 400);
    EXPECT_GT(inked, compared * 9 / 10);
}

// The image covers the glyph's box as FreeType draws it: in 'glyf'
// coordinates while the side bearing of 'hmtx' equals the box's left edge,
// moved with the side bearing when it differs (FreeType draws the glyph at
// the side bearing, where its outline lies too).
TEST(GlyphImages, TheImageCoversTheGlyphBox)
{
    RawFont font;
    ASSERT_TRUE(parseFont(readFile(fontPath("DejaVuSans.ttf")), 0, &font));
    std::string hmtx = font.find("hmtx")->bytes;
    // An 'hmtx' entry is four bytes, the advance and then the side bearing, so glyph 36's bearing
    // lies at 4 * 36 + 2 = 146. The sum is cast back to 16 bits, which gives the right two's
    // complement value for a negative bearing too. The advance is left alone.
    put16(hmtx, 4 * 36 + 2, uint16_t(be16(hmtx, 4 * 36 + 2) + 300));
    std::istringstream box(fontToolsEval(fontPath("DejaVuSans.ttf"), "f['glyf'][f.getGlyphOrder()[36]].xMin, "
                                                                     "f['glyf'][f.getGlyphOrder()[36]].xMax"));
    double xMin = 0, xMax = 0;
    box >> xMin >> xMax;
    // Catches a failed fontTools call as well: if nothing can be parsed, both values are 0 and the
    // test stops here.
    ASSERT_LT(xMin, xMax);
    for (const std::string &path : {fontPath("DejaVuSans.ttf"), fontWith("lsb.ttf", {{"hmtx", hmtx}})}) {
        SCOPED_TRACE(path);
        const double moved = path == fontPath("DejaVuSans.ttf") ? 0 : 300;
        QZYNffOTF f(QString::fromStdString(path), 0);
        for (int flags : {0, 2, 4}) {
            std::unique_ptr<QZYNImage> image(f.loadImage(0, ZYNGlyphIndex(36), 20, 20, flags));
            ASSERT_NE(image, nullptr);
            // The tolerance is one pixel, 102.4 units, as rendering rounds the box outward to the
            // pixel grid and hinting may shift it. It is well under the 300 units of the moved
            // bearing, so an image left at the old place would fail.
            const double pixel = double(kUpm) / 20;
            EXPECT_NEAR(image->left(), xMin + moved, pixel) << flags;
            EXPECT_NEAR(image->right(), xMax + moved, pixel) << flags;
        }
    }
}

// The outline and the rendered image of a glyph lie in one frame, also when
// the side bearing of 'hmtx' differs from the box in 'glyf' (moved by 300):
// the outline's left and right edges are the image's within a pixel.
TEST(GlyphImages, OutlineAndImageShareOneFrame)
{
    RawFont font;
    ASSERT_TRUE(parseFont(readFile(fontPath("DejaVuSans.ttf")), 0, &font));
    std::string hmtx = font.find("hmtx")->bytes;
    put16(hmtx, 4 * 36 + 2, uint16_t(be16(hmtx, 4 * 36 + 2) + 300));
    for (const std::string &path : {fontPath("DejaVuSans.ttf"), fontWith("lsbframe.ttf", {{"hmtx", hmtx}})}) {
        SCOPED_TRACE(path);
        QZYNffOTF f(QString::fromStdString(path), 0);
        std::unique_ptr<QZYNOutline> o(f.loadOutline(0, ZYNGlyphIndex(36), 0, 0, 1, 1, 0));
        ASSERT_NE(o, nullptr);
        rwb_data *b = o->buffer();
        ASSERT_GT(rwb_zqtot(b), 0);
        // The start values lie outside any 16-bit font coordinate, so the first point replaces
        // both. The assertion above makes sure that there is at least one point.
        double left = 1e9, right = -1e9;
        for (int32_t i = 0; i < rwb_zqtot(b); ++i)
            left = std::min(left, double(rwb_x(b)[i])), right = std::max(right, double(rwb_x(b)[i]));
        for (int flags : {0, 4}) {
            std::unique_ptr<QZYNImage> image(f.loadImage(0, ZYNGlyphIndex(36), 20, 20, flags));
            ASSERT_NE(image, nullptr);
            const double pixel = double(kUpm) / 20;
            EXPECT_NEAR(image->left(), left, pixel) << flags;
            EXPECT_NEAR(image->right(), right, pixel) << flags;
        }
    }
}

TEST(GlyphImages, MissingBitmapsFallBackToFreeTypeOnlyWhenAsked)
{
    QZYNffOTF f(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0);
    // The font has no bitmap tables, so this plain rendering is the reference that the fallbacks
    // below have to reproduce.
    std::unique_ptr<QZYNImage> plain(f.loadImage(0, ZYNGlyphIndex(36), 20, 20, 0));
    ASSERT_NE(plain, nullptr);
    // The bits from 0x10000 upward ask for an embedded bitmap. With bit 0 clear there is no second
    // choice, so a missing bitmap gives null. With bit 0 set the same request ends in FreeType's
    // rendering.
    EXPECT_EQ(f.loadImage(0, ZYNGlyphIndex(36), 20, 20, 0x10000), nullptr);
    EXPECT_EQ(f.loadImage(0, ZYNGlyphIndex(36), 20, 20, 0x20000), nullptr);
    for (int flags : {0x10001, 0x20001, 0x30001}) {
        std::unique_ptr<QZYNImage> fallback(f.loadImage(0, ZYNGlyphIndex(36), 20, 20, flags));
        ASSERT_NE(fallback, nullptr);
        EXPECT_EQ(imageRows(*fallback), imageRows(*plain));
        EXPECT_EQ(fallback->left(), plain->left());
    }
    // No glyph beyond the font, none for a negative size.
    EXPECT_EQ(f.loadImage(0, ZYNGlyphIndex(unsigned(f.numGlyphs(0))), 20, 20, 0x10001), nullptr);
    EXPECT_EQ(f.loadImage(0, ZYNGlyphIndex(36), -3, 20, 0), nullptr);
    EXPECT_EQ(f.mainNode(0)->loadFTImage(QZYNff::NoIndex, 20, 20, false, false), nullptr);
}

TEST(GlyphImages, AnEditedGlyphHasNoFreeTypeImage)
{
    QZYNffOTF f(QString::fromStdString(copyToTemp(fontPath("DejaVuSans.ttf"), "edited.ttf")), 0);
    std::unique_ptr<QZYNOutline> o(f.loadOutline(0, ZYNGlyphIndex(36), 0, 0, 1, 1, 0));
    ASSERT_NE(o, nullptr);
    // The ASSERT leaves just the lambda, not the test. A failure is still recorded, but the lines
    // below run all the same.
    captureOut([&] { ASSERT_TRUE(f.setOutline(0, ZYNGlyphIndex(36), *o)); });
    // FreeType works from the font's stored bytes, which do not hold the new outline, so a
    // rendering would show the old shape. The neighbouring glyph below shows that the refusal is
    // per glyph and not for the whole font.
    EXPECT_EQ(f.loadImage(0, ZYNGlyphIndex(36), 20, 20, 0), nullptr);
    // The returned image belongs to the caller. Where a non-null result is expected it is wrapped
    // in a unique_ptr to be freed, while calls expected to give null are compared directly.
    EXPECT_NE(std::unique_ptr<QZYNImage>(f.loadImage(0, ZYNGlyphIndex(37), 20, 20, 0)), nullptr);
}

// FreeType's failures name its code with FreeType's own words. The face is
// made from the bytes as read: a file removed after it was opened still
// gives its glyphs, a font FreeType refuses (its 'hhea' entry renamed) says
// why.
TEST(GlyphImages, AFaceThatCannotOpenSaysWhy)
{
    const std::string path = copyToTemp(fontPath("DejaVuSans.ttf"), "gone.ttf");
    {
        QZYNffOTF f(QString::fromStdString(path), 0);
        ASSERT_NE(f.mainNode(0), nullptr);
        // The removal comes after the font was constructed but before the first request for a
        // face, so success below proves that the face does not depend on the path.
        ASSERT_EQ(std::remove(path.c_str()), 0);
        int e = 1;
        const std::string log = captureOut([&] { e = f.mainNode(0)->ftNewFace(); });
        EXPECT_EQ(e, 0) << log;
        EXPECT_NE(std::unique_ptr<QZYNImage>(f.loadImage(0, ZYNGlyphIndex(36), 20, 20, 0)), nullptr);
    }
    std::string bytes = readFile(fontPath("DejaVuSans.ttf"));
    // This finds the first "hhea" anywhere in the file. The directory is 12 bytes plus 16 for each
    // table, so a hit below 12 + 16 * 32 = 524 is taken to be the directory entry and not a chance
    // match in table data.
    const size_t entry = bytes.find("hhea");
    ASSERT_NE(entry, std::string::npos);
    ASSERT_LT(entry, 12 + 16 * 32u);
    // Changing the last letter to "hhez" hides the table from a lookup by tag, and the entry still
    // sorts before "hmtx", so the directory stays in order.
    bytes[entry + 3] = 'z';
    const std::string refused = tempDir() + "/refused.ttf";
    ASSERT_TRUE(writeFile(refused, bytes));
    std::unique_ptr<QZYNffOTF> f;
    captureOut([&] { f.reset(new QZYNffOTF(QString::fromStdString(refused), 0)); });
    ASSERT_NE(f->mainNode(0), nullptr);
    int e = 0;
    const std::string log = captureOut([&] { e = f->mainNode(0)->ftNewFace(); });
    EXPECT_NE(e, 0);
    // Searching backward from position 0 can match at the start alone, so this is a prefix test:
    // the message must be the first thing logged. The text after the parenthesis is FreeType's and
    // is left open.
    EXPECT_EQ(log.rfind("[ERROR] The font cannot be opened to render its glyphs, error code " + std::to_string(e) + " (", 0),
              0u)
        << log;
}

// ------------------------------------------------------------ embedded bitmaps

struct Bitmap
{
    // bx is the distance in pixels from the origin to the left edge, by the height of the top edge
    // above the baseline, and adv the advance. rows must hold h strings of w characters each, as
    // putBits indexes them without a check.
    int gid, w, h, bx, by, adv;
    std::vector<std::string> rows; // "*" set, "." clear
};

// A glyph's own pattern.
Bitmap pattern(int gid, int w, int h, int bx, int by, int adv, int seed = 0)
{
    Bitmap b{gid, w, h, bx, by, adv, {}};
    for (int r = 0; r < h; ++r) {
        std::string row;
        // The formula makes neighbouring rows, columns and glyphs differ, so a swapped axis or a
        // wrong offset shows up. Glyph 36 with seed 0 starts "*..*.*.": column 0 is 36 % 5 = 1,
        // set, and column 1 is 39 % 5 = 4, clear. Another seed gives a second set of images with
        // the same metrics.
        for (int c = 0; c < w; ++c)
            row += (r * 7 + c * 3 + gid + seed) % 5 < 2 ? '*' : '.';
        b.rows.push_back(row);
    }
    return b;
}

void putBits(std::vector<uint8_t> &out, const Bitmap &b, bool byteAligned)
{
    std::vector<uint8_t> bits;
    long long k = 0;
    // Byte-aligned rows each start at a new byte, while bit-aligned rows follow one another and
    // just the end of the image is padded. A glyph 5 wide and 8 high takes 8 bytes in the first
    // form and 5 in the second.
    const int rowBits = byteAligned ? (b.w + 7) / 8 * 8 : b.w;
    bits.assign(size_t((rowBits * b.h + 7) / 8), 0);
    for (int r = 0; r < b.h; ++r)
        for (int c = 0; c < b.w; ++c) {
            k = (long long)r * rowBits + c;
            // Bits fill each byte from the top. In a bit-aligned image 5 wide, column 2 of row 1
            // is bit 7, the lowest bit of byte 0. Clear pixels need no write because the buffer
            // starts as zeros.
            if (b.rows[size_t(r)][size_t(c)] == '*')
                bits[size_t(k / 8)] |= uint8_t(0x80 >> (k % 8));
        }
    out.insert(out.end(), bits.begin(), bits.end());
}

void putBig(std::vector<uint8_t> &out, const Bitmap &b)
{
    // The eight bytes of big metrics: height before width, the horizontal bearings and advance,
    // then the three vertical values, left at 0. The small metrics written in bitmapPair are the
    // first five of these.
    for (int v : {b.h, b.w, b.bx, b.by, b.adv, 0, 0, 0})
        w8(out, v);
}

// One index subtable: its formats and glyphs (a range, except for index
// format 5; formats 2 and 5 share the first glyph's metrics).
struct Sub
{
    // The two formats are independent, but not all pairs fit: index formats 2 and 5 give one image
    // size and one set of metrics for all glyphs, so their glyphs must match in size. Image format
    // 5 stores no metrics and therefore needs one of them. Glyphs must be in ascending order, as
    // first and last become the range.
    int indexFormat, imageFormat;
    std::vector<Bitmap> glyphs;
};

// A location and data table pair with one strike of that ppem.
std::pair<std::string, std::string> bitmapPair(int ppem, const std::vector<Sub> &subs)
{
    std::vector<uint8_t> ebdt, eblc;
    // The version fills the first four bytes, so the first glyph's image starts at offset 4, and
    // its first byte is the height. DamagedBitmapDataGivesNoImage relies on that position.
    w32(ebdt, 0x00020000);
    std::vector<std::vector<uint8_t>> tables;
    for (const Sub &s : subs) {
        const uint32_t start = uint32_t(ebdt.size());
        std::vector<uint32_t> offsets;
        for (const Bitmap &b : s.glyphs) {
            // Offsets count from the start of this subtable's images, not from the start of the
            // data table. The subtable header carries that start, and a reader adds the two.
            offsets.push_back(uint32_t(ebdt.size()) - start);
            switch (s.imageFormat) {
            case 1:
            case 2:
                for (int v : {b.h, b.w, b.bx, b.by, b.adv})
                    w8(ebdt, v);
                putBits(ebdt, b, s.imageFormat == 1);
                break;
            case 5:
                putBits(ebdt, b, false);
                break;
            case 6:
            case 7:
                putBig(ebdt, b);
                putBits(ebdt, b, s.imageFormat == 6);
                break;
            }
        }
        // One offset more than there are glyphs, so that the last image has an end too: a length
        // is the next offset minus the glyph's own. It also lets formats 2 and 5 read offsets[1]
        // with a single glyph.
        offsets.push_back(uint32_t(ebdt.size()) - start);
        std::vector<uint8_t> t;
        w16(t, s.indexFormat);
        w16(t, s.imageFormat);
        w32(t, start);
        const Bitmap &b0 = s.glyphs.front();
        switch (s.indexFormat) {
        case 1:
            for (uint32_t o : offsets)
                w32(t, o);
            break;
        case 3:
            for (uint32_t o : offsets)
                w16(t, int(o));
            // Subtables are kept at multiples of four bytes. One glyph has two 16-bit offsets and
            // needs nothing, two glyphs have three and get a zero after them.
            if (offsets.size() % 2)
                w16(t, 0);
            break;
        case 2:
        case 5:
            // All images have this size, so no offsets are stored. Glyphs 40 and 41 are 6 by 7,
            // bit-aligned: 42 bits, 6 bytes. A reader finds the second at the start plus 6.
            w32(t, offsets[1] - offsets[0]);
            putBig(t, b0);
            if (s.indexFormat == 5) {
                // Format 5 lists its glyph numbers, so gaps are possible: 50 and 55 are neighbours
                // in the data although the range covers 51 to 54 as well.
                w32(t, uint32_t(s.glyphs.size()));
                for (const Bitmap &b : s.glyphs)
                    w16(t, b.gid);
                if (s.glyphs.size() % 2)
                    w16(t, 0);
            }
            break;
        }
        tables.push_back(t);
    }
    w32(eblc, 0x00020000);
    w32(eblc, 1);
    // The header is 8 bytes and the single strike record 48, so the subtable array starts at 56.
    // The writes below have to fill exactly 48 bytes, or the offset no longer points at the array.
    const uint32_t arrayAt = 8 + 48;
    uint32_t arraySize = uint32_t(8 * subs.size()), tablesSize = arraySize;
    for (const auto &t : tables)
        tablesSize += uint32_t(t.size());
    w32(eblc, arrayAt);
    w32(eblc, tablesSize);
    w32(eblc, uint32_t(subs.size()));
    w32(eblc, 0);
    // Two blocks of 12 bytes with line metrics, horizontal and then vertical. At 20 ppem the
    // horizontal ascender is 15 and the descender -5. The vertical block is all zeros.
    for (int i = 0; i < 2; ++i) {
        w8(eblc, i ? 0 : ppem * 3 / 4);
        w8(eblc, i ? 0 : -(ppem / 4));
        for (int k = 0; k < 10; ++k)
            w8(eblc, 0);
    }
    w16(eblc, subs.front().glyphs.front().gid);
    w16(eblc, subs.back().glyphs.back().gid);
    // Horizontal and vertical ppem are the same, followed by a bit depth of 1 and the flag for
    // horizontal metrics.
    w8(eblc, ppem);
    w8(eblc, ppem);
    w8(eblc, 1);
    w8(eblc, 1);
    // Offsets in the array count from the array's own start, and the subtables follow it directly.
    // With six subtables of 8 array bytes each, the first lies at 48, and each next one is further
    // by the size of the one before.
    uint32_t at = arraySize;
    for (size_t i = 0; i < subs.size(); ++i) {
        w16(eblc, subs[i].glyphs.front().gid);
        w16(eblc, subs[i].glyphs.back().gid);
        w32(eblc, at);
        at += uint32_t(tables[i].size());
    }
    for (const auto &t : tables)
        eblc.insert(eblc.end(), t.begin(), t.end());
    return {std::string(eblc.begin(), eblc.end()), std::string(ebdt.begin(), ebdt.end())};
}

// The glyphs of the fixture strike, in glyph order, one subtable per format.
std::vector<Sub> fixtureStrike(int seed = 0)
{
    // Other tests depend on this list: glyph 36 is first in the data, glyph 55 is last, and 45 has
    // no bitmap. The strike's glyph range comes from the first and last entry, so the order must
    // stay ascending. A change in the number of glyphs also changes the 11 expected from
    // fontTools.
    return {{1, 1, {pattern(36, 7, 9, 0, 9, 8, seed), pattern(37, 10, 6, 1, 6, 11, seed)}},
            {1, 2, {pattern(38, 5, 8, 1, 8, 7, seed), pattern(39, 3, 3, -1, 1, 4, seed)}},
            {2, 5, {pattern(40, 6, 7, 0, 7, 7, seed), pattern(41, 6, 7, 0, 7, 7, seed)}},
            {3, 6, {pattern(42, 9, 5, 2, -1, 12, seed)}},
            {1, 7, {pattern(43, 11, 4, 0, 4, 12, seed), pattern(44, 2, 12, 0, 10, 3, seed)}},
            {5, 5, {pattern(50, 4, 4, 0, 4, 5, seed), pattern(55, 4, 4, 0, 4, 5, seed)}}};
}

std::string fixtureFont(const std::string &as, bool eblc = true, bool bloc = false)
{
    std::map<std::string, std::string> extra;
    if (eblc) {
        const auto p = bitmapPair(20, fixtureStrike());
        extra["EBLC"] = p.first;
        extra["EBDT"] = p.second;
    }
    if (bloc) {
        // The seed differs from the one for 'EBLC', so the pixels alone tell which pair of tables
        // an image came from, while sizes and metrics are the same.
        const auto p = bitmapPair(20, fixtureStrike(2));
        extra["bloc"] = p.first;
        extra["bdat"] = p.second;
    }
    return fontWith(as, extra);
}

// fontTools' strikes of a font's EBLC/EBDT: key "ppem gid" to "h w bx by
// adv|rows".
std::map<std::string, std::string> toolsGlyphs(const std::string &path, int *strikes = nullptr)
{
    const std::string out = tempDir() + "/eblc_spot_images.txt";
    EXPECT_EQ(runCommand(fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) + "/eblc_spot.py' '" + path +
                         "' 0 > '" + out + "'"),
              0);
    std::map<std::string, std::string> kv, glyphs;
    std::istringstream in(readFile(out));
    std::string line;
    while (std::getline(in, line)) {
        const size_t eq = line.find('=');
        // Splits at the first equals sign, so a value may contain others. Lines without one are
        // skipped.
        if (eq != std::string::npos)
            kv[line.substr(0, eq)] = line.substr(eq + 1);
    }
    if (strikes)
        *strikes = kv.count("strikes") ? std::stoi(kv["strikes"]) : -1;
    for (const auto &e : kv) {
        const std::string &k = e.first;
        const size_t g = k.find(".glyph.");
        // Picks keys such as "strike.0.glyph.36": the strike number stands between position 7 and
        // ".glyph.", the glyph number after it. The result is filed under "20 36" if that strike
        // has 20 ppem.
        if (k.rfind("strike.", 0) != 0 || g == std::string::npos)
            continue;
        const std::string s = k.substr(7, g - 7), gid = k.substr(g + 7);
        // Looking up with brackets may add an empty entry to kv during the loop over it. That is
        // allowed, since inserting into a std::map leaves its iterators valid.
        glyphs[kv["strike." + s + ".ppemX"] + " " + gid] = e.second + "|" + kv["strike." + s + ".rows." + gid];
    }
    return glyphs;
}

// The same key and value of one of our images.
std::string ourGlyph(const QZYNImage &image, int ppem)
{
    // Turns font units back into whole pixels. Rounding absorbs the error of dividing by 102.4, so
    // glyph 37 at 20 ppem starts "6 10 1 6 11|", height before width as fontTools' line has it.
    const double u = double(kUpm) / ppem;
    std::ostringstream s;
    s << image.height() << " " << image.width() << " " << std::lround(image.left() / u) << " "
      << std::lround(image.top() / u) << " " << std::lround(image.advance() / u) << "|" << imageRows(image);
    return s.str();
}

TEST(GlyphImages, EmbeddedBitmapsOfEveryImageFormatEqualFontTools)
{
    const std::string path = fixtureFont("bitmaps.ttf");
    const std::map<std::string, std::string> tools = toolsGlyphs(path);
    ASSERT_EQ(tools.size(), 11u);
    QZYNffOTF f(QString::fromStdString(path), 0);
    for (const auto &e : tools) {
        // Skips "20 ", the ppem and the blank in front of the glyph number. This holds for a ppem
        // of two digits.
        const int gid = std::stoi(e.first.substr(3));
        SCOPED_TRACE("glyph " + std::to_string(gid));
        std::unique_ptr<QZYNImage> image;
        captureOut([&] { image.reset(f.loadImage(0, ZYNGlyphIndex(unsigned(gid)), 20, 20, 0x10000)); });
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(ourGlyph(*image, 20), e.second);
        // Placement and advance in font units, exactly.
        const double u = double(kUpm) / 20;
        // The left edge must be a whole number of pixels in units with no rounding left over,
        // which the rounded text of ourGlyph would not show.
        EXPECT_EQ(image->left(), std::round(image->left() / u) * u);
        EXPECT_EQ(image->emSize(), kUpm);
        EXPECT_EQ(image->xPpem(), 20);
    }
    // Format 2 rows of 5 bits, format 1 rows of whole bytes: both decode as
    // the fixture drew them.
    EXPECT_EQ(rowsOf(f.mainNode(0)->loadEBImage(38, 20, 20, 3)), joined(pattern(38, 5, 8, 1, 8, 7).rows));
    EXPECT_EQ(rowsOf(f.mainNode(0)->loadEBImage(36, 20, 20, 3)), joined(pattern(36, 7, 9, 0, 9, 8).rows));
    // Another size, a glyph without a bitmap, no glyph: none; with flag 1
    // FreeType's rendering.
    EXPECT_EQ(f.loadImage(0, ZYNGlyphIndex(36), 21, 20, 0x10000), nullptr);
    EXPECT_EQ(f.loadImage(0, ZYNGlyphIndex(45), 20, 20, 0x10000), nullptr);
    EXPECT_EQ(f.mainNode(0)->loadEBImage(QZYNff::NoIndex, 20, 20, 1), nullptr);
    std::unique_ptr<QZYNImage> rendered(f.loadImage(0, ZYNGlyphIndex(36), 21, 20, 0x10001));
    ASSERT_NE(rendered, nullptr);
    EXPECT_EQ(rendered->xPpem(), 21);
}

TEST(GlyphImages, TheKindChoosesBetweenEBLCAndBloc)
{
    const std::string expectEblc = joined(pattern(37, 10, 6, 1, 6, 11).rows);
    const std::string expectBloc = joined(pattern(37, 10, 6, 1, 6, 11, 2).rows);
    // Without this, equal patterns would let the test pass whichever table was read.
    ASSERT_NE(expectEblc, expectBloc);
    {
        QZYNffOTF both(QString::fromStdString(fixtureFont("both.ttf", true, true)), 0);
        QZYNffOTFMainNode *m = both.mainNode(0);
        captureOut([&] {
            // Kind 1 takes either pair and prefers 'EBLC', kind 3 is limited to 'EBLC' and kind 5
            // to 'bloc'. The flags of loadImage carry the kind in their upper half: 0x10000 is
            // kind 1, 0x30000 is the one that reaches 'bloc' here.
            EXPECT_EQ(rowsOf(m->loadEBImage(37, 20, 20, 1)), expectEblc);
            EXPECT_EQ(rowsOf(m->loadEBImage(37, 20, 20, 3)), expectEblc);
            EXPECT_EQ(rowsOf(m->loadEBImage(37, 20, 20, 5)), expectBloc);
            EXPECT_EQ(rowsOf(both.loadImage(0, ZYNGlyphIndex(37), 20, 20, 0x10000)), expectEblc);
            EXPECT_EQ(rowsOf(both.loadImage(0, ZYNGlyphIndex(37), 20, 20, 0x30000)), expectBloc);
        });
    }
    QZYNffOTF apples(QString::fromStdString(fixtureFont("bloc-only.ttf", false, true)), 0);
    QZYNffOTFMainNode *m = apples.mainNode(0);
    captureOut([&] { EXPECT_EQ(rowsOf(m->loadEBImage(37, 20, 20, 1)), expectBloc); });
    EXPECT_EQ(m->loadEBImage(37, 20, 20, 3), nullptr);
    EXPECT_EQ(m->getBitmapLocationNode(3), nullptr);
    // Kind 1 finds 'bloc' when it is the sole location table, and hands out the same node as kind
    // 5, so edits through either are shared.
    EXPECT_EQ(m->getBitmapLocationNode(1), m->getBitmapLocationNode(5));
}

// Edits in the strike nodes are seen; an index format the reader does not
// know is reported and read as the others.
TEST(GlyphImages, StrikeEditsAndUnknownIndexFormats)
{
    QZYNffOTF f(QString::fromStdString(fixtureFont("edits.ttf")), 0);
    QZYNffOTFMainNode *m = f.mainNode(0);
    captureOut([&] { m->findNode("EBLC/bitmapSizeTable#0/strike#0/metrics/horiBearingX", 3); });
    QZYNffNode *metrics = m->findNode("EBLC/bitmapSizeTable#0/strike#0/metrics", 3);
    ASSERT_NE(metrics, nullptr);
    // strike#0 is glyph 36, whose bearing the fixture draws as 0. Knowing the start value makes
    // sure that the 3 set below is a real change.
    ASSERT_EQ(metrics->findINumber("horiBearingX"), 0);
    captureOut([&] { metrics->changeINumber("horiBearingX", 3, true); });
    std::unique_ptr<QZYNImage> moved(m->loadEBImage(36, 20, 20, 1));
    ASSERT_NE(moved, nullptr);
    // Three pixels at 20 ppem are 3 * 2048 / 20 = 307.2 units.
    EXPECT_DOUBLE_EQ(moved->left(), 3 * kUpm / 20.0);
    SfntFullEblcTable *t = m->getBitmapLocationIntern(1);
    ASSERT_NE(t, nullptr);
    SfntEblcStrikeGlyph *g = SfntFindEBGlyphByGIDAndSize(t, nullptr, 37, 20, 20);
    ASSERT_NE(g, nullptr);
    // This changes the record in memory, not the table bytes. Format 4 is one that the fixture
    // does not write. The image is still found, as the rows below show, so the format number is
    // reported but does not stop the decoding.
    g->indexFormat = 4;
    std::string rows;
    const std::string log = captureOut([&] { rows = rowsOf(m->loadEBImage(37, 20, 20, 1)); });
    EXPECT_EQ(rows, joined(pattern(37, 10, 6, 1, 6, 11).rows));
    EXPECT_NE(log.find("[ERROR] embedded bitmap index format 4 not supported (gid=37,xem=20,yem=20)."),
              std::string::npos)
        << log;
}

TEST(GlyphImages, DamagedBitmapDataGivesNoImage)
{
    auto pair = bitmapPair(20, fixtureStrike());
    // Glyph 36's image (format 1, 9 rows) claims 40 rows.
    std::string tall = pair.second;
    // Glyph 36 has 5 bytes of metrics and 9 rows of one byte, 14 in all. With 40 rows it would
    // need 45, more than its offsets allow, so it must be refused. Glyph 37 has its own offset and
    // is still read.
    tall[4] = char(40);
    // The data table ends inside the last glyph's image.
    const std::string cut = pair.second.substr(0, pair.second.size() - 1);
    std::string log;
    (void)log;
    {
        QZYNffOTF f(QString::fromStdString(fontWith("tall.ttf", {{"EBLC", pair.first}, {"EBDT", tall}})), 0);
        log = captureOut([&] {
            EXPECT_EQ(f.loadImage(0, ZYNGlyphIndex(36), 20, 20, 0x10000), nullptr);
            EXPECT_NE(std::unique_ptr<QZYNImage>(f.loadImage(0, ZYNGlyphIndex(37), 20, 20, 0x10000)), nullptr);
        });
    }
    {
        QZYNffOTF f(QString::fromStdString(fontWith("cut.ttf", {{"EBLC", pair.first}, {"EBDT", cut}})), 0);
        log = captureOut([&] { EXPECT_EQ(f.loadImage(0, ZYNGlyphIndex(55), 20, 20, 0x10000), nullptr); });
    }
    // Location and data tables cut at many lengths: never a crash, and an
    // image only with the rows the glyph has.
    std::map<int, std::string> expected;
    for (const Sub &sub : fixtureStrike())
        for (const Bitmap &b : sub.glyphs)
            expected[b.gid] = joined(b.rows);
    int images = 0;
    for (int table = 0; table < 2; ++table) {
        const std::string &whole = table ? pair.second : pair.first;
        // Steps of 5 bytes end the table inside headers, arrays, metrics and pixel data in turn.
        // The location table is cut with the data table whole, then the other way round, so a
        // failure points at one of them.
        for (size_t n = 0; n < whole.size(); n += 5) {
            const std::string cutEblc = table ? pair.first : whole.substr(0, n);
            const std::string cutEbdt = table ? whole.substr(0, n) : pair.second;
            QZYNffOTF f(QString::fromStdString(fontWith("short.ttf", {{"EBLC", cutEblc}, {"EBDT", cutEbdt}})), 0);
            std::map<int, std::string> got;
            captureOut([&] {
                for (const auto &e : expected)
                    if (QZYNImage *image = f.loadImage(0, ZYNGlyphIndex(unsigned(e.first)), 20, 20, 0x10000))
                        got[e.first] = rowsOf(image);
            });
            for (const auto &g : got)
                EXPECT_EQ(g.second, expected[g.first]) << "glyph " << g.first << " cut " << table << " " << n;
            images += int(got.size());
        }
    }
    // If no image were loaded at any cut, the comparisons above would have nothing to check. The
    // longer cuts leave the front glyphs intact, so some must load.
    EXPECT_GT(images, 0);
}

// ------------------------------------------------------------ storing images

std::string tableBytes(QZYNffOTF &f, const char *tag)
{
    SfntDirEntryPtr e = nullptr;
    // The bytes are those held in memory, so a table can be examined before the font is saved. A
    // table that is absent reads "missing", which differs from one of length 0.
    if (SfntGetTabPtr(f.mainNode(0)->fontData(), tagOf(tag), &e) != 1 || !e)
        return "missing";
    return std::string(reinterpret_cast<const char *>(e->ExtTable), e->length);
}

TEST(GlyphImages, CreatingTheTablesGivesEmptyVersionTwoTables)
{
    QZYNffOTF f(QString::fromStdString(copyToTemp(fontPath("DejaVuSans.ttf"), "create.ttf")), 0);
    QZYNffOTFMainNode *m = f.mainNode(0);
    QZYNffSelection selection;
    QZYNffEBLCNode *n = nullptr;
    captureOut([&] { n = m->makeBitmapLocationNode(3, selection); });
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->name(), "EBLC");
    // The selection receives the path of the changed part of the tree when tables are made. The
    // second call below finds them present and leaves its path empty, which is how the test tells
    // finding from making.
    EXPECT_EQ(selection.path, "/OTF");
    // Version 2.0 and a strike count of 0. The explicit length is needed because the text contains
    // zero bytes, at the first of which a plain string conversion would stop.
    EXPECT_EQ(tableBytes(f, "EBLC"), std::string("\0\2\0\0\0\0\0\0", 8));
    EXPECT_EQ(tableBytes(f, "EBDT"), std::string("\0\2\0\0", 4));
    EXPECT_EQ(tableBytes(f, "bloc"), "missing");
    // Found, not made again; the other kind makes its own pair.
    QZYNffSelection again;
    EXPECT_EQ(m->makeBitmapLocationNode(1, again), n);
    EXPECT_TRUE(again.path.isEmpty());
    QZYNffEBLCNode *apple = nullptr;
    captureOut([&] { apple = m->makeBitmapLocationNode(5, again); });
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->name(), "bloc");
    EXPECT_EQ(tableBytes(f, "bdat"), std::string("\0\2\0\0", 4));
    // Adding 'bloc' and 'bdat' must leave the earlier node in place, so that pointers held by
    // callers stay good.
    EXPECT_EQ(m->getBitmapLocationNode(3), n);
}

TEST(GlyphImages, AStoredImageIsSavedAndReadByFontTools)
{
    const std::string path = copyToTemp(fontPath("DejaVuSans.ttf"), "stored.ttf");
    const std::string saved = tempDir() + "/stored-saved.ttf";
    std::string sixteen, twentyFour;
    {
        QZYNffOTF f(QString::fromStdString(path), 0);
        // The preference has to be set before the first setImage, which makes the tables. "EBAny"
        // leads to 'EBLC' and 'EBDT' here, "EBBdat" in a later test to 'bloc' and 'bdat'.
        f.setPrefs("EBAny");
        // Unsaved edits of other tables stay through the making of the tables.
        captureOut([&] {
            // Making new tables changes the font's directory. These two edits are made before that
            // and looked up in the saved file below as "555 (1234, 11)", so losing them on the way
            // would be noticed.
            f.mainNode(0)->changeINumber("OS2/Struct/usWeightClass", 555, true);
            ASSERT_TRUE(f.setHorizontalMetrics(0, ZYNGlyphIndex(5), 11, 1234));
        });
        std::unique_ptr<QZYNImage> a(f.loadImage(0, ZYNGlyphIndex(36), 16, 16, 0)),
            b(f.loadImage(0, ZYNGlyphIndex(37), 24, 24, 2));
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        sixteen = imageRows(*a);
        twentyFour = imageRows(*b);
        const std::string log = captureOut([&] {
            EXPECT_TRUE(f.setImage(0, ZYNGlyphIndex(36), *a));
            EXPECT_TRUE(f.setImage(0, ZYNGlyphIndex(37), *b));
            // Without a glyph only the strike is made.
            EXPECT_TRUE(f.setImage(0, ZYNGlyphIndex::NoIndex, QZYNImage(kUpm, 30, 30)));
        });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        EXPECT_TRUE(f.isModified());
        // Read back before saving, from the glyph records' own images.
        std::unique_ptr<QZYNImage> back(f.loadImage(0, ZYNGlyphIndex(36), 16, 16, 0x10000));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(imageRows(*back), sixteen);
        // At 16 ppem a pixel is 2048 / 16 = 128 units, and bearings are stored as whole pixels, so
        // the left edge comes back as the nearest multiple of 128.
        EXPECT_EQ(std::lround(back->left()), std::lround(a->left() / 128) * 128);
        captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(saved)), 1); });
    }
    int strikes = 0;
    const std::map<std::string, std::string> tools = toolsGlyphs(saved, &strikes);
    EXPECT_EQ(strikes, 3);
    ASSERT_EQ(tools.size(), 2u);
    // Compares the part after the bar, the pixel rows. The metrics before it are left to the test
    // of the edited image.
    EXPECT_EQ(tools.at("16 36").substr(tools.at("16 36").find('|') + 1), sixteen);
    EXPECT_EQ(tools.at("24 37").substr(tools.at("24 37").find('|') + 1), twentyFour);
    EXPECT_EQ(fontToolsEval(saved, "f['EBLC'].version, f['EBDT'].version, [s.bitmapSizeTable.ppemX for s in "
                                   "f['EBLC'].strikes]"),
              "2.0 2.0 [16, 24, 30]");
    EXPECT_EQ(fontToolsEval(saved, "f['OS/2'].usWeightClass, f['hmtx'][f.getGlyphOrder()[5]]"), "555 (1234, 11)");
    EXPECT_TRUE(otsSanitizes(saved));
    // The saved strikes load as the stored images.
    QZYNffOTF g(QString::fromStdString(saved), 0);
    std::unique_ptr<QZYNImage> again;
    captureOut([&] { again.reset(g.loadImage(0, ZYNGlyphIndex(36), 16, 16, 0x10000)); });
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(imageRows(*again), sixteen);
}

TEST(GlyphImages, ThePreferenceChoosesTheTablesAndFailuresAreReported)
{
    const std::string path = copyToTemp(fontPath("DejaVuSans.ttf"), "apple.ttf");
    QZYNffOTF f(QString::fromStdString(path), 0);
    f.setPrefs("EBBdat");
    std::unique_ptr<QZYNImage> a(f.loadImage(0, ZYNGlyphIndex(40), 12, 12, 0));
    ASSERT_NE(a, nullptr);
    // The first setImage on a font without bitmap tables also makes them. The two lines below show
    // that the preference alone decided which pair that is.
    captureOut([&] { EXPECT_TRUE(f.setImage(0, ZYNGlyphIndex(40), *a)); });
    EXPECT_EQ(tableBytes(f, "EBLC"), "missing");
    EXPECT_NE(tableBytes(f, "bloc"), "missing");
    EXPECT_EQ(rowsOf(f.loadImage(0, ZYNGlyphIndex(40), 12, 12, 0x20000)), imageRows(*a));
    // A size no strike can have, a glyph beyond the font: false, reported.
    std::string log = captureOut([&] { EXPECT_FALSE(f.setImage(0, ZYNGlyphIndex(41), QZYNImage(kUpm, 300, 300))); });
    EXPECT_NE(log.find("[ERROR] Glyph 41 of font 1 not changed: its image cannot be stored."), std::string::npos)
        << log;
    // Through the font interface as the viewers reach it.
    QZYNffFont *font = qobject_cast<QZYNffFont *>(&f);
    ASSERT_NE(font, nullptr);
    log = captureOut([&] { EXPECT_FALSE(font->setImage(0, ZYNGlyphIndex(unsigned(f.numGlyphs(0))), *a)); });
    EXPECT_NE(log.find("[ERROR] Glyph " + std::to_string(f.numGlyphs(0)) + " of font 1 not changed: its image cannot be "
                       "stored."),
              std::string::npos)
        << log;
}

// The ink of an image as pixel positions from a corner (column, row counted
// upward), text for comparisons.
std::string inkFrom(const QZYNImage &image, int left, int bottom)
{
    std::ostringstream s;
    for (int r = 0; r < image.height(); ++r)
        for (int c = 0; c < image.width(); ++c)
            if (image.image().constScanLine(r)[c])
                s << left + c << "," << bottom + image.height() - 1 - r << " ";
    return s.str();
}

// An image made from an SC outline counts one pixel a unit from its own box.
std::string inkOfScImage(const QZYNImage &image)
{
    // With one unit to a pixel, the left and bottom edges are already pixel positions, and
    // rounding just makes them integers. For an image that went through an outline they must come
    // out as 0 and 0, the corner the reference text starts from.
    return inkFrom(image, int(std::lround(image.left())), int(std::lround(image.bottom())));
}

TEST(GlyphImages, MonochromeImagesSurviveScanlineOutlinesAndAnScFile)
{
    QZYNffOTF f(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0);
    const std::string sc = tempDir() + "/images.sc";
    rws_data *h = rws_alloc(0);
    ASSERT_EQ(rws_open(h, sc.c_str(), nullptr, RWBS_OPEN_WRITENEW), 0);
    struct Kept {
        std::string ink;
        long dir;
        int32_t number;
    };
    std::vector<Kept> kept;
    int checked = 0;
    for (int ppem : {16, 24}) {
        for (unsigned gid = 0; gid < unsigned(f.numGlyphs(0)); gid += 29) {
            std::unique_ptr<QZYNImage> image(f.loadImage(0, ZYNGlyphIndex(gid), ppem, ppem, 0));
            // Blank glyphs such as the space have no box to trace and are passed over. They do not
            // count as checked.
            if (!image || image->width() == 0 || image->height() == 0)
                continue;
            const std::string want = inkFrom(*image, 0, 0);
            // The same direction is given when the outline is made and when it is read back, and
            // it is kept with the record for the second reading from the file.
            for (long dir : {12L, 21L}) {
                rwb_data *b = image->rwbAlloc(dir);
                ASSERT_NE(b, nullptr);
                QZYNImage back(b, dir);
                EXPECT_EQ(inkOfScImage(back), want) << gid << " at " << ppem << " direction " << dir;
                // Records are numbered from 1 in the order written. The number is set before the
                // write because it is the key that rwbs_read looks for later, and counting kept
                // makes it unique across sizes and directions.
                b->zynNum = int32_t(kept.size()) + 1;
                ASSERT_EQ(rwbs_write(h, b), 0) << gid;
                kept.push_back({want, dir, b->zynNum});
                rwb_free(&b);
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 150);
    // The file is saved, its handle freed and a new one opened for reading, so the records
    // compared below come from the disk and not from memory.
    ASSERT_EQ(rws_save(h), 0);
    rws_free(&h);
    h = rws_alloc(0);
    ASSERT_EQ(rws_open(h, sc.c_str(), nullptr, RWBS_OPEN_READONLY), 0);
    EXPECT_EQ(rws_number_of_characters(h), int32_t(kept.size()));
    for (const Kept &k : kept) {
        rwb_data *b = rwb_alloc();
        ASSERT_EQ(rwbs_read(h, b, k.number, 0), 0) << k.number;
        // Compared with the ink of the original rendering, not with the first read-back, so an
        // error made in both conversions would not cancel out.
        EXPECT_EQ(inkOfScImage(QZYNImage(b, k.dir)), k.ink) << "record " << k.number;
        rwb_free(&b);
    }
    rws_free(&h);
}

TEST(GlyphImages, AnEditedImageIsSavedWithExactlyItsBitsAndMetrics)
{
    const std::string path = copyToTemp(fontPath("DejaVuSans.ttf"), "edited.ttf");
    const std::string saved = tempDir() + "/edited-saved.ttf";
    std::string edited, other;
    {
        QZYNffOTF f(QString::fromStdString(path), 0);
        std::unique_ptr<QZYNImage> a(f.loadImage(0, ZYNGlyphIndex(36), 16, 16, 0)),
            b(f.loadImage(0, ZYNGlyphIndex(40), 16, 16, 0));
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        std::string log = captureOut([&] { EXPECT_TRUE(f.setImage(0, ZYNGlyphIndex(40), *b)); });
        // Glyph 40 is stored unchanged and compared at the end, to show that editing and storing
        // glyph 36 in the same strike leaves it alone.
        other = ourGlyph(*b, 16);
        // Pixels inverted inside, set outside to the left and below (the
        // image grows, its placement with it), one cleared.
        const int w = a->width(), hgt = a->height();
        a->invertPixel(QPoint(0, 0));
        a->invertPixel(QPoint(w / 2, hgt / 2));
        // Column -2 lies outside, so the image gains two columns on the left and its left edge
        // moves two pixels. From then on coordinates count from the new corner.
        a->setPixel(QPoint(-2, 1), 255);
        // The width is asked for again after the growth. Rows end at height - 1, so row height + 1
        // adds two rows below, and the top edge stays where it was.
        a->setPixel(QPoint(a->width() - 1, a->height() + 1), 255);
        a->setPixel(QPoint(3, 3), 0);
        EXPECT_EQ(a->width(), w + 2);
        EXPECT_EQ(a->height(), hgt + 2);
        // Taken after the edits and with the metrics in it, so the saved glyph has to match in
        // size and placement as well as in pixels.
        edited = ourGlyph(*a, 16);
        log += captureOut([&] { EXPECT_TRUE(f.setImage(0, ZYNGlyphIndex(36), *a)); });
        // Metrics the 8-bit fields cannot hold: refused and reported.
        std::unique_ptr<QZYNImage> far(f.loadImage(0, ZYNGlyphIndex(37), 16, 16, 0));
        ASSERT_NE(far, nullptr);
        // At 16 ppem this moves the image right by 130 pixels, or 16640 units. A bearing is a
        // signed byte with 127 as its largest value.
        far->shift(130.0 * kUpm / 16, 0);
        const std::string refused = captureOut([&] { EXPECT_FALSE(f.setImage(0, ZYNGlyphIndex(37), *far)); });
        EXPECT_NE(refused.find("[ERROR] Glyph 37 of font 1 not changed: its image cannot be stored."),
                  std::string::npos)
            << refused;
        // The refusal above was captured in a text of its own, so this checks that the two stores
        // meant to succeed reported nothing.
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(saved)), 1); });
    }
    const std::map<std::string, std::string> tools = toolsGlyphs(saved);
    ASSERT_TRUE(tools.count("16 36"));
    ASSERT_TRUE(tools.count("16 40"));
    EXPECT_EQ(tools.at("16 36"), edited);
    EXPECT_EQ(tools.at("16 40"), other);
    // Big metrics: image formats 6 or 7.
    const std::string formats = fontToolsEval(
        saved, "sorted(set(t.imageFormat for s in f['EBLC'].strikes for t in s.indexSubTables))");
    // Either format carries big metrics and they differ in row alignment, so the choice between
    // them is left open, and a mix of both is accepted.
    EXPECT_TRUE(formats == "[6]" || formats == "[7]" || formats == "[6, 7]") << formats;
    EXPECT_TRUE(otsSanitizes(saved));
}

} // namespace

} // namespace test_glyphimages
} // namespace
