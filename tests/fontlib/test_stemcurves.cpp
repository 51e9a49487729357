// Spline tangents of ZQ curve runs and the general curve stems: curve with
// curve and curve with straight segment, their refusals and the width and
// crossing measurement between two pieces; the width changes of diagonal
// stems.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "stemfind.h"
#include "outlinefonts.h"
#include "statustable.h"
#include "stemtest.h"
#include "testfonts.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_stemcurves {

using namespace velmotest;

namespace {

// The records of a run with the curve-extreme scan done and all contours
// in one group, as the pipeline has them before the general search.
struct Scanned : StemRun {
    explicit Scanned(const StemGlyph &g, float body = 0) : StemRun(g, body)
    {
        if (!ok) return;
        SHAPECOUNTER sct;
        ShtIniSCT(&sct);
        ShtSearchCurveExtremes(&zq, &prm, &sct);
        zq.CTDR.NumOfContGroups = 1;
        zq.CTDR.pLastContOfGroup[0] = zq.CTDR.NumOfConts - 1;
    }
};

RANGE_IND contOf(const ZQFORMAT1 &z, INDEX k)
{
    RANGE_IND r;
    ZqlGetStartEndOfCont(z.CTDR.pContEnd, k, &r);
    return r;
}

void spline(Scanned &r, INDEX a, INDEX e, INDEX k = 0)
{
    RANGE_IND run = {a, e}, cont = contOf(r.zq, k);
    Splin4ZZ(&r.zq.ZQC, &run, &cont, r.uv.pC, r.uv.pS, r.uv.pG, r.uv.pC0, r.uv.pS0, r.uv.pDS);
}

// A bar 200 wide and 1000 high whose right edge bulges to 220 in three curve
// points; transformed by (x, y) -> (ax x + bx y, ay x + by y).
StemGlyph bulgedBar(float ax, float bx, float ay, float by)
{
    std::vector<Pt> p = {{13, 0, 0},      {13, 0, 1000},    {13, 200, 1000}, {14, 210, 750},
                         {14, 220, 500}, {14, 210, 250}, {13, 200, 0}};
    for (Pt &q : p) {
        float x = q.x, y = q.y;
        q.x = ax * x + bx * y;
        q.y = ay * x + by * y;
    }
    return outline({p});
}

} // namespace

TEST(StemSpline, AngleDifferenceAndTwoArcTest)
{
    EXPECT_NEAR(6.0 - 2 * M_PI, bdiff_C(3.0, -3.0), 1e-9);
    EXPECT_NEAR(0.3, bdiff_C(0.5, 0.2), 1e-12);
    XYTYPE sa1, sa2, ca1, ca2;
    const double r = std::sqrt(0.5);
    struct Case {
        XYTYPE c1, s1, c2, s2;
        int16_t res;
    } cases[] = {
        {r, r, r, -r, 2021},         // leaves left of the chord, arrives from the left: clockwise
        {r, -r, r, r, 2022},         // the other way
        {r, r, r, r, 1007},          // both on one side: a turning point
        {1, 0.001, 1, -0.001, 1007}, // along the chord
        {0.05, 0.9987, 0.05, -0.9987, 1007}, // nearly across the chord
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.res, Drazq4ZZ(1, 0, c.c1, c.s1, c.c2, c.s2, &sa1, &sa2, &ca1, &ca2)) << c.c1 << " " << c.s1;
    // Balanced segments rotate nothing; a small imbalance neither.
    XYTYPE c = 1, s = 0;
    EXPECT_EQ(2024, Ausgle4ZZ(1, 0.3, 0.3, 0.3, 0.3, &c, &s));
    EXPECT_EQ(2023, Ausgle4ZZ(1, 0.5, 0.1, 0.5, 0.1, &c, &s));
    EXPECT_NEAR(1.0, c * c + s * s, 1e-12);
    EXPECT_GT(s, 0);
}

TEST(StemSpline, BalancingPassAfterFailingAndOppositeSegments)
{
    // Three curve points on the x axis, two segments, the tangents given.
    const double r = std::sqrt(0.5), c8 = std::cos(M_PI / 8), s8 = std::sin(M_PI / 8);
    struct Case {
        const char *name;
        double t[3][2];   // tangents at points 0, 1, 2
        double out[3][2]; // after balancing
    } cases[] = {
        // The first segment turns (2022), the second has both tangents on
        // one side of its chord: the forward pass gives the second its chord
        // at both ends, the backward pass (starting on the failing segment)
        // changes nothing: the mean of chord and tangent at points 1 and 2.
        {"failing after passing", {{r, -r}, {r, r}, {r, r}}, {{r, -r}, {c8, s8}, {c8, s8}}},
        // Opposite turning senses: no pass changes a tangent.
        {"opposite senses", {{r, -r}, {r, r}, {r, -r}}, {{r, -r}, {r, r}, {r, -r}}},
    };
    for (const Case &c : cases) {
        Scanned k(outline({{{13, 0, 0}, {14, 100, 0}, {14, 200, 0}, {13, 200, -100}}}));
        ASSERT_TRUE(k.ok);
        for (int i = 0; i < 3; ++i) {
            k.uv.pC[i] = c.t[i][0];
            k.uv.pS[i] = c.t[i][1];
        }
        RANGE_IND run = {0, 2};
        Kotta4ZZ(&k.zq.ZQC, &run, k.uv.pC, k.uv.pS, k.uv.pG, k.uv.pC0, k.uv.pS0);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(c.out[i][0], k.uv.pC[i], 1e-9) << c.name << " " << i;
            EXPECT_NEAR(c.out[i][1], k.uv.pS[i], 1e-9) << c.name << " " << i;
        }
    }
}

