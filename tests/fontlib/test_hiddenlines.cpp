// The hidden-lines tool worker: selected contours united (or intersected,
// subtracted) in front of the unselected ones, on ZQ, BE and QQ outlines;
// real glyphs merged with a shifted copy of themselves render with FreeType
// like the union of the two.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ftraster.h"
#include "kont.h"
#include "outlinefonts.h"
#include "rwbdata.h"
#include "rwbtest.h"
#include "testfonts.h"
#include "velmotools.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_hiddenlines {

using rwbtest::Pt;

namespace {

using rwbtest::Buf;
using rwbtest::load;

void selectContours(rwb_data *p, std::initializer_list<int32_t> cs)
{
    int32_t *sel = rwb_sel(p, 3);
    for (int32_t c : cs) sel[c] = 1;
}

std::vector<Pt> points(rwb_data *p)
{
    std::vector<Pt> v;
    for (int32_t i = 0; i < rwb_zqtot(p); ++i) v.push_back({rwb_x(p)[i], rwb_y(p)[i], rwb_k(p)[i]});
    return v;
}

int32_t contours(rwb_data *p)
{
    int32_t n = 0;
    for (int32_t i = 0; i < rwb_zqtot(p); ++i) n += rwb_k(p)[i] == 12;
    return n;
}

// The glyphs of the test fonts on each road: FreeSerif (BE, and ZQ made
// from it) and DejaVuSans (QQ), with their names in glyph order.
struct Font {
    int32_t kind;
    std::vector<velmotest::FontGlyph> glyphs;
    std::vector<std::string> names;
    int32_t kh;
    // The glyph of that name (null when there is none).
    const velmotest::FontGlyph *glyph(const char *name) const
    {
        const auto it = std::find(names.begin(), names.end(), name);
        for (const auto &c : glyphs)
            if (it != names.end() && c.gid == (uint32_t)(it - names.begin())) return &c;
        return nullptr;
    }
};

std::vector<Font> testFonts()
{
    const auto serif = velmotest::freeSerifGlyphs();
    const auto serifNames = velmotest::glyphNames(velmotest::fontPath("FreeSerif.otf"));
    return {{RWBS_KXY_BE, serif, serifNames, 1000},
            {RWBS_KXY_QQ, velmotest::dejaVuSimpleGlyphs(), velmotest::glyphNames(velmotest::fontPath("DejaVuSans.ttf")), 2048},
            {RWBS_KXY_ZQ, serif, serifNames, 1000}};
}

using ftraster::differ;
using ftraster::Raster;

// FreeType's nonzero rendering of an outline (BE: 14 cubic controls, QQ: 14
// conic controls with implied midpoints) in the box at (x0, y0) of side span.
Raster render(const std::vector<int16_t> &k, const std::vector<float> &x, const std::vector<float> &y,
              bool cubic, double x0, double y0, double span)
{
    ftraster::Outline o;
    for (size_t a = 0; a < k.size();) {
        size_t e = a + 1;
        while (e < k.size() && k[e] != 12) ++e;
        // the closing copy is left out: FreeType closes contours itself
        for (size_t i = a; i + 1 < e; ++i)
            o.add(x[i], y[i], k[i] == 14 ? (cubic ? ftraster::TagCubic : ftraster::TagConic) : ftraster::TagOn);
        o.endContour();
        a = e;
    }
    return ftraster::render(o, false, x0, y0, span);
}

}  // namespace

