#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "foldparaminit.h"
#include "statustable.h"
#include "zqkern.h"
#include "zqoutline.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_zqkern {

namespace {

class ZqKern : public ::testing::Test {
protected:
    void SetUp() override { zqkern_reset(); }
};

// The 30-unit square at the origin (counter-clockwise) and a second square,
// joined at points p1 and p2 by zwei_kontur.
struct JoinedSquares {
    Outline n;
    integer contours, end, total;
};

JoinedSquares joinSquares(real x2, real y2, real side2, bool ccw2, integer p1, integer p2)
{
    Outline o;
    square(o, 0, 0, 30, true);
    square(o, x2, y2, side2, ccw2);
    JoinedSquares j{o, 2, 0, 10};
    j.n.add(0, 0, 0);
    integer nk = 2, ends[2] = {5, 10}, endsn[2] = {5, 10}, rot[2] = {1, ccw2 ? 1 : -1}, rotn[2] = {0, 0};
    zwei_kontur(&nk, &j.contours, ends, endsn, rot, rotn, o.k.data(), j.n.k.data(), o.x.data(), j.n.x.data(),
                o.y.data(), j.n.y.data(), &p1, &p2, &j.total);
    j.end = endsn[0];
    return j;
}

// Winding number of the polygon of points 0..end-1 about (px, py).
int windingOf(const Outline &n, int end, double px, double py)
{
    int w = 0;
    for (int i = 0; i + 1 < end; ++i) {
        const double x0 = n.x[i], y0 = n.y[i], x1 = n.x[i + 1], y1 = n.y[i + 1];
        const double side = (x1 - x0) * (py - y0) - (px - x0) * (y1 - y0);
        if (y0 <= py && y1 > py && side > 0) ++w;
        if (y0 > py && y1 <= py && side < 0) --w;
    }
    return w;
}

}  // namespace

TEST_F(ZqKern, VektoThreshold)
{
    struct {
        real x2, y2, dist, c, s;
    } cases[] = {
        {0.05f, 0.f, 0.f, 1.f, 0.f},
        {0.f, -0.09f, 0.f, 1.f, 0.f},
        {3.f, 4.f, 5.f, 0.6f, 0.8f},
        {0.f, -0.2f, 0.2f, 0.f, -1.f},
    };
    for (auto &cs : cases) {
        real x1 = 0.f, y1 = 0.f, d, c, s;
        vekto_(&x1, &y1, &cs.x2, &cs.y2, &d, &c, &s);
        EXPECT_NEAR(d, cs.dist, 1e-6);
        EXPECT_NEAR(c, cs.c, 1e-6);
        EXPECT_NEAR(s, cs.s, 1e-6);
    }
}

TEST_F(ZqKern, ContourHeaderStatusTexts)
{
    velmotest::expectStatusTable(FKHZQ_STATUS_TABLE, fkhzq_status_text, "unknown status");
    EXPECT_STREQ(fkhzq_status_text(3), "unknown status");
}

TEST_F(ZqKern, ContourHeaderWords)
{
    std::vector<shortint> kh(6000);
    integer lk = 6000, st = -1;

    // one point
    Outline one;
    one.add(13, 5.f, 5.f);
    integer n = 1;
    fkhzq_(one.k.data(), one.x.data(), one.y.data(), &n, kh.data(), &lk, &st);
    EXPECT_EQ(st, 0);
    std::vector<shortint> want1 = {0, 8, 0, 3, 0, 0, 0, 1};
    EXPECT_EQ(std::vector<shortint>(kh.begin(), kh.begin() + 8), want1);

    // no label 12
    Outline none;
    none.add(13, 0, 0);
    none.add(13, 10, 0);
    none.add(13, 0, 0);
    n = none.n();
    fkhzqnormal_(none.k.data(), none.x.data(), none.y.data(), &n, kh.data(), &lk, &st);
    EXPECT_EQ(kh[0], 0);
    EXPECT_EQ(kh[1], 2);

    // empty outline
    n = 0;
    fkhzq20_(none.k.data(), none.x.data(), none.y.data(), &n, kh.data(), &lk, &st);
    EXPECT_EQ(kh[1], 2);

    // contour addresses at points 1023 and 1024, and 341 / 342 contours
    struct {
        int contours;
        shortint w1, w2;
    } lens[] = {{341, 0, 2048}, {342, 1, 6}};
    for (auto &lc : lens) {
        Outline o;
        for (int c = 0; c < lc.contours; ++c) square(o, (real)(c * 20), 0.f, 10.f, true);
        n = o.n();
        fkhzq_(o.k.data(), o.x.data(), o.y.data(), &n, kh.data(), &lk, &st);
        ASSERT_EQ(st, 0);
        EXPECT_EQ(kh[0], lc.w1);
        EXPECT_EQ(kh[1], lc.w2);
        // contour c starts at point 5(c-1)+1
        integer icon = 205, idreh, ilage, a, e;  // starts at point 1021
        zq4poi_(kh.data(), &icon, &idreh, &ilage, &a, &e, &st);
        EXPECT_EQ(st, 0);
        EXPECT_EQ(a, 1021);
        EXPECT_EQ(e, 1025);
        EXPECT_EQ(idreh, 1);
        EXPECT_EQ(ilage, 0);
    }
    {
        // a point before the contours shifts starts: leading points 1..1022 are
        // not part of any contour, contour 1 starts at 1023, contour 2 at 1028.
        Outline o;
        for (int i = 0; i < 1022; ++i) o.add(13, 0, 0);
        square(o, 0, 0, 10, true);
        square(o, 50, 0, 10, true);
        o.k[1027] = 12;
        n = o.n();
        fkhzq_(o.k.data(), o.x.data(), o.y.data(), &n, kh.data(), &lk, &st);
        EXPECT_EQ(kh[2], 0);
        EXPECT_EQ(kh[3], 2047);  // address 2*1023+1
        EXPECT_EQ(kh[8], 1);
        EXPECT_EQ(kh[9], 9);  // address 2*1028+1 = 2057 = 2048 + 9
        Outline p;
        for (int i = 0; i < 1023; ++i) p.add(13, 0, 0);
        square(p, 0, 0, 10, true);
        n = p.n();
        fkhzq_(p.k.data(), p.x.data(), p.y.data(), &n, kh.data(), &lk, &st);
        EXPECT_EQ(kh[2], 1);  // start at point 1024: address 2049
        EXPECT_EQ(kh[3], 1);
    }
    // too many contours for the capacity
    {
        Outline o;
        square(o, 0, 0, 10, true);
        square(o, 50, 0, 10, true);
        integer small = 8;
        n = o.n();
        fkhzq_(o.k.data(), o.x.data(), o.y.data(), &n, kh.data(), &small, &st);
        EXPECT_EQ(st, 17);
        integer exact = 14;
        fkhzq_(o.k.data(), o.x.data(), o.y.data(), &n, kh.data(), &exact, &st);
        EXPECT_EQ(st, 0);
    }
}

