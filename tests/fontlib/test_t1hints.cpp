// Type 1 hints: the point image and knots, the stems and hint replacement
// groups of the conversion, counter bands, and autohinting of real glyphs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "autohintint.h"
#include "stemtest.h"
#include "t1hints.h"
#include "outlinefonts.h"
#include "testfonts.h"
#include "zchartest.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_t1hints {

using namespace velmotest;

namespace {

typedef ZPoint P;

// A container character from closed contours (the closing point added, a
// line), with its width and box.
struct ZChar : ClosedChar {
    // The box is taken from the points as given, control points of curves included; a closing
    // point repeats its contour's start and so cannot widen it.
    explicit ZChar(const std::vector<std::vector<P>> &cs, float width = 1000) : ClosedChar(cs, true)
    {
        float ymin = 1e9f, ymax = -1e9f, xmin = 1e9f, xmax = -1e9f;
        for (auto &c : cs)
            for (const P &p : c) {
                ymin = std::min(ymin, p.y);
                ymax = std::max(ymax, p.y);
                xmin = std::min(xmin, p.x);
                xmax = std::max(xmax, p.x);
            }
        z->CHHD.ulTotalDigs = z->ZQC.ulNumOfPoints;
        z->CHHD.TotalWidth = width;
        z->CHHD.Width = width;
        setCharBox(z, xmin, xmax, ymin, ymax);
    }
};

// Results of one hint conversion: group, type, abs and rel have an entry per hint, istart and iend
// one per group. Type 1 is a horizontal hint, type 2 a vertical one, and abs and rel are its two
// edges. The converter is given no array lengths, so 1000 entries must hold whatever a test
// character yields.
struct Hints {
    std::vector<int32_t> group, type, abs, rel, istart, iend, tcc, gcc, acc, rcc;
    int32_t count = 0, groups = 0, ccount = 0, cgroups = 0, status = -1;
    Hints() : group(1000), type(1000), abs(1000), rel(1000), istart(1000), iend(1000), tcc(1000), gcc(1000),
              acc(1000), rcc(1000) {}
    // The body of 1000 equals the scale of the test coordinates, so a bar drawn from 0 to 100
    // comes back as the hint 0, 100. A nonzero ignore leaves the guide line hints out.
    void run(ZZ_FORMAT *z, int16_t ignore, int32_t cap = 700, int32_t xh = 500, int32_t desc = -200)
    {
        ZZ_FOHD h = {};
        h.lBodySize = 1000;
        h.lCapHeight = cap;
        h.lxHeight = xh;
        h.lDescender = desc;
        hintzz2hintt1_kyt(z, &h, &count, &groups, group.data(), type.data(), abs.data(), rel.data(), istart.data(),
                          iend.data(), &ccount, &cgroups, tcc.data(), gcc.data(), acc.data(), rcc.data(), ignore,
                          &status);
    }
    bool has(int32_t t, int32_t a, int32_t r, int32_t g = -1) const
    {
        for (int32_t i = 0; i < count; ++i)
            if (type[i] == t && abs[i] == a && rel[i] == r && (g < 0 || group[i] == g)) return true;
        return false;
    }
};

// Knots and stems of a character as the conversion makes them.
struct KnotRun {
    // k is 12 for a start, 13 for a line, 14 for a curve point and -1 for the point closing a
    // contour.
    std::vector<T1KNOT> kn;
    std::vector<int16_t> stemh, stemv;
    // Runs the chain step by step: character to point arrays, these to the packed byte image, the
    // image back to knots, knots and line lists to stems. Each step reads what an earlier one
    // wrote, so the order is fixed.
    explicit KnotRun(ZZ_FORMAT *z, int16_t ignore = 1)
    {
        int32_t n = (int32_t)z->ZQC.ulNumOfPoints;
        std::vector<int16_t> k(n), sx(n), sy(n);
        std::vector<float> x(n), y(n);
        std::vector<uint16_t> sw(n), hl(T1_LINELIST), vl(T1_LINELIST);
        std::vector<int32_t> idx(n);
        std::vector<uint8_t> image(9 * n + 8);
        intzz2intbs(z, k.data(), x.data(), y.data(), sw.data(), idx.data(), 1, hl.data(), vl.data());
        // From 252 points on, n > 251 asks for two index bytes per mark instead of one.
        EXPECT_EQ(0, intbs2extbs(x.data(), y.data(), sw.data(), idx.data(), n, image.data(), 0xFFFC, n > 251,
                                 sx.data(), sy.data()));
        kn.assign(n + 16, T1KNOT{});
        int32_t s = 3, l = 3, f = 1, xs = 0, ys = 0, xl = 0, yl = 0;
        calctype1coords(image.data(), kn.data(), &s, &l, &f, &xs, &ys, &xl, &yl, n, 4, image[0] | (image[1] << 8));
        // A closing knot gets its step from the difference to the knot before it: from a last
        // corner (500, 0) back to (0, 0) that is dx = -500, dy = 0. The loop begins at 1 because
        // it looks back one knot.
        for (int32_t i = 1; i < n; ++i)
            if (kn[i].k == -1) {
                kn[i].dx = (int16_t)(kn[i].xreal - kn[i - 1].xreal);
                kn[i].dy = (int16_t)(kn[i].yreal - kn[i - 1].yreal);
            }
        int16_t pC[14] = {0, (int16_t)n, 1000, 0, 1000, (int16_t)z->CHHD.Ymin, (int16_t)z->CHHD.Ymax};
        int16_t pF[1000] = {0}, blue[13] = {0};
        // Cap height, x-height, descender and body, the same four values Hints::run uses by
        // default, so both helpers work against the same guide lines.
        pF[58] = 700;
        pF[59] = 500;
        pF[60] = -200;
        pF[62] = 1000;
        stemh.assign(2 * T1_MAXSTEMS + 2, 0);
        stemv.assign(2 * T1_MAXSTEMS + 2, 0);
        hints(kn.data(), pC, pF, ignore, hl.data(), vl.data(), blue, stemh.data(), stemv.data(), 1);
    }
};

} // namespace

