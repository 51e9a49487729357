// Numeric outline kernels: vectors, angles, extents, contour headers, splines,
// intersections, point search, area moments and cubic Bezier segment math.
//
// Conventions of the first family (names ending in "_"): every argument by
// reference, point arrays 1-based (element 1 is the first), contour ranges
// koanf..koend inclusive, results and statuses through arguments, the return
// value is always 0.  The second family (0-based, counts by value) is marked
// where it occurs.  Labels and contour-header words are 16-bit, integers
// 32-bit, coordinates float.  None of these routines is reentrant: they share
// the common block kopar_ and run on one thread.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "util_status.h"

typedef int32_t integer;
typedef int16_t shortint;
typedef float real;

extern "C" {

// ---------------------------------------------------------------------------
// Common block of the contouring tolerances (240 bytes).  The statically
// initialised values are the line-intersection tolerances that the callers of
// gsnit_ expect before any contouring entry has set the block: tgsnit 1e-5
// (parallel slopes) and tgsni1 0.1 (same line).  Everything else starts at 0.
struct kopar_block {
    real p1, p2, p4;
    integer iekpar, loopex, kekkur;
    real teta, tareax, tbrsni, tenco1, tenco2, tetx, tgsni1, tgsnit, timpk1, tsnith;
    real p[44];
};
extern kopar_block kopar_;

// Restores kopar_ to its start values (for tests).
void zqkern_reset(void);

// ---------------------------------------------------------------------------
// Distances, directions, angles
int vekto_(real *x1, real *y1, real *x2, real *y2, real *dist, real *c, real *s);
int pabst_(real *x1, real *y1, real *x2, real *y2, real *abst);
int winkel_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *phi);
int eckwin_c_(integer *ipu, integer *koanf, integer *koend, shortint *k, real *x, real *y,
              real *c, real *s, real *g, real *c0, real *s0, real *ds, real *win);
int bezlen_(real *x, real *y, integer *n, real *weg);

// Chord and tangent data
int vekto4_(integer *ianf, integer *iend, integer *i12, integer *zqtot, shortint *ke, real *x,
            real *y, real *c0, real *s0, real *ds);
int wank4_(integer *zqtot, shortint *ke, real *x, real *y, real *c, real *s, real *g, real *c0,
           real *s0, real *ds);
int wankko_(integer *koanf, integer *koend, shortint *k, real *x, real *y, real *c, real *s,
            real *g, real *c0, real *s0, real *ds);

// Extents
int weite4_(shortint *k, real *x, integer *zqtot, real *xmin, real *xmax);
// The ranges of weite4_ over x and y in one pass: xmin, xmax, ymin, ymax
// into r.
void weite4xy(const shortint *k, const real *x, const real *y, integer zqtot, real *r);
int weite_(real *x, integer *zqtot, real *xmin, real *xmax);
int stattinterval_(real *x1, real *y1, real *x2, real *y2, real *xs, real *ys, integer *ista);

// Array moves and insertion
int umspe2_(shortint *irein, integer *ioft, shortint *iraus);
int umspe4_(integer *irein, integer *ioft, integer *iraus);
int umspr4_(real *rein, integer *ila, real *raus);
int umspzq_(shortint *k, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0,
            real *ds, integer *iein, integer *ila, integer *iaus);
int insert_(integer *i, integer *n, integer *zqtot, integer *zqmax, real *x0, real *y0,
            shortint *ke0, real *x, real *y, shortint *ke, integer *ista);
// 0-based: copies zqtot_from labels and points and sets *zqtot_to.
int copykxy(integer zqtot_from, shortint *k_from, real *x_from, real *y_from, integer *zqtot_to,
            shortint *k_to, real *x_to, real *y_to);
int umdre_(integer *koanf, integer *koend, shortint *k, real *x, real *y);
int nextind_(integer *koanf, integer *koend, integer *irich, integer *ind, integer *next);

// ---------------------------------------------------------------------------
// Contour header
//   words 1,2   header length L = 6n+2 as (L-1) div 2048, L - 2048*word1
//   per contour c: 6c-3,6c-2 address A = 2f+1 (split likewise), 6c-1 rotation
//   sense, 6c nesting, 6c+1 zero, 6c+2 point count.
//   *ista: one of FKHZQ_STATUS_LIST.
#define FKHZQ_STATUS_LIST(X)                                                                       \
    X(FKHZQ_OPEN_CONTOUR, 1, "a contour is not closed")                                            \
    X(FKHZQ_EMPTY_CONTOUR, 2, "an empty contour")                                                  \
    X(FKHZQ_HEADER_FULL, 17, "the contour header is full")
UTIL_STATUS_FAMILY(FKHZQ_STATUS_LIST, FKHZQ_STATUS_TABLE, fkhzq_status_text, "unknown status")
int fkhzq_(shortint *k, real *x, real *y, integer *zqtot, shortint *khead, integer *lkhead,
           integer *ista);
// fkhzq_, and weite4xy's range of the points into range[4] with *known 1
// when its pass over the contours has it (every label 0 or more, every
// coordinate finite), else *known 0 and range untouched.
int fkhzqrange_(shortint *k, real *x, real *y, integer *zqtot, shortint *khead, integer *lkhead,
                integer *ista, real *range, integer *known);
int fkhzqnormal_(shortint *k, real *x, real *y, integer *zqtot, shortint *khead,
                 integer *lkhead, integer *ista);
int fkhzq20_(shortint *k, real *x, real *y, integer *zqtot, shortint *khead, integer *lkhead,
             integer *ista);
int kolage_(real *x, real *y, integer *istrt, shortint *khead, integer *ianzko);
// Sample s (0-based) of the ntest (1 to 200) samples the nesting test takes
// of a contour of ipu + 1 points (ipu < 32767), counted from its first
// point: round(s * ipu / ntest) as float arithmetic gives it. The product is
// exact; a quotient that is not a half lies at least 1 / (2 ntest) >= 1/400
// from one, more than half a float step below 32768, so the float quotient
// rounds as the exact one does (halves away from zero).
inline integer zqNestSample(integer s, integer ipu, integer ntest)
{
    return (2 * s * ipu + ntest) / (2 * ntest);
}
int kolage20_(real *x, real *y, integer *istrt, shortint *khead, integer *ianzko);
// Fine nesting: a contour counts as inside another when every one of up
// to 200 sample points lies inside it; fkhzq1000_ builds a polygon
// header with it.
int kolage1000_(real *x, real *y, integer *istrt, shortint *khead, integer *ianzko);
int fkhzq1000_(shortint *k, real *x, real *y, integer *zqtot, shortint *khead, integer *lkhead,
               integer *ista);
