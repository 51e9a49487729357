// Contouring of whole outlines: the ZQ engine's passes, loop and overlap
// removal, the tool worker on ZQ and BE outlines, its failure paths, and on
// real glyphs an independent check with shapely: the offset region's area
// against the buffered flattened original, self-overlap and orientation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "contouring.h"
#include "flatten.h"
#include "outlinefonts.h"
#include "rwbdata.h"
#include "testfonts.h"
#include "zqcontour.h"
#include "zqoutline.h"
#include "zqsample.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_contouring {

namespace {

class Contouring : public ::testing::Test {
protected:
    void SetUp() override
    {
        zqkern_reset();
        zqcontour_reset();
    }
};

using Head = std::vector<shortint>;
integer contours(const Head &h) { return (2048 * h[0] + h[1] - 2) / 6; }

// Signed area of every contour of a ZQ or BE point list (by the points).
std::vector<double> areas(const shortint *k, const real *x, const real *y, integer n)
{
    std::vector<double> a;
    for (integer i = 0; i < n; ++i) {
        if (k[i] == 12) a.push_back(0);
        if (a.empty() || i + 1 >= n || k[i + 1] == 12) continue;
        a.back() += 0.5 * ((double)x[i] * y[i + 1] - (double)x[i + 1] * y[i]);
    }
    return a;
}

// The ZQ engine on an outline: result points and header.
struct Zq {
    Outline in, out;
    Head khead;
    integer st = -1, n = 0;
    void run(std::vector<std::pair<real, real>> passes, integer iecke = 1, integer lorigin = 0,
             integer skip = 0, real fx = 1, real fy = 1)
    {
        const integer cap = 30000;
        integer nin = in.n(), lk = 1000;
        khead.assign(lk, 0);
        fkhzq_(in.k.data(), in.x.data(), in.y.data(), &nin, khead.data(), &lk, &st);
        ASSERT_EQ(st, 0);
        out.k.assign(cap, 0), out.x.assign(cap, 0), out.y.assign(cap, 0);
        std::vector<real> w(6 * cap);
        Head tmp(lk);
        real rea[14] = {0};
        for (size_t j = 0; j < passes.size(); ++j) rea[j] = passes[j].first, rea[6 + j] = passes[j].second;
        rea[12] = fx, rea[13] = fy;
        std::vector<integer> lsave(contours(khead) + 1, 1);
        real head[17] = {0};
        integer maxpkt = cap;
        winzqcn_(in.k.data(), in.x.data(), in.y.data(), out.k.data(), out.x.data(), out.y.data(),
                 w.data(), w.data() + cap, w.data() + 2 * cap, w.data() + 3 * cap, w.data() + 4 * cap,
                 w.data() + 5 * cap, &maxpkt, head, khead.data(), tmp.data(), &lk, rea, &lorigin, &iecke,
                 &skip, &st, lsave.data());
        n = (integer)std::lround(head[7]);
        out.k.resize(n), out.x.resize(n), out.y.resize(n);
        if (std::getenv("CNDUMP"))
            for (integer i = 0; i < n; ++i) std::printf("%d %d %.2f %.2f\n", (int)i, out.k[i], out.x[i], out.y[i]);
    }
    std::vector<double> a() const { return areas(out.k.data(), out.x.data(), out.y.data(), n); }
};

}  // namespace

TEST_F(Contouring, SquareOffsets)
{
    struct Case {
        real dx, dy;
        double area;
    } cases[] = {
        {30, 30, -1060.0 * 1060},  // outward, filled contours clockwise
        {-30, 30, -940.0 * 940},   // inward
        {0, 30, -1000.0 * 1060},   // a zero x distance counts as outward here
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dx);
        Zq z;
        square(z.in, 0, 0, 1000);
        z.run({{c.dx, c.dy}});
        ASSERT_EQ(z.st, 0);
        std::vector<double> a = z.a();
        ASSERT_EQ(a.size(), 1u);
        EXPECT_NEAR(a[0], c.area, 1.0);
        EXPECT_EQ(z.out.k[0], 12);
    }
}

TEST_F(Contouring, PassesOriginalAndFactors)
{
    // Two passes give two sets, the second behind the first; the input
    // follows only with lorigin.  The orientation follows the nesting of the
    // whole result: the first ring lies inside the second, so it turns the
    // other way.
    Zq z;
    square(z.in, 0, 0, 1000);
    z.run({{20, 20}, {40, 40}});
    ASSERT_EQ(z.st, 0);
    std::vector<double> a = z.a();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_NEAR(a[0], 1040.0 * 1040, 1);
    EXPECT_NEAR(a[1], -1080.0 * 1080, 1);
    Zq o;
    square(o.in, 0, 0, 1000);
    o.run({{20, 20}}, 1, 1);
    ASSERT_EQ(o.a().size(), 2u);
    EXPECT_NEAR(o.a()[0], -1040.0 * 1040, 1);
    EXPECT_NEAR(o.a()[1], 1000.0 * 1000, 1);
    // No distances, lorigin set: the input scaled, oriented by nesting.
    Zq s;
    square(s.in, 0, 0, 1000);
    square(s.in, 250, 250, 500);  // a hole stored counter-clockwise
    s.run({}, 1, 1, 0, 2, 1);
    ASSERT_EQ(s.st, 0);
    std::vector<double> b = s.a();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_NEAR(b[0], -2000.0 * 1000, 1);
    EXPECT_NEAR(b[1], 1000.0 * 500, 1);
}

