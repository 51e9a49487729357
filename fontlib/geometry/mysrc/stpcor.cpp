// Start-point correction of closed contours and in-place array rotation.
#include "zqkern.h"

#include <algorithm>

extern "C" {

// The bounds and ianew are 1-based and inclusive; the element at ianew lands at ianf and those
// before it wrap to the end. With 2, 5 and 4, a b c d e becomes a d e b c. An ianew at or before
// ianf, or beyond iend, changes nothing.
int rotii2_(integer *ianf, integer *iend, integer *ianew, shortint *iarr)
{
    if (*ianew <= *ianf || *ianew > *iend) return 0;
    std::rotate(iarr + *ianf - 1, iarr + *ianew - 1, iarr + *iend);
    return 0;
}

int rotir4_(integer *ianf, integer *iend, integer *ianew, real *xarr)
{
    if (*ianew <= *ianf || *ianew > *iend) return 0;
    std::rotate(xarr + *ianf - 1, xarr + *ianew - 1, xarr + *iend);
    return 0;
}

// Rotates the closed contour a..e to start at point ineu: the old start
// takes the closing point's label, the closing point becomes a copy of the
// new start, which is labelled 12.
int rotcont_(integer *koanf, integer *koend, integer *ineu, shortint *k, real *x, real *y)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    integer a = *koanf, e = *koend;
    // The closing point holds the start's real label, as the start itself carries 12. It must go
    // into K(a) before the rotation, which turns the old start into an inner point and leaves out
    // the duplicate at e.
    K(a) = K(e);
    integer last = e - 1;
    rotii2_(&a, &last, ineu, k);
    rotir4_(&a, &last, ineu, x);
    rotir4_(&a, &last, ineu, y);
    K(e) = K(a);
    X(e) = X(a);
    Y(e) = Y(a);
    K(a) = 12;
    return 0;
}

static void rotate_to(integer a, integer e, integer ineu, shortint *k, real *x, real *y)
{
    rotcont_(&a, &e, &ineu, k, x, y);
}

int stpcor_(integer *koanf, integer *koend, shortint *k, real *x, real *y)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    integer a = *koanf, e = *koend;
    if (e <= a) return 0;
    if (X(a) != X(e) || Y(a) != Y(e)) return 0;
    shortint kstart = K(e);
    if (kstart == 13) return 0;
    integer ineu = 0;
    // An inner 13 is preferred, then a 15 followed by another 15, then a reversal in x or y. A
    // start that already meets the test in hand stays.
    for (integer i = a + 1; i <= e - 1 && !ineu; ++i)
        if (K(i) == 13) ineu = i;
    if (!ineu) {
        if (kstart == 15 && K(a + 1) == 15) return 0;
        for (integer i = a + 1; i <= e - 1 && !ineu; ++i)
            if (K(i) == 15 && K(i + 1) == 15) ineu = i;
    }
    if (!ineu) {
        for (integer i = a; i <= e; ++i)
            if (K(i) < 0) return 0;
        if (e - a < 2) return 0;
        real dx0 = X(e) - X(e - 1), dy0 = Y(e) - Y(e - 1);
        real dx1 = X(a + 1) - X(a), dy1 = Y(a + 1) - Y(a);
        // A negative product means x or y reverses at the start, which is then kept. A zero step
        // gives a zero product and counts as no reversal.
        if (dx0 * dx1 < 0.f || dy0 * dy1 < 0.f) return 0;
        dx0 = dx1;
        dy0 = dy1;
        for (integer i = a + 1; i <= e - 1; ++i) {
            dx1 = X(i + 1) - X(i);
            dy1 = Y(i + 1) - Y(i);
            if (dx0 * dx1 < 0.f || dy0 * dy1 < 0.f) {
                ineu = i;
                break;
            }
            dx0 = dx1;
            dy0 = dy1;
        }
        if (!ineu) return 0;
    }
    rotate_to(a, e, ineu, k, x, y);
    return 0;
}

// stpcor_ keeps the point count and leaves 12 on each contour's first point, so this walk can go
// on over the arrays it has just rotated.
int corstp_(integer *zqtot, shortint *k, real *x, real *y)
{
    ZqA1<shortint> K{k};
    integer n = *zqtot;
    if (n < 1) return 0;
    integer start = 1;
    for (integer i = 2; i <= n; ++i) {
        if (K(i) == 12) {
            integer e = i - 1;
            stpcor_(&start, &e, k, x, y);
            start = i;
        } else if (i == n) {
            integer e = n;
            stpcor_(&start, &e, k, x, y);
        }
    }
    return 0;
}

// Here a single 15 is enough for a start, and there is no search for reversals.
int stpcorbeqq_(integer *koanf, integer *koend, shortint *k, real *x, real *y)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    integer a = *koanf, e = *koend;
    if (e <= a) return 0;
    if (X(a) != X(e) || Y(a) != Y(e)) return 0;
    shortint kstart = K(e);
    if (kstart == 13) return 0;
    integer ineu = 0;
    for (integer i = a + 1; i <= e - 1 && !ineu; ++i)
        if (K(i) == 13) ineu = i;
    if (!ineu) {
        if (kstart == 15) return 0;
        for (integer i = a + 1; i <= e - 1 && !ineu; ++i)
            if (K(i) == 15) ineu = i;
    }
    if (!ineu) ineu = a;  // empty rotation: the contour keeps its points
    rotate_to(a, e, ineu, k, x, y);
    return 0;
}

}  // extern "C"
