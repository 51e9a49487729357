// Offset of single ZQ contours: the point shift, inside, round and sharp
// joins, spike clipping, the size test before an offset into a contour and
// the clean-up after a pass; on real glyphs the offset points are checked
// against the flattened TrueType outline.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "flatten.h"
#include "outlinefonts.h"
#include "zqcontour.h"
#include "zqoutline.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_contouroffset {

namespace {

class ContourOffset : public ::testing::Test {
protected:
    void SetUp() override
    {
        zqkern_reset();
        zqcontour_reset();
    }
};

// An outline with room and the tangent arrays, offset contour by contour.
struct Work {
    Outline o;
    integer cap = 400, n = 0, koend = 0;
    std::vector<real> c, s, g, c0, s0, ds;
    integer offset(real p1, real p2, integer iekpar, real faktt = 1.f, real p4 = 1.f,
                   integer koanf = 1, integer koe = 0)
    {
        n = o.n();
        o.k.resize(cap), o.x.resize(cap), o.y.resize(cap);
        for (auto *v : {&c, &s, &g, &c0, &s0, &ds}) v->assign(cap, 0.f);
        kopar_.p1 = p1, kopar_.p2 = p2, kopar_.p4 = p4, kopar_.iekpar = iekpar;
        koend = koe ? koe : n;
        real dreh;
        integer st;
        drsinn_(o.k.data(), o.x.data(), o.y.data(), &koanf, &koend, &dreh, &st);
        xykonh10014_(&cap, &n, o.k.data(), o.x.data(), o.y.data(), ds.data(), c0.data(), s0.data(),
                     c.data(), s.data(), g.data(), &koanf, &koend, &dreh, &faktt, &st);
        return st;
    }
};

real dist(real x0, real y0, real x1, real y1) { return std::hypot(x1 - x0, y1 - y0); }

}  // namespace

TEST_F(ContourOffset, ShiftRule)
{
    struct Case {
        real c, s, p1, p2, delt, dx, dy;
    } cases[] = {
        {1, 0, 30, 30, 1, 0, 30},            // plain normal offset
        {0, 1, 100, 50, 1, -100, 0},         // a vertical edge moves by p1
        {1, 0, 100, 50, -1, 0, -50},         // a horizontal edge by p2
        {0.70710678f, 0.70710678f, 100, 50, 1, -84.0896f, 42.0448f},  // square roots at 45 degrees
        {0.70710678f, 0.70710678f, 100, 100, 1, -70.7107f, 70.7107f},
    };
    for (const Case &k : cases) {
        real x = 0, y = 0, c = k.c, s = k.s, p1 = k.p1, p2 = k.p2, d = k.delt;
        xyshift_(&x, &y, &c, &s, &p1, &p2, &d);
        EXPECT_NEAR(x, k.dx, 1e-3);
        EXPECT_NEAR(y, k.dy, 1e-3);
    }
}

TEST_F(ContourOffset, RoundedSquare)
{
    Work w;
    square(w.o, 0, 0, 1000);
    ASSERT_EQ(w.offset(100, 100, 0), 0);
    EXPECT_EQ(kopar_.iekpar, 0);
    // Every corner: the moved point and 4 more on the arc (4 pieces of 22.5 degrees).
    ASSERT_EQ(w.n, 21);
    EXPECT_EQ(w.koend, 21);
    const real cx[4] = {0, 1000, 1000, 0}, cy[4] = {0, 0, 1000, 1000};
    for (int c = 0; c < 4; ++c)
        for (int j = 0; j < 5; ++j) {
            int i = 5 * c + j;
            EXPECT_NEAR(dist(w.o.x[i], w.o.y[i], cx[c], cy[c]), 100, 1e-2) << i;
        }
    EXPECT_EQ(w.o.k[0], 12);
    EXPECT_EQ(w.o.k[4], 15);   // the last arc point before a straight edge
    EXPECT_EQ(w.o.k[5], 15);   // the first one after a straight edge
    EXPECT_EQ(w.o.k[6], 14);
    EXPECT_EQ(w.o.k[20], 15);  // the start's kind goes to the closing point
    EXPECT_EQ(w.o.x[20], w.o.x[0]);
    EXPECT_EQ(w.o.y[20], w.o.y[0]);
    // The arc points step by 22.5 degrees around the corner (0, 0), turning left.
    EXPECT_NEAR(std::remainder(std::atan2(w.o.y[1], w.o.x[1]) - std::atan2(w.o.y[0], w.o.x[0]), 2 * M_PI),
                0.3927, 1e-3);
}

