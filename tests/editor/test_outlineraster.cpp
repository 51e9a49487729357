// The closed painter path of real glyphs filled without antialiasing against
// FreeType's rendering of fontTools' points (tests/common/ftraster.h), both
// fill rules: every 20th glyph of DejaVuSans.ttf (quadratic, drawn through
// its cubic copy) and FreeSerif.otf, and 200 glyphs of NotoSansCJK font 0;
// pixels may differ only along edges, at most 1 % of a glyph's ink and a
// quarter of a percent of a font's. What differs is where the two renderers
// flatten curves differently (FreeType cubics more coarsely, Qt's fill at a
// quarter of a pixel), a tenth of a pixel at most.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "ftraster.h"
#include "outlinefonts.h"
#include "qzynchartrans.h"
#include "qzynoutline.h"
#include "qzynoutlinepath.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_outlineraster {

using namespace velmotest;

namespace {

struct Box
{
    double x0, y0, span;
};

// The sub-pixel shift that keeps every straight horizontal (or vertical)
// edge as far from the pixel centres as the glyph allows: pos(v) is an edge's
// position in pixels; the shift puts the centre into the middle of the
// largest gap between the edges' fractional positions. A centre on an edge
// has coverage exactly one half, where the two renderings' tie rules differ.
template <class Pos>
double awayFromCentres(const std::vector<double> &edges, Pos pos)
{
    std::vector<double> f;
    for (double v : edges)
        f.push_back(pos(v) - std::floor(pos(v)));
    if (f.empty())
        return 0;
    std::sort(f.begin(), f.end());
    double gap = f.front() + 1 - f.back(), mid = f.back() + gap / 2;
    for (size_t i = 1; i < f.size(); ++i)
        if (f[i] - f[i - 1] > gap) {
            gap = f[i] - f[i - 1];
            mid = f[i - 1] + gap / 2;
        }
    return 0.5 - mid;
}

// The square around the glyph's points with a margin, so that the glyph
// fills the raster, moved by less than a pixel in each direction so that no
// horizontal or vertical piece of edge (two successive points on one row or
// column: a line, or a curve's end with its tangent along the axis) runs
// through pixel centres. A shift of the same fraction of a pixel for every
// glyph leaves the edges wherever the glyph's coordinates put them: one in
// 64 of them falls on a centre, and a whole row of pixels then differs.
Box boxOf(const FontGlyph &g)
{
    const auto xs = std::minmax_element(g.x.begin(), g.x.end());
    const auto ys = std::minmax_element(g.y.begin(), g.y.end());
    const double w = *xs.second - *xs.first, h = *ys.second - *ys.first;
    const double span = std::max({w, h, 1.0}) * 1.08;
    Box b{(*xs.first + *xs.second - span) / 2, (*ys.first + *ys.second - span) / 2, span};
    std::vector<double> vertical, horizontal;
    for (size_t i = 0; i + 1 < g.k.size(); ++i) {
        if (g.k[i + 1] == 12)
            continue;
        if (g.x[i] == g.x[i + 1])
            vertical.push_back(g.x[i]);
        if (g.y[i] == g.y[i + 1])
            horizontal.push_back(g.y[i]);
    }
    const double f = 256 / span;
    b.x0 -= awayFromCentres(vertical, [&](double v) { return (v - b.x0) * f; }) / f;
    b.y0 -= awayFromCentres(horizontal, [&](double v) { return (v - b.y0) * f; }) / f;
    return b;
}

ftraster::Raster freeType(const FontGlyph &g, bool cubic, bool evenodd, const Box &b)
{
    ftraster::Outline o;
    for (size_t i = 0; i < g.k.size(); ++i) {
        if (g.k[i] == 12 && i > 0)
            o.endContour();
        // FreeType closes contours itself: the closing copy is left out.
        const bool closing = i + 1 == g.k.size() || g.k[i + 1] == 12;
        if (closing && i > 0) {
            size_t s = i;
            while (s > 0 && g.k[s] != 12)
                --s;
            if (g.x[s] == g.x[i] && g.y[s] == g.y[i] && s != i)
                continue;
        }
        o.add(g.x[i], g.y[i], g.k[i] == 14 ? (cubic ? ftraster::TagCubic : ftraster::TagConic) : ftraster::TagOn);
    }
    o.endContour();
    return ftraster::render(o, evenodd, b.x0, b.y0, b.span);
}

ftraster::Raster ours(const QZYNOutline &o, bool evenodd, const Box &b)
{
    QZYNCharTrans t;
    t.viewSizeX = 256;
    t.glyphSizeX = b.span;
    t.glyphOffsetX = -b.x0;
    t.viewSizeY = -256;
    t.glyphSizeY = b.span;
    t.glyphOffsetY = -b.y0;
    t.viewOriginY = 256;
    t.updateCoordinateDirections();
    QZYNOutlinePath path;
    path.closedPath.setFillRule(evenodd ? Qt::OddEvenFill : Qt::WindingFill);
    o.getOutlinePath(path, t);
    QImage img(256, 256, QImage::Format_Grayscale8);
    img.fill(0);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillPath(path.closedPath, QColor(255, 255, 255));
    p.end();
    ftraster::Raster r;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            r.px[size_t(y * 256 + x)] = img.constScanLine(y)[x];
    return r;
}

struct Tally
{
    int glyphs = 0, offEdge = 0, tooMany = 0;
    long differing = 0, ink = 0;
    double worst = 0;
};

// Counts the differing pixels. Each must lie on an edge of FreeType's
// rendering (a pixel of partial coverage at it or beside it); per glyph they
// stay under 1 % of the ink.
void compare(const ftraster::Raster &want, const ftraster::Raster &got, Tally &t, const std::string &what)
{
    int diff = 0, off = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const size_t i = size_t(y * 256 + x);
            if ((want.px[i] >= 128) == (got.px[i] >= 128))
                continue;
            ++diff;
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; ++dy)
                for (int dx = -1; dx <= 1 && !edge; ++dx) {
                    const int xx = x + dx, yy = y + dy;
                    if (xx < 0 || yy < 0 || xx > 255 || yy > 255)
                        continue;
                    const unsigned char v = want.px[size_t(yy * 256 + xx)];
                    edge = v > 0 && v < 255;
                }
            off += !edge;
        }
    const int ink = want.ink();
    ++t.glyphs;
    t.differing += diff;
    t.ink += ink;
    t.worst = std::max(t.worst, ink ? double(diff) / ink : 0.0);
    if (off && ++t.offEdge <= 3)
        ADD_FAILURE() << what << ": " << off << " differing pixels away from the edges";
    if (diff * 100 > ink && ++t.tooMany <= 3)
        ADD_FAILURE() << what << ": " << diff << " differing pixels of " << ink;
}

} // namespace

