// ZQ to BE back-conversion with the Bezier outline from before an operation
// as reference: untouched cubics are copied, cut cubics are split out of the
// old ones, and only the rest is fitted anew.
#include "zqkern.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// The old BE outline of one back-conversion (backtobe_) indexed by place,
// so that the searches for old points and cubics at a new point look at
// the few that lie near it instead of every contour: its contours by the
// header (first and last point, the last at most the point count), its
// on-curve points by cells of the grid of side 2 (the searches' tolerances
// are 0.4 and 1), its cubics by cells of side 64 of their boxes widened by
// 5 (a cubic covering more than 256 cells in a list of its own), and the
// contours by their labels 12 (findindexcon_'s numbering). A search takes
// the candidates in the order of their points, which is the order of the
// walk over every contour that it replaces, so that it finds what that
// walk found.
class OldIndex {
public:
    const shortint *kh = nullptr, *k = nullptr;
    const real *x = nullptr, *y = nullptr;
    integer n = 0;
    std::vector<integer> first, last;     // of header contour c (1-based), [0] unused
    std::vector<integer> con;             // header contour of point i (1-based), 0 for none
    std::vector<integer> starts;          // 0-based first points of the contours by labels 12

    void build(shortint *khead, shortint *ko, real *xo, real *yo, integer nold)
    {
        kh = khead;
        k = ko;
        x = xo;
        y = yo;
        n = nold;
        first.assign(1, 0);
        last.assign(1, 0);
        con.assign((size_t)std::max<integer>(n, 0) + 1, 0);
        valid = true;
        integer prev = 0;
        for (integer icon = 1;; ++icon) {
            integer idr, il, a, e, st;
            zq4poi_(khead, &icon, &idr, &il, &a, &e, &st);
            if (st) break;
            if (e > n) e = n;
            // (the walks it stands for see contours that follow each other)
            valid = valid && a > prev && a >= 1;
            prev = std::max(prev, e);
            first.push_back(a);
            last.push_back(e);
            for (integer i = std::max<integer>(a, 1); i <= e; ++i) con[(size_t)i] = icon;
        }
        pts.clear();
        for (integer i = 1; i <= n; ++i) {
            const shortint l = ko[i - 1];
            if (con[(size_t)i] == 0 || !(l == 12 || l == 13 || l == 15)) continue;
            uint64_t key;
            // (a point without a cell is near nothing: its coordinates are not numbers)
            if (cell(xo[i - 1], yo[i - 1], 2., key)) pts.push_back({key, i});
        }
        std::sort(pts.begin(), pts.end());
        cubics.clear();
        wide.clear();
        for (integer c = 1; c < (integer)first.size(); ++c)
            for (integer i = std::max<integer>(first[(size_t)c], 1); i + 3 <= last[(size_t)c]; ++i) {
                const shortint l = ko[i - 1];
                if (!(l == 12 || l == 13 || l == 15) || ko[i] != 14 || ko[i + 1] != 14) continue;
                real xn = xo[i - 1], xx = xo[i - 1], yn = yo[i - 1], yx = yo[i - 1];
                for (integer q = 1; q <= 3; ++q) {
                    xn = std::fmin(xn, xo[i - 1 + q]);
                    xx = std::fmax(xx, xo[i - 1 + q]);
                    yn = std::fmin(yn, yo[i - 1 + q]);
                    yx = std::fmax(yx, yo[i - 1 + q]);
                }
                const double g = 64.;
                uint64_t k0, k1;
                // (a unit more than the search's 5, which it takes in floats)
                const bool ok = cell(xn - 6., yn - 6., g, k0) && cell(xx + 6., yx + 6., g, k1);
                const int64_t cx0 = ok ? (int64_t)std::floor((xn - 6.) / g) : 0,
                              cx1 = ok ? (int64_t)std::floor((xx + 6.) / g) : 0,
                              cy0 = ok ? (int64_t)std::floor((yn - 6.) / g) : 0,
                              cy1 = ok ? (int64_t)std::floor((yx + 6.) / g) : 0;
                if (!ok || (cx1 - cx0 + 1) * (cy1 - cy0 + 1) > 256) {
                    wide.push_back(i);
                    continue;
                }
                for (int64_t cy = cy0; cy <= cy1; ++cy)
                    for (int64_t cx = cx0; cx <= cx1; ++cx) cubics.push_back({pack(cx, cy), i});
            }
        std::sort(cubics.begin(), cubics.end());
        starts.clear();
        for (integer i = 0; i < n; ++i)
            if (ko[i] == 12) starts.push_back(i);
    }

    bool matches(const shortint *khead, const shortint *ko, const real *xo, const real *yo, integer nold) const
    {
        return valid && kh == khead && k == ko && x == xo && y == yo && n == nold;
    }

    // The on-curve points (12, 13, 15) of the header's contours within tol
    // (at most 1) of (px, py) along both axes, in the order of the points.
    void near(real px, real py, real tol, std::vector<integer> &out) const
    {
        out.clear();
        uint64_t key;
        if (!cell(px, py, 2., key)) return;
        const int64_t cx = (int64_t)std::floor((double)px / 2.), cy = (int64_t)std::floor((double)py / 2.);
        for (int64_t dy = -1; dy <= 1; ++dy)
            for (int64_t dx = -1; dx <= 1; ++dx) {
                const uint64_t kk = pack(cx + dx, cy + dy);
                for (auto it = std::lower_bound(pts.begin(), pts.end(), std::make_pair(kk, (integer)0));
                     it != pts.end() && it->first == kk; ++it) {
                    const integer i = it->second;
                    if (std::fabs(x[i - 1] - px) < tol && std::fabs(y[i - 1] - py) < tol) out.push_back(i);
                }
            }
        std::sort(out.begin(), out.end());
    }

