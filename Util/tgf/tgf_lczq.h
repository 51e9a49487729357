// Line-and-arc (LC) contours to ZQ contours. Lines become corner or tangent
// points; a run of smoothly joined arcs becomes a run of curve points whose
// number is raised, record by record, until the arcs the ZQ-to-LC conversion
// (tgf_zqlc) rebuilds from them lie within Eps of the given arcs along their
// whole length, sampled every Step of arc length (variant 'A'); variant 'B'
// cuts every arc into pieces of at most 30 degrees. Closed contours start at
// a corner or at the start of a line whenever they have one.
//
// A run that cannot reach its tolerance (a tiny Eps, a huge arc, float
// rounding) ends after 64 refinement passes with its last placement, and no
// record gets more than 4,096 points.
#pragma once

#include "tgf_model.h"

// The forest from the contour on, converted into the signet's zone; a
// contour that gives no ZQ contour (null, or fewer than two records) is left
// out alone: its inner contours take its place, its following contours are
// kept. Bounds are the LC contours'; the caller recomputes them.
TGF_Contour *TGF_LC_To_ZQ_Tree(TGF_Signet *ZQ_Signet, TGF_Contour *LC_Contour, float Step, float Eps, char Variante);
// A new ZQ contour with the LC contour's header; null for null or fewer than
// two records. Any other variant than 'A' or 'B' leaves it without points.
TGF_Contour *TGF_LC_Contour_To_ZQ(TGF_Signet *ZQ_Signet, TGF_Contour *LC_Contour, float Step, float Eps,
                                  char Variante);
// A new signet of the same name and header with the converted forest; null
// for null.
TGF_Signet *TGF_LC_Signet_To_ZQ(TGF_Signet *LC_Signet, float Step, float Eps, char Variante);

// The limits of the refinement (see above), for tests.
const int32_t TGF_LC_To_ZQ_Max_Passes = 64;
const int32_t TGF_LC_To_ZQ_Max_Weight = 4096;
