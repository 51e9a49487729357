// PostScript graphics state, matrix and device operators: case tables of
// their edge cases, the faults mended, and Ghostscript tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include <new>

#include "ps_device.h"
#include "ps_dump.h"
#include "ps_gstate.h"
#include "tgf_bnds.h"
#include "tgf_dump.h"
#include "tgfbuild.h"
#include "ps_interp.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_psgraphics {

using namespace pstest;

namespace {

// The numbers of a result, for results whose last digits depend on rounding.
std::vector<double> numbers(const std::string &Result)
{
    // Splits the text at white space, strips brackets and keeps the words that are numbers in
    // full. "[1.0 0.0] true" gives 1 and 0: names, operators and error marks such as
    // !rangecheck:scale are passed over.
    std::vector<double> v;
    std::istringstream in(Result);
    for (std::string w; in >> w;) {
        // A loop, since nested arrays put several brackets on one word. A bare "[]" is stripped to
        // nothing, so both loops test for an empty word before they look at its first or last
        // character.
        while (!w.empty() && (w[0] == '[' || w[0] == '{'))
            w.erase(0, 1);
        while (!w.empty() && (w.back() == ']' || w.back() == '}'))
            w.pop_back();
        char *end = nullptr;
        // strtod leaves end at the first character it could not use, so a word counts only if end
        // has reached the closing zero. The empty word needs its own test below: for it end stands
        // on the zero at once, and "[]" would otherwise add a 0.
        double d = std::strtod(w.c_str(), &end);
        if (!w.empty() && end && *end == '\0')
            v.push_back(d);
    }
    return v;
}

// One case for runNear: a program and the numbers its result must hold, in order. An array's
// elements are listed flat, so a matrix takes six values.
struct Near {
    const char *program;
    std::vector<double> values;
};

void runNear(Interp &In, std::initializer_list<Near> Cases, double Tolerance = 1e-5)
{
    // One interpreter serves the whole table, so the graphics state a case leaves behind is the
    // next one's starting point. Cases that need a known matrix set it themselves.
    for (const Near &c : Cases) {
        std::vector<double> got = numbers(In.fresh(c.program));
        // Has to be an ASSERT: the loop below indexes c.values by the length of got. On failure it
        // leaves runNear only, and the calling test goes on. The program is run a second time just
        // for the message, which is built on failure alone.
        ASSERT_EQ(got.size(), c.values.size()) << c.program << ": " << In.fresh(c.program);
        // The tolerance is absolute up to 1 and relative above it. With 1e-5, an expected 0 may be
        // off by 0.00001 and an expected 20 by 0.0002.
        for (size_t i = 0; i < got.size(); i++)
            EXPECT_NEAR(got[i], c.values[i], Tolerance * std::max(1.0, std::fabs(c.values[i])))
                << c.program << " value " << i;
    }
    PS_Clear_Oper(In);
}

// Ghostscript's null device starts with a flipped matrix: both sides begin
// with the identity.
const std::string Identity = "[1 0 0 1 0 0] setmatrix ";

} // namespace

// Pins the state of a new interpreter before any operator has touched it. Black is stored as rgb 0
// 0 0, and its cmyk follows as 1 1 1 1. The default black generation turns values up to 0.5 into 0
// and leaves larger ones alone. Its names print as --dup--, already bound to operators, and
// fetching it twice yields the same array, which is what eq compares.
TEST(PSGraphicsState, InitialState)
{
    Interp in;
    runCases(in, {
                     {"currentgray currentrgbcolor currentcmykcolor", "0.0 0.0 0.0 0.0 1.0 1.0 1.0 1.0"},
                     {"currentlinewidth currentlinecap currentlinejoin currentmiterlimit currentflat",
                      "1.0 0 0 10.0 1.0"},
                     {"currentdash", "[] 0.0"},
                     {"currentscreen", "60.0 45.0 {}"},
                     {"currenttransfer currentcolortransfer", "{} {} {} {} {}"},
                     {"matrix currentmatrix matrix defaultmatrix", "[1.0 0.0 0.0 1.0 0.0 0.0] [1.0 0.0 0.0 1.0 0.0 0.0]"},
                     {"clippath pathbbox", "0.0 0.0 612.0 792.0"},
                     {"currentundercolorremoval", "{}"},
                     {"currentblackgeneration", "{--dup-- 0.5 --le-- {--pop-- 0} --if--}"},
                     {"currentblackgeneration currentblackgeneration eq", "true"},
                 });
    // The four procedure slots hold one procedure, one reference each.
    PS_Graphic_State *g = PS_Get_Current_GState(in);
    // Sharing is checked by pointer as well as by count: four equal copies would print the same in
    // the table above, but each would have a Ref_Count of its own.
    EXPECT_EQ(g->Screen_Color_Proc[0], g->Screen_Color_Proc[3]);
    EXPECT_EQ(g->Screen_Color_Proc[0]->Ref_Count, 4);
    // showpage and initgraphics forget the declared bounding box.
    for (const char *p : {"showpage", "initgraphics"}) {
        // An ordinary box is put in first, so that the values read afterwards can only come from
        // the operator under test.
        in->BoundingBox = TGF_Bounds{0, 100, 0, 100};
        in.fresh(p);
        // The forgotten box is inverted, its minimum far above its maximum, so it cannot pass for
        // a declared one. The comparison is exact: these are stored constants, not computed
        // values, and the f suffix matters.
        EXPECT_EQ(in->BoundingBox.X_Min, 3.37e38f) << p;
        EXPECT_EQ(in->BoundingBox.X_Max, 8.43e-37f) << p;
    }
}

