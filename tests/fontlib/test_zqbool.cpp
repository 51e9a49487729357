// Boolean engine on ZQ outlines: segmentation, boxes, point-in-contour test,
// segment intersections, areas and nesting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kont.h"
#include "zqoutline.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_zqbool {

using namespace kont;

namespace {

// A circle of npt curve points (start 12, closing 14 on the start).
void circle(Outline &o, real cx, real cy, real r, int npt = 8, bool ccw = true)
{
    for (int i = 0; i <= npt; ++i) {
        double a = 2 * M_PI * (i % npt) / npt * (ccw ? 1 : -1);
        o.add(i == 0 ? 12 : 14, cx + r * (real)std::cos(a), cy + r * (real)std::sin(a));
    }
}

// Loads o as operand ib through hlcdvk_ with a zero header.
integer load(Outline &o, integer ib)
{
    integer n = o.n();
    std::vector<real> c(n + 2), s(n + 2), g(n + 2), c0(n + 2), s0(n + 2), ds(n + 2);
    real h[6] = {0, 0, 0, 0, 0, 0};
    integer ista;
    hlcdvk_(&ib, &n, h, o.k.data(), o.x.data(), o.y.data(), c.data(), s.data(), g.data(),
            c0.data(), s0.data(), ds.data(), &ista);
    return ista;
}

class ZqBool : public ::testing::Test {
protected:
    void SetUp() override
    {
        kont_reset();
        zqkern_reset();
        kont_.ioutl = 1;
    }
    // Prepares the loaded operands as the driver does before intersecting.
    integer prepare()
    {
        kont_.iblank = (LCOB(1) < 1 ? 1 : 0) + (LCOB(1) >= LCOB(2) ? 2 : 0);
        inexvk_();
        if (kont_.iblank == 0) rocovk_();
        integer ista;
        inccvk_(&ista);
        return ista;
    }
};

}  // namespace

TEST_F(ZqBool, SquareGivesFourLines)
{
    Outline o;
    square(o, 0, 0, 100);
    ASSERT_EQ(load(o, 1), 0);
    EXPECT_EQ(LCOB(1), 1);
    EXPECT_EQ(LPCOI(1), 4);
    for (integer j = 1; j <= 4; ++j) {
        EXPECT_EQ(KDI(j), 0);
        EXPECT_EQ(KZQ(j), 13);  // the first takes the closing point's label
        EXPECT_EQ(XDI(j), o.x[j - 1]);
        EXPECT_EQ(YDI(j), o.y[j - 1]);
    }
}

TEST_F(ZqBool, ShortContoursAreDroppedAndOddLabelsSkipped)
{
    Outline o;
    o.add(12, 0, 0);
    o.add(13, 50, 0);
    o.add(13, 0, 0);  // two segments: dropped
    square(o, 200, 0, 100);
    o.k.insert(o.k.begin() + 5, 99);  // an odd label inside the square
    o.x.insert(o.x.begin() + 5, 250.f);
    o.y.insert(o.y.begin() + 5, 0.f);
    ASSERT_EQ(load(o, 1), 0);
    EXPECT_EQ(LCOB(1), 1);
    EXPECT_EQ(LPCOI(1), 4);
    EXPECT_EQ(XDI(1), 200.f);
    // Operand 2 empty: its count equals operand 1's.
    Outline e;
    ASSERT_EQ(load(e, 2), 0);
    EXPECT_EQ(LCOB(2), LCOB(1));
    EXPECT_EQ(prepare(), 0);
    EXPECT_EQ(kont_.iblank, 2);
}

TEST_F(ZqBool, CurvedContourGivesBiarcsAndClosesExactly)
{
    Outline o;
    o.add(12, 100, 0);
    o.add(14, 0, 100);
    o.add(14, -100, 0);
    o.add(14, 0, -100);
    o.add(14, 100.4f, 0.3f);  // closing curve point, slightly off
    ASSERT_EQ(load(o, 1), 0);
    EXPECT_EQ(o.x[4], 100.f);
    EXPECT_EQ(o.y[4], 0.f);
    ASSERT_EQ(LCOB(1), 1);
    EXPECT_EQ(LPCOI(1), 8);
    for (integer j = 1; j <= 8; ++j) {
        EXPECT_EQ(KDI(j), 1);
        EXPECT_GT(RDI(j), 0.f);  // counter-clockwise
        EXPECT_EQ(KZQ(j), j % 2 ? 14 : 0);
        // Every arc end lies on its circle.
        integer je = nextseg(j, 1);
        real r = std::fabs(RDI(j));
        EXPECT_NEAR(std::hypot(XDI(j) - XMDI(j), YDI(j) - YMDI(j)), r, 0.05f * r);
        EXPECT_NEAR(std::hypot(XDI(je) - XMDI(j), YDI(je) - YMDI(j)), r, 0.05f * r);
    }
    ASSERT_EQ(prepare(), 0);
    LCOB(2) = LCOB(1);
    rocovk_();  // the driver computes areas only for two operands
    // Twice the area of the circle of radius 100 within 1 %.
    EXPECT_NEAR(DRACOI(1), 2 * M_PI * 10000, 2 * M_PI * 100);
    EXPECT_NEAR(XMXCO(1), 100.f, 1.f);
    EXPECT_NEAR(YMNCO(1), -100.f, 1.f);
}

