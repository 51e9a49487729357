// Boolean operations on ZQ outlines through the entry points: union,
// intersection and both differences of squares, rings and curved contours,
// the writer and the collinear point removal.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "kont.h"
#include "testfonts.h"
#include "zqdetail.h"
#include "zqoutline.h"

#include <sstream>
#include <string>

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
    std::vector<shortint> k(KONT_MAXPT + 1);
    std::vector<real> x(KONT_MAXPT + 1), y(KONT_MAXPT + 1), c0(KONT_MAXPT + 1),
        s0(KONT_MAXPT + 1), ds(KONT_MAXPT + 1);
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
{
    std::vector<std::pair<int, int>> v;
    for (int i = 0; i < o.n(); ++i) {
        if (o.k[i] != 12) continue;
        int e = i + 1;
        while (e < o.n() && o.k[e] != 12) ++e;
        v.push_back({i, e - 1});
    }
    return v;
}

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
    std::string cmd = "/usr/bin/python3 '" + std::string(VELMO_TEST_TOOLS) +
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
