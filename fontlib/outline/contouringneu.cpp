// The Contouring tool's worker: splits the outline into the selected and the
// other contours, scales the selection to body 15000, contours it with the
// ZQ engine or the Bezier pipeline (QQ through its Bezier form) and writes
// the result in front of the untouched contours.
#include "contouring.h"

#include <cmath>

#include "backtoqq.h"
#include "conic2bezier.h"
#include "zqcontour.h"
#include "zynmalloc.h"

namespace {

constexpr int32_t kMaxPkt = 30000;
constexpr int32_t kSelHead = 1000;

// The selection and the other contours, with the scale to body 15000.
struct Split {
    ZynBlock<shortint> ks{kMaxPkt}, ku;
    ZynBlock<real> xs{kMaxPkt}, ys{kMaxPkt}, xu, yu;
    ZynBlock<shortint> khsel{kSelHead};
    int32_t ns = 0, nu = 0;
    explicit Split(int32_t n) : ku(2 * (size_t)n + 2), xu(2 * (size_t)n + 2), yu(2 * (size_t)n + 2) {}
    bool ok() const { return ks && ku && xs && ys && xu && yu && khsel; }
};

// Writes n result points and then the unselected ones into prwb; false when
// they do not fit or its header cannot hold the contours.
bool install(rwb_data *prwb, const shortint *k, const real *x, const real *y, int32_t n, real fak,
             real yshift, const Split &sp, bool relabel15)
{
    int32_t total = n + sp.nu;
    if (total > prwb->lkxy) return false;
    ZynBlock<shortint> kk(total);
    ZynBlock<real> xx(total), yy(total);
    ZynBlock<shortint> hh(prwb->lkhead);
    if (!kk || !xx || !yy || !hh) return false;
    for (int32_t i = 0; i < n; ++i) {
        kk[i] = relabel15 && k[i] == 15 ? 13 : k[i];
        xx[i] = x[i] / fak;
        yy[i] = (y[i] + yshift) / fak;
    }
    for (int32_t i = 0; i < sp.nu; ++i) {
        kk[n + i] = sp.ku[i];
        xx[n + i] = sp.xu[i] / fak;
        yy[n + i] = sp.yu[i] / fak;
    }
    integer tot = total, lk = prwb->lkhead, st;
    fkhzq_(kk.data(), xx.data(), yy.data(), &tot, hh.data(), &lk, &st);
    if (st != 0) return false;
    for (int32_t i = 0; i < total; ++i) prwb->k[i] = kk[i], prwb->x[i] = xx[i], prwb->y[i] = yy[i];
    for (int32_t w = 0; w < prwb->lkhead; ++w) prwb->khead[w] = hh[w];
    prwb->zqtot = total;
    prwb->head[7] = (float)total;
    return true;
}

}  // namespace