TEST(StemSpline, StraightRunsAndCoincidentPoints)
{
    // Curve points on a straight line: every tangent is the chord direction.
    Scanned r(outline({{{13, 0, 0}, {14, 100, 100}, {14, 200, 200}, {14, 300, 300}, {13, 400, 400},
                        {13, 400, 0}}}));
    ASSERT_TRUE(r.ok);
    spline(r, 0, 4);
    for (INDEX i = 0; i <= 4; ++i) {
        EXPECT_NEAR(std::sqrt(0.5), r.uv.pC[i], 1e-9) << i;
        EXPECT_NEAR(std::sqrt(0.5), r.uv.pS[i], 1e-9) << i;
    }
    // The corner keeps its incoming tangent before it.
    EXPECT_NEAR(std::sqrt(0.5), r.uv.pG[2], 1e-9);
    EXPECT_NEAR(std::sqrt(0.5), r.uv.pG[3], 1e-9);

    // Two points under 1 unit apart: chord length 0, direction (1, 0).
    Scanned d(outline({{{13, 0, 0}, {14, 300, 400}, {14, 300.5, 400.5}, {14, 600, 0}, {13, 300, -200}}}));
    ASSERT_TRUE(d.ok);
    spline(d, 0, 4);
    EXPECT_EQ(0, d.uv.pDS[1]);
    EXPECT_EQ(1, d.uv.pC0[1]);
    EXPECT_EQ(0, d.uv.pS0[1]);
    for (INDEX i = 0; i <= 4; ++i) {
        EXPECT_TRUE(std::isfinite(d.uv.pC[i]) && std::isfinite(d.uv.pS[i])) << i;
        EXPECT_NEAR(1.0, std::hypot(d.uv.pC[i], d.uv.pS[i]), 1e-9) << i;
    }
}

TEST(StemSpline, ClosedRunIsPeriodic)
{
    // A contour of curve points only: tangents follow the circle.
    Scanned r(outline({circle(0, 0, 1000, true)}));
    ASSERT_TRUE(r.ok);
    INDEX e = r.zq.ZQC.NumOfPoints - 1;
    // The start point carries no label bit of its own: the closing one does.
    r.zq.ZQC.pPointInfo[e] |= PI_CURVE;
    spline(r, 0, e);
    EXPECT_DOUBLE_EQ(r.uv.pC[0], r.uv.pC[e]);
    EXPECT_DOUBLE_EQ(r.uv.pS[0], r.uv.pS[e]);
    for (INDEX i = 0; i < e; ++i) {
        // Clockwise: the tangent is the radius turned by -90 degrees.
        double x = r.zq.ZQC.pX[i] / 1000, y = r.zq.ZQC.pY[i] / 1000;
        EXPECT_NEAR(y, r.uv.pC[i], 0.02) << i;
        EXPECT_NEAR(-x, r.uv.pS[i], 0.02) << i;
    }
    // Each segment turns clockwise and has two arcs of about the radius.
    for (INDEX i = 0; i < e; ++i) {
        EXPECT_EQ(2021, GetDreh(&r.zq.ZQC, &r.uv, i, i + 1)) << i;
        XYTYPE xh, yh, r1, r2, xm1, ym1, xm2, ym2;
        ASSERT_EQ(0, HilfpZZ(&r.zq.ZQC, &r.uv, i, i + 1, &xh, &yh, &r1, &xm1, &ym1, &xm2, &ym2, &r2)) << i;
        EXPECT_NEAR(-1000, r1, 30) << i;
        EXPECT_NEAR(-1000, r2, 30) << i;
        EXPECT_NEAR(1000, std::hypot(xh, yh), 5) << i;
    }
}

TEST(StemSpline, RunEndingAtCornerKeepsItsIncomingTangent)
{
    // A quarter circle from a corner to a corner, then straight back.
    std::vector<Pt> p = {{13, 0, 1000}};
    for (int i = 1; i < 4; ++i) {
        double a = M_PI / 2 - i * M_PI / 8;
        p.push_back({14, (float)(1000 * std::cos(a)), (float)(1000 * std::sin(a))});
    }
    p.push_back({13, 1000, 0});
    p.push_back({13, 0, 0});
    Scanned r(outline({p}));
    ASSERT_TRUE(r.ok);
    spline(r, 0, 4);
    // Arriving at (1000, 0) the quarter circle runs downward.
    // (a free end: within a few degrees)
    EXPECT_NEAR(0, r.uv.pG[2], 0.15);
    EXPECT_NEAR(-1, r.uv.pG[3], 0.02);
    XYTYPE xh, yh, r1, r2, xm1, ym1, xm2, ym2;
    ASSERT_EQ(0, HilfpZZ(&r.zq.ZQC, &r.uv, 3, 4, &xh, &yh, &r1, &xm1, &ym1, &xm2, &ym2, &r2));
    EXPECT_NEAR(1000, std::hypot(xh, yh), 10);
}

TEST(StemGeneral, RingGivesCurvePairs)
{
    StemGlyph o = outline({circle(500, 500, 500, true), circle(500, 500, 350, true)});
    o.nest[1] = 1;
    Scanned r(o);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(0, GetGenCurStem(&r.zq, &r.uv, &r.cu));
    // Cut at the four extremes: five curves a contour (the start lies between two).
    EXPECT_EQ(10, r.cu.CPAR.NumOfCurves);
    EXPECT_EQ(5, r.cu.CPAR.NumOfCurvesCN[0]);
    ASSERT_GE(r.cu.CPAR.NumOfStems, 4);
    INDEX inner0 = r.zq.CTDR.pContEnd[0];
    for (INDEX s = 0; s < r.cu.CPAR.NumOfStems; ++s) {
        bool aOuter = r.cu.CIND.IndFirstCurveA[s] <= inner0, rOuter = r.cu.CIND.IndFirstCurveR[s] <= inner0;
        EXPECT_NE(aOuter, rOuter) << s;
        EXPECT_GE(r.cu.CPAR.StemWidth[s], 140) << s;
        EXPECT_LE(r.cu.CPAR.StemWidth[s], 165) << s;
        EXPECT_EQ(r.cu.CPAR.StemWidth[s], std::round(r.cu.CPAR.StemWidth[s]));
    }
    EXPECT_EQ(0, r.cu.LPAR.NumOfVStems + r.cu.LPAR.NumOfHStems + r.cu.LPAR.NumOfDStems);
    // Every curve's path length is that of its arc; away from the contour
    // start (a free end of the spline) its mean curvature is the circle's.
    for (INDEX c = 0; c < r.cu.CPAR.NumOfCurves; ++c) {
        INDEX a = r.cu.CIND.IndAnfCurv[c], e = r.cu.CIND.IndEndCurv[c];
        RANGE_IND k = contOf(r.zq, r.cu.CIND.Cont[c]);
        double rad = a <= inner0 ? 500 : 350;
        EXPECT_NEAR(rad * M_PI / 4 * (e - a), r.cu.CPAR.flen[c], rad * 0.02) << c;
        if (a > k.indStart && e < k.indEnd) {
            EXPECT_NEAR(1 / rad, r.cu.CPAR.curvatur[c], 0.03 / rad) << c;
        }
    }

    // Through the entry point the pairs come out as stems of kind 8.
    StemOut out(500);
    int16_t code = 1, sMax = 500;
    int32_t n = o.n();
    float body = 0;
    lgestem1neu_(&code, &n, o.nest.data(), o.col.data(), o.k.data(), o.x.data(), o.y.data(), &out.num,
                 out.xy.data(), out.width.data(), out.kind.data(), out.ind.data(), &sMax, &out.status, &body,
                 &out.numH, out.indH.data(), &out.numV, out.indV.data());
    ASSERT_EQ(0, out.status);
    int gen = 0;
    for (int i = 0; i < out.num; ++i)
        if (out.kind[i] == STEM_GENCURVE) ++gen;
    EXPECT_GE(gen, 4);

    // Scaled down so that every curve is shorter than 250 units at body
    // size 15000: no curve takes part in a stem.
    StemGlyph small = outline({circle(100, 100, 150, true), circle(100, 100, 100, true)});
    small.nest[1] = 1;
    Scanned s(small);
    ASSERT_EQ(0, GetGenCurStem(&s.zq, &s.uv, &s.cu));
    EXPECT_EQ(0, s.cu.CPAR.NumOfStems);
    for (INDEX c = 0; c < s.cu.CPAR.NumOfCurves; ++c) EXPECT_EQ(1, s.cu.CCHK.lNoCurve[c]) << c;
}

