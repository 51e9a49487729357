// The Bezier contouring pipeline: a BE outline goes to ZQ form, every
// contour is offset once per requested distance (the images of the BE
// anchors recorded as fit stops), the result is cleaned, ordered, oriented
// and fitted with cubic segments again, keeping the advance width and
// optionally the baseline and the original contours.
#include "contouring.h"

#include <cmath>

#include "zqcontour.h"

extern "C" {

// Turns a BE outline into its offset contours and writes the result back over the input arrays.
// wincnbe_pc scales everything to a body of 15000, converts to ZQ, runs kont0be_ once for each
// distance pair, orders and orients the contours, fits Beziers again and scales back. The helpers
// before it drop flat curves and relabel curve points as 10014, first where they meet BE anchors
// and, just before the fit, where they meet recorded stops. Parameters and stops travel through
// the globals kopar_ and fitstop_, which are reset at each call, so two calls must not overlap.
int make15000_pc(real *factor, integer *zqtot, real *x, real *y, real *head)
{
    for (integer i = 0; i < *zqtot; ++i) x[i] *= *factor, y[i] *= *factor;
    // Words 8 to 15 are lengths (advance, side bearings, width and extents) and scale with the
    // points; head[7] is the point count and must not.
    for (int w = 8; w <= 15; ++w) head[w] *= *factor;
    return 0;
}

// A curve whose two handles both lie within one unit of the line between its end points becomes a
// straight segment: the handles get label 0 and zombies_ removes them. The limit is absolute, so
// it suits the 15000 body that wincnbe_pc sets up beforehand.
int mistweg_(integer *zqtot, shortint *k, real *x, real *y)
{
    ZqA1<shortint> K{k};
    bool cleared = false;
    for (integer i = 2; i <= *zqtot - 3; ++i) {
        if (K(i) != 14 || K(i + 1) != 14) continue;
        integer a = i - 1, b = i + 2;
        real ab1, ab2, cf, sf;
        absta_(&x[i - 1], &y[i - 1], &x[a - 1], &y[a - 1], &x[b - 1], &y[b - 1], &ab1, &cf, &sf);
        absta_(&x[i], &y[i], &x[a - 1], &y[a - 1], &x[b - 1], &y[b - 1], &ab2, &cf, &sf);
        if (std::fabs(ab1) <= 1.f && std::fabs(ab2) <= 1.f) {
            K(i) = K(i + 1) = 0;
            cleared = true;
        }
        // The second handle of the pair is stepped over, so it is not taken for the first handle
        // of another pair.
        ++i;
    }
    if (cleared) zombies_(zqtot, k, x, y);
    return 0;
}

// Only exactly equal coordinates count as a match, and BE handles are ignored, so a curve point
// that merely lies near an anchor keeps label 14.
int exanchor_(integer *zqtotzq, shortint *kzq, real *xzq, real *yzq, integer *zqtotbe,
              shortint *kbe, real *xbe, real *ybe)
{
    for (integer i = 0; i < *zqtotzq; ++i) {
        if (kzq[i] != 14) continue;
        for (integer j = 0; j < *zqtotbe; ++j)
            if (kbe[j] != 14 && xbe[j] == xzq[i] && ybe[j] == yzq[i]) {
                kzq[i] = 10014;
                break;
            }
    }
    return 0;
}

int markfitstop_(integer *zqtotzq, shortint *kzq, real *xzq, real *yzq)
{
    for (integer i = 0; i < *zqtotzq; ++i) {
        if (kzq[i] != 14) continue;
        // Stops are matched within one unit rather than exactly. They must therefore be in the
        // same position as the outline, which is why wincnbe_pc shifts both together.
        for (integer f = 0; f < fitstop_.fillfitstop; ++f)
            if (std::hypot(xzq[i] - fitstop_.xfitstop[f], yzq[i] - fitstop_.yfitstop[f]) < 1.f) {
                kzq[i] = 10014;
                break;
            }
    }
    return 0;
}

}  // extern "C"

