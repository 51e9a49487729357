// End correction of an offset contour: merges coincident points and close
// neighbours that make small zigzags or sharp kinks, pass after pass.
#include "zqcontour.h"

#include <cmath>

extern "C" {

static inline bool curvelabel(shortint l) { return l == 14 || l == 10014; }

int encor1_(integer *koanf, integer *koend, integer *zqtot, real *x, real *y, shortint *ke,
            real *ds, real *c0, real *s0, real *tenco1, real *tenco2)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y}, C0{c0}, S0{s0};
    const real beta = 0.8661f;
    static integer a, i, ih, iv, ndel;
    a = *koanf;
    if (*koend - a + 1 < 2) return 0;
    for (;;) {
        // The directions are computed anew in each pass because the merges of the last pass moved
        // and removed points. The closing point stands for the start, so it takes the start's
        // direction.
        vekto4_(koanf, koend, koanf, zqtot, ke, x, y, c0, s0, ds);
        C0(*koend) = C0(a);
        S0(*koend) = S0(a);
        ndel = 0;
        for (i = a + 1; i <= *koend; ++i) {
            // The neighbours wrap round and skip the start a, which repeats the closing point:
            // after koend comes a + 1, and before a + 1 comes koend.
            ih = i < *koend ? i + 1 : a + 1;
            iv = i - 1 == a ? *koend : i - 1;
            if (ih == i) break;
            bool merge = false, coincide = false;
            // Differences below 0.5 round to 0, so 0.4 counts as coincident and 0.5 does not.
            if (std::lround(std::fabs(X(i) - X(ih))) == 0 && std::lround(std::fabs(Y(i) - Y(ih))) == 0) {
                coincide = true;
                bool same = (K(i) == 15 && K(ih) == 15) || (curvelabel(K(i)) && curvelabel(K(ih)));
                K(i) = same ? 14 : 13;
                X(i) = std::round(X(i));
                Y(i) = std::round(Y(i));
            } else if (K(i) == K(ih)) {
                real dx = std::fabs(X(i) - X(ih)), dy = std::fabs(Y(i) - Y(ih));
                if (K(i) == 13) {
                    // t1 and t2 are the turns at two successive points; a product of at most 0
                    // means they do not bend the same way, which is a zigzag.
                    real t1 = C0(iv) * S0(i) - S0(iv) * C0(i);
                    real t2 = C0(i) * S0(ih) - S0(i) * C0(ih);
                    merge = dx < *tenco1 && dy < *tenco1 && t1 * t2 <= 0.f;
                } else {
                    // The dot product compares the directions before and after the pair; below
                    // beta they differ by more than about 30 degrees.
                    merge = dx < *tenco2 && dy < *tenco2 &&
                            C0(iv) * C0(ih) + S0(iv) * S0(ih) < beta;
                    if (merge && K(i) == 15) K(i) = 14;
                }
                if (merge) {
                    X(i) = 0.5f * (X(i) + X(ih));
                    Y(i) = 0.5f * (Y(i) + Y(ih));
                }
            }
            if (coincide || merge) {
                integer at = ih - 1, one = 1;
                wgdam6_(&at, &one, x, y, ds, c0, s0, ke, zqtot);
                --*koend;
                ++ndel;
                // Deleting the point after the start moved point i down by one.
                if (ih < i) --i;
            }
        }
        // The loop never edits the start itself, so it is copied from the closing point to keep
        // the contour closed.
        X(a) = X(*koend);
        Y(a) = Y(*koend);
        if (ndel == 0 || *koend - a + 1 <= 2) break;
    }
    // Two points or fewer enclose nothing, so they are removed, and koend = a - 1 tells the caller
    // that the contour is empty.
    if (*koend - a + 1 <= 2) {
        integer at = a - 1, cnt = *koend - a + 1;
        wgdami_(&at, &cnt, x, y, ke, zqtot);
        *koend = a - 1;
    }
    return 0;
}

}  // extern "C"
