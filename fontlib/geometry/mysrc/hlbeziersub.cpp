// Overlap removal (or another one-outline combination) of a cubic Bezier
// outline: converted to ZQ, combined with itself and converted back with the
// old outline as reference.
#include "kont.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace kont;

namespace {

// Runs of points that a contour of the ZQ outline repeats right after
// themselves (a loop run along twice or more) taken once: true when there
// were any.  The points of a loop run along k times wind k times round
// what it encloses, which the nonzero fill shows as once.
bool droprepeats(std::vector<shortint> &k, std::vector<real> &x, std::vector<real> &y)
{
    const size_t n = k.size();
    std::vector<shortint> nk;
    std::vector<real> nx, ny;
    bool changed = false;
    auto same = [&](size_t a, size_t b) { return k[a] == k[b] && x[a] == x[b] && y[a] == y[b]; };
    for (size_t i = 0; i < n;) {
        size_t e = i + 1;
        while (e < n && k[e] != 12) ++e;
        // the contour's points but its closing copy, i .. e - 2, in out
        std::vector<size_t> out;
        for (size_t j = i; j + 1 < e; ++j) {
            out.push_back(j);
            // the last p points repeat the p before them
            for (size_t p = 1; p <= 64 && 2 * p <= out.size(); ++p) {
                bool rep = true;
                for (size_t q = 0; q < p && rep; ++q)
                    rep = k[out[out.size() - p + q]] == k[out[out.size() - 2 * p + q]] &&
                          same(out[out.size() - p + q], out[out.size() - 2 * p + q]);
                // (never the contour's start, which only a copy may follow)
                if (rep && out.size() - 2 * p > 0) {
                    out.resize(out.size() - p);
                    changed = true;
                    break;
                }
            }
        }
        if (e > i) out.push_back(e - 1);
        for (size_t j : out) {
            nk.push_back(k[j]);
            nx.push_back(x[j]);
            ny.push_back(y[j]);
        }
        i = e;
    }
    if (changed) {
        k.swap(nk);
        x.swap(nx);
        y.swap(ny);
    }
    return changed;
}

// Each contour of the ZQ outline k, x, y replaced by its own union (the
// union of a contour that neither crosses nor meets itself is the
// contour): true when one of them changed.
bool unitecontours(std::vector<shortint> &k, std::vector<real> &x, std::vector<real> &y, real *c0, real *s0,
                   real *ds)
{
    std::vector<shortint> nk;
    std::vector<real> nx, ny;
    std::vector<shortint> ck;
    std::vector<real> cx, cy;
    bool changed = false;
    const size_t n = k.size();
    for (size_t i = 0; i < n;) {
        size_t e = i + 1;
        while (e < n && k[e] != 12) ++e;
        // room for whatever the engine writes back
        const size_t room = (size_t)KONT_MAXPT + 2;
        ck.assign(k.begin() + (long)i, k.begin() + (long)e);
        cx.assign(x.begin() + (long)i, x.begin() + (long)e);
        cy.assign(y.begin() + (long)i, y.begin() + (long)e);
        ck.resize(room);
        cx.resize(room);
        cy.resize(room);
        real head[17] = {};
        head[7] = (real)(e - i);
        real xmn = cx[0], xmx = cx[0], ymn = cy[0], ymx = cy[0];
        for (size_t j = 0; j < e - i; ++j) {
            xmn = std::min(xmn, cx[j]);
            xmx = std::max(xmx, cx[j]);
            ymn = std::min(ymn, cy[j]);
            ymx = std::max(ymx, cy[j]);
        }
        head[12] = xmn;
        head[13] = xmx;
        head[14] = ymn;
        head[15] = ymx;
        integer mode = 1, fun = 0, op = 3, st = 0;
        lghl_(&mode, &fun, &op, ck.data(), cx.data(), cy.data(), c0, s0, ds, head, &st);
        const size_t m = (size_t)i_nint(head[7]);
        const bool same = st != 0 || m > room ||
                          (m == e - i && std::equal(ck.begin(), ck.begin() + (long)m, k.begin() + (long)i) &&
                           std::equal(cx.begin(), cx.begin() + (long)m, x.begin() + (long)i) &&
                           std::equal(cy.begin(), cy.begin() + (long)m, y.begin() + (long)i));
        if (same) {
            nk.insert(nk.end(), k.begin() + (long)i, k.begin() + (long)e);
            nx.insert(nx.end(), x.begin() + (long)i, x.begin() + (long)e);
            ny.insert(ny.end(), y.begin() + (long)i, y.begin() + (long)e);
        } else {
            nk.insert(nk.end(), ck.begin(), ck.begin() + (long)m);
            nx.insert(nx.end(), cx.begin(), cx.begin() + (long)m);
            ny.insert(ny.end(), cy.begin(), cy.begin() + (long)m);
            changed = true;
        }
        i = e;
    }
    if (changed) {
        k.swap(nk);
        x.swap(nx);
        y.swap(ny);
    }
    return changed;
}

// The tolerance of the refit of the combined ZQ outline: eps, but where
// the fill is thin (its area over the contours' length, about half the
// mean stroke width, below 125 times eps: frames and hairlines, where a
// stray of eps along every new piece is a large part of the fill) that
// 125th part of it, down to a quarter of eps.
real fittolerance(const shortint *k, const real *x, const real *y, integer n, real eps)
{
    double area = 0., len = 0.;
    for (integer i = 0; i < n;) {
        integer e = i + 1;
        while (e < n && k[e] != 12) ++e;
        for (integer j = i; j < e; ++j) {
            const integer q = j + 1 < e ? j + 1 : i;
            area += (double)x[j] * y[q] - (double)x[q] * y[j];
            len += std::hypot((double)x[q] - x[j], (double)y[q] - y[j]);
        }
        i = e;
    }
    area = std::fabs(area) / 2.;
    if (len <= 0.) return eps;
    return (real)std::min((double)eps, std::max(0.25 * eps, area / len / 125.));
}

}  // namespace

