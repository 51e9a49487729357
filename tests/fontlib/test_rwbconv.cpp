// Kind conversion of the outline buffer: the route table and rescale, the
// store conversions between BE, QQ and ZQ, the grid previews and the on-curve
// point maintenance, on small cases and on the installed fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "conic2bezier.h"
#include "deletepoints.h"
#include "outlinefonts.h"
#include "rwbdata.h"
#include "rwbtest.h"
#include "testfonts.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_rwbconv {

using velmotest::FontGlyph;

namespace {

class RwbConv : public ::testing::Test {
protected:
    void SetUp() override { zqkern_reset(); }
};

struct Buffer {
    rwb_data *b = rwb_alloc();
    ~Buffer() { rwb_free(&b); }
};

void load(rwb_data *b, const FontGlyph &g, int32_t kind, int32_t kh)
{
    rwb_copy_flags(b, kind);
    rwb_copy_kh(b, kh);
    ASSERT_EQ(rwb_copy_kxy(b, (int32_t)g.k.size(), g.k.data(), g.x.data(), g.y.data()), 0);
    rwb_copy_header_hv(b, (int32_t)g.gid, g.tw, g.lsb, kh, 0);
    rwb_update_charheader(b, 0, 1);
}

FontGlyph points(const rwb_data *b)
{
    FontGlyph g;
    g.k.assign(b->k, b->k + b->zqtot);
    g.x.assign(b->x, b->x + b->zqtot);
    g.y.assign(b->y, b->y + b->zqtot);
    g.tw = (float)b->twid;
    g.lsb = (float)b->lsb;
    return g;
}

bool samePoints(const rwb_data *b, const FontGlyph &g)
{
    return b->zqtot == (int32_t)g.k.size() && std::equal(g.k.begin(), g.k.end(), b->k) &&
           std::equal(g.x.begin(), g.x.end(), b->x) && std::equal(g.y.begin(), g.y.end(), b->y);
}

FontGlyph square(float x0, float y0, float s, float tw = 600, float lsb = 0)
{
    FontGlyph g;
    for (auto &p : rwbtest::square(x0, y0, s)) {
        g.k.push_back(p.k);
        g.x.push_back(p.x);
        g.y.push_back(p.y);
    }
    g.tw = tw;
    g.lsb = lsb;
    return g;
}

// The segments of an outline as cubics: straight segments (label 13 or 15 at
// the end), cubics (BE: 14 14 then the end) or quadratics (QQ: a control
// point, then the end on-curve point, or the midpoint to the next control
// point) raised exactly to cubics. Contours start on-curve.
struct Cubic {
    float x[4], y[4];
    void at(float t, float *px, float *py) const
    {
        const float u = 1 - t;
        *px = u * u * u * x[0] + 3 * u * u * t * x[1] + 3 * u * t * t * x[2] + t * t * t * x[3];
        *py = u * u * u * y[0] + 3 * u * u * t * y[1] + 3 * u * t * t * y[2] + t * t * t * y[3];
    }
    float length() const
    {
        return std::hypot(x[1] - x[0], y[1] - y[0]) + std::hypot(x[2] - x[1], y[2] - y[1]) +
               std::hypot(x[3] - x[2], y[3] - y[2]);
    }
};

std::vector<Cubic> segments(const FontGlyph &g, bool quadratic)
{
    std::vector<Cubic> out;
    const int n = (int)g.k.size();
    // Zero-length lines (a one-point contour and its closing copy) are no segment.
    auto line = [&](float x0, float y0, float x1, float y1) {
        if (x0 == x1 && y0 == y1)
            return;
        out.push_back({{x0, x0 + (x1 - x0) / 3, x0 + 2 * (x1 - x0) / 3, x1}, {y0, y0 + (y1 - y0) / 3, y0 + 2 * (y1 - y0) / 3, y1}});
    };
    for (int a = 0; a < n;) {
        int e = a + 1;
        while (e < n && g.k[e] != 12)
            ++e;
        float cx = g.x[a], cy = g.y[a];
        for (int i = a + 1; i < e;) {
            if (g.k[i] != 14) {
                line(cx, cy, g.x[i], g.y[i]);
                cx = g.x[i];
                cy = g.y[i];
                ++i;
            } else if (!quadratic && i + 2 < e) {
                out.push_back({{cx, g.x[i], g.x[i + 1], g.x[i + 2]}, {cy, g.y[i], g.y[i + 1], g.y[i + 2]}});
                cx = g.x[i + 2];
                cy = g.y[i + 2];
                i += 3;
            } else {
                float ex = g.x[a], ey = g.y[a];
                int next = i + 1;
                if (i + 1 < e && g.k[i + 1] == 14) {
                    ex = (g.x[i] + g.x[i + 1]) / 2;
                    ey = (g.y[i] + g.y[i + 1]) / 2;
                } else if (i + 1 < e) {
                    ex = g.x[i + 1];
                    ey = g.y[i + 1];
                    next = i + 2;
                }
                const float qx = g.x[i], qy = g.y[i];
                out.push_back({{cx, cx + 2 * (qx - cx) / 3, ex + 2 * (qx - ex) / 3, ex},
                               {cy, cy + 2 * (qy - cy) / 3, ey + 2 * (qy - ey) / 3, ey}});
                cx = ex;
                cy = ey;
                i = next;
            }
        }
        a = e;
    }
    return out;
}

// Points along an outline, at most spacing units apart (by the control polygon).
using Samples = std::vector<std::pair<float, float>>;
Samples sample(const FontGlyph &g, bool quadratic, float spacing)
{
    Samples s;
    for (const Cubic &c : segments(g, quadratic)) {
        const int steps = std::max(4, std::min(4000, (int)std::ceil(c.length() / spacing)));
        for (int q = 0; q <= steps; ++q) {
            float px, py;
            c.at((float)q / steps, &px, &py);
            s.push_back({px, py});
        }
    }
    return s;
}

// Largest distance between the same parameter of corresponding segments; a
// large value when the segments do not correspond.
float paramDistance(const std::vector<Cubic> &a, const std::vector<Cubic> &b)
{
    if (a.size() != b.size())
        return 1e30f;
    float worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int q = 0; q <= 16; ++q) {
            float ax, ay, bx, by;
            a[i].at(q / 16.f, &ax, &ay);
            b[i].at(q / 16.f, &bx, &by);
            worst = std::max(worst, std::hypot(ax - bx, ay - by));
        }
    return worst;
}

