// Equalizing matched BE elements and the point compatibility of two BE
// masters: section splits at partner fractions, sorted inserts with their
// tolerance, inflection doubling, capacity refusals; the contour-pair driver
// with sense adjustment, start points and its reports.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "elcom.h"
#include "zqoutline.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_equalize {

namespace {

class Equalize : public ::testing::Test {
protected:
    void SetUp() override
    {
        elcom_reset();
        zqkern_reset();
    }
};

// A run of cubic sections along the x axis with the given lengths (handles
// at the thirds, so the parameter is proportional to the arc length).
Outline straightcurves(const std::vector<real> &len, integer cap = 100)
{
    Outline o;
    real x = 0;
    o.add(12, 0, 0);
    for (real l : len) {
        o.add(14, x + l / 3, 0);
        o.add(14, x + 2 * l / 3, 0);
        x += l;
        o.add(13, x, 0);
    }
    o.k.resize(cap);
    o.x.resize(cap);
    o.y.resize(cap);
    return o;
}

integer split(Outline &a, integer &na, Outline &b, integer &nb, int which, integer cap = 100)
{
    integer f1 = 1, l1 = na, f2 = 1, l2 = nb, st;
    auto fn = which == 0 ? splitbe_ : which == 1 ? splitbe12_ : splitbe23_;
    fn(&na, a.k.data(), a.x.data(), a.y.data(), &nb, b.k.data(), b.x.data(), b.y.data(), &f1, &l1,
       &f2, &l2, &st, &cap);
    return st;
}

std::vector<real> anchors(const Outline &o, integer n)
{
    std::vector<real> v;
    for (integer i = 0; i < n; ++i)
        if (o.k[i] != 14) v.push_back(std::round(o.x[i] * 100) / 100);
    return v;
}

}  // namespace

TEST_F(Equalize, SortedInsert)
{
    struct {
        std::vector<real> table;
        real v, tol;
        std::vector<real> want;
    } cases[] = {
        {{}, .5f, .05f, {.5f}},
        {{.5f, 1}, .33f, .05f, {.33f, .5f, 1}},
        {{.5f, 1}, .52f, .05f, {.5f, 1}},  // near the entry before
        {{.5f, 1}, .48f, .05f, {.5f, 1}},  // near the entry after
        {{.5f, 1}, .96f, .05f, {.5f, 1}},
        {{.5f}, .9f, .05f, {.5f, .9f}},    // appended
        {{.5f}, .53f, .05f, {.5f}},
    };
    for (auto &c : cases) {
        std::vector<real> t = c.table;
        t.resize(t.size() + 1);
        integer n = (integer)c.table.size();
        real v = c.v, tol = c.tol;
        insertvalue_(&v, t.data(), &tol, &n);
        t.resize((size_t)n);
        EXPECT_EQ(t, c.want) << c.v;
    }
}

TEST_F(Equalize, Fractions)
{
    Outline o = straightcurves({30, 10});
    integer f = 1, l = 7, st;
    real p[2];
    compproz_(o.x.data(), o.y.data(), &f, &l, p, &st);
    EXPECT_EQ(st, 0);
    EXPECT_NEAR(p[0], .75, 1e-4);
    EXPECT_FLOAT_EQ(p[1], 1);
    std::vector<real> x = {0, 30, 30}, y = {0, 0, 10};
    integer f2 = 1, l2 = 3;
    compprozss_(x.data(), y.data(), &f2, &l2, p, &st);
    EXPECT_NEAR(p[0], .75, 1e-6);
    Outline z = straightcurves({0, 0});
    compproz_(z.x.data(), z.y.data(), &f, &l, p, &st);
    EXPECT_EQ(st, 1);  // a run of length 0
}

TEST_F(Equalize, OneSectionAgainstTwo)
{
    Outline a = straightcurves({40}), b = straightcurves({30, 10});
    integer na = 4, nb = 7;
    ASSERT_EQ(split(a, na, b, nb, 0), 0);
    EXPECT_EQ(na, 7);
    EXPECT_EQ(nb, 7);
    EXPECT_NEAR(a.x[3], 30, 1e-3);  // parameter 0.75
    const shortint want[7] = {12, 14, 14, 13, 14, 14, 13};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(a.k[i], want[i]) << i;
    // the other way round, and against three sections
    Outline c = straightcurves({30, 10}), d = straightcurves({40});
    integer nc = 7, nd = 4;
    ASSERT_EQ(split(c, nc, d, nd, 0), 0);
    EXPECT_EQ(nd, 7);
    EXPECT_NEAR(d.x[3], 30, 1e-3);
    Outline e = straightcurves({60}), g = straightcurves({10, 20, 30});
    integer ne = 4, ng = 10;
    ASSERT_EQ(split(e, ne, g, ng, 0), 0);
    EXPECT_EQ(ne, 10);
    EXPECT_EQ(anchors(e, ne), (std::vector<real>{0, 10, 30, 60}));
    // no room for three more points: nothing changes
    Outline h = straightcurves({40}, 6), i = straightcurves({30, 10});
    integer nh = 4, ni = 7;
    EXPECT_EQ(split(h, nh, i, ni, 1, 6), 1);
    EXPECT_EQ(nh, 4);
}

