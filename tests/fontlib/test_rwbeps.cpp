// EPS export and import of glyph outlines: the file line by line, the
// scales, the statuses, the import's metrics; real glyphs of DejaVuSans,
// FreeSerif and NotoSansCJK exported and imported again, EPS files written
// from fontTools' pen output imported, both compared with Ghostscript's
// render of the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "epsdrawings.h"
#include "epsmain.h"
#include "fonttables.h"
#include "ftraster.h"
#include "outlinefonts.h"
#include "rwbdata.h"
#include "rwbeps.h"
#include "tgf_insd.h"
#include "rwbraster.h"
#include "testfonts.h"
#include "ugl.h"
#include "ugltest.h"
#include "util_out.h"
#include "zqkern.h"
#include "peers.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_rwbeps {

using velmotest::FontGlyph;

namespace {

struct Buffer {
    rwb_data *b = nullptr;
    Buffer() : b(rwb_alloc()) {}
    explicit Buffer(rwb_data *p) : b(p) {}
    ~Buffer() { rwb_free(&b); }
    Buffer(const Buffer &) = delete;
    Buffer &operator=(const Buffer &) = delete;
};

struct Pt {
    int k;
    float x, y;
};

void load(rwb_data *b, const std::vector<Pt> &pts, int32_t kind, int32_t kh, double tw = 600, double lsb = 0)
{
    std::vector<int16_t> k;
    std::vector<float> x, y;
    for (const Pt &p : pts) {
        k.push_back(static_cast<int16_t>(p.k));
        x.push_back(p.x);
        y.push_back(p.y);
    }
    rwb_copy_flags(b, kind);
    rwb_copy_kh(b, kh);
    rwb_copy_kxy(b, static_cast<int32_t>(k.size()), k.data(), x.data(), y.data());
    rwb_copy_header_hv(b, 1, tw, lsb, kh, 0);
    rwb_update_charheader(b, 0, 1);
}

void silent(void *, const char *) {}

struct Quiet {
    UtilOutputSink old;
    Quiet() : old(utilSetOutputSink({silent, nullptr})) {}
    ~Quiet() { utilSetOutputSink(old); }
};

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> v;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l))
        v.push_back(l);
    return v;
}

class RwbEps : public ::testing::Test {
protected:
    void SetUp() override
    {
        zqkern_reset();
        dir = velmotest::tempDir();
    }
    std::string path(const std::string &name) const { return dir + "/" + name; }
    std::string dir;
};

TEST_F(RwbEps, TriangleFileLineByLine)
{
    Buffer b;
    load(b.b, {{12, 0, 0}, {13, 1000, 0}, {13, 500, 800}, {13, 0, 0}}, RWBS_KXY_BE, 1000, 1100, 0);
    const std::string f = path("tri.eps");
    ASSERT_EQ(rwb_export_eps(b.b, "Velmo 1.0", "font.ttf, A", f.c_str()), 0);
    const std::vector<std::string> l = lines(velmotest::readFile(f));
    ASSERT_EQ(l.size(), 41u) << velmotest::readFile(f); // 31 + 4 path lines + 5 + the empty one
    EXPECT_EQ(l[0], "%!PS-Adobe-2.0 EPSF-3.0");
    EXPECT_EQ(l[1], "%%BoundingBox:  0 0 426 341");
    EXPECT_EQ(l[2], "%%Creator: Velmo 1.0");
    EXPECT_EQ(l[3], "%%Title: font.ttf, A");
    EXPECT_TRUE(std::regex_match(l[4], std::regex("%%CreationDate: (Sun|Mon|Tue|Wed|Thu|Fri|Sat) "
                                                  "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 123][0-9] "
                                                  "[0-2][0-9]:[0-5][0-9]:[0-6][0-9] [0-9]{4}")))
        << l[4];
    EXPECT_EQ(l[4].size(), std::string("%%CreationDate: ").size() + 24);
    const char *fixed[] = {"%%DocumentProcessColors: Black",
                           "%%DocumentSuppliedResources: procset rwbinterexp_1.0 0 1",
                           "%%EndComments",
                           "%%BeginProlog",
                           "%%BeginResource: procset rwbinterexp_1.0 0 1",
                           "/rwbinterexp_1.0 dup 7 dict def load begin",
                           "% color operators",
                           "/g {setgray} def",
                           "% graphic state operators",
                           "/w {setlinewidth} def",
                           "% path construction operators",
                           "/n {newpath} def",
                           "/c {curveto} def",
                           "/l {lineto} def",
                           "/m {moveto} def",
                           "% path painting operators",
                           "/f {fill} def",
                           "end",
                           "%%EndResource",
                           "%%EndProlog",
                           "%%BeginSetup",
                           "rwbinterexp_1.0 begin",
                           "n",
                           "%%EndSetup",
                           "0 w",
                           "0.000 g"};
    for (size_t i = 0; i < 26; i++)
        EXPECT_EQ(l[5 + i], fixed[i]) << i;
    // Orientation by nesting (an outer contour turns one way) may reverse it.
    const std::string path = l[31] + "/" + l[32] + "/" + l[33] + "/" + l[34];
    EXPECT_TRUE(path == "0 0 m/425.197 0 l/212.598 340.157 l/0 0 l" ||
                path == "0 0 m/212.598 340.157 l/425.197 0 l/0 0 l")
        << path;
    EXPECT_EQ(l[35], "f");
    EXPECT_EQ(velmotest::readFile(f).substr(velmotest::readFile(f).size() - 32),
              "f\n%%Trailer\nend\nshowpage\n%%EOF\n\n");
    // Nothing is left beside the file, and the outline is as it was.
    EXPECT_EQ(rwb_zqtot(b.b), 4);
    EXPECT_FLOAT_EQ(b.b->x[1], 1000);
}

// A writer table that records the operations.
struct Recorder {
    std::vector<std::string> ops;
    static Recorder &of(void *ctx) { return *static_cast<Recorder *>(ctx); }
    static std::string n(double v)
    {
        char b[32];
        std::snprintf(b, sizeof b, "%g", v);
        return b;
    }
    static int begin(void *ctx, rwb_data *, const char *, const char *, const char *)
    {
        of(ctx).ops.push_back("begin");
        return 0;
    }
    static int move(void *ctx, double x, double y)
    {
        of(ctx).ops.push_back("m " + n(x) + " " + n(y));
        return 0;
    }
    static int line(void *ctx, double x, double y)
    {
        of(ctx).ops.push_back("l " + n(x) + " " + n(y));
        return 0;
    }
    static int curve(void *ctx, double x1, double y1, double x2, double y2, double x3, double y3)
    {
        of(ctx).ops.push_back("c " + n(x1) + " " + n(y1) + " " + n(x2) + " " + n(y2) + " " + n(x3) + " " + n(y3));
        return 0;
    }
    static int end(void *ctx)
    {
        of(ctx).ops.push_back("end");
        return 0;
    }
};

TEST_F(RwbEps, WalkAndStatuses)
{
    EPSCallBacks cb = {Recorder::begin, Recorder::move, Recorder::line, Recorder::curve, Recorder::end};
    Buffer b;
    // A curve cut short: a line to the control point, a line to the end, 102.
    load(b.b, {{12, 0, 0}, {14, 10, 20}, {13, 30, 0}}, RWBS_KXY_BE, 1000);
    Recorder r;
    EXPECT_EQ(eps_export(&r, &cb, b.b, "", "", "x"), RWBSEXP_EPS_PATH_ERR);
    EXPECT_EQ(r.ops, (std::vector<std::string>{"begin", "m 0 0", "l 10 20", "l 30 0", "end"}));
    load(b.b, {{12, 0, 0}, {14, 10, 20}, {14, 20, 20}, {15, 30, 0}, {13, 0, 0}}, RWBS_KXY_BE, 1000);
    r.ops.clear();
    EXPECT_EQ(eps_export(&r, &cb, b.b, "", "", "x"), 0);
    EXPECT_EQ(r.ops, (std::vector<std::string>{"begin", "m 0 0", "c 10 20 20 20 30 0", "l 0 0", "end"}));
    // The whole export of the cut-short curve: the file is written, 102.
    load(b.b, {{12, 0, 0}, {14, 10, 20}, {13, 30, 0}}, RWBS_KXY_BE, 1000);
    const std::string f = path("short.eps");
    {
        Quiet q;
        EXPECT_EQ(rwb_export_eps(b.b, "c", "t", f.c_str()), RWBSEXP_EPS_PATH_ERR);
    }
    const std::string text = velmotest::readFile(f);
    // (its orientation may be reversed)
    EXPECT_TRUE(text.find("\n0 0 m\n4.25197 8.50394 l\n12.7559 0 l\nf\n") != std::string::npos ||
                text.find("\n12.7559 0 m\n4.25197 8.50394 l\n0 0 l\nf\n") != std::string::npos)
        << text;
    // A folder that does not exist: 100, no file. No outline: 100.
    const std::string missing = path("nofolder/x.eps");
    EXPECT_EQ(rwb_export_eps(b.b, "c", "t", missing.c_str()), RWBSEXP_EPS_OPEN_ERR);
    struct stat st;
    EXPECT_NE(stat(missing.c_str(), &st), 0);
    EXPECT_EQ(rwb_export_eps(nullptr, "c", "t", f.c_str()), 100);
    // A coordinate that is not finite: 103 before anything is written.
    load(b.b, {{12, 0, 0}, {13, 1000, 0}, {13, std::numeric_limits<float>::infinity(), 800}, {13, 0, 0}},
         RWBS_KXY_BE, 1000);
    const std::string inf = path("inf.eps");
    EXPECT_EQ(rwb_export_eps(b.b, "c", "t", inf.c_str()), RWBSEXP_EPS_RANGE_ERR);
    EXPECT_NE(stat(inf.c_str(), &st), 0);
    load(b.b, {{12, 0, 0}, {13, 1000, 0}, {13, 500, std::nanf("")}, {13, 0, 0}}, RWBS_KXY_BE, 1000);
    EXPECT_EQ(rwb_export_eps(b.b, "c", "t", inf.c_str()), RWBSEXP_EPS_RANGE_ERR);
    // Titles cannot end their comment line.
    load(b.b, {{12, 0, 0}, {13, 1000, 0}, {13, 500, 800}, {13, 0, 0}}, RWBS_KXY_BE, 1000);
    ASSERT_EQ(rwb_export_eps(b.b, "a\nb", "x\r\n(y) deletefile", f.c_str()), 0);
    const std::vector<std::string> l = lines(velmotest::readFile(f));
    EXPECT_EQ(l[2], "%%Creator: a b");
    EXPECT_EQ(l[3], "%%Title: x  (y) deletefile");
}