TEST_F(ZqKern, NestingAndRotation)
{
    Outline o;
    square(o, 0, 0, 100, true);
    square(o, 20, 20, 60, false);
    square(o, 40, 40, 20, true);
    Outline open;
    open.add(12, 30, 30);
    open.add(13, 70, 30);
    open.add(13, 70, 70);
    for (size_t i = 0; i < open.k.size(); ++i) o.add(open.k[i], open.x[i], open.y[i]);
    std::vector<shortint> kh(100);
    integer lk = 100, st, n = o.n();
    fkhzq_(o.k.data(), o.x.data(), o.y.data(), &n, kh.data(), &lk, &st);
    ASSERT_EQ(st, 0);
    integer nko, tot;
    contsdigs_(kh.data(), &nko, &tot);
    EXPECT_EQ(nko, 4);
    EXPECT_EQ(tot, n);
    int wantsense[4] = {1, -1, 1, 0}, wantnest[4] = {0, 1, 2, 0};
    for (integer c = 0; c < 4; ++c) {
        integer idreh, ilage, a, e;
        ASSERT_EQ(zq4poic(kh.data(), c, &idreh, &ilage, &a, &e), 0);
        EXPECT_EQ(idreh, wantsense[c]) << c;
        EXPECT_EQ(ilage, wantnest[c]) << c;
    }
    integer idreh = 7, ilage = 7, a = 7, e = 7;
    integer bad = 0;
    zq4poi_(kh.data(), &bad, &idreh, &ilage, &a, &e, &st);
    EXPECT_EQ(st, 1);
    bad = 5;
    zq4poi_(kh.data(), &bad, &idreh, &ilage, &a, &e, &st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(a, 7);
    integer ends[3] = {4, 9, 20};
    EXPECT_EQ(kontur(5, ends, 3), 2);
    EXPECT_EQ(kontur(21, ends, 3), 0);

    // the address update keeps senses and nesting
    khupd4_(o.k.data(), &n, kh.data());
    zq4poic(kh.data(), 2, &idreh, &ilage, &a, &e);
    EXPECT_EQ(ilage, 2);
    EXPECT_EQ(a, 10);
}

// The crossing test written plainly, edge after edge: odd (inside, -1)
// when the ray left of (px, py) crosses the closed contour a..e (1-based)
// an odd number of times; an edge counts when its ends lie strictly on
// opposite sides of the line and the point lies left of it, a vertex on the
// line left of the point when its neighbours lie on different sides (below,
// or on or above).
integer plainCrossingTest(const std::vector<real> &xs, const std::vector<real> &ys, integer a, integer e, real px,
                          real py)
{
    auto X = [&](integer i) { return xs[(size_t)(i - 1)]; };
    auto Y = [&](integer i) { return ys[(size_t)(i - 1)]; };
    if (e <= a || X(a) != X(e) || Y(a) != Y(e)) return 1;
    integer n = 0, first = a;
    if (Y(a) == py && X(a) < px) {
        const real yn = Y(a + 1), yp = Y(e - 1);
        if ((yn >= py && yp < py) || (yn < py && yp >= py)) ++n;
        first = a + 1;
    }
    for (integer i = first; i < e; ++i) {
        const real yi = Y(i), yj = Y(i + 1), xi = X(i), xj = X(i + 1);
        if ((yi < py && yj > py) || (yi > py && yj < py)) {
            if (xi < px && xj < px) {
                ++n;
            } else {
                const real sv = (px - xi) * (yj - yi) - (xj - xi) * (py - yi);
                if ((yj > yi && sv > 0.f) || (yj < yi && sv < 0.f)) ++n;
            }
        } else if (yi == py && xi < px && i > a) {
            const real yprev = Y(i - 1);
            if ((yj >= py && yprev < py) || (yj < py && yprev >= py)) ++n;
        }
    }
    return n % 2 == 1 ? -1 : 1;
}

// inaus4_ (which tests the edges in blocks) decides as the plain test for
// contours of every length from 2 to 41 points (blocks and remainders of
// every size, the flagged edges anywhere in a block), on small grids where
// many vertices and horizontal edges lie on the sample's line, for samples
// on every grid point and half point around and on the contour (its
// vertices among them), with contours left open, with repeated points, flat
// ones, and undefined or infinite coordinates in the contour or the sample.
TEST_F(ZqKern, CrossingTestAsPlainCount)
{
    std::mt19937 rng(41);
    const real nan = std::numeric_limits<real>::quiet_NaN(), inf = std::numeric_limits<real>::infinity();
    struct Case {
        int grid, rounds;
    } cases[] = {{1, 40}, {2, 100}, {4, 80}, {12, 25}};
    int inside = 0, outside = 0;
    for (const Case &c : cases) {
        std::uniform_int_distribution<int> coord(0, c.grid), pick(0, 19);
        for (int round = 0; round < c.rounds; ++round)
            for (integer len = 2; len <= 41; ++len) {
                // One point before the contour, so that it starts at 2.
                std::vector<real> xs{-5}, ys{-5};
                for (integer i = 0; i + 1 < len; ++i) {
                    real x = (real)coord(rng), y = (real)coord(rng);
                    const int v = pick(rng);
                    if (v == 0 && i > 0) x = xs.back(), y = ys.back();
                    if (v == 1 && i > 0) y = ys.back();
                    if (v == 2 && round % 7 == 0) y = nan;
                    if (v == 3 && round % 9 == 0) x = inf;
                    xs.push_back(x), ys.push_back(y);
                }
                // Closed, except now and then.
                xs.push_back(pick(rng) == 0 ? xs[1] + 1 : xs[1]);
                ys.push_back(ys[1]);
                const integer a = 2, e = len + 1;
                std::vector<std::pair<real, real>> samples{{nan, 0}, {0, nan}, {inf, 1}};
                for (int gx = -1; gx <= 2 * c.grid + 1; ++gx)
                    for (int gy = -1; gy <= 2 * c.grid + 1; ++gy) samples.push_back({gx * 0.5f, gy * 0.5f});
                for (size_t p = 1; p < xs.size(); ++p) samples.push_back({xs[p], ys[p]});
                for (auto [px, py] : samples) {
                    integer ia = a, ie = e, ix = 0;
                    inaus4_(xs.data(), ys.data(), &ia, &ie, &px, &py, &ix);
                    const integer want = plainCrossingTest(xs, ys, a, e, px, py);
                    ASSERT_EQ(ix, want) << "grid " << c.grid << ", round " << round << ", " << len << " points, ("
                                        << px << ", " << py << ")";
                    (ix == -1 ? inside : outside) += 1;
                }
            }
    }
    EXPECT_GT(inside, 10000);
    EXPECT_GT(outside, 10000);
}

// The nesting of the contour header against every sample counted by the
// crossing test: contour i lies inside closed contour j (another one whose box
// overlaps its own) when more than half of its up to five samples (points
// spread over its first ni - 1) lie inside j; for the header of up to 20
// samples likewise; for the header of up to 200 when all of them do. On
// small grids, where samples fall on points, on the lines of horizontal edges
// and left, right, below and above other contours, and with more than 64
// contours (the cell grid of the boxes); with hundreds of long contours
// whose boxes overlap, most of them over many cells (every overlapping
// contour a candidate, the long ones tested often through their band
// indexes), a third of them small and a third small but for a far point.
// The header's quicker rejections must give the same counts, and its
// rotation senses drsinn_'s.
// The nesting header builds: the builder, its samples a contour, whether
// every sample must lie inside.
struct NestHeader {
    int (*build)(shortint *, real *, real *, integer *, shortint *, integer *, integer *);
    integer lim;
    bool all;
};
const NestHeader nestHeaders[] = {{fkhzq_, 5, false}, {fkhzq20_, 20, false}, {fkhzq1000_, 200, true}};

// The contours of an outline: the first point (0-based) and the point count
// of each, and whether it ends where it begins.
struct ContourList {
    std::vector<int> first, count;
    std::vector<bool> closed;
    void end(const Outline &o)
    {
        count.push_back((int)o.n() - first.back());
        const size_t f0 = (size_t)first.back();
        closed.push_back(o.x[f0] == o.x.back() && o.y[f0] == o.y.back());
    }
};

// Contour i's nesting as the header counts it, contour against contour: the
// closed contours whose boxes overlap its own that hold more than half of
// its samples (all of them for the fine header).
integer pairwiseNesting(const Outline &o, const ContourList &l, int i, const NestHeader &hd)
{
    auto box = [&](int j, bool ofX, bool hi) {
        real v = ofX ? o.x[(size_t)l.first[(size_t)j]] : o.y[(size_t)l.first[(size_t)j]];
        for (int p = l.first[(size_t)j]; p < l.first[(size_t)j] + l.count[(size_t)j]; ++p)
            v = hi ? std::max(v, ofX ? o.x[(size_t)p] : o.y[(size_t)p])
                   : std::min(v, ofX ? o.x[(size_t)p] : o.y[(size_t)p]);
        return v;
    };
    integer want = 0;
    const integer ipu = l.count[(size_t)i] - 1, ntest = std::min<integer>(ipu, hd.lim);
    const int contours = (int)l.first.size();
    for (int j = 0; j < contours && l.closed[(size_t)i]; ++j) {
        if (j == i || !l.closed[(size_t)j] || box(i, true, false) > box(j, true, true) ||
            box(i, true, true) < box(j, true, false) || box(i, false, false) > box(j, false, true) ||
            box(i, false, true) < box(j, false, false))
            continue;
        integer inside = 0, a = l.first[(size_t)j] + 1, e = l.first[(size_t)j] + l.count[(size_t)j];
        for (integer s = 0; s < ntest; ++s) {
            const integer p = l.first[(size_t)i] + (integer)std::round((real)s * (real)ipu / (real)ntest);
            integer ix = 1;
            Outline &w = const_cast<Outline &>(o);
            inaus4_(w.x.data(), w.y.data(), &a, &e, &w.x[(size_t)p], &w.y[(size_t)p], &ix);
            inside += ix != 1;
        }
        want += hd.all ? inside == ntest : inside > ntest / 2;
    }
    return want;
}

TEST_F(ZqKern, NestingCountsEqualEverySampleCounted)
{
    for (const NestHeader &hd : nestHeaders) {
        std::mt19937 rng(93), labels(7);
        std::uniform_int_distribution<int> negative(0, 29);
        struct Case {
            int contours, grid, outlines, longest;
            bool mixed;
        } cases[] = {{2, 6, 300, 10, false},   {5, 12, 300, 10, false}, {12, 30, 100, 10, false},
                     {80, 200, 10, 10, false}, {400, 40, 2, 30, true}};
        for (const Case &c : cases) {
            std::uniform_int_distribution<int> coord(0, c.grid), len(3, c.longest), cut(0, 9);
            for (int round = 0; round < c.outlines; ++round) {
                Outline o;
                ContourList l;
                for (int j = 0; j < c.contours; ++j) {
                    const int n = len(rng);
                    real x0 = (real)(coord(rng) / 2), y0 = (real)(coord(rng) / 2);
                    // (Mixed, by j mod 6: at 0 a square, at 3 a smaller one
                    // in it; at 1 and 4 a contour within an eighth of the
                    // grid but for a far last point (a wide box), at 1 in
                    // the square before; the others within half the grid.)
                    int spread = c.mixed && j % 3 != 2 ? 8 : 2;
                    const bool far = c.mixed && j % 3 == 1;
                    const size_t square0 = c.mixed && j % 6 ? (size_t)l.first[(size_t)(j - j % 6)] : 0;
                    if (c.mixed && j % 6 == 1)
                        x0 = o.x[square0] + 1, y0 = o.y[square0] + 1, spread = c.grid / 2;
                    l.first.push_back((int)o.n());
                    if (c.mixed && j % 3 == 0) {
                        if (j % 6 == 0)
                            square(o, x0, y0, 4, j % 4 == 0);
                        else
                            square(o, o.x[square0] + 1 + (real)coord(rng) / (real)c.grid, o.y[square0] + 1, 1.5f);
                        l.end(o);
                        continue;
                    }
                    // Now and then a point labelled below 0, which the
                    // rotation sense passes over.
                    for (int i = 0; i < n; ++i) {
                        real px = x0 + (real)(coord(rng) / spread), py = y0 + (real)(coord(rng) / spread);
                        if (far && i == n - 1) px = (real)coord(rng), py = (real)coord(rng);
                        o.add(i == 0 ? 12 : negative(labels) ? 13 : -13, px, py);
                    }
                    // Mostly closed; now and then left open (closed all the
                    // same when it ends where it began).
                    if (cut(rng) != 0)
                        o.add(13, o.x[(size_t)l.first.back()], o.y[(size_t)l.first.back()]);
                    l.end(o);
                }
                std::vector<shortint> kh((size_t)(6 * c.contours + 2));
                integer lk = (integer)kh.size(), st, n = o.n();
                hd.build(o.k.data(), o.x.data(), o.y.data(), &n, kh.data(), &lk, &st);
                ASSERT_EQ(st, 0);
                for (int i = 0; i < c.contours; ++i) {
                    integer idreh, ilage, a, e;
                    ASSERT_EQ(zq4poic(kh.data(), i, &idreh, &ilage, &a, &e), 0);
                    ASSERT_EQ(ilage, pairwiseNesting(o, l, i, hd))
                        << hd.lim << " samples, " << c.contours << " contours, outline " << round << ", contour " << i;
                    // The rotation sense is drsinn_'s.
                    integer da = l.first[(size_t)i] + 1, de = l.first[(size_t)i] + l.count[(size_t)i], dst = 0;
                    real dreh = 0;
                    drsinn_(o.k.data(), o.x.data(), o.y.data(), &da, &de, &dreh, &dst);
                    ASSERT_EQ(idreh, dst ? 0 : (integer)dreh) << "outline " << round << ", contour " << i;
                }
            }
        }
    }
}

// A square contour appended to the outline and its list.
void sq(Outline &o, ContourList &l, real x0, real y0, real side, bool ccw)
{
    l.first.push_back((int)o.n());
    square(o, x0, y0, side, ccw);
    l.end(o);
}

// Hundreds of contours whose boxes all overlap: stacks (each contour inside
// the one before, in order or shuffled), piles of equal contours (also
// inside stacks), two stacks side by side in one contour, small squares in
// a fan of squares that overlap without holding one another, many small
// contours in one, contours drawn either way round. Beyond the candidates a
// contour is tested against, the header counts the contours that hold it
// along the forest of the contours where their boxes nest: the same counts.
TEST_F(ZqKern, NestingOfStacksAndPilesAsContourAgainstContour)
{
    struct Layout {
        const char *name;
        void (*draw)(Outline &, ContourList &, std::mt19937 &);
    };
    const Layout layouts[] = {
        {"stack", [](Outline &o, ContourList &l, std::mt19937 &) {
             for (int i = 0; i < 400; ++i) sq(o, l, i * 0.5f, i * 0.5f, 1000 - i * 1.f, i % 2 == 0);
         }},
        {"shuffled stack", [](Outline &o, ContourList &l, std::mt19937 &r) {
             std::vector<int> at(400);
             for (int i = 0; i < 400; ++i) at[(size_t)i] = i;
             std::shuffle(at.begin(), at.end(), r);
             for (int i : at) sq(o, l, i * 0.5f, i * 0.5f, 1000 - i * 1.f, true);
         }},
        {"pile", [](Outline &o, ContourList &l, std::mt19937 &) {
             for (int i = 0; i < 400; ++i) sq(o, l, 10, 10, 50, true);
             for (int i = 0; i < 10; ++i) sq(o, l, 5 + i, 70, 3, true);
         }},
        {"piles in a stack", [](Outline &o, ContourList &l, std::mt19937 &r) {
             std::vector<int> at;
             for (int i = 0; i < 280; ++i)
                 for (int k = 0; k < 2; ++k) at.push_back(i);
             std::shuffle(at.begin(), at.end(), r);
             for (int i : at) sq(o, l, i * 1.f, i * 1.f, 600 - i * 2.f, i % 3 != 0);
         }},
        {"two stacks in one", [](Outline &o, ContourList &l, std::mt19937 &r) {
             std::vector<int> at(300);
             for (int i = 0; i < 300; ++i) at[(size_t)i] = i;
             std::shuffle(at.begin(), at.end(), r);
             sq(o, l, -10, -10, 2000, true);
             for (int i : at) sq(o, l, (i % 2) * 1000 + (i / 2) * 1.f, (i / 2) * 1.f, 900 - (i / 2) * 2.f, false);
         }},
        {"small squares in a fan of overlapping ones", [](Outline &o, ContourList &l, std::mt19937 &) {
             for (int i = 0; i < 300; ++i) sq(o, l, i * 1.f, i * 0.5f, 900, i % 2 == 0);
             for (int k = 0; k < 100; ++k) sq(o, l, 320 + (k % 10) * 40.f, 320 + (k / 10) * 40.f, 20, true);
         }},
        {"many in one", [](Outline &o, ContourList &l, std::mt19937 &) {
             sq(o, l, 0, 0, 3000, true);
             for (int i = 0; i < 500; ++i) sq(o, l, 10 + (i % 25) * 100.f, 10 + (i / 25) * 100.f, 50, false);
             for (int i = 0; i < 300; ++i) sq(o, l, 1 + i * 0.2f, 1 + i * 0.2f, 2998 - i * 0.4f, true);
         }},
    };
    for (const NestHeader &hd : nestHeaders)
        for (const Layout &ly : layouts) {
            std::mt19937 rng(11);
            Outline o;
            ContourList l;
            ly.draw(o, l, rng);
            const int contours = (int)l.first.size();
            std::vector<shortint> kh((size_t)(6 * contours + 2));
            integer lk = (integer)kh.size(), st, n = o.n();
            hd.build(o.k.data(), o.x.data(), o.y.data(), &n, kh.data(), &lk, &st);
            ASSERT_EQ(st, 0);
            for (int i = 0; i < contours; ++i) {
                integer idreh, ilage, a, e;
                ASSERT_EQ(zq4poic(kh.data(), i, &idreh, &ilage, &a, &e), 0);
                ASSERT_EQ(ilage, pairwiseNesting(o, l, i, hd)) << ly.name << ", " << hd.lim << " samples, contour " << i;
            }
        }
}

// fkhzqrange_ builds fkhzq_'s header and gives weite4xy's range, bit for bit
// (zeros of both signs among the coordinates, the first of equal ones kept),
// when every label is 0 or more and every coordinate finite; otherwise it
// says it has none. Outlines with points before the first contour, labels
// below 0 and an undefined coordinate among them.
TEST_F(ZqKern, ContourHeaderRangeAsWeite4xy)
{
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> coord(-3, 3), len(1, 6), pick(0, 9), contours(1, 4);
    int knownCount = 0;
    for (int round = 0; round < 2000; ++round) {
        Outline o;
        const int before = pick(rng) < 2 ? len(rng) : 0;
        for (int i = 0; i < before; ++i) o.add(13, (real)coord(rng), (real)coord(rng));
        for (int c = contours(rng); c > 0; --c) {
            const int n = len(rng);
            for (int i = 0; i < n; ++i) {
                const int v = pick(rng);
                real x = (real)coord(rng), y = (real)coord(rng);
                if (x == 0 && v < 5) x = -0.f;
                if (y == 0 && v > 4) y = -0.f;
                o.add(i == 0 ? 12 : v == 0 ? -13 : 13, x, y);
            }
        }
        bool labels = true, finite = true;
        for (integer i = 0; i < o.n(); ++i) labels = labels && o.k[(size_t)i] >= 0;
        if (round % 50 == 0) {
            o.y[(size_t)(round / 50) % (size_t)o.n()] = std::numeric_limits<real>::quiet_NaN();
            finite = false;
        }
        std::vector<shortint> want(64), got(64, 7);
        integer lk = 64, st0 = 0, st1 = 0, n = o.n(), known = 5;
        fkhzq_(o.k.data(), o.x.data(), o.y.data(), &n, want.data(), &lk, &st0);
        real r[4] = {9, 9, 9, 9}, w[4];
        fkhzqrange_(o.k.data(), o.x.data(), o.y.data(), &n, got.data(), &lk, &st1, r, &known);
        ASSERT_EQ(st1, st0) << round;
        const integer l = 2048 * want[0] + want[1];
        for (integer i = 0; i < l && i < lk; ++i) ASSERT_EQ(got[(size_t)i], want[(size_t)i]) << round;
        // A lone point or no start label makes no contour pass.
        const bool pass = o.n() > 1 && std::count(o.k.begin(), o.k.end(), (shortint)12) > 0;
        ASSERT_EQ(known, pass && labels && finite ? 1 : 0) << round;
        if (!known) {
            EXPECT_EQ(r[0], 9);
            continue;
        }
        ++knownCount;
        weite4xy(o.k.data(), o.x.data(), o.y.data(), n, w);
        ASSERT_EQ(std::memcmp(r, w, sizeof r), 0) << round;
    }
    EXPECT_GT(knownCount, 500);
}

// The samples of the nesting test as integers: the same points as the
// float rounding of s * ipu / ntest for every contour length the header
// holds and every sample count it takes (5, 20, 200, or fewer points).
TEST_F(ZqKern, NestingSamplesAsFloatRounding)
{
    for (integer lim : {5, 20, 200})
        for (integer ipu = 1; ipu < 32767; ++ipu) {
            const integer ntest = std::min(ipu, lim);
            for (integer s = 0; s < ntest; ++s)
                ASSERT_EQ(zqNestSample(s, ipu, ntest), (integer)std::round((real)s * (real)ipu / (real)ntest))
                    << s << " " << ipu << " " << ntest;
        }
}

// A sample right of every finite point of a contour with an undefined
// coordinate is not taken as outside it: the crossing test decides. Here the
// top right corner of a square has no y, the test counts the left edge
// alone, and so the small square right of the big one's points lies inside.
TEST_F(ZqKern, NestingBesideUndefinedCoordinate)
{
    Outline o;
    const real nan = std::numeric_limits<real>::quiet_NaN();
    const real big[5][2] = {{0, 0}, {10, 0}, {10, nan}, {0, 10}, {0, 0}};
    const real small[5][2] = {{10.4f, 4}, {12, 4}, {12, 6}, {10.4f, 6}, {10.4f, 4}};
    for (int i = 0; i < 5; ++i) o.add(i == 0 ? 12 : 13, big[i][0], big[i][1]);
    for (int i = 0; i < 5; ++i) o.add(i == 0 ? 12 : 13, small[i][0], small[i][1]);
    integer a = 1, e = 5, ix = 0;
    real px = 12, py = 4;
    inaus4_(o.x.data(), o.y.data(), &a, &e, &px, &py, &ix);
    ASSERT_EQ(ix, -1);
    for (auto build : {fkhzq_, fkhzq20_, fkhzq1000_}) {
        std::vector<shortint> kh(14);
        integer lk = 14, st, n = o.n();
        build(o.k.data(), o.x.data(), o.y.data(), &n, kh.data(), &lk, &st);
        ASSERT_EQ(st, 0);
        integer idreh, ilage, p, q;
        ASSERT_EQ(zq4poic(kh.data(), 1, &idreh, &ilage, &p, &q), 0);
        EXPECT_EQ(ilage, 1);
        ASSERT_EQ(zq4poic(kh.data(), 0, &idreh, &ilage, &p, &q), 0);
        EXPECT_EQ(ilage, 0);
    }
}

TEST_F(ZqKern, EckwinRightAngle)
{
    Outline o;
    square(o, 0, 0, 10, true);
    std::vector<real> c(8), s(8), g(8), c0(8), s0(8), ds(8);
    integer a = 1, e = 5;
    wankko_(&a, &e, o.k.data(), o.x.data(), o.y.data(), c.data(), s.data(), g.data(), c0.data(),
            s0.data(), ds.data());
    struct {
        integer ipu;
        real win;
    } cases[] = {{2, 90.0026f}, {1, 90.0026f}, {4, 90.0026f}};
    for (auto &cs : cases) {
        real w;
        eckwin_c_(&cs.ipu, &a, &e, o.k.data(), o.x.data(), o.y.data(), c.data(), s.data(),
                  g.data(), c0.data(), s0.data(), ds.data(), &w);
        EXPECT_NEAR(w, cs.win, 1e-3) << cs.ipu;
    }
    // a straight continuation turns by 0
    Outline line;
    line.add(12, 0, 0);
    line.add(13, 5, 0);
    line.add(13, 10, 0);
    line.add(13, 10, 10);
    line.add(13, 0, 0);
    e = 5;
    wankko_(&a, &e, line.k.data(), line.x.data(), line.y.data(), c.data(), s.data(), g.data(),
            c0.data(), s0.data(), ds.data());
    integer ipu = 2;
    real w;
    eckwin_c_(&ipu, &a, &e, line.k.data(), line.x.data(), line.y.data(), c.data(), s.data(),
              g.data(), c0.data(), s0.data(), ds.data(), &w);
    EXPECT_NEAR(w, 0.f, 1e-4);
}

TEST_F(ZqKern, GsnitStatuses)
{
    struct {
        real v[8];
        integer ista;
        real xs, ys;
    } cases[] = {
        {{0, 0, 10, 0, 0, 0.05f, 10, 0.05f}, 3, 0, 0},
        {{0, 0, 10, 0, 0, 0.2f, 10, 0.2f}, 1, 0, 0},
        {{0, 0, 0, 10, 0.05f, 0, 0.05f, 10}, 2, 0, 0},
        {{1, 1, 1, 1, 2, 2, 2, 2}, -1, 0, 0},
        {{0, 0, 10, 0, 3, 3, 3, 3}, -2, 0, 0},
        {{0, 0, 10, 0, 5, -5, 5, 5}, 0, 5, 0},
        {{0, 0, 10, 10, 0, 10, 10, 0}, 0, 5, 5},
        {{0, 0, 10, 1, 2, 0, 3, 10}, 0, 2.0202f, 0.20202f},
        {{2, 0, 3, 10, 0, 0, 10, 1}, 0, 2.0202f, 0.20202f},
    };
    for (auto &cs : cases) {
        real *v = cs.v, xs = -99, ys = -99;
        integer st;
        gsnit_(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &xs, &ys, &st);
        EXPECT_EQ(st, cs.ista);
        if (st == 0) {
            EXPECT_NEAR(xs, cs.xs, 1e-3);
            EXPECT_NEAR(ys, cs.ys, 1e-3);
        } else {
            EXPECT_EQ(xs, -99);
        }
        real t1 = 1e-5f, t2 = 0.1f;
        integer st2;
        gsnit_c_(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &t1, &t2, &xs, &ys,
                 &st2);
        EXPECT_EQ(st2, st);
    }
}

TEST_F(ZqKern, SnithCodes)
{
    struct {
        real v[8];
        integer code;
    } cases[] = {
        {{0, 0, 10, 0, 5, -5, 5, 5}, 2},
        {{0, 0, 10, 0, 10, 0, 10, 10}, 9},  // point 2 = point 3
        {{0, 0, 10, 0, 20, -5, 20, 5}, 0},
        {{0, 0, 10, 0, 0, 5, 10, 5}, 0},  // rejected by the boxes
        {{0, 0, 10, 10, 5, 0, 15, 10}, 1},
        {{0, 0, 10, 0, 5, 0, 20, 0}, 6},
    };
    real t1 = 1e-5f, t2 = 0.1f, t3 = 0.1f;
    for (auto &cs : cases) {
        real *v = cs.v, xs, ys;
        integer code;
        snith_c_(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &t1, &t2, &t3, &xs, &ys,
                 &code);
        EXPECT_EQ(code, cs.code);
        if (code == 6) {
            EXPECT_EQ(xs, 10.f);  // end of the overlap walking from 3 to 4
        }
    }
}

TEST_F(ZqKern, CircleIntersections)
{
    struct {
        real xm1, ym1, r1, xm2, ym2, r2;
        integer code;
        real x1, y1;
    } kc[] = {
        {0, 0, 10, 20.5f, 0, 10, 3, 10.25f, 0},
        {0, 0, 10, 0.5f, 0.5f, 10.5f, -1, 0, 0},
        {0, 0, 10, 0, 0, 5, 5, 0, 0},
        {0, 0, 10, 50, 0, 10, 0, 0, 0},
        {0, 0, 20, 2, 0, 5, 1, 0, 0},
        {0, 0, 20, 15, 0, 5, 4, 20, 0},
    };
    for (auto &c : kc) {
        real a, b, cc, d;
        integer id = 0, code;
        kurvs_(&c.xm1, &c.ym1, &c.r1, &id, &c.xm2, &c.ym2, &c.r2, &a, &b, &cc, &d, &code);
        EXPECT_EQ(code, c.code);
        if (code == 3 || code == 4) {
            EXPECT_NEAR(a, c.x1, 1e-3);
            EXPECT_NEAR(b, c.y1, 1e-3);
        }
    }
    {
        real xm1 = 0, ym1 = 0, r1 = 10, xm2 = 10, ym2 = 0, r2 = 10, a, b, c, d;
        integer id = 0, code;
        kurvs_(&xm1, &ym1, &r1, &id, &xm2, &ym2, &r2, &a, &b, &c, &d, &code);
        EXPECT_EQ(code, 2);
        EXPECT_NEAR(a, 5, 1e-3);
        EXPECT_NEAR(c, 5, 1e-3);
        EXPECT_NEAR(std::fabs(b), 8.660f, 1e-2);
        EXPECT_NEAR(b, -d, 1e-3);
    }
    struct {
        real r, x1, y1, x2, y2;
        integer code;
    } gc[] = {
        {10, -20, 10.05f, 20, 10.05f, 2},
        {0.05f, -20, 0, 20, 0, -1},
        {10, 0, 0, 0.05f, 0.05f, -1},
        {10, -20, 30, 20, 30, 0},
        {10, -20, 0, 20, 0, 1},
        {10, 0, -20, 0, 20, 1},
    };
    for (auto &c : gc) {
        real xm = 0, ym = 0, a = 0, b = 0, cc = 0, d = 0;
        integer code;
        gksnit_(&xm, &ym, &c.r, &c.x1, &c.y1, &c.x2, &c.y2, &a, &b, &cc, &d, &code);
        EXPECT_EQ(code, c.code);
        if (code == 1) {
            EXPECT_NEAR(std::hypot(a, b), 10, 1e-3);
            EXPECT_NEAR(std::hypot(cc, d), 10, 1e-3);
            EXPECT_GT(a + b, cc + d);  // first result: larger x (flat) or y (steep)
        }
        if (code == 2) {
            EXPECT_NEAR(b, 10.05f, 1e-3);
            EXPECT_EQ(a, cc);
        }
    }
}

TEST_F(ZqKern, LineAgainstContour)
{
    Outline o;
    square(o, 0, 0, 10, true);
    std::vector<real> c(8), s(8), g(8), c0(8), s0(8), ds(8);
    integer a = 1, e = 5;
    wankko_(&a, &e, o.k.data(), o.x.data(), o.y.data(), c.data(), s.data(), g.data(), c0.data(),
            s0.data(), ds.data());
    integer is[8], lix = 8, ianz, st;
    real xs[8], ys[8];
    // a diagonal through the corner (10, 10): one hit, on the later segment
    real x1 = 5, y1 = 15, x2 = 15, y2 = 5;
    lksnit_(o.k.data(), o.x.data(), o.y.data(), c.data(), s.data(), g.data(), &a, &e, &x1, &y1,
            &x2, &y2, is, xs, ys, &lix, &ianz, &st);
    EXPECT_EQ(st, 0);
    ASSERT_EQ(ianz, 1);
    EXPECT_EQ(is[0], 3);
    EXPECT_NEAR(xs[0], 10, 1e-4);
    EXPECT_EQ(o.k[0], 12);  // start label restored
    // a horizontal line through the middle: two hits; capacity 1 gives status 2
    x1 = -5;
    y1 = 5;
    x2 = 20;
    y2 = 5;
    lksnit_(o.k.data(), o.x.data(), o.y.data(), c.data(), s.data(), g.data(), &a, &e, &x1, &y1,
            &x2, &y2, is, xs, ys, &lix, &ianz, &st);
    EXPECT_EQ(ianz, 2);
    integer one = 1;
    lksnit_(o.k.data(), o.x.data(), o.y.data(), c.data(), s.data(), g.data(), &a, &e, &x1, &y1,
            &x2, &y2, is, xs, ys, &one, &ianz, &st);
    EXPECT_EQ(st, 2);
    EXPECT_EQ(ianz, 1);
    // pufil keeps the hits inside the box
    integer isb[3] = {1, 2, 3};
    real xb[3] = {0, 5, 20}, yb[3] = {0, 5, 20};
    integer nb = 3;
    real bx1 = 1, by1 = 1, bx2 = 10, by2 = 10;
    pufil_(&bx1, &by1, &bx2, &by2, isb, xb, yb, &nb);
    EXPECT_EQ(nb, 1);
    EXPECT_EQ(isb[0], 2);
}

TEST_F(ZqKern, GaussMoments)
{
    real x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1};
    integer n = 4, ist = 0;
    real a, xs, ys, al, r1, r2;
    gauss_(&n, x, y, &a, &xs, &ys, &al, &r1, &r2, &ist);
    EXPECT_EQ(ist, 0);
    EXPECT_NEAR(a, 1, 1e-6);
    EXPECT_NEAR(xs, 0.5, 1e-6);
    EXPECT_NEAR(ys, 0.5, 1e-6);
    EXPECT_NEAR(r1, 1. / 12, 1e-6);
    EXPECT_NEAR(r2, 1. / 12, 1e-6);
    real xc[4] = {0, 0, 1, 1}, yc[4] = {0, 1, 1, 0};
    gauss_(&n, xc, yc, &a, &xs, &ys, &al, &r1, &r2, &ist);
    EXPECT_NEAR(a, -1, 1e-6);
    real xl[3] = {0, 1, 2}, yl[3] = {0, 1, 2};
    integer three = 3;
    ist = 0;
    gauss_(&three, xl, yl, &a, &xs, &ys, &al, &r1, &r2, &ist);
    EXPECT_EQ(ist, 1);
}

