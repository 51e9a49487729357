// Point lookup, insertion and the contour table of the straight cut.
#include <cmath>

#include "zqdisco.h"

extern "C" {

// Keeps the smallest squared distance; the strict comparison leaves the lowest index among equally
// near points. With an empty range, or no point nearer than 100000 units, ipu is 0 and delta comes
// back as 100000.
int locnex_(integer *ipa, integer *ipe, real *x, real *y, real *xpu, real *ypu, real *delta,
            integer *ipu)
{
    double bound = 1e10;
    *ipu = 0;
    for (integer i = *ipa; i <= *ipe; ++i) {
        const double dx = (double)x[i - 1] - *xpu, dy = (double)y[i - 1] - *ypu, d = dx * dx + dy * dy;
        if (d < bound) {
            bound = d;
            *ipu = i;
        }
    }
    *delta = (real)std::sqrt(bound);
    return 0;
}

int zqlocind_(real *xx, real *yy, real *x, real *y, integer *nko, integer *ikopu,
              integer *lvisko, integer *ipu, integer *ikon, integer *istat)
{
    real bound = 4e7f;
    *ipu = 0;
    for (integer c = 1; c <= *nko; ++c) {
        if (!lvisko[c - 1]) continue;
        // ikopu holds last-point indices, so a contour starts one behind its predecessor's end.
        integer a = c > 1 ? ikopu[c - 2] + 1 : 1, e = ikopu[c - 1], ip;
        real d;
        locnex_(&a, &e, x, y, xx, yy, &d, &ip);
        if (ip > 0 && d < bound) {
            bound = d;
            *ipu = ip;
            *ikon = c;
        }
    }
    *istat = *ipu > 0 ? 0 : 1;
    return 0;
}

int inpunkt_(shortint *k, real *x, real *y, integer *kneu, real *xneu, real *yneu,
             integer *inach, integer *zqtot)
{
    // Runs from the top down so that no point is overwritten before it has moved. An inach of 0
    // inserts in front of the first point.
    for (integer i = *zqtot; i > *inach; --i) {
        k[i] = k[i - 1];
        x[i] = x[i - 1];
        y[i] = y[i - 1];
    }
    k[*inach] = (shortint)*kneu;
    x[*inach] = *xneu;
    y[*inach] = *yneu;
    ++*zqtot;
    return 0;
}

int bukopu_(integer *zqtot, shortint *k, integer *nbuc, integer *nko, integer *ikopu)
{
    *nbuc = 1;
    integer n = 0;
    for (integer i = 1; i <= *zqtot; ++i) n += k[i - 1] == 12;
    *nko = n;
    if (n == 0) return 0;
    integer c = 0;
    // A label 12 at point i closes the previous contour at i - 1: with 12 at points 1 and 5 of 9
    // the table becomes 4, 9.
    for (integer i = 2; i <= *zqtot; ++i)
        if (k[i - 1] == 12) ikopu[c++] = i - 1;
    ikopu[n - 1] = *zqtot;
    return 0;
}

}  // extern "C"
