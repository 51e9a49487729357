// Parabolic guide-line geometry and nearest-point searches of the outline
// operations: a parabolic guide line runs from (x0, y0) with the tangent
// direction (c0, s0) to (x1, y1) with (c1, s1); its curve is the quadratic
// Bezier through the two points whose control point is the crossing of the
// two tangents, continued beyond both end points (t from -3 to 4).
// Values are passed by value, results through pointers (0-based family).
#pragma once

#include <cstdint>

extern "C" {

// Point at parameter t of the quadratic Bezier from (x0, y0) to (x1, y1)
// with control point (xc, yc).
void parapoint(float x0, float y0, float x1, float y1, float xc, float yc, float t, float *x, float *y);

// Crossing of the tangent lines: 0 with the control point, 1 (nothing
// stored) when the directions are parallel.
int conpoic(float x0, float y0, float c0, float s0, float x1, float y1, float c1, float s1, float *xc,
            float *yc);

// Point of the guide line reached from (*pxx, *pyy) by a horizontal (ifun 1)
// or vertical (ifun 2) move, nearest to the point: 0 with it and its
// distance, 1 when there is none.
int soparac(int32_t ifun, float x0pa, float y0pa, float s0pa, float c0pa, float x1pa, float y1pa, float s1pa,
            float c1pa, float *pxx, float *pyy, float *xneu, float *yneu, float *distmin);

// Crossings of the segment (x1, y1)-(x2, y2) with a guide line, appended to
// xs, ys while *nsnit < lxys; 1 for a guide line without a curve.
int gpsnitc(float x1, float y1, float x2, float y2, float x0pa, float y0pa, float s0pa, float c0pa, float x1pa,
            float y1pa, float s1pa, float c1pa, float *xs, float *ys, int32_t lxys, int32_t *nsnit);

// Crossings of two guide lines; 1 when the first one has no curve.
int ppsnitc(float x0pa1, float y0pa1, float s0pa1, float c0pa1, float x1pa1, float y1pa1, float s1pa1,
            float c1pa1, float x0pa2, float y0pa2, float s0pa2, float c0pa2, float x1pa2, float y1pa2,
            float s1pa2, float c1pa2, float *xs, float *ys, int32_t lxys, int32_t *nsnit);

// Index (0-based) of the point nearest to (*xpoint, *ypoint), the first of
// equal distances; -1 with *abst -1 when there are none.
int32_t punextc(float *xpoint, float *ypoint, float *xarr, float *yarr, int32_t *numdigs, float *abst);

// The same, 1-based, for the first family: *index 0 and *abst -1 for none.
int punext_(float *xp, float *yp, float *x, float *y, int32_t *nxy, int32_t *index, float *abst);
}
