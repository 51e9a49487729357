// Curve point redistribution of ZQ contours: every run of curve points is
// cut into stretches of one bending sense, and the inner points of each
// stretch are replaced by points at chosen tangent directions (every
// horizontal and vertical extreme, steps below 30 degrees between).  Old
// points that the new curve misses by more than dismax are taken back in;
// where that needs more than 100 points the stretch gets its old points back.
#include "zqimprove.h"

#include <cmath>
#include <cstring>

namespace {

constexpr integer nmax = 100;
constexpr real pi2 = 6.283185f, halfpi = 1.5707963f, step30 = 0.52359897f;

// Working values and lists (static, as the numeric routines keep them).
struct RedistWork {
    real phn[nmax + 1], xalt[nmax + 1], yalt[nmax + 1], ata[nmax + 1], xh[nmax + 1], yh[nmax + 1];
    real pnew[nmax + 1];  // tangent direction of each new point
    integer ianf, iend, ka, ke, nalt, nneu;
} rw;

real norm2pi(real a)
{
    real r = std::fmod(a, pi2);
    if (r < 0.f) r += pi2;
    return r;
}

// Direction of the tangent arriving at the end of segment i -> i + 1: its own
// at a curve or tangent point, the arriving tangent of the spline (the g pair)
// at a corner; false when that pair is unusable.
bool endDir(ZqA1<shortint> K, ZqA1<real> C, ZqA1<real> S, ZqA1<real> G, integer i, real *c2,
            real *s2)
{
    const shortint l = K(i + 1);
    if (l == 14 || l == 15) {
        *c2 = C(i + 1), *s2 = S(i + 1);
        return true;
    }
    if (i < 2) return false;
    *c2 = G(i - 1), *s2 = G(i);
    return std::isfinite(*c2) && std::isfinite(*s2) && (*c2 != 0.f || *s2 != 0.f);
}

// Distance of (px, py) from the arc about (mx, my) with signed radius r
// (positive counter-clockwise) from A to B.
real arcDistance(real px, real py, real ax, real ay, real bx, real by, real mx, real my, real r)
{
    const real a0 = std::atan2(ay - my, ax - mx), a1 = std::atan2(by - my, bx - mx);
    const real ap = std::atan2(py - my, px - mx);
    real sweep = a1 - a0, at = ap - a0;
    if (r > 0.f) {
        sweep = norm2pi(sweep), at = norm2pi(at);
    } else {
        sweep = -norm2pi(-sweep), at = -norm2pi(-at);
    }
    if (std::fabs(at) <= std::fabs(sweep) && at * sweep >= 0.f)
        return std::fabs(std::hypot(px - mx, py - my) - std::fabs(r));
    return std::fmin(std::hypot(px - ax, py - ay), std::hypot(px - bx, py - by));
}

// Distance of (px, py) from the straight piece A -> B.
real lineDistance(real px, real py, real ax, real ay, real bx, real by)
{
    const real ux = bx - ax, uy = by - ay, l2 = ux * ux + uy * uy;
    real t = l2 > 0.f ? ((px - ax) * ux + (py - ay) * uy) / l2 : 0.f;
    t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
    return std::hypot(px - ax - t * ux, py - ay - t * uy);
}

// Largest distance above dismax of the old inner points from the new curve
// ka..ke: the old point (1-based in xalt) and the point index before which it
// belongs; 0 when every old point is within dismax.
integer worstOld(integer ka, integer ke, shortint *k, real *x, real *y, real *c, real *s, real *g,
                 real *c0, real *s0, real *ds, real dismax, integer *jmerk)
{
    ZqA1<real> X{x}, Y{y};
    ZqA1<shortint> K{k};
    ZqA1<real> XA{rw.xalt}, YA{rw.yalt};
    real worst = dismax;
    integer iloop = 0;
    for (integer m = 2; m < rw.nalt; ++m) {
        const real px = XA(m), py = YA(m);
        real best = 1e30f;
        integer bj = ka + 1;
        for (integer j = ka; j < ke; ++j) {
            real r1, r2, xm1, ym1, xm2, ym2, dfi;
            integer kr;
            imk01_(&j, k, x, y, c, s, g, c0, s0, ds, &r1, &r2, &xm1, &ym1, &xm2, &ym2, &kr, &dfi);
            real d;
            // Between two points that are not curve points a ZQ segment is straight.
            if (kr == 0 || (K(j) != 14 && K(j + 1) != 14)) {
                d = lineDistance(px, py, X(j), Y(j), X(j + 1), Y(j + 1));
            } else {
                ZqA1<real> C0{c0}, S0{s0};
                const real xh = xm1 + r1 * S0(j), yh = ym1 - r1 * C0(j);
                d = std::fmin(arcDistance(px, py, X(j), Y(j), xh, yh, xm1, ym1, r1),
                              arcDistance(px, py, xh, yh, X(j + 1), Y(j + 1), xm2, ym2, r2));
            }
            if (d < best) best = d, bj = j + 1;
        }
        if (best > worst) worst = best, iloop = m, *jmerk = bj;
    }
    return iloop;
}

// Moves points from..zqtot by delta places (delta may be negative).
void shiftTail(integer from, integer delta, integer zqtot, shortint *k, real *x, real *y)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    if (delta > 0)
        for (integer i = zqtot; i >= from; --i) K(i + delta) = K(i), X(i + delta) = X(i), Y(i + delta) = Y(i);
    else if (delta < 0)
        for (integer i = from; i <= zqtot; ++i) K(i + delta) = K(i), X(i + delta) = X(i), Y(i + delta) = Y(i);
}

}  // namespace

