// BE to ZQ keeping every anchor, explicit QQ to BE one segment for one, and
// the mapping of an edited BE outline back onto its QQ source.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "backtoqq.h"
#include "conic2bezier.h"
#include "outlinefonts.h"
#include "zqkern.h"
#include "zqoutline.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_qqbemap {

namespace {

struct Out {
    std::vector<shortint> k;
    std::vector<real> x, y;
    integer n = 0;
    explicit Out(size_t cap) : k(cap, -7), x(cap), y(cap) {}
};

Out nostpcor(Outline be, integer cap = 2000, integer *status = nullptr)
{
    integer hst;
    auto kh = zqHeader(be, &hst);
    EXPECT_EQ(hst, 0);
    Out zq(cap + 1);
    integer st;
    real fact = 1;
    betozqnostpcor_(kh.data(), &fact, be.k.data(), be.x.data(), be.y.data(), zq.k.data(),
                    zq.x.data(), zq.y.data(), &cap, &zq.n, &st);
    if (status)
        *status = st;
    else
        EXPECT_EQ(st, 0);
    return zq;
}

// Parameter of the point nearest to (px, py) on the cubic p0..p3.
double paramOf(const real *bx, const real *by, real px, real py, double *dist)
{
    double best = 1e30, bt = 0;
    for (int i = 0; i <= 20000; ++i) {
        double t = i / 20000.0, u = 1 - t;
        double x = u * u * u * bx[0] + 3 * u * u * t * bx[1] + 3 * u * t * t * bx[2] + t * t * t * bx[3];
        double y = u * u * u * by[0] + 3 * u * u * t * by[1] + 3 * u * t * t * by[2] + t * t * t * by[3];
        double d = std::hypot(x - px, y - py);
        if (d < best) {
            best = d;
            bt = t;
        }
    }
    *dist = best;
    return bt;
}

// Curve-point parameters of the output for the first cubic of the input.
std::vector<double> curveParams(const Out &zq, const real *bx, const real *by)
{
    std::vector<double> ts;
    for (integer i = 0; i < zq.n; ++i) {
        if (zq.k[i] != 14)
            continue;
        double d, t = paramOf(bx, by, zq.x[i], zq.y[i], &d);
        EXPECT_LT(d, 0.05);
        ts.push_back(t);
    }
    return ts;
}

void addAll(Outline &o, std::initializer_list<std::array<float, 3>> pts)
{
    for (auto &p : pts)
        o.add((shortint)p[0], p[1], p[2]);
}

}  // namespace

TEST(QqBeMap, QuarterCircleGivesTenDegreeSteps)
{
    zqkern_reset();
    const real c = 552.2847f;
    Outline be;
    addAll(be, {{12, 1000, 0}, {14, 1000, c}, {14, c, 1000}, {13, 0, 1000}, {13, 0, 0}, {13, 1000, 0}});
    Out zq = nostpcor(be);
    const real bx[4] = {1000, 1000, c, 0}, by[4] = {0, c, 1000, 1000};
    std::vector<double> ts = curveParams(zq, bx, by);
    ASSERT_GE(ts.size(), 10u);
    EXPECT_TRUE(std::is_sorted(ts.begin(), ts.end()));
    EXPECT_LE(ts.front(), 0.12 + 1e-3);
    EXPECT_GE(ts.back(), 0.88 - 1e-3);
    std::vector<double> gaps{ts.front(), 1 - ts.back()};
    for (size_t i = 1; i < ts.size(); ++i)
        gaps.push_back(ts[i] - ts[i - 1]);
    for (double g : gaps)
        EXPECT_LE(g, 1.0 / 9 + 1e-3);
    // eight points where the direction has turned by 10, 20, ... 80 degrees
    for (int ip = 1; ip <= 8; ++ip) {
        double want = (90 + 10 * ip) * M_PI / 180, lo = 0, hi = 1;
        for (int it = 0; it < 60; ++it) {
            double t = (lo + hi) / 2, u = 1 - t;
            double dx = 3 * (u * u * (bx[1] - bx[0]) + 2 * u * t * (bx[2] - bx[1]) + t * t * (bx[3] - bx[2]));
            double dy = 3 * (u * u * (by[1] - by[0]) + 2 * u * t * (by[2] - by[1]) + t * t * (by[3] - by[2]));
            (std::atan2(dy, dx) < want ? lo : hi) = t;
        }
        double t = (lo + hi) / 2;
        EXPECT_TRUE(std::any_of(ts.begin(), ts.end(), [&](double v) { return std::fabs(v - t) < 4e-3; }))
            << "no curve point at " << 10 * ip << " degrees (t " << t << ")";
    }
    // every anchor stays an outline point: start 12, the others 13
    EXPECT_EQ(zq.k[0], 12);
    EXPECT_EQ(zq.x[0], 1000);
    std::vector<std::pair<real, real>> corners;
    for (integer i = 0; i < zq.n; ++i)
        if (zq.k[i] == 13) corners.push_back({zq.x[i], zq.y[i]});
    std::vector<std::pair<real, real>> want{{0, 1000}, {0, 0}, {1000, 0}};
    EXPECT_EQ(corners, want);
}

