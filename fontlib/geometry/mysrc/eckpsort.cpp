// The order of the four corners of a crossing: by their angle around the
// centroid (four selected corners), or so that the edges 1-2, 1-3, 3-4, 2-4
// make a quadrilateral that does not cross itself (corners found at a click).
#include <algorithm>
#include <cmath>

#include "zqdisco.h"

namespace {

struct WinRec {
    int32_t index;
    float angle;
};

}  // namespace

extern "C" {

int wincompare(const void *a, const void *b)
{
    const float x = ((const WinRec *)a)->angle, y = ((const WinRec *)b)->angle;
    return x > y ? 1 : (x < y ? -1 : 0);
}

int32_t xdisecksortsel4(int32_t *ind, float *x, float *y)
{
    float cx = 0, cy = 0;
    for (int j = 0; j < 4; ++j) {
        cx += x[ind[j]];
        cy += y[ind[j]];
    }
    cx /= 4;
    cy /= 4;
    WinRec r[4];
    for (int j = 0; j < 4; ++j) {
        float d, c, s;
        vekto_(&cx, &cy, &x[ind[j]], &y[ind[j]], &d, &c, &s);
        float w = std::atan2(s, c);
        if (w < 0) w += 6.28318f;
        r[j] = WinRec{ind[j], w};
    }
    // stable: equal angles keep their order
    std::stable_sort(r, r + 4, [](const WinRec &a, const WinRec &b) { return wincompare(&a, &b) < 0; });
    for (int j = 0; j < 4; ++j) ind[j] = r[j].index;
    return 0;
}

void eckpsort(int32_t *ind, float *xalt, float *yalt)
{
    auto X = [&](int j) { return (double)xalt[ind[j] - 1]; };
    auto Y = [&](int j) { return (double)yalt[ind[j] - 1]; };
    const double A = std::fabs(kreuzprw(X(1), Y(1), X(0), Y(0), X(2), Y(2)));
    const double E = std::fabs(kreuzprw(X(1), Y(1), X(0), Y(0), X(3), Y(3)));
    const double U = std::fabs(kreuzprw(X(2), Y(2), X(0), Y(0), X(3), Y(3)));
    if (U >= A && U >= E)
        std::swap(ind[1], ind[3]);
    else if (E >= A && E >= U)
        std::swap(ind[2], ind[3]);
}

}  // extern "C"

namespace {

// The 8 entries of the four edges: the corners' 1-based indices as labels
// and their coordinates.
int32_t appendEdges(const int *pairs, int32_t *zqtot, int32_t *ind, int16_t *k, float *x, float *y)
{
    for (int j = 0; j < 8; ++j) {
        const int32_t p = ind[pairs[j]];
        k[*zqtot] = (int16_t)p;
        x[*zqtot] = x[p - 1];
        y[*zqtot] = y[p - 1];
        ++*zqtot;
    }
    return 0;
}

}  // namespace

extern "C" {

int32_t recdra_c(int32_t *zqtot, int32_t *ind, int16_t *k, float *x, float *y)
{
    static const int pairs[8] = {0, 1, 0, 2, 2, 3, 1, 3};
    return appendEdges(pairs, zqtot, ind, k, x, y);
}

int32_t recdra_sel4(int32_t *zqtot, int32_t *ind, int16_t *k, float *x, float *y)
{
    static const int pairs[8] = {0, 1, 1, 2, 2, 3, 3, 0};
    return appendEdges(pairs, zqtot, ind, k, x, y);
}

}  // extern "C"
