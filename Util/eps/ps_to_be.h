// The Bezier painting converter: hooks that replace "stroke", "fill" and
// "eofill" and turn the current path, subpath by subpath, into ZQ-format
// contours whose point kinds carry a cubic Bezier outline (start point,
// corner points, the two control points of every curve as curve points,
// smooth points as tangent points), collected in one signet per paint
// colour or in the environment's single signet, nested by containment.
//
// The machinery is shared with the ZQ converter (ps_to_zq.h), which differs
// in how curves and arcs become points: a converter record holds the state
// of one converter (each has its own) and its curve and arc conversions.
#pragma once

#include <cstdint>

#include "ps_item.h"
#include "ps_path.h"
#include "ps_pathquery.h"
#include "tgf_model.h"

struct PS_Converter;
// Appends the points of one curve or arc segment (the contour's last point
// is where it starts) and updates the current tangent.
typedef void (*PS_Segment_Conversion)(PS_Converter &C, TGF_Signet *Sign, TGF_Contour *Contour,
                                      PS_Segment *Segment, double &Curr_Xt, double &Curr_Yt);

struct PS_Converter {
    const char *Name;            // of the temporary and the single signet
    PS_Segment_Conversion Curve; // curve segments
    PS_Segment_Conversion Arc;   // arc segments
    // The on-curve end of a curve or arc takes its kind from the segment that
    // follows (the line, curve, arc and closepath rules relabel it).
    Boolean Relabel_Ends;
    // State of the contour being built.
    double Start_Xt, Start_Yt; // direction leaving the start point; (0, 0) until set
    Boolean Remove;            // a sustain point after the start point may go again
    Boolean Curve_End;         // the last point ends a curve or arc
    // Set once a vector of absurd size was met; never cleared.
    Boolean PS_Angle_Error;
    // Points collected by the colour hooks since the limit was set, and the
    // most they may collect (0: no limit). A painting that would go past it
    // collects nothing more and stops the run ("limitcheck").
    int64_t Collected_Points;
    int64_t Point_Limit;
    Boolean Limit_Reached;
};

// The Bezier converter's record.
PS_Converter &PS_BE_Converter();

// Hooks: each converts the current path (when there is one), clears it and
// returns null. The colour members collect into the signet of the current
// colour, the others into Postscript_Sign (one tree per painting, contours
// tagged with the packed colour). Fill and even-odd fill are the stroke but
// for the Bezier colour members: their region by their rule (Util/eps/
// ps_region), cut to the clip, joins the colour's region; in white (the
// page's colour) it is taken out of every colour's region instead.
PS_Item *PS_To_BE_Color_Stroke(PS_Environment *Environment);
PS_Item *PS_To_BE_Color_Fill(PS_Environment *Environment);
PS_Item *PS_To_BE_Color_Eofill(PS_Environment *Environment);
PS_Item *PS_To_BE_Stroke(PS_Environment *Environment);
PS_Item *PS_To_BE_Fill(PS_Environment *Environment);
PS_Item *PS_To_BE_Eofill(PS_Environment *Environment);

// The union and line-width members. PS_To_BE_Color_Stroke_LW is the EPS
// import's stroke: the region its pen paints (width, caps, joins, mitre
// limit, dashes; a stroke of width 0 its path), cut to the clip and joined
// to (in white: taken out of) the colours' regions as a fill's is, ZQ
// contours of Bezier kinds. The others, installed by nothing, each collect
// as the member above of its kind does, with: _LW the stroke outline of each
// subpath (its line width, caps, joins and mitre limit; the path itself at
// width 0) in place of the path; _Union the combination by union (with the
// colour signet's forest, or the single signet's contours, converted back to
// ZQ points there). The single-signet line-width member orients its tree
// (outer contours clockwise) and converts it back to ZQ points. All but the
// fill unions set the test mode after an angle error.
PS_Item *PS_To_BE_Color_Stroke_LW(PS_Environment *Environment);
PS_Item *PS_To_BE_Color_Stroke_Union(PS_Environment *Environment);
PS_Item *PS_To_BE_Color_Fill_Union(PS_Environment *Environment);
PS_Item *PS_To_BE_Color_Eofill_Union(PS_Environment *Environment);
PS_Item *PS_To_BE_Color_Stroke_Union_LW(PS_Environment *Environment);
PS_Item *PS_To_BE_Stroke_LW(PS_Environment *Environment);
PS_Item *PS_To_BE_Stroke_Union(PS_Environment *Environment);
PS_Item *PS_To_BE_Fill_Union(PS_Environment *Environment);
PS_Item *PS_To_BE_Eofill_Union(PS_Environment *Environment);
PS_Item *PS_To_BE_Stroke_Union_LW(PS_Environment *Environment);

