// Number routines: greatest common divisor, prime test against a sieve, and
// the random generator.
#include <gtest/gtest.h>

#include <vector>

#include "mth_misc.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_mthmisc {

namespace {

class MthMisc : public VMBalanced
{
};

TEST_F(MthMisc, GreatestCommonDivisor)
{
    struct Case {
        int32_t a, b, g;
    } cases[] = {{12, 18, 6},  {18, 12, 6},  {7, 7, 7},    {1, 9, 1},   {0, 0, 1},
                 {0, 5, 5},    {5, 0, 5},    {-12, 18, 6}, {12, -18, 6}, {-4, -6, 2},
                 {17, 31, 1},  {1071, 462, 21}, {INT32_MAX, INT32_MAX, INT32_MAX},
                 {INT32_MIN, 6, 2}, {INT32_MIN, 0, 1}, {0, INT32_MIN, 1}};
    for (const Case &c : cases)
        EXPECT_EQ(MTH_GGT(c.a, c.b), c.g) << c.a << ", " << c.b;
}

TEST_F(MthMisc, PrimeTestAgreesWithASieve)
{
    struct Case {
        int32_t i;
        bool prime;
    } cases[] = {{1, false}, {2, true},  {9, false},  {25, false}, {49, false}, {97, true}, {121, false},
                 {0, false}, {-4, false}, {-3, true}, {-1, true}, {3, true},    {7, true}, {2147483647, true},
                 {2147483645, false}};
    for (const Case &c : cases)
        EXPECT_EQ(MTH_Check_Prime(c.i), c.prime) << c.i;

    const int n = 100000;
    std::vector<bool> composite(n + 1, false);
    for (int i = 2; i * i <= n; ++i)
        if (!composite[i])
            for (int j = i * i; j <= n; j += i)
                composite[j] = true;
    int wrong = 0;
    for (int i = 2; i <= n; ++i)
        if (MTH_Check_Prime(i) != !composite[i] && ++wrong < 10)
            ADD_FAILURE() << i;
    EXPECT_EQ(wrong, 0);
}

TEST_F(MthMisc, RandomFromSeedZero)
{
    uint32_t seed = 0;
    EXPECT_FLOAT_EQ(MTH_Random(seed), 2.3283064e-10f);
    EXPECT_EQ(seed, 1u);
    EXPECT_FLOAT_EQ(MTH_Random(seed), 1.6081613e-05f);
    EXPECT_EQ(seed, 69070u);
    EXPECT_FLOAT_EQ(MTH_Random(seed), 0.11074090f);
    EXPECT_EQ(seed, 475628535u);
    // The whole 32-bit state is kept, and the result stays in [0, 1].
    seed = 0xffffffffu;
    const float r = MTH_Random(seed);
    EXPECT_EQ(seed, static_cast<uint32_t>(0xffffffffull * 69069ull + 1ull));
    EXPECT_GE(r, 0.0f);
    EXPECT_LE(r, 1.0f);
    for (int i = 0; i < 10000; ++i) {
        const float v = MTH_Random(seed);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

} // namespace

} // namespace test_mthmisc
} // namespace
