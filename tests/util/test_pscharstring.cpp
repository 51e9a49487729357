// Type 1 charstrings: the interpreter's case table on small fonts written
// by the test (numbers, the BuildChar stack, hsbw and sbw, div, debug lines,
// callsubr and its depth, flex, hint replacement, othersubr procedures,
// seac), every glyph of five fonts-urw-base35 fonts against fontTools'
// t1Lib outline, and the font reading into a typeface.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include "ps_charstring.h"
#include "ps_dict.h"
#include "ps_fonttest.h"
#include "ps_t1font.h"
#include "ps_t1subr.h"
#include "ps_to_zq.h"
#include "testfonts.h"
#include "tgf_bnds.h"
#include "tgf_model.h"
#include "tgfbuild.h"
#include "peers.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_pscharstring {

using namespace pstest;

namespace {

// A charstring from its text: numbers, operator names, "#n" for a raw byte.
std::string charstring(const std::string &Text)
{
    // Operators with two numbers are escapes: byte 12 followed by the second code.
    static const std::map<std::string, std::vector<int>> ops = {
        {"hstem", {1}},         {"vstem", {3}},        {"vmoveto", {4}},   {"rlineto", {5}},
        {"hlineto", {6}},       {"vlineto", {7}},      {"rrcurveto", {8}}, {"closepath", {9}},
        {"callsubr", {10}},     {"return", {11}},      {"hsbw", {13}},     {"endchar", {14}},
        {"rmoveto", {21}},      {"hmoveto", {22}},     {"vhcurveto", {30}}, {"hvcurveto", {31}},
        {"dotsection", {12, 0}}, {"vstem3", {12, 1}},  {"hstem3", {12, 2}}, {"seac", {12, 6}},
        {"sbw", {12, 7}},       {"div", {12, 12}},     {"callothersubr", {12, 16}}, {"pop", {12, 17}},
        {"setcurrentpoint", {12, 33}}};
    std::string out;
    std::istringstream in(Text);
    for (std::string w; in >> w;) {
        // Names are looked up first, so whatever is neither a known operator nor a "#" byte is
        // taken as a number.
        auto op = ops.find(w);
        if (op != ops.end()) {
            for (int b : op->second)
                out += static_cast<char>(b);
        } else if (w[0] == '#') {
            // Raw bytes let a test write codes that have no name in the table, as "#12 #3" does.
            out += static_cast<char>(std::stoi(w.substr(1)));
        } else {
            // A misspelt operator name ends up here, and std::stol throws on it instead of writing
            // a wrong program.
            long n = std::stol(w);
            if (n >= -107 && n <= 107) {
                // One byte holds -107 to 107 as the codes 32 to 246; 0 becomes 139.
                out += static_cast<char>(n + 139);
            } else if (n >= 108 && n <= 1131) {
                // Two bytes hold 108 to 1131, the first being 247 to 250. For 500, 500 - 108 = 392
                // gives 248 and 136.
                out += static_cast<char>((n - 108) / 256 + 247);
                out += static_cast<char>((n - 108) % 256);
            } else if (n <= -108 && n >= -1131) {
                // The negative counterpart uses 251 to 254 as its first byte: -500 becomes 252 and
                // 136.
                out += static_cast<char>((-n - 108) / 256 + 251);
                out += static_cast<char>((-n - 108) % 256);
            } else {
                // Other numbers take the byte 255 and four bytes, highest first. 100000 is 00 01
                // 86 A0, and the unsigned cast gives negative numbers their two's complement
                // bytes, so -5000 is FF FF EC 78.
                out += static_cast<char>(255);
                for (int s = 24; s >= 0; s -= 8)
                    out += static_cast<char>((static_cast<uint32_t>(n) >> s) & 255);
            }
        }
    }
    return out;
}

// The charstring encryption with four leading bytes.
std::string encrypt(const std::string &Plain)
{
    // These bytes are filler that a reader with lenIV 4 drops after decryption. They still go
    // through the cipher, because the key for the first real byte depends on them.
    std::string p = std::string("\x01\x02\x03\x04", 4) + Plain, c;
    uint16_t r = 4330;
    for (unsigned char b : p) {
        unsigned char e = static_cast<unsigned char>(b ^ (r >> 8));
        // The next key is made from the encrypted byte, not the plain one, so a decoder can follow
        // it from what it reads. The first byte 01 with key 4330 becomes 01 xor 10 = 11 in
        // hexadecimal, and the key becomes 36254.
        r = static_cast<uint16_t>((e + r) * 52845u + 22719u);
        c += static_cast<char>(e);
    }
    return c;
}

// Writes the bytes as a PostScript hexadecimal string, so that binary charstrings can stand in the
// font's text. The single byte 139 becomes <8B>.
std::string hex(const std::string &Bytes)
{
    static const char *d = "0123456789ABCDEF";
    std::string s = "<";
    for (unsigned char b : Bytes) {
        s += d[b >> 4];
        s += d[b & 15];
    }
    return s + ">";
}

// A glyph's name and its program in the notation that charstring() reads.
struct Glyph {
    const char *name, *program;
};

// A font of unencrypted charstrings (or encrypted with lenIV 4 when
// Encrypted), with Subrs and OtherSubrs.
std::string testFont(const std::string &Name, std::initializer_list<Glyph> Glyphs,
                     std::initializer_list<const char *> Subrs, bool Encrypted = false)
{
    // Subrs and glyph programs go through the same steps, since lenIV applies to both.
    auto cs = [&](const char *P) { return hex(Encrypted ? encrypt(charstring(P)) : charstring(P)); };
    // Only an unencrypted font gets a lenIV line, with -1. The encrypted one leaves it out and
    // relies on the default of 4, which matches the four bytes that encrypt() puts in front.
    std::string s = "/" + Name +
                    " 12 dict dup begin /FontType 1 def /FontMatrix [0.001 0 0 0.001 0 0] def "
                    "/FontBBox [0 0 1000 1000] def /Encoding StandardEncoding def /Private 6 dict dup begin " +
                    (Encrypted ? "" : "/lenIV -1 def ") + "/Subrs [";
    // The position in the list is the number that callsubr takes.
    for (const char *p : Subrs)
        s += " " + cs(p);
    // Procedures 0 to 3 are empty; number 4 adds 3 to its argument, so that a test can see that
    // the PostScript procedure was run and its result fetched.
    s += " ] def /OtherSubrs [ {} {} {} {} {3 add} ] def end def /CharStrings 40 dict dup begin ";
    for (const Glyph &g : Glyphs)
        s += "/" + std::string(g.name) + " " + cs(g.program) + " def ";
    // definefont leaves the font on the operand stack, and the last pop removes it.
    return s + "end def end definefont pop ";
}

// Runs one glyph of the current font as the text operators do (no
// transformation); the recorded fill.
std::string runGlyph(FontInterp &In, const char *Name)
{
    // Clears the path first, so that nothing from an earlier glyph is joined to this one.
    In.fresh("newpath");
    // The recording is shared between runs; without this the result would still contain earlier
    // fills.
    fills().clear();
    PS_Graphic_State *g = PS_Get_Current_GState(In);
    PS_Item *chars = PS_Lookup_Dict_by_Name(g->Font, Varying("CharStrings"));
    PS_Item *cs = chars ? PS_Lookup_Dict_by_Name(chars, Varying(Name)) : nullptr;
    // This expectation does not stop the helper. It names the glyph that could not be found.
    EXPECT_NE(cs, nullptr) << Name;
    PS_Item *proc = nullptr;
    PS_Execute_Charstring(In, cs, proc);
    // Whatever the program did, even after a failed command, it must leave no numbers on the
    // BuildChar stack, or the next glyph would start with them.
    EXPECT_EQ(PS_Stack_Length(In->PS_Type1_BuildChar_Oper_Stack), 0) << Name;
    // Gives back the two items obtained by the lookups above.
    PS_Deaccess_Item(In, cs);
    PS_Deaccess_Item(In, chars);
    return fills();
}

// The numbering is part of the tests: hintrep passes 4 through othersubr 3, and the callsubr range
// test takes 5 as the first number past the end.
const std::initializer_list<const char *> Subrs = {
    "0 0 rmoveto 100 0 rlineto return", // 0
    "rlineto return",                    // 1
    "2 callsubr",                        // 2: calls itself
    "3 callsubr return",                 // 3: calls itself, more bytes after
    "5 5 rlineto return",                // 4
};

} // namespace

