// Interpolation of two master outlines: the compatibility test, the
// preparation that makes two outlines point-compatible (the improver's
// contour matching and point correction, in a fixed order), and the weighted
// mean of the masters, point by point.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "elcom.h"
#include "rwbops.h"
#include "ttmessage.h"
#include "zqkern.h"

namespace {

// Whether every contour ends with the copy of its first point; in a cubic
// outline that copy is an on-curve point (a control point at the start's
// place leaves the last curve without its end).
bool contoursClosed(const rwb_data *p)
{
    const bool cubic = rwb_kxytype(p) == RWBS_KXY_BE;
    for (int32_t s = 0; s < p->zqtot;) {
        int32_t e = s + 1;
        while (e < p->zqtot && p->k[e] != 12)
            ++e;
        const int32_t last = e - 1;
        if (last <= s || p->x[last] != p->x[s] || p->y[last] != p->y[s] || (cubic && p->k[last] == 14))
            return false;
        s = e;
    }
    return true;
}

// The closing copy of the first point appended to every contour of a cubic
// outline that ends without one; false when there is no room.
bool closeContours(rwb_data *p)
{
    std::vector<int16_t> k;
    std::vector<float> x, y;
    bool added = false;
    for (int32_t s = 0; s < p->zqtot;) {
        int32_t e = s + 1;
        while (e < p->zqtot && p->k[e] != 12)
            ++e;
        for (int32_t i = s; i < e; ++i) {
            k.push_back(p->k[i]);
            x.push_back(p->x[i]);
            y.push_back(p->y[i]);
        }
        const int32_t last = e - 1;
        if (last > s && (p->x[last] != p->x[s] || p->y[last] != p->y[s] || p->k[last] == 14)) {
            k.push_back(13);
            x.push_back(p->x[s]);
            y.push_back(p->y[s]);
            added = true;
        }
        s = e;
    }
    return !added || rwb_copy_kxy(p, (int32_t)k.size(), k.data(), x.data(), y.data()) == 0;
}

} // namespace

int32_t rwb_interpol_check(const rwb_data *prwb1, const rwb_data *prwb2)
{
    if (!prwb1 || !prwb2 || rwb_kxytype(prwb1) != rwb_kxytype(prwb2))
        return 0;
    const int32_t n = prwb1->zqtot;
    if (n <= 0 || n != prwb2->zqtot || !prwb1->k || !prwb2->k)
        return 0;
    if (!std::equal(prwb1->k, prwb1->k + n, prwb2->k))
        return 0;
    return contoursClosed(prwb1) && contoursClosed(prwb2) ? 1 : 0;
}

