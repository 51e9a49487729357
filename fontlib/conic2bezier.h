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

}  // extern "C"
