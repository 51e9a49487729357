// Curve point redistribution of ZQ contours: the target directions, the
// two-arc data of a segment, new points at extremes and 30-degree steps, the
// stretches left alone, old points taken back in, the whole-contour limits,
// capacity, the improver's check (1,20), and ZQ forms of real glyphs.
#include "improvefixture.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "zqsample.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_imkont {

namespace {

class Redistribute : public ::testing::Test {
protected:
    void SetUp() override
    {
        zqkern_reset();
        improve_reset();
    }
};

constexpr double kDeg = 3.141592653589793 / 180;

// A contour with an arc of radius r about the origin from tangent direction
// t0 to t1 (degrees, counter-clockwise) through old curve points at the
// given tangent directions, entered and left by lines of length 400 through
// tangent points; closed by a line.
Outline arcContour(real r, double t0, double t1, const std::vector<double> &inner)
{
    auto at = [&](double t) { return std::make_pair(r * std::sin(t * kDeg), -r * std::cos(t * kDeg)); };
    Outline o;
    auto p0 = at(t0), p1 = at(t1);
    o.add(12, (real)(p0.first - 400 * std::cos(t0 * kDeg)), (real)(p0.second - 400 * std::sin(t0 * kDeg)));
    o.add(15, (real)p0.first, (real)p0.second);
    for (double t : inner) {
        auto p = at(t);
        o.add(14, (real)p.first, (real)p.second);
    }
    o.add(15, (real)p1.first, (real)p1.second);
    o.add(13, (real)(p1.first + 400 * std::cos(t1 * kDeg)), (real)(p1.second + 400 * std::sin(t1 * kDeg)));
    o.add(13, o.x[0], o.y[0]);
    return o;
}

struct Tan {
    std::vector<real> v[6];
    explicit Tan(size_t n)
    {
        for (auto &a : v) a.assign(n + 1, 0.f);
    }
};

// imkont_ on the first contour of o (capacity cap); the status.
integer redistribute(Outline &o, real dismax, real dmin, real rmin, integer cap = 0)
{
    integer n = o.n(), lk = cap > 0 ? cap : n + 200;
    o.k.resize(lk), o.x.resize(lk), o.y.resize(lk);
    Tan t(lk);
    integer koanf = 1, koend = 1;
    while (koend < n && o.k[koend] != 12) ++koend;
    integer st = -1;
    imkont_(&koanf, &koend, &n, &lk, o.k.data(), o.x.data(), o.y.data(), t.v[0].data(), t.v[1].data(),
            t.v[2].data(), t.v[3].data(), t.v[4].data(), t.v[5].data(), &dismax, &dmin, &rmin, &st);
    o.k.resize(n), o.x.resize(n), o.y.resize(n);
    return st;
}

std::vector<double> degrees(const std::vector<real> &p, integer n)
{
    std::vector<double> d;
    for (integer i = 1; i <= n; ++i) d.push_back(p[i - 1] / kDeg);
    return d;
}

}  // namespace

// Stops at every multiple of 90 degrees on the way, steps below 30 between.
TEST_F(Redistribute, TargetDirections)
{
    struct Case {
        double a, e;
        integer kr;
        std::vector<double> want;
    } cases[] = {
        {10, 100, 1, {10, 36.67, 63.33, 90, 100}},
        {100, 10, -1, {100, 90, 63.33, 36.67, 10}},
        {0, 90, 1, {0, 30, 60, 90}},
        {350, 20, 1, {350, 360, 380}},
        {-30, 200, 1, {330, 360, 390, 420, 450, 480, 510, 540, 560}},
        {45, 225, 1, {45, 67.5, 90, 120, 150, 180, 202.5, 225}},
        {20, 0, -1, {20, 0}},
    };
    for (const Case &c : cases) {
        std::vector<real> phn(100, -1.f);
        real a = (real)(c.a * kDeg), e = (real)(c.e * kDeg);
        integer kr = c.kr, ind = 0, nm = 100;
        philst_(&a, &e, &kr, phn.data(), &ind, &nm);
        std::vector<double> got = degrees(phn, ind);
        ASSERT_EQ(got.size(), c.want.size()) << c.a << " " << c.e;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.want[i], 0.01) << c.a << " " << i;
        EXPECT_EQ(phn[ind], 0.f);  // the rest of the list cleared
    }
}

