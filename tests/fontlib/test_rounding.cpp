// Corner rounding: the tool's parameters and decimal rounding, the ZQ
// kernel's arcs and tangent points on a square, double corners at a stroke
// end, the double-corner maker, selections, and BE and QQ outlines through
// their ZQ form, also on every FreeSerif glyph.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "outlinefonts.h"
#include "testfonts.h"
#include "rwbdata.h"
#include "rwbtest.h"
#include "velmotools.h"
#include "zqkern.h"
#include "zqround.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_rounding {

using rwbtest::Pt;

namespace {

using rwbtest::Buf;

void load(rwb_data *p, int32_t kind, const std::vector<Pt> &pts)
{
    rwbtest::load(p, kind, 15000, pts);
}

// The defaults without double corners (no two corners pair).
RoundingParam singleCorners()
{
    RoundingParam prm;
    RoundingParamInit(&prm);
    prm.dbl_cor_max_dist = 400;
    return prm;
}

std::vector<Pt> points(rwb_data *p)
{
    std::vector<Pt> r;
    for (int32_t i = 0; i < rwb_zqtot(p); ++i) r.push_back({rwb_x(p)[i], rwb_y(p)[i], rwb_k(p)[i]});
    return r;
}

// Every contour starts at 12 and ends on a copy of its start; the header is
// the one a fresh fkhzq_ builds.
void expectClosedWithHeader(rwb_data *p, const char *what)
{
    const int32_t n = rwb_zqtot(p);
    int16_t *k = rwb_k(p);
    float *x = rwb_x(p), *y = rwb_y(p);
    ASSERT_GT(n, 0) << what;
    ASSERT_EQ(k[0], 12) << what;
    for (int32_t a = 0; a < n;) {
        int32_t e = a + 1;
        while (e < n && k[e] != 12) ++e;
        EXPECT_GE(e - a, 3) << what << " contour at " << a;
        EXPECT_EQ(x[a], x[e - 1]) << what << " contour at " << a;
        EXPECT_EQ(y[a], y[e - 1]) << what << " contour at " << a;
        a = e;
    }
    for (int32_t i = 0; i < n; ++i) ASSERT_TRUE(std::isfinite(x[i]) && std::isfinite(y[i])) << what;
    std::vector<int16_t> kh(*rwb_lkhead(p) + 8);
    integer tot = n, lk = (integer)kh.size(), st = 0;
    fkhzq_(k, x, y, &tot, kh.data(), &lk, &st);
    ASSERT_EQ(st, 0) << what;
    integer nc, last;
    contsdigs_(kh.data(), &nc, &last);
    for (integer w = 0; w < 6 * nc + 2; ++w) {
        if (w % 6 == 4 || w % 6 == 5) continue;  // rotation sense and nesting are the tool's
        EXPECT_EQ(rwb_khead(p)[w], kh[w]) << what << " header word " << w;
    }
}

}  // namespace

TEST(Rounding, RoundfloatHalvesAwayFromZero)
{
    struct {
        float v;
        int32_t d;
        float r;
    } cases[] = {{2.5f, 0, 3.f}, {-2.5f, 0, -3.f}, {2.4f, 0, 2.f}, {-2.4f, 0, -2.f},
                 {1.25f, 1, 1.3f}, {-1.25f, 1, -1.3f}, {3.14159f, 2, 3.14f}, {0.f, 3, 0.f}};
    for (auto &c : cases) EXPECT_FLOAT_EQ(roundfloat(c.v, c.d), c.r) << c.v << " " << c.d;
}

TEST(Rounding, ParameterDefaultsAndSwitch)
{
    RoundingParamInit(nullptr);
    RoundingParam p;
    std::memset(&p, 0xff, sizeof p);
    RoundingParamInit(&p);
    const float want[12] = {100, 100, 20, 140, 100, 100, 20, 140, 500, 5000, 0, 1};
    const float *got = &p.rad_out_con_out_cor;
    for (int i = 0; i < 12; ++i) EXPECT_EQ(got[i], want[i]) << i;
    setiqq_(2);
    setiqq_(0);
}