TEST_F(ZqBool, BiarcRadiusLimits)
{
    struct {
        real scale;
        integer kind;
    } cases[] = {
        {100.f, 1},    // radius about 100: arcs
        {3.f, 0},      // radius about 3, below 10: lines
        {200000.f, 0}, // radius beyond 100,000: lines
    };
    for (auto &cs : cases) {
        kont_reset();
        Outline o;
        circle(o, 0, 0, cs.scale, 8);
        ASSERT_EQ(load(o, 1), 0);
        ASSERT_EQ(LCOB(1), 1);
        for (integer j = 1; j <= LPCOI(1); ++j) EXPECT_EQ(KDI(j), cs.kind) << cs.scale;
    }
}

TEST_F(ZqBool, StraightCurvePointsGiveLine)
{
    // Curve points along one line: tangents along the chords, turn sense 0.
    Outline o;
    o.add(12, 0, 0);
    o.add(15, 100, 0);
    o.add(14, 200, 0);
    o.add(15, 300, 0);
    o.add(13, 300, 100);
    o.add(13, 0, 0);
    ASSERT_EQ(load(o, 1), 0);
    ASSERT_EQ(LCOB(1), 1);
    for (integer j = 1; j <= LPCOI(1); ++j) EXPECT_EQ(KDI(j), 0);
}

TEST_F(ZqBool, TooManySegmentsOrContoursFail)
{
    Outline o;
    for (int i = 0; i < 501; ++i) square(o, (real)(i * 20), 0, 10);
    EXPECT_EQ(load(o, 1), 1);
    kont_reset();
    Outline p;
    p.add(12, 0, 0);
    for (int i = 1; i < 15002; ++i) p.add(13, (real)i, (real)(i % 2));
    p.add(13, 0, 0);
    EXPECT_EQ(load(p, 1), 1);
}

TEST_F(ZqBool, PointInSquareAndCircle)
{
    Outline o;
    square(o, 0, 0, 100);
    circle(o, 300, 0, 100, 8);
    ASSERT_EQ(load(o, 1), 0);
    ASSERT_EQ(LCOB(1), 2);
    inexvk_();
    struct {
        real x, y;
        integer k, in;
    } cases[] = {
        {50, 50, 1, -1},     {0.1f, 50, 1, -1},  {-0.1f, 50, 1, 1},   {0, 0, 1, 0},
        {100, 100, 1, 0},    {50, 99.96f, 1, 0}, {50, 100.1f, 1, 1},  {150, 50, 1, 1},
        {100, 50, 1, 0},     {50, -3, 1, 1},     {300, 0, 2, -1},     {350, 50, 2, -1},
        {395, 95, 2, 1},     {205, -95, 2, 1},   {300, 99.5f, 2, -1}, {300, 100.5f, 2, 1},
        {250, 86.6f, 2, 0},  {400, 0, 2, 0},
    };
    for (auto &cs : cases) {
        integer in;
        iniavk_(&cs.x, &cs.y, &cs.k, &in);
        EXPECT_EQ(in, cs.in) << cs.x << "," << cs.y;
    }
}

TEST_F(ZqBool, PointBelowVertexCountsOnce)
{
    // A diamond: the vertical line through the top vertex.
    Outline o;
    o.add(12, 0, -100);
    o.add(13, 100, 0);
    o.add(13, 0, 100);
    o.add(13, -100, 0);
    o.add(13, 0, -100);
    ASSERT_EQ(load(o, 1), 0);
    inexvk_();
    integer k = 1, in;
    real x = 0, y = 50;
    iniavk_(&x, &y, &k, &in);
    EXPECT_EQ(in, -1);
    y = 150;
    iniavk_(&x, &y, &k, &in);
    EXPECT_EQ(in, 1);
    // A sliver narrower than the strip.
    kont_reset();
    Outline s;
    s.add(12, 0, 0);
    s.add(13, 0.02f, 0);
    s.add(13, 0.02f, 100);
    s.add(13, 0, 100);
    s.add(13, 0, 0);
    ASSERT_EQ(load(s, 1), 0);
    x = 0.01f;
    y = 50;
    iniavk_(&x, &y, &k, &in);
    EXPECT_EQ(in, 0);
}

