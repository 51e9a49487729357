// Error items and operand checks.
#include "ps_error.h"

#include "ps_dict.h"
#include "ps_stack.h"

// PS_Get_Error_Item does not consult this table, so a name raised but not listed here still yields
// an error item.
const char *const PS_Error_Names[] = {
    "typecheck", "rangecheck", "invalidaccess", "nocurrentpoint", "ioerror", "undefinedresult", "undefined",
    "invalidfont", "stackunderflow", "syntaxerror", "undefinedfilename", "dictstackunderflow", "invalidexit",
    "dictfull", "unmatchedmark", "limitcheck", "invalidfileaccess",
    // Beyond the original list: the memory budget and full stacks.
    "VMerror", "stackoverflow", "dictstackoverflow", "execstackoverflow",
};
// Taken from the array itself, so a new entry needs no second edit. It has to stand after the
// definition: the header declares the array without a size, and sizeof needs one.
const int PS_Error_Name_Count = sizeof(PS_Error_Names) / sizeof(PS_Error_Names[0]);

PS_Item *PS_Get_Error_Item(PS_Environment *Environment, Varying Error_Name)
{
    // Error items are never refused: an error must always be reportable.
    if (Environment) {
        // A counter, not a flag, so exempt stretches can nest. Leaving between here and the
        // matching decrement would keep the budget check off, hence the single return at the end.
        Environment->Budget.VM_Exempt += 1;
        // The item does not carry its own name. Handle_Error reads it from here to choose between
        // stopping the run and calling a handler, so raising a second error before the first is
        // handled replaces the name.
        Environment->PS_Error_Name = Error_Name;
    }
    PS_Item *item = Environment ? PS_Lookup_Dict_by_Name(Environment->PS_Error_Dict, Error_Name) : nullptr;
    if (!item) {
        // Handle_Error recognises the host's default by its string type: inside a stopped context
        // such an item unwinds at once instead of being executed.
        item = PS_Create_String_Const(Environment, Varying("==", 0));
        // The new string gets the receiver's reference here; Handle_Error gives it back once the
        // error is dealt with.
        PS_Access_Item(item);
    }
    if (Environment)
        Environment->Budget.VM_Exempt -= 1;
    return item;
}

PS_Item *PS_Get_Error_Item(PS_Environment *Environment, const char *Error_Name)
{
    return PS_Get_Error_Item(Environment, Varying(Error_Name, 0));
}

PS_Item *PS_VM_Error(PS_Environment *Environment)
{
    // From here on the refusal travels as the error item. Handle_Error ends the run on this name
    // and calls no handler.
    if (Environment)
        Environment->Budget.VM_Refused = false;
    return PS_Get_Error_Item(Environment, "VMerror");
}

PS_Item *PS_Op_Stack_Check(PS_Environment *Environment, int32_t Op_Count)
{
    // A missing environment counts as an underflow. With two objects on the stack, an Op_Count of
    // 2 passes and 3 fails.
    if (Environment && PS_Stack_Length(Environment->PS_Oper_Stack) >= Op_Count)
        return nullptr;
    return PS_Get_Error_Item(Environment, "stackunderflow");
}

PS_Item *Type_Check(PS_Environment *Environment, PS_Item *Curr_Item, PS_Item_Type_Set Value_Types)
{
    if (!Curr_Item)
        return PS_Get_Error_Item(Environment, "stackunderflow");
    // Types are single bits and a set is their union: type 4 against set 6 gives 4 and passes,
    // against set 3 gives 0 and is a typecheck.
    if (static_cast<uint16_t>(Curr_Item->Item_Type) & static_cast<uint16_t>(Value_Types))
        return nullptr;
    return PS_Get_Error_Item(Environment, "typecheck");
}

namespace {
PS_Item *checkSets(PS_Environment *Environment, const PS_Item_Type_Set *Sets, int32_t Count)
{
    // The depth is settled before any type, so a short stack reports stackunderflow even when the
    // operands present are also of the wrong type.
    if (PS_Item *err = PS_Op_Stack_Check(Environment, Count))
        return err;
    // Position 1 is the top of the stack, so Sets[0] meets the operand pushed last. The loop ends
    // at the first mismatch, before a further error could be raised.
    for (int32_t j = 0; j < Count; j++)
        if (PS_Item *err = Type_Check(Environment, PS_Get_Oper(Environment, j + 1), Sets[j]))
            return err;
    return nullptr;
}
} // namespace

