// Contouring: offset contours of ZQ and BE outlines, their clean-up, loop and
// overlap removal, and the bookkeeping of contours inside point arrays
// (contour starts, nesting order, grouping of holes behind their filled
// contour, point deletion, the end correction of offset contours), with the
// precise contour headers taken from a finely subdivided copy.
//
// Conventions of zqkern.h: every argument by reference, 1-based point arrays,
// statuses through arguments, 16-bit labels and header words, float
// coordinates.  The routines keep working values in static storage and share
// kopar_ and the blocks below: one contouring at a time, on one thread.
//
// Files: `zqcontour.h` the contouring: contour bookkeeping in point arrays (`fillnk_`, `konor_`,
// `bes313_`, `tbbilkhead_`, the point deletions `wgdami_`/`wgdam6_`; konor.cpp, which also holds
// the blocks `fitstop_`, `xssyss_`, `vecom4_` and `zqcontour_reset`), the end correction `encor1_`,
// the precise contour headers `fkhzqgenau_` and `fkhbegenau_` (nesting from a finely subdivided
// copy), the offset of one contour `xykonh10014_` with its joins (xykonh10014.cpp inside and round,
// lanor.cpp sharp and cut), the clean-up `impk3_`, the offset step `kont0be_` and the ZQ engine's
// contour loop `kont1_` (kont0be.cpp), the loop removal `slauf_` (slauf.cpp: marks, small loops,
// zigzags), in line-and-arc form `slauf3_` (slauf3.cpp) with the element-list kernels (sniein.cpp),
// the overlap removal `slauf4_` over `hlzwei_`, and the ZQ engine `winzqcn_` (winzqcn.cpp); work
// arrays through `ZynBlock` (zynmalloc, freed on every exit).
#pragma once

#include "zqkern.h"

