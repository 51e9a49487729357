// Rounded-corner elements: a corner that one master draws sharp may be a
// tight curve in the other.  Curve elements of a ZQ contour's element list,
// or pairs of adjacent curve elements, holding a short run of tightly
// curved segments that turn by at least 80 degrees get that run as an
// element of kind 5, the rest of the curve split off into elements of
// their own.
#include "elcom.h"

#include <cmath>

namespace {

// 80 and 90 degrees; a turn summed over segments that meets a bound within
// float rounding counts as reaching it
const real slack = 2e-5f;
const real minturn = 1.3962667f - slack;
// Serves both as an angle and as a length factor: an arc of radius rmax turning 90 degrees is rmax
// * quarter long, about 62.83 for rmax 40.
const real quarter = 1.5708f;
const real wholeturn = quarter - 1e-4f;

integer &KA(integer e) { return elcom1_.ka[e - 1]; }
integer &KE(integer e) { return elcom2_.ke[e - 1]; }
integer &KART(integer e) { return elcom3_.kart[e - 1]; }
integer &KR(integer e) { return elcom4_.kr[e - 1]; }
real &PH(integer e) { return elcom6_.ph[e - 1]; }
real &DPH(integer e) { return elcom7_.dph[e - 1]; }
real &ELL(integer e) { return elcom8_.ell[e - 1]; }

// Bundles pointers to the caller's contour arrays and owns none of them. Points run from i1 to
// i38, and walks treat i38 as the closing copy of i1.
struct Contour {
    integer *i1, *i38;
    shortint *k;
    real *x, *y, *c, *s, *g, *c0, *s0, *ds;
    // the segment starting at point p: turn, length, radius, turn sign
    void seg(integer p, real &dph, real &el, real &r, integer &kr) const
    {
        real ph;
        richt_(&p, k, x, y, c, s, g, c0, s0, ds, &ph, &dph, &el, &r, &kr);
    }
    // length and turn of the segments from point a up to point b
    void sum(integer a, integer b, real &len, real &turn) const
    {
        len = turn = 0.f;
        // No segment starts at the closing point, so a walk from i38 begins at i1. With i1 = 1,
        // i38 = 9, a = 7 and b = 3 the segments 7, 8, 1 and 2 are summed. The guard ends the walk
        // if b is never met.
        integer p = a == *i38 ? *i1 : a;
        for (integer guard = 0; p != b && guard <= *i38 - *i1; ++guard) {
            real d, e, r;
            integer kr;
            seg(p, d, e, r, kr);
            len += e;
            turn += d;
            ++p;
            if (p == *i38 && b != *i38) p = *i1;
        }
    }
};

integer sign(real v) { return v < 0.f ? -1 : 1; }

void clearslot(integer l)
{
    elcom1_.ka[l - 1] = elcom2_.ke[l - 1] = elcom3_.kart[l - 1] = 0;
    elcom4_.kr[l - 1] = elcom5_.lgv[l - 1] = elcom9_.iass[l - 1] = 0;
    elcom6_.ph[l - 1] = elcom7_.dph[l - 1] = elcom8_.ell[l - 1] = 0.f;
}

// Opens d slots at slot `at` by moving at..iend up; false when that would
// pass the table.
bool open(integer at, integer &iend, integer d)
{
    // The check comes before any slot is touched, so a refusal leaves the list and iend unchanged.
    if (iend + d > lelcom_.lelcom || iend + d > LELCOM) return false;
    integer n = iend - at + 1, st;
    if (n > 0) {
        integer ila = -n, to = at + d;
        umspee_(&at, &ila, &to, &st);
    }
    // umspee_ clears only slots it moved from. Opening two slots at 5 with iend 5 moves 5 to 7 and
    // clears 5, but slot 6 is left to this loop, as is an opening behind the last element.
    for (integer l = at; l < at + d; ++l) clearslot(l);
    iend += d;
    return true;
}

// Removes slot `at` by moving the later slots down by one.
void close(integer at, integer &iend)
{
    // When later slots exist, umspee_ also clears the old last slot; removing the last element
    // itself moves nothing, so it is cleared directly.
    integer n = iend - at, st;
    if (n > 0) {
        integer from = at + 1;
        umspee_(&from, &n, &at, &st);
    } else {
        clearslot(at);
    }
    --iend;
}

}  // namespace

