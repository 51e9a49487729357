// Corner rounding of ZQ outlines: the two-pass driver lgron1ng_ (single
// corners, then double corners), its kernels and the double-corner maker.
// Numeric-routine conventions of zqkern.h: arguments by reference, 1-based
// point indices (makedoublecorners_ loops 0-based over the whole outline),
// static working values, not reentrant.
//
// Work marks on labels while a rounding runs: 113 a convex and 213 a concave
// corner to round, plus 1000 the first and plus 2000 the second corner of a
// double corner; a curve or tangent point swallowed by an arc loses 10, and
// a label of 10 or less is a removed point.
#pragma once

#include "zqkern.h"

extern "C" {

// Rounds the selected corners of a ZQ outline in place (labels, points,
// contour header, head(8) count and head(13..16) extents).  irun 0 both
// passes, 1 single corners only, 2 double corners only.  keke, xx, yy are
// the result buffer of lkxy points, c..ds the tangent arrays (lkxy each).
// ista 0; 1 fewer than 4 points or a contour without rotation sense (found
// before anything changes); 2 the buffer stopped some corners (they stay
// sharp).
int lgron1ng_(integer *irun, real *aprfak, real *head, shortint *khead, shortint *ke, real *x,
              real *y, integer *lselect, integer *lkxy, shortint *keke, real *xx, real *yy,
              real *c, real *s, real *g, real *c0, real *s0, real *ds, real *raus, real *rin,
              real *cu, real *tdo, real *uebst, real *ug, real *og, real *faktx, integer *ista);
// Appends the common arc of the double corner starting at point i (contact
// point xt, yt and signed radius rr from prudop_); advances i past it.
int doppel1ng_(real *fak, shortint *ke, real *x, real *y, integer *i, integer *koanf,
               integer *koend, real *xt, real *yt, real *rr, shortint *kk, real *xx, real *yy,
               integer *j, integer *j1, integer *drehh, integer *iss, real *tdo, integer *lkxy);

// Marks the corners to round (113, 213) and neighbouring pairs (+1000, +2000).
int ausek_(shortint *ke, real *x, real *y, integer *zqtot, shortint *khead, real *raus,
           real *rin, real *cu, real *ug, real *og, integer *iset);
// Appends the arc replacing corner i (signed radius r) to the result; ista 1
// when the corner cannot be rounded (nothing written).  i returns the index
// after which the caller continues.
int eineckng_(shortint *ke, real *x, real *y, integer *i, integer *koanf, integer *koend,
              real *r, real *c, real *s, real *g, shortint *kk, real *xx, real *yy, integer *j,
              integer *j1, integer *drehh, real *tdo, integer *ista, integer *lkxy);
// Examines the double corner at i: radius rr, contact point, ieck 1 when one
// arc fits (2, 3 not); ista 1 when i is no first corner before a second.
int prudop_(shortint *ke, real *x, real *y, integer *i, integer *koanf, integer *koend,
            real *rr, real *xt, real *yt, real *uebst, integer *ieck, integer *ista);
int inset1_(shortint *kk, real *xx, real *yy, integer *j, shortint *k, real *x1, real *y1,
            integer *zqmax);
int vtang_(shortint *ke, integer *j, integer *koend, real *dd, real *ab, real *x1, real *y1,
           real *c1, real *s1, real *r, real *xt1, real *yt1, real *ddd, integer *is);
int tang1_(shortint *kk, real *xx, real *yy, integer *j1, real *x1, real *y1, real *ddd,
           real *tdo, shortint *k1, integer *is);
int tang2_(shortint *ke, real *x, real *y, integer *i1, integer *i, integer *i22, integer *i38,
           shortint *kk, real *xx, real *yy, integer *j, integer *j1, real *x2, real *y2,
           real *dd2, real *tdo, shortint *k1, integer *is);
int loeku_(integer *i00, integer *i11, integer *i, integer *i38, integer *i1, shortint *ke,
           integer *j, integer *i2, shortint *kk, integer *i3);
int hilfp1_(real *x, real *y, integer *im1, integer *i, real *xh1, real *yh1, real *r1,
            real *xm1, real *ym1, real *r2, real *xm2, real *ym2, integer *in, real *c, real *s);

// Double corners separated by a short straight run of 1..6 curve points: the
// run removed, the corners marked 1113/2113; the selection follows by
// position when points went.
int makedoublecorners_(integer *zqtot, shortint *k, real *x, real *y, real *c, real *s, real *g,
                       real *c0, real *s0, real *ds, integer *selected, shortint *khead,
                       real *minabst, real *maxabst, real *mindegrees_outercon,
                       real *maxdegrees_outercon, real *mindegrees_innercon,
                       real *maxdegrees_innercon, integer *ista);
int twosingle2double_(shortint *k, real *x, real *y, real *c, real *s, real *g, real *c0,
                      real *s0, real *ds, shortint *keke, integer *koanf, integer *koend,
                      integer *ilage, integer *idreh, real *minabst, real *maxabst,
                      real *dphimin, real *dphimax, integer *ista);

typedef struct {
    real x, y;
} COORD;
typedef struct {
    integer num_coords;
    COORD *coord;
} POSITION_LIST;
POSITION_LIST *poslist_init(void);
integer append_position(POSITION_LIST *p, real x, real y);
void poslist_free(POSITION_LIST *p);
integer is_pos_in_poslist(POSITION_LIST *p, real x, real y, real tol);

}  // extern "C"

extern "C" {
// Corner rounding of a BE outline through ZQ (lkxy the capacity of the
// caller's arrays): labels 15 become 13 in the caller's array; ista 0, or 1
// after a message ("<lgron1be> malloc failed", "... conversion failed",
// "... backbe failed") with the outline otherwise unchanged.
int lgron1be_(integer *irun, real *aprfak, real *headbe, shortint *kheadbe, shortint *kbealt,
              real *xbealt, real *ybealt, integer *lselect, integer *lkxy, real *raus, real *rin,
              real *cu, real *tdo, real *uebst, real *ug, real *og, real *faktx, real *eps,
              integer *idebug, integer *ista);
// The same for a QQ outline with explicit on-curve points ("<lgron1qq> ...",
// "... backqq failed"), through qqtozq and bbe_backtoqq.
int lgron1qq_(integer *irun, real *aprfak, real *headqq, shortint *kheadqq, shortint *kqqalt,
              real *xqqalt, real *yqqalt, integer *lselect, integer *lkxy, real *raus, real *rin,
              real *cu, real *tdo, real *uebst, real *ug, real *og, real *faktx, real *eps,
              integer *idebug, integer *ista);
}
