// Small helpers of the Bezier to ZQ conversion: angle differences and
// normalisation, appending an output point, polygon area of a contour.
#include "zqkern.h"
#include "betozqwalk.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

// The body of wegkxy_: point zqtot + 1 (label ken, coordinates times fact)
// appended where the room of lkxy points has it, false where not.
static inline bool zqAppend(integer lkxy, real fact, integer ken, real xin, real yin, integer *zqtot, shortint *k,
                            real *x, real *y)
{
    if (*zqtot < 0 || *zqtot + 1 > lkxy) return false;
    integer i = *zqtot;  // 0-based slot of point zqtot+1
    k[i] = (shortint)ken;
    x[i] = fact * xin;
    y[i] = fact * yin;
    *zqtot = i + 1;
    return true;
}

extern "C" {

real bink_(real *bi)
{
    return zqbink(*bi);
}

real bdiff_(real *alpha2, real *alpha1)
{
    return zqbdiff(*alpha2, *alpha1);
}

int wegkxy_(integer *lkxy, real *fact, integer *ken, real *xin, real *yin, integer *zqtot,
            shortint *k, real *x, real *y, integer *ista)
{
    *ista = zqAppend(*lkxy, *fact, *ken, *xin, *yin, zqtot, k, x, y) ? 0 : 17;
    return 0;
}

int area_(real *x, real *y, integer *koanf, integer *koend, real *a, integer *ista)
{
    ZqA1<real> X{x}, Y{y};
    double sum = 0.;
    for (integer i = *koanf; i < *koend; ++i)
        sum += (double)X(i) * Y(i + 1) - (double)X(i + 1) * Y(i);
    *a = (real)(std::fabs(sum) * 0.5);
    *ista = (X(*koanf) != X(*koend) || Y(*koanf) != Y(*koend)) ? 1 : 0;
    return 0;
}

}  // extern "C"

// ---------------------------------------------------------------------------
// BE to ZQ conversion

