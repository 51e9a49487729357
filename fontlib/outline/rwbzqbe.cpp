// ZQ to BE in the store: the conic route at the working body (rwb_zqtobe,
// rwb_zqtobe_uni), its grid form (rwb_zqtobe_dyn), the two-arc approximation
// (rwb_zqtobe_fast), and the steps they share with the ZQ to QQ route: curve
// run refinement keeping advance and origin, metric rounding, conics to
// cubics.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "mysrc/zqkern.h"
#include "rwbconvint.h"
#include "rwbdata.h"
#include "ttmessage.h"
#include "zqdetail.h"
#include "zynmalloc.h"

using namespace rwbconv;

namespace rwbconv {

// Each array gets cap + 2 entries, while m keeps cap itself as the limit passed on to the kernels.
// The first failed allocation returns false and leaves the earlier arrays in their members for the
// destructor to release. A negative ncont, as the conic route passes, skips pend and indzq.
bool WorkArrays::alloc(int32_t cap, int32_t ncont)
{
    m = cap;
    for (float **p : {&c, &s, &g, &ds, &c0, &s0, &xn, &yn})
        if (!(*p = static_cast<float *>(zynmalloc(sizeof(float) * (size_t)(m + 2)))))
            return false;
    if (!(kn = static_cast<int16_t *>(zynmalloc(sizeof(int16_t) * (size_t)(m + 2)))))
        return false;
    if (ncont >= 0) {
        if (!(pend = static_cast<int32_t *>(zynmalloc(sizeof(int32_t) * (size_t)(ncont + 1)))) ||
            !(indzq = static_cast<int32_t *>(zynmalloc(sizeof(int32_t) * (size_t)(m + 2)))))
            return false;
    }
    return true;
}

WorkArrays::~WorkArrays()
{
    for (float **p : {&c, &s, &g, &ds, &c0, &s0, &xn, &yn})
        fifa(p);
    fifa(&kn);
    fifa(&pend);
    fifa(&indzq);
}

// The result is never below twice the point count: 100 points with lkxy 300 give 300, with lkxy
// 150 they give 200.
int32_t workcap(const rwb_data *prwb)
{
    return prwb->zqtot < prwb->lkxy / 2 ? prwb->lkxy : 2 * prwb->zqtot;
}

// Hands kn, xn and yn over to the outline and clears them in w, so that the destructor does not
// release arrays the outline now owns. The remaining work arrays stay with w.
void install(rwb_data *prwb, WorkArrays &w, int32_t n)
{
    free(prwb->k);
    free(prwb->x);
    free(prwb->y);
    rwb_sel(prwb, 4);
    prwb->k = w.kn;
    prwb->x = w.xn;
    prwb->y = w.yn;
    w.kn = nullptr;
    w.xn = w.yn = nullptr;
    prwb->zqtot = n;
    prwb->head[7] = (float)n;
    prwb->lkxy = w.m;
    // isc and isczei are views of the x and y storage, not allocations of their own, and must be
    // reset whenever x and y are replaced. An int16_t is half as wide as a float, hence the
    // doubled lisc.
    prwb->isc = reinterpret_cast<int16_t *>(prwb->x);
    prwb->lisc = 2 * prwb->lkxy;
    prwb->isczei = reinterpret_cast<int32_t *>(prwb->y);
    prwb->lis = prwb->lkxy;
}

// Double points merged, curve runs refined, metrics rounded (steps shared by
// the conic and quadratic routes).
void cleanzq(rwb_data *prwb, WorkArrays &w, float tdo, float tol)
{
    integer n = prwb->zqtot;
    dopp_(&n, prwb->k, prwb->x, prwb->y, &tdo);
    prwb->zqtot = n;
    prwb->head[7] = (float)n;
    // The contour header has to follow the merged points before the refinement, which takes its
    // contour bounds from khead.
    khupd4_(prwb->k, &n, prwb->khead);
    integer zqmax = w.m, ischal = 2;
    be1111_keep_xmin(prwb->x, prwb->y, prwb->k, w.c, w.s, w.g, w.c0, w.s0, w.ds, prwb->head, prwb->khead, &zqmax,
                     &ischal, &n, &tol);
    prwb->zqtot = n;
    prwb->head[7] = (float)n;
    khupd4_(prwb->k, &n, prwb->khead);
    rwb_metric_rounding(prwb->head);
}

} // namespace rwbconv

