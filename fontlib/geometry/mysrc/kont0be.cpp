// The offset step of the contouring for one distance pair: every closed
// contour offset, repaired and untangled, then small contours, overlaps and
// superfluous points removed.
#include "zqcontour.h"

#include <cmath>

extern "C" {

// Drops a contour too small to survive an inward offset. The result comes back only through koend:
// a value one below koanf means the contour is gone, and kontloop tests for exactly that.
int nekon_(integer *zqtot, shortint *ke, real *x, real *y, real *c, real *s, real *g,
           integer *koanf, integer *koend, integer *konum)
{
    (void)konum;
    // Positions are 1-based and inclusive, so koanf 5 and koend 9 give n = 5. An empty range
    // returns with koend unchanged.
    integer a = *koanf, n = *koend - a + 1;
    if (n <= 0) return 0;
    real xmin, xmax, ymin, ymax;
    // The plain C pointers need a - 1 to reach the contour's first point.
    weite4_(ke + a - 1, x + a - 1, &n, &xmin, &xmax);
    weite4_(ke + a - 1, y + a - 1, &n, &ymin, &ymax);
    // Both sides move inward, so the contour needs more than twice the offset in each direction.
    // With p1 = 5, a width of 10 is already removed, however tall the contour is.
    if (xmax - xmin <= 2.f * kopar_.p1 || ymax - ymin <= 2.f * kopar_.p2) {
        integer at = a - 1;
        wgdam6_(&at, &n, x, y, c, s, g, ke, zqtot);
        *koend = a - 1;
    }
    return 0;
}

}  // extern "C"

extern "C" {

// The contour loop of kont1be_ (fit stops) and kont1_ (ZQ engine).
static void kontloop(bool fitstops, integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y,
                     real *h, integer *zqmax2, integer *zqtot2, shortint *keke, real *xx, real *yy,
                     real *hh, real *ds, real *c0, real *s0, real *c, real *s, real *g, real *dx,
                     real *dy, real *rad, integer *koanz, shortint *khead, integer *komax,
                     integer *nord, integer *nkk, integer *ista, integer *ipos)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y};
    ZqA1<integer> NO{nord}, NKK{nkk};
    // These locals are static and go to the helpers by address, so two runs of this loop must not
    // overlap.
    static integer icon, kolauf, idx, idreh, ilage, koanf, koend, st, koanzt;
    static real drehh, faktt;
    *ista = 0;
    *ipos = 0;
    kolauf = 0;
    for (icon = 1; icon <= *koanz; ++icon) {
        // icon counts the contours as they were on entry, while idx is the place in the current
        // header. If contour 1 splits into three, kolauf becomes 2 and contour 2 is looked up at
        // 4; if contour 1 vanishes, kolauf is -1 and contour 2 is looked up at 1.
        idx = icon + kolauf;
        zq4poi_(khead, &idx, &idreh, &ilage, &koanf, &koend, &st);
        if (st != 0) {
            *ista = 1;
            return;
        }
        NKK(icon) = koanf;
        koanzt = 1;
        // Closed means at least four points with first and last exactly equal, so a triangle with
        // its repeated start just qualifies. Other contours pass through without offset, and
        // koanzt stays 1 for them.
        bool closed = koend - koanf + 1 > 3 && X(koanf) == X(koend) && Y(koanf) == Y(koend);
        if (closed) {
            // The parity of nord gives the offset its sign: even is +1, odd is -1. With p4 = 1 the
            // odd contours take the size test of nekon_, with p4 = -1 the even ones.
            faktt = NO(icon) % 2 == 0 ? 1.f : -1.f;
            integer num = icon;
            if (faktt * kopar_.p4 < 0.f) nekon_(zqtot, ke, x, y, c, s, g, &koanf, &koend, &num);
            if (koend < koanf) {
                koanzt = 0;
            } else {
                // The sense of rotation is measured afresh and replaces the one from the header.
                // If that fails, it is taken as positive.
                drsinn_(ke, x, y, &koanf, &koend, &drehh, &st);
                if (st != 0) drehh = 1.f;
                idreh = drehh < 0.f ? -1 : 1;
                // With both offsets zero this part is skipped, but slauf_ below still runs.
                if (kopar_.p1 != 0.f || kopar_.p2 != 0.f) {
                    if (fitstops)
                        xykonh10014_(zqmax, zqtot, ke, x, y, ds, c0, s0, c, s, g, &koanf, &koend,
                                     &drehh, &faktt, ista);
                    else
                        xykonh_(zqmax, zqtot, ke, x, y, ds, c0, s0, c, s, g, &koanf, &koend, &drehh,
                                &faktt, ista);
                    if (fitstops) {
                        // Label 10014 is only temporary and must be back to 14 before encor1_ and
                        // slauf_ see the contour. Once the table holds 10000 entries, further
                        // points are still relabelled but not recorded.
                        for (integer p = koanf; p <= koend; ++p) {
                            if (K(p) != 10014) continue;
                            K(p) = 14;
                            if (fitstop_.fillfitstop < 10000) {
                                fitstop_.xfitstop[fitstop_.fillfitstop] = X(p);
                                fitstop_.yfitstop[fitstop_.fillfitstop] = Y(p);
                                ++fitstop_.fillfitstop;
                            }
                        }
                    }
                    if (*ista != 0) return;
                    encor1_(&koanf, &koend, zqtot, x, y, ke, ds, c0, s0, &kopar_.tenco1,
                            &kopar_.tenco2);
                }
                // The range is tested again because the offset and repair steps get koend by
                // address and may leave nothing.
                if (koend >= koanf) {
                    ilage = NO(icon);
                    slauf_(zqmax, zqtot, ke, x, y, h, zqmax2, zqtot2, keke, xx, yy, hh, ds, c0, s0,
                           c, s, g, dx, dy, rad, &idreh, &ilage, &icon, &koanf, &koend, komax,
                           &koanzt, nkk, ista);
                    if (*ista != 0) return;
                } else {
                    koanzt = 0;
                }
            }
        }
        // The header counts what the labels now hold; it has room for komax contours.
        integer n12 = 0;
        for (integer p = 1; p <= *zqtot; ++p) n12 += K(p) == 12;
        if (n12 > *komax) {
            *ista = 1;
            return;
        }
        // The header must be rebuilt in every pass, since the next zq4poi_ call reads the shifted
        // positions from it.
        khupd4_(ke, zqtot, khead);
        if (koanzt > 1) kolauf += koanzt - 1;
        else if (koanzt == 0) kolauf -= 1;
    }
}