extern "C" {

int imk01_(integer *i, shortint *k, real *x, real *y, real *c, real *s, real *g, real *c0,
           real *s0, real *ds, real *r1, real *r2, real *xm1, real *ym1, real *xm2, real *ym2,
           integer *kr, real *dfi)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y}, C{c}, S{s}, G{g}, C0{c0}, S0{s0}, DS{ds};
    const integer ii = *i;
    real c1 = C(ii), s1 = S(ii), c2, s2;
    *r1 = *r2 = 0.f;
    *xm1 = X(ii), *ym1 = Y(ii), *xm2 = X(ii + 1), *ym2 = Y(ii + 1);
    *kr = 0;
    *dfi = 0.f;
    if (!endDir(K, C, S, G, ii, &c2, &s2)) return 0;
    *dfi = std::atan2(c1 * s2 - s1 * c2, c1 * c2 + s1 * s2);
    real sa1, sa2, ca1 = 0.f, ca2 = 0.f;
    integer idreh;
    drazq4_(&C0(ii), &S0(ii), &c1, &s1, &c2, &s2, &sa1, &sa2, &ca1, &ca2, &idreh);
    if (idreh == 0 || !(ca1 < 1.f)) return 0;
    const real dr = (1.f - ca2) / (1.f - ca1), den = dr * sa1 + sa2;
    const real a2 = DS(ii) / den, a1 = a2 * dr;
    if (!std::isfinite(a1) || !std::isfinite(a2) || a1 == 0.f || a2 == 0.f) return 0;
    // Signed radii: positive for a left (counter-clockwise) bend.
    *r1 = (real)idreh * std::fabs(a1);
    *r2 = (real)idreh * std::fabs(a2);
    *xm1 = X(ii) - *r1 * s1, *ym1 = Y(ii) + *r1 * c1;
    *xm2 = X(ii + 1) - *r2 * s2, *ym2 = Y(ii + 1) + *r2 * c2;
    *kr = idreh;
    return 0;
}

int philst_(real *phanf, real *phend, integer *kr, real *phn, integer *ind, integer *nmaxp)
{
    ZqA1<real> P{phn};
    const integer cap = *nmaxp;
    for (integer i = 1; i <= cap; ++i) P(i) = 0.f;
    *ind = 0;
    if (cap < 1) return 0;
    const real dir = *kr < 0 ? -1.f : 1.f, tiny = 1e-4f;
    const real a = norm2pi(*phanf);
    real e = norm2pi(*phend);
    if (dir * (e - a) < 0.f) e += dir * pi2;
    P(1) = a;
    *ind = 1;
    auto add = [&](real v) {
        if (*ind < cap) P(++*ind) = v;
    };
    // Stops at the multiples of pi/2 strictly between a and e, then e.
    real prev = a;
    auto stopAt = [&](real q) {
        const real w = std::fabs(q - prev);
        integer n = (integer)std::floor(w / step30);
        if (n > 0 && std::fabs(w - (real)n * step30) < tiny) --n;
        for (integer j = 1; j <= n; ++j) add(prev + (q - prev) * (real)j / (real)(n + 1));
        add(q);
        prev = q;
    };
    if (dir > 0.f) {
        for (real q = (std::floor(a / halfpi) + 1.f) * halfpi; q < e - tiny; q += halfpi)
            if (q > a + tiny) stopAt(q);
    } else {
        for (real q = (std::ceil(a / halfpi) - 1.f) * halfpi; q > e + tiny; q -= halfpi)
            if (q < a - tiny) stopAt(q);
    }
    if (std::fabs(e - prev) > tiny || *ind == 1) stopAt(e);
    if (*ind == cap) P(cap) = e;  // a full list still ends at the end direction
    return 0;
}

