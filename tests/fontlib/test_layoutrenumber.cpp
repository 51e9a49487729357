// Glyph renumbering of 'GSUB', 'GPOS' and 'GDEF' (ttglyphrenumber.h) over a
// fontTools-built font holding a lookup of every kind the renumbering maps
// (tests/tools/layout_fixture.py) and a variable one whose tables hold
// variation data (tests/tools/var_layout_fixture.py): fontTools reads the
// renumbered tables under the new glyph order and finds, by glyph name, the
// old content without the mappings that name a removed glyph. Tables the
// codec cannot map faithfully give 7022, damaged ones 7006, and nothing in
// either case.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "bebytes.h"
#include "fonttables.h"
#include "fuzzseed.h"
#include "libmessages.h"
#include "testfonts.h"
#include "ttglyphrenumber.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_layoutrenumber {

using namespace velmotest;

namespace {

const uint32_t kGlyphs = 41; // .notdef, g01-g40

const std::string &fixture()
{
    static std::string path;
    if (path.empty()) {
        path = tempDir() + "/layout-renumber-fixture.ttf";
        EXPECT_EQ(runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/layout_fixture.py' '" + path + "'"), 0);
    }
    return path;
}

std::string glyphName(uint32_t id)
{
    char b[16];
    std::snprintf(b, sizeof b, "g%02u", id);
    return id ? std::string(b) : std::string(".notdef");
}

typedef int16_t (*Renumber)(const uint8_t *, uint32_t, const TTGlyphMap &, uint8_t **, uint32_t *);

struct Table {
    const char *tag;
    Renumber renumber;
    const char *fuzzReader;
};
const Table kTables[] = {{"GSUB", ttRenumberGsub, "rRenumberGsub"},
                         {"GPOS", ttRenumberGpos, "rRenumberGpos"},
                         {"GDEF", ttRenumberGdef, "rRenumberGdef"}};

// An edit of a fixture's glyphs: old id ranges removed, glyphs inserted
// (count before an old id; the glyph count for the end).
struct Edit {
    const char *what;
    std::vector<std::pair<uint32_t, uint32_t>> removed;
    std::vector<std::pair<uint32_t, uint32_t>> inserted;
};

const Edit kEdits[] = {
    {"nothing changes", {}, {}},
    {"a delta source, a listed substitute, a ligature component, a pair's second glyph", {{3, 3}}, {}},
    {"sequence glyphs, a ligature component, a base, pairs at both ends", {{5, 7}}, {}},
    {"every alternate of a set, every cursive glyph, a delta substitute", {{11, 13}}, {}},
    {"a ligature glyph with carets and attachments, a mark", {{14, 14}, {30, 30}}, {}},
    {"glyphs inserted inside coverage and class ranges and at the end", {}, {{3, 2}, {12, 1}, {41, 1}}},
    {"removed and inserted together", {{2, 2}, {31, 32}}, {{20, 3}}},
    {"every glyph but .notdef: empty coverages", {{1, 40}}, {}},
};

bool removedBy(const Edit &e, uint32_t id)
{
    for (const auto &r : e.removed)
        if (id >= r.first && id <= r.second)
            return true;
    return false;
}

// The map of an edit of the glyphs names and the new glyph order (inserted
// glyphs "newN").
std::vector<int32_t> mapOf(const Edit &e, const std::vector<std::string> &names, std::vector<std::string> *order)
{
    const uint32_t count = uint32_t(names.size());
    std::vector<int32_t> map(count, -1);
    int inserted = 0;
    auto insert = [&](uint32_t before) {
        for (const auto &i : e.inserted)
            if (i.first == before)
                for (uint32_t k = 0; k < i.second; k++)
                    order->push_back("new" + std::to_string(++inserted));
    };
    for (uint32_t id = 0; id < count; id++) {
        insert(id);
        if (removedBy(e, id))
            continue;
        map[id] = int32_t(order->size());
        order->push_back(names[id]);
    }
    insert(count);
    return map;
}

// The lines of a tool run on input, with the arguments after its output.
std::string tool(const std::string &script, const std::string &input, const std::string &args)
{
    const std::string out = tempDir() + "/layout-renumber-lines.txt";
    std::remove(out.c_str());
    const std::string cmd =
        fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/" + script + "' '" + input + "' '" + out + "'" + args;
    EXPECT_EQ(runCommand(cmd), 0) << cmd;
    return readFile(out);
}

// The edit of the tables of a font of the glyphs names, each renumbered,
// read back by fontTools under the new order (tests/tools/layout_renumbered.py),
// compared with the old tables' lines less those of the removed glyphs;
// fuzz seeds "<seed><tag>" of the tables.
void expectRenumbered(const std::string &font, const std::vector<std::string> &names, const Edit &e,
                      const std::string &seed)
{
    std::vector<std::string> order;
    const std::vector<int32_t> map = mapOf(e, names, &order);
    const uint32_t count = uint32_t(names.size());
    const TTGlyphMap m = {map.data(), count, uint32_t(order.size())};
    std::string orderText, leftOut, tables;
    for (const std::string &n : order)
        orderText += n + "\n";
    for (uint32_t id = 0; id < count; id++)
        if (map[id] < 0)
            leftOut += " '" + names[id] + "'";
    const std::string orderPath = tempDir() + "/layout-renumber-order.txt";
    ASSERT_TRUE(writeFile(orderPath, orderText));
    for (const Table &t : kTables) {
        const std::string in = fontTable(font, t.tag);
        ASSERT_FALSE(in.empty()) << t.tag;
        fuzzTableSeed(seed + t.tag, t.fuzzReader, uint16_t(count), in);
        uint8_t *out = nullptr;
        uint32_t length = 0;
        const uint8_t *bytes = reinterpret_cast<const uint8_t *>(in.data());
        EXPECT_EQ(t.renumber(bytes, uint32_t(in.size()), m, &out, &length), 0) << e.what << " " << t.tag;
        ASSERT_NE(out, nullptr) << e.what << " " << t.tag;
        EXPECT_EQ(length % 4, 0u);
        const std::string path = tempDir() + "/layout-renumber-" + t.tag + ".bin";
        EXPECT_TRUE(writeFile(path, std::string(reinterpret_cast<const char *>(out), length)));
        std::free(out);
        tables += std::string(" ") + t.tag + "='" + path + "'";
    }
    const std::string expected = tool("layout_refs.py", font, leftOut);
    EXPECT_GT(expected.size(), 100u);
    EXPECT_EQ(tool("layout_renumbered.py", orderPath, tables), expected) << e.what;
}

// A GSUB (or GPOS) of one lookup of the given type with one subtable.
std::string oneLookup(unsigned type, const std::string &subtable)
{
    return be16({1, 0, 10, 12, 14, 0, 0, 1, 4, type, 0, 1, 8}) + subtable;
}

} // namespace

TEST(LayoutRenumber, MappingsFollowTheirGlyphsAndThoseOfRemovedGlyphsGo)
{
    LibMessages quiet;
    std::vector<std::string> names;
    for (uint32_t id = 0; id < kGlyphs; id++)
        names.push_back(glyphName(id));
    for (const Edit &e : kEdits)
        expectRenumbered(fixture(), names, e, "renumber_");
}

// A GDEF 1.3 whose item variation store the device tables of GPOS name, a
// GSUB 1.1 whose feature variations substitute 'rvrn' from wght 500 on and
// a GPOS 1.1 whose feature variations add a lookup to 'kern': the store and
// the feature variations come out as they were (they name no glyph), the
// glyph ids of the lookups they substitute follow.
TEST(LayoutRenumber, VariationDataOfTheTablesStays)
{
    LibMessages quiet;
    const std::string font = tempDir() + "/layout-renumber-var.ttf";
    ASSERT_EQ(runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/var_layout_fixture.py' '" + font +
                         "' gposvar"),
              0);
    const std::vector<std::string> names = {".notdef", "a", "b", "o", "acutecomb", "dollar", "dollar.alt"};
    const std::string lines = tool("layout_refs.py", font, "");
    for (const char *part : {"GSUB featvar 0 ", "GPOS featvar 0 ", "GDEF version 0x10003", "GDEF varstore {",
                             "DeltaFormat=32768"})
        EXPECT_NE(lines.find(part), std::string::npos) << part << "\n" << lines;
    const Edit edits[] = {
        {"a base removed, a glyph inserted before the substituted one", {{3, 3}}, {{5, 1}}},
        {"a glyph inserted first, the mark removed", {{4, 4}}, {{1, 1}}},
        {"the substitute of the feature variations removed, a glyph inserted at the end", {{6, 6}}, {{7, 1}}},
    };
    for (const Edit &e : edits)
        expectRenumbered(font, names, e, "renumber_var_");
}

