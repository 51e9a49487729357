// Element lists of contour pairs: ZQ and BE lists, corners, curve pieces split
// at extremes, location codes, deletion and compaction of the shared table.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "elcom.h"
#include "zqoutline.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_elemer {

namespace {

class Elements : public ::testing::Test {
protected:
    void SetUp() override
    {
        elcom_reset();
        zqkern_reset();
    }
};

struct Tan {
    std::vector<real> c, s, g, c0, s0, ds;
    explicit Tan(Outline &o)
        : c(o.n() + 2), s(o.n() + 2), g(o.n() + 2), c0(o.n() + 2), s0(o.n() + 2), ds(o.n() + 2)
    {
        integer a = 1, e = o.n();
        wankko_(&a, &e, o.k.data(), o.x.data(), o.y.data(), c.data(), s.data(), g.data(),
                c0.data(), s0.data(), ds.data());
    }
};

integer zqlist(Outline &o, integer ipa, integer &ipe)
{
    Tan t(o);
    integer a = 1, e = o.n(), st;
    elemer_(&a, &e, o.k.data(), o.x.data(), o.y.data(), t.c.data(), t.s.data(), t.g.data(),
            t.c0.data(), t.s0.data(), t.ds.data(), &ipa, &ipe, &st);
    return st;
}

integer belist(Outline &o, integer ipa, integer &ipe)
{
    integer a = 1, e = o.n(), st;
    elemerbe_(o.k.data(), o.x.data(), o.y.data(), &a, &e, &ipa, &ipe, &st);
    return st;
}

integer kind(integer l) { return elcom3_.kart[l - 1]; }

}  // namespace

TEST_F(Elements, SquareZqListEndsWithTheStartCorner)
{
    Outline o;
    square(o, 0, 0, 100);
    integer ipe;
    ASSERT_EQ(zqlist(o, 1, ipe), 0);
    ASSERT_EQ(ipe, 8);
    const integer kinds[8] = {2, 1, 2, 1, 2, 1, 2, 1};
    const integer at[8] = {1, 2, 2, 3, 3, 4, 4, 5};
    for (integer l = 1; l <= 8; ++l) {
        EXPECT_EQ(kind(l), kinds[l - 1]) << l;
        EXPECT_EQ(elcom1_.ka[l - 1], at[l - 1]) << l;
        if (kinds[l - 1] == 1) {
            EXPECT_NEAR(elcom7_.dph[l - 1], M_PI / 2, 1e-4) << l;
            EXPECT_EQ(elcom4_.kr[l - 1], 1);
        } else {
            EXPECT_NEAR(elcom8_.ell[l - 1], 100, 1e-3);
        }
    }
    EXPECT_NEAR(elcom6_.ph[2 - 1], 0, 1e-5);       // arriving along the bottom edge
    EXPECT_NEAR(elcom6_.ph[3 - 1], M_PI / 2, 1e-5);  // the right edge goes up
}

TEST_F(Elements, SquareBeListStartsWithTheStartCorner)
{
    Outline o;
    square(o, 0, 0, 100);
    integer ipe;
    ASSERT_EQ(belist(o, 1, ipe), 0);
    ASSERT_EQ(ipe, 8);
    const integer kinds[8] = {1, 2, 1, 2, 1, 2, 1, 2};
    for (integer l = 1; l <= 8; ++l) {
        EXPECT_EQ(kind(l), kinds[l - 1]) << l;
        EXPECT_EQ(elcom4_.kr[l - 1], 0);
        if (kinds[l - 1] == 1) {
            EXPECT_NEAR(elcom7_.dph[l - 1], M_PI / 2, 1e-4);
        }
    }
    EXPECT_EQ(elcom1_.ka[0], 1);
    EXPECT_NEAR(elcom6_.ph[0], -M_PI / 2, 1e-5);  // arriving down the left edge
}

TEST_F(Elements, BeTurnsAndHandles)
{
    struct {
        double deg;
        integer corners;
    } cases[] = {{14.5, 2}, {15.5, 3}};  // the start and the far point are corners too
    for (auto &c : cases) {
        elcom_reset();
        double t = c.deg * M_PI / 180;
        Outline o;
        o.add(12, 0, 0);
        o.add(13, 1000, 0);
        o.add(13, (real)(1000 + 1000 * std::cos(t)), (real)(1000 * std::sin(t)));
        o.add(13, 0, 0);
        integer ipe;
        ASSERT_EQ(belist(o, 1, ipe), 0);
        integer n = 0;
        for (integer l = 1; l <= ipe; ++l) n += kind(l) == 1;
        EXPECT_EQ(n, c.corners) << c.deg;
    }
    // zero-length handles on both sides: turn pi, a corner
    Outline h;
    h.add(12, 0, 0);
    h.add(14, 0, 0);
    h.add(14, 100, 100);
    h.add(13, 200, 0);
    h.add(14, 200, 0);
    h.add(14, 100, -100);
    h.add(13, 0, 0);
    real d;
    integer i = 4, a = 1, e = 7;
    bewinkneu_(h.k.data(), h.x.data(), h.y.data(), &i, &i, &a, &e, &d);
    EXPECT_NEAR(d, M_PI / 2, 1e-5);  // the handles two points away are used
    Outline z = h;
    z.x[2] = 200;
    z.y[2] = 0;
    z.x[5] = 200;
    z.y[5] = 0;
    bewinkneu_(z.k.data(), z.x.data(), z.y.data(), &i, &i, &a, &e, &d);
    EXPECT_FLOAT_EQ(d, 3.1415927f);
}