int zwipun_(integer *zqtot, shortint *k, real *x, real *y, real *xalt, real *yalt, real *ata,
            integer *jmerk, real *phn, integer *iloop, integer *iwinr, integer *ianz)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y}, XA{xalt}, YA{yalt}, AT{ata}, P{phn};
    shiftTail(*jmerk, 1, *zqtot, k, x, y);
    ++*zqtot;
    for (integer i = *ianz; i >= *iwinr; --i) P(i + 1) = P(i);
    P(*iwinr) = AT(*iloop);
    K(*jmerk) = 14;
    X(*jmerk) = XA(*iloop);
    Y(*jmerk) = YA(*iloop);
    ++*ianz;
    return 0;
}

int alarm_(integer *ilen, integer *zqtot, integer *koend, integer *kend, integer *ka, integer *ke,
           shortint *k, real *x, real *y, real *xalt, real *yalt, integer *igw)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y}, XA{xalt}, YA{yalt};
    // The stretch holds ilen + igw points: the tail moves back by igw.
    shiftTail(*ke, -*igw, *zqtot, k, x, y);
    *zqtot -= *igw, *koend -= *igw, *kend -= *igw, *ke -= *igw;
    for (integer m = 2; m < *ilen; ++m) {
        K(*ka + m - 1) = 14;
        X(*ka + m - 1) = XA(m);
        Y(*ka + m - 1) = YA(m);
    }
    *igw = 0;
    return 0;
}

