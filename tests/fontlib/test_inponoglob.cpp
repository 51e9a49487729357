// Preparing ZQ masters for interpolation: the single-outline preparation,
// rounded-corner elements, the whole-outline preparation of two masters,
// and letter pairs of DejaVuSans and DejaVuSans-Bold checked by fontTools.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "elcom.h"
#include "outlinefonts.h"
#include "testfonts.h"
#include "zqoutline.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_inponoglob {

namespace {

class ZqPrepare : public ::testing::Test {
protected:
    void SetUp() override
    {
        elcom_reset();
        zqkern_reset();
        afglobal_reset();
    }
};

const integer kCap = 20000, kHead = 6000;

// A ZQ master: points with capacity, tangent arrays, headers.
struct Zq {
    std::vector<shortint> k = std::vector<shortint>(kCap), head = std::vector<shortint>(kHead);
    std::vector<real> x = std::vector<real>(kCap), y = std::vector<real>(kCap);
    std::vector<real> t[6];
    real ch[17] = {};
    integer n = 0;
    Zq()
    {
        for (auto &a : t) a.assign(kCap, 0.f);
    }
    void add(shortint l, real px, real py)
    {
        k[n] = l, x[n] = px, y[n] = py;
        ++n;
    }
    void add(const Outline &o)
    {
        for (integer i = 0; i < o.n(); ++i) add(o.k[i], o.x[i], o.y[i]);
    }
    void header()
    {
        integer lk = kHead, st;
        fkhzq_(k.data(), x.data(), y.data(), &n, head.data(), &lk, &st);
        ASSERT_EQ(st, 0);
        ch[7] = (real)n;
    }
    integer contours() const { return ((integer)head[0] * 2048 + head[1] - 2) / 6; }
    integer count(integer c) const { return head[6 * c + 1]; }
    integer sense(integer c) const { return head[6 * c - 2]; }
    void be1111()
    {
        integer cap = kCap, two = 2;
        real tol = 20;
        be1111_(x.data(), y.data(), k.data(), t[0].data(), t[1].data(), t[2].data(), t[3].data(),
                t[4].data(), t[5].data(), ch, head.data(), &cap, &two, &n, &tol);
    }
};

integer prepare(Zq &a, Zq &b, integer ifli = 0, real rmax = 0)
{
    integer la = kCap, lb = kCap, five = 5, st = -1, lk = kHead;
    std::vector<real> u[6];
    for (auto &v : u) v.assign(kCap, 0.f);
    inponoglob_(&ifli, a.ch, a.head.data(), a.k.data(), a.x.data(), a.y.data(), &la, b.ch,
                b.head.data(), b.k.data(), b.x.data(), b.y.data(), &lb, a.t[0].data(),
                a.t[1].data(), a.t[2].data(), a.t[3].data(), a.t[4].data(), a.t[5].data(),
                u[0].data(), u[1].data(), u[2].data(), u[3].data(), u[4].data(), u[5].data(), &five,
                &five, &rmax, &st, &lk);
    a.n = (integer)a.ch[7];
    b.n = (integer)b.ch[7];
    return st;
}

bool compatible(const Zq &a, const Zq &b) { return velmotest::sameMasterStructure(a, b); }

void rect(Outline &o, real x0, real y0, real w, real h, bool ccw = true)
{
    real xs[4] = {x0, x0 + w, x0 + w, x0}, ys[4] = {y0, y0, y0 + h, y0 + h};
    if (!ccw) std::swap(xs[1], xs[3]), std::swap(ys[1], ys[3]);
    for (int i = 0; i < 4; ++i) o.add(i == 0 ? 12 : 13, xs[i], ys[i]);
    o.add(13, xs[0], ys[0]);
}

// A ZQ circle of n curve points, the first at angle from.
void circle(Outline &o, real cx, real cy, real r, int n, real from = 0)
{
    for (int i = 0; i <= n; ++i) {
        real a = from + (real)(i % n) * 6.2831853f / (real)n;
        o.add(i == 0 ? 12 : 14, cx + r * std::cos(a), cy + r * std::sin(a));
    }
}

}  // namespace

