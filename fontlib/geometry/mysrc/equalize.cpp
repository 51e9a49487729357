// Equalizing the matched elements of two BE contours: where a pair of
// partner elements spans different numbers of points, the outline with
// fewer gets points: a curve run is split into more cubic sections at its
// partner's arc-length fractions, a run of straight segments gets line
// points at its partner's length fractions, and a straight segment facing an
// inflection doubles the inflection point.  Insertions that would pass the
// outlines' point capacity are refused, leaving the pair unequal.
#include "elcom.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// KA, KE and KART reach the shared element tables with indexes counted from 1: first point, last
// point and kind of an element. equalize_ has to keep them in step with each insertion.
inline integer &KA(integer l) { return elcom1_.ka[l - 1]; }
inline integer &KE(integer l) { return elcom2_.ke[l - 1]; }
inline integer &KART(integer l) { return elcom3_.kart[l - 1]; }

// Moves the points from index from to the end up by n places.
void openpoints(integer *zqtot, shortint *k, real *x, real *y, integer from, integer n)
{
    // Copying runs from the end down so that no point is overwritten before it has moved. The gap
    // keeps its old values, so with n = 1 the point at from is simply doubled; equalize_ relies on
    // this.
    for (integer i = *zqtot; i >= from; --i) {
        k[i + n - 1] = k[i - 1];
        x[i + n - 1] = x[i - 1];
        y[i + n - 1] = y[i - 1];
    }
    *zqtot += n;
}

// Splits the section at anchor a at parameter t: three more points.
void splitsection(integer *zqtot, shortint *k, real *x, real *y, integer a, real t)
{
    // The four old points are saved first because the new ones overwrite both handles. For a = 1
    // the end anchor moves from 4 to 7, and points 2 to 6 become two handles, the new anchor at 4
    // and two more handles.
    real xo[4], yo[4], xn[5], yn[5];
    for (int i = 0; i < 4; ++i) {
        xo[i] = x[a - 1 + i];
        yo[i] = y[a - 1 + i];
    }
    openpoints(zqtot, k, x, y, a + 3, 3);
    bhcastelnew_(xo, yo, &t, xn, yn);
    const shortint lab[5] = {14, 14, 13, 14, 14};
    for (int i = 0; i < 5; ++i) {
        k[a + i] = lab[i];
        x[a + i] = xn[i];
        y[a + i] = yn[i];
    }
}

// Splits segment j of the straight run from ifirst at t: one more point.
void splitsegment(integer *zqtot, shortint *k, real *x, real *y, integer ifirst, integer j, real t)
{
    // Segment j counts from 1 and runs from point p to p + 1. With ifirst = 5 and j = 2 it joins
    // points 6 and 7, and the new point becomes number 7.
    integer p = ifirst + j - 1;
    real px = x[p - 1] + t * (x[p] - x[p - 1]), py = y[p - 1] + t * (y[p] - y[p - 1]);
    openpoints(zqtot, k, x, y, p + 1, 1);
    k[p] = 13;
    x[p] = px;
    y[p] = py;
}

real seclen(real *x, real *y, integer a)
{
    real w;
    bezlen_(x, y, &a, &w);
    return w;
}

// Cumulative fractions of a run; false for a run of total length 0.
bool fractions(real *x, real *y, integer ifirst, integer ilast, bool curve, std::vector<real> &f)
{
    // A curve section adds three points to a run and a straight segment one, so a curve run from 1
    // to 7 has two sections.
    integer n = curve ? (ilast - ifirst) / 3 : ilast - ifirst;
    f.assign(n > 0 ? n : 0, 0.f);
    if (n < 1) return false;
    integer st;
    if (curve) compproz_(x, y, &ifirst, &ilast, f.data(), &st);
    else compprozss_(x, y, &ifirst, &ilast, f.data(), &st);
    return st == 0;
}

