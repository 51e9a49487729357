// Boolean operations on ZQ outlines through the entry points: union,
// intersection and both differences of squares, rings and curved contours,
// the writer and the collinear point removal.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <cstdio>
#include <tuple>
#include <vector>

#include <algorithm>

#include "ftraster.h"
#include "kont.h"
#include "testfonts.h"
#include "zqbooltest.h"
#include "zqdetail.h"
#include "zqoutline.h"

#include <sstream>
#include <string>

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_zqboolops {

using namespace kont;

namespace {

struct Res {
    integer ista = 0;
    Outline o;
};

// Two-operand mode: a op b.
Res combine(const Outline &a, const Outline &b, integer op)
{
    Res r;
    size_t cap = std::max<size_t>(KONT_MAXPT, std::max(a.k.size(), b.k.size())) + 1;
    std::vector<shortint> k(cap);
    std::vector<real> x(cap), y(cap), c0(cap), s0(cap), ds(cap);
    real head[17] = {};
    integer m = 2, f;
    auto load = [&](const Outline &o, integer fn) {
        std::copy(o.k.begin(), o.k.end(), k.begin());
        std::copy(o.x.begin(), o.x.end(), x.begin());
        std::copy(o.y.begin(), o.y.end(), y.begin());
        head[7] = (real)o.n();
        f = fn;
        lghl_(&m, &f, &op, k.data(), x.data(), y.data(), c0.data(), s0.data(), ds.data(), head,
              &r.ista);
    };
    load(a, 1);
    if (r.ista) return r;
    load(b, 2);
    if (r.ista) return r;
    f = 3;
    lghl_(&m, &f, &op, k.data(), x.data(), y.data(), c0.data(), s0.data(), ds.data(), head,
          &r.ista);
    if (r.ista) return r;
    for (integer i = 0; i < (integer)head[7]; ++i) r.o.add(k[i], x[i], y[i]);
    return r;
}

// Contours of a ZQ outline as point ranges.
std::vector<std::pair<int, int>> contours(const Outline &o)
{ return contourRanges(o.k); }

// Signed polygon area over the points of all contours (lines only).
double polyarea(const Outline &o)
{
    double a = 0;
    for (auto [f, l] : contours(o))
        for (int i = f; i < l; ++i) a += (double)o.x[i] * o.y[i + 1] - (double)o.x[i + 1] * o.y[i];
    return a / 2;
}

class ZqBoolOps : public ::testing::Test {
protected:
    void SetUp() override
    {
        kont_reset();
        zqkern_reset();
    }
};

void dump(const Outline &o)
{
    for (int i = 0; i < o.n(); ++i) std::printf("%d %g %g\n", o.k[i], o.x[i], o.y[i]);
}

}  // namespace

TEST_F(ZqBoolOps, OverlappingSquares)
{
    Outline a, b;
    square(a, 0, 0, 100);
    square(b, 50, 50, 100);
    struct {
        integer op;
        double area;
        int npt;
    } cases[] = {{3, 17500, 9}, {0, 2500, 5}, {1, 7500, 7}, {2, 7500, 7}};
    for (auto &c : cases) {
        kont_reset();
        Res r = combine(a, b, c.op);
        ASSERT_EQ(r.ista, 0) << c.op;
        EXPECT_EQ(contours(r.o).size(), 1u) << c.op;
        EXPECT_NEAR(std::fabs(polyarea(r.o)), c.area, 1.0) << c.op;
        EXPECT_EQ(r.o.n(), c.npt) << c.op;
        if (r.o.n() != c.npt) dump(r.o);
    }
}

namespace {

Res selfop(const Outline &a, integer op)
{
    Res r;
    r.o = a;
    std::vector<real> c0(a.n() + 2), s0(a.n() + 2), ds(a.n() + 2);
    real head[17] = {};
    head[7] = (real)a.n();
    r.o.k.resize(KONT_MAXPT + 1);
    r.o.x.resize(KONT_MAXPT + 1);
    r.o.y.resize(KONT_MAXPT + 1);
    integer m = 1, f = 0;
    lghl_(&m, &f, &op, r.o.k.data(), r.o.x.data(), r.o.y.data(), c0.data(), s0.data(), ds.data(),
          head, &r.ista);
    integer n = r.ista == 0 ? (integer)head[7] : a.n();
    r.o.k.resize(n);
    r.o.x.resize(n);
    r.o.y.resize(n);
    return r;
}

Outline cat(Outline a, const Outline &b)
{
    for (int i = 0; i < b.n(); ++i) a.add(b.k[i], b.x[i], b.y[i]);
    return a;
}

}  // namespace

TEST_F(ZqBoolOps, WholeContourCases)
{
    Outline sq, far, inner, ring;
    square(sq, 0, 0, 100);
    square(far, 300, 0, 100);
    square(inner, 20, 20, 50);
    ring = cat(inner, Outline{});
    {
        Outline hole;
        square(hole, 30, 30, 20, false);
        ring = cat(inner, hole);
    }
    struct {
        const Outline *a, *b;
        integer op;
        size_t ncont;
        double area;
    } cases[] = {
        {&sq, &far, 3, 2, 20000}, {&sq, &far, 0, 0, 0},      {&sq, &far, 1, 1, 10000},
        {&sq, &far, 2, 1, 10000}, {&sq, &inner, 3, 1, 10000}, {&sq, &inner, 0, 1, 2500},
        {&sq, &inner, 1, 2, 7500}, {&sq, &inner, 2, 0, 0},    {&sq, &ring, 1, 3, 7900},
        {&sq, &ring, 3, 1, 10000}, {&sq, &ring, 0, 2, 2100},  {&sq, &sq, 3, 1, 10000},
        {&sq, &sq, 0, 1, 10000},   {&sq, &sq, 1, 0, 0},       {&sq, &sq, 2, 0, 0},
    };
    int i = 0;
    for (auto &c : cases) {
        kont_reset();
        Res r = combine(*c.a, *c.b, c.op);
        ASSERT_EQ(r.ista, 0) << i;
        EXPECT_EQ(contours(r.o).size(), c.ncont) << i;
        EXPECT_NEAR(std::fabs(polyarea(r.o)), c.area, 1.0) << i;
        ++i;
    }
}

TEST_F(ZqBoolOps, EmptyOperands)
{
    Outline sq, none;
    square(sq, 0, 0, 100);
    for (integer op = 0; op <= 3; ++op) {
        kont_reset();
        Res r = combine(sq, none, op);
        ASSERT_EQ(r.ista, 0);
        EXPECT_EQ(contours(r.o).size(), op == 1 || op == 3 ? 1u : 0u) << op;
        kont_reset();
        r = combine(none, none, op);
        ASSERT_EQ(r.ista, 0);
        EXPECT_EQ(r.o.n(), 0);
    }
    EXPECT_EQ(kont_.noc, 0);
}

TEST_F(ZqBoolOps, OneOutlineUnion)
{
    Outline a, b, c;
    square(a, 0, 0, 100);
    square(b, 50, 50, 100);
    square(c, 400, 0, 100);
    Res r = selfop(cat(cat(a, b), c), 3);
    ASSERT_EQ(r.ista, 0);
    EXPECT_EQ(contours(r.o).size(), 2u);
    EXPECT_NEAR(std::fabs(polyarea(r.o)), 27500, 1.0);
    // contours that neither cross nor meet come back unchanged
    Outline d = cat(a, c);
    kont_reset();
    Res u = selfop(d, 3);
    ASSERT_EQ(u.ista, 0);
    EXPECT_EQ(u.o.k, d.k);
    EXPECT_EQ(u.o.x, d.x);
    EXPECT_EQ(u.o.y, d.y);
}

// Holes stay holes in the one-outline union whatever the order of the
// contours: a hole stored before its outer contour, or behind another
// outer contour, used to form a pass of its own and be filled.  Rings of
// squares (outer 300, hole 100 in its middle) shifted along x; the union's
// filled area and its holes as areas of the even-odd polygons.
TEST_F(ZqBoolOps, OneOutlineUnionKeepsHolesInAnyOrder)
{
    auto outer = [](real x) { Outline o; square(o, x, 0, 300); return o; };
    auto hole = [](real x) { Outline o; square(o, x + 100, 100, 100, false); return o; };
    struct Case {
        const char *name;
        std::vector<Outline> parts;
        double area;                // filled minus holes
        std::vector<double> holes;  // hole areas, in any order
    } cases[] = {
        {"outer, hole", {outer(0), hole(0)}, 80000, {10000}},
        {"hole, outer", {hole(0), outer(0)}, 80000, {10000}},
        {"two rings", {outer(0), hole(0), outer(150), hole(150)}, 125000, {5000, 5000}},
        {"two rings, holes first", {hole(0), outer(0), hole(150), outer(150)}, 125000, {5000, 5000}},
        {"outers first", {outer(0), outer(150), hole(0), hole(150)}, 125000, {5000, 5000}},
        {"holes overlapping", {outer(0), hole(0), outer(50), hole(50)}, 100000, {5000}},
        {"holes overlapping, first", {hole(0), outer(0), hole(50), outer(50)}, 100000, {5000}},
    };
    for (const Case &c : cases) {
        Outline all;
        for (const Outline &p : c.parts) all = cat(all, p);
        kont_reset();
        Res r = selfop(all, 3);
        ASSERT_EQ(r.ista, 0) << c.name;
        std::vector<double> areas, holes;
        double net = 0, big = 0;
        for (auto [f, l] : contours(r.o)) {
            double a = 0;
            for (int i = f; i < l; ++i) a += (double)r.o.x[i] * r.o.y[i + 1] - (double)r.o.x[i + 1] * r.o.y[i];
            areas.push_back(a / 2);
            if (std::fabs(a / 2) > std::fabs(big)) big = a / 2;
        }
        for (double a : areas) {  // the largest contour is filled
            net += big > 0 ? a : -a;
            if (a * big < 0) holes.push_back(std::fabs(a));
        }
        EXPECT_NEAR(net, c.area, 1.0) << c.name;
        std::sort(holes.begin(), holes.end());
        ASSERT_EQ(holes.size(), c.holes.size()) << c.name;
        for (size_t h = 0; h < holes.size(); ++h) EXPECT_NEAR(holes[h], c.holes[h], 1.0) << c.name;
    }
}

namespace {

// Area of a ZQ outline (even-odd, every contour counted with its sign) from
// the arcs of its detail records.
double zqarea(Outline o)
{
    if (o.n() < 2) return 0;
    std::vector<shortint> kh(6000);
    integer lk = 6000, st, n = o.n();
    fkhzq_(o.k.data(), o.x.data(), o.y.data(), &n, kh.data(), &lk, &st);
    if (st != 0) return -1;
    ZQDETAIL *d = zqdetail_(&n, kh.data(), o.k.data(), o.x.data(), o.y.data());
    if (!d) return -1;
    double a = 0;
    auto seg = [&](double ax, double ay, double bx, double by) { a += ax * by - bx * ay; };
    auto arc = [&](double px, double py, double qx, double qy, double mx, double my, double r) {
        if (!(std::fabs(r) < 1e6)) return seg(px, py, qx, qy);
        double a0 = std::atan2(py - my, px - mx), a1 = std::atan2(qy - my, qx - mx);
        double sw = a1 - a0;
        if (r > 0 && sw < 0) sw += 2 * M_PI;
        if (r < 0 && sw > 0) sw -= 2 * M_PI;
        int steps = 16;
        double lx = px, ly = py, ra = std::fabs(r);
        for (int s = 1; s <= steps; ++s) {
            double t = a0 + sw * s / steps;
            double x = s == steps ? qx : mx + ra * std::cos(t), y = s == steps ? qy : my + ra * std::sin(t);
            seg(lx, ly, x, y);
            lx = x;
            ly = y;
        }
    };
    for (auto [f, l] : contours(o))
        for (int i = f; i < l; ++i) {
            const ZQCIRCLES &c = d[i].cir;
            if (c.is_valid) {
                arc(o.x[i], o.y[i], c.xh, c.yh, c.xm1, c.ym1, c.r1);
                arc(c.xh, c.yh, o.x[i + 1], o.y[i + 1], c.xm2, c.ym2, c.r2);
            } else {
                seg(o.x[i], o.y[i], o.x[i + 1], o.y[i + 1]);
            }
        }
    freedetail_(&d);
    return a / 2;
}

// ZQ form of a BE outline.
Outline tozq(const Outline &be)
{
    Outline w = be, z;
    std::vector<shortint> kh(6000);
    integer lk = 6000, st, n = w.n();
    fkhzq_(w.k.data(), w.x.data(), w.y.data(), &n, kh.data(), &lk, &st);
    integer cap = 30000, tot = 0;
    z.k.resize(cap);
    z.x.resize(cap);
    z.y.resize(cap);
    real fact = 1;
    betozq_(kh.data(), &fact, w.k.data(), w.x.data(), w.y.data(), z.k.data(), z.x.data(),
            z.y.data(), &cap, &tot, &st);
    z.k.resize(st == 0 ? tot : 0);
    z.x.resize(z.k.size());
    z.y.resize(z.k.size());
    return z;
}

struct OraclePair {
    std::string a, b;
    Outline oa, ob;
    double area[6];
};

std::vector<OraclePair> oracle(const std::string &key, const std::string &font, int fontno,
                               const std::vector<std::string> &pairs)
{
    std::string cmd = velmotest::fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) +
                      "/bool_oracle.py' '" + font + "' " + std::to_string(fontno) + " 15000";
    for (auto &p : pairs) cmd += " " + p;
    std::string out;
    std::vector<OraclePair> v;
    if (!velmotest::cachedCommandOutput(key, cmd,
                                        {font, std::string(VELMO_TEST_TOOLS) + "/bool_oracle.py"},
                                        &out)) {
        ADD_FAILURE() << "oracle failed: " << cmd;
        return v;
    }
    std::istringstream is(out);
    std::string line;
    while (std::getline(is, line)) {
        std::istringstream ls(line);
        OraclePair p;
        ls >> p.a >> p.b;
        for (Outline *o : {&p.oa, &p.ob}) {
            int n;
            ls >> n;
            for (int i = 0; i < n; ++i) {
                int l;
                float x, y;
                ls >> l >> x >> y;
                o->add((shortint)l, x, y);
            }
        }
        for (double &a : p.area) ls >> a;
        v.push_back(p);
    }
    return v;
}

void checkpairs(const std::vector<OraclePair> &pairs, size_t want)
{
    EXPECT_EQ(pairs.size(), want);
    const integer ops[4] = {3, 0, 1, 2};
    for (auto &p : pairs) {
        Outline za = tozq(p.oa), zb = tozq(p.ob);
        ASSERT_GT(za.n(), 0) << p.a;
        ASSERT_GT(zb.n(), 0) << p.b;
        for (int q = 0; q < 4; ++q) {
            kont_reset();
            Res r = combine(za, zb, ops[q]);
            ASSERT_EQ(r.ista, 0) << p.a << " " << p.b << " op " << ops[q];
            double a = std::fabs(zqarea(r.o));
            EXPECT_NEAR(a, p.area[q], 0.01 * p.area[0])
                << p.a << " " << p.b << " op " << ops[q] << " shapely " << p.area[q];
        }
    }
}

}  // namespace

