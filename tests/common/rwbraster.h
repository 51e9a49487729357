// FreeType's rendering of the outline in an outline buffer (BE: 14 cubic
// controls; QQ: 14 conic controls with implied midpoints; other labels on the
// curve), for the tests that compare renderings before and after an edit.
#pragma once

#include "ftraster.h"
#include "rwbdata.h"

namespace velmotest {

inline ftraster::Raster renderBuffer(const rwb_data *b, bool cubic, double x0, double y0, double span,
                                     bool evenodd = false)
{
    ftraster::Outline o;
    const int32_t n = rwb_number_of_contours(b);
    for (int32_t c = 0; c < n; ++c) {
        int32_t a, e, closed;
        if (rwb_contour_range(b, c, &a, &e, &closed))
            continue;
        // FreeType closes contours itself: the closing copy is left out.
        for (int32_t i = a; i <= e - (closed ? 1 : 0); ++i)
            o.add(b->x[i], b->y[i], b->k[i] == 14 ? (cubic ? ftraster::TagCubic : ftraster::TagConic) : ftraster::TagOn);
        o.endContour();
    }
    return ftraster::render(o, evenodd, x0, y0, span);
}

} // namespace velmotest
