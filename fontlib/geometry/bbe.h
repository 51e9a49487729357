// Back-fit of a changed ZQ outline onto the Bezier outline it came from:
// contours left as they were come back as their old Bezier contours, curve
// runs that still follow an old segment come back as that segment (reversed
// when the run goes the other way), the rest is fitted anew.  0-based
// indices; work arrays per call, no state between calls.
#pragma once

#include <cstdint>

#include "zqdetail.h"

extern "C" {

// A deep copy of one outline (khead as long as its own length field says).
typedef struct {
    int32_t number;
    int32_t zqtot;
    int16_t *k;
    float *x, *y;
    int16_t *khead;
    float *head;  // 17 floats
} STORECHAR;

STORECHAR *storechar_init(int32_t inumb, int32_t zqtot, int16_t *k, float *x, float *y,
                          int16_t *khead, float *head);
void storechar_free(STORECHAR **pp);

// The matches of one back-fit: per new ZQ point the old segment whose run it
// belongs to (match 1 forward, -1 backward, 0 none), per new contour its
// extents and the old contour that replaces it unchanged.
typedef struct {
    int32_t zqtot;
    int32_t *old_be_index_match, *old_be_index, *old_be_contour_index, *first_zq_index,
        *last_zq_index;
    int32_t nko;
    float *contour_xmin, *contour_xmax, *contour_ymin, *contour_ymax;
    int32_t *zq_contour_is_unchanged, *start_ind_in_beqq, *end_ind_in_beqq;
} BBE;

void bbe_free(BBE *bbe);

// The new Bezier outline (kbenew, xbenew, ybenew; *betotnew points, at most
// lkxybenew) of the new ZQ outline, with the old ZQ outline (before the
// operation) and the old Bezier outline as reference; eps the fitting
// tolerance.  ista 1 without memory, for an empty new outline or when the
// result does not fit; otherwise left as it was.
void bbe_backtobe(int32_t *inumb, int32_t *pzqtotold, int16_t *kheadzqold, int16_t *kzqold,
                  float *xzqold, float *yzqold, int32_t *pzqtotnew, int16_t *kheadzqnew,
                  int16_t *kzqnew, float *xzqnew, float *yzqnew, int32_t *pbetotold,
                  int16_t *kheadbeold, int16_t *kbeold, float *xbeold, float *ybeold,
                  int32_t *betotnew, int16_t *kbenew, float *xbenew, float *ybenew,
                  int32_t lkxybenew, float *eps, int32_t *ista);

// The QQ twin: the old and new outlines quadratic (a segment is an on-curve
// point, a control point and the next on-curve point).
void bbe_backtoqq(int32_t *inumb, int32_t *pzqtotold, int16_t *khead_zqold, int16_t *kzqold,
                  float *xzqold, float *yzqold, int32_t *pzqtotnew, int16_t *khead_zqnew,
                  int16_t *kzqnew, float *xzqnew, float *yzqnew, int32_t *pqqtotold,
                  int16_t *khead_qqold, int16_t *kqqold, float *xqqold, float *yqqold,
                  int32_t *qqtotnew, int16_t *kqqnew, float *xqqnew, float *yqqnew,
                  int32_t lkxyqqnew, float *eps, int32_t *ista);

// A QQ outline (explicit on-curve points) as ZQ through its Bezier form: 0,
// or 1 when a conversion fails; no header is built.
int32_t qqtozq(int16_t *kqq, float *xqq, float *yqq, int32_t zqtotqq, int16_t *kheadqq,
               int16_t *kzq, float *xzq, float *yzq, int32_t *zqtotzq, int32_t lkxyzq);

// Nearest segment of a QQ outline to (xp, yp): its first index and, for a
// quadratic, the parameter of the nearest point; status 0 or 1 (none).
int findindexqq_(int32_t *qqtot, int16_t *k, float *x, float *y, float *xp, float *yp,
                 float *tresult, int32_t *index, int32_t *status);
// Nearest point on one quadratic segment (raised to a cubic): parameter t,
// distance delrad and tangential residual deltan.
void distpointqq(float *xp, float *yp, float *xqq1, float *yqq1, float *xqq2, float *yqq2,
                 float *xqq3, float *yqq3, float *t, float *delrad, float *deltan);
// The point at t of the quadratic (x0, y0), control (x1, y1), (x2, y2).
void qqfun_(float x0, float y0, float x1, float y1, float x2, float y2, float t, float *xt,
            float *yt);

// Steps, exposed for the tests.
BBE *bbe_init(int32_t betotold, int16_t *khead_beold, int16_t *kbeold, float *xbeold,
              float *ybeold, int32_t zqtotold, int16_t *khead_zqold, int16_t *kzqold,
              float *xzqold, float *yzqold, int32_t zqtotnew, int16_t *khead_zqnew,
              int16_t *kzqnew, float *xzqnew, float *yzqnew);
int32_t bbe_find_zq_section(BBE *bbe, int32_t betot, int16_t *kbe, float *xbe, float *ybe,
                            int32_t beindex, int16_t *kheadzq, int16_t *kzq, float *xzq,
                            float *yzq, int32_t direction, int32_t *firstindex,
                            int32_t *lastindex);
float bbe_dphi(ZQDETAIL *zqd, int32_t ifrom, int32_t ito);
// The back-fits' nearest-segment search over a box index of the outline
// (qq 0: as findindex_, 1: as findindexqq_), for npos positions at once.
void bbe_findindex_many(int32_t qq, int32_t tot, int16_t *k, float *x, float *y, int32_t npos,
                        float *xp, float *yp, int32_t *index, float *t, int32_t *status);

}  // extern "C"