TEST_F(ZqBool, KggRightAngleCrossing)
{
    real x1 = 0, y1 = 0, x2 = 10, y2 = 0, x3 = 5, y3 = -5, x4 = 5, y4 = 5;
    integer np, kpk[6], kpu[12], kpi[6];
    real xp[12], yp[12], db[12];
    kgg_(&x1, &y1, &x2, &y2, &x3, &y3, &x4, &y4, &np, xp, yp, db, kpk, kpu, kpi);
    ASSERT_EQ(np, 3);
    integer kinds[3] = {10, 1, 11}, evs[3] = {1, 2, 1};
    real pos[3] = {4.9f, 5.f, 5.1f};
    real px1[3] = {4.9f, 5, 5.1f}, py2[3] = {-0.1f, 0, 0.1f};
    integer u1[3] = {1, 0, 2}, u2[3] = {2, 0, 1};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(kpk[k], kinds[k]);
        EXPECT_EQ(kpi[k], evs[k]);
        EXPECT_NEAR(db[k], pos[k], 1e-5);
        EXPECT_NEAR(db[6 + k], pos[k], 1e-5);
        EXPECT_NEAR(xp[k], px1[k], 1e-5);
        EXPECT_NEAR(yp[k], 0, 1e-5);
        EXPECT_NEAR(xp[6 + k], 5, 1e-5);
        EXPECT_NEAR(yp[6 + k], py2[k], 1e-5);
        EXPECT_EQ(kpu[k], u1[k]);
        EXPECT_EQ(kpu[6 + k], u2[k]);
    }
}

TEST_F(ZqBool, KggContactCases)
{
    struct {
        const char *name;
        real s[8];
        integer np;
        integer k1, k2;
    } cases[] = {
        {"T-junction", {0, 0, 10, 0, 5, 5, 5, -0.05f}, 3, 15, 16},
        {"collinear same", {0, 0, 10, 0, 5, 0, 15, 0}, 2, 15, 16},
        {"collinear opposite", {0, 0, 10, 0, 15, 0.05f, 5, 0.05f}, 2, 15, 16},
        {"parallel 0.1", {0, 0, 10, 0, 0, 0.1f, 10, 0.1f}, 0, 0, 0},
        {"parallel 0.09", {0, 0, 10, 0, 2, 0.09f, 8, 0.09f}, 2, 15, 16},
        {"beyond 0.15", {0, 0, 10, 0, 10.15f, 10, 10.15f, 0.15f}, 0, 0, 0},
        {"point near middle", {0, 0, 10, 0, 5, 0.05f, 5.001f, 0.05f}, 2, 15, 16},
        {"point far", {0, 0, 10, 0, 5, 0.11f, 5.001f, 0.11f}, 0, 0, 0},
        {"two points 0.09", {0, 0, 0.001f, 0, 0.09f, 0, 0.09f, 0.001f}, 2, 15, 16},
        {"two points 0.11", {0, 0, 0.001f, 0, 0.11f, 0, 0.11f, 0.001f}, 0, 0, 0},
    };
    for (auto &cs : cases) {
        real v[8];
        for (int i = 0; i < 8; ++i) v[i] = cs.s[i];
        integer np, kpk[6], kpu[12], kpi[6];
        real xp[12], yp[12], db[12];
        kgg_(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &np, xp, yp, db, kpk, kpu,
             kpi);
        ASSERT_EQ(np, cs.np) << cs.name;
        if (np == 0) continue;
        EXPECT_EQ(kpk[0], cs.k1) << cs.name;
        EXPECT_EQ(kpk[np - 1], cs.k2) << cs.name;
        EXPECT_EQ(kpi[0], 1);
        EXPECT_EQ(kpi[np - 1], 1);
        if (std::string(cs.name) == "T-junction") {
            EXPECT_EQ(kpk[1], 5);
            EXPECT_TRUE(kpu[6 + 2] == 21 || kpu[6 + 2] == 22) << kpu[6 + 2];
            EXPECT_NEAR(db[6 + 2], std::hypot(0.f, 5.05f), 1e-4);
        }
        if (std::string(cs.name) == "point near middle") {
            EXPECT_EQ(kpu[6], 11);
            EXPECT_EQ(kpu[7], 22);
            EXPECT_EQ(kpu[0], 3);
            real h = std::sqrt(0.01f - 0.0025f);
            EXPECT_NEAR(db[0], 5 - h, 1e-4);
            EXPECT_NEAR(db[1], 5 + h, 1e-4);
        }
    }
    // Lines crossing 0.05 beyond both ends: a contact run without the crossing.
    real a[8] = {0, 0, 10, 0, 10.05f, 10, 10.05f, 0.05f};
    integer np, kpk[6], kpu[12], kpi[6];
    real xp[12], yp[12], db[12];
    kgg_(&a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7], &np, xp, yp, db, kpk, kpu, kpi);
    EXPECT_EQ(np, 2);
}

