// Inserting a point into an outline at a clicked position.
#include "velmotools.h"

#include <cmath>
#include <cstdio>

#include "backtoqq.h"
#include "conic2bezier.h"
#include "ttmessage.h"
#include "zqedit.h"
#include "zqkern.h"
#include "zynmalloc.h"

namespace {

// Points a BE insertion adds (toggle: with the flag); -1 without a segment.
int32_t beGrowth(int32_t n, int16_t *k, float *x, float *y, float px, float py, bool toggle)
{
    integer tot = n, ind, st;
    real t;
    findindex_(&tot, k, x, y, &px, &py, &t, &ind, &st);
    // A segment needs a point after ind, so a hit on the last point counts as none.
    if (st != 0 || ind < 0 || ind + 1 >= n)
        return -1;
    const bool curve = k[ind + 1] == 14;
    // A toggled curve loses its handles and needs no room, while a straight line gains two. A
    // plain insertion adds one point to a line, and to a curve the new point with two more
    // handles.
    if (toggle)
        return curve ? 0 : 2;
    return curve ? 3 : 1;
}

void foot(float px, float py, const float *x, const float *y, int32_t i1, int32_t i2, float *fx,
          float *fy)
{
    // The indices are 0-based here. The kernel takes pointers, so all values go through local
    // reals first.
    real ab, cf, sf, xp, yp, p0 = px, p1 = py, x1 = x[i1], y1 = y[i1], x2 = x[i2], y2 = y[i2];
    integer st;
    abstax1_(&p0, &p1, &x1, &y1, &x2, &y2, &ab, &cf, &sf, &xp, &yp, &st);
    *fx = xp;
    *fy = yp;
}

// Inserts into a ZQ outline: direction values for the contours, then the segment nearest to the
// click, then if asked a move onto it, then insert_. The result starts as 1 and becomes 0 when
// insert_ has succeeded and the header is rebuilt.
int32_t insertZq(int32_t *zqtot, int16_t *k, float *x, float *y, int32_t lkxy, int16_t *khead,
                 int32_t lkhead, float *xneu, float *yneu, bool onContour)
{
    const int32_t n = *zqtot;
    const size_t m = (size_t)n + 2;
    float *c = static_cast<float *>(zynmalloc(sizeof(float) * m));
    float *s = static_cast<float *>(zynmalloc(sizeof(float) * m));
    float *g = static_cast<float *>(zynmalloc(sizeof(float) * m));
    float *c0 = static_cast<float *>(zynmalloc(sizeof(float) * m));
    float *s0 = static_cast<float *>(zynmalloc(sizeof(float) * m));
    float *ds = static_cast<float *>(zynmalloc(sizeof(float) * m));
    int32_t result = 1;
    if (c && s && g && c0 && s0 && ds && n >= 2) {
        integer ncont, tot;
        contsdigs_(khead, &ncont, &tot);
        for (integer ic = 1; ic <= ncont; ++ic) {
            integer idreh, ilage, a, e, st;
            zq4poi_(khead, &ic, &idreh, &ilage, &a, &e, &st);
            // Fills c, s, g, c0, s0 and ds for this contour; the search below and
            // velmo_zq_onto_segment both read them, so this has to come first.
            if (st == 0 && e > a && e <= n) wankko_(&a, &e, k, x, y, c, s, g, c0, s0, ds);
        }
        integer ipu, icon, found, st;
        lgelokpc_(k, x, y, c0, s0, ds, khead, xneu, yneu, &ipu, &icon, &found, &st);
        // st2 starts as 1, so a search that finds nothing skips the insertion and leaves the
        // result at 1.
        integer idreh, ilage, a = 0, e = 0, st2 = 1;
        if (st == 0 && found)
            zq4poi_(khead, &icon, &idreh, &ilage, &a, &e, &st2);
        if (st2 == 0) {
            // The closing point repeats the start, so a hit on e means the segment that begins at
            // a. This also keeps i1 + 1 inside the contour.
            integer i1 = ipu == e ? a : ipu;  // 1-based
            const integer i2 = i1 + 1;
            // A start point's own label is 12, so its kind is read from the closing point.
            auto lab = [&](integer i) { return k[i - 1] == 12 ? k[e - 1] : k[i - 1]; };
            shortint label = 14;
            float px = *xneu, py = *yneu;
            bool ok = true;
            if (onContour) {
                // On the contour, a segment with no curve point at either end gets a corner, 13;
                // otherwise the new point is a curve point, 14.
                if (lab(i1) != 14 && lab(i2) != 14)
                    label = 13;
                ok = velmo_zq_onto_segment(i1, i2, lab(i1) == 14 || lab(i2) == 14, lab(i2) == 14, x, y, c, s, g,
                                           c0, s0, &px, &py) == 0;
            }
            // If no place on the segment was found, the outline and the caller's position stay as
            // they were.
            if (ok) {
                *xneu = px;
                *yneu = py;
                integer one = 1, tot2 = n, zqmax = lkxy, ist;
                insert_(&i1, &one, &tot2, &zqmax, &px, &py, &label, x, y, k, &ist);
                if (ist == 0) {
                    *zqtot = tot2;
                    zqRebuildHeader(k, x, y, tot2, khead, lkhead);
                    result = 0;
                }
            }
        }
    }
    fifa(&c);
    fifa(&s);
    fifa(&g);
    fifa(&c0);
    fifa(&s0);
    fifa(&ds);
    return result;
}

int32_t insertQq(int32_t *zqtot, int16_t *k, float *x, float *y, int32_t lkxy, int16_t *khead,
                 int32_t lkhead, float *xneu, float *yneu)
{
    // Changes the arrays and zqtot in place, so the edit below starts from the new count.
    if (reinsertanchor(zqtot, k, x, y, lkxy) != 0)
        return 1;
    // The new count stays below lkxy; the BE edit adds at most 3 points.
    return qqEditAsBe(zqtot, k, x, y, lkxy - 1, khead, lkhead, 3,
                      [&](int32_t *n, int16_t *kb, float *xb, float *yb) {
                          wineblgbdoi_(n, kb, xb, yb, xneu, yneu);
                      });
}

}  // namespace