    // The cubics (by their first point) whose box widened by 5 may hold
    // (px, py), in the order of the points.
    void cubicsat(real px, real py, std::vector<integer> &out) const
    {
        out.assign(wide.begin(), wide.end());
        uint64_t key;
        if (cell(px, py, 64., key))
            for (auto it = std::lower_bound(cubics.begin(), cubics.end(), std::make_pair(key, (integer)0));
                 it != cubics.end() && it->first == key; ++it)
                out.push_back(it->second);
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }

private:
    bool valid = false;
    std::vector<std::pair<uint64_t, integer>> pts, cubics;
    std::vector<integer> wide;

    static uint64_t pack(int64_t cx, int64_t cy) { return (uint64_t)(uint32_t)cx << 32 | (uint32_t)cy; }
    // The cell of side g of a place; false for a place too far out or not a number.
    static bool cell(double px, double py, double g, uint64_t &key)
    {
        if (!(std::fabs(px) < 1e9 && std::fabs(py) < 1e9)) return false;
        key = pack((int64_t)std::floor(px / g), (int64_t)std::floor(py / g));
        return true;
    }
};

// The index of the running back-conversion, null outside one.
const OldIndex *oldindex = nullptr;

const OldIndex *indexfor(const shortint *kh, const shortint *k, const real *x, const real *y, integer n)
{
    return oldindex && oldindex->matches(kh, k, x, y, n) ? oldindex : nullptr;
}

// The point of the contour a..e (0-based, its last point included) nearest
// to (xp, yp): findindexcon_ on one contour.
void nearestin(integer a, integer e, const shortint *k, const real *x, const real *y, real *xp, real *yp,
               real *tresult, integer *index, real *abstand, integer *status);

}  // namespace

extern "C" {

int zombies_(integer *zqtot, shortint *k, real *x, real *y)
{
    integer m = 0;
    for (integer i = 0; i < *zqtot; ++i) {
        if (k[i] == 0) continue;
        k[m] = k[i];
        x[m] = x[i];
        y[m] = y[i];
        ++m;
    }
    *zqtot = m;
    return 0;
}

int zqkorr_(integer *koanf, integer *koend, shortint *k, real *x, real *y)
{
    ZqA1<shortint> K{k};
    integer a = *koanf, e = *koend;
    if (e - a + 1 <= 3) return 0;
    K(a) = K(e);
    for (integer i = a + 1; i <= e - 1; ++i) {
        if (K(i) != 15) continue;
        bool p = K(i - 1) == 14, n = K(i + 1) == 14;
        if (p && n)
            K(i) = 14;
        else if (!p && !n)
            K(i) = 13;
    }
    if (K(e) == 15) {
        bool p = K(e - 1) == 14, n = K(a + 1) == 14;
        if (p && n)
            K(e) = 14;
        else if (!p && !n)
            K(e) = 13;
    }
    K(a) = 12;
    return 0;
}

int bhcastelnew_(real *xold, real *yold, real *t, real *xnew, real *ynew)
{
    real tt = *t, s = 1.f - tt;
    for (int c = 0; c < 2; ++c) {
        real *p = c ? yold : xold, *o = c ? ynew : xnew;
        real m1 = s * p[0] + tt * p[1], m2 = s * p[1] + tt * p[2], m3 = s * p[2] + tt * p[3];
        real n1 = s * m1 + tt * m2, n2 = s * m2 + tt * m3;
        o[0] = m1;
        o[1] = n1;
        o[2] = s * n1 + tt * n2;
        o[3] = n2;
        o[4] = m3;
    }
    return 0;
}

int findindexcon_(integer *icon, integer *zqtot, shortint *k, real *x, real *y, real *xp,
                  real *yp, real *tresult, integer *index, real *abstand, integer *status)
{
    *status = 1;
    *index = -1;
    *tresult = 0.f;
    *abstand = 1e10f;
    integer a = -1, e = -1, search = 0;
    for (integer c = 0; c <= *icon; ++c) {
        getkoanfkoend(*zqtot, k, search, &a, &e);
        if (a < 0) return 0;
        search = e + 1;
    }
    nearestin(a, e, k, x, y, xp, yp, tresult, index, abstand, status);
    return 0;
}

}  // extern "C"

namespace {

void nearestin(integer a, integer e, const shortint *k, const real *xc, const real *yc, real *xp, real *yp,
               real *tresult, integer *index, real *abstand, integer *status)
{
    real *x = const_cast<real *>(xc), *y = const_cast<real *>(yc);
    real best = 1e20f, bt = 0.f;
    integer i = a;
    while (i < e) {
        if (k[i + 1] != 14) {
            real ab, cf, sf;
            integer st;
            abstax_(xp, yp, &x[i], &y[i], &x[i + 1], &y[i + 1], &ab, &cf, &sf, &st);
            if (st == 0 && ab * ab < best) {
                best = ab * ab;
                *index = i;
                bt = 0.f;
            }
            ++i;
            continue;
        }
        if (i + 3 > e) break;
        real bx0 = x[i], bx1 = x[i], by0 = y[i], by1 = y[i];
        for (int q = 1; q <= 3; ++q) {
            bx0 = std::fmin(bx0, x[i + q]);
            bx1 = std::fmax(bx1, x[i + q]);
            by0 = std::fmin(by0, y[i + q]);
            by1 = std::fmax(by1, y[i + q]);
        }
        bool inbox = *xp >= bx0 && *xp <= bx1 && *yp >= by0 && *yp <= by1;
        auto near = [&](real a1, real b1) { return (a1 - b1) * (a1 - b1) <= best; };
        if (inbox || near(*xp, bx0) || near(*xp, bx1) || near(*yp, by0) || near(*yp, by1)) {
            real t, dr, dt;
            distpointbezier(xp, yp, &x[i], &y[i], &x[i + 1], &y[i + 1], &x[i + 2], &y[i + 2],
                            &x[i + 3], &y[i + 3], &t, &dr, &dt);
            if (std::fabs(dt) < 0.01f && dr * dr < best) {
                best = dr * dr;
                *index = i;
                bt = t;
            }
        }
        i += 3;
    }
    if (*index >= 0) {
        *status = 0;
        *tresult = bt;
        *abstand = std::sqrt(best);
    }
}

}  // namespace

