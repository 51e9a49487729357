/*
 * Draws outlines with FreeType into grey pixels and compares the results by area. Points are added
 * one by one, each contour is closed with endContour, and render maps the chosen box onto the
 * raster. The counts take a pixel as inked from grey value 128 on.
 */
#include "ftraster.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>

namespace ftraster {

int Raster::ink() const
{
    int n = 0;
    for (unsigned char c : px) n += c >= 128;
    return n;
}

void Outline::add(double px, double py, char tag)
{
    x.push_back(px);
    y.push_back(py);
    tags.push_back(tag);
}

void Outline::endContour()
{
    // Without new points since the last end, last equals ends.back() and nothing is added.
    const short last = (short)(x.size() - 1);
    if (!x.empty() && (ends.empty() || last > ends.back())) ends.push_back(last);
}

Raster render(const Outline &o, bool evenodd, double x0, double y0, double span)
{
    static FT_Library lib = nullptr;
    if (!lib) FT_Init_FreeType(&lib);
    Raster r;
    if (o.x.empty() || o.ends.empty()) return r;
    // FreeType counts in 64ths of a pixel: with a span of 1000, a point 500 from the edge lands at
    // 8192, which is pixel 128.
    const double f = 256.0 * 64.0 / span;
    std::vector<FT_Vector> pts;
    for (size_t i = 0; i < o.x.size(); ++i)
        pts.push_back({(FT_Pos)std::lround((o.x[i] - x0) * f), (FT_Pos)std::lround((o.y[i] - y0) * f)});
    std::vector<char> tags = o.tags;
    std::vector<short> ends = o.ends;
    FT_Outline ol{};
    ol.n_points = (short)pts.size();
    ol.n_contours = (short)ends.size();
    ol.points = pts.data();
    ol.tags = tags.data();
    ol.contours = ends.data();
    ol.flags = evenodd ? FT_OUTLINE_EVEN_ODD_FILL : FT_OUTLINE_NONE;
    FT_Bitmap bm{};
    bm.rows = (unsigned)r.h;
    bm.width = (unsigned)r.w;
    // A positive pitch puts the top row first in the buffer.
    bm.pitch = r.w;
    bm.buffer = r.px.data();
    bm.num_grays = 256;
    bm.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Get_Bitmap(lib, &ol, &bm);
    return r;
}

int differ(const Raster &a, const Raster &b)
{
    int n = 0;
    for (size_t i = 0; i < a.px.size() && i < b.px.size(); ++i) n += (a.px[i] >= 128) != (b.px[i] >= 128);
    return n;
}

}  // namespace ftraster
