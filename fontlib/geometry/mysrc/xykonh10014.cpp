// Offset of one closed ZQ contour: every point moves along the normal of its
// direction by the kopar_ distances, corners are joined inside (two points
// whose edges cross, the loop is removed later), round (an arc around the
// corner) or sharp (lanor.cpp); with the point shift, tangents of curve
// runs, point insertion and the fit-stop label normalisation.
#include "zqcontour.h"

#include <cmath>

extern "C" {

static inline real sgn(real v) { return v < 0.f ? -1.f : 1.f; }

// Moves a point along the left normal (-s, c) of its direction. Unequal distances are weighted
// with the square roots of the components: at 45 degrees p1 = 20, p2 = 10 and delt = 1 give about
// -16.8 in x and 8.4 in y. Horizontal and vertical directions get the full distance in both
// branches.
int xyshift_(real *x, real *y, real *c, real *s, real *p1, real *p2, real *delt)
{
    if (*p1 == *p2) {
        *x += -*delt * *p1 * *s;
        *y += *delt * *p2 * *c;
    } else {
        *x += -sgn(*s) * std::sqrt(std::fabs(*s)) * *p1 * *delt;
        *y += sgn(*c) * std::sqrt(std::fabs(*c)) * *p2 * *delt;
    }
    return 0;
}

int normalzq_(integer *zqtot, shortint *k)
{
    for (integer i = 0; i < *zqtot; ++i)
        if (k[i] == 10014) k[i] = 14;
    return 0;
}

// Only the argument order differs: wank4_ takes c0 and s0 before ds.
int wank_(integer *zqtot, shortint *ke, real *x, real *y, real *c, real *s, real *g, real *ds,
          real *c0, real *s0)
{
    return wank4_(zqtot, ke, x, y, c, s, g, c0, s0, ds);
}

// Inserts n points behind point i, or in front of the first for i = 0. A total equal to zqmax is
// already refused. The caller has to advance i and koend itself, and ds, c0 and s0 are not shifted
// along.
int einsez_(integer *i, integer *n, integer *zqtot, integer *zqmax, real *x0, real *y0, real *c0,
            real *s0, real *g0, shortint *ke0, real *xa, real *ya, real *c, real *s, real *g,
            shortint *ka, integer *ista)
{
    integer at = *i, cnt = *n, tot = *zqtot;
    *ista = 0;
    if (cnt <= 0) return 0;
    if (tot + cnt >= *zqmax || at < 0 || at > tot) {
        *ista = 1;
        return 0;
    }
    for (integer j = tot; j > at; --j) {
        xa[j + cnt - 1] = xa[j - 1];
        ya[j + cnt - 1] = ya[j - 1];
        c[j + cnt - 1] = c[j - 1];
        s[j + cnt - 1] = s[j - 1];
        g[j + cnt - 1] = g[j - 1];
        ka[j + cnt - 1] = ka[j - 1];
    }
    for (integer j = 0; j < cnt; ++j) {
        xa[at + j] = x0[j];
        ya[at + j] = y0[j];
        c[at + j] = c0[j];
        s[at + j] = s0[j];
        g[at + j] = g0[j];
        ka[at + j] = ke0[j];
    }
    *zqtot = tot + cnt;
    return 0;
}

// Joins an inner corner by two points: the corner shifted along the arriving normal and a copy,
// taken before that shift, moved along the leaving one. i ends on the copy so that the caller's
// loop does not shift it again; koend is left to the caller.
int kueck_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *c, real *s,
           real *g, integer *i, real *c1, real *s1, real *c2, real *s2, real *delt, real *p1,
           real *p2, integer *ista)
{
    integer ii = *i;
    real xn = x[ii - 1], yn = y[ii - 1], cn = *c2, sn = *s2, gn = g[ii - 1];
    shortint kn = 1013;
    xyshift_(&x[ii - 1], &y[ii - 1], c1, s1, p1, p2, delt);
    xyshift_(&xn, &yn, c2, s2, p1, p2, delt);
    integer one = 1;
    einsez_(i, &one, zqtot, zqmax, &xn, &yn, &cn, &sn, &gn, &kn, x, y, c, s, g, ke, ista);
    if (*ista == 0) ++*i;
    return 0;
}

