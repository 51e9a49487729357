// The glyph names and texts of the exchange's text formats: a font's names
// as a format holds them, each glyph named once (text/glyphnames.h, and the
// feature file's through feaGlyphNameSubstitutes), and the AFM syntax
// check of the AFM export (exchange/lib/afmcheck.h).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "afmcheck.h"
#include "featurewriter.h"
#include "glyphnames.h"
#include "libmessages.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_textformats {

using velmotest::LibMessages;

namespace {

// A format that holds any name without a "~" (the empty one too).
bool noTilde(const char *n)
{
    return !strchr(n, '~');
}

std::vector<const char *> pointers(const std::vector<std::string> &v)
{
    std::vector<const char *> p;
    for (const std::string &s : v)
        p.push_back(s.c_str());
    return p;
}

} // namespace

// The names a format cannot hold and each further glyph of a repeated name
// become glyphNNNNN (".1" and on where the list holds that name); the first
// glyph of a repeated name keeps it; names need not be unique when not
// asked; an empty name is one the format decides on (without a format's
// rule, none holds it).
TEST(GlyphNameSubstitutes, UnwritableAndRepeatedNames)
{
    const struct Case {
        const char *what;
        std::vector<std::string> names;
        bool unique;
        std::vector<std::string> made;
        std::vector<uint32_t> unwritable, repeated;
    } cases[] = {
        {"all held", {"notdef", "A", "B"}, true, {"notdef", "A", "B"}, {}, {}},
        {"a repeated name", {"notdef", "A", "W", "W", "W"}, true,
         {"notdef", "A", "W", "glyph00003", "glyph00004"}, {}, {3, 4}},
        {"a name not held", {"notdef", "A~1", "B"}, true, {"notdef", "glyph00001", "B"}, {1}, {}},
        {"the generated name taken", {"notdef", "x~1", "glyphzz", "glyph00001"}, true,
         {"notdef", "glyph00001.1", "glyphzz", "glyph00001"}, {1}, {}},
        {"repeats kept when not unique", {"notdef", "W", "W", "x~y"}, false, {"notdef", "W", "W", "glyph00003"},
         {3}, {}},
        {"an empty name the format holds", {"notdef", ""}, true, {"notdef", ""}, {}, {}},
    };
    for (const Case &c : cases) {
        const std::vector<const char *> p = pointers(c.names);
        const GlyphNameSubstitutes s = glyphNameSubstitutes(p.data(), uint32_t(p.size()), noTilde, c.unique);
        EXPECT_EQ(s.names, c.made) << c.what;
        EXPECT_EQ(s.unwritable, c.unwritable) << c.what;
        EXPECT_EQ(s.repeated, c.repeated) << c.what;
        EXPECT_EQ(s.changed(), !c.unwritable.empty() || !c.repeated.empty()) << c.what;
    }
    const std::vector<std::string> names = {"A", "W", "W", std::string("x\x01~y"), ""};
    const std::vector<const char *> p = pointers(names);
    const GlyphNameSubstitutes s = glyphNameSubstitutes(p.data(), 5, noTilde);
    EXPECT_EQ(glyphNameChanges({2, 3}, p.data(), s), "2 \"W\" as \"glyph00002\", 3 \"x\\x01~y\" as \"glyph00003\"");
    EXPECT_EQ(glyphNameChanges({2, 3}, p.data(), s, 1), "2 \"W\" as \"glyph00002\", and 1 more");
    // Without a format's rule no empty name is held.
    EXPECT_EQ(glyphNameSubstitutes(p.data(), 5, nullptr).names[4], "glyph00004");
}

// The feature file's names: the characters of feaglyphname.h, at most 63;
// a repeated name once; the replacement warns of each name the syntax
// cannot hold and of the repeated ones in one warning. A null entry stays.
TEST(GlyphNameSubstitutes, FeatureFileNames)
{
    std::vector<std::string> names = {".notdef", "A~x", "NULL#0", std::string(70, 'L'), "W", "W", "1abc", "D+p*q"};
    const std::vector<const char *> p = pointers(names);
    const GlyphNameSubstitutes s = feaGlyphNameSubstitutes(p.data(), int32_t(p.size()));
    EXPECT_EQ(s.names, (std::vector<std::string>{".notdef", "A~x", "glyph00002", "glyph00003", "W", "glyph00005",
                                                 "glyph00006", "D+p*q"}));
    std::vector<char *> owned;
    for (const std::string &n : names)
        owned.push_back(strdup(n.c_str()));
    owned.push_back(nullptr);
    LibMessages m;
    EXPECT_EQ(feaReplaceUnwritableNames(owned.data(), int32_t(owned.size())), 4);
    for (size_t i = 0; i < s.names.size(); ++i)
        EXPECT_STREQ(owned[i], s.names[i].c_str()) << i;
    EXPECT_EQ(owned.back(), nullptr);
    EXPECT_NE(m.text.find("[WARNING] glyph 2 \"NULL#0\": the name cannot be written in a feature file; written as "
                          "\"glyph00002\"\n"),
              std::string::npos)
        << m.text;
    EXPECT_NE(m.text.find("[WARNING] 1 glyphs are named as a glyph before them: written as generated names (the first "
                          "glyph of a name keeps it): glyph 5 \"W\" as \"glyph00005\"\n"),
              std::string::npos)
        << m.text;
    for (char *n : owned)
        free(n);
}

