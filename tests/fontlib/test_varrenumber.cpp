// Glyph renumbering of the variation tables (ttglyphrenumber.h): 'HVAR' and
// 'VVAR' as fontTools.varLib makes them (tests/tools/var_glyphs_fixture.py:
// without delta-set index maps, and with an advance and a side-bearing map)
// and made here (an advance map made from the glyph ids beside another map,
// maps shorter than the glyphs, a vertical origin map, a store without data
// tables): fontTools reads the renumbered table and finds every kept glyph's
// deltas as before and none for a new glyph; a map of format 1 gives what
// the same map of format 0 gives. 'gvar' keeps every kept glyph's
// variation data. Tables of versions or formats the code does not read give
// 7022, damaged ones 7006, and nothing in either case.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "bebytes.h"
#include "fonttables.h"
#include "fuzzseed.h"
#include "testfonts.h"
#include "ttglyphrenumber.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_varrenumber {

using namespace velmotest;

namespace {

const uint32_t kGlyphs = 7;
// Glyph 2 removed, a glyph inserted before old glyph 5 and one appended.
const std::vector<int32_t> kMap = {0, 1, -1, 2, 3, 5, 6};
const uint32_t kNewCount = 8;
const int32_t kOld[kNewCount] = {0, 1, 3, 4, -1, 5, 6, -1};

std::string tool()
{
    return fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/var_glyphs_fixture.py'";
}

const std::string &fixture(const char *kind)
{
    static std::string paths[2];
    std::string &p = paths[*kind ? 1 : 0];
    if (p.empty()) {
        p = tempDir() + "/var-renumber" + kind + ".ttf";
        EXPECT_EQ(0, runCommand(tool() + " '" + p + "' " + kind));
    }
    return p;
}

// A store of one region on one axis and one data table of byte deltas,
// one row a delta (none: no data table).
std::string store(const std::vector<int> &rows, bool none = false)
{
    BE b;
    b.u16(1).u32(none ? 8 : 12).u16(none ? 0 : 1);
    if (!none)
        b.u32(22);
    b.u16(1).u16(1).u16(0).u16(0x4000).u16(0x4000);
    if (!none) {
        b.u16(unsigned(rows.size())).u16(0).u16(1).u16(0);
        for (int r : rows)
            b.u8(unsigned(r));
    }
    return b.s;
}

// A delta-set index map of (outer << 16 | inner) entries.
std::string map(const std::vector<uint32_t> &entries, unsigned innerBits, unsigned size, unsigned format = 0)
{
    BE b;
    b.u8(format).u8((size - 1) << 4 | (innerBits - 1));
    if (format)
        b.u32(uint32_t(entries.size()));
    else
        b.u16(unsigned(entries.size()));
    for (uint32_t e : entries) {
        const uint32_t v = (e >> 16) << innerBits | (e & 0xFFFF);
        for (unsigned k = size; k-- > 0;)
            b.u8(v >> (8 * k));
    }
    return b.s;
}

// An 'HVAR' (3 maps) or 'VVAR' (4) of the store and the maps (empty: none).
std::string metricsTable(const std::string &st, const std::vector<std::string> &maps)
{
    BE b;
    const uint32_t header = 8 + 4 * uint32_t(maps.size());
    b.u16(1).u16(0).u32(header);
    uint32_t at = header + uint32_t(st.size());
    for (const std::string &m : maps) {
        b.u32(m.empty() ? 0 : at);
        at += uint32_t(m.size());
    }
    b.str(st);
    for (const std::string &m : maps)
        b.str(m);
    return b.s;
}

std::string tableOf(const char *kind, const char *tag)
{
    return fontTable(fixture(kind), tag);
}

} // namespace

// 'HVAR' and 'VVAR' tables of every shape the code reads.
struct MetricsCase {
    const char *what;
    const char *tag;
    std::string table;
    bool varies = true; // glyph 3 has deltas, glyph 0 none
};

