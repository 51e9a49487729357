// Point insertion between two matched ZQ contours: the assigned element
// pairs and the runs of unassigned elements between them are walked in
// contour order, and points are inserted into one contour or the other
// until both have the same number of points in every pair and run, with
// agreed labels.  Points come as copies where one side has an element of
// no extent, re-sampled along a curve at its partner's chord-length
// fractions, or single points along a run at the partner run's fractions.
#include "elcom.h"

#include <cmath>

namespace {

integer &KA(integer e) { return elcom1_.ka[e - 1]; }
integer &KE(integer e) { return elcom2_.ke[e - 1]; }
integer KART(integer e) { return elcom3_.kart[e - 1]; }
// The remainder strips whatever is carried in the thousands and above, leaving the element number.
integer partner(integer e) { return elcom9_.iass[e - 1] % 1000; }

// Shifts ka and ke of the list elements from..to by d.
void shiftel(integer from, integer to, integer d)
{
    for (integer e = from; e <= to; ++e) {
        KA(e) += d;
        KE(e) += d;
    }
}

// The other contour of a pair, as seen from side 1 or 2.
zqpside &side(zqpctx *p, integer s) { return s == 1 ? p->one : p->two; }

// Room for m more points in the contour's outline.
bool room(const zqpside &c, integer m) { return *c.zqtot + m <= c.lkxy; }

// Moves points from..zqtot of a contour's outline up by m.
void openup(zqpside &c, integer from, integer m)
{
    // Opening behind the last point leaves nothing to move, and then the counters alone grow. The
    // element bounds ka and ke are not touched here, so callers must shift them as well.
    integer ila = *c.zqtot - from + 1, to = from + m;
    if (ila > 0) umspzq_(c.k, c.x, c.y, c.c, c.s, c.g, c.c0, c.s0, c.ds, &from, &ila, &to);
    *c.zqtot += m;
    *c.koend += m;
}

void chords(zqpside &c, integer i)
{
    vekto_(&c.x[i - 1], &c.y[i - 1], &c.x[i], &c.y[i], &c.ds[i - 1], &c.c0[i - 1],
           &c.s0[i - 1]);
}

// Copies into contour `to` for the run iel1..iel2 of the other contour,
// at the place istart of no extent; iel3 the first element behind the
// place in to's list (the same as zqp01_c with to = 1, zqp10_c with 2).
void copies(zqpctx *p, integer to, integer iel1, integer iel2, integer istart, integer iel3,
            integer *ier)
{
    *ier = 0;
    // t receives the points and o supplies them; passing 3 - to swaps the sides.
    zqpside &t = side(p, to), &o = side(p, 3 - to);
    integer ipa = to == 1 ? *p->ipa1 : *p->ipa2, ipe = to == 1 ? *p->ipe1 : *p->ipe2;
    (void)ipa;
    integer a = KA(iel1), b = KE(iel2);
    // Everything before the place has already been equalised, so both contours use the same index
    // there. The loop below relies on this when it reads and writes both label arrays with one r.
    if (istart != a) {
        *ier = 240;
        return;
    }
    integer m = b - a;
    if (m == 0) return;
    shortint h;
    // h is the label of the point that follows the place in t. It must be read before openup moves
    // the points. Behind the last element it is that element's end point, and for an element
    // starting at koanf it is the closing point koend.
    if (iel3 > ipe)
        h = t.k[KE(ipe) - 1];
    else if (KA(iel3) == *t.koanf)
        h = t.k[*t.koend - 1];
    else
        h = t.k[KA(iel3) - 1];
    // Where labels differ, the larger number wins on both contours.
    shortint big = t.k[a - 1] > o.k[a - 1] ? t.k[a - 1] : o.k[a - 1];
    t.k[a - 1] = o.k[a - 1] = big;
    if (!room(t, m)) {
        *ier = 241;
        return;
    }
    openup(t, istart + 1, m);
    if (iel3 <= ipe) shiftel(iel3, ipe, m);
    for (integer r = istart + 1; r <= istart + m; ++r) {
        t.x[r - 1] = t.x[istart - 1];
        t.y[r - 1] = t.y[istart - 1];
        t.c[r - 1] = t.c[istart - 1];
        t.s[r - 1] = t.s[istart - 1];
        t.c0[r - 1] = t.c0[istart - 1];
        t.s0[r - 1] = t.s0[istart - 1];
        // The length of the segment leaving the place travels on to the last copy, and the
        // segments between copies get length 0. With istart 5, m 2 and length 30 at point 5,
        // points 5, 6 and 7 end with 0, 0 and 30.
        t.ds[r - 1] = t.ds[r - 2];
        t.ds[r - 2] = 0.f;
        shortint l = o.k[r - 1];
        // The last copy meets the element behind the place, so its label must not fall below h.
        if (r == istart + m && h > l) l = h;
        t.k[r - 1] = o.k[r - 1] = l;
    }
}

}  // namespace

