// Cutting ZQ outlines apart and joining contours (the T-, L-, X- and
// I-disconnectors): the records of the stem cut, the point lists the cuts
// write into, the connection strings, the retracing through a crossing and
// the straight cut.  Numeric routines (names ending in "_") take every
// argument by reference with 1-based point indices; the record operations
// are 0-based.  Static work areas, one thread (see disco_reset).
//
// Files: the stem-cut records (`STEMCUT`, `ZQARP`, `ZQLOC`, `SEPPU`, `RVEK`, `RICS`, `XYPOI`,
// `ZQPOI`) with the point lists and stroke environments (stemcut.cpp), the contour tables
// `disco_tables` (discotables.cpp), the dispatcher `discosub_`, the T-cut `tdiscorg`, its
// connection strings `tdiscon` (tdiscon.cpp: straight, rectangular or parabolic, shortened until
// free of the outline), the L-cut `ldiscorg` with the ray search `nearcpv`, the BE preparation
// `discosubprepare_` and the click pair `next2zq_c`; the straight cut `idiscon_c` with `csubneu_`
// and the split `ein_kontur` (idiscon.cpp; the join is `zwei_kontur`), the crossings of a line with
// BE and QQ contours `lksnitbe_`, `lksnitqq_` with their thinning `pufil4c` and ordering `pusortc`
// (lksnitbe.cpp), the point lookup and insertion `zqlocind_`, `locnex_`, `inpunkt_`, `bukopu_`
// (zqlocind.cpp), the overlap `uelapi_` (uelapi.cpp; a joint across a gap between two contours
// becomes a strip of the overlap's width running against them, winding -1, painted by either fill
// rule) and the cut-point labels `xdcor_` (xdcor.cpp); the crossing's corners `krstring_nog`
// (krstring.cpp) and their order `xdisecksortsel4`, `eckpsort` with the edge entries `recdra_c`,
// `recdra_sel4` (eckpsort.cpp), the retracing `kreuza_` with the angle `kreuzprw` (kreuza.cpp) and
// its BE form `xdisconbezier_` (xdisconbezier.cpp, back through `bbe_backtobe`); `disco_reset`
// clears their static work areas.
#pragma once

#include <cstdint>

#include "zqkern.h"

