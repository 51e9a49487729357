// Outline buffer tests: contours of line points drawn into an outline buffer.
#pragma once
#include <array>
#include <vector>

#include "rwbdata.h"

namespace velmotest {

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

} // namespace velmotest