extern "C" {

// ---------------------------------------------------------------------------
// Blocks of the contouring beside kopar_.
// Fit stops: positions where the cubic back-fit must end a segment.
struct fitstop_block {
    real xfitstop[10000], yfitstop[10000];
    integer fillfitstop;
};
extern fitstop_block fitstop_;
// The last self-intersection accepted by the contour splitter.
struct xssyss_block {
    real xss, yss;
};
extern xssyss_block xssyss_;
// Work area of one ZQ contouring pass: arc data of the loop remover and the
// per-contour starts and nesting levels.
struct vecom4_block {
    real dx[10000], dy[10000], rad[10000];
    integer nk[1000], nkk[1000], nord[1000];
};
extern vecom4_block vecom4_;
// Clears fitstop_, xssyss_ and vecom4_ (for tests; kopar_ has zqkern_reset).
void zqcontour_reset(void);
// The contouring's tolerances in kopar_ (areas below 2000 deleted, merge
// distances 2, chord distance 5, intersection tolerances 0.1 and 0.00001),
// the corner mode and loop removal on (by value).
void cnkopar_(integer iekpar);

// ---------------------------------------------------------------------------
// Contours in point arrays, nesting order, grouping (konor.cpp)
// Contour starts (labels 12) into nk(1..komax); ista 1 more than komax
// contours (the first komax recorded), 2 none.
int fillnk_(shortint *ke, integer *zqtot, integer *komax, integer *koanz, integer *nk,
            integer *ista);
// The contour beginning after point i: koanf its start (kept when there is
// none), koend the point before the next start or zqtot.
int nkon_(integer *i, integer *zqtot, shortint *ke, integer *koanf, integer *koend);
// Nesting matrix inout (koanz x koanz words, capacity inmax; word
// (k1-1)*koanz+k2 is 1 when k1 lies inside k2), depths ivekt and the order
// list korei: islands in a hole first, each followed by its holes, then the
// outer contour with its direct holes.  ivekt and korei hold at least
// min(koanz+10, sqrt(inmax)) entries.  ista 0; 1 inmax < koanz^2 (nothing
// computed); 2 contours appended unplaced; 3 the list does not match koanz;
// 4 the order is not the stored one.
int konor_(real *x, real *y, integer *nk, integer *koanz, integer *zqtot, integer *inmax,
           shortint *inout, integer *ivekt, shortint *korei, integer *ista);
// Places contour kontnr as the next entry (lfdnr) of korei, marks its depth
// as placed (-2 - depth) and clears its row of inout.
int kontor_(integer *ivekt, shortint *korei, integer *lfdnr, integer *kontnr, integer *koanz,
            shortint *inout);
// Rewrites ke, x, y with the contours in the order keke (a korei list),
// through the scratch arrays kek, xx, yy (zqtot entries each).
int bes313_(shortint *ke, real *x, real *y, integer *nk, integer *koanz, integer *zqtot,
            shortint *keke, real *xx, real *yy, shortint *kek);
// Moves every hole directly behind the filled contour that contains it,
// deepest filled level first; nord(k) the nesting level of each contour from
// khead, nordm the deepest even level.  ista 2 more than komax contours or
// none; 1 an insertion did not fit (zqmax, or zqmax2 for the scratch set).
int tbbilkhead_(integer *zqmax, integer *zqtot, real *x, real *y, shortint *ke, integer *zqmax2,
                real *xx, real *yy, shortint *keke, integer *komax, integer *koanz, integer *nk,
                integer *nordm, integer *nord, shortint *khead, integer *ista);
// Deletes the n entries after index i from two float arrays and a label
// array of ila entries; ila decreases by n.  wgdam6_ does it for five.
int wgdami_(integer *i, integer *n, real *xarr1, real *xarr2, shortint *iarr, integer *ila);
int wgdam6_(integer *i, integer *n, real *xarr1, real *xarr2, real *xarr3, real *xarr4,
            real *xarr5, shortint *iarr, integer *ila);

// End correction of one offset contour koanf..koend (encor1.cpp): merges
// coincident and close neighbours (corners closer than tenco1 where the
// contour turns back, other equal labels closer than tenco2 where it turns
// by more than 30 degrees); a contour left with two points is deleted
// (koend = koanf - 1).  ds, c0, s0 move with the points.
int encor1_(integer *koanf, integer *koend, integer *zqtot, real *x, real *y, shortint *ke,
            real *ds, real *c0, real *s0, real *tenco1, real *tenco2);

// ---------------------------------------------------------------------------
// Precise contour headers (fkhzqgenau.cpp, fkhbegenau.cpp): the standard
// header with each contour's nesting taken from a finely subdivided copy of
// the outline (ZQ curves as pairs of circular arcs, BE curves as cubics).
// ista is the standard build's status; fkhzqgenau_ also 1 when the fine copy
// would pass 100 points per input point.  Any other failure of the
// refinement keeps the standard header.
int fkhzqgenau_(shortint *k, real *x, real *y, integer *zqtot, shortint *khead, integer *lkhead,
                integer *ista);
int fkhbegenau_(shortint *k, real *x, real *y, integer *zqtot, shortint *khead, integer *lkhead,
                integer *ista);
// Appends the fine copy of ZQ contour koanf..koend (tangent data filled) to
// kk, xx, yy (count zqtot, capacity zqmax) with points every xxl units,
// inserted points labelled ifli; ista 1 when full.  May relabel a lone curve
// point that closes the contour as a corner.
int subkon_(shortint *ke, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0,
            real *ds, integer *koanf, integer *koend, shortint *kk, real *xx, real *yy,
            integer *zqtot, integer *zqmax, real *xxl, shortint *ifli, integer *ista);
// Appends points kanf..kend-1 of a curve run and the points of its two-arc
// segments from position j on; zqtot becomes the new count; ista 1 when full.
int filzwpt_(integer *kanf, integer *kend, integer *koanf, integer *koend, real *x, real *y,
             real *c, real *s, real *c0, real *s0, real *ds, real *xx, real *yy, shortint *kk,
             shortint *kins, real *xxl, integer *j, integer *zqtot, integer *zqmax, integer *ista);

// ---------------------------------------------------------------------------
// Offset of one contour (xykonh10014.cpp, lanor.cpp), kopar_ p1, p2 (x and y
// distance), p4 (sense) and iekpar (0 round, 1 sharp, 2 sharp with clipped
// spikes; round joins need distances of 80 or more).  delt = -drehh * faktt *
// p4 chooses the side: +1 the left normal.
// Offsets contour koanf..koend in place; koend and zqtot grow by the points
// the joins insert; labels 10014 (fit stops) count as curve points; ista 1
// when zqmax is reached (the contour is then partly offset).  xykonh_ is the
// same for the ZQ engine.
int xykonh10014_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *ds,
                 real *c0, real *s0, real *c, real *s, real *g, integer *koanf, integer *koend,
                 real *drehh, real *faktt, integer *ista);