extern "C" {

// Moves a block of |ila| slots from iein to iaus in all nine parallel tables. The sign of ila has
// no effect here, the direction follows from the two positions. A range outside the table gives
// ista 2 with nothing moved.
int umspee_(integer *iein, integer *ila, integer *iaus, integer *ista)
{
    *ista = 0;
    integer n = *ila < 0 ? -*ila : *ila, a = *iein, b = *iaus;
    if (a == b || n == 0) return 0;
    integer cap = lelcom_.lelcom < LELCOM ? lelcom_.lelcom : LELCOM;
    if (a < 1 || b < 1 || a + n - 1 > cap || b + n - 1 > cap) {
        *ista = 2;
        return 0;
    }
    // Source and target may overlap, so an upward move copies from the top down and a downward one
    // from the bottom up. The other order would overwrite slots not yet copied.
    auto mv = [&](auto *arr) {
        if (b > a)
            for (integer i = n - 1; i >= 0; --i) arr[b - 1 + i] = arr[a - 1 + i];
        else
            for (integer i = 0; i < n; ++i) arr[b - 1 + i] = arr[a - 1 + i];
    };
    mv(elcom1_.ka), mv(elcom2_.ke), mv(elcom3_.kart), mv(elcom4_.kr), mv(elcom5_.lgv);
    mv(elcom6_.ph), mv(elcom7_.dph), mv(elcom8_.ell), mv(elcom9_.iass);
    // clear the slots the move left behind
    integer f, t;
    // Only source slots outside the target are cleared. Moving 4 slots from 5 to 3 fills 3 to 6
    // and clears 7 and 8.
    if (b > a) {
        f = a;
        t = (b - 1 < a + n - 1) ? b - 1 : a + n - 1;
    } else {
        f = (b + n > a) ? b + n : a;
        t = a + n - 1;
    }
    for (integer l = f; l <= t; ++l) clearslot(l);
    return 0;
}

// Looks between kanf and kend for one unbroken run of segments with radius up to rmax, and returns
// its ends, length and turn. The outputs can be partly filled on refusal, so they count only when
// ians is 1. Note that x and y come before k here, unlike in runeck_.
int rde_(integer *i1, integer *i38, real *x, real *y, shortint *k, real *c, real *s, real *g,
         real *c0, real *s0, real *ds, integer *kanf, integer *kend, integer *kah, integer *keh,
         real *elh, real *dphh, real *rmax, integer *ians)
{
    Contour ct{i1, i38, k, x, y, c, s, g, c0, s0, ds};
    *elh = *dphh = 0.f;
    *ians = 0;
    integer cnt = 0, first = 0, last = 0;
    integer p = *kanf == *i38 ? *i1 : *kanf;
    for (integer guard = 0; p != *kend && guard <= *i38 - *i1; ++guard) {
        real d, e, r;
        integer kr;
        ct.seg(p, d, e, r, kr);
        if (kr != 0 && std::fabs(r) <= *rmax) {
            *dphh += d;
            *elh += e;
            if (cnt == 0) first = p;
            last = p;
            ++cnt;
        }
        ++p;
        if (p == *i38 && *kend != *i38) p = *i1;
    }
    if (cnt == 0 || *elh > *rmax * quarter || std::fabs(*dphh) < minturn) return 0;
    *kah = first;
    *keh = last + 1;
    // The run is unbroken only if its ends span as many segments as were counted. Across the
    // contour start, kah 7 and keh 3 with i1 1 and i38 9 give 3 + 9 - 1 - 7 = 4 segments.
    integer span = *keh - *kah;
    if (*keh < *kah) span = *keh + *i38 - *i1 - *kah;
    if (span != cnt) return 0;
    // A run that fills the whole range has to turn by about 90 degrees, while a part of it passes
    // with 80.
    if (*kah == *kanf && *keh == *kend && std::fabs(*dphh) < wholeturn) return 0;
    *ians = 1;
    return 0;
}

// istep sets how far the search goes: 0 does nothing, 1 only relabels whole short curves, 2 also
// splits single curves, and larger values go on to pairs. iend is updated as slots are opened and
// closed; ista 2 means the table was full.
int runeck_(integer *i1, integer *i38, shortint *k, real *x, real *y, real *c, real *s, real *g,
            real *c0, real *s0, real *ds, integer *ianf, integer *iend, integer *istep,
            real *rmax, integer *ista)
{
    *ista = 0;
    if (*istep == 0 || *rmax == 0.f) return 0;
    Contour ct{i1, i38, k, x, y, c, s, g, c0, s0, ds};
    integer &ie = *iend;
    // single curves
    integer stop = ie;
    for (integer i = *ianf; i <= stop; ++i) {
        if (KART(i) != 3 || ELL(i) == 0.f || std::fabs(DPH(i)) < minturn) continue;
        // The whole element is short enough to be the corner itself, so no segment search is
        // needed.
        if (ELL(i) <= *rmax * quarter) {
            KART(i) = 5;
            continue;
        }
        if (*istep == 1) continue;
        integer kah, keh, ians;
        real elh, dphh;
        rde_(i1, i38, x, y, k, c, s, g, c0, s0, ds, &KA(i), &KE(i), &kah, &keh, &elh, &dphh, rmax,
             &ians);
        if (!ians) continue;
        // The old values are copied first because slot i is overwritten before the rest of the
        // curve is derived from them.
        integer oka = KA(i), oke = KE(i), okr = KR(i);
        real oell = ELL(i), odph = DPH(i), oph = PH(i);
        if (kah == oka && keh == oke) {
            KART(i) = 5;
        } else if (kah == oka) {
            if (!open(i + 1, ie, 1)) {
                *ista = 2;
                return 0;
            }
            KE(i) = keh, KART(i) = 5, ELL(i) = elh, DPH(i) = dphh;
            KA(i + 1) = keh, KE(i + 1) = oke, KART(i + 1) = 3, KR(i + 1) = okr;
            // The rest starts where the run ends, so its PH is the old one plus the run's turn. A
            // curve with PH 0 and turn 2.0 whose run turns 1.5 leaves PH 1.5 and turn 0.5.
            ELL(i + 1) = oell - elh, DPH(i + 1) = odph - dphh, PH(i + 1) = oph + dphh;
        } else if (keh == oke) {
            if (!open(i + 1, ie, 1)) {
                *ista = 2;
                return 0;
            }
            KE(i) = kah, ELL(i) = oell - elh, DPH(i) = odph - dphh;
            KA(i + 1) = kah, KE(i + 1) = oke, KART(i + 1) = 5, KR(i + 1) = okr;
            // DPH(i) already holds the shortened turn here, so this line has to follow the update
            // of slot i.
            ELL(i + 1) = elh, DPH(i + 1) = dphh, PH(i + 1) = oph + DPH(i);
        } else {
            if (!open(i + 1, ie, 2)) {
                *ista = 2;
                return 0;
            }
            real l1, t1;
            // rde_ measures only the run, so the part before it is summed separately and the part
            // behind it gets what remains; the three lengths and turns add up to the old ones.
            ct.sum(oka, kah, l1, t1);
            KE(i) = kah, DPH(i) = t1, ELL(i) = l1;
            KA(i + 1) = kah, KE(i + 1) = keh, KART(i + 1) = 5, KR(i + 1) = okr;
            ELL(i + 1) = elh, DPH(i + 1) = dphh, PH(i + 1) = oph + t1;
            KA(i + 2) = keh, KE(i + 2) = oke, KART(i + 2) = 3, KR(i + 2) = okr;
            DPH(i + 2) = odph - dphh - t1, ELL(i + 2) = oell - elh - l1;
            PH(i + 2) = PH(i + 1) + dphh;
        }
    }
    // pairs of curves
    if (*istep > 2) {
        stop = ie;
        for (integer i = *ianf; i <= stop; ++i) {
            // The last element has no partner. After a close, i can also pass ie, but the slot
            // freed there has kind 0 and fails the next test.
            if (i == ie) continue;
            if (KART(i) != 3 || KART(i + 1) != 3 || ELL(i) == 0.f || ELL(i + 1) == 0.f ||
                std::fabs(DPH(i) + DPH(i + 1)) < minturn)
                continue;
            real L = ELL(i) + ELL(i + 1), T = DPH(i) + DPH(i + 1);
            integer kah, keh, ians;
            real elh, dphh;
            rde_(i1, i38, x, y, k, c, s, g, c0, s0, ds, &KA(i), &KE(i + 1), &kah, &keh, &elh,
                 &dphh, rmax, &ians);
            if (!ians) continue;
            integer oka = KA(i), oke = KE(i + 1);
            real oph = PH(i);
            if (kah == oka && keh == oke) {
                KA(i) = kah, KE(i) = keh, KART(i) = 5, DPH(i) = T, ELL(i) = L;
                close(i + 1, ie);
            } else if (kah == oka) {
                KE(i) = keh, KART(i) = 5, DPH(i) = dphh, ELL(i) = elh;
                KA(i + 1) = keh, DPH(i + 1) = T - dphh, ELL(i + 1) = L - elh;
                PH(i + 1) = oph + dphh;
            } else if (keh == oke) {
                KE(i) = kah, DPH(i) = T - dphh, ELL(i) = L - elh;
                KA(i + 1) = kah, KART(i + 1) = 5, DPH(i + 1) = dphh, ELL(i + 1) = elh;
                PH(i + 1) = oph + DPH(i);
            } else {
                if (!open(i + 2, ie, 1)) {
                    *ista = 2;
                    return 0;
                }
                real l1, t1;
                ct.sum(oka, kah, l1, t1);
                KE(i) = kah, DPH(i) = t1, ELL(i) = l1;
                KA(i + 1) = kah == *i38 ? *i1 : kah, KE(i + 1) = keh, KART(i + 1) = 5;
                ELL(i + 1) = elh, DPH(i + 1) = dphh;
                // keh is last + 1 and can be i38; an element starting there is stored as starting
                // at i1.
                KA(i + 2) = keh == *i38 ? *i1 : keh, KE(i + 2) = oke, KART(i + 2) = 3;
                DPH(i + 2) = T - dphh - t1, ELL(i + 2) = L - elh - l1;
                // The two curves may turn opposite ways, so the signs are taken anew from each
                // part's own turn; a turn of 0 counts as positive.
                for (integer e = i; e <= i + 2; ++e) KR(e) = sign(DPH(e));
                PH(i + 1) = oph + t1;
                PH(i + 2) = PH(i + 1) + dphh;
            }
        }
    }
    // clean-up: curves and rounded corners of length 0 go
    for (integer i = *ianf; i <= ie;) {
        if (!((KART(i) == 3 || KART(i) == 5) && ELL(i) == 0.f)) {
            ++i;
            continue;
        }
        if (i == ie) {
            // The element before takes over the end point, so the list still reaches the same
            // point.
            if (i > *ianf) KE(i - 1) = KE(i);
            close(i, ie);
            break;
        }
        // A removed element whose two points differ hands its start to its successor, leaving no
        // gap. i stays put afterwards, since the next element has moved into this slot.
        if (KA(i) != KE(i)) KA(i + 1) = KA(i);
        close(i, ie);
    }
    return 0;
}

}  // extern "C"