TEST_F(RwbEps, ExportScales)
{
    Buffer b;
    // Body 1000, lsb 50, xmin 50: x times 425.19684 / 1000 as a float.
    load(b.b, {{12, 50, 0}, {13, 1050, 0}, {13, 550, 800}, {13, 50, 0}}, RWBS_KXY_BE, 1000, 1100, 50);
    EPSCallBacks cb = {Recorder::begin, Recorder::move, Recorder::line, Recorder::curve, Recorder::end};
    const std::string f = path("scale.eps");
    ASSERT_EQ(rwb_export_eps(b.b, "", "", f.c_str()), 0);
    const float fact = 425.19684f / 1000.0f;
    char want[64];
    std::snprintf(want, sizeof want, "\n%g 0 m\n", 50 * fact);
    EXPECT_NE(velmotest::readFile(f).find(want), std::string::npos) << want;
    (void)cb;
    // A ZQ outline of body 15000 goes to BE first, factor 0.028346456.
    Buffer z;
    load(z.b, {{12, 0, 0}, {13, 15000, 0}, {13, 15000, 15000}, {13, 0, 15000}, {13, 0, 0}}, RWBS_KXY_ZQ, 15000,
         15000, 0);
    ASSERT_EQ(rwb_export_eps(z.b, "", "", f.c_str()), 0);
    const std::string t = velmotest::readFile(f);
    EXPECT_NE(t.find("%%BoundingBox:  0 0 426 426"), std::string::npos) << t;
    EXPECT_NE(t.find("425.197"), std::string::npos) << t;
    EXPECT_EQ(rwb_kxytype(z.b), RWBS_KXY_ZQ); // the caller's outline stays
}

TEST_F(RwbEps, ImportMetrics)
{
    const std::string f = path("box.eps");
    velmotest::writeFile(f, "%!PS-Adobe-3.0 EPSF-3.0\nnewpath 100 -20 moveto 300 -20 lineto 300 700 lineto "
                            "100 700 lineto closepath fill\n");
    Buffer b(rwb_import_eps(f.c_str(), 2048.4));
    ASSERT_TRUE(b.b);
    ASSERT_EQ(rwb_ista(b.b), 0);
    EXPECT_EQ(rwb_kxytype(b.b), RWBS_KXY_BE);
    EXPECT_EQ(rwb_zqtot(b.b), 5);
    EXPECT_FLOAT_EQ(rwb_xmin(b.b), 0);
    EXPECT_NEAR(rwb_xmax(b.b), 7055.556, 0.01);
    EXPECT_FLOAT_EQ(rwb_ymin(b.b), 0);
    EXPECT_NEAR(rwb_ymax(b.b), 25400, 0.01);
    EXPECT_DOUBLE_EQ(rwb_lsb(b.b), 0);
    EXPECT_NEAR(rwb_rsb(b.b), 0, 1e-3);
    EXPECT_NEAR(rwb_twid(b.b), rwb_xmax(b.b), 0.01);
    EXPECT_DOUBLE_EQ(rwb_thig(b.b), 2048);
    EXPECT_EQ(rwb_kh(b.b, 0), 2048);
    EXPECT_EQ(std::vector<int16_t>(b.b->k, b.b->k + 5), (std::vector<int16_t>{12, 13, 13, 13, 13}));

    // Open subpaths (of strokes of width 0: their paths) are closed by a
    // line to their start.
    velmotest::writeFile(f, "0 setlinewidth 0 0 moveto 100 0 lineto 100 100 lineto stroke 200 0 moveto 300 0 lineto "
                            "stroke\n");
    Buffer o(rwb_import_eps(f.c_str(), 15000));
    ASSERT_EQ(rwb_ista(o.b), 0);
    EXPECT_EQ(std::vector<int16_t>(o.b->k, o.b->k + rwb_zqtot(o.b)),
              (std::vector<int16_t>{12, 13, 13, 13, 12, 13, 13}));
    EXPECT_EQ(rwb_number_of_contours(o.b), 2);
    EXPECT_FLOAT_EQ(o.b->x[3], o.b->x[0]);
    EXPECT_FLOAT_EQ(o.b->y[3], o.b->y[0]);

    // Failures: the driver's status as an other error, no points.
    Quiet q;
    const struct {
        const char *text;
        int32_t status;
    } failing[] = {{nullptr, 18}, {"(/etc/passwd) (r) file\n", 19}, {"0 0 moveto 1 0 lineto 1 1 lineto fill foo\n", 20},
                   {"0 1 4999 { 3 mul 0 moveto 1 0 rlineto 0 1 rlineto closepath fill } for\n", 1},
                   // Coordinates that are not finite, or beyond 32,767 units once scaled.
                   {"1e38 1e38 scale 0 0 moveto 10 0 lineto 10 10 lineto closepath fill\n", 21},
                   {"0 0 moveto 1e38 0 1e38 1e38 -1e38 1e38 curveto closepath fill\n", 21},
                   {"0 0 moveto 929 0 lineto 929 10 lineto closepath fill\n", 21},
                   {"0 0 moveto 10 0 lineto 10 -929 lineto closepath fill\n", 21},
                   // Beyond any range, whatever else it is (no area, or with
                   // a sliver of it: it painted nothing before).
                   {"0 0 moveto 1e35 0 lineto 1e35 1e35 lineto closepath fill\n", 21},
                   {"1e30 1e30 scale 0 0 moveto 100 0 lineto 100 100 lineto closepath fill\n", 21},
                   {"0 0 moveto 100 0 lineto 100 100 lineto closepath fill 0 0 moveto 1e20 0 lineto 1e20 1 lineto "
                    "closepath fill\n",
                    21},
                   // A sliver within range: no area.
                   {"0 0 moveto 1e9 0 lineto 1e9 1 lineto closepath fill\n", 23}};
    for (const auto &c : failing) {
        const std::string p = path(c.text ? "fail.eps" : "absent.eps");
        if (c.text)
            velmotest::writeFile(p, c.text);
        Buffer e(rwb_import_eps(p.c_str(), 15000));
        ASSERT_TRUE(e.b);
        EXPECT_EQ(rwb_ista(e.b), 1000 + c.status) << (c.text ? c.text : "absent");
        EXPECT_EQ(rwb_other_error(e.b), c.status);
    }
    // 928 points wide is 32,738 units: imported.
    velmotest::writeFile(f, "0 0 moveto 928 0 lineto 928 10 lineto closepath fill\n");
    Buffer wide(rwb_import_eps(f.c_str(), 15000));
    EXPECT_EQ(rwb_ista(wide.b), 0);
    EXPECT_NEAR(rwb_xmax(wide.b), 32737.8, 0.1);
    EXPECT_STREQ(eps2be_status_text(21), "a coordinate is not finite or lies beyond 32767 font units");
    // Painting nothing: success, no points.
    velmotest::writeFile(f, "%!PS\n");
    Buffer n(rwb_import_eps(f.c_str(), 15000));
    EXPECT_EQ(rwb_ista(n.b), 0);
    EXPECT_EQ(rwb_zqtot(n.b), 0);
}