// Largest distance from a point of a to the nearest point of b (grid buckets of 4 units).
float oneway(const Samples &a, const Samples &b)
{
    std::map<std::pair<int, int>, std::vector<std::pair<float, float>>> grid;
    auto cell = [](float v) { return (int)std::floor(v / 4); };
    for (auto &p : b)
        grid[{cell(p.first), cell(p.second)}].push_back(p);
    float worst = 0;
    for (auto &p : a) {
        float best = 1e30f;
        for (int r = 1; best == 1e30f || r <= 1; ++r) {
            for (int dx = -r; dx <= r; ++dx)
                for (int dy = -r; dy <= r; ++dy) {
                    auto it = grid.find({cell(p.first) + dx, cell(p.second) + dy});
                    if (it == grid.end())
                        continue;
                    for (auto &q : it->second)
                        best = std::min(best, std::hypot(p.first - q.first, p.second - q.second));
                }
            if (r > 64)
                break;
        }
        worst = std::max(worst, best);
    }
    return worst;
}

// The larger of both one-sided distances between two outlines: points 1 unit
// apart on one against points 0.25 units apart on the other.
float farthest(const FontGlyph &a, bool qa, const FontGlyph &b, bool qb)
{
    return std::max(oneway(sample(a, qa, 1), sample(b, qb, 0.25f)), oneway(sample(b, qb, 1), sample(a, qa, 0.25f)));
}

} // namespace

