// The start pair of two element lists: a pair of corresponding elements at
// which both contours are to start, found by a fixed sequence of tries
// (corners first, then long straight and curve pieces), with a tie-break by
// neighbours or by the direction between two look-alikes; and the tests
// that make the caller fall back to the highest points.
#include "elcom.h"

#include <cmath>

namespace {

// Picks one element from each of two contours' lists as their common starting place. stp1new_ runs
// stpup_ through a fixed series of settings until one yields a match, then lets nbtest1new_ decide
// if several candidates remain. The lists sit in the shared elcom blocks under 1-based numbers and
// must be filled before any call; ipa and ipe delimit each contour's part. startpoint_ uses
// onlycurves_ and a zero result to switch to highpoint_.
inline integer KA(integer l) { return elcom1_.ka[l - 1]; }
inline integer KART(integer l) { return elcom3_.kart[l - 1]; }
inline real ELL(integer l) { return elcom8_.ell[l - 1]; }

// igg selects the scan in stpup_: 5 goes from the end of both lists, 2 and 4 demand a minimum
// length, 3 and 4 pair kind iart1 with kind iart2. In the other modes iart2 is ignored. The field
// order must match the tables below.
struct trypar {
    integer kli, kri;
    real eltol, dtol, ptol;
    integer iart1, iart2, igg;
};

const trypar corner1 = {2, 1, 0.f, .2f, .8727f, 1, 1, 5};
const trypar corner2 = {2, 1, 0.f, .5f, .5236f, 1, 1, 5};
const trypar corner3 = {1, 0, 0.f, .2f, .8727f, 1, 5, 3};
// The first row with a match ends the search, so the order of rows is a ranking and moving one can
// change the start pair.
const trypar rows[9] = {
    {1, 0, .2f, .2f, .5236f, 2, 1, 2}, {1, 0, .2f, 0.f, .5236f, 2, 3, 4},
    {1, 1, .2f, .2f, .5236f, 3, 0, 2}, {1, 1, 0.f, .2f, .5236f, 5, 0, 1},
    {1, 1, .4f, .2f, .8727f, 3, 5, 3}, {1, 1, .2f, .5f, .5236f, 3, 0, 2},
    {1, 0, .2f, 0.f, .5236f, 2, 0, 2}, {2, 1, .4f, .5f, .8727f, 3, 0, 2},
    {1, 1, .4f, .5f, .8727f, 3, 0, 1},
};
// Share of the contour length an element must reach in modes 2 and 4: with length 1000, one of 350
// is skipped and one of 450 is tried.
const real et1 = .4f;

}  // namespace

