// Evaluation of LCx segments: the point and the tangent at a parameter
// (0 at the start, 1 at the end; an arc sweeps Te degrees in the direction of
// the sign of Rad) and the angle swept between two radius vectors. Corner
// rounding of LCx contours.
#pragma once

#include "tgf_model.h"

void TGF_LCx_Value(const LCx_Format_Decl *LCx, double T, double &XC, double &YC);
void TGF_LCx_Value_Dt(const LCx_Format_Decl *LCx, double T, double &Xd, double &Yd);
// Degrees swept from vector 1 to vector 2 in the travel direction of an arc
// of signed radius R (0 to 360).
double TGF_LL_Angle(double X1, double Y1, double X2, double Y2, double R);

// Corner rounding. A junction whose direction turns by more than 2 degrees
// is a corner; a left turn is rounded with Outer_Rad (the centre on the
// left), a right turn with Inner_Rad; a radius 0 leaves those corners sharp.
// The circle touches the two pieces of the corner, or pieces beyond them
// over smooth joins (never across another corner); a corner without such a
// circle stays as it is. The rounding arcs come in pieces of about 15
// degrees. TGF_Round_Contour marks the corners of the source (Cusps) and
// returns a rounded copy in Rnd_Sign's zone (null for a null contour, one
// without records, or one not of the LCx kind).
TGF_Contour *TGF_Round_Contour(TGF_Signet *Rnd_Sign, TGF_Contour *LCx_Contour, float Inner_Rad, float Outer_Rad);
// Rounds, in Rnd_Contour (an unchanged copy of LCx_Contour), the corners
// whose second record has Rnd_Flag set.
void TGF_Round_Contour_Selected(TGF_Signet *Rnd_Sign, TGF_Contour *Rnd_Contour, TGF_Contour *LCx_Contour,
                                float Inner_Rad, float Outer_Rad);
// The contour, its inner contours and (tree form) the following ones.
TGF_Contour *TGF_Round_Tree(TGF_Signet *Rnd_Sign, TGF_Contour *LCx_Contour, float Inner_Rad, float Outer_Rad);
TGF_Contour *TGF_Round_Subtree(TGF_Signet *Rnd_Sign, TGF_Contour *LCx_Contour, float Inner_Rad, float Outer_Rad);
// A new signet of the same name and metrics with the rounded forest.
TGF_Signet *TGF_Round_Sign(TGF_Signet *LCx_Sign, float Inner_Rad, float Outer_Rad);
// The corner whose first record ends within 0.1 of (X, Y); false when that
// junction is smooth or nothing ends there.
Boolean TGF_Round_Locate_LCx_Segments(TGF_Contour *LCx_Contour, double X, double Y, LCx_Format_Decl *&LCx1,
                                      LCx_Format_Decl *&LCx2);
// The rounding circle of the corner between LCx1 and LCx2 (its centre and
// its touching points), nothing changed.
Boolean TGF_Round_Interactive(TGF_Contour *LCx_Contour, LCx_Format_Decl *LCx1, LCx_Format_Decl *LCx2, float Radius,
                              double &Cx, double &Cy, double &Bx1, double &By1, double &Bx2, double &By2);
