// Collinear point removal on a written result: corner and tangent points on
// the straight line between their neighbours go, contour starts included.
#include "kont.h"

#include <cmath>

namespace {

// Point p lies on the segment from u to v (within 0.2 across, between them).
bool onseg(real px, real py, real ux, real uy, real vx, real vy)
{
    real dx = ux - vx, dy = uy - vy;
    real q = dx * dx + dy * dy;
    // Coincident neighbours define no direction; leaving here also avoids dividing by a zero
    // length.
    if (q < 1e-6f) return false;
    real dnn = (real)std::sqrt((double)q);
    real ex = dx / dnn, ey = dy / dnn;
    // (ex, ey) is the unit vector from v to u, so dpq is the distance across the line and dpl the
    // distance along it, counted from v.
    real dpq = ex * (py - vy) - ey * (px - vx);
    if (std::fabs(dpq) > .2f) return false;
    real dpl = ey * (py - vy) + ex * (px - vx);
    return dpl >= 0.f && dpl <= dnn;
}

void removeat(integer i, integer *zqtot, shortint *ke, real *x, real *y)
{
    for (integer j = i; j < *zqtot; ++j) {
        ke[j - 1] = ke[j];
        x[j - 1] = x[j];
        y[j - 1] = y[j];
    }
    --*zqtot;
}

}  // namespace

extern "C" {

int elmeck_(integer *zqtot, shortint *ke, real *x, real *y)
{
    auto K = [&](integer i) -> shortint & { return ke[i - 1]; };
    auto X = [&](integer i) -> real & { return x[i - 1]; };
    auto Y = [&](integer i) -> real & { return y[i - 1]; };
    integer i = 1;
    while (i + 1 <= *zqtot) {
        integer a = K(i), b = K(i + 1);
        if (a == 14 || (b != 13 && b != 15)) {
            ++i;
            continue;
        }
        if (a == 13 || a == 15) {
            if (i == 1 || K(i - 1) == 14 ||
                !onseg(X(i), Y(i), X(i - 1), Y(i - 1), X(i + 1), Y(i + 1))) {
                ++i;
                continue;
            }
            // i stays put after a removal, so the point that moved down is tested against the same
            // predecessor.
            removeat(i, zqtot, ke, x, y);
            continue;
        }
        if (a == 12) {
            // c ends on the contour's last point and u is the one before it. With start (5,0),
            // next (10,0) and u (0,0), the start lies on the segment and can go.
            integer c = i + 1;
            while (c + 1 <= *zqtot && K(c + 1) != 12) ++c;
            integer u = c - 1;
            if (K(c) != 13 || u <= i + 1 || (K(u) != 13 && K(u) != 15) ||
                !onseg(X(i), Y(i), X(u), Y(u), X(i + 1), Y(i + 1))) {
                ++i;
                continue;
            }
            // A corner after the start becomes the new start, and the closing point moves with it.
            // A tangent point keeps its label 15 instead: the start moves back to u and the old
            // closing point is dropped, so u closes the contour.
            if (b == 13) {
                X(c) = X(i + 1);
                Y(c) = Y(i + 1);
                K(c) = 13;
                removeat(i, zqtot, ke, x, y);
                K(i) = 12;
            } else {
                X(i) = X(u);
                Y(i) = Y(u);
                removeat(c, zqtot, ke, x, y);
            }
            continue;
        }
        ++i;
    }
    return 0;
}

}  // extern "C"
