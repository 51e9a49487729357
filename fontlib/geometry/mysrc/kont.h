// Work area of the boolean operations on ZQ outlines (union, intersection,
// differences, overlap removal) and the routines that work on it.
//
// Every routine keeps the numeric-routine conventions of zqkern.h: arguments
// by reference, 1-based indices, status through an argument.  The whole engine
// passes its data through the one static block kont_; it is not reentrant.
// Fortran-style 2-D members (n, 2) are stored column after column: member[b-1][n-1]
// is row n of column b; the accessors below hide the order.
//
// Files: `kont.h` the boolean engine on ZQ outlines (entries `lghl_`, `hlbeziersub_`, `hlspieg_`,
// `hlzwei_`, one file per stage; `kontarea` the work area with the host's poll `kont_set_poll`;
// `hlcluster_` the one-outline mode on outlines of any size, the
// union of one beyond the work area group by group of the contours whose pieces' boxes meet, the
// rest of the outline standing in as rectangles that wind round the group as it does, a group
// beyond the work area united in batches of contours that all turn one way, else cut in two along
// a line, the contours across it clipped there by the engine, each side united so and the two
// joined along the line, a refusal naming the part (`kont_refused`); the
// one-outline union gives the nonzero fill: copies of a contour taken once, contours that cross or touch themselves split into loops, each contour
// held by the smallest contour of the other sense around it (`csunvk_`), a tree's fill its head
// less what it holds, trees united in passes, untouched trees kept as they are, result contours
// that touch themselves split into loops; the result checked against the outline's nonzero fill,
// and where it differs or cannot be built, the fill built by levels, the union over k of the
// places one sense covers k times or more and the other not; the input kept with status 1 when
// neither can be built, KONT_ST_FILL when neither comes within 2 % of the fill's area; a
// combination that fails is made once more with the spikes of its operands taken out, and once
// more with also their steps back along their own line and their loops under a unit squared; so
// is a failing two-operand union of `lghl_`; a second try's result kept only where its corners
// and area can be the operation's on the operands; loops of a contour split that run out and back
// along one line dropped; in `hlcluster_`'s last try the corners where several contours meet at
// one point pulled apart where a combination fails both ways round).
#pragma once

#include <vector>

#include "zqkern.h"

enum {
    KONT_MAXPT = 10000,   // ZQ points per operand buffer
    KONT_MAXSEG = 15000,  // segments of both operands together
    KONT_MAXCO = 500,     // contours, result contours, groups and passes
    KONT_MAXPC = 2000,    // intersection points
    KONT_MAXIV = 1500,    // intersection events
    KONT_MAXLIST = 1000,  // entries of an operand's event list
    KONT_MAXENC = 30      // contours enclosing one contour
};

// Statuses of the one-outline modes besides 0 and 1 (a combination that
// cannot be made).
enum {
    KONT_ST_ROOM = 3,   // more points or contours than the work area holds
    KONT_ST_FILL = 4,   // a union that differs from the outline's nonzero fill
    KONT_ST_CANCEL = 5  // the host's poll asked to stop (kont_set_poll)
};

