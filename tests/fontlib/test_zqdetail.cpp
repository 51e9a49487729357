#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "conic2bezier.h"
#include "rwbdata.h"
#include "rwbtest.h"
#include "zqdetail.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_zqdetail {

namespace {

const float kPi = 3.14159265f;

struct Outline {
    std::vector<int16_t> k;
    std::vector<float> x, y;
    std::vector<int16_t> kh = std::vector<int16_t>(600);
    void add(int16_t l, float px, float py)
    {
        k.push_back(l);
        x.push_back(px);
        y.push_back(py);
    }
    int32_t n() const { return static_cast<int32_t>(k.size()); }
    // Builds the contour header from the labels.
    void header()
    {
        integer cnt = n(), lk = static_cast<integer>(kh.size()), st = 0;
        fkhzq_(k.data(), x.data(), y.data(), &cnt, kh.data(), &lk, &st);
        ASSERT_EQ(st, 0);
    }
};

// Records that release themselves.
struct Details {
    ZQDETAIL *p = nullptr;
    explicit Details(ZQDETAIL *q) : p(q) {}
    ~Details() { freedetail_(&p); }
    const ZQDETAIL &operator[](int i) const { return p[i]; }
};

Details build(Outline &o)
{
    o.header();
    int32_t n = o.n();
    return Details(zqdetail_(&n, o.kh.data(), o.k.data(), o.x.data(), o.y.data()));
}

// Closing point repeating the start.
void close(Outline &o, int16_t label)
{
    o.add(label, o.x.front(), o.y.front());
}

Outline square(bool ccw)
{
    Outline o;
    float xs[4] = {0.f, 100.f, 100.f, 0.f}, ys[4] = {0.f, 0.f, 100.f, 100.f};
    if (!ccw) {
        std::swap(xs[1], xs[3]);
        std::swap(ys[1], ys[3]);
    }
    for (int i = 0; i < 4; ++i) o.add(i == 0 ? 12 : 13, xs[i], ys[i]);
    close(o, 13);
    return o;
}

// Eight curve points on a circle of radius 500 around (cx, cy), counter-clockwise,
// starting (and closing) on a curve point.
Outline circle(float cx = 0.f, float cy = 0.f)
{
    Outline o;
    for (int i = 0; i < 8; ++i) {
        float t = static_cast<float>(i) * kPi / 4.f;
        o.add(i == 0 ? 12 : 14, cx + 500.f * std::cos(t), cy + 500.f * std::sin(t));
    }
    close(o, 14);
    return o;
}

// Corners at (400, 0), (400, 300), (0, 300) and the closing point.
void closeWithBox(Outline &o)
{
    o.add(13, 400.f, 0.f);
    o.add(13, 400.f, 300.f);
    o.add(13, 0.f, 300.f);
    close(o, 13);
}

// Points with the given labels at x = 100, 200, 300 on the line from (0, 0) to
// the corner (400, 0), closed by a box.
Outline onLine(int16_t l1, int16_t l2, int16_t l3)
{
    Outline o;
    o.add(12, 0.f, 0.f);
    o.add(l1, 100.f, 0.f);
    o.add(l2, 200.f, 0.f);
    o.add(l3, 300.f, 0.f);
    closeWithBox(o);
    return o;
}

// A sine wave of curve points from (0, 0) to (400, 0) over one period, closed
// by three straight sides.  It changes its bending at (200, 0), point 4.
Outline sCurve()
{
    Outline o;
    o.add(12, 0.f, 0.f);
    for (int i = 1; i < 8; ++i)
        o.add(14, 50.f * static_cast<float>(i), 100.f * std::sin(static_cast<float>(i) * kPi / 4.f));
    closeWithBox(o);
    return o;
}

void expectFinite(const ZQDETAIL &r, int i)
{
    const float v[] = {r.x, r.y, r.c, r.s, r.g, r.c0, r.s0, r.ds, r.s_ein, r.c_ein, r.s_aus,
                       r.c_aus, r.dphi, r.weglaenge, r.cir.xh, r.cir.yh, r.cir.r1, r.cir.xm1,
                       r.cir.ym1, r.cir.r2, r.cir.xm2, r.cir.ym2, r.cir.weglaenge1,
                       r.cir.weglaenge2};
    for (float f : v) ASSERT_TRUE(std::isfinite(f)) << "record " << i;
}

class ZqDetail : public ::testing::Test {
protected:
    void SetUp() override { zqkern_reset(); }
};

}  // namespace