// BE header with the nesting levels of the flattened curves (fkhbenew.cpp;
// ista 0 or 17); corkheadbe_ (ista 1 when the flattened polygon does not
// fit 100,000 points: the header stays), the flattening (ista 1 beyond
// lxyvec points) and the unit-step subdivision (ista 1 beyond lxy2).
int fkhbenew_(shortint *k, real *x, real *y, integer *zqtot, shortint *khead, integer *lkhead,
              integer *ista);
int corkheadbe_(shortint *khead, integer *lkhead, shortint *k, real *x, real *y, integer *ista);
int beve_(integer *zqtot, shortint *ke, real *x, real *y, integer *kopuvec, real *xvec,
          real *yvec, integer *lxyvec, integer *ista);
int splitvec_(integer *koanz, integer *kopu1, real *x1, real *y1, integer *kopu2, real *x2,
              real *y2, integer *lxy2, integer *ista);
int inaus4_(real *x, real *y, integer *koanf, integer *koend, real *x0, real *y0,
            integer *ixaus);
int drsinn_(shortint *k, real *x, real *y, integer *koanf, integer *koend, real *dreh,
            integer *ista);
int khupd4_(shortint *k, integer *zqtot, shortint *khead);
int zq4poi_(shortint *khead, integer *icon, integer *idreh, integer *ilage, integer *koanf,
            integer *koend, integer *ista);
// 0-based contour number and point indices; returns the status of zq4poi_.
integer zq4poic(shortint *khead, integer icon, integer *idreh, integer *ilage, integer *koanf,
                integer *koend);
// 1-based number of the first contour whose end index is >= p, 0 when none.
integer kontur(integer p, integer *ikopu, integer koanz);
// Number of contours from the header length and the last point of the last contour.
int contsdigs_(shortint *khead, integer *nko, integer *zqtot);
// 0-based: range of the first contour starting at or after searchstart;
// both -1 when there is none.
integer getkoanfkoend(integer zqtot, shortint *k, integer searchstart, integer *koanf,
                      integer *koend);
int mistweg1_(shortint *khead, shortint *k, real *x, real *y);

// Joining two contours through a double bridge (bridge points labelled 113).
// The tables hold, per contour (element 0 = contour 1), the last point index
// and the rotation sense; the new arrays must already hold the points before
// the join (a copy of the old outline).
int zwei_kontur(integer *ibukoalt, integer *ibukoneu, integer *ikopualt, integer *ikopuneu,
                integer *idrekoalt, integer *idrekoneu, shortint *kalt, shortint *kneu,
                real *xalt, real *xneu, real *yalt, real *yneu, integer *n, integer *n1,
                integer *zqtot);
int aus_kontur(integer *ibukoalt, integer *ibukoneu, integer *ikopualt, integer *ikopuneu,
               integer *idrekoalt, integer *idrekoneu, shortint *kalt, shortint *kneu, real *xalt,
               real *xneu, real *yalt, real *yneu, integer p1, integer p2, integer k1, integer k2);
int inaus_kontur(integer *ibukoalt, integer *ibukoneu, integer *ikopualt, integer *ikopuneu,
                 integer *idrekoalt, integer *idrekoneu, shortint *kalt, shortint *kneu,
                 real *xalt, real *xneu, real *yalt, real *yneu, integer p1, integer p2,
                 integer k1, integer k2);
int nicht_umkehren(integer *ikopualt, integer *ikopuneu, shortint *kalt, shortint *kneu,
                   real *xalt, real *xneu, real *yalt, real *yneu, integer p1, integer p2,
                   integer k1, integer k2);
int umkehren(integer *ikopualt, integer *ikopuneu, shortint *kalt, shortint *kneu, real *xalt,
             real *xneu, real *yalt, real *yneu, integer p1, integer p2, integer k1, integer k2);

// ---------------------------------------------------------------------------
// Start points, array rotation, double points, smooth points
int stpcor_(integer *koanf, integer *koend, shortint *k, real *x, real *y);
int corstp_(integer *zqtot, shortint *k, real *x, real *y);
int stpcorbeqq_(integer *koanf, integer *koend, shortint *k, real *x, real *y);
int rotii2_(integer *ianf, integer *iend, integer *ianew, shortint *iarr);
int rotir4_(integer *ianf, integer *iend, integer *ianew, real *xarr);
// Rotates the closed contour koanf..koend to start at ineu (koanf < ineu <
// koend); the new start is labelled 12 and copied into the closing point.
int rotcont_(integer *koanf, integer *koend, integer *ineu, shortint *k, real *x, real *y);
int dopp_(integer *zqtot, shortint *ke, real *x, real *y, real *tdo);
void autofindsa_(shortint *ke, real *x, real *y, shortint *khead);

// ---------------------------------------------------------------------------
// Splines and the two-arc construction
int splin4_(integer *ianf, integer *iend, integer *koanf, integer *koend, shortint *ke, real *x,
            real *y, real *c__, real *s, real *g, real *c0, real *s0, real *ds);
int spcycl_(integer *ianf, integer *iend, real *x, real *y, real *c, real *s, real *g,
            real *ds);
int kotta4_(integer *m, integer *n, shortint *ke, real *x, real *y, real *c, real *s, real *g,
            real *c0, real *s0, real *ds);
int ausgl4_(integer *idreh, real *sa1, real *sa2, real *sa11, real *sa22, real *ci, real *si,
            integer *iaus);
int helpin_(integer *i, integer *koanf, integer *koend, real *proz, shortint *k, real *x,
            real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds, real *xh, real *yh,
            real *sh, real *ch);
int richt_(integer *i, shortint *k, real *x, real *y, real *c, real *s, real *g, real *c0,
           real *s0, real *ds, real *ph1, real *dph1, real *el, real *r, integer *kr);
int drazq4_(real *cs, real *ss, real *ci1, real *si1, real *ci, real *si, real *sa1, real *sa2,
            real *ca1, real *ca2, integer *idreh);
int hilfp_(real *x1, real *y1, real *c1, real *s1, real *x2, real *y2, real *c2, real *s2,
           real *xh, real *yh, real *r1, real *xm1, real *ym1, real *r2, real *xm2, real *ym2,
           integer *ista);