TEST_F(ZqPrepare, SingleOutlineWithoutCurves)
{
    Zq z;
    Outline o;
    // a square starting at a corner, then a triangle starting on an edge
    rect(o, 20, 0, 100, 100);
    z.add(o);
    z.add(12, 70, 200), z.add(13, 120, 250), z.add(13, 20, 250), z.add(15, 70, 200);
    z.header();
    z.ch[12] = 10, z.ch[13] = 130, z.ch[9] = 5, z.ch[11] = 7;
    z.be1111();
    EXPECT_EQ(z.n, 9);
    EXPECT_EQ(z.ch[7], 9.f);
    EXPECT_EQ(z.ch[12], 0.f);
    EXPECT_EQ(z.ch[13], 100.f);
    EXPECT_EQ(z.ch[14], 0.f);
    EXPECT_EQ(z.ch[15], 250.f);
    EXPECT_EQ(z.ch[9], 15.f);   // left side bearing + 10
    EXPECT_EQ(z.ch[11], 17.f);  // right side bearing + 10
    EXPECT_EQ(z.ch[10], 100.f);
    EXPECT_EQ(z.ch[8], 132.f);
    EXPECT_EQ(z.x[0], 0.f);  // shifted to an x minimum of 0
    // the triangle now starts at its first corner
    EXPECT_EQ(z.k[5], 12);
    EXPECT_EQ(z.x[5], 100.f);
    EXPECT_EQ(z.y[5], 250.f);
    EXPECT_EQ(z.x[8], 100.f);

    // x minimum already 0: no shift, bearings follow the extremes only
    Zq w;
    Outline q;
    rect(q, 0, 0, 50, 50);
    w.add(q);
    w.header();
    w.ch[12] = 0, w.ch[13] = 60, w.ch[9] = 3, w.ch[11] = 4;
    w.be1111();
    EXPECT_EQ(w.x[1], 50.f);
    EXPECT_EQ(w.ch[9], 3.f);
    EXPECT_EQ(w.ch[11], 14.f);
}

TEST_F(ZqPrepare, CircleGetsItsExtremes)
{
    Zq z;
    Outline o;
    circle(o, 500, 500, 200, 4, 0.785398f);  // points at 45, 135, ... degrees
    z.add(o);
    z.header();
    z.ch[12] = 300, z.ch[13] = 700;
    z.be1111();
    ASSERT_GT(z.n, 5);
    real xmin = 1e9f, xmax = -1e9f, ymin = 1e9f, ymax = -1e9f;
    bool left = false, right = false, top = false, bottom = false;
    for (integer i = 0; i < z.n; ++i) {
        xmin = std::min(xmin, z.x[i]), xmax = std::max(xmax, z.x[i]);
        ymin = std::min(ymin, z.y[i]), ymax = std::max(ymax, z.y[i]);
    }
    for (integer i = 0; i < z.n; ++i) {
        left |= z.x[i] == xmin && std::fabs(z.y[i] - 500) < 8;
        right |= z.x[i] == xmax && std::fabs(z.y[i] - 500) < 8;
        bottom |= z.y[i] == ymin && std::fabs(z.x[i] - xmax / 2) < 8;
        top |= z.y[i] == ymax && std::fabs(z.x[i] - xmax / 2) < 8;
    }
    EXPECT_TRUE(left && right && top && bottom);
    EXPECT_EQ(xmin, 0.f);
    EXPECT_NEAR(xmax, 400, 8);
    EXPECT_EQ(z.k[0], 12);
    EXPECT_EQ(z.x[0], z.x[z.n - 1]);
}