TEST(HiddenLines, TwoSquaresUniteInFrontOfTheRest)
{
    for (int32_t kind : {RWBS_KXY_ZQ, RWBS_KXY_BE, RWBS_KXY_QQ}) {
        kont_reset();
        zqkern_reset();
        Buf b;
        load(b.p, kind, 1000, rwbtest::square(0, 0, 100) + rwbtest::square(50, 50, 100) +
                                  rwbtest::square(500, 0, 30));
        selectContours(b.p, {0, 1});
        testing::internal::CaptureStdout();
        ASSERT_EQ(hidden_lines(b.p, 3), 0) << kind;
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(contours(b.p), 2) << kind;
        int32_t corners = 0, i = 1;
        for (; i < rwb_zqtot(b.p) && rwb_k(b.p)[i] != 12; ++i) ++corners;
        EXPECT_EQ(corners, 8) << kind;  // eight corners and the closing copy
        // the unselected square follows, exactly as it was (not scaled)
        EXPECT_EQ(rwb_k(b.p)[i], 12);
        EXPECT_EQ(rwb_x(b.p)[i], 500);
        EXPECT_EQ(rwb_x(b.p)[i + 1], 530);
        EXPECT_EQ(rwb_zqtot(b.p) - i, 5);
        float xmin = 1e9, xmax = -1e9;
        for (int32_t j = 0; j < i; ++j) {
            xmin = std::min(xmin, rwb_x(b.p)[j]);
            xmax = std::max(xmax, rwb_x(b.p)[j]);
        }
        EXPECT_NEAR(xmin, 0, 0.05) << kind;
        EXPECT_NEAR(xmax, 150, 0.05) << kind;
    }
    // intersection
    kont_reset();
    Buf b;
    load(b.p, RWBS_KXY_ZQ, 1000, rwbtest::square(0, 0, 100) + rwbtest::square(50, 50, 100));
    selectContours(b.p, {0, 1});
    ASSERT_EQ(hidden_lines(b.p, 0), 0);
    EXPECT_EQ(contours(b.p), 1);
    EXPECT_EQ(rwb_zqtot(b.p), 5);
    // another kind: nothing done
    Buf sc;
    load(sc.p, RWBS_KXY_SC, 1000, rwbtest::square(0, 0, 100));
    EXPECT_EQ(hidden_lines(sc.p, 3), 0);
    // no room for the result: 1, unchanged
    kont_reset();
    Buf small;
    // a square crossed by a bar: the union has 12 corners, more than the 10 points of room
    const std::vector<Pt> bar{{-50, 40, 12}, {150, 40, 13}, {150, 60, 13}, {-50, 60, 13}, {-50, 40, 13}};
    load(small.p, RWBS_KXY_ZQ, 1000, rwbtest::square(0, 0, 100) + bar);
    ASSERT_EQ(rwb_check_lkxy(small.p, 2, 10), 0);
    selectContours(small.p, {0, 1});
    EXPECT_EQ(hidden_lines(small.p, 3), 1);
    EXPECT_EQ(rwb_zqtot(small.p), 10);
    EXPECT_EQ(rwb_x(small.p)[5], -50);
    // a selected point that is not a finite number: 1, unchanged (it came
    // back as a union with points of no number in it, status 0)
    for (float bad : {NAN, INFINITY})
        for (int32_t kind : {RWBS_KXY_ZQ, RWBS_KXY_BE, RWBS_KXY_QQ})
            for (int32_t op : {3, 0, 1}) {
                kont_reset();
                Buf nf;
                std::vector<Pt> sq = rwbtest::square(0, 0, 100) + rwbtest::square(50, 50, 100);
                sq[2].x = bad;
                load(nf.p, kind, 1000, sq);
                selectContours(nf.p, {0, 1});
                EXPECT_EQ(hidden_lines(nf.p, op), 1) << kind << " " << op;
                EXPECT_EQ(rwb_zqtot(nf.p), 10);
                EXPECT_EQ(rwb_x(nf.p)[1], 100);
            }
}

