// Channelizing: coordinates that are nearly equal snapped onto common values
// (channels) found in the outline itself, the curve points between snapped
// points stretched to follow them.  Numeric-routine conventions of zqkern.h
// (arguments by reference, 1-based indices, static working values).
//
// Labels during a run: +1000 locks a point (never snapped, never a channel
// member; kran1ng_ leaves locked corners and tangent points at 413 and 415,
// which kranng_ turns back); +100, +200, +300 assign a point to an x, a y
// or both channels while channels are found; curve extremes carry marks in
// their thousands (krvken_).
#pragma once

#include "zqkern.h"

extern "C" {

// Channelizes in place.  iaut > 0 finds channels (2 after the correction of
// curve extremes); ixkv, iykv, iykvc predefined x, y and curve-extreme y
// values; cu the slant tangent (islant 2: not slanted upright first, 0: not
// slanted back); ug, og squared lengths between which short segments are
// locked and ang a tolerance in degrees around the diagonal for locking
// diagonal segments (0 switches each off).  xy holds zqtot floats.
int kranng_(shortint *k, real *x, real *y, integer *zqtot, real *xkan, real *ykan,
            integer *maxkan, real *xy, real *head, shortint *khead, integer *iaut, integer *iykv,
            integer *iykvc, real *ykv, real *ykvc, real *tol, real *cu, integer *islant,
            integer *ixkv, real *xkv, real *ug, real *og, real *ang);
// The channels of an outline, found contour by contour.
int kran1ng_(shortint *k, real *x, real *y, shortint *khead, integer *zqtot, integer *maxkan,
             real *xk, real *yk, integer *ianzxk, integer *ianzyk, real *tol, real *ug,
             real *og, real *ang);
// Marks the curve extremes of the coordinate x (y the other).
int krvken_(shortint *k, real *x, real *y, integer *zqtot, shortint *khead, real *tol);
// Stretches the curve points of coordinate xnew between their anchors (xold
// the coordinates before snapping).
int krvkor_(shortint *k, real *xold, real *y, integer *zqtot, real *xnew, shortint *khead);
// Slants by tan (x += tan y rounded) keeping origin and advance of head.
int zqkurs_(shortint *k, real *x, real *y, integer *zqtot, real *head, real *tan);
// Locks neighbouring corners or tangent points on a segment within ang
// degrees of a diagonal.
int exang_(shortint *k, real *x, real *y, integer *zqtot, shortint *khead, real *ang);
// Turn sense at point 2 of the path 1, 2, 3: 1 right, -1 left, 0 straight.
integer isinn_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3);

}  // extern "C"