// Colours are held as rgb and the other models are worked out from it. Gray is the mean, so 1 0 0
// reads 0.333333, and cmyk 0 0 0 1 reads back as 1 1 1 1. For cmyk 0.5 0 0 0.5, red is (1 - 0.5) *
// (1 - 0.5) = 0.25, while a black of -1 acts like 0. Nothing is clamped: red 2 gives cyan -1. A
// gray of 0.005 keeps its rgb parts but is read by currentgray as 0.0.
TEST(PSGraphicsState, ColoursAndLines)
{
    Interp in;
    // An expected text lists the operands left on the stack, then the error after "!". A refused
    // operator puts its operands back and the program goes on: in "0 setlinecap 3 setlinecap
    // currentlinecap" the 3 stays, and the 0 after it is the old cap. A dash array may hold zeros
    // but not only zeros, so [0 20] passes and [0 0] is a rangecheck. A negative line width is
    // taken as it is.
    runCases(in, {
                     {"0.5 setgray currentgray currentrgbcolor", "0.5 0.5 0.5 0.5"},
                     {"0.005 setgray currentrgbcolor currentgray", "0.005 0.005 0.005 0.0"},
                     {"1 0 0 setrgbcolor currentgray", "0.333333"},
                     {"0 0 0 1 setcmykcolor currentrgbcolor currentcmykcolor", "0.0 0.0 0.0 1.0 1.0 1.0 1.0"},
                     {"0.5 0 0 0.5 setcmykcolor currentrgbcolor", "0.25 0.5 0.5"},
                     {"0.5 0 0 -1 setcmykcolor currentrgbcolor", "0.5 1.0 1.0"},
                     {"2 0 0 setrgbcolor currentrgbcolor currentcmykcolor", "2.0 0.0 0.0 -1.0 1.0 1.0 0.333333"},
                     {"0 1 1 sethsbcolor currentrgbcolor", "1.0 0.0 0.0"},
                     {"0.5 0.5 0.5 setrgbcolor currenthsbcolor", "0.0 0.0 0.5"},
                     {"1 0 0 setrgbcolor currenthsbcolor", "0.0 1.0 1.0"},
                     {"0 0 1 setrgbcolor currenthsbcolor", "0.666667 1.0 1.0"},
                     {"-3 setlinewidth currentlinewidth", "-3.0"},
                     {"2 setlinecap 1 setlinejoin currentlinecap currentlinejoin", "2 1"},
                     {"-1 setlinecap", "-1 !rangecheck:setlinecap"},
                     {"0 setlinecap 3 setlinecap currentlinecap", "3 0 !rangecheck:setlinecap"},
                     {"3 setlinejoin", "3 !rangecheck:setlinejoin"},
                     {"1.5 setlinecap", "1.5 !typecheck:setlinecap"},
                     {"0.99 setmiterlimit", "0.99 !rangecheck:setmiterlimit"},
                     {"1 setmiterlimit currentmiterlimit", "1.0"},
                     {"0 setflat", "0 !rangecheck:setflat"},
                     {"0.5 setflat currentflat", "0.5"},
                     {"[3 0] 0 setdash currentdash", "[3 0] 0.0"},
                     {"[3.5 2.5] 0.5 setdash currentdash", "[3.5 2.5] 0.5"},
                     {"[0 20] 0 setdash currentdash", "[0 20] 0.0"},
                     {"[0 0] 0 setdash", "[0 0] 0 !rangecheck:setdash"},
                     {"[-1 2] 0 setdash", "[-1 2] 0 !rangecheck:setdash"},
                     {"[1 (a)] 0 setdash", "[1 (a)] 0 !typecheck:setdash"},
                     {"[] 0 setdash currentdash", "[] 0.0"},
                     {"[3 5] 2 setdash currentdash", "[3 5] 2.0"},
                     {"[3 5] (x) setdash", "[3 5] (x) !typecheck:setdash"},
                     {"(x) setlinewidth", "(x) !typecheck:setlinewidth"},
                     {"setgray", " !stackunderflow:setgray"},
                     {"1 2 setrgbcolor", "1 2 !stackunderflow:setrgbcolor"},
                     {"1 (a) 2 setrgbcolor", "1 (a) 2 !typecheck:setrgbcolor"},
                     {"(a) 1 2 3 setcmykcolor", "(a) 1 2 3 !typecheck:setcmykcolor"},
                 });
    // The dash array is the operand itself; a failed setter changes nothing.
    in.fresh("/d [4 4] def d 1 setdash d 0 9 put currentdash [0] 5 setdash currentdash");
    // Storing 9 through d shows in currentdash because the array is shared, not copied. [0] 5 is
    // refused for having no length above zero, so both operands stay and the second currentdash
    // still reports [9 4] 1.0.
    EXPECT_EQ(stack(in), "[9 4] 1.0 [0] 5 [9 4] 1.0");
    PS_Clear_Oper(in);
}