// Files far larger than a font's 32,767 units at their own size are read
// whole and come in at a scale that fits them; refused only where the
// chosen scale cannot hold them, and a refused buffer keeps its refusal and
// hands back no points, whichever accessor is read first.
TEST_F(RwbEps, LargeFilesComeInAtAChosenScale)
{
    Quiet q;
    const std::string f = path("large.eps");
    for (const double extent : {2000.0, 10000.0, 40000.0}) {
        velmotest::writeFile(f, "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 " + std::to_string(int(extent)) + " " +
                                    std::to_string(int(extent / 2)) + "\nnewpath 0 0 moveto " +
                                    std::to_string(extent) + " 0 lineto " + std::to_string(extent) + " " +
                                    std::to_string(extent / 2) + " lineto 0 " + std::to_string(extent / 2) +
                                    " lineto closepath fill\n");
        Buffer r(rwb_read_eps(f.c_str(), 2048));
        ASSERT_EQ(rwb_ista(r.b), 0) << extent;
        const double units = extent * 2540 / 72;
        EXPECT_NEAR(rwb_eps_reach(r.b), units, units * 1e-6) << extent;
        const double factor = 0.5 * 32767 / units;
        EXPECT_EQ(rwb_fit_eps(r.b, factor), 0) << extent;
        EXPECT_NEAR(rwb_xmax(r.b), 32767 * 0.5, 0.5) << extent;
        EXPECT_NEAR(rwb_ymax(r.b), 32767 * 0.25, 0.5) << extent;
        EXPECT_EQ(rwb_zqtot(r.b), 5);

        // At its own size: refused, with no points, whatever is read first.
        Buffer whole(rwb_import_eps(f.c_str(), 2048));
        ASSERT_TRUE(whole.b);
        EXPECT_TRUE(rwb_x(whole.b) && rwb_y(whole.b) && rwb_k(whole.b) && rwb_head(whole.b) && rwb_khead(whole.b));
        EXPECT_GT(rwb_zqmax(whole.b), 0);
        EXPECT_EQ(rwb_zqtot(whole.b), 0) << extent;
        EXPECT_EQ(rwb_ista(whole.b), 1000 + EPS2BE_RANGE) << extent;
        EXPECT_EQ(rwb_other_error(whole.b), EPS2BE_RANGE);
        // A scale too large for the file, and one that is no scale.
        Buffer big(rwb_read_eps(f.c_str(), 2048));
        EXPECT_EQ(rwb_fit_eps(big.b, 2 * 32767 / units), 1000 + EPS2BE_RANGE);
        EXPECT_EQ(rwb_zqtot(big.b), 0);
        Buffer bad(rwb_read_eps(f.c_str(), 2048));
        EXPECT_EQ(rwb_fit_eps(bad.b, -1), 1000 + EPS2BE_RANGE);
    }
    // A full dictionary stack ends the run at once, on its own error.
    velmotest::writeFile(f, "{ 1 dict begin } loop\n");
    Buffer full(rwb_import_eps(f.c_str(), 2048));
    EXPECT_EQ(rwb_ista(full.b), 1000 + EPS2BE_PROGRAM_ERROR);
    EXPECT_STREQ(eps2be_error_name(), "dictstackoverflow");
    EXPECT_LT(eps2be_operations(), 100000);
    // The error's place: the offending command and its line and column.
    const struct {
        const char *text, *place;
    } places[] = {
        {"%!PS\n0 0 moveto\n  1 0 lineto nosuch 1 1 lineto fill\n", "undefined in nosuch at line 3, column 14"},
        {"%!PS\r\n1 0 div\r\n", "undefinedresult in div at line 2, column 5"},
        {"/p { 1 0 div } def\n\n   p\n", "undefinedresult in div at line 3, column 4"},
        {"%!PS\n(abc) 1 get 5 get\n", "typecheck in get at line 2, column 15"},
        {"(/etc/passwd) (r) file\n", "invalidfileaccess in file at line 1, column 19"},
        {"\n\n{ 1 dict begin } loop\n", "dictstackoverflow in begin at line 3, column 18"},
    };
    for (const auto &c : places) {
        velmotest::writeFile(f, c.text);
        Buffer e(rwb_import_eps(f.c_str(), 2048));
        EXPECT_NE(rwb_ista(e.b), 0) << c.text;
        EXPECT_EQ(eps2be_error_place(), c.place) << c.text;
    }
    // A driver failure read the same way.
    velmotest::writeFile(f, "0 0 moveto 1 0 lineto 1 1 lineto fill foo\n");
    Buffer e(rwb_import_eps(f.c_str(), 2048));
    EXPECT_TRUE(rwb_x(e.b) && rwb_head(e.b));
    EXPECT_EQ(rwb_zqtot(e.b), 0);
    EXPECT_EQ(rwb_ista(e.b), 1000 + EPS2BE_PROGRAM_ERROR);
}

// Work in proportion to what the program adds: show after moveto, with a
// font the file does not embed and with one it defines, and runs of
// movetos; twice the passes spend at most 2.2 times the counted work.
TEST_F(RwbEps, ShowAndMovetoWorkGrowsLinearly)
{
    Quiet q;
    const std::string type3 =
        "/F 8 dict def F begin /FontType 3 def /FontMatrix [0.001 0 0 0.001 0 0] def /FontBBox [0 0 500 500] def "
        "/Encoding 256 array def 0 1 255 { Encoding exch /.notdef put } for Encoding 65 /A put "
        "/BuildChar { pop pop 500 0 0 0 400 400 setcachedevice 0 0 moveto 400 0 lineto 400 400 lineto closepath fill } "
        "def end /Square F definefont 1 scalefont setfont\n";
    const struct {
        const char *name;
        std::string head, body;
    } programs[] = {
        {"missing font", "/Helvetica findfont 10 scalefont setfont\n", "{ 0 0 moveto (A) show }"},
        {"defined font", type3, "{ 0 0 moveto (A) show }"},
        {"movetos", "", "{ 0 0 moveto 1 0 moveto }"},
    };
    const std::string f = path("growth.eps");
    for (const auto &p : programs) {
        int64_t ops[2] = {0, 0};
        for (int i = 0; i < 2; i++) {
            const int n = 500 << i;
            velmotest::writeFile(f, "%!PS-Adobe-3.0 EPSF-3.0\n" + p.head + std::to_string(n) + " " + p.body +
                                        " repeat newpath 0 0 moveto 10 0 lineto 10 10 lineto closepath fill\n");
            Buffer b(rwb_import_eps(f.c_str(), 2048));
            EXPECT_EQ(rwb_ista(b.b), 0) << p.name << " " << n << " " << eps2be_error_name();
            ops[i] = eps2be_operations();
        }
        EXPECT_GT(ops[1], ops[0]) << p.name;
        EXPECT_LE(ops[1], 2.2 * ops[0]) << p.name << ": " << ops[0] << " then " << ops[1];
    }
}

// The union of many long contours that lie on one another (a staircase
// filled again and again) is work in proportion to their points: the six
// coinciding fills are one region.
TEST_F(RwbEps, NestingOfLongContoursGrowsLinearly)
{
    Quiet q;
    const std::string f = path("stairs.eps");
    int64_t work[2];
    for (int i = 0; i < 2; i++) {
        velmotest::writeFile(f, "%!PS\n6 { newpath 0 0 moveto 1 1 " + std::to_string(500 << i) +
                                    " { pop 0.5 0 rlineto 0 0.5 rlineto } for closepath fill } repeat\n");
        Buffer b(rwb_import_eps(f.c_str(), 2048));
        EXPECT_EQ(rwb_ista(b.b), 0);
        EXPECT_GT(rwb_zqtot(b.b), 1000 << i);
        EXPECT_LT(rwb_zqtot(b.b), 2 * (1000 << i) + 8);
        work[i] = eps2be_operations();
    }
    EXPECT_LE(work[1], 2.2 * work[0]) << work[0] << " then " << work[1];
}

// An imported glyph through the real save road: FreeSerif's 'O' exported,
// imported at the font's body, scaled back by 1000 / 15000 and stored in
// place of the glyph; fontTools reads the written font's 'O' with the same
// contours and box, and ots-sanitize accepts it.
TEST_F(RwbEps, ImportedGlyphSavedIntoAFont)
{
    const std::string font = velmotest::fontPath("FreeSerif.otf");
    auto t = velmotest::fontTables(font);
    velmotest::Store s;
    ASSERT_EQ(uglExtIntCff(velmotest::u8(t["CFF "]), static_cast<uint32_t>(t["CFF "].size()), &s.p), 0);
    ASSERT_EQ(uglLoadExtHVmtx(s.p, velmotest::u8(t["hmtx"]), static_cast<uint32_t>(t["hmtx"].size()), nullptr, 0), 0);
    const int32_t g = std::stoi(velmotest::fontToolsEval(font, "f.getGlyphID('O')"));
    rwb_data *o = uglIndexRwbDataAlloc(s.p, g, 3);
    ASSERT_TRUE(o);
    const std::string eps = path("O.eps");
    ASSERT_EQ(rwb_export_eps(o, "velmo", "FreeSerif.otf, O", eps.c_str()), 0);
    Buffer in(rwb_import_eps(eps.c_str(), rwb_kh(o, 1000)));
    ASSERT_EQ(rwb_ista(in.b), 0);
    const float f = static_cast<float>(rwb_kh(o, 1000)) / 15000.0f;
    rwb_transform(in.b, 1, f, 0, 0, f, 0, 0);
    rwb_shift(in.b, 1, rwb_xmin(o), rwb_ymin(o));
    rwb_copy_header_hv(in.b, rwb_zynnum(o), rwb_twid(o), rwb_lsb(o), rwb_thig(o), rwb_tsb(o));
    rwb_update_charheader(in.b, 0, 1);
    const int32_t st = uglIndexSetRwb(s.p, g, in.b, 1);
    EXPECT_TRUE(st == 0 || st == -1) << st;
    uglIndexRwbDataCheckFree(s.p, g, &o);
    uint8_t *out = nullptr;
    uint32_t len = 0;
    testing::internal::CaptureStdout();
    const int32_t wst = uglIntExtCff(s.p, UGL_WRITE_NOHINTS, &out, &len);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(wst, 0);
    const std::string dir2 = velmotest::tempDir();
    ASSERT_TRUE(velmotest::writeFile(dir2 + "/new.cff", std::string(reinterpret_cast<const char *>(out), len)));
    free(out);
    ASSERT_EQ(velmotest::runCommand(velmotest::fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) + "/cff_replace.py' '" +
                                    font + "' 0 '" + dir2 + "/new.cff' '" + dir2 + "/new.otf'"),
              0);
    EXPECT_TRUE(velmotest::otsSanitizes(dir2 + "/new.otf"));
    // Contours and box of 'O' by fontTools' pens.
    const std::string expr =
        "(lambda gs: (lambda bp, rp: (gs['O'].draw(bp), gs['O'].draw(rp), "
        "' '.join(str(round(v)) for v in bp.bounds) + ' ' + str(sum(1 for op in rp.value if op[0] == 'closePath')))[2])"
        "(__import__('fontTools.pens.boundsPen', fromlist=['BoundsPen']).BoundsPen(gs), "
        "__import__('fontTools.pens.recordingPen', fromlist=['RecordingPen']).RecordingPen()))(f.getGlyphSet())";
    std::istringstream want(velmotest::fontToolsEval(font, expr)), got(velmotest::fontToolsEval(dir2 + "/new.otf", expr));
    for (int i = 0; i < 5; i++) {
        double a = -1e9, b = 1e9;
        want >> a;
        got >> b;
        EXPECT_NEAR(a, b, 1.0) << "field " << i;
    }
}