TEST_F(ContourOffset, SmallDistancesGiveSharpCorners)
{
    Work w;
    square(w.o, 0, 0, 1000);
    ASSERT_EQ(w.offset(50, 50, 0), 0);
    EXPECT_EQ(kopar_.iekpar, 0);  // set back after the call
    ASSERT_EQ(w.n, 5);
    const real ex[5] = {-50, 1050, 1050, -50, -50}, ey[5] = {-50, -50, 1050, 1050, -50};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(w.o.x[i], ex[i], 1e-3);
        EXPECT_NEAR(w.o.y[i], ey[i], 1e-3);
    }
    // A right-angled mitre lies sqrt(2) p1 from the corner.
    EXPECT_NEAR(dist(w.o.x[1], w.o.y[1], 1000, 0), 50 * std::sqrt(2.f), 1e-2);
}

TEST_F(ContourOffset, HoleShrinksWithDoubledCorners)
{
    Work w;
    square(w.o, 0, 0, 1000, false);  // a hole, clockwise
    ASSERT_EQ(w.offset(100, 100, 0, -1.f), 0);
    ASSERT_EQ(w.n, 9);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(w.o.k[2 * c + 1], 1013) << c;
    // The corner (0, 0): on the incoming edge's offset line y = 100, then the
    // inserted point on the outgoing edge's line x = 100; the edges cross.
    EXPECT_NEAR(w.o.x[0], 0, 1e-3);
    EXPECT_NEAR(w.o.y[0], 100, 1e-3);
    EXPECT_NEAR(w.o.x[1], 100, 1e-3);
    EXPECT_NEAR(w.o.y[1], 0, 1e-3);
}

TEST_F(ContourOffset, DifferentDistances)
{
    Work w;
    square(w.o, 0, 0, 1000);
    ASSERT_EQ(w.offset(100, 50, 1), 0);
    ASSERT_EQ(w.n, 5);
    EXPECT_NEAR(w.o.x[0], -100, 1e-3);  // vertical edges by 100
    EXPECT_NEAR(w.o.y[0], -50, 1e-3);   // horizontal ones by 50
    EXPECT_NEAR(w.o.x[2], 1100, 1e-3);
    EXPECT_NEAR(w.o.y[2], 1050, 1e-3);
}

TEST_F(ContourOffset, ShallowTurnOnePoint)
{
    // A turn of 20 degrees at a rounded join inserts one point only.
    Work w;
    real a = 20.f * 3.14159265f / 180.f;
    w.o.add(12, 0, 0);
    w.o.add(13, 1000, 0);
    w.o.add(13, 1000 + 1000 * std::cos(a), 1000 * std::sin(a));
    w.o.add(13, 0, 2000);
    w.o.add(13, 0, 0);
    ASSERT_EQ(w.offset(100, 100, 0), 0);
    // The 20-degree corner gives its moved point and one more, both on the arc.
    int near = 0;
    for (integer i = 0; i < w.n - 1; ++i) near += std::fabs(dist(w.o.x[i], w.o.y[i], 1000, 0) - 100) < 1e-2;
    EXPECT_EQ(near, 2);
}

