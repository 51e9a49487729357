// Small matrices.
#include "mth_mat.h"

#include <cmath>
#include <cstring>

#include "util_out.h"

// Elements are addressed as M[row][column], and Value multiplies a matrix by a column vector; the
// setters below follow the same layout.
const MTH_3x3_Matrix MTH_3x3_Unit_Matrix = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
const MTH_4x4_Matrix MTH_4x4_Unit_Matrix = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
const MTH_3x3_Matrix_D MTH_3x3_Unit_Matrix_D = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
const MTH_4x4_Matrix_D MTH_4x4_Unit_Matrix_D = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

namespace {

// The array reference lets the compiler deduce N, so one body serves both sizes and both
// precisions. The setters below start from it, which means that they replace the old content of M
// and do not combine with it.
template <typename T, int N> void Unit(T (&M)[N][N])
{
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            M[r][c] = r == c ? 1 : 0;
}

// C must not be the same array as B: C[r] is cleared and written while later rows still have to
// read all of B. The sum is kept in T, unlike the one in Multiply.
template <typename T, int N> void Value(const T (*A)[N], const T *B, T (&C)[N])
{
    for (int r = 0; r < N; ++r) {
        C[r] = 0;
        for (int c = 0; c < N; ++c)
            C[r] += A[r][c] * B[c];
    }
}

// Sums in Acc (double for both precisions), stored as T.
template <typename T, int N> void Multiply(const T (*A)[N], const T (*B)[N], T (&C)[N][N])
{
    // Both operands are copied first, so C may be the same matrix as A or B. Applied to a column
    // vector, the product acts as B first and then A.
    T a[N][N], b[N][N];
    std::memcpy(a, A, sizeof a);
    std::memcpy(b, B, sizeof b);
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) {
            double sum = 0;
            // The sum is formed in double and rounded to T once per element, so float matrices do
            // not collect a float rounding error at every term.
            for (int k = 0; k < N; ++k)
                sum += static_cast<double>(a[r][k]) * static_cast<double>(b[k][c]);
            C[r][c] = static_cast<T>(sum);
        }
}

template <typename T, int N> void Transpose(T (&M)[N][N])
{
    // c starts right of the diagonal, so a pair is swapped once; running over the full square
    // would swap it back.
    for (int r = 0; r < N; ++r)
        for (int c = r + 1; c < N; ++c) {
            const T t = M[r][c];
            M[r][c] = M[c][r];
            M[c][r] = t;
        }
}

// The product is formed in T and only then converted to R, so a double matrix with a float result
// is rounded at the end. Elements are independent, so Res may be A itself when the types agree.
template <typename T, typename R, int N> void Scalar(const T (*A)[N], T C, R (&Res)[N][N])
{
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            Res[r][c] = static_cast<R>(A[r][c] * C);
}

// Fills InvA with the adjugate (the transposed cofactors) and divides it by the determinant. For
// the diagonal 2, 4, 5 the adjugate has 20, 10, 8, the determinant is 2 * 20 = 40 and the inverse
// has 0.5, 0.25, 0.2.
template <typename T> void Inverse3(const T (*In)[3], T (&InvA)[3][3], T Limit)
{
    T A[3][3];
    // The copy lets InvA be the same matrix as In, whose elements are still needed after the first
    // results are stored.
    std::memcpy(A, In, sizeof A);
    InvA[0][0] = A[1][1] * A[2][2] - A[2][1] * A[1][2];
    InvA[0][1] = A[2][1] * A[0][2] - A[0][1] * A[2][2];
    InvA[0][2] = A[0][1] * A[1][2] - A[1][1] * A[0][2];
    InvA[1][0] = A[2][0] * A[1][2] - A[1][0] * A[2][2];
    InvA[1][1] = A[0][0] * A[2][2] - A[2][0] * A[0][2];
    InvA[1][2] = A[1][0] * A[0][2] - A[0][0] * A[1][2];
    InvA[2][0] = A[1][0] * A[2][1] - A[2][0] * A[1][1];
    InvA[2][1] = A[2][0] * A[0][1] - A[0][0] * A[2][1];
    InvA[2][2] = A[0][0] * A[1][1] - A[1][0] * A[0][1];
    // Expands along row 0 of A. Its cofactors stand in column 0 of InvA because the adjugate is
    // transposed.
    const T det = A[0][0] * InvA[0][0] + A[0][1] * InvA[1][0] + A[0][2] * InvA[2][0];
    // A determinant smaller in size than Limit counts as singular. InvA then keeps the undivided
    // adjugate, and no status is returned. Limit is compared with the determinant itself and is
    // not scaled by the size of the elements.
    if (std::fabs(det) < Limit)
        return;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            InvA[r][c] /= det;
}

