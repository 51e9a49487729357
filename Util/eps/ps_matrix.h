// Matrices and coordinate transforms. A PostScript matrix is an array of six
// numbers a b c d tx ty; computing is done on 3x3 float matrices with the
// rows (a, c, tx), (b, d, ty), (0, 0, 1), applied to column vectors, so that
// applying A and then B is the product B x A. Sums run in extended
// precision and are rounded to float when stored.
#pragma once

#include "ps_item.h"

// Null for a usable matrix item; "typecheck" for no array or an element that
// is no number, "rangecheck" for a length other than 6. Integer elements
// become reals in place, also when a later element fails.
PS_Item *PS_Matrix_Check(PS_Environment *Environment, PS_Item *&Matrix);
// The 3x3 form of a checked matrix item; cells of elements that are no
// number stay as they were.
void PS_Matrix_Item_To_MTH_Matrix(PS_Item *Matrix_Item, MTH_3x3_Matrix &MTH_Matrix);
// Writes a 3x3 matrix into the real elements of a matrix item (checked
// first: " PS_MTH_Matrix_To_Matrix_Item Matrix invalid " and nothing written
// when the check fails).
void PS_MTH_Matrix_To_Matrix_Item(PS_Environment *Environment, const float (*MTH_Matrix)[3], PS_Item *&Matrix_Item);
// A new literal array of six new reals 1 0 0 1 0 0; null when refused.
PS_Item *PS_Create_Matrix_Item(PS_Environment *Environment);

// A point, and a distance (without the translation), through a matrix.
void PS_Transform(float &X, float &Y, const float (*Matrix)[3]);
void PS_Delta_Transform(float &DX, float &DY, const float (*Matrix)[3]);
// The same for number items, giving two new real items (null when refused).
void PS_Items_Transform(PS_Environment *Environment, PS_Item *X, PS_Item *Y, const float (*Matrix)[3], PS_Item *&Xt,
                        PS_Item *&Yt);
void PS_Items_Delta_Transform(PS_Environment *Environment, PS_Item *X, PS_Item *Y, const float (*Matrix)[3],
                              PS_Item *&Xt, PS_Item *&Yt);

// Makes Matrix the CTM of the current graphics state: its inverse is
// computed again and the user-space current point re-derived from the
// device point, which stays where it was.
void PS_Set_CTM(PS_Environment *Environment, const float (*Matrix)[3]);
// The rotation by an angle in degrees (counterclockwise), with pi taken as
// 3.141592654.
void PS_Rotation_Matrix(MTH_3x3_Matrix &M, float Angle);

PS_Item *PS_Function_matrix(PS_Environment *Environment);
PS_Item *PS_Function_initmatrix(PS_Environment *Environment);
PS_Item *PS_Function_identmatrix(PS_Environment *Environment);
PS_Item *PS_Function_defaultmatrix(PS_Environment *Environment);
PS_Item *PS_Function_currentmatrix(PS_Environment *Environment);
PS_Item *PS_Function_setmatrix(PS_Environment *Environment);
PS_Item *PS_Function_translate(PS_Environment *Environment);
PS_Item *PS_Function_scale(PS_Environment *Environment);
PS_Item *PS_Function_rotate(PS_Environment *Environment);
PS_Item *PS_Function_concat(PS_Environment *Environment);
PS_Item *PS_Function_concatmatrix(PS_Environment *Environment);
PS_Item *PS_Function_transform(PS_Environment *Environment);
PS_Item *PS_Function_dtransform(PS_Environment *Environment);
PS_Item *PS_Function_itransform(PS_Environment *Environment);
PS_Item *PS_Function_idtransform(PS_Environment *Environment);
PS_Item *PS_Function_invertmatrix(PS_Environment *Environment);
