// The improver's marks, shared routines and second ZQ check routine: tiny and
// empty contours, start points, peaks, zigzags and unclosed contours.
#include "improvefixture.h"
#include "outlinefonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_improvezq2 {

namespace {

// A common fixture clears the state these routines keep between calls, so each test starts fresh
// whatever ran before it. Most tests build an outline, wrap it in an ImproveRun and call zq2 with
// a group, a check number and a mark-only flag, then compare the printed report, the stored mark
// codes and the outline left behind. With the flag at 1 the points stay as they were; with 0 the
// check may also repair them. Other tests call the underlying routines directly.
class ImproveZq2 : public ::testing::Test {
protected:
    void SetUp() override
    {
        zqkern_reset();
        improve_reset();
    }
};

}  // namespace

TEST_F(ImproveZq2, MarksAreStoredOnceAndDroppedWhenFull)
{
    float px[3], py[3];
    int32_t sh[3], tot = 3, idx = 0;
    // tot is the room in the arrays and idx the number of marks stored so far. A mark counts as a
    // duplicate only if x, y and the code all agree, so (1, 2, 6) is stored beside (1, 2, 5).
    MarkPoints(px, py, sh, &tot, &idx, 1, 2, 5);
    MarkPoints(px, py, sh, &tot, &idx, 1, 2, 5);
    EXPECT_EQ(idx, 1);
    MarkPoints(px, py, sh, &tot, &idx, 1, 2, 6);
    MarkPoints(px, py, sh, &tot, &idx, 3, 2, 5);
    EXPECT_EQ(idx, 3);
    // Slot 3 was the last one free, so this mark is dropped without idx moving past tot.
    MarkPoints(px, py, sh, &tot, &idx, 9, 9, 9);
    EXPECT_EQ(idx, 3);
    EXPECT_EQ(sh[1], 6);
    EXPECT_EQ(px[2], 3.f);
}

TEST_F(ImproveZq2, SqueezeKeepsInitialNumbersInStep)
{
    shortint k[3] = {12, 0, 13}, od[3] = {1, 2, 3};
    real x[3] = {1, 2, 3}, y[3] = {4, 5, 6};
    integer n = 3;
    // Points whose code is 0 are squeezed out. The initial numbers must move with them, so od
    // becomes 1, 3 and a later report can still name the point's original position.
    zombies1_(&n, k, x, y, od);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(od[0], 1);
    EXPECT_EQ(od[1], 3);
    EXPECT_EQ(x[1], 3.f);
    // With nothing but zero codes the outline shrinks to no points at all.
    shortint z[2] = {0, 0};
    n = 2;
    zombies1_(&n, z, x, y, od);
    EXPECT_EQ(n, 0);
}

TEST_F(ImproveZq2, ContourOrderFromTheHeader)
{
    struct Case {
        const char *name;
        std::vector<int> contours;  // 0 outer, 1 hole, 2 island, in file order
        // The order holds contour numbers counted from 1. An island comes before the outer contour
        // that surrounds it, and a hole follows its outer: outer, hole, island gives 3, 1, 2. The
        // status is 0 if the file order already fits and 4 if it has to change.
        std::vector<shortint> order;
        integer ista;
    } cases[] = {
        {"outer, hole", {0, 1}, {1, 2}, 0},
        {"hole, outer", {1, 0}, {2, 1}, 4},
        {"outer, hole, island", {0, 1, 2}, {3, 1, 2}, 4},
    };
    for (const Case &c : cases) {
        Outline o;
        for (int t : c.contours) {
            if (t == 0) square(o, 0, 0, 900);
            if (t == 1) square(o, 100, 100, 700, false);
            if (t == 2) square(o, 300, 300, 200);
        }
        ImproveRun r(o);
        integer n = (integer)c.contours.size(), tot = r.o.n(), inmax = n * n, st;
        std::vector<shortint> inout(inmax), korei(n + 10);
        std::vector<integer> ivekt(n + 10);
        konor_c_(r.o.x.data(), r.o.y.data(), r.kh.data(), &n, &tot, &inmax, inout.data(),
                 ivekt.data(), korei.data(), &st);
        // Only the first n entries are the result; the spare ones would make the comparison of
        // whole vectors fail.
        korei.resize(n);
        EXPECT_EQ(korei, c.order) << c.name;
        EXPECT_EQ(st, c.ista) << c.name;
        // The work table needs n * n entries. One fewer must give status 1 and leave the order
        // unwritten, which the -5 filled in beforehand shows.
        inmax = n * n - 1;
        std::fill(korei.begin(), korei.end(), -5);
        konor_c_(r.o.x.data(), r.o.y.data(), r.kh.data(), &n, &tot, &inmax, inout.data(),
                 ivekt.data(), korei.data(), &st);
        EXPECT_EQ(st, 1) << c.name;
        EXPECT_EQ(korei[0], -5) << c.name;
    }
}