// Cofactors by cyclic minors: every value is the negated cofactor, so the
// quotient by the negated determinant is the inverse.
template <typename T> void Inverse4(const T (*In)[4], T (&InvA)[4][4], T Limit)
{
    T A[4][4];
    std::memcpy(A, In, sizeof A);
    bool negate = false;
    for (int I = 0; I < 4; ++I) {
        for (int J = 0; J < 4; ++J) {
            // Indices wrap around from (I, J), so one formula serves all 16 minors. Rotating three
            // rows or columns is an even permutation and leaves the sign of the minor unchanged;
            // only the checkerboard sign remains to be applied.
            auto a = [&](int p, int q) -> T { return A[(I + p) % 4][(J + q) % 4]; };
            T v = (a(1, 2) * a(2, 1) - a(1, 1) * a(2, 2)) * a(3, 3) + (a(1, 1) * a(2, 3) - a(1, 3) * a(2, 1)) * a(3, 2) +
                  (a(1, 3) * a(2, 2) - a(1, 2) * a(2, 3)) * a(3, 1);
            // negate is true exactly when I + J is odd. Four toggles per row bring it back to its
            // starting value, and the extra one after the inner loop makes the next row start with
            // the opposite sign.
            if (negate)
                v = -v;
            negate = !negate;
            // Stored with the indices swapped, because the inverse needs the transposed cofactors.
            InvA[J][I] = v;
        }
        negate = !negate;
    }
    T det = 0;
    // This sum is the negated determinant, since the stored values are negated cofactors. Changing
    // the sign in one place only would negate the inverse.
    for (int J = 0; J < 4; ++J)
        det += InvA[J][0] * A[0][J];
    // The size test ignores the sign, so the negated determinant does no harm here. In the
    // singular case InvA is left with the negated, undivided adjugate.
    if (std::fabs(det) < Limit)
        return;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            InvA[r][c] /= det;
}

// Only the first Count diagonal elements are set; the others stay 1. A 4x4 matrix set with the two
// factors 2 and 3 has the diagonal 2, 3, 1, 1.
template <typename T, int N> void Scale(T (&M)[N][N], const T *F, int Count)
{
    Unit(M);
    for (int i = 0; i < Count; ++i)
        M[i][i] = F[i];
}

// The offsets go into the last column, where the homogeneous 1 of a column vector picks them up: a
// 3x3 matrix with 10, 20 takes (x, y, 1) to (x + 10, y + 20, 1). When Count equals N, the last
// value replaces the 1 in the corner.
template <typename T, int N> void Translate(T (&M)[N][N], const T *F, int Count)
{
    Unit(M);
    for (int i = 0; i < Count; ++i)
        M[i][N - 1] = F[i];
}

// A shear along x: x becomes x + y * tan(Angle) and y is unchanged. Angle is in radians; 0.2 moves
// a point at y = 700 by about 141.9.
template <typename T, int N> void Italic(T (&M)[N][N], double Angle)
{
    Unit(M);
    M[0][1] = static_cast<T>(std::tan(Angle));
}

// Angle is in radians. With column vectors, as in Value, a positive angle turns clockwise when y
// points up: a quarter turn takes (1, 0) to (0, -1). Elements outside the upper left 2x2 block
// keep the unit matrix, so a 4x4 matrix rotates about the z axis.
template <typename T, int N> void Rotate(T (&M)[N][N], double Angle)
{
    Unit(M);
    const double c = std::cos(Angle), s = std::sin(Angle);
    M[0][0] = M[1][1] = static_cast<T>(c);
    M[0][1] = static_cast<T>(s);
    M[1][0] = static_cast<T>(-s);
}