int absta_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *ab, real *cf,
           real *sf);

// ---------------------------------------------------------------------------
// Intersections
int gsnit_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *x4, real *y4,
           real *xs, real *ys, integer *ista);
int gsnit_c_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *x4, real *y4,
             real *tgsnit, real *tgsni1, real *xs, real *ys, integer *ista);
int snith_c_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *x4, real *y4,
             real *tgsnit, real *tgsni1, real *tsnith, real *xs, real *ys, integer *ischa);
int gksnit_(real *xm, real *ym, real *r, real *x1, real *y1, real *x2, real *y2, real *xs1,
            real *ys1, real *xs2, real *ys2, integer *ischa);
int kurvs_(real *xm1, real *ym1, real *r1, integer *idreh, real *xm2, real *ym2, real *r2,
           real *xs1, real *ys1, real *xs2, real *ys2, integer *ischa);
int lksnit_(shortint *ke, real *x, real *y, real *c, real *s, real *g, integer *koanf,
            integer *koend, real *x1, real *y1, real *x2, real *y2, integer *is, real *xs,
            real *ys, integer *lixys, integer *ianz, integer *ista);
int recor_(real *x1, real *y1, real *x2, real *y2, real *xu, real *yu, real *xo, real *yo);
int pufil_(real *x1, real *y1, real *x2, real *y2, integer *is, real *x, real *y,
           integer *ianz);

// Point to line
int abstax_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *ab, real *cf,
            real *sf, integer *ista);
int abstax1_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *ab, real *cf,
             real *sf, real *xproj, real *yproj, integer *ista);
// Cubic fitting: a chain written after element 1 of xx, yy, ke2 (labels 14, 14, 15
// per piece).  zqbezier_ takes the capacity lxx of its output arrays (ista 17).
int zqbezier_(integer *j2, real *fact, real *eps, real *x, real *y, real *c, real *s, real *ds,
              integer *i0, shortint *ke2, real *xx, real *yy, integer *ista, integer *lxx);
int bezier_(integer *np, real *x, real *y, real *ds, real *tx0, real *ty0, real *txn, real *tyn,
            real *fact, real *eps, real *delta, real *xx, real *yy, shortint *ke2);
int bezier2_(real *x0, real *y0, real *x3, real *y3, real *ds, real *tx0, real *ty0, real *txn,
             real *tyn, real *fact, real *xx, real *yy, shortint *ke2);
int bezier3_(real *x, real *y, real *ds, real *tx, real *ty, real *fact, real *eps, real *delta,
             real *xx, real *yy, shortint *ke2);
int midpnt_(real *x1, real *y1, real *x2, real *y2, real *tx1, real *ty1, real *tx2, real *ty2,
            real *u, real *v, real *d1, real *d2);
int distance_(real *x0, real *x1, real *x2, real *x3, real *y0, real *y1, real *y2, real *y3,
              real *px, real *py, real *t, real *delrad, real *deltan);

// ---------------------------------------------------------------------------
// Point search and area moments (nearestpoint*, findindex_ are 0-based)
integer nearestpoint(integer zqtot, shortint *k, real *x, real *y, real *px, real *py,
                     real *dist);
integer nearestpointsel(integer *selected, integer zqtot, shortint *k, real *x, real *y,
                        real *px, real *py, real *dist);
int findindex_(integer *zqtot, shortint *k, real *x, real *y, real *xp, real *yp,
               real *tresult, integer *index, integer *status);
int distpointbezier(real *xp, real *yp, real *x1, real *y1, real *x2, real *y2, real *x3,
                    real *y3, real *x4, real *y4, real *t, real *delrad, real *deltan);
int gauss_(integer *ianz, real *x, real *y, real *a, real *xs, real *ys, real *alpha,
           real *ri1, real *ri2, integer *ist);

// ---------------------------------------------------------------------------
// Angles, output points, polygon area
real bdiff_(real *alpha2, real *alpha1);
real bink_(real *bi);
int bdiffarg_(real *alpha2, real *alpha1, real *dphi);
int wegkxy_(integer *lkxy, real *fact, integer *ken, real *xin, real *yin, integer *zqtot,
            shortint *k, real *x, real *y, integer *ista);
int area_(real *x, real *y, integer *koanf, integer *koend, real *a, integer *ista);

// BE to ZQ conversions (lkxyn = capacity of kn, xn, yn; ista 0 or 17)
int betozq_(shortint *khead, real *fact, shortint *k, real *x, real *y, shortint *kn, real *xn,
            real *yn, integer *lkxyn, integer *zqtot, integer *ista);
int betozq_no_stpcor_(shortint *khead, real *fact, shortint *k, real *x, real *y, shortint *kn,
                      real *xn, real *yn, integer *lkxyn, integer *zqtot, integer *ista);
// BE to ZQ keeping every BE anchor as an outline point, curve points every
// 10 degrees of turning, no start-point correction (for the disconnectors).
int betozqnostpcor_(shortint *khead, real *fact, shortint *k, real *x, real *y, shortint *kn,
                    real *xn, real *yn, integer *lkxyn, integer *zqtot, integer *ista);
int bezq121_(shortint *khead, real *fact, shortint *k, real *x, real *y, shortint *kn, real *xn,
             real *yn, integer *lkxyn, integer *zqtot, integer *ista);
// Sampled BE to ZQ: each cubic segment (cleaned in place by kbe_) becomes 2
// to 11 curve points spread along it by length, each anchor a corner (bend
// above 0.17 rad), curve or tangent point; ista 0 or 17 (lkxyn full).
int bezq12many_(shortint *khead, real *fact, shortint *k, real *x, real *y, shortint *kn,
                real *xn, real *yn, integer *lkxyn, integer *zqtot, integer *ista);
void bezq12many_reset(void);
// bezq12many_ with fact 1 (set on return) from kk, xx, yy into k, x, y; on
// success khead is rebuilt for the ZQ outline (capacity lkhead) and head[7]
// (0-based) is its point count; ista 0 or 17.
int specbezq2_(real *head, shortint *khead, integer *lkhead, real *fact, shortint *kk, real *xx,
               real *yy, shortint *k, real *x, real *y, integer *lkxy, integer *ista);

