// The sampled BE to ZQ conversion: curve points per cubic segment by its
// length, anchor labels by the bend, capacity and header failures, every
// FreeSerif glyph converted and compared with its cubic curves, and the
// contouring pipeline through it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "contouring.h"
#include "flatten.h"
#include "outlinefonts.h"
#include "testfonts.h"
#include "zqcontour.h"
#include "zqoutline.h"
#include "zqsample.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_specbezq {

namespace {

class SampledBeZq : public ::testing::Test {
protected:
    void SetUp() override
    {
        zqkern_reset();
        zqcontour_reset();
        bezq12many_reset();
    }
};

struct Zq {
    integer st = -1, n = 0;
    Outline out;
};

// Converts be, whose cubic segments are cleaned in place.
Zq convertInPlace(Outline &be, integer cap = 30000)
{
    integer hs;
    std::vector<shortint> kh = zqHeader(be, &hs);
    EXPECT_EQ(hs, 0);
    Zq z;
    z.out.k.assign(cap, 0);
    z.out.x.assign(cap, 0.f);
    z.out.y.assign(cap, 0.f);
    real fact = 1.f;
    bezq12many_(kh.data(), &fact, be.k.data(), be.x.data(), be.y.data(), z.out.k.data(),
                z.out.x.data(), z.out.y.data(), &cap, &z.n, &z.st);
    z.out.k.resize(z.n);
    z.out.x.resize(z.n);
    z.out.y.resize(z.n);
    return z;
}

Zq convert(Outline be, integer cap = 30000) { return convertInPlace(be, cap); }

// A cubic quarter circle of radius r about (cx, cy) from angle a0 to a0 + 90
// degrees (counter-clockwise) as points 1..3 after the current last point.
void quarter(Outline &o, real cx, real cy, real r, int a0deg)
{
    const double a = a0deg * 3.141592653589793 / 180, b = a + 1.5707963267948966;
    const double kk = 0.5522847498 * r;
    const double sx = cx + r * std::cos(a), sy = cy + r * std::sin(a);
    const double ex = cx + r * std::cos(b), ey = cy + r * std::sin(b);
    o.add(14, (real)(sx - kk * std::sin(a)), (real)(sy + kk * std::cos(a)));
    o.add(14, (real)(ex + kk * std::sin(b)), (real)(ey - kk * std::cos(b)));
    o.add(13, (real)ex, (real)ey);
}

// Quarter arc of radius r about the origin from (r, 0) to (0, r), closed by
// two lines through the origin.
Outline quarterShape(real r)
{
    Outline o;
    o.add(12, r, 0);
    quarter(o, 0, 0, r, 0);
    o.add(13, 0, 0);
    o.add(13, r, 0);
    return o;
}

real at(const Outline &be, integer n1, real t, bool wantx)
{
    Outline c = be;
    real px, py;
    bezfun_(c.x.data(), c.y.data(), &n1, &t, &px, &py);
    return wantx ? px : py;
}

}  // namespace