// The length is a run-time argument because a plain pointer carries none; the callers below pass 3
// or 4.
template <typename T> void Vector_Dump(const T *A, int N)
{
    utilOutput("********************************* %d Vector *********************************\n\n", N);
    for (int i = 0; i < N; ++i)
        utilOutput("%10.3f", static_cast<double>(A[i]));
    utilOutputText("\n");
}

template <typename T, int N> void Matrix_Dump(const T (*A)[N])
{
    utilOutput("********************************* %d x %d Matrix *********************************\n\n", N, N);
    for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c)
            utilOutput("%10.3f", static_cast<double>(A[r][c]));
        utilOutputText("\n");
    }
    utilOutputText("\n");
}

} // namespace

void MTH_Matrix_Init(MTH_3x3_Matrix &M) { Unit(M); }
void MTH_Matrix_Init(MTH_4x4_Matrix &M) { Unit(M); }
void MTH_Matrix_Init(MTH_3x3_Matrix_D &M) { Unit(M); }
void MTH_Matrix_Init(MTH_4x4_Matrix_D &M) { Unit(M); }

void MTH_Matrix_Value(const float (*A)[3], const float *B, MTH_Vector_3 &C) { Value<float, 3>(A, B, C); }
void MTH_Matrix_Value(const float (*A)[4], const float *B, MTH_Vector_4 &C) { Value<float, 4>(A, B, C); }
void MTH_Matrix_Value(const double (*A)[3], const double *B, MTH_Vector_3_D &C) { Value<double, 3>(A, B, C); }
void MTH_Matrix_Value(const double (*A)[4], const double *B, MTH_Vector_4_D &C) { Value<double, 4>(A, B, C); }

// The inputs are values and the results are held in locals until the end, so the same variables
// may serve as input and output, and X, Y or Z may even be elements of A.
void MTH_Matrix_Value(const float (*A)[3], float Xp, float Yp, float Zp, float &X, float &Y, float &Z)
{
    const float x = A[0][0] * Xp + A[0][1] * Yp + A[0][2] * Zp;
    const float y = A[1][0] * Xp + A[1][1] * Yp + A[1][2] * Zp;
    const float z = A[2][0] * Xp + A[2][1] * Yp + A[2][2] * Zp;
    X = x, Y = y, Z = z;
}

void MTH_Matrix_Value(const double (*A)[3], double Xp, double Yp, double Zp, double &X, double &Y, double &Z)
{
    const double x = A[0][0] * Xp + A[0][1] * Yp + A[0][2] * Zp;
    const double y = A[1][0] * Xp + A[1][1] * Yp + A[1][2] * Zp;
    const double z = A[2][0] * Xp + A[2][1] * Yp + A[2][2] * Zp;
    X = x, Y = y, Z = z;
}

void MTH_Matrix_Value(const float (*A)[4], float Xp, float Yp, float Zp, float Wp, float &X, float &Y, float &Z,
                      float &W)
{
    // Value needs arrays, and separate in and out arrays also keep its rule that the result must
    // not overlap the vector.
    const float in[4] = {Xp, Yp, Zp, Wp};
    float out[4];
    Value<float, 4>(A, in, out);
    X = out[0], Y = out[1], Z = out[2], W = out[3];
}

void MTH_Matrix_Value(const double (*A)[4], double Xp, double Yp, double Zp, double Wp, double &X, double &Y,
                      double &Z, double &W)
{
    const double in[4] = {Xp, Yp, Zp, Wp};
    double out[4];
    Value<double, 4>(A, in, out);
    X = out[0], Y = out[1], Z = out[2], W = out[3];
}

void MTH_Matrix_Multiply(const float (*A)[3], const float (*B)[3], MTH_3x3_Matrix &C) { Multiply<float, 3>(A, B, C); }
// Does the same as the 3x3 float overload above, under a name that states the size.
void MTH_Matrix_Multiply_3(const float (*A)[3], const float (*B)[3], MTH_3x3_Matrix &C) { Multiply<float, 3>(A, B, C); }
void MTH_Matrix_Multiply(const float (*A)[4], const float (*B)[4], MTH_4x4_Matrix &C) { Multiply<float, 4>(A, B, C); }
void MTH_Matrix_Multiply(const double (*A)[3], const double (*B)[3], MTH_3x3_Matrix_D &C)
{
    Multiply<double, 3>(A, B, C);
}
void MTH_Matrix_Multiply(const double (*A)[4], const double (*B)[4], MTH_4x4_Matrix_D &C)
{
    Multiply<double, 4>(A, B, C);
}

