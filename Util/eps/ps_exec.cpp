// The executor.
#include "ps_exec.h"

#include <algorithm>
#include <cstring>
#include <string>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "ps_control.h"
#include "ps_dict.h"
#include "ps_dispatch.h"
#include "ps_dump.h"
#include "ps_error.h"
#include "ps_file.h"
#include "ps_pathop.h"
#include "ps_scan.h"
#include "ps_stack.h"
#include "util_out.h"

namespace {

PS_Exec_Context *topContext(PS_Environment *Environment)
{
    PS_Stack *s = Environment->PS_Exec_Stack ? Environment->PS_Exec_Stack->UU.Stack_Val : nullptr;
    if (!s || s->Length <= 0 || !s->Exec_Context)
        return nullptr;
    return &s->Exec_Context[s->Length - 1];
}

void popAndRelease(PS_Environment *Environment, PS_Item *(*Pop)(PS_Environment *))
{
    PS_Item *it = Pop(Environment);
    PS_Deaccess_Item(Environment, it);
}

// The text of a name or operator for the stop line.
Varying commandText(PS_Environment *Environment, PS_Item *It)
{
    if (It && It->Item_Type == PS_TYPE_NAME && It->UU.Name_Val)
        return It->UU.Name_Val->Body;
    if (It && It->Item_Type == PS_TYPE_OpCode)
        return Varying(PS_OpCode_Error_Name(It->UU.U9.OpCode_Val));
    (void)Environment;
    return Varying("--nostringval--");
}

bool stopsTheRun(PS_Environment *Environment, const Varying &Name)
{
    return Name == "VMerror" || (Environment->PS_Import_Mode && Name == "invalidfileaccess");
}

// Whether the next Steps executor steps are free of events: no poll due,
// the limit not reached, the run going on.
bool stepsFree(PS_Environment *Environment, int64_t Steps)
{
    const PS_Budget &b = Environment->Budget;
    return !Environment->PS_Aborting && b.Operation_Limit > 0 && b.Operations + Steps <= b.Operation_Limit &&
           (!b.Poll || b.Operations + Steps < b.Next_Poll);
}

// An executable name a file gave, at the top level: the two steps that
// follow its push (the name's look-up, then the operator it names) taken
// here, each counted as the executor counts it, without the pushes and pops
// of the execution stack between them. Anything the executor would see in
// between (a poll or the limit due, a trace or interrupt hook, a full
// execution stack, a procedure or other value) takes the executor's way.
PS_Item *executeFileName(PS_Environment *Environment, PS_Item *Name)
{
    PS_Stack *exec = PS_Stack_Of(Environment->PS_Exec_Stack);
    if (Environment->PS_Array_Level > 0 || Environment->PS_Test_Mode_Toggle || Environment->Interrupt_Procedure ||
        !exec || exec->Length >= exec->Max_Length || !stepsFree(Environment, 2))
        return Execute_Next_Token(Name, Environment);
    PS_Budget &b = Environment->Budget;
    b.Operations += 1; // the name's step
    PS_Access_Item(Name);
    PS_Item *value = nullptr;
    PS_Item *err = PS_Lookup(Environment, Name, value);
    if (err) {
        // The name is the offending command the handler finds on top.
        PS_Push_Oper(Environment, Name);
        PS_Deaccess_Item(Environment, Name);
        return err;
    }
    PS_Deaccess_Item(Environment, Name);
    if (!value || value->Item_Type != PS_TYPE_OpCode || value->UU.U9.OpCode_Val == PS_Op_braceright ||
        Environment->PS_Aborting) {
        err = Execute_Next_Token(value, Environment);
        PS_Deaccess_Item(Environment, value);
        return err;
    }
    b.Operations += 1; // the operator's step
    err = PS_Exec_OpCode(Environment, value);
    PS_Deaccess_Item(Environment, value);
    return err;
}

// Whether the name cache may be used now: the dictionary stack is shallow
// enough; entries of another stack or of changed dictionaries are dropped
// (the epoch moves on).
bool nameCacheUsable(PS_Environment *Environment)
{
    // Nothing changed since the stamps were found to hold.
    if (Environment->Lookup_Generation == PS_Lookup_Generation)
        return true;
    PS_Stack *ds = PS_Stack_Of(Environment->PS_Dict_Stack);
    if (!ds || ds->Length > PS_Name_Cache_Depth || !ds->Stack_Value)
        return false;
    bool same = ds->Length == Environment->Lookup_Depth;
    for (int32_t i = 0; i < ds->Length; i++) {
        const PS_Item *d = ds->Stack_Value[i];
        const uint64_t stamp = d && d->Item_Type == PS_TYPE_DICT && d->UU.Dict_Val ? d->UU.Dict_Val->Stamp : 0;
        if (stamp != Environment->Lookup_Stamps[i]) {
            Environment->Lookup_Stamps[i] = stamp;
            same = false;
        }
    }
    if (!same) {
        Environment->Lookup_Depth = ds->Length;
        Environment->Name_Cache_Epoch += 1;
    }
    Environment->Lookup_Generation = PS_Lookup_Generation;
    return true;
}

// Whether the cache entry's text is Text (Length bytes, at most the
// entry's room): a byte loop, the names being a few characters long.
bool sameCachedText(const PS_Name_Cache_Entry &E, const char *Text, int32_t Length)
{
    if (E.Length != Length)
        return false;
    for (int32_t i = 0; i < Length; i++)
        if (E.Text[i] != Text[i])
            return false;
    return true;
}

// The value of a name text through the dictionary stack, as
// PS_Lookup_Name_Record gives it (no reference), through the name cache;
// Hash is the text's hash as the quick scan gives it.
PS_Item *quickLookup(PS_Environment *Environment, const char *Text, int32_t Length, uint32_t Hash)
{
    const bool cached = Length > 0 && Length <= static_cast<int32_t>(sizeof(PS_Name_Cache_Entry::Text)) &&
                        nameCacheUsable(Environment);
    if (!cached)
        return PS_Lookup_Name_Record(Environment, PS_Find_Name(Environment, Text, Length));
    const uint32_t h = Hash * 31 + static_cast<uint32_t>(Length);
    PS_Name_Cache_Entry &e = Environment->Name_Cache[(h ^ (h >> 7)) & (PS_Name_Cache_Size - 1)];
    if (e.Epoch == Environment->Name_Cache_Epoch && sameCachedText(e, Text, Length))
        return e.Value;
    PS_Item *value = PS_Lookup_Name_Record(Environment, PS_Find_Name(Environment, Text, Length));
    if (value) {
        std::memcpy(e.Text, Text, static_cast<size_t>(Length));
        e.Length = Length;
        e.Epoch = Environment->Name_Cache_Epoch;
        e.Value = value;
    }
    return value;
}

// Numbers the quick scan read and the executor has not put on the operand
// stack yet: while only such tokens come, they wait here, so that a path
// operator after them takes them by value. Nothing but the scan runs while
// they wait, and they go to the stack (pushPending) before anything else
// runs: before every other token, every operator but those, every return.
struct PendingNumbers {
    int32_t Count = 0;
    bool Real[6];
    int32_t Integer[6];
    float Value[6]; // as the operators read them (PS_Get_Number)
    void add(const PS_Quick_Token &T)
    {
        Real[Count] = T.Is_Real;
        Integer[Count] = T.Integer;
        Value[Count] = T.Is_Real ? T.Real : static_cast<float>(T.Integer);
        Count += 1;
    }
};

PS_Item *numberItem(PS_Environment *Environment, bool Real, int32_t Integer, float Value)
{
    return Real ? PS_Create_Real_Item(Environment, Value) : PS_Create_Integer_Item(Environment, Integer);
}

// The first N waiting numbers onto the operand stack (the rest move up).
PS_Item *pushPending(PS_Environment *Environment, PendingNumbers &P, int32_t N)
{
    if (N <= 0) // nothing to push, nothing moves (the commonest case)
        return nullptr;
    PS_Item *err = nullptr;
    for (int32_t i = 0; i < N && !err; i++)
        err = PS_Push_Oper_Checked(Environment, numberItem(Environment, P.Real[i], P.Integer[i], P.Value[i]));
    for (int32_t i = N; i < P.Count; i++) {
        P.Real[i - N] = P.Real[i];
        P.Integer[i - N] = P.Integer[i];
        P.Value[i - N] = P.Value[i];
    }
    P.Count = err ? 0 : P.Count - N;
    return err;
}

// An executable name the quick scan read from a file, at the top level:
// through its interned record straight to the operator it names, counted
// as executeFileName counts it; a path operator takes the waiting numbers
// it needs by value. Otherwise, and for a text no name item has (only a
// string key could then define it), the waiting numbers go to the stack
// and the name goes its way as a name item.
PS_Item *executeQuickName(PS_Environment *Environment, const PS_Quick_Token &Token, PendingNumbers &Pending)
{
    PS_Stack *exec = PS_Stack_Of(Environment->PS_Exec_Stack);
    if (Environment->PS_Array_Level <= 0 && !Environment->Interrupt_Procedure && exec &&
        exec->Length < exec->Max_Length && stepsFree(Environment, 2)) {
        PS_Item *value = quickLookup(Environment, Token.Text, Token.Length, Token.Hash);
        if (value && value->Item_Type == PS_TYPE_OpCode && value->UU.U9.OpCode_Val != PS_Op_braceright) {
            const int32_t n = PS_Path_Value_Count(value);
            if (n > 0 && Pending.Count >= n) {
                if (PS_Item *err = pushPending(Environment, Pending, Pending.Count - n))
                    return err;
                float v[6];
                for (int32_t i = 0; i < n; i++)
                    v[i] = Pending.Value[i];
                PS_Item *err = nullptr;
                Environment->Budget.Operations += 2; // the name's step, the operator's step
                if (!PS_Path_Values(Environment, value, v, err)) {
                    Environment->Budget.Operations -= 2; // not taken: counted below
                } else {
                    if (!err) {
                        Pending.Count = 0;
                        return nullptr;
                    }
                    // The operands back on the stack, as the operator leaves them.
                    PS_Access_Item(value);
                    PS_Item *pushed = pushPending(Environment, Pending, n);
                    PS_Deaccess_Item(Environment, pushed);
                    err = PS_OpCode_Error(Environment, value, err);
                    PS_Deaccess_Item(Environment, value);
                    return err;
                }
            }
            if (PS_Item *err = pushPending(Environment, Pending, Pending.Count))
                return err;
            Environment->Budget.Operations += 2; // the name's step, the operator's step
            PS_Access_Item(value);
            PS_Item *err = PS_Exec_OpCode(Environment, value);
            PS_Deaccess_Item(Environment, value);
            return err;
        }
    }
    if (PS_Item *err = pushPending(Environment, Pending, Pending.Count))
        return err;
    PS_Item *name = PS_Create_Name_Item(Environment, Token.Text, Token.Length, PS_Attr_Executable);
    if (!name)
        return PS_VM_Error(Environment);
    return executeFileName(Environment, name);
}

} // namespace