std::vector<MetricsCase> metricsCases()
{
    const std::vector<int> rows = {0, 10, 20, 30, 40, 50, 60};
    return {
        {"varLib's, without maps", "HVAR", tableOf("", "HVAR")},
        {"varLib's, without maps", "VVAR", tableOf("", "VVAR")},
        {"an advance and a side-bearing map", "HVAR", tableOf("mapped", "HVAR")},
        {"an advance and a side-bearing map", "VVAR", tableOf("mapped", "VVAR")},
        {"no advance map beside a side-bearing map",
         "HVAR",
         metricsTable(store(rows), {"", map({6, 5, 4, 3, 2, 1, 0}, 3, 1), ""})},
        {"maps shorter than the glyphs, two-byte entries",
         "HVAR",
         metricsTable(store(rows), {map({3, 1, 2}, 16, 2), "", map({6}, 3, 1)})},
        {"a vertical origin map", "VVAR", metricsTable(store(rows), {"", "", "", map({1, 1, 2, 2, 4, 4, 6}, 3, 1)})},
        {"a store without data tables", "HVAR", metricsTable(store({}, true), {map({0, 1, 2, 3, 4, 5, 6}, 3, 1), "", ""}),
         false},
    };
}

// Each table's lines of the fixture's "metrics" (by glyph), before and
// after each case's table went through `through` (its bytes, vertical,
// the new bytes; a failure stops the test), for `after` glyphs; seed(case,
// index) makes its fuzz seed.
struct MetricsLines {
    std::vector<std::vector<std::string>> before, after;
};

MetricsLines metricsThrough(const std::vector<MetricsCase> &cases, const char *name, uint32_t after,
                            const std::function<int16_t(const MetricsCase &, uint8_t **, uint32_t *)> &through,
                            const std::function<void(const MetricsCase &, int)> &seed)
{
    std::string was, now;
    int n = 0;
    for (const MetricsCase &c : cases) {
        SCOPED_TRACE(std::string(c.tag) + ": " + c.what);
        uint8_t *out = nullptr;
        uint32_t length = 0;
        EXPECT_EQ(0, through(c, &out, &length));
        EXPECT_NE(out, nullptr);
        const std::string in = tempDir() + "/" + name + "-in" + std::to_string(n) + ".bin",
                          made = tempDir() + "/" + name + "-out" + std::to_string(n) + ".bin";
        EXPECT_TRUE(writeFile(in, c.table));
        EXPECT_TRUE(writeFile(made, bytes(out, length)));
        std::free(out);
        was += " '" + in + "' " + c.tag + " " + std::to_string(kGlyphs);
        now += " '" + made + "' " + c.tag + " " + std::to_string(after);
        seed(c, n++);
    }
    auto tables = [](const std::string &text) {
        std::vector<std::vector<std::string>> t(1);
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line == "--")
                t.emplace_back();
            else
                t.back().push_back(line);
        }
        t.pop_back();
        return t;
    };
    return {tables(commandOutput(tool() + " metrics" + was)), tables(commandOutput(tool() + " metrics" + now))};
}

