// The improver's check routines for BE and QQ outlines, the BE crossing
// finders, the section tests (quadratic fit, extremes) and the division of
// BE sections at their extremes.
#include "improvefixture.h"
#include "outlinefonts.h"

#include <algorithm>
#include <cmath>

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_improvebe {

namespace {

// Runs the outline improver on small outlines built by hand, where the expected result can be
// worked out, and then on real glyphs. A typical case wraps an Outline in an ImproveRun, sets the
// tolerances the check uses, and calls be with routine, group, check and mode, where mode 1 marks
// and mode 0 repairs. It then compares the returned text, the outline left in the run and the
// recorded codes. Marking and repairing use separate runs of the same outline, since a repair
// changes the points in place. The fixture's resets come before each test, so no case may rely on
// state from an earlier one.
class ImproveBe : public ::testing::Test {
protected:
    void SetUp() override
    {
        zqkern_reset();
        improve_reset();
    }
};

// One section from (0, 0) with the two control points and the end, closed by
// a straight line back to the start.
Outline sect(real x1, real y1, real x2, real y2, real x3, real y3)
{
    // Label 12 starts the contour, 14 is a control point and 13 a corner. The control points are
    // digs 2 and 3 in the messages, which count from 1, but indexes 1 and 2 in the vectors.
    return pts({{12, 0, 0}, {14, x1, y1}, {14, x2, y2}, {13, x3, y3}, {13, 0, 0}});
}

}  // namespace

TEST_F(ImproveBe, ExtremumOfASection)
{
    // Here x(t) = 300 t (1 - t), which peaks at t = 0.5 with x = 75, and y there is (0 + 3*50 +
    // 3*150 + 200) / 8 = 100. In y the section rises all the way, so the second call finds no
    // extreme and returns status 0.
    real x[4] = {0, 100, 100, 0}, y[4] = {0, 50, 150, 200}, t, ex, ey;
    integer st;
    beextremumx_(x, y, &t, &ex, &ey, &st);
    EXPECT_EQ(st, 1);
    EXPECT_FLOAT_EQ(t, 0.5f);
    EXPECT_FLOAT_EQ(ex, 75.f);
    EXPECT_FLOAT_EQ(ey, 100.f);
    beextremumy_(x, y, &t, &ex, &ey, &st);
    EXPECT_EQ(st, 0);
    real same[4] = {5, 5, 5, 5};
    // The outputs are preloaded with 9 so that the zeros below prove the routine writes them even
    // when it finds no extreme.
    t = ex = ey = 9;
    beextremumx_(same, y, &t, &ex, &ey, &st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(t, 0.f);
    EXPECT_EQ(ex, 0.f);
    EXPECT_EQ(ey, 0.f);
}

TEST_F(ImproveBe, InflectionsDividedOrIgnored)
{
    // A clear S: divided at its inflection, the division point a corner.
    Outline s = sect(80, 120, 250, -90, 300, 0);
    ImproveRun mark(s);
    mark.tol[3] = 25;
    std::string m = mark.be(1, 1, 12, 1);
    EXPECT_EQ(mark.o.n(), 5);
    ImproveRun fix(s);
    fix.tol[3] = 25;
    // Division adds three points, two control points and the corner between the halves, taking the
    // outline from 5 to 8. The capacity must be raised first.
    fix.cap = 20;
    std::string f = fix.be(1, 1, 12, 0);
    EXPECT_EQ(f.substr(0, f.find('\n')), "infl. dig 1, dphi    4.6 [deg] dx 300 dy 0: ");
    EXPECT_NE(f.find("removed by division"), std::string::npos) << f;
    {
        ASSERT_EQ(fix.o.n(), 8);
        EXPECT_EQ(fix.o.k, (std::vector<shortint>{12, 14, 14, 13, 14, 14, 13, 13}));
        // The recorded mark has to sit exactly on the new corner, so it can be compared without a
        // tolerance.
        EXPECT_EQ(fix.o.x[3], fix.px[0]);
        EXPECT_EQ(fix.o.y[3], fix.py[0]);
        EXPECT_EQ(fix.codes(), std::vector<integer>{0});
        EXPECT_EQ(mark.codes(), std::vector<integer>{0});
        // Repairing prints the same finding as marking and then appends its result. The run
        // without room below therefore prints exactly the marking text.
        EXPECT_EQ(m + "removed by division\n\n", f);
    }
    // Without room the place stays as it was.
    ImproveRun full(s);
    full.tol[3] = 25;
    EXPECT_EQ(full.be(1, 1, 12, 0), m);
    EXPECT_EQ(full.o.n(), 5);
    // Control points within the tolerance of the chord: ignored.
    Outline flat = sect(80, 12, 250, -9, 300, 0);
    ImproveRun r(flat);
    r.tol[3] = 25;
    EXPECT_EQ(r.be(1, 1, 12, 0), "infl. dig 1, dphi    1.7 [deg] dx 300 dy 0: \ninfl. ignored.\n\n");
    EXPECT_EQ(r.o.n(), 5);
}

TEST_F(ImproveBe, StraightSections)
{
    // The two values straddle the limit of 0.1 radian for the total turn, so the same shape is
    // reported as straight just below it and passed over just above it.
    for (real a : {0.0999f, 0.1001f}) {
        // Start and end directions a/2 either side of the chord, one bend.
        real h = std::tan(a / 2) * 100;
        Outline o = sect(100, h, 200, h, 300, 0);
        ImproveRun fix(o);
        fix.tol[1] = 10;
        std::string out = fix.be(1, 1, 13, 0);
        if (a < 0.1f) {
            EXPECT_NE(out.find("straight section after dig 1, dphi "), std::string::npos) << out;
            EXPECT_NE(out.find("straight section removed by deleting points 2 and 3"), std::string::npos);
            // Only the start, the section's end and the closing point remain once both control
            // points are gone.
            EXPECT_EQ(fix.o.n(), 3);
            EXPECT_EQ(fix.codes(), (std::vector<integer>{2, 2}));
            ImproveRun tight(o);
            tight.tol[1] = 1;
            EXPECT_NE(tight.be(1, 1, 13, 0).find("straight section could NOT be removed automatically"),
                      std::string::npos);
            EXPECT_EQ(tight.codes(), (std::vector<integer>{3, 3}));
            ImproveRun mark(o);
            mark.tol[1] = 10;
            mark.be(1, 1, 13, 1);
            EXPECT_EQ(mark.o.n(), 5);
            EXPECT_EQ(mark.codes(), (std::vector<integer>{3, 3}));
        } else {
            EXPECT_EQ(out, "") << a;
        }
    }
}

TEST_F(ImproveBe, ExtremePointViolations)
{
    // Both handles a little off the axes: both adjusted.
    Outline o = sect(-5, 100, 100, 205, 200, 200);
    ImproveRun fix(o);
    fix.tol[0] = 30;
    std::vector<std::string> l = lines(fix.be(1, 1, 14, 0));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].substr(0, 35), "extrem point violation at dig 1, dp");
    EXPECT_EQ(l[1], "control point adjusted, dig 2");
    EXPECT_EQ(l[2], "control point adjusted, dig 3");
    EXPECT_EQ(fix.o.x[1], 0.f);
    EXPECT_EQ(fix.o.y[2], 200.f);
    EXPECT_EQ(fix.codes(), (std::vector<integer>{4, 4}));
    ImproveRun mark(o);
    mark.tol[0] = 30;
    EXPECT_EQ(lines(mark.be(1, 1, 14, 1)).size(), 1u);
    EXPECT_EQ(mark.o.x, o.x);
    EXPECT_EQ(mark.codes(), std::vector<integer>{5});
    // A vertical first handle (dx1 = 0) is not adjusted.
    Outline v = sect(0, 100, 100, 205, 200, 150);
    ImproveRun nv(v);
    nv.tol[0] = 30;
    l = lines(nv.be(1, 1, 14, 0));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1], "could NOT be corrected automatically");
    EXPECT_EQ(nv.codes(), std::vector<integer>{5});
    // The quarter-arc exception: a zero first handle and a horizontal
    // second one turning between 90 and 91 degrees.
    ImproveRun q(sect(0, 0, -1, 100, 100, 100));
    q.tol[0] = 30;
    EXPECT_EQ(q.be(1, 1, 14, 1), "");
    ImproveRun q3(sect(0, 0, -3, 100, 100, 100));
    q3.tol[0] = 30;
    EXPECT_EQ(lines(q3.be(1, 1, 14, 1)).size(), 1u);
}

