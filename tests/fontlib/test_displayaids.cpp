// Display aids: inflection and flat-curve places of ZQ, BE and QQ outlines
// (capacity limits, pairs, opposite and same-side bending), and the tangents
// of parabolic guide lines with their walking sense.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "rwbdata.h"
#include "rwbtest.h"
#include "zqdetail.h"
#include "zqdisplay.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_displayaids {

using rwbtest::Pt;

namespace {

struct Outline {
    std::vector<int16_t> k, kh = std::vector<int16_t>(600);
    std::vector<float> x, y;
    explicit Outline(const std::vector<Pt> &pts)
    {
        for (const Pt &p : pts) {
            k.push_back(p.k);
            x.push_back(p.x);
            y.push_back(p.y);
        }
        integer n = (integer)k.size(), lk = (integer)kh.size(), st;
        fkhzq_(k.data(), x.data(), y.data(), &n, kh.data(), &lk, &st);
    }
    int32_t n() const { return (int32_t)k.size(); }
};

typedef int32_t (*Collector)(int32_t, int16_t *, float *, float *, int16_t *, int32_t, float *,
                             float *, int32_t *);

std::vector<std::pair<float, float>> collect(Collector f, Outline &o, int32_t max = 100,
                                             int32_t *st = nullptr)
{
    std::vector<float> xs(max + 1, -1), ys(max + 1, -1);
    int32_t n = -1;
    int32_t r = f(o.n(), o.k.data(), o.x.data(), o.y.data(), o.kh.data(), max, xs.data(), ys.data(), &n);
    if (st) *st = r;
    std::vector<std::pair<float, float>> out;
    for (int32_t i = 0; i < n; ++i) out.push_back({xs[i], ys[i]});
    EXPECT_EQ(xs[max], -1.f);  // nothing beyond the capacity
    return out;
}

// A QQ wave of m arches: each on-curve point between two arches bends the
// other way and joins smoothly when flip, else the arches bend one way.
std::vector<Pt> qqWave(int m, bool flip)
{
    std::vector<Pt> p = {{0, 0, 12}};
    for (int i = 0; i < m; ++i) {
        float h = (flip && i % 2) ? -100.f : 100.f;
        p.push_back({200.f * i + 100, h, 14});
        p.push_back({200.f * (i + 1), 0, 13});
    }
    p.push_back({200.f * m, -1000, 13});
    p.push_back({0, -1000, 13});
    p.push_back({0, 0, 13});
    return p;
}

}  // namespace

TEST(DisplayAids, QuadraticInflectionsAndCapacity)
{
    Outline s(qqWave(6, true));
    auto r = collect(inflectionsqq, s);
    ASSERT_EQ(r.size(), 5u);
    for (size_t i = 0; i < r.size(); ++i) {
        EXPECT_FLOAT_EQ(r[i].first, 200.f * (i + 1));
        EXPECT_FLOAT_EQ(r[i].second, 0.f);
    }
    EXPECT_EQ(collect(inflectionsqq, s, 3).size(), 3u);
    // Bending one way: the control points lie on the same side of their lines.
    Outline same(qqWave(6, false));
    EXPECT_TRUE(collect(inflectionsqq, same).empty());
}

TEST(DisplayAids, QuadraticFlatCurvesInPairs)
{
    std::vector<Pt> p = {{0, 0, 12},   {100, 0.5f, 14}, {200, 0, 13},  {300, -0.5f, 14},
                         {400, 0, 13}, {500, 50, 14},   {600, 0, 13},  {600, -500, 13},
                         {0, -500, 13}, {0, 0, 13}};
    Outline o(p);
    auto r = collect(flatcurvesqq, o);
    ASSERT_EQ(r.size(), 4u);  // two flat quadratics, the shared end twice
    EXPECT_FLOAT_EQ(r[0].first, 0.f);
    EXPECT_FLOAT_EQ(r[1].first, 200.f);
    EXPECT_FLOAT_EQ(r[2].first, 200.f);
    EXPECT_FLOAT_EQ(r[3].first, 400.f);
    EXPECT_EQ(collect(flatcurvesqq, o, 3).size(), 2u);  // an odd capacity leaves one place
}

