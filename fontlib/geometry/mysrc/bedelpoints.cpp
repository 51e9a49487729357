// Deleting points of a BE outline: curves around a removed point are joined,
// a lone on-curve point between two curves gives way to one fitted curve.
#include "zqedit.h"

#include <cmath>

extern "C" {

// Fits one curve to seven points (on-curve 1, 4 and 7, handles between). xx and yy are written
// only when ista comes back 0, so a caller must test it first.
int mergebe_(real *x, real *y, real *xx, real *yy, integer *ista)
{
    static real sx[22], sy[22], sd[22], tx0, ty0, txn, tyn, d, t, fact, eps, delta;
    static integer n, np, j, i;
    static shortint ke2[5];
    ZqA1<real> X{x}, Y{y};
    *ista = 1;
    vekto_(&X(1), &Y(1), &X(2), &Y(2), &d, &tx0, &ty0);
    // A handle lying on its end point gives no direction, so the next point supplies the tangent.
    if (d == 0.f) vekto_(&X(1), &Y(1), &X(3), &Y(3), &d, &tx0, &ty0);
    vekto_(&X(6), &Y(6), &X(7), &Y(7), &d, &txn, &tyn);
    if (d == 0.f) vekto_(&X(5), &Y(5), &X(7), &Y(7), &d, &txn, &tyn);
    // 21 samples: the three on-curve points at 0, 10 and 20, both curves at
    // t = 0.1 .. 0.9 between them
    sx[1] = X(1);
    sy[1] = Y(1);
    sx[11] = X(4);
    sy[11] = Y(4);
    sx[21] = X(7);
    sy[21] = Y(7);
    for (j = 1; j <= 9; ++j) {
        t = 0.1f * (real)j;
        // n is the index of the curve's first point: 1 for points 1 to 4, 4 for points 4 to 7.
        // With j = 3, t is 0.3 and the samples land in slots 4 and 14.
        n = 1;
        bezfun_(x, y, &n, &t, &sx[1 + j], &sy[1 + j]);
        n = 4;
        bezfun_(x, y, &n, &t, &sx[11 + j], &sy[11 + j]);
    }
    for (i = 1; i <= 20; ++i) sd[i] = std::hypot(sx[i + 1] - sx[i], sy[i + 1] - sy[i]);
    np = 21;
    fact = 1.f;
    eps = 15.f;
    real rx[5], ry[5];
    bezier_(&np, &sx[1], &sy[1], &sd[1], &tx0, &ty0, &txn, &tyn, &fact, &eps, &delta, rx, ry, ke2);
    // Written as a negated test so that a NaN delta is refused too.
    if (!(delta <= 32767.f)) return 0;
    xx[0] = X(1);
    yy[0] = Y(1);
    for (j = 1; j <= 3; ++j) {
        xx[j] = rx[j];
        yy[j] = ry[j];
    }
    *ista = 0;
    return 0;
}

// Extends the selection in selpkt itself, then copies the unselected points to k2, x2 and y2
// contour by contour. The caller's flags are therefore changed on return.
int bedelpoints_(integer *mode, integer *npu, shortint *k1, real *x1, real *y1, shortint *khead,
                 integer *lkhead, integer *selpkt, shortint *k2, real *x2, real *y2)
{
    static integer nsel, ic, idreh, ilage, a, e, st, i, m, first, prv, nxt, fitted, keep;
    static real fx[4], fy[4];
    ZqA1<shortint> K1{k1}, K2{k2};
    ZqA1<real> X1{x1}, Y1{y1}, X2{x2}, Y2{y2};
    ZqA1<integer> S{selpkt};
    const integer n = *npu;
    nsel = 0;
    for (i = 1; i <= n; ++i)
        if (S(i)) ++nsel;
    fitted = 0;
    keep = 0;
    integer fitAfter = 0;  // the selected point the second fitted handle follows
    m = 0;
    for (ic = 1;; ++ic) {
        zq4poi_(khead, &ic, &idreh, &ilage, &a, &e, &st);
        if (st) break;
        if (e < a || e > n) continue;
        const bool closed = X1(a) == X1(e) && Y1(a) == Y1(e);
        if (closed && e > a && (S(a) || S(e))) S(a) = S(e) = 1;  // the pair is one point
        // The first point of a contour carries the start label 12, so its role as corner or handle
        // neighbour is read from the closing point.
        auto lab = [&](integer j) { return j == a ? K1(e) : K1(j); };
        for (i = a + 1; i <= e; ++i) {
            if (!S(i)) continue;
            prv = i - 1;
            nxt = i == e ? a + 1 : i + 1;
            if (nxt > e) nxt = e;
            // A handle never goes alone: its partner is selected with it, which leaves a straight
            // segment.
            if (K1(i) == 14) {
                if (lab(prv) == 14) S(prv) = 1;
                if (lab(nxt) == 14) S(nxt) = 1;
            } else if (lab(prv) == 14 && lab(nxt) == 14) {
                S(prv) = S(nxt) = 1;
                // nsel was counted before the selection grew, so the fit runs only if the caller
                // picked exactly one point.
                if (*mode == 1 && nsel == 1 && i != a && i != e && i - 3 >= a && i + 3 <= e) {
                    integer fs;
                    mergebe_(&X1(i - 3), &Y1(i - 3), fx, fy, &fs);
                    if (fs == 0) {
                        fitted = 1;
                        fitAfter = i + 1;
                    }
                }
                // Visiting the next handle would also select its partner, which must survive as
                // the second handle of the joined curve.
                ++i;  // go on behind the next handle
            }
        }
        // copy the survivors
        first = m + 1;
        for (i = a; i <= e; ++i) {
            if (S(i)) continue;
            ++m;
            K2(m) = K1(i);
            X2(m) = X1(i);
            Y2(m) = Y1(i);
            // With point 10 selected, 9 to 11 vanish and fitAfter is 11. At i = 12 the last two
            // copies are old points 8 and 12, the handles the fit replaces.
            if (fitted && !keep && i == fitAfter + 1 && m > first) {
                X2(m - 1) = fx[1];
                Y2(m - 1) = fy[1];
                X2(m) = fx[2];
                Y2(m) = fy[2];
                keep = 1;
            }
        }
        if (m < first) continue;  // nothing of the contour is left
        // The old start was deleted. A closed contour repeats its new first point at the end,
        // copying the label before 12 overwrites it.
        if (K2(first) != 12) {
            if (closed) {
                ++m;
                K2(m) = K2(first);
                X2(m) = X2(first);
                Y2(m) = Y2(first);
            }
            K2(first) = 12;
            integer last = m;
            stpcorbeqq_(&first, &last, k2, x2, y2);
        }
    }
    *npu = m;
    // The loop above still needs khead for the input contours, so this call has to wait until it
    // ends.
    fkhzq_(k2, x2, y2, npu, khead, lkhead, &st);
    // handles left without a partner
    bool dropped = false;
    for (i = 2; i <= *npu - 1; ++i)
        if (K2(i) == 14 && K2(i - 1) != 14 && K2(i + 1) != 14) {
            K2(i) = 0;
            dropped = true;
        }
    if (dropped) {
        zombies_(npu, k2, x2, y2);
        fkhzq_(k2, x2, y2, npu, khead, lkhead, &st);
    }
    return 0;
}

}  // extern "C"
