// Stem tools: scaling with kept stem widths and stem weight balancing on a
// glyph of two vertical bars joined by a crossbar.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "statustable.h"
#include "stemfind.h"
#include "stemtest.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_stemtools {

using namespace velmotest;

namespace {

// Two vertical bars of width 200 (x 100..300 and 900..1100) and a bar on top, clockwise.
struct Bars {
    StemGlyph g;
    std::vector<int32_t> rot, nest;
    float lsb = 100, rsb = 100;
    explicit Bars(float offset = 0)
    {
        g = outline({rectCW(100 + offset, 0, 300 + offset, 2000), rectCW(900, 0, 1100, 2000),
                     rectCW(400, 1800, 800, 2000)});
        stemHeader(&g);
        integer nc = 0, np = 0;
        contsdigs_(g.kh.data(), &nc, &np);
        for (integer c = 0; c < nc; ++c) {
            integer s, l, a, e;
            zq4poic(g.kh.data(), c, &s, &l, &a, &e);
            rot.push_back(s);
            nest.push_back(l);
        }
    }
    int32_t n() const { return g.n(); }
    // Width of the bar of contour c (points 5c .. 5c + 4).
    float width(int c) const
    {
        auto a = g.x.begin() + 5 * c, b = a + 5;
        return *std::max_element(a, b) - *std::min_element(a, b);
    }
    float extent() const
    {
        return *std::max_element(g.x.begin(), g.x.end()) - *std::min_element(g.x.begin(), g.x.end());
    }
    int32_t scale(float fx, float fy, int32_t lhw, float xd = 0)
    {
        int32_t mode = 0, n1 = n(), ng = 0, lcur = 1, sw = 0, st = -1;
        float ser = 0, guid[4] = {0, 0, 0, 0}, yd = 0, body = 15000;
        stemexcos1_(&mode, g.k.data(), g.x.data(), g.y.data(), &n1, &lsb, &rsb, rot.data(), nest.data(), &fx, &fy,
                    &ser, guid, &ng, &xd, &yd, &lcur, &sw, &lhw, &st, &body);
        return st;
    }
    int32_t balance(int32_t mode, std::vector<float> v, int32_t lhw, std::vector<float> bx = {},
                    std::vector<float> by = {})
    {
        bx.resize(100, 0);
        by.resize(100, 0);
        int32_t n1 = n(), lcur = 1, sw = 0, st = -1;
        float body = 15000;
        stembalco1_(&mode, g.k.data(), g.x.data(), g.y.data(), &n1, rot.data(), nest.data(), v.data(), &lcur, &sw,
                    &lhw, &lsb, &rsb, bx.data(), by.data(), &st, &body);
        return st;
    }
};

} // namespace

TEST(StemExco, FactorsAndSideBearings)
{
    {
        // Factors (1, 1): nothing changes, not even the rounding.
        Bars b;
        b.g.x[1] += 0.25f;
        std::vector<float> x = b.g.x;
        EXPECT_EQ(0, b.scale(1, 1, 0));
        EXPECT_EQ(x, b.g.x);
    }
    {
        // Twice as wide, the bars keep their width.
        Bars b;
        EXPECT_EQ(0, b.scale(2, 0, 3));
        EXPECT_NEAR(2000, b.extent(), 1);
        EXPECT_NEAR(200, b.width(0), 1);
        EXPECT_NEAR(200, b.width(1), 1);
        EXPECT_EQ(100, b.lsb);
    }
    {
        // lhw 1: the advance stays.
        Bars b;
        float adv = b.lsb + b.extent() + b.rsb;
        EXPECT_EQ(0, b.scale(1.5f, 0, 1));
        EXPECT_EQ(adv, b.lsb + b.extent() + b.rsb);
    }
    {
        // lhw 2: the advance grows by half, the side bearings stay.
        Bars b;
        float adv = b.lsb + b.extent() + b.rsb;
        EXPECT_EQ(0, b.scale(1.5f, 0, 2));
        EXPECT_EQ(100, b.lsb);
        EXPECT_EQ(100, b.rsb);
        EXPECT_NEAR(adv * 1.5f, b.lsb + b.extent() + b.rsb, 1);
    }
    Bars b;
    EXPECT_EQ(10, b.scale(-1, 1, 0));
    EXPECT_EQ(10, b.scale(0, 0, 0));
}

