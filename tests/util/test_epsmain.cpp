// The EPS import driver: header words, labels and order of the points,
// the point and contour limits, a caller too small, file names that need
// escaping, and hostile files that end with a clear status touching no file.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "epsmain.h"
#include "ps_region.h"
#include "pshostile.h"
#include "statustable.h"
#include "testfonts.h"
#include "util_out.h"
#include "vm_util.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_epsmain {

namespace {

void collect(void *ctx, const char *text) { static_cast<std::string *>(ctx)->append(text); }

struct Import {
    std::vector<float> head = std::vector<float>(100, -1.0f);
    std::vector<int16_t> k;
    std::vector<float> x, y;
    int32_t status = -1;
    std::string out;
    int32_t n() const { return static_cast<int32_t>(head[7]); }
    // The labels of the points delivered, as a string of digits pairs.
    std::string labels() const
    {
        std::string s;
        for (int32_t i = 0; i < n(); i++)
            s += (s.empty() ? "" : " ") + std::to_string(k[i]);
        return s;
    }
};

Import run(const std::string &path, int32_t capacity = 30000)
{
    Import r;
    r.k.assign(static_cast<size_t>(capacity) + 1, -7);
    r.x.assign(r.k.size(), -7);
    r.y.assign(r.k.size(), -7);
    const int64_t before = Memory_Size;
    UtilOutputSink old = utilSetOutputSink({collect, &r.out});
    r.status = eps2be_test(path.c_str(), r.head.data(), r.k.data(), r.x.data(), r.y.data(), capacity);
    utilSetOutputSink(old);
    EXPECT_EQ(Memory_Size, before) << "the import leaves memory behind";
    return r;
}

class EpsMain : public ::testing::Test {
protected:
    void SetUp() override { dir = velmotest::tempDir(); }
    std::string file(const std::string &name, const std::string &text)
    {
        const std::string p = dir + "/" + name;
        EXPECT_TRUE(velmotest::writeFile(p, text));
        return p;
    }
    std::string dir;
};

TEST_F(EpsMain, HeaderWordsAndLabels)
{
    Import r = run(file("tri.eps", "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 100 100\n"
                                   "newpath 10 -20 moveto 110 -20 lineto 110 80 lineto closepath fill\n"
                                   "0 setlinewidth 0 0 moveto 10 -10 20 0 30 0 curveto 40 0 lineto stroke\n"));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.labels(), "12 13 13 13 12 14 14 15 13");
    EXPECT_FLOAT_EQ(r.x[1], 110);
    EXPECT_FLOAT_EQ(r.y[1], -20);
    const std::vector<float> want = {-1, 21 + (2 * 4 + 6) + (2 * 5 + 6), 3, 32000, 0, 12, 1, 9, 0, 0, 0, 0};
    for (int w : {1, 2, 3, 4, 5, 6, 7})
        EXPECT_EQ(r.head[w], want[w]) << "word " << w;
    EXPECT_FLOAT_EQ(r.head[9], 0);      // left side bearing: X_Min
    EXPECT_FLOAT_EQ(r.head[10], 110);   // width
    EXPECT_FLOAT_EQ(r.head[11], 0);
    EXPECT_FLOAT_EQ(r.head[8], 110);
    EXPECT_FLOAT_EQ(r.head[12], 0);
    EXPECT_FLOAT_EQ(r.head[13], 110);
    EXPECT_FLOAT_EQ(r.head[14], -20);
    EXPECT_FLOAT_EQ(r.head[15], 80);
    EXPECT_EQ(r.head[16], 1);
    EXPECT_EQ(r.head[17], -1); // not touched
    EXPECT_EQ(r.head[18], 2 + 12);
    EXPECT_EQ(r.out, "");
}

