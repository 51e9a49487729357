// Contour order matching between two masters: grouping by nesting, the
// structure checks, position codes and the reordering of the second outline.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "elcom.h"
#include "zqoutline.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_sorcon {

namespace {

class Sorting : public ::testing::Test {
protected:
    void SetUp() override
    {
        afglobal_reset();
        zqkern_reset();
    }
};

const integer kHead = 6000;

struct Master {
    Outline o;
    std::vector<shortint> head = std::vector<shortint>(kHead);
    integer n() const { return o.n(); }
    void build()
    {
        integer n = o.n(), lk = kHead, st;
        fkhbenew_(o.k.data(), o.x.data(), o.y.data(), &n, head.data(), &lk, &st);
        ASSERT_EQ(st, 0);
    }
    integer contours() const { return ((integer)head[0] * 2048 + head[1] - 2) / 6; }
    integer level(integer c) const { return head[6 * c - 1]; }
    // centre of contour c's box
    void centre(integer c, real &cx, real &cy) const
    {
        integer a, e;
        zqanen_(&c, const_cast<shortint *>(head.data()), &a, &e);
        real x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (integer p = a; p <= e; ++p) {
            x0 = std::min(x0, o.x[p - 1]), x1 = std::max(x1, o.x[p - 1]);
            y0 = std::min(y0, o.y[p - 1]), y1 = std::max(y1, o.y[p - 1]);
        }
        cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    }
};

void rect(Outline &o, real x0, real y0, real w, real h, bool ccw = true)
{
    real xs[4] = {x0, x0 + w, x0 + w, x0}, ys[4] = {y0, y0, y0 + h, y0 + h};
    if (!ccw) std::swap(xs[1], xs[3]), std::swap(ys[1], ys[3]);
    for (int i = 0; i < 4; ++i) o.add(i == 0 ? 12 : 13, xs[i], ys[i]);
    o.add(13, xs[0], ys[0]);
}

integer sorcon(Master &a, Master &b)
{
    integer st, lk = kHead;
    sorcon_(a.head.data(), a.o.k.data(), a.o.x.data(), a.o.y.data(), b.head.data(),
            b.o.k.data(), b.o.x.data(), b.o.y.data(), &st, &lk);
    return st;
}

// Contour i of b lies where contour i of a lies (within tol).
void expectMatched(const Master &a, const Master &b, real tol)
{
    ASSERT_EQ(a.contours(), b.contours());
    for (integer c = 1; c <= a.contours(); ++c) {
        real ax, ay, bx, by;
        a.centre(c, ax, ay);
        b.centre(c, bx, by);
        EXPECT_NEAR(ax, bx, tol) << c;
        EXPECT_NEAR(ay, by, tol) << c;
        EXPECT_EQ(a.level(c), b.level(c)) << c;
    }
}

}  // namespace

TEST_F(Sorting, OneContourEach)
{
    Master a, b;
    rect(a.o, 0, 0, 100, 100);
    rect(b.o, 10, 0, 120, 100);
    a.build(), b.build();
    Outline a0 = a.o, b0 = b.o;
    EXPECT_EQ(sorcon(a, b), 0);
    EXPECT_EQ(a.o.x, a0.x);
    EXPECT_EQ(b.o.x, b0.x);
}

TEST_F(Sorting, OuterContoursAndTheirCounters)
{
    // "B"-like: a bowl with two counters and a separate dot; b lists them
    // in another order and its counters the other way round
    Master a, b;
    rect(a.o, 0, 0, 400, 700);
    rect(a.o, 50, 50, 300, 250, false);
    rect(a.o, 50, 400, 300, 250, false);
    rect(a.o, 500, 0, 80, 80);
    rect(b.o, 505, 0, 90, 90);
    rect(b.o, 60, 420, 320, 240, false);
    rect(b.o, 0, 0, 430, 710);
    rect(b.o, 60, 60, 320, 250, false);
    a.build(), b.build();
    EXPECT_EQ(sorcon(a, b), 0);
    // grouped: each outer contour followed by its counters
    EXPECT_EQ(a.level(1), 0);
    EXPECT_EQ(a.level(2), 1);
    EXPECT_EQ(a.level(3), 1);
    EXPECT_EQ(a.level(4), 0);
    expectMatched(a, b, 40);
    EXPECT_EQ(a.n(), 20);
    EXPECT_EQ(b.n(), 20);
}

TEST_F(Sorting, SingleChildIsOnlyCompared)
{
    Master a, b;
    rect(a.o, 0, 0, 400, 400);
    rect(a.o, 100, 100, 200, 200, false);
    rect(b.o, 100, 100, 200, 220, false);
    rect(b.o, 0, 0, 420, 420);
    a.build(), b.build();
    EXPECT_EQ(sorcon(a, b), 0);
    expectMatched(a, b, 20);
}

TEST_F(Sorting, TrailingOnePointContours)
{
    Master a, b;
    rect(a.o, 0, 0, 100, 100);
    rect(a.o, 300, 0, 100, 100);
    rect(b.o, 300, 0, 100, 100);
    rect(b.o, 0, 0, 100, 100);
    b.o.add(12, 50, 50);
    a.build(), b.build();
    ASSERT_EQ(b.contours(), 3);
    EXPECT_EQ(sorcon(a, b), 0);
    expectMatched(a, b, 1);
    // the one-point contour stays behind the matched points, outside the header
    EXPECT_EQ(b.contours(), 2);
    EXPECT_EQ(b.o.k[10], 12);
    EXPECT_EQ(b.o.x[10], 50);

    // an extra contour of more points is a different structure
    Master c, d;
    rect(c.o, 0, 0, 100, 100);
    rect(d.o, 0, 0, 100, 100);
    rect(d.o, 300, 0, 100, 100);
    c.build(), d.build();
    EXPECT_EQ(sorcon(c, d), 1);
}