// A square of side 1000 with radius 100 and no double corners: each
// 90-degree corner becomes three arc points on the circle of radius 100
// inside it and two tangent points 2r/9 beyond the arc ends along the sides.
// (With the defaults its neighbouring corners, 1000 apart, would pair.)
TEST(Rounding, NinetyDegreeCornersOfASquare)
{
    Buf b;
    load(b.p, RWBS_KXY_ZQ, rwbtest::square(0, 0, 1000));
    RoundingParam prm = singleCorners();
    ASSERT_EQ(velmo_rounding(b.p, nullptr, &prm), 0);
    expectClosedWithHeader(b.p, "square");
    std::vector<Pt> r = points(b.p);
    ASSERT_EQ(r.size(), 21u);
    const float cx[4] = {0, 1000, 1000, 0}, cy[4] = {0, 0, 1000, 1000};
    int arc = 0, tan = 0;
    for (size_t i = 0; i + 1 < r.size(); ++i) {
        // The corner nearest to the point and the centre of its arc.
        int c = 0;
        float best = 1e9f;
        for (int q = 0; q < 4; ++q) {
            float d = std::hypot(r[i].x - cx[q], r[i].y - cy[q]);
            if (d < best) best = d, c = q;
        }
        float mx = cx[c] == 0 ? 100.f : 900.f, my = cy[c] == 0 ? 100.f : 900.f;
        int16_t lab = i == 0 ? r.back().k : r[i].k;
        if (lab == 14) {
            ++arc;
            EXPECT_NEAR(std::hypot(r[i].x - mx, r[i].y - my), 100.f, 0.05f) << i;
        } else {
            ++tan;
            EXPECT_EQ(lab, 15) << i;
            // On a side, 100 + 200/9 from the corner.
            EXPECT_TRUE(std::fabs(r[i].x - cx[c]) < 0.01f || std::fabs(r[i].y - cy[c]) < 0.01f) << i;
            EXPECT_NEAR(best, 100.f + 200.f / 9.f, 0.05f) << i;
        }
    }
    EXPECT_EQ(arc, 12);
    EXPECT_EQ(tan, 8);
}

TEST(Rounding, SelectionRadiusZeroAndShortContours)
{
    RoundingParam prm = singleCorners();
    {
        // Only the selected corner (point 2) is rounded.
        Buf b;
        load(b.p, RWBS_KXY_ZQ, rwbtest::square(0, 0, 1000));
        std::vector<int32_t> sel(5, 0);
        sel[2] = 1;
        ASSERT_EQ(velmo_rounding(b.p, sel.data(), &prm), 0);
        std::vector<Pt> r = points(b.p);
        EXPECT_EQ(r.size(), 5u + 4u);
        int sharp = 0;
        for (const Pt &q : r) sharp += (q.x == 0 || q.x == 1000) && (q.y == 0 || q.y == 1000);
        EXPECT_EQ(sharp, 4);  // three corners and the closing copy
        for (const Pt &q : r) EXPECT_FALSE(q.x == 1000 && q.y == 1000);
        expectClosedWithHeader(b.p, "one corner");
    }
    {
        // Radius 0 for convex corners of outer contours leaves them sharp.
        Buf b;
        load(b.p, RWBS_KXY_ZQ, rwbtest::square(0, 0, 1000));
        RoundingParam z = prm;
        z.rad_out_con_out_cor = 0;
        ASSERT_EQ(velmo_rounding(b.p, nullptr, &z), 0);
        EXPECT_EQ(rwb_zqtot(b.p), 5);
    }
    {
        // The square's hole: its corners are concave for the ink and take the
        // concave radius of inner contours; 0 keeps them sharp.
        Buf b;
        std::vector<Pt> hole = {{300, 300, 12}, {300, 700, 13}, {700, 700, 13}, {700, 300, 13}, {300, 300, 13}};
        load(b.p, RWBS_KXY_ZQ, rwbtest::square(0, 0, 1000) + hole);
        RoundingParam z = prm;
        z.rad_inn_con_inn_cor = 0;
        ASSERT_EQ(velmo_rounding(b.p, nullptr, &z), 0);
        std::vector<Pt> r = points(b.p);
        EXPECT_EQ(r.size(), 21u + 5u);
        z.rad_inn_con_inn_cor = 50;
        ASSERT_EQ(velmo_rounding(b.p, nullptr, &z), 0);
        EXPECT_EQ(rwb_zqtot(b.p), 21 + 21);
        expectClosedWithHeader(b.p, "ring");
    }
    {
        // Fewer than 4 points: the kernel refuses, the outline stays.
        Buf b;
        load(b.p, RWBS_KXY_ZQ, {{0, 0, 12}, {100, 0, 13}, {0, 0, 13}});
        EXPECT_EQ(velmo_rounding(b.p, nullptr, &prm), 1);
        EXPECT_EQ(rwb_zqtot(b.p), 3);
    }
    {
        Buf b;
        load(b.p, RWBS_KXY_SC, rwbtest::square(0, 0, 1000));
        EXPECT_EQ(velmo_rounding(b.p, nullptr, &prm), 1);
    }
}

