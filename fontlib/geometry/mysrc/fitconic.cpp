// Conic refit of ZQ outlines: each run of curve points is cut into pieces of
// moderate one-sided turn, a conic arc (rational quadratic through the
// piece's ends) is fitted to each, and the piece's inner curve points are
// replaced by fewer points on that conic.  The selected contours are refit,
// or without a selection the run at the point nearest to the click.
#include "ttmessage.h"
#include "zqimprove.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Replaces the inner points of curve runs by fewer points lying on fitted conics. fitconic copies
// the outline, and zqcnzqng_ reads the old arrays while it edits that copy, so old positions stay
// valid as the copy shrinks. For a run it computes the spline, cuts pieces by turn and hands
// samples of a piece to lgkconic_, whose shape value sh decides between keeping and replacing it;
// confun_ then gives the new points. The state of the piece lives in cw, which is shared between
// calls. At the end the copy goes back over the caller's arrays.
const real pi = 3.1415925f;

// Parameters of the new points by their number.
const real tpar[5][4] = {{0, 0, 0, 0}, {0.5f, 0, 0, 0}, {0.3f, 0.7f, 0, 0}, {0.2f, 0.5f, 0.8f, 0},
                         {0.1f, 0.35f, 0.65f, 0.9f}};

// The piece being cut runs from kanf to kend (old positions); its d inner points are to become n.
// kr and dtest belong to the piece so far, kr1 and dfi to the segment examined next. getkr_ writes
// sh too, so sh must be preset before a fit.
struct ConicWork {
    integer kanf, kend, kr, kr1, d, n;
    real dtest, dfi, sh, x1, y1, dmax;
} cw;

// Signed turn from the tangent at a to the one arriving at b.
real segturn(ZqA1<shortint> K, ZqA1<real> C, ZqA1<real> S, ZqA1<real> G, integer a, integer b,
             integer runend)
{
    real c2 = C(b), s2 = S(b);
    // At a run's end that is no curve point the arriving direction is taken from G, not from C and
    // S; b >= 3 keeps the index at 1 or above.
    if (b == runend && K(b) != 14 && b >= 3) c2 = G(b - 2), s2 = G(b - 1);
    // Cross and dot product give the angle with its sign, within -pi to pi: from (1, 0) to (0, 1)
    // it is atan2(1, 0) = pi / 2.
    return std::atan2(C(a) * s2 - S(a) * c2, C(a) * c2 + S(a) * s2);
}

}  // namespace

extern "C" {

int confun_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *s, real *t, real *xt,
            real *yt)
{
    const real tt = *t;
    // Shape 0 stands for the straight chord; the control point is not read then and may hold old
    // values.
    if (*s == 0.f) {
        *xt = *x1 + tt * (*x3 - *x1);
        *yt = *y1 + tt * (*y3 - *y1);
        return 0;
    }
    // beta is the weight of the middle point, gam the sum of the weighted basis. s must stay below
    // 1. With s = 0.5, beta and gam are 1 and t = 0.5 gives (p1 + 2 p2 + p3) / 4, a parabola's
    // middle.
    const real beta = *s / (1.f - *s), gam = 1.f - 2.f * tt * (1.f - tt) * (1.f - beta);
    auto f = [&](real p1, real p2, real p3) {
        return (p1 - tt * (2.f * (p1 - beta * p2) - (p3 - 2.f * beta * p2 + p1) * tt)) / gam;
    };
    *xt = f(*x1, *x2, *x3);
    *yt = f(*y1, *y2, *y3);
    return 0;
}

int distcn(integer m, real *x, real *y, real u, real v, real s, real *dist)
{
    integer last = m - 1;
    return distcnc(&last, x, y, u, v, s, dist);
}

