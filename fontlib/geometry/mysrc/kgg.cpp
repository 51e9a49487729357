// Intersection of two straight segments with a tolerance region of 0.1
// around each: entry, crossing and exit points of each contact.
#include "kont.h"

#include <cmath>

namespace kont {

// Result arrays of the segment intersections: np, xp(6,2), yp(6,2), db(6,2),
// kpk(6), kpu(6,2), kpi(6).
void isres(real *xp, real *yp, real *db, integer *kpu, integer k, integer j, real x, real y,
           real d, integer u)
{
    // Rows k and columns j count from 1, and a column is six rows long: row 3 of column 2 lands at
    // index 8. k is not checked here.
    integer o = (j - 1) * 6 + (k - 1);
    xp[o] = x;
    yp[o] = y;
    db[o] = d;
    kpu[o] = u;
}

// Kinds of the group in rows k1..k2 (consistency test of the inner rows);
// flag is the contact flag of the group.
void iskinds(integer k1, integer k2, bool flag, real *db, integer *kpk, integer *kpu)
{
    auto U = [&](integer k, integer j) { return kpu[(j - 1) * 6 + k - 1]; };
    auto D = [&](integer k, integer j) { return db[(j - 1) * 6 + k - 1]; };
    if (!flag && k2 - k1 == 2) {
        kpk[k1 - 1] = 10;
        kpk[k1] = 1;
        kpk[k2 - 1] = 11;
        return;
    }
    kpk[k1 - 1] = 15;
    kpk[k2 - 1] = 16;
    for (integer k = k1 + 1; k < k2; ++k) {
        bool ok = true;
        for (integer j = 1; j <= 2; ++j) {
            integer u = U(k, j);
            real a = D(k1, j), b = D(k2, j), p = D(k, j);
            // An inner row fits in column j if its position lies between the entry and exit
            // positions, in either order. A crossing before the start (u 1) or past the end (u 2)
            // fits instead if the entry or exit row was snapped to that end: with the entry at 0
            // coded 13, a crossing at -0.05 with u 1 passes.
            bool fine = (u == 0 && p >= (a < b ? a : b) && p <= (a < b ? b : a)) ||
                        (u == 1 && U(k1, j) >= 11 && U(k1, j) <= 14) ||
                        (u == 2 && U(k2, j) >= 21 && U(k2, j) <= 24);
            if (!fine) ok = false;
        }
        kpk[k - 1] = ok ? 5 : 0;
    }
}

// Whether every value written into the first np rows is finite; a result
// that is not becomes "no result".
bool isfinite_res(integer np, real *xp, real *yp, real *db)
{
    for (integer j = 0; j < 2; ++j)
        for (integer k = 0; k < np; ++k) {
            integer o = j * 6 + k;
            if (!std::isfinite(xp[o]) || !std::isfinite(yp[o]) || !std::isfinite(db[o]))
                return false;
        }
    return true;
}

// The two rows of a contact run with a point-like side: column jp holds the
// places A and B, the other column the point K and its second row K2.
void pointrun(integer jp, real ax, real ay, real da, integer ua, real bx, real by, real dbb,
              integer ub, real kx, real ky, real k2x, real k2y, integer *np, real *xp, real *yp,
              real *db, integer *kpk, integer *kpu, integer *kpi)
{
    integer jk = 3 - jp;
    isres(xp, yp, db, kpu, 1, jp, ax, ay, da, ua);
    isres(xp, yp, db, kpu, 2, jp, bx, by, dbb, ub);
    // The point-like side starts and ends inside the contact, so both its rows sit at position 0
    // and carry a start code and an end code.
    isres(xp, yp, db, kpu, 1, jk, kx, ky, 0.f, 11);
    isres(xp, yp, db, kpu, 2, jk, k2x, k2y, 0.f, 22);
    *np = 2;
    kpk[0] = 15;
    kpk[1] = 16;
    kpi[0] = kpi[1] = 1;
}

// A point K against a proper segment from (qx, qy) along (ex, ey) of length
// el: the degenerate case shared by the line and the arc routines.  Column
// jp receives the segment, the other column K.  Returns false for no result.
bool pointline(real kx, real ky, real k2x, real k2y, real qx, real qy, real ex, real ey,
               real el, integer jp, integer *np, real *xp, real *yp, real *db, integer *kpk,
               integer *kpu, integer *kpi)
{
    // (ex, ey) must have length 1: then d is the signed distance of K from the line and t the
    // position of its foot along the segment.
    real vx = kx - qx, vy = ky - qy;
    real d = ex * vy - ey * vx;
    real t = ex * vx + ey * vy;
    if (std::fabs(d) > .1f) return false;
    // h is half the chord that the circle of radius 0.1 about K cuts from the line: d = 0.06 gives
    // h = 0.08. The fmax keeps rounding near d = 0.1 from handing the root a negative value.
    real h = std::sqrt(std::fmax(.01f - d * d, 0.f));
    if (t + h <= 0.f || t - h >= el) return false;
    real a = t - h, b = t + h;
    integer ua = 3, ub = 3;
    // A place within 0.1 of the segment's own end moves onto it, and its code rises by 10 at the
    // start or 20 at the end. With t = 0.12 and h = 0.08, a = 0.04 becomes 0 with code 13, while b
    // = 0.2 keeps code 3 on a segment of length 5.
    if (a <= .1f) {
        a = 0.f;
        ua = 13;
    }
    if (b >= el - .1f) {
        b = el;
        ub = 23;
    }
    pointrun(jp, qx + a * ex, qy + a * ey, a, ua, qx + b * ex, qy + b * ey, b, ub, kx, ky, k2x,
             k2y, np, xp, yp, db, kpk, kpu, kpi);
    return true;
}

// Two point-like segments.
bool twopoints(real x1, real y1, real x2, real y2, real x3, real y3, real x4, real y4,
               integer *np, real *xp, real *yp, real *db, integer *kpk, integer *kpu,
               integer *kpi)
{
    // Comparing the two start points is enough, as callers come here when both chords are at most
    // about 0.01 long. np is untouched on failure, so callers set it to 0 first.
    real dx = x3 - x1, dy = y3 - y1;
    if (dx * dx + dy * dy >= .01f) return false;
    pointrun(1, x1, y1, 0.f, 11, x2, y2, 0.f, 22, x3, y3, x4, y4, np, xp, yp, db, kpk, kpu, kpi);
    return true;
}

}  // namespace kont