extern "C" {

int fillzp_(real *x, real *y, real *c, real *s, real *c0, real *s0, real *ds, integer *kanf,
            integer *kend, real *u, real *v, real *tu, real *tv, real *dd)
{
    ZqA1<real> X{x}, Y{y}, C{c}, S{s}, C0{c0}, S0{s0}, DS{ds}, U{u}, V{v}, TU{tu}, TV{tv}, D{dd};
    for (integer i = *kanf; i < *kend; ++i) {
        integer j = 2 * (i - *kanf) + 1;
        U(j) = X(i);
        V(j) = Y(i);
        TU(j) = C(i);
        TV(j) = S(i);
        TU(j + 1) = C0(i);
        TV(j + 1) = S0(i);
        real sa1, sa2, ca1 = 0.f, ca2 = 0.f;
        integer in;
        drazq4_(&C0(i), &S0(i), &C(i), &S(i), &C(i + 1), &S(i + 1), &sa1, &sa2, &ca1, &ca2, &in);
        bool arcs = false;
        if (in != 0 && ca1 < 1.f) {
            real dr = (1.f - ca2) / (1.f - ca1);
            real den = sa2 + sa1 * dr;
            if (den > 0.f) {
                real r2 = DS(i) / den, r1 = r2 * dr;
                if (r1 >= 1.f && r2 >= 1.f && std::isfinite(r1) && std::isfinite(r2)) {
                    arcs = true;
                    real a1 = std::atan2(sa1, ca1), a2 = std::atan2(sa2, ca2);
                    D(j) = bink_(&a1) * r1;
                    D(j + 1) = bink_(&a2) * r2;
                    if (in < 0) r1 = -r1;
                    real mx = X(i) - r1 * S(i), my = Y(i) + r1 * C(i);
                    U(j + 1) = mx + r1 * S0(i);
                    V(j + 1) = my - r1 * C0(i);
                }
            }
        }
        if (!arcs) {
            U(j + 1) = (X(i) + X(i + 1)) / 2.f;
            V(j + 1) = (Y(i) + Y(i + 1)) / 2.f;
            D(j) = D(j + 1) = DS(i) / 2.f;
        }
    }
    integer last = 2 * (*kend - *kanf) + 1;
    U(last) = X(*kend);
    V(last) = Y(*kend);
    TU(last) = C(*kend);
    TV(last) = S(*kend);
    return 0;
}

int beinflexcorr_(integer *zqtot, shortint *k, real *x, real *y, integer *lkxy, real *tol,
                  integer *ista)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    *ista = 0;
    auto flat = [&](integer i) {
        real ab1, ab2, cf, sf;
        integer st;
        abstax_(&X(i + 1), &Y(i + 1), &X(i), &Y(i), &X(i + 3), &Y(i + 3), &ab1, &cf, &sf, &st);
        abstax_(&X(i + 2), &Y(i + 2), &X(i), &Y(i), &X(i + 3), &Y(i + 3), &ab2, &cf, &sf, &st);
        return std::fabs(ab1) <= *tol && std::fabs(ab2) <= *tol;
    };
    for (integer i = 1; i <= *zqtot - 3; ++i) {
        if (K(i + 1) != 14 || K(i + 2) != 14) continue;
        integer ifl;
        real t;
        sinflex_(x, y, &i, &ifl, &t);
        if (!ifl) continue;
        if (flat(i)) {
            K(i + 1) = K(i + 2) = 0;
            zombies_(zqtot, k, x, y);
            continue;
        }
        if (*lkxy < *zqtot + 3) {
            *ista = 1;
            return 0;
        }
        real ox[4] = {X(i), X(i + 1), X(i + 2), X(i + 3)}, oy[4] = {Y(i), Y(i + 1), Y(i + 2), Y(i + 3)};
        integer tail = *zqtot - (i + 3) + 1;
        std::memmove(&K(i + 6), &K(i + 3), sizeof(shortint) * tail);
        std::memmove(&X(i + 6), &X(i + 3), sizeof(real) * tail);
        std::memmove(&Y(i + 6), &Y(i + 3), sizeof(real) * tail);
        real nx[5], ny[5];
        bhcastelnew_(ox, oy, &t, nx, ny);
        const shortint lab[5] = {14, 14, 13, 14, 14};
        for (int q = 0; q < 5; ++q) {
            K(i + 1 + q) = lab[q];
            X(i + 1 + q) = nx[q];
            Y(i + 1 + q) = ny[q];
        }
        *zqtot += 3;
        bool f1 = flat(i), f2 = flat(i + 3);
        if (f1) K(i + 1) = K(i + 2) = 0;
        if (f2) K(i + 4) = K(i + 5) = 0;
        if (f1 || f2) zombies_(zqtot, k, x, y);
    }
    return 0;
}