TEST(StemGeneral, CurveWithLineByDirection)
{
    struct Case {
        const char *name;
        float ax, bx, ay, by;
        int v, h, d;
    } cases[] = {
        {"upright", 1, 0, 0, 1, 2, 0, 0},
        {"lying", 0, 1, -1, 0, 0, 2, 0},
        {"slanted", 1, 0.5f, 0, 1, 0, 0, 1},
    };
    for (const Case &c : cases) {
        Scanned r(bulgedBar(c.ax, c.bx, c.ay, c.by));
        ASSERT_TRUE(r.ok) << c.name;
        ASSERT_EQ(0, GetGenLin(&r.zq, &r.uv, &r.cu)) << c.name;
        EXPECT_EQ(0, r.cu.CPAR.NumOfStems) << c.name;
        EXPECT_EQ(c.v, r.cu.LPAR.NumOfVStems) << c.name;
        EXPECT_EQ(c.h, r.cu.LPAR.NumOfHStems) << c.name;
        EXPECT_EQ(c.d, r.cu.LPAR.NumOfDStems) << c.name;
        const XYTYPE *w = c.v ? r.cu.LPAR.VStemWidth : c.h ? r.cu.LPAR.HStemWidth : r.cu.LPAR.DStemWidth;
        const INDEX *fa = c.v ? r.cu.LIND.IndFirstVLinA : c.h ? r.cu.LIND.IndFirstHLinA : r.cu.LIND.IndFirstDLinA;
        const INDEX *fr = c.v ? r.cu.LIND.IndFirstVLinR : c.h ? r.cu.LIND.IndFirstHLinR : r.cu.LIND.IndFirstDLinR;
        for (int s = 0; s < c.v + c.h + c.d; ++s) {
            // A is the curve (points 2..6); R the left edge (points 0, 1).
            EXPECT_GE(fa[s], 2) << c.name;
            EXPECT_LE(fr[s], 1) << c.name;
            // The width across the bar grows from 200 to 220 along the
            // curve (the shear narrows it to 0.894 times that).
            double scale = c.d ? 0.894 : 1;
            EXPECT_GE(w[s], 195 * scale) << c.name;
            EXPECT_LE(w[s], 222) << c.name;
        }
    }
}

TEST(StemGeneral, RefusedLines)
{
    // A line with an end on a point placed relative to another point, or on
    // a partner point, takes part in no stem.
    for (int mode = 0; mode < 2; ++mode) {
        Scanned r(bulgedBar(1, 0, 0, 1));
        ASSERT_TRUE(r.ok);
        if (mode == 0) {
            r.zq.ZQC.pPointInfo[1] |= PI_RELATIVE;
            r.zq.ZQC.pRelPoint[1] = 2;
        } else {
            r.zq.ZQC.pPointInfo[4] |= PI_RELATIVE;
            r.zq.ZQC.pRelPoint[4] = 1;
        }
        ASSERT_EQ(0, GetGenLin(&r.zq, &r.uv, &r.cu));
        EXPECT_EQ(0, r.cu.LPAR.NumOfVStems) << mode;
    }
    // A slot between the two pieces refuses the pair: the curve pairs with
    // the slot's nearer edge instead.
    StemGlyph g = bulgedBar(1, 0, 0, 1);
    std::vector<Pt> bar = {{13, 0, 0},      {13, 0, 1000},    {13, 200, 1000}, {14, 210, 750},
                           {14, 220, 500}, {14, 210, 250}, {13, 200, 0}};
    StemGlyph cut = outline({bar, rectCW(90, 300, 110, 700)});
    Scanned r(cut);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(0, GetGenLin(&r.zq, &r.uv, &r.cu));
    EXPECT_EQ(2, r.cu.LPAR.NumOfVStems);
    for (INDEX q = 0; q < r.cu.LPAR.NumOfVStems; ++q) {
        EXPECT_EQ(10, r.cu.LIND.IndFirstVLinR[q]);
        EXPECT_EQ(11, r.cu.LIND.IndSecVLinR[q]);
    }
    INDEX a1 = 2, a2 = 4, b1 = 1, b2 = 0;
    int32_t w = 0, cuts = 0;
    ASSERT_EQ(0, CheckContSnit(&r.zq, &r.uv, &a1, &a2, &b1, &b2, &w, &cuts));
    EXPECT_GT(cuts, 0);
    Scanned plain(g);
    ASSERT_EQ(0, GetGenLin(&plain.zq, &plain.uv, &plain.cu));
    ASSERT_EQ(0, CheckContSnit(&plain.zq, &plain.uv, &a1, &a2, &b1, &b2, &w, &cuts));
    EXPECT_EQ(0, cuts);
    EXPECT_NEAR(207, w, 6);
}