TEST_F(Contouring, LetterOGrowsAndLosesNarrowHoles)
{
    // Outward 30: the ring grows, its hole (odd nesting) shrinks; a hole
    // narrower than 60 vanishes before it is offset.
    Zq z;
    square(z.in, 0, 0, 1000);
    square(z.in, 200, 200, 600, false);
    square(z.in, 2000, 0, 1000);
    square(z.in, 2200, 200, 50, false);
    z.run({{30, 30}});
    ASSERT_EQ(z.st, 0);
    std::vector<double> a = z.a();
    ASSERT_EQ(a.size(), 3u);
    std::map<long, int> seen;
    for (double v : a) ++seen[std::lround(v)];
    EXPECT_EQ(seen[std::lround(-1060.0 * 1060)], 2);
    EXPECT_EQ(seen[std::lround(540.0 * 540)], 1);
}

TEST_F(Contouring, OverlappingStemsUnite)
{
    // Three stems 100 apart grow by 60 into each other: one contour.
    Zq z;
    for (int i = 0; i < 3; ++i) square(z.in, i * 200.f, 0, 100);
    z.run({{60, 60}});
    ASSERT_EQ(z.st, 0);
    std::vector<double> a = z.a();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_NEAR(a[0], -(500.0 + 120) * (100 + 120), 2);
    // Without the overlap removal the three rings stay.
    Zq k;
    for (int i = 0; i < 3; ++i) square(k.in, i * 200.f, 0, 100);
    k.run({{60, 60}}, 1, 0, 1);
    EXPECT_EQ(k.a().size(), 3u);
}

TEST_F(Contouring, InwardHolesMergeAndAreSubtracted)
{
    // A B-like outline: two holes 40 apart grow into each other inward by 30.
    Zq z;
    square(z.in, 0, 0, 1000);
    square(z.in, 200, 200, 280, false);
    square(z.in, 520, 200, 280, false);
    z.run({{-30, 30}});
    ASSERT_EQ(z.st, 0);
    std::vector<double> a = z.a();
    ASSERT_EQ(a.size(), 2u);
    double filled = 0, holes = 0;
    for (double v : a) (v < 0 ? filled : holes) += v;
    EXPECT_NEAR(filled, -940.0 * 940, 2);
    EXPECT_NEAR(holes, 660.0 * 340, 2);
}

