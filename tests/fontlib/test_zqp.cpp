// Point insertion between matched ZQ contours: copies for elements of no
// extent, re-sampling of curve elements, runs against runs, the label
// agreement, and whole walks over matched element lists.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "elcom.h"
#include "zqoutline.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_zqp {

namespace {

class ZqPoints : public ::testing::Test {
protected:
    void SetUp() override
    {
        elcom_reset();
        zqkern_reset();
    }
};

const integer kCap = 200;

// One ZQ contour (the whole outline) with its tangent arrays.
struct Contour {
    std::vector<shortint> k = std::vector<shortint>(kCap);
    std::vector<real> x = std::vector<real>(kCap), y = std::vector<real>(kCap);
    std::vector<real> c = std::vector<real>(kCap), s = std::vector<real>(kCap),
                      g = std::vector<real>(kCap), c0 = std::vector<real>(kCap),
                      s0 = std::vector<real>(kCap), ds = std::vector<real>(kCap);
    integer n = 0, koanf = 1, koend = 0, cap = kCap;
    void add(shortint l, real px, real py)
    {
        k[n] = l, x[n] = px, y[n] = py;
        koend = ++n;
    }
    void tangents() { wankko_(&koanf, &koend, k.data(), x.data(), y.data(), c.data(), s.data(),
                              g.data(), c0.data(), s0.data(), ds.data()); }
    zqpside side()
    {
        return {&koanf, &koend, &n, k.data(), x.data(), y.data(), cap, c.data(), s.data(),
                g.data(), c0.data(), s0.data(), ds.data()};
    }
};

// Element slot l: kind, first and last point.
void element(integer l, integer kind, integer ka, integer ke)
{
    elcom1_.ka[l - 1] = ka;
    elcom2_.ke[l - 1] = ke;
    elcom3_.kart[l - 1] = kind;
}

// A ZQ circle of n curve points starting at a tangent point on the right.
void circle(Contour &o, real cx, real cy, real r, int n, real from = 0)
{
    for (int i = 0; i <= n; ++i) {
        real t = from + (real)(i % n) * 6.2831853f / (real)n;
        o.add(i == 0 ? 12 : (i == n ? 15 : 14), cx + r * std::cos(t), cy + r * std::sin(t));
    }
}

// A square against the same square whose edge 2-3 is a three-segment
// curve; list 1: corner at 2, straight 2-3; list 2: curve 2-5, straight 5-6.
void cornerAndCurve(Contour &a, Contour &b)
{
    a.add(12, 0, 0), a.add(13, 100, 0), a.add(13, 100, 100), a.add(13, 0, 100), a.add(13, 0, 0);
    b.add(12, 0, 0), b.add(13, 100, 0), b.add(14, 130, 30), b.add(14, 130, 70);
    b.add(13, 100, 100), b.add(13, 0, 100), b.add(13, 0, 0);
    a.tangents(), b.tangents();
    element(1, 1, 2, 2), element(2, 2, 2, 3);
    element(3, 3, 2, 5), element(4, 2, 5, 6);
}

integer walk(Contour &a, Contour &b, integer ipa1, integer ipe1, integer ipa2, integer ipe2)
{
    integer ier = -1;
    zqp_c(&a.koanf, &a.koend, &a.n, a.k.data(), a.x.data(), a.y.data(), &a.cap, a.c.data(),
          a.s.data(), a.g.data(), a.c0.data(), a.s0.data(), a.ds.data(), &b.koanf, &b.koend, &b.n,
          b.k.data(), b.x.data(), b.y.data(), &b.cap, b.c.data(), b.s.data(), b.g.data(),
          b.c0.data(), b.s0.data(), b.ds.data(), &ipa1, &ipe1, &ipa2, &ipe2, &ier);
    return ier;
}

void expectCompatible(const Contour &a, const Contour &b)
{
    ASSERT_EQ(a.n, b.n);
    EXPECT_EQ(a.koend, b.koend);
    for (integer i = 0; i < a.n; ++i) EXPECT_EQ(a.k[i], b.k[i]) << i + 1;
}

}  // namespace