extern "C" {

// Toggles the segment at the given position between curve and line. No capacity is passed in, so
// the caller must have room for two more points; velmo_insert_point checks this with beGrowth.
int32_t velmo_be_k5(int32_t *npu, int16_t *k, float *x, float *y, float *xneu, float *yneu)
{
    static integer ind, st;
    static real t;
    integer n = *npu;
    findindex_(&n, k, x, y, xneu, yneu, &t, &ind, &st);
    if (st != 0 || ind < 0 || ind + 1 >= n)
        return 1;
    const bool h1 = k[ind + 1] == 14, h2 = ind + 2 < n && k[ind + 2] == 14;
    if (h1 && h2) {
        // Dropping both handles leaves the straight line: 12 14 14 13 with ind 0 becomes 12 13.
        k[ind + 1] = k[ind + 2] = 0;
        zombies_(&n, k, x, y);
        *npu = n;
    } else if (h1) {
        ttMessage("velmo_be_k5, internal error.\n");
    } else {
        beStraightToCurve(&n, k, x, y, ind);
        *npu = n;
    }
    return 0;
}

int32_t velmo_insert_point(int32_t kxy_format, int32_t *zqtot, int16_t *k, float *x, float *y,
                           int32_t *lkxy, int16_t *khead, int32_t *lkhead, float *xneu,
                           float *yneu, int32_t on_contour_flag)
{
    // In format 2 the flag means toggling the segment instead of adding a point; format 4 does not
    // use it.
    const bool flag = on_contour_flag == 1;
    switch (kxy_format) {
    case 1:
        return insertZq(zqtot, k, x, y, *lkxy, khead, *lkhead, xneu, yneu, flag);
    case 2: {
        const int32_t grow = beGrowth(*zqtot, k, x, y, *xneu, *yneu, flag);
        // Tested before anything changes, and the new count must stay below lkxy: 10 points, 3
        // more and lkxy 13 are refused.
        if (grow > 0 && *zqtot + grow >= *lkxy)
            return 1;
        // Without a segment (-1) the points stay unchanged, and the call still rebuilds the header
        // and returns 0.
        if (grow >= 0) {
            integer n = *zqtot;
            if (flag) {
                int32_t nn = n;
                velmo_be_k5(&nn, k, x, y, xneu, yneu);
                n = nn;
            } else {
                wineblgbdoi_(&n, k, x, y, xneu, yneu);
            }
            *zqtot = n;
        }
        zqRebuildHeader(k, x, y, *zqtot, khead, *lkhead);
        return 0;
    }
    case 4:
        return insertQq(zqtot, k, x, y, *lkxy, khead, *lkhead, xneu, yneu);
    default:
        return 1;
    }
}

}  // extern "C"

