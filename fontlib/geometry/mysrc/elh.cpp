// Matching of the element lists of a contour pair: every element of list 1
// gets a partner in list 2, stage by stage from strict to loose tolerances,
// each stage looking only inside the window its assigned neighbours leave
// open; the pair test, the window and the neighbour score used for a choice
// among several candidates.
#include "elcom.h"

#include <cmath>
#include <initializer_list>

namespace {

// Pairs elements by writing into iass of a list-1 element the partner's slot plus 1000 times the
// stage that found it, so 2014 means slot 14 from stage 2. elh_ runs the stuf functions in a fixed
// order; stuf1_ has to come first because it clears old assignments and anchors the first pair.
// The stuf functions share stage(), which asks festel_ for the open slots, filters them with a
// pair rule ending in zuord_, and leaves ties to nbtest_. Since each window lies between partners
// already set, the pairing keeps the order of both lists.
inline integer &KART(integer l) { return elcom3_.kart[l - 1]; }
inline integer &KR(integer l) { return elcom4_.kr[l - 1]; }
inline integer &LGV(integer l) { return elcom5_.lgv[l - 1]; }
inline real &PH(integer l) { return elcom6_.ph[l - 1]; }
inline real &DPH(integer l) { return elcom7_.dph[l - 1]; }
inline real &ELL(integer l) { return elcom8_.ell[l - 1]; }
inline integer &IASS(integer l) { return elcom9_.iass[l - 1]; }

// Strips the stage mark: 2014 gives 14. Slots therefore have to stay below 1000.
inline integer partner(integer l) { return IASS(l) % 1000; }

real bdiff(real a2, real a1) { return bdiff_(&a2, &a1); }

// Relative difference of two non-negative values, zmax for a zero maximum.
real rel(real u, real v, real zmax)
{
    // Relative to the larger value: 0.2 against 0.3 gives about 0.33. Two zeros give 0.
    real m = u > v ? u : v;
    if (m == 0.f) m = zmax;
    return std::fabs(u - v) / m;
}

// A contour diagonal of 0 (a degenerate contour) would divide by zero; its
// lengths are all 0, so they are compared as they are.
real diag(real e) { return e > 0.f ? e : 1.f; }

// Neighbours within a list, cyclically.
integer previn(integer l, integer a, integer e) { return l <= a ? e : l - 1; }
integer nextin(integer l, integer a, integer e) { return l >= e ? a : l + 1; }

// The normalised bisector direction of a corner.
real bisector(integer l)
{
    // Arrival direction plus half the turn; arriving at 0 and turning by 1.57 gives about 0.785.
    // bdiff against 0 brings the sum into its normal range.
    real b = PH(l) + DPH(l) * .5f, z = 0.f;
    return bdiff(b, z);
}

struct lists {
    integer ipa1, ipe1, ipa2, ipe2;
    real elr1, elr2;
};

bool test(const lists &L, integer a, integer b, integer kri, integer kli, real eltol, real dtol,
          real ptol)
{
    integer ians;
    real e1 = L.elr1, e2 = L.elr2;
    zuord_(&a, &b, &kri, &kli, &eltol, &dtol, &ptol, &e1, &e2, &ians);
    return ians == 1;
}

// The common stage pattern: every unassigned list-1 element that takes
// part looks for candidates in its window; one is assigned, several are
// scored by their neighbours.
template <class Takes, class Accept>
void stage(const lists &L, integer *is, integer mark, Takes takes, Accept accept)
{
    for (integer ic = L.ipa1; ic <= L.ipe1; ++ic) {
        // Elements assigned by an earlier stage or pass are left alone, so a loose rule cannot
        // replace a strict match.
        if (IASS(ic) != 0 || !takes(KART(ic))) continue;
        integer ipa1 = L.ipa1, ipe1 = L.ipe1, ipa2 = L.ipa2, ipe2 = L.ipe2, istart, iend;
        // The window is computed afresh for each element, since an assignment made a moment ago in
        // this loop may have narrowed it.
        festel_(&ic, &ipa1, &ipe1, &ipa2, &ipe2, &istart, &iend);
        if (istart < L.ipa2) istart = L.ipa2;
        if (iend > L.ipe2) iend = L.ipe2;
        integer count = 0;
        for (integer i = istart; i <= iend; ++i) {
            if (!accept(ic, i)) continue;
            // Counting goes on past ten, but only the first ten candidates are kept because the
            // caller's array holds ten.
            if (++count <= 10) is[count - 1] = i;
        }
        if (count == 1) {
            // A single candidate is taken without scoring.
            IASS(ic) = is[0] + 1000 * mark;
        } else if (count > 1) {
            integer n = count < 10 ? count : 10, ians;
            real e1 = L.elr1, e2 = L.elr2;
            nbtest_(&ic, &n, is, &ians, &ipa1, &ipe1, &ipa2, &ipe2, &e1, &e2);
            if (ians > 0) IASS(ic) = ians + 1000 * mark;
        }
    }
}

// The turn signs of the elements before a and b multiply to s (cyclic in
// each list); likewise after them.
integer signsbefore(const lists &L, integer a, integer b)
{
    // The product is -1 only when the two neighbours turn in opposite senses; a neighbour with
    // sign 0 makes it 0 and does not object.
    return KR(previn(a, L.ipa1, L.ipe1)) * KR(previn(b, L.ipa2, L.ipe2));
}
integer signsafter(const lists &L, integer a, integer b)
{
    return KR(nextin(a, L.ipa1, L.ipe1)) * KR(nextin(b, L.ipa2, L.ipe2));
}
bool samesignbefore(const lists &L, integer a, integer b)
{
    // Stricter than the product test: a sign of 0 matches only another 0.
    return KR(previn(a, L.ipa1, L.ipe1)) == KR(previn(b, L.ipa2, L.ipe2));
}

lists mk(integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2, real *elr1, real *elr2)
{
    return lists{*ipa1, *ipe1, *ipa2, *ipe2, *elr1, *elr2};
}

// A straight element against a straight or flat curve, a flat curve
// against a straight element.
bool linepair(integer ka, integer kb, integer a, integer b)
{
    // A curve counts as flat up to a total turn of 0.5 radians. Two curves are not a line pair;
    // the callers treat them separately.
    if (ka == 2) return kb == 2 || (kb == 3 && std::fabs(DPH(b)) <= .5f);
    if (ka == 3) return kb == 2 && std::fabs(DPH(a)) <= .5f;
    return false;
}

}  // namespace