namespace {

void tangentsToCorners(rwb_data *b)
{
    for (int32_t i = 0; i < b->zqtot; ++i)
        if (b->k[i] == 15)
            b->k[i] = 13;
}

void prepareBe(rwb_data *a, rwb_data *b)
{
    tangentsToCorners(a);
    tangentsToCorners(b);
    for (rwb_data *p : {a, b}) {
        integer n = p->zqtot, lk = p->lkhead, st = 0;
        fkhbenew_(p->k, p->x, p->y, &n, p->khead, &lk, &st);
    }
    integer st = 0, lkhead = std::min(a->lkhead, b->lkhead);
    sorcon_(a->khead, a->k, a->x, a->y, b->khead, b->k, b->x, b->y, &st, &lkhead);
    if (st != 0) {
        ttMessage("<rwb_interpol_prepare> bad status sorcon %ld\n", (long)st);
        return;
    }
    // The point correction inserts points: both outlines get room for it
    // first, and it is told how much there is.
    const int32_t cap = std::max({a->lkxy, b->lkxy, 2 * (a->zqtot + b->zqtot) + 64});
    if (rwb_check_lkxy(a, 1, cap) || rwb_check_lkxy(b, 1, cap))
        return;
    integer na = a->zqtot, nb = b->zqtot, lkxy = std::min(a->lkxy, b->lkxy);
    real body = (real)rwb_kh(a, 15000);
    shortint stpcorr = 1;
    kxycorr_level_3_(a->khead, a->k, a->x, a->y, b->khead, b->k, b->x, b->y, &na, &nb, &body, &stpcorr, &st,
                     &lkxy);
    if (st != 0)
        ttMessage("<rwb_interpol_prepare> status kxycorrect or kxycorr_level_3 %ld\n", (long)st);
    a->zqtot = na;
    b->zqtot = nb;
    tangentsToCorners(a);
    tangentsToCorners(b);
    rwb_copy_kxy(a, na, a->k, a->x, a->y);
    rwb_copy_kxy(b, nb, b->k, b->x, b->y);
    // A contour whose new start is a cusp comes out of the point correction
    // ending on the control point at its start: its closing copy is put back.
    closeContours(a);
    closeContours(b);
}

struct ZqWork {
    std::vector<real> t[6];
    real head[RWB_HEAD_SIZE] = {};
};

void prepareZq(rwb_data *a, rwb_data *b)
{
    const int32_t cap = std::max({a->lkxy, b->lkxy, 2 * (a->zqtot + b->zqtot) + 64});
    if (rwb_check_lkxy(a, 1, cap) || rwb_check_lkxy(b, 1, cap))
        return;
    ZqWork wa, wb;
    for (auto *w : {&wa, &wb})
        for (auto &v : w->t)
            v.assign(size_t(cap) + 2, 0.f);
    std::copy(a->head, a->head + 17, wa.head);
    std::copy(b->head, b->head + 17, wb.head);
    real tdo = 0.f, tol = 20.f;
    integer ischal = 2;
    for (auto [p, w] : {std::pair<rwb_data *, ZqWork *>{a, &wa}, {b, &wb}}) {
        integer n = p->zqtot;
        dopp_(&n, p->k, p->x, p->y, &tdo);
        if (n != p->zqtot) {
            khupd4_(p->k, &n, p->khead);
            w->head[7] = (real)n;
            p->zqtot = n;
        }
    }
    for (auto [p, w] : {std::pair<rwb_data *, ZqWork *>{a, &wa}, {b, &wb}}) {
        integer n = p->zqtot, zqmax = p->lkxy;
        be1111_(p->x, p->y, p->k, w->t[0].data(), w->t[1].data(), w->t[2].data(), w->t[3].data(), w->t[4].data(),
                w->t[5].data(), w->head, p->khead, &zqmax, &ischal, &n, &tol);
        if (n != p->zqtot) {
            khupd4_(p->k, &n, p->khead);
            w->head[7] = (real)n;
            p->zqtot = n;
        }
        // Back to the glyph's place: be1111_ moved the outline to x minimum 0.
        for (integer i = 0; i < n; ++i)
            p->x[i] += w->head[9];
    }
    integer ifli = 0, izx = 5, izy = 5, st = 0, la = a->lkxy, lb = b->lkxy;
    integer lkhead = std::min(a->lkhead, b->lkhead);
    real rmax = 0.f;
    inponoglob_(&ifli, wa.head, a->khead, a->k, a->x, a->y, &la, wb.head, b->khead, b->k, b->x, b->y, &lb,
                wa.t[0].data(), wa.t[1].data(), wa.t[2].data(), wa.t[3].data(), wa.t[4].data(), wa.t[5].data(),
                wb.t[0].data(), wb.t[1].data(), wb.t[2].data(), wb.t[3].data(), wb.t[4].data(), wb.t[5].data(),
                &izx, &izy, &rmax, &st, &lkhead);
    const int32_t na = std::clamp((int32_t)wa.head[7], 0, a->lkxy);
    const int32_t nb = std::clamp((int32_t)wb.head[7], 0, b->lkxy);
    rwb_copy_kxy(a, na, a->k, a->x, a->y);
    rwb_copy_kxy(b, nb, b->k, b->x, b->y);
}

} // namespace

