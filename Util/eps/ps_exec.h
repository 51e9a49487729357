// The executor: runs what lies on the execution stack, one step at a time
// (a token of a string or file, an element of a procedure, a name lookup, an
// operator), handling each error on the spot. A run stops for good (every
// nested PS_Execute returns, the execution stack is emptied, PS_Abort_Error
// names the error) when the memory or operation budget is spent, when
// nesting goes past the limit of the budget record, or, in import mode, on
// "invalidfileaccess".
#pragma once

#include "ps_item.h"

void PS_Execute(PS_Environment *Environment);
// Runs the object pushed last in a nested execution: null, or "limitcheck"
// (the object is taken off again) when nesting is at its limit. Kind tells
// "exit" whether it runs a loop's body (PS_Frame_Loop) or the operand of
// "stopped".
PS_Item *PS_Execute_Nested(PS_Environment *Environment, PS_Frame_Kind Kind = PS_Frame_Plain);
// Routes one object to the operand or the execution stack; null or the
// overflow error of the stack that was full.
PS_Item *Execute_Next_Token(PS_Item *Next_Token, PS_Environment *Environment);
PS_Item *Execute_String(PS_Environment *Environment);
PS_Item *Execute_Array(PS_Environment *Environment);
PS_Item *Execute_File(PS_Environment *Environment);
PS_Item *Execute_Name(PS_Environment *Environment);
PS_Item *Execute_OpCode(PS_Environment *Environment);
// Reacts to one error item and consumes its reference.
void Handle_Error(PS_Environment *Environment, PS_Item *Error_Item);
// Character sources of the scanner: the string, the file on top of the
// execution stack. Bytes as they are; PS_End_Of_Input at the end.
int GetCh(PS_Environment *Environment);
int File_GetCh(PS_Environment *Environment);
// The frame of the innermost stopped running now, or null.
const PS_Exec_Frame *PS_Innermost_Stopped(PS_Environment *Environment);
// stop: the execution stack unwound to the innermost stopped (every nested
// execution between ends, every loop between ends without another pass) and
// PS_Stop set, which that stopped takes as its result and clears. Without a
// stopped the run ends.
void PS_Unwind_To_Stopped(PS_Environment *Environment);
// Spends one operation (an executor step, a loop pass, an image row); false
// when the budget is spent, and the run is stopped.
bool PS_Spend_Operation(PS_Environment *Environment);
// PS_Spend_Operation inline: the executor spends one a step. While no poll
// is due and the limit is not reached it only counts.
inline bool PS_Spend_Step(PS_Environment *Environment)
{
    PS_Budget &b = Environment->Budget;
    if (!Environment->PS_Aborting && !b.Poll && b.Operation_Limit > 0 && b.Operations < b.Operation_Limit) {
        b.Operations += 1;
        return true;
    }
    return PS_Spend_Operation(Environment);
}
// Spends the work of an operator beyond its step, in operations: an
// operator that allocates, copies, compares, searches or walks a path, a
// stack or a dictionary spends in proportion to the bytes, elements or
// segments it touches (PS_Work_Bytes and the like). False when the budget
// is spent, and the run is stopped with "limitcheck".
bool PS_Spend_Work(PS_Environment *Environment, int64_t Units);
// Operations for so many bytes copied, compared, cleared or scanned; for
// item slots (stack, array or dictionary) walked; for path segments
// copied, freed or walked.
constexpr int64_t PS_Work_Bytes(int64_t Count) { return Count / 64; }
constexpr int64_t PS_Work_Slots(int64_t Count) { return Count / 4; }
constexpr int64_t PS_Work_Segments(int64_t Count) { return 2 * Count; }
// Stops the run: one line naming the error and the offending command, the
// execution stack emptied, PS_Abort_Error set. Later calls change nothing.
// The line and column (1-based; 0, 0 when no file runs) of the token the
// innermost running file read last.
void PS_Current_Place(PS_Environment *Environment, int32_t &Line, int32_t &Column);
void PS_Stop_Run(PS_Environment *Environment, const char *Error_Name, const Varying &Command);