TEST_F(Equalize, GeneralMerge)
{
    struct {
        const char *what;
        std::vector<real> l1, l2;
        std::vector<real> a1, a2;  // anchors afterwards
    } cases[] = {
        {"halves against thirds", {50, 50}, {30, 30, 30}, {0, 33.33f, 50, 66.67f, 100},
         {0, 30, 45, 60, 90}},
        {"a boundary within the tolerance is not added", {50, 50}, {52, 48}, {0, 50, 100},
         {0, 52, 100}},
        // tolerance 0.04 from the gap 0.1 to 0.18: 0.225 is a new boundary
        {"the tolerance shrinks to half the smallest gap", {10, 8, 82}, {22.5f, 77.5f},
         {0, 10, 18, 22.5f, 100}, {0, 10, 18, 22.5f, 100}},
    };
    for (auto &c : cases) {
        Outline a = straightcurves(c.l1), b = straightcurves(c.l2);
        integer na = 1 + 3 * (integer)c.l1.size(), nb = 1 + 3 * (integer)c.l2.size();
        ASSERT_EQ(split(a, na, b, nb, 2), 0) << c.what;
        EXPECT_EQ(anchors(a, na), c.a1) << c.what;
        EXPECT_EQ(anchors(b, nb), c.a2) << c.what;
    }
    // runs of length 0 are left alone
    Outline z = straightcurves({0, 0}), w = straightcurves({10, 10, 10});
    integer nz = 7, nw = 10;
    EXPECT_EQ(split(z, nz, w, nw, 2), 0);
    EXPECT_EQ(nz, 7);
    EXPECT_EQ(nw, 10);
}

TEST_F(Equalize, StraightRuns)
{
    Outline a, b;
    for (real x : {0.f, 100.f}) a.add(a.n() ? 13 : 12, x, 0);
    for (real x : {0.f, 25.f, 100.f}) b.add(b.n() ? 13 : 12, x, 0);
    a.k.resize(10), a.x.resize(10), a.y.resize(10);
    integer na = 2, nb = 3, f1 = 1, l1 = 2, f2 = 1, l2 = 3, st, cap = 10;
    splitstrsec_(&na, a.k.data(), a.x.data(), a.y.data(), &nb, b.k.data(), b.x.data(), b.y.data(),
                 &f1, &l1, &f2, &l2, &st, &cap);
    EXPECT_EQ(st, 0);
    ASSERT_EQ(na, 3);
    EXPECT_EQ(a.x[1], 25);
    EXPECT_EQ(a.k[1], 13);
    EXPECT_EQ(a.x[2], 100);
}

TEST_F(Equalize, StraightAgainstInflection)
{
    // outline 1: a straight segment 2..3; outline 2: an inflection at 2
    Outline a, b;
    for (int i = 0; i < 5; ++i) a.add(i ? 13 : 12, (real)(i * 10), 0);
    for (int i = 0; i < 4; ++i) b.add(i ? 13 : 12, (real)(i * 10), 0);
    a.k.resize(20), a.x.resize(20), a.y.resize(20);
    b.k.resize(20), b.x.resize(20), b.y.resize(20);
    auto el = [](integer l, integer kind, integer ka, integer ke) {
        elcom3_.kart[l - 1] = kind;
        elcom1_.ka[l - 1] = ka;
        elcom2_.ke[l - 1] = ke;
    };
    el(1, 2, 2, 3);
    el(2, 4, 2, 2);
    el(3, 2, 2, 3);  // a later element of list 2
    elcom9_.iass[0] = 2 + 1000;
    std::vector<shortint> h1(100), h2(100);
    integer n1 = 5, n2 = 4, z = 0, lk = 100, st = -7, cap = 20, icon = 1;
    integer a1 = 1, e1 = 1, a2 = 2, e2 = 3;
    equalize_(&icon, &n1, a.k.data(), a.x.data(), a.y.data(), &z, &z, h1.data(), &lk, &n2,
              b.k.data(), b.x.data(), b.y.data(), &z, &z, h2.data(), &lk, &a1, &e1, &a2, &e2, &st,
              &cap);
    EXPECT_EQ(st, 0);  // the header of outline 2 was rebuilt
    EXPECT_EQ(n1, 5);
    ASSERT_EQ(n2, 5);
    EXPECT_EQ(b.x[1], 10);
    EXPECT_EQ(b.x[2], 10);  // the doubled point
    EXPECT_EQ(b.x[3], 20);
    EXPECT_EQ(elcom3_.kart[1], 2);
    EXPECT_EQ(elcom2_.ke[1], 3);
    EXPECT_EQ(elcom1_.ka[2], 3);
    EXPECT_EQ(h2[1], 8);
    // nothing to rebuild: the status stays as it was
    st = -7;
    equalize_(&icon, &n1, a.k.data(), a.x.data(), a.y.data(), &z, &z, h1.data(), &lk, &n2,
              b.k.data(), b.x.data(), b.y.data(), &z, &z, h2.data(), &lk, &a1, &e1, &a2, &e2, &st,
              &cap);
    EXPECT_EQ(st, -7);
    EXPECT_EQ(n2, 5);
}

} // namespace test_equalize
} // namespace
