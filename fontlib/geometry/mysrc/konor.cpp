// Contours inside point arrays: starts from the labels, deleting runs of
// points, the nesting matrix and the nesting order, copying contours in a new
// order and grouping every hole behind its filled contour.  Also the shared
// blocks of the contouring.
#include "zqcontour.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

extern "C" {

// Finds contours by their start label 12 and orders them so that holes stand behind the filled
// contour around them. fillnk_ lists the starts, and contend derives each contour's end from the
// next start, so the list must be rebuilt whenever points move. konor_ works out the nesting from
// the geometry and only writes an order, which bes313_ can apply to the points. tbbilkhead_
// instead takes the nesting levels from the header and moves the contours in place, through
// movecontour.
fitstop_block fitstop_;
xssyss_block xssyss_;
vecom4_block vecom4_;

void zqcontour_reset(void)
{
    // kopar_ is not cleared here; cnkopar_ fills it.
    std::memset(&fitstop_, 0, sizeof fitstop_);
    std::memset(&xssyss_, 0, sizeof xssyss_);
    std::memset(&vecom4_, 0, sizeof vecom4_);
}

void cnkopar_(integer iekpar)
{
    kopar_.kekkur = 0;
    kopar_.teta = 0.f;
    kopar_.tareax = 2000.f;
    kopar_.tbrsni = 0.1f;
    kopar_.tenco1 = 2.f;
    kopar_.tenco2 = 2.f;
    kopar_.tetx = 5.f;
    kopar_.tgsni1 = 0.1f;
    kopar_.tgsnit = 0.00001f;
    kopar_.timpk1 = 50.f;
    kopar_.tsnith = 0.1f;
    kopar_.iekpar = iekpar;
    kopar_.loopex = 1;
}

// Status 1 means more than komax starts: the surplus is left out of nk, so the last listed contour
// would seem to run to the end of the outline. Status 2 means no start at all.
int fillnk_(shortint *ke, integer *zqtot, integer *komax, integer *koanz, integer *nk,
            integer *ista)
{
    ZqA1<shortint> K{ke};
    ZqA1<integer> NK{nk};
    for (integer i = 1; i <= *komax; ++i) NK(i) = 0;
    *koanz = 0;
    *ista = 0;
    if (*zqtot <= 0) {
        *ista = 2;
        return 0;
    }
    for (integer i = 1; i <= *zqtot; ++i) {
        if (K(i) != 12) continue;
        if (*koanz < *komax) {
            ++*koanz;
            NK(*koanz) = i;
        } else {
            *ista = 1;
        }
    }
    if (*koanz == 0) *ista = 2;
    return 0;
}

// Finds the first contour that starts after point *i, so passing the previous koend steps through
// the outline. With labels 12 14 14 12 14, *i = 0 gives 1 to 3 and *i = 3 gives 4 to 5. When no
// start follows, koanf keeps its old value and koend becomes zqtot.
int nkon_(integer *i, integer *zqtot, shortint *ke, integer *koanf, integer *koend)
{
    ZqA1<shortint> K{ke};
    *koend = 0;
    integer n = *zqtot, from = *i + 1;
    if (from < 1) from = 1;
    integer j = from;
    while (j <= n && K(j) != 12) ++j;
    if (j > n) {
        *koend = n;
        return 0;
    }
    *koanf = j;
    integer e = j + 1;
    while (e <= n && K(e) != 12) ++e;
    *koend = e - 1;
    return 0;
}

int wgdami_(integer *i, integer *n, real *xarr1, real *xarr2, shortint *iarr, integer *ila)
{
    integer a = *i, cnt = *n;
    if (cnt <= 0) return 0;
    // Deletes the cnt points after point a; a + cnt must not exceed *ila. With a = 2, cnt = 3 and
    // *ila = 10, points 6 to 10 move to 3 to 7 and 7 remain. Copying upwards from the lowest index
    // keeps the overlapping ranges intact.
    for (integer j = 1; j <= *ila - (a + cnt); ++j) {
        xarr1[a + j - 1] = xarr1[a + cnt + j - 1];
        xarr2[a + j - 1] = xarr2[a + cnt + j - 1];
        iarr[a + j - 1] = iarr[a + cnt + j - 1];
    }
    *ila -= cnt;
    return 0;
}

int wgdam6_(integer *i, integer *n, real *xarr1, real *xarr2, real *xarr3, real *xarr4,
            real *xarr5, shortint *iarr, integer *ila)
{
    // The remainder is taken before wgdami_ lowers *ila, which happens once for all six arrays.
    integer a = *i, cnt = *n, rest = *ila - (a + cnt);
    if (cnt <= 0) return 0;
    for (real *arr : {xarr3, xarr4, xarr5})
        for (integer j = 1; j <= rest; ++j) arr[a + j - 1] = arr[a + cnt + j - 1];
    wgdami_(i, n, xarr1, xarr2, iarr, ila);
    return 0;
}

// Last point of contour c of nk (the array end for the last one).
static integer contend(ZqA1<integer> NK, integer c, integer koanz, integer zqtot)
{
    return c < koanz ? NK(c + 1) - 1 : zqtot;
}

int kontor_(integer *ivekt, shortint *korei, integer *lfdnr, integer *kontnr, integer *koanz,
            shortint *inout)
{
    ZqA1<integer> IV{ivekt};
    ZqA1<shortint> KR{korei}, IO{inout};
    integer c = *kontnr, n = *koanz;
    ++*lfdnr;
    KR(*lfdnr) = (shortint)c;
    // A negative value marks the contour as placed, and the offset makes that work for depth 0
    // too: 0 becomes -2, 3 becomes -5. konor_ turns them back at its end.
    IV(c) = -IV(c) - 2;
    // Clearing row c removes the record of which contours hold c.
    for (integer k2 = 1; k2 <= n; ++k2) IO((c - 1) * n + k2) = 0;
    return 0;
}

int konor_(real *x, real *y, integer *nk, integer *koanz, integer *zqtot, integer *inmax,
           shortint *inout, integer *ivekt, shortint *korei, integer *ista)
{
    ZqA1<integer> NK{nk}, IV{ivekt};
    ZqA1<shortint> IO{inout}, KR{korei};
    static integer n, lfdnr;
    n = *koanz;
    *ista = 0;
    // The product is formed in double, since n * n could overflow an integer.
    if (n < 0 || (double)*inmax < (double)n * n) {
        *ista = 1;
        return 0;
    }
    integer side = (integer)std::sqrt((double)*inmax);
    integer ncl = n + 10 < side ? n + 10 : side;
    for (integer i = 1; i <= ncl; ++i) IV(i) = KR(i) = 0;
    integer words = (double)(n + 1) * (n + 1) <= (double)*inmax ? (n + 1) * (n + 1) : n * n;
    for (integer i = 1; i <= words; ++i) IO(i) = 0;

    for (integer k1 = 1; k1 <= n; ++k1) {
        integer a1 = NK(k1), np = contend(NK, k1, n, *zqtot) - a1 + 1;
        // At most five points of k1 are tested, spread evenly and never its last one, which may
        // repeat the start: 11 points give offsets 0, 2, 4, 6 and 8. A contour of one point is not
        // tested and keeps depth 0.
        integer ntest = np - 1 < 5 ? np - 1 : 5;
        if (ntest <= 0) continue;
        for (integer k2 = 1; k2 <= n; ++k2) {
            if (k2 == k1) continue;
            integer a2 = NK(k2), e2 = contend(NK, k2, n, *zqtot), cnt = 0;
            for (integer j = 1; j <= ntest; ++j) {
                integer ip = a1 + (integer)std::lround((double)(j - 1) * (np - 1) / ntest);
                integer ixaus;
                inaus4_(x, y, &a2, &e2, &x[ip - 1], &y[ip - 1], &ixaus);
                if (ixaus != 1) ++cnt;
            }
            // More than half must not be outside, so 3 of 5. IV(k1) thus ends as the number of
            // contours around k1.
            if (cnt > ntest / 2) {
                IO((k1 - 1) * n + k2) = 1;
                ++IV(k1);
            }
        }
    }

    lfdnr = 0;
    auto inside = [&](integer k, integer of) { return IO((k - 1) * n + of) == 1; };
    auto placeinside = [&](integer of) {
        for (integer k = 1; k <= n; ++k)
            if (IV(k) >= 0 && k != of && inside(k, of)) kontor_(ivekt, korei, &lfdnr, &k, koanz, inout);
    };
    for (integer iak = 1; iak <= n && lfdnr < n; ++iak) {
        if (IV(iak) != 0) continue;
        // Places the deepest contour of even depth within iak first, followed by what lies inside
        // it, and iak itself last. For contours 1 to 4 nested in one another, 3 is placed with 4
        // behind it, then 1 with 2, so korei reads 3, 4, 1, 2.
        for (;;) {
            integer best = 0;
            for (integer k = 1; k <= n; ++k) {
                if (k == iak || IV(k) < 0 || IV(k) % 2 != 0 || !inside(k, iak)) continue;
                if (best == 0 || IV(k) > IV(best)) best = k;
            }
            if (best == 0) break;
            kontor_(ivekt, korei, &lfdnr, &best, koanz, inout);
            placeinside(best);
        }
        integer self = iak;
        kontor_(ivekt, korei, &lfdnr, &self, koanz, inout);
        placeinside(iak);
    }
    // Status 4 tells that the order found differs from the present one.
    for (integer i = 1; i <= lfdnr; ++i)
        if (KR(i) != i) *ista = 4;
    // Contours that no outermost contour brought in are appended by number, with status 2.
    for (integer k = 1; k <= n; ++k) {
        if (IV(k) < 0) continue;
        if (lfdnr >= n) {
            *ista = 3;
            return 0;
        }
        kontor_(ivekt, korei, &lfdnr, &k, koanz, inout);
        *ista = 2;
    }
    if (lfdnr != n) *ista = 3;
    for (integer k = 1; k <= n; ++k)
        if (IV(k) < 0) IV(k) = std::abs(IV(k) + 2);
    return 0;
}

int bes313_(shortint *ke, real *x, real *y, integer *nk, integer *koanz, integer *zqtot,
            shortint *keke, real *xx, real *yy, shortint *kek)
{
    ZqA1<integer> NK{nk};
    ZqA1<shortint> KE{keke};
    integer n = *koanz, tot = *zqtot, j = 0;
    for (integer k = 1; k <= n; ++k) {
        integer c = KE(k);
        if (c < 1 || c > n) return 0;
        integer a = NK(c), e = contend(NK, c, n, tot);
        if (j + (e - a + 1) > tot) return 0;
        for (integer i = a; i <= e; ++i, ++j) {
            kek[j] = ke[i - 1];
            xx[j] = x[i - 1];
            yy[j] = y[i - 1];
        }
    }
    // A list that does not cover the outline exactly leaves it as it was.
    if (j != tot) return 0;
    // The outline is written only after the whole list has been checked. nk still describes the
    // old order afterwards and has to be refilled.
    std::memcpy(ke, kek, sizeof(shortint) * tot);
    std::memcpy(x, xx, sizeof(real) * tot);
    std::memcpy(y, yy, sizeof(real) * tot);
    return 0;
}

// Moves contour number c (place c of nk) to begin after point koendh, with
// its nord entry to place na; ista from insert_.
static void movecontour(integer *zqmax, integer *zqtot, real *x, real *y, shortint *ke,
                        integer *zqmax2, real *xx, real *yy, shortint *keke, integer *komax,
                        integer *koanz, integer *nk, integer *nord, integer c, integer koendh,
                        integer na, integer *ista)
{
    ZqA1<integer> NK{nk}, NO{nord};
    integer a = NK(c), cnt = contend(NK, c, *koanz, *zqtot) - a + 1;
    integer zero = 0, tot2 = 0, at = a - 1, kh = koendh;
    // The contour is saved first, as the deletion overwrites its points. It must lie behind
    // koendh, so that deleting it does not shift the place of insertion.
    insert_(&zero, &cnt, &tot2, zqmax2, x + at, y + at, ke + at, xx, yy, keke, ista);
    if (*ista != 0) return;
    wgdami_(&at, &cnt, x, y, ke, zqtot);
    insert_(&kh, &cnt, zqtot, zqmax, xx, yy, keke, x, y, ke, ista);
    if (*ista != 0) return;
    integer st;
    fillnk_(ke, zqtot, komax, koanz, nk, &st);
    integer lev = NO(c), sh = -(c - na);
    // The levels from na to c - 1 move up one place to make room: with na = 1 and c = 3, levels 1,
    // 0, 2 become 2, 1, 0.
    umspe4_(&NO(na), &sh, &NO(na + 1));
    NO(na) = lev;
}

int tbbilkhead_(integer *zqmax, integer *zqtot, real *x, real *y, shortint *ke, integer *zqmax2,
                real *xx, real *yy, shortint *keke, integer *komax, integer *koanz, integer *nk,
                integer *nordm, integer *nord, shortint *khead, integer *ista)
{
    ZqA1<integer> NK{nk}, NO{nord};
    fillnk_(ke, zqtot, komax, koanz, nk, ista);
    // Too many contours and none at all both leave with status 2.
    if (*ista == 1) {
        *ista = 2;
        return 0;
    }
    if (*ista == 2) return 0;
    integer n = *koanz, iord = 0;
    // All levels are read before the first move, because moving contours changes their numbers.
    for (integer k = 1; k <= n; ++k) {
        integer icon = k, idreh, ilage = 0, a, e, st;
        zq4poi_(khead, &icon, &idreh, &ilage, &a, &e, &st);
        NO(k) = st == 0 ? ilage : 0;
        if (NO(k) > iord) iord = NO(k);
    }
    // Filled contours have even levels, so a deepest level of 3 starts the search at 2.
    if (iord % 2 != 0) --iord;
    *nordm = iord;
    // Places 1 to na - 1 are in final order and fill points 1 to koendh.
    integer koendh = 0, na = 1;
    auto length = [&](integer c) { return contend(NK, c, n, *zqtot) - NK(c) + 1; };
    while (iord >= 0) {
        integer f = 0;
        for (integer k = na; k <= n && f == 0; ++k)
            if (NO(k) == iord) f = k;
        if (f == 0) {
            iord -= 2;
            continue;
        }
        if (NK(f) != koendh + 1) {
            movecontour(zqmax, zqtot, x, y, ke, zqmax2, xx, yy, keke, komax, koanz, nk, nord, f,
                        koendh, na, ista);
            if (*ista != 0) return 0;
        }
        // The filled contour's range stays valid while its holes are brought in, since they go
        // behind it.
        integer fa = koendh + 1;
        koendh += length(na);
        integer fe = koendh;
        ++na;
        for (bool found = true; found;) {
            found = false;
            // After each hole the search begins again at na, because a move renumbers the contours
            // still waiting.
            for (integer k = na; k <= n; ++k) {
                if (NO(k) != iord + 1) continue;
                // The hole's third point stands for the whole contour, or its last point when it
                // has fewer.
                integer e = contend(NK, k, n, *zqtot), p = NK(k) + 2 <= e ? NK(k) + 2 : e, ixaus;
                inaus4_(x, y, &fa, &fe, &x[p - 1], &y[p - 1], &ixaus);
                if (ixaus != -1) continue;
                if (NK(k) != koendh + 1) {
                    movecontour(zqmax, zqtot, x, y, ke, zqmax2, xx, yy, keke, komax, koanz, nk,
                                nord, k, koendh, na, ista);
                    if (*ista != 0) return 0;
                }
                koendh += length(na);
                ++na;
                if (na > n) return 0;
                found = true;
                break;
            }
        }
        if (na > n) return 0;
    }
    // Contours of odd level that no filled contour claimed stay at the end of the outline.
    return 0;
}

}  // extern "C"
