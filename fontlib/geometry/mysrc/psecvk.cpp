// Intersection collection: every meeting of a segment of operand 1 with a
// segment of operand 2, selected through contour and segment boxes, stored
// once per operand with event numbers unique over the pass.
#include "kont.h"

using namespace kont;

namespace kont {

// Intersects segments j1 and j2 (of contours c1, c2) with the routine their
// kinds call for; igr receives the column of the routine's first segment
// (1 when j1 is first).
void intersect(integer j1, integer c1, integer j2, integer c2, integer *np, real *xp, real *yp,
               real *db, integer *kpk, integer *kpu, integer *kpi, integer *igr)
{
    integer e1 = nextseg(j1, c1), e2 = nextseg(j2, c2);
    bool a1 = isarc(j1), a2 = isarc(j2);
    *igr = 1;
    if (!a1 && !a2) {
        kgg_(&XDI(j1), &YDI(j1), &XDI(e1), &YDI(e1), &XDI(j2), &YDI(j2), &XDI(e2), &YDI(e2), np,
             xp, yp, db, kpk, kpu, kpi);
    } else if (!a1) {
        kgk_(&XDI(j1), &YDI(j1), &XDI(e1), &YDI(e1), &XDI(j2), &YDI(j2), &XDI(e2), &YDI(e2),
             &XMDI(j2), &YMDI(j2), &RDI(j2), np, xp, yp, db, kpk, kpu, kpi);
    } else if (!a2) {
        // kgk_ wants the line first, so when only j1 is an arc the two segments are passed in
        // swapped order and igr becomes 2. A caller that ignored igr would file the values of
        // operand 2 under operand 1.
        kgk_(&XDI(j2), &YDI(j2), &XDI(e2), &YDI(e2), &XDI(j1), &YDI(j1), &XDI(e1), &YDI(e1),
             &XMDI(j1), &YMDI(j1), &RDI(j1), np, xp, yp, db, kpk, kpu, kpi);
        *igr = 2;
    } else {
        kkk_(&XDI(j1), &YDI(j1), &XDI(e1), &YDI(e1), &XMDI(j1), &YMDI(j1), &RDI(j1), &XDI(j2),
             &YDI(j2), &XDI(e2), &YDI(e2), &XMDI(j2), &YMDI(j2), &RDI(j2), np, xp, yp, db, kpk,
             kpu, kpi);
    }
}

}  // namespace kont