TEST_F(Sorting, DifferentLevelCounts)
{
    Master a, b;
    rect(a.o, 0, 0, 400, 400);
    rect(a.o, 100, 100, 200, 200, false);
    rect(b.o, 500, 0, 100, 100);
    rect(b.o, 0, 0, 400, 400);
    a.build(), b.build();
    Outline b0 = b.o;
    EXPECT_EQ(sorcon(a, b), 1);
    EXPECT_EQ(b.o.x, b0.x);  // nothing moved
    integer ncon, st;
    kochec_(a.head.data(), b.head.data(), &ncon, &st);
    EXPECT_EQ(st, 1);
}

TEST_F(Sorting, MorePointsThanFit)
{
    Master a, b;
    // 500 contours of 21 points (20-gons)
    for (int i = 0; i < 500; ++i)
        for (int j = 0; j <= 20; ++j) {
            real t = (real)(j % 20) * 6.2831853f / 20;
            a.o.add(j == 0 ? 12 : 13, (real)(i % 25) * 40 + 10 * std::cos(t),
                    (real)(i / 25) * 40 + 10 * std::sin(t));
        }
    b = a;
    ASSERT_GT(a.n(), 10000);
    a.build(), b.build();
    std::swap(b.o.x[0], b.o.x[1]);
    Outline b0 = b.o;
    EXPECT_EQ(sorcon(a, b), 1);
    EXPECT_EQ(b.o.x, b0.x);
}

TEST_F(Sorting, StructureCheck)
{
    Master a, b;
    rect(a.o, 0, 0, 100, 100);
    a.o.add(12, 5, 5);
    rect(a.o, 300, 0, 100, 100);
    rect(b.o, 0, 0, 100, 100);
    b.o.add(12, 7, 7);
    rect(b.o, 300, 0, 100, 100);
    b.o.add(12, 9, 9);
    a.build(), b.build();
    integer ncon, st;
    kochec_(a.head.data(), b.head.data(), &ncon, &st);
    EXPECT_EQ(st, 0);
    // a one-point contour in both between others: the contours behind it
    // are not counted
    EXPECT_EQ(ncon, 2);
}

TEST_F(Sorting, PositionCodes)
{
    Master a;
    rect(a.o, 0, 0, 100, 100);      // 1
    rect(a.o, 0, 200, 100, 100);    // 2 wholly above 1
    rect(a.o, 20, 20, 60, 60);      // 3 inside 1
    rect(a.o, 50, 50, 100, 100);    // 4 up and right of 1
    a.build();
    struct {
        integer i, j, kou, krl;
    } cases[] = {{2, 1, 5, 0}, {1, 2, 6, 0}, {1, 3, 3, 3}, {4, 1, 1, 1}, {1, 4, 2, 2},
                 {1, 1, 0, 0}};
    for (auto &c : cases) {
        integer kou, krl;
        relage_(&c.i, &c.j, a.head.data(), a.o.k.data(), a.o.x.data(), a.o.y.data(), &kou, &krl);
        EXPECT_EQ(kou, c.kou) << c.i << "," << c.j;
        EXPECT_EQ(krl, c.krl) << c.i << "," << c.j;
    }
    // a pair above in one master and below in the other is flagged
    Master b, d;
    rect(b.o, 0, 0, 100, 100);
    rect(b.o, 0, 200, 100, 100);
    rect(d.o, 0, 200, 100, 100);
    rect(d.o, 0, 0, 100, 100);
    b.build(), d.build();
    integer n = 2, i = 0, j = 0, st;
    kchec_(b.head.data(), b.o.k.data(), b.o.x.data(), b.o.y.data(), d.head.data(), d.o.k.data(),
           d.o.x.data(), d.o.y.data(), &n, &i, &j, &st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(j, 2);
}

TEST_F(Sorting, ContainmentOfCurves)
{
    // a BE circle and a small square near its rim, inside the control
    // polygon but outside the curve
    Outline o;
    const real r = 100, kk = .5523f * r;
    const real p[13][2] = {{r, 0},   {r, kk},   {kk, r},  {0, r},   {-kk, r}, {-r, kk}, {-r, 0},
                           {-r, -kk}, {-kk, -r}, {0, -r}, {kk, -r}, {r, -kk}, {r, 0}};
    for (int i = 0; i < 13; ++i) o.add(i == 0 ? 12 : (i % 3 == 0 ? 13 : 14), 200 + p[i][0],
                                       200 + p[i][1]);
    rect(o, 280, 280, 15, 15);  // corner region of the polygon only
    rect(o, 190, 190, 20, 20);  // centre
    integer a1 = 1, e1 = 13, a2 = 14, e2 = 18, a3 = 19, e3 = 23, in;
    inaus5benew_(&a1, &e1, &a2, &e2, o.k.data(), o.x.data(), o.y.data(), &in);
    EXPECT_EQ(in, 0);
    inaus5benew_(&a1, &e1, &a3, &e3, o.k.data(), o.x.data(), o.y.data(), &in);
    EXPECT_EQ(in, 1);
    inaus5benew_(&a3, &e3, &a1, &e1, o.k.data(), o.x.data(), o.y.data(), &in);
    EXPECT_EQ(in, 0);
}

} // namespace test_sorcon
} // namespace
