// Quadratic and cubic outlines driven by their labels (0-based indices passed
// by value): stepping along closed contours, explicit QQ outlines to BE with
// one cubic per quadratic segment, implied on-curve points made explicit.
//
// Files: `conic2bezier` also makes the implied on-curve points of QQ outlines explicit
// (`reinsertanchor`) and converts explicit QQ outlines to BE one cubic per quadratic
// (`conic2bezier_char`); `deletepoints` removes them (`deleteanchor`, exact midpoints only: a
// point near the midpoint is kept where it is); `backtoqq` maps an edited BE
// outline back onto the QQ outline it came from (unchanged or reversed segments exactly, new ones
// as one quadratic each).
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

// Degree elevation of the quadratic start P0, control P2, end Pn: the cubic
// control points P4, P5 (both the chord midpoint when P2 lies on the chord).
int32_t conic2bezier_section(float *x0, float *y0, float *x2, float *y2, float *xn, float *yn,
                             float *x4, float *y4, float *x5, float *y5);

// An explicit QQ outline (no implied midpoints) to BE, segment for segment;
// every segment end is labelled 13.  0, or 17 when more than lkxybe points
// would be written (the output then holds what fitted).
int32_t conic2bezier_char(int16_t *kqq, float *xqq, float *yqq, int32_t zqtotqq, int16_t *kbe,
                          float *xbe, float *ybe, int32_t *zqtotbe, int32_t lkxybe);
// Appends the contour koanf..koend (0-based) to the BE arrays at *zqtotbe; a
// control point at the contour's end takes the contour's first point as its
// section end.  0, or 17 when the output would pass lkxybe.
int32_t conic2bezier_contour(int16_t *kqq, float *xqq, float *yqq, int32_t koanf, int32_t koend,
                             int16_t *kbe, float *xbe, float *ybe, int32_t *zqtotbe,
                             int32_t lkxybe);

// 1 when points koanf and koend (0-based) have exactly equal coordinates.
int32_t contour_is_closed(float *x, float *y, int32_t koanf, int32_t koend);

// reinsertanchor for the numeric routines: all by reference, result in ista.
int reinsertanchorfortran_(int32_t *zqtot, int16_t *k, float *x, float *y, int32_t *lkxy,
                           int32_t *ista);

}  // extern "C"