int32_t velmo_contouringneu(rwb_data *prwb, int32_t kegelhoehe, const CN_PARAM *cn_param,
                            const int32_t *selarray)
{
    (void)kegelhoehe;
    if (!prwb || !cn_param || !selarray || !prwb->khead || !prwb->head) return 1;
    // The contour and its header go into the buffer's arrays, within their
    // capacities.
    if (rwb_reserve_work(prwb)) return 1;
    ZqA1<shortint> H{prwb->khead};
    integer nko = prwb->lkhead >= 2 ? (2048 * H(1) + H(2) - 2) / 6 : 0;
    real body = (real)rwb_kh(prwb, 15000);
    if (!(body > 0.f)) body = 15000.f;
    const real fak = 15000.f / body;
    Split sp(prwb->zqtot);
    if (!sp.ok()) return 1;
    real head[100];
    for (int w = 0; w < 100; ++w) head[w] = prwb->head[w];
    for (int w = 8; w <= 15; ++w) head[w] *= fak;
    for (integer ic = 1; ic <= nko; ++ic) {
        integer idreh, ilage, a, e, st;
        zq4poi_(prwb->khead, &ic, &idreh, &ilage, &a, &e, &st);
        if (st != 0) return 1;
        bool sel = selarray[ic - 1] != 0;
        for (integer p = a; p <= e; ++p) {
            if (sel) {
                if (sp.ns >= kMaxPkt) return 1;
                sp.ks[sp.ns] = prwb->k[p - 1];
                sp.xs[sp.ns] = prwb->x[p - 1] * fak;
                sp.ys[sp.ns] = prwb->y[p - 1] * fak;
                ++sp.ns;
            } else {
                sp.ku[sp.nu] = prwb->k[p - 1];
                sp.xu[sp.nu] = prwb->x[p - 1] * fak;
                sp.yu[sp.nu] = prwb->y[p - 1] * fak;
                ++sp.nu;
            }
        }
    }
    const CN_PARAM &cp = *cn_param;
    real contours[16] = {cp.contour1x * fak, cp.contour2x * fak, cp.contour3x * fak, 0, 0, 0,
                         cp.contour1y * fak, cp.contour2y * fak, cp.contour3y * fak, 0, 0, 0,
                         cp.factor_x, cp.factor_y, 0, 0};
    real max_con_y = 0.f;
    if (cp.keep_baseline) {
        max_con_y = std::fmax(contours[6], std::fmax(contours[7], contours[8]));
        if (max_con_y < 0.f && cp.keep_original) max_con_y = 0.f;
    }
    integer iecken = cp.round_corners ? 0 : (cp.cut_corners ? 2 : 1);
    integer keeporiginal = cp.keep_original ? 1 : 0, ichangeymin = cp.keep_baseline ? 0 : 1;
    integer skip_hiddenlines = cp.remove_overlaps ? 0 : 1, ibetozqmethod = 1, keepsidebearings = 0;
    integer lkhead = kSelHead, ns = sp.ns, st;
    int32_t kind = rwb_kxytype(prwb);

    if (kind == RWBS_KXY_ZQ) {
        ZynBlock<real> work(6 * (size_t)kMaxPkt);
        ZynBlock<shortint> kn(kMaxPkt), kheadtmp(kSelHead);
        ZynBlock<real> xn(kMaxPkt), yn(kMaxPkt);
        ZynBlock<integer> lsave(nko + 1);
        if (!work || !kn || !kheadtmp || !xn || !yn || !lsave) return 1;
        for (integer i = 0; i <= nko; ++i) lsave[i] = 1;
        fkhzq_(sp.ks.data(), sp.xs.data(), sp.ys.data(), &ns, sp.khsel.data(), &lkhead, &st);
        if (st != 0) return 1;
        real headzq[17] = {0};
        headzq[7] = (real)ns;
        integer maxpkt = kMaxPkt, lorigin = keeporiginal;
        real *w = work.data();
        winzqcn_(sp.ks.data(), sp.xs.data(), sp.ys.data(), kn.data(), xn.data(), yn.data(), w,
                 w + kMaxPkt, w + 2 * kMaxPkt, w + 3 * kMaxPkt, w + 4 * kMaxPkt, w + 5 * kMaxPkt,
                 &maxpkt, headzq, sp.khsel.data(), kheadtmp.data(), &lkhead, contours, &lorigin,
                 &iecken, &skip_hiddenlines, &st, lsave.data());
        if (st != 0) return 1;
        int32_t n = (int32_t)std::lround(headzq[7]);
        return install(prwb, kn.data(), xn.data(), yn.data(), n, fak, max_con_y, sp, false) ? 0 : 1;
    }
    real fx = cp.factor_x, fy = cp.factor_y, body15 = 15000.f;
    if (kind == RWBS_KXY_QQ) {
        // Through the BE form and back: implied on-curve points made
        // explicit, one cubic per quadratic, the pipeline, and the mapping
        // back with the old QQ and BE forms as reference.
        ZynBlock<shortint> kqq(kMaxPkt), kbe0(kMaxPkt), kqn(kMaxPkt);
        ZynBlock<real> xqq(kMaxPkt), yqq(kMaxPkt), xbe0(kMaxPkt), ybe0(kMaxPkt), xqn(kMaxPkt),
            yqn(kMaxPkt);
        if (!kqq || !kbe0 || !kqn || !xqq || !yqq || !xbe0 || !ybe0 || !xqn || !yqn) return 1;
        int32_t nq = sp.ns, nbe = 0, nqn = 0;
        for (int32_t i = 0; i < nq; ++i) kqq[i] = sp.ks[i], xqq[i] = sp.xs[i], yqq[i] = sp.ys[i];
        if (reinsertanchor(&nq, kqq.data(), xqq.data(), yqq.data(), kMaxPkt) != 0) return 1;
        if (conic2bezier_char(kqq.data(), xqq.data(), yqq.data(), nq, kbe0.data(), xbe0.data(),
                              ybe0.data(), &nbe, kMaxPkt) != 0)
            return 1;
        for (int32_t i = 0; i < nbe; ++i) sp.ks[i] = kbe0[i], sp.xs[i] = xbe0[i], sp.ys[i] = ybe0[i];
        ns = nbe;
        fkhzq_(sp.ks.data(), sp.xs.data(), sp.ys.data(), &ns, sp.khsel.data(), &lkhead, &st);
        if (st != 0) return 1;
        head[7] = (real)nbe;
        wincnbe_pc(head, sp.khsel.data(), &lkhead, sp.ks.data(), sp.xs.data(), sp.ys.data(), &body15,
                   &fx, &fy, contours, &iecken, &skip_hiddenlines, &keeporiginal, &ibetozqmethod,
                   &ichangeymin, &keepsidebearings, &st);
        if (st != 0) return 1;
        int32_t n = (int32_t)std::lround(head[7]);
        for (int32_t i = 0; i < n; ++i)
            if (sp.ks[i] == 15) sp.ks[i] = 13;
        // Every new cubic goes back as one quadratic: split the new ones
        // first so that each piece's quadratic lies within a quarter unit of
        // the font.
        if (besplitforqq(&n, sp.ks.data(), sp.xs.data(), sp.ys.data(), kMaxPkt, nbe, kbe0.data(),
                         xbe0.data(), ybe0.data(), 0.25f * fak) != 0)
            return 1;
        if (backtoqq(&n, sp.ks.data(), sp.xs.data(), sp.ys.data(), &nq, kqq.data(), xqq.data(),
                     yqq.data(), &nbe, kbe0.data(), xbe0.data(), ybe0.data(), &nqn, kqn.data(),
                     xqn.data(), yqn.data(), kMaxPkt) != 0)
            return 1;
        return install(prwb, kqn.data(), xqn.data(), yqn.data(), nqn, fak, 0.f, sp, false) ? 0 : 1;
    }
    // BE (and any other kind): the Bezier pipeline works in place.
    fkhzq_(sp.ks.data(), sp.xs.data(), sp.ys.data(), &ns, sp.khsel.data(), &lkhead, &st);
    if (st != 0) return 1;
    head[7] = (real)ns;
    for (int32_t i = 0; i < ns; ++i)
        if (sp.ks[i] == 15) sp.ks[i] = 13;
    // The selection is at body 15000 already.
    wincnbe_pc(head, sp.khsel.data(), &lkhead, sp.ks.data(), sp.xs.data(), sp.ys.data(), &body15, &fx,
               &fy, contours, &iecken, &skip_hiddenlines, &keeporiginal, &ibetozqmethod,
               &ichangeymin, &keepsidebearings, &st);
    if (st != 0) return 1;
    int32_t n = (int32_t)std::lround(head[7]);
    if (!install(prwb, sp.ks.data(), sp.xs.data(), sp.ys.data(), n, fak, 0.f, sp, true)) return 1;
    autofindsa_(prwb->k, prwb->x, prwb->y, prwb->khead);
    return 0;
}