namespace {

constexpr real gnr = 0.017453290f;
constexpr int TTCAP = 100;  // curve-point parameters of one segment, at most

// Parameter list of one segment, 1-based, never longer than its limit.
struct TList {
    real v[TTCAP + 1];
    integer n = 0;
    integer cap = TTCAP;
    bool insert(integer pos, real t)
    {
        if (n >= cap || pos < 1 || pos > n + 1) return false;
        for (integer i = n; i >= pos; --i) v[i + 1] = v[i];
        v[pos] = t;
        ++n;
        return true;
    }
    bool append(real t) { return insert(n + 1, t); }
};

struct Emitter {
    integer *lkxyn;
    real *fact;
    shortint *kn;
    real *xn, *yn;
    integer *zqtot;
    bool full = false;
    bool emit(real px, real py, integer lab)
    {
        if (full) return false;
        if (!zqAppend(*lkxyn, *fact, lab, px, py, zqtot, kn, xn, yn)) full = true;
        return !full;
    }
    shortint last() const { return *zqtot > 0 ? kn[*zqtot - 1] : (shortint)0; }
};

real dirAt(real *x, real *y, integer n, real t)
{
    return zqbezangle(x, y, n, t);  // bezdir_
}

// The directions of one cubic as bezdir_ gives them, kept by parameter while
// its points stay as they are: the walk asks for the directions at the
// cubic's ends, at its inflection and at both ends of every gap it fills,
// and neighbouring gaps share an end.
struct DirMemo {
    static constexpr int CAP = 2 * TTCAP + 8;
    real t[CAP], phi[CAP];
    int cnt = 0;
    integer n = 0;
    void reset(integer cubic)
    {
        cnt = 0;
        n = cubic;
    }
    // A direction known from elsewhere for these points.
    void keep(real tt, real p)
    {
        if (cnt < CAP) {
            t[cnt] = tt;
            phi[cnt] = p;
            ++cnt;
        }
    }
    real at(real *x, real *y, real tt)
    {
        for (int i = cnt - 1; i >= 0; --i)
            if (std::memcmp(&t[i], &tt, sizeof tt) == 0) return phi[i];
        const real p = dirAt(x, y, n, tt);
        if (cnt < CAP) {
            t[cnt] = tt;
            phi[cnt] = p;
            ++cnt;
        }
        return p;
    }
};

real turning(real *x, real *y, integer n)
{
    real d;
    bezdif_(x, y, &n, &d);
    return d;
}

// The turning of the cubic last asked for, by its four points: the walk
// asks for the next cubic's turning and, one step on, for that cubic's
// again; the same points give the same turning without the second sum.
struct TurnCache {
    bool valid = false;
    real p[8];
    real d = 0.f;
    real get(real *x, real *y, integer n)
    {
        real q[8] = {x[n - 1], y[n - 1], x[n], y[n], x[n + 1], y[n + 1], x[n + 2], y[n + 2]};
        if (valid && std::memcmp(p, q, sizeof q) == 0) return d;
        d = turning(x, y, n);
        std::memcpy(p, q, sizeof q);
        valid = true;
        return d;
    }
    bool holds(const real *x, const real *y, integer n) const
    {
        real q[8] = {x[n - 1], y[n - 1], x[n], y[n], x[n + 1], y[n + 1], x[n + 2], y[n + 2]};
        return valid && std::memcmp(p, q, sizeof q) == 0;
    }
    // The end directions and bezTurnNear's answer for the cubic last bounded,
    // by its four points: the walk bounds the next cubic's turning and, one
    // step on, that cubic's again, and asks for its end directions there.
    bool bvalid = false;
    real bp[8];
    real phi0 = 0.f, phi1 = 0.f, e = 0.f;
    bool near = false;
    bool bounds(const real *x, const real *y, integer n) const
    {
        real q[8] = {x[n - 1], y[n - 1], x[n], y[n], x[n + 1], y[n + 1], x[n + 2], y[n + 2]};
        return bvalid && std::memcmp(bp, q, sizeof q) == 0;
    }
    void bound(const real *x, const real *y, integer n, const real *p0, const real *p1)
    {
        if (bounds(x, y, n)) return;
        phi0 = p0 ? *p0 : zqbezangle(x, y, n, 0.f);
        phi1 = p1 ? *p1 : zqbezangle(x, y, n, 1.f);
        near = bezTurnNear(x, y, n, &phi0, &phi1, &e);
        real q[8] = {x[n - 1], y[n - 1], x[n], y[n], x[n + 1], y[n + 1], x[n + 2], y[n + 2]};
        std::memcpy(bp, q, sizeof q);
        bvalid = true;
    }
};

// A cubic's turning as the walk reads it: the sum bezdif_ forms (exact), or
// a value within bezTurnMargin of that sum and at least twice bezTurnMargin from
// zero (so of its sign), where every decision the walk takes from the sum
// is the same for each value in that range.
struct Turn {
    real v = 0.f;
    bool exact = true;
    integer at = 0;  // the cubic it belongs to
};

// The turning of cubic n: the sum where the cache holds it or where it
// cannot be bounded by the end directions (phi0 and phi1 where known),
// otherwise the bounded value.
Turn readTurn(TurnCache &cache, real *x, real *y, integer n, const real *phi0 = nullptr,
              const real *phi1 = nullptr)
{
    Turn r;
    r.at = n;
    if (!cache.holds(x, y, n)) {
        if (bezTurnIsZero(x, y, n)) return r;
        cache.bound(x, y, n, phi0, phi1);
        const real e = cache.e;
        if (cache.near && std::fabs(e) > 2. * bezTurnMargin) {
            r.v = e;
            r.exact = false;
            return r;
        }
    }
    r.v = cache.get(x, y, n);
    return r;
}

// The float nearest v on its lower side, and on its upper side.
real below(double v)
{
    real f = (real)v;
    if ((double)f > v) f = std::nextafter(f, -INFINITY);
    return f;
}
real above(double v)
{
    real f = (real)v;
    if ((double)f < v) f = std::nextafter(f, INFINITY);
    return f;
}

// Whether the product of two turnings is negative, as a * b < 0 of the sums
// says.  A turning known by its sign alone is at least bezTurnMargin from zero;
// against a sum of 1e-30 or more the product's sign is the signs' product,
// against a smaller nonzero sum (where the product could round to zero) the
// other sum is taken.
bool opposite(TurnCache &cache, real *x, real *y, Turn a, Turn b)
{
    if (a.exact && b.exact) return a.v * b.v < 0.f;
    Turn &ex = a.exact ? a : b, &in = a.exact ? b : a;
    if (ex.exact && !(std::fabs(ex.v) >= 1e-30f)) {
        if (!(ex.v != 0.f)) return false;  // zero or not a number
        in.v = cache.get(x, y, in.at);
        return a.v * b.v < 0.f;
    }
    return (a.v < 0.f) != (b.v < 0.f);
}

// Parameter in lo..hi where the direction is phi; a search that returns an
// end of the interval gives the interval's midpoint instead.
real findpar(real *x, real *y, integer n, real lo, real hi, real dphi, real phi, bool *notfound)
{
    real t;
    bezpar_(x, y, &n, &t, &lo, &hi, &dphi, &phi);
    if (notfound) *notfound = (t == lo || t == hi);
    return t;
}

}  // namespace

