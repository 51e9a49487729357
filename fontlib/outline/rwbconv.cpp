// Kind conversion of the outline buffer (rwb_convert with its route table
// and the rescale to a new body height), the grid previews and the on-curve
// point maintenance of quadratic and cubic outlines.
#include "rwbdata.h"

#include "conic2bezier.h"
#include "deletepoints.h"
#include "mysrc/zqkern.h"
#include "rwbconvint.h"

using namespace rwbconv;

namespace {

int32_t route(rwb_data *prwb, int32_t cur, int32_t to, int32_t khc)
{
    if (cur == to)
        return 0;
    if (cur == RWBS_KXY_QQ && to == RWBS_KXY_BE)
        return rwb_qqtobe(prwb, khc);
    if (cur == RWBS_KXY_QQ && to == RWBS_KXY_ZQ)
        return rwb_qqtozq(prwb, khc);
    if (cur == RWBS_KXY_BE && to == RWBS_KXY_QQ)
        return rwb_betoqq(prwb, khc);
    if (cur == RWBS_KXY_BE && to == RWBS_KXY_ZQ)
        return rwb_betozq(prwb, khc);
    if (cur == RWBS_KXY_ZQ && to == RWBS_KXY_BE)
        return rwb_zqtobe(prwb, khc);
    if (cur == RWBS_KXY_ZQ && to == RWBS_KXY_QQ)
        return rwb_zqtoqq(prwb);
    return RWBS_IMPLEMENTATION_ERR;
}

} // namespace

int32_t rwb_convert(rwb_data *prwb, int32_t kh, int32_t kxytype)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    prwb->ista = 0;
    if (!finite(prwb))
        return prwb->ista = RWBS_INVAL_ARG;
    const int32_t khc = rwb_kh(prwb, kh), cur = rwb_kxytype(prwb);
    // The routes install their result only on success; a kind pair without a
    // route (CN or SC on either side) leaves the outline as it is.
    int32_t st = route(prwb, cur, kxytype, khc);
    if (st)
        return prwb->ista = st;
    if (khc != kh && kh != 0 && khc != 0) {
        const float fact = (float)kh / (float)khc;
        rwb_copy_header_hv(prwb, prwb->zynNum, prwb->twid * fact, prwb->lsb * fact, prwb->thig * fact,
                           prwb->tsb * fact);
        rwb_transform(prwb, 1, fact, 0, 0, fact, 0, 0);
    }
    if (khc != kh && kh != 0)
        rwb_copy_kh(prwb, kh);
    return prwb->ista = 0;
}

int32_t rwb_zqtobe_sim(rwb_data *prwb, int32_t lgrid, int32_t lflags, float tol)
{
    (void)lflags;
    return rwb_zqtobe_dyn(prwb, lgrid, 0, 1.0f, 30.0f, tol);
}

int32_t rwb_zqtoqq_sim(rwb_data *prwb, int32_t lgrid, int32_t lflags, float tol)
{
    (void)lflags;
    return rwb_zqtoqq_dyn(prwb, lgrid, 0, 1.0f, 30.0f, tol);
}

int32_t rwb_betobe_sim(rwb_data *prwb, int32_t lgrid, int32_t lflags, float tol)
{
    (void)lflags;
    (void)tol;
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    return scale_down_up(prwb, lgrid);
}

int32_t rwb_qqtoqq_sim(rwb_data *prwb, int32_t lgrid, int32_t lflags, float tol)
{
    return rwb_betobe_sim(prwb, lgrid, lflags, tol);
}

int32_t rwb_betoqq_sim(rwb_data *prwb, int32_t lgrid, int32_t lflags, float tol)
{
    (void)lflags;
    (void)tol;
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    int32_t st = rwb_betoqq(prwb, rwb_kh(prwb, 15000));
    return st ? st : scale_down_up(prwb, lgrid);
}

int32_t rwb_qqtobe_sim(rwb_data *prwb, int32_t lgrid, int32_t lflags, float tol)
{
    (void)lflags;
    (void)tol;
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    int32_t st = rwb_qqtobe(prwb, rwb_kh(prwb, 15000));
    return st ? st : scale_down_up(prwb, lgrid);
}

int32_t rwb_reinsert_qq_anchor(rwb_data *prwb)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    prwb->ista = 0;
    if (prwb->zqtot <= 0 || rwb_kxytype(prwb) != RWBS_KXY_QQ)
        return 0;
    int32_t n = prwb->zqtot;
    // At most one point goes in after each point: room for twice the
    // points, and after it what the outline holds (or held room for).
    const int32_t had = prwb->lkxy;
    if (rwb_check_lkxy(prwb, 1, 2 * n))
        return prwb->ista;
    prwb->ista = reinsertanchor(&n, prwb->k, prwb->x, prwb->y, prwb->lkxy);
    if (!prwb->ista) {
        prwb->zqtot = n;
        rwb_trim(prwb, had, 0);
        rwb_update_charheader(prwb, 0, 1);
    }
    return prwb->ista;
}

int32_t rwb_delete_qq_anchor(rwb_data *prwb)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    prwb->ista = 0;
    if (prwb->zqtot <= 0 || rwb_kxytype(prwb) != RWBS_KXY_QQ)
        return 0;
    int32_t n = prwb->zqtot;
    prwb->ista = deleteanchor(&n, prwb->k, prwb->x, prwb->y);
    if (!prwb->ista) {
        prwb->zqtot = n;
        rwb_update_charheader(prwb, 0, 1);
    }
    return prwb->ista;
}

int32_t rwb_set_be_smooth_anchor(rwb_data *prwb)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    prwb->ista = 0;
    if (prwb->zqtot > 0 && rwb_kxytype(prwb) == RWBS_KXY_BE)
        autofindsa_(prwb->k, prwb->x, prwb->y, prwb->khead);
    return 0;
}