int imk02_(integer *koanf, integer *koend, integer *zqtot, integer *lkxy, integer *ka,
           integer *ke, integer *kanf, integer *kend, integer *kr, shortint *k, real *x, real *y,
           real *c, real *s, real *g, real *c0, real *s0, real *ds, real *dismax, real *dmin_,
           real *rmin, integer *ista)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y}, C{c}, S{s}, G{g}, XA{rw.xalt}, YA{rw.yalt}, AT{rw.ata};
    *ista = 0;
    const integer a = *ka;
    rw.nalt = *ke - a + 1;
    if (*kr == 0 || rw.nalt < 2 || rw.nalt > nmax) return 0;
    const real dir = *kr < 0 ? -1.f : 1.f;
    // Old points, their tangent directions and the turn of the stretch.
    real turn = 0.f;
    bool onebend = true;
    for (integer m = 1; m <= rw.nalt; ++m) {
        const integer i = a + m - 1;
        XA(m) = X(i), YA(m) = Y(i);
        AT(m) = std::atan2(S(i), C(i));
        if (i < *ke) {
            real r1, r2, xm1, ym1, xm2, ym2, dfi;
            integer krs, ii = i;
            imk01_(&ii, k, x, y, c, s, g, c0, s0, ds, &r1, &r2, &xm1, &ym1, &xm2, &ym2, &krs, &dfi);
            if (krs != *kr) onebend = false;
            turn += dfi;
        }
    }
    real pha = AT(1);
    real phe = AT(rw.nalt);
    if (K(*ke) == 13) {
        real c2, s2;
        integer last = *ke - 1;
        if (!endDir(K, C, S, G, last, &c2, &s2)) return 0;
        phe = std::atan2(s2, c2);
    }
    const bool endsAtCurve = K(*ke) == 14;
    if ((rw.nalt <= 3 && !endsAtCurve && std::fabs(turn) < 0.613f) ||
        (rw.nalt < 3 && std::fabs(turn) < 0.01f))
        return 0;
    // A segment that is not one bend leaves the stretch as it is.
    if (!onebend) return 0;
    // Distances: the whole contour may shrink them to a quarter of its extent.
    real dminq = *dmin_ * *dmin_, d400 = dminq * 0.0025f, rmin2 = 5.f * *dmin_, rmin1 = *rmin;
    if (a == *koanf && *ke == *koend) {
        real xmin = X(a), xmax = X(a), ymin = Y(a), ymax = Y(a);
        for (integer i = a; i <= *ke; ++i) {
            xmin = std::fmin(xmin, X(i)), xmax = std::fmax(xmax, X(i));
            ymin = std::fmin(ymin, Y(i)), ymax = std::fmax(ymax, Y(i));
        }
        const real dd = std::fmin(xmax - xmin, ymax - ymin) / 4.f;
        if (dd < *dmin_) dminq = dd * dd, d400 = dd * dd * 0.0025f, rmin2 = 5.f * dd, rmin1 = dd / 2.f;
    }
    // Target directions; a full turn of a closed contour ends just short of
    // its start direction.
    real phend = phe;
    if (std::fabs(turn) > pi2 - 0.05f) phend = pha + dir * (pi2 - 0.001f);
    integer ind, cap = nmax;
    philst_(&pha, &phend, kr, rw.phn, &ind, &cap);
    ZqA1<real> P{rw.phn};
    // The list must walk the turn of the stretch.
    if (ind < 2 || std::fabs(std::fabs(P(ind) - P(1)) - std::fabs(turn)) > 0.5f) return 0;
    // Place the new points along the old segments.
    rw.nneu = 0;
    real lastx = X(a), lasty = Y(a), theta = P(1);
    integer t = 2;
    bool done = false;
    for (integer i = a; i < *ke && !done && t <= ind; ++i) {
        real r1, r2, xm1, ym1, xm2, ym2, dfi;
        integer krs, ii = i;
        imk01_(&ii, k, x, y, c, s, g, c0, s0, ds, &r1, &r2, &xm1, &ym1, &xm2, &ym2, &krs, &dfi);
        ZqA1<real> C0{c0}, S0{s0};
        real dch, ach = std::atan2(S0(i), C0(i)), as = std::atan2(S(i), C(i));
        bdiffarg_(&ach, &as, &dch);
        const real ths = theta, the = theta + dfi, thc = theta + dch;
        const real lim = std::fmin(std::fabs(r1), std::fabs(r2)) <= rmin2 ? d400 : dminq;
        while (t <= ind) {
            const real phi = P(t);
            real nx, ny;
            if (std::fabs(phi - the) <= 0.01f) {
                if (i + 1 == *ke) {
                    done = true;
                    break;
                }
                nx = X(i + 1), ny = Y(i + 1);
            } else if (dir * (phi - the) > 0.f) {
                break;
            } else if (dir * (phi - ths) < -0.01f) {
                ++t;  // behind the walk: dropped
                continue;
            } else {
                const bool arc1 = dir * (phi - thc) <= 0.f;
                const real r = arc1 ? r1 : r2, mx = arc1 ? xm1 : xm2, my = arc1 ? ym1 : ym2;
                if (std::fabs(r) <= rmin1) {
                    ++t;
                    continue;
                }
                nx = mx + r * std::sin(phi), ny = my - r * std::cos(phi);
            }
            const real dx = nx - lastx, dy = ny - lasty;
            if (dx * dx + dy * dy <= lim || rw.nneu >= nmax - 2) {
                ++t;
                continue;
            }
            ++rw.nneu;
            rw.xh[rw.nneu] = nx, rw.yh[rw.nneu] = ny, rw.pnew[rw.nneu] = phi;
            lastx = nx, lasty = ny;
            ++t;
        }
        theta = the;
    }
    if (rw.nneu > 0) {
        const real dx = rw.xh[rw.nneu] - X(*ke), dy = rw.yh[rw.nneu] - Y(*ke);
        if (dx * dx + dy * dy <= d400) --rw.nneu;
    }
    // The stretch gets the new inner points.
    const integer nold = rw.nalt - 2;
    integer igw = rw.nneu - nold;
    if (*zqtot + igw > *lkxy) {
        *ista = 2;
        return 0;
    }
    shiftTail(*ke, igw, *zqtot, k, x, y);
    *zqtot += igw, *koend += igw, *kend += igw, *ke += igw;
    for (integer m = 1; m <= rw.nneu; ++m) K(a + m) = 14, X(a + m) = rw.xh[m], Y(a + m) = rw.yh[m];
    splin4_(kanf, kend, koanf, koend, k, x, y, c, s, g, c0, s0, ds);
    // New directions list, one per point of the stretch.
    integer ianz = rw.nneu + 2;
    P(1) = pha;
    for (integer m = 1; m <= rw.nneu; ++m) P(m + 1) = rw.pnew[m];
    P(ianz) = phe;
    // Old points the new curve misses come back in.
    for (;;) {
        integer jmerk = 0, iloop = worstOld(a, *ke, k, x, y, c, s, g, c0, s0, ds, *dismax, &jmerk);
        if (iloop == 0) break;
        if (*ke - a + 1 >= nmax || *zqtot >= *lkxy) {
            integer ilen = rw.nalt;
            alarm_(&ilen, zqtot, koend, kend, ka, ke, k, x, y, rw.xalt, rw.yalt, &igw);
            splin4_(kanf, kend, koanf, koend, k, x, y, c, s, g, c0, s0, ds);
            *ista = 1;
            return 0;
        }
        integer iwinr = jmerk - a + 1;
        zwipun_(zqtot, k, x, y, rw.xalt, rw.yalt, rw.ata, &jmerk, rw.phn, &iloop, &iwinr, &ianz);
        ++igw, ++*koend, ++*kend, ++*ke;
        splin4_(kanf, kend, koanf, koend, k, x, y, c, s, g, c0, s0, ds);
    }
    splin4_(kanf, kend, koanf, koend, k, x, y, c, s, g, c0, s0, ds);
    return 0;
}