namespace {

// Tangent data of one contour (the whole outline) for the element tests.
struct Tan {
    std::vector<real> a[6];
    explicit Tan(Zq &z)
    {
        for (auto &v : a) v.assign(kCap, 0.f);
        integer one = 1;
        wankko_(&one, &z.n, z.k.data(), z.x.data(), z.y.data(), a[0].data(), a[1].data(),
                a[2].data(), a[3].data(), a[4].data(), a[5].data());
    }
};

integer runeck(Zq &z, Tan &t, integer ianf, integer &iend, integer istep, real rmax)
{
    integer one = 1, st = -1;
    runeck_(&one, &z.n, z.k.data(), z.x.data(), z.y.data(), t.a[0].data(), t.a[1].data(),
            t.a[2].data(), t.a[3].data(), t.a[4].data(), t.a[5].data(), &ianf, &iend, &istep, &rmax,
            &st);
    return st;
}

// A 200 square whose lower right corner is an arc of radius 10 turning by
// deg degrees in segments of at most 15 degrees.
Zq roundedSquare(int deg)
{
    Zq z;
    z.add(12, 0, 0);
    z.add(15, 190, 0);
    int n = (deg + 14) / 15;
    real a0 = -1.5707963f, da = (real)deg * 3.1415927f / 180.f / (real)n;
    for (int i = 1; i <= n; ++i) {
        real a = a0 + da * (real)i;
        z.add(i == n ? 15 : 14, 190 + 10 * std::cos(a), 10 + 10 * std::sin(a));
    }
    real ex = z.x[z.n - 1], ey = z.y[z.n - 1];
    real dx = -std::sin(a0 + (real)deg * 3.1415927f / 180.f), dy = std::cos(a0 + (real)deg * 3.1415927f / 180.f);
    z.add(13, ex + dx * 150, ey + dy * 150);
    z.add(13, 0, 200);
    z.add(13, 0, 0);
    return z;
}

void slot(integer l, integer kind, integer ka, integer ke, real ell, real dph)
{
    elcom1_.ka[l - 1] = ka, elcom2_.ke[l - 1] = ke, elcom3_.kart[l - 1] = kind;
    elcom8_.ell[l - 1] = ell, elcom7_.dph[l - 1] = dph, elcom4_.kr[l - 1] = dph < 0 ? -1 : 1;
}

}  // namespace

TEST_F(ZqPrepare, RoundedCorners)
{
    Zq z = roundedSquare(90);
    Tan t(z);
    // a short curve element that turns 80 degrees or more becomes a rounded
    // corner whole, without its segments being looked at; rmax 0 or istep
    // 0 change nothing
    struct {
        real deg, rmax;
        integer istep, kind;
    } cases[] = {{90, 0, 3, 3}, {90, 20, 0, 3}, {90, 20, 3, 5}, {80, 20, 1, 5}, {79, 20, 3, 3}};
    for (auto &c : cases) {
        elcom_reset();
        slot(1, 2, 1, 2, 190, 0);
        slot(2, 3, 2, 8, 15.7f, c.deg * 0.017453293f);
        slot(3, 2, 8, 9, 150, 0);
        integer iend = 3;
        EXPECT_EQ(runeck(z, t, 1, iend, c.istep, c.rmax), 0);
        EXPECT_EQ(iend, 3);
        EXPECT_EQ(elcom3_.kart[1], c.kind) << c.deg << " " << c.rmax << " " << c.istep;
    }
}