// The result is read from sh: above 0 for a conic within eps, 0 when chkuvc turns the control
// point down, and unchanged when the samples allow no fit (dmax 99) or the conic lies too far off.
// The caller therefore presets sh.
int lgkconic_(integer *np, real *x, real *y, real *x1, real *y1, real *sh, real *eps, real *dmax)
{
    const integer n = *np;
    if (n < 2) {
        *dmax = 99.f;
        return 0;
    }
    // Normal equations of a1 a + a2 b + a3 g ~ rhs over the samples, each sum
    // divided by the squared chord.
    double aa[15];
    cnmatc(n - 1, x, y, aa);
    const double dx = (double)x[n - 1] - x[0], dy = (double)y[n - 1] - y[0], L = dx * dx + dy * dy;
    if (L <= 0.) {
        *dmax = 99.f;
        return 0;
    }
    double m[3][3], r[3];
    for (int a = 0; a < 3; ++a) {
        // Matrix and right side are divided by the same L, so the solution stays the same; only
        // the determinant tested below is scaled.
        for (int b = 0; b < 3; ++b) m[a][b] = aa[3 * a + b] / L;
        r[a] = aa[9 + a] / L;
    }
    auto det3 = [](double q[3][3]) {
        return q[0][0] * (q[1][1] * q[2][2] - q[1][2] * q[2][1]) -
               q[0][1] * (q[1][0] * q[2][2] - q[1][2] * q[2][0]) +
               q[0][2] * (q[1][0] * q[2][1] - q[1][1] * q[2][0]);
    };
    const double det = det3(m);
    if (std::fabs(det) <= 1e-7) {
        *dmax = 99.f;
        return 0;
    }
    double sol[3];
    for (int c = 0; c < 3; ++c) {
        double q[3][3];
        std::memcpy(q, m, sizeof q);
        // Cramer's rule: column c of a fresh copy gives way to the right side, and the ratio of
        // determinants is unknown c.
        for (int a = 0; a < 3; ++a) q[a][c] = r[a];
        sol[c] = det3(q) / det;
    }
    const double al = sol[0], be = sol[1], ga = sol[2];
    // The control point is relative to the first sample. With al = be = ga = 0 it is the middle of
    // the chord.
    const real cx = (real)((dx - dx * ga - al * dy) / 2.), cy = (real)((dy + dx * be + ga * dy) / 2.);
    if (!chkuvc(cx, cy, (real)dx, (real)dy)) {
        *sh = 0.f;
        return 0;
    }
    const double rad = 1. + al * be - ga * ga;
    // Without a positive radicand the weight falls back to 1, a parabola.
    const real w = rad > 0. ? (real)(1. / std::sqrt(rad)) : 1.f;
    real dist;
    distcn(n, x, y, cx, cy, w, &dist);
    // sh = w / (w + 1) lies between 0 and 1 and is undone by confun_: w = 3 gives 0.75, and 0.75 /
    // 0.25 is 3 again.
    if (dist <= *eps) {
        *x1 = x[0] + cx;
        *y1 = y[0] + cy;
        *sh = w / (w + 1.f);
    }
    *dmax = dist;
    return 0;
}