extern "C" {

// Finds the common label of two points. Mode 1 compares two existing points; mode 2 judges point
// ipt1 of contour 1 that is to be inserted behind ipt2 of contour 2, and mode 3 is the reverse.
// Equal labels are returned before the mode is looked at, and kans is left unset when ier becomes
// 275.
int hilfk_(integer *mod, integer *ipt1, integer *ipt2, integer *koanf1, integer *koend1,
           integer *koanf2, integer *koend2, shortint *k, shortint *kk, shortint *kans,
           integer *ier)
{
    *ier = 0;
    shortint l1 = k[*ipt1 - 1], l2 = kk[*ipt2 - 1];
    if (l1 == l2) {
        *kans = l1;
        return 0;
    }
    // koanf and koend stand for the same place on a closed contour, so stepping over the seam
    // skips one of them. For koanf 1 and koend 9, the point before 1 is 8 and the point after 9 is
    // 2.
    auto before = [](shortint *a, integer i, integer f, integer e) {
        return a[(i == f ? e - 1 : i - 1) - 1];
    };
    auto after = [](shortint *a, integer i, integer f, integer e) {
        return a[(i == e ? f + 1 : i + 1) - 1];
    };
    shortint p1 = before(k, *ipt1, *koanf1, *koend1), n1 = after(k, *ipt1, *koanf1, *koend1);
    shortint p2 = before(kk, *ipt2, *koanf2, *koend2), n2 = after(kk, *ipt2, *koanf2, *koend2);
    switch (*mod) {
    case 1:
        if (l1 == 12 || l2 == 12) {
            *ier = 275;
            return 0;
        }
        // 13 against 15 gives 15 when neither preceding point is a 14, else 13. A 14 that follows
        // on contour 1 but not on contour 2 turns the answer to 15 again.
        if ((l1 == 13 && l2 == 15) || (l1 == 15 && l2 == 13)) {
            *kans = (p1 != 14 && p2 != 14) ? 15 : 13;
            if (n1 == 14 && n2 != 14) *kans = 15;
        } else {
            *kans = 14;
        }
        return 0;
    case 2:
        // l2 and n2 are the points on both sides of the gap being filled. If either is a 14, the
        // new point lies within a curve and cannot keep a 13 or 15.
        if (l1 == 13 || l1 == 15)
            *kans = (l2 == 14 || n2 == 14) ? 14 : l1;
        else
            *kans = 14;
        return 0;
    case 3:
        if (l2 == 13 || l2 == 15)
            *kans = (l1 != 14 && n1 != 14) ? l2 : 14;
        else
            *kans = 14;
        return 0;
    default:
        *ier = 275;
        return 0;
    }
}

// Inserts one point behind point i and repairs the two segments that meet there. zqtot still holds
// the old count on return; the caller raises it together with koend and the element bounds.
int inszqp_(integer *i, shortint *kh, real *xh, real *yh, real *ch, real *sh, integer *zqtot,
            shortint *k, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0,
            real *ds)
{
    integer from = *i + 1, ila = *zqtot - *i, to = *i + 2;
    if (ila > 0) umspzq_(k, x, y, c, s, g, c0, s0, ds, &from, &ila, &to);
    integer n = *i + 1;
    x[n - 1] = *xh;
    y[n - 1] = *yh;
    c[n - 1] = *ch;
    s[n - 1] = *sh;
    k[n - 1] = *kh;
    // For i = 1 the index i - 2 would lie in front of the array.
    if (n >= 3) {
        g[*i - 2] = *ch;
        g[*i - 1] = *sh;
    }
    vekto_(&x[*i - 1], &y[*i - 1], &x[n - 1], &y[n - 1], &ds[*i - 1], &c0[*i - 1], &s0[*i - 1]);
    // zqtot is still the old count, so this holds unless the point was appended at the very end,
    // where no following segment exists.
    if (n < *zqtot + 1)
        vekto_(&x[n - 1], &y[n - 1], &x[n], &y[n], &ds[n - 1], &c0[n - 1], &s0[n - 1]);
    return 0;
}

int zqp01_c(zqpctx *p, integer *iel1, integer *iel2, integer *istart, integer *iel3, integer *ier)
{
    copies(p, 1, *iel1, *iel2, *istart, *iel3, ier);
    return 0;
}

int zqp10_c(zqpctx *p, integer *iel1, integer *iel2, integer *iplace, integer *iel3, integer *ier)
{
    copies(p, 2, *iel1, *iel2, *iplace, *iel3, ier);
    return 0;
}

// Gives two assigned elements the same number of segments by replacing the inner points of the
// shorter-counted one. Its end points keep their coordinates. Both elements must start at the same
// index, and the start labels are agreed even when the counts already match.
int pein_c(zqpctx *p, integer *iel1, integer *iel2, integer *ier)
{
    *ier = 0;
    zqpside &c1 = p->one, &c2 = p->two;
    integer a = KA(*iel1);
    if (a != KA(*iel2)) {
        *ier = 250;
        return 0;
    }
    integer one = 1;
    shortint kans;
    hilfk_(&one, &a, &a, c1.koanf, c1.koend, c2.koanf, c2.koend, c1.k, c2.k, &kans, ier);
    if (*ier != 0) return 0;
    c1.k[a - 1] = c2.k[a - 1] = kans;
    integer n1 = KE(*iel1) - a, n2 = KE(*iel2) - a;
    if (n1 == n2) return 0;
    // An element without segments has no curve to sample; such pairs are served by copying points
    // instead.
    if (n1 < 1 || n2 < 1) {
        *ier = 250;
        return 0;
    }
    // The work arrays are indexed from 1 to 200.
    if (n1 > 200 || n2 > 200) {
        *ier = 241;
        return 0;
    }
    // the element with fewer segments (lo) takes the fractions of the other
    bool two = n2 < n1;
    zqpside &lo = two ? c2 : c1, &hi = two ? c1 : c2;
    integer nl = two ? n2 : n1, nh = two ? n1 : n2, iel = two ? *iel2 : *iel1;
    integer last = two ? *p->ipe2 : *p->ipe1;
    if (!room(lo, nh - nl)) {
        *ier = 241;
        return 0;
    }
    real ph[201], pl[201], xn[201], yn[201], cn[201], sn[201];
    double tot = 0.;
    // Fractions are cumulated chord lengths over the total; a total of zero falls back to equal
    // steps.
    for (integer j = 1; j <= nh; ++j) tot += hi.ds[a + j - 2];
    double run = 0.;
    for (integer j = 1; j <= nh; ++j) {
        run += hi.ds[a + j - 2];
        ph[j] = tot > 0. ? (real)(run / tot) : (real)j / nh;
    }
    double totl = 0.;
    for (integer j = 1; j <= nl; ++j) totl += lo.ds[a + j - 2];
    run = 0.;
    for (integer j = 1; j <= nl; ++j) {
        run += lo.ds[a + j - 2];
        pl[j] = totl > 0. ? (real)(run / totl) : (real)j / nl;
    }
    // All samples are taken from the old curve and buffered, because writing them at once would
    // destroy segments still to be read. With lo lengths 10 and 30 and a wanted fraction of 0.5, j
    // becomes 2, loc is 0.25, and proz is 0.25 * 40 / 30 = 0.333, which is 10 units into the
    // second segment.
    for (integer i = 1; i <= nh - 1; ++i) {
        integer j = 1;
        while (j < nl && !(pl[j] > ph[i])) ++j;
        real loc = j == 1 ? ph[i] : ph[i] - pl[j - 1];
        integer seg = a + j - 1;
        real d = lo.ds[seg - 1];
        real proz = d > 0.f ? loc * (real)totl / d : .5f;
        if (proz > 1.f) proz = 1.f;
        helpin_(&seg, lo.koanf, lo.koend, &proz, lo.k, lo.x, lo.y, lo.c, lo.s, lo.g, lo.c0,
                lo.s0, lo.ds, &xn[i], &yn[i], &sn[i], &cn[i]);
    }
    integer d = nh - nl, ke = KE(iel);
    // Opening at the element's end point moves that point up with the rest, leaving a + 1 to a +
    // nh - 1 for the new inner points.
    openup(lo, ke, d);
    for (integer i = 1; i <= nh - 1; ++i) {
        integer q = a + i;
        lo.x[q - 1] = xn[i];
        lo.y[q - 1] = yn[i];
        lo.c[q - 1] = cn[i];
        lo.s[q - 1] = sn[i];
        lo.k[q - 1] = 14;
    }
    // Both ends of these segments may have changed, including the last one, which runs to the
    // moved end point.
    for (integer q = a; q < a + nh; ++q) chords(lo, q);
    KE(iel) += d;
    if (iel < last) shiftel(iel + 1, last, d);
    return 0;
}

// Merges two runs like sorted lists. Index r walks both contours together; where the length
// fractions agree the labels are matched, otherwise the point with the smaller fraction is
// inserted into the other contour. The walk succeeds when both runs end at the same r.
int zqp22_c(zqpctx *p, integer *iel1, integer *iel2, integer *iel3, integer *iel4, integer *ier)
{
    *ier = 0;
    zqpside &c1 = p->one, &c2 = p->two;
    integer S = KA(*iel1);
    if (S != KA(*iel3)) {
        *ier = 270;
        return 0;
    }
    double E1 = 0., E2 = 0.;
    // The totals are taken once, before any insertion, so the fractions keep referring to the
    // original lengths.
    for (integer q = S; q < KE(*iel2); ++q) E1 += c1.ds[q - 1];
    for (integer q = S; q < KE(*iel4); ++q) E2 += c2.ds[q - 1];
    integer mode = 1;
    shortint kans;
    hilfk_(&mode, &S, &S, c1.koanf, c1.koend, c2.koanf, c2.koend, c1.k, c2.k, &kans, ier);
    if (*ier != 0) return 0;
    c1.k[S - 1] = c2.k[S - 1] = kans;
    integer n1 = KE(*iel2) - S, n2 = KE(*iel4) - S;
    double e1 = 0., e2 = 0.;
    integer r = S + 1;
    // The merged run has at most (n1 - 1) + (n2 - 1) inner points and one common end: 3 segments
    // against 2 need no more than 4 steps. A walk that does not close within this count ends with
    // 270.
    for (integer step = 1; step <= n1 + n2 - 1 + 1; ++step, ++r) {
        // Insertions move the run ends, so they are read again in each step.
        integer end1 = KE(*iel2), end2 = KE(*iel4);
        if ((r > end1 || r > end2) && end1 != end2) {
            *ier = 270;
            return 0;
        }
        if (r == end1 && r == end2) return 0;
        if (step > n1 + n2 - 1) break;
        e1 += c1.ds[r - 2];
        e2 += c2.ds[r - 2];
        // a run's end is its whole length, whatever the rounding of the sums
        double p1 = r == end1 ? 1. : (E1 > 0. ? e1 / E1 : (double)(r - S) / (end1 - S));
        double p2 = r == end2 ? 1. : (E2 > 0. ? e2 / E2 : (double)(r - S) / (end2 - S));
        if (std::fabs(p1 - p2) <= 1e-6) {
            hilfk_(&mode, &r, &r, c1.koanf, c1.koend, c2.koanf, c2.koend, c1.k, c2.k, &kans, ier);
            if (*ier != 0) return 0;
            c1.k[r - 1] = c2.k[r - 1] = kans;
            continue;
        }
        // The smaller fraction is the point that the other contour lacks at this place.
        bool into2 = p1 < p2;
        zqpside &t = into2 ? c2 : c1, &o = into2 ? c1 : c2;
        double E = into2 ? E2 : E1, &e = into2 ? e2 : e1, pp = into2 ? p1 : p2;
        integer rm = r - 1, m = into2 ? 2 : 3;
        real d = t.ds[rm - 1];
        // e counts up to t's point r, so e - d is the length at rm, and the rest is the way into
        // the segment. With E 100, pp 0.5, e 60 and d 40 this is (50 - 60 + 40) / 40 = 0.75.
        real proz = d > 0.f ? (real)((E * pp - e + d) / d) : .5f;
        if (proz < 0.f) proz = 0.f;
        if (proz > 1.f) proz = 1.f;
        real xh, yh, sh, ch;
        helpin_(&rm, t.koanf, t.koend, &proz, t.k, t.x, t.y, t.c, t.s, t.g, t.c0, t.s0, t.ds, &xh,
                &yh, &sh, &ch);
        // The inserted label is judged from the existing point r on one side and the point before
        // the gap on the other, hence the swapped indices.
        if (into2)
            hilfk_(&m, &r, &rm, c1.koanf, c1.koend, c2.koanf, c2.koend, c1.k, c2.k, &kans, ier);
        else
            hilfk_(&m, &rm, &r, c1.koanf, c1.koend, c2.koanf, c2.koend, c1.k, c2.k, &kans, ier);
        if (*ier != 0) return 0;
        mode = m;
        if (!room(t, 1)) {
            *ier = 241;
            return 0;
        }
        inszqp_(&rm, &kans, &xh, &yh, &ch, &sh, t.zqtot, t.k, t.x, t.y, t.c, t.s, t.g, t.c0, t.s0,
                t.ds);
        // inszqp_ leaves these counters to its caller.
        ++*t.zqtot;
        ++*t.koend;
        o.k[r - 1] = kans;
        integer from = into2 ? *iel3 : *iel1, last = into2 ? *p->ipe2 : *p->ipe1;
        // The half-open test picks the element owning segment rm, also where neighbours share a
        // bound point. That element grows by one and the later ones move up.
        for (integer el = from; el <= last; ++el)
            if (KA(el) <= rm && rm < KE(el)) {
                KE(el) += 1;
                if (el < last) shiftel(el + 1, last, 1);
                break;
            }
        // The old segment was counted in full. Taking off its second part leaves e at the new
        // point, and the next step adds that part again.
        e -= t.ds[r - 1];
    }
    *ier = 270;
    return 0;
}

// Chooses the treatment of an assigned pair by the two kart values, with 5 on contour 1 handled as
// 3. Kinds 1 and 4 are treated as having no extent, so a partner of another kind has its points
// copied to them. Kind 2 is taken as one segment, so just the other side's count is tested before
// pein_c.
int zqp11_c(zqpctx *p, integer *iel1, integer *iel2, integer *ier)
{
    *ier = 0;
    integer S = KA(*iel1);
    if (S != KA(*iel2)) {
        *ier = 250;
        return 0;
    }
    integer a = KART(*iel1), b = KART(*iel2);
    if (a == 5) a = 3;
    shortint *k1 = p->one.k, *k2 = p->two.k;
    integer behind1 = *iel1 + 1, behind2 = *iel2 + 1;
    // The place is given as the element's ke. Should the element have extent after all, ke differs
    // from the common start and copies returns 240.
    auto c01 = [&] { zqp01_c(p, iel2, iel2, &KE(*iel1), &behind1, ier); };
    auto c10 = [&] { zqp10_c(p, iel1, iel1, &KE(*iel2), &behind2, ier); };
    auto segs = [](integer e) { return KE(e) - KA(e); };
    switch (a) {
    case 1:
        if (b == 4)
            k2[S - 1] = k1[S - 1];
        else if (b != 1)
            c01();
        break;
    case 2:
        if (b == 1 || b == 4) {
            c10();
        } else if (b == 2) {
            if (k1[S - 1] != k2[S - 1]) k1[S - 1] = k2[S - 1] = k1[S - 1] > k2[S - 1] ? k1[S - 1] : k2[S - 1];
        } else {
            k1[S - 1] = k2[S - 1];
            if (segs(*iel2) != 1) pein_c(p, iel1, iel2, ier);
        }
        break;
    case 3:
        if (b == 1 || b == 4) {
            c10();
        } else if (b == 2) {
            k2[S - 1] = k1[S - 1];
            if (segs(*iel1) != 1) pein_c(p, iel1, iel2, ier);
        } else {
            pein_c(p, iel1, iel2, ier);
        }
        break;
    case 4:
        if (b == 1)
            k1[S - 1] = k2[S - 1];
        else if (b != 4)
            c01();
        break;
    default:
        *ier = 250;
    }
    return 0;
}

}  // extern "C"