PS_Item *PS_Type_Check(PS_Environment *Environment, PS_Item_Type_Set Value_Types_1)
{
    // In each overload the array keeps the parameter order, and the count passed on must equal its
    // length: a larger one would read past the array, a smaller one would leave operands
    // unchecked.
    const PS_Item_Type_Set s[] = {Value_Types_1};
    return checkSets(Environment, s, 1);
}

PS_Item *PS_Type_Check(PS_Environment *Environment, PS_Item_Type_Set Value_Types_1, PS_Item_Type_Set Value_Types_2)
{
    const PS_Item_Type_Set s[] = {Value_Types_1, Value_Types_2};
    return checkSets(Environment, s, 2);
}

PS_Item *PS_Type_Check(PS_Environment *Environment, PS_Item_Type_Set Value_Types_1, PS_Item_Type_Set Value_Types_2,
                       PS_Item_Type_Set Value_Types_3)
{
    // For operands pushed as a, b, c, the first set checks c and the third checks a.
    const PS_Item_Type_Set s[] = {Value_Types_1, Value_Types_2, Value_Types_3};
    return checkSets(Environment, s, 3);
}

PS_Item *PS_Type_Check(PS_Environment *Environment, PS_Item_Type_Set Value_Types_1, PS_Item_Type_Set Value_Types_2,
                       PS_Item_Type_Set Value_Types_3, PS_Item_Type_Set Value_Types_4)
{
    const PS_Item_Type_Set s[] = {Value_Types_1, Value_Types_2, Value_Types_3, Value_Types_4};
    return checkSets(Environment, s, 4);
}

PS_Item *PS_Type_Check(PS_Environment *Environment, PS_Item_Type_Set Value_Types_1, PS_Item_Type_Set Value_Types_2,
                       PS_Item_Type_Set Value_Types_3, PS_Item_Type_Set Value_Types_4,
                       PS_Item_Type_Set Value_Types_5)
{
    const PS_Item_Type_Set s[] = {Value_Types_1, Value_Types_2, Value_Types_3, Value_Types_4, Value_Types_5};
    return checkSets(Environment, s, 5);
}

PS_Item *PS_Type_Check(PS_Environment *Environment, PS_Item_Type_Set Value_Types_1, PS_Item_Type_Set Value_Types_2,
                       PS_Item_Type_Set Value_Types_3, PS_Item_Type_Set Value_Types_4,
                       PS_Item_Type_Set Value_Types_5, PS_Item_Type_Set Value_Types_6)
{
    const PS_Item_Type_Set s[] = {Value_Types_1, Value_Types_2, Value_Types_3,
                                  Value_Types_4, Value_Types_5, Value_Types_6};
    return checkSets(Environment, s, 6);
}

PS_Item *PS_Type_Check(PS_Environment *Environment, PS_Item_Type_Set Value_Types_1, PS_Item_Type_Set Value_Types_2,
                       PS_Item_Type_Set Value_Types_3, PS_Item_Type_Set Value_Types_4,
                       PS_Item_Type_Set Value_Types_5, PS_Item_Type_Set Value_Types_6,
                       PS_Item_Type_Set Value_Types_7)
{
    const PS_Item_Type_Set s[] = {Value_Types_1, Value_Types_2, Value_Types_3, Value_Types_4,
                                  Value_Types_5, Value_Types_6, Value_Types_7};
    return checkSets(Environment, s, 7);
}

// There is no overload for eight to eleven sets; a call with that many does not compile.
PS_Item *PS_Type_Check(PS_Environment *Environment, PS_Item_Type_Set Value_Types_1, PS_Item_Type_Set Value_Types_2,
                       PS_Item_Type_Set Value_Types_3, PS_Item_Type_Set Value_Types_4,
                       PS_Item_Type_Set Value_Types_5, PS_Item_Type_Set Value_Types_6,
                       PS_Item_Type_Set Value_Types_7, PS_Item_Type_Set Value_Types_8,
                       PS_Item_Type_Set Value_Types_9, PS_Item_Type_Set Value_Types_10,
                       PS_Item_Type_Set Value_Types_11, PS_Item_Type_Set Value_Types_12)
{
    const PS_Item_Type_Set s[] = {Value_Types_1, Value_Types_2, Value_Types_3,  Value_Types_4,
                                  Value_Types_5, Value_Types_6, Value_Types_7,  Value_Types_8,
                                  Value_Types_9, Value_Types_10, Value_Types_11, Value_Types_12};
    // The last set applies to the deepest operand, eleven places below the top.
    return checkSets(Environment, s, 12);
}