int grepsect_(shortint *ke, real *x, real *y, real *c, real *s, real *g, integer *icanf,
              integer *icend, integer *idrehzq, shortint *kheadoldbe, integer *ibetotold,
              shortint *koldbe, real *xoldbe, real *yoldbe, integer *ind, integer *indzq,
              integer *lumdre, integer *breakfit)
{
    ZqA1<real> X{x}, Y{y}, C{c}, S{s}, XO{xoldbe}, YO{yoldbe};
    ZqA1<shortint> KO{koldbe};
    const real tol = 0.4f, maxangle = 1.6580628f;
    *ind = *indzq = -1;
    *lumdre = 0;
    *breakfit = 0;
    integer p = *icanf;
    // Whether the direction at q has turned more than maxangle from the one
    // at p, as the difference of their angles (bdiff_) says.  A direction
    // clearly within or beyond maxangle (by 1e-4 either way, far beyond
    // what atan2f and bdiff_ with its constants for 2 pi can differ from the
    // true angle, some 1e-5) is told by its cross and dot product with the
    // start direction; the others take the angles.
    bool havestart = false;
    real phistart = 0.f;
    const double cp = C(p), sp = S(p);
    const double tnear = std::tan(3.141592653589793 - maxangle - 1e-4),
                 tfar = std::tan(3.141592653589793 - maxangle + 1e-4);
    auto turned = [&](integer q) {
        const double cq = C(q), sq = S(q), dot = cq * cp + sq * sp, cross = cp * sq - sp * cq;
        if (std::isfinite(dot) && std::isfinite(cross) && (cq != 0. || sq != 0.) && (cp != 0. || sp != 0.)) {
            if (dot < 0. && std::fabs(cross) < -dot * tnear) return true;
            if (dot >= 0. || std::fabs(cross) > -dot * tfar) return false;
        }
        if (!havestart) {
            phistart = std::atan2(S(p), C(p));
            havestart = true;
        }
        real ph = std::atan2(S(q), C(q));
        return std::fabs(bdiff_(&ph, &phistart)) > maxangle;
    };
    auto search = [&](integer target) -> integer {
        for (integer q = p + 1; q <= *icend; ++q) {
            if (std::fabs(X(q) - XO(target)) < tol && std::fabs(Y(q) - YO(target)) < tol) return q;
            if (turned(q)) break;
        }
        return -1;
    };
    // Whether the old cubic from its on-curve point i (its controls at
    // i + d, i + 2 d) leaves i the way the new outline leaves p: two cubics
    // between the same two points (a loop of two curves, which the new
    // outline may run the other way round) are told apart by it.
    auto leaves = [&](integer i, integer d) {
        double dx = 0., dy = 0.;
        for (integer q = 1; q <= 3 && dx == 0. && dy == 0.; ++q) {
            dx = (double)XO(i + q * d) - XO(i);
            dy = (double)YO(i + q * d) - YO(i);
        }
        const double l = std::hypot(dx, dy), m = std::hypot(cp, sp);
        if (!(l > 0.) || !(m > 0.) || !std::isfinite(l * m)) return true;
        return dx * cp + dy * sp > 0.5 * l * m;
    };
    // Every old on-curve point at p in turn: the first old cubic from one
    // of them (forwards, else backwards) that the new outline runs along.
    bool first = true;
    // the old point i of the contour fa..fe, at p: true when it decides
    auto at = [&](integer i, integer fa, integer fe) {
        if (first) {
            // a smooth old point with its controls in line: where a fit
            // that reaches it breaks
            integer nxt = i + 1, prv = (KO(i) == 12) ? fe - 1 : i - 1;
            if (nxt <= fe && prv >= fa && KO(nxt) == 14 && KO(prv) == 14 &&
                (std::fabs(XO(nxt) - XO(prv)) < tol || std::fabs(YO(nxt) - YO(prv)) < tol))
                *breakfit = 1;
            first = false;
        }
        if (i < *ibetotold && i + 3 <= fe && KO(i + 1) == 14 && leaves(i, 1)) {
            integer q = search(i + 3);
            if (q >= 0) {
                *ind = i;
                *indzq = q;
                *breakfit = 0;
                return true;
            }
        }
        integer ib = (i == fa) ? fe : i;
        if (ib > 1 && ib - 3 >= fa && KO(ib - 1) == 14 && leaves(ib, -1)) {
            integer q = search(ib - 3);
            if (q >= 0) {
                *ind = ib;
                *indzq = q;
                *breakfit = 0;
                *lumdre = 1;
                return true;
            }
        }
        return false;
    };
    if (const OldIndex *ix = indexfor(kheadoldbe, koldbe, xoldbe, yoldbe, *ibetotold)) {
        static std::vector<integer> cand;
        ix->near(X(p), Y(p), tol, cand);
        for (integer i : cand) {
            const integer c = ix->con[(size_t)i];
            if (at(i, ix->first[(size_t)c], ix->last[(size_t)c])) return 0;
        }
        return 0;
    }
    for (integer icon = 1;; ++icon) {
        integer idr, il, fa, fe, st;
        zq4poi_(kheadoldbe, &icon, &idr, &il, &fa, &fe, &st);
        if (st) break;
        if (fe > *ibetotold) fe = *ibetotold;
        for (integer i = fa; i <= fe; ++i) {
            shortint l = KO(i);
            if ((l == 12 || l == 13 || l == 15) && std::fabs(XO(i) - X(p)) < tol && std::fabs(YO(i) - Y(p)) < tol &&
                at(i, fa, fe))
                return 0;
        }
    }
    return 0;
}

