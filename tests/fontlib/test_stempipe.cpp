// The stem recognition pipeline with its function codes: decoding, contour
// runs, grid fitting and expansion of the outline, serifs in serif mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "stemfind.h"
#include "stemtest.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_stempipe {

using namespace velmotest;

namespace {

struct Reset {
    Reset() { StemFinderReset(); }
    ~Reset() { StemFinderReset(); }
};

// One GetStem call on the loaded records.
struct Pipe : StemRun {
    using StemRun::StemRun;
    int16_t run(int16_t *code, const float *guid = nullptr)
    {
        int32_t nguid = 4;
        return GetStem(code, &zq, &di, &cu, &ls, &st, &prm, &uv, guid, &nguid);
    }
};

// A slab-serif stem standing on the baseline (clockwise).
StemGlyph slabSerif()
{
    return outline({{{13, 0, 0},
                     {13, 0, 100},
                     {13, 300, 100},
                     {13, 300, 1000},
                     {13, 500, 1000},
                     {13, 500, 100},
                     {13, 800, 100},
                     {13, 800, 0}}});
}

TEST(StemPipe, FunctionCodes)
{
    Reset reset;
    StemGlyph g = outline({rectCW(1449, 0, 1686, 2500)});
    struct Case {
        int16_t in, out;
        double pixel;   // pixel sizes after the call
        int16_t program; // sProgram after the call
    } cases[] = {{10957, 0, 1, 1},  {9957, 0, 1, 1}, {956, 956, 100, 1}, {-41, 0, 1, 1},
                 {-1, 1, 100, 1},   {-5, 5, 100, 1}, {-10, 0, 1, 3},     {0, 0, 100, 1}};
    for (const Case &c : cases) {
        Pipe p(g);
        ASSERT_TRUE(p.ok);
        p.prm.xyPixelSizeX = p.prm.xyPixelSizeY = 100;
        int16_t code = c.in;
        ASSERT_EQ(0, p.run(&code)) << c.in;
        EXPECT_EQ(c.out, code) << c.in;
        EXPECT_DOUBLE_EQ(c.pixel, p.prm.xyPixelSizeX) << c.in;
        EXPECT_EQ(c.program, sProgram) << c.in;
        bool adjusting = (c.in < 0 && c.in != -41) || c.in >= 9957;
        EXPECT_EQ(adjusting, (p.prm.sProgramFunction & (int16_t)0x8000) != 0) << c.in;
        // The adjusting codes leave no guide lines behind.
        if (adjusting) {
            EXPECT_EQ(nullptr, p.prm.HGuideLines.aRNG);
        }
    }
    // The autohinting driver leaves a negative code as it is.
    Pipe p(g);
    ASSERT_TRUE(p.ok);
    int16_t code = -10;
    CurStemsStore css = {};
    int32_t nguid = 0;
    ASSERT_EQ(0, GetStem_kyt(&code, &p.zq, &p.di, &p.cu, &p.ls, &p.st, &p.prm, &p.uv, nullptr, &nguid, &css));
    EXPECT_EQ(-10, code);
    EXPECT_EQ(1, sProgram);
    free(css.Hori.csi);
    free(css.Vert.csi);
}

TEST(StemPipe, GridFitting)
{
    Reset reset;
    // A vertical bar 237 wide at pixel size 100: two whole pixels wide.
    StemGlyph g = outline({rectCW(1449, 0, 1686, 2500)});
    Pipe p(g);
    ASSERT_TRUE(p.ok);
    p.prm.xyPixelSizeX = p.prm.xyPixelSizeY = 100;
    int16_t code = -1;
    ASSERT_EQ(0, p.run(&code));
    ASSERT_EQ(1, p.ls.LSNUM.NumOfStVer);
    for (INDEX j = 0; j < p.zq.ZQC.NumOfPoints; ++j) {
        double x = p.zq.ZQC.pX[j];
        EXPECT_TRUE(x == 1400 || x == 1600) << j << " " << x;
        EXPECT_TRUE(p.zq.ZQC.pY[j] == 0 || p.zq.ZQC.pY[j] == 2500) << j;
    }
    // Plain recognition never moves a point.
    Pipe q(g);
    ASSERT_TRUE(q.ok);
    q.prm.xyPixelSizeX = q.prm.xyPixelSizeY = 100;
    code = 0;
    ASSERT_EQ(0, q.run(&code));
    EXPECT_DOUBLE_EQ(1449, q.zq.ZQC.pX[0]);
}

TEST(StemPipe, Expansion)
{
    Reset reset;
    StemGlyph g = outline({rectCW(100, 0, 300, 2500)});
    // Factors taken from the pixel sizes: x 2 doubles the stem's width.
    Pipe p(g);
    ASSERT_TRUE(p.ok);
    p.prm.xyPixelSizeX = 2;
    p.prm.xyPixelSizeY = 1;
    int16_t code = -10;
    ASSERT_EQ(0, p.run(&code));
    EXPECT_EQ(3, sProgram);
    std::vector<double> xs(p.zq.ZQC.pX, p.zq.ZQC.pX + p.zq.ZQC.NumOfPoints);
    double lo = *std::min_element(xs.begin(), xs.end()), hi = *std::max_element(xs.begin(), xs.end());
    EXPECT_DOUBLE_EQ(400, hi - lo);
    EXPECT_FLOAT_EQ(2, fExCoX); // the saved factors stay
    // Factors (1, 1) change nothing.
    Pipe q(g);
    ASSERT_TRUE(q.ok);
    q.prm.xyPixelSizeX = q.prm.xyPixelSizeY = 1;
    code = -10;
    ASSERT_EQ(0, q.run(&code));
    for (INDEX j = 0; j < q.zq.ZQC.NumOfPoints; ++j) {
        EXPECT_DOUBLE_EQ(g.x[j], q.zq.ZQC.pX[j]);
        EXPECT_DOUBLE_EQ(g.y[j], q.zq.ZQC.pY[j]);
    }
}

TEST(StemPipe, ContourRuns)
{
    Reset reset;
    // Two overlapping bars: as separate runs each is a stem; as one run each
    // probe across a bar meets the other bar's edge.
    StemGlyph g = outline({rectCW(0, 0, 300, 2500), rectCW(200, 0, 500, 2500)});
    Pipe p(g);
    ASSERT_TRUE(p.ok);
    int16_t code = 0;
    ASSERT_EQ(0, p.run(&code));
    EXPECT_EQ(2, p.ls.LSNUM.NumOfStVer);
    Pipe w(g);
    ASSERT_TRUE(w.ok);
    code = -43;
    ASSERT_EQ(0, w.run(&code));
    std::vector<double> wv; // the lone edges left as anchors have no width
    for (int i = 0; i < w.ls.LSNUM.NumOfStVer; ++i) {
        double d = std::fabs(w.ls.VDAT.xFirstREL[i] - w.ls.VDAT.xFirstABS[i]);
        if (d > 0) wv.push_back(d);
    }
    ASSERT_EQ(1u, wv.size());
    EXPECT_DOUBLE_EQ(100, wv[0]); // where the bars overlap
    // An outer contour with its hole is one run, the next outer contour
    // another.
    StemGlyph r = outline({rectCW(0, 0, 1000, 1000), rectCW(200, 200, 800, 800), rectCW(2000, 0, 2300, 2500)});
    Pipe q(r);
    ASSERT_TRUE(q.ok);
    code = 0;
    ASSERT_EQ(0, q.run(&code));
    std::vector<double> wr;
    for (int i = 0; i < q.ls.LSNUM.NumOfStVer; ++i)
        wr.push_back(std::fabs(q.ls.VDAT.xFirstREL[i] - q.ls.VDAT.xFirstABS[i]));
    std::sort(wr.begin(), wr.end());
    ASSERT_EQ(3u, wr.size());
    EXPECT_DOUBLE_EQ(200, wr[0]);
    EXPECT_DOUBLE_EQ(200, wr[1]);
    EXPECT_DOUBLE_EQ(300, wr[2]);
}

TEST(StemPipe, OneAndZeroPoints)
{
    Reset reset;
    StemGlyph g = outline({{{13, 0, 0}}});
    Pipe p(g);
    ASSERT_TRUE(p.ok);
    p.zq.CHHD.TotalDigs = 1;
    p.st.STNUM.NumOfStHor = 77;
    for (int16_t code : {0, -1, -10}) {
        int16_t c = code;
        ASSERT_EQ(0, p.run(&c));
        EXPECT_EQ(0, p.ls.LSNUM.NumOfStVer);
        EXPECT_EQ(77, p.st.STNUM.NumOfStHor); // the result is not written
    }
}

TEST(StemPipe, DotDiametersInWholePixels)
{
    Reset reset;
    // A dot of diameter 474 at pixel size 100 becomes 500 across both ways
    // (recognition alone finds no stem in it; the adjustment relates the
    // extremes of each axis).
    StemGlyph g = outline({circle(1000, 1000, 237, true)});
    Pipe p(g);
    ASSERT_TRUE(p.ok);
    p.prm.xyPixelSizeX = p.prm.xyPixelSizeY = 100;
    int16_t code = -1;
    ASSERT_EQ(0, p.run(&code));
    EXPECT_EQ(1, p.st.STNUM.NumOfStHCu);
    EXPECT_EQ(1, p.st.STNUM.NumOfStVCu);
    const ZQCOORD &zq = p.zq.ZQC;
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (INDEX j = 0; j < zq.NumOfPoints; ++j) {
        x0 = std::fmin(x0, zq.pX[j]);
        x1 = std::fmax(x1, zq.pX[j]);
        y0 = std::fmin(y0, zq.pY[j]);
        y1 = std::fmax(y1, zq.pY[j]);
    }
    EXPECT_DOUBLE_EQ(500, x1 - x0);
    EXPECT_DOUBLE_EQ(500, y1 - y0);
    EXPECT_DOUBLE_EQ(800, x0);
    EXPECT_DOUBLE_EQ(800, y0);
}

TEST(StemSerif, SlabSerifsFoundAndRounded)
{
    Reset reset;
    StemGlyph g = slabSerif();
    Pipe p(g);
    ASSERT_TRUE(p.ok);
    p.zq.CHHD.TotalDigs = -p.zq.CHHD.TotalDigs; // serif mode
    p.prm.xyPixelSizeX = p.prm.xyPixelSizeY = 125;
    const float guid[4] = {0, 1000, 600, 200}; // a positive descender is taken negated
    int16_t code = -1;
    ASSERT_EQ(0, p.run(&code, guid));
    EXPECT_TRUE(p.prm.sProgramFunction & 0x100);
    const ZQCOORD &zq = p.zq.ZQC;
    int xa = 0, ya = 0;
    for (INDEX j = 1; j < zq.NumOfPoints; ++j) {
        if (zq.pPointInfo[j] & PI_SERIFX) ++xa;
        if (zq.pPointInfo[j] & PI_SERIFY) {
            ++ya;
            EXPECT_TRUE(zq.pPointInfo[j] & PI_GUIDELINE);
            EXPECT_EQ(65535, zq.pRelPoint[j]); // the baseline, line 0
            EXPECT_DOUBLE_EQ(0, zq.pY[j]);
        }
    }
    EXPECT_EQ(2, xa);
    EXPECT_EQ(2, ya);
    // Each serif, 300 long (2.4 pixels), is 2 pixels long after the call.
    double xmin = 1e9, xmax = -1e9, smin = 1e9, smax = -1e9;
    for (INDEX j = 0; j < zq.NumOfPoints; ++j) {
        xmin = std::fmin(xmin, zq.pX[j]);
        xmax = std::fmax(xmax, zq.pX[j]);
        if (zq.pY[j] > 500) {
            smin = std::fmin(smin, zq.pX[j]);
            smax = std::fmax(smax, zq.pX[j]);
        }
    }
    EXPECT_DOUBLE_EQ(250, smin - xmin);
    EXPECT_DOUBLE_EQ(250, xmax - smax);
    EXPECT_DOUBLE_EQ(250, smax - smin); // the stem, 1.6 pixels, is 2
}

TEST(StemSerif, SearchAndFitting)
{
    Reset reset;
    StemGlyph g = slabSerif();
    Pipe p(g);
    ASSERT_TRUE(p.ok);
    // The baseline as the only guide line.
    RANGE_XY line = {0, 0};
    int16_t type = 2;
    p.prm.HGuideLines.aRNG = &line;
    p.prm.HGuideLines.asLineType = &type;
    p.prm.HGuideLines.lNumOfLines = 1;
    p.prm.STR_SR = {1050, 960};
    SHAPECOUNTER sct;
    ShtIniSCT(&sct);
    STEM_STATISTIC st;
    IniSTST(&st);
    ASSERT_EQ(0, AllocSTST(&st));
    // Without serif mode the slab serif (no bracket) is refused.
    p.prm.sProgramFunction &= ~0x100;
    p.prm.sProgramFunction |= 1;
    ASSERT_EQ(0, ManageSerifs(&p.zq, &p.prm, &st, &sct));
    EXPECT_EQ(0, sct.indNumOfXAnchors);
    p.prm.sProgramFunction |= 0x100;
    ASSERT_EQ(0, ManageSerifs(&p.zq, &p.prm, &st, &sct));
    EXPECT_EQ(2, sct.indNumOfXAnchors);
    EXPECT_EQ(2, sct.indNumOfYAnchors);
    ASSERT_EQ(2, st.lNumOfStems);
    EXPECT_DOUBLE_EQ(300, st.axyStemWidth[0]);
    EXPECT_DOUBLE_EQ(300, st.axyStemWidth[1]);
    // A second search over the marked serifs finds nothing more.
    ASSERT_EQ(0, ManageSerifs(&p.zq, &p.prm, &st, &sct));
    EXPECT_EQ(0, sct.indNumOfXAnchors);
    ZqlCorrectAllStartPoints(&p.zq.ZQC, &p.zq.CTDR);
    // 2.4 pixels rounded to 2: the outer ends move 50 toward the stem.
    p.prm.xyPixelSizeX = 125;
    sProgram = 1;
    STEM_ADJUST adj;
    IniSTADJ(&adj);
    ASSERT_EQ(0, RoundSerifsToGrid(&p.zq, &p.prm, &st, &adj));
    const ZQCOORD &zq = p.zq.ZQC;
    double xmin = 1e9, xmax = -1e9;
    for (INDEX j = 0; j < zq.NumOfPoints; ++j) {
        xmin = std::fmin(xmin, zq.pX[j]);
        xmax = std::fmax(xmax, zq.pX[j]);
    }
    EXPECT_DOUBLE_EQ(50, xmin);
    EXPECT_DOUBLE_EQ(750, xmax);
    EXPECT_DOUBLE_EQ(zq.pX[0], zq.pX[zq.NumOfPoints - 1]);
    // Two X anchors in one contour before a Y anchor.
    for (INDEX j = 0; j < zq.NumOfPoints; ++j)
        if (zq.pPointInfo[j] & PI_SERIFY) zq.pPointInfo[j] &= ~(uint32_t)PI_SERIFY;
    EXPECT_EQ(2011, RoundSerifsToGrid(&p.zq, &p.prm, &st, &adj));
    std::vector<XYTYPE> ax(zq.pX, zq.pX + zq.NumOfPoints), ay(zq.pY, zq.pY + zq.NumOfPoints);
    ZQCOORD work = zq;
    work.pX = ax.data();
    work.pY = ay.data();
    EXPECT_EQ(2011, ShtAddSerifsToChar(&p.zq, &work, {0, 0}, &p.prm));
    p.prm.HGuideLines = {};
    FreeSTST(&st);
}

// Real glyphs: every code keeps the statuses and the point count; -10 with
// factors (1, 1) keeps the outline.
TEST(StemPipe, FontGlyphsThroughTheCodes)
{
    Reset reset;
    GlyfSource src(fontPath("DejaVuSans.ttf"));
    ASSERT_GT(src.numGlyphs(), 100u);
    int ran = 0;
    for (uint32_t gid = 3; gid < src.numGlyphs(); gid += 97) {
        StemGlyph be, zq;
        if (!src.glyph(gid, &be) || !stemClockwise(&be) || !stemToZq(be, 1, &zq)) continue;
        for (int16_t c : {-1, -5, -10, -20, -30, -43, -41, 1, 10957}) {
            Pipe p(zq, 2048);
            ASSERT_TRUE(p.ok);
            p.prm.xyPixelSizeX = p.prm.xyPixelSizeY = c == -10 ? 1 : 64;
            int16_t code = c;
            int16_t s = p.run(&code);
            EXPECT_TRUE(s == 0) << gid << " code " << c << " status " << s;
            for (INDEX j = 0; j < p.zq.ZQC.NumOfPoints; ++j)
                ASSERT_TRUE(std::isfinite(p.zq.ZQC.pX[j]) && std::isfinite(p.zq.ZQC.pY[j])) << gid << " " << c;
            if (c == -10) {
                double worst = 0;
                for (INDEX j = 0; j < p.zq.ZQC.NumOfPoints; ++j)
                    worst = std::fmax(worst, std::fmax(std::fabs(p.zq.ZQC.pX[j] - zq.x[j]),
                                                       std::fabs(p.zq.ZQC.pY[j] - zq.y[j])));
                EXPECT_LE(worst, 1.0) << gid; // an anchor and a width each rounded to whole units
            }
        }
        ++ran;
    }
    EXPECT_GT(ran, 20);
}

} // namespace

} // namespace test_stempipe
} // namespace
