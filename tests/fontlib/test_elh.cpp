// Matching the element lists of a contour pair: the pair test, the window
// left by assigned neighbours, the neighbour score, the stages and the gap
// rules of the driver.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "elcom.h"
#include "zqoutline.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_elh {

namespace {

class Matching : public ::testing::Test {
protected:
    void SetUp() override
    {
        elcom_reset();
        zqkern_reset();
    }
};

// Writes an element into slot l.
void el(integer l, integer kind, integer kr = 0, integer lgv = 11, real ph = 0, real dph = 0,
        real ell = 0)
{
    elcom3_.kart[l - 1] = kind;
    elcom4_.kr[l - 1] = kr;
    elcom5_.lgv[l - 1] = lgv;
    elcom6_.ph[l - 1] = ph;
    elcom7_.dph[l - 1] = dph;
    elcom8_.ell[l - 1] = ell;
    elcom1_.ka[l - 1] = elcom2_.ke[l - 1] = l;
}

integer &word(integer l) { return elcom9_.iass[l - 1]; }

integer zuord(integer a, integer b, integer kri, integer kli, real eltol, real dtol, real ptol,
              real elr1 = 1000, real elr2 = 1000)
{
    integer ians = -1;
    zuord_(&a, &b, &kri, &kli, &eltol, &dtol, &ptol, &elr1, &elr2, &ians);
    return ians;
}

// The ZQ element list of an outline into slots from ipa; its box diagonal.
integer zqlist(Outline &o, integer ipa, integer &ipe, real &elr)
{
    integer n = o.n();
    std::vector<real> c(n + 2), s(n + 2), g(n + 2), c0(n + 2), s0(n + 2), ds(n + 2);
    integer a = 1, e = n, st;
    wankko_(&a, &e, o.k.data(), o.x.data(), o.y.data(), c.data(), s.data(), g.data(), c0.data(),
            s0.data(), ds.data());
    elemer_(&a, &e, o.k.data(), o.x.data(), o.y.data(), c.data(), s.data(), g.data(), c0.data(),
            s0.data(), ds.data(), &ipa, &ipe, &st);
    integer z = 0;
    lage_(&a, &e, o.x.data(), o.y.data(), &ipa, &ipe, &z, &z, &elr);
    return st;
}

void elh(integer ipa1, integer ipe1, integer ipa2, integer ipe2, real elr1 = 1000,
         real elr2 = 1000)
{
    elh_(&ipa1, &ipe1, &ipa2, &ipe2, &elr1, &elr2);
}

using StageFn = int (*)(integer *, integer *, integer *, integer *, integer *, real *, real *);
void run(StageFn f, integer ipa1, integer ipe1, integer ipa2, integer ipe2)
{
    integer is[10];
    real e = 1000;
    f(&ipa1, &ipe1, &ipa2, &ipe2, is, &e, &e);
}

}  // namespace

TEST_F(Matching, PairTest)
{
    struct {
        const char *what;
        integer kra, krb, lgva, lgvb;
        real pha, phb, dpha, dphb, ella, ellb;
        integer kri, kli;
        real eltol, dtol, ptol, elr2;
        integer want;
    } cases[] = {
        {"turn signs differ", 1, -1, 11, 11, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1000, 0},
        {"turn signs not tested", 1, -1, 11, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000, 1},
        {"same cell", 0, 0, 23, 23, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1000, 1},
        {"neighbouring cell, same cell asked", 0, 0, 23, 24, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1000, 0},
        {"diagonal neighbour within 1", 0, 0, 23, 34, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1000, 1},
        {"two columns away", 0, 0, 23, 25, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1000, 0},
        {"cells not tested", 0, 0, 11, 55, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000, 1},
        {"length 0.2 apart", 0, 0, 11, 11, 0, 0, 0, 0, 100, 125, 0, 0, .2f, 0, 0, 1000, 1},
        {"length 0.23 apart", 0, 0, 11, 11, 0, 0, 0, 0, 100, 130, 0, 0, .2f, 0, 0, 1000, 0},
        {"lengths relative to the diagonals", 0, 0, 11, 11, 0, 0, 0, 0, 100, 200, 0, 0, .2f, 0,
         0, 2000, 1},
        {"zero lengths", 0, 0, 11, 11, 0, 0, 0, 0, 0, 0, 0, 0, .2f, 0, 0, 1000, 1},
        {"turns 0.2 apart", 0, 0, 11, 11, 0, 0, 1, 1.25f, 0, 0, 0, 0, 0, .2f, 0, 1000, 1},
        {"turns 1/3 apart and 0.5 rad", 0, 0, 11, 11, 0, 0, 1, 1.5f, 0, 0, 0, 0, 0, .2f, 0, 1000,
         0},
        {"small turns half apart but 0.1 rad", 0, 0, 11, 11, 0, 0, .1f, .2f, 0, 0, 0, 0, 0, .2f,
         0, 1000, 1},
        {"directions 0.4 apart", 0, 0, 11, 11, 0, .4f, 0, 0, 0, 0, 0, 0, 0, 0, .5f, 1000, 1},
        {"directions 0.6 apart", 0, 0, 11, 11, 0, .6f, 0, 0, 0, 0, 0, 0, 0, 0, .5f, 1000, 0},
        {"directions across pi", 0, 0, 11, 11, 3.1f, -3.1f, 0, 0, 0, 0, 0, 0, 0, 0, .5f, 1000, 1},
    };
    for (auto &c : cases) {
        el(1, 2, c.kra, c.lgva, c.pha, c.dpha, c.ella);
        el(2, 2, c.krb, c.lgvb, c.phb, c.dphb, c.ellb);
        EXPECT_EQ(zuord(1, 2, c.kri, c.kli, c.eltol, c.dtol, c.ptol, 1000, c.elr2), c.want)
            << c.what;
    }
}