namespace {

// The place of the token the innermost running file read last: the line
// and column of its first byte.
void notePlace(PS_Environment *Environment)
{
    Environment->PS_Abort_Line = Environment->PS_Abort_Column = 0;
    if (Environment->PS_Cut_Line > 0) {
        // A token the end of its file cut off: its own place.
        Environment->PS_Abort_Line = Environment->PS_Cut_Line;
        Environment->PS_Abort_Column = Environment->PS_Cut_Column;
        return;
    }
    PS_Current_Place(Environment, Environment->PS_Abort_Line, Environment->PS_Abort_Column);
}

} // namespace

void PS_Current_Place(PS_Environment *Environment, int32_t &Line, int32_t &Column)
{
    Line = Column = 0;
    const PS_Input_Stream *in = nullptr;
    for (int32_t i = 1; i <= PS_Stack_Length(Environment->PS_Exec_Stack) && !in; i++) {
        const PS_Item *it = PS_Get_Exec(Environment, i);
        if (it && it->Item_Type == PS_TYPE_FILE && it->UU.PS_File_Val && it->UU.PS_File_Val->IStream &&
            it->UU.PS_File_Val->IStream->Data)
            in = it->UU.PS_File_Val->IStream;
    }
    if (!in)
        return;
    auto white = [](unsigned char c) { return c <= 32; };
    auto regular = [&](unsigned char c) { return !white(c) && !std::strchr("()<>[]{}/%", c); };
    int32_t at = std::min(std::max(in->Position, 0), in->Size);
    while (at > 0 && white(in->Data[at - 1]))
        at--;
    if (at > 0 && !regular(in->Data[at - 1]))
        at--; // a delimiter is a token of its own
    else
        while (at > 0 && regular(in->Data[at - 1]))
            at--;
    // From the place counted last when it lies before (the paint hooks ask
    // for the place of every paint operation: a count from the start each
    // time grew with the square of the file).
    PS_Input_Stream *s = const_cast<PS_Input_Stream *>(in);
    int32_t line = 1, start = 0, from = 0;
    if (s->Counted_Line > 0 && s->Counted_To <= at) {
        line = s->Counted_Line;
        start = s->Counted_Start;
        from = s->Counted_To;
    }
    const unsigned char *d = in->Data;
    auto count = [&](int32_t From, int32_t To) {
        for (int32_t i = From; i < To; i++)
            if (d[i] == '\n' || (d[i] == '\r' && (i + 1 >= in->Size || d[i + 1] != '\n'))) {
                line++;
                start = i + 1;
            }
    };
    int32_t i = from;
#ifdef __SSE2__
    // Sixteen bytes at a time: a block without a carriage return has its
    // line feeds counted at once, the line starting after the last of them
    // (a block with one is counted byte by byte).
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    for (; i + 16 <= at; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(v, cr))) {
            count(i, i + 16);
            continue;
        }
        const unsigned feeds = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)));
        if (feeds) {
            line += __builtin_popcount(feeds);
            start = i + 32 - __builtin_clz(feeds);
        }
    }
