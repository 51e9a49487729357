// Point-in-contour and containment.
#include <gtest/gtest.h>

#include "tgf_insd.h"
#include "tgfbuild.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tgfinsd {

namespace {

class TgfInsd : public VMBalanced
{
protected:
    void SetUp() override
    {
        VMBalanced::SetUp();
        TGF_Inside_Reset_Seed();
    }
};

TEST_F(TgfInsd, PointsAgainstASquareOfEveryKind)
{
    TGF_Contour *zq = MakeSquare(nullptr, 0, 0, 10);
    TGF_Contour *lc = MakeLC(nullptr, 0, 0, {{10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}});
    TGF_Contour *l = MakeL(nullptr, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    struct Case {
        float x, y;
        int32_t expect;
        const char *what;
    } cases[] = {{5, 5, 4, "centre"},         {10, 5, 4, "on the right edge"}, {0, 0, 4, "corner"},
                 {10, 10, 4, "far corner"},   {5, 0, 4, "bottom edge"},        {10.01f, 5, 0, "just outside"},
                 {-3, 5, 0, "left, outside"}, {9.99f, 0.01f, 4, "near a corner"}, {5, 10, 4, "top edge"}};
    for (TGF_Contour *c : {zq, lc, l})
        for (const Case &k : cases)
            for (int repeat = 0; repeat < 20; ++repeat) // every call draws a new ray
                ASSERT_EQ(TGF_Point_Inside_Contour(k.x, k.y, c), k.expect) << k.what << " kind " << c->Contour_Type;
    // The box rejects without drawing a ray.
    const uint32_t before = Seed;
    EXPECT_EQ(TGF_Point_Inside_ZQ(20, 20, zq), 0);
    EXPECT_EQ(Seed, before);
    EXPECT_EQ(TGF_Point_Inside_ZQ_Data(1, 1, zq->Bounds, nullptr, 5), 0);
    EXPECT_EQ(TGF_Point_Inside_Contour(1, 1, nullptr), 0);
    for (TGF_Contour *c : {zq, lc, l})
        TGF_Dispose_Contour(c, 0);
}

TEST_F(TgfInsd, Containment)
{
    TGF_Contour *outer = MakeSquare(nullptr, 0, 0, 100), *hole = MakeSquare(nullptr, 30, 30, 40, false);
    TGF_Contour *beside = MakeSquare(nullptr, 100, 0, 100), *far = MakeSquare(nullptr, 300, 300, 5);
    // A point in the hole, against the outer contour alone, is inside.
    EXPECT_EQ(TGF_Point_Inside_Contour(50, 50, outer), 4);
    EXPECT_TRUE(TGF_Inside(outer, hole));
    EXPECT_FALSE(TGF_Inside(hole, outer));
    EXPECT_FALSE(TGF_Inside(outer, beside)); // sharing an edge
    EXPECT_FALSE(TGF_Inside(beside, outer));
    EXPECT_FALSE(TGF_Inside(outer, far));
    EXPECT_FALSE(TGF_Inside(nullptr, hole));
    outer->Closed = false;
    EXPECT_FALSE(TGF_Inside(outer, hole));
    outer->Closed = true;

    // An L-shaped container: a square in its notch lies within the box but
    // not inside.
    TGF_Contour *ell = MakeZQ(nullptr, {{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}});
    TGF_Contour *notch = MakeSquare(nullptr, 60, 60, 20), *arm = MakeSquare(nullptr, 50, 10, 20);
    EXPECT_FALSE(TGF_Inside(ell, notch));
    EXPECT_TRUE(TGF_Inside(ell, arm));

    // Kinds: PP and NB are never inside; LCx only in LCx.
    TGF_Contour *pp = nullptr;
    TGF_Create_Contour(pp, PP_Format, 0);
    pp->Bounds = {40, 50, 40, 50};
    EXPECT_FALSE(TGF_Inside(outer, pp));
    TGF_Contour *ring = MakeLCx(nullptr, 10, 10, {{90, 10, 0, 0, 0}, {90, 90, 0, 0, 0}, {10, 90, 0, 0, 0}, {10, 10, 0, 0, 0}});
    TGF_Contour *small = MakeLCx(nullptr, 40, 40, {{60, 40, 0, 0, 0}, {60, 60, 0, 0, 0}, {40, 60, 0, 0, 0}, {40, 40, 0, 0, 0}});
    ASSERT_TRUE(ring->Closed);
    EXPECT_TRUE(TGF_Inside(ring, small));
    EXPECT_FALSE(TGF_Inside(small, ring));
    EXPECT_FALSE(TGF_Inside(outer, small)); // LCx inside a ZQ container: not reported
    {
        OutputCapture out;
        EXPECT_FALSE(TGF_Inside(ring, hole)); // ZQ samples against an LCx container
        EXPECT_NE(out.take().find(" FATAL ERROR TGF_INSIDE use TGF_Point_Inside_LCx\n"), std::string::npos);
    }

    // LC samples lie on the chords: a crescent whose arc leaves the
    // container but whose chords stay inside is reported inside; one whose
    // chord points leave it is not.
    TGF_Contour *crescent = MakeLC(nullptr, 20, 50, {{80, 50, 0}, {20, 50, -35}});
    EXPECT_TRUE(TGF_Inside(outer, crescent) || !TGF_Inside_Bounds(outer, crescent));
    TGF_Contour *lcIn = MakeLC(nullptr, 20, 20, {{80, 20, 0}, {80, 80, 0}, {20, 20, 0}});
    EXPECT_TRUE(TGF_Inside(outer, lcIn));
    for (TGF_Contour *c : {outer, hole, beside, far, ell, notch, arm, pp, ring, small, crescent, lcIn})
        TGF_Dispose_Contour(c, 0);
}

// A staircase from (X0, Y0) of Steps unit steps right and up, closed by
// its diagonal.
TGF_Contour *Staircase(float X0, float Y0, int Steps, float Unit = 1)
{
    std::vector<TPt> p{{X0, Y0}};
    for (int i = 0; i < Steps; ++i) {
        p.push_back({X0 + (i + 1) * Unit, Y0 + i * Unit});
        p.push_back({X0 + (i + 1) * Unit, Y0 + (i + 1) * Unit});
    }
    return MakeZQ(nullptr, p);
}

// A star of N points about (Cx, Cy), radii alternating R and R / 2.5.
TGF_Contour *Star(float Cx, float Cy, float R, int N, float Turn = 0)
{
    std::vector<TPt> p;
    for (int i = 0; i < 2 * N; ++i) {
        const double a = Turn + i * 3.14159265358979 / N, r = i % 2 ? R / 2.5 : R;
        p.push_back({static_cast<float>(Cx + r * std::cos(a)), static_cast<float>(Cy + r * std::sin(a))});
    }
    return MakeZQ(nullptr, p);
}

// A polygon of N line elements round (Cx, Cy), as an LC contour.
TGF_Contour *RoundLC(float Cx, float Cy, float R, int N)
{
    std::vector<LCStep> steps;
    for (int i = 1; i <= N; ++i) {
        const double a = 2 * 3.14159265358979 * (i % N) / N;
        steps.push_back({static_cast<float>(Cx + R * std::cos(a)), static_cast<float>(Cy + R * std::sin(a)), 0});
    }
    return MakeLC(nullptr, Cx + R, Cy, steps);
}

// Large pairs are taken by one sweep over the container's edges: the same
// answers, the same draws of the ray generator, and work that grows with the
// points rather than their product (identical staircases, every sample on
// the container, are the worst case of the point tests).
TEST_F(TgfInsd, SweptContainmentAgreesAndGrowsLinearly)
{
    std::vector<TGF_Contour *> set = {Staircase(0, 0, 300), Staircase(0, 0, 300), Staircase(0.5f, 0, 300),
                                      Staircase(10, 0, 100, 0.5f), Star(50, 50, 40, 400), Star(50, 50, 15, 300, 0.3f),
                                      Star(52, 48, 10, 200), MakeSquare(nullptr, 0, 0, 300),
                                      MakeSquare(nullptr, 20, 20, 60, false),
                                      MakeZQ(nullptr, {{0, 0}, {300, 0}, {300, 40}, {40, 40}, {40, 300}, {0, 300}}),
                                      MakeLC(nullptr, 20, 20, {{80, 20, 0}, {80, 80, 0}, {20, 20, 0}}),
                                      RoundLC(150, 150, 120, 300), RoundLC(150, 150, 120, 300),
                                      RoundLC(150, 150, 60, 250),
                                      MakeL(nullptr, {{1, 1}, {299, 1}, {299, 299}, {1, 299}, {1, 1}})};
    const int64_t kept = TGF_Inside_Sweep_Threshold;
    int inside = 0;
    for (TGF_Contour *a : set)
        for (TGF_Contour *b : set) {
            const uint32_t seed = Seed;
            TGF_Inside_Sweep_Threshold = -1;
            const bool direct = TGF_Inside(a, b);
            const uint32_t after = Seed;
            Seed = seed;
            TGF_Inside_Sweep_Threshold = 0;
            EXPECT_EQ(TGF_Inside(a, b), direct) << (&a - &set[0]) << " " << (&b - &set[0]);
            EXPECT_EQ(Seed, after);
            inside += direct;
        }
    TGF_Inside_Sweep_Threshold = kept;
    EXPECT_GE(inside, 20);
    uint64_t work[2];
    for (int i = 0; i < 2; ++i) {
        TGF_Contour *a = Staircase(0, 0, 1000 << i), *b = Staircase(0, 0, 1000 << i);
        const uint64_t before = TGF_Inside_Steps;
        EXPECT_TRUE(TGF_Inside(a, b));
        work[i] = TGF_Inside_Steps - before;
        TGF_Dispose_Contour(a, 0);
        TGF_Dispose_Contour(b, 0);
    }
    EXPECT_LE(work[1], 2.2 * work[0]) << work[0] << " then " << work[1];
    EXPECT_LT(work[0], 100000u);
    for (TGF_Contour *c : set)
        TGF_Dispose_Contour(c, 0);
}

TEST_F(TgfInsd, OrientationTestsAndRays)
{
    EXPECT_EQ(CCW(0, 0, 1, 0, 1, 1), 1);
    EXPECT_EQ(CCW(0, 0, 1, 0, 1, -1), -1);
    EXPECT_EQ(CCW(0, 0, 1, 0, -1, 0), -1); // P1 between
    EXPECT_EQ(CCW(0, 0, 1, 0, 2, 0), 1);
    EXPECT_EQ(CCW(0, 0, 2, 0, 1, 0), 0);
    EXPECT_EQ(Intersect(0, 0, 2, 2, 0, 2, 2, 0), -1);
    EXPECT_EQ(Intersect(0, 0, 1, 1, 2, 0, 3, 1), 1);
    EXPECT_EQ(Intersect(0, 0, 2, 0, 1, 0, 1, 5), 0);
    EXPECT_EQ(Intersect_D(0, 0, 2, 2, 0, 2, 2, 0), -1);
    EXPECT_EQ(Get_Area(-1, -1), 0);
    EXPECT_EQ(Get_Area(1, 0), 5);
    EXPECT_EQ(Get_Area_D(0, 0), 8);
    EXPECT_EQ(Get_Side(-0.5f), -1);
    EXPECT_EQ(Get_Side_D(0), 0);
    for (int i = 0; i < 1000; ++i) {
        float a, b;
        Random_Vector(a, b);
        ASSERT_TRUE(std::fabs(a) >= 1 || std::fabs(b) >= 1) << a << " " << b;
    }
    TGF_Inside_Reset_Seed();
    EXPECT_EQ(Seed, 0u);
}

} // namespace

} // namespace test_tgfinsd
} // namespace
