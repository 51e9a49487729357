/*
 * Builds a ZZ_FORMAT for hinting tests and frees it with its ClosedChar. The constructor counts
 * the points first, because AllocFORMAT takes both sizes, then fills points and contour ends in
 * one pass; rec adds hint records afterwards.
 */
#include "zchartest.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "ttautoh.h"

namespace velmotest {

ClosedChar::ClosedChar(const std::vector<std::vector<ZPoint>> &contours, bool lineClose)
{
    // One extra point a contour for the closing copy: two rectangles need 10 points, with contour
    // ends 4 and 9.
    uint32_t n = 0;
    for (auto &c : contours) n += (uint32_t)c.size() + 1;
    z = AllocFORMAT((uint32_t)contours.size(), n);
    uint32_t i = 0, ci = 0;
    for (auto &c : contours) {
        for (size_t j = 0; j <= c.size(); ++j) {
            const ZPoint &p = c[j % c.size()];
            z->ZQC.psKenn[i] = j == 0 ? 12 : lineClose && j == c.size() ? 13 : p.k;
            z->ZQC.pX[i] = p.x;
            z->ZQC.pY[i] = p.y;
            ++i;
        }
        z->CTDR.psContNesting[ci] = 0;
        z->CTDR.pulContEnd[ci++] = i - 1;
    }
    z->ZQC.ulNumOfPoints = n;
    z->CTDR.ulNumOfConts = ci;
}

ClosedChar::~ClosedChar()
{
    FreeFORMAT(z);
    free(z);
}

void ClosedChar::rec(uint16_t code, std::vector<uint16_t> w)
{
    // Also cuts a longer list to four. A failed ASSERT_EQ below leaves only rec, not the calling
    // test.
    w.resize(4, 0xFFFF);
    ASSERT_EQ(0, AppInst(code, w.data(), z));
}

std::vector<ZPoint> rect(float x0, float y0, float x1, float y1)
{
    // Clockwise with y upwards when x0 < x1 and y0 < y1; swapping one pair reverses the direction.
    return {{x0, y0, 13}, {x0, y1, 13}, {x1, y1, 13}, {x1, y0, 13}};
}

void setCharBox(ZZ_FORMAT *f, float xmin, float xmax, float ymin, float ymax)
{
    f->CHHD.Xmin = xmin;
    f->CHHD.Xmax = xmax;
    f->CHHD.Ymin = ymin;
    f->CHHD.Ymax = ymax;
}

} // namespace velmotest
