// Output operators.
#include "ps_output.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ps_dict.h"
#include "ps_dispatch.h"
#include "ps_dump.h"
#include "ps_error.h"
#include "ps_exec.h"
#include "ps_stack.h"
#include "util_out.h"

namespace {

// An item may hold a Varying of length zero, for which Body() is not touched at all. Otherwise the
// length is passed along, so zero bytes inside the text survive the copy.
std::string bytes(const Varying &V) { return V.Length() ? std::string(V.Body(), V.Length()) : std::string(); }

// Six significant digits, or nine when six do not give the float back
// (3.14159274, 123456792.0), as PostScript interpreters write reals.
std::string realText(float V)
{
    char b[32];
    std::snprintf(b, sizeof b, "%g", static_cast<double>(V));
    // The first text is read back and compared with the float itself, so 0.1 keeps its short form
    // while 123456792, first written as 1.23457e+08, is written again with nine digits. Infinities
    // and NaNs skip the test, since a NaN never equals itself.
    if (std::isfinite(V) && std::strtof(b, nullptr) != V)
        std::snprintf(b, sizeof b, "%.9g", static_cast<double>(V));
    std::string s(b);
    // A real must not look like an integer, so 3 becomes 3.0. The 'e' leaves exponent forms such
    // as 1e+10 alone, and the 'n' does the same for inf and nan.
    if (s.find_first_of(".en") == std::string::npos)
        s += ".0";
    return s;
}

std::string escaped(const std::string &S)
{
    std::string r = "(";
    // The loop variable is unsigned so that bytes from 128 up give three octal digits: 200 becomes
    // \310. As a signed char it would reach the format as a negative number and overrun the three
    // digits.
    for (unsigned char c : S) {
        switch (c) {
        case '(': r += "\\("; break;
        case ')': r += "\\)"; break;
        case '\\': r += "\\\\"; break;
        case '\n': r += "\\n"; break;
        case '\r': r += "\\r"; break;
        case '\t': r += "\\t"; break;
        case '\b': r += "\\b"; break;
        case '\f': r += "\\f"; break;
        default:
            if (c < 32 || c >= 127) {
                char b[8];
                // Padding to three digits keeps a digit that follows in the string from being read
                // as part of the escape: byte 1 followed by '2' gives \0012.
                std::snprintf(b, sizeof b, "\\%03o", c);
                r += b;
            } else {
                r += static_cast<char>(c);
            }
        }
    }
    return r + ")";
}

// At most this many elements of nested arrays are written for one object
// (an array may hold itself or share its parts many times over); the rest
// stands as "...".
constexpr int64_t Equals_Elements = 100000;

// Recurses through arrays with two limits. Depth counts the nesting of this branch, while Left is
// one budget shared by reference across the whole object, so many wide branches cannot each use it
// in full.
std::string equalsText(PS_Item *It, int Depth, int64_t &Left)
{
    if (!It)
        return "null";
    switch (It->Item_Type) {
    case PS_TYPE_INTEGER:
        return std::to_string(It->UU.Integer_Val);
    case PS_TYPE_REAL:
        return realText(It->UU.Real_Val);
    case PS_TYPE_BOOLEAN:
        return It->UU.Boolean_Val ? "true" : "false";
    case PS_TYPE_STRING:
        return escaped(bytes(PS_Get_String_Value(It)));
    case PS_TYPE_NAME:
        return (It->Attribute == PS_Attr_Literal ? "/" : "") + (It->UU.Name_Val ? bytes(It->UU.Name_Val->Body) : "");
    case PS_TYPE_ARRAY: {
        bool exe = It->Attribute == PS_Attr_Executable;
        std::string s = exe ? "{" : "[";
        // The outermost array has depth 0, so 21 levels are opened and an array below them stands
        // as [...] or {...}. This is what ends the recursion for an array that holds itself.
        if (Depth > 20 || Left <= 0)
            return s + "..." + (exe ? "}" : "]");
        for (int32_t i = 0; i < PS_Array_Length(It); i++) {
            // The budget is taken before the element is written: with 1 left, [1 2 3] gives [1
            // ...]. Left then stays negative, so each enclosing array also stops at its next
            // element.
            if (--Left < 0) {
                s += " ...";
                break;
            }
            PS_Item **slot = PS_Array_Slot(It, i);
            s += (i ? " " : "") + equalsText(slot ? *slot : nullptr, Depth + 1, Left);
        }
        return s + (exe ? "}" : "]");
    }
    case PS_TYPE_OpCode:
        return "--" + std::string(PS_OpCode_Error_Name(It->UU.U9.OpCode_Val)) + "--";
    case PS_TYPE_MARK:
        return "-mark-";
    case PS_TYPE_NULL:
        return "null";
    case PS_TYPE_DICT:
        return "-dict-";
    case PS_TYPE_FILE:
        return "-file-";
    case PS_TYPE_SAVE:
        return "-save-";
    case PS_TYPE_STACK:
        return "-stack-";
    case PS_TYPE_PROC:
        return "-proc-";
    default:
        return "--nostringval--";
    }
}

// These longer names apply to the item itself; the same object inside an array goes through
// equalsText and appears in its short form, such as -dict-.
std::string equalsLine(PS_Item *It, int64_t &Left)
{
    switch (It ? It->Item_Type : 0) {
    case PS_TYPE_DICT: return "-dicttype-";
    case PS_TYPE_FILE: return "-filetype-";
    case PS_TYPE_SAVE: return "-savetype-";
    case PS_TYPE_STACK: return "-stacktype-";
    default: return equalsText(It, 0, Left);
    }
}

// Unlike equalsText this neither escapes strings nor restores lost digits: a string holding a) is
// written as (a)), and the real 3.0 as (3). Names carry no slash, so /lit and lit look alike.
std::string equalLine(PS_Item *It)
{
    switch (It ? It->Item_Type : 0) {
    case PS_TYPE_INTEGER: return "(" + std::to_string(It->UU.Integer_Val) + ")";
    case PS_TYPE_REAL: {
        char b[32];
        std::snprintf(b, sizeof b, "%g", static_cast<double>(It->UU.Real_Val));
        return std::string("(") + b + ")";
    }
    case PS_TYPE_BOOLEAN: return It->UU.Boolean_Val ? "( TRUE)" : "(FALSE)";
    case PS_TYPE_STRING: return "(" + bytes(PS_Get_String_Value(It)) + ")";
    case PS_TYPE_NAME: return "(" + (It->UU.Name_Val ? bytes(It->UU.Name_Val->Body) : "") + ")";
    default: return "(-nonstringval-)";
    }
}

void writeBytes(const std::string &S)
{
    // Through the sink in pieces without zero bytes.
    size_t at = 0;
    // The sink takes C strings, which would end at the first zero byte. The text a, zero, b is
    // therefore sent as "a", one zero character through %c, then "b"; an empty text sends nothing.
    while (at < S.size()) {
        size_t z = S.find('\0', at);
        std::string piece = S.substr(at, z == std::string::npos ? std::string::npos : z - at);
        if (!piece.empty())
            utilOutputText(piece.c_str());
        if (z == std::string::npos)
            break;
        utilOutput("%c", 0);
        at = z + 1;
    }
}

} // namespace