TEST(StemGeneral, ContourOfPointAndSampling)
{
    // kontae_: labels 12 (and 112) open contours; out of range gives status 1.
    std::vector<int16_t> k = {12, 13, 13, 13, 112, 14, 14, 13};
    integer n = (integer)k.size(), a, e, st;
    struct Case {
        integer p, a, e, st;
    } cases[] = {{1, 1, 4, 0}, {4, 1, 4, 0}, {5, 5, 8, 0}, {8, 5, 8, 0}, {0, 0, 0, 1}, {9, 0, 0, 1}};
    for (const Case &c : cases) {
        kontae_(k.data(), &n, (integer *)&c.p, &a, &e, &st);
        EXPECT_EQ(c.a, a) << c.p;
        EXPECT_EQ(c.e, e) << c.p;
        EXPECT_EQ(c.st, st) << c.p;
    }
    std::vector<int16_t> k2 = {13, 13, 13};
    integer n2 = 3, p2 = 2;
    kontae_(k2.data(), &n2, &p2, &a, &e, &st);
    EXPECT_EQ(1, st);

    // intercust_ on two straight pieces: evenly spaced places from the first
    // given end; a piece of more than 100 segments gives status 1.
    std::vector<int16_t> lk(204, 13);
    std::vector<real> x(204), y(204), t(204, 0.f);
    lk[0] = 12;
    for (int i = 0; i < 204; ++i) {
        x[i] = (real)(i * 10);
        y[i] = 0.f;
    }
    std::vector<real> w(102, 10.f);
    real xa[11], ya[11], xr[11], yr[11];
    integer ka = 1, ke = 204, i1 = 11, i2 = 1, j1 = 1, j2 = 3, nin = 9;
    intercust_(lk.data(), x.data(), y.data(), t.data(), t.data(), t.data(), t.data(), t.data(), t.data(), &ka, &ke,
               &ka, &ke, &i1, &i2, &j1, &j2, w.data(), w.data(), xa, ya, xr, yr, &nin, &st);
    ASSERT_EQ(0, st);
    for (int m = 0; m < 11; ++m) {
        EXPECT_NEAR(100 - 10 * m, xa[m], 1e-3) << m;
        EXPECT_NEAR(2 * m, xr[m], 1e-3) << m;
    }
    integer far = 103;
    intercust_(lk.data(), x.data(), y.data(), t.data(), t.data(), t.data(), t.data(), t.data(), t.data(), &ka, &ke,
               &ka, &ke, &j1, &far, &j1, &j2, w.data(), w.data(), xa, ya, xr, yr, &nin, &st);
    EXPECT_EQ(1, st);
}

namespace {

template <typename Src> void generalOnFont(const Src &src, uint32_t step, int16_t code, uint32_t *ran, int *gen)
{
    StemGlyph g;
    for (uint32_t gid = 0; gid < src.numGlyphs(); gid += step) {
        if (!src.glyph(gid, &g)) continue;
        StemOut o = stemsOfBe(g, code, 500, 0);
        ASSERT_TRUE(o.status == 0 || o.status == 6) << gid << " " << o.status;
        for (int i = 0; i < o.num; ++i) {
            if (o.kind[i] >= STEM_GENCURVE && o.kind[i] <= STEM_CLDIA) ++*gen;
            for (int j = 0; j < 4; ++j) {
                ASSERT_GE(o.ind[4 * i + j], 0) << gid;
                ASSERT_LT(o.ind[4 * i + j], g.n()) << gid;
            }
        }
        ++*ran;
    }
}

} // namespace

TEST(StemGeneral, InstalledFontsWithEveryGeneralCode)
{
    GlyfSource dv(fontPath("DejaVuSans.ttf"));
    CffSource fs(fontPath("FreeSerif.otf"));
    for (int16_t code : {1, 2, 3}) {
        uint32_t ran = 0;
        int gen = 0;
        generalOnFont(dv, 17, code, &ran, &gen);
        generalOnFont(fs, 23, code, &ran, &gen);
        EXPECT_GT(ran, 500u) << code;
        // Curve-line stems are the rarer kind.
        EXPECT_GT(gen, code == 3 ? 10 : 500) << code;
    }
}

namespace {

// The outline copy of the crossing tests of a ZQ outline (curve tangents
// set) with its crossings, and the cuts of a join counted over every
// contour by lksnit_ and pufil_.
struct Crossed {
    StemFlatOutline f;
    std::unique_ptr<ZqCrossings> crossings;
    explicit Crossed(const StemGlyph &g)
    {
        Scanned r(g);
        if (!r.ok) return;
        MarkCurve(&r.zq, &r.uv);
        StemFlatten(&r.zq, &r.uv, &f);
        if (f.n < 2 || f.nc < 1) return;
        crossings.reset(new ZqCrossings(f.k.data(), f.x.data(), f.y.data(), t(0), t(1), t(2), t(3), t(4), t(5), f.n,
                                        f.nc, f.ka.data(), f.ke.data()));
    }
    real *t(int i) { return f.t[i].data(); }
    integer every(real px, real py, real qx, real qy)
    {
        integer total = 0;
        real bx1 = std::fmin(px, qx) + 0.1f, by1 = std::fmin(py, qy) + 0.1f;
        real bx2 = std::fmax(px, qx) - 0.1f, by2 = std::fmax(py, qy) - 0.1f;
        for (integer k = 0; k < f.nc; ++k) {
            integer is[20], ianz = 0, st = 0, lix = 20;
            real xs[20], ys[20];
            lksnit_(f.k.data(), f.x.data(), f.y.data(), t(0), t(1), t(2), &f.ka[k], &f.ke[k], &px, &py, &qx, &qy, is,
                    xs, ys, &lix, &ianz, &st);
            if (ianz > 0) pufil_(&bx1, &by1, &bx2, &by2, is, xs, ys, &ianz);
            total += ianz;
        }
        return total;
    }
};

} // namespace

