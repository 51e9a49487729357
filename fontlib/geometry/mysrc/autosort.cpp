// Weighted contour classifier: for two sets of contours with the same
// number of contours, which contour of the second set belongs to each
// contour of the first.  Every contour is measured (area, centroid,
// principal axis and moments, box edge ratio, area share, position among
// the others), every pair is scored on six criteria, the scores are
// combined with a weight table, and the best partners are checked for
// plausibility: the step from one contour to the next must look alike in
// both sets, and no contour of the second set is given twice.
#include "elcom.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

extern "C" {

// Pairs the contours of two outlines by measured likeness. autosort_ runs the steps in a fixed
// order: autcont_ finds the contours, autocrcn_ measures each set, afclass_ fills the score table
// and picks the best partners, and afplaus_ revises them. The steps pass their data through static
// tables and this parameter block, so two classifications must not run at the same time. Steps
// report an error through errnum and errtyp, which autosort_ turns into a status and a text.
afglobal_block afglobal_;

}  // extern "C"

namespace {

const integer MC = AF_MAXCONT;  // contour slots per set
const integer NCRIT = 14;

// The tables of one classification (static, overwritten by each call).
shortint zq1cont[MC][2], zq2cont[MC][2];
// Set 1 has a spare row, because afplaus_ puts a copy of the first contour behind the last one.
real zq1crit[MC + 1][NCRIT], zq2crit[MC][NCRIT];
shortint zq1lage[MC][6][MC], zq2lage[MC][6][MC];
// Score 1 is the weighted total, scores 2 to 7 are the criteria. afclass_ and afplaus_ set a total
// to 0 to strike out a pair.
real bewert[MC][MC][7];  // [i set 1][j set 2][score - 1]
integer klasstab[MC + 1];
shortint errnum, errtyp;

// One row for each weight set, one column for each score. The totals add up columns 2 to 7 and
// leave the first out.
const real weight0[4][7] = {{.1f, 3.f, .5f, 1.f, 2.5f, .5f, 2.5f},
                            {.1f, 3.f, 0.f, 1.f, 3.f, 0.f, 3.f},
                            {.1f, .5f, 1.5f, 1.5f, 1.5f, 2.f, 3.f},
                            {.1f, .5f, 4.f, 3.f, 1.f, 1.f, .5f}};

// Both indices count from 1: W(5, 2) is weight[11]. A weight set of 0 would reach in front of the
// table.
real &W(integer c, integer g) { return afglobal_.weight[(g - 1) * 7 + c - 1]; }

// Fixed text field: s from position pos (1-based), blank-padded to len.
void put(char *text, integer pos, integer len, const char *s)
{
    // Longer texts are cut at len and no closing zero is written, so the reader must go by the
    // field width.
    integer n = (integer)std::strlen(s);
    for (integer i = 0; i < len; ++i) text[pos - 1 + i] = i < n ? s[i] : ' ';
}

}  // namespace

