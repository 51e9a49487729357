// Contouring of ZQ outlines: up to six passes of offset contours around the
// contours of an outline, each pass offset, untangled, merged and cleaned,
// then the result's header with the nesting of its curves and the rotation
// rule (filled contours clockwise, holes counter-clockwise).
#include "zqcontour.h"

#include <cmath>

extern "C" {

// Closes an open contour by retracing it: its n points are followed by the same points in reverse
// and a closing copy of the start, n + 1 points more. A B C becomes A B C C' B A' A. A contour
// whose ends coincide, which includes a single point, is left as it is.
int zurueck_(integer *koanf, integer *koend, integer *zqtot, shortint *k, real *x, real *y,
             integer *lkxy, integer *ista)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    *ista = 0;
    integer a = *koanf, e = *koend, n = e - a + 1;
    if (n <= 0 || (X(a) == X(e) && Y(a) == Y(e))) return 0;
    // The check stands before the first write, so with ista = 1 the outline is unchanged.
    if (*zqtot + n + 1 > *lkxy) {
        *ista = 1;
        return 0;
    }
    K(e) = 13;
    // The tail moves up from the top down; an ascending loop would overwrite points not yet moved.
    for (integer p = *zqtot; p > e; --p) {
        K(p + n + 1) = K(p), X(p + n + 1) = X(p), Y(p + n + 1) = Y(p);
    }
    for (integer q = 0; q < n; ++q) {
        K(e + 1 + q) = K(e - q), X(e + 1 + q) = X(e - q), Y(e + 1 + q) = Y(e - q);
    }
    // The copy brought the start's own label along, but inside the contour this point has to be a
    // corner like the far end.
    K(e + n) = 13;
    K(e + n + 1) = 13, X(e + n + 1) = X(a), Y(e + n + 1) = Y(a);
    // The way back runs 2 units to the left of the way out at both ends.
    real d, cs, sn;
    if (n >= 2) {
        vekto_(&X(e - 1), &Y(e - 1), &X(e), &Y(e), &d, &cs, &sn);
        X(e + 1) -= 2.f * sn, Y(e + 1) += 2.f * cs;
        vekto_(&X(a), &Y(a), &X(a + 1), &Y(a + 1), &d, &cs, &sn);
        X(e + n) -= 2.f * sn, Y(e + n) += 2.f * cs;
    }
    *zqtot += n + 1;
    *koend += n + 1;
    return 0;
}

// Runs one offset pass in place; head[7] carries the point count in and out. The work values are
// static, so calls must not overlap. A result without points counts as failure.
int lgcn_(shortint *ke, real *x, real *y, integer *lkxy, real *c, real *s, real *g, real *c0,
          real *s0, real *ds, shortint *khead, real *head, integer *skip_hiddenlines,
          integer *ista)
{
    static integer zqmax, zqmax2, zqtot, zqtot2, komax, koanz, nordm, ipos, st;
    static real h[6], hh[6];
    *ista = 0;
    // The arrays are split into a data half and a work half: lkxy = 12000 gives 6000 points for
    // each, and from 20000 on the limit stays at 10000. The input has to fit one half.
    zqmax = *lkxy / 2 < 10000 ? *lkxy / 2 : 10000;
    zqmax2 = zqmax;
    zqtot = (integer)std::lround(head[7]);
    if (zqtot > zqmax) {
        *ista = 1;
        return 0;
    }
    komax = 1000;
    shortint *keke = ke + zqmax;
    real *xx = x + zqmax, *yy = y + zqmax;
    for (int w = 0; w < 6; ++w) h[w] = hh[w] = 0.f;
    // Holes go directly behind their filled contour, as the overlap removal
    // takes them; the levels are kept per contour.
    tbbilkhead_(&zqmax, &zqtot, x, y, ke, &zqmax2, xx, yy, keke, &komax, &koanz, vecom4_.nk,
                &nordm, vecom4_.nord, khead, &st);
    if (st != 0) {
        *ista = 1;
        return 0;
    }
    // The pass works on a header of its own with room for komax contours
    // (splitting may add contours beyond the caller's header).
    static shortint khwork[6 * 1000 + 2];
    integer lk = 6 * komax + 2;
    fkhzq_(ke, x, y, &zqtot, khwork, &lk, &st);
    if (st != 0) {
        *ista = 1;
        return 0;
    }
    kont1_(&zqmax, &zqtot, ke, x, y, h, &zqmax2, &zqtot2, keke, xx, yy, hh, ds, c0, s0, c, s, g,
           vecom4_.dx, vecom4_.dy, vecom4_.rad, &koanz, khwork, &komax, vecom4_.nord, vecom4_.nkk,
           ista, &ipos);
    if (*ista != 0) return 0;
    if (kopar_.p1 < 10.f && kopar_.p2 < 10.f) {
        // tareax is shared state: it is 100 for this one areax_ call, when both distances are
        // under 10, and is put back for the steps and passes that follow.
        real keep = kopar_.tareax;
        kopar_.tareax = 100.f;
        areax_(ke, x, y, &zqtot, &st);
        kopar_.tareax = keep;
    }
    if (kopar_.loopex == 1 || kopar_.loopex > 3) {
        if (*skip_hiddenlines != 1) {
            integer nanz = koanz;
            slauf4_(h, &zqmax, &zqtot, ke, x, y, &zqmax2, &zqtot2, keke, xx, yy, c, s, g, c0, s0, ds,
                    &nanz, vecom4_.nord, vecom4_.nkk, ista);
            if (*ista != 0) return 0;
        }
        if (zqtot > 0)
            impk3_(&zqtot, ke, x, y, &zqmax2, xx, yy, keke, c, s, g, &komax, vecom4_.nk);
    }
    head[7] = (real)zqtot;
    if (zqtot <= 0) {
        head[7] = 0.f;
        *ista = 1;
    }
    return 0;
}