void MTH_Matrix_Transpose(MTH_3x3_Matrix &M) { Transpose(M); }
void MTH_Matrix_Transpose(MTH_4x4_Matrix &M) { Transpose(M); }
void MTH_Matrix_Transpose(MTH_3x3_Matrix_D &M) { Transpose(M); }
void MTH_Matrix_Transpose(MTH_4x4_Matrix_D &M) { Transpose(M); }

void MTH_Matrix_Scalar_Multiply(const float (*A)[3], float C, MTH_3x3_Matrix &R) { Scalar<float, float, 3>(A, C, R); }
void MTH_Matrix_Scalar_Multiply(const float (*A)[4], float C, MTH_4x4_Matrix &R) { Scalar<float, float, 4>(A, C, R); }
void MTH_Matrix_Scalar_Multiply(const double (*A)[3], double C, MTH_3x3_Matrix_D &R)
{
    Scalar<double, double, 3>(A, C, R);
}
// Takes a double matrix but fills a float one: the product is computed in double and narrowed on
// storing. The 3x3 double form above keeps double.
void MTH_Matrix_Scalar_Multiply(const double (*A)[4], double C, MTH_4x4_Matrix &R)
{
    Scalar<double, float, 4>(A, C, R);
}

// The singularity limits follow the precision: 1e-7 for the float forms and 1e-15 for the double
// forms, for both matrix sizes.
void MTH_Matrix_Inverse_3(const float (*A)[3], MTH_3x3_Matrix &InvA) { Inverse3<float>(A, InvA, 1e-7f); }
void MTH_Matrix_Inverse_3(const double (*A)[3], MTH_3x3_Matrix_D &InvA) { Inverse3<double>(A, InvA, 1e-15); }
void MTH_Matrix_Inverse_4(const float (*A)[4], MTH_4x4_Matrix &InvA) { Inverse4<float>(A, InvA, 1e-7f); }
void MTH_Matrix_Inverse(const double (*A)[4], MTH_4x4_Matrix_D &InvA) { Inverse4<double>(A, InvA, 1e-15); }

// Expands to seven overloads of Op, four for M4 and three for M3, which pack their arguments into
// an array and pass its length to Fn. Fn must be a template like Scale or Translate that takes the
// matrix, the values and their count; components that are not given keep their unit matrix values.
#define MTH_SCALE_FORMS(Op, Fn, M4, M3, T)                                                                       \
    void Op(M4 &M, T X, T Y, T Z, T W)                                                                          \
    {                                                                                                            \
        const T f[] = {X, Y, Z, W};                                                                              \
        Fn(M, f, 4);                                                                                             \
    }                                                                                                            \
    void Op(M4 &M, T X, T Y, T Z)                                                                               \
    {                                                                                                            \
        const T f[] = {X, Y, Z};                                                                                 \
        Fn(M, f, 3);                                                                                             \
    }                                                                                                            \
    void Op(M4 &M, T X, T Y)                                                                                    \
    {                                                                                                            \
        const T f[] = {X, Y};                                                                                    \
        Fn(M, f, 2);                                                                                             \
    }                                                                                                            \
    void Op(M4 &M, T X) { Fn(M, &X, 1); }                                                                       \
    void Op(M3 &M, T X, T Y, T Z)                                                                               \
    {                                                                                                            \
        const T f[] = {X, Y, Z};                                                                                 \
        Fn(M, f, 3);                                                                                             \
    }                                                                                                            \
    void Op(M3 &M, T X, T Y)                                                                                    \
    {                                                                                                            \
        const T f[] = {X, Y};                                                                                    \
        Fn(M, f, 2);                                                                                             \
    }                                                                                                            \
    void Op(M3 &M, T X) { Fn(M, &X, 1); }

