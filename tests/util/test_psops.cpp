// PostScript operators of the dictionary, arithmetic, relational, type,
// array, string, VM, output and file families: tables of cases (results,
// errors at the operand limits, import mode's refusals) and the same
// programs run by Ghostscript, whose results ours must match but for the
// deliberate deviations listed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>

#include "mth_misc.h"
#include "ps_arith.h"
#include "ps_dictop.h"
#include "ps_interp.h"
#include "testfonts.h"
#include "peers.h"

#include <unistd.h>

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_psops {

using namespace pstest;



TEST(PSDictOps, Cases)
{
    Interp in;
    // Each row gives a program and the operand stack expected after it, written bottom-up, with an
    // error added as !name:operator. The operands of a failed operator are back on the stack.
    // Definitions carry over from row to row: the row with b where relies on the earlier
    // definition of b, so the order of rows matters.
    runCases(in, {
                     {"10 dict maxlength 0 dict maxlength 2.9 dict maxlength", "11 3 3"},
                     {"-1 dict", "-1 !rangecheck:dict"},
                     {"70000 dict", "70000 !limitcheck:dict"},
                     {"2147483647 dict", "2147483647 !limitcheck:dict"},
                     {"/a 1 def a /a 2 def a currentdict length", "1 2 2"},
                     {"/nosuch load", "/nosuch !undefined:load"},
                     {"/b 1 def 5 dict begin /b 5 store b end b", "5 5"},
                     {"end", " !dictstackunderflow:end"},
                     {"userdict begin end countdictstack", "2"},
                     {"/nowhere where", "false"},
                     {"/b where exch pop", "true"},
                     
                     {"[null null null] dictstack", "[-dict- -dict-]"},
                     {"[null] dictstack", "[null] !rangecheck:dictstack"},
                     {"userdict /b known userdict /zz known", "true false"},
                     {"{moveto foo {lineto}} bind", "{--moveto-- foo {--lineto--}}"},
                     {"[/moveto] bind", "[/moveto]"},
                     {"systemdict /pop get", "--pop--"},
                     {"1 def", "1 !stackunderflow:def"},
                     {"1 2 def 1 load", "2"},
                     {"(k) 1 def /k load", "1"},
                     {"3 dict begin /x 1 def /y 2 def /z 3 def /w 4 def end", "/w 4 !dictfull:def"},
                 });
    // The array offered has five slots but two dictionaries are on the stack, so the result is the
    // part that was filled and not the whole array.
    EXPECT_EQ(in.fresh("5 array dictstack"), "[-dict- -dict-]");
    // A procedure that contains itself is bound once.
    PS_Item *p = makeArray(in, {PS_Create_Name_Item(in, Varying("add")), PS_Create_Null_Item(in)}, true);
    // The copy shares the elements of p, so putting it into slot 1 makes the procedure contain
    // itself. The null item held that place until now and is released before its slot is
    // overwritten. A bind that followed elements without noticing the repetition would not end.
    PS_Item *self = PS_Copy(in, p);
    PS_Deaccess_Item(in, *PS_Array_Slot(p, 1));
    *PS_Array_Slot(p, 1) = self;
    PS_Access_Item(self);
    PS_Push_Oper(in, p);
    EXPECT_EQ(errorName(in, PS_Function_bind(in)), "");
    EXPECT_EQ((*PS_Array_Slot(p, 0))->Item_Type, PS_TYPE_OpCode);
    // The cycle has to be broken by hand. While the shared elements contain an item that refers to
    // them, their count cannot reach 0 and clearing the operand stack would not free them.
    PS_Deaccess_Item(in, *PS_Array_Slot(p, 1));
    *PS_Array_Slot(p, 1) = nullptr;
    PS_Clear_Oper(in);
}

TEST(PSArith, Cases)
{
    Interp in;
    // Integer results that leave 32 bits become reals: 2147483647 plus 1 prints as 2.14748e+09,
    // while -65536 times 32768 is exactly -2147483648 and stays an integer. idiv cuts towards zero
    // and mod takes the sign of the first operand, so -7 and 2 give -3 and -1. Halves round
    // upwards, 2.5 to 3.0 and -2.5 to -2.0; 0.49999997 must give 0.0, although adding 0.5 to it in
    // float would already reach 1.
    runCases(in, {
                     {"2147483647 1 add", "2.14748e+09"},
                     {"2147483647 1.0 add", "2.14748e+09"},
                     {"-2147483648 1 sub 65536 65536 mul -65536 32768 mul", "-2.14748e+09 4.29497e+09 -2147483648"},
                     {"3 2 div 4 2 div", "1.5 2.0"},
                     {"1 0 div", "1 0 !undefinedresult:div"},
                     {"1 0.0 div 1 -0.0 div", "1 0.0 1 -0.0 !undefinedresult:div !undefinedresult:div"},
                     {"-7 2 idiv -7 2 mod 7 -2 mod", "-3 -1 1"},
                     {"-2147483648 -1 idiv", "-2147483648 -1 !undefinedresult:idiv"},
                     {"-2147483648 -1 mod 2147483647 -1 idiv", "0 -2147483647"},
                     {"1 0 idiv", "1 0 !undefinedresult:idiv"},
                     {"-2.5 truncate -2.5 floor 7 floor -2.5 ceiling", "-2.0 -3.0 7 -2.0"},
                     {"2.5 round -2.5 round 0.49999997 round 3 round", "3.0 -2.0 0.0 3"},
                     {"1e30 floor 1e30 ceiling", "1e+30 1e+30"},
                     {"-2147483648 neg -2147483648 abs -3 abs 2.5 neg", "2.14748e+09 2.14748e+09 3 -2.5"},
                     {"2147483647 neg -2147483647 abs", "-2147483647 2147483647"},
                     {"-8 3 exp -8 0.5 exp", "-512.0 -8 0.5 !undefinedresult:exp"},
                     {"0 -1 exp", "0 -1 !undefinedresult:exp"},
                     {"-1 0 atan 0 -1 atan 1 0 atan 1 1 atan", "270.0 180.0 90.0 45.0"},
                     {"0 0 atan", "0 0 !undefinedresult:atan"},
                     {"0 ln -1 sqrt 100 log 4 sqrt", "0 -1 2.0 2.0 !undefinedresult:ln !undefinedresult:sqrt"},
                     {"90 sin 0 cos", "1.0 1.0"},
                     {"(a) 1 add", "(a) 1 !typecheck:add"},
                     {"1 add", "1 !stackunderflow:add"},
                 });
    // rand from a reset seed: 0, then 2147483647 times each generator value.
    PS_Random_Seed() = 0;
    std::string r = in.fresh("rand rand rand");
    // The expected numbers come from a second run of the same generator with a seed variable of
    // its own, so the interpreter's seed is not disturbed. The cast cuts the fraction off.
    uint32_t seed = 0;
    std::string expected;
    for (int i = 0; i < 3; i++)
        expected += (i ? " " : "") + std::to_string(static_cast<int32_t>(MTH_Random(seed) * 2147483647.0));
    EXPECT_EQ(r, expected);
    EXPECT_EQ(r.substr(0, 2), "0 ");
    EXPECT_EQ(in.fresh("12345 srand rrand"), "12345");
    // Setting the seed directly and setting it with srand must lead to the same first number. The
    // first result is kept in a before the second program draws again.
    PS_Random_Seed() = 12345;
    std::string a = in.fresh("rand");
    EXPECT_EQ(in.fresh("12345 srand rand"), a);
    PS_Clear_Oper(in);
}

TEST(PSRelational, Cases)
{
    Interp in;
    // 16777217 has no exact float, and converted to one it would equal 16777216.0, so integers
    // must be compared with reals without that loss. Trailing blanks do not count in string
    // equality but leading ones do. Two arrays written alike are unequal, except empty ones.
    // Shifting 1 by 31 leaves the 32-bit range and is refused, whereas -1 shifted by 31 is
    // -2147483648 and fits.
    runCases(in, {
                     {"1 1.0 eq 16777217 16777216.0 eq", "true false"},
                     {"16777217 16777216 gt 16777217 16777216.0 ge", "false true"},
                     {"(abc) (abc   ) eq (abc) /abc eq ( abc) (abc) eq", "true true false"},
                     {"(ab) (abc) lt (b) (abc) gt (abc ) (abc) le (abc ) (abc) ge", "true true true true"},
                     {"[1 2] [1 2] eq [] [] eq", "false true"},
                     {"(a) 1 lt", "(a) 1 !typecheck:lt"},
                     {"1 (a) eq 1 (a) ne", "false true"},
                     {"true 1 and", "true 1 !typecheck:and"},
                     {"12 10 and true false xor 0 not true not", "8 true -1 false"},
                     {"1 30 bitshift -8 -1 bitshift 3 64 bitshift 0 40 bitshift", "1073741824 -4 0 0"},
                     {"1 31 bitshift", "1 31 !rangecheck:bitshift"},
                     {"-1 31 bitshift 5 -33 bitshift -5 -33 bitshift", "-2147483648 0 -1"},
                     {"-1 -2147483648 bitshift 1 -33 bitshift", "-1 0"},
                     {"mark mark eq null null eq", "true true"},
                     {"userdict userdict eq userdict systemdict eq", "true false"},
                     {"/pop load /pop load eq /pop load /exch load eq", "true false"},
                     {"1 eq", "1 !stackunderflow:eq"},
                 });
}

TEST(PSOpsOracle, AgreeWithGhostscript)
{
    // Programs whose result is meant to differ do not belong in this list but in the table of the
    // next test, such as 10 dict maxlength with its rounded capacity.
    agree({
        "/a 1 def a", "/nosuch load", "end", "/nowhere where", "userdict /zz known",
        "1 2 def", "3 2 div", "4 2 div", "1 0 div", "-7 2 idiv", "-7 2 mod", "7 -2 mod", "1 0 idiv",
        "-2.5 truncate", "-2.5 floor", "7 floor", "-2.5 ceiling", "2.5 round", "-2.5 round", "-8 3 exp",
        "-8 0.5 exp", "-1 0 atan", "0 -1 atan", "1 1 atan", "0 0 atan", "100 log",
        "(a) 1 add", "1 add", "1 1.0 eq", "(ab) (abc) lt", "[1 2] [1 2] eq",
        "(a) 1 lt", "1 (a) eq", "true 1 and", "12 10 and", "true false xor", "0 not",
        "-8 -1 bitshift", "mark mark eq", "null null eq", "/pop load /pop load eq", "-3 abs", "2.5 neg",
    });
}

TEST(PSOpsOracle, DeliberateDeviationsFromGhostscript)
{
    // Capacities rounded to primes; our own error names for logarithms
    // and roots; integers compared with reals exactly; 32-bit integers
    // (Ghostscript 10's have 64): sums, differences and products beyond
    // them reals, shifts beyond them refused.
    deviate({
        {"10 dict maxlength", "11"},          {"0 ln", "0 !undefinedresult"},
        {"-1 sqrt", "-1 !undefinedresult"},   {"16777217 16777216.0 eq", "false"},
        {"1 31 bitshift", "1 31 !rangecheck"},     {"2147483647 1 add", "2.14748e+09"},
        {"1 32 bitshift", "1 32 !rangecheck"},               {"(abc) cvi", "(abc) !syntaxerror"},
    });
}

// The integer operators where results leave 32 bits, against Ghostscript
// (whose integers have 64 bits): where its result fits in 32 bits ours is
// the same, as are its errors; beyond them add, sub, mul, neg and abs give
// a real of that value, the other operators a range or undefined-result
// error with their operands back, never a wrapped integer.
TEST(PSOpsOracle, IntegersBeyond32BitsAgainstGhostscript)
{
    std::string probe;
    // A trivial program tells whether Ghostscript can be run at all, so a machine without it skips
    // the test instead of failing each program.
    if (!velmotest::gsResult("1", &probe))
        GTEST_SKIP() << "Ghostscript missing";
    // Many programs come in pairs around the limit: 46340 squared is 2147395600 and fits, 46341
    // squared is 2147488281 and does not. 2147483520.0 is the largest float below 2147483648, so
    // its conversion must still succeed.
    const std::vector<std::string> programs = {
        "2147483647 1 add", "-2147483648 -1 add", "2147483646 1 add", "-2147483648 1 sub",
        "0 -2147483648 sub", "-1 -2147483648 sub", "65536 65536 mul", "46341 46341 mul",
        "46340 46340 mul", "-2147483648 -1 mul", "2147483647 -1 mul", "-65536 32768 mul",
        "-2147483648 neg", "-2147483647 neg", "-2147483648 abs", "-2147483647 abs",
        "1 30 bitshift", "1 31 bitshift", "1 32 bitshift", "-1 31 bitshift", "3 64 bitshift",
        "-1 -40 bitshift", "5 -33 bitshift", "-5 -33 bitshift", "-2147483648 -1 idiv",
        "2147483647 -1 idiv", "-7 3 idiv", "1 0 idiv", "-2147483648 -1 mod", "7 -3 mod", "1 0 mod",
        "3e9 cvi", "2147483520.0 cvi", "-2147483648.0 cvi", "1e30 cvi", "(3e9) cvi", "(-123.7) cvi",
    };
    std::vector<std::string> gs;
    ASSERT_TRUE(velmotest::gsResults(programs, &gs));
    std::printf("%-24s %-24s %s\n", "program", "Ghostscript", "ours");
    for (size_t i = 0; i < programs.size(); ++i) {
        const std::string &p = programs[i], ours = velmotest::psResult(p);
        std::printf("%-24s %-24s %s\n", p.c_str(), gs[i].c_str(), ours.c_str());
        SCOPED_TRACE(p);
        // Results made up of digits and minus signs count as integers. Reals, errors and results
        // with several operands contain other characters, such as the blank, and are compared as
        // text. This also keeps them away from stoll, which would throw or read just the first
        // number.
        const bool integer = !gs[i].empty() && gs[i].find_first_not_of("-0123456789") == std::string::npos;
        const long long v = integer ? std::stoll(gs[i]) : 0;
        if (!integer || (v >= INT32_MIN && v <= INT32_MAX)) {
            EXPECT_EQ(ours, gs[i]);
            continue;
        }
        // The operator is the last word of the program, so 65536 65536 mul gives mul.
        const std::string op = p.substr(p.rfind(' ') + 1);
        if (op == "add" || op == "sub" || op == "mul" || op == "neg" || op == "abs") {
            // A decimal point or an exponent shows that the result is a real. A wrapped integer
            // would have neither and stop the test here, before its value is looked at.
            ASSERT_NE(ours.find_first_of(".e"), std::string::npos) << ours;
            // The printed real has six significant digits, so an exact comparison would fail:
            // 4294967296 prints as 4.29497e+09, which is 2704 too high. The tolerance allows about
            // 42950 for that value.
            EXPECT_NEAR(std::stod(ours), double(v), 1e-5 * std::fabs(double(v)));
        } else {
            // Running the program without its operator gives the operands as our own output writes
            // them. Comparing with the program text would fail where the two differ, as with 1e30,
            // which is written 1e+30.
            const std::string operands = velmotest::psResult(p.substr(0, p.rfind(' ')));
            EXPECT_TRUE(ours == operands + " !rangecheck" || ours == operands + " !undefinedresult") << ours;
        }
    }
}

TEST(PSTypeOps, Cases)
{
    Interp in;
    // cvs and cvrs write into the string they are given and return the part used, so 42 leaves
    // (42xxx) in the original and (42) as the result; a string too short gives rangecheck. cvi
    // takes the number at the front of a string, 12 from (12abc), and reports syntaxerror when
    // there is none. cvrs writes -1 in base 16 as FFFFFFFF, the unsigned 32-bit pattern, and cuts
    // 35.9 to 35, which is Z in base 36.
    runCases(in, {
                     {"5 type {} type mark type /a type", "integertype arraytype marktype nametype"},
                     {"(s) readonly dup wcheck exch dup rcheck exch noaccess rcheck", "false true true"},
                     {"/abc cvx xcheck (x) cvx xcheck 5 xcheck", "true true false"},
                     {"(12.9) cvi (-12.9) cvi 3.99 cvi (12abc) cvi (1e3) cvi", "12 -12 3 12 1000"},
                     {"() cvi", "() !syntaxerror:cvi"},
                     {"(abc) cvi", "(abc) !syntaxerror:cvi"},
                     {"1e30 cvi", "1e+30 !rangecheck:cvi"},
                     {"7 cvr (1e3) cvr 2.5 cvr", "7.0 1000.0 2.5"},
                     {"(abc) cvn (abc) cvx cvn", "/abc abc"},
                     {"(s) readonly cvn", "(s) !invalidaccess:cvn"},
                     {"42 (xxxxx) dup 3 1 roll cvs exch", "(42) (42xxx)"},
                     {"42 (x) cvs", "42 (x) !rangecheck:cvs"},
                     {"3.5 (xxxxxxxx) cvs true (xxxxx) cvs 2.0 (xxxx) cvs", "(3.5) (true) (2.0)"},
                     {"3.14159274 (xxxxxxxx) cvs -0.000001 (xxxxxx) cvs", "(3.14159) (-0.0)"},
                     {"[1] (xxxxxxxxxxxxxxxx) cvs", "(--nonstringval--)"},
                     {"() (xx) cvs", "() (xx) !rangecheck:cvs"},
                     {"255 16 (xxxxx) cvrs 255 2 (xxxxxxxx) cvrs -1 16 (xxxxxxxx) cvrs", "(FF) (11111111) (FFFFFFFF)"},
                     {"255 1 (xx) cvrs", "255 1 (xx) !rangecheck:cvrs"},
                     {"12345 10 (xx) dup 4 1 roll cvrs exch", "(12345) (12)"},
                     {"35.9 36 (xx) cvrs", "(Z)"},
                     {"1 1 cvlit", "1 1"},
                 });
}

TEST(PSArrayOps, Cases)
{
    Interp in;
    // An interval shares its elements with the array it comes from. In the row with 0 9 put, index
    // 0 of the interval that starts at 1 is index 1 of the array, so the array becomes [1 9 3 4
    // 5]. Indices in programs count from 0, unlike the start positions of the C++ creators. An
    // astore with too few operands puts back what it took.
    runCases(in, {
                     {"3 array", "[null null null]"},
                     {"3 array dup 0 get exch 1 get eq", "true"},
                     {"-1 array", "-1 !rangecheck:array"},
                     {"70000 array", "70000 !limitcheck:array"},
                     {"{ 1 { 2 } }", "{1 {2}}"},
                     {"(abc) 1 get (abc) 3 get", "98 (abc) 3 !rangecheck:get"},
                     {"(abc) 0 256 put", "(abc) 0 256 !rangecheck:put"},
                     {"[1 2] dup 0 (x) put", "[(x) 2]"},
                     {"[1 2 3 4 5] 1 3 getinterval dup 1 1 getinterval", "[2 3 4] [3]"},
                     {"[1 2 3 4 5] dup 1 3 getinterval 0 9 put", "[1 9 3 4 5]"},
                     {"(abcdef) dup 2 (XY) putinterval", "(abXYef)"},
                     {"(abc) 3 () putinterval", "(abc) 3 () !rangecheck:putinterval"},
                     {"[1 2] 0 (ab) putinterval", "[1 2] 0 (ab) !typecheck:putinterval"},
                     {"[1 2] readonly aload", "1 2 [1 2]"},
                     {"[1 2] readonly 0 5 put", ""},
                     {"1 [0] readonly astore", "1 [0] !invalidaccess:astore"},
                     {"1 2 [0 0 0] astore", "1 2 [0 0 0] !stackunderflow:astore"},
                     {"1 2 3 [0 0 0] astore", "[1 2 3]"},
                     {"[1 2 3] { exit } forall", "1"},
                     {"[1 2 3] [ ] forall", "[1 2 3] [] !typecheck:forall"},
                     {"(ab) {} forall", "97 98"},
                     {"0 [1 2 3] {add} forall", "6"},
                     {"(abc) length [1 2] length 5 dict length", "3 2 0"},
                     {"userdict /q 7 put q", "7"},
                     {"userdict /nosuch get", "-dict- /nosuch !undefined:get"},
                     {"[1] 1.5 get", "[1] 1.5 !typecheck:get"},
                 });
    // The exit inside forall ends that loop and nothing more. Left set, the flag would reach the
    // programs that follow.
    EXPECT_FALSE(in->PS_Exit);
    // A dictionary of three entries: three pairs in slot order.
    EXPECT_EQ(in.fresh("3 dict dup /a 1 put dup /b 2 put dup /c 3 put {exch pop} forall add add"), "6");
    // forall over a 65,535-element array.
    EXPECT_EQ(in.fresh("0 65535 array {pop 1 add} forall"), "65535");
    PS_Clear_Oper(in);
}

TEST(PSOpsOracle, TypesAndArraysAgreeWithGhostscript)
{
    // The search and token programs leave several operands behind. Their order on the stack has to
    // agree with Ghostscript as well as their values.
    agree({
        "5 type", "{} type", "mark type", "/abc cvx xcheck", "(12.9) cvi", "(-12.9) cvi", "3.99 cvi",
        "() cvi", "7 cvr", "(1e3) cvr", "(abc) cvn", "(abc) cvx cvn", "42 (xxxxx) cvs",
        "42 (x) cvs", "3.5 (xxxxxxxx) cvs", "true (xxxxx) cvs", "255 16 (xxxxx) cvrs", "255 1 (xx) cvrs",
        "3 array", "-1 array", "(abc) 1 get", "(abc) 3 get", "(abc) 0 256 put", "[1 2] dup 0 (x) put",
        "[1 2 3 4 5] 1 3 getinterval", "(abcdef) dup 2 (XY) putinterval", "[1 2] 0 (ab) putinterval",
        "[1 2] aload", "1 2 [0 0 0] astore", "1 2 3 [0 0 0] astore", "[1 2 3] { exit } forall",
        "[1 2 3] [ ] forall", "(ab) {} forall", "0 [1 2 3] {add} forall", "(abc) length",
        "(abcabc) (ca) search", "(abc) (x) search", "(abc) (abc) search", "(abcdef) (abc) anchorsearch",
        "(xabc) (abc) anchorsearch", "0 string", "-1 string", "( 12 /x (s) ) token", "(/x{1}) token pop exch token",
        "(  ) token",
    });
}

TEST(PSStringOps, Cases)
{
    Interp in;
    // The string operator stops at 65534, one less than PS_Create_String_Item accepts. search
    // leaves the rest, the match and the part before it, so (abcabc) and (ca) give (bc) (ca) (ab)
    // true. The pieces are copies: in the row ending in 0 88 put, the roll and the pops leave (a)
    // on top, and changing it does not touch the original (abc). An empty pattern is not found.
    runCases(in, {
                     {"0 string 65534 string length", "() 65534"},
                     {"65535 string", "65535 !limitcheck:string"},
                     {"-1 string", "-1 !rangecheck:string"},
                     {"(abcabc) (ca) search", "(bc) (ca) (ab) true"},
                     {"(abc) (x) search (abc) () search", "(abc) false (abc) false"},
                     {"(abc) (abc) search", "() (abc) () true"},
                     {"(abcdef) (abc) anchorsearch (xabc) (abc) anchorsearch", "(def) (abc) true (xabc) false"},
                     {"(abc) readonly (b) search", "(c) (b) (a) true"},
                     {"(abc) executeonly (b) search", "(abc) (b) !invalidaccess:search"},
                     {"(abc) dup (b) search pop 3 1 roll pop pop 0 88 put", "(abc)"},
                     {"( 12 /x (s) ) token", "(/x (s) ) 12 true"},
                     {"(/x{1}) token pop exch token", "/x () {1} true"},
                     {"(  ) token ()token", "false false"},
                     {"5 token", "5 !typecheck:token"},
                 });
}

TEST(PSVmOps, SaveAndRestoreTheGraphicsStateOnly)
{
    Interp in;
    PS_Graphic_State *g = PS_Get_Current_GState(in);
    g->Line_Width = 3;
    g->RGBG_Color_Red = 0.5f;
    EXPECT_EQ(in.fresh("save /s exch def /kept 1 def"), "");
    // The state is fetched anew after each program that saves or restores, since the record behind
    // the current state may have been replaced. A pointer kept from before must not be used.
    g = PS_Get_Current_GState(in);
    g->Line_Width = 9;
    PS_Create_Move_Segment(in, PS_Create_Path(in, g->Path)->Contour, 1, 1);
    // The same save object is restored twice in a row, so the first restore must not use it up.
    // The definition of kept was made after the save and still gives 1, because restore does not
    // take dictionary entries back.
    EXPECT_EQ(in.fresh("s dup restore restore kept"), "1");
    g = PS_Get_Current_GState(in);
    EXPECT_EQ(g->Line_Width, 3.0f);
    EXPECT_EQ(g->RGBG_Color_Red, 0.5f);
    // Neither the path made after the save nor a clipping path is there after the restore. A
    // program that restores has to set up its path again.
    EXPECT_EQ(g->Path, nullptr);
    EXPECT_EQ(g->Clipping_Path, nullptr);
    runCases(in, {
                     {"5 restore", "5 !typecheck:restore"},
                     {"restore", " !stackunderflow:restore"},
                     {"vmstatus", "0 0 0"},
                     {"save type", "savetype"},
                     {"save dup eq save save eq", "true false"},
                 });
}

namespace {
// A folder of this test program's own (mkdtemp), ending in "/".
const std::string &ownDir()
{
    // The static variable makes the folder on the first call and gives the same one afterwards, so
    // the tests of one run share it. Their file names therefore have to differ.
    static const std::string dir = velmotest::tempDir() + "/";
    return dir;
}
// Writes the bytes in binary mode, so a carriage return and line feed reach the file exactly as
// given, and returns the full path. A name may contain a subfolder, which has to exist before the
// call.
std::string tempFile(const std::string &Name, const std::string &Bytes)
{
    std::string path = ownDir() + Name;
    FILE *fp = fopen(path.c_str(), "wb");
    fwrite(Bytes.data(), 1, Bytes.size(), fp);
    fclose(fp);
    return path;
}
// Existence is tested by opening for reading, so a file that cannot be read counts as absent.
bool exists(const std::string &Path)
{
    FILE *fp = fopen(Path.c_str(), "rb");
    if (fp)
        fclose(fp);
    return fp != nullptr;
}
} // namespace

TEST(PSOutputOps, Lines)
{
    Interp in(false);
    const struct {
        const char *program, *out;
    } cases[] = {
        {"42 = 3.5 = 1e20 = /abc = true = false = [1] =",
         "(42)\n(3.5)\n(1e+20)\n(abc)\n( TRUE)\n(FALSE)\n(-nonstringval-)\n"},
        {"42 == 3.5 == (a\\)b) == /lit == /exec cvx == [1 2] == {1 add} == /add load == mark == null == true ==",
         "42\n3.5\n(a\\)b)\n/lit\nexec\n[1 2]\n{1 add}\n--add--\n-mark-\nnull\ntrue\n"},
        {"userdict == save == 1.0 ==", "-dicttype-\n-savetype-\n1.0\n"},
        {"(abc) print flush", "abc\n"},
        {"1 (x) stack pstack clear", "(1)\n(x)\n1\n(x)\n"},
        {"true echo", ""},
    };
    for (const auto &c : cases) {
        // The output collects over programs, so it is emptied before each row. The operand stack
        // returned by fresh is ignored here, as the written text alone is compared.
        in.Out.clear();
        in.fresh(c.program);
        EXPECT_EQ(in.Out, c.out) << c.program;
    }
    PS_Clear_Oper(in);
}

TEST(PSFileOps, ReadingRunningAndImportMode)
{
    Interp in;
    PS_Environment *e = in;
    std::string dir = ownDir();
    // The line end of two bytes matters in the rows below. readline takes both away as one line
    // end and pads its string with blanks, so 5 characters give (abc  ); read as plain characters,
    // each of the two comes out as a carriage return.
    std::string data = tempFile("velmo_fileop_data.txt", "abc\r\nxyz");
    // The digits are 4, 1, 6 and 2; blanks and the x between them are skipped. The pairs 41 and 62
    // are the characters A and b, so the result is (Ab).
    std::string hexdata = tempFile("velmo_fileop_hex.txt", "4 1 6x2");
    std::string hexshort = tempFile("velmo_fileop_hex2.txt", "41");
    // Puts a path in parentheses, which makes it a PostScript string that can stand in a program.
    auto q = [](const std::string &s) { return "(" + s + ")"; };
    runCases(in, {
                     {("/f " + q(data) + " (r) file def f 5 string readline f 5 string readline").c_str(),
                      "(abc  ) true (xyz  ) false"},
                     {(q(data) + " (r) file 3 string readline").c_str(), "(abc) true"},
                     {(q(data) + " (r) file 2 string readline pop pop").c_str(),
                      " !rangecheck:readline"},
                     {(q(hexdata) + " (r) file 2 string readhexstring").c_str(), "(Ab) true"},
                     {(q(hexshort) + " (r) file 2 string readhexstring").c_str(), "(A ) false"},
                     {("/g " + q(data) + " (r) file def g read g read g 10 string readstring").c_str(),
                      "97 true 98 true (c\r\rxyz) false"},
                     {(q(data) + " (r) file dup flushfile read").c_str(), "false"},
                     {(q(data) + " (r) file bytesavailable").c_str(), "-1"},
                     {(q(data) + " (w) file (x) writestring").c_str(), "-file- (x) !ioerror:writestring"},
                     {(q(data) + " (r) file 65 write").c_str(), "-file- 65 !invalidaccess:write"},
                     {"(x) (a) file", "(x) (a) !invalidfileaccess:file"},
                     {"(/nonexistent-velmo/x) (r) file", "(/nonexistent-velmo/x) (r) !undefinedfilename:file"},
                     {"(/nonexistent-velmo/x) run", "(/nonexistent-velmo/x) !undefinedfilename:run"},
                     {"currentfile", " !stackunderflow:currentfile"},
                     {"5 closefile", "5 !typecheck:closefile"},
                     {(q(data) + " status").c_str(), "true"},
                 });
    // run of b inside /d/a.eps runs /d/b.eps and restores the input name.
    std::string sub = dir + "velmo_fileop_d/";
    ASSERT_EQ(system(("mkdir -p " + sub).c_str()), 0);
    tempFile("velmo_fileop_d/b.eps", "(in b) currentfile pop");
    std::string a = tempFile("velmo_fileop_d/a.eps", "(b) run (after b)");
    // The input name is emptied before the load, so the check afterwards tells whether both levels
    // of nesting put back the name they found.
    e->PS_Input_Filename = "";
    PS_Load_File(e, Varying(a.c_str()));
    // The string of b.eps comes first and that of a.eps second, which shows that the outer file
    // goes on after the inner one has ended. currentfile works inside b.eps because a file is
    // being run; in the table above it fails.
    EXPECT_EQ(stack(e), "(in b) (after b)");
    EXPECT_EQ(text(e->PS_Input_Filename), "");
    PS_Clear_Oper(e);
    // deletefile and renamefile outside import mode.
    std::string victim = tempFile("velmo_fileop_victim.txt", "v");
    EXPECT_EQ(in.fresh(q(victim) + " " + q(victim + ".2") + " renamefile"), "");
    EXPECT_TRUE(exists(victim + ".2"));
    EXPECT_EQ(in.fresh(q(victim + ".2") + " deletefile"), "");
    EXPECT_FALSE(exists(victim + ".2"));
    // Import mode: the same programs touch nothing and stop the run.
    std::string keep = tempFile("velmo_fileop_keep.txt", "k");
    PS_Set_Import_File(e, Varying(a.c_str()));
    for (const std::string &p : {q(keep) + " deletefile", q(keep) + " " + q(keep + ".x") + " renamefile",
                                 q(keep) + " (w) file", q(keep) + " (r) file", q(keep) + " run", q(keep) + " status",
                                 std::string("(x) run"), std::string("(x) (r) file")}) {
        // A refusal stops the run, so the interpreter is reset before each program. The stored
        // error is emptied too, otherwise the name left by one program would satisfy the check for
        // the next. PS_Reset does not end import mode, since the later programs still have to be
        // refused.
        PS_Reset(in.E);
        e->PS_Abort_Error = "";
        in.fresh(p);
        EXPECT_EQ(text(e->PS_Abort_Error), "invalidfileaccess") << p;
        EXPECT_TRUE(exists(keep)) << p;
        EXPECT_FALSE(exists(keep + ".x")) << p;
    }
    // Import mode is switched off by hand and the interpreter reset once more, so that the stopped
    // run leaves nothing behind.
    e->PS_Import_Mode = false;
    PS_Reset(in.E);
    PS_Clear_Oper(e);
}

TEST(PSFileOps, FileLooksForTheNameWithPSInTheWorkingDirectory)
{
    Interp in;
    PS_Environment *e = in;
    char old[4096];
    // The working directory belongs to the whole process. It is remembered here and set back at
    // the end, because later tests would otherwise run in this test's folder.
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    std::string work = ownDir() + "velmo_fileop_cwd/";
    std::string sub = ownDir() + "velmo_fileop_sub/";
    ASSERT_EQ(system(("mkdir -p " + work + " " + sub).c_str()), 0);
    // Each file says in its text where it lies, so the result shows which one was opened. The file
    // y does exist, yet (y) is not found, since a name without an extension is looked for as y.PS.
    // The text has parentheses of its own, so readstring shows them doubled, while token reads the
    // same text as one string.
    tempFile("velmo_fileop_cwd/x.PS", "(from x.PS)");
    tempFile("velmo_fileop_cwd/x.txt", "(from x.txt)");
    tempFile("velmo_fileop_cwd/y", "(from y)");
    tempFile("velmo_fileop_sub/x.PS", "(beside a)");
    tempFile("velmo_fileop_sub/z.PS", "(only beside a)");
    std::string a = tempFile("velmo_fileop_sub/a.eps",
                             "(x) (r) file 20 string readstring pop (z) (r) file (z) status");
    ASSERT_EQ(chdir(work.c_str()), 0);
    runCases(in, {
                     {"(x) (r) file 20 string readstring", "((from x.PS)) false"},
                     {"(x.txt) (r) file 20 string readstring", "((from x.txt)) false"},
                     {"(y) (r) file", "(y) (r) !undefinedfilename:file"},
                     {"(x) status (x.txt) status (y) status", "true true false"},
                     {"(x) (r) file pop (x) (r) file token", "(from x.PS) true"},
                 });
    // Inside a running file the lookup is still the working directory's.
    PS_Clear_Oper(e);
    PS_Load_File(e, Varying(a.c_str()));
    // a.eps lies beside an x.PS with other text and beside the only z.PS. Getting (from x.PS) and
    // an error for z shows that file does not search the folder of the running program, unlike run
    // in the test before. The failed file leaves (z) and (r) on the stack, and status adds false.
    EXPECT_EQ(stack(e), "((from x.PS)) (z) (r) false");
    EXPECT_EQ(Interp::errors(), std::vector<std::string>{"undefinedfilename:file"});
    PS_Clear_Oper(e);
    EXPECT_EQ(chdir(old), 0);
}

namespace {
// Files of the Ghostscript file tables: kept under the build folder so that
// Ghostscript's answers about them stay cached.
struct OracleFiles {
    std::string Data = velmotest::psOracleFile("data.txt", "abc\r\nxyz");
    std::string Plain = velmotest::psOracleFile("plain.txt", "abcxyz");
    std::string Hex = velmotest::psOracleFile("hex.txt", "4 1 6x2");
    std::string Hex2 = velmotest::psOracleFile("hex2.txt", "41");
    std::string Empty = velmotest::psOracleFile("empty.txt", "");
    std::string Prog = velmotest::psOracleFile("prog.ps", "1 2 add (in prog) /p 5 def p");
    std::string Dotted = velmotest::psOracleFile("dotted.PS", "(dotted)");
    // The tokens a file's scan reads in place (integers, names) beside the
    // others, and a read of the file between two of them.
    std::string Tokens = velmotest::psOracleFile(
        "tokens.ps", "1 -2 +3 2147483647 -2147483648 007 -0 5 6 add\t3 dup mul\r9\f10 (s)11 [12]13{14}pop\n"
                     "15 exch pop currentfile 3 string readstring 16 17\n/x 4 def x x add /-x1 .5 2.5e1 8#17 -.5");
    // Operator names redefined, shadowed and uncovered between their uses.
    std::string Redefine = velmotest::psOracleFile(
        "redefine.ps", "2 3 add /add /mul load def 4 5 add 5 dict begin /add /sub load def 9 1 add end 2 3 add\n"
                       "/d 3 dict def d /add /div load put 8 2 add d begin 8 2 add end systemdict begin 2 3 add end");
    // Path operators after integers (more of them than they take, too) and
    // after reals.
    std::string Paths = velmotest::psOracleFile(
        "paths.ps", "newpath 1 2 3 moveto 4 5 rlineto 1 2 3 4 5 6 rcurveto 7 8 lineto 9 1 2 3 4 5 6 curveto\n"
                    "currentpoint 10 20 rmoveto 0.5 1 lineto currentpoint pathbbox 2 -3 rlineto currentpoint");
    // This path lies in the same folder as the others but no file is written there. It is made by
    // cutting the plain file's path after its last slash and adding another name.
    std::string Missing = Plain.substr(0, Plain.rfind('/') + 1) + "missing.txt";
    // Gives the paths that go to Ghostscript along with the programs. A new file has to be added
    // here and in the table of tags below.
    std::vector<std::string> all() const
    {
        return {Data, Plain, Hex, Hex2, Empty, Prog, Dotted, Tokens, Redefine, Paths, Missing};
    }
    // The program with @data@, @plain@ ... replaced by the full names.
    std::string operator()(std::string P) const
    {
        // Both @ signs belong to the tag, so @hex@ does not match inside @hex2@ and the order of
        // the table does not matter.
        const std::pair<const char *, const std::string *> names[] = {
            {"@data@", &Data}, {"@plain@", &Plain}, {"@hex@", &Hex},         {"@hex2@", &Hex2}, {"@empty@", &Empty},
            {"@prog@", &Prog}, {"@missing@", &Missing}, {"@dotted@", &Dotted}, {"@tokens@", &Tokens},
            {"@redefine@", &Redefine}, {"@paths@", &Paths}};
        // Every occurrence of a tag is replaced, with the search starting again from the front
        // each time. It ends because a path does not contain its own tag.
        for (const auto &n : names)
            for (size_t at; (at = P.find(n.first)) != std::string::npos;)
                P.replace(at, strlen(n.first), "(" + *n.second + ")");
        return P;
    }
};
} // namespace

TEST(PSOpsOracle, FilesAgreeWithGhostscript)
{
    std::string probe;
    if (!velmotest::gsResult("1", &probe))
        VELMO_SKIP_WITHOUT_PEER("Ghostscript missing");
    OracleFiles f;
    std::vector<std::string> programs, gs;
    for (const char *p : {
             "@data@ (r) file 2 string readline",
             "@data@ (r) file 3 string readline",
             "@plain@ (r) file 10 string readstring",
             "@plain@ (r) file 3 string readstring",
             "@plain@ (r) file dup 3 string readstring pop pop 5 string readstring",
             "@hex@ (r) file 2 string readhexstring",
             "@empty@ (r) file read",
             "@plain@ (r) file dup read pop exch read",
             "@plain@ (r) file dup flushfile read",
             "@plain@ (r) file dup closefile read",
             "@plain@ (r) file token",
             "@plain@ (r) file 65 write",
             "@plain@ (r) file (x) writestring",
             "@plain@ (r) file (x) writehexstring",
             "@plain@ (x) file",
             "@plain@ () file",
             "@missing@ (r) file",
             "@missing@ run",
             "@missing@ status",
             "@prog@ run",
             "@prog@ (r) file cvx exec",
             "@tokens@ run",
             "@redefine@ run",
             "@paths@ run",
             "5 closefile",
             "closefile",
             "(a) read",
             "@plain@ 5 file",
             "@plain@ (r) file 5 readstring",
             "@plain@ (r) file (abc) readline",
             "true echo",
             "5 echo",
         })
        programs.push_back(f(p));
    // The programs go to Ghostscript in one batch and the results come back in the same order, so
    // gs[i] belongs to programs[i]. Ours are then run one at a time.
    ASSERT_TRUE(velmotest::gsResults(programs, &gs, f.all()));
    for (size_t i = 0; i < programs.size(); ++i)
        EXPECT_EQ(velmotest::psResult(programs[i]), gs[i]) << programs[i];
}

TEST(PSOpsOracle, FilesDeliberateDeviationsFromGhostscript)
{
    // In the row with the dotted file, dup length 3 sub 0 exch getinterval cuts the last three
    // characters off the path, so file receives a name without .PS and has to add it again. The
    // text read is (dotted) with its own parentheses, 8 characters of the 20 asked for, hence
    // false.
    OracleFiles f;
    // readline and readhexstring pad their string with blanks; control
    // characters read as carriage returns; bytesavailable is -1 and status of
    // a name pushes only true; no file has an output stream (w opens for
    // reading); a name without an extension is looked for with ".PS"; the
    // program here is a string, so there is no current file.
    deviate(
        {
        {"@data@ (r) file 5 string readline", "(abc  ) true"},
        {"@hex2@ (r) file 2 string readhexstring", "(A ) false"},
        {"@empty@ (r) file 2 string readhexstring", "(  ) false"},
        {"@data@ (r) file 10 string readstring", "(abc\r\rxyz) false"},
        {"@plain@ (r) file bytesavailable", "-1"},
        {"@plain@ status", "true"},
        {"@plain@ (w) file (x) writestring", "-file- (x) !ioerror"},
        {"@dotted@ dup length 3 sub 0 exch getinterval (r) file 20 string readstring", "((dotted)) false"},
        {"currentfile", " !stackunderflow"},
        },
        false, f, f.all());
}

TEST(PSOpsOracle, OutputAgreesWithGhostscript)
{
    std::string probe;
    if (!velmotest::gsOutput("1", &probe))
        VELMO_SKIP_WITHOUT_PEER("Ghostscript missing");
    // Several operands are printed by one program so that a single comparison covers them. The
    // rows with pstack drop each operand after printing it; otherwise the next pstack would print
    // it again.
    const std::vector<std::string> programs = {
             "42 == -7 == 2147483647 ==",
             "3.5 == 1.0 == 0.1 == -2.5 == 1e20 == 1.5e-7 == 1000000.0 == 100000.0 ==",
             "3.14159274 == 123456789.0 == 0.333333343 ==",
             "(a\\)b) == (a\\nb\\001\\377\\t) == () ==",
             "/lit == /exec cvx == [1 2] == {1 add} == [1 [2 (x)] {3 /y}] == [] == {} ==",
             "/add load == mark == null == true == false ==",
             "(abc) print (d\\ne) print",
             "5 pstack pop (s) pstack pop /n pstack pop",
             "true echo",
             "1 2 add ==",
             "{1 2 add} stopped ==",
         };
    // What is compared here is the text the programs write, not the operand stack they leave, so
    // gsOutputs and psOutput take the place of gsResults and psResult.
    std::vector<std::string> gs;
    ASSERT_TRUE(velmotest::gsOutputs(programs, &gs));
    for (size_t i = 0; i < programs.size(); ++i)
        EXPECT_EQ(velmotest::psOutput(programs[i]), gs[i]) << programs[i];
}

TEST(PSOpsOracle, OutputDeliberateDeviationsFromGhostscript)
{
    // "=" writes its parenthesised line; == names dictionaries and save
    // objects by type; flush writes a line end; stack and pstack go bottom-up.
    deviate(
        {
        {"42 = 3.5 = (s) = /abc =", "(42)\n(3.5)\n(s)\n(abc)\n"},
        {"true = false = [1] =", "( TRUE)\n(FALSE)\n(-nonstringval-)\n"},
        {"userdict == save ==", "-dicttype-\n-savetype-\n"},
        {"(abc) print flush", "abc\n"},
        {"1 (x) pstack", "1\n(x)\n"},
        {"1 (x) stack", "(1)\n(x)\n"},
        },
        true);
}

TEST(PSOpsOracle, SaveRestoreAgreesWithGhostscript)
{
    // In save 1 exch restore the 1 is pushed after the save and moved below it, so restore finds
    // its save object on top and the 1 is still there afterwards.
    agree({"save type", "save dup eq", "save save eq", "5 restore", "restore", "save restore 1", "save 1 exch restore",
           "save /a 1 def restore"});
    // vmstatus reports nothing of a memory it does not keep.
    deviate({{"vmstatus", "0 0 0"}});
}

} // namespace test_psops
} // namespace
