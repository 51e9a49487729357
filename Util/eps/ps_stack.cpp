// Stack primitives, the environment's stack accessors and the operand stack
// operators.
#include "ps_stack.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "ps_copy.h"
#include "ps_dict.h"
#include "ps_error.h"
#include "ps_exec.h"
#include "ps_file.h"
#include "util_out.h"

namespace {

// A null pointer is written as a plain 0 because the text that %p gives for null differs between C
// libraries.
void writePointer(const void *P)
{
    if (P)
        utilOutput("%p", P);
    else
        utilOutputText("0");
}
} // namespace

// The slow road behind the inline PS_Push_Stack. A stack with an Exec_Context comes here on every
// push, and so does any push the inline version could not make, which is why the full set of
// checks is repeated.
bool PS_Push_Stack_Checked(PS_Item *Stack, PS_Item *Item)
{
    PS_Stack *s = PS_Stack_Of(Stack);
    if (!Stack || !Item) {
        utilOutputText(">>> Error PS_Push_Stack ");
        writePointer(Stack);
        utilOutputText(" ");
        writePointer(Item);
        utilOutputText("\n");
        return false;
    }
    // This refusal is silent and leaves the item's count untouched, so the caller still has to
    // dispose of an item it has just created, as pushChecked does. A non-null Stack of another
    // type also ends here, because PS_Stack_Of gives null for it.
    if (!s || s->Length >= s->Max_Length || !s->Stack_Value)
        return false;
    s->Stack_Value[s->Length] = Item;
    PS_Access_Item(Item);
    // The Index at this depth may be left over from an earlier item, as PS_Pop_Stack does not
    // touch Exec_Context. It is therefore set anew on every push, with a start value that depends
    // on the item's type.
    if (s->Exec_Context) {
        switch (Item->Item_Type) {
        case PS_TYPE_ARRAY:
        case PS_TYPE_STRING:
        case PS_TYPE_DICT:
        case PS_TYPE_STACK:
            s->Exec_Context[s->Length].Index = 1;
            break;
        case PS_TYPE_FILE: // the scanner's pending character: none yet
            s->Exec_Context[s->Length].Index = PS_No_Pending_Char;
            break;
        default:
            s->Exec_Context[s->Length].Index = 0;
            break;
        }
    }
    // Length grows last because the item slot and its execution context are both addressed with
    // the old value.
    s->Length += 1;
    return true;
}

void PS_Clear_Stack(PS_Environment *Environment, PS_Item *Stack)
{
    PS_Stack *s = PS_Stack_Of(Stack);
    if (!s)
        return;
    // PS_Pop_Stack gives no notice of a changed dictionary stack, and this function does not know
    // which stack it was handed, so the notice is given for all of them.
    PS_Dict_Stack_Changed(); // the dictionary stack among others
    while (s->Length > 0) {
        // The item leaves the stack before its reference is dropped, so no slot points at an item
        // that the release may delete.
        PS_Item *it = PS_Pop_Stack(Stack);
        PS_Deaccess_Item(Environment, it);
    }
}

void PS_Clear_Oper(PS_Environment *Environment)
{
    if (Environment)
        PS_Clear_Stack(Environment, Environment->PS_Oper_Stack);
}
void PS_Clear_Exec(PS_Environment *Environment)
{
    if (Environment)
        PS_Clear_Stack(Environment, Environment->PS_Exec_Stack);
}
void PS_Clear_Dict(PS_Environment *Environment)
{
    if (Environment)
        PS_Clear_Stack(Environment, Environment->PS_Dict_Stack);
}
void PS_Clear_Graphic(PS_Environment *Environment)
{
    if (Environment)
        PS_Clear_Stack(Environment, Environment->PS_Graphic_Stack);
}
void PS_Clear_Type1_BuildChar_Oper(PS_Environment *Environment)
{
    if (Environment)
        PS_Clear_Stack(Environment, Environment->PS_Type1_BuildChar_Oper_Stack);
}

namespace {
// Null is the success value here; anything else is the error item to return. Testing Item first
// lets callers nest the creating call in the push, so that a refused creation turns into the VM
// error without a check of their own.
PS_Item *pushChecked(PS_Environment *Environment, PS_Item *Stack, PS_Item *Item, const char *Overflow)
{
    if (!Item)
        return PS_VM_Error(Environment);
    if (PS_Push_Stack(Stack, Item))
        return nullptr;
    PS_Discard_Item(Environment, Item);
    return PS_Get_Error_Item(Environment, Overflow);
}
} // namespace

