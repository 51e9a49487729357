// Point search on outlines (nearest point, nearest Bezier segment) and the
// area moments of a closed polygon.
#include "zqkern.h"

#include <cmath>

extern "C" {

// Searches and measures outlines held in 0-based arrays. The two point searches compare squared
// distances, keep the first of equals and take the root only at the end; an index of -1 means
// nothing was found, and the distance then has no meaning. findindex_ walks contour by contour,
// measuring lines directly and curves through distpointbezier. gauss_ stands apart and sums its
// moments edge by edge.
integer nearestpoint(integer zqtot, shortint *k, real *x, real *y, real *px, real *py,
                     real *dist)
{
    *dist = 0.f;
    integer best = -1;
    real bound = 1e9f;
    for (integer i = 0; i < zqtot; ++i) {
        real dx = x[i] - *px, dy = y[i] - *py, d2 = dx * dx + dy * dy;
        if (d2 < bound) {
            bound = d2;
            best = i;
        }
    }
    *dist = std::sqrt(bound);
    return best;
}

integer nearestpointsel(integer *selected, integer zqtot, shortint *k, real *x, real *y,
                        real *px, real *py, real *dist)
{
    *dist = 0.f;
    integer best = -1;
    real bound = 1e9f;
    for (integer i = 0; i < zqtot; ++i) {
        // Unselected points are passed over before measuring, so -1 also results when nothing is
        // selected.
        if (!selected[i]) continue;
        real dx = x[i] - *px, dy = y[i] - *py, d2 = dx * dx + dy * dy;
        if (d2 < bound) {
            bound = d2;
            best = i;
        }
    }
    *dist = std::sqrt(bound);
    return best;
}

// Bisects t on the sign of the tangential offset: a positive value moves the lower bound up, so
// after 0.5 comes 0.75, otherwise 0.25.
int distpointbezier(real *xp, real *yp, real *x1, real *y1, real *x2, real *y2, real *x3,
                    real *y3, real *x4, real *y4, real *t, real *delrad, real *deltan)
{
    // The starting prev lies outside 0 to 1, so the first pass cannot look like a repeated t.
    real lo = 0.f, hi = 1.f, tt = 0.5f, prev = 100.f;
    real dr = 0.f, dt = 0.f;
    for (int evals = 0; evals < 49; ++evals) {
        distance_(x1, x2, x3, x4, y1, y2, y3, y4, xp, yp, &tt, &dr, &dt);
        // Once the bounds are neighbouring floats the midpoint repeats, and further halving gains
        // nothing.
        bool last = (tt == prev);
        if (dt > 0.f)
            lo = tt;
        else
            hi = tt;
        prev = tt;
        tt = (lo + hi) * 0.5f;
        if (last) break;
    }
    *t = tt;
    *delrad = dr;
    *deltan = dt;
    return 0;
}

int findindex_(integer *zqtot, shortint *k, real *x, real *y, real *xp, real *yp,
               real *tresult, integer *index, integer *status)
{
    *status = 1;
    *index = -1;
    *tresult = 0.f;
    integer n = *zqtot;
    // The best value is a squared distance shared by lines and curves, so both compete on the same
    // scale.
    real best = 1e20f;
    integer search = 0;
    while (search < n) {
        integer a, e;
        getkoanfkoend(n, k, search, &a, &e);
        if (a < 0) break;
        integer i = a;
        while (i < e) {
            // The code of the following point tells the kind: 13 or 15 ends a line, one step on;
            // otherwise four points form a cubic, three steps on.
            if (k[i + 1] == 13 || k[i + 1] == 15) {
                real ab, cf, sf;
                integer st;
                abstax_(xp, yp, &x[i], &y[i], &x[i + 1], &y[i + 1], &ab, &cf, &sf, &st);
                if (st == 0 && ab * ab < best) {
                    *index = i;
                    best = ab * ab;
                }
                i += 1;
                continue;
            }
            if (i + 3 > e) break;  // truncated cubic at the contour end
            // A Bezier curve stays inside the box of its control points, so a box farther away
            // than the best hit rules the curve out.
            real bx0 = x[i], bx1 = x[i], by0 = y[i], by1 = y[i];
            for (int q = 1; q <= 3; ++q) {
                if (x[i + q] < bx0) bx0 = x[i + q];
                if (x[i + q] > bx1) bx1 = x[i + q];
                if (y[i + q] < by0) by0 = y[i + q];
                if (y[i + q] > by1) by1 = y[i + q];
            }
            bool inbox = *xp >= bx0 && *xp <= bx1 && *yp >= by0 && *yp <= by1;
            auto near = [&](real a1, real b1) { return (a1 - b1) * (a1 - b1) <= best; };
            // The test leans towards looking: a point outside the box but within the best distance
            // of it is also that close to the line of some box edge.
            bool look = inbox || near(*xp, bx0) || near(*xp, bx1) || near(*yp, by0) ||
                        near(*yp, by1) || near(*xp, by0) || near(*xp, by1) || near(*yp, bx0) ||
                        near(*yp, bx1);
            if (look) {
                real t, dr, dt;
                distpointbezier(xp, yp, &x[i], &y[i], &x[i + 1], &y[i + 1], &x[i + 2],
                                &y[i + 2], &x[i + 3], &y[i + 3], &t, &dr, &dt);
                // Only a true perpendicular foot counts. When the bisection runs into an end of
                // the curve, a tangential offset remains and the segment is rejected.
                if (std::fabs(dt) < 0.01f && dr * dr < best) {
                    *index = i;
                    *tresult = t;
                    best = dr * dr;
                }
            }
            i += 3;
        }
        search = e + 1;
    }
    *status = *index >= 0 ? 0 : 1;
    return 0;
}

int gauss_(integer *ianz, real *x, real *y, real *a, real *xs, real *ys, real *alpha,
           real *ri1, real *ri2, integer *ist)
{
    integer n = *ianz;
    if (n < 1) {
        *ist = 1;
        return 0;
    }
    double A2 = 0., Sx = 0., Sy = 0., Ixx = 0., Iyy = 0., Ixy = 0.;
    for (integer i = 0; i < n; ++i) {
        // The polygon is closed over point 1 without writing into the arrays.
        integer j = (i + 1 < n) ? i + 1 : 0;
        double xi = x[i], yi = y[i], xj = x[j], yj = y[j];
        // Twice the signed area of the triangle with the origin, positive for counterclockwise
        // edges. The square (0,0), (2,0), (2,2), (0,2) gives 0, 4, 4, 0, so the area is 4 and the
        // centroid x is 24 / 24 = 1.
        double cr = xi * yj - xj * yi;
        A2 += cr;
        Sx += cr * (xi + xj);
        Sy += cr * (yi + yj);
        Ixx += cr * (yi * yi + yi * yj + yj * yj);
        Iyy += cr * (xi * xi + xi * xj + xj * xj);
        Ixy += cr * (xi * yi + xj * yj + (xi * yj + xj * yi) / 2.);
    }
    double ar = A2 / 2.;
    // Tested after rounding to real, before the divisions by the area; a, xs and ys are not
    // written in this case.
    if ((real)ar == 0.f) {
        *ist = 1;
        return 0;
    }
    *a = (real)ar;
    double cx = Sx / (6. * ar), cy = Sy / (6. * ar);
    *xs = (real)cx;
    *ys = (real)cy;
    double Ix = Ixx / 12., Iy = Iyy / 12., P = -Ixy / 12.;
    // The parallel axis theorem moves the moments from the origin to the centroid. P carries the
    // product of inertia with its sign reversed, hence the plus.
    double Pc = P + ar * cx * cy, Ixc = Ix - ar * cy * cy, Iyc = Iy - ar * cx * cx;
    double z1 = (Ixc + Iyc) / 2., z2 = (Ixc - Iyc) / 2.;
    // With equal moments the doubled angle is set to a right angle, which makes alpha a quarter of
    // pi, in radians.
    double a2 = (Ixc == Iyc) ? 3.1415927 / 2. : std::atan2(2. * Pc, Ixc - Iyc);
    // Half the difference of the principal moments: a centred rectangle 4 wide and 2 high has 2.67
    // and 10.67, so z1 is 6.67, z is 4, and ri1 becomes 10.67.
    double z = Pc * std::sin(a2) + z2 * std::cos(a2);
    *ri1 = (real)(z1 + z);
    *ri2 = (real)(z1 - z);
    *alpha = (real)(a2 / 2.);
    return 0;
}

}  // extern "C"
