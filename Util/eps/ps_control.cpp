// Control operators and the construction of arrays and procedures.
#include "ps_control.h"

#include <cmath>
#include <ctime>

#include "ps_error.h"
#include "ps_exec.h"
#include "ps_stack.h"
#include "util_out.h"

namespace {


// Implements the control operators on two stacks: operands hold the procedures and conditions, the
// execution stack holds what runs next. exec, if and ifelse merely push a procedure and return,
// while loops and stopped run theirs to its end through PS_Execute_Nested, in a frame whose kind
// tells exit where it is. Leaving is signalled by flags in the environment: a loop clears PS_Exit,
// stopped clears PS_Stop, and PS_Aborting is left standing. Operators that fail on a check or a
// full execution stack put their operands back in the original order.
bool executable(PS_Item *Item) { return Item && Item->Attribute == PS_Attr_Executable; }

// A loop ends its passes on exit, on stop (which unwinds through it to its
// stopped) and when the run ends.
bool leaving(PS_Environment *Environment)
{
    return Environment->PS_Exit || Environment->PS_Stop || Environment->PS_Aborting;
}

// "]" and "}": the items above the nearest mark of the type into a new array.
PS_Item *gather(PS_Environment *Environment, PS_Item_Type Mark, PS_Attribute Attribute)
{
    // Counts from the top, 1 being the topmost, so at the end i is the position of the mark and i
    // - 1 the number of elements. Nothing is popped during the search; without a mark it runs into
    // the stack check and returns that error with the operands intact.
    int32_t i = 1;
    for (;; i++) {
        if (PS_Item *err = PS_Op_Stack_Check(Environment, i))
            return err;
        if (PS_Get_Oper(Environment, i)->Item_Type == Mark)
            break;
    }
    // Work is charged in proportion to the elements before the array is created, so building large
    // arrays uses up the budget too.
    PS_Spend_Work(Environment, PS_Work_Slots(i));
    PS_Item *a = PS_Create_Array_Item(Environment, i - 1);
    // Both failures give null; the size tells them apart. The operands have not been touched yet.
    if (!a)
        return i - 1 > PS_Max_Object_Size ? PS_Get_Error_Item(Environment, "limitcheck")
                                          : PS_VM_Error(Environment);
    // The top item is the last element, so the slots are filled from the end. For [ 7 8 9 ] the
    // mark is at i = 4, and slots 2, 1, 0 receive 9, 8, 7.
    for (int32_t k = i - 2; k >= 0; k--)
        *PS_Array_Slot(a, k) = PS_Pop_Oper(Environment); // the reference passes to the slot
    PS_Item *mark = PS_Pop_Oper(Environment);
    PS_Deaccess_Item(Environment, mark);
    a->Attribute = Attribute;
    return PS_Push_Oper_Checked(Environment, a);
}

} // namespace

// One pass of a loop: the procedure is pushed and run to its end before this returns, with Kind
// recorded for exit and stop.
PS_Item *PS_Run_Pass(PS_Environment *Environment, PS_Item *Proc, PS_Frame_Kind Kind)
{
    // Each pass costs an operation, so even an empty procedure cannot loop for nothing. A refusal
    // returns null, not an error; the caller's loop has to notice the end through leaving.
    if (!PS_Spend_Operation(Environment))
        return nullptr;
    if (!PS_Push_Exec(Environment, Proc))
        return PS_Get_Error_Item(Environment, "limitcheck");
    return PS_Execute_Nested(Environment, Kind);
}

PS_Item *PS_Function_exec(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Op_Stack_Check(Environment, 1))
        return err;
    PS_Item *it = PS_Pop_Oper(Environment);
    PS_Item *err = nullptr;
    switch (it->Item_Type) {
    case PS_TYPE_ARRAY:
    case PS_TYPE_NAME:
    case PS_TYPE_STRING:
    case PS_TYPE_FILE:
    case PS_TYPE_OpCode:
        // Only pushed here; it runs after this operator has returned. On a full stack the operand
        // goes back before the error.
        if (!PS_Push_Exec(Environment, it)) {
            PS_Push_Oper(Environment, it);
            err = PS_Get_Error_Item(Environment, "execstackoverflow");
        }
        break;
    default:
        // Executing a plain value yields the value itself: 5 exec leaves 5.
        PS_Push_Oper(Environment, it);
        break;
    }
    PS_Deaccess_Item(Environment, it);
    return err;
}