int kont1be_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *h,
             integer *zqmax2, integer *zqtot2, shortint *keke, real *xx, real *yy, real *hh,
             real *ds, real *c0, real *s0, real *c, real *s, real *g, real *dx, real *dy, real *rad,
             integer *koanz, shortint *khead, integer *komax, integer *nord, integer *nkk,
             integer *ista, integer *ipos)
{
    kontloop(true, zqmax, zqtot, ke, x, y, h, zqmax2, zqtot2, keke, xx, yy, hh, ds, c0, s0, c, s, g,
             dx, dy, rad, koanz, khead, komax, nord, nkk, ista, ipos);
    return 0;
}

int kont1_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *h,
           integer *zqmax2, integer *zqtot2, shortint *keke, real *xx, real *yy, real *hh,
           real *ds, real *c0, real *s0, real *c, real *s, real *g, real *dx, real *dy, real *rad,
           integer *koanz, shortint *khead, integer *komax, integer *nord, integer *nkk,
           integer *ista, integer *ipos)
{
    kontloop(false, zqmax, zqtot, ke, x, y, h, zqmax2, zqtot2, keke, xx, yy, hh, ds, c0, s0, c, s,
             g, dx, dy, rad, koanz, khead, komax, nord, nkk, ista, ipos);
    return 0;
}

int kont0be_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *h,
             integer *zqmax2, integer *zqtot2, shortint *keke, real *xx, real *yy, real *hh,
             real *ds, real *c0, real *s0, real *c, real *s, real *g, integer *nanz, integer *nord,
             integer *nordm, real *dx, real *dy, real *rad, integer *komax, integer *koanz,
             shortint *khead, real *head, integer *nkk, integer *nk, integer *skip_hiddenlines,
             integer *ista)
{
    (void)nordm;
    // The normalised values stay in the shared kopar_ after the return. A p4 of zero counts as +1.
    kopar_.p1 = std::fabs(kopar_.p1);
    kopar_.p2 = std::fabs(kopar_.p2);
    kopar_.p4 = kopar_.p4 >= 0.f ? 1.f : -1.f;
    // An ista already set on entry skips all the work. nanz keeps the contour count from before
    // the offset, the count by which nord and nkk are indexed.
    if (*ista == 0) {
        *nanz = *koanz;
        integer ipos;
        kont1be_(zqmax, zqtot, ke, x, y, h, zqmax2, zqtot2, keke, xx, yy, hh, ds, c0, s0, c, s, g,
                 dx, dy, rad, koanz, khead, komax, nord, nkk, ista, &ipos);
        // A failed offset or loop removal fails the step: the caller keeps
        // its outline instead of going on with a half-offset one.
        if (*ista == 0) {
            // For offsets below 10 the area limit is raised to 100 for this one call, then
            // restored because kopar_ is shared. If points disappeared, loopex is cleared, which
            // also skips slauf4_ below.
            if (kopar_.p1 < 10.f && kopar_.p2 < 10.f) {
                integer before = *zqtot, st;
                real keep = kopar_.tareax;
                kopar_.tareax = 100.f;
                areax_(ke, x, y, zqtot, &st);
                kopar_.tareax = keep;
                if (*zqtot != before) kopar_.loopex = 0;
            }
            if (kopar_.loopex == 1 && *skip_hiddenlines != 1)
                slauf4_(h, zqmax, zqtot, ke, x, y, zqmax2, zqtot2, keke, xx, yy, c, s, g, c0, s0, ds,
                        nanz, nord, nkk, ista);
            if (*ista == 0 && *zqtot > 0)
                impk3_(zqtot, ke, x, y, zqmax2, xx, yy, keke, c, s, g, komax, nk);
        }
    }
    // An empty result counts as a failure too. head[7] gets the point count in either case.
    if (*zqtot <= 0 && *ista == 0) *ista = 1;
    head[7] = (real)*zqtot;
    return 0;
}

}  // extern "C"