TEST_F(EpsMain, OuterContoursComeCounterClockwiseWithTheirHoles)
{
    // A clockwise square holding a counter-clockwise one (a hole) and a
    // clockwise one (filled under the nonzero rule, inside the filled
    // square: no boundary of the region): the outer square and its hole
    // turn, start points and closing copies kept.
    Import r = run(file("turn.eps", "0 0 moveto 0 100 lineto 100 100 lineto 100 0 lineto closepath\n"
                                    "25 25 moveto 45 25 lineto 45 75 lineto 25 75 lineto closepath\n"
                                    "55 25 moveto 55 75 lineto 75 75 lineto 75 25 lineto closepath fill\n"
                                    "200 0 moveto 300 0 lineto 300 100 lineto 200 100 lineto closepath fill\n"));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.labels(), "12 13 13 13 13 12 13 13 13 13 12 13 13 13 13");
    auto at = [&](int i) { return std::to_string(int(r.x[i])) + "," + std::to_string(int(r.y[i])); };
    std::string outer, holes, other;
    for (int i = 0; i < 5; i++)
        outer += at(i) + " ";
    EXPECT_EQ(outer, "0,0 100,0 100,100 0,100 0,0 ");
    for (int i = 5; i < 10; i++)
        holes += at(i) + " ";
    // The hole now runs clockwise.
    EXPECT_EQ(holes, "25,25 25,75 45,75 45,25 25,25 ");
    for (int i = 10; i < 15; i++)
        other += at(i) + " ";
    EXPECT_EQ(other, "200,0 300,0 300,100 200,100 200,0 "); // counter-clockwise already
}

TEST_F(EpsMain, NothingPainted)
{
    Import r = run(file("none.eps", "%!PS\n1 2 add pop\n"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.n(), 0);
    for (int w = 8; w <= 15; w++)
        EXPECT_EQ(r.head[w], 0) << "word " << w;
    Import e = run(file("empty.eps", ""));
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.n(), 0);
}

TEST_F(EpsMain, ColoursInOrderOfFirstUseAndNesting)
{
    Import r = run(file("colours.eps",
                        "1 0 0 setrgbcolor 0 0 moveto 10 0 lineto 10 10 lineto closepath fill\n"
                        "0 setgray 100 0 moveto 200 0 lineto 200 100 lineto 100 100 lineto closepath fill\n"
                        "1 0 0 setrgbcolor 40 0 moveto 50 0 lineto 50 10 lineto closepath fill\n"
                        "0 setgray 120 20 moveto 130 20 lineto 130 30 lineto closepath fill\n"));
    ASSERT_EQ(r.status, 0);
    // The black triangle inside the black square is part of its region.
    EXPECT_EQ(r.labels(), "12 13 13 13 12 13 13 13 12 13 13 13 13");
    EXPECT_FLOAT_EQ(r.x[4], 40);  // the second red contour follows the first
    EXPECT_FLOAT_EQ(r.x[8], 100); // then the black square
    // gsave fill grestore stroke: collected twice (a stroke of width 0 is
    // its path); fill stroke: once.
    EXPECT_EQ(run(file("twice.eps",
                       "0 setlinewidth 0 0 moveto 10 0 lineto 10 10 lineto closepath gsave fill grestore stroke\n"))
                  .n(),
              8);
    EXPECT_EQ(run(file("once.eps", "0 0 moveto 10 0 lineto 10 10 lineto closepath fill stroke\n")).n(), 4);
}

TEST_F(EpsMain, ExitEndsTheLoopBeforeTheRestOfItsBody)
{
    // Three squares painted in a loop that exits from inside an if: the rest
    // of the body does not run once more (Ghostscript paints three).
    Import r = run(file("squares.eps", "/i 0 def { /i i 1 add def i 3 gt { exit } if\n"
                                       "i 20 mul 0 moveto 10 0 rlineto 0 10 rlineto -10 0 rlineto closepath fill } loop\n"));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.labels(), "12 13 13 13 13 12 13 13 13 13 12 13 13 13 13");
    EXPECT_FLOAT_EQ(r.head[13], 70);
}