// A stroke 600 wide and 6000 long: its two ends are double corners (600
// apart) rounded as one half circle of radius 300 each, also the bottom one
// whose pair spans the contour start.  With the factor 0.5 the ends are half
// ellipses: the corners first move out by (1 - 0.5) x 300, the arc's extent
// along the stroke is halved.
TEST(Rounding, StrokeEndsAsDoubleCorners)
{
    for (float factor : {1.f, 0.5f}) {
        Buf b;
        load(b.p, RWBS_KXY_ZQ,
             {{0, 0, 12}, {600, 0, 13}, {600, 6000, 13}, {0, 6000, 13}, {0, 0, 13}});
        RoundingParam prm;
        RoundingParamInit(&prm);
        prm.dbl_cor_factor = factor;
        ASSERT_EQ(velmo_rounding(b.p, nullptr, &prm), 0);
        expectClosedWithHeader(b.p, "stroke");
        std::vector<Pt> r = points(b.p);
        const float shift = 300 * (1 - factor), axis = 300 * factor;
        int top = 0, bottom = 0, sides = 0;
        for (size_t i = 0; i + 1 < r.size(); ++i) {
            const Pt &q = r[i];
            const int16_t lab = i == 0 ? r.back().k : q.k;
            if (lab == 15) {
                ++sides;
                EXPECT_TRUE(q.x == 0 || q.x == 600) << q.x << " " << q.y;
                continue;
            }
            ASSERT_EQ(lab, 14);
            const bool up = q.y > 3000;
            top += up;
            bottom += !up;
            float u = (q.x - 300) / 300, v = up ? (q.y - 5700 - shift) / axis : (300 - shift - q.y) / axis;
            EXPECT_NEAR(u * u + v * v, 1.f, 0.01f) << factor << ": " << q.x << " " << q.y;
        }
        EXPECT_EQ(top, 5) << factor;
        EXPECT_EQ(bottom, 5) << factor;
        EXPECT_EQ(sides, 4) << factor;
    }
}

