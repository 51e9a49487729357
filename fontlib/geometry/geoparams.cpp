// Area moments of an outline for the tools (0-based entry of lgkgeo_).
#include "zqgeometry.h"

#include <cmath>

#include "zqkern.h"
#include "zynmalloc.h"

extern "C" {

// Computes the area, centre and moments of an outline, with the bounding-box centre as the
// fallback. The box is found first and its centre stored; then fkhzq_ builds the contour header,
// weite4_ fills in the extents, and lgkgeo_ does the calculation from both. The outputs are
// replaced only when every step succeeds, and the return value is 0 either way.
int32_t geoparams(int32_t zqtot, int16_t *k, float *x, float *y, float *a, float *xc, float *yc,
                  float *alpha, float *riy, float *rix)
{
    const int32_t lkhead = 10000;
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    for (int32_t i = 0; i < zqtot; ++i) {
        // The first point seeds all four limits, so an outline far from the origin does not pull
        // in zero. An empty outline keeps the zeros and gives the centre (0,0).
        if (i == 0 || x[i] < xmin) xmin = x[i];
        if (i == 0 || x[i] > xmax) xmax = x[i];
        if (i == 0 || y[i] < ymin) ymin = y[i];
        if (i == 0 || y[i] > ymax) ymax = y[i];
    }
    // Without a result: the bounding-box centre and nothing else.
    *a = *alpha = *riy = *rix = 0;
    *xc = (xmin + xmax) / 2;
    *yc = (ymin + ymax) / 2;
    if (zqtot < 2)
        return 0;
    // Ten points give work arrays of 22 entries.
    const size_t room = 2 * (size_t)zqtot + 2;
    int16_t *kk = static_cast<int16_t *>(zynmalloc(sizeof(int16_t) * room));
    float *xx = static_cast<float *>(zynmalloc(sizeof(float) * room));
    float *yy = static_cast<float *>(zynmalloc(sizeof(float) * room));
    int16_t *kh = static_cast<int16_t *>(zynmalloc(sizeof(int16_t) * lkhead));
    float head[17] = {};
    if (kk && xx && yy && kh) {
        integer n = zqtot, lk = lkhead, st = 0;
        fkhzq_(k, x, y, &n, kh, &lk, &st);
        if (st == 0) {
            // lgkgeo_ receives the point count in head[7] and the x and y extents in head[12] to
            // head[15]; the remaining entries stay zero.
            head[7] = (float)zqtot;
            weite4_(k, x, &n, &head[12], &head[13]);
            weite4_(k, y, &n, &head[14], &head[15]);
            // Results land in locals first, so a failed calculation cannot overwrite the fallback
            // already stored.
            float ra, rxc, ryc, ral, rriy, rrix;
            int32_t ist = 0;
            lgkgeo_(k, x, y, kh, head, kk, xx, yy, &ra, &rxc, &ryc, &ral, &rriy, &rrix, &ist);
            // A centre that is infinite or not a number is refused even when the status is 0.
            if (ist == 0 && std::isfinite(rxc) && std::isfinite(ryc)) {
                *a = ra;
                *xc = rxc;
                *yc = ryc;
                *alpha = ral;
                *riy = rriy;
                *rix = rrix;
            }
        }
    }
    // Reached from each path after the allocations, including one where only some of them
    // succeeded.
    fifa(&kk);
    fifa(&xx);
    fifa(&yy);
    fifa(&kh);
    return 0;
}

int geoparams_(int32_t *zqtot, int16_t *k, float *x, float *y, float *a, float *xc, float *yc,
               float *alpha, float *riy, float *rix)
{
    geoparams(*zqtot, k, x, y, a, xc, yc, alpha, riy, rix);
    return 0;
}

}  // extern "C"