PS_Item *PS_Push_Oper_Checked(PS_Environment *Environment, PS_Item *Item)
{
    return pushChecked(Environment, Environment ? Environment->PS_Oper_Stack : nullptr, Item, "stackoverflow");
}
PS_Item *PS_Push_Dict_Checked(PS_Environment *Environment, PS_Item *Item)
{
    // The push below goes through PS_Push_Stack and not PS_Push_Dict, so the change has to be
    // announced here. It is announced even when the push then fails.
    PS_Dict_Stack_Changed();
    return pushChecked(Environment, Environment ? Environment->PS_Dict_Stack : nullptr, Item, "dictstackoverflow");
}
PS_Item *PS_Push_Exec_Checked(PS_Environment *Environment, PS_Item *Item)
{
    return pushChecked(Environment, Environment ? Environment->PS_Exec_Stack : nullptr, Item, "execstackoverflow");
}

int32_t PS_Oper_Room(PS_Environment *Environment)
{
    // A missing stack counts as having no room, so a caller comparing against the result sees it
    // as full. With Max_Length 10 and Length 7 the result is 3.
    PS_Stack *s = Environment ? PS_Stack_Of(Environment->PS_Oper_Stack) : nullptr;
    return s ? s->Max_Length - s->Length : 0;
}

// ---------------------------------------------------------------------------
// Operators

void PS_Push_Back_Oper(PS_Environment *Environment, PS_Item *&Item)
{
    if (!Item)
        return;
    // Pushing comes before releasing. An item whose only reference is the operator's goes from 1
    // to 2 and back to 1; the other order would let it reach 0 and be deleted before it is stored.
    PS_Push_Oper(Environment, Item);
    PS_Deaccess_Item(Environment, Item);
}

PS_Item *PS_Fail_Push_Back(PS_Environment *Environment, const char *Error,
                           std::initializer_list<PS_Item *> Back)
{
    // Back must list the deepest operand first to restore the original order. The loop works on
    // copies of the pointers, so the caller's own variables are not set to null and must not be
    // released again afterwards.
    for (PS_Item *it : Back)
        PS_Push_Back_Oper(Environment, it);
    return PS_Get_Error_Item(Environment, Error);
}

PS_Item *PS_Stack_Into_Array(PS_Environment *Environment, PS_Item *Stack)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_ARRAY))
        return err;
    PS_Item *a = PS_Pop_Oper(Environment);
    int32_t n = PS_Stack_Length(Stack);
    PS_Item *err = nullptr;
    // All refusals, including the one for creating the result view, are settled before the first
    // slot is written, so a failing call leaves the array's contents as they were.
    if (a->Access != PS_Unlimited_Access)
        err = PS_Get_Error_Item(Environment, "invalidaccess");
    else if (PS_Array_Length(a) < n)
        err = PS_Get_Error_Item(Environment, "rangecheck");
    PS_Item *result = err ? nullptr : PS_Create_Ref_Array_Item(Environment, a, PS_Array_Start(a), n);
    if (!err && !result)
        err = PS_VM_Error(Environment);
    if (err) {
        PS_Push_Back_Oper(Environment, a);
        return err;
    }
    PS_Spend_Work(Environment, PS_Work_Slots(n));
    for (int32_t i = 0; i < n; i++) {
        PS_Item **slot = PS_Array_Slot(a, i);
        if (!slot)
            continue;
        // Stack positions count from the top while array slots count from the start, hence n - i.
        // With n = 3, slots 0, 1 and 2 receive positions 3, 2 and 1, which puts the bottom item
        // first.
        PS_Item *v = PS_Get_Stack(Stack, n - i);
        // The new reference is taken before the old one is dropped, because the slot may already
        // hold this very item and dropping first could delete it.
        PS_Access_Item(v);
        PS_Item *old = *slot;
        *slot = v;
        PS_Deaccess_Item(Environment, old);
    }
    PS_Deaccess_Item(Environment, a);
    return PS_Push_Oper_Checked(Environment, result);
}

