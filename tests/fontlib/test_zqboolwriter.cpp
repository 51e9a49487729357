// The result writer's rules near intersection points, one by one: which
// operand points of a piece are kept, dropped or relabelled and where extra
// curve points go, on small constructed outlines written without the
// collinear point removal; then touching and coincident configurations
// through the ordered combination.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kont.h"
#include "zqoutline.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_zqboolwriter {

using namespace kont;

namespace {

struct Raw {
    integer ista = 0;
    Outline o;
};

// Loads a and b as the two operands and writes a op b, ordered and tidied
// as the two-operand mode does, or else unordered (no ordering, orientation
// or collinear point removal after the writer).
Raw run(const Outline &a, const Outline &b, integer op, bool ordered)
{
    kont_reset();
    zqkern_reset();
    Raw r;
    std::vector<shortint> k(KONT_MAXPT + 1);
    std::vector<real> x(KONT_MAXPT + 1), y(KONT_MAXPT + 1), c0(KONT_MAXPT + 1),
        s0(KONT_MAXPT + 1), ds(KONT_MAXPT + 1);
    real head[17] = {};
    integer m = 2, f;
    for (integer ib = 1; ib <= 2; ++ib) {
        const Outline &o = ib == 1 ? a : b;
        std::copy(o.k.begin(), o.k.end(), k.begin());
        std::copy(o.x.begin(), o.x.end(), x.begin());
        std::copy(o.y.begin(), o.y.end(), y.begin());
        head[7] = (real)o.n();
        f = ib;
        lghl_(&m, &f, &op, k.data(), x.data(), y.data(), c0.data(), s0.data(), ds.data(), head,
              &r.ista);
        if (r.ista) return r;
    }
    integer n = 0;
    if (ordered) {
        f = 3;
        lghl_(&m, &f, &op, k.data(), x.data(), y.data(), c0.data(), s0.data(), ds.data(), head,
              &r.ista);
        n = r.ista ? 0 : (integer)head[7];
    } else {
        integer raw = 0, lim = KONT_MAXPT;
        real h[6] = {};
        hlorg_(&raw, &lim, &n, h, k.data(), x.data(), y.data(), &r.ista);
    }
    for (integer i = 0; i < n; ++i) r.o.add(k[i], x[i], y[i]);
    return r;
}

Raw rawcombine(const Outline &a, const Outline &b, integer op) { return run(a, b, op, false); }
Raw ordered(const Outline &a, const Outline &b, integer op) { return run(a, b, op, true); }

std::string str(const Outline &o)
{
    std::string s;
    char b[64];
    for (int i = 0; i < o.n(); ++i) {
        std::snprintf(b, sizeof b, "%s%d(%g,%g)", i ? " " : "", o.k[i], o.x[i], o.y[i]);
        s += b;
    }
    return s;
}

struct Pt {
    shortint k;
    real x, y;
};

// The square (0,0)-(1000,1000), counter-clockwise, with extra points on its
// bottom edge (after (0,0)) and on its left edge (after (0,1000)).
Outline edgesquare(const std::vector<Pt> &bottom, const std::vector<Pt> &left)
{
    Outline o;
    o.add(12, 0, 0);
    for (auto &p : bottom) o.add(p.k, p.x, p.y);
    o.add(13, 1000, 0);
    o.add(13, 1000, 1000);
    o.add(13, 0, 1000);
    for (auto &p : left) o.add(p.k, p.x, p.y);
    o.add(13, 0, 0);
    return o;
}

Outline rect(real x0, real y0, real x1, real y1)
{
    Outline o;
    o.add(12, x0, y0);
    o.add(13, x1, y0);
    o.add(13, x1, y1);
    o.add(13, x0, y1);
    o.add(13, x0, y0);
    return o;
}

}  // namespace