// ---------------------------------------------------------------------------
// Real glyphs against Ghostscript

// Ghostscript's renders of EPS files on 256 x 256 grey pixels, each file's
// box (x0, y0, span) in points: one run for all of them (a page each).
struct GsBatch {
    struct Job {
        std::string eps;
        double x0, y0, span;
    };
    std::vector<Job> jobs;
    std::vector<ftraster::Raster> pages;
    // Ink as any colour but white: rendered without antialiasing, a pixel
    // painted where its centre is inside (fill adjustment 0; Ghostscript's
    // own rule paints every pixel a shape touches, a pixel wider), curves
    // flattened to a fifth of a pixel and strokes not moved onto the pixels
    // (its defaults for the screen: a pen's small round cap comes out a
    // polygon a pixel inside the circle, a dash a pixel off its place).
    // Else ink is dark, antialiased.
    bool NonWhite = false;
    size_t add(const std::string &Eps, double X0, double Y0, double Span)
    {
        jobs.push_back({Eps, X0, Y0, Span});
        return jobs.size() - 1;
    }
    // False without Ghostscript or when a page is missing.
    bool run(const std::string &Tmp)
    {
        std::string cmd = std::string("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pgmraw -r72 -g256x256 -dFIXEDMEDIA ") +
                          (NonWhite ? "-dGraphicsAlphaBits=1" : "-dGraphicsAlphaBits=4") + " -sOutputFile='" + Tmp +
                          "%03d.pgm'";
        for (const Job &j : jobs) {
            const double k = 256.0 / j.span;
            char prolog[256];
            std::snprintf(prolog, sizeof prolog, "initgraphics %s%.9g %.9g scale %.9g %.9g translate",
                          NonWhite ? "0 0 .setfilladjust2 0.2 setflat false setstrokeadjust " : "", k, k, -j.x0,
                          -j.y0);
            cmd += std::string(" -c '") + prolog + "' -f '" + j.eps + "'";
        }
        if (std::system((cmd + " >/dev/null 2>&1").c_str()) != 0)
            return false;
        for (size_t i = 0; i < jobs.size(); i++) {
            char name[32];
            std::snprintf(name, sizeof name, "%03u.pgm", static_cast<unsigned>(i + 1));
            ftraster::Raster r;
            if (!readPgm(velmotest::readFile(Tmp + name), r))
                return false;
            if (NonWhite)
                for (unsigned char &v : r.px)
                    v = v > 0 ? 255 : 0;
            pages.push_back(r);
        }
        return true;
    }
    // The header: "P5", width, height, maximum, each after blanks or comment
    // lines; one blank before the pixels. Ink is dark.
    static bool readPgm(const std::string &img, ftraster::Raster &r)
    {
        size_t at = 0;
        std::vector<std::string> fields;
        while (fields.size() < 4 && at < img.size()) {
            if (img[at] == '#') {
                while (at < img.size() && img[at] != '\n')
                    at++;
            } else if (std::isspace(static_cast<unsigned char>(img[at]))) {
                at++;
            } else {
                size_t e = at;
                while (e < img.size() && !std::isspace(static_cast<unsigned char>(img[e])))
                    e++;
                fields.push_back(img.substr(at, e - at));
                at = e;
            }
        }
        at++;
        if (fields.size() < 4 || fields[0] != "P5" || fields[1] != "256" || fields[2] != "256" ||
            img.size() < at + 65536)
            return false;
        for (size_t i = 0; i < 65536; i++)
            r.px[i] = static_cast<unsigned char>(255 - static_cast<unsigned char>(img[at + i]));
        return true;
    }
};

// Pixels inked in one render and not the other, away from every edge: a
// pixel counts only when its 3 x 3 neighbourhood is inked alike in both.
int differAwayFromEdges(const ftraster::Raster &a, const ftraster::Raster &b)
{
    auto ink = [](const ftraster::Raster &r, int x, int y) { return r.px[static_cast<size_t>(y * 256 + x)] >= 128; };
    int n = 0;
    for (int y = 1; y < 255; y++)
        for (int x = 1; x < 255; x++) {
            if (ink(a, x, y) == ink(b, x, y))
                continue;
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; dy++)
                for (int dx = -1; dx <= 1 && !edge; dx++)
                    edge = ink(a, x + dx, y + dy) != ink(a, x, y) || ink(b, x + dx, y + dy) != ink(b, x, y);
            n += !edge;
        }
    return n;
}

bool haveGhostscript() { return std::system("gs --version >/dev/null 2>&1") == 0; }

// The pixels inked (at least half) in both renders and in either.
void inkOverlap(const ftraster::Raster &A, const ftraster::Raster &B, int &Both, int &Either)
{
    Both = Either = 0;
    for (size_t p = 0; p < A.px.size(); p++) {
        const bool a = A.px[p] >= 128, b = B.px[p] >= 128;
        Both += a && b;
        Either += a || b;
    }
}

// The glyphs of the sweep: a few of each font, with and without holes.
struct Sample {
    std::string font;
    int number, step; // the glyphs' step in the sweep of fontTools' outlines
    std::vector<int> gids;
};

std::vector<Sample> samples()
{
    return {{"DejaVuSans.ttf", 0, 20, {40, 60, 80, 100, 1400, 2000}},
            {"FreeSerif.otf", 0, 20, {40, 60, 80, 100, 600, 1500}},
            {"NotoSansCJK-Regular.ttc", 0, 5000, {5000, 20000, 30000, 45000}}};
}

// Points of a contour of a buffer without the closing copy.
std::vector<Pt> contourPoints(const rwb_data *b, int32_t c)
{
    int32_t a, e, closed;
    std::vector<Pt> v;
    if (rwb_contour_range(b, c, &a, &e, &closed))
        return v;
    for (int32_t i = a; i <= e - (closed ? 1 : 0); i++)
        v.push_back({b->k[i], b->x[i], b->y[i]});
    return v;
}