TEST(PSGraphicsState, ScreensTransfersAndGeneration)
{
    Interp in;
    // The order of these cases matters, as several read what an earlier one set. The two lone
    // currentscreen cases show first that setcolorscreen worked, then that the refused one changed
    // no slot. The count of 12 there shows that no operand was taken before the third procedure
    // was found to be an array.
    runCases(in, {
                     {"[1 2] settransfer", "[1 2] !typecheck:settransfer"},
                     {"[1 2] setblackgeneration", "[1 2] !typecheck:setblackgeneration"},
                     {"1 2 [] setscreen", "1 2 [] !typecheck:setscreen"},
                     {"currentblackgeneration 0 get", "--dup--"},
                     {"10 20 {a} 11 21 {b} 12 22 {c} 13 23 {d} setcolorscreen currentcolorscreen",
                      "10.0 20.0 {a} 11.0 21.0 {b} 12.0 22.0 {c} 13.0 23.0 {d}"},
                     {"currentscreen", "13.0 23.0 {d}"},
                     {"10 20 {a} 11 21 [1] 12 22 {c} 13 23 {d} setcolorscreen count",
                      "10 20 {a} 11 21 [1] 12 22 {c} 13 23 {d} 12 !typecheck:setcolorscreen"},
                     {"currentscreen", "13.0 23.0 {d}"},
                     {"{p} settransfer currentcolortransfer currentscreen", "{p} {p} {p} {p} 13.0 23.0 {p}"},
                     {"{r} {g} {b} {k} setcolortransfer currentcolortransfer currenttransfer", "{r} {g} {b} {k} {k}"},
                     {"{r} {g} [1] {k} setcolortransfer currenttransfer", "{r} {g} [1] {k} {k} !typecheck:setcolortransfer"},
                     {"7 8 {s} setscreen currentcolorscreen", "7.0 8.0 {s} 7.0 8.0 {s} 7.0 8.0 {s} 7.0 8.0 {s}"},
                     {"{x} setblackgeneration currentblackgeneration {y} setundercolorremoval currentundercolorremoval",
                      "{x} {y}"},
                 });
    // gsave and grestore keep the procedures apart from the environment's.
    EXPECT_EQ(in.fresh("gsave {z} setblackgeneration grestore currentblackgeneration"), "{z}");
    PS_Clear_Oper(in);
}

// Covers the depth limit, underflow and what a saved state contains. The graphics state lasts from
// one fresh call to the next, so the first lines build on each other and cannot be reordered.
TEST(PSGraphicsState, GraphicsStack)
{
    Interp in;
    // The stack holds 20 states, and the 21st gsave adds nothing and raises no error. The states
    // already saved are kept: the bottom one still has gray 0.5, which is what 20 grestores bring
    // back.
    EXPECT_EQ(in.fresh("0.5 setgray 21 { gsave 0.25 setgray } repeat"), "");
    EXPECT_EQ(PS_Stack_Length(in->PS_Graphic_Stack), 20);
    // The last grestore here meets an empty stack and leaves the state as it is, so gray stays
    // 0.5. The next line shows the same for grestoreall with 0.25.
    EXPECT_EQ(in.fresh("20 { grestore } repeat currentgray grestore currentgray"), "0.5 0.5");
    EXPECT_EQ(in.fresh("0.25 setgray grestore currentgray grestoreall currentgray"), "0.25 0.25");
    // grestoreall goes back to the bottom state, gray 0.1, not just to the 0.2 saved last, and
    // leaves the stack empty.
    EXPECT_EQ(in.fresh("0.1 setgray gsave 0.2 setgray gsave 0.3 setgray grestoreall currentgray"), "0.1");
    EXPECT_EQ(PS_Stack_Length(in->PS_Graphic_Stack), 0);
    runCases(in, {
                     // A path built after gsave is gone after grestore, one
                     // built before is back even after newpath.
                     {"newpath gsave 0 0 moveto 1 1 lineto grestore currentpoint", " !nocurrentpoint:currentpoint"},
                     {"newpath 0 0 moveto 5 0 lineto gsave newpath 9 9 moveto grestore pathbbox currentpoint",
                      "0.0 0.0 5.0 0.0 5.0 0.0"},
                     {"newpath 2 2 scale gsave 3 3 scale grestore 1 1 transform", "2.0 2.0"},
                     {"initgraphics 0.5 setlinewidth gsave 4 setlinewidth grestore currentlinewidth", "0.5"},
                 });
}

