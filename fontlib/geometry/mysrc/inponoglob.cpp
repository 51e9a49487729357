// Whole-outline preparation of two ZQ masters for interpolation: the
// contours of the second are sorted into the order of the first, pairs get
// the same rotation sense, each contour is broken into elements (with
// rounded corners where asked), both start at a pair of corresponding
// start elements, the elements are matched and points are inserted until
// every matched pair has the same number of points.  Contour headers and
// the point counts of both character headers follow the insertions.
#include "elcom.h"

namespace {

integer &KA(integer e) { return elcom1_.ka[e - 1]; }
integer &KE(integer e) { return elcom2_.ke[e - 1]; }

// Brings the start of a contour to its first element's first point and
// renumbers the list so that the elements follow on from it.
void startat(integer i1, integer i38, integer ipa, integer ipe, shortint *k, real *x, real *y,
             real *c, real *s, real *g, real *c0, real *s0, real *ds)
{
    if (ipe < ipa) return;
    if (KA(ipa) == i38) KA(ipa) = i1;
    if (KE(ipa) == i38) KE(ipa) = i1;
    if (KA(ipa) == i1) return;
    integer anew = KA(ipa);
    rotazq_(&i1, &i38, &anew, k, x, y, c, s, g, c0, s0, ds);
    integer at = i1;
    for (integer e = ipa; e <= ipe; ++e) {
        integer span = KE(e) - KA(e);
        if (KE(e) < KA(e)) span += i38 - i1;
        KA(e) = at;
        KE(e) = at + span;
        at = KE(e);
    }
}

}  // namespace