int zqcnzqng_(shortint *kheadalt, shortint *kalt, real *xalt, real *yalt, shortint *kheadneu,
              shortint *kneu, real *xneu, real *yneu, real *c, real *s, real *g, real *c0,
              real *s0, real *ds, integer *ianf, integer *iend, integer *icon, real *eps)
{
    ZqA1<shortint> K{kalt}, KN{kneu};
    ZqA1<real> C{c}, S{s}, G{g}, C0{c0}, S0{s0}, XN{xneu}, YN{yneu};
    integer koanf, koend, nkoanf, nkoend, nko, totalt, totneu;
    imbounds(kheadalt, *icon, &koanf, &koend);
    imbounds(kheadneu, *icon, &nkoanf, &nkoend);
    contsdigs_(kheadalt, &nko, &totalt);
    contsdigs_(kheadneu, &nko, &totneu);
    integer off = nkoanf - koanf;  // new position = old + off
    std::vector<real> u, v, tu, tv, dd;
    integer j = koanf;
    while (j < koend) {
        integer i = j + 1;
        while (i < koend && K(i) == 14) ++i;
        // Passes over a point not followed by a curve point, and over runs that do not overlap
        // ianf..iend.
        if (i == j + 1 || !(j < *iend && i > *ianf)) {
            j = i;
            continue;
        }
        // Must come before getkr_, segturn and fil4zp_, which work on the arrays handed over here.
        splin4_(&j, &i, &koanf, &koend, kalt, xalt, yalt, c, s, g, c0, s0, ds);
        cw.kanf = (*ianf > j && *ianf < i) ? *ianf : j;
        if (cw.kanf == koend) break;
        integer kfirst = cw.kanf;
        getkr_(&kfirst, kalt, xalt, yalt, c, s, g, c0, s0, ds, &cw.sh, &cw.kr);
        cw.dtest = cw.kr == 0 ? 0.f : segturn(K, C, S, G, cw.kanf, cw.kanf + 1, i);
        bool runDone = false;
        while (!runDone) {
            cw.kend = cw.kanf + 1;
            for (;;) {
                // At iend the whole run is finished, so points of the run behind it stay as they
                // are.
                if (cw.kend == i || cw.kend == *iend) {
                    runDone = true;
                    break;
                }
                integer ke1 = cw.kend;
                getkr_(&ke1, kalt, xalt, yalt, c, s, g, c0, s0, ds, &cw.sh, &cw.kr1);
                cw.dfi = cw.kr1 == 0 ? 0.f : segturn(K, C, S, G, cw.kend, cw.kend + 1, i);
                const real cand = cw.dtest + cw.dfi;
                // A piece ends before a segment that bends the other way, changes the sign of S0
                // or C0, or takes the turn beyond 0.7 pi, about 2.2: a sum of 2.0 and a next turn
                // of 0.3 cut here.
                const bool stop = (real)cw.kr1 * (real)cw.kr < 0.f ||
                                  S0(cw.kend - 1) * S0(cw.kend) < 0.f ||
                                  C0(cw.kend - 1) * C0(cw.kend) < 0.f || std::fabs(cand) > 0.7f * pi;
                if (stop) break;
                // A piece that began straight takes the bending sign of its first curved segment;
                // until then the product above is 0 and cannot cut.
                if (cw.kr1 != 0 && cw.kr == 0) cw.kr = cw.kr1;
                cw.dtest = cand;
                ++cw.kend;
            }
            // Fit a conic to the piece kanf .. kend.
            cw.d = cw.kend - cw.kanf - 1;
            // Five samples per segment and the end point: kanf = 10 and kend = 13 give d = 2 and
            // np = 16.
            integer np = 5 * (cw.kend - cw.kanf) + 1;
            for (auto *a : {&u, &v, &tu, &tv, &dd}) a->assign(np + 8, 0.f);
            integer ka = cw.kanf, kb = cw.kend;
            fil4zp_(xalt, yalt, c, s, c0, s0, ds, &ka, &kb, u.data(), v.data(), tu.data(), tv.data(),
                    dd.data());
            cw.sh = -1.f;  // a failed fit leaves it so: the piece stays
            lgkconic_(&np, u.data(), v.data(), &cw.x1, &cw.y1, &cw.sh, eps, &cw.dmax);
            const real ad = std::fabs(cw.dtest);
            // d + 1 means leaving the piece alone, since the replacement below needs n <= d.
            cw.n = cw.d + 1;
            if (cw.sh > 0.f) {
                cw.n = ad < pi / 6 ? 2 : (ad < pi / 2 ? 3 : 4);
            } else if (cw.sh == 0.f) {
                // Without a usable control point, a piece turning by at most 15 degrees gets one
                // point in the middle of its chord; a stronger turn keeps its points.
                cw.n = ad > pi / 12 ? cw.d + 1 : 1;
            }
            // The number of points can only stay or fall, so the copy never outgrows its arrays.
            if (cw.n <= cw.d) {
                const integer pn = cw.kanf + off, drop = cw.d - cw.n;
                if (drop > 0) {
                    // The tail starts with the piece's end point, which is kept. With pn = 10, d =
                    // 4 and n = 2 it moves from 15 to 13, leaving 11 and 12 for the new points.
                    const integer from = pn + cw.d + 1, cnt = totneu - from + 1;
                    std::memmove(kneu + from - 1 - drop, kneu + from - 1, sizeof(shortint) * cnt);
                    std::memmove(xneu + from - 1 - drop, xneu + from - 1, sizeof(real) * cnt);
                    std::memmove(yneu + from - 1 - drop, yneu + from - 1, sizeof(real) * cnt);
                }
                real p1x = u[0], p1y = v[0], p3x = u[np - 1], p3y = v[np - 1];
                for (integer m = 1; m <= cw.n; ++m) {
                    real t = tpar[cw.n][m - 1];
                    confun_(&p1x, &p1y, &cw.x1, &cw.y1, &p3x, &p3y, &cw.sh, &t, &XN(pn + m), &YN(pn + m));
                    KN(pn + m) = 14;
                }
                if (drop > 0) {
                    // totneu must shrink before khupd4_, which reads that many labels; off shrinks
                    // with it so that later old positions still map to the right new ones.
                    totneu -= drop;
                    off -= drop;
                    khupd4_(kneu, &totneu, kheadneu);
                }
            }
            if (runDone) break;
            // The segment that stopped the piece opens the next one, with its bending and turn
            // already known.
            cw.kanf = cw.kend;
            cw.kr = cw.kr1;
            cw.dtest = cw.dfi;
        }
        j = i;
    }
    return 0;
}

