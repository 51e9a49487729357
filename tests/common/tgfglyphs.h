// Glyph outlines (labelled point arrays: 12 contour start, 13 corner or
// on-curve, 14 curve or control, 15 tangent) as signets of the geometry
// library, for its tests.
#pragma once

#include <cstdint>
#include <vector>

#include "tgf_model.h"

namespace velmotest {

// The contours of a labelled point list, each closed by a copy of its first
// point (added where the list does not repeat it); contours of fewer than
// three distinct points are left out unless keepSmall.
std::vector<std::vector<ZQ_Format_Point>> labelledContours(const int16_t *k, const float *x, const float *y,
                                                           int32_t n, bool keepSmall = false);
// A signet holding the contours as top-level siblings, as ZQ contours (the
// labels as point kinds), or as LC chains of lines through the points, each
// with bounds and closed flag. User_Info numbers them from 0.
TGF_Signet *signetFromContours(const std::vector<std::vector<ZQ_Format_Point>> &contours, TGF_Contour_Type kind);

} // namespace velmotest
