// Independent flattening of glyph outlines for the contouring tests: cubic
// (BE) and quadratic (TrueType) contours as closed polygons (first point
// repeated at the end), labels 12 start, 14 control point.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "outlinefonts.h"

using Poly = std::vector<std::pair<double, double>>;

// A BE outline, steps points per cubic segment.
inline std::vector<Poly> flattenCubic(const int16_t *k, const float *x, const float *y, int32_t n,
                                      int steps)
{
    std::vector<Poly> out;
    for (int32_t i = 0; i < n; ++i) {
        if (k[i] == 12) out.emplace_back();
        if (out.empty()) continue;
        if (k[i] == 14 && i + 2 < n && i >= 1 && !out.back().empty()) {
            double x0 = x[i - 1], y0 = y[i - 1];
            for (int q = 1; q <= steps; ++q) {
                double t = (double)q / steps, u = 1 - t;
                out.back().emplace_back(
                    u * u * u * x0 + 3 * t * u * u * x[i] + 3 * t * t * u * x[i + 1] + t * t * t * x[i + 2],
                    u * u * u * y0 + 3 * t * u * u * y[i] + 3 * t * t * u * y[i + 1] + t * t * t * y[i + 2]);
            }
            i += 2;
        } else {
            out.back().emplace_back(x[i], y[i]);
        }
    }
    return out;
}

// A TrueType glyph's contours (two control points in a row imply the
// on-curve point between them), steps points per quadratic.
inline std::vector<Poly> flattenQuadratic(const velmotest::FontGlyph &g, int steps)
{
    std::vector<Poly> out;
    size_t n = g.k.size(), start = 0;
    for (size_t i = 0; i < n; ++i) {
        if (g.k[i] == 12) {
            out.emplace_back();
            start = i;
            out.back().emplace_back(g.x[i], g.y[i]);
            continue;
        }
        if (out.empty()) continue;
        if (g.k[i] != 14) {
            out.back().emplace_back(g.x[i], g.y[i]);
            continue;
        }
        double x0 = out.back().back().first, y0 = out.back().back().second;
        size_t nx = i + 1 < n && g.k[i + 1] != 12 ? i + 1 : start;
        double x2 = g.x[nx], y2 = g.y[nx];
        if (g.k[nx] == 14) x2 = (g.x[i] + x2) / 2, y2 = (g.y[i] + y2) / 2;
        for (int q = 1; q <= steps; ++q) {
            double t = (double)q / steps, u = 1 - t;
            out.back().emplace_back(u * u * x0 + 2 * t * u * g.x[i] + t * t * x2,
                                    u * u * y0 + 2 * t * u * g.y[i] + t * t * y2);
        }
    }
    return out;
}