TEST(QqBeMap, NearlyStraightSegmentAndSmoothAnchor)
{
    zqkern_reset();
    // a cubic turning by about 20 degrees: the point at 0.5 and the near-end points
    Outline be;
    addAll(be, {{12, 0, 0}, {14, 300, 50}, {14, 700, 50}, {13, 1000, 0}, {13, 500, -500}, {13, 0, 0}});
    Out zq = nostpcor(be);
    const real bx[4] = {0, 300, 700, 1000}, by[4] = {0, 50, 50, 0};
    std::vector<double> ts = curveParams(zq, bx, by);
    auto has = [&](double t) {
        return std::any_of(ts.begin(), ts.end(), [&](double v) { return std::fabs(v - t) < 1e-3; });
    };
    EXPECT_TRUE(has(0.5));
    EXPECT_TRUE(has(0.12));
    EXPECT_TRUE(has(0.88));
    // the gap filling walks on after each new parameter: 0.06 before 0.12, 0.31 and
    // 0.405 after it, 0.69 and 0.785 after 0.5, 0.94 after 0.88
    EXPECT_EQ(ts.size(), 9u);

    // a smooth anchor between two quarter circles (no inflection) stays a corner
    const real c = 552.2847f;
    Outline half;
    addAll(half, {{12, 1000, 0}, {14, 1000, c}, {14, c, 1000}, {15, 0, 1000}, {14, -c, 1000},
                  {14, -1000, c}, {13, -1000, 0}, {13, 1000, 0}});
    Out z2 = nostpcor(half);
    bool found = false;
    for (integer i = 0; i < z2.n; ++i)
        if (z2.x[i] == 0 && z2.y[i] == 1000) {
            found = true;
            EXPECT_EQ(z2.k[i], 13);
        }
    EXPECT_TRUE(found);
}

TEST(QqBeMap, DroppedAndDegenerateContoursAndCapacity)
{
    zqkern_reset();
    // a four-point contour of zero area is dropped, the square after it kept
    Outline be;
    addAll(be, {{12, 0, 0}, {13, 100, 0}, {13, 200, 0}, {13, 0, 0}});
    square(be, 0, 0, 100);
    Out zq = nostpcor(be);
    ASSERT_EQ(zq.n, 5);
    EXPECT_EQ(zq.k[0], 12);

    // a contour starting with a zero-length cubic starts at its end anchor
    Outline z;
    addAll(z, {{12, 0, 0}, {14, 10, 10}, {14, 20, 10}, {13, 0, 0}, {13, 100, 0}, {13, 100, 100},
               {13, 0, 0}});
    Out zz = nostpcor(z);
    ASSERT_GE(zz.n, 4);
    EXPECT_EQ(zz.k[0], 12);
    EXPECT_EQ(zz.x[0], 0);
    EXPECT_EQ(zz.y[0], 0);
    for (integer i = 0; i < zz.n; ++i)
        EXPECT_NE(zz.k[i], 14);

    // capacity: 17, nothing written beyond it
    const real c = 552.2847f;
    Outline q;
    addAll(q, {{12, 1000, 0}, {14, 1000, c}, {14, c, 1000}, {13, 0, 1000}, {13, 0, 0}, {13, 1000, 0}});
    integer st;
    Out small = nostpcor(q, 6, &st);
    EXPECT_EQ(st, 17);
    EXPECT_LE(small.n, 6);
    EXPECT_EQ(small.k[6], -7);
}