// The list holds copies of the pointers, so the caller's variables keep their old values and must
// not be used as references after this call.
void PS_Release_Items(PS_Environment *Environment, std::initializer_list<PS_Item *> Items)
{
    for (PS_Item *it : Items)
        PS_Deaccess_Item(Environment, it);
}

namespace {

// Gives the address of the slot, so that items can be moved without touching their reference
// counts. Nothing is checked here: Position must lie in 1..Length, which callers have to establish
// first.
PS_Item **operSlot(PS_Environment *Environment, int32_t Position)
{
    PS_Stack *s = PS_Stack_Of(Environment->PS_Oper_Stack);
    return &s->Stack_Value[s->Length - Position];
}
} // namespace

PS_Item *PS_Function_pop(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Op_Stack_Check(Environment, 1))
        return err;
    PS_Item *it = PS_Pop_Oper(Environment);
    PS_Deaccess_Item(Environment, it);
    return nullptr;
}

PS_Item *PS_Function_exch(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Op_Stack_Check(Environment, 2))
        return err;
    PS_Item *b = PS_Pop_Oper(Environment);
    PS_Item *a = PS_Pop_Oper(Environment);
    // The former top goes back first and so ends up below: a b becomes b a. The two pops freed the
    // two slots that are needed, so neither push can overflow.
    PS_Push_Back_Oper(Environment, b);
    PS_Push_Back_Oper(Environment, a);
    return nullptr;
}

PS_Item *PS_Function_dup(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Op_Stack_Check(Environment, 1))
        return err;
    // The same item is pushed a second time with one more reference; no copy is made, unlike the
    // integer form of copy.
    if (!PS_Push_Oper(Environment, PS_Get_Oper(Environment, 1)))
        return PS_Get_Error_Item(Environment, "stackoverflow");
    return nullptr;
}

PS_Item *PS_Function_index(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_INTEGER))
        return err;
    // The count is popped first so that it is not itself part of the positions. With three items
    // left, k = 0 picks the top and k = 2 the third, while k = 3 is a stackunderflow. The sum is
    // formed in 64 bits because k + 1 would overflow for the largest int32_t.
    PS_Item *n = PS_Pop_Oper(Environment);
    int32_t k = n->UU.Integer_Val;
    PS_Item *err = nullptr;
    if (k < 0)
        err = PS_Get_Error_Item(Environment, "rangecheck");
    else if (PS_Stack_Length(Environment->PS_Oper_Stack) < static_cast<int64_t>(k) + 1)
        err = PS_Get_Error_Item(Environment, "stackunderflow");
    if (err) {
        PS_Push_Back_Oper(Environment, n);
        return err;
    }
    PS_Deaccess_Item(Environment, n);
    // The popped n left a free slot, so this push always finds room.
    PS_Push_Oper(Environment, PS_Get_Oper(Environment, k + 1));
    return nullptr;
}

// The caller must have made sure that N operands exist, as the slots are reached unchecked. For
// operands a b c with c on top, N = 3 and J = 1 give c a b: the old top moves to the bottom of the
// group and the others move up by one.
void Rotate_Oper_Stack(PS_Environment *Environment, int32_t N, int32_t J)
{
    if (N <= 0)
        return;
    // The remainder takes the sign of J in C++, so a negative one is shifted into 0..N-1. J = -1
    // with N = 3 gives -1 and then 2, meaning that one step down equals two steps up.
    int32_t s = J % N;
    if (s < 0)
        s += N;
    if (s == 0)
        return;
    // Position p counts from 0 at the top; new[k] = old[(k + s) mod N].
    int32_t start = 0, limit = N; // limit: smallest start visited by an earlier cycle
    // One cycle need not reach every position. For N = 6 and s = 2 the first covers 0, 2, 4 and
    // lowers limit to 2; the second, from 1, covers 1, 3, 5; then start reaches 2 and the loop
    // ends. Going on would rotate finished positions again.
    while (start < limit) {
        PS_Item **first = operSlot(Environment, start + 1);
        // The first slot of a cycle is overwritten at once, so its item is held aside and put into
        // the last slot when the cycle closes. Each item is then on the stack exactly once again,
        // so no reference count changes.
        PS_Item *held = *first;
        int32_t k = start;
        for (;;) {
            int32_t next = (k + s) % N;
            if (next == start)
                break;
            if (next < limit && next > start)
                limit = next;
            *operSlot(Environment, k + 1) = *operSlot(Environment, next + 1);
            k = next;
        }
        *operSlot(Environment, k + 1) = held;
        start += 1;
    }
}