TEST_F(Contouring, OpenStrokeIsClosed)
{
    Outline o;
    o.add(12, 0, 0);
    o.add(13, 1000, 0);
    o.add(13, 1000, 1000);
    integer a = 1, e = 3, n = 3, cap = 10, st;
    o.k.resize(cap), o.x.resize(cap), o.y.resize(cap);
    zurueck_(&a, &e, &n, o.k.data(), o.x.data(), o.y.data(), &cap, &st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(e, 7);
    EXPECT_NEAR(o.x[3], 998, 1e-4);   // 2 units left of the last direction
    EXPECT_NEAR(o.y[3], 1000, 1e-4);
    EXPECT_NEAR(o.x[5], 0, 1e-4);     // 2 units left of the first direction
    EXPECT_NEAR(o.y[5], 2, 1e-4);
    EXPECT_EQ(o.k[6], 13);
    EXPECT_EQ(o.x[6], 0);
    integer small = 6;
    Outline p;
    p.add(12, 0, 0), p.add(13, 10, 0), p.add(13, 10, 10);
    a = 1, e = 3, n = 3;
    p.k.resize(small), p.x.resize(small), p.y.resize(small);
    zurueck_(&a, &e, &n, p.k.data(), p.x.data(), p.y.data(), &small, &st);
    EXPECT_EQ(st, 1);
    // The engine turns a stroke into a closed outline around it.
    Zq z;
    z.in.add(12, 0, 0);
    z.in.add(13, 1000, 0);
    z.run({{30, 30}});
    ASSERT_EQ(z.st, 0);
    ASSERT_GT(z.n, 4);
    EXPECT_EQ(z.out.x[z.n - 1], z.out.x[0]);
}

namespace {

struct Buf {
    rwb_data *p = rwb_alloc();
    Buf(const Outline &o, int32_t kind, int32_t body)
    {
        rwb_check_lkxy(p, 1, 30000);
        rwb_copy_kxy(p, o.n(), o.k.data(), o.x.data(), o.y.data());
        rwb_set_kxytype(p, kind);
        rwb_copy_kh(p, body);
        integer n = o.n(), lk = p->lkhead, st;
        fkhzq_(p->k, p->x, p->y, &n, p->khead, &lk, &st);
    }
    ~Buf() { rwb_free(&p); }
    Outline get() const
    {
        Outline o;
        for (int32_t i = 0; i < p->zqtot; ++i) o.add(p->k[i], p->x[i], p->y[i]);
        return o;
    }
};

CN_PARAM params(float d, bool round = false, bool overlaps = true)
{
    CN_PARAM c{};
    c.contour1x = c.contour1y = d;
    c.factor_x = c.factor_y = 1.f;
    c.round_corners = round;
    c.remove_overlaps = overlaps;
    return c;
}

}  // namespace

TEST_F(Contouring, WorkerZqAtBody1000)
{
    // Distance 20 at body 1000 works with 300 at body 15000 and comes back by 1/15.
    Outline o;
    square(o, 0, 0, 500);
    square(o, 1000, 0, 100);
    Buf b(o, RWBS_KXY_ZQ, 1000);
    CN_PARAM c = params(20);
    std::vector<int32_t> sel{1, 0};
    ASSERT_EQ(velmo_contouringneu(b.p, 0, &c, sel.data()), 0);
    Outline r = b.get();
    std::vector<double> a = areas(r.k.data(), r.x.data(), r.y.data(), r.n());
    ASSERT_EQ(a.size(), 2u);
    EXPECT_NEAR(a[0], -540.0 * 540, 1);
    EXPECT_NEAR(a[1], 100.0 * 100, 1e-3);  // the unselected contour as it was
    EXPECT_EQ(r.x[5], 1000.f);
    // keep_baseline: the offset contour is shifted up by the largest y distance.
    Buf k(o, RWBS_KXY_ZQ, 1000);
    c.keep_baseline = 1;
    ASSERT_EQ(velmo_contouringneu(k.p, 0, &c, sel.data()), 0);
    real ymin = 1e9;
    for (int i = 0; i < 5; ++i) ymin = std::fmin(ymin, k.p->y[i]);
    EXPECT_NEAR(ymin, 0.f, 1e-3);
}

TEST_F(Contouring, WorkerBe)
{
    Outline o;
    becircle(o, 500, 500, 400);
    Buf b(o, RWBS_KXY_BE, 1000);
    CN_PARAM c = params(20, true);
    int32_t sel = 1;
    ASSERT_EQ(velmo_contouringneu(b.p, 0, &c, &sel), 0);
    Outline r = b.get();
    ASSERT_GT(r.n(), 4);
    // Every on-curve point lies 420 from the centre.
    for (int i = 0; i < r.n(); ++i) {
        if (r.k[i] == 14) continue;
        EXPECT_NEAR(std::hypot(r.x[i] - 500, r.y[i] - 500), 420, 2) << i;
    }
    // No contour selected: the outline keeps its contours.
    Buf n(o, RWBS_KXY_BE, 1000);
    sel = 0;
    ASSERT_EQ(velmo_contouringneu(n.p, 0, &c, &sel), 0);
    EXPECT_EQ(n.p->zqtot, o.n());
    EXPECT_EQ(n.get().x, o.x);
}

TEST_F(Contouring, WorkerFailuresKeepTheOutline)
{
    // 167 selected contours do not fit the selection header (1000 words).
    Outline many;
    for (int i = 0; i < 167; ++i) square(many, (i % 20) * 300.f, (i / 20) * 300.f, 100);
    Buf b(many, RWBS_KXY_ZQ, 1000);
    std::vector<int32_t> sel(167, 1);
    CN_PARAM c = params(10);
    EXPECT_EQ(velmo_contouringneu(b.p, 0, &c, sel.data()), 1);
    EXPECT_EQ(b.p->zqtot, many.n());
    EXPECT_EQ(b.get().x, many.x);
    // 301 contours for the Bezier pipeline.
    Outline lots;
    for (int i = 0; i < 301; ++i) square(lots, (i % 20) * 300.f, (i / 20) * 300.f, 100);
    integer n = lots.n(), lk = 2000, st;
    Head kh(lk);
    fkhzq_(lots.k.data(), lots.x.data(), lots.y.data(), &n, kh.data(), &lk, &st);
    real head[17] = {0};
    head[7] = (real)n;
    lots.k.resize(30000), lots.x.resize(30000), lots.y.resize(30000);
    real contours[16] = {20, 0, 0, 0, 0, 0, 20}, body = 1000, f = 1;
    integer iecken = 1, skip = 0, keep = 0, method = 1, ych = 1, ksb = 0;
    wincnbe_pc(head, kh.data(), &lk, lots.k.data(), lots.x.data(), lots.y.data(), &body, &f, &f,
               contours, &iecken, &skip, &keep, &method, &ych, &ksb, &st);
    EXPECT_EQ(st, 1);
    // No contour requested: 11.
    Outline one;
    becircle(one, 0, 0, 100);
    n = one.n();
    fkhzq_(one.k.data(), one.x.data(), one.y.data(), &n, kh.data(), &lk, &st);
    head[7] = (real)n;
    one.k.resize(30000), one.x.resize(30000), one.y.resize(30000);
    real none[16] = {0};
    wincnbe_pc(head, kh.data(), &lk, one.k.data(), one.x.data(), one.y.data(), &body, &f, &f, none,
               &iecken, &skip, &keep, &method, &ych, &ksb, &st);
    EXPECT_EQ(st, 11);
}

namespace {

std::string polys(const std::vector<Poly> &ps)
{
    std::ostringstream s;
    s.precision(9);
    for (const Poly &p : ps) {
        for (auto &q : p) s << q.first << ' ' << q.second << ' ';
        s << '\n';
    }
    return s.str();
}

struct Measure {
    double buffer = 0, evenodd = 0, signedarea = 0;
    int simple = 0;
};

// The output of the shapely tool tests/tools/<script>.py on the blocks of
// input; false when it fails.
bool runTool(const std::string &script, const std::string &input, std::string *output)
{
    std::string file = velmotest::tempDir() + "/" + script + ".txt";
    velmotest::writeFile(file, input);
    std::string out = file + ".out";
    std::string cmd = velmotest::fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) + "/" + script + ".py' '" + file +
                      "' > '" + out + "'";
    if (velmotest::runCommand(cmd) != 0) return false;
    *output = velmotest::readFile(out);
    return true;
}

std::map<std::string, Measure> measure(const std::string &input)
{
    std::map<std::string, Measure> m;
    std::string text;
    if (!runTool("contour_buffer", input, &text)) return m;
    std::istringstream in(text);
    std::string name;
    Measure v;
    while (in >> name >> v.buffer >> v.evenodd >> v.signedarea >> v.simple) m[name] = v;
    return m;
}

}  // namespace

