// Contour headers of BE outlines with the nesting taken from the flattened
// curves; the flattening, the unit-step subdivision and the fine
// containment test of polygon headers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "zqkern.h"
#include "zqoutline.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_fkhbenew {

namespace {

class BeHeader : public ::testing::Test {
protected:
    void SetUp() override { zqkern_reset(); }
};

using Head = std::vector<shortint>;

Head header(Outline &o, bool be = true, integer lk = 600, integer *st = nullptr)
{
    Head h(lk);
    integer n = o.n(), s;
    if (be) fkhbenew_(o.k.data(), o.x.data(), o.y.data(), &n, h.data(), &lk, &s);
    else fkhzq1000_(o.k.data(), o.x.data(), o.y.data(), &n, h.data(), &lk, &s);
    if (st) *st = s;
    return h;
}

Head zqheader(Outline &o)
{
    Head h(600);
    integer n = o.n(), lk = 600, s;
    fkhzq_(o.k.data(), o.x.data(), o.y.data(), &n, h.data(), &lk, &s);
    return h;
}

integer nesting(const Head &h, int c) { return h[6 * c - 1]; }


}  // namespace

TEST_F(BeHeader, EmptyAndOnePoint)
{
    Outline none, one;
    Head h = header(none);
    EXPECT_EQ(h[0], 0);
    EXPECT_EQ(h[1], 2);
    for (shortint l : {12, 13, 14}) {
        one = Outline{};
        one.add(l, 5, 5);
        h = header(one);
        const shortint want[8] = {0, 8, 0, 3, 0, 0, 0, 1};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(h[i], want[i]) << l;
    }
}

TEST_F(BeHeader, PointsBeforeTheFirstContour)
{
    Outline o;
    o.add(13, 7, 7);
    o.add(14, 8, 8);
    square(o, 0, 0, 100);
    Head h = header(o);
    EXPECT_EQ(h[1], 8);
    EXPECT_EQ(h[3], 7);  // address 2 * 3 + 1
    EXPECT_EQ(h[4], 1);
    EXPECT_EQ(h[7], 5);
}

TEST_F(BeHeader, NestingFromTheCurves)
{
    // a lens inside a circle whose handles leave the circle's control
    // polygon while its curve stays inside the circle
    Outline o;
    becircle(o, 0, 0, 1000);
    const real p[7][2] = {{-300, 0},   {-300, 1300}, {300, 1300}, {300, 0},
                          {300, -1300}, {-300, -1300}, {-300, 0}};
    const shortint k[7] = {12, 14, 14, 13, 14, 14, 13};
    for (int i = 0; i < 7; ++i) o.add(k[i], p[i][0], p[i][1]);
    Head z = zqheader(o);
    EXPECT_EQ(nesting(z, 2), 0);  // by the control polygon
    Head h = header(o);
    EXPECT_EQ(nesting(h, 1), 0);
    EXPECT_EQ(nesting(h, 2), 1);
    // every other word (rotation senses included) as the control polygon gives
    for (int i = 0; i < 14; ++i) {
        if (i == 6 * 2 - 1) continue;
        EXPECT_EQ(h[i], z[i]) << i;
    }
    // a single contour: nothing to correct
    Outline c;
    becircle(c, 0, 0, 1000);
    EXPECT_EQ(nesting(header(c), 1), 0);
}

TEST_F(BeHeader, FlatteningRuns)
{
    struct {
        const char *what;
        std::vector<shortint> k;
        integer npoly;
    } cases[] = {
        {"a cubic section", {12, 14, 14, 13}, 33},
        {"one control point", {12, 14, 13}, 2},
        {"three control points", {12, 14, 14, 14, 13}, 2},
        {"two contours", {12, 13, 13, 12, 14, 14, 13}, 3 + 33},
        {"a handle before the next start", {12, 13, 14, 12, 13}, 5},
    };
    for (auto &c : cases) {
        integer n = (integer)c.k.size(), cap = 1000, st;
        std::vector<real> x(n), y(n), xv(cap), yv(cap);
        for (integer i = 0; i < n; ++i) {
            x[i] = (real)(i * 10);
            y[i] = (real)(i % 2 * 10);
        }
        std::vector<integer> kopu(4);
        beve_(&n, c.k.data(), x.data(), y.data(), kopu.data(), xv.data(), yv.data(), &cap, &st);
        EXPECT_EQ(st, 0) << c.what;
        integer nc = 0;
        for (shortint l : c.k) nc += l == 12;
        EXPECT_EQ(kopu[nc - 1], c.npoly) << c.what;
        EXPECT_EQ(xv[c.npoly - 1], x[n - 1]) << c.what;
        cap = c.npoly - 1;
        beve_(&n, c.k.data(), x.data(), y.data(), kopu.data(), xv.data(), yv.data(), &cap, &st);
        EXPECT_EQ(st, 1) << c.what;
    }
}