int tryit_(shortint *kheadoldbe, integer *ibetotold, shortint *koldbe, real *xoldbe,
           real *yoldbe, real *x1, real *y1, real *x2, real *y2, shortint *kn, real *xn, real *yn,
           integer *i2, integer *ista)
{
    ZqA1<shortint> K{koldbe};
    ZqA1<real> X{xoldbe}, Y{yoldbe};
    const real tol = 1.f;
    *i2 = 0;
    *ista = 1;
    auto onc = [&](integer i) { return K(i) == 12 || K(i) == 13 || K(i) == 15; };
    auto near = [&](integer i, real px, real py) {
        return std::fabs(X(i) - px) < tol && std::fabs(Y(i) - py) < tol;
    };
    auto split = [&](integer s, real t, real *nx, real *ny) {
        real ox[4] = {X(s), X(s + 1), X(s + 2), X(s + 3)}, oy[4] = {Y(s), Y(s + 1), Y(s + 2), Y(s + 3)};
        bhcastelnew_(ox, oy, &t, nx, ny);
    };
    auto put = [&](real ax, real ay, real bx, real by, real cx, real cy) {
        kn[1] = 14;
        xn[1] = ax;
        yn[1] = ay;
        kn[2] = 14;
        xn[2] = bx;
        yn[2] = by;
        kn[3] = 13;
        xn[3] = cx;
        yn[3] = cy;
        *i2 = 4;
        *ista = 0;
    };
    auto cubicAt = [&](integer s, integer e) { return s >= 1 && s + 3 <= e && K(s + 1) == 14 && K(s + 2) == 14; };
    const OldIndex *ix = indexfor(kheadoldbe, koldbe, xoldbe, yoldbe, *ibetotold);
    static std::vector<integer> cand;
    // The contour c0 (0-based, by the labels 12) of the old outline: the
    // nearest place on it to (px, py).
    auto nearest = [&](integer c0, real *px, real *py, real *t, integer *idx, real *ab, integer *fst) {
        if (!ix) {
            findindexcon_(&c0, ibetotold, koldbe, xoldbe, yoldbe, px, py, t, idx, ab, fst);
            return;
        }
        *fst = 1;
        *idx = -1;
        *t = 0.f;
        *ab = 1e10f;
        if (c0 < 0 || c0 >= (integer)ix->starts.size()) return;
        const integer a = ix->starts[(size_t)c0];
        const integer e = c0 + 1 < (integer)ix->starts.size() ? ix->starts[(size_t)c0 + 1] - 1 : *ibetotold - 1;
        nearestin(a, e, koldbe, xoldbe, yoldbe, px, py, t, idx, ab, fst);
    };
    // The old on-curve points near (px, py) that the walk over every
    // contour below meets, in its order, each with its contour: each(i,
    // icon, e) true when it decides.
    auto visit = [&](real px, real py, integer from, auto each) {
        if (ix) {
            ix->near(px, py, tol, cand);
            for (integer i : cand) {
                const integer c = ix->con[(size_t)i];
                if (i >= ix->first[(size_t)c] + from && each(i, c, ix->last[(size_t)c])) return;
            }
            return;
        }
        for (integer icon = 1;; ++icon) {
            integer idr, il, a, e, st;
            zq4poi_(kheadoldbe, &icon, &idr, &il, &a, &e, &st);
            if (st) break;
            if (e > *ibetotold) e = *ibetotold;
            for (integer i = a + from; i <= e; ++i)
                if (onc(i) && near(i, px, py) && each(i, icon, e)) return;
        }
    };
    // An old on-curve point at the start (at the end) that a cubic leaves
    // (reaches), the other end lying on the contour: the piece of the cubic
    // up to the other end, or the cubic before it back to there.
    bool done = false;
    auto anchor = [&](bool atstart) {
        real *ox = atstart ? x2 : x1, *oy = atstart ? y2 : y1;
        visit(atstart ? *x1 : *x2, atstart ? *y1 : *y2, atstart ? 0 : 1, [&](integer i, integer icon, integer e) {
            if (atstart ? i + 1 >= e || K(i + 1) != 14 : K(i - 1) != 14) return false;
            integer c0 = icon - 1, idx, fst;
            real t, ab;
            nearest(c0, ox, oy, &t, &idx, &ab, &fst);
            if (fst != 0 || !(ab < 5.f)) return false;
            integer s = idx + 1;
            real nx[5], ny[5];
            if (s == i && cubicAt(s, e)) {
                split(s, t, nx, ny);
                if (atstart) put(nx[0], ny[0], nx[1], ny[1], nx[2], ny[2]);
                else put(nx[1], ny[1], nx[0], ny[0], X(i), Y(i));
            } else if (s == i - 3 && cubicAt(s, e)) {
                split(s, t, nx, ny);
                if (atstart) put(nx[4], ny[4], nx[3], ny[3], nx[2], ny[2]);
                else put(nx[3], ny[3], nx[4], ny[4], *x2, *y2);
            }
            return done = true;
        });
    };
    anchor(true);
    if (done) return 0;
    anchor(false);
    if (done) return 0;
    // both ends inside one old cubic (a piece between two new points that
    // a cubic runs through, such as a loop's crossings): the part of the
    // cubic between them, its controls moved with its ends onto the new
    // points
    // The cubic at i (of a contour ending at e) that both ends lie on, its
    // places t1, t2 of the two.
    real t1 = 0.f, t2 = 0.f;
    auto onboth = [&](integer i, integer e) {
        if (!onc(i) || !cubicAt(i, e)) return false;
        // (a cubic lies within the box of its points)
        auto outside = [&](real px, real py) {
            real xn = X(i), xx = X(i), yn = Y(i), yx = Y(i);
            for (integer q = 1; q <= 3; ++q) {
                xn = std::fmin(xn, X(i + q));
                xx = std::fmax(xx, X(i + q));
                yn = std::fmin(yn, Y(i + q));
                yx = std::fmax(yx, Y(i + q));
            }
            return px < xn - 5.f || px > xx + 5.f || py < yn - 5.f || py > yx + 5.f;
        };
        if (outside(*x1, *y1) || outside(*x2, *y2)) return false;
        real dr1, dt1, dr2, dt2;
        distpointbezier(x1, y1, &X(i), &Y(i), &X(i + 1), &Y(i + 1), &X(i + 2), &Y(i + 2), &X(i + 3), &Y(i + 3),
                        &t1, &dr1, &dt1);
        if (!(std::fabs(dr1) < 5.f && std::fabs(dt1) < 0.01f)) return false;
        distpointbezier(x2, y2, &X(i), &Y(i), &X(i + 1), &Y(i + 1), &X(i + 2), &Y(i + 2), &X(i + 3), &Y(i + 3),
                        &t2, &dr2, &dt2);
        return std::fabs(dr2) < 5.f && std::fabs(dt2) < 0.01f;
    };
    // the contours in order with the first cubic of each that both ends
    // lie on (a crossing lies on two)
    std::vector<std::pair<integer, integer>> found;  // (contour, cubic)
    if (ix) {
        ix->cubicsat(*x1, *y1, cand);
        integer decided = 0;
        for (integer i : cand) {
            const integer c = ix->con[(size_t)i];
            if (c == decided) continue;
            if (onboth(i, ix->last[(size_t)c])) {
                found.push_back({c, i});
                decided = c;
            }
        }
    }
    size_t next = 0;
    for (integer icon = 1;; ++icon) {
        integer idr, il, a, e, st;
        integer s = 0;
        if (ix) {
            if (next >= found.size()) break;
            s = found[next++].second;
            // (t1, t2 of that cubic)
            onboth(s, ix->last[(size_t)ix->con[(size_t)s]]);
        } else {
            zq4poi_(kheadoldbe, &icon, &idr, &il, &a, &e, &st);
            if (st) break;
            if (e > *ibetotold) e = *ibetotold;
            for (integer i = a; i + 3 <= e && s == 0; ++i)
                if (onboth(i, e)) s = i;
        }
        if (s == 0) continue;
        const bool back = t1 > t2;
        const real lo = back ? t2 : t1, hi = back ? t1 : t2;
        if (!(hi - lo > 1e-4f)) continue;
        // [0, hi], then its part from lo / hi on
        real nx[5], ny[5], mx[5], my[5];
        split(s, hi, nx, ny);
        const real lx[4] = {X(s), nx[0], nx[1], nx[2]}, ly[4] = {Y(s), ny[0], ny[1], ny[2]};
        real tl = lo / hi;
        bhcastelnew_(const_cast<real *>(lx), const_cast<real *>(ly), &tl, mx, my);
        // the part: mx[2], mx[3], mx[4], lx[3]
        real px[4] = {mx[2], mx[3], mx[4], lx[3]}, py[4] = {my[2], my[3], my[4], ly[3]};
        if (back) {
            std::swap(px[0], px[3]);
            std::swap(px[1], px[2]);
            std::swap(py[0], py[3]);
            std::swap(py[1], py[2]);
        }
        put(px[1] + (*x1 - px[0]), py[1] + (*y1 - py[0]), px[2] + (*x2 - px[3]), py[2] + (*y2 - py[3]), *x2, *y2);
        return 0;
    }
    return 0;
}

}  // extern "C"

