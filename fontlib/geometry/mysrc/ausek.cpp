// Marks the corners a rounding treats: convex corners 113, concave 213 by
// the turn limits and radii of the contour's kind, and two neighbouring
// convex corners at a distance within the double-corner limits as a pair
// (+1000 on the first, +2000 on the second).
#include "zqround.h"

#include <cmath>

extern "C" {

// Labels corners in place, contour by contour: one pass compares the turn at each point labelled
// 13 with the limits and pairs it with its predecessor, and a last step pairs across the contour's
// closing point. The header supplies the point range, position and direction, and iset can switch
// a contour to the other kind's limits.
int ausek_(shortint *ke, real *x, real *y, integer *zqtot, shortint *khead, real *raus,
           real *rin, real *cu, real *ug, real *og, integer *iset)
{
    (void)zqtot;
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y};
    ZqA1<shortint> H{khead};
    const real rad = 0.0174533f;
    real cuu = std::cos(cu[1] * rad), suu = std::sin(cu[0] * rad);
    real cuui = std::cos(cu[3] * rad), suui = std::sin(cu[2] * rad);
    integer n = ((integer)H(1) * 2048 + H(2) - 2) / 6;
    for (integer icon = 1; icon <= n; ++icon) {
        integer idreh, ilage, a, e, st;
        zq4poi_(khead, &icon, &idreh, &ilage, &a, &e, &st);
        if (st != 0 || e - a <= 2) continue;
        integer fakt = (ilage % 2 == 0) ? 1 : -1;
        if (icon <= 1000 && iset[icon - 1] == 1) fakt = -fakt;
        integer dreh = (idreh >= 1) ? fakt : -fakt;
        real cl = fakt > 0 ? cuu : cuui, sl = fakt > 0 ? suu : suui;
        real ro = fakt > 0 ? raus[0] : raus[1], ri = fakt > 0 ? rin[0] : rin[1];
        real d1 = 0.f, c1, s1, d2 = 0.f, c2, s2;
        for (integer i = a + 1; i <= e; ++i) {
            // The last point repeats the first, so its successor is a + 1.
            integer i2 = (i >= e) ? a + 1 : i + 1;
            if (K(i) == 13) {
                vekto_(&X(i - 1), &Y(i - 1), &X(i), &Y(i), &d1, &c1, &s1);
                vekto_(&X(i), &Y(i), &X(i2), &Y(i2), &d2, &c2, &s2);
                real ca = c1 * c2 + s1 * s2;
                if (ca >= cl) {
                    // dreh makes a convex turn positive whichever way the contour runs. A radius
                    // of 0 leaves that kind of corner unmarked.
                    real sa = (real)dreh * (c1 * s2 - s1 * c2);
                    if (ro != 0.f && sa > sl) K(i) = 113;
                    if (ri != 0.f && sa < -sl) K(i) = 213;
                }
            } else {
                pabst_(&X(i - 1), &Y(i - 1), &X(i), &Y(i), &d1);
                pabst_(&X(i), &Y(i), &X(i2), &Y(i2), &d2);
            }
            // The labels must be equal, so a corner already paired is not used again: three close
            // corners 113, 113, 113 become 1113, 2113, 113. The limits ug and og are compared with
            // squared distances.
            if (K(i) > 100 && K(i) < 200 && K(i - 1) == K(i) && *ug <= d1 * d1 &&
                d1 * d1 <= *og) {
                K(i) = (shortint)(K(i) + 2000);
                if (K(i - 1) < 1000) K(i - 1) = (shortint)(K(i - 1) + 1000);
            }
        }
        // Here d2 is still the distance from the last point to a + 1, as the loop left it.
        integer le = K(e), l1 = K(a + 1);
        if (le > 100 && le == l1 && le != 213 && (fakt > 0 || le < 200) && *ug <= d2 * d2 &&
            d2 * d2 <= *og) {
            K(e) = (shortint)(K(e) + 1000);
            K(a + 1) = (shortint)(K(a + 1) + 2000);
        }
    }
    return 0;
}

}  // extern "C"
