// Element lists of ZQ contours, location codes, deletion and compaction of
// the shared element table, and its debug listing.
#include "elcom.h"
#include "ttmessage.h"

#include <cmath>
#include <cstdio>
#include <cstring>

extern "C" {

// Builds and maintains a table of contour elements held in parallel global arrays, where element l
// occupies index l - 1 of each. elemer_ walks one contour from koanf to koend, hands each run of
// points to gerel_ or curvel_ and each corner to eckel_, and returns the filled range through ipe.
// lage_ reads the point ranges stored there to add a position code, so it has to run after
// elemer_. zombel_ closes the gaps left by elements whose kind is 0 or less, and the listing
// functions print only while iqq_testprintout_flag is 2.
elcom1_block elcom1_;
elcom2_block elcom2_;
elcom3_block elcom3_;
elcom4_block elcom4_;
elcom5_block elcom5_;
elcom6_block elcom6_;
elcom7_block elcom7_;
elcom8_block elcom8_;
elcom9_block elcom9_;
// Run-time limit on usable slots; full() honours whichever is smaller, this value or LELCOM.
lelcom_block lelcom_ = {LELCOM};
integer iqq_testprintout_flag = 0;

}  // extern "C"

namespace {

const char *const kindname[6] = {"ecke", "ger.", "kurv", "-wp-", "-re-", "wger"};

// Clears slot l (1-based) and makes it an element of the kind.
void slot(integer l, integer kind)
{
    // All fields are reset so that a reused slot carries nothing over from an earlier contour;
    // callers then fill in only what their kind needs.
    elcom1_.ka[l - 1] = elcom2_.ke[l - 1] = 0;
    elcom3_.kart[l - 1] = kind;
    elcom4_.kr[l - 1] = elcom5_.lgv[l - 1] = elcom9_.iass[l - 1] = 0;
    elcom6_.ph[l - 1] = elcom7_.dph[l - 1] = elcom8_.ell[l - 1] = 0.f;
}

bool full(integer l) { return l > lelcom_.lelcom || l > LELCOM; }

}  // namespace

