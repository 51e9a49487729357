// PostScript path construction and path queries: the segment records of
// their edge cases, the faults mended (pathforall, pathbbox), a 1,000-segment
// rebuild, and Ghostscript tables that compare the path at fill time in
// device space.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>

#include "ps_dict.h"
#include "ps_gstate.h"
#include "ps_interp.h"
#include "ps_pathop.h"
#include "util_out.h"
#include "peers.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_pspath {

using namespace pstest;

namespace {

// Six significant digits, so rounding noise around an ordinary coordinate vanishes from the
// expected strings: 10.0000001 prints as 10. Noise around zero does not vanish, 6e-16 prints as
// itself, so results that should be zero need a tolerance instead.
std::string num(double V)
{
    char b[32];
    std::snprintf(b, sizeof b, "%g", V);
    return b;
}

// The current path, record by record ("/" between records): m(x,y),
// l(x0,y0>x1,y1), z(...), c(x0,y0>x1,y1 x2,y2 x3,y3), a(centre R r1 r2 r3 r4
// phi1>phi2 ccw|cw).
std::string describe(PS_Environment *E)
{
    // The coordinates printed are the stored ones, not run back through the current matrix. That
    // is why "10 10 moveto 2 2 scale" still reads m(10,10) while currentpoint gives 5.0 5.0.
    PS_Graphic_State *g = PS_Get_Current_GState(E);
    std::string s;
    for (PS_Path *p = g->Path; p; p = p->Link) {
        if (!s.empty())
            s += " /";
        for (PS_Segment *t = p->Contour; t; t = t->Link) {
            // Together with the " /" above, this gives "a b / c": the space goes before a segment,
            // never after it, so the string has no blank at either end and can be compared as it
            // stands.
            s += s.empty() ? "" : " ";
            switch (t->Segment_Type) {
            case PS_Move_Segment:
                s += "m(" + num(t->Xm) + "," + num(t->Ym) + ")";
                break;
            case PS_Line_Segment:
            case PS_Closepath_Segment:
                // A closepath segment holds its two points in the same union member as a line, so
                // only the letter differs. The end point printed for z is the start of the
                // subpath.
                s += std::string(t->Segment_Type == PS_Line_Segment ? "l(" : "z(") + num(t->Xm) + "," + num(t->Ym) +
                     ">" + num(t->UU.U4.Xl) + "," + num(t->UU.U4.Yl) + ")";
                break;
            case PS_Curve_Segment:
                s += "c(" + num(t->Xm) + "," + num(t->Ym) + ">" + num(t->UU.U3.X1) + "," + num(t->UU.U3.Y1) + " " +
                     num(t->UU.U3.X2) + "," + num(t->UU.U3.Y2) + " " + num(t->UU.U3.X3) + "," + num(t->UU.U3.Y3) + ")";
                break;
            case PS_Arc_Segment: {
                const auto &a = t->UU.U0;
                // R1 to R4 are the circle's radius taken through the matrix: a point at angle t is
                // (Xa + R1 cos t + R2 sin t, Ya + R3 cos t + R4 sin t). For "2 1 scale 5 5 10 0 90
                // arc" the centre is (10,5) and R is 20 0 0 10, so angle 0 gives (30,5), the point
                // of the move before it.
                s += "a(" + num(a.Xa) + "," + num(a.Ya) + " R " + num(a.R1) + " " + num(a.R2) + " " + num(a.R3) + " " +
                     num(a.R4) + " " + num(a.Phi1) + ">" + num(a.Phi2) + (a.CCW ? " ccw)" : " cw)");
                break;
            }
            }
        }
    }
    return s;
}

// One row of a table: the program, the operand stack it must leave as text, and the path it must
// leave in the notation of describe. After an error the stack text ends in "!error:operator", with
// the operands still standing before it.
struct PathCase {
    const char *program, *stack, *path;
};

// One interpreter serves all rows, so each program gets "initgraphics newpath" in front; without
// it the matrix or path of one row would leak into the next. The path is read after the program
// has ended, also when it failed, which shows that a refused operator left the path as it was.
void runPaths(Interp &In, std::initializer_list<PathCase> Cases)
{
    for (const PathCase &c : Cases) {
        EXPECT_EQ(In.fresh("initgraphics newpath " + std::string(c.program)), c.stack) << c.program;
        EXPECT_EQ(describe(In), c.path) << c.program;
    }
    // The operands of the last row are still on the stack here, as they are only read as text.
    PS_Clear_Oper(In);
}

} // namespace