extern "C" {

typedef integer logical;

struct kont_block {
    integer itcnam[9];
    // operation and modes
    integer ifunct;
    integer ibvis[2];
    // segments of both operands
    real xdi[KONT_MAXSEG], ydi[KONT_MAXSEG], xmdi[KONT_MAXSEG], ymdi[KONT_MAXSEG], rdi[KONT_MAXSEG];
    integer kdi[KONT_MAXSEG], kzq[KONT_MAXSEG];
    integer lpcoi[KONT_MAXCO];
    integer lcob[2];
    integer iblank;
    real hlsb[2], hrsb[2], xrfp[2], yrfp[2];
    // contour boxes and nesting
    real xmxco[KONT_MAXCO], xmnco[KONT_MAXCO], ymxco[KONT_MAXCO], ymnco[KONT_MAXCO];
    real xmxbu[2], xmnbu[2], ymxbu[2], ymnbu[2];
    integer ioutl;
    integer idpcoi[KONT_MAXCO], jdpcoi[KONT_MAXCO], iencoi[KONT_MAXCO];
    integer iaenc[KONT_MAXCO][KONT_MAXENC];
    real dracoi[KONT_MAXCO];
    // intersection points
    real xpc[2][KONT_MAXPC], ypc[2][KONT_MAXPC], dbc[2][KONT_MAXPC];
    integer kpck[2][KONT_MAXPC], kpci[2][KONT_MAXPC], kpcu[2][KONT_MAXPC], kpca[2][KONT_MAXPC],
        kpcc[2][KONT_MAXPC];
    integer npu, nivm;
    // classification and relinking
    integer indseq[2][KONT_MAXPC];
    integer ivind[2][2][KONT_MAXIV];
    integer isco[KONT_MAXCO], ilco[KONT_MAXCO];
    integer jivc[2][KONT_MAXLIST];
    integer ivco[KONT_MAXLIST], ivket[KONT_MAXLIST];
    logical pcdiv[2][KONT_MAXLIST], scciv[2][KONT_MAXLIST];
    integer miv;
    integer nolp[2];
    integer nwco[KONT_MAXCO], iencob[KONT_MAXCO];
    integer indcc[KONT_MAXPC];
    // result contours
    integer lpcoc[KONT_MAXCO];
    integer nrc, noc;
    real xmxcr[KONT_MAXCO], xmncr[KONT_MAXCO], ymxcr[KONT_MAXCO], ymncr[KONT_MAXCO];
    integer ndpcor[KONT_MAXCO], nrgw[KONT_MAXCO], iencor[KONT_MAXCO];
    // operand point buffers
    integer zqtota;
    real hha[6];
    shortint kekea[KONT_MAXPT];
    real xxa[KONT_MAXPT], yya[KONT_MAXPT], cca[KONT_MAXPT], ssa[KONT_MAXPT], gga[KONT_MAXPT];
    integer zqtotb;
    real hhb[6];
    shortint kekeb[KONT_MAXPT];
    real xxb[KONT_MAXPT], yyb[KONT_MAXPT];
    integer kpa[KONT_MAXCO], kpe[KONT_MAXCO];
    integer nkb;
    integer ksseg[KONT_MAXCO], kwseg[KONT_MAXCO];
    logical lpcmp[KONT_MAXCO];
    integer koseg[KONT_MAXCO], iseg[KONT_MAXCO];
    integer nseg;
};
extern kont_block kont_;

// Clears the whole work area and takes off the host's poll (for tests; the
// engine itself never relies on it).
void kont_reset(void);

// The host's poll of a long one-outline combination (a progress display
// with Cancel, on the one thread): hlcluster_ and the union call it between
// the engine's runs; once it returns true, the combination stops with
// KONT_ST_CANCEL and leaves the caller's outline as it was. Null for none;
// setting it (null too) forgets an earlier stop. kont_poll calls it and
// tells whether a stop was asked since.
void kont_set_poll(bool (*poll)(void *context), void *context);
bool kont_poll(void);

// What the one-outline union of an outline beyond the work area could not
// make, where hlcluster_ refused it with KONT_ST_ROOM: the part (its
// contours, points and the engine's pieces, its box in the units the
// engine saw), why (KONT_WHY_CONTOUR one contour more than a run holds,
// KONT_WHY_NOLINE no line cuts the part, KONT_WHY_DEEP not united after
// the cuts allowed, KONT_WHY_LOOPS a contour at a cut whose loops cannot
// be split apart) and, for a part within the work area, the status the
// engine gives its union (0 when it was not the engine that failed); why
// 0 when the last call refused nothing.
enum { KONT_WHY_CONTOUR = 1, KONT_WHY_NOLINE = 2, KONT_WHY_DEEP = 3, KONT_WHY_LOOPS = 4 };
struct kont_refusal {
    integer why, contours, points, pieces;
    real xn, xx, yn, yx;
    integer engine;
};
const kont_refusal *kont_refused(void);

// libf2c's sign transfer and nearest integer, our own.
real r_sign(real a, real b);
double d_sign(double a, double b);
integer i_nint(real x);

// Segmentation of ZQ outlines into lines and arcs
int hlwand_(integer *zqtot, shortint *ke, real *x, real *y, real *c__, real *s, real *g,
            real *c0, real *s0, real *ds, logical *lec, integer *ngp, integer *ngc, integer *ista);
int hlgkvk_(integer *zqtot, shortint *ke, real *x, real *y, real *c__, real *s, real *g,
            logical *lec, integer *ngp, integer *ngc, integer *ista);
int hlsrvk_(integer *m, integer *n, shortint *ke, real *x, real *y, real *c__, real *s,
            integer *ngp, integer *ista);
int splinh_(integer *m, integer *n, shortint *ke, real *x, real *y, real *c__, real *s, real *g,
            integer *k12, integer *k14, integer *k15, integer *i12);
int cubik_(integer *m, integer *n, real *x, real *y, real *x2, real *y2, real *g);
int tangt_(integer *m, integer *n, real *x, real *y, real *x2, real *y2);

// Boxes and the point-in-contour test
int inexvk_(void);
int iniavk_(real *x, real *y, integer *k, integer *in);

// Arc point and angle routines
int pdhalb_(real *x1, real *y1, real *x2, real *y2, real *r__, integer *ksk, real *x3, real *y3);
int peps_(real *x1, real *y1, real *rd, real *xmd, real *ymd, real *epsv, real *x3, real *y3);
int wgk_(real *xa, real *ya, real *xb, real *yb, real *rd, real *xmd, real *ymd, integer *kd,
         real *xp, real *yp, real *dw);

// Areas and nesting of the operand contours
int rocovk_(void);
int inccvk_(integer *ista);

// Segment intersections (result arrays: np, xp(6,2), yp(6,2), db(6,2), kpk(6), kpu(6,2), kpi(6))
int kgg_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *x4, real *y4,
         integer *np, real *xp, real *yp, real *db, integer *kpk, integer *kpu, integer *kpi);