TEST_F(Matching, WindowBetweenAssignedNeighbours)
{
    for (integer l = 1; l <= 10; ++l) el(l, 2);
    struct {
        integer w2, w4, ic, start, end;
    } cases[] = {
        {7 + 1000, 9 + 2000, 3, 8, 8},  // between two assigned neighbours
        {7 + 1000, 9 + 2000, 5, 10, 10},  // after the last assigned one
        {7 + 1000, 9 + 2000, 1, 6, 6},  // before the first
        {0, 0, 3, 6, 10},               // nothing assigned: the whole list
        {7, 8, 3, 8, 7},                // adjacent partners: empty
    };
    for (auto &c : cases) {
        for (integer l = 1; l <= 5; ++l) word(l) = 0;
        word(2) = c.w2;
        word(4) = c.w4;
        integer ic = c.ic, a1 = 1, e1 = 5, a2 = 6, e2 = 10, s, e;
        festel_(&ic, &a1, &e1, &a2, &e2, &s, &e);
        EXPECT_EQ(s, c.start) << c.ic;
        EXPECT_EQ(e, c.end) << c.ic;
    }
}

TEST_F(Matching, IdenticalContoursMatchInStageOne)
{
    Outline sq, circ;
    square(sq, 0, 0, 1000);
    for (int i = 0; i <= 8; ++i) {
        double t = 2 * M_PI * (i % 8) / 8;
        circ.add(i == 0 ? 12 : 14, (real)(500 * std::cos(t)), (real)(300 * std::sin(t)));
    }
    for (Outline *o : {&sq, &circ}) {
        elcom_reset();
        integer e1, e2;
        real d1, d2;
        ASSERT_EQ(zqlist(*o, 1, e1, d1), 0);
        Outline copy = *o;
        ASSERT_EQ(zqlist(copy, e1 + 1, e2, d2), 0);
        ASSERT_EQ(e2, 2 * e1);
        elh(1, e1, e1 + 1, e2, d1, d2);
        EXPECT_EQ(word(1), e1 + 1 + 9000);
        for (integer l = 2; l <= e1; ++l) EXPECT_EQ(word(l), l + e1 + 1000) << l;
    }
}

TEST_F(Matching, CornersByTurnOrBisector)
{
    // list 1: straight, corner, straight; list 2 the same with another corner
    struct {
        const char *what;
        real ph2, dph2;
        integer kr2;
        StageFn stage;
        integer want, want3;
    } cases[] = {
        {"like turns: stage 1", .1f, 1.1f, 1, stuf1_, 5 + 1000, 6 + 1000},
        {"other turn, bisectors 0.2 apart: stage 2", .2f, .2f, 1, stuf2e_, 5 + 2000, 6 + 1000},
        {"bisectors 0.6 apart: not in stage 2", -.2f, .2f, 1, stuf2e_, 0, 6 + 1000},
        {"bisectors 0.6 apart: not in stage 3", -.2f, .2f, 1, stuf3_, 0, 6 + 1000},
        {"bisectors 0.6 apart: stage 4", -.2f, .2f, 1, stuf4_, 5 + 4000, 6 + 1000},
        {"bisectors 0.8 apart: not in stage 4", -.4f, .2f, 1, stuf4_, 0, 6 + 1000},
        // the straight elements after corners turning apart are refused in
        // stage 1 and matched in stage 4
        {"turn signs differ: not in stage 4", .2f, .2f, -1, stuf4_, 0, 6 + 4000},
    };
    for (auto &c : cases) {
        elcom_reset();
        el(1, 2, 0, 11, 0, 0, 100);
        el(2, 1, 1, 11, 0, 1, 0);
        el(3, 2, 0, 11, 1, 0, 100);
        el(4, 2, 0, 11, 0, 0, 100);
        el(5, 1, c.kr2, 11, c.ph2, c.dph2, 0);
        el(6, 2, 0, 11, 1, 0, 100);
        run(stuf1_, 1, 3, 4, 6);
        if (c.stage != stuf1_) {
            word(2) = 0;  // the corner is left for the later stage
            run(c.stage, 1, 3, 4, 6);
        }
        EXPECT_EQ(word(2), c.want) << c.what;
        EXPECT_EQ(word(3), c.want3) << c.what;
    }
}

