// Narrow point pairs of ZQ contours: two consecutive points within a small
// box of each other.  bes161_ lists them, bes162gleich_ and bes162_ report
// them, bes164_ and be1164_ merge each pair into one point and bes123_
// squeezes the surplus points out.
#include "zqimprove.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Working values (static, as every kernel of the family keeps them).
struct NarrowWork {
    // Shared by every bes161_ call, so two calls must not overlap. n is the number of points the
    // current contour would keep, counted down as pairs are recorded.
    integer j, koanf, koend, n, i, u;
} nw;

// First and last point of contour j of the start list nk.
void range(integer *nk, integer koanz, integer zqtot, integer j, integer &a, integer &e)
{
    a = nk[j - 1];
    // A contour ends just before the next one's start; the last one ends at zqtot, so zqtot must
    // still be the count that nk was built for.
    e = j < koanz ? nk[j] - 1 : zqtot;
}

// Merges the pair (p, u) into p; all true for be1164_ (every pair).
void merge(ZqA1<shortint> K, ZqA1<real> X, ZqA1<real> Y, ZqA1<real> C, ZqA1<real> S,
           integer p, integer u, bool equal, bool all)
{
    real mx = (X(p) + X(u)) * .5f, my = (Y(p) + Y(u)) * .5f;
    // Two curve points take the point hilfp_ finds from both positions and their C and S values,
    // or the midpoint when it returns a nonzero status. The label stays 14.
    if (K(p) == 14 && K(u) == 14) {
        real xh, yh, r1, xm1, ym1, r2, xm2, ym2;
        integer st;
        hilfp_(&X(p), &Y(p), &C(p), &S(p), &X(u), &Y(u), &C(u), &S(u), &xh, &yh, &r1, &xm1,
               &ym1, &r2, &xm2, &ym2, &st);
        if (st == 0) mx = xh, my = yh;
        X(p) = mx, Y(p) = my;
        return;
    }
    if (equal || !all) {
        X(p) = mx, Y(p) = my;
        if (K(p) == 15) K(p) = 14;
        if (!equal) K(p) = 13;
        return;
    }
    // Labels differ and every pair is merged: one of the two positions is kept, not the midpoint.
    // With p = 14 and u = 13 the point moves to u; with p = 13 and u = 14 it stays at p.
    if (K(p) == 14 || (K(p) == 15 && K(u) == 13)) X(p) = X(u), Y(p) = Y(u);
    K(p) = 13;
}

int merge_pairs(shortint *ke, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0,
                real *ds, integer *zqtot, integer *nk, integer *koanz, integer *ista,
                shortint *iep, bool all)
{
    if (*zqtot <= 1) return 0;
    ZqA1<shortint> K{ke}, IEP{iep};
    ZqA1<real> X{x}, Y{y}, C{c}, S{s};
    // Runs once on the unmerged points; C and S are not renewed between the merges below.
    wank4_(zqtot, ke, x, y, c, s, g, c0, s0, ds);
    integer ndel = 0, j = 1, a = 0, e = 0;
    for (integer m = 1; m <= *ista; ++m) {
        shortint ent = IEP(m);
        integer u = ent < 0 ? -ent : ent;
        bool equal = ent > 0;
        if (u < 2 || u > *zqtot) continue;
        // j only moves forward, so the entries must come in ascending point order, as bes161_
        // writes them.
        while (j <= *koanz) {
            range(nk, *koanz, *zqtot, j, a, e);
            if (u <= e) break;
            ++j;
        }
        if (j > *koanz) break;
        // An entry for the second point of a contour means the pair across the closure, whose
        // partner is the last point, not the first.
        const bool closing = u == a + 1;
        const integer p = closing ? e : u - 1;
        // For bes164_, a pair with different labels is merged only if its points already coincide.
        if (!equal && !all && !(X(p) == X(u) && Y(p) == Y(u))) continue;
        merge(K, X, Y, C, S, p, u, equal, all);
        // The merged position sits in the last point, so the start point must follow it to keep
        // the contour closed.
        if (closing) {
            X(a) = X(e), Y(a) = Y(e);
            if (!equal) K(e) = 13;
        }
        // The list is reused for the points to delete. ndel never exceeds m, so no unread entry is
        // overwritten, but the caller's signs are lost.
        IEP(++ndel) = (shortint)u;
    }
    bes123_(ke, x, y, zqtot, koanz, nk, &ndel, iep);
    return 0;
}

}  // namespace

