// PostScript interpreter: start-up and reset, the operator table and
// dispatch, the scanner, the executor, the control operators, errors and
// the stopping of hostile runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ps_dump.h"
#include "testfonts.h"
#include "ps_interp.h"
#include "peers.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_psexec {

using namespace pstest;

namespace {
PS_Item *lookup(PS_Item *Dict, const char *Name)
{
    PS_Item *v = PS_Lookup_Dict_by_Name(Dict, Varying(Name));
    if (v)
        v->Ref_Count -= 1; // only looked at
    return v;
}

int itemsAlive(PS_Environment *E)
{
    int n = 0;
    for (PS_Item *it = E->PS_Items_Alive.Alive_Next; it && it != &E->PS_Items_Alive; it = it->Alive_Next)
        n++;
    return n;
}
} // namespace

TEST(PSInit, StateAfterStartAndReset)
{
    Interp in(false);
    EXPECT_EQ(in.Out, ">>> PS (PS_Load_File) File not found : /nonexistent-velmo-dir/PS_SETUP.PS\n");
    PS_Environment *e = in;
    EXPECT_EQ(PS_Stack_Length(e->PS_Dict_Stack), 2);
    EXPECT_EQ(PS_Get_Dict(e, 1)->UU.Dict_Val, e->PS_User_Dict->UU.Dict_Val);
    EXPECT_EQ(PS_Get_Dict(e, 2)->UU.Dict_Val, e->PS_System_Dict->UU.Dict_Val);
    EXPECT_EQ(PS_Stack_Length(e->PS_Oper_Stack), 0);
    EXPECT_EQ(PS_Stack_Length(e->PS_Exec_Stack), 0);
    EXPECT_EQ(e->PS_Error_Dict->UU.Dict_Val->Max_Length, 53);
    EXPECT_EQ(e->PS_System_Dict->UU.Dict_Val->Max_Length, 2053);
    EXPECT_EQ(e->PS_User_Dict->UU.Dict_Val->Max_Length, 1543);
    EXPECT_EQ(e->PS_System_Dict->Access, PS_Read_Only_Access);
    EXPECT_EQ(e->PS_User_Dict->Access, PS_Unlimited_Access);
    EXPECT_EQ(e->PS_Exec_Stack->UU.Stack_Val->Max_Length, 250);
    EXPECT_EQ(e->PS_Oper_Stack->UU.Stack_Val->Max_Length, 2000);
    EXPECT_TRUE(e->PS_Offset);
    EXPECT_TRUE(e->PS_Load_Module_Toggle);
    EXPECT_EQ(e->PS_Cache_Device[0], 1.0f);
    EXPECT_EQ(show(lookup(e->PS_System_Dict, "version")), "(47.0)");
    EXPECT_EQ(show(lookup(e->PS_System_Dict, "initialized")), "502677444");
    EXPECT_EQ(lookup(e->PS_System_Dict, "systemdict")->UU.Dict_Val, e->PS_System_Dict->UU.Dict_Val);
    EXPECT_EQ(lookup(e->PS_System_Dict, "[")->Item_Type, PS_TYPE_MARK);
    EXPECT_EQ(show(lookup(e->PS_System_Dict, "true")), "true");
    PS_Item *so = lookup(e->PS_User_Dict, "setoffset");
    ASSERT_TRUE(so);
    EXPECT_EQ(so->UU.U9.Proc_Entry, &PS_Set_Offset);
    EXPECT_EQ(lookup(e->PS_System_Dict, "setoffset"), nullptr);
    // The operator table.
    PS_Item *pop = lookup(e->PS_System_Dict, "pop");
    EXPECT_EQ(pop->Item_Type, PS_TYPE_OpCode);
    EXPECT_EQ(pop->Attribute, PS_Attr_Executable);
    EXPECT_EQ(pop->UU.U9.OpCode_Val, PS_Op_pop);
    EXPECT_EQ(pop->UU.U9.Proc_Entry, nullptr);
    EXPECT_EQ(lookup(e->PS_System_Dict, "break")->UU.U9.OpCode_Val, PS_Op_exit);
    EXPECT_NE(lookup(e->PS_System_Dict, "break"), lookup(e->PS_System_Dict, "exit"));
    // The table defines no findfont, StandardEncoding and procset; the
    // built-in prologue makes findfont the .findfont operator and
    // StandardEncoding a read-only standard encoding.
    EXPECT_EQ(lookup(e->PS_System_Dict, "procset"), nullptr);
    EXPECT_EQ(lookup(e->PS_System_Dict, "findfont"), lookup(e->PS_System_Dict, ".findfont"));
    EXPECT_EQ(lookup(e->PS_System_Dict, "StandardEncoding")->Item_Type, PS_TYPE_ARRAY);
    EXPECT_EQ(lookup(e->PS_System_Dict, "StandardEncoding")->Access, PS_Read_Only_Access);
    EXPECT_EQ(lookup(e->PS_System_Dict, ".findfont")->UU.U9.OpCode_Val, PS_Op_findfont);
    EXPECT_EQ(lookup(e->PS_System_Dict, "FontDirectory")->UU.U9.OpCode_Val, PS_OP_fontdirectory);
    // 261 operator names, two of them replaced by the dictionaries, the
    // ten constants and the prologue's two names.
    EXPECT_EQ(PS_Dict_Length(e->PS_System_Dict), 261 + 8 + 2);
    int opcodeUse[PS_OpCode_Count] = {};
    PS_Dict *sd = e->PS_System_Dict->UU.Dict_Val;
    for (int32_t i = 0; i < sd->Max_Length; i++)
        if (sd->Dict_Value[i] && sd->Dict_Value[i]->Item_Type == PS_TYPE_OpCode)
            opcodeUse[sd->Dict_Value[i]->UU.U9.OpCode_Val]++;
    EXPECT_EQ(opcodeUse[0] + opcodeUse[1], 0);
    EXPECT_EQ(opcodeUse[PS_Op_exit], 2);
    EXPECT_EQ(opcodeUse[PS_Op_systemdict] + opcodeUse[PS_Op_userdict], 0);
    EXPECT_EQ(std::string(PS_OpCode_NAMES[PS_Op_Equalsign]), "PS_OP_EQUALSIGN");
    EXPECT_EQ(std::string(PS_OpCode_NAMES[1]), "PS_OP_Nop");
    EXPECT_EQ(std::string(PS_OpCode_NAMES[PS_OP_procset]), "PS_OP_PROCSET");

    // A document changes things; reset restores the stacks.
    PS_Define_by_Name(e, e->PS_User_Dict, Varying("kept"), PS_Create_Integer_Item(e, 1));
    PS_Item *extra = PS_Create_Dict_Item(e, 3);
    PS_Push_Dict(e, extra);
    pushInt(e, 3);
    e->PS_Array_Level = 4;
    PS_Reset(in.E);
    EXPECT_EQ(PS_Stack_Length(e->PS_Dict_Stack), 2);
    EXPECT_EQ(PS_Get_Dict(e, 1), e->PS_User_Dict);
    EXPECT_EQ(PS_Stack_Length(e->PS_Oper_Stack), 0);
    EXPECT_EQ(e->PS_Array_Level, 0);
    EXPECT_NE(lookup(e->PS_User_Dict, "kept"), nullptr);
    EXPECT_EQ(e->BoundingBox.X_Min, 3.37e38f);
}

