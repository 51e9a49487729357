// Small matrices in single and double precision: 3 x 3 for plane
// transformations in homogeneous coordinates, 4 x 4 for space. Stored row by
// row (M[r][c]), applied to column vectors, translation in the last column.
// A matrix that is read is passed as a pointer to its rows, one that is
// written as a reference. Angles are in radians.
#pragma once

#include "boolean.h"

typedef float MTH_3x3_Matrix[3][3];
typedef float MTH_4x4_Matrix[4][4];
typedef double MTH_3x3_Matrix_D[3][3];
typedef double MTH_4x4_Matrix_D[4][4];
typedef float MTH_Vector_3[3];
typedef float MTH_Vector_4[4];
typedef double MTH_Vector_3_D[3];
typedef double MTH_Vector_4_D[4];

extern const MTH_3x3_Matrix MTH_3x3_Unit_Matrix;
extern const MTH_4x4_Matrix MTH_4x4_Unit_Matrix;
extern const MTH_3x3_Matrix_D MTH_3x3_Unit_Matrix_D;
extern const MTH_4x4_Matrix_D MTH_4x4_Unit_Matrix_D;

void MTH_Matrix_Init(MTH_3x3_Matrix &M);
void MTH_Matrix_Init(MTH_4x4_Matrix &M);
void MTH_Matrix_Init(MTH_3x3_Matrix_D &M);
void MTH_Matrix_Init(MTH_4x4_Matrix_D &M);

// C := A B for a column vector B (C must not be B).
void MTH_Matrix_Value(const float (*A)[3], const float *B, MTH_Vector_3 &C);
void MTH_Matrix_Value(const float (*A)[4], const float *B, MTH_Vector_4 &C);
void MTH_Matrix_Value(const double (*A)[3], const double *B, MTH_Vector_3_D &C);
void MTH_Matrix_Value(const double (*A)[4], const double *B, MTH_Vector_4_D &C);
void MTH_Matrix_Value(const float (*A)[3], float Xp, float Yp, float Zp, float &X, float &Y, float &Z);
void MTH_Matrix_Value(const double (*A)[3], double Xp, double Yp, double Zp, double &X, double &Y, double &Z);
void MTH_Matrix_Value(const float (*A)[4], float Xp, float Yp, float Zp, float Wp, float &X, float &Y, float &Z,
                      float &W);
void MTH_Matrix_Value(const double (*A)[4], double Xp, double Yp, double Zp, double Wp, double &X, double &Y,
                      double &Z, double &W);

// C := A B; the inputs are copied first, so C may be A or B. The float forms
// accumulate in double and store floats.
void MTH_Matrix_Multiply(const float (*A)[3], const float (*B)[3], MTH_3x3_Matrix &C);
void MTH_Matrix_Multiply_3(const float (*A)[3], const float (*B)[3], MTH_3x3_Matrix &C);
void MTH_Matrix_Multiply(const float (*A)[4], const float (*B)[4], MTH_4x4_Matrix &C);
void MTH_Matrix_Multiply(const double (*A)[3], const double (*B)[3], MTH_3x3_Matrix_D &C);
void MTH_Matrix_Multiply(const double (*A)[4], const double (*B)[4], MTH_4x4_Matrix_D &C);

void MTH_Matrix_Transpose(MTH_3x3_Matrix &M);
void MTH_Matrix_Transpose(MTH_4x4_Matrix &M);
void MTH_Matrix_Transpose(MTH_3x3_Matrix_D &M);
void MTH_Matrix_Transpose(MTH_4x4_Matrix_D &M);

// R := C A element by element (the 4 x 4 double form writes a float matrix).
void MTH_Matrix_Scalar_Multiply(const float (*A)[3], float C, MTH_3x3_Matrix &R);
void MTH_Matrix_Scalar_Multiply(const float (*A)[4], float C, MTH_4x4_Matrix &R);
void MTH_Matrix_Scalar_Multiply(const double (*A)[3], double C, MTH_3x3_Matrix_D &R);
void MTH_Matrix_Scalar_Multiply(const double (*A)[4], double C, MTH_4x4_Matrix &R);

// Inverses; InvA may be A. 3 x 3: the adjugate divided by the determinant;
// a determinant below 1e-7 (float) or 1e-15 (double) leaves the undivided
// adjugate. 4 x 4: the negated adjugate divided by the negated determinant;
// below the same limits the negated adjugate stays.
void MTH_Matrix_Inverse_3(const float (*A)[3], MTH_3x3_Matrix &InvA);
void MTH_Matrix_Inverse_3(const double (*A)[3], MTH_3x3_Matrix_D &InvA);
void MTH_Matrix_Inverse_4(const float (*A)[4], MTH_4x4_Matrix &InvA);
void MTH_Matrix_Inverse(const double (*A)[4], MTH_4x4_Matrix_D &InvA);