extern "C" {

// Lists pairs by their second point u, positive for equal labels and negative for different ones.
// With ifkt other than 1 the pairs are only counted and iep stays untouched.
int bes161_(shortint *ke, real *x, real *y, integer *nk, integer *koanz, integer *zqtot,
            real *tdo, integer *ifkt, integer *ianzp1, integer *ianzp2, shortint *iep,
            integer *ista)
{
    ZqA1<shortint> K{ke}, IEP{iep};
    ZqA1<real> X{x}, Y{y};
    *ista = *ianzp1 = *ianzp2 = 0;
    auto narrow = [&](integer p, integer q) {
        return std::fabs(X(p) - X(q)) <= *tdo && std::fabs(Y(p) - Y(q)) <= *tdo;
    };
    // Records the pair (p, u); true for an equal-label pair.
    auto take = [&](integer p, integer u) {
        bool eq = K(p) == K(u);
        ++*ista;
        if (*ifkt == 1) IEP(*ista) = (shortint)(eq ? u : -u);
        ++*(eq ? ianzp1 : ianzp2);
        --nw.n;
        return eq;
    };
    for (nw.j = 1; nw.j <= *koanz; ++nw.j) {
        range(nk, *koanz, *zqtot, nw.j, nw.koanf, nw.koend);
        nw.n = nw.koend - nw.koanf + 1;
        // Pairs stop being recorded once only 4 points would remain: a contour of 6 points gives
        // at most 2 pairs.
        if (nw.n <= 4) continue;
        integer first = nw.koanf + 1, last = nw.koend - 1;
        // The closing pair comes first. If its labels are equal, both its points are used up: for
        // points 1 to 6, pair (6,2) leaves only (3,4) and (4,5) to test.
        if (narrow(nw.koend, nw.koanf + 1) && take(nw.koend, nw.koanf + 1)) {
            ++first;
            --last;
        }
        // After an equal pair, the extra step keeps its second point from starting another pair. A
        // pair with different labels does not block the next one.
        for (nw.i = first; nw.i <= last && nw.n > 4; ++nw.i)
            if (narrow(nw.i, nw.i + 1) && take(nw.i, nw.i + 1)) ++nw.i;
    }
    return 0;
}

int bes162gleich_(real *px, real *py, integer *pMarkShape, integer *iTotal, integer *iIndex,
                  real *x, real *y, integer *ianzp1, integer *ianzp2, shortint *iep,
                  integer *ifkt)
{
    ZqA1<real> X{x}, Y{y};
    if (*ianzp1 <= 0 || *ifkt != 1) return 0;
    // Both kinds are mixed in iep, so the scan covers both counts and picks by sign. This has to
    // happen before a merge rewrites the list.
    for (integer m = 0; m < *ianzp1 + *ianzp2; ++m) {
        integer u = iep[m];
        if (u <= 0) continue;
        MarkPoints(px, py, pMarkShape, iTotal, iIndex, X(u), Y(u), 10);
        improvemsg_("narrow point (same label) at dig %d", (int)u);
    }
    return 0;
}

int bes162_(real *px, real *py, integer *pMarkShape, integer *iTotal, integer *iIndex, real *x,
            real *y, integer *ianzp1, integer *ianzp2, shortint *iep, integer *ifkt)
{
    ZqA1<real> X{x}, Y{y};
    if (*ifkt != 1) return 0;
    const integer n = *ianzp1 + *ianzp2;
    if (*ianzp1 > 0)
        for (integer m = 0; m < n; ++m) {
            integer u = iep[m];
            if (u <= 0) continue;
            MarkPoints(px, py, pMarkShape, iTotal, iIndex, X(u), Y(u), 10);
            improvemsg_("narrow point (same label) at dig %d", (int)u);
        }
    if (*ianzp2 > 0)
        for (integer m = 0; m < n; ++m) {
            integer u = -iep[m];
            if (u <= 0) continue;
            MarkPoints(px, py, pMarkShape, iTotal, iIndex, X(u), Y(u), 10);
            improvemsg_("narrow point (different label) at dig %d", (int)u);
        }
    return 0;
}

int bes164_(shortint *ke, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0,
            real *ds, integer *zqtot, integer *nk, integer *koanz, integer *ista, shortint *iep)
{
    return merge_pairs(ke, x, y, c, s, g, c0, s0, ds, zqtot, nk, koanz, ista, iep, false);
}

int be1164_(shortint *ke, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0,
            real *ds, integer *zqtot, integer *nk, integer *koanz, integer *ista, shortint *iep)
{
    return merge_pairs(ke, x, y, c, s, g, c0, s0, ds, zqtot, nk, koanz, ista, iep, true);
}

// Out-of-range and repeated entries in keke do no harm. Only K, X and Y are squeezed; nk keeps the
// old positions and no longer fits the points afterwards.
int bes123_(shortint *ke, real *x, real *y, integer *zqtot, integer *koanz, integer *nk,
            integer *ista, shortint *keke)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y};
    if (*ista <= 0) return 0;
    const integer n0 = *zqtot;
    std::vector<char> gone(n0 + 1, 0);
    for (integer m = 0; m < *ista; ++m)
        if (keke[m] >= 1 && keke[m] <= n0) gone[keke[m]] = 1;
    // Contours whose last point goes: closed again on their new last point.
    std::vector<integer> reclose;
    for (integer j = 1; j <= *koanz; ++j) {
        integer a, e;
        range(nk, *koanz, n0, j, a, e);
        if (e >= 1 && e <= n0 && gone[e]) reclose.push_back(a);
    }
    std::vector<integer> newpos(n0 + 1, 0);
    integer w = 0;
    for (integer i = 1; i <= n0; ++i) {
        if (gone[i]) continue;
        ++w;
        newpos[i] = w;
        // w never passes i, so moving the points down in place overwrites nothing still to be
        // read.
        K(w) = K(i), X(w) = X(i), Y(w) = Y(i);
    }
    *zqtot = w;
    for (integer a0 : reclose) {
        integer a = newpos[a0];
        if (a == 0) continue;
        // With nk out of date, the contour end is found from the labels: it lies just before the
        // next 12. If point 7 of a contour 1 to 7 goes, point 6 becomes the end and is copied to
        // point 1.
        integer e = a;
        while (e < w && K(e + 1) != 12) ++e;
        if (e == a) continue;
        X(a) = X(e), Y(a) = Y(e);
        stpcor_(&a, &e, ke, x, y);
    }
    return 0;
}

void bes161_reset(void) { std::memset(&nw, 0, sizeof nw); }

}  // extern "C"