TEST_F(ZqDetail, NeighboursOnClosedContours)
{
    struct {
        int32_t a, e, r, i, want;
    } cases[] = {
        {3, 8, 1, 8, 4},    // forward from the closing point: the second point
        {3, 8, 1, 3, 4},    // forward from the first point
        {3, 8, 1, 5, 6},
        {3, 8, -1, 4, 8},   // backward from the second point: the closing point
        {3, 8, -1, 3, 7},   // backward from the first point skips the closing copy
        {3, 8, -1, 8, 7},
        {3, 8, -1, 6, 5},
        {5, 5, 1, 5, 5},    // one point
        {5, 5, 7, 5, 5},    // one point, whatever the direction
    };
    for (auto &c : cases) EXPECT_EQ(nextindc(c.a, c.e, c.r, c.i), c.want) << c.i << " " << c.r;

    testing::internal::CaptureStdout();
    EXPECT_EQ(nextindc(3, 8, 1, 9), 8);
    EXPECT_EQ(nextindc(3, 8, 0, 4), 8);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "nextind bad index 9 3 8\nnextind bad function switch 0\n");
}

TEST_F(ZqDetail, SquareCornersTurnAQuarter)
{
    for (bool ccw : {true, false}) {
        Outline o = square(ccw);
        Details d = build(o);
        ASSERT_NE(d.p, nullptr);
        for (int i = 0; i < o.n(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(d[i].k, o.k[i]);
            EXPECT_EQ(d[i].k_echt, 13);  // the first point takes the closing label
            EXPECT_EQ(d[i].x, o.x[i]);
            EXPECT_NEAR(d[i].dphi, ccw ? kPi / 2 : -kPi / 2, 1e-5);
            EXPECT_NEAR(d[i].weglaenge, 100.f, 1e-4);
            EXPECT_EQ(d[i].cir.is_valid, 0);
            EXPECT_EQ(d[i].is_inflec_pt, 0);
            EXPECT_EQ(d[i].is_flat_curve_pt, 0);
            // unit directions
            EXPECT_NEAR(std::hypot(d[i].c_ein, d[i].s_ein), 1.f, 1e-5);
            EXPECT_NEAR(std::hypot(d[i].c_aus, d[i].s_aus), 1.f, 1e-5);
        }
        // The start and its closing copy describe one corner.
        EXPECT_NEAR(d[0].c_ein, d[4].c_ein, 1e-6);
        EXPECT_NEAR(d[0].s_ein, d[4].s_ein, 1e-6);
        EXPECT_NEAR(d[0].c_aus, d[4].c_aus, 1e-6);
        EXPECT_NEAR(d[0].s_aus, d[4].s_aus, 1e-6);
        // Counter-clockwise: arriving at (0, 0) downwards, leaving to +x.
        if (ccw) {
            EXPECT_NEAR(d[0].s_ein, -1.f, 1e-6);
            EXPECT_NEAR(d[0].c_aus, 1.f, 1e-6);
        }
    }
}

TEST_F(ZqDetail, CircleOfCurvePoints)
{
    Outline o = circle(1000.f, 700.f);
    Details d = build(o);
    ASSERT_NE(d.p, nullptr);
    const float arc = 2.f * kPi * 500.f / 8.f;
    for (int i = 0; i < o.n(); ++i) {
        SCOPED_TRACE(i);
        const ZQDETAIL &r = d[i];
        EXPECT_EQ(r.k_echt, 14);
        ASSERT_EQ(r.cir.is_valid, 1);
        EXPECT_NEAR(r.cir.r1, 500.f, 2.f);  // counter-clockwise: positive radii
        EXPECT_NEAR(r.cir.r2, 500.f, 2.f);
        EXPECT_NEAR(r.cir.xm1, 1000.f, 2.f);
        EXPECT_NEAR(r.cir.ym1, 700.f, 2.f);
        EXPECT_NEAR(r.cir.xm2, 1000.f, 2.f);
        EXPECT_NEAR(r.cir.ym2, 700.f, 2.f);
        EXPECT_NEAR(std::hypot(r.cir.xh - 1000.f, r.cir.yh - 700.f), 500.f, 2.f);
        EXPECT_NEAR(r.weglaenge, arc, 0.5f);
        EXPECT_FLOAT_EQ(r.weglaenge, r.cir.weglaenge1 + r.cir.weglaenge2);
        EXPECT_NEAR(r.dphi, 0.f, 1e-5);
        EXPECT_EQ(r.is_inflec_pt, 0);
        EXPECT_EQ(r.is_flat_curve_pt, 0);
        // Curve points: arriving = leaving = the tangent, perpendicular to the radius.
        EXPECT_EQ(r.c_ein, r.c);
        EXPECT_EQ(r.s_aus, r.s);
        EXPECT_NEAR(r.c * (r.x - 1000.f) + r.s * (r.y - 700.f), 0.f, 5.f);
    }
    // The contour starts inside the curve: its first point arrives along its own tangent.
    EXPECT_EQ(d[0].k, 12);
    EXPECT_EQ(d[0].c_ein, d[0].c);
    EXPECT_EQ(d[0].s_ein, d[0].s);
    EXPECT_NEAR(d[0].s, 1.f, 1e-3);
}

TEST_F(ZqDetail, SCurveHasOneInflection)
{
    Outline o = sCurve();
    Details d = build(o);
    ASSERT_NE(d.p, nullptr);
    for (int i = 0; i < o.n(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d[i].is_inflec_pt, i == 4 ? 1 : 0);
        EXPECT_EQ(d[i].is_flat_curve_pt, 0);
        expectFinite(d[i], i);
    }
    // The arcs bend clockwise before the inflection and counter-clockwise after it.
    EXPECT_LT(d[2].cir.r1, 0.f);
    EXPECT_GT(d[5].cir.r1, 0.f);
    // The corner after the curve arrives along the curve's end tangent, not the chord.
    EXPECT_GT(d[8].s_ein, 0.5f);
    EXPECT_NEAR(d[8].c_aus, 0.f, 1e-6);
    EXPECT_NEAR(d[8].s_aus, 1.f, 1e-6);
    EXPECT_GT(d[8].dphi, 0.f);
    EXPECT_LT(d[8].dphi, kPi / 2);
    // Corners between straight sides have no arcs and the chord length.
    EXPECT_EQ(d[9].cir.is_valid, 0);
    EXPECT_FLOAT_EQ(d[9].weglaenge, 400.f);
}

TEST_F(ZqDetail, FirstPointArrivesLikeItsClosingCorner)
{
    // A curve run ending at the closing corner: the first point, which stands
    // for that corner, arrives along the curve's end tangent as the closing
    // point does, not along the last chord.
    Outline o;
    o.add(12, 0.f, 0.f);
    o.add(13, 400.f, 0.f);
    o.add(14, 300.f, 300.f);
    o.add(14, 100.f, 250.f);
    close(o, 13);
    Details d = build(o);
    ASSERT_NE(d.p, nullptr);
    EXPECT_EQ(d[0].c_ein, d[4].c_ein);
    EXPECT_EQ(d[0].s_ein, d[4].s_ein);
    EXPECT_EQ(d[0].dphi, d[4].dphi);
    EXPECT_GT(std::fabs(d[0].c_ein - d[3].c0) + std::fabs(d[0].s_ein - d[3].s0), 0.01f);
    EXPECT_EQ(d[3].cir.is_valid, 1);  // the curve segment into the corner
}

TEST_F(ZqDetail, FlatCurveRunsBecomeLines)
{
    // Four curve points on a straight line between two corners: none of the
    // chords bends, and every arc construction fails.
    Outline o = onLine(14, 14, 14);
    Details d = build(o);
    ASSERT_NE(d.p, nullptr);
    // The later points overwrite the marks of the earlier ones: point 2 marks
    // its neighbours 15 and itself 13, then point 3 marks 2 as 15, itself 13 and
    // the corner after it 13.
    const int32_t want[8] = {0, 15, 15, 13, 13, 0, 0, 0};
    for (int i = 0; i < o.n(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d[i].is_flat_curve_pt, want[i]);
        EXPECT_EQ(d[i].cir.is_valid, 0);
        EXPECT_EQ(d[i].is_inflec_pt, 0);
    }
    EXPECT_FLOAT_EQ(d[1].weglaenge, 100.f);  // chord length when the arcs fail
}

TEST_F(ZqDetail, FlatCurveMarksByNeighbourLabels)
{
    // A flat curve point at (200, 0) between neighbours of every label pair
    // whose marks no later point overwrites.
    struct {
        int16_t lp, ln;
        int32_t mp, mi, mn;
    } rows[] = {
        {14, 15, 15, 13, 13}, {14, 13, 15, 13, 13}, {15, 15, 13, 13, 13},
        {15, 13, 13, 13, 0},  {13, 15, 0, 13, 13},  {13, 13, 0, 13, 0},
    };
    for (auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.lp) + "/" + std::to_string(row.ln));
        Outline o = onLine(row.lp, 14, row.ln);
        Details d = build(o);
        ASSERT_NE(d.p, nullptr);
        EXPECT_EQ(d[1].is_flat_curve_pt, row.mp);
        EXPECT_EQ(d[2].is_flat_curve_pt, row.mi);
        EXPECT_EQ(d[3].is_flat_curve_pt, row.mn);
    }
}