TEST_F(ZqKern, NearestPointAndSegment)
{
    real d = 0, px = 3, py = 4;
    EXPECT_EQ(nearestpoint(0, nullptr, nullptr, nullptr, &px, &py, &d), -1);
    EXPECT_NEAR(d, 31622.78f, 0.01f);
    shortint k[3] = {12, 13, 13};
    real x[3] = {0, 10, 0}, y[3] = {0, 0, 0};
    px = 5;
    py = 1;
    EXPECT_EQ(nearestpoint(3, k, x, y, &px, &py, &d), 0);  // tie: lower index
    integer sel[3] = {0, 0, 0};
    EXPECT_EQ(nearestpointsel(sel, 3, k, x, y, &px, &py, &d), -1);
    sel[1] = 1;
    EXPECT_EQ(nearestpointsel(sel, 3, k, x, y, &px, &py, &d), 1);

    // BE outline: straight segment then a straight cubic back
    shortint kb[6] = {12, 13, 14, 14, 13, 12};
    real xb[5] = {0, 90, 60, 30, 0}, yb[5] = {0, 0, 30, 30, 0};
    integer n = 5, idx, st;
    real t;
    px = 45;
    py = -3;
    findindex_(&n, kb, xb, yb, &px, &py, &t, &idx, &st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(idx, 0);
    px = 120;  // beyond the segment's end: foot outside
    py = 0;
    shortint kl[2] = {12, 13};
    real xl[2] = {0, 90}, yl[2] = {0, 0};
    n = 2;
    findindex_(&n, kl, xl, yl, &px, &py, &t, &idx, &st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(idx, -1);
    (void)kb[5];

    // straight cubic: a point beside its middle
    real x1 = 0, y1 = 0, x2 = 10, y2 = 0, x3 = 20, y3 = 0, x4 = 30, y4 = 0, dr, dt;
    px = 15;
    py = 4;
    distpointbezier(&px, &py, &x1, &y1, &x2, &y2, &x3, &y3, &x4, &y4, &t, &dr, &dt);
    EXPECT_NEAR(t, 0.5, 0.01);
    EXPECT_NEAR(dt, 0, 0.1);
    EXPECT_NEAR(dr, 4, 0.01);
    px = 40;
    distpointbezier(&px, &py, &x1, &y1, &x2, &y2, &x3, &y3, &x4, &y4, &t, &dr, &dt);
    EXPECT_GT(t, 0.99);
}

TEST_F(ZqKern, DoppLabelTable)
{
    // row: first label, column: second label; -1 = not merged
    const shortint labels[4] = {12, 13, 14, 15};
    const int result[4][4] = {
        {12, -1, 12, 12},
        {-1, 13, 13, 13},
        {-1, 13, 14, 15},
        {-1, 13, 15, 14},
    };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            shortint k[2] = {labels[r], labels[c]};
            real x[2] = {100, 100.5f}, y[2] = {0, 0};
            integer n = 2;
            real tdo = 1.f;
            dopp_(&n, k, x, y, &tdo);
            if (result[r][c] < 0) {
                EXPECT_EQ(n, 2) << r << "," << c;
            } else {
                EXPECT_EQ(n, 1) << r << "," << c;
                EXPECT_EQ(k[0], result[r][c]) << r << "," << c;
                EXPECT_NEAR(x[0], (r == 0 && c == 0) ? 100.5f : 100.25f, 1e-4);
            }
        }
    // exactly tdo apart: 13/13 merge, 12/12 do not
    struct {
        shortint a, b;
        integer n;
    } exact[] = {{13, 13, 1}, {12, 12, 2}, {14, 14, 1}};
    for (auto &e : exact) {
        shortint k[2] = {e.a, e.b};
        real x[2] = {0, 1}, y[2] = {0, 0};
        integer n = 2;
        real tdo = 1.f;
        dopp_(&n, k, x, y, &tdo);
        EXPECT_EQ(n, e.n);
    }
    // a cluster 14, 14, 13 collapses into one corner; the contour stays closed
    shortint k[7] = {12, 14, 14, 14, 13, 13, 13};
    real x[7] = {0, 50, 100, 100.3f, 100.6f, 100, 0}, y[7] = {0, 10, 0, 0, 0, 100, 0};
    integer n = 7;
    real tdo = 1.f;
    dopp_(&n, k, x, y, &tdo);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(k[2], 13);
}

TEST_F(ZqKern, HilfpTwoArcs)
{
    real x1 = 0, y1 = 0, c1 = 0.70710678f, s1 = 0.70710678f;
    real x2 = 2, y2 = 0, c2 = 0.70710678f, s2 = -0.70710678f;
    real xh, yh, r1, xm1, ym1, r2, xm2, ym2;
    integer st;
    hilfp_(&x1, &y1, &c1, &s1, &x2, &y2, &c2, &s2, &xh, &yh, &r1, &xm1, &ym1, &r2, &xm2, &ym2,
           &st);
    EXPECT_EQ(st, 0);
    EXPECT_NEAR(r1, -1.4142f, 1e-3);
    EXPECT_NEAR(r2, -1.4142f, 1e-3);
    EXPECT_NEAR(xm1, 1, 1e-3);
    EXPECT_NEAR(ym1, -1, 1e-3);
    EXPECT_NEAR(xm2, 1, 1e-3);
    EXPECT_NEAR(ym2, -1, 1e-3);
    EXPECT_NEAR(xh, 1, 1e-3);
    EXPECT_NEAR(yh, 0.4142f, 1e-3);
    // half circle: tangents perpendicular to the chord
    c1 = 0;
    s1 = 1;
    c2 = 0;
    s2 = -1;
    hilfp_(&x1, &y1, &c1, &s1, &x2, &y2, &c2, &s2, &xh, &yh, &r1, &xm1, &ym1, &r2, &xm2, &ym2,
           &st);
    EXPECT_EQ(st, 1);
    // coincident points: no construction
    x2 = 0;
    c1 = c2 = 1;
    s1 = s2 = 0;
    hilfp_(&x1, &y1, &c1, &s1, &x2, &y2, &c2, &s2, &xh, &yh, &r1, &xm1, &ym1, &r2, &xm2, &ym2,
           &st);
    EXPECT_EQ(st, 1);
    real ab, cf, sf, px = 0, py = 1, lx = 0, ly = 0, ex = 1, ey = 0;
    absta_(&px, &py, &lx, &ly, &ex, &ey, &ab, &cf, &sf);
    EXPECT_FLOAT_EQ(ab, 1);
    EXPECT_FLOAT_EQ(cf, 1);
}

TEST_F(ZqKern, AbstaxProjection)
{
    real x2 = 0, y2 = 0, x3 = 10, y3 = 0, ab, cf, sf, xp, yp;
    integer st;
    struct {
        real x, y, ab;
        integer st, st1;
        real xp;
    } cases[] = {{5, 5, 5, 0, 0, 5}, {15, -2, -2, 1, 2, 15}, {-3, 1, 1, 1, 1, -3}};
    for (auto &c : cases) {
        abstax_(&c.x, &c.y, &x2, &y2, &x3, &y3, &ab, &cf, &sf, &st);
        EXPECT_FLOAT_EQ(ab, c.ab);
        EXPECT_EQ(st, c.st);
        abstax1_(&c.x, &c.y, &x2, &y2, &x3, &y3, &ab, &cf, &sf, &xp, &yp, &st);
        EXPECT_EQ(st, c.st1);
        EXPECT_NEAR(xp, c.xp, 1e-4);
        EXPECT_NEAR(yp, 0, 1e-4);
    }
}

TEST_F(ZqKern, AutofindsaBend)
{
    struct {
        double deg;
        shortint label;
    } cases[] = {{4.9, 15}, {5.0, 13}, {0.0, 15}, {30.0, 13}};
    for (auto &cs : cases) {
        double th = cs.deg * 3.14159265358979 / 180.;
        Outline o;
        o.add(12, 0, 0);
        o.add(14, 50, 0);
        o.add(14, 100, 0);
        o.add(15, 200, 0);
        o.add(14, (real)(200 + 100 * std::cos(th)), (real)(100 * std::sin(th)));
        o.add(14, 100, 300);
        o.add(15, 0, 0);
        std::vector<shortint> kh(20);
        integer lk = 20, st, n = o.n();
        fkhzq_(o.k.data(), o.x.data(), o.y.data(), &n, kh.data(), &lk, &st);
        autofindsa_(o.k.data(), o.x.data(), o.y.data(), kh.data());
        EXPECT_EQ(o.k[3], cs.label) << cs.deg;
        EXPECT_EQ(o.k[0], 12);
        EXPECT_EQ(o.k[1], 14);
        EXPECT_EQ(o.k[6], 13);  // sharp bend at the start
    }
    // between two straight lines a smooth point becomes a corner
    Outline l;
    l.add(12, 0, 0);
    l.add(15, 50, 0);
    l.add(13, 100, 0);
    l.add(13, 0, 50);
    l.add(13, 0, 0);
    std::vector<shortint> kh(20);
    integer lk = 20, st, n = l.n();
    fkhzq_(l.k.data(), l.x.data(), l.y.data(), &n, kh.data(), &lk, &st);
    autofindsa_(l.k.data(), l.x.data(), l.y.data(), kh.data());
    EXPECT_EQ(l.k[1], 13);
}

TEST_F(ZqKern, BearccQuarterCircle)
{
    struct {
        real x0, y0, x3, y3, c0, s0, rad, p1x, p1y, p2x, p2y;
    } cases[] = {
        {100, 0, 0, 100, 0, 1, 100, 100, 55.23f, 55.23f, 100},
        {0, 100, 100, 0, 1, 0, -100, 55.23f, 100, 100, 55.23f},
        {0, 0, 100, 0, 1, 0, 100, 0, 0, 100, 0},  // tangent along the chord
    };
    for (auto &c : cases) {
        real xc = 0, yc = 0, px1, py1, px2, py2, se = 0, ce = 0;
        integer pi = 0, fs = 1;
        bearcc_(&c.x0, &c.y0, &c.x3, &c.y3, &c.s0, &se, &c.c0, &ce, &xc, &yc, &c.rad, &px1, &py1,
                &px2, &py2, &pi, &fs);
        EXPECT_NEAR(px1, c.p1x, 0.1);
        EXPECT_NEAR(py1, c.p1y, 0.1);
        EXPECT_NEAR(px2, c.p2x, 0.1);
        EXPECT_NEAR(py2, c.p2y, 0.1);
    }
    // a radius slightly below the half chord (rounding) stays finite
    real x0 = -100, y0 = 0, x3 = 100, y3 = 0, s0 = 1, c0 = 0, xc = 0, yc = 0, rad = 99.99f;
    real px1, py1, px2, py2, se = 0, ce = 0;
    integer pi = 0, fs = 1;
    bearcc_(&x0, &y0, &x3, &y3, &s0, &se, &c0, &ce, &xc, &yc, &rad, &px1, &py1, &px2, &py2, &pi,
            &fs);
    EXPECT_TRUE(std::isfinite(px1) && std::isfinite(py1) && std::isfinite(px2));
}

// Cubic c of a random sample: its points anywhere in a square of 15000,
// 1000 or 40 units (c modulo 3) about the origin.
static void randomCubic(std::mt19937 &rng, int c, real *x, real *y)
{
    std::uniform_real_distribution<float> u(0.f, 1.f);
    const float scale = c % 3 == 0 ? 15000.f : (c % 3 == 1 ? 1000.f : 40.f);
    for (int i = 0; i < 4; ++i) {
        x[i] = (u(rng) - 0.5f) * scale;
        y[i] = (u(rng) - 0.5f) * scale;
    }
}

// bezparNear answers only where bezpar_ gives the same parameter for every
// wanted direction of the range: random cubics of a glyph's size and
// smaller, wanted directions up to 5 either way over ranges up to 1e-3
// wide, bezpar_ at both ends, the middle and random directions between.
TEST_F(ZqKern, BezparNearAgreesWithBezparOverItsRange)
{
    std::mt19937 rng(69);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    int told = 0, asked = 0;
    for (int c = 0; c < 2000; ++c) {
        real x[4], y[4];
        randomCubic(rng, c, x, y);
        integer n = 1;
        real t0 = 0.f, t1 = c % 4 == 0 ? 0.5f + 0.5f * u(rng) : 1.f;
        const real wlo = (u(rng) - 0.5f) * 10.f, whi = wlo + u(rng) * 1e-3f;
        const bool negative = c % 2 == 1;
        real t;
        ++asked;
        if (!bezparNear(x, y, n, t0, t1, negative, wlo, whi, &t)) continue;
        ++told;
        real dphi = negative ? -1.f : 1.f;
        for (real w : {wlo, whi, (wlo + whi) / 2.f, wlo + (whi - wlo) * u(rng), wlo + (whi - wlo) * u(rng)}) {
            real tp, a = t0, b = t1;
            bezpar_(x, y, &n, &tp, &a, &b, &dphi, &w);
            ASSERT_EQ(tp, t) << "cubic " << c << " direction " << w;
        }
    }
    // most searches are told (not a test that always declines)
    EXPECT_GT(told, asked / 2) << told << " of " << asked;
}

// zqSinCos within 1e-15 of the cosine and sine over -8..8: a dense grid
// (every 1e-5), the floats around each multiple of pi/4 (where the quadrant
// changes) and random doubles.
TEST_F(ZqKern, SinCosWithinItsBound)
{
    double worst = 0.;
    auto check = [&](double a) {
        double c, s;
        zqSinCos(a, c, s);
        worst = std::max(worst, std::max(std::fabs(c - std::cos(a)), std::fabs(s - std::sin(a))));
    };
    for (int i = -800000; i <= 800000; ++i) check(i * 1e-5);
    for (int q = -10; q <= 10; ++q) {
        float f = (float)(q * 0.78539816339744831);
        for (int j = 0; j < 64; ++j) f = std::nextafter(f, -INFINITY);
        for (int j = 0; j < 128; ++j, f = std::nextafter(f, INFINITY)) check(f);
    }
    std::mt19937_64 rng(15);
    std::uniform_real_distribution<double> u(-8., 8.);
    for (int i = 0; i < 200000; ++i) check(u(rng));
    EXPECT_LE(worst, 1e-15);
}

// bezpar_ without its quick test: the angle of the direction (bezdir_) and
// its difference to the wanted one (bdiff_) at every step.
static real searchByAngles(real *x, real *y, integer n, real t0, real t1, real dphi, real phi)
{
    const real eps = 0.005f, sign = dphi < 0.f ? -1.f : 1.f;
    for (int step = 1;; ++step) {
        real tm = (t0 + t1) / 2.f;
        if (step > 1000) return tm;
        real pht;
        bezdir_(x, y, &n, &tm, &pht);
        const real diff = bdiff_(&pht, &phi);
        if (std::fabs(diff) < eps) return tm;
        if (diff * sign < 0.f)
            t0 = tm;
        else
            t1 = tm;
    }
}

// The steps bezpar_ and bezparNear decide without an angle go as the angles
// say: the search by angles at every step gives bezpar_'s parameter for
// every wanted direction and bezparNear's for every direction of the range
// where it answers.  Random cubics of a glyph's size and smaller, parameter
// ranges as the conversion searches them, and the wanted direction placed
// eps from the direction at the first step, give or take 3e-5 (across the
// margins on either side of eps), a turn either way where that stays within
// 5.5 of zero; ranges up to 2e-4 wide from there.
TEST_F(ZqKern, QuickSearchStepsDecideAsTheAngles)
{
    std::mt19937 rng(6969);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    int told = 0, near = 0;
    const int cases = 20000;
    for (int c = 0; c < cases; ++c) {
        real x[4], y[4];
        randomCubic(rng, c, x, y);
        integer n = 1;
        const real t0 = c % 2 == 0 ? 0.f : 0.6f * u(rng);
        const real t1 = c % 5 == 0 ? 1.f : t0 + (1.f - t0) * std::max(u(rng), 0.05f);
        real tm = (t0 + t1) / 2.f, at;
        bezdir_(x, y, &n, &tm, &at);
        const real side = u(rng) < 0.5f ? -1.f : 1.f, off = (u(rng) - 0.5f) * 6e-5f;
        real want = at - side * (0.005f + off);
        const int turn = (int)(u(rng) * 3.f) - 1;
        if (std::fabs(want + (real)turn * 6.2831853f) <= 5.5f) want += (real)turn * 6.2831853f;
        if (std::fabs(std::fabs(off) - 1e-5f) < 2e-6f) ++near;
        const bool negative = c % 7 < 3;
        real dphi = negative ? -1.f : 1.f;
        real t, a = t0, b = t1;
        bezpar_(x, y, &n, &t, &a, &b, &dphi, &want);
        ASSERT_EQ(t, searchByAngles(x, y, n, t0, t1, dphi, want)) << "cubic " << c;
        const real wlo = want, whi = want + u(rng) * 2e-4f;
        if (!bezparNear(x, y, n, t0, t1, negative, wlo, whi, &t)) continue;
        ++told;
        for (real w : {wlo, whi, (wlo + whi) / 2.f, wlo + (whi - wlo) * u(rng)})
            ASSERT_EQ(t, searchByAngles(x, y, n, t0, t1, dphi, w)) << "cubic " << c << " direction " << w;
    }
    EXPECT_GT(told, cases / 4) << told;
    EXPECT_GT(near, cases / 50) << near;
    // what the margins take of atan2f: within 1e-6 of the angle of its
    // vector, in every direction and at every length
    double worst = 0.;
    for (int i = 0; i < 400000; ++i) {
        const float len = std::ldexp(1.f, (int)(u(rng) * 60.f) - 30);
        const float dx = (u(rng) - 0.5f) * len, dy = (u(rng) - 0.5f) * len;
        worst = std::max(worst, std::fabs((double)std::atan2(dy, dx) - std::atan2((double)dy, (double)dx)));
    }
    EXPECT_LT(worst, 1e-6) << worst;
}

// Where bezTurnNear bounds a cubic's turning, bezdif_'s sum lies within
// bezTurnMargin of the difference of its end directions: cubics turning up
// to 1.5 either way with handles of all lengths (zero too), anywhere in a
// glyph of 15000 units, and random cubics, which it must decline or bound.
TEST_F(ZqKern, TurningSumWithinItsBound)
{
    std::mt19937 rng(138);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    int told = 0;
    double worst = 0.;
    const int cases = 20000;
    for (int c = 0; c < cases; ++c) {
        real x[4], y[4];
        const float ox = (u(rng) - 0.5f) * 30000.f, oy = (u(rng) - 0.5f) * 30000.f;
        const float size = 10.f + u(rng) * 3000.f;
        if (c % 5 == 4) {
            for (int i = 0; i < 4; ++i) {
                x[i] = ox + (u(rng) - 0.5f) * size;
                y[i] = oy + (u(rng) - 0.5f) * size;
            }
        } else {
            const float th = (u(rng) - 0.5f) * 6.4f, tau = (u(rng) - 0.5f) * 3.f;
            const float h0 = c % 7 == 0 ? 0.f : u(rng) * size * 0.6f, h1 = c % 11 == 0 ? 0.f : u(rng) * size * 0.6f;
            const float ch = th + tau / 2.f;
            x[0] = ox;
            y[0] = oy;
            x[3] = ox + size * std::cos(ch);
            y[3] = oy + size * std::sin(ch);
            x[1] = x[0] + h0 * std::cos(th);
            y[1] = y[0] + h0 * std::sin(th);
            x[2] = x[3] - h1 * std::cos(th + tau);
            y[2] = y[3] - h1 * std::sin(th + tau);
        }
        integer n = 1;
        real e, sum;
        if (!bezTurnNear(x, y, n, nullptr, nullptr, &e)) continue;
        ++told;
        bezdif_(x, y, &n, &sum);
        const double d = std::fabs((double)sum - e);
        worst = std::max(worst, d);
        ASSERT_LE(d, bezTurnMargin) << "cubic " << c;
    }
    EXPECT_GT(told, cases / 2);
    // far inside the bound (the hundred roundings, not the bound, are seen)
    EXPECT_LT(worst, 1e-5) << worst;
}

TEST_F(ZqKern, AnglesAndBezierSegments)
{
    struct {
        real in, out;
    } bk[] = {{4, 4 - 6.28318f}, {-4, -4 + 6.28318f}, {3.1f, 3.1f}};
    for (auto &c : bk) EXPECT_NEAR(bink_(&c.in), c.out, 1e-6);
    real a2 = -3.0f, a1 = 3.0f;
    EXPECT_NEAR(bdiff_(&a2, &a1), 0.2832f, 1e-3);
    real d;
    a2 = 3.0f;
    a1 = -3.0f;
    bdiffarg_(&a2, &a1, &d);
    EXPECT_NEAR(d, -0.2832f, 1e-3);

    // quarter circle cubic (100,0)..(0,100)
    real x[4] = {100, 100, 55.23f, 0}, y[4] = {0, 55.23f, 100, 100};
    integer n = 1;
    real dphi;
    bezdif_(x, y, &n, &dphi);
    EXPECT_NEAR(dphi, 1.5708f, 1e-3);
    real t = 0.5f, xt, yt;
    bezfun_(x, y, &n, &t, &xt, &yt);
    EXPECT_NEAR(std::hypot(xt, yt), 100, 0.1);
    real phi = 2.35619f, tp, t0 = 0, t1 = 1;
    bezpar_(x, y, &n, &tp, &t0, &t1, &dphi, &phi);
    EXPECT_NEAR(tp, 0.5f, 0.01);
    integer ifl;
    sinflex_(x, y, &n, &ifl, &t);
    EXPECT_EQ(ifl, 0);
    real sx[4] = {0, 100, 0, 100}, sy[4] = {0, 100, 100, 0};
    sinflex_(sx, sy, &n, &ifl, &t);
    EXPECT_EQ(ifl, 1);
    EXPECT_NEAR(t, 0.5f, 1e-3);
    // Segments without a square term in the inflection equation (x linear
    // in t): symmetric S curves have their inflection in the middle.
    struct {
        real x[4], y[4];
        integer ifl;
        real t;
    } flat[] = {
        {{0, 100, 200, 300}, {0, 100, -100, 0}, 1, 0.5f},       // symmetric S
        {{0, 0, 300, 300}, {0, 300, -300, 0}, 1, 0.5f},          // symmetric S, upright
        {{0, 100, 200, 300}, {0, 300, 0, 0}, 1, 2.f / 3},        // x linear, y'' = 0 at 2/3
        {{0, 100, 200, 300}, {0, 0, -95, -185}, 0, 0},          // inflection at 0.95
        {{0, 100, 200, 300}, {0, 200, 200, 0}, 0, 0},            // a parabola
        {{0, 100, 200, 300}, {0, 100, 200, 300}, 0, 0},          // a straight line
    };
    for (auto &c : flat) {
        t = -1;
        sinflex_(c.x, c.y, &n, &ifl, &t);
        EXPECT_EQ(ifl, c.ifl) << c.y[1];
        EXPECT_NEAR(t, c.t, 1e-5) << c.y[1];
    }
    real len;
    bezlen_(x, y, &n, &len);
    EXPECT_NEAR(len, 157.08f, 0.2);

    // kbe_: handles pointing backwards on a straight chord become thirds
    real p[8] = {0, 0, 0.5f, 0.5f, 100.8f, 0, 100, 0};
    kbe_(&n, &p[0], &p[1], &p[2], &p[3], &p[4], &p[5], &p[6], &p[7]);
    EXPECT_NEAR(p[2], 33.333f, 1e-3);
    EXPECT_NEAR(p[4], 66.667f, 1e-3);
    real q[8] = {0, 0, 20, 0, 70, 0, 100, 0};
    kbe_(&n, &q[0], &q[1], &q[2], &q[3], &q[4], &q[5], &q[6], &q[7]);
    EXPECT_EQ(q[2], 20);
    EXPECT_EQ(q[4], 70);

    shortint kb[5] = {12, 13, 14, 13, 13};
    real bx[5] = {0, 0, 10, 10, 20}, by[5] = {0, 0, 10, 10, 10};
    integer i = 4, j = 4;
    bewink_(kb, bx, by, &i, &j, &dphi);
    EXPECT_NEAR(dphi, 3.1415925f, 1e-5);  // incoming handle collapsed, point before is a handle
}

TEST_F(ZqKern, CircleSpline)
{
    // four curve points on a circle of radius 100, closed
    Outline o;
    o.add(12, 100, 0);
    o.add(14, 0, 100);
    o.add(14, -100, 0);
    o.add(14, 0, -100);
    o.add(14, 100, 0);
    std::vector<real> c(8), s(8), g(8), c0(8), s0(8), ds(8);
    integer a = 1, e = 5;
    wankko_(&a, &e, o.k.data(), o.x.data(), o.y.data(), c.data(), s.data(), g.data(), c0.data(),
            s0.data(), ds.data());
    for (int i = 0; i < 5; ++i) {
        // tangent perpendicular to the radius, counter-clockwise
        EXPECT_NEAR(c[i] * o.x[i] + s[i] * o.y[i], 0, 1e-3) << i;
        EXPECT_NEAR(c[i] * -o.y[i] + s[i] * o.x[i], 100, 1e-2) << i;
    }
    for (integer i = 1; i <= 4; ++i) {
        real ph1, dph1, el, r;
        integer kr;
        richt_(&i, o.k.data(), o.x.data(), o.y.data(), c.data(), s.data(), g.data(), c0.data(),
               s0.data(), ds.data(), &ph1, &dph1, &el, &r, &kr);
        EXPECT_EQ(kr, 1);
        EXPECT_NEAR(std::fabs(r), 100, 0.1);
        EXPECT_NEAR(el, 157.08f, 0.2);
        EXPECT_NEAR(dph1, 1.5708f, 1e-3);
    }
    integer i = 1;
    real proz = -0.5f, xh, yh, sh, ch;
    helpin_(&i, &a, &e, &proz, o.k.data(), o.x.data(), o.y.data(), c.data(), s.data(), g.data(),
            c0.data(), s0.data(), ds.data(), &xh, &yh, &sh, &ch);
    EXPECT_EQ(proz, 0.f);
    EXPECT_NEAR(xh, 100, 1e-3);
    EXPECT_NEAR(yh, 0, 1e-3);
    proz = 0.5f;
    helpin_(&i, &a, &e, &proz, o.k.data(), o.x.data(), o.y.data(), c.data(), s.data(), g.data(),
            c0.data(), s0.data(), ds.data(), &xh, &yh, &sh, &ch);
    EXPECT_NEAR(xh, 70.71f, 0.05);
    EXPECT_NEAR(yh, 70.71f, 0.05);
    proz = 1.f;
    helpin_(&i, &a, &e, &proz, o.k.data(), o.x.data(), o.y.data(), c.data(), s.data(), g.data(),
            c0.data(), s0.data(), ds.data(), &xh, &yh, &sh, &ch);
    EXPECT_NEAR(xh, 0, 0.01);
    EXPECT_NEAR(yh, 100, 0.01);

    // the whole-outline driver gives the same tangents
    std::vector<real> c2(8), s2(8), g2(8), c02(8), s02(8), ds2(8);
    integer n = 5;
    wank4_(&n, o.k.data(), o.x.data(), o.y.data(), c2.data(), s2.data(), g2.data(), c02.data(),
           s02.data(), ds2.data());
    for (int j = 0; j < 5; ++j) EXPECT_NEAR(c2[j], c[j], 1e-5);
}

TEST_F(ZqKern, OpenRunWithTangentEnds)
{
    // straight, curve run between two tangent points, straight
    Outline o;
    o.add(12, 0, 0);
    o.add(15, 100, 0);
    o.add(14, 170, 30);
    o.add(15, 200, 100);
    o.add(13, 200, 200);
    o.add(13, 0, 0);
    std::vector<real> c(8, 0.f), s(8, 0.f), g(8), c0(8), s0(8), ds(8);
    integer a = 1, e = 6;
    wankko_(&a, &e, o.k.data(), o.x.data(), o.y.data(), c.data(), s.data(), g.data(), c0.data(),
            s0.data(), ds.data());
    EXPECT_NEAR(c[1], 1, 1e-5);  // tangent point keeps the straight direction
    EXPECT_NEAR(s[3], 1, 1e-5);
    EXPECT_NEAR(std::hypot(c[2], s[2]), 1, 1e-5);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(std::isfinite(c[i]) && std::isfinite(s[i]));
    }
}