// Rounds the total head[8] first, then moves the rounded parts head[9] to head[11] by single units
// until they add up to it. Parts 10.4, 20.3 and 10.3 with total 41 round to 10, 20 and 10; one
// unit is short, and head[9], which lost most, becomes 11.
void rwb_metric_rounding(float *head)
{
    // With an infinite value the step count below could be infinite too, and counting down would
    // not end the loop. All four metrics then stay unrounded.
    for (int i = 8; i <= 11; ++i)
        if (!std::isfinite(head[i]))
            return;
    const double incr = rnd(head[8]);
    head[8] = (float)incr;
    double v[3] = {head[9], head[10], head[11]};
    double r[3] = {rnd(v[0]), rnd(v[1]), rnd(v[2])};
    // At most |incr - (a + b + c)| steps of one unit.
    for (double steps = std::fabs(incr - (r[0] + r[1] + r[2])); steps > 0 && r[0] + r[1] + r[2] != incr; --steps) {
        // The differences are taken anew in each step, so a part that was just corrected falls
        // back and the next unit can go to another. On a tie head[9] is preferred, then head[11],
        // then head[10], in both directions.
        const double da = v[0] - r[0], db = v[1] - r[1], dc = v[2] - r[2];
        if (r[0] + r[1] + r[2] < incr) {
            if (da >= db && da >= dc)
                r[0] += 1;
            else if (dc >= db)
                r[2] += 1;
            else
                r[1] += 1;
        } else {
            if (da <= db && da <= dc)
                r[0] -= 1;
            else if (db < dc)
                r[1] -= 1;
            else
                r[2] -= 1;
        }
    }
    head[9] = (float)r[0];
    head[10] = (float)r[1];
    head[11] = (float)r[2];
}

int32_t be1111_keep_xmin(float *x, float *y, int16_t *ke, float *c, float *s, float *g, float *c0, float *s0,
                         float *ds, float *head, int16_t *khead, int32_t *zqmax, int32_t *ischal, int32_t *zqtot,
                         float *tol)
{
    static integer icon, ncont, koanf, koend, ianf, iend, idreh, ilage, st, inumb;
    const float xmin0 = head[12], xmax0 = head[13];
    // The two header words form one length; the casts keep words above 32767 from counting as
    // negative. With khead[0] = 0 and khead[1] = 14 this gives (14 - 2) / 6 = 2 contours.
    ncont = ((integer)(uint16_t)khead[0] * 2048 + (uint16_t)khead[1] - 2) / 6;
    for (icon = 1; icon <= ncont; ++icon) {
        zq4poi_(khead, &icon, &idreh, &ilage, &koanf, &koend, &st);
        if (st)
            break;
        // ianf and iend are 1-based, so ke[iend - 1] is the type of point iend. From ianf = 3 with
        // points 4 and 5 of type 14 and point 6 of another type, the run is 3 to 6. The next run
        // starts at the shared point 6.
        for (ianf = koanf; ianf < koend;) {
            iend = ianf + 1;
            while (iend < koend && ke[iend - 1] == 14)
                ++iend;
            if (iend - 1 > ianf && ke[iend - 2] == 14) {
                inumb = (integer)head[3];
                splin4_(&ianf, &iend, &koanf, &koend, ke, x, y, c, s, g, c0, s0, ds);
                culoop0_(&ianf, &iend, &koanf, &koend, ke, x, y, c, s, g, c0, s0, ds, zqtot, zqmax);
                // The count may have changed in culoop0_, and culoop1_ works with khead as well.
                khupd4_(ke, zqtot, khead);
                culoop1_(&ianf, &iend, &koanf, &koend, ke, x, y, c, s, g, c0, s0, ds, &icon, khead, zqtot, zqmax, tol,
                         ischal, &inumb);
            }
            ianf = iend;
        }
    }
    // The bounds are read again from khead because refinement in one contour can shift the points
    // of those behind it.
    for (icon = 1; icon <= ncont; ++icon) {
        zq4poi_(khead, &icon, &idreh, &ilage, &koanf, &koend, &st);
        if (st)
            break;
        stpcor_(&koanf, &koend, ke, x, y);
    }
    weite4_(ke, x, zqtot, &head[12], &head[13]);
    weite4_(ke, y, zqtot, &head[14], &head[15]);
    // The side values absorb what the extents gained or lost. If xmin goes from 100 to 98 and xmax
    // from 500 to 503, head[9] and head[11] drop by 2 and 3 while the width grows by 5, so a
    // consistent total is unchanged.
    head[9] += head[12] - xmin0;
    head[11] += xmax0 - head[13];
    head[10] = head[13] - head[12];
    head[8] = head[9] + head[10] + head[11];
    head[7] = (float)*zqtot;
    return 0;
}

