// Removal of double points: consecutive points closer than a tolerance are
// merged into one, closed contours stay closed.
#include "zqkern.h"

extern "C" {

// Walks the outline once, merging a point with its follower when they are close and their labels
// allow it. After a merge the index stays, so the merged point is tested against its new follower.
int dopp_(integer *zqtot, shortint *ke, real *x, real *y, real *tdo)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y};
    real t2 = *tdo * *tdo;
    integer i = 1;
    while (i < *zqtot) {
        integer n = *zqtot;
        real dx = X(i + 1) - X(i), dy = Y(i + 1) - Y(i);
        real d2 = dx * dx + dy * dy;
        if (d2 > t2) {
            ++i;
            continue;
        }
        integer a = K(i), b = K(i + 1);
        bool merge;
        if (a == b && d2 < t2) {
            merge = true;
        } else {
            // A contour's last point is not merged with the next start, nor a start with a corner,
            // as 12 + 13 is 25.
            merge = (a + b >= 26 && b != 12);
            if (merge && b == 13) K(i) = 13;
        }
        if (!merge) {
            ++i;
            continue;
        }
        // Two tangent points (15 + 15) become a curve point, a curve and a tangent point (14 + 15)
        // a tangent point.
        if (a + b == 30)
            K(i) = 14;
        else if (a + b == 29)
            K(i) = 15;
        if (a + b == 24) {
            X(i) = X(i + 1);
            Y(i) = Y(i + 1);
        } else {
            X(i) = (X(i) + X(i + 1)) * 0.5f;
            Y(i) = (Y(i) + Y(i + 1)) * 0.5f;
        }
        if (a == 12) {
            // the last point of this contour follows the start
            integer e = i + 1;
            while (e + 1 <= n && K(e + 1) != 12) ++e;
            if (e > i + 1) {
                X(e) = X(i);
                Y(e) = Y(i);
            }
        }
        // The merged point now ends its contour, so the start is moved onto it.
        if (i + 1 == n || (i + 2 <= n && K(i + 2) == 12)) {
            integer s = i;
            while (s > 1 && K(s) != 12) --s;
            if (K(s) == 12) {
                X(s) = X(i);
                Y(s) = Y(i);
            }
        }
        for (integer m = i + 1; m < n; ++m) {
            K(m) = K(m + 1);
            X(m) = X(m + 1);
            Y(m) = Y(m + 1);
        }
        *zqtot = n - 1;
    }
    return 0;
}

}  // extern "C"
