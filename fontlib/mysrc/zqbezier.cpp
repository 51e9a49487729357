// Point-to-line distances and the offset of a point from a cubic at a
// parameter: helpers of the cubic Bezier fitting.
#include "zqkern.h"

#include <cmath>

extern "C" {

// The distance ab is signed, positive to the left of the direction from point 2 to point 3. ista
// is 1 when the foot of the perpendicular falls outside the segment; ab still refers to the
// endless line.
int abstax_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *ab, real *cf,
            real *sf, integer *ista)
{
    real len;
    vekto_(x2, y2, x3, y3, &len, cf, sf);
    real wx = *x1 - *x2, wy = *y1 - *y2;
    *ab = wy * *cf - wx * *sf;
    real p = wx * *cf + wy * *sf;
    *ista = (p < 0.f || p > len) ? 1 : 0;
    return 0;
}

// Like abstax_, but ista separates a foot before point 2 (1) from one beyond point 3 (2), and the
// foot itself is returned even then.
int abstax1_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *ab, real *cf,
             real *sf, real *xproj, real *yproj, integer *ista)
{
    real len;
    vekto_(x2, y2, x3, y3, &len, cf, sf);
    real wx = *x1 - *x2, wy = *y1 - *y2;
    *ab = wy * *cf - wx * *sf;
    real p = wx * *cf + wy * *sf;
    *ista = p < 0.f ? 1 : (p > len ? 2 : 0);
    real m, ex, ey;
    vekto_(x2, y2, x1, y1, &m, &ex, &ey);
    real f = (ex * *cf + ey * *sf) * m;
    *xproj = *x2 + f * *cf;
    *yproj = *y2 + f * *sf;
    return 0;
}

int distance_(real *x0, real *x1, real *x2, real *x3, real *y0, real *y1, real *y2, real *y3,
              real *px, real *py, real *t, real *delrad, real *deltan)
{
    real tt = *t, s = 1.f - tt;
    // A third of the derivative; the factor does not matter because the vector is normalised
    // below. Control x values 0, 1, 2, 3 at t = 0.5 give 1.
    real tx = tt * tt * *x3 + (2.f * s - tt) * tt * *x2 + s * (s - 2.f * tt) * *x1 - s * s * *x0;
    real ty = tt * tt * *y3 + (2.f * s - tt) * tt * *y2 + s * (s - 2.f * tt) * *y1 - s * s * *y0;
    real tl = std::sqrt(tx * tx + ty * ty);
    if (tl == 0.f) {
        // A vanishing tangent (coinciding control points): use the chord.
        tx = *x3 - *x0;
        ty = *y3 - *y0;
        tl = std::sqrt(tx * tx + ty * ty);
        // Both ends coincide as well, so a fixed direction avoids dividing by zero.
        if (tl == 0.f) {
            tx = 1.f;
            ty = 0.f;
            tl = 1.f;
        }
    }
    tx /= tl;
    ty /= tl;
    real bx = s * s * s * *x0 + 3.f * tt * s * s * *x1 + 3.f * tt * tt * s * *x2 + tt * tt * tt * *x3;
    real by = s * s * s * *y0 + 3.f * tt * s * s * *y1 + 3.f * tt * tt * s * *y2 + tt * tt * tt * *y3;
    // The offset is split into a part across the tangent, positive to its left, and a part along
    // it.
    real dx = *px - bx, dy = *py - by;
    *delrad = tx * dy - ty * dx;
    *deltan = tx * dx + ty * dy;
    return 0;
}

}  // extern "C"