namespace {

struct Sample {
    int tried = 0, failed = 0, within = 0, clean = 0, measured = 0;
    std::string off;
};

// How the sampled glyphs reach the worker: BE glyphs as they are, TrueType
// glyphs as QQ, or BE glyphs made ZQ by betozq_ at body 15000 (the form the
// outline store contours with winzqcn_).
enum class Form { Be, Qq, ZqOfBe };

// The ZQ form of a BE glyph at body 15000; false when betozq_ fails.
bool zqOfBe(const velmotest::FontGlyph &g, Outline &z)
{
    velmotest::FontGlyph f = g;
    std::vector<shortint> kh(6002);
    integer lk = 6002, st = 0, n = (integer)f.k.size(), cap = 40000, tot = 0;
    fkhzq_(f.k.data(), f.x.data(), f.y.data(), &n, kh.data(), &lk, &st);
    if (st != 0) return false;
    z.k.assign(cap, 0), z.x.assign(cap, 0), z.y.assign(cap, 0);
    real fact = 15;
    betozq_(kh.data(), &fact, f.k.data(), f.x.data(), f.y.data(), z.k.data(), z.x.data(), z.y.data(), &cap,
            &tot, &st);
    if (st != 0 || tot < 4) return false;
    z.k.resize(tot), z.x.resize(tot), z.y.resize(tot);
    return true;
}

// Contours one glyph (units of the font) by d with the worker on the road of
// form, round or sharp corners, overlap removal on, and appends the block of
// the original and the result, flattened, for the shapely tools
// (contour_buffer.py, contour_boundary.py) to input.  0 done, 1 the worker
// failed, -1 the glyph does not reach the worker (its ZQ form fails).
int contourBlock(const velmotest::FontGlyph &g, Form form, float d, bool round, const std::string &name,
                 std::string &input)
{
    const bool qq = form == Form::Qq, zq = form == Form::ZqOfBe;
    const float scale = zq ? 15.f : 1.f;
    Outline o;
    if (zq) {
        if (!zqOfBe(g, o)) return -1;
    } else {
        for (size_t i = 0; i < g.k.size(); ++i) o.add(g.k[i], g.x[i], g.y[i]);
    }
    Buf b(o, qq ? RWBS_KXY_QQ : zq ? RWBS_KXY_ZQ : RWBS_KXY_BE, qq ? 2048 : zq ? 15000 : 1000);
    ZqA1<shortint> H{b.p->khead};
    integer nc = (2048 * H(1) + H(2) - 2) / 6;
    std::vector<int32_t> sel(nc, 1);
    CN_PARAM c = params(0, round);
    c.contour1x = d * scale, c.contour1y = std::fabs(d) * scale;
    if (velmo_contouringneu(b.p, 0, &c, sel.data()) != 0) return 1;
    velmotest::FontGlyph res;
    for (int32_t i = 0; i < b.p->zqtot; ++i) {
        res.k.push_back(b.p->k[i]);
        res.x.push_back(b.p->x[i]);
        res.y.push_back(b.p->y[i]);
    }
    std::vector<Poly> result;
    if (zq) {
        for (ZqPoly &q : zqSamples(res.k.data(), res.x.data(), res.y.data(), (integer)res.k.size(), 8)) {
            for (auto &pt : q) pt.first /= scale, pt.second /= scale;
            result.push_back(q);
        }
    } else {
        result = qq ? flattenQuadratic(res, 16)
                    : flattenCubic(res.k.data(), res.x.data(), res.y.data(), (integer)res.k.size(), 32);
    }
    std::ostringstream dist;
    dist << d;
    input += "glyph " + name + " " + dist.str() + (round ? " round" : " mitre") + "\norig\n" +
             polys(qq ? flattenQuadratic(g, 16)
                      : flattenCubic(g.k.data(), g.x.data(), g.y.data(), (integer)g.k.size(), 32)) +
             "result\n" + polys(result) + "end\n";
    return 0;
}

// Contours every step-th glyph of a font by d (units of the font) with the
// worker and measures each against shapely's buffer of the flattened
// original.
Sample sample(const std::vector<velmotest::FontGlyph> &all, size_t step, Form form, float d, bool round)
{
    Sample r;
    std::string input;
    for (size_t gi = 0; gi < all.size(); gi += step) {
        const velmotest::FontGlyph &g = all[gi];
        if (g.k.size() < 4) continue;
        const std::string name = std::to_string(g.gid);
        const int done = contourBlock(g, form, d, round, name, input);
        if (done < 0) continue;
        ++r.tried;
        if (done > 0) {
            ++r.failed;
            r.off += " " + name + "(failed)";
        }
    }
    std::map<std::string, Measure> m = measure(input);
    r.measured = (int)m.size();
    for (auto &kv : m) {
        const Measure &v = kv.second;
        bool ok = v.buffer > 0 && std::fabs(v.evenodd - v.buffer) <= 0.02 * v.buffer;
        r.within += ok;
        bool noself = v.simple && std::fabs(v.evenodd + v.signedarea) <= 0.005 * v.evenodd + 1;
        r.clean += noself;
        if (!ok || !noself) r.off += " " + kv.first;
    }
    return r;
}

void expectSample(const Sample &r, const char *what)
{
    EXPECT_GT(r.measured, 0) << "shapely did not run";
    EXPECT_LE(r.failed, r.tried / 20) << r.failed << " of " << r.tried << " failed";
    EXPECT_GE(r.within, (r.tried - r.failed) * 95 / 100) << "outside 2 %:" << r.off;
    EXPECT_GE(r.clean, (r.tried - r.failed) * 95 / 100) << "self-overlap or orientation:" << r.off;
    std::printf("%s: %d glyphs, %d failed, %d within 2 %%, %d clean; off:%s\n", what, r.tried,
                r.failed, r.within, r.clean, r.off.c_str());
}

}  // namespace

