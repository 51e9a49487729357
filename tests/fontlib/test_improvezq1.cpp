// The improver's first ZQ check routine and its kernels: flat curves, single
// tangent points, extreme points, aligned lines, narrow point pairs, single
// start point, open and identical contours, contour sequence and sense of
// rotation, intersections and self-overlaps.
#include "improvefixture.h"
#include "outlinefonts.h"

#include <algorithm>
#include <cmath>

#include "zqcontour.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_improvezq1 {

namespace {

class ImproveZq1 : public ::testing::Test {
protected:
    void SetUp() override
    {
        zqkern_reset();
        improve_reset();
    }
};

// Closed contours, labels 12 to 15, finite coordinates and a header equal to
// a fresh one.
void expectSound(ImproveRun &r, const std::string &what)
{
    integer n = r.o.n();
    for (integer i = 0; i < n; ++i) {
        ASSERT_TRUE(r.o.k[i] >= 12 && r.o.k[i] <= 15) << what << " point " << i;
        ASSERT_TRUE(std::isfinite(r.o.x[i]) && std::isfinite(r.o.y[i])) << what;
    }
    if (n > 0) {
        EXPECT_EQ(r.o.k[0], 12) << what;
    }
    std::vector<shortint> fresh(r.lkhead, 0);
    integer st, lk = r.lkhead;
    fkhzq_(r.o.k.data(), r.o.x.data(), r.o.y.data(), &n, fresh.data(), &lk, &st);
    integer nko = imkoanz_(fresh.data());
    EXPECT_EQ(nko, imkoanz_(r.kh.data())) << what;
    for (integer c = 1; c <= nko; ++c) {
        integer a, e, d, l;
        zq4poi_(fresh.data(), &c, &d, &l, &a, &e, &st);
        EXPECT_EQ(r.o.x[a - 1], r.o.x[e - 1]) << what << " contour " << c;
        EXPECT_EQ(r.o.y[a - 1], r.o.y[e - 1]) << what << " contour " << c;
    }
    for (integer w = 0; w < 6 * nko + 2; ++w) {
        if (w >= 6 && (w - 6) % 6 == 0) continue;  // the fifth word is kept by the sequence check
        EXPECT_EQ(fresh[w], r.kh[w]) << what << " word " << w;
    }
}

}  // namespace

TEST_F(ImproveZq1, SingleTangentPoints)
{
    Outline o = pts({{12, 0, 0},
                     {14, 100, -20},
                     {15, 200, 0},
                     {14, 300, -20},
                     {13, 400, 0},
                     {15, 400, 100},
                     {13, 300, 200},
                     {15, 200, 200},
                     {14, 100, 220},
                     {13, 0, 0}});
    ImproveRun mark(o);
    EXPECT_EQ(mark.zq1(1, 13, 1), "single tangent point dig 3\nsingle tangent point dig 6\n");
    EXPECT_EQ(mark.o.k, o.k);
    EXPECT_EQ(mark.codes(), (std::vector<integer>{9, 9}));
    ImproveRun fix(o);
    EXPECT_EQ(fix.zq1(1, 13, 0),
              "single tangent point dig 3\ncorrected by changing label\n\n"
              "single tangent point dig 6\ncorrected by changing label\n\n");
    EXPECT_EQ(fix.o.k[2], 14);
    EXPECT_EQ(fix.o.k[5], 13);
    EXPECT_EQ(fix.o.k[7], 15);  // between a corner and a curve point: in order
    EXPECT_EQ(fix.codes(), (std::vector<integer>{8, 8}));
}

