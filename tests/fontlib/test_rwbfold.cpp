// Mirror and fold of the selected points, guideline adjustment and the ZQ
// point markers; the fold of FreeSerif "O" renders as its own mirror image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foldparaminit.h"
#include "kont.h"
#include "outlinefonts.h"
#include "rwbops.h"
#include "rwbraster.h"
#include "rwbcheck.h"
#include "rwbtest.h"
#include "testfonts.h"
#include "zqkern.h"
#include "zynguidelines.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_rwbfold {

using rwbtest::Buf;
using rwbtest::load;
using rwbtest::Pt;
using rwbtest::square;
using rwbtest::expectPoints;

namespace {

FoldParam mode(int32_t m)
{
    FoldParam p;
    p.mode = m;
    return p;
}

// A ZQ circle of 12 curve points.
void circle(rwb_data *b, float xc, float yc, float r)
{
    rwb_set_kxytype(b, RWBS_KXY_ZQ);
    rwb_copy_kh(b, 15000);
    ConstructParam p;
    ConstructParamInit(&p);
    p.shape = ConstructShapeCircle;
    p.xstart = xc, p.ystart = yc, p.xend = xc + r, p.yend = yc;
    ASSERT_EQ(rwb_construct(b, &p), 0);
}

struct Marker {
    int32_t icnt, ipnt;
    int16_t k;
    float cb, sb, c1, s1, v;
};

int collect(void *cntx, int32_t icnt, int32_t ipnt, int16_t k, float, float, float cb, float sb, float c1, float s1,
            float v)
{
    static_cast<std::vector<Marker> *>(cntx)->push_back({icnt, ipnt, k, cb, sb, c1, s1, v});
    return 0;
}

} // namespace

TEST(RwbFold, MirrorAboutTheSelectionsCentre)
{
    const auto pts = std::vector<Pt>{{100, 0, 12}, {120, 50, 13}, {300, 80, 13}, {100, 0, 13}} + square(500, 0, 10);
    struct Case {
        int32_t mode;
        float x1, y1;
    } cases[] = {{FoldModeMirrorLeftRight, 280, 50}, {FoldModeMirrorTopBottom, 120, 30},
                 {FoldModeMirrorTopLeftBottomRight, 280, 30}};
    for (const Case &c : cases) {
        Buf b;
        load(b.p, RWBS_KXY_ZQ, 1000, pts);
        rwbtest::selectPoints(b.p, 0, 3);
        const FoldParam p = mode(c.mode);
        ASSERT_EQ(rwb_mirror_or_fold(b.p, &p), 0);
        EXPECT_EQ(b.p->x[1], c.x1) << c.mode;
        EXPECT_EQ(b.p->y[1], c.y1) << c.mode;
        for (int32_t i = 4; i < 9; ++i)
            EXPECT_EQ(b.p->x[i], pts[i].x) << i;
    }
    Buf b;
    load(b.p, RWBS_KXY_ZQ, 1000, pts);
    rwbtest::selectPoints(b.p, 0);
    const FoldParam none = mode(FoldModeNone);
    EXPECT_EQ(rwb_mirror(b.p, &none), RWBS_INVAL_ARG);
    EXPECT_EQ(rwb_mirror_or_fold(b.p, nullptr), 0);
    expectPoints(b.p, pts);
    // Without a selection nothing happens.
    rwb_sel(b.p, 4);
    const FoldParam lr = mode(FoldModeMirrorLeftRight);
    EXPECT_EQ(rwb_mirror(b.p, &lr), 0);
    expectPoints(b.p, pts);
}

TEST(RwbFold, FoldOfACircleAndTheRefusals)
{
    kont_reset();
    Buf b;
    circle(b.p, 500, 500, 200);
    rwbtest::selectPoints(b.p, 0);
    const FoldParam p = mode(FoldModeFoldBottomToTop);
    ASSERT_EQ(rwb_fold(b.p, &p), 0);
    ASSERT_GT(b.p->zqtot, 4);
    EXPECT_NEAR(rwb_ymin(b.p), 300, 1);
    EXPECT_NEAR(rwb_ymax(b.p), 700, 1);
    // Symmetric about y = 500: every point has its mirror image.
    for (int32_t i = 0; i < b.p->zqtot; ++i) {
        float best = 1e9f;
        for (int32_t j = 0; j < b.p->zqtot; ++j)
            best = std::min(best, std::hypot(b.p->x[j] - b.p->x[i], b.p->y[j] - (1000 - b.p->y[i])));
        EXPECT_LT(best, 1.f) << i;
    }
    EXPECT_EQ(rwb_number_of_contours(b.p), 1);

    // BE outlines are not folded.
    Buf be;
    load(be.p, RWBS_KXY_BE, 1000, square(0, 0, 100));
    rwbtest::selectPoints(be.p, 0);
    EXPECT_EQ(rwb_fold(be.p, &p), 0);
    expectPoints(be.p, square(0, 0, 100));

    // More points than the boolean engine takes: 1, the outline unchanged.
    Buf big;
    std::vector<Pt> many;
    for (int32_t c = 0; c < 2100; ++c)
        many = many + square(20.f * c, 0, 10);
    load(big.p, RWBS_KXY_ZQ, 15000, many);
    rwbtest::selectPoints(big.p, 0);
    EXPECT_EQ(rwb_fold(big.p, &p), 1);
    expectPoints(big.p, many);
}

