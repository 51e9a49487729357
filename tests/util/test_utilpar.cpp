// The file-name rule and wildcard matching.
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include "testfonts.h"
#include "util_par.h"
#include "utiltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_utilpar {

namespace {

// Runs tables of file names, masks and wildcard patterns through the path and matching functions
// and compares each result as a std::string by way of S. In the splitting and completion tables
// the result strings start out as "old", so a part that should come out empty fails when it is
// left untouched. The long-directory test changes the current directory of the whole process, on
// which completion with an empty default depends, and so has to change it back.
class UtilPar : public VMBalanced
{
};

// A null Body() gives the empty string, since a std::string must not be built from a null pointer.
std::string S(const Varying &v) { return v.Body() ? std::string(v.Body(), static_cast<size_t>(v.Length())) : ""; }

std::string Cwd()
{
    // With a null buffer and size 0 getcwd allocates as much as the path needs, so the caller
    // frees it.
    char *c = getcwd(nullptr, 0);
    std::string s = c ? c : "";
    free(c);
    return s;
}

TEST_F(UtilPar, Split)
{
    // Only the last dot behind the last slash starts an extension: "x.tar.gz" splits into "x.tar"
    // and ".gz", while the dot in "dir.old/file" stays in the directory.
    struct Case {
        const char *name, *dir, *base, *ext;
    } cases[] = {{"/a/b/c.eps", "/a/b/", "c", ".eps"}, {"x.tar.gz", "", "x.tar", ".gz"},
                 {"dir.old/file", "dir.old/", "file", ""}, {"/c.eps", "/", "c", ".eps"},
                 {"", "", "", ""},                         {"name", "", "name", ""},
                 {"a/", "a/", "", ""},                     {".eps", "", "", ".eps"},
                 {"/", "/", "", ""}};
    for (const Case &c : cases) {
        Varying d("old"), b("old"), e("old");
        splitpath(Varying(c.name), d, b, e);
        EXPECT_EQ(S(d), c.dir) << c.name;
        EXPECT_EQ(S(b), c.base) << c.name;
        EXPECT_EQ(S(e), c.ext) << c.name;
    }
}

TEST_F(UtilPar, Completion)
{
    const std::string cwd = Cwd();
    // Each part missing from the name comes from the default, and a directory missing from both
    // comes from the working directory.
    struct Case {
        const char *name, *def;
        std::string expect;
    } cases[] = {{"c", "/tmp/x.eps", "/tmp/c.eps"},
                 {"", "", cwd + "/"},
                 {"Times-Roman", "PS_FONTS:.XDPS$OUTLINE", cwd + "/Times-Roman.XDPS$OUTLINE"},
                 {"sub/c", "/tmp/x.eps", "sub/c.eps"}, // a relative directory stays relative
                 {".ps", "/a/b", "/a/b.ps"},
                 {"/abs/n.e", "/tmp/x.eps", "/abs/n.e"}};
    for (const Case &c : cases) {
        Varying r("old");
        EXPECT_EQ(Util_Parse(r, Varying(c.name), Varying(c.def)), 1);
        EXPECT_EQ(S(r), c.expect) << c.name << " / " << c.def;
    }

    // The mask adds up the parts wanted: 4 directory, 8 base name, 16 extension. So 24 gives "c"
    // and ".eps"; bit 1 selects none of them.
    struct MaskCase {
        int32_t mask;
        std::string expect;
    } masks[] = {{24, "c.eps"}, {4, "/tmp/"}, {8, "c"}, {16, ".eps"}, {28, "/tmp/c.eps"}, {0, ""}, {1, ""}};
    for (const MaskCase &m : masks) {
        Varying r("old");
        EXPECT_EQ(Util_Parse_2(r, Varying("c"), Varying("x"), Varying("/tmp/y.eps"), m.mask), 1);
        EXPECT_EQ(S(r), m.expect) << m.mask;
    }
}

TEST_F(UtilPar, LongWorkingDirectoryIsTakenWhole)
{
    const std::string old = Cwd();
    std::string dir = velmotest::tempDir();
    while (dir.size() < 400) {
        dir += "/" + std::string(60, 'd');
        ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    }
    ASSERT_EQ(chdir(dir.c_str()), 0);
    Varying r;
    Util_Parse(r, Varying("f.eps"), Varying());
    // Asked from the system again, as its answer can differ from dir when a symbolic link lies on
    // the path.
    const std::string cwd = Cwd();
    ASSERT_EQ(chdir(old.c_str()), 0);
    EXPECT_EQ(S(r), cwd + "/f.eps");
}

TEST_F(UtilPar, Wildcards)
{
    // A star stands for a run of characters, also an empty one; a percent sign stands for exactly
    // one.
    struct Case {
        const char *candidate, *pattern;
        int32_t match;
    } cases[] = {{"abc", "a*c", 1}, {"ac", "a*c", 1},  {"abc", "a%c", 1},  {"ac", "a%c", 0},   {"", "", 1},
                 {"a", "", 0},      {"abc", "abc", 1}, {"abC", "abc", 0},  {"abc", "*", 1},    {"", "*", 1},
                 {"a", "a*", 1},    {"ab", "a*", 1},   {"abcbd", "a*b*d", 1}, {"abcbe", "a*b*d", 0},
                 {"x.eps", "*.eps", 1}, {"x.epsx", "*.eps", 0}, {"aaa", "a**a", 1}, {"a", "a*%", 0},
                 {"ab", "%%", 1},   {"a", "%%", 0},    {"mississippi", "m*iss*pi", 1}, {"abc", "*%", 1}};
    for (const Case &c : cases)
        EXPECT_EQ(STR_Match_Wild(Varying(c.candidate), Varying(c.pattern)), c.match)
            << '"' << c.candidate << "\" / \"" << c.pattern << '"';
    // The worker on sub-ranges.
    EXPECT_EQ(STR_Match_Wild("xxabcxx", 2, 5, "-a*c-", 1, 4), 1);
    // The ranges count from 0 and exclude their end: 2 to 5 is "abc", 1 to 4 is "a*c". An end of 6
    // adds an x that the final c cannot match.
    EXPECT_EQ(STR_Match_Wild("xxabcxx", 2, 6, "-a*c-", 1, 4), 0);
}

TEST_F(UtilPar, PathologicalPatternTakesBoundedTime)
{
    // Exponential retrying would never finish here.
    const std::string candidate(10000, 'a');
    std::string pattern;
    for (int i = 0; i < 30; ++i)
        pattern += "*a";
    EXPECT_EQ(STR_Match_Wild(Varying(candidate.c_str()), Varying((pattern + "b").c_str())), 0);
    EXPECT_EQ(STR_Match_Wild(Varying(candidate.c_str()), Varying((pattern + "*").c_str())), 1);
    // The percent sign takes the b, so the last star has to stretch until its a is the final one.
    EXPECT_EQ(STR_Match_Wild(Varying((candidate + "b").c_str()), Varying((pattern + "%").c_str())), 1);
}

} // namespace

} // namespace test_utilpar
} // namespace