extern "C" {

// Stops at the first element of list 1 that has a partner in list 2, returning it in ic and its
// partners in is. If there is none, icount and ic are 0.
int stpup_(integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2, integer *is, real *elr1,
           real *elr2, integer *kli, integer *kri, real *et1p, real *eltol, real *dtol,
           real *ptol, integer *iart1, integer *iart2, integer *icount, integer *igg,
           integer *ic)
{
    integer mode = *igg, a1 = *iart1, a2 = *iart2;
    real d1 = *elr1 > 0.f ? *elr1 : 1.f, d2 = *elr2 > 0.f ? *elr2 : 1.f;
    bool back = mode == 5;
    bool lenmode = mode == 2 || mode == 4;
    bool cross = mode == 3 || mode == 4;
    *icount = 0;
    *ic = 0;
    integer n1 = *ipe1 - *ipa1 + 1, n2 = *ipe2 - *ipa2 + 1;
    for (integer q = 0; q < n1; ++q) {
        integer e = back ? *ipe1 - q : *ipa1 + q;
        integer ke = KART(e);
        if (cross ? (ke != a1 && ke != a2) : ke != a1) continue;
        if (lenmode && ELL(e) / d1 < *et1p) continue;
        // Cross modes need opposite kinds: with kinds 1 and 5, a 1 in the first list looks for a 5
        // in the second, and a 5 for a 1.
        integer want = cross ? (ke == a1 ? a2 : a1) : a1;
        *icount = 0;
        for (integer r = 0; r < n2; ++r) {
            integer b = back ? *ipe2 - r : *ipa2 + r;
            if (KART(b) != want) continue;
            if (lenmode && ELL(b) / d2 < *et1p) continue;
            integer ians;
            zuord_(&e, &b, kri, kli, eltol, dtol, ptol, elr1, elr2, &ians);
            if (ians != 1) continue;
            // icount goes on counting past 10 while is holds ten entries, so readers of is must
            // limit the count as nbtest1new_ does.
            if (++*icount <= 10) is[*icount - 1] = b;
        }
        if (*icount > 0) {
            *ic = e;
            return 0;
        }
    }
    return 0;
}

int nbtest1new_(integer *iss, integer *icount1, integer *is, integer *icount, integer *ic,
                integer *ians, integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2,
                real *elr1, real *elr2, real *x, real *y, real *xx, real *yy)
{
    *ic = iss[0];
    // With two look-alikes on both sides, the direction from first to second is compared between
    // the contours. If the vectors point in broadly the same direction, iss[0] belongs to is[0];
    // if they are opposite or perpendicular, to is[1].
    if (*icount1 == *icount && *icount == 2) {
        integer p1 = KA(iss[0]), p2 = KA(iss[1]), q1 = KA(is[0]), q2 = KA(is[1]);
        real d, c1, s1, c2, s2;
        vekto_(&x[p1 - 1], &y[p1 - 1], &x[p2 - 1], &y[p2 - 1], &d, &c1, &s1);
        vekto_(&xx[q1 - 1], &yy[q1 - 1], &xx[q2 - 1], &yy[q2 - 1], &d, &c2, &s2);
        *ians = c1 * c2 + s1 * s2 > 0.f ? is[0] : is[1];
        return 0;
    }
    integer n = *icount < 10 ? *icount : 10;
    return nbtest_(ic, &n, is, ians, ipa1, ipe1, ipa2, ipe2, elr1, elr2);
}

int stp1new_(integer *iel1, integer *iel2, integer *ipa1, integer *ipe1, integer *ipa2,
             integer *ipe2, real *elr1, real *elr2, real *x, real *y, real *xx, real *yy)
{
    *iel1 = *iel2 = 0;
    static integer is[10], iss[10];
    integer nc1 = 0, nc2 = 0;
    for (integer l = *ipa1; l <= *ipe1; ++l) nc1 += KART(l) == 1;
    for (integer l = *ipa2; l <= *ipe2; ++l) nc2 += KART(l) == 1;
    integer icount = 0, ic = 0;
    real e1v = et1;
    const trypar *used = nullptr;
    auto attempt = [&](const trypar &t) {
        // stpup_ takes non-const pointers, so it gets a copy of the constant row; used remembers
        // which row matched.
        trypar p = t;
        stpup_(ipa1, ipe1, ipa2, ipe2, is, elr1, elr2, &p.kli, &p.kri, &e1v, &p.eltol, &p.dtol,
               &p.ptol, &p.iart1, &p.iart2, &icount, &p.igg, &ic);
        if (icount > 0) used = &t;
        return icount > 0;
    };
    bool found = false;
    if (nc1 > 0 && nc2 > 0) found = attempt(corner1) || attempt(corner2);
    if (!found && (nc1 > 0 || nc2 > 0)) found = attempt(corner3);
    for (integer r = 0; r < 9 && !found; ++r) found = attempt(rows[r]);
    if (!found) return 0;
    if (icount == 1) {
        *iel1 = ic;
        *iel2 = is[0];
        return 0;
    }
    // look-alikes of the element in its own contour
    integer nl = 0;
    iss[nl++] = ic;
    trypar p = *used;
    // Look-alikes are judged by the tolerances of the row that matched, with elr1 on both sides
    // because both elements are from the first contour.
    for (integer l = *ipa1; l <= *ipe1; ++l) {
        if (l == ic || KART(l) != KART(ic)) continue;
        integer ians, a = ic, b = l;
        zuord_(&a, &b, &p.kri, &p.kli, &p.eltol, &p.dtol, &p.ptol, elr1, elr1, &ians);
        if (ians == 1 && nl < 10) iss[nl++] = l;
    }
    integer ians = 0;
    nbtest1new_(iss, &nl, is, &icount, &ic, &ians, ipa1, ipe1, ipa2, ipe2, elr1, elr2, x, y, xx,
                yy);
    // Without a decision both results stay 0, which the caller reads as no reliable pair.
    if (ians > 0) {
        *iel1 = ic;
        *iel2 = ians;
    }
    return 0;
}

// Stays 1 while both lists hold nothing but kinds 3 and 4, and therefore also for empty lists.
int onlycurves_(integer *icon, integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2,
                integer *onlycurves)
{
    (void)icon;
    *onlycurves = 1;
    for (integer l = *ipa1; l <= *ipe1; ++l)
        if (KART(l) != 3 && KART(l) != 4) *onlycurves = 0;
    for (integer l = *ipa2; l <= *ipe2; ++l)
        if (KART(l) != 3 && KART(l) != 4) *onlycurves = 0;
    return 0;
}

// Handles (label 14) and the closing copy at koend are passed over. On equal height the earlier
// point wins, and -1 means that no point qualified.
int highpoint_(shortint *k, real *x, real *y, integer *koanf, integer *koend, integer *ifound)
{
    *ifound = -1;
    for (integer i = *koanf; i <= *koend - 1; ++i) {
        if (k[i - 1] == 14) continue;
        if (*ifound < 0 || y[i - 1] > y[*ifound - 1]) *ifound = i;
    }
    return 0;
}

}  // extern "C"
