#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "paraguide.h"
#include "zynguidelines.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_zynguidelines {

namespace {

struct Set {
    ZynGuidelines g;
    Set() { zynguidelines_init(&g); }
    ~Set() { zynguidelines_exit(&g); }
};

// y = 100 t^2, x = 200 t - 100 t^2: from (0, 0) leaving along +x to
// (100, 100) arriving along +y; control point (100, 0).
const ParaLine kPara = {0, 0, 0, 1, 100, 100, 1, 0};

CharLine paraLine(const ParaLine &p)
{
    CharLine l;
    charlineinit(&l);
    l.type = UCGL_PARA;
    l.line.para = p;
    return l;
}

} // namespace

TEST(Guidelines, DefaultsAndLifeCycle)
{
    Set s;
    EXPECT_EQ(s.g.hlines.horlines[7], INT_MAX);
    EXPECT_EQ(s.g.vlines.lines[0], INT_MAX);
    EXPECT_EQ(s.g.vlines.DispLsb, 1);
    EXPECT_EQ(s.g.vlines.FrameSize, 90);
    EXPECT_EQ(s.g.griddata.grid_method, 2);
    EXPECT_EQ(s.g.griddata.x_num, 10);
    EXPECT_EQ(s.g.griddata.origin_x, 1);
    EXPECT_EQ(numofcharguidelines(&s.g), 0u);
    EXPECT_EQ(numofcharguidelines(nullptr), 0u);
    EXPECT_EQ(zynguidelines_addCharLine(nullptr, nullptr), STE_NO_PSTRUCT_ERR);

    EXPECT_EQ(zynguidelines_addHCharLine(&s.g, 100), 0);
    EXPECT_EQ(zynguidelines_addHCharLine(&s.g, 100), 0);
    EXPECT_EQ(numofcharguidelines(&s.g), 1u);
    zynguidelines_addVCharLine(&s.g, 50);
    zynguidelines_addDCharLine(&s.g, 0, 0, 10, 10);
    zynguidelines_addPCharLine(&s.g, 0, 0, 0, 1, 100, 100, 1, 0);
    ASSERT_EQ(numofcharguidelines(&s.g), 4u);
    EXPECT_NEAR(s.g.clines.entries[2].line.diag.w, M_PI / 4, 1e-12);
    EXPECT_EQ(s.g.clines.entries[3].line.para.c0, 1.0f);

    Set t;
    EXPECT_EQ(zynguidelines_copyCharLines(&t.g, &s.g), 0);
    ASSERT_EQ(numofcharguidelines(&t.g), 4u);
    EXPECT_NE(t.g.clines.entries, s.g.clines.entries);
    ZynGuidelines *c = CopyGuidelines(&s.g);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->clines.count, 4u);
    FreeGuidelines(c);

    testing::internal::CaptureStdout();
    zynguidelines_dumpCharLines(&s.g);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Number of character guidelines = 4:"), std::string::npos);
    EXPECT_NE(out.find("Horizontal Guideline at y=100.000000\n"), std::string::npos);
    EXPECT_NE(out.find("Diagonal Guideline tru x 0.000000 y 0.000000 angle 45.000"), std::string::npos);
    EXPECT_NE(out.find("Parabolic Guideline tru x 0.000000 y 0.000000 and x 100.000000 y 100.000000\n"),
              std::string::npos);

    EXPECT_EQ(zynguidelines_removeCharLineByIndex(&s.g, -1), 0);
    EXPECT_EQ(numofcharguidelines(&s.g), 4u);
    EXPECT_EQ(zynguidelines_removeCharLineByIndex(&s.g, 9), 0);
    EXPECT_EQ(numofcharguidelines(&s.g), 4u);
    zynguidelines_removeCharLine(&s.g, 51, 300); // the vertical line is nearest
    ASSERT_EQ(numofcharguidelines(&s.g), 3u);
    EXPECT_EQ(s.g.clines.entries[1].type, UCGL_DIAG);
    zynguidelines_clearCharLines(&s.g);
    EXPECT_EQ(s.g.clines.entries, nullptr);

    ZynGlAdjustParam par;
    zyngladjustparam_init(&par);
    EXPECT_EQ(par.flags, 3);
    EXPECT_EQ(par.x_mouse_click, -100000.0f);
    EXPECT_EQ(par.y_mouse_click, -100000.0f);
}