TEST_F(ZqKern, DegenerateSplinesStayFinite)
{
    // a closed all-curve contour whose points coincide
    Outline o;
    for (int i = 0; i < 5; ++i) o.add(i == 0 ? 12 : 14, 7, 7);
    std::vector<real> c(8), s(8), g(8), c0(8), s0(8), ds(8);
    integer a = 1, e = 5;
    wankko_(&a, &e, o.k.data(), o.x.data(), o.y.data(), c.data(), s.data(), g.data(), c0.data(),
            s0.data(), ds.data());
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(std::isfinite(c[i]) && std::isfinite(s[i]));
        EXPECT_NEAR(std::hypot(c[i], s[i]), 1, 1e-5);
    }
    real x1 = 1, y1 = 1, x2 = 1, y2 = 1, x3 = 1, y3 = 1, phi = 5;
    winkel_(&x1, &y1, &x2, &y2, &x3, &y3, &phi);
    EXPECT_EQ(phi, 0.f);
}

TEST_F(ZqKern, StartPointAndRotation)
{
    // 6 elements rotated by 4 and by 5 (cycles of 3 and 6)
    for (integer nw : {5, 6}) {
        shortint arr[6] = {1, 2, 3, 4, 5, 6};
        integer a = 1, e = 6;
        rotii2_(&a, &e, &nw, arr);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(arr[i], (i + nw - 1) % 6 + 1);
    }
    shortint same[3] = {1, 2, 3};
    integer a = 1, e = 3, nw = 1;
    rotii2_(&a, &e, &nw, same);
    EXPECT_EQ(same[0], 1);

    // a ZQ contour with a corner after the start moves there
    Outline o;
    o.add(12, 0, 0);
    o.add(14, 50, -10);
    o.add(13, 100, 0);
    o.add(13, 100, 100);
    o.add(14, 0, 0);
    a = 1;
    e = 5;
    stpcor_(&a, &e, o.k.data(), o.x.data(), o.y.data());
    std::vector<shortint> wk = {12, 13, 14, 14, 13};
    EXPECT_EQ(o.k, wk);
    EXPECT_EQ(o.x[0], 100);
    EXPECT_EQ(o.x[4], 100);
    EXPECT_EQ(o.y[4], 0);
    // closing label 13: untouched
    Outline q;
    square(q, 0, 0, 10, true);
    q.k[2] = 13;
    stpcor_(&a, &e, q.k.data(), q.x.data(), q.y.data());
    EXPECT_EQ(q.x[0], 0);
    // a circle already starting at its rightmost point stays
    Outline c;
    c.add(12, 100, 0);
    c.add(14, 0, 100);
    c.add(14, -100, 0);
    c.add(14, 0, -100);
    c.add(14, 100, 0);
    stpcor_(&a, &e, c.k.data(), c.x.data(), c.y.data());
    EXPECT_EQ(c.x[0], 100);
    // a circle starting between extremes moves to the first reversal
    Outline d;
    for (int i = 0; i <= 8; ++i) {
        double an = (30. + 45. * (i % 8)) * 3.14159265358979 / 180.;
        d.add(i == 0 ? 12 : 14, (real)(100 * std::cos(an)), (real)(100 * std::sin(an)));
    }
    real x75 = d.x[1], y75 = d.y[1];
    integer e9 = 9;
    stpcor_(&a, &e9, d.k.data(), d.x.data(), d.y.data());
    EXPECT_EQ(d.k[0], 12);
    EXPECT_EQ(d.k[8], 14);
    EXPECT_EQ(d.x[0], x75);
    EXPECT_EQ(d.y[0], y75);
    EXPECT_EQ(d.x[8], d.x[0]);

    // umdre_: 12,14,14,13,15 -> 12,13,14,14,15
    Outline r;
    r.add(12, 0, 0);
    r.add(14, 1, 0);
    r.add(14, 2, 1);
    r.add(13, 1, 2);
    r.add(15, 0, 0);
    umdre_(&a, &e, r.k.data(), r.x.data(), r.y.data());
    std::vector<shortint> wr = {12, 13, 14, 14, 15};
    EXPECT_EQ(r.k, wr);
    EXPECT_EQ(r.x[1], 1);
    EXPECT_EQ(r.y[1], 2);

    // nextind_
    struct {
        integer ind, dir, next;
    } nx[] = {{2, -1, 5 - 1 + 1 - 1}, {5, 1, 2}, {1, -1, 4}, {3, 1, 4}, {9, 1, 5}};
    nx[0].next = 5;
    for (auto &t : nx) {
        integer nn;
        nextind_(&a, &e, &t.dir, &t.ind, &nn);
        EXPECT_EQ(nn, t.next) << t.ind << " " << t.dir;
    }
}

