// Flat curve finder of ZQ outlines: curve segments that make no single bend
// (almost straight, S-shaped, or leaving the chord too steeply) are printed
// and marked with code 0.  Nothing is changed.
#include "zqimprove.h"

#include <cstring>

namespace {

struct DispoiWork {
    integer m, prev, last;
    shortint p, q, n;
} dw;

}  // namespace

extern "C" {

int dispoi_c_(real *px, real *py, integer *pMarkShape, integer *iTotal, integer *iIndex,
              integer *zqtot, shortint *k, real *x, real *y, real *c, real *s, real *g, real *c0,
              real *s0, real *ds)
{
    (void)ds;
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y}, C{c}, S{s}, G{g}, C0{c0}, S0{s0};
    const integer n = *zqtot;
    // Segment i -> i+1 is flat: no single bend against its chord.  A corner
    // at its end gives the arriving direction from g.
    auto flat = [&](integer i, bool corner) {
        real ce = C(i + 1), se = S(i + 1);
        if (corner && i >= 2) ce = G(i - 1), se = G(i);
        real sa1, sa2, ca1, ca2;
        integer idreh;
        drazq4_(&C0(i), &S0(i), &C(i), &S(i), &ce, &se, &sa1, &sa2, &ca1, &ca2, &idreh);
        return idreh == 0;
    };
    auto mark = [&](integer i) { MarkPoints(px, py, pMarkShape, iTotal, iIndex, X(i), Y(i), 0); };
    auto report = [&](integer i) {
        mark(i);
        improvemsg_("flat curve at dig %d", (int)i);
    };
    for (dw.m = 2; dw.m <= n; ++dw.m) {
        const integer m = dw.m;
        if (K(m) == 12) continue;
        dw.prev = m - 1;
        if (K(m - 1) == 12) {
            // The closing point repeats the start: it stands for the previous point.
            dw.last = m;
            while (dw.last < n && K(dw.last + 1) != 12) ++dw.last;
            dw.prev = dw.last;
        }
        dw.p = K(dw.prev);
        dw.q = K(m);
        dw.n = m < n ? K(m + 1) : 0;
        const shortint p = dw.p, q = dw.q, nx = dw.n;
        bool done = false;
        if (m < n && q == 14) {
            // row: 1 report prev + "digs", 2 report prev + "dig %d, %d", 3 report
            // prev and m, 4 "dig %d, %d" only, 5 report m; corner: the second
            // segment ends at a corner.
            int row = 0;
            bool corner = false;
            if (p == 14 && nx == 14) row = 1;
            else if (p == 14 && nx == 15) row = 2;
            else if (p == 14 && nx == 13) row = 2, corner = true;
            else if (p == 15 && (nx == 14 || nx == 15)) row = 2;
            else if (p == 15 && nx == 13) row = 3, corner = true;
            else if (p == 13 && (nx == 14 || nx == 15)) row = 4;
            else if (p == 13 && nx == 13) row = 5, corner = true;
            if (row && flat(m - 1, false) && flat(m, corner)) {
                done = true;
                if (row <= 3) report(dw.prev);
                if (row == 3 || row == 5) {
                    report(m);
                } else {
                    mark(m);
                    mark(m + 1);
                    improvemsg_(row == 1 ? "flat curve at digs %d, %d" : "flat curve at dig %d, %d",
                                (int)m, (int)(m + 1));
                }
            }
        }
        if (done) continue;
        const bool look = (p == 14 && (q == 14 || q == 15 || q == 13)) || (p == 15 && q == 14) ||
                          (p == 13 && q == 14);
        if (look && flat(m - 1, q == 13)) {
            report(dw.prev);
            report(m);
        }
    }
    return 0;
}

void dispoi_reset(void) { std::memset(&dw, 0, sizeof dw); }

}  // extern "C"
