// Ghostscript as the oracle of the PostScript interpreter.
#include "psoracle.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "ps_dispatch.h"
#include "ps_exec.h"
#include "ps_init.h"
#include "ps_stack.h"
#include "testfonts.h"
#include "util_out.h"

namespace velmotest {

namespace {

// Defines canon, which takes one value off the operand stack and prints it. An array first leaves
// its executable flag on the stack to choose the closing bracket later; above it lies a boolean
// that is true only before the first element and so holds back the first blank. For [1 2] it
// prints "[", "1", a blank, "2" and "]". The output has to match psCanonical() character by
// character.
const char *prelude = R"PS(
/canon {
  dup type /integertype eq { =string cvs print } {
  dup type /realtype eq { =string cvs print } {
  dup type /booleantype eq { =string cvs print } {
  dup type /stringtype eq { (\() print print (\)) print } {
  dup type /nametype eq { dup xcheck not { (/) print } if =string cvs print } {
  dup type /marktype eq { pop (mark) print } {
  dup type /nulltype eq { pop (null) print } {
  dup type /dicttype eq { pop (-dict-) print } {
  dup type /filetype eq { pop (-file-) print } {
  dup type /operatortype eq { (--) print =string cvs print (--) print } {
  dup type dup /arraytype eq exch /packedarraytype eq or {
    dup xcheck exch dup xcheck { ({) } { ([) } ifelse print
    true exch { exch not { ( ) print } if canon false } forall pop
    { (}) } { (]) } ifelse print } {
  pop (?) print } ifelse } ifelse } ifelse } ifelse } ifelse } ifelse } ifelse } ifelse } ifelse } ifelse } ifelse
} bind def
)PS";

// Names a script and its cached answer by the hash of the text, filled with zeros to 16 digits: a
// hash of 0xab gives 00000000000000ab. A changed program thus gets a new name and is not answered
// from the old entry.
std::string hexKey(const std::string &S)
{
    char b[32];
    snprintf(b, sizeof b, "%016zx", std::hash<std::string>()(S));
    return b;
}

// A sink that drops its text, used while the interpreter is set up, inspected and deleted.
void silent(void *, const char *) {}

} // namespace

namespace {

// Writes the script to the temporary folder and runs it through the output cache. The caller's key
// must cover the script and the permitted files, since the cached answer is kept under it. As
// -dSAFER bars other reads, each name in Reads gets a permit of its own, also when the file does
// not exist.
bool runGs(const std::string &Key, const std::string &Ps, const std::vector<std::string> &Reads, std::string *Out)
{
    std::string path = tempDir() + "/" + Key + ".ps";
    if (!writeFile(path, Ps))
        return false;
    std::string permits;
    std::vector<std::string> present; // a missing file cannot date the answer
    for (const std::string &r : Reads) {
        permits += " --permit-file-read=" + r;
        struct stat st;
        if (stat(r.c_str(), &st) == 0)
            present.push_back(r);
    }
    return cachedCommandOutput(Key, "gs -q -dNODISPLAY -dSAFER -dBATCH" + permits + " " + path + " 2>/dev/null",
                               present, Out);
}

} // namespace

namespace {

// The end of one program's part of a batch's output.
const char *batchEnd = "\001velmo-oracle-end\001\n";

// The PostScript that runs a program and prints its result line.
std::string resultLine(const std::string &Program)
{
    // The newline before the closing brace keeps a comment at the program's end from swallowing
    // it. "count array astore" gathers the whole operand stack into one array, which forall then
    // walks from the bottom up. "1 2 add" prints "3"; "1 0 div" prints "1 0 !undefinedresult", as
    // the failed operator leaves its operands in place.
    return "{ " + Program +
           "\n} stopped { $error /errorname get /ERR exch def } { /ERR null def } ifelse\n"
           "count array astore true exch { exch not { ( ) print } if canon false } forall pop\n"
           "ERR null ne { ( !) print ERR =string cvs print } if (\\n) print flush\n";
}

// One Ghostscript run of the programs, each between save and restore, with
// the operand and dictionary stacks emptied and the error state reset after
// it, and its output ended by batchEnd; each program's text is made by
// Run. The outputs in order; false unless every program came to its end.
bool runBatch(const std::string &Kind, const std::vector<std::string> &Programs,
              const std::function<std::string(const std::string &)> &Run, const std::vector<std::string> &Reads,
              std::vector<std::string> *Outputs)
{
    std::string ps = std::string(prelude) + "/SAVEOBJ null def\n";
    // The clearing has to come before restore, which fails while a stack still holds composite
    // objects newer than the save. The end mark's own newline is cut off and written as the escape
    // \n inside the PostScript string.
    for (const std::string &p : Programs)
        ps += "/SAVEOBJ save def\n" + Run(p) + "(" + std::string(batchEnd, strlen(batchEnd) - 1) +
              "\\n) print flush\nclear cleardictstack $error /newerror false put SAVEOBJ restore\n";
    std::string permits;
    // The readable files are part of the key, so the same programs with other permits get an
    // answer of their own.
    for (const std::string &r : Reads)
        permits += r + "\n";
    std::string out;
    if (!runGs(Kind + hexKey(ps + permits), ps, Reads, &out))
        return false;
    // Cuts the output at each end mark: "3\n", mark, "4\n", mark gives the two answers "3\n" and
    // "4\n" and leaves from at the end of the text.
    Outputs->clear();
    size_t from = 0;
    for (size_t at; Outputs->size() < Programs.size() && (at = out.find(batchEnd, from)) != std::string::npos;
         from = at + strlen(batchEnd))
        Outputs->push_back(out.substr(from, at - from));
    // Too few marks fail the count, and text after the last expected mark fails the second test.
    // The answers found so far stay in Outputs even when this is false.
    return Outputs->size() == Programs.size() && from == out.size();
}

// Only the end is trimmed, so line ends inside a printed string survive. psResult() writes no
// final newline, and without this cut equal results would differ.
void cutLineEnds(std::string *S)
{
    while (!S->empty() && (S->back() == '\n' || S->back() == '\r'))
        S->pop_back();
}

} // namespace