// The crossings of a join, counted over the contours near it only, are
// those of every contour: where a curve passes beyond the box of its
// points (a circle of four points half way between its extremes), and on
// joins between the points of real glyphs and between the midpoints of
// their segments.
TEST(StemGeneral, CrossingsOfJoinsOnlyNearThem)
{
    std::vector<Pt> round;
    for (int i = 0; i < 4; ++i) {
        const double a = M_PI / 4 - i * M_PI / 2;
        round.push_back({14, float(500 * std::cos(a)), float(500 * std::sin(a))});
    }
    Crossed circle(outline({round}));
    ASSERT_TRUE(circle.crossings);
    // Joins across the circle's extremes, beyond the points' box.
    const real across[4][4] = {{0, 420, 0, 650}, {0, -420, 0, -650}, {420, 0, 650, 0}, {-420, 0, -650, 0}};
    for (const real *j : across) {
        EXPECT_EQ(1, circle.every(j[0], j[1], j[2], j[3])) << j[0] << "," << j[1];
        EXPECT_EQ(1, circle.crossings->cuts(j[0], j[1], j[2], j[3])) << j[0] << "," << j[1];
    }

    GlyfSource dv(fontPath("DejaVuSans.ttf"));
    CffSource fs(fontPath("FreeSerif.otf"));
    long joins = 0, cut = 0, mismatches = 0;
    auto glyphs = [&](auto &src, uint32_t step) {
        StemGlyph be, g;
        for (uint32_t gid = 0; gid < src.numGlyphs(); gid += step) {
            if (!src.glyph(gid, &be) || !stemToZq(be, 1, &g)) continue;
            Crossed c(g);
            if (!c.crossings) continue;
            const StemFlatOutline &f = c.f;
            uint32_t seed = gid * 2654435761u + 1;
            for (int n = 0; n < 60; ++n) {
                seed = seed * 1664525u + 1013904223u;
                const int32_t i = int32_t((seed >> 8) % uint32_t(f.n - 1));
                seed = seed * 1664525u + 1013904223u;
                const int32_t j = int32_t((seed >> 8) % uint32_t(f.n - 1));
                const real pts[2][4] = {{f.x[i], f.y[i], f.x[j], f.y[j]},
                                        {(f.x[i] + f.x[i + 1]) / 2, (f.y[i] + f.y[i + 1]) / 2,
                                         (f.x[j] + f.x[j + 1]) / 2, (f.y[j] + f.y[j + 1]) / 2}};
                for (const real *p : pts) {
                    const integer want = c.every(p[0], p[1], p[2], p[3]);
                    ++joins;
                    cut += want > 0;
                    if (c.crossings->cuts(p[0], p[1], p[2], p[3]) != want && ++mismatches <= 3)
                        ADD_FAILURE() << "glyph " << gid << ": join " << p[0] << "," << p[1] << " - " << p[2] << ","
                                      << p[3] << " has " << want << " cuts";
                }
            }
        }
    };
    glyphs(dv, 23);
    glyphs(fs, 37);
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(joins, 40000);
    // Most joins of random points cross the outline.
    EXPECT_GT(cut, joins / 2);
}

namespace {

// A slanted bar of slope 2 whose long edges lie dx apart in x; clockwise.
StemGlyph slantedBar(float dx)
{
    return outline({{{13, 0, 0}, {13, 1000, 2000}, {13, 1000 + dx, 2000}, {13, dx, 0}}});
}

// The records after a plain recognition, with the stem record filled.
struct Recognised : StemRun {
    explicit Recognised(const StemGlyph &g, float body = 0) : StemRun(g, body)
    {
        if (!ok) return;
        int16_t code = 0;
        float guid[4] = {};
        int32_t ng = 0;
        CurStemsStore css = {};
        ok = GetStem_kyt(&code, &zq, &di, &cu, &ls, &st, &prm, &uv, guid, &ng, &css) == 0;
        free(css.Hori.csi);
        free(css.Vert.csi);
    }
};

// Perpendicular width of diagonal stem d of the record on the current
// coordinates: the mean distance of the relative edge's ends from the
// absolute edge's line.
double diagWidth(const ZQFORMAT1 &z, const STMFORMAT &st, int d)
{
    int i = 0;
    for (int seen = -1; i < st.STNUM.NumOfTotSt; ++i)
        if (st.STDAT.StemChar[i] == STEM_DIA && ++seen == d) break;
    if (i >= st.STNUM.NumOfTotSt) return -1;
    const XYTYPE *x = z.ZQC.pX, *y = z.ZQC.pY;
    INDEX a1 = st.STDAT.ABSInd1[i], a2 = st.STDAT.ABSInd2[i];
    double dx = x[a2] - x[a1], dy = y[a2] - y[a1], l = std::hypot(dx, dy);
    double w = 0;
    for (INDEX r : {st.STDAT.RELInd1[i], st.STDAT.RELInd2[i]})
        w += std::fabs(((y[r] - y[a1]) * dx - (x[r] - x[a1]) * dy) / l);
    return w / 2;
}

std::string captured(void (*f)(void *), void *arg)
{
    testing::internal::CaptureStdout();
    f(arg);
    return testing::internal::GetCapturedStdout();
}

} // namespace

TEST(StemDiagWidth, FactorChecksAndTexts)
{
    struct Case {
        XEC_INDEX mode;
        XEC_REAL f;
        int16_t res;
    } cases[] = {{0, 1.005f, 10}, {0, 0.99f, 10}, {0, 1.02f, 1}, {0, 0, 1008}, {1, 15000, 1008}, {1, 0, 1008},
                 {1, 14999, 1}, {2, 0.01f, 10}, {2, -0.01f, 10}, {2, 0.02f, 1}, {2, -15000, 1008}, {3, 0, 1}};
    for (const Case &c : cases) EXPECT_EQ(c.res, ecd_plaus(c.mode, c.f)) << c.mode << " " << c.f;
    velmotest::expectStatusTable(ECD_STATUS_TABLE, ecd_errstr, " ecd error: %4u ");
    EXPECT_STREQ(" ecd error: %4u ", ecd_errstr(1013));
    EXPECT_STREQ(" Memory allocation failed ", ecd_errstr(1001));
    EXPECT_STREQ(" Release of memory for XECS_POINT-buffer failed ", ecd_errstr(1012));
    EXPECT_STREQ(" Wrong data in relative line-administration ", ecd_errstr(1010));
    // Reported texts are padded to 78 characters, late ones to 79.
    testing::internal::CaptureStdout();
    EXPECT_EQ(1000, ecd_err(1006));
    EXPECT_EQ(1000, ecd_err(1000));
    EXPECT_EQ(1, ecd_err(1));
    std::string out = testing::internal::GetCapturedStdout();
    std::string fs = " Failure in stem-administration ";
    EXPECT_EQ(fs + std::string(78 - fs.size(), ' ') + "\n", out);
    testing::internal::CaptureStdout();
    EXPECT_EQ(2, ecd_status(1008));
    EXPECT_EQ(2, ecd_status(1000));
    EXPECT_EQ(0, ecd_status(1));
    out = testing::internal::GetCapturedStdout();
    std::string t = " Wrong data in diagonalstem-administration ";
    EXPECT_EQ(t + std::string(79 - t.size(), ' ') + "\n", out);

    // Nothing to do: no allocation, no message, outline unchanged.
    Recognised r(slantedBar(200));
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(1, r.st.STNUM.NumOfStDia);
    std::vector<XYTYPE> x0(r.zq.ZQC.pX, r.zq.ZQC.pX + r.zq.ZQC.NumOfPoints);
    struct Run {
        Recognised *r;
        XEC_INT mode;
        XEC_REAL f;
        XEC_INT st;
    };
    auto call = [](void *p) {
        Run *u = static_cast<Run *>(p);
        ecdiag(&u->mode, &u->f, &u->r->zq, &u->r->st, &u->st);
    };
    Run nothing[] = {{&r, 0, 1.005f, -1}, {&r, 2, 0.01f, -1}, {&r, 1, 15000, -1}, {&r, 1, 0, -1}};
    for (Run &u : nothing) {
        std::string o = captured(call, &u);
        bool bad = u.mode == 1;
        EXPECT_EQ(bad ? 2 : 0, u.st) << u.mode << " " << u.f;
        EXPECT_EQ(bad ? t + std::string(79 - t.size(), ' ') + "\n" : std::string(), o);
        for (INDEX j = 0; j < r.zq.ZQC.NumOfPoints; ++j) EXPECT_EQ(x0[j], r.zq.ZQC.pX[j]);
    }
    // No diagonal stem in the record.
    Recognised h(outline({rectCW(0, 0, 300, 2500)}));
    ASSERT_TRUE(h.ok);
    Run none = {&h, 1, 100, -1};
    std::string o = captured(call, &none);
    std::string nd = " There are no diagonal stems in the current character ";
    EXPECT_EQ(2, none.st);
    EXPECT_EQ(nd + std::string(78 - nd.size(), ' ') + "\n", o);
}