// Curve points per segment: two at thirds for a short arc, parameters kept 20
// units of arc inside both ends of a long one, at most 11.
TEST_F(SampledBeZq, SamplesBySegmentLength)
{
    struct Case {
        real radius;
        std::vector<real> t;  // expected parameters of the curve points
    } cases[] = {
        {100.f, {1.f / 3, 2.f / 3}},                            // length 157
        {636.6198f, {0.02f, 0.34f, 0.66f, 0.98f}},              // length 1000
        {3819.719f, {}},                                        // length 6000: 11 points
    };
    for (const Case &c : cases) {
        Outline be = quarterShape(c.radius);
        Zq z = convert(be);
        ASSERT_EQ(z.st, 0);
        real weg;
        integer one = 1;
        bezlen_(be.x.data(), be.y.data(), &one, &weg);
        const size_t ncurve = c.t.empty() ? 11 : c.t.size();
        ASSERT_EQ((size_t)z.n, ncurve + 4) << c.radius;
        EXPECT_EQ(z.out.k[0], 12);
        EXPECT_EQ(z.out.x[0], c.radius);
        for (size_t i = 0; i < ncurve; ++i) EXPECT_EQ(z.out.k[1 + i], 14);
        if (c.t.empty()) {
            // r = 20 / 6000 and d = (1 - 2r) / 10: the parameters r .. r + 9d, 1 - r.
            const real r = 20.f / weg, d = (1.f - 2.f * r) / 10.f;
            for (size_t i = 0; i < ncurve; ++i) {
                real t = i + 1 < ncurve ? r + i * d : 1.f - r;
                EXPECT_NEAR(z.out.x[1 + i], at(be, 1, t, true), 0.05f) << i;
                EXPECT_NEAR(z.out.y[1 + i], at(be, 1, t, false), 0.05f) << i;
            }
        } else {
            for (size_t i = 0; i < ncurve; ++i) {
                EXPECT_NEAR(z.out.x[1 + i], at(be, 1, c.t[i], true), 0.05f) << c.radius << " " << i;
                EXPECT_NEAR(z.out.y[1 + i], at(be, 1, c.t[i], false), 0.05f) << c.radius << " " << i;
            }
        }
        // The arc's end meets the line at a right angle: a corner; so do
        // the origin and the closing point.
        const std::vector<shortint> tail = {13, 13, 13};
        EXPECT_EQ(std::vector<shortint>(z.out.k.end() - 3, z.out.k.end()), tail) << c.radius;
        EXPECT_EQ(z.out.x.back(), c.radius);
        EXPECT_EQ(z.out.y.back(), 0.f);
    }
}

// Anchor labels: smooth between two cubic segments 14, between a line and a
// cubic segment 15, a bend above 0.17 rad 13; lines only give corners.
TEST_F(SampledBeZq, AnchorLabels)
{
    // A circle of four arcs: every anchor and the closing point smooth.
    Outline circle;
    becircle(circle, 0, 0, 100);
    Zq zc = convert(circle);
    ASSERT_EQ(zc.st, 0);
    EXPECT_EQ(zc.out.k, (std::vector<shortint>{12, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14}));

    // Line, two arcs, line, line: 15 where a line meets an arc.
    Outline stadium;
    stadium.add(12, 0, 0);
    stadium.add(13, 100, 0);
    quarter(stadium, 100, 100, 100, -90);
    quarter(stadium, 100, 100, 100, 0);
    stadium.add(13, 0, 200);
    stadium.add(13, 0, 0);
    Zq zs = convert(stadium);
    ASSERT_EQ(zs.st, 0);
    EXPECT_EQ(zs.out.k, (std::vector<shortint>{12, 15, 14, 14, 14, 14, 14, 15, 13, 13}));

    // Two cubic segments meeting at (300, 0) with a kink of delta radians.
    struct Kink {
        double delta;
        shortint label;
    } kinks[] = {{0.15, 14}, {0.2, 13}, {0.5, 13}};
    for (const Kink &kc : kinks) {
        Outline o;
        o.add(12, 0, 0);
        o.add(14, 100, 100);
        o.add(14, 200, 100);
        o.add(13, 300, 0);
        const double a = -0.7853981633974483 + kc.delta;
        o.add(14, (real)(300 + 70 * std::cos(a)), (real)(70 * std::sin(a)));
        o.add(14, 450, -150);
        o.add(13, 500, -200);
        o.add(13, 0, -200);
        o.add(13, 0, 0);
        Zq z = convert(o);
        ASSERT_EQ(z.st, 0);
        integer j = 0;
        while (j < z.n && !(z.out.x[j] == 300.f && z.out.y[j] == 0.f)) ++j;
        ASSERT_LT(j, z.n) << kc.delta;
        EXPECT_EQ(z.out.k[j], kc.label) << kc.delta;
    }

    Outline sq;
    square(sq, 0, 0, 100);
    Zq zq = convert(sq);
    ASSERT_EQ(zq.st, 0);
    EXPECT_EQ(zq.out.k, (std::vector<shortint>{12, 13, 13, 13, 13}));
    EXPECT_EQ(zq.out.x, sq.x);
    EXPECT_EQ(zq.out.y, sq.y);

    // A contour of one point stays a single start point.
    Outline one;
    one.add(12, 5, 6);
    Zq z1 = convert(one);
    ASSERT_EQ(z1.st, 0);
    EXPECT_EQ(z1.out.k, (std::vector<shortint>{12}));
}

