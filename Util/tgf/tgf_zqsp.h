// Tangent directions along runs of ZQ points: a cubic spline through the
// points of a run with knots spaced by chord length, its first derivatives
// normalised to unit vectors. Free ends have zero second derivative; an end
// at a tangent point takes the direction of the neighbouring chord; a closed
// contour of curve points only is interpolated periodically.
#pragma once

#include "tgf_model.h"

// Writes, for every point i of the run I..J (1-based, ZQ points to point 1),
// the cosine and sine of the unit tangent at point i into C[i] and S[i]
// (arrays of N + 1 doubles, element 0 unused). Runs of fewer than three
// points (J - I < 2) leave both arrays untouched, as do bad arguments.
// A closed contour (point N repeats point 1 within 1e-6, relative) whose
// last point is a curve point and whose run does not end at N gets point 1's
// tangent in element N as well. A zero tangent vector (coincident points)
// stays zero instead of becoming NaN.
void TGF_ZQ_Spline(const ZQ_Format_Point *ZQ, int32_t I, int32_t J, int32_t N, Ptr_to_Double_Array &C,
                   Ptr_to_Double_Array &S);