#endif
    count(i, at);
    s->Counted_To = at;
    s->Counted_Line = line;
    s->Counted_Start = start;
    Line = line;
    Column = at - start + 1;
}

void PS_Stop_Run(PS_Environment *Environment, const char *Error_Name, const Varying &Command)
{
    if (!Environment || Environment->PS_Aborting)
        return;
    Environment->PS_Aborting = true;
    const size_t n = std::min<size_t>(static_cast<size_t>(Command.Length()), sizeof Environment->PS_Abort_Command - 1);
    if (n)
        std::memcpy(Environment->PS_Abort_Command, Command.Body(), n);
    Environment->PS_Abort_Command[n] = 0;
    notePlace(Environment);
    Environment->PS_Abort_Error = Error_Name;
    if (!Environment->PS_Last_Error.Length())
        Environment->PS_Last_Error = Error_Name;
    Varying line = Varying("%%[ Error: ") + Error_Name + "; OffendingCommand: " + Command + " ]%%\n";
    utilOutputText(line.Body());
    // Inside a run the outermost PS_Execute empties the execution stack on
    // its way out: an operator that spends work may still be using what it
    // holds there.
    if (Environment->Budget.Exec_Nesting <= 0)
        PS_Clear_Exec(Environment);
}

bool PS_Spend_Operation(PS_Environment *Environment) { return PS_Spend_Work(Environment, 1); }