using namespace kont;

extern "C" {

int kgg_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *x4, real *y4,
         integer *np, real *xp, real *yp, real *db, integer *kpk, integer *kpu, integer *kpi)
{
    *np = 0;
    real d1x = *x2 - *x1, d1y = *y2 - *y1, d2x = *x4 - *x3, d2y = *y4 - *y3;
    real q1 = d1x * d1x + d1y * d1y, q2 = d2x * d2x + d2y * d2y;
    // The tests are negated so that a NaN length counts as point-like and skips the divisions
    // below. The limit is a length of 0.01.
    bool deg1 = !(q1 >= 1e-4f), deg2 = !(q2 > 1e-4f);
    real l1 = 0.f, l2 = 0.f, e1[2] = {1.f, 0.f}, e2[2] = {1.f, 0.f};
    if (!deg1) {
        l1 = std::sqrt(q1);
        e1[0] = d1x / l1;
        e1[1] = d1y / l1;
    }
    if (!deg2) {
        l2 = std::sqrt(q2);
        e2[0] = d2x / l2;
        e2[1] = d2y / l2;
    }
    if (deg1 && deg2) {
        twopoints(*x1, *y1, *x2, *y2, *x3, *y3, *x4, *y4, np, xp, yp, db, kpk, kpu, kpi);
        return 0;
    }
    if (deg1 || deg2) {
        bool ok = deg2 ? pointline(*x3, *y3, *x3, *y3, *x1, *y1, e1[0], e1[1], l1, 1, np, xp,
                                   yp, db, kpk, kpu, kpi)
                       : pointline(*x1, *y1, *x1, *y1, *x3, *y3, e2[0], e2[1], l2, 2, np, xp,
                                   yp, db, kpk, kpu, kpi);
        if (ok && !isfinite_res(*np, xp, yp, db)) *np = 0;
        return 0;
    }
    real len[2] = {l1, l2};
    real sx[2] = {*x1, *x3}, sy[2] = {*y1, *y3};
    const real *ee[2] = {e1, e2};
    // jx is the larger component of e1, at least about 0.7 in size, so dividing by e1[jx] is
    // harmless and qaa stays between -1 and 1.
    integer jx = std::fabs(e1[0]) >= std::fabs(e1[1]) ? 0 : 1, jy = 1 - jx;
    real qaa = e1[jy] / e1[jx];
    real dbb = qaa * e2[jx] - e2[jy];
    bool parallel = std::fabs(dbb) <= 1e-6f;
    // dgc(i, j): position along segment j of its crossing with long side i
    // of the other region; dcg(i, j): that crossing's position along the other.
    real dgc[2][2], dcg[2][2], dgg[2] = {0.f, 0.f};
    integer code[2][2];
    integer cap[2][2] = {{0, 0}, {0, 0}};
    real n1x = -e1[1], n1y = e1[0], n2x = -e2[1], n2y = e2[0];
    // Solves a + t1 * e1 = b + t2 * e2 for both positions. It divides by dbb, so it may be called
    // only when parallel is false.
    auto solve = [&](real ax, real ay, real bx, real by, real &t1, real &t2) {
        real v[2] = {bx - ax, by - ay};
        t2 = (v[jy] - qaa * v[jx]) / dbb;
        t1 = (t2 * e2[jx] + v[jx]) / e1[jx];
    };
    if (!parallel) {
        for (integer i = 0; i < 2; ++i) {
            real sg = i == 0 ? .1f : -.1f;
            solve(*x1, *y1, *x3 + sg * n2x, *y3 + sg * n2y, dgc[i][0], dcg[i][0]);
        }
        // The region of segment 2 runs from -0.1 to l2 + 0.1 along it. If both long sides are
        // crossed beyond the same end, the line passes the region by.
        if (dcg[0][0] <= -.1f && dcg[1][0] <= -.1f) return 0;
        if (dcg[0][0] >= l2 + .1f && dcg[1][0] >= l2 + .1f) return 0;
        if (dgc[0][0] <= 0.f && dgc[1][0] <= 0.f) return 0;
        if (dgc[0][0] >= l1 && dgc[1][0] >= l1) return 0;
        solve(*x1, *y1, *x3, *y3, dgg[0], dgg[1]);
        for (integer i = 0; i < 2; ++i) {
            real sg = i == 0 ? .1f : -.1f;
            solve(*x1 + sg * n1x, *y1 + sg * n1y, *x3, *y3, dcg[i][1], dgc[i][1]);
        }
        if (dcg[0][1] <= -.1f && dcg[1][1] <= -.1f) return 0;
        if (dcg[0][1] >= l1 + .1f && dcg[1][1] >= l1 + .1f) return 0;
        for (integer j = 0; j < 2; ++j)
            for (integer i = 0; i < 2; ++i) {
                real lo = len[1 - j];
                // Beyond -0.1 or lo + 0.1 the region is bounded by its end, so cap asks for the
                // position to be recomputed below. Nearer than that the position stays and just
                // the code changes: dcg = -0.05 gives cap 0 and code 3.
                if (dcg[i][j] <= -.1f) cap[i][j] = 3;
                else if (dcg[i][j] >= lo + .1f) cap[i][j] = 4;
                code[i][j] = i + 1;
                if (dcg[i][j] <= 0.f) code[i][j] = 3;
                else if (dcg[i][j] >= lo) code[i][j] = 4;
            }
    } else {
        real d = e1[0] * (*y3 - *y1) - e1[1] * (*x3 - *x1);
        if (std::fabs(d) >= .1f) return 0;
        for (integer j = 0; j < 2; ++j) {
            cap[0][j] = 3;
            cap[1][j] = 4;
        }
    }
    bool anycap = false;
    for (integer j = 0; j < 2; ++j)
        for (integer i = 0; i < 2; ++i)
            if (cap[i][j]) anycap = true;
    if (anycap) {
        real c = e1[0] * e2[0] + e1[1] * e2[1];
        // At right angles segment j runs alongside the end line of the other region and has no
        // single crossing with it; c is also the divisor below.
        if (std::fabs(c) <= 1e-6f) return 0;
        for (integer j = 0; j < 2; ++j)
            for (integer i = 0; i < 2; ++i) {
                if (!cap[i][j]) continue;
                integer o = 1 - j;
                const real *eo = ee[o];
                real gx, gy;
                if (cap[i][j] == 3) {
                    gx = sx[o] - .1f * eo[0];
                    gy = sy[o] - .1f * eo[1];
                } else {
                    gx = sx[o] + (len[o] + .1f) * eo[0];
                    gy = sy[o] + (len[o] + .1f) * eo[1];
                }
                // Position along segment j where it meets the other region's end line. On one
                // common line, with segment 1 from 0 to 10 and segment 2 from 5 to 15, segment 1
                // gets 4.9 and 15.1, segment 2 gets -5.1 and 5.1; the snapping below turns these
                // into 4.9 to 10 and 0 to 5.1.
                dgc[i][j] = (eo[0] * (gx - sx[j]) + eo[1] * (gy - sy[j])) / c;
                code[i][j] = cap[i][j];
            }
    }
    for (integer j = 0; j < 2; ++j) {
        // The exit can come out first, for example with opposite directions. Position and code
        // move together, so index 0 is the entry from here on.
        if (dgc[1][j] < dgc[0][j]) {
            real t = dgc[0][j];
            dgc[0][j] = dgc[1][j];
            dgc[1][j] = t;
            integer u = code[0][j];
            code[0][j] = code[1][j];
            code[1][j] = u;
        }
        if (dgc[1][j] <= 0.f || dgc[0][j] >= len[j]) return 0;
    }
    bool lubg = false;
    integer k = 1;
    for (integer j = 0; j < 2; ++j) {
        real p = dgc[0][j];
        integer u = code[0][j];
        if (p < .1f) {
            p = 0.f;
            u += 10;
        }
        // Codes 1 and 2 are the long sides. Anything higher involves an end, and iskinds must then
        // not treat the group as a plain crossing.
        if (u > 2) lubg = true;
        isres(xp, yp, db, kpu, k, j + 1, sx[j] + p * ee[j][0], sy[j] + p * ee[j][1], p, u);
    }
    if (!parallel) {
        integer u[2];
        for (integer j = 0; j < 2; ++j) u[j] = dgg[j] < 0.f ? 1 : (dgg[j] > len[j] ? 2 : 0);
        // The crossing of the infinite lines gets a row if it lies on at least one segment; the
        // other column may then hold a position outside its segment.
        if (u[0] == 0 || u[1] == 0) {
            ++k;
            real cx = *x1 + dgg[0] * e1[0], cy = *y1 + dgg[0] * e1[1];
            for (integer j = 0; j < 2; ++j) {
                isres(xp, yp, db, kpu, k, j + 1, cx, cy, dgg[j], u[j]);
                if (u[j] != 0) lubg = true;
            }
        }
    }
    ++k;
    for (integer j = 0; j < 2; ++j) {
        real p = dgc[1][j];
        integer u = code[1][j];
        if (p > len[j] - .1f) {
            p = len[j];
            u += 20;
        }
        if (u > 2) lubg = true;
        isres(xp, yp, db, kpu, k, j + 1, sx[j] + p * ee[j][0], sy[j] + p * ee[j][1], p, u);
    }
    // np is set after this test, so a non-finite value leaves it at 0 although rows were written.
    if (!isfinite_res(k, xp, yp, db)) return 0;
    *np = k;
    kpi[0] = 1;
    kpi[k - 1] = 1;
    if (k == 3) kpi[1] = 2;
    iskinds(1, k, lubg, db, kpk, kpu);
    return 0;
}

}  // extern "C"
