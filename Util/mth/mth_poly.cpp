// Polynomials.
#include "mth_poly.h"

#include "vm_util.h"

namespace {

// Horner's scheme from the highest coefficient down: A = {1, 2, 3} at u = 2 runs 3, 8, 17.
template <typename T> T Value(const T *A, int32_t N, T u)
{
    if (!A || N < 0)
        return 0;
    T v = A[N];
    for (int32_t i = N - 1; i >= 0; --i)
        v = v * u + A[i];
    return v;
}

// Horner's scheme on the derivative's coefficients n A[n], formed on the fly. It stops at n = 1
// because A[0] drops out: {1, 2, 3} at u = 2 runs 6, 14.
template <typename T> T Value_dt(const T *A, int32_t N, T u)
{
    if (!A || N < 1)
        return 0;
    T g = static_cast<T>(N) * A[N];
    for (int32_t n = N - 1; n >= 1; --n)
        g = g * u + static_cast<T>(n) * A[n];
    return g;
}

template <typename T> void Scalar_Multiply(T *A, int32_t N, T u)
{
    if (!A)
        return;
    for (int32_t i = 0; i <= N; ++i)
        A[i] = A[i] * u;
}

// Coefficients up to the lower degree are summed, then at most one of the two tail loops copies
// the rest of the longer polynomial.
template <typename T> void Add(const T *P, int32_t GP, const T *Q, int32_t GQ, T *R)
{
    if (!P || !Q || !R)
        return;
    const int32_t low = GP < GQ ? GP : GQ;
    for (int32_t i = 0; i <= low; ++i)
        R[i] = P[i] + Q[i];
    for (int32_t i = low + 1; i <= GP; ++i)
        R[i] = P[i];
    for (int32_t i = low + 1; i <= GQ; ++i)
        R[i] = Q[i];
}

template <typename T> void Multiply(const T *P, int32_t GP, const T *Q, int32_t GQ, T *R)
{
    if (!P || !Q || !R || GP < 0 || GQ < 0)
        return;
    // Counted in 64 bits so that neither the sum of the degrees nor the byte size wraps before the
    // limit test; a product over the limit leaves R untouched.
    const int64_t n = static_cast<int64_t>(GP) + GQ + 1;
    if (n * static_cast<int64_t>(sizeof(T)) > INT32_MAX)
        return;
    // The products below are accumulated, so R must start at zero.
    VM_Clear(static_cast<int32_t>(n * static_cast<int64_t>(sizeof(T))), R);
    for (int32_t i = 0; i <= GP; ++i)
        for (int32_t j = 0; j <= GQ; ++j)
            R[i + j] += P[i] * Q[j];
}

template <typename T> void Substitute(const T *P, int32_t GP, const T *Q, int32_t GQ, T *R)
{
    if (!P || !Q || !R || GP < 0 || GQ < 0)
        return;
    R[0] = P[0];
    if (GP < 1)
        return;
    for (int32_t i = 0; i <= GQ; ++i)
        R[i] += P[1] * Q[i];
    if (GP < 2)
        return;
    // Both buffers are sized for the highest power, Q^GP, so they serve every round.
    const int64_t count = static_cast<int64_t>(GP) * GQ + 1;
    const int64_t bytes = count * static_cast<int64_t>(sizeof(T));
    if (bytes > INT32_MAX)
        return;
    T *g = nullptr, *previous = nullptr;
    VM_Get(bytes, g);
    VM_Get(bytes, previous);
    if (g && previous) {
        VM_Move(static_cast<int32_t>((GQ + 1) * static_cast<int64_t>(sizeof(T))), Q, g);
        // On entry to round I, g holds Q^(I-1), of degree (I-1) GQ; the round raises it to Q^I.
        for (int32_t I = 2; I <= GP; ++I) {
            const int32_t degree = (I - 1) * GQ;
            // Multiply clears its result before reading its factors, so the old power has to be
            // moved out of g first.
            VM_Move(static_cast<int32_t>((degree + 1) * static_cast<int64_t>(sizeof(T))), g, previous);
            Multiply(Q, GQ, previous, degree, g);
            for (int32_t j = 0; j <= I * GQ; ++j)
                R[j] += P[I] * g[j];
        }
    }
    // Each buffer is tested by itself, since one may have been obtained without the other.
    if (g)
        VM_Free(bytes, g);
    if (previous)
        VM_Free(bytes, previous);
}

} // namespace

// The overloads from here on only choose T; the null and degree checks sit in the templates, and
// the float forms also accumulate in float.
float MTH_Polynom_Value(float *const &A, int32_t N, float u) { return Value<float>(A, N, u); }
double MTH_Polynom_Value(double *const &A, int32_t N, double u) { return Value<double>(A, N, u); }
float MTH_Polynom_Value_dt(float *const &A, int32_t N, float u) { return Value_dt<float>(A, N, u); }
double MTH_Polynom_Value_dt(double *const &A, int32_t N, double u) { return Value_dt<double>(A, N, u); }
void MTH_Polynom_Scalar_Multiply(float *const &A, int32_t N, float u) { Scalar_Multiply<float>(A, N, u); }
void MTH_Polynom_Scalar_Multiply(double *const &A, int32_t N, double u) { Scalar_Multiply<double>(A, N, u); }
void MTH_Polynom_Add(float *const &P, int32_t Grad_P, float *const &Q, int32_t Grad_Q, float *const &R)
{
    Add<float>(P, Grad_P, Q, Grad_Q, R);
}
void MTH_Polynom_Add(double *const &P, int32_t Grad_P, double *const &Q, int32_t Grad_Q, double *const &R)
{
    Add<double>(P, Grad_P, Q, Grad_Q, R);
}
void MTH_Polynom_Multiply(float *const &P, int32_t Grad_P, float *const &Q, int32_t Grad_Q, float *const &R)
{
    Multiply<float>(P, Grad_P, Q, Grad_Q, R);
}
void MTH_Polynom_Multiply(double *const &P, int32_t Grad_P, double *const &Q, int32_t Grad_Q, double *const &R)
{
    Multiply<double>(P, Grad_P, Q, Grad_Q, R);
}
void MTH_Polynom_Substitute(float *const &P, int32_t Grad_P, float *const &Q, int32_t Grad_Q, float *const &R)
{
    Substitute<float>(P, Grad_P, Q, Grad_Q, R);
}
void MTH_Polynom_Substitute(double *const &P, int32_t Grad_P, double *const &Q, int32_t Grad_Q, double *const &R)
{
    Substitute<double>(P, Grad_P, Q, Grad_Q, R);
}
