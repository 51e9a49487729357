// Boolean engine on ZQ outlines: segmentation, boxes, point-in-contour test,
// segment intersections, areas and nesting.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kont.h"
#include "zqoutline.h"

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