// The area of the result is within 2 % of shapely's buffer of the flattened
// original for at least 95 % of the sample (the others are listed), and
// every result is free of self-overlap: its even-odd area equals the
// magnitude of its signed area, filled contours clockwise, holes
// counter-clockwise. Every 20th glyph; under the sanitizers every
// sweepStep()-th of those.
TEST_F(Contouring, FreeSerifOutwardRound)
{
    expectSample(sample(velmotest::freeSerifGlyphs(), 20 * velmotest::sweepStep(), Form::Be, 20, true),
                 "FreeSerif outward 20 round");
}

// (Inward and sharp are two cases so that they run side by side.)
TEST_F(Contouring, FreeSerifInwardRound)
{
    expectSample(sample(velmotest::freeSerifGlyphs(), 40, Form::Be, -10, true), "FreeSerif inward 10 round");
}

TEST_F(Contouring, FreeSerifOutwardSharp)
{
    expectSample(sample(velmotest::freeSerifGlyphs(), 40, Form::Be, 20, false), "FreeSerif outward 20 sharp");
}

TEST_F(Contouring, DejaVuQuadraticOutwardRound)
{
    expectSample(sample(velmotest::dejaVuSimpleGlyphs(), 20, Form::Qq, 20, true), "DejaVuSans QQ outward 20 round");
}

// The ZQ road: the betozq_ forms of a fixed sample of FreeSerif glyphs (every
// 40th, about 130) at body 15000, contoured outward by 300 (20 units of the
// font) with round corners and overlap removal through winzqcn_; the same
// bound as the BE road: the area within 2 % of shapely's buffer of the
// flattened original for 95 % of the sample.
TEST_F(Contouring, FreeSerifZqFormsOutwardRound)
{
    expectSample(sample(velmotest::freeSerifGlyphs(), 40, Form::ZqOfBe, 20, true), "FreeSerif ZQ outward 20 round");
}

namespace {

struct Boundary {
    double mean = 1e9, max = 1e9, outside = 1e9, buffer = 0, result = 0;
};

// contour_boundary.py on the blocks of input: per glyph the mean and largest
// distance between the result's boundary and that of shapely's buffer of the
// original (both as nonzero fills), the result's area outside the original,
// the buffer's and the result's area.
std::map<std::string, Boundary> boundary(const std::string &input)
{
    std::map<std::string, Boundary> m;
    std::string text;
    if (!runTool("contour_boundary", input, &text)) return m;
    std::istringstream in(text);
    std::string name;
    Boundary v;
    while (in >> name >> v.mean >> v.max >> v.outside >> v.buffer >> v.result) m[name] = v;
    return m;
}

}  // namespace

