// Relational, boolean and bitwise operators.
#include "ps_relational.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ps_error.h"
#include "ps_exec.h"
#include "ps_file.h"
#include "ps_gstate.h"
#include "ps_stack.h"

namespace {

// Puts a popped operand back on the operand stack when a request fails. PS_Deaccess_Item runs on
// the item whether or not the push took it, so callers must not use the pointer afterwards. With
// two operands the deeper one goes back first, or they would end up swapped.
void pushBack(PS_Environment *Environment, PS_Item *&Item)
{
    if (Item && PS_Push_Oper(Environment, Item))
        PS_Deaccess_Item(Environment, Item);
    else
        PS_Deaccess_Item(Environment, Item);
}

// Ends a comparison: takes over A and B, the popped operands, and leaves the boolean in their
// place.
PS_Item *pushBoolean(PS_Environment *Environment, bool Value, PS_Item *A, PS_Item *B)
{
    // The result is made while both operands are still held, so that running out of memory can
    // restore the stack as it was.
    PS_Item *r = PS_Create_Boolean_Item(Environment, Value);
    if (!r) {
        pushBack(Environment, A);
        pushBack(Environment, B);
        return PS_VM_Error(Environment);
    }
    PS_Deaccess_Item(Environment, A);
    PS_Deaccess_Item(Environment, B);
    return PS_Push_Oper_Checked(Environment, r);
}

// The comparable text of a string or name: without trailing blanks.
Varying comparable(PS_Item *It)
{
    // Whatever is not a string is read as a name here, so the caller must have checked the type
    // first, with textual or through the operand mask.
    Varying t = It->Item_Type == PS_TYPE_STRING ? PS_Get_String_Value(It) : Varying(It->UU.Name_Val->Body);
    return STR_Trim(t);
}

// Strings and names count as one kind for eq: (abc ) equals /abc once the blank is trimmed.
bool textual(const PS_Item *It) { return It->Item_Type == PS_TYPE_STRING || It->Item_Type == PS_TYPE_NAME; }

// The work of comparing A with B: their texts, or their elements.
int64_t comparisonWork(PS_Item *A, PS_Item *B)
{
    // Types without text count as 0, so a string against a number is charged for the string alone.
    auto size = [](PS_Item *It) -> int64_t {
        if (It->Item_Type == PS_TYPE_STRING)
            return PS_String_Length(It);
        if (It->Item_Type == PS_TYPE_NAME && It->UU.Name_Val)
            return It->UU.Name_Val->Body.Length();
        return 0;
    };
    // The length of A is enough: equal walks the slots only when both lengths agree.
    if (A->Item_Type == PS_TYPE_ARRAY && B->Item_Type == PS_TYPE_ARRAY)
        return PS_Work_Slots(PS_Array_Length(A));
    return PS_Work_Bytes(size(A) + size(B));
}

// Chooses by the type of B and tests A in each case, so operands of unrelated types are unequal,
// not an error. An integer meets a real as doubles, which hold both exactly: 16777217 is not equal
// to 16777216.0, though order, working in floats, finds neither greater.
bool equal(PS_Item *A, PS_Item *B)
{
    switch (B->Item_Type) {
    case PS_TYPE_INTEGER:
        if (A->Item_Type == PS_TYPE_INTEGER)
            return A->UU.Integer_Val == B->UU.Integer_Val;
        return A->Item_Type == PS_TYPE_REAL &&
               static_cast<double>(A->UU.Real_Val) == static_cast<double>(B->UU.Integer_Val);
    case PS_TYPE_REAL:
        if (A->Item_Type == PS_TYPE_INTEGER)
            return static_cast<double>(A->UU.Integer_Val) == static_cast<double>(B->UU.Real_Val);
        return A->Item_Type == PS_TYPE_REAL && A->UU.Real_Val == B->UU.Real_Val;
    case PS_TYPE_BOOLEAN:
        return A->Item_Type == PS_TYPE_BOOLEAN && A->UU.Boolean_Val == B->UU.Boolean_Val;
    case PS_TYPE_ARRAY: {
        if (A->Item_Type != PS_TYPE_ARRAY || PS_Array_Length(A) != PS_Array_Length(B))
            return false;
        // Slots are compared by item pointer, not by value: two separate items that both hold 1
        // make the arrays differ. A missing slot matches an empty one, and two arrays of length 0
        // are equal.
        for (int32_t i = 0; i < PS_Array_Length(A); i++) {
            PS_Item **x = PS_Array_Slot(A, i), **y = PS_Array_Slot(B, i);
            if ((x ? *x : nullptr) != (y ? *y : nullptr))
                return false;
        }
        return true;
    }
    case PS_TYPE_STRING:
    case PS_TYPE_NAME:
        return textual(A) && comparable(A) == comparable(B);
    case PS_TYPE_DICT:
        return A->Item_Type == PS_TYPE_DICT && A->UU.Dict_Val == B->UU.Dict_Val;
    case PS_TYPE_OpCode:
        return A->Item_Type == PS_TYPE_OpCode && A->UU.U9.OpCode_Val == B->UU.U9.OpCode_Val &&
               A->UU.U9.Proc_Entry == B->UU.U9.Proc_Entry;
    case PS_TYPE_FILE:
        // Two file items match by name and access, not by the file object they point to; an item
        // without a file object equals nothing, not even itself.
        return A->Item_Type == PS_TYPE_FILE && A->UU.PS_File_Val && B->UU.PS_File_Val &&
               A->UU.PS_File_Val->File_Name == B->UU.PS_File_Val->File_Name &&
               A->UU.PS_File_Val->File_Access == B->UU.PS_File_Val->File_Access;
    // These carry nothing that is compared: any two marks are equal, and so are any two nulls.
    case PS_TYPE_MARK:
    case PS_TYPE_NULL:
    case PS_TYPE_PROC:
        return A->Item_Type == B->Item_Type;
    case PS_TYPE_STACK:
        return A->Item_Type == PS_TYPE_STACK && A->UU.Stack_Val == B->UU.Stack_Val;
    case PS_TYPE_SAVE: // identity of the saved state
        return A->Item_Type == PS_TYPE_SAVE && A->UU.GState == B->UU.GState;
    default:
        return false;
    }
}

enum Order { Lt, Le, Gt, Ge };

// Shared body of lt, le, gt and ge: reduces the operands to a sign in c, then reads the sign by O.
// Names are not in the mask, so they can be tested with eq but not ordered.
PS_Item *order(PS_Environment *Environment, Order O)
{
    const PS_Item_Type_Set mask = PS_TYPE_INTEGER | PS_TYPE_REAL | PS_TYPE_STRING;
    if (PS_Item *err = PS_Type_Check(Environment, mask, mask))
        return err;
    // The second operand is on top: for 3 5 lt, b is 5 and a is 3, c becomes -1 and the result is
    // true.
    PS_Item *b = PS_Pop_Oper(Environment);
    PS_Item *a = PS_Pop_Oper(Environment);
    PS_Spend_Work(Environment, comparisonWork(a, b));
    int c = 0;
    // A NaN is neither below nor above anything, which would leave c at 0 and make le and ge true;
    // the flag makes all four tests false.
    bool nan = false;
    if (b->Item_Type == PS_TYPE_STRING && a->Item_Type == PS_TYPE_STRING) {
        c = Compare(comparable(a), comparable(b));
    } else if (b->Item_Type != PS_TYPE_STRING && a->Item_Type != PS_TYPE_STRING) {
        float x = PS_Get_Number(a), y = PS_Get_Number(b);
        nan = std::isnan(x) || std::isnan(y);
        c = x < y ? -1 : x > y ? 1 : 0;
    } else {
        // The mask checks each operand by itself, so a string with a number gets this far and is
        // refused here with the operands restored.
        pushBack(Environment, a);
        pushBack(Environment, b);
        return PS_Get_Error_Item(Environment, "typecheck");
    }
    bool r = !nan && (O == Lt ? c < 0 : O == Le ? c <= 0 : O == Gt ? c > 0 : c >= 0);
    return pushBoolean(Environment, r, a, b);
}

enum Logic { And, Or, Xor };

// Shared body of and, or and xor: bitwise on two integers, logical on two booleans. 12 and 10 give
// 8, 14 and 6.
PS_Item *logic(PS_Environment *Environment, Logic L)
{
    const PS_Item_Type_Set mask = PS_TYPE_INTEGER | PS_TYPE_BOOLEAN;
    if (PS_Item *err = PS_Type_Check(Environment, mask, mask))
        return err;
    PS_Item *b = PS_Pop_Oper(Environment);
    PS_Item *a = PS_Pop_Oper(Environment);
    // The mask lets an integer through beside a boolean; the branches below read both operands by
    // the type of b, so a mixed pair must stop here.
    if (a->Item_Type != b->Item_Type) {
        pushBack(Environment, a);
        pushBack(Environment, b);
        return PS_Get_Error_Item(Environment, "typecheck");
    }
    PS_Item *r;
    if (b->Item_Type == PS_TYPE_INTEGER) {
        uint32_t x = static_cast<uint32_t>(a->UU.Integer_Val), y = static_cast<uint32_t>(b->UU.Integer_Val);
        r = PS_Create_Integer_Item(Environment, static_cast<int32_t>(L == And ? x & y : L == Or ? x | y : x ^ y));
    } else {
        bool x = a->UU.Boolean_Val, y = b->UU.Boolean_Val;
        r = PS_Create_Boolean_Item(Environment, L == And ? x && y : L == Or ? x || y : x != y);
    }
    if (!r) {
        pushBack(Environment, a);
        pushBack(Environment, b);
        return PS_VM_Error(Environment);
    }
    PS_Deaccess_Item(Environment, a);
    PS_Deaccess_Item(Environment, b);
    return PS_Push_Oper_Checked(Environment, r);
}

} // namespace