TEST(LayoutRenumber, WhatCannotBeMappedFaithfullyIsRefused)
{
    LibMessages quiet;
    std::vector<int32_t> map(kGlyphs);
    for (uint32_t i = 0; i < kGlyphs; i++)
        map[i] = i < 2 ? int32_t(i) : i == 2 ? -1 : int32_t(i - 1);
    const TTGlyphMap m = {map.data(), kGlyphs, kGlyphs - 1};
    const std::string gsub = fontTable(fixture(), "GSUB"), gpos = fontTable(fixture(), "GPOS"),
                      gdef = fontTable(fixture(), "GDEF");
    struct Case {
        const char *what;
        Renumber renumber;
        std::string bytes;
        int16_t status;
    } cases[] = {
        // Context substitution format 1: the codec does not read its rules.
        {"context format 1", ttRenumberGsub, oneLookup(5, be16({1, 6, 0, 1, 1, 3})), TT_UNSUPPORTED_FORMAT_ERR},
        // Feature variations that reach beyond the table are damaged.
        {"feature variations cut short", ttRenumberGsub, be16({1, 1, 14, 16, 18, 0, 20, 0, 0, 0, 1, 0, 0, 1}),
         TT_SYNTAX_ERR},
        // A GDEF that names a store the table does not hold is damaged.
        {"GDEF 1.3 with a store cut short", ttRenumberGdef, be16({1, 3, 0, 0, 0, 0, 0, 0, 18, 0, 0}), TT_SYNTAX_ERR},
        // Two substitutes for a coverage of one glyph.
        {"array longer than its coverage", ttRenumberGsub, oneLookup(1, be16({2, 10, 2, 5, 6, 1, 1, 4})),
         TT_SYNTAX_ERR},
        {"GSUB cut short", ttRenumberGsub, gsub.substr(0, gsub.size() / 2), TT_SYNTAX_ERR},
        {"GPOS cut short", ttRenumberGpos, gpos.substr(0, gpos.size() / 2), TT_SYNTAX_ERR},
        {"GDEF cut short", ttRenumberGdef, gdef.substr(0, gdef.size() / 2), TT_SYNTAX_ERR},
    };
    for (const Case &c : cases) {
        uint8_t *out = reinterpret_cast<uint8_t *>(1);
        uint32_t length = 1;
        EXPECT_EQ(c.renumber(reinterpret_cast<const uint8_t *>(c.bytes.data()), uint32_t(c.bytes.size()), m, &out,
                             &length),
                  c.status)
            << c.what;
        EXPECT_EQ(out, nullptr) << c.what;
        EXPECT_EQ(length, 0u) << c.what;
    }
}

} // namespace test_layoutrenumber
} // namespace
