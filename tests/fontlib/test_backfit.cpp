// Back-fit of changed ZQ outlines onto their old Bezier outlines: unchanged
// outlines keep every coordinate (every FreeSerif glyph; under the
// sanitizers every sweepStep()-th), reversed
// contours reuse the old segments backwards, runs that no longer follow an
// old segment (too far, more than 40 steps) are refitted, long turning runs
// are split at their extremes, and the output capacity is honoured.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bbe.h"
#include "conic2bezier.h"
#include "outlinefonts.h"
#include "testfonts.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_backfit {

namespace {

struct Ol {
    std::vector<int16_t> k, kh = std::vector<int16_t>(6000);
    std::vector<float> x, y;
    int32_t n = 0;
    void header()
    {
        integer t = n, lk = (integer)kh.size(), st;
        fkhzq_(k.data(), x.data(), y.data(), &t, kh.data(), &lk, &st);
    }
};

Ol be(const std::vector<int16_t> &k, const std::vector<float> &x, const std::vector<float> &y)
{
    Ol o;
    o.k = k;
    o.x = x;
    o.y = y;
    o.n = (int32_t)k.size();
    o.header();
    return o;
}

Ol tozq(Ol &b)
{
    Ol z;
    z.k.resize(20 * b.n + 100);
    z.x.resize(z.k.size());
    z.y.resize(z.k.size());
    real one = 1.f;
    integer cap = (integer)z.k.size(), tot = 0, st = 0;
    betozq_(b.kh.data(), &one, b.k.data(), b.x.data(), b.y.data(), z.k.data(), z.x.data(), z.y.data(),
            &cap, &tot, &st);
    EXPECT_EQ(st, 0);
    z.n = tot;
    z.header();
    return z;
}

Ol back(Ol &zold, Ol &znew, Ol &bold, int32_t cap, int32_t *ista)
{
    Ol r;
    r.k.resize(cap + 1, -7);
    r.x.resize(cap + 1, -7);
    r.y.resize(cap + 1, -7);
    int32_t inumb = 0, nb = 0;
    float eps = 1.f;
    *ista = 0;
    bbe_backtobe(&inumb, &zold.n, zold.kh.data(), zold.k.data(), zold.x.data(), zold.y.data(), &znew.n,
                 znew.kh.data(), znew.k.data(), znew.x.data(), znew.y.data(), &bold.n, bold.kh.data(),
                 bold.k.data(), bold.x.data(), bold.y.data(), &nb, r.k.data(), r.x.data(), r.y.data(), cap,
                 &eps, ista);
    EXPECT_EQ(r.k[cap], -7);  // nothing beyond the capacity
    r.n = *ista == 0 ? nb : 0;
    r.k.resize(r.n);
    r.x.resize(r.n);
    r.y.resize(r.n);
    return r;
}

bool has(const Ol &o, float x, float y, int16_t k)
{
    for (int32_t i = 0; i < o.n; ++i)
        if (o.k[i] == k && std::fabs(o.x[i] - x) < 1e-3f && std::fabs(o.y[i] - y) < 1e-3f) return true;
    return false;
}

// A BE circle of radius r at (cx, cy) from four quarter cubics.
Ol circle(float cx, float cy, float r)
{
    const float q = 0.5523f * r;
    return be({12, 14, 14, 13, 14, 14, 13, 14, 14, 13, 14, 14, 13},
              {cx + r, cx + r, cx + q, cx, cx - q, cx - r, cx - r, cx - r, cx - q, cx, cx + q, cx + r, cx + r},
              {cy, cy + q, cy + r, cy + r, cy + r, cy + q, cy, cy - q, cy - r, cy - r, cy - r, cy - q, cy});
}

}  // namespace