int imkont_(integer *koanf, integer *koend, integer *zqtot, integer *lkxy, shortint *k, real *x,
            real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds, real *dismax,
            real *dmin_, real *rmin, integer *ista)
{
    ZqA1<shortint> K{k};
    *ista = 0;
    if (*koend - *koanf < 2) return 0;
    wankko_(koanf, koend, k, x, y, c, s, g, c0, s0, ds);
    rw.iend = *koanf;
    while (imnextrun(k, *koend, &rw.ianf, &rw.iend)) {
        integer ianf = rw.ianf, iend = rw.iend;
        splin4_(&ianf, &iend, koanf, koend, k, x, y, c, s, g, c0, s0, ds);
        integer ka = ianf;
        while (ka < iend) {
            // The stretch: one bending sense, a turn within 2 pi.
            integer krs = 0, i = ka;
            real acc = 0.f;
            for (; i < iend; ++i) {
                real r1, r2, xm1, ym1, xm2, ym2, dfi;
                integer kr, ii = i;
                imk01_(&ii, k, x, y, c, s, g, c0, s0, ds, &r1, &r2, &xm1, &ym1, &xm2, &ym2, &kr, &dfi);
                if (kr != 0 && krs != 0 && kr != krs) break;
                const real add = kr != 0 ? dfi : 0.f;
                if (i > ka && std::fabs(acc + add) > pi2 + 0.01f) break;
                if (kr != 0 && krs == 0) krs = kr;
                acc += add;
            }
            integer ke = i;
            integer a = ka, e = ke;
            if (K(a) == 13 || (a == *koanf && K(*koend) == 13)) ++a;
            if (K(e) == 13) --e;
            if (e > a && krs != 0) {
                const integer e0 = e;
                rw.ka = a, rw.ke = e;
                imk02_(koanf, koend, zqtot, lkxy, &a, &e, &ianf, &iend, &krs, k, x, y, c, s, g,
                       c0, s0, ds, dismax, dmin_, rmin, ista);
                ke += e - e0;
                if (*ista != 0) return 0;
                if (e != e0) {
                    // Points moved: fresh tangent data for the rest of the contour.
                    wankko_(koanf, koend, k, x, y, c, s, g, c0, s0, ds);
                }
            }
            ka = ke;
        }
        rw.iend = iend;
    }
    return 0;
}

void imkont_reset(void) { std::memset(&rw, 0, sizeof rw); }

}  // extern "C"
