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
//
// Files: `zqimprove.h` the outline improver's checks: the shared routines (`konor_c_`, the nesting
// order from a contour header; `zombies1_`, squeezing deleted points with their initial numbers;
// `fluchtweg_`; imshared.cpp, which also holds the message output `improvemsg_`, `improve_reset`
// and the checks alike in the ZQ and BE routines: single start point, identical contours, unclosed
// contours, sense of rotation, contour sequence) and the check routines, one file each (`imzq1xx_`:
// flat curves, single tangent points, extreme points, aligned lines, narrow points, curve point
// spacing, single start point, open and identical contours, sequence, sense of rotation, crossings;
// `imzq2xx_` with `findzigzag_`: tiny, empty and unclosed contours, start points, peaks, zigzags;
// `imbe1xx_pc` with `beqqok` and the section extremes `beextremumx_`/`beextremumy_`; `imbe2xx_pc`
// and the QQ start points `imqq2xx_pc` in imbe2xx.cpp), their kernels (bes161.cpp the narrow point
// pairs, dispoi.cpp the flat curves, konext.cpp the ZQ extreme points
// `konext_`/`culoop2_`/`replex2_`, imkont.cpp the curve point redistribution `imkont_` with
// `imk01_`, `philst_`, `imk02_`, `zwipun_`, `alarm_`), the crossing finders (findintersectzq.cpp:
// `bes221_c_`, `bes231_c_`, `findsl_c_` and `find_intersect_zq`/`find_selfoverlap_zq` over the
// exact piece crossing `genau1_c_` of slauf.cpp; findintersectbe.cpp the BE finders on a ZQ copy)
// the division of BE sections at their extremes `setbeextrema_` (setbeextrema.cpp) and the conic
// refit of ZQ curve runs `fitconic` with `zqcnzqng_`, `lgkconic_`, `distcn`, `confun_`
// (fitconic.cpp).
#pragma once

#include <cstdarg>

#include "zqkern.h"
#include "../markpoints.h"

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
// BE and QQ check routines (lkxy the point capacity of ke, x, y)
integer imbe1xx_pc(integer *inumb, integer *zqtot, shortint *ke, real *x, real *y,
                   shortint *khead, integer *lkhead, shortint *orgdig, real *m_tol_extrem,
                   real *m_tol_curves, real *m_tol_double, real *m_tol_inflection, real *px,
                   real *py, integer *pMarkShape, integer *iTotal, integer *iIndex,
                   integer *ischa1, integer *ischa2, integer *ischa3, integer *lkxy);
void imbe2xx_pc(integer *inumb, integer *zqtot, shortint *ke, real *x, real *y, shortint *khead,
                integer *lkhead, shortint *orgdig, real *m_tol_extrem, real *m_tol_curves,
                real *m_tol_double, real *m_tol_inflection, real *m_tol_peaks, real *m_tol_loops,
                real *px, real *py, integer *pMarkShape, integer *iTotal, integer *iIndex,
                integer *ischa1, integer *ischa2, integer *ischa3, integer *lkxy);
void imqq2xx_pc(integer *inumb, integer *zqtot, shortint *ke, real *x, real *y, shortint *khead,
                integer *lkhead, shortint *orgdig, real *m_tol_extrem, real *m_tol_curves,
                real *m_tol_double, real *m_tol_inflection, real *m_tol_peaks, real *m_tol_loops,
                real *px, real *py, integer *pMarkShape, integer *iTotal, integer *iIndex,
                integer *ischa1, integer *ischa2, integer *ischa3, integer *lkxy);
// 1 when the cubic section x[0..3], y[0..3] fits one quadratic run within eps
// with exactly one on-curve point between its ends.
integer beqqok(real *x, real *y, real *eps);
// Parameter and point of the first interior root of the section's x (y)
// derivative; ista 1 found, else 0 with every output 0.
int beextremumx_(real *x, real *y, real *tres, real *xres, real *yres, integer *ista);
int beextremumy_(real *x, real *y, real *tres, real *xres, real *yres, integer *ista);
// Crossings of a BE outline through its ZQ form, printed with typ and the
// character number and marked (23, 22); ista the status of the last step.
void find_intersect_be(const char *typ, integer *inumb, shortint *ke, real *x, real *y,
                       integer *zqtot, shortint *khead, integer *lkhead, integer *ista, real *px,
                       real *py, integer *pSharp, integer *iTotal, integer *iIndex);
