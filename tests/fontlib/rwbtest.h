// Small builders of outline buffers for the outline buffer tests.
#pragma once

#include <array>
#include <vector>

#include "rwbdata.h"

namespace rwbtest {

struct Pt {
    float x, y;
    int16_t k;
};

// Replaces the outline by the given points (headers rebuilt).
inline int32_t setPoints(rwb_data *p, const std::vector<Pt> &pts)
{
    std::vector<int16_t> k;
    std::vector<float> x, y;
    for (const Pt &q : pts) {
        k.push_back(q.k);
        x.push_back(q.x);
        y.push_back(q.y);
    }
    return rwb_copy_kxy(p, static_cast<int32_t>(pts.size()), k.data(), x.data(), y.data());
}

// A closed square contour of side s at (x0, y0), counter-clockwise, five points.
inline std::vector<Pt> square(float x0, float y0, float s)
{
    return {{x0, y0, 12}, {x0 + s, y0, 13}, {x0 + s, y0 + s, 13}, {x0, y0 + s, 13}, {x0, y0, 13}};
}

// An outline buffer owned by a test.
struct Buf {
    rwb_data *p = rwb_alloc();
    ~Buf() { rwb_free(&p); }
};

// Replaces the outline by pts as an outline of the kind at body height kh.
inline void load(rwb_data *p, int32_t kind, int32_t kh, const std::vector<Pt> &pts)
{
    rwb_set_kxytype(p, kind);
    rwb_copy_kh(p, kh);
    setPoints(p, pts);
}

inline std::vector<Pt> operator+(std::vector<Pt> a, const std::vector<Pt> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Draws one outline of the given contours (each from its first point by lines).
inline void drawContours(rwb_data *b, const std::vector<std::vector<std::array<float, 2>>> &contours)
{
    rwb_draw_begin(b);
    for (const auto &c : contours)
        for (size_t i = 0; i < c.size(); ++i) {
            if (i == 0)
                rwb_draw_moveto(b, c[i][0], c[i][1]);
            else
                rwb_draw_lineto(b, c[i][0], c[i][1]);
        }
    rwb_draw_end(b);
}

}  // namespace rwbtest
