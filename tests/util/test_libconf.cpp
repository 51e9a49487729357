// The check of a settings file before the settings store reads it: what the
// store itself writes passes whole; damaged stream values (huge list and map
// claims, types the store never holds, values cut short, deep nesting), a
// section header without its end and the text beyond the key bound are left
// out by their lines, and the mended text checks sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib_conf.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_libconf {

// Values as the settings object of the toolkit wrote them (a long, a float,
// a colour, a date, dates and times, one in a zone of a fixed offset and one
// in a named zone, a map, a list of mixed values, a string
// list, a byte array, a size, small integers and characters, text beyond
// Latin-1), with comments, quotes and a continued line.
const char kWritten[] = "[General]\n"
                        "top=1\n"
                        "\n"
                        "[display]\n"
                        "b=true\n"
                        "ba=@ByteArray(\\x1\\xff)\n"
                        "color=@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\x1\\x1\\x2\\x2\\x3\\x3\\0\\0)\n"
                        "d=2.5\n"
                        "date=@Variant(\\0\\0\\0\\xe\\0%\\x84\\xe2)\n"
                        "dt=@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0\\0%\\x8e\\xdd\\x3\\xf3?\\\\\\0)\n"
                        "dtoff=@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0\\0%\\x8a\\x98\\0\\xa8\\x88\\x88\\x3\\0\\0\\0\\x1a\\0O\\0\\x66\\0\\x66\\0s\\0\\x65\\0t\\0\\x46\\0r\\0o\\0m\\0U\\0t\\0\\x63\\0\\0\\0\\f\\0U\\0T\\0\\x43\\0+\\0\\x30\\0\\x31\\0\\0\\xe\\x10\\0\\0\\0\\f\\0U\\0T\\0\\x43\\0+\\0\\x30\\0\\x31\\0\\0\\0\\f\\0U\\0T\\0\\x43\\0+\\0\\x30\\0\\x31\\0\\0\\0\\0\\0\\0\\0\\f\\0U\\0T\\0\\x43\\0+\\0\\x30\\0\\x31)\n"
                        "dtzone=@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0\\0%\\x8a\\x98\\0\\xa8\\x88\\x88\\x3\\0\\0\\0\\x1a\\0\\x45\\0u\\0r\\0o\\0p\\0\\x65\\0/\\0\\x42\\0\\x65\\0r\\0l\\0i\\0n)\n"
                        "float=@Variant(\\0\\0\\0\\x87?\\xc0\\0\\0)\n"
                        "font\\zoom=1, 2\n"
                        "list=@Variant(\\0\\0\\0\\t\\0\\0\\0\\x2\\0\\0\\0\\x2\\0\\0\\0\\x1\\0\\0\\0\\n\\0\\0\\0\\x2\\0\\x61)\n"
                        "long=@Variant(\\0\\0\\0\\x81\\0\\0\\0\\0\\0\\0\\0\\x5)\n"
                        "map=@Variant(\\0\\0\\0\\b\\0\\0\\0\\x1\\0\\0\\0\\x2\\0\\x61\\0\\0\\0\\x2\\0\\0\\0\\x1)\n"
                        "null=@Invalid()\n"
                        "; a comment line\n"
                        "short=@Variant(\\0\\0\\0\\x82\\0\\x3)\n"
                        "schar=@Variant(\\0\\0\\0\\x89\\x3)\n"
                        "char=@Variant(\\0\\0\\0\\x83\\x61)\n"
                        "qchar=@Variant(\\0\\0\\0\\a\\0\\x61)\n"
                        "ushort=@Variant(\\0\\0\\0\\x85\\0\\x3)\n"
                        "size=@Size(1 2)\n"
                        "sl=a, b\n"
                        "quoted=\"a, \\\"b\\\"\", c\n"
                        "uni=\\xe9\\x20ac\n"
                        "long\\line=first \\\n"
                        "  second\n";