extern "C" {

// Decides whether elements a and b may be paired by running up to five checks; the first that
// fails leaves ians at 0. A zero kri, kli or tolerance switches its check off.
int zuord_(integer *a, integer *b, integer *kri, integer *kli, real *eltol, real *dtol,
           real *ptol, real *elr1, real *elr2, integer *ians)
{
    integer ea = *a, eb = *b;
    *ians = 0;
    if (*kri != 0 && KR(ea) != KR(eb)) return 0;
    if (*kli == 1) {
        if (LGV(ea) != LGV(eb)) return 0;
    } else if (*kli > 1) {
        // kli - 1 is the permitted distance in grid rows and columns. With kli 2, codes 23 and 34
        // pass, being one row and one column apart, while 23 and 25 fail.
        integer ca = LGV(ea) % 10, cb = LGV(eb) % 10;
        integer ra = (LGV(ea) - ca) / 10, rb = (LGV(eb) - cb) / 10;
        if (std::abs(ca - cb) > *kli - 1 || std::abs(ra - rb) > *kli - 1) return 0;
    }
    if (*eltol > 0.f) {
        // Lengths are taken as fractions of each contour's diagonal, so contours of different size
        // can be compared.
        real la = ELL(ea) / diag(*elr1), lb = ELL(eb) / diag(*elr2);
        if (rel(la, lb, 1e-5f) > *eltol) return 0;
    }
    if (*dtol > 0.f) {
        real q = rel(std::fabs(DPH(ea)), std::fabs(DPH(eb)), 1e-5f);
        // Rejected only if the turns differ both relatively and absolutely. At dtol 0.2, turns of
        // 0.05 and 0.1 differ by half but pass, as 0.05 is under the absolute bound of about
        // 0.314.
        if (q > *dtol && std::fabs(bdiff(DPH(ea), DPH(eb))) > *dtol * 1.5708f) return 0;
    }
    if (*ptol > 0.f && std::fabs(bdiff(PH(ea), PH(eb))) > *ptol) return 0;
    *ians = 1;
    return 0;
}

// Finds the list-2 slots still open to element ic from the nearest assigned elements on either
// side. Partners 14 before and 18 after leave 15 to 17; partners 14 and 15 leave an empty window
// with istart above iend. A side without an assignment keeps the list bound.
int festel_(integer *ic, integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2,
            integer *istart, integer *iend)
{
    *istart = *ipa2;
    *iend = *ipe2;
    for (integer j = *ic; j <= *ipe1; ++j)
        if (IASS(j) != 0) {
            *iend = partner(j) - 1;
            break;
        }
    for (integer j = *ic; j >= *ipa1; --j)
        if (IASS(j) != 0) {
            *istart = partner(j) + 1;
            break;
        }
    return 0;
}

// Scores each candidate by penalty points for differences in the element itself and in its cyclic
// neighbours, and returns the lowest. On equal scores the earlier candidate wins.
int nbtest_(integer *ic, integer *icount, integer *is, integer *ians, integer *ipa1,
            integer *ipe1, integer *ipa2, integer *ipe2, real *elr1, real *elr2)
{
    integer c = *ic;
    real e1 = diag(*elr1), e2 = diag(*elr2);
    // The diagonals change places when the searching list does not lie wholly before the other one
    // in the table. elh_ admits only ascending lists, so its calls never get here.
    if (*ipe1 >= *ipa2) {
        real t = e1;
        e1 = e2;
        e2 = t;
    }
    integer icm = previn(c, *ipa1, *ipe1), icp = nextin(c, *ipa1, *ipe1);
    // Far above any reachable sum, so the first candidate inside list 2 is always accepted as a
    // start.
    integer best = 1000;
    *ians = 0;
    for (integer q = 1; q <= *icount && q <= 10; ++q) {
        integer ir = is[q - 1];
        if (ir < *ipa2 || ir > *ipe2) continue;
        integer irm = previn(ir, *ipa2, *ipe2), irp = nextin(ir, *ipa2, *ipe2);
        integer pen = 0;
        // Crossing both thresholds costs two points, so a larger deviation weighs more than a
        // small one.
        auto lens = [&](integer u, integer v, real t1, real t2) {
            real r = rel(ELL(u) / e1, ELL(v) / e2, 1e-4f);
            return (r > t1 ? 1 : 0) + (r > t2 ? 1 : 0);
        };
        auto turns = [&](integer u, integer v, real t1, real t2) {
            real r = rel(std::fabs(DPH(u)), std::fabs(DPH(v)), 1e-4f);
            return (r > t1 ? 1 : 0) + (r > t2 ? 1 : 0);
        };
        auto dirs = [&](integer u, integer v) {
            return std::fabs(bdiff(PH(u), PH(v))) > .5f ? 1 : 0;
        };
        // A different kind weighs as much as several measured deviations together.
        if (KART(c) != KART(ir)) pen += 5;
        pen += lens(c, ir, .2f, .3f);
        if (rel(ELL(c) / e1, ELL(ir) / e2, 1e-4f) > .4f) ++pen;
        pen += turns(c, ir, .2f, .4f);
        pen += dirs(c, ir);
        pen += KART(icm) != KART(irm) ? 2 : 0;
        pen += KART(icp) != KART(irp) ? 2 : 0;
        pen += KR(icm) != KR(irm) ? 1 : 0;
        pen += KR(icp) != KR(irp) ? 1 : 0;
        pen += LGV(icm) != LGV(irm) ? 1 : 0;
        pen += LGV(icp) != LGV(irp) ? 1 : 0;
        pen += lens(icp, irp, .2f, .5f) + lens(icm, irm, .2f, .5f);
        pen += turns(icp, irp, .2f, .5f) + turns(icm, irm, .2f, .5f);
        pen += dirs(icp, irp) + dirs(icm, irm);
        if (pen < best) {
            best = pen;
            *ians = ir;
        }
    }
    return 0;
}

// Scores for the first entry of iss alone, and hands that element back through ic.
int nbtest1_(integer *iss, integer *icount1, integer *is, integer *icount, integer *ic,
             integer *ians, integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2,
             real *elr1, real *elr2)
{
    (void)icount1;
    *ic = iss[0];
    return nbtest_(ic, icount, is, ians, ipa1, ipe1, ipa2, ipe2, elr1, elr2);
}

int stuf1_(integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2, integer *is, real *elr1,
           real *elr2)
{
    lists L = mk(ipa1, ipe1, ipa2, ipe2, elr1, elr2);
    // The two first elements are paired without a test. This gives every later window a lower
    // bound; the stage mark stays 0 until elh_ adds its own.
    IASS(L.ipa1) = L.ipa2;
    for (integer j = L.ipa1 + 1; j <= L.ipe1; ++j) IASS(j) = 0;
    // Three passes: corners and straight elements first, then curves, then the remaining kinds up
    // to 5. The surer matches thus narrow the windows for the later ones.
    for (integer lim : {2, 3, 5}) {
        stage(
            L, is, 1, [lim](integer k) { return k >= 1 && k <= lim; },
            [&L](integer a, integer b) {
                if (KART(a) != KART(b)) return false;
                // Straight elements have no turn of their own to compare, so their neighbours'
                // turning senses have to be compatible on both sides.
                if (KART(a) == 2 && (signsbefore(L, a, b) == -1 || signsafter(L, a, b) == -1))
                    return false;
                return test(L, a, b, 1, 1, .2f, .2f, .5f);
            });
    }
    return 0;
}

int stuf2e_(integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2, integer *is,
            real *elr1, real *elr2)
{
    lists L = mk(ipa1, ipe1, ipa2, ipe2, elr1, elr2);
    stage(
        L, is, 2, [](integer k) { return k == 1 || k == 5; },
        [&L](integer a, integer b) {
            integer kb = KART(b);
            if (KART(a) == 1) {
                if (kb != 1 && kb != 5) return false;
                if (test(L, a, b, 1, 2, 0.f, .3f, .5f)) return true;
                // Second chance for corners: with all tolerances 0 only turn sign and grid
                // position are checked, and the bisectors decide instead of arrival direction and
                // turn.
                return test(L, a, b, 1, 2, 0.f, 0.f, 0.f) &&
                       std::fabs(bisector(a) - bisector(b)) <= .5f;
            }
            if (kb == 1) return test(L, a, b, 1, 1, 0.f, .3f, .5f);
            if (kb == 3 || kb == 5) return test(L, a, b, 1, 1, .3f, .3f, .5f);
            return false;
        });
    return 0;
}

int stu2gk_(integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2, integer *is,
            real *elr1, real *elr2)
{
    lists L = mk(ipa1, ipe1, ipa2, ipe2, elr1, elr2);
    stage(
        L, is, 2, [](integer k) { return k >= 2 && k <= 4; },
        [&L](integer a, integer b) {
            integer ka = KART(a), kb = KART(b);
            // The turn sign is not compared here, since a straight element has sign 0 and a flat
            // curve has 1 or -1.
            if (linepair(ka, kb, a, b)) return test(L, a, b, 0, 1, .3f, 0.f, .5f);
            if (ka == 3 && (kb == 3 || kb == 5)) return test(L, a, b, 1, 1, .3f, .3f, .5f);
            if (ka == 4 && kb == 4)
                return samesignbefore(L, a, b) && test(L, a, b, 1, 1, 0.f, 0.f, .5f);
            return false;
        });
    return 0;
}

// Repeats the search with wider limits: one grid box of displacement, directions up to 0.7 and,
// for line pairs, lengths up to 0.5.
int stuf3_(integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2, integer *is, real *elr1,
           real *elr2)
{
    lists L = mk(ipa1, ipe1, ipa2, ipe2, elr1, elr2);
    stage(
        L, is, 3, [](integer k) { return k == 1 || k == 2 || k == 3 || k == 5; },
        [&L](integer a, integer b) {
            integer ka = KART(a), kb = KART(b);
            if (linepair(ka, kb, a, b)) return test(L, a, b, 0, 2, .5f, 0.f, .7f);
            bool cornerlike = kb == 1 || kb == 5, curvelike = kb == 3 || kb == 5;
            if (ka == 1 && cornerlike) return test(L, a, b, 1, 2, 0.f, .4f, .7f);
            if (ka == 3 && curvelike) return test(L, a, b, 1, 2, 0.f, .4f, .7f);
            if (ka == 5 && kb == 1) return test(L, a, b, 1, 2, 0.f, .4f, .7f);
            if (ka == 5 && curvelike) return test(L, a, b, 1, 2, .4f, .4f, .7f);
            return false;
        });
    return 0;
}

// Inflections get a pass of their own after stuf3_, so the pairs it has just made already bound
// their windows.
int stuf3w_(integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2, integer *is,
            real *elr1, real *elr2)
{
    lists L = mk(ipa1, ipe1, ipa2, ipe2, elr1, elr2);
    stage(
        L, is, 3, [](integer k) { return k == 4; },
        [&L](integer a, integer b) {
            return KART(b) == 4 && samesignbefore(L, a, b) &&
                   test(L, a, b, 1, 2, 0.f, 0.f, .5f);
        });
    return 0;
}

int stuf4_(integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2, integer *is, real *elr1,
           real *elr2)
{
    lists L = mk(ipa1, ipe1, ipa2, ipe2, elr1, elr2);
    stage(
        L, is, 4, [](integer k) { return k >= 1 && k <= 5; },
        [&L](integer a, integer b) {
            // For the last tolerant stage kind 5 is handled as a corner, so it can no longer match
            // a curve.
            integer ka = KART(a) == 5 ? 1 : KART(a), kb = KART(b);
            if (ka == 1)
                return (kb == 1 || kb == 5) && std::fabs(bisector(a) - bisector(b)) <= .7f &&
                       test(L, a, b, 1, 2, 0.f, 0.f, 0.f);
            if (linepair(ka, kb, a, b)) return test(L, a, b, 0, 2, .6f, 0.f, .7f);
            if (ka == 3 && (kb == 3 || kb == 5)) return test(L, a, b, 1, 2, .6f, .5f, .7f);
            if (ka == 4 && kb == 4)
                return samesignbefore(L, a, b) && test(L, a, b, 0, 2, 0.f, 0.f, .7f);
            return false;
        });
    return 0;
}

int elh_(integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2, real *elr1, real *elr2)
{
    integer a1 = *ipa1, e1 = *ipe1, a2 = *ipa2, e2 = *ipe2;
    // partner slots must fit the assignment word
    if (a1 < 1 || e1 < a1 || a2 <= e1 || e2 < a2 || e2 > 999 || e2 > lelcom_.lelcom) return 0;
    static integer is[10];
    stuf1_(ipa1, ipe1, ipa2, ipe2, is, elr1, elr2);
    stuf2e_(ipa1, ipe1, ipa2, ipe2, is, elr1, elr2);
    stu2gk_(ipa1, ipe1, ipa2, ipe2, is, elr1, elr2);
    stuf3_(ipa1, ipe1, ipa2, ipe2, is, elr1, elr2);
    stuf3w_(ipa1, ipe1, ipa2, ipe2, is, elr1, elr2);
    stuf4_(ipa1, ipe1, ipa2, ipe2, is, elr1, elr2);
    // Fills single gaps regardless of kind: neighbours paired with 14 and 16 leave just 15, stored
    // as 4015.
    for (integer ic = a1 + 1; ic <= e1 - 1; ++ic)
        if (IASS(ic) == 0 && IASS(ic - 1) != 0 && IASS(ic + 1) != 0 &&
            partner(ic + 1) - partner(ic - 1) == 2)
            IASS(ic) = partner(ic - 1) + 1 + 4000;
    // The last element has no right neighbour to check, so it takes the last slot if its
    // predecessor holds the one before.
    if (e1 > a1 && IASS(e1) == 0 && IASS(e1 - 1) != 0 && partner(e1 - 1) == e2 - 1)
        IASS(e1) = e2 + 4000;
    // Marks the anchored first pair, for example 13 as 9013; partner() still yields 13.
    IASS(a1) += 9000;
    return 0;
}

}  // extern "C"