PS_Item *PS_Function_roll(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_INTEGER, PS_TYPE_INTEGER))
        return err;
    PS_Item *j = PS_Pop_Oper(Environment);
    PS_Item *n = PS_Pop_Oper(Environment);
    PS_Item *err = nullptr;
    // Both operands are already off the stack, so the depth check counts only the items to be
    // rolled. An n of 0 passes and the rotation returns at once.
    if (n->UU.Integer_Val < 0)
        err = PS_Get_Error_Item(Environment, "rangecheck");
    else
        err = PS_Op_Stack_Check(Environment, n->UU.Integer_Val);
    if (err) {
        // n lay below j, so it has to go back first.
        PS_Push_Back_Oper(Environment, n);
        PS_Push_Back_Oper(Environment, j);
        return err;
    }
    PS_Spend_Work(Environment, PS_Work_Slots(n->UU.Integer_Val));
    Rotate_Oper_Stack(Environment, n->UU.Integer_Val, j->UU.Integer_Val);
    PS_Deaccess_Item(Environment, j);
    PS_Deaccess_Item(Environment, n);
    return nullptr;
}

PS_Item *PS_Function_clear(PS_Environment *Environment)
{
    PS_Clear_Oper(Environment);
    return nullptr;
}

PS_Item *PS_Function_count(PS_Environment *Environment)
{
    // The length is read before the result is pushed, so the count does not include itself: three
    // operands give 3.
    return PS_Push_Oper_Checked(Environment,
                                PS_Create_Integer_Item(Environment, PS_Stack_Length(Environment->PS_Oper_Stack)));
}

PS_Item *PS_Function_cleartomark(PS_Environment *Environment)
{
    // The mark's position is not known yet, so the work is charged for the full depth of the
    // stack.
    PS_Spend_Work(Environment, PS_Work_Slots(PS_Stack_Length(Environment->PS_Oper_Stack)));
    for (int32_t n = PS_Stack_Length(Environment->PS_Oper_Stack); n > 0; n--) {
        PS_Item *it = PS_Pop_Oper(Environment);
        // The type is read before the release, since dropping the last reference may delete the
        // item.
        bool mark = it && it->Item_Type == PS_TYPE_MARK;
        PS_Deaccess_Item(Environment, it);
        if (mark)
            return nullptr;
    }
    return PS_Get_Error_Item(Environment, "unmatchedmark");
}

PS_Item *PS_Function_counttomark(PS_Environment *Environment)
{
    // The loop has no bound of its own. It ends at the first mark from the top, or with the error
    // of the stack check once i exceeds the depth. For mark 7 8 the mark is at position 3 and the
    // result is 2.
    for (int32_t i = 1;; i++) {
        if (PS_Item *err = PS_Op_Stack_Check(Environment, i))
            return err;
        PS_Item *it = PS_Get_Oper(Environment, i);
        if (it->Item_Type == PS_TYPE_MARK) {
            PS_Spend_Work(Environment, PS_Work_Slots(i));
            return PS_Push_Oper_Checked(Environment, PS_Create_Integer_Item(Environment, i - 1));
        }
    }
}

// copy with an integer: the top n items again, as copies.
static PS_Item *Copy_Integer(PS_Environment *Environment, PS_Item *N)
{
    int32_t n = N->UU.Integer_Val;
    PS_Item *err = nullptr;
    if (n < 0)
        err = PS_Get_Error_Item(Environment, "rangecheck");
    else if (PS_Stack_Length(Environment->PS_Oper_Stack) < n)
        err = PS_Get_Error_Item(Environment, "stackunderflow");
    else if (PS_Oper_Room(Environment) < n)
        err = PS_Get_Error_Item(Environment, "stackoverflow");
    // N is already popped, so its slot counts as room: a stack of 10 slots holding 7 items and N
    // has room for 3 copies. Once these checks pass, the pushes below cannot overflow.
    if (err) {
        PS_Push_Back_Oper(Environment, N);
        return err;
    }
    PS_Spend_Work(Environment, PS_Work_Slots(n));
    for (int32_t i = 0; i < n; i++) {
        // The position stays at n while i advances, because each push moves the items down by one.
        // For a b with n = 2, the first round reads a; after its copy is pushed, position 2 is b.
        PS_Item *src = PS_Get_Oper(Environment, n);
        PS_Item *copy = PS_Copy(Environment, src);
        if (!copy && src->Item_Type != PS_TYPE_PROC) {
            // Each earlier round pushed exactly one item, so popping i items brings the stack back
            // to its state before the loop.
            for (int32_t k = 0; k < i; k++) { // take back the copies made
                PS_Item *c = PS_Pop_Oper(Environment);
                PS_Deaccess_Item(Environment, c);
            }
            PS_Push_Back_Oper(Environment, N);
            return PS_VM_Error(Environment);
        }
        if (!copy) { // a procedure mark has no copy: it stands again as itself
            PS_Push_Oper(Environment, src);
            continue;
        }
        PS_Push_Oper(Environment, copy);
    }
    PS_Deaccess_Item(Environment, N);
    return nullptr;
}

