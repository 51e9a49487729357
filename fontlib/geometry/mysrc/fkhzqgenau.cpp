// Precise contour header of a ZQ outline: the standard header, with each
// contour's nesting taken from a fine polygon of the outline in which every
// curve segment is drawn as its two circular arcs.
#include "zqcontour.h"

#include <cmath>

extern "C" {

// Appends one point; false (ista 1) when the copy is full.
static bool put(shortint *kk, real *xx, real *yy, integer *zqtot, integer *zqmax, shortint l,
                real px, real py, integer *ista)
{
    // zqtot is both the point count and the 0-based index of the next free slot, so a full copy is
    // left unchanged.
    if (*zqtot >= *zqmax) {
        *ista = 1;
        return false;
    }
    kk[*zqtot] = l;
    xx[*zqtot] = px;
    yy[*zqtot] = py;
    ++*zqtot;
    return true;
}

// Brings an angle into the range -pi to pi by whole turns; 3.5 becomes about -2.78.
static inline real normangle(real a)
{
    const real pi = 3.14159265f;
    while (a > pi) a -= 2.f * pi;
    while (a < -pi) a += 2.f * pi;
    return a;
}

// Appends the segments kanf to kend - 1 from the 1-based position j on: the start point of each
// segment, then points about xxl apart. Point kend itself is not written; the caller has to add
// it.
int filzwpt_(integer *kanf, integer *kend, integer *koanf, integer *koend, real *x, real *y,
             real *c, real *s, real *c0, real *s0, real *ds, real *xx, real *yy, shortint *kk,
             shortint *kins, real *xxl, integer *j, integer *zqtot, integer *zqmax, integer *ista)
{
    ZqA1<real> X{x}, Y{y}, C{c}, S{s}, C0{c0}, S0{s0}, DS{ds};
    (void)koend;
    *ista = 0;
    *zqtot = *j - 1;
    for (integer i = *kanf; i < *kend; ++i) {
        if (!put(kk, xx, yy, zqtot, zqmax, i == *koanf ? 12 : *kins, X(i), Y(i), ista)) return 0;
        real ce = C(i + 1), se = S(i + 1);
        real sa1, sa2, ca1 = 0.f, ca2 = 0.f;
        integer in;
        drazq4_(&C0(i), &S0(i), &C(i), &S(i), &ce, &se, &sa1, &sa2, &ca1, &ca2, &in);
        real chord = DS(i);
        bool arcs = false;
        if (in != 0 && ca1 < 1.f) {
            // Both arcs reach the same height over the chord, r1 (1 - ca1) = r2 (1 - ca2), and
            // their shares along it add up to chord = r1 sa1 + r2 sa2. Two quarter circles over a
            // chord of 10 give dr = 1 and r2 = 10 / (1 + 1) = 5.
            real dr = (1.f - ca2) / (1.f - ca1);
            real r2 = chord / (dr * sa1 + sa2), r1 = dr * r2;
            if (std::isfinite(r1) && std::isfinite(r2) && r1 != 0.f && r2 != 0.f) {
                arcs = true;
                real alph1 = std::atan2(sa1, ca1), alph2 = std::atan2(sa2, ca2);
                real el1 = r1 * alph1, el2 = r2 * alph2, el = el1 + el2;
                // The arc lengths are taken before the sign changes. A negative radius moves the
                // centre to the other side of the path.
                if (in < 0) {
                    r1 = -r1;
                    r2 = -r2;
                }
                real xm1 = X(i) - r1 * S(i), ym1 = Y(i) + r1 * C(i);
                real xm2 = X(i + 1) - r2 * se, ym2 = Y(i + 1) + r2 * ce;
                // A point on an arc is centre + r (sin phi, -cos phi). The first arc turns on from
                // the start tangent, the second from the tangent at the joint.
                real phi1 = std::atan2(S(i), C(i)), phim = std::atan2(S0(i), C0(i));
                integer na = *xxl > 0.f ? (integer)std::lround(el / *xxl) : 0;
                // With el = 10, el1 = 5 and xxl = 4, na is 3: p = 4 lies at 4/5 of the first arc,
                // p = 8 at 3/5 of the second, and p = 12 is past the end and stops the loop. The
                // branch tests also keep el1 and el2 above zero where they divide.
                for (integer q = 1; q <= na; ++q) {
                    real p = *xxl * q, phi, xm, ym, r;
                    if (p <= el1) {
                        phi = normangle(phi1 + in * (p / el1) * alph1);
                        xm = xm1, ym = ym1, r = r1;
                    } else if (p < el) {
                        phi = normangle(phim + in * ((p - el1) / el2) * alph2);
                        xm = xm2, ym = ym2, r = r2;
                    } else {
                        break;
                    }
                    if (!put(kk, xx, yy, zqtot, zqmax, *kins, xm + r * std::sin(phi),
                             ym - r * std::cos(phi), ista))
                        return 0;
                }
            }
        }
        // Without usable arcs the chord is cut into na equal parts; q < na leaves out the end
        // point.
        if (!arcs) {
            integer na = *xxl > 0.f ? (integer)std::lround(chord / *xxl) : 0;
            for (integer q = 1; q < na; ++q) {
                real f = (real)q / na;
                if (!put(kk, xx, yy, zqtot, zqmax, *kins, X(i) + f * (X(i + 1) - X(i)),
                         Y(i) + f * (Y(i + 1) - Y(i)), ista))
                    return 0;
            }
        }
    }
    return 0;
}

int subkon_(shortint *ke, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0,
            real *ds, integer *koanf, integer *koend, shortint *kk, real *xx, real *yy,
            integer *zqtot, integer *zqmax, real *xxl, shortint *ifli, integer *ista)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y};
    *ista = 0;
    integer a = *koanf, e = *koend;
    for (integer i = a + 1; i <= e; ++i) {
        // A curve code met on the last point has no point after it to curve towards, so it becomes
        // a corner. This writes into ke, which is why the caller passes a copy.
        if (K(i) == 14 && i == e) K(i) = 13;
        if (K(i) == 14) {
            // The run reaches from the point before the first 14 to the next point with another
            // code, or to koend. Codes 12 14 14 13 at points 1 to 4 give m = 1 and n = 4.
            integer m = i - 1, n = i + 1;
            while (n < e && K(n) == 14) ++n;
            splin4_(&m, &n, koanf, koend, ke, x, y, c, s, g, c0, s0, ds);
            // A corner ending the run: the arc arrives with the tangent the
            // spline kept in g (the private copy's own tangent there is the
            // leaving one).
            if (K(n) == 13) {
                c[n - 1] = g[n - 3];
                s[n - 1] = g[n - 2];
            }
            integer j = *zqtot + 1;
            filzwpt_(&m, &n, koanf, koend, x, y, c, s, c0, s0, ds, xx, yy, kk, ifli, xxl, &j,
                     zqtot, zqmax, ista);
            if (*ista != 0) return 0;
            // filzwpt_ stopped short of n. The next pass writes it as its point p, or the put
            // after the loop does when n is koend.
            i = n;
            continue;
        }
        integer p = i - 1;
        if (!put(kk, xx, yy, zqtot, zqmax, p == a ? K(p) : 13, X(p), Y(p), ista)) return 0;
        if (*xxl > 0.f) {
            real d = std::hypot(X(i) - X(p), Y(i) - Y(p));
            integer na = (integer)std::lround(d / *xxl);
            for (integer q = 1; q <= na && q * *xxl < d; ++q) {
                real f = (real)q / na;
                if (!put(kk, xx, yy, zqtot, zqmax, *ifli, X(p) + f * (X(i) - X(p)),
                         Y(p) + f * (Y(i) - Y(p)), ista))
                    return 0;
            }
        }
    }
    put(kk, xx, yy, zqtot, zqmax, 13, X(e), Y(e), ista);
    return 0;
}