int xykonh_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *ds, real *c0,
            real *s0, real *c, real *s, real *g, integer *koanf, integer *koend, real *drehh,
            real *faktt, integer *ista);
// Moves a point along the normal of direction (c, s): (-p1 s, p2 c) * delt,
// or with square roots of the direction components when p1 != p2.
int xyshift_(real *x, real *y, real *c, real *s, real *p1, real *p2, real *delt);
// Labels 10014 back to 14.
int normalzq_(integer *zqtot, shortint *k);
// Tangents of every curve run (splin4_ per run; wank4_ with this argument order).
int wank_(integer *zqtot, shortint *ke, real *x, real *y, real *c, real *s, real *g, real *ds,
          real *c0, real *s0);
// Inserts the n points x0, y0, c0, s0, g0, ke0 after point i of xa, ya, c, s,
// g, ka; ista 1 (nothing changed) when zqtot + n would reach zqmax.
int einsez_(integer *i, integer *n, integer *zqtot, integer *zqmax, real *x0, real *y0, real *c0,
            real *s0, real *g0, shortint *ke0, real *xa, real *ya, real *c, real *s, real *g,
            shortint *ka, integer *ista);
// Inside turn: point i along the incoming normal, a copy along the outgoing
// one inserted behind it (label 1013); i advances by 1.
int kueck_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *c, real *s,
           real *g, integer *i, real *c1, real *s1, real *c2, real *s2, real *delt, real *p1,
           real *p2, integer *ista);
// Outside turn, round: arc of radius p1 around the corner in steps under 30
// degrees; i and koend advance by the inserted points.
int larun_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *c, real *s,
           real *g, integer *i, real *c1, real *s1, real *c2, real *s2, integer *koanf,
           integer *koend, real *delt, integer *ista);
// Outside turn, sharp: the mitre, or a cut of the offset curve on either
// side (lanor1_ incoming, lanor2_ outgoing, ista 2 when there is no cut);
// in mode 2 a spike sharper than 45 degrees is clipped (ekabs_, along the
// direction of ekabsg_).
int lanor_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *c, real *s,
           real *g, integer *i, real *c1, real *s1, real *c2, real *s2, integer *koanf,
           integer *koend, real *delt, integer *ista);
int lanor1_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *c, real *s,
            real *g, integer *i, integer *koanf, integer *koend, real *xa, real *ya, real *xb,
            real *yb, real *delt, real *c1, real *s1, integer *ista);
int lanor2_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *c, real *s,
            real *g, integer *i, integer *koanf, integer *koend, real *xa, real *ya, real *xb,
            real *yb, real *delt, integer *ista);
// The offset segment j..j1 (ends from index i on shifted here) against the
// line (xi, yi)-(xhi, yhi): ischa 1 with the crossing and the tangent there,
// 2 none.
int snitk_(shortint *ke, real *x, real *y, real *c, real *s, real *g, integer *i, integer *j,
           integer *j1, real *delt, real *c1, real *s1, real *xi, real *yi, real *xhi, real *yhi,
           real *xs, real *ys, real *cs, real *ss, integer *ischa);
int ekabs_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *c, real *s,
           real *g, integer *i, real *xi, real *yi, real *xs, real *ys, real *c1, real *s1,
           real *c2, real *s2, real *bv, real *bh, real *delt, integer *ista);
int ekabsg_(real *c1, real *s1, real *c2, real *s2, real *ci, real *si);

// Deletes contour koanf..koend (koend = koanf - 1) when it is at most 2 p1
// wide or 2 p2 high: too small for an offset into it (kont0be.cpp).
int nekon_(integer *zqtot, shortint *ke, real *x, real *y, real *c, real *s, real *g,
           integer *koanf, integer *koend, integer *konum);

// Clean-up after a pass (impk3.cpp): tancor_ (isolated tangent points become
// corners), etx_ (corner points within tetx of their neighbours' chord go),
// areax_ (contours of area below tareax go; ista 1 for an open contour,
// which stays).  impk3_ runs the three while each succeeds.
int impk3_(integer *zqtot, shortint *ke, real *x, real *y, integer *zqmax2, real *xx, real *yy,
           shortint *keke, real *c, real *s, real *g, integer *komax, integer *nk);
int tancor_(shortint *ke, integer *zqtot, integer *komax, integer *nk, integer *ista);
int etx_(integer *zqtot, real *x, real *y, shortint *ke, integer *nk, integer *komax,
         integer *ista);