TEST(PSCharstring, Cases)
{
    FontInterp in;
    // Each program exercises one rule, and its expected outline stands under the same name in the
    // table below. "A" and "acute" are also the parts that the seac glyphs look up through codes
    // 65 and 194 of the standard encoding.
    in.fresh(testFont("CS",
                      {
                          {"n25", "0 500 hsbw 0 0 rmoveto 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 "
                                  "25 rlineto endchar"},
                          {"big", "0 500 hsbw 0 0 rmoveto 100000 -5000 rlineto 1131 -1131 rlineto -108 108 rlineto "
                                  "endchar"},
                          {"realhsbw", "7 2 div 500 hsbw 0 0 rmoveto 10 0 rlineto endchar"},
                          {"w333", "0 333 hsbw endchar"},
                          {"sbw", "20 30 600 0 sbw 0 0 rmoveto 10 0 rlineto endchar"},
                          {"curves", "0 0 hsbw 10 0 rmoveto 10 0 10 10 0 10 rrcurveto 10 5 5 10 vhcurveto "
                                     "5 5 10 10 hvcurveto closepath endchar"},
                          {"hv", "0 0 hsbw 100 hmoveto 50 vmoveto 10 hlineto 20 vlineto closepath endchar"},
                          {"closenone", "0 500 hsbw closepath endchar"},
                          {"afterclose", "0 0 hsbw 0 0 rmoveto 10 0 rlineto closepath 0 10 rlineto endchar"},
                          {"errline", "rlineto 0 0 hsbw endchar"},
                          {"code0", "0 0 hsbw #0 endchar"},
                          {"esc3", "0 0 hsbw #12 #3 endchar"},
                          {"hints", "0 0 hsbw 1 2 hstem 3 4 vstem 1 2 3 4 5 6 hstem3 1 2 3 4 5 6 vstem3 dotsection "
                                    "0 0 rmoveto 7 0 rlineto endchar"},
                          {"subr", "0 500 hsbw 0 callsubr 0 100 rlineto endchar"},
                          {"subrargs", "0 0 hsbw 0 0 rmoveto 5 6 1 callsubr endchar"},
                          {"self", "0 0 hsbw 2 callsubr 0 0 rmoveto 1 0 rlineto endchar"},
                          {"self2", "0 0 hsbw 3 callsubr endchar"},
                          {"hintrep", "0 0 hsbw 0 0 rmoveto 4 1 3 callothersubr pop callsubr 10 0 rlineto endchar"},
                          {"othersubr", "0 0 hsbw 0 0 rmoveto 7 1 4 callothersubr pop 0 rlineto endchar"},
                          {"flex", "0 500 hsbw 0 0 rmoveto 100 0 rlineto 0 1 callothersubr "
                                   "50 20 rmoveto 0 2 callothersubr -40 -10 rmoveto 0 2 callothersubr "
                                   "20 10 rmoveto 0 2 callothersubr 20 0 rmoveto 0 2 callothersubr "
                                   "20 0 rmoveto 0 2 callothersubr 20 -10 rmoveto 0 2 callothersubr "
                                   "10 -10 rmoveto 0 2 callothersubr 50 200 0 3 0 callothersubr pop pop "
                                   "setcurrentpoint 0 100 rlineto closepath endchar"},
                          {"flex8", "0 500 hsbw 0 0 rmoveto 100 0 rlineto 0 1 callothersubr "
                                    "50 20 rmoveto 0 2 callothersubr -40 -10 rmoveto 0 2 callothersubr "
                                    "20 10 rmoveto 0 2 callothersubr 20 0 rmoveto 0 2 callothersubr "
                                    "20 0 rmoveto 0 2 callothersubr 20 -10 rmoveto 0 2 callothersubr "
                                    "10 -10 rmoveto 0 2 callothersubr 5 5 rmoveto 0 2 callothersubr "
                                    "0 205 5 3 0 callothersubr pop pop setcurrentpoint endchar"},
                          {"flexalone", "0 0 hsbw 0 1 callothersubr 10 0 rmoveto 0 2 callothersubr 10 0 rmoveto "
                                        "0 2 callothersubr 10 0 rmoveto 0 2 callothersubr 10 0 rmoveto 0 2 callothersubr "
                                        "10 0 rmoveto 0 2 callothersubr 10 0 rmoveto 0 2 callothersubr 10 0 rmoveto 0 2 "
                                        "callothersubr 50 70 0 3 0 callothersubr pop pop setcurrentpoint endchar"},
                          {"A", "0 400 hsbw 0 0 rmoveto 300 0 rlineto endchar"},
                          {"acute", "10 300 hsbw 0 0 rmoveto 20 0 rlineto endchar"},
                          {"Aacute", "30 400 hsbw 10 100 50 65 194 seac"},
                          {"Amissing", "30 400 hsbw 10 100 50 65 195 seac"},
                          {"Aseacseac", "0 400 hsbw 0 0 0 201 194 seac"},
                          {"Eacute", "0 400 hsbw 0 0 0 65 194 seac"},
                          {"Abad", "30 400 hsbw 10 100 50 65 300 seac 0 0 rmoveto 1 0 rlineto endchar"},
                      },
                      Subrs) +
             "/CS findfont setfont");
    // The expected fills can be derived by hand. In n25 the 25th number is not kept, so rlineto
    // uses 23 and 24. In flex the first move goes to the reference point 150 20, which does not
    // appear in the outline; the six moves after it give the points of the two curves, from 110 10
    // to 200 0. The accent of Aacute starts at 30 + 100 - 10 + 10 = 130: the composite's side
    // bearing, adx, minus asb, plus the accent's own side bearing.
    struct Case {
        const char *glyph, *fill;
    } cases[] = {
        {"n25", "m 0 0\nl 23 24\n"},
        {"big", "m 0 0\nl 100000 -5000\nl 101131 -6131\nl 101023 -6023\n"},
        {"realhsbw", ""},
        {"sbw", "m 20 30\nl 30 30\n"},
        {"curves", "m 10 0\nc 20 0 30 10 30 20\nc 30 30 35 35 45 35\nc 50 35 55 45 55 55\nz\n"},
        {"hv", "m 100 50\nl 110 50\nl 110 70\nz\n"}, // the first subpath is a move alone
        {"closenone", ""},
        {"afterclose", "m 0 0\nl 10 0\nz\nm 10 0\nl 10 10\n"}, // closepath keeps the point
        {"hints", "m 0 0\nl 7 0\n"},
        {"subr", "m 0 0\nl 100 0\nl 100 100\n"},
        {"subrargs", "m 0 0\nl 5 6\n"},
        {"self", "m 0 0\nl 1 0\n"},
        {"hintrep", "m 0 0\nl 5 5\nl 15 5\n"},
        {"othersubr", "m 0 0\nl 10 0\n"},
        {"flex", "m 0 0\nl 100 0\nc 110 10 130 20 150 20\nc 170 20 190 10 200 0\nl 200 100\nz\n"},
        {"flex8", "m 0 0\nl 100 0\nc 110 10 130 20 150 20\nc 170 20 190 10 205 5\n"},
        {"flexalone", "m 0 0\nc 20 0 30 0 40 0\nc 50 0 60 0 70 0\n"},
        {"Aacute", "m 0 0\nl 300 0\nm 130 50\nl 150 50\n"},
        {"Amissing", "m 0 0\nl 300 0\n"},
        {"Aseacseac", "m 10 0\nl 30 0\n"}, // the base holds a seac: only the accent
        {"Abad", "m 30 0\nl 31 0\n"},
    };
    for (const Case &c : cases) {
        // Emptied for each glyph, so that a failure message shows the debug text of that glyph
        // alone.
        in.Out.clear();
        EXPECT_EQ(runGlyph(in, c.glyph), c.fill) << c.glyph << "\n" << in.Out;
    }
    PS_Graphic_State *g = PS_Get_Current_GState(in);
    // sbw keeps the width of the hsbw before it.
    runGlyph(in, "w333");
    EXPECT_EQ(g->PS_hsbw_wx, 333);
    // The program gives sbw a width of 600, but the recorded width stays 333 from the run before.
    runGlyph(in, "sbw");
    EXPECT_EQ(g->PS_hsbw_wx, 333);
    // seac leaves the base character's side bearing and width.
    runGlyph(in, "Aacute");
    // The composite's own hsbw had a side bearing of 30. The 0 therefore comes from the hsbw of
    // "A", which ran later.
    EXPECT_EQ(g->PS_hsbw_Sbx, 0);
    EXPECT_EQ(g->PS_hsbw_wx, 400);
    // The debug lines: the last code and second byte as raw bytes.
    in.Out.clear();
    // The real side bearing 3.5 makes hsbw fail, and rmoveto and rlineto fail after it, giving one
    // line each with the codes 13, 21 and 5. The byte 88 is the second byte of the number 500 and
    // stays in the message, because no later two-byte code replaces it.
    runGlyph(in, "realhsbw");
    EXPECT_EQ(in.Out, ">>> Decryption-Formel ---> \r \x88\n>>> Decryption-Formel ---> \x15 \x88\n"
                      ">>> Decryption-Formel ---> \x05 \x88\n");
    in.Out.clear();
    // The program starts with the operator, so there is no second byte to show. The hsbw and
    // endchar after it run without a message.
    runGlyph(in, "errline");
    EXPECT_EQ(in.Out, std::string(">>> Decryption-Formel ---> \x05 ") + "\n");
    in.Out.clear();
    // An unknown code gives a message and not an error; the program goes on to endchar.
    runGlyph(in, "code0");
    EXPECT_EQ(in.Out, ">** T1FO : invalid code \n");
    in.Out.clear();
    // An unknown escape reports both bytes, again in raw form.
    runGlyph(in, "esc3");
    EXPECT_EQ(in.Out, ">*> T1FO : invalid code (\x0c,\x03\n");
    // A subroutine calling itself ends at the depth limit: one debug line.
    in.Out.clear();
    // The code shown is 10, callsubr, which is itself a line feed and so breaks the line after the
    // arrow.
    runGlyph(in, "self2");
    EXPECT_EQ(in.Out, std::string(">>> Decryption-Formel ---> \n ") + "\n");
    PS_Clear_Oper(in);
}