TEST(RwbFold, GuidelineAdjustment)
{
    ZynGuidelines gl;
    zynguidelines_init(&gl);
    ASSERT_EQ(zynguidelines_addHCharLine(&gl, 105), 0);
    ZynGlAdjustParam par;
    zyngladjustparam_init(&par);
    const auto pts = square(0, 0, 100);
    {
        // One by one: the selected points at y = 100 snap onto y = 105.
        Buf b;
        load(b.p, RWBS_KXY_ZQ, 1000, pts);
        rwb_set_seltype(b.p, RWBS_SEL_PNT);
        rwbtest::selectPoints(b.p, 2, 3);
        par.flags = 2;
        ASSERT_EQ(rwb_adjust_to_guidelines(b.p, &gl, &par), 0);
        EXPECT_FLOAT_EQ(b.p->y[2], 105);
        EXPECT_FLOAT_EQ(b.p->y[3], 105);
        EXPECT_FLOAT_EQ(b.p->x[2], 100);
        EXPECT_FLOAT_EQ(b.p->y[1], 0);
    }
    {
        // As a whole without a click: nothing moves; with a click near point
        // 2 the selection moves by its snap.
        Buf b;
        load(b.p, RWBS_KXY_ZQ, 1000, pts);
        rwbtest::selectPoints(b.p, 1, 2);
        par.selection_mode = 2;
        ASSERT_EQ(rwb_adjust_to_guidelines(b.p, &gl, &par), 0);
        expectPoints(b.p, pts);
        par.x_mouse_click = 98, par.y_mouse_click = 97;
        ASSERT_EQ(rwb_adjust_to_guidelines(b.p, &gl, &par), 0);
        EXPECT_FLOAT_EQ(b.p->y[1], 5);
        EXPECT_FLOAT_EQ(b.p->y[2], 105);
        EXPECT_FLOAT_EQ(b.p->y[3], 100);
    }
    zynguidelines_exit(&gl);
}

// Flag 4: each selected point snaps onto the crossing of two guidelines
// nearest to it (a horizontal at y 105, a vertical at x 210 and the diagonal
// y = x cross at (105, 105), (210, 105) and (210, 210)); as a whole, the
// selection moves by the snap of the point nearest the click.
TEST(RwbFold, GuidelineCrossingSnap)
{
    ZynGuidelines gl;
    zynguidelines_init(&gl);
    ASSERT_EQ(zynguidelines_addHCharLine(&gl, 105), 0);
    ASSERT_EQ(zynguidelines_addVCharLine(&gl, 210), 0);
    ASSERT_EQ(zynguidelines_addDCharLine(&gl, 0, 0, 300, 300), 0);
    ZynGlAdjustParam par;
    zyngladjustparam_init(&par);
    par.flags = 4;
    const std::vector<Pt> pts = {{200, 100, 12}, {100, 110, 13}, {205, 215, 13}, {0, 300, 13}, {200, 100, 13}};
    {
        Buf b;
        load(b.p, RWBS_KXY_ZQ, 1000, pts);
        rwb_set_seltype(b.p, RWBS_SEL_PNT);
        rwbtest::selectPoints(b.p, 0, 2);
        ASSERT_EQ(rwb_adjust_to_guidelines(b.p, &gl, &par), 0);
        const float want[3][2] = {{210, 105}, {105, 105}, {210, 210}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(b.p->x[i], want[i][0], 1e-3) << i;
            EXPECT_NEAR(b.p->y[i], want[i][1], 1e-3) << i;
        }
        // The unselected point stays.
        EXPECT_EQ(b.p->x[3], 0);
        EXPECT_EQ(b.p->y[3], 300);
    }
    {
        Buf b;
        load(b.p, RWBS_KXY_ZQ, 1000, pts);
        rwb_set_seltype(b.p, RWBS_SEL_PNT);
        rwbtest::selectPoints(b.p, 0, 1);
        par.selection_mode = 2;
        par.x_mouse_click = 98, par.y_mouse_click = 112;
        ASSERT_EQ(rwb_adjust_to_guidelines(b.p, &gl, &par), 0);
        // Point 1 is nearest the click: both move by (5, -5).
        EXPECT_NEAR(b.p->x[0], 205, 1e-3);
        EXPECT_NEAR(b.p->y[0], 95, 1e-3);
        EXPECT_NEAR(b.p->x[1], 105, 1e-3);
        EXPECT_NEAR(b.p->y[1], 105, 1e-3);
        EXPECT_EQ(b.p->x[2], 205);
    }
    zynguidelines_exit(&gl);
}