TEST_F(RwbConv, MetricRounding)
{
    float head[100] = {};
    head[8] = 1000.75f;
    head[9] = 100.25f;
    head[10] = 800.25f;
    head[11] = 99.25f;
    rwb_metric_rounding(head);
    EXPECT_EQ(head[8], 1001.f);
    EXPECT_EQ(head[9], 101.f);
    EXPECT_EQ(head[10], 800.f);
    EXPECT_EQ(head[11], 100.f);
    // Halves away from zero, then the unit to the largest residue.
    head[8] = 600.5f;
    head[9] = -10.5f;
    head[10] = 500.4f;
    head[11] = 111.4f;
    rwb_metric_rounding(head);
    EXPECT_EQ(head[8], 601.f);
    EXPECT_EQ(head[9], -10.f);
    EXPECT_EQ(head[10], 500.f);
    EXPECT_EQ(head[11], 111.f);
    // Parts that add up are left as rounded.
    head[8] = 600.4f;
    head[9] = 99.6f;
    head[10] = 400.4f;
    head[11] = 100.f;
    rwb_metric_rounding(head);
    EXPECT_EQ(head[9], 100.f);
    EXPECT_EQ(head[10], 400.f);
    EXPECT_EQ(head[11], 100.f);
    // Not finite: no endless loop.
    head[8] = INFINITY;
    rwb_metric_rounding(head);
}

TEST_F(RwbConv, SameKindRescaleAndBodyHeights)
{
    Buffer b;
    load(b.b, square(100, 0, 400, 700, 100), RWBS_KXY_BE, 2048);
    FontGlyph before = points(b.b);
    ASSERT_EQ(rwb_convert(b.b, 2048, RWBS_KXY_BE), 0);
    EXPECT_TRUE(samePoints(b.b, before));
    b.b->thig = 2048;
    b.b->tsb = 100;
    ASSERT_EQ(rwb_convert(b.b, 1024, RWBS_KXY_BE), 0);
    EXPECT_EQ(rwb_kh(b.b, 0), 1024);
    EXPECT_EQ(b.b->x[1], 250.f);
    EXPECT_EQ(rwb_twid(b.b), 350.0);
    EXPECT_EQ(rwb_lsb(b.b), 50.0);
    EXPECT_EQ(rwb_thig(b.b), 1024.0);
    EXPECT_EQ(rwb_tsb(b.b), 50.0);
    // A buffer without a body height takes the given one as its own.
    Buffer n;
    load(n.b, square(100, 0, 400), RWBS_KXY_BE, 0);
    before = points(n.b);
    ASSERT_EQ(rwb_convert(n.b, 1000, RWBS_KXY_BE), 0);
    EXPECT_TRUE(samePoints(n.b, before));
    EXPECT_EQ(rwb_kh(n.b, 0), 0);
    EXPECT_EQ(rwb_convert(nullptr, 1000, RWBS_KXY_BE), RWBS_NO_RWB_DATA);
    // Metrics that are not finite are refused before anything changes.
    n.b->twid = NAN;
    EXPECT_EQ(rwb_convert(n.b, 500, RWBS_KXY_BE), RWBS_INVAL_ARG);
    EXPECT_TRUE(samePoints(n.b, before));
}

TEST_F(RwbConv, PairsWithoutRouteKeepTheOutline)
{
    const int32_t kinds[] = {RWBS_KXY_ZQ, RWBS_KXY_BE, RWBS_KXY_CN, RWBS_KXY_QQ, RWBS_KXY_SC};
    for (int32_t from : kinds)
        for (int32_t to : kinds) {
            if (from == to || (from != RWBS_KXY_CN && from != RWBS_KXY_SC && to != RWBS_KXY_CN && to != RWBS_KXY_SC))
                continue;
            Buffer b;
            load(b.b, square(0, 0, 100), from, 1000);
            FontGlyph before = points(b.b);
            EXPECT_EQ(rwb_convert(b.b, 1000, to), RWBS_IMPLEMENTATION_ERR) << from << " " << to;
            EXPECT_EQ(rwb_ista(b.b), RWBS_IMPLEMENTATION_ERR);
            EXPECT_EQ(rwb_kxytype(b.b), from);
            EXPECT_TRUE(samePoints(b.b, before));
        }
}

