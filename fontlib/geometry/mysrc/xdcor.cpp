// The cut points (label 113) of the X- and I-disconnectors become corners, or
// curve points where the neighbour on their curve side is one; straight-line
// points are removed afterwards.
#include "zqdisco.h"

extern "C" {

int xdcor_(integer *zqtot, shortint *k, real *x, real *y)
{
    ZqA1<shortint> K{k};
    if (*zqtot < 4) return 0;
    for (integer a = 1; a <= *zqtot;) {
        integer e = a + 1;
        while (e <= *zqtot && K(e) != 12) ++e;
        --e;
        if (e > a) {
            integer lanf = 1;
            if (K(e) == 113) {
                integer run = 1;
                for (integer i = a + 1; i < e && K(i) == 113; ++i) ++run;
                if (run % 2 == 1) lanf = 0;
            }
            for (integer i = a; i <= e; ++i) {
                const shortint lab = i == a ? K(e) : K(i);
                if (lab != 113) continue;
                shortint nl = 13;
                if (lanf) {
                    const integer pv = i == a ? e - 1 : i - 1;
                    const shortint pl = pv == a ? K(e) : K(pv);
                    if (pl == 14) nl = 14;
                } else {
                    const integer sv = i == e ? a + 1 : i + 1;
                    if (K(sv) == 14) nl = 14;
                }
                if (i == a) K(e) = nl; else K(i) = nl;
                lanf = 1 - lanf;
            }
            integer ka = a, ke = e;
            fluger_(zqtot, &ka, &ke, k, x, y);
            e = ke;
        }
        a = e + 1;
    }
    return 0;
}

}  // extern "C"