const PS_Exec_Frame *PS_Innermost_Stopped(PS_Environment *Environment)
{
    for (int32_t i = Environment->Budget.Exec_Nesting - 1; i >= 0; i--)
        if (i < PS_Max_Exec_Frames && Environment->Exec_Frames[i].Kind == PS_Frame_Stopped)
            return &Environment->Exec_Frames[i];
    return nullptr;
}

void PS_Unwind_To_Stopped(PS_Environment *Environment)
{
    const PS_Exec_Frame *frame = PS_Innermost_Stopped(Environment);
    // Without a stopped the whole run ends, quietly.
    const int32_t depth = frame ? frame->Depth
                                : (Environment->Budget.Exec_Nesting > 0 ? Environment->Exec_Frames[0].Depth : 1);
    while (PS_Stack_Length(Environment->PS_Exec_Stack) >= depth) {
        PS_Item *top = PS_Pop_Exec(Environment);
        PS_Deaccess_Item(Environment, top);
    }
    Environment->PS_Stop = true;
}

bool PS_Spend_Work(PS_Environment *Environment, int64_t Units)
{
    if (!Environment || Environment->PS_Aborting)
        return false;
    PS_Budget &b = Environment->Budget;
    if (Units > 0)
        b.Operations += Units;
    if (b.Poll && b.Operations >= b.Next_Poll) {
        b.Next_Poll = b.Operations + PS_Poll_Interval;
        if (b.Poll(b.Poll_Context)) {
            PS_Stop_Run(Environment, "interrupt", commandText(Environment, PS_Get_Exec(Environment, 1)));
            return false;
        }
    }
    if (b.Operation_Limit > 0 && b.Operations > b.Operation_Limit) {
        // The budget spent: in the operator running, where its work stands.
        const char *op = Environment->PS_Running_Operator;
        PS_Stop_Run(Environment, "limitcheck",
                    op ? Varying(op) : commandText(Environment, PS_Get_Exec(Environment, 1)));
        Environment->PS_Budget_Spent = true;
        if (Environment->PS_Running_Line > 0) {
            Environment->PS_Abort_Line = Environment->PS_Running_Line;
            Environment->PS_Abort_Column = Environment->PS_Running_Column;
        }
        return false;
    }
    return true;
}