TEST(PSCharstring, OperatorsOnTheBuildCharStack)
{
    FontInterp in;
    // callsubr and callothersubr take their arrays from the current font, so a font must be set
    // although no glyph is drawn.
    in.fresh(testFont("CS", {{"A", "0 0 hsbw endchar"}}, Subrs) + "/CS findfont setfont");
    // Empties the BuildChar stack before pushing, so each case starts from exactly these numbers.
    // The last one ends up on top.
    auto push = [&](std::initializer_list<int> V) {
        PS_Clear_Type1_BuildChar_Oper(in);
        for (int v : V)
            PS_Push_Type1_New(in, PS_Create_Integer_Item(in, v));
    };
    auto bc = [&]() {
        std::string s;
        // Entry 1 is the top of the stack. Counting down from the length therefore writes the
        // stack from bottom to top, in the order in which push received it.
        for (int32_t i = PS_Stack_Length(in->PS_Type1_BuildChar_Oper_Stack); i >= 1; i--)
            s += (s.empty() ? "" : " ") + show(PS_Get_Type1_BuildChar_Oper(in, i));
        return s;
    };
    // A division by zero must leave both operands in place.
    push({7, 0});
    EXPECT_EQ(errorName(in, PS_Type1_Function_div(in)), "undefinedresult");
    EXPECT_EQ(bc(), "7 0");
    // Two integers give a real result, with no rounding to an integer.
    push({7, 2});
    EXPECT_EQ(errorName(in, PS_Type1_Function_div(in)), "");
    EXPECT_EQ(bc(), "3.5");
    // callsubr outside Subrs: the array and the number on the operand stack.
    for (int n : {5, -1}) {
        // The font has the subroutines 0 to 4, so 5 is just past the end and -1 just below the
        // start.
        PS_Clear_Oper(in);
        push({n});
        EXPECT_EQ(errorName(in, PS_Type1_Function_callsubr(in)), "rangecheck") << n;
        EXPECT_EQ(PS_Stack_Length(in->PS_Oper_Stack), 2);
        // The number lies on top and the Subrs array below it, as for a failed PostScript get.
        EXPECT_EQ(show(PS_Get_Oper(in, 1)), std::to_string(n));
        EXPECT_EQ(PS_Get_Oper(in, 2)->Item_Type, PS_TYPE_ARRAY);
    }
    PS_Clear_Oper(in);
    // The top number is the othersubr and the one below it the argument count. Here 5 arguments
    // are announced and 2 are present.
    push({1, 2, 5, 0});
    EXPECT_EQ(errorName(in, PS_Type1_Function_callothersubr(in)), "rangecheck");
    EXPECT_EQ(PS_Stack_Length(in->PS_Oper_Stack), 3);
    PS_Clear_Oper(in);
    // A negative argument count.
    push({1, -1, 4});
    EXPECT_EQ(errorName(in, PS_Type1_Function_callothersubr(in)), "rangecheck");
    PS_Clear_Oper(in);
    // Three arguments announced with one present, this time for the procedure that does exist in
    // the font.
    push({1, 3, 4});
    EXPECT_EQ(errorName(in, PS_Type1_Function_callothersubr(in)), "rangecheck");
    PS_Clear_Oper(in);
    // push takes integers only, so the empty list just clears the stack and the real count 1.5 is
    // pushed by hand.
    push({});
    PS_Push_Type1_New(in, PS_Create_Real_Item(in, 1.5f));
    PS_Push_Type1_New(in, PS_Create_Integer_Item(in, 4));
    EXPECT_EQ(errorName(in, PS_Type1_Function_callothersubr(in)), "typecheck");
    // Two numbers would do for hsbw; the surplus ones go too, as it clears the whole stack.
    push({1, 2, 3, 4, 5});
    EXPECT_EQ(errorName(in, PS_Type1_Function_hsbw(in)), "");
    EXPECT_EQ(bc(), "");
    push({1});
    EXPECT_EQ(errorName(in, PS_Type1_Function_hsbw(in)), "stackunderflow");
    // The charstring pop fetches its value from the operand stack, which is why that stack has to
    // be empty for the error below.
    PS_Clear_Oper(in);
    in.Out.clear();
    EXPECT_EQ(errorName(in, PS_Type1_Function_pop(in)), "stackunderflow");
    EXPECT_EQ(in.Out, "POP ????\n");
    // From PostScript the commands take the (empty) BuildChar stack.
    runCases(in, {
                     {"hsbw", " !stackunderflow:hsbw"},
                     {"1 2 3 seac", "1 2 3 !stackunderflow:seac"},
                     {"type1fontlibrary type1fontread", ""},
                 });
    PS_Clear_Type1_BuildChar_Oper(in);
    PS_Clear_Oper(in);
}

