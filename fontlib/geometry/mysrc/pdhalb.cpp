// Arc point and angle routines of the boolean engine: the middle of a line or
// arc segment, a chord step along a circle and the angle under which a
// segment is seen from a point.
#include "kont.h"

#include <cmath>

extern "C" {

int pdhalb_(real *x1, real *y1, real *x2, real *y2, real *r__, integer *ksk, real *x3, real *y3)
{
    *x3 = (*x1 + *x2) * .5f;
    *y3 = (*y1 + *y2) * .5f;
    if (*ksk != 1 && *ksk != 11) return 0;
    real dx = *x2 - *x1, dy = *y2 - *y1;
    real s2 = dx * dx + dy * dy;
    if (s2 < 1e-7f) return 0;
    real s = (real)std::sqrt((double)s2);
    real ex = dx / s, ey = dy / s;
    // A chord longer than the diameter is taken as a diameter.
    real q = 4.f * *r__ * *r__ - s2;
    if (q < 0.f) q = 0.f;
    real sh = std::fabs(*r__) - .5f * (real)std::sqrt((double)q);
    sh = r_sign(sh, *r__);
    *x3 += sh * ey;
    *y3 -= sh * ex;
    return 0;
}

int peps_(real *x1, real *y1, real *rd, real *xmd, real *ymd, real *epsv, real *x3, real *y3)
{
    real vx = *x1 - *xmd, vy = *y1 - *ymd;
    real ra = std::fabs(*rd);
    real s1 = *epsv / (2.f * ra);
    real s1q = s1 * s1;
    real c2 = 1.f - 2.f * s1q;
    *x3 = *xmd + c2 * vx;
    *y3 = *ymd + c2 * vy;
    real s2q = 4.f * (s1q - s1q * s1q);
    if (!(s2q >= 1e-36f)) return 0;
    real s2 = r_sign((real)std::sqrt((double)s2q), *rd);
    *x3 -= s2 * vy;
    *y3 += s2 * vx;
    return 0;
}

int wgk_(real *xa, real *ya, real *xb, real *yb, real *rd, real *xmd, real *ymd, integer *kd,
         real *xp, real *yp, real *dw)
{
    const real pi = 3.1415927f, pi2 = 1.5707963f, twopi = 6.2831855f;
    real ax = *xa - *xp, ay = *ya - *yp, bx = *xb - *xp, by = *yb - *yp;
    real s = ax * by - ay * bx, c = ax * bx + ay * by;
    if (std::fabs(s) * 1e-6f >= std::fabs(c)) {
        *dw = s < 0.f ? -pi2 : pi2;
    } else {
        *dw = (real)std::atan((double)(s / c));
        if (c < 0.f) *dw -= r_sign(pi, *dw);
    }
    if (*kd == 0 || *kd == 10) return 0;
    real mx = *xp - *xmd, my = *yp - *ymd;
    if (mx * mx + my * my >= *rd * *rd) return 0;
    real ex = *xb - *xa, ey = *yb - *ya;
    real sm = ax * ey - ex * ay, s3q = ex * ex + ey * ey;
    if (s3q < 1e-4f) return 0;
    if (sm * sm / s3q < 1e-4f) {
        *dw = r_sign(pi, *rd);
        return 0;
    }
    if (*rd * sm > 0.f) return 0;
    *dw -= r_sign(twopi, *dw);
    return 0;
}

}  // extern "C"