// The overloads are told apart by matrix type and argument count, so one name covers 14 forms over
// the two precisions.
MTH_SCALE_FORMS(MTH_Matrix_Set_Scale, Scale, MTH_4x4_Matrix, MTH_3x3_Matrix, float)
MTH_SCALE_FORMS(MTH_Matrix_Set_Scale, Scale, MTH_4x4_Matrix_D, MTH_3x3_Matrix_D, double)
MTH_SCALE_FORMS(MTH_Matrix_Set_Translate, Translate, MTH_4x4_Matrix, MTH_3x3_Matrix, float)
MTH_SCALE_FORMS(MTH_Matrix_Set_Translate, Translate, MTH_4x4_Matrix_D, MTH_3x3_Matrix_D, double)
#undef MTH_SCALE_FORMS

void MTH_Matrix_Set_Italic(MTH_3x3_Matrix &M, float Angle) { Italic(M, Angle); }
void MTH_Matrix_Set_Italic(MTH_4x4_Matrix &M, float Angle) { Italic(M, Angle); }
void MTH_Matrix_Set_Italic(MTH_3x3_Matrix_D &M, double Angle) { Italic(M, Angle); }
void MTH_Matrix_Set_Italic(MTH_4x4_Matrix_D &M, double Angle) { Italic(M, Angle); }

// Sets M to a pure rotation; whatever M held before is lost. To add a rotation to an existing
// matrix, build it separately and use MTH_Matrix_Multiply.
void MTH_Matrix_Rotate(MTH_3x3_Matrix &M, float Angle) { Rotate(M, Angle); }
void MTH_Matrix_Rotate(MTH_4x4_Matrix &M, float Angle) { Rotate(M, Angle); }
void MTH_Matrix_Rotate(MTH_3x3_Matrix_D &M, double Angle) { Rotate(M, Angle); }
void MTH_Matrix_Rotate(MTH_4x4_Matrix_D &M, double Angle) { Rotate(M, Angle); }

void MTH_Vector_Dump(const float *A) { Vector_Dump(A, 3); }
void MTH_Vector_Dump(const double *A) { Vector_Dump(A, 3); }
void MTH_Vector_Dump_4(const float *A) { Vector_Dump(A, 4); }
void MTH_Vector_Dump_4(const double *A) { Vector_Dump(A, 4); }
void MTH_Matrix_Dump(const float (*A)[3]) { Matrix_Dump<float, 3>(A); }
void MTH_Matrix_Dump(const float (*A)[4]) { Matrix_Dump<float, 4>(A); }
void MTH_Matrix_Dump(const double (*A)[3]) { Matrix_Dump<double, 3>(A); }
void MTH_Matrix_Dump(const double (*A)[4]) { Matrix_Dump<double, 4>(A); }

// Compares bytes, not numbers, and allows no tolerance: 0.0 and -0.0 count as different, while
// NaNs with identical bits count as equal. For n <= 0 the arrays are equal and the pointers are
// not touched.
Boolean Compare_Float_Array(const float *a, const float *b, int n)
{
    return n <= 0 || std::memcmp(a, b, sizeof(float) * static_cast<size_t>(n)) == 0;
}
Boolean Compare_Double_Array(const double *a, const double *b, int n)
{
    return n <= 0 || std::memcmp(a, b, sizeof(double) * static_cast<size_t>(n)) == 0;
}
// The rows of a matrix lie one after the other in memory, so comparing 9 or 16 values from the
// first row on covers the whole matrix, under the same bytewise rule.
Boolean MTH_Matrix_Equal(const float (*M1)[3], const float (*M2)[3]) { return Compare_Float_Array(M1[0], M2[0], 9); }
Boolean MTH_Matrix_Equal(const float (*M1)[4], const float (*M2)[4]) { return Compare_Float_Array(M1[0], M2[0], 16); }
Boolean MTH_Matrix_Equal(const double (*M1)[3], const double (*M2)[3]) { return Compare_Double_Array(M1[0], M2[0], 9); }
Boolean MTH_Matrix_Equal(const double (*M1)[4], const double (*M2)[4]) { return Compare_Double_Array(M1[0], M2[0], 16); }