namespace {

constexpr integer kPts = 30000, kKomax = 1000;

// Extents of points 1..n into head[12..15].
void extents(shortint *k, real *x, real *y, integer n, real *head)
{
    real a, b, c, d;
    weite4_(k, x, &n, &a, &b);
    weite4_(k, y, &n, &c, &d);
    head[12] = a, head[13] = b, head[14] = c, head[15] = d;
}

// Filled contours (even nesting) clockwise, holes counter-clockwise.
void orient(shortint *k, real *x, real *y, shortint *khead)
{
    ZqA1<shortint> H{khead};
    integer nc = (2048 * H(1) + H(2) - 2) / 6;
    for (integer ic = 1; ic <= nc; ++ic) {
        // Words 6 * ic - 1 and 6 * ic hold rotation and nesting. A contour at nesting 0 with
        // rotation 1 has inaus = 1; as 1 is not -1 it is reversed and its rotation word becomes
        // -1. At nesting 1 the wanted rotation is 1. Rotation 0 is left alone.
        integer rot = H(6 * ic - 1), inaus = H(6 * ic) % 2 == 0 ? 1 : -1;
        if (rot == 0 || rot == -inaus) continue;
        integer idreh, ilage, a, e, st;
        zq4poi_(khead, &ic, &idreh, &ilage, &a, &e, &st);
        if (st != 0) continue;
        umdre_(&a, &e, k, x, y);
        // The header is corrected along with the points, so it stays valid without being rebuilt.
        H(6 * ic - 1) = (shortint)-rot;
    }
}

}  // namespace