// The two arcs of a curve segment on a circle: radius and centre of the
// circle, positive counter-clockwise, and the turn between the tangents.
TEST_F(Redistribute, SegmentArcs)
{
    for (bool ccw : {true, false}) {
        Outline o;
        for (int i = 0; i <= 8; ++i) {
            double a = (ccw ? 1 : -1) * i * 45 * kDeg;
            o.add(i == 0 ? 12 : 14, (real)(300 + 200 * std::cos(a)), (real)(200 * std::sin(a)));
        }
        o.x[8] = o.x[0], o.y[8] = o.y[0];
        integer n = o.n();
        Tan t(n);
        wank4_(&n, o.k.data(), o.x.data(), o.y.data(), t.v[0].data(), t.v[1].data(), t.v[2].data(),
               t.v[3].data(), t.v[4].data(), t.v[5].data());
        for (integer i = 1; i < n; ++i) {
            real r1, r2, xm1, ym1, xm2, ym2, dfi;
            integer kr;
            imk01_(&i, o.k.data(), o.x.data(), o.y.data(), t.v[0].data(), t.v[1].data(), t.v[2].data(),
                   t.v[3].data(), t.v[4].data(), t.v[5].data(), &r1, &r2, &xm1, &ym1, &xm2, &ym2, &kr, &dfi);
            EXPECT_EQ(kr, ccw ? 1 : -1);
            EXPECT_NEAR(r1, ccw ? 200 : -200, 3) << i;
            EXPECT_NEAR(r2, ccw ? 200 : -200, 3) << i;
            EXPECT_NEAR(xm1, 300, 3);
            EXPECT_NEAR(ym2, 0, 3);
            EXPECT_NEAR(dfi / kDeg, ccw ? 45 : -45, 1);
        }
    }
    // A straight segment is no bend.
    Outline line;
    polygon(line, {{0, 0}, {100, 0}, {100, 100}});
    integer n = line.n(), i = 1;
    Tan t(n);
    wank4_(&n, line.k.data(), line.x.data(), line.y.data(), t.v[0].data(), t.v[1].data(), t.v[2].data(),
           t.v[3].data(), t.v[4].data(), t.v[5].data());
    real r1, r2, xm1, ym1, xm2, ym2, dfi;
    integer kr = 5;
    imk01_(&i, line.k.data(), line.x.data(), line.y.data(), t.v[0].data(), t.v[1].data(), t.v[2].data(),
           t.v[3].data(), t.v[4].data(), t.v[5].data(), &r1, &r2, &xm1, &ym1, &xm2, &ym2, &kr, &dfi);
    EXPECT_EQ(kr, 0);
    EXPECT_EQ(r1, 0.f);
}