// New transformations apply before the ones already in the matrix: after 2 2 scale, 1 1 translate
// moves by 2 2. With a matrix operand, that matrix is multiplied and the current one stays: 2 3 [2
// 0 0 2 5 5] translate gives 2 * 2 + 5 = 9 and 3 * 2 + 5 = 11. The length is checked first, then
// the elements become reals in place one by one, so [1 2 3] comes back unchanged but [1 0 0 1 0
// (x)] comes back with 1.0 and 0.0.
TEST(PSMatrices, Cases)
{
    // The matrix carries over from case to case, hence the many leading initmatrix calls. Among
    // the near cases, [1 2 2 4 1 1] has determinant 1 * 4 - 2 * 2 = 0 and yields the adjugate 4 -2
    // -2 1, with offsets 2 * 1 - 4 * 1 = -2 and 2 * 1 - 1 * 1 = 1. A determinant as small as
    // 0.00000001, from 0.0001 on the diagonal, counts as singular too.
    Interp in;
    runCases(in, {
                     {"10 20 translate 0 0 transform", "10.0 20.0"},
                     {"initmatrix 10 20 translate 10 20 itransform 1 1 dtransform", "0.0 0.0 1.0 1.0"},
                     {"initmatrix 2 3 scale 1 1 transform 1 1 idtransform", "2.0 3.0 0.5 0.333333"},
                     {"initmatrix 10 10 moveto 2 2 scale currentpoint", "5.0 5.0"},
                     {"initmatrix 1 2 translate 3 4 translate matrix currentmatrix", "[1.0 0.0 0.0 1.0 4.0 6.0]"},
                     {"initmatrix 2 2 scale 1 1 translate matrix currentmatrix", "[2.0 0.0 0.0 2.0 2.0 2.0]"},
                     {"initmatrix [1 0 0 1 0 0] dup setmatrix", "[1.0 0.0 0.0 1.0 0.0 0.0]"},
                     {"[1 2 3] setmatrix", "[1 2 3] !rangecheck:setmatrix"},
                     {"[1 0 0 1 0 (x)] setmatrix", "[1.0 0.0 0.0 1.0 0.0 (x)] !typecheck:setmatrix"},
                     {"5 setmatrix", "5 !typecheck:setmatrix"},
                     {"initmatrix 2 3 [1 0 0 1 5 5] scale matrix currentmatrix",
                      "[2.0 0.0 0.0 3.0 5.0 5.0] [1.0 0.0 0.0 1.0 0.0 0.0]"},
                     {"2 3 [2 0 0 2 5 5] translate", "[2.0 0.0 0.0 2.0 9.0 11.0]"},
                     {"[2 0 0 2 0 0] matrix invertmatrix", "[0.5 0.0 0.0 0.5 0.0 0.0]"},
                     {"[2 0 0 2 10 0] matrix invertmatrix", "[0.5 0.0 0.0 0.5 -5.0 0.0]"},
                     {"[1 0 0 1 10 0] [2 0 0 2 0 0] matrix concatmatrix", "[2.0 0.0 0.0 2.0 20.0 0.0]"},
                     {"matrix matrix concatmatrix",
                      "[1.0 0.0 0.0 1.0 0.0 0.0] [1.0 0.0 0.0 1.0 0.0 0.0] !stackunderflow:concatmatrix"},
                     {"[1] matrix matrix concatmatrix", "[1] [1.0 0.0 0.0 1.0 0.0 0.0] [1.0 0.0 0.0 1.0 0.0 0.0] "
                                                        "!rangecheck:concatmatrix"},
                     {"matrix [1] invertmatrix", "[1.0 0.0 0.0 1.0 0.0 0.0] [1] !rangecheck:invertmatrix"},
                     {"defaultmatrix", " !stackunderflow:defaultmatrix"},
                     {"currentmatrix", " !stackunderflow:currentmatrix"},
                     {"identmatrix", " !stackunderflow:identmatrix"},
                     {"[1 2] identmatrix", "[1 2] !rangecheck:identmatrix"},
                     {"[5 5 5 5 5 5] identmatrix", "[1.0 0.0 0.0 1.0 0.0 0.0]"},
                     {"1 (a) translate", "1 (a) !typecheck:translate"},
                     {"(a) 1 translate", "(a) 1 !typecheck:translate"},
                     {"1 matrix translate", "1 [1.0 0.0 0.0 1.0 0.0 0.0] !stackunderflow:translate"},
                     {"(a) matrix rotate", "(a) [1.0 0.0 0.0 1.0 0.0 0.0] !typecheck:rotate"},
                     {"5 5 [1 2] transform", "5 5 [1 2] !rangecheck:transform"},
                     {"rotate", " !stackunderflow:rotate"},
                     {"[1 0 0 1 0 0] concat 5 concat", "5 !typecheck:concat"},
                     {"initmatrix matrix", "[1.0 0.0 0.0 1.0 0.0 0.0]"},
                 });
    // Singular matrices: the undivided adjugate, no error.
    runNear(in, {
                    {"[0 0 0 0 0 0] matrix invertmatrix", {0, 0, 0, 0, 0, 0}},
                    {"[0.0001 0 0 0.0001 0 0] matrix invertmatrix", {0.0001, 0, 0, 0.0001, 0, 0}},
                    {"[1 2 2 4 1 1] matrix invertmatrix", {4, -2, -2, 1, -2, 1}},
                    {"initmatrix 0 0 scale 1 1 itransform 3 4 transform", {0, 0, 0, 0}},
                    {"initmatrix 90 rotate 1 0 transform 1 0 itransform", {0, 1, 0, -1}},
                    {"90 [2 0 0 2 0 0] rotate", {0, 2, -2, 0, 0, 0}},
                    {"initmatrix 30 rotate matrix currentmatrix",
                     {std::cos(M_PI / 6), std::sin(M_PI / 6), -std::sin(M_PI / 6), std::cos(M_PI / 6), 0, 0}},
                    {"initmatrix 45 rotate 2 2 scale 10 0 translate 1 1 transform",
                     {std::sqrt(2.0) * 0 + 22 * std::cos(M_PI / 4) - 2 * std::sin(M_PI / 4),
                      22 * std::sin(M_PI / 4) + 2 * std::cos(M_PI / 4)}},
                    {"[1 0 0 1 3 4] [0 1 -1 0 0 0] matrix concatmatrix", {0, 1, -1, 0, -4, 3}},
                    {"1 2 [2 0 0 2 10 10] transform 1 2 [2 0 0 2 10 10] dtransform", {12, 14, 2, 4}},
                    {"12 14 [2 0 0 2 10 10] itransform 2 4 [2 0 0 2 10 10] idtransform", {1, 2, 1, 2}},
                },
            1e-5);
    // The user current point follows the matrix; the device point stays.
    in.fresh("initmatrix newpath 10 10 moveto 5 5 translate");
    PS_Graphic_State *g = PS_Get_Current_GState(in);
    // The point was set at 10 under the identity, and the translation by 5 makes it 5 in user
    // space. Both are exact in a float, so no tolerance is needed.
    EXPECT_EQ(g->GState_Dev_Curr_X, 10.0f);
    EXPECT_EQ(g->GState_User_Curr_X, 5.0f);
    PS_Clear_Oper(in);
}