TEST(PSInit, DeleteFreesObjectsThatHoldThemselves)
{
    // Each program leaves arrays, dictionaries or graphics states that hold
    // themselves, directly or through others; the end of the environment
    // gives back every byte, and frees each object once.
    const char *const programs[] = {
        "/d 10 dict def d /x d put",
        "/this currentdict def",
        "/tmpuser 200 dict def tmpuser begin /this currentdict def end",
        "/a 1 array def a 0 a put",
        "/a [ 0 ] def /b [ a ] def a 0 b put",
        "/d 1 dict def /a [ d ] def d /a a put",
        "/p { 1 } def /p load 0 /p load put",
        // A view and its interval share one body, and each holds the other.
        "/a 3 array def /b a 1 2 getinterval def b 0 a put a 2 b put",
        "/d 2 dict def d /e d put d /f d put /g d def",
        // The ring runs through the graphics state that save copied.
        "/a [ 1 2 ] def a 0 setdash a 0 save put",
        "/a [ 1 2 ] def a 0 setdash gsave a 1 save put",
        // A long ring: a thousand nested arrays, the innermost holding the outermost.
        "/x 1 array def /y x def 1 1 1000 { pop /y [ y ] def } for x 0 y put",
        "/d 5 dict def d begin /me d def /s (text) def /n /name def /i 7 def end",
        "/d 5 dict def d /k d put d /k 1 put d /k d put",
    };
    for (const char *program : programs) {
        const int64_t before = Memory_Size;
        {
            Interp in;
            const int atStart = itemsAlive(in);
            EXPECT_EQ(in.fresh(program), "") << program;
            EXPECT_GT(itemsAlive(in), atStart) << program;
        }
        EXPECT_EQ(Memory_Size, before) << program;
    }
}

TEST(PSInit, HostSwitches)
{
    Interp in(false);
    in.Out.clear();
    PS_Test_Mode(in);
    PS_Test_Mode(in);
    EXPECT_EQ(in.Out, ">>> Testmode on \n>>> Testmode off \n");
    in.Out.clear();
    EXPECT_EQ(PS_Test_Dump(in), nullptr);
    EXPECT_EQ(in.Out, "%%%%[ Error: stackunderflow ; OffendingCommand: dump ]\n");
    // setoffset with a non-boolean or nothing: no error, stack untouched.
    EXPECT_EQ(in.fresh("setoffset"), "");
    EXPECT_EQ(in.fresh("5 setoffset"), "5");
    EXPECT_EQ(in.fresh("false setoffset"), "");
    EXPECT_FALSE(in->PS_Offset);
    // The host's error report: handler run, both stacks emptied, "dump"
    // defined in the current dictionary.
    pushInt(in, 1);
    in.Out.clear();
    PS_Item *err = PS_Get_Error_Item(in, "typecheck");
    PS_Error_Message(in, err);
    PS_Deaccess_Item(in, err);
    EXPECT_EQ(in.Out, "1\nOperanden_Stack\n---------------\nExec_Stack\n----------\n"); // "==" printed 1
    EXPECT_EQ(PS_Stack_Length(in->PS_Oper_Stack), 0);
    EXPECT_NE(lookup(in->PS_User_Dict, "dump"), nullptr);
    EXPECT_NE(lookup(in->PS_User_Dict, "setconditionhandler"), nullptr);
    in.Out.clear();
    PS_Error_Message(in, nullptr);
    EXPECT_EQ(in.Out, "");
}

// ---------------------------------------------------------------------------
// Scanner

namespace {
std::string scanSource;
size_t scanAt;
int fromSource(PS_Environment *)
{
    return scanAt < scanSource.size() ? static_cast<unsigned char>(scanSource[scanAt++]) : PS_End_Of_Input;
}

// Every token of a text, as show() writes them, "!err" for an error.
std::string scanAll(PS_Environment *E, const std::string &Text)
{
    scanSource = Text;
    scanAt = 0;
    int ch = fromSource(E);
    std::string r;
    for (int guard = 0; guard < 1000; guard++) {
        PS_Item *tok = nullptr;
        PS_Item *err = PS_Scanner(E, ch, tok, fromSource);
        if (err) {
            PS_Deaccess_Item(E, err);
            r += (r.empty() ? "" : " ") + ("!" + text(E->PS_Error_Name));
            continue;
        }
        if (!tok) {
            if (ch == PS_End_Of_Input)
                break;
            continue;
        }
        std::string s = show(tok);
        if (tok->Item_Type == PS_TYPE_STRING) { // bytes as hex for clarity
            Varying v = PS_Get_String_Value(tok);
            s = "(";
            for (int32_t i = 1; i <= v.Length(); i++) {
                unsigned char c = static_cast<unsigned char>(*v[i]);
                char b[8];
                snprintf(b, sizeof b, c >= 32 && c < 127 ? "%c" : "\\x%02x", c);
                s += b;
            }
            s += ")";
        }
        r += (r.empty() ? "" : " ") + s;
        PS_Discard_Item(E, tok);
    }
    return r;
}
} // namespace