TEST(BackFit, UnchangedFreeSerifGlyphsKeepEveryCoordinate)
{
    auto glyphs = velmotest::freeSerifGlyphs();
    ASSERT_GT(glyphs.size(), 1000u);
    int same = 0, total = 0;
    for (size_t gi = 0; gi < glyphs.size(); gi += velmotest::sweepStep()) {
        const auto &g = glyphs[gi];
        if (g.k.size() < 4) continue;
        std::vector<int16_t> k = g.k;
        for (auto &l : k)
            if (l == 15) l = 13;
        Ol b = be(k, g.x, g.y);
        Ol z = tozq(b);
        int32_t st;
        Ol r = back(z, z, b, 4 * b.n + 100, &st);
        ASSERT_EQ(st, 0) << g.gid;
        ++total;
        // Every old coordinate is kept.
        for (int32_t i = 0; i < b.n; ++i)
            ASSERT_TRUE(has(r, b.x[i], b.y[i], b.k[i] == 14 ? 14 : (b.k[i] == 12 ? 12 : 13)) ||
                        has(r, b.x[i], b.y[i], 13) || has(r, b.x[i], b.y[i], 12))
                << "glyph " << g.gid << " point " << i;
        same += r.n == b.n;
    }
    // Nearly all with the old point count: a contour whose start the ZQ
    // form moved comes back through its matched segments.
    EXPECT_GT(same, total * 99 / 100);
}

// The circle's ZQ form reversed: its runs match the old quarters backwards
// and the old control points come back.
TEST(BackFit, ReversedContourReusesOldSegments)
{
    Ol b = circle(0, 0, 500);
    Ol z = tozq(b);
    Ol rz = z;
    integer a = 1, e = rz.n;
    umdre_(&a, &e, rz.k.data(), rz.x.data(), rz.y.data());
    rz.header();
    int32_t st;
    Ol r = back(z, rz, b, 200, &st);
    ASSERT_EQ(st, 0);
    for (int32_t i = 0; i < b.n; ++i)
        if (b.k[i] == 14) {
            EXPECT_TRUE(has(r, b.x[i], b.y[i], 14)) << i;
        }
    // The reversed outline runs the other way round.
    double area = 0;
    for (int32_t i = 0; i + 1 < r.n; ++i) area += r.x[i] * r.y[i + 1] - r.x[i + 1] * r.y[i];
    EXPECT_LT(area, 0);
}

// A ZQ run moved by 20 units off the old quarter is refitted: none of the
// old control points of that quarter come back, the other quarters' do.
TEST(BackFit, MovedRunsAreRefitted)
{
    Ol b = circle(0, 0, 500);
    Ol z = tozq(b);
    Ol m = z;
    int moved = 0;
    for (int32_t i = 0; i < m.n; ++i)
        if (m.k[i] == 14 && m.x[i] > 1 && m.y[i] > 1) {
            m.x[i] += 20 * 0.7071f;
            m.y[i] += 20 * 0.7071f;
            ++moved;
        }
    ASSERT_GT(moved, 0);
    m.header();
    int32_t st;
    Ol r = back(z, m, b, 200, &st);
    ASSERT_EQ(st, 0);
    EXPECT_FALSE(has(r, b.x[1], b.y[1], 14));
    EXPECT_FALSE(has(r, b.x[2], b.y[2], 14));
    for (int32_t i = 4; i < b.n; ++i)
        if (b.k[i] == 14) {
            EXPECT_TRUE(has(r, b.x[i], b.y[i], 14)) << i;
        }
}