extern "C" {

int rotii4_(integer *ianf, integer *iend, integer *ianew, integer *iarr)
{
    integer a = *ianf, e = *iend, m = *ianew;
    if (!(a < m && m <= e)) return 0;
    // cycle-leader rotation in place: element j takes element j + (m - a)
    integer n = e - a + 1, sh = m - a, g = n;
    for (integer r = sh; r != 0;) {
        integer t = g % r;
        g = r;
        r = t;
    }
    integer *v = iarr + a - 1;
    for (integer start = 0; start < g; ++start) {
        integer tmp = v[start], cur = start;
        for (;;) {
            integer src = (cur + sh) % n;
            if (src == start) break;
            v[cur] = v[src];
            cur = src;
        }
        v[cur] = tmp;
    }
    return 0;
}

int rotall_(integer *iaold, integer *ieold, integer *ianew)
{
    rotii4_(iaold, ieold, ianew, elcom1_.ka);
    rotii4_(iaold, ieold, ianew, elcom2_.ke);
    rotii4_(iaold, ieold, ianew, elcom3_.kart);
    rotii4_(iaold, ieold, ianew, elcom4_.kr);
    rotii4_(iaold, ieold, ianew, elcom5_.lgv);
    rotir4_(iaold, ieold, ianew, elcom6_.ph);
    rotir4_(iaold, ieold, ianew, elcom7_.dph);
    rotir4_(iaold, ieold, ianew, elcom8_.ell);
    return 0;
}

int rotazq_(integer *i1, integer *i38, integer *ianew, shortint *k, real *x, real *y, real *c,
            real *s, real *g, real *c0, real *s0, real *ds)
{
    if (!(*i1 < *ianew && *ianew < *i38)) return 0;
    // labels and coordinates as every closed contour turns; the tangent
    // data go along
    rotcont_(i1, i38, ianew, k, x, y);
    integer last = *i38 - 1;
    real *t[6] = {c, s, g, c0, s0, ds};
    for (real *a : t) {
        rotir4_(i1, &last, ianew, a);
        a[*i38 - 1] = a[*i1 - 1];
    }
    return 0;
}

int khupda_(integer *icon, integer *ncon, integer *koanf, integer *koend, integer *zqtot,
            real *head, shortint *khead)
{
    integer nw = *koend - *koanf + 1, w = 6 * *icon + 2, old = khead[w - 1];
    if (nw == old) return 0;
    khead[w - 1] = (shortint)nw;
    for (integer c = *icon + 1; c <= *ncon; ++c) {
        integer h = 6 * c - 3;
        integer v = (integer)khead[h - 1] * 2048 + khead[h] + 2 * (nw - old);
        integer hi = (v - 1) / 2048;
        khead[h - 1] = (shortint)hi;
        khead[h] = (shortint)(v - 2048 * hi);
    }
    head[7] = (real)*zqtot;
    return 0;
}

int invorbnoglob_(integer *iel1, integer *iel2, integer *i1, integer *i38, integer *m1,
                  integer *m38, integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2,
                  shortint *k, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0,
                  real *ds, shortint *kk, real *xx, real *yy, real *cc, real *ss, real *gg,
                  real *cc0, real *ss0, real *dss)
{
    if (*iel1 != 0) rotall_(ipa1, ipe1, iel1);
    if (*iel2 != 0) rotall_(ipa2, ipe2, iel2);
    startat(*i1, *i38, *ipa1, *ipe1, k, x, y, c, s, g, c0, s0, ds);
    startat(*m1, *m38, *ipa2, *ipe2, kk, xx, yy, cc, ss, gg, cc0, ss0, dss);
    return 0;
}

int inponoglob_(integer *ifli, real *head, shortint *khead, shortint *k, real *x, real *y,
                integer *lkxy, real *headm, shortint *mkhead, shortint *kk, real *xx, real *yy,
                integer *lkkxxyy, real *c, real *s, real *g, real *c0, real *s0, real *ds,
                real *cc, real *ss, real *gg, real *cc0, real *ss0, real *dss, integer *izx,
                integer *izy, real *rmax, integer *ista, integer *lkhead)
{
    *ista = 0;
    if (*ifli != 55) {
        integer st;
        sorcon_(khead, k, x, y, mkhead, kk, xx, yy, &st, lkhead);
        if (st != 0) {
            *ista = st;
            return 0;
        }
        // the sorting reads curve points as Bezier control points for its
        // nesting words; a ZQ outline gets its own headers back
        integer na = (integer)head[7], nb = (integer)headm[7], s1, s2;
        fkhzq_(k, x, y, &na, khead, lkhead, &s1);
        fkhzq_(kk, xx, yy, &nb, mkhead, lkhead, &s2);
        if (s1 != 0 || s2 != 0) {
            *ista = 17;
            return 0;
        }
    }
    integer zqa = (integer)head[7], zqb = (integer)headm[7];
    integer n = ((integer)khead[0] * 2048 + khead[1] - 2) / 6;
    for (integer i = 1; i <= n; ++i) {
        integer da, la, i1, i38, db, lb, m1, m38, sa, sb;
        zq4poi_(khead, &i, &da, &la, &i1, &i38, &sa);
        zq4poi_(mkhead, &i, &db, &lb, &m1, &m38, &sb);
        if (sa != 0 || sb != 0 || da * db == 0) {
            *ista = 3;
            return 0;
        }
        if (da * db == -1) {
            umdre_(&m1, &m38, kk, xx, yy);
            mkhead[6 * i - 2] = (shortint)-db;
        }
        // a pair with equal point counts and labels is compatible already
        bool same = i38 - i1 == m38 - m1;
        for (integer p = 0; same && p <= i38 - i1; ++p) same = k[i1 - 1 + p] == kk[m1 - 1 + p];
        if (same) continue;
        wankko_(&i1, &i38, k, x, y, c, s, g, c0, s0, ds);
        wankko_(&m1, &m38, kk, xx, yy, cc, ss, gg, cc0, ss0, dss);
        clrelc_();
        integer ipa1 = 1, ipe1 = 0, ipa2, ipe2 = 0, st = 0, istep = 3;
        real elr1 = 0.f, elr2 = 0.f;
        elemer_(&i1, &i38, k, x, y, c, s, g, c0, s0, ds, &ipa1, &ipe1, &st);
        if (st == 0) runeck_(&i1, &i38, k, x, y, c, s, g, c0, s0, ds, &ipa1, &ipe1, &istep, rmax, &st);
        if (st != 0) {
            *ista = 4;
            return 0;
        }
        lage_(&i1, &i38, x, y, &ipa1, &ipe1, izx, izy, &elr1);
        ipa2 = ipe1 + 1;
        elemer_(&m1, &m38, kk, xx, yy, cc, ss, gg, cc0, ss0, dss, &ipa2, &ipe2, &st);
        if (st == 0)
            runeck_(&m1, &m38, kk, xx, yy, cc, ss, gg, cc0, ss0, dss, &ipa2, &ipe2, &istep, rmax,
                    &st);
        // partner slots must fit the assignment word
        if (st != 0 || ipe2 >= 1000) {
            *ista = 4;
            return 0;
        }
        lage_(&m1, &m38, xx, yy, &ipa2, &ipe2, izx, izy, &elr2);
        lisine_(&i, &ipa1, &ipe1, &ipa2, &ipe2);
        integer iel1 = 0, iel2 = 0;
        stp1new_(&iel1, &iel2, &ipa1, &ipe1, &ipa2, &ipe2, &elr1, &elr2, x, y, xx, yy);
        invorbnoglob_(&iel1, &iel2, &i1, &i38, &m1, &m38, &ipa1, &ipe1, &ipa2, &ipe2, k, x, y, c,
                      s, g, c0, s0, ds, kk, xx, yy, cc, ss, gg, cc0, ss0, dss);
        elh_(&ipa1, &ipe1, &ipa2, &ipe2, &elr1, &elr2);
        integer ier = 0;
        zqp_c(&i1, &i38, &zqa, k, x, y, lkxy, c, s, g, c0, s0, ds, &m1, &m38, &zqb, kk, xx, yy,
              lkkxxyy, cc, ss, gg, cc0, ss0, dss, &ipa1, &ipe1, &ipa2, &ipe2, &ier);
        khupda_(&i, &n, &i1, &i38, &zqa, head, khead);
        khupda_(&i, &n, &m1, &m38, &zqb, headm, mkhead);
        // a failed insertion leaves consistent headers and ends the preparation
        if (ier != 0) {
            *ista = 6;
            return 0;
        }
    }
    return 0;
}

}  // extern "C"
