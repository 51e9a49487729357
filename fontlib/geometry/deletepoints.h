// Deleting points of glyph outlines (0-based indices).
#pragma once

#include <cstdint>

extern "C" {

// Removes every on-curve point (13) that lies between two off-curve points
// (14) exactly at their midpoint (a contour start counts as off-curve when
// its closing copy is 14); lowers the point count. A point near the midpoint
// stays: leaving it out would move it.
// The contour header is not touched. Always 0.
int32_t deleteanchor(int32_t *zqtot, int16_t *k, float *x, float *y);

// The points deleteanchor removes: implied[m] becomes 1 for each of them,
// 0 for the others (zqtot entries); the number of them.
int32_t impliedanchors(int32_t zqtot, const int16_t *k, const float *x, const float *y, uint8_t *implied);

} // extern "C"