std::vector<std::string> keys(const LIB_Conf_Result &r)
{
    std::vector<std::string> k;
    for (const LIB_Conf_Refused &x : r.Refused)
        k.push_back(x.Key);
    return k;
}

TEST(LibConf, WhatTheStoreWritesIsSound)
{
    const std::string text = kWritten;
    const LIB_Conf_Result r = LIB_Conf_Check(text.data(), text.size(), false);
    EXPECT_TRUE(r.Sound()) << (r.Refused.empty() ? "" : r.Refused[0].Key + ": " + r.Refused[0].Why);
    EXPECT_EQ(r.Keys, 25u);
    EXPECT_EQ(r.Mended(text.data(), text.size()), text);
    // With a byte order mark and line ends of CR LF too.
    std::string crlf = "\xEF\xBB\xBF";
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_TRUE(LIB_Conf_Check(crlf.data(), crlf.size(), false).Sound());
}

// Each damaged value is named by its key and left out by its line; the rest
// of the text stays byte for byte.
TEST(LibConf, DamagedValuesAreLeftOutByTheirLines)
{
    std::string nested = "@Variant(";
    for (int i = 0; i < 40; ++i)
        nested += "\\0\\0\\0\\t\\0\\0\\0\\x1";
    nested += ")";
    struct Case {
        const char *what;
        std::string value;
        const char *why;
    } cases[] = {
        {"huge list claim", "@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)", "a list of 2147483647 items in 1 bytes"},
        {"huge map claim", "@Variant(\\0\\0\\0\\b\\xff\\xff\\xff\\xf0\\0\\0\\0\\0)", "a map of 4294967280 items in 5 bytes"},
        {"huge text list claim", "@Variant(\\0\\0\\0\\v\\0\\x10\\0\\0)", "a text list of 1048576 items in 1 bytes"},
        {"huge text", "@Variant(\\0\\0\\0\\n\\x7f\\xff\\xff\\xfe\\0\\x61)", "a text of 2147483646 bytes in 3"},
        {"odd text", "@Variant(\\0\\0\\0\\n\\0\\0\\0\\x3\\0\\x61\\0)", "a text of an odd length"},
        {"a picture", "@Variant(\\0\\0\\0\\x46\\0\\0\\0\\0)", "a value of type 70, which settings do not hold"},
        {"a foreign type", "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x4\\x41\\x42\\x43\\0)",
         "a value of type 127, which settings do not hold"},
        {"truncated long", "@Variant(\\0\\0\\0\\x81\\0\\0)", "a value cut short"},
        {"no type", "@Variant()", "a value cut short"},
        {"deep nesting", nested, "lists nested deeper than 32"},
        {"in a string list", "1, @Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff), 3", "a list of 2147483647 items in 1 bytes"},
        {"date and time of a list", "@DateTime(\\0\\0\\0\\t\\0\\x7f\\xff\\xff\\xff)",
         "a value of type 9, which settings do not hold"},
        // (a zone by name, and one of a fixed offset, named "../../tmp/fifo")
        {"date and time in a zone out of the zone folder",
         "@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0\\0%\\x8a\\x98\\0\\xa8\\x88\\x88\\x3\\0\\0\\0\\x1c"
         "\\0.\\0.\\0/\\0.\\0.\\0/\\0t\\0m\\0p\\0/\\0\\x66\\0i\\0\\x66\\0o)",
         "a time zone named by a path out of the zone folder"},
        {"date and time in an offset zone out of the zone folder",
         "@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0\\0%\\x8a\\x98\\0\\xa8\\x88\\x88\\x3\\0\\0\\0\\x1a"
         "\\0O\\0\\x66\\0\\x66\\0s\\0\\x65\\0t\\0\\x46\\0r\\0o\\0m\\0U\\0t\\0\\x63\\0\\0\\0\\x1c"
         "\\0.\\0.\\0/\\0.\\0.\\0/\\0t\\0m\\0p\\0/\\0\\x66\\0i\\0\\x66\\0o\\0\\0\\xe\\x10"
         "\\0\\0\\0\\x2\\0n\\0\\0\\0\\x2\\0\\x61\\0\\0\\0\\0\\0\\0\\0\\x2\\0\\x63)",
         "a time zone named by a path out of the zone folder"},
    };
    for (const Case &c : cases) {
        const std::string text = "[a]\nbefore=1\n[display]\nfont\\zoom=" + c.value + "\nafter=2\n";
        const LIB_Conf_Result r = LIB_Conf_Check(text.data(), text.size(), false);
        ASSERT_EQ(r.Refused.size(), 1u) << c.what;
        EXPECT_EQ(r.Refused[0].Key, "/display/font/zoom") << c.what;
        EXPECT_EQ(r.Refused[0].Why, c.why) << c.what;
        const std::string mended = r.Mended(text.data(), text.size());
        EXPECT_EQ(mended, "[a]\nbefore=1\n[display]\nafter=2\n") << c.what;
        EXPECT_TRUE(LIB_Conf_Check(mended.data(), mended.size(), false).Sound()) << c.what;
    }
    // A quoted value over two lines is one line; escaped keys are named as
    // the program names them; a header without its end goes.
    const std::string text = "[my%20section]\n  w%U00e9ird\\key = \"@Variant(\\0\\0\\0\\t\n\\x7f\\xff\\xff\\xff)\"\n"
                             "[broken\nkept=1\n";
    const LIB_Conf_Result r = LIB_Conf_Check(text.data(), text.size(), false);
    EXPECT_EQ(keys(r), (std::vector<std::string>{"/my section/w\xC3\xA9ird/key", "[broken"}));
    EXPECT_EQ(r.Mended(text.data(), text.size()), "[my%20section]\n  kept=1\n");
}

