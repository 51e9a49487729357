// The contour walk shared by the BE to ZQ conversions (betozq.cpp): each cubic
// segment becomes curve points at equal turning steps, with points near its
// ends and in wide parameter gaps.  The conversions differ only in these
// values.
#pragma once

#include "zqkern.h"

struct BeZqParams {
    real wmin;      // bend (radians) above which an anchor stays a corner
    real phiabs;    // turning step between curve points (radians)
    real ttmin0;    // widest parameter gap without a filling point (1/nanz when nanz > 3)
    bool shortcut;  // a nearly straight segment with an inflection gives one point
    bool stpcor;    // start points corrected afterwards (corstp_)
    integer ttmax;  // parameters of one segment, at most (3..100)
};

void betozq_walk(shortint *khead, real *fact, shortint *k, real *x, real *y, shortint *kn,
                 real *xn, real *yn, integer *lkxyn, integer *zqtot, integer *ista,
                 const BeZqParams &P);