TEST_F(RwbConv, BeToQqCapacityKeepsTheOutline)
{
    // 3000 points fit the conversions' work room ten times; 3001 do not.
    for (int32_t squares : {600, 601}) {
        FontGlyph g;
        for (int32_t c = 0; c < squares; ++c) {
            FontGlyph s = square((float)(c % 30) * 40, (float)(c / 30) * 40, 30);
            g.k.insert(g.k.end(), s.k.begin(), s.k.end());
            g.x.insert(g.x.end(), s.x.begin(), s.x.end());
            g.y.insert(g.y.end(), s.y.begin(), s.y.end());
        }
        g.tw = 1300;
        Buffer b;
        load(b.b, g, RWBS_KXY_BE, 1000);
        ASSERT_LT(rwb_zqmax(b.b), RWB_WORK_LKXY);
        FontGlyph before = points(b.b);
        const int32_t st = rwb_betoqq(b.b, 1000);
        if (squares == 600) {
            EXPECT_EQ(st, 0);
            EXPECT_EQ(rwb_kxytype(b.b), RWBS_KXY_QQ);
            EXPECT_EQ(rwb_number_of_contours(b.b), 600);
        } else {
            EXPECT_EQ(st, RWBS_MAXKXY_ERR);
            EXPECT_EQ(rwb_kxytype(b.b), RWBS_KXY_BE);
            EXPECT_TRUE(samePoints(b.b, before));
        }
    }
}

TEST_F(RwbConv, QqToBeBodySizeAndClosingPoints)
{
    // A quadratic quarter: the 16-bit body size 65536 is 0, read as 2048.
    FontGlyph q;
    q.k = {12, 14, 13, 13, 13};
    q.x = {0, 500, 500, 0, 0};
    q.y = {0, 0, 500, 500, 0};
    q.tw = 700;
    q.lsb = 0;
    Buffer a, b;
    load(a.b, q, RWBS_KXY_QQ, 2048);
    load(b.b, q, RWBS_KXY_QQ, 2048);
    ASSERT_EQ(rwb_qqtobe(a.b, 2048), 0);
    ASSERT_EQ(rwb_qqtobe(b.b, 65536), 0);
    EXPECT_TRUE(samePoints(b.b, points(a.b)));
    EXPECT_EQ(rwb_kxytype(a.b), RWBS_KXY_BE);
    EXPECT_EQ(a.b->zqtot, 6);
    EXPECT_EQ(rwb_twid(a.b), 700.0);
    // The cubic traces the quadratic.
    EXPECT_LT(paramDistance(segments(points(a.b), false), segments(q, true)), 0.01f);
}