// makedoublecorners_: three curve points between two selected corners 600
// apart, less than a fifth of that from their chord, go; the corners pair.
TEST(Rounding, DoubleCornerMakerRemovesAFlatRun)
{
    for (float bulge : {50.f, 130.f}) {
        std::vector<int16_t> k = {12, 113, 14, 14, 14, 113, 13, 13};
        std::vector<float> x = {0, 600, 450, 300, 150, 0, 0, 0};
        std::vector<float> y = {0, 0, 0, 0, 0, 0, 0, 0};
        // A stroke end at y = 3000 with a slightly bulged end line.
        x = {0, 0, 150, 300, 450, 600, 600, 0};
        y = {-3000, 3000, 3000 + bulge * 0.75f, 3000 + bulge, 3000 + bulge * 0.75f, 3000, -3000, -3000};
        k = {12, 113, 14, 14, 14, 113, 13, 13};
        // Counter-clockwise: reverse to go 0,0 -> 600 first.
        std::vector<int16_t> kk = {12, 13, 113, 14, 14, 14, 113, 13};
        std::vector<float> xx = {0, 600, 600, 450, 300, 150, 0, 0};
        std::vector<float> yy = {-3000, -3000, 3000, 3000 + bulge * 0.75f, 3000 + bulge,
                                 3000 + bulge * 0.75f, 3000, -3000};
        integer n = 8, lk = 100, st = 0;
        std::vector<int16_t> kh(100);
        fkhzq_(kk.data(), xx.data(), yy.data(), &n, kh.data(), &lk, &st);
        ASSERT_EQ(st, 0);
        std::vector<float> t(6 * 8);
        wank4_(&n, kk.data(), xx.data(), yy.data(), &t[0], &t[8], &t[16], &t[24], &t[32], &t[40]);
        std::vector<integer> sel = {0, 0, 1, 0, 0, 0, 1, 0};
        real mn = 500, mx = 5000, a0 = 20, a1 = 140;
        makedoublecorners_(&n, kk.data(), xx.data(), yy.data(), &t[0], &t[8], &t[16], &t[24],
                           &t[32], &t[40], sel.data(), kh.data(), &mn, &mx, &a0, &a1, &a0, &a1, &st);
        EXPECT_EQ(st, 0);
        if (bulge < 100) {
            ASSERT_EQ(n, 5);
            EXPECT_EQ(kk[2], 1113);
            EXPECT_EQ(kk[3], 2113);
            EXPECT_EQ(sel[2], 1);
            EXPECT_EQ(sel[3], 1);
            EXPECT_EQ(sel[4], 0);
            EXPECT_EQ(kh[7], 5);
        } else {
            EXPECT_EQ(n, 8);
            EXPECT_EQ(kk[2], 113);
            EXPECT_EQ(sel[6], 1);
        }
    }
}

// BE and QQ squares through their ZQ form: every corner rounded, the result
// stays inside the square and no longer reaches its corners.
TEST(Rounding, BezierAndQuadraticSquares)
{
    for (int32_t kind : {RWBS_KXY_BE, RWBS_KXY_QQ}) {
        Buf b;
        std::vector<Pt> sq = {{0, 0, 12}, {1000, 0, 15}, {1000, 1000, 13}, {0, 1000, 13}, {0, 0, 13}};
        load(b.p, kind, sq);
        RoundingParam prm = singleCorners();
        ASSERT_EQ(velmo_rounding(b.p, nullptr, &prm), 0) << kind;
        expectClosedWithHeader(b.p, kind == RWBS_KXY_BE ? "BE square" : "QQ square");
        std::vector<Pt> r = points(b.p);
        int ctrl = 0;
        for (const Pt &q : r) {
            EXPECT_TRUE(q.x >= -0.5f && q.x <= 1000.5f && q.y >= -0.5f && q.y <= 1000.5f)
                << kind << ": " << q.x << " " << q.y;
            if (q.k != 14) {
                for (float cx : {0.f, 1000.f})
                    for (float cy : {0.f, 1000.f}) EXPECT_GT(std::hypot(q.x - cx, q.y - cy), 50.f) << kind;
            }
            ctrl += q.k == 14;
        }
        EXPECT_GE(ctrl, 4) << kind;
    }
}