int fkhzqgenau_(shortint *k, real *x, real *y, integer *zqtot, shortint *khead, integer *lkhead,
                integer *ista)
{
    // The standard header is complete before the fine polygon is tried, so each early return below
    // leaves it in place.
    fkhzqnormal_(k, x, y, zqtot, khead, lkhead, ista);
    integer n = *zqtot;
    if (*ista != 0 || n < 2) return 0;
    ZqA1<shortint> H{khead};
    // Two length words and six words per contour: a length of 14 gives (14 - 2) / 6 = 2 contours.
    integer nc = (2048 * H(1) + H(2) - 2) / 6;
    integer zqmax = 100 * n, lkw = 6 * nc + 12;
    size_t m = n + 10;
    ZynBlock<shortint> kc(m), kk(zqmax), hw(lkw);
    ZynBlock<real> xc(m), yc(m), tc(6 * m), xx(zqmax), yy(zqmax);
    if (!kc || !kk || !hw || !xc || !yc || !tc || !xx || !yy) return 0;
    for (integer i = 0; i < n; ++i) kc[i] = k[i], xc[i] = x[i], yc[i] = y[i];
    real xmin, xmax, ymin, ymax;
    weite4_(kc.data(), xc.data(), zqtot, &xmin, &xmax);
    weite4_(kc.data(), yc.data(), zqtot, &ymin, &ymax);
    real ext = xmax - xmin > ymax - ymin ? xmax - xmin : ymax - ymin;
    // A very small outline keeps the standard header; the test also keeps the spacing xxl above
    // zero.
    if (ext < 10.f) return 0;
    real xxl = ext / 100.f;
    shortint ifli = 13;
    real *c = tc.data(), *s = c + m, *g = s + m, *c0 = g + m, *s0 = c0 + m, *ds = s0 + m;
    // fine counts on over all contours, because each subkon_ call appends to the same polygon.
    integer fine = 0;
    for (integer icon = 1; icon <= nc; ++icon) {
        integer idreh, ilage, a, e;
        zq4poi_(khead, &icon, &idreh, &ilage, &a, &e, ista);
        if (*ista != 0) return 0;
        wankko_(&a, &e, kc.data(), xc.data(), yc.data(), c, s, g, c0, s0, ds);
        subkon_(kc.data(), xc.data(), yc.data(), c, s, g, c0, s0, ds, &a, &e, kk.data(), xx.data(),
                yy.data(), &fine, &zqmax, &xxl, &ifli, ista);
        if (*ista != 0) return 0;
    }
    integer st;
    fkhzq20_(kk.data(), xx.data(), yy.data(), &fine, hw.data(), &lkw, &st);
    // The contours are paired by index below, which needs equal counts. The separate status st
    // leaves ista at 0 when the fine header cannot be used.
    if (st != 0 || (2048 * hw[0] + hw[1] - 2) / 6 != nc) return 0;
    for (integer cc = 1; cc <= nc; ++cc)
        if (H(6 * cc) != hw[6 * cc - 1]) H(6 * cc) = hw[6 * cc - 1];
    return 0;
}

}  // extern "C"