// A segment whose ZQ run needs more than 40 steps is not matched: a half
// circle given as one cubic-free ZQ run of 60 curve points is fitted anew,
// and a run turning by more than 181 degrees ends its fitted pieces at
// strict extremes in x or y.
TEST(BackFit, LongAndTurningRunsAreFittedInPieces)
{
    Ol b = circle(0, 0, 500);
    Ol z = tozq(b);
    // A new ZQ circle of 61 points: no old segment within reach of 40 steps.
    Ol c;
    c.k.push_back(12);
    c.x.push_back(500);
    c.y.push_back(0);
    for (int i = 1; i < 72; ++i) {
        c.k.push_back(14);
        c.x.push_back(500 * std::cos(i * 6.2831853f / 72));
        c.y.push_back(500 * std::sin(i * 6.2831853f / 72));
    }
    c.k.push_back(13);
    c.x.push_back(500);
    c.y.push_back(0);
    c.n = (int32_t)c.k.size();
    c.header();
    int32_t st;
    Ol r = back(z, c, b, 400, &st);
    ASSERT_EQ(st, 0);
    ASSERT_GT(r.n, 4);
    EXPECT_EQ(r.k[0], 12);
    EXPECT_EQ(r.x[r.n - 1], 500.f);
    // On-curve points at the top, left and bottom extremes (x or y extreme
    // of the ZQ points).
    int extremes = 0;
    for (int32_t i = 1; i + 1 < r.n; ++i)
        if (r.k[i] != 14 && (std::fabs(std::fabs(r.x[i]) - 500) < 1 || std::fabs(std::fabs(r.y[i]) - 500) < 1)) ++extremes;
    EXPECT_GE(extremes, 2);
    for (int32_t i = 0; i < r.n; ++i) EXPECT_LT(std::hypot(r.x[i], r.y[i]), 700.f);
    // Too little room: status 1, nothing beyond the capacity.
    Ol small = back(z, c, b, 3, &st);
    EXPECT_EQ(st, 1);
    // An empty new outline: 1.
    Ol none;
    none.kh[0] = 0;
    none.kh[1] = 2;
    back(z, none, b, 10, &st);
    EXPECT_EQ(st, 1);
}

// QQ: every DejaVuSans glyph (implied on-curve points made explicit) through
// its ZQ form and back unchanged keeps every coordinate; a reused quadratic
// brings its three points.
TEST(BackFit, UnchangedDejaVuQuadraticsKeepEveryCoordinate)
{
    auto glyphs = velmotest::dejaVuSimpleGlyphs();
    ASSERT_GT(glyphs.size(), 1000u);
    int done = 0;
    for (size_t gi = 0; gi < glyphs.size(); gi += 3) {
        const auto &g = glyphs[gi];
        Ol q;
        q.k = g.k;
        q.x = g.x;
        q.y = g.y;
        q.n = (int32_t)g.k.size();
        q.k.resize(2 * q.n + 4);
        q.x.resize(q.k.size());
        q.y.resize(q.k.size());
        ASSERT_EQ(reinsertanchor(&q.n, q.k.data(), q.x.data(), q.y.data(), (int32_t)q.k.size()), 0);
        q.k.resize(q.n);
        q.x.resize(q.n);
        q.y.resize(q.n);
        q.header();
        Ol z;
        z.k.resize(40 * q.n + 100);
        z.x.resize(z.k.size());
        z.y.resize(z.k.size());
        ASSERT_EQ(qqtozq(q.k.data(), q.x.data(), q.y.data(), q.n, q.kh.data(), z.k.data(), z.x.data(),
                         z.y.data(), &z.n, (int32_t)z.k.size()),
                  0);
        z.header();
        Ol r;
        const int32_t cap = 4 * q.n + 100;
        r.k.resize(cap);
        r.x.resize(cap);
        r.y.resize(cap);
        int32_t inumb = 0, nr = 0, st = 0;
        float eps = 1.f;
        bbe_backtoqq(&inumb, &z.n, z.kh.data(), z.k.data(), z.x.data(), z.y.data(), &z.n, z.kh.data(),
                     z.k.data(), z.x.data(), z.y.data(), &q.n, q.kh.data(), q.k.data(), q.x.data(),
                     q.y.data(), &nr, r.k.data(), r.x.data(), r.y.data(), cap, &eps, &st);
        ASSERT_EQ(st, 0) << g.gid;
        r.n = nr;
        // Contours of fewer than four points do not survive the ZQ form.
        std::vector<bool> tiny(q.n, false);
        for (int32_t a = 0; a < q.n;) {
            int32_t e = a + 1;
            while (e < q.n && q.k[e] != 12) ++e;
            for (int32_t i = a; i < e; ++i) tiny[i] = e - a < 4;
            a = e;
        }
        for (int32_t i = 0; i < q.n; ++i)
            ASSERT_TRUE(tiny[i] || has(r, q.x[i], q.y[i], q.k[i] == 14 ? 14 : 13) || has(r, q.x[i], q.y[i], 12) ||
                        has(r, q.x[i], q.y[i], 13))
                << "glyph " << g.gid << " point " << i;
        ++done;
    }
    EXPECT_GT(done, 300);
}

