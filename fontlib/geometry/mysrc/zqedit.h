// Numeric routines of the interactive point editing (1-based, arguments by
// reference unless marked): smooth moves of one point in ZQ and BE, handle
// alignment at BE on-curve points, stepping on closed contours, nearest
// places on ZQ contours, segment kinds and point insertion on BE segments,
// BE point deletion with the curve fit of two joined curves.
#pragma once

#include "zqkern.h"

extern "C" {

// Neighbour of ind on the closed contour koanf..koend: forward ind + 1 inside,
// else koanf + 1; backward ind - 1 inside (koend instead of koanf), else
// koend - 1.  Another irich leaves next unchanged.
int nextpkt_(integer *koanf, integer *koend, integer *irich, integer *ind, integer *next);
// ZQ: moves point iz to (x, y) and rescales the curve-point runs beside it up
// to their fixed far ends (ianf backward, iend forward; both start as iz).
int winsac_(shortint *k, real *xx, real *yy, integer *koanf, integer *koend, real *x, real *y,
            integer *iz, integer *ianf, integer *iend);
// BE: moves point ipu to (x, y) and rescales the curve stretches beside it;
// modified (one entry a point) is cleared over the contour and set for every
// moved point.
int lgegacbe_(shortint *kk, real *xx, real *yy, integer *koanf, integer *koend, real *x, real *y,
              integer *ipu, integer *modified);
// BE: the handles of on-curve point n onto one common tangent line, shortened
// by the cosine of their turn; n labelled 15.  ista 1 when n is neither a
// corner nor a tangent point or has no handle beside it.
int smoothanchor_(shortint *k, real *x, real *y, integer *n, integer *koanf, integer *koend,
                  integer *ista);
// The same keeping the handles' lengths; a corner qualifies only when
// allowchangelabel is nonzero.
int smoothanchorpc_(shortint *k, real *x, real *y, integer *n, integer *koanf, integer *koend,
                    integer *allowchangelabel, integer *ista);

}  // extern "C"

extern "C" {

// ZQ: on contour ipa..ipe the chord or point nearest to (xpu, ypu): ipu the
// chord's start (inext 1 when nearer its end, else 0) or the nearest point
// (inext -1), delta the distance.
int locmin_(integer *ipa, integer *ipe, shortint *ke, real *x, real *y, real *c0, real *s0,
            real *ds, real *xpu, real *ypu, real *delta, integer *ipu, integer *inext);
// ZQ: over all contours the place nearest to (xx, yy): ipu the point after
// which to insert, icon its contour, found 1; ista 1 (all 0) when none.
int lgelokpc_(shortint *k, real *x, real *y, real *c0, real *s0, real *ds, shortint *khead,
              real *xx, real *yy, integer *ipu, integer *icon, integer *found, integer *ista);

// BE (0-based): a point on the segment nearest to (xneu, yneu): a curve split
// there at a new tangent point, a straight segment given a corner at the
// foot of the perpendicular; nothing when no segment qualifies.  The arrays
// need room for 3 more points.
int wineblgbdoi_(integer *npu, shortint *k, real *x, real *y, real *xneu, real *yneu);
// BE: the segment nearest to (xneu, yneu) changes kind, with the tangent
// labels at its ends corrected (a curve loses its handles, a straight
// segment gets handles at a third and two thirds).
int eblgbkes_(integer *npu, shortint *k, real *x, real *y, real *xneu, real *yneu);

}  // extern "C"

// A straight BE segment from ind to ind + 1 (0-based) becomes a curve still
// straight in shape, its handles at a third and two thirds; *npu grows by 2.
void beStraightToCurve(integer *npu, shortint *k, real *x, real *y, integer ind);

extern "C" {

// BE deletion (1-based; mode 1 allows the curve fit): the outline without the
// selected points into k2, x2, y2 (room for npu + contours points), *npu
// their count, khead rebuilt for them.  The selection is widened in place:
// a handle takes its curve's other handle, an on-curve point between two
// curves both handles (one lone point: the two curves refitted as one).
int bedelpoints_(integer *mode, integer *npu, shortint *k1, real *x1, real *y1, shortint *khead,
                 integer *lkhead, integer *selpkt, shortint *k2, real *x2, real *y2);
// One cubic (xx, yy: 4 points) fitted to the two cubics of the seven points
// x, y (on-curve, handle, handle, on-curve, handle, handle, on-curve); ista 1
// when the fit fails.
int mergebe_(real *x, real *y, real *xx, real *yy, integer *ista);

}  // extern "C"

// The far end (ex, ey) of a run scaled for moving (xold, yold) to (tx, ty):
// the factors, false when the run has no extent in x or y.
inline bool runScale(real ex, real ey, real xold, real yold, real tx, real ty, real *fx, real *fy)
{
    if (ex == xold || ey == yold) return false;
    *fx = (ex - tx) / (ex - xold);
    *fy = (ey - ty) / (ey - yold);
    return true;
}
// Point i (1-based) of contour a..e to (tx, ty), with its twin at the
// contour's start or closing copy.
inline void moveWithTwin(real *x, real *y, integer i, integer a, integer e, real tx, real ty)
{
    x[i - 1] = tx;
    y[i - 1] = ty;
    if (i == a || i == e) {
        x[a - 1] = x[e - 1] = tx;
        y[a - 1] = y[e - 1] = ty;
    }
}
// The contour header rebuilt after an edit (0-based count n; fkhzq_'s status
// is not reported, as the editing workers drop it).
inline void zqRebuildHeader(shortint *k, real *x, real *y, integer n, shortint *khead,
                            integer lkhead)
{
    integer tot = n, lk = lkhead, st;
    fkhzq_(k, x, y, &tot, khead, &lk, &st);
}
