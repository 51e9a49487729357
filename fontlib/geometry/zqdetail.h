// Per-point detail records of a ZQ outline: the tangents on both sides of
// every point, the turn there, inflection and flat-curve marks, the two
// circular arcs of the segment to the next point and its length.
//
// The records are a snapshot: they are not updated when the outline changes.
// The array belongs to the caller, who releases it with freedetail_ (or fifa).
#pragma once

#include <cstdint>

// The two circular arcs that draw the segment from a point to the next one.
struct ZQCIRCLES {
    int32_t is_valid;  // 1 when the arcs were found
    float xh, yh;      // junction of the two arcs
    float r1, xm1, ym1;  // first arc: signed radius (positive counter-clockwise), centre
    float r2, xm2, ym2;  // second arc
    float weglaenge1, weglaenge2;  // lengths of the two arcs
};

// One record per point, in point order (0-based).
struct ZQDETAIL {
    int16_t k;       // the point's label
    int16_t k_echt;  // the label that describes the point (a contour's first
                     // point takes the label of the contour's last point)
    float x, y;
    // Tangent data of the contour tangent computation: unit tangent (c, s),
    // working value g, direction (c0, s0) and length ds of the chord to the
    // next point.
    float c, s, g, c0, s0, ds;
    float s_ein, c_ein;  // unit direction arriving at the point
    float s_aus, c_aus;  // unit direction leaving the point
    float dphi;          // signed turn from arriving to leaving, -pi..pi
    int32_t is_inflec_pt;      // 1 at a curve point where the bending sense changes
    int32_t is_flat_curve_pt;  // 0, or the label (13, 15) the point takes when a
                               // flat stretch of curve next to it counts as a line
    ZQCIRCLES cir;             // arcs of the segment to the next point
    float weglaenge;           // length of the segment to the next point
};

extern "C" {

// Builds the records of the outline (point count by reference, 16-bit contour
// header, labels, coordinates).  Null when memory runs out or a contour of the
// header does not lie inside the points; the failure is printed on standard
// output.
ZQDETAIL *zqdetail_(int32_t *zqtotf, int16_t *khead, int16_t *k, float *x, float *y);

// Releases *pp when it is not null and clears it.
void freedetail_(ZQDETAIL **pp);

// Accessors for the numeric routines: 1-based point index, results by
// reference.  Nothing is written for a null array or an index below 1; the
// index must lie inside the records.
void getweglaengefortran_(ZQDETAIL **pp, int32_t *fortranindex, float *weglaenge);
void isinflecfortran_(ZQDETAIL **pp, int32_t *fortranindex, int32_t *isinflection);
void getdetailfortran_(ZQDETAIL **pp, int32_t *fortranindex, float *c, float *s, float *g,
                       float *c0, float *s0, float *ds, float *sein, float *cein, float *saus,
                       float *caus, float *wein, float *waus, float *dphi);

// Debugging listing of zqtot records on standard output.
void dumpdetail_(int32_t *zqtot, ZQDETAIL **pp);

}  // extern "C"