TEST(PSCharstring, EncryptedCharstringsAndShortOnes)
{
    FontInterp in;
    // The font carries no lenIV line here, so this passes only if the default of 4 and the
    // decryption both work.
    in.fresh(testFont("EN", {{"A", "0 400 hsbw 0 0 rmoveto 300 0 rlineto 0 300 rlineto closepath endchar"}}, Subrs,
                      true) +
             "/EN findfont setfont");
    EXPECT_EQ(runGlyph(in, "A"), "m 0 0\nl 300 0\nl 300 300\nz\n");
    // Four bytes or fewer draw nothing.
    in.fresh("/EN findfont /CharStrings get /B <01020304> put /EN findfont /CharStrings get /C <> put");
    // B is exactly as long as the dropped lead-in and C is empty, so neither leaves a program to
    // run. Both were added to the font defined before; it outlasts the second call of fresh.
    EXPECT_EQ(runGlyph(in, "B"), "");
    EXPECT_EQ(runGlyph(in, "C"), "");
    PS_Clear_Oper(in);
}

// ---------------------------------------------------------------------------
// Every glyph of the installed Type 1 fonts against fontTools.

namespace {

// One glyph in a form that both sides can be brought to: the reference from fontTools and the
// interpreter's recorded fill.
struct Outline {
    double Width = 0;
    // The letter of the drawing call and its coordinates in the order written; closing a path has
    // none.
    std::vector<std::pair<char, std::vector<double>>> Ops;
};

// fontTools' pen calls without endPath, and a move followed by a move or by
// nothing dropped (as the recording fill writes them).
std::map<std::string, Outline> parseOutlines(const std::string &Text)
{
    std::map<std::string, Outline> m;
    std::istringstream in(Text);
    Outline *cur = nullptr;
    for (std::string line; std::getline(in, line);) {
        std::istringstream l(line);
        std::string k;
        l >> k;
        // A "G name width" line opens a glyph. The pointer kept in cur stays valid while further
        // glyphs are added, because a std::map does not move its elements.
        if (k == "G") {
            std::string name;
            l >> name;
            cur = &m[name];
            l >> cur->Width;
            continue;
        }
        // Lines before the first glyph have no owner and are skipped with the empty ones and
        // endPath.
        if (!cur || k.empty() || k == "e")
            continue;
        std::vector<double> v;
        // Reads until the line ends, so the same loop serves moves, lines, curves and closing.
        for (double d; l >> d;)
            v.push_back(d);
        // The later move replaces the earlier: "m 0 0" followed by "m 5 5" leaves "m 5 5" alone.
        if (!cur->Ops.empty() && cur->Ops.back().first == 'm' && k == "m")
            cur->Ops.pop_back();
        cur->Ops.push_back({k[0], v});
    }
    // A move at the very end of a glyph has no successor to remove it in the loop above.
    for (auto &e : m)
        if (!e.second.Ops.empty() && e.second.Ops.back().first == 'm')
            e.second.Ops.pop_back();
    return m;
}

std::string fontToolsOutlines(const std::string &Path)
{
    std::string out;
    // The font's file name makes the key different for each font. A path without a slash is used
    // whole, since npos + 1 wraps round to 0.
    std::string key = "t1_outlines_" + Path.substr(Path.rfind('/') + 1);
    // A failed command is reported here without ending the helper. The caller's check on the least
    // number of glyphs then stops the comparison.
    EXPECT_TRUE(velmotest::cachedCommandOutput(
        key, velmotest::fontToolsPython() + " " + VELMO_TEST_TOOLS + "/t1_outlines.py " + Path,
        {Path, std::string(VELMO_TEST_TOOLS) + "/t1_outlines.py"}, &out));
    return out;
}

// The AFM advance widths by glyph name.
std::map<std::string, int> afmWidths(const std::string &Path)
{
    std::map<std::string, int> w;
    std::istringstream in(velmotest::readFile(Path));
    for (std::string line; std::getline(in, line);) {
        size_t wx = line.find("WX "), n = line.find("; N ");
        // Keeps the character metric lines, which look like "C 65 ; WX 667 ; N A ; B ...".
        // Unencoded characters have the code -1 and are kept as well, because the widths are
        // looked up by name.
        if (line.rfind("C ", 0) != 0 || wx == std::string::npos || n == std::string::npos)
            continue;
        // The name starts after the four characters "; N " and ends at the next blank.
        std::string name = line.substr(n + 4, line.find(' ', n + 4) - n - 4);
        w[name] = std::atoi(line.c_str() + wx + 3);
    }
    return w;
}

// Every glyph of FontFile run by the interpreter against fontTools' outline
// of Reference (the same font; a lenIV 4 form where fontTools reads no
// other), and the hsbw widths against the AFM's when one is given.
// Step: every Step-th glyph (the sweep step for the installed fonts).
void compareFont(const std::string &FontFile, const std::string &Afm, const std::string &Reference = "",
                 size_t Least = 100, size_t Step = velmotest::sweepStep())
{
    // Reference, when given, replaces FontFile on the fontTools side only; the interpreter below
    // still runs FontFile.
    std::map<std::string, Outline> ref = parseOutlines(fontToolsOutlines(Reference.empty() ? FontFile : Reference));
    // Without a lower limit an empty or broken reference would let the loop pass with nothing
    // compared.
    ASSERT_GE(ref.size(), Least) << FontFile;
    FontInterp in;
    in.runFile(velmotest::readFile(FontFile));
    EXPECT_EQ(in.errors().size(), 0u) << FontFile << ": " << (in.errors().empty() ? "" : in.errors()[0]);
    // Running the file defines the font but need not select it, so it is fetched under the name
    // recorded in the environment.
    PS_Item *font = PS_Lookup_Dict_by_Name(in->PS_Font_Dict, in->PS_Fontname);
    ASSERT_NE(font, nullptr) << FontFile;
    PS_Graphic_State *g = PS_Get_Current_GState(in);
    // The state's old font is released before it is replaced. The reference gained by the lookup
    // now belongs to the state, so it is not released here.
    PS_Deaccess_Item(in, g->Font);
    g->Font = font;
    std::map<std::string, int> afm = Afm.empty() ? std::map<std::string, int>() : afmWidths(Afm);
    size_t compared = 0, widths = 0;
    size_t i = 0;
    for (const auto &e : ref) {
        // With a step of 10 this takes the glyphs 0, 10, 20 and so on, in the order of their
        // names.
        if (i++ % Step)
            continue;
        // The recorded fill uses the same letters as the reference. Putting a "G" line in front
        // lets one parser read both, so single moves are dropped on both sides by the same rule.
        // The width 0 is a filler; the real one is read from the graphics state.
        std::map<std::string, Outline> ours = parseOutlines("G " + e.first + " 0\n" + runGlyph(in, e.first.c_str()));
        const Outline &a = ours[e.first], &b = e.second;
        EXPECT_EQ(g->PS_hsbw_wx, static_cast<int32_t>(b.Width)) << e.first;
        auto w = afm.find(e.first);
        // Glyphs without an AFM entry are passed over here, and widths counts those that were
        // really checked.
        if (w != afm.end()) {
            EXPECT_EQ(g->PS_hsbw_wx, w->second) << e.first;
            widths++;
        }
        // Must stop on a difference, because the loop below indexes both lists with one counter.
        ASSERT_EQ(a.Ops.size(), b.Ops.size()) << FontFile << " " << e.first;
        for (size_t k = 0; k < a.Ops.size(); k++) {
            ASSERT_EQ(a.Ops[k].first, b.Ops[k].first) << e.first << " op " << k;
            ASSERT_EQ(a.Ops[k].second.size(), b.Ops[k].second.size()) << e.first << " op " << k;
            for (size_t j = 0; j < a.Ops[k].second.size(); j++)
                EXPECT_NEAR(a.Ops[k].second[j], b.Ops[k].second[j], 1e-3) << e.first << " op " << k;
        }
        compared++;
    }
    // Scaled by the step, so one limit fits every sweep: 25 glyphs compared at step 10 count as
    // 250.
    EXPECT_GE(compared * Step, Least);
    // Without an AFM file no width is counted and the limit could not be met.
    if (!Afm.empty()) {
        EXPECT_GE(widths * Step, Least);
    }
    PS_Clear_Oper(in);
}

} // namespace