// The colour signet of the current colour (packed R + 256 G + 65536 B of
// 8-bit components), appended to Postscript_Color_Signs when missing.
TGF_Signet *Get_Color_Sign(PS_Environment *Environment);
// Nests the tree into the signet's forest and updates its bounds.
void Color_Insert_Stroke(TGF_Signet *Sign, TGF_Contour *Postscript_Tree);
// Unites the tree with the signet's forest (both disposed; the result, LC
// contours, becomes the forest) and updates its bounds and metrics.
void Color_Insert_Union(TGF_Signet *Sign, TGF_Contour *Postscript_Tree);

// One subpath (from its move segment) as a new contour, null when it gives
// fewer than two points; zero-length lines and curves are unlinked from
// the path and deleted first.
void PS_Contour_To_BE_Contour(PS_Environment *Environment, PS_Segment *PS_Contour, TGF_Signet *Postscript_Sign,
                              TGF_Contour *&Postscript_Contour);
// Appends a point: the first is a start point; a corner or tangent point in
// line (within 2 degrees) with the two before replaces the last one.
void PS_To_BE_Data(TGF_Signet *ZQ_Signet, TGF_Contour *ZQ_Contour, ZQ_Type Point_Type, float X, float Y);
// The curve as two control points and its on-curve end.
void PS_Curve_To_BE_Data(PS_Converter &C, TGF_Signet *ZQ_Signet, TGF_Contour *ZQ_Contour, PS_Segment *PS_Contour,
                         double &PS_Curr_Xt, double &PS_Curr_Yt);
// The arc as cubic pieces of at most 90 degrees through its matrix.
void PS_Circle_To_BE_Data(PS_Converter &C, TGF_Signet *ZQ_Signet, TGF_Contour *ZQ_Contour, PS_Segment *PS_Contour,
                          double &PS_Curr_Xt, double &PS_Curr_Yt);
// Removes point Index (1-based); a closed contour keeps its closing copy.
void PS_Remove_BE_Point(TGF_Signet *Sign, TGF_Contour *Contour, int32_t Index);
// Directions within 10 degrees (a zero vector is tangent to everything).
Boolean PS_Tangent_Point(double Xd1, double Yd1, double Xd2, double Yd2);
// The angle between two directions in degrees (0 to 180).
double PS_Angle(double Xd1, double Yd1, double Xd2, double Yd2);
// The point of a segment at parameter t (a move: of the segment after it).
void PS_Segment_Value(PS_Segment *Segment, double t, double &Xp, double &Yp);

// Shared by the converters.
PS_Item *PS_Converter_Paint(PS_Environment *Environment, PS_Converter &C, bool By_Color);
// The union and line-width members: Stroke the stroke outline in place of
// the path, Union the combination by union, Test_Flag the test mode after
// an angle error.
PS_Item *PS_Converter_Paint_Combined(PS_Environment *Environment, PS_Converter &C, bool By_Color, bool Stroke,
                                     bool Union, bool Test_Flag);
void PS_Converter_Contour(PS_Environment *Environment, PS_Converter &C, PS_Segment *PS_Contour,
                          TGF_Signet *Postscript_Sign, TGF_Contour *&Postscript_Contour);
double PS_Converter_Angle(PS_Converter &C, double Xd1, double Yd1, double Xd2, double Yd2);
Boolean PS_Converter_Tangent(PS_Converter &C, double Xd1, double Yd1, double Xd2, double Yd2);
// Points coincide when each coordinate differs by at most (|reference| + 1) 1e-5.
bool PS_Points_Coincide(double X, double Y, double Xr, double Yr);
// The end point of a segment (a closepath: the subpath's move point, given).
void PS_Segment_End(PS_Segment *Segment, double Move_X, double Move_Y, double &X, double &Y);
// The append and removal rules on a converter's contour being built.
void PS_Converter_Append(PS_Converter &C, TGF_Signet *Sign, TGF_Contour *Contour, ZQ_Type Kind, double X, double Y);
void PS_Converter_Remove(TGF_Signet *Sign, TGF_Contour *Contour, int32_t Index);
// Sets the colour hooks' point limit and starts counting again (a new run:
// the angle error is cleared too).
void PS_Converter_Set_Limit(PS_Converter &C, int64_t Point_Limit);
// The arc's direction of travel at angle Phi (degrees); its point there is
// PS_Arc_Point (ps_pathquery.h).
void PS_Arc_Tangent(const PS_Segment *Arc, double Phi, double &Xt, double &Yt);
// The arc's sweep: End made to lie on the side its direction runs to.
double PS_Arc_End_Angle(const PS_Segment *Arc);