PS_Item *PS_Function_If(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_ARRAY, PS_TYPE_BOOLEAN))
        return err;
    PS_Item *proc = PS_Pop_Oper(Environment);
    // The type check accepts any array, so a literal one such as [ 1 2 ] has to be turned away
    // here.
    if (!executable(proc)) {
        // PS_Push_Back_Oper hands the popped reference back to the stack, so no release follows,
        // whereas the PS_Push_Oper calls further down are followed by one.
        PS_Push_Back_Oper(Environment, proc);
        return PS_Get_Error_Item(Environment, "typecheck");
    }
    PS_Item *cond = PS_Pop_Oper(Environment);
    PS_Item *err = nullptr;
    // A false condition simply consumes both operands.
    if (cond->UU.Boolean_Val && !PS_Push_Exec(Environment, proc)) {
        PS_Push_Oper(Environment, cond);
        PS_Push_Oper(Environment, proc);
        err = PS_Get_Error_Item(Environment, "execstackoverflow");
    }
    PS_Deaccess_Item(Environment, cond);
    PS_Deaccess_Item(Environment, proc);
    return err;
}

PS_Item *PS_Function_ifelse(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_ARRAY, PS_TYPE_ARRAY, PS_TYPE_BOOLEAN))
        return err;
    PS_Item *p2 = PS_Pop_Oper(Environment);
    PS_Item *p1 = PS_Pop_Oper(Environment);
    // Both procedures are checked before the condition is looked at, so a literal array is a
    // typecheck even in the branch that would not run.
    if (!executable(p1) || !executable(p2)) {
        PS_Push_Back_Oper(Environment, p1);
        PS_Push_Back_Oper(Environment, p2);
        return PS_Get_Error_Item(Environment, "typecheck");
    }
    PS_Item *cond = PS_Pop_Oper(Environment);
    PS_Item *err = nullptr;
    // Exactly one branch is pushed; the other is just released. On failure all three go back, the
    // condition lowest.
    if (!PS_Push_Exec(Environment, cond->UU.Boolean_Val ? p1 : p2)) {
        PS_Push_Oper(Environment, cond);
        PS_Push_Oper(Environment, p1);
        PS_Push_Oper(Environment, p2);
        err = PS_Get_Error_Item(Environment, "execstackoverflow");
    }
    PS_Deaccess_Item(Environment, cond);
    PS_Deaccess_Item(Environment, p1);
    PS_Deaccess_Item(Environment, p2);
    return err;
}

PS_Item *PS_Function_loop(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_ARRAY))
        return err;
    PS_Item *proc = PS_Pop_Oper(Environment);
    if (!executable(proc)) {
        PS_Push_Back_Oper(Environment, proc);
        return PS_Get_Error_Item(Environment, "typecheck");
    }
    PS_Item *err = nullptr;
    // A flag left standing from before would keep the loop from making its first pass.
    Environment->PS_Exit = false;
    while (!leaving(Environment) && !err)
        err = PS_Run_Pass(Environment, proc);
    // Clearing the flag confines exit to the innermost loop. PS_Stop and PS_Aborting are not
    // cleared, so those end the enclosing loops as well.
    Environment->PS_Exit = false;
    PS_Deaccess_Item(Environment, proc);
    return err;
}

PS_Item *PS_Function_repeat(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_ARRAY, PS_TYPE_INTEGER))
        return err;
    PS_Item *proc = PS_Pop_Oper(Environment);
    if (!executable(proc)) {
        PS_Push_Back_Oper(Environment, proc);
        return PS_Get_Error_Item(Environment, "typecheck");
    }
    PS_Item *count = PS_Pop_Oper(Environment);
    int32_t n = count->UU.Integer_Val;
    PS_Deaccess_Item(Environment, count);
    PS_Item *err = nullptr;
    // A count of zero or below makes no pass and is no error.
    for (int32_t i = 1; i <= n && !leaving(Environment) && !err; i++)
        err = PS_Run_Pass(Environment, proc);
    Environment->PS_Exit = false;
    PS_Deaccess_Item(Environment, proc);
    return err;
}