// The union of the square with the rectangle (-500,-500)-(300,500) is walked
// from (300,0) over the rectangle to (0,500), then up the square's left edge
// (the start side of that piece, first point A1 above (0,500)) and around to
// the bottom edge back to (300,0) (its end side, last point Z1 right of
// (300,0)).
TEST(ZqBoolWriter, StraightPieceStartSide)
{
    const std::string head = "12(300,0) 13(300,-500) 13(-500,-500) 13(-500,500) 13(0,500) ";
    const std::string tail = " 13(1000,1000) 13(1000,0) 13(300,0)";
    struct {
        const char *what;
        std::vector<Pt> left;  // down the left edge
        const char *out;       // between (0,500) and (1000,1000)
    } cases[] = {
        {"corner 5 units away kept", {{13, 0, 505}}, "13(0,505) 13(0,1000)"},
        {"corner 200 units away kept, no extra point", {{13, 0, 700}}, "13(0,700) 13(0,1000)"},
        {"far tangent point before a corner promoted", {{15, 0, 650}}, "13(0,650) 13(0,1000)"},
        {"far tangent point before a curve point kept", {{14, 0, 800}, {15, 0, 650}},
         "15(0,650) 14(0,800) 13(0,1000)"},
        {"far curve point gets an extra point half-way", {{14, 0, 650}},
         "14(0,575) 14(0,650) 13(0,1000)"},
        {"tangent point at 30 before a corner promoted", {{15, 0, 530}}, "13(0,530) 13(0,1000)"},
        {"tangent point at 30 before a curve point kept", {{14, 0, 800}, {15, 0, 530}},
         "15(0,530) 14(0,800) 13(0,1000)"},
        {"curve point at 30 kept", {{14, 0, 530}}, "14(0,530) 13(0,1000)"},
        {"tangent point at 20 before a corner promoted", {{15, 0, 520}}, "13(0,520) 13(0,1000)"},
        {"tangent point at 20 before a far curve point dropped, extra point",
         {{14, 0, 800}, {15, 0, 520}}, "14(0,660) 14(0,800) 13(0,1000)"},
        {"curve point at 20 dropped, near next point", {{14, 0, 580}, {14, 0, 520}},
         "14(0,580) 13(0,1000)"},
        {"curve point at 20 dropped, extra point half-way to the far next",
         {{14, 0, 520}}, "14(0,760) 13(0,1000)"},
    };
    for (auto &c : cases) {
        Raw r = rawcombine(edgesquare({}, c.left), rect(-500, -500, 300, 500), 3);
        ASSERT_EQ(r.ista, 0) << c.what;
        EXPECT_EQ(str(r.o), head + c.out + tail) << c.what;
    }
}

TEST(ZqBoolWriter, StraightPieceEndSide)
{
    const std::string head =
        "12(300,0) 13(300,-500) 13(-500,-500) 13(-500,500) 13(0,500) 13(0,1000) 13(1000,1000) ";
    struct {
        const char *what;
        std::vector<Pt> bottom;  // along the bottom edge
        const char *out;         // after (1000,1000) up to the closing point
    } cases[] = {
        {"corner 5 units away kept", {{13, 305, 0}}, "13(1000,0) 13(305,0) 13(300,0)"},
        {"far tangent point after a corner promoted", {{15, 450, 0}},
         "13(1000,0) 13(450,0) 13(300,0)"},
        {"far curve point gets an extra point half-way", {{14, 450, 0}},
         "13(1000,0) 14(450,0) 14(375,0) 13(300,0)"},
        {"tangent point at 30 after a corner promoted", {{15, 330, 0}},
         "13(1000,0) 13(330,0) 13(300,0)"},
        {"tangent point at 30 after a curve point kept", {{15, 330, 0}, {14, 600, 0}},
         "13(1000,0) 14(600,0) 15(330,0) 13(300,0)"},
        {"curve point at 30 kept", {{14, 330, 0}}, "13(1000,0) 14(330,0) 13(300,0)"},
        {"tangent point at 20 after a corner promoted", {{15, 320, 0}},
         "13(1000,0) 13(320,0) 13(300,0)"},
        {"curve point at 20 dropped, near previous point", {{14, 320, 0}, {14, 380, 0}},
         "13(1000,0) 14(380,0) 13(300,0)"},
        {"curve point at 20 dropped, extra point half-way to the far previous",
         {{14, 320, 0}}, "13(1000,0) 14(660,0) 13(300,0)"},
    };
    for (auto &c : cases) {
        Raw r = rawcombine(edgesquare(c.bottom, {}), rect(-500, -500, 300, 500), 3);
        ASSERT_EQ(r.ista, 0) << c.what;
        EXPECT_EQ(str(r.o), head + c.out) << c.what;
    }
}