// Cubic Bezier segments (points n..n+3)
int bezfun_(real *x, real *y, integer *n, real *t, real *xt, real *yt);
int bezdir_(real *x, real *y, integer *n, real *t, real *phi);
int bezdif_(real *x, real *y, integer *n, real *dphi);
int bezpar_(real *x, real *y, integer *n, real *t, real *tanf, real *tend, real *dphi,
            real *phi);
int sinflex_(real *x, real *y, integer *i, integer *ifl, real *t);
int bewink_(shortint *k, real *x, real *y, integer *i, integer *j, real *dphi);
int kbe_(integer *n, real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *x4,
         real *y4);
int bearcc_(real *x0, real *y0, real *x3, real *y3, real *sanf, real *send, real *canf,
            real *cend, real *xc, real *yc, real *rad, real *px1, real *py1, real *px2,
            real *py2, integer *pindex, integer *first_or_secondcircle);

// Quadratic (QQ) outlines: to BE (zqtot in/out, starting at 0) and the
// TrueType road at a body size; ttqqbezq_ takes the capacity lkqq of its
// in/out arrays and returns 17 when the result would not fit.
int qqtobe_(shortint *khead, shortint *k, real *x, real *y, shortint *kn, real *xn, real *yn,
            integer *lkxyn, integer *zqtot, integer *ista);
// Explicit QQ (no implied midpoints, no contour starting on a control point)
// to BE, with qqindex(i) the BE index made from QQ point i (a control point:
// the second cubic control point); ista 0, 1 on an implied midpoint or a
// contour starting on a control point, 17 when the output is full.
int qqtobe1_(shortint *khead, shortint *k, real *x, real *y, shortint *kn, real *xn, real *yn,
             integer *qqindex, integer *lkxyn, integer *zqtot, integer *ista);
// Degree elevation of one quadratic segment (start, control, end) to the two
// cubic control points; both the chord midpoint for a control on the chord.
int qqbe_(real *x0, real *y0, real *x2, real *y2, real *xn, real *yn, real *x4, real *y4,
          real *x5, real *y5);
integer ttqqbezq_(shortint *kqq, real *xqq, real *yqq, integer *zqtot, integer *inumb,
                  real *dickt, real *headqq, shortint *khdqq, integer *lkhdqq, const char *ext,
                  integer bodysize, integer ttem, integer *ista, integer lkqq);
// Clears ttqqbezq_'s static work area (for tests).
void ttqqbezq_reset(void);

// ZQ to the conic form CN (records 12 start, 15 segment end, 13 apex,
// 14 shape factor in x).  zqtocn_ takes the capacity lxx of its output and a
// status (17 when full).
int zqcn_(real *head, shortint *khead, real *fact, shortint *k, real *x, real *y, shortint *kn,
          real *xn, real *yn, integer *lkxyn, integer *nkxyc, real *g, real *c, real *s, real *ds,
          real *c0, real *s0, real *eps, integer *ifli, integer *ista);
int kontcn_(integer *zqtot, integer *koanf, integer *koend, real *fact, shortint *ke, real *x,
            real *y, shortint *kn, real *xn, real *yn, integer *lkxyn, integer *nkxyc, real *g,
            real *c, real *s, real *ds, real *c0, real *s0, real *eps, integer *ista);
int getkr_(integer *i, shortint *k, real *x, real *y, real *c, real *s, real *g, real *c0,
           real *s0, real *ds, real *sh, integer *kr);
int fil4zp_(real *x, real *y, real *c, real *s, real *c0, real *s0, real *ds, integer *kanf,
            integer *kend, real *u, real *v, real *tu, real *tv, real *dd);
int zqtocn_(integer *j2, real *fact, real *x, real *y, real *c, real *s, integer *i0,
            shortint *ke2, real *xx, real *yy, real *eps, integer *lxx, integer *ista);
int conic2_(real *bx0, real *bx2, real *by0, real *by2, real *tx0, real *ty0, real *tx1,
            real *ty1, real *bx1, real *by1, real *sha, integer *kenn);
int conicv_(integer *np, real *x, real *y, real *tx0, real *ty0, real *tx1, real *ty1, real *bx1,
            real *by1, real *sha, real *dmax);
int binkarg_(real *bi, real *result);

// Second calling family: 0-based, indices and counts by value, reentrant
int vektoc(real x1, real y1, real x2, real y2, real *dist, real *c, real *s);
int distance(integer index0, integer index1, real *x, real *y, real *c0, real *s0, real *ds);
int vekto4c(integer ianf, integer iend, integer ilast, integer zqtot, shortint *ke, real *x,
            real *y, real *c0, real *s0, real *ds);
int spcyclc(integer ianf, integer iend, real *x, real *y, real *c, real *s, real *g, real *ds);
int kotta4c(integer ianf, integer iend, shortint *ke, real *x, real *y, real *c, real *s,
            real *g, real *c0, real *s0);
shortint ausgl4c(integer idreh, real *sa1, real *sa2, real *sa11, real *sa22, real *ci, real *si);
shortint drazq4c(real *cs, real *ss, real *ci1, real *si1, real *ci, real *si, real *sa1,
                 real *sa2, real *ca1, real *ca2);
int unter(real *c1, real *c, real *s1, real *s, real *h2, integer k, integer ka, real *g);
int splin4c(integer ianf, integer iend, integer koanf, integer koend, shortint *ke, real *x,
            real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds);
shortint getkrc(integer i, shortint *ke, real *x, real *y, real *c, real *s, real *g, real *c0,
                real *s0, real *ds, integer *kr);
int binkc(real *bi, real *bb);
int filnzpc(real *x, real *y, real *c, real *s, real *c0, real *s0, real *ds, integer kanf,
            integer kend, real *u, real *v, real *tu, real *tv, real *dd, integer ianz);

// Conic toolkit (second family) and ZQ to BE through conics.  zqtobzc takes
// the room lxx of its output (from index 0) and returns 17 when it is full.
int roundc(real *in, real *out);
shortint chkuvc(real u, real v, real cx, real cy);
int cntobzc(real x0, real y0, real u, real v, real s, real cx, real cy, real *x1, real *y1,
            real *x2, real *y2);
shortint cnonec(integer np, real *x, real *y, real *tx0, real *ty0, real *txn, real *tyn, real *u,
                real *v, real *sh);