void betozq_walk(shortint *khead, real *fact, shortint *k, real *x, real *y, shortint *kn,
                 real *xn, real *yn, integer *lkxyn, integer *zqtot, integer *ista,
                 const BeZqParams &P)
{
    const integer TTMAX = P.ttmax < 3 ? 3 : (P.ttmax > TTCAP ? TTCAP : P.ttmax);
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    const real dphmin = 0.1f, t0 = 0.f, t1 = 1.f;
    *zqtot = 0;
    *ista = 0;
    Emitter E{lkxyn, fact, kn, xn, yn, zqtot};
    TurnCache turn;
    DirMemo dirs;
    auto emitp = [&](integer i, integer lab) { return E.emit(X(i), Y(i), lab); };
    for (integer icon = 1; !E.full; ++icon) {
        integer idreh, ilage, koanf, koend, st;
        zq4poi_(khead, &icon, &idreh, &ilage, &koanf, &koend, &st);
        if (st) break;
        if (koend < koanf) continue;
        if (koend - koanf <= 4) {
            real a;
            integer ist;
            area_(x, y, &koanf, &koend, &a, &ist);
            if (ist == 0 && a == 0.f) continue;
        }
        integer n = koanf;
        bool closed = false;  // reached the closing point through a cubic run
        while (n < koend && !E.full && !closed) {
            if (K(n + 1) != 14 || n + 3 > koend) {
                // straight segment (a cubic cut short at the contour end counts as one)
                emitp(n, n == koanf ? 12 : 13);
                ++n;
                continue;
            }
            // a run of cubic segments starting at n
            integer iflm = 0;
            bool firstInRun = true;
            Turn prevTurn;  // read only after a cubic without an inflection
            while (!E.full) {
                integer nn = n;
                kbe_(&nn, &X(n), &Y(n), &X(n + 1), &Y(n + 1), &X(n + 2), &Y(n + 2), &X(n + 3),
                     &Y(n + 3));
                if (X(n + 3) == X(n) && Y(n + 3) == Y(n)) {
                    // degenerate segment: no output
                    if (K(n) == 12) {
                        K(n + 3) = 12;
                        koanf = n + 3;
                    }
                    if (n + 3 >= koend) {
                        closed = true;
                        break;
                    }
                    n += 3;
                    if (K(n + 1) == 14 && n + 3 <= koend) continue;
                    emitp(n, K(n) == 12 ? 12 : 13);
                    ++n;
                    break;
                }
                integer ifl;
                real twp, phiwp = 0.f;
                dirs.reset(n);
                if (turn.bounds(x, y, n)) {
                    dirs.keep(0.f, turn.phi0);
                    dirs.keep(1.f, turn.phi1);
                }
                sinflex_(x, y, &n, &ifl, &twp);
                if (ifl == 1) phiwp = dirs.at(x, y, twp);
                real swanf;
                if (n == koanf)
                    bewink_(k, x, y, &koend, &koanf, &swanf);
                else
                    bewink_(k, x, y, &n, &n, &swanf);
                integer keanf;
                if (n == koanf)
                    keanf = 12;
                else if ((ifl == 0 && swanf > P.wmin) || (ifl == 1 && swanf > 0.f))
                    keanf = 13;
                else
                    keanf = (E.last() == 14) ? 14 : 15;
                if (!emitp(n, keanf)) break;
                integer n3 = n + 3;
                real swend;
                integer ifln = 0;
                if (n3 < koend) {
                    bewink_(k, x, y, &n3, &n3, &swend);
                    if (K(n3 + 1) == 14 && n3 + 3 <= koend) {
                        real tw;
                        sinflex_(x, y, &n3, &ifln, &tw);
                    }
                } else {
                    bewink_(k, x, y, &koend, &koanf, &swend);
                    if (K(koanf + 1) == 14 && koanf + 3 <= koend) {
                        real tw;
                        integer ka = koanf;
                        sinflex_(x, y, &ka, &ifln, &tw);
                    }
                }
                real phi0 = dirs.at(x, y, 0.f), phi1 = dirs.at(x, y, 1.f);
                TList tt;
                tt.cap = TTMAX;
                integer nanz = 2;
                bool shortcut = false;
                // the turning is read only without an inflection (for an
                // inflection's cubic neither here nor by the next cubic)
                Turn all;
                if (ifl == 0) all = readTurn(turn, x, y, n, &phi0, &phi1);
                if (P.shortcut && ifl == 1 && std::fabs(bdiff_(&phi1, &phi0)) < dphmin &&
                    std::fabs(bdiff_(&phiwp, &phi0)) < dphmin &&
                    std::fabs(bdiff_(&phiwp, &phi1)) < dphmin && (keanf == 13 || swend > P.wmin)) {
                    tt.append(twp);
                    shortcut = true;
                }
                if (!shortcut) {
                    Turn dT;
                    real tend;
                    if (ifl == 0) {
                        dT = all;
                        tend = 1.f;
                    } else {
                        dT.v = bdiff_(&phiwp, &phi0);
                        tend = twp;
                    }
                    if (ifl == 0 && ifln == 0) {
                        if (n3 < koend && K(n3 + 1) == 14 && n3 + 3 <= koend) {
                            if (opposite(turn, x, y, readTurn(turn, x, y, n3), dT))
                                ifln = 1;
                        } else if (n3 >= koend && K(koanf + 1) == 14 && koanf + 3 <= koend) {
                            if (opposite(turn, x, y, readTurn(turn, x, y, koanf), dT))
                                ifln = 1;
                        }
                    }
                    // The curve points at equal turning steps.  A bounded
                    // turning gives them where the step count and every
                    // parameter search come out the same over its range;
                    // otherwise the sum is taken and they are made again.
                    auto steps = [&](const Turn &d) {
                        tt.n = 0;
                        real lo = d.v, hi = d.v;
                        if (!d.exact) {
                            lo = below((double)d.v - bezTurnMargin);
                            hi = above((double)d.v + bezTurnMargin);
                        }
                        const real alo = d.v < 0.f ? -hi : lo, ahi = d.v < 0.f ? -lo : hi;
                        nanz = (integer)std::round(std::fabs(alo) / P.phiabs);
                        if (nanz > TTMAX - 1) nanz = TTMAX - 1;
                        if (!d.exact) {
                            integer nhi = (integer)std::round(std::fabs(ahi) / P.phiabs);
                            if (nhi > TTMAX - 1) nhi = TTMAX - 1;
                            if (nhi != nanz) return false;
                        }
                        if (nanz > 2) {
                            bool even = false;
                            for (integer ip = 1; ip <= nanz - 1; ++ip) {
                                bool nf;
                                real t;
                                if (d.exact) {
                                    t = findpar(x, y, n, t0, tend, d.v,
                                                phi0 + (real)ip * d.v / (real)nanz, &nf);
                                } else {
                                    if (!bezparNear(x, y, n, t0, tend, d.v < 0.f,
                                                    phi0 + (real)ip * lo / (real)nanz,
                                                    phi0 + (real)ip * hi / (real)nanz, &t))
                                        return false;
                                    nf = t == t0 || t == tend;
                                }
                                if (nf) {
                                    even = true;
                                    break;
                                }
                                tt.append(t);
                            }
                            if (even) {
                                tt.n = 0;
                                for (integer ip = 1; ip <= nanz - 1; ++ip)
                                    tt.append(t0 + (tend - t0) * (real)ip / (real)nanz);
                            }
                        } else {
                            nanz = 2;
                            tt.append(tend / 2.f);
                        }
                        return true;
                    };
                    if (!steps(dT)) {
                        dT.v = turn.get(x, y, n);
                        dT.exact = true;
                        all = dT;
                        steps(dT);
                    }
                    // inflection at the start join
                    if (firstInRun) iflm = 0;
                    if (iflm == 0 && ifl == 0) {
                        iflm = (n > koanf && K(n - 1) == 14 && keanf == 14 && !firstInRun &&
                                opposite(turn, x, y, prevTurn, dT))
                                   ? 1
                                   : 0;
                    } else {
                        iflm = 0;
                    }
                    if ((keanf == 12 || keanf == 13 || iflm == 1) && tt.n >= 1 && tt.v[1] > 0.12f) {
                        real old = tt.v[1];
                        tt.insert(1, old / 2.f < 0.12f ? old / 2.f : 0.12f);
                    }
                    if (ifl == 1) {
                        tt.append(twp);
                        real d2 = bdiff_(&phi1, &phiwp);
                        integer nanz1 = (integer)std::round(std::fabs(d2) / P.phiabs);
                        if (nanz1 < 2) nanz1 = 2;
                        if (nanz1 > TTMAX - 1) nanz1 = TTMAX - 1;
                        for (integer ip = 1; ip <= nanz1 - 1; ++ip)
                            tt.append(findpar(x, y, n, twp, 1.f, d2,
                                              phiwp + (real)ip * d2 / (real)nanz1, nullptr));
                    }
                    if ((swend > P.wmin || ifln == 1) && tt.n >= 1 && tt.v[tt.n] < 0.88f) {
                        real l = (tt.v[tt.n] + 1.f) / 2.f;
                        tt.append(l > 0.88f ? l : 0.88f);
                    }
                    // gap filling
                    real ttmin = nanz > 3 ? 1.f / (real)nanz : P.ttmin0;
                    integer ip = 1;
                    while (ip <= tt.n + 1 && tt.n < TTMAX) {
                        real lo = ip == 1 ? t0 : tt.v[ip - 1];
                        real hi = ip <= tt.n ? tt.v[ip] : t1;
                        bool ins;
                        if (ip == 1)
                            ins = tt.n >= 1 && tt.v[1] > ttmin;
                        else if (ip <= tt.n)
                            ins = tt.v[ip] - tt.v[ip - 1] > ttmin;
                        else
                            ins = tt.v[tt.n] < 1.f - ttmin;
                        if (ins && hi > lo) {
                            real pl = dirs.at(x, y, lo), pu = dirs.at(x, y, hi);
                            real dd = bdiff_(&pu, &pl);
                            bool nf;
                            real t = findpar(x, y, n, lo, hi, dd, pl + dd / 2.f, &nf);
                            if (nf || !(t > lo && t < hi)) t = (lo + hi) / 2.f;
                            tt.insert(ip, t);
                        }
                        ++ip;
                    }
                }
                for (integer ip = 1; ip <= tt.n && !E.full; ++ip) {
                    real xt, yt;
                    zqbezfun(x, y, n, tt.v[ip], xt, yt);  // bezfun_
                    E.emit(xt, yt, 14);
                }
                if (E.full) break;
                iflm = ifl;
                prevTurn = all;
                firstInRun = false;
                if (n3 >= koend) {
                    closed = true;
                    break;
                }
                n = n3;
                if (K(n + 1) == 14 && n + 3 <= koend) continue;
                emitp(n, swend > P.wmin ? 13 : 15);
                ++n;
                break;
            }
        }
        if (E.full) break;
        // closing point
        integer lab = 13;
        bool c1 = koanf + 1 <= koend && K(koanf + 1) == 14;
        bool c2 = koend - 1 >= koanf && K(koend - 1) == 14;
        if (c1 || c2) {
            real kink;
            bewink_(k, x, y, &koend, &koanf, &kink);
            if (kink <= P.wmin) lab = (c1 && c2) ? 14 : 15;
        }
        emitp(koend, lab);
    }
    if (E.full) *ista = 17;
    if (P.stpcor && *zqtot > 1) corstp_(zqtot, kn, xn, yn);
}