TEST(BackFit, QuadraticSegmentEvaluation)
{
    float x, y;
    qqfun_(1, 2, 5, 9, 13, 4, 0, &x, &y);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(y, 2.f);
    qqfun_(1, 2, 5, 9, 13, 4, 1, &x, &y);
    EXPECT_EQ(x, 13.f);
    EXPECT_EQ(y, 4.f);
    qqfun_(1, 2, 5, 9, 13, 4, 0.5f, &x, &y);
    EXPECT_FLOAT_EQ(x, 0.25f * 1 + 0.5f * 5 + 0.25f * 13);
    EXPECT_FLOAT_EQ(y, 0.25f * 2 + 0.5f * 9 + 0.25f * 4);
    // The nearest segment of a QQ square with one curved side.
    std::vector<int16_t> k = {12, 13, 14, 13, 13, 13};
    std::vector<float> xs = {0, 100, 150, 100, 0, 0}, ys = {0, 0, 50, 100, 100, 0};
    int32_t n = 6, idx, st;
    float px = 124, py = 50, t;
    findindexqq_(&n, k.data(), xs.data(), ys.data(), &px, &py, &t, &idx, &st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(idx, 1);
    EXPECT_NEAR(t, 0.5f, 0.02f);
    px = 50;
    py = 103;
    findindexqq_(&n, k.data(), xs.data(), ys.data(), &px, &py, &t, &idx, &st);
    EXPECT_EQ(idx, 3);
}

namespace {

// The back-fits' indexed nearest-segment search against findindex_ (qq 0)
// or findindexqq_ (qq 1) for an outline: at its own points, points moved off
// them (some just beside them, where float rounding at a box side decides)
// and a grid over its box; how many of the points the plain search finds.
// Each disagreement counts in bad, the first five fail the test.
int indexedSearchAgrees(int32_t qq, Ol &o, uint32_t gid, int &bad)
{
    if (o.n < 2) return 0;
    std::vector<float> px, py;
    const auto bx = std::minmax_element(o.x.begin(), o.x.begin() + o.n),
               by = std::minmax_element(o.y.begin(), o.y.begin() + o.n);
    const float x0 = *bx.first, x1 = *bx.second, y0 = *by.first, y1 = *by.second;
    for (int32_t i = 0; i < o.n; ++i) {
        for (float d : {0.f, 0.3f, -4.f, 25.f, -0.01f}) {  // -0.01: just beside a box side
            px.push_back(o.x[i] + d);
            py.push_back(o.y[i] - d / 2);
        }
        if (i + 1 < o.n) {  // between two points
            px.push_back((o.x[i] + o.x[i + 1]) / 2);
            py.push_back((o.y[i] + o.y[i + 1]) / 2);
        }
    }
    for (int gx = -2; gx <= 12; gx += 2)
        for (int gy = -2; gy <= 12; gy += 2) {
            px.push_back(x0 + (x1 - x0) * gx / 10);
            py.push_back(y0 + (y1 - y0) * gy / 10);
        }
    const int32_t np = (int32_t)px.size();
    std::vector<int32_t> idx(np), st(np);
    std::vector<float> t(np);
    bbe_findindex_many(qq, o.n, o.k.data(), o.x.data(), o.y.data(), np, px.data(), py.data(),
                       idx.data(), t.data(), st.data());
    int found = 0;
    for (int32_t p = 0; p < np; ++p) {
        integer n = o.n, i2 = -1, s2 = 1;
        real t2 = 0;
        if (qq)
            findindexqq_(&n, o.k.data(), o.x.data(), o.y.data(), &px[p], &py[p], &t2, &i2, &s2);
        else
            findindex_(&n, o.k.data(), o.x.data(), o.y.data(), &px[p], &py[p], &t2, &i2, &s2);
        if ((idx[p] != i2 || st[p] != s2 || t[p] != t2) && ++bad <= 5)
            ADD_FAILURE() << "glyph " << gid << " at " << px[p] << "," << py[p] << ": index "
                          << idx[p] << " " << i2 << ", t " << t[p] << " " << t2;
        found += s2 == 0;
    }
    return found;
}

}  // namespace

// The indexed search gives what findindex_ gives, bit for bit: every 37th
// FreeSerif glyph (BE), and glyphs where a point just beside a segment's box
// side is as near to a curve as to the line before it. The glyphs run in two
// shards (every other one of them each), each held to half the count of
// points found, so that they run side by side.
class BackFitCubicShard : public ::testing::TestWithParam<int> {};
constexpr int cubicSearchShards = 2;

TEST_P(BackFitCubicShard, IndexedNearestSegmentSearchMatchesThePlainOne)
{
    int bad = 0;
    size_t count = 0;
    std::vector<velmotest::FontGlyph> serif = velmotest::freeSerifSample(0, 37, &count);
    ASSERT_GT(count, 1000u);
    for (size_t gid : {2206, 2865, 2984, 6712, 8358}) {
        std::vector<velmotest::FontGlyph> one = velmotest::freeSerifSample(gid, count, nullptr);
        ASSERT_EQ(one.size(), 1u) << gid;
        serif.push_back(one[0]);
    }
    std::sort(serif.begin(), serif.end(),
              [](const velmotest::FontGlyph &a, const velmotest::FontGlyph &b) { return a.gid < b.gid; });
    int found = 0, taken = 0;
    for (size_t gi = 0; gi < serif.size(); ++gi) {
        const uint32_t gid = serif[gi].gid;
        if (taken++ % cubicSearchShards != GetParam()) continue;
        Ol b = be(serif[gi].k, serif[gi].x, serif[gi].y);
        found += indexedSearchAgrees(0, b, gid, bad);
    }
    EXPECT_GT(found, 30000 / cubicSearchShards);
    EXPECT_EQ(bad, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, BackFitCubicShard, ::testing::Range(0, cubicSearchShards));

// The same against findindexqq_: every 23rd DejaVuSans glyph (QQ, implied
// points explicit).
TEST(BackFit, IndexedNearestSegmentSearchMatchesThePlainOneOnQuadratics)
{
    int bad = 0;
    auto dv = velmotest::dejaVuSimpleGlyphs();
    int found = 0;
    for (size_t gi = 0; gi < dv.size(); gi += 23) {
        Ol q;
        q.k = dv[gi].k;
        q.x = dv[gi].x;
        q.y = dv[gi].y;
        q.n = (int32_t)q.k.size();
        q.k.resize(2 * q.n + 4);
        q.x.resize(q.k.size());
        q.y.resize(q.k.size());
        ASSERT_EQ(reinsertanchor(&q.n, q.k.data(), q.x.data(), q.y.data(), (int32_t)q.k.size()), 0);
        found += indexedSearchAgrees(1, q, dv[gi].gid, bad);
    }
    EXPECT_GT(found, 30000);
    EXPECT_EQ(bad, 0);
}

} // namespace test_backfit
} // namespace