TEST(StemDiagWidth, ModesOnASlantedBar)
{
    const double w0 = 400 / std::sqrt(5.0); // perpendicular width of the bar
    struct Case {
        XEC_INT mode;
        XEC_REAL f;
        double width;
    } cases[] = {{0, 1.5f, 1.5 * w0}, {0, 0.5f, 0.5 * w0}, {1, 150, 150}, {1, 260, 260}, {2, 20, w0 + 20},
                 {2, -30, w0 - 30}, {3, 0, w0}};
    for (const Case &c : cases) {
        Recognised r(slantedBar(200));
        ASSERT_TRUE(r.ok);
        ASSERT_EQ(1, r.st.STNUM.NumOfStDia);
        EXPECT_NEAR(w0, diagWidth(r.zq, r.st, 0), 0.01);
        XEC_INT mode = c.mode, st = -1;
        XEC_REAL f = c.f;
        ecdiag(&mode, &f, &r.zq, &r.st, &st);
        ASSERT_EQ(0, st) << c.mode << " " << c.f;
        EXPECT_NEAR(c.width, diagWidth(r.zq, r.st, 0), 0.01) << c.mode << " " << c.f;
        // The ends slide along the horizontal neighbours; the closing point
        // stays equal to the first.
        const ZQCOORD &zq = r.zq.ZQC;
        INDEX n = zq.NumOfPoints;
        EXPECT_EQ(0, zq.pY[0]);
        EXPECT_EQ(2000, zq.pY[1]);
        EXPECT_EQ(2000, zq.pY[2]);
        EXPECT_EQ(0, zq.pY[3]);
        EXPECT_EQ(zq.pX[0], zq.pX[n - 1]);
        EXPECT_EQ(zq.pY[0], zq.pY[n - 1]);
    }

    // Through the pipeline: code -41 takes the x pixel size as the target.
    StemGlyph g = slantedBar(200);
    Recognised r(g);
    StemRun p(g);
    ASSERT_TRUE(p.ok);
    p.prm.xyPixelSizeX = p.prm.xyPixelSizeY = 150;
    int16_t code = -41;
    float guid[4] = {};
    int32_t ng = 0;
    ASSERT_EQ(0, GetStem(&code, &p.zq, &p.di, &p.cu, &p.ls, &p.st, &p.prm, &p.uv, guid, &ng));
    ASSERT_EQ(1, p.st.STNUM.NumOfStDia);
    EXPECT_NEAR(150, diagWidth(p.zq, p.st, 0), 0.01);
}

TEST(StemDiagWidth, SharedEdgesAndCurveNeighbours)
{
    // Two bars side by side share no edge; a V: two strokes joined at the foot.
    StemGlyph v = outline({{{13, 0, 2000}, {13, 200, 2000}, {13, 500, 500}, {13, 800, 2000}, {13, 1000, 2000},
                            {13, 600, 0}, {13, 400, 0}}});
    Recognised r(v);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(2, r.st.STNUM.NumOfStDia);
    XEC_INT mode = 1, st = -1;
    XEC_REAL f = 120;
    ecdiag(&mode, &f, &r.zq, &r.st, &st);
    ASSERT_EQ(0, st);
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(120, diagWidth(r.zq, r.st, i), 0.5) << i;

    // A curve next to a diagonal edge follows it with a falling weight; the
    // curve's extreme stays.
    StemGlyph c = outline({{{13, 0, 0},
                            {13, 1000, 2000},
                            {14, 1150, 2150},
                            {14, 1300, 2200},
                            {14, 1450, 2150},
                            {13, 1600, 2000},
                            {13, 1400, 2000},
                            {13, 400, 0}}});
    Recognised k(c);
    ASSERT_TRUE(k.ok);
    ASSERT_GE(k.st.STNUM.NumOfStDia, 1);
    std::vector<XYTYPE> x0(k.zq.ZQC.pX, k.zq.ZQC.pX + k.zq.ZQC.NumOfPoints),
        y0(k.zq.ZQC.pY, k.zq.ZQC.pY + k.zq.ZQC.NumOfPoints);
    mode = 2;
    f = 40;
    ecdiag(&mode, &f, &k.zq, &k.st, &st);
    ASSERT_EQ(0, st);
    const ZQCOORD &zq = k.zq.ZQC;
    double m1 = std::hypot(zq.pX[1] - x0[1], zq.pY[1] - y0[1]), m2 = std::hypot(zq.pX[2] - x0[2], zq.pY[2] - y0[2]);
    EXPECT_NEAR(20, m1, 0.01);
    EXPECT_GT(m2, 0.1);
    EXPECT_LT(m2, m1);
    EXPECT_EQ(x0[3], zq.pX[3]); // the top extreme
    EXPECT_EQ(y0[3], zq.pY[3]);
}