namespace {

// Whether the point lies within tol of the cubic (its polygon of 32 pieces).
bool nearcubic(real px, real py, const real *x, const real *y, real tol)
{
    double best = 1e300, ax = x[0], ay = y[0];
    for (int i = 1; i <= 32; ++i) {
        const double t = i / 32., u = 1. - t;
        const double bx = u * u * u * x[0] + 3. * u * u * t * x[1] + 3. * u * t * t * x[2] + t * t * t * x[3];
        const double by = u * u * u * y[0] + 3. * u * u * t * y[1] + 3. * u * t * t * y[2] + t * t * t * y[3];
        const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
        double s = l2 > 0. ? ((px - ax) * dx + (py - ay) * dy) / l2 : 0.;
        s = s < 0. ? 0. : s > 1. ? 1. : s;
        const double ex = ax + s * dx - px, ey = ay + s * dy - py;
        best = std::fmin(best, ex * ex + ey * ey);
        ax = bx;
        ay = by;
    }
    return best <= (double)tol * tol;
}

}  // namespace

extern "C" {

int backbe_(integer *zqtot, integer *koanf, integer *koend, integer *idrehzq, shortint *ke,
            real *x, real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds,
            shortint *kheadoldbe, shortint *koldbe, real *xoldbe, real *yoldbe,
            integer *ibetotold, shortint *kn, real *xn, real *yn, integer *lkxyn, integer *nkxyc,
            real *eps, integer *ista)
{
    static real u[513], v[513], tu[513], tv[513], dd[513];
    ZqA1<shortint> K{ke}, KN{kn};
    ZqA1<real> X{x}, Y{y}, XN{xn}, YN{yn}, XO{xoldbe}, YO{yoldbe};
    *ista = 0;
    integer first = -1;
    auto append = [&](integer lab, real px, real py) -> bool {
        if (*nkxyc + 1 > *lkxyn) {
            *ista = 17;
            return false;
        }
        ++*nkxyc;
        KN(*nkxyc) = (shortint)lab;
        XN(*nkxyc) = px;
        YN(*nkxyc) = py;
        if (lab == 12) first = *nkxyc;
        return true;
    };
    auto flush = [&](integer fa, integer fe) -> bool {
        integer np = 2 * (fe - fa + 1) - 1;
        if (np > 512) {
            *ista = 17;
            return false;
        }
        if (*nkxyc < 1) {
            *ista = 17;
            return false;
        }
        shortint tk[4];
        real tx[4], ty[4];
        integer i2, st;
        tryit_(kheadoldbe, ibetotold, koldbe, xoldbe, yoldbe, &X(fa), &Y(fa), &X(fe), &Y(fe), tk,
               tx, ty, &i2, &st);
        // the cubic taken from the old outline must run where the new
        // outline runs (between the same two points there may be others)
        if (st == 0) {
            const real cx[4] = {X(fa), tx[1], tx[2], tx[3]}, cy[4] = {Y(fa), ty[1], ty[2], ty[3]};
            for (integer q = fa + 1; q < fe && st == 0; ++q)
                if (!nearcubic(X(q), Y(q), cx, cy, 2.f * *eps + 1.f)) st = 1;
        }
        if (st == 0) {
            for (int q = 1; q <= 3; ++q)
                if (!append(tk[q], tx[q], ty[q])) return false;
            return true;
        }
        fillzp_(x, y, c, s, c0, s0, ds, &fa, &fe, &u[1], &v[1], &tu[1], &tv[1], &dd[1]);
        integer room = *lkxyn - *nkxyc + 1, i0 = 0, zst = 0;
        real one = 1.f;
        integer at = *nkxyc - 1;  // 0-based index of the last output point
        zqbezier_(&np, &one, eps, &u[1], &v[1], &tu[1], &tv[1], &dd[1], &i0, &kn[at], &xn[at],
                  &yn[at], &zst, &room);
        if (zst) {
            *ista = 17;
            return false;
        }
        integer run = i0, ist;
        real tol0 = 0.f;
        beinflexcorr_(&run, &kn[at], &xn[at], &yn[at], &room, &tol0, &ist);
        *nkxyc += run - 1;
        if (ist) {
            *ista = 1;
            return false;
        }
        return true;
    };
    integer i = *koanf;
    while (i <= *koend) {
        if (K(i) != 14) {
            if (!append(K(i) == 12 ? 12 : 13, X(i), Y(i))) return 0;
            ++i;
            continue;
        }
        integer j = i - 1;
        while (i < *koend && K(i) == 14) ++i;
        if (i == j + 1 || j < *koanf) {
            K(i) = 13;
            if (!append(13, X(i), Y(i))) return 0;
            ++i;
            continue;
        }
        splin4_(&j, &i, koanf, koend, ke, x, y, c, s, g, c0, s0, ds);
        integer icanf = j, fa = -1, fe = -1;
        while (icanf < i) {
            integer ind, indzq, lum, brk;
            grepsect_(ke, x, y, c, s, g, &icanf, &i, idrehzq, kheadoldbe, ibetotold, koldbe, xoldbe,
                      yoldbe, &ind, &indzq, &lum, &brk);
            bool bf = brk && fa >= 0;
            if (ind < 0 && !bf) {
                if (fa < 0) fa = icanf;
                fe = icanf + 1;
                ++icanf;
                continue;
            }
            if (fa >= 0) {
                if (!flush(fa, fe)) return 0;
                fa = fe = -1;
            }
            if (ind >= 0) {
                integer d = lum ? -1 : 1;
                if (!append(14, XO(ind + d), YO(ind + d))) return 0;
                if (!append(14, XO(ind + 2 * d), YO(ind + 2 * d))) return 0;
                if (!append(13, XO(ind + 3 * d), YO(ind + 3 * d))) return 0;
                icanf = indzq;
            }
        }
        if (fa >= 0 && !flush(fa, fe)) return 0;
        ++i;
    }
    if (first > 0 && *nkxyc >= first) {
        XN(*nkxyc) = XN(first);
        YN(*nkxyc) = YN(first);
    }
    return 0;
}

}  // extern "C"

