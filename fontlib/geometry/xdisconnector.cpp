// The X-disconnector tool's worker: two strokes that cross become one
// contour each, running straight through the crossing.  The four corners
// are selected or found around the click; the work is done at body 15000.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "backtoqq.h"
#include "conic2bezier.h"
#include "deletepoints.h"
#include "disconnect.h"
#include "ttmessage.h"
#include "zqcontour.h"

namespace {

enum { kLkhead = 10000 };

// The header holds 2 + 6 entries per contour: 0, 26 gives 4.
int32_t headerContours(const int16_t *khead) { return (khead[0] * 2048 + khead[1] - 2) / 6; }

}  // namespace

extern "C" {

// Scales the outline, finds four corners, appends edge entries for them, lets a format-specific
// kernel rebuild the contours and scales back. Returns 0, 2 for unusable input or a crossing that
// cannot be resolved, or 1 when another step fails.
int32_t velmo_xdisconnector(int32_t kxy_format, int32_t *zqtot, int16_t *k, float *x, float *y,
                            int32_t *lkxy, float *xmit, float *ymit, int32_t *select,
                            int32_t bodysize)
{
    // Every return goes through this, so the status is logged.
    auto done = [](int32_t st) {
        ttMessage("velmo_xdisconnector returning %ld\n", (long)st);
        return st;
    };
    if (kxy_format != 1 && kxy_format != 2 && kxy_format != 4) {
        ttMessage("Unknown format %ld\n", (long)kxy_format);
        return done(2);
    }
    const int32_t n = *zqtot, cap = *lkxy;
    if (n <= 0 || n > cap) return done(2);
    // A body of 1000 gives 15; a body of 0 leaves the size unchanged and avoids the division.
    const float f = bodysize != 0 ? 15000.f / (float)bodysize : 1.f;
    // the work arrays: the scaled outline with room for the 8 edge entries
    const int32_t wcap = std::max(cap, 2 * n + 8) + 16, ocap = 2 * wcap + 32;
    // With n = 100 and cap = 150, wcap is 224 and ocap 480. The result arrays are larger because
    // the rebuilt outline may have more points.
    ZynBlock<int16_t> khead(kLkhead), ko(wcap), kn(ocap);
    ZynBlock<float> xo(wcap), yo(wcap), xn(ocap), yn(ocap);
    if (!khead || !ko || !kn || !xo || !yo || !xn || !yn) {
        ttMessage("malloc failed.\n");
        return done(1);
    }
    for (int32_t i = 0; i < n; ++i) {
        ko.p[i] = k[i];
        xo.p[i] = x[i] * f;
        yo.p[i] = y[i] * f;
    }
    // The click must be in the same units as the scaled points, since distances between them are
    // measured below.
    float cx = *xmit * f, cy = *ymit * f;
    // the selection: at most four points other than curve points, closing copies skipped
    int32_t cnt = 0, selp[4] = {0, 0, 0, 0};
    // Each contour runs from a to just before the next start label. Leaving out its last point
    // keeps a corner at the contour start from counting twice.
    for (int32_t a = 0; a < n;) {
        int32_t e = a + 1;
        while (e < n && k[e] != 12) ++e;
        for (int32_t i = a; i < e - 1; ++i)
            if (select && select[i] && k[i] != 14) {
                // Counting goes on beyond four, so that five selected points are not taken for a
                // valid four; any count other than four leads to the search around the click.
                if (cnt < 4) selp[cnt] = i;
                ++cnt;
            }
        a = e;
    }
    // the outline the corners are found on: ZQ itself, BE and QQ as BE
    int32_t nw = n;
    std::vector<int16_t> kq;
    std::vector<float> xq, yq, xbo, ybo;
    std::vector<int16_t> kbo;
    int32_t nq = 0;
    if (kxy_format == 4) {
        const int32_t qcap = 2 * n + 16;
        kq.assign(ko.p, ko.p + n);
        xq.assign(xo.p, xo.p + n);
        yq.assign(yo.p, yo.p + n);
        kq.resize(qcap);
        xq.resize(qcap);
        yq.resize(qcap);
        nq = n;
        if (reinsertanchor(&nq, kq.data(), xq.data(), yq.data(), qcap) != 0) return done(1);
        int32_t nb = 0;
        // The last 8 places are held back for the edge entries that are appended later.
        if (conic2bezier_char(kq.data(), xq.data(), yq.data(), nq, ko.p, xo.p, yo.p, &nb, wcap - 8) != 0)
            return done(1);
        // ko, xo, yo are extended further down, so the plain BE outline is kept here for backtoqq.
        kbo.assign(ko.p, ko.p + nb);
        xbo.assign(xo.p, xo.p + nb);
        ybo.assign(yo.p, yo.p + nb);
        nw = nb;
    }
    // Built from the nw working points, which for QQ are the BE points and not the caller's.
    integer lkh = kLkhead, st = 0, tot = nw;
    fkhzq_(ko.p, xo.p, yo.p, &tot, khead.p, &lkh, &st);
    if (st) return done(1);
    const int32_t nko = headerContours(khead.p), tc = 2 * (nko > 0 ? nko : 1);
    ZynBlock<int32_t> ikopu(tc), idreko(tc), lvisko(tc);
    ZynBlock<float> xmi(tc), xma(tc), ymi(tc), yma(tc);
    if (!ikopu || !idreko || !lvisko || !xmi || !xma || !ymi || !yma) {
        ttMessage("malloc failed.\n");
        return done(1);
    }
    integer nk = disco_tables(nw, ko.p, xo.p, yo.p, tc, ikopu.p, idreko.p, lvisko.p, xmi.p, xma.p,
                              ymi.p, yma.p, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (nk < 1) return done(2);
    float dmin = 0;
    // The search circle is twice the distance to the nearest point: 300 units give a radius of
    // 600.
    nearestpoint(nw, ko.p, xo.p, yo.p, &cx, &cy, &dmin);
    real radius = 2 * dmin;
    int32_t ind[5] = {0, 0, 0, 0, 0};
    bool four = cnt == 4;
    if (four && kxy_format == 4) {
        // the selected QQ points in the BE outline (the last match wins)
        for (int j = 0; j < 4 && four; ++j) {
            int32_t at = -1;
            for (int32_t a = 0; a < nw;) {
                int32_t e = a + 1;
                while (e < nw && ko.p[e] != 12) ++e;
                // Multiplying by f again repeats the calculation that scaled the points, so the
                // comparison can ask for exact equality.
                for (int32_t i = a; i < e - 1; ++i)
                    if (ko.p[i] != 14 && xo.p[i] == x[selp[j]] * f && yo.p[i] == y[selp[j]] * f) at = i;
                a = e;
            }
            // One point that is not found discards the whole selection, and the corners are
            // searched around the click instead.
            if (at < 0) four = false;
            ind[j] = at;
        }
    } else if (four)
        for (int j = 0; j < 4; ++j) ind[j] = selp[j];
    // The edge entries go behind the outline points, so 8 free places must exist before either
    // recdra call.
    if (nw + 8 > wcap) return done(1);
    int32_t ntot = nw;
    if (four) {
        // Sorting takes 0-based indices, recdra_sel4 takes 1-based ones, so the increment has to
        // come between the two.
        xdisecksortsel4(ind, xo.p, yo.p);
        for (int j = 0; j < 4; ++j) ++ind[j];
        recdra_sel4(&ntot, ind, ko.p, xo.p, yo.p);
    } else {
        integer npu = nw, kst = 0;
        krstring_nog(&cx, &cy, &radius, ind, ko.p, xo.p, yo.p, &npu, khead.p, ikopu.p, lvisko.p, &nk, &kst);
        if (kst) {
            ttMessage("Bad status krstring %ld\n", (long)kst);
            return done(2);
        }
        // ntot takes up the appended entries, while nw remains the count of real outline points;
        // kreuza_ is given both.
        recdra_c(&ntot, ind, ko.p, xo.p, yo.p);
    }
    int32_t nres = 0;
    if (kxy_format == 1) {
        // all goes in as the count with edge entries and comes back as the result count. It is
        // passed on to both correction steps, so nres is read only after them.
        integer ipu = nw, all = ntot, kst = 0;
        kreuza_(&nk, ikopu.p, ko.p, kn.p, xo.p, xn.p, yo.p, yn.p, &ipu, &all, &kst);
        if (kst || all > ocap) return done(1);
        xdcor_(&all, kn.p, xn.p, yn.p);
        corstp_(&all, kn.p, xn.p, yn.p);
        nres = all;
    } else {
        // xst starts at 1, so a status that is never set counts as a failure.
        integer nc = nk, nold = nw, nnew = 0, lk = ocap, xst = 1;
        xdisconbezier_(&nc, &nold, &nnew, ko.p, xo.p, yo.p, kn.p, xn.p, yn.p, &lk, &xst);
        if (xst) {
            ttMessage("Bad status xdisconbezier %ld\n", (long)xst);
            return done(2);
        }
        nres = nnew;
        if (kxy_format == 4) {
            std::vector<int16_t> kr(2 * ocap + 16);
            std::vector<float> xr(kr.size()), yr(kr.size());
            int32_t nr = 0, nqo = nq, nbo = (int32_t)kbo.size();
            const int32_t bst = backtoqq(&nres, kn.p, xn.p, yn.p, &nqo, kq.data(), xq.data(), yq.data(), &nbo,
                                         kbo.data(), xbo.data(), ybo.data(), &nr, kr.data(), xr.data(), yr.data(),
                                         (int32_t)kr.size());
            if (bst != 0) {
                ttMessage("Bad status backtoqq %ld\n", (long)bst);
                return done(2);
            }
            // outer contours clockwise, holes counter-clockwise
            integer rt = nr, lk2 = kLkhead, hst;
            fkhzq_(kr.data(), xr.data(), yr.data(), &rt, khead.p, &lk2, &hst);
            // Without a usable header the contours keep their direction and the result is still
            // delivered.
            if (hst == 0) {
                integer nqq, lq;
                contsdigs_(khead.p, &nqq, &lq);
                for (integer ic = 1; ic <= nqq; ++ic) {
                    integer idreh, ilage, a, e, zst;
                    zq4poi_(khead.p, &ic, &idreh, &ilage, &a, &e, &zst);
                    if (zst == 0 && e > a && ((ilage % 2 != 0 && idreh == -1) || (ilage % 2 == 0 && idreh == 1)))
                        umdre_(&a, &e, kr.data(), xr.data(), yr.data());
                }
            }
            deleteanchor(&nr, kr.data(), xr.data(), yr.data());
            // kr has more room than kn, so the count is checked before copying back.
            if (nr > ocap) return done(1);
            std::copy(kr.begin(), kr.begin() + nr, kn.p);
            std::copy(xr.begin(), xr.begin() + nr, xn.p);
            std::copy(yr.begin(), yr.begin() + nr, yn.p);
            nres = nr;
        }
    }
    // Last check before the caller's arrays change; a failure up to here leaves the outline as it
    // was.
    if (nres <= 0 || nres > cap) return done(1);
    for (int32_t i = 0; i < nres; ++i) {
        k[i] = kn.p[i];
        // Undoes the scaling to body 15000, so the result is in the caller's units.
        x[i] = xn.p[i] / f;
        y[i] = yn.p[i] / f;
    }
    *zqtot = nres;
    // Needs a header of the final, scaled-back points, hence after the copy; a header failure only
    // skips autofindsa_.
    if (kxy_format == 2) {
        integer rt = nres;
        fkhzq_(k, x, y, &rt, khead.p, &lkh, &st);
        if (st == 0) autofindsa_(k, x, y, khead.p);
    }
    return done(0);
}

}  // extern "C"
