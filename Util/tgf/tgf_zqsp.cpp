// Chord-length cubic spline tangents of ZQ runs.
#include "tgf_zqsp.h"

#include <cmath>
#include <initializer_list>

#include "vm_util.h"

namespace {

struct Vec2 {
    double x, y;
};

// The chord from point I to point I + 1: a = 1 / length and r = 3 delta /
// length^2; a chord of (nearly) no length counts as a unit chord along +x.
void Secant(const ZQ_Format_Point *ZQ, int32_t I, double &A, Vec2 &R)
{
    const double dx = static_cast<double>(ZQ[I].X) - ZQ[I - 1].X, dy = static_cast<double>(ZQ[I].Y) - ZQ[I - 1].Y;
    const double d2 = dx * dx + dy * dy;
    if (d2 <= 1e-12) {
        A = 1;
        R = {3, 0};
        return;
    }
    A = 1 / std::sqrt(d2);
    R = {3 * dx / d2, 3 * dy / d2};
}

Vec2 Unit_Chord(const ZQ_Format_Point &P, const ZQ_Format_Point &Q)
{
    const double dx = static_cast<double>(Q.X) - P.X, dy = static_cast<double>(Q.Y) - P.Y;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d <= 1e-6)
        return {1, 0};
    return {dx / d, dy / d};
}

// Direction of the chord arriving at point I (for I = 1: from N - 1 to N).
Vec2 Secant_L(const ZQ_Format_Point *ZQ, int32_t I, int32_t N)
{
    return I > 1 ? Unit_Chord(ZQ[I - 2], ZQ[I - 1]) : Unit_Chord(ZQ[N - 2], ZQ[N - 1]);
}

// Direction of the chord leaving point I (for I = N: from 1 to 2).
Vec2 Secant_R(const ZQ_Format_Point *ZQ, int32_t I, int32_t N)
{
    return I < N ? Unit_Chord(ZQ[I - 1], ZQ[I]) : Unit_Chord(ZQ[0], ZQ[1]);
}

void Store_Unit(double *C, double *S, int32_t I)
{
    const double l = std::sqrt(C[I] * C[I] + S[I] * S[I]);
    if (l > 0) {
        C[I] /= l;
        S[I] /= l;
    }
}

// The open tridiagonal system of the run I..J, by elimination and back
// substitution; a prescribed end is a row of its own (1 on the diagonal).
void Solve_Open(const ZQ_Format_Point *ZQ, int32_t I, int32_t J, int32_t N, double *C, double *S, const Vec2 *Start,
                const Vec2 *End)
{
    double *w = nullptr; // super-diagonal factors, element i - 1 for point i
    VM_Get(static_cast<int64_t>(N) * static_cast<int64_t>(sizeof(double)), w, 0);
    if (!w)
        return;
    double a_prev = 0, a = 0;
    Vec2 r_prev{0, 0}, r{0, 0};
    Secant(ZQ, I, a, r);
    if (Start) {
        w[I - 1] = 0;
        C[I] = Start->x;
        S[I] = Start->y;
    } else {
        w[I - 1] = 0.5;
        C[I] = r.x / (2 * a);
        S[I] = r.y / (2 * a);
    }
    for (int32_t i = I + 1; i <= J; ++i) {
        a_prev = a;
        r_prev = r;
        double sub, diag, sup, bx, by;
        if (i < J) {
            Secant(ZQ, i, a, r);
            sub = a_prev;
            diag = 2 * (a_prev + a);
            sup = a;
            bx = r_prev.x + r.x;
            by = r_prev.y + r.y;
        } else if (End) {
            sub = 0;
            diag = 1;
            sup = 0;
            bx = End->x;
            by = End->y;
        } else {
            sub = a_prev;
            diag = 2 * a_prev;
            sup = 0;
            bx = r_prev.x;
            by = r_prev.y;
        }
        const double denom = diag - sub * w[i - 2];
        const double inv = denom != 0 ? 1 / denom : 0;
        w[i - 1] = sup * inv;
        C[i] = (bx - sub * C[i - 1]) * inv;
        S[i] = (by - sub * S[i - 1]) * inv;
    }
    for (int32_t i = J - 1; i >= I; --i) {
        C[i] -= w[i - 1] * C[i + 1];
        S[i] -= w[i - 1] * S[i + 1];
    }
    VM_Free(static_cast<int64_t>(N) * static_cast<int64_t>(sizeof(double)), w, 0);
    for (int32_t i = I; i <= J; ++i)
        if (!(Start && i == I) && !(End && i == J))
            Store_Unit(C, S, i);
}

double Clamp_Factor(double F) { return F > 1e15 ? 1e15 : (F < -1e15 ? -1e15 : F); }

double Inverse_Pivot(double P) { return P > 0 ? 1 / std::sqrt(P) : 0.0; }