// Takes operands of any type, so only their number is checked.
PS_Item *PS_Function_eq(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Op_Stack_Check(Environment, 2))
        return err;
    PS_Item *b = PS_Pop_Oper(Environment);
    PS_Item *a = PS_Pop_Oper(Environment);
    PS_Spend_Work(Environment, comparisonWork(a, b));
    return pushBoolean(Environment, equal(a, b), a, b);
}

PS_Item *PS_Function_ne(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Function_eq(Environment))
        return err;
    // The answer of eq is inverted where it lies, so no second result item is made and no new
    // failure can arise after the operands are gone.
    PS_Item *top = PS_Get_Oper(Environment, 1);
    if (top && top->Item_Type == PS_TYPE_BOOLEAN)
        top->UU.Boolean_Val = !top->UU.Boolean_Val;
    return nullptr;
}

PS_Item *PS_Function_lt(PS_Environment *Environment) { return order(Environment, Lt); }
PS_Item *PS_Function_le(PS_Environment *Environment) { return order(Environment, Le); }
PS_Item *PS_Function_gt(PS_Environment *Environment) { return order(Environment, Gt); }
PS_Item *PS_Function_ge(PS_Environment *Environment) { return order(Environment, Ge); }
PS_Item *PS_Function_and(PS_Environment *Environment) { return logic(Environment, And); }
PS_Item *PS_Function_or(PS_Environment *Environment) { return logic(Environment, Or); }
PS_Item *PS_Function_xor(PS_Environment *Environment) { return logic(Environment, Xor); }