// The AFM check reads what afmLib takes: a sound text gives its glyph names
// and pair count; each fault is named with its line.
TEST(AfmCheck, SoundTextsAndFaults)
{
    const std::string head = "StartFontMetrics 3.0\nComment Copyright x\nFontName A-B\nFontBBox -1 -2 3 4\n";
    const std::string chars = "StartCharMetrics 2\nC -1 ; WX 500 ; N .notdef ; B 0 0 1 1 ;\n"
                              "C 65 ; WX 512.5 ; N A ; B -1 0 1.5 2 ;\nEndCharMetrics\n";
    const std::string kern = "StartKernData\nStartKernPairs 1\nKPX A .notdef -40\nEndKernPairs\nEndKernData\n";
    const std::string sound = head + chars + kern + "EndFontMetrics\n";
    AfmRead r;
    ASSERT_TRUE(afmCheck(sound.data(), sound.size(), &r)) << r.error;
    EXPECT_EQ(r.glyphs, (std::vector<std::string>{".notdef", "A"}));
    EXPECT_EQ(r.kernPairs, 1u);
    const std::string crlf = "StartFontMetrics 2.0\r\nStartCharMetrics 0\r\nEndCharMetrics\r\nEndFontMetrics\r\n";
    EXPECT_TRUE(afmCheck(crlf.data(), crlf.size(), &r)) << r.error;
    const struct {
        std::string text;
        const char *error;
    } faults[] = {
        {"FontName x\n" + chars + "EndFontMetrics\n", "line 1: no StartFontMetrics and version first"},
        {"StartFontMetrics 3.0\nFullName Caf\xc3\xa9\n" + chars + "EndFontMetrics\n",
         "line 2: a byte 195 outside printable ASCII"},
        {head + "StartCharMetrics 3\nC -1 ; WX 500 ; N A ; B 0 0 1 1 ;\nEndCharMetrics\nEndFontMetrics\n",
         "line 7: 1 character metrics lines where StartCharMetrics gives 3"},
        {head + "StartCharMetrics 2\nC -1 ; WX 500 ; N A ; B 0 0 1 1 ;\nC -1 ; WX 500 ; N A ; B 0 0 1 1 ;\n",
         "line 7: a second glyph named \"A\""},
        {head + "StartCharMetrics 1\nC -1 ; WX 500 ; N a~b ; B 0 0 1 1 ;\n",
         "line 6: the glyph name \"a~b\" holds other characters than letters, digits, \".\" and \"_\""},
        {head + "StartCharMetrics 1\nC -1 ; WX 500 ; N A ; B 0 0 1 ;\n", "line 6: a character box of other than four"},
        {head + chars + "StartKernData\nStartKernPairs 1\nKPX A V -40\n",
         "line 11: a kerning pair of a glyph the character metrics do not list"},
        {head + chars + "StartKernData\nStartKernPairs 2\nKPX A A -40\nEndKernPairs\n",
         "line 12: 1 kerning pairs where StartKernPairs gives 2"},
        {head + chars, "line 8: no EndFontMetrics at the end"},
        {sound + "Comment after\n", "line 15: \"Comment\" after EndFontMetrics"},
        {"StartFontMetrics 3.0\nFontBBox 1 2 3\n" + chars + "EndFontMetrics\n",
         "line 2: a FontBBox of other than four numbers"},
        {"StartFontMetrics 3.0\n4Key x\n", "line 2: \"4Key\" is no key"},
    };
    for (const auto &f : faults) {
        EXPECT_FALSE(afmCheck(f.text.data(), f.text.size(), &r)) << f.text;
        EXPECT_EQ(r.error.rfind(f.error, 0), 0u) << r.error << "\n" << f.text;
    }
    EXPECT_FALSE(afmCheck(nullptr, 0, nullptr));
}

} // namespace test_textformats
} // namespace