PS_Item *PS_Function_for(PS_Environment *Environment)
{
    const PS_Item_Type_Set number = PS_TYPE_INTEGER | PS_TYPE_REAL;
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_ARRAY, number, number, number))
        return err;
    PS_Item *proc = PS_Pop_Oper(Environment);
    if (!executable(proc)) {
        PS_Push_Back_Oper(Environment, proc);
        return PS_Get_Error_Item(Environment, "typecheck");
    }
    PS_Item *limitItem = PS_Pop_Oper(Environment);
    PS_Item *incItem = PS_Pop_Oper(Environment);
    PS_Item *initItem = PS_Pop_Oper(Environment);
    // The limit's type plays no part: 1 1 3.5 counts in integers and pushes 1, 2, 3. One real
    // among the initial value and the increment makes the counter real.
    bool integers = initItem->Item_Type == PS_TYPE_INTEGER && incItem->Item_Type == PS_TYPE_INTEGER;
    float limit = limitItem->Item_Type == PS_TYPE_INTEGER ? static_cast<float>(limitItem->UU.Integer_Val)
                                                          : limitItem->UU.Real_Val;
    // 64 bits let the counter step past the 32-bit range without overflow before the range test
    // below ends the loop.
    int64_t ic = initItem->Item_Type == PS_TYPE_INTEGER ? initItem->UU.Integer_Val : 0;
    int64_t iinc = incItem->Item_Type == PS_TYPE_INTEGER ? incItem->UU.Integer_Val : 0;
    float c = initItem->Item_Type == PS_TYPE_INTEGER ? static_cast<float>(initItem->UU.Integer_Val)
                                                     : initItem->UU.Real_Val;
    float inc = incItem->Item_Type == PS_TYPE_INTEGER ? static_cast<float>(incItem->UU.Integer_Val)
                                                      : incItem->UU.Real_Val;
    PS_Deaccess_Item(Environment, limitItem);
    PS_Deaccess_Item(Environment, incItem);
    PS_Deaccess_Item(Environment, initItem);
    PS_Item *err = nullptr;
    while (!leaving(Environment) && !err) {
        if (integers) {
            // Counted in integers: exact over the whole 32-bit range.
            double v = static_cast<double>(ic);
            // The increment's sign decides the direction, and the limit itself is included: 10 -3
            // 1 pushes 10, 7, 4, 1 and ends at -2. Zero is treated like a downward step.
            if (iinc > 0 ? v > limit : v < limit)
                break;
            // Needed because the limit is a float: 2147483647 becomes 2147483648, so a counter of
            // 2147483648 is not above it and would otherwise be cut down to 32 bits.
            if (ic < INT32_MIN || ic > INT32_MAX)
                break;
            err = PS_Push_Oper_Checked(Environment, PS_Create_Integer_Item(Environment, static_cast<int32_t>(ic)));
            // When the counter cannot be pushed, the pass is left out, since the procedure would
            // find the wrong operand on top.
            if (!err)
                err = PS_Run_Pass(Environment, proc);
            ic += iinc;
        } else {
            if (inc > 0 ? c > limit : c < limit)
                break;
            err = PS_Push_Oper_Checked(Environment, PS_Create_Real_Item(Environment, c));
            if (!err)
                err = PS_Run_Pass(Environment, proc);
            // At 16777216 a step of 1 rounds back to 16777216, so without the test that follows
            // the loop could not reach a higher limit.
            float next = c + inc;
            if (next == c && inc != 0)
                break; // beyond the float's precision the counter stands still
            c = next;
        }
    }
    Environment->PS_Exit = false;
    PS_Deaccess_Item(Environment, proc);
    return err;
}

