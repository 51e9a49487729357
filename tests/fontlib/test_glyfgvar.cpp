// 'gvar' beside a 'glyf' written anew (ttglyfgvar.h), over the variable
// font of tests/tools/var_layout_fixture.py: a 'glyf' written as read
// changes nothing; glyph 'o' written as the glyph store writes it (its
// contour started at its first on-curve point, its on-curve midpoint left
// implied, a point moved) gets its stored points back with the move; a
// point more, or a glyph of fewer points, loses its variation data;
// glyphs appended get none; the check finds a 'gvar' of another glyph
// count, one cut short and one naming points a glyph lacks. The edit
// through the program is tested in
// tests/editor/test_outlinefonts.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bebytes.h"
#include "fonttables.h"
#include "fuzzseed.h"
#include "testfonts.h"
#include "ttglyf.h"
#include "ttglyfgvar.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_glyfgvar {

using namespace velmotest;

namespace {

struct Font {
    std::string glyf, loca, gvar;
    int16_t format = 0;
    TTGlyfBytes bytes() const
    {
        return TTGlyfBytes{reinterpret_cast<const uint8_t *>(glyf.data()), uint32_t(glyf.size()),
                           reinterpret_cast<const uint8_t *>(loca.data()), uint32_t(loca.size()), format};
    }
};

// The tables of the font a fixture script of tests/tools makes (arguments
// before the output path).
Font madeBy(const std::string &script, const std::string &name)
{
    Font f;
    const std::string path = tempDir() + "/" + name;
    EXPECT_EQ(0, runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/" + script + " '" + path + "'"));
    f.glyf = fontTable(path, "glyf");
    f.loca = fontTable(path, "loca");
    f.gvar = fontTable(path, "gvar");
    const std::string head = fontTable(path, "head");
    f.format = head.size() > 51 ? int16_t(head[51]) : 0;
    return f;
}

const Font &fixture()
{
    static const Font f = madeBy("var_layout_fixture.py'", "glyfgvar-fixture.ttf");
    return f;
}

uint32_t locaAt(const Font &f, uint32_t i)
{
    const uint8_t *p = reinterpret_cast<const uint8_t *>(f.loca.data());
    return f.format ? uint32_t(p[4 * i]) << 24 | uint32_t(p[4 * i + 1]) << 16 | uint32_t(p[4 * i + 2]) << 8 | p[4 * i + 3]
                    : 2u * (uint32_t(p[2 * i]) << 8 | p[2 * i + 1]);
}

// The font with glyph g's record replaced (long 'loca'), glyphs appended
// (empty) when more is given.
Font withRecord(const Font &f, uint32_t g, const std::string &record, uint32_t more = 0)
{
    Font n;
    n.format = 1;
    const uint32_t count = uint32_t(f.loca.size() / (f.format ? 4 : 2)) - 1;
    BE loca;
    for (uint32_t i = 0; i < count; ++i) {
        loca.u32(uint32_t(n.glyf.size()));
        n.glyf += i == g ? record : f.glyf.substr(locaAt(f, i), locaAt(f, i + 1) - locaAt(f, i));
        while (n.glyf.size() & 3)
            n.glyf.push_back('\0');
    }
    for (uint32_t i = 0; i <= more; ++i)
        loca.u32(uint32_t(n.glyf.size()));
    n.loca = loca.s;
    n.gvar = f.gvar;
    return n;
}

// A one-contour glyph record of the points (x, y, on), no instructions.
std::string record(const std::vector<std::vector<int>> &points)
{
    BE b;
    b.u16(1).u16(0).u16(0).u16(300).u16(300).u16(unsigned(points.size() - 1)).u16(0);
    for (const auto &p : points)
        b.u8(unsigned(p[2]));
    int x = 0, y = 0;
    for (const auto &p : points) {
        b.u16(unsigned(uint16_t(int16_t(p[0] - x))));
        x = p[0];
    }
    for (const auto &p : points) {
        b.u16(unsigned(uint16_t(int16_t(p[1] - y))));
        y = p[1];
    }
    return b.s;
}

const uint32_t kO = 3;

// A glyph record of contours of points (x, y, on), no instructions.
std::string contoursRecord(const std::vector<std::vector<std::vector<int>>> &contours)
{
    BE b;
    b.u16(unsigned(contours.size())).u16(0).u16(0).u16(300).u16(300);
    unsigned end = 0;
    for (const auto &c : contours) {
        end += unsigned(c.size());
        b.u16(end - 1);
    }
    b.u16(0);
    for (const auto &c : contours)
        for (const auto &p : c)
            b.u8(unsigned(p[2]));
    for (int axis = 0; axis < 2; ++axis) {
        int last = 0;
        for (const auto &c : contours)
            for (const auto &p : c) {
                b.u16(unsigned(uint16_t(int16_t(p[axis] - last))));
                last = p[axis];
            }
    }
    return b.s;
}

// The font of tests/tools/var_edit_fixture.py (glyph 3: "square", two
// contours of four on-curve points with a delta of their own each).
const Font &editFixture()
{
    static const Font f = madeBy("var_edit_fixture.py' make", "glyfgvar-edit.ttf");
    return f;
}

// A simple glyph record's points as text: "x,y,on" each, "|" after a
// contour's last.
std::string pointsOf(const std::string &record)
{
    SfntGlyph g;
    std::string out;
    if (ttglyfInit(&g, reinterpret_cast<const uint8_t *>(record.data()), uint32_t(record.size())) != 0)
        return "unread";
    if (const SfntSimpleGlyph *s = g.glyphHeader.numberOfContours >= 0 ? static_cast<SfntSimpleGlyph *>(g.glyphData)
                                                                         : nullptr) {
        int x = 0, y = 0;
        for (uint32_t i = 0, c = 0; i < s->Points.numberOfPoints; ++i) {
            x += s->Points.pPnt[i].xoff;
            y += s->Points.pPnt[i].yoff;
            out += std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(s->Points.pPnt[i].flags & 1);
            const bool last = c < s->Contours.numberOfContours && s->Contours.pCnt[c].last == i;
            out += last ? " | " : " ";
            c += last ? 1 : 0;
        }
    }
    ttglyfExit(&g);
    return out;
}

// The phantom points' deltas of every glyph's tuples, as text.
std::string phantoms(const Font &f, const std::string &gvar)
{
    struct Out {
        std::string text;
    } out;
    ttGvarVisitPhantoms(
        reinterpret_cast<const uint8_t *>(gvar.data()), uint32_t(gvar.size()), f.bytes(),
        [](void *ctx, uint32_t g, const std::vector<TTGvarPhantom> &tuples) {
            std::string &t = static_cast<Out *>(ctx)->text;
            t += std::to_string(g) + ":";
            for (const TTGvarPhantom &p : tuples)
                for (int k = 0; k < 4; ++k)
                    t += " " + std::to_string(p.dx[k]) + "," + std::to_string(p.dy[k]);
            t += "\n";
        },
        &out);
    return out.text;
}

} // namespace

TEST(GlyfGvar, GlyphsWhosePointsOnlyMovedKeepTheirStoredPoints)
{
    const Font &f = fixture();
    ASSERT_FALSE(f.gvar.empty());
    const TTGlyfBytes before = f.bytes();
    TTGvarFollow out;
    ASSERT_EQ(0, ttGvarFollowGlyf(before, before, reinterpret_cast<const uint8_t *>(f.gvar.data()),
                                  uint32_t(f.gvar.size()), &out));
    EXPECT_FALSE(out.glyfChanged);
    EXPECT_FALSE(out.gvarChanged);
    EXPECT_EQ("", ttGvarCheck(before, 7, reinterpret_cast<const uint8_t *>(f.gvar.data()), uint32_t(f.gvar.size())));

    // 'o' as stored: off (0,0), on (100,0), off (200,0), on (200,100), off
    // (200,200), off (0,200), on (0,100). As the glyph store writes it with
    // (200,100) moved to (210,100): the on-curve midpoint (100,0) left
    // implied, the contour starting after it.
    const Font moved = withRecord(f, kO, record({{200, 0, 0}, {210, 100, 1}, {200, 200, 0}, {0, 200, 0}, {0, 100, 1},
                                                 {0, 0, 0}}));
    ASSERT_EQ(0, ttGvarFollowGlyf(before, moved.bytes(), reinterpret_cast<const uint8_t *>(f.gvar.data()),
                                  uint32_t(f.gvar.size()), &out));
    ASSERT_TRUE(out.glyfChanged);
    EXPECT_EQ(std::vector<uint32_t>{kO}, out.kept);
    EXPECT_TRUE(out.removed.empty());
    // Its deltas carried: every point of the moved contour named (a
    // renderer infers a point's deltas from its default place, which moved).
    ASSERT_TRUE(out.gvarChanged);
    Font kept;
    kept.glyf = out.glyf;
    kept.loca = out.loca;
    kept.format = out.locaFormat;
    const std::string o = kept.glyf.substr(locaAt(kept, kO), locaAt(kept, kO + 1) - locaAt(kept, kO));
    const std::string want = record({{0, 0, 0}, {100, 0, 1}, {200, 0, 0}, {210, 100, 1}, {200, 200, 0}, {0, 200, 0},
                                     {0, 100, 1}});
    // The same points and flags (the writer's own packing aside): compare
    // through the check, which reads the record, and by point count.
    EXPECT_EQ("", ttGvarCheck(kept.bytes(), 7, reinterpret_cast<const uint8_t *>(out.gvar.data()),
                              uint32_t(out.gvar.size())));
    EXPECT_EQ(o.substr(10, 2), want.substr(10, 2)); // the end point: 6
    fuzzTableSeed("gvar_fixture", "rGvarGlyf", 7, f.gvar);
    fuzzTableSeed("gvar_glyph_record", "rGvarGlyf", 1, o);

    // Two points more than the store would write, one more than stored: the
    // variation data goes, the check holds.
    const Font added = withRecord(f, kO, record({{200, 0, 0}, {210, 100, 1}, {200, 150, 1}, {200, 200, 0},
                                                 {100, 220, 1}, {0, 200, 0}, {0, 100, 1}, {0, 0, 0}}));
    ASSERT_EQ(0, ttGvarFollowGlyf(before, added.bytes(), reinterpret_cast<const uint8_t *>(f.gvar.data()),
                                  uint32_t(f.gvar.size()), &out));
    EXPECT_EQ(std::vector<uint32_t>{kO}, out.removed);
    ASSERT_TRUE(out.gvarChanged);
    EXPECT_EQ("", ttGvarCheck(added.bytes(), 7, reinterpret_cast<const uint8_t *>(out.gvar.data()),
                              uint32_t(out.gvar.size())));
    // A glyph of fewer points than its variation data names: the check
    // finds it, the removal mends it.
    const Font fewer = withRecord(f, kO, record({{0, 0, 1}, {200, 0, 1}, {100, 200, 1}}));
    EXPECT_EQ(0u, ttGvarCheck(fewer.bytes(), 7, reinterpret_cast<const uint8_t *>(f.gvar.data()),
                              uint32_t(f.gvar.size()))
                      .find("the variation data of glyph 3: it names point "));
    ASSERT_EQ(0, ttGvarFollowGlyf(before, fewer.bytes(), reinterpret_cast<const uint8_t *>(f.gvar.data()),
                                  uint32_t(f.gvar.size()), &out));
    EXPECT_EQ(std::vector<uint32_t>{kO}, out.removed);
    EXPECT_EQ("", ttGvarCheck(fewer.bytes(), 7, reinterpret_cast<const uint8_t *>(out.gvar.data()),
                              uint32_t(out.gvar.size())));

    // Two glyphs appended: 'gvar' counts them, without data.
    const Font appended = withRecord(f, 99, std::string(), 2);
    ASSERT_EQ(0, ttGvarFollowGlyf(before, appended.bytes(), reinterpret_cast<const uint8_t *>(f.gvar.data()),
                                  uint32_t(f.gvar.size()), &out));
    EXPECT_EQ((std::vector<uint32_t>{7, 8}), out.added);
    ASSERT_TRUE(out.gvarChanged);
    EXPECT_EQ("", ttGvarCheck(appended.bytes(), 9, reinterpret_cast<const uint8_t *>(out.gvar.data()),
                              uint32_t(out.gvar.size())));
    EXPECT_EQ("'gvar' holds 7 glyphs, the font 9",
              ttGvarCheck(appended.bytes(), 9, reinterpret_cast<const uint8_t *>(f.gvar.data()),
                          uint32_t(f.gvar.size())));
    // Cut short.
    EXPECT_EQ("'gvar' does not read", ttGvarCheck(before, 7, reinterpret_cast<const uint8_t *>(f.gvar.data()), 20));
    EXPECT_EQ(TT_SYNTAX_ERR, ttGvarFollowGlyf(before, before, reinterpret_cast<const uint8_t *>(f.gvar.data()), 20,
                                              &out));
}

// What one step of an edit did, told by the records before and after: a
// point moved, a contour rotated (a new start point), reversed, two
// contours swapped, a point added, one removed, every point removed, a
// point's kind changed.
TEST(GlyfGvar, EditStepsAreToldByTheirRecords)
{
    const std::vector<std::vector<int>> a = {{96, 96, 1}, {304, 96, 1}, {304, 304, 1}, {96, 304, 1}},
                                         b = {{400, 96, 1}, {600, 96, 1}, {600, 304, 1}, {400, 304, 1}};
    const std::string before = contoursRecord({a, b});
    auto rotated = [](std::vector<std::vector<int>> c) {
        std::rotate(c.begin(), c.begin() + 1, c.end());
        return c;
    };
    auto reversed = [](std::vector<std::vector<int>> c) {
        std::reverse(c.begin(), c.end());
        return c;
    };
    std::vector<std::vector<int>> moved = b, kind = a;
    moved[2][0] += 10;
    kind[1][2] = 0;
    struct Case {
        const char *what;
        std::string after;
        uint8_t told;
    } cases[] = {
        {"a point moved", contoursRecord({a, moved}), 0},
        {"a start point moved", contoursRecord({rotated(a), b}), TT_GVAR_TOLD_PERMUTED},
        {"a contour reversed", contoursRecord({a, reversed(b)}), TT_GVAR_TOLD_PERMUTED},
        {"two contours swapped", contoursRecord({b, a}), TT_GVAR_TOLD_PERMUTED},
        {"a start point moved and a point moved", contoursRecord({a, rotated(moved)}), TT_GVAR_TOLD_PERMUTED},
        {"a point added", contoursRecord({a, {{400, 96, 1}, {500, 96, 1}, {600, 96, 1}, {600, 304, 1}, {400, 304, 1}}}),
         TT_GVAR_TOLD_ADDED},
        {"a point removed", contoursRecord({a, {{400, 96, 1}, {600, 96, 1}, {600, 304, 1}}}), TT_GVAR_TOLD_REMOVED},
        {"every point removed", std::string(), TT_GVAR_TOLD_REMOVED},
        {"a point's kind changed", contoursRecord({kind, b}), TT_GVAR_TOLD_PERMUTED},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(int(c.told), int(ttGlyfEditStep(reinterpret_cast<const uint8_t *>(before.data()),
                                                   uint32_t(before.size()),
                                                   reinterpret_cast<const uint8_t *>(c.after.data()),
                                                   uint32_t(c.after.size()))));
    }
    fuzzTableSeed("glyf_edit_step", "rGlyfEditStep", 0, cases[4].after);
    // Implied on-curve points count: a midpoint stored or left implied is
    // one point.
    const std::string stored = record({{0, 0, 0}, {100, 0, 1}, {200, 0, 0}, {200, 200, 1}}),
                      implied = record({{0, 0, 0}, {200, 0, 0}, {200, 200, 1}});
    EXPECT_EQ(4, ttGlyfExplicitPoints(reinterpret_cast<const uint8_t *>(stored.data()), uint32_t(stored.size())));
    EXPECT_EQ(4, ttGlyfExplicitPoints(reinterpret_cast<const uint8_t *>(implied.data()), uint32_t(implied.size())));
    EXPECT_EQ(0, int(ttGlyfEditStep(reinterpret_cast<const uint8_t *>(stored.data()), uint32_t(stored.size()),
                                    reinterpret_cast<const uint8_t *>(implied.data()), uint32_t(implied.size()))));
}

// The deltas follow contours rotated, reversed and swapped (the store told
// of the new order): the glyph is written in its new order, its tuples
// carried, the phantom points' deltas kept; a glyph pasted over loses its
// data and its metrics' variations (unvaried); one with a point added its
// point data only.
TEST(GlyfGvar, DeltasFollowTheirPointsOrGoWithWhatWasTold)
{
    const Font &f = editFixture();
    ASSERT_FALSE(f.gvar.empty());
    const uint32_t square = 3, glyphs = uint32_t(f.loca.size() / (f.format ? 4 : 2)) - 1;
    const std::vector<std::vector<int>> a = {{96, 96, 1}, {304, 96, 1}, {304, 304, 1}, {96, 304, 1}},
                                         b = {{400, 96, 1}, {600, 96, 1}, {600, 304, 1}, {400, 304, 1}};
    const std::string stored = phantoms(f, f.gvar);
    ASSERT_NE(stored.find("3: 0,0 180,0 0,0 0,-90"), std::string::npos) << stored;
    struct Case {
        const char *what;
        std::string record;
        uint8_t told;
        bool kept;
        uint8_t why;
    } cases[] = {
        {"contours swapped", contoursRecord({b, a}), TT_GVAR_TOLD_PERMUTED, true, 0},
        {"a start point moved",
         contoursRecord({{{304, 304, 1}, {96, 304, 1}, {96, 96, 1}, {304, 96, 1}}, b}), TT_GVAR_TOLD_PERMUTED, true, 0},
        {"a contour reversed", contoursRecord({a, {{400, 96, 1}, {400, 304, 1}, {600, 304, 1}, {600, 96, 1}}}),
         TT_GVAR_TOLD_PERMUTED, true, 0},
        {"another glyph pasted over it", contoursRecord({a, b}), TT_GVAR_TOLD_PASTED, false, TT_GVAR_LOST_PASTED},
        {"a point added", contoursRecord({a, {{400, 96, 1}, {500, 96, 1}, {600, 96, 1}, {600, 304, 1}, {400, 304, 1}}}),
         TT_GVAR_TOLD_ADDED, false, TT_GVAR_LOST_ADDED},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<TTGvarEdit> edits(glyphs);
        edits[square].told = c.told;
        // The store's own writing of the glyph as stored: its record.
        const std::string source = contoursRecord({a, b});
        edits[square].source = reinterpret_cast<const uint8_t *>(source.data());
        edits[square].sourceLength = uint32_t(source.size());
        // "another glyph pasted over it" is the stored outline moved by one.
        std::string r = c.record;
        if (c.told == TT_GVAR_TOLD_PASTED)
            r = contoursRecord({{{97, 96, 1}, {304, 96, 1}, {304, 304, 1}, {96, 304, 1}}, b});
        const Font edited = withRecord(f, square, r);
        TTGvarFollow out;
        ASSERT_EQ(0, ttGvarFollowGlyf(f.bytes(), edited.bytes(), reinterpret_cast<const uint8_t *>(f.gvar.data()),
                                      uint32_t(f.gvar.size()), &out, nullptr, edits.data()));
        ASSERT_TRUE(out.gvarChanged);
        Font now = edited;
        if (out.glyfChanged) {
            now.glyf = out.glyf;
            now.loca = out.loca;
            now.format = out.locaFormat;
        }
        EXPECT_EQ("", ttGvarCheck(now.bytes(), glyphs, reinterpret_cast<const uint8_t *>(out.gvar.data()),
                                  uint32_t(out.gvar.size())));
        if (c.kept) {
            EXPECT_EQ(std::vector<uint32_t>{square}, out.kept);
            EXPECT_TRUE(out.removed.empty());
            // The new order written as told.
            EXPECT_EQ(pointsOf(now.glyf.substr(locaAt(now, square), locaAt(now, square + 1) - locaAt(now, square))),
                      pointsOf(r));
            EXPECT_EQ(phantoms(now, out.gvar), stored);
        } else {
            EXPECT_EQ(std::vector<uint32_t>{square}, out.removed);
            EXPECT_EQ(std::vector<uint8_t>{c.why}, out.why);
            EXPECT_EQ(c.told == TT_GVAR_TOLD_PASTED, out.unvaried == std::vector<uint32_t>{square});
            const std::string left = phantoms(now, out.gvar);
            EXPECT_EQ(left.find("3: 0,0 180,0 0,0 0,-90") != std::string::npos, c.told != TT_GVAR_TOLD_PASTED)
                << left;
        }
    }
    fuzzTableSeed("gvar_phantoms", "rGvarPhantoms", 0, f.gvar);
}

} // namespace test_glyfgvar
} // namespace