// A full ZQ array gives 17; specbezq2_ rebuilds the header for the ZQ outline
// and puts its point count into head[7], or gives 17 when the header is full.
TEST_F(SampledBeZq, CapacityAndHeader)
{
    Zq small = convert(quarterShape(100), 5);
    EXPECT_EQ(small.st, 17);
    EXPECT_EQ(small.n, 5);
    Zq exact = convert(quarterShape(100), 6);
    EXPECT_EQ(exact.st, 0);
    EXPECT_EQ(exact.n, 6);

    Outline be;
    becircle(be, 0, 0, 100);
    square(be, 300, 0, 100);
    integer hs;
    std::vector<shortint> kh = zqHeader(be, &hs);
    std::vector<shortint> kn(100);
    std::vector<real> xn(100), yn(100), head(17, 0.f);
    integer lk = 6000, cap = 100, st = -1;
    real fact = 0.f;
    specbezq2_(head.data(), kh.data(), &lk, &fact, be.k.data(), be.x.data(), be.y.data(), kn.data(),
               xn.data(), yn.data(), &cap, &st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(fact, 1.f);
    EXPECT_EQ(head[7], 18.f);
    EXPECT_EQ(2048 * kh[0] + kh[1], 14);  // two contours
    integer ic = 2, idreh, ilage, a, e;
    zq4poi_(kh.data(), &ic, &idreh, &ilage, &a, &e, &st);
    EXPECT_EQ(a, 14);
    EXPECT_EQ(e, 18);

    std::vector<shortint> kh2 = zqHeader(be, &hs);
    integer lk2 = 8;  // room for one contour
    head[7] = -1.f;
    specbezq2_(head.data(), kh2.data(), &lk2, &fact, be.k.data(), be.x.data(), be.y.data(),
               kn.data(), xn.data(), yn.data(), &cap, &st);
    EXPECT_EQ(st, 17);
    EXPECT_EQ(head[7], -1.f);
    cap = 10;
    specbezq2_(head.data(), kh.data(), &lk, &fact, be.k.data(), be.x.data(), be.y.data(), kn.data(),
               xn.data(), yn.data(), &cap, &st);
    EXPECT_EQ(st, 17);
}

namespace {

// Number of curve points the rule gives a cubic segment of length weg.
integer rulePoints(real weg)
{
    if (!(weg > 0.f)) return 0;
    real anz = std::fmin(std::fmax(weg / 500.f, 2.f), 9.f);
    integer m = (integer)std::lround(anz);
    return 20.f / weg >= 0.1f ? m : m + 2;
}

}  // namespace

// Every FreeSerif glyph at body 15000 (the pipeline's size): contours and
// their order kept, each closed with labels 12 to 15, every anchor in place
// with the rule's number of curve points behind it, each curve point on its
// cubic segment and the ZQ curve as drawn near it, segment by segment.
TEST_F(SampledBeZq, FreeSerifGlyphs)
{
    std::vector<velmotest::FontGlyph> all = velmotest::freeSerifGlyphs();
    ASSERT_GT(all.size(), 4000u);
    int converted = 0, segments = 0, over1 = 0;
    double worstOn = 0, worstCurve = 0;
    uint32_t onGid = 0, curveGid = 0;
    for (size_t gi = 0; gi < all.size(); gi += velmotest::sweepStep()) {
        const velmotest::FontGlyph &g = all[gi];
        if (g.k.empty()) continue;
        Outline be;
        for (size_t i = 0; i < g.k.size(); ++i) be.add(g.k[i], g.x[i] * 15.f, g.y[i] * 15.f);
        const Outline orig = be;
        Zq z = convertInPlace(be);
        ASSERT_EQ(z.st, 0) << g.gid;
        ++converted;
        for (integer i = 0; i < z.n; ++i) {
            ASSERT_GE(z.out.k[i], 12) << g.gid;
            ASSERT_LE(z.out.k[i], 15) << g.gid;
        }
        ZqSampler zs(z.out.k.data(), z.out.x.data(), z.out.y.data(), z.n);
        ASSERT_NE(zs.d, nullptr) << g.gid;
        integer j = 0, ja = 0;  // ZQ point at the BE point i, start of its contour
        for (integer i = 0; i < orig.n(); ++i) {
            ASSERT_LT(j, z.n) << g.gid;
            ASSERT_EQ(z.out.x[j], orig.x[i]) << g.gid << " " << i;
            ASSERT_EQ(z.out.y[j], orig.y[i]) << g.gid << " " << i;
            if (orig.k[i] == 12) {
                ASSERT_EQ(z.out.k[j], 12) << g.gid;
                ja = j;
            }
            if (i + 1 >= orig.n() || orig.k[i + 1] == 12) {
                // The closing point (or a single start point) ends the contour.
                EXPECT_TRUE(j + 1 == z.n || z.out.k[j + 1] == 12) << g.gid;
                EXPECT_EQ(z.out.x[j], z.out.x[ja]) << g.gid;
                ++j;
                continue;
            }
            const bool cubic = orig.k[i + 1] == 14 && i + 3 < orig.n() && orig.k[i + 2] == 14;
            integer samples = 0;
            ZqPoly bp;
            if (cubic) {
                real weg;
                integer n1 = i + 1;
                bezlen_(be.x.data(), be.y.data(), &n1, &weg);  // the cleaned segment
                samples = rulePoints(weg);
                for (int q = 0; q <= 64; ++q) {
                    double t = q / 64.0, u = 1 - t;
                    bp.emplace_back(u * u * u * orig.x[i] + 3 * u * u * t * orig.x[i + 1] +
                                        3 * u * t * t * orig.x[i + 2] + t * t * t * orig.x[i + 3],
                                    u * u * u * orig.y[i] + 3 * u * u * t * orig.y[i + 1] +
                                        3 * u * t * t * orig.y[i + 2] + t * t * t * orig.y[i + 3]);
                }
            } else {
                bp = {{orig.x[i], orig.y[i]}, {orig.x[i + 1], orig.y[i + 1]}};
            }
            ZqPoly on, drawn{{z.out.x[j], z.out.y[j]}};
            for (integer q = 1; q <= samples; ++q) on.emplace_back(z.out.x[j + q], z.out.y[j + q]);
            double d1 = zqOneWay(on, bp);
            if (d1 > worstOn) worstOn = d1, onGid = g.gid;
            if (g.gid % 3 == 0) {  // the drawn curve of every third glyph
                for (integer q = 0; q <= samples; ++q) zs.segment(drawn, j + q, 6);
                double d2 = std::fmax(zqOneWay(drawn, bp), zqOneWay(bp, drawn));
                ++segments;
                over1 += d2 > 15.0;
                if (d2 > worstCurve) worstCurve = d2, curveGid = g.gid;
            }
            j += 1 + samples;
            if (cubic) i += 2;
        }
        EXPECT_EQ(j, z.n) << g.gid;
    }
    std::printf("%d glyphs; curve points within %.3f (glyph %u) of the cubics at body 15000; "
                "the drawn curve within %.2f (glyph %u), %d of %d segments beyond 15\n",
                converted, worstOn, onGid, worstCurve, curveGid, over1, segments);
    EXPECT_LE(worstOn, 2.0);  // with the flattening of the cubics
    // One unit at body 1000 nearly everywhere, two at most.
    EXPECT_LE(over1 * 1000, segments);
    EXPECT_LE(worstCurve, 30.0);
}

namespace {

struct Contoured {
    integer st = -1;
    double area = 0;
    bool closed = true;
};

// The pipeline on one BE glyph at body 1000, outward d with round corners and
// overlap removal, through the conversion method given.
Contoured contourBe(const velmotest::FontGlyph &g, real d, integer method)
{
    Contoured r;
    const integer cap = 30000;
    std::vector<shortint> k(cap), kh(6002);
    std::vector<real> x(cap), y(cap);
    integer n = (integer)g.k.size();
    for (integer i = 0; i < n; ++i) k[i] = g.k[i] == 15 ? 13 : g.k[i], x[i] = g.x[i], y[i] = g.y[i];
    integer lk = (integer)kh.size(), st;
    fkhzq_(k.data(), x.data(), y.data(), &n, kh.data(), &lk, &st);
    real xmin, xmax, ymin, ymax;
    weite4_(k.data(), x.data(), &n, &xmin, &xmax);
    weite4_(k.data(), y.data(), &n, &ymin, &ymax);
    real head[17] = {0};
    head[7] = (real)n;
    head[8] = g.tw;
    head[9] = xmin;
    head[10] = xmax - xmin;
    head[11] = g.tw - xmax;
    head[12] = xmin, head[13] = xmax, head[14] = ymin, head[15] = ymax;
    real body = 1000.f, fx = 1.f, fy = 1.f;
    real contours[16] = {d, 0, 0, 0, 0, 0, d, 0, 0, 0, 0, 0, 1, 1, 0, 0};
    integer iecken = 0, skip = 0, keep = 0, ichg = 1, keepsb = 0;
    wincnbe_pc(head, kh.data(), &lk, k.data(), x.data(), y.data(), &body, &fx, &fy, contours, &iecken,
               &skip, &keep, &method, &ichg, &keepsb, &r.st);
    if (r.st != 0) return r;
    integer m = (integer)std::lround(head[7]);
    for (const Poly &p : flattenCubic(k.data(), x.data(), y.data(), m, 32)) {
        for (size_t i = 0; i + 1 < p.size(); ++i)
            r.area += 0.5 * (p[i].first * p[i + 1].second - p[i + 1].first * p[i].second);
        if (p.front() != p.back()) r.closed = false;
    }
    r.area = std::fabs(r.area);
    return r;
}

}  // namespace

// The contouring pipeline with the sampled conversion: every 20th FreeSerif
// glyph offset outward by 20 gives closed contours whose area is within 2 % of
// the standard conversion's result for at least 95 % of the sample. The
// sample runs in four shards (every 80th glyph from 0, 20, 40 and 60), each
// held to the bounds, so that they run side by side.
namespace {
class SampledBeZqShard : public SampledBeZq, public ::testing::WithParamInterface<int> {};
}  // namespace
constexpr int method99Shards = 4;

TEST_P(SampledBeZqShard, ContouringThroughMethod99)
{
    const size_t step = 20;
    std::vector<velmotest::FontGlyph> all = velmotest::freeSerifGlyphs();
    ASSERT_GT(all.size(), 4000u);
    int tried = 0, failed = 0, within = 0;
    std::string off;
    for (size_t gi = step * (size_t)GetParam(); gi < all.size(); gi += step * method99Shards) {
        const velmotest::FontGlyph &g = all[gi];
        if (g.k.size() < 4) continue;
        ++tried;
        Contoured s = contourBe(g, 20.f, 99);
        zqkern_reset();
        zqcontour_reset();
        Contoured b = contourBe(g, 20.f, 1);
        if (s.st != 0 || b.st != 0) {
            failed += s.st != 0;
            off += " " + std::to_string(g.gid) + "(" + std::to_string(s.st) + "/" +
                   std::to_string(b.st) + ")";
            continue;
        }
        EXPECT_TRUE(s.closed) << g.gid;
        bool ok = std::fabs(s.area - b.area) <= 0.02 * b.area;
        within += ok;
        if (!ok) off += " " + std::to_string(g.gid);
    }
    std::printf("method 99, shard %d: %d glyphs, %d failed, %d within 2 %% of method 1; off:%s\n", GetParam(),
                tried, failed, within, off.c_str());
    EXPECT_GT(tried, 40);
    EXPECT_LE(failed, tried / 20);
    EXPECT_GE(within, (tried - failed) * 95 / 100) << off;
}

INSTANTIATE_TEST_SUITE_P(Shards, SampledBeZqShard, ::testing::Range(0, method99Shards));

} // namespace test_specbezq
} // namespace