TEST_F(ImproveZq2, StraightLinePointsLeaveTheirContours)
{
    Outline o;
    polygon(o, {{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}});
    polygon(o, {{200, 0}, {300, 0}, {300, 50}, {300, 100}, {200, 100}});
    integer n = o.n();
    // Each contour has five corners and a closing point, 12 in all. (50, 0) and (300, 50) lie on
    // straight edges and go, leaving 10, so the second contour now starts at index 5.
    fluchtweg_(&n, o.k.data(), o.x.data(), o.y.data());
    EXPECT_EQ(n, 10);
    EXPECT_EQ(o.x[1], 100.f);
    EXPECT_EQ(o.k[5], 12);
    EXPECT_EQ(o.y[7], 100.f);
}

TEST_F(ImproveZq2, TinyContoursBelowTheAreaAreRemoved)
{
    Outline o;
    square(o, 0, 0, 500);
    square(o, 700, 0, 1.9f);  // area 3.61
    square(o, 600, 0, 2);     // area 4: not below 4
    ImproveRun mark(o);
    // At this setting the limit acts as an area of 4: 1.9 * 1.9 = 3.61 falls below it, while 2 * 2
    // = 4 does not.
    mark.tol[5] = 0.0004f;
    EXPECT_EQ(mark.zq2(2, 8, 1), "tiny contour at dig 6\n");
    EXPECT_EQ(mark.o.n(), 15);
    EXPECT_EQ(mark.codes(), std::vector<integer>{29});
    EXPECT_EQ(mark.px[0], 700.f);

    ImproveRun fix(o);
    fix.tol[5] = 0.0004f;
    EXPECT_EQ(fix.zq2(2, 8, 0), "tiny contour at dig 6\ncorrected by removing tiny contour\n");
    EXPECT_EQ(fix.o.n(), 10);
    // The contour count in the header has to drop along with the points.
    EXPECT_EQ(imkoanz_(fix.kh.data()), 2);
    // The points behind the deleted contour keep their initial numbers.
    EXPECT_EQ(fix.od[4], 5);
    EXPECT_EQ(fix.od[5], 11);
    EXPECT_EQ(fix.o.x[5], 600.f);
}

TEST_F(ImproveZq2, StartPointsMoveToTheFirstCorner)
{
    // A contour starting on a curve point (its closing copy is a curve point).
    Outline o;
    o.add(12, 0, 50);
    o.add(14, 50, 100);
    o.add(13, 100, 50);
    o.add(13, 50, 0);
    o.add(14, 0, 50);
    square(o, 300, 0, 100);
    ImproveRun mark(o);
    EXPECT_EQ(mark.zq2(2, 9, 1), "improper startpoint at dig 1\n");
    EXPECT_EQ(mark.o.k, o.k);
    EXPECT_EQ(mark.o.x, o.x);
    EXPECT_EQ(mark.codes(), std::vector<integer>{13});
    EXPECT_EQ(mark.px[0], 0.f);
    EXPECT_EQ(mark.py[0], 50.f);

    ImproveRun fix(o);
    // The first corner is point 3 at (100, 50). The old closing copy is dropped and a new one
    // added at the new start, so the contour keeps its five points and the square still begins at
    // index 5.
    EXPECT_EQ(fix.zq2(2, 9, 0), "corrected startpoint at dig 1\n");
    EXPECT_EQ(fix.o.x[0], 100.f);
    EXPECT_EQ(fix.o.k[0], 12);
    EXPECT_EQ(fix.o.x[4], 100.f);
    EXPECT_EQ(fix.codes(), std::vector<integer>{12});
    EXPECT_EQ(fix.o.x[5], 300.f);
}