bool gsResult(const std::string &Program, std::string *Result, const std::vector<std::string> &Reads)
{
    std::string ps = std::string(prelude) + resultLine(Program);
    std::string out;
    std::string permits;
    for (const std::string &r : Reads)
        permits += r + "\n";
    // The answer goes to a local string first, so Result is left alone when the run fails.
    if (!runGs("gs_" + hexKey(ps + permits), ps, Reads, &out))
        return false;
    cutLineEnds(&out);
    *Result = out;
    return true;
}

bool gsResults(const std::vector<std::string> &Programs, std::vector<std::string> *Results,
               const std::vector<std::string> &Reads)
{
    if (!runBatch("gsbatch_", Programs, resultLine, Reads, Results))
        return false;
    for (std::string &r : *Results)
        cutLineEnds(&r);
    return true;
}

bool gsOutput(const std::string &Program, std::string *Output)
{
    // No prelude and no trimming: the bytes the program prints are themselves the answer. The pop
    // removes the boolean that stopped leaves.
    std::string ps = "{ " + Program + "\n} stopped pop flush\n";
    return runGs("gsout_" + hexKey(ps), ps, {}, Output);
}

bool gsOutputs(const std::vector<std::string> &Programs, std::vector<std::string> *Outputs)
{
    // Uses a key prefix of its own, and leaves line ends in place as gsOutput() does.
    return runBatch(
        "gsoutbatch_", Programs, [](const std::string &P) { return "{ " + P + "\n} stopped pop flush\n"; }, {},
        Outputs);
}

std::string psOracleFile(const std::string &Name, const std::string &Bytes)
{
    std::string dir = testCacheDir() + "/psfiles";
    mkdir(testCacheDir().c_str(), 0777);
    mkdir(dir.c_str(), 0777);
    std::string path = dir + "/" + Name;
    struct stat st;
    // Returning early leaves the file's time untouched, and the cached answers are dated by it.
    if (stat(path.c_str(), &st) == 0 && readFile(path) == Bytes)
        return path;
    // Test programs run in parallel: a whole file is renamed into place.
    std::string templ = path + ".XXXXXX";
    // mkstemp writes the chosen name over the X's, so it needs a writable buffer that ends in a
    // null byte. The file lies in the target's own folder because a rename replaces a file in one
    // step only within a file system.
    std::vector<char> name(templ.begin(), templ.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0)
        return path;
    // The descriptor only served to reserve the name; writeFile() opens the file again by that
    // name.
    close(fd);
    if (writeFile(name.data(), Bytes))
        rename(name.data(), path.c_str());
    else
        remove(name.data());
    return path;
}