void insertv(std::vector<real> &t, real v, real tol)
{
    integer n = (integer)t.size();
    // insertvalue_ writes into the table without growing it, so one free place is made first. The
    // second resize drops that place again if the value was already there.
    t.resize(n + 1);
    insertvalue_(&v, t.data(), &tol, &n);
    t.resize(n);
}

// zqtot points to the caller's count, so it follows each split. ifirst stays valid because the new
// points go in behind the first one.
struct run {
    integer *zqtot;
    shortint *k;
    real *x, *y;
    integer ifirst;
};

// The general merge of curve or straight runs: both runs end with
// sections at every merged fraction.  Refused (false) when the points do
// not fit lkxy.
bool merge(run r1, integer ilast1, run r2, integer ilast2, bool curve, integer lkxy)
{
    std::vector<real> f1, f2;
    if (!fractions(r1.x, r1.y, r1.ifirst, ilast1, curve, f1) ||
        !fractions(r2.x, r2.y, r2.ifirst, ilast2, curve, f2))
        return true;  // a run of length 0 is not equalized
    real tol = .05f;
    for (auto *f : {&f1, &f2})
        for (size_t i = 0; i + 1 < f->size(); ++i) {
            // tol shrinks to half the smallest gap inside either run, so two neighbouring
            // fractions of one run are not taken for the same. Fractions .3, .34 and 1 give a tol
            // of about .02.
            real h = std::fabs((*f)[i + 1] - (*f)[i]) * .5f;
            if (h < tol) tol = h;
        }
    // m becomes the sorted union of both runs' fractions. The values of f1 go in first, so a
    // fraction of f2 closer than tol to one of them adds nothing.
    std::vector<real> m;
    for (real v : f1) insertv(m, v, tol);
    for (real v : f2) insertv(m, v, tol);
    // Near matches take over the exact value from m, so the searches below recognise them as
    // present and no tiny section is split off.
    for (auto *f : {&f1, &f2})
        for (real &v : *f)
            for (real e : m)
                if (std::fabs(v - e) <= tol) v = e;
    // the splits each run needs, before any is made
    auto needed = [&](const std::vector<real> &f) {
        // The last entry of m is left out here and in the split loop, because it is the common end
        // of both runs and needs no split.
        integer n = 0;
        for (size_t q = 0; q + 1 < m.size(); ++q) {
            bool have = false;
            for (real v : f)
                if (std::fabs(v - m[q]) < tol) have = true;
            n += have ? 0 : 1;
        }
        return n;
    };
    integer per = curve ? 3 : 1;
    // Both runs are checked before either is touched, so a refusal leaves the two outlines as they
    // were.
    if (*r1.zqtot + per * needed(f1) > lkxy || *r2.zqtot + per * needed(f2) > lkxy) return false;
    for (auto [r, f] : {std::pair<run *, std::vector<real> *>{&r1, &f1}, {&r2, &f2}}) {
        for (size_t q = 0; q + 1 < m.size(); ++q) {
            real v = m[q];
            for (size_t j = 0; j < f->size(); ++j) {
                if (std::fabs((*f)[j] - v) < tol) break;
                if (v > (*f)[j]) continue;
                real lo = j ? (*f)[j - 1] : 0.f;
                // v is turned into a parameter inside section j, which spans lo to f[j]. For
                // fractions .5 and 1 and v = .75, j is 1, lo is .5 and t is .5.
                real t = (v - lo) / ((*f)[j] - lo);
                if (curve) splitsection(r->zqtot, r->k, r->x, r->y, r->ifirst + 3 * (integer)j, t);
                else splitsegment(r->zqtot, r->k, r->x, r->y, r->ifirst, (integer)j + 1, t);
                // f has to mirror the points just made: section j now ends at v, and the next
                // value of m is looked up among the new sections.
                f->insert(f->begin() + (long)j, v);
                break;
            }
        }
    }
    return true;
}

// Lengths of the sections of a curve run.
std::vector<real> lengths(real *x, real *y, integer ifirst, integer n)
{
    std::vector<real> l;
    for (integer i = 0; i < n; ++i) l.push_back(seclen(x, y, ifirst + 3 * i));
    return l;
}

}  // namespace

