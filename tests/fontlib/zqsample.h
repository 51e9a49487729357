// Dense samples of a ZQ outline as the display draws it: each segment the two
// circular arcs of its detail record (zqdetail_), or the chord where it has
// none; one polyline per contour.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "zqdetail.h"
#include "zqkern.h"

using ZqPoly = std::vector<std::pair<double, double>>;

inline void zqArcSamples(ZqPoly &out, double ax, double ay, double bx, double by, double mx,
                         double my, double r, int steps)
{
    const double pi2 = 6.283185307179586;
    double a0 = std::atan2(ay - my, ax - mx), a1 = std::atan2(by - my, bx - mx);
    double d = a1 - a0;
    if (r > 0)
        while (d < 0) d += pi2;
    else
        while (d > 0) d -= pi2;
    double ra = std::hypot(ax - mx, ay - my), rb = std::hypot(bx - mx, by - my);
    for (int q = 1; q <= steps; ++q) {
        double t = (double)q / steps, a = a0 + t * d, rr = ra + t * (rb - ra);
        out.emplace_back(mx + rr * std::cos(a), my + rr * std::sin(a));
    }
}

// The detail records of a ZQ outline (points 0..n-1, labels from 12) and the
// samples of the segment leaving point i.
struct ZqSampler {
    ZQDETAIL *d = nullptr;
    shortint *k;
    real *x, *y;
    integer n;
    ZqSampler(shortint *k_, real *x_, real *y_, integer n_) : k(k_), x(x_), y(y_), n(n_)
    {
        std::vector<shortint> kh(6 * 3000 + 2);
        integer lk = (integer)kh.size(), st, nn = n;
        fkhzq_(k, x, y, &nn, kh.data(), &lk, &st);
        if (st == 0) d = zqdetail_(&nn, kh.data(), k, x, y);
    }
    ~ZqSampler() { freedetail_(&d); }
    ZqSampler(const ZqSampler &) = delete;
    ZqSampler &operator=(const ZqSampler &) = delete;
    // Appends the samples of segment i -> i + 1 after P(i), steps per arc.
    void segment(ZqPoly &out, integer i, int steps) const
    {
        const ZQCIRCLES &c = d[i].cir;
        if (c.is_valid) {
            zqArcSamples(out, x[i], y[i], c.xh, c.yh, c.xm1, c.ym1, c.r1, steps);
            zqArcSamples(out, c.xh, c.yh, x[i + 1], y[i + 1], c.xm2, c.ym2, c.r2, steps);
        } else {
            out.emplace_back(x[i + 1], y[i + 1]);
        }
    }
};

// Contours of points 0..n-1 (labels from 12), steps samples per arc.
inline std::vector<ZqPoly> zqSamples(shortint *k, real *x, real *y, integer n, int steps)
{
    std::vector<ZqPoly> out;
    ZqSampler zs(k, x, y, n);
    if (!zs.d) return out;
    for (integer i = 0; i < n; ++i) {
        if (k[i] == 12) out.emplace_back(ZqPoly{{x[i], y[i]}});
        if (out.empty() || i + 1 >= n || k[i + 1] == 12) continue;
        zs.segment(out.back(), i, steps);
    }
    return out;
}

// Largest distance of the points of a from the polyline b. The nearest
// piece of b is sought by squared distances, the root taken once a point
// (hypot for every piece was most of the time of the sweeps using this),
// starting at the piece nearest to the point before; a run of 16 pieces, and
// then a piece, whose bounding box lies farther than the nearest so far (with
// a margin far above the rounding of either figure) cannot hold a nearer one
// and is passed over, so the distance is the one every piece would give.
inline double zqOneWay(const ZqPoly &a, const ZqPoly &b)
{
    struct Box {
        double x0, x1, y0, y1;
    };
    auto piece = [&b](const std::pair<double, double> &p, size_t j) {
        double ux = b[j + 1].first - b[j].first, uy = b[j + 1].second - b[j].second;
        double wx = p.first - b[j].first, wy = p.second - b[j].second;
        double l2 = ux * ux + uy * uy, t = l2 > 0 ? (wx * ux + wy * uy) / l2 : 0;
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        const double dx = wx - t * ux, dy = wy - t * uy;
        return dx * dx + dy * dy;
    };
    auto gap2 = [](const std::pair<double, double> &p, const Box &r) {
        const double gx = p.first < r.x0 ? r.x0 - p.first : (p.first > r.x1 ? p.first - r.x1 : 0.0);
        const double gy = p.second < r.y0 ? r.y0 - p.second : (p.second > r.y1 ? p.second - r.y1 : 0.0);
        return gx * gx + gy * gy;
    };
    const size_t pieces = b.size() > 1 ? b.size() - 1 : 0, run = 16;
    std::vector<Box> runs((pieces + run - 1) / run);
    for (size_t r = 0; r < runs.size(); ++r) {
        Box &x = runs[r];
        x = {b[r * run].first, b[r * run].first, b[r * run].second, b[r * run].second};
        for (size_t j = r * run + 1; j <= std::min(pieces, (r + 1) * run); ++j) {
            x.x0 = std::fmin(x.x0, b[j].first), x.x1 = std::fmax(x.x1, b[j].first);
            x.y0 = std::fmin(x.y0, b[j].second), x.y1 = std::fmax(x.y1, b[j].second);
        }
    }
    double worst = 0;
    size_t near = 0;
    for (auto &p : a) {
        double best = 1e60;  // no piece: 1e30 as the distance
        if (pieces) best = piece(p, near);
        for (size_t r = 0; r < runs.size(); ++r) {
            if (gap2(p, runs[r]) > best * 1.0001 + 1e-6) continue;
            for (size_t j = r * run; j < std::min(pieces, (r + 1) * run); ++j) {
                const Box one{std::fmin(b[j].first, b[j + 1].first), std::fmax(b[j].first, b[j + 1].first),
                              std::fmin(b[j].second, b[j + 1].second), std::fmax(b[j].second, b[j + 1].second)};
                if (gap2(p, one) > best * 1.0001 + 1e-6) continue;
                const double d2 = piece(p, j);
                if (d2 < best) best = d2, near = j;
            }
        }
        double d = std::sqrt(best);
        if (b.size() == 1) d = std::hypot(p.first - b[0].first, p.second - b[0].second);
        worst = std::fmax(worst, d);
    }
    return worst;
}