TEST(RwbFold, ZqMarkers)
{
    // A closed square: the closing point's v is the opposite of the others'.
    Buf b;
    load(b.p, RWBS_KXY_ZQ, 1000, square(0, 0, 100) + std::vector<Pt>{{500, 500, 12}});
    std::vector<Marker> m;
    ASSERT_EQ(rwb_zqmarker(b.p, &m, collect), 0);
    ASSERT_EQ(m.size(), 6u);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(m[i].v, 1.f) << i;
    EXPECT_EQ(m[4].v, -1.f);
    // The corner at (100, 0): the bisector of (1, 0) and (0, 1).
    EXPECT_NEAR(m[1].cb, std::sqrt(0.5f), 1e-6);
    EXPECT_NEAR(m[1].sb, std::sqrt(0.5f), 1e-6);
    EXPECT_EQ(m[1].c1, 0.f);
    EXPECT_EQ(m[1].s1, 1.f);
    // A lone point.
    EXPECT_EQ(m[5].icnt, 1);
    EXPECT_EQ(m[5].cb, 1.f);
    EXPECT_EQ(m[5].s1, 0.f);
    EXPECT_EQ(rwb_zqmarker(nullptr, &m, collect), RWBS_NO_MEMORY);

    // Curve points: an exactly horizontal tangent is the marker direction,
    // an oblique one gives the chords' bisector.
    const int16_t k[4] = {12, 14, 14, 13};
    const float x[4] = {0, 100, 200, 300}, y[4] = {0, 100, 100, 0};
    const float c[4] = {1, 1, 0.6f, 1}, s[4] = {0, 0, 0.8f, 0};
    m.clear();
    cntx_mkk(&m, 0, 0, 3, 0, 3, 1, 0, k, x, y, c, s, collect);
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[1].cb, 1.f);
    EXPECT_EQ(m[1].sb, 0.f);
    EXPECT_EQ(m[1].c1, 1.f);
    EXPECT_NEAR(m[2].cb, (1 + std::sqrt(0.5f)) / std::hypot(1 + std::sqrt(0.5f), std::sqrt(0.5f)), 1e-5);
    EXPECT_LT(m[2].sb, 0.f);
    EXPECT_NEAR(m[2].c1, std::sqrt(0.5f), 1e-6);
    // An open contour: no incoming direction at its start.
    EXPECT_NEAR(m[0].cb, std::sqrt(0.5f), 1e-6);
    float v = 3;
    check_cs(&v);
    EXPECT_EQ(v, 1.f);
    v = -2;
    check_cs(&v);
    EXPECT_EQ(v, -1.f);
}

TEST(RwbFold, FreeSerifOFoldedLeftToRightIsItsOwnMirrorImage)
{
    kont_reset();
    const auto names = velmotest::glyphNames(velmotest::fontPath("FreeSerif.otf"));
    const auto glyphs = velmotest::freeSerifGlyphs();
    const auto at = std::find(names.begin(), names.end(), "O");
    ASSERT_NE(at, names.end());
    const size_t gid = size_t(at - names.begin());
    ASSERT_LT(gid, glyphs.size());
    const auto &g = glyphs[gid];
    Buf b;
    rwb_set_kxytype(b.p, RWBS_KXY_BE);
    rwb_copy_kh(b.p, 1000);
    ASSERT_EQ(rwb_copy_kxy(b.p, (int32_t)g.k.size(), g.k.data(), g.x.data(), g.y.data()), 0);
    ASSERT_EQ(rwb_convert(b.p, 15000, RWBS_KXY_ZQ), 0);
    rwbtest::selectPoints(b.p, 0);
    const FoldParam p = mode(FoldModeFoldLeftToRight);
    ASSERT_EQ(rwb_fold(b.p, &p), 0);
    EXPECT_EQ(rwb_number_of_contours(b.p), 2);
    // The ZQ points lie symmetric about the cut.
    const float cut = rwb_xmin(b.p) + rwb_xmax(b.p);
    for (int32_t i = 0; i < b.p->zqtot; ++i) {
        float best = 1e9f;
        for (int32_t j = 0; j < b.p->zqtot; ++j)
            best = std::min(best, std::hypot(b.p->x[j] - (cut - b.p->x[i]), b.p->y[j] - b.p->y[i]));
        EXPECT_LT(best, 1.f) << i;
    }
    ASSERT_EQ(rwb_convert(b.p, 1000, RWBS_KXY_BE), 0);
    const auto folded = velmotest::renderBuffer(b.p, true, -100, -300, 1200);
    const float axis = rwb_xmin(b.p) + rwb_xmax(b.p);
    rwb_transform(b.p, 1, -1, 0, 0, 1, axis, 0);
    const auto mirrored = velmotest::renderBuffer(b.p, true, -100, -300, 1200);
    // The BE fit is not exactly symmetric: edge pixels only (about 5 units
    // a pixel).
    EXPECT_GT(folded.ink(), 1000);
    EXPECT_LE(ftraster::differ(folded, mirrored), folded.ink() / 100);
}

} // namespace test_rwbfold
} // namespace