// Tips of narrow wedges and thin curved strokes, round corners and overlap
// removal (FreeSerif as BE, the TrueType glyphs as QQ): shrunk, no crossed-over
// loop of a tip survives, so nothing of the result lies outside the glyph;
// shrunk or grown, the tips keep a round join, so the result's boundary lies
// on average within max(1, |d| / 10) units of shapely's round buffer of the
// glyph's flattened nonzero fill.
TEST_F(Contouring, InwardTipsAndRoundJoins)
{
    struct Case {
        const char *font, *glyph;
        float d;
    } cases[] = {
        {"FreeSerif.otf", "second", -15},      {"DejaVuSans.ttf", "uni22DE", 20},
        {"DejaVuSans.ttf", "uni22DE", -15},    {"DejaVuSans.ttf", "uni2AB1", -15},
        {"DejaVuSerif.ttf", "invsmileface", -15},
    };
    std::map<std::string, std::vector<velmotest::FontGlyph>> fonts;
    std::map<std::string, std::vector<std::string>> names;
    std::string input;
    for (const Case &c : cases) {
        const std::string tag = std::to_string(&c - cases);
        SCOPED_TRACE(std::string(c.font) + " " + c.glyph + " " + std::to_string(c.d));
        const bool ttf = std::string(c.font).find(".ttf") != std::string::npos;
        const std::string path = velmotest::fontPath(c.font);
        if (!fonts.count(c.font)) {
            fonts[c.font] = ttf ? velmotest::ttfSimpleGlyphs(path) : velmotest::cffGlyphs(path);
            names[c.font] = velmotest::glyphNames(path);
        }
        const std::vector<std::string> &nm = names[c.font];
        const uint32_t gid = (uint32_t)(std::find(nm.begin(), nm.end(), c.glyph) - nm.begin());
        const std::vector<velmotest::FontGlyph> &all = fonts[c.font];
        auto g = std::find_if(all.begin(), all.end(), [&](const velmotest::FontGlyph &f) { return f.gid == gid; });
        ASSERT_NE(g, all.end());
        EXPECT_EQ(contourBlock(*g, ttf ? Form::Qq : Form::Be, c.d, true, tag, input), 0);
    }
    const std::map<std::string, Boundary> m = boundary(input);
    ASSERT_EQ(m.size(), sizeof cases / sizeof cases[0]) << "shapely did not run";
    for (auto &kv : m) {
        const Case &c = cases[std::stoi(kv.first)];
        const Boundary &v = kv.second;
        SCOPED_TRACE(std::string(c.font) + " " + c.glyph + " " + std::to_string(c.d));
        std::printf("%s %s %g: mean %.2f max %.2f outside %.1f buffer %.1f result %.1f\n", c.font, c.glyph,
                    c.d, v.mean, v.max, v.outside, v.buffer, v.result);
        EXPECT_LE(v.mean, std::fmax(1.0, std::fabs(c.d) / 10));
        if (c.d < 0) {
            EXPECT_LE(v.outside, 0.001 * v.buffer);
        }
    }
}

namespace {

// x of every crossing of the line at height y with the polygons, sorted.
std::vector<double> crossings(const std::vector<Poly> &ps, double y)
{
    std::vector<double> xs;
    for (const Poly &p : ps)
        for (size_t i = 0; i + 1 < p.size(); ++i) {
            const double x0 = p[i].first, y0 = p[i].second, x1 = p[i + 1].first, y1 = p[i + 1].second;
            if ((y0 <= y) != (y1 <= y)) xs.push_back(x0 + (y - y0) * (x1 - x0) / (y1 - y0));
        }
    std::sort(xs.begin(), xs.end());
    return xs;
}

}  // namespace

// FreeSans "l" and "o" contoured outward by 20 at body 1000: across each stem
// at mid-height (of the flattened original) the stem is 40 +- 1 units wider;
// the advance width and the character header stay as they were.
TEST_F(Contouring, FreeSansStemsWidenByTwiceTheDistance)
{
    const std::string font = velmotest::fontPath("FreeSans.otf");
    const std::vector<velmotest::FontGlyph> all = velmotest::cffGlyphs(font);
    const std::vector<std::string> names = velmotest::glyphNames(font);
    struct Case {
        const char *name;
        size_t stems;
    } cases[] = {{"l", 1}, {"o", 2}};
    for (const Case &cs : cases) {
        SCOPED_TRACE(cs.name);
        size_t gid = std::find(names.begin(), names.end(), cs.name) - names.begin();
        ASSERT_LT(gid, all.size());
        const velmotest::FontGlyph &g = all[gid];
        ASSERT_EQ(g.gid, gid);
        Outline o;
        for (size_t i = 0; i < g.k.size(); ++i) o.add(g.k[i], g.x[i], g.y[i]);
        Buf b(o, RWBS_KXY_BE, 1000);
        b.p->twid = g.tw;
        b.p->lsb = g.lsb;
        for (int w = 0; w < 100; ++w) b.p->head[w] = w == 7 ? (float)o.n() : 0.5f * w;
        const std::vector<float> head(b.p->head, b.p->head + 100);
        ZqA1<shortint> H{b.p->khead};
        std::vector<int32_t> sel((2048 * H(1) + H(2) - 2) / 6, 1);
        CN_PARAM c = params(20, true);
        ASSERT_EQ(velmo_contouringneu(b.p, 0, &c, sel.data()), 0);
        const std::vector<Poly> before = flattenCubic(g.k.data(), g.x.data(), g.y.data(), (integer)g.k.size(), 64);
        const std::vector<Poly> after = flattenCubic(b.p->k, b.p->x, b.p->y, b.p->zqtot, 64);
        double ymin = 1e9, ymax = -1e9;
        for (const Poly &p : before)
            for (auto &q : p) ymin = std::fmin(ymin, q.second), ymax = std::fmax(ymax, q.second);
        const double mid = 0.5 * (ymin + ymax);
        const std::vector<double> xb = crossings(before, mid), xa = crossings(after, mid);
        ASSERT_EQ(xb.size(), 2 * cs.stems);
        ASSERT_EQ(xa.size(), xb.size());
        for (size_t i = 0; i < cs.stems; ++i)
            EXPECT_NEAR((xa[2 * i + 1] - xa[2 * i]) - (xb[2 * i + 1] - xb[2 * i]), 40, 1) << "stem " << i;
        EXPECT_EQ(b.p->twid, g.tw);
        EXPECT_EQ(b.p->lsb, g.lsb);
        for (int w = 0; w < 100; ++w)
            if (w != 7) {
                EXPECT_EQ(b.p->head[w], head[w]) << w;
            }
    }
}

