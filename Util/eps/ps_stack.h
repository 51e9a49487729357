// Stacks: the four primitives, the accessors of the environment's stacks and
// the operand stack operators. Positions count from 1 at the top. A push
// onto a full stack stores nothing and says so: the operators raise
// "stackoverflow", "dictstackoverflow" or "execstackoverflow".
#pragma once

#include <initializer_list>

#include "ps_item.h"

// The primitives and the environment's accessors are inline: the executor
// calls them for every step.
inline PS_Stack *PS_Stack_Of(PS_Item *Stack)
{
    return (Stack && Stack->Item_Type == PS_TYPE_STACK) ? Stack->UU.Stack_Val : nullptr;
}
// Stores the item on top and takes a reference; false (nothing stored, no
// reference) for a full stack. A null stack or item writes ">>> Error
// PS_Push_Stack " with both pointers and gives false.
bool PS_Push_Stack_Checked(PS_Item *Stack, PS_Item *Item);
inline bool PS_Push_Stack(PS_Item *Stack, PS_Item *Item)
{
    PS_Stack *s = PS_Stack_Of(Stack);
    if (!s || !Item || s->Exec_Context || s->Length >= s->Max_Length || !s->Stack_Value)
        return PS_Push_Stack_Checked(Stack, Item); // the execution stack, errors
    s->Stack_Value[s->Length++] = Item;
    Item->Ref_Count += 1;
    return true;
}
// The top item, whose reference passes to the caller; null when empty.
inline PS_Item *PS_Pop_Stack(PS_Item *Stack)
{
    PS_Stack *s = PS_Stack_Of(Stack);
    if (!s || s->Length <= 0)
        return nullptr;
    s->Length -= 1;
    PS_Item *it = s->Stack_Value[s->Length];
    s->Stack_Value[s->Length] = nullptr;
    return it;
}
// The item at a position, without a reference; null outside 1..Length.
inline PS_Item *PS_Get_Stack(PS_Item *Stack, int32_t Item_Index)
{
    PS_Stack *s = PS_Stack_Of(Stack);
    if (!s || Item_Index < 1 || Item_Index > s->Length)
        return nullptr;
    return s->Stack_Value[s->Length - Item_Index];
}
// Pops and releases every item.
void PS_Clear_Stack(PS_Environment *Environment, PS_Item *Stack);
// Items on a stack; 0 for null.
inline int32_t PS_Stack_Length(PS_Item *Stack)
{
    PS_Stack *s = PS_Stack_Of(Stack);
    return s ? s->Length : 0;
}
// Puts an operand an operator popped back on the operand stack (the stack
// takes its own reference when it stores it) and drops the operator's
// reference; Item is null afterwards. Null items are skipped.
void PS_Push_Back_Oper(PS_Environment *Environment, PS_Item *&Item);
// The operators' failure road: their popped operands pushed back in the
// order given, then the error item named Error.
PS_Item *PS_Fail_Push_Back(PS_Environment *Environment, const char *Error,
                           std::initializer_list<PS_Item *> Back);
// The body of execstack and dictstack: the array operand's first slots
// filled with the items of Stack, bottom first, its view of that length
// pushed; "invalidaccess", "rangecheck" or "VMerror" with the operand
// pushed back.
PS_Item *PS_Stack_Into_Array(PS_Environment *Environment, PS_Item *Stack);
// Drops the operator's references to Items.
void PS_Release_Items(PS_Environment *Environment, std::initializer_list<PS_Item *> Items);

inline bool PS_Push_Oper(PS_Environment *Environment, PS_Item *Item)
{
    return Environment && PS_Push_Stack(Environment->PS_Oper_Stack, Item);
}
inline PS_Item *PS_Pop_Oper(PS_Environment *Environment)
{
    return Environment ? PS_Pop_Stack(Environment->PS_Oper_Stack) : nullptr;
}
inline PS_Item *PS_Get_Oper(PS_Environment *Environment, int32_t Item_Index)
{
    return Environment ? PS_Get_Stack(Environment->PS_Oper_Stack, Item_Index) : nullptr;
}
inline bool PS_Push_Dict(PS_Environment *Environment, PS_Item *Item)
{
    PS_Dict_Stack_Changed();
    return Environment && PS_Push_Stack(Environment->PS_Dict_Stack, Item);
}
inline PS_Item *PS_Pop_Dict(PS_Environment *Environment)
{
    PS_Dict_Stack_Changed();
    return Environment ? PS_Pop_Stack(Environment->PS_Dict_Stack) : nullptr;
}
inline PS_Item *PS_Get_Dict(PS_Environment *Environment, int32_t Item_Index)
{
    return Environment ? PS_Get_Stack(Environment->PS_Dict_Stack, Item_Index) : nullptr;
}
inline bool PS_Push_Exec(PS_Environment *Environment, PS_Item *Item)
{
    return Environment && PS_Push_Stack(Environment->PS_Exec_Stack, Item);
}
inline PS_Item *PS_Pop_Exec(PS_Environment *Environment)
{
    return Environment ? PS_Pop_Stack(Environment->PS_Exec_Stack) : nullptr;
}
inline PS_Item *PS_Get_Exec(PS_Environment *Environment, int32_t Item_Index)
{
    return Environment ? PS_Get_Stack(Environment->PS_Exec_Stack, Item_Index) : nullptr;
}
inline bool PS_Push_Graphic(PS_Environment *Environment, PS_Item *Item)
{
    return Environment && PS_Push_Stack(Environment->PS_Graphic_Stack, Item);
}
inline PS_Item *PS_Pop_Graphic(PS_Environment *Environment)
{
    return Environment ? PS_Pop_Stack(Environment->PS_Graphic_Stack) : nullptr;
}
void PS_Clear_Oper(PS_Environment *Environment);
void PS_Clear_Exec(PS_Environment *Environment);
void PS_Clear_Dict(PS_Environment *Environment);
void PS_Clear_Graphic(PS_Environment *Environment);
void PS_Clear_Type1_BuildChar_Oper(PS_Environment *Environment);

// Pushes an item that an operator made or holds and returns null, or the
// error: "VMerror" for a null item (its creator was refused), the stack's
// overflow error for a full stack. An item not stored and held nowhere
// (count 0) is deleted.
PS_Item *PS_Push_Oper_Checked(PS_Environment *Environment, PS_Item *Item);
PS_Item *PS_Push_Dict_Checked(PS_Environment *Environment, PS_Item *Item);
PS_Item *PS_Push_Exec_Checked(PS_Environment *Environment, PS_Item *Item);
// Free slots of the operand stack.
int32_t PS_Oper_Room(PS_Environment *Environment);

// Rotates the top N operands by J positions (N 0 and J = 0 mod N change
// nothing), in place along the cycles of the permutation.
void Rotate_Oper_Stack(PS_Environment *Environment, int32_t N, int32_t J);

PS_Item *PS_Function_pop(PS_Environment *Environment);
PS_Item *PS_Function_exch(PS_Environment *Environment);
PS_Item *PS_Function_dup(PS_Environment *Environment);
PS_Item *PS_Function_copy(PS_Environment *Environment);
PS_Item *PS_Function_index(PS_Environment *Environment);
PS_Item *PS_Function_roll(PS_Environment *Environment);
PS_Item *PS_Function_clear(PS_Environment *Environment);
PS_Item *PS_Function_count(PS_Environment *Environment);
PS_Item *PS_Function_cleartomark(PS_Environment *Environment);
PS_Item *PS_Function_counttomark(PS_Environment *Environment);