void PS_Execute(PS_Environment *Environment)
{
    if (!Environment || Environment->PS_Aborting)
        return;
    int32_t n = PS_Stack_Length(Environment->PS_Exec_Stack);
    if (n == 0)
        return;
    PS_Budget &b = Environment->Budget;
    const PS_Frame_Kind kind = Environment->Next_Frame_Kind;
    Environment->Next_Frame_Kind = PS_Frame_Plain;
    if ((b.Max_Exec_Nesting > 0 && b.Exec_Nesting >= b.Max_Exec_Nesting) || b.Exec_Nesting >= PS_Max_Exec_Frames) {
        PS_Stop_Run(Environment, "limitcheck", commandText(Environment, PS_Get_Exec(Environment, 1)));
        return;
    }
    Environment->Exec_Frames[b.Exec_Nesting] = {n, kind};
    b.Exec_Nesting += 1;
    while (!Environment->PS_Aborting && !Environment->PS_Stop && PS_Stack_Length(Environment->PS_Exec_Stack) >= n) {
        if (!PS_Spend_Step(Environment))
            break;
        PS_Item *top = PS_Get_Exec(Environment, 1);
        PS_Item *err = nullptr;
        switch (top->Item_Type) {
        case PS_TYPE_NAME:
            err = Execute_Name(Environment);
            break;
        case PS_TYPE_ARRAY:
            err = Execute_Array(Environment);
            break;
        case PS_TYPE_STRING:
            err = Execute_String(Environment);
            break;
        case PS_TYPE_OpCode:
            err = Execute_OpCode(Environment);
            break;
        case PS_TYPE_FILE:
            err = Execute_File(Environment);
            break;
        default: {
            // No step of its own: it goes to the operand stack, as exec does.
            PS_Item *it = PS_Pop_Exec(Environment);
            err = PS_Push_Oper_Checked(Environment, it);
            PS_Deaccess_Item(Environment, it);
            break;
        }
        }
        if (err)
            Handle_Error(Environment, err);
        if (Environment->Interrupt_Procedure)
            Environment->Interrupt_Procedure();
    }
    // An operator that runs a procedure between its own steps (show's
    // BuildChar, kshow, image) may push one while a stop unwinds: it goes
    // unrun.
    while (Environment->PS_Stop && PS_Stack_Length(Environment->PS_Exec_Stack) >= n) {
        PS_Item *top = PS_Pop_Exec(Environment);
        PS_Deaccess_Item(Environment, top);
    }
    b.Exec_Nesting -= 1;
    if (b.Exec_Nesting <= 0) {
        if (void (*finish)(PS_Environment *) = Environment->PS_Paint_Finish) {
            Environment->PS_Paint_Finish = nullptr;
            finish(Environment);
        }
        Environment->PS_Stop = false; // a stop outside every stopped ends the run
        if (Environment->PS_Aborting)
            PS_Clear_Exec(Environment);
    }
}

PS_Item *PS_Execute_Nested(PS_Environment *Environment, PS_Frame_Kind Kind)
{
    PS_Budget &b = Environment->Budget;
    if ((b.Max_Exec_Nesting > 0 && b.Exec_Nesting >= b.Max_Exec_Nesting) || b.Exec_Nesting >= PS_Max_Exec_Frames) {
        popAndRelease(Environment, PS_Pop_Exec);
        return PS_Get_Error_Item(Environment, "limitcheck");
    }
    Environment->Next_Frame_Kind = Kind;
    PS_Execute(Environment);
    Environment->Next_Frame_Kind = PS_Frame_Plain;
    return nullptr;
}