TEST_F(ZqDetail, StraightChordBeforeABendMarksATangentPoint)
{
    // The chord from the tangent point to the curve point is straight, the
    // one after it bends: the tangent point becomes a corner, the curve point
    // a tangent point.
    Outline o;
    o.add(12, 0.f, 0.f);
    o.add(15, 100.f, 0.f);
    o.add(14, 200.f, 0.f);
    o.add(14, 300.f, 100.f);
    o.add(13, 300.f, 300.f);
    o.add(13, 0.f, 300.f);
    close(o, 13);
    Details d = build(o);
    ASSERT_NE(d.p, nullptr);
    EXPECT_EQ(d[1].is_flat_curve_pt, 13);
    EXPECT_EQ(d[2].is_flat_curve_pt, 15);
    EXPECT_EQ(d[3].is_flat_curve_pt, 0);
    EXPECT_EQ(d[2].cir.is_valid, 1);
    // The tangent point arrives and leaves along its tangent.
    EXPECT_NEAR(d[1].c_ein, 1.f, 1e-6);
    EXPECT_NEAR(d[1].dphi, 0.f, 1e-6);
}

TEST_F(ZqDetail, OnePointAndEmptyOutlines)
{
    Outline one;
    one.add(12, 5.f, 7.f);
    Details d = build(one);
    ASSERT_NE(d.p, nullptr);
    EXPECT_EQ(d[0].k, 12);
    EXPECT_EQ(d[0].k_echt, 12);
    EXPECT_EQ(d[0].x, 5.f);
    EXPECT_EQ(d[0].y, 7.f);
    EXPECT_EQ(d[0].weglaenge, 0.f);
    EXPECT_EQ(d[0].dphi, 0.f);
    EXPECT_EQ(d[0].cir.is_valid, 0);

    // No points: a valid, empty array.
    int16_t kh[2] = {0, 2};
    int32_t n = 0;
    ZQDETAIL *p = zqdetail_(&n, kh, nullptr, nullptr, nullptr);
    EXPECT_NE(p, nullptr);
    freedetail_(&p);
    EXPECT_EQ(p, nullptr);
    freedetail_(&p);  // a second release does nothing
    freedetail_(nullptr);
}