extern "C" {

// ---------------------------------------------------------------------------
// Records of the stem cut (all point indices 0-based)
typedef struct {
    float fzqx, fzqy;
    int16_t szqk;
} ZQPOI, *P_ZQPOI;

typedef struct {
    float fpoix, fpoiy;
} XYPOI, *P_XYPOI;

typedef struct {
    float fricos, frisin;
} RICS, *P_RICS;

typedef struct {
    float fricos, frisin, fdist;
} RVEK, *P_RVEK;

// A place on a contour: exactly on point lipkt (smark > 0, its label; the
// closing copy's label for a contour's first point) or inside the segment
// from lipkt (smark < 0, minus the start's label); 0 none.
typedef struct {
    int32_t lipkt, likon, likoa, likoe;
    int16_t smark;
    float fpktx, fpkty;
} ZQLOC, *P_ZQLOC;

// A cut point with its stroke environment; it leads with the fields of a
// ZQPOI, so it is appended as one.
typedef struct {
    float fzqx, fzqy;
    int16_t szqk;
    float fzqc, fzqs;    // leaving direction
    float fzqic, fzqis;  // arriving direction
    int32_t lipre, liact, lisuc;
    int16_t sconto, sconof;
    float frefcos, frefsin;
} SEPPU, *P_SEPPU;

// The outline as the stem cut sees it: the input (its tail beyond lzqtot
// holds the connection string), its tangent data and contour tables, and the
// output.  lmaxpkt is the capacity of input and output.
typedef struct {
    float *pfx, *pfy;
    int16_t *psk;
    float *pfc, *pfs, *pfg, *pfc0, *pfs0, *pfds;
    int32_t *plkonte, *pldreko, *plvisko;
    float *pfxmiko, *pfxmako, *pfymiko, *pfymako;
    int32_t lmaxpkt, lzqtot, lnkont;
    float *pfxneu, *pfyneu;
    int16_t *pskneu;
    int32_t lzqneu, licsnum, licsanf;
} ZQARP, *P_ZQARP;

typedef struct {
    P_ZQARP pzqarp;
    int32_t lmode, loverlap;
    int16_t snested, sequalrot;
    ZQLOC pzqloc[3];
    SEPPU pseppu[2];
    RVEK prvek[2];
} STEMCUT, *P_STEMCUT;

// Cut statuses
enum {
    DISCO_SAME = -1, DISCO_NEIGHBOURS = -2, DISCO_FULL = -3, DISCO_NOCORNER = -4,
    DISCO_NOHIT = -5, DISCO_RAYFAIL = -127, DISCO_BADKIND = -128
};

// ---------------------------------------------------------------------------
// Point lists: 0, or -3 (nothing written) when the target is full.
int32_t addtocon(P_ZQARP a, const ZQPOI *p, int16_t kennung);
int32_t coptocon(P_ZQARP a, int32_t lpoint, int16_t kennung);
int32_t addtoneu(P_ZQARP a, const ZQPOI *p, int16_t kennung);
int32_t coptoneu(P_ZQARP a, int32_t lvon, int32_t lbis);
// The contour points strictly between the place and point lsuc, forwards
// (imode >= 0) or backwards, across the closing point.
int32_t ccstoneu(P_ZQARP a, const ZQLOC *l, int32_t lsuc, int32_t imode);
// A curve point halfway along flim of the place's segment (flim <= 0: the
// rest of it); nothing for 200 units or less.
int32_t curtoneu(P_ZQARP a, const ZQLOC *l, float flim, int32_t imode);
void fzqenv(P_ZQARP a, const ZQLOC *l, P_SEPPU e, int32_t imode);
int16_t locatyp(P_ZQARP a, const ZQLOC *l);
float sireldir(const RICS *act, const RICS *ref);
float coreldir(const RICS *act, const RICS *ref);
void sicodir(const RICS *act, const RICS *ref, RICS *cosi);

// ---------------------------------------------------------------------------
// Stem cut: T-cut, L-cut and their connection strings
int32_t tdiscorg(P_STEMCUT pstc);
int32_t ldiscorg(P_STEMCUT pstc);
int32_t tdiscon(P_STEMCUT pstc);
int32_t rectovcs(P_ZQARP a, P_SEPPU p, P_SEPPU q, float *pfoverl);
int32_t paraovcs(P_ZQARP a, P_SEPPU p, P_SEPPU q, float *pfovlap);
void get_parpoi(const XYPOI *p1, const XYPOI *p2, const XYPOI *con, XYPOI *par, float t);
int conpoi_(real *x0, real *y0, real *c0, real *s0, real *x1, real *y1, real *c1, real *s1,
            real *xc, real *yc, integer *ista);
int32_t get_findsn(P_STEMCUT pstc, int32_t lkont, int32_t lkoanf, int32_t lkoend,
                   const float *pkonbox, int32_t *plcns, float *pfxys);
int findsn_(shortint *ke, real *x, real *y, integer *koanf1, integer *koend1, integer *koanf2,
            integer *koend2, real *c, real *s, real *g, integer *keke, real *xys,
            integer *maxsys, integer *ista);
int32_t do_wankko(P_ZQARP a, int32_t lindex);
int bbox_(integer *zqtot, real *x, real *y, real *maxx, real *minx, real *maxy, real *miny);
int32_t ldiscon(P_ZQARP a, P_SEPPU sep, P_ZQLOC l, float foverl, float *pfdist);
// Nearest crossing ahead along the ray from the start (contour likon, or all
// when it is out of range): its distance, 0 none, -1 a failed intersection.
float nearcpv(P_ZQARP a, const XYPOI *start, const RICS *dir, P_ZQLOC l);
int32_t np_locloc(const ZQLOC *l1, const ZQLOC *l2);
int32_t ovl_cross(P_ZQARP a, P_SEPPU sepP, float fdistS1, float fdistT1);

// The stem-cut dispatcher (29 arguments): cut or join at the 1-based points
// pln1, pln2 of the 1-based contours plk1, plk2 into the new arrays.  Mode
// 0x1000 T-cut, 0x2000 L-cut, 0 T-cut without overlap (bits 0-11 the
// connection options); *plstat 0 or a negative cut status (the output then
// a copy of the input, *plzqtot unchanged).
int discosub_(integer *plmaxpu, integer *plkopu, integer *pldrek, integer *plvisko,
              real *pfxmin, real *pfxmax, real *pfymin, real *pfymax, shortint *pskalt,
              shortint *pskneu, real *pfxalt, real *pfxneu, real *pfyalt, real *pfyneu, real *pfc,
              real *pfs, real *pfg, real *pfc0, real *pfs0, real *pfds, integer *plzqtot,
              integer *plbuko, integer *plmode, integer *plovlap, integer *pln1, integer *pln2,
              integer *plk1, integer *plk2, integer *plstat);
// The T- or L-cut on a BE outline in place, through ZQ and back; status 0,
// or 1 with the outline unchanged (more than 7000 contours included).
int discosubprepare_(integer *maxpkt, shortint *kheadbe, shortint *korgbe, real *xorgbe,
                     real *yorgbe, integer *npu, integer *numconts, integer *imethod,
                     integer *idisover, integer *punktindex1, integer *punktindex2,
                     integer *konturindex1, integer *konturindex2, integer *status);
// The point nearest to the click and the nearest one elsewhere (0-based, with
// their 0-based contours and distances): 0, 1 when there is no such pair.
int32_t next2zq_c(int32_t zqtot, int16_t *k, float *x, float *y, float *px, float *py,
                  int32_t *i1, int32_t *i2, int32_t *contourindex1, int32_t *contourindex2,
                  float *dist1, float *dist2);

// ---------------------------------------------------------------------------
// X-disconnector: corners, quadrilateral edges, retracing
int32_t xdisecksortsel4(int32_t *ind, float *x, float *y);
void eckpsort(int32_t *ind, float *xalt, float *yalt);
double kreuzprw(double xanf, double yanf, double xend, double yend, double xauswahl,
                double yauswahl);
int krstring_nog(real *xmit, real *ymit, real *radius, integer *ind, shortint *k, real *x,
                 real *y, integer *npu, shortint *khead, integer *ikopu, integer *lvisko,
                 integer *koanz, integer *ista);
int32_t recdra_c(int32_t *zqtot, int32_t *ind, int16_t *k, float *x, float *y);
int32_t recdra_sel4(int32_t *zqtot, int32_t *ind, int16_t *k, float *x, float *y);
// Retraces the contours of the corners through the 8 edge entries behind ipu
// points; *ista 1 when an entry does not name a point of the outline or the
// edge tables overflow (the new arrays then undefined).
int kreuza_(integer *nko, integer *ikopu, shortint *kalt, shortint *kneu, real *xalt,
            real *xneu, real *yalt, real *yneu, integer *ipu, integer *zqtot, integer *ista);
int xdcor_(integer *zqtot, shortint *k, real *x, real *y);
int xdisconbezier_(integer *num_contours, integer *num_digs_old, integer *num_digs_new,
                   shortint *kbealt, real *xbealt, real *ybealt, shortint *kbeneu, real *xbeneu,
                   real *ybeneu, integer *lkxybeneu, integer *ista);

// ---------------------------------------------------------------------------
// Straight cut (I-disconnector)
int lksnitbe_(shortint *ke, real *x, real *y, integer *koanf, integer *koend, real *x1, real *y1,
              real *x2, real *y2, real *xs, real *ys, integer *is, integer *max_intersections,
              integer *num_intersections, integer *ista);
int lksnitqq_(shortint *ke, real *x, real *y, integer *koanf, integer *koend, real *x1, real *y1,
              real *x2, real *y2, real *xs, real *ys, integer *is, integer *max_intersections,
              integer *num_intersections, integer *ista);
int intersectbezierline_(real *xbe, real *ybe, real *x1, real *y1, real *x2, real *y2, real *xs,
                         real *ys, integer *max_intersections, integer *num_intersections,
                         integer *ista);
int intersectqqline_(real *xqq, real *yqq, real *x1, real *y1, real *x2, real *y2, real *xs,
                     real *ys, integer *max_intersections, integer *num_intersections,
                     integer *ista);
int weglaengebezier_(real *xbe, real *ybe, integer *numdevisions, real *weglaenge, integer *ista);
int weglaengeqq_(real *xqq, real *yqq, integer *numdevisions, real *weglaenge, integer *ista);
void pufil4c(integer *is, real *x, real *y, integer *ianz, real tol);
typedef struct {
    float x, y;
    int32_t is;
    float dist;
} SORT_STRUCT;
int sortcompare(const void *a, const void *b);
// Sorts the crossings by their distance from the position (stable).
void pusortc(real *xpu, real *ypu, integer *is, real *x, real *y, integer *ianz);

int zqlocind_(real *xx, real *yy, real *x, real *y, integer *nko, integer *ikopu,
              integer *lvisko, integer *ipu, integer *ikon, integer *istat);
int locnex_(integer *ipa, integer *ipe, real *x, real *y, real *xpu, real *ypu, real *delta,
            integer *ipu);
int inpunkt_(shortint *k, real *x, real *y, integer *kneu, real *xneu, real *yneu,
             integer *inach, integer *zqtot);
int bukopu_(integer *zqtot, shortint *k, integer *nbuc, integer *nko, integer *ikopu);
int uelapi_(integer *zqtot, shortint *k, real *x, real *y, real *c, real *s, real *g, real *c0,
            real *s0, real *ds, real *c12, real *s12, real *dover, integer *ista);
int ein_kontur(integer *ibukoalt, integer *ibukoneu, integer *ikopualt, integer *ikopuneu,
               integer *idrekoalt, integer *idrekoneu, shortint *kalt, shortint *kneu, real *xalt,
               real *xneu, real *yalt, real *yneu, integer *n, integer *n1, integer *zqtot);
int csubneu_(integer *ifunk, shortint *kalt, shortint *kneu, real *xalt, real *xneu, real *yalt,
             real *yneu, integer *n, integer *n1, integer *zqtot);
// The straight cut; always 0, the outcome in *istat (0 done, 1 bad mode, 2
// no outline, 3 full or beyond the 10,000-point split, 4 a point not found,
// 5 same place, 6 neighbours, 7 failed intersection, 8 fewer than 2
// crossings, 9 more than 2 in the rectangle, 10 one segment, 11 the overlap
// refused).
int idiscon_c(integer *mode, integer *filter_mode, real *x1, real *y1, real *x2, real *y2,
              integer *ioverl, integer *npu, integer *maxpkt, shortint *kalt, real *xalt,
              real *yalt, integer *nko, integer *ikopu, integer *lviskalt, shortint *kneu,
              real *xneu, real *yneu, real *c, real *s, real *g, real *c0, real *s0, real *ds,
              integer *istat);

// Resets the static work areas (for tests).
void disco_reset(void);

}  // extern "C"

extern "C" {
// The contour tables of a ZQ outline for the cuts: per contour (at most cap)
// its 1-based last point, rotation sense, visibility 1 and extents, and the
// tangent data of every contour; the tables other than ikopu may be null.
// The contour count, or -1 when there are more than cap contours.
int32_t disco_tables(int32_t zqtot, int16_t *k, float *x, float *y, int32_t cap, int32_t *ikopu,
                     int32_t *idreko, int32_t *lvisko, float *xmi, float *xma, float *ymi,
                     float *yma, float *c, float *s, float *g, float *c0, float *s0, float *ds);
// A ZQ outline from the BE conversion made ready for the cuts: labels
// corrected per contour, points closer than 1 merged, the header (lkhead
// words) built; the status of the header, 0 when it fits.
int32_t disco_zqprepare(int32_t *nz, int16_t *k, float *x, float *y, int16_t *khead, int32_t lkhead);
}
