// Stem recognition on synthetic outlines and on installed fonts: shape scan,
// straight, curve-extreme and line-curve stems, the output lists and the
// entry points with their statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "stemfind.h"
#include "stemtest.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_stemfind {

using namespace velmotest;

namespace {

StemOut zqStems(const StemGlyph &g, int16_t code = 0, int16_t sMax = 500, float body = 0)
{
    StemOut o(sMax);
    int32_t n = g.n();
    lgestem1neu_(&code, &n, g.nest.data(), g.col.data(), g.k.data(), g.x.data(), g.y.data(), &o.num, o.xy.data(),
                 o.width.data(), o.kind.data(), o.ind.data(), &sMax, &o.status, &body, &o.numH, o.indH.data(),
                 &o.numV, o.indV.data());
    return o;
}

// Widths of the stems of a kind, one per absolute edge (an edge shared by
// several relatives stands once per relative in the output).
std::vector<float> widths(const StemOut &o, int32_t kind)
{
    std::vector<float> w;
    std::vector<std::pair<int32_t, int32_t>> seen;
    for (int i = 0; i < o.num; ++i) {
        if (o.kind[i] != kind || o.width[i] == 0) continue;
        std::pair<int32_t, int32_t> a(o.ind[4 * i], o.ind[4 * i + 1]);
        if (std::find(seen.begin(), seen.end(), a) != seen.end()) continue;
        seen.push_back(a);
        w.push_back(std::fabs(o.width[i]));
    }
    std::sort(w.begin(), w.end());
    return w;
}

TEST(StemShapeScan, LinesExtremesAndStartPoints)
{
    StemGlyph g = outline({rectCW(0, 0, 200, 1000)});
    StemRun r(g);
    SHAPECOUNTER sct;
    ShtIniSCT(&sct);
    ShtSearchCurveExtremes(&r.zq, &r.prm, &sct);
    ShtSearchStraightLines(&r.zq, &sct, &r.prm);
    EXPECT_EQ(2, sct.indNumOfVertStrLines);
    EXPECT_EQ(2, sct.indNumOfHorizStrLines);
    EXPECT_EQ(0, sct.indNumOfXCurvExtr);
    // Every corner joins a vertical and a horizontal line; the start point
    // carries the closing point's bits with its own label.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(0x3u, r.zq.ZQC.pPointInfo[i] & 0x7) << i;
    EXPECT_EQ(0x83u, r.zq.ZQC.pPointInfo[0]);

    // Tolerance: |dx| equal to it is vertical; a very short segment is vertical.
    StemGlyph t = outline({{{13, 0, 0}, {13, 5, 100}, {13, 6, 100.5f}, {13, 100, 0}}});
    StemRun r2(t);
    r2.prm.xyAxeParallelLineTol = 5;
    ShtIniSCT(&sct);
    ShtSearchStraightLines(&r2.zq, &sct, &r2.prm);
    EXPECT_EQ(2, sct.indNumOfVertStrLines);
    EXPECT_EQ(1, sct.indNumOfHorizStrLines);
    EXPECT_EQ(1, sct.indNumOfDiagonals);

    // A ring's extremes: outer ones outer, inner ones inner, black sides.
    StemGlyph o = outline({circle(500, 500, 500, true), circle(500, 500, 350, true)});
    o.nest[1] = 1;
    StemRun r3(o);
    ShtIniSCT(&sct);
    ShtSearchCurveExtremes(&r3.zq, &r3.prm, &sct);
    EXPECT_EQ(4, sct.indNumOfXCurvExtr);
    EXPECT_EQ(4, sct.indNumOfYCurvExtr);
    EXPECT_EQ(1, sct.indNumOfCurves);
    int outer = 0, inner = 0;
    for (INDEX i = 0; i < r3.zq.ZQC.NumOfPoints; ++i) {
        uint32_t b = r3.zq.ZQC.pPointInfo[i];
        if (r3.zq.CTDR.pContEnd[0] == i || r3.zq.CTDR.pContEnd[1] == i) continue;
        if (b & PI_OUTEREXTR) ++outer;
        if (b & PI_INNEREXTR) ++inner;
        if (b & PI_XMIN) { EXPECT_TRUE(b & (i < 9 ? PI_BLACKHIGHX : PI_BLACKLOWX)) << i; }
        if (b & PI_YMAX) { EXPECT_TRUE(b & (i < 9 ? PI_BLACKLOWY : PI_BLACKHIGHY)) << i; }
    }
    EXPECT_EQ(4, outer);
    EXPECT_EQ(4, inner);
}

TEST(StemShapeScan, GuideLinesAndOverlap)
{
    LINES l = {};
    RANGE_XY rng[3] = {{0, 0}, {100, 100}, {110, 110}};
    int16_t types[3] = {2, 1, 1};
    l.aRNG = rng;
    l.asLineType = types;
    l.lNumOfLines = 3;
    EXPECT_EQ(2, ShtNearestGl(105, &l, 300, 3)); // tie: the later line
    EXPECT_EQ(0, ShtNearestGl(-10, &l, 300, 2));
    EXPECT_EQ(-1, ShtNearestGl(500, &l, 300, 3));
    PARAMETERS p = {};
    p.xyStrLineOverlap = 10;
    struct Case {
        RANGE_XY a, b;
        int res;
    } cases[] = {{{0, 100}, {100, 200}, 2}, {{100, 0}, {50, 150}, 0}, {{0, 1000}, {990, 2000}, 1},
                 {{0, 1000}, {0, 1000}, 0}};
    for (Case &c : cases) EXPECT_EQ(c.res, ShtAxeParallelStrLineOverlap(&c.a, &c.b, &p));
    EXPECT_DOUBLE_EQ(0, cases[1].a.xyStart); // ordered in place
    EXPECT_EQ(3, RoundXYTYPToLong(250, 100));
    EXPECT_EQ(-3, RoundXYTYPToLong(-250, 100));
}

TEST(StemHelpers, DistancesAndRotation)
{
    XYTYPE d, c, s;
    ZqlGetPointDist(0, 0, 0.5, 0, &d, &c, &s);
    EXPECT_DOUBLE_EQ(0, d);
    EXPECT_DOUBLE_EQ(1, c);
    XYTYPE x1 = 0, y1 = 0, x2 = 0, y2 = 0.5;
    vektozz(&x1, &y1, &x2, &y2, &d, &c, &s);
    EXPECT_DOUBLE_EQ(0.5, d);
    EXPECT_DOUBLE_EQ(1, s);
    ZqlGetDistPointFromLine(0, 10, -5, 0, 5, 0, &d, &c, &s);
    EXPECT_DOUBLE_EQ(10, d);

    // Two contours; the second is rotated to start at a corner, relations follow.
    StemGlyph g = outline({rectCW(0, 0, 10, 10), {{14, 20, 0}, {13, 20, 10}, {14, 30, 10}, {13, 30, 0}}});
    StemRun r(g);
    CONT_HEAD &ct = r.zq.CTDR;
    EXPECT_EQ(4, ct.pContEnd[0]);
    EXPECT_EQ(0, ZqlGetContNr(&ct, 4));
    EXPECT_EQ(1, ZqlGetContNr(&ct, 9));
    EXPECT_EQ(-1, ZqlGetContNr(&ct, 10));
    RANGE_IND rg;
    ZqlGetStartEndOfCont(ct.pContEnd, 1, &rg);
    EXPECT_EQ(5, rg.indStart);
    EXPECT_EQ(9, rg.indEnd);
    ZQCOORD &zq = r.zq.ZQC;
    zq.pRelPoint[0] = 5; // relation to the old start point
    zq.pRelPoint[1] = 7;
    ZqlCorrectAllStartPoints(&zq, &ct);
    // The closing point (label 14 of the start) is no corner: start at point 6.
    EXPECT_FLOAT_EQ(20, zq.pX[5]);
    EXPECT_FLOAT_EQ(10, zq.pY[5]);
    EXPECT_EQ(PI_START, zq.pPointInfo[5] & PI_LABELS);
    EXPECT_DOUBLE_EQ(zq.pX[5], zq.pX[9]);
    EXPECT_EQ(8, zq.pRelPoint[0]); // the old start now stands at 8
    EXPECT_FLOAT_EQ(20, zq.pX[8]);
    EXPECT_FLOAT_EQ(0, zq.pY[8]);
    EXPECT_EQ(6, zq.pRelPoint[1]);
    EXPECT_FLOAT_EQ(30, zq.pX[6]);
    INDEX f = 0;
    EXPECT_EQ(1, ZqlSearchPointType(&zq, 0, 9, &f, PI_CURVE));
    EXPECT_EQ(6, f);
    ZqlRotateZQPoints(5, 8, 5, &zq);
    EXPECT_FLOAT_EQ(20, zq.pX[5]);
}

TEST(StemStraight, StraighteningSortingAndRounding)
{
    // A vertical line from x 100.2 to 100.7 is straightened to 100.
    StemGlyph g = outline({{{13, 0, 0}, {13, 100.2f, 0}, {13, 100.7f, 500}, {13, 0, 500}}});
    StemRun r(g);
    r.prm.xyAxeParallelLineTol = 1;
    SHAPECOUNTER sct;
    ShtIniSCT(&sct);
    ShtSearchStraightLines(&r.zq, &sct, &r.prm);
    STEMS v, h;
    ASSERT_EQ(0, AllocSTM(&v, sct.indNumOfVertStrLines));
    ASSERT_EQ(0, AllocSTM(&h, sct.indNumOfHorizStrLines));
    RANGE_IND conts = {0, 0};
    ASSERT_EQ(0, FillSTMStraightLines(&r.zq, &v, &h, &r.prm, conts));
    ASSERT_EQ(2, v.indNumOfSTD);
    StemTol(&r.prm, &r.zq, &v, 1);
    EXPECT_DOUBLE_EQ(100, r.zq.ZQC.pX[1]);
    EXPECT_DOUBLE_EQ(100, r.zq.ZQC.pX[2]);
    // Equal positions sort into the reverse of their collected order.
    v.aSTD[0].xyOldPos = v.aSTD[1].xyOldPos = 7;
    v.aSTD[0].indGuideL = 1;
    v.aSTD[1].indGuideL = 2;
    ASSERT_EQ(0, SortSTM(&v));
    EXPECT_EQ(2, v.aSTD[0].indGuideL);
    FreeSTM(&v);
    FreeSTM(&h);

    // Width 237 at pixel size 100: k 2, anchor 1449 -> 1400, relative 1600.
    STEMS s;
    ASSERT_EQ(0, AllocSTM(&s, 2));
    s.indNumOfSTD = 2;
    s.aSTD[0].xyOldPos = 1449;
    s.aSTD[0].RNG_XY = {0, 500};
    s.aSTD[1].xyOldPos = 1686;
    s.aSTD[1].RNG_XY = {0, 400};
    int32_t k;
    GetStemWidthInPixel(nullptr, 237, 100, &k, 0, 1);
    EXPECT_EQ(2, k);
    ASSERT_EQ(0, RoundStrStem(&s, &r.zq.ZQC, 0, 1, 0, 100, k));
    EXPECT_DOUBLE_EQ(1400, s.aSTD[0].xyNewPos);
    EXPECT_DOUBLE_EQ(1600, s.aSTD[1].xyNewPos);
    EXPECT_EQ(SI_ABSOLUTE | SI_HASREL | SI_USED, s.aSTD[0].sInfo);
    EXPECT_EQ(SI_USED | SI_RELATIVE, s.aSTD[1].sInfo);
    EXPECT_EQ(0, s.aSTD[1].indAbs);
    DelRelative(1, &s);
    EXPECT_EQ(SI_ABSOLUTE, s.aSTD[0].sInfo);
    EXPECT_TRUE(s.aSTD[1].sInfo & SI_DELETED);
    FreeSTM(&s);
}

TEST(StemStraight, WidthsInPixels)
{
    struct Case {
        float fx;
        double w, pixel;
        int32_t k;
    } cases[] = {{0, 150, 100, 2},   {0, -150, 100, -2}, {-60, 500, 1, 60},     {-60, -500, 1, -60},
                 {-29980, 500, 1, 520}, {2, 70, 1, 140}, {-15000, 33, 1, 33}};
    for (const Case &c : cases) {
        fExCoX = c.fx;
        int32_t k = 0;
        EXPECT_EQ(1007, GetStemWidthInPixel(nullptr, c.w, c.pixel, &k, 0, 1));
        EXPECT_EQ(c.k, k) << c.fx << " " << c.w;
    }
    StemFinderReset();
}

TEST(StemStraight, SquareDotIsNoStem)
{
    // Wider than high, so the width exceeds the common extent of the lines.
    StemGlyph dot = outline({rectCW(0, 0, 300, 250)});
    StemOut o = zqStems(dot);
    ASSERT_EQ(0, o.status);
    EXPECT_TRUE(widths(o, STEM_VER).empty());
    StemGlyph bar = outline({rectCW(0, 0, 300, 2500)});
    o = zqStems(bar);
    ASSERT_EQ(0, o.status);
    ASSERT_EQ(1u, widths(o, STEM_VER).size());
    EXPECT_FLOAT_EQ(300, widths(o, STEM_VER)[0]);
}

TEST(StemStraight, StemsOfAnH)
{
    // H: two stems joined by a bar, one clockwise contour.
    StemGlyph h = outline({{{13, 0, 0},
                            {13, 0, 1500},
                            {13, 200, 1500},
                            {13, 200, 850},
                            {13, 800, 850},
                            {13, 800, 1500},
                            {13, 1000, 1500},
                            {13, 1000, 0},
                            {13, 800, 0},
                            {13, 800, 650},
                            {13, 200, 650},
                            {13, 200, 0}}});
    StemOut o = zqStems(h);
    ASSERT_EQ(0, o.status);
    EXPECT_EQ((std::vector<float>{200, 200}), widths(o, STEM_VER));
    EXPECT_EQ((std::vector<float>{200}), widths(o, STEM_HOR));
    for (int i = 0; i < o.num; ++i)
        for (int j = 0; j < 4; ++j) {
            EXPECT_GE(o.ind[4 * i + j], 0);
            EXPECT_LT(o.ind[4 * i + j], h.n());
        }
    // Counter-clockwise contours see the black on the other side: no stems.
    StemGlyph ccw = outline({rectCCW(0, 0, 300, 2500)});
    o = zqStems(ccw);
    ASSERT_EQ(0, o.status);
    EXPECT_TRUE(widths(o, STEM_VER).empty());
}

TEST(StemCurve, RingAndDot)
{
    StemGlyph o = outline({circle(500, 500, 500, true), circle(500, 500, 350, true)});
    o.nest[1] = 1;
    StemRun r(o);
    int16_t code = 0;
    float guid[4] = {};
    int32_t ng = 0;
    CurStemsStore css = {};
    ASSERT_EQ(0, GetStem_kyt(&code, &r.zq, &r.di, &r.cu, &r.ls, &r.st, &r.prm, &r.uv, guid, &ng, &css));
    EXPECT_EQ(2, r.st.STNUM.NumOfStHCu);
    EXPECT_EQ(2, r.st.STNUM.NumOfStVCu);
    EXPECT_EQ(4, r.st.STNUM.NumOfHCuEx);
    EXPECT_EQ(4, r.st.STNUM.NumOfVCuEx);
    ASSERT_EQ(2, css.Hori.numCurStems);
    ASSERT_EQ(2, css.Vert.numCurStems);
    for (int i = 0; i < 2; ++i) {
        // The outer (convex) extreme is the absolute edge, 150 units from its partner.
        INDEX a = css.Hori.csi[i].IndAbsExtr, rr = css.Hori.csi[i].IndRelExtr;
        EXPECT_LT(a, 9);
        EXPECT_GE(rr, 9);
        EXPECT_NEAR(150, std::fabs(o.y[a] - o.y[rr]), 0.01);
        EXPECT_TRUE(r.zq.ZQC.pPointInfo[rr] & PI_RELATIVE);
        EXPECT_EQ(a, r.zq.ZQC.pRelPoint[rr]);
    }
    free(css.Hori.csi);
    free(css.Vert.csi);

    // A dot of curve points is a circle and gives no stem.
    StemGlyph dot = outline({circle(300, 300, 200, true)});
    StemRun d(dot);
    CurStemsStore css2 = {};
    ASSERT_EQ(0, GetStem_kyt(&code, &d.zq, &d.di, &d.cu, &d.ls, &d.st, &d.prm, &d.uv, guid, &ng, &css2));
    EXPECT_EQ(0, css2.Hori.numCurStems);
    EXPECT_EQ(0, d.st.STNUM.NumOfStHCu);
    CIRCLE c;
    RANGE_IND pts = {0, dot.n() - 1};
    EXPECT_EQ(0, CheckForCircle(&d.zq.ZQC, pts, &c));
    EXPECT_GE(c.indLeftExtr, 0);
}

TEST(StemCurve, PairLimits)
{
    // Two extremes 100 and 4000 apart pass the width limits, 99.9 not.
    struct Case {
        float w;
        int16_t res;
    } cases[] = {{100, 0}, {4000, 0}, {99.9f, 1007}, {4000.1f, 1007}};
    for (const Case &c : cases) {
        StemGlyph g = outline({{{14, 0, 0}, {14, 10, 1}, {14, 20, 0}}, {{14, 0, c.w}, {14, 10, c.w + 1}, {14, 20, c.w}}});
        StemRun r(g);
        STEMS s;
        ASSERT_EQ(0, AllocSTM(&s, 2));
        s.indNumOfSTD = 2;
        INDEX pa = 2, pb = 6;
        r.zq.ZQC.pPointInfo[pa] |= PI_YMAX | PI_OUTEREXTR;
        r.zq.ZQC.pPointInfo[pb] |= PI_YMAX;
        s.aSTD[0].xyOldPos = 1;
        s.aSTD[0].RNG_IND = {pa, pa};
        s.aSTD[0].RNG_XY = {10, 10};
        s.aSTD[1].xyOldPos = 1 + c.w;
        s.aSTD[1].RNG_IND = {pb, pb};
        s.aSTD[1].RNG_XY = {10, 10};
        STEM_RANGE rng = {2050, 1950.5};
        XYTYPE w;
        RANGE_IND pts = {0, g.n() - 1};
        // Both highest: the convex one must be the upper (second) one.
        EXPECT_EQ(1007, CheckCurvStem(&s, 0, 1, &rng, &r.zq.ZQC, &w, 0, pts));
        r.zq.ZQC.pPointInfo[pa] &= ~(uint32_t)PI_OUTEREXTR;
        r.zq.ZQC.pPointInfo[pb] |= PI_OUTEREXTR;
        EXPECT_EQ(c.res, CheckCurvStem(&s, 0, 1, &rng, &r.zq.ZQC, &w, 0, pts)) << c.w;
        FreeSTM(&s);
    }
}

TEST(StemEntries, StatusesAndCategoryLimit)
{
    StemGlyph h = outline({rectCW(0, 0, 300, 2500), rectCW(1000, 0, 1300, 2500)});
    // Four lone horizontal edges: sMax 4 passes, sMax 3 overflows and leaves
    // the outputs as they were.
    StemOut ok = zqStems(h, 0, 4);
    ASSERT_EQ(0, ok.status);
    EXPECT_EQ(2u, widths(ok, STEM_VER).size());
    testing::internal::CaptureStdout();
    StemOut over = zqStems(h, 0, 3);
    EXPECT_EQ(" stem rcognition overflow ! \n", testing::internal::GetCapturedStdout());
    EXPECT_EQ(6, over.status);
    EXPECT_EQ(0, over.num);
    EXPECT_FLOAT_EQ(0, over.width[0]);

    // No contour start: refused with status 5.
    StemGlyph bad = h;
    for (auto &k : bad.k)
        if (k == 12) k = 13;
    testing::internal::CaptureStdout();
    StemOut b = zqStems(bad);
    EXPECT_EQ(" error during stem rcognition ! \n", testing::internal::GetCapturedStdout());
    EXPECT_EQ(5, b.status);

    // Body size 0 runs as 15000; codes with markers run as plain recognition.
    for (int16_t code : {0, 956, 1, 2, 3}) {
        StemOut o = zqStems(h, code, 500, 0);
        EXPECT_EQ(0, o.status) << code;
        EXPECT_EQ(2u, widths(o, STEM_VER).size()) << code;
    }

    // A single point: nothing found.
    StemGlyph one;
    one.k = {12};
    one.x = {5};
    one.y = {5};
    one.nest = {0};
    one.col = {0};
    StemOut o1 = zqStems(one);
    EXPECT_EQ(0, o1.status);
    EXPECT_EQ(0, o1.num);

    // The BE entry on an outline of straight segments only.
    StemOut be = stemsOfBe(h, 0, 500, 0);
    EXPECT_EQ(0, be.status);
    EXPECT_EQ(2u, widths(be, STEM_VER).size());
}

// ---------------------------------------------------------------------------
// Installed fonts.

struct Known {
    int code, gid;
    float xmin, xmax;
    std::vector<float> vx, hy;
};

std::map<int, Known> knownGlyphs(const std::string &font, const std::string &chars)
{
    std::string script = std::string(VELMO_TEST_TOOLS) + "/stem_glyphs.py";
    std::string out;
    std::map<int, Known> m;
    if (!cachedCommandOutput("stem_" + font.substr(font.rfind('/') + 1), velmotest::fontToolsPython() + " '" + script + "' '" +
                                                                             font + "' " + chars,
                             {font, script}, &out))
        return m;
    std::istringstream is(out);
    std::string line;
    while (std::getline(is, line)) {
        std::istringstream ls(line);
        Known k;
        float y0, y1;
        int n;
        ls >> k.code >> k.gid >> k.xmin >> k.xmax >> y0 >> y1 >> n;
        k.vx.resize(n);
        for (float &v : k.vx) ls >> v;
        ls >> n;
        k.hy.resize(n);
        for (float &v : k.hy) ls >> v;
        m[k.code] = k;
    }
    return m;
}

void expectWidths(const std::vector<float> &got, const std::vector<float> &want, const char *what)
{
    ASSERT_EQ(want.size(), got.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(want[i], got[i], 1) << what;
}

template <typename Src> void knownAnswers(const Src &src, const std::string &font, float body)
{
    auto known = knownGlyphs(font, "lIHEo");
    ASSERT_EQ(5u, known.size());
    StemGlyph g;
    for (int c : {'l', 'I'}) {
        ASSERT_TRUE(src.glyph(known[c].gid, &g));
        StemOut o = stemsOfBe(g, 0, 500, body);
        ASSERT_EQ(0, o.status);
        expectWidths(widths(o, STEM_VER), {known[c].xmax - known[c].xmin}, "l/I");
    }
    Known &H = known['H'];
    ASSERT_TRUE(src.glyph(H.gid, &g));
    StemOut o = stemsOfBe(g, 0, 500, body);
    ASSERT_EQ(0, o.status);
    ASSERT_GE(H.vx.size(), 4u);
    std::vector<float> hv = {H.vx[1] - H.vx[0], H.vx[3] - H.vx[2]};
    std::sort(hv.begin(), hv.end());
    expectWidths(widths(o, STEM_VER), hv, "H stems");
    ASSERT_EQ(4u, H.hy.size());
    expectWidths(widths(o, STEM_HOR), {H.hy[2] - H.hy[1]}, "H bar");

    ASSERT_TRUE(src.glyph(known['o'].gid, &g));
    StemGlyph zq;
    ASSERT_TRUE(stemToZq(g, 1, &zq));
    StemRun r(zq, body);
    int16_t code = 0;
    float guid[4] = {};
    int32_t ng = 0;
    CurStemsStore css = {};
    ASSERT_EQ(0, GetStem_kyt(&code, &r.zq, &r.di, &r.cu, &r.ls, &r.st, &r.prm, &r.uv, guid, &ng, &css));
    EXPECT_EQ(2, css.Hori.numCurStems);
    EXPECT_EQ(2, css.Vert.numCurStems);
    free(css.Hori.csi);
    free(css.Vert.csi);
}

TEST(StemFonts, DejaVuSansKnownAnswers)
{
    std::string font = fontPath("DejaVuSans.ttf");
    GlyfSource src(font);
    knownAnswers(src, font, 2048);
    // E: three bars and one stem.
    auto known = knownGlyphs(font, "lIHEo");
    StemGlyph g;
    ASSERT_TRUE(src.glyph(known['E'].gid, &g));
    StemOut o = stemsOfBe(g, 0, 500, 2048);
    ASSERT_EQ(0, o.status);
    EXPECT_EQ(3u, widths(o, STEM_HOR).size());
    EXPECT_EQ(1u, widths(o, STEM_VER).size());
}

TEST(StemFonts, FreeSerifKnownAnswers)
{
    std::string font = fontPath("FreeSerif.otf");
    CffSource src(font);
    ASSERT_GT(src.numGlyphs(), 0u);
    auto known = knownGlyphs(font, "H");
    ASSERT_EQ(1u, known.size());
    StemGlyph g;
    ASSERT_TRUE(src.glyph(known['H'].gid, &g));
    StemOut o = stemsOfBe(g, 0, 500, 1000);
    ASSERT_EQ(0, o.status);
    Known &H = known['H'];
    expectWidths(widths(o, STEM_VER), {H.vx[2] - H.vx[1], H.vx[6] - H.vx[5]}, "H stems");
    expectWidths(widths(o, STEM_HOR), {H.hy[2] - H.hy[1]}, "H bar");
}

template <typename Src> void everyGlyph(const Src &src, uint32_t step, uint32_t *ran)
{
    StemGlyph g;
    for (uint32_t gid = 0; gid < src.numGlyphs(); gid += step) {
        if (!src.glyph(gid, &g)) continue;
        StemOut o = stemsOfBe(g, 0, 500, 0);
        ASSERT_TRUE(o.status == 0 || o.status == 6) << gid << " " << o.status;
        for (int i = 0; i < o.num; ++i)
            for (int j = 0; j < 4; ++j) {
                ASSERT_GE(o.ind[4 * i + j], 0) << gid;
                ASSERT_LT(o.ind[4 * i + j], g.n()) << gid;
            }
        ++*ran;
    }
}

TEST(StemFonts, EveryGlyphRuns)
{
    uint32_t ran = 0;
    GlyfSource dv(fontPath("DejaVuSans.ttf"));
    everyGlyph(dv, 7, &ran);
    CffSource fs(fontPath("FreeSerif.otf"));
    everyGlyph(fs, 11, &ran);
    EXPECT_GT(ran, 1000u);
}

} // namespace

namespace {

// A slanted bar of slope 2, its two long edges offset by dx in x
// (perpendicular width dx * 2 / sqrt(5)); clockwise.
StemGlyph slantedBar(float dx)
{
    return outline({{{13, 0, 0}, {13, 1000, 2000}, {13, 1000 + dx, 2000}, {13, dx, 0}}});
}

} // namespace

TEST(StemDiagonal, SlantedBars)
{
    StemOut o = zqStems(slantedBar(200));
    ASSERT_EQ(0, o.status);
    std::vector<float> w = widths(o, STEM_DIA);
    ASSERT_EQ(1u, w.size());
    EXPECT_NEAR(400 / std::sqrt(5.0), w[0], 0.01);
    // Edges 0.4 units apart are collinear; 0.5 units apart pair.
    struct Case {
        float perp;
        size_t stems;
    } cases[] = {{0.4f, 0}, {0.5f, 1}};
    for (const Case &c : cases) {
        StemRun r(slantedBar(c.perp * (float)std::sqrt(5.0) / 2));
        ASSERT_TRUE(r.ok);
        SHAPECOUNTER sct;
        ShtIniSCT(&sct);
        ShtSearchStraightLines(&r.zq, &sct, &r.prm);
        r.zq.CTDR.NumOfContGroups = 1;
        r.zq.CTDR.pLastContOfGroup[0] = 0;
        ASSERT_EQ(0, GetDiaStem(&r.zq, &r.uv, &r.di));
        EXPECT_EQ(2, r.di.DPAR.NumOfDiaCG[0]) << c.perp;
        EXPECT_EQ((INDEX)c.stems, r.di.DPAR.NumOfStems) << c.perp;
    }
}

TEST(StemDiagonal, CandidatesRolesAndCrossings)
{
    // One candidate alone gives no stem but is counted; an axis-parallel
    // segment between two diagonal points is no candidate.
    StemGlyph tri = outline({{{13, 0, 0}, {13, 1000, 2000}, {13, 1000, 0}}});
    StemRun t(tri);
    ASSERT_TRUE(t.ok);
    SHAPECOUNTER sct;
    ShtIniSCT(&sct);
    ShtSearchStraightLines(&t.zq, &sct, &t.prm);
    t.zq.CTDR.NumOfContGroups = 1;
    t.zq.CTDR.pLastContOfGroup[0] = 0;
    for (INDEX j = 0; j < t.zq.ZQC.NumOfPoints; ++j) t.zq.ZQC.pPointInfo[j] |= PI_DLINE;
    ASSERT_EQ(0, GetDiaStem(&t.zq, &t.uv, &t.di));
    EXPECT_EQ(1, t.di.DPAR.NumOfDiaCG[0]);
    EXPECT_EQ(0, t.di.DPAR.NumOfStems);

    // The bar's edges, then a dot between them: the joining lines cut it.
    StemGlyph bar = slantedBar(200);
    StemGlyph cut = outline({{{13, 0, 0}, {13, 1000, 2000}, {13, 1200, 2000}, {13, 200, 0}},
                             rectCW(580, 990, 620, 1010)});
    for (int pass = 0; pass < 2; ++pass) {
        StemRun r(pass ? cut : bar);
        ASSERT_TRUE(r.ok);
        ShtIniSCT(&sct);
        ShtSearchStraightLines(&r.zq, &sct, &r.prm);
        r.zq.CTDR.NumOfContGroups = 1;
        r.zq.CTDR.pLastContOfGroup[0] = r.zq.CTDR.NumOfConts - 1;
        int32_t isnit = -1;
        INDEX a1 = 0, a2 = 1, b1 = 3, b2 = 2;
        ASSERT_EQ(0, CheckSnit(&r.zq, &r.uv, &a1, &a2, &b1, &b2, &isnit));
        EXPECT_EQ(pass ? 2 : 0, isnit);
        // Roles carry over between runs on one record: a candidate used as
        // an R edge makes its later partner the A edge.
        r.di.DCHK.lDStemFound[0] = 2;
        ASSERT_EQ(0, GetDiaStem(&r.zq, &r.uv, &r.di));
        if (pass) {
            EXPECT_EQ(0, r.di.DPAR.NumOfStems);
            continue;
        }
        ASSERT_EQ(1, r.di.DPAR.NumOfStems);
        EXPECT_EQ(3, r.di.DIND.IndFirstDiaA[0]); // the ends facing each other come first
        EXPECT_EQ(2, r.di.DIND.IndSecDiaA[0]);
        EXPECT_EQ(0, r.di.DIND.IndFirstDiaR[0]);
        EXPECT_EQ(1, r.di.DIND.IndSecDiaR[0]);
        EXPECT_EQ(0, r.zq.ZQC.pRelPoint[3]);
        EXPECT_EQ(1, r.zq.ZQC.pRelPoint[2]);
    }
}

} // namespace test_stemfind
} // namespace