// In a file that begins with a byte order mark the store decodes the bytes
// between escapes as UTF-8: a stream value holding such bytes beyond ASCII
// is other bytes to it than to a reader of one byte a character. Here the
// eight two-byte letters are 16 bytes of a byte array read a byte a letter,
// and 8 to the store, which then reads the next item's bytes as a list of
// 2^31-1 items. Without the mark the value is sound, and plain texts of
// such letters are sound either way.
TEST(LibConf, StreamValuesWithRawLettersInAUtf8FileAreLeftOut)
{
    const std::string text = "[display]\nname=caf\xC3\xA9\nmessenger=@Variant(\\0\\0\\0\\t\\0\\0\\0\\x2"
                             "\\0\\0\\0\\f\\0\\0\\0\\x10"
                             "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                             "\\0\\0\\0\\f\\0\\0\\0\\b\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\nafter=1\n";
    EXPECT_TRUE(LIB_Conf_Check(text.data(), text.size(), false).Sound());
    const std::string marked = "\xEF\xBB\xBF" + text;
    const LIB_Conf_Result r = LIB_Conf_Check(marked.data(), marked.size(), false);
    EXPECT_EQ(keys(r), std::vector<std::string>{"/display/messenger"});
    ASSERT_EQ(r.Refused.size(), 1u);
    EXPECT_EQ(r.Refused[0].Why, "a stored value with unescaped bytes beyond ASCII in a UTF-8 file");
    EXPECT_EQ(r.Mended(marked.data(), marked.size()), "\xEF\xBB\xBF[display]\nname=caf\xC3\xA9\nafter=1\n");
}