TEST_F(ImproveBe, AlignedLinesNarrowAnchorsAndDoublePoints)
{
    Outline o;
    polygon(o, {{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}});
    ImproveRun al(o);
    al.tol[3] = 1;
    EXPECT_EQ(al.be(1, 1, 8, 0), "aligned straight lines at dig  1\naligned straights removed deleting dig 2\n");
    EXPECT_EQ(al.o.n(), 5);
    Outline c;
    // The aligned point (50, 0) is both the start and the closing point here. The check reports it
    // at dig 5 but does not delete it.
    polygon(c, {{50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    square(c, 300, 0, 100);
    ImproveRun cl(c);
    cl.tol[3] = 1;
    EXPECT_EQ(cl.be(1, 1, 8, 0), "aligned straight lines at dig  5\ncould NOT be corrected automatically\n");
    EXPECT_EQ(cl.codes(), std::vector<integer>{7});

    // Digs 2 and 5 are only 0.5 apart, under the tolerance of 1. Deleting the section drops its
    // two control points and its end anchor, so 8 points become 5.
    Outline n = pts({{12, 0, 0}, {13, 100, 0}, {14, 100.2f, 0.3f}, {14, 100.3f, 0.4f}, {13, 100.4f, 0.3f},
                     {13, 100, 100}, {13, 0, 100}, {13, 0, 0}});
    ImproveRun na(n);
    na.tol[2] = 1;
    EXPECT_EQ(na.be(1, 1, 15, 0),
              "two narrow anchor points from one bezier section after dig 2\ncorrected by deleting the bezier section\n");
    EXPECT_EQ(na.o.n(), 5);
    EXPECT_EQ(na.codes(), (std::vector<integer>{8, 8, 8}));
    // The third remaining point was dig 6 before the deletion, which shows that od keeps the old
    // numbering in step with the points.
    EXPECT_EQ(na.od[2], 6);

    Outline d;
    // Digs 2 and 3 are about 0.71 apart, within the tolerance of 1, so one of them goes.
    polygon(d, {{0, 0}, {100, 0}, {100.5f, 0.5f}, {100, 100}, {0, 100}});
    ImproveRun dp(d);
    dp.tol[2] = 1;
    EXPECT_EQ(dp.be(1, 1, 6, 0), "double points after dig 2\ncorrected by deleting one anchor point\n");
    EXPECT_EQ(dp.o.n(), 5);
    EXPECT_EQ(dp.codes(), std::vector<integer>{10});
    // The last two points before the closing point are not compared.
    Outline e;
    polygon(e, {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0.5f, 100.5f}});
    ImproveRun ep(e);
    ep.tol[2] = 1;
    EXPECT_EQ(ep.be(1, 1, 6, 0), "");
}

TEST_F(ImproveBe, OpenSingleAndIdenticalContours)
{
    Outline o;
    // Passing false leaves the contour without a closing point. The lone start point added next
    // forms a second contour, at dig 5.
    polygon(o, {{10.5f, -10.5f}, {100, 0}, {100, 100}, {0, 90}}, false);
    o.add(12, 500, 500);
    ImproveRun mark(o);
    EXPECT_EQ(mark.be(1, 1, 5, 1),
              "open contour found at dig 1\nopen single start point contour found at dig 5\n");
    // Marking still rounds the start point to whole numbers, with halves going away from zero:
    // 10.5 becomes 11 and -10.5 becomes -11.
    EXPECT_EQ(mark.o.x[0], 11.f);
    EXPECT_EQ(mark.o.y[0], -11.f);
    EXPECT_EQ(mark.o.n(), 5);
    EXPECT_EQ(mark.codes(), std::vector<integer>{15});
    ImproveRun fix(o);
    fix.cap = 20;
    // The closing point is inserted as dig 5, which pushes the lone start point to dig 6. The
    // second message therefore names a different dig than in marking mode.
    EXPECT_EQ(fix.be(1, 1, 5, 0),
              "open contour found at dig 1\ncorrected by adding another point\n"
              "open single start point contour found at dig 6\ncorrection possible by single start point option\n");
    ASSERT_EQ(fix.o.n(), 6);
    // The added point repeats the rounded start, not the 10.5 the outline was built with.
    EXPECT_EQ(fix.o.x[4], 11.f);
    EXPECT_EQ(fix.o.k[4], 13);
    EXPECT_EQ(fix.codes(), std::vector<integer>{14});
    EXPECT_EQ(imkoanz_(fix.kh.data()), 2);
    // No room for the closing point: found, not corrected.
    ImproveRun full(o);
    full.be(1, 1, 5, 0);
    EXPECT_EQ(full.o.n(), 5);
    EXPECT_EQ(full.codes(), std::vector<integer>{15});

    ImproveRun single(o);
    EXPECT_EQ(single.be(1, 1, 2, 0), "single startpoint at dig 5\ncorrected by deleting single start point\n");
    EXPECT_EQ(single.o.n(), 4);

    Outline id;
    // Each circle takes 13 points, a start and four sections of three, so the copy covers digs 14
    // to 26.
    becircle(id, 0, 0, 100);
    becircle(id, 0, 0, 100);
    ImproveRun d(id);
    d.tol[2] = 1;
    EXPECT_EQ(d.be(1, 1, 4, 0),
              "identical contours  dig 1 thru 13 and dig 14 thru 26\ndouble contours corrected by deleting one contour\n");
    EXPECT_EQ(d.o.n(), 13);
}

TEST_F(ImproveBe, SequenceAndSenseOfRotation)
{
    Outline o;
    // The small circle comes first although the large one encloses it. The improver wants the
    // outer contour in front, which is why x[0] is 300 after the repair.
    becircle(o, 0, 0, 100);
    becircle(o, 0, 0, 300);
    ImproveRun mark(o);
    EXPECT_EQ(mark.be(1, 3, 1, 1),
              "improper sequence of contours !\nnew contour # 1 should be old contour # 2\n"
              "new contour # 2 should be old contour # 1\n");
    ImproveRun fix(o);
    fix.be(1, 3, 1, 0);
    EXPECT_EQ(fix.o.x[0], 300.f);
    // A second pass finds nothing, so the repaired order is stable.
    EXPECT_EQ(fix.be(1, 3, 1, 0), "");
    // Both counter-clockwise: the inner one is reversed.
    std::string s = fix.be(1, 3, 2, 0);
    EXPECT_EQ(s, "improper sense of rotation, contour # 2\ncorrected sense of rotation, contour # 2\n");
    EXPECT_EQ(fix.codes(), std::vector<integer>{20});
    EXPECT_EQ(fix.be(1, 3, 2, 1), "");
    // A start and one more point enclose no area, so no sense of rotation can be derived.
    Outline two;
    two.add(12, 0, 0);
    two.add(13, 5, 5);
    ImproveRun t(two);
    EXPECT_EQ(t.be(1, 3, 2, 1), "undefined sense of rotation for possibly open contour # 1\n");
    EXPECT_EQ(t.codes(), std::vector<integer>{21});
}

TEST_F(ImproveBe, CrossingFinders)
{
    Outline o;
    square(o, 0, 0, 100);
    // The squares cover 0 to 100 and 50 to 150 on both axes, so their sides cross at exactly (100,
    // 50) and (50, 100).
    square(o, 50, 50, 100);
    ImproveRun r(o);
    std::string out = r.be(1, 2, 2, 0);
    EXPECT_NE(out.find("typ BE char 0: two intersecting contours at x 100 y 50 \n "), std::string::npos) << out;
    EXPECT_NE(out.find("typ BE char 0: two intersecting contours at x 50 y 100 \n "), std::string::npos);
    EXPECT_EQ(r.codes(), (std::vector<integer>{23, 23}));
    // (A symmetric figure eight has no sense of rotation and no ZQ form.)
    Outline e;
    // The edge y = x meets the edge y = 200 - 2x at 66.67, which the message prints as 66 because
    // the fraction is cut off.
    polygon(e, {{0, 0}, {100, 100}, {100, 0}, {0, 200}});
    ImproveRun f(e);
    EXPECT_EQ(f.be(1, 2, 3, 0), "typ BE char 0: selfoverlapping contour at x 66 y 66 \n ");
    EXPECT_EQ(f.codes(), std::vector<integer>{22});
    Outline none;
    ImproveRun n(none);
    EXPECT_EQ(n.be(1, 2, 0, 0), "");
}

TEST_F(ImproveBe, SecondRoutine)
{
    // Very narrow control point moved onto its anchor.
    Outline nc = sect(0.5f, 0.5f, 200, 100, 300, 0);
    ImproveRun n(nc);
    n.tol[2] = 1;
    EXPECT_EQ(n.be(2, 2, 8, 0),
              "very narrow control point after dig 1\ncorrected by shifting the control point onto the anchor point\n");
    EXPECT_EQ(n.o.x[1], 0.f);
    EXPECT_EQ(n.codes(), std::vector<integer>{24});

    // A missing start label.
    Outline ms = sect(50, 100, 200, 100, 300, 0);
    ms.k[0] = 13;
    ImproveRun m(ms);
    std::string out = m.be(2, 2, 9, 0);
    // Only the first 74 characters, the two lines about the start label, are compared, so later
    // findings of the same check do not matter here.
    EXPECT_EQ(out.substr(0, 74),
              "startpoint missing at dig 1\ncorrectet by setting label to 12 = startpoint\n");
    EXPECT_EQ(m.o.k[0], 12);

    // Three control points in a row: an anchor is put between the second and
    // the third.
    Outline three = pts({{12, 0, 0}, {14, 100, 100}, {14, 200, 100}, {14, 300, 50}, {13, 400, 0},
                         {13, 0, 0}});
    ImproveRun mk(three);
    EXPECT_EQ(mk.be(2, 2, 9, 1), "odd control point at dig 4\n");
    EXPECT_EQ(mk.o.k, three.k);
    EXPECT_EQ(mk.codes(), std::vector<integer>{13});
    ImproveRun fx(three);
    fx.cap = 20;
    // The new anchor goes midway between (200, 100) and (300, 50), at (250, 75). That leaves a
    // single control point between it and (400, 0), so the same run goes on to report dig 6 and
    // add the missing one.
    EXPECT_EQ(fx.be(2, 2, 9, 0),
              "odd control point at dig 4\ncorrected by inserting one more anchorpoint\n"
              "odd control point at dig 6\ncorrected by inserting one more controlpoint\n");
    ASSERT_GE(fx.o.n(), 7);
    EXPECT_EQ(fx.o.k[3], 15);
    EXPECT_EQ(fx.o.x[3], 250.f);
    EXPECT_EQ(fx.o.y[3], 75.f);
    // The capacity is not raised here, so the insertion is refused and all 6 points stay.
    ImproveRun ov(three);
    EXPECT_NE(ov.be(2, 2, 9, 0).find("correction not possible because of array overflow"),
              std::string::npos);
    EXPECT_EQ(ov.o.n(), 6);

    // A single control point at the end of a contour, marking: no mark.
    Outline endc = pts({{12, 0, 0}, {13, 100, 0}, {13, 100, 100}, {14, 50, 100}});
    ImproveRun ec(endc);
    EXPECT_EQ(ec.be(2, 2, 9, 1), "odd control point at dig 4\n");
    EXPECT_EQ(ec.index, 0);

    // Mark-only start points: nothing changes, the relabelling included.
    Outline circ;
    becircle(circ, 0, 0, 100);
    ImproveRun mc(circ);
    mc.be(2, 2, 9, 1);
    EXPECT_EQ(mc.o.k, circ.k);
}

TEST_F(ImproveBe, TangentContinuityPeaksZigzagsEmptyAndUnclosed)
{
    // An anchor with a kink of about 8 degrees between two flat sections.
    const real a = 8.f * 3.1415926f / 180.f;
    // The first section arrives at dig 4 horizontally, and the second leaves it 8 degrees
    // downwards with a handle 100 long.
    Outline o = pts({{12, 0, 0},
                     {14, 100, 40},
                     {14, 200, 60},
                     {13, 300, 60},
                     {14, 300 + 100 * std::cos(a), 60 - 100 * std::sin(a)},
                     {14, 500, 20},
                     {13, 600, 0},
                     {13, 300, -300},
                     {13, 0, 0}});
    ImproveRun mark(o);
    std::string m = mark.be(2, 1, 20, 1);
    EXPECT_EQ(m.substr(0, 34), "bad tangent continuity dig 4 angle");
    EXPECT_EQ(mark.o.x, o.x);
    EXPECT_EQ(mark.o.y, o.y);
    EXPECT_EQ(mark.o.k, o.k);
    EXPECT_EQ(mark.codes(), std::vector<integer>{26});
    ImproveRun fix(o);
    std::string f = fix.be(2, 1, 20, 0);
    EXPECT_NE(f.find("bad tangent continuity at dig 4 corrected"), std::string::npos) << f;
    EXPECT_EQ(fix.codes(), std::vector<integer>{27});
    // The products are equal when the handles on both sides of the anchor are in line. Left as
    // built, they would differ by about 100 * 100 * sin(8 degrees) = 1392, so a tolerance of 1
    // allows only rounding.
    EXPECT_NEAR((fix.o.y[4] - fix.o.y[3]) * (fix.o.x[3] - fix.o.x[2]),
                (fix.o.y[3] - fix.o.y[2]) * (fix.o.x[4] - fix.o.x[3]), 1.f);

    Outline pk;
    // The two edges reach (1000, 40) at slopes of 0.04 and 0.06, which makes an angle of about 5.7
    // degrees, under the limit of 10.
    polygon(pk, {{0, 0}, {1000, 40}, {0, 100}});
    ImproveRun p(pk);
    p.tol[4] = 10;
    std::vector<std::string> l = lines(p.be(2, 2, 7, 0));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].substr(0, 25), "peak at dig 2 angle is 5.");
    EXPECT_EQ(l[1], "peak(s) could NOT be corrected automatically");

    Outline em;
    em.add(12, 5, 5);
    em.add(12, 0, 0);
    em.add(13, 0, 0);
    polygon(em, {{0, 0}, {9, 0}, {0, 9}});
    ImproveRun e(em);
    EXPECT_EQ(e.be(2, 2, 10, 0),
              "empty single start point contour at dig 1\ncan be corrected by single start point option\n"
              "empty contour with only 2 digs found, dig 2 thru dig 3\ncorrected by removing empty contour\n");
    // Only the contour of two coinciding digs is removed, taking 7 points to 5. The lone start
    // point is reported but kept.
    EXPECT_EQ(e.o.n(), 5);

    Outline z;
    // The path runs right to x = 100, back to 40 and right again to 200 while rising only 1 unit,
    // so the reversal lies within the tolerance of 2.
    polygon(z, {{0, 0}, {100, 0}, {40, 0.5f}, {200, 1}, {200, 100}, {0, 100}});
    ImproveRun zz(z);
    zz.tol[2] = 2;
    EXPECT_EQ(zz.be(2, 1, 7, 0), "zigzag at dig 2/3\nzigzag(s) could NOT be corrected automatically\n");
    EXPECT_EQ(zz.codes(), std::vector<integer>{30});

    Outline sn;
    // Dig 5 at (1, 1) comes back within the tolerance of 2 of the start, but the contour runs on
    // to (0, -50) instead of ending there.
    polygon(sn, {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {1, 1}, {0, -50}}, false);
    ImproveRun u(sn);
    u.tol[2] = 2;
    EXPECT_EQ(u.be(2, 1, 3, 0), "unclosed contour (SNAIL) at dig 1\n");
    EXPECT_EQ(u.codes(), std::vector<integer>{31});
}

