// Entries and exits the local side test left open, decided from the
// neighbouring event along the same contour or from a test point between
// the two; the side of the piece before a list entry (cliavk_); event classes.
#include "kont.h"

using namespace kont;

namespace {

// Point of event v at end e along operand b.
integer evpt(integer v, integer e, integer b) { return ptat(IVIND(v, e, b), b); }

// Side of the piece next to list entry k of operand i at end e (1 entry,
// walking backwards; 2 exit, walking forwards) against the contour of the
// other operand the point lies on.  cli selects the rules of cliavk_.
integer sideof(integer i, integer k, integer e, bool cli)
{
    integer o = 3 - i;
    integer v = iabs(JIVC(k, i));
    integer P = evpt(v, e, i);
    integer c1 = KPCC(P, i), c2 = KPCC(P, o);
    integer f = NDPCOR(c1), l = NRGW(c1);
    // The list entries f to l belong to contour c1, and the search for a neighbour goes round them
    // cyclically, at most once. An exit looks for the next entry point on c2, an entry for the
    // previous exit point on c2.
    integer cnt = l - f + 1;
    integer Q = 0, t = 0;
    integer kk = k;
    for (integer step = 0; step < cnt; ++step) {
        if (e == 2) kk = kk >= l ? f : kk + 1;
        else kk = kk <= f ? l : kk - 1;
        integer w = iabs(JIVC(kk, i));
        if (e == 2) {
            integer q = evpt(w, 1, i);
            if (KPCC(q, o) == c2) {
                Q = q;
                t = JIVC(kk, i);
                break;
            }
        } else {
            integer q = evpt(w, 2, i);
            if (KPCC(q, o) == c2) {
                Q = q;
                t = JIVC(kk, i);
                // If the entry found has neither SCCIV nor PCDIV set, the one before it is taken
                // instead, provided its exit lies on c2 too.
                if (!SCCIV(kk, i) && !PCDIV(kk, i)) {
                    integer kb = kk <= f ? l : kk - 1;
                    integer q2 = evpt(iabs(JIVC(kb, i)), 2, i);
                    if (KPCC(q2, o) == c2) {
                        Q = q2;
                        t = JIVC(kb, i);
                    }
                }
                break;
            }
        }
    }
    if (Q == 0) {
        // no neighbour on c2: the piece next to P alone decides
        Q = P;
        t = 0;
    }
    // A side already fixed at the neighbour holds for the whole piece between, so its sign is
    // taken over and no test point is needed. Outside cliavk_ this requires a last digit other
    // than 0, the mark of a decided point.
    if (t > 0 && (cli || KPCU(Q, i) % 10 != 0)) return KPCU(Q, i) < 0 ? -1 : 1;
    integer dir = e == 2 ? 1 : -1;
    integer pa = KPCA(P, i), pb = KPCA(Q, i);
    integer pp = e == 1 ? IVIND(v, 1, i) : IVIND(v, 2, i);
    integer qpos = 0;
    for (integer s = ISCO(c1); s <= ILCO(c1); ++s)
        if (ptat(s, i) == Q) qpos = s;
    integer ns = nsegs(c1);
    // Segments from P to Q in walking direction, with ns added when the way crosses the contour
    // start. From pa = 5 to pb = 2 with ns = 6 forwards, -3 becomes 3. Beyond 3 the exact number
    // does not matter.
    integer d = dir > 0 ? pb - pa : pa - pb;
    if (dir > 0 && qpos < pp) d += ns;
    if (dir < 0 && qpos > pp) d += ns;
    if (d < 0) d += ns;
    if (d > 3) d = 3;
    real px = XPC(P, i), py = YPC(P, i), qx = XPC(Q, i), qy = YPC(Q, i);
    real tx, ty;
    auto mid = [&](real ax, real ay, real bx, real by, integer sg, real r) {
        integer kd = KDI(sg);
        pdhalb_(&ax, &ay, &bx, &by, &r, &kd, &tx, &ty);
    };
    integer kcuh = iabs(KPCU(P, i)) / 10;
    if (d == 0) {
        if (cli) mid(qx, qy, px, py, pa, RDI(pa));
        else mid(px, py, qx, qy, pa, RDI(pa) * (real)dir);
    } else if (d == 1) {
        // One contour point lies between P and Q and normally serves as test point. Depending on
        // the codes in KPCU, the middle of the stretch from that point to Q or to P replaces it.
        integer uq = iabs(KPCU(Q, i));
        if (dir > 0) {
            integer pe = nextseg(pa, c1);
            if (kcuh == 2 && uq != 1) mid(XDI(pb), YDI(pb), qx, qy, pb, RDI(pb));
            else if (kcuh != 2 && uq == 1) mid(px, py, XDI(pe), YDI(pe), pa, RDI(pa));
            else {
                tx = XDI(pb);
                ty = YDI(pb);
            }
        } else {
            integer pe = nextseg(pb, c1);
            if (kcuh == 1 && uq != 2) mid(qx, qy, XDI(pe), YDI(pe), pb, RDI(pb));
            else if (kcuh != 1 && uq == 2) mid(XDI(pa), YDI(pa), px, py, pa, RDI(pa));
            else {
                tx = XDI(pa);
                ty = YDI(pa);
            }
        }
    } else if (d == 2) {
        // One whole segment lies between the two; its middle is well away from both.
        integer sg = dir > 0 ? nextseg(pa, c1) : prevseg(pa, c1);
        integer se = nextseg(sg, c1);
        mid(XDI(sg), YDI(sg), XDI(se), YDI(se), sg, RDI(sg));
    } else {
        // With three or more steps a contour point strictly between is used: for pa = 2 and pb = 5
        // forwards, the start of segment 4.
        integer sg = dir > 0 ? prevseg(pb, c1) : prevseg(pa, c1);
        tx = XDI(sg);
        ty = YDI(sg);
    }
    integer in;
    iniavk_(&tx, &ty, &c2, &in);
    return in;
}

}  // namespace