extern "C" {

int hlbeziersub_(shortint *kheadoldbe, shortint *koldbe, real *xoldbe, real *yoldbe, integer *npu,
                 integer *nko, shortint *kk, real *xx, real *yy, integer *lkxybe,
                 shortint *kheadzq, integer *lkheadzq, shortint *kzq, real *xzq, real *yzq,
                 integer *lkxyzq, real *c__, real *s, real *g, real *c0, real *s0, real *ds,
                 real *eps, integer *ifhl, integer *ista)
{
    *ista = 0;
    *nko = 0;
    integer ncont = 0, nbe = 0;
    contsdigs_(kheadoldbe, &ncont, &nbe);
    // a smooth point reached by a straight piece is a corner
    for (integer i = 2; i <= nbe; ++i)
        if (koldbe[i - 1] == 15 && koldbe[i - 2] != 14) koldbe[i - 1] = 13;
    real one = 1.f;
    integer zqtot = 0;
    betozq_no_stpcor_(kheadoldbe, &one, koldbe, xoldbe, yoldbe, kzq, xzq, yzq, lkxyzq, &zqtot,
                      ista);
    if (*ista != 0) return 0;
    fkhzq_(kzq, xzq, yzq, &zqtot, kheadzq, lkheadzq, ista);
    if (*ista != 0) return 0;
    integer nz = 0, last = 0;
    contsdigs_(kheadzq, &nz, &last);
    for (integer c = 1; c <= nz; ++c) {
        integer idr, il, a, e, st;
        zq4poi_(kheadzq, &c, &idr, &il, &a, &e, &st);
        if (st == 0 && e > a) zqkorr_(&a, &e, kzq, xzq, yzq);
    }
    real tdo = 1.f;
    dopp_(&zqtot, kzq, xzq, yzq, &tdo);
    real head[17] = {};
    head[7] = (real)zqtot;
    real xmn = 0.f, xmx = 0.f, ymn = 0.f, ymx = 0.f;
    for (integer i = 1; i <= zqtot; ++i) {
        if (i == 1 || xzq[i - 1] < xmn) xmn = xzq[i - 1];
        if (i == 1 || xzq[i - 1] > xmx) xmx = xzq[i - 1];
        if (i == 1 || yzq[i - 1] < ymn) ymn = yzq[i - 1];
        if (i == 1 || yzq[i - 1] > ymx) ymx = yzq[i - 1];
    }
    head[12] = xmn;
    head[13] = xmx;
    head[14] = ymn;
    head[15] = ymx;
    // The combination's input, to tell whether it left the outline as it was.
    static std::vector<shortint> k0;
    static std::vector<real> x0, y0;
    k0.assign(kzq, kzq + zqtot);
    x0.assign(xzq, xzq + zqtot);
    y0.assign(yzq, yzq + zqtot);
    // (the outline as a whole where the work area holds it, else the union
    // group by group)
    hlcluster_(ifhl, kzq, xzq, yzq, lkxyzq, c0, s0, ds, head, ista);
    // the combination once more, on k0, x0, y0
    bool retried = false;
    auto retry = [&]() {
        zqtot = (integer)k0.size();
        if (zqtot > *lkxyzq) {
            *ista = 17;
            return;
        }
        std::copy(k0.begin(), k0.end(), kzq);
        std::copy(x0.begin(), x0.end(), xzq);
        std::copy(y0.begin(), y0.end(), yzq);
        head[7] = (real)zqtot;
        *ista = 0;
        hlcluster_(ifhl, kzq, xzq, yzq, lkxyzq, c0, s0, ds, head, ista);
        retried = true;
    };
    // A contour that runs along one run of pieces again and again (as
    // Rounding leaves a tiny loop) is tried again with the run once.
    if (*ista != 0 && *ista != KONT_ST_CANCEL && droprepeats(k0, x0, y0)) retry();
    // An intersection or difference that fails on contours crossing
    // themselves (as Rounding leaves them) is tried again on each
    // contour's own union: its nonzero fill, which is what it shows.
    if (*ista != 0 && *ista != 17 && *ista != KONT_ST_CANCEL && *ifhl != 3 && unitecontours(k0, x0, y0, c0, s0, ds))
        retry();
    if (*ista != 0) return 0;
    const integer before = zqtot;
    zqtot = i_nint(head[7]);
    // (the combination gives its points to the unit of the body of 15000:
    // an outline it only rounded so is the old one)
    auto near = [](real a, real b) { return std::fabs(a - b) <= 0.51f; };
    if (!retried && zqtot == before && std::equal(k0.begin(), k0.end(), kzq) &&
        std::equal(x0.begin(), x0.end(), xzq, near) && std::equal(y0.begin(), y0.end(), yzq, near)) {
        // nothing to combine: the old outline is the new one
        const integer nold = *npu;
        if (nold > *lkxybe) {
            *ista = 17;
            return 0;
        }
        std::copy(koldbe, koldbe + nold, kk);
        std::copy(xoldbe, xoldbe + nold, xx);
        std::copy(yoldbe, yoldbe + nold, yy);
        *nko = 1;
        return 0;
    }
    // (a union of many parts may be one contour of more points than a
    // contour header counts: its contours then come from the labels)
    fkhzq_(kzq, xzq, yzq, &zqtot, kheadzq, lkheadzq, ista);
    const bool headed = *ista == 0;
    if (*ista != 0 && *ista != 17) return 0;
    if (kont_poll()) {
        *ista = KONT_ST_CANCEL;
        return 0;
    }
    integer nnew = 0;
    real tol = fittolerance(kzq, xzq, yzq, zqtot, *eps);
    if (headed)
        backtobe_(&zqtot, kheadzq, kzq, xzq, yzq, kheadoldbe, koldbe, xoldbe, yoldbe, npu, kk, xx, yy, lkxybe, &nnew,
                  c__, s, g, c0, s0, ds, &tol, ista);
    else
        backtobenohead_(&zqtot, kzq, xzq, yzq, kheadoldbe, koldbe, xoldbe, yoldbe, npu, kk, xx, yy, lkxybe, &nnew,
                        c__, s, g, c0, s0, ds, &tol, ista);
    if (*ista != 0) return 0;
    *npu = nnew;
    return 0;
}

}  // extern "C"