// The square cut by a thin rectangle across its right edge: the piece of
// the intersection on the square passes one or two points of that edge.
TEST(ZqBoolWriter, ShortStraightPieces)
{
    struct {
        const char *what;
        std::vector<Pt> right;  // up the right edge
        real y0, y1;            // the rectangle's crossings
        const char *out;
    } cases[] = {
        {"one point near the end becomes a corner", {{14, 1000, 500}}, 480, 540, "13(1000,500)"},
        {"one point near the start becomes a corner", {{14, 1000, 500}}, 460, 520,
         "13(1000,500)"},
        {"one point near both ends becomes a corner", {{14, 1000, 500}}, 480, 520,
         "13(1000,500)"},
        {"one point away from both ends keeps its label", {{14, 1000, 500}}, 460, 540,
         "14(1000,500)"},
        {"one corner is kept", {{13, 1000, 500}}, 480, 540, "13(1000,500)"},
        {"two points near the ends become corners", {{14, 1000, 500}, {14, 1000, 520}}, 480,
         540, "13(1000,520) 13(1000,500)"},
        {"two points, the second a corner: the general rules drop the first",
         {{13, 1000, 500}, {14, 1000, 520}}, 480, 540, "13(1000,500)"},
        {"two tangent points promoted by the general rules", {{15, 1000, 500}, {15, 1000, 520}},
         480, 540, "13(1000,520) 13(1000,500)"},
    };
    for (auto &c : cases) {
        Outline a;
        a.add(12, 0, 0);
        a.add(13, 1000, 0);
        for (auto &p : c.right) a.add(p.k, p.x, p.y);
        a.add(13, 1000, 1000);
        a.add(13, 0, 1000);
        a.add(13, 0, 0);
        Raw r = rawcombine(a, rect(900, c.y0, 2000, c.y1), 0);
        ASSERT_EQ(r.ista, 0) << c.what;
        // walked down the right edge from the upper crossing
        char e[160];
        std::snprintf(e, sizeof e, "12(1000,%g) 13(900,%g) 13(900,%g) 13(1000,%g) %s 13(1000,%g)",
                      c.y0, c.y0, c.y1, c.y1, c.out, c.y0);
        EXPECT_EQ(str(r.o), e) << c.what;
    }
}
namespace {

// Circle of eight curve points (start 12, closing 14); it is cut into
// sixteen arcs with junctions (no label) half-way between the points.
Outline circle(real cx, real cy, real rr)
{
    Outline c;
    for (int i = 0; i <= 8; ++i) {
        double t = 2 * M_PI * (i % 8) / 8;
        c.add(i == 0 ? 12 : 14, (real)(cx + rr * std::cos(t)), (real)(cy + rr * std::sin(t)));
    }
    return c;
}

Outline poly(std::initializer_list<std::pair<real, real>> v)
{
    Outline o;
    for (auto &p : v) o.add(o.n() ? 13 : 12, p.first, p.second);
    o.add(13, v.begin()->first, v.begin()->second);
    return o;
}

}  // namespace