// nulldevice resets the matrix but keeps the path: a point at device 10 10 reads 5 5 under 2 2
// scale and 10 10 again afterwards. showpage also drops the path and sets gray back to 0. image
// and imagemask call their procedure once per row and remove the string it returns; a width of 0
// or a negative height means no call. The painting operators end the path, so currentpoint fails
// after fill.
TEST(PSDevice, Cases)
{
    Interp in;
    runCases(in, {
                     {"2 2 scale nulldevice 1 1 transform 1 1 itransform", "1.0 1.0 1.0 1.0"},
                     {"initmatrix newpath 10 10 moveto 2 2 scale nulldevice currentpoint", "10.0 10.0"},
                     {"2 2 scale 0.5 setgray 0 0 moveto showpage matrix currentmatrix currentgray",
                      "[1.0 0.0 0.0 1.0 0.0 0.0] 0.0"},
                     {"0 0 moveto showpage currentpoint", " !nocurrentpoint:currentpoint"},
                     {"1 2 3 4 framedevice banddevice renderbands copypage erasepage", "1 2 3 4"},
                     {"/n 0 def 8 2 8 [8 0 0 -2 0 2] {/n n 1 add def (ab)} image n", "2"},
                     {"/n 0 def 8 0 8 [1 0 0 1 0 0] {/n n 1 add def (ab)} image n", "0"},
                     {"/n 0 def 8 -3 8 [1 0 0 1 0 0] {/n n 1 add def (ab)} image n", "0"},
                     {"/n 0 def 1 3 true [1 0 0 1 0 0] {/n n 1 add def (a)} imagemask n", "3"},
                     {"8 2 8 [1 0 0 1 0 0] [(ab)] image", "8 2 8 [1 0 0 1 0 0] [(ab)] !typecheck:image"},
                     {"8 2 8 [1 0 0 1 0 0] {(ab)} imagemask", "8 2 8 [1 0 0 1 0 0] {(ab)} !typecheck:imagemask"},
                     {"2 8 [1 0 0 1 0 0] {(ab)} image", "2 8 [1 0 0 1 0 0] {(ab)} !stackunderflow:image"},
                     {"newpath 0 0 moveto 10 0 lineto fill currentpoint", " !nocurrentpoint:currentpoint"},
                     {"0 0 moveto 1 0 lineto stroke 0 0 moveto eofill pathbbox", " !nocurrentpoint:pathbbox"},
                     {"cachestatus", "89572 243216 35 242 857 3038 12500"},
                     {"(x) setcachelimit", "(x) !typecheck:setcachelimit"},
                     {"5 setcachelimit", ""},
                     {"1 2 3 4 5 setcachedevice", "1 2 3 4 5 !stackunderflow:setcachedevice"},
                 });
    // The six operands of setcachedevice fill the array in order, then setcharwidth overwrites the
    // first two. So 500 0 becomes 7 8.5, and the box 0 0 500 700 stays.
    EXPECT_EQ(in.fresh("500 0 0 0 500 700 setcachedevice 7 8.5 setcharwidth"), "");
    const float want[6] = {7, 8.5f, 0, 0, 500, 700};
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(in->PS_Cache_Device[i], want[i]) << i;
    // The image cases above have already written to Out, so it is emptied first. Each operator
    // reports once, even the image of two rows, and the differing number of ">" is part of the
    // text compared.
    in.Out.clear();
    in.fresh("8 2 8 [8 0 0 -2 0 2] {(ab)} image 1 1 true [1 0 0 1 0 0] {(a)} imagemask");
    EXPECT_EQ(in.Out, ">> PS_Op_image --> image-data ignored !!!\n>>> PS_Op_imagemask --> imagemask-data ignored !!!\n");
    PS_Clear_Oper(in);
}

