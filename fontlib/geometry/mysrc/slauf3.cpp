// Loop removal of an offset contour in line-and-arc form: the ZQ contour
// becomes straight elements and circular arcs, is split at every
// self-intersection into closed contours, the contours that belong to the
// result are kept by rotation sense, area and width, and the rest is turned
// back into ZQ points in place of the contour, with start and end
// corrections of the new contours.
#include "zqcontour.h"

#include <cmath>
#include <vector>

extern "C" {

// Each contour gives one start entry, and each following ZQ point gives either one straight
// element or two arcs joined by an extra entry of kind 0. Entries are appended behind zqtot2, so
// the caller has to zero it first, and C, S and G are read here, so wank_ has to run before, as
// zqgk_ does.
int tangk_(integer *zqtot, real *x, real *y, shortint *ke, integer *zqmax2, integer *zqtot2,
           real *xx, real *yy, shortint *keke, real *ds, real *c0, real *s0, real *c, real *s,
           real *g, real *dx, real *dy, real *rad, integer *komax, integer *ista)
{
    ZqA1<shortint> K{ke}, KK{keke};
    ZqA1<real> X{x}, Y{y}, DS{ds}, C0{c0}, S0{s0}, C{c}, S{s}, G{g}, XX{xx}, YY{yy}, DX{dx},
        DY{dy}, R{rad};
    *ista = 0;
    integer n = *zqtot, koanz;
    static integer nk[1000];
    integer km = *komax < 1000 ? *komax : 1000;
    fillnk_(ke, zqtot, &km, &koanz, nk, ista);
    if (*ista != 0) {
        *ista = 2;
        return 0;
    }
    // Returns false with ista 1 once the list is nearly full, and one slot stays unused: with
    // zqmax2 = 10 the ninth entry is the last one accepted. Callers return at once, leaving a
    // partial list.
    auto put = [&](shortint l, real px, real py, real vx, real vy, real r) {
        if (*zqtot2 + 1 >= *zqmax2) {
            *ista = 1;
            return false;
        }
        ++*zqtot2;
        KK(*zqtot2) = l, XX(*zqtot2) = px, YY(*zqtot2) = py;
        DX(*zqtot2) = vx, DY(*zqtot2) = vy, R(*zqtot2) = r;
        return true;
    };
    for (integer kc = 1; kc <= koanz; ++kc) {
        integer a = nk[kc - 1], e = kc < koanz ? nk[kc] - 1 : n;
        vekto4_(&a, &e, &a, zqtot, ke, x, y, c0, s0, ds);
        // The start's label 12 becomes 28 here, the value nkongk_ searches for when it separates
        // contours.
        if (!put((shortint)(16 + K(a)), X(a), Y(a), 0.f, 0.f, 0.f)) return 0;
        for (integer i = a + 1; i <= e; ++i) {
            integer p = i - 1;
            shortint li = (shortint)(K(i) & 15);
            bool curved = K(p) == 14 || K(i) == 14;
            if (curved) {
                real ce = C(i), se = S(i);
                // At a point labelled 13 the arriving direction is read from G(i - 2) and G(i - 1)
                // instead of C and S; i >= 3 keeps the first index at 1 or more.
                if (K(i) == 13 && i >= 3) ce = G(i - 2), se = G(i - 1);
                real sa1, sa2, ca1 = 0.f, ca2 = 0.f;
                integer in;
                drazq4_(&C0(p), &S0(p), &C(p), &S(p), &ce, &se, &sa1, &sa2, &ca1, &ca2, &in);
                curved = false;
                // ca1 below 1 keeps the divisor 1 - ca1 in the next step above zero.
                if (in != 0 && ca1 < 1.f) {
                    // The arcs meet where the direction of travel is parallel to the chord. Equal
                    // heights over the chord give the ratio dr = r1 / r2, and the chord length
                    // then gives r2. With both sines and cosines 0.7071 and DS = 141.42, dr is 1
                    // and both radii are 100.
                    real dr = (1.f - ca2) / (1.f - ca1);
                    real r2 = DS(p) / (sa2 + sa1 * dr), r1 = r2 * dr;
                    // A negative, huge or non-finite radius: a straight element.
                    if (std::isfinite(r1) && std::isfinite(r2) && r1 > 0.f && r2 > 0.f &&
                        r1 <= 5e15f && r2 <= 5e15f) {
                        curved = true;
                        real sr1 = in * r1, sr2 = in * r2;
                        // The centre lies r1 to the left of the start direction for in > 0 and to
                        // the right otherwise; the joint (hx, hy) is the point of that circle
                        // whose tangent is the chord direction C0, S0.
                        real m1x = X(p) - sr1 * S(p), m1y = Y(p) + sr1 * C(p);
                        real hx = X(p) + sr1 * (S0(p) - S(p)), hy = Y(p) + sr1 * (C(p) - C0(p));
                        real m2x = X(i) - sr2 * se, m2y = Y(i) + sr2 * ce;
                        shortint kind = in > 0 ? 64 : 48;
                        // Both arcs store their own start minus their centre. The second one
                        // starts at the joint, hence hx - m2x and not X(p) - m2x.
                        if (!put(kind, hx, hy, X(p) - m1x, Y(p) - m1y, r1)) return 0;
                        if (!put((shortint)(kind + li), X(i), Y(i), hx - m2x, hy - m2y, r2)) return 0;
                    }
                }
            }
            // Also the fallback for a curved segment without usable radii; the point kind
            // survives, so a 14 is stored as 46.
            if (!curved && !put((shortint)(32 + li), X(i), Y(i), 0.f, 0.f, 0.f)) return 0;
        }
    }
    return 0;
}

int zqgk_(integer *zqtot, real *h__, real *x, real *y, shortint *ke, integer *zqmax2,
          integer *zqtot2, real *hh, real *xx, real *yy, shortint *keke, real *ds, real *c0,
          real *s0, real *c, real *s, real *g, real *dx, real *dy, real *rad, integer *komax,
          integer *ista)
{
    *ista = 0;
    for (int w = 0; w < 6; ++w) hh[w] = h__[w];
    *zqtot2 = 0;
    if (*zqtot <= 0) return 0;
    if (*zqmax2 <= 1) {
        *ista = 1;
        return 0;
    }
    // A single point has no segment to convert, so its start entry is written directly, with 28
    // whatever label the point had.
    if (*zqtot == 1) {
        keke[0] = 28, xx[0] = x[0], yy[0] = y[0], dx[0] = dy[0] = rad[0] = 0.f;
        *zqtot2 = 1;
        return 0;
    }
    // Has to precede tangk_, which reads the arrays passed here.
    wank_(zqtot, ke, x, y, c, s, g, ds, c0, s0);
    tangk_(zqtot, x, y, ke, zqmax2, zqtot2, xx, yy, keke, ds, c0, s0, c, s, g, dx, dy, rad, komax,
           ista);
    return 0;
}

// Keeps the low four bits of each label and drops entries where they are 0, the arc joints: 28
// becomes 12, 48 disappears, 62 becomes 14. As m never overtakes i, the target coordinates may be
// the source arrays, which slauf3_ makes use of.
int gkzq_(integer *zqtot2, real *hh, real *xx, real *yy, shortint *keke, integer *zqtot,
          real *h__, real *x, real *y, shortint *ke)
{
    for (int w = 0; w < 6; ++w) h__[w] = hh[w];
    integer m = 0;
    for (integer i = 0; i < *zqtot2; ++i) {
        shortint l = (shortint)(keke[i] & 15);
        if (l <= 0) continue;
        ke[m] = l, x[m] = xx[i], y[m] = yy[i];
        ++m;
    }
    *zqtot = m;
    return 0;
}

// Compares every element j with the earlier elements i of the same contour and cuts at the first
// crossing found. sniein_ shortens the contour, moves koend and places the loop behind it; koanzn
// counts the cuts.
int kobil1_(integer *zqmax, integer *zqmax2, integer *zqtot2, shortint *keke, real *xx, real *yy,
            real *c0, real *s0, real *c, real *s, real *g, real *dx, real *dy, real *rad,
            integer *koanz, shortint *kh, integer *koanf, integer *koend, integer *koanzn,
            integer *ista)
{
    (void)koanz;
    ZqA1<real> X{xx}, Y{yy};
    *ista = 0;
    *koanzn = 0;
    integer a = *koanf;
    // True for an element shorter than 1.5 units in both x and y. The elements on either side of
    // it nearly touch, and must not count as crossing.
    auto tiny = [&](integer p) {
        return std::fabs(X(p) - X(p - 1)) < 1.5f && std::fabs(Y(p) - Y(p - 1)) < 1.5f;
    };
    for (integer j = a + 2; j <= *koend; ++j) {
        // Tested in every round because koend falls with each cut; a start with three elements or
        // fewer is not divided further.
        if (*koend - a + 1 <= 4) break;
        // Stops at j - 2 because elements j - 1 and j share a point and would always meet there.
        for (integer i = a + 1; i <= j - 2; ++i) {
            if (i == a + 1 && j == *koend) continue;  // neighbours across the start
            if (j - i == 2 && tiny(i + 1)) continue;
            if (i == a + 2 && j == *koend && tiny(a + 1)) continue;
            // Preset to the last crossing, since genaul_ treats elements touching that point as
            // straight.
            real xs = xssyss_.xss, ys = xssyss_.yss;
            integer iv = i - 1, jv = j - 1, st;
            genaul_(xx, yy, keke, dx, dy, rad, &iv, &i, &jv, &j, &xs, &ys, &st);
            if (st != 0) continue;
            // A hit within 1 unit of the last cut is that same crossing again. Accepting it could
            // keep cutting at one place.
            if (std::fabs(xs - xssyss_.xss) <= 1.f && std::fabs(ys - xssyss_.yss) <= 1.f) continue;
            if (*koanzn >= *zqmax2 / 4 || *koanzn >= 1000) {
                *ista = 2;
                return 0;
            }
            xssyss_.xss = xs, xssyss_.yss = ys;
            sniein_(zqmax, zqmax2, zqtot2, keke, xx, yy, kh, c0, s0, c, s, g, dx, dy, rad, &iv, &i,
                    &jv, &j, &xs, &ys, koanf, koend, ista);
            if (*ista != 0) return 0;
            ++*koanzn;
            // Entries before the cut keep their position, so the scan resumes near it: with a = 1
            // and i = 5, j is set to 4 and the loop raises it to 5. The lower bound a + 1 makes a
            // + 2 the earliest restart.
            j = i - 1 > a + 1 ? i - 1 : a + 1;
            break;
        }
    }
    return 0;
}

// A loop cut off by kobil1_ lies directly behind the new koend, so the next nkongk_ call finds it
// as a contour of its own and it is searched for crossings too.
int kobil_(integer *zqmax, integer *zqmax2, integer *zqtot2, shortint *keke, real *xx, real *yy,
           real *c0, real *s0, real *c, real *s, real *g, real *dx, real *dy, real *rad,
           integer *koanz, shortint *kh, integer *ista)
{
    *ista = 0;
    *koanz = 0;
    xssyss_.xss = xssyss_.yss = 0.f;
    integer last = 0, koanf = 0, koend = 0;
    while (last < *zqtot2) {
        nkongk_(&last, zqtot2, keke, &koanf, &koend);
        // nkongk_ leaves koanf alone when no further start exists, so a value not beyond last ends
        // the walk.
        if (koanf <= last) break;
        ++*koanz;
        if (*koanz > 1000) {
            *ista = 2;
            return 0;
        }
        integer added;
        kobil1_(zqmax, zqmax2, zqtot2, keke, xx, yy, c0, s0, c, s, g, dx, dy, rad, koanz, kh,
                &koanf, &koend, &added, ista);
        if (*ista != 0) return 0;
        last = koend;
    }
    return 0;
}

// When shrinking, contours of the opposite sense or with an area below 100 are removed. When
// growing, opposite ones stay and only the widest of the contour's own sense survives.
int koasor_(integer *zqtot2, shortint *keke, real *xx, real *yy, real *dx, real *dy, real *rad,
            integer *koanzt, real *dreh, real *fakt, integer *komax, integer *ista)
{
    (void)dx, (void)dy, (void)rad;
    *ista = 0;
    integer last = 0, koanf = 0, koend = 0, count = 0;
    // The sign of the product decides: fakt -1 with p4 = 30 shrinks, and so does fakt 1 with p4 =
    // -30.
    bool shrink = *fakt * kopar_.p4 <= 0.f;
    // The widest contour of the contour's own sense, when growing.
    integer keep = 0;
    // Negative, so that even a contour of zero width becomes the first candidate.
    real wbest = -1.f;
    static integer starts[1001], ends[1001];
    while (last < *zqtot2) {
        nkongk_(&last, zqtot2, keke, &koanf, &koend);
        if (koanf <= last) break;
        if (count >= *komax || count >= 1000) {
            *ista = 2;
            return 0;
        }
        starts[count] = koanf, ends[count] = koend;
        ++count;
        last = koend;
    }
    std::vector<char> del(count, 0);
    for (integer q = 0; q < count; ++q) {
        integer a = starts[q], e = ends[q], st;
        real d = 0.f, area = 0.f;
        drsinn_(keke, xx, yy, &a, &e, &d, &st);
        *ista = st;
        area_(xx, yy, &a, &e, &area, &st);
        if (st != 0) *ista = st;
        bool same = d == *dreh;
        if (shrink) {
            if (!same || area < 100.f) del[q] = 1;
        } else if (same) {
            integer n = e - a + 1;
            real xmin, xmax;
            weite4_(keke + a - 1, xx + a - 1, &n, &xmin, &xmax);
            // The strict comparison keeps the earlier of two equal widths. Widths 300, 500, 500
            // mark the first and the third contour for removal. keep is one-based, with 0 for no
            // candidate yet.
            if (xmax - xmin > wbest) {
                if (keep) del[keep - 1] = 1;
                keep = q + 1;
                wbest = xmax - xmin;
            } else {
                del[q] = 1;
            }
        }
    }
    // Deleting from the last contour back leaves the recorded starts of the earlier ones valid.
    for (integer q = count - 1; q >= 0; --q) {
        if (!del[q]) continue;
        integer at = starts[q] - 1, n = ends[q] - starts[q] + 1;
        for (integer p = at; p + n < *zqtot2; ++p) {
            keke[p] = keke[p + n], xx[p] = xx[p + n], yy[p] = yy[p + n];
            dx[p] = dx[p + n], dy[p] = dy[p + n], rad[p] = rad[p + n];
        }
        *zqtot2 -= n;
    }
    integer left = 0;
    for (integer q = 0; q < count; ++q) left += !del[q];
    *koanzt = left;
    return 0;
}

int slaufx_(integer *zqmax, integer *zqmax2, integer *zqtot2, shortint *keke, real *xx, real *yy,
            real *c0, real *s0, real *c, real *s, real *g, real *dx, real *dy, real *rad,
            integer *idreh, integer *ilage, integer *komax, integer *koanzt, shortint *kh,
            integer *ista)
{
    integer koanz;
    kobil_(zqmax, zqmax2, zqtot2, keke, xx, yy, c0, s0, c, s, g, dx, dy, rad, &koanz, kh, ista);
    if (*ista != 0) return 0;
    real dreh = (real)*idreh, fakt = *ilage % 2 == 0 ? 1.f : -1.f;
    koasor_(zqtot2, keke, xx, yy, dx, dy, rad, koanzt, &dreh, &fakt, komax, ista);
    // Only 2, too many contours, stops the work; other status values left by the sense and area
    // calls are cleared.
    if (*ista == 2) return 0;
    *ista = 0;
    *koanzt = 0;
    for (integer p = 0; p < *zqtot2; ++p) *koanzt += keke[p] == 28;
    return 0;
}

// The bounds in nk are taken once before the loop, so this relies on stpcor_ keeping the number of
// points; it is not given zqtot.
int stpcof_(shortint *ke, real *x, real *y, integer *zqtot, integer *komax, integer *nk,
            integer *ista)
{
    integer koanz;
    fillnk_(ke, zqtot, komax, &koanz, nk, ista);
    if (*ista != 0) return 0;
    for (integer k = 1; k <= koanz; ++k) {
        integer a = nk[k - 1], e = k < koanz ? nk[k] - 1 : *zqtot;
        stpcor_(&a, &e, ke, x, y);
    }
    return 0;
}

int encor_(shortint *ke, real *x, real *y, integer *zqtot, real *ds, real *c0, real *s0,
           integer *komax, integer *nk, integer *ista)
{
    integer koanz;
    fillnk_(ke, zqtot, komax, &koanz, nk, ista);
    if (*ista != 0) return 0;
    // From the last contour back, so that the starts before stay valid.
    for (integer k = koanz; k >= 1; --k) {
        integer a = nk[k - 1], e = k < koanz ? nk[k] - 1 : *zqtot;
        if (e - a + 1 > 4) encor1_(&a, &e, zqtot, x, y, ke, ds, c0, s0, &kopar_.tenco1, &kopar_.tenco2);
    }
    return 0;
}

// Looks at each run of 14 points between two other points m and n and moves its first or last
// handle when that lies closer than tol to its end point.
int encorj_(integer *koanf, integer *koend, integer *zqtot, integer *lkxy, shortint *k, real *x,
            real *y, real *c__, real *s, real *g, real *c0, real *s0, real *ds, real *tol)
{
    (void)lkxy;
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    integer a = *koanf, e = *koend;
    if (e - a < 3) return 0;
    for (integer i = a + 1; i <= e; ++i) {
        if (K(i) != 14 || K(i - 1) == 14) continue;
        integer m = i - 1, n = i;
        while (n <= e && K(n) == 14) ++n;
        if (n > e) break;
        // Refreshes the spline data for this run before helpin_ reads them.
        splin4_(&m, &n, koanf, koend, k, x, y, c__, s, g, c0, s0, ds);
        real d1 = std::hypot(X(m + 1) - X(m), Y(m + 1) - Y(m));
        real d2 = std::hypot(X(n) - X(n - 1), Y(n) - Y(n - 1));
        real x1 = X(m + 1), y1 = Y(m + 1), x2 = X(n - 1), y2 = Y(n - 1), sh, ch;
        bool mv1 = d1 < *tol && m + 2 <= n, mv2 = d2 < *tol && n - 2 >= m;
        if (mv1) {
            // With m = 4 and n = 7 both calls use point 5, with parameters 0.3 and 0.7, giving the
            // new places of handles 5 and 6.
            integer at = m + 1;
            real pr = 0.3f;
            helpin_(&at, koanf, koend, &pr, k, x, y, c__, s, g, c0, s0, ds, &x1, &y1, &sh, &ch);
        }
        if (mv2) {
            integer at = n - 2;
            real pr = 0.7f;
            helpin_(&at, koanf, koend, &pr, k, x, y, c__, s, g, c0, s0, ds, &x2, &y2, &sh, &ch);
        }
        // Written only after both positions are computed, so the second helpin_ call still works
        // on the unmoved first handle. A non-finite result leaves the handle where it was.
        if (mv1 && std::isfinite(x1) && std::isfinite(y1)) X(m + 1) = x1, Y(m + 1) = y1;
        if (mv2 && std::isfinite(x2) && std::isfinite(y2)) X(n - 1) = x2, Y(n - 1) = y2;
        i = n;
    }
    (void)zqtot;
    return 0;
}

int slauf3_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *h__,
            integer *zqmax2, integer *zqtot2, shortint *keke, real *xx, real *yy, real *hh,
            real *ds, real *c0, real *s0, real *c__, real *s, real *g, real *dx, real *dy,
            real *rad, integer *koanf, integer *koend, integer *idreh, integer *ilage,
            integer *koanzt, integer *komax, integer *ista)
{
    static shortint kscr[30000];
    static integer nk[1000];
    *ista = 0;
    integer a = *koanf, n = *koend - a + 1;
    if (n <= 0) return 0;
    // Shifts the array pointers so that the contour starts at index 1 for the callees; every
    // position they return is relative to a.
    integer off = a - 1;
    zqgk_(&n, h__, x + off, y + off, ke + off, zqmax2, zqtot2, hh, xx, yy, keke, ds + off,
          c0 + off, s0 + off, c__ + off, s + off, g + off, dx, dy, rad, komax, ista);
    if (*ista != 0) return 0;
    integer kh2 = *zqmax2;
    slaufx_(zqmax, &kh2, zqtot2, keke, xx, yy, c0 + off, s0 + off, c__ + off, s + off, g + off,
            dx, dy, rad, idreh, ilage, komax, koanzt, kscr, ista);
    if (*ista != 0) return 0;
    // Back to ZQ points, compacted in place in the element arrays.
    integer m = 0;
    // Coordinates are compacted within xx and yy, while the labels go to kscr, leaving keke
    // unchanged.
    gkzq_(zqtot2, hh, xx, yy, keke, &m, h__, xx, yy, kscr);
    // Checked before the old contour is deleted, so a lack of room leaves the source points as
    // they were. With 100 points, 20 old and 35 new, zqmax has to exceed 115.
    if (*zqtot - n + m >= *zqmax) {
        *ista = 1;
        return 0;
    }
    integer at = a - 1;
    wgdami_(&at, &n, x, y, ke, zqtot);
    insert_(&at, &m, zqtot, zqmax, xx, yy, kscr, x, y, ke, ista);
    if (*ista != 0) {
        *ista = 1;
        return 0;
    }
    *koend = a + m - 1;
    // Every contour was dropped: koend is now a - 1, an empty range, and there is nothing to
    // correct.
    if (m == 0) return 0;
    // Start and end corrections of the new contours.
    integer km = *komax < 1000 ? *komax : 1000, st, cnt;
    stpcof_(ke + off, x + off, y + off, &m, &km, nk, &st);
    if (st == 1) {
        *ista = 2;
        return 0;
    }
    fillnk_(ke + off, &m, &km, &cnt, nk, &st);
    for (integer q = cnt; q >= 1; --q) {
        integer qa = nk[q - 1], qe = q < cnt ? nk[q] - 1 : m;
        real tol = 100.f;
        encorj_(&qa, &qe, &m, zqmax, ke + off, x + off, y + off, c__ + off, s + off, g + off,
                c0 + off, s0 + off, ds + off, &tol);
    }
    // The end correction of encor_, on the whole arrays so that the points
    // behind the contour move with every deletion; last contour first.
    for (integer q = cnt; q >= 1; --q) {
        // Adds off because encor1_ gets the unshifted arrays here.
        integer qa = off + nk[q - 1], qe = off + (q < cnt ? nk[q] - 1 : m);
        if (qe - qa + 1 <= 4) continue;
        // encor1_ may lower qe; the difference is the number of points deleted, by which koend has
        // to follow. From 40 to 38, koend falls by 2.
        integer old = qe;
        encor1_(&qa, &qe, zqtot, x, y, ke, ds, c0, s0, &kopar_.tenco1, &kopar_.tenco2);
        *koend -= old - qe;
    }
    *koanzt = 0;
    for (integer p = a; p <= *koend; ++p) *koanzt += ke[p - 1] == 12;
    return 0;
}

}  // extern "C"
