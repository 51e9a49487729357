// Type, attribute and conversion operators.
#include "ps_typeop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "ps_copy.h"
#include "ps_error.h"
#include "ps_exec.h"
#include "ps_stack.h"

namespace {

// Implements the operators that report or change an operand's type, attribute and access, and
// those that convert between numbers, strings and names. The usual path is to check the operand
// types, pop, build the result, then let replace release the old operand and push the new one. A
// null return means success, otherwise the error item is returned. When a step fails after
// popping, the operands go back in their former order first, so an error handler finds them on the
// stack. The access operators differ: they edit the top item where it lies.
constexpr PS_Item_Type_Set Composite = PS_TYPE_ARRAY | PS_TYPE_STRING | PS_TYPE_DICT | PS_TYPE_FILE;
constexpr PS_Item_Type_Set Number = PS_TYPE_INTEGER | PS_TYPE_REAL;

// Returns a popped item to the operand stack and drops the reference the caller held. The release
// happens whether or not the push succeeds, so the caller must not release Item again.
void pushBack(PS_Environment *Environment, PS_Item *&Item)
{
    if (Item && PS_Push_Oper(Environment, Item))
        PS_Deaccess_Item(Environment, Item);
    else
        PS_Deaccess_Item(Environment, Item);
}

// Swaps a popped operand for its result. The caller builds New before Old is released, so the
// arguments of the call may still read Old. A null New means the result could not be made: Old
// goes back and a VM error is returned.
PS_Item *replace(PS_Environment *Environment, PS_Item *Old, PS_Item *New)
{
    if (!New) {
        pushBack(Environment, Old);
        return PS_VM_Error(Environment);
    }
    PS_Deaccess_Item(Environment, Old);
    return PS_Push_Oper_Checked(Environment, New);
}

std::string textOf(const Varying &V) { return V.Length() ? std::string(V.Body(), V.Length()) : std::string(); }

Varying varying(const std::string &S)
{
    Varying v;
    if (!S.empty())
        v.Append(S.data(), static_cast<int64_t>(S.size()));
    return v;
}

// Demands unlimited access of a popped item, so a read-only one is refused too. On refusal Item is
// already back on the stack. Call this before popping further operands, or they would be missing
// beneath it.
PS_Item *accessCheck(PS_Environment *Environment, PS_Item *&Item)
{
    if (Item->Access != PS_Unlimited_Access) {
        pushBack(Environment, Item);
        return PS_Get_Error_Item(Environment, "invalidaccess");
    }
    return nullptr;
}

// The leading number of a string (sscanf "%g" into a float).
bool scanNumber(PS_Item *S, float &V)
{
    std::string t = textOf(PS_Get_String_Value(S));
    // The count of 1 tells a parsed number from text without one; V is set only when the result is
    // true. Text after the number is ignored: "12abc" gives 12.
    return !t.empty() && std::sscanf(t.c_str(), "%g", &V) == 1;
}

// Lowers access from unlimited only: an item already restricted keeps its level and no error is
// raised, so readonly after noaccess still leaves no access. Nothing is popped, the item on the
// stack itself changes.
PS_Item *access(PS_Environment *Environment, PS_Access To)
{
    if (PS_Item *err = PS_Type_Check(Environment, Composite))
        return err;
    PS_Item *it = PS_Get_Oper(Environment, 1);
    if (it->Access == PS_Unlimited_Access)
        it->Access = To;
    return nullptr;
}

PS_Item *attribute(PS_Environment *Environment, PS_Attribute To)
{
    if (PS_Item *err = PS_Op_Stack_Check(Environment, 1))
        return err;
    PS_Item *it = PS_Pop_Oper(Environment);
    PS_Item *copy = PS_Copy(Environment, it);
    if (!copy && it->Item_Type == PS_TYPE_PROC)
        copy = it; // the procedure mark has no copy: itself
    if (!copy) {
        pushBack(Environment, it);
        return PS_VM_Error(Environment);
    }
    // Set on the copy, so that other references to the popped item keep their attribute.
    copy->Attribute = To;
    if (copy == it) { // files and stacks change themselves
        pushBack(Environment, it);
        return nullptr;
    }
    return replace(Environment, it, copy);
}

} // namespace

PS_Item *PS_Function_type(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Op_Stack_Check(Environment, 1))
        return err;
    PS_Item *it = PS_Pop_Oper(Environment);
    const char *name = "";
    switch (it->Item_Type) {
    case PS_TYPE_INTEGER: name = "integertype"; break;
    case PS_TYPE_REAL: name = "realtype"; break;
    case PS_TYPE_BOOLEAN: name = "booleantype"; break;
    case PS_TYPE_ARRAY: name = "arraytype"; break;
    case PS_TYPE_STRING: name = "stringtype"; break;
    case PS_TYPE_NAME: name = "nametype"; break;
    case PS_TYPE_DICT: name = "dicttype"; break;
    case PS_TYPE_OpCode: name = "operatortype"; break;
    case PS_TYPE_FILE: name = "filetype"; break;
    case PS_TYPE_MARK: name = "marktype"; break;
    case PS_TYPE_NULL: name = "nulltype"; break;
    case PS_TYPE_PROC: name = "proctype"; break;
    case PS_TYPE_SAVE: name = "savetype"; break;
    case PS_TYPE_STACK: name = "stacktype"; break;
    default: name = "unknowntype"; break;
    }
    // Built by the same call cvn uses for an executable string, not the one for a literal.
    return replace(Environment, it, PS_Create_Name_Item(Environment, Varying(name)));
}

