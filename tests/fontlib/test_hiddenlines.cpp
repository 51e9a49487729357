// The hidden-lines tool worker: selected contours united (or intersected,
// subtracted) in front of the unselected ones, on ZQ, BE and QQ outlines;
// real glyphs merged with a shifted copy of themselves render with FreeType
// like the union of the two.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "fillcheck.h"
#include "ftraster.h"
#include "kont.h"
#include "libmessages.h"
#include "outlinefonts.h"
#include "rwbdata.h"
#include "rwbtest.h"
#include "scribbles.h"
#include "statustable.h"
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
    // a buffer of the outline's size grows to hold the result (only one
    // beyond the work room of 30,000 points is refused, HL_TOO_MANY_POINTS)
    kont_reset();
    Buf small;
    // a square crossed by a bar: the union has 12 corners (and its closing copy), more than the 10 points of room
    const std::vector<Pt> bar{{-50, 40, 12}, {150, 40, 13}, {150, 60, 13}, {-50, 60, 13}, {-50, 40, 13}};
    load(small.p, RWBS_KXY_ZQ, 1000, rwbtest::square(0, 0, 100) + bar);
    ASSERT_EQ(rwb_check_lkxy(small.p, 2, 10), 0);
    selectContours(small.p, {0, 1});
    EXPECT_EQ(hidden_lines(small.p, 3), 0);
    EXPECT_EQ(contours(small.p), 1);
    EXPECT_EQ(rwb_zqtot(small.p), 13);
    // a selected point that is not a finite number: refused with a status
    // of its own, unchanged (it came back as a union with points of no
    // number in it, status 0)
    for (float bad : {NAN, INFINITY})
        for (int32_t kind : {RWBS_KXY_ZQ, RWBS_KXY_BE, RWBS_KXY_QQ})
            for (int32_t op : {3, 0, 1}) {
                kont_reset();
                Buf nf;
                std::vector<Pt> sq = rwbtest::square(0, 0, 100) + rwbtest::square(50, 50, 100);
                sq[2].x = bad;
                load(nf.p, kind, 1000, sq);
                selectContours(nf.p, {0, 1});
                EXPECT_EQ(hidden_lines(nf.p, op), HL_NOT_FINITE) << kind << " " << op;
                EXPECT_EQ(rwb_zqtot(nf.p), 10);
                EXPECT_EQ(rwb_x(nf.p)[1], 100);
            }
}

// Each cause of a refusal has a status of its own, with its words, on
// every road and for every operation, and the outline stays as it was:
// overlapping contours that do not end where they begin, a selection past
// the outline format's limits (refused before any work), one contour of
// more points than one run of the engine holds across another (the union
// names what it could not unite: the contour, its points and place, and
// the limit of the work area it passes).
TEST(HiddenLines, EachRefusalHasItsOwnStatus)
{
    std::vector<Pt> open = rwbtest::square(0, 0, 100) + rwbtest::square(50, 50, 100);
    open.erase(open.begin() + 9);
    open.erase(open.begin() + 4);
    // 5,042 circles of 13 points: 65,546 points
    std::vector<Pt> many;
    for (int i = 0; i < 5042; ++i) {
        const float cx = 20.f + 30 * (i % 100), cy = 20.f + 30 * (i / 100);
        const std::vector<Pt> sq = rwbtest::square(cx, cy, 10);
        many.push_back(sq[0]);
        for (int j = 1; j <= 8; ++j) many.push_back({cx + j, cy, 13});
        many.insert(many.end(), sq.begin() + 1, sq.end());
    }
    ASSERT_EQ(many.size(), 65546u);
    // one contour of 12,001 points (a square, 3,000 corners a side), more
    // than one run of the engine holds, across another
    std::vector<Pt> big{{0, 0, 12}};
    for (int side = 0; side < 4; ++side)
        for (int i = 1; i <= 3000; ++i) {
            const float t = (float)i;
            big.push_back({side == 0 ? t : side == 1 ? 3000 : side == 2 ? 3000 - t : 0,
                           side == 0 ? 0 : side == 1 ? t : side == 2 ? 3000 : 3000 - t, 13});
        }
    big = big + rwbtest::square(2900, 2900, 200);
    const struct {
        const char *name;
        const std::vector<Pt> &pts;
        int32_t status;
        bool unionOnly;
        const char *cause;  // of the union's refusal (hidden_lines_cause)
    } cases[] = {{"open contours", open, HL_OPEN_CONTOUR, false, ""},
                 {"65,546 points", many, HL_TOO_MANY_POINTS, false, ""},
                 {"a contour beyond the work area", big, HL_TOO_MANY_POINTS, false,
                  "one contour more than the engine's work area holds: 1 contour, 12001 points"}};
    for (const auto &c : cases)
        for (int32_t kind : {RWBS_KXY_ZQ, RWBS_KXY_BE, RWBS_KXY_QQ})
            for (int32_t op : {3, 0}) {
                if (c.unionOnly && op != 3) continue;
                kont_reset();
                Buf b;
                ASSERT_EQ(rwb_check_lkxy(b.p, 1, (int32_t)c.pts.size() + 16), 0);
                load(b.p, kind, 1000, c.pts);
                ASSERT_EQ(rwb_zqtot(b.p), (int32_t)c.pts.size());
                rwb_sel(b.p, 5);
                velmotest::LibMessages quiet;
                EXPECT_EQ(hidden_lines(b.p, op), c.status) << c.name << " " << kind << " " << op;
                ASSERT_EQ(rwb_zqtot(b.p), (int32_t)c.pts.size());
                EXPECT_EQ(rwb_x(b.p)[1], c.pts[1].x);
                // (what the union could not unite, in words with its size and place)
                const std::string cause = hidden_lines_cause();
                if (op == 3 && *c.cause) {
                    EXPECT_EQ(cause.find(c.cause), 0u) << c.name << " " << kind << ": " << cause;
                    EXPECT_NE(cause.find("at x 0 to 3000, y 0 to 3000"), std::string::npos) << cause;
                    // (and which of the work area's limits it passes)
                    EXPECT_NE(cause.find(": more points than the 10000 the work area holds"), std::string::npos) << cause;
                    EXPECT_EQ(cause.find("pieces than"), std::string::npos) << cause;
                } else {
                    EXPECT_EQ(cause, "") << c.name << " " << kind << " " << op;
                }
            }
    // every status its own words
    velmotest::expectStatusTable(HL_STATUS_TABLE, hidden_lines_status_text, "unknown status");
    std::vector<std::string> words;
    for (int32_t st : {1, (int32_t)HL_NOT_FINITE, (int32_t)HL_OPEN_CONTOUR, (int32_t)HL_TOO_MANY_POINTS,
                       (int32_t)HL_FILL_CHECK, (int32_t)HL_CANCELLED})
        words.push_back(hidden_lines_status_text(st));
    for (size_t i = 0; i < words.size(); ++i)
        for (size_t j = i + 1; j < words.size(); ++j) EXPECT_NE(words[i], words[j]);
    EXPECT_NE(words[1].find("finite"), std::string::npos);
    EXPECT_NE(words[2].find("open"), std::string::npos);
    EXPECT_NE(words[3].find("too many points"), std::string::npos);
    EXPECT_NE(words[4].find("fill"), std::string::npos);
    EXPECT_NE(words[5].find("cancelled"), std::string::npos);
}