TEST_F(Elements, CircleSplitsAtExtremes)
{
    Outline o;
    for (int i = 0; i <= 8; ++i) {
        double t = 2 * M_PI * (i % 8) / 8;
        o.add(i == 0 ? 12 : 14, (real)(1000 * std::cos(t)), (real)(1000 * std::sin(t)));
    }
    integer ipe;
    ASSERT_EQ(zqlist(o, 1, ipe), 0);
    ASSERT_EQ(ipe, 4);
    for (integer l = 1; l <= 4; ++l) {
        EXPECT_EQ(kind(l), 3);
        EXPECT_EQ(elcom1_.ka[l - 1], 2 * l - 1);
        EXPECT_EQ(elcom2_.ke[l - 1], 2 * l + 1);
        EXPECT_EQ(elcom4_.kr[l - 1], 1);
        EXPECT_NEAR(elcom7_.dph[l - 1], M_PI / 2, 0.05);
        EXPECT_NEAR(elcom8_.ell[l - 1], M_PI * 500, 10);
    }
    // an S: the turn changes sign, an inflection element between the curves
    elcom_reset();
    Outline s;
    s.add(12, 0, 0);
    s.add(14, 100, 60);
    s.add(14, 200, 0);
    s.add(14, 300, -60);
    s.add(13, 400, 0);
    s.add(13, 400, 500);
    s.add(13, 0, 0);
    ASSERT_EQ(zqlist(s, 1, ipe), 0);
    integer infl = 0;
    for (integer l = 1; l <= ipe; ++l) infl += kind(l) == 4;
    EXPECT_GE(infl, 1);
}

TEST_F(Elements, LocationCodes)
{
    Outline o;
    square(o, 0, 0, 100);
    integer ipe;
    ASSERT_EQ(zqlist(o, 1, ipe), 0);
    integer a = 1, e = o.n(), ipa = 1, izx = 0, izy = 0;
    real elr;
    lage_(&a, &e, o.x.data(), o.y.data(), &ipa, &ipe, &izx, &izy, &elr);
    EXPECT_EQ(izx, 5);
    EXPECT_NEAR(elr, 141.42f, 0.01f);
    EXPECT_EQ(elcom5_.lgv[1], 15);  // corner (100, 0): last column, first row
    EXPECT_EQ(elcom5_.lgv[3], 55);  // corner (100, 100): capped to row and column 5
    EXPECT_EQ(elcom5_.lgv[0], 13);  // bottom edge centre (50, 0)
    // a box of zero width puts everything into column 1
    Outline l;
    l.add(12, 0, 0);
    l.add(13, 0, 100);
    l.add(13, 0, 0);
    elcom_reset();
    ASSERT_EQ(zqlist(l, 1, ipe), 0);
    e = 3;
    lage_(&a, &e, l.x.data(), l.y.data(), &ipa, &ipe, &izx, &izy, &elr);
    for (integer j = 1; j <= ipe; ++j) EXPECT_EQ(elcom5_.lgv[j - 1] % 10, 1);
}

TEST_F(Elements, DeletionAndCompaction)
{
    Outline o, p;
    square(o, 0, 0, 100);
    square(p, 0, 0, 200);
    integer ipe1, ipe2;
    ASSERT_EQ(zqlist(o, 1, ipe1), 0);
    ASSERT_EQ(zqlist(p, ipe1 + 1, ipe2), 0);
    EXPECT_EQ(ipe2, 16);
    integer ipa1 = 1, ipa2 = ipe1 + 1;
    for (integer j = 1; j <= ipe1; ++j) elcom9_.iass[j - 1] = ipe1 + j + 1000;
    // delete list-2 element 10: partners above it move down
    integer del = 10;
    updmerk_(&ipa1, &ipe1, &ipa2, &ipe2, &del);
    elcom3_.kart[del - 1] = -1;
    EXPECT_EQ(elcom9_.iass[0], 1009);
    EXPECT_EQ(elcom9_.iass[1], 1010);  // was 10 itself: kept
    EXPECT_EQ(elcom9_.iass[2], 1010);
    zombel_(&ipa1, &ipe1, &ipa2, &ipe2);
    EXPECT_EQ(ipa1, 1);
    EXPECT_EQ(ipe1, 8);
    EXPECT_EQ(ipa2, 9);
    EXPECT_EQ(ipe2, 15);
    EXPECT_NEAR(elcom8_.ell[9 - 1], 200, 1e-3);
    EXPECT_EQ(elcom3_.kart[10 - 1], 2);  // the old slot 11 moved down
    // too few points and a full table
    integer ipe, a = 3, e = 3, st;
    std::vector<real> w(10);
    elemer_(&a, &e, o.k.data(), o.x.data(), o.y.data(), w.data(), w.data(), w.data(), w.data(),
            w.data(), w.data(), &ipa1, &ipe, &st);
    EXPECT_EQ(st, 1);
    lelcom_.lelcom = 5;
    EXPECT_EQ(zqlist(o, 1, ipe), 2);
    EXPECT_EQ(ipe, 1);
    EXPECT_EQ(belist(o, 1, ipe), 2);
}

} // namespace test_elemer
} // namespace