// Pins the exact records each path operator writes. closepath ends its record with z and opens a
// new one holding a move to the same start point, hence the trailing "/ m(0,0)"; a second
// closepath closes that lone move with z(0,0>0,0). An arc adds a line from the current point to
// its start only if the two differ.
TEST(PSPathOps, SegmentRecords)
{
    Interp in;
    // The arcto rows can be checked by hand: from (0,0) round the corner (10,0) towards (10,10)
    // with radius 5, the tangent points lie 5 / tan 45 = 5 from the corner, at (5,0) and (10,5),
    // which are the four numbers returned. The centre is (5,5) and the arc runs from 270 to 0
    // counterclockwise; the end angle is not raised to 360, so a reader of the record must unwrap
    // it by the direction flag.
    runPaths(in, {
                     {"0 0 moveto 10 10 moveto", "", "m(10,10)"},
                     {"0 0 moveto 10 0 lineto closepath 5 5 lineto currentpoint", "5.0 5.0",
                      "m(0,0) l(0,0>10,0) z(10,0>0,0) / m(0,0) l(0,0>5,5)"},
                     {"0 0 moveto 1 0 lineto closepath closepath", "", "m(0,0) l(0,0>1,0) z(1,0>0,0) / m(0,0) z(0,0>0,0) / m(0,0)"},
                     {"closepath", "", ""},
                     {"(s) 1 lineto", "(s) 1 !nocurrentpoint:lineto", ""},
                     {"1 moveto", "1 !stackunderflow:moveto", ""},
                     {"(a) 1 moveto", "(a) 1 !typecheck:moveto", ""},
                     {"1 1 rmoveto", "1 1 !nocurrentpoint:rmoveto", ""},
                     {"1 2 3 4 5 6 curveto", "1 2 3 4 5 6 !nocurrentpoint:curveto", ""},
                     {"0 0 moveto 1 2 3 4 5 curveto", "1 2 3 4 5 !stackunderflow:curveto", "m(0,0)"},
                     {"0 0 10 0 90 arc", "", "m(10,0) a(0,0 R 10 0 0 10 0>90 ccw)"},
                     {"10 0 moveto 0 0 10 0 90 arc", "", "m(10,0) a(0,0 R 10 0 0 10 0>90 ccw)"},
                     {"0 0 moveto 0 0 10 0 90 arc", "", "m(0,0) l(0,0>10,0) a(0,0 R 10 0 0 10 0>90 ccw)"},
                     {"0 0 10 0 90 arcn", "", "m(10,0) a(0,0 R 10 0 0 10 0>90 cw)"},
                     {"0 0 -1 0 90 arc", "0 0 -1 0 90 !rangecheck:arc", ""},
                     {"0 0 10 0 -45 arc", "", "m(10,0) a(0,0 R 10 0 0 10 0>-45 ccw)"},
                     {"2 1 scale 5 5 10 0 90 arc", "", "m(30,5) a(10,5 R 20 0 0 10 0>90 ccw)"},
                     {"0 0 moveto 10 0 10 10 5 arcto", "5.0 0.0 10.0 5.0",
                      "m(0,0) l(0,0>5,0) a(5,5 R 5 0 0 5 270>0 ccw)"},
                     {"0 0 moveto 10 0 10 -10 5 arcto", "5.0 0.0 10.0 -5.0",
                      "m(0,0) l(0,0>5,0) a(5,-5 R 5 0 0 5 90>0 cw)"},
                     {"0 0 moveto 5 0 10 0 2 arcto", "5.0 0.0 5.0 0.0", "m(0,0) l(0,0>5,0)"},
                     {"0 0 moveto 0 0 10 0 5 arcto", "0 0 10 0 5 !undefinedresult:arcto", "m(0,0)"},
                     {"0 0 moveto 10 0 10 0 5 arcto", "10 0 10 0 5 !undefinedresult:arcto", "m(0,0)"},
                     {"0 0 moveto 10 0 10 10 -5 arcto", "10 0 10 10 -5 !rangecheck:arcto", "m(0,0)"},
                     {"10 0 10 10 5 arcto", "10 0 10 10 5 !nocurrentpoint:arcto", ""},
                     {"0 0 moveto 10 0 lineto 10 10 lineto reversepath", "", "l(10,0>10,10) l(0,0>10,0) m(0,0)"},
                     {"10 10 moveto 2 2 scale currentpoint", "5.0 5.0", "m(10,10)"},
                     {"10 10 moveto 5 5 translate 1 0 rlineto", "", "m(10,10) l(10,10>11,10)"},
                     {"1 1 moveto 1 2 3 4 5 6 rcurveto", "", "m(1,1) c(1,1>2,3 4,5 6,7)"},
                     {"2 2 scale 1 1 moveto 1 0 rmoveto 1 1 lineto", "", "m(4,2) l(4,2>2,2)"},
                     {"0 0 moveto 5 5 lineto clip clip initclip clippath", "", "m(5,5)"},
                     {"0 0 moveto 5 5 lineto strokepath flattenpath", "", "m(0,0) l(0,0>5,5)"},
                     {"clippath", "", "m(0,0) l(0,0>612,0) l(612,0>612,792) l(612,792>0,792) z(0,792>0,0) / m(0,0)"},
                     // After restore: the current point without a path.
                     {"1 1 moveto save restore 5 5 lineto", "", "m(1,1) l(1,1>5,5)"},
                     {"1 1 moveto save restore 1 1 rlineto", "", "m(1,1) l(1,1>2,2)"},
                     {"1 1 moveto save restore 2 2 3 3 4 4 curveto", "", "m(1,1) c(1,1>2,2 3,3 4,4)"},
                     {"0 0 moveto save restore 10 0 10 10 5 arcto", "5.0 0.0 10.0 5.0",
                      "m(0,0) l(0,0>5,0) a(5,5 R 5 0 0 5 270>0 ccw)"},
                     {"1 1 moveto save restore closepath", "", ""},
                     {"1 1 moveto save restore 0 0 5 0 90 arc", "", "m(5,0) a(0,0 R 5 0 0 5 0>90 ccw)"},
                 });
    // reversepath leaves the former move segment as the current segment.
    in.fresh("initgraphics newpath 0 0 moveto 10 0 lineto reversepath");
    PS_Graphic_State *g = PS_Get_Current_GState(in);
    ASSERT_NE(g->Curr_Segment, nullptr);
    EXPECT_EQ(g->Curr_Segment->Segment_Type, PS_Move_Segment);
    // The segments are relinked in reverse, so the move stands last in the list. As the current
    // segment it must have no successor.
    EXPECT_EQ(g->Curr_Segment->Link, nullptr);
    // clip keeps every path clipped with, newest first, before the page.
    in.fresh("initgraphics newpath 0 0 moveto 1 1 lineto clip 2 2 moveto clip");
    int records = 0;
    for (PS_Path *p = PS_Get_Current_GState(in)->Clipping_Path; p; p = p->Link)
        records++;
    // The first clip gives one record and the page another. The second clip gives two, because
    // clip does not empty the current path: the line is still there when 2 2 moveto adds its own
    // record.
    EXPECT_EQ(records, 1 + 2 + 1);
    // The arc's current point, and the line width of the records.
    EXPECT_EQ(in.fresh("initgraphics newpath 3 setlinewidth 0 0 10 0 90 arc currentpoint exch abs 1e-6 lt exch"),
              "true 10.0");
    // The record carries the line width in force when the path was built, here the 3 set before
    // the arc.
    EXPECT_EQ(PS_Get_Current_GState(in)->Path->Liniendicke, 3.0f);
    in.fresh("initgraphics newpath 0 0 moveto 1 0 lineto closepath");
    // The record that closepath opens gets a width too, not just the first one. It is 1 because
    // initgraphics has put back the default after the 3 above.
    EXPECT_EQ(PS_Get_Current_GState(in)->Path->Link->Liniendicke, 1.0f);
    PS_Clear_Oper(in);
}