TEST(DisplayAids, BezierInflectionsAndFlatCurves)
{
    // An S cubic (inflection at its middle), then two cubics bending opposite
    // ways that meet smoothly at (600, 0), then a nearly straight cubic.
    std::vector<Pt> p = {{0, 0, 12},        {100, 150, 14},  {250, -100, 14}, {300, 0, 13},
                         {350, 50, 14},     {450, 50, 14},   {600, 0, 15},    {750, -50, 14},
                         {850, -50, 14},    {900, 0, 13},    {1000, 1, 14},   {1100, 1, 14},
                         {1200, 0, 13},     {1200, -500, 13}, {0, -500, 13},  {0, 0, 13}};
    Outline o(p);
    auto inf = collect(inflectionsbe, o);
    ASSERT_EQ(inf.size(), 2u);
    {
        // Where the S cubic's curvature changes sign (bisection).
        const double X[4] = {0, 100, 250, 300}, Y[4] = {0, 150, -100, 0};
        auto curv = [&](double t) {
            double u = 1 - t;
            double dx = 3 * (u * u * (X[1] - X[0]) + 2 * u * t * (X[2] - X[1]) + t * t * (X[3] - X[2]));
            double dy = 3 * (u * u * (Y[1] - Y[0]) + 2 * u * t * (Y[2] - Y[1]) + t * t * (Y[3] - Y[2]));
            double ex = 6 * (u * (X[2] - 2 * X[1] + X[0]) + t * (X[3] - 2 * X[2] + X[1]));
            double ey = 6 * (u * (Y[2] - 2 * Y[1] + Y[0]) + t * (Y[3] - 2 * Y[2] + Y[1]));
            return dx * ey - dy * ex;
        };
        double lo = 0, hi = 1;
        for (int it = 0; it < 60; ++it) ((curv(lo) < 0) == (curv((lo + hi) / 2) < 0) ? lo : hi) = (lo + hi) / 2;
        double t = lo, u = 1 - t;
        double bx = u * u * u * X[0] + 3 * t * u * u * X[1] + 3 * t * t * u * X[2] + t * t * t * X[3];
        double by = u * u * u * Y[0] + 3 * t * u * u * Y[1] + 3 * t * t * u * Y[2] + t * t * t * Y[3];
        EXPECT_NEAR(inf[0].first, bx, 0.05);
        EXPECT_NEAR(inf[0].second, by, 0.05);
    }
    EXPECT_FLOAT_EQ(inf[1].first, 600.f);
    auto flat = collect(flatcurvesbe, o);
    ASSERT_EQ(flat.size(), 2u);
    EXPECT_FLOAT_EQ(flat[0].first, 900.f);
    EXPECT_FLOAT_EQ(flat[1].first, 1200.f);
    EXPECT_EQ(collect(inflectionsbe, o, 1).size(), 1u);
    EXPECT_EQ(collect(flatcurvesbe, o, 1).size(), 0u);
}

TEST(DisplayAids, ZqCollectorsFollowTheDetailRecords)
{
    // A ZQ wave of curve points.
    std::vector<Pt> p = {{0, 0, 12}};
    for (int i = 1; i <= 12; ++i) p.push_back({100.f * i, 100.f * std::sin(i * 0.9f), 14});
    p.push_back({1300, 0, 13});
    p.push_back({1300, -800, 13});
    p.push_back({0, -800, 13});
    p.push_back({0, 0, 13});
    Outline o(p);
    int32_t n = o.n();
    ZQDETAIL *d = zqdetail_(&n, o.kh.data(), o.k.data(), o.x.data(), o.y.data());
    ASSERT_NE(d, nullptr);
    std::vector<std::pair<float, float>> wi, wf;
    for (int32_t i = 0; i < o.n(); ++i) {
        if (d[i].is_inflec_pt) wi.push_back({o.x[i], o.y[i]});
        if (d[i].is_flat_curve_pt) wf.push_back({o.x[i], o.y[i]});
    }
    freedetail_(&d);
    EXPECT_GT(wi.size(), 0u);
    int32_t st = -1;
    EXPECT_EQ(collect(inflectionszq, o, 100, &st), wi);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(collect(flatcurveszq, o, 100, &st), wf);
    EXPECT_EQ(collect(inflectionszq, o, 2).size(), std::min<size_t>(2, wi.size()));
    // A header claiming more points than there are: 1, nothing collected.
    Outline bad(p);
    bad.kh[7] = 400;
    EXPECT_TRUE(collect(inflectionszq, bad, 100, &st).empty());
    EXPECT_EQ(st, 1);
    EXPECT_TRUE(collect(flatcurveszq, bad, 100, &st).empty());
    EXPECT_EQ(st, 1);
}

