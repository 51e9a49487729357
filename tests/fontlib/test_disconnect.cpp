// The disconnectors: the stem-cut records and point lists, the T- and L-cuts,
// the straight cut (I) and the retracing through a crossing (X), on drawn
// shapes and on real glyphs rendered with FreeType.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "conic2bezier.h"
#include "disconnect.h"
#include "ftraster.h"
#include "outlinefonts.h"
#include "paraguide.h"
#include "testfonts.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_disconnect {

namespace {

struct P {
    float x, y;
    int16_t k;
};

// An outline with room for cap points.
struct Ol {
    std::vector<int16_t> k;
    std::vector<float> x, y;
    std::vector<int32_t> sel;
    int32_t n = 0, cap = 0;
    explicit Ol(const std::vector<P> &pts, int32_t room = 400)
    {
        cap = std::max<int32_t>(room, (int32_t)pts.size() + 16);
        k.assign(cap, 0);
        x.assign(cap, 0);
        y.assign(cap, 0);
        sel.assign(cap, 0);
        for (const P &p : pts) add(p);
    }
    void add(const P &p)
    {
        k[n] = p.k;
        x[n] = p.x;
        y[n] = p.y;
        ++n;
    }
    std::vector<P> pts() const
    {
        std::vector<P> r;
        for (int32_t i = 0; i < n; ++i) r.push_back({x[i], y[i], k[i]});
        return r;
    }
    int32_t contours() const { return (int32_t)std::count(k.begin(), k.begin() + n, (int16_t)12); }
    // signed polygon areas of the contours (every point a vertex)
    std::vector<double> areas() const
    {
        std::vector<double> r;
        for (int32_t a = 0; a < n;) {
            int32_t e = a + 1;
            while (e < n && k[e] != 12) ++e;
            double s = 0;
            for (int32_t i = a; i + 1 < e; ++i) s += (double)x[i] * y[i + 1] - (double)x[i + 1] * y[i];
            r.push_back(s / 2);
            a = e;
        }
        return r;
    }
};

std::vector<P> poly(std::initializer_list<std::pair<float, float>> xy)
{
    std::vector<P> r;
    for (auto &p : xy) r.push_back({p.first, p.second, r.empty() ? (int16_t)12 : (int16_t)13});
    r.push_back({r[0].x, r[0].y, 13});
    return r;
}

// A T: stem 40..60 up to 80, bar 0..100 from 80 to 100, counter-clockwise.
std::vector<P> tShape()
{
    return poly({{40, 0}, {60, 0}, {60, 80}, {100, 80}, {100, 100}, {0, 100}, {0, 80}, {40, 80}});
}

// Winding number of the polygon contours of o (every point a vertex) at (px, py).
int winding(const Ol &o, double px, double py)
{
    int w = 0;
    for (int32_t a = 0; a < o.n;) {
        int32_t e = a + 1;
        while (e < o.n && o.k[e] != 12) ++e;
        for (int32_t i = a; i + 1 < e; ++i) {
            const double x0 = o.x[i], y0 = o.y[i], x1 = o.x[i + 1], y1 = o.y[i + 1];
            const double side = (x1 - x0) * (py - y0) - (px - x0) * (y1 - y0);
            if (y0 <= py && y1 > py && side > 0) ++w;
            if (y0 > py && y1 <= py && side < 0) --w;
        }
        a = e;
    }
    return w;
}

std::vector<double> sortedAbs(std::vector<double> v)
{
    for (double &a : v) a = std::fabs(a);
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

// ---------------------------------------------------------------------------
// Point lists of the stem cut

TEST(StemCutLists, AppendCopyAndContourRuns)
{
    Ol o(tShape(), 20);
    std::vector<int16_t> kn(20);
    std::vector<float> xn(20), yn(20);
    ZQARP a{};
    a.pfx = o.x.data();
    a.pfy = o.y.data();
    a.psk = o.k.data();
    a.lmaxpkt = 20;
    a.lzqtot = o.n;
    a.pfxneu = xn.data();
    a.pfyneu = yn.data();
    a.pskneu = kn.data();
    EXPECT_EQ(coptoneu(&a, 3, 3), 0);
    EXPECT_EQ(a.lzqneu, 1);
    EXPECT_EQ(xn[0], 100);
    EXPECT_EQ(coptoneu(&a, 5, 2), 0);  // backwards
    EXPECT_EQ(a.lzqneu, 5);
    EXPECT_EQ(xn[4], 60);
    // the whole contour but the point itself, never the first index
    a.lzqneu = 0;
    ZQLOC l{7, 0, 0, 8, 13, 40, 80};
    EXPECT_EQ(ccstoneu(&a, &l, 7, 1), 0);
    ASSERT_EQ(a.lzqneu, 7);
    EXPECT_EQ(xn[0], 40);  // point 8, the closing copy
    EXPECT_EQ(yn[0], 0);
    EXPECT_EQ(xn[6], 0);  // point 6
    a.lzqneu = 0;
    EXPECT_EQ(ccstoneu(&a, &l, 7, -1), 0);
    ASSERT_EQ(a.lzqneu, 7);
    EXPECT_EQ(xn[0], 0);  // point 6 first, backwards
    EXPECT_EQ(yn[6], 0);  // point 8
    // full: -3, nothing written
    a.lzqneu = 18;
    EXPECT_EQ(coptoneu(&a, 0, 1), 0);  // two points fill the last two places
    EXPECT_EQ(coptoneu(&a, 0, 0), DISCO_FULL);
    a.lzqneu = 19;
    EXPECT_EQ(coptoneu(&a, 0, 1), DISCO_FULL);
    EXPECT_EQ(a.lzqneu, 19);
    a.licsanf = 19;
    a.licsnum = 1;
    ZQPOI p{1, 2, 13};
    EXPECT_EQ(addtocon(&a, &p, 0), DISCO_FULL);
    EXPECT_EQ(a.licsnum, 1);
    a.lzqneu = 20;
    EXPECT_EQ(addtoneu(&a, &p, 0), DISCO_FULL);
    // labels of new places
    ZQLOC on{3, 0, 0, 8, 13, 100, 80}, in{3, 0, 0, 8, -13, 100, 90}, curve{3, 0, 0, 8, -14, 100, 90};
    EXPECT_EQ(locatyp(&a, &on), 13);
    EXPECT_EQ(locatyp(&a, &in), 13);
    EXPECT_EQ(locatyp(&a, &curve), 14);
    RICS u{1, 0}, v{0, 1}, cs;
    EXPECT_FLOAT_EQ(sireldir(&u, &v), 1);
    EXPECT_FLOAT_EQ(coreldir(&u, &v), 0);
    sicodir(&v, &u, &cs);
    EXPECT_FLOAT_EQ(cs.fricos, 0);
    EXPECT_FLOAT_EQ(cs.frisin, -1);
}

TEST(StemCutLists, EnvironmentOfTheFirstPoint)
{
    Ol o(tShape(), 20);
    std::vector<float> c(20), s(20), g(20), c0(20), s0(20), ds(20);
    integer a1 = 1, e1 = o.n;
    wankko_(&a1, &e1, o.k.data(), o.x.data(), o.y.data(), c.data(), s.data(), g.data(), c0.data(),
            s0.data(), ds.data());
    ZQARP a{};
    a.pfx = o.x.data();
    a.pfy = o.y.data();
    a.psk = o.k.data();
    a.pfc = c.data();
    a.pfs = s.data();
    a.pfg = g.data();
    a.lmaxpkt = 20;
    a.lzqtot = o.n;
    ZQLOC l{0, 0, 0, 8, 12, 40, 0};
    SEPPU e;
    fzqenv(&a, &l, &e, 1);
    EXPECT_EQ(e.liact, 0);
    EXPECT_EQ(e.szqk, 13);  // the closing copy's label
    EXPECT_EQ(e.lipre, 7);
    EXPECT_EQ(e.lisuc, 1);
    EXPECT_FLOAT_EQ(e.fzqic, 0);  // arriving from (40, 80) downwards
    EXPECT_FLOAT_EQ(e.fzqis, -1);
    EXPECT_FLOAT_EQ(e.fzqc, 1);
    fzqenv(&a, &l, &e, -1);
    EXPECT_EQ(e.lipre, 1);
    EXPECT_EQ(e.lisuc, 7);
    EXPECT_FLOAT_EQ(e.fzqic, -1);
}

// ---------------------------------------------------------------------------
// T-disconnector on ZQ shapes

namespace {

int32_t tcut(Ol &o, std::initializer_list<int32_t> selected, int32_t overlap, float cx = 0, float cy = 0)
{
    std::fill(o.sel.begin(), o.sel.end(), 0);
    for (int32_t i : selected) o.sel[i] = 1;
    zqkern_reset();
    testing::internal::CaptureStdout();
    const int32_t r = velmo_tdisconnector(1, &cx, &cy, &o.n, o.k.data(), o.x.data(), o.y.data(),
                                          &o.cap, o.sel.data(), overlap, 1000);
    testing::internal::GetCapturedStdout();
    return r;
}

bool same(const Ol &a, const std::vector<P> &b)
{
    if (a.n != (int32_t)b.size()) return false;
    for (int32_t i = 0; i < a.n; ++i)
        if (a.k[i] != b[i].k || a.x[i] != b[i].x || a.y[i] != b[i].y) return false;
    return true;
}

}  // namespace

TEST(TDisconnector, CutsTheStemOffTheBar)
{
    for (int32_t overlap : {0, 10}) {
        for (bool reverse : {false, true}) {
            Ol o(tShape());
            ASSERT_EQ(tcut(o, reverse ? std::initializer_list<int32_t>{7, 2} : std::initializer_list<int32_t>{2, 7}, overlap), 0);
            ASSERT_EQ(o.contours(), 2);
            std::vector<double> ar = o.areas();
            // both keep the input's direction of travel
            EXPECT_GT(ar[0], 0);
            EXPECT_GT(ar[1], 0);
            EXPECT_EQ(sortedAbs(ar), (std::vector<double>{1600.0 + 20 * overlap, 2000.0})) << overlap;
        }
    }
}

TEST(TDisconnector, RefusedSelectionsLeaveTheOutline)
{
    const std::vector<P> t = tShape();
    struct Case {
        std::vector<int32_t> sel;
        int32_t status;
    } cases[] = {
        {{2, 3}, 1},     // neighbours: the cut fails with -2
        {{1, 8}, 1},     // the second and the last point (the first one's copy) are neighbours
        {{2, 3, 7}, 2},  // three corners
        {{2}, 2},        // one corner
    };
    for (const Case &c : cases) {
        Ol o(t);
        std::fill(o.sel.begin(), o.sel.end(), 0);
        for (int32_t i : c.sel) o.sel[i] = 1;
        float cx = 0, cy = 0;
        testing::internal::CaptureStdout();
        const int32_t r = velmo_tdisconnector(1, &cx, &cy, &o.n, o.k.data(), o.x.data(), o.y.data(),
                                              &o.cap, o.sel.data(), 0, 1000);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(r, c.status) << c.sel.size() << out;
        EXPECT_TRUE(same(o, t)) << c.sel.size();
    }
    // a selected curve point
    std::vector<P> tc = t;
    tc[4].k = 14;
    Ol o(tc);
    EXPECT_EQ(tcut(o, {2, 4, 7}, 0), 2);
    EXPECT_TRUE(same(o, tc));
    // a selected contour start does not count
    Ol s(t);
    EXPECT_EQ(tcut(s, {0, 2, 7}, 0), 0);
    EXPECT_EQ(s.contours(), 2);
    // no selection: the two points nearest to the click
    Ol c(t);
    EXPECT_EQ(tcut(c, {}, 0, 50, 79), 0);
    EXPECT_EQ(c.contours(), 2);
    EXPECT_EQ(sortedAbs(c.areas()), (std::vector<double>{1600, 2000}));
}

TEST(TDisconnector, OtherContoursKeepTheirOrder)
{
    const std::vector<P> a = poly({{200, 0}, {210, 0}, {210, 10}, {200, 10}});
    const std::vector<P> b = poly({{300, 0}, {310, 0}, {310, 10}, {300, 10}});
    std::vector<P> t = tShape();
    struct Case {
        std::vector<P> pts;
        int32_t p1, p2;
    };
    std::vector<P> tFirst = t, tMid = a, tLast = a;
    tFirst.insert(tFirst.end(), a.begin(), a.end());
    tMid.insert(tMid.end(), t.begin(), t.end());
    tMid.insert(tMid.end(), b.begin(), b.end());
    tLast.insert(tLast.end(), b.begin(), b.end());
    tLast.insert(tLast.end(), t.begin(), t.end());
    for (const Case &c : {Case{tFirst, 2, 7}, Case{tMid, 7, 12}, Case{tLast, 12, 17}}) {
        Ol o(c.pts);
        ASSERT_EQ(tcut(o, {c.p1, c.p2}, 0), 0);
        ASSERT_EQ(o.contours(), (int32_t)std::count_if(c.pts.begin(), c.pts.end(), [](const P &p) { return p.k == 12; }) + 1);
        // the cut contours first, then the others as they were
        const std::vector<P> r = o.pts();
        std::vector<P> rest;
        for (const P &p : c.pts)
            if (p.x >= 200) rest.push_back(p);
        ASSERT_GE(r.size(), rest.size());
        for (size_t i = 0; i < rest.size(); ++i) {
            const P &q = r[r.size() - rest.size() + i];
            EXPECT_EQ(q.x, rest[i].x);
            EXPECT_EQ(q.y, rest[i].y);
            EXPECT_EQ(q.k, rest[i].k);
        }
    }
}

TEST(TDisconnector, JoinsACounterToItsOuterContour)
{
    // a square with a square counter (clockwise)
    std::vector<P> pts = poly({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    std::vector<P> hole = poly({{30, 30}, {30, 70}, {70, 70}, {70, 30}});
    pts.insert(pts.end(), hole.begin(), hole.end());
    for (bool reverse : {false, true}) {
        Ol o(pts);
        ASSERT_EQ(tcut(o, reverse ? std::initializer_list<int32_t>{8, 1} : std::initializer_list<int32_t>{1, 8}, 0), 0);
        EXPECT_EQ(o.contours(), 1);
        // one contour around both: outer area less the counter's
        EXPECT_NEAR(std::fabs(o.areas()[0]), 10000 - 1600, 1e-3);
    }
}

TEST(TDisconnector, UndefinedCutKindFails)
{
    Ol o(tShape());
    std::vector<int16_t> kn(o.cap);
    std::vector<float> xn(o.cap), yn(o.cap), c(o.cap), s(o.cap), g(o.cap), c0(o.cap), s0(o.cap), ds(o.cap);
    int32_t ikopu[2], idr[2], vis[2];
    float xmi[2], xma[2], ymi[2], yma[2];
    int32_t nk = disco_tables(o.n, o.k.data(), o.x.data(), o.y.data(), 2, ikopu, idr, vis, xmi, xma, ymi, yma,
                              c.data(), s.data(), g.data(), c0.data(), s0.data(), ds.data());
    ASSERT_EQ(nk, 1);
    integer cap = o.cap, n = o.n, mode = 0x3000, ovl = 0, p1 = 3, p2 = 8, k1 = 1, k2 = 1, st = 0;
    discosub_(&cap, ikopu, idr, vis, xmi, xma, ymi, yma, o.k.data(), kn.data(), o.x.data(), xn.data(),
              o.y.data(), yn.data(), c.data(), s.data(), g.data(), c0.data(), s0.data(), ds.data(), &n, &nk,
              &mode, &ovl, &p1, &p2, &k1, &k2, &st);
    EXPECT_EQ(st, DISCO_BADKIND);
    EXPECT_EQ(n, o.n);
    for (int32_t i = 0; i < o.n; ++i) EXPECT_EQ(xn[i], o.x[i]);
}

// ---------------------------------------------------------------------------
// L-cut

namespace {

// The L-cut at the 1-based point p of the one-contour outline o.
int32_t lcut(Ol &o, integer p, integer lmode, integer overlap)
{
    std::vector<int16_t> kn(o.cap);
    std::vector<float> xn(o.cap), yn(o.cap), c(o.cap), s(o.cap), g(o.cap), c0(o.cap), s0(o.cap), ds(o.cap);
    int32_t ikopu[8], idr[8], vis[8];
    float xmi[8], xma[8], ymi[8], yma[8];
    integer nk = disco_tables(o.n, o.k.data(), o.x.data(), o.y.data(), 8, ikopu, idr, vis, xmi, xma, ymi, yma,
                              c.data(), s.data(), g.data(), c0.data(), s0.data(), ds.data());
    integer cap = o.cap, n = o.n, mode = 0x2000 | lmode, k1 = kontur(p, ikopu, nk), st = 0;
    zqkern_reset();
    discosub_(&cap, ikopu, idr, vis, xmi, xma, ymi, yma, o.k.data(), kn.data(), o.x.data(), xn.data(),
              o.y.data(), yn.data(), c.data(), s.data(), g.data(), c0.data(), s0.data(), ds.data(), &n, &nk,
              &mode, &overlap, &p, &p, &k1, &k1, &st);
    if (st == 0) {
        o.n = n;
        std::copy(kn.begin(), kn.begin() + n, o.k.begin());
        std::copy(xn.begin(), xn.begin() + n, o.x.begin());
        std::copy(yn.begin(), yn.begin() + n, o.y.begin());
    }
    return st;
}

// An L: vertical stroke 0..10 up to 100, horizontal 0..100 up to 10; point 4
// (1-based) is the inner corner (10, 10).
std::vector<P> lShape() { return poly({{0, 0}, {100, 0}, {100, 10}, {10, 10}, {10, 100}, {0, 100}}); }

}  // namespace

TEST(LCut, SeparatesTheStrokesAtTheInnerCorner)
{
    struct Case {
        integer lmode, overlap;
        std::vector<double> areas;
    } cases[] = {
        {0, 0, {900, 900}},         // the corner square goes to neither
        {1, 0, {100, 900, 900}},    // kept as a contour of its own
        {0, 10, {1000, 1000}},      // the overlap covers the corner: both strokes whole
        {0, 5, {950, 950}},         // the T side takes a strip, the S side the crossing strip
        {4, 50, {950, 950}},        // the same as a percentage of the cut lengths
    };
    for (const Case &c : cases) {
        Ol o(lShape());
        ASSERT_EQ(lcut(o, 4, c.lmode, c.overlap), 0) << c.lmode << " " << c.overlap;
        EXPECT_EQ(sortedAbs(o.areas()), c.areas) << c.lmode << " " << c.overlap;
        // every piece keeps the input's direction, so overlapping strokes add up under nonzero
        for (double a : o.areas()) EXPECT_GT(a, 0) << c.lmode << " " << c.overlap;
        if (c.overlap == 10) {
            const Ol l(lShape());
            for (double gx = 0.5; gx < 100; gx += 1)
                for (double gy = 0.5; gy < 100; gy += 1)
                    EXPECT_EQ(winding(o, gx, gy) != 0, winding(l, gx, gy) != 0) << gx << "," << gy;
        }
    }
    // the tip of a slit: both continued edges meet the top within 0.2 units,
    // so there is no corner piece and no overlap
    const std::vector<P> slit = poly({{0, 0}, {49.9f, 0}, {50, 80}, {50.1f, 0}, {100, 0}, {100, 100}, {0, 100}});
    std::vector<P> plain;
    for (integer lmode : {0, 1})
        for (integer overlap : {0, 10}) {
            Ol o(slit);
            ASSERT_EQ(lcut(o, 3, lmode, overlap), 0) << lmode << " " << overlap;
            EXPECT_EQ(o.contours(), 2) << lmode << " " << overlap;
            double sum = 0;
            for (double a : o.areas()) sum += a;
            // the two halves tile the slit square, but for the slivers at the
            // tip, which the straight-point removal takes off
            EXPECT_NEAR(sum, 10000 - 8, 5);
            if (plain.empty()) plain = o.pts();
            EXPECT_TRUE(same(o, plain)) << lmode << " " << overlap;
        }
    // a convex corner: the continued edge meets nothing
    Ol v(lShape());
    EXPECT_EQ(lcut(v, 3, 0, 0), DISCO_NOHIT);
    // not a corner point
    std::vector<P> cur = lShape();
    cur[3].k = 15;
    Ol w(cur);
    EXPECT_EQ(lcut(w, 4, 0, 0), DISCO_NOCORNER);
}

// ---------------------------------------------------------------------------
// Real glyphs: FreeType renderings and python3-shapely areas

namespace {

using ftraster::differ;
using ftraster::Raster;

enum Font { Serif, Sans };

const velmotest::FontGlyph &glyph(Font f, const std::string &name)
{
    static std::map<std::pair<int, std::string>, velmotest::FontGlyph> cache;
    static std::vector<velmotest::FontGlyph> serif, sans;
    static std::vector<std::string> serifNames, sansNames;
    auto key = std::make_pair((int)f, name);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    std::vector<velmotest::FontGlyph> &gs = f == Serif ? serif : sans;
    std::vector<std::string> &names = f == Serif ? serifNames : sansNames;
    if (gs.empty()) {
        gs = f == Serif ? velmotest::freeSerifGlyphs() : velmotest::dejaVuSimpleGlyphs();
        names = velmotest::glyphNames(velmotest::fontPath(f == Serif ? "FreeSerif.otf" : "DejaVuSans.ttf"));
    }
    velmotest::FontGlyph &r = cache[key];
    const auto n = std::find(names.begin(), names.end(), name);
    if (n == names.end()) return r;
    for (const auto &g : gs)
        if (g.gid == (uint32_t)(n - names.begin())) r = g;
    return r;
}

Ol outline(const velmotest::FontGlyph &g)
{
    std::vector<P> pts;
    for (size_t i = 0; i < g.k.size(); ++i) pts.push_back({g.x[i], g.y[i], g.k[i]});
    return Ol(pts, 4 * (int32_t)pts.size() + 400);
}

// Contours as FreeType sees them (no closing copies): cubic or conic controls.
ftraster::Outline ftOutline(const Ol &o, bool cubic)
{
    ftraster::Outline r;
    for (int32_t a = 0; a < o.n;) {
        int32_t e = a + 1;
        while (e < o.n && o.k[e] != 12) ++e;
        for (int32_t i = a; i + 1 < e; ++i)
            r.add(o.x[i], o.y[i], o.k[i] == 14 ? (cubic ? ftraster::TagCubic : ftraster::TagConic) : ftraster::TagOn);
        r.endContour();
        a = e;
    }
    return r;
}

struct Box {
    double x0, y0, span;
};

Box boxOf(const Ol &o)
{
    float xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (int32_t i = 0; i < o.n; ++i) {
        xmin = std::min(xmin, o.x[i]);
        xmax = std::max(xmax, o.x[i]);
        ymin = std::min(ymin, o.y[i]);
        ymax = std::max(ymax, o.y[i]);
    }
    const double span = std::max(xmax - xmin, ymax - ymin) * 1.1;
    return {xmin - span * 0.05, ymin - span * 0.05, span};
}

Raster render(const Ol &o, bool cubic, bool evenodd, const Box &b)
{
    return ftraster::render(ftOutline(o, cubic), evenodd, b.x0, b.y0, b.span);
}

// The contours flattened to polygons (16 chords per curve).
std::vector<std::vector<std::pair<double, double>>> flatten(const Ol &o, bool cubic)
{
    std::vector<std::vector<std::pair<double, double>>> r;
    for (int32_t a = 0; a < o.n;) {
        int32_t e = a + 1;
        while (e < o.n && o.k[e] != 12) ++e;
        std::vector<std::pair<double, double>> c;
        const int32_t m = e - a - 1;  // points without the closing copy
        auto X = [&](int32_t i) { return std::make_pair((double)o.x[a + (i % m)], (double)o.y[a + (i % m)]); };
        auto on = [&](int32_t i) { return o.k[a + (i % m)] != 14; };
        if (m >= 2) {
            c.push_back(X(0));
            for (int32_t i = 0; i < m;) {
                if (cubic && !on(i + 1) && !on(i + 2)) {
                    auto p0 = X(i), p1 = X(i + 1), p2 = X(i + 2), p3 = X(i + 3);
                    for (int s = 1; s <= 16; ++s) {
                        double t = s / 16.0, u = 1 - t;
                        c.push_back({u * u * u * p0.first + 3 * u * u * t * p1.first + 3 * u * t * t * p2.first + t * t * t * p3.first,
                                     u * u * u * p0.second + 3 * u * u * t * p1.second + 3 * u * t * t * p2.second + t * t * t * p3.second});
                    }
                    i += 3;
                } else if (!cubic && !on(i + 1)) {
                    auto p0 = X(i), p1 = X(i + 1);
                    int32_t j = i + 2;
                    std::pair<double, double> p2 = X(j);
                    bool implied = !on(j);
                    if (implied) p2 = {(p1.first + p2.first) / 2, (p1.second + p2.second) / 2};
                    for (int s = 1; s <= 16; ++s) {
                        double t = s / 16.0, u = 1 - t;
                        c.push_back({u * u * p0.first + 2 * u * t * p1.first + t * t * p2.first,
                                     u * u * p0.second + 2 * u * t * p1.second + t * t * p2.second});
                    }
                    if (implied) {
                        // continue from the implied point: treat it as the start of the next piece
                        const int32_t k1 = a + (j % m);
                        (void)k1;
                        // emulate by walking conic chains
                        int32_t q = j;
                        std::pair<double, double> start = p2;
                        while (!on(q) && q < i + m + 2) {
                            auto c1 = X(q);
                            std::pair<double, double> end = X(q + 1);
                            if (!on(q + 1)) end = {(c1.first + end.first) / 2, (c1.second + end.second) / 2};
                            for (int s = 1; s <= 16; ++s) {
                                double t = s / 16.0, u = 1 - t;
                                c.push_back({u * u * start.first + 2 * u * t * c1.first + t * t * end.first,
                                             u * u * start.second + 2 * u * t * c1.second + t * t * end.second});
                            }
                            start = end;
                            ++q;
                        }
                        i = q;
                    } else
                        i += 2;
                } else {
                    c.push_back(X(i + 1));
                    i += 1;
                }
            }
        }
        r.push_back(c);
        a = e;
    }
    return r;
}

// python3-shapely on the flattened contours: per contour its area and
// whether its ring is simple.
struct Shape {
    std::vector<double> area;
    std::vector<bool> simple;
};

Shape shapely(const Ol &o, bool cubic)
{
    char path[] = "/tmp/velmo_disco_XXXXXX";
    const int fd = mkstemp(path);
    Shape r;
    if (fd < 0) return r;
    FILE *f = fdopen(fd, "w");
    for (const auto &c : flatten(o, cubic)) {
        fprintf(f, "C\n");
        for (const auto &p : c) fprintf(f, "%.4f %.4f\n", p.first, p.second);
    }
    fclose(f);
    const std::string cmd = std::string(velmotest::fontToolsPython() + " -c \"\n"
                                        "import sys\n"
                                        "from shapely.geometry import Polygon, LinearRing\n"
                                        "cs=[]\n"
                                        "for l in open(sys.argv[1]):\n"
                                        "  l=l.split()\n"
                                        "  if l[0]=='C': cs.append([])\n"
                                        "  else: cs[-1].append((float(l[0]),float(l[1])))\n"
                                        "for c in cs:\n"
                                        "  print(Polygon(c).area if len(c)>2 else 0, int(len(c)>3 and LinearRing(c).is_simple))\n"
                                        "\" ") + path;
    FILE *p = popen(cmd.c_str(), "r");
    if (p) {
        double a;
        int s;
        while (fscanf(p, "%lf %d", &a, &s) == 2) {
            r.area.push_back(a);
            r.simple.push_back(s != 0);
        }
        pclose(p);
    }
    unlink(path);
    return r;
}

void selectAt(Ol &o, std::initializer_list<std::pair<float, float>> at)
{
    std::fill(o.sel.begin(), o.sel.end(), 0);
    for (auto &p : at)
        for (int32_t i = 0; i < o.n; ++i)
            if (o.x[i] == p.first && o.y[i] == p.second && o.k[i] != 12) {
                o.sel[i] = 1;
                break;
            }
}

}  // namespace

TEST(TDisconnector, StemJunctionOfRealGlyphs)
{
    struct Case {
        Font font;
        int32_t kind;
        std::pair<float, float> p, q;
    } cases[] = {
        {Serif, 2, {252, 620}, {354, 620}},
        {Sans, 4, {727, 1323}, {524, 1323}},
    };
    for (const Case &c : cases) {
        const velmotest::FontGlyph &g = glyph(c.font, "T");
        ASSERT_FALSE(g.k.empty());
        const bool cubic = c.kind == 2;
        for (int32_t overlap : {0, 20}) {
            Ol o = outline(g);
            const Ol orig = o;
            const Box b = boxOf(orig);
            selectAt(o, {c.p, c.q});
            float cx = 0, cy = 0;
            zqkern_reset();
            testing::internal::CaptureStdout();
            const int32_t st = velmo_tdisconnector(c.kind, &cx, &cy, &o.n, o.k.data(), o.x.data(), o.y.data(),
                                                   &o.cap, o.sel.data(), overlap, 1000);
            const std::string out = testing::internal::GetCapturedStdout();
            ASSERT_EQ(st, 0) << c.kind << out;
            EXPECT_EQ(o.contours(), orig.contours() + 1) << c.kind;
            const Raster want = render(orig, cubic, false, b), got = render(o, cubic, false, b);
            ASSERT_GT(want.ink(), 1000);
            EXPECT_LE(differ(want, got), std::max(12, want.ink() / 60)) << c.kind << " " << overlap;
            const Shape s = shapely(o, cubic);
            ASSERT_EQ((int32_t)s.simple.size(), o.contours());
            for (bool simple : s.simple) EXPECT_TRUE(simple) << c.kind << " " << overlap;
            // the overlap strip shows in the even-odd rendering
            const int strip = differ(render(orig, cubic, true, b), render(o, cubic, true, b));
            const double px = b.span / 256, stem = std::fabs(c.p.first - c.q.first);
            if (overlap == 0)
                EXPECT_LE(strip, std::max(12, want.ink() / 60));
            else
                EXPECT_GT(strip, 0.6 * stem * overlap / (px * px)) << c.kind;
        }
    }
}

TEST(LCut, InnerCornerOfRealGlyphs)
{
    // DejaVuSans "L" (as BE) and FreeSans "L": the strokes separated at the
    // inner corner, the union the same
    const std::vector<velmotest::FontGlyph> freeSans = velmotest::cffGlyphs(velmotest::fontPath("FreeSans.otf"));
    const std::vector<std::string> freeSansNames = velmotest::glyphNames(velmotest::fontPath("FreeSans.otf"));
    const auto ln = std::find(freeSansNames.begin(), freeSansNames.end(), "L");
    ASSERT_NE(ln, freeSansNames.end());
    const velmotest::FontGlyph *sansL = nullptr;
    for (const auto &g : freeSans)
        if (g.gid == (uint32_t)(ln - freeSansNames.begin())) sansL = &g;
    ASSERT_NE(sansL, nullptr);
    const velmotest::FontGlyph &dl = glyph(Sans, "L");
    ASSERT_FALSE(dl.k.empty());
    Ol q = outline(dl);
    std::vector<int16_t> kb(q.cap), kh(1000);
    std::vector<float> xb(q.cap), yb(q.cap);
    int32_t nb = 0;
    ASSERT_EQ(conic2bezier_char(q.k.data(), q.x.data(), q.y.data(), q.n, kb.data(), xb.data(), yb.data(), &nb, q.cap), 0);
    std::vector<P> pts;
    for (int32_t i = 0; i < nb; ++i) pts.push_back({xb[i], yb[i], kb[i]});
    struct Glyph {
        Ol be;
        float cx, cy;
    } glyphs[] = {{Ol(pts, q.cap), 403, 170}, {outline(*sansL), 173, 82}};
    for (const Glyph &gl : glyphs) {
        const Ol &be = gl.be;
        const Box b = boxOf(be);
        integer corner = 0;
        for (int32_t i = 0; i < be.n; ++i)
            if (be.x[i] == gl.cx && be.y[i] == gl.cy) corner = i + 1;
        ASSERT_GT(corner, 0);
        struct Case {
            integer mode, overlap, contours;
        } cases[] = {{0x2001, 0, 3}, {0x2004, 100, 2}, {0x2000, 0, 2}, {0x2000, 20, 2}};
        int dropped = 0;
        for (const Case &c : cases) {
            Ol o = be;
            integer cap = o.cap, n = o.n, nk = 1, mode = c.mode, ovl = c.overlap, k1 = 1, st = 1, lkh = 1000, hst;
            fkhzq_(o.k.data(), o.x.data(), o.y.data(), &n, kh.data(), &lkh, &hst);
            zqkern_reset();
            testing::internal::CaptureStdout();
            discosubprepare_(&cap, kh.data(), o.k.data(), o.x.data(), o.y.data(), &n, &nk, &mode, &ovl, &corner,
                             &corner, &k1, &k1, &st);
            const std::string out = testing::internal::GetCapturedStdout();
            ASSERT_EQ(st, 0) << std::hex << c.mode << out;
            o.n = n;
            EXPECT_EQ(o.contours(), c.contours) << std::hex << c.mode;
            const Raster want = render(be, true, false, b), got = render(o, true, false, b);
            const int d = differ(want, got);
            if (c.mode != 0x2000)
                EXPECT_LE(d, 12) << std::hex << c.mode;
            else if (c.overlap == 0)  // the corner square is dropped
                EXPECT_GT(dropped = d, 100);
            else  // but for the strips the overlap gives the strokes
                EXPECT_LT(d, dropped - 20) << gl.cx;
            for (bool simple : shapely(o, true).simple) EXPECT_TRUE(simple);
        }
    }
}

TEST(TDisconnector, FailuresKeepTheOutline)
{
    // no room for the two new points of the cut
    Ol small(tShape(), 0);
    small.cap = small.n + 1;
    const std::vector<P> t = tShape();
    EXPECT_EQ(tcut(small, {2, 7}, 0), 1);
    EXPECT_TRUE(same(small, t));
    // more than 7000 contours in the BE preparation
    std::vector<P> many;
    for (int i = 0; i < 7001; ++i) {
        const float x0 = (float)(i % 100) * 20, y0 = (float)(i / 100) * 20;
        for (const P &p : poly({{x0, y0}, {x0 + 10, y0}, {x0 + 10, y0 + 10}, {x0, y0 + 10}})) many.push_back(p);
    }
    Ol m(many, (int32_t)many.size() * 2 + 100);
    std::vector<int16_t> kh(50000);
    integer cap = m.cap, n = m.n, nk = 7001, mode = 4424, ovl = 0, p1 = 2, p2 = 4, k1 = 1, st = 0, lkh = 50000, hst;
    fkhzq_(m.k.data(), m.x.data(), m.y.data(), &n, kh.data(), &lkh, &hst);
    ASSERT_EQ(hst, 0);
    testing::internal::CaptureStdout();
    discosubprepare_(&cap, kh.data(), m.k.data(), m.x.data(), m.y.data(), &n, &nk, &mode, &ovl, &p1, &p2, &k1, &k1, &st);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(st, 1);
    EXPECT_NE(out.find("more than 7000 contours"), std::string::npos) << out.substr(0, 200);
    EXPECT_EQ(n, m.n);
    EXPECT_TRUE(same(m, many));
}

// ---------------------------------------------------------------------------
// Straight cut and I-disconnector

namespace {

int32_t icut(Ol &o, int32_t kind, int32_t imode, float x1, float y1, float x2, float y2, int32_t overlap,
             const ZynGuidelines *gl = nullptr, int32_t body = 1000, std::string *out = nullptr)
{
    zqkern_reset();
    disco_reset();
    float add = 0;
    ZynGuidelines none;
    zynguidelines_init(&none);
    testing::internal::CaptureStdout();
    const int32_t r = velmo_idisconnector(kind, imode, gl ? gl : &none, &add, &x1, &y1, &x2, &y2, overlap,
                                          &o.n, &o.cap, o.k.data(), o.x.data(), o.y.data(), o.sel.data(), body);
    const std::string s = testing::internal::GetCapturedStdout();
    if (out) *out = s;
    zynguidelines_exit(&none);
    return r;
}

}  // namespace

TEST(IDisconnector, LineAcrossAStem)
{
    const std::vector<P> sq = poly({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    for (int32_t overlap : {0, 10}) {
        Ol o(sq);
        ASSERT_EQ(icut(o, 1, 3, 50, -10, 50, 110, overlap), 0);
        ASSERT_EQ(o.contours(), 2);
        const std::vector<double> ar = o.areas();
        EXPECT_GT(ar[0], 0);  // both keep the direction of travel
        EXPECT_GT(ar[1], 0);
        EXPECT_EQ(sortedAbs(ar), overlap ? (std::vector<double>{5000, 6000}) : (std::vector<double>{5000, 5000}));
    }
    // a line through an outline point uses that point: no extra point
    Ol d(poly({{0, 0}, {50, 0}, {100, 0}, {100, 100}, {50, 100}, {0, 100}}));
    ASSERT_EQ(icut(d, 1, 3, 50, -10, 50, 110, 0), 0);
    EXPECT_EQ(d.contours(), 2);
    EXPECT_EQ(d.n, 10);
    // two selected points (a selected contour start does not count)
    Ol s(sq);
    s.sel[0] = s.sel[1] = s.sel[3] = 1;
    ASSERT_EQ(icut(s, 1, 2, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(s.contours(), 2);
    // three selected points: nothing done, 2
    Ol t(sq);
    t.sel[1] = t.sel[2] = t.sel[3] = 1;
    std::string out;
    EXPECT_EQ(icut(t, 1, 2, 0, 0, 0, 0, 0, nullptr, 1000, &out), 2);
    EXPECT_NE(out.find("expected exactly two selected digs, got 3."), std::string::npos) << out;
    EXPECT_TRUE(same(t, sq));
    // an undefined mode, an undefined kind, a BE outline of body 0
    EXPECT_EQ(icut(t, 1, 4, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(icut(t, 5, 3, 50, -10, 50, 110, 0, nullptr, 1000, &out), 2);
    EXPECT_NE(out.find("Unknown format 5"), std::string::npos);
    EXPECT_EQ(icut(t, 2, 3, 50, -10, 50, 110, 0, nullptr, 0), 2);
    EXPECT_TRUE(same(t, sq));
}

TEST(IDisconnector, StatusesOfTheStraightCut)
{
    // two squares side by side, 0..100 and 200..300
    std::vector<P> two = poly({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    for (const P &p : poly({{200, 0}, {300, 0}, {300, 100}, {200, 100}})) two.push_back(p);
    struct Case {
        integer mode, filter;
        float x1, y1, x2, y2;
        integer overlap, status;
    } cases[] = {
        {4, 0, 0, 0, 1, 1, 0, 1},
        {2, 0, -10, 50, 310, 50, 0, 9},     // four crossings inside the rectangle
        {2, 1, -10, 50, 310, 50, 0, 0},     // the two nearest to the middle: joins the squares
        {2, 0, -10, 50, 50, 50, 0, 8},      // one crossing
        {2, 0, 50, -10, 50, 200, 0, 0},     // across the first square
        {3, 0, 0, 0, 0, 0, 0, 5},           // the same point
        {3, 0, 0, 0, 100, 0, 0, 6},         // neighbours
        {3, 0, 100, 0, 0, 100, 0, 0},       // a diagonal between two points
        {2, 0, 50, -10, 50, 200, 10, 0},
    };
    for (const Case &c : cases) {
        Ol o(two);
        std::vector<int16_t> kn(o.cap);
        std::vector<float> xn(o.cap), yn(o.cap), cc(o.cap), s(o.cap), g(o.cap), c0(o.cap), s0(o.cap), ds(o.cap);
        int32_t ikopu[4], vis[4];
        integer nk = disco_tables(o.n, o.k.data(), o.x.data(), o.y.data(), 4, ikopu, nullptr, vis, nullptr, nullptr,
                                  nullptr, nullptr, cc.data(), s.data(), g.data(), c0.data(), s0.data(), ds.data());
        integer mode = c.mode, filter = c.filter, ovl = c.overlap, npu = o.n, maxp = o.cap, st = -1;
        float x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        disco_reset();
        idiscon_c(&mode, &filter, &x1, &y1, &x2, &y2, &ovl, &npu, &maxp, o.k.data(), o.x.data(), o.y.data(), &nk,
                  ikopu, vis, kn.data(), xn.data(), yn.data(), cc.data(), s.data(), g.data(), c0.data(), s0.data(),
                  ds.data(), &st);
        EXPECT_EQ(st, c.status) << c.mode << " " << c.x1;
        EXPECT_TRUE(same(o, two));  // the old arrays come back as they were
        if (st == 0) {
            Ol r(std::vector<P>{}, o.cap);
            for (integer i = 0; i < npu; ++i) r.add({xn[i], yn[i], kn[i]});
            for (integer i = 0; i < npu; ++i) EXPECT_NE(r.k[i], 113);
            double sum = 0;
            for (double a : r.areas()) sum += a;
            EXPECT_NEAR(sum, 20000 + (c.overlap ? 100 * c.overlap : 0), 1e-2) << c.mode << " " << c.x1;
        }
    }
}

TEST(IDisconnector, OverlapOfTheCut)
{
    // uelapi_ with fewer than 4 points leaves ista alone
    std::vector<int16_t> k{12, 13, 13};
    std::vector<float> x{0, 1, 0}, y{0, 0, 0}, t(3);
    integer n = 3, ista = 77;
    real c12 = 1, s12 = 0, d = 5;
    uelapi_(&n, k.data(), x.data(), y.data(), t.data(), t.data(), t.data(), t.data(), t.data(), t.data(), &c12, &s12,
            &d, &ista);
    EXPECT_EQ(ista, 77);
    // unpaired cut points: refused, the cut fails with 11
    Ol o(poly({{0, 0}, {100, 0}, {100, 100}, {0, 100}}));
    o.k[1] = 113;
    std::vector<float> tt(o.cap);
    n = o.n;
    uelapi_(&n, o.k.data(), o.x.data(), o.y.data(), tt.data(), tt.data(), tt.data(), tt.data(), tt.data(), tt.data(),
            &c12, &s12, &d, &ista);
    EXPECT_EQ(ista, 1);
    // an overlap wider than the piece it moves into: the shifted edge misses it
    Ol w(poly({{0, 0}, {100, 0}, {100, 100}, {0, 100}}));
    EXPECT_EQ(icut(w, 1, 3, -10, 5, 110, 5, 200), 1);
    EXPECT_EQ(w.n, 5);
    // an outline beyond the split's 10,000 points: refused, unchanged
    std::vector<P> big;
    for (int i = 0; i < 2000; ++i) {
        const float x0 = (float)i * 200;
        for (const P &p : poly({{x0, 0}, {x0 + 100, 0}, {x0 + 100, 100}, {x0, 100}})) big.push_back(p);
    }
    Ol b(big, 10100);
    EXPECT_EQ(icut(b, 1, 3, 50, -10, 50, 110, 0), 1);
    EXPECT_EQ(b.n, 10000);
    EXPECT_TRUE(same(b, big));
}

TEST(IDisconnector, ContourTablesAndLookups)
{
    // bukopu_ without a start label, locnex_ ties, zqlocind_ with nothing visible, inpunkt_ at the end
    std::vector<int16_t> k{13, 13, 13};
    integer n = 3, nb, nk, ends[2] = {-5, -5};
    bukopu_(&n, k.data(), &nb, &nk, ends);
    EXPECT_EQ(nb, 1);
    EXPECT_EQ(nk, 0);
    EXPECT_EQ(ends[0], -5);
    std::vector<float> x{0, 2, 2, 5}, y{0, 0, 0, 0};
    integer a = 1, e = 4, ip;
    real px = 2, py = 1, dd;
    locnex_(&a, &e, x.data(), y.data(), &px, &py, &dd, &ip);
    EXPECT_EQ(ip, 2);
    EXPECT_FLOAT_EQ(dd, 1);
    integer ikopu[1] = {4}, vis[1] = {0}, ipu = 9, ikon = 0, st = 0, one = 1;
    zqlocind_(&px, &py, x.data(), y.data(), &one, ikopu, vis, &ipu, &ikon, &st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(ipu, 0);
    std::vector<int16_t> kk{12, 13, 13, 0};
    std::vector<float> xx{0, 1, 2, 0}, yy{0, 0, 0, 0};
    integer tot = 3, lab = 14, at = 3;
    real nx = 7, ny = 8;
    inpunkt_(kk.data(), xx.data(), yy.data(), &lab, &nx, &ny, &at, &tot);
    EXPECT_EQ(tot, 4);
    EXPECT_EQ(kk[3], 14);
    EXPECT_EQ(xx[3], 7);
    // crossing lists: thinning, sorting, nearest points
    integer is[3] = {1, 2, 3}, cnt = 3;
    real xs[3] = {0, 0.6f, 1.2f}, ys[3] = {0, 0, 0};
    pufil4c(is, xs, ys, &cnt, 1.0f);
    EXPECT_EQ(cnt, 1);
    integer is2[3] = {1, 2, 3}, c3 = 3;
    real xs2[3] = {5, -1, 1}, ys2[3] = {0, 0, 0}, o0 = 0;
    pusortc(&o0, &o0, is2, xs2, ys2, &c3);
    EXPECT_EQ(is2[0], 2);  // equal distances keep their order
    EXPECT_EQ(is2[1], 3);
    EXPECT_EQ(is2[2], 1);
    integer zero = 0, idx = 5;
    real ab;
    EXPECT_EQ(punextc(&o0, &o0, xs2, ys2, &zero, &ab), -1);
    EXPECT_EQ(ab, -1);
    punext_(&o0, &o0, xs2, ys2, &zero, &idx, &ab);
    EXPECT_EQ(idx, 0);
    // a contour of one point has no crossings
    integer a0 = 0, e0 = 0, mx = 10, num = 3, ista = 0;
    real l1 = 0, l2 = 0, l3 = 1, l4 = 1;
    lksnitbe_(kk.data(), xx.data(), yy.data(), &a0, &e0, &l1, &l2, &l3, &l4, xs, ys, is, &mx, &num, &ista);
    EXPECT_EQ(ista, 1);
    EXPECT_EQ(num, 0);
}

TEST(IDisconnector, GuideLineBetweenTwoStems)
{
    // two stems side by side; a horizontal guide line at y 50; the click between them
    std::vector<P> two = poly({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    for (const P &p : poly({{200, 0}, {300, 0}, {300, 100}, {200, 100}})) two.push_back(p);
    ZynGuidelines gl;
    zynguidelines_init(&gl);
    zynguidelines_addHCharLine(&gl, 50);
    Ol o(two);
    ASSERT_EQ(icut(o, 1, 1, 150, 52, 0, 0, 0, &gl), 0);
    // the two crossings nearest to the click belong to the two stems: joined
    EXPECT_EQ(o.contours(), 1);
    // a click on a stem: cut across it
    Ol s(two);
    ASSERT_EQ(icut(s, 1, 1, 95, 60, 0, 0, 0, &gl), 0);
    EXPECT_EQ(s.contours(), 3);
    // no guide line: nothing done
    Ol n(two);
    ZynGuidelines none;
    zynguidelines_init(&none);
    EXPECT_EQ(icut(n, 1, 1, 95, 60, 0, 0, 0, &none), 0);
    EXPECT_TRUE(same(n, two));
    zynguidelines_exit(&none);
    zynguidelines_exit(&gl);
}

TEST(IDisconnector, CrossbarOfRealGlyphs)
{
    struct Case {
        Font font;
        int32_t kind, body;
        float xcut, ylo, yhi;  // the cut x and the crossbar's edges
    } cases[] = {
        {Serif, 2, 1000, 356.5f, 315, 359},
        {Sans, 4, 2048, 770, 711, 881},
        {Sans, 1, 2048, 770, 711, 881},
    };
    for (const Case &c : cases) {
        const velmotest::FontGlyph &g = glyph(c.font, "H");
        ASSERT_FALSE(g.k.empty());
        Ol src = outline(g);
        if (c.kind == 1) {
            int32_t n = 0;
            ASSERT_TRUE(velmotest::zqFromQuadratic(g, src.k, src.x, src.y, &n));
            src.n = n;
            src.cap = (int32_t)src.k.size();
            src.sel.assign(src.cap, 0);
        }
        const bool cubic = c.kind == 2;
        const Box b = boxOf(src);
        const Shape whole = shapely(src, cubic);
        ASSERT_EQ(whole.area.size(), 1u);
        for (int32_t imode : {3, 1}) {
            Ol o = src;
            ZynGuidelines gl;
            zynguidelines_init(&gl);
            zynguidelines_addVCharLine(&gl, c.xcut);
            const float my = (c.ylo + c.yhi) / 2;
            std::string out;
            const int32_t st = imode == 3 ? icut(o, c.kind, 3, c.xcut, c.ylo - 50, c.xcut, c.yhi + 50, 0, &gl, c.body, &out)
                                          : icut(o, c.kind, 1, c.xcut + 3, my, 0, 0, 0, &gl, c.body, &out);
            zynguidelines_exit(&gl);
            ASSERT_EQ(st, 0) << c.kind << " " << imode << out;
            ASSERT_EQ(o.contours(), 2) << c.kind << " " << imode;
            const Shape parts = shapely(o, cubic);
            ASSERT_EQ(parts.area.size(), 2u);
            EXPECT_NEAR(parts.area[0] + parts.area[1], whole.area[0], 0.005 * whole.area[0]) << c.kind << " " << imode;
            for (bool simple : parts.simple) EXPECT_TRUE(simple);
            const Raster want = render(src, cubic, false, b), got = render(o, cubic, false, b);
            EXPECT_LE(differ(want, got), std::max(12, want.ink() / 60)) << c.kind << " " << imode;
        }
    }
}

// ---------------------------------------------------------------------------
// X-disconnector

namespace {

// A plus: horizontal bar y 40..60, vertical bar x 40..60, both 0..100.
std::vector<P> plusShape()
{
    return poly({{40, 0}, {60, 0}, {60, 40}, {100, 40}, {100, 60}, {60, 60}, {60, 100}, {40, 100}, {40, 60},
                 {0, 60}, {0, 40}, {40, 40}});
}

int32_t xcut(Ol &o, int32_t kind, float cx, float cy, int32_t body = 1000, std::string *out = nullptr)
{
    zqkern_reset();
    disco_reset();
    testing::internal::CaptureStdout();
    const int32_t r = velmo_xdisconnector(kind, &o.n, o.k.data(), o.x.data(), o.y.data(), &o.cap, &cx, &cy,
                                          o.sel.data(), body);
    const std::string s = testing::internal::GetCapturedStdout();
    if (out) *out = s;
    return r;
}

}  // namespace

TEST(XDisconnector, SeparatesTheStrokesOfAPlus)
{
    const std::vector<P> plus = plusShape();
    struct Case {
        std::vector<int32_t> sel;
        int32_t body;
    } cases[] = {
        {{}, 1000},                // the corners around the click
        {{2, 5, 8, 11}, 1000},     // four selected corners, in any order
        {{11, 2, 8, 5}, 0},        // no scaling for body 0
        {{2, 5, 8, 11, 0}, 1000},  // five selected: the circle search
        {{2, 5, 8, 11, 4}, 2048},
    };
    for (const Case &c : cases) {
        Ol o(plus);
        for (int32_t i : c.sel) o.sel[i] = 1;
        std::string out;
        ASSERT_EQ(xcut(o, 1, 50, 50, c.body, &out), 0) << c.sel.size() << out;
        EXPECT_NE(out.find("velmo_xdisconnector returning 0"), std::string::npos);
        ASSERT_EQ(o.contours(), 2) << c.sel.size();
        const std::vector<double> ar = o.areas();
        EXPECT_NEAR(std::fabs(ar[0]), 2000, 0.5) << c.sel.size();
        EXPECT_NEAR(std::fabs(ar[1]), 2000, 0.5);
        EXPECT_GT(ar[0] * ar[1], 0);  // the same direction of travel
        for (int32_t i = 0; i < o.n; ++i) EXPECT_NE(o.k[i], 113);
    }
    // a selected curve point is no corner: the four selected corners are used
    // whatever the click; a fifth selected corner sends the far click's circle
    // round everything
    std::vector<P> curved = plus;
    curved.insert(curved.begin() + 4, P{105, 50, 14});
    for (bool fifth : {false, true}) {
        Ol o(curved);
        for (int32_t i : {2, 4, 6, 9, 12}) o.sel[i] = 1;
        if (fifth) o.sel[3] = 1;
        std::string out;
        EXPECT_EQ(xcut(o, 1, 500, 500, 1000, &out), fifth ? 2 : 0) << out;
        EXPECT_EQ(o.contours(), fifth ? 1 : 2);
    }
    // a plain stroke: the circle catches two runs of points only
    std::vector<std::pair<float, float>> bar;
    for (int i = 0; i <= 10; ++i) bar.push_back({i * 100.f, 40});
    for (int i = 10; i >= 0; --i) bar.push_back({i * 100.f, 60});
    std::vector<P> stroke;
    for (auto &p : bar) stroke.push_back({p.first, p.second, stroke.empty() ? (int16_t)12 : (int16_t)13});
    stroke.pop_back();
    stroke.push_back({0, 40, 13});
    Ol s(stroke);
    std::string out;
    EXPECT_EQ(xcut(s, 1, 500, 50, 1000, &out), 2);
    EXPECT_NE(out.find("Bad status krstring 1"), std::string::npos) << out;
    EXPECT_TRUE(same(s, stroke));
    // the edge entries need no room in the caller's arrays
    Ol f(plus);
    f.cap = f.n;
    EXPECT_EQ(xcut(f, 1, 50, 50), 0);
    EXPECT_EQ(f.contours(), 2);
    // an undefined kind
    Ol u(plus);
    EXPECT_EQ(xcut(u, 3, 50, 50, 1000, &out), 2);
    EXPECT_NE(out.find("Unknown format 3"), std::string::npos);
}

TEST(XDisconnector, CornerOrder)
{
    // a square's corners come out counter-clockwise by their angle from the direction 0
    float x[4] = {0, 10, 10, 0}, y[4] = {0, 0, 10, 10};
    int32_t ind[4] = {1, 0, 3, 2};
    xdisecksortsel4(ind, x, y);
    EXPECT_EQ(ind[0], 2);  // 45 degrees
    EXPECT_EQ(ind[1], 3);
    EXPECT_EQ(ind[2], 0);
    EXPECT_EQ(ind[3], 1);  // 315 degrees
    // P0 and P3 diagonally opposite: no exchange
    int32_t e[4] = {1, 2, 4, 3};
    eckpsort(e, x, y);
    EXPECT_EQ(e[1], 2);
    EXPECT_EQ(e[2], 4);
    EXPECT_EQ(e[3], 3);
    int32_t g[4] = {1, 3, 2, 4};  // P0, P1 opposite: the fourth one swapped in
    eckpsort(g, x, y);
    EXPECT_EQ(g[3], 3);
    EXPECT_NEAR(std::fabs(kreuzprw(0, 0, 1, 0, 2, 0)), 3.14159265, 1e-6);  // straight on
    EXPECT_NEAR(kreuzprw(0, 0, 1, 0, 1, 1), -1.5707963, 1e-6);
}

TEST(XDisconnector, CutPointLabels)
{
    // the start and the point after it are the two ends of one cut edge
    Ol a(std::vector<P>{{0, 0, 12}, {10, 0, 113}, {20, 5, 14}, {10, 10, 13}, {0, 10, 14}, {0, 0, 113}});
    integer n = a.n;
    xdcor_(&n, a.k.data(), a.x.data(), a.y.data());
    EXPECT_EQ(a.k[5], 14);  // the start: from the point before the closing point
    EXPECT_EQ(a.k[1], 14);  // the second end: from its successor
    // the start is the second end (a run of 113 of odd length from the start)
    Ol b(std::vector<P>{{0, 0, 12}, {10, 0, 13}, {20, 5, 14}, {10, 10, 14}, {0, 10, 113}, {0, 0, 113}});
    n = b.n;
    xdcor_(&n, b.k.data(), b.x.data(), b.y.data());
    EXPECT_EQ(b.k[5], 13);  // from the point after the start
    EXPECT_EQ(b.k[4], 14);  // first end: from its predecessor
    // fewer than 4 points: nothing
    Ol c(std::vector<P>{{0, 0, 12}, {1, 0, 113}, {0, 0, 113}});
    n = 3;
    xdcor_(&n, c.k.data(), c.x.data(), c.y.data());
    EXPECT_EQ(c.k[1], 113);
}

TEST(XDisconnector, CrossingOfRealGlyphs)
{
    struct Case {
        Font font;
        const char *name;
        int32_t kind, body;
        std::vector<std::pair<float, float>> corners;
    } cases[] = {
        {Serif, "X", 2, 1000, {{375, 404}, {312, 326}, {338, 288}, {401, 367}}},
        {Sans, "x", 4, 2048, {{719, 575}, {602, 440}, {494, 586}, {610, 721}}},
    };
    for (const Case &c : cases) {
        const velmotest::FontGlyph &g = glyph(c.font, c.name);
        ASSERT_FALSE(g.k.empty());
        const bool cubic = c.kind == 2;
        for (bool selected : {true, false}) {
            Ol o = outline(g);
            const Ol orig = o;
            const Box b = boxOf(orig);
            float cx = 0, cy = 0;
            for (auto &p : c.corners) {
                cx += p.first / 4;
                cy += p.second / 4;
            }
            if (selected)
                for (auto &p : c.corners)
                    for (int32_t i = 0; i < o.n; ++i)
                        if (o.x[i] == p.first && o.y[i] == p.second && o.k[i] != 12) o.sel[i] = 1;
            std::string out;
            ASSERT_EQ(xcut(o, c.kind, cx, cy, c.body, &out), 0) << c.name << " " << selected << out;
            EXPECT_EQ(o.contours(), 2) << c.name;
            const Raster want = render(orig, cubic, false, b), got = render(o, cubic, false, b);
            EXPECT_LE(differ(want, got), std::max(12, want.ink() / 60)) << c.name << " " << selected;
            for (bool simple : shapely(o, cubic).simple) EXPECT_TRUE(simple) << c.name;
        }
    }
}

TEST(XDisconnector, MissingMarkerFailsTheBezierPath)
{
    std::vector<P> plus = plusShape();
    Ol o(plus);
    // the 8 edge entries of the square of corners, one of them nowhere on the outline
    int32_t ind[4] = {3, 6, 9, 12};
    int32_t tot = o.n;
    recdra_sel4(&tot, ind, o.k.data(), o.x.data(), o.y.data());
    o.x[o.n + 3] += 0.5f;
    std::vector<int16_t> kn(o.cap);
    std::vector<float> xn(o.cap), yn(o.cap);
    integer nc = 1, nold = o.n, nnew = 0, lk = o.cap, st = 0;
    testing::internal::CaptureStdout();
    xdisconbezier_(&nc, &nold, &nnew, o.k.data(), o.x.data(), o.y.data(), kn.data(), xn.data(), yn.data(), &lk, &st);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(st, 1);
    EXPECT_NE(out.find("<xdisconbezier> point not found ! "), std::string::npos) << out;
}

// ---------------------------------------------------------------------------
// Connection strings

namespace {

// The T shape's stem cut P (60, 80) to Q (40, 80) with the connection
// builder's records; the string is the licsnum points from licsanf.
struct StringFixture {
    Ol o{tShape(), 60};
    std::vector<float> c, s, g, c0, s0, ds, xn, yn;
    std::vector<int16_t> kn;
    int32_t ikopu[2], idr[2], vis[2];
    float xmi[2], xma[2], ymi[2], yma[2];
    ZQARP a{};
    STEMCUT st{};
    StringFixture()
        : c(60), s(60), g(60), c0(60), s0(60), ds(60), xn(60), yn(60), kn(60)
    {
        disco_tables(o.n, o.k.data(), o.x.data(), o.y.data(), 2, ikopu, idr, vis, xmi, xma, ymi, yma, c.data(),
                     s.data(), g.data(), c0.data(), s0.data(), ds.data());
        a = ZQARP{o.x.data(), o.y.data(), o.k.data(), c.data(), s.data(), g.data(), c0.data(), s0.data(), ds.data(),
                  ikopu, idr, vis, xmi, xma, ymi, yma, 60, o.n, 1, xn.data(), yn.data(), kn.data(), 0, 0, 0};
        st.pzqarp = &a;
        st.pzqloc[0] = ZQLOC{2, 0, 0, 8, 13, 60, 80};
        st.pzqloc[1] = ZQLOC{7, 0, 0, 8, 13, 40, 80};
        fzqenv(&a, &st.pzqloc[0], &st.pseppu[0], 1);
        fzqenv(&a, &st.pzqloc[1], &st.pseppu[1], 1);
        RVEK &u = st.prvek[0];
        vekto_(&st.pseppu[0].fzqx, &st.pseppu[0].fzqy, &st.pseppu[1].fzqx, &st.pseppu[1].fzqy, &u.fdist, &u.fricos,
               &u.frisin);
        RICS uu{u.fricos, u.frisin}, pin{st.pseppu[0].fzqic, st.pseppu[0].fzqis},
            qout{st.pseppu[1].fzqc, st.pseppu[1].fzqs}, r;
        sicodir(&pin, &uu, &r);
        st.pseppu[0].frefcos = r.fricos;
        st.pseppu[0].frefsin = r.frisin;
        sicodir(&qout, &uu, &r);
        st.pseppu[1].frefcos = r.fricos;
        st.pseppu[1].frefsin = r.frisin;
    }
    std::vector<P> string() const
    {
        std::vector<P> r;
        for (int32_t i = 0; i < a.licsnum; ++i)
            r.push_back({o.x[a.licsanf + i], o.y[a.licsanf + i], o.k[a.licsanf + i]});
        return r;
    }
};

}  // namespace

TEST(ConnectionString, RectangleShortenedUntilFree)
{
    struct Case {
        int32_t lmode, overlap;
        float top;  // y of the string's overlap side, 80 for a straight string
    } cases[] = {
        {0x148, 0, 80},     // no overlap: straight, whatever the construction
        {0x2, 0, 80},
        {0x4, 0, 80},
        {0x148, 10, 90},
        {0x148, 30, 98},    // 30 crosses the bar's top: shortened by 3 until free
        {0x4, 50, 90},      // half the free distance (20 up to the bar's top)
        {0x4, 150, 100},    // all of it
    };
    for (const Case &c : cases) {
        StringFixture f;
        f.st.lmode = c.lmode;
        f.st.loverlap = c.overlap;
        zqkern_reset();
        ASSERT_EQ(tdiscon(&f.st), 0) << c.overlap;
        const std::vector<P> s = f.string();
        ASSERT_EQ(s.size(), c.top == 80 ? 2u : 4u) << c.overlap;
        EXPECT_EQ(s.front().x, 60);
        EXPECT_EQ(s.back().x, 40);
        for (const P &p : s) EXPECT_EQ(p.k, 13);
        if (s.size() == 4) {
            EXPECT_NEAR(s[1].y, c.top, 1e-3) << c.overlap;
            EXPECT_NEAR(s[2].y, c.top, 1e-3);
            EXPECT_NEAR(s[1].x, 60, 1e-3);
            EXPECT_NEAR(s[2].x, 40, 1e-3);
        }
    }
    // no room for the string: -3
    StringFixture f;
    f.st.lmode = 0x148;
    f.st.loverlap = 10;
    f.a.lmaxpkt = f.o.n + 2;
    EXPECT_EQ(tdiscon(&f.st), DISCO_FULL);
}

TEST(ConnectionString, EndsAlongTheCutOrToOneSide)
{
    // strokes that leave the cut line to the same side: straight, two corners
    StringFixture f;
    f.st.lmode = 0x148;
    f.st.loverlap = 10;
    f.st.pseppu[1].frefsin = f.st.pseppu[0].frefsin;
    ASSERT_EQ(tdiscon(&f.st), 0);
    ASSERT_EQ(f.string().size(), 2u);
    EXPECT_EQ(f.string()[1].k, 13);
    // an end running along the cut line: the other end 14 only on a curve within 14 degrees
    StringFixture g;
    g.st.loverlap = 10;
    g.st.pseppu[0].frefcos = 1;
    g.st.pseppu[0].sconto = 1;
    g.st.pseppu[1].sconof = 1;
    g.st.pseppu[1].frefcos = 0.97f;
    ASSERT_EQ(tdiscon(&g.st), 0);
    ASSERT_EQ(g.string().size(), 2u);
    EXPECT_EQ(g.string()[0].k, 14);
    EXPECT_EQ(g.string()[1].k, 14);
    g.st.pseppu[1].frefcos = 0.96f;
    ASSERT_EQ(tdiscon(&g.st), 0);
    EXPECT_EQ(g.string()[1].k, 13);
}

TEST(ConnectionString, ParabolaOfAQuarterTurn)
{
    std::vector<float> x(20), y(20), t(20);
    std::vector<int16_t> k(20, 13);
    ZQARP a{};
    a.pfx = x.data();
    a.pfy = y.data();
    a.psk = k.data();
    a.lmaxpkt = 20;
    a.lzqtot = 1;
    SEPPU p{}, q{};
    p.fzqx = 0, p.fzqy = 0, p.fzqic = 0, p.fzqis = 1;
    q.fzqx = 10, q.fzqy = 10, q.fzqc = 1, q.fzqs = 0;
    float ov = 1000;  // the overlap line far beyond: no crossing
    a.licsanf = 1;
    ASSERT_EQ(paraovcs(&a, &p, &q, &ov), 0);
    ASSERT_EQ(a.licsnum, 5);  // P, three points, Q
    EXPECT_EQ(k[1], 15);
    EXPECT_EQ(k[5], 15);
    // on the parabola through the tangents' crossing (0, 10)
    for (int i = 2; i <= 4; ++i) {
        const float u = std::sqrt(y[i] / 10), v = 1 - u;
        (void)v;
        EXPECT_NEAR(x[i], 10 * (1 - std::sqrt(1 - y[i] / 10)) * (1 - std::sqrt(1 - y[i] / 10)), 0.5) << i;
    }
    // conpoi_ of parallel lines
    real x0 = 0, y0 = 0, c0 = 1, s0 = 0, x1 = 0, y1 = 5, xc = 7, yc = 7;
    integer ista = 0;
    conpoi_(&x0, &y0, &c0, &s0, &x1, &y1, &c0, &s0, &xc, &yc, &ista);
    EXPECT_EQ(ista, 1);
    EXPECT_EQ(xc, 7);
}

TEST(ConnectionString, CurvePointOnlyBeyond200Units)
{
    Ol o(poly({{0, 0}, {400, 0}, {400, 10}, {0, 10}}));
    std::vector<float> c(20), s(20), g(20), c0(20), s0(20), ds(20), xn(20), yn(20);
    std::vector<int16_t> kn(20);
    integer a1 = 1, e1 = o.n;
    wankko_(&a1, &e1, o.k.data(), o.x.data(), o.y.data(), c.data(), s.data(), g.data(), c0.data(), s0.data(), ds.data());
    ZQARP a{};
    a.pfx = o.x.data();
    a.pfy = o.y.data();
    a.psk = o.k.data();
    a.pfc = c.data(), a.pfs = s.data(), a.pfg = g.data(), a.pfc0 = c0.data(), a.pfs0 = s0.data(), a.pfds = ds.data();
    a.lmaxpkt = 20;
    a.lzqtot = o.n;
    a.pfxneu = xn.data(), a.pfyneu = yn.data(), a.pskneu = kn.data();
    ZQLOC l{0, 0, 0, 4, -12, 100, 0};
    EXPECT_EQ(curtoneu(&a, &l, 200, 1), 0);
    EXPECT_EQ(a.lzqneu, 0);
    EXPECT_EQ(curtoneu(&a, &l, 0, 1), 0);  // the rest: 300 units
    ASSERT_EQ(a.lzqneu, 1);
    EXPECT_EQ(kn[0], 14);
    EXPECT_NEAR(xn[0], 250, 1e-3);
}

// ---------------------------------------------------------------------------
// Crossings over two contours, the end of a trace, body sizes, joins with overlap

namespace {


// The contour number (0-based) of every point.
std::vector<std::vector<P>> contoursOf(const Ol &o)
{
    std::vector<std::vector<P>> r;
    for (int32_t i = 0; i < o.n; ++i) {
        if (o.k[i] == 12 || r.empty()) r.emplace_back();
        r.back().push_back({o.x[i], o.y[i], o.k[i]});
    }
    return r;
}

double polyArea(const std::vector<P> &c)
{
    double s = 0;
    for (size_t i = 0; i + 1 < c.size(); ++i) s += (double)c[i].x * c[i + 1].y - (double)c[i + 1].x * c[i].y;
    return s / 2;
}

std::vector<P> square(float x0, float y0, float d)
{
    return poly({{x0, y0}, {x0 + d, y0}, {x0 + d, y0 + d}, {x0, y0 + d}});
}

Ol scaled(const Ol &o, float f)
{
    Ol r = o;
    for (int32_t i = 0; i < r.n; ++i) {
        r.x[i] *= f;
        r.y[i] *= f;
    }
    return r;
}

}  // namespace

// The plus split along x 50 into a left and a right contour, with squares
// before, between and after them: both halves take part, the bar comes out
// whole and each half of the vertical stroke on its own; the square between
// them follows the traced contours, then the one after.
TEST(XDisconnector, CornersOnTwoContours)
{
    std::vector<P> pts = square(200, 0, 20);
    const std::vector<P> left = poly({{40, 0}, {50, 0}, {50, 100}, {40, 100}, {40, 60}, {0, 60}, {0, 40}, {40, 40}});
    const std::vector<P> right = poly({{50, 0}, {60, 0}, {60, 40}, {100, 40}, {100, 60}, {60, 60}, {60, 100}, {50, 100}});
    pts.insert(pts.end(), left.begin(), left.end());
    for (const P &p : square(300, 0, 20)) pts.push_back(p);
    pts.insert(pts.end(), right.begin(), right.end());
    for (const P &p : square(400, 0, 20)) pts.push_back(p);
    Ol o(pts);
    for (int32_t i = 0; i < o.n; ++i)
        if (o.k[i] != 12 && (o.x[i] == 40 || o.x[i] == 60) && (o.y[i] == 40 || o.y[i] == 60)) o.sel[i] = 1;
    std::string out;
    ASSERT_EQ(xcut(o, 1, 50, 50, 1000, &out), 0) << out;
    const auto cs = contoursOf(o);
    ASSERT_EQ(cs.size(), 6u);
    std::vector<double> ar;
    for (const auto &c : cs) ar.push_back(polyArea(c));
    // the square before, the bar, the halves of the vertical stroke, the squares between and after
    EXPECT_EQ(cs[0][0].x, 200);
    EXPECT_EQ(std::vector<double>(ar.begin() + 1, ar.begin() + 4), (std::vector<double>{1000, 2000, 1000}));
    EXPECT_EQ(cs[4][0].x, 300);
    EXPECT_EQ(cs[5][0].x, 400);
    for (int c : {0, 4, 5}) EXPECT_EQ(ar[c], 400);
    for (int32_t i = 0; i < o.n; ++i) EXPECT_NE(o.k[i], 113);
    // the union is the plus and the squares, the crossing covered twice
    Ol plus(plusShape());
    for (double gx = -5.5; gx < 105; gx += 3)
        for (double gy = -5.5; gy < 105; gy += 3) {
            const int w = winding(o, gx, gy), want = winding(plus, gx, gy);
            EXPECT_EQ(w != 0, want != 0) << gx << "," << gy;
            if (gx > 40 && gx < 60 && gy > 40 && gy < 60) {
                EXPECT_EQ(w, 2);
            }
        }
}

// A trace that comes back to its start point ends there unless a free edge
// goes on within 10 degrees of straight on.  Contour s A B Q C D L with the
// edges A-s, s-Q, Q-B, B-A across; Q lies 5 or 15 degrees off the line
// from L through s.
TEST(XDisconnector, TraceEndsAtItsStartUnlessNearlyStraightOn)
{
    for (double deg : {5.0, 15.0}) {
        const double r = deg * 3.14159265358979 / 180;
        const float qx = (float)(-100 * std::sin(r)), qy = (float)(-100 * std::cos(r));
        Ol o(poly({{0, 0}, {100, 0}, {100, -150}, {qx, qy}, {-100, -150}, {-100, 100}, {0, 100}}));
        int32_t tot = o.n, ind[4] = {2, 1, 4, 3};
        recdra_sel4(&tot, ind, o.k.data(), o.x.data(), o.y.data());
        std::vector<int16_t> kn(o.cap);
        std::vector<float> xn(o.cap), yn(o.cap);
        integer nk = 1, ends[1] = {o.n}, ipu = o.n, zt = tot, st = -1;
        disco_reset();
        kreuza_(&nk, ends, o.k.data(), kn.data(), o.x.data(), xn.data(), o.y.data(), yn.data(), &ipu, &zt, &st);
        ASSERT_EQ(st, 0);
        Ol res(std::vector<P>{}, o.cap);
        for (integer i = 0; i < zt; ++i) res.add({xn[i], yn[i], kn[i]});
        if (deg < 10) {
            // on through s along s-Q, round the edges across and back to s
            ASSERT_EQ(res.contours(), 1);
            ASSERT_EQ(zt, 12);
            // the first edge s-A carries no cut mark though A is a corner; corners met later do
            EXPECT_EQ(res.k[0], 12);
            EXPECT_EQ(res.k[1], 13);
            EXPECT_EQ(res.k[2], 113);  // B
            EXPECT_EQ(res.k[7], 113);  // s again
            EXPECT_EQ(res.x[7], 0);
            EXPECT_EQ(res.y[7], 0);
            EXPECT_EQ(res.x[8], qx);
        } else {
            // ends at s; the edges across make a contour of their own
            ASSERT_EQ(res.contours(), 2);
            ASSERT_EQ(zt, 13);
            EXPECT_EQ(res.x[7], 0);
            EXPECT_EQ(res.y[7], 0);
            EXPECT_EQ(res.k[8], 12);
            EXPECT_EQ(res.x[8], 100);  // A
        }
    }
    // the plus starting at a corner: the bar's trace comes back to that corner
    // with both free edges at right angles and ends there
    std::vector<P> plus = plusShape();
    plus.pop_back();
    std::rotate(plus.begin(), plus.begin() + 2, plus.end());  // starts at (60, 40)
    plus[0].k = 12;
    plus[plus.size() - 2].k = 13;
    for (P &p : plus)
        if (&p != &plus[0]) p.k = 13;
    plus.push_back({plus[0].x, plus[0].y, 13});
    Ol o(plus);
    ASSERT_EQ(o.x[0], 60);
    ASSERT_EQ(o.y[0], 40);
    ASSERT_EQ(xcut(o, 1, 50, 50), 0);
    ASSERT_EQ(o.contours(), 2);
    EXPECT_EQ(sortedAbs(o.areas()), (std::vector<double>{2000, 2000}));
}

// The X-disconnector works at body 15000 whatever the body size: the same
// glyph at twice and half the size (body 2000 and 500) comes out at twice and
// half the size, bit for bit; so does the I-disconnector's BE path, whose
// overlap is scaled the same way.
TEST(XDisconnector, SameCutAtEveryBodySize)
{
    struct Case {
        Font font;
        const char *name;
        int32_t kind, body;
        float bx, by;  // the middle of the crossing
    } cases[] = {{Serif, "X", 2, 1000, 356.5f, 346.25f}, {Sans, "x", 4, 2048, 606.25f, 580.5f}};
    for (const Case &c : cases) {
        const velmotest::FontGlyph &g = glyph(c.font, c.name);
        ASSERT_FALSE(g.k.empty());
        Ol ref = outline(g);
        std::string out;
        const float bx = c.bx, by = c.by;
        ASSERT_EQ(xcut(ref, c.kind, bx, by, c.body, &out), 0) << out;
        ASSERT_EQ(ref.contours(), 2) << c.name;
        for (float f : {2.f, 0.5f}) {
            Ol o = scaled(outline(g), f);
            ASSERT_EQ(xcut(o, c.kind, bx * f, by * f, (int32_t)(c.body * f), &out), 0) << out;
            ASSERT_EQ(o.n, ref.n) << c.name << " " << f;
            int bad = 0;
            for (int32_t i = 0; i < o.n; ++i)
                bad += o.k[i] != ref.k[i] || o.x[i] != ref.x[i] * f || o.y[i] != ref.y[i] * f;
            EXPECT_EQ(bad, 0) << c.name << " " << f;
        }
    }
    // the straight cut of a BE square with overlap 10 at body 1000, 20 at 2000, 5 at 500
    const std::vector<P> sq = poly({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    Ol ref(sq);
    ASSERT_EQ(icut(ref, 2, 3, 50, -10, 50, 110, 10), 0);
    ASSERT_EQ(ref.contours(), 2);
    EXPECT_EQ(sortedAbs(ref.areas()), (std::vector<double>{5000, 6000}));
    for (float f : {2.f, 0.5f}) {
        Ol o = scaled(Ol(sq), f);
        ASSERT_EQ(icut(o, 2, 3, 50 * f, -10 * f, 50 * f, 110 * f, (int32_t)(10 * f), nullptr, (int32_t)(1000 * f)), 0);
        ASSERT_EQ(o.n, ref.n);
        for (int32_t i = 0; i < o.n; ++i) {
            EXPECT_EQ(o.k[i], ref.k[i]);
            EXPECT_EQ(o.x[i], ref.x[i] * f);
            EXPECT_EQ(o.y[i], ref.y[i] * f);
        }
    }
}

// A cut that joins two contours with an overlap widens the joint by the
// overlap: through the wall of a ring (a counter joined to its outer contour)
// the two sides of the cut overlap, covered twice, nothing lost; between two
// squares side by side the joint becomes a strip of that width, which the
// rule of which edge moves always makes run against the squares (winding
// -1): it is painted by either fill rule, nothing of the squares is lost.
TEST(IDisconnector, JoinWithOverlap)
{
    std::vector<P> ring = square(0, 0, 100);
    for (const P &p : poly({{30, 30}, {30, 70}, {70, 70}, {70, 30}})) ring.push_back(p);
    std::vector<P> two = square(0, 0, 100);
    for (const P &p : square(200, 0, 100)) two.push_back(p);
    struct Case {
        const std::vector<P> *shape;
        float x1, y1, x2, y2;
        int twice, reversed;  // unit cells covered twice, with winding -1, per unit of overlap
    } cases[] = {
        {&ring, -10, 49, 40, 51, 30, 0},   // the left wall, either way along the line
        {&ring, 40, 51, -10, 49, 30, 0},
        {&ring, 49, 60, 51, 110, 30, 0},   // the top wall
        {&two, 50, 49, 250, 51, 0, 100},   // the gap between the squares, either way
        {&two, 250, 51, 50, 49, 0, 100},
    };
    for (const Case &c : cases) {
        for (int32_t overlap : {0, 10}) {
            Ol o(*c.shape);
            const Ol orig = o;
            ASSERT_EQ(icut(o, 1, 3, c.x1, c.y1, c.x2, c.y2, overlap), 0) << c.x1;
            ASSERT_EQ(o.contours(), 1);
            int lost = 0, twice = 0, reversed = 0, gained = 0;
            for (double gx = -4.5; gx < 305; gx += 1)
                for (double gy = -4.5; gy < 105; gy += 1) {
                    const int w = winding(o, gx, gy), w0 = winding(orig, gx, gy);
                    lost += w0 != 0 && w == 0;
                    gained += w0 == 0 && w != 0;
                    twice += w == 2;
                    reversed += w == -1;
                }
            EXPECT_EQ(lost, 0) << c.x1 << " " << overlap;
            EXPECT_NEAR(twice, overlap ? c.twice * overlap : 0, 5) << c.x1 << " " << overlap;
            EXPECT_NEAR(reversed, overlap ? c.reversed * overlap : 0, 5) << c.x1 << " " << overlap;
            EXPECT_EQ(gained, reversed) << c.x1 << " " << overlap;
        }
    }
}

// Point choice of the T-cut and its BE preparation.
TEST(TDisconnector, PointChoiceAndBezierPreparation)
{
    // a click on the start point: the start, then the nearest point elsewhere, never its copy
    Ol t(tShape());
    int32_t i1 = -1, i2 = -1, c1 = -1, c2 = -1;
    float px = 40, py = 0, d1, d2;
    ASSERT_EQ(next2zq_c(t.n, t.k.data(), t.x.data(), t.y.data(), &px, &py, &i1, &i2, &c1, &c2, &d1, &d2), 0);
    EXPECT_EQ(i1, 0);
    EXPECT_EQ(i2, 1);
    EXPECT_EQ(d1, 0);
    EXPECT_EQ(d2, 20);
    // every point at one place: no pair
    Ol one(std::vector<P>{{5, 5, 12}, {5, 5, 13}, {5, 5, 13}});
    EXPECT_EQ(next2zq_c(one.n, one.k.data(), one.x.data(), one.y.data(), &px, &py, &i1, &i2, &c1, &c2, &d1, &d2), 1);
    // the BE preparation: a control point is no ZQ point; neighbours are refused by the cut
    std::vector<P> be = tShape();
    be.insert(be.begin() + 4, {{90, 70, 14}, {90, 75, 14}});  // the bar's end as a curve
    struct Case {
        integer p1, p2;
        const char *message;
    } cases[] = {
        {5, 8, "cannot find digs in zq format !"},
        {3, 4, "discosubprepare: bad status discosub_ -2"},
        {3, 10, nullptr},
    };
    for (const Case &c : cases) {
        Ol o(be);
        std::vector<int16_t> kh(1000);
        integer cap = o.cap, n = o.n, nk = 1, mode = 0x1148, ovl = 0, p1 = c.p1, p2 = c.p2, k1 = 1, st = -1, lkh = 1000,
                hst;
        fkhzq_(o.k.data(), o.x.data(), o.y.data(), &n, kh.data(), &lkh, &hst);
        zqkern_reset();
        testing::internal::CaptureStdout();
        discosubprepare_(&cap, kh.data(), o.k.data(), o.x.data(), o.y.data(), &n, &nk, &mode, &ovl, &p1, &p2, &k1, &k1,
                         &st);
        const std::string out = testing::internal::GetCapturedStdout();
        o.n = n;
        if (c.message) {
            EXPECT_EQ(st, 1) << c.p1;
            EXPECT_NE(out.find(c.message), std::string::npos) << out;
            EXPECT_TRUE(same(o, be)) << c.p1;
        } else {
            EXPECT_EQ(st, 0) << out;
            EXPECT_EQ(o.contours(), 2);
        }
    }
    // the first and the last-but-one point of a contour are neighbours (the last repeats the first)
    std::vector<int16_t> kn(t.cap);
    std::vector<float> xn(t.cap), yn(t.cap), cc(t.cap), ss(t.cap), g(t.cap), c0(t.cap), s0(t.cap), ds(t.cap);
    int32_t ikopu[2], idr[2], vis[2];
    float xmi[2], xma[2], ymi[2], yma[2];
    integer nk = disco_tables(t.n, t.k.data(), t.x.data(), t.y.data(), 2, ikopu, idr, vis, xmi, xma, ymi, yma,
                              cc.data(), ss.data(), g.data(), c0.data(), s0.data(), ds.data());
    integer cap = t.cap, n = t.n, mode = 0x1148, ovl = 0, p1 = 1, p2 = 8, k1 = 1, st = 0;
    discosub_(&cap, ikopu, idr, vis, xmi, xma, ymi, yma, t.k.data(), kn.data(), t.x.data(), xn.data(), t.y.data(),
              yn.data(), cc.data(), ss.data(), g.data(), c0.data(), s0.data(), ds.data(), &n, &nk, &mode, &ovl, &p1,
              &p2, &k1, &k1, &st);
    EXPECT_EQ(st, DISCO_NEIGHBOURS);
    EXPECT_EQ(n, t.n);
}

// A counter joined to its outer contour with a contour before and one after:
// nothing lies between the two, the others keep their order behind the joint.
TEST(TDisconnector, JoinOfAdjacentContours)
{
    const std::vector<P> a = square(200, 0, 10), b = square(300, 0, 10);
    std::vector<P> pts = a;
    for (const P &p : square(0, 0, 100)) pts.push_back(p);
    for (const P &p : poly({{30, 30}, {30, 70}, {70, 70}, {70, 30}})) pts.push_back(p);
    pts.insert(pts.end(), b.begin(), b.end());
    Ol o(pts);
    ASSERT_EQ(tcut(o, {6, 13}, 0), 0);
    const auto cs = contoursOf(o);
    ASSERT_EQ(cs.size(), 3u);
    double joined = 0;
    std::vector<P> rest;
    for (const auto &c : cs) {
        if (c[0].x >= 200) rest.insert(rest.end(), c.begin(), c.end());
        else joined = polyArea(c);
    }
    EXPECT_NEAR(joined, 10000 - 1600, 1e-3);
    std::vector<P> want = a;
    want.insert(want.end(), b.begin(), b.end());
    ASSERT_EQ(rest.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(rest[i].x, want[i].x);
        EXPECT_EQ(rest[i].y, want[i].y);
    }
}

// More statuses of the straight cut, and the crossings of a cutting line with
// BE and QQ contours.
TEST(IDisconnector, MoreStatusesAndCrossings)
{
    const std::vector<P> sq = square(0, 0, 100);
    struct Case {
        integer mode, npu, maxp, visible, status;
        float x1, y1, x2, y2;
    } cases[] = {
        {2, 5, 5, 1, 3, 50, -10, 50, 110},  // no room left
        {2, 2, 20, 1, 2, 50, -10, 50, 110}, // at most 2 points
        {3, 5, 20, 0, 4, 0, 0, 100, 100},   // no contour takes part: the points are not found
        {2, 5, 20, 1, 8, 50, 20, 50, 80},   // the line ends inside: no crossing between its ends
    };
    for (const Case &c : cases) {
        Ol o(sq);
        std::vector<int16_t> kn(o.cap);
        std::vector<float> xn(o.cap), yn(o.cap), cc(o.cap), s(o.cap), g(o.cap), c0(o.cap), s0(o.cap), ds(o.cap);
        int32_t ikopu[2], vis[2];
        integer nk = disco_tables(o.n, o.k.data(), o.x.data(), o.y.data(), 2, ikopu, nullptr, vis, nullptr, nullptr,
                                  nullptr, nullptr, cc.data(), s.data(), g.data(), c0.data(), s0.data(), ds.data());
        vis[0] = c.visible;
        integer mode = c.mode, filter = 0, ovl = 0, npu = c.npu, maxp = c.maxp, st = -1;
        float x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        disco_reset();
        idiscon_c(&mode, &filter, &x1, &y1, &x2, &y2, &ovl, &npu, &maxp, o.k.data(), o.x.data(), o.y.data(), &nk,
                  ikopu, vis, kn.data(), xn.data(), yn.data(), cc.data(), s.data(), g.data(), c0.data(), s0.data(),
                  ds.data(), &st);
        EXPECT_EQ(st, c.status) << c.status;
        EXPECT_TRUE(same(o, sq));
    }
    // the driver with a full outline: 1, unchanged
    Ol full(sq);
    full.cap = full.n;
    EXPECT_EQ(icut(full, 1, 3, 50, -10, 50, 110, 0), 1);
    EXPECT_TRUE(same(full, sq));
    // crossings: once at an on-curve point between two lines, none on a cubic shorter than 20 units
    struct Xing {
        std::vector<P> pts;
        bool qq;
        float y;
        integer count;
    } xs[] = {
        {poly({{0, 0}, {100, 0}, {100, 50}, {100, 100}, {0, 100}}), false, 50, 2},
        {std::vector<P>{{0, 0, 12}, {100, 0, 13}, {105, 3, 14}, {105, 7, 14}, {100, 10, 13}, {100, 100, 13},
                        {0, 100, 13}, {0, 0, 13}},
         false, 5, 1},
        {std::vector<P>{{0, 0, 12}, {100, 0, 13}, {150, 50, 14}, {100, 100, 13}, {0, 100, 13}, {0, 0, 13}}, true, 50,
         2},
    };
    for (const Xing &x : xs) {
        Ol o(x.pts);
        integer a = 0, e = o.n - 1, room = 30, num = -1, ista = -1, is[30];
        real l1 = -10, l2 = x.y, l3 = 200, l4 = x.y, cx[30], cy[30];
        (x.qq ? lksnitqq_ : lksnitbe_)(o.k.data(), o.x.data(), o.y.data(), &a, &e, &l1, &l2, &l3, &l4, cx, cy, is,
                                       &room, &num, &ista);
        EXPECT_EQ(ista, 0);
        EXPECT_EQ(num, x.count) << x.y << " " << x.qq;
        if (x.qq && num == 2) {
            EXPECT_NEAR(std::max(cx[0], cx[1]), 125, 1.5);  // the quadratic's middle
        }
    }
    // one entry: sorting leaves it
    integer is1[1] = {4}, one = 1;
    real x1[1] = {3}, y1[1] = {4}, o0 = 0;
    pusortc(&o0, &o0, is1, x1, y1, &one);
    EXPECT_EQ(is1[0], 4);
    EXPECT_EQ(x1[0], 3);
}


// FreeSerif "L" has no inner corner: its foot turns into the stem along a
// curve.  The L-cut at the curve's end (204, 80) continues the stem's edge to
// the top serif, so the pieces are the stem and the foot with the stem's
// left part; their union renders as the glyph but along the edges the pieces
// share.
TEST(LCut, RoundedInnerCornerOfFreeSerif)
{
    const velmotest::FontGlyph &g = glyph(Serif, "L");
    ASSERT_FALSE(g.k.empty());
    const Ol be = outline(g);
    const Box b = boxOf(be);
    integer corner = 0;
    for (int32_t i = 0; i < be.n; ++i)
        if (be.x[i] == 204 && be.y[i] == 80) corner = i + 1;
    ASSERT_GT(corner, 0);
    struct Case {
        integer mode, overlap, contours;
    } cases[] = {{0x2001, 0, 3}, {0x2004, 100, 2}};
    for (const Case &c : cases) {
        Ol o = be;
        std::vector<int16_t> kh(1000);
        integer cap = o.cap, n = o.n, nk = 1, mode = c.mode, ovl = c.overlap, k1 = 1, st = -1, lkh = 1000, hst;
        fkhzq_(o.k.data(), o.x.data(), o.y.data(), &n, kh.data(), &lkh, &hst);
        zqkern_reset();
        testing::internal::CaptureStdout();
        discosubprepare_(&cap, kh.data(), o.k.data(), o.x.data(), o.y.data(), &n, &nk, &mode, &ovl, &corner, &corner,
                         &k1, &k1, &st);
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_EQ(st, 0) << out;
        o.n = n;
        EXPECT_EQ(o.contours(), c.contours) << std::hex << c.mode;
        const Raster want = render(be, true, false, b), got = render(o, true, false, b);
        EXPECT_LE(differ(want, got), std::max(12, want.ink() / 60)) << std::hex << c.mode;
        for (bool simple : shapely(o, true).simple) EXPECT_TRUE(simple);
    }
}

// A rectangular string whose overlap line meets Q's stroke line where it
// starts (within 0.1) has one point between P and Q; farther off, two.
TEST(ConnectionString, RectangleOfThreePoints)
{
    for (float qdir : {0.4472136f, 1.f}) {
        std::vector<float> x(20), y(20);
        std::vector<int16_t> k(20, 13);
        ZQARP a{};
        a.pfx = x.data();
        a.pfy = y.data();
        a.psk = k.data();
        a.lmaxpkt = 20;
        a.lzqtot = 1;
        a.licsanf = 1;
        SEPPU p{}, q{};
        p.fzqx = 60, p.fzqy = 80, p.fzqic = 0, p.fzqis = 1;
        // Q's stroke line through (40, 80), towards (60, 90) or straight up
        q.fzqx = 40, q.fzqy = 80;
        q.fzqs = qdir;
        q.fzqc = std::sqrt(1 - qdir * qdir);
        float ov = 10;
        ASSERT_EQ(rectovcs(&a, &p, &q, &ov), 0);
        if (qdir < 1) {
            ASSERT_EQ(a.licsnum, 3);
            EXPECT_NEAR(x[2], 60, 0.05);
            EXPECT_NEAR(y[2], 90, 0.05);
        } else {
            ASSERT_EQ(a.licsnum, 4);
            EXPECT_NEAR(x[3], 40, 1e-3);
            EXPECT_NEAR(y[3], 90, 1e-3);
        }
        EXPECT_EQ(x[a.licsanf + a.licsnum - 1], 40);
    }
}

// The crossing test of a connection string against one contour: each
// crossing takes two list entries of the hundred; more than 50 crossings
// overflow the lists and count as crossing (100).
TEST(ConnectionString, MoreThanFiftyCrossingsCountAsCrossing)
{
    // a comb of m teeth 10 wide and 10 high on a base down to -10; the string
    // along y 5 from x -5 to xe crosses each tooth it passes at 2.5 and 7.5
    struct Case {
        int m;
        float xe;
        int32_t entries;
    } cases[] = {
        {13, 135, 52},   // 26 crossings
        {25, 255, 100},  // 50: the lists just hold them
        {26, 255, 100},  // 51: overflow
        {26, 265, 100},  // 52
    };
    for (const Case &c : cases) {
        std::vector<P> comb{{0, 0, 12}};
        for (int i = 0; i < c.m; ++i) {
            comb.push_back({10.f * i + 5, 10, 13});
            comb.push_back({10.f * i + 10, 0, 13});
        }
        comb.push_back({10.f * c.m, -10, 13});
        comb.push_back({0, -10, 13});
        comb.push_back({0, 0, 13});
        Ol o(comb);
        const int32_t n = o.n;
        std::vector<float> cc(o.cap), s(o.cap), g(o.cap), c0(o.cap), s0(o.cap), ds(o.cap);
        int32_t ikopu[2], idr[2], vis[2];
        float xmi[2], xma[2], ymi[2], yma[2];
        ASSERT_EQ(disco_tables(n, o.k.data(), o.x.data(), o.y.data(), 2, ikopu, idr, vis, xmi, xma, ymi, yma,
                               cc.data(), s.data(), g.data(), c0.data(), s0.data(), ds.data()),
                  1);
        // the string behind the outline
        o.add({-5, 5, 13});
        o.add({c.xe, 5, 13});
        ZQARP a{o.x.data(), o.y.data(), o.k.data(), cc.data(), s.data(), g.data(), c0.data(), s0.data(), ds.data(),
                ikopu, idr, vis, xmi, xma, ymi, yma, o.cap, n, 1, nullptr, nullptr, nullptr, 0, 2, n};
        STEMCUT st{};
        st.pzqarp = &a;
        const float box[4] = {c.xe, -5, 5, 5};
        int32_t lcns[100];
        float fxys[100];
        zqkern_reset();
        EXPECT_EQ(get_findsn(&st, 0, 1, ikopu[0], box, lcns, fxys), c.entries) << c.m << " " << c.xe;
        if (c.entries < 100) {
            for (int32_t e = 0; e < c.entries; e += 2) {
                EXPECT_NEAR(fxys[e], 2.5f + 5 * (e / 2), 1e-3) << e;
                EXPECT_NEAR(fxys[e + 1], 5, 1e-3) << e;
            }
        }
    }
}

// Percentage overlap where the strokes run free beyond P and Q (a stem with
// nothing above its top): the free distance is 0 on both sides, so whatever
// the percentage the string is the straight line P-Q with two corners.
TEST(ConnectionString, NoFreeDistanceGivesTheStraightString)
{
    for (int32_t lmode : {0x4, 0xC}) {
        for (int32_t overlap : {50, 150}) {
            StringFixture f;
            // the bar folded down onto the stem's top: (50, 80) between Q and P
            Ol stem(poly({{40, 0}, {60, 0}, {60, 80}, {55, 80}, {50, 80}, {45, 80}, {44, 80}, {40, 80}}), 60);
            f.o = stem;
            disco_tables(f.o.n, f.o.k.data(), f.o.x.data(), f.o.y.data(), 2, f.ikopu, f.idr, f.vis, f.xmi, f.xma,
                         f.ymi, f.yma, f.c.data(), f.s.data(), f.g.data(), f.c0.data(), f.s0.data(), f.ds.data());
            f.a.pfx = f.o.x.data();
            f.a.pfy = f.o.y.data();
            f.a.psk = f.o.k.data();
            f.a.lzqtot = f.o.n;
            f.st.pzqloc[0] = ZQLOC{2, 0, 0, 8, 13, 60, 80};
            f.st.pzqloc[1] = ZQLOC{7, 0, 0, 8, 13, 40, 80};
            fzqenv(&f.a, &f.st.pzqloc[0], &f.st.pseppu[0], 1);
            fzqenv(&f.a, &f.st.pzqloc[1], &f.st.pseppu[1], 1);
            f.st.prvek[0] = RVEK{-1, 0, 20};
            RICS uu{-1, 0}, pin{f.st.pseppu[0].fzqic, f.st.pseppu[0].fzqis},
                qout{f.st.pseppu[1].fzqc, f.st.pseppu[1].fzqs}, r;
            sicodir(&pin, &uu, &r);
            f.st.pseppu[0].frefcos = r.fricos;
            f.st.pseppu[0].frefsin = r.frisin;
            sicodir(&qout, &uu, &r);
            f.st.pseppu[1].frefcos = r.fricos;
            f.st.pseppu[1].frefsin = r.frisin;
            // the strokes leave the cut line to opposite sides, as in the T
            ASSERT_LT(f.st.pseppu[0].frefsin * f.st.pseppu[1].frefsin, 0);
            f.st.lmode = lmode;
            f.st.loverlap = overlap;
            zqkern_reset();
            ASSERT_EQ(tdiscon(&f.st), 0) << lmode << " " << overlap;
            const std::vector<P> s = f.string();
            ASSERT_EQ(s.size(), 2u) << lmode << " " << overlap;
            EXPECT_EQ(s[0].x, 60);
            EXPECT_EQ(s[0].y, 80);
            EXPECT_EQ(s[1].x, 40);
            EXPECT_EQ(s[1].y, 80);
            for (const P &p : s) EXPECT_EQ(p.k, 13);
        }
    }
}

// The BE preparation finds a cut point again in the ZQ outline by its
// position; at a contour's start the closing copy matches too, and the later
// index, the closing copy, is the one cut.  The plain ZQ cut tells the two
// apart: from the start the stem comes out first, from the closing copy the
// bar (the cut's P is the lower point number).
TEST(TDisconnector, BezierPreparationCutsAtTheClosingCopy)
{
    // the T with its contour starting at the cut point (60, 80); (40, 80) is point 6
    const std::vector<P> t = poly({{60, 80}, {100, 80}, {100, 100}, {0, 100}, {0, 80}, {40, 80}, {40, 0}, {60, 0}});
    auto zqCut = [&](integer p1) {
        Ol o(t);
        std::vector<int16_t> kn(o.cap);
        std::vector<float> xn(o.cap), yn(o.cap), cc(o.cap), ss(o.cap), g(o.cap), c0(o.cap), s0(o.cap), ds(o.cap);
        int32_t ikopu[2], idr[2], vis[2];
        float xmi[2], xma[2], ymi[2], yma[2];
        integer nk = disco_tables(o.n, o.k.data(), o.x.data(), o.y.data(), 2, ikopu, idr, vis, xmi, xma, ymi, yma,
                                  cc.data(), ss.data(), g.data(), c0.data(), s0.data(), ds.data());
        integer cap = o.cap, n = o.n, mode = 0x1148, ovl = 10, p2 = 6, k1 = 1, st = -1;
        zqkern_reset();
        discosub_(&cap, ikopu, idr, vis, xmi, xma, ymi, yma, o.k.data(), kn.data(), o.x.data(), xn.data(), o.y.data(),
                  yn.data(), cc.data(), ss.data(), g.data(), c0.data(), s0.data(), ds.data(), &n, &nk, &mode, &ovl, &p1,
                  &p2, &k1, &k1, &st);
        EXPECT_EQ(st, 0) << p1;
        std::vector<P> r;
        for (integer i = 0; i < n; ++i) r.push_back({xn[i], yn[i], kn[i]});
        return r;
    };
    const std::vector<P> fromStart = zqCut(1), fromCopy = zqCut(9);
    ASSERT_EQ(fromStart.size(), 10u);
    ASSERT_EQ(fromCopy.size(), 10u);
    EXPECT_EQ(fromStart[0].x, 60);  // the stem (60, 0) .. first
    EXPECT_EQ(fromStart[0].y, 0);
    EXPECT_EQ(fromCopy[0].x, 0);  // the bar (0, 80) .. first
    EXPECT_EQ(fromCopy[0].y, 80);
    // the BE path with BE point 1 as either cut point: the closing copy's cut
    for (bool first : {true, false}) {
        Ol o(t);
        std::vector<int16_t> kh(1000);
        integer cap = o.cap, n = o.n, nk = 1, mode = 0x1148, ovl = 10, p1 = first ? 1 : 6, p2 = first ? 6 : 1,
                k1 = 1, st = -1, lkh = 1000, hst;
        fkhzq_(o.k.data(), o.x.data(), o.y.data(), &n, kh.data(), &lkh, &hst);
        zqkern_reset();
        testing::internal::CaptureStdout();
        discosubprepare_(&cap, kh.data(), o.k.data(), o.x.data(), o.y.data(), &n, &nk, &mode, &ovl, &p1, &p2, &k1, &k1,
                         &st);
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_EQ(st, 0) << out;
        o.n = n;
        EXPECT_TRUE(same(o, fromCopy)) << first;
        EXPECT_FALSE(same(o, fromStart)) << first;
    }
}

} // namespace test_disconnect
} // namespace
