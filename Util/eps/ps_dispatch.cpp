// Operator registration and dispatch.
#include "ps_dispatch.h"

#include "ps_control.h"
#include "ps_dict.h"
#include "ps_dump.h"
#include "ps_error.h"
#include "ps_gstate.h"
#include "ps_output.h"
#include "ps_stack.h"
#include "util_out.h"

namespace {

enum Kind { Standard, Unchanged, NotExamined, NoProcedure, Diagnostic };

Kind kindOf(int32_t Op)
{
    switch (Op) {
    case PS_Op_clear: case PS_Op_stop: case PS_Op_quit: case PS_Op_start: case PS_Op_grestoreall:
    case PS_Op_initgraphics: case PS_Op_initmatrix: case PS_Op_newpath: case PS_Op_closepath:
    case PS_Op_reversepath: case PS_Op_clippath: case PS_Op_erasepage: case PS_Op_showpage:
    case PS_Op_nulldevice: case PS_OP_fontdirectory:
        return Unchanged;
    case PS_Op_initclip: case PS_Op_eoclip:
        return NotExamined;
    case PS_Op_User_Defined: case PS_Op_Nop: case PS_Op_epsfrun: case PS_Op_usertime:
    case PS_Op_type1fontlibrary: case PS_Op_type1fontread: case PS_Op_copypage: case PS_Op_banddevice:
    case PS_Op_framedevice: case PS_Op_renderbands:
        return NoProcedure;
    case PS_OP_dumpexec: case PS_OP_dumpoper: case PS_OP_dumpdict:
        return Diagnostic;
    default:
        return Standard;
    }
}

struct Procedures {
    PS_Function Table[PS_OpCode_Count] = {};
    Procedures()
    {
        const PS_Function stack[] = {PS_Function_pop,   PS_Function_exch,  PS_Function_dup,
                                     PS_Function_copy,  PS_Function_index, PS_Function_roll,
                                     PS_Function_clear, PS_Function_count, PS_Function_cleartomark,
                                     PS_Function_counttomark};
        for (int i = 0; i < 10; i++)
            Table[PS_Op_pop + i] = stack[i];
        const PS_Function control[] = {PS_Function_exec,    PS_Function_If,      PS_Function_ifelse,
                                       PS_Function_loop,    PS_Function_for,     PS_Function_repeat,
                                       PS_Function_Exit,    PS_Function_stop,    PS_Function_stopped,
                                       PS_Function_countexecstack, PS_Function_execstack, PS_Function_quit,
                                       PS_Function_start};
        for (int i = 0; i < 13; i++)
            Table[PS_Op_exec + i] = control[i];
        Table[PS_Op_braceright] = PS_Function_braceright;
        Table[PS_Op_bracketright] = PS_Function_bracketright;
        Table[PS_Op_initgraphics] = PS_Function_initgraphics;
        Table[PS_Op_Equalequalsign] = PS_Function_equalequalsign;
    }
};

Procedures &procedures()
{
    static Procedures p;
    return p;
}

void pushName(PS_Environment *Environment, const char *Name)
{
    PS_Item *n = PS_Create_Name_Item(Environment, Varying(Name));
    if (n && !PS_Push_Oper(Environment, n))
        PS_Delete_Item(Environment, n);
}

void dumpStack(PS_Environment *Environment, PS_Item *Stack, const char *Tag)
{
    utilOutput("---------- %s >>>>>>>>>>\n", Tag);
    PS_Dump_Stack(Stack, 2);
    utilOutput("<<<<<<<<<< %s ----------\n", Tag);
    (void)Environment;
}

} // namespace

const char *PS_OpCode_Error_Name(int32_t OpCode)
{
    return OpCode >= 0 && OpCode < PS_OpCode_Count ? PS_OpCode_Error_Names[OpCode] : "";
}

PS_Function PS_OpCode_Procedure(int32_t OpCode)
{
    return OpCode >= 0 && OpCode < PS_OpCode_Count ? procedures().Table[OpCode] : nullptr;
}

void PS_Set_OpCode_Procedure(int32_t OpCode, PS_Function Procedure)
{
    if (OpCode >= 0 && OpCode < PS_OpCode_Count)
        procedures().Table[OpCode] = Procedure;
}

void PS_Define_OpCodes(PS_Environment *Environment, PS_Item *Dict)
{
    for (const PS_OpCode_Row &row : PS_OpCode_Table) {
        PS_Item *op = PS_Create_OpCode_Item(Environment, row.OpCode);
        PS_Item *name = PS_Create_Name_Item(Environment, Varying(row.Name));
        PS_Access_Item(op);
        PS_Access_Item(name);
        PS_Item *err = (op && name) ? PS_Define_Item(Environment, Dict, name, op) : PS_VM_Error(Environment);
        if (err) {
            utilOutputText("(PS_Defin) Define Opcode fatal error !!\n");
            PS_Deaccess_Item(Environment, err);
        }
        PS_Deaccess_Item(Environment, op);
        PS_Deaccess_Item(Environment, name);
    }
}

PS_Item *PS_Exec_OpCode(PS_Environment *Environment, PS_Item *OpCode_Item)
{
    if (!OpCode_Item || OpCode_Item->Item_Type != PS_TYPE_OpCode)
        return nullptr;
    if (PS_Function native = OpCode_Item->UU.U9.Proc_Entry) {
        PS_Item *err = native(Environment);
        if (err)
            pushName(Environment, "user defined");
        return err;
    }
    int32_t op = OpCode_Item->UU.U9.OpCode_Val;
    if (op < 0 || op >= PS_OpCode_Count)
        return nullptr;
    PS_Function proc = procedures().Table[op];
    switch (kindOf(op)) {
    case NoProcedure:
        return nullptr;
    case Diagnostic:
        if (op == PS_OP_dumpexec) {
            dumpStack(Environment, Environment->PS_Exec_Stack, "EXEC");
            return nullptr;
        }
        if (op == PS_OP_dumpoper) {
            dumpStack(Environment, Environment->PS_Oper_Stack, "OPER");
            return nullptr;
        } else {
            utilOutputText("---------- DICT >>>>>>>>>>\n");
            PS_Item *err = PS_Type_Check(Environment, PS_TYPE_DICT);
            if (err) {
                pushName(Environment, "dumpdict");
            } else {
                PS_Item *d = PS_Pop_Oper(Environment);
                PS_Dump_Dict(d, 2);
                PS_Deaccess_Item(Environment, d);
            }
            utilOutputText("<<<<<<<<<< DICT ----------\n");
            return err;
        }
    case NotExamined:
        if (proc) {
            PS_Item *err = proc(Environment);
            PS_Deaccess_Item(Environment, err);
            return nullptr;
        }
        break;
    case Unchanged:
        if (proc)
            return proc(Environment);
        break;
    case Standard:
        if (proc) {
            PS_Item *err = proc(Environment);
            if (err)
                pushName(Environment, PS_OpCode_Error_Names[op]);
            return err;
        }
        break;
    }
    // Not built yet: a clear error, never success.
    PS_Item *err = PS_Get_Error_Item(Environment, "undefined");
    pushName(Environment, PS_OpCode_Error_Names[op]);
    return err;
}
