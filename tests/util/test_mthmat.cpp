// Matrices: every operation in its forms, fixed cases and numpy as the
// reference for products and inverses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "mth_mat.h"
#include "mth_misc.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_mthmat {

namespace {

// Adds nothing to VMBalanced; the derived class gives these tests a group name of their own while
// they keep the base's set-up and checks.
class MthMat : public VMBalanced
{
};

// N is deduced from the array, so one helper serves both sizes and both element types. The loop
// runs over the list, not the matrix, so Expect must hold exactly N * N values in row order. With
// the default Tol of 0 the values must be equal, though -0.0 still passes for 0.
template <typename T, int N> void ExpectRows(const T (&M)[N][N], std::initializer_list<double> Expect, double Tol = 0)
{
    int i = 0;
    for (double e : Expect) {
        // For N = 4, list position 7 is row 1, column 3.
        EXPECT_NEAR(M[i / N][i % N], e, Tol) << "element " << i / N << "," << i % N;
        ++i;
    }
}

TEST_F(MthMat, MultiplyIntoAnInput)
{
    MTH_3x3_Matrix A = {{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}, B = {{2, 0, 1}, {1, 3, 0}, {0, 1, 4}};
    // The result overwrites the left operand. A product written straight into A would already have
    // 4 in A[0][0] when it reaches A[0][2], and give 4*1 + 3*4 = 16 where 13 is expected.
    MTH_Matrix_Multiply(A, B, A);
    ExpectRows(A, {4, 9, 13, 13, 21, 28, 22, 34, 47});
    MTH_3x3_Matrix C = {{1, 2, 3}, {4, 5, 6}, {7, 8, 10}};
    // The same factors with the right operand as the output, so the same nine numbers are
    // expected.
    MTH_Matrix_Multiply_3(C, B, B);
    ExpectRows(B, {4, 9, 13, 13, 21, 28, 22, 34, 47});
    MTH_4x4_Matrix_D D = {{1, 2, 0, 0}, {0, 1, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 1}};
    // Both inputs and the output are one matrix. Element [0][1] is 1*2 + 2*1 = 4.
    MTH_Matrix_Multiply(D, D, D);
    ExpectRows(D, {1, 4, 0, 0, 0, 1, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1});
    MTH_3x3_Matrix_D E = {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    MTH_Matrix_Multiply(E, E, E);
    // Swapping two rows twice gives the unit matrix. MTH_Matrix_Equal tells -0.0 from 0.0, so the
    // zeros of the product must be positive too.
    EXPECT_TRUE(MTH_Matrix_Equal(E, MTH_3x3_Unit_Matrix_D));
    MTH_4x4_Matrix F = {{1, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    MTH_Matrix_Multiply(F, F, F);
    EXPECT_EQ(F[0][1], 2.0f);
}

TEST_F(MthMat, FloatProductAccumulatesInDouble)
{
    // 1e8 + 1 - 1e8 in float sums gives 0; the double sum keeps the 1.
    MTH_3x3_Matrix A = {{1e8f, 1, -1e8f}, {0, 1, 0}, {0, 0, 1}}, B = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
    MTH_3x3_Matrix C;
    // Element [0][0] is 1e8*1 + 1*1 - 1e8*1. Neighbouring floats near 1e8 are 8 apart, which is
    // why a float sum loses the 1.
    MTH_Matrix_Multiply(A, B, C);
    EXPECT_EQ(C[0][0], 1.0f);
}

TEST_F(MthMat, InversesIncludingSingularOnes)
{
    // Unit matrices invert to themselves in all four forms.
    MTH_3x3_Matrix u3;
    MTH_4x4_Matrix u4;
    MTH_3x3_Matrix_D u3d;
    MTH_4x4_Matrix_D u4d;
    MTH_Matrix_Inverse_3(MTH_3x3_Unit_Matrix, u3);
    MTH_Matrix_Inverse_4(MTH_4x4_Unit_Matrix, u4);
    MTH_Matrix_Inverse_3(MTH_3x3_Unit_Matrix_D, u3d);
    MTH_Matrix_Inverse(MTH_4x4_Unit_Matrix_D, u4d);
    // (The 4 x 4 forms may give -0.0 off the diagonal: equal in value.)
    ExpectRows(u3, {1, 0, 0, 0, 1, 0, 0, 0, 1});
    ExpectRows(u4, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    ExpectRows(u3d, {1, 0, 0, 0, 1, 0, 0, 0, 1});
    ExpectRows(u4d, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});

    // Determinant 1e-8: the 3 x 3 form keeps the adjugate, the 4 x 4 form the
    // negated adjugate.
    MTH_3x3_Matrix s = {{1e-4f, 0, 0}, {0, 1e-4f, 0}, {0, 0, 1}}, si;
    // The adjugate of diag(1e-4, 1e-4, 1) is diag(1e-4, 1e-4, 1e-8). A division by the determinant
    // would give 1e4, 1e4 and 1 instead.
    MTH_Matrix_Inverse_3(s, si);
    ExpectRows(si, {1e-4, 0, 0, 0, 1e-4, 0, 0, 0, 1e-8}, 1e-11);
    MTH_4x4_Matrix s4 = {{1e-4f, 0, 0, 0}, {0, 1e-4f, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, s4i;
    MTH_Matrix_Inverse_4(s4, s4i);
    // The tolerance has to stay well below 1e-8, or the last two diagonal elements could not be
    // told from zero.
    ExpectRows(s4i, {-1e-4, 0, 0, 0, 0, -1e-4, 0, 0, 0, 0, -1e-8, 0, 0, 0, 0, -1e-8}, 1e-11);
    // A is copied first: the inverse may replace it.
    MTH_3x3_Matrix a = {{2, 0, 0}, {0, 4, 0}, {1, 0, 1}};
    // The 1 in the lower left corner becomes -1/2, because row 0 is scaled by 2.
    MTH_Matrix_Inverse_3(a, a);
    ExpectRows(a, {0.5, 0, 0, 0, 0.25, 0, -0.5, 0, 1}, 1e-7);
    MTH_4x4_Matrix_D b = {{2, 0, 0, 3}, {0, 4, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    // The translation 3 behind a scale of 2 inverts to -3/2.
    MTH_Matrix_Inverse(b, b);
    ExpectRows(b, {0.5, 0, 0, -1.5, 0, 0.25, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, 1e-15);
}

// These four overloads give the differently named inverse functions one name, chosen by row length
// and element type, so that ProductAndInverse can be written once for both sizes.
void Invert(const float (*A)[3], MTH_3x3_Matrix &I) { MTH_Matrix_Inverse_3(A, I); }
void Invert(const double (*A)[3], MTH_3x3_Matrix_D &I) { MTH_Matrix_Inverse_3(A, I); }
void Invert(const float (*A)[4], MTH_4x4_Matrix &I) { MTH_Matrix_Inverse_4(A, I); }
void Invert(const double (*A)[4], MTH_4x4_Matrix_D &I) { MTH_Matrix_Inverse(A, I); }

// A B and the inverse of A in float and in double, row by row.
template <int N>
void ProductAndInverse(const std::vector<double> &a, const std::vector<double> &b, double (&gotF)[2][16],
                       double (&gotD)[2][16])
{
    // N is a template argument because the matrix functions take arrays of fixed size; the
    // caller's run-time n is turned into it by a branch.
    float A[N][N], B[N][N], C[N][N], I[N][N];
    double Ad[N][N], Bd[N][N], Cd[N][N], Id[N][N];
    for (int i = 0; i < N * N; ++i) {
        // The casts lose nothing as long as the caller passes values that a float holds exactly,
        // as the numpy test does. Float and double forms then start from the same matrices.
        A[i / N][i % N] = static_cast<float>(a[i]);
        B[i / N][i % N] = static_cast<float>(b[i]);
        Ad[i / N][i % N] = a[i];
        Bd[i / N][i % N] = b[i];
    }
    MTH_Matrix_Multiply(A, B, C);
    Invert(A, I);
    MTH_Matrix_Multiply(Ad, Bd, Cd);
    Invert(Ad, Id);
    for (int i = 0; i < N * N; ++i) {
        // Index 0 receives the product and index 1 the inverse. For N = 3 the first 9 of the 16
        // places are filled and the rest stay unset, so callers must read no further than N * N.
        gotF[0][i] = C[i / N][i % N], gotF[1][i] = I[i / N][i % N];
        gotD[0][i] = Cd[i / N][i % N], gotD[1][i] = Id[i / N][i % N];
    }
}

TEST_F(MthMat, ProductsAndInversesAgreeWithNumpy)
{
    // The fixed seed makes each run produce the same matrices.
    uint32_t seed = 12345;
    // MTH_Random gives values from 0 to 1, so these lie between -2 and 2.
    auto rnd = [&seed]() { return 4.0 * MTH_Random(seed) - 2.0; };
    const int count = 60;
    std::string input;
    std::vector<std::vector<double>> as, bs;
    char buf[64];
    for (int t = 0; t < count; ++t) {
        // Sizes alternate, 30 matrices of each. The reading loop below must use the same rule to
        // cut the reference list correctly.
        const int n = t % 2 ? 4 : 3;
        std::vector<double> a(n * n), b(n * n);
        // In row order the diagonal has the indices divisible by n + 1, which are 0, 4 and 8 for n
        // = 3. Adding 5 there puts the diagonal between 3 and 7.
        for (int i = 0; i < n * n; ++i) {
            // Float-exact values, diagonally dominant so the inverses are tame.
            a[i] = static_cast<float>(rnd() + (i % (n + 1) == 0 ? 5.0 : 0.0));
            b[i] = static_cast<float>(rnd());
        }
        // One line for each pair: the size, then the elements of a, then those of b, which makes
        // 19 numbers for n = 3.
        input += std::to_string(n);
        for (double v : a) {
            // Seventeen significant digits bring a double back unchanged, so numpy works on the
            // same values.
            std::snprintf(buf, sizeof buf, " %.17g", v);
            input += buf;
        }
        for (double v : b) {
            std::snprintf(buf, sizeof buf, " %.17g", v);
            input += buf;
        }
        input += "\n";
        as.push_back(a);
        bs.push_back(b);
    }
    const std::vector<double> ref = oracleNumbers(geoOracle("matrix", input));
    size_t at = 0;
    for (int t = 0; t < count; ++t) {
        const int n = t % 2 ? 4 : 3;
        // Checked before the pointers are formed; a short answer ends the test here instead of
        // reading past the list.
        ASSERT_LE(at + 2 * n * n, ref.size());
        // The reference has n * n product elements followed by n * n inverse elements for each
        // matrix.
        const double *prod = &ref[at], *inv = &ref[at + n * n];
        at += 2 * n * n;
        double gotF[2][16], gotD[2][16];
        if (n == 3)
            ProductAndInverse<3>(as[t], bs[t], gotF, gotD);
        else
            ProductAndInverse<4>(as[t], bs[t], gotF, gotD);
        for (int i = 0; i < n * n; ++i) {
            SCOPED_TRACE(testing::Message() << "matrix " << t << " (" << n << " x " << n << ") element " << i);
            // Adding 1 to the magnitude makes the tolerance absolute near zero and relative for
            // large values: 1e-6 at 0, 1e-5 at 9.
            EXPECT_NEAR(gotF[0][i], prod[i], 1e-6 * (std::fabs(prod[i]) + 1));
            EXPECT_NEAR(gotF[1][i], inv[i], 1e-5 * (std::fabs(inv[i]) + 1));
            // The double forms compute in double throughout.
            EXPECT_NEAR(gotD[0][i], prod[i], 1e-14 * (std::fabs(prod[i]) + 1));
            EXPECT_NEAR(gotD[1][i], inv[i], 1e-13 * (std::fabs(inv[i]) + 1));
        }
    }
    // Nothing may be left over: 30 * 18 + 30 * 32 = 1500 numbers in total.
    EXPECT_EQ(at, ref.size());
}

TEST_F(MthMat, SetOperations)
{
    MTH_3x3_Matrix m3;
    MTH_4x4_Matrix m4;
    MTH_3x3_Matrix_D d3;
    MTH_4x4_Matrix_D d4;
    // The matrices start uninitialised, so the full comparison also shows that the call writes
    // every element.
    MTH_Matrix_Set_Translate(m3, 5, 7);
    ExpectRows(m3, {1, 0, 5, 0, 1, 7, 0, 0, 1});
    MTH_Matrix_Set_Translate(m4, 5, 7);
    ExpectRows(m4, {1, 0, 0, 5, 0, 1, 0, 7, 0, 0, 1, 0, 0, 0, 0, 1});
    // One value more than the translation needs goes to the bottom right element.
    MTH_Matrix_Set_Translate(m3, 5, 7, 2);
    ExpectRows(m3, {1, 0, 5, 0, 1, 7, 0, 0, 2});
    MTH_Matrix_Set_Translate(m4, 1, 2, 3, 4);
    ExpectRows(m4, {1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 4});
    MTH_Matrix_Set_Translate(d3, 3.0);
    ExpectRows(d3, {1, 0, 3, 0, 1, 0, 0, 0, 1});
    MTH_Matrix_Set_Translate(d4, 1.0, 2.0, 3.0);
    ExpectRows(d4, {1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1});
    // m4 still holds 1, 2, 3, 4 in its last column. Omitted values must be reset to 0, and the
    // corner to 1, not left as they were.
    MTH_Matrix_Set_Translate(m4, 9);
    ExpectRows(m4, {1, 0, 0, 9, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    MTH_Matrix_Set_Translate(d3, 1.0, 2.0, 3.0);
    ExpectRows(d3, {1, 0, 1, 0, 1, 2, 0, 0, 3});

    MTH_Matrix_Set_Scale(m3, 2, 3);
    ExpectRows(m3, {2, 0, 0, 0, 3, 0, 0, 0, 1});
    // A single factor scales x alone; the y factor returns from 3 to 1.
    MTH_Matrix_Set_Scale(m3, 2);
    ExpectRows(m3, {2, 0, 0, 0, 1, 0, 0, 0, 1});
    MTH_Matrix_Set_Scale(m3, 2, 3, 4);
    ExpectRows(m3, {2, 0, 0, 0, 3, 0, 0, 0, 4});
    MTH_Matrix_Set_Scale(d4, 2.0, 3.0, 4.0, 5.0);
    ExpectRows(d4, {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 5});
    MTH_Matrix_Set_Scale(m4, 2, 3, 4);
    ExpectRows(m4, {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1});
    MTH_Matrix_Set_Scale(d3, 6.0, 7.0);
    ExpectRows(d3, {6, 0, 0, 0, 7, 0, 0, 0, 1});

    // The sine stands at [0][1] and its negative at [1][0]. The tolerance is needed because the
    // float nearest to pi/2 does not give a cosine of exactly 0.
    MTH_Matrix_Rotate(m3, static_cast<float>(M_PI / 2));
    ExpectRows(m3, {0, 1, 0, -1, 0, 0, 0, 0, 1}, 1e-7);
    MTH_Matrix_Rotate(d4, M_PI / 6);
    ExpectRows(d4, {std::cos(M_PI / 6), 0.5, 0, 0, -0.5, std::cos(M_PI / 6), 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, 1e-15);
    // The slant is the tangent of the angle, placed at [0][1]: 1 for 45 degrees.
    MTH_Matrix_Set_Italic(m3, static_cast<float>(M_PI / 4));
    ExpectRows(m3, {1, 1, 0, 0, 1, 0, 0, 0, 1}, 1e-7);
    MTH_Matrix_Set_Italic(d3, 0.3);
    EXPECT_EQ(d3[0][1], std::tan(0.3));

    MTH_Matrix_Init(m4);
    EXPECT_TRUE(MTH_Matrix_Equal(m4, MTH_4x4_Unit_Matrix));
    MTH_3x3_Matrix t = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    MTH_Matrix_Transpose(t);
    ExpectRows(t, {1, 4, 7, 2, 5, 8, 3, 6, 9});
    MTH_4x4_Matrix_D src = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
    MTH_4x4_Matrix half;
    // The source is double and the result float: 16 * 0.5 = 8.
    MTH_Matrix_Scalar_Multiply(src, 0.5, half);
    EXPECT_EQ(half[3][3], 8.0f);
    MTH_3x3_Matrix tt;
    // t was transposed above, so [0][1] is now 4 and doubles to 8; the untransposed matrix would
    // give 4.
    MTH_Matrix_Scalar_Multiply(t, 2.0f, tt);
    EXPECT_EQ(tt[0][1], 8.0f);
}

TEST_F(MthMat, VectorsAndEquality)
{
    const MTH_3x3_Matrix A = {{1, 2, 3}, {0, 1, 0}, {0, 0, 1}};
    const float v[3] = {1, 1, 1};
    MTH_Vector_3 r;
    MTH_Matrix_Value(A, v, r);
    EXPECT_EQ(r[0], 6.0f);
    float x, y, z;
    // The first component is 1*2 + 2*3 + 3*1 = 11.
    MTH_Matrix_Value(A, 2, 3, 1, x, y, z);
    EXPECT_EQ(x, 11.0f);
    EXPECT_EQ(y, 3.0f);
    EXPECT_EQ(z, 1.0f);
    double X, Y, Z, W;
    MTH_Matrix_Value(MTH_4x4_Unit_Matrix_D, 1, 2, 3, 4, X, Y, Z, W);
    EXPECT_EQ(X + Y + Z + W, 10.0);
    // The output may be an input variable of the component form.
    MTH_Matrix_Value(A, x, y, z, x, y, z);
    // x, y, z came in as 11, 3, 1, which gives 11 + 2*3 + 3*1 = 20. Had x been stored before the
    // others were read, y and z would still be right here, since their rows do not use it.
    EXPECT_EQ(x, 11 + 6 + 3.0f);
    EXPECT_EQ(y, 3.0f);

    MTH_3x3_Matrix u, w;
    MTH_Matrix_Init(u);
    MTH_Matrix_Init(w);
    EXPECT_TRUE(MTH_Matrix_Equal(u, w));
    // The two zeros compare equal as numbers, so this requires an equality that looks at the
    // representation and not at the value.
    w[0][1] = -0.0f;
    EXPECT_FALSE(MTH_Matrix_Equal(u, w));
    MTH_4x4_Matrix_D a, b;
    MTH_Matrix_Init(a);
    MTH_Matrix_Init(b);
    b[3][2] = -0.0;
    EXPECT_FALSE(MTH_Matrix_Equal(a, b));
}

TEST_F(MthMat, Dumps)
{
    // The capture has to exist before the first dump. take() hands over the text so far, and the
    // next comparison expects the new dump alone.
    OutputCapture out;
    const float v4[4] = {1, 2, 3, 4};
    MTH_Vector_Dump_4(v4);
    EXPECT_EQ(out.take(), "********************************* 4 Vector *********************************\n\n"
                          "     1.000     2.000     3.000     4.000\n");
    const double v3[3] = {-1.5, 0, 12345.6789};
    // Fields are ten wide with three decimals, so 12345.6789 is rounded to 12345.679 and still
    // leaves one blank before it.
    MTH_Vector_Dump(v3);
    EXPECT_EQ(out.take(), "********************************* 3 Vector *********************************\n\n"
                          "    -1.500     0.000 12345.679\n");
    MTH_Matrix_Dump(MTH_3x3_Unit_Matrix);
    EXPECT_EQ(out.take(), "********************************* 3 x 3 Matrix *********************************\n\n"
                          "     1.000     0.000     0.000\n     0.000     1.000     0.000\n     0.000     0.000     1.000\n\n");
    MTH_Matrix_Dump(MTH_4x4_Unit_Matrix_D);
    const std::string d = out.take();
    // rfind with position 0 can match at the start alone, which makes this a prefix test.
    EXPECT_EQ(d.rfind("********************************* 4 x 4 Matrix *********************************\n\n", 0), 0u);
    // Each row takes 4 * 10 characters and a line end, 41 in all, and one empty line closes the
    // dump.
    EXPECT_EQ(d.size(), std::string("********************************* 4 x 4 Matrix *********************************\n\n").size() +
                            4 * 41 + 1);
}

} // namespace

} // namespace test_mthmat
} // namespace