TEST_F(RwbConv, EmptyOutlinesAndQqtyp)
{
    Buffer z;
    rwb_alloc_kxyhead(z.b);
    rwb_set_kxytype(z.b, RWBS_KXY_ZQ);
    EXPECT_EQ(rwb_zqtobe_fast(z.b), 0);
    EXPECT_EQ(rwb_kxytype(z.b), RWBS_KXY_ZQ);
    EXPECT_EQ(rwb_zqtoqq(z.b), 0);
    EXPECT_EQ(rwb_kxytype(z.b), RWBS_KXY_QQ);
    EXPECT_EQ(rwb_zqtot(z.b), 0);
    for (int32_t from : {RWBS_KXY_ZQ, RWBS_KXY_BE, RWBS_KXY_QQ})
        for (int32_t to : {RWBS_KXY_ZQ, RWBS_KXY_BE, RWBS_KXY_QQ}) {
            Buffer e;
            rwb_alloc_kxyhead(e.b);
            rwb_set_kxytype(e.b, from);
            EXPECT_EQ(rwb_convert(e.b, 1000, to), 0) << from << " " << to;
            EXPECT_EQ(rwb_kxytype(e.b), to);
            EXPECT_EQ(rwb_zqtot(e.b), 0);
        }
    // A negative tolerance: variant 2 and its message.
    Buffer c;
    FontGlyph s = square(0, 0, 3000);
    s.k[2] = 14;
    load(c.b, s, RWBS_KXY_ZQ, 15000);
    testing::internal::CaptureStdout();
    rwb_zqtoqq_dyn(c.b, 15000, 0, 1.0f, 30.0f, -15.0f);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("qqtyp is noe 2\n"), std::string::npos);
    // Anchors on other kinds: nothing.
    Buffer be;
    load(be.b, square(0, 0, 100), RWBS_KXY_BE, 1000);
    FontGlyph before = points(be.b);
    EXPECT_EQ(rwb_reinsert_qq_anchor(be.b), 0);
    EXPECT_EQ(rwb_delete_qq_anchor(be.b), 0);
    EXPECT_TRUE(samePoints(be.b, before));
    EXPECT_EQ(rwb_reinsert_qq_anchor(nullptr), RWBS_NO_RWB_DATA);
}

TEST_F(RwbConv, ZqToBeFastDrawsTwoArcs)
{
    // A circle-like ZQ contour: curve points only.
    FontGlyph g;
    const int n = 8;
    for (int i = 0; i <= n; ++i) {
        const float a = 2 * (float)M_PI * (float)(i % n) / n;
        g.k.push_back(i == 0 ? 12 : 14);
        g.x.push_back(5000 + 3000 * std::cos(a));
        g.y.push_back(5000 + 3000 * std::sin(a));
    }
    g.tw = 11000;
    g.lsb = 2000;
    Buffer b;
    load(b.b, g, RWBS_KXY_ZQ, 15000);
    ASSERT_EQ(rwb_zqtobe_fast(b.b), 0);
    EXPECT_EQ(rwb_kxytype(b.b), RWBS_KXY_BE);
    FontGlyph be = points(b.b);
    // Two cubics per segment: 1 + 8 * 6 points, every curve end on the circle.
    EXPECT_EQ(be.k.size(), 49u);
    for (size_t i = 0; i < be.k.size(); ++i) {
        if (be.k[i] != 14) {
            EXPECT_NEAR(std::hypot(be.x[i] - 5000, be.y[i] - 5000), 3000, 1) << i;
        }
    }
    EXPECT_NEAR(rwb_lsb(b.b), 2000, 1);
}

// Every FreeSerif glyph BE to QQ stays within 2 units of the cubic, on-curve
// labels 13; BE to ZQ to BE keeps advance and origin, most glyphs close.
// The sample (every 31st glyph) runs in eight shards (every 248th glyph from
// 0, 31, ..., 217), each held to the bounds, so that they run side by side.
namespace {
class RwbConvShard : public RwbConv, public ::testing::WithParamInterface<int> {};
}  // namespace
constexpr int roundTripShards = 8;