TEST_F(EpsMain, TextInAFontTheFileDoesNotEmbedIsLeftOut)
{
    // No font folder is named: the fonts are empty, their text draws
    // nothing and has no width, the square is imported and the fonts are
    // named once each.
    Import r = run(file("text.eps", "%!PS-Adobe-3.0 EPSF-3.0\n"
                                    "/Helvetica findfont 100 scalefont setfont 0 0 moveto (A) show\n"
                                    "currentpoint pop 0 eq { 0 0 moveto 10 0 lineto 10 10 lineto closepath fill } if\n"
                                    "/Times-Roman findfont 12 scalefont setfont 0 0 moveto (B) dup stringwidth\n"
                                    "pop 0 ne { 1 0 rlineto } if show /Helvetica findfont pop (C) true charpath\n"
                                    "currentpoint pop 0 ne { fill } if\n"));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.labels(), "12 13 13 13");
    EXPECT_STREQ(eps2be_missing_fonts(), "Helvetica, Times-Roman");
    // Embedded fonts and a file without text name none.
    r = run(file("square.eps", "0 0 moveto 10 0 lineto 10 10 lineto closepath fill\n"));
    EXPECT_EQ(r.status, 0);
    EXPECT_STREQ(eps2be_missing_fonts(), "");
}

// A zigzag contour of exactly N points (a start, N - 2 corners, the closing
// copy), its teeth above the closing line.
std::string zigzag(int N, double Y0)
{
    std::string s;
    char b[64];
    std::snprintf(b, sizeof b, "0 %g moveto\n", Y0);
    s += b;
    for (int i = 1; i <= N - 2; i++) {
        std::snprintf(b, sizeof b, "%d %g lineto\n", i, i == N - 2 ? Y0 : Y0 + (i % 2 ? 6 : 1));
        s += b;
    }
    return s + "closepath fill\n";
}

TEST_F(EpsMain, PointLimit)
{
    std::string text;
    for (int c = 0; c < 29; c++)
        text += zigzag(1000, c * 10.0);
    Import r = run(file("29999.eps", text + zigzag(999, 290)));
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.n(), 29999);
    EXPECT_EQ(r.head[18], 2 + 6 * 30);
    // One point more refuses the last contour: status 1, the others delivered.
    r = run(file("30000.eps", text + zigzag(1000, 290)));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.n(), 29000);
    EXPECT_EQ(r.out.find("Returning Converter status of 1\n") != std::string::npos, true) << r.out;
    // The caller holds fewer points than were collected: 17, nothing copied.
    r = run(file("small.eps", zigzag(50, 0)), 49);
    EXPECT_EQ(r.status, 17);
    EXPECT_EQ(r.k[0], -7);
    EXPECT_EQ(r.head[8], -1);
    EXPECT_EQ(r.n(), 50);
}

TEST_F(EpsMain, ContourLimit)
{
    std::string text = "0 1 4999 { 3 mul 0 moveto 1 0 rlineto 0 1 rlineto closepath fill } for\n";
    Import r = run(file("5000.eps", text));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.n(), 20000);
    EXPECT_NE(r.out.find("Returning Converter status of 1\n"), std::string::npos);
    r = run(file("4999.eps", "0 1 4998 { 3 mul 0 moveto 1 0 rlineto 0 1 rlineto closepath fill } for\n"));
    EXPECT_EQ(r.status, 0);
}

TEST_F(EpsMain, FileNamesAreOneString)
{
    const std::string body = "0 0 moveto 10 0 lineto 10 10 lineto closepath fill\n";
    for (const char *name : {"a)b.eps", "a(b.eps", "back\\slash.eps", "x) (y) run (z.eps", "sp ace.eps"}) {
        Import r = run(file(name, body));
        EXPECT_EQ(r.status, 0) << name << r.out;
        EXPECT_EQ(r.n(), 4) << name;
    }
}