namespace {

// The back-conversion over the contours each(icon, &a, &e, &idreh) gives
// (1-based first and last point, sense of rotation; false after the last).
template <class Contours>
void backto(integer *zqtot, Contours each, shortint *kzq, real *xzq, real *yzq, shortint *kheadoldbe,
            shortint *koldbe, real *xoldbe, real *yoldbe, integer *ibetotold, shortint *k, real *x, real *y,
            integer *lkxy, integer *ibetot, real *c, real *s, real *g, real *c0, real *s0, real *ds, real *eps,
            integer *ista)
{
    *ibetot = 0;
    *ista = 0;
    if (*zqtot <= 1) return;
    // (the walks over a small outline cost less than making its index)
    static OldIndex index;
    if (*ibetotold >= 512) {
        index.build(kheadoldbe, koldbe, xoldbe, yoldbe, *ibetotold);
        oldindex = &index;
    }
    struct Done {
        ~Done() { oldindex = nullptr; }
    } done;
    for (integer icon = 1;; ++icon) {
        integer idreh, a, e;
        if (!each(icon, a, e, idreh)) break;
        if (e > *zqtot || a < 1) {
            *ista = 1;
            return;
        }
        if (idreh == 0) {
            *ista = 1;
            return;
        }
        backbe_(zqtot, &a, &e, &idreh, kzq, xzq, yzq, c, s, g, c0, s0, ds, kheadoldbe, koldbe, xoldbe, yoldbe,
                ibetotold, k, x, y, lkxy, ibetot, eps, ista);
        if (*ista) return;
    }
}

}  // namespace