// The step of 256 is one more than a byte can hold and the steps of -255 are the largest that fit,
// so packing and unpacking are tried on both sides of that limit.
TEST(T1Image, DeltasAndClosingPoints)
{
    // A start, a point 256 to the right, one at (-255, -255) from it, the closing point.
    float x[4] = {0, 256, 1, 0}, y[4] = {0, 0, -255, 0};
    // The closing point has the same word as the line points; reading back must still tell it
    // apart and give -1, not 13.
    uint16_t sw[4] = {0, 0x4000, 0x4000, 0x4000};
    int32_t idx[4] = {-1, -1, -1, -1};
    int16_t sx[4], sy[4];
    uint8_t image[64] = {0};
    ASSERT_EQ(0, intbs2extbs(x, y, sw, idx, 4, image, 0xFFFC, 0, sx, sy));
    const uint8_t want[] = {10, 0, 0xFF, 0x03, 0x06, 0x00, 0x01, 0x30, 0xFF, 0xFF};
    EXPECT_EQ(std::vector<uint8_t>(want, want + 10), std::vector<uint8_t>(image, image + 10));
    T1KNOT kn[8] = {};
    int32_t s = 3, l = 3, f = 1, xs = 0, ys = 0, xl = 0, yl = 0;
    calctype1coords(image, kn, &s, &l, &f, &xs, &ys, &xl, &yl, 4, 4, 10);
    const int16_t kinds[4] = {12, 13, 13, -1}, kx[4] = {0, 256, 1, 0}, ky[4] = {0, 0, -255, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(kinds[i], kn[i].k) << i;
        EXPECT_EQ(kx[i], kn[i].xreal) << i;
        EXPECT_EQ(ky[i], kn[i].yreal) << i;
    }
}