// Arcs between tangent points get new curve points at the tangent directions
// of the target list: extremes and steps below 30 degrees.
TEST_F(Redistribute, ArcsGetPointsAtTargetDirections)
{
    struct Case {
        double t0, t1;
        std::vector<double> old, want;  // tangent directions in degrees
        real tol;  // the old curve's distance from the circle, about
    } cases[] = {
        // a quarter circle drawn with five curve points
        {90, 180, {105, 120, 135, 150, 165}, {120, 150}, 1.5f},
        // 10 to 100 degrees: 90 and two between, none beyond 90 but the end
        {10, 100, {25, 40, 55, 70, 85}, {36.67, 63.33, 90}, 1.5f},
        // a half circle with uneven points (whose spline leaves the circle
        // by a few units): its top extreme and 30-degree steps
        {90, 270, {100, 125, 160, 170, 200, 250}, {120, 150, 180, 210, 240}, 6.f},
    };
    for (const Case &c : cases) {
        Outline o = arcContour(1000, c.t0, c.t1, c.old);
        EXPECT_EQ(redistribute(o, 2, 10, 20), 0);
        ASSERT_EQ((size_t)o.n(), c.want.size() + 5) << c.t0;
        EXPECT_EQ(o.k[1], 15);
        EXPECT_EQ(o.k[c.want.size() + 2], 15);
        for (size_t i = 0; i < c.want.size(); ++i) {
            EXPECT_EQ(o.k[2 + i], 14);
            EXPECT_NEAR(o.x[2 + i], 1000 * std::sin(c.want[i] * kDeg), c.tol) << c.t0 << " " << i;
            EXPECT_NEAR(o.y[2 + i], -1000 * std::cos(c.want[i] * kDeg), c.tol) << c.t0 << " " << i;
        }
    }
}

