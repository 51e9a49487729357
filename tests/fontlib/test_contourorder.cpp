// Contours in point arrays: starts, deletion, nesting order, regrouping of
// holes behind their filled contour, and the end correction of offset
// contours.
#include <gtest/gtest.h>

#include <vector>

#include "zqcontour.h"
#include "zqoutline.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_contourorder {

namespace {

class ContourOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        zqkern_reset();
        zqcontour_reset();
    }
};

std::vector<integer> starts(Outline &o, integer komax, integer *koanz, integer *st)
{
    std::vector<integer> nk(komax + 1, -7);
    integer n = o.n();
    fillnk_(o.k.data(), &n, &komax, koanz, nk.data(), st);
    nk.resize(*koanz);
    return nk;
}

struct Order {
    std::vector<integer> ivekt;
    std::vector<shortint> korei;
    integer ista = -1;
};

Order order(Outline &o)
{
    integer koanz, st, n = o.n(), komax = 100;
    std::vector<integer> nk = starts(o, komax, &koanz, &st);
    nk.resize(komax);
    integer inmax = 10000;
    std::vector<shortint> inout(inmax);
    Order r;
    r.ivekt.assign(100, 0);
    r.korei.assign(100, 0);
    konor_(o.x.data(), o.y.data(), nk.data(), &koanz, &n, &inmax, inout.data(), r.ivekt.data(),
           r.korei.data(), &r.ista);
    r.ivekt.resize(koanz);
    r.korei.resize(koanz);
    return r;
}

// The letter O: outer ring and its hole, as squares.
Outline letterO(bool holeFirst)
{
    Outline o;
    if (holeFirst) square(o, 100, 100, 200, false);
    square(o, 0, 0, 400);
    if (!holeFirst) square(o, 100, 100, 200, false);
    return o;
}

}  // namespace

TEST_F(ContourOrder, StartsFromLabels)
{
    Outline o;
    for (shortint l : {12, 13, 14, 13, 12, 13, 13, 12, 13}) o.add(l, 0, 0);
    integer koanz, st;
    EXPECT_EQ(starts(o, 10, &koanz, &st), (std::vector<integer>{1, 5, 8}));
    EXPECT_EQ(st, 0);
    EXPECT_EQ(starts(o, 2, &koanz, &st), (std::vector<integer>{1, 5}));
    EXPECT_EQ(st, 1);
    Outline none;
    none.add(13, 0, 0);
    starts(none, 10, &koanz, &st);
    EXPECT_EQ(koanz, 0);
    EXPECT_EQ(st, 2);
    Outline empty;
    starts(empty, 10, &koanz, &st);
    EXPECT_EQ(st, 2);

    integer n = o.n(), i = 0, a = -5, e = -5;
    nkon_(&i, &n, o.k.data(), &a, &e);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(e, 4);
    i = 4;
    nkon_(&i, &n, o.k.data(), &a, &e);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(e, 7);
    i = 8;  // at the last start: koanf keeps its value, koend is the end
    nkon_(&i, &n, o.k.data(), &a, &e);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(e, 9);
}

TEST_F(ContourOrder, DeletingAndShiftingRuns)
{
    std::vector<real> a{1, 2, 3, 4, 5, 6}, b{11, 12, 13, 14, 15, 16}, c = a, d = a, e = a;
    std::vector<shortint> k{1, 2, 3, 4, 5, 6};
    integer i = 1, n = 2, ila = 6;
    wgdami_(&i, &n, a.data(), b.data(), k.data(), &ila);
    EXPECT_EQ(ila, 4);
    EXPECT_EQ((std::vector<real>(a.begin(), a.begin() + 4)), (std::vector<real>{1, 4, 5, 6}));
    EXPECT_EQ((std::vector<real>(b.begin(), b.begin() + 4)), (std::vector<real>{11, 14, 15, 16}));
    EXPECT_EQ((std::vector<shortint>(k.begin(), k.begin() + 4)), (std::vector<shortint>{1, 4, 5, 6}));
    a = {1, 2, 3, 4, 5, 6};
    i = 5, n = 1, ila = 6;  // the last point
    wgdam6_(&i, &n, a.data(), b.data(), c.data(), d.data(), e.data(), k.data(), &ila);
    EXPECT_EQ(ila, 5);
    EXPECT_EQ((std::vector<real>(c.begin(), c.begin() + 5)), (std::vector<real>{1, 2, 3, 4, 5}));

    // Integer moves: nothing for a count of 0, backwards for a negative one,
    // so a shift towards higher indices over itself is safe.
    std::vector<integer> v{1, 2, 3, 4, 5, 0};
    integer cnt = 0;
    umspe4_(&v[0], &cnt, &v[1]);
    EXPECT_EQ(v, (std::vector<integer>{1, 2, 3, 4, 5, 0}));
    cnt = -5;
    umspe4_(&v[0], &cnt, &v[1]);
    EXPECT_EQ(v, (std::vector<integer>{1, 1, 2, 3, 4, 5}));
}