TEST_F(ZqBool, ArcPointRoutines)
{
    real x1 = 0, y1 = 0, x2 = 200, y2 = 0, r = 100, x3, y3;
    integer arc = 1, line = 10;
    pdhalb_(&x1, &y1, &x2, &y2, &r, &arc, &x3, &y3);
    EXPECT_NEAR(x3, 100, 1e-3);
    EXPECT_NEAR(y3, -100, 1e-3);
    r = -100;
    pdhalb_(&x1, &y1, &x2, &y2, &r, &arc, &x3, &y3);
    EXPECT_NEAR(y3, 100, 1e-3);
    pdhalb_(&x1, &y1, &x2, &y2, &r, &line, &x3, &y3);
    EXPECT_NEAR(y3, 0, 1e-6);
    pdhalb_(&x1, &y1, &x1, &y1, &r, &arc, &x3, &y3);
    EXPECT_EQ(x3, 0.f);
    real px = 100, py = 0, mx = 0, my = 0, rd = 100, ch = 50;
    peps_(&px, &py, &rd, &mx, &my, &ch, &x3, &y3);
    EXPECT_NEAR(x3, 87.5f, 0.05f);
    EXPECT_NEAR(y3, 48.4f, 0.05f);
    rd = -100;
    peps_(&px, &py, &rd, &mx, &my, &ch, &x3, &y3);
    EXPECT_NEAR(y3, -48.4f, 0.05f);
    real ax = 1, ay = 0, bx = 0, by = 1, dw;
    integer kd = 0;
    wgk_(&ax, &ay, &bx, &by, &rd, &mx, &my, &kd, &mx, &my, &dw);
    EXPECT_NEAR(dw, M_PI / 2, 1e-6);
    bx = -1;
    by = 0.000001f;
    wgk_(&ax, &ay, &bx, &by, &rd, &mx, &my, &kd, &mx, &my, &dw);
    EXPECT_NEAR(dw, M_PI, 1e-5);
    // An arc from (1, 0) to (-1, 0) round the bottom seen from (0, -0.5):
    // the chord's angle less 2 pi.
    real cx = 0, cy = 0, rr = 1, p2x = 0, p2y = -0.5f, dw2;
    ax = 1, ay = 0, bx = -1, by = 0;
    kd = 0;
    wgk_(&ax, &ay, &bx, &by, &rr, &cx, &cy, &kd, &p2x, &p2y, &dw);
    kd = 1;
    rr = -1;  // clockwise from (1, 0) over the bottom... seen from below the chord
    wgk_(&ax, &ay, &bx, &by, &rr, &cx, &cy, &kd, &p2x, &p2y, &dw2);
    EXPECT_NEAR(std::fabs(dw2 - dw), 2 * M_PI, 1e-5);
}

TEST_F(ZqBool, AreasAndNesting)
{
    struct {
        bool ccw;
        real area;
    } sq[] = {{true, 20000}, {false, -20000}};
    for (auto &cs : sq) {
        kont_reset();
        kont_.ioutl = 1;
        Outline a, b;
        square(a, 0, 0, 100, cs.ccw);
        square(b, 50, 50, 100);
        ASSERT_EQ(load(a, 1), 0);
        ASSERT_EQ(load(b, 2), 0);
        ASSERT_EQ(prepare(), 0);
        EXPECT_NEAR(DRACOI(1), cs.area, 1e-2);
    }
    // Outer, hole, island inside the hole; a second operand never nests with them.
    kont_reset();
    kont_.ioutl = 1;
    Outline o, p;
    square(o, 0, 0, 300);
    square(o, 50, 50, 200, false);
    square(o, 100, 100, 100);
    square(p, 0, 0, 300);
    ASSERT_EQ(load(o, 1), 0);
    ASSERT_EQ(load(p, 2), 0);
    ASSERT_EQ(prepare(), 0);
    integer cnt[4] = {0, 1, 2, 0}, par[4] = {0, 1, 2, 0}, role[4] = {1, -1, 1, 1};
    for (integer c = 1; c <= 4; ++c) {
        EXPECT_EQ(IENCOB(c), cnt[c - 1]) << c;
        EXPECT_EQ(IENCOI(c), par[c - 1]) << c;
        EXPECT_EQ(IDPCOI(c), role[c - 1]) << c;
        EXPECT_EQ(JDPCOI(c), 1);
    }
    EXPECT_EQ(IAENC(1, 3), 1);
    EXPECT_EQ(IAENC(2, 3), 2);
}

TEST_F(ZqBool, IdenticalContoursCountOnce)
{
    Outline o;
    square(o, 0, 0, 100);
    square(o, 0, 0, 100);
    circle(o, 500, 0, 100);
    circle(o, 500, 0, 100);
    ASSERT_EQ(load(o, 1), 0);
    ASSERT_EQ(LCOB(1), 4);
    Outline e;
    ASSERT_EQ(load(e, 2), 0);
    ASSERT_EQ(prepare(), 0);
    // The later copies are left out.
    EXPECT_EQ(LCOB(1), 2);
    EXPECT_EQ(LCOB(2), 2);
    EXPECT_EQ(IENCOB(1), 0);
    EXPECT_EQ(IENCOB(2), 0);
    EXPECT_NEAR(XMNCO(2), 400.f, 1.f);
}

TEST_F(ZqBool, TooDeepNestingFails)
{
    Outline o;
    for (int i = 0; i < 32; ++i) square(o, (real)(10 * i), (real)(10 * i), (real)(1000 - 20 * i), i % 2 == 0);
    ASSERT_EQ(load(o, 1), 0);
    Outline e;
    ASSERT_EQ(load(e, 2), 0);
    EXPECT_EQ(prepare(), 1);
}