int kgk_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *x4, real *y4,
         real *xm, real *ym, real *r__, integer *np, real *xp, real *yp, real *db, integer *kpk,
         integer *kpu, integer *kpi);
int kkk_(real *x1, real *y1, real *x2, real *y2, real *xm1, real *ym1, real *r1, real *x3,
         real *y3, real *x4, real *y4, real *xm2, real *ym2, real *r2, integer *np, real *xp,
         real *yp, real *db, integer *kpk, integer *kpu, integer *kpi);

// Intersection collection
int psecvk_(integer *ista);

// One-outline mode: buffer B, groups and passes
int ucabvk_(integer *ista);
// The outline in buffer A cut into segments (hlgkvk_) with buffer B's
// contour list, the contour and segment boxes, and the groups and passes
// of the contours.
int csegvk_(integer *ista);
int uschvk_(integer *kseg);
int tescvk_(integer *ico1, integer *ico2, integer *it);
// The nesting plan of the one-outline union after csegvk_: owner(c) = the
// smallest contour of the other sense of rotation that holds contour c
// (touching allowed, crossing not), 0 for none; clean(c) = no two contours
// of the tree below c (c with what it owns, and so on) meet; selfx(c) = the
// contour crosses itself.
int csunvk_(integer *owner, logical *clean, logical *selfx, integer *ista);

// Operand header
int hhhead_(real *head, integer *zqtot, real *headv3);
int hlcdvk_(integer *ib, integer *zqtot, real *h__, shortint *ke, real *x, real *y, real *c__,
            real *s, real *g, real *c0, real *s0, real *ds, integer *ista);


// Classification and relinking
int necovk_(integer *ista);
int seqpvk_(integer *ib);
// jokovk_ chains the contact runs of one contour pair, then takes out the
// short contacts that the pair's other events make needless where the other
// contour passes one place twice: a point contact straddled by two nearby
// crossings, and a touch within another contact's run along one contour.
int jokovk_(integer *i1, integer *i2, integer *ista);
int olivvk_(integer *inda, integer *indb, integer *ind1, integer *ind2, integer *ipco, real *dba,
            real *dbe, logical *uba, logical *ube, integer *ibu, integer *lfpa, integer *lfpe,
            logical *lov, logical *lpc, logical *lsc);
int dicovk_(integer *ind1, integer *ind2, integer *ib, real *dist);
int clivvk_(integer *ista);
int vislvk_(void);
int tadivk_(integer *ico, integer *jpk, real *xta, real *yta, integer *ista);
int visgvk_(integer *ista);
int cliavk_(integer *ib, integer *icl, integer *ia);
int vihlvk_(void);
int hikovk_(void);
int sekovk_(void);
int kcanvk_(integer *niv, integer *kcn, logical *lsp);
int iacovk_(integer *ico1, integer *ico2, integer *ia);
int dolpvk_(integer *niv1, integer *niv2, integer *ib, integer *iv, integer *ia);
int uspivk_(integer *ib, integer *icl, integer *iv);
int wpivvk_(void);
int wpcovk_(integer *ista);
int icobvk_(integer *ista);