TEST_F(EpsMain, StatusesOfFailures)
{
    // A file that is not there, a folder: 18.
    Import r = run(dir + "/missing.eps");
    EXPECT_EQ(r.status, 18);
    EXPECT_EQ(r.head[1], 21); // the default words are set
    EXPECT_EQ(r.k[0], -7);
    EXPECT_NE(r.out.find("Returning Converter status of 18\n"), std::string::npos);
    EXPECT_EQ(run(dir).status, 18);
    // An error the program does not catch: 20, its name kept.
    r = run(file("undef.eps", "0 0 moveto 10 0 lineto 10 10 lineto closepath fill nosuchname\n"));
    EXPECT_EQ(r.status, 20);
    EXPECT_STREQ(eps2be_error_name(), "undefined");
    EXPECT_EQ(r.k[0], -7);
    // One it catches: imported.
    r = run(file("caught.eps", "{ nosuchname } stopped pop 0 0 moveto 10 0 lineto 10 10 lineto closepath fill\n"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.n(), 4);
    EXPECT_STREQ(eps2be_error_name(), "");
}

// A file that ends inside a string, a hexadecimal string or a procedure is
// damaged: a syntax error placed at the token's first character, nothing
// delivered (as Ghostscript, which gives syntaxerror on each).
TEST_F(EpsMain, FilesCutOffInsideATokenAreSyntaxErrors)
{
    const std::string before = "%!PS-Adobe-3.0 EPSF-3.0\n0 0 moveto 10 0 lineto\n10 10 lineto closepath fill\n";
    const struct {
        const char *what, *tail;
        int32_t line, column;
    } cases[] = {
        {"string", "20 0 moveto (abc\ndef", 4, 13},
        {"nested string", "  (a (b) (c\n", 4, 3},
        {"hexadecimal string", "<4142\n43", 4, 1},
        {"procedure", "/p { 1 2 add\n { 3 } if\n", 4, 4},
        {"procedure in a procedure", "/q { { 1 }\n{ 2", 4, 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Import r = run(file("cut.eps", before + c.tail));
        EXPECT_EQ(r.status, 20);
        EXPECT_STREQ(eps2be_error_name(), "syntaxerror");
        EXPECT_EQ(eps2be_error_line(), c.line);
        EXPECT_EQ(eps2be_error_column(), c.column);
        EXPECT_EQ(eps2be_error_place(), "syntaxerror at line " + std::to_string(c.line) + ", column " +
                                            std::to_string(c.column));
        EXPECT_EQ(r.k[0], -7); // nothing delivered
    }
    // Closed, each imports.
    Import r = run(file("whole.eps", before + "(abc) pop <4142> pop /p { 1 } def\n"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.n(), 4);
}

// A paint operation whose region cannot be built (here: more edges than a
// region may hold, lowered for the test) is imported as drawn, and the
// import says so, naming the operator and its place; the fills before and
// after it are built. A white paint whose region cannot be built is no
// ink; a clip that cannot be built clips by its path as drawn (a fill
// within it stays).
TEST_F(EpsMain, ARegionNotBuiltIsImportedAsDrawnWithAWarning)
{
    std::string polygon = "300 0 moveto";
    for (int i = 1; i < 16; i++)
        polygon += " " + std::to_string(300 + 40 * std::cos(i * M_PI / 8)) + " " +
                   std::to_string(40 * std::sin(i * M_PI / 8)) + " lineto";
    polygon += " closepath ";
    PS_Region_Set_Most_Edges(12);
    Import r = run(file("many.eps", "%!PS\n0 0 moveto 80 0 lineto 80 80 lineto 0 80 lineto closepath fill\n" +
                                        polygon + "fill\n200 0 moveto 210 0 lineto 210 10 lineto closepath fill\n"));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.n(), 5 + 17 + 4);
    EXPECT_EQ(std::string(eps2be_warnings()), "the region of one paint operation (fill at line 3, column " +
                                                  std::to_string(polygon.size() + 1) +
                                                  ") could not be built; its subpaths are imported as drawn");
    // White: the polygon over a black square (their union beyond the
    // limit too) takes nothing away and paints nothing.
    r = run(file("white.eps", "%!PS\n260 -20 moveto 340 -20 lineto 340 20 lineto 260 20 lineto closepath fill\n"
                              "1 setgray " + polygon + "fill\n"));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.n(), 5);
    // A clip as its path: a square inside it is painted.
    r = run(file("clip.eps", "%!PS\n" + polygon + "clip newpath\n"
                             "290 -10 moveto 310 -10 lineto 310 10 lineto 290 10 lineto closepath fill\n"));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.n(), 5);
    EXPECT_NE(std::string(eps2be_warnings()).find("(the first: clip at line 2, column "), std::string::npos)
        << eps2be_warnings();
    PS_Region_Set_Most_Edges(0);
    // Built regions say nothing.
    r = run(file("once.eps", "0 0 moveto 80 0 lineto 80 80 lineto 0 80 lineto closepath\n"
                             "0 0 moveto 80 0 lineto 80 80 lineto 0 80 lineto closepath\n"
                             "40 40 moveto 120 40 lineto 120 120 lineto 40 120 lineto closepath fill\n"));
    ASSERT_EQ(r.status, 0);
    EXPECT_STREQ(eps2be_warnings(), "");
    EXPECT_EQ(r.n(), 9); // one outline of the squares
}