int distcnc(integer *np, real *x, real *y, real u, real v, real s, real *dist);
int cnmatc(integer np, real *x, real *y, double *aa);
shortint cnbstc(integer np, real *x, real *y, real *x1, real *y1, real *sh, real *dmax);
int cntanc(integer np, real *x, real *y, real *tx0, real *ty0, real *txn, real *tyn, real *x1,
           real *y1, real *sh, real *dmax);
int bztanc(integer np, real *x, real *y, real *tx0, real *ty0, real *txn, real *tyn, real *x1,
           real *y1, real *sh, real *dmax);
shortint bzoncnc(integer np, real *x, real *y, real *tx0, real *ty0, real *txn, real *tyn,
                 real *x1, real *y1, real *x2, real *y2);
int bztncnc(integer *bztyp, integer np, real *x, real *y, real *tx0, real *ty0, real *txn,
            real *tyn, real *x1, real *y1, real *x2, real *y2, real *eps, real *fact, real *dmax);
integer zqtobzc(integer j2, real *fact, real *eps, real *x, real *y, real *c, real *s,
                integer *indzq1, integer *i0, shortint *kn, real *xx, real *yy, integer *indzq,
                integer *bztyp, integer exflg, integer lxx);
// Contour walk of the ZQ to BE (bezier: with fit stops at label 10014) and
// ZQ to quadratic (not bezier) conversions: the contour koanf..koend is cut
// at inflexions and extremes and each piece is handed to fit (zqtobzc or
// zqtoqqc) with the type typ.
typedef integer (*ZqPieceFit)(integer j2, real *fact, real *eps, real *x, real *y, real *c, real *s,
                              integer *indzq1, integer *i0, shortint *kn, real *xx, real *yy, integer *indzq,
                              integer *typ, integer exflg, integer lxx);
int kontzqwalk(ZqPieceFit fit, bool bezier, integer *typ, integer *koanf, integer *koend, real *fact,
               shortint *ke, real *x, real *y, shortint *kn, real *xn, real *yn, integer *lkxyn,
               integer *nkxyc, real *g, real *c, real *s, real *ds, real *c0, real *s0, real *eps,
               integer *ista, integer *indzq);
int kontbzc10014_(integer *bztyp, integer *koanf, integer *koend, real *fact, shortint *ke,
                  real *x, real *y, shortint *kn, real *xn, real *yn, integer *lkxyn,
                  integer *nkxyc, real *g, real *c, real *s, real *ds, real *c0, real *s0,
                  real *eps, integer *ista, integer *indzq);
integer zqbef10014_(shortint *ke, real *x, real *y, integer *zqtot, integer *nkont, integer *pend,
                    real *g, real *c, real *s, real *ds, real *c0, real *s0, real *fact, real *eps,
                    shortint *kn, real *xn, real *yn, integer *indzq, integer *nkxyc,
                    integer *lkxyn, integer *bztyp);

// Quadratic spline conversion (second family; records 12, 15 on the outline,
// 14 control points, with the source index of each record).  zqtoqqc takes the
// room lxx of its output and returns 17 when it is full.
shortint qqoncnc(integer np, real *x, real *y, real *tx0, real *ty0, real *txn, real *tyn,
                 real *x1, real *y1, integer *qqnum);
shortint uvposc(real cx, real cy, real tx0, real ty0, real txn, real tyn, real *u, real *v);
shortint distqqc(integer np, real *x, real *y, real u, real v, real *dist);
int qqtwoc(integer np, real *x, real *y, real u, real v, real s, real *tx0, real *ty0, real *txn,
           real *tyn, real *eps, real *bx1, real *by1, real *bx2, real *by2, real *dmax);
int qqtncnc(integer np, real *x, real *y, real *tx0, real *ty0, real *txn, real *tyn, real *x1,
            real *y1, real *x2, real *y2, real *eps, real *dmax, integer *qqnum);
shortint qqbtcnc(integer np, real *x, real *y, real *tx0, real *ty0, real *txn, real *tyn,
                 real *x1, real *y1, real *x2, real *y2, real *eps, real *dmax, integer *qqnum);
integer zqtoqqc(integer j2, real *fact, real *eps, real *x, real *y, real *c, real *s,
                integer *indzq1, integer *i0, shortint *kn, real *xx, real *yy, integer *indzq,
                integer *qqtyp, integer exflg, integer lxx);
int kontqqc_(integer *qqtyp, integer *koanf, integer *koend, real *fact, shortint *ke, real *x,
             real *y, shortint *kn, real *xn, real *yn, integer *lkxyn, integer *nkxyc, real *g,
             real *c, real *s, real *ds, real *c0, real *s0, real *eps, integer *ista,
             integer *indzq);
int kontbeqqc(integer *qqtyp, integer *koanf, integer *koend, real *fact, shortint *ke, real *x,
              real *y, shortint *kn, real *xn, real *yn, integer *lkxyn, integer *nkxyc,
              real *eps, integer *ista, integer *indzq);
// Whole outline of nkont contours (pend: last index of each) through one of
// the roads: ZQ to cubic Beziers through conics (zqbef10014_), ZQ to
// quadratics (zqqqf_) or cubic Beziers to quadratics (beqqc); typ is the
// road's bztyp / qqtyp.
enum { ZQ_ROAD_BZ = 0, ZQ_ROAD_QQ = 1, ZQ_ROAD_BEQQ = 2 };
integer zqoutlinec(integer road, shortint *ke, real *x, real *y, integer *zqtot, integer *nkont,
                   integer *pend, real *g, real *c, real *s, real *ds, real *c0, real *s0, real *fact,
                   real *eps, shortint *kn, real *xn, real *yn, integer *indzq, integer *nkxyc,
                   integer *lkxyn, integer *typ);
integer zqqqf_(shortint *ke, real *x, real *y, integer *zqtot, integer *nkont, integer *pend,
               real *g, real *c, real *s, real *ds, real *c0, real *s0, real *fact, real *eps,
               shortint *kn, real *xn, real *yn, integer *indzq, integer *nkxyc, integer *lkxyn,
               integer *qqtyp);
integer beqqc(shortint *ke, real *x, real *y, integer *zqtot, integer *nkont, integer *pend,
              real *fact, real *eps, shortint *kn, real *xn, real *yn, integer *indzq,
              integer *nkxyc, integer *lkxyn, integer *qqtyp);

// Curve-loop refinement
int culoop0_(integer *ianf, integer *iend, integer *koanf, integer *koend, shortint *ke, real *x,
             real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds, integer *zqtot,
             integer *zqmax);
