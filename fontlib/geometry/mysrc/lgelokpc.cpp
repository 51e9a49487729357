// The place on a ZQ outline nearest to a position: a chord or a point.
#include "zqedit.h"

#include <cmath>

extern "C" {

// Gives the distance in delta and, in inext, the kind of hit: -1 for a point, otherwise ipu is a
// chord and inext is 1 if its end is nearer than its start, else 0. If no point qualifies, ipu is
// 0.
int locmin_(integer *ipa, integer *ipe, shortint *ke, real *x, real *y, real *c0, real *s0,
            real *ds, real *xpu, real *ypu, real *delta, integer *ipu, integer *inext)
{
    static integer jp, jp0, prv, src, chord, cnext;
    static real best, bestc, dx, dy, d2, cs, ss, len, vx, vy, proj, perp;
    static bool found;
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y}, C0{c0}, S0{s0}, DS{ds};
    // best holds a squared distance, bestc a plain one; they are compared only after the root is
    // taken.
    best = 1e9f;
    jp0 = 0;
    found = false;
    bestc = 0.f;
    chord = 0;
    cnext = 0;
    for (jp = *ipa + 1; jp <= *ipe; ++jp) {
        if (K(jp) < 0) continue;
        dx = *xpu - X(jp);
        dy = *ypu - Y(jp);
        d2 = dx * dx + dy * dy;
        if (d2 < best) {
            best = d2;
            jp0 = jp;
        }
        // Points with negative labels are no ends of a chord, so the chord starts one point
        // earlier.
        prv = K(jp - 1) < 0 && jp - 2 >= *ipa ? jp - 2 : jp - 1;
        if (K(jp) == 14 || K(jp - 1) == 14) {
            src = (K(jp) == 14 && K(jp - 1) < 0 && jp - 2 >= *ipa) ? jp - 2 : jp - 1;
            cs = C0(src);
            ss = S0(src);
            len = DS(src);
        } else {
            vekto_(&X(prv), &Y(prv), &X(jp), &Y(jp), &len, &cs, &ss);
        }
        vx = *xpu - X(prv);
        vy = *ypu - Y(prv);
        proj = vx * cs + vy * ss;
        // A chord counts only if the foot of the perpendicular falls on it. For (0, 0) to (100, 0)
        // and position (30, 4), proj is 30 and perp 4, so the chord wins with delta 4 and inext 0.
        if (proj >= 0.f && proj <= len) {
            perp = std::fabs(vx * ss - vy * cs);
            if (!found || perp < bestc) {
                found = true;
                bestc = perp;
                chord = jp - 1;
                cnext = d2 < vx * vx + vy * vy ? 1 : 0;
            }
        }
    }
    *delta = std::sqrt(best);
    if (found && bestc <= *delta) {
        *ipu = chord;
        *delta = bestc;
        *inext = cnext;
    } else {
        *ipu = jp0;
        *inext = -1;
    }
    return 0;
}

int lgelokpc_(shortint *k, real *x, real *y, real *c0, real *s0, real *ds, shortint *khead,
              real *xx, real *yy, integer *ipu, integer *icon, integer *found, integer *ista)
{
    static integer ncont, n, ic, idreh, ilage, a, e, st, ip, inx;
    static real best, d;
    *ipu = *icon = *found = 0;
    *ista = 0;
    contsdigs_(khead, &ncont, &n);
    // Above any distance locmin_ returns, which is at most the root of 1e9, about 31623.
    best = 4e7f;
    for (ic = 1; ic <= ncont; ++ic) {
        zq4poi_(khead, &ic, &idreh, &ilage, &a, &e, &st);
        if (st || e <= a) continue;
        ip = 0;
        locmin_(&a, &e, k, x, y, c0, s0, ds, xx, yy, &d, &ip, &inx);
        // On equal distances the earlier contour is kept.
        if (ip > 0 && d < best) {
            best = d;
            *ipu = ip;
            *icon = ic;
        }
    }
    if (*ipu == 0) {
        *icon = 0;
        *ista = 1;
        return 0;
    }
    *found = 1;
    return 0;
}

}  // extern "C"
