// The outline point nearest to a position, and the used ends of the
// disconnectors' string list.
#include "zqgeometry.h"

#include <cmath>
#include <cstdio>

#include "ttmessage.h"
#include "zqkern.h"

extern "C" {

// Scans outline points for the one nearest to a position and, separately, marks used string ends.
// locnex_c compares squared distances over an inclusive 0-based range; the first of equal points
// wins, and an empty range gives ipu -1. lgeloc_c runs it contour by contour and keeps the best.
int32_t locnex_c(int32_t from, int32_t to, float *x, float *y, float xpu, float ypu, float *delta,
                 int32_t *ipu)
{
    double best = 1e10;
    *ipu = -1;
    if (from > to)
        ttMessage("locnex_c: bad from/to %d/%d\n", from, to);
    for (int32_t i = from; i <= to; ++i) {
        const double dx = (double)x[i] - xpu, dy = (double)y[i] - ypu, d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            *ipu = i;
        }
    }
    *delta = (float)std::sqrt(best);
    return 0;
}

int32_t lgeloc_c(int16_t *khead, float *x, float *y, float xpu, float ypu, int32_t *point,
                 int32_t *contour)
{
    float best = 4e7f;
    int32_t found = 1;
    for (integer icon = 1;; ++icon) {
        integer idreh, ilage, koanf, koend, st;
        zq4poi_(khead, &icon, &idreh, &ilage, &koanf, &koend, &st);
        if (st)
            break;
        if (koend < koanf)
            continue;
        float d;
        int32_t ip;
        // The header counts points from 1, locnex_c from 0.
        locnex_c(koanf - 1, koend - 1, x, y, xpu, ypu, &d, &ip);
        // Equal distances go to the later contour. If nothing is found, point and contour stay
        // unset and the result is 1.
        if (ip >= 0 && d <= best) {
            best = d;
            *point = ip;
            *contour = icon - 1;
            found = 0;
        }
    }
    return found;
}

void fl_update(string_liste *sl, int32_t i, int32_t e)
{
    if (i < 0 || i >= STRING_LISTE_MAX)
        return;
    // The minus sign marks an end as used. Flag 0 marks both: 5 and 9 become -5 and -9.
    if (sl->flag[i] == 0) {
        sl->anf[i] = -sl->anf[i];
        sl->end[i] = -sl->end[i];
    } else if (sl->anf[i] == e) {
        sl->anf[i] = -sl->anf[i];
    } else if (sl->end[i] == e) {
        sl->end[i] = -sl->end[i];
    }
}

}  // extern "C"