TEST_F(BeHeader, UnitSteps)
{
    // a closed triangle with sides 3, 2.5 and an open two-point contour
    std::vector<real> x = {0, 3, 3, 0, 10, 10}, y = {0, 0, 2.5f, 0, 0, 0.5f};
    std::vector<integer> kopu = {4, 6}, kopu2(2);
    std::vector<real> x2(100), y2(100);
    integer nc = 2, cap = 100, st;
    splitvec_(&nc, kopu.data(), x.data(), y.data(), kopu2.data(), x2.data(), y2.data(), &cap,
              &st);
    ASSERT_EQ(st, 0);
    // 1 + 4 + 3 + 4 (the side of 3.9) + the closing point again; then 1 + 1
    EXPECT_EQ(kopu2[0], 1 + 4 + 3 + 4 + 1);
    EXPECT_EQ(kopu2[1], kopu2[0] + 2);
    EXPECT_FLOAT_EQ(x2[1], 0.75f);
    EXPECT_EQ(x2[kopu2[0] - 1], 0);
    EXPECT_EQ(x2[kopu2[0] - 2], 0);
    for (integer i = 1; i < kopu2[0]; ++i)
        EXPECT_LE(std::hypot(x2[i] - x2[i - 1], y2[i] - y2[i - 1]), 1.0001f) << i;
    cap = 10;
    splitvec_(&nc, kopu.data(), x.data(), y.data(), kopu2.data(), x2.data(), y2.data(), &cap,
              &st);
    EXPECT_EQ(st, 1);
}

TEST_F(BeHeader, FineContainment)
{
    struct {
        const char *what;
        real x0, y0, side;
        integer nested;  // of the second contour
    } cases[] = {
        {"inside", 20, 20, 50, 1},
        {"one corner outside", 60, 60, 50, 0},
        {"outside", 300, 0, 50, 0},
    };
    for (auto &c : cases) {
        Outline o;
        square(o, 0, 0, 100);
        square(o, c.x0, c.y0, c.side);
        Head h = header(o, false);
        EXPECT_EQ(nesting(h, 1), 0) << c.what;
        EXPECT_EQ(nesting(h, 2), c.nested) << c.what;
    }
    // a one-point contour has no samples: contained where the boxes overlap
    Outline o;
    square(o, 0, 0, 100);
    o.add(12, 50, 50);
    EXPECT_EQ(nesting(header(o, false), 2), 1);
    Outline far;
    square(far, 0, 0, 100);
    far.add(12, 500, 50);
    EXPECT_EQ(nesting(header(far, false), 2), 0);
}

TEST_F(BeHeader, CorrectionLimits)
{
    // two circles of 1700 sections each: the flattened polygon does not fit
    Outline o;
    for (int c = 0; c < 2; ++c) {
        int n = 1700;
        real r = c ? 300.f : 1000.f;
        for (int i = 0; i <= n; ++i) {
            double a = 2 * M_PI * i / n, b = 2 * M_PI * (i + 1) / n;
            o.add(i == 0 ? 12 : 13, (real)(2000 + r * std::cos(a)), (real)(2000 + r * std::sin(a)));
            if (i == n) break;
            o.add(14, (real)(2000 + r * std::cos(a + (b - a) / 3)),
                  (real)(2000 + r * std::sin(a + (b - a) / 3)));
            o.add(14, (real)(2000 + r * std::cos(a + 2 * (b - a) / 3)),
                  (real)(2000 + r * std::sin(a + 2 * (b - a) / 3)));
        }
    }
    Head h = header(o);
    Head z = zqheader(o);
    EXPECT_EQ(h, z);
    integer lk = 600, st;
    corkheadbe_(h.data(), &lk, o.k.data(), o.x.data(), o.y.data(), &st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(h, z);
    // no positive coordinate: no scale, the header stays
    Outline neg;
    square(neg, -500, -500, 400);
    square(neg, -450, -450, 100);
    Head hn = zqheader(neg);
    Head keep = hn;
    corkheadbe_(hn.data(), &lk, neg.k.data(), neg.x.data(), neg.y.data(), &st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(hn, keep);
    // more contours than the header holds
    Outline many;
    for (int i = 0; i < 5; ++i) square(many, (real)(i * 200), 0, 100);
    header(many, true, 2 + 6 * 4, &st);
    EXPECT_EQ(st, 17);
}

} // namespace test_fkhbenew
} // namespace