void find_selfoverlap_be(const char *typ, integer *inumb, shortint *ke, real *x, real *y,
                         integer *zqtot, shortint *khead, integer *lkhead, integer *ista,
                         real *px, real *py, integer *pSharp, integer *iTotal, integer *iIndex);
// Divides the sections of BE contour icon at their interior x (else y)
// extremes at least tolerance (at least 1) from both anchors; ista 17 when a
// division would pass the capacity lkxy.
int setbeextrema_(integer *npu, shortint *k, real *x, real *y, integer *lkxy, integer *icon,
                  shortint *khead, integer *lkhead, real *tolerance, integer *ista);

// ---------------------------------------------------------------------------
// Conic refit of ZQ outlines: the contours holding a selected point (select
// one flag per point, 0-based), or without a selection the curve run at the
// point nearest to (xmouse, ymouse); outline, count and header in place;
// prints the point counts before and after.  0.
int fitconic(integer *zqtot, shortint *k, real *x, real *y, integer lkxy, shortint *khead,
             integer lkhead, real *tolerance, integer *select, real *xmouse, real *ymouse);
// Refit of the curve runs of contour icon overlapping ianf..iend from the old
// outline into the new one (header kheadneu), within eps.
int zqcnzqng_(shortint *kheadalt, shortint *kalt, real *xalt, real *yalt, shortint *kheadneu,
              shortint *kneu, real *xneu, real *yneu, real *c, real *s, real *g, real *c0,
              real *s0, real *ds, integer *ianf, integer *iend, integer *icon, real *eps);
// Least-squares conic through the first and last of np samples: apex (x1,
// y1) and shape sh (0 the chord) when the deviation dmax is within eps;
// dmax 99 when the system is singular.
int lgkconic_(integer *np, real *x, real *y, real *x1, real *y1, real *sh, real *eps, real *dmax);
// Largest first-order distance of m samples from the conic through the
// first and last with apex offset (u, v) and weight s.
int distcn(integer m, real *x, real *y, real u, real v, real s, real *dist);
// Point at t of the conic P1, apex P2, P3 with shape s.
int confun_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *s, real *t, real *xt,
            real *yt);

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
// ---------------------------------------------------------------------------
// Narrow point pairs: consecutive points within tdo of each other in x and y.
// nk the contour starts (fillnk_), iep the pair list (one entry per pair:
// +u equal labels, -u different labels, u the pair's second point; the
// closing pair of a contour has u = koanf + 1); ista the number of pairs.
int bes161_(shortint *ke, real *x, real *y, integer *nk, integer *koanz, integer *zqtot,
            real *tdo, integer *ifkt, integer *ianzp1, integer *ianzp2, shortint *iep,
            integer *ista);
// Report (mark code 10, message) the equal-label pairs / all pairs.
int bes162gleich_(real *px, real *py, integer *pMarkShape, integer *iTotal, integer *iIndex,
                  real *x, real *y, integer *ianzp1, integer *ianzp2, shortint *iep,
                  integer *ifkt);
int bes162_(real *px, real *py, integer *pMarkShape, integer *iTotal, integer *iIndex, real *x,
            real *y, integer *ianzp1, integer *ianzp2, shortint *iep, integer *ifkt);
// Merge the equal-label pairs and the coincident different-label ones
// (bes164_) or every pair (be1164_) into their first point; ista in: the
// number of entries of iep, which is rewritten with the points removed.
int bes164_(shortint *ke, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0,
            real *ds, integer *zqtot, integer *nk, integer *koanz, integer *ista, shortint *iep);
int be1164_(shortint *ke, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0,
            real *ds, integer *zqtot, integer *nk, integer *koanz, integer *ista, shortint *iep);
// Removes the ista points listed ascending in keke; a contour that lost its
// last point is closed on its new last point and its start chosen again.
int bes123_(shortint *ke, real *x, real *y, integer *zqtot, integer *koanz, integer *nk,
            integer *ista, shortint *keke);