// A saved state holds the clipping path's records with the current one: a
// clip after gsave puts its records before them and leaves the saved state
// its own, initclip lets go of them, and the states free them in any order
// (the sanitizers see a record freed twice or read after its free).
TEST(PSPathOps, SavedStatesShareTheirClippingPath)
{
    Interp in;
    // Counts a list of records by its links; an empty list gives 0.
    auto records = [](const PS_Path *P) {
        int n = 0;
        for (; P; P = P->Link)
            n++;
        return n;
    };
    in.fresh("initgraphics newpath 0 0 moveto 1 1 lineto clip gsave newpath 5 5 moveto 6 6 lineto clip");
    PS_Graphic_State *g = PS_Get_Current_GState(in);
    // Index 1 is the entry below the top of the graphics state stack, which is the state that
    // gsave put away.
    PS_Item *saved = PS_Get_Stack(in.E->PS_Graphic_Stack, 1);
    ASSERT_TRUE(saved && saved->UU.GState);
    // Three records: the new clip, the first clip and the page. newpath before the second clip
    // keeps the old line out of it, so it adds one record only.
    EXPECT_EQ(records(g->Clipping_Path), 3);
    EXPECT_EQ(records(saved->UU.GState->Clipping_Path), 2);
    // Pointers are compared, not contents: the new record is put in front and its Link leads into
    // the very list the saved state holds. A copy of the list would pass the two counts above but
    // fail here.
    EXPECT_EQ(g->Clipping_Path->Link, saved->UU.GState->Clipping_Path);
    EXPECT_EQ(in.fresh("grestore"), "");
    // grestore drops the one record that belonged to the inner state alone and must leave the
    // shared two in place.
    EXPECT_EQ(records(PS_Get_Current_GState(in)->Clipping_Path), 2);
    EXPECT_EQ(in.fresh("gsave initclip grestore clippath pathbbox"), "0.0 0.0 612.0 792.0");
    EXPECT_EQ(records(PS_Get_Current_GState(in)->Clipping_Path), 2);
    // With the inner state gone, the current one is the sole holder of its first record, and the
    // count of sharers must be back at 0. A count left higher would keep the record from ever
    // being freed.
    EXPECT_EQ(PS_Get_Current_GState(in)->Clipping_Path->Shares, 0);
    // Nothing kept by a loop of them; states left saved at the end.
    const char *loop = "40 { gsave newpath 0 0 moveto 1 1 lineto clip gsave initclip gsave grestore grestore "
                       "grestore } repeat";
    in.fresh(loop);
    // The measurement starts after a first run of the loop, so that whatever is set up once does
    // not count. The second run of 40 rounds must then leave the used memory exactly where it was;
    // a single record lost per round would show.
    const int64_t used = in.E->Budget.VM_Used;
    in.fresh(loop);
    EXPECT_EQ(in.E->Budget.VM_Used, used);
    // Leaves two saved states and a current one with a reset clip for the end of the test, so that
    // tearing down the interpreter has to free shared records that no grestore has released.
    in.fresh("gsave 0 0 moveto 1 1 lineto clip gsave gsave initclip");
}

TEST(PSPathQueries, Pathbbox)
{
    Interp in;
    // The curve row shows that the box encloses the control points, not the curve itself: the
    // curve only rises to 75, yet the box reaches 100. A lone move counts as the device box 0 0 0
    // 0, which "5 5 translate" turns into -5 -5 in user space, although the point lies at (15,15).
    runPaths(in, {
                     {"0 0 moveto pathbbox", "0.0 0.0 0.0 0.0", "m(0,0)"},
                     {"5 5 translate 10 10 moveto pathbbox", "-5.0 -5.0 -5.0 -5.0", "m(15,15)"},
                     {"10 20 moveto 30 5 lineto pathbbox", "10.0 5.0 30.0 20.0", "m(10,20) l(10,20>30,5)"},
                     {"0 0 moveto 0 100 100 100 100 0 curveto pathbbox", "0.0 0.0 100.0 100.0",
                      "m(0,0) c(0,0>0,100 100,100 100,0)"},
                     {"0 0 moveto 10 0 lineto 10 10 lineto closepath pathbbox", "0.0 0.0 10.0 10.0",
                      "m(0,0) l(0,0>10,0) l(10,0>10,10) z(10,10>0,0) / m(0,0)"},
                     {"pathbbox", " !nocurrentpoint:pathbbox", ""},
                     {"2 2 scale 1 1 moveto 3 4 lineto pathbbox", "1.0 1.0 3.0 4.0", "m(2,2) l(2,2>6,8)"},
                 });
    // Mended: an arc counts with its extreme points, not its centre.
    std::vector<double> want = {-10 * std::sqrt(0.5), 10 * std::sqrt(0.5), 10 * std::sqrt(0.5), 10};
    // The sweep from 45 to 135 degrees passes the top of the circle at 90, so the upper edge is 10
    // although both end points lie at 7.07107. A box made from the end points alone would be flat.
    std::istringstream got(in.fresh("initgraphics newpath 0 0 10 45 135 arc pathbbox"));
    for (double w : want) {
        double v;
        ASSERT_TRUE(got >> v);
        EXPECT_NEAR(v, w, 1e-4);
    }
    // Start and end of a full circle are the same point, so all four edges must come from the
    // extreme points within the sweep.
    std::istringstream full(in.fresh("initgraphics newpath 0 0 10 0 360 arc pathbbox"));
    for (double w : {-10.0, -10.0, 10.0, 10.0}) {
        double v;
        ASSERT_TRUE(full >> v);
        EXPECT_NEAR(v, w, 1e-4);
    }
    // Fails if the interpreter has printed a message containing "noch nicht" (not yet) to its
    // output.
    EXPECT_EQ(in.Out.find("noch nicht"), std::string::npos);
    PS_Clear_Oper(in);
}