// Beyond the key bound the rest is dropped, named by its first key; a file
// read in part loses its last, perhaps cut, line.
TEST(LibConf, TheRestBeyondTheBoundsIsDropped)
{
    std::string text = "[k]\n";
    for (int i = 0; i < 100; ++i)
        text += "key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    LIB_Conf_Limits limits;
    limits.Max_Keys = 60;
    const LIB_Conf_Result r = LIB_Conf_Check(text.data(), text.size(), false, limits);
    EXPECT_EQ(r.Keys, 60u);
    EXPECT_EQ(r.Cut_Key, "/k/key60");
    const std::string mended = r.Mended(text.data(), text.size());
    EXPECT_EQ(mended, text.substr(0, text.find("key60")));
    EXPECT_TRUE(LIB_Conf_Check(mended.data(), mended.size(), false, limits).Sound());
    const std::string part = text.substr(0, text.find("key7=") + 3);
    const LIB_Conf_Result p = LIB_Conf_Check(part.data(), part.size(), true);
    EXPECT_EQ(p.Keys, 7u);
    EXPECT_TRUE(p.Cut_Key.empty());
    EXPECT_EQ(p.Mended(part.data(), part.size()), text.substr(0, text.find("key7=")));
}

// Leaving a line out can change how the rest reads: a header left out puts
// the keys under it into another section, and a stream value sound as bytes
// of a text without a byte order mark is not so in one that begins with it
// (its raw letters are UTF-8 to the store: a list of 2^31-1 items). The
// mark that follows a header without "]" here begins no text: it begins a
// line, so it goes and the line stays; the mending checks its text again
// until sound, and the keys of other sections stay.
TEST(LibConf, TheMendedTextIsCheckedAgainUntilSound)
{
    const std::string value = "@Variant(\\0\\0\\0\\t\\0\\0\\0\\x2\\0\\0\\0\\f\\0\\0\\0\\x10"
                              "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                              "\\0\\0\\0\\f\\0\\0\\0\\b\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)";
    const std::string text = "[\n\xEF\xBB\xBF[display]\nmessenger=" + value + "\n[directory]\nfont=/fonts\n";
    const LIB_Conf_Result once = LIB_Conf_Check(text.data(), text.size(), false);
    ASSERT_EQ(keys(once), (std::vector<std::string>{"[", "[display]"}));
    EXPECT_FALSE(once.Refused[0].Kept);
    EXPECT_TRUE(once.Refused[1].Kept);
    EXPECT_EQ(once.Refused[1].Line, 2u);

    const LIB_Conf_Mended m = LIB_Conf_Mend(text.data(), text.size(), false);
    EXPECT_EQ(m.Text, "[display]\nmessenger=" + value + "\n[directory]\nfont=/fonts\n");
    EXPECT_TRUE(LIB_Conf_Check(m.Text.data(), m.Text.size(), false).Sound());
    EXPECT_EQ(m.Passes, 2);
    EXPECT_TRUE(m.Changed());
    // With the mark at the text's start the value is refused, and once the
    // line before it is left out too.
    const std::string marked = "\xEF\xBB\xBF[display]\nmessenger=" + value + "\n[directory]\nfont=/fonts\n";
    const LIB_Conf_Mended u = LIB_Conf_Mend(marked.data(), marked.size(), false);
    EXPECT_EQ(u.Text, "\xEF\xBB\xBF[display]\n[directory]\nfont=/fonts\n");
    EXPECT_EQ(keys(LIB_Conf_Result{u.Refused}), std::vector<std::string>{"/display/messenger"});
    EXPECT_EQ(u.Refused[0].Why, "a stored value with unescaped bytes beyond ASCII in a UTF-8 file");

    // A sound text passes once, as it is; a cut is kept with its key.
    const std::string sound = kWritten;
    const LIB_Conf_Mended s = LIB_Conf_Mend(sound.data(), sound.size(), false);
    EXPECT_EQ(s.Text, sound);
    EXPECT_EQ(s.Passes, 1);
    EXPECT_FALSE(s.Changed());
    LIB_Conf_Limits limits;
    limits.Max_Keys = 3;
    const LIB_Conf_Mended c = LIB_Conf_Mend(sound.data(), sound.size(), false, limits);
    EXPECT_TRUE(c.Cut);
    EXPECT_EQ(c.Cut_Key, "/display/color");
    EXPECT_TRUE(LIB_Conf_Check(c.Text.data(), c.Text.size(), false, limits).Sound());
}