TEST_F(ContourOffset, CutModeClipsSharpSpikes)
{
    // A 30-degree spike at (2000, 0) is clipped in mode 2, not in mode 1; a
    // 60-degree corner is never clipped.
    auto spike = [](Outline &o, real deg) {
        real a = deg * 3.14159265f / 180.f;
        o.add(12, 0, 0);
        o.add(13, 2000, 0);
        o.add(13, 2000 - 1000 * std::cos(a), 1000 * std::sin(a));
        o.add(13, 0, 1000);
        o.add(13, 0, 0);
    };
    Work sharp, cut, sixty;
    spike(sharp.o, 30);
    spike(cut.o, 30);
    spike(sixty.o, 60);
    ASSERT_EQ(sharp.offset(50, 50, 1), 0);
    ASSERT_EQ(cut.offset(50, 50, 2), 0);
    ASSERT_EQ(sixty.offset(50, 50, 2), 0);
    EXPECT_EQ(cut.n, sharp.n + 1);
    EXPECT_EQ(sixty.n, 5);
    // The clipping line crosses the corner-to-mitre line max(bv, bh) = 50
    // from the corner; the incoming edge is horizontal, so it is vertical.
    real mx = sharp.o.x[1], my = sharp.o.y[1];
    real d = dist(mx, my, 2000, 0), hx = 2000 + 50 * (mx - 2000) / d;
    EXPECT_NEAR(cut.o.x[1], hx, 0.01f);
    EXPECT_NEAR(cut.o.x[2], hx, 0.01f);
    EXPECT_LT(cut.o.x[1], mx);
    EXPECT_EQ(cut.o.k[2], 13);
}

TEST_F(ContourOffset, ParallelEdgesAndOneDistanceZero)
{
    // A corner point on a straight edge: the offset lines are parallel, the
    // corner becomes two points.
    Work w;
    w.o.add(12, 0, 0);
    w.o.add(13, 500, 0);
    w.o.add(13, 1000, 0);
    w.o.add(13, 1000, 1000);
    w.o.add(13, 0, 1000);
    w.o.add(13, 0, 0);
    ASSERT_EQ(w.offset(50, 50, 1), 0);
    EXPECT_EQ(w.n, 7);
    EXPECT_EQ(w.o.k[2], 13);
    EXPECT_NEAR(w.o.y[1], -50, 1e-3);
    EXPECT_NEAR(w.o.y[2], -50, 1e-3);
    // With p2 = 0 a mitre is used everywhere.
    Work z;
    square(z.o, 0, 0, 1000);
    ASSERT_EQ(z.offset(50, 0, 1), 0);
    EXPECT_EQ(z.n, 5);
    EXPECT_NEAR(z.o.x[0], -50, 1e-3);
    EXPECT_NEAR(z.o.y[0], 0, 1e-3);
}

TEST_F(ContourOffset, FullArraysGiveStatusOne)
{
    Work w;
    square(w.o, 0, 0, 1000);
    w.cap = 6;  // room for the square, not for the points of a rounded join
    EXPECT_EQ(w.offset(100, 100, 0), 1);
    EXPECT_EQ(kopar_.iekpar, 0);
}

TEST_F(ContourOffset, ClippingDirection)
{
    struct Case {
        real c1, s1, c2, s2, ci, si;
    } cases[] = {
        {1, 0, 0, 1, 0, 1},     // incoming horizontal
        {0, 1, -1, 0, -1, 0},   // incoming vertical
        {0.6f, 0.8f, 1, 0, 0, 1},    // outgoing horizontal
        {0.6f, -0.8f, -0.8f, -0.6f, -0.14142f, -0.98995f},  // the mean direction
        {0.6f, -0.8f, -0.6f, -0.8f, 0, -1},                 // the mean snapped to an axis
    };
    for (const Case &k : cases) {
        real c1 = k.c1, s1 = k.s1, c2 = k.c2, s2 = k.s2, ci, si;
        ekabsg_(&c1, &s1, &c2, &s2, &ci, &si);
        EXPECT_NEAR(ci, k.ci, 2e-2);
        EXPECT_NEAR(si, k.si, 2e-2);
    }
}