TEST_F(ImproveBe, QuadraticStartPoints)
{
    // Closing point off-curve: the start moves to an on-curve point.
    Outline q = pts({{12, 0, 0}, {13, 100, 0}, {14, 100, 100}, {13, 0, 100}, {14, 0, 0}});
    ImproveRun fix(q);
    EXPECT_EQ(fix.be(4, 2, 9, 0), "corrected startpoint at dig 1\n");
    EXPECT_EQ(fix.codes(), std::vector<integer>{12});
    ImproveRun mark(q);
    EXPECT_EQ(mark.be(4, 2, 9, 1), "improper startpoint at dig 1\n");
    EXPECT_EQ(mark.o.k, q.k);
    Outline on;
    polygon(on, {{0, 0}, {100, 0}, {100, 100}});
    ImproveRun o(on);
    EXPECT_EQ(o.be(4, 2, 9, 0), "");
}

TEST_F(ImproveBe, SectionsDividedAtTheirExtremes)
{
    Outline o = pts({{12, 0, 0}, {14, 100, 50}, {14, 100, 150}, {13, 0, 200}, {13, 0, 0}});
    // The extreme of this section is at (75, 100), far from both ends, so each of these tolerances
    // must give the same division.
    for (real tol : {0.f, 1.f, 30.f}) {
        Outline w = o;
        // The routine inserts points in place, so the vectors are enlarged to the capacity of 20
        // and the real number of points is carried in n.
        w.k.resize(20), w.x.resize(20), w.y.resize(20);
        integer st, n = 5, lk = 600, cap = 20, icon = 1;
        std::vector<shortint> kh = zqHeader(w, &st);
        n = 5;
        setbeextrema_(&n, w.k.data(), w.x.data(), w.y.data(), &cap, &icon, kh.data(), &lk, &tol, &st);
        ASSERT_EQ(n, 8) << tol;
        EXPECT_EQ(st, 0);
        EXPECT_EQ(w.k[3], 13);
        EXPECT_FLOAT_EQ(w.x[3], 75.f);
        EXPECT_FLOAT_EQ(w.y[3], 100.f);
        EXPECT_EQ(imkoanz_(kh.data()), 1);
    }
    // An extreme nearer than the tolerance to an end, and a flat section
    // whose ends lie within half the tolerance of the tangent there, stay
    // whole.
    struct Case {
        real x1, y1, x2, y2, x3, y3, tol;
        integer n;
    } cases[] = {
        {100, 0, 200, 100, 195, 200, 10, 5},
        {10, 50, 10, 150, 0, 200, 20, 5},
        {10, 50, 10, 150, 0, 200, 10, 8},
    };
    integer st, n, lk = 600, cap = 20, icon = 1;
    real tol;
    std::vector<shortint> kh;
    for (const Case &c : cases) {
        Outline near = pts({{12, 0, 0}, {14, c.x1, c.y1}, {14, c.x2, c.y2}, {13, c.x3, c.y3}, {13, 0, 0}});
        near.k.resize(20), near.x.resize(20), near.y.resize(20);
        n = 5, tol = c.tol;
        kh = zqHeader(near, &st);
        setbeextrema_(&n, near.k.data(), near.x.data(), near.y.data(), &cap, &icon, kh.data(), &lk,
                      &tol, &st);
        EXPECT_EQ(n, c.n) << c.x1 << " " << c.tol;
    }
    // No room: status 17, nothing divided.
    Outline full = o;
    // Dividing this section needs 8 points, one more than the capacity of 7.
    n = 5, cap = 7, tol = 1;
    kh = zqHeader(full, &st);
    setbeextrema_(&n, full.k.data(), full.x.data(), full.y.data(), &cap, &icon, kh.data(), &lk,
                  &tol, &st);
    EXPECT_EQ(st, 17);
    EXPECT_EQ(n, 5);
}