TEST_P(RwbConvShard, FreeSerifBeQqAndZqRoundTrip)
{
    // A sample here; the whole font in the benchmark.
    const size_t step = 31;
    size_t count = 0;
    const std::vector<FontGlyph> all =
        velmotest::freeSerifSample(step * (size_t)GetParam(), step * roundTripShards, &count);
    ASSERT_GT(count, 3000u);
    size_t tried = 0, close = 0;
    float worstQq = 0, worstZq = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        const FontGlyph &g = all[i];
        if (g.k.empty())
            continue;
        Buffer q;
        load(q.b, g, RWBS_KXY_BE, 1000);
        ASSERT_EQ(rwb_convert(q.b, 1000, RWBS_KXY_QQ), 0) << g.gid;
        FontGlyph qq = points(q.b);
        for (int16_t k : qq.k)
            ASSERT_TRUE(k == 12 || k == 13 || k == 14) << g.gid;
        const float dq = farthest(qq, true, g, false);
        worstQq = std::max(worstQq, dq);
        Buffer z;
        load(z.b, g, RWBS_KXY_BE, 1000);
        const double x0 = rwb_xmin(z.b) - rwb_lsb(z.b);
        ASSERT_EQ(rwb_convert(z.b, 1000, RWBS_KXY_ZQ), 0) << g.gid;
        EXPECT_NEAR(rwb_xmin(z.b) - rwb_lsb(z.b), x0, 1e-3) << g.gid;
        EXPECT_NEAR(rwb_twid(z.b), g.tw, 1e-3) << g.gid;
        ASSERT_EQ(rwb_convert(z.b, 1000, RWBS_KXY_BE), 0) << g.gid;
        EXPECT_NEAR(rwb_twid(z.b), g.tw, 1) << g.gid;
        EXPECT_NEAR(rwb_xmin(z.b) - rwb_lsb(z.b), x0, 1) << g.gid;
        const float d = farthest(points(z.b), false, g, false);
        worstZq = std::max(worstZq, d);
        close += d <= 2;
        ++tried;
    }
    EXPECT_GT(tried, 25u);
    EXPECT_LE(worstQq, 2.f);
    EXPECT_GE(close, tried * 8 / 10);
    EXPECT_LE(worstZq, 12.f);
    RecordProperty("worst_be_qq", std::to_string(worstQq));
    RecordProperty("worst_be_zq_be", std::to_string(worstZq));
}

INSTANTIATE_TEST_SUITE_P(Shards, RwbConvShard, ::testing::Range(0, roundTripShards));

// Every simple DejaVuSans glyph QQ to BE traces the quadratics; rescaled from
// 2048 to 1000 its metrics follow.
TEST_F(RwbConv, DejaVuSansQqToBe)
{
    std::vector<FontGlyph> all = velmotest::dejaVuSimpleGlyphs();
    ASSERT_GT(all.size(), 2000u);
    float worst = 0;
    for (const FontGlyph &g : all) {
        Buffer b;
        load(b.b, g, RWBS_KXY_QQ, 2048);
        b.b->thig = 2048;
        b.b->tsb = 300;
        ASSERT_EQ(rwb_convert(b.b, 2048, RWBS_KXY_BE), 0) << g.gid;
        worst = std::max(worst, paramDistance(segments(points(b.b), false), segments(g, true)));
        // The origin stays (the lsb follows the new extent), the advance too.
        EXPECT_NEAR(rwb_xmin(b.b) - rwb_lsb(b.b), *std::min_element(g.x.begin(), g.x.end()) - g.lsb, 1e-3);
        EXPECT_EQ(rwb_twid(b.b), g.tw);
        const double tw = rwb_twid(b.b), lsb = rwb_lsb(b.b);
        ASSERT_EQ(rwb_convert(b.b, 1000, RWBS_KXY_BE), 0);
        const double f = 1000.0 / 2048.0;
        EXPECT_NEAR(rwb_twid(b.b), tw * f, 1e-3) << g.gid;
        EXPECT_NEAR(rwb_lsb(b.b), lsb * f, 1e-3) << g.gid;
        EXPECT_NEAR(rwb_thig(b.b), 1000, 1e-3);
        EXPECT_NEAR(rwb_tsb(b.b), 300 * f, 1e-3);
    }
    EXPECT_LE(worst, 0.01f);
}