TEST_F(ZqPrepare, RoundedCornerRuns)
{
    // arcs inside elements too long to be corners: a run over the whole
    // element must turn 90 degrees
    for (int deg : {105, 90, 85, 75}) {
        Zq z = roundedSquare(deg);
        Tan t(z);
        integer last = z.n - 3;  // the arc's last point
        elcom_reset();
        slot(1, 2, 1, 2, 190, 0);
        slot(2, 3, 2, last, 1000, (real)deg * 0.0174533f);
        slot(3, 2, last, last + 1, 150, 0);
        integer iend = 3;
        EXPECT_EQ(runeck(z, t, 1, iend, 3, 20), 0);
        EXPECT_EQ(elcom3_.kart[1], deg >= 90 ? 5 : 3) << deg;
        EXPECT_EQ(iend, 3);
    }
    // two adjacent curves wholly of tight segments merge into one corner
    {
        Zq z = roundedSquare(105);
        Tan t(z);
        integer last = z.n - 3, mid = 2 + (last - 2) / 2;
        elcom_reset();
        slot(1, 2, 1, 2, 190, 0);
        slot(2, 3, 2, mid, 500, 0.9f);
        slot(3, 3, mid, last, 500, 0.93f);
        slot(4, 2, last, last + 1, 150, 0);
        integer iend = 4;
        EXPECT_EQ(runeck(z, t, 1, iend, 3, 20), 0);
        EXPECT_EQ(iend, 3);
        EXPECT_EQ(elcom3_.kart[1], 5);
        EXPECT_EQ(elcom1_.ka[1], 2);
        EXPECT_EQ(elcom2_.ke[1], last);
        EXPECT_EQ(elcom3_.kart[2], 2);
        // with istep 2 pairs are not looked at
        elcom_reset();
        slot(1, 2, 1, 2, 190, 0);
        slot(2, 3, 2, mid, 500, 0.9f);
        slot(3, 3, mid, last, 500, 0.93f);
        slot(4, 2, last, last + 1, 150, 0);
        iend = 4;
        runeck(z, t, 1, iend, 2, 20);
        EXPECT_EQ(iend, 4);
    }
    // tight segments separated by a straight one are not one run
    {
        Zq z;
        z.add(12, 0, 0), z.add(15, 190, 0);
        for (int i = 1; i <= 3; ++i) {
            real a = -1.5707963f + 0.2618f * (real)i;
            z.add(i == 3 ? 15 : 14, 190 + 10 * std::cos(a), 10 + 10 * std::sin(a));
        }
        integer s = z.n;  // a straight piece, then 45 degrees more
        real ex = z.x[s - 1], ey = z.y[s - 1];
        z.add(15, ex + 20 * 0.7071f, ey + 20 * 0.7071f);
        real cx = z.x[z.n - 1] - 10 * 0.7071f, cy = z.y[z.n - 1] + 10 * 0.7071f;
        for (int i = 1; i <= 3; ++i) {
            real a = -0.7854f + 0.2618f * (real)i;
            z.add(i == 3 ? 15 : 14, cx + 10 * std::cos(a), cy + 10 * std::sin(a));
        }
        z.add(13, 0, 200), z.add(13, 0, 0);
        Tan t(z);
        integer one = 1, kanf = 2, kend = z.n - 2, kah, keh, ians = -1;
        real elh, dphh, rmax = 20;
        rde_(&one, &z.n, z.x.data(), z.y.data(), z.k.data(), t.a[0].data(), t.a[1].data(),
             t.a[2].data(), t.a[3].data(), t.a[4].data(), t.a[5].data(), &kanf, &kend, &kah, &keh,
             &elh, &dphh, &rmax, &ians);
        EXPECT_EQ(ians, 0);
    }
}