// The recursive counterpart of the prelude's canon; a change to the form of one type has to be
// made in both.
std::string psCanonical(PS_Item *It, int Depth)
{
    if (!It)
        return "<nil>";
    switch (It->Item_Type) {
    case PS_TYPE_INTEGER:
        return std::to_string(It->UU.Integer_Val);
    case PS_TYPE_REAL: {
        char b[32];
        snprintf(b, sizeof b, "%g", static_cast<double>(It->UU.Real_Val));
        std::string s(b);
        // Makes a whole real differ from an integer: 1.0 is formatted as "1" and becomes "1.0". A
        // text with a point or an exponent stays as it is, and the "n" leaves "inf" and "nan"
        // alone.
        if (s.find_first_of(".en") == std::string::npos)
            s += ".0";
        return s;
    }
    case PS_TYPE_BOOLEAN:
        return It->UU.Boolean_Val ? "true" : "false";
    case PS_TYPE_STRING: {
        Varying v = PS_Get_String_Value(It);
        return "(" + std::string(v.Length() ? v.Body() : "", static_cast<size_t>(v.Length())) + ")";
    }
    case PS_TYPE_NAME: {
        const Varying &v = It->UU.Name_Val->Body;
        return (It->Attribute == PS_Attr_Literal ? "/" : "") +
               std::string(v.Length() ? v.Body() : "", static_cast<size_t>(v.Length()));
    }
    case PS_TYPE_ARRAY: {
        bool exe = It->Attribute == PS_Attr_Executable;
        std::string s = exe ? "{" : "[";
        for (int32_t i = 0; i < PS_Array_Length(It); i++) {
            PS_Item **slot = PS_Array_Slot(It, i);
            // The depth limit also ends the walk through an array that contains itself. A slot
            // without an item prints as "<nil>".
            s += (i ? " " : "") + (Depth > 100 ? "..." : psCanonical(slot ? *slot : nullptr, Depth + 1));
        }
        return s + (exe ? "}" : "]");
    }
    case PS_TYPE_MARK:
        return "mark";
    case PS_TYPE_NULL:
        return "null";
    case PS_TYPE_DICT:
        return "-dict-";
    case PS_TYPE_OpCode:
        return "--" + std::string(PS_OpCode_Error_Name(It->UU.U9.OpCode_Val)) + "--";
    case PS_TYPE_SAVE:
        return "-save-";
    case PS_TYPE_STACK:
        return "-stack-";
    case PS_TYPE_PROC:
        return "-proc-";
    case PS_TYPE_FILE:
        return "-file-";
    default:
        return "?";
    }
}

namespace {

// Runs the text in a fresh environment with the sink given, then hands the
// environment to Look before it is deleted.
void runOurs(const std::string &Text, UtilOutputSink Sink, const std::function<void(PS_Environment *)> &Look)
{
    // Set before PS_Init, so that messages from the setup do not mix with the program's output.
    UtilOutputSink old = utilSetOutputSink({silent, nullptr});
    PS_Environment *e = nullptr;
    PS_Init(e, Varying("/nonexistent-velmo-oracle/PS_SETUP.PS"), Varying(""));
    utilSetOutputSink(Sink);
    Varying v;
    // Appended with its length, so a null byte in the program does not cut it short.
    v.Append(Text.data(), static_cast<int64_t>(Text.size()));
    PS_Item *s = PS_Create_String_Const(e, v);
    // The executable attribute makes the interpreter run the string as program text instead of
    // pushing it as data.
    s->Attribute = PS_Attr_Executable;
    PS_Push_Exec(e, s);
    PS_Execute(e);
    utilSetOutputSink({silent, nullptr});
    // Items are valid only inside Look, as the environment is deleted right after it. What Look
    // needs later it must copy out.
    Look(e);
    PS_Delete(e);
    // The caller's sink is put back; processState() records this sink, so StateGuardListener would
    // report a change left here.
    utilSetOutputSink(old);
}

} // namespace

std::string psResult(const std::string &Program)
{
    std::string r;
    runOurs("{ " + Program + "\n} stopped", {silent, nullptr}, [&r](PS_Environment *e) {
        std::string err;
        PS_Item *top = PS_Get_Oper(e, 1);
        // The boolean on top is the answer of stopped: true means an error ended the program, and
        // only then is the error name copied. The boolean is popped next, since it is not part of
        // the program's own result.
        if (top && top->Item_Type == PS_TYPE_BOOLEAN && top->UU.Boolean_Val)
            err = std::string(e->PS_Error_Name.Body(), static_cast<size_t>(e->PS_Error_Name.Length()));
        if (top && top->Item_Type == PS_TYPE_BOOLEAN) {
            PS_Item *b = PS_Pop_Oper(e);
            PS_Deaccess_Item(e, b);
        }
        // Index 1 is the top of the stack, so counting down from the length writes it bottom-up,
        // as Ghostscript's side does.
        for (int32_t i = PS_Stack_Length(e->PS_Oper_Stack); i >= 1; i--)
            r += (r.empty() ? "" : " ") + psCanonical(PS_Get_Oper(e, i));
        // With an empty stack the result starts with the blank, just as the line printed by
        // resultLine() does.
        if (!err.empty())
            r += " !" + err;
    });
    return r;
}

std::string psOutput(const std::string &Program)
{
    std::string out;
    // The sink is a plain function pointer, so the lambda captures nothing and reaches the string
    // through Ctx.
    runOurs("{ " + Program + "\n} stopped pop",
            {[](void *Ctx, const char *Text) { static_cast<std::string *>(Ctx)->append(Text); }, &out},
            [](PS_Environment *) {});
    return out;
}

} // namespace velmotest