// Flat curve segments of a ZQ outline with its tangent data, marked code 0.
int dispoi_c_(real *px, real *py, integer *pMarkShape, integer *iTotal, integer *iIndex,
              integer *zqtot, shortint *k, real *x, real *y, real *c, real *s, real *g, real *c0,
              real *s0, real *ds);

// Extreme points of one ZQ contour (koend, zqtot grow with insertions up to
// zqmax); tol the shift tolerance in percent of a segment (above 50: 100 -
// tol).  culoop2_ handles one run, replex2_ brings the extreme (xext, yext)
// of segment a -> a+1 in by a move or an insertion.
int konext_(integer *koanf, integer *koend, shortint *ke, real *x, real *y, real *c, real *s,
            real *g, real *c0, real *s0, real *ds, integer *zqtot, integer *zqmax, real *tol);
int culoop2_(integer *ianf, integer *iend, integer *koanf, integer *koend, shortint *ke, real *x,
             real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds, integer *zqtot,
             integer *zqmax, real *tol);
int replex2_(shortint *ke, real *x, real *y, real *xext, real *yext, integer *a, integer *zqmax,
             integer *zqtot, integer *ianf, integer *iend, integer *koanf, integer *koend,
             real *tol);

// Curve point redistribution of one ZQ contour (koend, zqtot grow or shrink
// within lkxy): each run of curve points is cut into stretches of one
// bending sense and turns within 2 pi, and each stretch gets new curve points
// at its tangent extremes and steps below 30 degrees (imk02_), spaced at
// least dmin_ apart and kept within dismax of the old points; rmin the
// smallest arc radius that gets points.  ista 0; 1 a stretch could not be
// met within 100 points and has its old points again (the contour's later
// stretches stay); 2 lkxy too small (the stretch unchanged).
int imkont_(integer *koanf, integer *koend, integer *zqtot, integer *lkxy, shortint *k, real *x,
            real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds, real *dismax,
            real *dmin_, real *rmin, integer *ista);
// Two-arc data of segment i -> i + 1: signed radii (positive counter-
// clockwise) and centres, the turn sense kr (0 not one bend) and the turn dfi
// from the start to the end direction.
int imk01_(integer *i, shortint *k, real *x, real *y, real *c, real *s, real *g, real *c0,
           real *s0, real *ds, real *r1, real *r2, real *xm1, real *ym1, real *xm2, real *ym2,
           integer *kr, real *dfi);
// Target directions from phanf to phend in the sense kr (radians, phn(1) in
// 0..2 pi, then rising for kr +1 and falling for -1): every multiple of pi/2
// on the way, steps below 30 degrees between; ind their number (<= nmax).
int philst_(real *phanf, real *phend, integer *kr, real *phn, integer *ind, integer *nmax);
// Redistributes the stretch ka..ke of the run kanf..kend (all four, koend
// and zqtot follow the points); ista as imkont_.
int imk02_(integer *koanf, integer *koend, integer *zqtot, integer *lkxy, integer *ka,
           integer *ke, integer *kanf, integer *kend, integer *kr, shortint *k, real *x, real *y,
           real *c, real *s, real *g, real *c0, real *s0, real *ds, real *dismax, real *dmin_,
           real *rmin, integer *ista);
// Inserts old point iloop (xalt, yalt) as a curve point at jmerk and its
// direction ata(iloop) into phn at iwinr; zqtot and ianz (the list's length)
// up by one.
int zwipun_(integer *zqtot, shortint *k, real *x, real *y, real *xalt, real *yalt, real *ata,
            integer *jmerk, real *phn, integer *iloop, integer *iwinr, integer *ianz);
// Gives the stretch ka..ke its ilen old points back (xalt, yalt) and moves
// the rest of the outline back by igw, the number of points it had gained.
int alarm_(integer *ilen, integer *zqtot, integer *koend, integer *kend, integer *ka, integer *ke,
           shortint *k, real *x, real *y, real *xalt, real *yalt, integer *igw);