PS_Item *PS_Function_not(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_INTEGER | PS_TYPE_BOOLEAN))
        return err;
    PS_Item *x = PS_Pop_Oper(Environment);
    // The complement of an integer, not its negation: 5 becomes -6.
    PS_Item *r = x->Item_Type == PS_TYPE_INTEGER ? PS_Create_Integer_Item(Environment, ~x->UU.Integer_Val)
                                                 : PS_Create_Boolean_Item(Environment, !x->UU.Boolean_Val);
    if (!r) {
        pushBack(Environment, x);
        return PS_VM_Error(Environment);
    }
    PS_Deaccess_Item(Environment, x);
    return PS_Push_Oper_Checked(Environment, r);
}

// Shifts left for a positive shift and right for a negative one; 0 returns the value unchanged.
PS_Item *PS_Function_bitshift(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_INTEGER, PS_TYPE_INTEGER))
        return err;
    PS_Item *s = PS_Pop_Oper(Environment);
    PS_Item *x = PS_Pop_Oper(Environment);
    const int32_t shift = s->UU.Integer_Val;
    // Held in 64 bits so that a left shift by up to 31 cannot overflow before its range is tested.
    const int64_t v = x->UU.Integer_Val;
    int64_t r = v;
    if (shift >= 64) {
        r = 0; // every bit shifted out
    } else if (shift > 0) {
        // Bits that would leave the integers are no wrapped value: a range
        // error, the operands back.
        r = shift >= 32 ? (v == 0 ? 0 : INT64_MAX) : static_cast<int64_t>(static_cast<uint64_t>(v) << shift);
        // A nonzero value shifted by 32 to 63 arrives as INT64_MAX and so fails here. 1 shifted by
        // 31 is 2147483648, one too many, while -1 shifted by 31 is -2147483648 and still fits.
        if (r < INT32_MIN || r > INT32_MAX) {
            pushBack(Environment, x);
            pushBack(Environment, s);
            return PS_Get_Error_Item(Environment, "rangecheck");
        }
    } else if (shift < 0) {
        // Arithmetic: a negative value keeps its sign bits.
        r = v >> std::min<int64_t>(-static_cast<int64_t>(shift), 63);
    }
    // The cast loses nothing: left shifts were range-checked, and a right shift only moves the
    // value towards 0 or -1, as -8 by -1 gives -4 and -1 by -100 stays -1.
    PS_Item *ri = PS_Create_Integer_Item(Environment, static_cast<int32_t>(r));
    if (!ri) {
        pushBack(Environment, x);
        pushBack(Environment, s);
        return PS_VM_Error(Environment);
    }
    PS_Deaccess_Item(Environment, x);
    PS_Deaccess_Item(Environment, s);
    return PS_Push_Oper_Checked(Environment, ri);
}