TEST_F(ZqPoints, CornerAgainstThreeSegmentCurve)
{
    Contour a, b;
    cornerAndCurve(a, b);
    real chord = a.ds[1];
    integer ipa1 = 1, ipe1 = 2, ipa2 = 3, ipe2 = 4;
    zqpctx p{a.side(), b.side(), &ipa1, &ipe1, &ipa2, &ipe2};
    integer e1 = 1, e2 = 3, ier = -1;
    zqp11_c(&p, &e1, &e2, &ier);
    ASSERT_EQ(ier, 0);
    EXPECT_EQ(a.n, 8);
    EXPECT_EQ(a.koend, 8);
    for (int i = 2; i <= 4; ++i) {
        EXPECT_EQ(a.x[i], 100.f);
        EXPECT_EQ(a.y[i], 0.f);
    }
    EXPECT_EQ(a.ds[1], 0.f);
    EXPECT_EQ(a.ds[2], 0.f);
    EXPECT_EQ(a.ds[3], 0.f);
    EXPECT_EQ(a.ds[4], chord);  // the former chord follows the last copy
    EXPECT_EQ(a.k[2], 14);
    EXPECT_EQ(a.k[3], 14);
    EXPECT_EQ(a.k[4], 13);  // larger of the curve end's label and the next start's
    EXPECT_EQ(elcom1_.ka[1], 5);  // the straight behind moved
    EXPECT_EQ(elcom2_.ke[1], 6);
}

TEST_F(ZqPoints, CurveElementResampled)
{
    // a quarter circle of 4 segments against one of 2 segments
    Contour a, b;
    a.add(12, 0, 0);
    for (int i = 0; i <= 4; ++i) {
        real t = (real)i * 1.5707963f / 4;
        a.add(i == 0 ? 13 : (i == 4 ? 13 : 14), 100 + 100 * std::sin(t), 100 - 100 * std::cos(t));
    }
    a.add(13, 0, 100), a.add(13, 0, 0);
    b.add(12, 0, 0);
    for (int i = 0; i <= 2; ++i) {
        real t = (real)i * 1.5707963f / 2;
        b.add(i == 0 ? 13 : (i == 2 ? 13 : 14), 100 + 110 * std::sin(t), 100 - 110 * std::cos(t));
    }
    b.add(13, 0, 100), b.add(13, 0, 0);
    a.tangents(), b.tangents();
    element(1, 3, 2, 6), element(2, 2, 6, 7);
    element(3, 3, 2, 4), element(4, 2, 4, 5);
    integer ipa1 = 1, ipe1 = 2, ipa2 = 3, ipe2 = 4;
    zqpctx p{a.side(), b.side(), &ipa1, &ipe1, &ipa2, &ipe2};
    integer e1 = 1, e2 = 3, ier = -1;
    pein_c(&p, &e1, &e2, &ier);
    ASSERT_EQ(ier, 0);
    EXPECT_EQ(b.n, a.n);
    EXPECT_EQ(elcom2_.ke[2], 6);
    EXPECT_EQ(elcom1_.ka[3], 6);
    for (int i = 3; i <= 5; ++i) {
        EXPECT_EQ(b.k[i - 1], 14) << i;
        // the new points lie on b's spline through its arc
        real d = std::hypot(b.x[i - 1] - 100, b.y[i - 1] - 100);
        EXPECT_NEAR(d, 110, 5) << i;
    }
    // at the first element's fractions: the middle point sits half way
    real ang = std::atan2(b.y[3] - 100, b.x[3] - 100);
    EXPECT_NEAR(ang, -0.785f, 0.03);
    EXPECT_FLOAT_EQ(b.x[5], 210.f);  // the element's end moved up unchanged
}

