// Nested events along an operand: events of coincident contours and hidden
// touch events are withdrawn (hikovk_); the remaining nested pairs are put in
// order along the operand (sekovk_, uspivk_).
#include "kont.h"

using namespace kont;

namespace {

// Pairs of events nested along an operand are first thinned out, then laid end to end. hikovk_
// judges from the KPCU signs and the enclosure of the other operand's contours whether one event
// of a pair goes, and withdraw marks it through kcanvk_. sekovk_ skips pairs with an INDCC of 0,
// so it belongs after hikovk_; it picks the event that comes first, notes this in INDCC and has
// uspivk_ rewrite the positions. They share tables such as JIVC, IVIND and INDCC.
integer evpt(integer v, integer e, integer b) { return ptat(IVIND(v, e, b), b); }

integer iacov(integer a, integer b)
{
    integer ia;
    iacovk_(&a, &b, &ia);
    return ia;
}

integer dolp(integer a, integer b, integer ib, integer iv)
{
    integer ia;
    dolpvk_(&a, &b, &ib, &iv, &ia);
    return ia;
}

integer clia(integer ib, integer k)
{
    integer ia;
    cliavk_(&ib, &k, &ia);
    return ia;
}

void withdraw(integer v)
{
    integer kcn[2] = {7, 8};
    logical lsp = 1;
    kcanvk_(&v, kcn, &lsp);
}

}  // namespace

