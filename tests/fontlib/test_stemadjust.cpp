// Stem adjustment: the clean-up of straight lists, the relation rework and
// spreading of the adjusting codes, and the point fitting that follows.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stemfind.h"
#include "stemtest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_stemadjust {

using namespace velmotest;

namespace {

struct Edge {
    XYTYPE oldPos, newPos;
    int16_t info;
    INDEX start, end; // point range
    XYTYPE from, to;  // extent along the other axis
};

// A list of edges owning its storage.
struct List {
    STEMS s = {};
    explicit List(const std::vector<Edge> &edges)
    {
        EXPECT_EQ(0, AllocSTM(&s, (INDEX)edges.size()));
        s.indNumOfSTD = (INDEX)edges.size();
        for (size_t i = 0; i < edges.size(); ++i) {
            STEMDATA &d = s.aSTD[i];
            d.xyOldPos = edges[i].oldPos;
            d.xyNewPos = edges[i].newPos;
            d.sInfo = edges[i].info;
            d.sNumOfRel = 0;
            d.indAbs = -1;
            d.RNG_IND = {edges[i].start, edges[i].end};
            d.RNG_XY = {edges[i].from, edges[i].to};
        }
    }
    ~List() { FreeSTM(&s); }
    STEMDATA &operator[](INDEX i) { return s.aSTD[i]; }
    // Makes r a relative of a, placed k units from it.
    void relate(ZQCOORD *zq, INDEX a, INDEX r, int32_t k, XYTYPE pixel = 1)
    {
        EXPECT_EQ(0, RelativSTD(zq, &s, a, r, k, pixel, 0));
    }
};

struct Reset {
    Reset() { StemFinderReset(); }
    ~Reset() { StemFinderReset(); }
};

TEST(StemDelete, CollinearRunsAndCollisions)
{
    Reset reset;
    StemGlyph g = outline({rectCW(0, 0, 300, 2500), rectCW(1000, 0, 1300, 2500)});
    StemRun r(g);
    ASSERT_TRUE(r.ok);
    r.prm.xyPixelSizeX = 100;
    // Three unpaired collinear edges, then a stem 1000/1300 behind them.
    List l({{0, 0, 0, 0, 1, 0, 2500},
            {0, 0, 0, 0, 1, 0, 100},
            {0, 0, 0, 0, 1, 0, 50},
            {1000, 1000, 0, 5, 6, 0, 2500},
            {1300, 1300, 0, 7, 8, 0, 2500}});
    l.relate(&r.zq.ZQC, 3, 4, 3, 100);
    ASSERT_EQ(0, DeleteStems(&r.zq, &l.s, &r.prm, 100, 1));
    ASSERT_EQ(3, l.s.indNumOfSTD);
    EXPECT_EQ(SI_ABSOLUTE | SI_USED, l[0].sInfo);
    EXPECT_DOUBLE_EQ(0, l[0].xyNewPos);
    // The relation indices follow the removal.
    ASSERT_EQ(1, l[1].sNumOfRel);
    EXPECT_EQ(2, l[1].aindRel[0]);
    EXPECT_EQ(1, l[2].indAbs);
    EXPECT_DOUBLE_EQ(1300, l[2].xyNewPos);

    // Two anchors rounded onto one position: the one without relatives goes
    // and its outline points move to the other's old position.
    List c({{990, 1000, SI_ABSOLUTE | SI_USED, 5, 6, 0, 2500},
            {1000, 1000, 0, 5, 6, 0, 2500},
            {1010, 1000, SI_ABSOLUTE | SI_USED, 7, 8, 0, 2500},
            {1300, 1300, 0, 0, 1, 0, 2500}});
    c.relate(&r.zq.ZQC, 2, 3, 3, 100);
    c[1].sInfo = 0; // a lone edge between them, rounded alone
    ASSERT_EQ(0, DeleteStems(&r.zq, &c.s, &r.prm, 100, 1));
    ASSERT_EQ(2, c.s.indNumOfSTD);
    EXPECT_DOUBLE_EQ(1010, c[0].xyOldPos);
    EXPECT_DOUBLE_EQ(1010, r.zq.ZQC.pX[5]);
    EXPECT_DOUBLE_EQ(1010, r.zq.ZQC.pX[6]);
    EXPECT_EQ(1, c[0].sNumOfRel);
    EXPECT_EQ(1, c[0].aindRel[0]);
    EXPECT_EQ(0, c[1].indAbs);
}

TEST(StemDelete, RelativesOnOneLine)
{
    Reset reset;
    StemGlyph g = outline({rectCW(0, 0, 300, 2500)});
    StemRun r(g);
    ASSERT_TRUE(r.ok);
    // Two anchors whose relatives share one line: the later relative goes.
    List l({{0, 0, SI_ABSOLUTE, 0, 1, 0, 100},
            {50, 50, SI_ABSOLUTE, 0, 1, 0, 100},
            {300, 300, 0, 2, 3, 0, 100},
            {300, 300, 0, 2, 3, 0, 100},
            {300, 300, 0, 2, 3, 0, 100}});
    l.relate(&r.zq.ZQC, 0, 2, 300);
    l.relate(&r.zq.ZQC, 1, 3, 250);
    ASSERT_EQ(0, DeleteStems(&r.zq, &l.s, &r.prm, 1, 1));
    ASSERT_EQ(3, l.s.indNumOfSTD);
    EXPECT_EQ(1, l[0].sNumOfRel);
    EXPECT_EQ(0, l[1].sNumOfRel);
    EXPECT_EQ(SI_ABSOLUTE, l[1].sInfo); // no relative left: 0x40 and 0x80 cleared
    EXPECT_EQ(0, l[2].indAbs);
}

TEST(StemDelete, OfferedOperations)
{
    Reset reset;
    StemGlyph g = outline({rectCW(0, 0, 300, 2500)});
    StemRun r(g);
    ASSERT_TRUE(r.ok);
    r.prm.STR_VL = {300, 200};
    r.prm.sProgramFunction = 0x1;
    STEM_STATISTIC st;
    IniSTST(&st);
    ASSERT_EQ(0, AllocSTST(&st));
    List l({{0, 0, 0, 0, 1, 0, 2500}, {237, 0, 0, 2, 3, 0, 2500}});
    r.prm.xyPixelSizeX = 100;
    ASSERT_EQ(0, TwoStems(&l.s, &r.zq, &st, nullptr, &r.prm, 1, 0));
    EXPECT_DOUBLE_EQ(200, l[1].xyNewPos);
    ASSERT_EQ(1, st.lNumOfStems);
    EXPECT_DOUBLE_EQ(237, st.axyStemWidth[0]);

    // Three stems, the third spaced like the first two.
    r.prm.xyStrLineOverlap = 5;
    List t({{0, 0, 0, 0, 0, 0, 100},
            {10, 10, 0, 0, 0, 0, 100},
            {30, 30, 0, 0, 0, 0, 100},
            {40, 40, 0, 0, 0, 0, 100},
            {70, 70, 0, 0, 0, 0, 100},
            {80, 80, 0, 0, 0, 0, 100}});
    AdjThreeStems(&t.s, &r.prm);
    EXPECT_DOUBLE_EQ(60, t[4].xyNewPos);
    EXPECT_DOUBLE_EQ(70, t[5].xyNewPos);

    // Width tables: channels of 25 units, neighbouring channels merged.
    st.lNumOfStems = 0;
    for (XYTYPE w : {100.0, 102.0, 130.0, 300.0, 301.0, 302.0, 600.0}) ASSERT_EQ(0, FillAllocSTST(&st, w, 7));
    ASSERT_EQ(0, FillAllocSTST(&st, 400, 8));
    STEM_ADJUST adj;
    IniSTADJ(&adj);
    EXPECT_EQ(2010, PreAdjust(&st, &adj, &r.prm, 0, 1));
    ASSERT_EQ(4, adj.lNumOfValues);
    EXPECT_DOUBLE_EQ(115, adj.axyMetricUnits[0]); // 100, 102 and 130 merged
    EXPECT_DOUBLE_EQ(16, adj.axyTolerance[0]);
    EXPECT_EQ(101, adj.alTargetPixel[0]);         // from the larger run
    EXPECT_DOUBLE_EQ(301, adj.axyMetricUnits[1]);
    EXPECT_EQ(301, adj.alTargetPixel[1]);
    EXPECT_DOUBLE_EQ(400, adj.axyMetricUnits[2]);
    EXPECT_DOUBLE_EQ(1, adj.axyTolerance[2]);
    int32_t first, count;
    GetNumPosOfStems(&st, 8, &first, &count);
    EXPECT_EQ(7, first);
    EXPECT_EQ(1, count);
    FreeSTADJ(&adj);
    FreeSTST(&st);
}

TEST(StemRework, CentringAndReversal)
{
    Reset reset;
    StemGlyph g = outline({rectCW(0, 0, 300, 2500)});
    StemRun r(g);
    ASSERT_TRUE(r.ok);
    ZQCOORD *zq = &r.zq.ZQC;
    // Code -10: a lone isolated stem is left alone.
    List a({{100, 100, 0, 0, 1, 0, 100}, {140, 140, 0, 2, 3, 0, 100}});
    a.relate(zq, 0, 1, 46);
    ASSERT_EQ(0, chabrel(0, -10, zq, &a.s, 1, 0, 1000));
    EXPECT_DOUBLE_EQ(100, a[0].xyNewPos);
    EXPECT_DOUBLE_EQ(146, a[1].xyNewPos);
    // Code -20: the stem grew by 6 and is centred, 3 units on each side.
    ASSERT_EQ(0, chabrel(0, -20, zq, &a.s, 1, 0, 1000));
    EXPECT_DOUBLE_EQ(97, a[0].xyNewPos);
    EXPECT_DOUBLE_EQ(143, a[1].xyNewPos);
    // An edge on the character's minimum keeps its place.
    List b({{0, 0, 0, 0, 1, 0, 100}, {40, 46, 0, 2, 3, 0, 100}});
    b.relate(zq, 0, 1, 46);
    ASSERT_EQ(0, chabrel(0, -25, zq, &b.s, 1, 0, 1000));
    EXPECT_DOUBLE_EQ(0, b[0].xyNewPos);
    EXPECT_DOUBLE_EQ(46, b[1].xyNewPos);
    // With the bounding-box flag it moves like any other.
    ASSERT_EQ(0, chabrel(1, -25, zq, &b.s, 1, 0, 1000));
    EXPECT_DOUBLE_EQ(-3, b[0].xyNewPos);

    // A relative lying on another anchor's line is made an anchor.
    List d({{100, 100, 0, 0, 1, 0, 100}, {200, 210, 0, 2, 3, 0, 100}, {200, 200, 0, 4, 5, 0, 100}});
    d.relate(zq, 0, 1, 110);
    d[2].sInfo |= SI_ABSOLUTE | SI_USED;
    ASSERT_EQ(0, chabrel(0, -10, zq, &d.s, 1, 0, 1000));
    EXPECT_TRUE(d[1].sInfo & SI_ABSOLUTE);
    EXPECT_FALSE(d[1].sInfo & SI_RELATIVE);
    EXPECT_TRUE(d[0].sInfo & SI_RELATIVE);
    EXPECT_FALSE(d[0].sInfo & SI_ABSOLUTE);
    ASSERT_EQ(1, d[1].sNumOfRel);
    EXPECT_EQ(0, d[1].aindRel[0]);
    EXPECT_DOUBLE_EQ(200, d[1].xyNewPos); // rounded onto its old line
    EXPECT_DOUBLE_EQ(90, d[0].xyNewPos);  // the width of 110 kept

    // Code 0 and codes below -30 change nothing.
    List e({{100, 100, 0, 0, 1, 0, 100}, {140, 150, 0, 2, 3, 0, 100}});
    e.relate(zq, 0, 1, 50);
    for (int16_t code : {0, -31, 5}) {
        EXPECT_EQ(0, chabrel(0, code, zq, &e.s, 1, 0, 1000));
        EXPECT_DOUBLE_EQ(100, e[0].xyNewPos);
        EXPECT_DOUBLE_EQ(150, e[1].xyNewPos);
    }
}

TEST(StemRework, SymmetricWidening)
{
    Reset reset;
    StemGlyph g = outline({rectCW(0, 0, 300, 2500)});
    StemRun r(g);
    ASSERT_TRUE(r.ok);
    ZQCOORD *zq = &r.zq.ZQC;
    // Two crossing stems of opposite anchor order, each expanded by 20.
    List l({{100, 100, 0, 0, 1, 0, 100},
            {200, 220, 0, 2, 3, 0, 100},
            {180, 180, 0, 4, 5, 0, 100},
            {120, 100, 0, 6, 7, 0, 100}});
    l.relate(zq, 0, 1, 120);
    l.relate(zq, 2, 3, -80);
    ASSERT_EQ(0, chabrel(0, -10, zq, &l.s, 1, 0, 1000));
    EXPECT_DOUBLE_EQ(90, l[0].xyNewPos);
    EXPECT_DOUBLE_EQ(210, l[1].xyNewPos);
    EXPECT_DOUBLE_EQ(190, l[2].xyNewPos);
    EXPECT_DOUBLE_EQ(110, l[3].xyNewPos);
}

TEST(StemRework, SpreadingByTheFactor)
{
    Reset reset;
    struct Case {
        float fx, fy;
        std::vector<std::pair<XYTYPE, INDEX>> in; // old position, partner
        std::vector<std::pair<XYTYPE, XYTYPE>> out; // old, new
    } cases[] = {
        {2, 0, {{100, 140}, {140, 100}}, {{100, 80}, {140, 160}}},
        {0, 2, {{100, 140}, {140, 100}}, {{100, 80}, {140, 160}}},
        // Duplicates of one old position are removed but the first.
        {2, 0, {{100, 140}, {100, 140}, {140, 100}}, {{100, 80}, {140, 160}}},
        // An edge shared by two stems carries the first stem's move on.
        {2, 0, {{100, 140}, {140, 100}, {140, 200}, {200, 140}}, {{100, 80}, {140, 160}, {200, 280}}},
    };
    for (const Case &c : cases) {
        std::vector<Edge> e;
        for (auto &p : c.in) e.push_back({p.first, p.first, 0, 0, 0, 0, 0});
        List l(e);
        for (size_t i = 0; i < c.in.size(); ++i) l[(INDEX)i].indAbs = c.in[i].second;
        fExCoX = c.fx;
        fExCoY = c.fy;
        ASSERT_EQ(0, corrmul(&l.s));
        ASSERT_EQ((INDEX)c.out.size(), l.s.indNumOfSTD);
        for (size_t i = 0; i < c.out.size(); ++i) {
            EXPECT_DOUBLE_EQ(c.out[i].first, l[(INDEX)i].xyOldPos);
            EXPECT_DOUBLE_EQ(c.out[i].second, l[(INDEX)i].xyNewPos) << i;
        }
    }
    StemFinderReset();
    List z({{100, 5, 0, 0, 0, 0, 0}});
    EXPECT_EQ(0, corrmul(&z.s));
    EXPECT_DOUBLE_EQ(5, z[0].xyNewPos);
}

TEST(StemFit, IntervalsAndSnapping)
{
    Reset reset;
    sProgram = 1;
    List l({{100, 110, 0, 0, 0, 0, 500}, {200, 220, 0, 0, 0, 0, 500}, {200, 200, 0, 0, 0, 0, 300}});
    std::vector<XYTYPE> x = {50, 100, 150, 200, 250, 200, 200};
    std::vector<XYTYPE> y = {0, 7, 0, 500, 0, 300, 100};
    std::vector<XYTYPE> out(x.size(), -1);
    ShtFitInterval(x.data(), y.data(), &l.s, out.data(), {0, (INDEX)x.size() - 1});
    EXPECT_DOUBLE_EQ(60, out[0]);  // below the first edge: rigid
    EXPECT_DOUBLE_EQ(110, out[1]);
    EXPECT_DOUBLE_EQ(165, out[2]); // interpolated
    EXPECT_DOUBLE_EQ(220, out[3]); // an end of edge 1: snapped
    EXPECT_DOUBLE_EQ(250, out[4]); // above the last edge: rigid with it
    EXPECT_DOUBLE_EQ(200, out[5]); // an end of the last edge
    EXPECT_DOUBLE_EQ(200, out[6]); // on the last position, no end: rigid
}

TEST(StemFit, CurveRuns)
{
    Reset reset;
    // A ring of eight curve points: a circle with its four extremes marked.
    StemGlyph g = outline({circle(500, 500, 400, true)});
    StemRun r(g);
    ASSERT_TRUE(r.ok);
    SHAPECOUNTER sct;
    ShtIniSCT(&sct);
    ShtSearchCurveExtremes(&r.zq, &r.prm, &sct);
    ZQCOORD &zq = r.zq.ZQC;
    RANGE_IND cont = {0, r.zq.CTDR.pContEnd[0]};
    EXPECT_EQ(0, ShtCheckCont(&r.zq, cont));
    std::vector<XYTYPE> ax(zq.pX, zq.pX + zq.NumOfPoints), ay(zq.pY, zq.pY + zq.NumOfPoints);
    ZQCOORD adj = zq;
    adj.pX = ax.data();
    adj.pY = ay.data();
    // Move the x extremes outward by 10 and fit the curve points between.
    INDEX left = -1, right = -1;
    for (INDEX j = 0; j < zq.NumOfPoints; ++j) {
        if (zq.pPointInfo[j] & PI_XMIN) left = j;
        if (zq.pPointInfo[j] & PI_XMAX) right = j;
    }
    ASSERT_GE(left, 0);
    ASSERT_GE(right, 0);
    ax[left] -= 10;
    ax[right] += 10;
    ASSERT_EQ(3, right);
    ASSERT_EQ(7, left);
    ShtFitCurves(&r.zq, &adj, 1, {0, 0});
    // Runs from the start point (not an extreme) to the right extreme and on
    // to the left one; the points between the left extreme and the contour's
    // end keep their place.
    auto map = [&](INDEX j, INDEX a, INDEX b) {
        return ax[a] + (zq.pX[j] - zq.pX[a]) * (ax[a] - ax[b]) / (zq.pX[a] - zq.pX[b]);
    };
    for (INDEX j : {1, 2}) EXPECT_NEAR(map(j, 0, 3), ax[j], 1e-9) << j;
    for (INDEX j : {4, 5, 6}) EXPECT_NEAR(map(j, 3, 7), ax[j], 1e-9) << j;
    EXPECT_NEAR(500 - 0.707106781 * 410, ax[6], 0.01); // the circle scaled by 410 / 400
    EXPECT_DOUBLE_EQ(zq.pX[8], ax[8]);
    EXPECT_DOUBLE_EQ(zq.pX[0], ax[0]);
    // Two consecutive curve points at one height: the contour is left alone.
    StemGlyph f = outline({{{14, 0, 0}, {14, 100, 0}, {14, 100, 100}, {14, 0, 100}}});
    StemRun rf(f);
    ASSERT_TRUE(rf.ok);
    EXPECT_EQ(2014, ShtCheckCont(&rf.zq, {0, rf.zq.CTDR.pContEnd[0]}));
    // A run whose ends lie on one coordinate is not changed.
    std::vector<XYTYPE> bx(ax);
    RANGE_IND run = {1, 1};
    ShtCorrectCurve(&zq, &adj, cont, run, 1);
    EXPECT_EQ(bx, ax);
}

} // namespace

} // namespace test_stemadjust
} // namespace
