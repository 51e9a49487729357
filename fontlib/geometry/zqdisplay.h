// Display aids of the outline classes: the places where an outline changes
// its bending sense (inflections) and where a curve is flat enough to be a
// line, per outline kind, and the tangents of a parabolic guide line.
// Nothing here changes the outline; indices are 0-based.
//
// Files: `zqdisplay.h`: the display aids of the outline classes, the inflection and flat-curve
// collectors per kind (`inflectionszq`, `flatcurveszq` from the detail records, `inflectionsbe`,
// `flatcurvesbe`, `inflectionsqq`, `flatcurvesqq` from the segments) and the tangents of a
// parabolic guide line (`tanparac`, with `ipukoanfkoendc`).
#pragma once

#include <cstdint>

extern "C" {

// Each collector writes at most maxcoords positions into xpos, ypos and
// their number into *numcoords (0 first).  The ZQ pair returns 1 when the
// detail records cannot be built, the others 0.
//   inflectionszq, flatcurveszq: the points whose detail record carries an
//     inflection or a flat-curve mark;
//   inflectionsqq: on-curve points where two quadratic segments of opposite
//     bending meet smoothly (within 10 degrees);
//   inflectionsbe: inflections inside cubic segments, and anchors where two
//     cubics of opposite bending and without inflections meet smoothly;
//   flatcurvesqq: both ends of every quadratic whose control point lies
//     within 1 unit of its chord;
//   flatcurvesbe: both ends of every cubic without inflection turning by
//     less than 0.1 radian.
// The flat-curve pairs are written only while two places are left.
int32_t inflectionszq(int32_t zqtot, int16_t *k, float *x, float *y, int16_t *khead,
                      int32_t maxcoords, float *xpos, float *ypos, int32_t *numcoords);
int32_t flatcurveszq(int32_t zqtot, int16_t *k, float *x, float *y, int16_t *khead,
                     int32_t maxcoords, float *xpos, float *ypos, int32_t *numcoords);
int32_t inflectionsqq(int32_t zqtot, int16_t *k, float *x, float *y, int16_t *khead,
                      int32_t maxcoords, float *xpos, float *ypos, int32_t *numcoords);
int32_t inflectionsbe(int32_t zqtot, int16_t *k, float *x, float *y, int16_t *khead,
                      int32_t maxcoords, float *xpos, float *ypos, int32_t *numcoords);
int32_t flatcurvesqq(int32_t zqtot, int16_t *k, float *x, float *y, int16_t *khead,
                     int32_t maxcoords, float *xpos, float *ypos, int32_t *numcoords);
int32_t flatcurvesbe(int32_t zqtot, int16_t *k, float *x, float *y, int16_t *khead,
                     int32_t maxcoords, float *xpos, float *ypos, int32_t *numcoords);

// The contour holding point ipu: 0 with its number, first and last point;
// 1 when no contour does.
int32_t ipukoanfkoendc(int16_t *khead, int32_t ipu, int32_t *connum, int32_t *koanf,
                       int32_t *koend);
// Unit tangents (sine, cosine) at points i1 and i2 of a ZQ outline for a
// parabolic guide line, oriented along the shorter way from i1 to i2: 0;
// 1 when neither point is a curve point; 2 when the points coincide, one
// lies in no contour or the detail records cannot be built.
int32_t tanparac(int32_t zqtot, int16_t *k, float *x, float *y, int16_t *khead, int32_t i1,
                 int32_t i2, float *s1, float *c1, float *s2, float *c2);

}  // extern "C"