TEST(HiddenLines, GlyphsMergedWithAShiftedCopyRenderAsTheirUnion)
{
    std::vector<Font> fonts = testFonts();
    int checked = 0;
    for (Font &f : fonts) {
        // DejaVuSans "a" and "B" store their counters before the outer
        // contour; with a shifted copy they used to lose them.
        const std::vector<const char *> names = {"O", "a", "e", "S", "g", "B"};
        for (const char *name : names) {
            const velmotest::FontGlyph *g = f.glyph(name);
            ASSERT_NE(g, nullptr) << name;
            kont_reset();
            zqkern_reset();
            // the glyph and a copy of it shifted by a third of its width
            float xmin = 1e9, xmax = -1e9;
            for (float v : g->x) {
                xmin = std::min(xmin, v);
                xmax = std::max(xmax, v);
            }
            const float shift = (xmax - xmin) / 3;
            std::vector<Pt> pts;
            for (int pass = 0; pass < 2; ++pass)
                for (size_t i = 0; i < g->k.size(); ++i)
                    pts.push_back({g->x[i] + pass * shift, g->y[i], g->k[i]});
            Buf b;
            const int32_t loadKind = f.kind == RWBS_KXY_ZQ ? RWBS_KXY_BE : f.kind;
            load(b.p, loadKind, f.kh, pts);
            std::vector<int16_t> k0(rwb_k(b.p), rwb_k(b.p) + rwb_zqtot(b.p));
            std::vector<float> x0(rwb_x(b.p), rwb_x(b.p) + rwb_zqtot(b.p)), y0(rwb_y(b.p), rwb_y(b.p) + rwb_zqtot(b.p));
            if (f.kind == RWBS_KXY_ZQ) {
                ASSERT_EQ(rwb_convert(b.p, f.kh, RWBS_KXY_ZQ), 0) << name;
            }
            rwb_sel(b.p, 5);
            testing::internal::CaptureStdout();
            const int32_t st = hidden_lines(b.p, 3);
            testing::internal::GetCapturedStdout();
            ASSERT_EQ(st, 0) << f.kind << " " << name;
            if (f.kind == RWBS_KXY_ZQ) {
                ASSERT_EQ(rwb_convert(b.p, f.kh, RWBS_KXY_BE), 0) << name;
            }
            std::vector<int16_t> k1(rwb_k(b.p), rwb_k(b.p) + rwb_zqtot(b.p));
            std::vector<float> x1(rwb_x(b.p), rwb_x(b.p) + rwb_zqtot(b.p)), y1(rwb_y(b.p), rwb_y(b.p) + rwb_zqtot(b.p));
            const double span = std::max(xmax - xmin + shift, (float)f.kh) * 1.2;
            const double ox = xmin - span * 0.05, oy = -0.3 * f.kh;
            const bool cubic = f.kind != RWBS_KXY_QQ;
            const Raster want = render(k0, x0, y0, cubic, ox, oy, span);
            const Raster got = render(k1, x1, y1, cubic, ox, oy, span);
            ASSERT_GT(want.ink(), 500) << name;
            EXPECT_LE(differ(want, got), std::max(12, want.ink() / 60)) << f.kind << " " << name;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 18);
}

// Glyphs whose contours do not overlap: every operation leaves the outline
// as it was, point for point with its labels and contour order (a QQ glyph
// came back through BE, an extra point here and there; a BE glyph with
// its smooth points decided again), also with one contour selected of a
// glyph whose selection comes first.
TEST(HiddenLines, NothingOverlapsNothingChanges)
{
    std::vector<Font> fonts = testFonts();
    int checked = 0;
    for (Font &f : fonts)
        for (const char *name : {"O", "B", "g"}) {
            const velmotest::FontGlyph *g = f.glyph(name);
            ASSERT_NE(g, nullptr) << name;
            for (int32_t op : {3, 0, 1, 2})
                for (bool all : {true, false}) {
                    kont_reset();
                    zqkern_reset();
                    std::vector<Pt> pts;
                    for (size_t i = 0; i < g->k.size(); ++i) pts.push_back({g->x[i], g->y[i], g->k[i]});
                    Buf b;
                    load(b.p, f.kind == RWBS_KXY_ZQ ? RWBS_KXY_BE : f.kind, f.kh, pts);
                    if (f.kind == RWBS_KXY_ZQ) {
                        ASSERT_EQ(rwb_convert(b.p, f.kh, RWBS_KXY_ZQ), 0) << name;
                    }
                    const std::vector<Pt> before = points(b.p);
                    if (all) rwb_sel(b.p, 5);
                    else selectContours(b.p, {0});
                    testing::internal::CaptureStdout();
                    const int32_t st = hidden_lines(b.p, op);
                    testing::internal::GetCapturedStdout();
                    ASSERT_EQ(st, 0) << f.kind << " " << name << " " << op;
                    const std::vector<Pt> after = points(b.p);
                    ASSERT_EQ(after.size(), before.size()) << f.kind << " " << name << " " << op;
                    for (size_t i = 0; i < after.size(); ++i) {
                        EXPECT_EQ(after[i].k, before[i].k) << f.kind << " " << name << " " << op << " " << i;
                        EXPECT_EQ(after[i].x, before[i].x) << f.kind << " " << name << " " << op << " " << i;
                        EXPECT_EQ(after[i].y, before[i].y) << f.kind << " " << name << " " << op << " " << i;
                    }
                    ++checked;
                }
        }
    EXPECT_EQ(checked, 3 * 3 * 8);
}

} // namespace test_hiddenlines
} // namespace