int culoop1_(integer *ianf, integer *iend, integer *koanf, integer *koend, shortint *ke, real *x,
             real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds, integer *icon,
             shortint *khead, integer *zqtot, integer *zqmax, real *tol, integer *ischal,
             integer *inumb);
int krext_(shortint *ke, real *x, real *y, real *c, real *s, real *c0, real *s0, real *ds,
           integer *i1, real *xex, real *yex, integer *ians);
int replex_(shortint *ke, real *x, real *y, real *xext, real *yext, integer *i1, integer *zqmax,
            integer *zqtot, shortint *khead, integer *ianf, integer *iend, integer *icon,
            integer *koanf, integer *koend, real *tol, integer *ischal, integer *inumb);
int fluger_(integer *zqtot, integer *koanf, integer *koend, shortint *k, real *x, real *y);

// Crossing count of two straight pieces (absolute i1a..i2a, relative
// i1r..i2r, 1-based): the lines joining them at 0.1 .. 0.9 of their lengths
// cut with every contour koanf(k)..koend(k); the cuts strictly between the
// joined points are added to isnit. ista 1 for an index outside the outline.
int linint_(shortint *ke, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds,
            integer *zqtot, integer *nkont, integer *koanf, integer *koend, integer *i1a, integer *i2a,
            integer *i1r, integer *i2r, integer *isnit, integer *ista);

// Width and crossings of two curve pieces (absolute i1a..i2a, relative
// i1r..i2r, 1-based): 11 samples along each by path length; each sample of
// the shorter piece is joined to the nearest sample of the other, the mean
// length of the joins rounded is the width, the cuts of the joins with
// every contour strictly between their ends are added to isnit. ista 1 for
// an index outside the outline or a piece that cannot be sampled.
int curvint_(shortint *ke, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds,
             integer *zqtot, integer *nkont, integer *koanf, integer *koend, integer *i1a, integer *i2a,
             integer *i1r, integer *i2r, integer *isnit, integer *iwidth, integer *ista);
// 2 + nin samples on each of two pieces (ends i1a/i2a and i1r/i2r of the
// contours ka1..ke1 and ka2..ke2), spaced by the path lengths wa, wr of their
// segments (from the lower index on): place 1 the first given end, place
// nin + 2 the other. ista 1 when a piece has more than 100 segments.
int intercust_(shortint *ke, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds,
               integer *ka1, integer *ke1, integer *ka2, integer *ke2, integer *i1a, integer *i2a,
               integer *i1r, integer *i2r, real *wa, real *wr, real *xa, real *ya, real *xr, real *yr,
               integer *nin, integer *ista);
// First and last point of the contour of point ip (a contour starts at a
// label that is 12 modulo 100); ista 1 and both 0 when ip is outside 1..n or
// no start precedes it.
int kontae_(shortint *ke, integer *n, integer *ip, integer *ianf, integer *iend, integer *ista);

// ZQ to BE back-conversion
int backtobe_(integer *zqtot, shortint *kheadzq, shortint *kzq, real *xzq, real *yzq,
              shortint *kheadoldbe, shortint *koldbe, real *xoldbe, real *yoldbe,
              integer *ibetotold, shortint *k, real *x, real *y, integer *lkxy, integer *ibetot,
              real *c, real *s, real *g, real *c0, real *s0, real *ds, real *eps, integer *ista);
// backtobe_ without the ZQ outline's contour header (which cannot count a
// contour of more than 32,767 points): its contours from the labels 12,
// their senses of rotation from their areas as the header has them.
int backtobenohead_(integer *zqtot, shortint *kzq, real *xzq, real *yzq, shortint *kheadoldbe, shortint *koldbe,
                    real *xoldbe, real *yoldbe, integer *ibetotold, shortint *k, real *x, real *y, integer *lkxy,
                    integer *ibetot, real *c, real *s, real *g, real *c0, real *s0, real *ds, real *eps,
                    integer *ista);
int backbe_(integer *zqtot, integer *koanf, integer *koend, integer *idrehzq, shortint *ke,
            real *x, real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds,
            shortint *kheadoldbe, shortint *koldbe, real *xoldbe, real *yoldbe,
            integer *ibetotold, shortint *kn, real *xn, real *yn, integer *lkxyn, integer *nkxyc,
            real *eps, integer *ista);
int grepsect_(shortint *ke, real *x, real *y, real *c, real *s, real *g, integer *icanf,
              integer *icend, integer *idrehzq, shortint *kheadoldbe, integer *ibetotold,
              shortint *koldbe, real *xoldbe, real *yoldbe, integer *ind, integer *indzq,
              integer *lumdre, integer *breakfit);
int tryit_(shortint *kheadoldbe, integer *ibetotold, shortint *koldbe, real *xoldbe,
           real *yoldbe, real *x1, real *y1, real *x2, real *y2, shortint *kn, real *xn, real *yn,
           integer *i2, integer *ista);
int fillzp_(real *x, real *y, real *c, real *s, real *c0, real *s0, real *ds, integer *kanf,
            integer *kend, real *u, real *v, real *tu, real *tv, real *dd);
int beinflexcorr_(integer *zqtot, shortint *k, real *x, real *y, integer *lkxy, real *tol,
                  integer *ista);
// One-to-one back-conversion of bezq121_ outlines (0-based); lkxybe is the
// capacity of the output (17 when the outline does not fit).
integer zqbe121back(shortint *kheadzqnew, shortint *kzqnew, real *xzqnew, real *yzqnew,
                    shortint *kzqold, real *xzqold, real *yzqold, shortint *kbeold, real *xbeold,
                    real *ybeold, shortint *kbenew, real *xbenew, real *ybenew, integer lkxybe,
                    integer qqtyp);
int zqkorr_(integer *koanf, integer *koend, shortint *k, real *x, real *y);
int zombies_(integer *zqtot, shortint *k, real *x, real *y);
int bhcastelnew_(real *xold, real *yold, real *t, real *xnew, real *ynew);
int findindexcon_(integer *icon, integer *zqtot, shortint *k, real *x, real *y, real *xp,
                  real *yp, real *tresult, integer *index, real *abstand, integer *status);

}  // extern "C"

// 1-based view of a caller array, as the numeric routines index them.
template <class T>
struct ZqA1 {
    T *p;
    T &operator()(integer i) const { return p[i - 1]; }
};