TEST_F(ZqDetail, HeaderOutsideThePointsGivesNothing)
{
    Outline o = square(true);
    // One contour of ten points over five points.
    int16_t kh[8] = {0, 8, 0, 3, 1, 0, 0, 10};
    int32_t n = o.n();
    testing::internal::CaptureStdout();
    ZQDETAIL *p = zqdetail_(&n, kh, o.k.data(), o.x.data(), o.y.data());
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(p, nullptr);
    EXPECT_NE(out.find("<zqdetail>"), std::string::npos);
    // A contour without points is skipped.
    int16_t kh2[14] = {0, 14, 0, 3, 1, 0, 0, 0, 0, 3, 1, 0, 0, 5};
    p = zqdetail_(&n, kh2, o.k.data(), o.x.data(), o.y.data());
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p[2].dphi, kPi / 2, 1e-5);
    freedetail_(&p);
}

TEST_F(ZqDetail, DegenerateContoursStayFinite)
{
    std::vector<Outline> cases(5);
    // All points at one position.
    cases[0].add(12, 0.f, 0.f);
    for (int i = 0; i < 3; ++i) cases[0].add(14, 0.f, 0.f);
    cases[0].add(13, 0.f, 0.f);
    // Curve points closer than the 0.1 chord limit.
    cases[1].add(12, 0.f, 0.f);
    cases[1].add(14, 100.f, 0.f);
    cases[1].add(14, 100.f, 0.01f);
    cases[1].add(14, 200.f, 0.f);
    cases[1].add(13, 0.f, 0.f);
    // A spike going back on itself.
    cases[2].add(12, 0.f, 0.f);
    cases[2].add(14, 100.f, 0.f);
    cases[2].add(14, 0.f, 0.f);
    cases[2].add(14, 100.f, 0.f);
    cases[2].add(14, 0.f, 0.f);
    // Two points, and an open contour starting inside a curve before a corner.
    cases[3].add(12, 3.f, 3.f);
    cases[3].add(13, 3.f, 3.f);
    cases[4].add(12, 500.f, 0.f);
    cases[4].add(13, 600.f, 300.f);
    cases[4].add(14, 300.f, 500.f);
    cases[4].add(14, 0.f, 300.f);
    cases[4].add(14, 500.f, 0.f);
    for (size_t c = 0; c < cases.size(); ++c) {
        SCOPED_TRACE(c);
        Details d = build(cases[c]);
        ASSERT_NE(d.p, nullptr);
        for (int i = 0; i < cases[c].n(); ++i) expectFinite(d[i], i);
    }
    // The contour that starts inside the curve gives its first point the
    // closing point's tangent as arriving direction.
    Outline &m = cases[4];
    Details d = build(m);
    EXPECT_EQ(d[0].k_echt, 14);
    EXPECT_NEAR(std::hypot(d[0].c_ein, d[0].s_ein), 1.f, 1e-5);
    EXPECT_EQ(d[0].c_ein, d[4].c);
    EXPECT_EQ(d[0].s_ein, d[4].s);
}