namespace {

FT_Library ftlib()
{
    static FT_Library lib = nullptr;
    if (!lib)
        FT_Init_FreeType(&lib);
    return lib;
}

int ftTo(const FT_Vector *to, void *user)
{
    static_cast<std::vector<std::pair<long, long>> *>(user)->push_back({to->x, to->y});
    return 0;
}
int ftMove(const FT_Vector *, void *) { return 0; }
int ftConic(const FT_Vector *, const FT_Vector *to, void *user) { return ftTo(to, user); }
int ftCubic(const FT_Vector *, const FT_Vector *, const FT_Vector *to, void *user) { return ftTo(to, user); }

} // namespace

// The on-curve points inserted are exactly those FreeType's decomposition
// reports; deleting them gives back the outline point for point.
TEST_F(RwbConv, ReinsertAndDeleteAnchorsAgainstFreeType)
{
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(ftlib(), velmotest::fontPath("DejaVuSans.ttf").c_str(), 0, &face), 0);
    size_t withImplied = 0, glyphs = 0, untouched = 0;
    for (FT_Long gid = 0; gid < face->num_glyphs; gid += 3) {
        if (FT_Load_Glyph(face, (FT_UInt)gid, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING))
            continue;
        FT_Outline &ol = face->glyph->outline;
        if (ol.n_contours <= 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            continue;
        // Doubled coordinates: every midpoint is a whole number.
        FT_Outline twice;
        ASSERT_EQ(FT_Outline_New(ftlib(), ol.n_points, ol.n_contours, &twice), 0);
        FT_Outline_Copy(&ol, &twice);
        for (int i = 0; i < twice.n_points; ++i) {
            twice.points[i].x *= 2;
            twice.points[i].y *= 2;
        }
        std::vector<std::pair<long, long>> ft;
        FT_Outline_Funcs fn = {ftMove, ftTo, ftConic, ftCubic, 0, 0};
        ASSERT_EQ(FT_Outline_Decompose(&twice, &fn, &ft), 0);
        // The same contours as a QQ outline: first point 12, closed by a copy.
        FontGlyph q;
        for (int c = 0, first = 0; c < twice.n_contours; first = twice.contours[c] + 1, ++c) {
            for (int i = first; i <= twice.contours[c]; ++i) {
                const bool on = FT_CURVE_TAG(twice.tags[i]) == FT_CURVE_TAG_ON;
                q.k.push_back(i == first ? 12 : on ? 13 : 14);
                q.x.push_back((float)twice.points[i].x);
                q.y.push_back((float)twice.points[i].y);
            }
            const bool on = FT_CURVE_TAG(twice.tags[first]) == FT_CURVE_TAG_ON;
            q.k.push_back(on ? 13 : 14);
            q.x.push_back((float)twice.points[first].x);
            q.y.push_back((float)twice.points[first].y);
        }
        FT_Outline_Done(ftlib(), &twice);
        Buffer b;
        load(b.b, q, RWBS_KXY_QQ, 4096);
        ASSERT_EQ(rwb_reinsert_qq_anchor(b.b), 0);
        std::vector<std::pair<long, long>> ours;
        for (int32_t i = 0; i < b.b->zqtot; ++i)
            if (b.b->k[i] == 13)
                ours.push_back({std::lround(b.b->x[i]), std::lround(b.b->y[i])});
        std::sort(ft.begin(), ft.end());
        std::sort(ours.begin(), ours.end());
        ASSERT_EQ(ours, ft) << gid;
        withImplied += b.b->zqtot > (int32_t)q.k.size();
        ASSERT_EQ(rwb_delete_qq_anchor(b.b), 0);
        // The font's own on-curve points that sit on the midpoint of two
        // off-curve points go too; every other point comes back as it was.
        FontGlyph own = q;
        int32_t n = (int32_t)own.k.size();
        deleteanchor(&n, own.k.data(), own.x.data(), own.y.data());
        own.k.resize(n);
        own.x.resize(n);
        own.y.resize(n);
        ASSERT_TRUE(samePoints(b.b, own)) << gid;
        untouched += n == (int32_t)q.k.size();
        ++glyphs;
    }
    FT_Done_Face(face);
    EXPECT_GT(glyphs, 1000u);
    EXPECT_GT(withImplied, 500u);
    EXPECT_GT(untouched, 300u);
    // Not enough room: nothing changes.
    FontGlyph q;
    q.k = {12, 14, 14, 14, 13};
    q.x = {0, 10, 20, 30, 0};
    q.y = {0, 10, 0, 10, 0};
    int32_t n = 5;
    EXPECT_EQ(reinsertanchor(&n, q.k.data(), q.x.data(), q.y.data(), 6), 2);
    EXPECT_EQ(n, 5);
    // An on-curve point off the midpoint stays, by 1 unit or by a fraction
    // (leaving it out would move it); the exact midpoint goes.
    std::vector<int16_t> k = {12, 14, 13, 14, 13};
    std::vector<float> x = {0, 10, 21, 30, 0}, y = {0, 10, 10, 10, 0};
    n = 5;
    EXPECT_EQ(deleteanchor(&n, k.data(), x.data(), y.data()), 0);
    EXPECT_EQ(n, 5);
    x[2] = 20.9f;
    EXPECT_EQ(deleteanchor(&n, k.data(), x.data(), y.data()), 0);
    EXPECT_EQ(n, 5);
    x[2] = 20.5f;
    y[2] = 10.5f;
    EXPECT_EQ(deleteanchor(&n, k.data(), x.data(), y.data()), 0);
    EXPECT_EQ(n, 5);
    x[2] = 20;
    y[2] = 10;
    EXPECT_EQ(deleteanchor(&n, k.data(), x.data(), y.data()), 0);
    EXPECT_EQ(n, 4);
    // After a contour start that is an off-curve point (closing copy 14) the
    // implied point goes; after an on-curve start it stays.
    k = {12, 13, 14, 14};
    x = {0, 10, 20, 0};
    y = {0, 0, 0, 0};
    n = 4;
    EXPECT_EQ(deleteanchor(&n, k.data(), x.data(), y.data()), 0);
    EXPECT_EQ(n, 3);
    k = {12, 13, 14, 13};
    n = 4;
    EXPECT_EQ(deleteanchor(&n, k.data(), x.data(), y.data()), 0);
    EXPECT_EQ(n, 4);
}

