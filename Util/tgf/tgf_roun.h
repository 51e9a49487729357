// Evaluation of LCx segments: the point and the tangent at a parameter
// (0 at the start, 1 at the end; an arc sweeps Te degrees in the direction of
// the sign of Rad) and the angle swept between two radius vectors.
#pragma once

#include "tgf_model.h"

void TGF_LCx_Value(const LCx_Format_Decl *LCx, double T, double &XC, double &YC);
void TGF_LCx_Value_Dt(const LCx_Format_Decl *LCx, double T, double &Xd, double &Yd);
// Degrees swept from vector 1 to vector 2 in the travel direction of an arc
// of signed radius R (0 to 360).
double TGF_LL_Angle(double X1, double Y1, double X2, double Y2, double R);