TEST_F(ZqDetail, RandomOutlinesStayFinite)
{
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> coord(0, 4), lab(11, 16), len(1, 9), ncont(1, 3);
    for (int round = 0; round < 300; ++round) {
        Outline o;
        int nc = ncont(rng);
        for (int c = 0; c < nc; ++c) {
            size_t first = o.k.size();
            o.add(12, 50.f * coord(rng), 50.f * coord(rng));
            int m = len(rng);
            for (int j = 0; j < m; ++j) {
                int16_t l = static_cast<int16_t>(lab(rng));
                if (l == 12 || l == 11) l = 14;
                if (l == 16) l = -13;
                o.add(l, 50.f * coord(rng), 50.f * coord(rng));
            }
            if (rng() % 4) o.add(o.k.back() == 14 ? 14 : 13, o.x[first], o.y[first]);
        }
        o.header();
        int32_t n = o.n();
        Details d(zqdetail_(&n, o.kh.data(), o.k.data(), o.x.data(), o.y.data()));
        ASSERT_NE(d.p, nullptr);
        for (int i = 0; i < n; ++i) expectFinite(d[i], i);
    }
}

TEST_F(ZqDetail, InfiniteCoordinatesLeaveComputedValuesFinite)
{
    Outline o = circle();
    o.x[3] = INFINITY;
    Details d = build(o);
    ASSERT_NE(d.p, nullptr);
    for (int i = 0; i < o.n(); ++i) {
        const ZQDETAIL &r = d[i];
        const float v[] = {r.c, r.s, r.g, r.c0, r.s0, r.ds, r.s_ein, r.c_ein, r.s_aus, r.c_aus,
                           r.dphi, r.weglaenge, r.cir.r1, r.cir.r2, r.cir.xh};
        for (float f : v) EXPECT_TRUE(std::isfinite(f)) << i;
    }
}

