// Polynomials of degree N with coefficients A[0..N] (A[i] for u^i), in float
// and double. Arrays are passed as references to their pointers; a null
// array gives 0 or does nothing.
#pragma once

#include <cstdint>

float MTH_Polynom_Value(float *const &A, int32_t N, float u);
double MTH_Polynom_Value(double *const &A, int32_t N, double u);
// The derivative's value; a polynomial of degree 0 gives 0.
float MTH_Polynom_Value_dt(float *const &A, int32_t N, float u);
double MTH_Polynom_Value_dt(double *const &A, int32_t N, double u);
// A := u A in place.
void MTH_Polynom_Scalar_Multiply(float *const &A, int32_t N, float u);
void MTH_Polynom_Scalar_Multiply(double *const &A, int32_t N, double u);
// R := P + Q (max(Grad_P, Grad_Q) + 1 coefficients).
void MTH_Polynom_Add(float *const &P, int32_t Grad_P, float *const &Q, int32_t Grad_Q, float *const &R);
void MTH_Polynom_Add(double *const &P, int32_t Grad_P, double *const &Q, int32_t Grad_Q, double *const &R);
// R := P Q (Grad_P + Grad_Q + 1 coefficients, cleared first; R is neither P
// nor Q).
void MTH_Polynom_Multiply(float *const &P, int32_t Grad_P, float *const &Q, int32_t Grad_Q, float *const &R);
void MTH_Polynom_Multiply(double *const &P, int32_t Grad_P, double *const &Q, int32_t Grad_Q, double *const &R);
// R := P(Q(u)), degree Grad_P Grad_Q. Only R[0] is assigned: R[1..] must be
// zero on entry.
void MTH_Polynom_Substitute(float *const &P, int32_t Grad_P, float *const &Q, int32_t Grad_Q, float *const &R);
void MTH_Polynom_Substitute(double *const &P, int32_t Grad_P, double *const &Q, int32_t Grad_Q, double *const &R);
