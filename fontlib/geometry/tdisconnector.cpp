// The T-disconnector tool's worker: chooses the two points, runs the stem
// cut on ZQ outlines directly, on BE through ZQ and back, and on QQ through
// BE, mapping the result back onto the quadratic outline.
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

enum { kLkhead = 10000, kModeT = 4424 };

int32_t contourCount(const int16_t *khead) { return (khead[0] * 2048 + khead[1] - 2) / 6; }

// Outer contours clockwise, holes counter-clockwise, as the QQ paths leave them.
void orientQq(int32_t n, int16_t *k, float *x, float *y, int16_t *khead)
{
    // zq4poi_ reads the header filled here; when that fails, the outline is left as it is.
    integer lkh = kLkhead, st, tot = n;
    fkhzq_(k, x, y, &tot, khead, &lkh, &st);
    if (st) return;
    integer nq, lq;
    contsdigs_(khead, &nq, &lq);
    for (integer ic = 1; ic <= nq; ++ic) {
        integer idreh, ilage, a, e, zst;
        zq4poi_(khead, &ic, &idreh, &ilage, &a, &e, &zst);
        // Odd ilage is treated as outer, even as a hole: ilage 1 with idreh -1 is turned, ilage 2
        // with idreh -1 stays. A contour of one point has nothing to turn.
        if (zst == 0 && e > a && ((ilage % 2 != 0 && idreh == -1) || (ilage % 2 == 0 && idreh == 1)))
            umdre_(&a, &e, k, x, y);
    }
}

// 0-based contour of point i, found by counting start labels up to it. For labels 12, 13, 12, 13,
// point 3 gives 1. Without any start label it gives 0.
int32_t contourOf(const int16_t *k, int32_t i)
{
    int32_t c = -1;
    for (int32_t j = 0; j <= i; ++j) c += k[j] == 12;
    return c < 0 ? 0 : c;
}

}  // namespace

