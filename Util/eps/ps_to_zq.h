// The ZQ painting converter and the approximation of arcs and cubic curves
// by ZQ points: points on the curve about every 30 degrees of turning,
// short sustain points next to corners and inflexions, and the kind of each
// segment's end point decided by the segment that follows. The hooks and the
// subpath machinery are those of the Bezier converter (ps_to_be.h) with the
// ZQ converter's own state.
#pragma once

#include <cstdint>

#include "ps_to_be.h"

// The ZQ converter's record.
PS_Converter &PS_ZQ_Converter();

PS_Item *PS_To_ZQ_Color_Stroke(PS_Environment *Environment);
PS_Item *PS_To_ZQ_Color_Fill(PS_Environment *Environment);
PS_Item *PS_To_ZQ_Color_Eofill(PS_Environment *Environment);
PS_Item *PS_To_ZQ_Stroke(PS_Environment *Environment);
PS_Item *PS_To_ZQ_Fill(PS_Environment *Environment);
PS_Item *PS_To_ZQ_Eofill(PS_Environment *Environment);
// The union and line-width members (as those of ps_to_be.h).
PS_Item *PS_To_ZQ_Color_Stroke_LW(PS_Environment *Environment);
PS_Item *PS_To_ZQ_Color_Stroke_Union(PS_Environment *Environment);
PS_Item *PS_To_ZQ_Color_Fill_Union(PS_Environment *Environment);
PS_Item *PS_To_ZQ_Color_Eofill_Union(PS_Environment *Environment);
PS_Item *PS_To_ZQ_Color_Stroke_Union_LW(PS_Environment *Environment);
PS_Item *PS_To_ZQ_Stroke_LW(PS_Environment *Environment);
PS_Item *PS_To_ZQ_Stroke_Union(PS_Environment *Environment);
PS_Item *PS_To_ZQ_Fill_Union(PS_Environment *Environment);
PS_Item *PS_To_ZQ_Eofill_Union(PS_Environment *Environment);
PS_Item *PS_To_ZQ_Stroke_Union_LW(PS_Environment *Environment);
void PS_Contour_To_ZQ_Contour(PS_Environment *Environment, PS_Segment *PS_Contour, TGF_Signet *Postscript_Sign,
                              TGF_Contour *&Postscript_Contour);
void PS_To_ZQ_Data(TGF_Signet *ZQ_Signet, TGF_Contour *ZQ_Contour, ZQ_Type Point_Type, float X, float Y);
void PS_Remove_ZQ_Point(TGF_Signet *Sign, TGF_Contour *Contour, int32_t Index);
// The environment's single signet, taken over by the caller (cleared there).
TGF_Signet *PS_Get_Postscript_Sign(PS_Environment *Environment);

// Arc: inner points every at most 30.003 degrees, sustain points a tenth of
// a step from a corner; the end point's kind by PS_Circle_Sustain.
void PS_Circle_To_ZQ_Data(PS_Converter &C, TGF_Signet *ZQ_Signet, TGF_Contour *ZQ_Contour, PS_Segment *PS_Contour,
                          double &PS_Curr_Xt, double &PS_Curr_Yt);
// Whether a sustain point goes before the arc's end (Xe, Ye) with end
// direction (Xt, Yt), and the end point's kind, by the segment after it.
Boolean PS_Circle_Sustain(PS_Converter &C, TGF_Signet *Postscript_Sign, TGF_Contour *Postscript_Contour,
                          PS_Segment *PS_Contour, double Xe, double Ye, double Xt, double Yt, Boolean Curr_CCW,
                          ZQ_Type &U_Point_Type);
// The angle (degrees) at parameter t of the arc from Phi1 to Phi2.
double Circle_Parameter(double Phi1, double Phi2, Boolean CCW, double t);

// Curve: points every at most 30 degrees of turning or 0.3 in parameter,
// the inflexion placed, the end point's kind by PS_Curve_Sustain.
void PS_Curve_To_ZQ_Data(PS_Converter &C, TGF_Signet *ZQ_Signet, TGF_Contour *ZQ_Contour, PS_Segment *PS_Contour,
                         double &PS_Curr_Xt, double &PS_Curr_Yt);
// Places curve points for Ta..Te; Tc the parameter of the last one (Ta when none).
void PS_Curve_To_ZQ_Points(PS_Converter &C, TGF_Signet *ZQ_Signet, TGF_Contour *ZQ_Contour, const double *Px,
                           const double *Py, double Ta, double Te, double &Tc);
Boolean PS_Curve_Sustain(PS_Converter &C, TGF_Signet *Postscript_Sign, TGF_Contour *Postscript_Contour,
                         PS_Segment *PS_Contour, double Xt, double Yt, const double *Px, const double *Py,
                         ZQ_Type &U_Point_Type);
// An inflexion strictly inside 0..1, its parameter in T.
Boolean PS_Curve_Inflexionpoint(const double *Px, const double *Py, double &T);
// The parameter in (ta, te) where the curve runs in direction N, and the point.
Boolean PS_Curve_Direction_Point(const double *Px, const double *Py, double Nx, double Ny, double ta, double te,
                                 double &Tc, double &xb, double &yb);
int32_t Polynom_Curvature(const double *Px, const double *Py, double T);
Boolean PS_Circle_Curve_Inflexionpoint(double R1, double R2, double R3, double R4, const double *Px,
                                       const double *Py, double T);
int32_t PS_Radius_Sign(double R);
double PS_Cubic_Value(const double *a, double t);
double PS_Cubic_Value_Dt(const double *a, double t);
double PS_Cubic_Value_Dt_Dt(const double *a, double t);
Boolean PS_Curve_To_Line();
// Start direction P'(0) (P'(1e-5) when zero) and end direction P'(1)
// (P'(0.99999) when zero) of a curve's power polynomials.
void PS_Curve_Directions(const double *Px, const double *Py, double &Sx, double &Sy, double &Tx, double &Ty);
