// Smooth-point recognition in cubic Bezier outlines: an on-curve point next
// to a control point is smooth when the outline bends there by less than
// 5 degrees, otherwise it is a corner.
#include "zqkern.h"

#include <cmath>

extern "C" {

void autofindsa_(shortint *ke, real *x, real *y, shortint *khead)
{
    for (integer icon = 1;; ++icon) {
        integer idreh, ilage, a, e, st;
        zq4poi_(khead, &icon, &idreh, &ilage, &a, &e, &st);
        if (st) break;
        if (e <= a) continue;
        for (integer j = a + 1; j <= e; ++j) {
            shortint &lab = ke[j - 1];
            if (lab == 15) lab = 13;
            if (lab != 13) continue;
            shortint prev = ke[j - 2];
            shortint next = (j == e) ? ke[a] : (j + 1 <= e ? ke[j] : (shortint)0);
            if (prev != 14 && next != 14) continue;
            real phi;
            integer ii = j, jj = j;
            if (j == e) {
                ii = e;
                jj = a;
            } else if (j + 2 > e && ke[j] == 14) {
                // a control point at the contour's end cannot be followed by two more
                continue;
            }
            bewink_(ke, x, y, &ii, &jj, &phi);
            real deg = std::fabs(phi) * 180.f / 3.1415f;
            if (deg < 5.f) lab = 15;
        }
    }
}

}  // extern "C"