TEST(PSDevice, HugeImageHeightEndsWithLimitcheck)
{
    // Mended: every row spends an operation of the budget.
    Interp in;
    // The height is the largest 32-bit integer, so the row loop would run practically without end.
    // A limit of 100000 operations stops it early, provided the rows themselves count against the
    // budget.
    in->Budget.Operation_Limit = 100000;
    in.fresh("1 2147483647 8 [1 0 0 1 0 0] {(ab)} image");
    EXPECT_EQ(text(in->PS_Abort_Error), "limitcheck");
    // One more than the limit is allowed, for the operation that goes past it.
    EXPECT_LE(in->Budget.Operations, 100001);
    // The abort is held in the interpreter, not on the operand stack, so both the reset and the
    // emptied error text are needed to leave it in a usable state.
    PS_Reset(in.E);
    in->PS_Abort_Error = "";
}

namespace {

// A collected outline as the paint procedures leave it: one contour, the
// signet's left side bearing set.
TGF_Signet *collected(const char *Name, TGF_Contour *Contour, float Lsb)
{
    // The bounds are computed last because they are taken from the contours. The contour tree goes
    // over to the signet: the tests dispose of the signet and never of the tree.
    TGF_Signet *s = nullptr;
    TGF_Create_Signet(s, Varying(Name));
    s->Contours = Contour;
    s->X_Lsb = Lsb;
    TGF_MinMax_Signet(s);
    return s;
}

TGF_Signet_Chain *chainOf(TGF_Signet *S, TGF_Signet_Chain *Link = nullptr)
{
    // The link is built in memory from VM_Get_VM because the library's own code gives it back, as
    // TGF_Dispose_Sign_Chain does in the dump test; a plain new would not match that. Chains are
    // built from the end, so chainOf(red, chainOf(blue)) starts with red.
    void *m = VM_Get_VM(sizeof(TGF_Signet_Chain), 0);
    TGF_Signet_Chain *c = new (m) TGF_Signet_Chain();
    c->Signet = S;
    c->Link = Link;
    return c;
}

} // namespace

// First the operand checks, where both strings must be non-empty, then a call without a collected
// outline, which only prints a message, and last the two outline formats. The interpreter is
// shared, and the second outline can be put in because the first call has emptied Postscript_Sign.
TEST(PSDevice, LibraryFinishesTheCollectedOutline)
{
    Interp in;
    runCases(in, {
                     {"(lib) () library", "(lib) () !rangecheck:library"},
                     {"() (a) library", "() (a) !rangecheck:library"},
                     {"(lib) 1 library", "(lib) 1 !typecheck:library"},
                     {"(a) library", "(a) !stackunderflow:library"},
                 });
    in.Out.clear();
    EXPECT_EQ(in.fresh("(lib) (a) library"), "");
    EXPECT_EQ(in.Out, ">>> Postscript Sign ist NIL\n");

    // An LC outline becomes ZQ and moves left by its side bearing; the
    // environment gives up it and the per-colour outlines.
    TGF_Signet *sign = collected("PS_To_BE", MakeLC(nullptr, 10, 0, {{30, 0, 0}, {30, 20, 0}, {10, 0, 0}}), 10);
    // The interpreter takes over the first reference and library releases it. Without this second
    // one the signet would be gone before the checks below could read it. A count of 1 afterwards
    // means that exactly one reference was given up.
    sign->Ref_Count += 1; // the test's own reference
    TGF_Signet *red = collected("red", MakeSquare(nullptr, 0, 0, 5), 0);
    red->Ref_Count += 1;
    in->Postscript_Sign = sign;
    // red gets an extra reference so that the release of the chain can be seen in its count. blue
    // has none, so it goes with the chain and must not be touched after the call.
    in->Postscript_Color_Signs = chainOf(red, chainOf(collected("blue", MakeSquare(nullptr, 1, 1, 2), 0)));
    in.Out.clear();
    EXPECT_EQ(in.fresh("(lib) (a) library"), "");
    EXPECT_EQ(in.Out, "");
    EXPECT_EQ(in->Postscript_Sign, nullptr);
    EXPECT_EQ(in->Postscript_Color_Signs, nullptr);
    EXPECT_EQ(sign->Ref_Count, 1);
    EXPECT_EQ(red->Ref_Count, 1);
    ASSERT_NE(sign->Contours, nullptr);
    EXPECT_EQ(sign->Contours->Contour_Type, ZQ_Format);
    // The bounds are taken again from the moved contours. The outline ran from x = 10 to 30, and
    // less the side bearing of 10 it runs from 0 to 20; the height of 20 is not affected.
    TGF_MinMax_Signet(sign);
    EXPECT_NEAR(sign->Bounds.X_Min, 0, 1e-4);
    EXPECT_NEAR(sign->Bounds.X_Max, 20, 1e-4);
    EXPECT_NEAR(sign->Bounds.Y_Max, 20, 1e-4);
    TGF_Dispose_Sign(sign);
    TGF_Dispose_Sign(red);
    // A ZQ outline keeps its tree and only moves.
    sign = collected("PS_To_ZQ", MakeSquare(nullptr, 5, 0, 10), 5);
    sign->Ref_Count += 1;
    // Kept to compare the pointer afterwards: an outline already in ZQ must be moved in place, not
    // rebuilt. Its left edge goes from 5 to 5 - 5 = 0.
    TGF_Contour *tree = sign->Contours;
    in->Postscript_Sign = sign;
    EXPECT_EQ(in.fresh("(lib) (a) library"), "");
    EXPECT_EQ(sign->Contours, tree);
    TGF_MinMax_Signet(sign);
    EXPECT_NEAR(sign->Bounds.X_Min, 0, 1e-6);
    TGF_Dispose_Sign(sign);
}