// Moves *px, *py onto the segment from i1 to i2, both 1-based: a straight one by foot, a curved
// one by the two arcs that hilfp_ gives. On result 1 the position is unchanged.
int32_t velmo_zq_onto_segment(int32_t i1, int32_t i2, bool curve, bool curveAtEnd, const float *x, const float *y,
                              const float *c, const float *s, const float *g, const float *c0, const float *s0,
                              float *px, float *py)
{
    if (!curve) {
        foot(*px, *py, x, y, i1 - 1, i2 - 1, px, py);
        return 0;
    }
    // The tangent at the end: its own on a curve point, else the one the
    // curve arrives with.
    real c1 = c[i1 - 1], s1 = s[i1 - 1], c2, s2;
    if (curveAtEnd) {
        c2 = c[i2 - 1];
        s2 = s[i2 - 1];
    } else {
        // The pair for i2 sits at g[i2 - 3] and g[i2 - 2], so i2 = 5 reads g[2] and g[3]. Below 3
        // the index would be negative, and the direction (1, 0) is used.
        c2 = i2 >= 3 ? g[i2 - 3] : 1.f;
        s2 = i2 >= 3 ? g[i2 - 2] : 0.f;
    }
    real x1 = x[i1 - 1], y1 = y[i1 - 1], x2 = x[i2 - 1], y2 = y[i2 - 1];
    real xh, yh, r1, xm1, ym1, r2, xm2, ym2;
    integer hs;
    hilfp_(&x1, &y1, &c1, &s1, &x2, &y2, &c2, &s2, &xh, &yh, &r1, &xm1, &ym1, &r2, &xm2, &ym2, &hs);
    // Without an arc pair the segment is treated as straight.
    if (hs != 0) {
        foot(*px, *py, x, y, i1 - 1, i2 - 1, px, py);
        return 0;
    }
    // onCircle writes through px and py, so the tests and the projection work on copies.
    const float qx = *px, qy = *py;
    // The sign of f0 picks the arc: up to 0 the first, above 0 the second. f1 >= 0 then means not
    // before the start, and f2 <= 0 not past the end. At the start itself f1 is 0, as the radius
    // is perpendicular to the tangent.
    const float f0 = (qx - xm1) * c0[i1 - 1] + (qy - ym1) * s0[i1 - 1];
    const float f1 = (qx - xm1) * c1 + (qy - ym1) * s1;
    const float f2 = (qx - xm2) * c2 + (qy - ym2) * s2;
    auto onCircle = [&](float xm, float ym, float r) {
        // Moves the point along its ray from the centre: centre (0, 0), radius 5 and click (6, 8)
        // give d = 10 and (3, 4). At the centre there is no ray, and the point stays.
        const float d = std::hypot(qx - xm, qy - ym);
        if (d > 0) {
            *px = xm + std::fabs(r) * (qx - xm) / d;
            *py = ym + std::fabs(r) * (qy - ym) / d;
        }
    };
    if (f0 <= 0 && f1 >= 0) {
        onCircle(xm1, ym1, r1);
    } else if (f0 > 0 && f2 <= 0) {
        onCircle(xm2, ym2, r2);
    } else {
        ttMessage(" Sorry, position on the outline is ambiguous\n");
        return 1;
    }
    return 0;
}