void cntobe(int16_t *k, float *x, float *y, int32_t i)
{
    (void)k;
    // x[i + 1] holds the shape factor and is overwritten below, as is the apex, so both are read
    // first. From (0,0) over apex (90,0) to (90,90), factor 0.5 gives f = 0.667 and the control
    // points (60,0) and (90,30).
    const float f = x[i + 1] * 1.3333333333f;
    const float p1x = x[i], p1y = y[i];
    x[i] = x[i - 1] + (p1x - x[i - 1]) * f;
    y[i] = y[i - 1] + (p1y - y[i - 1]) * f;
    x[i + 1] = x[i + 2] + (p1x - x[i + 2]) * f;
    y[i + 1] = y[i + 2] + (p1y - y[i + 2]) * f;
}

int32_t rwb_cntobe(rwb_data *prwb)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    for (int32_t i = 0; i < prwb->zqtot;) {
        switch (prwb->k[i]) {
        case 13:
            // An apex needs its predecessor, the shape factor entry and the end point.
            if (i >= 1 && i + 2 < prwb->zqtot) {
                cntobe(prwb->k, prwb->x, prwb->y, i);
                prwb->k[i] = 14;
            }
            // Steps over the shape factor entry, whose type is left alone, and lands on the end
            // point.
            i += 2;
            break;
        case 15:
            // Type 13 means an apex before the conversion and this point type after it. That works
            // because the pass only moves forward; a second run over a converted outline would
            // take these points for apexes.
            prwb->k[i] = 13;
            ++i;
            break;
        case 12:
            ++i;
            break;
        default:
            ttMessage("[ERROR] Converting the conic outline to Bezier curves: point %ld is of type %d, no conic point "
                      "type, and stays as it is.",
                      (long)i, (int)prwb->k[i]);
            ++i;
            break;
        }
    }
    rwb_set_kxytype(prwb, RWBS_KXY_BE);
    return 0;
}