TEST(OutlineRaster, ClosedPathsFillAsFreeTypeRendersThePoints)
{
    struct Case {
        std::string file;
        int step;
        bool cubic;
        size_t atLeast;
    } cases[] = {{fontPath("DejaVuSans.ttf"), 20, false, 200},
                 {fontPath("FreeSerif.otf"), 20, true, 200},
                 {fontPath("NotoSansCJK-Regular.ttc"), 65535 / 200 + 1, true, 150}};
    for (const Case &c : cases) {
        const std::vector<FontGlyph> glyphs = toolOutlines(c.file, 0, c.step);
        ASSERT_GE(glyphs.size(), c.atLeast) << c.file;
        Tally tally[2];
        for (const FontGlyph &g : glyphs) {
            if (g.k.empty())
                continue;
            const int n = int(g.k.size());
            std::unique_ptr<QZYNOutline> o;
            if (c.cubic)
                o.reset(new QZYNBezierOutline(n, g.x.data(), g.y.data(), g.k.data(), nullptr, 0, 0, 0, 0, 1000));
            else
                o.reset(new QZYNQSplineOutline(n, g.x.data(), g.y.data(), g.k.data(), nullptr, 0, 0, 0, 0, 2048));
            const Box b = boxOf(g);
            for (int rule = 0; rule < 2; ++rule)
                compare(freeType(g, c.cubic, rule == 1, b), ours(*o, rule == 1, b), tally[rule],
                        c.file + " glyph " + std::to_string(g.gid) + (rule ? " even-odd" : " nonzero"));
        }
        for (const Tally &t : tally) {
            EXPECT_EQ(t.offEdge, 0) << c.file;
            EXPECT_EQ(t.tooMany, 0) << c.file;
            EXPECT_GE(t.glyphs, int(c.atLeast)) << c.file;
            EXPECT_LE(t.differing, t.ink / 400) << c.file;
            std::printf("%s: %d glyphs, %ld of %ld ink pixels differ, at most %.2f %% of a glyph's\n",
                        c.file.c_str(), t.glyphs, t.differing, t.ink, 100 * t.worst);
        }
    }
}

} // namespace test_outlineraster
} // namespace