TEST_F(ZqDetail, AccessorsAndListing)
{
    Outline o = sCurve();
    Details d = build(o);
    ASSERT_NE(d.p, nullptr);
    ZQDETAIL *pp = d.p;
    int32_t idx = 5;  // point 4, 1-based
    float w = -1.f;
    int32_t infl = -1;
    getweglaengefortran_(&pp, &idx, &w);
    isinflecfortran_(&pp, &idx, &infl);
    EXPECT_EQ(w, d[4].weglaenge);
    EXPECT_EQ(infl, 1);
    float c, s, g, c0, s0, ds, sein, cein, saus, caus, wein, waus, dphi;
    idx = 9;
    getdetailfortran_(&pp, &idx, &c, &s, &g, &c0, &s0, &ds, &sein, &cein, &saus, &caus, &wein,
                      &waus, &dphi);
    EXPECT_EQ(c, d[8].c);
    EXPECT_EQ(ds, d[8].ds);
    EXPECT_EQ(sein, d[8].s_ein);
    EXPECT_EQ(caus, d[8].c_aus);
    EXPECT_FLOAT_EQ(wein, std::atan2(d[8].s_ein, d[8].c_ein));
    EXPECT_FLOAT_EQ(waus, kPi / 2);
    EXPECT_EQ(dphi, d[8].dphi);
    // A null array or an index below 1 writes nothing.
    ZQDETAIL *none = nullptr;
    w = -1.f;
    getweglaengefortran_(&none, &idx, &w);
    idx = 0;
    getweglaengefortran_(&pp, &idx, &w);
    EXPECT_EQ(w, -1.f);

    int32_t n = o.n();
    testing::internal::CaptureStdout();
    dumpdetail_(&n, &pp);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("ind  ke       X       Y   C      S      G      C0      S0        DS   "
                        "sein   cein   saus   caus    wrein   wraus   dphideg weg\n",
                        0),
              0u);
    EXPECT_NE(out.find("  4  14     200  "), std::string::npos);
    EXPECT_NE(out.find(" Infl. \n"), std::string::npos);
    EXPECT_NE(out.find("   circles: xh "), std::string::npos);
    EXPECT_NE(out.find("   90 "), std::string::npos);  // the corner turns in degrees
}

// ---------------------------------------------------------------------------
// The outline buffer's detail records