extern "C" {

void elcom_reset(void)
{
    // The limit is restored first because clrelc_ clears only up to it.
    lelcom_.lelcom = LELCOM;
    clrelc_();
}

int clrelc_(void)
{
    integer n = lelcom_.lelcom < LELCOM ? lelcom_.lelcom : LELCOM;
    for (integer l = 1; l <= n; ++l) slot(l, 0);
    return 0;
}

// Fills slot iel, which the caller has already checked against full(). Turn and turn sign stay 0,
// which later sign comparisons rely on for straight elements.
int gerel_(integer *iel, integer *kanf, integer *kend, shortint *k, real *x, real *y, real *c0,
           real *s0, real *ds)
{
    integer l = *iel, a = *kanf;
    slot(l, 2);
    elcom1_.ka[l - 1] = a;
    elcom2_.ke[l - 1] = *kend;
    elcom8_.ell[l - 1] = ds[a - 1];
    elcom6_.ph[l - 1] = std::atan2(s0[a - 1], c0[a - 1]);
    return 0;
}

int curvel_(integer *iel, integer *kanf, integer *kend, shortint *k, real *x, real *y, real *c,
            real *s, real *g, real *c0, real *s0, real *ds, integer *ista)
{
    *ista = 0;
    integer cur = 0;
    // Starts a new curve element at segment i and makes it the one that later segments are merged
    // into; on a full table it sets ista to 2 and the caller gives up.
    auto open = [&](integer i, real ph1, real dph1, real el, integer kr1) -> bool {
        if (full(*iel + 1)) {
            *ista = 2;
            return false;
        }
        cur = ++*iel;
        slot(cur, 3);
        elcom1_.ka[cur - 1] = i;
        elcom2_.ke[cur - 1] = i + 1;
        elcom6_.ph[cur - 1] = ph1;
        elcom7_.dph[cur - 1] = dph1;
        elcom8_.ell[cur - 1] = el;
        elcom4_.kr[cur - 1] = kr1;
        return true;
    };
    for (integer i = *kanf; i < *kend; ++i) {
        real ph1, dph1, el, r;
        integer kr1;
        richt_(&i, k, x, y, c, s, g, c0, s0, ds, &ph1, &dph1, &el, &r, &kr1);
        // A sign change in either direction component means the curve has passed a horizontal or
        // vertical extreme, so a new element starts. Testing for the first segment comes first: it
        // avoids reading a predecessor and guarantees that cur is set before the branches below
        // use it.
        if (i == *kanf || s0[i - 2] * s0[i - 1] < 0.f || c0[i - 2] * c0[i - 1] < 0.f) {
            if (!open(i, ph1, dph1, el, kr1)) return 0;
        } else if (elcom4_.kr[cur - 1] * kr1 >= 0) {
            // Same turning sense, or one of them 0: the segment is absorbed. Turns of 0.3 and 0.2
            // give one element with dph 0.5 and kr 1.
            real d = elcom7_.dph[cur - 1] += dph1;
            elcom8_.ell[cur - 1] += el;
            elcom2_.ke[cur - 1] = i + 1;
            elcom4_.kr[cur - 1] = d >= 0.f ? 1 : -1;
        } else {
            if (full(*iel + 1)) {
                *ista = 2;
                return 0;
            }
            // The turning sense flips within a quadrant, so a one-point inflection element goes in
            // at i, between the finished curve and the next one.
            integer w = ++*iel;
            slot(w, 4);
            elcom1_.ka[w - 1] = elcom2_.ke[w - 1] = i;
            elcom6_.ph[w - 1] = ph1;
            if (!open(i, ph1, dph1, el, kr1)) return 0;
        }
    }
    return 0;
}

// Measures the turn at point i between the arriving and the leaving direction, taking curve
// tangents where the neighbour has code 14 and chord directions otherwise.
int eckel_(integer *iel, integer *i, integer *koanf, integer *koend, shortint *k, real *x,
           real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds)
{
    integer p = *i, a = *koanf, e = *koend;
    // The contour is closed with its start point repeated at koend, so neighbours wrap to koend -
    // 1 and koanf + 1, and leaving koend means leaving koanf.
    integer ip = p - 1 < a ? e - 1 : p - 1;
    integer in = p + 1 > e ? a + 1 : p + 1;
    integer ii = p == e ? a : p;
    real ca, sa, ce, se;
    if (k[ip - 1] == 14 && p >= 3) {
        ca = g[p - 3];
        sa = g[p - 2];
    } else {
        ca = c0[ip - 1];
        sa = s0[ip - 1];
    }
    if (k[in - 1] == 14) {
        ce = c[ii - 1];
        se = s[ii - 1];
    } else {
        ce = c0[ii - 1];
        se = s0[ii - 1];
    }
    integer l = *iel;
    slot(l, 1);
    // Cross product over dot product gives the signed turn: arriving along (1, 0) and leaving
    // along (0, 1) yields atan2(1, 0), about 1.57, and kr 1.
    real dph = std::atan2(se * ca - ce * sa, ce * ca + se * sa);
    elcom7_.dph[l - 1] = dph;
    elcom6_.ph[l - 1] = std::atan2(sa, ca);
    elcom4_.kr[l - 1] = dph >= 0.f ? 1 : -1;
    elcom1_.ka[l - 1] = elcom2_.ke[l - 1] = p;
    return 0;
}

int elemer_(integer *koanf, integer *koend, shortint *k, real *x, real *y, real *c, real *s,
            real *g, real *c0, real *s0, real *ds, integer *ipa, integer *ipe, integer *ista)
{
    *ipe = *ipa;
    *ista = 0;
    // At least two points are needed; on this and the other failures ipe equals ipa and ista tells
    // the reason.
    if (*koanf >= *koend) {
        *ista = 1;
        return 0;
    }
    integer iel = *ipa - 1;
    integer kanf = *koanf;
    for (;;) {
        // kend becomes the next point whose code is not 14. With codes 13, 14, 14, 13 from point 1
        // it stops at 4, a curve run; a step of just one point is a straight element.
        integer kend = kanf + 1;
        while (k[kend - 1] == 14 && kend < *koend) ++kend;
        if (kend - kanf == 1) {
            if (full(iel + 1)) {
                *ista = 2;
                *ipe = *ipa;
                return 0;
            }
            ++iel;
            gerel_(&iel, &kanf, &kend, k, x, y, c0, s0, ds);
        } else {
            curvel_(&iel, &kanf, &kend, k, x, y, c, s, g, c0, s0, ds, ista);
            if (*ista != 0) {
                *ipe = *ipa;
                return 0;
            }
        }
        // The corner follows the piece that ends in it, so the table keeps contour order and the
        // corner at the start point comes last, found at koend.
        if (k[kend - 1] == 13) {
            if (full(iel + 1)) {
                *ista = 2;
                *ipe = *ipa;
                return 0;
            }
            ++iel;
            eckel_(&iel, &kend, koanf, koend, k, x, y, c, s, g, c0, s0, ds);
        }
        if (kend >= *koend) break;
        kanf = kend;
    }
    *ipe = iel;
    return 0;
}

int lage_(integer *koanf, integer *koend, real *x, real *y, integer *ipa, integer *ipe,
          integer *izx, integer *izy, real *elr)
{
    // A grid size of 0 is replaced by 5 in the caller's variable as well.
    if (*izx == 0) *izx = 5;
    if (*izy == 0) *izy = 5;
    real xmn = 60000.f, ymn = 60000.f, xmx = -20000.f, ymx = -20000.f;
    for (integer i = *koanf; i <= *koend; ++i) {
        if (x[i - 1] < xmn) xmn = x[i - 1];
        if (x[i - 1] > xmx) xmx = x[i - 1];
        if (y[i - 1] < ymn) ymn = y[i - 1];
        if (y[i - 1] > ymx) ymx = y[i - 1];
    }
    real dx = xmx - xmn, dy = ymx - ymn;
    *elr = (real)std::sqrt((double)(dx * dx + dy * dy));
    real wx = dx / (real)*izx, wy = dy / (real)*izy;
    for (integer l = *ipa; l <= *ipe; ++l) {
        if (l < 1 || full(l)) break;
        integer a = elcom1_.ka[l - 1], e = elcom2_.ke[l - 1];
        real xs = 0.f, ys = 0.f;
        integer n = 0;
        // The position of an element is the mean of its points ka to ke, both included.
        for (integer i = a; i <= e && i >= 1; ++i, ++n) {
            xs += x[i - 1];
            ys += y[i - 1];
        }
        if (n > 0) {
            xs /= (real)n;
            ys /= (real)n;
        }
        // a box of zero width or height puts everything into column (row) 1
        integer col = wx > 0.f ? (integer)((xs - xmn) / wx) + 1 : 1;
        integer row = wy > 0.f ? (integer)((ys - ymn) / wy) + 1 : 1;
        // A mean lying exactly on the upper edge computes to one past the grid: 100 / 20 + 1 = 6
        // is pulled back to 5.
        if (col > *izx) col = *izx;
        if (row > *izy) row = *izy;
        if (col < 1) col = 1;
        if (row < 1) row = 1;
        // Row 2 and column 3 give 23; zuord_ takes the code apart again with % 10, so a column has
        // to stay a single digit.
        elcom5_.lgv[l - 1] = row * 10 + col;
    }
    return 0;
}

// Moves partner numbers above iel down by one while keeping the thousands, which hold the matching
// stage: with iel 15, 2017 becomes 2016 and 2015 stays.
int updmerk_(integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2, integer *iel)
{
    for (integer j = *ipa1; j <= *ipe1; ++j) {
        integer w = elcom9_.iass[j - 1];
        integer p = w % 1000, r = (w / 1000) * 1000;
        if (p > *iel) elcom9_.iass[j - 1] = (p - 1) + r;
    }
    return 0;
}

// Packs both lists to the front of the table in place and rewrites the four bounds. Lists 1..5 and
// 6..9 with slot 3 deleted become 1..4 and 5..8. Partner numbers in iass are copied as they are,
// not renumbered.
int zombel_(integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2)
{
    integer n = 0;
    auto keep = [&](integer a, integer e) {
        for (integer j = a; j <= e; ++j) {
            if (elcom3_.kart[j - 1] <= 0) continue;
            ++n;
            // n never passes j while the lists stand in ascending order, so no entry is
            // overwritten before it has been read.
            if (n == j) continue;
            elcom1_.ka[n - 1] = elcom1_.ka[j - 1];
            elcom2_.ke[n - 1] = elcom2_.ke[j - 1];
            elcom3_.kart[n - 1] = elcom3_.kart[j - 1];
            elcom4_.kr[n - 1] = elcom4_.kr[j - 1];
            elcom5_.lgv[n - 1] = elcom5_.lgv[j - 1];
            elcom6_.ph[n - 1] = elcom6_.ph[j - 1];
            elcom7_.dph[n - 1] = elcom7_.dph[j - 1];
            elcom8_.ell[n - 1] = elcom8_.ell[j - 1];
            elcom9_.iass[n - 1] = elcom9_.iass[j - 1];
        }
    };
    keep(*ipa1, *ipe1);
    integer n1 = n;
    // n keeps counting, which puts the second list directly behind the first.
    keep(*ipa2, *ipe2);
    *ipa1 = 1;
    *ipe1 = n1;
    *ipa2 = n1 + 1;
    *ipe2 = n;
    return 0;
}

int lisine_(integer *icon, integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2)
{
    if (iqq_testprintout_flag != 2) return 0;
    auto list = [](integer a, integer e) {
        for (integer j = a; j <= e; ++j) {
            integer kd = elcom3_.kart[j - 1];
            ttMessage("%4d %4d %s %4d %4d %4d %4d      %10f %10f %10f\n", (int)j, (int)kd,
                   kd >= 1 && kd <= 6 ? kindname[kd - 1] : "    ", (int)elcom1_.ka[j - 1],
                   (int)elcom2_.ke[j - 1], (int)elcom4_.kr[j - 1], (int)elcom5_.lgv[j - 1],
                   elcom8_.ell[j - 1], elcom6_.ph[j - 1], elcom7_.dph[j - 1]);
        }
    };
    ttMessage("contour number %d\n", (int)*icon);
    ttMessage("  nr. art        anf  end   kr  lgv         laenge   richtung  dphi \n");
    list(*ipa1, *ipe1);
    ttMessage("2. buchstabe\n");
    list(*ipa2, *ipe2);
    return 0;
}

// Prints one element with its angles in degrees, whereas lisine_ prints radians; the heading
// appears with element 1.
void listbeels_c(integer nrel, integer ka, integer ke, integer kart, integer kr, integer lgv,
                 real ph, real dph, real ell)
{
    if (iqq_testprintout_flag != 2) return;
    const double pi = 3.1415;
    if (nrel <= 1) ttMessage(" nr. art anf end kr  lgv    laenge  richtung  dphi  \n ");
    ttMessage("# %3d %s %5d %5d %5d %5d %5f %5f %5f\n", (int)nrel,
           kart >= 1 && kart <= 6 ? kindname[kart - 1] : "    ", (int)ka, (int)ke, (int)kr,
           (int)lgv, ell, ph * 180. / pi, dph * 180. / pi);
}

}  // extern "C"