static PS_Item *Copy_Array(PS_Environment *Environment, PS_Item *Dest)
{
    PS_Item *src = PS_Pop_Oper(Environment);
    if (PS_Array_Length(Dest) < PS_Array_Length(src)) {
        PS_Push_Back_Oper(Environment, src);
        PS_Push_Back_Oper(Environment, Dest);
        return PS_Get_Error_Item(Environment, "rangecheck");
    }
    // The result is a view of Dest cut to the source's length: copying 2 elements into an array of
    // 5 returns an array of 2, and the other 3 slots of Dest keep their items.
    PS_Item *result = PS_Create_Ref_Array_Item(Environment, Dest, PS_Array_Start(Dest), PS_Array_Length(src));
    if (!result) {
        PS_Push_Back_Oper(Environment, src);
        PS_Push_Back_Oper(Environment, Dest);
        return PS_VM_Error(Environment);
    }
    // All copies first, so that a refusal changes nothing.
    int32_t n = PS_Array_Length(src);
    // Charged twice because the elements are walked twice, once to copy them and once to store
    // them.
    PS_Spend_Work(Environment, 2 * PS_Work_Slots(n));
    // Collecting the copies apart also keeps the source readable to its end when both arrays are
    // views of one body, where storing at once could overwrite elements not yet copied.
    std::vector<PS_Item *> copies(static_cast<size_t>(n), nullptr);
    for (int32_t i = 0; i < n; i++) {
        PS_Item **from = PS_Array_Slot(src, i);
        PS_Item *e = from ? *from : nullptr;
        if (!e)
            continue;
        copies[i] = PS_Copy(Environment, e);
        if (copies[i])
            PS_Access_Item(copies[i]);
        else if (e->Item_Type != PS_TYPE_PROC) {
            for (PS_Item *&c : copies)
                PS_Deaccess_Item(Environment, c);
            // The view has not been stored anywhere, so there is no reference to drop and it is
            // deleted directly.
            PS_Delete_Item(Environment, result);
            PS_Push_Back_Oper(Environment, src);
            PS_Push_Back_Oper(Environment, Dest);
            return PS_VM_Error(Environment);
        }
    }
    for (int32_t i = 0; i < n; i++) {
        PS_Item **to = PS_Array_Slot(Dest, i);
        if (!to) {
            PS_Deaccess_Item(Environment, copies[i]);
            continue;
        }
        // The old item is released only after the slot has its new value, so the slot never points
        // at a deleted item.
        PS_Item *old = *to;
        *to = copies[i]; // the reference taken above passes to the slot
        PS_Deaccess_Item(Environment, old);
    }
    PS_Deaccess_Item(Environment, src);
    PS_Deaccess_Item(Environment, Dest);
    PS_Push_Oper(Environment, result); // two slots were freed
    return nullptr;
}