extern "C" {

// Must have run before any classification, which AfInit sees to at program start. A later call
// also throws away weights set through change_af_weight_.
void afglobal_reset(void)
{
    afglobal_block &a = afglobal_;
    a.zqstart = 12;
    std::memcpy(a.weight, weight0, sizeof a.weight);
    std::memset(a.zq1swit, 'n', sizeof a.zq1swit);
    std::memset(a.zq2swit, 'n', sizeof a.zq2swit);
    integer *idx[] = {&a.idxflae, &a.idxxswp, &a.idxyswp, &a.idxwtha, &a.idxtmha,
                      &a.idxtmna, &a.idxvkbb, &a.idxvfgf, &a.idxxkbb, &a.idxykbb,
                      &a.idxlobh, &a.idxluth, &a.idxlrch, &a.idxllnk};
    for (integer i = 0; i < 14; ++i) *idx[i] = i + 1;
    a.idxkanf = 1;
    a.idxkend = 2;
    a.idxobh = 1, a.idxuth = 2, a.idxrch = 3, a.idxlnk = 4, a.idxeqx = 5, a.idxeqy = 6;
    a.idxwges = 1, a.idxwdist = 2, a.idxwflae = 3, a.idxwbbox = 4, a.idxwhatm = 5,
    a.idxwtrmo = 6, a.idxwtopo = 7;
    a.maxabst1 = a.maxabst2 = 0.f;
    // Not a usable set yet; autosort_ picks 1 or 2 before the scoring steps read the weights.
    a.idxweight = 0;
    a.maxcont = 64;
    a.maxcrit = 14;
    a.maxbewe = 7;
    a.maxvlt = 3;
    a.tolbewe = 33.f;
    a.tolabst = 50.f;
    a.toleps = .001f;
    const real p1[4] = {.5f, 1.f, 1.f, 1.f}, p2[4] = {45.f, 360.f, 360.f, 360.f};
    std::memcpy(a.tolplaus1, p1, sizeof p1);
    std::memcpy(a.tolplaus2, p2, sizeof p2);
    a.stpi = 3.1415927f;
    a.maxdigi = 400;
    a.maxlage = 4;
    a.test = 0;
}

int afbdglo_(void) { return 0; }

int change_af_weight_(real *new1, real *new2, real *new3, real *new4, real *old1, real *old2,
                      real *old3, real *old4)
{
    real *nw[4] = {new1, new2, new3, new4}, *od[4] = {old1, old2, old3, old4};
    real v[4];
    // The new values are read before any old one is written, so a caller may pass the same
    // variables for both.
    for (integer g = 1; g <= 4; ++g) v[g - 1] = *nw[g - 1];
    for (integer g = 1; g <= 4; ++g) {
        *od[g - 1] = W(5, g);
        // Column 5 weighs the axis direction. autosort_ does not reset it, so the change holds for
        // later calls.
        W(5, g) = v[g - 1];
    }
    return 0;
}

int afhelp1_(real *x1, real *y1, real *x2, real *y2, real *length)
{
    // The 0.5 under the root keeps the length above zero: equal points give about 0.71, and a step
    // of 3 and 4 gives about 5.05 instead of 5.
    real dx = *x2 - *x1, dy = *y2 - *y1;
    *length = std::sqrt(dx * dx + dy * dy + .5f);
    return 0;
}

int afhelp2_(real *x1, real *y1, real *x2, real *y2, integer *angle)
{
    real dx = *x2 - *x1, dy = *y2 - *y1;
    if (dx == 0.f) {
        *angle = dy > 0.f ? 90 : 270;
        return 0;
    }
    real a = std::atan(dy / dx) * 180.f / afglobal_.stpi;
    integer d = (integer)(a >= 0.f ? a + .5f : a - .5f);
    // The arc tangent covers the right half plane alone, so steps to the left are turned by 180:
    // (-1, 1) gives -45 + 180 = 135. The next line brings negative angles into 0 to 359, so (1,
    // -1) gives 315.
    if (dx < 0.f) d += 180;
    d = ((d % 360) + 360) % 360;
    *angle = d;
    return 0;
}

// Stores the 1-based first and last point of each contour. A contour ends where the next one
// starts: 30 points with start labels at 1 and 14 give 1 to 13 and 14 to 30.
int autcont_(shortint *ke, integer *anz, shortint *zqcont, integer *anzcont, shortint *errn,
             shortint *errt)
{
    std::memset(zqcont, 0, sizeof(shortint) * 2 * MC);
    integer n = 0;
    for (integer i = 1; i <= *anz; ++i) {
        if (ke[i - 1] != afglobal_.zqstart) continue;
        // More contours than slots is an error; the pairs found so far stay in the table.
        if (n >= MC) {
            *errn = 1010;
            *errt = 2;
            *anzcont = n;
            return 0;
        }
        if (n > 0) zqcont[2 * (n - 1) + 1] = (shortint)(i - 1);
        zqcont[2 * n] = (shortint)i;
        ++n;
    }
    if (n > 0) zqcont[2 * (n - 1) + 1] = (shortint)*anz;
    *anzcont = n;
    return 0;
}

int autocgeo_(integer *zqtot, shortint *ke, real *x, real *y, real *a, real *xs, real *ys,
              real *xc, real *yc, real *alpha, real *riy, real *rix, integer *ista)
{
    // the contour is measured on a copy shifted to the reference point, so
    // the caller's coordinates stay as they were
    integer n = *zqtot;
    *ista = 0;
    std::vector<real> px(n > 0 ? n : 1), py(n > 0 ? n : 1);
    std::vector<shortint> pk(n > 0 ? n : 1);
    for (integer i = 0; i < n; ++i) {
        px[i] = x[i] - *xs;
        py[i] = y[i] - *ys;
        pk[i] = ke[i];
    }
    integer one = 1, st = 0;
    real dreh = 0.f;
    drsinn_(pk.data(), px.data(), py.data(), &one, &n, &dreh, &st);
    if (st != 0) {
        *ista = st;
        return 0;
    }
    // Reversing the copy gives all contours the same direction before gauss_ measures them, so the
    // direction in which a contour was drawn does not affect the area's sign.
    if (dreh < 0.f) umdre_(&one, &n, pk.data(), px.data(), py.data());
    // The last point repeats the first and is not handed over as a corner of its own.
    integer m = n - 1;
    real r1 = 0.f, r2 = 0.f;
    gauss_(&m, px.data(), py.data(), a, xc, yc, alpha, &r1, &r2, &st);
    if (st != 0) {
        *ista = 1;
        return 0;
    }
    *riy = r1 > r2 ? r1 : r2;
    *rix = r1 > r2 ? r2 : r1;
    *xc += *xs;
    *yc += *ys;
    // the classified contour ends exactly on its first point
    x[n - 1] = x[0];
    y[n - 1] = y[0];
    return 0;
}

int autocrcn_(shortint *ke, real *x, real *y, integer *anzcont, shortint *zqcont, real *zqcrit,
              shortint *zqlage, char *zqswit, shortint *errn, shortint *errt)
{
    afglobal_block &G = afglobal_;
    // A switch turns to y when its criterion has been measured for the whole set. afclass_ uses a
    // criterion when both sets have it.
    for (integer c = 2; c <= 7; ++c) zqswit[c - 1] = 'n';
    integer n = *anzcont;
    std::memset(zqcrit, 0, sizeof(real) * NCRIT * n);
    // Criterion and contour both count from 1, with 14 values in a row for each contour.
    auto C = [&](integer crit, integer i) -> real & { return zqcrit[(i - 1) * NCRIT + crit - 1]; };
    double sum = 0.;
    for (integer i = 1; i <= n; ++i) {
        integer ka = zqcont[2 * (i - 1)], kb = zqcont[2 * (i - 1) + 1];
        integer np = kb - ka + 1;
        real xmn, xmx, ymn, ymx;
        weite_(x + ka - 1, &np, &xmn, &xmx);
        weite_(y + ka - 1, &np, &ymn, &ymx);
        real w = xmx - xmn, h = ymx - ymn;
        C(9, i) = w;
        C(10, i) = h;
        // The ratio runs from -1 for flat to 1 for tall boxes: 50 wide and 100 high gives 0.5, 100
        // wide and 50 high gives -0.5. An empty box gives 0 without a division.
        if (h >= w)
            C(7, i) = h > 0.f ? 1.f - w / h : 0.f;
        else
            C(7, i) = h / w - 1.f;
        real rx = (xmn + xmx) / 2.f, ry = (ymn + ymx) / 2.f;
        real a, xc, yc, al, r1, r2;
        integer st;
        autocgeo_(&np, ke + ka - 1, x + ka - 1, y + ka - 1, &a, &rx, &ry, &xc, &yc, &al, &r1, &r2,
                  &st);
        // autocgeo_ reports 1 when the measuring itself fails; other positive values become the
        // second error. The switches set below then stay at n.
        if (st == 1 || st >= 2) {
            *errn = st == 1 ? 1023 : 1024;
            *errt = 2;
            return 0;
        }
        C(1, i) = a;
        C(2, i) = xc;
        C(3, i) = yc;
        // The axis is turned by a quarter and brought back into one full turn: 300 degrees becomes
        // 390 and then 30.
        real d = al + G.stpi / 2.f;
        if (d < 0.f) d += 2.f * G.stpi;
        if (d > 2.f * G.stpi) d -= 2.f * G.stpi;
        C(4, i) = d;
        C(5, i) = r1;
        C(6, i) = r2;
        sum += a;
    }
    zqswit[G.idxwdist - 1] = zqswit[G.idxwhatm - 1] = zqswit[G.idxwtrmo - 1] =
        zqswit[G.idxwbbox - 1] = 'y';
    // Shares in percent, so sets of different size can be compared: areas of 30 and 10 give 75 and
    // 25. This needs the whole sum and therefore a second loop.
    for (integer i = 1; i <= n; ++i) C(8, i) = sum != 0. ? (real)(C(1, i) / sum * 100.) : 0.f;
    zqswit[G.idxwflae - 1] = 'y';
    // position lists: zqlage[(i - 1) * 6 * MC + (r - 1) * MC + slot - 1]
    std::memset(zqlage, 0, sizeof(shortint) * 6 * MC * n);
    real sa = 0.f, sb = 0.f, sr = 0.f, sl = 0.f;
    for (integer i = 1; i <= n; ++i) {
        integer cnt[4] = {0, 0, 0, 0};
        auto app = [&](integer r, integer j) {
            zqlage[(i - 1) * 6 * MC + (r - 1) * MC + cnt[r - 1]] = (shortint)j;
            ++cnt[r - 1];
        };
        // The contour is compared with itself too and, not being greater, lands in lists 2 and 4.
        // Lists 5 and 6 are not filled here.
        for (integer j = 1; j <= n; ++j) {
            if (C(3, i) > C(3, j)) {
                app(1, j);
                sa += C(3, i) - C(3, j);
            } else {
                app(2, j);
                sb += C(3, j) - C(3, i);
            }
            if (C(2, i) > C(2, j)) {
                app(3, j);
                sr += C(2, i) - C(2, j);
            } else {
                app(4, j);
                sl += C(2, j) - C(2, i);
            }
        }
        C(11, i) = sa;
        C(12, i) = sb;
        C(13, i) = sr;
        C(14, i) = sl;
    }
    zqswit[G.idxwtopo - 1] = 'y';
    return 0;
}

}  // extern "C"

