// BE and QQ conversions in the store: BE to QQ and to ZQ, QQ to BE and to ZQ,
// ZQ to QQ at the buffer's grid or a target grid.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>

#include "mysrc/zqkern.h"
#include "rwbconvint.h"
#include "rwbdata.h"
#include "ttmessage.h"

using namespace rwbconv;

namespace {

// A temporary copy of a buffer, released on destruction.
struct Copy {
    rwb_data b;
    // Status of the copy. Callers test it before they use b, which is released in either case.
    int32_t st;
    explicit Copy(const rwb_data *from)
    {
        rwb_init(&b);
        st = rwb_copy(&b, from);
    }
    ~Copy() { rwb_exit(&b); }
};

// Converts from a scaled copy straight into the arrays of prwb. Those arrays are not enlarged
// here: the caller's buffer must already have room for ten times the points, or RWBS_MAXKXY_ERR
// comes back.
int32_t betoqq(rwb_data *prwb, int32_t bodysize)
{
    Copy cp(prwb);
    if (cp.st)
        return cp.st;
    rwb_data *c = &cp.b;
    int32_t khbe = rwb_kh(c, bodysize);
    if (khbe <= 0)
        khbe = 1000;
    // The conversion runs on a body of 15000 units, and fact below is the inverse scale. With khbe
    // 1000 the copy grows by 15 and fact is 1/15.
    rwb_scale(c, 1, 15000.0f / (float)khbe, 15000.0f / (float)khbe);
    rwb_set_kxytype(prwb, RWBS_KXY_QQ);
    rwb_copy_kxy(prwb, 0, nullptr, nullptr, nullptr);
    const int64_t need = 10 * (int64_t)c->zqtot;
    if (need > prwb->lkxy)
        return RWBS_MAXKXY_ERR;
    const int32_t ncont = rwb_number_of_contours(c);
    if (c->zqtot <= 0 || ncont <= 0)
        return 0;
    int32_t *ind = static_cast<int32_t *>(calloc((size_t)need + 2, sizeof(int32_t)));
    int32_t *ends = static_cast<int32_t *>(calloc((size_t)ncont + 1, sizeof(int32_t)));
    int32_t st = ind && ends ? 0 : RWBS_NO_MEMORY;
    // beqqc takes the contours by their end points. The first range that cannot be read ends the
    // loop and skips the conversion.
    for (int32_t i = 0; i < ncont && !st; ++i) {
        int32_t a = 0, e = 0;
        if (rwb_contour_range(c, i, &a, &e, nullptr))
            st = RWBS_INVAL_ARG;
        ends[i] = e;
    }
    integer nout = 0;
    if (!st) {
        integer n = c->zqtot, nk = ncont, cap = (integer)need, typ = 2;
        real fact = (float)khbe / 15000.0f, eps = 25.0f;
        st = beqqc(c->k, c->x, c->y, &n, &nk, ends, &fact, &eps, prwb->k, prwb->x, prwb->y, ind, &nout, &cap, &typ);
    }
    free(ind);
    free(ends);
    if (st)
        return st;
    // The kernel's result uses label 15 where the buffer's QQ outlines use 13; qqtobe makes the
    // opposite change before its own kernel call.
    for (integer i = 0; i < nout; ++i)
        if (prwb->k[i] == 15)
            prwb->k[i] = 13;
    return rwb_copy_kxy(prwb, nout, prwb->k, prwb->x, prwb->y);
}

// Reads from a copy and writes into prwb, which is emptied first and enlarged to ten times the
// points. An outline without points or contours ends as an empty ZQ buffer with status 0.
int32_t betozq(rwb_data *prwb)
{
    Copy cp(prwb);
    if (cp.st)
        return cp.st;
    rwb_data *c = &cp.b;
    rwb_set_kxytype(prwb, RWBS_KXY_ZQ);
    rwb_copy_kxy(prwb, 0, nullptr, nullptr, nullptr);
    const int64_t need = 10 * (int64_t)c->zqtot;
    if (need > INT32_MAX / 4 || rwb_check_lkxy(prwb, 1, (int32_t)need))
        return RWBS_NO_MEMORY;
    if (c->zqtot > 0 && rwb_number_of_contours(c) > 0) {
        integer n = c->zqtot;
        real xmin, xmax;
        weite4_(c->k, c->x, &n, &xmin, &xmax);
        // x0 and x1 are the left and right edges of the character width. They are fixed before the
        // conversion because the outline's extents may change with it.
        const double x0 = xmin - c->lsb, x1 = x0 + c->twid;
        integer cap = prwb->lkxy, nout = 0, st = 0;
        real fact = 1;
        betozq_(c->khead, &fact, c->k, c->x, c->y, prwb->k, prwb->x, prwb->y, &cap, &nout, &st);
        if (st)
            return st;
        if ((st = rwb_copy_kxy(prwb, nout, prwb->k, prwb->x, prwb->y)))
            return st;
        real nx0, nx1, ny0, ny1;
        weite4_(prwb->k, prwb->x, &nout, &nx0, &nx1);
        weite4_(prwb->k, prwb->y, &nout, &ny0, &ny1);
        // Bearings are measured again from the kept edges, so the width stays the same. With x0 0,
        // x1 600 and a new outline from 48 to 550, the left bearing is 48, the box 502 and the
        // right bearing 50, which add up to 600 in h[8].
        prwb->lsb = nx0 - x0;
        prwb->twid = x1 - x0;
        float *h = prwb->head;
        h[9] = (float)prwb->lsb;
        h[10] = nx1 - nx0;
        h[11] = (float)(x1 - nx1);
        h[8] = h[9] + h[10] + h[11];
        h[12] = nx0;
        h[13] = nx1;
        h[14] = ny0;
        h[15] = ny1;
    }
    return 0;
}

// The kernel's limit of points.
constexpr int32_t QQ_KERNEL_LIMIT = 60000;

// Converts in place, without a copy: the labels are adapted first, then the kernel overwrites the
// arrays and the header, and the metrics are rebuilt from what it left there.
int32_t qqtobe(rwb_data *prwb, int32_t bodysize)
{
    prwb->ista = 0;
    int16_t *k = prwb->k;
    const int32_t n = prwb->zqtot;
    for (int32_t i = 0; i < n; ++i)
        if (k[i] == 13)
            k[i] = 15;
    // Each pass takes one contour, from first up to the point before the next label 12. If its
    // last point differs from its first, the last one gets label 15; a contour of one point is
    // left as it is.
    for (int32_t first = 0; first < n;) {
        int32_t last = first + 1;
        while (last < n && k[last] != 12)
            ++last;
        --last;
        if (last > first && (prwb->x[last] != prwb->x[first] || prwb->y[last] != prwb->y[first]))
            k[last] = 15;
        first = last + 1;
    }
    const int16_t em16 = (int16_t)(uint16_t)(bodysize & 0xFFFF);
    const integer em = em16 ? em16 : 2048;
    // Read now because the kernel is handed the header and may overwrite it; the bearing below
    // needs the old left extent.
    const float xmin0 = prwb->head[12];
    // The kernel writes into the buffer's own arrays: room for three times the points.
    const int64_t want = std::min<int64_t>(3 * (int64_t)n, QQ_KERNEL_LIMIT);
    // Enlarging may replace the arrays, so the kernel call takes them from prwb again and not from
    // the local k.
    if (want > prwb->lkxy && rwb_check_lkxy(prwb, 1, (int32_t)want))
        return RWBS_NO_MEMORY;
    integer tot = n, num = 101, lkh = prwb->lkhead, st = 0;
    integer r = ttqqbezq_(prwb->k, prwb->x, prwb->y, &tot, &num, &prwb->head[8], prwb->head, prwb->khead, &lkh, "be",
                          em, em, &st, std::min(prwb->lkxy, QQ_KERNEL_LIMIT));
    // The kernel reports failure in two ways, by its return value and through st, and both must be
    // tested before the header is read.
    if (r)
        return r;
    if (st)
        return st;
    float *h = prwb->head;
    // The new point count comes back as a float in the header; a value that is not positive gives
    // an empty outline.
    prwb->zqtot = h[7] > 0 ? (int32_t)h[7] : 0;
    rwb_set_kxytype(prwb, RWBS_KXY_BE);
    // h[9] is used as the shift for the points and for both x extents, so it must be saved before
    // h[9] is overwritten below.
    const float dx = h[9];
    for (int32_t i = 0; i < prwb->zqtot; ++i)
        prwb->x[i] += dx;
    h[12] += dx;
    h[13] += dx;
    // Keeps the old offset between bearing and left extent. With lsb 60, xmin0 50 and dx 50 the
    // new bearing is 60.
    h[9] = (float)(prwb->lsb - xmin0 + dx);
    prwb->lsb = h[9];
    prwb->twid = h[8];
    return 0;
}

// Cleans the outline, fits it at the scale fact in work arrays, then installs the result and
// brings it back to buffer units. A negative eps selects variant 2 of the fit, with its absolute
// value as tolerance.
int32_t zqtoqq(rwb_data *prwb, float fact, float tdo, float tol, float eps)
{
    integer variant = 0;
    if (eps < 0) {
        eps = -eps;
        variant = 2;
        ttMessage("qqtyp is noe 2\n");
    }
    if (prwb->zqtot <= 0) {
        rwb_set_kxytype(prwb, RWBS_KXY_QQ);
        return 0;
    }
    int32_t st = rwb_check_lkxy(prwb, 1, 2 * prwb->zqtot);
    if (st)
        return st;
    prwb->ista = 0;
    const int32_t ncont = rwb_number_of_contours(prwb);
    WorkArrays w;
    if (!w.alloc(workcap(prwb), ncont))
        return RWBS_NO_MEMORY;
    cleanzq(prwb, w, tdo, tol);
    const int32_t nc = rwb_number_of_contours(prwb);
    // The work arrays were sized for the contours counted before cleaning, so a larger number now
    // would write past pend.
    if (nc > ncont)
        return RWBS_INVAL_ARG;
    for (int32_t i = 0; i < nc; ++i) {
        integer idreh, ilage, a, e;
        if (zq4poic(prwb->khead, i, &idreh, &ilage, &a, &e))
            return RWBS_INVAL_ARG;
        w.pend[i] = e;
    }
    integer n = prwb->zqtot, nk = nc, nout = 0, lk = w.m;
    st = zqqqf_(prwb->k, prwb->x, prwb->y, &n, &nk, w.pend, w.g, w.c, w.s, w.ds, w.c0, w.s0, &fact, &eps, w.kn, w.xn,
                w.yn, w.indzq, &nout, &lk, &variant);
    if (st)
        return st;
    install(prwb, w, nout);
    for (int32_t i = 0; i < prwb->zqtot; ++i) {
        // The fit delivers coordinates multiplied by fact. Rounding before the division puts the
        // points on the target grid, not on whole buffer units: with fact 15, 1234.4 becomes 1234
        // and then about 82.27.
        prwb->x[i] = (float)(rnd(prwb->x[i]) / fact);
        prwb->y[i] = (float)(rnd(prwb->y[i]) / fact);
    }
    prwb->lsb = prwb->head[9];
    prwb->twid = prwb->head[8];
    rwb_update_contourheader(prwb);
    rwb_set_kxytype(prwb, RWBS_KXY_QQ);
    return 0;
}

} // namespace