TEST(VarRenumber, MetricsVariationsKeepEveryGlyphsDeltas)
{
    const std::vector<int> rows = {0, 10, 20, 30, 40, 50, 60};
    const std::vector<MetricsCase> cases = metricsCases();
    const TTGlyphMap m = {kMap.data(), kGlyphs, kNewCount};
    const MetricsLines lines = metricsThrough(
        cases, "renumber", kNewCount,
        [&](const MetricsCase &c, uint8_t **out, uint32_t *length) {
            return ttRenumberMetricsVariations(reinterpret_cast<const uint8_t *>(c.table.data()),
                                               uint32_t(c.table.size()), m, c.tag[0] == 'V', out, length);
        },
        [](const MetricsCase &c, int n) {
            fuzzTableSeed(std::string("renumber_") + c.tag + "_" + std::to_string(n),
                          c.tag[0] == 'V' ? "rRenumberVvar" : "rRenumberHvar", kGlyphs, c.table);
        });
    const auto &old = lines.before, &now = lines.after;
    ASSERT_EQ(old.size(), cases.size());
    ASSERT_EQ(now.size(), old.size());
    for (size_t i = 0; i < old.size(); ++i) {
        SCOPED_TRACE(std::string(cases[i].tag) + ": " + cases[i].what);
        ASSERT_EQ(old[i].size(), kGlyphs);
        ASSERT_EQ(now[i].size(), kNewCount);
        // Some glyph has deltas: the case shows that they moved.
        if (cases[i].varies)
            EXPECT_NE(old[i][3], old[i][0]);
        for (uint32_t g = 0; g < kNewCount; ++g) {
            std::string want = kOld[g] >= 0 ? old[i][size_t(kOld[g])] : std::string();
            if (kOld[g] < 0) {
                // Every map there names no deltas.
                std::istringstream fields(old[i][0]);
                for (std::string f; fields >> f;)
                    want += (want.empty() ? "" : " ") + std::string(f == "-" ? "-" : "0");
            }
            EXPECT_EQ(now[i][g], want) << "glyph " << g;
        }
    }
    // A map of format 1 (fontTools reads none in these tables) gives what
    // the same map of format 0 gives.
    std::string made[2];
    for (unsigned format = 0; format < 2; ++format) {
        const std::string t = metricsTable(store(rows), {"", "", "", map({1, 1, 2, 2, 4, 4, 6}, 3, 1, format)});
        uint8_t *out = nullptr;
        uint32_t length = 0;
        EXPECT_EQ(0, ttRenumberMetricsVariations(reinterpret_cast<const uint8_t *>(t.data()), uint32_t(t.size()), m,
                                                 true, &out, &length));
        made[format] = bytes(out, length);
        std::free(out);
    }
    EXPECT_FALSE(made[0].empty());
    EXPECT_EQ(made[0], made[1]);
}

TEST(VarRenumber, MetricsVariationsTheCodeDoesNotReadGiveNothing)
{
    const std::vector<int> rows = {0, 10, 20, 30, 40, 50, 60};
    const std::string sound = metricsTable(store(rows), {map({0, 1, 2, 3, 4, 5, 6}, 3, 1), "", ""});
    auto patched = [&](size_t at, std::initializer_list<unsigned> b) {
        std::string t = sound;
        for (unsigned v : b)
            t[at++] = char(v);
        return t;
    };
    const size_t storeAt = 20, mapAt = 20 + store(rows).size();
    // Four-byte entries of two inner bits: outer indexes of 30 bits.
    BE wide;
    wide.u8(0).u8(0x31).u16(kGlyphs);
    for (uint32_t g = 0; g < kGlyphs; ++g)
        wide.u32(0xFFFFFFFCu);
    struct Case {
        const char *what;
        std::string table;
        int16_t status;
    } cases[] = {
        {"version 2", patched(0, {0, 2}), TT_UNSUPPORTED_FORMAT_ERR},
        {"a store of format 2", patched(storeAt, {0, 2}), TT_UNSUPPORTED_FORMAT_ERR},
        {"a map of format 2", patched(mapAt, {2}), TT_UNSUPPORTED_FORMAT_ERR},
        {"cut in its header", sound.substr(0, 10), TT_SYNTAX_ERR},
        {"no store", patched(4, {0, 0, 0, 0}), TT_SYNTAX_ERR},
        {"a map of no entries", patched(mapAt + 2, {0, 0}), TT_SYNTAX_ERR},
        {"rows beyond the table", sound.substr(0, mapAt - 2), TT_SYNTAX_ERR},
        {"an outer index beyond 16 bits", metricsTable(store(rows), {wide.s, "", ""}), TT_SYNTAX_ERR},
    };
    const TTGlyphMap m = {kMap.data(), kGlyphs, kNewCount};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        HeapBytes b(c.table);
        uint8_t *out = reinterpret_cast<uint8_t *>(1);
        uint32_t length = 1;
        EXPECT_EQ(c.status, ttRenumberMetricsVariations(b.p, b.n, m, false, &out, &length));
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(length, 0u);
    }
}