TEST_F(ContourOrder, NestingOrder)
{
    Outline o = letterO(false);
    Order r = order(o);
    EXPECT_EQ(r.ivekt, (std::vector<integer>{0, 1}));
    EXPECT_EQ(r.korei, (std::vector<shortint>{1, 2}));
    EXPECT_EQ(r.ista, 0);

    Outline h = letterO(true);
    r = order(h);
    EXPECT_EQ(r.ivekt, (std::vector<integer>{1, 0}));
    EXPECT_EQ(r.korei, (std::vector<shortint>{2, 1}));
    EXPECT_EQ(r.ista, 4);

    // A ring with an island in its hole and a hole in the island, stored
    // outer to inner: island, its hole, outer ring, its hole.
    Outline nest;
    square(nest, 0, 0, 1000);
    square(nest, 100, 100, 800, false);
    square(nest, 200, 200, 600);
    square(nest, 300, 300, 400, false);
    r = order(nest);
    EXPECT_EQ(r.korei, (std::vector<shortint>{3, 4, 1, 2}));
    EXPECT_EQ(r.ista, 4);
    EXPECT_EQ(r.ivekt, (std::vector<integer>{0, 1, 2, 3}));

    // Too small a matrix: nothing computed.
    integer koanz, st, n = nest.n(), komax = 10, inmax = 15;
    std::vector<integer> nk = starts(nest, komax, &koanz, &st);
    std::vector<shortint> inout(16), korei(10);
    std::vector<integer> ivekt(10);
    konor_(nest.x.data(), nest.y.data(), nk.data(), &koanz, &n, &inmax, inout.data(),
           ivekt.data(), korei.data(), &st);
    EXPECT_EQ(st, 1);
}

TEST_F(ContourOrder, ShortContoursAreSampledAtTheirStart)
{
    // A contour of two points inside the square counts by its start point; a
    // contour of one point has no sample and lies inside nothing.
    Outline o;
    square(o, 0, 0, 400);
    o.add(12, 100, 100);
    o.add(13, 500, 500);
    o.add(12, 200, 200);
    Order r = order(o);
    EXPECT_EQ(r.ivekt, (std::vector<integer>{0, 1, 0}));
    EXPECT_EQ(r.ista, 0);
}

TEST_F(ContourOrder, RewriteInOrder)
{
    Outline o = letterO(true), keep = o;
    integer koanz, st, n = o.n();
    std::vector<integer> nk = starts(o, 10, &koanz, &st);
    std::vector<shortint> kek(n), ident{1, 2}, swap{2, 1};
    std::vector<real> xx(n), yy(n);
    bes313_(o.k.data(), o.x.data(), o.y.data(), nk.data(), &koanz, &n, ident.data(), xx.data(),
            yy.data(), kek.data());
    EXPECT_EQ(o.x, keep.x);
    EXPECT_EQ(o.k, keep.k);
    bes313_(o.k.data(), o.x.data(), o.y.data(), nk.data(), &koanz, &n, swap.data(), xx.data(),
            yy.data(), kek.data());
    Outline want = letterO(false);
    EXPECT_EQ(o.x, want.x);
    EXPECT_EQ(o.y, want.y);
    EXPECT_EQ(o.k, want.k);
}