PS_Item *PS_Function_Exit(PS_Environment *Environment)
{
    if (PS_Stack_Length(Environment->PS_Exec_Stack) == 0)
        return PS_Get_Error_Item(Environment, "invalidexit");
    // Frames are stored from index 0, so the innermost one is at nesting - 1. A nesting outside
    // the table gives no frame and ends in invalidexit.
    const int32_t nesting = Environment->Budget.Exec_Nesting;
    const PS_Exec_Frame *frame =
        nesting > 0 && nesting <= PS_Max_Exec_Frames ? &Environment->Exec_Frames[nesting - 1] : nullptr;
    // No loop between exit and stopped, or none at all in the run.
    if (!frame || frame->Kind == PS_Frame_Stopped || (frame->Kind == PS_Frame_Plain && nesting == 1))
        return PS_Get_Error_Item(Environment, "invalidexit");
    if (frame->Kind == PS_Frame_Loop) {
        // The loop's body is left at once with whatever it runs now (the
        // procedures of if, ifelse and exec, strings, names): the nested
        // execution of the pass ends, and the loop sees the flag.
        while (PS_Stack_Length(Environment->PS_Exec_Stack) >= frame->Depth) {
            // Depth itself is popped too: with Depth 5 and seven entries, the entries 7, 6 and 5
            // go and four remain for the code around the loop.
            PS_Item *top = PS_Pop_Exec(Environment);
            PS_Deaccess_Item(Environment, top);
        }
    } else {
        // In a plain frame nested in another run only the top entry is dropped; the flag set below
        // carries the exit further out.
        PS_Item *top = PS_Pop_Exec(Environment);
        PS_Deaccess_Item(Environment, top);
    }
    Environment->PS_Exit = true;
    return nullptr;
}

PS_Item *PS_Function_stop(PS_Environment *Environment)
{
    PS_Unwind_To_Stopped(Environment);
    // Null because a stop is not an error: the unwinding has been done, and stopped reports it
    // through its boolean.
    return nullptr;
}

PS_Item *PS_Function_stopped(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Op_Stack_Check(Environment, 1))
        return err;
    PS_Item *it = PS_Pop_Oper(Environment);
    PS_Item *err = nullptr;
    if (!PS_Push_Exec(Environment, it)) {
        PS_Push_Oper(Environment, it);
        err = PS_Get_Error_Item(Environment, "execstackoverflow");
    } else {
        // Run at once, unlike in exec, because the boolean can be pushed only after the operand
        // has finished.
        err = PS_Execute_Nested(Environment, PS_Frame_Stopped);
    }
    PS_Deaccess_Item(Environment, it);
    // The stop (or the error) that unwound to this frame ends here.
    Boolean result = Environment->PS_Stop;
    // Cleared before the error test, so an error return does not leave the flag set and end the
    // loops outside.
    Environment->PS_Stop = false;
    if (err)
        return err;
    // True when a stop ended the operand, false when it ran through.
    return PS_Push_Oper_Checked(Environment, PS_Create_Boolean_Item(Environment, result));
}

PS_Item *PS_Function_usertime(PS_Environment *Environment)
{
    const int64_t used = static_cast<int64_t>(std::clock()) - Environment->PS_Start_Clock;
    // Multiplying first, in 64 bits, keeps the milliseconds: with 1000000 clocks a second, 2500000
    // give 2500. A negative difference counts as 0, and the remainder below wraps the value so
    // that it fits a 32-bit integer.
    const int64_t ms = used < 0 ? 0 : used * 1000 / CLOCKS_PER_SEC;
    return PS_Push_Oper_Checked(Environment,
                                PS_Create_Integer_Item(Environment, static_cast<int32_t>(ms % 2147483648LL)));
}

PS_Item *PS_Function_countexecstack(PS_Environment *Environment)
{
    return PS_Push_Oper_Checked(Environment,
                                PS_Create_Integer_Item(Environment, PS_Stack_Length(Environment->PS_Exec_Stack)));
}

PS_Item *PS_Function_execstack(PS_Environment *Environment)
{
    return PS_Stack_Into_Array(Environment, Environment->PS_Exec_Stack);
}

PS_Item *PS_Function_quit(PS_Environment *Environment)
{
    if (!Environment)
        utilOutputText("(PS_Control_Operator : quit) Fatal Environment NIL!!\n");
    return nullptr;
}

PS_Item *PS_Function_start(PS_Environment *Environment)
{
    if (!Environment)
        utilOutputText("PS_Arith_Operator : start) Fatal Environment NIL!!\n");
    return nullptr;
}

PS_Item *PS_Function_bracketright(PS_Environment *Environment)
{
    // Elements stay as they were pushed; the literal attribute applies to the array alone, which
    // makes it data for if and the loops.
    return gather(Environment, PS_TYPE_MARK, PS_Attr_Literal);
}

PS_Item *PS_Function_braceright(PS_Environment *Environment)
{
    // Looks for its own kind of mark, so a PS_TYPE_MARK lying above it is gathered as an ordinary
    // element. The executable attribute is what if, ifelse and the loops demand.
    return gather(Environment, PS_TYPE_PROC, PS_Attr_Executable);
}
