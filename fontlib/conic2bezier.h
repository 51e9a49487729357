// Quadratic and cubic outlines driven by their labels (0-based indices passed
// by value): stepping along closed contours.
#pragma once

#include <cstdint>

extern "C" {

// Neighbour of ind on the closed contour koanf_c..koend_c whose last point
// repeats its first: irich 1 forward, -1 backward, stepping over the closing
// point.  An index outside the contour or another irich prints a line on
// standard output and gives koend_c; a one-point contour gives koanf_c.
int32_t nextindc(int32_t koanf_c, int32_t koend_c, int32_t irich, int32_t ind);

// Makes the implied on-curve points of a QQ outline explicit in place: a
// point labelled 13 at the midpoint of every two consecutive control points
// (and after a contour's start when the contour starts on a control point).
// 0; 1 without memory; 2 when the result would exceed lkxy (nothing changed).
int32_t reinsertanchor(int32_t *zqtot, int16_t *k, float *x, float *y, int32_t lkxy);

}  // extern "C"
