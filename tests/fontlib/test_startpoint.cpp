// Start pairs of two element lists and the start-point correction of BE
// contour pairs: the tries and their scan modes, the tie-breaks, the highest
// on-curve point fallback and its move to a neighbouring anchor.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "elcom.h"
#include "zqoutline.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_startpoint {

namespace {

class StartPoints : public ::testing::Test {
protected:
    void SetUp() override
    {
        elcom_reset();
        zqkern_reset();
    }
};

void el(integer l, integer kind, integer kr = 0, integer lgv = 11, real ph = 0, real dph = 0,
        real ell = 0, integer ka = 0)
{
    elcom3_.kart[l - 1] = kind;
    elcom4_.kr[l - 1] = kr;
    elcom5_.lgv[l - 1] = lgv;
    elcom6_.ph[l - 1] = ph;
    elcom7_.dph[l - 1] = dph;
    elcom8_.ell[l - 1] = ell;
    elcom1_.ka[l - 1] = elcom2_.ke[l - 1] = ka ? ka : l;
}


// A BE outline with its contour header.
struct Be {
    Outline o;
    std::vector<shortint> head = std::vector<shortint>(1000);
    void build()
    {
        integer n = o.n(), lk = 1000, st;
        fkhzq_(o.k.data(), o.x.data(), o.y.data(), &n, head.data(), &lk, &st);
        ASSERT_EQ(st, 0);
    }
};

struct Work {
    static constexpr integer cap = 2000;
    std::vector<shortint> k1 = std::vector<shortint>(cap), k2 = std::vector<shortint>(cap),
                          h1 = std::vector<shortint>(1000), h2 = std::vector<shortint>(1000);
    std::vector<real> a[16];
    Work()
    {
        for (auto &v : a) v.resize(cap);
    }
};

integer startpoint(integer icon, Be &A, Be &B, integer &high)
{
    Work w;
    integer lkh = 1000, cap = Work::cap, st;
    auto &a = w.a;
    startpoint_(&icon, A.o.k.data(), A.o.x.data(), A.o.y.data(), A.head.data(), &lkh,
                B.o.k.data(), B.o.x.data(), B.o.y.data(), B.head.data(), &lkh, w.k1.data(),
                a[0].data(), a[1].data(), &cap, w.h1.data(), &lkh, a[2].data(), a[3].data(),
                a[4].data(), a[5].data(), a[6].data(), a[7].data(), w.k2.data(), a[8].data(),
                a[9].data(), &cap, w.h2.data(), &lkh, a[10].data(), a[11].data(), a[12].data(),
                a[13].data(), a[14].data(), a[15].data(), &high, &st);
    return st;
}

}  // namespace

TEST_F(StartPoints, HighestOnCurvePoint)
{
    struct {
        std::vector<shortint> k;
        std::vector<real> y;
        integer want;
    } cases[] = {
        {{12, 14, 13, 13, 13}, {0, 90, 50, 50, 0}, 3},  // a handle higher, ties: the first
        {{12, 13, 13}, {70, 10, 70}, 1},                // the closing copy is not looked at
        {{12, 14, 14}, {-5, 9, 9}, 1},
        {{14, 14, 14}, {1, 2, 3}, -1},
    };
    for (auto &c : cases) {
        std::vector<real> x(c.k.size());
        integer a = 1, e = (integer)c.k.size(), f;
        highpoint_(c.k.data(), x.data(), c.y.data(), &a, &e, &f);
        EXPECT_EQ(f, c.want);
    }
}

TEST_F(StartPoints, OnlyCurves)
{
    for (integer k : {3, 4}) el(1, k);
    el(1, 3);
    el(2, 4);
    el(3, 3);
    integer icon = 1, a1 = 1, e1 = 2, a2 = 3, e2 = 3, only;
    onlycurves_(&icon, &a1, &e1, &a2, &e2, &only);
    EXPECT_EQ(only, 1);
    el(3, 2);
    onlycurves_(&icon, &a1, &e1, &a2, &e2, &only);
    EXPECT_EQ(only, 0);
}