extern "C" {

// The event's points on both operands get the new code, kcn[0] at end 1 and kcn[1] at end 2, with
// the old sign kept. Positions outside 1 to npu are passed over.
int kcanvk_(integer *niv, integer *kcn, logical *lsp)
{
    integer v = *niv;
    for (integer i = 1; i <= 2; ++i)
        for (integer e = 1; e <= 2; ++e) {
            integer pos = IVIND(v, e, i);
            if (pos < 1 || pos > kont_.npu) continue;
            integer n = ptat(pos, i);
            KPCK(n, i) = KPCK(n, i) < 0 ? -kcn[e - 1] : kcn[e - 1];
        }
    if (*lsp) INDCC(v) = 0;
    return 0;
}

// The IENCOI chain is climbed from each contour in turn. With IENCOI(5) = 3 and IENCOI(3) = 1, the
// pair (5,1) gives 2 and (1,5) gives 1; unrelated contours give 0. The step limit ends the climb
// even if the chain runs in a circle.
int iacovk_(integer *ico1, integer *ico2, integer *ia)
{
    *ia = 0;
    integer a = *ico1, b = *ico2;
    integer c = a;
    for (integer g = 0; g < KONT_MAXCO && c > 0; ++g) {
        c = IENCOI(c);
        if (c == b) {
            *ia = 2;
            return 0;
        }
    }
    c = b;
    for (integer g = 0; g < KONT_MAXCO && c > 0; ++g) {
        c = IENCOI(c);
        if (c == a) {
            *ia = 1;
            return 0;
        }
    }
    return 0;
}

int dolpvk_(integer *niv1, integer *niv2, integer *ib, integer *iv, integer *ia)
{
    integer b = *ib;
    integer a1 = IVIND(*niv1, 1, b), b1 = IVIND(*niv1, 2, b);
    integer a2 = IVIND(*niv2, 1, b), b2 = IVIND(*niv2, 2, b);
    *ia = 0;
    real d;
    if (*iv == 2) {
        // Positions are cyclic: if the run goes from 90 over the start to 5, an exit at 2 is
        // inside because 2 < 5. Only an end outside the other event's run and more than .2 away
        // from its counterpart gives 1.
        bool inside = b1 >= a1 ? (a1 < b2 && b2 < b1) : (b2 > a1 || b2 < b1);
        if (inside) return 0;
        dicovk_(&b1, &b2, &b, &d);
    } else {
        bool inside = b2 >= a2 ? (a2 < a1 && a1 < b2) : (a1 > a2 || a1 < b2);
        if (inside) return 0;
        dicovk_(&a1, &a2, &b, &d);
    }
    if (d > .2f) *ia = 1;
    return 0;
}

int uspivk_(integer *ib, integer *icl, integer *iv)
{
    integer b = *ib, k = *icl;
    integer ev[2] = {iabs(JIVC(k, b)), iabs(JIVC(k + 1, b))};
    if (*iv == 2) {
        integer t = ev[0];
        ev[0] = ev[1];
        ev[1] = t;
    }
    integer pts[8], pos[8], n = 0;
    for (integer q = 0; q < 2; ++q) {
        integer v = ev[q];
        pos[n] = IVIND(v, 1, b);
        pts[n] = ptat(pos[n], b);
        ++n;
        // An entry point of code 10 brings the entry of event v + 1 along, so that point keeps its
        // place between this event's entry and exit.
        if (iabs(KPCK(pts[n - 1], b)) == 10 && v + 1 <= KONT_MAXIV) {
            pos[n] = IVIND(v + 1, 1, b);
            pts[n] = ptat(pos[n], b);
            ++n;
        }
        pos[n] = IVIND(v, 2, b);
        pts[n] = ptat(pos[n], b);
        ++n;
    }
    integer start = IVIND(iabs(JIVC(k, b)), 1, b);
    integer sorted[8];
    bool used[8] = {};
    // The slots are sorted cyclically from the entry of event k: first those at or after start,
    // then the ones past the wrap.
    for (integer s = 0; s < n; ++s) {
        integer best = -1;
        for (integer q = 0; q < n; ++q)
            if (!used[q] && pos[q] >= start && (best < 0 || pos[q] < pos[best])) best = q;
        if (best < 0)
            for (integer q = 0; q < n; ++q)
                if (!used[q] && (best < 0 || pos[q] < pos[best])) best = q;
        used[best] = true;
        sorted[s] = pos[best];
    }
    // The same slots are refilled in the wanted order. Entry and exit at 10 and 40 with a nested
    // event at 20 and 30 become 10, 20 and 30, 40. IVIND has to follow each moved point, or later
    // lookups would find the wrong one.
    for (integer s = 0; s < n; ++s) {
        integer p = pts[s];
        INDSEQ(sorted[s], b) = p;
        integer v = KPCI(p, b);
        // Code 8 is what withdraw leaves at end 2, so it is counted as an exit too.
        integer e = isexit(KPCK(p, b)) || iabs(KPCK(p, b)) == 8 ? 2 : 1;
        if (v >= 1 && v <= KONT_MAXIV) IVIND(v, e, b) = sorted[s];
    }
    return 0;
}

int hikovk_(void)
{
    for (integer i = 1; i <= 2; ++i) {
        integer o = 3 - i;
        for (integer j = cofirst(i); j <= colast(i); ++j) {
            if (NDPCOR(j) == 0) continue;
            if (NWCO(j) < 0) {
                for (integer k = NDPCOR(j); k <= NRGW(j); ++k) withdraw(iabs(JIVC(k, i)));
                continue;
            }
            if (NOLP(i) <= 0) continue;
            for (integer k = NDPCOR(j); k < NRGW(j); ++k) {
                // Only a run of exactly two nested events passes: k is tied to its successor, and
                // the run stops there. The extra ++k below then skips the partner.
                if (!(JIVC(k, i) < 0 && PCDIV(k, i) && !PCDIV(k + 1, i))) continue;
                integer E = iabs(JIVC(k, i)), F = iabs(JIVC(k + 1, i));
                if (INDCC(E) != 1 && INDCC(F) != 1) {
                    integer pE = evpt(E, 1, i), pF = evpt(F, 1, i);
                    integer kcu1 = KPCU(pE, i), kcu2 = KPCU(pF, i);
                    integer c1 = KPCC(pE, o), c2 = KPCC(pF, o);
                    integer w = 0;
                    if (c1 == c2) {
                        if (kcu1 * kcu2 <= 0) w = kcu1 * clia(i, k) > 0 ? F : E;
                    } else {
                        integer ia = iacov(c1, c2);
                        if (ia == 0) {
                            if (kcu1 * kcu2 <= 0) w = kcu1 < 0 ? F : E;
                        } else if (kcu1 * kcu2 >= 0) {
                            // Here one contour of the other operand encloses the other. With both
                            // KPCU values positive and c1 enclosing c2 (ia 1), F goes; with ia 2,
                            // E goes. Opposite signs leave both in place.
                            w = ((kcu1 > 0 && ia == 1) || (kcu1 < 0 && ia == 2)) ? F : E;
                        }
                    }
                    if (w != 0) withdraw(w);
                }
                ++k;
            }
        }
    }
    return 0;
}

int sekovk_(void)
{
    for (integer i = 1; i <= 2; ++i) {
        integer o = 3 - i;
        // The order is kept as a decimal digit of INDCC, tens for operand 1 and hundreds for
        // operand 2. An event with 1 that comes second on operand 1 becomes 21.
        integer m = i == 1 ? 10 : 100;
        if (NOLP(i) <= 0) continue;
        for (integer k = 1; k < kont_.miv; ++k) {
            if (!(JIVC(k, i) < 0 && PCDIV(k, i) && !PCDIV(k + 1, i))) continue;
            integer E = iabs(JIVC(k, i)), F = iabs(JIVC(k + 1, i));
            integer NE = INDCC(E), NF = INDCC(F);
            if (NE > 0 && NF > 0) {
                integer pE = evpt(E, 1, i), pF = evpt(F, 1, i);
                integer kcu1 = KPCU(pE, i), kcu2 = KPCU(pF, i);
                integer c1 = KPCC(pE, o), c2 = KPCC(pF, o);
                bool two = NE == 2 || NF == 2;
                integer ivf = 1;
                if (NE == 2 && NF == 2) {
                    // Between two events of code 2, the one whose exit reaches beyond the other's
                    // comes second.
                    if (dolp(F, E, i, 2) == 1) ivf = 2;
                } else if (c1 == c2) {
                    if (!two) {
                        if (kcu1 * clia(i, k) < 0) ivf = 2;
                    } else if ((NE == 1 && kcu1 * kcu2 > 0) || (NF == 1 && kcu1 * kcu2 < 0)) {
                        ivf = 2;
                    }
                } else {
                    integer ia = iacov(c1, c2);
                    if (ia == 0) {
                        if (!two) {
                            if (kcu1 > 0) ivf = 2;
                        } else if ((NE == 1 && kcu1 > 0) || (NF == 1 && kcu2 < 0)) {
                            ivf = 2;
                        }
                    } else if (!two) {
                        if ((ia == 1 && kcu1 < 0) || (ia == 2 && kcu2 > 0)) ivf = 2;
                    } else if (ia == 2) {
                        if ((NE == 1 && kcu1 > 0) || (NF == 1 && kcu2 > 0)) ivf = 2;
                    } else {
                        if ((NE == 1 && kcu1 < 0) || (NF == 1 && kcu2 < 0)) ivf = 2;
                    }
                }
                // An event of code 2 survives only if it sticks out on its own side: the first
                // must start outside the other's run, the second must end outside it. These tests
                // read IVIND and so must precede uspivk_, which changes it.
                if (NE == 2) {
                    integer r = ivf == 1 ? dolp(E, F, i, 1) : dolp(F, E, i, 2);
                    if (r == 0) INDCC(E) = 0;
                } else {
                    INDCC(E) += m * ivf;
                }
                if (NF == 2) {
                    integer r = ivf == 1 ? dolp(E, F, i, 2) : dolp(F, E, i, 1);
                    if (r == 0) INDCC(F) = 0;
                } else {
                    INDCC(F) += m * (3 - ivf);
                }
                integer b = i, kk = k, iv = ivf;
                uspivk_(&b, &kk, &iv);
            }
            ++k;
        }
    }
    return 0;
}

}  // extern "C"
