// Area moments of outlines, circle and ellipse shapes, nearest points, the
// used-end marks, and merging an accent into a base glyph.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "rwbtest.h"
#include "testfonts.h"
#include "velmotools.h"
#include "zqgeometry.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_mergegeo {

using rwbtest::Pt;

namespace {

struct Poly {
    std::vector<int16_t> k;
    std::vector<float> x, y;
    // A closed contour through the corners (start 12, closing copy 13).
    void contour(std::initializer_list<std::pair<float, float>> c)
    {
        bool first = true;
        for (auto &p : c) {
            k.push_back(first ? 12 : 13);
            x.push_back(p.first);
            y.push_back(p.second);
            first = false;
        }
        k.push_back(13);
        x.push_back(c.begin()->first);
        y.push_back(c.begin()->second);
    }
    int32_t n() const { return (int32_t)k.size(); }
};

struct Geo {
    float a, xc, yc, alpha, riy, rix;
};

Geo geo(Poly p)
{
    Geo g{};
    EXPECT_EQ(geoparams(p.n(), p.k.data(), p.x.data(), p.y.data(), &g.a, &g.xc, &g.yc, &g.alpha,
                        &g.riy, &g.rix), 0);
    return g;
}

}  // namespace

TEST(MergeGeo, SquareRingAndFailures)
{
    zqkern_reset();
    Poly ring;
    ring.contour({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    ring.contour({{25, 25}, {25, 75}, {75, 75}, {75, 25}});
    Geo g = geo(ring);
    EXPECT_FLOAT_EQ(g.a, 7500);
    EXPECT_FLOAT_EQ(g.xc, 50);
    EXPECT_FLOAT_EQ(g.yc, 50);
    EXPECT_FLOAT_EQ(g.riy, g.rix);
    EXPECT_FLOAT_EQ(g.alpha, 3.1415927f / 4);
    // the hole drawn the same way round as the outer contour: still the ring
    Poly same;
    same.contour({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    same.contour({{25, 25}, {75, 25}, {75, 75}, {25, 75}});
    EXPECT_FLOAT_EQ(geo(same).a, 7500);
    // zero area: the bounding-box centre and nothing else
    Poly flat;
    flat.contour({{0, 0}, {100, 0}, {200, 0}});
    Geo f = geo(flat);
    EXPECT_EQ(f.a, 0);
    EXPECT_EQ(f.xc, 100);
    EXPECT_EQ(f.yc, 0);
    EXPECT_EQ(f.riy, 0);
    Poly none;
    Geo e = geo(none);
    EXPECT_EQ(e.a, 0);
    EXPECT_EQ(e.xc, 0);
    // the twin by address
    int32_t n = ring.n();
    Geo t{};
    geoparams_(&n, ring.k.data(), ring.x.data(), ring.y.data(), &t.a, &t.xc, &t.yc, &t.alpha, &t.riy,
               &t.rix);
    EXPECT_EQ(t.a, g.a);
}

TEST(MergeGeo, MomentsMatchFontToolsStatistics)
{
    zqkern_reset();
    std::vector<Poly> polys(5);
    polys[0].contour({{0, 0}, {300, 0}, {300, 80}, {80, 80}, {80, 500}, {0, 500}});  // L
    polys[1].contour({{10, 20}, {410, 120}, {120, 330}});                            // triangle
    polys[2].contour({{0, 0}, {200, 100}, {150, 200}, {-50, 100}});                   // rotated box
    polys[3].contour({{0, 0}, {600, 0}, {600, 400}, {0, 400}});                       // off-centre hole
    polys[3].contour({{50, 50}, {50, 200}, {250, 200}, {250, 50}});
    polys[4].contour({{0, 0}, {100, 0}, {100, 100}, {0, 100}});                       // three squares
    polys[4].contour({{300, 40}, {380, 40}, {380, 120}, {300, 120}});
    polys[4].contour({{150, 400}, {260, 400}, {260, 470}, {150, 470}});
    std::ostringstream in;
    for (const Poly &p : polys) {
        for (int32_t i = 0; i < p.n(); ++i) {
            if (p.k[i] == 12 && i > 0) in << "\n";
            if (i + 1 < p.n() && p.k[i + 1] == 12) continue;  // the closing copy
            if (i + 1 == p.n()) continue;
            in << p.x[i] << " " << p.y[i] << " ";
        }
        in << "\n---\n";
    }
    const std::string file = velmotest::tempDir() + "/polys.txt";
    ASSERT_TRUE(velmotest::writeFile(file, in.str()));
    std::string out;
    ASSERT_TRUE(velmotest::cachedCommandOutput(
        "polygon_stats_" + std::to_string(std::hash<std::string>()(in.str())),
        velmotest::fontToolsPython() + " " VELMO_TEST_TOOLS "/polygon_stats.py " + file, {}, &out));
    std::istringstream res(out);
    for (const Poly &p : polys) {
        double area, mx, my, vx, vy, cov;
        ASSERT_TRUE(res >> area >> mx >> my >> vx >> vy >> cov);
        Geo g = geo(p);
        area = std::fabs(area);
        EXPECT_NEAR(g.a, area, 1e-5 * area);
        EXPECT_NEAR(g.xc, mx, 1e-3);
        EXPECT_NEAR(g.yc, my, 1e-3);
        // principal moments: eigenvalues of the area times the covariance matrix
        const double a = area * vx, b = area * vy, c = area * cov;
        const double mid = (a + b) / 2, r = std::sqrt((a - b) * (a - b) / 4 + c * c);
        EXPECT_NEAR(g.riy, mid + r, 1e-4 * (mid + r));
        EXPECT_NEAR(g.rix, mid - r, 1e-4 * (mid + r) + 1);
    }
}

TEST(MergeGeo, CircleEllipseNearestAndUsedEnds)
{
    std::vector<int16_t> k(25);
    std::vector<float> x(25), y(25);
    int32_t n = 0;
    lgbkre(0, 0, 100, k.data(), x.data(), y.data(), &n);
    ASSERT_EQ(n, 13);
    EXPECT_EQ(k[0], 12);
    EXPECT_EQ(k[3], 15);
    EXPECT_EQ(k[12], 15);
    EXPECT_EQ(k[1], 14);
    EXPECT_NEAR(x[1], 55.22f, 1e-3);
    EXPECT_EQ(y[1], 100);
    EXPECT_NEAR(y[2], 55.22f, 1e-3);
    EXPECT_EQ(x[3], 100);
    EXPECT_EQ(x[12], 0);
    EXPECT_EQ(y[12], 100);
    lgbell(10, 20, 200, 100, k.data(), x.data(), y.data(), &n);
    ASSERT_EQ(n, 25);
    EXPECT_NEAR(x[11], 10 + 0.3785f * 200, 1e-3);  // the one point off the mirror
    EXPECT_NEAR(x[13], 10 - 0.3839f * 200, 1e-3);
    EXPECT_EQ(y[0], 120);
    // equal radii: transposed, starting at the right end
    lgbell(0, 0, 50, 50, k.data(), x.data(), y.data(), &n);
    EXPECT_EQ(x[0], 50);
    EXPECT_EQ(y[0], 0);
    EXPECT_EQ(k[0], 12);
    EXPECT_EQ(k[24], 15);

    // nearest points: the first of equal ones in a contour, the later contour between two
    std::vector<float> px{0, 10, 0, 10, 0, 20, 30, 20, 30, 20};
    std::vector<float> py{0, 0, 10, 10, 0, 0, 0, 10, 10, 0};
    float d;
    int32_t ip;
    locnex_c(0, 4, px.data(), py.data(), 5, 5, &d, &ip);
    EXPECT_EQ(ip, 0);
    EXPECT_NEAR(d, std::sqrt(50.f), 1e-4);
    locnex_c(3, 2, px.data(), py.data(), 5, 5, &d, &ip);
    EXPECT_EQ(ip, -1);
    EXPECT_EQ(d, 100000);
    Poly two;
    two.contour({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    two.contour({{20, 0}, {30, 0}, {30, 10}, {20, 10}});
    std::vector<shortint> kh(100);
    integer lk = 100, st, tot = two.n();
    fkhzq_(two.k.data(), two.x.data(), two.y.data(), &tot, kh.data(), &lk, &st);
    int32_t pt = -1, con = -1;
    EXPECT_EQ(lgeloc_c(kh.data(), two.x.data(), two.y.data(), 15, 5, &pt, &con), 0);
    EXPECT_EQ(con, 1);
    EXPECT_EQ(pt, 5);  // the first of the equal points of the later contour
    std::vector<shortint> empty(100);
    fkhzq_(two.k.data(), two.x.data(), two.y.data(), &(tot = 0), empty.data(), &lk, &st);
    EXPECT_EQ(lgeloc_c(empty.data(), two.x.data(), two.y.data(), 15, 5, &pt, &con), 1);

    auto sl = std::make_unique<string_liste>();
    sl->anf[3] = 7;
    sl->end[3] = 9;
    sl->flag[3] = 0;
    fl_update(sl.get(), 3, 9);
    EXPECT_EQ(sl->anf[3], -7);
    EXPECT_EQ(sl->end[3], -9);
    sl->anf[4] = 7;
    sl->end[4] = 9;
    sl->flag[4] = 1;
    fl_update(sl.get(), 4, 9);
    EXPECT_EQ(sl->anf[4], 7);
    EXPECT_EQ(sl->end[4], -9);
    fl_update(sl.get(), 4, 5);
    EXPECT_EQ(sl->anf[4], 7);
}

namespace {

struct Buf {
    rwb_data *p = rwb_alloc();
    ~Buf() { rwb_free(&p); }
};

// A glyph of one square: xmin x0, the given lsb and advance.
void glyph(rwb_data *p, int32_t kind, float x0, float y0, float side, double lsb, double twid)
{
    rwb_set_kxytype(p, kind);
    rwb_copy_kh(p, 1000);
    rwbtest::setPoints(p, rwbtest::square(x0, y0, side));
    rwb_copy_lsb(p, lsb);
    rwb_copy_twid(p, twid);
}

float minOf(const float *v, int32_t from, int32_t to)
{
    float m = v[from];
    for (int32_t i = from; i < to; ++i) m = std::fmin(m, v[i]);
    return m;
}

}  // namespace

TEST(MergeGeo, MergeModes)
{
    // base: square 50..150, lsb 50, advance 200 (origin 0, advance end 200);
    // accent: square 0..40, lsb 10, advance 60 (origin -10, advance end 50)
    struct Case {
        int32_t mode;
        int32_t keep;
        float xnum, ynum, yoff;
        float wantAccentXmin, wantAccentYmin;
        double wantTwid, wantLsb;
    } cases[] = {
        {0, 0, 0, 0, 0, 10, 0, 60, 10},
        {0, 0, 0, 0, 30, 10, 30, 60, 10},  // y_offset applied once
        {1, 0, 0, 0, 0, 150, 0, 60, -90},
        {2, 0, 0, 0, 0, 210, 0, 260, 50},  // a simple ligature: both advances
        {3, 0, 0, 0, 0, -50, 0, 260, 10},
        {4, 0, 0, 0, 0, 80, 0, 60, -20},
        {5, 0, 0, 0, 0, 80, 0, 60, -20},
        {6, 0, 25, 70, 5, 35, 75, 200, 35},  // origin 25 right of the base's, up 70 + 5
        {7, 0, 0, 0, 0, 80, 0, 60, -20},
        {6, 0, -1234, -1234, 0, 80, 0, 60, -20},
        {2, 1, 0, 0, 0, 210, 0, 200, 50},  // width kept
        {9, 0, 0, 0, 0, 0, 0, 200, 0},     // bad mode: unshifted
    };
    for (const Case &c : cases) {
        Buf b, a;
        glyph(b.p, RWBS_KXY_ZQ, 50, 0, 100, 50, 200);
        glyph(a.p, RWBS_KXY_ZQ, 0, 0, 40, 10, 60);
        ASSERT_EQ(velmo_merge(b.p, a.p, c.mode, c.xnum, c.ynum, c.keep, c.yoff, 0), 0) << c.mode;
        ASSERT_EQ(rwb_zqtot(b.p), 10);
        EXPECT_FLOAT_EQ(minOf(rwb_x(b.p), 5, 10), c.wantAccentXmin) << c.mode;
        EXPECT_FLOAT_EQ(minOf(rwb_y(b.p), 5, 10), c.wantAccentYmin) << c.mode;
        EXPECT_NEAR(rwb_twid(b.p), c.wantTwid, 1e-4) << c.mode;
        EXPECT_NEAR(rwb_lsb(b.p), c.wantLsb, 1e-4) << c.mode;
        EXPECT_EQ(rwb_zqtot(a.p), 5);  // the accent is left alone
        EXPECT_EQ(rwb_x(a.p)[0], 0);
    }
}

TEST(MergeGeo, MergeItalicKindsAndFailures)
{
    // slanted glyphs are placed by their upright forms
    const double ang = 0.2;
    Buf b, a, u;
    glyph(b.p, RWBS_KXY_ZQ, 50, 0, 100, 50, 200);
    glyph(a.p, RWBS_KXY_ZQ, 0, 300, 40, 10, 60);
    italic(5, rwb_x(b.p), rwb_y(b.p), ang);
    italic(5, rwb_x(a.p), rwb_y(a.p), ang);
    ASSERT_EQ(velmo_merge(b.p, a.p, 4, 0, 0, 1, 0, ang), 0);
    float *x = rwb_x(b.p), *y = rwb_y(b.p);
    italic(10, x, y, -ang);
    EXPECT_NEAR((minOf(x, 0, 5) + 150) / 2, (minOf(x, 5, 10) + minOf(x, 5, 10) + 40) / 2, 1e-3);
    // an angle of pi/2 or more disables the slanting
    Buf b2, a2;
    glyph(b2.p, RWBS_KXY_ZQ, 50, 0, 100, 50, 200);
    glyph(a2.p, RWBS_KXY_ZQ, 0, 300, 40, 10, 60);
    ASSERT_EQ(velmo_merge(b2.p, a2.p, 4, 0, 0, 1, 0, 3.1415926535 / 2), 0);
    EXPECT_FLOAT_EQ(minOf(rwb_x(b2.p), 5, 10), 80);
    EXPECT_EQ(italic(1, x, y, -2.0), 1);

    // a BE accent into a QQ base is converted to QQ and the base's body height
    Buf q, be;
    glyph(q.p, RWBS_KXY_QQ, 50, 0, 100, 50, 200);
    rwb_copy_kh(q.p, 2000);
    rwb_set_kxytype(be.p, RWBS_KXY_BE);
    rwb_copy_kh(be.p, 1000);
    rwbtest::setPoints(be.p, {{0, 0, 12}, {0, 50, 14}, {50, 100, 14}, {100, 100, 13}, {100, 0, 13},
                              {0, 0, 13}});
    rwb_copy_lsb(be.p, 0);
    rwb_copy_twid(be.p, 100);
    ASSERT_EQ(velmo_merge(q.p, be.p, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(rwb_kxytype(q.p), RWBS_KXY_QQ);
    EXPECT_GT(rwb_zqtot(q.p), 5);
    EXPECT_NEAR(rwb_twid(q.p), 200, 1e-3);  // the accent's advance at body 2000
    float ymax = -1e9;
    for (int32_t i = 5; i < rwb_zqtot(q.p); ++i) ymax = std::fmax(ymax, rwb_y(q.p)[i]);
    EXPECT_NEAR(ymax, 200, 0.5);

    // a base without room for both outlines grows to hold them; a kind
    // without merging: 1 and the base unchanged
    Buf small, acc;
    glyph(small.p, RWBS_KXY_ZQ, 50, 0, 100, 50, 200);
    ASSERT_EQ(rwb_check_lkxy(small.p, 2, 5), 0);
    glyph(acc.p, RWBS_KXY_ZQ, 0, 0, 40, 10, 60);
    EXPECT_EQ(velmo_merge(small.p, acc.p, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(rwb_zqtot(small.p), 10);
    EXPECT_GE(rwb_zqmax(small.p), 10);
    rwb_set_kxytype(acc.p, RWBS_KXY_SC);
    EXPECT_EQ(velmo_merge(b2.p, acc.p, 0, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(velmo_merge(b2.p, nullptr, 0, 0, 0, 0, 0, 0), 1);
}

} // namespace test_mergegeo
} // namespace
