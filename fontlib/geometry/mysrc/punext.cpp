// Nearest point of a point list, 0-based (punextc) and 1-based (punext_).
#include <cmath>

#include "paraguide.h"

extern "C" {

int32_t punextc(float *xpoint, float *ypoint, float *xarr, float *yarr, int32_t *numdigs, float *abst)
{
    int32_t best = -1;
    *abst = -1.0f;
    for (int32_t i = 0; i < *numdigs; ++i) {
        float dx = xarr[i] - *xpoint, dy = yarr[i] - *ypoint;
        float d = std::sqrt(dx * dx + dy * dy);
        // The strict comparison keeps the lowest index among equally near points; best < 0 admits
        // the first one while abst is still -1.
        if (best < 0 || d < *abst) {
            best = i;
            *abst = d;
        }
    }
    return best;
}

// An empty list gives index 0 and abst -1.
int punext_(float *xp, float *yp, float *x, float *y, int32_t *nxy, int32_t *index, float *abst)
{
    *index = punextc(xp, yp, x, y, nxy, abst) + 1;
    return 0;
}
}