TEST(PSPathQueries, PathbboxUnderRotationHoldsEveryPoint)
{
    // Mended: the four corners of the device box go back to user space.
    Interp in;
    // The fixed seed repeats the same points on each run, so a failure can be reproduced from the
    // program printed with it.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-100, 100);
    for (int round = 0; round < 20; round++) {
        std::vector<double> pts;
        std::string prog = "initgraphics newpath 30 rotate ";
        for (int i = 0; i < 8; i++) {
            // Whole numbers of at most three digits survive the six digits of num unchanged, so
            // the point in the program text is exactly the one checked below.
            pts.push_back(std::round(u(rng)));
            pts.push_back(std::round(u(rng)));
            prog += num(pts[pts.size() - 2]) + " " + num(pts.back()) + (i ? " lineto " : " moveto ");
        }
        std::istringstream r(in.fresh(prog + "pathbbox"));
        double box[4];
        for (double &b : box)
            ASSERT_TRUE(r >> b) << prog;
        // The check is containment only, with 1e-3 for rounding on the way to device space and
        // back. Equality would be wrong here: the upright box around a device box turned by 30
        // degrees is in general larger than the box of the points themselves.
        for (size_t i = 0; i < pts.size(); i += 2) {
            EXPECT_GE(pts[i], box[0] - 1e-3) << prog;
            EXPECT_GE(pts[i + 1], box[1] - 1e-3) << prog;
            EXPECT_LE(pts[i], box[2] + 1e-3) << prog;
            EXPECT_LE(pts[i + 1], box[3] + 1e-3) << prog;
        }
    }
    PS_Clear_Oper(in);
}