namespace {

// The conic route, at the working body (uni) or snapped to a grid (dyn).
int32_t zqtobe(rwb_data *prwb, bool dyn, float scale, float tdo, float tol, float eps)
{
    if (prwb->zqtot <= 0) {
        rwb_set_kxytype(prwb, RWBS_KXY_BE);
        return prwb->ista = 0;
    }
    int32_t st = rwb_check_lkxy(prwb, 1, 2 * prwb->zqtot);
    if (st)
        return st;
    prwb->ista = 0;
    WorkArrays w;
    if (!w.alloc(workcap(prwb), -1))
        return prwb->ista = RWBS_NO_MEMORY;
    // Cleaning and conversion then apply tdo, tol and eps at the working body; the inverse scaling
    // after rwb_cntobe brings the outline back.
    if (!dyn)
        rwb_scale(prwb, 1, scale, scale);
    cleanzq(prwb, w, tdo, tol);
    integer nout = 0, ifli = 2, lk = w.m, ista = 0;
    real fact = dyn ? scale : 1.0f;
    zqcn_(prwb->head, prwb->khead, &fact, prwb->k, prwb->x, prwb->y, w.kn, w.xn, w.yn, &lk, &nout, w.g, w.c, w.s,
          w.ds, w.c0, w.s0, &eps, &ifli, &ista);
    // Leaving before install keeps the outline on its own arrays, and w releases the new ones.
    if (ista)
        return prwb->ista = ista;
    install(prwb, w, nout);
    rwb_cntobe(prwb);
    if (dyn) {
        for (int32_t i = 0; i < prwb->zqtot; ++i) {
            // Every coordinate ends up a whole multiple of 1 / fact: with fact = 1/15, a value of
            // 33.4 is rounded to 33 and stored as 495.
            prwb->x[i] = (float)(rnd(prwb->x[i]) / fact);
            prwb->y[i] = (float)(rnd(prwb->y[i]) / fact);
        }
    } else
        rwb_scale(prwb, 1, 1 / scale, 1 / scale);
    // rwb_scale changes only the copies in head, so lsb and twid are taken after the last scaling.
    prwb->lsb = prwb->head[9];
    prwb->twid = prwb->head[8];
    rwb_update_contourheader(prwb);
    return prwb->ista = 0;
}

int32_t zqtobe_fast(rwb_data *prwb)
{
    if (prwb->zqtot <= 0)
        return prwb->ista = 0;
    integer n = prwb->zqtot;
    // The points are read into d before drawing begins, as the drawing calls write to the same
    // outline.
    ZQDETAIL *d = zqdetail_(&n, prwb->khead, prwb->k, prwb->x, prwb->y);
    if (!d)
        return prwb->ista = RWBS_NO_MEMORY;
    rwb_save_origin(prwb);
    rwb_draw_begin(prwb);
    rwb_set_flags(prwb, RWBS_DRAW_AUTOCLOSE, 0);
    for (integer i = 0; i < n; ++i) {
        ZQDETAIL &c = d[i];
        if (i == 0 || c.k == 12) {
            rwb_draw_moveto(prwb, c.x, c.y);
            continue;
        }
        ZQDETAIL &p = d[i - 1];
        // The segment's data sit in its start point p. The first arc runs from p to the joint (xh,
        // yh), the second from there to c; both use s0 and c0 at the joint, so they share a
        // tangent there.
        if (p.cir.is_valid) {
            real x1, y1, x2, y2;
            integer idx = i, arc = 1;
            bearcc_(&p.x, &p.y, &p.cir.xh, &p.cir.yh, &p.s_aus, &p.s0, &p.c_aus, &p.c0, &p.cir.xm1, &p.cir.ym1,
                    &p.cir.r1, &x1, &y1, &x2, &y2, &idx, &arc);
            rwb_draw_curveto(prwb, x1, y1, x2, y2, p.cir.xh, p.cir.yh);
            arc = 2;
            bearcc_(&p.cir.xh, &p.cir.yh, &c.x, &c.y, &p.s0, &c.s_ein, &p.c0, &c.c_ein, &p.cir.xm2, &p.cir.ym2,
                    &p.cir.r2, &x1, &y1, &x2, &y2, &idx, &arc);
            rwb_draw_curveto(prwb, x1, y1, x2, y2, c.x, c.y);
        } else
            rwb_draw_lineto(prwb, c.x, c.y);
        if (prwb->ista)
            break;
    }
    // Kept before rwb_draw_end, so that an error from the drawing loop takes precedence over one
    // from closing.
    const int32_t drawn = prwb->ista;
    rwb_draw_end(prwb);
    freedetail_(&d);
    if (drawn || prwb->ista)
        return prwb->ista = drawn ? drawn : prwb->ista;
    rwb_set_kxytype(prwb, RWBS_KXY_BE);
    rwb_restore_origin(prwb);
    return prwb->ista = 0;
}

} // namespace

int32_t rwb_zqtobe(rwb_data *prwb, int32_t bodysize)
{
    return rwb_zqtobe_uni(prwb, bodysize, 0, 1.0f, 30.0f, 15.0f);
}

int32_t rwb_zqtobe_uni(rwb_data *prwb, int32_t bodysize, int32_t lflags, float tdo, float tol, float eps)
{
    (void)lflags;
    // A body of 1000 gives scale 15; zero or a negative value gives scale 1.
    const float body = bodysize > 0 ? (float)bodysize : 15000.0f;
    return guarded(prwb, [&](rwb_data *w) { return zqtobe(w, false, 15000.0f / body, tdo, tol, eps); });
}

int32_t rwb_zqtobe_dyn(rwb_data *prwb, int32_t targetgrid, int32_t lflags, float tdo, float tol, float eps)
{
    (void)lflags;
    // Checked here because rwb_kh is called on the outline before guarded is reached.
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    const float body = (float)rwb_kh(prwb, 15000);
    const float target = targetgrid > 0 ? (float)targetgrid : 15000.0f;
    const float fact = target / (body > 0 ? body : 15000.0f);
    return guarded(prwb, [&](rwb_data *w) { return zqtobe(w, true, fact, tdo, tol, eps); });
}

int32_t rwb_zqtobe_fast(rwb_data *prwb)
{
    return guarded(prwb, zqtobe_fast);
}
