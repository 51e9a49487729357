// Clean-up after an offset pass: tangent points without a curve beside them
// become corners, nearly collinear corner points go, and contours of small
// area are deleted.
#include "zqcontour.h"

#include <cmath>

extern "C" {

// Edits one outline in place, with ke, x and y as parallel 1-based arrays and zqtot as the running
// point count. impk3_ chains the passes: point codes first, then single points, then whole
// contours, so the area test sees the thinned shape. The first two passes refill the contour
// starts in nk and give up if that fails. The two deleting passes step from contour to contour
// with nkon_ and take their limits from the shared kopar_.
int tancor_(shortint *ke, integer *zqtot, integer *komax, integer *nk, integer *ista)
{
    ZqA1<shortint> K{ke};
    ZqA1<integer> NK{nk};
    static integer koanz;
    fillnk_(ke, zqtot, komax, &koanz, nk, ista);
    if (*ista != 0) return 0;
    for (integer c = 1; c <= koanz; ++c) {
        integer a = NK(c), e = c < koanz ? NK(c + 1) - 1 : *zqtot;
        for (integer i = a + 1; i <= e; ++i) {
            // The start point a is left out of the ring because the end point e closes the contour
            // on it: with a = 1 and e = 5, point 2 has neighbours 5 and 3, and point 5 has 4 and
            // 2.
            integer iv = i - 1 == a ? e : i - 1, ih = i == e ? a + 1 : i + 1;
            if (ih > e) continue;
            auto line = [&](integer j) { return K(j) == 13 || K(j) == 15; };
            // A point recoded to 13 still counts as a line neighbour, so the order of the walk
            // does not affect the result.
            if (K(i) == 15 && line(iv) && line(ih)) K(i) = 13;
        }
    }
    return 0;
}

int etx_(integer *zqtot, real *x, real *y, shortint *ke, integer *nk, integer *komax,
         integer *ista)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y};
    static integer koanz, koanf, koend, last;
    fillnk_(ke, zqtot, komax, &koanz, nk, ista);
    if (*ista != 0) return 0;
    const real tetx = kopar_.tetx;
    last = 0;
    koanf = 0;
    while (last < *zqtot) {
        nkon_(&last, zqtot, ke, &koanf, &koend);
        if (koanf <= last) break;
        if (koend - koanf + 1 > 3) {
            integer i = koanf + 1;
            while (i <= koend) {
                integer ih = i == koend ? koanf + 1 : i + 1, iv = i - 1 == koanf ? koend : i - 1;
                if (K(i) == 14 || K(ih) == 14 || K(iv) == 14 || koend - koanf + 1 <= 3) {
                    ++i;
                    continue;
                }
                real dist, c1, s1;
                vekto_(&X(iv), &Y(iv), &X(ih), &Y(ih), &dist, &c1, &s1);
                real distq = c1 * (Y(i) - Y(ih)) - s1 * (X(i) - X(ih));
                real distl = c1 * (X(ih) - X(i)) + s1 * (Y(ih) - Y(i));
                // With iv at (0, 0), ih at (10, 0), i at (4, 0.3) and tetx 0.5, distq is 0.3 and
                // distl is 6, so the point goes. At (9.8, 0.3) distl is only 0.2 and it stays.
                if (std::fabs(distq) <= tetx && distl > tetx && distl < dist) {
                    integer at = i - 1, one = 1;
                    wgdami_(&at, &one, x, y, ke, zqtot);
                    // i stays put, since the following point has moved into its place.
                    --koend;
                } else {
                    ++i;
                }
            }
            // The old end point may be gone, so the start is set onto the present end to keep the
            // contour closed.
            X(koanf) = X(koend);
            Y(koanf) = Y(koend);
            stpcor_(&koanf, &koend, ke, x, y);
        }
        last = koend;
    }
    return 0;
}

int areax_(shortint *ke, real *x, real *y, integer *zqtot, integer *ista)
{
    static integer last, koanf, koend;
    *ista = 0;
    last = 0;
    koanf = 0;
    while (last < *zqtot) {
        nkon_(&last, zqtot, ke, &koanf, &koend);
        if (koanf <= last) break;
        real a;
        integer st;
        area_(x, y, &koanf, &koend, &a, &st);
        if (st != 0) {
            *ista = 1;
        } else if (a < kopar_.tareax) {
            integer at = koanf - 1, cnt = koend - koanf + 1;
            wgdami_(&at, &cnt, x, y, ke, zqtot);
            // The next contour now begins at koanf, so the search resumes just before it.
            last = koanf - 1;
            continue;
        }
        last = koend;
    }
    return 0;
}

int impk3_(integer *zqtot, shortint *ke, real *x, real *y, integer *zqmax2, real *xx, real *yy,
           shortint *keke, real *c, real *s, real *g, integer *komax, integer *nk)
{
    (void)zqmax2, (void)xx, (void)yy, (void)keke, (void)c, (void)s, (void)g;
    integer st;
    tancor_(ke, zqtot, komax, nk, &st);
    if (st != 0) return 0;
    etx_(zqtot, x, y, ke, nk, komax, &st);
    if (st != 0) return 0;
    areax_(ke, x, y, zqtot, &st);
    return 0;
}

}  // extern "C"
