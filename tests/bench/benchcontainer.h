// The container write of bench_outlinestore: glyphs given as point arrays
// written into a .zb/.zz container, saved and read back, for the benchmarks
// that compare their own writes with it.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "benchtime.h"
#include "outlinefonts.h"
#include "rwbzzc.h"

namespace velmobench {

// Record-array form: header, contour header (one contour per start point).
inline void arrays(const velmotest::FontGlyph &g, uint32_t name, float *head, std::vector<int16_t> &kh)
{
    memset(head, 0, sizeof(float) * 100);
    int32_t c = 0, cnt = 0;
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (size_t i = 0; i < g.k.size(); ++i) {
        // A contour begins at label 12, and at the first point whatever its label, so that no
        // point is counted before there is a record for it.
        if (g.k[i] == 12 || i == 0) {
            if (i)
                kh[2 + 6 * (size_t)(c - 1) + 5] = (int16_t)cnt;
            ++c;
            cnt = 0;
            kh[2 + 6 * (size_t)(c - 1) + 2] = 1;
            kh[2 + 6 * (size_t)(c - 1) + 3] = 0;
            kh[2 + 6 * (size_t)(c - 1) + 4] = 0;
        }
        ++cnt;
        if (i == 0 || g.x[i] < x0) x0 = g.x[i];
        if (i == 0 || g.x[i] > x1) x1 = g.x[i];
        if (i == 0 || g.y[i] < y0) y0 = g.y[i];
        if (i == 0 || g.y[i] > y1) y1 = g.y[i];
    }
    if (c)
        kh[2 + 6 * (size_t)(c - 1) + 5] = (int16_t)cnt;
    // The used length of kh, split to base 2048: 3 contours take 6 * 3 + 2 = 20 values, stored as
    // 0 and 20; 400 contours take 2402, stored as 1 and 354.
    kh[0] = (int16_t)((6 * c + 2) / 2048);
    kh[1] = (int16_t)((6 * c + 2) % 2048);
    head[2] = 3;
    head[3] = (float)name;
    head[5] = 12;
    head[6] = 1;
    head[7] = (float)g.k.size();
    head[8] = g.tw;
    head[9] = g.lsb;
    head[10] = x1 - x0;
    head[12] = x0;
    head[13] = x1;
    head[14] = y0;
    head[15] = y1;
    head[16] = 1;
}

// Gives the seconds of the whole round trip, or -1 as soon as a call leaves a status other than 0.
// Names are the glyph's index plus one, in the writing and the reading loop alike.
inline double container(const std::vector<velmotest::FontGlyph> &gl, const std::string &path, int32_t mem)
{
    double t0 = nowMs();
    ZZ_TYPE *t = nullptr;
    int32_t fun = 2, st = 0;
    rwszzc_(&fun, &t, path.c_str(), &mem, &st);
    if (st)
        return -1;
    float head[100];
    std::vector<int16_t> kh(60002), k;
    std::vector<float> x, y;
    int32_t lkh = 60002, three = 3, one = 1, six = 6, four = 4;
    for (size_t i = 0; i < gl.size(); ++i) {
        arrays(gl[i], (uint32_t)i + 1, head, kh);
        // rwbzzc_ takes the points through pointers that are not const, so it works on copies and
        // gl stays as given.
        k = gl[i].k;
        x = gl[i].x;
        y = gl[i].y;
        int32_t cap = (int32_t)k.size();
        uint32_t name = (uint32_t)i + 1;
        rwbzzc_(&three, &t, &name, head, kh.data(), &lkh, k.data(), x.data(), y.data(), &cap, &st);
        if (st)
            return -1;
    }
    rwszzc_(&three, &t, path.c_str(), &mem, &st);
    // Each call runs only when the one before it succeeded, so a single test of st after them
    // covers all three.
    if (!st)
        rwszzc_(&six, &t, path.c_str(), &mem, &st);
    int32_t zero = 0;
    if (!st)
        rwszzc_(&four, &t, path.c_str(), &zero, &st);
    if (st)
        return -1;
    k.resize(30000);
    x.resize(30000);
    y.resize(30000);
    // Here cap is the room in the buffers; in the writing loop it was the glyph's own point count.
    int32_t cap = 30000;
    for (size_t i = 0; i < gl.size(); ++i) {
        uint32_t name = (uint32_t)i + 1;
        rwbzzc_(&one, &t, &name, head, kh.data(), &lkh, k.data(), x.data(), y.data(), &cap, &st);
        // The check covers the status and the point count in the header; labels and coordinates
        // are not compared.
        if (st || head[7] != (float)gl[i].k.size())
            return -1;
    }
    rwszzc_(&six, &t, path.c_str(), &mem, &st);
    return st ? -1 : (nowMs() - t0) / 1000;
}

} // namespace velmobench
