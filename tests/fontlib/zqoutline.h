// A ZQ outline in three parallel arrays for the kernel and boolean tests.
#pragma once

#include <utility>
#include <vector>

#include "zqkern.h"

struct Outline {
    std::vector<shortint> k;
    std::vector<real> x, y;
    void add(shortint l, real px, real py)
    {
        k.push_back(l);
        x.push_back(px);
        y.push_back(py);
    }
    integer n() const { return (integer)k.size(); }
};

// A closed square contour (start label 12, closing label 13), counter-clockwise
// when ccw is true.
inline void square(Outline &o, real x0, real y0, real side, bool ccw = true)
{
    real xs[4] = {x0, x0 + side, x0 + side, x0};
    real ys[4] = {y0, y0, y0 + side, y0 + side};
    if (!ccw) {
        std::swap(xs[1], xs[3]);
        std::swap(ys[1], ys[3]);
    }
    for (int i = 0; i < 4; ++i) o.add(i == 0 ? 12 : 13, xs[i], ys[i]);
    o.add(13, xs[0], ys[0]);
}

// The contour header of an outline (capacity 6000 words) and fkhzq_'s status.
inline std::vector<shortint> zqHeader(Outline &p, integer *status)
{
    std::vector<shortint> kh(6000);
    integer lk = 6000, n = p.n();
    fkhzq_(p.k.data(), p.x.data(), p.y.data(), &n, kh.data(), &lk, status);
    return kh;
}

// A BE circle of four arcs from (cx + r, cy), counter-clockwise (its control
// points reach beyond the circle).
inline void becircle(Outline &o, real cx, real cy, real r)
{
    const real k = .5523f * r;
    const real p[13][2] = {{r, 0},  {r, k},   {k, r},   {0, r},   {-k, r},  {-r, k}, {-r, 0},
                           {-r, -k}, {-k, -r}, {0, -r}, {k, -r},  {r, -k},  {r, 0}};
    for (int i = 0; i < 13; ++i)
        o.add(i == 0 ? 12 : (i % 3 == 0 ? 13 : 14), cx + p[i][0], cy + p[i][1]);
}