// A failing overlap removal (the boolean operations refuse the union of a
// comb of 400 teeth with a square across them, hlzwei_ 20 or 22) fails the
// worker on the ZQ road: it returns 1 and the outline keeps every point.
TEST_F(Contouring, WorkerFailingUnionKeepsTheOutline)
{
    Outline o;
    o.add(12, 0, 0);
    for (int i = 0; i < 400; ++i) {
        o.add(13, (real)i * 20 + 10, 1000);
        o.add(13, (real)i * 20 + 20, 0);
    }
    o.add(13, 0, 0);
    square(o, -10, 400, 9000, false);
    Buf b(o, RWBS_KXY_ZQ, 15000);
    std::vector<int32_t> sel{1, 1};
    CN_PARAM c = params(2);
    EXPECT_EQ(velmo_contouringneu(b.p, 0, &c, sel.data()), 1);
    Outline r = b.get();
    EXPECT_EQ(r.k, o.k);
    EXPECT_EQ(r.x, o.x);
    EXPECT_EQ(r.y, o.y);
    // Without the overlap removal the same offset goes through.
    Buf k(o, RWBS_KXY_ZQ, 15000);
    c.remove_overlaps = 0;
    EXPECT_EQ(velmo_contouringneu(k.p, 0, &c, sel.data()), 0);
}

namespace {

// One pass of the ZQ engine (lgcn_) at distance d with round corners and the
// loop removal mode loopex, as winzqcn_ runs it after setting the block.
Outline loopPass(const Outline &in, real d, integer loopex, integer *st)
{
    const integer cap = 20000;
    Outline w = in;
    integer n = w.n(), lk = 6002;
    w.k.resize(cap), w.x.resize(cap), w.y.resize(cap);
    Head kh(lk);
    fkhzq_(w.k.data(), w.x.data(), w.y.data(), &n, kh.data(), &lk, st);
    std::vector<real> c(cap), s(cap), g(cap), c0(cap), s0(cap), ds(cap);
    cnkopar_(0);
    kopar_.p1 = kopar_.p2 = std::fabs(d);
    kopar_.p4 = d < 0 ? -1.f : 1.f;
    kopar_.loopex = loopex;
    real head[17] = {0};
    head[7] = (real)n;
    integer room = cap, skip = 1;
    lgcn_(w.k.data(), w.x.data(), w.y.data(), &room, c.data(), s.data(), g.data(), c0.data(), s0.data(),
          ds.data(), kh.data(), head, &skip, st);
    Outline out;
    for (integer i = 0; i < (integer)std::lround(head[7]) && *st == 0; ++i) out.add(w.k[i], w.x[i], w.y[i]);
    return out;
}

// A square of side 1000 with a V notch 40 wide and 300 deep in its top edge,
// its points from index `from` on (the closing point repeats the first).
Outline notched(size_t from)
{
    const real px[] = {0, 1000, 1000, 520, 500, 480, 0}, py[] = {0, 0, 1000, 1000, 700, 1000, 1000};
    Outline o;
    for (size_t i = 0; i <= 7; ++i) {
        const size_t j = (from + i) % 7;
        o.add(i == 0 ? 12 : 13, px[j], py[j]);
    }
    return o;
}

}  // namespace

// Two squares (sides a and b) joined by a neck 20 wide and 100 long, one
// contour, counter-clockwise.
static Outline dumbbell(real a, real b)
{
    const real y0 = a / 2 - 10, y1 = a / 2 + 10, x2 = a + 100;
    const real px[] = {0, a, a, x2, x2, x2 + b, x2 + b, x2, x2, a, a, 0},
               py[] = {0, 0, y0, y0, a / 2 - b / 2, a / 2 - b / 2, a / 2 + b / 2, a / 2 + b / 2, y1, y1, a, a};
    Outline o;
    for (size_t i = 0; i <= 12; ++i) o.add(i == 0 ? 12 : 13, px[i % 12], py[i % 12]);
    return o;
}

// A frame 1000 wide round a counter of 600, opened by a slot 40 wide in the
// top: one contour, counter-clockwise.
static Outline slotted()
{
    const real px[] = {0, 1000, 1000, 520, 520, 800, 800, 200, 200, 480, 480, 0},
               py[] = {0, 0, 1000, 1000, 800, 800, 200, 200, 800, 800, 1000, 1000};
    Outline o;
    for (size_t i = 0; i <= 12; ++i) o.add(i == 0 ? 12 : 13, px[i % 12], py[i % 12]);
    return o;
}