// The place of a refusal counts every line end before it: a line feed, a
// carriage return and the pair of them each end one line, whatever the
// lines' lengths (long runs of lines without a carriage return are counted
// in blocks).
TEST_F(EpsMain, PlacesCountEveryKindOfLineEnd)
{
    const struct {
        const char *what, *end;
    } kinds[] = {{"line feeds", "\n"}, {"pairs", "\r\n"}, {"carriage returns", "\r"}};
    for (const auto &k : kinds)
        for (int lines : {1, 7, 40, 90}) {
            SCOPED_TRACE(std::string(k.what) + ", " + std::to_string(lines) + " lines");
            std::string text = "%!PS";
            for (int i = 0; i < lines; i++)
                text += k.end + std::string(static_cast<size_t>(i * 5 % 37), ' ') + (i % 3 ? "0 0 moveto" : "");
            // Mixed ends, a pair split over two blocks of sixteen bytes among them.
            text += std::string(" \n") + std::string(15 - (text.size() + 2) % 16, '%') + "\r\n\r\r\n\n";
            text += "0 0 moveto 10 10 lineto newpath\n" + std::string(20, ' ');
            const int32_t column = 21, line = lines + 7;
            Import r = run(file("ends.eps", text + "nosuchname\n"));
            EXPECT_NE(r.status, 0);
            EXPECT_EQ(eps2be_error_place(), "undefined in nosuchname at line " + std::to_string(line) +
                                                ", column " + std::to_string(column));
        }
}

// A valid level 1 program is not refused for what it does not do:
// usertime gives milliseconds (srand takes them); a level 2 dictionary is
// refused in words that say so, at the "<<" or ">>".
TEST_F(EpsMain, UsertimeAndLevel2Dictionaries)
{
    Import r = run(file("usertime.eps", "usertime srand usertime 0 ge { 0 0 moveto 9 0 lineto 9 9 lineto closepath "
                                        "fill } if\n"));
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.n(), 4);
    const struct {
        const char *text;
        int32_t line, column;
    } cases[] = {{"%!PS\n0 0 moveto\n  << /A 1 >> pop\n", 3, 3}, {"%!PS\n/d 1 dict def >> x\n", 2, 15}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        r = run(file("level2.eps", c.text));
        EXPECT_EQ(r.status, 20);
        EXPECT_EQ(eps2be_error_place(), "Level 2 dictionary syntax is not supported at line " +
                                            std::to_string(c.line) + ", column " + std::to_string(c.column));
    }
}

// An interpreter that cannot be had (no memory for its environment) ends
// the import with 17, nothing delivered, and leaves no half environment
// behind: the next import runs as usual.
TEST_F(EpsMain, FailedInterpreterStartIsStatus17)
{
    const std::string square = file("init.eps", "0 0 moveto 10 0 lineto 10 10 lineto closepath fill\n");
    // The environment's block follows the few of the file name's handling.
    bool hit = false;
    for (int32_t count = 0; count < 64 && !hit; count++) {
        VM_Fail_Get(count);
        Import r = run(square);
        VM_Fail_Get(-1);
        if (r.out.find(" PS_Init failed ") == std::string::npos)
            continue;
        hit = true;
        EXPECT_EQ(r.status, 17) << r.out;
        EXPECT_NE(r.out.find("Returning Converter status of 17\n"), std::string::npos) << r.out;
        EXPECT_EQ(r.k[0], -7);
        EXPECT_EQ(r.n(), 0) << "no points counted";
    }
    EXPECT_TRUE(hit) << "the environment's allocation was never reached";
    Import r = run(square);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.n(), 4);
}