TEST(Guidelines, OrderOfLines)
{
    CharLine a, b;
    charlineinit(&a);
    charlineinit(&b);
    EXPECT_EQ(CharLine_comp(&a, &b), 0);
    b.type = UCGL_VERT;
    EXPECT_GT(CharLine_comp(&a, &b), 0); // kind 0 sorts last
    a.type = UCGL_HORI;
    a.line.hori = 500;
    EXPECT_LT(CharLine_comp(&a, &b), 0);
    b.type = UCGL_HORI;
    b.line.hori = 7;
    EXPECT_GT(CharLine_comp(&a, &b), 0);
}

TEST(Guidelines, DiagonalAt45Degrees)
{
    CharLine l;
    charlineinit(&l);
    l.type = UCGL_DIAG;
    l.line.diag.w = M_PI / 4;
    float x, y;
    EXPECT_NEAR(CharLineDistance(&l, 10, 0, 1, &x, &y), 10, 1e-3);
    EXPECT_NEAR(x, 0, 1e-3);
    EXPECT_NEAR(y, 0, 1e-3);
    EXPECT_NEAR(CharLineDistance(&l, 10, 0, 2, &x, &y), 10, 1e-3);
    EXPECT_NEAR(x, 10, 1e-3);
    EXPECT_NEAR(y, 10, 1e-3);
    EXPECT_NEAR(CharLineDistance(&l, 10, 0, 3, &x, &y), 7.0710678, 1e-3);
    EXPECT_NEAR(x, 5, 1e-3);
    EXPECT_NEAR(y, 5, 1e-3);

    // a line with a sine of at most 0.001 cannot be reached horizontally
    l.line.diag.w = 0.0009;
    EXPECT_EQ(CharLineDistance(&l, 10, 5, 1, &x, &y), -1);
    EXPECT_EQ(x, 0);
    EXPECT_GT(CharLineDistance(&l, 10, 5, 2, &x, &y), 0);

    CharLine h;
    charlineinit(&h);
    h.type = UCGL_HORI;
    h.line.hori = 20;
    EXPECT_EQ(CharLineDistance(&h, 3, 5, 1, &x, &y), -1);
    EXPECT_EQ(CharLineDistance(&h, 3, 5, 2, &x, &y), 15);
    EXPECT_EQ(CharLineDistance(&h, 3, 5, 0, &x, &y), -1);
}

TEST(Guidelines, SnappingByDirection)
{
    Set s;
    zynguidelines_addHCharLine(&s.g, 10);
    zynguidelines_addVCharLine(&s.g, 100);
    ZynGlAdjustParam par;
    zyngladjustparam_init(&par);

    par.flags = ZYNGL_ADJUST_HORIZONTAL; // never onto the horizontal line
    float x = 0, y = 11;
    zynguidelines_adjust(&x, &y, &s.g, &par, nullptr);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 11);
    par.flags = ZYNGL_ADJUST_VERTICAL; // never onto the vertical line
    x = 99, y = 500;
    zynguidelines_adjust(&x, &y, &s.g, &par, nullptr);
    EXPECT_EQ(x, 99);
    EXPECT_EQ(y, 10);
    par.flags = ZYNGL_ADJUST_ORTHOGONAL;
    x = 99, y = 500;
    zynguidelines_adjust(&x, &y, &s.g, &par, nullptr);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 500);

    // font-wide horizontal lines take part on request
    s.g.hlines.horlines[0] = 600;
    par.include_hor_font_guidelines = 1;
    float gx, gy, d;
    EXPECT_EQ(zynguidelines_nearestCharLineOfType(&s.g, &par, 0, 590, 15, &gx, &gy, &d), 2);
    EXPECT_EQ(gy, 600);
    EXPECT_EQ(d, 10);
    EXPECT_EQ(numofcharguidelines(&s.g), 2u); // on a copy
    par.include_hor_font_guidelines = 0;
    EXPECT_EQ(zynguidelines_nearestCharLineOfType(&s.g, &par, 0, 590, UCGL_DIAG, &gx, &gy, &d), -1);
    EXPECT_EQ(d, -1);

    // onto the nearest intersection
    par.flags = ZYNGL_ADJUST_INTERSECTION;
    ZynGlSupInfo *sup = zynguidelines_calcSupInfo(&s.g, &par);
    ASSERT_NE(sup, nullptr);
    ASSERT_EQ(sup->num_gl_intersections, 1);
    EXPECT_EQ(sup->max_gl_intersections, 500);
    x = 90, y = 20;
    zynguidelines_adjust(&x, &y, &s.g, &par, sup);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 10);
    zynguidelines_freeSupInfo(&sup);
    EXPECT_EQ(sup, nullptr);
    zynguidelines_freeSupInfo(&sup);
    par.flags = 3;
    EXPECT_EQ(zynguidelines_calcSupInfo(&s.g, &par), nullptr);
}

