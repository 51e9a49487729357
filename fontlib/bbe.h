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

}  // extern "C"