// The fifth point is the end of the curve and the closing point in one, as it lies on the start.
// Its knot must become -1 even though a curve, not a line, leads to it.
TEST(T1Image, CurveBackToStartEndsTheContour)
{
    // start, line, curve (two control points) back to the start.
    ZChar c({{{0, 0, 12}, {100, 0, 13}, {100, 100, 14}, {0, 100, 14}}});
    c.z->ZQC.psKenn[4] = 13;
    KnotRun r(c.z);
    const int16_t kinds[5] = {12, 13, 14, 14, -1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(kinds[i], r.kn[i].k) << i;
    EXPECT_EQ(0, r.kn[4].xreal);
    EXPECT_EQ(0, r.kn[4].yreal);
}

// 251 points is the most that gets one-byte marks, 252 the least that gets two. The mark sits on
// the second point, so the points after it would be read out of step if writer and reader
// disagreed on its length.
TEST(T1Image, IndexBytesBy252Points)
{
    for (int32_t n : {251, 252}) {
        std::vector<float> x(n), y(n, 1);
        std::vector<uint16_t> sw(n, 0x4000);
        std::vector<int32_t> idx(n, -1);
        std::vector<int16_t> sx(n), sy(n);
        std::vector<uint8_t> image(9 * n + 8);
        for (int32_t i = 0; i < n; ++i) x[i] = (float)i;
        y[0] = 0;
        sw[0] = 0;
        sw[1] = 0x4048;
        idx[1] = 0xFFFF;
        ASSERT_EQ(0, intbs2extbs(x.data(), y.data(), sw.data(), idx.data(), n, image.data(), 0xFFFC, n > 251,
                                 sx.data(), sy.data()));
        EXPECT_EQ(0x48, image[7]);
        EXPECT_EQ(0xFF, image[8]);
        // With 252 points this is the second index byte, with 251 already the first byte after the
        // mark. The knot's cflag below shows the same width: 0xFFFF or 0xFF.
        EXPECT_EQ(n > 251 ? 0xFF : 0x02, image[9]) << n;
        std::vector<T1KNOT> kn(n + 4);
        int32_t s = 3, l = 3, f = 1, xs = 0, ys = 0, xl = 0, yl = 0;
        calctype1coords(image.data(), kn.data(), &s, &l, &f, &xs, &ys, &xl, &yl, n, 4, image[0] | (image[1] << 8));
        EXPECT_EQ(n > 251 ? 0xFFFF : 0xFF, kn[1].cflag);
        EXPECT_EQ(-1, kn[n - 1].k);
        // x equals the point number, so the last point before the closing one shows that the steps
        // behind the mark added up correctly.
        EXPECT_EQ(n - 2, kn[n - 2].xreal);
    }
}

// Follows a guide line mark through the conversion. intzz2intbs leaves the mark of start point 5
// on the contour's closing point 9; intbs2extbs then changes sw and idx so that it stands on 5,
// and the knot read back there carries it.
TEST(T1Image, GuideLineMarkOnLastContourStart)
{
    ZChar c({rect(0, 0, 100, 100), rect(200, 0, 300, 100)});
    c.rec(8, {5, 2}); // start of the second contour, baseline
    int32_t n = 10;
    std::vector<int16_t> k(n), sx(n), sy(n);
    std::vector<float> x(n), y(n);
    std::vector<uint16_t> sw(n), hl(T1_LINELIST), vl(T1_LINELIST);
    std::vector<int32_t> idx(n);
    intzz2intbs(c.z, k.data(), x.data(), y.data(), sw.data(), idx.data(), 1, hl.data(), vl.data());
    EXPECT_EQ(0x4048, sw[9] & 0x40FF);
    EXPECT_EQ(0xFFFF, idx[9]);
    EXPECT_EQ(-1, idx[5]);
    std::vector<uint8_t> image(9 * n + 8);
    ASSERT_EQ(0, intbs2extbs(x.data(), y.data(), sw.data(), idx.data(), n, image.data(), 0xFFFC, 0, sx.data(),
                             sy.data()));
    EXPECT_EQ(0x48, sw[5] & 0xFF);
    EXPECT_EQ(0xFFFF, idx[5]);
    std::vector<T1KNOT> kn(n + 4);
    int32_t s = 3, l = 3, f = 1, xs = 0, ys = 0, xl = 0, yl = 0;
    calctype1coords(image.data(), kn.data(), &s, &l, &f, &xs, &ys, &xl, &yl, n, 4, image[0] | (image[1] << 8));
    EXPECT_EQ(0xFF, kn[5].cflag);
    EXPECT_EQ(12, kn[5].k);
    EXPECT_EQ(200, kn[5].xreal);
}

// The second bar is tried at three heights against the first one's 0 to 100. Stems sharing at most
// an edge fit in one group; 50 to 150 cuts into 0 to 100 and forces a second. The vertical hints
// are then repeated in it, which makes 2 horizontal and 2 * 2 vertical hints, 6 in all.
TEST(T1Hints, GroupsAndCategories)
{
    struct Case {
        const char *what;
        float y0, y1; // second bar
        int32_t groups, count;
    } cases[] = {
        {"compatible", 300, 400, 1, 4},
        {"touching", 100, 200, 1, 4},
        {"overlapping", 50, 150, 2, 6},
    };
    for (const Case &k : cases) {
        ZChar c({rect(0, 0, 500, 100), rect(600, k.y0, 1000, k.y1)});
        // A record names an edge point and its reference point, with code 4 for horizontal and 5
        // for vertical stems. A bar takes five points with its closing one, so the second bar
        // starts at 5.
        c.rec(4, {1, 0});
        c.rec(4, {6, 5});
        c.rec(5, {3, 0});
        c.rec(5, {8, 5});
        Hints h;
        h.run(c.z, 1);
        EXPECT_EQ(0, h.status) << k.what;
        EXPECT_EQ(k.groups, h.groups) << k.what;
        EXPECT_EQ(k.count, h.count) << k.what;
        EXPECT_EQ(0, h.istart[0]);
        EXPECT_EQ(9, h.iend[h.groups - 1]);
        EXPECT_TRUE(h.has(1, 0, 100, 0)) << k.what;
        EXPECT_TRUE(h.has(2, 0, 500, 0)) << k.what;
        EXPECT_TRUE(h.has(2, 600, 1000, 0)) << k.what;
        int32_t g2 = k.groups == 2 ? 1 : 0;
        EXPECT_TRUE(h.has(1, (int32_t)k.y0, (int32_t)k.y1, g2)) << k.what;
        // Horizontal hints come before the vertical ones of their group.
        for (int32_t i = 1; i < h.count; ++i)
            if (h.group[i] == h.group[i - 1]) {
                EXPECT_LE(h.type[i - 1], h.type[i]);
            }
        if (k.groups == 2) {
            EXPECT_EQ(5, h.istart[1]); // the knot where the second stem is first met
            EXPECT_EQ(5, h.iend[0]);
            EXPECT_TRUE(h.has(2, 0, 500, 1)); // the vertical category repeated
            EXPECT_TRUE(h.has(2, 600, 1000, 1));
        }
    }
}

// The bars carry no stem records, so the hints come from guide lines. Such a ghost is 20 units
// wide and grows inwards from the box edge: ymin -10 gives -10 to 10, ymax 710 gives 690 to 710. A
// bottom edge 10 units below the baseline still counts, one 25 units below does not.
TEST(T1Hints, GhostsAndOvershoots)
{
    struct Case {
        float ymin, ymax;
        int16_t ignore;
        int32_t abs, rel;
        bool present;
    } cases[] = {
        {-10, 500, 0, -10, 10, true},  // overshoot below the baseline
        {-25, 500, 0, -25, -5, false}, // too far below
        {-10, 500, 0, 480, 500, true}, // x-height ghost at ymax
        {-10, 500, 1, -10, 10, false}, // baselines ignored
        {-10, 500, 1, 480, 500, false},
        {0, 710, 0, 690, 710, true},   // cap-height overshoot
    };
    for (const Case &k : cases) {
        ZChar c({rect(0, k.ymin, 500, k.ymax)});
        Hints h;
        h.run(c.z, k.ignore);
        EXPECT_EQ(0, h.status);
        EXPECT_EQ(k.present, h.has(1, k.abs, k.rel)) << k.ymin << " " << k.ymax << " " << k.ignore;
        if (k.ignore) {
            EXPECT_EQ(0, h.count);
        }
    }
}

// A recorded stem from 0 to 500 spans baseline to x-height and is replaced by the 20-unit ghost
// under 500. The second bar is 800 high to keep ymax away from the x-height; without the record
// nothing yields 480 to 500.
TEST(T1Hints, BaselineToXHeightStemIsAGhost)
{
    for (bool withRecord : {false, true}) {
        ZChar c({rect(0, 0, 100, 500), rect(300, 0, 400, 800)});
        if (withRecord) c.rec(4, {1, 0});
        Hints h;
        h.run(c.z, 0);
        EXPECT_FALSE(h.has(1, 0, 500));
        EXPECT_EQ(withRecord, h.has(1, 480, 500));
    }
}

// The second bar's start must be measured from the point really before it, (350, 250), and not
// from the first bar's start. The step to (200, 0) is (-150, -250); added to any other point it
// would displace the whole second bar.
TEST(T1Image, StartAfterAClosingPointOffItsStart)
{
    // A bar whose last point lies away from its start (a contour of one
    // point joined to it, as in the one-to-one ZQ copy), then a second bar.
    ZChar c({rect(0, 0, 100, 100), rect(200, 0, 300, 100), {{0, 0, 13}}});
    ZZ_OUTLINE &o = c.z->ZQC;
    // Moves the second bar up by one index. Running down from 10 copies each point before it is
    // overwritten, and the third contour is there so that index 10 exists.
    for (int i = 10; i > 5; --i) o.psKenn[i] = o.psKenn[i - 1], o.pX[i] = o.pX[i - 1], o.pY[i] = o.pY[i - 1];
    o.psKenn[5] = 13, o.pX[5] = 350, o.pY[5] = 250;
    o.ulNumOfPoints = 11;
    KnotRun r(c.z);
    EXPECT_EQ(-1, r.kn[5].k);
    EXPECT_EQ(12, r.kn[6].k);
    for (int i = 6; i < 11; ++i) {
        EXPECT_EQ(o.pX[i], r.kn[i].xreal) << i;
        EXPECT_EQ(o.pY[i], r.kn[i].yreal) << i;
    }
}

TEST(T1Hints, LonePointContourKeepsTheStems)
{
    // Two overlapping bars (two groups) with a contour of one point put in
    // front, between or behind them, as a start (the Bezier outline's label)
    // or as a line point (the one-to-one ZQ copy's): the hints are those of
    // the bars alone, the groups start at the same points.
    auto bars = [](ZChar &c, int32_t lone) {
        // Maps a point number of the plain bars to the one after the insertion: with the lone
        // point at 5, 3 stays 3 and 5 becomes 6. A lone of -1 changes nothing.
        auto at = [&](uint16_t i) { return (uint16_t)(lone >= 0 && i >= lone ? i + 1 : i); };
        c.rec(4, {at(1), at(0)});
        c.rec(4, {at(6), at(5)});
        c.rec(5, {at(3), at(0)});
        c.rec(5, {at(8), at(5)});
    };
    const std::vector<std::vector<P>> cs = {rect(0, 0, 500, 100), rect(600, 50, 1000, 150)};
    ZChar ref(cs);
    bars(ref, -1);
    Hints want;
    want.run(ref.z, 0);
    ASSERT_EQ(2, want.groups);
    ASSERT_GT(want.count, 4);
    for (int32_t lone : {0, 5, 10})
        for (int16_t label : {12, 13}) {
            std::vector<std::vector<P>> more = cs;
            more.push_back({{0, 0, 13}}); // room for one more point
            ZChar c(more);
            ZZ_OUTLINE &o = c.z->ZQC;
            for (int32_t i = 10; i > lone; --i)
                o.psKenn[i] = o.psKenn[i - 1], o.pX[i] = o.pX[i - 1], o.pY[i] = o.pY[i - 1];
            // (550, 75) lies in the gap between the bars, at a height that both horizontal stems
            // cover: outside either bar, yet within both stems' ranges.
            o.psKenn[lone] = label, o.pX[lone] = 550, o.pY[lone] = 75;
            // With the lone point in front, the first bar's start has moved to 1 and must keep a
            // start label of its own.
            if (lone == 0) o.psKenn[1] = 12;
            o.ulNumOfPoints = 11;
            bars(c, lone);
            Hints h;
            h.run(c.z, 0);
            std::string what = "lone point " + std::to_string(lone) + " label " + std::to_string(label);
            EXPECT_EQ(0, h.status) << what;
            ASSERT_EQ(want.count, h.count) << what;
            for (int32_t i = 0; i < h.count; ++i)
                EXPECT_TRUE(h.has(want.type[i], want.abs[i], want.rel[i], want.group[i])) << what << " hint " << i;
            ASSERT_EQ(want.groups, h.groups) << what;
            EXPECT_EQ(0, h.istart[0]) << what;
            // The border moves with its point: a second group starting at 5 starts at 6 when the
            // lone point is at 0 or 5, and stays at 5 when it is at 10.
            EXPECT_EQ(want.istart[1] + (want.istart[1] >= lone ? 1 : 0), h.istart[1]) << what;
            EXPECT_EQ(h.istart[1], h.iend[0]) << what;
            EXPECT_EQ(10, h.iend[1]) << what;
        }
}

// Points 0 and 1 share x = 0, so the vertical stem between them has no width and is dropped;
// ignoring baselines keeps other hints out of the count. The second character, cut down to a
// single point, must give an empty list and status 0 even with guide lines on.
TEST(T1Hints, ZeroWidthVerticalStemAndTinyGlyph)
{
    ZChar c({{{0, 0, 13}, {0, 100, 13}, {100, 50, 13}}});
    c.rec(5, {1, 0}); // equal x
    Hints h;
    h.run(c.z, 1);
    EXPECT_EQ(0, h.count);
    ZChar t({{{0, 0, 13}}});
    t.z->ZQC.ulNumOfPoints = 1;
    Hints h1;
    h1.run(t.z, 0);
    EXPECT_EQ(0, h1.count);
    EXPECT_EQ(0, h1.status);
}

// Between the leading 1 and the final 0, the expected words are steps along y, the last stem being
// taken backwards from its far edge. For three bars: 0, +100 = 100, +200 = 300, +100 = 400, +300 =
// 700, -100 = 600, which is the bar 600 to 700.
TEST(T1Counter, Bars)
{
    struct Case {
        const char *what;
        std::vector<std::vector<P>> cs;
        // Empty when no band is found. A bar overlapping the others by just 5 units in x (495 to
        // 500) is left out, as is one 20 units wide, the width of a ghost. Two bars are enough for
        // a band, as the second case shows, so in the last case it is the points between them that
        // prevent it.
        std::vector<int16_t> counter;
    } cases[] = {
        {"three bars", {rect(0, 0, 500, 100), rect(0, 300, 500, 400), rect(0, 600, 500, 700)},
         {1, 0, 100, 200, 100, 300, -100, 0}},
        {"overlap of 5", {rect(0, 0, 500, 100), rect(495, 300, 1000, 400), rect(495, 600, 1000, 700)},
         {1, 300, 100, 300, -100, 0}},
        {"ghost bar", {rect(0, 0, 500, 100), rect(0, 300, 500, 320), rect(0, 600, 500, 700)},
         {1, 0, 100, 600, -100, 0}},
        {"point in the band", {rect(0, 0, 500, 100), {{240, 200, 13}, {260, 200, 13}, {250, 210, 13}},
                               rect(0, 300, 500, 400)},
         {}},
    };
    for (const Case &k : cases) {
        ZChar c(k.cs);
        uint16_t base = 0;
        for (auto &ct : k.cs) {
            // base steps over the closing point too: contours start at 0, 5, 10 for three bars and
            // at 0, 5, 9 with the triangle between two bars, which gets no stem record.
            if (ct.size() == 4) c.rec(4, {(uint16_t)(base + 1), base});
            base = (uint16_t)(base + ct.size() + 1);
        }
        KnotRun r(c.z);
        std::vector<int16_t> before = r.stemh, counter(T1_COUNTERWORDS, 0);
        int32_t l = -1;
        EXPECT_EQ(0, WhiteStems(r.kn.data(), (int32_t)c.z->ZQC.ulNumOfPoints, r.stemh.data(), r.stemv.data(),
                                counter.data(), &l));
        EXPECT_EQ(before, r.stemh) << k.what;
        // l is the number of words written; cutting the list to it makes the comparison catch
        // missing and surplus words alike.
        counter.resize((size_t)l);
        EXPECT_EQ(k.counter, counter) << k.what;
    }
}

namespace {

// A real glyph at body 15000 in the outline store's array form.
struct BeGlyph {
    std::vector<float> head;
    StemGlyph g;
    int32_t lk = 0;
    // Returns false when the glyph cannot be read or has fewer than four points, which also keeps
    // the minimum and maximum searches off empty arrays. Coordinates times 15 bring 1000 units to
    // the body of 15000. In head, 7 is the point count and 12 to 15 are the box.
    bool load(const CffSource &src, uint32_t gid)
    {
        if (!src.glyph(gid, &g) || g.n() < 4) return false;
        for (auto &v : g.x) v *= 15;
        for (auto &v : g.y) v *= 15;
        head.assign(20, 0);
        head[7] = (float)g.n();
        float xmin = *std::min_element(g.x.begin(), g.x.end()), xmax = *std::max_element(g.x.begin(), g.x.end());
        head[12] = xmin;
        head[13] = xmax;
        head[14] = *std::min_element(g.y.begin(), g.y.end());
        head[15] = *std::max_element(g.y.begin(), g.y.end());
        head[8] = head[10] = xmax + 500;
        lk = (int32_t)g.kh.size();
        return true;
    }
};

// Heights are in the units of the body, 662 becoming 9930, like the scaled coordinates. flags of 3
// asks for stems; AutohintFlagIgnoreBaselines alone asks for none.
AutohintParams params(int32_t flags)
{
    AutohintParams p = {};
    p.flags = flags;
    p.stemtol = 3;
    p.stemlen = 500;
    p.bodysize = 15000;
    p.fogl[AutohintKeyCapHeight] = 662 * 15;
    p.fogl[AutohintKeyXHeight] = 450 * 15;
    p.fogl[AutohintKeyDescender] = -217 * 15;
    return p;
}

} // namespace

// Checks bounds and consistency over many glyphs instead of fixed values. Input is in units of a
// 15000 body while hints come back in 1000ths, hence the division of the box by 15.
TEST(Autohint, FreeSerifGlyphs)
{
    CffSource src(fontPath("FreeSerif.otf"));
    ASSERT_GT(src.numGlyphs(), 100u);
    Autohint_T1_Hints *ah = autohint_alloc_t1_hints();
    ASSERT_TRUE(ah);
    int32_t hinted = 0;
    for (uint32_t gid = 1; gid < 120; ++gid) {
        BeGlyph b;
        if (!b.load(src, gid)) continue;
        AutohintParams p = params(3);
        float body = 15000;
        int32_t st = autohint(b.head.data(), b.g.kh.data(), &b.lk, b.g.k.data(), b.g.x.data(), b.g.y.data(), &body,
                              &p, ah);
        ASSERT_EQ(0, st) << gid;
        if (ah->hint_count == 0) continue;
        ++hinted;
        ASSERT_GE(ah->hint_group_count, 1);
        EXPECT_EQ(0, ah->istart[0]);
        EXPECT_EQ(b.g.n() - 1, ah->iend[ah->hint_group_count - 1]);
        float w = (b.head[13] - b.head[12]) / 15, ymin = b.head[14] / 15, ymax = b.head[15] / 15;
        for (int32_t i = 0; i < ah->hint_count; ++i) {
            EXPECT_LE(ah->hintabs[i], ah->hintrel[i]);
            EXPECT_LT(ah->hintgroup[i], ah->hint_group_count);
            // Vertical hints are counted from the left edge of the box, so they run from 0 to its
            // width with one unit to spare. Horizontal ones keep their height above the baseline;
            // their margin of 21 is one more than a ghost's width.
            if (ah->hinttype[i] == 2) {
                EXPECT_GE(ah->hintabs[i], -1) << gid;
                EXPECT_LE(ah->hintrel[i], w + 1) << gid;
            } else {
                EXPECT_GE(ah->hintabs[i], ymin - 21) << gid;
                EXPECT_LE(ah->hintrel[i], ymax + 21) << gid;
            }
            // Hints of one group and type do not overlap.
            for (int32_t j = 0; j < i; ++j)
                if (ah->hintgroup[j] == ah->hintgroup[i] && ah->hinttype[j] == ah->hinttype[i]) {
                    EXPECT_TRUE(ah->hintrel[j] <= ah->hintabs[i] || ah->hintrel[i] <= ah->hintabs[j]) << gid;
                }
        }
        // No stems asked for and no guide lines: no hints.
        BeGlyph b2;
        // Loaded again, so nothing the first call did to the arrays matters. The result block ah
        // is the same one, so its count must go back to 0.
        ASSERT_TRUE(b2.load(src, gid));
        AutohintParams p0 = params(AutohintFlagIgnoreBaselines);
        ASSERT_EQ(0, autohint(b2.head.data(), b2.g.kh.data(), &b2.lk, b2.g.k.data(), b2.g.x.data(), b2.g.y.data(),
                              &body, &p0, ah));
        EXPECT_EQ(0, ah->hint_count);
    }
    EXPECT_GT(hinted, 50);
    autohint_free_t1_hints(&ah);
    EXPECT_EQ(nullptr, ah);
    // The call before has set ah to null; freeing once more must do no harm.
    autohint_free_t1_hints(&ah);
}

// Hints each glyph as drawn and with its points reversed. The order in which hints are listed may
// differ and groups are not compared, but edges and types must agree.
TEST(Autohint, ReversedOuterContourGivesTheSameHints)
{
    CffSource src(fontPath("FreeSerif.otf"));
    Autohint_T1_Hints *a = autohint_alloc_t1_hints(), *b = autohint_alloc_t1_hints();
    int32_t compared = 0;
    for (uint32_t gid = 30; gid < 60; ++gid) {
        BeGlyph g1, g2;
        if (!g1.load(src, gid) || !g2.load(src, gid)) continue;
        // The header length is split over two words, high * 2048 + low, and counts 2 words plus 6
        // per contour: 8 gives (8 - 2) / 6 = 1, 14 gives 2.
        if ((g1.g.kh[0] * 2048 + g1.g.kh[1] - 2) / 6 != 1) continue; // one contour
        integer a1 = 1, e1 = g2.g.n();
        umdre_(&a1, &e1, g2.g.k.data(), g2.g.x.data(), g2.g.y.data());
        integer tot = g2.g.n(), lk = g2.lk, ista = 0;
        fkhzq_(g2.g.k.data(), g2.g.x.data(), g2.g.y.data(), &tot, g2.g.kh.data(), &lk, &ista);
        AutohintParams p = params(1);
        float body = 15000;
        ASSERT_EQ(0, autohint(g1.head.data(), g1.g.kh.data(), &g1.lk, g1.g.k.data(), g1.g.x.data(), g1.g.y.data(),
                              &body, &p, a));
        ASSERT_EQ(0, autohint(g2.head.data(), g2.g.kh.data(), &g2.lk, g2.g.k.data(), g2.g.x.data(), g2.g.y.data(),
                              &body, &p, b));
        ASSERT_EQ(a->hint_count, b->hint_count) << gid;
        std::vector<std::pair<int32_t, int32_t>> ha, hb;
        for (int32_t i = 0; i < a->hint_count; ++i) {
            // Type is 1 or 2, so abs * 4 + type holds both in one key: abs 100 gives 401 or 402.
            // Sorting the pairs then removes the order of listing.
            ha.push_back({a->hintabs[i] * 4 + a->hinttype[i], a->hintrel[i]});
            hb.push_back({b->hintabs[i] * 4 + b->hinttype[i], b->hintrel[i]});
        }
        std::sort(ha.begin(), ha.end());
        std::sort(hb.begin(), hb.end());
        EXPECT_EQ(ha, hb) << gid;
        ++compared;
    }
    EXPECT_GT(compared, 3);
    autohint_free_t1_hints(&a);
    autohint_free_t1_hints(&b);
}

TEST(Autohintqq, DejaVuSansGlyphs)
{
    std::vector<FontGlyph> gs = dejaVuSimpleGlyphs();
    ASSERT_GT(gs.size(), 1000u);
    int32_t withRecords = 0;
    for (size_t gi = 0; gi < 300; ++gi) {
        AutohintQQInput q;
        if (!q.load(gs[gi])) continue;
        int32_t n = (int32_t)q.k.size();
        AutohintParams p = params(3);
        // This font has 2048 units to the em: 1493 * 15000 / 2048 is 10935 in integers, small
        // enough for the int16_t it is compared as.
        p.fogl[AutohintKeyCapHeight] = 1493 * 15000 / 2048;
        float body = 15000;
        ZZ_TABLES *t = nullptr;
        ZZ_FORMAT *z = nullptr;
        ASSERT_EQ(0, autohintqq(q.head.data(), q.kh.data(), &q.lk, q.k.data(), q.x.data(), q.y.data(), &body, &p, &t,
                                &z))
            << gi;
        ASSERT_TRUE(t && z);
        EXPECT_EQ((uint32_t)n, z->ZQC.ulNumOfPoints);
        EXPECT_EQ(4, t->ZZFogl.sNumOfValues);
        EXPECT_EQ(0, t->ZZFort.sNumOfValues);
        EXPECT_EQ((int16_t)(1493 * 15000 / 2048), t->ZZFogl.asVal[0]);
        for (int32_t i = 0; i < n; ++i) EXPECT_NE(15, z->ZQC.psKenn[i]);
        if (IsHinted(z)) ++withRecords;
        for (int code : {4, 5, 9, 10}) {
            // Lists are stored at code minus one, in records of three words whose first two are
            // point numbers. Codes 9 and 10 are checked just for valid numbers, 4 and 5 also for
            // anchors and distinct edges.
            const ZZ_INSTRUCT &s = z->pINSTR[code - 1];
            for (uint16_t r = 0; r < s.usNumOfInstr; ++r) {
                const uint16_t *w = s.ausInstr + 3 * r;
                EXPECT_LT(w[0], n);
                EXPECT_LT(w[1], n);
                if (code > 5) continue;
                // Each straight stem's reference point is anchored.
                const ZZ_INSTRUCT &a = z->pINSTR[code == 4 ? 0 : 1];
                bool found = false;
                for (uint16_t j = 0; j < a.usNumOfInstr; ++j) found = found || a.ausInstr[j] == w[1];
                EXPECT_TRUE(found) << gi;
                // A horizontal stem's edges differ in y, a vertical one's in x.
                const float *c = code == 4 ? z->ZQC.pY : z->ZQC.pX;
                EXPECT_NE(c[w[0]], c[w[1]]) << gi;
            }
        }
        // The caller owns both results: the contents are released first, then the blocks
        // themselves with free.
        FreeTABLES(t);
        free(t);
        FreeFORMAT(z);
        free(z);
    }
    EXPECT_GT(withRecords, 150);
    // Baselines ignored: no guide lines; null result pointers: nothing handed over.
    AutohintQQInput q;
    ASSERT_TRUE(q.load(gs[36]));
    AutohintParams p = params(3 | AutohintFlagIgnoreBaselines);
    float body = 15000;
    ZZ_TABLES *t = nullptr;
    ASSERT_EQ(0, autohintqq(q.head.data(), q.kh.data(), &q.lk, q.k.data(), q.x.data(), q.y.data(), &body, &p, &t,
                            nullptr));
    ASSERT_TRUE(t);
    EXPECT_EQ(0, t->ZZFogl.sNumOfValues);
    FreeTABLES(t);
    free(t);
    AutohintQQInput q2;
    ASSERT_TRUE(q2.load(gs[36]));
    EXPECT_EQ(0, autohintqq(q2.head.data(), q2.kh.data(), &q2.lk, q2.k.data(), q2.x.data(), q2.y.data(), &body, &p,
                            nullptr, nullptr));
}


// Hints each glyph without and with the lone moveto and demands equal lists, groups and order
// included. Looking for one known stem per direction keeps two empty or equally wrong lists from
// passing.
TEST(Autohint, FreeSerifContourOfOnePoint)
{
    // Lcaron and tcaron draw a moveto of their own between the caron and the
    // body (the CFF reader of the tests leaves it out; it is put back here).
    struct Case {
        uint32_t gid;
        float x, y;
        int32_t hlo, hhi, vlo, vhi; // the body's stems
    } cases[] = {{254, 505, 644, 0, 39, 87, 189}, {294, 391, 642, 418, 450, 57, 141}};
    CffSource src(fontPath("FreeSerif.otf"));
    for (const Case &k : cases) {
        BeGlyph plain, lone;
        ASSERT_TRUE(plain.load(src, k.gid) && lone.load(src, k.gid));
        // Behind the first contour (the caron).
        size_t at = 1;
        while (at < lone.g.k.size() && lone.g.k[at] != 12) ++at;
        ASSERT_LT(at, lone.g.k.size());
        lone.g.k.insert(lone.g.k.begin() + (long)at, 12);
        lone.g.x.insert(lone.g.x.begin() + (long)at, k.x * 15);
        lone.g.y.insert(lone.g.y.begin() + (long)at, k.y * 15);
        lone.head[7] += 1;
        // Header, header length and the point count in head describe the arrays, so they are
        // updated after the insertion and before autohint reads them.
        ASSERT_TRUE(stemHeader(&lone.g));
        lone.lk = (int32_t)lone.g.kh.size();
        std::vector<std::vector<int32_t>> got[2];
        for (int w = 0; w < 2; ++w) {
            BeGlyph &b = w ? lone : plain;
            Autohint_T1_Hints *ah = autohint_alloc_t1_hints();
            AutohintParams p = params(3);
            float body = 15000;
            ASSERT_EQ(0, autohint(b.head.data(), b.g.kh.data(), &b.lk, b.g.k.data(), b.g.x.data(), b.g.y.data(), &body,
                                  &p, ah));
            for (int32_t i = 0; i < ah->hint_count; ++i)
                got[w].push_back({ah->hintgroup[i], ah->hinttype[i], ah->hintabs[i], ah->hintrel[i]});
            // With the lone point the last group ends one point later, so iend is checked here and
            // kept out of the compared lists.
            EXPECT_EQ(b.g.n() - 1, ah->iend[ah->hint_group_count - 1]);
            autohint_free_t1_hints(&ah);
        }
        EXPECT_EQ(got[0], got[1]) << k.gid;
        for (int t = 1; t <= 2; ++t) {
            std::vector<int32_t> stem = {0, t, t == 1 ? k.hlo : k.vlo, t == 1 ? k.hhi : k.vhi};
            EXPECT_NE(got[1].end(), std::find(got[1].begin(), got[1].end(), stem)) << k.gid << " type " << t;
        }
    }
}

} // namespace test_t1hints
} // namespace