// The function itself returns 0 in every case; the outcome is in *ista, 0 for success. It works in
// the caller's arrays, so after a failure past the scaling step they hold intermediate data, and a
// caller that still needs the outline has to keep its own copy.
extern "C" int wincnbe_pc(real *head, shortint *khead, integer *lkhead, shortint *kbe, real *xbe,
                          real *ybe, real *body, real *faktorx, real *faktory, real *contours,
                          integer *iecken, integer *skip_hiddenlines, integer *keeporiginal,
                          integer *ibetozqmethod, integer *ichangeymin, integer *keepsidebearings,
                          integer *ista)
{
    ZynBlock<shortint> kzq(kPts), kk(kPts), korg(kPts), konout((size_t)kKomax * kKomax), korei(kKomax);
    ZynBlock<real> xzq(kPts), yzq(kPts), xx(kPts), yy(kPts), xorg(kPts), yorg(kPts), tan(9 * (size_t)kPts);
    ZynBlock<integer> indzq(kPts), pend(3000), nord(kKomax), kvekt(kKomax), nk(kKomax), nkk(2 * kKomax);
    ZynBlock<shortint> kh(6 * kKomax + 2);
    if (!kzq || !kk || !korg || !konout || !korei || !xzq || !yzq || !xx || !yy || !xorg || !yorg ||
        !tan || !indzq || !pend || !nord || !kvekt || !nk || !nkk || !kh) {
        *ista = 1;
        return 0;
    }
    // One block is cut into nine tables of kPts entries, which lets a single loop clear them all.
    real *c = tan.data(), *s = c + kPts, *g = s + kPts, *c0 = g + kPts, *s0 = c0 + kPts,
         *ds = s0 + kPts, *dx = ds + kPts, *dy = dx + kPts, *rad = dy + kPts;
    // A body of 0 or less is 15000: a negative one would mirror the outline.
    real bd = *body > 0.f ? *body : 15000.f;
    real factor = 15000.f / bd;
    kopar_ = kopar_block{};
    cnkopar_(*iecken == 1 ? 1 : 0);
    ZqA1<real> P{kopar_.p};
    P(1) = *faktorx, P(2) = *faktory;
    // The x distances are contours[0..5] and the y distances contours[6..11]. The sign of x alone
    // sets the sense, with x = 0 beside a nonzero y counting as -1. For body 1000, a pair of -20
    // and 10 gives sense -1 and distances 300 and 150.
    for (int j = 1; j <= 6; ++j) {
        real dxj = contours[j - 1], dyj = contours[5 + j];
        real sense = (dxj == 0.f && dyj == 0.f) ? 0.f : (dxj <= 0.f ? -1.f : 1.f);
        P(12 + 3 * j) = sense;
        P(13 + 3 * j) = std::fabs(dxj) * factor;
        P(14 + 3 * j) = std::fabs(dyj) * factor;
    }
    *ista = 0;
    integer zqtot = (integer)std::lround(head[7]);
    // Taken before any scaling, in the caller's units, because the last step restores the advance
    // or the side bearings from them.
    const real tw0 = std::trunc(head[8]), lsb0 = std::trunc(head[9]), rsb0 = std::trunc(head[11]);
    if (zqtot < 0 || zqtot > kPts) {
        *ista = 17;
        return 0;
    }
    // The copy is made before the input is scaled and cleaned, since the fit later overwrites kbe,
    // xbe and ybe.
    for (integer i = 0; i < zqtot; ++i) korg[i] = kbe[i], xorg[i] = xbe[i], yorg[i] = ybe[i];
    real headorg[17];
    for (int w = 0; w < 17; ++w) headorg[w] = head[w];
    fitstop_.fillfitstop = 0;
    ZqA1<shortint> H{khead};
    integer ncont = (2048 * H(1) + H(2) - 2) / 6;
    if (ncont >= 301) {
        *ista = 1;
        return 0;
    }
    // With fewer than two points, as for a space, there is nothing to offset; only the metrics are
    // adjusted.
    if (zqtot < 2) {
        real conmax = 0.f;
        if (*keepsidebearings == 1)
            for (int j = 1; j <= 6; ++j)
                if (P(12 + 3 * j) != 0.f) conmax = std::fmax(conmax, P(13 + 3 * j) * P(12 + 3 * j));
        head[7] = 0.f;
        // A length of 2 is the bare header: (0 + 2 - 2) / 6 gives no contours.
        H(1) = 0, H(2) = 2;
        head[9] = P(1) * (conmax + head[9]);
        head[11] = P(1) * (conmax + head[11]);
        head[10] = P(1) * head[10];
        head[8] = head[9] + head[10] + head[11];
        return 0;
    }
    make15000_pc(&factor, &zqtot, xbe, ybe, head);
    mistweg_(&zqtot, kbe, xbe, ybe);
    integer st;
    // mistweg_ may have removed points, so the contour ranges in khead have to be made again
    // before anything reads them.
    fkhbegenau_(kbe, xbe, ybe, &zqtot, khead, lkhead, &st);
    if (st != 0) {
        *ista = 17;
        return 0;
    }
    mistweg1_(khead, kbe, xbe, ybe);
    real bxmin, bxmax, bymin, bymax;
    weite4_(kbe, xbe, &zqtot, &bxmin, &bxmax);
    weite4_(kbe, ybe, &zqtot, &bymin, &bymax);
    integer nzq = 0, cap = kPts;
    real one = 1.f;
    if (*ibetozqmethod == 99) {
        // Sampled conversion; it rebuilds khead for the ZQ outline.
        real fact;
        specbezq2_(head, khead, lkhead, &fact, kbe, xbe, ybe, kzq.data(), xzq.data(), yzq.data(),
                   &cap, &st);
        // On this road the new point count comes back in head[7], while betozq_ returns it in nzq.
        nzq = (integer)std::lround(head[7]);
    } else {
        betozq_(khead, &one, kbe, xbe, ybe, kzq.data(), xzq.data(), yzq.data(), &cap, &nzq, &st);
    }
    if (st != 0) {
        *ista = 17;
        return 0;
    }
    head[7] = (real)nzq;
    real lsb = std::round(head[9]), rsb = std::round(head[11]);
    extents(kzq.data(), xzq.data(), yzq.data(), nzq, head);
    real width = head[13] - head[12];
    // When the advance disagrees with its parts, the bearings absorb the change of extent made by
    // the conversion. If xmin goes from 100 to 103, a left bearing of 50 becomes 53 and the origin
    // stays at 50.
    if (std::round(head[8]) != lsb + width + rsb) {
        lsb += head[12] - bxmin;
        rsb += bxmax - head[13];
    }
    head[8] = lsb + width + rsb;
    integer lkh = 6 * kKomax + 2;
    fkhzqgenau_(kzq.data(), xzq.data(), yzq.data(), &nzq, kh.data(), &lkh, &st);
    if (st != 0) {
        *ista = 17;
        return 0;
    }
    for (integer i = 0; i < nzq; ++i) xzq[i] *= P(1), yzq[i] *= P(2);
    // These are the scaled places of the origin and of the advance's end before offsetting; the
    // new bearings are measured from them unless the old ones are kept.
    const real xlsb = P(1) * (head[12] - lsb), xrsb = P(1) * (rsb + head[13]);
    integer komax = kKomax, koanz, nordm, zqmax = kPts;
    tbbilkhead_(&zqmax, &nzq, xzq.data(), yzq.data(), kzq.data(), &zqmax, xx.data(), yy.data(),
                kk.data(), &komax, &koanz, nk.data(), &nordm, nord.data(), kh.data(), &st);
    if (st != 0) {
        *ista = 1;
        return 0;
    }
    integer iloop = 0;
    for (int j = 1; j <= 6; ++j) iloop += P(12 + 3 * j) != 0.f;
    if (iloop == 0) {
        *ista = 11;
        return 0;
    }
    // The marks must be set before the passes, because each pass works on the source points or on
    // a copy of them, labels included.
    exanchor_(&nzq, kzq.data(), xzq.data(), yzq.data(), &zqtot, kbe, xbe, ybe);
    real h[6] = {0}, hh[6] = {0};
    const integer norig = nzq;
    // With several distances the source stays in front and each result is appended behind it. If
    // the source has 400 points and the first result 450, the next pass starts at 850. A single
    // distance is worked in place from 0.
    integer total = iloop > 1 ? norig : 0, nanz = 0;
    // Every distance pair with a sense is made, zero pairs are skipped.
    for (int j = 1; j <= 6; ++j) {
        if (P(12 + 3 * j) == 0.f) continue;
        integer norg = norig;
        // kont0be_ is handed kh as well, so each pass starts from a header made afresh from the
        // source points.
        fkhzqgenau_(kzq.data(), xzq.data(), yzq.data(), &norg, kh.data(), &lkh, &st);
        integer kc = (2048 * kh[0] + kh[1] - 2) / 6;
        kopar_.p4 = P(12 + 3 * j), kopar_.p1 = P(13 + 3 * j), kopar_.p2 = P(14 + 3 * j);
        integer base = iloop > 1 ? total : 0;
        if (iloop > 1) {
            // This guarantees room for the copy only; the growth during offsetting is bounded by
            // room, which is passed to kont0be_.
            if (total + norig >= kPts) {
                *ista = 17;
                return 0;
            }
            for (integer i = 0; i < norig; ++i)
                kzq[total + i] = kzq[i], xzq[total + i] = xzq[i], yzq[total + i] = yzq[i];
        }
        integer n = norig, room = kPts - base, room2 = kPts, tot2 = 0;
        real headzq[17] = {0};
        integer stp = 0;
        // Nothing from the tables of an earlier pass may reach the next one.
        for (integer i = 0; i < 9 * kPts; ++i) tan[i] = 0.f;
        kont0be_(&room, &n, kzq.data() + base, xzq.data() + base, yzq.data() + base, h, &room2, &tot2,
                 kk.data(), xx.data(), yy.data(), hh, ds + base, c0 + base, s0 + base, c + base,
                 s + base, g + base, &nanz, nord.data(), &nordm, dx, dy, rad, &komax, &kc, kh.data(),
                 headzq, nkk.data(), nk.data(), skip_hiddenlines, &stp);
        if (stp != 0) {
            *ista = 1;
            return 0;
        }
        total = base + n;
    }
    // The source was only needed to copy from; dropping its norig points from the front leaves
    // just the offset contours.
    if (iloop > 1) {
        integer at = 0, cnt = norig;
        wgdami_(&at, &cnt, xzq.data(), yzq.data(), kzq.data(), &total);
    }
    nzq = total;
    // Order by nesting.
    integer inmax = kKomax * kKomax;
    fillnk_(kzq.data(), &nzq, &komax, &koanz, nk.data(), &st);
    if (st != 0) {
        *ista = 1;
        return 0;
    }
    konor_(xzq.data(), yzq.data(), nk.data(), &koanz, &nzq, &inmax, konout.data(), kvekt.data(),
           korei.data(), &st);
    // Statuses 1 and 3 of konor_ leave the contours in their present order and are not reported as
    // failures.
    if (st != 1 && st != 3)
        bes313_(kzq.data(), xzq.data(), yzq.data(), nk.data(), &koanz, &nzq, korei.data(), xx.data(),
                yy.data(), kk.data());
    real yshift = 0.f;
    if (*ichangeymin == 0) {
        // The low start value lets the maximum come out negative when all distances go inwards. An
        // outward y distance of 150 lowers the bottom edge by 150, and the shift of 150 lifts it
        // back.
        yshift = -200000.f;
        for (int j = 1; j <= 6; ++j)
            if (P(12 + 3 * j) != 0.f) yshift = std::fmax(yshift, P(14 + 3 * j) * P(12 + 3 * j));
        // When the original contours are kept, an inward offset lies inside them and does not set
        // the bottom edge, so nothing is moved down.
        if (yshift < 0.f && *keeporiginal) yshift = 0.f;
        for (integer i = 0; i < nzq; ++i) yzq[i] += yshift;
        for (integer f = 0; f < fitstop_.fillfitstop; ++f) fitstop_.yfitstop[f] += yshift;
    }
    extents(kzq.data(), xzq.data(), yzq.data(), nzq, head);
    if (*keepsidebearings == 1) {
        lsb *= P(1), rsb *= P(1);
    } else {
        // Origin and advance end stay where they were, so growth is taken out of the bearings.
        // With the origin at 50 and xmin going from 100 to 80, the left bearing shrinks from 50 to
        // 30.
        lsb = head[12] - xlsb;
        rsb = xrsb - head[13];
    }
    head[9] = lsb, head[11] = rsb, head[10] = head[13] - head[12];
    head[8] = lsb + head[10] + rsb;
    fkhzqgenau_(kzq.data(), xzq.data(), yzq.data(), &nzq, kh.data(), &lkh, &st);
    if (st != 0) {
        *ista = 17;
        return 0;
    }
    integer nres = (2048 * kh[0] + kh[1] - 2) / 6;
    // pend has 3000 entries, one for each contour's last point, and the loop below fills it
    // without further checks.
    if (nres > 3000) {
        *ista = 17;
        return 0;
    }
    for (integer ic = 1; ic <= nres; ++ic) {
        integer idreh, ilage, a, e;
        zq4poi_(kh.data(), &ic, &idreh, &ilage, &a, &e, &st);
        pend[ic - 1] = e - 1;
        stpcor_(&a, &e, kzq.data(), xzq.data(), yzq.data());
    }
    orient(kzq.data(), xzq.data(), yzq.data(), kh.data());
    // Marking comes after the last shift and reversal and directly before the fit, so the labels
    // sit on the final points.
    markfitstop_(&nzq, kzq.data(), xzq.data(), yzq.data());
    real eps = 25.f;
    // The fit may write up to kPts points, so the caller's BE arrays need that capacity whatever
    // the input's size.
    integer bztyp = 0, nbe = 0, lkbe = kPts;
    for (integer i = 0; i < 9 * kPts; ++i) tan[i] = 0.f;
    st = zqbef10014_(kzq.data(), xzq.data(), yzq.data(), &nzq, &nres, pend.data(), g, c, s, ds, c0, s0,
                     &one, &eps, kbe, xbe, ybe, indzq.data(), &nbe, &lkbe, &bztyp);
    if (st != 0) {
        *ista = st;
        return 0;
    }
    // An offset that swallows the whole glyph is a valid result and gives an empty outline.
    if (nzq == 0) nbe = 0;
    if (*keeporiginal == 1) {
        if (nbe + zqtot > kPts) {
            *ista = 17;
            return 0;
        }
        make15000_pc(&factor, &zqtot, xorg.data(), yorg.data(), headorg);
        // The original gets the same factors and the same vertical shift as the offset contours,
        // so the two line up.
        for (integer i = 0; i < zqtot; ++i) {
            kbe[nbe + i] = korg[i];
            xbe[nbe + i] = xorg[i] * P(1);
            ybe[nbe + i] = yorg[i] * P(2) + yshift;
        }
        nbe += zqtot;
    }
    extents(kbe, xbe, ybe, nbe, head);
    fkhbegenau_(kbe, xbe, ybe, &nbe, khead, lkhead, &st);
    if (st != 0) {
        *ista = 17;
        return 0;
    }
    // Orientation is settled again because added originals change the nesting: an original inside
    // its outward offset moves to nesting 1 and becomes a hole, leaving a band between the two.
    orient(kbe, xbe, ybe, khead);
    head[7] = (real)nbe;
    real back = 1.f / factor;
    make15000_pc(&back, &nbe, xbe, ybe, head);
    for (integer i = 0; i < nbe; ++i) xbe[i] = std::round(xbe[i]), ybe[i] = std::round(ybe[i]);
    // Rounding to whole units can move the edges, so extents and width are taken again from the
    // rounded points.
    extents(kbe, xbe, ybe, nbe, head);
    head[10] = head[13] - head[12];
    head[8] = head[11] + head[9] + head[10];
    if (*keepsidebearings == 0) {
        // The advance is brought back to its original value at the cost of the right bearing: 603
        // against an original 600 takes 3 from head[11].
        real diff = head[8] - tw0;
        head[11] -= diff;
        head[8] -= diff;
    } else {
        head[9] = lsb0, head[11] = rsb0;
        head[8] = head[9] + head[10] + head[11];
    }
    return 0;
}
