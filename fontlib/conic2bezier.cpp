// Quadratic and cubic outlines driven by their labels: neighbours on closed
// contours.
#include "conic2bezier.h"

#include <cstdio>
#include <cstring>

#include "zynmalloc.h"

#include "zqkern.h"

extern "C" {

// Steps to the next or previous point of a closed contour, and writes out the midpoints that
// neighbouring control points imply. The two functions do not call each other and keep no state
// between calls. Failures come back as an index or a small status, not as an exception.
int32_t nextindc(int32_t koanf_c, int32_t koend_c, int32_t irich, int32_t ind)
{
    if (ind < koanf_c || ind > koend_c) {
        printf("nextind bad index %d %d %d\n", ind, koanf_c, koend_c);
        return koend_c;
    }
    if (koanf_c == koend_c) return koanf_c;
    if (irich != 1 && irich != -1) {
        printf("nextind bad function switch %d\n", irich);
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
    // At most one point is added after an input point, so 2n entries hold any result. Fitting into
    // lkxy is tested only after the loop, before the caller's arrays are written.
    int16_t *kw = static_cast<int16_t *>(zynmalloc(sizeof(int16_t) * 2 * (size_t)n));
    float *xw = static_cast<float *>(zynmalloc(sizeof(float) * 2 * (size_t)n));
    float *yw = static_cast<float *>(zynmalloc(sizeof(float) * 2 * (size_t)n));
    int32_t st = kw && xw && yw ? 0 : 1;
    int32_t m = 0;
    for (int32_t i = 0, last = -1; i < n && !st; ++i) {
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
        if (i + 1 >= n || k[i + 1] == 12)
            continue;
        const bool twoControls = k[i] == 14 && k[i + 1] == 14;
        // Label 12 hides whether the start is a control point, so the contour's last label
        // decides. Controls at x 10 and 20 get a point at x 15.
        const bool startsOnControl = k[i] == 12 && k[i + 1] == 14 && k[last] == 14;
        if (twoControls || startsOnControl) {
            kw[m] = 13;
            xw[m] = (x[i] + x[i + 1]) / 2;
            yw[m] = (y[i] + y[i + 1]) / 2;
            ++m;
        }
    }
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

}  // extern "C"