TEST_F(ContourOrder, HolesFollowTheirFilledContour)
{
    // Two filled contours A, B followed by the hole of A.
    Outline o;
    square(o, 0, 0, 300);
    square(o, 1000, 0, 300);
    square(o, 100, 100, 100, false);
    std::vector<shortint> khead(100);
    integer n = o.n(), lk = 100, st;
    fkhzq_(o.k.data(), o.x.data(), o.y.data(), &n, khead.data(), &lk, &st);
    ASSERT_EQ(st, 0);
    const integer cap = 100;
    o.k.resize(cap), o.x.resize(cap), o.y.resize(cap);
    std::vector<real> xx(cap), yy(cap);
    std::vector<shortint> keke(cap);
    std::vector<integer> nk(10), nord(10);
    integer zqmax = cap, komax = 10, koanz, nordm;
    tbbilkhead_(&zqmax, &n, o.x.data(), o.y.data(), o.k.data(), &zqmax, xx.data(), yy.data(),
                keke.data(), &komax, &koanz, nk.data(), &nordm, nord.data(), khead.data(), &st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(n, 15);
    EXPECT_EQ(nordm, 0);
    EXPECT_EQ((std::vector<integer>(nord.begin(), nord.begin() + 3)), (std::vector<integer>{0, 1, 0}));
    EXPECT_EQ(o.x[5], 100);   // the hole now second
    EXPECT_EQ(o.x[10], 1000); // B last
    EXPECT_EQ(o.k[10], 12);

    // No room to move a contour: status 1 from the insertion.
    Outline p;
    square(p, 0, 0, 300);
    square(p, 1000, 0, 300);
    square(p, 100, 100, 100, false);
    n = p.n();
    fkhzq_(p.k.data(), p.x.data(), p.y.data(), &n, khead.data(), &lk, &st);
    zqmax = n;
    integer room2 = cap;
    tbbilkhead_(&zqmax, &n, p.x.data(), p.y.data(), p.k.data(), &room2, xx.data(), yy.data(),
                keke.data(), &komax, &koanz, nk.data(), &nordm, nord.data(), khead.data(), &st);
    EXPECT_EQ(st, 1);
    // More contours than komax.
    komax = 2;
    n = o.n() < 15 ? o.n() : 15;
    tbbilkhead_(&zqmax, &n, o.x.data(), o.y.data(), o.k.data(), &zqmax, xx.data(), yy.data(),
                keke.data(), &komax, &koanz, nk.data(), &nordm, nord.data(), khead.data(), &st);
    EXPECT_EQ(st, 2);
}

namespace {

struct Encor {
    Outline o;
    integer koanf = 1, koend = 0, zqtot = 0;
    struct P {
        shortint l;
        real x, y;
    };
    void points(std::initializer_list<P> ps)
    {
        for (const P &p : ps) o.add(p.l, p.x, p.y);
    }
    void run(real t1 = 2.f, real t2 = 2.f)
    {
        zqtot = o.n();
        koend = zqtot;
        std::vector<real> ds(zqtot + 1), c0(zqtot + 1), s0(zqtot + 1);
        encor1_(&koanf, &koend, &zqtot, o.x.data(), o.y.data(), o.k.data(), ds.data(), c0.data(),
                s0.data(), &t1, &t2);
    }
};

}  // namespace

TEST_F(ContourOrder, EndCorrectionMergesCloseCorners)
{
    // A zigzag: two corners one unit apart turning opposite ways.
    Encor z;
    for (auto p : std::vector<std::pair<real, real>>{{0, 0}, {100, 0}, {100, 100}, {50, 100}, {49, 101}, {0, 100}, {0, 0}})
        z.o.add(z.o.n() ? 13 : 12, p.first, p.second);
    z.run();
    EXPECT_EQ(z.koend, 6);
    EXPECT_FLOAT_EQ(z.o.x[3], 49.5f);
    EXPECT_FLOAT_EQ(z.o.y[3], 100.5f);

    // Two corners one unit apart on a straight run: merged too (one turn is 0).
    Encor s;
    for (auto p : std::vector<std::pair<real, real>>{{0, 0}, {100, 0}, {100, 100}, {51, 100}, {50, 100}, {0, 100}, {0, 0}})
        s.o.add(s.o.n() ? 13 : 12, p.first, p.second);
    s.run();
    EXPECT_EQ(s.koend, 6);
    // The same pair 3 units apart stays.
    Encor f;
    for (auto p : std::vector<std::pair<real, real>>{{0, 0}, {100, 0}, {100, 100}, {53, 100}, {50, 100}, {0, 100}, {0, 0}})
        f.o.add(f.o.n() ? 13 : 12, p.first, p.second);
    f.run();
    EXPECT_EQ(f.koend, 7);
}

TEST_F(ContourOrder, EndCorrectionCoincidentPointsAndVanishing)
{
    // Coincident curve points become one curve point with whole coordinates.
    Encor c;
    c.points({{12, 0, 0}, {13, 100, 0}, {14, 150.2f, 50.1f}, {14, 150.4f, 50.3f}, {13, 100, 100}, {13, 0, 0}});
    c.run();
    EXPECT_EQ(c.koend, 5);
    EXPECT_EQ(c.o.k[2], 14);
    EXPECT_EQ(c.o.x[2], 150.f);
    EXPECT_EQ(c.o.y[2], 50.f);

    // A contour that shrinks to two points is deleted; the points behind it move up.
    Encor v;
    v.points({{12, 0, 0}, {13, 0.3f, 0.2f}, {13, 0.1f, 0.4f}, {13, 0, 0}});
    v.run();
    EXPECT_EQ(v.koend, 0);
    EXPECT_EQ(v.zqtot, 0);
}

} // namespace test_contourorder
} // namespace