// Fixes the order of the dump: the path, the statistics of the colour outlines, those of
// Postscript_Sign, and finally TGF_S. The return value is null both with and without an
// interpreter, so the test reads Out.
TEST(PSDumps, PathdumpWritesThePathAndTheStatistics)
{
    Interp in;
    EXPECT_EQ(PS_Pathdump(nullptr), nullptr);
    in.fresh("1 2 moveto 3 4 lineto closepath");
    TGF_Signet *sign = collected("sign", MakeSquare(nullptr, 0, 0, 10), 0);
    TGF_Signet *red = collected("red", MakeSquare(nullptr, 0, 0, 5), 0);
    // Hung inside the first square, this one is an inner contour. It adds to the contours and
    // points but not to the outer contours, so the block must read 2, 1 and 10.
    red->Contours->Next_Contour[0] = MakeSquare(nullptr, 1, 1, 2, false);
    in->Postscript_Sign = sign;
    in->Postscript_Color_Signs = chainOf(red);
    in.Out.clear();
    EXPECT_EQ(PS_Pathdump(in), nullptr);
    auto block = [](TGF_Signet *S) {
        // The expected text takes its figures from TGF_Statistics itself, so comparing it with Out
        // tests layout and order; the figures are pinned separately by the find below. The second
        // count, i, is fetched but not printed. The umlaut and sharp s are single Latin-1 bytes,
        // and the literal is split after \xdf because the "e" that follows would be read as
        // another hex digit.
        int32_t c, i, o, p, k, u, t;
        TGF_Statistics(S, c, i, o, p, k, u, t);
        return "\nStatistik : \nAnzahl Konturen        : " + std::to_string(c) + "\nAnzahl \xe4u\xdf" "ere          : " +
               std::to_string(o) + "\nAnzahl Punkte          : " + std::to_string(p) +
               "\nAnzahl Eckpunkte       : " + std::to_string(k) + "\nAnzahl Kurvenpunkte    : " + std::to_string(u) +
               "\nAnzahl Tangentenpunkte : " + std::to_string(t) + "\n";
    };
    // The colour's two contours: one outer; its square has five points.
    EXPECT_NE(block(red).find("Konturen        : 2\nAnzahl \xe4u\xdf" "ere          : 1\nAnzahl Punkte          : 10\n"),
              std::string::npos)
        << block(red);
    EXPECT_EQ(in.Out, "moveto       1 2\nlineto       3 4\nclosepath\nmoveto       1 2\n" + block(red) + block(sign));
    // TGF_S comes last, dumped in full before its block.
    in->TGF_S = sign;
    // The signet has moved to TGF_S and must be reported from there alone. With the colour chain
    // disposed of and the path emptied too, the dump holds nothing else.
    in->Postscript_Sign = nullptr;
    TGF_Dispose_Sign_Chain(in->Postscript_Color_Signs, 0);
    in.fresh("newpath");
    in.Out.clear();
    PS_Pathdump(in);
    // TGF_Dump_Signet writes to the same Out, so the first dump is set aside and Out emptied
    // before the expected text is produced.
    std::string full = in.Out;
    in.Out.clear();
    TGF_Dump_Signet(sign, true);
    EXPECT_EQ(full, in.Out + block(sign));
    // The signet has a single reference here, so disposing of it ends its life. The interpreter's
    // pointer is cleared first so that it does not outlast the signet.
    in->TGF_S = nullptr;
    TGF_Dispose_Sign(sign);
}

