// Single-point edits at a clicked position on the outline of a buffer: a
// point inserted, the kind of the nearest point changed, the nearest point
// deleted or dragged onto the click (with its twin at the other end of a
// closed contour; in a ZQ outline optionally onto the outline near the
// click). The point workers change the buffer's arrays in place.
#include <cstddef>
#include <vector>

#include "rwbdata.h"
#include "velmotools.h"
#include "zqkern.h"

namespace {

// The point nearest the position selected alone, with the other end of a
// closed contour when it is one of them: the point's index, -1 when no point
// lies within about 31623 units, -2 without memory for the selection.
int32_t selectNearest(rwb_data *b, float x, float y)
{
    real px = x, py = y, dist = 0;
    const int32_t ipu = b->zqtot > 0 ? nearestpoint(b->zqtot, b->k, b->x, b->y, &px, &py, &dist) : -1;
    if (ipu < 0)
        return -1;
    if (!rwb_sel(b, 1) || !rwb_sel(b, 3))
        return -2;
    rwb_set_seltype(b, RWBS_SEL_PNT);
    b->sel[ipu] = 1;
    int32_t koanf = 0, koend = 0, icon = 0;
    if (findstartendindex(ipu, b->khead, &koanf, &koend, &icon) == 0 && b->x[koanf] == b->x[koend] &&
        b->y[koanf] == b->y[koend]) {
        if (ipu == koanf)
            b->sel[koend] = 1;
        else if (ipu == koend)
            b->sel[koanf] = 1;
    }
    return ipu;
}

} // namespace

int32_t rwb_insert_point(rwb_data *prwb, float x, float y, int32_t on_contour_flag)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    // The point editors add points and rebuild the contour header within the
    // capacities they are given: the room they were written for.
    if (rwb_reserve_work(prwb))
        return prwb->ista;
    return velmo_insert_point(rwb_kxytype(prwb), &prwb->zqtot, prwb->k, prwb->x, prwb->y, &prwb->lkxy, prwb->khead,
                              &prwb->lkhead, &x, &y, on_contour_flag);
}

int32_t rwb_change_point_label(rwb_data *prwb, float x, float y)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    if (rwb_reserve_work(prwb))
        return prwb->ista;
    return velmo_change_point_label(rwb_kxytype(prwb), &prwb->zqtot, prwb->k, prwb->x, prwb->y, &prwb->lkxy,
                                    prwb->khead, &prwb->lkhead, &x, &y);
}

int32_t rwb_delete_point(rwb_data *prwb, float x, float y)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    if (rwb_reserve_work(prwb))
        return prwb->ista;
    const int32_t ipu = selectNearest(prwb, x, y);
    if (ipu == -2)
        return RWBS_NO_MEMORY;
    if (ipu < 0)
        return 1;
    return velmo_delete_points(rwb_kxytype(prwb), &prwb->zqtot, prwb->k, prwb->x, prwb->y, &prwb->lkxy, prwb->khead,
                               &prwb->lkhead, prwb->sel);
}

int32_t rwb_shift_point(rwb_data *prwb, float xclick, float yclick, int32_t on_contour_flag)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    const int32_t kind = rwb_kxytype(prwb);
    const bool zq = kind == RWBS_KXY_ZQ;
    const int32_t n = prwb->zqtot;
    // Tangent and chord data of every ZQ contour, one entry a point.
    std::vector<float> c, s, g, c0, s0, ds;
    if (zq && n > 0) {
        for (auto *v : {&c, &s, &g, &c0, &s0, &ds})
            v->assign(std::size_t(n) + 2, 0.f);
        integer ncont = 0, tot = 0;
        contsdigs_(prwb->khead, &ncont, &tot);
        for (integer ic = 1; ic <= ncont; ++ic) {
            integer idreh, ilage, a, e, st;
            zq4poi_(prwb->khead, &ic, &idreh, &ilage, &a, &e, &st);
            if (st == 0 && e > a && e <= n)
                wankko_(&a, &e, prwb->k, prwb->x, prwb->y, c.data(), s.data(), g.data(), c0.data(), s0.data(),
                        ds.data());
        }
    }
    const int32_t ipu = selectNearest(prwb, xclick, yclick);
    if (ipu == -2)
        return RWBS_NO_MEMORY;
    if (ipu < 0)
        return 1;
    float kx = xclick, ky = yclick;
    int32_t koanf = 0, koend = 0, icon = 0;
    if (zq && on_contour_flag && findstartendindex(ipu, prwb->khead, &koanf, &koend, &icon) == 0 && koend > koanf) {
        // The clicked segment: from the nearest point's predecessor or from
        // the point itself, by the directions from the click.
        const int32_t v = ipu == koanf ? koend - 1 : ipu - 1, w = ipu == koend ? koanf + 1 : ipu + 1;
        auto direction = [&](int32_t i, real *cu, real *su) {
            real x1 = kx, y1 = ky, x2 = prwb->x[i], y2 = prwb->y[i], d;
            vekto_(&x1, &y1, &x2, &y2, &d, cu, su);
        };
        real cn, sn, cv, sv, cw, sw;
        direction(ipu, &cn, &sn);
        direction(v, &cv, &sv);
        direction(w, &cw, &sw);
        int32_t a = cn * cw + sn * sw > cn * cv + sn * sv ? v : ipu;
        if (a == koend)
            a = koanf;
        const int32_t b = a + 1;
        const bool curve = prwb->k[a] == 14 || prwb->k[b] == 14;
        if (velmo_zq_onto_segment(a + 1, b + 1, curve, prwb->k[b] == 14, prwb->x, prwb->y, c.data(), s.data(),
                                  g.data(), c0.data(), s0.data(), &kx, &ky) != 0)
            return 1;
    }
    float dx = kx - prwb->x[ipu], dy = ky - prwb->y[ipu];
    return velmo_shift_points(kind, &prwb->zqtot, prwb->k, prwb->x, prwb->y, prwb->lkxy, &dx, &dy, prwb->khead,
                              prwb->lkhead, prwb->sel);
}