TEST(QqBeMap, ExplicitQuadraticToCubicWithIndex)
{
    zqkern_reset();
    Outline qq;
    addAll(qq, {{12, 0, 0}, {14, 50, 100}, {13, 100, 0}, {14, 50, 0}, {13, 0, 0}});
    integer hst;
    auto kh = zqHeader(qq, &hst);
    Out be(20);
    std::vector<integer> idx(qq.k.size(), -1);
    integer cap = 20, st;
    qqtobe1_(kh.data(), qq.k.data(), qq.x.data(), qq.y.data(), be.k.data(), be.x.data(), be.y.data(),
             idx.data(), &cap, &be.n, &st);
    EXPECT_EQ(st, 0);
    ASSERT_EQ(be.n, 7);
    std::vector<shortint> labs(be.k.begin(), be.k.begin() + 7);
    EXPECT_EQ(labs, (std::vector<shortint>{12, 14, 14, 15, 14, 14, 15}));
    EXPECT_EQ(idx, (std::vector<integer>{1, 3, 4, 6, 7}));
    EXPECT_FLOAT_EQ(be.x[1], 33.333336f);
    EXPECT_FLOAT_EQ(be.y[1], 66.66667f);
    // the control point on the chord: both cubic controls at the chord's midpoint
    EXPECT_EQ(be.x[4], 50);
    EXPECT_EQ(be.x[5], 50);
    EXPECT_EQ(be.y[5], 0);

    // an implied midpoint or a contour starting on a control point: 1
    Outline imp;
    addAll(imp, {{12, 0, 0}, {14, 50, 100}, {14, 100, 100}, {13, 100, 0}, {13, 0, 0}});
    auto kh2 = zqHeader(imp, &hst);
    qqtobe1_(kh2.data(), imp.k.data(), imp.x.data(), imp.y.data(), be.k.data(), be.x.data(),
             be.y.data(), idx.data(), &cap, &be.n, &st);
    EXPECT_EQ(st, 1);
    Outline off;
    addAll(off, {{12, 0, 0}, {13, 100, 0}, {13, 100, 100}, {14, 0, 0}});
    auto kh3 = zqHeader(off, &hst);
    qqtobe1_(kh3.data(), off.k.data(), off.x.data(), off.y.data(), be.k.data(), be.x.data(),
             be.y.data(), idx.data(), &cap, &be.n, &st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(be.n, 0);
    // capacity
    integer three = 3;
    qqtobe1_(kh.data(), qq.k.data(), qq.x.data(), qq.y.data(), be.k.data(), be.x.data(), be.y.data(),
             idx.data(), &three, &be.n, &st);
    EXPECT_EQ(st, 17);
}

TEST(QqBeMap, LabelDrivenConversionAndClosure)
{
    Outline qq;
    addAll(qq, {{12, 0, 0}, {14, 50, 100}, {13, 100, 0}, {13, 0, 0}, {12, 500, 500}});
    Out be(20);
    EXPECT_EQ(conic2bezier_char(qq.k.data(), qq.x.data(), qq.y.data(), qq.n(), be.k.data(),
                                be.x.data(), be.y.data(), &be.n, 20), 0);
    ASSERT_EQ(be.n, 6);
    EXPECT_EQ(std::vector<shortint>(be.k.begin(), be.k.begin() + 6),
              (std::vector<shortint>{12, 14, 14, 13, 13, 12}));
    EXPECT_EQ(be.x[5], 500);  // a single-point contour stays that point
    // the output never passes its capacity
    Out tiny(4);
    EXPECT_EQ(conic2bezier_char(qq.k.data(), qq.x.data(), qq.y.data(), qq.n(), tiny.k.data(),
                                tiny.x.data(), tiny.y.data(), &tiny.n, 3), 17);
    EXPECT_LE(tiny.n, 3);
    EXPECT_EQ(tiny.k[3], -7);
    // a contour ending on a control point closes on its first point, reading nothing beyond
    std::vector<shortint> k{12, 13, 14};
    std::vector<real> x{0, 100, 50}, y{0, 0, 80};
    Out c(10);
    EXPECT_EQ(conic2bezier_char(k.data(), x.data(), y.data(), 3, c.k.data(), c.x.data(), c.y.data(),
                                &c.n, 10), 0);
    ASSERT_EQ(c.n, 5);
    EXPECT_EQ(c.x[4], 0);
    EXPECT_EQ(c.k[4], 13);

    real cx[3] = {0, 1, 0.001f}, cy[3] = {0, 1, 0};
    EXPECT_EQ(contour_is_closed(cx, cy, 0, 0), 1);
    EXPECT_EQ(contour_is_closed(cx, cy, 0, 2), 0);
    int32_t n = 3, st = -1, lk = 2;
    std::vector<shortint> ka{12, 14, 14};
    std::vector<real> xa{0, 10, 20, 0, 0, 0}, ya{0, 10, 0, 0, 0, 0};
    reinsertanchorfortran_(&n, ka.data(), xa.data(), ya.data(), &lk, &st);
    EXPECT_EQ(st, 2);
    EXPECT_EQ(n, 3);
}

namespace {

struct Qq {
    std::vector<shortint> k;
    std::vector<real> x, y;
    int32_t n = 0;
};

// An explicit QQ outline and the BE outline made from it.
bool explicitAndBe(const velmotest::FontGlyph &g, Qq &qq, Qq &be)
{
    qq.n = (int32_t)g.k.size();
    qq.k.assign(2 * qq.n + 2, 0);
    qq.x.assign(2 * qq.n + 2, 0);
    qq.y.assign(2 * qq.n + 2, 0);
    std::copy(g.k.begin(), g.k.end(), qq.k.begin());
    std::copy(g.x.begin(), g.x.end(), qq.x.begin());
    std::copy(g.y.begin(), g.y.end(), qq.y.begin());
    if (reinsertanchor(&qq.n, qq.k.data(), qq.x.data(), qq.y.data(), (int32_t)qq.k.size()))
        return false;
    const int32_t cap = 3 * qq.n;
    be.k.assign(cap, 0);
    be.x.assign(cap, 0);
    be.y.assign(cap, 0);
    return conic2bezier_char(qq.k.data(), qq.x.data(), qq.y.data(), qq.n, be.k.data(), be.x.data(),
                             be.y.data(), &be.n, cap) == 0;
}

int32_t back(Qq &newbe, Qq &oldqq, Qq &oldbe, Qq &out, int32_t cap = -1)
{
    if (cap < 0) cap = 2 * newbe.n + 2;
    out.k.assign(cap + 1, -7);
    out.x.assign(cap + 1, 0);
    out.y.assign(cap + 1, 0);
    return backtoqq(&newbe.n, newbe.k.data(), newbe.x.data(), newbe.y.data(), &oldqq.n, oldqq.k.data(),
                    oldqq.x.data(), oldqq.y.data(), &oldbe.n, oldbe.k.data(), oldbe.x.data(),
                    oldbe.y.data(), &out.n, out.k.data(), out.x.data(), out.y.data(), cap);
}

Qq fromOutline(const Outline &o)
{
    Qq q;
    q.k = o.k;
    q.x = o.x;
    q.y = o.y;
    q.n = o.n();
    return q;
}

}  // namespace

TEST(QqBeMap, DejaVuSansUnchangedMapsBackPointForPoint)
{
    auto glyphs = velmotest::dejaVuSimpleGlyphs();
    ASSERT_GT(glyphs.size(), 3000u);
    size_t done = 0;
    for (const auto &g : glyphs) {
        Qq qq, be, out;
        ASSERT_TRUE(explicitAndBe(g, qq, be)) << g.gid;
        ASSERT_EQ(back(be, qq, be, out), 0) << g.gid;
        ASSERT_EQ(out.n, qq.n) << g.gid;
        for (int32_t i = 0; i < qq.n; ++i) {
            ASSERT_EQ(out.k[i], qq.k[i]) << g.gid << " point " << i;
            ASSERT_EQ(out.x[i], qq.x[i]) << g.gid << " point " << i;
            ASSERT_EQ(out.y[i], qq.y[i]) << g.gid << " point " << i;
        }
        ++done;
    }
    EXPECT_EQ(done, glyphs.size());
}

TEST(QqBeMap, ReversedMovedAndChangedSegments)
{
    Outline o;
    addAll(o, {{12, 0, 0}, {14, 50, 100}, {13, 100, 0}, {13, 100, -50}, {14, 50, -80}, {13, 0, -50},
               {13, 0, 0}});
    Qq qq = fromOutline(o), be, out;
    be.k.assign(30, 0);
    be.x.assign(30, 0);
    be.y.assign(30, 0);
    ASSERT_EQ(conic2bezier_char(qq.k.data(), qq.x.data(), qq.y.data(), qq.n, be.k.data(), be.x.data(),
                                be.y.data(), &be.n, 30), 0);
    ASSERT_EQ(be.n, 9);

    // the whole contour reversed: the old quadratics reversed, no new fit
    Qq rev = be;
    std::reverse(rev.k.begin(), rev.k.begin() + rev.n);
    std::reverse(rev.x.begin(), rev.x.begin() + rev.n);
    std::reverse(rev.y.begin(), rev.y.begin() + rev.n);
    for (int32_t i = 0; i < rev.n; ++i)
        if (rev.k[i] == 12) rev.k[i] = 13;
    rev.k[0] = 12;
    ASSERT_EQ(back(rev, qq, be, out), 0);
    ASSERT_EQ(out.n, qq.n);
    for (int32_t i = 0; i < qq.n; ++i) {
        EXPECT_EQ(out.x[i], qq.x[qq.n - 1 - i]) << i;
        EXPECT_EQ(out.y[i], qq.y[qq.n - 1 - i]) << i;
        EXPECT_EQ(out.k[i], i == 0 ? 12 : qq.k[qq.n - 1 - i] == 14 ? 14 : 13) << i;
    }

    // moved by less than a unit: the old quadratic exactly
    Qq moved = be;
    for (int32_t i = 1; i <= 3; ++i) {
        moved.x[i] += 0.6f;
        moved.y[i] -= 0.4f;
    }
    moved.x[0] += 0.5f;
    moved.x[8] = moved.x[0];
    ASSERT_EQ(back(moved, qq, be, out), 0);
    ASSERT_EQ(out.n, qq.n);
    EXPECT_EQ(out.x[1], 50);
    EXPECT_EQ(out.y[1], 100);
    EXPECT_EQ(out.x[2], 100);

    // a changed cubic: the control point at the tangent intersection; an S-shaped one
    // at the chord's midpoint
    struct Case {
        real c1x, c1y, c2x, c2y, wantx, wanty;
    } cases[] = {{0, 50, 50, 100, 0, 100}, {30, 50, 70, -50, 50, 0}};
    for (const Case &c : cases) {
        Outline n;
        addAll(n, {{12, 0, 0}, {14, c.c1x, c.c1y}, {14, c.c2x, c.c2y}, {13, 100, 0}, {13, 0, 0}});
        if (c.wanty == 100) {
            n.x[3] = 100;
            n.y[3] = 100;
        }
        Qq nb = fromOutline(n);
        ASSERT_EQ(back(nb, qq, be, out), 0);
        ASSERT_EQ(out.n, 4);
        EXPECT_EQ(out.k[1], 14);
        EXPECT_NEAR(out.x[1], c.wantx, 1e-3);
        EXPECT_NEAR(out.y[1], c.wanty, 1e-3);
    }

    // a contour that passes within a unit of its start, or through it (a
    // union's contour touching itself there), stays one contour closed at
    // its own end (it was cut there into two, the rest a contour of its own)
    for (const real at : {0.5f, 0.f}) {
        Outline mid;
        addAll(mid, {{12, 0, 0}, {13, 100, 0}, {13, at, at}, {13, -100, 0}, {13, 0, -100}, {13, 0, 0}});
        Qq mb = fromOutline(mid);
        ASSERT_EQ(back(mb, qq, be, out), 0);
        ASSERT_EQ(out.n, 6) << at;
        EXPECT_EQ(out.k[0], 12);
        EXPECT_EQ(out.x[2], at);
        EXPECT_EQ(out.y[2], at);
        EXPECT_EQ(out.k[3], 13) << at;
        EXPECT_EQ(out.x[3], -100);
        EXPECT_EQ(out.k[5], 13);
        EXPECT_EQ(out.x[5], 0);
        EXPECT_EQ(out.y[5], 0);
    }

    // room for fewer points than the result: 17, nothing beyond it
    ASSERT_EQ(back(be, qq, be, out, 4), 17);
    EXPECT_EQ(out.n, 4);
    EXPECT_EQ(out.k[4], -7);

    // a BE contour cut short after a control point is not read past
    Outline cut;
    addAll(cut, {{12, 0, 0}, {13, 100, 0}, {14, 100, 50}, {13, 0, 0}});
    Qq cb = fromOutline(cut);
    ASSERT_EQ(back(cb, qq, be, out), 0);
    EXPECT_EQ(out.k[out.n - 1], 13);
    EXPECT_EQ(out.x[out.n - 1], 0);
}

// Before the mapping back, new cubics are split so that each piece's one
// quadratic lies within the tolerance; segments of the old BE outline and
// lines stay as they are, and a split that has no room leaves the outline.
TEST(QqBeMap, NewCubicsSplitForCloseQuadratics)
{
    Outline o;
    addAll(o, {{12, 0, 0}, {14, 50, 100}, {13, 100, 0}, {13, 100, -50}, {14, 50, -80}, {13, 0, -50},
               {13, 0, 0}});
    Qq qq = fromOutline(o), be;
    be.k.assign(30, 0), be.x.assign(30, 0), be.y.assign(30, 0);
    ASSERT_EQ(conic2bezier_char(qq.k.data(), qq.x.data(), qq.y.data(), qq.n, be.k.data(), be.x.data(),
                                be.y.data(), &be.n, 30), 0);
    // The old contour as it was, then a quarter circle of radius 1000 as one cubic.
    const real kq = 552.2847f;
    Outline n;
    for (int32_t i = 0; i < be.n; ++i) n.add(be.k[i], be.x[i], be.y[i]);
    addAll(n, {{12, 1000, 0}, {14, 1000, kq}, {14, kq, 1000}, {13, 0, 1000}, {13, 0, 0}, {13, 1000, 0}});
    const real cx[4] = {1000, 1000, kq, 0}, cy[4] = {0, kq, 1000, 1000};
    struct Case {
        float tol;
        int32_t room;
        int minPieces, maxPieces;
    } cases[] = {{0.25f, 200, 2, 16}, {1e-6f, 200, 16, 16}, {0.25f, 16, 1, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.tol) + " room " + std::to_string(c.room));
        Qq nb = fromOutline(n);
        nb.k.resize(c.room), nb.x.resize(c.room), nb.y.resize(c.room);
        ASSERT_EQ(besplitforqq(&nb.n, nb.k.data(), nb.x.data(), nb.y.data(), c.room, be.n, be.k.data(),
                               be.x.data(), be.y.data(), c.tol), 0);
        for (int32_t i = 0; i < be.n; ++i) {
            EXPECT_EQ(nb.k[i], be.k[i]) << i;
            EXPECT_EQ(nb.x[i], be.x[i]) << i;
            EXPECT_EQ(nb.y[i], be.y[i]) << i;
        }
        const int pieces = (nb.n - be.n - 3) / 3;
        EXPECT_GE(pieces, c.minPieces);
        EXPECT_LE(pieces, c.maxPieces);
        EXPECT_EQ(nb.n, be.n + 3 * pieces + 3);
        EXPECT_EQ(nb.x[nb.n - 3], 0.f);
        EXPECT_EQ(nb.y[nb.n - 3], 1000.f);
        if (c.maxPieces == 1 || c.tol < 0.1f) continue;
        // The quadratics backtoqq makes stay within the tolerance of the cubic.
        Qq out;
        ASSERT_EQ(back(nb, qq, be, out), 0);
        int32_t a = 0;
        while (a < out.n && !(out.k[a] == 12 && out.x[a] == 1000 && out.y[a] == 0)) ++a;
        ASSERT_LT(a, out.n);
        EXPECT_EQ(out.n - a, 2 * pieces + 3);
        for (int32_t i = a + 1; i < out.n && out.k[i] == 14; i += 2) {
            for (int q = 1; q < 8; ++q) {
                const double t = q / 8.0, u = 1 - t;
                const double px = u * u * out.x[i - 1] + 2 * u * t * out.x[i] + t * t * out.x[i + 1],
                             py = u * u * out.y[i - 1] + 2 * u * t * out.y[i] + t * t * out.y[i + 1];
                double d;
                paramOf(cx, cy, (real)px, (real)py, &d);
                EXPECT_LE(d, c.tol + 0.01) << i << " " << q;
            }
        }
    }
}

} // namespace test_qqbemap
} // namespace