// The point of cubic i of x, y (1-based) at parameter tt, as bezfun_ gives
// it.
inline void zqbezfun(const real *x, const real *y, integer i, real tt, real &xt, real &yt)
{
    ZqA1<const real> X{x}, Y{y};
    real s = 1.f - tt;
    real b0 = s * s * s, b1 = 3.f * s * s * tt, b2 = 3.f * s * tt * tt, b3 = tt * tt * tt;
    xt = b0 * X(i) + b1 * X(i + 1) + b2 * X(i + 2) + b3 * X(i + 3);
    yt = b0 * Y(i) + b1 * Y(i + 1) + b2 * Y(i + 2) + b3 * Y(i + 3);
}

// The direction (dx, dy) of cubic i of x, y at parameter tt, as bezdir_
// takes its angle: at the ends the first control point that differs.
inline void zqbezderiv(const real *x, const real *y, integer i, real tt, real &dx, real &dy)
{
    ZqA1<const real> X{x}, Y{y};
    if (tt == 0.f) {
        dx = X(i + 1) - X(i);
        dy = Y(i + 1) - Y(i);
        if (dx == 0.f && dy == 0.f) {
            dx = X(i + 2) - X(i);
            dy = Y(i + 2) - Y(i);
        }
    } else if (tt == 1.f) {
        dx = X(i + 3) - X(i + 2);
        dy = Y(i + 3) - Y(i + 2);
        if (dx == 0.f && dy == 0.f) {
            dx = X(i + 3) - X(i + 1);
            dy = Y(i + 3) - Y(i + 1);
        }
    } else {
        real s = 1.f - tt;
        real a0 = -3.f * s * s, a1 = 3.f * (1.f - 4.f * tt + 3.f * tt * tt),
             a2 = 3.f * (2.f * tt - 3.f * tt * tt), a3 = 3.f * tt * tt;
        dx = a0 * X(i) + a1 * X(i + 1) + a2 * X(i + 2) + a3 * X(i + 3);
        dy = a0 * Y(i) + a1 * Y(i + 1) + a2 * Y(i + 2) + a3 * Y(i + 3);
    }
}

// The direction of cubic i at tt as an angle, as bezdir_ gives it.
inline real zqbezangle(const real *x, const real *y, integer i, real tt)
{
    real dx, dy;
    zqbezderiv(x, y, i, tt, dx, dy);
    return std::atan2(dy, dx);
}

// True when cubic n (points n..n+3) has an end without a direction (its
// first or last three points equal), where bezdif_ gives 0.
bool bezTurnIsZero(const real *x, const real *y, integer n);

// Bound on the distance between bezdif_'s sum of a hundred angle
// differences and the difference of the cubic's end directions (zqbdiff of
// the directions bezdir_ gives at 0 and 1), where bezTurnNear allows it.
// There every sampled direction A_k (atan2f of the derivative at k / 100 as
// bezdir_ forms it) lies within 80 degrees of one direction, so two
// consecutive ones are less than 160 degrees apart: their difference before
// zqbdiff's test is either below 2.8 or, where they lie on either side of
// the negative x axis, above 3.4, never near the pi of the test, so pi2 is
// added exactly where they cross that axis and what zqbdiff gives is the
// angle between them, below 2.8 (bink's 2 pi is never added).  In exact
// arithmetic the differences telescope to A_100 - A_0 plus pi2 times the
// crossings counted with their sense, and that count is the one the end
// difference takes (both results stay below 160 degrees), so pi2's own
// offset from 2 pi cancels.  What remains are roundings, each at most half
// an ulp of its result: per step the difference (below 4: 1.2e-7), the
// running sum (below 4: 1.2e-7) and at a crossing A + pi2 (below 8:
// 2.4e-7), in all at most 100 * 4.8e-7 = 4.8e-5, and the end difference's
// own two, 3.6e-7: below 4.9e-5.  The walk takes a bounded turning only
// where each of its decisions is the same for every value within the margin
// (it takes the sum where one could differ), so a margin that holds the sum
// never changes a decision.
constexpr double bezTurnMargin = 5e-5;
// True when the sum bezdif_ forms for cubic n lies within bezTurnMargin of
// *e, the difference of its end directions (phi0 and phi1 where known,
// else taken as bezdir_ gives them); false asks for the sum itself.
bool bezTurnNear(const real *x, const real *y, integer n, const real *phi0, const real *phi1,
                 real *e);

// bezpar_ for a wanted direction known only to lie in wlo..whi (its dphi of
// the sign given by negative): true with *t where bezpar_ gives that *t for
// every wanted direction in the range, false where some step's decision
// could differ within it (the caller then asks bezpar_ itself).
bool bezparNear(const real *x, const real *y, integer n, real tanf, real tend, bool negative,
                real wlo, real whi, real *t);

// The two arcs of the curved segment j..j+1 of a ZQ contour (1-based) as
// lksnit_ cuts them: hilfp_ from the tangent at j to the tangent at j + 1,
// taken from g (entries j - 1 and j) when j + 1 is a corner point (13).
struct ZqArcs {
    real xh, yh, r1, xm1, ym1, r2, xm2, ym2;
    integer st;
};
void zqSegmentArcs(shortint *ke, real *x, real *y, real *c, real *s, real *g, integer j, ZqArcs *arcs);
// lksnit_ with the arcs of each curve segment j from arcsOf(ctx, j) (the
// arcs zqSegmentArcs gives there; null: made by zqSegmentArcs).
typedef const ZqArcs &(*ZqArcsOf)(void *ctx, integer j);
void zqLineCuts(shortint *ke, real *x, real *y, real *c, real *s, real *g, integer *koanf, integer *koend, real *x1,
                real *y1, real *x2, real *y2, integer *is, real *xs, real *ys, integer *lixys, integer *ianz,
                integer *ista, ZqArcsOf arcsOf, void *ctx);

