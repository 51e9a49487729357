// ZQ smooth move of one point: the curve-point runs on both sides are scaled
// towards their fixed far ends, where the outline stops running the same way
// in x and y.
#include "zqedit.h"

extern "C" {

int winsac_(shortint *k, real *xx, real *yy, integer *koanf, integer *koend, real *x, real *y,
            integer *iz, integer *ianf, integer *iend)
{
    static integer jd, ind, j1, j2, n1, n2, steps, lim;
    static real dx, dy, sx, sy, ex, ey, fx, fy, xold, yold;
    ZqA1<shortint> K{k};
    ZqA1<real> X{xx}, Y{yy};
    const integer a = *koanf, e = *koend;
    auto lab = [&](integer i) { return K(i) == 12 ? K(e) : K(i); };
    // Stepping for the run search (over the closing pair) and for the scaling
    // (through both copies of the start).
    auto adv = [&](integer i, integer d) {
        i += d;
        if (i < a) i = e - 1;
        if (i > e) i = a + 1;
        return i;
    };
    auto step = [&](integer i, integer d) {
        i += d;
        if (i < a) i = e;
        if (i > e) i = a;
        return i;
    };
    *ianf = *iend = *iz;
    if (e - a < 2) {
        X(*iz) = *x;
        Y(*iz) = *y;
        return 0;
    }
    xold = X(*iz);
    yold = Y(*iz);
    lim = 2 * (e - a + 2);
    for (jd = -1; jd <= 1; jd += 2) {
        ind = adv(*iz, jd);
        if (lab(ind) != 14) continue;
        j1 = *iz;
        j2 = ind;
        dx = X(j2) - X(j1);
        dy = Y(j2) - Y(j1);
        for (steps = 0; steps < lim; ++steps) {
            n1 = adv(j1, jd);
            n2 = adv(j2, jd);
            sx = X(n2) - X(n1);
            sy = Y(n2) - Y(n1);
            if (!(dx * sx > 0.f && dy * sy > 0.f)) break;
            j1 = n1;
            j2 = n2;
            if (lab(j2) != 14) break;
        }
        ex = X(j2);
        ey = Y(j2);
        if (!runScale(ex, ey, xold, yold, *x, *y, &fx, &fy)) continue;
        if (jd < 0)
            *ianf = j2;
        else
            *iend = j2;
        integer i = step(*iz, jd);
        for (steps = 0; i != j2 && steps < lim; ++steps, i = step(i, jd)) {
            X(i) = (X(i) - ex) * fx + ex;
            Y(i) = (Y(i) - ey) * fy + ey;
        }
    }
    moveWithTwin(xx, yy, *iz, a, e, *x, *y);
    return 0;
}

}  // extern "C"
