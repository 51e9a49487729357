// Mapping an edited BE outline back onto the QQ outline it was made from (one
// cubic per quadratic segment): segments the edit left alone, or only
// reversed, come back exactly from the old QQ outline; new or changed ones are
// approximated by one quadratic each.  All arrays 0-based.
#pragma once

#include <cstdint>

extern "C" {

typedef struct {
    int32_t type;   // 1 line, 2 cubic curve, 0 unset
    int32_t flags;  // 1 first segment of its contour, 2 last
    float xa, ya;   // start
    float xe, ye;   // end
    float xc1, yc1; // first control point (0 for a line)
    float xc2, yc2; // second control point (0 for a line)
} BESEGMENT;

typedef struct {
    int32_t type;   // 1 line, 2 quadratic curve, 0 unset
    int32_t flags;  // as BESEGMENT
    float xa, ya;
    float xe, ye;
    float xc, yc;   // control point (0 for a line)
} QQSEGMENT;

// The changed BE outline, the old QQ outline, the old BE outline made from it
// and the new QQ outline with its count; lkxynewqq is the room of the new QQ
// arrays.  0; 1 when a work array cannot be allocated; 17 when the result
// does not fit (the new QQ arrays then hold what fitted).
int32_t backtoqq(int32_t *zqtotnewbe, int16_t *knewbe, float *xnewbe, float *ynewbe,
                 int32_t *zqtotoldqq, int16_t *koldqq, float *xoldqq, float *yoldqq,
                 int32_t *zqtotoldbe, int16_t *koldbe, float *xoldbe, float *yoldbe,
                 int32_t *zqtotnewqq, int16_t *knewqq, float *xnewqq, float *ynewqq,
                 int32_t lkxynewqq);

// Splits, in place, every cubic segment of a BE outline that no segment of
// the old BE outline matches (compare_bs) at equal parameter steps into the
// fewest pieces, at most 16, whose quadratics by zuord's rule lie within tol
// of them, so that backtoqq brings the new curves back closely; new anchors
// are labelled 13.  lkxy is the room of the arrays: a segment whose pieces
// would not fit stays whole.  0; 1 when a work array cannot be allocated or
// the outline is larger than lkxy (the outline unchanged).
int32_t besplitforqq(int32_t *zqtotbe, int16_t *k, float *x, float *y, int32_t lkxy,
                     int32_t zqtotoldbe, int16_t *koldbe, float *xoldbe, float *yoldbe, float tol);

// Whole outlines and single contours cut into segments from bs (qs) on; the
// position after the last one written.  A curve is a point labelled 14 after
// the segment start; a curve cut short by the contour's end becomes a line
// to the contour's last point.
BESEGMENT *betosegments(BESEGMENT *bs, int32_t zqtot, int16_t *k, float *x, float *y);
QQSEGMENT *qqtosegments(QQSEGMENT *qs, int32_t zqtot, int16_t *k, float *x, float *y);
BESEGMENT *betosegments_contour(BESEGMENT *bs, int16_t *k, float *x, float *y, int32_t koanf,
                                int32_t koend);
QQSEGMENT *qqtosegments_contour(QQSEGMENT *qs, int16_t *k, float *x, float *y, int32_t koanf,
                                int32_t koend);
// From *koanf on, the next contour (a point labelled 12 up to the point
// before the next 12, or the last point): 1 with both set, 0 when none.
int32_t find_koanf_koend(int32_t zqtot, int16_t *k, int32_t *koanf, int32_t *koend);
// One new QQ segment per new BE segment (*numqsnew = numbsnew); 0.
int32_t zuord(int32_t numqsold, QQSEGMENT *qsold, int32_t numbsold, BESEGMENT *bsold,
              int32_t numbsnew, BESEGMENT *bsnew, int32_t *numqsnew, QQSEGMENT *qsnew);
// 1 when the segments coincide within 1 unit, -1 when one is the other
// reversed, 0 otherwise.
int32_t compare_bs(BESEGMENT *bsold, BESEGMENT *bsnew);
// Debugging dumps to standard output.
void dumpbesegments(const char *s, BESEGMENT *bs, int32_t numseg);
void dumpqqsegments(const char *s, QQSEGMENT *qs, int32_t numseg);

}  // extern "C"

#include <functional>

// Runs edit on the BE form of an explicit QQ outline (conic2bezier_char) and
// maps the edited BE outline back (backtoqq).  edit gets the BE count, labels
// and coordinates with room for `room` more points.  On success the result
// replaces the outline and 0; 1 without memory, when the BE form does not
// fit, the mapping back fails or the result would pass lkxy points (the
// outline unchanged).  The contour header is rebuilt on success.
int32_t qqEditAsBe(int32_t *zqtot, int16_t *k, float *x, float *y, int32_t lkxy, int16_t *khead,
                   int32_t lkhead, int32_t room,
                   const std::function<void(int32_t *, int16_t *, float *, float *)> &edit);
