// Quadratic and cubic outlines driven by their labels: neighbours on closed
// contours, explicit QQ to BE, implied on-curve points.
#include "conic2bezier.h"

#include <cstdio>
#include <cstring>

#include "zynmalloc.h"

#include "ttmessage.h"
#include "zqkern.h"

extern "C" {

// Works on quadratic outlines through their labels: 12 opens a contour, 13 and 15 are on-curve
// ends, 14 is a control point. reinsertanchor first writes out the midpoints that two adjacent
// controls imply; conic2bezier_char then splits the outline at each 12 and has
// conic2bezier_contour append cubics at the shared counter *zqtotbe. That order matters, because
// the converter takes whatever point follows a control as the end of its section. nextindc checks
// its arguments and leaves the stepping to nextind_.
int32_t nextindc(int32_t koanf_c, int32_t koend_c, int32_t irich, int32_t ind)
{
    if (ind < koanf_c || ind > koend_c) {
        ttMessage("nextind bad index %d %d %d\n", ind, koanf_c, koend_c);
        return koend_c;
    }
    // Tested before irich, so a one-point contour gives its point whatever the direction.
    if (koanf_c == koend_c) return koanf_c;
    if (irich != 1 && irich != -1) {
        ttMessage("nextind bad function switch %d\n", irich);
        return koend_c;
    }
    // The stepping rule itself is the one of the numeric routines.
    integer a = koanf_c, e = koend_c, r = irich, i = ind, next = koend_c;
    nextind_(&a, &e, &r, &i, &next);
    return next;
}

int32_t reinsertanchor(int32_t *zqtot, int16_t *k, float *x, float *y, int32_t lkxy)
{
    const int32_t n = *zqtot;
    if (n <= 0)
        return 0;
    // Each input point is copied once and followed by at most one midpoint, so twice n is enough
    // for the work arrays.
    int16_t *kw = static_cast<int16_t *>(zynmalloc(sizeof(int16_t) * 2 * (size_t)n));
    float *xw = static_cast<float *>(zynmalloc(sizeof(float) * 2 * (size_t)n));
    float *yw = static_cast<float *>(zynmalloc(sizeof(float) * 2 * (size_t)n));
    int32_t st = kw && xw && yw ? 0 : 1;
    int32_t m = 0;
    for (int32_t i = 0, last = -1; i < n && !st; ++i) {
        // The second test covers an outline whose first label is not 12: last starts at -1, so it
        // is still set at i = 0.
        if (k[i] == 12 || last < i) {
            // The contour's last point: the one before the next start.
            last = i + 1;
            while (last < n && k[last] != 12)
                ++last;
            --last;
        }
        kw[m] = k[i];
        xw[m] = x[i];
        yw[m] = y[i];
        ++m;
        // The last point of a contour gets no midpoint, as its successor belongs to another
        // contour or does not exist.
        if (i + 1 >= n || k[i + 1] == 12)
            continue;
        const bool twoControls = k[i] == 14 && k[i + 1] == 14;
        // A start labelled 12 hides whether it is on the curve; the closing point's label tells.
        // With 12 (0,0), 14 (10,0) and a closing 14 (0,0), a 13 at (5,0) goes in after the start.
        const bool startsOnControl = k[i] == 12 && k[i + 1] == 14 && k[last] == 14;
        if (twoControls || startsOnControl) {
            kw[m] = 13;
            xw[m] = (x[i] + x[i + 1]) / 2;
            yw[m] = (y[i] + y[i + 1]) / 2;
            ++m;
        }
    }
    // Room is checked on the finished count, before anything is copied back, which is why the
    // caller's arrays stay whole on failure.
    if (!st && m > lkxy)
        st = 2;
    if (!st) {
        memcpy(k, kw, sizeof(int16_t) * (size_t)m);
        memcpy(x, xw, sizeof(float) * (size_t)m);
        memcpy(y, yw, sizeof(float) * (size_t)m);
        *zqtot = m;
    }
    fifa(&kw);
    fifa(&xw);
    fifa(&yw);
    return st;
}

// Each handle lies two thirds of the way from its end to the control: (0,0), (3,3), (6,0) gives
// about (2,2) and (4,2). The cross product is zero when the three points are on one line or both
// ends coincide; both handles then share the chord midpoint.
int32_t conic2bezier_section(float *x0, float *y0, float *x2, float *y2, float *xn, float *yn,
                             float *x4, float *y4, float *x5, float *y5)
{
    const float cross = (*xn - *x0) * (*y2 - *y0) - (*yn - *y0) * (*x2 - *x0);
    if (cross != 0.f) {
        *x4 = *x0 + 0.6666667f * (*x2 - *x0);
        *y4 = *y0 + 0.6666667f * (*y2 - *y0);
        *x5 = *xn + 0.6666667f * (*x2 - *xn);
        *y5 = *yn + 0.6666667f * (*y2 - *yn);
    } else {
        *x4 = *x5 = (*x0 + *xn) / 2.f;
        *y4 = *y5 = (*y0 + *yn) / 2.f;
    }
    return 0;
}

int32_t conic2bezier_contour(int16_t *kqq, float *xqq, float *yqq, int32_t koanf, int32_t koend,
                             int16_t *kbe, float *xbe, float *ybe, int32_t *zqtotbe,
                             int32_t lkxybe)
{
    auto put = [&](int16_t lab, float px, float py) {
        // Refuses a full output as well as a negative counter, and leaves the counter as it was.
        if (*zqtotbe < 0 || *zqtotbe >= lkxybe)
            return false;
        kbe[*zqtotbe] = lab;
        xbe[*zqtotbe] = px;
        ybe[*zqtotbe] = py;
        ++*zqtotbe;
        return true;
    };
    // The first point keeps its label, and writing it here guarantees that a section always finds
    // a start at *zqtotbe - 1.
    if (!put(kqq[koanf], xqq[koanf], yqq[koanf]))
        return 17;
    for (int32_t i = koanf + 1; i <= koend; ++i) {
        if (kqq[i] == 13 || kqq[i] == 15) {
            if (!put(13, xqq[i], yqq[i]))
                return 17;
            continue;
        }
        // A control point: the section runs from the last BE point to the
        // following QQ point (the contour's first point at its end).
        const int32_t e = i < koend ? i + 1 : koanf;
        float x4, y4, x5, y5;
        conic2bezier_section(&xbe[*zqtotbe - 1], &ybe[*zqtotbe - 1], &xqq[i], &yqq[i], &xqq[e],
                             &yqq[e], &x4, &y4, &x5, &y5);
        // One control becomes three points, so 12 14 13 turns into 12 14 14 13.
        if (!put(14, x4, y4) || !put(14, x5, y5) || !put(13, xqq[e], yqq[e]))
            return 17;
        // Moves past the end point just written. When the end wrapped round to koanf, i goes to
        // koend instead, since going back to koanf would never end the loop.
        i = e > i ? e : koend;
    }
    return 0;
}

int32_t conic2bezier_char(int16_t *kqq, float *xqq, float *yqq, int32_t zqtotqq, int16_t *kbe,
                          float *xbe, float *ybe, int32_t *zqtotbe, int32_t lkxybe)
{
    *zqtotbe = 0;
    for (int32_t a = 0; a < zqtotqq; ++a) {
        // Points ahead of the first 12 belong to no contour and are skipped.
        if (kqq[a] != 12)
            continue;
        int32_t e = a + 1;
        while (e < zqtotqq && kqq[e] != 12)
            ++e;
        const int32_t st = conic2bezier_contour(kqq, xqq, yqq, a, e - 1, kbe, xbe, ybe, zqtotbe,
                                                lkxybe);
        if (st)
            return st;
        // The loop's increment then lands on the next 12.
        a = e - 1;
    }
    return 0;
}

int32_t contour_is_closed(float *x, float *y, int32_t koanf, int32_t koend)
{
    return x[koanf] == x[koend] && y[koanf] == y[koend] ? 1 : 0;
}

int reinsertanchorfortran_(int32_t *zqtot, int16_t *k, float *x, float *y, int32_t *lkxy,
                           int32_t *ista)
{
    *ista = reinsertanchor(zqtot, k, x, y, *lkxy);
    return 0;
}

}  // extern "C"