TEST_F(ZqPrepare, ElementSlotMoves)
{
    for (integer l = 1; l <= 5; ++l) slot(l, 2, l, l + 1, (real)l, 0);
    integer from = 2, ila = -3, to = 4, st = -1;
    umspee_(&from, &ila, &to, &st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(elcom8_.ell[3], 2.f);
    EXPECT_EQ(elcom8_.ell[5], 4.f);
    EXPECT_EQ(elcom3_.kart[1], 0);  // left behind: cleared
    EXPECT_EQ(elcom3_.kart[2], 0);
    from = 4, ila = 3, to = 2;
    umspee_(&from, &ila, &to, &st);
    EXPECT_EQ(elcom8_.ell[1], 2.f);
    EXPECT_EQ(elcom8_.ell[3], 4.f);
    EXPECT_EQ(elcom3_.kart[4], 0);
    EXPECT_EQ(elcom3_.kart[5], 0);
    // a block that would pass the table
    from = 990, ila = -5, to = 998;
    umspee_(&from, &ila, &to, &st);
    EXPECT_EQ(st, 2);
}

TEST_F(ZqPrepare, RotationsOfSectionsAndContours)
{
    integer v[7] = {1, 2, 3, 4, 5, 6, 7};
    integer a = 2, e = 7, m = 5;
    rotii4_(&a, &e, &m, v);
    EXPECT_EQ(std::vector<integer>(v, v + 7), (std::vector<integer>{1, 5, 6, 7, 2, 3, 4}));
    m = 2;
    rotii4_(&a, &e, &m, v);  // nothing unless ianf < ianew <= iend
    EXPECT_EQ(v[1], 5);
    integer w[6] = {1, 2, 3, 4, 5, 6};
    a = 1, e = 6, m = 3;
    rotii4_(&a, &e, &m, w);
    EXPECT_EQ(std::vector<integer>(w, w + 6), (std::vector<integer>{3, 4, 5, 6, 1, 2}));
}

TEST_F(ZqPrepare, TwoMasters)
{
    // two squares, the second master listing them the other way round
    auto make = [](Zq &z, bool swap, real grow) {
        Outline o;
        if (swap) rect(o, 300, 0, 100 + grow, 100 + grow);
        rect(o, 0, 0, 200 + grow, 200 + grow);
        if (!swap) rect(o, 300, 0, 100 + grow, 100 + grow);
        z.add(o);
        z.header();
    };
    {
        Zq a, b;
        make(a, false, 0);
        make(b, true, 10);
        EXPECT_EQ(prepare(a, b), 0);
        EXPECT_TRUE(compatible(a, b));
        EXPECT_EQ(b.x[0], 0.f);  // sorted: the big square first
        EXPECT_EQ(b.x[1], 210.f);
    }
    {
        // ifli 55: the contours pair in the order they have
        Zq a, b;
        make(a, false, 0);
        make(b, true, 10);
        EXPECT_EQ(prepare(a, b, 55), 0);
        EXPECT_EQ(b.x[0], 300.f);
        EXPECT_TRUE(compatible(a, b));
    }
    {
        // opposite senses: the second master's contour is reversed
        Zq a, b;
        Outline o, q;
        rect(o, 0, 0, 100, 100);
        rect(q, 0, 0, 120, 100, false);
        a.add(o), b.add(q);
        a.header(), b.header();
        ASSERT_EQ(a.sense(1) * b.sense(1), -1);
        EXPECT_EQ(prepare(a, b), 0);
        EXPECT_EQ(b.sense(1), a.sense(1));
        EXPECT_EQ(b.x[1], 120.f);
        EXPECT_TRUE(compatible(a, b));
    }
    {
        // a contour of rotation sense 0
        Zq a, b;
        Outline o;
        rect(o, 0, 0, 100, 100);
        a.add(o), b.add(o);
        a.header(), b.header();
        b.head[6 - 2] = 0;
        EXPECT_EQ(prepare(a, b, 55), 3);
    }
    {
        // identical masters starting at their corners: nothing moves
        Zq a, b;
        Outline o;
        rect(o, 0, 0, 100, 100);
        circle(o, 300, 300, 50, 8);
        a.add(o), b.add(o);
        a.header(), b.header();
        std::vector<real> x0(a.x.begin(), a.x.begin() + a.n);
        EXPECT_EQ(prepare(a, b), 0);
        EXPECT_EQ(std::vector<real>(a.x.begin(), a.x.begin() + a.n), x0);
        EXPECT_TRUE(compatible(a, b));
    }
}

namespace {

struct Loaded {
    std::map<std::string, velmotest::FontGlyph> byname;
};

Loaded loadttf(const std::string &file)
{
    Loaded l;
    std::string path = velmotest::fontPath(file);
    std::vector<std::string> names = velmotest::glyphNames(path);
    for (velmotest::FontGlyph &g : velmotest::ttfSimpleGlyphs(path))
        if (g.gid < names.size()) l.byname[names[g.gid]] = g;
    return l;
}

// A TrueType glyph as a ZQ master, prepared as for interpolation.
bool zqmaster(const velmotest::FontGlyph &g, Zq &z)
{
    if (!velmotest::zqFromQuadratic(g, z.k, z.x, z.y, &z.n)) return false;
    z.header();
    real xmin, xmax;
    weite4_(z.k.data(), z.x.data(), &z.n, &xmin, &xmax);
    z.ch[12] = xmin, z.ch[13] = xmax, z.ch[9] = xmin, z.ch[10] = xmax - xmin;
    z.be1111();
    return true;
}

}  // namespace

TEST_F(ZqPrepare, DejaVuSansAndBoldLetters)
{
    Loaded reg = loadttf("DejaVuSans.ttf"), bold = loadttf("DejaVuSans-Bold.ttf");
    ASSERT_GT(reg.byname.size(), 1000u);
    std::vector<std::string> names;
    for (char c = 'A'; c <= 'Z'; ++c) names.push_back(std::string(1, c));
    for (char c = 'a'; c <= 'z'; ++c) names.push_back(std::string(1, c));
    for (const char *n : {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight",
                          "nine", "ampersand", "percent", "at", "germandbls", "Oslash", "ae"})
        names.push_back(n);
    int pairs = 0, prepared = 0;
    std::vector<velmotest::MasterPair> checked;
    for (const std::string &name : names) {
        auto ia = reg.byname.find(name), ib = bold.byname.find(name);
        if (ia == reg.byname.end() || ib == bold.byname.end()) continue;
        Zq a, b;
        if (!zqmaster(ia->second, a) || !zqmaster(ib->second, b)) continue;
        if (a.contours() != b.contours()) continue;
        ++pairs;
        elcom_reset();
        integer st = prepare(a, b);
        if (st != 0) continue;
        ++prepared;
        EXPECT_TRUE(compatible(a, b)) << name;
        checked.push_back(velmotest::masterPair(name, a.k.data(), a.x.data(), a.y.data(), a.n,
                                                b.k.data(), b.x.data(), b.y.data(), b.n));
        // an already compatible pair stays as it is
        Zq a2 = a, b2 = b;
        EXPECT_EQ(prepare(a2, b2), 0) << name;
        EXPECT_EQ(a2.n, a.n) << name;
        EXPECT_EQ(b2.n, b.n) << name;
    }
    std::printf("%d DejaVu letter pairs with equal contour counts: %d prepared\n", pairs,
                prepared);
    EXPECT_GT(pairs, 50);
    EXPECT_GT(prepared, 0);
    EXPECT_EQ(velmotest::interpolatableIncompatibility("zq", checked), "");
}

TEST_F(ZqPrepare, GlyphAgainstItsScaledCopy)
{
    Loaded reg = loadttf("DejaVuSans.ttf");
    for (const char *name : {"a", "g", "B", "S", "ampersand", "eight", "Q", "R"}) {
        auto it = reg.byname.find(name);
        ASSERT_NE(it, reg.byname.end()) << name;
        velmotest::FontGlyph big = it->second;
        for (float &v : big.x) v *= 1.1f;
        for (float &v : big.y) v *= 1.1f;
        Zq a, b;
        ASSERT_TRUE(zqmaster(it->second, a));
        ASSERT_TRUE(zqmaster(big, b));
        integer na = a.n, nb = b.n;
        ASSERT_EQ(prepare(a, b), 0) << name;
        EXPECT_EQ(a.n, na) << name;  // no point inserted
        EXPECT_EQ(b.n, nb) << name;
        EXPECT_TRUE(compatible(a, b)) << name;
    }
}

} // namespace test_inponoglob
} // namespace