TEST_F(ContourOffset, TooSmallForAnOffsetInside)
{
    Outline o;
    square(o, 0, 0, 50);
    square(o, 200, 0, 60);
    integer n = o.n(), a = 1, e = 5, num = 1;
    std::vector<real> c(n), s(n), g(n);
    kopar_.p1 = kopar_.p2 = 25;
    nekon_(&n, o.k.data(), o.x.data(), o.y.data(), c.data(), s.data(), g.data(), &a, &e, &num);
    EXPECT_EQ(e, 0);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(o.x[0], 200);
    a = 1, e = 5;
    nekon_(&n, o.k.data(), o.x.data(), o.y.data(), c.data(), s.data(), g.data(), &a, &e, &num);
    EXPECT_EQ(e, 5);
}

namespace {

integer cleanup(Outline &o, real tareax = 2000.f)
{
    kopar_.tetx = 5.f;
    kopar_.tareax = tareax;
    integer n = o.n(), komax = 100, cap = n;
    std::vector<integer> nk(komax);
    std::vector<real> xx(cap), yy(cap), c(cap), s(cap), g(cap);
    std::vector<shortint> kk(cap);
    impk3_(&n, o.k.data(), o.x.data(), o.y.data(), &cap, xx.data(), yy.data(), kk.data(), c.data(),
           s.data(), g.data(), &komax, nk.data());
    return n;
}

}  // namespace

TEST_F(ContourOffset, CleanUpAfterAPass)
{
    // Middle points of the edges go; a point 5 units before the next one
    // stays (the corner behind it, now within 5 of its neighbours' chord, goes).
    Outline o;
    for (auto p : std::vector<std::pair<real, real>>{{0, 0}, {500, 0}, {1000, 0}, {1000, 995}, {1000, 1000}, {500, 1000}, {0, 1000}, {0, 0}})
        o.add(o.n() ? 13 : 12, p.first, p.second);
    EXPECT_EQ(cleanup(o), 5);
    EXPECT_EQ(o.x[1], 1000);
    EXPECT_EQ(o.y[2], 995);

    // 4 units off the line between its neighbours: deleted; 6 units: kept.
    for (real off : {4.f, 6.f}) {
        Outline p;
        for (auto q : std::vector<std::pair<real, real>>{{0, 0}, {500, off}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}})
            p.add(p.n() ? 13 : 12, q.first, q.second);
        EXPECT_EQ(cleanup(p), off < 5 ? 5 : 6) << off;
    }
    // Next to a curve point nothing is deleted; a tangent point between
    // lines becomes a corner, one beside a curve stays.
    Outline q;
    q.add(12, 0, 0);
    q.add(15, 500, 0);
    q.add(13, 1000, 0);
    q.add(15, 1000, 500);
    q.add(14, 1000, 800);
    q.add(13, 1000, 1000);
    q.add(13, 0, 1000);
    q.add(13, 0, 0);
    integer n = cleanup(q);
    EXPECT_EQ(n, 7);  // (500, 0) went after becoming a corner
    EXPECT_EQ(q.k[2], 15);

    // Small contours: area 1500 goes, with the small-offset limit of 100 it stays.
    Outline r;
    square(r, 0, 0, 1000);
    r.add(12, 2000, 0);
    r.add(13, 2050, 0);
    r.add(13, 2050, 30);
    r.add(13, 2000, 30);
    r.add(13, 2000, 0);
    Outline r2 = r;
    EXPECT_EQ(cleanup(r), 5);
    EXPECT_EQ(cleanup(r2, 100.f), 10);
    // An open contour is never deleted and gives status 1.
    Outline open;
    open.add(12, 0, 0);
    open.add(13, 10, 0);
    open.add(13, 10, 10);
    integer n3 = open.n(), st;
    kopar_.tareax = 2000.f;
    areax_(open.k.data(), open.x.data(), open.y.data(), &n3, &st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(n3, 3);
}

