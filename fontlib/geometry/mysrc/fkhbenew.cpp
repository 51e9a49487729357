// Contour header of a BE outline with the nesting levels taken from the
// flattened curves: the control polygon of a Bezier contour can reach
// outside its curve and fake a containment.  Also the flattening and the
// unit-step subdivision used for it.
#include "zqkern.h"

#include <cmath>
#include <vector>

namespace {

// Builds the standard header with fkhzq_ and then replaces its nesting levels by those of a dense
// polygon of the real curves. corkheadbe_ scales the outline, beve_ flattens its cubics, splitvec_
// cuts the edges into steps shorter than 1, and fkhzq1000_ builds a second header from the result,
// of which just the levels are taken over. Contours are passed between these steps as running end
// counts, and both polygons must fit into polycap points. When a step gives up, the standard
// header stays.
const integer polycap = 100000;

}  // namespace

extern "C" {

// kopuvec receives the number of polygon points up to the end of each contour: contours of 5 and 4
// points give 5, 9. When the polygon is full, ista is 1 and the last count is not written.
int beve_(integer *zqtot, shortint *ke, real *x, real *y, integer *kopuvec, real *xvec,
          real *yvec, integer *lxyvec, integer *ista)
{
    *ista = 0;
    integer n = *zqtot;
    if (n <= 0) return 0;
    integer cnt = 0, nc = 0;
    auto app = [&](real px, real py) {
        if (cnt + 1 > *lxyvec) {
            *ista = 1;
            return false;
        }
        xvec[cnt] = px;
        yvec[cnt] = py;
        ++cnt;
        return true;
    };
    if (!app(x[0], y[0])) return 0;
    // The first point is already appended, so its start label makes no entry; otherwise the counts
    // would begin with 0.
    integer i = 2;
    while (i <= n) {
        shortint l = ke[i - 1];
        if (l == 14) {
            integer m = i - 1;
            while (i < n && ke[i - 1] == 14) ++i;
            // A run followed by a contour start ends at its own last curve point, so the start is
            // left for the next turn of the loop.
            if (ke[i - 1] < 13 || ke[i - 1] > 15) --i;
            integer e = i;
            // Start, two control points and end make one cubic; a run of another length becomes a
            // straight edge to its last point.
            if (e - m == 3) {
                real x0 = x[m - 1], y0 = y[m - 1], x1 = x[m], y1 = y[m], x2 = x[m + 1],
                     y2 = y[m + 1], x3 = x[e - 1], y3 = y[e - 1];
                for (integer s = 1; s <= 32; ++s) {
                    // The last of the 32 steps takes the end point itself, so rounding cannot open
                    // a closed contour.
                    real px = x3, py = y3;
                    if (s < 32) {
                        real t = (real)s / 32.f, u = 1.f - t;
                        real b0 = u * u * u, b1 = 3.f * u * u * t, b2 = 3.f * u * t * t,
                             b3 = t * t * t;
                        px = b0 * x0 + b1 * x1 + b2 * x2 + b3 * x3;
                        py = b0 * y0 + b1 * y1 + b2 * y2 + b3 * y3;
                    }
                    if (!app(px, py)) return 0;
                }
            } else if (!app(x[e - 1], y[e - 1])) {
                return 0;
            }
            i = e + 1;
            continue;
        }
        if (l == 12) kopuvec[nc++] = cnt;
        if (!app(x[i - 1], y[i - 1])) return 0;
        ++i;
    }
    kopuvec[nc] = cnt;
    return 0;
}

int splitvec_(integer *koanz, integer *kopu1, real *x1, real *y1, integer *kopu2, real *x2,
              real *y2, integer *lxy2, integer *ista)
{
    *ista = 0;
    integer cnt = 0;
    auto app = [&](real px, real py) {
        if (cnt + 1 > *lxy2) {
            *ista = 1;
            return false;
        }
        x2[cnt] = px;
        y2[cnt] = py;
        ++cnt;
        return true;
    };
    for (integer c = 1; c <= *koanz; ++c) {
        // Contour c covers points a to b, counted from 1. An empty one adds no points and repeats
        // the previous count in kopu2.
        integer a = (c > 1 ? kopu1[c - 2] : 0) + 1, b = kopu1[c - 1];
        if (a <= b) {
            if (!app(x1[a - 1], y1[a - 1])) return 0;
            for (integer p = a; p < b; ++p) {
                real dx = x1[p] - x1[p - 1], dy = y1[p] - y1[p - 1];
                double len = std::sqrt((double)dx * dx + (double)dy * dy);
                // Steps are always shorter than 1: length 2.5 gives 3 pieces, length 3 gives 4,
                // and length 0 gives one repeated point.
                integer q = (integer)(len + 1.);
                for (integer s = 1; s <= q; ++s) {
                    real px = s == q ? x1[p] : x1[p - 1] + (real)s * dx / (real)q;
                    real py = s == q ? y1[p] : y1[p - 1] + (real)s * dy / (real)q;
                    if (!app(px, py)) return 0;
                }
            }
            // A contour that ends where it begins gets this point once more.
            if (x1[a - 1] == x1[b - 1] && y1[a - 1] == y1[b - 1] &&
                !app(x1[b - 1], y1[b - 1]))
                return 0;
        }
        kopu2[c - 1] = cnt;
    }
    return 0;
}

// Changes nothing but the nesting words of khead. ista becomes 1 when a polygon outgrows its
// arrays; other reasons to give up leave it 0.
int corkheadbe_(shortint *khead, integer *lkhead, shortint *k, real *x, real *y, integer *ista)
{
    *ista = 0;
    integer nko = 0, zqtot = 0;
    contsdigs_(khead, &nko, &zqtot);
    if (nko < 2 || zqtot < 1) return 0;
    integer dr, lg, first, last, st;
    integer one = 1;
    zq4poi_(khead, &one, &dr, &lg, &first, &last, &st);
    if (st != 0 || first < 1 || first > zqtot) return 0;
    real xmn, xmx, ymn, ymx;
    weite_(x, &zqtot, &xmn, &xmx);
    weite_(y, &zqtot, &ymn, &ymx);
    real m = xmx > ymx ? xmx : ymx;
    // a largest coordinate of 0 or below gives no scale: the header stays
    if (!(m > 0.f)) return 0;
    // The largest coordinate becomes 1000, which fixes what splitvec_'s unit step means: with a
    // largest value of 2000, an edge of length 400 shrinks to 200 and gets 201 pieces.
    real sc = 1000.f / m;
    integer n = zqtot - first + 1;
    std::vector<real> xs(n), ys(n);
    integer nc = 0;
    for (integer i = 0; i < n; ++i) {
        xs[i] = x[first - 1 + i] * sc;
        ys[i] = y[first - 1 + i] * sc;
        if (k[first - 1 + i] == 12) ++nc;
    }
    // The start labels must agree with the header, as the levels are later copied contour by
    // contour.
    if (nc != nko) return 0;
    std::vector<integer> kopu(nc + 1), kopu2(nc + 1);
    std::vector<real> xv(polycap), yv(polycap), x2(polycap), y2(polycap);
    integer cap = polycap;
    beve_(&n, k + first - 1, xs.data(), ys.data(), kopu.data(), xv.data(), yv.data(), &cap, &st);
    if (st != 0) {
        *ista = 1;
        return 0;
    }
    splitvec_(&nc, kopu.data(), xv.data(), yv.data(), kopu2.data(), x2.data(), y2.data(), &cap,
              &st);
    if (st != 0) {
        *ista = 1;
        return 0;
    }
    integer np = kopu2[nc - 1];
    std::vector<shortint> kp(np > 0 ? np : 1, 13);
    for (integer c = 1; c <= nc; ++c) {
        integer a = c > 1 ? kopu2[c - 2] : 0;
        // A contour starts where the previous one ended; the test keeps an empty last contour from
        // writing past the labels.
        if (a < np) kp[a] = 12;
    }
    std::vector<shortint> th(*lkhead > 2 ? *lkhead : 2);
    fkhzq1000_(kp.data(), x2.data(), y2.data(), &np, th.data(), lkhead, &st);
    if (st != 0) return 0;
    integer tn = 0, tz = 0;
    contsdigs_(th.data(), &tn, &tz);
    if (tn != nko) return 0;
    // Sense, address and point count stay those of the original outline, because the polygon's
    // would refer to its own points.
    for (integer c = 1; c <= nko; ++c) khead[6 * c - 1] = th[6 * c - 1];
    return 0;
}

int fkhbenew_(shortint *k, real *x, real *y, integer *zqtot, shortint *khead, integer *lkhead,
              integer *ista)
{
    fkhzq_(k, x, y, zqtot, khead, lkhead, ista);
    if (*ista != 0 || *zqtot < 2) return 0;
    integer st;
    // The status goes to st and not to ista: a correction given up still leaves a usable standard
    // header.
    corkheadbe_(khead, lkhead, k, x, y, &st);
    return 0;
}

}  // extern "C"