PS_Item *PS_Function_xcheck(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Op_Stack_Check(Environment, 1))
        return err;
    PS_Item *it = PS_Pop_Oper(Environment);
    return replace(Environment, it, PS_Create_Boolean_Item(Environment, it->Attribute == PS_Attr_Executable));
}

PS_Item *PS_Function_rcheck(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, Composite))
        return err;
    PS_Item *it = PS_Pop_Oper(Environment);
    // Execute-only and no access both give false.
    bool r = it->Access == PS_Unlimited_Access || it->Access == PS_Read_Only_Access;
    return replace(Environment, it, PS_Create_Boolean_Item(Environment, r));
}

PS_Item *PS_Function_wcheck(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, Composite))
        return err;
    PS_Item *it = PS_Pop_Oper(Environment);
    return replace(Environment, it, PS_Create_Boolean_Item(Environment, it->Access == PS_Unlimited_Access));
}

PS_Item *PS_Function_readonly(PS_Environment *Environment) { return access(Environment, PS_Read_Only_Access); }
PS_Item *PS_Function_noaccess(PS_Environment *Environment) { return access(Environment, PS_No_Access); }
PS_Item *PS_Function_executeonly(PS_Environment *Environment) { return access(Environment, PS_Execute_Only_Access); }
PS_Item *PS_Function_cvx(PS_Environment *Environment) { return attribute(Environment, PS_Attr_Executable); }
PS_Item *PS_Function_cvlit(PS_Environment *Environment) { return attribute(Environment, PS_Attr_Literal); }

namespace {
// Shared by cvi and cvr. An operand already of the wanted type goes back untouched; otherwise
// strings are parsed and numbers converted through the float v, then stored as a real or truncated
// to an integer.
PS_Item *toNumber(PS_Environment *Environment, bool Integer)
{
    if (PS_Item *err = PS_Type_Check(Environment, Number | PS_TYPE_STRING))
        return err;
    PS_Item *it = PS_Pop_Oper(Environment);
    float v;
    if (it->Item_Type == (Integer ? PS_TYPE_INTEGER : PS_TYPE_REAL)) {
        pushBack(Environment, it);
        return nullptr;
    }
    if (it->Item_Type == PS_TYPE_STRING) {
        if (PS_Item *err = accessCheck(Environment, it))
            return err;
        if (!scanNumber(it, v)) {
            pushBack(Environment, it);
            return PS_Get_Error_Item(Environment, "syntaxerror");
        }
        if (!std::isfinite(v)) { // beyond the reals' range, as the scanner refuses it
            pushBack(Environment, it);
            return PS_Get_Error_Item(Environment, "limitcheck");
        }
    } else {
        v = it->Item_Type == PS_TYPE_INTEGER ? static_cast<float>(it->UU.Integer_Val) : it->UU.Real_Val;
    }
    if (!Integer)
        return replace(Environment, it, PS_Create_Real_Item(Environment, v));
    // Truncation is toward zero: -3.9 becomes -3, not -4.
    double t = std::trunc(static_cast<double>(v));
    // Compared as doubles because a float cannot hold 2147483647 exactly. -2147483648.0 passes and
    // 2147483648.0 is refused before the cast, which would be undefined beyond the range. The
    // negated form also refuses a NaN, for which both comparisons are false.
    if (!(t >= -2147483648.0 && t <= 2147483647.0)) {
        pushBack(Environment, it);
        return PS_Get_Error_Item(Environment, "rangecheck");
    }
    return replace(Environment, it, PS_Create_Integer_Item(Environment, static_cast<int32_t>(t)));
}
} // namespace

PS_Item *PS_Function_cvi(PS_Environment *Environment) { return toNumber(Environment, true); }
PS_Item *PS_Function_cvr(PS_Environment *Environment) { return toNumber(Environment, false); }

PS_Item *PS_Function_cvn(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_STRING))
        return err;
    PS_Item *s = PS_Pop_Oper(Environment);
    if (PS_Item *err = accessCheck(Environment, s))
        return err;
    PS_Spend_Work(Environment, PS_Work_Bytes(4 * static_cast<int64_t>(PS_String_Length(s))));
    Varying text = PS_Get_String_Value(s);
    // The string's attribute selects the kind of name, so an executable string yields an
    // executable name and a literal one a literal name.
    PS_Item *n = s->Attribute == PS_Attr_Executable ? PS_Create_Name_Item(Environment, text)
                                                      : PS_Create_Ident_Item(Environment, text);
    return replace(Environment, s, n);
}