int fitconic(integer *zqtot, shortint *k, real *x, real *y, integer lkxy, shortint *khead,
             integer lkhead, real *tolerance, integer *select, real *xmouse, real *ymouse)
{
    const integer before = *zqtot;
    integer after = before;
    std::vector<shortint> kh(lkhead > 0 ? lkhead : 1, 0), kn(lkxy + 1, 0);
    std::vector<real> xn(lkxy + 1, 0.f), yn(lkxy + 1, 0.f);
    std::vector<real> t[6];
    for (auto &a : t) a.assign(lkxy + 1, 0.f);
    // An outline that is empty or larger than lkxy is left untouched.
    if (before > 0 && before <= lkxy) {
        std::memcpy(kh.data(), khead, sizeof(shortint) * lkhead);
        std::memcpy(kn.data(), k, sizeof(shortint) * before);
        std::memcpy(xn.data(), x, sizeof(real) * before);
        std::memcpy(yn.data(), y, sizeof(real) * before);
        integer nsel = 0;
        for (integer i = 0; i < before; ++i)
            if (select && select[i]) ++nsel;
        const integer koanz = imkoanz_(khead);
        bool changed = false;
        // Several refits may follow one another: each reads the original outline and adds its
        // changes to the same copy, with the shift found from the two headers.
        auto refit = [&](integer a, integer e, integer icon) {
            zqcnzqng_(khead, k, x, y, kh.data(), kn.data(), xn.data(), yn.data(), t[0].data(),
                      t[1].data(), t[2].data(), t[3].data(), t[4].data(), t[5].data(), &a, &e,
                      &icon, tolerance);
            changed = true;
        };
        if (nsel > 0) {
            for (integer icon = 1; icon <= koanz; ++icon) {
                integer a, e;
                imbounds(khead, icon, &a, &e);
                bool any = false;
                for (integer i = a; i <= e && !any; ++i) any = select[i - 1] != 0;
                if (any) refit(a, e, icon);
            }
        } else {
            real dist;
            // nearestpoint counts from 0, the contour bounds from 1. A click nearest to a point
            // that is not labelled 14 changes nothing.
            integer p = nearestpoint(before, k, x, y, xmouse, ymouse, &dist) + 1;
            if (p >= 1 && k[p - 1] == 14) {
                for (integer icon = 1; icon <= koanz; ++icon) {
                    integer a, e;
                    imbounds(khead, icon, &a, &e);
                    if (!(p > a && p <= e)) continue;
                    // Walks outwards to the points that bound the run, so that just this run
                    // overlaps the range handed to refit.
                    integer ja = p, ie = p;
                    while (ja > a && k[ja - 1] == 14) --ja;
                    while (ie < e && k[ie - 1] == 14) ++ie;
                    refit(ja, ie, icon);
                    break;
                }
            }
        }
        if (changed) {
            integer nko;
            // The new point count comes from the copy's header, which khupd4_ kept up to date.
            contsdigs_(kh.data(), &nko, &after);
            std::memcpy(khead, kh.data(), sizeof(shortint) * lkhead);
            std::memcpy(k, kn.data(), sizeof(shortint) * after);
            std::memcpy(x, xn.data(), sizeof(real) * after);
            std::memcpy(y, yn.data(), sizeof(real) * after);
            *zqtot = after;
        }
    }
    ttMessage("fitconic: #digs before %d after %d\n", (int)before, (int)after);
    return 0;
}

void fitconic_reset(void) { std::memset(&cw, 0, sizeof cw); }

}  // extern "C"