// Crossings of ZQ pieces.  bes221_c_: between different contours (lsnit the
// capacity, nrsnit the count, ista -1 when full); bes231_c_: of each contour
// with itself (ista 1 when full); findsl_c_: within one contour (ista -1 when
// full).  Tangent data of the whole outline (wank4_) expected.
int bes221_c_(shortint *ke, real *x, real *y, integer *zqtot, shortint *khead, real *c, real *s,
              real *g, real *c0, real *s0, real *ds, integer *koanz, real *xschnit,
              real *yschnit, integer *index1, integer *index2, integer *lsnit, integer *nrsnit,
              integer *ista);
int bes231_c_(shortint *k, real *x, real *y, integer *zqtot, shortint *khead, real *c, real *s,
              real *g, integer *koanz, integer *index1, integer *index2, real *xsnit,
              real *ysnit, integer *lkxysnit, integer *nsnit, integer *ista);
int findsl_c_(shortint *ke, real *x, real *y, integer *koanf, integer *koend, real *c, real *s,
              real *g, real *tgsnit, real *tgsni1, real *tsnith, real *tbrsni, real *xschnit,
              real *yschnit, integer *index1, integer *index2, integer *lsnit, integer *nrsnit,
              integer *ista);
// Report and mark (23 intersecting, 22 self-overlap) the crossings of a ZQ
// outline, on a copy; inumb, lkhead and ista are not read.
void find_intersect_zq(integer *inumb, integer *icorrect, shortint *ke, real *x, real *y,
                       integer *zqtot, shortint *khead, integer *lkhead, real *px, real *py,
                       integer *pSharp, integer *iTotal, integer *iIndex, integer *ista);
void find_selfoverlap_zq(integer *inumb, integer *icorrect, shortint *ke, real *x, real *y,
                         integer *zqtot, shortint *khead, integer *lkhead, real *px, real *py,
                         integer *pSharp, integer *iTotal, integer *iIndex, integer *ista);

// Zigzags (two opposite turns back within tol of a line) of every contour,
// marked with code 30; ista 0.
int findzigzag_(real *px, real *py, integer *pMarkShape, integer *iTotal, integer *iIndex,
                shortint *ke, real *x, real *y, shortint *khead, integer *zqtot, integer *koanz,
                real *tol, shortint *orgdig, integer *ista);

}  // extern "C"

// ---------------------------------------------------------------------------
// Helpers of the check routines (C++).
// ischa1 is group and ischa2 is num or 0.
bool imselected(integer *ischa1, integer *ischa2, integer group, integer num);
// The next run of curve points of a contour ending at koend, from *iend on:
// *ianf.. *iend with curve points inside and other points (or the contour's
// ends) at both ends; false when the contour has no further run.
bool imnextrun(shortint *ke, integer koend, integer *ianf, integer *iend);
// Bounds (and rotation sense, nesting level) of contour icon from the header.
void imbounds(shortint *khead, integer icon, integer *koanf, integer *koend,
              integer *idreh = nullptr, integer *ilage = nullptr);

// The outline and marks one check routine works on.
struct ImOutline {
    integer *zqtot;
    shortint *ke;
    real *x, *y;
    shortint *khead;
    integer *lkhead;
    shortint *orgdig;
    real *px, *py;
    integer *shape, *total, *index;
    void mark(real fx, real fy, integer code) const;
    // fkhzq_ of the outline.
    void rebuild() const;
    // Squeezes the points labelled 0 out (with orgdig) and rebuilds.
    void squeeze() const;
};
// Checks alike in the ZQ and BE routines; nl: the ZQ texts that end in "\n".
void imsingle(const ImOutline &o, bool icorrect, bool nl);
void imidentical(const ImOutline &o, bool icorrect, real tol);
// Contours not closed whose points come back within tol of their start:
// fmt printed with the start's orgdig + add, mark 31.
void imunclosed(const ImOutline &o, real tol, const char *fmt, int add);
// Sense of rotation from the header as it stands.
void imrotation(const ImOutline &o, bool icorrect);
// Contour order from a ZQ form (zx, zy, its header kh2) of the outline: the
// findings printed and, correcting, the contours reordered with their fifth
// header words.
void imsequence(const ImOutline &o, bool icorrect, bool nl, real *zx, real *zy, shortint *kh2,
                integer *nz);