// Two contours scribbled across each other, each crossing itself again and
// again (their union was refused as off their fill): on every road it is
// their nonzero fill within 0.5 %, status 0.
TEST(HiddenLines, ContoursScribbledAcrossEachOtherUnite)
{
    fillcheck::Pts in;
    for (const auto &p : velmotest::scribbledContours(15.f)) in.add((int16_t)p[0], p[1], p[2]);
    const std::vector<fillcheck::Ring> fill = fillcheck::flatten(in, true);
    for (int32_t kind : {RWBS_KXY_ZQ, RWBS_KXY_BE, RWBS_KXY_QQ}) {
        kont_reset();
        zqkern_reset();
        Buf b;
        std::vector<Pt> pts;
        for (int i = 0; i < in.n(); ++i) pts.push_back({in.x[(size_t)i], in.y[(size_t)i], in.k[(size_t)i]});
        load(b.p, kind, 1000, pts);
        rwb_sel(b.p, 5);
        velmotest::LibMessages quiet;
        ASSERT_EQ(hidden_lines(b.p, 3), 0) << kind;
        fillcheck::Pts r;
        for (int32_t i = 0; i < rwb_zqtot(b.p); ++i) r.add(rwb_k(b.p)[i], rwb_x(b.p)[i], rwb_y(b.p)[i]);
        double sd = 0, area = 0;
        // (lines only: the points are the same on every road)
        fillcheck::compare(fillcheck::flatten(r, true), fill, &sd, &area, true);
        EXPECT_GT(area, 0) << kind;
        EXPECT_LE(sd, 0.005 * area) << kind;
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


// Outlines of many contours, at 1000 units per em: circles of four cubics
// (or a quarter of one, closed by its two radii) on a grid, apart or
// overlapping in pairs, a box with round counters, apart or overlapping
// in pairs (the smaller sets of circles apart on the Bezier road, the
// others on every road). On every road the
// union is shapely's nonzero fill of the outline (within 0.5 %) with its
// counters, status 0; where nothing overlaps, every point is as it was
// (the engine's work area holds some 190 such circles: beyond it the union
// is made group by group of the contours that may meet).
namespace {

// The line of an outline in the oracle's file of outlines: its name
// (blanks as underscores), kind ("be" or "qq"), point count and label x y
// per point.
std::string oracleLine(std::string name, const char *kind, const std::vector<Pt> &pts)
{
    std::replace(name.begin(), name.end(), ' ', '_');
    std::string line = name + " " + kind + " " + std::to_string(pts.size());
    for (const Pt &p : pts) {
        char buf[64];
        std::snprintf(buf, sizeof buf, " %d %.4f %.4f", p.k, p.x, p.y);
        line += buf;
    }
    return line + "\n";
}

// shapely's fill of the outlines of the lines (at 1000 units per em), made
// once and kept under key: the outlines written into the test cache anew
// only when they change.
fillcheck::OracleFont oracleOf(const std::string &key, const std::string &lines)
{
    const std::string in = velmotest::cachedOutputPath("in_" + key), text = "upem 1000\n" + lines;
    if (velmotest::readFile(in) != text) {
        EXPECT_TRUE(velmotest::writeFile(in, text));
    }
    return fillcheck::oracle(key, in, "--outlines");
}

// A circle of radius r at (cx, cy) as four cubics, counter-clockwise or
// clockwise, closed by a copy of its start.
void circle(std::vector<Pt> &v, float cx, float cy, float r, bool ccw)
{
    const float c = 0.5523f * r;
    const float p[13][2] = {{cx + r, cy},     {cx + r, cy + c}, {cx + c, cy + r}, {cx, cy + r}, {cx - c, cy + r},
                            {cx - r, cy + c}, {cx - r, cy},     {cx - r, cy - c}, {cx - c, cy - r}, {cx, cy - r},
                            {cx + c, cy - r}, {cx + r, cy - c}, {cx + r, cy}};
    for (int i = 0; i < 13; ++i) {
        const int j = ccw ? i : 12 - i;
        v.push_back({p[j][0], p[j][1], (int16_t)(i == 0 ? 12 : i % 3 == 0 ? 13 : 14)});
    }
}

// A quarter of a circle of radius r round (cx, cy): its two radii and the arc.
void quarter(std::vector<Pt> &v, float cx, float cy, float r)
{
    const float c = 0.5523f * r;
    v.insert(v.end(), {{cx, cy, 12}, {cx + r, cy, 13}, {cx + r, cy + c, 14}, {cx + c, cy + r, 14}, {cx, cy + r, 13},
                       {cx, cy, 13}});
}

struct ManyCase {
    const char *name;
    std::vector<Pt> pts;
    bool apart;    // nothing overlaps
    int counters;  // of the fill
    bool everyRoad = true;
};

std::vector<ManyCase> manyCases()
{
    std::vector<ManyCase> cs;
    for (int n : {200, 500, 1000}) {
        ManyCase c{nullptr, {}, true, 0, n == 1000};
        for (int i = 0; i < n; ++i) circle(c.pts, 20.f + 30 * (i % 40), 20.f + 30 * (i / 40), 10, true);
        c.name = n == 200 ? "200 circles" : n == 500 ? "500 circles" : "1000 circles";
        cs.push_back(c);
    }
    {
        ManyCase c{"200 circles overlapping in pairs", {}, false, 0};
        for (int i = 0; i < 200; ++i) circle(c.pts, 20.f + 60 * (i / 2 % 20) + 12 * (i % 2), 20.f + 30 * (i / 40), 10, true);
        cs.push_back(c);
    }
    {
        ManyCase c{"1000 quarter circles", {}, true, 0};
        for (int i = 0; i < 1000; ++i) quarter(c.pts, 10.f + 30 * (i % 40), 10.f + 30 * (i / 40), 20);
        cs.push_back(c);
    }
    for (bool pairs : {false, true}) {
        // (where two counters overlap, the nonzero fill holds their lens,
        // whose tips touch the counter round it: not counted)
        ManyCase c{pairs ? "a box with 200 round counters overlapping in pairs" : "a box with 400 round counters", {},
                   !pairs, pairs ? -1 : 400};
        c.pts = {{0, 0, 12}, {620, 0, 13}, {620, 620, 13}, {0, 620, 13}, {0, 0, 13}};
        for (int i = 0; i < (pairs ? 200 : 400); ++i)
            circle(c.pts, 20.f + 30 * (i % 20) + (pairs && i % 2 ? -16 : 0), 20.f + 30 * (i / 20), 8, false);
        cs.push_back(c);
    }
    return cs;
}

// A disc of radius 300 holding 1005 rings (a round counter with a dot in
// it) 16 units apart: the disc's long arcs pass within a few units of the
// outer rings, which must not join its group.
std::vector<Pt> ringedDisc()
{
    std::vector<Pt> pts;
    circle(pts, 500, 500, 300, true);
    int rings = 0;
    for (int j = -18; j <= 18 && rings < 1005; ++j)
        for (int i = -18; i <= 18 && rings < 1005; ++i) {
            const float dx = 16.f * i, dy = 16.f * j;
            if (dx * dx + dy * dy > 290.f * 290.f) continue;
            circle(pts, 500 + dx, 500 + dy, 6, false);
            circle(pts, 500 + dx, 500 + dy, 3, true);
            ++rings;
        }
    return pts;
}

}  // namespace

TEST(HiddenLines, ManyContoursUniteAsShapelysFill)
{
    const std::vector<ManyCase> cases = manyCases();
    // shapely's fill of the outlines, made once: the outlines written anew
    // only when they change
    std::string lines;
    for (const ManyCase &c : cases) lines += oracleLine(c.name, "be", c.pts);
    const fillcheck::OracleFont f = oracleOf("hiddenlines_many.txt", lines);
    ASSERT_EQ(f.glyphs.size(), cases.size());
    for (size_t ci = 0; ci < cases.size(); ++ci) {
        const ManyCase &c = cases[ci];
        const fillcheck::OracleGlyph &g = f.glyphs[ci];
        EXPECT_EQ(g.counters, c.counters) << c.name;
        EXPECT_GT(g.area, 0) << c.name;
        fillcheck::Pts r0;
        for (const Pt &p : c.pts) r0.add(p.k, p.x, p.y);
        for (int32_t kind : {RWBS_KXY_BE, RWBS_KXY_ZQ, RWBS_KXY_QQ}) {
            // (the smaller sets of circles apart on the Bezier road alone)
            if (kind != RWBS_KXY_BE && !c.everyRoad) continue;
            // (the QQ road takes the points as conic controls: its fill is
            // that of the same points read so)
            kont_reset();
            zqkern_reset();
            Buf b;
            load(b.p, kind == RWBS_KXY_ZQ ? RWBS_KXY_BE : kind, 1000, c.pts);
            if (kind == RWBS_KXY_ZQ) {
                ASSERT_EQ(rwb_convert(b.p, 1000, RWBS_KXY_ZQ), 0) << c.name;
            }
            const std::vector<Pt> before = points(b.p);
            rwb_sel(b.p, 5);
            velmotest::LibMessages quiet;  // the QQ road traces every point
            ASSERT_EQ(hidden_lines(b.p, 3), 0) << c.name << " " << kind;
            const std::vector<Pt> after = points(b.p);
            if (c.apart) {
                ASSERT_EQ(after.size(), before.size()) << c.name << " " << kind;
                bool same = true;
                for (size_t i = 0; i < after.size() && same; ++i)
                    same = after[i].k == before[i].k && after[i].x == before[i].x && after[i].y == before[i].y;
                EXPECT_TRUE(same) << c.name << " " << kind;
            }
            // (on the ZQ road, what the conversions alone lose is allowed on top)
            double sd0 = 0;
            auto back = [&](rwb_data *p) {
                if (kind == RWBS_KXY_ZQ) {
                    EXPECT_EQ(rwb_convert(p, 1000, RWBS_KXY_BE), 0) << c.name;
                }
                fillcheck::Pts r;
                for (int32_t i = 0; i < rwb_zqtot(p); ++i) r.add(rwb_k(p)[i], rwb_x(p)[i], rwb_y(p)[i]);
                return fillcheck::flatten(r, kind != RWBS_KXY_QQ);
            };
            if (kind == RWBS_KXY_ZQ) {
                Buf z;
                load(z.p, RWBS_KXY_BE, 1000, c.pts);
                ASSERT_EQ(rwb_convert(z.p, 1000, RWBS_KXY_ZQ), 0) << c.name;
                double a0 = 0;
                fillcheck::compare(back(z.p), g.fill, &sd0, &a0);
            }
            const std::vector<fillcheck::Ring> rings = back(b.p);
            double sd = 0, area = 0;
            if (kind == RWBS_KXY_QQ) {
                // against the conic reading of the input
                fillcheck::compare(rings, fillcheck::flatten(r0, false), &sd, &area, true);
            } else {
                fillcheck::compare(rings, g.fill, &sd, &area);
                EXPECT_NEAR(area, g.area, 0.005 * g.area) << c.name;
            }
            EXPECT_LE(sd, 0.005 * area + sd0) << c.name << " " << kind;
            // (the counters of the box's fill; the circles' outlines of
            // separate parts have the parts' contours, one a circle, two a pair)
            if (kind != RWBS_KXY_QQ && c.counters > 0) {
                EXPECT_EQ(fillcheck::counters(rings), c.counters) << c.name << " " << kind;
            }
            if (c.counters == 0) {
                EXPECT_EQ(rings.size(), c.apart ? fillcheck::contours(r0).size() : fillcheck::contours(r0).size() / 2)
                    << c.name << " " << kind;
            }
        }
    }
}

// The disc of 1005 ringed dots, nothing overlapping, unites group by group
// with status 0 on the Bezier and ZQ roads and every point unchanged (so its
// fill is the input's: shapely's fill of 2011 nested circles costs some 20 s
// and checks nothing more), 1005 counters in the result.
TEST(HiddenLines, ADiscOfRingedDotsUnitesUnchanged)
{
    const std::vector<Pt> pts = ringedDisc();
    ASSERT_EQ(pts.size(), size_t(2011 * 13));
    for (int32_t kind : {RWBS_KXY_BE, RWBS_KXY_ZQ}) {
        kont_reset();
        zqkern_reset();
        Buf b;
        load(b.p, RWBS_KXY_BE, 1000, pts);
        if (kind == RWBS_KXY_ZQ) {
            ASSERT_EQ(rwb_convert(b.p, 1000, RWBS_KXY_ZQ), 0);
        }
        const std::vector<Pt> before = points(b.p);
        rwb_sel(b.p, 5);
        ASSERT_EQ(hidden_lines(b.p, 3), 0) << kind;
        const std::vector<Pt> after = points(b.p);
        ASSERT_EQ(after.size(), before.size()) << kind;
        bool same = true;
        for (size_t i = 0; i < after.size() && same; ++i)
            same = after[i].k == before[i].k && after[i].x == before[i].x && after[i].y == before[i].y;
        EXPECT_TRUE(same) << kind;
        if (kind == RWBS_KXY_BE) {
            fillcheck::Pts r;
            for (int32_t i = 0; i < rwb_zqtot(b.p); ++i) r.add(rwb_k(b.p)[i], rwb_x(b.p)[i], rwb_y(b.p)[i]);
            EXPECT_EQ(fillcheck::counters(fillcheck::flatten(r, true)), 1005);
        }
    }
}

// Real glyphs beyond the engine's work area: FreeSerif's "g", "ampersand"
// and "at", each with a copy of itself shifted by a third of its width,
// tiled 32 times 2000 units apart (some 25,000 ZQ points), unite group by
// group with status 0 into 32 times the contours of one tile's union, their
// fill the input's nonzero fill within 0.2 %.
TEST(HiddenLines, TiledGlyphsUniteGroupByGroup)
{
    std::vector<Font> fonts = testFonts();
    const Font &f = fonts[0];
    for (const char *name : {"g", "ampersand", "at"}) {
        const velmotest::FontGlyph *g = f.glyph(name);
        ASSERT_NE(g, nullptr) << name;
        float xmin = 1e9, xmax = -1e9;
        for (float v : g->x) {
            xmin = std::min(xmin, v);
            xmax = std::max(xmax, v);
        }
        const float shift = (xmax - xmin) / 3;
        std::vector<Pt> one, tiled;
        for (int pass = 0; pass < 2; ++pass)
            for (size_t i = 0; i < g->k.size(); ++i) one.push_back({g->x[i] + pass * shift, g->y[i], g->k[i]});
        for (int t = 0; t < 32; ++t)
            for (const Pt &p : one) tiled.push_back({p.x + 2000.f * (t % 8), p.y + 2000.f * (t / 8), p.k});
        auto unite = [&](const std::vector<Pt> &pts, fillcheck::Pts &r) {
            kont_reset();
            zqkern_reset();
            Buf b;
            EXPECT_EQ(rwb_check_lkxy(b.p, 1, (int32_t)pts.size() + 16), 0);
            load(b.p, RWBS_KXY_BE, f.kh, pts);
            rwb_sel(b.p, 5);
            const int32_t st = hidden_lines(b.p, 3);
            for (int32_t i = 0; i < rwb_zqtot(b.p); ++i) r.add(rwb_k(b.p)[i], rwb_x(b.p)[i], rwb_y(b.p)[i]);
            return st;
        };
        fillcheck::Pts r1, rn, in;
        ASSERT_EQ(unite(one, r1), 0) << name;
        ASSERT_EQ(unite(tiled, rn), 0) << name;
        EXPECT_EQ(fillcheck::contours(rn).size(), 32 * fillcheck::contours(r1).size()) << name;
        for (const Pt &p : tiled) in.add(p.k, p.x, p.y);
        double sd = 0, area = 0;
        fillcheck::compare(fillcheck::flatten(rn, true), fillcheck::flatten(in, true), &sd, &area, true);
        EXPECT_GT(area, 0) << name;
        EXPECT_LE(sd, 2e-3 * area) << name;
    }
}

// Outlines far beyond the engine's work area (10,000 ZQ points, 15,000
// pieces and 500 contours: some 190 circles of four cubics) and within the
// outline format's limits, whose contours touch, nest closely, coincide or
// overlap in one group, at 1000 units per em: each, all its contours
// selected, unites with status 0 on the Bezier road and the quadratic one
// (circles of four cubics, or of eight conics) into shapely's nonzero fill
// of it within 0.5 % of its area (the union sweep's tolerance); those whose
// union is one contour (the tiles, the pile, the rings round one middle,
// the copies) come back as one. The group beyond the work area is cut in
// two and the halves joined again until each part fits; contours that
// all turn one way are first united in batches. Close rings that turn each
// the other way (300 rings of 600 circles 0.8 units apart, refused with
// "too many points" by a part well within every limit its words gave) are
// groups of their own, their pieces kept apart though their boxes meet,
// and each is kept or goes by how the rest winds round it. Besides them,
// roses of 380 cubics crossing themselves under four circles, rounded to whole units
// as fonts hold them: status 0 and the fill within 0.5 %, or the refusal
// of a union that fails its check against the fill (its words in
// hidden_lines_cause, the outline as it was).
namespace {

// A circle of radius r at (cx, cy) of eight conics, counter-clockwise or
// clockwise, their on-curve points between two controls implied, closed by
// a copy of its start.
void qqcircle(std::vector<Pt> &v, float cx, float cy, float r, bool ccw = true)
{
    const double rc = r / std::cos(M_PI / 8);
    v.push_back({cx + r, cy, 12});
    for (int i = 0; i < 8; ++i) {
        const double a = (ccw ? 1 : -1) * (M_PI / 8 + i * M_PI / 4);
        v.push_back({(float)(cx + rc * std::cos(a)), (float)(cy + rc * std::sin(a)), 14});
    }
    v.push_back({cx + r, cy, 13});
}

struct BeyondCase {
    const char *name;
    std::vector<Pt> be, qq;  // the outline on each road
    bool onecontour;         // its union is one contour
    // the status on each road (BE, QQ): 0, or HL_FILL_CHECK where the
    // engine's union is off the fill and the outline is kept
    int32_t status[2] = {0, 0};
};

// A cubic as two conics, split at its middle, each half's conic of the
// control (3 (c1 + c2) - (p0 + p3)) / 4 of the half's points p0, c1, c2,
// p3: control, middle, control, end, each rounded to a whole unit.
void twoconics(std::vector<Pt> &v, const double p[4][2])
{
    double h[5][2];
    for (int d = 0; d < 2; ++d) {
        const double a = p[0][d], b = p[1][d], c = p[2][d], e = p[3][d];
        const double ab = (a + b) / 2, bc = (b + c) / 2, ce = (c + e) / 2, abc = (ab + bc) / 2, bce = (bc + ce) / 2;
        const double m = (abc + bce) / 2;
        h[0][d] = a, h[1][d] = (3 * (ab + abc) - (a + m)) / 4, h[2][d] = m, h[3][d] = (3 * (bce + ce) - (m + e)) / 4;
        h[4][d] = e;
    }
    for (int i = 1; i <= 4; ++i)
        v.push_back({(float)std::nearbyint(h[i][0]), (float)std::nearbyint(h[i][1]), (int16_t)(i % 2 ? 14 : 13)});
}

// A glyph of a rose r = R (a + cos k t) / (1 + a) round (500, 400), t over
// turns half turns, drawn by 380 cubics through points on it (their
// tangents those of a Catmull-Rom spline), and four circles (x, y, r, 1 for
// counter-clockwise) of four cubics each, every point rounded to a whole
// unit as a font holds it; on the quadratic road each cubic as two conics.
// The rose crosses itself at its middle and wherever its petals overlap.
BeyondCase rose(const char *name, double k, double a, double R, int turns,
                const std::vector<std::array<double, 4>> &circles, int32_t beStatus, int32_t qqStatus)
{
    BeyondCase c{name, {}, {}, false, {beStatus, qqStatus}};
    std::vector<std::vector<std::array<double, 8>>> cubics(1);
    const int n = 380;
    std::vector<std::array<double, 2>> on((size_t)n);
    for (int i = 0; i < n; ++i) {
        const double t = turns * M_PI * i / n, r = R * (a + std::cos(k * t)) / (1 + a);
        on[(size_t)i] = {500 + r * std::cos(t), 400 + r * std::sin(t)};
    }
    for (int i = 0; i < n; ++i) {
        const auto &p0 = on[(size_t)i], &p1 = on[(size_t)(i + 1) % n], &pm = on[(size_t)(i + n - 1) % n],
                   &p2 = on[(size_t)(i + 2) % n];
        cubics[0].push_back({p0[0], p0[1], p0[0] + (p1[0] - pm[0]) / 6, p0[1] + (p1[1] - pm[1]) / 6,
                             p1[0] - (p2[0] - p0[0]) / 6, p1[1] - (p2[1] - p0[1]) / 6, p1[0], p1[1]});
    }
    for (const auto &q : circles) {
        const double x = q[0], y = q[1], r = q[2], m = 0.5523 * r;
        std::vector<std::array<double, 2>> p{{x + r, y},     {x + r, y + m}, {x + m, y + r}, {x, y + r}, {x - m, y + r},
                                             {x - r, y + m}, {x - r, y},     {x - r, y - m}, {x - m, y - r}, {x, y - r},
                                             {x + m, y - r}, {x + r, y - m}, {x + r, y}};
        if (q[3] == 0) std::reverse(p.begin(), p.end());
        cubics.emplace_back();
        for (int i = 0; i < 4; ++i)
            cubics.back().push_back({p[3 * i][0], p[3 * i][1], p[3 * i + 1][0], p[3 * i + 1][1], p[3 * i + 2][0],
                                     p[3 * i + 2][1], p[3 * i + 3][0], p[3 * i + 3][1]});
    }
    for (const auto &contour : cubics) {
        double p[4][2];
        for (size_t i = 0; i < contour.size(); ++i) {
            for (int j = 0; j < 4; ++j)
                for (int d = 0; d < 2; ++d) p[j][d] = std::nearbyint(contour[i][(size_t)(2 * j + d)]);
            if (i == 0) {
                c.be.push_back({(float)p[0][0], (float)p[0][1], 12});
                c.qq.push_back({(float)p[0][0], (float)p[0][1], 12});
            }
            for (int j = 1; j <= 3; ++j) c.be.push_back({(float)p[j][0], (float)p[j][1], (int16_t)(j < 3 ? 14 : 13)});
            twoconics(c.qq, p);
        }
    }
    return c;
}

// The circles (cx, cy, r) of a case on both roads, counter-clockwise, or
// (alternate) turning each the other way from the one before, the last
// counter-clockwise.
BeyondCase circles(const char *name, const std::vector<std::array<float, 3>> &cs, bool one, bool alternate = false)
{
    BeyondCase c{name, {}, {}, one};
    for (size_t i = 0; i < cs.size(); ++i) {
        const auto &q = cs[i];
        const bool ccw = !alternate || (cs.size() - 1 - i) % 2 == 0;
        circle(c.be, q[0], q[1], q[2], ccw);
        qqcircle(c.qq, q[0], q[1], q[2], ccw);
    }
    return c;
}

std::vector<BeyondCase> beyondCases()
{
    std::vector<BeyondCase> cs;
    for (int n : {200, 1000}) {
        // (each touches its neighbours in the row and the column)
        std::vector<std::array<float, 3>> g;
        const int row = n == 200 ? 20 : 40;
        for (int i = 0; i < n; ++i) g.push_back({20.f + 20 * (i % row), 20.f + 20 * (i / row), 10});
        cs.push_back(circles(n == 200 ? "200 tangent circles" : "1000 tangent circles", g, false));
    }
    {
        std::vector<std::array<float, 3>> g;
        for (int i = 0; i < 600; ++i) g.push_back({500, 500, 20 + 0.8f * i});
        cs.push_back(circles("600 concentric circles 0.8 units apart", g, true));
        // (the fill: 300 rings 0.8 units wide, 0.8 apart, the middle empty)
        cs.push_back(circles("300 rings: 600 circles 0.8 units apart turning each the other way", g, false, true));
    }
    {
        std::vector<std::array<float, 3>> g{{500, 500, 300}};
        for (int i = 0; i < 600; ++i)
            g.push_back({(float)(500 + 300 * std::cos(2 * M_PI * i / 600)), (float)(500 + 300 * std::sin(2 * M_PI * i / 600)), 5});
        cs.push_back(circles("600 small circles on a disc's rim", g, true));
    }
    {
        // along a spiral, each 15 from the one before, its turns 40 apart
        std::vector<std::array<float, 3>> g;
        double t = 0.;
        for (int i = 0; i < 700; ++i) {
            const double r = 40. + 40. * t / (2 * M_PI);
            g.push_back({(float)(500 + r * std::cos(t)), (float)(500 + r * std::sin(t)), 10});
            t += 15. / r;
        }
        cs.push_back(circles("700 circles in an overlapping chain", g, true));
    }
    cs.push_back(circles("1000 identical circles", std::vector<std::array<float, 3>>(1000, {500, 500, 200}), true));
    // Roses crossing themselves at their middle, each with four circles,
    // two of them running the other way (within the work area), whose
    // union came 1.1 % (the small rose of 7/2, both roads), 1.6 % (the
    // rose of 7/2, Bezier road) and 2.2 % (the rose of 11/2, Bezier road)
    // off the fill with status 0: the engine's own check of its lines and
    // arcs lets it be 2 % off. Made once more with the corners where
    // several contours meet pulled apart, and then also cut in two from
    // the first step, the first two are the fill; the engine gives the
    // third no nearer, which is refused, the outline kept.
    cs.push_back(rose("a small rose of 7/2 with inner loops and four circles", 3.5, 0.3, 60, 4,
                      {{501.658, 437.382, 26.458, 1}, {530.913, 422.489, 21.516, 0}, {499.524, 400.990, 34.053, 1},
                       {528.908, 394.125, 26.648, 0}},
                      0, 0));
    cs.push_back(rose("a rose of 7/2 with four circles", 3.5, 0, 300, 4,
                      {{637.990, 447.710, 109.798, 1}, {589.770, 417.741, 154.954, 0}, {640.876, 302.455, 122.302, 0},
                       {554.830, 608.654, 135.298, 1}},
                      0, 0));
    cs.push_back(rose("a small rose of 11/2 with inner loops and four circles", 5.5, 0.3, 60, 4,
                      {{493.981, 403.062, 30.833, 0}, {509.253, 364.231, 23.205, 1}, {500.087, 400.679, 26.218, 0},
                       {517.173, 386.933, 19.202, 1}},
                      HL_FILL_CHECK, 0));
    // outlines of lines, the same on both roads
    auto lines = [&](const char *name, bool one, const std::vector<Pt> &pts) { cs.push_back({name, pts, pts, one}); };
    {
        std::vector<Pt> v;
        for (int j = 0; j < 50; ++j)
            for (int i = 0; i < 50; ++i)
                if ((i + j) % 2 == 0) v = v + rwbtest::square(20.f * i, 20.f * j, 20);
        lines("a checkerboard of 50 x 50 squares touching at corners", false, v);
    }
    {
        std::vector<Pt> v;
        for (int j = 0; j < 50; ++j)
            for (int i = 0; i < 50; ++i) v = v + rwbtest::square(20.f * i, 20.f * j, 20);
        lines("2,500 edge-sharing tiles", true, v);
    }
    {
        // (ten or eleven copies of each of 50 bars, each across the others)
        std::vector<Pt> v;
        for (int i = 0; i < 520; ++i) {
            const float y = 100.f + (float)(i % 50) * 0.5f;
            v.insert(v.end(), {{0, y, 12}, {900, y, 13}, {900, y + 40, 13}, {0, y + 40, 13}, {0, y, 13}});
        }
        lines("a pile of 520 bars", true, v);
    }
    return cs;
}

// The outline with every contour selected united on a road (BE or QQ, at
// 1000 units per em): the status, the result's points in r.
int32_t uniteAll(int32_t kind, const std::vector<Pt> &pts, fillcheck::Pts &r)
{
    kont_reset();
    zqkern_reset();
    Buf b;
    EXPECT_EQ(rwb_check_lkxy(b.p, 1, 2 * (int32_t)pts.size() + 64), 0);
    load(b.p, kind, 1000, pts);
    rwb_sel(b.p, 5);
    velmotest::LibMessages quiet;  // the QQ road traces every point
    const int32_t st = hidden_lines(b.p, 3);
    for (int32_t i = 0; i < rwb_zqtot(b.p); ++i) r.add(rwb_k(b.p)[i], rwb_x(b.p)[i], rwb_y(b.p)[i]);
    return st;
}

void uniteBeyond(const std::string &key, std::initializer_list<const char *> which)
{
    std::vector<BeyondCase> cases;
    for (BeyondCase &c : beyondCases()) {
        bool wanted = false;
        for (const char *w : which) wanted = wanted || std::string(c.name).find(w) != std::string::npos;
        if (wanted) cases.push_back(std::move(c));
    }
    // shapely's fill of the cases on both roads, made once
    std::string lines;
    for (const BeyondCase &c : cases) lines += oracleLine(c.name, "be", c.be) + oracleLine(c.name, "qq", c.qq);
    const fillcheck::OracleFont f = oracleOf(key, lines);
    ASSERT_EQ(f.glyphs.size(), 2 * cases.size());
    int checked = 0;
    for (size_t ci = 0; ci < cases.size(); ++ci) {
        const BeyondCase &c = cases[ci];
        for (int road = 0; road < 2; ++road) {
            const fillcheck::OracleGlyph &g = f.glyphs[2 * ci + (size_t)road];
            const int32_t kind = road == 0 ? RWBS_KXY_BE : RWBS_KXY_QQ;
            const char *roadName = road == 0 ? "BE" : "QQ";
            fillcheck::Pts r;
            const std::vector<Pt> &in = road == 0 ? c.be : c.qq;
            ASSERT_EQ(uniteAll(kind, in, r), c.status[road]) << c.name << " " << roadName << ": " << hidden_lines_cause();
            if (c.status[road] != 0) {
                // (refused: its cause in words, the outline as it was)
                EXPECT_NE(std::string(hidden_lines_cause()).find("nonzero fill"), std::string::npos) << c.name;
                ASSERT_EQ(r.n(), (int)in.size()) << c.name;
                for (size_t i = 0; i < in.size(); ++i)
                    ASSERT_TRUE(r.k[i] == in[i].k && r.x[i] == in[i].x && r.y[i] == in[i].y) << c.name << " " << i;
                ++checked;
                continue;
            }
            double sd = 0, area = 0;
            fillcheck::compare(fillcheck::flatten(r, road == 0), g.fill, &sd, &area);
            EXPECT_GT(g.area, 0) << c.name;
            EXPECT_LE(sd, 0.005 * g.area) << c.name << " " << roadName;
            if (c.onecontour) {
                EXPECT_EQ(fillcheck::contours(r).size(), 1u) << c.name << " " << roadName;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace

TEST(HiddenLines, TangentAndTouchingContoursBeyondTheWorkArea)
{
    uniteBeyond("hiddenlines_touching.txt", {"tangent", "checkerboard", "tiles"});
}

TEST(HiddenLines, NestedAndCoincidingContoursBeyondTheWorkArea)
{
    uniteBeyond("hiddenlines_nested.txt", {"concentric", "identical", "pile"});
}

TEST(HiddenLines, AlternatingConcentricRingsBeyondTheWorkArea)
{
    uniteBeyond("hiddenlines_rings.txt", {"rings"});
}

TEST(HiddenLines, CirclesOnARimBeyondTheWorkArea)
{
    uniteBeyond("hiddenlines_rim.txt", {"rim"});
}

TEST(HiddenLines, AChainOfCirclesBeyondTheWorkArea)
{
    uniteBeyond("hiddenlines_chain.txt", {"chain"});
}

TEST(HiddenLines, RosesCrossingThemselvesWithFourCircles)
{
    uniteBeyond("hiddenlines_roses.txt", {"rose"});
}

// A contour crossing itself beside four others that overlap it, the glyph
// "knot" of fonts built by fontTools (tests/tools/selfcrossing_font.py:
// 1,181 points as CFF cubics, its quadratic form in glyf): it folds back on
// itself in tight cusps, whose tips the split into loops leaves as loops
// running out and back along one line, and several loops meet at its
// crossings; the union was refused with status 1 on both roads. United on
// each road it is shapely's nonzero fill within 0.5 %.
TEST(HiddenLines, AContourCrossingItselfBesideFourOthers)
{
    // the fonts in the test cache, built again when the script is newer
    const std::string otf = velmotest::cachedOutputPath("selfcrossing.otf"),
                      ttf = velmotest::cachedOutputPath("selfcrossing.ttf"),
                      script = std::string(VELMO_TEST_TOOLS) + "/selfcrossing_font.py";
    struct stat sc, so, st;
    if (stat(script.c_str(), &sc) != 0 || stat(otf.c_str(), &so) != 0 || stat(ttf.c_str(), &st) != 0 ||
        so.st_mtime < sc.st_mtime || st.st_mtime < sc.st_mtime) {
        ASSERT_EQ(velmotest::runCommand(velmotest::fontToolsPython() + " '" + script + "' '" + otf + "' '" + ttf + "'"), 0);
    }
    for (int road = 0; road < 2; ++road) {
        const std::string &font = road == 0 ? otf : ttf;
        const fillcheck::OracleFont f =
            fillcheck::oracle(road == 0 ? "union_selfcrossing_otf.txt" : "union_selfcrossing_ttf.txt", font, "--glyph knot");
        ASSERT_EQ(f.glyphs.size(), 1u);
        const fillcheck::OracleGlyph &g = f.glyphs[0];
        const fillcheck::Pts &in = road == 0 ? g.be : g.qq;
        EXPECT_EQ(fillcheck::contours(in).size(), 5u);
        std::vector<Pt> pts;
        for (int i = 0; i < in.n(); ++i) pts.push_back({in.x[(size_t)i], in.y[(size_t)i], in.k[(size_t)i]});
        fillcheck::Pts r;
        ASSERT_EQ(uniteAll(road == 0 ? RWBS_KXY_BE : RWBS_KXY_QQ, pts, r), 0) << road;
        double sd = 0, area = 0;
        fillcheck::compare(fillcheck::flatten(r, road == 0), g.fill, &sd, &area);
        EXPECT_GT(g.area, 0);
        EXPECT_LE(sd, 0.005 * g.area) << road;
    }
}



} // namespace test_hiddenlines
} // namespace