namespace {

struct IsResult {
    integer np = 0, kpk[6], kpu[12], kpi[6];
    real xp[12], yp[12], db[12];
    integer u(int k, int j) const { return kpu[(j - 1) * 6 + k - 1]; }
    real d(int k, int j) const { return db[(j - 1) * 6 + k - 1]; }
    real x(int k, int j) const { return xp[(j - 1) * 6 + k - 1]; }
    real y(int k, int j) const { return yp[(j - 1) * 6 + k - 1]; }
};

// Line (x1, y1)-(x2, y2) against the arc of radius |r| about (mx, my) from
// angle a1 to a2 (degrees; counter-clockwise for r > 0).
IsResult linearc(real x1, real y1, real x2, real y2, real mx, real my, real r, double a1,
                 double a2)
{
    IsResult o;
    real ra = std::fabs(r);
    real x3 = mx + ra * (real)std::cos(a1 * M_PI / 180), y3 = my + ra * (real)std::sin(a1 * M_PI / 180);
    real x4 = mx + ra * (real)std::cos(a2 * M_PI / 180), y4 = my + ra * (real)std::sin(a2 * M_PI / 180);
    kgk_(&x1, &y1, &x2, &y2, &x3, &y3, &x4, &y4, &mx, &my, &r, &o.np, o.xp, o.yp, o.db, o.kpk,
         o.kpu, o.kpi);
    return o;
}

}  // namespace

TEST_F(ZqBool, KgkCases)
{
    struct {
        const char *name;
        real x1, y1, x2, y2, r;
        double a1, a2;
        integer np, k1, k2;
    } cases[] = {
        // Quarter arc of radius 100 about the origin from 0 to 90 degrees.
        {"through centre", -200, -200, 200, 200, 100, 0, 90, 3, 10, 11},
        {"clockwise arc", -200, -200, 200, 200, -100, 90, 0, 3, 10, 11},
        {"tangent", 0, 100, 100, 100, 100, 30, 150, 2, 15, 16},
        {"outer band", 0, 100.05f, 100, 100.05f, 100, 30, 150, 2, 15, 16},
        {"beyond band", -100, 100.1f, 100, 100.1f, 100, 30, 150, 0, 0, 0},
        {"grazing inside", -100, 99.96f, 100, 99.96f, 100, 30, 150, 4, 15, 16},
        {"far side only", 0, -50, 0, 150, 100, 30, 150, 3, 10, 11},
    };
    for (auto &cs : cases) {
        IsResult o = linearc(cs.x1, cs.y1, cs.x2, cs.y2, 0, 0, cs.r, cs.a1, cs.a2);
        ASSERT_EQ(o.np, cs.np) << cs.name;
        if (!o.np) continue;
        EXPECT_EQ(o.kpk[0], cs.k1) << cs.name;
        EXPECT_EQ(o.kpk[o.np - 1], cs.k2) << cs.name;
        if (cs.np == 3) {
            EXPECT_EQ(o.kpk[1], 1);
            EXPECT_EQ(o.kpi[1], 2);
            // The crossing lies on the circle.
            EXPECT_NEAR(std::hypot(o.x(2, 1), o.y(2, 1)), 100.f, 1e-3) << cs.name;
            EXPECT_EQ(o.x(2, 1), o.x(2, 2));
            // Entry and exit 0.1 / sin(angle) around it along the line.
            EXPECT_LT(o.d(1, 1), o.d(2, 1));
            EXPECT_GT(o.d(3, 1), o.d(2, 1));
            EXPECT_LT(o.d(1, 2), o.d(3, 2));
        }
    }
    // A line ending on the circle inside the span: its exit moved to its end.
    IsResult e = linearc(0, 0, 0, 100, 0, 0, 100, 30, 150);
    ASSERT_GE(e.np, 2);
    EXPECT_GE(e.u(e.np, 1), 21);
    EXPECT_LE(e.u(e.np, 1), 24);
    EXPECT_NEAR(e.d(e.np, 1), 100.f, 1e-4);
    // A point-like line 0.05 from the circle inside the span, and outside it.
    IsResult p = linearc(0, 100.05f, 0.001f, 100.05f, 0, 0, 100, 30, 150);
    ASSERT_EQ(p.np, 2);
    EXPECT_EQ(p.u(1, 1), 11);
    EXPECT_EQ(p.u(2, 1), 22);
    EXPECT_EQ(p.u(1, 2), 3);
    EXPECT_LT(p.d(1, 2), p.d(2, 2));
    IsResult q = linearc(100.05f, 0, 100.05f, 0.001f, 0, 0, 100, 30, 150);
    EXPECT_EQ(q.np, 0);
    // A point-like arc gives what a point-like second line gives, its second
    // row in the arc column being the arc's end.
    real x1 = 0, y1 = 0, x2 = 10, y2 = 0, x3 = 5, y3 = 0.05f, x4 = 5.001f, y4 = 0.05f, mx = 5,
         my = -100, r = 100;
    IsResult a, b;
    kgk_(&x1, &y1, &x2, &y2, &x3, &y3, &x4, &y4, &mx, &my, &r, &a.np, a.xp, a.yp, a.db, a.kpk,
         a.kpu, a.kpi);
    kgg_(&x1, &y1, &x2, &y2, &x3, &y3, &x4, &y4, &b.np, b.xp, b.yp, b.db, b.kpk, b.kpu, b.kpi);
    ASSERT_EQ(a.np, 2);
    ASSERT_EQ(b.np, 2);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(a.u(k, 1), b.u(k, 1));
        EXPECT_NEAR(a.d(k, 1), b.d(k, 1), 1e-5);
    }
    EXPECT_EQ(a.x(2, 2), x4);
}

