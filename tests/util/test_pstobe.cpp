// The painting converters: subpaths to contours with the Bezier labels
// (corners, controls, smooth points), arcs as cubic pieces, colour signets
// in order of first use, nesting, the append and clean-up rules, the angle
// routine; and the ZQ converter's arc and curve points with their sustain
// and end rules.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "cmf_conv.h"
#include "ps_paint.h"
#include "ps_to_be.h"
#include "ps_to_zq.h"
#include "tgf_insd.h"
#include "tgf_model.h"
#include "tgf_nest.h"
#include "tgfbuild.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_pstobe {

using namespace pstest;

namespace {

struct Paint {
    const char *program, *result;
};

TEST(PsToBe, SubpathsBecomeLabelledContours)
{
    Painter p;
    const Paint cases[] = {
        // The triangle: the closing point repeats the start.
        {"newpath 0 0 moveto 100 0 lineto 100 100 lineto closepath fill", "S0,0 K100,0 K100,100 K0,0"},
        // Collinear points merge; a line back (180 degrees) does not.
        {"0 0 moveto 50 0 lineto 100 0 lineto 100 100 lineto closepath fill", "S0,0 K100,0 K100,100 K0,0"},
        {"0 0 moveto 100 0 lineto 50 0 lineto stroke", "S0,0 K100,0 K50,0"},
        // A curve: its controls and its smooth end.
        {"0 0 moveto 0 50 50 100 100 100 curveto stroke", "S0,0 C0,50 C50,100 T100,100"},
        // Zero-length lines and a curve that stays at its start are dropped;
        // a curve out and back to its start (a teardrop) is kept.
        {"0 0 moveto 0 0 lineto 100 0 lineto 100 0 100 0 100 0 curveto 100 100 lineto closepath fill",
         "S0,0 K100,0 K100,100 K0,0"},
        {"0 0 moveto 0 0 lineto 100 0 lineto 100 0 150 50 100 0 curveto 100 100 lineto closepath fill",
         "S0,0 K100,0 C100,0 C150,50 K100,0 K100,100 K0,0"},
        // No contour from a lone move or zero-length segments only.
        {"0 0 moveto stroke", ""},
        {"0 0 moveto 0 0 lineto 0 0 lineto fill", ""},
        // A curve end where a line leaves at a corner is a corner; where the
        // line runs on, a smooth point.
        {"0 0 moveto 0 50 50 100 100 100 curveto 100 0 lineto closepath fill",
         "S0,0 C0,50 C50,100 K100,100 K100,0 K0,0"},
        {"0 0 moveto 0 50 50 100 100 100 curveto 200 100 lineto stroke", "S0,0 C0,50 C50,100 T100,100 K200,100"},
        // A line end that a curve leaves smoothly becomes a smooth point; two
        // curves meeting at a corner keep it.
        {"0 0 moveto 100 0 lineto 150 0 200 50 200 100 curveto stroke", "S0,0 T100,0 C150,0 C200,50 T200,100"},
        {"0 0 moveto 0 50 50 100 100 100 curveto 100 50 150 0 200 0 curveto stroke",
         "S0,0 C0,50 C50,100 K100,100 C100,50 C150,0 T200,0"},
        // A curve closing onto its start: smooth when it arrives in the start
        // direction, else a corner.
        {"0 0 moveto 100 0 lineto 100 100 0 100 0 0 curveto closepath fill",
         "S0,0 K100,0 C100,100 C0,100 K0,0"},
        // The current transformation: device coordinates.
        {"[2 0 0 3 10 20] concat 0 0 moveto 10 0 lineto 10 10 lineto closepath fill", "S10,20 K30,20 K30,50 K10,20"},
    };
    for (const Paint &c : cases)
        EXPECT_EQ(p.paint(c.program), c.result) << c.program;
}

TEST(PsToBe, ArcsAreCubicPiecesEndingOnTheCurve)
{
    Painter p;
    const Paint cases[] = {
        // A quarter circle after a line in its direction: one piece, the
        // line's end smooth (k = 4/3 tan 22.5 degrees = 0.55228).
        {"0 0 moveto 100 0 lineto 100 100 100 -90 0 arc stroke", "S0,0 T100,0 C155.228,0 C200,44.772 T200,100"},
        // A full circle: four pieces, closed smoothly.
        {"newpath 0 0 100 0 360 arc closepath fill",
         "S100,0 C100,55.228 C55.228,100 T0,100 C-55.228,100 C-100,55.228 T-100,0 C-100,-55.228 C-55.228,-100 "
         "T0,-100 C55.228,-100 C100,-55.228 T100,0"},
        // Clockwise, a half circle: two pieces.
        {"newpath 0 0 100 90 -90 arcn stroke", "S0,100 C55.228,100 C100,55.228 T100,0 C100,-55.228 C55.228,-100 T0,-100"},
        // An arc after a line at a corner: the line's end is a corner, the
        // arc's end where a line leaves at a corner too.
        {"0 0 moveto 100 0 lineto 100 100 100 0 90 arc 0 100 lineto stroke",
         "S0,0 K100,0 K200,100 C200,155.228 C155.228,200 K100,200 K0,100"},
        // An ellipse by scaling.
        {"1 0.5 scale newpath 0 0 100 0 90 arc stroke", "S100,0 C100,27.614 C55.228,50 T0,50"},
    };
    for (const Paint &c : cases)
        EXPECT_EQ(p.paint(c.program), c.result) << c.program;
}

TEST(PsToBe, ColourSignetsNestingAndCounter)
{
    Painter p;
    // Red, black, red: the red signet first, holding both red contours.
    std::string s = p.paint("1 0 0 setrgbcolor 0 0 moveto 10 0 lineto 10 10 lineto closepath fill "
                            "0 setgray 20 0 moveto 30 0 lineto 30 10 lineto closepath fill "
                            "1 0 0 setrgbcolor 40 0 moveto 50 0 lineto 50 10 lineto closepath fill");
    EXPECT_EQ(s, "S0,0 K10,0 K10,10 K0,0 | S40,0 K50,0 K50,10 K40,0 || S20,0 K30,0 K30,10 K20,0");
    ASSERT_TRUE(p->Postscript_Color_Signs && p->Postscript_Color_Signs->Link);
    EXPECT_EQ(p->Postscript_Color_Signs->Signet->Sign_Color_Index, 255);
    EXPECT_EQ(p->Postscript_Color_Signs->Link->Signet->Sign_Color_Index, 0);
    EXPECT_EQ(p->Contour_Count, 3);
    const TGF_Signet *red = p->Postscript_Color_Signs->Signet;
    EXPECT_FLOAT_EQ(red->Bounds.X_Min, 0);
    EXPECT_FLOAT_EQ(red->Bounds.X_Max, 50);
    EXPECT_FLOAT_EQ(red->X_Lsb, 0);
    EXPECT_FLOAT_EQ(red->R_Max, 50);

    p.paint("0.5 0.5 0.5 setrgbcolor 0 0 moveto 10 0 lineto 10 10 lineto closepath fill");
    ASSERT_TRUE(p->Postscript_Color_Signs);
    EXPECT_EQ(p->Postscript_Color_Signs->Signet->Sign_Color_Index, 127 + 256 * 127 + 65536 * 127);
    EXPECT_EQ(static_cast<uint32_t>(p->Postscript_Color_Signs->Signet->Sign_Color_Index),
              CMF_RGBColor(127, 127, 127));

    // A hole inside a square, painted first: nested under the square.
    EXPECT_EQ(p.paint("20 20 moveto 30 20 lineto 30 30 lineto closepath fill "
                      "0 0 moveto 100 0 lineto 100 100 lineto 0 100 lineto closepath fill"),
              "S0,0 K100,0 K100,100 K0,100 K0,0 | S20,20 K30,20 K30,30 K20,20");
    const TGF_Contour *outer = p->Postscript_Color_Signs->Signet->Contours;
    ASSERT_TRUE(outer && outer->Next_Contour[0]);
    EXPECT_TRUE(outer->Closed);

    // Filled inside gsave and grestore, then stroked: collected twice; filled
    // then stroked: once (the stroke finds no path).
    EXPECT_EQ(p.paint("0 0 moveto 10 0 lineto 10 10 lineto closepath gsave fill grestore stroke", false),
              "S K K K | S K K K");
    EXPECT_EQ(p.paint("0 0 moveto 10 0 lineto 10 10 lineto closepath fill stroke", false), "S K K K");
    // Clipping has no effect.
    EXPECT_EQ(p.paint("0 0 moveto 10 0 lineto 10 10 lineto closepath clip newpath "
                      "50 50 moveto 60 50 lineto 60 60 lineto closepath fill"),
              "S50,50 K60,50 K60,60 K50,50");
}

// Many fills into one colour signet nest as TGF_Insert_Ordered_Ordered
// nests the same squares one after the other: apart, nested either way
// round, overlapping, a last one holding all, whatever the order (the
// colour hooks index the top level to meet only the contours near).
TEST(PsToBe, ColourForestNestsAsTheGeneralInsertion)
{
    uint32_t seed = 20261230;
    auto next = [&seed](uint32_t Below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % Below;
    };
    struct Square {
        int x, y, size;
    };
    for (int round = 0; round < 4; round++) {
        Painter p; // before the reference's contours: it checks the memory of its life
        TGF_Inside_Reset_Seed();
        std::vector<Square> squares;
        std::set<std::tuple<int, int, int>> seen;
        const int sizes[] = {80, 52, 30, 14, 6};
        while (squares.size() < 300) {
            const int cell = static_cast<int>(next(round == 2 ? 4 : 36));
            const Square q{(cell % 6) * 100 + static_cast<int>(next(6)) * 4,
                           (cell / 6) * 100 + static_cast<int>(next(6)) * 4, sizes[next(5)]};
            if (seen.insert({q.x, q.y, q.size}).second)
                squares.push_back(q);
        }
        if (round == 3)
            squares.push_back({-10, -10, 1000}); // holding every square before it
        std::string program;
        TGF_Contour *reference = nullptr;
        for (size_t i = 0; i < squares.size(); i++) {
            const Square &q = squares[i];
            program += std::to_string(q.x) + " " + std::to_string(q.y) + " moveto " + std::to_string(q.x + q.size) +
                       " " + std::to_string(q.y) + " lineto " + std::to_string(q.x + q.size) + " " +
                       std::to_string(q.y + q.size) + " lineto " + std::to_string(q.x) + " " +
                       std::to_string(q.y + q.size) + " lineto closepath" + (next(3) ? " fill\n" : "\n");
            TGF_Contour *c = MakeSquare(nullptr, static_cast<float>(q.x), static_cast<float>(q.y),
                                        static_cast<float>(q.size));
            c->User_Info = static_cast<intptr_t>(i);
            reference = TGF_Insert_Ordered_Ordered(reference, c);
        }
        TGF_Inside_Reset_Seed();
        p.paint(program + "fill");
        ASSERT_TRUE(p->Postscript_Color_Signs && p->Postscript_Color_Signs->Signet);
        // The painted contours labelled by their squares.
        std::vector<TGF_Contour *> work = {p->Postscript_Color_Signs->Signet->Contours};
        while (!work.empty()) {
            TGF_Contour *c = work.back();
            work.pop_back();
            for (; c; c = c->Next_Contour[1]) {
                for (size_t i = 0; i < squares.size(); i++)
                    if (squares[i].x == c->Bounds.X_Min && squares[i].y == c->Bounds.Y_Min &&
                        squares[i].size == c->Bounds.X_Max - c->Bounds.X_Min)
                        c->User_Info = static_cast<intptr_t>(i);
                work.push_back(c->Next_Contour[0]);
            }
        }
        EXPECT_EQ(ForestShape(p->Postscript_Color_Signs->Signet->Contours), ForestShape(reference)) << round;
        TGF_Dispose_Tree(reference, 0);
    }
}

TEST(PsToBe, SingleSignetHooksTagColours)
{
    Painter p(false, false);
    EXPECT_EQ(p.paint("0 0 1 setrgbcolor 0 0 moveto 100 0 lineto 100 100 lineto 0 100 lineto closepath "
                      "20 20 moveto 30 20 lineto 30 30 lineto closepath fill"),
              "S0,0 K100,0 K100,100 K0,100 K0,0 | S20,20 K30,20 K30,30 K20,20");
    ASSERT_TRUE(p->Postscript_Sign);
    EXPECT_EQ(text(p->Postscript_Sign->Signet_Name), "PS_To_BE");
    EXPECT_EQ(p->Postscript_Sign->Contours->Color_Index, 65536 * 255);
    EXPECT_EQ(p->Postscript_Color_Signs, nullptr);
    TGF_Signet *taken = PS_Get_Postscript_Sign(p);
    EXPECT_EQ(p->Postscript_Sign, nullptr);
    TGF_Dispose_Sign(taken);
}

TEST(PsToBe, AppendAndRemovalRules)
{
    TGF_Signet *s = nullptr;
    TGF_Create_Signet(s, Varying("t"));
    TGF_Contour *c = nullptr;
    TGF_Create_Contour(c, ZQ_Format, 0);
    PS_To_BE_Data(s, c, Corner_Point, 0, 0); // the first point is a start
    PS_To_BE_Data(s, c, Corner_Point, 10, 0);
    PS_To_BE_Data(s, c, Corner_Point, 20, 0.3f); // within 2 degrees: merged
    PS_To_BE_Data(s, c, Corner_Point, 20, 10);
    PS_To_BE_Data(s, c, Curve_Point, 20, 10.1f); // curve points are never merged
    EXPECT_EQ(contourText(c), "S0,0 K20,0.3 K20,10 C20,10.1");
    PS_Remove_BE_Point(s, c, 2);
    EXPECT_EQ(contourText(c), "S0,0 K20,10 C20,10.1");
    PS_Remove_BE_Point(s, c, 0); // outside 1..N: nothing
    PS_Remove_BE_Point(s, c, 4);
    EXPECT_EQ(c->N, 3);
    // A closed contour keeps its closing copy.
    PS_To_BE_Data(s, c, Corner_Point, 0, 0);
    c->Closed = true;
    PS_Remove_BE_Point(s, c, 1);
    EXPECT_EQ(contourText(c), "K20,10 C20,10.1 K20,10");
    TGF_Dispose_Contour(c, 0);
    TGF_Dispose_Sign(s);
}

TEST(PsToBe, AngleRoutine)
{
    PS_Converter &be = PS_BE_Converter();
    EXPECT_NEAR(PS_Angle(1, 0, 0, 1), 90, 1e-6);
    EXPECT_NEAR(PS_Angle(1, 0, -1, 0), 180, 1e-6);
    EXPECT_EQ(PS_Angle(0, 0, 1, 1), 0); // a zero vector is parallel to everything
    EXPECT_TRUE(PS_Tangent_Point(1, 0, 1, 0.17));
    EXPECT_FALSE(PS_Tangent_Point(1, 0, 1, 0.18));
    // A vector of absurd size: parallel, reported once.
    std::string out;
    UtilOutputSink old = utilSetOutputSink({collectOutput, &out});
    const Boolean before = be.PS_Angle_Error;
    be.PS_Angle_Error = false;
    EXPECT_EQ(PS_Angle(1e11, 0, 0, 1), 0);
    EXPECT_EQ(PS_Angle(0, 1e12, 1, 0), 0);
    EXPECT_EQ(out, "PS_A_E : XD1,Y,XD2,Y : 1.00000E+11 0.00000E+00 0.00000E+00 1.00000E+00\n");
    EXPECT_TRUE(be.PS_Angle_Error);
    // Not a number: parallel too, no crash.
    EXPECT_EQ(PS_Angle(std::nan(""), 0, 1, 0), 0);
    utilSetOutputSink(old);
    be.PS_Angle_Error = before;
}

TEST(PsToBe, AngleErrorSwitchesTheTraceOn)
{
    Painter p;
    PS_Converter &be = PS_BE_Converter();
    const Boolean before = be.PS_Angle_Error;
    be.PS_Angle_Error = false;
    p.paint("0 0 moveto 1e12 0 lineto 2e12 1 lineto closepath fill");
    EXPECT_TRUE(be.PS_Angle_Error);
    EXPECT_TRUE(p->PS_Test_Mode_Toggle);
    p->PS_Test_Mode_Toggle = false;
    be.PS_Angle_Error = before;
}

TEST(PsToBe, SegmentValues)
{
    Painter p;
    p.fresh("newpath 0 0 moveto 100 0 lineto 0 0 100 0 90 arc 0 0 0 100 100 100 curveto");
    PS_Graphic_State *g = PS_Get_Current_GState(p);
    PS_Segment *s = g->Path->Contour;
    double x, y;
    PS_Segment_Value(s, 0.5, x, y); // a move: the line after it
    EXPECT_NEAR(x, 50, 1e-9);
    PS_Segment *arc = s->Link->Link;
    ASSERT_EQ(arc->Segment_Type, PS_Arc_Segment);
    PS_Segment_Value(arc, 0.5, x, y);
    EXPECT_NEAR(x, 70.7107, 1e-3);
    EXPECT_NEAR(y, 70.7107, 1e-3);
    PS_Segment *curve = arc->Link;
    ASSERT_TRUE(curve && curve->Segment_Type == PS_Curve_Segment);
    PS_Segment_Value(curve, 0.5, x, y);
    EXPECT_NEAR(x, 12.5, 1e-4);
    EXPECT_NEAR(y, 62.5, 1e-4);
    p.fresh("newpath");
}

// The ZQ converter: points on the curve.
TEST(PsToZq, ArcSteps)
{
    Painter p(true);
    const Paint cases[] = {
        // A quarter arc after a move: a start sustain point at 3 degrees,
        // inner points at 30 and 60, an end sustain point at 87 (nothing
        // follows, the end is a corner).
        {"newpath 0 0 100 0 90 arc stroke", "S100,0 C99.863,5.234 C86.603,50 C50,86.603 C5.234,99.863 K0,100"},
        // Exactly 30 degrees: one step; 31: two of 15.5.
        {"newpath 0 0 100 0 30 arc stroke", "S100,0 C99.863,5.234 C89.101,45.399 K86.603,50"},
        {"newpath 0 0 100 0 31 arc stroke", "S100,0 C99.963,2.705 C96.363,26.724 C87.079,49.166 K85.717,51.504"},
    };
    for (const Paint &c : cases)
        EXPECT_EQ(p.paint(c.program), c.result) << c.program;
    // A full circle: no start sustain point, eleven inner points at 30
    // degrees, a smooth end; restarted at its leftmost point.
    std::string s = p.paint("newpath 0 0 100 0 360 arc fill", false);
    EXPECT_EQ(s, "S C C C C C C C C C C C C");
    const TGF_Contour *c = p->Postscript_Color_Signs->Signet->Contours;
    EXPECT_FALSE(PS_ZQ_Converter().Remove);
    EXPECT_TRUE(c->Closed);
    EXPECT_NEAR(c->UU.ZQ_Data[0].X, -100, 1e-3);
}

TEST(PsToZq, CurvePoints)
{
    Painter p(true);
    const Paint cases[] = {
        // A straight cubic after a corner: a point at 0.125, then two fill
        // points at 0.125 + k 0.875 / 3; the end a corner without sustain
        // ((1 - Tc) / 3 < 0.125).
        {"0 0 moveto 0 100 lineto 30 100 60 100 90 100 curveto stroke",
         "S0,0 K0,100 C11.25,100 C37.5,100 C63.75,100 K90,100"},
        // Followed by a line in its direction: a tangent point.
        {"0 0 moveto 0 100 lineto 30 100 60 100 90 100 curveto 200 100 lineto stroke",
         "S0,0 K0,100 C11.25,100 C37.5,100 C63.75,100 T90,100 K200,100"},
    };
    for (const Paint &c : cases)
        EXPECT_EQ(p.paint(c.program), c.result) << c.program;

    // A symmetric S-curve: the inflexion at t = 0.5 is placed.
    std::string s = p.paint("0 0 moveto 100 0 0 100 100 100 curveto stroke");
    EXPECT_NE(s.find("C50,50"), std::string::npos) << s;
    // At a right angle a line: a corner. The sustain point at t = 0.875
    // needs (1 - Tc) / 3 >= 0.125, which the filling runs (steps of at most
    // 0.3) leave no room for: the last point placed is at t = 0.735.
    s = p.paint("0 0 moveto 0 100 100 100 100 100 curveto 100 0 lineto stroke");
    EXPECT_EQ(s, "S0,0 C4.297,33.008 C12.806,53.273 C44.624,84.61 C82.308,98.076 K100,100 K100,0");
    // Two curves at 40 degrees: a curve point; at 50 degrees: a corner.
    auto junction = [&](double deg) {
        const double r = deg * 3.141592654 / 180;
        char prog[256];
        std::snprintf(prog, sizeof prog, "0 0 moveto 30 0 60 0 90 0 curveto %g %g %g %g %g %g curveto stroke",
                      90 + 30 * std::cos(r), 30 * std::sin(r), 90 + 60 * std::cos(r), 60 * std::sin(r),
                      90 + 90 * std::cos(r), 90 * std::sin(r));
        return p.paint(prog, false);
    };
    s = junction(40);
    EXPECT_NE(s.find("C C C C"), std::string::npos) << s;
    s = junction(50);
    EXPECT_NE(s.find("K"), std::string::npos) << s;
}

TEST(PsToZq, Helpers)
{
    const double px[4] = {0, 300, -600, 400}, py[4] = {0, 0, 300, -200}; // S-curve 0,0 100,0 0,100 100,100
    double t = 0;
    EXPECT_TRUE(PS_Curve_Inflexionpoint(px, py, t));
    EXPECT_NEAR(t, 0.5, 1e-9);
    const double lx[4] = {0, 90, 0, 0}, ly[4] = {100, 0, 0, 0};
    EXPECT_FALSE(PS_Curve_Inflexionpoint(lx, ly, t));
    double xb, yb;
    // The quarter circle's Bezier runs at 45 degrees near t = 0.5.
    const double cx[4] = {100, 0, -134.315, 34.315}, cy[4] = {0, 165.685, -31.371, -34.315};
    EXPECT_TRUE(PS_Curve_Direction_Point(cx, cy, -1, 1, 0, 1, t, xb, yb));
    EXPECT_NEAR(t, 0.5, 1e-3);
    EXPECT_FALSE(PS_Curve_Direction_Point(cx, cy, 0, 0.0001, 0, 1, t, xb, yb));
    EXPECT_DOUBLE_EQ(Circle_Parameter(350, 10, true, 0.5), 360);
    EXPECT_DOUBLE_EQ(Circle_Parameter(10, 350, false, 0.5), 0);
    EXPECT_EQ(PS_Radius_Sign(0), 1);
    EXPECT_EQ(PS_Radius_Sign(-1e-9), -1);
    EXPECT_FALSE(PS_Curve_To_Line());
    const double a[4] = {1, 2, 3, 4};
    EXPECT_DOUBLE_EQ(PS_Cubic_Value(a, 2), 1 + 4 + 12 + 32);
    EXPECT_DOUBLE_EQ(PS_Cubic_Value_Dt(a, 2), 2 + 12 + 48);
    EXPECT_DOUBLE_EQ(PS_Cubic_Value_Dt_Dt(a, 2), 6 + 48);
    // The end rules for a segment that is not a curve.
    std::string out;
    UtilOutputSink old = utilSetOutputSink({collectOutput, &out});
    PS_Segment line{};
    line.Segment_Type = PS_Line_Segment;
    ZQ_Type k = Start_Point;
    EXPECT_FALSE(PS_Curve_Sustain(PS_ZQ_Converter(), nullptr, nullptr, &line, 1, 0, px, py, k));
    utilSetOutputSink(old);
    EXPECT_EQ(out, "\a>>> Falsche PS_Contour !!!\n");
}

// Whether two directions meet at a tangent (at most 10 degrees apart) is
// told from their cosine away from the bound: the answer is the angle's,
// at the bound's hair too, whichever way round and however long.
TEST(PsToBe, TangentsAsTheirAngleSaysAtItsBound)
{
    PS_Converter &be = PS_BE_Converter();
    const double bound = 10.0 * 3.141592654 / 180.0;
    for (const double d : {-1e-3, -1e-7, -1e-10, -1e-13, 0.0, 1e-13, 1e-10, 1e-7, 1e-3, 0.5, -0.17}) {
        for (const double base : {0.0, 0.3, 2.0, -1.2}) {
            for (const double len : {1e-6, 1.0, 1e6}) {
                const double a = base + bound + d;
                const double x1 = std::cos(base) * len, y1 = std::sin(base) * len, x2 = std::cos(a), y2 = std::sin(a);
                EXPECT_EQ(static_cast<bool>(PS_Converter_Tangent(be, x1, y1, x2, y2)),
                          PS_Converter_Angle(be, x1, y1, x2, y2) <= 10.0)
                    << "off the bound by " << d << " at " << base;
                EXPECT_EQ(static_cast<bool>(PS_Converter_Tangent(be, x2, y2, x1, y1)),
                          PS_Converter_Angle(be, x2, y2, x1, y1) <= 10.0);
            }
        }
    }
    EXPECT_TRUE(PS_Converter_Tangent(be, 1, 0, 1, 0));
    EXPECT_TRUE(PS_Converter_Tangent(be, 0, 0, 1, 0)); // (no direction: no angle)
    EXPECT_FALSE(PS_Converter_Tangent(be, 1, 0, -1, 0));
}

} // namespace

} // namespace test_pstobe
} // namespace