namespace {
// Writes Text into the target string's view from position 0, as much as fits.
void writeInto(PS_Item *Target, const std::string &Text)
{
    int32_t room = 0;
    char *to = PS_String_Bytes(Target, room);
    // Bounded by the target's own room; bytes beyond the text keep their old content.
    const size_t n = std::min(Text.size(), static_cast<size_t>(room));
    if (n > 0)
        std::memcpy(to, Text.data(), n);
}

std::string realText(float V)
{
    // Room for the longest float: 39 digits before the point, a sign, the point and five decimals.
    char b[64];
    std::snprintf(b, sizeof b, "%0.5f", static_cast<double>(V));
    std::string s(b);
    // Trailing zeros go, but one digit stays after the point so that the text still reads as a
    // real: 2.5 is printed as 2.50000 and cut to 2.5, while 3 ends as 3.0.
    size_t dot = s.find('.');
    if (dot != std::string::npos)
        while (s.size() > dot + 2 && s.back() == '0')
            s.pop_back();
    return s;
}
} // namespace

PS_Item *PS_Function_cvs(PS_Environment *Environment)
{
    // Types are listed from the top of the stack down: the target string, then -1, which has every
    // type bit set and so admits any operand.
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_STRING, -1))
        return err;
    PS_Item *target = PS_Pop_Oper(Environment);
    if (PS_Item *err = accessCheck(Environment, target))
        return err;
    PS_Item *it = PS_Pop_Oper(Environment);
    std::string text;
    switch (it->Item_Type) {
    case PS_TYPE_INTEGER:
        text = std::to_string(it->UU.Integer_Val);
        break;
    case PS_TYPE_REAL:
        text = realText(it->UU.Real_Val);
        break;
    case PS_TYPE_BOOLEAN:
        text = it->UU.Boolean_Val ? "true" : "false";
        break;
    case PS_TYPE_STRING:
        // A copy of the bytes, so source and target may be the same string.
        text = textOf(PS_Get_String_Value(it));
        break;
    case PS_TYPE_NAME:
        text = textOf(it->UU.Name_Val->Body);
        break;
    default:
        text = "--nonstringval--";
        break;
    }
    PS_Spend_Work(Environment, PS_Work_Bytes(8 * static_cast<int64_t>(text.size())));
    if (text.empty() || static_cast<int64_t>(text.size()) > PS_String_Length(target)) {
        pushBack(Environment, it);
        pushBack(Environment, target);
        return PS_Get_Error_Item(Environment, "rangecheck");
    }
    // The result is a new string of exactly the text's length, not the target. It is made before
    // the target is written, so a failed allocation leaves the target's bytes unchanged.
    PS_Item *r = PS_Create_String_Const(Environment, varying(text));
    if (!r) {
        pushBack(Environment, it);
        pushBack(Environment, target);
        return PS_VM_Error(Environment);
    }
    writeInto(target, text);
    PS_Deaccess_Item(Environment, it);
    PS_Deaccess_Item(Environment, target);
    return PS_Push_Oper_Checked(Environment, r);
}

PS_Item *PS_Function_cvrs(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_STRING, PS_TYPE_INTEGER, Number))
        return err;
    PS_Item *target = PS_Pop_Oper(Environment);
    if (PS_Item *err = accessCheck(Environment, target))
        return err;
    PS_Item *radix = PS_Pop_Oper(Environment);
    PS_Item *num = PS_Pop_Oper(Environment);
    int32_t base = radix->UU.Integer_Val;
    // Digits run 0 to 9, then A to Z, which gives 36 symbols at most. Base 1 would never end the
    // loop below and base 0 would divide by zero.
    if (base < 2 || base > 36) {
        pushBack(Environment, num);
        pushBack(Environment, radix);
        pushBack(Environment, target);
        return PS_Get_Error_Item(Environment, "rangecheck");
    }
    // In the radix (the original wrote decimal whatever the radix): negative
    // integers as their unsigned 32-bit form, reals truncated first.
    int64_t value = num->Item_Type == PS_TYPE_INTEGER ? num->UU.Integer_Val
                                                        : static_cast<int64_t>(std::trunc(num->UU.Real_Val));
    // The cast wraps modulo 2^32: -1 becomes 4294967295, which is FFFFFFFF in base 16.
    uint32_t u = static_cast<uint32_t>(value);
    std::string text;
    // The body runs once even for zero, which gives "0" instead of an empty text.
    do {
        int d = static_cast<int>(u % static_cast<uint32_t>(base));
        // Remainders come lowest digit first, hence the insertion at the front: 254 in base 16
        // yields E, then F, and reads FE.
        text.insert(text.begin(), static_cast<char>(d < 10 ? '0' + d : 'A' + d - 10));
        u /= static_cast<uint32_t>(base);
    } while (u);
    PS_Item *r = PS_Create_String_Const(Environment, varying(text));
    if (!r) {
        pushBack(Environment, num);
        pushBack(Environment, radix);
        pushBack(Environment, target);
        return PS_VM_Error(Environment);
    }
    writeInto(target, text);
    PS_Deaccess_Item(Environment, num);
    PS_Deaccess_Item(Environment, radix);
    PS_Deaccess_Item(Environment, target);
    return PS_Push_Oper_Checked(Environment, r);
}
