// The rounding tool: sharp corners of a glyph outline replaced by circular
// arcs, with the tool's parameter record, the test printout switch and the
// decimal rounding the tools use when they scale parameter records.
#include "velmotools.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "conic2bezier.h"
#include "deletepoints.h"
#include "elcom.h"
#include "ttmessage.h"
#include "zqround.h"

namespace {

// Kernel arguments built from a parameter record.
struct KernelArgs {
    integer irun = 0, idebug = 0;
    real aprfak, raus[2], rin[2], cu[4], tdo = 10.f, uebst, ug, og, faktx, eps;
};

KernelArgs kernel_args(const RoundingParam &p, int32_t body)
{
    KernelArgs a;
    a.aprfak = p.dbl_cor_factor;
    // Index 0 takes the rad_out radius and index 1 the rad_inn one, with raus for the out_cor
    // fields and rin for the inn_cor fields.
    a.raus[0] = p.rad_out_con_out_cor;
    a.raus[1] = p.rad_inn_con_out_cor;
    a.rin[0] = p.rad_out_con_inn_cor;
    a.rin[1] = p.rad_inn_con_inn_cor;
    a.cu[0] = p.rad_out_min_angle;
    a.cu[1] = p.rad_out_max_angle;
    a.cu[2] = p.rad_inn_min_angle;
    a.cu[3] = p.rad_inn_max_angle;
    // The distances are handed over squared: 500 becomes 250000.
    a.ug = p.dbl_cor_min_dist * p.dbl_cor_min_dist;
    a.og = p.dbl_cor_max_dist * p.dbl_cor_max_dist;
    a.uebst = p.dbl_cor_overhang;
    a.faktx = p.dbl_cor_factor;
    // Scales with the body size: 10 for a body of 15000, about 0.67 for 1000.
    a.eps = (real)body * 10.f / 15000.f;
    return a;
}

// Contour header of n points into kh (its size the capacity).
bool header(std::vector<int16_t> &k, std::vector<float> &x, std::vector<float> &y, int32_t n,
            std::vector<int16_t> &kh)
{
    // kh must already have its size, as it is filled in place and not grown.
    integer tot = n, lk = (integer)kh.size(), st = 0;
    fkhzq_(k.data(), x.data(), y.data(), &tot, kh.data(), &lk, &st);
    return st == 0;
}

}  // namespace

