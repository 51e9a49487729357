// Workers of the glyph tools: each changes the caller's outline buffer in
// place and only on success (0); 1 is a failure (memory, a conversion, a
// step, too little room), 2 a bad selection or input.  The outline stays as
// it was on every nonzero result unless a worker says otherwise.
//
// Files: Tool workers (`velmotools.h`, a file per worker `velmo_*`): the accent merge `velmo_merge`
// (with `italic`), the hidden-lines worker `hidden_lines` (the selected contours combined by
// `lghl_` or `hlbeziersub_`; QQ through BE and `backtoqq`, contours turned for the combination
// turned back, each keeping its winding), the point edits `velmo_shift` (plain and smooth shifts,
// `findstartendindex`, the BE selection rule `chkbepktsel_pc`), `velmo_insert_point` (with the BE
// segment toggle `velmo_be_k5`), `velmo_delete_points`, `velmo_change_point_label` (with
// `toggleanchorpointlabel` and `velmo_sense_of_rotation`), the corner rounding `velmo_rounding`
// (with `RoundingParam`, `RoundingParamInit`, `roundfloat`, `setiqq_`; ZQ directly, BE through
// `lgron1be_` and the back-fit `bbe_backtobe` of `bbe.h` (unchanged contours and curve runs that
// still follow an old segment come back as the old Bezier points, forwards or backwards, the rest
// is fitted anew; `STORECHAR` keeps the ZQ outline from before the operation; the nearest old
// segment of a point is searched over a box index of the old outline, nearest contour and segment
// boxes first, that gives what `findindex_`/`findindexqq_` give), QQ with its implied on-curve
// points made explicit through `lgron1qq_`: `qqtozq` and the quadratic back-fit `bbe_backtoqq`,
// with the nearest-segment search `findindexqq_` and `qqfun_`; its kernels in `mysrc/zqround.h`:
// the two-pass `lgron1ng_` with `doppel1ng_`, the corner marks `ausek_`, the single-corner arc
// `eineckng_` and its helpers, the double-corner test `prudop_`, the double-corner maker
// `makedoublecorners_`), the channelizing `velmo_channelize` (unselected points and BE/QQ on-curve
// points between control points locked; `kranng_` of `mysrc/zqchannel.h` finds the channels in each
// contour, snaps corners and tangent points in x and then y, stretches curve runs between their
// anchors and slants italic outlines upright and back); their numeric routines in `mysrc/zqedit.h`
// (`winsac_`, `lgegacbe_`, `smoothanchor_`, `nextpkt_`, `lgelokpc_`, `wineblgbdoi_`,
// `bedelpoints_`).
#pragma once

#include <cstdint>

#include "rwbdata.h"

