// Polynomials: value, derivative, scaling, sum, product and composition.
#include <gtest/gtest.h>

#include <vector>

#include "mth_poly.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_mthpoly {

namespace {

class MthPoly : public VMBalanced
{
};

TEST_F(MthPoly, ValueAndDerivative)
{
    float p[] = {1, 2, 3};
    float *pp = p;
    struct Case {
        float u, v, dv;
    } cases[] = {{2, 17, 14}, {0, 1, 2}, {-1, 2, -4}, {0.5f, 2.75f, 5}};
    for (const Case &c : cases) {
        EXPECT_FLOAT_EQ(MTH_Polynom_Value(pp, 2, c.u), c.v);
        EXPECT_FLOAT_EQ(MTH_Polynom_Value_dt(pp, 2, c.u), c.dv);
    }
    double q[] = {4};
    double *qp = q;
    EXPECT_EQ(MTH_Polynom_Value(qp, 0, 3.0), 4.0);
    EXPECT_EQ(MTH_Polynom_Value_dt(qp, 0, 3.0), 0.0);
    float *none = nullptr;
    EXPECT_EQ(MTH_Polynom_Value(none, 2, 1.0f), 0.0f);
    EXPECT_EQ(MTH_Polynom_Value_dt(none, 2, 1.0f), 0.0f);
    MTH_Polynom_Scalar_Multiply(pp, 2, 2.0f);
    EXPECT_EQ(p[2], 6.0f);
    MTH_Polynom_Scalar_Multiply(none, 2, 2.0f);
}

TEST_F(MthPoly, SumProductAndComposition)
{
    double a[] = {1, 2}, b[] = {3, 0, 5}, r[3] = {9, 9, 9};
    double *ap = a, *bp = b, *rp = r;
    MTH_Polynom_Add(ap, 1, bp, 2, rp);
    EXPECT_EQ(std::vector<double>(r, r + 3), (std::vector<double>{4, 2, 5}));
    MTH_Polynom_Add(bp, 2, ap, 1, rp);
    EXPECT_EQ(std::vector<double>(r, r + 3), (std::vector<double>{4, 2, 5}));
    double m[4] = {7, 7, 7, 7};
    double *mp = m;
    MTH_Polynom_Multiply(ap, 1, bp, 2, mp);
    EXPECT_EQ(std::vector<double>(m, m + 4), (std::vector<double>{3, 6, 5, 10}));

    // u^2 of u + 1.
    float P[] = {0, 0, 1}, Q[] = {1, 1}, R[3] = {0, 0, 0};
    float *Pp = P, *Qp = Q, *Rp = R;
    MTH_Polynom_Substitute(Pp, 2, Qp, 1, Rp);
    EXPECT_EQ(std::vector<float>(R, R + 3), (std::vector<float>{1, 2, 1}));
    // 2 - u + 3u^3 of 1 + 2u: degree 3, against direct evaluation.
    double P3[] = {2, -1, 0, 3}, Q1[] = {1, 2}, R3[4] = {0, 0, 0, 0};
    double *P3p = P3, *Q1p = Q1, *R3p = R3;
    MTH_Polynom_Substitute(P3p, 3, Q1p, 1, R3p);
    for (double u : {-2.0, -0.5, 0.0, 0.7, 3.0})
        EXPECT_NEAR(MTH_Polynom_Value(R3p, 3, u), MTH_Polynom_Value(P3p, 3, 1 + 2 * u), 1e-12) << u;
    // Null or negative degrees change nothing.
    double untouched[2] = {5, 5};
    double *up = untouched, *nothing = nullptr;
    MTH_Polynom_Substitute(nothing, 2, Q1p, 1, up);
    MTH_Polynom_Substitute(P3p, -1, Q1p, 1, up);
    MTH_Polynom_Multiply(nothing, 1, Q1p, 1, up);
    MTH_Polynom_Add(P3p, 3, nothing, 1, up);
    EXPECT_EQ(untouched[0] + untouched[1], 10.0);
}

} // namespace

} // namespace test_mthpoly
} // namespace
