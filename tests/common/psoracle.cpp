// Ghostscript as the oracle of the PostScript interpreter.
#include "psoracle.h"

#include <cstdio>
#include <functional>
#include <vector>

#include "ps_dispatch.h"
#include "ps_exec.h"
#include "ps_init.h"
#include "ps_stack.h"
#include "testfonts.h"
#include "util_out.h"

namespace velmotest {

namespace {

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
  dup type /operatortype eq { (--) print =string cvs print (--) print } {
  dup type dup /arraytype eq exch /packedarraytype eq or {
    dup xcheck exch dup xcheck { ({) } { ([) } ifelse print
    true exch { exch not { ( ) print } if canon false } forall pop
    { (}) } { (]) } ifelse print } {
  pop (?) print } ifelse } ifelse } ifelse } ifelse } ifelse } ifelse } ifelse } ifelse } ifelse } ifelse
} bind def
)PS";

std::string hexKey(const std::string &S)
{
    char b[32];
    snprintf(b, sizeof b, "%016zx", std::hash<std::string>()(S));
    return b;
}

void silent(void *, const char *) {}

} // namespace

bool gsResult(const std::string &Program, std::string *Result)
{
    std::string ps = std::string(prelude) + "{ " + Program +
                     "\n} stopped { $error /errorname get /ERR exch def } { /ERR null def } ifelse\n"
                     "count array astore true exch { exch not { ( ) print } if canon false } forall pop\n"
                     "ERR null ne { ( !) print ERR =string cvs print } if (\\n) print flush\n";
    std::string key = "gs_" + hexKey(ps);
    std::string path = tempDir() + "/" + key + ".ps";
    if (!writeFile(path, ps))
        return false;
    std::string out;
    if (!cachedCommandOutput(key, "gs -q -dNODISPLAY -dSAFER -dBATCH " + path + " 2>/dev/null", {}, &out))
        return false;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    *Result = out;
    return true;
}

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

std::string psResult(const std::string &Program)
{
    UtilOutputSink old = utilSetOutputSink({silent, nullptr});
    PS_Environment *e = nullptr;
    PS_Init(e, Varying("/nonexistent-velmo-oracle/PS_SETUP.PS"), Varying(""));
    std::string text = "{ " + Program + "\n} stopped";
    Varying v;
    v.Append(text.data(), static_cast<int64_t>(text.size()));
    PS_Item *s = PS_Create_String_Const(e, v);
    s->Attribute = PS_Attr_Executable;
    PS_Push_Exec(e, s);
    PS_Execute(e);
    std::string err;
    PS_Item *top = PS_Get_Oper(e, 1);
    if (top && top->Item_Type == PS_TYPE_BOOLEAN && top->UU.Boolean_Val) {
        err = std::string(e->PS_Error_Name.Body(), static_cast<size_t>(e->PS_Error_Name.Length()));
    }
    if (top && top->Item_Type == PS_TYPE_BOOLEAN) {
        PS_Item *b = PS_Pop_Oper(e);
        PS_Deaccess_Item(e, b);
    }
    std::string r;
    for (int32_t i = PS_Stack_Length(e->PS_Oper_Stack); i >= 1; i--)
        r += (r.empty() ? "" : " ") + psCanonical(PS_Get_Oper(e, i));
    if (!err.empty())
        r += " !" + err;
    PS_Delete(e);
    utilSetOutputSink(old);
    return r;
}

} // namespace velmotest