extern "C" {

// Keeps table in ascending order and drops a value closer than toleranz to an entry beside its
// place. The caller provides room for one more entry. With .3 and .6 in the table and a tolerance
// of .05, .62 is dropped while .45 goes between them.
int insertvalue_(real *value, real *table, real *toleranz, integer *nval)
{
    integer n = *nval;
    real v = *value, tol = *toleranz;
    if (n <= 0) {
        table[0] = v;
        *nval = 1;
        return 0;
    }
    integer at = 0;
    while (at < n && !(table[at] > v)) ++at;
    if (at < n) {
        if (std::fabs(table[at] - v) < tol) return 0;
        if (at > 0 && std::fabs(v - table[at - 1]) < tol) return 0;
        // The entries above the place move up from the top down, so none is lost.
        for (integer i = n; i > at; --i) table[i] = table[i - 1];
        table[at] = v;
    } else {
        if (std::fabs(v - table[n - 1]) < tol) return 0;
        table[n] = v;
    }
    *nval = n + 1;
    return 0;
}

// Writes for each section the share of the run's length reached at its end: lengths 30 and 10 give
// .75 and 1. If the run has no length, ista is 1 and proz holds the plain sums, not fractions.
int compproz_(real *x, real *y, integer *ifirst, integer *ilast, real *proz, integer *ista)
{
    *ista = 0;
    integer n = (*ilast - *ifirst) / 3;
    double sum = 0.;
    for (integer i = 1; i <= n; ++i) {
        sum += seclen(x, y, *ifirst + 3 * (i - 1));
        proz[i - 1] = (real)sum;
    }
    if (!(sum > 0.)) {
        *ista = 1;
        return 0;
    }
    for (integer i = 1; i <= n; ++i) proz[i - 1] = (real)(proz[i - 1] / sum);
    return 0;
}

// The same sums for a straight run, where each pair of successive points is one segment; n + 1
// points give n fractions.
int compprozss_(real *x, real *y, integer *ifirst, integer *ilast, real *proz, integer *ista)
{
    *ista = 0;
    integer n = *ilast - *ifirst;
    double sum = 0.;
    for (integer i = 1; i <= n; ++i) {
        integer p = *ifirst + i - 1;
        real d, c, s;
        vekto_(&x[p - 1], &y[p - 1], &x[p], &y[p], &d, &c, &s);
        sum += d;
        proz[i - 1] = (real)sum;
    }
    if (!(sum > 0.)) {
        *ista = 1;
        return 0;
    }
    for (integer i = 1; i <= n; ++i) proz[i - 1] = (real)(proz[i - 1] / sum);
    return 0;
}

// Outline 1 has the single section and is the one that gains points; splitbe_ swaps its arguments
// to ensure this. Partner sections of length 30 and 10 put the split at .75.
int splitbe12_(integer *zqtot1, shortint *k1, real *x1, real *y1, integer *zqtot2, shortint *k2,
               real *x2, real *y2, integer *ifirst1, integer *ilast1, integer *ifirst2,
               integer *ilast2, integer *ista, integer *lkxy)
{
    (void)k2, (void)zqtot2, (void)ilast1, (void)ilast2;
    *ista = 0;
    std::vector<real> l = lengths(x2, y2, *ifirst2, 2);
    // Without any length there is no ratio to split at; the pair stays unequal and ista stays 0.
    if (!(l[0] + l[1] > 0.f)) return 0;
    if (*zqtot1 + 3 > *lkxy) {
        *ista = 1;
        return 0;
    }
    splitsection(zqtot1, k1, x1, y1, *ifirst1, l[0] / (l[0] + l[1]));
    return 0;
}

int splitbe13_(integer *zqtot1, shortint *k1, real *x1, real *y1, integer *zqtot2, shortint *k2,
               real *x2, real *y2, integer *ifirst1, integer *ilast1, integer *ifirst2,
               integer *ilast2, integer *ista, integer *lkxy)
{
    (void)k2, (void)zqtot2, (void)ilast1, (void)ilast2;
    *ista = 0;
    std::vector<real> l = lengths(x2, y2, *ifirst2, 3);
    // The second sum is the divisor of the second split, so it is tested as well.
    if (!(l[0] + l[1] + l[2] > 0.f) || !(l[1] + l[2] > 0.f)) return 0;
    // The room for both splits is checked at once, so the run is not left with only one of them.
    if (*zqtot1 + 6 > *lkxy) {
        *ista = 1;
        return 0;
    }
    splitsection(zqtot1, k1, x1, y1, *ifirst1, l[0] / (l[0] + l[1] + l[2]));
    // The first split leaves the remainder starting three points later, so the second ratio refers
    // to that remainder. Lengths 20, 30 and 50 give .2 and then 30/80 = .375, which is .2 + .8 *
    // .375 = .5 of the whole.
    splitsection(zqtot1, k1, x1, y1, *ifirst1 + 3, l[1] / (l[1] + l[2]));
    return 0;
}

int splitbe23_(integer *zqtot1, shortint *k1, real *x1, real *y1, integer *zqtot2, shortint *k2,
               real *x2, real *y2, integer *ifirst1, integer *ilast1, integer *ifirst2,
               integer *ilast2, integer *ista, integer *lkxy)
{
    *ista = merge({zqtot1, k1, x1, y1, *ifirst1}, *ilast1, {zqtot2, k2, x2, y2, *ifirst2}, *ilast2,
                  true, *lkxy)
                ? 0
                : 1;
    return 0;
}

int splitbe_(integer *zqtot1, shortint *k1, real *x1, real *y1, integer *zqtot2, shortint *k2,
             real *x2, real *y2, integer *ifirst1, integer *ilast1, integer *ifirst2,
             integer *ilast2, integer *ista, integer *lkxy)
{
    *ista = 0;
    integer s1 = (*ilast1 - *ifirst1) / 3, s2 = (*ilast2 - *ifirst2) / 3;
    if (s1 < 1 || s2 < 1) return 0;
    if (s1 == 1 && s2 == 2)
        return splitbe12_(zqtot1, k1, x1, y1, zqtot2, k2, x2, y2, ifirst1, ilast1, ifirst2,
                          ilast2, ista, lkxy);
    if (s1 == 1 && s2 == 3)
        return splitbe13_(zqtot1, k1, x1, y1, zqtot2, k2, x2, y2, ifirst1, ilast1, ifirst2,
                          ilast2, ista, lkxy);
    if (s1 == 2 && s2 == 1)
        return splitbe12_(zqtot2, k2, x2, y2, zqtot1, k1, x1, y1, ifirst2, ilast2, ifirst1,
                          ilast1, ista, lkxy);
    if (s1 == 3 && s2 == 1)
        return splitbe13_(zqtot2, k2, x2, y2, zqtot1, k1, x1, y1, ifirst2, ilast2, ifirst1,
                          ilast1, ista, lkxy);
    // Remaining combinations go to the merge with the outlines swapped, so the fractions of
    // outline 2 enter the merged table first and win near matches.
    return splitbe23_(zqtot2, k2, x2, y2, zqtot1, k1, x1, y1, ifirst2, ilast2, ifirst1, ilast1,
                      ista, lkxy);
}

int splitstrsec_(integer *zqtot1, shortint *k1, real *x1, real *y1, integer *zqtot2,
                 shortint *k2, real *x2, real *y2, integer *ifirst1, integer *ilast1,
                 integer *ifirst2, integer *ilast2, integer *ista, integer *lkxy)
{
    *ista = merge({zqtot1, k1, x1, y1, *ifirst1}, *ilast1, {zqtot2, k2, x2, y2, *ifirst2}, *ilast2,
                  false, *lkxy)
                ? 0
                : 1;
    return 0;
}

// Walks the elements of contour 1, equalizes each with its partner and moves the index ranges of
// the later elements, so the next pair already reads correct positions. The headers are rebuilt at
// the end, once per changed outline.
int equalize_(integer *icon, integer *zqtot1, shortint *k1, real *x1, real *y1, integer *koanf1,
              integer *koend1, shortint *khead1, integer *lkhead1, integer *zqtot2, shortint *k2,
              real *x2, real *y2, integer *koanf2, integer *koend2, shortint *khead2,
              integer *lkhead2, integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2,
              integer *ista, integer *lkxy)
{
    (void)icon, (void)koanf1, (void)koend1, (void)koanf2, (void)koend2;
    bool ch1 = false, ch2 = false;
    for (integer e = *ipa1; e <= *ipe1; ++e) {
        integer w = elcom9_.iass[e - 1];
        if (w == 0) continue;
        // The partner's number is the remainder by 1000, so 2007 means element 7; 0 was skipped
        // above as no partner.
        integer p = w % 1000;
        if (p < *ipa2 || p > *ipe2) continue;
        integer s1 = KE(e) - KA(e), s2 = KE(p) - KA(p);
        integer ke1 = KART(e), ke2 = KART(p);
        // The counts before the split are kept, because the split routines report their insertions
        // only through zqtot1 and zqtot2.
        integer n1 = *zqtot1, n2 = *zqtot2, st = 0;
        integer a1 = KA(e), b1 = KE(e), a2 = KA(p), b2 = KE(p);
        if (ke1 == 3 && ke2 == 3 && s1 != s2) {
            splitbe_(zqtot1, k1, x1, y1, zqtot2, k2, x2, y2, &a1, &b1, &a2, &b2, &st, lkxy);
        } else if (ke1 == 2 && ke2 == 2 && s1 != s2) {
            splitstrsec_(zqtot1, k1, x1, y1, zqtot2, k2, x2, y2, &a1, &b1, &a2, &b2, &st, lkxy);
        } else if (ke1 == 2 && ke2 == 4 && s1 == 1 && s2 == 0) {
            if (*zqtot2 + 1 > *lkxy) continue;
            // Opening one place at a2 doubles the point. The element then has two equal points and
            // becomes a straight segment of length 0, which matches its partner's point count.
            openpoints(zqtot2, k2, x2, y2, a2, 1);
            KART(p) = 2;
            ++KE(p);
            for (integer l = p + 1; l <= *ipe2; ++l) ++KA(l), ++KE(l);
            ch2 = true;
            continue;
        } else if (ke1 == 4 && ke2 == 2 && s1 == 0 && s2 == 1) {
            if (*zqtot1 + 1 > *lkxy) continue;
            openpoints(zqtot1, k1, x1, y1, a1, 1);
            KART(e) = 2;
            ++KE(e);
            for (integer l = e + 1; l <= *ipe1; ++l) ++KA(l), ++KE(l);
            ch1 = true;
            continue;
        } else {
            continue;
        }
        // Both outlines may have grown in a merge. After a refusal d1 and d2 are 0, so the index
        // updates below change nothing.
        integer d1 = *zqtot1 - n1, d2 = *zqtot2 - n2;
        KE(e) += d1;
        KE(p) += d2;
        for (integer l = e + 1; l <= *ipe1; ++l) KA(l) += d1, KE(l) += d1;
        for (integer l = p + 1; l <= *ipe2; ++l) KA(l) += d2, KE(l) += d2;
        if (d1) ch1 = true;
        if (d2) ch2 = true;
    }
    // Inserted points move the contour positions, so the header no longer fits. If both outlines
    // changed, a nonzero status of the first is kept over that of the second.
    if (ch1) fkhzq_(k1, x1, y1, zqtot1, khead1, lkhead1, ista);
    if (ch2) {
        integer st = 0;
        fkhzq_(k2, x2, y2, zqtot2, khead2, lkhead2, &st);
        if (!ch1 || *ista == 0) *ista = st;
    }
    return 0;
}

}  // extern "C"