namespace {

// The run rule: run 1 = s1..e1 against run 2 = s2..e2, place in contour 2.
void runrule(zqpctx *p, integer s1, integer e1, integer s2, integer e2, integer place,
             integer *ier)
{
    // The empty run must be tested first, since its bounds do not describe elements of the run; s2
    // is then the first element behind the place. A run without extent is likewise filled by
    // copies before zqp22_c could be asked to merge it.
    if (e2 < s2) {
        zqp10_c(p, &s1, &e1, &place, &s2, ier);
    } else if (s1 == e1 && s2 == e2) {
        zqp11_c(p, &s1, &s2, ier);
    } else if (KA(s1) == KE(e1)) {
        integer at = KA(s1), behind = e1 + 1;
        zqp01_c(p, &s2, &e2, &at, &behind, ier);
    } else if (KA(s2) == KE(e2)) {
        integer at = KA(s2), behind = e2 + 1;
        zqp10_c(p, &s1, &e1, &at, &behind, ier);
    } else {
        zqp22_c(p, &s1, &e1, &s2, &e2, ier);
    }
}

}  // namespace

extern "C" {

// Both outlines, their counters and the element tables are changed in place, and changes made
// before a failure remain. Error codes from the helpers are not passed on: ier is 0 or 6.
int zqp_c(integer *koanf1, integer *koend1, integer *zqtot1, shortint *k, real *x, real *y,
          integer *lkxy, real *c, real *s, real *g, real *c0, real *s0, real *ds,
          integer *koanf2, integer *koend2, integer *zqtot2, shortint *kk, real *xx, real *yy,
          integer *lkkxxyy, real *cc, real *ss, real *gg, real *cc0, real *ss0, real *dss,
          integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2, integer *ier)
{
    zqpctx p{{koanf1, koend1, zqtot1, k, x, y, *lkxy, c, s, g, c0, s0, ds},
             {koanf2, koend2, zqtot2, kk, xx, yy, *lkkxxyy, cc, ss, gg, cc0, ss0, dss},
             ipa1,
             ipe1,
             ipa2,
             ipe2};
    *ier = 0;
    // lasti is the last finished element of contour 1, with 0 for none, so its list is counted
    // from element 1. The list of contour 2 is counted from ipa2.
    integer st = 0, lasti = 0, last2 = *ipa2 - 1;
    auto plast = [&]() { return lasti == 0 ? *ipa2 - 1 : partner(lasti); };
    for (integer e = *ipa1; e <= *ipe1 && st == 0; ++e) {
        // Unassigned elements are passed over until an assigned one or the end of the list closes
        // their run, which is then handled as a whole.
        if (elcom9_.iass[e - 1] == 0) {
            if (e < *ipe1) continue;
            integer s2 = plast() + 1;
            runrule(&p, lasti + 1, *ipe1, s2, *ipe2, KE(*ipe2), &st);
            lasti = *ipe1;
            last2 = *ipe2;
            continue;
        }
        integer pe = partner(e);
        // Partners must rise strictly along the walk and stay within contour 2's list.
        if (pe < plast() + 1 || pe > *ipe2) {
            st = 250;  // partners out of order
            break;
        }
        if (e != lasti + 1) {
            integer s2 = plast() + 1;
            runrule(&p, lasti + 1, e - 1, s2, pe - 1, KA(s2), &st);
            if (st != 0) break;
            lasti = e - 1;
            // The finished run is recorded as matched up to pe - 1. plast() then returns pe - 1,
            // so the gap test below does not handle the same elements of contour 2 twice.
            elcom9_.iass[lasti - 1] = pe - 1;
        }
        // Contour 2 has unassigned elements here but contour 1 has none, so contour 1 receives
        // copies at the start of e.
        if (pe != plast() + 1) {
            integer s2 = plast() + 1, e2 = pe - 1, at = KA(e);
            zqp01_c(&p, &s2, &e2, &at, &e, &st);
            if (st != 0) break;
        }
        zqp11_c(&p, &e, &pe, &st);
        lasti = e;
        last2 = pe;
    }
    // Elements of contour 2 left over behind the last assigned pair are copied in at the end of
    // contour 1's last finished element.
    if (st == 0 && last2 != *ipe2 && lasti >= *ipa1) {
        integer s2 = last2 + 1, e2 = *ipe2, at = KE(lasti), behind = lasti + 1;
        zqp01_c(&p, &s2, &e2, &at, &behind, &st);
    }
    // The closing points may still differ in label. A refusal by hilfk_ leaves both labels as they
    // are and is not counted as a failure.
    if (st == 0 && k[*koend1 - 1] != kk[*koend2 - 1]) {
        integer one = 1, e;
        shortint kans;
        hilfk_(&one, koend1, koend2, koanf1, koend1, koanf2, koend2, k, kk, &kans, &e);
        if (e == 0) k[*koend1 - 1] = kk[*koend2 - 1] = kans;
    }
    if (st != 0) *ier = 6;
    return 0;
}

}  // extern "C"
