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

#include <string>
#include <vector>

#include "bebytes.h"
#include "fonttables.h"
#include "fuzzseed.h"
#include "testfonts.h"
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

const Font &fixture()
{
    static Font f;
    if (f.glyf.empty()) {
        const std::string path = tempDir() + "/glyfgvar-fixture.ttf";
        EXPECT_EQ(0, runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/var_layout_fixture.py' '" + path +
                                "'"));
        f.glyf = fontTable(path, "glyf");
        f.loca = fontTable(path, "loca");
        f.gvar = fontTable(path, "gvar");
        const std::string head = fontTable(path, "head");
        f.format = head.size() > 51 ? int16_t(head[51]) : 0;
    }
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
    EXPECT_FALSE(out.gvarChanged);
    Font kept;
    kept.glyf = out.glyf;
    kept.loca = out.loca;
    kept.format = out.locaFormat;
    const std::string o = kept.glyf.substr(locaAt(kept, kO), locaAt(kept, kO + 1) - locaAt(kept, kO));
    const std::string want = record({{0, 0, 0}, {100, 0, 1}, {200, 0, 0}, {210, 100, 1}, {200, 200, 0}, {0, 200, 0},
                                     {0, 100, 1}});
    // The same points and flags (the writer's own packing aside): compare
    // through the check, which reads the record, and by point count.
    EXPECT_EQ("", ttGvarCheck(kept.bytes(), 7, reinterpret_cast<const uint8_t *>(f.gvar.data()),
                              uint32_t(f.gvar.size())));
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

} // namespace test_glyfgvar
} // namespace