TEST(PSPathQueries, Pathforall)
{
    Interp in;
    // Each procedure leaves its operands where they are and pushes a letter as a string, so the
    // final stack is a log of the walk in order.
    const char *procs = " {(m)} {(l)} {(c)} {(z)} pathforall";
    runPaths(in, {
                     {"0 0 moveto 10 0 lineto 10 5 5 10 0 10 curveto", "", "m(0,0) l(0,0>10,0) c(10,0>10,5 5,10 0,10)"},
                 });
    // Mended: the whole path in order, each procedure at once with its own
    // operands.
    const struct {
        // In the rows that end with closepath, the move it leaves behind is not reported. Once a
        // lineto follows, the same move does appear, as "0.0 0.0 (m)" after the (z). Coordinates
        // are turned back with the matrix at the time of the walk: "1 1 moveto 2 2 scale" gives
        // 0.5 0.5.
        const char *program, *result;
    } cases[] = {
        {"0 0 moveto 10 0 lineto 10 5 5 10 0 10 curveto", "0.0 0.0 (m) 10.0 0.0 (l) 10.0 5.0 5.0 10.0 0.0 10.0 (c)"},
        {"0 0 moveto 1 0 lineto closepath 5 5 moveto 6 6 lineto", "0.0 0.0 (m) 1.0 0.0 (l) (z) 5.0 5.0 (m) 6.0 6.0 (l)"},
        {"0 0 moveto 1 0 lineto closepath", "0.0 0.0 (m) 1.0 0.0 (l) (z)"},
        {"0 0 moveto 1 0 lineto closepath 2 2 lineto", "0.0 0.0 (m) 1.0 0.0 (l) (z) 0.0 0.0 (m) 2.0 2.0 (l)"},
        {"0 0 moveto 3 3 moveto", "3.0 3.0 (m)"},
        {"2 2 scale 1 1 moveto 2 1 lineto", "1.0 1.0 (m) 2.0 1.0 (l)"},
        {"1 1 moveto 2 2 scale", "0.5 0.5 (m)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(in.fresh(std::string("initgraphics newpath ") + c.program + procs), c.result) << c.program;
    // The move's operands are popped, then the first line runs exit. Its operands 1.0 0.0 stay on
    // the stack and the second line to (2,0) is not visited.
    EXPECT_EQ(in.fresh("initgraphics newpath 0 0 moveto 1 0 lineto 2 0 lineto {pop pop} {exit} {} {} pathforall"),
              "1.0 0.0");
    // The array in second place is not executable, which is enough for a typecheck. As in the
    // error cases that follow, all operands must still be on the stack.
    EXPECT_EQ(in.fresh("initgraphics newpath 0 0 moveto {} [] {} {} pathforall"), "{} [] {} {} !typecheck:pathforall");
    EXPECT_EQ(in.fresh("initgraphics newpath {} {} {} {} pathforall"), "{} {} {} {} !nocurrentpoint:pathforall");
    EXPECT_EQ(in.fresh("initgraphics newpath 0 0 moveto {} {} {} pathforall"), "{} {} {} !stackunderflow:pathforall");
    EXPECT_EQ(in.fresh("initgraphics newpath 0 0 moveto {} {} {} 5 pathforall"), "{} {} {} 5 !typecheck:pathforall");
    // Procedures that change the path while it is walked.
    EXPECT_EQ(in.fresh("initgraphics newpath 0 0 moveto 1 1 lineto 2 2 lineto "
                       "{pop pop newpath} {pop pop newpath 0 0 moveto 9 9 lineto} {} {} pathforall count"),
              "0");
    // An arc comes as curve pieces of at most 90 degrees.
    std::istringstream arc(in.fresh("initgraphics newpath 0 0 10 0 90 arc {(m)} {(l)} {count} {(z)} pathforall"));
    // The usual handle length for a circular arc as a Bezier curve is r * 4/3 * tan(angle / 4).
    // For 90 degrees and radius 10 that is 10 * 4/3 * tan(22.5 degrees), about 5.52285.
    const double k = 10 * 4.0 / 3.0 * std::tan(M_PI / 8);
    for (double w : {10.0, 0.0}) {
        double v;
        ASSERT_TRUE(arc >> v);
        EXPECT_NEAR(v, w, 1e-4);
    }
    std::string m;
    arc >> m;
    EXPECT_EQ(m, "(m)");
    // Six curve operands, then the 9 pushed by count: two operands of the move, the string (m),
    // and these six. The count proves that the quarter circle came as a single curve.
    for (double w : {10.0, k, k, 10.0, 0.0, 10.0, 9.0}) {
        double v;
        ASSERT_TRUE(arc >> v);
        EXPECT_NEAR(v, w, 1e-4);
    }
    // Both arcs sweep 270 degrees and so come as three pieces: the first goes from 0 to 270, the
    // second clockwise from 0 to 90, that is down to -270.
    EXPECT_EQ(in.fresh("initgraphics newpath 0 0 10 0 270 arc /n 0 def {pop pop} {pop pop} {6 {pop} repeat /n n 1 add "
                       "def} {} pathforall n newpath 0 0 10 0 90 arcn /n 0 def {pop pop} {pop pop} {6 {pop} repeat /n n 1 add def} "
                       "{} pathforall n"),
              "3 3");
    EXPECT_EQ(in.Out.find("nicht eingebaut"), std::string::npos);
    PS_Clear_Oper(in);
}

// Builds a random path, walks it with pathforall into a PostScript array of numbers and operators,
// and runs that array to draw the path again. put1 stores the operand at index i and moves i on.
// At most 7 entries per segment are needed, about 7,000 in all, so the array of 20000 is ample.
TEST(PSPathQueries, PathforallRebuildsAThousandSegmentsExactly)
{
    Interp in;
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> u(-500, 500), kind(0, 2);
    // The scale and translation make the test cover both conversions: pathforall turns device
    // points back to user space and the rebuild turns them into device points again.
    std::string prog = "initgraphics newpath 2 3 scale 10 20 translate ";
    int segments = 0;
    for (int sub = 0; sub < 3; sub++) {
        prog += num(u(rng)) + " " + num(u(rng)) + " moveto ";
        for (int i = 0; i < 333; i++, segments++) {
            // Two thirds of the segments are lines, the rest curves with six numbers each; the
            // operator name follows the last number.
            if (kind(rng) < 2)
                prog += num(u(rng)) + " " + num(u(rng)) + " lineto ";
            else
                for (int j = 0; j < 6; j++)
                    prog += num(u(rng)) + (j == 5 ? " curveto " : " ");
        }
        prog += "closepath ";
        segments++;
    }
    // Three subpaths of 333 drawn segments and one closepath each: 3 * 334 = 1002. The moves are
    // not counted.
    EXPECT_EQ(segments, 1002);
    EXPECT_EQ(in.fresh(prog), "");
    std::string before = describe(in);
    // The walk is written into an array, then run after newpath.
    EXPECT_EQ(in.fresh("/a 20000 array def /i 0 def /put1 { a i 3 -1 roll put /i i 1 add def } def "
                       "{ 2 array astore {put1} forall /moveto cvx put1 } { 2 array astore {put1} forall /lineto cvx put1 } "
                       "{ 6 array astore {put1} forall /curveto cvx put1 } { /closepath cvx put1 } pathforall "
                       "newpath 0 1 i 1 sub { a exch get exec } for"),
              "");
    // The comparison is of text with six digits, so it holds the order, kinds and record breaks
    // exactly and the coordinates to that precision.
    EXPECT_EQ(describe(in), before);
    PS_Clear_Oper(in);
}

// ---------------------------------------------------------------------------
// Ghostscript tables: the path at fill time in device space, with the
// current point and the path box.

namespace {

// Ghostscript's null device starts with a flipped matrix: both sides begin
// with the identity.
const std::string Identity = "[1 0 0 1 0 0] setmatrix ";

// Where recordingFill writes. An operator function receives only the environment, so the target
// goes through this global; ourDrawing points it at a local string and must set it back to null
// before that string goes away.
std::string *g_fillOut = nullptr;

// Nine significant digits are enough to tell any two single precision values apart, so the text
// adds no error that matters to the tolerances in compare.
std::string g9(double V)
{
    char b[40];
    std::snprintf(b, sizeof b, "%.9g", V);
    return b;
}

// The test's fill: the path's records in device space, then newpath. The
// move that closepath leaves in a record of its own is left out, as
// Ghostscript has no such move.
PS_Item *recordingFill(PS_Environment *E)
{
    PS_Graphic_State *g = PS_Get_Current_GState(E);
    std::string s = "F";
    // Tells whether the record before the present one ended with closepath; it is updated at the
    // last segment of a record.
    bool closed = false;
    for (PS_Path *p = g->Path; p; p = p->Link) {
        for (PS_Segment *t = p->Contour; t; t = t->Link) {
            switch (t->Segment_Type) {
            case PS_Move_Segment:
                // Only a move that stands alone in its record after a closed one is left out. "0 0
                // moveto 10 0 lineto closepath" gives "F m 0 0 l 10 0 z", while a further 5 5
                // lineto makes the move the start of a real subpath, and it is written.
                if (!(t == p->Contour && closed && !t->Link))
                    s += " m " + g9(t->Xm) + " " + g9(t->Ym);
                break;
            case PS_Line_Segment:
                s += " l " + g9(t->UU.U4.Xl) + " " + g9(t->UU.U4.Yl);
                break;
            case PS_Closepath_Segment:
                s += " z";
                break;
            case PS_Curve_Segment:
                s += " c " + g9(t->UU.U3.X1) + " " + g9(t->UU.U3.Y1) + " " + g9(t->UU.U3.X2) + " " +
                     g9(t->UU.U3.Y2) + " " + g9(t->UU.U3.X3) + " " + g9(t->UU.U3.Y3);
                break;
            case PS_Arc_Segment: {
                // Arcs are written as they are stored, nine values with the direction last; parse
                // reads them back in this order. The Ghostscript side has no such letter, as its
                // arcs arrive as curves.
                const auto &a = t->UU.U0;
                s += " a " + g9(a.Xa) + " " + g9(a.Ya) + " " + g9(a.R1) + " " + g9(a.R2) + " " + g9(a.R3) + " " +
                     g9(a.R4) + " " + g9(a.Phi1) + " " + g9(a.Phi2) + " " + (a.CCW ? "1" : "0");
                break;
            }
            }
            if (!t->Link)
                closed = t->Segment_Type == PS_Closepath_Segment;
        }
    }
    // Without a target the operator still clears the path and records nothing.
    if (g_fillOut)
        *g_fillOut += s + "\n";
    return PS_Function_newpath(E);
}

// The same output format made in PostScript. pathforall yields user space points, so dp transforms
// each one with the matrix at fill time and prints x before y, hence the exch. For a curve, 6 -2
// roll brings the first point to the top and 4 -2 roll the second, so that the three come out in
// path order.
const char *gsFill = "[1 0 0 1 0 0] setmatrix "
                     "/dp { transform exch ( ) print 20 string cvs print ( ) print 20 string cvs print } bind def "
                     "/fill { (F) print { ( m) print dp } { ( l) print dp } { ( c) print 6 -2 roll dp 4 -2 roll dp dp } "
                     "{ ( z) print } pathforall (\\n) print newpath } def ";

std::string body(const std::string &Program)
{
    // currentpoint and pathbbox must run before fill, which empties the path. An error prints E
    // and skips the rest; either way the remaining operands are printed one per line from the
    // bottom up. On success the box is therefore the last four numbers, which compare relies on.
    return "{ " + Program + " currentpoint pathbbox fill } stopped { (E) = } if count array astore { == } forall";
}

// The output of either side in a form that can be compared: subpaths, the numbers left on the
// stack, and whether the program stopped with an error.
struct Drawn {
    struct Sub {
        std::vector<std::pair<double, double>> Samples; // the subpath sampled densely
        std::string Kinds;                              // the segment letters
        std::vector<double> Values;                     // their numbers
    };
    std::vector<Sub> Subs;
    std::vector<double> Stack;
    bool Failed = false;
};

// Appends 32 points for t = 1/32 up to 1. The start point is left out, since the caller has
// already stored it as the last sample; P holds the two control points and the end point as x, y
// pairs.
void sampleCurve(std::vector<std::pair<double, double>> &S, double X0, double Y0, const double *P)
{
    for (int i = 1; i <= 32; i++) {
        double t = i / 32.0, m = 1 - t;
        S.push_back({m * m * m * X0 + 3 * m * m * t * P[0] + 3 * m * t * t * P[2] + t * t * t * P[4],
                     m * m * m * Y0 + 3 * m * m * t * P[1] + 3 * m * t * t * P[3] + t * t * t * P[5]});
    }
}

Drawn parse(const std::string &Out)
{
    Drawn d;
    std::istringstream in(Out);
    std::string w;
    // cx, cy is the current point, from which the next curve starts; sx, sy is the start of the
    // subpath, to which z returns.
    double cx = 0, cy = 0, sx = 0, sy = 0;
    auto get = [&]() {
        double v = 0;
        in >> v;
        return v;
    };
    // Path letters count only on a line that began with F; elsewhere a word is taken as a number
    // from the stack.
    bool inPath = false;
    while (in >> w) {
        if (w == "F") {
            inPath = true;
            continue;
        }
        if (w == "E") {
            d.Failed = true;
            continue;
        }
        if (inPath && w == "m") {
            double x = get(), y = get();
            // A move straight after a move replaces it.
            if (!d.Subs.empty() && d.Subs.back().Kinds == "m")
                d.Subs.pop_back();
            d.Subs.push_back({{{x, y}}, "m", {x, y}});
            cx = sx = x;
            cy = sy = y;
        } else if (inPath && (w == "l" || w == "z" || w == "c" || w == "a") && !d.Subs.empty()) {
            Drawn::Sub &s = d.Subs.back();
            if (w == "l") {
                cx = get();
                cy = get();
                s.Samples.push_back({cx, cy});
                s.Values.insert(s.Values.end(), {cx, cy});
            } else if (w == "z") {
                cx = sx;
                cy = sy;
                // Closing adds a sample but no values, so the closing edge is part of the sampled
                // outline while the list of numbers stays the same on both sides.
                s.Samples.push_back({cx, cy});
            } else if (w == "c") {
                double p[6];
                for (double &v : p)
                    v = get();
                sampleCurve(s.Samples, cx, cy, p);
                s.Values.insert(s.Values.end(), p, p + 6);
                cx = p[4];
                cy = p[5];
            } else {
                double v[9];
                for (double &x : v)
                    x = get();
                // The stored angles are unwrapped by direction: 270 to 0 counterclockwise becomes
                // 270 to 360, and 0 to 90 clockwise becomes 0 to -270. A sweep that already runs
                // the right way, such as 0 to 360, is left alone.
                double from = v[6], to = v[7];
                if (v[8] != 0)
                    while (to < from)
                        to += 360;
                else
                    while (to > from)
                        to -= 360;
                // About one step for every two degrees, at least 8: a quarter circle gets 45. For
                // the radii in the table, the chords stay well within the 0.01 that compare
                // allows.
                int n = std::max(8, static_cast<int>(std::fabs(to - from) / 2));
                for (int i = 0; i <= n; i++) {
                    double t = (from + (to - from) * i / n) * M_PI / 180;
                    s.Samples.push_back({v[0] + v[2] * std::cos(t) + v[3] * std::sin(t),
                                         v[1] + v[4] * std::cos(t) + v[5] * std::sin(t)});
                }
                cx = s.Samples.back().first;
                cy = s.Samples.back().second;
            }
            s.Kinds += w;
        } else {
            inPath = false;
            d.Stack.push_back(std::strtod(w.c_str(), nullptr));
        }
        // The end of the line ends the path, so that the stack numbers printed after it are not
        // read as part of it.
        if (in.peek() == '\n')
            inPath = false;
    }
    return d;
}

// Distance from a point to the nearest place on a chain of straight pieces. The point is projected
// onto each piece and t is clamped to its ends: (5,1) against the piece from (0,0) to (10,0) gives
// t = 0.5 and distance 1. The last point is paired with itself, so a subpath of one point works
// too; its length of 0 is caught before the division.
double distanceToPolyline(std::pair<double, double> P, const std::vector<std::pair<double, double>> &L)
{
    double best = 1e300;
    for (size_t i = 0; i < L.size(); i++) {
        auto a = L[i], b = L[i + 1 < L.size() ? i + 1 : i];
        double dx = b.first - a.first, dy = b.second - a.second, len = dx * dx + dy * dy;
        double t = len > 0 ? std::clamp(((P.first - a.first) * dx + (P.second - a.second) * dy) / len, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(P.first - a.first - t * dx, P.second - a.second - t * dy));
    }
    return best;
}

// Our drawing against Ghostscript's: subpaths alike, segment by segment
// within 1e-4 where ours has no arcs, else as sampled curves within 0.01;
// the stack within 1e-4 (the last four, the path box, only with Box).
void compare(const Drawn &Ours, const Drawn &Gs, bool Box, const std::string &Program)
{
    // A failure must occur on both sides or on neither. The size checks below are ASSERTs because
    // the loops index both lists with one counter.
    EXPECT_EQ(Ours.Failed, Gs.Failed) << Program;
    ASSERT_EQ(Ours.Subs.size(), Gs.Subs.size()) << Program;
    for (size_t i = 0; i < Ours.Subs.size(); i++) {
        const Drawn::Sub &a = Ours.Subs[i], &b = Gs.Subs[i];
        if (a.Kinds.find('a') == std::string::npos) {
            EXPECT_EQ(a.Kinds, b.Kinds) << Program;
            ASSERT_EQ(a.Values.size(), b.Values.size()) << Program;
            for (size_t k = 0; k < a.Values.size(); k++)
                EXPECT_NEAR(a.Values[k], b.Values[k], 1e-4 * std::max(1.0, std::fabs(b.Values[k]))) << Program;
        } else {
            // With an arc the letters differ, as one a here may face several c there, so only the
            // closing is compared and the samples decide the shape.
            EXPECT_EQ(a.Kinds.back() == 'z', b.Kinds.back() == 'z') << Program;
        }
        // Both directions are needed: if our path covered only half of the other, each of our
        // points would still lie on it, and only the reverse check would notice.
        for (auto p : a.Samples)
            EXPECT_LT(distanceToPolyline(p, b.Samples), 0.01) << Program << " subpath " << i;
        for (auto p : b.Samples)
            EXPECT_LT(distanceToPolyline(p, a.Samples), 0.01) << Program << " subpath " << i;
    }
    ASSERT_EQ(Ours.Stack.size(), Gs.Stack.size()) << Program;
    // After an error fewer than four numbers may be left; the min keeps the unsigned subtraction
    // from wrapping round.
    size_t n = Ours.Stack.size() - (Box ? 0 : std::min<size_t>(4, Ours.Stack.size()));
    for (size_t k = 0; k < n; k++)
        EXPECT_NEAR(Ours.Stack[k], Gs.Stack[k], 1e-4 * std::max(1.0, std::fabs(Gs.Stack[k]))) << Program << " " << k;
}

// Each program gets an interpreter of its own, so the replaced fill does not reach other tests.
std::string ourDrawing(const std::string &Program)
{
    Interp in;
    std::string fills;
    g_fillOut = &fills;
    // The redefinition returns an item, which is released at once.
    PS_Item *err = PS_Redefine_Function(in, Varying("fill"), recordingFill);
    PS_Deaccess_Item(in, err);
    // Drops whatever was printed before the program, since everything in Out is parsed as its
    // result.
    in.Out.clear();
    in.fresh(body(Program));
    g_fillOut = nullptr;
    // The F line goes in front of the printed stack, the order in which the Ghostscript program
    // writes them.
    std::string out = fills + in.Out;
    PS_Clear_Oper(in);
    return out;
}

struct Drawing {
    const char *program;
    bool box; // Ghostscript's path box (the control polygon of its curves) agrees
};

} // namespace

TEST(PSPathOracle, PathsAgreeWithGhostscript)
{
    std::string probe;
    if (!velmotest::gsOutput("1", &probe))
        VELMO_SKIP_WITHOUT_PEER("Ghostscript missing");
    // For arcs the flag depends on the control polygon: that of the quarter from 0 to 90 fills
    // exactly the box 0 0 10 10, while that of 45 to 135 rises above the circle's top at 10, where
    // our box ends.
    const Drawing cases[] = {
        {"0 0 moveto 10 0 lineto 10 10 lineto closepath", true},
        {"10 20 moveto 30 5 lineto", true},
        {"0 0 moveto 0 100 100 100 100 0 curveto", true},
        {"0 0 moveto 1 2 3 4 5 6 rcurveto 1 1 rlineto", true},
        {"0 0 moveto 10 0 lineto closepath 5 5 lineto", true},
        {"0 0 moveto 10 0 rlineto 0 10 rlineto -10 0 rlineto closepath 20 20 moveto 30 20 lineto 25 30 lineto closepath",
         true},
        {"10 10 moveto 2 2 scale 5 5 rlineto", true},
        {"0 0 moveto 3 4 lineto 20 0 translate 1 1 lineto", true},
        // Ghostscript's box comes from its device path in fixed point (1/256).
        {"10 10 moveto 30 rotate 20 0 rlineto 0 5 rlineto", false},
        {"1 1 moveto 5 5 moveto 10 0 lineto", true},
        {"gsave 0 0 moveto 5 5 lineto grestore 1 1 moveto 2 2 lineto", true},
        {"100 100 translate 0.5 2 scale 0 0 moveto 10 0 lineto 10 10 20 10 20 0 curveto closepath", true},
        {"0 0 10 0 90 arc", true},
        {"10 0 moveto 0 0 10 0 90 arc", true},
        {"0 0 moveto 0 0 10 0 90 arc", true},
        {"0 0 10 0 90 arcn", false},
        {"50 50 moveto 0 0 10 90 0 arc", false},
        {"0 0 10 45 135 arc", false},
        {"2 1 scale 0 0 10 0 360 arc", false},
        {"100 100 translate 45 rotate 0 0 moveto 50 0 lineto 0 0 20 0 180 arc closepath", false},
        {"0 0 moveto 10 0 10 10 5 arcto", false},
        {"0 0 moveto 10 0 10 -10 5 arcto", false},
        {"0 0 moveto 5 0 10 0 2 arcto", true},
        {"0 0 moveto 10 0 10 10 5 arcto 4 {pop} repeat 10 20 lineto", false},
        {"20 20 moveto 3 3 scale 0 0 5 30 300 arcn closepath", false},
    };
    // All programs go to Ghostscript in one call. The results are matched by index, so programs
    // and cases must stay in the same order.
    std::vector<std::string> programs, gs;
    for (const Drawing &c : cases)
        programs.push_back(gsFill + body(c.program));
    ASSERT_TRUE(velmotest::gsOutputs(programs, &gs));
    for (size_t i = 0; i < programs.size(); ++i)
        compare(parse(ourDrawing(cases[i].program)), parse(gs[i]), cases[i].box, cases[i].program);
}

// The list mixes programs that fail with some that must not: closepath without a current point,
// for one, is no error, and the 1 after it shows that the program went on.
TEST(PSPathOracle, ErrorsAgreeWithGhostscript)
{
    agree({"newpath 1 1 lineto", "1 moveto", "(a) 1 moveto", "newpath 1 1 rmoveto", "newpath 1 2 3 4 5 6 curveto",
           "newpath 0 0 moveto 0 0 10 0 5 arcto", "newpath 0 0 moveto 10 0 10 0 5 arcto", "newpath 10 0 10 10 5 arcto",
           "newpath pathbbox", "newpath currentpoint", "newpath 0 0 moveto {} {} {} pathforall", "newpath closepath 1",
           "newpath 0 0 moveto 5 5 lineto flattenpath currentpoint",
           "newpath 0 0 moveto 3 0 lineto 0 0 moveto 1 1 lineto 0 0 moveto pathbbox",
           "newpath 0 0 moveto {} [] {} {} pathforall", "newpath 0 0 moveto 1 1 lineto reversepath 1"},
          Identity);
}

// Several of these results are also fixed by the tests above, such as the refused negative radii
// and the nocurrentpoint of pathforall and lineto. Changing one of these behaviours means changing
// both places.
TEST(PSPathOracle, DeliberateDeviationsFromGhostscript)
{
    // A lone move has the box 0 0 0 0; reversepath relinks the segments and
    // keeps their points; the current point is looked for before the
    // operands; negative radii are refused; pathforall needs a current point;
    // strokepath keeps the path.
    deviate(
        {
            {"newpath 10 10 moveto pathbbox", "0.0 0.0 0.0 0.0"},
            {"newpath 0 0 moveto 10 0 lineto 10 10 lineto reversepath currentpoint", "10.0 10.0"},
            {"newpath (s) 1 lineto", "(s) 1 !nocurrentpoint"},
            {"0 0 -1 0 90 arc", "0 0 -1 0 90 !rangecheck"},
            {"newpath 0 0 moveto 10 0 10 10 -5 arcto", "10 0 10 10 -5 !rangecheck"},
            {"newpath {} {} {} {} pathforall", "{} {} {} {} !nocurrentpoint"},
            {"newpath 0 0 moveto 5 5 lineto strokepath currentpoint", "5.0 5.0"},
        },
        false, [](const char *P) { return Identity + P; });
}

} // namespace test_pspath
} // namespace