// Programs whose results must match Ghostscript's. Those that differ on purpose belong in the next
// test.
TEST(PSGraphicsOracle, AgreeWithGhostscript)
{
    // Some operands are picked so that both sides can agree. "2 3 matrix scale" uses an identity
    // operand, for which multiplying it and filling it come to the same. The image of width 1 with
    // 8 bits needs one byte a row, just what (a) supplies, so calling once per row and calling
    // until the data suffices both make 2 calls.
    agree(
        {
        "currentgray", "0.5 setgray currentgray", "1 0 0 setrgbcolor currentrgbcolor", "0 0 0 1 setcmykcolor currentgray",
        "currentlinewidth", "2.5 setlinewidth currentlinewidth", "currentlinecap", "2 setlinecap currentlinecap",
        "-1 setlinecap", "3 setlinejoin", "1.5 setlinecap", "0.99 setmiterlimit", "[] 0 setdash currentdash", "[3 5] 2 setdash currentdash", "(x) setlinewidth",
        "[3.5 2.5] 0 setdash currentdash", "[0 20] 0 setdash currentdash", "[3 0] 1.5 setdash currentdash",
        "[0 0] 0 setdash", "[-1 2] 0 setdash", "[1 (a)] 0 setdash", "[0] 0 setdash",
        "setgray", "1 2 setrgbcolor", "1 (a) 2 setrgbcolor", "[1 2] settransfer", "0.5 setgray gsave 0.25 setgray grestore currentgray",
        "grestore currentgray", "matrix", "10 20 translate 0 0 transform", "2 3 scale 1 1 transform",
        "2 3 scale 1 1 idtransform", "10 20 translate 10 20 itransform", "10 20 translate 1 1 dtransform",
        "[1 2 3] setmatrix", "2 3 matrix scale", "2 3 matrix translate",
        "30 rotate 2 2 scale 1 1 transform", "30 rotate 1 1 itransform", "-2 3 scale 1 1 idtransform",
        "[2 0 0 2 0 0] matrix invertmatrix", "[1 0 0 1 10 0] [2 0 0 2 0 0] matrix concatmatrix",
        "matrix matrix concatmatrix", "defaultmatrix", "currentmatrix",
        "5 5 [1 2] transform", "rotate", "5 concat", "1 2 [2 0 0 2 10 10] transform",
        "12 14 [2 0 0 2 10 10] itransform", "[5 5 5 5 5 5] identmatrix",
        "8 2 8 [1 0 0 1 0 0] [(ab)] image", "/n 0 def 1 2 8 [1 0 0 1 0 0] {/n n 1 add def (a)} image n",
        "/n 0 def 1 3 true [1 0 0 1 0 0] {/n n 1 add def (a)} imagemask n", "(x) setcachelimit", "5 setcachelimit",
        "newpath 0 0 moveto 10 0 lineto fill {currentpoint} stopped",
        },
        Identity);
}

// Each entry pairs a program with this interpreter's own answer; errors are written without the
// operator's name here. For 0.2 0.4 0.6 the gray is 0.4, so black is 0.6 beside 0.8 0.6 0.4. The 8
// by 2 image needs 16 bytes, which is 8 calls at two bytes each in PostScript, against 2 here. An
// entry that starts to agree with Ghostscript should move to the table above.
TEST(PSGraphicsOracle, DeliberateDeviationsFromGhostscript)
{
    // Gray is the mean of red, green and blue; black is 1 - gray; colours are
    // not clamped; a singular matrix inverts to its adjugate; cachestatus has
    // its fixed numbers; scale, translate and rotate with a matrix operand
    // multiply it (PostScript fills it); a non-number on top of translate's
    // number is a typecheck; the integers of a failed matrix have become
    // reals; setflat refuses 0; image calls its procedure once a
    // row.
    deviate(
        {
        {"1 0 0 setrgbcolor currentgray", "0.333333"},
        {"0.2 0.4 0.6 setrgbcolor currentcmykcolor", "0.8 0.6 0.4 0.6"},
        {"2 0 0 setrgbcolor currentrgbcolor", "2.0 0.0 0.0"},
        {"[0 0 0 0 0 0] matrix invertmatrix", "[0.0 0.0 0.0 0.0 0.0 0.0]"},
        {"[1 2 2 4 1 1] matrix invertmatrix", "[4.0 -2.0 -2.0 1.0 -2.0 1.0]"},
        {"cachestatus", "89572 243216 35 242 857 3038 12500"},
        {"2 3 [1 0 0 1 5 5] scale", "[2.0 0.0 0.0 3.0 5.0 5.0]"},
        {"2 3 [2 0 0 2 5 5] translate", "[2.0 0.0 0.0 2.0 9.0 11.0]"},
        {"1 (a) translate", "1 (a) !typecheck"},
        {"[1 0 0 1 0 (x)] setmatrix", "[1.0 0.0 0.0 1.0 0.0 (x)] !typecheck"},
        {"0 setflat", "0 !rangecheck"},
        {"/n 0 def 8 2 8 [8 0 0 -2 0 2] {/n n 1 add def (ab)} image n", "2"},
        },
        false, [](const char *P) { return Identity + P; });
}

} // namespace test_psgraphics
} // namespace