int areax_(shortint *ke, real *x, real *y, integer *zqtot, integer *ista);

// ---------------------------------------------------------------------------
// Loop removal (slauf.cpp, slauf3.cpp, sniein.cpp).  Marks during the loop
// removal: 1000 added to sharp-turn curve and tangent points (1014, 1015);
// 1013 the inserted inside corners.  loopex of kopar_: 0 nothing, 1 small
// loops and line-and-arc removal, 2 neither (marks removed, zigzags merged,
// ends corrected), 3 or more line-and-arc removal only.
// One contour: nkk(konum) = koanf after the line-and-arc removal succeeded;
// koanzt the contours it now is (0 when it vanished).
int slauf_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *h__,
           integer *zqmax2, integer *zqtot2, shortint *keke, real *xx, real *yy, real *hh,
           real *ds, real *c0, real *s0, real *c__, real *s, real *g, real *dx, real *dy,
           real *rad, integer *idreh, integer *ilage, integer *konum, integer *koanf,
           integer *koend, integer *komax, integer *koanzt, integer *nkk, integer *ista);
int slauf2_(integer *zqtot, shortint *ke, real *x, real *y, real *ds, real *c0, real *s0,
            integer *koanf, integer *koend);
int slaufl_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, shortint *keke,
            real *ds, real *c0, real *s0, real *c__, real *s, real *g, integer *idreh,
            integer *ilage, integer *koanf, integer *koend, integer *ista);
// Crossing that closes a small loop near marked point i (search width na):
// ischa 0 with the two segments and the crossing, 1 none.
int susni_(shortint *ke, real *x, real *y, real *c__, real *s, real *g, integer *i, integer *na,
           integer *koanf, integer *koend, integer *jv, integer *jv1, integer *jh, integer *jh1,
           integer *idreh, integer *ilage, real *xs, real *ys, integer *ischa);
// Crossing of ZQ segments i..i1 and j..j1 (two-arc pieces or chords); ista 0 found.
int genau1_(shortint *ke, real *x, real *y, real *c__, real *s, real *g, integer *i, integer *i1,
            integer *j, integer *j1, real *xs, real *ys, integer *ista);
// The same with the tolerances of the line crossing (snith_c_) and of brsni_c_
// as arguments.
int genau1_c_(shortint *ke, real *x, real *y, real *c__, real *s, real *g, integer *i,
              integer *i1, integer *j, integer *j1, real *tgsnit, real *tgsni1, real *tsnith,
              real *tbrsni, real *xs, real *ys, integer *ista);
// Of two candidates the first lying on both pieces (tolerance tbrsni); ischa 0 taken.
int brsni_c_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *x4, real *y4,
             real *xs1, real *ys1, real *xs2, real *ys2, real *xs, real *ys, real *tbrsni,
             integer *ischa);
// brsni_c_ with tbrsni of kopar_.
int brsni_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *x4, real *y4,
           real *xs1, real *ys1, real *xs2, real *ys2, real *xs, real *ys, integer *ischa);
// Replaces the loop between the crossing segments by the crossing (with
// middle points on curved sides); ista 1 and nothing changed when the new
// points would not fit.  i becomes the crossing's index.
int slaufd_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *c__, real *s,
            real *g, integer *koanf, integer *koend, integer *jv, integer *jv1, integer *jh,
            integer *jh1, real *xs, real *ys, integer *i, integer *ista);
int zakx_(integer *zqtot, shortint *ke, real *x, real *y, real *ds, real *c0, real *s0,
          integer *koanf, integer *koend);
// End correction of curve runs: a first or last segment shorter than tol
// moves its inner point to 30 or 70 percent of the next segment.
int encorj_(integer *koanf, integer *koend, integer *zqtot, integer *lkxy, shortint *k, real *x,
            real *y, real *c__, real *s, real *g, real *c0, real *s0, real *ds, real *tol);
// Line-and-arc removal of contour koanf..koend: ista 1 the result does not
// fit, 2 more than komax contours.
int slauf3_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *h__,
            integer *zqmax2, integer *zqtot2, shortint *keke, real *xx, real *yy, real *hh,
            real *ds, real *c0, real *s0, real *c__, real *s, real *g, real *dx, real *dy,
            real *rad, integer *koanf, integer *koend, integer *idreh, integer *ilage,
            integer *koanzt, integer *komax, integer *ista);