TEST(PSScanner, Tokens)
{
    Interp in(false);
    PS_Define_by_Name(in, in->PS_User_Dict, Varying("five"), PS_Create_Integer_Item(in, 5));
    const struct {
        const char *text, *tokens;
    } cases[] = {
        {"<< /a 1 >>", "!syntaxerror /a 1 !syntaxerror"},
        {"<4142> <41 4 2>", "(AB) (AB)"},
        {"<414>", "(A)"},
        {"<>", "()"},
        {"<4", "!syntaxerror"},
        {"(a(b)c)", "(a(b)c)"},
        {"(a\\)b)", "(a)b)"},
        {"(\\101)", "(A)"},
        {"(\\q)", "(q)"},
        {"(\\0412)", "(!2)"},
        {"(\\n\\r\\t\\b\\f\\\\)", "(\\x0a\\x0d\\x09\\x08\\x0c\\)"},
        {"(\\777)", "(\\xff)"},
        {"(unclosed", "!syntaxerror"},
        {"()", "()"},
        {"12abc", "12abc"},
        {"- +", "0 0"},
        {".", "0.0"},
        {"1e5 -.5 1.5.2 1-2 1e", "100000.0 -0.5 1.5 1.0 1.0"},
        {"16#FF 16#ff 2#102 37#1 8#777 0#0x1f 36#Z", "255 255 2#102 37#1 511 31 35"},
        {"16#FFFFFFFF 16#100000001", "-1 1"},
        {"99999999999 -99999999999 2147483648 -2147483648", "1e+11 -1e+11 2.14748e+09 -2147483648"},
        {"/ ", "/"},
        {"/abc//five //nothing", "/abc 5 /nothing"},
        {"[ ] { }", "mark --]-- -proc- --}--"},
        {"1 % a comment\n2", "1 2"},
        {"% one\n% two\n3", "3"},
        {")x >y", ")x >y"},
        {"a\x80" "b", "a b"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(scanAll(in, c.text), c.tokens) << c.text;
    EXPECT_EQ(in.Out.find("Fehler"), std::string::npos);
    // A string of 70,000 characters: limitcheck, and the scan goes on after it.
    std::string big = "(" + std::string(70000, 'x') + ") 7";
    EXPECT_EQ(scanAll(in, big), "!limitcheck 7");
    EXPECT_EQ(scanAll(in, "(" + std::string(65535, 'y') + ")").size(), 65537u);
    PS_Item_Type type;
    EXPECT_EQ(PS_Radix_Integer_Convert(Varying("16#FF"), type), 255);
    EXPECT_EQ(type, PS_TYPE_INTEGER);
    PS_Radix_Integer_Convert(Varying("1#0"), type);
    EXPECT_EQ(type, PS_TYPE_NAME);
    PS_Radix_Integer_Convert(Varying("16#"), type);
    EXPECT_EQ(type, PS_TYPE_NAME);
}

// ---------------------------------------------------------------------------
// Executor and control operators

TEST(PSExec, ProgramsAndControl)
{
    Interp in;
    PS_Environment *e = in;
    PS_Define_by_Name(e, e->PS_User_Dict, Varying("x"), PS_Create_Integer_Item(e, 5));
    PS_Item *p = makeArray(e, {PS_Create_Integer_Item(e, 1), PS_Create_Integer_Item(e, 2)}, true);
    PS_Define_by_Name(e, e->PS_User_Dict, Varying("p"), p);
    PS_Item *a = makeArray(e, {PS_Create_Integer_Item(e, 1), PS_Create_Integer_Item(e, 2)});
    PS_Define_by_Name(e, e->PS_User_Dict, Varying("a"), a);
    const struct {
        const char *program, *result;
    } cases[] = {
        {"1 2 exch", "2 1"},
        {"x p a", "5 1 2 [1 2]"},
        {"/x", "/x"},
        {"(1 2 exch) exec", "2 1"},
        {"(1\n2\t3) exec", "1 2 3"},
        {"[1 2] exec 3", "[1 2] 3"},
        {"{1 {2} exec}", "{1 {2} exec}"},
        {"{1 {2} exec} exec", "1 2"},
        {"[ 1 2 3 ]", "[1 2 3]"},
        {"[ ]", "[]"},
        {"true {1} if false {2} if", "1"},
        {"true {1} {2} ifelse false {1} {2} ifelse", "1 2"},
        {"3 {1} repeat", "1 1 1"},
        {"0 {1} repeat -1 {1} repeat", ""},
        {"0 1 3 {} for", "0 1 2 3"},
        {"0 0.5 1 {} for", "0.0 0.5 1.0"},
        {"3 -1 1 {} for", "3 2 1"},
        {"1 1 0 {} for", ""},
        {"0 0 1 {} for", ""},
        {"2147483646 1 2147483647 {} for", "2147483646 2147483647"},
        {"{1 exit 2} loop 3", "1 3"},
        {"4 {1 true {exit} if 2} repeat", "1"},
        {"{{exit} stopped 8 exit} loop", "true 8"},
        {"{nosuchname} stopped", "true"},
        {"{1} stopped", "1 false"},
        {"5 stopped", "5 false"},
        {"countexecstack", "1"},
        {"{countexecstack} exec", "2"},
        {"true 5 if", "true 5 !typecheck:if"},
        {"true [1] if", "true [1] !typecheck:if"},
        {"nosuchname 1", "1 !undefined:nosuchname"},
        {"1 (a) roll", "1 (a) !typecheck:roll"},
        {"pop", " !stackunderflow:pop"},
        {"1 } 2", "1 2 !stackunderflow:}"},
        {"] ", " !stackunderflow:]"},
        {"mark 1 2 counttomark", "mark 1 2 2"},
        {"(a) true charpath", "(a) true !nocurrentpoint:charpath"},
        {"usertime 0 ge copypage 7", "true 7"},
        {"quit start 8", "8"},
        {"1 break", "1 !invalidexit:exit"},
        {"exit 9", "9 !invalidexit:exit"},
    };
    for (const auto &c : cases) {
        std::string got = in.fresh(c.program);
        if (!got.empty() && got[0] == ' ')
            got = got; // errors on an empty stack start with a blank
        EXPECT_EQ(got, c.result) << c.program;
    }
    EXPECT_EQ(in.fresh("[null null] execstack"), "[([null null] execstack)]");
    EXPECT_EQ(in.fresh("[] execstack"), "[] !rangecheck:execstack");
    // exit outside every loop is an error that sets no flag: the next
    // repeat runs all its passes.
    in.fresh("exit 9");
    EXPECT_FALSE(e->PS_Exit);
    EXPECT_EQ(in.fresh("2 {1} repeat"), "1 1");
    EXPECT_EQ(text(e->PS_Last_Error), "typecheck");
    EXPECT_EQ(text(e->PS_Abort_Error), "");
    PS_Clear_Oper(e);
}

TEST(PSExec, DefaultHandlerPrintsNothingAndGoesOn)
{
    // With an empty error dictionary the handler is the string "==", which
    // pops the offending command and prints it.
    Interp in(false);
    in.Out.clear();
    EXPECT_EQ(in.fresh("1 nosuchname 2"), "1 2");
    EXPECT_EQ(in.fresh("1 (x) roll 3"), "1 (x) 3");
    EXPECT_EQ(in.Out, "nosuchname\n--roll--\n");
    EXPECT_EQ(text(in->PS_Last_Error), "undefined");
    PS_Clear_Oper(in);
}

TEST(PSExec, HostileProgramsEndWithTheirErrors)
{
    Interp in;
    PS_Environment *e = in;
    e->Budget.Operation_Limit = 200000;
    in.Out.clear();
    EXPECT_EQ(in.fresh("{} loop"), "");
    EXPECT_EQ(text(e->PS_Abort_Error), "limitcheck");
    EXPECT_NE(in.Out.find("%%[ Error: limitcheck; OffendingCommand: "), std::string::npos) << in.Out;
    EXPECT_EQ(PS_Stack_Length(e->PS_Exec_Stack), 0);
    // A stopped run stays stopped until the host resets.
    EXPECT_EQ(in.fresh("1"), "");
    PS_Reset(in.E);
    EXPECT_EQ(in.fresh("1"), "1");
    EXPECT_EQ(text(e->PS_Abort_Error), "limitcheck"); // kept for the host
    e->PS_Abort_Error = "";

    PS_Reset(in.E);
    in.fresh("1000000000 {} repeat");
    EXPECT_EQ(text(e->PS_Abort_Error), "limitcheck");
    PS_Reset(in.E);
    e->PS_Abort_Error = "";
    in.fresh("1 0 0 {pop} for");
    EXPECT_EQ(text(e->PS_Abort_Error), "limitcheck");

    // Endless recursion: the execution stack fills and unwinds.
    PS_Reset(in.E);
    e->PS_Abort_Error = "";
    e->PS_Last_Error = "";
    PS_Item *f = makeArray(e, {PS_Create_Name_Item(e, Varying("f"))}, true);
    PS_Define_by_Name(e, e->PS_User_Dict, Varying("f"), f);
    std::string r = in.fresh("f 5");
    EXPECT_EQ(r.substr(0, 1), "5") << r.substr(0, 200);
    EXPECT_EQ(text(e->PS_Abort_Error), "") << r.substr(0, 200);
    EXPECT_EQ(text(e->PS_Last_Error), "execstackoverflow");
    EXPECT_EQ(text(e->PS_Abort_Error), "");
    EXPECT_EQ(PS_Stack_Length(e->PS_Exec_Stack), 0);

    // 100,000 nested procedure marks fill the operand stack.
    PS_Reset(in.E);
    e->Budget.Operation_Limit = PS_Default_Operation_Limit;
    std::string nested(100000, '{');
    in.runFile(nested);
    EXPECT_LE(PS_Stack_Length(e->PS_Oper_Stack), 2000);
    EXPECT_GT(Interp::errors().size(), 40000u);
    // The file ends inside the procedures: a syntax error last.
    EXPECT_EQ(Interp::errors()[Interp::errors().size() - 2].substr(0, 14), "stackoverflow:");
    EXPECT_EQ(Interp::errors().back().substr(0, 12), "syntaxerror:");
    EXPECT_EQ(text(e->PS_Abort_Error), "");
    PS_Reset(in.E);
    std::string longString = in.runFile("(" + std::string(70000, 'a') + ") 1");
    EXPECT_EQ(longString.substr(0, 100), "1 !limitcheck:-");
    EXPECT_EQ(in.runFile("(" + std::string(65535, 'a') + ")").size(), 65537u);

    // The memory budget stops the run.
    PS_Reset(in.E);
    e->Budget.VM_Limit = e->Budget.VM_Used + 1000;
    in.fresh("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30");
    EXPECT_EQ(text(e->PS_Abort_Error), "VMerror");
    e->Budget.VM_Limit = PS_Default_VM_Limit;
    PS_Reset(in.E);
    PS_Clear_Oper(e);
}

// A file's integers and operator names take a shorter way than a string's
// tokens (read in place, integers handed to path operators by value): the
// same programs give the same stacks and errors both ways.
TEST(PSExec, FileTokensGiveWhatStringTokensGive)
{
    Interp in;
    std::string many;
    for (int i = 0; i < 2005; i++)
        many += std::to_string(i % 7) + (i % 10 == 9 ? "\n" : " ");
    for (const std::string &p : {
             std::string("newpath 3 4 lineto 5"),
             std::string("0 0 moveto 1 2 3 4 5 6 7 8 9 10 lineto currentpoint"),
             std::string("0 0 moveto 1 2 rlineto 1 2 3 4 5 6 rcurveto 4 5 rmoveto 7 8 9 10 11 12 curveto currentpoint"),
             std::string("0 0 moveto 2 3 4 5 6 7 8 curveto currentpoint pathbbox"),
             std::string("0 0 moveto 1 lineto"),
             std::string("1 2 moveto 3 4 (x) lineto"),
             std::string("/lineto {add} def 0 0 moveto 1 2 lineto /moveto /pop load def 5 6 moveto"),
             std::string("1 2 add 3 -4 mul 2147483647 1 add -0 +7 007 99999999999"),
             std::string("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 count"),
             std::string("0.5 -.25 +1.5 5. 00.5 -0.0 1.2.3 1e5 .5e1 3.14159265358979 0.1234567890123456 . - + -."),
             std::string("0.1 0.2 add 1.7 10 mul 123456789012345678 0.00000000000000000000001 2147483648 -2147483649"),
             std::string("0.5 0.5 moveto 1.5 2 lineto 0.25 0.75 rlineto currentpoint 2.5 3 4 5.5 6 7 curveto currentpoint"),
             many + "count",
             std::string("0 0 moveto 1 2 lineto 3 4 lineto closepath 5 6 moveto {1 2 lineto} exec 7 8 lineto"),
             // An operator's name, looked up once, after every kind of change
             // of the dictionary stack or of a dictionary on it: begin, end,
             // def, put, store, a dictionary grown, an error's handler.
             std::string("3 4 add /d 5 dict def d begin /add /mul load def 3 4 add end 3 4 add d begin 3 4 add "
                         "d /add /sub load put 3 4 add currentdict /add /exch load put 3 4 add end 3 4 add "
                         "userdict /add /sub load put 3 4 add /add /mul load store 3 4 add "
                         "userdict /add /add load put 3 4 add"),
             std::string("3 4 add /e 1 dict def e begin /a 1 def /b 2 def /c 3 def /add /mul load def 3 4 add "
                         "end 3 4 add (x) 1 add pop 3 4 add e begin 3 4 add end 3 4 add"),
         }) {
        Interp viaString;
        const std::string fromString = viaString.fresh(p);
        PS_Clear_Oper(viaString);
        Interp viaFile;
        EXPECT_EQ(viaFile.runFile(p), fromString) << p.substr(0, 200);
        PS_Clear_Oper(viaFile);
    }
    // Reals read in place equal those the general scanner reads (cvr),
    // to the bit.
    std::string reals, trues;
    for (const char *r : {"0.1", "0.2", "0.3", "-0.7", "3.14159265358979", "123456.789", "0.000001", "1.5",
                          "99999.99999", "0.02", "-.125", "16777217.0", "7.", "0.000000000000000000001"}) {
        reals += std::string("(") + r + ") cvr " + r + " eq ";
        trues += trues.empty() ? "true" : " true";
    }
    {
        Interp viaFile;
        EXPECT_EQ(viaFile.runFile(reals), trues);
        PS_Clear_Oper(viaFile);
    }
    // A record the budget refuses: the path operator's operands go back on
    // the stack and the run stops, as without the shorter way.
    PS_Environment *e = in;
    std::string lines = "0 0 moveto";
    for (int i = 0; i < 400; i++)
        lines += " " + std::to_string(i) + " 1 lineto";
    PS_Reset(in.E);
    e->PS_Abort_Error = "";
    e->Budget.VM_Limit = e->Budget.VM_Used + static_cast<int64_t>(lines.size()) + 6000;
    const std::string r = in.runFile(lines);
    EXPECT_EQ(text(e->PS_Abort_Error), "VMerror");
    // The refused lineto's two numbers, then the operator (the stop names it).
    ASSERT_GT(r.size(), 13u);
    EXPECT_EQ(r.substr(r.size() - 13), " 1 --lineto--") << r;
    EXPECT_EQ(r.find(' '), r.size() - 13) << r;
    e->Budget.VM_Limit = PS_Default_VM_Limit;
    PS_Reset(in.E);
    PS_Clear_Oper(e);
}

namespace {
// The program's private folder for the files these tests write (removed at
// exit; the shared temporary folder holds no fixed names).
const std::string &psTemp()
{
    static const std::string dir = velmotest::tempDir() + "/";
    return dir;
}

std::string writeTemp(const std::string &Name, const std::string &Bytes)
{
    std::string path = psTemp() + "velmo_ps_" + Name;
    FILE *fp = fopen(path.c_str(), "wb");
    fwrite(Bytes.data(), 1, Bytes.size(), fp);
    fclose(fp);
    return path;
}
PS_Item *openFile(PS_Environment *E, const std::string &Path, PS_Item *&File)
{
    PS_Item *n = PS_Create_String_Const(E, Varying(Path.c_str()));
    PS_Item *a = PS_Create_String_Const(E, Varying("r"));
    PS_Access_Item(n);
    PS_Access_Item(a);
    PS_Item *err = PS_Create_File_Item(E, n, a, File);
    PS_Deaccess_Item(E, n);
    PS_Deaccess_Item(E, a);
    return err;
}
std::string readAll(PS_Environment *E, PS_Item *File)
{
    std::string s;
    for (int c; (c = PS_Get_Next_Char(E, File)) != PS_End_Of_Input;)
        s += static_cast<char>(c);
    return s;
}
} // namespace

TEST(PSFiles, ContainersAndImportMode)
{
    Interp in;
    PS_Environment *e = in;
    auto image = [&](const std::string &bytes) {
        std::string path = writeTemp("image", bytes);
        PS_Item *f = nullptr;
        PS_Item *err = openFile(e, path, f);
        if (err)
            return "!" + errorName(e, err);
        PS_Access_Item(f);
        std::string s = readAll(e, f);
        PS_Deaccess_Item(e, f);
        return s;
    };
    auto le = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto be = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
    // Plain text: tab as space, line feed as carriage return, 128 too.
    EXPECT_EQ(image("a\tb\nc\x80" "d\xe9"), "a b\rc\rd\xe9");
    EXPECT_EQ(image("ab"), "ab"); // shorter than the probe
    // Files of one read's size and beyond come whole.
    for (size_t n : {size_t(65535), size_t(65536), size_t(65537), size_t(300001)}) {
        std::string big(n, 'x');
        big[0] = 'a';
        big[n - 1] = 'z';
        EXPECT_EQ(image(big), big) << n;
    }
    // A binary EPS larger than one read: its PostScript section.
    std::string bigEps = std::string("\xc5\xd0\xd3\xc6", 4) + le(30) + le(100000) + std::string(18, 'P') +
                         std::string(100000, 'q') + "TIFF";
    EXPECT_EQ(image(bigEps), std::string(100000, 'q'));
    // Binary EPS: only the PostScript section.
    std::string eps = std::string("\xc5\xd0\xd3\xc6", 4) + le(30) + le(5) + std::string(18, 'P') + "HELLO" + "TIFF";
    EXPECT_EQ(image(eps), "HELLO");
    EXPECT_EQ(image(std::string("\xc5\xd0\xd3\xc6", 4) + le(30) + le(0xFFFFFFF0u) + std::string(18, 'P') + "HI"),
              "HI");
    EXPECT_EQ(image(std::string("\xc5\xd0\xd3\xc6", 4) + le(0xFFFFFFF0u) + le(5) + "xx"), "");
    // Segments: every segment's data, whatever its kind, to a cut header.
    std::string pfb = std::string("\x80\x01", 2) + le(3) + "abc" + std::string("\x80\x02", 2) + le(2) + "de" +
                      std::string("\x80\x03", 2);
    EXPECT_EQ(image(pfb), "abcde");
    EXPECT_EQ(image(std::string("\x80\x01", 2) + le(100) + "short"), "short");
    // Records: kinds 1 and 2 data, 0 skipped, 5 ends; hostile lengths end it.
    auto rec = [&](int32_t len, uint16_t kind, const std::string &body) {
        return be(static_cast<uint32_t>(len)) + std::string{char(kind), char(kind >> 8)} + body;
    };
    EXPECT_EQ(image(rec(5, 1, "abc") + rec(8, 0, "zz") + rec(4, 2, "de") + rec(6, 5, "") + "junk"), "abcde");
    for (int32_t bad : {0, 1, -1, 2147483647})
        EXPECT_EQ(image(rec(5, 1, "abc") + rec(bad, 1, "xyzxyz")), "abc") << bad;
    EXPECT_EQ(image(rec(5, 1, "abc") + rec(3, 1, "xyzxyz")), "abcx");
    EXPECT_EQ(image(rec(5, 1, "abc") + rec(3, 0, "")), "abc");
    EXPECT_EQ(image(rec(-1, 0, "abc")), "");
    // A missing file: ioerror, the input file name unchanged.
    e->PS_Input_Filename = "/some/where.eps";
    PS_Item *f = nullptr;
    EXPECT_EQ(errorName(e, openFile(e, "/nonexistent-velmo/x.ps", f)), "ioerror");
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(text(e->PS_Input_Filename), "/some/where.eps");
    // Import mode: only the named file opens; others stop the run.
    std::string allowed = writeTemp("allowed.ps", "1 2");
    std::string other = writeTemp("other.ps", "3");
    PS_Set_Import_File(e, Varying(allowed.c_str()));
    EXPECT_EQ(errorName(e, openFile(e, other, f)), "invalidfileaccess");
    EXPECT_EQ(errorName(e, openFile(e, allowed, f)), "");
    PS_Access_Item(f);
    EXPECT_EQ(readAll(e, f), "1 2");
    PS_Deaccess_Item(e, f);
    // A native operator that opens another file: the run stops.
    PS_Define_Function(e, Varying("openother"), [](PS_Environment *E) -> PS_Item * {
        PS_Item *file = nullptr;
        std::string path = psTemp() + "velmo_ps_other.ps";
        PS_Item *err = openFile(E, path, file);
        PS_Discard_Item(E, file);
        return err;
    });
    in.Out.clear();
    EXPECT_EQ(in.fresh("1 openother 2"), "1 user defined");
    EXPECT_EQ(text(e->PS_Abort_Error), "invalidfileaccess");
    EXPECT_NE(in.Out.find("%%[ Error: invalidfileaccess; OffendingCommand: user defined ]%%"), std::string::npos)
        << in.Out;
    e->PS_Import_Mode = false;
    PS_Reset(in.E);
    // A file run by the executor, its last token right at the end.
    std::string prog = writeTemp("prog.ps", "1 2 exch\n(x)");
    PS_Load_File(e, Varying(prog.c_str()));
    EXPECT_EQ(stack(e), "2 1 (x)");
    PS_Clear_Oper(e);
}

namespace {
std::string encrypt(const std::string &Plain, uint16_t R = 55665)
{
    std::string out;
    for (unsigned char p : Plain) {
        unsigned char c = static_cast<unsigned char>(p ^ (R >> 8));
        R = static_cast<uint16_t>((c + R) * 52845u + 22719u);
        out += static_cast<char>(c);
    }
    return out;
}
std::string hex(const std::string &Bytes, size_t Line)
{
    static const char *d = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < Bytes.size(); i++) {
        unsigned char b = static_cast<unsigned char>(Bytes[i]);
        out += d[b >> 4];
        out += d[b & 15];
        if (Line && (i + 1) % (Line / 2) == 0)
            out += '\n';
    }
    return out;
}
} // namespace

TEST(PSFiles, EexecBinaryAndHexadecimalGiveTheSameText)
{
    Interp in;
    PS_Environment *e = in;
    std::string plain = std::string("rnd4") + "/Private 8 dict dup begin\n/RD{string currentfile exch readstring pop}"
                                              " executeonly def\n" + std::string("\x04\x00\xff charstring bytes", 21) +
                        "\nmark currentfile closefile\n";
    std::string cipher = encrypt(plain);
    auto decrypted = [&](const std::string &bytes) {
        std::string path = writeTemp("eexec", bytes);
        PS_Item *f = nullptr;
        PS_Item *err = openFile(e, path, f);
        EXPECT_EQ(err, nullptr);
        PS_Access_Item(f);
        // The clear-text part up to "eexec" and its line end.
        std::string head;
        for (int c; (c = PS_Get_Next_Char(e, f)) != PS_End_Of_Input && c != 13;)
            head += static_cast<char>(c);
        EXPECT_EQ(head, "currentfile eexec");
        PS_Start_Eexec(f);
        std::string s = readAll(e, f);
        PS_Deaccess_Item(e, f);
        return s;
    };
    std::string clear = "currentfile eexec\n";
    std::string binary = decrypted(clear + cipher);
    EXPECT_EQ(binary, plain.substr(4));
    EXPECT_EQ(decrypted(clear + hex(cipher, 64)), plain.substr(4));
    EXPECT_EQ(decrypted(clear + "\r\n\t" + hex(cipher, 0)), plain.substr(4));
    // Segmented: the ASCII part, then the binary part.
    auto le = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    std::string pfb = std::string("\x80\x01", 2) + le(clear.size()) + clear + std::string("\x80\x02", 2) +
                      le(cipher.size()) + cipher + std::string("\x80\x03", 2);
    EXPECT_EQ(decrypted(pfb), plain.substr(4));
    // Decryption and hex digits.
    uint16_t r = 55665;
    EXPECT_EQ(PS_Decryption(static_cast<unsigned char>(cipher[0]), r), 'r');
    EXPECT_EQ(Decode_Hex('g', '1'), 1);
    EXPECT_EQ(Decode_Hex('F', 'f'), 255);
    EXPECT_EQ(Decode_Hex('0', '9'), 9);
}

TEST(PSDump, Texts)
{
    Interp in(false);
    PS_Environment *e = in;
    in.Out.clear();
    in.fresh("1 2 3 dumpoper");
    EXPECT_EQ(in.Out, "---------- OPER >>>>>>>>>>\n 0 1 2<<<<<<<<<< OPER ----------\n");
    in.Out.clear();
    PS_Item *s = PS_Create_String_Const(e, Varying("abc"));
    PS_Access_Item(s);
    PS_Dump_Items(s, 0);
    EXPECT_EQ(in.Out, "[L,u,1](PS_TYPE_STRING) (3,1) abc\n\n");
    PS_Deaccess_Item(e, s);
    in.Out.clear();
    PS_Dump_Buffer(Varying(("tab\there  " + std::string(1, '\xe4')).c_str()));
    EXPECT_EQ(in.Out, "tab<9>here  <-28>");
    in.Out.clear();
    PS_Dump_Buffer(Varying(std::string(70, 'x').c_str()));
    EXPECT_EQ(in.Out, std::string(65, 'x') + "\n" + std::string(5, 'x'));
    in.Out.clear();
    PS_Dump_Buffer(Varying(""));
    EXPECT_EQ(in.Out, "L\xe4nge 0 --> NIL\n");
    in.Out.clear();
    PS_Dump_Environment(nullptr);
    EXPECT_EQ(in.Out, "Environment ist NIL NIL NIL NIL !!!!!!!\n");
    in.Out.clear();
    PS_Path *path = nullptr;
    PS_Path *p = PS_Create_Path(e, path);
    PS_Create_Move_Segment(e, p->Contour, 1, 2);
    PS_Create_Arc_Segment(e, p->Contour, 10, 0, 0, 0, 10, 0, 0, 10, 0, 90, true);
    PS_Create_Closepath_Segment(e, p->Contour, 0, 10, 1, 2);
    PS_Dump_Path(path);
    EXPECT_EQ(in.Out, "moveto       1 2\n"
                      "arc          Xa 0 Ya 0 R1 10 R2 0 R3 0 R4 10 P1 0 P2 90 O   TRUE\n"
                      "closepath\n");
    PS_Delete_Path(e, path);
    in.Out.clear();
    EXPECT_EQ(in.fresh("5 dumpdict"), "5");
    EXPECT_EQ(in.Out, "---------- DICT >>>>>>>>>>\n<<<<<<<<<< DICT ----------\ndumpdict\n");
    PS_Clear_Oper(e);
}

TEST(PSDsc, BoundingBoxAndProcsets)
{
    Interp in;
    PS_Environment *e = in;
    std::string module = writeTemp("module.ps", "(module ran)\n%%BeginProcSet: Inner 1 0\n(inner)\n%%EndProcSet\n");
    PS_Define_by_Name(e, e->PS_Procset_Dict, Varying("Lib"), PS_Create_String_Const(e, Varying(module.c_str())));
    std::string doc = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 100 200\n%%HiResBoundingBox: 0.5 0 99.5 200\n"
                      "%%DocumentProcSets: Lib 1.2 0\n%%BeginProcSet: Lib 1.2 0\n(embedded body)\n%%EndProcSet\n"
                      "%%BeginResource: font Foo\n(font body)\n%%EndResource\n1\n";
    EXPECT_EQ(in.fresh(doc), "(module ran) (inner) (font body) 1");
    EXPECT_EQ(e->BoundingBox.X_Min, 0.5f);
    EXPECT_EQ(e->BoundingBox.X_Max, 99.5f);
    EXPECT_EQ(e->BoundingBox.Y_Max, 200.0f);
    EXPECT_NE(lookup(e->PS_Procset_Loaded_Dict, "Lib_1.2_0"), nullptr);
    // Again in the same document: loaded already, the body is skipped.
    EXPECT_EQ(in.fresh("%%BeginProcSet: Lib 1.2 0\n(embedded)\n%%EndProcSet\n2"), "2");
    // A box without four numbers keeps the values.
    in.fresh("%%BoundingBox: (atend)\n");
    EXPECT_EQ(e->BoundingBox.X_Max, 99.5f);
    // After a reset the module runs again.
    PS_Reset(in.E);
    EXPECT_EQ(in.fresh("%%DocumentProcSets: Lib 2.0 0\n3"), "(module ran) (inner) 3");
    EXPECT_EQ(lookup(e->PS_Procset_Loaded_Dict, "Lib_1.2_0"), nullptr);
    PS_Clear_Oper(e);
}

namespace {
bool run(const std::string &Command) { return std::system(Command.c_str()) == 0; }
} // namespace

TEST(PSFiles, NimbusSansDecryptsAsFontToolsDoes)
{
    // The binary font, its segmented form (t1binary) and a hexadecimal form
    // with line breaks (t1ascii) give the same clear text after eexec, equal
    // to fontTools' decryption of the encrypted part.
    const std::string t1 = "/usr/share/fonts/type1/urw-base35/NimbusSans-Regular.t1";
    if (!fopen(t1.c_str(), "rb") || !run("command -v t1ascii t1binary >/dev/null") ||
        !run(velmotest::fontToolsPython() + " -c 'import fontTools.t1Lib' 2>/dev/null"))
        VELMO_SKIP_WITHOUT_PEER("fonts-urw-base35, t1utils or fontTools missing");
    std::string dir = psTemp();
    std::string pfa = dir + "velmo_nimbus.pfa", pfb = dir + "velmo_nimbus.pfb", ref = dir + "velmo_nimbus.plain";
    ASSERT_TRUE(run("t1ascii " + t1 + " " + pfa + " && t1binary " + pfa + " " + pfb));
    ASSERT_TRUE(run(velmotest::fontToolsPython() + " -c \"import sys; from fontTools.t1Lib import read, findEncryptedChunks; "
                    "from fontTools.misc import eexec; data = read(sys.argv[1])[0]; "
                    "chunk = [c for e, c in findEncryptedChunks(data) if e][0]; "
                    "open(sys.argv[2], 'wb').write(eexec.decrypt(chunk, 55665)[0][4:])\" " +
                    t1 + " " + ref));
    std::string expected = velmotest::readFile(ref);
    ASSERT_GT(expected.size(), 10000u);
    Interp in;
    for (const std::string &path : {t1, pfb, pfa}) {
        PS_Item *f = nullptr;
        ASSERT_EQ(openFile(in, path, f), nullptr) << path;
        PS_Access_Item(f);
        std::string head;
        for (int c; (c = PS_Get_Next_Char(in, f)) != PS_End_Of_Input;) {
            head += static_cast<char>(c);
            if (head.size() >= 6 && head.compare(head.size() - 6, 6, "eexec\r") == 0)
                break;
        }
        PS_Start_Eexec(f);
        std::string plain = readAll(in, f);
        PS_Deaccess_Item(in, f);
        ASSERT_GE(plain.size(), expected.size()) << path;
        EXPECT_EQ(plain.substr(0, expected.size()), expected) << path;
        EXPECT_NE(plain.find("/CharStrings"), std::string::npos);
    }
}

// ---------------------------------------------------------------------------
// Ghostscript as the oracle

TEST(PSOracle, StackAndControlOperatorsAgreeWithGhostscript)
{
    std::string probe;
    if (!velmotest::gsResult("1", &probe))
        VELMO_SKIP_WITHOUT_PEER("Ghostscript missing");
    EXPECT_EQ(probe, "1");
    const char *same[] = {
        "(a) (b) (c) 3 1 roll", "(a) (b) (c) 3 -1 roll", "(a) (b) (c) 3 -4 roll", "1 2 3 4 4 6 roll",
        "(a) (b) 0 index", "(a) (b) 1 index", "(a) (b) 2 copy", "(a) 0 copy", "1 2 exch", "1 dup",
        "mark 1 2 counttomark", "1 mark 2 3 cleartomark", "1 2 clear 3", "1 2 count",
        "true {1} if false {2} if", "true {1} {2} ifelse", "3 {1} repeat", "0 {1} repeat",
        "0 1 3 {} for", "0 0.5 1 {} for", "3 -1 1 {} for", "1 1 0 {} for", "{1 exit 2} loop 3",
        "{nosuchname} stopped", "{1} stopped", "[1 2] exec",
        "{1 {2} exec} exec", "[ 1 [ 2 ] ]", "{1 {2} 3}", "[ ]", "/x", "(a(b)c)", "<4142> <41 4 2>",
        "16#FF 8#17", "-.5 1.5", "mark", "null", "1 (a) roll", "pop", "1 index", "-1 index",
        "(a) -1 copy", "(a) /n copy", "true 5 if", "true [1] if", "1 2 (x) repeat",
        "nosuchname", "(abc) (xyz) copy", "(ab) (wxyz) copy", "[1 2 3] [0 0] copy",
        "[1 2] [7 8 9] copy",
    };
    std::vector<std::string> gs;
    ASSERT_TRUE(velmotest::gsResults(std::vector<std::string>(std::begin(same), std::end(same)), &gs));
    for (size_t i = 0; i < gs.size(); ++i)
        EXPECT_EQ(velmotest::psResult(same[i]), gs[i]) << same[i];
    // Deliberate deviations: decimal integers beyond 32 bits read as reals
    // (Ghostscript 10's integers have 64) and radix numbers wrapping at 32 bits; a lone
    // last hexadecimal digit is dropped (Ghostscript pads it with 0).
    const struct {
        const char *program, *ours;
    } differ[] = {
        {"99999999999", "1e+11"},
        {"16#100000001", "1"},
        {"<414>", "(A)"},
    };
    std::vector<std::string> programs;
    for (const auto &d : differ)
        programs.push_back(d.program);
    ASSERT_TRUE(velmotest::gsResults(programs, &gs));
    for (size_t i = 0; i < programs.size(); ++i) {
        EXPECT_EQ(velmotest::psResult(differ[i].program), differ[i].ours);
        EXPECT_NE(gs[i], differ[i].ours) << differ[i].program;
    }
}

TEST(PSOracle, LoopIdiomsAgreeWithGhostscript)
{
    // exit leaves the innermost loop at once, from any depth of if, ifelse,
    // exec and procedures; the rest of the body does not run again.
    std::string probe;
    if (!velmotest::gsResult("1", &probe))
        VELMO_SKIP_WITHOUT_PEER("Ghostscript missing");
    const char *idioms[] = {
        // Euclid's gcd: 21
        "1071 462 { dup 0 eq { pop exit } if exch 1 index mod } loop",
        "4 {1 true {exit} if 2} repeat",
        "0 { 1 add dup 4 lt { } { exit } ifelse 99 pop } loop",
        "0 { 1 add dup 5 ge { dup 3 gt { exit } { } ifelse } if } loop",
        "/q { { exit } if } def /p { true q 99 } def 0 { 1 add p } loop",
        "0 { 1 add dup 3 eq { (exit) cvx exec } if } loop",
        "0 { 1 add { dup 2 eq { exit } if } exec 7 pop } loop",
        "0 1 10 { dup 5 eq { exit } if } for",
        "0 0.5 10 { dup 1.5 ge { exit } if } for",
        "10 -2 0 { dup 6 le { exit } if 1 pop } for",
        "[1 2 3 4] { dup 3 eq { exit } if } forall",
        "(abcd) { dup 99 eq { exit } if } forall",
        "1 dict dup /a 1 put { pop pop 7 exit 8 } forall",
        "3 { 2 { 1 exit 9 } repeat 5 } repeat",
        "0 1 2 { { 10 exit } loop } for",
        "0 { 1 add dup 2 eq { { exit } loop } if dup 3 eq { exit } if } loop",
        "{ { exit } stopped 8 exit } loop",
        "5 { 1 } repeat 0 { 1 add dup 1000 eq { exit } if } loop",
        "newpath 0 0 moveto 1 1 lineto 2 2 lineto { pop pop 1 } { pop pop 2 exit } {} {} pathforall",
        "{ 1 exit } loop { 2 exit } loop 3 { 3 } repeat",
    };
    const std::vector<std::string> programs(std::begin(idioms), std::end(idioms));
    std::vector<std::string> gs;
    ASSERT_TRUE(velmotest::gsResults(programs, &gs));
    EXPECT_EQ(gs[0], "21");
    for (size_t i = 0; i < gs.size(); ++i)
        EXPECT_EQ(velmotest::psResult(programs[i]), gs[i]) << programs[i];
}

// Each program's result in our interpreter against Ghostscript's (cached);
// Ghostscript's results, empty without Ghostscript (a failure when it does
// not answer them all).
std::vector<std::string> agreeWithGhostscript(const std::vector<std::string> &Programs)
{
    std::vector<std::string> gs;
    std::string probe;
    if (!velmotest::gsResult("1", &probe))
        return {};
    if (!velmotest::gsResults(Programs, &gs)) {
        ADD_FAILURE() << "Ghostscript did not answer every program";
        return {};
    }
    for (size_t i = 0; i < gs.size(); ++i)
        EXPECT_EQ(velmotest::psResult(Programs[i]), gs[i]) << Programs[i];
    return gs;
}

TEST(PSOracle, StopUnwindsToItsStoppedLikeGhostscript)
{
    // stop and every error inside stopped leave everything between at once:
    // loops of each kind, procedures, nested loops; each stopped catches its
    // own, and an error caught inside leaves the outer one able to catch.
    const std::vector<std::string> gs = agreeWithGhostscript({
        "{ true { stop } if 99 } stopped",
        "{ 0 { 1 add dup 3 eq { stop } if } loop 99 } stopped",
        "{ { 1 0 div } loop 99 } stopped",
        "{ 1 1 10 { stop } for 99 } stopped",
        "{ 1 0.5 3 { dup 2 ge { stop } if } for 99 } stopped",
        "{ { { stop } loop 98 } loop 99 } stopped",
        "{ 5 { 7 stop 8 } repeat 99 } stopped",
        "{ [1 2 3] { dup 2 eq { stop } if } forall 99 } stopped",
        "{ (abc) { stop } forall 99 } stopped",
        "{ 1 dict dup /a 1 put { stop } forall 99 } stopped",
        "{ newpath 0 0 moveto 1 1 lineto { pop pop stop } { } { } { } pathforall 99 } stopped",
        "{ 3 { 0 1 5 { 2 { 1 0 div } repeat } for } repeat 99 } stopped",
        "/p { 2 { stop } repeat } def { 0 { 1 add dup 2 eq { p } if } loop 99 } stopped",
        "{ { stop } stopped 5 { stop } stopped 6 } stopped",
        "{ { 1 0 div } stopped { nosuchname } stopped 7 } stopped",
        "{ { { 1 0 div } loop } stopped 1 0 div 9 } stopped",
        "{ 0 { 1 add dup 3 eq { exit } if { stop } stopped pop } loop 99 } stopped",
        "{ { exit } stopped } stopped",
        "{ 4 { { stop } stopped pop } repeat 5 } stopped",
        "{ 2 { { 1 exit } loop 2 stop } repeat } stopped 3",
        "0 { 1 add dup 5 eq { exit } if { { stop } loop } stopped pop } loop",
    });
    if (gs.empty())
        VELMO_SKIP_WITHOUT_PEER("Ghostscript missing");
    ASSERT_EQ(gs.size(), 21u);
    EXPECT_EQ(gs[0], "true");
}

// Inside stopped an error runs the program's own handler from errordict
// with the offending command on the operand stack (the operator itself, or
// the name not found); a handler that stops makes stopped true, one that
// returns lets the program go on after the failed operator.
TEST(PSOracle, ProgramsErrorHandlersRunInsideStoppedLikeGhostscript)
{
    const std::vector<std::string> gs = agreeWithGhostscript({
        "errordict /undefinedresult { (handled) stop } put { 1 0 idiv 5 } stopped",
        "errordict /undefinedresult { pop 42 } put { 1 0 idiv 5 } stopped",
        "errordict /undefined { } put { nosuchname 6 } stopped",
        "errordict /typecheck { type } put { 1 (a) add 7 } stopped",
        "errordict /rangecheck { pop stop } put { { -1 array } stopped 8 } stopped",
        "errordict /undefinedresult { stop } put { 0 { 1 add dup 3 eq { 1 0 div } if } loop } stopped",
        "{ 1 0 idiv } stopped { nosuchname } stopped",
    });
    if (gs.empty())
        GTEST_SKIP() << "Ghostscript missing";
    ASSERT_EQ(gs.size(), 7u);
    EXPECT_EQ(gs[1], "1 0 42 5 false");
}

TEST(PSOracle, NumberLimitsAndStackLimitsAgreeWithGhostscript)
{
    // Reals beyond their range are undefinedresult (arithmetic) or
    // limitcheck (reading); a full stack is its own overflow at once; exit
    // outside every loop is invalidexit; a moveto after a moveto replaces it.
    const std::vector<std::string> gs = agreeWithGhostscript({
        "1e38 10 mul", "1e38 10 mul dup sub", "1e38 -10 mul", "3e38 3e38 add", "3.4e38 3.4e38 add",
        "1e20 1e20 mul", "1e38 0.01 div", "1 1e-45 div", "1 0 div", "0 -1 exp", "0.0 -1 exp",
        "1e38 10 mul cvi", "5 1e38 10 mul lt", "1e38 10 mul 5 add", "1e38 1e38 add", "1e38 3 mul 0 mul",
        "1e-45 1e-45 mul", "1e30 cvi", "(1e39) cvr", "(-1e39) cvi", "exit", "1 2 exit 3",
        "0 0 moveto 1 0 moveto 2 0 moveto currentpoint",
        "newpath 0 0 moveto 1 0 moveto 2 2 lineto 3 3 moveto 4 4 moveto {(m)} {(l)} {(c)} {(p)} pathforall",
        "newpath 0 0 moveto 1 0 rmoveto 5 5 lineto closepath 7 7 moveto {(m)} {(l)} {(c)} {(p)} pathforall",
    });
    if (gs.empty())
        VELMO_SKIP_WITHOUT_PEER("Ghostscript missing");
    ASSERT_EQ(gs.size(), 25u);
    EXPECT_EQ(gs[0], "1e+38 10 !undefinedresult");
    // A full stack is its own overflow (Ghostscript leaves a copy of the
    // full stack on the operand stack, which we do not).
    EXPECT_EQ(velmotest::psResult("{ 1 dict begin } loop"), "-dict- !dictstackoverflow");
    EXPECT_EQ(velmotest::psResult("/p { p 1 } def p"), " !execstackoverflow");
    EXPECT_EQ(velmotest::psResult("/p { { p } loop } def p"), " !execstackoverflow");
    const std::string full = velmotest::psResult("{ 1 } loop");
    EXPECT_EQ(full.substr(full.size() - 15), " !stackoverflow");
    // Deliberately: exp beyond the reals' range is undefinedresult too
    // (Ghostscript 10 leaves an infinity, which nothing can print or draw).
    EXPECT_EQ(velmotest::psResult("2 1000 exp"), "2 1000 !undefinedresult");
    EXPECT_EQ(velmotest::psResult("2 127 exp 1e38 gt"), "true");
}

} // namespace test_psexec
} // namespace