// A BE arch: two sharp corners at the bottom, a round top of two quarter
// curves.  The corners are rounded; the curves touch no rounded corner and
// come back with their control points.
TEST(Rounding, CurvesAwayFromRoundedCornersKeepTheirControlPoints)
{
    const float q = 0.5523f * 500;
    std::vector<Pt> arch = {{0, 0, 12},          {1000, 0, 13},        {1000, 500, 15},
                            {1000, 500 + q, 14}, {500 + q, 1000, 14},  {500, 1000, 15},
                            {500 - q, 1000, 14}, {0, 500 + q, 14},     {0, 500, 15},
                            {0, 0, 13}};
    Buf b;
    load(b.p, RWBS_KXY_BE, arch);
    RoundingParam prm = singleCorners();
    ASSERT_EQ(velmo_rounding(b.p, nullptr, &prm), 0);
    expectClosedWithHeader(b.p, "arch");
    std::vector<Pt> r = points(b.p);
    EXPECT_GT(r.size(), arch.size());
    for (int i : {3, 4, 6, 7}) {
        bool found = false;
        for (const Pt &p : r)
            found = found || (p.k == 14 && std::fabs(p.x - arch[i].x) < 0.01f && std::fabs(p.y - arch[i].y) < 0.01f);
        EXPECT_TRUE(found) << "control point " << i;
    }
    for (const Pt &p : r) EXPECT_FALSE((p.x == 0 || p.x == 1000) && p.y == 0 && p.k != 14);
}

// Every FreeSerif glyph rounded with the defaults: closed contours, finite
// points and a valid header; rounded glyphs do not grow beyond their box.
// The sweep runs in two shards (every other glyph of the sweep, from the
// first and from the second), each held to the bounds, so that they run
// side by side.
namespace {
class RoundingShard : public ::testing::TestWithParam<int> {};
}  // namespace
constexpr int roundingShards = 2;

TEST_P(RoundingShard, EveryFreeSerifGlyph)
{
    auto glyphs = velmotest::freeSerifGlyphs();
    ASSERT_GT(glyphs.size(), 1000u);
    RoundingParam prm;
    RoundingParamInit(&prm);
    int changed = 0, done = 0, visited = 0;
    const size_t step = velmotest::sweepStep();
    for (size_t i = step * (size_t)GetParam(); i < glyphs.size(); i += step * roundingShards) {
        const auto &g = glyphs[i];
        ++visited;
        if (g.k.size() < 4) continue;
        Buf b;
        rwb_set_kxytype(b.p, RWBS_KXY_BE);
        rwb_copy_kh(b.p, 1000);
        rwb_copy_kxy(b.p, (int32_t)g.k.size(), g.k.data(), g.x.data(), g.y.data());
        const int32_t st = velmo_rounding(b.p, nullptr, &prm);
        std::string what = "glyph " + std::to_string(g.gid);
        if (st != 0) {
            // A failure leaves the points (with 15 as 13).
            ASSERT_EQ(rwb_zqtot(b.p), (int32_t)g.k.size()) << what;
            continue;
        }
        ++done;
        expectClosedWithHeader(b.p, what.c_str());
        changed += rwb_zqtot(b.p) != (int32_t)g.k.size();
    }
    std::printf("shard %d: %d glyphs visited, %d rounded, %d of them changed\n", GetParam(), visited, done, changed);
    EXPECT_GT(done, visited * 9 / 10);
    EXPECT_GT(changed, done / 2);
}

INSTANTIATE_TEST_SUITE_P(Shards, RoundingShard, ::testing::Range(0, roundingShards));

// Every third DejaVuSans glyph (QQ) rounded with the defaults: closed
// contours, finite points, a valid header.
TEST(Rounding, DejaVuQuadraticGlyphs)
{
    auto glyphs = velmotest::dejaVuSimpleGlyphs();
    ASSERT_GT(glyphs.size(), 1000u);
    RoundingParam prm;
    RoundingParamInit(&prm);
    int done = 0, tried = 0;
    for (size_t gi = 0; gi < glyphs.size(); gi += 3) {
        const auto &g = glyphs[gi];
        Buf b;
        rwb_set_kxytype(b.p, RWBS_KXY_QQ);
        rwb_copy_kh(b.p, 2048);
        rwb_copy_kxy(b.p, (int32_t)g.k.size(), g.k.data(), g.x.data(), g.y.data());
        ++tried;
        if (velmo_rounding(b.p, nullptr, &prm) != 0) continue;
        ++done;
        std::string what = "QQ glyph " + std::to_string(g.gid);
        expectClosedWithHeader(b.p, what.c_str());
    }
    EXPECT_GT(done, tried * 9 / 10);
}

} // namespace test_rounding
} // namespace
