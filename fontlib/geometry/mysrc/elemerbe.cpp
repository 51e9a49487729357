// Element lists of cubic Bezier (BE) contours: corners above 15 degrees,
// straight pieces, curve sections and inflections between two sections.
#include "elcom.h"

#include <cmath>

namespace {

// Walks a closed Bezier contour once and appends its elements to the shared elcom table from slot
// ipa on, in contour order with the corner at the start point first. For every anchor, elemerbe_
// stores the section or line that ends there, then asks bewinkneu_ for the turn and adds either a
// corner or, between two curve sections bending in opposite senses, an inflection. ipe is advanced
// only after the whole contour has fitted, so after a failure it still equals ipa.
void slot(integer l, integer kind, integer a, integer e)
{
    elcom1_.ka[l - 1] = a;
    elcom2_.ke[l - 1] = e;
    elcom3_.kart[l - 1] = kind;
    elcom4_.kr[l - 1] = elcom5_.lgv[l - 1] = elcom9_.iass[l - 1] = 0;
    elcom6_.ph[l - 1] = elcom7_.dph[l - 1] = elcom8_.ell[l - 1] = 0.f;
}

// Direction arriving at anchor j (the end of the section or segment before
// it), as bezdir_ gives it at parameter 1 of the section starting at j - 3.
real arriving(real *x, real *y, integer j, integer koanf)
{
    if (j - 3 >= 1) {
        integer n = j - 3;
        real t = 1.f, ph;
        bezdir_(x, y, &n, &t, &ph);
        return ph;
    }
    real dx = x[j - 1] - x[j - 2], dy = y[j - 1] - y[j - 2];
    return std::atan2(dy, dx);
}

}  // namespace

extern "C" {

// Returns the unsigned angle between the direction arriving at point i and the one leaving point
// j; elemerbe_ passes the same point for both.
int bewinkneu_(shortint *k, real *x, real *y, integer *i, integer *j, integer *koanf,
               integer *koend, real *dphi)
{
    integer a = *koanf, e = *koend, ii = *i, jj = *j;
    // Point koend repeats koanf, so the predecessor of the first point is koend - 1.
    integer p1 = ii - 1 < a ? e - 1 : ii - 1;
    real d1x = x[ii - 1] - x[p1 - 1], d1y = y[ii - 1] - y[p1 - 1];
    // A control point lying on its anchor gives no direction, so the next control point of the
    // same section is used instead.
    if (d1x == 0.f && d1y == 0.f) {
        integer p2 = ii - 2 < a ? e - 2 : ii - 2;
        if (k[p1 - 1] == 14 && k[p2 - 1] == 14) {
            d1x = x[ii - 1] - x[p2 - 1];
            d1y = y[ii - 1] - y[p2 - 1];
        }
    }
    integer q1 = jj + 1 > e ? a + 1 : jj + 1;
    real d2x = x[q1 - 1] - x[jj - 1], d2y = y[q1 - 1] - y[jj - 1];
    if (d2x == 0.f && d2y == 0.f) {
        integer q2 = jj + 2 > e ? a + 2 : jj + 2;
        if (k[q1 - 1] == 14 && k[q2 - 1] == 14) {
            d2x = x[q2 - 1] - x[jj - 1];
            d2y = y[q2 - 1] - y[jj - 1];
        }
    }
    // With no direction on one side the angle is reported as pi, which elemerbe_ then treats as a
    // corner.
    if ((d1x == 0.f && d1y == 0.f) || (d2x == 0.f && d2y == 0.f)) {
        *dphi = 3.1415927f;
        return 0;
    }
    *dphi = std::fabs(std::atan2(d1x * d2y - d1y * d2x, d1x * d2x + d1y * d2y));
    return 0;
}

int elemerbe_(shortint *k, real *x, real *y, integer *koanf, integer *koend, integer *ipa,
              integer *ipe, integer *ista)
{
    *ipe = *ipa;
    *ista = 0;
    integer a = *koanf, e = *koend;
    if (a >= e) {
        *ista = 1;
        return 0;
    }
    integer iel = *ipa - 1;
    auto next = [&]() -> bool {
        if (iel + 1 > lelcom_.lelcom || iel + 1 > LELCOM) {
            *ista = 2;  // the table is full: the pair is abandoned
            return false;
        }
        ++iel;
        return true;
    };
    const real deg = 180.f / 3.141592f;
    real turn;
    // The start point is examined before the loop because the loop stops at koend without testing
    // for a corner there.
    bewinkneu_(k, x, y, &a, &a, &a, &e, &turn);
    if (turn * deg > 15.f) {
        if (!next()) return 0;
        slot(iel, 1, a, a);
        elcom7_.dph[iel - 1] = turn;
        elcom6_.ph[iel - 1] = arriving(x, y, e, a);
    }
    for (integer j = a + 1; j <= e; ++j) {
        // Only codes 13 and 15 end a piece; control points are skipped and reached again through
        // their anchor.
        if (k[j - 1] != 13 && k[j - 1] != 15) continue;
        integer kp = k[j - 2];
        // A section covers four points, anchor, two controls, anchor, so the one ending at point 7
        // starts at 4.
        if (kp == 14 && j - 3 >= a) {
            if (!next()) return 0;
            integer n = j - 3;
            slot(iel, 3, n, j);
            real d, l, ph, t0 = 0.f;
            bezdif_(x, y, &n, &d);
            bezlen_(x, y, &n, &l);
            bezdir_(x, y, &n, &t0, &ph);
            elcom7_.dph[iel - 1] = d;
            // A turn of exactly 0 counts as positive.
            elcom4_.kr[iel - 1] = d < 0.f ? -1 : 1;
            elcom8_.ell[iel - 1] = l;
            elcom6_.ph[iel - 1] = ph;
        } else if (kp == 12 || kp == 13 || kp == 15) {
            if (!next()) return 0;
            slot(iel, 2, j - 1, j);
            real d, c, s;
            vekto_(&x[j - 2], &y[j - 2], &x[j - 1], &y[j - 1], &d, &c, &s);
            elcom8_.ell[iel - 1] = d;
            elcom6_.ph[iel - 1] = std::atan2(s, c);
        }
        // koend is the start point again, whose corner has already been handled.
        if (j == e) break;
        bewinkneu_(k, x, y, &j, &j, &a, &e, &turn);
        if (turn * deg > 15.f) {
            if (!next()) return 0;
            slot(iel, 1, j, j);
            elcom7_.dph[iel - 1] = turn;
            // A smooth anchor with complete sections on both sides: section turns of 0.4 and -0.3
            // have a negative product and mark an inflection here.
            elcom6_.ph[iel - 1] = arriving(x, y, j, a);
        } else if (k[j - 2] == 14 && j + 1 <= e && k[j] == 14 && j - 3 >= a && j + 3 <= e) {
            integer n1 = j - 3, n2 = j;
            real d1, d2;
            bezdif_(x, y, &n1, &d1);
            bezdif_(x, y, &n2, &d2);
            if (d1 * d2 < 0.f) {
                if (!next()) return 0;
                slot(iel, 4, j, j);
            }
        }
    }
    *ipe = iel;
    for (integer l = *ipa; l <= iel; ++l)
        listbeels_c(l - *ipa + 1, elcom1_.ka[l - 1], elcom2_.ke[l - 1], elcom3_.kart[l - 1],
                    elcom4_.kr[l - 1], elcom5_.lgv[l - 1], elcom6_.ph[l - 1], elcom7_.dph[l - 1],
                    elcom8_.ell[l - 1]);
    return 0;
}

}  // extern "C"