TEST_F(ImproveZq1, AlignedStraightLines)
{
    Outline o;
    polygon(o, {{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}});
    ImproveRun fix(o);
    fix.tol[3] = 1;
    EXPECT_EQ(fix.zq1(1, 8, 0),
              "aligned straight lines at dig  1\naligned straights removed deleting dig 2 \n\n");
    EXPECT_EQ(fix.o.n(), 5);
    EXPECT_EQ(fix.o.x[1], 100.f);
    EXPECT_EQ(fix.codes(), std::vector<integer>{6});
    EXPECT_EQ(fix.od[1], 3);
    ImproveRun mark(o);
    mark.tol[3] = 1;
    EXPECT_EQ(mark.zq1(1, 8, 1), "aligned straight lines at dig  1\n");
    EXPECT_EQ(mark.o.n(), 6);
    EXPECT_EQ(mark.codes(), std::vector<integer>{7});

    // The closing point in the middle of a straight line is never deleted.
    Outline c;
    polygon(c, {{50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    square(c, 300, 0, 100);
    ImproveRun close(c);
    close.tol[3] = 1;
    EXPECT_EQ(close.zq1(1, 8, 0),
              "aligned straight lines at dig  5\ncould NOT be corrected automatically \n\n");
    EXPECT_EQ(close.o.n(), 11);
    EXPECT_EQ(close.codes(), std::vector<integer>{7});
    EXPECT_EQ(close.px[0], 50.f);

    // The turn at the middle point: 0.17 rad still counts, 0.18 does not.
    // (0.17 within float precision: the directions are float.)
    for (double turn : {0.17 - 1e-6, 0.18}) {
        Outline t;
        polygon(t, {{-500, -300}, {0, 0}, {100, 0},
                    {(real)(100 + 100 * std::cos(turn)), (real)(100 * std::sin(turn))}});
        ImproveRun r(t);
        r.tol[3] = 100;
        std::string out = r.zq1(1, 8, 1);
        EXPECT_EQ(out.find("at dig  2") != std::string::npos, turn < 0.175) << turn << out;
    }
}

TEST_F(ImproveZq1, NarrowPointPairs)
{
    // The box test: 1 and 0.5 apart with tolerance 1 is narrow, 1.01 is not.
    for (real dx : {1.f, 1.01f}) {
        Outline o;
        polygon(o, {{0, 0}, {100, 0}, {100 + dx, 0.5f}, {100, 100}, {0, 100}});
        ImproveRun r(o);
        r.tol[2] = 1;
        std::string out = r.zq1(1, 15, 0);
        if (dx == 1.f) {
            EXPECT_EQ(out, "narrow point (same label) at dig 3\nnarrow point (same label) corrected\n");
            EXPECT_EQ(r.o.n(), 5);
            EXPECT_EQ(r.o.x[1], 100.5f);
            EXPECT_EQ(r.o.y[1], 0.25f);
            EXPECT_EQ(r.codes(), std::vector<integer>{10});
        } else {
            EXPECT_EQ(out, "");
            EXPECT_EQ(r.o.n(), 6);
        }
    }
    // A curve point before a close corner: (1,6) merges them onto the
    // corner's position as a corner; (1,15) leaves them.
    Outline o = pts({{12, 0, 0}, {13, 200, 0}, {14, 250, 100}, {13, 250.5f, 100.5f}, {13, 0, 200},
                     {13, 0, 0}});
    ImproveRun diff(o);
    diff.tol[2] = 1;
    EXPECT_EQ(diff.zq1(1, 6, 0),
              "narrow point (different label) at dig 4\nnarrow point (different label) corrected\n");
    EXPECT_EQ(diff.o.n(), 5);
    EXPECT_EQ(diff.o.k[2], 13);
    EXPECT_EQ(diff.o.x[2], 250.5f);
    EXPECT_EQ(diff.o.y[2], 100.5f);
    ImproveRun same(o);
    same.tol[2] = 1;
    EXPECT_EQ(same.zq1(1, 15, 0), "");
    EXPECT_EQ(same.o.n(), 6);
    ImproveRun markOnly(o);
    markOnly.tol[2] = 1;
    EXPECT_EQ(markOnly.zq1(1, 6, 1), "narrow point (different label) at dig 4\n");
    EXPECT_EQ(markOnly.o.x, o.x);
    // Coincident points of different labels are merged by (1,15) too.
    Outline co = pts({{12, 0, 0}, {13, 200, 0}, {14, 250, 100}, {13, 250, 100}, {13, 0, 200},
                      {13, 0, 0}});
    ImproveRun coin(co);
    coin.tol[2] = 1;
    EXPECT_EQ(coin.zq1(1, 15, 0), "");
    EXPECT_EQ(coin.o.n(), 5);
    EXPECT_EQ(coin.o.k[2], 13);
}

TEST_F(ImproveZq1, NarrowPairKernels)
{
    // Three same-label points each within the box of the next: one pair per
    // pass; a closing pair keeps the contour closed.
    Outline o;
    polygon(o, {{0, 0}, {100, 0}, {100.5f, 0}, {101, 0}, {100, 100}, {0, 100}});
    std::vector<integer> nk(10);
    std::vector<shortint> iep(20);
    integer n = o.n(), komax = 10, nko, st, p1, p2, tot, ifkt = 1;
    real tdo = 1;
    fillnk_(o.k.data(), &n, &komax, &nko, nk.data(), &st);
    bes161_(o.k.data(), o.x.data(), o.y.data(), nk.data(), &nko, &n, &tdo, &ifkt, &p1, &p2,
            iep.data(), &tot);
    EXPECT_EQ(tot, 1);
    EXPECT_EQ(iep[0], 3);
    // Five points (closing one included) give at most one pair; four none.
    Outline f;
    polygon(f, {{0, 0}, {0.5f, 0}, {1, 0}, {0, 100}});
    n = f.n();
    fillnk_(f.k.data(), &n, &komax, &nko, nk.data(), &st);
    bes161_(f.k.data(), f.x.data(), f.y.data(), nk.data(), &nko, &n, &tdo, &ifkt, &p1, &p2,
            iep.data(), &tot);
    EXPECT_EQ(tot, 1);
    Outline t;
    polygon(t, {{0, 0}, {0.5f, 0}, {0, 100}});
    n = t.n();
    fillnk_(t.k.data(), &n, &komax, &nko, nk.data(), &st);
    bes161_(t.k.data(), t.x.data(), t.y.data(), nk.data(), &nko, &n, &tdo, &ifkt, &p1, &p2,
            iep.data(), &tot);
    EXPECT_EQ(tot, 0);

    // The pair before the closing point and the closing pair itself: the
    // contour stays closed.
    Outline c;
    polygon(c, {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0.5f}});
    ImproveRun r(c);
    r.tol[2] = 1;
    EXPECT_EQ(r.zq1(1, 15, 0), "narrow point (same label) at dig 6\nnarrow point (same label) corrected\n");
    ASSERT_EQ(r.o.n(), 5);
    EXPECT_EQ(r.o.y[4], 0.25f);
    EXPECT_EQ(r.o.x[0], r.o.x[4]);
    EXPECT_EQ(r.o.y[0], r.o.y[4]);
    Outline s2;
    polygon(s2, {{0, 0}, {0.5f, 0}, {100, 0}, {100, 100}, {0, 100}});
    ImproveRun q(s2);
    q.tol[2] = 1;
    EXPECT_EQ(q.zq1(1, 15, 0), "narrow point (same label) at dig 2\nnarrow point (same label) corrected\n");
    ASSERT_EQ(q.o.n(), 5);
    EXPECT_EQ(q.o.x[0], 0.25f);
    EXPECT_EQ(q.o.x[4], 0.25f);
    EXPECT_EQ(q.o.x[1], 100.f);
}

TEST_F(ImproveZq1, ContourChecks)
{
    Outline o;
    square(o, 0, 0, 100);
    o.add(12, 500, 500);
    ImproveRun single(o);
    EXPECT_EQ(single.zq1(1, 2, 0), "single startpoint at dig 6\ncorrected by deleting single start point\n\n");
    EXPECT_EQ(single.o.n(), 5);
    EXPECT_EQ(single.codes(), std::vector<integer>{12});
    ImproveRun hint(o);
    EXPECT_EQ(hint.zq1(1, 5, 0),
              "open single start point contour found at dig 6\ncorrection possible by single start point option\n");
    EXPECT_EQ(hint.index, 0);
    ImproveRun sense(o);
    EXPECT_EQ(sense.zq1(3, 2, 1), "undefined sense of rotation for single start point contour # 2\n");
    EXPECT_EQ(sense.codes(), std::vector<integer>{21});

    Outline open;
    polygon(open, {{0, 0}, {100, 0}, {100, 100}, {0, 90}}, false);
    ImproveRun m(open);
    EXPECT_EQ(m.zq1(1, 5, 1), "open contour found at dig 1\n");
    EXPECT_EQ(m.o.y[3], 90.f);
    EXPECT_EQ(m.codes(), std::vector<integer>{15});
    ImproveRun f(open);
    EXPECT_EQ(f.zq1(1, 5, 0), "open contour found at dig 1\ncorrected by shifting the end point onto the start point\n\n");
    EXPECT_EQ(f.o.y[3], 0.f);
    EXPECT_EQ(f.codes(), std::vector<integer>{14});

    // Identical contours: found once, the later deleted; another start point
    // is not identical.
    Outline id;
    square(id, 0, 0, 100);
    square(id, 0, 0, 100);
    polygon(id, {{100, 0}, {100, 100}, {0, 100}, {0, 0}});
    ImproveRun d(id);
    d.tol[2] = 1;
    EXPECT_EQ(d.zq1(1, 4, 0),
              "identical contours  dig 1 thru 5 and dig 6 thru 10\ndouble contours corrected by deleting one contour\n");
    EXPECT_EQ(d.o.n(), 10);
    EXPECT_EQ(d.codes(), (std::vector<integer>{16, 16, 16, 16}));
    EXPECT_EQ(d.od[5], 11);
    ImproveRun dm(id);
    dm.tol[2] = 1;
    EXPECT_EQ(dm.zq1(1, 4, 1), "identical contours  dig 1 thru 5 and dig 6 thru 10\n");
    EXPECT_EQ(dm.o.n(), 15);
}

TEST_F(ImproveZq1, SequenceAndSenseOfRotation)
{
    Outline o;
    square(o, 100, 100, 700, false);  // hole first
    square(o, 0, 0, 900);
    ImproveRun mark(o);
    EXPECT_EQ(mark.zq1(3, 1, 1),
              "improper sequence of contours !\nnew contour # 1 should be old contour # 2\n\n"
              "new contour # 2 should be old contour # 1\n\n");
    EXPECT_EQ(mark.o.x, o.x);
    ImproveRun fix(o);
    fix.kh[6] = 7;  // the fifth word of contour 1 travels with it
    fix.zq1(3, 1, 0);
    EXPECT_EQ(fix.o.x[0], 0.f);
    EXPECT_EQ(fix.o.x[5], 100.f);
    EXPECT_EQ(fix.kh[12], 7);
    EXPECT_EQ(fix.zq1(3, 1, 0), "");
    expectSound(fix, "sequence");

    Outline cw;
    square(cw, 0, 0, 900, false);
    square(cw, 100, 100, 700, false);
    ImproveRun s(cw);
    EXPECT_EQ(s.zq1(3, 2, 0),
              "improper sense of rotation, contour # 1\ncorrected sense of rotation, contour # 1\n");
    EXPECT_EQ(s.codes(), std::vector<integer>{20});
    EXPECT_EQ(s.zq1(3, 2, 1), "");
    Outline two;
    two.add(12, 0, 0);
    two.add(13, 5, 5);
    ImproveRun t(two);
    EXPECT_EQ(t.zq1(3, 2, 0),
              "undefined sense of rotation for possibly open contour # 1\n"
              "undefined sense of rotation could NOT be corrected automatically\n");
}

TEST_F(ImproveZq1, FlatCurves)
{
    // Curve points on a straight line: every curve segment is flat.
    Outline o = pts({{12, 0, 0},
                     {14, 100, 0},
                     {14, 200, 0},
                     {14, 300, 0},
                     {13, 400, 0},
                     {13, 400, 100},
                     {13, 0, 100},
                     {13, 0, 0}});
    ImproveRun r(o);
    EXPECT_EQ(r.zq1(1, 12, 0),
              "flat curve at dig 2, 3\n"
              "flat curve at dig 2\nflat curve at digs 3, 4\n"
              "flat curve at dig 3\nflat curve at dig 4, 5\n"
              "flat curve at dig 4\nflat curve at dig 5\n"
              "flat curve(s) could NOT be corrected automatically\n");
    EXPECT_EQ(r.codes(), (std::vector<integer>{0, 0, 0, 0}));
    EXPECT_EQ(r.o.x, o.x);
    // A round contour of curve points bends one way on every segment.
    Outline c = pts({{12, 100, 0}, {14, 0, 100}, {14, -100, 0}, {14, 0, -100}, {14, 100, 0}});
    ImproveRun rc(c);
    EXPECT_EQ(rc.zq1(1, 12, 0), "");
}

TEST_F(ImproveZq1, ExtremePointsMovedOrInserted)
{
    struct Case {
        shortint ka, kb;
        real ex, ey, tol;
        int result;  // 0 nothing, 1 point a moved, 2 point a+1 moved, 3 inserted
    } cases[] = {
        {14, 14, 20, 5, 30, 1}, {14, 14, 20, 5, 70, 1}, {14, 14, 50, 5, 30, 3},
        {14, 14, 80, 5, 30, 2}, {13, 13, 10, 5, 30, 3}, {13, 13, 3, 5, 30, 0},
        {13, 13, 97, 5, 30, 0}, {14, 14, 50, 0.3f, 30, 0},
    };
    for (const Case &c : cases) {
        std::vector<shortint> k = {12, c.ka, c.kb, 13, 13, 0, 0};
        std::vector<real> x = {0, 0, 100, 100, 0, 0, 0}, y = {-100, 0, 0, 100, -100, 0, 0};
        integer a = 2, zqtot = 5, zqmax = 7, ianf = 1, iend = 4, koanf = 1, koend = 5;
        real ex = c.ex, ey = c.ey, tol = c.tol;
        replex2_(k.data(), x.data(), y.data(), &ex, &ey, &a, &zqmax, &zqtot, &ianf, &iend, &koanf,
                 &koend, &tol);
        int got = zqtot == 6 ? 3 : (x[1] == ex ? 1 : (x[2] == ex ? 2 : 0));
        EXPECT_EQ(got, c.result) << c.ex << " " << c.tol << " " << c.ka;
        if (got == 3) {
            EXPECT_EQ(k[2], 14);
            EXPECT_EQ(iend, 5);
            EXPECT_EQ(koend, 6);
        }
    }
    // Full arrays: no insertion and the bounds stay.
    std::vector<shortint> k = {12, 13, 13, 13, 13, 0};
    std::vector<real> x = {0, 0, 100, 100, 0, 0}, y = {-100, 0, 0, 100, -100, 0};
    integer a = 2, zqtot = 5, zqmax = 6, ianf = 1, iend = 4, koanf = 1, koend = 5;
    real ex = 50, ey = 5, tol = 30;
    replex2_(k.data(), x.data(), y.data(), &ex, &ey, &a, &zqmax, &zqtot, &ianf, &iend, &koanf,
             &koend, &tol);
    EXPECT_EQ(zqtot, 5);
    EXPECT_EQ(iend, 4);

    // Circles of four curve points, on their extremes or turned by 45
    // degrees: the long bends are split and a point sits at every extreme.
    for (bool turned : {false, true}) {
        Outline o;
        for (int i = 0; i <= 4; ++i) {
            double a = (turned ? M_PI / 4 : 0) + i * M_PI / 2;
            o.add(i == 0 ? 12 : 14, (real)(200 * std::cos(a)), (real)(200 * std::sin(a)));
        }
        o.x[4] = o.x[0], o.y[4] = o.y[0];
        ImproveRun r(o);
        r.cap = 40;
        r.tol[0] = 30;
        EXPECT_EQ(r.zq1(1, 14, 1), "");
        EXPECT_EQ(r.o.n(), 5);
        EXPECT_EQ(r.zq1(1, 14, 0), "improved extreme points if possible\n");
        EXPECT_GE(r.o.n(), 9);
        int onAxis = 0;
        for (integer i = 1; i < r.o.n(); ++i) {
            EXPECT_NEAR(std::hypot(r.o.x[i], r.o.y[i]), 200, 6) << turned << " " << i;
            if (std::fmin(std::fabs(r.o.x[i]), std::fabs(r.o.y[i])) < 6) ++onAxis;
        }
        EXPECT_EQ(onAxis, 4) << turned;
        expectSound(r, "circle");
    }
}

TEST_F(ImproveZq1, IntersectionsAndSelfOverlaps)
{
    Outline o;
    square(o, 0, 0, 100);
    square(o, 50, 50, 100);
    ImproveRun fix(o);
    std::vector<std::string> l = lines(fix.zq1(2, 2, 0));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[2], "intersecting contours could NOT be corrected automatically");
    std::sort(l.begin(), l.begin() + 2);
    EXPECT_EQ(l[0], "two intersecting contours at x 100 y 50");
    EXPECT_EQ(l[1], "two intersecting contours at x 50 y 100");
    EXPECT_EQ(fix.codes(), (std::vector<integer>{23, 23}));
    ImproveRun mark(o);
    EXPECT_EQ(lines(mark.zq1(2, 2, 1)).size(), 2u);
    EXPECT_EQ(mark.zq1(2, 3, 1), "");

    // Coordinates are cut toward zero.
    Outline t;
    polygon(t, {{-50, -50}, {12.9f, -50}, {12.9f, 50}, {-50, 50}});
    polygon(t, {{0, -12.9f}, {100, -12.9f}, {100, 100}, {0, 100}});
    ImproveRun cut(t);
    l = lines(cut.zq1(2, 2, 1));
    std::sort(l.begin(), l.end());
    EXPECT_EQ(l, (std::vector<std::string>{"two intersecting contours at x 0 y 50",
                                           "two intersecting contours at x 12 y -12"}));
    // Boxes apart: no search.
    Outline apart;
    square(apart, 0, 0, 100);
    square(apart, 300, 0, 100);
    ImproveRun ap(apart);
    EXPECT_EQ(ap.zq1(2, 0, 0), "");

    // A figure eight, with and without a collinear point on a straight part.
    for (bool extra : {false, true}) {
        Outline e;
        if (extra)
            polygon(e, {{0, 0}, {20, 20}, {100, 100}, {100, 0}, {0, 100}});
        else
            polygon(e, {{0, 0}, {100, 100}, {100, 0}, {0, 100}});
        ImproveRun r(e);
        EXPECT_EQ(r.zq1(2, 3, 0),
                  "selfoverlapping contour at x 50 y 50\nseloverlapping contours could NOT be corrected automatically\n");
        EXPECT_EQ(r.codes(), std::vector<integer>{22});
        EXPECT_EQ(r.o.n(), e.n());
    }
    // An empty outline prints nothing.
    Outline none;
    ImproveRun n(none);
    EXPECT_EQ(n.zq1(2, 0, 0), "");
}

TEST_F(ImproveZq1, GroupOneRunsItsChecksOnly)
{
    Outline snail;
    polygon(snail, {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {1, 1}, {0, -50}}, false);
    ImproveRun r(snail);
    r.tol[2] = 2;
    std::string out = r.zq1(1, 0, 1);
    // (1,3) belongs to the second routine.
    EXPECT_EQ(out.find("SNAIL"), std::string::npos);
    EXPECT_NE(out.find("open contour found at dig 1"), std::string::npos);
    EXPECT_EQ(r.zq1(4, 0, 0), "");
}

// Every 9th simple DejaVuSans glyph as ZQ and every 17th FreeSerif glyph
// through ZQ, through the three groups: marking leaves them as they were,
// repairing leaves them sound. The glyphs run in three shards (every third of
// them each, the DejaVuSans ones first), each held to a third of the count of
// glyphs checked, so that they run side by side.
class ImproveZq1Shard : public ImproveZq1, public ::testing::WithParamInterface<int> {};
constexpr int realGlyphShards = 3;

TEST_P(ImproveZq1Shard, RealGlyphsInBothModes)
{
    std::vector<std::pair<std::string, Outline>> outlines;
    size_t taken = 0;
    std::vector<velmotest::FontGlyph> tt = velmotest::dejaVuSimpleGlyphs();
    ASSERT_GT(tt.size(), 100u);
    for (size_t gi = 0; gi < tt.size(); gi += 9) {
        if (taken++ % realGlyphShards != (size_t)GetParam()) continue;
        Outline o;
        if (!zqGlyph(tt[gi], o)) continue;
        outlines.push_back({"DejaVu " + std::to_string(tt[gi].gid), o});
    }
    // The FreeSerif glyphs of the shard: those whose turn (after the
    // DejaVuSans ones) falls to it, every third of the every-17th.
    const size_t first = 17 * ((GetParam() + realGlyphShards - taken % realGlyphShards) % realGlyphShards);
    size_t count = 0;
    const std::vector<velmotest::FontGlyph> be = velmotest::freeSerifSample(first, 17 * realGlyphShards, &count);
    ASSERT_GT(count, 100u);
    for (size_t gi = 0; gi < be.size(); ++gi) {
        Outline z;
        if (!zqFromBe(be[gi], z)) continue;
        outlines.push_back({"FreeSerif " + std::to_string(be[gi].gid), z});
    }
    int checked = 0;
    for (auto &[name, o] : outlines) {
        ImproveRun mark(o);
        mark.cap = 2 * o.n() + 50;
        mark.tol[0] = 30, mark.tol[2] = 1, mark.tol[3] = 1;
        for (integer g : {1, 2, 3}) mark.zq1(g, 0, 1);
        ASSERT_EQ(mark.o.k, o.k) << name;
        ASSERT_EQ(mark.o.x, o.x) << name;
        ASSERT_EQ(mark.o.y, o.y) << name;
        ImproveRun fix(o);
        fix.cap = 2 * o.n() + 50;
        fix.tol[0] = 30, fix.tol[2] = 1, fix.tol[3] = 1;
        for (integer g : {1, 2, 3}) fix.zq1(g, 0, 0);
        expectSound(fix, name);
        ++checked;
    }
    EXPECT_GT(checked, 80 / realGlyphShards);
}

INSTANTIATE_TEST_SUITE_P(Shards, ImproveZq1Shard, ::testing::Range(0, realGlyphShards));

} // namespace test_improvezq1
} // namespace