TEST(PSCharstringFonts, EveryGlyphEqualsFontTools)
{
    const char *fonts[] = {"NimbusSans-Regular", "NimbusRoman-Regular", "C059-Roman", "Z003-MediumItalic",
                           "StandardSymbolsPS"};
    // One font stands for the whole package in deciding whether to skip.
    if (!haveFile(urwFont("NimbusSans-Regular.t1")))
        VELMO_SKIP_WITHOUT_PEER("fonts-urw-base35 missing");
    for (const char *f : fonts)
        compareFont(urwFont(std::string(f) + ".t1"), urwFont(std::string(f) + ".afm"));
}

TEST(PSCharstringFonts, SegmentedFileGivesTheSameOutlines)
{
    std::string t1 = urwFont("NimbusSans-Regular.t1");
    if (!haveFile(t1) || velmotest::runCommand("command -v t1ascii t1binary >/dev/null") != 0)
        VELMO_SKIP_WITHOUT_PEER("fonts-urw-base35 or t1utils missing");
    std::string pfa = velmotest::tempDir() + "/velmo_cs_nimbus.pfa", pfb = velmotest::tempDir() + "/velmo_cs_nimbus.pfb";
    // The font is first written in hexadecimal form and then converted into binary segments, so
    // the .pfb holds the same glyphs in another container.
    ASSERT_EQ(velmotest::runCommand("t1ascii " + t1 + " " + pfa + " && t1binary " + pfa + " " + pfb), 0);
    // No reference is passed, so fontTools reads the segmented file too.
    compareFont(pfb, urwFont("NimbusSans-Regular.afm"));
    // An assertion that fails inside compareFont returns from that function alone, so the
    // temporary files are still removed.
    std::remove(pfa.c_str());
    std::remove(pfb.c_str());
}

