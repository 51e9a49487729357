// Stem adjustment of an outline buffer: the refusals, the neutral and the
// refused values, the unselected contours put back, and FreeSans "l" made
// 10 % heavier.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "outlinefonts.h"
#include "rwbops.h"
#include "rwbcheck.h"
#include "rwbtest.h"
#include "stemfind.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_rwbstemadjust {

using rwbtest::Buf;
using rwbtest::load;
using rwbtest::Pt;
using rwbtest::expectPoints;
using rwbtest::pointsOf;
using rwbtest::selectContours;

namespace {

// A clockwise rectangle (as the ZQ working body has its outer contours).
std::vector<Pt> rect(float x0, float y0, float x1, float y1)
{
    return {{x0, y0, 12}, {x0, y1, 13}, {x1, y1, 13}, {x1, y0, 13}, {x0, y0, 13}};
}

StemAdjustParam relative(int32_t v)
{
    StemAdjustParam p;
    init_stem_adjust_parameter(&p);
    p.relative = {v, v, v, v, v};
    return p;
}

} // namespace

TEST(RwbStemAdjust, RefusalsAndNeutralValues)
{
    StemFinderReset();
    StemAdjustParam p;
    p.type = 7;
    p.fixed.diagonal_straight = 99;
    init_stem_adjust_parameter(&p);
    EXPECT_EQ(p.type, STEM_ADJUST_RELATIVE);
    EXPECT_EQ(p.fixed.diagonal_straight, 0);
    const auto pts = rect(0, 0, 1500, 10000) + rect(4000, 0, 5500, 10000);
    struct Case {
        int32_t kind;
        bool sel;
        StemAdjustParam p;
        int32_t type, status;
    } cases[] = {
        {RWBS_KXY_ZQ, true, p, 0, 0},            // factors of 1
        {RWBS_KXY_ZQ, true, relative(-10000), 0, 0},  // factors of 0: refused
        {RWBS_KXY_QQ, true, relative(1000), 0, RWBS_INVAL_ARG},
        {RWBS_KXY_ZQ, true, relative(1000), 3, RWBS_INVAL_ARG},
        {RWBS_KXY_ZQ, false, relative(1000), 0, 0},  // no selection array
    };
    for (Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.sel << " " << c.type);
        Buf b;
        load(b.p, c.kind, 15000, pts);
        if (c.sel)
            selectContours(b.p, {});
        c.p.type = c.type;
        EXPECT_EQ(rwb_stem_adjust(b.p, &c.p), c.status);
        expectPoints(b.p, pts);
    }
    Buf b;
    load(b.p, RWBS_KXY_ZQ, 15000, pts);
    EXPECT_EQ(rwb_stem_adjust(b.p, nullptr), RWBS_INVAL_ARG);
}

TEST(RwbStemAdjust, UnselectedContoursComeBackAfterTheAdjustedOnes)
{
    StemFinderReset();
    const auto a = rect(0, 0, 1500, 10000), b2 = rect(4000, 0, 5500, 10000);
    Buf b;
    load(b.p, RWBS_KXY_ZQ, 15000, a + b2);
    selectContours(b.p, {1});
    StemAdjustParam p = relative(0);
    p.relative.vertical_straight = 2000;
    ASSERT_EQ(rwb_stem_adjust(b.p, &p), 0);
    ASSERT_EQ(b.p->zqtot, 10);
    // The adjusted rectangle first, 20 % wider; then the unselected one.
    float xmin, xmax;
    rwb_contour_bbox(b.p, 0, &xmin, &xmax, nullptr, nullptr);
    EXPECT_NEAR(xmax - xmin, 1800, 2);
    const auto after = pointsOf(b.p);
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(after[5 + i].x, a[i].x) << i;
        EXPECT_EQ(after[5 + i].y, a[i].y) << i;
        EXPECT_EQ(after[5 + i].k, a[i].k) << i;
    }
}

TEST(RwbStemAdjust, FreeSansLTenPercentHeavier)
{
    StemFinderReset();
    const std::string font = velmotest::fontPath("FreeSans.otf");
    const auto names = velmotest::glyphNames(font);
    const auto glyphs = velmotest::cffGlyphs(font);
    const auto at = std::find(names.begin(), names.end(), "l");
    ASSERT_NE(at, names.end());
    const auto &g = glyphs.at(size_t(at - names.begin()));
    Buf b;
    rwb_set_kxytype(b.p, RWBS_KXY_BE);
    rwb_copy_kh(b.p, 1000);
    ASSERT_EQ(rwb_copy_kxy(b.p, (int32_t)g.k.size(), g.k.data(), g.x.data(), g.y.data()), 0);
    const float before = rwb_xmax(b.p) - rwb_xmin(b.p);
    ASSERT_GT(before, 50);
    selectContours(b.p, {});
    StemAdjustParam p = relative(0);
    p.relative.vertical_straight = 1000;
    ASSERT_EQ(rwb_stem_adjust(b.p, &p), 0);
    const float after = rwb_xmax(b.p) - rwb_xmin(b.p);
    EXPECT_NEAR(after, before * 1.1f, 1.f) << before;
    EXPECT_EQ(b.p->zqtot, (int32_t)g.k.size());
}

// Absolute and fixed adjustment on real stems: FreeSans "l" (its vertical
// stem is its width) and "hyphen" (its horizontal stem is its height); the
// width after is the asked one within 1 unit.
TEST(RwbStemAdjust, FreeSansAbsoluteAndFixedWidths)
{
    const std::string font = velmotest::fontPath("FreeSans.otf");
    const auto names = velmotest::glyphNames(font);
    const auto glyphs = velmotest::cffGlyphs(font);
    struct Case {
        const char *glyph;
        int32_t type;
        bool vertical;
        int32_t value;
        bool fixed;
    } cases[] = {
        {"l", STEM_ADJUST_ABSOLUTE, true, 20, false},   {"l", STEM_ADJUST_ABSOLUTE, true, -16, false},
        {"l", STEM_ADJUST_FIXED, true, 120, true},      {"hyphen", STEM_ADJUST_ABSOLUTE, false, 14, false},
        {"hyphen", STEM_ADJUST_FIXED, false, 60, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.glyph) + " " + std::to_string(c.type) + " " + std::to_string(c.value));
        StemFinderReset();
        const auto at = std::find(names.begin(), names.end(), c.glyph);
        ASSERT_NE(at, names.end());
        const auto &g = glyphs.at(size_t(at - names.begin()));
        Buf b;
        rwb_set_kxytype(b.p, RWBS_KXY_BE);
        rwb_copy_kh(b.p, 1000);
        ASSERT_EQ(rwb_copy_kxy(b.p, (int32_t)g.k.size(), g.k.data(), g.x.data(), g.y.data()), 0);
        auto width = [&] { return c.vertical ? rwb_xmax(b.p) - rwb_xmin(b.p) : rwb_ymax(b.p) - rwb_ymin(b.p); };
        const float before = width();
        ASSERT_GT(before, 30);
        selectContours(b.p, {});
        StemAdjustParam p;
        init_stem_adjust_parameter(&p);
        p.type = c.type;
        StemAdjustValues &v = c.type == STEM_ADJUST_FIXED ? p.fixed : p.absolute;
        (c.vertical ? v.vertical_straight : v.horizontal_straight) = c.value;
        ASSERT_EQ(rwb_stem_adjust(b.p, &p), 0);
        EXPECT_NEAR(width(), c.fixed ? float(c.value) : before + float(c.value), 1.f) << before;
    }
}

} // namespace test_rwbstemadjust
} // namespace