TEST(StemDiagWidth, SharedEdgeOwnedAndUnowned)
{
    // One long slanted edge (points 0-1) faces two shorter parallel edges,
    // 2-3 and 5-6, each at width 89.44: both stems take the long
    // edge as their absolute edge.
    StemGlyph g = outline({{{13, 0, 0}, {13, 1000, 2000}, {13, 1100, 2000}, {13, 700, 1200}, {13, 800, 1100},
                            {13, 650, 1100}, {13, 100, 0}}});
    const double w0 = 200 / std::sqrt(5.0);
    {
        Recognised r(g);
        ASSERT_TRUE(r.ok);
        ASSERT_EQ(2, r.st.STNUM.NumOfStDia);
        const STEMDAT &d = r.st.STDAT;
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(0, d.ABSInd1[i]) << i;
            EXPECT_EQ(1, d.ABSInd2[i]) << i;
        }
        EXPECT_NEAR(w0, diagWidth(r.zq, r.st, 0), 0.01);
        EXPECT_NEAR(w0, diagWidth(r.zq, r.st, 1), 0.01);
        XYTYPE x0 = r.zq.ZQC.pX[0], y0 = r.zq.ZQC.pY[0];
        XEC_INT mode = 1, st = -1;
        XEC_REAL f = 120;
        ecdiag(&mode, &f, &r.zq, &r.st, &st);
        ASSERT_EQ(0, st);
        // The shared edge moved once, by the first stem's half difference
        // (its ends slide on the horizontal neighbours); the second stem
        // moved only its other edge, by the whole rest.
        const ZQCOORD &zq = r.zq.ZQC;
        double moved = std::fabs(((zq.pY[0] - y0) * 1 - (zq.pX[0] - x0) * 2) / std::sqrt(5.0));
        EXPECT_NEAR((120 - w0) / 2, moved, 0.01);
        EXPECT_EQ(y0, zq.pY[0]);
        EXPECT_NEAR(120, diagWidth(r.zq, r.st, 0), 0.01);
        EXPECT_NEAR(120, diagWidth(r.zq, r.st, 1), 0.01);
        EXPECT_EQ(zq.pX[0], zq.pX[7]); // the closing point follows the first
    }
    {
        // A crafted second stem whose absolute edge, the top 1-2, has both
        // ends on earlier edges but is no earlier stem's edge: it has no
        // owner and moves as an edge of its own, facing the bar 4-5 900 below
        // (an owned shared absolute edge would stay).
        Recognised r(g);
        ASSERT_TRUE(r.ok);
        ASSERT_EQ(2, r.st.STNUM.NumOfStDia);
        STEMDAT &d = r.st.STDAT;
        ASSERT_EQ(STEM_DIA, d.StemChar[1]);
        d.ABSInd1[1] = 1;
        d.ABSInd2[1] = 2;
        d.RELInd1[1] = 5;
        d.RELInd2[1] = 4;
        XEC_INT mode = 2, st = -1;
        XEC_REAL f = -20;
        ecdiag(&mode, &f, &r.zq, &r.st, &st);
        ASSERT_EQ(0, st);
        const ZQCOORD &zq = r.zq.ZQC;
        for (INDEX i : {1, 2}) EXPECT_NEAR(1990, zq.pY[i], 0.01) << i;
        for (INDEX i : {4, 5}) EXPECT_NEAR(1110, zq.pY[i], 0.01) << i;
        EXPECT_NEAR(880, diagWidth(r.zq, r.st, 1), 0.01);
        // The first stem's ends slid along its edges' lines.
        EXPECT_NEAR(w0 - 20, diagWidth(r.zq, r.st, 0), 0.01);
    }
}

TEST(StemDiagWidth, DejaVuSansV)
{
    std::string font = fontPath("DejaVuSans.ttf");
    std::string out;
    ASSERT_TRUE(cachedCommandOutput("gid_V_DejaVuSans",
                                    velmotest::fontToolsPython() + " -c \"from fontTools.ttLib import TTFont; f = TTFont('" + font +
                                        "'); print(f.getGlyphID(f.getBestCmap()[86]))\"",
                                    {font}, &out));
    uint32_t gid = (uint32_t)std::stoul(out);
    GlyfSource src(font);
    StemGlyph be, zq;
    ASSERT_TRUE(src.glyph(gid, &be));
    ASSERT_TRUE(stemClockwise(&be));
    ASSERT_TRUE(stemToZq(be, 1, &zq));
    Recognised r(zq, 2048);
    ASSERT_TRUE(r.ok);
    ASSERT_GE(r.st.STNUM.NumOfStDia, 2);
    XEC_INT mode = 1, st = -1;
    XEC_REAL f = 150;
    ecdiag(&mode, &f, &r.zq, &r.st, &st);
    ASSERT_EQ(0, st);
    for (int i = 0; i < r.st.STNUM.NumOfStDia; ++i) EXPECT_NEAR(150, diagWidth(r.zq, r.st, i), 0.5) << i;
}

TEST(StemGeneral, NotoSansCjkSample)
{
    // Every 50th glyph of the collection's first font through the display
    // entry, plain and with the general curve stems.
    std::string otf = cjkFont0Otf(tempDir());
    ASSERT_FALSE(otf.empty());
    CffSource src(otf);
    ASSERT_EQ(65535u, src.numGlyphs());
    for (int16_t code : {0, 1}) {
        uint32_t ran = 0;
        int gen = 0;
        generalOnFont(src, 50, code, &ran, &gen);
        EXPECT_GT(ran, 1200u) << code;
        if (code) {
            EXPECT_GT(gen, 100);
        }
    }
}