TEST_F(ZqPoints, LabelAgreement)
{
    struct Case {
        integer mode;
        shortint p1, l1, n1, p2, l2, n2;
        shortint kans;
        integer ier;
    } cases[] = {
        {1, 13, 13, 13, 13, 15, 13, 15, 0},   // no curve before: 15
        {1, 14, 13, 13, 13, 15, 13, 13, 0},   // a curve before: 13
        {1, 14, 13, 14, 13, 15, 13, 15, 0},   // a curve after in contour 1 only: 15
        {1, 13, 12, 13, 13, 14, 13, 0, 275},  // a contour start against another label
        {1, 13, 13, 13, 13, 14, 13, 14, 0},
        {2, 13, 13, 13, 13, 14, 13, 14, 0},
        {2, 13, 15, 13, 13, 13, 13, 15, 0},
        {2, 13, 15, 13, 13, 13, 14, 14, 0},
        {3, 13, 13, 13, 13, 15, 13, 15, 0},
        {3, 13, 13, 14, 13, 15, 13, 14, 0},
        {3, 13, 14, 13, 13, 13, 13, 14, 0},
        {4, 13, 14, 13, 13, 13, 13, 0, 275},
    };
    for (const Case &c : cases) {
        // contours of 5 points, the point in question at 3
        shortint k[5] = {12, c.p1, c.l1, c.n1, 13}, kk[5] = {12, c.p2, c.l2, c.n2, 13};
        integer mode = c.mode, p = 3, a = 1, e = 5, ier = -1;
        shortint kans = 0;
        hilfk_(&mode, &p, &p, &a, &e, &a, &e, k, kk, &kans, &ier);
        EXPECT_EQ(ier, c.ier) << c.mode << " " << c.l1 << "/" << c.l2;
        if (c.ier == 0) {
            EXPECT_EQ(kans, c.kans) << c.mode << " " << c.l1 << "/" << c.l2;
        }
    }
}

TEST_F(ZqPoints, StartAgainstOtherLabelFailsTheWalk)
{
    Contour a, b;
    a.add(12, 0, 0), a.add(13, 100, 0), a.add(13, 100, 100), a.add(13, 0, 0);
    b.add(12, 0, 0), b.add(13, 100, 0), b.add(13, 100, 100), b.add(13, 0, 0);
    a.tangents(), b.tangents();
    b.k[0] = 13;  // contour 2 does not start here
    // a curve pair from the start: its start labels cannot be agreed
    element(1, 3, 1, 3), element(2, 2, 3, 4);
    element(3, 3, 1, 2), element(4, 2, 2, 4);
    elcom9_.iass[0] = 9003;
    integer ier = walk(a, b, 1, 2, 3, 4);
    EXPECT_EQ(ier, 6);
}