namespace {

// Flattened TrueType contours (16 steps a quadratic) as segment lists.
struct Seg {
    double x0, y0, x1, y1;
};
std::vector<std::vector<Seg>> flatten(const velmotest::FontGlyph &g)
{
    std::vector<std::vector<Seg>> out;
    for (const Poly &p : flattenQuadratic(g, 16)) {
        if (p.size() < 2) continue;
        out.emplace_back();
        for (size_t i = 0; i + 1 < p.size(); ++i)
            out.back().push_back({p[i].first, p[i].second, p[i + 1].first, p[i + 1].second});
    }
    return out;
}

double segdist(const Seg &s, double px, double py)
{
    double dx = s.x1 - s.x0, dy = s.y1 - s.y0, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((px - s.x0) * dx + (py - s.y0) * dy) / l2 : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return std::hypot(s.x0 + t * dx - px, s.y0 + t * dy - py);
}

}  // namespace

TEST_F(ContourOffset, DejaVuOffsetPointsLieAtTheDistance)
{
    // Every 20th simple glyph, ZQ form, each contour offset by 100 units with
    // round joins: every offset point lies at most 100 + 3 units from the
    // flattened TrueType contour it came from, and all but the points of the
    // loops at inner corners and narrow curves (removed later) at least 100 - 3.
    std::vector<velmotest::FontGlyph> all = velmotest::dejaVuSimpleGlyphs();
    ASSERT_GT(all.size(), 1000u);
    long points = 0, near = 0, glyphs = 0;
    for (size_t gi = 0; gi < all.size(); gi += 20) {
        Work w;
        w.cap = 30000;
        w.o.k.resize(w.cap), w.o.x.resize(w.cap), w.o.y.resize(w.cap);
        int32_t n = 0;
        if (!velmotest::zqFromQuadratic(all[gi], w.o.k, w.o.x, w.o.y, &n) || n < 4) continue;
        std::vector<std::vector<Seg>> flat = flatten(all[gi]);
        std::vector<shortint> khead(2000);
        integer lk = 2000, st;
        fkhzq_(w.o.k.data(), w.o.x.data(), w.o.y.data(), &n, khead.data(), &lk, &st);
        integer nc = (2048 * khead[0] + khead[1] - 2) / 6;
        if (st != 0 || nc != (integer)flat.size()) continue;
        ++glyphs;
        std::vector<integer> starts;
        for (integer i = 0; i < n; ++i)
            if (w.o.k[i] == 12) starts.push_back(i + 1);
        // Offset from the last contour back, so earlier starts stay valid.
        w.o.k.resize(n), w.o.x.resize(n), w.o.y.resize(n);
        for (integer ci = nc; ci >= 1; --ci) {
            integer a = starts[ci - 1], e = ci < nc ? starts[ci] - 1 : n;
            Work one;
            one.cap = 30000;
            for (integer i = a; i <= e; ++i) one.o.add(w.o.k[i - 1], w.o.x[i - 1], w.o.y[i - 1]);
            if (one.o.n() < 4) continue;
            ASSERT_EQ(one.offset(100, 100, 0), 0) << all[gi].gid;
            for (integer i = 0; i < one.n; ++i) {
                ASSERT_TRUE(std::isfinite(one.o.x[i]) && std::isfinite(one.o.y[i]));
                double dmin = 1e9;
                for (const Seg &s : flat[ci - 1]) dmin = std::min(dmin, segdist(s, one.o.x[i], one.o.y[i]));
                EXPECT_LE(dmin, 103) << all[gi].gid << " contour " << ci << " point " << i;
                ++points;
                near += dmin >= 97;
            }
        }
    }
    EXPECT_GT(glyphs, 100);
    EXPECT_GT(near, points * 8 / 10) << near << " of " << points;
}

} // namespace test_contouroffset
} // namespace
