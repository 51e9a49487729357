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