double segmentDistance(const Pt &p, const Pt &a, const Pt &b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, l = dx * dx + dy * dy;
    double t = l > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// Every imported point lies within tol of a point of the original; every
// original point within tol of an imported point or, for an on-curve point
// merged away on a straight run, of the imported polygon.
std::string comparePoints(const rwb_data *orig, const rwb_data *imp, double dx, double dy, double tol)
{
    std::vector<Pt> o, in;
    std::vector<std::vector<Pt>> inContours;
    for (int32_t c = 0; c < rwb_number_of_contours(orig); c++)
        for (Pt p : contourPoints(orig, c)) {
            p.x = static_cast<float>(p.x + dx);
            p.y = static_cast<float>(p.y + dy);
            o.push_back(p);
        }
    for (int32_t c = 0; c < rwb_number_of_contours(imp); c++) {
        inContours.push_back(contourPoints(imp, c));
        in.insert(in.end(), inContours.back().begin(), inContours.back().end());
    }
    if (rwb_number_of_contours(orig) != rwb_number_of_contours(imp))
        return "contours " + std::to_string(rwb_number_of_contours(orig)) + " against " +
               std::to_string(rwb_number_of_contours(imp));
    auto nearest = [](const Pt &p, const std::vector<Pt> &v) {
        double d = 1e30;
        for (const Pt &q : v)
            d = std::fmin(d, std::hypot(p.x - q.x, p.y - q.y));
        return d;
    };
    for (const Pt &p : in)
        if (nearest(p, o) > tol)
            return "imported point " + std::to_string(p.x) + "," + std::to_string(p.y) + " not in the glyph";
    for (const Pt &p : o) {
        if (nearest(p, in) <= tol)
            continue;
        bool onPolygon = false;
        for (const auto &c : inContours)
            for (size_t i = 0; i < c.size() && !onPolygon; i++)
                onPolygon = p.k != 14 && segmentDistance(p, c[i], c[(i + 1) % c.size()]) <= tol;
        if (!onPolygon)
            return "glyph point " + std::to_string(p.x) + "," + std::to_string(p.y) + " lost";
    }
    return "";
}

TEST_F(RwbEps, RealGlyphsExportedAndImported)
{
    if (!haveGhostscript())
        VELMO_SKIP_WITHOUT_PEER("Ghostscript missing");
    Quiet q;
    struct Glyph {
        std::string name, eps;
        std::unique_ptr<Buffer> b;
        double x0, y0, span;
        size_t page;
    };
    std::vector<Glyph> glyphs;
    GsBatch batch;
    for (const Sample &s : samples()) {
        const std::string font = velmotest::fontPath(s.font);
        ASSERT_FALSE(font.empty());
        const std::vector<FontGlyph> all = velmotest::toolOutlines(font, s.number, s.step);
        for (int gid : s.gids) {
            const FontGlyph *g = nullptr;
            for (const FontGlyph &c : all)
                if (static_cast<int>(c.gid) == gid)
                    g = &c;
            if (!g || g->k.size() < 3)
                continue;
            Glyph e;
            e.name = s.font + " glyph " + std::to_string(gid);
            SCOPED_TRACE(e.name);
            const int32_t upm = s.font == "DejaVuSans.ttf" ? 2048 : 1000;
            // The glyph as a BE outline at body 15000 (fontTools' quadratic
            // points, implied on-curve points explicit, raised by the store).
            e.b.reset(new Buffer);
            rwb_data *b = e.b->b;
            const bool quadratic = s.font == "DejaVuSans.ttf";
            std::vector<Pt> pts;
            for (size_t i = 0; i < g->k.size(); i++)
                pts.push_back({g->k[i], g->x[i], g->y[i]});
            load(b, pts, quadratic ? RWBS_KXY_QQ : RWBS_KXY_BE, upm, 1000, 0);
            ASSERT_EQ(rwb_convert(b, 15000, RWBS_KXY_BE), 0);
            e.eps = path(s.font + "-" + std::to_string(gid) + ".eps");
            ASSERT_EQ(rwb_export_eps(b, "velmo", "t", e.eps.c_str()), 0);
            const double fact = 425.19684 / 15000;
            const double lsbShift = rwb_lsb(b) - rwb_xmin(b);
            const double w = rwb_xmax(b) - rwb_xmin(b), h = rwb_ymax(b) - rwb_ymin(b);
            e.span = std::fmax(w, h) * 1.1 + 10;
            e.x0 = rwb_xmin(b) - e.span * 0.05;
            e.y0 = rwb_ymin(b) - e.span * 0.05;
            e.page = batch.add(e.eps, (e.x0 + lsbShift) * fact, e.y0 * fact, e.span * fact);
            glyphs.push_back(std::move(e));
        }
    }
    ASSERT_TRUE(batch.run(path("export")));
    for (const Glyph &e : glyphs) {
        SCOPED_TRACE(e.name);
        const rwb_data *b = e.b->b;
        // Ghostscript's render of the export against FreeType's of the glyph.
        const ftraster::Raster ft = velmotest::renderBuffer(b, true, e.x0, e.y0, e.span);
        EXPECT_GT(ft.ink(), 200);
        EXPECT_LT(differAwayFromEdges(batch.pages[e.page], ft), ft.ink() / 100 + 1);
        // Imported again: the glyph's points back within 0.05 units.
        Buffer in(rwb_import_eps(e.eps.c_str(), 15000));
        ASSERT_EQ(rwb_ista(in.b), 0);
        EXPECT_EQ(comparePoints(b, in.b, -rwb_xmin(b), -rwb_ymin(b), 0.05), "");
        const ftraster::Raster back =
            velmotest::renderBuffer(in.b, true, e.x0 - rwb_xmin(b), e.y0 - rwb_ymin(b), e.span);
        EXPECT_LT(differAwayFromEdges(back, ft), ft.ink() / 100 + 1);
    }
    EXPECT_GE(glyphs.size(), 12u);
}

TEST_F(RwbEps, PenOutputFilesImported)
{
    if (!haveGhostscript())
        VELMO_SKIP_WITHOUT_PEER("Ghostscript missing");
    Quiet q;
    struct File {
        std::string name, eps;
        double mx, span;
        size_t page;
    };
    std::vector<File> files;
    GsBatch batch;
    for (const Sample &s : samples()) {
        const std::string font = velmotest::fontPath(s.font);
        const double scale = s.font == "DejaVuSans.ttf" ? 0.3 : 0.6;
        std::string cmd = velmotest::fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/glyph_eps.py' '" + font + "' " +
                          std::to_string(s.number) + " '" + dir + "/" + s.font + "' " + std::to_string(scale);
        for (int gid : s.gids)
            cmd += " " + std::to_string(gid);
        ASSERT_EQ(velmotest::runCommand(cmd + " >/dev/null"), 0);
        for (int gid : s.gids) {
            File f;
            f.name = s.font + " glyph " + std::to_string(gid);
            SCOPED_TRACE(f.name);
            f.eps = dir + "/" + s.font + "/" + std::to_string(gid) + ".eps";
            // The extent in points, from the driver.
            std::vector<float> head(100, 0);
            std::vector<int16_t> k(60000);
            std::vector<float> x(60000), y(60000);
            ASSERT_EQ(eps2be_test(f.eps.c_str(), head.data(), k.data(), x.data(), y.data(), 60000), 0);
            if (head[7] < 3)
                continue;
            const double xmin = head[12], ymin = head[14], w = head[13] - xmin, h = head[15] - ymin;
            f.span = std::fmax(w, h) * 1.1 + 2;
            f.mx = f.span * 0.05;
            f.page = batch.add(f.eps, xmin - f.mx, ymin - f.mx, f.span);
            files.push_back(f);
        }
    }
    ASSERT_TRUE(batch.run(path("pen")));
    for (const File &f : files) {
        SCOPED_TRACE(f.name);
        Buffer in(rwb_import_eps(f.eps.c_str(), 15000));
        ASSERT_EQ(rwb_ista(in.b), 0);
        const double u = 35.27777777777778;
        const ftraster::Raster ft = velmotest::renderBuffer(in.b, true, -f.mx * u, -f.mx * u, f.span * u);
        const ftraster::Raster &gs = batch.pages[f.page];
        EXPECT_GT(gs.ink(), 200);
        EXPECT_LT(differAwayFromEdges(gs, ft), gs.ink() / 100 + 1);
    }
    EXPECT_GE(files.size(), 12u);
}

// eofill keeps its holes whichever way they are drawn, fill fills by the
// nonzero rule: the import's nonzero render against Ghostscript's render of
// the file, as intersection over union of the inked pixels.
TEST_F(RwbEps, EvenOddHolesWhateverTheirDirection)
{
    if (!haveGhostscript())
        VELMO_SKIP_WITHOUT_PEER("Ghostscript missing");
    Quiet q;
    auto square = [](int x, int y, int s, bool ccw) {
        const std::string X = std::to_string(x), Y = std::to_string(y), X1 = std::to_string(x + s),
                          Y1 = std::to_string(y + s);
        return ccw ? X + " " + Y + " moveto " + X1 + " " + Y + " lineto " + X1 + " " + Y1 + " lineto " + X + " " + Y1 +
                         " lineto closepath "
                   : X + " " + Y + " moveto " + X + " " + Y1 + " lineto " + X1 + " " + Y1 + " lineto " + X1 + " " + Y +
                         " lineto closepath ";
    };
    const struct {
        const char *name;
        std::string body;
    } cases[] = {
        {"same-direction hole", "newpath " + square(0, 0, 300, true) + square(100, 100, 100, true) + "eofill"},
        {"clockwise, same-direction hole",
         "newpath " + square(0, 0, 300, false) + square(100, 100, 100, false) + "eofill"},
        {"hole with an island", "newpath " + square(0, 0, 300, true) + square(50, 50, 200, true) +
                                    square(120, 120, 60, true) + "eofill"},
        {"two holes, either way", "newpath " + square(0, 0, 300, true) + square(30, 30, 90, true) +
                                      square(170, 170, 90, false) + "eofill"},
        {"nonzero fill keeps the square", "newpath " + square(0, 0, 300, true) + square(100, 100, 100, true) + "fill"},
        {"nonzero fill, opposite hole", "newpath " + square(0, 0, 300, true) + square(100, 100, 100, false) + "fill"},
    };
    GsBatch batch;
    std::vector<std::string> files;
    for (size_t i = 0; i < std::size(cases); i++) {
        files.push_back(path("eo" + std::to_string(i) + ".eps"));
        velmotest::writeFile(files.back(), "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 300 300\n" + cases[i].body +
                                               "\nshowpage\n");
        batch.add(files.back(), -10, -10, 320);
    }
    ASSERT_TRUE(batch.run(path("eo")));
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(cases[i].name);
        Buffer in(rwb_import_eps(files[i].c_str(), 15000));
        ASSERT_EQ(rwb_ista(in.b), 0);
        const double u = 35.27777777777778;
        const ftraster::Raster ft = velmotest::renderBuffer(in.b, true, -10 * u, -10 * u, 320 * u);
        const ftraster::Raster &gs = batch.pages[i];
        int both = 0, either = 0;
        inkOverlap(ft, gs, both, either);
        ASSERT_GT(either, 1000);
        EXPECT_GE(double(both) / either, 0.99) << both << " of " << either;
    }
}

// Drawings as drawing programs write them against Ghostscript at 144 dpi:
// each file imported, its outline rendered by FreeType with the nonzero
// rule beside Ghostscript's rendering of the file (a 128-point square of
// 256 pixels round the outline), compared as the intersection over the
// union of the inked pixels. Shared by the tables of cases below.
struct Drawing {
    const char *name;
    std::string body;
};

// Squares and discs by their corners or centre, drawn either way round.
// A rectangle's path, counter-clockwise.
std::string rect(double X0, double Y0, double X1, double Y1)
{
    char t[256];
    std::snprintf(t, sizeof t, "%g %g moveto %g %g lineto %g %g lineto %g %g lineto closepath ", X0, Y0, X1, Y0, X1,
                  Y1, X0, Y1);
    return t;
}