TEST_F(ZqPoints, RunsWithCoincidingFractions)
{
    // run 1: two straights 0-50-100; run 2: two straights 0-50-100 of a
    // larger copy: no point inserted, labels agreed
    Contour a, b;
    a.add(12, 0, 0), a.add(13, 50, 0), a.add(15, 100, 0), a.add(13, 100, 100), a.add(13, 0, 0);
    b.add(12, 0, 0), b.add(13, 55, 0), b.add(13, 110, 0), b.add(13, 110, 110), b.add(13, 0, 0);
    a.tangents(), b.tangents();
    element(1, 2, 1, 2), element(2, 2, 2, 3), element(3, 2, 3, 5);
    element(4, 2, 1, 2), element(5, 2, 2, 3), element(6, 2, 3, 5);
    integer ipa1 = 1, ipe1 = 3, ipa2 = 4, ipe2 = 6, i1 = 1, i2 = 2, i3 = 4, i4 = 5, ier = -1;
    zqpctx p{a.side(), b.side(), &ipa1, &ipe1, &ipa2, &ipe2};
    zqp22_c(&p, &i1, &i2, &i3, &i4, &ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(a.n, 5);
    EXPECT_EQ(b.n, 5);
    // run against run with other fractions: one point each way
    Contour c, d;
    c.add(12, 0, 0), c.add(13, 20, 0), c.add(13, 100, 0), c.add(13, 100, 100), c.add(13, 0, 0);
    d.add(12, 0, 0), d.add(13, 80, 0), d.add(13, 100, 0), d.add(13, 100, 100), d.add(13, 0, 0);
    c.tangents(), d.tangents();
    element(1, 2, 1, 2), element(2, 2, 2, 3), element(3, 2, 3, 5);
    element(4, 2, 1, 2), element(5, 2, 2, 3), element(6, 2, 3, 5);
    zqpctx q{c.side(), d.side(), &ipa1, &ipe1, &ipa2, &ipe2};
    zqp22_c(&q, &i1, &i2, &i3, &i4, &ier);
    EXPECT_EQ(ier, 0);
    expectCompatible(c, d);
    EXPECT_EQ(c.n, 6);
    EXPECT_NEAR(c.x[2], 80, 0.01);
    EXPECT_NEAR(d.x[1], 20, 0.01);
    EXPECT_EQ(elcom2_.ke[1], 4);  // list-1 run end moved
    EXPECT_EQ(elcom1_.ka[2], 4);
    EXPECT_EQ(elcom2_.ke[4], 4);
}

namespace {

// Element lists, matching and the walk over two contours, as the ZQ
// preparation runs them.
integer prepare(Contour &a, Contour &b)
{
    a.tangents(), b.tangents();
    clrelc_();
    integer ipa1 = 1, ipe1, st, five = 5;
    elemer_(&a.koanf, &a.koend, a.k.data(), a.x.data(), a.y.data(), a.c.data(), a.s.data(),
            a.g.data(), a.c0.data(), a.s0.data(), a.ds.data(), &ipa1, &ipe1, &st);
    if (st) return 100 + st;
    real elr1, elr2;
    lage_(&a.koanf, &a.koend, a.x.data(), a.y.data(), &ipa1, &ipe1, &five, &five, &elr1);
    integer ipa2 = ipe1 + 1, ipe2;
    elemer_(&b.koanf, &b.koend, b.k.data(), b.x.data(), b.y.data(), b.c.data(), b.s.data(),
            b.g.data(), b.c0.data(), b.s0.data(), b.ds.data(), &ipa2, &ipe2, &st);
    if (st) return 200 + st;
    lage_(&b.koanf, &b.koend, b.x.data(), b.y.data(), &ipa2, &ipe2, &five, &five, &elr2);
    elh_(&ipa1, &ipe1, &ipa2, &ipe2, &elr1, &elr2);
    return walk(a, b, ipa1, ipe1, ipa2, ipe2);
}

}  // namespace

TEST_F(ZqPoints, WholeWalks)
{
    {
        // the same square, the second with an extra point on its top edge
        Contour a, b;
        a.add(12, 0, 0), a.add(13, 100, 0), a.add(13, 100, 100), a.add(13, 0, 100);
        a.add(13, 0, 0);
        b.add(12, 0, 0), b.add(13, 110, 0), b.add(13, 110, 110), b.add(13, 40, 110);
        b.add(13, 0, 110), b.add(13, 0, 0);
        EXPECT_EQ(prepare(a, b), 0);
        expectCompatible(a, b);
    }
    {
        // circles of 8 and 12 curve points
        Contour a, b;
        circle(a, 0, 0, 100, 8);
        circle(b, 0, 0, 120, 12);
        EXPECT_EQ(prepare(a, b), 0);
        expectCompatible(a, b);
        EXPECT_EQ(a.n, 13);
    }
    {
        // identical contours: nothing inserted
        Contour a, b;
        circle(a, 0, 0, 100, 8);
        a.k[4] = 13;
        b = a;
        EXPECT_EQ(prepare(a, b), 0);
        EXPECT_EQ(a.n, 9);
        expectCompatible(a, b);
    }
}

TEST_F(ZqPoints, CapacityOfTheReceivingContour)
{
    Contour a, b;
    cornerAndCurve(a, b);
    a.cap = 6;  // three copies do not fit
    integer ipa1 = 1, ipe1 = 2, ipa2 = 3, ipe2 = 4;
    zqpctx p{a.side(), b.side(), &ipa1, &ipe1, &ipa2, &ipe2};
    integer e1 = 1, e2 = 3, ier = -1;
    zqp11_c(&p, &e1, &e2, &ier);
    EXPECT_EQ(ier, 241);
    EXPECT_EQ(a.n, 5);
}

} // namespace test_zqp
} // namespace
