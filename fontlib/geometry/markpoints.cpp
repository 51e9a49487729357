// The improver's mark list: one position and shape per finding, each stored
// once.
#include "markpoints.h"

extern "C" void MarkPoints(float *px, float *py, int32_t *pSharp, int32_t *lTotal,
                           int32_t *pIndex, float fx, float fy, int32_t sharp)
{
    if (*pIndex >= *lTotal) return;
    for (int32_t i = 0; i < *pIndex; ++i)
        if (px[i] == fx && py[i] == fy && pSharp[i] == sharp) return;
    px[*pIndex] = fx;
    py[*pIndex] = fy;
    pSharp[*pIndex] = sharp;
    ++*pIndex;
}