// A closed ZQ contour of 10 points (9 distinct plus the closing copy) on a
// circle; the tangents follow the shorter way from i1 to i2.
TEST(DisplayAids, ParabolicGuideTangents)
{
    std::vector<Pt> p;
    for (int i = 0; i < 9; ++i) {
        float a = i * 6.2831853f / 9;
        p.push_back({1000 * std::cos(a), 1000 * std::sin(a), (int16_t)(i == 0 ? 12 : 14)});
    }
    p.push_back({p[0].x, p[0].y, 14});
    Outline o(p);
    int32_t n = o.n();
    ZQDETAIL *d = zqdetail_(&n, o.kh.data(), o.k.data(), o.x.data(), o.y.data());
    ASSERT_NE(d, nullptr);
    struct {
        int32_t i1, i2, sense;
    } cases[] = {{1, 4, 1}, {1, 8, -1}, {2, 7, 1}, {7, 2, -1}, {6, 3, -1}};
    for (auto &c : cases) {
        float s1 = 9, c1 = 9, s2 = 9, c2 = 9;
        ASSERT_EQ(tanparac(o.n(), o.k.data(), o.x.data(), o.y.data(), o.kh.data(), c.i1, c.i2, &s1,
                           &c1, &s2, &c2),
                  0);
        EXPECT_FLOAT_EQ(c1, c.sense * d[c.i1].c) << c.i1 << " " << c.i2;
        EXPECT_FLOAT_EQ(s1, c.sense * d[c.i1].s) << c.i1 << " " << c.i2;
        EXPECT_FLOAT_EQ(c2, c.sense * d[c.i2].c) << c.i1 << " " << c.i2;
        EXPECT_FLOAT_EQ(s2, c.sense * d[c.i2].s) << c.i1 << " " << c.i2;
    }
    freedetail_(&d);
    float s1 = 9, c1 = 9, s2 = 9, c2 = 9;
    EXPECT_EQ(tanparac(o.n(), o.k.data(), o.x.data(), o.y.data(), o.kh.data(), 3, 3, &s1, &c1, &s2, &c2), 2);
    EXPECT_EQ(tanparac(o.n(), o.k.data(), o.x.data(), o.y.data(), o.kh.data(), 3, 40, &s1, &c1, &s2, &c2), 2);
    // Two corners: 1, directions unset.
    Outline sq(rwbtest::square(0, 0, 100));
    EXPECT_EQ(tanparac(sq.n(), sq.k.data(), sq.x.data(), sq.y.data(), sq.kh.data(), 1, 2, &s1, &c1, &s2, &c2), 1);
    EXPECT_EQ(s1, 9.f);
    EXPECT_EQ(c2, 9.f);
    int32_t con, a, e;
    EXPECT_EQ(ipukoanfkoendc(o.kh.data(), 5, &con, &a, &e), 0);
    EXPECT_EQ(con, 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(e, 9);
    EXPECT_EQ(ipukoanfkoendc(o.kh.data(), 10, &con, &a, &e), 1);
}

// A corner after a curve point, the other end a curve point: the corner's
// direction is the chord arriving from its straight neighbour, or the
// tangent the spline leaves arriving at it.
TEST(DisplayAids, ParabolicGuideAtACorner)
{
    std::vector<Pt> p = {{0, 0, 12}, {500, 0, 13}, {800, 300, 14}, {900, 700, 14},
                         {600, 1000, 13}, {0, 1000, 13}, {0, 0, 13}};
    Outline o(p);
    float s1, c1, s2, c2;
    // i1 the curve point 2, i2 the corner 4 reached forward from the curve point 3.
    ASSERT_EQ(tanparac(o.n(), o.k.data(), o.x.data(), o.y.data(), o.kh.data(), 2, 4, &s1, &c1, &s2, &c2), 0);
    int32_t n = o.n();
    ZQDETAIL *d = zqdetail_(&n, o.kh.data(), o.k.data(), o.x.data(), o.y.data());
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(c2, d[2].g);
    EXPECT_FLOAT_EQ(s2, d[3].g);
    EXPECT_NEAR(c2 * c2 + s2 * s2, 1.f, 1e-3f);
    // i1 the corner 1 (its forward neighbour 2 a curve point, sense +1: the
    // record's own tangent), i2 the curve point 3.
    ASSERT_EQ(tanparac(o.n(), o.k.data(), o.x.data(), o.y.data(), o.kh.data(), 1, 3, &s1, &c1, &s2, &c2), 0);
    EXPECT_FLOAT_EQ(c1, d[1].c);
    EXPECT_FLOAT_EQ(s1, d[1].s);
    // i1 the corner 5 walking back to the curve point 3: the chord from 5 to 4.
    ASSERT_EQ(tanparac(o.n(), o.k.data(), o.x.data(), o.y.data(), o.kh.data(), 5, 3, &s1, &c1, &s2, &c2), 0);
    EXPECT_NEAR(c1, 1.f, 1e-6f);
    EXPECT_NEAR(s1, 0.f, 1e-6f);
    freedetail_(&d);
}

} // namespace test_displayaids
} // namespace
