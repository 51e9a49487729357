// The feature file statement parser against fontTools feaLib's parser: the
// feature files written from the layout tables of the installed fonts (by
// tests/tools/fea_export.py, through fontTools, and by the library's own
// feature file writer) and a hand-made file with every rule form parse without a message, and every block, language system,
// class definition and rule starts where feaLib puts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "featest.h"
#include "fonttables.h"
#include "pedfeat.h"
#include "pedmessages.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_pedfeatfonts {

using namespace velmotest;

namespace {

std::string &g_msgs = velmotest::pedMessages();
const auto collectMsg = velmotest::pedCollectMessage;

struct Pos {
    std::string category;
    int line, column;
    bool operator<(const Pos &o) const
    {
        return std::tie(line, column, category) < std::tie(o.line, o.column, o.category);
    }
    bool operator==(const Pos &o) const
    {
        return line == o.line && column == o.column && category == o.category;
    }
};

std::string categoryOf(const PedStmt &s)
{
    switch (s.type) {
    case PED_FEATURE:
        return "feature";
    case PED_LOOKUP_STANDALONE:
    case PED_LOOKUP_FEATURE:
        return "lookup";
    case PED_LOOKUP_USE:
        return "lookupref";
    case PED_LANGSYS:
        return "langsys";
    case PED_GCLASS_ASSIGN:
        return "class";
    case PED_MARK_STATEMENT:
        return "markclass";
    case PED_SCRIPT:
        return "script";
    case PED_LANGUAGE:
        return "language";
    case PED_LOOKUPFLAG:
        return "lookupflag";
    case PED_STATEMENT:
        // ignore rules are statements of their own kind here
        if (s.crs.pstr && s.crs.size >= 6 && std::string(s.crs.pstr->ptr + s.crs.pos, 6) == "ignore")
            return "rule";
        return "";
    default:
        return s.type >= PED_SUBST && s.type <= PED_POS_PAIR ? "rule" : "";
    }
}

// Positions of the statements our parser reports, as feaLib's script names them.
std::vector<Pos> ourPositions(const std::string &text, std::string *msgs, size_t *count)
{
    ped_init(collectMsg);
    g_msgs.clear();
    PedFctx *fcx = ped_ctx_alloc();
    PedStmtList l;
    PedStmtList_init(&l);
    EXPECT_EQ(0, ped_ctx_parse_text(fcx, "x.fea", text.data(), text.size(), &l, ped_stmt_select));
    *msgs = g_msgs;
    *count = l.count;
    std::vector<size_t> lineStarts{0};
    for (size_t k = 0; k < text.size(); ++k)
        if (text[k] == '\n')
            lineStarts.push_back(k + 1);
    std::vector<Pos> out;
    for (size_t i = 0; i < l.count; ++i) {
        std::string c = categoryOf(l.entries[i]);
        if (c.empty())
            continue;
        size_t at = l.entries[i].crs.pos;
        size_t line = std::upper_bound(lineStarts.begin(), lineStarts.end(), at) - lineStarts.begin();
        out.push_back({c, (int)line, (int)(at - lineStarts[line - 1] + 1)});
    }
    std::sort(out.begin(), out.end());
    PedStmtList_exit(&l);
    ped_ctx_free(&fcx);
    return out;
}

std::vector<Pos> feaLibPositions(const std::string &listing)
{
    std::vector<Pos> out;
    std::istringstream in(listing);
    Pos p;
    while (in >> p.category >> p.line >> p.column)
        out.push_back(p);
    std::sort(out.begin(), out.end());
    return out;
}

std::string tool(const std::string &name)
{
    return std::string(VELMO_TEST_TOOLS) + "/" + name;
}

// The messages without the reports of glyph names that begin with a full stop.
std::string withoutDotNames(const std::string &msgs)
{
    std::string out;
    std::istringstream in(msgs);
    std::string line;
    while (std::getline(in, line))
        if (line.find("invalid first character in name") == std::string::npos ||
            line.find("(text was '\\.") == std::string::npos)
            out += line + "\n";
    return out;
}

void compareWithFeaLib(const std::string &key, const std::string &text, const std::string &feaPath,
                       const std::vector<std::string> &inputs, bool dotNames = false)
{
    std::string listing;
    ASSERT_TRUE(cachedCommandOutput(key, fontToolsPython() + " " + tool("fea_positions.py") + " " + feaPath, inputs,
                                    &listing));
    std::vector<Pos> theirs = feaLibPositions(listing);
    std::string msgs;
    size_t count = 0;
    std::vector<Pos> ours = ourPositions(text, &msgs, &count);
    EXPECT_EQ("", dotNames ? withoutDotNames(msgs) : msgs) << key;
    ASSERT_GT(theirs.size(), 10u) << key;
    EXPECT_EQ(theirs.size(), ours.size()) << key;
    size_t n = std::min(theirs.size(), ours.size()), bad = 0;
    for (size_t i = 0; i < n && bad < 5; ++i)
        if (!(theirs[i] == ours[i])) {
            ++bad;
            ADD_FAILURE() << key << ": feaLib " << theirs[i].category << " " << theirs[i].line << ":"
                          << theirs[i].column << ", ours " << ours[i].category << " " << ours[i].line << ":"
                          << ours[i].column;
        }
}

struct FontCase {
    const char *font;
    int number;
};

TEST(PedFeaLib, FontExports)
{
    const FontCase cases[] = {
        {"DejaVuSans.ttf", 0},
        {"FreeSerif.otf", 0},
        {"NotoSansCJK-Regular.ttc", 0},
    };
    for (const FontCase &c : cases) {
        std::string font = fontPath(c.font);
        ASSERT_FALSE(font.empty());
        std::string key = std::string("fea_export_") + c.font;
        std::string text;
        ASSERT_TRUE(cachedCommandOutput(key,
                                        fontToolsPython() + " " + tool("fea_export.py") + " " + font + " " +
                                            std::to_string(c.number),
                                        {font, tool("fea_export.py")}, &text));
        ASSERT_GT(text.size(), 1000u);
        // The listing is cached beside the export: the file it reads is
        // written again only when the export changes.
        std::string feaPath = testCacheDir() + "/" + key + ".fea";
        if (readFile(feaPath) != text) {
            ASSERT_TRUE(writeFile(feaPath, text));
        }
        compareWithFeaLib(std::string("fea_positions_") + c.font, text, feaPath, {feaPath, tool("fea_positions.py")});
    }
}

// The library's own feature file writer (GSUB, GPOS, GDEF, BASE) on the same fonts
// (FreeSerif's export, 7 MB of class lists, left to the writer's tests).
// Glyph names such as .null, which the writer writes as they are, are
// reported as names with an invalid first character, and are no syntax
// error.
TEST(PedFeaLib, WriterExports)
{
#ifdef VELMO_TEST_SANITIZED
    GTEST_SKIP() << "whole-font exports through the writer: plain build only";
#endif
    const FontCase cases[] = {
        {"DejaVuSans.ttf", 0},
        {"NotoSansCJK-Regular.ttc", 0},
    };
    for (const FontCase &c : cases) {
        std::string font = fontPath(c.font);
        ASSERT_FALSE(font.empty());
        auto tables = fontTables(font, c.number);
        ASSERT_FALSE(tables["GSUB"].empty()) << c.font;
        std::map<std::string, std::string> layout;
        for (const char *tag : {"GSUB", "GPOS", "GDEF", "BASE"})
            if (!tables[tag].empty())
                layout[tag] = tables[tag];
        FeaExport e = writeFeatureFile(layout, fontToolsGlyphOrder(font, c.number));
        ASSERT_EQ(0, e.readStatus) << c.font;
        ASSERT_GT(e.text.size(), 1000u) << c.font;
        std::string key = std::string("fea_writer_") + c.font;
        std::string feaPath = testCacheDir() + "/" + key + ".fea";
        if (readFile(feaPath) != e.text) {
            ASSERT_TRUE(writeFile(feaPath, e.text));
        }
        compareWithFeaLib(std::string("fea_positions_writer_") + c.font, e.text, feaPath,
                          {feaPath, tool("fea_positions.py")}, true);
    }
}

TEST(PedFeaLib, EveryRuleForm)
{
    std::string path = dataPath("fea/rules.fea");
    std::string text = readFile(path);
    ASSERT_FALSE(text.empty());
    compareWithFeaLib("fea_positions_rules", text, path, {path, tool("fea_positions.py")});
}

} // namespace

} // namespace test_pedfeatfonts
} // namespace