int32_t rwb_betoqq(rwb_data *prwb, int32_t bodysize)
{
    return guarded(prwb, [&](rwb_data *w) { return betoqq(w, bodysize); });
}

int32_t rwb_betozq(rwb_data *prwb, int32_t bodysize)
{
    (void)bodysize;
    return guarded(prwb, betozq);
}

int32_t rwb_qqtobe(rwb_data *prwb, int32_t bodysize)
{
    return guarded(prwb, [&](rwb_data *w) { return qqtobe(w, bodysize); });
}

// Goes through BE in a single guarded call. betozq relies on the metrics and contour header that
// qqtobe leaves, so it runs only after status 0.
int32_t rwb_qqtozq(rwb_data *prwb, int32_t bodysize)
{
    return guarded(prwb, [&](rwb_data *w) {
        int32_t st = qqtobe(w, bodysize);
        return st ? st : betozq(w);
    });
}

// Passes the buffer's own body height as target grid, so the factor becomes 1 and the points are
// rounded to whole buffer units.
int32_t rwb_zqtoqq(rwb_data *prwb)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    return rwb_zqtoqq_dyn(prwb, rwb_kh(prwb, 15000), 0, 1.0f, 30.0f, 15.0f);
}

int32_t rwb_zqtoqq_dyn(rwb_data *prwb, int32_t targetgrid, int32_t lflags, float tdo, float tol, float eps)
{
    (void)lflags;
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    const float body = (float)rwb_kh(prwb, 15000);
    const float target = targetgrid > 0 ? (float)targetgrid : 15000.0f;
    // A target grid of 2048 on a body of 15000 gives a factor of about 0.1365. A missing target or
    // body counts as 15000, so fact stays positive.
    const float fact = target / (body > 0 ? body : 15000.0f);
    return guarded(prwb, [&](rwb_data *w) { return zqtoqq(w, fact, tdo, tol, eps); });
}
