// Parabolic guide lines: evaluation and control point.
#include "paraguide.h"

extern "C" {

// Evaluates the curve in nested form, with t 0 giving the first point and t 1 the second, and
// solves for its control point.
void parapoint(float x0, float y0, float x1, float y1, float xc, float yc, float t, float *x, float *y)
{
    *x = x0 - t * (2.0f * (x0 - xc) - t * (x0 - 2.0f * xc + x1));
    *y = y0 - t * (2.0f * (y0 - yc) - t * (y0 - 2.0f * yc + y1));
}

int conpoic(float x0, float y0, float c0, float s0, float x1, float y1, float c1, float s1, float *xc, float *yc)
{
    double den = (double)c0 * s1 - (double)c1 * s0;
    if (den == 0.0)
        return 1;
    // Signed step along the first tangent: from (0,0) along (1,0) to (10,10) along (0,1) it is 10,
    // so the control point is (10,0).
    double a = ((double)s1 * (x1 - x0) - (double)c1 * (y1 - y0)) / den;
    *xc = (float)(x0 + c0 * a);
    *yc = (float)(y0 + s0 * a);
    return 0;
}
}