PS_Item *Execute_Next_Token(PS_Item *Next_Token, PS_Environment *Environment)
{
    if (Environment->PS_Test_Mode_Toggle) {
        utilOutputText("E> \n");
        PS_Dump_Item(Next_Token, 0);
        utilOutputText("\n");
    }
    PS_Item *t = Next_Token;
    if (!t)
        return nullptr;
    if (t->Item_Type == PS_TYPE_OpCode) {
        if (t->UU.U9.OpCode_Val == PS_Op_braceright) {
            Environment->PS_Array_Level -= 1;
            return PS_Push_Exec_Checked(Environment, t);
        }
        return Environment->PS_Array_Level > 0 ? PS_Push_Oper_Checked(Environment, t)
                                               : PS_Push_Exec_Checked(Environment, t);
    }
    if (t->Item_Type == PS_TYPE_PROC) {
        PS_Item *err = PS_Push_Oper_Checked(Environment, t);
        if (!err && Environment->PS_Array_Level++ <= 0)
            Environment->PS_Proc_Offset = Environment->PS_Brace_Offset;
        Environment->PS_Brace_Offset = -1;
        return err;
    }
    if (t->Attribute == PS_Attr_Executable && Environment->PS_Array_Level <= 0)
        return PS_Push_Exec_Checked(Environment, t);
    return PS_Push_Oper_Checked(Environment, t);
}

PS_Item *Execute_Name(PS_Environment *Environment)
{
    PS_Item *name = PS_Pop_Exec(Environment);
    PS_Item *value = nullptr;
    PS_Item *err = PS_Lookup(Environment, name, value);
    if (!err) {
        err = Execute_Next_Token(value, Environment);
        PS_Deaccess_Item(Environment, value);
    }
    if (err) {
        // The name is the offending command the handler finds on top.
        if (PS_Push_Oper(Environment, name))
            PS_Deaccess_Item(Environment, name);
        else
            PS_Deaccess_Item(Environment, name);
        return err;
    }
    PS_Deaccess_Item(Environment, name);
    return nullptr;
}

PS_Item *Execute_OpCode(PS_Environment *Environment)
{
    PS_Item *op = PS_Pop_Exec(Environment);
    PS_Item *err = PS_Exec_OpCode(Environment, op);
    PS_Deaccess_Item(Environment, op);
    return err;
}

PS_Item *Execute_Array(PS_Environment *Environment)
{
    PS_Item *a = PS_Get_Exec(Environment, 1);
    PS_Exec_Context *ctx = topContext(Environment);
    if (a->Attribute != PS_Attr_Executable) {
        PS_Item *it = PS_Pop_Exec(Environment);
        PS_Item *err = PS_Push_Oper_Checked(Environment, it);
        PS_Deaccess_Item(Environment, it);
        return err;
    }
    if (!a->UU.Array_Val || !ctx || ctx->Index > PS_Array_Length(a) || ctx->Index < 1) {
        popAndRelease(Environment, PS_Pop_Exec);
        return nullptr;
    }
    PS_Item **slot = PS_Array_Slot(a, ctx->Index - 1);
    ctx->Index += 1; // before routing, which may push above this slot
    PS_Item *e = slot ? *slot : nullptr;
    if (!e)
        return nullptr;
    if (e->Attribute == PS_Attr_Executable && e->Item_Type != PS_TYPE_ARRAY)
        return Execute_Next_Token(e, Environment);
    return PS_Push_Oper_Checked(Environment, e);
}

int GetCh(PS_Environment *Environment)
{
    PS_Exec_Context *ctx = topContext(Environment);
    PS_Item *s = PS_Get_Exec(Environment, 1);
    if (!ctx || !s || s->Item_Type != PS_TYPE_STRING)
        return PS_End_Of_Input;
    if (ctx->Index <= PS_String_Length(s))
        ctx->Index += 1;
    char *c = PS_String_Char(s, ctx->Index - 1);
    return c ? static_cast<unsigned char>(*c) : PS_End_Of_Input;
}

PS_Item *Execute_String(PS_Environment *Environment)
{
    PS_Item *s = PS_Get_Exec(Environment, 1);
    PS_Exec_Context *ctx = topContext(Environment);
    char *first = (ctx && s->UU.String_Val) ? PS_String_Char(s, ctx->Index - 1) : nullptr;
    if (!first) {
        popAndRelease(Environment, PS_Pop_Exec);
        return nullptr;
    }
    int ch = static_cast<unsigned char>(*first);
    PS_Item *token = nullptr;
    PS_Item *err = PS_Scanner(Environment, ch, token, GetCh);
    if (err) {
        PS_Discard_Item(Environment, token);
        return err;
    }
    return Execute_Next_Token(token, Environment);
}