static inline bool curve(shortint l) { return l == 14 || l == 10014 || l == 1014 || l == 11014; }

// Joins an outer corner by an arc of radius p1 around the unshifted corner, in steps of at most 30
// degrees. A turn of 100 degrees gives n = 4 and steps of 25: three arc points and the end point
// are inserted. i and koend both advance by n.
int larun_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *c, real *s,
           real *g, integer *i, real *c1, real *s1, real *c2, real *s2, integer *koanf,
           integer *koend, real *delt, integer *ista)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y}, C{c}, S{s}, G{g};
    const real r = kopar_.p1, d = *delt;
    integer ii = *i;
    real xi = X(ii), yi = Y(ii);
    integer prev = ii == *koanf ? *koend - 1 : ii - 1;
    shortint lab = curve(K(prev)) ? 14 : 15;
    X(ii) = xi - r * *s1 * d;
    Y(ii) = yi + r * *c1 * d;
    C(ii) = *c1;
    S(ii) = *s1;
    // The label of the start is kept at the closing point, so it has to be written there.
    if (ii == *koanf) K(*koend) = lab;
    else K(ii) = lab;
    real sa = *c1 * *s2 - *s1 * *c2, ca = *c1 * *c2 + *s1 * *s2;
    real alpha = std::atan2(sa, ca);
    integer n = (integer)(std::fabs(alpha) / 0.5235988f) + 1;
    real step = alpha / n, phi0 = std::atan2(Y(ii) - yi, X(ii) - xi);
    real xa[16], ya[16], ca_[16], sa_[16], ga[16];
    shortint ka[16];
    if (n > 15) n = 15;
    for (integer j = 1; j < n; ++j) {
        real phi = phi0 + j * step;
        xa[j - 1] = xi + r * std::cos(phi);
        ya[j - 1] = yi + r * std::sin(phi);
        ca_[j - 1] = -sgn(alpha) * std::sin(phi);
        sa_[j - 1] = sgn(alpha) * std::cos(phi);
        ga[j - 1] = G(ii);
        ka[j - 1] = 14;
    }
    integer next = ii + 1;
    xa[n - 1] = xi - r * *s2 * d;
    ya[n - 1] = yi + r * *c2 * d;
    ca_[n - 1] = *c2;
    sa_[n - 1] = *s2;
    ga[n - 1] = G(ii);
    ka[n - 1] = curve(K(next)) ? 14 : 15;
    einsez_(i, &n, zqtot, zqmax, xa, ya, ca_, sa_, ga, ka, x, y, c, s, g, ke, ista);
    if (*ista != 0) return 0;
    *koend += n;
    *i += n;
    return 0;
}

