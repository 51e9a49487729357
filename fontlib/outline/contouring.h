// The Contouring tool's worker: offset contours of the selected contours of
// one glyph outline (ZQ, BE or QQ), at body 15000 internally.
//
// Files: `contouring.h`: the Contouring tool's worker `velmo_contouringneu` with
// `CN_PARAM` (contouringneu.cpp) and the Bezier pipeline `wincnbe_pc` (wincnbe.cpp).
#pragma once

#include <cstdint>

#include "rwbdata.h"

// Parameter record of the tool, field order as stored.
struct CN_PARAM {
    float contour1x, contour1y;  // distances of offset contour 1 (x < 0: inward)
    float contour2x, contour2y;
    float contour3x, contour3y;
    float factor_x, factor_y;    // scale factors applied before contouring
    int32_t keep_original;       // keep the original contours too
    int32_t cut_corners;         // sharp corners with clipped spikes
    int32_t round_corners;       // round joins (wins over cut_corners)
    int32_t remove_overlaps;     // merge overlapping offset contours
    int32_t keep_baseline;       // shift up by the largest y offset
};

// Replaces the contours whose selarray entry is non-zero by their offset
// contours and keeps the others (a QQ outline comes back with its implied
// on-curve points explicit where its segments are unchanged); kegelhoehe is not used (the body comes from
// the outline).  0 on success (points, count and contour header of prwb
// valid; the character header is the caller's to rebuild); 1 on any failure,
// the outline's points then unchanged.  The outline needs room for 30000
// points.
int32_t velmo_contouringneu(rwb_data *prwb, int32_t kegelhoehe, const CN_PARAM *cn_param,
                            const int32_t *selarray);

// The Bezier contouring pipeline (wincnbe.cpp), numeric-routine conventions:
// every argument by reference; head the 17-float character header (head[7]
// the point count in and out), khead/lkhead the contour header, kbe, xbe,
// ybe the outline in and out (room for 30000 points), contours the offset
// table (words 0-5 x distances, 6-11 y distances; x <= 0 inward), iecken 0
// round, 1 sharp, 2 cut (taken as round), skip_hiddenlines 1 no overlap
// removal, keeporiginal 1 append the original, ibetozqmethod the BE to ZQ
// conversion (99 the sampled specbezq2_, else betozq_), ichangeymin 0 keep the baseline,
// keepsidebearings 1 keep the side bearings (else the advance).  ista 0; 1
// out of memory, 301 or more contours or a failing offset; 11 no offset
// requested; 17 an array or the header is full.
extern "C" {
int wincnbe_pc(float *head, int16_t *khead, int32_t *lkhead, int16_t *kbe, float *xbe, float *ybe,
               float *body, float *faktorx, float *faktory, float *contours, int32_t *iecken,
               int32_t *skip_hiddenlines, int32_t *keeporiginal, int32_t *ibetozqmethod,
               int32_t *ichangeymin, int32_t *keepsidebearings, int32_t *ista);
// x, y of points 1..zqtot and head[8..15] times factor.
int make15000_pc(float *factor, int32_t *zqtot, float *x, float *y, float *head);
// Segments whose handles lie within 1 unit of their chord become straight.
int mistweg_(int32_t *zqtot, int16_t *k, float *x, float *y);
// ZQ curve points exactly on a BE anchor become fit stops (10014).
int exanchor_(int32_t *zqtotzq, int16_t *kzq, float *xzq, float *yzq, int32_t *zqtotbe,
              int16_t *kbe, float *xbe, float *ybe);
// ZQ curve points within 1.0 of a recorded fit stop become 10014 again.
int markfitstop_(int32_t *zqtotzq, int16_t *kzq, float *xzq, float *yzq);
}