// The circle united with the half-plane right of x = cos(a): walked from the
// lower crossing backwards over the circle's lower half, around to the upper
// crossing.  The points passed first and last are the curve points at -45 and
// 45 degrees, or the unlabelled arc junctions at -67.5 and 67.5 degrees.
TEST(ZqBoolWriter, ArcPieceRules)
{
    const std::string mid = "14(0,-1000) 14(-707,-707) 14(-1000,0) 14(-707,707) 14(0,1000)";
    struct {
        const char *what;
        double deg;  // crossing angle
        const char *start, *end;
    } cases[] = {
        {"curve point 20 units on: dropped, extra point 50 beyond it", 45 - 20 / 17.4533,
         "12(721,693) 13(721,1500) 13(2000,1500) 13(2000,-1500) 13(721,-1500) 13(721,-693) "
         "14(671,-742)",
         "14(671,742) 13(721,693)"},
        {"curve point 30 units on: kept", 45 - 30 / 17.4533,
         "12(728,686) 13(728,1500) 13(2000,1500) 13(2000,-1500) 13(728,-1500) 13(728,-686) "
         "14(707,-707)",
         "14(707,707) 13(728,686)"},
        {"curve point 150 units on: kept, extra point 50 from the crossing", 45 - 150 / 17.4533,
         "12(805,593) 13(805,1500) 13(2000,1500) 13(2000,-1500) 13(805,-1500) 13(805,-593) "
         "14(774,-633) 14(707,-707)",
         "14(707,707) 14(774,633) 13(805,593)"},
        {"junction 20 units on: dropped, extra point 50 beyond it", 67.5 - 20 / 17.4533,
         "12(401,916) 13(401,1500) 13(2000,1500) 13(2000,-1500) 13(401,-1500) 13(401,-916) "
         "14(336,-942)",
         "14(336,942) 13(401,916)"},
        {"junction 30 units on: written as a curve point", 67.5 - 30 / 17.4533,
         "12(410,912) 13(410,1500) 13(2000,1500) 13(2000,-1500) 13(410,-1500) 13(410,-912) "
         "14(383,-924)",
         "14(383,924) 13(410,912)"},
        {"curve point 373 units on: extra point 50 from the crossing", 67.5 + 20 / 17.4533,
         "12(364,931) 13(364,1500) 13(2000,1500) 13(2000,-1500) 13(364,-1500) 13(364,-931) "
         "14(317,-948)",
         "14(317,948) 13(364,931)"},
    };
    for (auto &c : cases) {
        real X = (real)(1000 * std::cos(c.deg * M_PI / 180));
        Raw r = rawcombine(circle(0, 0, 1000), rect(X, -1500, 2000, 1500), 3);
        ASSERT_EQ(r.ista, 0) << c.what;
        EXPECT_EQ(str(r.o), std::string(c.start) + " " + mid + " " + c.end) << c.what;
    }
}

TEST(ZqBoolWriter, WholeContourKeepsItsClosingLabel)
{
    Raw r = rawcombine(circle(0, 0, 1000), rect(-2000, -2000, -1500, -1500), 3);
    ASSERT_EQ(r.ista, 0);
    EXPECT_EQ(str(r.o),
              "12(1000,0) 14(707,707) 14(0,1000) 14(-707,707) 14(-1000,0) 14(-707,-707) "
              "14(0,-1000) 14(707,-707) 14(1000,0) "
              "12(-2000,-2000) 13(-1500,-2000) 13(-1500,-1500) 13(-2000,-1500) 13(-2000,-2000)");
}