TEST(Guidelines, NearestLineCopyAndTwoPoints)
{
    Set s;
    float d;
    EXPECT_EQ(zynguidelines_nearestCharLine(&s.g, 0, 0, &d), 0);
    EXPECT_EQ(d, -1);
    zynguidelines_addHCharLine(&s.g, 10);
    zynguidelines_addHCharLine(&s.g, 30); // equally far from 20: the first wins
    EXPECT_EQ(zynguidelines_nearestCharLine(&s.g, 0, 20, &d), 0);
    EXPECT_EQ(d, 10);

    EXPECT_EQ(copy_single_guideline(&s.g, 5, 10, 5, 50), -1); // old point exactly on the line
    EXPECT_EQ(numofcharguidelines(&s.g), 2u);
    EXPECT_EQ(copy_single_guideline(&s.g, 5, 12, 5, 50), 2);
    EXPECT_EQ(s.g.clines.entries[2].line.hori, 50);
    EXPECT_EQ(copy_single_guideline(&s.g, 5, 12, 5, 50), 2); // already there

    float x1, y1, x2, y2;
    EXPECT_EQ(two_points_on_nearest_guideline(&s.g, 0, 29, &x1, &y1, &x2, &y2), 1);
    EXPECT_EQ(x1, -20000);
    EXPECT_EQ(y2, 30);
    EXPECT_EQ(two_points_on_nearest_guideline(&s.g, 0, 30, &x1, &y1, &x2, &y2), -1);
    EXPECT_EQ(x1, 0);

    Set t;
    zynguidelines_addDCharLine(&t.g, 0, 0, 10, 10);
    EXPECT_EQ(copy_single_guideline(&t.g, 10, 0, 0, 100), 1);
    const DiagLine &dl = t.g.clines.entries[1].line.diag;
    EXPECT_NEAR(dl.w, M_PI / 4, 1e-6);
    EXPECT_NEAR(dl.x, -20000 * M_SQRT1_2, 0.01);
    EXPECT_NEAR(dl.y, 100 - 20000 * M_SQRT1_2, 0.01);
    EXPECT_EQ(two_points_on_nearest_guideline(&t.g, 10, 0, &x1, &y1, &x2, &y2), 0);
    EXPECT_NEAR(x2, 20000 * M_SQRT1_2, 0.01);
}

TEST(Guidelines, Intersections)
{
    Set s;
    zynguidelines_addHCharLine(&s.g, 10);
    zynguidelines_addVCharLine(&s.g, 20);
    float xi[8], yi[8];
    int32_t n = 0;
    EXPECT_EQ(guidelineintersections(&s.g, xi, yi, 8, &n), 0);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(xi[0], 20);
    EXPECT_EQ(yi[0], 10);

    // capacity 1 with two horizontal and one vertical line
    zynguidelines_addHCharLine(&s.g, 40);
    n = 0;
    EXPECT_EQ(guidelineintersections(&s.g, xi, yi, 1, &n), 1);
    EXPECT_EQ(n, 1);

    Set p;
    zynguidelines_addDCharLine(&p.g, 0, 0, 10, 10);
    zynguidelines_addDCharLine(&p.g, 0, 5, 10, 15); // parallel
    n = 0;
    EXPECT_EQ(guidelineintersections(&p.g, xi, yi, 8, &n), 0);
    EXPECT_EQ(n, 0);
    zynguidelines_addHCharLine(&p.g, 50);
    zynguidelines_addDCharLine(&p.g, 0, 100, 100, 0);
    n = 0;
    EXPECT_EQ(guidelineintersections(&p.g, xi, yi, 8, &n), 0);
    // horizontal with the three diagonals, then the crossing diagonals
    ASSERT_EQ(n, 5);
    EXPECT_NEAR(xi[0], 50, 0.01);
    EXPECT_NEAR(xi[1], 45, 0.01);
    EXPECT_NEAR(xi[2], 50, 0.01);
    EXPECT_NEAR(xi[3], 50, 0.01);
    EXPECT_NEAR(yi[3], 50, 0.01);

    // a parabolic line with a horizontal one: y = 30 at t = +-0.5477 (away from the samples)
    Set q;
    CharLine pl = paraLine(kPara);
    zynguidelines_addCharLine(&q.g, &pl);
    zynguidelines_addHCharLine(&q.g, 30);
    n = 0;
    EXPECT_EQ(guidelineintersections(&q.g, xi, yi, 8, &n), 0);
    ASSERT_EQ(n, 2);
    EXPECT_NEAR(std::min(xi[0], xi[1]), -30 - 200 * std::sqrt(0.3), 0.5);
    EXPECT_NEAR(std::max(xi[0], xi[1]), -30 + 200 * std::sqrt(0.3), 0.5);
    EXPECT_NEAR(yi[0], 30, 1e-3);
    // a crossing at a sample point of the curve is not reported
    Set r;
    zynguidelines_addCharLine(&r.g, &pl);
    zynguidelines_addHCharLine(&r.g, 25);
    n = 0;
    EXPECT_EQ(guidelineintersections(&r.g, xi, yi, 8, &n), 0);
    EXPECT_EQ(n, 0);
}

