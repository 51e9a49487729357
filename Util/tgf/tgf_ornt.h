// Orientation, vertex angles and circle geometry of line-and-arc contours:
// arc centres from chord and signed radius, the sense of rotation of closed
// LC and LCx contours and their reversal, orienting forests so that nesting
// levels alternate, turning angles at LC vertices and two direction tests of
// the ZQ-to-arc fitting. Angles in degrees use 3.141592654 for pi.
#pragma once

#include "tgf_model.h"

float TGF_Sign(float R);
double TGF_Sign_D(double R);

// Centre of the arc from P1 to P2 with signed radius R (R > 0: left of the
// chord, counter-clockwise minor arc); false for a chord of length 0. A chord
// longer than the diameter keeps its side in the float form and moves the
// centre to the other side in the double forms.
Boolean TGF_Circle_Middlepoint(float X1, float Y1, float X2, float Y2, float R, float &XM, float &YM);
Boolean TGF_Circle_Middlepoint_T(float X1, float Y1, float X2, float Y2, float R, float Min_Circ_Arc, float &XM,
                                 float &YM);
Boolean TGF_Circle_Middlepoint_D(double X1, double Y1, double X2, double Y2, double R, double &XM, double &YM);
Boolean TGF_Circle_Middlepoint_Height_D(double X1, double Y1, double X2, double Y2, double R, double &XM, double &YM,
                                        double &H);

TGF_Orientation_Type TGF_Get_Orientation_LC_Data(LC_Format_Decl *LC);
TGF_Orientation_Type TGF_Get_Orientation_LCx_Data(LCx_Format_Decl *LCx);
TGF_Orientation_Type TGF_Get_Orientation_Contour(TGF_Contour *Contour);
void TGF_Set_Orientation_Contour(TGF_Contour *Contour);
void TGF_Set_Orientation_Tree(TGF_Contour *Contour);
void TGF_Set_Orientation_Sign(TGF_Signet *Sign);
void TGF_Set_Orientation_Subtree(TGF_Contour *Contour);
void TGF_Invert_Orientation_LC_Data(LC_Format_Decl *&LC);
void TGF_Invert_Orientation_LCx_Data(LCx_Format_Decl *&LCx);
void TGF_Orient_Contour(TGF_Contour *Contour, TGF_Orientation_Type Orientation);
void TGF_Orient_Tree(TGF_Contour *Contour, TGF_Orientation_Type Orientation_Outer_Contour,
                     TGF_Orientation_Type Orientation_Inner_Contour);
void TGF_Orient_Sign(TGF_Signet *Sign, TGF_Orientation_Type Orientation_Outer_Contour,
                     TGF_Orientation_Type Orientation_Inner_Contour);
void TGF_Orient_Subtree(TGF_Contour *Contour, TGF_Orientation_Type Orientation_Outer_Contour,
                        TGF_Orientation_Type Orientation_Inner_Contour);

// Signed turning angle (-180..180 degrees) at LC's point; 0 when it cannot be
// formed.
float TGF_LC_Data_Angle(LC_Format_Decl *LS, LC_Format_Decl *LC);
// Unsigned angle (0..180 degrees) between the tangents at LC; 90 when it
// cannot be formed. ok1 and (XM1, YM1): the incoming arc's centre, or the
// chord's midpoint.
float TGF_Angle(LC_Format_Decl *LS, LC_Format_Decl *LC, Boolean &ok1, float &XM1, float &YM1, float Min_Circ_Arc);
void Get_Koordinaten(LC_Format_Decl *L, float &X, float &Y, float &RR);
void TGF_DRAZQS_D(double CS, double SS, double CI1, double SI1, double CI, double SI, double &S1, double &S2,
                  double &C1, double &C2, int32_t &L);
Boolean TGF_AUSGL_D(int32_t D, double S1, double S2, double S11, double S22, double &CI, double &SI);