int zqgk_(integer *zqtot, real *h__, real *x, real *y, shortint *ke, integer *zqmax2,
          integer *zqtot2, real *hh, real *xx, real *yy, shortint *keke, real *ds, real *c0,
          real *s0, real *c, real *s, real *g, real *dx, real *dy, real *rad, integer *komax,
          integer *ista);
int tangk_(integer *zqtot, real *x, real *y, shortint *ke, integer *zqmax2, integer *zqtot2,
           real *xx, real *yy, shortint *keke, real *ds, real *c0, real *s0, real *c, real *s,
           real *g, real *dx, real *dy, real *rad, integer *komax, integer *ista);
int gkzq_(integer *zqtot2, real *hh, real *xx, real *yy, shortint *keke, integer *zqtot,
          real *h__, real *x, real *y, shortint *ke);
int slaufx_(integer *zqmax, integer *zqmax2, integer *zqtot2, shortint *keke, real *xx, real *yy,
            real *c0, real *s0, real *c, real *s, real *g, real *dx, real *dy, real *rad,
            integer *idreh, integer *ilage, integer *komax, integer *koanzt, shortint *kh,
            integer *ista);
int kobil_(integer *zqmax, integer *zqmax2, integer *zqtot2, shortint *keke, real *xx, real *yy,
           real *c0, real *s0, real *c, real *s, real *g, real *dx, real *dy, real *rad,
           integer *koanz, shortint *kh, integer *ista);
int kobil1_(integer *zqmax, integer *zqmax2, integer *zqtot2, shortint *keke, real *xx, real *yy,
            real *c0, real *s0, real *c, real *s, real *g, real *dx, real *dy, real *rad,
            integer *koanz, shortint *kh, integer *koanf, integer *koend, integer *koanzn,
            integer *ista);
// Keeps the contours of the result: shrinking (fakt * p4 <= 0) those of sense
// dreh and area 100 or more; growing the widest of sense dreh and all of
// the other sense.  ista 2 more than komax contours.
int koasor_(integer *zqtot2, shortint *keke, real *xx, real *yy, real *dx, real *dy, real *rad,
            integer *koanzt, real *dreh, real *fakt, integer *komax, integer *ista);
int stpcof_(shortint *ke, real *x, real *y, integer *zqtot, integer *komax, integer *nk,
            integer *ista);
int encor_(shortint *ke, real *x, real *y, integer *zqtot, real *ds, real *c0, real *s0,
           integer *komax, integer *nk, integer *ista);
// Element-list kernels (sniein.cpp): the next contour (start label 28),
// snith_c_ with the kopar_ tolerances, the crossing of two elements (ischa 0
// found), the cut at a crossing into two contours (ista 1 when full), and the
// direction of travel at a point of a ZQ segment.
int nkongk_(integer *i, integer *zqtot, shortint *ke, integer *koanf, integer *koend);
int snith_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *x4, real *y4,
           real *xs, real *ys, integer *ischa);
int genaul_(real *x, real *y, shortint *ke, real *dx, real *dy, real *rad, integer *iv,
            integer *i, integer *jv, integer *j, real *xs, real *ys, integer *ischa);
int sniein_(integer *zqmax, integer *zqmax2, integer *zqtot2, shortint *keke, real *xx, real *yy,
            shortint *kh, real *c0, real *s0, real *c, real *s, real *g, real *dx, real *dy,
            real *rad, integer *iv, integer *i, integer *jv, integer *j, real *xs, real *ys,
            integer *koanf, integer *koend, integer *ista);
int direction_(shortint *ke, real *x, real *y, real *c, real *s, real *g, integer *koanf,
               integer *koend, integer *jv, integer *jv1, real *xs, real *ys, real *cs,
               real *ss);

// ---------------------------------------------------------------------------
// The offset step of one distance pair (kont0be.cpp) and the overlap removal
// (slauf4.cpp).  nord(k) the nesting level of contour k of the grouped
// outline (holes directly behind their filled contour), nkk(k) its first
// point after the loop removal; khead must have room for komax contours.
// Offsets every closed contour of more than three points, untangles it and
// brings khead up to date; ista 1 when a contour cannot be offset or the
// header would pass komax contours.  kont1_ is the ZQ engine's loop (no fit
// stops).
int kont1be_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *h,
             integer *zqmax2, integer *zqtot2, shortint *keke, real *xx, real *yy, real *hh,
             real *ds, real *c0, real *s0, real *c, real *s, real *g, real *dx, real *dy, real *rad,
             integer *koanz, shortint *khead, integer *komax, integer *nord, integer *nkk,
             integer *ista, integer *ipos);
