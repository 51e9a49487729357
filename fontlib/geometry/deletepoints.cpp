// Deleting points of glyph outlines: the implied on-curve points of quadratic
// outlines.
#include "deletepoints.h"

#include <cstddef>
#include <vector>

#include "zqkern.h"

extern "C" {

int32_t impliedanchors(int32_t zqtot, const int16_t *k, const float *x, const float *y, uint8_t *implied)
{
    int32_t count = 0;
    for (int32_t i = 0; i < zqtot; ++i)
        implied[i] = 0;
    // A contour start (12) is an off-curve point when its closing copy is one
    // (14): the on-curve point implied after it goes as well.
    bool startOff = false;
    for (int32_t i = 0; i + 2 < zqtot; ++i) {
        if (k[i] == 12) {
            int32_t last = i + 1;
            while (last < zqtot && k[last] != 12)
                ++last;
            startOff = k[last - 1] == 14;
        }
        const int32_t m = i + 1;
        const bool prevOff = k[i] == 14 || (k[i] == 12 && startOff);
        if (k[m] != 13 || !prevOff || k[i + 2] != 14)
            continue;
        // Only the exact midpoint is implied: a point near it is a point of
        // its own, which would move if it were left out.
        if (x[m] == (x[i] + x[i + 2]) / 2 && y[m] == (y[i] + y[i + 2]) / 2) {
            implied[m] = 1;
            ++count;
        }
    }
    return count;
}

int32_t deleteanchor(int32_t *zqtot, int16_t *k, float *x, float *y)
{
    const int32_t n = *zqtot;
    if (n <= 0)
        return 0;
    std::vector<uint8_t> implied(static_cast<std::size_t>(n), 0);
    if (impliedanchors(n, k, x, y, implied.data()) == 0)
        return 0;
    for (int32_t m = 0; m < n; ++m)
        if (implied[static_cast<std::size_t>(m)])
            k[m] = 0;
    integer tot = n;
    zombies_(&tot, k, x, y);
    *zqtot = tot;
    return 0;
}

} // extern "C"