namespace {

// The test font of tests/data/t1 (flex, hint replacement, seac, lenIV -1)
// assembled by t1asm: Form "a" (hexadecimal eexec) or "b" (segments), with
// lenIV -1 or, without its line, the usual 4. Empty when t1asm is missing.
std::string assembled(const std::string &Form, bool LenIVMinus1)
{
    if (velmotest::runCommand("command -v t1asm >/dev/null") != 0)
        return "";
    std::string text = velmotest::readFile(std::string(VELMO_TEST_DATA) + "/t1/velmo_flex.txt"), kept;
    std::istringstream in(text);
    // Dropping the lenIV line makes the font use the default of 4; otherwise the text is kept as
    // it is.
    for (std::string line; std::getline(in, line);)
        if (LenIVMinus1 || line.find("lenIV") == std::string::npos)
            kept += line + "\n";
    // The lenIV choice is in the base name and the form in the extension, so the four fonts do not
    // overwrite one another, as in velmo_flex_m1.pfb. The two forms of one choice share the same
    // source text.
    std::string base = velmotest::tempDir() + "/velmo_flex" + (LenIVMinus1 ? "_m1" : "_4");
    if (!velmotest::writeFile(base + ".txt", kept))
        return "";
    std::string out = base + (Form == "a" ? ".pfa" : ".pfb");
    if (velmotest::runCommand("t1asm -" + Form + " " + base + ".txt " + out) != 0)
        return "";
    return out;
}

} // namespace

TEST(PSCharstringFonts, AssembledFontWithFlexHintReplacementAndSeac)
{
    // The hexadecimal form with lenIV 4 is the one fontTools can read, so it serves as the
    // reference for the others too.
    std::string reference = assembled("a", false);
    if (reference.empty())
        VELMO_SKIP_WITHOUT_PEER("t1asm (t1utils) missing");
    // The font is small, hence the limit of 7 glyphs and a step of 1, whatever sweep step is set
    // for the installed fonts.
    for (const std::string &f : {reference, assembled("b", false), assembled("a", true), assembled("b", true)})
        compareFont(f, "", reference, 7, 1);
}

// ---------------------------------------------------------------------------
// The font reading into a typeface.

namespace {

// The test's single-signet fill: every subpath becomes a ZQ contour of its
// end points in the environment's signet.
PS_Item *collectingFill(PS_Environment *E)
{
    PS_Graphic_State *g = PS_Get_Current_GState(E);
    // Without a graphics state there are no subpaths, and the fill ends with the newpath below.
    for (PS_Path *p = g ? g->Path : nullptr; p; p = p->Link) {
        std::vector<TPt> pts;
        for (PS_Segment *t = p->Contour; t; t = t->Link) {
            // Takes the end point of a segment. Control points of curves are left out, so the
            // contour is a polygon through the end points, which can be smaller than the real
            // outline.
            if (t->Segment_Type == PS_Move_Segment)
                pts.push_back({t->Xm, t->Ym});
            else if (t->Segment_Type == PS_Line_Segment)
                pts.push_back({t->UU.U4.Xl, t->UU.U4.Yl});
            else if (t->Segment_Type == PS_Curve_Segment)
                pts.push_back({t->UU.U3.X3, t->UU.U3.Y3});
        }
        // A lone move encloses nothing and gives no contour.
        if (pts.size() < 2)
            continue;
        // The signet is created with the first contour. A glyph without an outline therefore
        // leaves the environment's signet null.
        if (!E->Postscript_Sign)
            TGF_Create_Signet(E->Postscript_Sign, Varying("PS_To_ZQ"));
        TGF_Contour *c = MakeZQ(E->Postscript_Sign, pts);
        // New contours go to the front, so the signet lists them in the reverse order of the
        // subpaths.
        c->Next_Contour[1] = E->Postscript_Sign->Contours;
        E->Postscript_Sign->Contours = c;
    }
    // A fill uses up its path; without this the next glyph would be added to this one. The result
    // of newpath is passed on as the result of the fill.
    return PS_Function_newpath(E);
}

// The signet names joined by blanks, and the signets in the same order, so the n-th name belongs
// to Signets[n]. The pointers lead into the typeface and end with it.
struct Read {
    std::string Names;
    std::vector<TGF_Signet *> Signets;
};

Read names(TGF_Typeface *Face)
{
    // A null typeface gives an empty result, so a failed reading shows up as a difference in
    // names.
    Read r;
    for (TGF_Signet_Chain *c = Face ? Face->Char_List : nullptr; c; c = c->Link) {
        r.Names += (r.Names.empty() ? "" : " ") + text(c->Signet->Signet_Name);
        r.Signets.push_back(c->Signet);
    }
    return r;
}

} // namespace