extern "C" {

int betozq_(shortint *khead, real *fact, shortint *k, real *x, real *y, shortint *kn, real *xn,
            real *yn, integer *lkxyn, integer *zqtot, integer *ista)
{
    BeZqParams p{10.f * gnr, 30.f * gnr, 0.3f, true, true, 20};
    betozq_walk(khead, fact, k, x, y, kn, xn, yn, lkxyn, zqtot, ista, p);
    return 0;
}

int betozq_no_stpcor_(shortint *khead, real *fact, shortint *k, real *x, real *y, shortint *kn,
                      real *xn, real *yn, integer *lkxyn, integer *zqtot, integer *ista)
{
    BeZqParams p{-0.1f * gnr, 15.f * gnr, 0.1f, false, false, 20};
    betozq_walk(khead, fact, k, x, y, kn, xn, yn, lkxyn, zqtot, ista, p);
    return 0;
}

int bezq121_(shortint *khead, real *fact, shortint *k, real *x, real *y, shortint *kn, real *xn,
             real *yn, integer *lkxyn, integer *zqtot, integer *ista)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    const real wmin = 0.1745329f;
    *zqtot = 0;
    *ista = 0;
    Emitter E{lkxyn, fact, kn, xn, yn, zqtot};
    for (integer icon = 1; !E.full; ++icon) {
        integer idreh, ilage, koanf, koend, st;
        zq4poi_(khead, &icon, &idreh, &ilage, &koanf, &koend, &st);
        if (st) break;
        if (koend < koanf) continue;
        integer n = koanf;
        bool closed = false;
        while (n < koend && !E.full && !closed) {
            if (K(n + 1) != 14 || n + 3 > koend) {
                E.emit(X(n), Y(n), n == koanf ? 12 : 13);
                ++n;
                continue;
            }
            while (!E.full) {
                integer nn = n;
                kbe_(&nn, &X(n), &Y(n), &X(n + 1), &Y(n + 1), &X(n + 2), &Y(n + 2), &X(n + 3),
                     &Y(n + 3));
                integer lab;
                if (n == koanf) {
                    lab = 12;
                } else {
                    real kink;
                    bewink_(k, x, y, &n, &n, &kink);
                    if (kink > wmin)
                        lab = 13;
                    else
                        lab = (n - 1 >= 1 && K(n - 1) == 14) ? 14 : 15;
                }
                if (!E.emit(X(n), Y(n), lab)) break;
                integer n3 = n + 3;
                real swend;
                if (n3 < koend)
                    bewink_(k, x, y, &n3, &n3, &swend);
                else
                    bewink_(k, x, y, &koend, &koanf, &swend);
                for (real t : {0.33333334f, 0.6666667f}) {
                    real xt, yt;
                    bezfun_(x, y, &n, &t, &xt, &yt);
                    E.emit(xt, yt, 14);
                }
                if (n3 >= koend) {
                    closed = true;
                    break;
                }
                n = n3;
                if (K(n + 1) == 14 && n + 3 <= koend) continue;
                E.emit(X(n), Y(n), swend > wmin ? 13 : 15);
                ++n;
                break;
            }
        }
        if (E.full) break;
        integer lab = 13;
        bool c1 = koanf + 1 <= koend && K(koanf + 1) == 14;
        bool c2 = koend - 1 >= koanf && K(koend - 1) == 14;
        if (c1 || c2) {
            real kink;
            bewink_(k, x, y, &koend, &koanf, &kink);
            if (kink <= wmin) lab = (c1 && c2) ? 14 : 15;
        }
        E.emit(X(koend), Y(koend), lab);
    }
    if (E.full) *ista = 17;
    return 0;
}

}  // extern "C"