TEST(Guidelines, ParabolicDistances)
{
    CharLine l = paraLine(kPara);
    float x, y;
    // the continuation at t = -2 passes (-800, 400)
    float d = CharLineDistance(&l, -700, 400, 1, &x, &y);
    EXPECT_NEAR(d, 100, 1.0);
    EXPECT_NEAR(x, -800, 1.0);
    EXPECT_EQ(y, 400);
    d = CharLineDistance(&l, 75, 0, 2, &x, &y); // y = 25 at x = 75
    EXPECT_NEAR(d, 25, 0.5);
    EXPECT_EQ(x, 75);
    d = CharLineDistance(&l, 75, 25, 3, &x, &y); // on the curve
    EXPECT_NEAR(d, 0, 0.2);
    EXPECT_NEAR(x, 75, 0.5);
    EXPECT_NEAR(y, 25, 0.5);

    ParaLine flat = {0, 0, 0, 1, 100, 0, 0, 1}; // parallel tangents: no curve
    CharLine f = paraLine(flat);
    EXPECT_EQ(CharLineDistance(&f, 5, 5, 3, &x, &y), -1);
    EXPECT_EQ(CharLineDistance(&f, 5, 5, 1, &x, &y), -1);
    EXPECT_EQ(paradist(&flat, 5, 5, &x, &y), -1);
}