// Result walk, ordering, writer and clean-up
int utexvk_(void);
int tespvk_(integer *i__, real *xt, real *yt);
int utiavk_(real *x, real *y, integer *k, integer *in);
int gecovk_(integer *ind1, integer *ind2, integer *ib, integer *isp, integer *idr);
int ivolvk_(integer *niv1, integer *niv2, integer *ib, integer *iov);
int utccvk_(integer *ista);
int hlzqvk_(integer *ilim, integer *zqtot, shortint *ke, real *x, real *y, integer *ista);
int entko_(integer *ilim, integer *zqtot, shortint *ke, real *x, real *y, integer *ki, real *xi,
           real *yi, integer *ix, integer *iy, integer *ista);
int elmeck_(integer *zqtot, shortint *ke, real *x, real *y);

// Driver and entry points
int hldovk_(integer *istvv, integer *istpr, real *ovlap, integer *zqmax, integer *zqtot, real *h__,
            shortint *ke, real *x, real *y, integer *ivfak, real *vtrh, integer *ista);
int hlorg_(integer *istpr, integer *zqmax, integer *zqtot, real *h__, shortint *ke, real *x,
           real *y, integer *ista);
int lghl_(integer *imode, integer *ifun, integer *ifhl, shortint *k, real *x, real *y, real *c0,
          real *s0, real *ds, real *head, integer *ista);
int hlzwei_(integer *ifhl, integer *mtpcc, integer *zqmax, integer *zqtot, real *h__, shortint *ke,
            real *x, real *y, real *c__, real *s, real *g, real *c0, real *s0, real *ds,
            integer *ind2b, integer *ista);
// hlbeziersub_ sets *nko to 1 when the combination left the outline as it was (the new BE
// outline is then the old one, point for point), else 0.
// The one-outline mode of lghl_ on an outline of any size (capacity lkxy):
// where the work area cannot hold it, or its union cannot be made whole,
// the union group by group of the contours that may meet, each group with
// the winding of the rest round it, a group beyond the work area in
// batches or cut in two and joined again along the cut, down to parts one
// run holds; a union that fails so is tried once more with the corners
// where several contours meet pulled apart (kont::pullcorners).
// KONT_ST_ROOM for another operation's outline beyond the work area and
// for a union part that cannot be cut into parts a run holds (kont_refused
// names it); 17 for a result of more than lkxy points; KONT_ST_CANCEL when
// the host's poll asked to stop. The outline changes only on success.
int hlcluster_(integer *ifhl, shortint *k, real *x, real *y, integer *lkxy, real *c0, real *s0, real *ds,
               real *head, integer *ista);
int hlbeziersub_(shortint *kheadoldbe, shortint *koldbe, real *xoldbe, real *yoldbe, integer *npu,
                 integer *nko, shortint *kk, real *xx, real *yy, integer *lkxybe,
                 shortint *kheadzq, integer *lkheadzq, shortint *kzq, real *xzq, real *yzq,
                 integer *lkxyzq, real *c__, real *s, real *g, real *c0, real *s0, real *ds,
                 real *eps, integer *ifhl, integer *ista);
int hlspieg_(integer *ispieg, shortint *k, real *x, real *y, real *c0, real *s0, real *ds,
             real *head, integer *ista);

}  // extern "C"