std::string squarePath(double X, double Y, double S, bool Ccw)
{
    char t[256];
    if (Ccw)
        std::snprintf(t, sizeof t, "%g %g moveto %g %g lineto %g %g lineto %g %g lineto closepath ", X, Y, X + S, Y,
                      X + S, Y + S, X, Y + S);
    else
        std::snprintf(t, sizeof t, "%g %g moveto %g %g lineto %g %g lineto %g %g lineto closepath ", X, Y, X, Y + S,
                      X + S, Y + S, X + S, Y);
    return t;
}
std::string discPath(double X, double Y, double R, bool Ccw)
{
    char t[160];
    std::snprintf(t, sizeof t, "%g %g moveto %g %g %g %s closepath ", X + R, Y, X, Y, R,
                  Ccw ? "0 360 arc" : "360 0 arcn");
    return t;
}

// The IoU of each drawing, printed; each at least Least.
void drawingsAgainstGhostscript(const std::string &Dir, const std::vector<Drawing> &Drawings, double Least = 0.99)
{
    GsBatch batch;
    batch.NonWhite = true;
    std::vector<std::string> files;
    std::vector<double> xmin, ymin;
    for (size_t i = 0; i < Drawings.size(); i++) {
        files.push_back(Dir + "/drawing" + std::to_string(i) + ".eps");
        ASSERT_TRUE(velmotest::writeFile(files.back(), "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 120 120\n" +
                                                           Drawings[i].body + "\nshowpage\n"));
        std::vector<float> head(100, 0);
        std::vector<int16_t> k(60000);
        std::vector<float> x(60000), y(60000);
        EXPECT_EQ(eps2be_test(files.back().c_str(), head.data(), k.data(), x.data(), y.data(), 30000), 0)
            << Drawings[i].name;
        xmin.push_back(head[12]);
        ymin.push_back(head[14]);
        batch.add(files.back(), head[12] - 4, head[14] - 4, 128);
    }
    ASSERT_TRUE(batch.run(Dir + "/drawing"));
    const double u = 35.27777777777778;
    for (size_t i = 0; i < Drawings.size(); i++) {
        SCOPED_TRACE(Drawings[i].name);
        Buffer in(rwb_import_eps(files[i].c_str(), 15000));
        ASSERT_EQ(rwb_ista(in.b), 0);
        const ftraster::Raster ft = velmotest::renderBuffer(in.b, true, -4 * u, -4 * u, 128 * u);
        const ftraster::Raster &gs = batch.pages[i];
        int both = 0, either = 0;
        inkOverlap(ft, gs, both, either);
        const double iou = either ? double(both) / either : 0;
        std::printf("%-44s IoU %.4f (%d of %d pixels)\n", Drawings[i].name, iou, both, either);
        EXPECT_GT(either, 1000);
        EXPECT_GE(iou, Least) << both << " of " << either;
    }
}

// Each paint operation fills by its own rule and the fills of one colour
// are united: a fill inside an earlier one is ink whichever way it runs,
// crossing and self-crossing subpaths fill as Ghostscript fills them.
TEST_F(RwbEps, FillsOfOneColourUniteByTheirRules)
{
    if (!haveGhostscript())
        GTEST_SKIP() << "Ghostscript missing";
    Quiet q;
    const std::string star = "60 115 moveto 92.3 15.5 lineto 7.7 77 lineto 112.3 77 lineto 27.7 15.5 lineto closepath ";
    const std::vector<Drawing> drawings = {
        {"square in a square, against it", "newpath " + squarePath(0, 0, 120, false) + "fill " +
                                               squarePath(30, 30, 60, true) + "fill"},
        {"square in a square, the other way", "newpath " + squarePath(0, 0, 120, true) + "fill " +
                                                  squarePath(30, 30, 60, false) + "fill"},
        {"square in a square, alike", "newpath " + squarePath(0, 0, 120, true) + "fill " +
                                          squarePath(30, 30, 60, true) + "fill"},
        {"square in a disc", discPath(60, 60, 60, true) + "fill " + squarePath(35, 35, 50, false) + "fill"},
        {"three levels", squarePath(0, 0, 120, true) + "fill " + squarePath(20, 20, 80, false) + "fill " +
                             squarePath(40, 40, 40, true) + "fill"},
        {"a dot on a disc", discPath(60, 60, 60, false) + "fill " + discPath(80, 80, 12, true) + "fill"},
        {"overlapping fills", squarePath(0, 0, 80, true) + "fill " + squarePath(40, 40, 80, false) + "fill"},
        {"two colours", "1 0 0 setrgbcolor " + squarePath(0, 0, 80, true) + "fill 0 setgray " +
                            squarePath(40, 40, 80, false) + "fill"},
        {"pentagram, fill", star + "fill"},
        {"pentagram, eofill", star + "eofill"},
        {"overlapping squares, one eofill", squarePath(0, 0, 80, true) + squarePath(40, 40, 80, true) + "eofill"},
        {"overlapping squares, one fill, either way", squarePath(0, 0, 80, true) + squarePath(40, 40, 80, false) +
                                                          "fill"},
        {"crossing circles, eofill", discPath(40, 60, 40, true) + discPath(80, 60, 40, true) + "eofill"},
        {"crossing circles, fill", discPath(40, 60, 40, true) + discPath(80, 60, 40, false) + "fill"},
        {"nested rings, fill", discPath(60, 60, 60, true) + discPath(60, 60, 45, false) + discPath(60, 60, 30, true) +
                                   discPath(60, 60, 15, false) + "fill"},
        {"nested rings, eofill", discPath(60, 60, 60, true) + discPath(60, 60, 45, true) + discPath(60, 60, 30, true) +
                                     discPath(60, 60, 15, true) + "eofill"},
        {"nested rings, fill, alike", discPath(60, 60, 60, true) + discPath(60, 60, 45, true) + "fill"},
        {"a ring over a square, two fills", squarePath(0, 0, 120, true) + "fill 1 0 0 setrgbcolor " +
                                                discPath(60, 60, 50, true) + discPath(60, 60, 30, false) + "fill"},
    };
    drawingsAgainstGhostscript(dir, drawings);
}