// Points 1 .. n = N - 1 of a closed contour as a periodic spline. Chord i
// joins point i to point i + 1, chord n point n to point N = point 1 and also
// comes before point 1. The symmetric cyclic tridiagonal system (diagonal
// 2 (a_{i-1} + a_i), off-diagonal a_i, corner a_n) is solved by a Cholesky
// factorisation L L^T: L has the pivots g, the sub-diagonal h and the last
// row q. Work arrays: g (first the diagonal, then the inverse pivots), h
// (first the a_i) and q.
void ZQ_Spline_Cyclic(const ZQ_Format_Point *ZQ, int32_t N, double *C, double *S)
{
    const int32_t n = N - 1;
    const int64_t bytes = static_cast<int64_t>(N) * static_cast<int64_t>(sizeof(double));
    double *g = nullptr, *h = nullptr, *q = nullptr;
    VM_Get(bytes, g, 0);
    VM_Get(bytes, h, 0);
    VM_Get(bytes, q, 0);
    if (g && h && q) {
        // 1-based views.
        double *G = g - 1, *H = h - 1, *Q = q - 1;
        Vec2 r1{0, 0}, r_prev{0, 0};
        for (int32_t i = 1; i <= n; ++i) {
            Vec2 r;
            Secant(ZQ, i, H[i], r);
            if (i == 1) {
                r1 = r;
            } else {
                C[i] = r_prev.x + r.x;
                S[i] = r_prev.y + r.y;
            }
            r_prev = r;
        }
        C[1] = r_prev.x + r1.x;
        S[1] = r_prev.y + r1.y;
        for (int32_t i = 1; i <= n; ++i)
            G[i] = 2 * (H[i == 1 ? n : i - 1] + H[i]);
        if (n == 2) {
            // Both chords join the same two points: one 2 x 2 system.
            const double d1 = G[1], d2 = G[2], e = H[1] + H[2], det = d1 * d2 - e * e;
            if (det != 0) {
                const double x1 = (d2 * C[1] - e * C[2]) / det, x2 = (d1 * C[2] - e * C[1]) / det;
                const double y1 = (d2 * S[1] - e * S[2]) / det, y2 = (d1 * S[2] - e * S[1]) / det;
                C[1] = x1;
                C[2] = x2;
                S[1] = y1;
                S[2] = y2;
            }
        } else {
            const double a_n = H[n], a_n1 = H[n - 1];
            double q_sum = 0, ln = 0;
            for (int32_t i = 1; i <= n - 1; ++i) {
                const double h_prev = i > 1 ? H[i - 1] : 0;
                G[i] = Inverse_Pivot(G[i] - h_prev * h_prev);
                if (i <= n - 2) {
                    H[i] = Clamp_Factor(H[i] * G[i]);
                    Q[i] = Clamp_Factor(i == 1 ? a_n * G[1] : -Q[i - 1] * h_prev * G[i]);
                    q_sum += Q[i] * Q[i];
                } else {
                    ln = Clamp_Factor((a_n1 - Q[n - 2] * H[n - 2]) * G[n - 1]);
                }
            }
            G[n] = Inverse_Pivot(G[n] - q_sum - ln * ln);
            for (double *B : {C, S}) {
                B[1] *= G[1];
                double acc = B[1] * Q[1];
                for (int32_t i = 2; i <= n - 1; ++i) {
                    B[i] = (B[i] - H[i - 1] * B[i - 1]) * G[i];
                    if (i <= n - 2)
                        acc += Q[i] * B[i];
                }
                B[n] = (B[n] - acc - ln * B[n - 1]) * G[n];
                B[n] *= G[n];
                B[n - 1] = (B[n - 1] - ln * B[n]) * G[n - 1];
                for (int32_t i = n - 2; i >= 1; --i)
                    B[i] = (B[i] - H[i] * B[i + 1] - Q[i] * B[n]) * G[i];
            }
        }
        C[N] = C[1];
        S[N] = S[1];
        for (int32_t i = 1; i <= N; ++i)
            Store_Unit(C, S, i);
    }
    VM_Free(bytes, g, 0);
    VM_Free(bytes, h, 0);
    VM_Free(bytes, q, 0);
}

// A closed contour whose last point is a curve point gives that point the
// tangent of point 1.
void Close_Tangent(const ZQ_Format_Point *ZQ, int32_t N, double *C, double *S)
{
    if (ZQ[N - 1].K == Curve_Point) {
        C[N] = C[1];
        S[N] = S[1];
    }
}

} // namespace

void TGF_ZQ_Spline(const ZQ_Format_Point *ZQ, int32_t I, int32_t J, int32_t N, Ptr_to_Double_Array &C,
                   Ptr_to_Double_Array &S)
{
    if (!ZQ || !C || !S || I < 1 || J > N || J - I < 2)
        return;
    const ZQ_Format_Point &p1 = ZQ[0], &pn = ZQ[N - 1];
    const bool closed = std::fabs(p1.X - pn.X) < (std::fabs(p1.X) + 1) * 1e-6 &&
                        std::fabs(p1.Y - pn.Y) < (std::fabs(p1.Y) + 1) * 1e-6;
    auto K = [ZQ](int32_t i) { return ZQ[i - 1].K; };
    Vec2 start, end;
    if (closed) {
        if (I == 1 && J == N) {
            if (K(N) == Curve_Point)
                ZQ_Spline_Cyclic(ZQ, N, C, S);
            else
                Solve_Open(ZQ, I, J, N, C, S, nullptr, nullptr);
            return;
        }
        const bool start_tangent = K(I) == Tangent_Point || (I == 1 && K(N) == Tangent_Point);
        const bool end_tangent = K(J) == Tangent_Point;
        if (start_tangent)
            start = Secant_L(ZQ, I, N);
        if (end_tangent)
            end = Secant_R(ZQ, J, N);
        Solve_Open(ZQ, I, J, N, C, S, start_tangent ? &start : nullptr, end_tangent ? &end : nullptr);
        if (!end_tangent)
            Close_Tangent(ZQ, N, C, S);
        return;
    }
    const bool start_tangent = K(I) == Tangent_Point && I > 1;
    const bool end_tangent = K(J) == Tangent_Point && J < N;
    if (start_tangent)
        start = Secant_L(ZQ, I, N);
    if (end_tangent)
        end = Secant_R(ZQ, J, N);
    Solve_Open(ZQ, I, J, N, C, S, start_tangent ? &start : nullptr, end_tangent ? &end : nullptr);
}