TEST(VarRenumber, GlyphVariationsStayWithTheirGlyphs)
{
    const std::string gvar = tableOf("", "gvar");
    ASSERT_GT(gvar.size(), 40u);
    fuzzTableSeed("renumber_gvar", "rRenumberGvar", kGlyphs, gvar);
    // Glyph g's variation data (flags bit 0: long offsets).
    auto data = [](const std::string &t, uint32_t g) {
        const uint8_t *p = reinterpret_cast<const uint8_t *>(t.data());
        const bool wide = p[15] & 1;
        const uint32_t base = uint32_t(p[16]) << 24 | uint32_t(p[17]) << 16 | uint32_t(p[18]) << 8 | p[19];
        auto at = [&](uint32_t i) {
            const uint8_t *o = p + 20 + i * (wide ? 4 : 2);
            return wide ? uint32_t(o[0]) << 24 | uint32_t(o[1]) << 16 | uint32_t(o[2]) << 8 | o[3]
                        : 2u * (uint32_t(o[0]) << 8 | o[1]);
        };
        return t.substr(base + at(g), at(g + 1) - at(g));
    };
    const TTGlyphMap m = {kMap.data(), kGlyphs, kNewCount};
    uint8_t *out = nullptr;
    uint32_t length = 0;
    ASSERT_EQ(0, ttRenumberGvar(reinterpret_cast<const uint8_t *>(gvar.data()), uint32_t(gvar.size()), m, &out,
                                &length));
    const std::string now = bytes(out, length);
    std::free(out);
    EXPECT_EQ(now.substr(4, 4), gvar.substr(4, 4)); // axes, shared tuples
    EXPECT_EQ(uint8_t(now[12]) << 8 | uint8_t(now[13]), int(kNewCount));
    for (uint32_t g = 0; g < kNewCount; ++g)
        EXPECT_EQ(data(now, g), kOld[g] >= 0 ? data(gvar, uint32_t(kOld[g])) : std::string()) << g;
    EXPECT_FALSE(data(gvar, 3).empty());
    // Another glyph count than the font's, a table cut short.
    const TTGlyphMap other = {kMap.data(), kGlyphs - 1, kNewCount};
    for (const std::string &bad : {gvar.substr(0, 30), gvar}) {
        HeapBytes b(bad);
        EXPECT_EQ(TT_SYNTAX_ERR, ttRenumberGvar(b.p, b.n, bad.size() == gvar.size() ? other : m, &out, &length));
        EXPECT_EQ(out, nullptr);
    }
}

// Glyphs whose metrics vary no more (a glyph pasted over another): their
// items are items without deltas in every map (one made where the table has
// only another), a glyph beyond a map's end too; without maps their rows
// are zeros. Every other glyph keeps its deltas.
TEST(VarRenumber, MetricsOfGlyphsThatVaryNoMore)
{
    const std::vector<MetricsCase> cases = metricsCases();
    const uint32_t unvaried[] = {3, 5};
    const MetricsLines lines = metricsThrough(
        cases, "unvary", kGlyphs,
        [&](const MetricsCase &c, uint8_t **out, uint32_t *length) {
            return ttMetricsVariationsUnvary(reinterpret_cast<const uint8_t *>(c.table.data()),
                                             uint32_t(c.table.size()), c.tag[0] == 'V', unvaried, 2, kGlyphs, out,
                                             length);
        },
        [](const MetricsCase &c, int n) {
            fuzzTableSeed(std::string("unvary_") + c.tag + "_" + std::to_string(n), "rMetricsVariations",
                          uint16_t((c.tag[0] == 'V' ? 1 : 0) | 5 << 1), c.table);
        });
    ASSERT_EQ(lines.after.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(std::string(cases[i].tag) + ": " + cases[i].what);
        ASSERT_EQ(lines.after[i].size(), kGlyphs);
        for (uint32_t g = 0; g < kGlyphs; ++g) {
            const std::string &old = lines.before[i][g], &made = lines.after[i][g];
            if (g != 3 && g != 5) {
                EXPECT_EQ(made, old) << "glyph " << g;
                continue;
            }
            std::string want;
            std::istringstream fields(old);
            for (std::string f; fields >> f;)
                want += (want.empty() ? "" : " ") + std::string(f == "-" ? "-" : "0");
            EXPECT_EQ(made, want) << "glyph " << g;
        }
    }
}