TEST(PSTypeface, FontReading)
{
    Interp in;
    // The reading draws each glyph through the fill operator, so replacing fill decides how
    // outlines become contours.
    PS_Item *err = PS_Redefine_Function(in, Varying("fill"), collectingFill);
    PS_Deaccess_Item(in, err);
    Varying fontname;
    TGF_Typeface *face = nullptr;
    NCS_Spacing_Column *spacing = nullptr;
    // No current font and no font of the last definefont's name.
    EXPECT_EQ(errorName(in, PS_Get_Type_1_Font_Font(in, fontname, Varying(), face, spacing, true)), "invalidfont");
    // A failed reading must not hand out a typeface that the caller would have to dispose of.
    EXPECT_EQ(face, nullptr);
    in.fresh(testFont("RD",
                      {{"A", "0 500 hsbw 0 0 rmoveto 500 0 rlineto 0 700 rlineto closepath endchar"},
                       {"C", "0 100 hsbw 0 0 rmoveto 300 0 rlineto 0 10 rlineto closepath endchar"},
                       {"AE", "0 900 hsbw 0 0 rmoveto 900 0 rlineto 0 700 rlineto closepath endchar"},
                       {"copyright", "0 700 hsbw 0 0 rmoveto 700 0 rlineto 0 700 rlineto closepath endchar"},
                       {"space", "0 250 hsbw endchar"},
                       {".notdef", "0 0 hsbw endchar"}},
                      Subrs) +
             "/RD findfont /FontName /RD-Test put");
    // The font the last definefont named becomes the current font.
    ASSERT_EQ(errorName(in, PS_Get_Type_1_Font_Font(in, fontname, Varying(), face, spacing, false)), "");
    // The name comes from the font's /FontName entry, not from the key RD it was defined under.
    EXPECT_EQ(text(fontname), "RD-Test");
    EXPECT_NE(PS_Get_Current_GState(in)->Font, nullptr);
    EXPECT_EQ(spacing, nullptr);
    Read r = names(face);
    EXPECT_EQ(r.Names, "032 065 067 151 198 169");
    // Stops before the indexed accesses below if a signet is missing.
    ASSERT_EQ(r.Signets.size(), 6u);
    // The space has a width but no outline, so its box is empty.
    EXPECT_EQ(r.Signets[0]->Bounds.X_Max, 0);
    EXPECT_EQ(r.Signets[0]->Contours, nullptr);
    EXPECT_EQ(r.Signets[1]->X_Rsb, 500);
    EXPECT_EQ(r.Signets[1]->Bounds.X_Max, 500);
    EXPECT_EQ(r.Signets[1]->Bounds.Y_Max, 700);
    // The advance stays the hsbw width when the outline reaches further.
    EXPECT_EQ(r.Signets[2]->X_Rsb, 100);
    // X_Rsb keeps the advance of 100, while R_Max follows the outline out to 300.
    EXPECT_EQ(r.Signets[2]->R_Max, 300);
    EXPECT_EQ(r.Signets[2]->Copy_on_Ref, false);
    // The typeface's box spans its signets; AE is the widest with 900.
    EXPECT_EQ(face->Bounds.X_Max, 900);
    // Nothing may be left in the environment, or the next fill would add its contours to a signet
    // of this font.
    EXPECT_EQ(in->Postscript_Sign, nullptr);
    TGF_Dispose_Typeface(face);

    // A user font: names of the accented table and others above 127.
    in.fresh("/U3 8 dict dup begin /FontType 3 def /FontMatrix [0.001 0 0 0.001 0 0] def /FontBBox [0 0 1 1] def "
             "/Encoding 256 array def 0 1 255 {Encoding exch /.notdef put} for Encoding 65 /A put "
             "Encoding 131 /Egrave put Encoding 154 /scaron put Encoding 140 /foo put Encoding 225 /AE put "
             "/BuildChar { exch pop 0 0 moveto 10 mul 0 lineto 0 10 rlineto closepath fill } def "
             "end definefont setfont");
    ASSERT_EQ(errorName(in, PS_Get_Type_1_Font_Font(in, fontname, Varying(), face, spacing, true)), "");
    // The names come from the glyph name and not from its code: Egrave at 131 gives 200 and AE at
    // 225 gives 198. foo is in no table and keeps its own name.
    r = names(face);
    // Code 32 is always read, as an empty signet.
    EXPECT_EQ(r.Names, "032 065 200 foo 256 198");
    ASSERT_EQ(r.Signets.size(), 6u);
    // The procedure draws to ten times the character code and sets no width. The advance of 650
    // for code 65 therefore comes from the outline.
    EXPECT_EQ(r.Signets[1]->X_Rsb, 650);
    // The opposite of the Type 1 font above, where the flag was false.
    EXPECT_EQ(r.Signets[1]->Copy_on_Ref, true);
    // BuildChar receives the font and the code; both must be gone after six characters.
    EXPECT_EQ(PS_Stack_Length(in->PS_Oper_Stack), 0);
    TGF_Dispose_Typeface(face);

    runCases(in, {});
    PS_Push_Oper(in, PS_Create_String_Const(in, Varying("")));
    EXPECT_EQ(errorName(in, PS_Function_Type1fontlibrary(in)), "rangecheck");
    // The refused empty string stays on the operand stack, while the accepted one below is taken
    // off.
    EXPECT_EQ(stack(in), "()");
    PS_Clear_Oper(in);
    PS_Push_Oper(in, PS_Create_String_Const(in, Varying("lib")));
    EXPECT_EQ(errorName(in, PS_Function_Type1fontlibrary(in)), "");
    EXPECT_EQ(stack(in), "");
    PS_Clear_Oper(in);
}

TEST(PSTypeface, NimbusSansReadsEveryCharacter)
{
    std::string t1 = urwFont("NimbusSans-Regular.t1");
    if (!haveFile(t1))
        VELMO_SKIP_WITHOUT_PEER("fonts-urw-base35 missing");
    Interp in;
    PS_Item *err = PS_Redefine_Function(in, Varying("fill"), collectingFill);
    PS_Deaccess_Item(in, err);
    in.runFile(velmotest::readFile(t1));
    // Running the font file may leave operands behind; the reading starts with an empty stack.
    PS_Clear_Oper(in);
    Varying fontname;
    TGF_Typeface *face = nullptr;
    NCS_Spacing_Column *spacing = nullptr;
    ASSERT_EQ(errorName(in, PS_Get_Type_1_Font_Font(in, fontname, Varying(), face, spacing, true)), "");
    EXPECT_EQ(text(fontname), "NimbusSans-Regular");
    Read r = names(face);
    // The standard codes with a glyph, then the accented table by name.
    EXPECT_EQ(r.Names.substr(0, 16), "032 033 034 035 ");
    // The blanks on both sides make sure that a whole name is matched. 253 is searched without the
    // closing blank, since it may be the last name.
    EXPECT_NE(r.Names.find(" 192 "), std::string::npos);
    EXPECT_NE(r.Names.find(" 253"), std::string::npos);
    std::map<std::string, int> afm = afmWidths(urwFont("NimbusSans-Regular.afm"));
    for (TGF_Signet *s : r.Signets) {
        if (text(s->Signet_Name) == "065") {
            // Checks the advance against an independent source, the width of A in the AFM file.
            EXPECT_EQ(s->X_Rsb, afm["A"]);
        }
    }
    TGF_Dispose_Typeface(face);
}