TEST_F(EpsMain, HostileFilesTouchNoFile)
{
    const std::string victim = file("victim.txt", "keep me\n");
    const std::string other = file("other.ps", "0 0 moveto 10 0 lineto 10 10 lineto closepath fill\n");
    struct Case {
        std::string name, text;
        int32_t status;
        const char *error;
    };
    std::string huge = "(";
    huge += std::string(70000, 'a');
    huge += ") pop\n";
    std::string truncated = "%!PS\n0 0 moveto 10 0 lineto 10 10 lineto closepath fill\n0 0 moveto 10 0 lin";
    std::string binary = "%!PS\n";
    for (int i = 0; i < 4096; i++)
        binary += static_cast<char>((i * 7919) & 255);
    const Case cases[] = {
        {"delete.eps", "(" + victim + ") deletefile\n", 19, "invalidfileaccess"},
        {"rename.eps", "(" + victim + ") (" + dir + "/moved.txt) renamefile\n", 19, "invalidfileaccess"},
        {"write.eps", "(" + dir + "/x) (w) file\n", 19, "invalidfileaccess"},
        {"read.eps", "(" + victim + ") (r) file\n", 19, "invalidfileaccess"},
        {"run.eps", "(" + other + ") run\n", 19, "invalidfileaccess"},
        {"deep.eps", "/r { r } def r\n", 20, nullptr},
        {"huge.eps", huge, 20, nullptr},
        {"truncated.eps", truncated, 20, nullptr},
        {"binary.eps", binary, 20, nullptr},
    };
    for (const Case &c : cases) {
        Import r = run(file(c.name, c.text));
        EXPECT_EQ(r.status, c.status) << c.name << " " << r.out.substr(0, 400);
        if (c.error) {
            EXPECT_STREQ(eps2be_error_name(), c.error) << c.name;
        }
        EXPECT_EQ(r.k[0], -7) << c.name;
        EXPECT_EQ(velmotest::readFile(victim), "keep me\n") << c.name;
        struct stat st;
        EXPECT_NE(stat((dir + "/moved.txt").c_str(), &st), 0) << c.name;
        EXPECT_NE(stat((dir + "/x").c_str(), &st), 0) << c.name;
    }
}

TEST_F(EpsMain, FilesWhoseObjectsHoldThemselvesLeaveNoMemoryBehind)
{
    // Reference counting alone cannot release these; run() checks that
    // every byte comes back, and each file still delivers its square.
    const char *const heads[] = {
        "/this currentdict def",
        "/d 10 dict def d /x d put",
        "/a 1 array def a 0 a put",
        "/d 3 dict def /a [ d ] def d /a a put",
    };
    int i = 0;
    for (const char *head : heads) {
        Import r = run(file("self" + std::to_string(i++) + ".eps",
                            std::string("%!PS\n") + head + "\n0 0 moveto 10 0 lineto 10 10 lineto 0 10 lineto fill\n"));
        EXPECT_EQ(r.status, 0) << head;
        EXPECT_EQ(r.n(), 4) << head;
        EXPECT_EQ(r.head[10], 10) << head;
    }
}