TEST_F(ImproveZq2, PeaksPrintTheirAngle)
{
    for (bool flip : {false, true}) {
        Outline o;
        real s = flip ? -1.f : 1.f;
        // Mirroring y reverses the sense of the contour and with it the sign of the turn at the
        // spike.
        polygon(o, {{0, 0}, {1000, 40 * s}, {0, 100 * s}});
        ImproveRun r(o);
        r.tol[4] = 10;
        std::string out = r.zq2(2, 7, 0);
        // The spike at point 2 turns back by about 175 degrees; its turn's
        // sign follows the sense of the contour.
        integer i = 2, a = 1, e = 4;
        // Six tangent arrays of four values each, one value per point including the closing one.
        std::vector<real> w(6 * 4);
        wankko_(&a, &e, r.o.k.data(), r.o.x.data(), r.o.y.data(), &w[0], &w[4], &w[8], &w[12],
                &w[16], &w[20]);
        real turn;
        eckwin_c_(&i, &a, &e, r.o.k.data(), r.o.x.data(), r.o.y.data(), &w[0], &w[4], &w[8],
                  &w[12], &w[16], &w[20], &turn);
        char want[200];
        // The expected angle comes from the same routines in the same precision, because %f prints
        // six decimals and a rounded constant would not match. A turn of about 174 prints as about
        // 6 degrees, one of -174 as about 354.
        std::snprintf(want, sizeof want,
                      "peak at dig 2 angle is %f [degrees]- by intention ?\npeak(s) could NOT be "
                      "corrected automatically\n",
                      (double)(180.f - turn));
        EXPECT_EQ(out, want);
        EXPECT_GT(std::fabs(turn), 170.f);
        if (turn < 0) {
            EXPECT_GT(180.f - turn, 350.f);
        }
        EXPECT_EQ(r.codes(), std::vector<integer>{28});
    }
}

TEST_F(ImproveZq2, EmptyContours)
{
    Outline o;
    o.add(12, 5, 5);                  // one point
    o.add(12, 0, 0);                  // two points
    o.add(13, 0, 0);
    polygon(o, {{0, 0}, {9, 0}, {0, 9}});  // four points: a real triangle
    ImproveRun mark(o);
    EXPECT_EQ(mark.zq2(2, 10, 1),
              "empty single start point contour found at dig 1\n"
              "empty contour with only 2 digs found, dig 2 thru dig 3\n");
    EXPECT_EQ(mark.o.n(), 7);
    EXPECT_EQ(mark.codes(), (std::vector<integer>{29, 29}));
    ImproveRun fix(o);
    EXPECT_EQ(fix.zq2(2, 10, 0),
              "empty single start point contour found at dig 1\n"
              "correction possible by single start point option\n"
              "empty contour with only 2 digs found, dig 2 thru dig 3\n"
              "corrected by removing empty contour\n");
    // Just the two-point contour is removed. The single start point stays, so 7 - 2 = 5 points
    // remain and the triangle's first point, initially number 4, is now second.
    EXPECT_EQ(fix.o.n(), 5);
    EXPECT_EQ(fix.od[1], 4);
}

