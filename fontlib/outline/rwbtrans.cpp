// Outline buffer transforms: affine maps of all or a range of the points,
// shifts, scaling, and snapping to a coarser grid.  A scanline outline has no
// coordinates and is left alone.
#include <cmath>
#include <initializer_list>

#include "rwbdata.h"
#include "rwbint.h"

void rwb_transform_range(rwb_data *prwb, int32_t ifirst, int32_t ilast, int iupdate, float m11,
                         float m12, float m21, float m22, float dx, float dy)
{
    if (!prwb || !prwb->x || prwb->zqtot <= 0 || rwb_is_sc(prwb)) return;
    if (ifirst < 0 || ilast < ifirst || ilast >= prwb->zqtot) return;
    // A matrix that is not finite would leave no point finite: refused,
    // the points stay.
    for (const float v : {m11, m12, m21, m22, dx, dy})
        if (!std::isfinite(v)) {
            prwb->ista = RWBS_INVAL_ARG;
            return;
        }
    for (int32_t i = ifirst; i <= ilast; ++i) {
        const float x = prwb->x[i], y = prwb->y[i];
        prwb->x[i] = m11 * x + m21 * y + dx;
        prwb->y[i] = m12 * x + m22 * y + dy;
    }
    if (iupdate) rwb_update_charheader(prwb, 0, 0);
}

void rwb_transform(rwb_data *prwb, int iupdate, float m11, float m12, float m21, float m22,
                   float dx, float dy)
{
    if (!prwb) return;
    rwb_transform_range(prwb, 0, prwb->zqtot - 1, iupdate, m11, m12, m21, m22, dx, dy);
}

void rwb_shift_range(rwb_data *prwb, int32_t ifirst, int32_t ilast, int iupdate, float dx,
                     float dy)
{
    rwb_transform_range(prwb, ifirst, ilast, iupdate, 1.f, 0.f, 0.f, 1.f, dx, dy);
}

void rwb_shift(rwb_data *prwb, int iupdate, float dx, float dy)
{
    rwb_transform(prwb, iupdate, 1.f, 0.f, 0.f, 1.f, dx, dy);
}

void rwb_scale(rwb_data *prwb, int iupdate, float xfact, float yfact)
{
    if (!prwb || !prwb->x || rwb_is_sc(prwb)) return;
    for (int32_t i = 0; i < prwb->zqtot; ++i) {
        prwb->x[i] *= xfact;
        prwb->y[i] *= yfact;
    }
    if (iupdate && prwb->head) {
        float *h = prwb->head;
        for (int i = 9; i <= 13; ++i) h[i] *= xfact;
        h[14] *= yfact;
        h[15] *= yfact;
        h[8] = h[9] + h[10] + h[11];
    }
}

int32_t scale_down_up(rwb_data *prwb, int32_t lgrid)
{
    if (!prwb || lgrid == 0 || !prwb->x || rwb_is_sc(prwb)) return 0;
    const float f = static_cast<float>(lgrid) / static_cast<float>(rwb_kh(prwb, 15000));
    for (int32_t i = 0; i < prwb->zqtot; ++i) {
        prwb->x[i] = rwb_nintf(prwb->x[i] * f) / f;
        prwb->y[i] = rwb_nintf(prwb->y[i] * f) / f;
    }
    return 0;
}
