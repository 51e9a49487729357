// Outline buffer operations of the glyph tools: mirror and fold, guideline
// adjustment and point markers, interpolation of two masters, stem
// adjustment and interactive digitizing.
#pragma once

#include <cstdint>

#include "rwbdata.h"

// ---------------------------------------------------------------------------
// Mirror, fold, guidelines and markers (the selection read per point; the
// headers are rebuilt by the fold only)

struct FoldParam;
struct ZynGuidelines;
struct ZynGlAdjustParam;
// Mirror modes 1 to 3 about the centre of the selection's extents (101 for
// another mode); fold modes 4 to 11 on ZQ outlines: a half or quadrant of the
// selected points kept, mirrored and united with its mirror image (1 with
// the outline unchanged when a boolean step fails, as beyond 10,000 points).
int32_t rwb_mirror_or_fold(rwb_data *prwb, const FoldParam *param);
int32_t rwb_mirror(rwb_data *prwb, const FoldParam *param);
int32_t rwb_fold(rwb_data *prwb, const FoldParam *param);
// The selected points snapped onto the character guidelines one by one, or
// (selection_mode 2 and up) moved together by the snap of the one nearest the
// click.
int32_t rwb_adjust_to_guidelines(rwb_data *prwb, const ZynGuidelines *pgl, const ZynGlAdjustParam *par);
// Marker function: context, contour, point, label, x, y, marker direction
// (cb, sb), chord to the next point (c1, s1), orientation factor v.
typedef int (*rwb_mak_func)(void *cntx, int32_t icnt, int32_t ipnt, int16_t k, float x, float y, float cb,
                            float sb, float c1, float s1, float v);
// Every point of a ZQ outline handed to fmak contour by contour: 0, or 100
// for a null outline or without memory.
int32_t rwb_zqmarker(rwb_data *prwb, void *cntx, rwb_mak_func fmak);
int32_t cntx_mkk(void *cntx, int32_t icnt, int32_t m, int32_t n, int32_t i1, int32_t i38, int32_t idreh,
                 int32_t ilage, const int16_t *k, const float *x, const float *y, const float *c, const float *s,
                 rwb_mak_func fmak);
void check_cs(float *px);

// ---------------------------------------------------------------------------
// Interpolation of two masters A and B

// The flags of rwb_interpol: bits 0 and 1 the position mode (the result's
// lower left corner where master A's, B's or their mean lies), bit 2 the
// total width interpolated too.
enum {
    RWBSINPOL_NONE = 0,
    RWBSINPOL_POS1 = 1,
    RWBSINPOL_POS2 = 2,
    RWBSINPOL_POS12 = 3,
    RWBSINPOL_TWID = 4
};
// 1 when both outlines are of one kind with the same positive number of
// points and the same labels, else 0.
int32_t rwb_interpol_check(const rwb_data *prwb1, const rwb_data *prwb2);
// Makes A and B point-compatible in place (BE: contour matching and point
// correction, tangent points made corners; ZQ: loops and doubles removed,
// elements matched; other kinds nothing): 0 when they are compatible
// afterwards, else 1 (messages on standard output).
int32_t rwb_interpol_prepare(rwb_data *prwb1, rwb_data *prwb2);
// Appends to prwb the points (1 - f) A + f B (separate x and y factors, each
// master placed on prwb's glyph origin, shifted by dX, dY), only of A's
// selected contours when A has a selection: 0; 101 when the masters do not
// correspond (prwb's point count unchanged); the capacity growth's status.
int32_t rwb_interpol(rwb_data *prwb, const rwb_data *prwb1, const rwb_data *prwb2, float factX, float factY, float dX,
                     float dY, int32_t ifla);

// ---------------------------------------------------------------------------
// Interactive digitizing: one click (knopf: left 1, middle 2, right 3, with
// Ctrl alone 4, 5, 6; other buttons 0) at (x, y) with the squared pick
// tolerance tol2, in outline units. ZQ: 1 starts a contour, 2 corner, 3
// curve, 4 tangent point, 5 closes; BE: 2 on-curve point, 3 control point,
// 4 smooth point; QQ: 2 on-curve, 3 control point (4 refused with a
// message). The change: the points added (a closing counts), 0 for nothing
// or another kind.
int rwb_digitize(rwb_data *prwb, int knopf, float x, float y, float tol2);
int rwb_digitize_zq(rwb_data *prwb, int knopf, float x, float y, float tol2);
int rwb_digitize_be(rwb_data *prwb, int knopf, float x, float y, float tol2);
int rwb_digitize_qq(rwb_data *prwb, int knopf, float x, float y, float tol2);

// ---------------------------------------------------------------------------
// Stem adjustment

// One value per stem kind.
struct StemAdjustValues {
    int32_t horizontal_straight;
    int32_t vertical_straight;
    int32_t horizontal_curve;
    int32_t vertical_curve;
    int32_t diagonal_straight;
};
enum { STEM_ADJUST_RELATIVE = 0, STEM_ADJUST_ABSOLUTE = 1, STEM_ADJUST_FIXED = 2 };
// Only the block that type names is used: relative in hundredths of a
// percent (500: 5 % wider), absolute in outline units (negative allowed),
// fixed widths in outline units.
struct StemAdjustParam {
    int32_t type;
    StemAdjustValues relative;
    StemAdjustValues absolute;
    StemAdjustValues fixed;
};
// Everything 0: relative, stems left as they are.
void init_stem_adjust_parameter(StemAdjustParam *p);
// Adjusts the stems of the selected contours (all when none is selected;
// one flag a contour) of a ZQ or BE outline in place, the unselected
// contours put back after them: 101 for another kind, a null or bad
// parameter block; 0 without a selection array (unchanged); else the
// contour header's rebuild status (17 when it does not fit). Values the
// stem balancing refuses leave the points where they were.
int32_t rwb_stem_adjust(rwb_data *prwb, const StemAdjustParam *p);
