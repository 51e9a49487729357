// The outline improver: automatic checks of one glyph outline (ZQ, BE or QQ)
// that report their findings as marks and, on request, correct them.  The
// checks are numeric routines (geometry/mysrc/zqimprove.h); this header holds
// what the glyph tool sees: the switches and tolerances, the marks handed back
// and the driver, which works on the outline buffer's kinds and calls its
// channelizing worker (velmotools.h).  No Qt.
//
// Files: `improver.h`: the switches `ImproveParam`, the marks `IdMarks` (the
// mark list `MarkPoints` of geometry/markpoints.h), and the driver
// `velmo_improver` with `ImproveParamInit` (improver.cpp; QQ outlines through
// their BE form for the BE-only checks).
#pragma once

#include <cstdint>

#include "markpoints.h"

extern "C" {

// Switches (0 off) and tolerances (font units) of one improver run.
struct ImproveParam {
    int32_t extrem_pnt_corr;
    float max_shift_extrem_pnt_corr;
    int32_t tiny_contours;
    float max_area_tiny_contours;
    int32_t aligned_lines;
    float max_deviation_aligned_lines;
    int32_t double_points;
    float max_dist_double_points;
    int32_t double_contours;
    float max_dist_double_contours;
    int32_t channelize;
    float channelize_tolerance;
    int32_t inflections;
    float min_deviation_inflections;
    int32_t fit_conic;
    float fit_conic_tolerance;
    int32_t sequence_of_contours;
    int32_t overlaps;
    int32_t open_contours;
    int32_t strt_pnt_corr;
    int32_t single_tangent_pnt;
    int32_t tangent_continuity;
    // 0 correct and mark, 1 only mark, 2 clear the marks (the tool does not
    // call the driver then).
    int32_t func_exec_displayonly_clear;
    float x_click, y_click;
};
// Every switch off, the default tolerances; a null pointer is ignored.
void ImproveParamInit(ImproveParam *param);

// Marks handed back: positions and shape codes, capacity maxMarks (set by
// the caller), count numMarks.
struct IdMarks {
    float *px, *py;
    int32_t *pid;
    int32_t maxMarks;
    int32_t numMarks;
};

// Runs the checks switched on in p on the outline of kind kxy_format (1
// ZQ, 2 BE, 4 QQ): count zqtot, labels k, points x, y of capacity lkxy,
// contour header khead of lkhead words, the point selection select (one
// flag a point, used by channelizing and the conic refit) and the character
// header head (channelizing); corrects in place unless
// func_exec_displayonly_clear is set (then only marks).  The marks of the
// run (at most 1000) go into pmarks when it is given with maxMarks > 0.
// bodysize is not used.  Returns 0.
int32_t velmo_improver(int32_t kxy_format, float *head, int32_t *zqtot, int16_t *k, float *x,
                       float *y, int32_t lkxy, int16_t *khead, int32_t lkhead, int32_t *select,
                       ImproveParam *p, int32_t bodysize, IdMarks *pmarks);

}  // extern "C"
