// Single-point edits at a clicked position on the outline of a buffer: a
// point inserted, the kind of the nearest point changed, the nearest point
// deleted (with its twin at the other end of a closed contour). The point
// workers change the buffer's arrays in place.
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
    return velmo_insert_point(rwb_kxytype(prwb), &prwb->zqtot, prwb->k, prwb->x, prwb->y, &prwb->lkxy, prwb->khead,
                              &prwb->lkhead, &x, &y, on_contour_flag);
}

int32_t rwb_change_point_label(rwb_data *prwb, float x, float y)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    return velmo_change_point_label(rwb_kxytype(prwb), &prwb->zqtot, prwb->k, prwb->x, prwb->y, &prwb->lkxy,
                                    prwb->khead, &prwb->lkhead, &x, &y);
}

int32_t rwb_delete_point(rwb_data *prwb, float x, float y)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    const int32_t ipu = selectNearest(prwb, x, y);
    if (ipu == -2)
        return RWBS_NO_MEMORY;
    if (ipu < 0)
        return 1;
    return velmo_delete_points(rwb_kxytype(prwb), &prwb->zqtot, prwb->k, prwb->x, prwb->y, &prwb->lkxy, prwb->khead,
                               &prwb->lkhead, prwb->sel);
}