namespace {

// A clockwise slab whose left edge is one curve from (x0, 0) to
// (x0 - 50, 1000) and whose right edge, from (x1 - 50, 1000) down to (x1, 0),
// is the same curve when curvedRight (else a straight line), turned by theta
// about its middle. No inner curve point is an extreme.
std::vector<Pt> curvedSlab(float x0, float x1, bool curvedRight, double theta = 0)
{
    std::vector<Pt> p = {{13, x0, 0}, {14, x0 - 5, 250}, {14, x0 - 15, 500}, {14, x0 - 30, 750}, {13, x0 - 50, 1000}};
    std::vector<Pt> r = {{13, x1 - 50, 1000}, {14, x1 - 30, 750}, {14, x1 - 15, 500}, {14, x1 - 5, 250}, {13, x1, 0}};
    if (!curvedRight) r = {r.front(), r.back()};
    double cx = x1 - 25, cy = 500, c = std::cos(theta), s = std::sin(theta);
    for (Pt q : r) {
        double dx = q.x - cx, dy = q.y - cy;
        p.push_back({q.k, float(cx + c * dx - s * dy), float(cy + s * dx + c * dy)});
    }
    return p;
}

std::vector<Pt> reversed(std::vector<Pt> p)
{
    std::reverse(p.begin() + 1, p.end());
    return p;
}

// The curve that starts at point a.
INDEX curveAt(const Scanned &r, INDEX a)
{
    for (INDEX c = 0; c < r.cu.CPAR.NumOfCurves; ++c)
        if (r.cu.CIND.IndAnfCurv[c] == a) return c;
    return -1;
}

// Whether the curve pairs hold a pair of curves a and b (in either order).
bool curvesPaired(const Scanned &r, INDEX a, INDEX b)
{
    const CURIND &ci = r.cu.CIND;
    auto in = [&](INDEX i, INDEX c) { return i == ci.IndAnfCurv[c] || i == ci.IndEndCurv[c]; };
    for (INDEX s = 0; s < r.cu.CPAR.NumOfStems; ++s) {
        INDEX pa = ci.IndFirstCurveA[s], pr = ci.IndFirstCurveR[s];
        if ((in(pa, a) && in(pr, b)) || (in(pa, b) && in(pr, a))) return true;
    }
    return false;
}

// The curve pairs again after the path lengths of curves a and b are set.
void compareWithLengths(Scanned &r, INDEX a, XYTYPE la, INDEX b, XYTYPE lb)
{
    r.cu.CPAR.flen[a] = la;
    r.cu.CPAR.flen[b] = lb;
    for (INDEX c = 0; c < r.cu.CPAR.NumOfCurves; ++c) r.cu.CCHK.lNoCurve[c] = r.cu.CCHK.lCStemFound[c] = 0;
    ASSERT_EQ(0, CompareCurves(&r.zq, &r.uv, &r.cu));
}

} // namespace

TEST(StemGeneral, CurvePairLimits)
{
    // The two edges of the slab pair as they are.
    Scanned base(outline({curvedSlab(0, 1000, true)}));
    ASSERT_TRUE(base.ok);
    ASSERT_EQ(0, GetGenCurStem(&base.zq, &base.uv, &base.cu));
    INDEX a = curveAt(base, 0), b = curveAt(base, 5);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_TRUE(curvesPaired(base, a, b));

    // Path lengths: up to 8 times (2 times the length tolerance 4) pair.
    struct Ratio {
        double f;
        bool pairs;
    } ratios[] = {{1, true}, {8, true}, {8.01, false}, {1 / 8.0, true}, {1 / 8.01, false}};
    for (const Ratio &q : ratios) {
        Scanned r(outline({curvedSlab(0, 1000, true)}));
        ASSERT_EQ(0, GetGenCurStem(&r.zq, &r.uv, &r.cu));
        XYTYPE la = q.f >= 1 ? 1000 : 1000 / q.f;
        compareWithLengths(r, a, la, b, la * q.f);
        EXPECT_EQ(q.pairs, curvesPaired(r, a, b)) << q.f;
    }

    // Chord lines meeting at up to 0.6 radians pair.
    struct Angle {
        double theta;
        bool pairs;
    } angles[] = {{0.3, true}, {0.5999, true}, {0.61, false}, {-0.5999, true}, {-0.61, false}};
    for (const Angle &q : angles) {
        Scanned r(outline({curvedSlab(0, 1000, true, q.theta)}));
        ASSERT_EQ(0, GetGenCurStem(&r.zq, &r.uv, &r.cu));
        EXPECT_EQ(q.pairs, curvesPaired(r, curveAt(r, 0), curveAt(r, 5))) << q.theta;
    }

    // Refused when all four end distances exceed 0.66 times the summed
    // lengths: the nearest end lies m from the other chord's line.
    const ZQCOORD &z = base.zq.ZQC;
    auto side = [&](INDEX x, INDEX p, INDEX q) {
        double d = std::hypot(z.pX[q] - z.pX[p], z.pY[q] - z.pY[p]);
        return std::fabs(((z.pY[x] - z.pY[p]) * (z.pX[q] - z.pX[p]) - (z.pX[x] - z.pX[p]) * (z.pY[q] - z.pY[p])) / d);
    };
    INDEX a1 = 0, a2 = 4, b1 = 5, b2 = 9;
    double m = std::fmin(std::fmin(side(a1, b1, b2), side(a2, b1, b2)), std::fmin(side(b1, a1, a2), side(b2, a1, a2)));
    ASSERT_GT(m, 900);
    for (double f : {0.99, 1.01}) {
        Scanned r(outline({curvedSlab(0, 1000, true)}));
        ASSERT_EQ(0, GetGenCurStem(&r.zq, &r.uv, &r.cu));
        double l = f * m / (2 * 0.66);
        compareWithLengths(r, a, l, b, l);
        EXPECT_EQ(f > 1, curvesPaired(r, a, b)) << f;
    }
}

TEST(StemGeneral, CurvePairsAcrossContours)
{
    // A second slab inside the first (straight right edge); its left curve
    // faces the first slab's left curve across a 300-unit gap. Two outer
    // contours never pair; an outer and an inner contour pair only when
    // their curves run the same way.
    struct Case {
        bool reverse;
        int16_t nest;
        bool pairs;
    } cases[] = {{false, 0, false}, {true, 0, false}, {false, 1, true}, {true, 1, false}};
    for (const Case &c : cases) {
        std::vector<Pt> in = curvedSlab(300, 700, false);
        if (c.reverse) in = reversed(in);
        StemGlyph g = outline({curvedSlab(0, 1000, true), in});
        g.nest[1] = c.nest;
        Scanned r(g);
        ASSERT_TRUE(r.ok);
        ASSERT_EQ(0, GetGenCurStem(&r.zq, &r.uv, &r.cu));
        INDEX s2 = r.zq.CTDR.pContEnd[0] + 1;
        INDEX a = curveAt(r, 0), b = curveAt(r, c.reverse ? s2 + 3 : s2);
        ASSERT_GE(a, 0);
        ASSERT_GE(b, 0) << c.reverse;
        EXPECT_EQ(c.pairs, curvesPaired(r, a, b)) << c.reverse << " " << c.nest;
    }
}

} // namespace test_stemcurves
} // namespace
