// The overlap of a straight cut: one of the two new cut edges (labels 113)
// is moved across the cut by the overlap onto the other piece's outline.
#include <cmath>

#include "paraguide.h"
#include "zqdisco.h"

namespace {

// Working values (static, as the numeric routines keep them).
struct UelapiState {
    integer edge[2], first[2], last[2], side[2];
    integer is[10];
    real xs[10], ys[10];
};
UelapiState uel;

}  // namespace

extern "C" {

void uelapi_reset(void) { uel = UelapiState{}; }

int uelapi_(integer *zqtot, shortint *k, real *x, real *y, real *c, real *s, real *g, real *c0,
            real *s0, real *ds, real *c12, real *s12, real *dover, integer *ista)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    integer n = *zqtot;
    if (n < 4) return 0;
    *ista = 0;
    uel = UelapiState{};
    integer ne = 0;
    auto sideAt = [&](integer i, integer a, integer e) {
        const integer pv = i == a ? e - 1 : i - 1;
        real d, cj, sj;
        vekto_(&X(pv), &Y(pv), &X(i), &Y(i), &d, &cj, &sj);
        return (integer)(*c12 * sj - *s12 * cj > 0 ? 1 : 0);
    };
    // contours: a..e with e the closing copy
    integer firstContourEnd = 0;
    for (integer a = 1; a <= n && ne < 2;) {
        integer e = a + 1;
        while (e <= n && K(e) != 12) ++e;
        --e;
        for (integer i = a; i < e; ++i) {
            const shortint lab = i == a ? K(e) : K(i);
            if (lab != 113) continue;
            if (i != a) {
                if (K(i + 1) != 113) {
                    *ista = 1;
                    return 0;
                }
            } else {
                if (K(a + 1) != 113 && K(e - 1) != 113) {
                    *ista = 1;
                    return 0;
                }
                if (K(e - 1) == 113) continue;  // the second end of the contour's last edge
            }
            uel.edge[ne] = i;
            uel.first[ne] = a;
            uel.last[ne] = e;
            uel.side[ne] = sideAt(i, a, e);
            ++ne;
            break;
        }
        if (ne == 1 && firstContourEnd == 0) firstContourEnd = e;
        a = e + 1;
    }
    if (ne == 1) {
        // both edges on one contour
        const integer a = uel.first[0], e = uel.last[0];
        for (integer i = uel.edge[0] + 2; i <= e - 1; ++i)
            if (K(i) == 113 && K(i + 1) == 113) {
                uel.edge[1] = i;
                uel.first[1] = a;
                uel.last[1] = e;
                uel.side[1] = 1 - uel.side[0];
                ne = 2;
                break;
            }
    }
    if (ne < 2) {
        *ista = 2;
        return 0;
    }
    if (uel.side[0] == uel.side[1]) {
        *ista = 3;
        return 0;
    }
    // The edge of side 0 moves, to the right of the cut direction.  For a
    // cut through a wall (a counter joined to its outer contour) the sides
    // then overlap; for a joint across a gap between two contours the strip
    // runs against them (winding -1), painted by either fill rule.
    const int mv = uel.side[0] == 0 ? 0 : 1, tg = 1 - mv;
    // both ends of both edges become corners
    for (int j = 0; j < 2; ++j) {
        const integer i = uel.edge[j], a = uel.first[j], e = uel.last[j];
        if (i == a) K(e) = 13; else K(i) = 13;
        if (i + 1 == e) K(e) = 13; else K(i + 1) = 13;
    }
    const integer m = uel.edge[mv];
    real ax = X(m) + *dover * *s12, ay = Y(m) - *dover * *c12;
    real bx = X(m + 1) + *dover * *s12, by = Y(m + 1) - *dover * *c12;
    integer ta = uel.first[tg], te = uel.last[tg], lix = 10, nx = 0, st = 0;
    wankko_(&ta, &te, k, x, y, c, s, g, c0, s0, ds);
    lksnit_(k, x, y, c, s, g, &ta, &te, &ax, &ay, &bx, &by, uel.is, uel.xs, uel.ys, &lix, &nx, &st);
    if (st != 0 || nx < 2) {
        *ista = 4;
        return 0;
    }
    // two new points behind m
    for (integer i = n; i > m; --i) {
        K(i + 2) = K(i);
        X(i + 2) = X(i);
        Y(i + 2) = Y(i);
    }
    n += 2;
    K(m + 1) = K(m + 2) = 13;
    integer i1, i2;
    real d1, d2;
    punext_(&X(m), &Y(m), uel.xs, uel.ys, &nx, &i1, &d1);
    punext_(&X(m + 3), &Y(m + 3), uel.xs, uel.ys, &nx, &i2, &d2);
    if (i1 == i2) {
        for (integer i = m + 1; i <= n - 2; ++i) {
            K(i) = K(i + 2);
            X(i) = X(i + 2);
            Y(i) = Y(i + 2);
        }
        *ista = 5;
        return 0;
    }
    real d, cc1, ss1, cc2, ss2;
    vekto_(&X(m), &Y(m), &X(m + 3), &Y(m + 3), &d, &cc1, &ss1);
    vekto_(&uel.xs[i1 - 1], &uel.ys[i1 - 1], &uel.xs[i2 - 1], &uel.ys[i2 - 1], &d, &cc2, &ss2);
    const bool swap = cc1 * cc2 < 0 || ss1 * ss2 < 0;
    const integer f = swap ? i2 : i1, l = swap ? i1 : i2;
    X(m + 1) = uel.xs[f - 1];
    Y(m + 1) = uel.ys[f - 1];
    X(m + 2) = uel.xs[l - 1];
    Y(m + 2) = uel.ys[l - 1];
    const integer a = uel.first[mv], e = uel.last[mv] + 2;
    const integer pm = m == a ? e - 1 : m - 1;
    const shortint lm = K(pm) == 14 ? 14 : 13;
    if (m == a) K(e) = lm; else K(m) = lm;
    const integer sm = m + 3 == e ? a + 1 : m + 4;
    K(m + 3) = K(sm) == 14 ? 14 : 13;
    *zqtot = n;
    return 0;
}

}  // extern "C"
