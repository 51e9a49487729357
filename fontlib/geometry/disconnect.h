// The disconnector tools' workers: the T-disconnector cuts across a stem
// between two points or joins two contours, the X-disconnector separates two
// crossing strokes, the I-disconnector cuts along a straight line.  kxy_format
// 1 ZQ, 2 BE, 4 QQ; arrays 0-based with *lkxy points of room; select one flag
// a point.  0 success (the result in k, x, y, *zqtot), 1 a failure (memory, a
// conversion, the cut), 2 a bad selection or input; on every nonzero result
// the outline is the input outline.  The numeric routines are in
// mysrc/zqdisco.h.
//
// Files: `disconnect.h`: the disconnectors' workers, ZQ directly, BE through ZQ and back, QQ
// through BE and `backtoqq`: `velmo_tdisconnector` (tdisconnector.cpp: the cut across a stem
// between two points or the join of two contours), `velmo_idisconnector` with `idiscobezier` and
// `idiscoqq` (idisconnector.cpp: the cut along the nearest guide line, through two selected points
// or along a given line; BE at body 15000), `velmo_xdisconnector` (xdisconnector.cpp: the strokes
// of a crossing separated, at body 15000).
#pragma once

#include <cstdint>

#include "zqdisco.h"
#include "zynguidelines.h"

extern "C" {

// Two selected corner or tangent points, or without a selection the two
// points nearest to the click; overlap in outline units (bodysize unused).
int32_t velmo_tdisconnector(int32_t kxy_format, float *xclick, float *yclick, int32_t *zqtot,
                            int16_t *k, float *x, float *y, int32_t *lkxy, int32_t *select,
                            int32_t overlap, int32_t bodysize);

// Four selected corners, or the four found inside the circle around the click
// (xmit, ymit) of twice the distance to the nearest point; works at body
// 15000 (no scaling for a bodysize of 0).
int32_t velmo_xdisconnector(int32_t kxy_format, int32_t *zqtot, int16_t *k, float *x, float *y,
                            int32_t *lkxy, float *xmit, float *ymit, int32_t *select,
                            int32_t bodysize);

// imode 1 along the guide line nearest to the click (x1, y1) (xaddlsb added
// to outline x gives guide-line x), 2 through the two selected points, 3
// along (x1, y1)-(x2, y2); ioverlap in outline units; bodysize > 0 for BE.
int32_t velmo_idisconnector(int32_t kxy_format, int32_t imode, const ZynGuidelines *zynguidelines,
                            float *xaddlsb, float *x1, float *y1, float *x2, float *y2,
                            int32_t ioverlap, int32_t *zqtot, int32_t *lkxy, int16_t *k, float *x,
                            float *y, int32_t *select, int32_t bodysize);
// The straight cut of a BE (QQ) outline through ZQ and back; imode the cut
// mode of idiscon_c; ista 0 or 1.  Both return 0.
int32_t idiscobezier(int32_t *imode, int32_t *overlap, float *x1, float *y1, float *x2, float *y2,
                     int16_t *kheadbeold, int32_t *npubeold, int16_t *kbeold, float *xbeold,
                     float *ybeold, int32_t *lkxybeold, int32_t *npunewbe, int16_t *kbenew,
                     float *xbenew, float *ybenew, int32_t *lkxybenew, float *eps, int32_t *ista);
int32_t idiscoqq(int32_t *imode, int32_t *overlap, float *x1, float *y1, float *x2, float *y2,
                 int16_t *kheadqqold, int32_t *npuqqold, int16_t *kqqold, float *xqqold,
                 float *yqqold, int32_t *lkxyqqold, int32_t *npuqqnew, int16_t *kqqnew,
                 float *xqqnew, float *yqqnew, int32_t *lkxyqqnew, float *eps, int32_t *ista);

}  // extern "C"