// The glyph is the ink the drawing shows: paint in white takes ink away,
// a stroke is what its pen paints (width, caps, joins, dashes; width 0 its
// path), clip and eoclip limit what follows until grestore.
TEST_F(RwbEps, WhiteStrokesAndClipsAsTheDrawingShows)
{
    if (!haveGhostscript())
        GTEST_SKIP() << "Ghostscript missing";
    Quiet q;
    // (Lines along the axes: Ghostscript's strokes at other angles take
    // a pixel more along their edges than the same area filled.)
    const std::string crossingLines = "6 setlinewidth 10 40 moveto 110 40 lineto stroke 10 80 moveto 110 80 lineto "
                                      "stroke 40 10 moveto 40 110 lineto stroke 80 10 moveto 80 110 lineto stroke "
                                      "20 60 moveto 100 60 lineto stroke 60 20 moveto 60 100 lineto stroke ";
    const std::vector<Drawing> drawings = {
        {"white background, then a black square", "1 setgray " + squarePath(0, 0, 120, true) + "fill 0 setgray " +
                                                      squarePath(30, 30, 60, true) + "fill"},
        {"white square over a black one", squarePath(0, 0, 120, true) + "fill 1 1 1 setrgbcolor " +
                                              squarePath(30, 30, 60, false) + "fill"},
        {"black, white, black nested", squarePath(0, 0, 120, true) + "fill 0 0 0 0 setcmykcolor " +
                                           squarePath(20, 20, 80, true) + "fill 0 setgray " +
                                           squarePath(40, 40, 40, true) + "fill"},
        {"white over two colours", "1 0 0 setrgbcolor " + squarePath(0, 0, 80, true) + "fill 0 setgray " +
                                       squarePath(40, 40, 80, true) + "fill 1 setgray " + discPath(60, 60, 30, true) +
                                       "fill"},
        {"a 20-point stroked frame", "20 setlinewidth " + squarePath(20, 20, 80, true) + "stroke"},
        {"a stroked circle", "30 setlinewidth " + discPath(60, 60, 40, true) + "stroke"},
        {"an open line, butt caps", "20 setlinewidth 0 setlinecap 10 60 moveto 110 60 lineto stroke"},
        {"an open line, round caps", "20 setlinewidth 1 setlinecap 20 60 moveto 100 60 lineto stroke"},
        {"an open line, square caps, mitred corner", "16 setlinewidth 2 setlinecap 0 setlinejoin 15 15 moveto "
                                                     "60 100 lineto 105 15 lineto stroke"},
        {"a round-joined open path", "16 setlinewidth 1 setlinejoin 15 15 moveto 60 100 lineto 105 15 lineto stroke"},
        {"a curve stroked", "12 setlinewidth 10 10 moveto 10 110 110 110 110 10 curveto stroke"},
        {"a dashed line", "20 setlinewidth [20 10] 0 setdash 0 60 moveto 120 60 lineto stroke"},
        {"a dashed frame with an offset", "10 setlinewidth [30 15] 7 setdash " + squarePath(10, 10, 100, true) +
                                              "stroke"},
        {"a scaled stroke", "2 2 scale 10 setlinewidth 5 30 moveto 55 30 lineto stroke"},
        {"a width-0 stroke on its fill", squarePath(10, 10, 100, false) + "gsave fill grestore 0 setlinewidth stroke"},
        {"a fill inside a clip", squarePath(30, 30, 60, true) + "clip newpath " + squarePath(0, 0, 120, true) + "fill"},
        {"a disc inside an eoclip ring", squarePath(0, 0, 120, true) + squarePath(30, 30, 60, true) +
                                             "eoclip newpath " + discPath(60, 60, 58, true) + "fill"},
        {"two clips intersected", squarePath(0, 0, 80, true) + "clip newpath " + squarePath(40, 40, 80, true) +
                                      "clip newpath " + discPath(60, 60, 60, true) + "fill"},
        {"a clip undone by grestore", "gsave " + squarePath(30, 30, 60, true) + "clip newpath " +
                                          squarePath(0, 0, 120, true) + "fill grestore " + squarePath(0, 0, 40, true) +
                                          "fill"},
        {"a stroke inside a clip", squarePath(0, 0, 60, true) + "clip newpath 20 setlinewidth " +
                                       squarePath(20, 20, 80, true) + "stroke"},
        {"a white stroke across a black square", squarePath(0, 0, 120, true) + "fill 1 setgray 12 setlinewidth "
                                                 "1 setlinecap 0 0 moveto 120 120 lineto stroke"},
        {"a mitred zigzag", "6 setlinewidth 10 25 moveto 30 95 lineto 50 25 lineto 70 95 lineto 90 25 lineto "
                            "110 95 lineto stroke"},
        {"a zigzag beyond the mitre limit", "6 setlinewidth 2 setmiterlimit 10 25 moveto 30 95 lineto 50 25 lineto "
                                            "70 95 lineto 90 25 lineto 110 95 lineto stroke"},
        {"a bevelled triangle", "14 setlinewidth 2 setlinejoin 15 15 moveto 105 15 lineto 60 100 lineto closepath "
                                "stroke"},
        {"a path crossing itself", "10 setlinewidth 10 10 moveto 110 110 lineto 110 10 lineto 10 110 lineto stroke"},
        {"a hairpin, round joins", "16 setlinewidth 1 setlinejoin 10 50 moveto 100 50 lineto 10 70 lineto stroke"},
        {"a small circle, a wide pen", "30 setlinewidth " + discPath(60, 60, 10, true) + "stroke"},
        {"a dashed zigzag, round caps", "8 setlinewidth 1 setlinecap [12 9] 0 setdash 10 25 moveto 30 95 lineto "
                                        "50 25 lineto 70 95 lineto stroke"},
        {"crossing lines of one colour", crossingLines},
        {"white across crossing lines", crossingLines + "1 setgray 0 50 moveto 120 50 lineto 120 70 lineto 0 70 lineto "
                                                        "closepath fill"},
        // White over two colours, each painted over again after it (where
        // the white lies, and apart from it), a stroke over a white too.
        {"whites between paints of two colours",
         "0 setgray " + rect(0, 0, 40, 40) + "fill 0.5 setgray " + rect(60, 0, 100, 40) + "fill 1 setgray " +
             rect(16, -4, 24, 44) + "fill " + rect(76, -4, 84, 44) + "fill 0 setgray " + rect(0, 60, 40, 100) +
             "fill " + rect(18, 8, 22, 32) + "fill 1 setgray " + rect(-4, 18, 104, 20) + "fill " +
             rect(-4, 78, 44, 80) + "fill 0.5 setgray " + rect(78, 10, 82, 30) + "fill 0 setgray " +
             rect(30, 70, 34, 90) + "fill 2 setlinewidth 5 19 moveto 35 19 lineto stroke"},
        // Three fills over one place, white over where all three lie: in
        // the union of the three (a square) and after it (a disc of many
        // points).
        {"a white square where three fills overlap", squarePath(0, 0, 80, true) + "fill " +
                                                        squarePath(20, 20, 80, true) + "fill " +
                                                        squarePath(40, 0, 80, true) + "fill 1 setgray " +
                                                        squarePath(45, 25, 30, true) + "fill"},
        {"a white disc where three fills overlap", squarePath(0, 0, 80, true) + "fill " + squarePath(20, 20, 80, true) +
                                                      "fill " + squarePath(40, 0, 80, true) + "fill 1 setgray " +
                                                      discPath(60, 50, 20, true) + "fill"},
        {"seventy whites over a bar, black across them",
         rect(0, 40, 120, 80) + "fill 1 setgray 0 1 69 { 1.6 mul 3 add 50 moveto 1 0 rlineto 0 20 rlineto -1 0 "
                                "rlineto closepath fill } for 0 setgray " +
             rect(0, 58, 120, 62) + "fill"},
    };
    drawingsAgainstGhostscript(dir, drawings);
}

// Every loop is kept, whatever the area of the whole (a bow-tie, a figure
// eight, three lobes whose areas sum to nothing, crossing at corners),
// filled, as a clip and in white over black; a curve back to its start;
// several arcs joined by closepath without a moveto between them (their
// lead-in lines run out and back); pens with real and zero dash lengths,
// under an uneven scale, and on subpaths of no length.
TEST_F(RwbEps, EveryLoopAndPenAsGhostscriptPaintsThem)
{
    if (!haveGhostscript())
        GTEST_SKIP() << "Ghostscript missing";
    Quiet q;
    // (corners off the pixels' grid: a diagonal through pixel centres
    // would be a test of the renderers' rules)
    const std::string bowtie = "10.3 10.6 moveto 110.2 110.45 lineto 110.2 10.6 lineto 10.3 110.45 lineto closepath ";
    const std::string eight = "10 60 moveto 35 100 lineto 85 20 lineto 110 60 lineto 85 100 lineto 35 20 lineto "
                              "closepath ";
    // Lobes of 600, 1200 and 600 square points, clockwise, counter-clockwise,
    // clockwise: crossing at corners of the path.
    const std::string lobes = "0 60 moveto 15 80 lineto 30 60 lineto 60 40 lineto 90 60 lineto 105 80 lineto "
                              "120 60 lineto 105 40 lineto 90 60 lineto 60 80 lineto 30 60 lineto 15 40 lineto "
                              "closepath ";
    const std::string arcs = "40 60 25 0 360 arc closepath 80 60 25 0 360 arc closepath ";
    const std::string page = "newpath 0 0 moveto 120 0 lineto 120 120 lineto 0 120 lineto closepath fill ";
    auto asClip = [&](const std::string &Path) { return Path + "clip " + page; };
    auto inWhite = [&](const std::string &Path) { return page + "1 setgray " + Path + "fill"; };
    const std::vector<Drawing> drawings = {
        {"a bow-tie", bowtie + "fill"},
        {"a bow-tie, eofill", bowtie + "eofill"},
        {"a bow-tie as a clip", asClip(bowtie)},
        {"a white bow-tie over black", inWhite(bowtie)},
        {"a figure eight of lines", eight + "fill"},
        {"a figure eight as a clip", asClip(eight)},
        {"a white figure eight over black", inWhite(eight)},
        {"three lobes of net area 0", lobes + "fill"},
        {"three lobes as a clip", asClip(lobes)},
        {"three white lobes over black", inWhite(lobes)},
        {"a teardrop filled", "60 20 moveto 140 130 -20 130 60 20 curveto fill"},
        {"a teardrop stroked", "6 setlinewidth 1 setlinejoin 60 20 moveto 140 130 -20 130 60 20 curveto stroke"},
        {"a teardrop closed and stroked", "6 setlinewidth 60 20 moveto 140 130 -20 130 60 20 curveto closepath stroke"},
        {"two arcs joined by closepath, filled", arcs + "fill"},
        {"two arcs joined by closepath as a clip", asClip(arcs)},
        {"two white arcs joined by closepath", inWhite(arcs)},
        {"real dash lengths", "8 setlinewidth [12.5 7.5] 3.5 setdash 10 30 moveto 110 30 lineto stroke "
                              "[17.25 4.75] 0 setdash 10 70 moveto 110 70 lineto 110 110 lineto stroke"},
        {"dashes of length 0, round caps", "10 setlinewidth 1 setlinecap [0 20] 0 setdash 10 60 moveto 105 60 lineto "
                                           "105 100 lineto stroke"},
        {"dashes of length 0, square caps", "10 setlinewidth 2 setlinecap [0 20] 0 setdash 10 60 moveto 105 60 lineto "
                                            "stroke 10 100 moveto 95 15 lineto stroke"},
        {"a stroke under 1 0.4 scale", "1 0.4 scale 20 setlinewidth 1 setlinejoin 20 30 moveto 60 270 lineto "
                                       "100 30 lineto stroke"},
        {"a round-capped arc under 1 0.4 scale", "1 0.4 scale 16 setlinewidth 1 setlinecap 60 150 40 200 340 arc "
                                                 "stroke"},
        {"subpaths of no length, round and square caps", "30 setlinewidth 1 setlinecap 30 60 moveto 0 0 rlineto stroke "
                                                         "90 60 moveto closepath stroke 60 100 moveto 60 100 lineto "
                                                         "stroke 2 setlinecap 60 20 moveto 0 0 rlineto stroke"},
    };
    drawingsAgainstGhostscript(dir, drawings);
}