static PS_Item *Copy_String(PS_Environment *Environment, PS_Item *Dest)
{
    PS_Item *src = PS_Pop_Oper(Environment);
    if (PS_String_Length(Dest) < PS_String_Length(src)) {
        PS_Push_Back_Oper(Environment, src);
        PS_Push_Back_Oper(Environment, Dest);
        return PS_Get_Error_Item(Environment, "rangecheck");
    }
    // As with arrays, the result is a view of the destination with the source's length; bytes of
    // Dest beyond that length stay unchanged.
    PS_Item *result = PS_Create_Ref_String_Item(Environment, Dest, PS_String_Start(Dest), PS_String_Length(src));
    if (!result) {
        PS_Push_Back_Oper(Environment, src);
        PS_Push_Back_Oper(Environment, Dest);
        return PS_VM_Error(Environment);
    }
    int32_t have = 0, room = 0;
    char *from = PS_String_Bytes(src, have);
    char *to = PS_String_Bytes(Dest, room);
    // The count is held to the source's length and also to the byte counts reported for both
    // bodies, so the move stays within both.
    const int32_t n = std::min(PS_String_Length(src), std::min(have, room));
    PS_Spend_Work(Environment, PS_Work_Bytes(n));
    if (n > 0)
        std::memmove(to, from, static_cast<size_t>(n)); // views of one body may overlap
    PS_Deaccess_Item(Environment, src);
    PS_Deaccess_Item(Environment, Dest);
    PS_Push_Oper(Environment, result);
    return nullptr;
}

static PS_Item *Copy_Dict(PS_Environment *Environment, PS_Item *Dest)
{
    PS_Item *src = PS_Pop_Oper(Environment);
    PS_Dict *d = Dest->UU.Dict_Val;
    PS_Dict *s = src->UU.Dict_Val;
    // Capacities are compared, not numbers of entries: a source with 3 entries and Max_Length 10
    // needs a destination of at least 10. The destination must also be empty.
    if (!d || !s || d->Max_Length < s->Max_Length || d->Length != 0) {
        PS_Push_Back_Oper(Environment, src);
        PS_Push_Back_Oper(Environment, Dest);
        return PS_Get_Error_Item(Environment, "rangecheck");
    }
    // A dictionary copied onto itself gets this far only when it is empty, so there is nothing to
    // transfer.
    if (d != s) {
        PS_Spend_Work(Environment, PS_Work_Slots(s->Max_Length));
        for (int32_t i = 0; i < s->Max_Length; i++) {
            // Entries lie scattered over the table, so all Max_Length slots are visited and the
            // empty ones skipped. The values are handed over as they are, without the PS_Copy that
            // array elements go through.
            PS_Item *key = s->Dict_Name[i];
            if (!key)
                continue;
            // The slot where a definition would place it: an empty
            // destination receives distinct keys, so none is found.
            PS_Define_Item(Environment, Dest, key, s->Dict_Value[i]);
        }
    }
    PS_Deaccess_Item(Environment, src);
    // The destination itself is the result, with no view made. It is pushed before the operator's
    // reference is dropped, so its count cannot reach 0 in between.
    PS_Push_Oper(Environment, Dest);
    PS_Deaccess_Item(Environment, Dest);
    return nullptr;
}

PS_Item *PS_Function_copy(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_INTEGER | PS_TYPE_ARRAY | PS_TYPE_STRING | PS_TYPE_DICT))
        return err;
    // The top operand is only looked at here, so that its type can choose the form of copy. An
    // integer is a count; for the other types it is the destination, and the source below it must
    // have the same type.
    PS_Item *top = PS_Get_Oper(Environment, 1);
    PS_Item_Type_Set want = 0;
    switch (top->Item_Type) {
    case PS_TYPE_INTEGER: {
        PS_Item *n = PS_Pop_Oper(Environment);
        return Copy_Integer(Environment, n);
    }
    case PS_TYPE_ARRAY:
        want = PS_TYPE_ARRAY;
        break;
    case PS_TYPE_STRING:
        want = PS_TYPE_STRING;
        break;
    default:
        want = PS_TYPE_DICT;
        break;
    }
    PS_Item *dest = PS_Pop_Oper(Environment);
    PS_Item *err = Type_Check(Environment, PS_Get_Oper(Environment, 1), want);
    if (err) {
        // The error item made by the type check is replaced by invalidaccess, so it is released
        // here. Only the destination was popped, so putting it back restores the stack.
        PS_Deaccess_Item(Environment, err);
        PS_Push_Back_Oper(Environment, dest);
        return PS_Get_Error_Item(Environment, "invalidaccess");
    }
    // The reference to dest passes to the chosen function, which pops the source itself. That
    // function either pushes both operands back on failure or releases them, so nothing is left to
    // clean up here.
    if (want == PS_TYPE_ARRAY)
        return Copy_Array(Environment, dest);
    if (want == PS_TYPE_STRING)
        return Copy_String(Environment, dest);
    return Copy_Dict(Environment, dest);
}
