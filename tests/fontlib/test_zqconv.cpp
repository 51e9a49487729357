/*
 * Checks the conversions between outline forms, kept as parallel arrays of labels and coordinates:
 * cubic outlines to curve-point outlines and back, quadratics to cubics, and curve-point outlines
 * to conics, cubics and quadratics. Label 12 starts a contour, and its start point is repeated at
 * its end. Most conversions also need the contour table that header builds from the same points,
 * so it has to be rebuilt after the point count changes. Small constructed outlines pin down
 * labels, counts and status codes, while glyphs read from fixture files are converted, sampled
 * densely and compared by distance. Output arrays are sized before a call and cut to the reported
 * count afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "zqkern.h"
#include "zqoutline.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_zqconv {

namespace {

struct Pts : Outline {
    // Resizes the arrays, unlike the vector method of that name, because the converters write
    // through data() and need elements that exist. Points already added are kept and the new
    // places are zero. Take the point count before calling this, or the padding is counted too.
    void reserve(size_t n)
    {
        k.resize(n);
        x.resize(n);
        y.resize(n);
    }
};

std::vector<shortint> header(Pts &p)
{
    // The table is returned at its full 6000 entries, not trimmed to the part in use. A status
    // other than 0 marks the test as failed but does not stop it, so the caller still goes on with
    // the table.
    std::vector<shortint> kh(6000);
    integer lk = 6000, st, n = p.n();
    fkhzq_(p.k.data(), p.x.data(), p.y.data(), &n, kh.data(), &lk, &st);
    EXPECT_EQ(st, 0);
    return kh;
}

struct Glyph {
    std::string name;
    Pts pts;
};

// Reads one glyph per line: a name, a point count, then that many groups of label, x and y. A file
// that cannot be opened gives an empty vector and no error, so it is the callers' lower bounds on
// glyph counts that catch it.
std::vector<Glyph> readFixture(const char *file)
{
    std::vector<Glyph> out;
    std::ifstream in(std::string(VELMO_TEST_DATA) + "/outlines/" + file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream is(line);
        Glyph g;
        int n;
        is >> g.name >> n;
        for (int i = 0; i < n; ++i) {
            int l;
            float px, py;
            is >> l >> px >> py;
            g.pts.add((shortint)l, px, py);
        }
        out.push_back(g);
    }
    return out;
}

// Sample points of a BE outline (straight and cubic segments).
std::vector<std::pair<real, real>> sampleBe(const Pts &p, int steps)
{
    std::vector<std::pair<real, real>> s;
    integer n = p.n();
    // i is the start point of the next segment. The last point starts none, which is why the loop
    // stops one short; an outline of one point gives no samples.
    for (integer i = 0; i + 1 < n; ++i) {
        // The next point opens a new contour, so point i was the closing point of the old one and
        // no segment joins the two.
        if (p.k[i + 1] == 12) continue;
        // A cubic takes points i to i + 3. If fewer points are left, the branch for straight
        // segments is used instead, so nothing is read past the end.
        if (p.k[i + 1] == 14 && i + 3 < n) {
            // Both ends are included, which gives steps + 1 samples, and a join of two segments
            // therefore appears twice. The edge of length zero between the two copies is harmless
            // to hausdorffOneWay.
            for (int q = 0; q <= steps; ++q) {
                real t = (real)q / steps, u = 1 - t;
                real bx = u * u * u * p.x[i] + 3 * u * u * t * p.x[i + 1] + 3 * u * t * t * p.x[i + 2] +
                          t * t * t * p.x[i + 3];
                real by = u * u * u * p.y[i] + 3 * u * u * t * p.y[i + 1] + 3 * u * t * t * p.y[i + 2] +
                          t * t * t * p.y[i + 3];
                s.push_back({bx, by});
            }
            // Together with the loop's own increment this moves on by three, to the end point of
            // the cubic: from i = 0 the next segment starts at 3.
            i += 2;
        } else {
            for (int q = 0; q <= steps; ++q) {
                real t = (real)q / steps;
                s.push_back({p.x[i] + t * (p.x[i + 1] - p.x[i]), p.y[i] + t * (p.y[i + 1] - p.y[i])});
            }
        }
    }
    return s;
}

// Largest distance of the samples a from the polyline through the samples b
// (consecutive samples of one segment form its edges).
real hausdorffOneWay(const std::vector<std::pair<real, real>> &a,
                     const std::vector<std::pair<real, real>> &b)
{
    // Compares squared distances inside the loop and takes the root once per sample. The result is
    // one-way: a part of b that has no counterpart in a goes unnoticed, so callers measure in both
    // directions. With a empty the result is 0.
    real worst = 0;
    for (auto &p : a) {
        // If b offers no usable edge this start value remains and the distance becomes 1e15, which
        // breaks any bound the tests set.
        real best = 1e30f;
        for (size_t j = 0; j + 1 < b.size(); ++j) {
            real ax = b[j].first, ay = b[j].second, bx = b[j + 1].first, by = b[j + 1].second;
            real dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
            // The sample list does not mark where a contour ends, so a long jump is taken for the
            // gap between two contours. This means b must be sampled finely enough: with 16 steps
            // a straight segment of 6400 units still has edges of 400, and a longer one would be
            // left out.
            if (l2 > 400.f * 400.f) continue;  // not an edge of one segment
            // Position of the foot of the perpendicular along the edge, 0 at its start and 1 at
            // its end. The clamp below makes a foot outside the edge count as the nearer end
            // point; an edge of length zero is measured as a point and avoids the division by 0.
            real t = l2 > 0 ? ((p.first - ax) * dx + (p.second - ay) * dy) / l2 : 0;
            t = t < 0 ? 0 : (t > 1 ? 1 : t);
            real qx = ax + t * dx - p.first, qy = ay + t * dy - p.second;
            best = std::fmin(best, qx * qx + qy * qy);
        }
        worst = std::fmax(worst, std::sqrt(best));
    }
    return worst;
}

}  // namespace

// Scaling by the factor and the capacity limit. With a factor of 2 the corner (100, 50) has to
// come out as (200, 100), and the closing point is written as a point of its own, hence five
// points for four corners.
TEST(ZqConv, RectangleToZq)
{
    Pts be;
    be.add(12, 0, 0);
    be.add(13, 100, 0);
    be.add(13, 100, 50);
    be.add(13, 0, 50);
    be.add(13, 0, 0);
    auto kh = header(be);
    Pts zq;
    zq.reserve(100);
    integer lk = 100, tot, st;
    real fact = 2;
    betozq_(kh.data(), &fact, be.k.data(), be.x.data(), be.y.data(), zq.k.data(), zq.x.data(),
            zq.y.data(), &lk, &tot, &st);
    EXPECT_EQ(st, 0);
    ASSERT_EQ(tot, 5);
    std::vector<shortint> want = {12, 13, 13, 13, 13};
    EXPECT_EQ(std::vector<shortint>(zq.k.begin(), zq.k.begin() + 5), want);
    EXPECT_EQ(zq.x[1], 200);
    EXPECT_EQ(zq.y[2], 100);
    // capacity reached: 17 and nothing beyond it
    Pts two = be;
    // A second rectangle 300 units to the right makes ten points, so a capacity of 7 holds the
    // first contour but not both.
    for (int i = 0; i < 5; ++i) two.add(be.k[i], be.x[i] + 300, be.y[i]);
    auto kh2 = header(two);
    // Filling the labels with -7, which is not a label used here, shows any write past the
    // capacity: index 7 is the first place that must stay untouched.
    zq.k.assign(100, -7);
    integer small = 7;
    betozq_(kh2.data(), &fact, two.k.data(), two.x.data(), two.y.data(), zq.k.data(), zq.x.data(),
            zq.y.data(), &small, &tot, &st);
    EXPECT_EQ(st, 17);
    EXPECT_LE(tot, 7);
    EXPECT_EQ(zq.k[7], -7);
}

TEST(ZqConv, EmptyAndDegenerateContours)
{
    // a closed contour of at most five points with area 0 gives nothing
    Pts be;
    // The contour runs out to (100, 0) and straight back, so it encloses nothing and no point at
    // all may come out, not even its start.
    be.add(12, 0, 0);
    be.add(13, 100, 0);
    be.add(13, 0, 0);
    auto kh = header(be);
    Pts zq;
    zq.reserve(50);
    integer lk = 50, tot, st;
    real fact = 1;
    betozq_(kh.data(), &fact, be.k.data(), be.x.data(), be.y.data(), zq.k.data(), zq.x.data(),
            zq.y.data(), &lk, &tot, &st);
    EXPECT_EQ(tot, 0);
}

TEST(ZqConv, CubicCornersAndCurvePoints)
{
    // a quarter circle joined to two straight lines (corners at both ends)
    Pts be;
    be.add(12, 0, 0);
    be.add(13, 100, 0);
    // The handles are 0.5523 times the radius long, the usual cubic approximation of a quarter
    // circle, here with radius 100 about the origin. That curve leaves the true circle by less
    // than 0.03 units, so the tolerance of 0.1 on the distance from the origin below is enough.
    be.add(14, 100, 55.23f);
    be.add(14, 55.23f, 100);
    be.add(13, 0, 100);
    be.add(13, 0, 0);
    auto kh = header(be);
    Pts zq;
    zq.reserve(100);
    integer lk = 100, tot, st;
    real fact = 1;
    betozq_(kh.data(), &fact, be.k.data(), be.x.data(), be.y.data(), zq.k.data(), zq.x.data(),
            zq.y.data(), &lk, &tot, &st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(zq.k[0], 12);
    // after the corner at (100, 0) the first curve point lies at t <= 0.12
    int ncurve = 0;
    // Only points labelled 14 lie inside the arc. The corners at its ends and the origin carry 12
    // or 13 and are left out, since the origin is not at distance 100.
    for (integer i = 0; i < tot; ++i) {
        if (zq.k[i] == 14) {
            ++ncurve;
            EXPECT_NEAR(std::hypot(zq.x[i], zq.y[i]), 100, 0.1);
        }
    }
    EXPECT_GE(ncurve, 3);
    EXPECT_EQ(zq.k[tot - 1], 13);
}

// In this conversion the number of points stays the same: the two control points of a cubic are
// replaced by the points of the curve at t = 1/3 and t = 2/3. For the first, x = 3 * 2/3 * 1/9 *
// 100 + 1/27 * 100 = 25.93 and y = (12/27 + 6/27) * 100 = 66.67.
TEST(ZqConv, Bezq121OneToOne)
{
    Pts be;
    be.add(12, 0, 0);
    be.add(14, 0, 100);
    be.add(14, 100, 100);
    be.add(13, 100, 0);
    be.add(13, 0, 0);
    auto kh = header(be);
    Pts zq;
    zq.reserve(10);
    integer lk = 10, tot, st;
    real fact = 1;
    bezq121_(kh.data(), &fact, be.k.data(), be.x.data(), be.y.data(), zq.k.data(), zq.x.data(),
             zq.y.data(), &lk, &tot, &st);
    ASSERT_EQ(tot, 5);
    std::vector<shortint> want = {12, 14, 14, 13, 13};
    EXPECT_EQ(std::vector<shortint>(zq.k.begin(), zq.k.begin() + 5), want);
    EXPECT_NEAR(zq.x[1], 25.93f, 0.01);
    EXPECT_NEAR(zq.y[1], 66.67f, 0.01);
    EXPECT_NEAR(zq.x[2], 74.07f, 0.01);
    EXPECT_EQ(zq.x[3], 100);
}

TEST(ZqConv, CastelAndFitPrimitives)
{
    real xo[4] = {0, 0, 1, 1}, yo[4] = {0, 1, 1, 0}, xn[5], yn[5], t = 0.5f;
    // Splits the cubic (0,0) (0,1) (1,1) (1,0) at t = 0.5. The five results are the inner points
    // of the two halves, which share the middle one at (0.5, 0.75); the end points of the cubic do
    // not change and are not returned.
    bhcastelnew_(xo, yo, &t, xn, yn);
    real wx[5] = {0, 0.25f, 0.5f, 0.75f, 1}, wy[5] = {0.5f, 0.75f, 0.75f, 0.75f, 0.5f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(xn[i], wx[i]);
        EXPECT_FLOAT_EQ(yn[i], wy[i]);
    }
    // straight cubic with both tangents along the chord
    real x0 = 0, y0 = 0, x3 = 100, y3 = 0, ds = 100, c = 1, s = 0, f = 1, xx[4], yy[4];
    shortint ke[4];
    bezier2_(&x0, &y0, &x3, &y3, &ds, &c, &s, &c, &s, &f, xx, yy, ke);
    EXPECT_NEAR(xx[1], 33.33f, 0.01);
    EXPECT_NEAR(xx[2], 66.67f, 0.01);
    EXPECT_EQ(ke[1], 14);
    EXPECT_EQ(ke[3], 15);
    // quarter circle: legs of about 51.8 (from 52.36)
    x0 = 100;
    x3 = 0;
    y3 = 100;
    // The length of the arc, 100 * pi / 2. A plain third of it would give handles of 52.36, and
    // the tolerance of 0.3 below is narrow enough to tell that from the 51.8 expected.
    ds = 157.08f;
    // Straight up at (100, 0) and to the left at (0, 100), the directions of the circle about the
    // origin when it is walked counter-clockwise.
    real c0 = 0, s0 = 1, c1 = -1, s1 = 0;
    bezier2_(&x0, &y0, &x3, &y3, &ds, &c0, &s0, &c1, &s1, &f, xx, yy, ke);
    EXPECT_NEAR(yy[1], 51.8f, 0.3);
    EXPECT_NEAR(xx[2], 51.8f, 0.3);
    // zqbezier_ with two points: one piece of three points after the start
    real px[2] = {0, 100}, py[2] = {0, 0}, pc[2] = {1, 1}, ps[2] = {0, 0}, pd[2] = {100, 0};
    // j2 is the number of points and lx the room in the output arrays. One piece needs four
    // places, the start point and three more, so 4 is just enough and the second call with 3 must
    // report 17.
    integer j2 = 2, i0, st = 0, lx = 4;
    real eps = 1;
    shortint k2[4];
    real x2[4], y2[4];
    zqbezier_(&j2, &f, &eps, px, py, pc, ps, pd, &i0, k2, x2, y2, &st, &lx);
    EXPECT_EQ(i0, 4);
    EXPECT_EQ(k2[1], 14);
    EXPECT_EQ(k2[3], 15);
    lx = 3;
    zqbezier_(&j2, &f, &eps, px, py, pc, ps, pd, &i0, k2, x2, y2, &st, &lx);
    EXPECT_EQ(st, 17);
    // bezier_ needs three points at least
    integer np = 2;
    real delta;
    bezier_(&np, px, py, pd, &pc[0], &ps[0], &pc[1], &ps[1], &f, &eps, &delta, x2, y2, k2);
    // The value returned in place of a deviation when there are too few points; a caller has to
    // test for it before using the output.
    EXPECT_EQ(delta, 32768.0f);
    // midpnt_ of a half circle
    real ax = 0, ay = 0, bx = 10, by = 0, t1x = 0, t1y = 1, t2x = 0, t2y = -1, u, v, d1, d2;
    // The tangents point straight up at (0, 0) and straight down at (10, 0), so the arc is the
    // upper half of a circle of radius 5 about (5, 0). Its middle is (5, 5), at 5 * sqrt(2) =
    // 7.071 from an end.
    midpnt_(&ax, &ay, &bx, &by, &t1x, &t1y, &t2x, &t2y, &u, &v, &d1, &d2);
    EXPECT_NEAR(u, 5, 1e-4);
    EXPECT_NEAR(v, 5, 1e-4);
    EXPECT_NEAR(d1, 7.071f, 1e-3);
}

TEST(ZqConv, LabelHelpers)
{
    Pts z;
    const shortint lab[6] = {12, 14, 15, 14, 13, 15};
    for (int i = 0; i < 6; ++i) z.add(lab[i], (real)i, 0);
    z.add(13, 0, 0);
    integer a = 1, e = 7;
    // The range is given as 1-based positions, both ends included. The 15 between two curve points
    // turns into 14, while the 15 between two corners turns into 13; the other labels stay as they
    // are.
    zqkorr_(&a, &e, z.k.data(), z.x.data(), z.y.data());
    std::vector<shortint> want = {12, 14, 14, 14, 13, 13, 13};
    EXPECT_EQ(z.k, want);
    shortint zk[6] = {12, 0, 13, 0, 0, 13};
    real zx[6] = {1, 2, 3, 4, 5, 6}, zy[6] = {0};
    integer n = 6;
    // Drops the entries labelled 0 and closes the gaps in all three arrays, keeping the order. The
    // x values 1, 3 and 6 remain and n is lowered from 6 to 3 in place.
    zombies_(&n, zk, zx, zy);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(zx[1], 3);
    EXPECT_EQ(zk[2], 13);
}

namespace {

// Sums over one pass through the fixture. Glyphs that give fewer than two points are counted in
// neither converted nor skipped, so the two need not add up to the number of glyphs read.
struct RoundTrip {
    int converted = 0, skipped = 0, within2 = 0;
    real worst = 0;
    std::string worstName;
};

// Converts the glyphs to curve points and back and measures how far the result lies from the
// original. With the reference the back conversion is given the original's table and point count.
// Without it the count is 0, so there is no old cubic it could copy.
RoundTrip roundTrip(bool withReference)
{
    RoundTrip r;
    auto glyphs = readFixture("freeserif_cubic.txt");
    EXPECT_GE(glyphs.size(), 200u);
    for (auto &g : glyphs) {
        // The converter gets the copy through writable pointers. The original is needed twice
        // more, as the reference for the way back and for measuring the distance, and must not
        // depend on what the call does to its input.
        Pts orig = g.pts, work = g.pts;
        auto kh = header(orig);
        Pts zq;
        integer cap = 30000;
        zq.reserve(cap);
        integer tot = 0, st = 0;
        real fact = 1;
        betozq_(kh.data(), &fact, work.k.data(), work.x.data(), work.y.data(), zq.k.data(),
                zq.x.data(), zq.y.data(), &cap, &tot, &st);
        EXPECT_EQ(st, 0) << g.name;
        if (tot < 2) continue;
        // Cutting the arrays to the points written comes before header, which takes its count from
        // the outline and would otherwise run over the padding up to 30000.
        zq.k.resize(tot);
        zq.x.resize(tot);
        zq.y.resize(tot);
        auto khz = header(zq);
        std::vector<real> c(tot + 4), s(tot + 4), gg(tot + 4), c0(tot + 4), s0(tot + 4), ds(tot + 4);
        Pts be;
        integer lk = 30000, ibe = 0, nold = orig.n();
        be.reserve(lk);
        real eps = 1.0f;
        std::vector<shortint> none = {0, 2};
        if (!withReference) nold = 0;
        backtobe_(&tot, khz.data(), zq.k.data(), zq.x.data(), zq.y.data(),
                  withReference ? kh.data() : none.data(), orig.k.data(),
                  orig.x.data(), orig.y.data(), &nold, be.k.data(), be.x.data(), be.y.data(), &lk,
                  &ibe, c.data(), s.data(), gg.data(), c0.data(), s0.data(), ds.data(), &eps, &st);
        // Has to come before the check for status 0, because this status is tolerated here. The
        // number of such glyphs is bounded by the caller.
        if (st == 1) {  // an open or degenerate contour in the ZQ result
            ++r.skipped;
            continue;
        }
        EXPECT_EQ(st, 0) << g.name;
        be.k.resize(ibe);
        be.x.resize(ibe);
        be.y.resize(ibe);
        for (integer i = 0; i < ibe; ++i)
            EXPECT_TRUE(std::isfinite(be.x[i]) && std::isfinite(be.y[i])) << g.name;
        // The outline being measured needs only a few points per segment, while the one measured
        // against serves as a polyline and is sampled with 16 steps to stay close to its curve.
        // Both directions are taken, so a missing piece shows as well as an extra one.
        auto so = sampleBe(orig, 4), sr = sampleBe(be, 16);
        auto sr4 = sampleBe(be, 4), so16 = sampleBe(orig, 16);
        real d = std::fmax(hausdorffOneWay(so, sr), hausdorffOneWay(sr4, so16));
        if (d <= 2.f) ++r.within2;
        if (d > r.worst) {
            r.worst = d;
            r.worstName = g.name;
        }
        ++r.converted;
    }
    return r;
}

}  // namespace

// BE -> ZQ -> BE on a few hundred glyphs of FreeSerif stays within 1 unit of
// the original curves, with the original as reference (untouched cubics are
// copied) and without it (every curve fitted anew).
TEST(ZqConv, FreeSerifRoundTrip)
{
    // With the reference the bound applies to the worst glyph, not to an average, so a single bad
    // curve anywhere in the font fails the test and its glyph is named.
    RoundTrip r = roundTrip(true);
    EXPECT_GE(r.converted, 200);
    EXPECT_LE(r.skipped, 5);
    EXPECT_LE(r.worst, 1.0f) << r.worstName;
    // Without the reference every curve is fitted to the ZQ spline, which
    // itself departs from the cubic by a few units where a join with a kink
    // below 10 degrees is made smooth; most glyphs still stay within 2 units.
    RoundTrip f = roundTrip(false);
    EXPECT_GE(f.converted, 200);
    // At least 80 percent, written in whole numbers to avoid a division: 200 converted glyphs need
    // 160 within 2 units.
    EXPECT_GE(f.within2 * 10, f.converted * 8) << f.within2;
    EXPECT_LE(f.worst, 12.0f) << f.worstName;
}

namespace {

// A segment from (x0, y0) to (x1, y1). The control point (cx, cy) has a meaning only if curve is
// set; for a straight segment it is filled with 0.
struct Seg {
    bool curve;
    real x0, y0, cx, cy, x1, y1;
};

// Quadratic segments of a QQ contour that starts on the curve.
std::vector<Seg> qqSegments(const Pts &p, integer a, integer e)
{
    // Takes the points from a up to but not including e, and they must not contain the repeated
    // closing point, because the contour is closed here by wrapping around to the first one.
    std::vector<Seg> out;
    std::vector<std::array<real, 3>> L;  // on, x, y
    for (integer i = a; i < e; ++i) L.push_back({(real)(p.k[i] != 14), p.x[i], p.y[i]});
    size_t n = L.size();
    real cx = L[0][1], cy = L[0][2];
    // Running up to n itself lets the index wrap to the start point for the closing segment. With
    // the points on, on, off, on, i = 1 gives a line, i = 2 a curve ending at point 3, and i = 4
    // the line back to point 0. If the last point is a control point, its curve ends at the start
    // and i passes n.
    for (size_t i = 1; i <= n;) {
        auto nx = L[i % n];
        if (nx[0] != 0) {
            out.push_back({false, cx, cy, 0, 0, nx[1], nx[2]});
            cx = nx[1];
            cy = nx[2];
            ++i;
            continue;
        }
        auto af = L[(i + 1) % n];
        // Two control points in a row have an implied point on the curve half-way between them:
        // (100, 0) and (100, 100) give (100, 50).
        real ex = af[0] != 0 ? af[1] : (nx[1] + af[1]) / 2, ey = af[0] != 0 ? af[2] : (nx[2] + af[2]) / 2;
        out.push_back({true, cx, cy, nx[1], nx[2], ex, ey});
        cx = ex;
        cy = ey;
        // After an implied end only one point is used up, since the second control point belongs
        // to the next curve. After a real end both the control point and the end are done.
        i += af[0] != 0 ? 2 : 1;
    }
    return out;
}

}  // namespace

// QQ -> BE traces the quadratic curves exactly (degree elevation), segment by
// segment at equal parameters.
TEST(ZqConv, DejaVuQuadraticToBezier)
{
    auto glyphs = readFixture("dejavusans_quadratic.txt");
    ASSERT_GE(glyphs.size(), 150u);
    real worst = 0;
    int checked = 0;
    for (auto &g : glyphs) {
        auto kh = header(g.pts);
        Pts be;
        // Ample room: a straight segment gives one record and a curve three, and a segment uses up
        // at least one input point, so a contour of n points cannot need more than 3 * n.
        be.reserve(4 * g.pts.n() + 8);
        integer cap = (integer)be.k.size(), tot = 0, st;
        qqtobe_(kh.data(), g.pts.k.data(), g.pts.x.data(), g.pts.y.data(), be.k.data(),
                be.x.data(), be.y.data(), &cap, &tot, &st);
        ASSERT_EQ(st, 0) << g.name;
        // walk the contours of both outlines
        integer bi = 0;
        // a and e delimit one contour of the quadratic outline, while bi follows in the cubic one
        // and stands on the start point of the segment being compared. The two advance in step, so
        // a segment too many or too few breaks the label checks that follow.
        for (integer a = 0; a < g.pts.n();) {
            integer e = a + 1;
            while (e < g.pts.n() && g.pts.k[e] != 12) ++e;
            // Leaves out the repeated closing point, which qqSegments supplies itself by wrapping
            // around.
            auto segs = qqSegments(g.pts, a, e - 1);
            ASSERT_EQ(be.k[bi], 12) << g.name;
            for (auto &sg : segs) {
                ASSERT_LT(bi + 1, tot) << g.name;
                if (!sg.curve) {
                    EXPECT_EQ(be.k[bi + 1], 13) << g.name;
                    EXPECT_NEAR(be.x[bi + 1], sg.x1, 1e-3);
                    bi += 1;
                    continue;
                }
                ASSERT_EQ(be.k[bi + 1], 14) << g.name;
                // Raising the degree keeps the parameter, so both curves must agree at the same t
                // and no search for the nearest point is needed. The ends t = 0 and t = 1 are left
                // out here.
                for (int q = 1; q < 10; ++q) {
                    real t = q / 10.f, u = 1 - t;
                    real qx = u * u * sg.x0 + 2 * u * t * sg.cx + t * t * sg.x1;
                    real qy = u * u * sg.y0 + 2 * u * t * sg.cy + t * t * sg.y1;
                    real bx = u * u * u * be.x[bi] + 3 * u * u * t * be.x[bi + 1] +
                              3 * u * t * t * be.x[bi + 2] + t * t * t * be.x[bi + 3];
                    real by = u * u * u * be.y[bi] + 3 * u * u * t * be.y[bi + 1] +
                              3 * u * t * t * be.y[bi + 2] + t * t * t * be.y[bi + 3];
                    worst = std::fmax(worst, std::hypot(qx - bx, qy - by));
                }
                EXPECT_EQ(be.k[bi + 3], 15);
                bi += 3;
            }
            // From the closing point of this contour to the 12 that opens the next. After the last
            // contour bi has to equal tot, which shows that no records are left over.
            ++bi;
            a = e;
        }
        EXPECT_EQ(bi, tot) << g.name;
        ++checked;
    }
    EXPECT_GE(checked, 150);
    EXPECT_LE(worst, 0.01f);
}

TEST(ZqConv, TrueTypeRoad)
{
    // a square with one quadratic corner, at em 1000 into body 1000 (no scaling)
    Pts q;
    q.add(12, 100, 0);
    q.add(13, 300, 0);
    q.add(14, 300, 200);
    q.add(13, 100, 200);
    q.add(13, 100, 0);
    std::vector<real> head(100, 0.f);
    std::vector<shortint> kh(100);
    // The count is taken before the arrays are enlarged. The call then uses n both ways, as the
    // number of points going in and the number coming out.
    integer lkh = 100, n = q.n(), num = 65, st = 0;
    real width = 500;
    q.reserve(64);
    integer r = ttqqbezq_(q.k.data(), q.x.data(), q.y.data(), &n, &num, &width, head.data(),
                          kh.data(), &lkh, "be", 1000, 1000, &st, 64);
    EXPECT_EQ(r, 0);
    // One more than went in: the single control point of the quadratic corner becomes the two of a
    // cubic, and the other points are kept.
    EXPECT_EQ(n, 6);
    EXPECT_EQ(head[8], 500);   // total width
    // The outline is moved left so that it starts at x = 0, and the distance it moved is kept
    // here. The width in the next line is 300 - 100.
    EXPECT_EQ(head[9], 100);   // left side bearing = former minimum x
    EXPECT_EQ(head[10], 200);  // width
    EXPECT_EQ(head[11], 200);
    EXPECT_EQ(q.x[0], 0);      // shifted to minimum x 0
    EXPECT_EQ(q.k[2], 14);
    // an empty outline splits the width into the side bearings
    integer zero = 0;
    width = 501;
    r = ttqqbezq_(q.k.data(), q.x.data(), q.y.data(), &zero, &num, &width, head.data(), kh.data(),
                  &lkh, "be", 0, 0, &st, 64);
    // With 0 passed for both sizes the scale expected is 15000 / 2048, about 7.32, so the width
    // 501 becomes about 3669.4 and the side bearing half of that. The odd width shows that the
    // half is not rounded to a whole unit.
    real f = 15000.f / 2048.f;
    EXPECT_FLOAT_EQ(head[8], f * 501);
    EXPECT_FLOAT_EQ(head[9], f * 501 / 2);
    // a result that does not fit the caller's arrays
    Pts big;
    // Three control points in a row make three quadratics, so a contour of five points grows to
    // ten records, one start and three times three. Four contours need 40 places, but the limit
    // passed below is the input's own 20.
    for (int c = 0; c < 4; ++c) {
        big.add(12, 0, 0);
        big.add(14, 100, 0);
        big.add(14, 100, 100);
        big.add(14, 0, 100);
        big.add(13, 0, 0);
    }
    n = big.n();
    r = ttqqbezq_(big.k.data(), big.x.data(), big.y.data(), &n, &num, &width, head.data(),
                  kh.data(), &lkh, "be", 1000, 1000, &st, n);
    EXPECT_EQ(r, 17);
}

namespace {

// The vectors keep their full capacity after a conversion; only the first n entries are records.
struct CnResult {
    integer ista = 0, n = 0;
    std::vector<shortint> k;
    std::vector<real> x, y;
};

// Runs the conversion to conics with work arrays sized from the point count and a tolerance of 15.
// The outline is passed by value, so the caller's points stay as they were. The status is returned
// unchecked, as one of the tests expects a failure.
CnResult toConic(Pts p, integer ifli = 2)
{
    CnResult r;
    auto kh = header(p);
    std::vector<real> head(100, 0.f);
    head[2] = 3;
    // The entry at index 7 carries the number of points, so it must be set from the same outline
    // as the table.
    head[7] = (real)p.n();
    integer n = p.n();
    std::vector<real> g(n + 4), c(n + 4), s(n + 4), ds(n + 4), c0(n + 4), s0(n + 4);
    integer cap = 4 * n + 16;
    r.k.resize(cap);
    r.x.resize(cap);
    r.y.resize(cap);
    real fact = 1, eps = 15;
    zqcn_(head.data(), kh.data(), &fact, p.k.data(), p.x.data(), p.y.data(), r.k.data(), r.x.data(),
          r.y.data(), &cap, &r.n, g.data(), c.data(), s.data(), ds.data(), c0.data(), s0.data(), &eps,
          &ifli, &r.ista);
    return r;
}

}  // namespace

TEST(ZqConv, ConicFormOfCircleAndCorners)
{
    Pts circle;
    circle.add(12, 1000, 0);
    circle.add(14, 0, 1000);
    circle.add(14, -1000, 0);
    circle.add(14, 0, -1000);
    // Closing with 14 instead of 13 makes the start a smooth point too; all four quarters can then
    // be circular arcs.
    circle.add(14, 1000, 0);
    CnResult r = toConic(circle);
    ASSERT_EQ(r.ista, 0);
    ASSERT_EQ(r.n, 13);  // start, then apex, shape, end per quarter
    EXPECT_EQ(r.k[0], 12);
    for (int q = 0; q < 4; ++q) {
        EXPECT_EQ(r.k[1 + 3 * q], 13);
        // The apex is where the tangents at both ends of the quarter meet, the corner of the
        // square around the circle. Absolute values let one check serve for all four quadrants.
        EXPECT_NEAR(std::fabs(r.x[1 + 3 * q]), 1000, 1);
        EXPECT_NEAR(std::fabs(r.y[1 + 3 * q]), 1000, 1);
        EXPECT_EQ(r.k[2 + 3 * q], 14);
        // The shape record holds a number in its x field, not a coordinate. For a quarter circle
        // it is sqrt(2) - 1 = 0.41421.
        EXPECT_NEAR(r.x[2 + 3 * q], 0.41421f, 0.003);
        EXPECT_EQ(r.k[3 + 3 * q], 15);
    }
    Pts sq;
    sq.add(12, 0, 0);
    sq.add(13, 100, 0);
    sq.add(13, 100, 100);
    sq.add(13, 0, 0);
    r = toConic(sq);
    // A straight segment needs neither apex nor shape: it is a single record labelled 15, even
    // though its end is a corner.
    std::vector<shortint> want = {12, 15, 15, 15};
    EXPECT_EQ(std::vector<shortint>(r.k.begin(), r.k.begin() + r.n), want);
    Pts one;
    one.add(12, 5, 5);
    r = toConic(one);
    EXPECT_EQ(r.n, 0);
    // conic2_: quarter circle tangents give the circular shape factor
    real x0 = 1, x2 = 0, y0 = 0, y2 = 1, tx0 = 0, ty0 = 1, tx1 = -1, ty1 = 0, bx, by, sha;
    integer kenn;
    conic2_(&x0, &x2, &y0, &y2, &tx0, &ty0, &tx1, &ty1, &bx, &by, &sha, &kenn);
    EXPECT_EQ(kenn, 15);
    EXPECT_NEAR(bx, 1, 1e-5);
    EXPECT_NEAR(by, 1, 1e-5);
    EXPECT_NEAR(sha, 0.41421f, 1e-4);
}

TEST(ZqConv, ConicPieceSampleLimit)
{
    // a run of curve points on one quarter arc, no extreme inside: 103 points
    // fit one piece, 104 need more than 512 samples
    for (int npts : {103, 104}) {
        Pts p;
        p.add(12, 0, 0);
        for (int i = 0; i < npts; ++i) {
            // The angles run from 1 to 89 degrees, which keeps the points with a horizontal or
            // vertical tangent, at 0 and 90, outside the run. An extreme inside could divide the
            // run, and the limit for a single piece would not be reached.
            double a = (1. + 88. * i / (npts - 1)) * 3.14159265358979 / 180.;
            p.add(i == 0 || i == npts - 1 ? 13 : 14, (real)(10000 * std::cos(a)),
                  (real)(10000 * std::sin(a)));
        }
        p.add(13, 0, 0);
        CnResult r = toConic(p);
        EXPECT_EQ(r.ista, npts == 103 ? 0 : 17) << npts;
        // Checked in the failing case too: whatever was written before the limit was hit must
        // still be finite numbers.
        for (integer i = 0; i < r.n; ++i) EXPECT_TRUE(std::isfinite(r.x[i]));
    }
}

namespace {

// Output of the converters that also report where a record comes from. The vectors have the fixed
// size cap, and n says how many records count. In idx a point on the outline has the 0-based index
// of its source point and a control point has -1.
struct Rec {
    std::vector<shortint> k;
    std::vector<real> x, y;
    std::vector<integer> idx;
    integer n = 0;
    explicit Rec(integer cap) : k(cap), x(cap), y(cap), idx(cap) {}
};

Pts circle4(real r)
{
    Pts c;
    c.add(12, r, 0);
    c.add(14, 0, r);
    c.add(14, -r, 0);
    c.add(14, 0, -r);
    c.add(14, r, 0);
    return c;
}

}  // namespace

TEST(ZqConv, ZqToBezierThroughConics)
{
    Pts c = circle4(1000);
    // pend holds the index of the last point of a contour, counted from 0, so a single contour of
    // five points ends at 4. This differs from the 1-based ranges passed to some of the other
    // functions here.
    integer n = c.n(), nk = 1, pend = n - 1, lk = 100, bz = 2;
    std::vector<real> g(n), cc(n), s(n), ds(n), c0(n), s0(n);
    real fact = 1, eps = 25;
    Rec r(lk);
    integer st = zqbef10014_(c.k.data(), c.x.data(), c.y.data(), &n, &nk, &pend, g.data(), cc.data(),
                             s.data(), ds.data(), c0.data(), s0.data(), &fact, &eps, r.k.data(),
                             r.x.data(), r.y.data(), r.idx.data(), &r.n, &lk, &bz);
    ASSERT_EQ(st, 0);
    ASSERT_EQ(r.n, 13);
    EXPECT_EQ(r.k[0], 12);
    EXPECT_EQ(r.idx[0], 0);
    // first quarter: handles at 0.5523 of the way to the corner (1000, 1000)
    EXPECT_EQ(r.k[1], 14);
    EXPECT_NEAR(r.x[1], 1000, 2);
    EXPECT_NEAR(r.y[1], 552.3f, 3);
    EXPECT_NEAR(r.x[2], 552.3f, 3);
    EXPECT_NEAR(r.y[2], 1000, 2);
    EXPECT_EQ(r.k[3], 15);
    // The fourth record ends the first quarter at (0, 1000), which is point 1 of the input.
    EXPECT_EQ(r.idx[3], 1);
    EXPECT_EQ(r.idx[1], -1);
    // nothing beyond the capacity
    Rec small(5);
    integer lk5 = 5;
    // Built anew because the first call received these arrays through writable pointers.
    c = circle4(1000);
    st = zqbef10014_(c.k.data(), c.x.data(), c.y.data(), &n, &nk, &pend, g.data(), cc.data(),
                     s.data(), ds.data(), c0.data(), s0.data(), &fact, &eps, small.k.data(),
                     small.x.data(), small.y.data(), small.idx.data(), &small.n, &lk5, &bz);
    EXPECT_EQ(st, 17);
    EXPECT_LE(small.n, 5);
}

TEST(ZqConv, QuadraticConversions)
{
    // empty outline: one record (12, 0, 0)
    integer zero = 0, nk = 0, lk = 50, qt = 2;
    Rec r(lk);
    real fact = 1, eps = 2;
    // With a point count of 0 the null pointers for points, contour ends and work arrays must be
    // accepted; only the output arrays are real.
    integer st = zqqqf_(nullptr, nullptr, nullptr, &zero, &nk, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, &fact, &eps, r.k.data(), r.x.data(), r.y.data(),
                        r.idx.data(), &r.n, &lk, &qt);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(r.n, 1);
    EXPECT_EQ(r.k[0], 12);

    // a circle: every quadratic segment stays within the tolerance of it
    Pts c = circle4(1000);
    integer n = c.n(), pend = n - 1, one = 1;
    std::vector<real> g(n), cc(n), s(n), ds(n), c0(n), s0(n);
    Rec q(200);
    integer lk2 = 200;
    st = zqqqf_(c.k.data(), c.x.data(), c.y.data(), &n, &one, &pend, g.data(), cc.data(), s.data(),
                ds.data(), c0.data(), s0.data(), &fact, &eps, q.k.data(), q.x.data(), q.y.data(),
                q.idx.data(), &q.n, &lk2, &qt);
    ASSERT_EQ(st, 0);
    ASSERT_GT(q.n, 4);
    EXPECT_EQ(q.k[0], 12);
    // walk the TrueType segments and measure the radius
    real worst = 0;
    real px = q.x[0], py = q.y[0];
    // px and py hold the point on the curve reached so far. A record labelled 15 found here ends a
    // straight piece, of which only the end is checked against the circle; the ends of curves are
    // passed over with their control points.
    for (integer i = 1; i < q.n;) {
        if (q.k[i] == 15) {
            px = q.x[i];
            py = q.y[i];
            EXPECT_NEAR(std::hypot(px, py), 1000, eps);
            ++i;
            continue;
        }
        real cx = q.x[i], cy = q.y[i], ex, ey;
        integer step;
        // Next comes another control point, so the curve ends at the implied midpoint and only one
        // record is used up; the second control point opens the next curve. Otherwise the end is
        // the following record and both are done.
        if (q.k[i + 1] == 14) {
            ex = (cx + q.x[i + 1]) / 2;
            ey = (cy + q.y[i + 1]) / 2;
            step = 1;
        } else {
            ex = q.x[i + 1];
            ey = q.y[i + 1];
            step = 2;
        }
        for (int m = 1; m < 10; ++m) {
            real t = m / 10.f, u = 1 - t;
            real bx = u * u * px + 2 * u * t * cx + t * t * ex, by = u * u * py + 2 * u * t * cy + t * t * ey;
            // The difference between the distance from the centre and 1000 counts both ways, for a
            // curve that bulges out as well as for one that cuts inside.
            worst = std::fmax(worst, std::fabs(std::hypot(bx, by) - 1000));
        }
        px = ex;
        py = ey;
        i += step;
    }
    EXPECT_LE(worst, 2 * eps);

    // BE to QQ: a straight cubic is one record; a quarter-circle cubic fits
    Pts be;
    be.add(12, 0, 0);
    // Both handles lie on the line from (0, 0) to (300, 0), so this cubic is straight and may be
    // replaced by a single record.
    be.add(14, 100, 0);
    be.add(14, 200, 0);
    be.add(13, 300, 0);
    be.add(13, 300, 300);
    // A handle of 0.5523 * 300 = 165.69: a quarter circle of radius 300 about (300, 0), from (300,
    // 300) down to (0, 0).
    be.add(14, 300 - 165.69f, 300);
    be.add(14, 0, 165.69f);
    be.add(13, 0, 0);
    n = be.n();
    pend = n - 1;
    Rec b(100);
    integer lk3 = 100;
    qt = 0;
    eps = 1;
    st = beqqc(be.k.data(), be.x.data(), be.y.data(), &n, &one, &pend, &fact, &eps, b.k.data(),
               b.x.data(), b.y.data(), b.idx.data(), &b.n, &lk3, &qt);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(qt, 2);  // the caller's choice is set to 2 by the cubic
    EXPECT_EQ(b.k[1], 15);
    // The record carries the index of the cubic's end point, 3, as the two control points before
    // it have gone.
    EXPECT_EQ(b.idx[1], 3);
    EXPECT_EQ(b.k[2], 15);
    int ctrl = 0;
    // Records 0 to 2 are the start, the straight cubic and the line up to (300, 300). Control
    // points can only come from the quarter circle after them.
    for (integer i = 3; i < b.n; ++i)
        if (b.k[i] == 14) ++ctrl;
    EXPECT_GE(ctrl, 1);
    EXPECT_EQ(b.k[b.n - 1], 15);
    EXPECT_EQ(b.idx[b.n - 1], 7);
}

// Samples of a QQ record chain (12/15 on the outline, 14 control points, two
// 14 in a row with their implied midpoint).
static std::vector<std::pair<real, real>> sampleQq(const std::vector<shortint> &k, const std::vector<real> &x,
                                                   const std::vector<real> &y, integer n, int steps)
{
    std::vector<std::pair<real, real>> s;
    real px = x[0], py = y[0];
    for (integer i = 1; i < n;) {
        real cx, cy, ex, ey;
        integer next;
        if (k[i] != 14) {
            // A straight piece is sampled as a quadratic with its control point in the middle of
            // the chord. The formula then reduces to equal steps along the line, so one loop
            // serves both kinds.
            cx = (px + x[i]) / 2;
            cy = (py + y[i]) / 2;
            ex = x[i];
            ey = y[i];
            next = i + 1;
        } else if (i + 1 < n && k[i + 1] == 14) {
            cx = x[i];
            cy = y[i];
            // The implied end between two control points; only one record is used up, so the
            // second one is the control point of the next piece.
            ex = (x[i] + x[i + 1]) / 2;
            ey = (y[i] + y[i + 1]) / 2;
            next = i + 1;
        } else {
            cx = x[i];
            cy = y[i];
            // The record after a control point is read without a test for the end, so the chain
            // must finish with a point on the outline.
            ex = x[i + 1];
            ey = y[i + 1];
            next = i + 2;
        }
        for (int q = 0; q <= steps; ++q) {
            real t = (real)q / steps, u = 1 - t;
            s.push_back({u * u * px + 2 * u * t * cx + t * t * ex, u * u * py + 2 * u * t * cy + t * t * ey});
        }
        px = ex;
        py = ey;
        i = next;
    }
    return s;
}

TEST(ZqConv, QuadraticFitMeasuredAgainstTheSegment)
{
    // A flat quadratic whose control point lies next to its start: the
    // parabola bends back there and passes the cubic's samples, but the
    // segment itself is 2.5 units away from the cubic's middle.
    real cx[4] = {202, 151, 135, 113}, cy[4] = {588, 588, 579, 576};
    // Sixteen samples at equal steps of t, numbered 0 to 15; the count passed to distqqc is the
    // number of the last one.
    std::vector<real> sx(16), sy(16);
    for (int m = 0; m <= 15; ++m) {
        real t = m / 15.f, u = 1 - t;
        sx[m] = u * u * u * cx[0] + 3 * u * u * t * cx[1] + 3 * u * t * t * cx[2] + t * t * t * cx[3];
        sy[m] = u * u * u * cy[0] + 3 * u * u * t * cy[1] + 3 * u * t * t * cy[2] + t * t * t * cy[3];
    }
    real d = 0;
    ASSERT_EQ(distqqc(15, sx.data(), sy.data(), -1, 0, &d), 1);
    EXPECT_GT(d, 2.f);

    // Cubics of a real font (FreeSerif) at 15000 units with the store's
    // tolerance 25: the quadratics stay within it everywhere, also along the
    // kinked cubic whose feature lies between the fit's samples.
    const real pts[2][8] = {{202, 588, 151, 588, 135, 579, 113, 576}, {549, 10, 549, -1, 546, 2, 511, -47}};
    for (const auto &c : pts) {
        Pts be;
        be.add(12, 15 * c[0], 15 * c[1]);
        be.add(14, 15 * c[2], 15 * c[3]);
        be.add(14, 15 * c[4], 15 * c[5]);
        be.add(13, 15 * c[6], 15 * c[7]);
        // A corner 3000 units above the start closes the contour with two straight lines, so the
        // cubic under test is its only curve.
        be.add(13, 15 * c[0], 15 * c[1] + 3000);
        be.add(13, 15 * c[0], 15 * c[1]);
        integer n = be.n(), pend = n - 1, one = 1, lk = 200, qt = 2;
        Rec q(lk);
        real fact = 1, eps = 25;
        ASSERT_EQ(beqqc(be.k.data(), be.x.data(), be.y.data(), &n, &one, &pend, &fact, &eps, q.k.data(),
                        q.x.data(), q.y.data(), q.idx.data(), &q.n, &lk, &qt),
                  0);
        std::vector<real> qx(q.x.begin(), q.x.end()), qy(q.y.begin(), q.y.end());
        // With 200 steps per segment the edges of the 3000 unit lines are about 15 units long, far
        // below the length at which hausdorffOneWay ignores an edge.
        auto a = sampleBe(be, 200), b = sampleQq(q.k, qx, qy, q.n, 200);
        // The factor leaves 5 percent for the sampling, a limit of 26.25 units. The opposite
        // direction is checked next, so a quadratic that strays from the cubic shows as well as a
        // part of the cubic that is not covered.
        EXPECT_LE(hausdorffOneWay(a, b), eps * 1.05f) << c[0];
        EXPECT_LE(hausdorffOneWay(b, a), eps * 1.05f) << c[0];
    }
}

TEST(ZqConv, CurveLoopRefinement)
{
    // culoop0_: a segment turning by 0.70 rad stays, one turning by 0.72 is split
    for (real turn : {0.70f, 0.72f}) {
        std::vector<shortint> k = {12, 14, 13, 0, 0};
        std::vector<real> x = {0, 100, 200, 0, 0}, y = {0, 0, 0, 0, 0};
        std::vector<real> c(6), s(6), g(6), c0(6), s0(6), ds(6);
        // The curve leaves the chord upwards by half the turn and comes back to it downwards by
        // the other half, so the tangent turns by the full amount. This is why an inserted point
        // is expected near x = 50 and above the chord.
        c[0] = std::cos(turn / 2);
        s[0] = std::sin(turn / 2);
        c[1] = std::cos(-turn / 2);
        s[1] = std::sin(-turn / 2);
        // Positions count from 1, and mx is the room in the arrays: three points are in use, which
        // leaves two places for insertions.
        integer a = 1, e = 2, ka = 1, ke = 3, tot = 3, mx = 5;
        culoop0_(&a, &e, &ka, &ke, k.data(), x.data(), y.data(), c.data(), s.data(), g.data(),
                 c0.data(), s0.data(), ds.data(), &tot, &mx);
        EXPECT_EQ(tot, turn < 0.71f ? 3 : 4) << turn;
        if (tot == 4) {
            EXPECT_EQ(k[1], 14);
            EXPECT_NEAR(x[1], 50, 0.5);
            EXPECT_GT(y[1], 0);
        }
    }
    // krext_: a quarter circle has no extreme inside; a symmetric bulge has one at its top
    {
        // c and s are the tangents at both points, c0 and s0 the direction of the chord and ds its
        // length, 100 * sqrt(2). The tangents are vertical and horizontal exactly at the ends,
        // which must not count as extremes inside.
        real x[2] = {100, 0}, y[2] = {0, 100}, c[2] = {0, -1}, s[2] = {1, 0}, c0[2] = {-0.7071f, 0},
             s0[2] = {0.7071f, 0}, ds[2] = {141.42f, 0};
        shortint k[2] = {14, 14};
        integer i = 1, ians;
        real xe, ye;
        krext_(k, x, y, c, s, c0, s0, ds, &i, &xe, &ye, &ians);
        EXPECT_EQ(ians, 0);
    }
    {
        // Tangents 60 degrees up and 60 degrees down on a chord of 100. A circular arc between
        // them would rise by about 28.9 units at x = 50, so a height above 10 holds with a wide
        // margin.
        real x[2] = {0, 100}, y[2] = {0, 0}, c[2] = {0.5f, 0.5f}, s[2] = {0.8660254f, -0.8660254f},
             c0[2] = {1, 0}, s0[2] = {0, 0}, ds[2] = {100, 0};
        shortint k[2] = {14, 14};
        integer i = 1, ians;
        real xe, ye;
        krext_(k, x, y, c, s, c0, s0, ds, &i, &xe, &ye, &ians);
        EXPECT_EQ(ians, 2);
        EXPECT_NEAR(xe, 50, 0.01);
        EXPECT_GT(ye, 10);
        // half circle: the two-arc construction fails, no extreme
        real ch[2] = {0, 0}, sh[2] = {1, -1};
        krext_(k, x, y, ch, sh, c0, s0, ds, &i, &xe, &ye, &ians);
        EXPECT_EQ(ians, 0);
    }
    // fluger_: a half-degree turn and a double point go, a one-degree turn stays
    {
        Pts p;
        p.add(12, 0, 0);
        p.add(13, 100, 0);
        // A rise of 0.87 units over 100. The point whose turn is half a degree is therefore (100,
        // 0), not this one, which is followed by a turn of nearly a right angle.
        p.add(13, 200, (real)(100 * std::tan(0.5 * 3.14159265 / 180)));
        p.add(13, 200, 200);
        p.add(13, 200, 200);
        p.add(13, 0, 200);
        p.add(13, 0, 0);
        integer tot = p.n(), a = 1, e = p.n();
        fluger_(&tot, &a, &e, p.k.data(), p.x.data(), p.y.data());
        // Seven points less the one with the small turn and one of the two at (200, 200). The end
        // of the range has to be lowered together with the total, since a caller goes on using
        // both.
        EXPECT_EQ(tot, 5);
        EXPECT_EQ(e, 5);
        Pts q;
        q.add(12, 0, 0);
        q.add(13, 100, 0);
        q.add(13, 200, (real)(100 * std::tan(1.0 * 3.14159265 / 180)));
        q.add(13, 200, 200);
        q.add(13, 0, 0);
        // Both were changed by the call before and must be set again for the new outline; the
        // start of the range is still 1.
        tot = q.n();
        e = q.n();
        fluger_(&tot, &a, &e, q.k.data(), q.x.data(), q.y.data());
        EXPECT_EQ(tot, 5);
        // next to a curve point nothing is touched
        Pts r;
        r.add(12, 0, 0);
        r.add(13, 100, 0);
        // The point (100, 0) lies on a straight line between its neighbours and would go if this
        // one were a corner.
        r.add(14, 200, 0);
        r.add(13, 200, 200);
        r.add(13, 0, 0);
        tot = r.n();
        e = r.n();
        fluger_(&tot, &a, &e, r.k.data(), r.x.data(), r.y.data());
        EXPECT_EQ(tot, 5);
    }
}

TEST(ZqConv, ExtremePlacement)
{
    // The same bulge with the switch on and off: 1 must leave the outline as it is, 0 must give it
    // a point at its top.
    for (integer chal : {1, 0}) {
        Pts p;
        p.add(12, 0, 0);
        p.add(14, 20, 40);
        p.add(13, 100, 0);
        p.add(13, 0, 0);
        p.reserve(10);
        integer tot = 4, mx = 10;
        std::vector<shortint> kh(20);
        integer lk = 20, st;
        fkhzq_(p.k.data(), p.x.data(), p.y.data(), &tot, kh.data(), &lk, &st);
        std::vector<real> c(12), s(12), g(12), c0(12), s0(12), ds(12);
        integer a = 1, e = 3, ka = 1, ke = 4, icon = 1, inumb = 0;
        // Fills the tangent, chord and length arrays that culoop1_ is given next, so it has to run
        // first and on the same range.
        splin4_(&a, &e, &ka, &ke, p.k.data(), p.x.data(), p.y.data(), c.data(), s.data(), g.data(),
                c0.data(), s0.data(), ds.data());
        // Taken after the arrays were enlarged, so the comparison for the untouched case covers
        // the spare places behind the four points too.
        Pts before = p;
        real tol = 30;
        culoop1_(&a, &e, &ka, &ke, p.k.data(), p.x.data(), p.y.data(), c.data(), s.data(), g.data(),
                 c0.data(), s0.data(), ds.data(), &icon, kh.data(), &tot, &mx, &tol, &chal, &inumb);
        if (chal == 1) {
            EXPECT_EQ(tot, 4);
            EXPECT_EQ(p.k, before.k);
            EXPECT_EQ(p.x, before.x);
            EXPECT_EQ(p.y, before.y);
        } else {
            // the top of the bulge got a point (moved or inserted) with a horizontal tangent
            bool top = false;
            for (integer i = 1; i < tot - 1; ++i)
                if (p.k[i] == 14 && std::fabs(s[i]) < 0.05f) top = true;
            EXPECT_TRUE(top);
            EXPECT_LE(tot, 10);
        }
    }
}

TEST(ZqConv, OneToOneBack)
{
    Pts be;
    be.add(12, 0, 0);
    be.add(14, 0, 100);
    be.add(14, 100, 100);
    // A smooth join between the two cubics. The way back does not restore this 15: the expected
    // labels have 13 there, while the coordinates must return exactly.
    be.add(15, 100, 0);
    be.add(14, 100, -50);
    be.add(14, 50, -80);
    be.add(13, 0, 0);
    Pts keep = be;
    auto kh = header(be);
    Pts zq;
    zq.reserve(20);
    integer lk = 20, tot, st;
    real fact = 1;
    bezq121_(kh.data(), &fact, be.k.data(), be.x.data(), be.y.data(), zq.k.data(), zq.x.data(),
             zq.y.data(), &lk, &tot, &st);
    ASSERT_EQ(tot, 7);
    zq.k.resize(tot);
    zq.x.resize(tot);
    zq.y.resize(tot);
    auto khz = header(zq);
    Pts out;
    out.reserve(7);
    // unchanged: the old control points come back, on-curve labels 13
    EXPECT_EQ(zqbe121back(khz.data(), zq.k.data(), zq.x.data(), zq.y.data(), zq.k.data(),
                          zq.x.data(), zq.y.data(), keep.k.data(), keep.x.data(), keep.y.data(),
                          out.k.data(), out.x.data(), out.y.data(), 7, 0),
              0);
    std::vector<shortint> want = {12, 14, 14, 13, 14, 14, 13};
    EXPECT_EQ(out.k, want);
    EXPECT_EQ(out.x, keep.x);
    EXPECT_EQ(out.y, keep.y);
    // a moved point refits its cubic near the moved ZQ points
    Pts moved = zq;
    // Raises the first cubic as a whole by 10. The closing point at index 6 repeats the start and
    // has to move with it, or the contour would come apart; the two inner points of the second
    // cubic stay.
    for (int i = 0; i < 4; ++i) moved.y[i] += 10;
    moved.y[6] += 10;
    EXPECT_EQ(zqbe121back(khz.data(), moved.k.data(), moved.x.data(), moved.y.data(), zq.k.data(),
                          zq.x.data(), zq.y.data(), keep.k.data(), keep.x.data(), keep.y.data(),
                          out.k.data(), out.x.data(), out.y.data(), 7, 0),
              0);
    // A point on the outline takes over the moved position exactly, 0 + 10, while the control
    // points are fitted and can only be checked roughly.
    EXPECT_EQ(out.y[3], 10);
    EXPECT_GT(out.y[1], 50);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(std::isfinite(out.x[i]) && std::isfinite(out.y[i]));
    // too small an output
    EXPECT_EQ(zqbe121back(khz.data(), zq.k.data(), zq.x.data(), zq.y.data(), zq.k.data(),
                          zq.x.data(), zq.y.data(), keep.k.data(), keep.x.data(), keep.y.data(),
                          out.k.data(), out.x.data(), out.y.data(), 6, 0),
              17);
}

TEST(ZqConv, BackConversionFitRangeLimit)
{
    // a curve run spanning 256 or 257 ZQ points that matches no old cubic
    for (int span : {256, 257}) {
        // The corners at the ends of the arc limit the run to exactly span points, and the
        // straight lines to the origin on both sides add nothing to it.
        Pts zq;
        zq.add(12, 0, 0);
        for (int i = 0; i < span; ++i) {
            double a = (5. + 80. * i / (span - 1)) * 3.14159265358979 / 180.;
            zq.add(i == 0 || i == span - 1 ? 13 : 14, (real)(20000 * std::cos(a)),
                   (real)(20000 * std::sin(a)));
        }
        zq.add(13, 0, 0);
        auto kh = header(zq);
        integer tot = zq.n(), nold = 0, lk = 30000, ibe = 0, st = 0;
        std::vector<shortint> none = {0, 2};
        Pts be;
        be.reserve(lk);
        std::vector<real> c(tot + 2), s(tot + 2), g(tot + 2), c0(tot + 2), s0(tot + 2), ds(tot + 2);
        real eps = 10;
        // With nold at 0 there are no old cubics to match, so the whole run must be fitted at
        // once; 256 points still work and 257 give status 17.
        backtobe_(&tot, kh.data(), zq.k.data(), zq.x.data(), zq.y.data(), none.data(), zq.k.data(),
                  zq.x.data(), zq.y.data(), &nold, be.k.data(), be.x.data(), be.y.data(), &lk, &ibe,
                  c.data(), s.data(), g.data(), c0.data(), s0.data(), ds.data(), &eps, &st);
        EXPECT_EQ(st, span == 256 ? 0 : 17) << span;
        if (st == 0) {
            EXPECT_EQ(be.k[0], 12);
            EXPECT_EQ(be.x[ibe - 1], 0);
        }
    }
    // one point: nothing
    Pts one;
    one.add(12, 1, 1);
    auto kh = header(one);
    // The record count starts at 5 to show that the call itself sets it to 0 for a single point.
    integer tot = 1, nold = 0, lk = 10, ibe = 5, st = 0;
    Pts be;
    be.reserve(10);
    std::vector<real> w(4);
    real eps = 10;
    backtobe_(&tot, kh.data(), one.k.data(), one.x.data(), one.y.data(), kh.data(), one.k.data(),
              one.x.data(), one.y.data(), &nold, be.k.data(), be.x.data(), be.y.data(), &lk, &ibe,
              w.data(), w.data(), w.data(), w.data(), w.data(), w.data(), &eps, &st);
    EXPECT_EQ(ibe, 0);
}

TEST(ZqConv, TrueTypeRoadToZq)
{
    Pts q;
    q.add(12, 100, 0);
    q.add(13, 300, 0);
    q.add(14, 300, 200);
    q.add(13, 100, 200);
    q.add(13, 100, 0);
    q.reserve(200);
    std::vector<real> head(100, 0.f);
    std::vector<shortint> kh(100);
    integer lkh = 100, n = 5, num = 7, st = 0;
    real width = 400;
    integer r = ttqqbezq_(q.k.data(), q.x.data(), q.y.data(), &n, &num, &width, head.data(),
                          kh.data(), &lkh, "zq", 15000, 1000, &st, 200);
    ASSERT_EQ(r, 0);
    // The quadratic corner becomes several curve points, so the count grows and the arrays need
    // the room reserved above.
    EXPECT_GT(n, 5);
    EXPECT_EQ(q.k[0], 12);
    real xmax = 0;
    for (integer i = 0; i < n; ++i) xmax = std::fmax(xmax, q.x[i]);
    EXPECT_NEAR(xmax, 3000, 0.01);  // (300 - 100) * 15, shifted to minimum x 0
    EXPECT_NEAR(head[9], 1500, 0.01);
    EXPECT_NEAR(head[8], 6000, 0.01);
}

// BE -> ZQ -> BE through conics (the outline store's road) on FreeSerif
// glyphs: the cubics stay close to the originals.
TEST(ZqConv, FreeSerifThroughConics)
{
    auto glyphs = readFixture("freeserif_cubic.txt");
    int converted = 0, within = 0;
    real worst = 0;
    std::string worstName;
    for (auto &g : glyphs) {
        Pts orig = g.pts, work = g.pts;
        auto kh = header(orig);
        Pts zq;
        integer cap = 30000, tot = 0, st = 0;
        zq.reserve(cap);
        real fact = 1;
        betozq_(kh.data(), &fact, work.k.data(), work.x.data(), work.y.data(), zq.k.data(),
                zq.x.data(), zq.y.data(), &cap, &tot, &st);
        // Glyphs that fail here are passed over without a message; the lower limit on converted at
        // the end keeps too many from being lost this way.
        if (st || tot < 2) continue;
        // contour ends for the second family
        std::vector<integer> pend;
        // A contour ends just before the next 12 or at the last point: with 12 at 0 and 5 and tot
        // = 10 the ends are 4 and 9. The test for i == tot comes first, so the label behind the
        // last point is never looked at.
        for (integer i = 1; i <= tot; ++i)
            if (i == tot || zq.k[i] == 12) pend.push_back(i - 1);
        integer nk = (integer)pend.size(), lk = 30000, nrec = 0, bz = 2;
        std::vector<real> gg(tot + 1), c(tot + 1), s(tot + 1), ds(tot + 1), c0(tot + 1), s0(tot + 1);
        Rec r(lk);
        real eps = 1.0f;
        st = zqbef10014_(zq.k.data(), zq.x.data(), zq.y.data(), &tot, &nk, pend.data(), gg.data(),
                         c.data(), s.data(), ds.data(), c0.data(), s0.data(), &fact, &eps, r.k.data(),
                         r.x.data(), r.y.data(), r.idx.data(), &nrec, &lk, &bz);
        // Stops the whole test at the first failing glyph, unlike the first conversion above,
        // whose failures are passed over.
        ASSERT_EQ(st, 0) << g.name;
        Pts be;
        // Only the first nrec records count, the rest of the arrays is spare room. sampleBe treats
        // 13 and 15 alike, so writing 13 for a smooth end does not change the distance measured.
        for (integer i = 0; i < nrec; ++i) be.add(r.k[i] == 15 ? 13 : r.k[i], r.x[i], r.y[i]);
        for (auto v : be.x) ASSERT_TRUE(std::isfinite(v)) << g.name;
        real d = std::fmax(hausdorffOneWay(sampleBe(orig, 4), sampleBe(be, 16)),
                           hausdorffOneWay(sampleBe(be, 4), sampleBe(orig, 16)));
        if (d <= 2.f) ++within;
        if (d > worst) {
            worst = d;
            worstName = g.name;
        }
        ++converted;
    }
    printf("through conics: %d glyphs, %d within 2 units, worst %.2f (%s)\n", converted, within, worst,
           worstName.c_str());
    EXPECT_GE(converted, 250);
    // At least 80 percent of the glyphs within 2 units. The fit's own tolerance is 1 unit, but it
    // applies to the curve-point outline and not to the original cubics, so the limits here are
    // wider.
    EXPECT_GE(within * 10, converted * 8);
    EXPECT_LE(worst, 12.f) << worstName;
}

} // namespace test_zqconv
} // namespace