TEST_F(ImproveZq2, ZigzagsAndUnclosedContours)
{
    Outline z;
    // The path runs to x = 100, steps back to 40 and goes on to 200, so points 2 and 3 both
    // reverse and each gets a mark. The backward step rises by 0.5, which is found at a tolerance
    // of 2 but not at 0.4.
    polygon(z, {{0, 0}, {100, 0}, {40, 0.5f}, {200, 1}, {200, 100}, {0, 100}});
    ImproveRun r(z);
    r.tol[2] = 2;
    EXPECT_EQ(r.zq2(1, 7, 0), "zigzag at dig 2/3\nzigzag(s) could NOT be corrected automatically\n");
    EXPECT_EQ(r.codes(), (std::vector<integer>{30, 30}));
    ImproveRun full(z);
    full.tol[2] = 2;
    // With total at 0 the zigzag is still reported, but the closing line about correction is not.
    full.total = 0;
    EXPECT_EQ(full.zq2(1, 7, 0), "zigzag at dig 2/3\n");
    ImproveRun narrow(z);
    narrow.tol[2] = 0.4f;
    EXPECT_EQ(narrow.zq2(1, 7, 0), "");
    // Four points with the closing one are never searched.
    Outline small;
    polygon(small, {{0, 0}, {100, 0}, {40, 0.5f}});
    ImproveRun s(small);
    s.tol[2] = 2;
    EXPECT_EQ(s.zq2(1, 7, 0), "");

    Outline snail;
    // Passing false leaves out the closing point. Point (1, 1) lies about 1.41 from the start, and
    // the contour then runs on past it; it is reported at a tolerance of 2 and not at 1.
    polygon(snail, {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {1, 1}, {0, -50}}, false);
    polygon(snail, {{300, 0}, {400, 0}, {300, 1}});
    ImproveRun u(snail);
    u.tol[2] = 2;
    EXPECT_EQ(u.zq2(1, 3, 0), "unclosed contour (SNAIL) found at 2\n");
    EXPECT_EQ(u.codes(), std::vector<integer>{31});
    u.tol[2] = 1;
    EXPECT_EQ(u.zq2(1, 3, 0), "");
}

TEST_F(ImproveZq2, GroupZeroRunsEveryCheckOfTheGroupAndOthersNothing)
{
    Outline o;
    square(o, 0, 0, 500);
    o.add(12, 5, 5);
    ImproveRun r(o);
    r.tol[5] = 0.0004f;
    // The lone point is reported twice, once as tiny because it has no area and once as a single
    // start point.
    EXPECT_EQ(r.zq2(2, 0, 1),
              "tiny contour at dig 6\nempty single start point contour found at dig 6\n");
    EXPECT_EQ(r.zq2(4, 0, 0), "");
    EXPECT_EQ(r.zq2(2, 5, 0), "");
}

TEST_F(ImproveZq2, RealGlyphsAreUnchangedWhenOnlyMarking)
{
    std::vector<velmotest::FontGlyph> glyphs = velmotest::dejaVuSimpleGlyphs();
    ASSERT_GT(glyphs.size(), 100u);
    int checked = 0, fixedStarts = 0;
    // Taking every seventh glyph samples the whole font at a fraction of the time.
    for (size_t gi = 0; gi < glyphs.size(); gi += 7) {
        Outline o;
        if (!zqGlyph(glyphs[gi], o)) continue;
        ImproveRun r(o);
        r.tol[2] = 1;
        r.tol[4] = 10;
        r.tol[5] = 0.0004f;
        for (integer g : {1, 2}) r.zq2(g, 0, 1);
        // Coordinates are compared exactly, since marking must not even round them.
        EXPECT_EQ(r.o.k, o.k) << glyphs[gi].gid;
        EXPECT_EQ(r.o.x, o.x) << glyphs[gi].gid;
        EXPECT_EQ(r.o.y, o.y) << glyphs[gi].gid;
        ImproveRun fix(o);
        fix.tol[5] = 0.0004f;
        fix.zq2(2, 9, 0);
        // Corrected start points are stable: a second pass finds nothing.
        ImproveRun again(fix.o);
        if (again.zq2(2, 9, 1).empty()) ++fixedStarts;
        ++checked;
    }
    // Guards against a pass without evidence: if few glyphs converted, the comparison below would
    // hold for almost nothing, or for 0 == 0.
    EXPECT_GT(checked, 50);
    EXPECT_EQ(fixedStarts, checked);
}

} // namespace test_improvezq2
} // namespace