TEST_F(EpsMain, EndlessLoopIsStoppedByTheBudget)
{
    // A smaller budget than the default 200 million operations (some
    // seconds), so that the test stays quick.
    eps2be_set_budget(2000000, 0);
    Import r = run(file("loop.eps", "{} loop\n"));
    eps2be_set_budget(0, 0);
    EXPECT_EQ(r.status, 19);
    EXPECT_STREQ(eps2be_error_name(), "limitcheck");
    EXPECT_TRUE(eps2be_budget_spent());
    EXPECT_EQ(eps2be_error_place(), "the drawing passes the work budget of 2000000 operations in loop at line 1, column 4");
    // Memory: a string that doubles without end.
    eps2be_set_budget(0, 4 * 1024 * 1024);
    r = run(file("grow.eps", "{ 60000 string } loop\n"));
    eps2be_set_budget(0, 0);
    EXPECT_EQ(r.status, 19);
    EXPECT_STREQ(eps2be_error_name(), "VMerror");
    EXPECT_FALSE(eps2be_budget_spent()); // (memory is no work budget)
    // An error in a loop ends the run at once.
    r = run(file("errorloop.eps", "{ nosuchname } loop\n"));
    EXPECT_EQ(r.status, 20);
    EXPECT_LT(r.out.size(), 1000u);
    // Painting without end: collection stops at the point limit; painting
    // the same again and again (one region) ends on the budget.
    r = run(file("paintloop.eps", "/i 0 def { i 100 mod 3 mul i 100 idiv 3 mul moveto 1 0 rlineto 0 1 rlineto "
                                  "-1 0 rlineto 0 1 rlineto stroke /i i 1 add def } loop\n"));
    EXPECT_EQ(r.status, 1);
    eps2be_set_budget(2000000, 0);
    r = run(file("sameloop.eps", "{ 0 0 moveto 1 0 lineto 1 1 lineto 0 1 lineto 0 2 lineto stroke } loop\n"));
    eps2be_set_budget(0, 0);
    EXPECT_EQ(r.status, 19);
    EXPECT_STREQ(eps2be_error_name(), "limitcheck");
    EXPECT_TRUE(eps2be_budget_spent());
    // (the budget spent in the unions of the strokes, or in a stroke)
    EXPECT_NE(eps2be_error_place().find("the drawing passes the work budget of 2000000 operations in "),
              std::string::npos)
        << eps2be_error_place();

}