extern "C" {

int backtobe_(integer *zqtot, shortint *kheadzq, shortint *kzq, real *xzq, real *yzq,
              shortint *kheadoldbe, shortint *koldbe, real *xoldbe, real *yoldbe,
              integer *ibetotold, shortint *k, real *x, real *y, integer *lkxy, integer *ibetot,
              real *c, real *s, real *g, real *c0, real *s0, real *ds, real *eps, integer *ista)
{
    auto each = [&](integer icon, integer &a, integer &e, integer &idreh) {
        integer ilage, st;
        zq4poi_(kheadzq, &icon, &idreh, &ilage, &a, &e, &st);
        return st == 0;
    };
    backto(zqtot, each, kzq, xzq, yzq, kheadoldbe, koldbe, xoldbe, yoldbe, ibetotold, k, x, y, lkxy, ibetot, c, s,
           g, c0, s0, ds, eps, ista);
    return 0;
}

int backtobenohead_(integer *zqtot, shortint *kzq, real *xzq, real *yzq, shortint *kheadoldbe, shortint *koldbe,
                    real *xoldbe, real *yoldbe, integer *ibetotold, shortint *k, real *x, real *y, integer *lkxy,
                    integer *ibetot, real *c, real *s, real *g, real *c0, real *s0, real *ds, real *eps,
                    integer *ista)
{
    integer from = 1;
    auto each = [&](integer, integer &a, integer &e, integer &idreh) {
        if (from > *zqtot) return false;
        a = from;
        e = a;
        while (e < *zqtot && kzq[e] != 12) ++e;  // (kzq[e] is point e + 1)
        from = e + 1;
        // the sense as the header gives it: the sign of the area, 0 for a
        // contour that does not close
        double sum = 0.;
        for (integer q = a; q < e; ++q)
            sum += (double)xzq[q - 1] * yzq[q] - (double)xzq[q] * yzq[q - 1];
        const bool closes = std::fabs(xzq[a - 1] - xzq[e - 1]) <= 0.01f && std::fabs(yzq[a - 1] - yzq[e - 1]) <= 0.01f;
        idreh = !closes ? 0 : sum < 0. ? -1 : 1;
        return true;
    };
    backto(zqtot, each, kzq, xzq, yzq, kheadoldbe, koldbe, xoldbe, yoldbe, ibetotold, k, x, y, lkxy, ibetot, c, s,
           g, c0, s0, ds, eps, ista);
    return 0;
}

}  // extern "C"

extern "C" {

integer zqbe121back(shortint *kheadzqnew, shortint *kzqnew, real *xzqnew, real *yzqnew,
                    shortint *kzqold, real *xzqold, real *yzqold, shortint *kbeold, real *xbeold,
                    real *ybeold, shortint *kbenew, real *xbenew, real *ybenew, integer lkxybe,
                    integer qqtyp)
{
    integer nko = 0, tot = 0;
    contsdigs_(kheadzqnew, &nko, &tot);
    if (tot <= 0) return 0;
    if (tot > lkxybe) return 17;  // the output has as many points as the ZQ outline
    if (tot == 1) {
        kbenew[0] = kzqnew[0];
        xbenew[0] = xzqnew[0];
        ybenew[0] = yzqnew[0];
        return 0;
    }
    // Tangents of the new outline (leaving and arriving directions at the
    // points), contour by contour.
    std::vector<real> c(tot + 1), s(tot + 1), g(tot + 1), c0(tot + 1), s0(tot + 1), ds(tot + 1);
    for (integer icon = 0; icon < nko; ++icon) {
        integer idr, il, a, e;
        if (zq4poic(kheadzqnew, icon, &idr, &il, &a, &e)) break;
        if (a < 0 || e >= tot) break;
        integer a1 = a + 1, e1 = e + 1;
        wankko_(&a1, &e1, kzqnew, xzqnew, yzqnew, c.data(), s.data(), g.data(), c0.data(),
                s0.data(), ds.data());
        kbenew[a] = kzqnew[a];
        xbenew[a] = xzqnew[a];
        ybenew[a] = yzqnew[a];
        if (a == e) continue;
        integer j = a;
        while (j < e) {
            if (j < e - 2 && kzqnew[j + 1] == 14 && kzqnew[j + 2] == 14) {
                bool same = true;
                for (int q = 0; q <= 3; ++q)
                    if (std::fabs(xzqnew[j + q] - xzqold[j + q]) > 1.f ||
                        std::fabs(yzqnew[j + q] - yzqold[j + q]) > 1.f)
                        same = false;
                if (same) {
                    for (int q = 1; q <= 2; ++q) {
                        kbenew[j + q] = 14;
                        xbenew[j + q] = xbeold[j + q];
                        ybenew[j + q] = ybeold[j + q];
                    }
                } else {
                    // leaving tangent at j, arriving tangent at j+3 (1-based p)
                    real tx0 = c[j], ty0 = s[j];
                    integer p = j + 4;
                    real txn = c[p - 1], tyn = s[p - 1];
                    if (kzqnew[p - 1] == 13 && p >= 3) {
                        txn = g[p - 3];
                        tyn = g[p - 2];
                    }
                    real ax = 0, ay = 0, sh = 0, dmax = 0;
                    bztanc(3, &xzqnew[j], &yzqnew[j], &tx0, &ty0, &txn, &tyn, &ax, &ay, &sh, &dmax);
                    real x1, y1, x2, y2;
                    real cx = xzqnew[j + 3] - xzqnew[j], cy = yzqnew[j + 3] - yzqnew[j];
                    if (sh > 0.f) {
                        cntobzc(xzqnew[j], yzqnew[j], ax - xzqnew[j], ay - yzqnew[j], sh, cx, cy,
                                &x1, &y1, &x2, &y2);
                    } else {
                        // no conic: a straight cubic with handles at the thirds
                        x1 = xzqnew[j] + cx / 3.f;
                        y1 = yzqnew[j] + cy / 3.f;
                        x2 = xzqnew[j] + 2.f * cx / 3.f;
                        y2 = yzqnew[j] + 2.f * cy / 3.f;
                    }
                    kbenew[j + 1] = 14;
                    xbenew[j + 1] = x1;
                    ybenew[j + 1] = y1;
                    kbenew[j + 2] = 14;
                    xbenew[j + 2] = x2;
                    ybenew[j + 2] = y2;
                }
                kbenew[j + 3] = 13;
                xbenew[j + 3] = xzqnew[j + 3];
                ybenew[j + 3] = yzqnew[j + 3];
                j += 3;
            } else {
                kbenew[j + 1] = 13;
                xbenew[j + 1] = xzqnew[j + 1];
                ybenew[j + 1] = yzqnew[j + 1];
                j += 1;
            }
        }
    }
    return 0;
}

}  // extern "C"
