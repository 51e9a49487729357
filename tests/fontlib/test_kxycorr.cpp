// Point compatibility of two BE masters: contour counts, sense adjustment,
// start points, the reports of pairs that stay incompatible, and letter
// pairs of FreeSerif and FreeSerifBold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "cff_funcs.h"
#include "elcom.h"
#include "outlinefonts.h"
#include "testfonts.h"
#include "ttglyfbridge.h"
#include "zqoutline.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_kxycorr {

namespace {

// Both resets run before each test of this fixture, so that no test depends on which ones ran
// before it.
class Compat : public ::testing::Test {
protected:
    void SetUp() override
    {
        elcom_reset();
        zqkern_reset();
    }
};

const integer kCap = 30000;

// A BE master: points (capacity kCap), count and header.
struct Master {
    // All buffers have a fixed size and only the first n points count. add() does not check the
    // capacity, so callers must stay below kCap. Copying a Master copies its vectors, so a copy
    // can be changed without touching the source.
    std::vector<shortint> k = std::vector<shortint>(kCap), head = std::vector<shortint>(6000);
    std::vector<real> x = std::vector<real>(kCap), y = std::vector<real>(kCap);
    integer n = 0;
    void add(shortint l, real px, real py)
    {
        k[n] = l;
        x[n] = px;
        y[n] = py;
        ++n;
    }
    void add(const Outline &o)
    {
        for (int i = 0; i < o.n(); ++i) add(o.k[i], o.x[i], o.y[i]);
    }
    // as the outline store prepares a BE master: tangent points as corners
    void prepare()
    {
        // Relabelling comes before the header is built, so that fkhbenew_ already sees the final
        // labels.
        for (integer i = 0; i < n; ++i)
            if (k[i] == 15) k[i] = 13;
        // lk tells the routine how many words head can hold and must match the 6000 it is
        // allocated with.
        integer lk = 6000, st;
        fkhbenew_(k.data(), x.data(), y.data(), &n, head.data(), &lk, &st);
        // A failed ASSERT only leaves prepare(); the calling test goes on.
        ASSERT_EQ(st, 0);
    }
    // The header length is split over two words in base 2048: two leading words, then six per
    // contour. With head[0] = 0 and head[1] = 14 this gives (14 - 2) / 6 = 2 contours.
    integer contours() const { return ((integer)head[0] * 2048 + head[1] - 2) / 6; }
    // c counts from 1: contour 1 occupies head[2] to head[7], and its point count is the last of
    // these words. c = 0 would read the length word head[1] instead.
    integer count(integer c) const { return head[6 * c + 1]; }
};

// Runs the compatibility driver on both masters in place and returns its status. A status of 0
// does not mean that the pair became compatible: contours that could not be prepared are reported
// on standard output only, so callers need out as well.
integer compat(Master &a, Master &b, std::string *out = nullptr, shortint spc = 1)
{
    // Scalars are passed by address, so the constant kCap is copied into a variable; one capacity
    // serves both masters.
    integer st, cap = kCap;
    real body = 1000;
    // GoogleTest allows one stdout capture at a time, so it must be ended before any return and
    // callers must not hold one of their own.
    testing::internal::CaptureStdout();
    kxycorr_level_3_(a.head.data(), a.k.data(), a.x.data(), a.y.data(), b.head.data(),
                     b.k.data(), b.x.data(), b.y.data(), &a.n, &b.n, &body, &spc, &st, &cap);
    std::string o = testing::internal::GetCapturedStdout();
    if (out) *out = o;
    return st;
}

bool samestructure(const Master &a, const Master &b) { return velmotest::sameMasterStructure(a, b); }

// A BE circle of four arcs, counter-clockwise unless cw.
Outline becircle(real cx, real cy, real r, bool cw = false)
{
    // .5523 times the radius is the usual control point distance for a cubic that approximates a
    // quarter circle.
    const real kk = .5523f * r;
    const real p[13][2] = {{r, 0},   {r, kk},   {kk, r},  {0, r},   {-kk, r}, {-r, kk}, {-r, 0},
                           {-r, -kk}, {-kk, -r}, {0, -r}, {kk, -r}, {r, -kk}, {r, 0}};
    Outline o;
    // Point 0 gets label 12, each third point after it 13 and the control points 14; point 12
    // repeats the start. cw mirrors y, which turns the direction round but keeps the start at (r,
    // 0).
    for (int i = 0; i < 13; ++i)
        o.add(i == 0 ? 12 : (i % 3 == 0 ? 13 : 14), cx + p[i][0], cy + (cw ? -1 : 1) * p[i][1]);
    return o;
}

}  // namespace

TEST_F(Compat, DifferentContourCounts)
{
    Master a, b;
    Outline s1, s2;
    square(s1, 0, 0, 100);
    square(s2, 200, 0, 100);
    a.add(s1);
    b.add(s1);
    b.add(s2);
    a.prepare();
    b.prepare();
    std::vector<real> bx = b.x;
    EXPECT_EQ(compat(a, b), 10);
    // With unequal contour counts the driver must leave the coordinates alone; the whole buffer is
    // compared.
    EXPECT_EQ(b.x, bx);
    integer st;
    adjsenserot(a.head.data(), a.k.data(), a.x.data(), a.y.data(), b.head.data(), b.k.data(),
                b.x.data(), b.y.data(), &st);
    EXPECT_EQ(st, 1);
}