namespace {

void box(const shortint *cont, integer n, const real *x, const real *y, real &xmn, real &xmx,
         real &ymn, real &ymx)
{
    // The start values expect coordinates between 0 and 15000.
    xmn = ymn = 15000.f;
    xmx = ymx = 0.f;
    for (integer i = 1; i <= n; ++i)
        for (integer p = cont[2 * (i - 1)]; p <= cont[2 * (i - 1) + 1]; ++p) {
            if (x[p - 1] < xmn) xmn = x[p - 1];
            if (x[p - 1] > xmx) xmx = x[p - 1];
            if (y[p - 1] < ymn) ymn = y[p - 1];
            if (y[p - 1] > ymx) ymx = y[p - 1];
        }
}

integer lagecount(const shortint *lage, integer i, integer r)
{
    // Contour numbers start at 1, so a 0 marks a free slot.
    integer c = 0;
    for (integer s = 0; s < MC; ++s)
        if (lage[(i - 1) * 6 * MC + (r - 1) * MC + s] != 0) ++c;
    return c;
}

}  // namespace

extern "C" {

// Writes the best partner of contour i to klass[i - 1], but leaves the entry alone when no total
// is above 0. The caller must therefore clear klass first, as autosort_ does.
int afclass_(integer *swit, real *c1, real *c2, shortint *cont1, shortint *cont2,
             integer *anzcont1, integer *anzcont2, real *xk1, real *yk1, real *xk2, real *yk2,
             shortint *lage1, shortint *lage2, real *bew, integer *klass, shortint *errn,
             shortint *errt)
{
    (void)errn, (void)errt;
    afglobal_block &G = afglobal_;
    integer n1 = *anzcont1, n2 = *anzcont2, g = G.idxweight;
    auto C1 = [&](integer crit, integer i) { return c1[(i - 1) * NCRIT + crit - 1]; };
    auto C2 = [&](integer crit, integer j) { return c2[(j - 1) * NCRIT + crit - 1]; };
    auto BW = [&](integer c, integer j, integer i) -> real & {
        return bew[((i - 1) * MC + (j - 1)) * 7 + c - 1];
    };
    real a0, a1, b0, b1, p0, p1, q0, q1;
    box(cont1, n1, xk1, yk1, a0, a1, b0, b1);
    box(cont2, n2, xk2, yk2, p0, p1, q0, q1);
    G.maxabst1 = std::sqrt((a1 - a0) * (a1 - a0) + (b1 - b0) * (b1 - b0));
    G.maxabst2 = std::sqrt((p1 - p0) * (p1 - p0) + (q1 - q0) * (q1 - q0));
    real ux0 = a0 < p0 ? a0 : p0, ux1 = a1 > p1 ? a1 : p1, uy0 = b0 < q0 ? b0 : q0,
         uy1 = b1 > q1 ? b1 : q1;
    // The diagonal of the box around both sets is the yardstick for centroid distances. If it is
    // 0, 1 takes its place to avoid a division by zero.
    real D = std::sqrt((ux1 - ux0) * (ux1 - ux0) + (uy1 - uy0) * (uy1 - uy0));
    if (!(D > 0.f)) D = 1.f;
    auto on = [&](integer c) { return G.zq1swit[c - 1] == 'y' && G.zq2swit[c - 1] == 'y'; };
    // An axis has no front or back, so opposite directions must come out equal: 10 and 190 degrees
    // both give about 0.028 of a turn, 100 and 280 both give about -0.222.
    auto axis = [&](real v) {
        v /= 2.f * G.stpi;
        if (v > .75f)
            v -= 1.f;
        else if (v > .25f)
            v -= .5f;
        return v;
    };
    // The smaller moment over the larger; 1 means no preferred axis, and a larger moment of 0 is
    // treated the same way.
    auto ratio = [&](real big, real small) { return big > 0.f ? small / big : 1.f; };
    for (integer i = 1; i <= n1; ++i) {
        // wt collects the weights of the criteria really used, so a missing criterion does not
        // pull the total down.
        real w[8] = {0, 0, 0, 0, 0, 0, 0, 0}, wt = 0.f;
        for (integer j = 1; j <= n2; ++j)
            for (integer c = 1; c <= 7; ++c) BW(c, j, i) = 0.f;
        if (on(2)) {
            w[2] = W(2, g), wt += w[2];
            for (integer j = 1; j <= n2; ++j) {
                real dx = C1(2, i) - C2(2, j), dy = C1(3, i) - C2(3, j);
                // Centroids 200 apart with a diagonal of 1000 score 80.
                BW(2, j, i) = 100.f - 100.f * std::sqrt(dx * dx + dy * dy) / D;
            }
        }
        if (on(3)) {
            w[3] = W(3, g), wt += w[3];
            for (integer j = 1; j <= n2; ++j) BW(3, j, i) = 100.f - std::fabs(C1(8, i) - C2(8, j));
        }
        if (on(4)) {
            w[4] = W(4, g), wt += w[4];
            for (integer j = 1; j <= n2; ++j)
                BW(4, j, i) = 100.f - 50.f * std::fabs(C1(7, i) - C2(7, j));
        }
        if (on(5)) {
            w[5] = W(5, g), wt += w[5];
            for (integer j = 1; j <= n2; ++j)
                BW(5, j, i) = 100.f - 100.f * std::fabs(axis(C1(4, i)) - axis(C2(4, j)));
        }
        if (on(6)) {
            w[6] = W(6, g), wt += w[6];
            real vi = ratio(C1(5, i), C1(6, i));
            for (integer j = 1; j <= n2; ++j)
                BW(6, j, i) = 100.f - 100.f * std::fabs(vi - ratio(C2(5, j), C2(6, j)));
            if (on(5)) {
                // nearly equal moments leave the axis direction almost no weight
                wt -= w[5];
                // With a moment ratio of 0.9 a weight of 2.5 shrinks to 0.25. wt is corrected
                // along with it, or the total would no longer be a mean.
                w[5] = (1.f - vi) * W(5, g);
                wt += w[5];
            }
        }
        if (on(7)) {
            w[7] = W(7, g), wt += w[7];
            real bv = C1(11, i) + C1(12, i), bh = C1(13, i) + C1(14, i);
            if (bv + bh > G.toleps) {
                real s = bv + bh;
                bv /= s;
                bh /= s;
            } else {
                bv = bh = 0.f;
            }
            // Compares how many contours each list holds and not which ones, because the numbering
            // of the two sets need not agree.
            for (integer j = 1; j <= n2; ++j) {
                integer d[7];
                for (integer r = 1; r <= 6; ++r)
                    d[r] = std::abs(lagecount(lage1, i, r) - lagecount(lage2, j, r));
                integer nv = d[1] + d[6] + d[2], nh = d[3] + d[5] + d[4];
                BW(7, j, i) = 100.f - 100.f * (nv * bv + nh * bh) / 3.f / (real)n2;
            }
        }
        // A pair whose position score lies under tolabst, 50 at the start, loses all its scores
        // and with them its total, however alike the shapes are.
        if (*swit == 0)
            for (integer j = 1; j <= n2; ++j)
                if (BW(7, j, i) < G.tolabst)
                    for (integer c = 2; c <= 7; ++c) BW(c, j, i) = 0.f;
        real best = 0.f;
        for (integer j = 1; j <= n2; ++j) {
            real t = 0.f;
            for (integer c = 2; c <= 7; ++c) t += w[c] * BW(c, j, i);
            t = wt > 0.f ? t / wt : 0.f;
            BW(1, j, i) = t;
            // On equal totals the partner with the lower number stays.
            if (t > 0.f && t > best) {
                best = t;
                klass[i - 1] = j;
            }
        }
        // Strikes out partners far behind the best: with a best total of 90 and tolbewe 33, totals
        // under 57 go to 0. afplaus_ can then fall back on the remaining ones alone.
        for (integer j = 1; j <= n2; ++j)
            if (BW(1, j, i) < best - G.tolbewe) BW(1, j, i) = 0.f;
    }
    return 0;
}

int afplaus_(integer *swit, real *c1, real *c2, integer *anzcont1, integer *anzcont2,
             shortint *lage1, shortint *lage2, real *bew, integer *klass, shortint *errn,
             shortint *errt)
{
    (void)lage1, (void)lage2;
    afglobal_block &G = afglobal_;
    integer n = *anzcont1, n2 = *anzcont2, g = G.idxweight;
    real tol1 = G.tolplaus1[g - 1], tol2 = G.tolplaus2[g - 1];
    auto T = [&](integer i, integer j) -> real & {
        return bew[((i - 1) * MC + (j - 1)) * 7];
    };
    // p is the trial assignment that the rounds change; klass takes over new choices and gets its
    // own duplicate check at the end.
    integer p[MC + 1];
    for (integer i = 1; i <= n; ++i) p[i - 1] = klass[i - 1];
    // The copy behind the last contour needs a slot, so a set that fills all slots ends here with
    // an error.
    if (n + 1 > MC) {
        *errn = 1040;
        *errt = 2;
        return 0;
    }
    // Closes the contours to a ring, so that the step from the last one back to the first is
    // tested like the others.
    for (integer c = 0; c < NCRIT; ++c) c1[n * NCRIT + c] = c1[c];
    klass[n] = klass[0];
    p[n] = p[0];
    // Points at the centroid's x; its y is the next value in the row.
    auto cx1 = [&](integer i) { return &c1[(i - 1) * NCRIT + 1]; };
    auto cx2 = [&](integer j) { return &c2[(j - 1) * NCRIT + 1]; };
    real m1 = G.maxabst1 > 0.f ? G.maxabst1 : 1.f, m2 = G.maxabst2 > 0.f ? G.maxabst2 : 1.f;
    // Tests the step from contour i to i + 1 against the step between their partners. Lengths are
    // taken in percent of each set's own diagonal, so the two outlines may differ in size.
    auto good = [&](integer i) {
        if (p[i - 1] == 0 || p[i] == 0) return false;
        real l1, l2;
        afhelp1_(cx1(i), cx1(i) + 1, cx1(i + 1), cx1(i + 1) + 1, &l1);
        l1 = l1 * 100.f / m1;
        afhelp1_(cx2(p[i - 1]), cx2(p[i - 1]) + 1, cx2(p[i]), cx2(p[i]) + 1, &l2);
        l2 = l2 * 100.f / m2;
        if (l1 < G.toleps && l2 < G.toleps) return true;
        if (l1 < G.toleps || l2 < G.toleps) return false;
        // The shorter over the longer, so at most 1. With tolerance 0.5, steps of 20 and 30
        // percent give 0.67 and pass, while 10 and 30 give 0.33 and fail.
        real r = l1 < l2 ? l1 / l2 : l2 / l1;
        if (!(r > 1.f - tol1 && r < 1.f + tol1)) return false;
        integer d1, d2;
        afhelp2_(cx1(i), cx1(i) + 1, cx1(i + 1), cx1(i + 1) + 1, &d1);
        afhelp2_(cx2(p[i - 1]), cx2(p[i - 1]) + 1, cx2(p[i]), cx2(p[i]) + 1, &d2);
        integer d = std::abs(d1 - d2);
        // Takes the shorter way round: 350 and 10 degrees differ by 340, which becomes 20 and
        // passes a limit of 45.
        if (d > 180) d = 360 - d;
        return (real)d < tol2;
    };
    // of two contours given the same partner the one with the lower total
    // loses it (the earlier one on equal totals)
    auto onetoone = [&](integer *cls) {
        for (integer i = 1; i <= n - 1; ++i) {
            if (cls[i - 1] == 0) continue;
            for (integer j = i + 1; j <= n; ++j) {
                if (cls[j - 1] != cls[i - 1]) continue;
                if (T(i, cls[i - 1]) < T(j, cls[j - 1])) {
                    T(i, cls[i - 1]) = 0.f;
                    cls[i - 1] = 0;
                    // Contour i has no partner left to defend, so the search goes on with the next
                    // i. The total set to 0 keeps the lost pair from being chosen again.
                    break;
                }
                T(j, cls[j - 1]) = 0.f;
                cls[j - 1] = 0;
            }
        }
    };
    if (*swit == 0) {
        bool leave = false;
        for (integer round = 1; round <= G.maxvlt && !leave; ++round) {
            onetoone(p);
            bool link[MC + 1];
            bool all = true;
            for (integer i = 1; i <= n; ++i) {
                link[i] = good(i);
                all = all && link[i];
            }
            if (all) break;
            // q trails i by one step round the ring and starts at the last contour, so contour 1
            // is judged by the steps n to 1 and 1 to 2.
            integer q = n;
            for (integer i = 1; i <= n; ++i) {
                // One wrong partner spoils the steps on both sides of its contour, while a good
                // neighbour loses just one. A contour is therefore changed when both of its steps
                // fail.
                if (!link[q] && !link[i]) {
                    // Striking out the present partner first lets the search below find the next
                    // best one.
                    if (klass[i - 1] != 0) T(i, klass[i - 1]) = 0.f;
                    integer best = 0;
                    real bt = 0.f;
                    for (integer j = 1; j <= n2; ++j)
                        if (T(i, j) > 0.f && T(i, j) > bt) {
                            bt = T(i, j);
                            best = j;
                        }
                    klass[i - 1] = p[i - 1] = best;
                    // Without a candidate left, further rounds are given up; the contour keeps 0
                    // and autosort_ reports it.
                    if (best == 0) {
                        leave = true;
                        break;
                    }
                }
                q = i;
            }
        }
    }
    // Needed even after the rounds, since a replacement from the last round may already belong to
    // another contour.
    onetoone(klass);
    return 0;
}

// status is 0 when all contours have a partner, 1 when some have none, 2 when the contour counts
// differ and 3 for other errors. text is written when status is not 0 and needs room for 80
// characters. The return value is 0 in all cases.
int autosort_(shortint *ke1, real *x1, real *y1, integer *zq1anz, shortint *ke2, real *x2,
              real *y2, integer *zq2anz, integer *klass, integer *lclass, integer *status,
              char *text)
{
    afglobal_block &G = afglobal_;
    // These entries of weight set 2 are fixed anew on every call; the other weights keep what
    // reset or change_af_weight_ left.
    W(1, 2) = .1f;
    W(3, 2) = 0.f;
    W(6, 2) = 0.f;
    integer swit = 0;
    *status = 0;
    G.idxweight = 1;
    errnum = errtyp = 0;
    integer n1 = 0, n2 = 0;
    // Called after the steps: returns false when no error is pending, otherwise fills status and
    // text and clears the error for the next call.
    auto fail = [&]() {
        if (errnum == 0) return false;
        if (errnum == 1001) {
            *status = 2;
            put(text, 1, 80, "number of contours zq1/zq2 are not equal");
        } else {
            *status = 3;
            static const struct {
                integer num;
                const char *t;
            } msg[] = {{1002, "unknown kind of ZQ2 contour ---------"},
                       {1003, "unknown kind of ZQ3 contour ---------"},
                       {1010, "buffer for contour-data too small ---"},
                       {1021, "too many digits in ZQ-contour -------"},
                       {1022, "khead-buffer too small --------------"},
                       {1023, "ZQ-contour isnot closed -------------"},
                       {1024, "division by zero --------------------"},
                       {1030, "wrong zqlage-data -------------------"},
                       {1040, "buffer for contour-data too small ---"}};
            integer num = errnum;
            const char *t = nullptr;
            for (auto &m : msg)
                if (m.num == num) t = m.t;
            if (!t || errtyp == 1) {
                num = 1099;
                t = "unknown type-1 error ----------------";
            }
            char head[24];
            std::snprintf(head, sizeof head, "af-error %4d: ", (int)num);
            // The number takes four places, so the head fills exactly 15 characters and the
            // message follows at position 16.
            put(text, 1, 15, head);
            put(text, 16, 37, t);
        }
        errnum = errtyp = 0;
        return true;
    };
    autcont_(ke1, zq1anz, &zq1cont[0][0], &n1, &errnum, &errtyp);
    if (fail()) return 0;
    autcont_(ke2, zq2anz, &zq2cont[0][0], &n2, &errnum, &errtyp);
    if (fail()) return 0;
    if (n1 != n2) {
        errnum = 1001;
        errtyp = 1;
        fail();
        return 0;
    }
    *lclass = n1;
    // A single contour on both sides has one possible partner, so nothing is measured.
    if (n1 == 1) {
        klass[0] = 1;
        return 0;
    }
    // With two contours the second set applies; its tolerances of 1 and 360 let the length ratio
    // and angle tests pass, which leaves the choice mainly to the scores.
    if (n1 == 2) G.idxweight = 2;
    for (integer i = 1; i <= n1; ++i) klass[i - 1] = 0;
    // The table still holds the last call's result, and afclass_ does not write an entry for a
    // contour without a partner.
    for (integer i = 0; i <= MC; ++i) klasstab[i] = 0;
    autocrcn_(ke1, x1, y1, &n1, &zq1cont[0][0], &zq1crit[0][0], &zq1lage[0][0][0], G.zq1swit,
              &errnum, &errtyp);
    if (fail()) return 0;
    autocrcn_(ke2, x2, y2, &n2, &zq2cont[0][0], &zq2crit[0][0], &zq2lage[0][0][0], G.zq2swit,
              &errnum, &errtyp);
    if (fail()) return 0;
    afclass_(&swit, &zq1crit[0][0], &zq2crit[0][0], &zq1cont[0][0], &zq2cont[0][0], &n1, &n2, x1,
             y1, x2, y2, &zq1lage[0][0][0], &zq2lage[0][0][0], &bewert[0][0][0], klasstab,
             &errnum, &errtyp);
    if (fail()) return 0;
    afplaus_(&swit, &zq1crit[0][0], &zq2crit[0][0], &n1, &n2, &zq1lage[0][0][0],
             &zq2lage[0][0][0], &bewert[0][0][0], klasstab, &errnum, &errtyp);
    // Copied before the error check, so the partners from afclass_ reach the caller even when
    // afplaus_ stops with an error.
    for (integer i = 1; i <= n1; ++i) klass[i - 1] = klasstab[i - 1];
    if (fail()) return 0;
    for (integer i = 1; i <= n1; ++i)
        if (klass[i - 1] == 0) {
            *status = 1;
            put(text, 1, 80, " identification not completely possible !");
            break;
        }
    return 0;
}

}  // extern "C"

namespace {

// the parameter block holds its start values from program start
struct AfInit {
    // Runs during static initialisation; constructors of static objects in other source files may
    // run earlier and must not rely on these values.
    AfInit() { afglobal_reset(); }
} afinit;

}  // namespace