int32_t rwb_interpol_prepare(rwb_data *prwb1, rwb_data *prwb2)
{
    if (!prwb1 || !prwb2)
        return 1;
    // The header builders, the contour sort and the point correction fill
    // the arrays up to their capacities.
    if (rwb_reserve_work(prwb1) || rwb_reserve_work(prwb2))
        return 1;
    bool go = true;
    if (prwb1->zqtot <= 0 && prwb2->zqtot <= 0) {
        ttMessage("No digs. Nothing to prepare\n");
        go = false;
    }
    if (prwb1->zqtot <= 0 || prwb2->zqtot <= 0) {
        ttMessage("One contour has no digs\n ");
        go = false;
    }
    const int32_t kind = rwb_kxytype(prwb1);
    if (kind != rwb_kxytype(prwb2))
        go = false;
    if (go && kind == RWBS_KXY_BE)
        prepareBe(prwb1, prwb2);
    else if (go && kind == RWBS_KXY_ZQ)
        prepareZq(prwb1, prwb2);
    fflush(stdout);
    return rwb_interpol_check(prwb1, prwb2) == 1 ? 0 : 1;
}

int32_t rwb_interpol(rwb_data *prwb, const rwb_data *prwb1, const rwb_data *prwb2, float factX, float factY, float dX,
                     float dY, int32_t ifla)
{
    if (!prwb)
        return RWBS_NO_RWB_DATA;
    if (!prwb1 || !prwb2 || !prwb1->k || !prwb2->k || prwb1->zqtot <= 0 || prwb1->zqtot != prwb2->zqtot)
        return prwb->ista = RWBS_INVAL_ARG;
    const int32_t n = prwb1->zqtot, nr = prwb->zqtot;
    int32_t st = rwb_check_lkxy(prwb, 1, nr + n);
    if (st)
        return st;
    const float *hr = prwb->head, *h1 = prwb1->head, *h2 = prwb2->head;
    // Both masters' glyph origins onto the result's.
    const float orig = hr[12] - (float)prwb->lsb;
    const float dx1 = orig - h1[12] + (float)prwb1->lsb;
    const float dx2 = orig - h2[12] + (float)prwb2->lsb;
    const int32_t pos = ifla & 3;
    if (pos != 0) {
        const float x1 = h1[12] + dx1, x2 = h2[12] + dx2, y1 = h1[14], y2 = h2[14];
        float xr = x1, yr = y1;
        if (pos == 2) {
            xr = x2;
            yr = y2;
        } else if (pos == 3) {
            xr = (x1 + x2) / 2.f;
            yr = (y1 + y2) / 2.f;
        }
        dX += xr - ((1.f - factX) * x1 + factX * x2);
        dY += yr - ((1.f - factY) * y1 + factY * y2);
    }
    const int32_t *sel = prwb1->sel;
    int32_t icont = -1, at = nr;
    for (int32_t i = 0; i < n; ++i) {
        if (prwb1->k[i] == 12)
            ++icont;
        if (icont < 0 || prwb1->k[i] != prwb2->k[i])
            return prwb->ista = RWBS_INVAL_ARG;
        if (sel && !sel[icont])
            continue;
        prwb->k[at] = prwb1->k[i];
        prwb->x[at] = (prwb1->x[i] + dx1) * (1.f - factX) + (prwb2->x[i] + dx2) * factX + dX;
        prwb->y[at] = prwb1->y[i] * (1.f - factY) + prwb2->y[i] * factY + dY;
        ++at;
    }
    st = rwb_copy_zqtot(prwb, at);
    if (st)
        return st;
    if (ifla & RWBSINPOL_TWID)
        rwb_copy_twid(prwb, prwb1->twid * (1.f - factX) + prwb2->twid * factX);
    return prwb->ista = 0;
}