// The advances 'HVAR' and 'VVAR' give at the masters' locations against
// those of the phantom points of 'gvar': varLib's agree; an 'HVAR' whose
// glyph 3 varies no more and a 'VVAR' whose glyph 4 varies by 50 units
// more disagree there, named with the location and both changes; a table
// that does not read gives its status.
TEST(VarRenumber, AdvancesThroughTheMetricsAndThePhantomPoints)
{
    const std::string glyf = tableOf("", "glyf"), loca = tableOf("", "loca"), gvar = tableOf("", "gvar"),
                      hvar = tableOf("", "HVAR"), vvar = tableOf("", "VVAR");
    const std::string head = tableOf("", "head");
    const TTGlyfBytes font{reinterpret_cast<const uint8_t *>(glyf.data()), uint32_t(glyf.size()),
                           reinterpret_cast<const uint8_t *>(loca.data()), uint32_t(loca.size()),
                           int16_t(head.size() > 51 ? head[51] : 0)};
    auto disagree = [&](const std::string &h, const std::string &v, std::vector<TTAdvanceDisagreement> *out) {
        return ttMetricsVariationsDisagree(font, reinterpret_cast<const uint8_t *>(gvar.data()), uint32_t(gvar.size()),
                                           reinterpret_cast<const uint8_t *>(h.data()), uint32_t(h.size()),
                                           reinterpret_cast<const uint8_t *>(v.data()), uint32_t(v.size()), out);
    };
    std::vector<TTAdvanceDisagreement> differ;
    ASSERT_EQ(0, disagree(hvar, vvar, &differ));
    EXPECT_TRUE(differ.empty());
    const uint32_t three = 3;
    uint8_t *out = nullptr;
    uint32_t length = 0;
    ASSERT_EQ(0, ttMetricsVariationsUnvary(reinterpret_cast<const uint8_t *>(hvar.data()), uint32_t(hvar.size()), false,
                                           &three, 1, kGlyphs, &out, &length));
    const std::string still = bytes(out, length);
    std::free(out);
    // VVAR's glyph 4: its row of the first data table (no maps), bytes or
    // words of one region.
    std::string more = vvar;
    const uint8_t *v = reinterpret_cast<const uint8_t *>(vvar.data());
    const uint32_t storeAt = uint32_t(v[4]) << 24 | uint32_t(v[5]) << 16 | uint32_t(v[6]) << 8 | v[7];
    const uint8_t *st = v + storeAt;
    const uint32_t dataAt = storeAt + (uint32_t(st[8]) << 24 | uint32_t(st[9]) << 16 | uint32_t(st[10]) << 8 | st[11]);
    const uint8_t *d = v + dataAt;
    ASSERT_EQ(d[4] << 8 | d[5], 1) << "one region";
    const bool words = (d[2] << 8 | d[3]) != 0;
    const uint32_t row = dataAt + 8 + 4 * (words ? 2 : 1);
    const int was = words ? int16_t(v[row] << 8 | v[row + 1]) : int8_t(v[row]);
    if (words) {
        more[row] = char(uint16_t(was + 50) >> 8);
        more[row + 1] = char((was + 50) & 0xFF);
    } else {
        ASSERT_LT(was + 50, 128);
        more[row] = char(was + 50);
    }
    ASSERT_EQ(0, disagree(still, more, &differ));
    ASSERT_EQ(differ.size(), 2u);
    EXPECT_EQ(differ[0].glyph, 3u);
    EXPECT_FALSE(differ[0].vertical);
    EXPECT_EQ(differ[0].location, std::vector<float>{1.0f});
    EXPECT_EQ(differ[0].metrics, 0.0);
    EXPECT_NE(differ[0].outline, 0.0);
    EXPECT_EQ(differ[1].glyph, 4u);
    EXPECT_TRUE(differ[1].vertical);
    EXPECT_EQ(differ[1].metrics, differ[1].outline + 50);
    EXPECT_EQ(TT_SYNTAX_ERR, disagree(hvar.substr(0, 10), vvar, &differ));
}

} // namespace test_varrenumber
} // namespace