TEST_F(Matching, OnlyTenCandidatesAreScored)
{
    // list 1: a corner, then a straight element; list 2: a corner, straight
    // candidates, a corner and one more straight candidate whose
    // neighbours are both corners like those of the element in list 1
    for (integer before : {11, 5}) {
        elcom_reset();
        el(1, 1, 0, 11, 0, 1);
        el(2, 2, 0, 11, 0, 0, 100);
        integer l = 3;
        el(l++, 1, 0, 11, 0, 1);
        for (integer i = 0; i < before; ++i) el(l++, 2, 0, 11, 0, 0, 100);
        el(l++, 1, 0, 11, 0, 1);
        integer best = l;
        el(l++, 2, 0, 11, 0, 0, 100);
        run(stuf1_, 1, 2, 3, l - 1);
        // 12 candidates: the best is not among the first ten, the first
        // candidate (a corner before it) wins; with 6 it is scored
        EXPECT_EQ(word(2) % 1000, before == 11 ? 4 : best) << before;
        EXPECT_EQ(word(2) / 1000, 1);
    }
}

TEST_F(Matching, NeighbourScoreTiesGoToTheFirst)
{
    el(1, 1);
    el(2, 2, 0, 11, 0, 0, 100);
    el(3, 1);
    el(4, 2, 0, 11, 0, 0, 100);
    el(5, 2, 0, 11, 0, 0, 100);
    integer is[2] = {4, 5}, ic = 2, n = 2, ians, a1 = 1, e1 = 2, a2 = 3, e2 = 5;
    real e = 1000;
    nbtest_(&ic, &n, is, &ians, &a1, &e1, &a2, &e2, &e, &e);
    EXPECT_EQ(ians, 4);  // 4: corner before, straight after; 5: straight, corner
    integer rev[2] = {5, 4};
    nbtest_(&ic, &n, rev, &ians, &a1, &e1, &a2, &e2, &e, &e);
    EXPECT_EQ(ians, 5);
    integer iss[1] = {2}, one = 1, icx = 0;
    nbtest1_(iss, &one, is, &n, &icx, &ians, &a1, &e1, &a2, &e2, &e, &e);
    EXPECT_EQ(icx, 2);
    EXPECT_EQ(ians, 4);
}

TEST_F(Matching, GapRules)
{
    struct {
        const char *what;
        std::vector<integer> l1, l2;  // kinds
        std::vector<integer> want;    // words of list 1 after slot 1
    } cases[] = {
        // a corner against a straight element between matched neighbours
        {"single gap", {2, 1, 2}, {2, 2, 2}, {5 + 4000, 6 + 1000}},
        {"no room", {2, 1, 2}, {2, 2}, {0, 5 + 1000}},
        {"last element", {2, 2, 1}, {2, 2, 2}, {5 + 1000, 6 + 4000}},
    };
    for (auto &c : cases) {
        elcom_reset();
        integer l = 1;
        real ph = 0;
        for (integer k : c.l1) el(l++, k, 0, 11, ph += 1, k == 1 ? 1.f : 0.f, k == 2 ? 100 : 0);
        integer a2 = l;
        ph = 0;
        for (integer k : c.l2) el(l++, k, 0, 11, ph += 1, 0, 100);
        if (c.l2.size() == 2) elcom6_.ph[l - 2] = 3;  // the last one matches list 1's last
        elh(1, a2 - 1, a2, l - 1);
        EXPECT_EQ(word(1), a2 + 9000) << c.what;
        for (size_t i = 0; i < c.want.size(); ++i)
            EXPECT_EQ(word((integer)i + 2), c.want[i]) << c.what << " " << i;
    }
}

TEST_F(Matching, PartnersBeyondTheWordAreRefused)
{
    for (integer l = 1; l <= 1000; ++l) el(l, 2, 0, 11, 0, 0, 100);
    elh(1, 500, 501, 1000);
    for (integer l = 1; l <= 500; ++l) ASSERT_EQ(word(l), 0) << l;
}

} // namespace test_elh
} // namespace