// Every status of a pass has its words (the two out-of-memory codes share
// theirs).
TEST(StemExco, StatusTexts)
{
    expectStatusTable(STEM_TOOL_STATUS_TABLE, stem_tool_status_text, "unknown status", {"out of memory"});
    EXPECT_STREQ(stem_tool_status_text(STEM_TOOL_TOO_MANY_STEMS), "more than 500 stems of a kind");
    EXPECT_STREQ(stem_tool_status_text(5), "unknown status");
}

TEST(StemBal, ModesAndLimits)
{
    struct Case {
        const char *what;
        int32_t mode;
        std::vector<float> v;
        int32_t status;
        float width; // of the vertical bars afterwards, 0 for not checked
    } cases[] = {
        {"factors 1", 0, {1, 1, 1, 1, 1}, 0, 200},
        {"fixed -5", 1, {-5, 0, 0, 0, 0}, 10, 200},
        {"addition -5", 2, {-5, 0, 0, 0, 0}, 0, 195},
        {"15000", 0, {15000, 1, 1, 1, 1}, 10, 200},
        {"-15000", 2, {-15000, 0, 0, 0, 0}, 10, 200},
        {"all 0", 0, {0, 0, 0, 0, 0}, 10, 200},
        {"fixed 240", 1, {240, 0, 0, 0, 0}, 0, 240},
        {"factor 1.25", 0, {1.25f, 1, 1, 1, 1}, 0, 250},
    };
    for (const Case &k : cases) {
        Bars b;
        float adv = b.lsb + b.extent() + b.rsb;
        EXPECT_EQ(k.status, b.balance(k.mode, k.v, 1)) << k.what;
        EXPECT_NEAR(k.width, b.width(0), 1) << k.what;
        EXPECT_NEAR(k.width, b.width(1), 1) << k.what;
        if (k.status == 0) {
            EXPECT_EQ(adv, b.lsb + b.extent() + b.rsb) << k.what;
        }
    }
    Bars b;
    EXPECT_NE(10, b.balance(0, {14999, 1, 1, 1, 1}, 0));
}

TEST(StemBal, WidthByStemCount)
{
    struct Case {
        std::vector<float> bx, by;
        float width;
    } cases[] = {
        {{300, 250, 200}, {300, 250, 200, 150, 100}, 250}, // two vertical stems: entry 2
        {{300}, {300, 250}, 300},
    };
    for (const Case &k : cases) {
        Bars b;
        EXPECT_EQ(0, b.balance(3, {0, 0, 0, 0, 0}, 0, k.bx, k.by));
        EXPECT_NEAR(k.width, b.width(0), 1);
        EXPECT_NEAR(k.width, b.width(1), 1);
    }
}

TEST(StemBal, SplitUnselectedContours)
{
    Bars b;
    std::vector<int16_t> ku(b.n());
    std::vector<float> xu(b.n()), yu(b.n());
    int32_t lk = (int32_t)b.g.kh.size(), nu = -1, cap = b.n();
    std::vector<int32_t> sel = {1, 1, 1};
    EXPECT_EQ(0, splitunselcons(sel.data(), b.g.kh.data(), &lk, b.g.k.data(), b.g.x.data(), b.g.y.data(), ku.data(),
                                xu.data(), yu.data(), &nu, &cap));
    EXPECT_EQ(0, nu);
    sel = {1, 0, 1};
    EXPECT_EQ(0, splitunselcons(sel.data(), b.g.kh.data(), &lk, b.g.k.data(), b.g.x.data(), b.g.y.data(), ku.data(),
                                xu.data(), yu.data(), &nu, &cap));
    EXPECT_EQ(5, nu);
    EXPECT_EQ(900, xu[0]);
    integer nc = 0, np = 0;
    contsdigs_(b.g.kh.data(), &nc, &np);
    EXPECT_EQ(2, nc);
    EXPECT_EQ(10, np);
    int32_t small = 3;
    EXPECT_EQ(1, splitunselcons(sel.data(), b.g.kh.data(), &lk, b.g.k.data(), b.g.x.data(), b.g.y.data(), ku.data(),
                                xu.data(), yu.data(), &nu, &small));
}

} // namespace test_stemtools
} // namespace