extern "C" {

// Cuts between two selected points, or between two points found from the click when none is
// selected. Returns 0, 2 for unusable input or 1 when a step fails. Format 1 is cut as ZQ and 4 as
// QQ; any other value takes the BE branch.
int32_t velmo_tdisconnector(int32_t kxy_format, float *xclick, float *yclick, int32_t *zqtot,
                            int16_t *k, float *x, float *y, int32_t *lkxy, int32_t *select,
                            int32_t overlap, int32_t bodysize)
{
    (void)bodysize;
    const int32_t n = *zqtot, cap = *lkxy;
    if (n <= 0 || n > cap) return 2;
    ZynBlock<int16_t> khead(kLkhead);
    if (!khead) return 1;
    integer lkh = kLkhead, st = 0, tot = n;
    fkhzq_(k, x, y, &tot, khead.p, &lkh, &st);
    if (st) return 1;
    const int32_t nko = contourCount(khead.p);
    // the two points
    int32_t cnt = 0, ip[2] = {0, 0}, ic[2] = {0, 0};
    // A third hit is enough to reject the selection, so the scan stops there. A selected curve
    // point is refused at once, while a selected start point (12) is passed over without counting.
    for (int32_t i = 0, con = -1; i < n && cnt < 3; ++i) {
        if (k[i] == 12) ++con;
        if (!select || !select[i]) continue;
        if (k[i] == 14) return 2;
        if (k[i] == 13 || k[i] == 15) {
            if (cnt < 2) {
                ip[cnt] = i;
                ic[cnt] = con < 0 ? 0 : con;
            }
            ++cnt;
        }
    }
    if (cnt == 0) {
        float d1, d2;
        if (next2zq_c(n, k, x, y, xclick, yclick, &ip[0], &ip[1], &ic[0], &ic[1], &d1, &d2)) return 1;
    } else if (cnt != 2)
        return 2;
    // The kernels count points and contours from 1, the selection from 0.
    integer p1 = ip[0] + 1, p2 = ip[1] + 1, k1 = ic[0] + 1, k2 = ic[1] + 1;
    integer mode = kModeT, ovl = overlap;
    if (kxy_format == 1) {
        const int32_t tc = 2 * (nko > 0 ? nko : 1);
        ZynBlock<int32_t> ikopu(tc), idreko(tc), lvisko(tc);
        ZynBlock<float> xmi(tc), xma(tc), ymi(tc), yma(tc);
        ZynBlock<int16_t> ko(cap), kn(cap);
        ZynBlock<float> xo(cap), yo(cap), xn(cap), yn(cap), c(cap), s(cap), g(cap), c0(cap),
            s0(cap), ds(cap);
        if (!ikopu || !idreko || !lvisko || !xmi || !xma || !ymi || !yma || !ko || !kn || !xo ||
            !yo || !xn || !yn || !c || !s || !g || !c0 || !s0 || !ds)
            return 1;
        // The cut reads ko, xo, yo and writes kn, xn, yn. The caller's arrays are overwritten only
        // after status 0, so a failed cut leaves the outline intact.
        std::memcpy(ko.p, k, sizeof(int16_t) * n);
        std::memcpy(xo.p, x, sizeof(float) * n);
        std::memcpy(yo.p, y, sizeof(float) * n);
        integer nk = disco_tables(n, ko.p, xo.p, yo.p, tc, ikopu.p, idreko.p, lvisko.p, xmi.p,
                                  xma.p, ymi.p, yma.p, c.p, s.p, g.p, c0.p, s0.p, ds.p);
        if (nk < 1) return 1;
        // nnew goes in as the old point count and comes back as the new one; maxp passes the
        // capacity of the arrays.
        integer maxp = cap, nnew = n;
        discosub_(&maxp, ikopu.p, idreko.p, lvisko.p, xmi.p, xma.p, ymi.p, yma.p, ko.p, kn.p, xo.p,
                  xn.p, yo.p, yn.p, c.p, s.p, g.p, c0.p, s0.p, ds.p, &nnew, &nk, &mode, &ovl, &p1,
                  &p2, &k1, &k2, &st);
        if (st != 0) {
            ttMessage("status discosubprepare = %d\n", (int)st);
            return 1;
        }
        std::memcpy(k, kn.p, sizeof(int16_t) * nnew);
        std::memcpy(x, xn.p, sizeof(float) * nnew);
        std::memcpy(y, yn.p, sizeof(float) * nnew);
        *zqtot = nnew;
        tot = nnew;
        fkhzq_(k, x, y, &tot, khead.p, &lkh, &st);
        return 0;
    }
    if (kxy_format != 4) {
        integer maxp = cap, npu = n, nkont = nko;
        // Unlike the ZQ branch, this one works directly in the caller's arrays. *zqtot is updated
        // only on status 0.
        discosubprepare_(&maxp, khead.p, k, x, y, &npu, &nkont, &mode, &ovl, &p1, &p2, &k1, &k2, &st);
        if (st != 0) {
            ttMessage("status discosubprepare = %d\n", (int)st);
            return 1;
        }
        *zqtot = npu;
        // The point count may have changed, and autofindsa_ takes the header, so the header is
        // rebuilt first.
        tot = npu;
        fkhzq_(k, x, y, &tot, khead.p, &lkh, &st);
        if (st == 0) autofindsa_(k, x, y, khead.p);
        return 0;
    }
    // QQ: explicit on-curve points, then BE
    const int32_t qcap = 2 * n + 16, bcap = 2 * qcap + 16;
    // Each conversion gets twice the room plus 16: 20 points give qcap 56 and bcap 128.
    std::vector<int16_t> kq(k, k + n), kbo(bcap), kbn(bcap), kqn(bcap);
    std::vector<float> xq(x, x + n), yq(y, y + n), xbo(bcap), ybo(bcap), xbn(bcap), ybn(bcap),
        xqn(bcap), yqn(bcap);
    kq.resize(qcap);
    xq.resize(qcap);
    yq.resize(qcap);
    int32_t nq = n, nbe = 0;
    // The on-curve points must be explicit before the conversion, because the chosen points are
    // looked up by position among the 12 and 13 labels of the BE outline.
    if (reinsertanchor(&nq, kq.data(), xq.data(), yq.data(), qcap) != 0) return 1;
    if (conic2bezier_char(kq.data(), xq.data(), yq.data(), nq, kbo.data(), xbo.data(), ybo.data(),
                          &nbe, bcap) != 0)
        return 1;
    integer bn = nbe;
    fkhzq_(kbo.data(), xbo.data(), ybo.data(), &bn, khead.p, &lkh, &st);
    if (st) return 1;
    int32_t bp[2] = {-1, -1};
    // Indices differ between the two forms, so each point is found again by exactly equal
    // coordinates; the first match counts. A point without a match ends with status 2.
    for (int j = 0; j < 2; ++j)
        for (int32_t i = 0; i < nbe && bp[j] < 0; ++i)
            if ((kbo[i] == 13 || kbo[i] == 12) && xbo[i] == x[ip[j]] && ybo[i] == y[ip[j]]) bp[j] = i;
    if (bp[0] < 0 || bp[1] < 0) return 2;
    p1 = bp[0] + 1;
    p2 = bp[1] + 1;
    // The contour numbers are counted anew on the BE outline, to fit the indices just found.
    k1 = contourOf(kbo.data(), bp[0]) + 1;
    k2 = contourOf(kbo.data(), bp[1]) + 1;
    // Only the copy is cut. backtoqq needs the uncut BE outline next to the uncut QQ outline to
    // map the result back.
    std::copy(kbo.begin(), kbo.begin() + nbe, kbn.begin());
    std::copy(xbo.begin(), xbo.begin() + nbe, xbn.begin());
    std::copy(ybo.begin(), ybo.begin() + nbe, ybn.begin());
    integer maxp = bcap, npu = nbe, nkont = contourCount(khead.p);
    discosubprepare_(&maxp, khead.p, kbn.data(), xbn.data(), ybn.data(), &npu, &nkont, &mode, &ovl,
                     &p1, &p2, &k1, &k2, &st);
    if (st != 0) return 1;
    int32_t nnew = npu, nold = nq, nbo = nbe, nqn = 0;
    if (backtoqq(&nnew, kbn.data(), xbn.data(), ybn.data(), &nold, kq.data(), xq.data(), yq.data(),
                 &nbo, kbo.data(), xbo.data(), ybo.data(), &nqn, kqn.data(), xqn.data(), yqn.data(),
                 bcap) != 0)
        return 1;
    // The direction is set while the on-curve points are still explicit; only afterwards does
    // deleteanchor thin them out.
    orientQq(nqn, kqn.data(), xqn.data(), yqn.data(), khead.p);
    deleteanchor(&nqn, kqn.data(), xqn.data(), yqn.data());
    // Checked after the deletion, when the final count is known, and before the first write to the
    // caller's arrays.
    if (nqn > cap) return 1;
    std::copy(kqn.begin(), kqn.begin() + nqn, k);
    std::copy(xqn.begin(), xqn.begin() + nqn, x);
    std::copy(yqn.begin(), yqn.begin() + nqn, y);
    *zqtot = nqn;
    tot = nqn;
    fkhzq_(k, x, y, &tot, khead.p, &lkh, &st);
    return 0;
}

}  // extern "C"