// Every 13th FreeSerif glyph, rounded, through both groups: marking leaves
// it as it was, repairing gives sound labels, finite points and closed
// contours. The sample runs in three shards (every 39th glyph from 0, 13 and
// 26), each held to a third of the count of glyphs checked, so that they run
// side by side.
class ImproveBeShard : public ImproveBe, public ::testing::WithParamInterface<int> {};
// The stride, the suite's parameter range and the minimum number of checked glyphs are all derived
// from this value, so a change here keeps the shards disjoint.
constexpr int realGlyphShards = 3;

TEST_P(ImproveBeShard, RealGlyphsInBothModes)
{
    size_t count = 0;
    const std::vector<velmotest::FontGlyph> be =
        velmotest::freeSerifSample(13 * (size_t)GetParam(), 13 * realGlyphShards, &count);
    ASSERT_GT(count, 100u);
    int checked = 0;
    for (size_t gi = 0; gi < be.size(); ++gi) {
        Outline o = glyphOutline(be[gi]);
        // Glyphs without an outline are skipped before the counter, so they do not help a shard
        // reach its minimum.
        if (o.n() == 0) continue;
        // The comparison after marking is exact, and marking itself can round points, as the open
        // contour test shows. Coordinates must be whole before the run is built.
        for (integer i = 0; i < o.n(); ++i) o.x[i] = std::round(o.x[i]), o.y[i] = std::round(o.y[i]);
        ImproveRun mark(o);
        // Repairs insert points, three for each divided section for example, so the capacity is
        // set well above the starting size.
        mark.cap = 4 * o.n() + 50;
        mark.tol[0] = 30, mark.tol[1] = 1, mark.tol[2] = 1, mark.tol[3] = 25, mark.tol[4] = 10;
        for (integer g : {1, 2, 3}) mark.be(1, g, 0, 1);
        for (integer g : {1, 2}) mark.be(2, g, 0, 1);
        ASSERT_EQ(mark.o.k, o.k) << be[gi].gid;
        ASSERT_EQ(mark.o.x, o.x) << be[gi].gid;
        ASSERT_EQ(mark.o.y, o.y) << be[gi].gid;
        ImproveRun fix(o);
        fix.cap = 4 * o.n() + 50;
        fix.tol[0] = 30, fix.tol[1] = 1, fix.tol[2] = 1, fix.tol[3] = 25, fix.tol[4] = 10;
        // The groups run one after another on the same outline, so each repair works on what the
        // earlier ones left. The conditions below are checked only on the final result.
        for (integer g : {1, 2, 3}) fix.be(1, g, 0, 0);
        for (integer g : {1, 2}) fix.be(2, g, 0, 0);
        for (integer i = 0; i < fix.o.n(); ++i) {
            ASSERT_TRUE(fix.o.k[i] >= 12 && fix.o.k[i] <= 15) << be[gi].gid;
            ASSERT_TRUE(std::isfinite(fix.o.x[i]) && std::isfinite(fix.o.y[i]));
        }
        integer nko = imkoanz_(fix.kh.data());
        for (integer c = 1; c <= nko; ++c) {
            integer a, e, d, l, st;
            zq4poi_(fix.kh.data(), &c, &d, &l, &a, &e, &st);
            // Contour numbers and the positions a and e count from 1, hence the - 1. Start and end
            // must match exactly, with no tolerance.
            EXPECT_EQ(fix.o.x[a - 1], fix.o.x[e - 1]) << be[gi].gid;
            EXPECT_EQ(fix.o.y[a - 1], fix.o.y[e - 1]) << be[gi].gid;
        }
        ++checked;
    }
    // Integer division gives 33, so each shard must check at least 34 glyphs.
    EXPECT_GT(checked, 100 / realGlyphShards);
}

INSTANTIATE_TEST_SUITE_P(Shards, ImproveBeShard, ::testing::Range(0, realGlyphShards));

} // namespace test_improvebe
} // namespace