int kont1_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *h,
           integer *zqmax2, integer *zqtot2, shortint *keke, real *xx, real *yy, real *hh,
           real *ds, real *c0, real *s0, real *c, real *s, real *g, real *dx, real *dy, real *rad,
           integer *koanz, shortint *khead, integer *komax, integer *nord, integer *nkk,
           integer *ista, integer *ipos);
// The whole step: offset (kont1be_), small contours for small distances,
// overlap removal unless skip_hiddenlines is 1, clean-up; head[7] = point
// count.  A failing offset or overlap removal leaves ista non-zero; no point
// left gives 1.
int kont0be_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *h,
             integer *zqmax2, integer *zqtot2, shortint *keke, real *xx, real *yy, real *hh,
             real *ds, real *c0, real *s0, real *c, real *s, real *g, integer *nanz, integer *nord,
             integer *nordm, real *dx, real *dy, real *rad, integer *komax, integer *koanz,
             shortint *khead, real *head, integer *nkk, integer *nk, integer *skip_hiddenlines,
             integer *ista);
// Outward (p4 > 0) slf1_ unites all filled regions, inward slf2_ subtracts
// each filled contour's united holes; ista 20 or 22 from the boolean
// operations (their operands then as they were).
int slauf4_(real *h, integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y,
            integer *zqmax2, integer *zqtot2, shortint *keke, real *xx, real *yy, real *c, real *s,
            real *g, real *c0, real *s0, real *ds, integer *nanz, integer *nord, integer *nkk,
            integer *ista);
int slf1_(integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y, real *c, real *s,
          real *g, real *c0, real *s0, real *ds, integer *nanz, integer *nord, integer *nkk,
          integer *ista);
int slf2_(real *h, integer *zqmax, integer *zqtot, shortint *ke, real *x, real *y,
          integer *zqmax2, integer *zqtot2, shortint *keke, real *xx, real *yy, real *c, real *s,
          real *g, real *c0, real *s0, real *ds, integer *nanz, integer *nord, integer *nkk,
          integer *ista);

// ---------------------------------------------------------------------------
// Contouring of ZQ outlines (winzqcn.cpp).  rea (1-based): 1-6 the x
// distances of passes 1-6 (negative: inward), 7-12 the y distances, 13 and 14
// the scale factors.  The contours flagged in lsave are offset per pass and
// appended to kneu (capacity maxpkt); with lorigin the input contours follow,
// scaled; khead (capacity lkhead) holds the input's header on entry and the
// result's on return, head[7] the result's count; ista 0, or non-zero with
// the result unusable.
int winzqcn_(shortint *kalt, real *xalt, real *yalt, shortint *kneu, real *xneu, real *yneu,
             real *c, real *s, real *g, real *c0, real *s0, real *ds, integer *maxpkt, real *head,
             shortint *khead, shortint *kheadtmp, integer *lkhead, real *rea, integer *lorigin,
             integer *iecke, integer *skip_hiddenlines, integer *ista, integer *lsave);
// One pass over the head[7] points (room lkxy: half for the contours, at most
// 10000, half work area).
int lgcn_(shortint *ke, real *x, real *y, integer *lkxy, real *c, real *s, real *g, real *c0,
          real *s0, real *ds, shortint *khead, real *head, integer *skip_hiddenlines,
          integer *ista);
// Closes an open contour by running back 2 units beside it; ista 1 when the
// n + 1 more points do not fit lkxy.
int zurueck_(integer *koanf, integer *koend, integer *zqtot, shortint *k, real *x, real *y,
             integer *lkxy, integer *ista);

}  // extern "C"

// A work array of the contouring from zynmalloc (zero-filled), released with
// fifa when it goes out of scope, so every exit frees it.
#include <cstddef>

#include "zynmalloc.h"

template <class T>
struct ZynBlock {
    T *p = nullptr;
    explicit ZynBlock(size_t n) : p(static_cast<T *>(zynmalloc(sizeof(T) * (n ? n : 1)))) {}
    ~ZynBlock() { fifa(&p); }
    ZynBlock(const ZynBlock &) = delete;
    ZynBlock &operator=(const ZynBlock &) = delete;
    explicit operator bool() const { return p != nullptr; }
    T *data() const { return p; }
    T &operator[](size_t i) const { return p[i]; }
};