TEST_F(ZqBoolOps, FreeSerifPairsAgainstShapely)
{
    std::vector<std::string> pairs = {
        "o,o,100,50",   "o,o,-120,30",  "a,e,150,0",    "e,c,80,-40",   "B,O,200,100",
        "g,s,60,120",   "eight,zero,150,50", "p,q,200,0", "b,d,100,0",   "O,Q,50,20",
        "A,V,300,0",    "R,P,100,200",  "six,nine,120,-60", "S,s,100,100", "a,a,90,0",
        "e,o,0,0",      "m,n,200,0",    "B,B,50,60",    "ampersand,at,100,0", "w,x,150,50",
        "D,C,250,0",    "percent,o,100,100", "g,g,30,200", "Theta,Omega,120,0", "e,e,1,1",
    };
    auto v = oracle("bool_freeserif.txt", velmotest::fontPath("FreeSerif.otf"), 0, pairs);
    checkpairs(v, pairs.size());
}

TEST_F(ZqBoolOps, CollinearPointRemoval)
{
    struct {
        real my;
        int n;
    } cases[] = {{0.f, 5}, {0.3f, 6}};
    for (auto &c : cases) {
        Outline o;
        o.add(12, 0, 0);
        o.add(13, 50, c.my);
        o.add(13, 100, 0);
        o.add(13, 100, 100);
        o.add(13, 0, 100);
        o.add(13, 0, 0);
        integer n = o.n();
        elmeck_(&n, o.k.data(), o.x.data(), o.y.data());
        EXPECT_EQ(n, c.n) << c.my;
    }
    // a spike back onto the line stays; a corner after a curve point stays
    Outline s;
    s.add(12, 0, 0);
    s.add(13, 100, 0);
    s.add(13, 50, 0);
    s.add(14, 50, 80);
    s.add(13, 30, 60);
    s.add(13, 0, 30);
    s.add(13, 0, 0);
    integer n = s.n();
    elmeck_(&n, s.k.data(), s.x.data(), s.y.data());
    EXPECT_EQ(n, 7);
    // start in the middle of an edge, corner second: the start moves there
    Outline m;
    m.add(12, 50, 0);
    m.add(13, 100, 0);
    m.add(13, 100, 100);
    m.add(13, 0, 100);
    m.add(13, 0, 0);
    m.add(13, 50, 0);
    n = m.n();
    elmeck_(&n, m.k.data(), m.x.data(), m.y.data());
    ASSERT_EQ(n, 5);
    EXPECT_EQ(m.k[0], 12);
    EXPECT_EQ(m.x[0], 100);
    EXPECT_EQ(m.x[4], 100);
    EXPECT_EQ(m.y[4], 0);
    // tangent point second: the start moves onto the last point, the closing point goes
    Outline t;
    t.add(12, 50, 0);
    t.add(15, 100, 0);
    t.add(14, 120, 50);
    t.add(15, 100, 100);
    t.add(13, 0, 100);
    t.add(13, 0, 0);
    t.add(13, 50, 0);
    n = t.n();
    elmeck_(&n, t.k.data(), t.x.data(), t.y.data());
    ASSERT_EQ(n, 6);
    EXPECT_EQ(t.k[0], 12);
    EXPECT_EQ(t.x[0], 0);
    EXPECT_EQ(t.y[0], 0);
    EXPECT_EQ(t.k[5], 13);
    // a contour whose closing point is not a corner keeps its start
    Outline w = m;
    w.k = {12, 13, 13, 13, 13, 15};
    w.x = {50, 100, 100, 0, 0, 50};
    w.y = {0, 0, 100, 100, 0, 0};
    n = 6;
    elmeck_(&n, w.k.data(), w.x.data(), w.y.data());
    EXPECT_EQ(n, 6);
}