// Accessors of the work area in the Fortran index order (1-based).
namespace kont {
inline real &XDI(integer j) { return kont_.xdi[j - 1]; }
inline real &YDI(integer j) { return kont_.ydi[j - 1]; }
inline real &XMDI(integer j) { return kont_.xmdi[j - 1]; }
inline real &YMDI(integer j) { return kont_.ymdi[j - 1]; }
inline real &RDI(integer j) { return kont_.rdi[j - 1]; }
inline integer &KDI(integer j) { return kont_.kdi[j - 1]; }
inline integer &KZQ(integer j) { return kont_.kzq[j - 1]; }
inline integer &LPCOI(integer c) { return kont_.lpcoi[c - 1]; }
inline integer &LCOB(integer b) { return kont_.lcob[b - 1]; }
inline real &XMXCO(integer c) { return kont_.xmxco[c - 1]; }
inline real &XMNCO(integer c) { return kont_.xmnco[c - 1]; }
inline real &YMXCO(integer c) { return kont_.ymxco[c - 1]; }
inline real &YMNCO(integer c) { return kont_.ymnco[c - 1]; }
inline integer &IDPCOI(integer c) { return kont_.idpcoi[c - 1]; }
inline integer &JDPCOI(integer c) { return kont_.jdpcoi[c - 1]; }
inline integer &IENCOI(integer c) { return kont_.iencoi[c - 1]; }
inline integer &IENCOB(integer c) { return kont_.iencob[c - 1]; }
inline integer &IAENC(integer i, integer c) { return kont_.iaenc[c - 1][i - 1]; }
inline real &DRACOI(integer c) { return kont_.dracoi[c - 1]; }
inline real &XPC(integer n, integer b) { return kont_.xpc[b - 1][n - 1]; }
inline real &YPC(integer n, integer b) { return kont_.ypc[b - 1][n - 1]; }
inline real &DBC(integer n, integer b) { return kont_.dbc[b - 1][n - 1]; }
inline integer &KPCK(integer n, integer b) { return kont_.kpck[b - 1][n - 1]; }
inline integer &KPCI(integer n, integer b) { return kont_.kpci[b - 1][n - 1]; }
inline integer &KPCU(integer n, integer b) { return kont_.kpcu[b - 1][n - 1]; }
inline integer &KPCA(integer n, integer b) { return kont_.kpca[b - 1][n - 1]; }
inline integer &KPCC(integer n, integer b) { return kont_.kpcc[b - 1][n - 1]; }
inline integer &NRGW(integer i) { return kont_.nrgw[i - 1]; }
inline integer &INDSEQ(integer k, integer b) { return kont_.indseq[b - 1][k - 1]; }
inline integer &IVIND(integer v, integer e, integer b) { return kont_.ivind[b - 1][e - 1][v - 1]; }
inline integer &ISCO(integer c) { return kont_.isco[c - 1]; }
inline integer &ILCO(integer c) { return kont_.ilco[c - 1]; }
inline integer &JIVC(integer k, integer b) { return kont_.jivc[b - 1][k - 1]; }
inline integer &IVCO(integer k) { return kont_.ivco[k - 1]; }
inline integer &IVKET(integer k) { return kont_.ivket[k - 1]; }
inline logical &PCDIV(integer k, integer b) { return kont_.pcdiv[b - 1][k - 1]; }
inline logical &SCCIV(integer k, integer b) { return kont_.scciv[b - 1][k - 1]; }
inline integer &NOLP(integer b) { return kont_.nolp[b - 1]; }
inline integer &NWCO(integer c) { return kont_.nwco[c - 1]; }
inline integer &INDCC(integer i) { return kont_.indcc[i - 1]; }
inline integer &LPCOC(integer r) { return kont_.lpcoc[r - 1]; }
inline real &XMXCR(integer r) { return kont_.xmxcr[r - 1]; }
inline real &XMNCR(integer r) { return kont_.xmncr[r - 1]; }
inline real &YMXCR(integer r) { return kont_.ymxcr[r - 1]; }
inline real &YMNCR(integer r) { return kont_.ymncr[r - 1]; }
inline integer &NDPCOR(integer r) { return kont_.ndpcor[r - 1]; }
inline integer &IENCOR(integer r) { return kont_.iencor[r - 1]; }


// First segment of contour c and the segment that follows j in its contour.
inline integer firstseg(integer c) { return c > 1 ? kont_.lpcoi[c - 2] + 1 : 1; }
inline integer nextseg(integer j, integer c) { return j >= kont_.lpcoi[c - 1] ? firstseg(c) : j + 1; }
// Whether segment j is an arc (kinds 1 and 11).
inline bool isarc(integer j) { return kont_.kdi[j - 1] % 10 == 1; }
// Contours of operand b, the contour of segment-owning index c, neighbours.
inline integer cofirst(integer b) { return b == 1 ? 1 : kont_.lcob[0] + 1; }
inline integer colast(integer b) { return b == 1 ? kont_.lcob[0] : kont_.lcob[1]; }
inline integer nsegs(integer c) { return kont_.lpcoi[c - 1] - firstseg(c) + 1; }
inline integer prevseg(integer j, integer c) { return j <= firstseg(c) ? kont_.lpcoi[c - 1] : j - 1; }
// Point at position pos along operand b; its kind there.
inline integer ptat(integer pos, integer b) { return kont_.indseq[b - 1][pos - 1]; }
inline integer iabs(integer a) { return a < 0 ? -a : a; }
inline bool isentry(integer kind) { kind = iabs(kind); return kind == 10 || kind == 15; }
inline bool isexit(integer kind) { kind = iabs(kind); return kind == 11 || kind == 16; }

// The steps of an assembled result contour's walk: after the switch point
// row l (left on operand bprev) the piece on operand b from row m to row n.
enum { PIECE_DIRECT, PIECE_CHORD, PIECE_WALK, PIECE_AROUND };
struct piece {
    integer l, bprev, b, c, m, n, p1, p2, istep, shape;
    bool twice;    // a walk that ends at the second arrival at p2
    integer npass; // operand points passed by a walk
    integer code;  // code of the switch point l (30 to 34)
};
// Fills the step q (q1 <= q <= q2) of result contour r; b carries the
// operand in and out.  False on inconsistent tables.
bool pieceof(integer q, integer q1, integer q2, integer &b, piece &pc, bool forwrite);
// Segment of operand point i (0-based) of a walk, and the segment a part
// starting there lies on.
integer passseg(const piece &pc, integer i);
integer partseg(const piece &pc, integer i);

// The contour walk of hlwand_ (own false) and hlgkvk_ (own true).
int walk(bool own, integer *zqtot, shortint *ke, real *x, real *y, real *c__, real *s, real *g,
         real *c0, real *s0, real *ds, integer *ngp, integer *ngc, integer *ista);

// Shared pieces of the segment intersections (kgg.cpp): one result row,
// the kinds of a group with its consistency test, the finiteness check and
// the point-like cases.
void isres(real *xp, real *yp, real *db, integer *kpu, integer k, integer j, real x, real y,
           real d, integer u);
void iskinds(integer k1, integer k2, bool flag, real *db, integer *kpk, integer *kpu);
bool isfinite_res(integer np, real *xp, real *yp, real *db);
void pointrun(integer jp, real ax, real ay, real da, integer ua, real bx, real by, real dbb,
              integer ub, real kx, real ky, real k2x, real k2y, integer *np, real *xp, real *yp,
              real *db, integer *kpk, integer *kpu, integer *kpi);
bool pointline(real kx, real ky, real k2x, real k2y, real qx, real qy, real ex, real ey,
               real el, integer jp, integer *np, real *xp, real *yp, real *db, integer *kpk,
               integer *kpu, integer *kpi);
bool twopoints(real x1, real y1, real x2, real y2, real x3, real y3, real x4, real y4,
               integer *np, real *xp, real *yp, real *db, integer *kpk, integer *kpu,
               integer *kpi);

// An arc segment as the arc intersections see it: ends, centre, radius,
// sense, chord, the radial directions u1, u2 of its ends in counter-clockwise
// order and the extended end directions w1, w2.
struct arcseg {
    real sx, sy, ex, ey, mx, my, ra, s;
    bool ccw, deg;
    real u1x, u1y, u2x, u2y, w1x, w1y, w2x, w2y;
    void set(real sx, real sy, real ex, real ey, real mx, real my, real r);
    // Signed chord position of a place along the arc.
    real chordpos(real qx, real qy) const;
    // Side code of the arc end at u1 (true) or u2.
    integer endcode(bool atu1) const;
    // code, or the code of the arc end beyond which the place lies.
    integer spancode(real qx, real qy, integer code) const;
};
// A point K (second row K2) against an arc; column jp receives the arc.
bool pointarc(real kx, real ky, real k2x, real k2y, const arcseg &a, integer jp, integer *np,
              real *xp, real *yp, real *db, integer *kpk, integer *kpu, integer *kpi);

// Intersects segments j1 (contour c1) and j2 (contour c2) by their kinds;
// *igr is the result column of the routine's first segment argument.
void intersect(integer j1, integer c1, integer j2, integer c2, integer *np, real *xp, real *yp,
               real *db, integer *kpk, integer *kpu, integer *kpi, integer *igr);

// Box of segment j (running to the start of segment je), arcs with the
// axis extremes they pass.
void segbox(integer j, integer je, real &xmn, real &xmx, real &ymn, real &ymx);
// Box of the part from A to B of a line, or of an arc with centre C and
// signed radius r (at most a half circle).
void partbox(real xa, real ya, real xb, real yb, bool arc, real cx, real cy, real r, real &xmn,
             real &xmx, real &ymn, real &ymx);
inline bool boxmeet(real amn, real amx, real bmn, real bmx, real cmn, real cmx, real dmn, real dmx)
{
    // x range [amn,amx] against [bmn,bmx], y range [cmn,cmx] against [dmn,dmx]
    return !(amn > bmx || bmn > amx || cmn > dmx || dmn > cmx);
}
// Work area of segment boxes (segbox of each segment, by segment number):
// boxcontour(c) fills the entries of contour c's segments; a pass that
// tests many segment pairs fills them once and reads them with sbox(j)
// while the segments stay as they are.
struct segboxrec {
    real xmn, xmx, ymn, ymx;
};
extern segboxrec segbx[KONT_MAXSEG];
void boxcontour(integer c);
// The same, returning the box around from and the boxes made, each taken
// in segment order as a running minimum and maximum.
segboxrec boxcontour(integer c, segboxrec from);
// Generation of the segment table: every routine that writes segments
// (the walks, the removal of a contour by inccvk_, kont_reset) calls
// segmentschanged, so that boxes made before tell that they are stale.
extern uint32_t seggen;
inline void segmentschanged() { ++seggen; }
// Boxes left in the work area for a later pass: keepboxes(n) after the
// boxes of contours 1..n were made tells that they hold for the segments
// of this generation; keptboxes(n) is true while that is so for n
// contours (csegvk_ leaves its boxes so for csunvk_, which takes them and
// drops them).
void keepboxes(integer n);
bool keptboxes(integer n);
void dropboxes();
inline const segboxrec &sbox(integer j) { return segbx[j - 1]; }
// The ray test of iniavk_ against contour c over x ranges of its segments
// made once by spancontour(c): for many points tested against one contour
// while its segments stay as they are.  Returns iniavk_'s *in.
void spancontour(integer c);
integer spaninside(real x, real y, integer c);
// The first step of csegvk_ alone, all that the one-outline union takes
// from it: the segments, buffer B's contour list, the contour boxes and
// the segment boxes kept for csunvk_; no groups or passes (kont_.nseg 0).
void cutone(integer *ista);
// Whether a segment of contour c1 meets one of contour c2, as tescvk_
// finds it, over the segment boxes of both in the work area above.
bool segmentsmeet(integer c1, integer c2);
// The first pair of segments fa < fb of contour c, neither neighbours nor
// next but one in the contour, that meet (a crossing, or a contact within
// the tolerance of the segment intersections), over the segment boxes in
// the work area; false when no such pair does.
bool selfmeet(integer c, integer &fa, integer &fb);
// The closed contours of the m points k, x, y (0-based) that repeat another
// point for point (from any start, in either direction) taken once, in
// place: copies in one direction add nothing to the nonzero fill, and a
// copy in the other direction cancels one, so that of the copies of one
// contour as many are kept, one, as run one way more than the other (none
// when they balance); the other points stay in their order. The points
// left.
integer dropcopies(integer m, shortint *k, real *x, real *y);
// The contours of an outline that cross or touch themselves split into
// loops, as the one-outline union splits them before it plans (the winding
// of every place stays as it was), copies of a contour taken once; false
// when the work area cannot hold the outline or a step fails.
bool selfloops(std::vector<shortint> &k, std::vector<real> &x, std::vector<real> &y);
// The area where the nonzero fills of two outlines differ, their contours
// (label 12 a contour's start) as the polygons of their points, closing
// copies included, measured along rows through the first outline's box, and
// the first outline's fill area (the check of a union against its outline).
void fillgap(const shortint *ka, const real *xa, const real *ya, integer na, const shortint *kb, const real *xb,
             const real *yb, integer nb, int rows, double &gap, double &area);
// Whether the one-outline union, where a combination of two parts fails
// both ways round, tries it once more with their contours that touch
// themselves split into loops and the corners where contours meet at one
// point pulled a unit apart (off unless set: the pulled corners leave
// slivers where contours run along each other; hlcluster_ sets it for
// its last try).
void pullcorners(bool on);
// Whether the one-outline union of hlcluster_ takes the outline as one
// part and cuts it in two along a line from the first step, each side
// united (and cut) as before and the two joined, instead of uniting it
// whole where the work area holds it (off unless set: for a union whose
// whole result its caller's check refused, where the engine's union of
// the whole misses a piece that the smaller sides do not).
void cutfirst(bool on);
// That no contour meets itself in the segments as they are now, once a
// pass asked selfmeet of every contour: markselfclean tells it, selfclean
// is true until the segments change.
void markselfclean();
bool selfclean();
}  // namespace kont