namespace {

// Arc 1 about (m1x, m1y) of radius |r1| from angle a1 to a2, arc 2 likewise.
IsResult arcarc(real m1x, real m1y, real r1, double a1, double a2, real m2x, real m2y, real r2,
                double b1, double b2)
{
    IsResult o;
    auto pt = [](real mx, real my, real r, double a, real &x, real &y) {
        x = mx + std::fabs(r) * (real)std::cos(a * M_PI / 180);
        y = my + std::fabs(r) * (real)std::sin(a * M_PI / 180);
    };
    real x1, y1, x2, y2, x3, y3, x4, y4;
    pt(m1x, m1y, r1, a1, x1, y1);
    pt(m1x, m1y, r1, a2, x2, y2);
    pt(m2x, m2y, r2, b1, x3, y3);
    pt(m2x, m2y, r2, b2, x4, y4);
    kkk_(&x1, &y1, &x2, &y2, &m1x, &m1y, &r1, &x3, &y3, &x4, &y4, &m2x, &m2y, &r2, &o.np, o.xp,
         o.yp, o.db, o.kpk, o.kpu, o.kpi);
    return o;
}

}  // namespace

TEST_F(ZqBool, KkkCases)
{
    real d = 100 * std::sqrt(2.f);
    // Right-angle crossing well inside both arcs: two clean groups.
    IsResult a = arcarc(0, 0, 100, -60, 60, d, 0, 100, 120, 240);
    ASSERT_EQ(a.np, 6);
    integer kinds[6] = {10, 1, 11, 10, 1, 11}, evs[6] = {1, 2, 1, 3, 4, 3};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(a.kpk[k], kinds[k]) << k;
        EXPECT_EQ(a.kpi[k], evs[k]) << k;
    }
    EXPECT_NEAR(a.x(2, 1), 70.71f, 0.01f);
    EXPECT_NEAR(std::fabs(a.y(2, 1)), 70.71f, 0.01f);
    // The same with the second crossing outside arc 2: one group.
    IsResult b = arcarc(0, 0, 100, -60, 60, d, 0, 100, 120, 180);
    EXPECT_EQ(b.np, 3);
    // Clockwise arcs give the same crossings.
    IsResult c = arcarc(0, 0, -100, 60, -60, d, 0, -100, 240, 120);
    EXPECT_EQ(c.np, 6);
    struct {
        const char *name;
        real m1x, r1;
        double a1, a2;
        real m2x, r2;
        double b1, b2;
        integer np;
    } cases[] = {
        {"same circle", 0, 100, 0, 90, 0, 100, 45, 135, 2},
        {"centres 0.05 apart", 0, 100, 0, 90, 0.05f, 100, 45, 135, 3},  // with the crossing near (0, 100)
        {"concentric 10.05", 0, 10, 0, 90, 0, 10.05f, 0, 90, 2},
        {"concentric 10.2", 0, 10, 0, 90, 0, 10.2f, 0, 90, 0},
        {"apart r1+r2+0.1", 0, 100, -60, 60, 200.1f, 100, 120, 240, 0},
        {"apart r1+r2+0.05", 0, 100, -60, 60, 200.05f, 100, 120, 240, 2},
        {"inside touching", 0, 100, -60, 60, 50, 50, -60, 60, 2},
    };
    for (auto &cs : cases) {
        IsResult o = arcarc(0, 0, cs.r1, cs.a1, cs.a2, cs.m2x, 0, cs.r2, cs.b1, cs.b2);
        ASSERT_EQ(o.np, cs.np) << cs.name;
        if (!o.np) continue;
        EXPECT_EQ(o.kpk[0], 15) << cs.name;
        EXPECT_EQ(o.kpk[o.np - 1], 16) << cs.name;
    }
    // Same circle: the run on arc 1 ends at its end, on arc 2 starts at its start.
    IsResult s = arcarc(0, 0, 100, 0, 90, 0, 0, 100, 45, 135);
    EXPECT_EQ(s.u(2, 1) / 10, 2);
    EXPECT_EQ(s.u(1, 2) / 10, 1);
    EXPECT_NEAR(s.x(1, 1), 100 * std::cos(M_PI / 4), 0.2f);
    // A point-like arc 0.05 from the other arc inside its span.
    real x1 = 100.05f, y1 = 0, x2 = 100.05f, y2 = 0.001f, m1x = 50, m1y = 0, r1 = 50.05f;
    real x3 = 0, y3 = -100, x4 = 0, y4 = 100, m2x = 0, m2y = 0, r2 = 100;
    x3 = 100 * std::cos(-M_PI / 4), y3 = 100 * std::sin(-M_PI / 4);
    x4 = 100 * std::cos(M_PI / 4), y4 = 100 * std::sin(M_PI / 4);
    IsResult p;
    kkk_(&x1, &y1, &x2, &y2, &m1x, &m1y, &r1, &x3, &y3, &x4, &y4, &m2x, &m2y, &r2, &p.np, p.xp,
         p.yp, p.db, p.kpk, p.kpu, p.kpi);
    ASSERT_EQ(p.np, 2);
    EXPECT_EQ(p.u(1, 1), 11);
    EXPECT_EQ(p.u(2, 1), 22);
}