extern "C" {

// Slants count points in place, x += y tan(alpha), for alpha strictly between
// -pi/2 and pi/2 (0); any other angle changes nothing (1).
int32_t italic(int32_t zqtot, float *x, float *y, double alpha);

// Merges a copy of the accent (converted to the base's kind and body height)
// into the base, placed by the adjustment mode (0 base origin, 1 base advance
// end, 2 after the base, 3 before it, 4 extent centres, 5 advance centres,
// 6 at x_numeric right of the base origin and y_numeric up, 7 geometric
// centres; 6 with both numbers -1234 is 7), measured on upright outlines
// (slanted back by italic_angle).  The accent rises by y_offset (mode 6:
// y_numeric + y_offset).  Unless keepwidth_flag is set, origin and advance
// follow the mode.  0; 1 for another kind than ZQ, BE, QQ, a failing copy or
// conversion or too little room in the base (the base unchanged).
int32_t velmo_merge(rwb_data *prwb_bas, const rwb_data *prwb_acc, int32_t adjustment,
                    float x_numeric, float y_numeric, int32_t keepwidth_flag, float y_offset,
                    double italic_angle);

// Statuses of hidden_lines besides 0 with their texts
// (hidden_lines_status_text), each for one cause: HL_FAILED no memory or no
// combination; HL_NOT_FINITE a selected point that is not a finite number;
// HL_OPEN_CONTOUR a selected contour that does not end where it begins;
// HL_TOO_MANY_POINTS past the outline's limits, or a result it cannot hold;
// HL_FILL_CHECK a union that differs from the outline's nonzero fill;
// HL_CANCELLED the host's poll asked to stop (hidden_lines_set_poll).
#define HL_STATUS_LIST(X)                                                                 \
    X(HL_FAILED, 1, "out of memory, or the combination cannot be made")                   \
    X(HL_NOT_FINITE, 121, "a selected point is not a finite number")                      \
    X(HL_OPEN_CONTOUR, 122, "a selected contour is open")                                 \
    X(HL_TOO_MANY_POINTS, 123, "too many points for the outline")                         \
    X(HL_FILL_CHECK, 124, "the union fails its check against the outline's nonzero fill") \
    X(HL_CANCELLED, 125, "cancelled")
enum { HL_STATUS_LIST(UTIL_STATUS_ENUMERATOR) };
inline constexpr UtilStatusEntry HL_STATUS_TABLE[] = {HL_STATUS_LIST(UTIL_STATUS_ENTRY)};

// Combines the selected contours (rwb_sel: one entry a contour) with each
// other by the boolean operation ifhl (0 intersection, 1 and 2 differences,
// 3 union) at body size 15000 and puts the result in front of the unselected
// contours.  ZQ directly, BE through the Bezier entry, QQ through BE and back
// onto its source; the work outlines sized from the selection as converted
// and grown when the conversion needs more; a union of more contours than
// the engine's work area holds made group by group of the contours that
// may meet, a group beyond it cut into parts the engine holds and joined
// again.  Another kind, or selected contours that the combination
// leaves as they are (nothing overlaps): 0, the outline unchanged (order,
// labels and all).  Refused before any work: HL_NOT_FINITE, HL_OPEN_CONTOUR,
// and HL_TOO_MANY_POINTS for a selection of more than 65,535 points or
// 32,767 contours; HL_TOO_MANY_POINTS also for a union part the engine
// cannot hold (one contour of more than a run of it holds: its words in
// hidden_lines_cause), an intersection or difference beyond its work area
// and a result that does not fit the outline; HL_FILL_CHECK for a union off
// the nonzero fill (on the BE and QQ roads: more than 0.5 % of its area,
// the curves flattened, after a try with the corners where several
// contours meet pulled apart and one also cut in two from the first step;
// its words in hidden_lines_cause); HL_CANCELLED when the host's poll asked to stop; 1
// without memory, when the QQ points cannot be made explicit or the
// combination cannot be made; else the status of the mapping back (the
// outline unchanged on every nonzero status).
int32_t hidden_lines(rwb_data *prwb, int32_t ifhl);
// The words of a status of hidden_lines (its own, 1, or the outline buffer's).
const char *hidden_lines_status_text(int32_t status);
// The poll of the calls of hidden_lines that follow (null for none): called
// between the steps of a combination (at least every few milliseconds of
// work); when it returns true the call stops with HL_CANCELLED and the
// outline as it was. It may process the host's events (no threads).
void hidden_lines_set_poll(bool (*poll)(void *context), void *context);
// What the last call of hidden_lines refused with HL_TOO_MANY_POINTS could
// not unite, in words with the part's contours, points, pieces and place
// (in the outline's units), or by how much a union it refused with
// HL_FILL_CHECK on the BE or QQ road was off the fill; empty when it
// refused nothing so.
const char *hidden_lines_cause(void);

// ---------------------------------------------------------------------------
// Point editing on the arrays of an outline buffer: kxy_format 1 ZQ, 2 BE,
// 4 QQ (others refused with 1); indices 0-based; select one entry a point
// (nonzero selected).  The point count never changes when shifting.

// Shifts the selected points by (*pdx, *pdy); in BE smooth joins stay smooth
// (the selection widened to the handles of selected corners); khead rebuilt.
int32_t velmo_shift_points(int32_t kxy_format, int32_t *zqtot, int16_t *k, float *x, float *y,
                           int32_t lkxy, float *pdx, float *pdy, int16_t *khead, int32_t lkhead,
                           int32_t *select);
// Shifts the selected points and bends the neighbouring curve stretches with
// them; 1 also without memory.  khead rebuilt.
int32_t velmo_shift_smooth_points(int32_t kxy_format, int32_t *zqtot, int16_t *k, float *x,
                                  float *y, int32_t lkxy, float *pdx, float *pdy, int16_t *khead,
                                  int32_t lkhead, int32_t *select);
// Smooth shift of point ipu alone (ZQ and BE only); khead left as it is.
int32_t velmo_shift_smooth_single_point(int32_t kxy_format, int32_t *zqtot, int16_t *k, float *x,
                                        float *y, int32_t lkxy, float *pdx, float *pdy,
                                        int16_t *khead, int32_t lkhead, int32_t ipu);
// First and last point and number of the first contour holding the point:
// 0, or 1 when none does (outputs untouched).
int32_t findstartendindex(int32_t pointnumber, int16_t *khead, int32_t *koanf, int32_t *koend,
                          int32_t *contournumber);
// BE and QQ selection rule: a closed contour's start and closing copy go
// together, selected corners take their handles, selected tangent points
// both their handles, or give up a handle steered by a straight side.
void chkbepktsel_pc(int16_t *ke, float *x, float *y, int16_t *khead, int32_t *selpkt);

// Inserts a point at the clicked (*xneu, *yneu): ZQ a curve point there, or
// with on_contour_flag 1 a curve or corner point on the nearest stretch (the
// position written back); BE with the flag the nearest segment changes kind,
// without it the nearest segment gets a point; QQ through BE and back.  1
// for another kind, no room (the new count must stay below *lkxy), no
// memory, no place or an ambiguous ZQ place, a failing conversion.
int32_t velmo_insert_point(int32_t kxy_format, int32_t *zqtot, int16_t *k, float *x, float *y,
                           int32_t *lkxy, int16_t *khead, int32_t *lkhead, float *xneu,
                           float *yneu, int32_t on_contour_flag);
// A click moved onto the ZQ segment from point i1 to i2 (1-based) with the
// tangent data of its contour (wankko_): for a curve segment onto whichever
// of its two arcs holds the click (curveAtEnd: i2 is a curve point, else the
// arriving tangent at i2 is used), else, or when the arcs cannot be built, to
// the foot on the chord. 1, with " Sorry, position on the outline is
// ambiguous", when the click lies between the arcs.
int32_t velmo_zq_onto_segment(int32_t i1, int32_t i2, bool curve, bool curveAtEnd, const float *x, const float *y,
                              const float *c, const float *s, const float *g, const float *c0, const float *s0,
                              float *px, float *py);
// BE: the nearest segment changes kind (a curve loses its handles, a straight
// segment gets two at a third and two thirds); 1 when there is no segment.
// The arrays need room for 2 more points.
int32_t velmo_be_k5(int32_t *npu, int16_t *k, float *x, float *y, float *xneu, float *yneu);

// Deletes the selected points and repairs what that breaks (BE: curves
// joined, a lone on-curve point between two curves replaced by one fitted
// curve; ZQ, QQ: a contour that loses its start restarted and kept closed;
// contours too small, or QQ ones without an on-curve point, go whole).  1
// for another kind or no memory (points unchanged); khead rebuilt.
int32_t velmo_delete_points(int32_t kxy_format, int32_t *zqtot, int16_t *k, float *x, float *y,
                            int32_t *lkxy, int16_t *khead, int32_t *lkhead, int32_t *select);

// Changes the kind of the point nearest to the click: ZQ 14 -> 15 -> 13 -> 14
// (a contour start through its closing copy; khead kept), BE tangent point
// to corner and back with its handles on one line, QQ the nearest segment
// between straight and curved (through BE).  1 without points, for another
// kind or when the QQ conversion back fails (unchanged).
int32_t velmo_change_point_label(int32_t kxy_format, int32_t *zqtot, int16_t *k, float *x, float *y,
                                 int32_t *lkxy, int16_t *khead, int32_t *lkhead, float *xneu,
                                 float *yneu);
// BE: a tangent point becomes a corner (lSwitch 1), else the point is made a
// tangent point with its handles on one line at their lengths.
int32_t toggleanchorpointlabel(int16_t *pk, float *pfx, float *pfy, int16_t *khead,
                               int32_t lSelectedPoint, int32_t lSwitch);
// Sets the sense of rotation of the selected contours (select: one entry a
// contour): modus 0 reversed, 1 clockwise (-1), 2 counter-clockwise (+1),
// 3 +1 at odd nesting and -1 at even, 4 the opposite, 5 as 3 (BE: as 4).
// 1 for another modus when a contour is selected (unchanged).
int32_t velmo_sense_of_rotation(int32_t kxy_format, int16_t *k, float *x, float *y, int16_t *khead,
                                int32_t *lkhead, int32_t *select, int32_t modus);

// Snaps nearly equal x and y coordinates (within tolerance) onto common
// values found in the outline; italicangle (radians) slants it upright for
// that.  With a selection only the selected points, curve points and contour
// starts move; in BE and QQ outlines an on-curve point between two control
// points never moves.  0, or 2 for another kind than ZQ, BE, QQ.
int32_t velmo_channelize(int32_t kxy_format, float *head, int16_t *khead, int32_t zqtot,
                         int16_t *k, float *x, float *y, int32_t lkxy, float tolerance,
                         double italicangle, int32_t *select);

// ---------------------------------------------------------------------------
// Corner rounding.  Distances in units of the outline's body height, angles
// in degrees; the defaults are RoundingParamInit's.
typedef struct {
    float rad_out_con_out_cor;  // convex corners of outer contours (100)
    float rad_out_con_inn_cor;  // concave corners of outer contours (100)
    float rad_out_min_angle;    // smallest turn rounded on outer contours (20)
    float rad_out_max_angle;    // largest turn rounded on outer contours (140)
    float rad_inn_con_out_cor;  // convex corners of inner contours (100)
    float rad_inn_con_inn_cor;  // concave corners of inner contours (100)
    float rad_inn_min_angle;    // (20)
    float rad_inn_max_angle;    // (140)
    float dbl_cor_min_dist;     // distance limits of a double corner (500,
    float dbl_cor_max_dist;     //   5000)
    float dbl_cor_overhang;     // overhang of a double corner (0)
    float dbl_cor_factor;       // 1 circular double-corner arcs, less flatter (1)
} RoundingParam;

// Sets the defaults; a null pointer is ignored.
void RoundingParamInit(RoundingParam *param);
// Rounds the selected corners (selarray one flag a point; none selected: all)
// of a ZQ, BE or QQ outline.  0; 1 for another kind (with a message), a
// failing kernel or conversion or a result beyond the outline's capacity
// (the outline unchanged); the outline store's status when its capacity
// is below 30000 points or its arrays cannot be set up.
int32_t velmo_rounding(rwb_data *prwb, int32_t *selarray, RoundingParam *param);
// The library-wide test printout switch (listings only at 2).
void setiqq_(int32_t value);
// val to num_frac_digits decimal digits, halves away from zero.
float roundfloat(float val, int32_t num_frac_digits);

}  // extern "C"
