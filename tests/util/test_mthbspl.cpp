// B-splines and pp forms: interval search, values and derivatives, the pp
// conversion; scipy's BSpline and PPoly.from_spline as the reference.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "mth_bspl.h"
#include "mth_misc.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_mthbspl {

namespace {

// The pp conversions hand their arrays to the caller, so a test on this fixture gives each one
// back through VM_Free with its exact size in bytes.
class MthBspl : public VMBalanced
{
};

TEST_F(MthBspl, IntervalSearch)
{
    // MTH_Interv takes the index of the last value (3 here), while MTH_Interv_2 below takes the
    // number of values (4). For MTH_Interv the last value is already outside: 3 gives interval 2
    // with flag 1. Below the first value the flag is -1 and left is 1, or 0 when there is just one
    // interval, so left means something only together with the flag.
    const float xt[] = {0, 1, 2, 3};
    struct Case {
        float x;
        int32_t lxt, left, mflag;
    } interv[] = {{1.5f, 3, 1, 0}, {3, 3, 2, 1},  {-1, 3, 1, -1}, {0, 3, 0, 0}, {2.999f, 3, 2, 0},
                  {7, 3, 2, 1},    {0.5f, 1, 0, 0}, {1, 1, 0, 1}, {-2, 1, 0, -1}, {2, 3, 2, 0}};
    for (const Case &c : interv) {
        // Neither search returns -9, so an output left unset shows up as a mismatch.
        int32_t left = -9, mflag = -9;
        MTH_Interv(xt, c.lxt, c.x, left, mflag);
        EXPECT_EQ(left, c.left) << c.x << " in " << c.lxt;
        EXPECT_EQ(mflag, c.mflag) << c.x << " in " << c.lxt;
    }
    // Fewer than two values: nothing is read.
    int32_t left = -9, mflag = -9;
    // The cast picks the float form, which a bare nullptr could not do.
    MTH_Interv(static_cast<const float *>(nullptr), 0, 1.0f, left, mflag);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(mflag, -1);

    // With the bisection the last value counts as inside: 3 gives left 3 with flag 0, and only 4
    // sets flag 1.
    Case bisect[] = {{3, 4, 3, 0}, {4, 4, 3, 1}, {-1, 4, 1, -1}, {0, 4, 0, 0}, {1.5f, 4, 1, 0}, {2, 4, 2, 0}};
    for (const Case &c : bisect) {
        MTH_Interv_2(xt, c.lxt, c.x, left, mflag);
        EXPECT_EQ(left, c.left) << c.x;
        EXPECT_EQ(mflag, c.mflag) << c.x;
    }
    MTH_Interv_2(static_cast<const double *>(nullptr), 0, 1.0, left, mflag);
    EXPECT_EQ(mflag, -1);

    // A long sequence: the doubling search and the bisection agree with a scan.
    std::vector<double> many;
    // The steps are 0.51, or 0.44 where i % 7 falls back to 0, so the values are uneven but
    // strictly increasing. They end at 499.55, and the x values below run from before the first to
    // past the last.
    for (int i = 0; i < 1000; ++i)
        many.push_back(i * 0.5 + (i % 7) * 0.01);
    for (double x = -1; x < 505; x += 0.37) {
        int32_t l1, m1, l2, m2;
        MTH_Interv(many.data(), 999, x, l1, m1);
        MTH_Interv_2(many.data(), 1000, x, l2, m2);
        // The reference is the last index whose value is not above x, or -1 when x lies before
        // them all.
        int32_t scan = -1;
        for (int i = 0; i < 1000; ++i)
            if (many[i] <= x)
                scan = i;
        // Index 999 is the right end for MTH_Interv and starts no interval, so only scans 0 to 998
        // compare. The bisection does return 999 and is checked there too.
        if (scan >= 0 && scan < 999) {
            EXPECT_EQ(l1, scan) << x;
            EXPECT_EQ(m1, 0);
        }
        if (scan >= 0) {
            EXPECT_EQ(l2, scan) << x;
        }
    }
}

TEST_F(MthBspl, ValuesOfAPolygon)
{
    // Order 2 with these knots is a hat: up from 0 at x = 0 to 10 at x = 1, down to 0 at x = 2,
    // hence 5 at 0.5 and slopes of 10 and -10. Outside the knots the value is 0.
    const float T[] = {0, 0, 1, 2, 2}, C[] = {0, 10, 0};
    struct Case {
        float x, v;
    } cases[] = {{0.5f, 5}, {1, 10}, {2, 0}, {-1, 0}, {1.5f, 5}, {0, 0}};
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(MTH_BValue(T, C, 3, 2, c.x, 0), c.v) << c.x;
    EXPECT_FLOAT_EQ(MTH_BValue(T, C, 3, 2, 0.5f, 1), 10);
    EXPECT_FLOAT_EQ(MTH_BValue(T, C, 3, 2, 1.5f, 1), -10);
    EXPECT_EQ(MTH_BValue(T, C, 3, 2, 0.5f, 2), 0.0f); // jderiv >= k
    const float step[] = {0, 1, 2, 3}, sc[] = {4, 6, 8};
    EXPECT_EQ(MTH_BValue(step, sc, 3, 1, 1.5f, 0), 6.0f); // order 1: the coefficient of the interval

    // Edge intervals of a sequence without k-fold ends: missing coefficients
    // count as 0, nothing outside the arrays is read.
    const double U[] = {0, 1, 2, 3, 4}, UC[] = {5, 7, 9};
    // Only the first B-spline, rising from 0 to 1 on [0, 1], has a coefficient here: 0.5 * 5 =
    // 2.5. At 3.5 only the last one is left, falling on [3, 4]: 0.5 * 9 = 4.5.
    EXPECT_DOUBLE_EQ(MTH_BValue(U, UC, 3, 2, 0.5, 0), 2.5);
    EXPECT_DOUBLE_EQ(MTH_BValue(U, UC, 3, 2, 3.5, 0), 4.5);
    // Five coefficients of order 4 need nine knots. All four B-splines of an interval have
    // coefficients only between knots 3 and 5, so most of these x fall in edge intervals.
    const double U4[] = {0, 1, 2, 3, 4, 5, 6, 7, 8}, C4[] = {1, 2, 3, 4, 5};
    for (double x = 0; x < 8; x += 0.25)
        for (int d = 0; d < 4; ++d)
            EXPECT_TRUE(std::isfinite(MTH_BValue(U4, C4, 5, 4, x, d))) << x << " " << d;

    // pp value: JDERIV >= K gives 0 at once; no pieces, nothing read.
    EXPECT_EQ(MTH_PPValue(static_cast<const float *>(nullptr), nullptr, 3, 2, 1.0f, 2), 0.0f);
    EXPECT_EQ(MTH_PPValue(static_cast<const double *>(nullptr), nullptr, 0, 2, 1.0, 0), 0.0);
    // Coefficients are grouped by derivative, not by piece: first both values at the left
    // breakpoints (1, 5), then both slopes (2, -1). Each piece counts x from its own breakpoint,
    // so x = 2 gives 5 - (2 - 1) = 4.
    const double bp[] = {0, 1, 3}, co[] = {1, 5, 2, -1}; // pieces 1 + 2x on [0,1), 5 - x on [1,3)
    EXPECT_DOUBLE_EQ(MTH_PPValue(bp, co, 2, 2, 0.5, 0), 2);
    EXPECT_DOUBLE_EQ(MTH_PPValue(bp, co, 2, 2, 2.0, 0), 4);
    EXPECT_DOUBLE_EQ(MTH_PPValue(bp, co, 2, 2, 2.0, 1), -1);

    // The B-splines of order 3 at x sum to one.
    const double K3[] = {0, 0, 0, 1, 2, 3, 3, 3};
    double biatx[3];
    // The fifth argument is the 0-based index of the knot at or before x: K3[3] = 1 <= 1.3 < K3[4]
    // = 2.
    MTH_BSPLVB(K3, 3, 1, 1.3, 3, biatx);
    EXPECT_NEAR(biatx[0] + biatx[1] + biatx[2], 1.0, 1e-15);
    EXPECT_GT(biatx[0], 0);
}

// A spline of order k with n coefficients c, n + k knots t and the places xs where it is
// evaluated.
struct Spline {
    int k, n;
    std::vector<double> t, c, xs;
};

TEST_F(MthBspl, ClampedSplinesAgreeWithScipy)
{
    uint32_t seed = 4711;
    std::vector<Spline> splines;
    std::string input;
    char buf[64];
    for (int k = 2; k <= 5; ++k)
        for (int variant = 0; variant < 3; ++variant) {
            Spline s;
            s.k = k;
            s.n = k + 3 + variant * 2;
            // k-fold ends on [0, 10], increasing interior knots, one of them
            // doubled in the last variant.
            for (int i = 0; i < k; ++i)
                s.t.push_back(0);
            const int interior = s.n - k;
            // A random value from 0 to 1 moves a knot by at most 0.4 of the even spacing, so
            // neighbours cannot meet or swap. Rounding to float here lets the float run below use
            // exactly the same numbers.
            for (int i = 1; i <= interior; ++i)
                s.t.push_back(static_cast<float>(10.0 * (i + 0.8 * (MTH_Random(seed) - 0.5)) / (interior + 1)));
            if (variant == 2 && interior >= 3)
                s.t[k + 1] = s.t[k];
            for (int i = 0; i < k; ++i)
                s.t.push_back(10);
            for (int i = 0; i < s.n; ++i)
                s.c.push_back(static_cast<float>(20 * MTH_Random(seed) - 10));
            // The factor 0.999 keeps x below the right end at 10.
            for (int i = 0; i < 25; ++i)
                s.xs.push_back(static_cast<float>(10 * MTH_Random(seed) * 0.999));
            // One input line per spline: k, n, the n + k knots, the n coefficients, the number of
            // places and the places. Seventeen digits carry a double over without loss.
            input += std::to_string(k) + " " + std::to_string(s.n);
            for (const std::vector<double> *v : {&s.t, &s.c}) {
                for (double d : *v) {
                    std::snprintf(buf, sizeof buf, " %.17g", d);
                    input += buf;
                }
            }
            input += " " + std::to_string(s.xs.size());
            for (double d : s.xs) {
                std::snprintf(buf, sizeof buf, " %.17g", d);
                input += buf;
            }
            input += "\n";
            splines.push_back(s);
        }
    const std::string out = geoOracle("bspline", input);
    std::vector<std::string> lines;
    size_t start = 0;
    // The last line is taken whether or not a newline ends it.
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos)
            end = out.size();
        lines.push_back(out.substr(start, end - start));
        start = end + 1;
    }
    // Each spline has three answer lines: values, breakpoints and pp coefficients. The indexing by
    // 3 * si below relies on this count.
    ASSERT_EQ(lines.size(), 3 * splines.size());
    for (size_t si = 0; si < splines.size(); ++si) {
        const Spline &s = splines[si];
        SCOPED_TRACE(testing::Message() << "order " << s.k << " n " << s.n);
        const std::vector<double> vals = oracleNumbers(lines[3 * si]), brk = oracleNumbers(lines[3 * si + 1]),
                                  coef = oracleNumbers(lines[3 * si + 2]);
        ASSERT_EQ(vals.size(), s.xs.size() * s.k);
        std::vector<float> tf(s.t.begin(), s.t.end()), cf(s.c.begin(), s.c.end());
        for (size_t xi = 0; xi < s.xs.size(); ++xi)
            for (int d = 0; d < s.k; ++d) {
                const double ref = vals[xi * s.k + d];
                // The tolerance grows tenfold with each derivative, as every differentiation
                // divides by knot distances and enlarges the rounding error.
                const double tol = 1e-9 * (std::fabs(ref) + 1) * std::pow(10.0, d);
                EXPECT_NEAR(MTH_BValue(s.t.data(), s.c.data(), s.n, s.k, s.xs[xi], d), ref, tol) << s.xs[xi] << " d" << d;
                EXPECT_NEAR(MTH_BValue(tf.data(), cf.data(), s.n, s.k, static_cast<float>(s.xs[xi]), d), ref,
                            2e-3 * (std::fabs(ref) + 1) * std::pow(10.0, d))
                    << "float " << s.xs[xi] << " d" << d;
            }

        double *bp = nullptr, *cp = nullptr;
        int32_t l = -1;
        MTH_BSPLPP(s.t.data(), s.c.data(), s.n, s.k, bp, cp, l, 0);
        ASSERT_EQ(static_cast<size_t>(l) + 1, brk.size());
        ASSERT_EQ(static_cast<size_t>(l) * s.k, coef.size());
        for (int i = 0; i <= l; ++i)
            EXPECT_NEAR(bp[i], brk[i], 1e-12);
        // The two layouts differ: cp runs by derivative, then piece, and the reference by piece,
        // then derivative. With 4 pieces of order 3, derivative 1 of piece 2 is cp[6] but coef[7].
        for (int p = 0; p < l; ++p)
            for (int m = 0; m < s.k; ++m)
                EXPECT_NEAR(cp[m * l + p], coef[p * s.k + m], 1e-8 * (std::fabs(coef[p * s.k + m]) + 1) * std::pow(10.0, m))
                    << "piece " << p << " derivative " << m;
        // The pp form evaluates to the same values.
        for (double x : s.xs)
            EXPECT_NEAR(MTH_PPValue(bp, cp, l, s.k, x, 0), MTH_BValue(s.t.data(), s.c.data(), s.n, s.k, x, 0), 1e-9);
        VM_Free((l + 1) * static_cast<int>(sizeof(double)), bp);
        VM_Free(l * s.k * static_cast<int>(sizeof(double)), cp);

        // Float and plane forms.
        float *bf = nullptr, *cfx = nullptr, *cfy = nullptr;
        int32_t lf = -1;
        std::vector<float> cy(cf.size());
        // With y = -2x the plane form can be checked against the same reference, at twice the
        // tolerance.
        for (size_t i = 0; i < cf.size(); ++i)
            cy[i] = -2 * cf[i];
        // Both coordinates share one breakpoint array, so three arrays come back and three are
        // freed.
        MTH_BSPLPP_2D(tf.data(), cf.data(), cy.data(), s.n, s.k, bf, cfx, cfy, lf, 0);
        ASSERT_EQ(lf, l);
        for (int p = 0; p < lf; ++p)
            for (int m = 0; m < s.k; ++m) {
                const double ref = coef[p * s.k + m], tol = 2e-3 * (std::fabs(ref) + 1) * std::pow(10.0, m);
                EXPECT_NEAR(cfx[m * lf + p], ref, tol);
                EXPECT_NEAR(cfy[m * lf + p], -2 * ref, 2 * tol);
            }
        VM_Free((lf + 1) * static_cast<int>(sizeof(float)), bf);
        VM_Free(lf * s.k * static_cast<int>(sizeof(float)), cfx);
        VM_Free(lf * s.k * static_cast<int>(sizeof(float)), cfy);
        float *bf1 = nullptr, *cf1 = nullptr;
        MTH_BSPLPP(tf.data(), cf.data(), s.n, s.k, bf1, cf1, lf, 0);
        ASSERT_EQ(lf, l);
        for (double x : s.xs)
            EXPECT_NEAR(MTH_PPValue(bf1, cf1, lf, s.k, static_cast<float>(x), 0),
                        MTH_BValue(s.t.data(), s.c.data(), s.n, s.k, x, 0), 1e-2);
        VM_Free((lf + 1) * static_cast<int>(sizeof(float)), bf1);
        VM_Free(lf * s.k * static_cast<int>(sizeof(float)), cf1);
    }
}

TEST_F(MthBspl, DegeneratePPConversions)
{
    // The pointers and the count start with junk that is never read through, to show that order 0
    // still sets all three outputs.
    float *bp = reinterpret_cast<float *>(8), *cp = reinterpret_cast<float *>(8);
    int32_t l = 5;
    const float T[] = {0, 0, 1, 1}, C[] = {1, 2};
    MTH_BSPLPP(T, C, 2, 0, bp, cp, l, 0);
    EXPECT_EQ(bp, nullptr);
    EXPECT_EQ(cp, nullptr);
    EXPECT_EQ(l, 0);
    // All knots equal: no piece, one breakpoint, no coefficients.
    const float Z[] = {1, 1, 1, 1};
    MTH_BSPLPP(Z, C, 2, 2, bp, cp, l, 0);
    EXPECT_EQ(l, 0);
    ASSERT_NE(bp, nullptr);
    EXPECT_EQ(bp[0], 1.0f);
    EXPECT_EQ(cp, nullptr);
    // Even without a piece the single breakpoint is allocated, and the caller has to free it.
    VM_Free(static_cast<int>(sizeof(float)), bp);
}

} // namespace

} // namespace test_mthbspl
} // namespace