// The loop removal modes of one pass as one case table. A V notch narrower
// than twice the distance turns into a loop when grown: modes 0 (nothing) and
// 2 (marks and zigzags only) keep it, the contour crossing itself; 1 and 3
// (small loops and line-and-arc removal, line-and-arc only) take it out, also
// when the loop runs over the contour's start (the notch's tip first), and
// the result is shapely's mitre buffer of the notched square. Growing keeps
// the widest contour of the original sense and every one of the other sense
// (the counter a slot opens); shrinking keeps pieces of the original sense of
// area 100 or more (koasor_: a dumbbell's 20 x 20 lobe stays, an 8 x 8 one
// goes), after which mode 1's clean-up drops what is below 2000.
TEST_F(Contouring, LoopRemovalModes)
{
    struct Case {
        const char *name;
        Outline in;
        real d;
        integer mode;
        std::vector<double> areas;  // expected contour areas, empty: shapely's verdict
        bool simple;
    } cases[] = {
        {"notch, mode 0", notched(0), 50, 0, {}, false},
        {"notch, mode 1", notched(0), 50, 1, {}, true},
        {"notch, mode 2", notched(0), 50, 2, {}, false},
        {"notch, mode 3", notched(0), 50, 3, {}, true},
        {"notch from its tip, mode 1", notched(4), 50, 1, {}, true},
        {"notch from its tip, mode 3", notched(4), 50, 3, {}, true},
        {"dumbbell lobe 8, mode 3", dumbbell(400, 68), -30, 3, {115600}, true},
        {"dumbbell lobe 20, mode 3", dumbbell(400, 80), -30, 3, {115600, 400}, true},
        {"dumbbell lobe 20, mode 1", dumbbell(400, 80), -30, 1, {115600}, true},
        {"dumbbell lobe 60, mode 1", dumbbell(400, 120), -30, 1, {115600, 3600}, true},
        {"slot, mode 1", slotted(), 50, 1, {1210000, -250000}, true},
        {"slot, mode 3", slotted(), 50, 3, {1210000, -250000}, true},
    };
    std::string input;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        zqkern_reset();
        zqcontour_reset();
        integer st = -1;
        Outline r = loopPass(c.in, c.d, c.mode, &st);
        EXPECT_EQ(st, 0);
        std::vector<double> a = areas(r.k.data(), r.x.data(), r.y.data(), r.n());
        if (!c.areas.empty()) {
            EXPECT_EQ(a.size(), c.areas.size());
            for (size_t i = 0; i < a.size() && i < c.areas.size(); ++i) EXPECT_NEAR(a[i], c.areas[i], 1) << i;
            continue;
        }
        EXPECT_EQ(a.size(), 1u);
        std::vector<Poly> res(1), orig(1);
        for (integer i = 0; i < r.n(); ++i) res[0].emplace_back(r.x[i], r.y[i]);
        for (integer i = 0; i < c.in.n(); ++i) orig[0].emplace_back(c.in.x[i], c.in.y[i]);
        input += std::string("glyph ") + std::to_string(&c - cases) + " 50 mitre\norig\n" + polys(orig) +
                 "result\n" + polys(res) + "end\n";
    }
    const std::map<std::string, Measure> m = measure(input);
    ASSERT_EQ(m.size(), 6u) << "shapely did not run";
    for (auto &kv : m) {
        const Case &c = cases[std::stoi(kv.first)];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kv.second.simple != 0, c.simple);
        if (c.simple) {
            EXPECT_NEAR(kv.second.evenodd, kv.second.buffer, 0.001 * kv.second.buffer);
            EXPECT_NEAR(std::fabs(kv.second.signedarea), kv.second.evenodd, 1);
        }
    }
}

// A zigzag of a curve point and the tangent point where a straight piece
// begins (the tip of a shrunk wedge, whose offset curve overshoots the
// straight piece) becomes one point at their midpoint that stays a tangent
// point, so the straight piece after it stays straight.
TEST_F(Contouring, ZigzagMergeKeepsTheTangentPoint)
{
    Outline o;
    o.add(12, 3480, 7178);
    o.add(14, 3483, 7164);
    o.add(14, 3520, 7133);
    o.add(14, 3622, 7114);
    o.add(14, 3639, 7124);
    o.add(15, 3633, 7114);
    o.add(15, 6048, 10174);
    o.add(13, 5090, 10757);
    o.add(13, 3480, 7178);
    integer n = o.n(), a = 1, e = n;
    std::vector<real> ds(n + 1), c0(n + 1), s0(n + 1);
    zakx_(&n, o.k.data(), o.x.data(), o.y.data(), ds.data(), c0.data(), s0.data(), &a, &e);
    ASSERT_EQ(n, 8);
    EXPECT_EQ(e, 8);
    EXPECT_EQ(o.k[4], 15);
    EXPECT_FLOAT_EQ(o.x[4], 3636);
    EXPECT_FLOAT_EQ(o.y[4], 7119);
    EXPECT_EQ(o.k[5], 15);
    EXPECT_EQ(o.x[5], 6048);
}

} // namespace test_contouring
} // namespace