TEST_F(StartPoints, TryModes)
{
    struct {
        const char *what;
        std::vector<integer> k1, k2;  // kinds; lengths 100 (odd slots) or 500
        integer iart1, iart2, mode;
        integer ic, count, first;
    } cases[] = {
        {"mode 1: the first element of the kind", {2, 2}, {2}, 2, 0, 1, 1, 1, 3},
        {"mode 2: long enough only", {2, 2}, {2, 2}, 2, 0, 2, 2, 1, 4},
        {"mode 5: from the last elements back", {1, 1}, {1, 1}, 1, 1, 5, 2, 2, 4},
        {"mode 3: kinds crossed", {3, 1}, {3, 5}, 1, 5, 3, 2, 1, 4},
        {"mode 4: crossed and long enough", {2, 3, 3}, {2, 2}, 2, 3, 4, 2, 1, 4},
        {"nothing of the kind", {2, 2}, {3}, 1, 0, 1, 0, 0, 0},
    };
    for (auto &c : cases) {
        elcom_reset();
        integer l = 1;
        for (integer k : c.k1) el(l, k, 0, 11, 0, 0, l % 2 ? 100 : 500), ++l;
        integer a2 = l;
        for (integer k : c.k2) el(l, k, 0, 11, 0, 0, l % 2 ? 100 : 500), ++l;
        integer a1 = 1, e1 = a2 - 1, e2 = l - 1, is[10] = {}, count, ic;
        integer kli = 1, kri = 0, i1 = c.iart1, i2 = c.iart2, mode = c.mode;
        real e = 1000, et1 = .4f, z = 0;
        stpup_(&a1, &e1, &a2, &e2, is, &e, &e, &kli, &kri, &et1, &z, &z, &z, &i1, &i2, &count,
               &mode, &ic);
        EXPECT_EQ(count, c.count) << c.what;
        EXPECT_EQ(ic, c.ic) << c.what;
        if (c.count) {
            EXPECT_EQ(is[0], c.first) << c.what;
        }
    }
}

TEST_F(StartPoints, TwoLookAlikesAgainstTwoCandidates)
{
    // two alike corners in each list; contour 1 has them at (0,0), (100,0)
    std::vector<real> x = {0, 100}, y = {0, 0};
    for (bool reversed : {false, true}) {
        elcom_reset();
        el(1, 1, 1, 11, 0, 1.5f, 0, 1);
        el(2, 1, 1, 11, 0, 1.5f, 0, 2);
        el(3, 1, 1, 11, 0, 1.5f, 0, 1);
        el(4, 1, 1, 11, 0, 1.5f, 0, 2);
        std::vector<real> xx = reversed ? std::vector<real>{100, 0} : x, yy = y;
        integer i1, i2, a1 = 1, e1 = 2, a2 = 3, e2 = 4;
        real e = 1000;
        stp1new_(&i1, &i2, &a1, &e1, &a2, &e2, &e, &e, x.data(), y.data(), xx.data(), yy.data());
        // the try scans backwards: element 2 with candidates 4, 3
        EXPECT_EQ(i1, 2);
        EXPECT_EQ(i2, reversed ? 3 : 4);
    }
}

TEST_F(StartPoints, CornerPairFromTheEnd)
{
    // a unique corner pair wins even where straight pieces would match
    el(1, 2, 0, 11, 0, 0, 500);
    el(2, 1, 1, 15, 0, 1.5f);
    el(3, 1, 1, 55, 1.5f, 1.5f);
    el(4, 2, 0, 11, 0, 0, 500);
    el(5, 1, 1, 44, 1.5f, 1.4f);
    el(6, 1, -1, 15, 0, 1.5f);
    integer i1, i2, a1 = 1, e1 = 3, a2 = 4, e2 = 6;
    real e = 1000;
    std::vector<real> x(10), y(10);
    stp1new_(&i1, &i2, &a1, &e1, &a2, &e2, &e, &e, x.data(), y.data(), x.data(), y.data());
    EXPECT_EQ(i1, 3);
    EXPECT_EQ(i2, 5);
    // without corners in list 2 the straight pieces are paired
    el(5, 2, 0, 11, 0, 0, 100);
    el(6, 3, 1, 11, 0, 1, 100);
    stp1new_(&i1, &i2, &a1, &e1, &a2, &e2, &e, &e, x.data(), y.data(), x.data(), y.data());
    EXPECT_EQ(i1, 1);
    EXPECT_EQ(i2, 4);
}