int File_GetCh(PS_Environment *Environment)
{
    // The file of the scan Execute_File started (the top of the execution
    // stack then); outside such a scan the top of the execution stack.
    PS_Item *f = Environment->PS_Scan_File;
    return PS_Next_File_Char(Environment, f ? f : PS_Get_Exec(Environment, 1));
}

PS_Item *Execute_File(PS_Environment *Environment)
{
    // One token a step; after a token that went to the operand stack the
    // next step is this file's next token again: taken here, counted as the
    // executor counts it, while nothing the executor checks between steps
    // is due.
    PendingNumbers pending;
    for (;;) {
        PS_Item *f = PS_Get_Exec(Environment, 1);
        PS_File *rec = f->UU.PS_File_Val;
        int32_t slot = PS_Stack_Length(Environment->PS_Exec_Stack) - 1;
        PS_Exec_Context *contexts = Environment->PS_Exec_Stack->UU.Stack_Val->Exec_Context;
        if (Environment->Message_Procedure && rec && rec->File_Size > 0 && rec->IStream) {
            int percent = static_cast<int>(rec->IStream->Position * 100.0 / rec->File_Size);
            Environment->Message_Procedure(percent, rec->File_Name);
        }
        int c = contexts[slot].Index;
        int ch = c >= 0 ? c : (c == PS_End_Of_Input ? PS_End_Of_Input : ' ');
        if (ch == PS_End_Of_Input) {
            PS_Item *err = pushPending(Environment, pending, pending.Count);
            if (!err && Environment->PS_Array_Level > 0) {
                // The file ends inside a procedure: a syntax error at its
                // '{' (the file stays for the error's place; what was read
                // of the procedure stays on the operand stack).
                Environment->PS_Array_Level = 0;
                Environment->PS_Proc_Offset = -1;
                return PS_Get_Error_Item(Environment, "syntaxerror");
            }
            popAndRelease(Environment, PS_Pop_Exec);
            return err;
        }
        // The commonest tokens (numbers, executable names) read in place:
        // nothing else can run meanwhile.
        PS_Input_Stream *in = rec && !rec->File_Data_Encrypted && rec->IStream && !rec->IStream->Failed &&
                                      !Environment->PS_Test_Mode_Toggle
                                  ? rec->IStream
                                  : nullptr;
        PS_Quick_Token quick;
        if (in && PS_Scan_Quick(in, ch, quick)) {
            // A run of numbers read here, the file's record and stream at
            // hand: only the scan and the operand stack change meanwhile.
            PS_Stack *oper = PS_Stack_Of(Environment->PS_Oper_Stack);
            for (;;) {
                in->Position = quick.End;
                contexts[slot].Index = quick.Next;
                if (quick.Is_Name)
                    return executeQuickName(Environment, quick, pending);
                // The number waits while the operand stack has room for all
                // that wait (a full stack fails at the same token as before).
                PS_Item *err = nullptr;
                if (pending.Count < 6 && oper && oper->Stack_Value && oper->Max_Length - oper->Length > pending.Count)
                    pending.add(quick);
                else if (!(err = pushPending(Environment, pending, pending.Count)))
                    err = PS_Push_Oper_Checked(Environment,
                                               numberItem(Environment, quick.Is_Real, quick.Integer, quick.Real));
                if (err || Environment->Interrupt_Procedure || !stepsFree(Environment, 1)) {
                    if (!err)
                        err = pushPending(Environment, pending, pending.Count);
                    return err;
                }
                Environment->Budget.Operations += 1; // the next token's step
                // The progress report comes before every token.
                if (Environment->Message_Procedure || !PS_Scan_Quick(in, quick.Next, quick))
                    break;
            }
            continue;
        }
        if (PS_Item *err = pushPending(Environment, pending, pending.Count))
            return err;
        PS_Item *token = nullptr;
        // The file is held while its token is scanned: a comment may run other
        // files (procedure sets) or the run may be stopped meanwhile.
        PS_Item *scanning = Environment->PS_Scan_File;
        PS_Access_Item(f);
        Environment->PS_Scan_File = f;
        PS_Item *err = PS_Scan_File_Token(Environment, ch, token, f);
        Environment->PS_Scan_File = scanning;
        const bool held = f->Ref_Count > 1;
        PS_Deaccess_Item(Environment, f);
        if (!held)
            f = nullptr; // gone: nothing to store its pending character into
        // The file is still in its slot unless the run was stopped meanwhile.
        if (PS_Stack_Length(Environment->PS_Exec_Stack) > slot &&
            PS_Get_Stack(Environment->PS_Exec_Stack, PS_Stack_Length(Environment->PS_Exec_Stack) - slot) == f)
            contexts[slot].Index = ch;
        if (err) {
            PS_Discard_Item(Environment, token);
            return err;
        }
        if (token && token->Item_Type == PS_TYPE_NAME && token->Attribute == PS_Attr_Executable)
            return executeFileName(Environment, token);
        err = Execute_Next_Token(token, Environment);
        // Went to the operand stack: the execution stack is as it was.
        if (err || !token || !f || PS_Stack_Length(Environment->PS_Exec_Stack) != slot + 1 ||
            PS_Get_Exec(Environment, 1) != f || Environment->Interrupt_Procedure || !stepsFree(Environment, 1))
            return err;
        Environment->Budget.Operations += 1; // the next token's step
    }
}

