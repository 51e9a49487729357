// Overlap removal of the contours of one offset pass with the boolean
// operations: outward, every filled region is united with the regions
// behind it; inward, each filled contour loses the union of its holes.
#include "zqcontour.h"

#include "kont.h"

extern "C" {

// hlzwei_ on the tail of the arrays from point a, operand 2 from point b.
static void tailop(integer op, integer a, integer b, integer *zqmax, integer *zqtot, real *h,
                   shortint *ke, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0,
                   real *ds, integer *ista)
{
    // Rebases everything to point a: with a = 41, b = 61, 100 points and room for 500, hlzwei_
    // sees 60 points, room for 460 and operand 2 at 21.
    integer off = a - 1, cap = *zqmax - off, cnt = *zqtot - off, ind2b = b - a + 1, layer = 1;
    hlzwei_(&op, &layer, &cap, &cnt, h, ke + off, x + off, y + off, c + off, s + off, g + off,
            c0 + off, s0 + off, ds + off, &ind2b, ista);
    // On failure zqtot keeps its old value; otherwise the untouched points before a are added back
    // to the new count.
    if (*ista == 0) *zqtot = off + cnt;
}

// Works from the last contour to the first, b marking the start of the union built so far. An
// operation changes nothing before a, so the starts in nkk still to be visited stay valid.
int slf1_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *c, real *s,
          real *g, real *c0, real *s0, real *ds, integer *nanz, integer *nord, integer *nkk,
          integer *ista)
{
    ZqA1<integer> NO{nord}, NKK{nkk};
    real h[6] = {0, 0, 0, 0, 0, 0};
    *ista = 0;
    integer b = 0;
    for (integer k = *nanz; k >= 1; --k) {
        // Odd order marks a hole, which stays part of the region of the filled contour before it.
        if (NO(k) % 2 != 0) continue;
        if (k < *nanz && NKK(k) == NKK(k + 1)) continue;
        integer a = NKK(k);
        if (a < 1 || a > *zqtot) continue;
        // The rearmost region has nothing behind it to unite with and only becomes the first
        // operand 2.
        if (b == 0) {
            b = a;
            continue;
        }
        tailop(3, a, b, zqmax, zqtot, h, ke, x, y, c, s, g, c0, s0, ds, ista);
        if (*ista != 0) return 0;
        b = a;
    }
    return 0;
}

// Going backwards, j counts the holes met until their filled contour turns up at k; the group then
// runs from NKK(k) to e.
int slf2_(real *h, integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y,
          integer *zqmax2, integer *zqtot2, shortint *keke, real *xx, real *yy, real *c, real *s,
          real *g, real *c0, real *s0, real *ds, integer *nanz, integer *nord, integer *nkk,
          integer *ista)
{
    ZqA1<integer> NO{nord}, NKK{nkk};
    *ista = 0;
    integer j = 0, e = 0;
    for (integer k = *nanz; k >= 1; --k) {
        if (NO(k) % 2 != 0) {
            if (j == 0) e = k < *nanz ? NKK(k + 1) - 1 : *zqtot;
            ++j;
            continue;
        }
        // A filled contour without holes stays as it is.
        if (j == 0) continue;
        integer a = NKK(k), n = e - a + 1, after = *zqtot - e;
        if (a < 1 || n <= 0) {
            j = 0;
            continue;
        }
        // Move the group to the end of the arrays.
        if (after > 0) {
            // The boolean step takes everything up to zqtot as operand 2, so points behind the
            // group must go in front of it. With 100 points and a group at 21 to 50, after is 50
            // and the group's start becomes 71.
            integer zero = 0, at = a - 1, st;
            *zqtot2 = 0;
            insert_(&zero, &n, zqtot2, zqmax2, x + at, y + at, ke + at, xx, yy, keke, &st);
            if (st != 0) {
                *ista = 22;
                return 0;
            }
            wgdami_(&at, &n, x, y, ke, zqtot);
            integer tail = *zqtot;
            insert_(&tail, &n, zqtot, zqmax, xx, yy, keke, x, y, ke, &st);
            if (st != 0) {
                *ista = 22;
                return 0;
            }
            for (integer q = k; q <= k + j && q <= *nanz; ++q) NKK(q) += after;
        }
        integer fa = NKK(k);
        // Unite the holes from the back, then subtract them from the filled contour.
        for (integer q = k + j - 1; q >= k + 1; --q) {
            integer ha = NKK(q), hb = NKK(q + 1);
            if (ha >= hb || hb > *zqtot) continue;
            tailop(3, ha, hb, zqmax, zqtot, h, ke, x, y, c, s, g, c0, s0, ds, ista);
            if (*ista != 0) return 0;
        }
        // The united holes still begin at NKK(k + 1), as the unions changed nothing before it.
        // Nothing is subtracted when no points are left there.
        if (NKK(k + 1) <= *zqtot && NKK(k + 1) > fa)
            tailop(1, fa, NKK(k + 1), zqmax, zqtot, h, ke, x, y, c, s, g, c0, s0, ds, ista);
        if (*ista != 0) return 0;
        j = 0;
    }
    return 0;
}

int slauf4_(real *h, integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y,
            integer *zqmax2, integer *zqtot2, shortint *keke, real *xx, real *yy, real *c, real *s,
            real *g, real *c0, real *s0, real *ds, integer *nanz, integer *nord, integer *nkk,
            integer *ista)
{
    if (kopar_.p4 <= 0.f)
        slf2_(h, zqmax, zqtot, ke, x, y, zqmax2, zqtot2, keke, xx, yy, c, s, g, c0, s0, ds, nanz,
              nord, nkk, ista);
    else
        slf1_(zqmax, zqtot, ke, x, y, c, s, g, c0, s0, ds, nanz, nord, nkk, ista);
    return 0;
}

}  // extern "C"