// The crossing tests of curvint_ and linint_ repeated over one outline that
// stays unchanged meanwhile (its arrays are kept, not copied; 1-based as
// there): the box that holds the possible cuts of a contour is made at the
// contour's first test, and a join is cut only with the contours whose box
// meets the join's. The results are those of curvint_ and linint_.
class ZqCrossings {
public:
    ZqCrossings(shortint *ke, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds,
                integer zqtot, integer nkont, integer *koanf, integer *koend);
    void curvint(integer i1a, integer i2a, integer i1r, integer i2r, integer *isnit, integer *iwidth,
                 integer *ista);
    // With any, the joins stop at the first that has a cut: isnit then
    // tells only whether there is one.
    void linint(integer i1a, integer i2a, integer i1r, integer i2r, integer *isnit, integer *ista, bool any = false);
    // The cuts of the line through p and q with every contour that lie
    // strictly inside the box between p and q.
    integer cuts(real px, real py, real qx, real qy);

private:
    struct Box {
        real x0 = HUGE_VALF, y0 = HUGE_VALF, x1 = -HUGE_VALF, y1 = -HUGE_VALF;
        bool made = false;
    };
    const Box &box(integer k);
    // The arcs of curve segment j, made at its first use.
    const ZqArcs &arcs(integer j);
    static const ZqArcs &arcsOf(void *self, integer j);
    shortint *ke_;
    real *x_, *y_, *c_, *s_, *g_, *c0_, *s0_, *ds_;
    integer zqtot_, nkont_;
    integer *koanf_, *koend_;
    std::vector<Box> boxes_;
    std::vector<ZqArcs> arcs_;
    std::vector<char> arcsMade_;
};

// The test of stattinterval_: (xs, ys) within the box of the segment from
// (x1, y1) to (x2, y2), edges included.
inline bool zqInSpan(real x1, real y1, real x2, real y2, real xs, real ys)
{
    real xl = x1 < x2 ? x1 : x2, xh = x1 < x2 ? x2 : x1;
    real yl = y1 < y2 ? y1 : y2, yh = y1 < y2 ? y2 : y1;
    return xs >= xl && xs <= xh && ys >= yl && ys <= yh;
}

// The cosine and sine of a (|a| <= 8) to within 1e-15, for the direction
// tests that compare with an angle: a less the nearest multiple k of pi/2
// (pi/2 in two parts, the first of 33 bits, so k times it and the
// difference are exact), the Taylor series of both to the terms in r^15 and
// r^16 (|r| <= pi/4: what is left out is below 5e-17), and k's quadrant.
inline void zqSinCos(double a, double &c, double &s)
{
    const double pio2hi = 1.5707963267341256, pio2lo = 6.077100506506192e-11;
    const int k = (int)(a * 0.6366197723675814 + (a < 0. ? -0.5 : 0.5));
    const double r = (a - k * pio2hi) - k * pio2lo, r2 = r * r;
    const double sr =
        r * (1. + r2 * (-1. / 6. +
                        r2 * (1. / 120. +
                              r2 * (-1. / 5040. +
                                    r2 * (1. / 362880. +
                                          r2 * (-1. / 39916800. +
                                                r2 * (1. / 6227020800. + r2 * (-1. / 1307674368000.))))))));
    const double cr =
        1. + r2 * (-0.5 +
                   r2 * (1. / 24. +
                         r2 * (-1. / 720. +
                               r2 * (1. / 40320. +
                                     r2 * (-1. / 3628800. +
                                           r2 * (1. / 479001600. +
                                                 r2 * (-1. / 87178291200. + r2 * (1. / 20922789888000.))))))));
    switch (k & 3) {
    case 0: c = cr; s = sr; break;
    case 1: c = -sr; s = cr; break;
    case 2: c = -cr; s = -sr; break;
    default: c = sr; s = -cr; break;
    }
}

// The bodies of bink_ and bdiff_ (an angle brought into -pi..pi, the
// difference alpha2 - alpha1 so brought), for loops that take many.
inline real zqbink(real b)
{
    const real pi = 3.14159f, pi2 = 6.28318f;
    if (b + pi < 0.f) return b + pi2;
    if (b - pi > 0.f) return b - pi2;
    return b;
}

inline real zqbdiff(real a2, real a1)
{
    const real pi = 3.1415925f, pi2 = 2.f * 3.1415925f;
    if (std::fabs(a2 - a1) > pi) {
        if (a1 < 0.f) a1 += pi2;
        if (a2 < 0.f) a2 += pi2;
    }
    return zqbink(a2 - a1);
}

// The bodies of vekto_ (distance and unit direction from point 1 to point 2;
// points less than 0.1 apart give 0 and (1, 0)), drazq4_ (the chord (cs, ss)
// against the end tangents: sines sa1, sa2 and cosines ca1, ca2, the turn
// returned; the cosines are written only where the sines pass their test)
// and ausgl4_ (the tangent (ci, si) turned toward an even split of two
// neighbouring chords' turns, true when it turned), for loops that take many.
inline void zqvekto(real x1, real y1, real x2, real y2, real &dist, real &c, real &s)
{
    real dx = x2 - x1, dy = y2 - y1;
    real d = std::sqrt(dx * dx + dy * dy);
    if (d < 0.1f) {
        dist = 0.f;
        c = 1.f;
        s = 0.f;
    } else {
        dist = d;
        c = dx / d;
        s = dy / d;
    }
}

inline integer zqdrazq4(real cs, real ss, real ci1, real si1, real ci, real si, real &sa1,
                        real &sa2, real &ca1, real &ca2)
{
    sa1 = cs * si1 - ci1 * ss;
    sa2 = cs * si - ci * ss;
    if (sa1 * sa2 > 0.f) return 0;
    integer idreh = sa1 > 0.f ? -1 : 1;
    sa1 = std::fabs(sa1);
    sa2 = std::fabs(sa2);
    if (sa1 < 0.0015f || sa2 < 0.0015f) return 0;
    ca1 = cs * ci1 + ss * si1;
    ca2 = cs * ci + ss * si;
    if (ca1 < 0.1f || ca2 < 0.1f) idreh = 0;
    return idreh;
}

inline bool zqausgl4(integer idreh, real sa1, real sa2, real sa11, real sa22, real &ci, real &si)
{
    real dr = (real)idreh * 0.7f;
    real del1 = dr * (sa1 - sa2);
    real del2 = dr * (sa11 - sa22);
    real del = 0.7f * (del1 + del2);
    real deldr = dr * del;
    if (deldr < 0.f) {
        if (deldr > -0.01f) return false;
        if (deldr < dr * del1) del = del1;
    } else {
        if (deldr < 0.01f) return false;
        if (deldr > dr * del2) del = del2;
    }
    real q = 1.f - del * del;
    real cdel = q > 0.f ? std::sqrt(q) : 0.f;
    real oc = ci, os = si;
    ci = cdel * oc - del * os;
    si = cdel * os + del * oc;
    return true;
}