TEST_F(ZqKern, ArrayHelpers)
{
    shortint k[6] = {-1, 13, 13, 0, 0, 0};
    real x[6] = {500, 100, 200, 0, 0, 0}, y[6] = {0, 0, 0, 0, 0, 0};
    integer n = 3;
    real lo, hi;
    weite4_(k, x, &n, &lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 200);
    weite_(x, &n, &lo, &hi);
    EXPECT_EQ(hi, 500);

    real x0[2] = {7, 8}, y0[2] = {1, 1};
    shortint k0[2] = {14, 14};
    integer at = 1, cnt = 2, max = 6, st;
    insert_(&at, &cnt, &n, &max, x0, y0, k0, x, y, k, &st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(x[1], 7);
    EXPECT_EQ(x[3], 100);
    max = 6;  // 5 + 1 reaches it
    cnt = 1;
    insert_(&at, &cnt, &n, &max, x0, y0, k0, x, y, k, &st);
    EXPECT_EQ(st, 1);  // zqtot + n reaches zqmax

    real a;
    real sx[5] = {0, 0, 10, 10, 0}, sy[5] = {0, 10, 10, 0, 0};
    integer ka = 1, ke = 5;
    area_(sx, sy, &ka, &ke, &a, &st);
    EXPECT_EQ(a, 100);
    EXPECT_EQ(st, 0);
    ke = 4;
    area_(sx, sy, &ka, &ke, &a, &st);
    EXPECT_EQ(st, 1);

    shortint wk[2];
    real wx[2], wy[2];
    integer tot = 0, cap = 2, lab = 13;
    real f = 2, xi = 3, yi = 4;
    for (int i = 0; i < 3; ++i) wegkxy_(&cap, &f, &lab, &xi, &yi, &tot, wk, wx, wy, &st);
    EXPECT_EQ(st, 17);
    EXPECT_EQ(tot, 2);
    EXPECT_EQ(wx[1], 6);

    std::vector<real> c(10), s(10), g(10), c0(10), s0(10), ds(10), xx(10), yy(10);
    std::vector<shortint> kk(10);
    for (int i = 0; i < 10; ++i) xx[i] = (real)i;
    integer from = 2, ila = 3, to = 4;
    umspzq_(kk.data(), xx.data(), yy.data(), c.data(), s.data(), g.data(), c0.data(), s0.data(),
            ds.data(), &from, &ila, &to);
    EXPECT_EQ(ila, -3);
    EXPECT_EQ(xx[3], 1);
    EXPECT_EQ(xx[5], 3);

    integer ka2, ke2;
    shortint lk[5] = {13, 12, 13, 12, 13};
    getkoanfkoend(5, lk, 0, &ka2, &ke2);
    EXPECT_EQ(ka2, 1);
    EXPECT_EQ(ke2, 2);
    getkoanfkoend(5, lk, 4, &ka2, &ke2);
    EXPECT_EQ(ka2, -1);
    getkoanfkoend(0, lk, 0, &ka2, &ke2);
    EXPECT_EQ(ke2, -1);
}

TEST_F(ZqKern, MistwegMovesCurveStart)
{
    Outline o;
    o.add(12, 0, 0);
    o.add(14, 50, 30);
    o.add(14, 100, 50);
    o.add(15, 150, 50);
    o.add(13, 150, 0);
    o.add(13, 0, 0);
    std::vector<shortint> kh(20);
    integer lk = 20, st, n = o.n();
    fkhzq_(o.k.data(), o.x.data(), o.y.data(), &n, kh.data(), &lk, &st);
    mistweg1_(kh.data(), o.k.data(), o.x.data(), o.y.data());
    std::vector<shortint> wk = {12, 13, 14, 14, 15, 13};
    EXPECT_EQ(o.k, wk);
    EXPECT_EQ(o.x[0], 150);
    EXPECT_EQ(o.y[0], 0);
    EXPECT_EQ(o.x[5], 150);
}

TEST_F(ZqKern, KoparStartValuesAndParams)
{
    EXPECT_EQ(sizeof(kopar_block), 240u);
    EXPECT_FLOAT_EQ(kopar_.tgsnit, 1e-5f);
    EXPECT_FLOAT_EQ(kopar_.tgsni1, 0.1f);
    kopar_.tgsni1 = 5;
    zqkern_reset();
    EXPECT_FLOAT_EQ(kopar_.tgsni1, 0.1f);

    ConstructParam cp{};
    cp.x_equal_y = 1;
    ConstructParamInit(&cp);
    EXPECT_EQ(cp.shape, ConstructShapeRectangle);
    EXPECT_EQ(cp.npoly, 4);
    EXPECT_EQ(cp.nstar, 5);
    EXPECT_EQ(cp.x_equal_y, 1);
    FoldParam fp{0};
    FoldParamInit(&fp);
    EXPECT_EQ(fp.mode, FoldModeMirrorLeftRight);
    FoldParamInit(nullptr);
    ConstructParamInit(nullptr);

    real x[3] = {0, 10, 0}, y[3] = {0, 0, 10}, in = 0, ph;
    (void)in;
    winkel_(&x[1], &y[1], &x[0], &y[0], &x[2], &y[2], &ph);
    EXPECT_NEAR(ph, 1.5708f, 1e-4);
}

TEST_F(ZqKern, JoinTwoContours)
{
    Outline o;
    square(o, 0, 0, 10, true);
    square(o, 20, 0, 10, true);
    Outline n = o;
    n.add(0, 0, 0);  // room for the extra point
    integer nk = 2, nkn = 2, ends[2] = {5, 10}, endsn[2] = {5, 10}, rot[2] = {1, 1}, rotn[2] = {0, 0};
    integer p1 = 2, p2 = 9, tot = 10;
    zwei_kontur(&nk, &nkn, ends, endsn, rot, rotn, o.k.data(), n.k.data(), o.x.data(), n.x.data(),
                o.y.data(), n.y.data(), &p1, &p2, &tot);
    EXPECT_EQ(tot, 11);
    EXPECT_EQ(endsn[0], 11);
    EXPECT_EQ(nkn, 1);
    std::vector<shortint> wk = {12, 113, 113, 13, 13, 13, 113, 113, 13, 13, 13};
    std::vector<real> wx = {0, 10, 20, 20, 30, 30, 20, 10, 10, 0, 0};
    std::vector<real> wy = {0, 0, 10, 0, 0, 10, 10, 0, 10, 10, 0};
    EXPECT_EQ(n.k, wk);
    EXPECT_EQ(n.x, wx);
    EXPECT_EQ(n.y, wy);
    // the same points refuse a join with themselves
    Outline m = o;
    m.add(0, 0, 0);
    integer same = 3, t2 = 10;
    integer endsm[2] = {5, 10};
    nkn = 2;
    zwei_kontur(&nk, &nkn, ends, endsm, rot, rotn, o.k.data(), m.k.data(), o.x.data(), m.x.data(),
                o.y.data(), m.y.data(), &same, &same, &t2);
    EXPECT_EQ(t2, 10);
    integer nko, zt;
    std::vector<shortint> kh = {0, 2};
    contsdigs_(kh.data(), &nko, &zt);
    EXPECT_EQ(nko, 0);
    EXPECT_EQ(zt, 0);
}

// Joins: a hole joined to the contour around it is walked so that the
// bridge does not cross itself (forward when the senses differ, backward
// when they agree); side by side, forward when the senses agree, backward
// when they differ; a second point that starts its contour is copied once
// at each end of the bridge.  Every join adds one point.
TEST_F(ZqKern, JoinCases)
{
    struct Case {
        const char *name;
        real x2, y2, side2;
        bool ccw2;
        integer p1, p2;
        std::vector<real> wx, wy;
    } cases[] = {
        {"hole, other sense", 10, 10, 10, false, 2, 8,
         {0, 30, 20, 20, 10, 10, 20, 30, 30, 0, 0}, {0, 0, 20, 10, 10, 20, 20, 0, 30, 30, 0}},
        {"hole, same sense", 10, 10, 10, true, 2, 8,
         {0, 30, 20, 20, 10, 10, 20, 30, 30, 0, 0}, {0, 0, 20, 10, 10, 20, 20, 0, 30, 30, 0}},
        {"side by side, second point first of its contour", 40, 0, 10, true, 2, 6,
         {0, 30, 40, 50, 50, 40, 40, 30, 30, 0, 0}, {0, 0, 0, 0, 10, 10, 0, 0, 30, 30, 0}},
        {"side by side, other sense", 40, 0, 10, false, 2, 8,
         {0, 30, 50, 40, 40, 50, 50, 30, 30, 0, 0}, {0, 0, 10, 10, 0, 0, 10, 0, 30, 30, 0}},
    };
    for (const Case &c : cases) {
        const JoinedSquares j = joinSquares(c.x2, c.y2, c.side2, c.ccw2, c.p1, c.p2);
        const Outline &n = j.n;
        EXPECT_EQ(j.total, 11) << c.name;
        EXPECT_EQ(j.contours, 1) << c.name;
        EXPECT_EQ(j.end, 11) << c.name;
        EXPECT_EQ(n.x, c.wx) << c.name;
        EXPECT_EQ(n.y, c.wy) << c.name;
        const std::vector<shortint> wk = {12, 113, 113, 13, 13, 13, 113, 113, 13, 13, 13};
        EXPECT_EQ(n.k, wk) << c.name;
    }
    // Join points beyond the bounds of the arrays: nothing is written.
    std::vector<shortint> ka(10010, 13), kn(10010, 7);
    std::vector<real> xa(10010, 1), xn(10010, 2), ya(10010, 3), yn(10010, 4);
    integer ea[2] = {5000, 10000}, en[2] = {0, 0};
    nicht_umkehren(ea, en, ka.data(), kn.data(), xa.data(), xn.data(), ya.data(), yn.data(), 9996, 9997, 1, 2);
    umkehren(ea, en, ka.data(), kn.data(), xa.data(), xn.data(), ya.data(), yn.data(), 5, 9997, 1, 2);
    EXPECT_EQ(std::count(kn.begin(), kn.end(), 7), 10010);
    EXPECT_EQ(std::count(xn.begin(), xn.end(), 2.f), 10010);
    EXPECT_EQ(en[0], 0);
}

// Two squares that overlap without one lying inside the other, joined with
// a join point inside the other square: the joined contour fills their union
// under the nonzero rule (the second square keeps the first one's sense).
TEST_F(ZqKern, JoinOverlappingContoursKeepsTheirUnion)
{
    struct Case {
        const char *name;
        bool ccw2;
        integer p1, p2;
    } cases[] = {
        {"same sense, second point inside the first square", true, 2, 6},
        {"same sense, first point inside the second square", true, 3, 7},
        {"other sense, second point inside the first square", false, 2, 6},
    };
    for (const Case &c : cases) {
        const JoinedSquares j = joinSquares(20, 10, 30, c.ccw2, c.p1, c.p2);
        const Outline &n = j.n;
        ASSERT_EQ(j.contours, 1) << c.name;
        ASSERT_EQ(j.end, 11) << c.name;
        auto winding = [&](double px, double py) { return windingOf(n, 11, px, py); };
        int filled = 0, wrong = 0;
        for (double gx = -4.5; gx < 55; gx += 1)
            for (double gy = -4.5; gy < 45; gy += 1) {
                const bool in = (gx < 30 && gy < 30 && gx > 0 && gy > 0) ||
                                (gx > 20 && gx < 50 && gy > 10 && gy < 40);
                const bool f = winding(gx, gy) != 0;
                filled += f;
                wrong += f != in;
            }
        EXPECT_EQ(filled, 900 + 900 - 200) << c.name;
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

// A counter that touches its outer contour (an edge along the outer edge, or
// a shared corner) is still nested in it: its points on the outer contour
// count as inside, so the join keeps the counter open under nonzero fill.
TEST_F(ZqKern, JoinCounterTouchingItsOuterContour)
{
    struct Case {
        const char *name;
        real x2, y2;
        integer p1, p2;
    } cases[] = {
        {"counter along the bottom edge", 10, 0, 4, 8},
        {"counter in the corner", 0, 0, 3, 8},
        {"counter along the right edge", 20, 10, 4, 7},
    };
    for (const Case &c : cases) {
        Outline o;
        square(o, 0, 0, 30, true);
        square(o, c.x2, c.y2, 10, false);
        Outline n = o;
        n.add(0, 0, 0);
        integer nk = 2, nkn = 2, total = 10, p1 = c.p1, p2 = c.p2;
        integer ends[2] = {5, 10}, endsn[2] = {5, 10}, rot[2] = {1, -1}, rotn[2] = {0, 0};
        zwei_kontur(&nk, &nkn, ends, endsn, rot, rotn, o.k.data(), n.k.data(), o.x.data(), n.x.data(),
                    o.y.data(), n.y.data(), &p1, &p2, &total);
        ASSERT_EQ(nkn, 1) << c.name;
        ASSERT_EQ(endsn[0], 11) << c.name;
        int filled = 0, wrong = 0;
        for (double gx = -4.5; gx < 35; gx += 1)
            for (double gy = -4.5; gy < 35; gy += 1) {
                const int w = windingOf(n, 11, gx, gy);
                const bool in = gx > 0 && gx < 30 && gy > 0 && gy < 30 &&
                                !(gx > c.x2 && gx < c.x2 + 10 && gy > c.y2 && gy < c.y2 + 10);
                filled += w != 0;
                wrong += (w != 0) != in;
            }
        EXPECT_EQ(filled, 900 - 100) << c.name;
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

// Nearest segment of one contour of a BE outline: the other contours are
// not looked at; a straight segment counts only with its foot on it.
TEST_F(ZqKern, NearestPositionOnOneContour)
{
    Outline o;
    square(o, 0, 0, 100, true);  // contour 0: four lines
    // contour 1: a quarter circle of radius 100 about (1000, 0) and two lines
    o.add(12, 1100, 0);
    o.add(14, 1100, 55.23f);
    o.add(14, 1055.23f, 100);
    o.add(13, 1000, 100);
    o.add(13, 1000, 0);
    o.add(13, 1100, 0);
    struct {
        integer icon;
        real px, py;
        integer index, status;
        real abstand;
    } cases[] = {
        {0, 150, 50, 1, 0, 50},         // the right side
        {0, 1060, 60, 1, 0, 960},       // nearer to contour 1, but contour 0 is searched
        {1, 1060, 60, 5, 0, 1e10f},     // see below: on the arc
        {0, 150, -30, -1, 1, 1e10f},    // every foot beyond its segment
        {2, 50, 50, -1, 1, 1e10f},      // no such contour
    };
    for (auto &c : cases) {
        integer icon = c.icon, tot = o.n(), index = 99, status = 99;
        real px = c.px, py = c.py, t = -1, ab = -1;
        findindexcon_(&icon, &tot, o.k.data(), o.x.data(), o.y.data(), &px, &py, &t, &index, &ab, &status);
        EXPECT_EQ(status, c.status) << c.icon << " " << c.px;
        if (c.icon == 1) {
            EXPECT_EQ(index, 5);  // the curve from point 5
            EXPECT_NEAR(t, 0.5f, 0.05f);
            EXPECT_NEAR(ab, 100 - std::hypot(60.f, 60.f), 0.5f);
            continue;
        }
        EXPECT_EQ(index, c.index) << c.icon << " " << c.px;
        EXPECT_NEAR(ab, c.abstand, 1e-3f * c.abstand) << c.icon << " " << c.px;
        if (c.status == 1) {
            EXPECT_EQ(t, 0.f);
        }
    }
}

} // namespace test_zqkern
} // namespace