// Touching contours, shared edges and intersections that coincide with
// vertices, through the ordered combination: which pieces survive.
TEST(ZqBoolWriter, TouchingAndCoincident)
{
    const Outline A = rect(0, 0, 100, 100);
    const char *sq = "12(0,0) 13(100,0) 13(100,100) 13(0,100) 13(0,0)";
    struct {
        const char *what;
        Outline b;
        const char *out[4];  // intersection, A - B, B - A, union
    } cases[] = {
        {"a whole edge shared",
         rect(100, 0, 200, 100),
         {"", sq, "12(100,0) 13(200,0) 13(200,100) 13(100,100) 13(100,0)",
          "12(200,0) 13(200,100) 13(0,100) 13(0,0) 13(200,0)"}},
        {"part of an edge shared",
         rect(100, 50, 200, 150),
         {"", sq, "12(100,50) 13(200,50) 13(200,150) 13(100,150) 13(100,50)",
          "12(100,50) 13(200,50) 13(200,150) 13(100,150) 13(100,100) 13(0,100) 13(0,0) "
          "13(100,0) 13(100,50)"}},
        {"corners touching",
         rect(100, 100, 200, 200),
         {"", sq, "12(100,100) 13(200,100) 13(200,200) 13(100,200) 13(100,100)",
          "12(100,100) 13(200,100) 13(200,200) 13(100,200) 13(100,100) 13(0,100) 13(0,0) "
          "13(100,0) 13(100,100)"}},
        {"a vertex on an edge",
         poly({{100, 50}, {150, 0}, {200, 50}, {150, 100}}),
         {"", sq, "12(100,50) 13(150,0) 13(200,50) 13(150,100) 13(100,50)",
          "12(100,50) 13(150,0) 13(200,50) 13(150,100) 13(100,50) 13(100,100) 13(0,100) "
          "13(0,0) 13(100,0) 13(100,50)"}},
        {"an edge through a vertex",
         poly({{50, 150}, {150, 50}, {200, 200}}),
         {"", sq, "12(50,150) 13(150,50) 13(200,200) 13(50,150)",
          "12(100,100) 13(150,50) 13(200,200) 13(50,150) 13(100,100) 13(0,100) 13(0,0) "
          "13(100,0) 13(100,100)"}},
        {"inside, sharing three edges",
         rect(0, 0, 100, 50),
         {"12(0,0) 13(100,0) 13(100,50) 13(0,50) 13(0,0)",
          "12(100,50) 13(100,100) 13(0,100) 13(0,50) 13(100,50)", "", sq}},
        {"enclosing, touching at a corner",
         poly({{100, 100}, {-50, 200}, {-50, -50}, {200, -50}}),
         {sq, "",
          "12(100,100) 13(100,0) 13(0,0) 13(0,100) 13(100,100) 13(-50,200) 13(-50,-50) "
          "13(200,-50) 13(100,100)",
          "12(100,100) 13(-50,200) 13(-50,-50) 13(200,-50) 13(100,100)"}},
    };
    for (auto &c : cases)
        for (integer op = 0; op <= 3; ++op) {
            Raw r = ordered(A, c.b, op);
            ASSERT_EQ(r.ista, 0) << c.what << " " << op;
            EXPECT_EQ(str(r.o), c.out[op]) << c.what << " " << op;
        }
}

// Circles touching the square's edges: the union stays one contour
// through the touching point, the difference falls into the square's four
// corners, each closed on its own.
TEST(ZqBoolWriter, TangentCircles)
{
    const Outline A = rect(0, 0, 100, 100);
    auto ncont = [](const Outline &o) {
        int n = 0;
        for (shortint k : o.k) n += k == 12;
        return n;
    };
    struct {
        const char *what;
        Outline b;
        int n[4];
    } cases[] = {
        {"outside", circle(200, 50, 100), {0, 1, 1, 1}},
        {"inside", circle(50, 50, 50), {1, 4, 0, 1}},
    };
    for (auto &c : cases)
        for (integer op = 0; op <= 3; ++op) {
            Raw r = ordered(A, c.b, op);
            ASSERT_EQ(r.ista, 0) << c.what << " " << op;
            EXPECT_EQ(ncont(r.o), c.n[op]) << c.what << " " << op << ": " << str(r.o);
            auto has = [&](real px, real py) {
                for (integer i = 0; i < r.o.n(); ++i)
                    if (r.o.x[i] == px && r.o.y[i] == py) return true;
                return false;
            };
            if (op == 3) {
                EXPECT_TRUE(has(0, 0) && has(0, 100)) << c.what;
                EXPECT_EQ(has(300, 50), c.b.x[0] == 300) << c.what;
            }
            if (op == 1 && c.n[1] == 4) {
                // each piece lies in one corner of the square
                for (integer i = 0, q = -1; i < r.o.n(); ++i) {
                    integer qi = (r.o.x[i] > 50) + 2 * (r.o.y[i] > 50);
                    if (r.o.k[i] == 12) q = qi;
                    EXPECT_EQ(qi, q) << str(r.o);
                }
            }
        }
}

} // namespace test_zqboolwriter
} // namespace
