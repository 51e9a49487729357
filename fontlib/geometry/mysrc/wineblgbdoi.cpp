// Point insertion and segment kinds on the BE segment nearest to a position
// (0-based).
#include "zqedit.h"

#include <cstring>

namespace {

// Shifts the points from index from onwards up by by places. The count is left to the caller, and
// the arrays must have space for n + by points.
void makeRoom(integer n, shortint *k, real *x, real *y, integer from, integer by)
{
    if (n - from > 0) {
        std::memmove(k + from + by, k + from, sizeof(shortint) * (size_t)(n - from));
        std::memmove(x + from + by, x + from, sizeof(real) * (size_t)(n - from));
        std::memmove(y + from + by, y + from, sizeof(real) * (size_t)(n - from));
    }
}

}  // namespace

void beStraightToCurve(integer *npu, shortint *k, real *x, real *y, integer ind)
{
    // Both ends are saved first, because makeRoom moves the end point. Control points at one and
    // two thirds keep the curve on the straight line: 0 to 9 gives 3 and 6.
    const real x0 = x[ind], y0 = y[ind], x3 = x[ind + 1], y3 = y[ind + 1];
    makeRoom(*npu, k, x, y, ind + 1, 2);
    k[ind + 1] = k[ind + 2] = 14;
    x[ind + 1] = x0 + (x3 - x0) / 3.f;
    y[ind + 1] = y0 + (y3 - y0) / 3.f;
    x[ind + 2] = x0 + 2.f * (x3 - x0) / 3.f;
    y[ind + 2] = y0 + 2.f * (y3 - y0) / 3.f;
    *npu += 2;
}

extern "C" {

// Adds a point without changing the outline: a curve is split at t, a straight segment gets the
// point computed by abstax1_. If no segment is found, nothing changes. The static locals make the
// routine unfit for concurrent calls.
int wineblgbdoi_(integer *npu, shortint *k, real *x, real *y, real *xneu, real *yneu)
{
    static integer ind, st;
    static real t, xn[5], yn[5];
    findindex_(npu, k, x, y, xneu, yneu, &t, &ind, &st);
    if (st != 0 || ind < 0 || ind + 1 >= *npu) return 0;
    if (k[ind + 1] == 14 && ind + 3 < *npu) {
        bhcastelnew_(&x[ind], &y[ind], &t, xn, yn);
        // Five points replace the two control points, so the rest moves by 3. For ind = 4 they
        // fill 5 to 9, with the tangent point (15) at 7 and the old end at 10.
        makeRoom(*npu, k, x, y, ind + 3, 3);
        static const shortint labs[5] = {14, 14, 15, 14, 14};
        for (int j = 0; j < 5; ++j) {
            k[ind + 1 + j] = labs[j];
            x[ind + 1 + j] = xn[j];
            y[ind + 1 + j] = yn[j];
        }
        *npu += 3;
        return 0;
    }
    real ab, cf, sf, xp, yp;
    abstax1_(xneu, yneu, &x[ind], &y[ind], &x[ind + 1], &y[ind + 1], &ab, &cf, &sf, &xp, &yp, &st);
    if (st != 0) return 0;
    makeRoom(*npu, k, x, y, ind + 1, 1);
    k[ind + 1] = 13;
    x[ind + 1] = xp;
    y[ind + 1] = yp;
    *npu += 1;
    return 0;
}

// Toggles the nearest segment between straight and curve.
int eblgbkes_(integer *npu, shortint *k, real *x, real *y, real *xneu, real *yneu)
{
    static integer ind, st, last;
    static real t;
    findindex_(npu, k, x, y, xneu, yneu, &t, &ind, &st);
    if (st != 0 || ind < 0 || ind + 1 >= *npu) return 0;
    if (k[ind + 1] != 14) {
        beStraightToCurve(npu, k, x, y, ind);
        return 0;
    }
    if (ind + 3 >= *npu) return 0;
    k[ind + 1] = k[ind + 2] = 0;
    // With the curve gone, a tangent point at either end has lost its partner and becomes a corner
    // (13).
    if (k[ind + 3] == 15) k[ind + 3] = 13;
    if (k[ind] == 15) k[ind] = 13;
    if (k[ind] == 12) {
        // the closing copy: the last point before the next contour start
        last = ind + 1;
        while (last < *npu && k[last] != 12) ++last;
        --last;
        if (last > ind && k[last] == 15) k[last] = 13;
    }
    zombies_(npu, k, x, y);
    return 0;
}

}  // extern "C"