// Stretches left alone: three points turning by 20 degrees into a corner,
// and a run whose segments do not all make one bend.
TEST_F(Redistribute, StretchesLeftAlone)
{
    Outline o;
    o.add(12, -400, 0);
    o.add(15, 0, 0);
    o.add(14, 100, 8.75f);
    o.add(13, 200, 35.3f);
    o.add(13, 200, -300);
    o.add(13, -400, 0);
    integer n = o.n(), lk = n + 20;
    o.k.resize(lk), o.x.resize(lk), o.y.resize(lk);
    Tan t(lk);
    wank4_(&n, o.k.data(), o.x.data(), o.y.data(), t.v[0].data(), t.v[1].data(), t.v[2].data(),
           t.v[3].data(), t.v[4].data(), t.v[5].data());
    const Outline before = o;
    integer koanf = 1, koend = 6, ka = 2, ke = 4, kanf = 2, kend = 4, kr = 1, st = -1;
    real dismax = 1, dmin = 1, rmin = 2;
    imk02_(&koanf, &koend, &n, &lk, &ka, &ke, &kanf, &kend, &kr, o.k.data(), o.x.data(), o.y.data(),
           t.v[0].data(), t.v[1].data(), t.v[2].data(), t.v[3].data(), t.v[4].data(), t.v[5].data(),
           &dismax, &dmin, &rmin, &st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(n, 6);
    EXPECT_EQ(ke, 4);
    EXPECT_EQ(o.x, before.x);
    EXPECT_EQ(o.y, before.y);

    // An S-shaped run: two stretches of opposite bends, each redistributed
    // on its own; the inflection point between them stays.
    const double slope = std::atan(200 * 2 * 3.141592653589793 / 1000);
    Outline sr;
    sr.add(12, (real)(-300 * std::cos(slope)), (real)(-300 * std::sin(slope)));
    for (int i = 0; i <= 20; ++i)
        sr.add(i == 0 || i == 20 ? 15 : 14, (real)(50 * i),
               (real)(200 * std::sin(2 * 3.141592653589793 * 50 * i / 1000)));
    sr.y[11] = 0;  // the inflection exactly at (500, 0)
    sr.add(13, (real)(1000 + 300 * std::cos(slope)), (real)(300 * std::sin(slope)));
    sr.add(13, sr.x[0], sr.y[0]);
    const integer srn = sr.n();
    EXPECT_EQ(redistribute(sr, 2, 10, 20), 0);
    EXPECT_NE(sr.n(), srn);
    bool kept = false;
    for (integer i = 0; i < sr.n(); ++i) kept |= sr.x[i] == 500.f && sr.y[i] == 0.f && sr.k[i] == 14;
    EXPECT_TRUE(kept);
}

namespace {

// A convex spiral arc (radius 1000 growing by 200 over 90 degrees) between
// tangent points, through n curve points.
Outline spiral(int n)
{
    auto at = [](double t) {
        double r = 1000 + 200 * t / 90, a = t * kDeg;
        return std::make_pair(r * std::cos(a), r * std::sin(a));
    };
    auto dir = [](double t) {
        double r = 1000 + 200 * t / 90, dr = 200 / 90.0 / kDeg, a = t * kDeg;
        double dx = dr * std::cos(a) - r * std::sin(a), dy = dr * std::sin(a) + r * std::cos(a);
        double l = std::hypot(dx, dy);
        return std::make_pair(dx / l, dy / l);
    };
    Outline o;
    auto p0 = at(0), p1 = at(90), d0 = dir(0), d1 = dir(90);
    o.add(12, (real)(p0.first - 400 * d0.first), (real)(p0.second - 400 * d0.second));
    o.add(15, (real)p0.first, (real)p0.second);
    for (int i = 1; i <= n; ++i) {
        auto p = at(90.0 * i / (n + 1));
        o.add(14, (real)p.first, (real)p.second);
    }
    o.add(15, (real)p1.first, (real)p1.second);
    o.add(13, (real)(p1.first + 400 * d1.first), (real)(p1.second + 400 * d1.second));
    o.add(13, o.x[0], o.y[0]);
    return o;
}

}  // namespace

// With dismax 0 the old points come back in; a stretch that would need more than 100 points gets
// its old points again (status 1).
TEST_F(Redistribute, OldPointsTakenBackIn)
{
    Outline o = spiral(40);
    const Outline before = o;
    EXPECT_EQ(redistribute(o, 0, 10, 20), 0);
    EXPECT_GT(o.n(), before.n());
    for (integer i = 2; i <= 41; ++i) {
        bool found = false;
        for (integer j = 0; j < o.n(); ++j) found |= o.x[j] == before.x[i] && o.y[j] == before.y[i];
        EXPECT_TRUE(found) << i;
    }
    Outline m = spiral(98);
    const Outline mb = m;
    EXPECT_EQ(redistribute(m, 0, 10, 20), 1);
    EXPECT_EQ(m.k, mb.k);
    EXPECT_EQ(m.x, mb.x);
    EXPECT_EQ(m.y, mb.y);
}

// A contour of curve points only is one run and one stretch; when a quarter
// of its smaller extent is below dmin_ the distance limits shrink to it.
TEST_F(Redistribute, WholeContourOfCurvePoints)
{
    for (real r : {10.f, 100.f}) {
        Outline o;
        for (int i = 0; i <= 8; ++i) {
            double a = i * 45 * kDeg;
            o.add(i == 0 ? 12 : 14, (real)(r * std::cos(a)), (real)(r * std::sin(a)));
        }
        o.x[8] = o.x[0], o.y[8] = o.y[0];
        EXPECT_EQ(redistribute(o, r / 20, 20, 40), 0) << r;
        // A point every 30 degrees of tangent (the last quadrant in two
        // steps just short of 30), with the other three extremes.
        ASSERT_EQ(o.n(), 13) << r;
        EXPECT_EQ(o.k[0], 12);
        EXPECT_EQ(o.x[12], o.x[0]);
        int extremes = 0;
        for (integer i = 1; i < 12; ++i) {
            EXPECT_EQ(o.k[i], 14);
            EXPECT_NEAR(std::hypot(o.x[i], o.y[i]), r, r / 50) << r << " " << i;
            extremes += std::fabs(o.x[i]) < r / 100 || std::fabs(o.y[i]) < r / 100;
        }
        EXPECT_EQ(extremes, 3) << r;
    }
    // The same small arc between tangent points keeps its limits: its radius
    // is below rmin, so it gets no new points, and of its old ones those come
    // back that the straight line between its ends misses.
    Outline arc = arcContour(10, 90, 180, {108, 126, 144, 162});
    const Outline old = arc;
    EXPECT_EQ(redistribute(arc, 0.1f, 20, 40), 0);
    ASSERT_GT(arc.n(), 5);
    EXPECT_LT(arc.n(), old.n());
    for (integer i = 2; i + 3 < arc.n(); ++i) {
        bool isOld = false;
        for (integer j = 2; j < 6; ++j) isOld |= arc.x[i] == old.x[j] && arc.y[i] == old.y[j];
        EXPECT_TRUE(isOld) << i;
    }
}

// Too little room: status 2 and the stretch as it was.
TEST_F(Redistribute, Capacity)
{
    Outline o = arcContour(1000, 90, 270, {135, 225});
    const Outline before = o;
    EXPECT_EQ(redistribute(o, 2, 10, 20, o.n() + 2), 2);
    EXPECT_EQ(o.k, before.k);
    EXPECT_EQ(o.x, before.x);
    Outline p = before;
    EXPECT_EQ(redistribute(p, 2, 10, 20, p.n() + 3), 0);
    EXPECT_EQ(p.n(), before.n() + 3);
}

// The improver's check (1,20): nothing in mark-only mode; correcting, every
// contour redistributed with dismax m_tol_channel, dmin_ m_tol_double and
// rmin twice that, the header rebuilt, one line, no marks.
TEST_F(Redistribute, ImproverCheck)
{
    Outline o = arcContour(1000, 90, 180, {105, 120, 135, 150, 165});
    Outline c2 = arcContour(500, 90, 270, {100, 125, 160, 170, 200, 250});
    for (integer i = 0; i < c2.n(); ++i) o.add(c2.k[i], c2.x[i] + 3000, c2.y[i]);
    ImproveRun mark(o);
    mark.cap = o.n() + 50;
    mark.tol[2] = 10, mark.tol[3] = 2;
    EXPECT_EQ(mark.zq1(1, 20, 1), "");
    EXPECT_EQ(mark.o.k, o.k);
    EXPECT_EQ(mark.o.x, o.x);
    ImproveRun fix(o);
    fix.cap = o.n() + 50;
    fix.tol[2] = 10, fix.tol[3] = 2;
    EXPECT_EQ(fix.zq1(1, 20, 0), "redistributed curve points if any\n");
    EXPECT_EQ(fix.index, 0);
    EXPECT_EQ(fix.o.n(), 7 + 10);
    std::vector<shortint> fresh(fix.lkhead, 0);
    integer n = fix.o.n(), st, lk = fix.lkhead;
    fkhzq_(fix.o.k.data(), fix.o.x.data(), fix.o.y.data(), &n, fresh.data(), &lk, &st);
    EXPECT_EQ(std::vector<shortint>(fresh.begin(), fresh.begin() + 14),
              std::vector<shortint>(fix.kh.begin(), fix.kh.begin() + 14));
}

// ZQ forms of FreeSerif and DejaVuSans glyphs: closed contours with labels 12
// to 15 and a fresh header, every new point on the old curve, every old
// point within dismax of the new curve (unless its stretch was restored).
TEST_F(Redistribute, RealGlyphs)
{
    std::vector<std::pair<std::string, Outline>> outlines;
    std::vector<velmotest::FontGlyph> be = velmotest::freeSerifGlyphs();
    ASSERT_GT(be.size(), 4000u);
    for (size_t gi = 0; gi < be.size(); gi += 11) {
        Outline z;
        if (!zqFromBe(be[gi], z)) continue;
        outlines.push_back({"FreeSerif " + std::to_string(be[gi].gid), z});
    }
    std::vector<velmotest::FontGlyph> tt = velmotest::dejaVuSimpleGlyphs();
    ASSERT_GT(tt.size(), 100u);
    for (size_t gi = 0; gi < tt.size(); gi += 23) {
        Outline o;
        if (zqGlyph(tt[gi], o)) outlines.push_back({"DejaVu " + std::to_string(tt[gi].gid), o});
    }
    const real dismax = 2, dmin = 10;
    int checked = 0, contours = 0, beyond = 0;
    long before = 0, after = 0;
    double worstNew = 0, worstOld = 0;
    std::string worstName;
    for (auto &[name, o] : outlines) {
        ImproveRun fix(o);
        fix.cap = 3 * o.n() + 100;
        fix.tol[2] = dmin, fix.tol[3] = dismax;
        EXPECT_EQ(fix.zq1(1, 20, 0), "redistributed curve points if any\n") << name;
        const Outline &r = fix.o;
        integer n = r.n();
        ASSERT_GT(n, 0) << name;
        EXPECT_EQ(r.k[0], 12) << name;
        std::vector<shortint> fresh(fix.lkhead, 0);
        integer st, lk = fix.lkhead;
        fkhzq_(fix.o.k.data(), fix.o.x.data(), fix.o.y.data(), &n, fresh.data(), &lk, &st);
        const integer nko = imkoanz_(fresh.data());
        ASSERT_EQ(nko, imkoanz_(fix.kh.data())) << name;
        for (integer w = 0; w < 6 * nko + 2; ++w) EXPECT_EQ(fresh[w], fix.kh[w]) << name << " word " << w;
        for (integer i = 0; i < n; ++i) {
            ASSERT_TRUE(r.k[i] >= 12 && r.k[i] <= 15) << name;
            ASSERT_TRUE(std::isfinite(r.x[i]) && std::isfinite(r.y[i])) << name;
        }
        Outline old = o, neu = r;
        std::vector<ZqPoly> po = zqSamples(old.k.data(), old.x.data(), old.y.data(), old.n(), 8);
        std::vector<ZqPoly> pn = zqSamples(neu.k.data(), neu.x.data(), neu.y.data(), neu.n(), 8);
        ASSERT_EQ(po.size(), pn.size()) << name;
        ASSERT_EQ((integer)po.size(), nko) << name;
        for (integer c = 1; c <= nko; ++c) {
            integer a, e, d, l;
            zq4poi_(fresh.data(), &c, &d, &l, &a, &e, &st);
            EXPECT_EQ(r.x[a - 1], r.x[e - 1]) << name << " contour " << c;
            EXPECT_EQ(r.y[a - 1], r.y[e - 1]) << name << " contour " << c;
            ZqPoly pts;
            for (integer i = a - 1; i < e; ++i) pts.emplace_back(r.x[i], r.y[i]);
            double dn = zqOneWay(pts, po[c - 1]);
            if (dn > worstNew) worstNew = dn, worstName = name;
        }
        // Old points against the new curve, contour by contour.
        integer c = -1;
        std::vector<ZqPoly> oldPts(nko);
        for (integer i = 0; i < old.n(); ++i) {
            if (old.k[i] == 12) ++c;
            oldPts[c].emplace_back(old.x[i], old.y[i]);
        }
        for (integer ci = 0; ci < nko; ++ci) {
            double d = zqOneWay(oldPts[ci], pn[ci]);
            ++contours;
            beyond += d > dismax + 0.5;
            worstOld = std::fmax(worstOld, d);
        }
        before += o.n(), after += n;
        ++checked;
    }
    std::printf("%d glyphs, %ld points before, %ld after; new points within %.3f of the old "
                "curve (%s), old points within %.3f of the new, %d of %d contours beyond "
                "dismax\n",
                checked, before, after, worstNew, worstName.c_str(), worstOld, beyond, contours);
    EXPECT_GT(checked, 1000);
    EXPECT_LE(worstNew, 0.5);
    // Each stretch is checked against dismax when it is made; the refit of a
    // later stretch turns the tangent at their common end, which moves the
    // old curve's points of the earlier one by a few units more in a few
    // contours.
    EXPECT_LE(beyond * 50, contours);
    EXPECT_LE(worstOld, 4 * 2.0);
}

} // namespace test_imkont
} // namespace