// The unit matrix with the factors on the diagonal (factors not given 1).
void MTH_Matrix_Set_Scale(MTH_4x4_Matrix &M, float X, float Y, float Z, float W);
void MTH_Matrix_Set_Scale(MTH_4x4_Matrix &M, float X, float Y, float Z);
void MTH_Matrix_Set_Scale(MTH_4x4_Matrix &M, float X, float Y);
void MTH_Matrix_Set_Scale(MTH_4x4_Matrix &M, float X);
void MTH_Matrix_Set_Scale(MTH_3x3_Matrix &M, float X, float Y, float Z);
void MTH_Matrix_Set_Scale(MTH_3x3_Matrix &M, float X, float Y);
void MTH_Matrix_Set_Scale(MTH_3x3_Matrix &M, float X);
void MTH_Matrix_Set_Scale(MTH_4x4_Matrix_D &M, double X, double Y, double Z, double W);
void MTH_Matrix_Set_Scale(MTH_4x4_Matrix_D &M, double X, double Y, double Z);
void MTH_Matrix_Set_Scale(MTH_4x4_Matrix_D &M, double X, double Y);
void MTH_Matrix_Set_Scale(MTH_4x4_Matrix_D &M, double X);
void MTH_Matrix_Set_Scale(MTH_3x3_Matrix_D &M, double X, double Y, double Z);
void MTH_Matrix_Set_Scale(MTH_3x3_Matrix_D &M, double X, double Y);
void MTH_Matrix_Set_Scale(MTH_3x3_Matrix_D &M, double X);

// The unit matrix with the values in the last column; a value for the last
// row replaces the homogeneous 1.
void MTH_Matrix_Set_Translate(MTH_4x4_Matrix &M, float X, float Y, float Z, float W);
void MTH_Matrix_Set_Translate(MTH_4x4_Matrix &M, float X, float Y, float Z);
void MTH_Matrix_Set_Translate(MTH_4x4_Matrix &M, float X, float Y);
void MTH_Matrix_Set_Translate(MTH_4x4_Matrix &M, float X);
void MTH_Matrix_Set_Translate(MTH_3x3_Matrix &M, float X, float Y, float Z);
void MTH_Matrix_Set_Translate(MTH_3x3_Matrix &M, float X, float Y);
void MTH_Matrix_Set_Translate(MTH_3x3_Matrix &M, float X);
void MTH_Matrix_Set_Translate(MTH_4x4_Matrix_D &M, double X, double Y, double Z, double W);
void MTH_Matrix_Set_Translate(MTH_4x4_Matrix_D &M, double X, double Y, double Z);
void MTH_Matrix_Set_Translate(MTH_4x4_Matrix_D &M, double X, double Y);
void MTH_Matrix_Set_Translate(MTH_4x4_Matrix_D &M, double X);
void MTH_Matrix_Set_Translate(MTH_3x3_Matrix_D &M, double X, double Y, double Z);
void MTH_Matrix_Set_Translate(MTH_3x3_Matrix_D &M, double X, double Y);
void MTH_Matrix_Set_Translate(MTH_3x3_Matrix_D &M, double X);

// The unit matrix with M[0][1] = tan(Angle): x slanted by Angle per unit of y.
void MTH_Matrix_Set_Italic(MTH_3x3_Matrix &M, float Angle);
void MTH_Matrix_Set_Italic(MTH_4x4_Matrix &M, float Angle);
void MTH_Matrix_Set_Italic(MTH_3x3_Matrix_D &M, double Angle);
void MTH_Matrix_Set_Italic(MTH_4x4_Matrix_D &M, double Angle);

// The unit matrix with M[0][0] = M[1][1] = cos, M[0][1] = sin, M[1][0] = -sin
// (computed in double).
void MTH_Matrix_Rotate(MTH_3x3_Matrix &M, float Angle);
void MTH_Matrix_Rotate(MTH_4x4_Matrix &M, float Angle);
void MTH_Matrix_Rotate(MTH_3x3_Matrix_D &M, double Angle);
void MTH_Matrix_Rotate(MTH_4x4_Matrix_D &M, double Angle);

// Debug dumps through the output sink.
void MTH_Vector_Dump(const float *A);
void MTH_Vector_Dump(const double *A);
void MTH_Vector_Dump_4(const float *A);
void MTH_Vector_Dump_4(const double *A);
void MTH_Matrix_Dump(const float (*A)[3]);
void MTH_Matrix_Dump(const float (*A)[4]);
void MTH_Matrix_Dump(const double (*A)[3]);
void MTH_Matrix_Dump(const double (*A)[4]);

// Bit-for-bit equality (+0.0 and -0.0 differ).
Boolean Compare_Float_Array(const float *a, const float *b, int n);
Boolean Compare_Double_Array(const double *a, const double *b, int n);
Boolean MTH_Matrix_Equal(const float (*M1)[3], const float (*M2)[3]);
Boolean MTH_Matrix_Equal(const float (*M1)[4], const float (*M2)[4]);
Boolean MTH_Matrix_Equal(const double (*M1)[3], const double (*M2)[3]);
Boolean MTH_Matrix_Equal(const double (*M1)[4], const double (*M2)[4]);
