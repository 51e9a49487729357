// Editable SVG files of real glyphs rendered by rsvg-convert against
// FreeType's rendering of the same outline (nonzero fill, same scale); both
// images are kept under the build folder's shots for a person to open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <zlib.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "outlinefonts.h"
#include "rwbdata.h"
#include "rwbsvg.h"
#include "testfonts.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_rwbsvgrender {

using velmotest::FontGlyph;

namespace {

// Side in pixels of both images. The glyph's design height is fitted to it, so the scale is 300 /
// 1000 = 0.3 for freeserif and 300 / 2048, about 0.146, for dejavusans.
constexpr int kSize = 300;

// One byte per pixel, 0 for no coverage to 255 for full, rows from the top down with no padding
// between them.
struct Gray {
    int w = 0, h = 0;
    std::vector<uint8_t> v;
};

// The cast comes before the shift because a byte of 0x80 or more shifted by 24 would not fit a
// signed int.
uint32_t be32(const uint8_t *p) { return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3]; }

// The alpha channel of an 8-bit RGBA or gray-alpha PNG without interlace
// (what rsvg-convert writes); false for anything else.
bool readPngAlpha(const std::string &path, Gray *out)
{
    std::ifstream in(path, std::ios::binary);
    std::string f((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const uint8_t *p = reinterpret_cast<const uint8_t *>(f.data());
    // 33 bytes are the 8-byte signature plus a whole IHDR chunk: 12 bytes of length, type and CRC
    // around 13 of data.
    if (f.size() < 33 || memcmp(p, "\x89PNG\r\n\x1a\n", 8))
        return false;
    size_t o = 8;
    int w = 0, h = 0, channels = 0;
    std::string idat;
    // Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, hence the 12. The
    // CRC is stepped over without being compared.
    while (o + 12 <= f.size()) {
        const uint32_t len = be32(p + o);
        if (o + 12 + len > f.size())
            return false;
        const std::string type(reinterpret_cast<const char *>(p + o + 4), 4);
        const uint8_t *d = p + o + 8;
        if (type == "IHDR") {
            w = (int)be32(d);
            h = (int)be32(d + 4);
            if (d[8] != 8 || d[12] != 0 || (d[9] != 6 && d[9] != 4))
                return false;
            channels = d[9] == 6 ? 4 : 2;
        } else if (type == "IDAT") {
            // The compressed stream may be split over several IDAT chunks at any byte, so the
            // pieces are joined before inflating.
            idat.append(reinterpret_cast<const char *>(d), len);
        } else if (type == "IEND") {
            break;
        }
        o += 12 + len;
    }
    // Also catches a file without an IHDR, since both sizes are then still 0. The upper bound
    // limits the buffers allocated below.
    if (w <= 0 || h <= 0 || w > 10000 || h > 10000)
        return false;
    const size_t stride = (size_t)w * channels;
    // A filter byte precedes every row: 300 x 300 RGBA has a stride of 1200 and inflates to 1201 *
    // 300 = 360300 bytes.
    std::vector<uint8_t> raw((stride + 1) * h);
    // Goes in as the buffer's capacity and comes back as the bytes written, so a stream that is
    // too short fails as well as one that is too long.
    uLongf rawLen = raw.size();
    if (uncompress(raw.data(), &rawLen, reinterpret_cast<const Bytef *>(idat.data()), idat.size()) != Z_OK ||
        rawLen != raw.size())
        return false;
    // The row above the first one counts as zeros, which is how prev starts.
    std::vector<uint8_t> img(stride * h), prev(stride, 0);
    for (int y = 0; y < h; ++y) {
        const uint8_t ft = raw[y * (stride + 1)];
        const uint8_t *src = &raw[y * (stride + 1) + 1];
        uint8_t *row = &img[y * stride];
        // Undoes the row's filter byte by byte. The neighbours are a (left), b (above) and c
        // (above left), all already decoded; left means one whole pixel back, so channels bytes
        // and not one.
        for (size_t x = 0; x < stride; ++x) {
            const int a = x >= (size_t)channels ? row[x - channels] : 0, b = prev[x],
                      c = x >= (size_t)channels ? prev[x - channels] : 0;
            int pr;
            switch (ft) {
            case 0: pr = 0; break;
            case 1: pr = a; break;
            case 2: pr = b; break;
            case 3: pr = (a + b) / 2; break;
            // Paeth: the neighbour nearest to a + b - c wins, ties going to a, then b. With a =
            // 10, b = 20, c = 15 the estimate is 15, the distances are 5, 5 and 0, and c is taken.
            case 4: {
                const int pp = a + b - c, pa = std::abs(pp - a), pb = std::abs(pp - b), pc = std::abs(pp - c);
                pr = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                break;
            }
            default: return false;
            }
            // The sum wraps modulo 256 as the filters require: 250 + 10 gives 4.
            row[x] = (uint8_t)(src[x] + pr);
        }
        memcpy(prev.data(), row, stride);
    }
    // The result is filled in only after every row has decoded, so a false return leaves the
    // caller's image untouched.
    out->w = w;
    out->h = h;
    out->v.resize((size_t)w * h);
    // Alpha is the last channel of a pixel: for RGBA, pixel 2 reads byte 2 * 4 + 3 = 11.
    for (size_t i = 0; i < out->v.size(); ++i)
        out->v[i] = img[i * channels + channels - 1];
    return true;
}

// Coverage is written as brightness, so the glyph shows white on black.
void writePgm(const std::string &path, const Gray &g)
{
    std::ofstream out(path, std::ios::binary);
    out << "P5\n" << g.w << " " << g.h << "\n255\n";
    out.write(reinterpret_cast<const char *>(g.v.data()), (std::streamsize)g.v.size());
}

FT_Library ftlib()
{
    // Created on the first call and shared by all glyphs after it.
    static FT_Library lib = nullptr;
    if (!lib)
        FT_Init_FreeType(&lib);
    return lib;
}

// FreeType's rendering of the outline as the editable SVG file places it: x
// scaled, y turned about the ascent.
Gray ftRender(const rwb_data *b, bool quadratic, double scale, double ascent)
{
    Gray g;
    g.w = g.h = kSize;
    g.v.assign((size_t)kSize * kSize, 0);
    std::vector<FT_Vector> pts;
    std::vector<char> tags;
    std::vector<short> ends;
    for (int32_t i = 0; i < b->zqtot; ++i) {
        // Code 12 starts a contour, which closes the one before it at the last point stored. Ends
        // are inclusive indices: a second contour starting at i = 4 pushes 3. The final contour
        // has no successor and is closed after the loop.
        if (b->k[i] == 12 && i > 0)
            ends.push_back((short)(pts.size() - 1));
        FT_Vector v;
        // the file's coordinates are whole numbers
        v.x = (FT_Pos)std::lround(std::round(b->x[i]) * scale * 64);
        // FreeType's y grows upwards, in 1/64 pixel. With ascent 800 and scale 0.3 the baseline
        // lies 300 - 240 = 60 pixels above the bottom, so y = 700 lands at 270 pixels, or 17280
        // units.
        v.y = (FT_Pos)std::lround((std::round(b->y[i]) * scale + (kSize - ascent * scale)) * 64);
        pts.push_back(v);
        // Code 14 marks a control point of either curve type; only the caller's flag tells conic
        // from cubic.
        tags.push_back(b->k[i] == 14 ? (quadratic ? FT_CURVE_TAG_CONIC : FT_CURVE_TAG_CUBIC) : FT_CURVE_TAG_ON);
    }
    // Without points there is no last index to push, and the blank image is the right answer.
    if (pts.empty())
        return g;
    ends.push_back((short)(pts.size() - 1));
    // Zeroed flags select the nonzero fill. The outline only borrows the three vectors, so they
    // must stay alive and unresized until the rendering call.
    FT_Outline ol = {};
    ol.n_points = (short)pts.size();
    ol.n_contours = (short)ends.size();
    ol.points = pts.data();
    ol.tags = tags.data();
    ol.contours = ends.data();
    // Draws straight into g.v. The positive pitch puts the top row first, matching the row order
    // of the decoded PNG.
    FT_Bitmap bm = {};
    bm.rows = kSize;
    bm.width = kSize;
    bm.pitch = kSize;
    bm.buffer = g.v.data();
    bm.num_grays = 256;
    bm.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Get_Bitmap(ftlib(), &ol, &bm);
    return g;
}

// glyph counts the union of both shapes and differ the pixels in just one of them, so the ratio is
// relative to the glyph and not to the mostly empty image.
struct Compare {
    size_t glyph = 0, differ = 0;
};

// Pixels set (above half coverage) in either image, and those set in only one.
Compare compare(const Gray &a, const Gray &b)
{
    Compare c;
    // Both images are indexed by a's size, so they must have the same dimensions.
    for (size_t i = 0; i < a.v.size(); ++i) {
        const bool pa = a.v[i] >= 128, pb = b.v[i] >= 128;
        c.glyph += pa || pb;
        c.differ += pa != pb;
    }
    return c;
}

bool haveRsvg() { return system("rsvg-convert --version > /dev/null 2>&1") == 0; }

} // namespace

TEST(RwbSvgRender, EditableSvgMatchesFreeType)
{
    ASSERT_TRUE(haveRsvg()) << "rsvg-convert (librsvg2-bin) is needed";
    zqkern_reset();
    const std::string shots = std::string(VELMO_TEST_SHOTS) + "/svg";
    ASSERT_EQ(system(("mkdir -p '" + shots + "'").c_str()), 0);
    // kind selects quadratic or cubic handling, kh is the design height in font units, and step is
    // the sampling distance: 701 picks glyphs 36, 737, 1438 and so on.
    struct Font {
        const char *name;
        std::vector<FontGlyph> glyphs;
        int32_t kind, kh;
        size_t step;
    } fonts[] = {{"freeserif", velmotest::freeSerifGlyphs(), RWBS_KXY_BE, 1000, 701},
                 {"dejavusans", velmotest::dejaVuSimpleGlyphs(), RWBS_KXY_QQ, 2048, 331}};
    int rendered = 0;
    double worst = 0;
    for (Font &f : fonts) {
        ASSERT_GT(f.glyphs.size(), 1000u) << f.name;
        for (size_t i = 36; i < f.glyphs.size(); i += f.step) {
            const FontGlyph &g = f.glyphs[i];
            if (g.k.empty())
                continue;
            rwb_data *b = rwb_alloc();
            rwb_copy_flags(b, f.kind);
            rwb_copy_kh(b, f.kh);
            rwb_copy_kxy(b, (int32_t)g.k.size(), g.k.data(), g.x.data(), g.y.data());
            rwb_copy_header_hv(b, (int32_t)g.gid, g.tw, g.lsb, f.kh, 0);
            rwb_update_charheader(b, 0, 1);
            // 0.8 above and 0.2 below the baseline add up to the full design height, so the
            // drawing area is square and fits the kSize image without distortion.
            const double ascent = 0.8 * f.kh;
            const std::string base = shots + "/" + f.name + "_" + std::to_string(g.gid);
            ASSERT_EQ(rwb_export_svg(b, 2, ascent, -0.2 * f.kh, f.name, "g", (base + ".svg").c_str()), 0);
            const std::string cmd = "rsvg-convert -w " + std::to_string(kSize) + " -h " + std::to_string(kSize) +
                                    " -o '" + base + "_rsvg.png' '" + base + ".svg'";
            ASSERT_EQ(system(cmd.c_str()), 0) << cmd;
            Gray rs;
            ASSERT_TRUE(readPngAlpha(base + "_rsvg.png", &rs));
            ASSERT_EQ(rs.w, kSize);
            // The outline written: the implied on-curve points made explicit.
            if (f.kind == RWBS_KXY_QQ)
                rwb_reinsert_qq_anchor(b);
            Gray ft = ftRender(b, f.kind == RWBS_KXY_QQ, (double)kSize / f.kh, ascent);
            writePgm(base + "_freetype.pgm", ft);
            const Compare c = compare(rs, ft);
            // At most 1 % may differ, in whole numbers: a glyph of 5000 pixels allows 50.
            EXPECT_LE(c.differ * 100, c.glyph) << base << ": " << c.differ << " of " << c.glyph;
            if (c.glyph)
                worst = std::max(worst, 100.0 * (double)c.differ / (double)c.glyph);
            rwb_free(&b);
            ++rendered;
        }
    }
    // Glyphs without points are skipped uncounted, so this keeps the test from passing on too
    // small a sample.
    EXPECT_GE(rendered, 20);
    printf("%d glyphs rendered, at most %.3f %% of a glyph's pixels differ\n", rendered, worst);
    RecordProperty("worst_percent", std::to_string(worst));
}

} // namespace test_rwbsvgrender
} // namespace