// Each pass starts again from the selected input contours, not from the preceding result, and puts
// its own result into kneu behind the earlier ones. khead must stay the input header until the
// last append, which looks up the contour ranges there; the passes use kheadtmp.
int winzqcn_(shortint *kalt, real *xalt, real *yalt, shortint *kneu, real *xneu, real *yneu,
             real *c, real *s, real *g, real *c0, real *s0, real *ds, integer *maxpkt, real *head,
             shortint *khead, shortint *kheadtmp, integer *lkhead, real *rea, integer *lorigin,
             integer *iecke, integer *skip_hiddenlines, integer *ista, integer *lsave)
{
    ZqA1<real> REA{rea};
    ZqA1<integer> LS{lsave};
    cnkopar_(*iecke);
    *ista = 0;
    // The first two header words give its length in base 2048, and a contour takes six words:
    // length 20 gives (20 - 2) / 6 = 3 contours.
    integer ncont = (2048 * khead[0] + khead[1] - 2) / 6, total = 0;
    const real fx = REA(13), fy = REA(14);
    // Appends input contour ic scaled by the factors; false when full.
    auto append = [&](integer ic, integer &a, integer &e) {
        integer idreh, ilage, ka, kb, st;
        zq4poi_(khead, &ic, &idreh, &ilage, &ka, &kb, &st);
        if (st != 0) return false;
        integer n = kb - ka + 1;
        if (total + n > *maxpkt) return false;
        for (integer p = 0; p < n; ++p) {
            kneu[total + p] = kalt[ka - 1 + p];
            xneu[total + p] = xalt[ka - 1 + p] * fx;
            yneu[total + p] = yalt[ka - 1 + p] * fy;
        }
        a = total + 1;
        total += n;
        e = total;
        return true;
    };
    for (integer j = 1; j <= 6; ++j) {
        real dx = REA(j), dy = REA(6 + j);
        if (dx == 0.f && dy == 0.f) continue;
        kopar_.p1 = std::fabs(dx);
        kopar_.p2 = std::fabs(dy);
        kopar_.p4 = dx < 0.f ? -1.f : 1.f;
        integer first = total;
        for (integer ic = 1; ic <= ncont; ++ic) {
            if (LS(ic) == 0) continue;
            integer a, e;
            if (!append(ic, a, e)) {
                *ista = 1;
                return 0;
            }
            // The contour just appended is the last one, so zurueck_ has no tail to move and total
            // grows with it.
            zurueck_(&a, &e, &total, kneu, xneu, yneu, maxpkt, ista);
            if (*ista != 0) return 0;
        }
        integer n = total - first, st;
        if (n == 0) continue;
        head[7] = (real)n;
        fkhzq_(kneu + first, xneu + first, yneu + first, &n, kheadtmp, lkhead, &st);
        if (st != 0) {
            *ista = 1;
            return 0;
        }
        integer room = *maxpkt - first;
        lgcn_(kneu + first, xneu + first, yneu + first, &room, c + first, s + first, g + first,
              c0 + first, s0 + first, ds + first, kheadtmp, head, skip_hiddenlines, ista);
        if (*ista != 0) return 0;
        // The pass may leave more or fewer points than the n it was given, so total is set anew
        // before anything else is appended.
        total = first + (integer)std::lround(head[7]);
    }
    for (integer ic = 1; ic <= ncont; ++ic) {
        // Unselected contours are copied in any case, selected ones only when lorigin is nonzero.
        if (LS(ic) != 0 && *lorigin == 0) continue;
        integer a, e;
        if (!append(ic, a, e)) {
            *ista = 1;
            return 0;
        }
    }
    integer st;
    fkhzqgenau_(kneu, xneu, yneu, &total, khead, lkhead, &st);
    if (st != 0) {
        *ista = st;
        return 0;
    }
    head[7] = (real)total;
    ZqA1<shortint> H{khead};
    integer nres = (2048 * H(1) + H(2) - 2) / 6;
    for (integer ic = 1; ic <= nres; ++ic) {
        integer rot = H(6 * ic - 1);
        if (rot == 0) continue;
        // An even level wants rotation -1, an odd one 1. With rot = 1 at level 2 the points are
        // reversed and the header entry becomes -1, so that both agree; rot = 0 is skipped above.
        integer want = H(6 * ic) % 2 == 0 ? -1 : 1;
        if (rot == want) continue;
        integer idreh, ilage, a, e;
        zq4poi_(khead, &ic, &idreh, &ilage, &a, &e, &st);
        if (st != 0) continue;
        umdre_(&a, &e, kneu, xneu, yneu);
        H(6 * ic - 1) = (shortint)-rot;
    }
    return 0;
}

}  // extern "C"