// A byte order mark at the start of a later line (before a header, a key,
// after white space, several of them, or in a file that begins with one)
// is left out and the line kept, named once by its number and its header or
// key; a line that is nothing but marks, or a comment once they go, is
// nothing to the store either way. A line left out whole, or cut at the key
// bound, takes its marks along without a second entry.
TEST(LibConf, ByteOrderMarksAtTheStartOfALineAreLeftOutAndTheLineKept)
{
    const std::string mark = "\xEF\xBB\xBF";
    struct Case {
        const char *what;
        std::string text, mended;
        std::vector<std::string> named;
        std::vector<size_t> lines;
    } cases[] = {
        {"before a header", "[font]\nzoom=5\n" + mark + "[tool]\ntimelimit=20\n",
         "[font]\nzoom=5\n[tool]\ntimelimit=20\n", {"[tool]"}, {3}},
        {"before a key", "[font]\n" + mark + "zoom = 5\nsplit=8\n", "[font]\nzoom = 5\nsplit=8\n",
         {"/font/zoom"}, {2}},
        {"two marks after white space, CR LF", "[font]\r\n  " + mark + mark + "  zoom=5\r\n",
         "[font]\r\n    zoom=5\r\n", {"/font/zoom"}, {2}},
        {"in a file that begins with one", mark + "[a]\nk=1\n" + mark + "[b]\n" + mark + "x\\y=2\n",
         mark + "[a]\nk=1\n[b]\nx\\y=2\n", {"[b]", "/b/x/y"}, {3, 4}},
        {"two at the text's start", mark + mark + "[a]\nk=1\n", mark + "[a]\nk=1\n", {"[a]"}, {1}},
        {"marks alone and before a comment", "[a]\n" + mark + "\n" + mark + ";c=1\nk=1\n",
         "[a]\n" + mark + "\n" + mark + ";c=1\nk=1\n", {}, {}},
        {"before a header without its end", "[a]\n" + mark + "[b\nk=1\n", "[a]\nk=1\n", {"[b"}, {2}},
        {"before a damaged value", "[a]\n" + mark + "k=@Variant(\\0\\0\\0\\x81\\0)\nj=1\n", "[a]\nj=1\n",
         {"/a/k"}, {2}},
    };
    for (const Case &c : cases) {
        const LIB_Conf_Result r = LIB_Conf_Check(c.text.data(), c.text.size(), false);
        EXPECT_EQ(keys(r), c.named) << c.what;
        std::vector<size_t> lines;
        for (const LIB_Conf_Refused &x : r.Refused)
            lines.push_back(x.Line);
        EXPECT_EQ(lines, c.lines) << c.what;
        const LIB_Conf_Mended m = LIB_Conf_Mend(c.text.data(), c.text.size(), false);
        EXPECT_EQ(m.Text, c.mended) << c.what;
        EXPECT_EQ(m.Refused.size(), c.named.size()) << c.what;
        EXPECT_TRUE(LIB_Conf_Check(m.Text.data(), m.Text.size(), false).Sound()) << c.what;
    }
    const std::string kept = "[a]\n" + mark + "[b]\n";
    const LIB_Conf_Result k = LIB_Conf_Check(kept.data(), kept.size(), false);
    ASSERT_EQ(k.Refused.size(), 1u);
    EXPECT_TRUE(k.Refused[0].Kept);
    EXPECT_EQ(k.Refused[0].Why, "a byte order mark at the start of the line");
    // The key bound cuts before the marked key: no entry for its mark.
    const std::string many = "[a]\nk=1\n" + mark + "j=2\n";
    LIB_Conf_Limits limits;
    limits.Max_Keys = 1;
    const LIB_Conf_Result cut = LIB_Conf_Check(many.data(), many.size(), false, limits);
    EXPECT_TRUE(cut.Refused.empty());
    EXPECT_EQ(cut.Cut_Key, "/a/j");
    EXPECT_EQ(cut.Mended(many.data(), many.size()), "[a]\nk=1\n");
}

} // namespace test_libconf
} // namespace
