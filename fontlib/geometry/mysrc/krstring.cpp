// The four corners of a crossing inside a circle around a click: the four
// runs of outline points inside the circle, each giving its point nearest
// to the click.
#include <cmath>

#include "zqdisco.h"
#include "zqgeometry.h"

extern "C" {

int krstring_nog(real *xmit, real *ymit, real *radius, integer *ind, shortint *k, real *x,
                 real *y, integer *npu, shortint *khead, integer *ikopu, integer *lvisko,
                 integer *koanz, integer *ista)
{
    *ista = 1;
    struct Run {
        integer start, end, best;
        double bestd;
        integer con;
    } runs[6];
    int nrun = 0;
    bool inside = false;
    const integer n = *npu;
    auto contourOf = [&](integer i0) { return kontur(i0 + 1, ikopu, *koanz); };  // 1-based contour
    auto firstOf = [&](integer c) { return c > 1 ? ikopu[c - 2] : 0; };
    for (integer i = 0; i < n && nrun < 6; ++i) {
        const double d = std::hypot((double)x[i] - *xmit, (double)y[i] - *ymit);
        if (!inside) {
            if (d >= *radius) continue;
            const integer c = contourOf(i);
            if (c < 1 || !lvisko[c - 1]) continue;
            int32_t pt = 0, con = 0;
            lgeloc_c(khead, x, y, x[i], y[i], &pt, &con);
            if (k[i] != 12 && k[pt] == 12) continue;  // a contour's closing copy
            runs[nrun] = Run{i + 1, 0, i + 1, d, c};
            inside = true;
        } else if (d < *radius) {
            const integer a = firstOf(runs[nrun].con);
            if (i != a && x[i] == x[a] && y[i] == y[a]) {
                inside = false;  // ran into the contour's closing point
                continue;
            }
            if (d < runs[nrun].bestd) {
                runs[nrun].bestd = d;
                runs[nrun].best = i + 1;
            }
        } else {
            int32_t pt = 0, con = 0;
            lgeloc_c(khead, x, y, x[i - 1], y[i - 1], &pt, &con);
            runs[nrun].end = k[pt] == 12 ? pt + 1 : i;
            ++nrun;
            inside = false;
        }
    }
    if (inside || nrun != 4) return 0;
    for (int j = 0; j < 4; ++j) ind[j] = runs[j].start == runs[j].end ? runs[j].start : runs[j].best;
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            if (x[ind[a] - 1] == x[ind[b] - 1] && y[ind[a] - 1] == y[ind[b] - 1]) return 0;
    eckpsort(ind, x, y);
    *ista = 0;
    return 0;
}

}  // extern "C"