// Each call starts with a full element budget. No environment is passed, so no work is charged
// here.
std::string PS_Equals_Text(PS_Item *Item)
{
    int64_t left = Equals_Elements;
    return equalsText(Item, 0, left);
}

namespace {
// Writes the == line of an item; the elements and bytes written are work.
void writeEqualsLine(PS_Environment *Environment, PS_Item *It)
{
    int64_t left = Equals_Elements;
    // The text is built first because its cost is known only afterwards. For [1 2 3] the charge is
    // 2 + 4 * 3 plus the work for 8 * 8 bytes, the line end included.
    const std::string line = equalsLine(It, left) + "\n";
    // Each element costs a text of its own and its place in the nested texts.
    PS_Spend_Work(Environment,
                  2 + 4 * (Equals_Elements - left) + PS_Work_Bytes(8 * static_cast<int64_t>(line.size())));
    writeBytes(line);
}
} // namespace

PS_Item *PS_Function_equalsign(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Op_Stack_Check(Environment, 1))
        return err;
    PS_Item *it = PS_Pop_Oper(Environment);
    const std::string line = equalLine(it) + "\n";
    PS_Spend_Work(Environment, PS_Work_Bytes(static_cast<int64_t>(line.size())));
    writeBytes(line);
    // The item is given back last, because the line is made from its contents.
    PS_Deaccess_Item(Environment, it);
    return nullptr;
}

// The operand is checked before the pop, so an error return leaves the stack as it was.
PS_Item *PS_Function_equalequalsign(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Op_Stack_Check(Environment, 1))
        return err;
    PS_Item *it = PS_Pop_Oper(Environment);
    writeEqualsLine(Environment, it);
    PS_Deaccess_Item(Environment, it);
    return nullptr;
}

PS_Item *PS_Function_print(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_STRING))
        return err;
    PS_Item *s = PS_Pop_Oper(Environment);
    // A "%stdout" entry is never an output file here (files are read
    // only): the text goes to standard output.
    PS_Spend_Work(Environment, PS_Work_Bytes(PS_String_Length(s)));
    writeBytes(bytes(PS_Get_String_Value(s)));
    PS_Deaccess_Item(Environment, s);
    return nullptr;
}

// Takes no operands and sends a single line end to the sink.
PS_Item *PS_Function_flush(PS_Environment *)
{
    utilOutputText("\n");
    return nullptr;
}

PS_Item *PS_Function_stack(PS_Environment *Environment)
{
    // Items are read in place and stay on the stack. The abort flag is tested before each line, so
    // a long listing stops once it is set.
    for (int32_t i = PS_Stack_Length(Environment->PS_Oper_Stack); i >= 1 && !Environment->PS_Aborting; i--) {
        const std::string line = equalLine(PS_Get_Oper(Environment, i)) + "\n";
        PS_Spend_Work(Environment, 2 + PS_Work_Bytes(8 * static_cast<int64_t>(line.size())));
        writeBytes(line);
    }
    return nullptr;
}

PS_Item *PS_Function_pstack(PS_Environment *Environment)
{
    // Each item gets its own element budget and its own charge through writeEqualsLine, so one
    // huge array does not shorten the lines after it.
    for (int32_t i = PS_Stack_Length(Environment->PS_Oper_Stack); i >= 1 && !Environment->PS_Aborting; i--)
        writeEqualsLine(Environment, PS_Get_Oper(Environment, i));
    return nullptr;
}

PS_Item *PS_Function_echo(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_BOOLEAN))
        return err;
    PS_Item *b = PS_Pop_Oper(Environment);
    // The boolean is checked and removed, but its value does not affect later output.
    PS_Deaccess_Item(Environment, b);
    return nullptr;
}