TEST_F(ZqBool, CollectionOfTwoSquares)
{
    Outline a, b;
    square(a, 0, 0, 100);
    square(b, 50, 50, 100);
    ASSERT_EQ(load(a, 1), 0);
    ASSERT_EQ(load(b, 2), 0);
    ASSERT_EQ(prepare(), 0);
    integer ista;
    psecvk_(&ista);
    ASSERT_EQ(ista, 0);
    ASSERT_EQ(kont_.npu, 6);
    integer kinds[6] = {10, 1, 11, 10, 1, 11}, evs[6] = {1, 2, 1, 3, 4, 3};
    for (integer n = 1; n <= 6; ++n) {
        EXPECT_EQ(KPCK(n, 1), kinds[n - 1]);
        EXPECT_EQ(KPCK(n, 2), kinds[n - 1]);
        EXPECT_EQ(KPCI(n, 1), evs[n - 1]);
        EXPECT_EQ(KPCC(n, 1), 1);
        EXPECT_EQ(KPCC(n, 2), 2);
    }
    EXPECT_EQ(kont_.nivm, 4);
    // The crossings at (100, 50) and (50, 100).
    EXPECT_NEAR(XPC(2, 1), 100, 1e-4);
    EXPECT_NEAR(YPC(2, 1), 50, 1e-4);
    EXPECT_NEAR(XPC(5, 2), 50, 1e-4);
    EXPECT_NEAR(YPC(5, 2), 100, 1e-4);
    EXPECT_EQ(KPCA(2, 1), 2);
    EXPECT_EQ(KPCA(2, 2), 5);
}

TEST_F(ZqBool, CollectionSkipsFarAndTestsTouching)
{
    Outline a, b;
    square(a, 0, 0, 100);
    square(b, 500, 0, 100);
    ASSERT_EQ(load(a, 1), 0);
    ASSERT_EQ(load(b, 2), 0);
    ASSERT_EQ(prepare(), 0);
    for (integer j = 5; j <= 8; ++j) EXPECT_EQ(KDI(j), 0);
    integer ista;
    psecvk_(&ista);
    EXPECT_EQ(kont_.npu, 0);
    // Squares sharing an edge: the touching edge gives a contact run.
    kont_reset();
    kont_.ioutl = 1;
    Outline c, d;
    square(c, 0, 0, 100);
    square(d, 100, 0, 100);
    ASSERT_EQ(load(c, 1), 0);
    ASSERT_EQ(load(d, 2), 0);
    ASSERT_EQ(prepare(), 0);
    psecvk_(&ista);
    ASSERT_EQ(ista, 0);
    ASSERT_GT(kont_.npu, 0);
    bool run = false;
    for (integer n = 1; n <= kont_.npu; ++n) run |= KPCK(n, 1) == 15;
    EXPECT_TRUE(run);
}

TEST_F(ZqBool, CollectionOverflowFails)
{
    // Two combs of 600 teeth crossing each other: far more than 2,000 points.
    Outline a, b;
    a.add(12, 0, 0);
    for (int i = 0; i < 600; ++i) {
        a.add(13, (real)(10 * i + 5), 100);
        a.add(13, (real)(10 * i + 10), 0);
    }
    a.add(13, 6000, -10);
    a.add(13, 0, -10);
    a.add(13, 0, 0);
    b.add(12, 0, 50);
    for (int i = 0; i < 600; ++i) {
        b.add(13, (real)(10 * i + 5), -50);
        b.add(13, (real)(10 * i + 10), 50);
    }
    b.add(13, 6000, 200);
    b.add(13, 0, 200);
    b.add(13, 0, 50);
    ASSERT_EQ(load(a, 1), 0);
    ASSERT_EQ(load(b, 2), 0);
    ASSERT_EQ(prepare(), 0);
    integer ista;
    psecvk_(&ista);
    EXPECT_EQ(ista, 1);
    EXPECT_EQ(kont_.npu, 2001);
}

namespace {

// Puts o into buffer A.
void intoa(const Outline &o)
{
    kont_.zqtota = o.n();
    for (integer i = 0; i < o.n(); ++i) {
        kont_.kekea[i] = o.k[i];
        kont_.xxa[i] = o.x[i];
        kont_.yya[i] = o.y[i];
    }
}

// Puts o into buffer A, copies it to B and forms the groups and passes.
integer group(Outline &o)
{
    intoa(o);
    integer ista;
    ucabvk_(&ista);
    if (ista) return ista;
    csegvk_(&ista);
    return ista;
}

}  // namespace