void Handle_Error(PS_Environment *Environment, PS_Item *Error_Item)
{
    if (!Error_Item)
        return;
    PS_Item *e = Error_Item;
    Varying name(Environment->PS_Error_Name);
    if (stopsTheRun(Environment, name)) {
        PS_Stop_Run(Environment, name.Body(), commandText(Environment, PS_Get_Oper(Environment, 1)));
        PS_Deaccess_Item(Environment, e);
        return;
    }
    if (Environment->PS_Aborting) {
        PS_Deaccess_Item(Environment, e);
        return;
    }
    // The host's handlers (native ones, or none: the string "==") and a
    // handler the program put into errordict.
    const bool programs = e->Item_Type != PS_TYPE_STRING &&
                          !(e->Item_Type == PS_TYPE_OpCode && e->UU.U9.Proc_Entry);
    const bool inStopped = PS_Innermost_Stopped(Environment) != nullptr;
    if (inStopped && !programs) {
        // Inside stopped the host's handler is a stop: the error unwinds to
        // it at once, whatever loops lie between, and the offending command
        // is taken off the stack (as the default handler does).
        popAndRelease(Environment, PS_Pop_Oper);
        PS_Unwind_To_Stopped(Environment);
        PS_Deaccess_Item(Environment, e);
        Environment->PS_Cut_Line = Environment->PS_Cut_Column = 0;
        Environment->PS_Level2_Syntax = false;
        return;
    }
    if (!inStopped && !Environment->PS_Last_Error.Length())
        Environment->PS_Last_Error = name;
    Boolean trace = Environment->PS_Test_Mode_Toggle;
    Environment->PS_Test_Mode_Toggle = false;
    PS_Budget &b = Environment->Budget;
    bool room = b.Max_Exec_Nesting <= 0 || b.Exec_Nesting < b.Max_Exec_Nesting;
    bool handled = false, dictFull = false;
    if (Environment->PS_Error_Dict && room && !(dictFull = !PS_Push_Dict(Environment, Environment->PS_Error_Dict))) {
        // A full execution stack has no room for the handler: then the
        // error goes as without an error dictionary.
        if (PS_Push_Exec(Environment, e)) {
            PS_Execute(Environment);
            handled = true;
        }
        popAndRelease(Environment, PS_Pop_Dict);
    }
    if (handled) {
        PS_Deaccess_Item(Environment, e);
    } else if (dictFull) {
        // No room for the handler on a full dictionary stack: nothing could
        // catch the error, and the program would go on against the same
        // full stack (a full execution stack unwinds by itself). The run
        // ends on the error itself.
        PS_Stop_Run(Environment, name.Body(), commandText(Environment, PS_Get_Oper(Environment, 1)));
        PS_Deaccess_Item(Environment, e);
    } else {
        PS_Dump_Item(e, 3);
        PS_Deaccess_Item(Environment, e);
        PS_Item *top = PS_Pop_Oper(Environment);
        PS_Dump_Item(top, 3);
        PS_Deaccess_Item(Environment, top);
    }
    Environment->PS_Test_Mode_Toggle = trace;
    Environment->PS_Cut_Line = Environment->PS_Cut_Column = 0;
    Environment->PS_Level2_Syntax = false;
}