TEST_F(EpsMain, ThePollCancelsTheRun)
{
    // Polled about every 10,000 operations; true at the third call stops
    // the run with 22 and nothing delivered; the next import polls nothing.
    struct Counter {
        int calls = 0;
        static bool poll(void *C) { return ++static_cast<Counter *>(C)->calls >= 3; }
    } counter;
    eps2be_set_poll(Counter::poll, &counter);
    Import r = run(file("endless.eps", "0 0 moveto 10 0 lineto 10 10 lineto closepath fill {} loop\n"));
    eps2be_set_poll(nullptr, nullptr);
    EXPECT_EQ(r.status, 22);
    EXPECT_EQ(counter.calls, 3);
    EXPECT_STREQ(eps2be_error_name(), "interrupt");
    EXPECT_LT(eps2be_operations(), 30000);
    EXPECT_EQ(r.k[0], -7);
    EXPECT_STREQ(eps2be_status_text(22), "cancelled");
    velmotest::expectStatusTable(EPS2BE_STATUS_TABLE, eps2be_status_text, "unknown status");
    r = run(file("square.eps", "0 0 moveto 10 0 lineto 10 10 lineto closepath fill\n"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(counter.calls, 3);
}

TEST_F(EpsMain, HostileFilesEndOnTheBudget)
{
    // Each file repeats work that grows with what it touches, or loops
    // cheaply for ever: each ends on the budget ("limitcheck"), on memory
    // ("VMerror") or at the point limit (1), with nothing delivered. A
    // twentieth of the default budget keeps the test quick; the benchmark
    // bench_epshostile runs them with the defaults and prints the times.
    eps2be_set_budget(500000, 0);
    for (const velmotest::HostileEps &h : velmotest::hostileEpsFiles()) {
        Import r = run(file(std::string(h.Name) + ".eps", h.Text));
        const std::string error = eps2be_error_name();
        if (r.status == 1) {
            EXPECT_STREQ(h.Name, "arc"); // paints without end: the point limit
            continue;
        }
        EXPECT_EQ(r.status, 19) << h.Name << " " << r.out.substr(0, 300);
        EXPECT_TRUE(error == "limitcheck" || error == "VMerror") << h.Name << " " << error;
        EXPECT_EQ(r.k[0], -7) << h.Name;
    }
    eps2be_set_budget(0, 0);
}

// Paint whose box holds a region of its colour meets that region only
// where its edges come near it or its ink covers it: a frame round a
// square, or a ring with one in its hole, leaves the square apart (a
// contour of its own); a square over a smaller one, or a ring whose band
// holds one, takes it in.
TEST_F(EpsMain, PaintRoundARegionMeetsItOnlyWhereItsInkDoes)
{
    const std::string square = "0 0 moveto 100 0 lineto 100 100 lineto 0 100 lineto closepath fill\n";
    const std::string frame =
        "10 setlinewidth -20 -20 moveto 120 -20 lineto 120 120 lineto -20 120 lineto closepath stroke\n";
    const struct {
        const char *name;
        std::string ps;
        int contours;
    } cases[] = {
        {"a square over a smaller one",
         "40 40 moveto 60 40 lineto 60 60 lineto 40 60 lineto closepath fill\n" + square, 1},
        {"a frame round a square", square + frame, 3},
        {"a frame whose band holds a square",
         "0 -23 moveto 6 -23 lineto 6 -17 lineto 0 -17 lineto closepath fill\n" + frame, 2},
        {"an even-odd ring round a square", square + "-20 -20 moveto 120 -20 lineto 120 120 lineto -20 120 lineto "
                                                     "closepath -10 -10 moveto 110 -10 lineto 110 110 lineto -10 110 "
                                                     "lineto closepath eofill\n",
         3},
        {"a square in a ring's hole, then one over both", square + frame + "-30 -30 moveto 130 -30 lineto 130 130 "
                                                                           "lineto -30 130 lineto closepath fill\n",
         1},
    };
    for (const auto &c : cases) {
        const Import r = run(file("round.eps", "%!PS\n" + c.ps));
        ASSERT_EQ(r.status, 0) << c.name << ": " << r.out;
        int contours = 0;
        for (int32_t i = 0; i < r.n(); i++)
            contours += r.k[static_cast<size_t>(i)] == 12;
        EXPECT_EQ(contours, c.contours) << c.name;
    }
}

// White paint over waiting paint is taken out in the union of what it
// meets; where that union would pass the edge limit (lowered here so that
// the two fills' union alone, and the white taken out of it then, stay
// within it), the union is made first and the white taken out after: the
// same region, nothing said.
TEST_F(EpsMain, WhiteOverWaitingPaintIsTakenOutInTwoStepsWhereOneWouldPassTheLimit)
{
    auto circle = [](double Cx) {
        std::string s;
        for (int i = 0; i < 32; i++)
            s += std::to_string(Cx + 40 * std::cos(i * M_PI / 16)) + " " +
                 std::to_string(40 * std::sin(i * M_PI / 16)) + (i ? " lineto " : " moveto ");
        return s + "closepath fill\n";
    };
    const std::string fills = "%!PS\n" + circle(0) + circle(8);
    const std::string white = "1 setgray 40 -5 moveto 60 -5 lineto 60 5 lineto 40 5 lineto closepath fill\n";
    auto area = [](const Import &R) {
        double a = 0;
        for (int32_t i = 0; i + 1 < R.n(); i++)
            if (R.k[static_cast<size_t>(i) + 1] != 12)
                a += double(R.x[i]) * R.y[i + 1] - double(R.x[i + 1]) * R.y[i];
        return a / 2;
    };
    const Import united = run(file("united.eps", fills));
    const Import full = run(file("full.eps", fills + white));
    ASSERT_EQ(full.status, 0) << full.out;
    ASSERT_LT(area(full), area(united) - 1); // the white took its part
    PS_Region_Set_Most_Edges(80);
    const Import limited = run(file("limited.eps", fills + white));
    PS_Region_Set_Most_Edges(0);
    ASSERT_EQ(limited.status, 0) << limited.out;
    EXPECT_STREQ(eps2be_warnings(), "");
    EXPECT_EQ(limited.n(), full.n());
    EXPECT_NEAR(area(limited), area(full), 1e-6 * area(full));
}

} // namespace

} // namespace test_epsmain
} // namespace