TEST_F(StartPoints, SquaresStartAtCorrespondingCorners)
{
    Be A, B;
    square(A.o, 0, 0, 1000);
    // the same square started at another corner, and a bolder one
    B.o.add(12, 1100, 0);
    B.o.add(13, 1100, 1100);
    B.o.add(13, 0, 1100);
    B.o.add(13, 0, 0);
    B.o.add(13, 1100, 0);
    A.build();
    B.build();
    integer high;
    ASSERT_EQ(startpoint(1, A, B, high), 0);
    EXPECT_EQ(high, 0);
    const real ax[5] = {0, 1000, 1000, 0, 0}, bx[5] = {0, 1100, 1100, 0, 0},
               by[5] = {0, 0, 1100, 1100, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(A.o.x[i], ax[i]) << i;
        EXPECT_EQ(B.o.x[i], bx[i]) << i;
        EXPECT_EQ(B.o.y[i], by[i]) << i;
        EXPECT_EQ(B.o.k[i], i == 0 ? 12 : 13) << i;
    }
    // already corresponding: unchanged
    Outline before = B.o;
    ASSERT_EQ(startpoint(1, A, B, high), 0);
    EXPECT_EQ(B.o.x, before.x);
    EXPECT_EQ(B.o.y, before.y);
    EXPECT_EQ(B.o.k, before.k);
}

TEST_F(StartPoints, CirclesStartAtTheirHighestPoints)
{
    Be A, B;
    becircle(A.o, 0, 0, 1000);
    becircle(B.o, 50, 0, 1100);
    A.build();
    B.build();
    integer high;
    ASSERT_EQ(startpoint(1, A, B, high), 0);
    EXPECT_EQ(high, 1);
    EXPECT_EQ(A.o.x[0], 0);
    EXPECT_EQ(A.o.y[0], 1000);
    EXPECT_EQ(B.o.x[0], 50);
    EXPECT_EQ(B.o.y[0], 1100);
    EXPECT_EQ(B.o.k[0], 12);
    EXPECT_EQ(B.o.k[12], 13);
    EXPECT_EQ(B.o.x[12], 50);
    EXPECT_EQ(B.o.y[12], 1100);
    EXPECT_EQ(A.o.k[9], 13);  // the old start is an ordinary anchor now
    EXPECT_EQ(A.o.x[9], 1000);
}

TEST_F(StartPoints, SecondMovesToABetterFittingAnchor)
{
    Be A, B;
    becircle(A.o, 0, 0, 100);
    // smooth anchors only; the highest one (0,100) leaves steeply
    // downwards, the one before it (50,90) almost like the circle's top
    const real p[10][2] = {{-50, -50}, {-50, -100}, {60, 88},  {50, 90},  {40, 92},
                           {5, 114},   {0, 100},    {-5, 86},  {-50, 0},  {-50, -50}};
    const shortint k[10] = {12, 14, 14, 13, 14, 14, 13, 14, 14, 13};
    for (int i = 0; i < 10; ++i) B.o.add(k[i], p[i][0], p[i][1]);
    A.build();
    B.build();
    integer high;
    ASSERT_EQ(startpoint(1, A, B, high), 0);
    EXPECT_EQ(high, 1);
    EXPECT_EQ(B.o.x[0], 50);
    EXPECT_EQ(B.o.y[0], 90);
    EXPECT_EQ(B.o.x[9], 50);
    EXPECT_EQ(B.o.k[9], 13);
}

TEST_F(StartPoints, Failures)
{
    Be A, B, C;
    square(A.o, 0, 0, 1000);
    square(B.o, 0, 0, 1000);
    square(C.o, 0, 0, 1000);
    square(C.o, 2000, 0, 1000);
    A.build();
    B.build();
    C.build();
    integer high;
    EXPECT_EQ(startpoint(1, A, C, high), 1);
    EXPECT_EQ(startpoint(2, A, B, high), 2);
    Outline before = A.o;
    EXPECT_EQ(A.o.x, before.x);
}

} // namespace test_startpoint
} // namespace
