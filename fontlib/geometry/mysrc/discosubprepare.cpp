// The stem cut on a BE outline: BE to ZQ keeping every anchor, the cut
// points found again in the ZQ outline, the cut, and ZQ back to BE with the
// old BE outline as reference.  The caller's outline is replaced only on
// success.
#include <cstdio>
#include <cstring>

#include "ttmessage.h"
#include "zqcontour.h"
#include "zqdisco.h"
#include "zynmalloc.h"

extern "C" {

int discosubprepare_(integer *maxpkt, shortint *kheadbe, shortint *korgbe, real *xorgbe,
                     real *yorgbe, integer *npu, integer *numconts, integer *imethod,
                     integer *idisover, integer *punktindex1, integer *punktindex2,
                     integer *konturindex1, integer *konturindex2, integer *status)
{
    enum { kMaxCont = 7000, kHead = 100000 };
    *status = 1;
    const integer cap = *maxpkt, nbe = *npu;
    if (cap <= 0 || nbe <= 0 || nbe > cap || *punktindex1 < 1 || *punktindex1 > nbe ||
        *punktindex2 < 1 || *punktindex2 > nbe) {
        ttMessage("discosubprepare: bad arguments.\n");
        return 0;
    }
    ZynBlock<shortint> kb(cap), kz(cap), kzn(cap), kr(cap), khz(kHead);
    ZynBlock<real> xb(cap), yb(cap), xz(cap), yz(cap), xzn(cap), yzn(cap), xr(cap), yr(cap);
    ZynBlock<real> c(cap), s(cap), g(cap), c0(cap), s0(cap), ds(cap);
    ZynBlock<integer> ikopu(kMaxCont), idreko(kMaxCont), lvisko(kMaxCont);
    ZynBlock<real> xmi(kMaxCont), xma(kMaxCont), ymi(kMaxCont), yma(kMaxCont);
    if (!kb.p || !kz.p || !kzn.p || !kr.p || !khz.p || !xb.p || !yb.p || !xz.p || !yz.p ||
        !xzn.p || !yzn.p || !xr.p || !yr.p || !c.p || !s.p || !g.p || !c0.p || !s0.p || !ds.p ||
        !ikopu.p || !idreko.p || !lvisko.p || !xmi.p || !xma.p || !ymi.p || !yma.p) {
        ttMessage("discosubprepare: not enough memory.\n");
        return 0;
    }
    // the conversion normalises its input: it works on a copy
    std::memcpy(kb.p, korgbe, sizeof(shortint) * nbe);
    std::memcpy(xb.p, xorgbe, sizeof(real) * nbe);
    std::memcpy(yb.p, yorgbe, sizeof(real) * nbe);
    real fact = 1.f;
    integer nzq = 0, ista = 0;
    betozqnostpcor_(kheadbe, &fact, kb.p, xb.p, yb.p, kz.p, xz.p, yz.p, maxpkt, &nzq, &ista);
    if (ista != 0) {
        ttMessage("discosubprepare: bad status betozqnostpcor_ %d\n", (int)ista);
        return 0;
    }
    integer p1 = 0, p2 = 0;
    const integer b1 = *punktindex1 - 1, b2 = *punktindex2 - 1;
    for (integer i = 0; i < nzq; ++i) {
        if (xz.p[i] == xb.p[b1] && yz.p[i] == yb.p[b1]) p1 = i + 1;
        if (xz.p[i] == xb.p[b2] && yz.p[i] == yb.p[b2]) p2 = i + 1;
    }
    if (p1 == 0 || p2 == 0) {
        ttMessage("cannot find digs in zq format !\n");
        return 0;
    }
    const int32_t nko = disco_tables(nzq, kz.p, xz.p, yz.p, kMaxCont, ikopu.p, idreko.p, lvisko.p,
                                     xmi.p, xma.p, ymi.p, yma.p, c.p, s.p, g.p, c0.p, s0.p, ds.p);
    if (nko < 0) {
        ttMessage("discosubprepare: more than %d contours.\n", (int)kMaxCont);
        return 0;
    }
    // the contours of the cut points in the ZQ outline (contours of the BE
    // outline without area are left out by the conversion)
    (void)numconts;
    (void)konturindex1;
    (void)konturindex2;
    integer nkont = nko, k1 = kontur(p1, ikopu.p, nko), k2 = kontur(p2, ikopu.p, nko);
    integer nnew = nzq, st = 0;
    discosub_(maxpkt, ikopu.p, idreko.p, lvisko.p, xmi.p, xma.p, ymi.p, yma.p, kz.p, kzn.p, xz.p,
              xzn.p, yz.p, yzn.p, c.p, s.p, g.p, c0.p, s0.p, ds.p, &nnew, &nkont, imethod, idisover,
              &p1, &p2, &k1, &k2, &st);
    if (st != 0) {
        ttMessage("discosubprepare: bad status discosub_ %d\n", (int)st);
        return 0;
    }
    integer lkh = kHead;
    fkhzq_(kzn.p, xzn.p, yzn.p, &nnew, khz.p, &lkh, &st);
    if (st != 0) {
        ttMessage("discosubprepare: bad status fkhzq_ %d\n", (int)st);
        return 0;
    }
    real eps = 10.f;
    integer nres = 0, nold = nbe;
    backtobe_(&nnew, khz.p, kzn.p, xzn.p, yzn.p, kheadbe, kb.p, xb.p, yb.p, &nold, kr.p, xr.p,
              yr.p, maxpkt, &nres, c.p, s.p, g.p, c0.p, s0.p, ds.p, &eps, &st);
    if (st != 0 || nres <= 0 || nres > cap) {
        ttMessage("discosubprepare: bad status backtobe_ %d\n", (int)st);
        return 0;
    }
    std::memcpy(korgbe, kr.p, sizeof(shortint) * nres);
    std::memcpy(xorgbe, xr.p, sizeof(real) * nres);
    std::memcpy(yorgbe, yr.p, sizeof(real) * nres);
    *npu = nres;
    *status = 0;
    return 0;
}

}  // extern "C"