extern "C" {

// The outer loops run over operand 1 and the inner ones over operand 2, with box tests dropping
// pairs before the intersect call. ista is 1 once a table limit is passed; with iblank at 1 or
// more the routine leaves with npu 0.
int psecvk_(integer *ista)
{
    *ista = 0;
    kont_.npu = 0;
    if (kont_.iblank >= 1) return 0;
    integer niv = 0;
    integer np, kpk[6], kpu[12], kpi[6];
    real xp[12], yp[12], db[12];
    const real *bx = kont_.xmnbu, *bX = kont_.xmxbu, *by = kont_.ymnbu, *bY = kont_.ymxbu;
    // boxcontour is called for the contours of operand 2 only. The box values of operand 1 are
    // read below as they stand, so they have to be set before this routine runs.
    for (integer i2 = LCOB(1) + 1; i2 <= LCOB(2); ++i2) boxcontour(i2);
    for (integer i1 = 1; i1 <= LCOB(1); ++i1) {
        if (!boxmeet(XMNCO(i1), XMXCO(i1), bx[1], bX[1], YMNCO(i1), YMXCO(i1), by[1], bY[1]))
            continue;
        // The box is widened by one unit on each side, so contours that only just miss each other
        // still reach the finer tests.
        real wxn = XMNCO(i1) - 1.f, wxx = XMXCO(i1) + 1.f, wyn = YMNCO(i1) - 1.f,
             wyx = YMXCO(i1) + 1.f;
        integer ncl = 0;
        for (integer i2 = LCOB(1) + 1; i2 <= LCOB(2); ++i2) {
            if (!boxmeet(XMNCO(i2), XMXCO(i2), wxn, wxx, YMNCO(i2), YMXCO(i2), wyn, wyx)) continue;
            // With ioutl above 1, contour pairs are also filtered by their two numbers. For ioutl
            // 4, JDPCOI values 2 and 3 add up to 5 and satisfy sum, while 2 and 2 satisfy eq.
            // IDPCOI and ifunct decide which of the two conditions counts.
            if (kont_.ioutl > 1) {
                bool same = IDPCOI(i1) == IDPCOI(i2);
                bool eq = JDPCOI(i1) == JDPCOI(i2);
                bool sum = JDPCOI(i1) + JDPCOI(i2) == kont_.ioutl + 1;
                bool take = (kont_.ifunct == 1 || kont_.ifunct == 2) ? (same ? sum : eq)
                                                                     : (same ? eq : sum);
                if (!take) continue;
            }
            // NRGW keeps the operand 2 contours that passed for contour i1, so the segment loop
            // below need not repeat the selection.
            NRGW(++ncl) = i2;
        }
        if (ncl == 0) continue;
        for (integer j1 = firstseg(i1); j1 <= LPCOI(i1); ++j1) {
            real sxn, sxx, syn, syx;
            segbox(j1, nextseg(j1, i1), sxn, sxx, syn, syx);
            if (!boxmeet(sxn, sxx, bx[1], bX[1], syn, syx, by[1], bY[1])) continue;
            sxn -= 1.f;
            sxx += 1.f;
            syn -= 1.f;
            syx += 1.f;
            for (integer l = 1; l <= ncl; ++l) {
                integer i2 = NRGW(l);
                if (!boxmeet(XMNCO(i2), XMXCO(i2), sxn, sxx, YMNCO(i2), YMXCO(i2), syn, syx))
                    continue;
                for (integer j2 = firstseg(i2); j2 <= LPCOI(i2); ++j2) {
                    if (KDI(j2) < 10) continue;
                    const segboxrec &t = sbox(j2);
                    if (!boxmeet(t.xmn, t.xmx, sxn, sxx, t.ymn, t.ymx, syn, syx)) continue;
                    integer igr;
                    intersect(j1, i1, j2, i2, &np, xp, yp, db, kpk, kpu, kpi, &igr);
                    if (np <= 0) continue;
                    integer ikr = 3 - igr;
                    kont_.nivm = 0;
                    for (integer k = 1; k <= np; ++k) {
                        if (kpk[k - 1] == 0 || kpk[k - 1] == 5) {
                            // A skipped point takes no row, and the event numbers from the second
                            // point after it drop by one. With np 4 and k 1, points 3 and 4 are
                            // lowered and point 2 keeps its number.
                            if (k + 3 <= np)
                                for (integer m = k + 2; m <= np; ++m) --kpi[m - 1];
                            continue;
                        }
                        // A full table is marked by npu standing one above KONT_MAXPC, together
                        // with ista 1.
                        if (kont_.npu >= KONT_MAXPC) {
                            kont_.npu = KONT_MAXPC + 1;
                            *ista = 1;
                            return 0;
                        }
                        integer n = ++kont_.npu;
                        // kpi counts from the start of one segment pair; niv shifts it past the
                        // numbers given to the pair before.
                        integer ev = kpi[k - 1] + niv;
                        if (ev > kont_.nivm) kont_.nivm = ev;
                        if (ev > KONT_MAXIV) {
                            *ista = 1;
                            return 0;
                        }
                        // The result arrays hold six values for the routine's first segment, then
                        // six for its second: point k = 2 sits at 1 and 7. igr and ikr send each
                        // half to the column of its operand.
                        integer o1 = k - 1, o2 = 6 + k - 1;
                        XPC(n, igr) = xp[o1];
                        YPC(n, igr) = yp[o1];
                        DBC(n, igr) = db[o1];
                        KPCU(n, igr) = kpu[o1];
                        XPC(n, ikr) = xp[o2];
                        YPC(n, ikr) = yp[o2];
                        DBC(n, ikr) = db[o2];
                        KPCU(n, ikr) = kpu[o2];
                        KPCK(n, 1) = KPCK(n, 2) = kpk[k - 1];
                        KPCI(n, 1) = KPCI(n, 2) = ev;
                        // Contour and segment indices go by operand, not by igr, because i1 and j1
                        // belong to operand 1 even after a swapped call.
                        KPCC(n, 1) = i1;
                        KPCC(n, 2) = i2;
                        KPCA(n, 1) = j1;
                        KPCA(n, 2) = j2;
                    }
                    niv = kont_.nivm;
                }
            }
        }
    }
    return 0;
}

}  // extern "C"
