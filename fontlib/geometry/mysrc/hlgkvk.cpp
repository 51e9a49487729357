// The segmentation walk of the one-outline grouping, with curve tangents from
// a natural cubic spline over the chord lengths (splinh_, cubik_, tangt_).
#include "kont.h"

#include <cmath>

extern "C" {

int hlgkvk_(integer *zqtot, shortint *ke, real *x, real *y, real *c__, real *s, real *g,
            logical *lec, integer *ngp, integer *ngc, integer *ista)
{
    return kont::walk(true, zqtot, ke, x, y, c__, s, g, nullptr, nullptr, nullptr, ngp, ngc, ista);
}

// Solves the tridiagonal system for the second derivatives by one forward elimination and one back
// substitution, x and y sharing the factors in g. The caller must have zeroed x2 and y2 at both
// ends: the first step reads entry a, and the back substitution relies on entry b being zero.
int cubik_(integer *m, integer *n, real *x, real *y, real *x2, real *y2, real *g)
{
    ZqA1<real> X{x}, Y{y}, MX{x2}, MY{y2}, G{g};
    integer a = *m, b = *n;
    G(a) = 0.f;
    // The chord from k to k + 1 (length and direction, (1, 1) when it has no
    // length) serves step k and, as the chord before, step k + 1.
    auto chord = [&](integer k, real &h, real &ux, real &uy) {
        const real dx = X(k + 1) - X(k), dy = Y(k + 1) - Y(k);
        h = std::sqrt(dx * dx + dy * dy);
        ux = uy = 1.f;
        if (h > 0.f) {
            ux = dx / h;
            uy = dy / h;
        }
    };
    real h2 = 0.f, d2x = 1.f, d2y = 1.f;
    if (a + 1 <= b - 1) chord(a, h2, d2x, d2y);
    for (integer k = a + 1; k <= b - 1; ++k) {
        const real h1 = h2, d1x = d2x, d1y = d2y;
        chord(k, h2, d2x, d2y);
        real q = 2.f * (h1 + h2) - h1 * G(k - 1);
        // q is zero when both chords have no length; their directions are then both (1, 1), so the
        // second derivatives come out as 0 rather than NaN.
        real qi = q == 0.f ? 1.f : 1.f / q;
        G(k) = h2 * qi;
        MX(k) = (6.f * (d2x - d1x) - h1 * MX(k - 1)) * qi;
        MY(k) = (6.f * (d2y - d1y) - h1 * MY(k - 1)) * qi;
    }
    // Starts at b - 2 because entry b is zero, which makes entry b - 1 final after the forward
    // pass.
    for (integer k = b - 2; k >= a + 1; --k) {
        MX(k) = MX(k) - G(k) * MX(k + 1);
        MY(k) = MY(k) - G(k) * MY(k + 1);
    }
    return 0;
}

// Overwrites the second derivatives in x2 and y2 with unit tangents. Going upwards matters, as
// step l still needs the second derivative at l + 1.
int tangt_(integer *m, integer *n, real *x, real *y, real *x2, real *y2)
{
    ZqA1<real> X{x}, Y{y}, MX{x2}, MY{y2};
    integer a = *m, b = *n;
    // A zero tangent vector (a zero-length chord) takes the direction of the
    // nearest chord of non-zero length, else (1, 0).
    auto chord = [&](integer l, real &cx, real &cy) {
        for (integer d = 0; d <= b - a; ++d) {
            // At equal distance the later chord wins: for l = 5 and d = 1, chord 6 is tried before
            // chord 4.
            for (integer sgn = 0; sgn < 2; ++sgn) {
                integer q = sgn ? l - d : l + d;
                if (q < a || q >= b) continue;
                real dx = X(q + 1) - X(q), dy = Y(q + 1) - Y(q);
                real h = std::sqrt(dx * dx + dy * dy);
                if (h > 0.f) {
                    cx = dx / h;
                    cy = dy / h;
                    return;
                }
            }
        }
        cx = 1.f;
        cy = 0.f;
    };
    auto unit = [&](real &tx, real &ty, integer l) {
        real h = std::sqrt(tx * tx + ty * ty);
        if (h > 0.f && std::isfinite(h)) {
            tx /= h;
            ty /= h;
        } else {
            chord(l, tx, ty);
        }
    };
    real ex = 0.f, ey = 0.f;
    for (integer l = a; l <= b - 1; ++l) {
        real dx = X(l + 1) - X(l), dy = Y(l + 1) - Y(l);
        real t = (dx * dx + dy * dy) / 6.f;
        // The end tangent has to be taken here, before entry b - 1 is overwritten below.
        if (l == b - 1) {
            ex = dx + (2.f * MX(b) + MX(b - 1)) * t;
            ey = dy + (2.f * MY(b) + MY(b - 1)) * t;
        }
        // This is the spline's derivative times the chord length, which unit() removes. For points
        // (0,0), (1,0), (1,1) the middle second derivative is (-1.5, 1.5), giving (0.5, 0.5)
        // there, a 45 degree tangent.
        real tx = dx - (MX(l + 1) + 2.f * MX(l)) * t;
        real ty = dy - (MY(l + 1) + 2.f * MY(l)) * t;
        unit(tx, ty, l);
        MX(l) = tx;
        MY(l) = ty;
    }
    unit(ex, ey, b - 1);
    MX(b) = ex;
    MY(b) = ey;
    return 0;
}

int splinh_(integer *m, integer *n, shortint *ke, real *x, real *y, real *c__, real *s, real *g,
            integer *k12, integer *k14, integer *k15, integer *i12)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y}, C{c__}, S{s};
    integer a = *m, b = *n;
    // With fewer than three points c__ and s are left untouched.
    if (b - a < 2) return 0;
    C(a) = S(a) = C(b) = S(b) = 0.f;
    cubik_(m, n, x, y, c__, s, g);
    tangt_(m, n, x, y, c__, s);
    real dx = X(b) - X(a), dy = Y(b) - Y(a);
    // Ends at most 10 units apart, such as a gap of (6, 8), share one averaged tangent; if the two
    // cancel, the start's is kept.
    if (K(b) == *k14 && dx * dx + dy * dy <= 100.f) {
        real tx = C(a) + C(b), ty = S(a) + S(b);
        real h = std::sqrt(tx * tx + ty * ty);
        if (h > 0.f) {
            tx /= h;
            ty /= h;
        } else {
            tx = C(a);
            ty = S(a);
        }
        C(a) = C(b) = tx;
        S(a) = S(b) = ty;
        return 0;
    }
    // Coinciding points leave the spline tangent at i in place.
    auto dir = [&](integer p, integer q, integer i) {
        real ddx = X(q) - X(p), ddy = Y(q) - Y(p);
        real h = std::sqrt(ddx * ddx + ddy * ddy);
        if (h > 0.f) {
            C(i) = ddx / h;
            S(i) = ddy / h;
        }
    };
    // Past *i12 only, so that a - 1 does not reach before that point.
    if (K(a) == *k15 && a > *i12) dir(a - 1, a, a);
    if (K(b) == *k15) {
        // The walker has moved a contour's last point onto its start; the
        // straight piece then leaves the start point.
        if (b > *i12 && X(b) == X(*i12) && Y(b) == Y(*i12))
            dir(*i12, *i12 + 1, b);
        else if (K(b + 1) == *k12)
            dir(*i12, *i12 + 1, b);
        else
            dir(b, b + 1, b);
    }
    return 0;
}

}  // extern "C"
