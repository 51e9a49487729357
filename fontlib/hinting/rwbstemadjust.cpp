// Stem adjustment: the stems of the selected contours made heavier or
// lighter, relatively, by absolute values or to fixed widths, per stem kind,
// through the stem balancing (ZQ directly, BE through its one-to-one ZQ
// copy); the unselected contours are set aside and put back after.
#include <vector>

#include "rwbops.h"
#include "stemfind.h"
#include "zqkern.h"

void init_stem_adjust_parameter(StemAdjustParam *p)
{
    if (!p)
        return;
    p->type = STEM_ADJUST_RELATIVE;
    for (StemAdjustValues *v : {&p->relative, &p->absolute, &p->fixed})
        *v = StemAdjustValues{0, 0, 0, 0, 0};
}

int32_t rwb_stem_adjust(rwb_data *prwb, const StemAdjustParam *p)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    const int32_t kind = rwb_kxytype(prwb);
    if ((kind != RWBS_KXY_ZQ && kind != RWBS_KXY_BE) || !p || p->type < STEM_ADJUST_RELATIVE ||
        p->type > STEM_ADJUST_FIXED)
        return prwb->ista = RWBS_INVAL_ARG;
    const StemAdjustValues &v = p->type == STEM_ADJUST_RELATIVE   ? p->relative
                                : p->type == STEM_ADJUST_ABSOLUTE ? p->absolute
                                                                  : p->fixed;
    int32_t lfun = p->type == STEM_ADJUST_RELATIVE ? 0 : p->type == STEM_ADJUST_ABSOLUTE ? 2 : 1;
    // The worker's order: vertical straight, horizontal straight, vertical
    // curve, horizontal curve, diagonal straight.
    const int32_t in[5] = {v.vertical_straight, v.horizontal_straight, v.vertical_curve, v.horizontal_curve,
                           v.diagonal_straight};
    float values[5];
    for (int i = 0; i < 5; ++i)
        values[i] = lfun == 0 ? 1.f + float(in[i]) / 10000.f : float(in[i]);
    // The worker balances the stems within the arrays' capacities.
    if (!prwb->sel || rwb_reserve_work(prwb))
        return prwb->ista = 0;
    float body = (float)rwb_kh(prwb, 15000);
    int32_t lcur = 0, lswit = 0, lhw = 0, istat = 0;
    float flsb = 0.f, frsb = 0.f;
    std::vector<float> baldx(100, 0.f), baldy(100, 0.f);

    const int32_t ncont = rwb_number_of_contours(prwb);
    bool any = false;
    for (int32_t c = 0; c < ncont; ++c)
        any = any || prwb->sel[c] != 0;
    if (!any)
        for (int32_t c = 0; c < ncont; ++c)
            prwb->sel[c] = 1;

    // The unselected contours aside, in order.
    const int32_t cap = prwb->lkxy;
    std::vector<int16_t> ku(size_t(cap) + 1);
    std::vector<float> xu(size_t(cap) + 1), yu(size_t(cap) + 1);
    int32_t nunsel = 0, lku = cap, lkhead = prwb->lkhead;
    if (splitunselcons(prwb->sel, prwb->khead, &lkhead, prwb->k, prwb->x, prwb->y, ku.data(), xu.data(), yu.data(),
                       &nunsel, &lku) != 0)
        return prwb->ista = 0;
    integer nrest = 0, left = 0;
    contsdigs_(prwb->khead, &nrest, &left);
    std::vector<int32_t> rot(size_t(nrest) + 1, 0), nest(size_t(nrest) + 1, 0);
    for (integer c = 1; c <= nrest; ++c) {
        integer idreh = 0, ilage = 0, a = 0, e = 0, st = 0;
        zq4poi_(prwb->khead, &c, &idreh, &ilage, &a, &e, &st);
        rot[c - 1] = idreh;
        nest[c - 1] = ilage;
    }
    int32_t n = left;
    if (n > 0 && kind == RWBS_KXY_BE) {
        autofindsa_(prwb->k, prwb->x, prwb->y, prwb->khead);
        for (integer c = 1; c <= nrest; ++c) {
            integer idreh, ilage, a, e, st;
            zq4poi_(prwb->khead, &c, &idreh, &ilage, &a, &e, &st);
            if (st == 0 && e > a)
                stpcorbeqq_(&a, &e, prwb->k, prwb->x, prwb->y);
        }
        int32_t lkxy = prwb->lkxy;
        stembalcobe(&lfun, prwb->khead, prwb->k, prwb->x, prwb->y, &n, &lkxy, rot.data(), nest.data(), values, &lcur,
                    &lswit, &lhw, &flsb, &frsb, baldx.data(), baldy.data(), &istat, &body);
    } else if (n > 0) {
        stembalco1_(&lfun, prwb->k, prwb->x, prwb->y, &n, rot.data(), nest.data(), values, &lcur, &lswit, &lhw,
                    &flsb, &frsb, baldx.data(), baldy.data(), &istat, &body);
    }
    // The set-aside contours back after the adjusted ones.
    if (n + nunsel > prwb->lkxy)
        nunsel = prwb->lkxy - n;
    for (int32_t i = 0; i < nunsel; ++i) {
        prwb->k[n + i] = ku[i];
        prwb->x[n + i] = xu[i];
        prwb->y[n + i] = yu[i];
    }
    prwb->zqtot = n + nunsel;
    integer tot = prwb->zqtot, lk = prwb->lkhead, st = 0;
    fkhzq_(prwb->k, prwb->x, prwb->y, &tot, prwb->khead, &lk, &st);
    const int32_t result = st;
    rwb_update_charheader(prwb, 0, 0);
    return prwb->ista = result;
}
