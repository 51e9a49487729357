// The outline improver's checks and their kernels.  Five check routines share
// one argument list: imzq1xx_ and imzq2xx_ for ZQ outlines, imbe1xx_pc and
// imbe2xx_pc for BE outlines, imqq2xx_pc for QQ outlines.  A call runs the
// checks of group ischa1 whose number is ischa2 (0: every check of the
// group), in the routine's fixed order; ischa3 1 only finds and marks, any
// other value also corrects.  Findings are printed one line each on standard
// output and appended to the marks (px, py, pMarkShape; capacity iTotal, fill
// count iIndex) through MarkPoints.  orgdig holds each point's number at the
// start of the improver run (one entry per point slot); deleting checks keep
// it in step.  The BE and QQ routines take the point capacity of the arrays
// as their last argument and refuse insertions beyond it.
//
// Conventions of zqkern.h: arguments by reference, 1-based arrays, 16-bit
// labels and header words, float coordinates; working values in static
// storage (one check at a time, one thread).
#pragma once

#include <cstdarg>

#include "zqkern.h"
#include "../improver.h"

extern "C" {

// Contour count of a header: (word1 * 2048 + word2 - 2) / 6.
integer imkoanz_(shortint *khead);
// Formats one message into 256 bytes and writes it with puts.
void improvemsg_(const char *fmt, ...);

// ---------------------------------------------------------------------------
// Shared routines
// Nesting matrix inout (n x n flags, capacity inmax), nesting levels ivekt and
// the order list korei of the contours of a ZQ outline with header khead
// (contour bounds from zq4poi_).  ista 0 in order; 1 inmax < n^2; 2 a contour
// appended unplaced; 3 the list does not have n entries; 4 the order is not
// 1, 2, ..., n.  zqtot is not read.
int konor_c_(real *x, real *y, shortint *khead, integer *koanz, integer *zqtot, integer *inmax,
             shortint *inout, integer *ivekt, shortint *korei, integer *ista);
// Squeezes the points labelled 0 out of k, x, y and korgdig (in step).
int zombies1_(integer *zqtot, shortint *k, real *x, real *y, shortint *korgdig);
// Removes, contour by contour, the on-curve points on the straight line
// between their on-curve neighbours (fluger_).
int fluchtweg_(integer *zqtot, shortint *k, real *x, real *y);
// Clears the static working values of the checks (for tests).
void improve_reset(void);
// Prints string with printf("%s"); len is not used.
int logstrout_(const char *string, integer *len);

// ---------------------------------------------------------------------------
// ZQ check routines
integer imzq1xx_(integer *inumb, integer *zqtot, shortint *ke, real *x, real *y, integer *lkexy,
                 shortint *khead, integer *lkhead, shortint *orgdig, real *m_tol_extrem,
                 real *m_tol_curves, real *m_tol_double, real *m_tol_channel, real *px, real *py,
                 integer *pMarkShape, integer *iTotal, integer *iIndex, integer *ischa1,
                 integer *ischa2, integer *ischa3);
void imzq2xx_(integer *inumb, integer *zqtot, shortint *ke, real *x, real *y, integer *lkexy,
              shortint *khead, integer *lkhead, shortint *orgdig, real *m_tol_extrem,
              real *m_tol_curves, real *m_tol_double, real *m_tol_channel, real *m_tol_peaks,
              real *m_tol_loops, real *px, real *py, integer *pMarkShape, integer *iTotal,
              integer *iIndex, integer *ischa1, integer *ischa2, integer *ischa3);
// Zigzags (two opposite turns back within tol of a line) of every contour,
// marked with code 30; ista 0.
int findzigzag_(real *px, real *py, integer *pMarkShape, integer *iTotal, integer *iIndex,
                shortint *ke, real *x, real *y, shortint *khead, integer *zqtot, integer *koanz,
                real *tol, shortint *orgdig, integer *ista);

}  // extern "C"