TEST_F(ZqBool, GroupsAndPasses)
{
    // Outer with two holes, and a second part beside it: one pass, two groups.
    Outline o;
    square(o, 0, 0, 300);
    square(o, 20, 20, 100, false);
    square(o, 150, 150, 100, false);
    square(o, 400, 0, 100);
    ASSERT_EQ(group(o), 0);
    EXPECT_EQ(kont_.nseg, 1);
    EXPECT_EQ(kont_.kwseg[0], 3);
    EXPECT_EQ(kont_.ksseg[1], 4);
    EXPECT_EQ(kont_.iseg[0], 4);
    EXPECT_EQ(kont_.nkb, 4);
    EXPECT_EQ(kont_.kpa[3], 16);
    // Two crossing squares: two passes.
    kont_reset();
    Outline c;
    square(c, 0, 0, 100);
    square(c, 50, 50, 100);
    ASSERT_EQ(group(c), 0);
    EXPECT_EQ(kont_.nseg, 2);
    EXPECT_EQ(kont_.koseg[0], 1);
    EXPECT_EQ(kont_.koseg[1], 2);
    uschvk_(&(kont_.nseg));
    EXPECT_EQ(kont_.zqtota, 5);
    EXPECT_EQ(kont_.xxa[0], 50.f);
    // A dot inside the box of an L-shaped contour but outside it: same pass.
    kont_reset();
    Outline l;
    l.add(12, 0, 0);
    l.add(13, 300, 0);
    l.add(13, 300, 50);
    l.add(13, 50, 50);
    l.add(13, 50, 300);
    l.add(13, 0, 300);
    l.add(13, 0, 0);
    square(l, 200, 200, 50);
    ASSERT_EQ(group(l), 0);
    EXPECT_EQ(kont_.nseg, 1);
    EXPECT_TRUE(kont_.lpcmp[1]);
    // An island inside a hole starts a group sharing the pass.
    kont_reset();
    Outline h;
    square(h, 0, 0, 300);
    square(h, 50, 50, 200, false);
    square(h, 100, 100, 100);
    ASSERT_EQ(group(h), 0);
    EXPECT_EQ(kont_.nseg, 1);
    EXPECT_EQ(kont_.ksseg[1], 3);
    EXPECT_TRUE(kont_.lpcmp[1]);
}

namespace {

// An outer square with two holes, the second at (x2, y2) with side s2.
Outline twoholes(real x2, real y2, real s2)
{
    Outline o;
    square(o, 0, 0, 300);
    square(o, 50, 50, 100, false);
    square(o, x2, y2, s2, false);
    return o;
}

// Cuts o into segments again as csegvk_ does (buffer A, hlgkvk_), with the
// contour boxes made from the segments but the segment boxes left as they
// are in the work area.
integer recut(const Outline &o)
{
    intoa(o);
    integer ngp = 0, ngc = 0, ista;
    logical lec = 1;
    hlgkvk_(&kont_.zqtota, kont_.kekea, kont_.xxa, kont_.yya, kont_.cca, kont_.ssa, kont_.gga, &lec,
            &ngp, &ngc, &ista);
    if (ista != 0 || ngc != LCOB(1)) return 1;
    for (integer c = 1; c <= ngc; ++c) {
        XMNCO(c) = YMNCO(c) = 1e20f;
        XMXCO(c) = YMXCO(c) = -1e20f;
        for (integer j = firstseg(c); j <= LPCOI(c); ++j) {
            real xn, xx, yn, yx;
            segbox(j, nextseg(j, c), xn, xx, yn, yx);
            XMNCO(c) = std::min(XMNCO(c), xn);
            XMXCO(c) = std::max(XMXCO(c), xx);
            YMNCO(c) = std::min(YMNCO(c), yn);
            YMXCO(c) = std::max(YMXCO(c), yx);
        }
    }
    return 0;
}

}  // namespace

// csunvk_ takes the segment boxes that csegvk_ left only while the segments
// are the ones they were made for: segments cut anew between the two calls
// (the same number of contours) are boxed anew, so two holes that cross
// after the cut are found to meet (their outer contour not clean).
TEST_F(ZqBool, NestingPlanBoxesFollowTheSegments)
{
    struct Case {
        const char *what;
        Outline first;
        bool recut;
        Outline second;
        logical clean;
    };
    const Case cases[] = {
        {"holes apart", twoholes(200, 200, 50), false, {}, 1},
        {"holes crossing", twoholes(100, 100, 100), false, {}, 0},
        {"apart, cut anew crossing", twoholes(200, 200, 50), true, twoholes(100, 100, 100), 0},
        {"crossing, cut anew apart", twoholes(100, 100, 100), true, twoholes(200, 200, 50), 1},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.what);
        kont_reset();
        Outline a = t.first, b = t.second;
        ASSERT_EQ(group(a), 0);
        if (t.recut) {
            ASSERT_EQ(recut(b), 0);
        }
        ASSERT_EQ(LCOB(1), 3);
        integer owner[3], ista;
        logical clean[3], selfx[3];
        csunvk_(owner, clean, selfx, &ista);
        ASSERT_EQ(ista, 0);
        EXPECT_EQ(owner[0], 0);
        EXPECT_EQ(owner[1], 1);
        EXPECT_EQ(owner[2], 1);
        EXPECT_EQ(clean[0], t.clean);
        EXPECT_EQ(selfx[0] + selfx[1] + selfx[2], 0);
    }
}

} // namespace test_zqbool
} // namespace