// Offsets the contour koanf..koend in place; koend and zqtot grow with inserted points, so the
// loop reads koend anew each time. Contours of fewer than three points return unchanged with ista
// = 0.
int xykonh10014_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *ds,
                 real *c0, real *s0, real *c, real *s, real *g, integer *koanf, integer *koend,
                 real *drehh, real *faktt, integer *ista)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y}, C{c}, S{s}, G{g};
    static integer i, a, n, prev, next, iekold;
    static real xv, yv, delt, c1, s1, c2, s2, dist;
    *ista = 0;
    a = *koanf;
    if (*koend - a < 2) return 0;
    iekold = kopar_.iekpar;
    // Round corners are used only if both distances are at least 80; below that mode 0 becomes 1
    // for this call. The shared setting is restored on the exits that follow.
    if (kopar_.iekpar == 0 && (kopar_.p1 < 80.f || kopar_.p2 < 80.f)) kopar_.iekpar = 1;
    {
        n = *koend - a + 1;
        ZynBlock<shortint> kc(n);
        if (!kc) {
            *ista = 1;
            kopar_.iekpar = iekold;
            return 0;
        }
        // The tangents are computed with 10014 read as 14, on a copy, so that ke keeps its own
        // labels.
        for (integer j = 0; j < n; ++j) kc[j] = ke[a - 1 + j];
        normalzq_(&n, kc.data());
        wank_(&n, kc.data(), x + a - 1, y + a - 1, c + a - 1, s + a - 1, g + a - 1, ds + a - 1,
              c0 + a - 1, s0 + a - 1);
    }
    // A negative delt shifts to the right of the direction: drehh, faktt and p4 all 1 give -1.
    delt = -*drehh * *faktt * kopar_.p4;
    // xv, yv hold the preceding point before its shift. Its entry in X and Y has already moved
    // when the next corner needs the direction of the arriving edge.
    xv = X(*koend - 1);
    yv = Y(*koend - 1);
    for (i = a; i <= *koend - 1; ++i) {
        bool corner = K(i) == 13 || (i == a && K(*koend) == 13);
        if (!corner) {
            integer t = i == a ? *koend : i;
            xv = X(i);
            yv = Y(i);
            xyshift_(&X(i), &Y(i), &C(t), &S(t), &kopar_.p1, &kopar_.p2, &delt);
            continue;
        }
        prev = i == a ? *koend - 1 : i - 1;
        if (prev == a && i == a) prev = *koend;
        next = i + 1;
        if (curve(K(prev))) {
            integer e = i == a ? *koend : i;
            // The arriving tangent of a curve run is read from G of the two points before its end.
            // If slot e - 2 is a point inserted at the preceding corner, this still works, because
            // kueck_ and larun_ give inserted points the G of their corner.
            c1 = G(e - 2);
            s1 = G(e - 1);
        } else {
            vekto_(&xv, &yv, &X(i), &Y(i), &dist, &c1, &s1);
        }
        if (curve(K(next))) {
            c2 = C(i);
            s2 = S(i);
        } else {
            vekto_(&X(i), &Y(i), &X(next), &Y(next), &dist, &c2, &s2);
        }
        xv = X(i);
        yv = Y(i);
        real sa = c1 * s2 - s1 * c2;
        // The corner is an inner one if it turns towards the side of the shift: delt = -1 with a
        // right turn, sa = -1, gives 1. A straight corner, sa = 0, takes the outer branches.
        if (delt * sa > 0.f) {
            kueck_(zqmax, zqtot, ke, x, y, c, s, g, &i, &c1, &s1, &c2, &s2, &delt, &kopar_.p1,
                   &kopar_.p2, ista);
            if (*ista == 0) ++*koend;
        } else if (kopar_.iekpar == 0) {
            larun_(zqmax, zqtot, ke, x, y, c, s, g, &i, &c1, &s1, &c2, &s2, koanf, koend, &delt,
                   ista);
        } else {
            lanor_(zqmax, zqtot, ke, x, y, c, s, g, &i, &c1, &s1, &c2, &s2, koanf, koend, &delt,
                   ista);
        }
        if (*ista == 1) break;
    }
    if (*ista == 0) {
        // The closing point is updated only now, because until the loop ends it supplies the
        // unshifted start for the direction of the last edge.
        X(*koend) = X(a);
        Y(*koend) = Y(a);
    }
    kopar_.iekpar = iekold;
    return 0;
}

int xykonh_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *ds, real *c0,
            real *s0, real *c, real *s, real *g, integer *koanf, integer *koend, real *drehh,
            real *faktt, integer *ista)
{
    return xykonh10014_(zqmax, zqtot, ke, x, y, ds, c0, s0, c, s, g, koanf, koend, drehh, faktt,
                        ista);
}

}  // extern "C"