// The grid previews leave every coordinate on the target grid.
TEST_F(RwbConv, GridPreviewsSnapToTheGrid)
{
    std::vector<FontGlyph> all = velmotest::freeSerifGlyphs();
    ASSERT_GT(all.size(), 3000u);
    const int32_t grid = 256;
    for (size_t i = 0; i < all.size(); i += 97) {
        const FontGlyph &g = all[i];
        if (g.k.empty())
            continue;
        for (int route = 0; route < 2; ++route) {
            Buffer b;
            load(b.b, g, RWBS_KXY_BE, 1000);
            if (route == 1) {
                ASSERT_EQ(rwb_convert(b.b, 1000, RWBS_KXY_ZQ), 0);
            }
            const int32_t st = route == 0 ? rwb_betoqq_sim(b.b, grid, 0, 15) : rwb_zqtobe_sim(b.b, grid, 0, 15);
            ASSERT_EQ(st, 0) << g.gid;
            const float f = (float)grid / 1000;
            for (int32_t j = 0; j < b.b->zqtot; ++j) {
                ASSERT_NEAR(b.b->x[j] * f, std::round(b.b->x[j] * f), 1e-3) << g.gid;
                ASSERT_NEAR(b.b->y[j] * f, std::round(b.b->y[j] * f), 1e-3) << g.gid;
            }
            EXPECT_EQ(rwb_kxytype(b.b), route == 0 ? RWBS_KXY_QQ : RWBS_KXY_BE);
        }
    }
}

} // namespace test_rwbconv
} // namespace