TEST_F(ZqDetail, BufferRecordsWholeAndPerContour)
{
    rwb_data *p = rwb_alloc();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(rwb_zqdetail(p), nullptr);  // no points
    EXPECT_EQ(rwb_zqdetail(nullptr), nullptr);

    Outline sq = square(true), ci = circle(2000.f, 500.f);
    std::vector<rwbtest::Pt> pts;
    for (Outline *o : {&sq, &ci})
        for (int i = 0; i < o->n(); ++i) pts.push_back({o->x[i], o->y[i], o->k[i]});
    ASSERT_EQ(rwbtest::setPoints(p, pts), 0);
    ASSERT_EQ(rwb_number_of_contours(p), 2);

    ZQDETAIL *all = rwb_zqdetail(p);
    ASSERT_NE(all, nullptr);
    for (int32_t icont = 0; icont < 2; ++icont) {
        int32_t cnt = -1, a = -1, e = -1;
        ZQDETAIL *one = rwb_zqdetail_contour(p, icont, &cnt, &a, &e);
        ASSERT_NE(one, nullptr);
        EXPECT_EQ(a, icont == 0 ? 0 : 5);
        EXPECT_EQ(e, icont == 0 ? 4 : 13);
        EXPECT_EQ(cnt, e - a + 1);
        for (int32_t i = 0; i < cnt; ++i) {
            SCOPED_TRACE(i);
            const ZQDETAIL &r = one[i], &w = all[a + i];
            EXPECT_EQ(r.k, w.k);
            EXPECT_EQ(r.k_echt, w.k_echt);
            EXPECT_EQ(r.x, w.x);
            EXPECT_FLOAT_EQ(r.c, w.c);
            EXPECT_FLOAT_EQ(r.c_ein, w.c_ein);
            EXPECT_FLOAT_EQ(r.s_aus, w.s_aus);
            EXPECT_FLOAT_EQ(r.dphi, w.dphi);
            EXPECT_FLOAT_EQ(r.weglaenge, w.weglaenge);
            EXPECT_EQ(r.cir.is_valid, w.cir.is_valid);
            EXPECT_FLOAT_EQ(r.cir.r1, w.cir.r1);
        }
        freedetail_(&one);
    }
    EXPECT_NEAR(all[2].dphi, kPi / 2, 1e-5);
    EXPECT_EQ(all[7].cir.is_valid, 1);
    EXPECT_EQ(all[5].k_echt, 14);
    freedetail_(&all);

    // No such contour.
    int32_t cnt = -1, a = -1, e = -2;
    EXPECT_EQ(rwb_zqdetail_contour(p, 2, &cnt, &a, &e), nullptr);
    EXPECT_EQ(cnt, 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(e, -1);
    EXPECT_EQ(rwb_zqdetail_contour(p, -1, nullptr, nullptr, nullptr), nullptr);

    // A header whose length word lies beyond its storage is not walked.
    int16_t save = p->khead[0];
    p->khead[0] = 100;
    EXPECT_EQ(rwb_zqdetail(p), nullptr);
    p->khead[0] = save;

    // Scanline data holds no coordinates.
    rwb_set_kxytype(p, RWBS_KXY_SC);
    EXPECT_EQ(rwb_zqdetail(p), nullptr);
    EXPECT_EQ(rwb_zqdetail_contour(p, 0, &cnt, nullptr, nullptr), nullptr);
    rwb_free(&p);
}

TEST_F(ZqDetail, BufferWithOnePoint)
{
    rwb_data *p = rwb_alloc();
    ASSERT_EQ(rwbtest::setPoints(p, {{10.f, 20.f, 12}}), 0);
    ZQDETAIL *d = rwb_zqdetail(p);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d[0].k, 12);
    EXPECT_EQ(d[0].x, 10.f);
    EXPECT_EQ(d[0].weglaenge, 0.f);
    freedetail_(&d);
    int32_t cnt = 0;
    d = rwb_zqdetail_contour(p, 0, &cnt, nullptr, nullptr);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(cnt, 1);
    EXPECT_EQ(d[0].y, 20.f);
    freedetail_(&d);
    rwb_free(&p);
}

} // namespace test_zqdetail
} // namespace