// Two illustrations of a few hundred paths (tests/common/epsdrawings.h: one
// of curves in a dozen colours, white among them, filled and stroked from
// the back to the front; one of gray polygons with white over black, a clip
// and a frame of a 1-point stroke round it) import within the default
// budget and show what Ghostscript paints at 144 dpi, tile by tile.
TEST_F(RwbEps, IllustrationsOfAFewHundredPathsAsGhostscriptPaintsThem)
{
    if (!haveGhostscript())
        GTEST_SKIP() << "Ghostscript missing";
    Quiet q;
    const struct {
        const char *name;
        std::string text;
    } drawings[] = {{"layered", velmotest::layeredIllustration()}, {"grayfigure", velmotest::grayFigureIllustration()}};
    for (const auto &d : drawings) {
        SCOPED_TRACE(d.name);
        const std::string f = path(std::string(d.name) + ".eps");
        ASSERT_TRUE(velmotest::writeFile(f, d.text));
        Buffer in(rwb_import_eps(f.c_str(), 15000));
        ASSERT_EQ(rwb_ista(in.b), 0) << eps2be_error_place();
        EXPECT_STREQ(eps2be_warnings(), "");
        std::vector<float> head(100, 0);
        std::vector<int16_t> k(60000);
        std::vector<float> x(60000), y(60000);
        ASSERT_EQ(eps2be_test(f.c_str(), head.data(), k.data(), x.data(), y.data(), 60000), 0);
        // Tiles of 128 points from the outline's corner (the buffer's origin).
        const double x0 = head[12] - 4, y0 = head[14] - 4, u = 35.27777777777778;
        const int across = static_cast<int>(std::ceil((head[13] + 4 - x0) / 128)),
                  up = static_cast<int>(std::ceil((head[15] + 4 - y0) / 128));
        GsBatch batch;
        batch.NonWhite = true;
        for (int j = 0; j < up; j++)
            for (int i = 0; i < across; i++)
                batch.add(f, x0 + 128 * i, y0 + 128 * j, 128);
        ASSERT_TRUE(batch.run(path(std::string(d.name) + "-tile")));
        int both = 0, either = 0;
        for (int j = 0; j < up; j++)
            for (int i = 0; i < across; i++) {
                const ftraster::Raster ft =
                    velmotest::renderBuffer(in.b, true, (128 * i - 4) * u, (128 * j - 4) * u, 128 * u);
                int b = 0, e = 0;
                inkOverlap(ft, batch.pages[static_cast<size_t>(j * across + i)], b, e);
                both += b;
                either += e;
            }
        const double iou = either ? double(both) / either : 0;
        std::printf("%-12s %d lines, %d points, work %lld operations, IoU %.4f (%d of %d pixels)\n", d.name,
                    static_cast<int>(std::count(d.text.begin(), d.text.end(), '\n')), rwb_zqtot(in.b),
                    static_cast<long long>(eps2be_operations()), iou, both, either);
        EXPECT_GT(either, 100000);
        EXPECT_GE(iou, 0.99) << both << " of " << either;
    }
}

// Images and masks are left out, counted: beside a filled square the square
// comes in and the import says how many were left out.
TEST_F(RwbEps, ImagesLeftOutAreCounted)
{
    Quiet q;
    const std::string f = path("images.eps");
    velmotest::writeFile(f, "%!PS-Adobe-3.0 EPSF-3.0\n0 0 moveto 100 0 lineto 100 100 lineto 0 100 lineto closepath fill\n"
                            "gsave 200 0 translate 100 100 scale 2 2 8 [2 0 0 2 0 0] {<00ff00ff>} image grestore\n"
                            "gsave 400 0 translate 100 100 scale 2 2 true [2 0 0 2 0 0] {<c0c0>} imagemask grestore\n");
    Buffer b(rwb_import_eps(f.c_str(), 15000));
    ASSERT_EQ(rwb_ista(b.b), 0);
    EXPECT_EQ(rwb_number_of_contours(b.b), 1);
    EXPECT_STREQ(eps2be_warnings(), "not everything was imported: 2 images left out");
    // Images and a hairline: points without area, which is no outline.
    velmotest::writeFile(f, "%!PS\n0 setlinewidth 0 0 moveto 100 0 lineto stroke\n"
                            "2 2 8 [2 0 0 2 0 0] {<00ff00ff>} image\n");
    Buffer h(rwb_import_eps(f.c_str(), 15000));
    EXPECT_EQ(rwb_ista(h.b), 1000 + EPS2BE_NO_AREA);
    EXPECT_STREQ(eps2be_status_text(EPS2BE_NO_AREA), "the outline encloses no area");
    EXPECT_STREQ(eps2be_warnings(), "not everything was imported: 1 image left out");
}

// A square imported (as the glyph editor does: turned like the glyph, then
// appended) into a glyph it overlaps fills where it lies, whichever way the
// file drew it, in a TrueType and a CFF glyph: FreeType's nonzero render of
// the result is Ghostscript's render of the square over the glyph's.
TEST_F(RwbEps, ImportedSquareFillsOverTheGlyphEitherWay)
{
    if (!haveGhostscript())
        VELMO_SKIP_WITHOUT_PEER("Ghostscript missing");
    Quiet q;
    const double u = 35.27777777777778; // units of the import a point
    const struct {
        const char *font;
        int32_t kind, upm;
    } targets[] = {{"DejaVuSans.ttf", RWBS_KXY_QQ, 2048}, {"FreeSerif.otf", RWBS_KXY_BE, 1000}};
    struct Case {
        std::string name, eps;
        int32_t kind, upm;
        std::unique_ptr<Buffer> glyph, result;
        size_t page;
    };
    std::vector<Case> cases;
    GsBatch batch;
    for (const auto &t : targets) {
        const std::string font = velmotest::fontPath(t.font);
        ASSERT_FALSE(font.empty());
        const unsigned gid = static_cast<unsigned>(std::stoi(velmotest::fontToolsEval(font, "f.getGlyphID('o')")));
        const FontGlyph g = velmotest::toolGlyph(font, gid);
        ASSERT_GT(g.k.size(), 8u);
        std::vector<Pt> pts;
        for (size_t i = 0; i < g.k.size(); i++)
            pts.push_back({g.k[i], g.x[i], g.y[i]});
        // A square from the origin over the lower left of the ring and the counter.
        const double side = 0.4 * t.upm / u;
        for (bool ccw : {true, false}) {
            Case c;
            c.name = std::string(t.font) + (ccw ? " counter-clockwise" : " clockwise");
            c.kind = t.kind;
            c.upm = t.upm;
            char text[256];
            std::snprintf(text, sizeof text,
                          ccw ? "0 0 moveto %.6f 0 lineto %.6f %.6f lineto 0 %.6f lineto closepath fill\n"
                              : "0 0 moveto 0 %.6f lineto %.6f %.6f lineto %.6f 0 lineto closepath fill\n",
                          side, side, side, side);
            c.eps = path(std::string(t.font) + (ccw ? "-ccw.eps" : "-cw.eps"));
            ASSERT_TRUE(velmotest::writeFile(c.eps, std::string("%!PS-Adobe-3.0 EPSF-3.0\n") + text));
            c.glyph.reset(new Buffer);
            load(c.glyph->b, pts, t.kind, t.upm, 1000, 0);
            c.result.reset(new Buffer(rwb_dup(c.glyph->b)));
            Buffer square(rwb_import_eps(c.eps.c_str(), t.upm));
            ASSERT_EQ(rwb_ista(square.b), 0) << c.name;
            ASSERT_EQ(rwb_orient_like(c.result->b, square.b), 0);
            rwb_set_seltype(square.b, RWBS_SEL_CNT);
            rwb_sel(square.b, 5);
            ASSERT_EQ(rwb_append_selected_contours(c.result->b, square.b), 0) << c.name;
            ASSERT_EQ(rwb_number_of_contours(c.result->b), rwb_number_of_contours(c.glyph->b) + 1);
            // The append places the square from the glyph's origin: the
            // page of the file is moved to where it went.
            float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
            rwb_contour_bbox(c.result->b, rwb_number_of_contours(c.result->b) - 1, &xmin, &xmax, &ymin, &ymax);
            const double x0 = -0.1 * t.upm, span = 1.2 * t.upm;
            c.page = batch.add(c.eps, (x0 - xmin) / u, (x0 - ymin) / u, span / u);
            cases.push_back(std::move(c));
        }
    }
    ASSERT_TRUE(batch.run(path("squares")));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const double x0 = -0.1 * c.upm, span = 1.2 * c.upm;
        const bool cubic = c.kind == RWBS_KXY_BE;
        const ftraster::Raster glyph = velmotest::renderBuffer(c.glyph->b, cubic, x0, x0, span);
        const ftraster::Raster result = velmotest::renderBuffer(c.result->b, cubic, x0, x0, span);
        ftraster::Raster both = batch.pages[c.page];
        EXPECT_GT(both.ink(), 2000);
        for (size_t i = 0; i < both.px.size(); i++)
            both.px[i] = std::max(both.px[i], glyph.px[i]);
        EXPECT_LT(differAwayFromEdges(both, result), both.ink() / 100 + 1);
    }
    // A glyph without contours takes its kind's way: clockwise outer
    // contours for TrueType, counter-clockwise for CFF.
    for (int32_t kind : {RWBS_KXY_QQ, RWBS_KXY_BE}) {
        Buffer empty;
        load(empty.b, {}, kind, 1000);
        Buffer square(rwb_import_eps(cases[0].eps.c_str(), 1000));
        ASSERT_EQ(rwb_orient_like(empty.b, square.b), 0);
        int16_t sense = 0;
        ASSERT_TRUE(rwb_contour_header(square.b, 0, 0, &sense, nullptr, nullptr, nullptr, nullptr));
        EXPECT_EQ(sense, kind == RWBS_KXY_BE ? 1 : -1);
    }
}

} // namespace

} // namespace test_rwbeps
} // namespace
