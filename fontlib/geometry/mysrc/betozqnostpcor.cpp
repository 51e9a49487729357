// BE to ZQ for the disconnectors: every BE anchor stays an outline point (a
// corner unless it sits on an inflection), curve points every 10 degrees of
// turning, no start-point correction, so that a cut outline maps back to BE
// point by point.
#include "betozqwalk.h"

extern "C" {

int betozqnostpcor_(shortint *khead, real *fact, shortint *k, real *x, real *y, shortint *kn,
                    real *xn, real *yn, integer *lkxyn, integer *zqtot, integer *ista)
{
    const real gnr = 0.01745329f;
    BeZqParams p{-0.1f * gnr, 10.f * gnr, 0.1f, false, false, 100};
    betozq_walk(khead, fact, k, x, y, kn, xn, yn, lkxyn, zqtot, ista, p);
    return 0;
}

}  // extern "C"
