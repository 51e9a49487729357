// B-splines and piecewise polynomials after de Boor's INTERV, BSPLVB,
// BVALUE, BSPLPP and PPVALU, indices from 0, work arrays from the default
// zone per call. Float forms compute in single precision throughout.
//
// A B-spline of order k with n coefficients has n + k knots T[0..n+k-1] and
// the basic interval [T[k-1], T[n]]. A pp form of l pieces of order k has
// breakpoints BreakP[0..l]; Coeff[m*l + i] is the m-th derivative of piece i
// at its left breakpoint.
#pragma once

#include <cstdint>

// Interval search in xt[0..lxt]: xt[left] <= x < xt[left + 1] (mflag 0); x
// below xt[0] gives mflag -1, x at or beyond xt[lxt] left = lxt - 1 and mflag
// 1. Fewer than two values (lxt < 1): left 0, mflag -1, nothing read.
void MTH_Interv(const float *xt, int32_t lxt, float x, int32_t &left, int32_t &mflag);
void MTH_Interv(const double *xt, int32_t lxt, double x, int32_t &left, int32_t &mflag);
// Bisection in xt[0..lxt-1]: the largest left with xt[left] <= x (mflag 0);
// below xt[0] left 1 and mflag -1; beyond xt[lxt-1] left lxt - 1 and mflag 1.
// lxt < 1: left 0, mflag -1, nothing read.
void MTH_Interv_2(const float *xt, int32_t lxt, float x, int32_t &left, int32_t &mflag);
void MTH_Interv_2(const double *xt, int32_t lxt, double x, int32_t &left, int32_t &mflag);

// The JDERIV-th derivative at X of a pp form of L pieces of order K; 0 for
// JDERIV >= K, JDERIV < 0 or L < 1.
float MTH_PPValue(const float *BreakP, const float *Coeff, int32_t L, int32_t K, float X, int32_t JDERIV);
double MTH_PPValue(const double *BreakP, const double *Coeff, int32_t L, int32_t K, double X, int32_t JDERIV);

// The Jhigh B-splines of order Jhigh that can be nonzero at X, for
// T[Left] <= X < T[Left + 1], into Biatx[0..Jhigh-1]. Index is not used.
void MTH_BSPLVB(const float *T, int32_t Jhigh, int32_t Index, float X, int32_t Left, float *Biatx);
void MTH_BSPLVB(const double *T, int32_t Jhigh, int32_t Index, double X, int32_t Left, double *Biatx);

// The jderiv-th derivative at x of the B-spline. Outside the knots the first
// or last coefficient. In the edge knot intervals, where fewer than k
// coefficients exist, the missing ones count as 0 and the end knots repeat.
float MTH_BValue(const float *T, const float *BCoeff, int32_t n, int32_t k, float x, int32_t jderiv);
double MTH_BValue(const double *T, const double *BCoeff, int32_t n, int32_t k, double x, int32_t jderiv);

// The pp form of a B-spline: l pieces (one per knot interval of positive
// length in the basic interval), BreakP (l + 1 values) and Coeff (k * l
// values, null for l = 0) new in VM_Zone, the caller's. k < 1 or sizes beyond
// 32 bits: null outputs and l = 0.
void MTH_BSPLPP(const float *T, const float *BCoeff, int32_t n, int32_t k, float *&BreakP, float *&Coeff,
                int32_t &l, uint32_t VM_Zone);
void MTH_BSPLPP(const double *T, const double *BCoeff, int32_t n, int32_t k, double *&BreakP, double *&Coeff,
                int32_t &l, uint32_t VM_Zone);
// The same for the x and y coefficients of a plane curve on one knot
// sequence (Coeffx and Coeffy both k * l values).
void MTH_BSPLPP_2D(const float *T, const float *BCoeffx, const float *BCoeffy, int32_t n, int32_t k,
                   float *&BreakP, float *&Coeffx, float *&Coeffy, int32_t &l, uint32_t VM_Zone);
