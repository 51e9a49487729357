// Element lists of contour pairs for the interpolation preparation: one
// shared table of 1000 elements (corners, straight pieces, curve pieces,
// inflections, rounded corners) holding the list of a contour of the first
// master and, after it, the list of its partner in the second master.
//
// Files: `elcom.h` the interpolation preparation of two masters: the element lists, their matching,
// start pairs, equalizing of BE elements, the BE point-compatibility driver `kxycorr_level_3_` (its
// BE contour headers `fkhbenew_` are kernels in `zqkern.h`), the weighted contour classifier
// `autosort_` (autosort.cpp, parameter block `afglobal_`), the contour order matching `sorcon_`
// (sorcon.cpp), and for ZQ masters the single-outline preparation `be1111_`, the rounded-corner
// elements `runeck_`, the point insertion `zqp_c` (zqp.cpp) and the whole-outline driver
// `inponoglob_`.
#pragma once

#include "zqkern.h"

enum { LELCOM = 1000 };

extern "C" {

// The nine parallel fields of the table, 1-based slots (field[slot - 1]).
struct elcom1_block { integer ka[LELCOM]; };    // first point
struct elcom2_block { integer ke[LELCOM]; };    // last point
struct elcom3_block { integer kart[LELCOM]; };  // kind: 1 corner .. 5 rounded corner, -1 deleted
struct elcom4_block { integer kr[LELCOM]; };    // turn sign
struct elcom5_block { integer lgv[LELCOM]; };   // location code row * 10 + column
struct elcom6_block { real ph[LELCOM]; };       // direction
struct elcom7_block { real dph[LELCOM]; };      // turn
struct elcom8_block { real ell[LELCOM]; };      // length
struct elcom9_block { integer iass[LELCOM]; };  // list 1: partner slot + 1000 * stage mark
struct lelcom_block { integer lelcom; };        // capacity, 1000
extern elcom1_block elcom1_;
extern elcom2_block elcom2_;
extern elcom3_block elcom3_;
extern elcom4_block elcom4_;
extern elcom5_block elcom5_;
extern elcom6_block elcom6_;
extern elcom7_block elcom7_;
extern elcom8_block elcom8_;
extern elcom9_block elcom9_;
extern lelcom_block lelcom_;

// The library's test switch: 2 prints the debug listings.
extern integer iqq_testprintout_flag;

// Clears the table and restores the capacity (for tests).
void elcom_reset(void);

int clrelc_(void);
int elemer_(integer *koanf, integer *koend, shortint *k, real *x, real *y, real *c, real *s,
            real *g, real *c0, real *s0, real *ds, integer *ipa, integer *ipe, integer *ista);
int curvel_(integer *iel, integer *kanf, integer *kend, shortint *k, real *x, real *y, real *c,
            real *s, real *g, real *c0, real *s0, real *ds, integer *ista);
int eckel_(integer *iel, integer *i, integer *koanf, integer *koend, shortint *k, real *x,
           real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds);
int gerel_(integer *iel, integer *kanf, integer *kend, shortint *k, real *x, real *y, real *c0,
           real *s0, real *ds);
int elemerbe_(shortint *k, real *x, real *y, integer *koanf, integer *koend, integer *ipa,
              integer *ipe, integer *ista);
int bewinkneu_(shortint *k, real *x, real *y, integer *i, integer *j, integer *koanf,
               integer *koend, real *dphi);
int lage_(integer *koanf, integer *koend, real *x, real *y, integer *ipa, integer *ipe,
          integer *izx, integer *izy, real *elr);
int zombel_(integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2);
int updmerk_(integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2, integer *iel);
int lisine_(integer *icon, integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2);
void listbeels_c(integer nrel, integer ka, integer ke, integer kart, integer kr, integer lgv,
                 real ph, real dph, real ell);

// Matching (elh.cpp): partners for the elements of list 1 in the
// assignment words; elr1, elr2 are the contours' box diagonals (lage_).
int elh_(integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2, real *elr1, real *elr2);
int stuf1_(integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2, integer *is, real *elr1,
           real *elr2);
int stuf2e_(integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2, integer *is,
            real *elr1, real *elr2);
int stu2gk_(integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2, integer *is,
            real *elr1, real *elr2);
int stuf3_(integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2, integer *is, real *elr1,
           real *elr2);
int stuf3w_(integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2, integer *is,
            real *elr1, real *elr2);
int stuf4_(integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2, integer *is, real *elr1,
           real *elr2);
int zuord_(integer *a, integer *b, integer *kri, integer *kli, real *eltol, real *dtol,
           real *ptol, real *elr1, real *elr2, integer *ians);
int festel_(integer *ic, integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2,
            integer *istart, integer *iend);
int nbtest_(integer *ic, integer *icount, integer *is, integer *ians, integer *ipa1,
            integer *ipe1, integer *ipa2, integer *ipe2, real *elr1, real *elr2);
int nbtest1_(integer *iss, integer *icount1, integer *is, integer *icount, integer *ic,
             integer *ians, integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2,
             real *elr1, real *elr2);

// Start pairs and start-point correction (stp1new.cpp, startpoint.cpp).
int stpup_(integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2, integer *is, real *elr1,
           real *elr2, integer *kli, integer *kri, real *et1, real *eltol, real *dtol,
           real *ptol, integer *iart1, integer *iart2, integer *icount, integer *igg,
           integer *ic);
int nbtest1new_(integer *iss, integer *icount1, integer *is, integer *icount, integer *ic,
                integer *ians, integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2,
                real *elr1, real *elr2, real *x, real *y, real *xx, real *yy);
int stp1new_(integer *iel1, integer *iel2, integer *ipa1, integer *ipe1, integer *ipa2,
             integer *ipe2, real *elr1, real *elr2, real *x, real *y, real *xx, real *yy);
int onlycurves_(integer *icon, integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2,
                integer *onlycurves);
int highpoint_(shortint *k, real *x, real *y, integer *koanf, integer *koend, integer *ifound);
// Status 0; 1 different contour counts; 2 a contour missing from a header;
// 3, 5 the ZQ copy or element list of the first, second outline failed.
int startpoint_(integer *icontour, shortint *kbe1, real *xbe1, real *ybe1, shortint *kheadbe1,
                integer *lkheadbe1, shortint *kbe2, real *xbe2, real *ybe2, shortint *kheadbe2,
                integer *lkheadbe2, shortint *kzq1, real *xzq1, real *yzq1, integer *lkxyzq1,
                shortint *kheadzq1, integer *lkheadzq1, real *c, real *s, real *g, real *c0,
                real *s0, real *ds, shortint *kzq2, real *xzq2, real *yzq2, integer *lkxyzq2,
                shortint *kheadzq2, integer *lkheadzq2, real *cc, real *ss, real *gg, real *cc0,
                real *ss0, real *dss, integer *use_highpoint, integer *ista);

// Equalizing matched BE elements (equalize.cpp).  lkxy is the point
// capacity of both outlines: a split that would pass it is refused
// (status 1 from the split routines; equalize_ leaves the pair).
int insertvalue_(real *value, real *table, real *toleranz, integer *nval);
int compproz_(real *x, real *y, integer *ifirst, integer *ilast, real *proz, integer *ista);
int compprozss_(real *x, real *y, integer *ifirst, integer *ilast, real *proz, integer *ista);
int splitbe_(integer *zqtot1, shortint *k1, real *x1, real *y1, integer *zqtot2, shortint *k2,
             real *x2, real *y2, integer *ifirst1, integer *ilast1, integer *ifirst2,
             integer *ilast2, integer *ista, integer *lkxy);
int splitbe12_(integer *zqtot1, shortint *k1, real *x1, real *y1, integer *zqtot2, shortint *k2,
               real *x2, real *y2, integer *ifirst1, integer *ilast1, integer *ifirst2,
               integer *ilast2, integer *ista, integer *lkxy);
int splitbe13_(integer *zqtot1, shortint *k1, real *x1, real *y1, integer *zqtot2, shortint *k2,
               real *x2, real *y2, integer *ifirst1, integer *ilast1, integer *ifirst2,
               integer *ilast2, integer *ista, integer *lkxy);
int splitbe23_(integer *zqtot1, shortint *k1, real *x1, real *y1, integer *zqtot2, shortint *k2,
               real *x2, real *y2, integer *ifirst1, integer *ilast1, integer *ifirst2,
               integer *ilast2, integer *ista, integer *lkxy);
int splitstrsec_(integer *zqtot1, shortint *k1, real *x1, real *y1, integer *zqtot2,
                 shortint *k2, real *x2, real *y2, integer *ifirst1, integer *ilast1,
                 integer *ifirst2, integer *ilast2, integer *ista, integer *lkxy);
int equalize_(integer *icon, integer *zqtot1, shortint *k1, real *x1, real *y1, integer *koanf1,
              integer *koend1, shortint *khead1, integer *lkhead1, integer *zqtot2, shortint *k2,
              real *x2, real *y2, integer *koanf2, integer *koend2, shortint *khead2,
              integer *lkhead2, integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2,
              integer *ista, integer *lkxy);

// Point compatibility of two BE masters (kxycorr.cpp).  Status 0 (pairs
// that stay incompatible are only reported), 1 no work copies or a contour
// of fewer than two points, 10 different contour counts.  lkxy is the
// point capacity of both outlines' arrays.
int zqanen_(integer *icon, shortint *khead, integer *koanf, integer *koend);
int adjsenserot(shortint *pkheadA, shortint *pkA, real *pxA, real *pyA, shortint *pkheadB,
                shortint *pkB, real *pxB, real *pyB, integer *pista);
int zqpcorr_(integer *icon, integer *koanf1, integer *koend1, integer *zqtot1, integer *koanf2,
             integer *koend2, integer *zqtot2, integer *ipa1, integer *ipe1, integer *ipa2,
             integer *ipe2, integer *ista);
int kxycorr_level_3_(shortint *pkheadA, shortint *pkA, real *pxA, real *pyA, shortint *pkheadB,
                     shortint *pkB, real *pxB, real *pyB, integer *pzqtotA, integer *pzqtotB,
                     real *body, shortint *bStartpointCorrection, integer *pista, integer *lkxy);


// Weighted contour classifier (autosort.cpp): which contour of a second set
// belongs to each contour of a first set of as many contours.  The
// parameter block holds the weight table (7 scores x 4 groups, weight[(group
// - 1) * 7 + score - 1]) and the tolerances; afglobal_reset restores its
// start values (for tests and at program start).
enum { AF_MAXCONT = 64 };
struct afglobal_block {
    integer zqstart;
    real weight[28];
    char zq1swit[8], zq2swit[8];
    integer idxflae, idxxswp, idxyswp, idxwtha, idxtmha, idxtmna, idxvkbb, idxvfgf, idxxkbb,
        idxykbb, idxlobh, idxluth, idxlrch, idxllnk;
    integer idxkanf, idxkend;
    integer idxobh, idxuth, idxrch, idxlnk, idxeqx, idxeqy;
    integer idxwges, idxwdist, idxwflae, idxwbbox, idxwhatm, idxwtrmo, idxwtopo;
    real maxabst1, maxabst2;
    integer idxweight, maxcont, maxcrit, maxbewe, maxvlt;
    real tolbewe, tolabst, toleps, tolplaus1[4], tolplaus2[4], stpi;
    integer maxdigi, maxlage, test;
};
extern afglobal_block afglobal_;
void afglobal_reset(void);
int afbdglo_(void);
// status 0 all assigned, 1 not all, 2 different contour counts, 3 other
// error; text is a fixed field of 80 characters (not terminated).
int autosort_(shortint *ke1, real *x1, real *y1, integer *zq1anz, shortint *ke2, real *x2,
              real *y2, integer *zq2anz, integer *klass, integer *lclass, integer *status,
              char *text);
int change_af_weight_(real *new1, real *new2, real *new3, real *new4, real *old1, real *old2,
                      real *old3, real *old4);
int autcont_(shortint *ke, integer *anz, shortint *zqcont, integer *anzcont, shortint *errnum,
             shortint *errtyp);
int autocrcn_(shortint *ke, real *x, real *y, integer *anzcont, shortint *zqcont, real *zqcrit,
              shortint *zqlage, char *zqswit, shortint *errnum, shortint *errtyp);
int autocgeo_(integer *zqtot, shortint *ke, real *x, real *y, real *a, real *xs, real *ys,
              real *xc, real *yc, real *alpha, real *riy, real *rix, integer *ista);
int afclass_(integer *swit, real *zq1crit, real *zq2crit, shortint *zq1cont, shortint *zq2cont,
             integer *anzcont1, integer *anzcont2, real *xk1, real *yk1, real *xk2, real *yk2,
             shortint *zq1lage, shortint *zq2lage, real *bewert, integer *klass,
             shortint *errnum, shortint *errtyp);
int afplaus_(integer *swit, real *zq1crit, real *zq2crit, integer *anzcont1, integer *anzcont2,
             shortint *zq1lage, shortint *zq2lage, real *bewert, integer *klass,
             shortint *errnum, shortint *errtyp);
int afhelp1_(real *x1, real *y1, real *x2, real *y2, real *length);
int afhelp2_(real *x1, real *y1, real *x2, real *y2, integer *angle);

// Contour order matching (sorcon.cpp): both outlines in grouped order
// (outer contours first, each followed by the contours inside it), the
// contours of the second in the order of the first.  lkhead is the
// capacity of both headers.  Status 0; 1 different contour structure,
// more than 10,000 points, different levels in a child run or a grouping
// that places no new contour; the classifier's status (1, 2, 3) when it
// fails twice; 17 a rebuilt header that does not fit.
int sorcon_(shortint *khead, shortint *k, real *x, real *y, shortint *khhead, shortint *kk,
            real *xx, real *yy, integer *ista, integer *lkhead);
int kochec_(shortint *khead, shortint *khhead, integer *ncon, integer *ista);
// icoout -1 when the nesting words do not group every contour once (the
// outline is then left as it was).
int consort_(integer *ilasoll, integer *ncon, shortint *khead, integer *lkhead, shortint *k,
             real *x, real *y, shortint *kh, real *xh, real *yh, integer *lkh, integer *icoout,
             integer *ipout);
int inaus5benew_(integer *koanf, integer *koend, integer *koanf1, integer *koend1, shortint *ke,
                 real *x, real *y, integer *linside);
int kchec_(shortint *khead, shortint *k, real *x, real *y, shortint *khhead, shortint *kk,
           real *xx, real *yy, integer *ncon, integer *i, integer *j, integer *ista);
int relage_(integer *i, integer *j, shortint *khead, shortint *k, real *x, real *y, integer *kou,
            integer *krl);

// Point insertion between two matched ZQ contours (zqp.cpp).  A contour
// in hand: its range, the outline's point count and capacity, labels,
// coordinates and the tangent arrays of wankko_; the sub-steps take both
// contours and the list ranges through zqpctx.  zqp_c gives ier 0 or 6;
// the sub-steps 240, 250, 270 (start points or run ends differ), 241 (no
// room, or an element of more than 200 segments) and 275 (labels that
// cannot be agreed).  Every insertion is tested against the capacity of
// the contour that receives it.
struct zqpside {
    integer *koanf, *koend, *zqtot;
    shortint *k;
    real *x, *y;
    integer lkxy;
    real *c, *s, *g, *c0, *s0, *ds;
};
struct zqpctx {
    zqpside one, two;
    integer *ipa1, *ipe1, *ipa2, *ipe2;
};
int zqp_c(integer *koanf1, integer *koend1, integer *zqtot1, shortint *k, real *x, real *y,
          integer *lkxy, real *c, real *s, real *g, real *c0, real *s0, real *ds,
          integer *koanf2, integer *koend2, integer *zqtot2, shortint *kk, real *xx, real *yy,
          integer *lkkxxyy, real *cc, real *ss, real *gg, real *cc0, real *ss0, real *dss,
          integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2, integer *ier);
int zqp11_c(zqpctx *p, integer *iel1, integer *iel2, integer *ier);
int zqp10_c(zqpctx *p, integer *iel1, integer *iel2, integer *iplace, integer *iel3,
            integer *ier);
int zqp01_c(zqpctx *p, integer *iel1, integer *iel2, integer *istart, integer *iel3,
            integer *ier);
int zqp22_c(zqpctx *p, integer *iel1, integer *iel2, integer *iel3, integer *iel4, integer *ier);
int pein_c(zqpctx *p, integer *iel1, integer *iel2, integer *ier);
int inszqp_(integer *i, shortint *kh, real *xh, real *yh, real *ch, real *sh, integer *zqtot,
            shortint *k, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0,
            real *ds);
int hilfk_(integer *mod, integer *ipt1, integer *ipt2, integer *koanf1, integer *koend1,
           integer *koanf2, integer *koend2, shortint *k, shortint *kk, shortint *kans,
           integer *ier);

// Rounded-corner elements (runeck.cpp): tight curve runs of a ZQ contour's
// list that turn by 80 degrees or more become elements of kind 5.  ista 0,
// or 2 when a split would pass the table (the list then stays as far as it
// got).  umspee_ moves |ila| element slots from iein to iaus and clears
// the slots left behind (ista 2 when a block would pass the table).
int runeck_(integer *i1, integer *i38, shortint *k, real *x, real *y, real *c, real *s, real *g,
            real *c0, real *s0, real *ds, integer *ianf, integer *iend, integer *istep,
            real *rmax, integer *ista);
int rde_(integer *i1, integer *i38, real *x, real *y, shortint *k, real *c, real *s, real *g,
         real *c0, real *s0, real *ds, integer *kanf, integer *kend, integer *kah, integer *keh,
         real *elh, real *dphh, real *rmax, integer *ians);
int umspee_(integer *iein, integer *ila, integer *iaus, integer *ista);

// Preparing one ZQ master (be1111.cpp): fresh spline tangents, split sharp
// curve segments, points at curve extremes, start points at corners, box
// and horizontal metrics in head (1-based entries 8 to 16), x minimum 0.
int be1111_(real *x, real *y, shortint *ke, real *c, real *s, real *g, real *c0, real *s0,
            real *ds, real *head, shortint *khead, integer *zqmax, integer *ischal,
            integer *zqtot, real *tol);

// Whole-outline preparation of two ZQ masters (inponoglob.cpp).  ista 0;
// the status of sorcon_; 3 a contour of rotation sense 0; 4 an element
// list that cannot be built (or lists that pass the partner slots); 6 the
// point insertion failed (the headers of that pair are brought up to date
// first).  lkhead is the capacity of both contour headers.
int inponoglob_(integer *ifli, real *head, shortint *khead, shortint *k, real *x, real *y,
                integer *lkxy, real *headm, shortint *mkhead, shortint *kk, real *xx, real *yy,
                integer *lkkxxyy, real *c, real *s, real *g, real *c0, real *s0, real *ds,
                real *cc, real *ss, real *gg, real *cc0, real *ss0, real *dss, integer *izx,
                integer *izy, real *rmax, integer *ista, integer *lkhead);
int invorbnoglob_(integer *iel1, integer *iel2, integer *i1, integer *i38, integer *m1,
                  integer *m38, integer *ipa1, integer *ipe1, integer *ipa2, integer *ipe2,
                  shortint *k, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0,
                  real *ds, shortint *kk, real *xx, real *yy, real *cc, real *ss, real *gg,
                  real *cc0, real *ss0, real *dss);
int rotall_(integer *iaold, integer *ieold, integer *ianew);
int rotazq_(integer *i1, integer *i38, integer *ianew, shortint *k, real *x, real *y, real *c,
            real *s, real *g, real *c0, real *s0, real *ds);
int rotii4_(integer *ianf, integer *iend, integer *ianew, integer *iarr);
int khupda_(integer *icon, integer *ncon, integer *koanf, integer *koend, integer *zqtot,
            real *head, shortint *khead);

}  // extern "C"