TEST_F(Compat, OppositeSenseAndOtherStart)
{
    Master a, b;
    a.add(becircle(0, 0, 1000));
    b.add(becircle(0, 0, 1100, true));
    a.prepare();
    b.prepare();
    // Precondition of the test: head[4], the sense word of contour 1, is -1 for the clockwise
    // circle.
    ASSERT_EQ(b.head[4], -1);
    // the sense adjustment alone: reversed, start and closing copy kept
    Master r = b;
    integer st;
    // Works on the copy r, because b must still be clockwise when the whole driver runs below.
    adjsenserot(a.head.data(), a.k.data(), a.x.data(), a.y.data(), r.head.data(), r.k.data(),
                r.x.data(), r.y.data(), &st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(r.head[4], 1);
    EXPECT_EQ(r.k[0], 12);
    EXPECT_EQ(r.x[0], 1100);
    EXPECT_EQ(r.x[12], 1100);
    EXPECT_EQ(r.k[12], 13);
    // Reversal maps point i to 12 - i, so point 1 now holds the former point 11.
    EXPECT_EQ(r.x[1], b.x[11]);
    EXPECT_EQ(r.y[1], b.y[11]);
    // the whole driver: same sense, both started at the top, compatible
    std::string out;
    EXPECT_EQ(compat(a, b, &out), 0);
    EXPECT_EQ(out, "");
    EXPECT_TRUE(samestructure(a, b));
    // a is changed too: its start moves from (1000, 0) to the top, (0, 1000).
    EXPECT_EQ(a.y[0], 1000);
    EXPECT_EQ(b.y[0], 1100);
    EXPECT_EQ(b.x[1], -.5523f * 1100);  // counter-clockwise now
}

TEST_F(Compat, ReportsWhatStaysIncompatible)
{
    struct {
        const char *what;
        std::vector<shortint> kb;  // labels of B's circle
        const char *report;
    } cases[] = {
        {"a label differs", {12, 14, 14, 13, 14, 14, 13, 13, 14, 13, 14, 14, 13},
         "different type of digs (digs # 8/8) in contour 1 \n"
         "could not prepare contour 1 successfully\n"},
    };
    for (auto &c : cases) {
        Master a, b;
        a.add(becircle(0, 0, 1000));
        Outline ob = becircle(0, 0, 1000);
        ob.k = c.kb;
        b.add(ob);
        a.prepare();
        b.prepare();
        std::string out;
        EXPECT_EQ(compat(a, b, &out, 0), 0) << c.what;
        EXPECT_EQ(out, c.report) << c.what;
    }
    // two sections against four: curve elements are single sections, so
    // nothing is split and the counts stay different
    Master a, b;
    a.add(becircle(0, 0, 1000));
    Outline half;
    const real p[7][2] = {{1000, 0},    {1000, 1100}, {-1000, 1100}, {-1000, 0},
                          {-1000, -1100}, {1000, -1100}, {1000, 0}};
    // Same label pattern as becircle, but with two curves: 7 points against the 13 of the full
    // circle, as the report says.
    for (int i = 0; i < 7; ++i) half.add(i == 0 ? 12 : (i % 3 == 0 ? 13 : 14), p[i][0], p[i][1]);
    b.add(half);
    a.prepare();
    b.prepare();
    std::string out;
    EXPECT_EQ(compat(a, b, &out, 0), 0);
    EXPECT_EQ(out, "different number of digs 13/7 in contour 1\n"
                   "could not prepare contour 1 successfully\n");
}

namespace {

struct FontGlyphs {
    std::map<std::string, Master> byname;
};

// Adds the named glyphs of a font to g. A failed ASSERT only returns from here with g unfilled, so
// callers must check what was loaded.
void loadglyphs(const std::string &file, const std::vector<std::string> &names, FontGlyphs &g)
{
    std::string font = velmotest::fontPath(file);
    ASSERT_FALSE(font.empty()) << file;
    int32_t cst = 0;
    cffRecovery jmp;
    cffuncCtx *ctx = cff_ctx_new(font.c_str(), &cst, nullptr, &jmp);
    ASSERT_TRUE(ctx);
    for (uint32_t gid = 0; gid < ctx->pCFFF->nGlyphs; ++gid) {
        // Filtering by name first avoids allocating a Master and reading an outline for each glyph
        // of the font.
        const char *gn = cff_get_name(ctx, gid);
        if (!gn || std::find(names.begin(), names.end(), gn) == names.end()) continue;
        Master m;
        int32_t n = 0, lsb, rsb, tw, xmin, xmax, ymin, ymax;
        char nm[64];
        if (get_one_otf_glyph_fast(ctx, gid, m.k.data(), m.x.data(), m.y.data(), kCap, &n, &lsb,
                                   &rsb, &tw, &xmin, &xmax, &ymin, &ymax, nm, sizeof nm))
            continue;
        // The name is tested again because the map key is the one the outline reader returned,
        // which need not equal gn.
        if (std::find(names.begin(), names.end(), nm) == names.end()) continue;
        // The reader filled the arrays directly, bypassing add(), so n has to be set by hand.
        m.n = n;
        g.byname[nm] = m;
    }
    cff_ctx_delete(ctx);
}

}  // namespace

TEST_F(Compat, FreeSerifAndBoldLetters)
{
    std::vector<std::string> names;
    for (char c = 'A'; c <= 'Z'; ++c) names.push_back(std::string(1, c));
    for (char c = 'a'; c <= 'z'; ++c) names.push_back(std::string(1, c));
    for (const char *n : {"zero", "one", "two", "three", "eight", "ampersand", "Oslash", "ae"})
        names.push_back(n);
    FontGlyphs reg, bold;
    loadglyphs("FreeSerif.otf", names, reg);
    loadglyphs("FreeSerifBold.otf", names, bold);
    // 60 names are requested; this also stops the test if loading failed.
    ASSERT_GT(reg.byname.size(), 50u);
    int pairs = 0, prepared = 0, reported = 0, unsorted = 0;
    std::vector<velmotest::MasterPair> checked;
    for (auto &[name, m] : reg.byname) {
        auto it = bold.byname.find(name);
        if (it == bold.byname.end()) continue;
        // Copies, since preparing and adjusting change both masters while the maps keep the
        // outlines as loaded.
        Master a = m, b = it->second;
        a.prepare();
        b.prepare();
        // Unequal counts would only give status 10, which the first test covers.
        if (a.contours() != b.contours()) continue;
        ++pairs;
        elcom_reset();
        // the contours of the bold master in the order of the regular one
        integer sst, lk = 6000;
        sorcon_(a.head.data(), a.k.data(), a.x.data(), a.y.data(), b.head.data(), b.k.data(),
                b.x.data(), b.y.data(), &sst, &lk);
        if (sst != 0) {
            ++unsorted;
            continue;
        }
        std::string out;
        integer st = compat(a, b, &out);
        // Status 10 is ruled out here by the equal contour counts.
        ASSERT_TRUE(st == 0 || st == 1) << name;
        // The output has to be searched as well, because a contour that stays incompatible can
        // still come with status 0.
        if (st != 0 || out.find("could not prepare") != std::string::npos) {
            ++reported;
            continue;
        }
        ++prepared;
        EXPECT_TRUE(samestructure(a, b)) << name;
        checked.push_back(velmotest::masterPair(name, a.k.data(), a.x.data(), a.y.data(), a.n,
                                                b.k.data(), b.x.data(), b.y.data(), b.n));
        // the prepared pair is compatible already: a second run changes nothing
        Master a2 = a, b2 = b;
        EXPECT_EQ(compat(a2, b2, &out), 0);
        EXPECT_EQ(b2.x, b.x) << name;
        EXPECT_EQ(b2.n, b.n) << name;
    }
    // Each counted pair ends in exactly one of the three groups, so they add up to pairs.
    std::printf("%d letter pairs with equal contour counts: %d prepared, %d reported, %d not "
                "sorted\n",
                pairs, prepared, reported, unsorted);
    EXPECT_GT(pairs, 40);
    EXPECT_GT(prepared, 0);
    // fontTools finds the prepared pairs interpolatable
    EXPECT_EQ(velmotest::interpolatableIncompatibility("be", checked), "");
}

TEST_F(Compat, GlyphAgainstItsScaledCopy)
{
    std::vector<std::string> names = {"a", "g", "B", "S", "ampersand", "eight", "Q", "R"};
    FontGlyphs reg;
    loadglyphs("FreeSerif.otf", names, reg);
    ASSERT_EQ(reg.byname.size(), names.size());
    for (auto &[name, m] : reg.byname) {
        Master a = m, b = m;
        for (integer i = 0; i < b.n; ++i) {
            // Uniform scaling by a positive factor keeps labels, point order and sense, so the
            // driver should find nothing to report or insert.
            b.x[i] *= 1.1f;
            b.y[i] *= 1.1f;
        }
        a.prepare();
        b.prepare();
        integer sst, lk = 6000;
        sorcon_(a.head.data(), a.k.data(), a.x.data(), a.y.data(), b.head.data(), b.k.data(),
                b.x.data(), b.y.data(), &sst, &lk);
        EXPECT_EQ(sst, 0) << name;
        // Counts are taken after preparing and sorting, so a difference below can only come from
        // the driver.
        integer na = a.n, nb = b.n;
        std::string out;
        EXPECT_EQ(compat(a, b, &out), 0) << name;
        EXPECT_EQ(out, "") << name;
        EXPECT_EQ(a.n, na) << name;  // no point inserted
        EXPECT_EQ(b.n, nb) << name;
        EXPECT_TRUE(samestructure(a, b)) << name;
    }
}

} // namespace test_kxycorr
} // namespace