TEST(ParabolicGuideLines, Kernels)
{
    float x, y;
    parapoint(1, 2, 9, 7, 4, -3, 0, &x, &y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    parapoint(1, 2, 9, 7, 4, -3, 1, &x, &y);
    EXPECT_EQ(x, 9);
    EXPECT_EQ(y, 7);
    float xc = 7, yc = 7;
    EXPECT_EQ(conpoic(0, 0, 1, 0, 5, 5, -1, 0, &xc, &yc), 1);
    EXPECT_EQ(xc, 7);
    EXPECT_EQ(conpoic(0, 0, 1, 0, 100, 100, 0, 1, &xc, &yc), 0);
    EXPECT_NEAR(xc, 100, 1e-4);
    EXPECT_NEAR(yc, 0, 1e-4);

    float px = 0, py = 0, xn = 3, yn = 4, dm = 0;
    EXPECT_EQ(soparac(3, 0, 0, 0, 1, 100, 100, 1, 0, &px, &py, &xn, &yn, &dm), 1);
    EXPECT_EQ(xn, 3);
    EXPECT_EQ(yn, 4);
    EXPECT_EQ(dm, 1.0e20f);
    EXPECT_EQ(soparac(1, 0, 0, 0, 1, 100, 0, 0, 1, &px, &py, &xn, &yn, &dm), 1); // no curve
    py = 5000; // above everything the curve reaches from t = -3 to 4? y = 100 t^2 <= 1600
    EXPECT_EQ(soparac(1, 0, 0, 0, 1, 100, 100, 1, 0, &px, &py, &xn, &yn, &dm), 1);

    float xs[4], ys[4];
    int32_t n = -1;
    EXPECT_EQ(gpsnitc(50, -10, 50, 200, 0, 0, 0, 1, 100, 100, 1, 0, xs, ys, 4, &n), 0);
    ASSERT_EQ(n, 1);
    EXPECT_NEAR(ys[0], 100 * (1 - M_SQRT1_2) * (1 - M_SQRT1_2), 0.5);
    EXPECT_EQ(gpsnitc(50, -10, 50, 200, 0, 0, 0, 1, 100, 0, 0, 1, xs, ys, 4, &n), 1);
    EXPECT_EQ(n, 0);

    // degenerate second line: nothing; degenerate first line: 1
    EXPECT_EQ(ppsnitc(0, 0, 0, 1, 100, 100, 1, 0, 0, 0, 0, 1, 100, 0, 0, 1, xs, ys, 4, &n), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(ppsnitc(0, 0, 0, 1, 100, 0, 0, 1, 0, 0, 0, 1, 100, 100, 1, 0, xs, ys, 4, &n), 1);
    // a shifted mirror image crosses it twice, away from the sample points
    EXPECT_EQ(ppsnitc(0, 0, 0, 1, 100, 100, 1, 0, 10, 0, 1, 0, 110, 100, 0, 1, xs, ys, 4, &n), 0);
    ASSERT_EQ(n, 2);
    EXPECT_NEAR(xs[0], 10, 0.5);
    EXPECT_NEAR(ys[1], 99.7, 0.5);
    for (int32_t i = 0; i < n; ++i) {
        float d = paradist(&kPara, xs[i], ys[i], &x, &y);
        EXPECT_LT(d, 1.0) << i;
    }

    float ax[3] = {5, 1, 1}, ay[3] = {5, 0, 0}, ab;
    float qx = 0, qy = 0;
    int32_t cnt = 0;
    EXPECT_EQ(punextc(&qx, &qy, ax, ay, &cnt, &ab), -1);
    EXPECT_EQ(ab, -1);
    cnt = 3;
    EXPECT_EQ(punextc(&qx, &qy, ax, ay, &cnt, &ab), 1);
    EXPECT_EQ(ab, 1);
    int32_t idx = 7;
    cnt = 0;
    punext_(&qx, &qy, ax, ay, &cnt, &idx, &ab);
    EXPECT_EQ(idx, 0);
    EXPECT_EQ(ab, -1);
}

// The curve of x = 200 t - 100 t^2, y = 100 t^2 is sampled from t = -3 to
// 4.05 (141 pieces): moves meet its continuation at both ends; crossings
// within 0.1 of a sample point or of a segment end are not reported.
TEST(ParabolicGuideLines, SampledRangeAndStrictCrossings)
{
    float px = -812, py = 3000, xn = 0, yn = 0, dm = 0;
    // x = -812 at t = 1 +- 3.0199: the nearer crossing from above lies on the
    // last piece (t 4.0 to 4.05), y = 1616
    ASSERT_EQ(soparac(2, 0, 0, 0, 1, 100, 100, 1, 0, &px, &py, &xn, &yn, &dm), 0);
    EXPECT_EQ(xn, -812.f);
    EXPECT_NEAR(yn, 1616.0, 1.0);
    EXPECT_NEAR(dm, 3000 - 1616.0, 1.0);
    py = -3000;  // from below: the one at t = -2.02, y = 408
    ASSERT_EQ(soparac(2, 0, 0, 0, 1, 100, 100, 1, 0, &px, &py, &xn, &yn, &dm), 0);
    EXPECT_NEAR(yn, 408.0, 1.0);
    px = -1600;  // x = -1600 needs t = -3.12 or 5.12: beyond the samples
    py = 3000;
    EXPECT_EQ(soparac(2, 0, 0, 0, 1, 100, 100, 1, 0, &px, &py, &xn, &yn, &dm), 1);

    float xs[4], ys[4];
    int32_t n = -1;
    // x = 75 at t = 0.5, a sample point (y = 25): no crossing strictly inside
    EXPECT_EQ(gpsnitc(75, -10, 75, 200, 0, 0, 0, 1, 100, 100, 1, 0, xs, ys, 4, &n), 0);
    EXPECT_EQ(n, 0);
    // x = 76 lies between samples: one crossing
    EXPECT_EQ(gpsnitc(76, -10, 76, 200, 0, 0, 0, 1, 100, 100, 1, 0, xs, ys, 4, &n), 0);
    ASSERT_EQ(n, 1);
    EXPECT_NEAR(ys[0], 100 * 0.51f * 0.51f, 0.1);
    // a segment ending 0.05 beyond the curve: none; 1 beyond: one
    const float yc = 100 * 0.51f * 0.51f;
    EXPECT_EQ(gpsnitc(76, -10, 76, yc + 0.05f, 0, 0, 0, 1, 100, 100, 1, 0, xs, ys, 4, &n), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(gpsnitc(76, -10, 76, yc + 1, 0, 0, 0, 1, 100, 100, 1, 0, xs, ys, 4, &n), 0);
    EXPECT_EQ(n, 1);
    // room for one crossing: a horizontal segment through both branches
    // (y = 25 at t = 0.5 and t = -0.5) keeps the first
    EXPECT_EQ(gpsnitc(-300, 20, 300, 20, 0, 0, 0, 1, 100, 100, 1, 0, xs, ys, 1, &n), 0);
    EXPECT_EQ(n, 1);
}

} // namespace test_zynguidelines
} // namespace
