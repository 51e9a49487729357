// The two points nearest to a click: the nearest one, and the nearest one at
// another position (never the first one's closing copy).
#include <cmath>

#include "zqdisco.h"

extern "C" {

int32_t next2zq_c(int32_t zqtot, int16_t *k, float *x, float *y, float *px, float *py,
                  int32_t *i1, int32_t *i2, int32_t *contourindex1, int32_t *contourindex2,
                  float *dist1, float *dist2)
{
    auto nearest = [&](int32_t skip, int32_t *ci, float *dist) {
        double best = 0;
        int32_t bi = -1, con = -1, bcon = -1;
        for (int32_t i = 0; i < zqtot; ++i) {
            if (k[i] == 12) ++con;
            if (skip >= 0 && x[i] == x[skip] && y[i] == y[skip]) continue;
            const double dx = (double)x[i] - *px, dy = (double)y[i] - *py, d = dx * dx + dy * dy;
            if (bi < 0 || d < best) {
                best = d;
                bi = i;
                bcon = con < 0 ? 0 : con;
            }
        }
        if (bi >= 0) {
            *ci = bcon;
            *dist = (float)std::sqrt(best);
        }
        return bi;
    };
    const int32_t a = nearest(-1, contourindex1, dist1);
    if (a < 0) return 1;
    *i1 = a;
    const int32_t b = nearest(a, contourindex2, dist2);
    if (b < 0) return 1;
    *i2 = b;
    return 0;
}

}  // extern "C"