TEST_F(ZqBoolOps, WriterRoundsHalvesAway)
{
    shortint k[2];
    real x[2], y[2];
    integer lim = 1, n = 0, ix, iy, st, lab = 13;
    real a = 10.5f, b = -10.5f;
    entko_(&lim, &n, k, x, y, &lab, &a, &b, &ix, &iy, &st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(x[0], 11);
    EXPECT_EQ(y[0], -11);
    entko_(&lim, &n, k, x, y, &lab, &a, &b, &ix, &iy, &st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(n, 2);
}

TEST_F(ZqBoolOps, UnionLabelsAndOrder)
{
    Outline a, b;
    square(a, 0, 0, 100);
    square(b, 50, 50, 100);
    Res r = combine(a, b, 3);
    ASSERT_EQ(r.ista, 0);
    ASSERT_EQ(r.o.n(), 9);
    EXPECT_EQ(r.o.k[0], 12);
    for (int i = 1; i < 9; ++i) EXPECT_EQ(r.o.k[i], 13);
    EXPECT_EQ(r.o.x[8], r.o.x[0]);
    EXPECT_EQ(r.o.y[8], r.o.y[0]);
    EXPECT_GT(polyarea(r.o), 0);  // counter-clockwise like the operands
    // outer contour, hole, island: island first, then the outer contour and its hole
    kont_reset();
    Outline outer, hole, island, big;
    square(outer, 0, 0, 1000);
    square(hole, 100, 100, 800, false);
    square(island, 300, 300, 200);
    square(big, 2000, 0, 100);
    Res n = combine(cat(outer, hole), cat(island, big), 3);
    ASSERT_EQ(n.ista, 0);
    auto cs = contours(n.o);
    ASSERT_EQ(cs.size(), 4u);
    EXPECT_EQ(n.o.x[cs[0].first], 300);
    EXPECT_EQ(n.o.x[cs[1].first], 0);
    EXPECT_EQ(n.o.x[cs[2].first], 100);
    EXPECT_NEAR(polyarea(n.o), 1000000 - 640000 + 40000 + 10000, 1);
}

TEST_F(ZqBoolOps, OverCapacity)
{
    Outline big;
    for (int i = 0; i < 2500; ++i) square(big, (real)(i % 50) * 300, (real)(i / 50) * 300, 100);
    EXPECT_EQ(big.n(), 12500);
    Res r = combine(big, Outline{}, 3);
    EXPECT_EQ(r.ista, 1);  // more than 10,000 points
    Outline many;
    for (int i = 0; i < 501; ++i) square(many, (real)(i % 30) * 300, (real)(i / 30) * 300, 100);
    kont_reset();
    r = combine(many, Outline{}, 3);
    EXPECT_EQ(r.ista, 1);  // 501 contours
    // exactly 10,000 points are taken
    Outline exact;
    for (int i = 0; i < 2000; ++i) square(exact, (real)(i % 50) * 300, (real)(i / 50) * 300, 100);
    kont_reset();
    std::vector<real> c0(10001), s0(10001), ds(10001);
    real head[17] = {};
    head[7] = 10000;
    integer m = 2, f = 1, op = 3, st;
    lghl_(&m, &f, &op, exact.k.data(), exact.x.data(), exact.y.data(), c0.data(), s0.data(),
          ds.data(), head, &st);
    EXPECT_EQ(st, 1);  // 2000 contours, over 500
    head[7] = 10001;
    Outline e1 = exact;
    e1.add(12, 0, 0);
    lghl_(&m, &f, &op, e1.k.data(), e1.x.data(), e1.y.data(), c0.data(), s0.data(), ds.data(),
          head, &st);
    EXPECT_EQ(st, 1);
    // a comb crossing a comb: more than 2,000 intersection points
    Outline ca, cb;
    ca.add(12, 0, 0);
    for (int i = 0; i < 400; ++i) {
        ca.add(13, (real)i * 20 + 10, 1000);
        ca.add(13, (real)i * 20 + 20, 0);
    }
    ca.add(13, 0, 0);
    cb.add(12, -10, 400);
    cb.add(13, 9000, 400);
    cb.add(13, 9000, 600);
    cb.add(13, -10, 600);
    cb.add(13, -10, 400);
    kont_reset();
    r = combine(ca, cb, 3);
    EXPECT_EQ(r.ista, 1);
    // 31 contours around one contour
    Outline nest;
    for (int i = 0; i < 32; ++i) square(nest, (real)i * 10, (real)i * 10, 1000 - (real)i * 20, i % 2 == 0);
    kont_reset();
    r = combine(nest, Outline{}, 3);
    EXPECT_EQ(r.ista, 1);
}

namespace {

using Poly = std::vector<std::pair<double, double>>;

// Contours of a ZQ outline as polylines along the arcs of its detail records.
std::vector<Poly> flatzq(Outline o)
{
    std::vector<Poly> out;
    if (o.n() < 2) return out;
    std::vector<shortint> kh(6000);
    integer lk = 6000, st, n = o.n();
    fkhzq_(o.k.data(), o.x.data(), o.y.data(), &n, kh.data(), &lk, &st);
    ZQDETAIL *d = st == 0 ? zqdetail_(&n, kh.data(), o.k.data(), o.x.data(), o.y.data()) : nullptr;
    if (!d) return out;
    auto arc = [](Poly &p, double px, double py, double qx, double qy, double mx, double my,
                  double r) {
        if (std::fabs(r) < 1e6) {
            double a0 = std::atan2(py - my, px - mx), a1 = std::atan2(qy - my, qx - mx);
            double sw = a1 - a0;
            if (r > 0 && sw < 0) sw += 2 * M_PI;
            if (r < 0 && sw > 0) sw -= 2 * M_PI;
            for (int s = 1; s < 16; ++s) {
                double t = a0 + sw * s / 16;
                p.push_back({mx + std::fabs(r) * std::cos(t), my + std::fabs(r) * std::sin(t)});
            }
        }
        p.push_back({qx, qy});
    };
    for (auto [f, l] : contours(o)) {
        Poly p{{o.x[f], o.y[f]}};
        for (int i = f; i < l; ++i) {
            const ZQCIRCLES &c = d[i].cir;
            if (c.is_valid) {
                arc(p, o.x[i], o.y[i], c.xh, c.yh, c.xm1, c.ym1, c.r1);
                arc(p, c.xh, c.yh, o.x[i + 1], o.y[i + 1], c.xm2, c.ym2, c.r2);
            } else {
                p.push_back({o.x[i + 1], o.y[i + 1]});
            }
        }
        out.push_back(p);
    }
    freedetail_(&d);
    return out;
}

// Contours of a BE outline (12 start, 13 on-curve, 14 control) as polylines.
std::vector<Poly> flatbe(const Outline &o)
{
    std::vector<Poly> out;
    for (auto [f, l] : contours(o)) {
        Poly p{{o.x[f], o.y[f]}};
        for (int i = f + 1; i <= l; ++i) {
            if (o.k[i] == 14 && i + 2 <= l) {
                double ax = p.back().first, ay = p.back().second;
                for (int s = 1; s <= 16; ++s) {
                    double t = s / 16.0, u = 1 - t;
                    p.push_back({u * u * u * ax + 3 * u * u * t * o.x[i] + 3 * u * t * t * o.x[i + 1] +
                                     t * t * t * o.x[i + 2],
                                 u * u * u * ay + 3 * u * u * t * o.y[i] + 3 * u * t * t * o.y[i + 1] +
                                     t * t * t * o.y[i + 2]});
                }
                i += 2;
            } else {
                p.push_back({o.x[i], o.y[i]});
            }
        }
        out.push_back(p);
    }
    return out;
}

using ftraster::differ;
using ftraster::Raster;

// FreeType rendering of the polylines in the box (x0, y0)-(x0+span, y0+span)
// on 256 x 256 pixels.
Raster render(const std::vector<Poly> &cs, bool evenodd, double x0, double y0, double span)
{
    ftraster::Outline o;
    for (auto &p : cs) {
        if (p.size() < 3) continue;
        for (size_t i = 0; i + 1 < p.size(); ++i) o.add(p[i].first, p[i].second, ftraster::TagOn);
        o.endContour();
    }
    return ftraster::render(o, evenodd, x0, y0, span);
}

void bounds(const std::vector<Poly> &cs, double &x0, double &y0, double &span)
{
    double xn = 1e30, yn = 1e30, xx = -1e30, yx = -1e30;
    for (auto &p : cs)
        for (auto [x, y] : p) {
            xn = std::min(xn, x);
            yn = std::min(yn, y);
            xx = std::max(xx, x);
            yx = std::max(yx, y);
        }
    span = std::max(xx - xn, yx - yn) * 1.1 + 1;
    x0 = xn - span * 0.05;
    y0 = yn - span * 0.05;
}

struct Glyph {
    std::string name;
    bool overlap;
    double area;
    Outline be;
};

std::vector<Glyph> overlapglyphs(const std::string &key, const std::string &args,
                                 const std::string &font)
{
    std::vector<Glyph> v;
    for (auto &b : velmotest::overlapGlyphs(key, args, font)) {
        Glyph g{b.name, b.overlap, b.area, {}};
        g.be.k = b.k;
        g.be.x = b.x;
        g.be.y = b.y;
        v.push_back(g);
    }
    if (v.empty()) ADD_FAILURE() << "no fixture: " << args;
    return v;
}

// Overlap removal of a BE outline through hlbeziersub_.
Res removeoverlap(const Outline &be, integer &st)
{
    Res r;
    st = velmotest::removeOverlapBe(be.k, be.x, be.y, r.o.k, r.o.x, r.o.y);
    r.ista = st;
    return r;
}

void checkoverlaps(const std::vector<Glyph> &gl, int &overlapping, int &same)
{
    for (auto &g : gl) {
        kont_reset();
        integer st = 0;
        Res r = removeoverlap(g.be, st);
        ASSERT_EQ(st, 0) << g.name;
        auto orig = flatbe(g.be), res = flatbe(r.o);
        double x0, y0, span;
        bounds(orig, x0, y0, span);
        Raster ro = render(orig, false, x0, y0, span), rn = render(res, false, x0, y0, span),
               re = render(res, true, x0, y0, span);
        EXPECT_LE(differ(ro, rn), std::max(3, ro.ink() / 100)) << g.name;
        EXPECT_EQ(differ(rn, re), 0) << g.name << " overlaps itself";
        if (g.overlap) {
            ++overlapping;
            EXPECT_LT(r.o.n(), g.be.n() + 20) << g.name;
        } else {
            ++same;
            // the same contours, perhaps in another order (the outline is
            // rewritten when parts' boxes meet)
            auto ca = contours(g.be), cb = contours(r.o);
            if (ca.size() != cb.size()) continue;  // parts that only touch are joined
            EXPECT_EQ(r.o.n(), g.be.n()) << g.name;
            for (auto [f, l] : cb) {
                bool found = false;
                for (auto [f0, l0] : ca) {
                    if (l0 - f0 != l - f) continue;
                    bool eq = true;
                    for (int i = 0; i <= l - f && eq; ++i)
                        eq = std::fabs(r.o.x[f + i] - g.be.x[f0 + i]) <= 1 &&
                             std::fabs(r.o.y[f + i] - g.be.y[f0 + i]) <= 1;
                    found = found || eq;
                }
                EXPECT_TRUE(found) << g.name << " contour at " << f;
            }
        }
    }
}

}  // namespace

TEST_F(ZqBoolOps, OverlapRemovalDejaVuComposites)
{
    std::string font = velmotest::fontPath("DejaVuSans.ttf");
    auto gl = overlapglyphs("overlap_dejavu.txt", "composites '" + font + "' 15000", font);
    EXPECT_GE(gl.size(), 10u);
    int ov = 0, same = 0;
    checkoverlaps(gl, ov, same);
    EXPECT_EQ(ov, (int)gl.size());
}

TEST_F(ZqBoolOps, OverlapRemovalFreeSerifMarks)
{
    std::string font = velmotest::fontPath("FreeSerif.otf");
    std::string args = "marks '" + font + "' 15000";
    const char *bases[] = {"61", "63", "65", "67", "69", "6E", "6F", "73", "75", "79", "41", "43",
                           "45", "47", "4F", "53", "55", "5A"};
    const char *marks[] = {"300", "301", "308", "327", "328", "30C"};
    int n = 0;
    for (auto b : bases)
        for (auto m : marks) {
            args += std::string(" ") + b + "," + m;
            ++n;
        }
    auto gl = overlapglyphs("overlap_freeserif_marks.txt", args, font);
    EXPECT_EQ((int)gl.size(), n);
    int ov = 0, same = 0;
    checkoverlaps(gl, ov, same);
    EXPECT_GE(ov, 5);
    EXPECT_GT(same, 50);
}

TEST_F(ZqBoolOps, NotoCjkPairsAgainstShapely)
{
    // 永 国 語 鬱 書 龍 愛 of the first font of the collection
    std::vector<std::string> pairs = {
        "cid23015,cid13185,120,60", "cid37860,cid45456,80,-40", "cid20660,cid47443,200,100",
        "cid18049,cid23015,60,30",  "cid45456,cid45456,37,21",  "cid47443,cid13185,-150,90",
    };
    auto v = oracle("bool_notocjk.txt", velmotest::fontPath("NotoSansCJK-Regular.ttc"), 0, pairs);
    checkpairs(v, pairs.size());
}

TEST_F(ZqBoolOps, ResultsRenderAlikeEvenOddAndNonzero)
{
    std::vector<std::string> pairs = {"o,o,100,50", "B,O,200,100", "e,o,0,0", "g,g,30,200",
                                      "eight,zero,150,50", "percent,o,100,100"};
    auto v = oracle("bool_freeserif_render.txt", velmotest::fontPath("FreeSerif.otf"), 0, pairs);
    ASSERT_EQ(v.size(), pairs.size());
    for (auto &p : v) {
        Outline za = tozq(p.oa), zb = tozq(p.ob);
        for (integer op = 0; op <= 3; ++op) {
            kont_reset();
            Res r = combine(za, zb, op);
            ASSERT_EQ(r.ista, 0);
            auto cs = flatzq(r.o);
            if (cs.empty()) continue;
            double x0, y0, span;
            bounds(cs, x0, y0, span);
            EXPECT_EQ(differ(render(cs, false, x0, y0, span), render(cs, true, x0, y0, span)), 0)
                << p.a << " " << p.b << " op " << op;
        }
    }
}

TEST_F(ZqBoolOps, DuplicatedContourUnitesToTheGlyph)
{
    std::string font = velmotest::fontPath("FreeSerif.otf");
    auto gl = overlapglyphs("overlap_freeserif_plain.txt", "marks '" + font + "' 15000 6F,300 62,300",
                            font);
    ASSERT_EQ(gl.size(), 2u);
    for (auto &g : gl) {
        // the glyph with its last contour written twice
        auto cs = contours(g.be);
        Outline dup = g.be;
        for (int i = cs.back().first; i <= cs.back().second; ++i)
            dup.add(g.be.k[i], g.be.x[i], g.be.y[i]);
        Outline base = g.be;
        kont_reset();
        integer st = 0;
        Res r = removeoverlap(dup, st);
        ASSERT_EQ(st, 0) << g.name;
        EXPECT_LE(contours(r.o).size(), contours(base).size()) << g.name;
        auto fo = flatbe(base), fr = flatbe(r.o);
        double x0, y0, span;
        bounds(fo, x0, y0, span);
        Raster a = render(fo, false, x0, y0, span);
        EXPECT_LE(differ(a, render(fr, false, x0, y0, span)), a.ink() / 100) << g.name;
        EXPECT_EQ(differ(render(fr, true, x0, y0, span), render(fr, false, x0, y0, span)), 0);
    }
}

// A glyph whose contours are written twice: DejaVuSans-Bold's U+1E15 (e
// with macron and grave) places its e twice, and the contacts all along the
// copies filled the table of intersection points, so the union gave up; and
// FreeSerif's o and b with a grave, every contour twice. Copies count once.
TEST_F(ZqBoolOps, CopiesOfContours)
{
    std::string bold = velmotest::fontPath("DejaVuSans-Bold.ttf");
    std::vector<Glyph> gl;
    for (auto &g : overlapglyphs("overlap_dejavusansbold_composites.txt", "composites '" + bold + "' 15000", bold))
        if (g.name == "uni1E15") gl.push_back(g);
    ASSERT_EQ(gl.size(), 1u);
    std::string font = velmotest::fontPath("FreeSerif.otf");
    for (auto &g : overlapglyphs("overlap_freeserif_plain.txt", "marks '" + font + "' 15000 6F,300 62,300", font)) {
        Outline twice = g.be;
        for (int i = 0; i < g.be.n(); ++i) twice.add(g.be.k[i], g.be.x[i], g.be.y[i]);
        gl.push_back({g.name + " twice", true, g.area, twice});
    }
    ASSERT_EQ(gl.size(), 3u);
    for (auto &g : gl) {
        kont_reset();
        integer st = 0;
        Res r = removeoverlap(g.be, st);
        ASSERT_EQ(st, 0) << g.name;
        // each contour once (a copy inks the pixels along it twice)
        Outline once;
        std::vector<std::vector<std::tuple<shortint, real, real>>> seen;
        for (auto [f, l] : contours(g.be)) {
            std::vector<std::tuple<shortint, real, real>> c;
            for (int i = f; i <= l; ++i) c.emplace_back(g.be.k[i], g.be.x[i], g.be.y[i]);
            if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
            seen.push_back(c);
            for (auto [k, x, y] : c) once.add(k, x, y);
        }
        EXPECT_EQ(contours(once).size(), contours(g.be).size() / 2 + (g.name == "uni1E15" ? 1 : 0)) << g.name;
        auto fo = flatbe(once), fr = flatbe(r.o);
        double x0, y0, span;
        bounds(fo, x0, y0, span);
        Raster a = render(fo, false, x0, y0, span);
        EXPECT_LE(differ(a, render(fr, false, x0, y0, span)), a.ink() / 100) << g.name;
        EXPECT_LE(contours(r.o).size(), contours(once).size()) << g.name;
    }
}

TEST_F(ZqBoolOps, FoldCutsAtTheCentreAndMirrors)
{
    // a square across the centre line folds onto its lower half
    Outline sq;
    square(sq, 0, 0, 100);
    sq.k.resize(100);
    sq.x.resize(100);
    sq.y.resize(100);
    std::vector<real> c0(100), s0(100), ds(100);
    real head[17] = {};
    head[7] = 5;
    integer isp = 1, st;
    hlspieg_(&isp, sq.k.data(), sq.x.data(), sq.y.data(), c0.data(), s0.data(), ds.data(), head,
             &st);
    ASSERT_EQ(st, 0);
    Outline r;
    for (int i = 0; i < (int)head[7]; ++i) r.add(sq.k[i], sq.x[i], sq.y[i]);
    EXPECT_EQ(contours(r).size(), 1u);
    EXPECT_NEAR(std::fabs(polyarea(r)), 10000, 1);
    // two parts: one above the centre line, one below; the upper is cut away
    // and the lower one is mirrored across its own top
    kont_reset();
    Outline two;
    square(two, 0, 0, 100);
    square(two, 0, 300, 100);
    two.k.resize(100);
    two.x.resize(100);
    two.y.resize(100);
    head[7] = 10;
    hlspieg_(&isp, two.k.data(), two.x.data(), two.y.data(), c0.data(), s0.data(), ds.data(), head,
             &st);
    ASSERT_EQ(st, 0);
    Outline t;
    for (int i = 0; i < (int)head[7]; ++i) t.add(two.k[i], two.x[i], two.y[i]);
    ASSERT_EQ(contours(t).size(), 1u);
    EXPECT_NEAR(std::fabs(polyarea(t)), 20000, 1);
    real ymax = -1e9;
    for (real y : t.y) ymax = std::max(ymax, y);
    EXPECT_EQ(ymax, 200);
}

TEST_F(ZqBoolOps, TwoOutlinesInOneArray)
{
    Outline a, b;
    square(a, 0, 0, 100);
    square(b, 50, 50, 100);
    Outline both = cat(a, b);
    integer n = both.n(), zqmax = 100, ind2b = a.n() + 1, op = 3, mt = 1, st;
    both.k.resize(zqmax);
    both.x.resize(zqmax);
    both.y.resize(zqmax);
    std::vector<real> c(zqmax), s(zqmax), g(zqmax), c0(zqmax), s0(zqmax), ds(zqmax);
    real h[6] = {};
    hlzwei_(&op, &mt, &zqmax, &n, h, both.k.data(), both.x.data(), both.y.data(), c.data(), s.data(),
            g.data(), c0.data(), s0.data(), ds.data(), &ind2b, &st);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(n, 9);
    EXPECT_EQ(h[0], 0);
    EXPECT_EQ(h[1], 150);
    // a failing combination leaves the arrays as they were
    Outline ca, cb;
    ca.add(12, 0, 0);
    for (int i = 0; i < 400; ++i) {
        ca.add(13, (real)i * 20 + 10, 1000);
        ca.add(13, (real)i * 20 + 20, 0);
    }
    ca.add(13, 0, 0);
    square(cb, -10, 400, 9000);
    Outline in = cat(ca, cb), work = in;
    kont_reset();
    n = work.n();
    zqmax = 20000;
    ind2b = ca.n() + 1;
    std::vector<real> c2(zqmax), s2(zqmax), g2(zqmax), c02(zqmax), s02(zqmax), ds2(zqmax);
    work.k.resize(zqmax);
    work.x.resize(zqmax);
    work.y.resize(zqmax);
    hlzwei_(&op, &mt, &zqmax, &n, h, work.k.data(), work.x.data(), work.y.data(), c2.data(),
            s2.data(), g2.data(), c02.data(), s02.data(), ds2.data(), &ind2b, &st);
    EXPECT_EQ(st, 22);
    EXPECT_EQ(n, in.n());
    for (int i = 0; i < in.n(); ++i) {
        EXPECT_EQ(work.k[i], in.k[i]);
        EXPECT_EQ(work.x[i], in.x[i]);
        EXPECT_EQ(work.y[i], in.y[i]);
    }
}

// Two pieces of a rounded outline, whole units of the body of 15000, that
// run along each other in steps of a unit (their ends at one place, one
// edge shared): the contact runs there follow and overlap each other along
// both, and a run that begins inside an earlier one of its chain is no
// entry of the chain (it entered the other contour a second time, and the
// entries came three deep before an exit: the operation failed). Areas of
// shapely's operations on the same polygons.
TEST_F(ZqBoolOps, StaircasesAlongEachOther)
{
    const std::vector<std::pair<int, int>> pa = {
        {11495, 3957}, {11497, 3957}, {11515, 3961}, {11515, 3962}, {11516, 3962}, {11519, 3963}, {11522, 3963},
        {11525, 3964}, {11526, 3964}, {11527, 3965}, {11529, 3966}, {11531, 3966}, {11541, 3969}, {11542, 3970},
        {11543, 3970}, {11236, 3999}, {11242, 3996}, {11254, 3990}, {11272, 3982}, {11309, 3968}, {11339, 3960},
        {11385, 3952}, {11390, 3952}, {11390, 3951}, {11414, 3950}, {11435, 3950}, {11447, 3951}, {11453, 3951}};
    const std::vector<std::pair<int, int>> pb = {
        {11539, 3968}, {11541, 3969}, {11542, 3970}, {11543, 3970}, {11537, 3971}, {11309, 4037}, {11236, 3999},
        {11241, 3996}, {11242, 3996}, {11254, 3990}, {11256, 3989}, {11272, 3982}, {11309, 3968}, {11339, 3960},
        {11362, 3956}, {11361, 3956}, {11390, 3951}, {11402, 3951}, {11414, 3950}, {11435, 3950}, {11447, 3951},
        {11453, 3951}, {11474, 3953}, {11481, 3954}, {11483, 3954}, {11486, 3955}, {11489, 3955}, {11490, 3956},
        {11492, 3956}, {11497, 3957}, {11504, 3959}, {11513, 3961}, {11520, 3963}, {11522, 3963}, {11524, 3964},
        {11525, 3964}, {11526, 3965}, {11528, 3965}};
    auto outline = [](const std::vector<std::pair<int, int>> &p) {
        Outline o;
        for (size_t i = 0; i <= p.size(); ++i)
            o.add(i == 0 ? 12 : 13, (real)p[i % p.size()].first, (real)p[i % p.size()].second);
        return o;
    };
    const Outline a = outline(pa), b = outline(pb);
    struct {
        integer op;
        bool swap;
        double area, tol;
    } cases[] = {{3, false, 13560, 68}, {3, true, 13560, 68}, {0, false, 6694, 34}, {2, false, 6851, 35},
                 {1, false, 14, 10}};
    for (auto &c : cases) {
        kont_reset();
        Res r = c.swap ? combine(b, a, c.op) : combine(a, b, c.op);
        ASSERT_EQ(r.ista, 0) << c.op << " " << c.swap;
        EXPECT_NEAR(std::fabs(polyarea(r.o)), c.area, c.tol) << c.op << " " << c.swap;
    }
}

namespace {

// A closed line contour through whole-unit points (the first repeated last).
Outline lines(std::initializer_list<std::pair<int, int>> pts)
{
    Outline o;
    for (auto [x, y] : pts) o.add(o.n() == 0 ? 12 : 13, (real)x, (real)y);
    return o;
}

// The flattened contours of two outlines together, and their box.
std::vector<Poly> flatboth(const Outline &a, const Outline &b, double &x0, double &y0, double &span)
{
    std::vector<Poly> both = flatzq(a), pb = flatzq(b);
    both.insert(both.end(), pb.begin(), pb.end());
    bounds(both, x0, y0, span);
    return both;
}

// The union of two contours in both orders: status 0, as many contours as
// given (0: not checked), and the nonzero fill of both on rasters, over the
// box of both and over the given views (x0, y0, span).  Fills are compared
// on rasters: the writer's whole units and collinear point removal cannot
// keep a sliver thinner than 0.2 units to its exact area.
void keepsboth(const Outline &a, const Outline &b, size_t ncontours,
               std::vector<std::array<double, 3>> views = {})
{
    double x0, y0, span;
    const std::vector<Poly> both = flatboth(a, b, x0, y0, span);
    views.push_back({x0, y0, span});
    for (bool swap : {false, true}) {
        kont_reset();
        Res r = swap ? combine(b, a, 3) : combine(a, b, 3);
        EXPECT_EQ(r.ista, 0) << swap;
        if (r.ista != 0) continue;
        if (ncontours) {
            EXPECT_EQ(contours(r.o).size(), ncontours) << swap;
        }
        for (auto &v : views) {
            Raster want = render(both, false, v[0], v[1], v[2]);
            Raster got = render(flatzq(r.o), false, v[0], v[1], v[2]);
            EXPECT_LE(differ(got, want), 2) << swap << " " << v[2];
        }
    }
}

}  // namespace

// A sliver (0.19 units thick where it starts) whose tip lies on a corner of
// a triangle while its other edge passes 0.19 units beside that corner,
// crossing both edges of the triangle within the snapping tolerance of the
// corner: the contact at the corner and the two crossings overlap along the
// triangle without nesting.  The union keeps both shapes in either order
// (seen whole and, on its own raster, the sliver near its tip).
TEST_F(ZqBoolOps, SliverTipOnACornerPassedBeside)
{
    keepsboth(lines({{7052, 2553}, {7236, 2571}, {7050, 2553}, {7052, 2553}}),
              lines({{6307, 3573}, {7052, 2553}, {7441, 3659}, {6307, 3573}}), 1, {{7040, 2545, 40}});
}

// A contour that steps back a unit along its own line (7058,2552 ->
// 7078,2551 -> 7077,2551) puts that vertex on the tip of a sliver whose base
// edge its first edge runs along a twentieth of a unit above.  Along the
// sliver the two contacts of the pair (the run along the base over the tip,
// and the vertex touching the tip) nest, while along the other contour they
// lie a unit and a half apart and are not chained; the touch, which changes
// no side, is taken out, and the union keeps both shapes in either order.
TEST_F(ZqBoolOps, StepBackVertexOnASliverTip)
{
    keepsboth(lines({{7542, 5357}, {7058, 2552}, {7078, 2551}, {7077, 2551}, {7214, 2564}, {7542, 5357}}),
              lines({{13855, 5188}, {7077, 2551}, {7072, 2551}, {13855, 5188}}), 0);
}

// Two more places of a rounded glyph (parts of it as the union's earlier
// combinations leave them in whole units), both where one contour passes one
// place of the other twice within the snapping tolerance, which the engine's
// side tests cannot order; the combination is made once more with the
// operands' steps back and sub-unit loops taken out.  (1) A triangle and a
// sliver that share an edge, the sliver stepping back along its base
// (7077,2551 -> 7072,2551) a twentieth to a quarter of a unit beneath the
// shared edge and then crossing it: a loop of half a unit squared, joined
// at the crossing.  (2) A sliver whose first edge steps back a unit
// (7052,2553 -> 7051,2553) over its closing edge, at a corner of a
// triangle: the corner where it turns back along its own line goes.  The
// second also through the one-outline union, both contours in one outline.
TEST_F(ZqBoolOps, SliverSteppingBackAlongAnEdge)
{
    keepsboth(lines({{7542, 5357}, {7058, 2552}, {7077, 2551}, {7542, 5357}}),
              lines({{13855, 5188}, {7058, 2552}, {7077, 2551}, {7072, 2551}, {13855, 5188}}), 0);
    const Outline a = lines({{6715, 5127}, {7052, 2553}, {7720, 2413}, {6715, 5127}});
    const Outline b = lines({{7052, 2553}, {7051, 2553}, {7306, 2600}, {7050, 2553}, {7052, 2553}});
    keepsboth(a, b, 0);
    double x0, y0, span;
    const std::vector<Poly> both = flatboth(a, b, x0, y0, span);
    for (bool swap : {false, true}) {
        kont_reset();
        Res r = selfop(swap ? cat(b, a) : cat(a, b), 3);
        ASSERT_EQ(r.ista, 0) << swap;
        Raster want = render(both, false, x0, y0, span);
        Raster got = render(flatzq(r.o), false, x0, y0, span);
        EXPECT_LE(differ(got, want), 2) << swap;
    }
}

// Three more places of the same rounded glyph, each a sliver stepping back
// a unit or two along its own line where it touches or passes a corner of
// the other contour: at its first corner, in the middle of its base (the
// crossing of two long slivers rounded to whole units: compared by area
// with shapely's union, 1274784.5), and beside its arcs, where the union
// made without the loop would lose the other contour: it is refused or
// keeps both.
TEST_F(ZqBoolOps, SliverStepsBackAtAnotherCorner)
{
    keepsboth(lines({{7052, 2553}, {7051, 2553}, {7194, 2560}, {7050, 2553}, {7052, 2553}}),
              lines({{6307, 3573}, {7052, 2553}, {7441, 3659}, {6307, 3573}}), 0);
    const Outline a = lines({{7554, 5325}, {7047, 2553}, {7049, 2553}, {7048, 2553}, {7222, 2566}, {7554, 5325}});
    const Outline b = lines({{13855, 5188}, {7049, 2553}, {11674, 4039}, {13855, 5188}});
    for (bool swap : {false, true}) {
        kont_reset();
        Res r = swap ? combine(b, a, 3) : combine(a, b, 3);
        ASSERT_EQ(r.ista, 0) << swap;
        EXPECT_NEAR(std::fabs(polyarea(r.o)), 1274784.5, 0.005 * 1274784.5) << swap;
    }
    Outline arcs;
    arcs.add(12, 7051, 2553);
    arcs.add(13, 7053, 2553);
    arcs.add(13, 7053, 2552);
    arcs.add(14, 6827, 3250);
    arcs.add(14, 6810, 3232);
    arcs.add(13, 7051, 2553);
    const Outline other = lines({{12029, 4226}, {7889, 2299}, {7051, 2553}, {7053, 2552}, {7053, 2553}, {12029, 4226}});
    double x0, y0, span;
    const std::vector<Poly> both = flatboth(arcs, other, x0, y0, span);
    for (bool swap : {false, true}) {
        kont_reset();
        Res r = swap ? combine(other, arcs, 3) : combine(arcs, other, 3);
        if (r.ista != 0) continue;
        EXPECT_LE(differ(render(flatzq(r.o), false, x0, y0, span), render(both, false, x0, y0, span)), 2) << swap;
    }
}

TEST_F(ZqBoolOps, OperationCodesBeyondTheRange)
{
    Outline a, b;
    square(a, 0, 0, 100);
    square(b, 50, 50, 100);
    Res u = combine(a, b, 5);
    kont_reset();
    Res i = combine(a, b, -1);
    ASSERT_EQ(u.ista, 0);
    ASSERT_EQ(i.ista, 0);
    EXPECT_NEAR(polyarea(u.o), 17500, 1);  // as union
    EXPECT_NEAR(polyarea(i.o), 2500, 1);   // as intersection
}

TEST_F(ZqBoolOps, ArcPieceCurvePoints)
{
    // the top of a circle cut by a rectangle: the arc between the two
    // crossings lies on one arc segment
    struct {
        real w;
        int curves;
    } cases[] = {{33, 0}, {80, 1}, {250, 2}};
    for (auto &c : cases) {
        Outline circ, rect;
        for (int i = 0; i <= 8; ++i) {
            double t = 2 * M_PI * (i % 8) / 8;
            circ.add(i == 0 ? 12 : 14, (real)(1000 * std::cos(t)), (real)(1000 * std::sin(t)));
        }
        rect.add(12, 559 - c.w / 2, 700);
        rect.add(13, 559 + c.w / 2, 700);
        rect.add(13, 559 + c.w / 2, 1100);
        rect.add(13, 559 - c.w / 2, 1100);
        rect.add(13, 559 - c.w / 2, 700);
        kont_reset();
        Res r = combine(circ, rect, 0);
        ASSERT_EQ(r.ista, 0);
        ASSERT_EQ(contours(r.o).size(), 1u);
        int n14 = 0;
        for (shortint k : r.o.k) n14 += k == 14;
        EXPECT_EQ(n14, c.curves) << c.w;
        EXPECT_EQ(r.o.n(), 5 + c.curves) << c.w;
    }
}





} // namespace test_zqboolops
} // namespace
