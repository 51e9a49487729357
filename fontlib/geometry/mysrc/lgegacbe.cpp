// BE smooth move of one point: the curve stretches on both sides bend with
// it, up to the first straight segment, a segment turning the other way in x
// or y, or a join bent by more than 10 degrees.
#include "zqedit.h"

extern "C" {

// Handles both directions from point ipu in turn; on each side the far end of the stretch stays
// fixed and the points between are scaled. modified is set to 1 for the moved points and 0 for the
// others.
int lgegacbe_(shortint *kk, real *xx, real *yy, integer *koanf, integer *koend, real *x, real *y,
              integer *ipu, integer *modified)
{
    // Static variables are shared by all calls, so two calls must not run at the same time.
    static integer irich, nb, h1, h2, nn, j1, j2, p, q, after, steps, lim, i;
    static real dx, dy, cx, cy, ex, ey, fx, fy, xold, yold, bend;
    const real wmin = 0.1745329f;
    ZqA1<shortint> K{kk};
    ZqA1<real> X{xx}, Y{yy};
    ZqA1<integer> M{modified};
    integer a = *koanf, e = *koend;
    auto nxt = [&](integer ind, integer r) {
        integer n = ind;
        nextpkt_(&a, &e, &r, &ind, &n);
        return n;
    };
    // The start's label 12 says nothing about its segment; the closing point has it.
    auto lab = [&](integer j) { return K(j) == 12 ? K(e) : K(j); };
    for (i = a; i <= e; ++i) M(i) = 0;
    M(*ipu) = 1;
    xold = X(*ipu);
    yold = Y(*ipu);
    // Stops the walks on a contour made of curves alone, which would otherwise go round forever.
    lim = 2 * (e - a + 2);
    for (irich = -1; irich <= 1; irich += 2) {
        nb = nxt(*ipu, irich);
        if (lab(nb) != 14) continue;
        // A curve takes three steps, two control points and the end point, so ipu must itself be a
        // curve end.
        h1 = nb;
        h2 = nxt(h1, irich);
        nn = nxt(h2, irich);
        dx = X(nn) - X(*ipu);
        dy = Y(nn) - Y(*ipu);
        j1 = nn;
        j2 = nn;
        for (steps = 0; steps < lim; ++steps) {
            p = nxt(j1, irich);
            if (lab(p) != 14) {
                j2 = j1;  // a straight segment follows
                break;
            }
            q = nxt(p, irich);
            j2 = nxt(q, irich);
            cx = X(j2) - X(j1);
            cy = Y(j2) - Y(j1);
            // Both products must be positive, so a segment without any extent in x or y also ends
            // the stretch at j1.
            if (!(cx * dx > 0.f && cy * dy > 0.f)) {
                j2 = j1;
                break;
            }
            after = nxt(j2, irich);
            if (lab(after) != 14) break;
            if (j2 == a || j2 == e)
                bewink_(kk, xx, yy, &e, &a, &bend);
            else
                bewink_(kk, xx, yy, &j2, &j2, &bend);
            if (bend > wmin) break;
            j1 = j2;
        }
        ex = X(j2);
        ey = Y(j2);
        if (!runScale(ex, ey, xold, yold, *x, *y, &fx, &fy)) continue;
        i = nxt(*ipu, irich);
        for (steps = 0; i != j2 && steps < lim; ++steps, i = nxt(i, irich)) {
            // With the fixed end at 100 and a factor of 0.9, a point at 60 goes to 64.
            X(i) = (X(i) - ex) * fx + ex;
            Y(i) = (Y(i) - ey) * fy + ey;
            M(i) = 1;
            if (i == e) {
                X(a) = X(e);
                Y(a) = Y(e);
                M(a) = 1;
            }
        }
    }
    // Done last, since both passes need the old position of ipu.
    moveWithTwin(xx, yy, *ipu, a, e, *x, *y);
    return 0;
}

}  // extern "C"