extern "C" {

int cliavk_(integer *ib, integer *icl, integer *ia)
{
    *ia = sideof(*ib, *icl, 1, true);
    return 0;
}

int visgvk_(integer *ista)
{
    *ista = 0;
    if (kont_.miv <= 0) return 0;
    for (integer i = 1; i <= 2; ++i) {
        integer o = 3 - i;
        for (integer k = 1; k <= kont_.miv; ++k) {
            integer s = JIVC(k, i), v = iabs(s);
            for (integer e = 1; e <= 2; ++e) {
                integer P = evpt(v, e, i);
                // An entry point with a code other than 15 or -15 ends the work on this event, its
                // exit included.
                if (e == 1 && iabs(KPCK(P, i)) != 15) break;
                if (KPCU(P, i) % 10 != 0) continue;
                integer kcuh = KPCU(P, i) / 10;
                integer c2 = KPCC(P, o);
                // A negative entry has a partner next to it, after it if PCDIV is set, else
                // before. If the partner's entry point lies on the same contour c2, the routine
                // gives up with ista = 1; points decided up to then keep their new values.
                if (s < 0) {
                    integer kp = PCDIV(k, i) ? k + 1 : k - 1;
                    if (kp >= 1 && kp <= kont_.miv &&
                        KPCC(evpt(iabs(JIVC(kp, i)), 1, i), o) == c2) {
                        *ista = 1;
                        return 0;
                    }
                }
                integer ia = sideof(i, k, e, false);
                // The tens digit moves to the last place and takes the sign of the side: 20 with
                // ia = -1 becomes -2, and 0 becomes 3 or -3. The point now counts as decided, so
                // later calls of sideof can use it, and the order of the loop matters.
                integer c = kcuh == 0 ? 3 : iabs(kcuh);
                KPCU(P, i) = ia < 0 ? -c : c;
                integer ivs = kont_.ibvis[i - 1] * IDPCOI(c2) * ia;
                integer kd = KPCK(P, i);
                if ((e == 1 && ivs > 0) || (e == 2 && ivs < 0)) KPCK(P, i) = -kd;
            }
        }
    }
    return 0;
}

// Sorts each event into class 0, 1 or 2 by the signs of its codes. INDCC is indexed by event here,
// whereas pieceof reads it as the list of switch points.
int vihlvk_(void)
{
    for (integer v = 1; v <= kont_.nivm; ++v) {
        INDCC(v) = 0;
        integer pos = IVIND(v, 1, 1);
        if (pos < 1 || pos > kont_.npu) continue;
        integer n = ptat(pos, 1);
        integer k1 = KPCK(n, 1);
        if (iabs(k1) != 10 && iabs(k1) != 15) continue;
        if (KPCI(n, 1) != v) continue;
        integer px = IVIND(v, 2, 1);
        if (px < 1 || px > kont_.npu) continue;
        integer k2 = KPCK(ptat(px, 1), 1);
        integer p2 = IVIND(v, 1, 2);
        // The substitute 1 for a missing position on operand 2 rules out class 2, which needs k3
        // <= 0.
        integer k3 = (p2 >= 1 && p2 <= kont_.npu) ? KPCK(ptat(p2, 2), 2) : 1;
        if ((k1 < 0) == (k2 < 0)) INDCC(v) = 1;
        else if (k1 < 0 && k2 > 0 && k3 <= 0) INDCC(v) = 2;
    }
    return 0;
}

}  // extern "C"