extern "C" {

void RoundingParamInit(RoundingParam *param)
{
    // A null record is ignored.
    if (!param) return;
    param->rad_out_con_out_cor = 100.f;
    param->rad_out_con_inn_cor = 100.f;
    param->rad_out_min_angle = 20.f;
    param->rad_out_max_angle = 140.f;
    param->rad_inn_con_out_cor = 100.f;
    param->rad_inn_con_inn_cor = 100.f;
    param->rad_inn_min_angle = 20.f;
    param->rad_inn_max_angle = 140.f;
    param->dbl_cor_min_dist = 500.f;
    param->dbl_cor_max_dist = 5000.f;
    param->dbl_cor_overhang = 0.f;
    param->dbl_cor_factor = 1.f;
}

void setiqq_(int32_t value)
{
    iqq_testprintout_flag = value;
}

float roundfloat(float val, int32_t num_frac_digits)
{
    float f = 1.f;
    for (int32_t i = 0; i < num_frac_digits; ++i) f *= 10.f;
    float v = val * f;
    // The cast below cuts towards zero, so half a unit is added away from zero first. With one
    // digit 1.25 gives 12.5, then 13, then 1.3, and -1.25 gives -1.3.
    v = v >= 0.f ? v + 0.5f : v - 0.5f;
    return (float)(int64_t)v / f;
}

// Rounds the corners at the selected points, with one kernel for each outline format. The point
// count goes into the kernel and comes back in element 7 of the head array. Result 0 means the
// rounded outline is in prwb.
int32_t velmo_rounding(rwb_data *prwb, int32_t *selarray, RoundingParam *param)
{
    if (!prwb || !param) return 1;
    const int32_t kind = rwb_kxytype(prwb);
    const int32_t body = rwb_kh(prwb, 15000);
    KernelArgs a = kernel_args(*param, body);
    // The kernels work in the room they were written for.
    int32_t st = rwb_reserve_work(prwb);
    if (st != 0) return st;
    // Count, capacity and pointers are read after the reservation, so they describe the enlarged
    // room.
    const int32_t n = rwb_zqtot(prwb), cap = rwb_zqmax(prwb);
    int16_t *k = rwb_k(prwb), *khead = rwb_khead(prwb);
    float *x = rwb_x(prwb), *y = rwb_y(prwb), *head = rwb_head(prwb);
    int32_t *lkh = rwb_lkhead(prwb);
    if (!k || !x || !y || !khead || !head || !lkh) return 1;

    // Work sizes from the outline, at least the tool's 30000 points.
    const size_t wcap = std::max<size_t>(30000, (size_t)cap);
    std::vector<integer> sel(wcap, 0);
    bool any = false;
    for (int32_t i = 0; i < n; ++i) {
        sel[i] = (selarray && selarray[i]) ? 1 : 0;
        any = any || sel[i];
    }
    // No selection, or a null selarray, means that all points are rounded.
    if (!any)
        for (int32_t i = 0; i < n; ++i) sel[i] = 1;

    integer lkxy = (integer)cap;
    if (kind == RWBS_KXY_ZQ) {
        // On a copy: the outline changes only on success.
        std::vector<int16_t> kz(wcap), keke(wcap), khz((size_t)*lkh + 8);
        std::vector<float> xz(wcap), yz(wcap), xx(wcap), yy(wcap), t(6 * wcap);
        std::copy(k, k + n, kz.begin());
        std::copy(x, x + n, xz.begin());
        std::copy(y, y + n, yz.begin());
        std::copy(khead, khead + *lkh, khz.begin());
        float hz[RWB_HEAD_SIZE];
        std::memcpy(hz, head, sizeof hz);
        hz[7] = (float)n;
        integer ista = 0;
        // t is one block cut into six work arrays of wcap values each.
        float *c = t.data();
        lgron1ng_(&a.irun, &a.aprfak, hz, khz.data(), kz.data(), xz.data(), yz.data(), sel.data(),
                  &lkxy, keke.data(), xx.data(), yy.data(), c, c + wcap, c + 2 * wcap,
                  c + 3 * wcap, c + 4 * wcap, c + 5 * wcap, a.raus, a.rin, a.cu, &a.tdo, &a.uebst,
                  &a.ug, &a.og, &a.faktx, &ista);
        if (ista != 0) return 1;
        const int32_t nn = (int32_t)hz[7];
        // The count is checked against the capacity before anything goes back into the glyph.
        if (nn > cap) return 1;
        std::copy(khz.begin(), khz.begin() + *lkh, khead);
        std::memcpy(head, hz, sizeof hz);
        rwb_copy_kxy(prwb, nn, kz.data(), xz.data(), yz.data());
        rwb_copy_zqtot(prwb, nn);
        return 0;
    }
    if (kind == RWBS_KXY_BE) {
        // This kernel gets the glyph's own arrays and not copies.
        head[7] = (float)n;
        integer ista = 0;
        lgron1be_(&a.irun, &a.aprfak, head, khead, k, x, y, sel.data(), &lkxy, a.raus, a.rin,
                  a.cu, &a.tdo, &a.uebst, &a.ug, &a.og, &a.faktx, &a.eps, &a.idebug, &ista);
        if (ista != 0) return 1;
        const int32_t nn = (int32_t)head[7];
        // The number of points may have changed, so the header is made anew from the labels.
        integer tot = nn, lk = *lkh, hst = 0;
        fkhzq_(k, x, y, &tot, khead, &lk, &hst);
        rwb_copy_zqtot(prwb, nn);
        return 0;
    }
    if (kind == RWBS_KXY_QQ) {
        // With its implied on-curve points made explicit, through ZQ and the
        // back-fit onto the QQ outline; the implied points go again.
        for (int32_t i = 0; i < n; ++i)
            if (k[i] == 15) k[i] = 13;
        // Twice the count leaves room for an implied point after each stored one: 20000 points
        // give 40016 places, above the usual 30000.
        const size_t qcap = std::max<size_t>(wcap, 2 * (size_t)n + 16);
        std::vector<int16_t> kq(qcap), khq((size_t)*lkh + 8);
        std::vector<float> xq(qcap), yq(qcap);
        std::copy(k, k + n, kq.begin());
        std::copy(x, x + n, xq.begin());
        std::copy(y, y + n, yq.begin());
        int32_t nq = n;
        if (reinsertanchor(&nq, kq.data(), xq.data(), yq.data(), (int32_t)qcap) != 0) return 1;
        std::vector<integer> selq(qcap, 0);
        for (int32_t i = 0; i < n; ++i) {
            if (!sel[i]) continue;
            // Inserted points have shifted the indices, so the selection is carried over by equal
            // coordinates. Points at the same place, such as a start and its closing point, are
            // all selected.
            for (int32_t q = 0; q < nq; ++q)
                if (xq[q] == x[i] && yq[q] == y[i]) selq[q] = 1;
        }
        if (!header(kq, xq, yq, nq, khq)) return 1;
        float hq[RWB_HEAD_SIZE];
        std::memcpy(hq, head, sizeof hq);
        hq[7] = (float)nq;
        integer ista = 0, lq = (integer)qcap;
        lgron1qq_(&a.irun, &a.aprfak, hq, khq.data(), kq.data(), xq.data(), yq.data(), selq.data(),
                  &lq, a.raus, a.rin, a.cu, &a.tdo, &a.uebst, &a.ug, &a.og, &a.faktx, &a.eps,
                  &a.idebug, &ista);
        if (ista != 0) return 1;
        int32_t nres = (int32_t)hq[7];
        // The implied points go before the capacity test, so that nres is the count that will
        // really be stored.
        deleteanchor(&nres, kq.data(), xq.data(), yq.data());
        if (nres > cap) return 1;
        // Built with exactly *lkh entries, the size of khead, so the copy below cannot run past
        // it. A failure here returns before the new points are stored.
        std::vector<int16_t> khr((size_t)*lkh);
        if (!header(kq, xq, yq, nres, khr)) return 1;
        std::copy(khr.begin(), khr.end(), khead);
        rwb_copy_kxy(prwb, nres, kq.data(), xq.data(), yq.data());
        rwb_copy_zqtot(prwb, nres);
        // From the kernel's head copy just the point count is taken over, unlike ZQ, where the
        // whole head goes back.
        head[7] = (float)nres;
        return 0;
    }
    ttMessage("Rounding: Up to now only ZQ/BE Format supported.\n");
    return 1;
}

}  // extern "C"