TEST(PSTypeface, AssembledFontReadsIntoATypeface)
{
    // The segmented form with unencrypted charstrings, so the typeface reading is tested on both
    // of these less usual properties together.
    std::string font = assembled("b", true);
    if (font.empty())
        VELMO_SKIP_WITHOUT_PEER("t1asm (t1utils) missing");
    Interp in;
    PS_Item *err = PS_Redefine_Function(in, Varying("fill"), collectingFill);
    PS_Deaccess_Item(in, err);
    in.runFile(velmotest::readFile(font));
    PS_Clear_Oper(in);
    Varying fontname;
    TGF_Typeface *face = nullptr;
    NCS_Spacing_Column *spacing = nullptr;
    ASSERT_EQ(errorName(in, PS_Get_Type_1_Font_Font(in, fontname, Varying(), face, spacing, true)), "");
    EXPECT_EQ(text(fontname), "VelmoFlex-Regular");
    Read r = names(face);
    // Aacute stands at 128 of the standard encoding and is read again by
    // its name as "193".
    EXPECT_EQ(r.Names, "032 065 070 090 128 194 193");
    ASSERT_EQ(r.Signets.size(), 7u);
    TGF_Signet *a = r.Signets[1];
    EXPECT_EQ(a->X_Rsb, 600);
    EXPECT_EQ(a->X_Lsb, 0);
    EXPECT_EQ(a->Bounds.X_Min, 20);
    EXPECT_EQ(a->Bounds.X_Max, 580);
    EXPECT_EQ(a->Bounds.Y_Max, 700);
    // L_Min and R_Max cover the advance as well as the outline: the box runs from 20 to 580, the
    // limits from 0 to 600.
    EXPECT_EQ(a->L_Min, 0);
    EXPECT_EQ(a->R_Max, 600);
    // The accented character: base and accent (two contours).
    TGF_Signet *aacute = r.Signets[6];
    int32_t contours = 0, inner = 0, outer = 0, points = 0, corners = 0, curves = 0, tangents = 0;
    TGF_Statistics(aacute, contours, inner, outer, points, corners, curves, tangents);
    EXPECT_EQ(contours, 2);
    EXPECT_EQ(inner, 1); // the accent lies inside the A
    // The accent must not reach above the base letter, whose height is 700.
    EXPECT_EQ(aacute->Bounds.Y_Max, 700);
    EXPECT_EQ(aacute->X_Rsb, 600);
    // The box of the typeface starts left of its A, which begins at 20, so another glyph has to
    // contribute the -80.
    EXPECT_EQ(face->Bounds.X_Min, -80);
    TGF_Dispose_Typeface(face);
}

TEST(PSTypeface, NimbusSansThroughTheZQConverterHasTheAfmBoxes)
{
    std::string t1 = urwFont("NimbusSans-Regular.t1"), afmPath = urwFont("NimbusSans-Regular.afm");
    if (!haveFile(t1))
        VELMO_SKIP_WITHOUT_PEER("fonts-urw-base35 missing");
    Interp in;
    // Here the real converter is installed, so the boxes below depend on the points it places
    // along the curves.
    PS_Item *err = PS_Redefine_Function(in, Varying("fill"), PS_To_ZQ_Fill);
    PS_Deaccess_Item(in, err);
    in.runFile(velmotest::readFile(t1));
    PS_Clear_Oper(in);
    Varying fontname;
    TGF_Typeface *face = nullptr;
    NCS_Spacing_Column *spacing = nullptr;
    ASSERT_EQ(errorName(in, PS_Get_Type_1_Font_Font(in, fontname, Varying(), face, spacing, true)), "");
    // The AFM's character boxes by code: "C code ; WX w ; N name ; B llx lly urx ury ;".
    std::map<int, std::vector<double>> boxes;
    std::istringstream afm(velmotest::readFile(afmPath));
    for (std::string line; std::getline(afm, line);) {
        int code = 0;
        double b[4];
        size_t at = line.find("; B ");
        // The order of the tests matters: the box is scanned from position at, which must have
        // been found first. Codes up to 32 are dropped, which removes the space and the unencoded
        // characters with -1.
        if (line.rfind("C ", 0) == 0 && at != std::string::npos && std::sscanf(line.c_str(), "C %d", &code) == 1 &&
            std::sscanf(line.c_str() + at, "; B %lf %lf %lf %lf", &b[0], &b[1], &b[2], &b[3]) == 4 && code > 32)
            boxes[code] = {b[0], b[1], b[2], b[3]};
    }
    size_t checked = 0, exact = 0;
    for (TGF_Signet_Chain *c = face->Char_List; c; c = c->Link) {
        std::string n = text(c->Signet->Signet_Name);
        // Lets through names such as "065" and rejects glyph names and numbers from 200 upwards,
        // before atoi is applied.
        if (n.size() != 3 || n[0] > '1' || !std::isdigit(static_cast<unsigned char>(n[2])))
            continue;
        int code = std::atoi(n.c_str());
        auto b = boxes.find(code);
        // Above 127 the signet names no longer follow the AFM's codes; AE, for example, is read as
        // 198 but has the code 225 in the standard encoding.
        if (b == boxes.end() || code >= 128)
            continue;
        // The ZQ points lie on the outline, so the signet's box lies inside
        // the AFM's (within its rounding) and reaches it where a point sits
        // on an extremum; points between extrema stay a few units inside.
        const TGF_Bounds &s = c->Signet->Bounds;
        const std::vector<double> &a = b->second;
        // The first four checks limit how far a side may lie outside the AFM box, the next four
        // how far inside. With an AFM left edge of 14, X_Min may lie between 12.5 and 24.
        EXPECT_GE(s.X_Min, a[0] - 1.5) << n;
        EXPECT_GE(s.Y_Min, a[1] - 1.5) << n;
        EXPECT_LE(s.X_Max, a[2] + 1.5) << n;
        EXPECT_LE(s.Y_Max, a[3] + 1.5) << n;
        EXPECT_LE(s.X_Min, a[0] + 10) << n;
        EXPECT_LE(s.Y_Min, a[1] + 10) << n;
        EXPECT_GE(s.X_Max, a[2] - 10) << n;
        EXPECT_GE(s.Y_Max, a[3] - 10) << n;
        // Counts the signets whose four sides all agree within 1.5 units; the condition adds 1 or
        // 0.
        exact += std::fabs(s.X_Min - a[0]) <= 1.5 && std::fabs(s.Y_Min - a[1]) <= 1.5 &&
                 std::fabs(s.X_Max - a[2]) <= 1.5 && std::fabs(s.Y_Max - a[3]) <= 1.5;
        checked++;
    }
    // The codes 33 to 126 are 94 characters. This limit fails the test if the name filter or the
    // AFM reading let too few through.
    EXPECT_GT(checked, 80u);
    // More than nine tenths must agree, calculated in integers: of 94 checked, 85 are enough (850
    // > 846) and 84 are not.
    EXPECT_GT(exact * 10, checked * 9) << exact << " of " << checked;
    TGF_Dispose_Typeface(face);
}

} // namespace test_pscharstring
} // namespace
