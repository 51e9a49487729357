// Operator registration and dispatch.
#include "ps_dispatch.h"

#include <cstring>

#include "ps_arith.h"
#include "ps_charstring.h"
#include "ps_arrayop.h"
#include "ps_control.h"
#include "ps_dict.h"
#include "ps_dictop.h"
#include "ps_dump.h"
#include "ps_error.h"
#include "ps_fileop.h"
#include "ps_font.h"
#include "ps_device.h"
#include "ps_gstate.h"
#include "ps_gstateop.h"
#include "ps_matrix.h"
#include "ps_output.h"
#include "ps_pathop.h"
#include "ps_pathquery.h"
#include "ps_relational.h"
#include "ps_show.h"
#include "ps_stack.h"
#include "ps_stdenc.h"
#include "ps_stringop.h"
#include "ps_t1font.h"
#include "ps_t1subr.h"
#include "ps_typeop.h"
#include "ps_vm.h"
#include "util_out.h"

namespace {

// Runs operators by their code, through one table of native procedures that is filled on first use
// and shared by every environment. PS_Define_OpCodes enters the operator items in a dictionary
// under their names, and PS_Exec_OpCode later executes such an item. The kind of an operator
// settles what becomes of an error: Standard puts the operator on the operand stack and returns
// the error, Unchanged returns it with nothing pushed, and NotExamined drops it. NoProcedure does
// nothing at all, and Diagnostic writes a dump without using the table. An item with a native
// procedure of its own bypasses both table and kinds.
enum Kind { Standard, Unchanged, NotExamined, NoProcedure, Diagnostic };

// Codes not listed are Standard, so a new operator is pushed as the offending command on failure
// unless it is entered here.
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
    // Some of these, such as epsfrun and copypage, do have a table entry, because they lie inside
    // a run that is filled as a whole. Dispatch returns before calling it.
    case PS_Op_User_Defined: case PS_Op_Nop: case PS_Op_epsfrun:
    case PS_Op_type1fontlibrary: case PS_Op_type1fontread: case PS_Op_copypage: case PS_Op_banddevice:
    case PS_Op_framedevice: case PS_Op_renderbands:
        return NoProcedure;
    case PS_OP_dumpexec: case PS_OP_dumpoper: case PS_OP_dumpdict:
        return Diagnostic;
    default:
        return Standard;
    }
}

// Each list covers a run of consecutive operator codes: entry i goes to the first code plus i. The
// order of a list must therefore follow the numbering of the codes, and its loop bound must equal
// its length. One entry too many or too few would shift all later operators of the run to a wrong
// procedure without any message. Codes that no list reaches stay null, which dispatch reports as
// undefined.
struct Procedures {
    PS_Function Table[PS_OpCode_Count] = {};
    Procedures()
    {
        const PS_Function stack[] = {PS_Function_pop,   PS_Function_exch,  PS_Function_dup,
                                     PS_Function_copy,  PS_Function_index, PS_Function_roll,
                                     PS_Function_clear, PS_Function_count, PS_Function_cleartomark,
                                     PS_Function_counttomark};
        // For example dup is entry 2 and lands at PS_Op_pop + 2.
        for (int i = 0; i < 10; i++)
            Table[PS_Op_pop + i] = stack[i];
        const PS_Function control[] = {PS_Function_exec,    PS_Function_If,      PS_Function_ifelse,
                                       PS_Function_loop,    PS_Function_for,     PS_Function_repeat,
                                       PS_Function_Exit,    PS_Function_stop,    PS_Function_stopped,
                                       PS_Function_countexecstack, PS_Function_execstack, PS_Function_quit,
                                       PS_Function_start};
        for (int i = 0; i < 13; i++)
            Table[PS_Op_exec + i] = control[i];
        const PS_Function dicts[] = {PS_Function_Dict,       PS_Function_Maxlength,      PS_Function_Begin,
                                     PS_Function_End,        PS_Function_Def,            PS_Function_load,
                                     PS_Function_store,      PS_Function_known,          PS_Function_where,
                                     PS_Function_currentdict, PS_Function_countdictstack, PS_Function_dictstack,
                                     PS_Function_errordict,  PS_Function_systemdict,     PS_Function_userdict};
        // def and store are entries 4 and 6 here, two separate procedures over one shared routine
        // in ps_dictop.cpp.
        for (int i = 0; i < 15; i++)
            Table[PS_Op_dict + i] = dicts[i];
        // Set singly, since the code of .procset is not taken from the run that starts at dict.
        Table[PS_OP_procset] = PS_Function_procset;
        const PS_Function arith[] = {PS_Function_add,   PS_Function_div,     PS_Function_idiv,  PS_Function_mod,
                                     PS_Function_mul,   PS_Function_sub,     PS_Function_abs,   PS_Function_neg,
                                     PS_Function_ceiling, PS_Function_floor, PS_Function_round, PS_Function_truncate,
                                     PS_Function_sqrt,  PS_Function_atan,    PS_Function_cos,   PS_Function_sin,
                                     PS_Function_exp,   PS_Function_ln,      PS_Function_log,   PS_Function_rand,
                                     PS_Function_srand, PS_Function_rrand};
        for (int i = 0; i < 22; i++)
            Table[PS_Op_add + i] = arith[i];
        const PS_Function relational[] = {PS_Function_eq, PS_Function_ne,  PS_Function_ge,  PS_Function_gt,
                                          PS_Function_le, PS_Function_lt,  PS_Function_and, PS_Function_not,
                                          PS_Function_or, PS_Function_xor, PS_Function_bitshift};
        for (int i = 0; i < 11; i++)
            Table[PS_Op_eq + i] = relational[i];
        // From here to token the codes are set one by one, so these lines may stand in any order.
        Table[PS_Op_bind] = PS_Function_bind;
        Table[PS_Op_save] = PS_Function_save;
        Table[PS_Op_restore] = PS_Function_restore;
        Table[PS_Op_vmstatus] = PS_Function_vmstatus;
        Table[PS_Op_string] = PS_Function_string;
        Table[PS_Op_anchorsearch] = PS_Function_anchorsearch;
        Table[PS_Op_search] = PS_Function_search;
        Table[PS_Op_token] = PS_Function_token;
        const PS_Function arrays[] = {PS_Function_array,       PS_Function_length,      PS_Function_get,
                                      PS_Function_put,         PS_Function_getinterval, PS_Function_putinterval,
                                      PS_Function_aload,       PS_Function_astore,      PS_Function_forall};
        for (int i = 0; i < 9; i++)
            Table[PS_Op_array + i] = arrays[i];
        const PS_Function types[] = {PS_Function_type,     PS_Function_cvlit,    PS_Function_cvx,
                                     PS_Function_xcheck,   PS_Function_executeonly, PS_Function_noaccess,
                                     PS_Function_readonly, PS_Function_rcheck,   PS_Function_wcheck,
                                     PS_Function_cvi,      PS_Function_cvn,      PS_Function_cvr,
                                     PS_Function_cvrs,     PS_Function_cvs};
        for (int i = 0; i < 14; i++)
            Table[PS_Op_type + i] = types[i];
        Table[PS_Op_braceright] = PS_Function_braceright;
        Table[PS_Op_usertime] = PS_Function_usertime;
        Table[PS_Op_bracketright] = PS_Function_bracketright;
        const PS_Function files[] = {
            PS_Function_epsfrun,   PS_Function_file,          PS_Function_closefile,     PS_Function_deletefile,
            PS_Function_renamefile, PS_Function_read,         PS_Function_write,         PS_Function_readhexstring,
            PS_Function_writehexstring, PS_Function_readstring, PS_Function_writestring, PS_Function_readline,
            PS_Function_bytesavailable, PS_Function_flush,    PS_Function_flushfile,     PS_Function_resetfile,
            PS_Function_status,    PS_Function_run,           PS_Function_currentfile,   PS_Function_equalsign,
            PS_Function_equalequalsign, PS_Function_print,    PS_Function_stack,         PS_Function_pstack,
            PS_Function_echo};
        // The first entry, epsfrun, is never called by dispatch, but it must stay: without it file
        // and all that follow would move down by one code.
        for (int i = 0; i < 25; i++)
            Table[PS_Op_epsfrun + i] = files[i];
        // gsave (132) to currentundercolorremoval (167), but initgraphics.
        const PS_Function gstate[] = {
            PS_Function_gsave,           PS_Function_grestore,          PS_Function_grestoreall,
            PS_Function_initgraphics,    PS_Function_setlinewidth,      PS_Function_currentlinewidth,
            PS_Function_setlinecap,      PS_Function_currentlinecap,    PS_Function_setlinejoin,
            PS_Function_currentlinejoin, PS_Function_setmiterlimit,     PS_Function_currentmiterlimit,
            PS_Function_setdash,         PS_Function_currentdash,       PS_Function_setflat,
            PS_Function_currentflat,     PS_Function_setgray,           PS_Function_currentgray,
            PS_Function_sethsbcolor,     PS_Function_currenthsbcolor,   PS_Function_setrgbcolor,
            PS_Function_currentrgbcolor, PS_Function_setscreen,         PS_Function_currentscreen,
            PS_Function_settransfer,     PS_Function_currenttransfer,   PS_Function_setblackgeneration,
            PS_Function_currblackgeneration, PS_Function_setcmykcolor,  PS_Function_currentcmykcolor,
            PS_Function_setcolorscreen,  PS_Function_currentcolorscreen, PS_Function_setcolortransfer,
            PS_Function_currcolortransfer, PS_Function_setundercolorrem, PS_Function_currundercolorrem};
        // With gsave at 132, setgray is entry 16 and gets code 148; the last entry, 35, gets 167.
        for (int i = 0; i < 36; i++)
            Table[PS_Op_gsave + i] = gstate[i];
        const PS_Function matrices[] = {
            PS_Function_matrix,    PS_Function_initmatrix,   PS_Function_identmatrix, PS_Function_defaultmatrix,
            PS_Function_currentmatrix, PS_Function_setmatrix, PS_Function_translate,  PS_Function_scale,
            PS_Function_rotate,    PS_Function_concat,       PS_Function_concatmatrix, PS_Function_transform,
            PS_Function_dtransform, PS_Function_itransform,  PS_Function_idtransform, PS_Function_invertmatrix};
        for (int i = 0; i < 16; i++)
            Table[PS_Op_matrix + i] = matrices[i];
        // newpath (184) to eoclip (205); charpath comes with text showing.
        const PS_Function paths[] = {
            PS_Function_newpath,     PS_Function_currentpoint, PS_Function_moveto,      PS_Function_lineto,
            PS_Function_rmoveto,     PS_Function_rlineto,      PS_Function_arc,         PS_Function_arcn,
            PS_Function_curveto,     PS_Function_arcto,        PS_Function_rcurveto,    PS_Function_closepath,
            PS_Function_flattenpath, PS_Function_reversepath,  PS_Function_strokepath,  PS_Function_charpath,
            PS_Function_clippath,    PS_Function_pathbbox,     PS_Function_pathforall,  PS_Function_initclip,
            PS_Function_clip,        PS_Function_eoclip};
        // With newpath at 184, closepath is entry 11 and gets code 195; the last entry, 21, gets
        // 205.
        for (int i = 0; i < 22; i++)
            Table[PS_Op_newpath + i] = paths[i];
        const PS_Function devices[] = {
            PS_Function_erasepage, PS_Function_fill,     PS_Function_eofill,     PS_Function_stroke,
            PS_Function_image,     PS_Function_imagemask, PS_Function_Library,   PS_Function_showpage,
            PS_Function_copypage,  PS_Function_banddevice, PS_Function_framedevice, PS_Function_nulldevice,
            PS_Function_renderbands};
        // copypage, banddevice, framedevice and renderbands are of the kind NoProcedure, yet the
        // first three keep nulldevice at its place, entry 11.
        for (int i = 0; i < 13; i++)
            Table[PS_Op_erasepage + i] = devices[i];
        // The charstring commands (206 to 223), eexec.
        const PS_Function type1[] = {
            PS_Type1_Function_hstem,     PS_Type1_Function_vstem,      PS_Type1_Function_vmoveto,
            PS_Type1_Function_hlineto,   PS_Type1_Function_vlineto,    PS_Type1_Function_callsubr,
            PS_Type1_Function_hsbw,      PS_Type1_Function_hmoveto,    PS_Type1_Function_rrcurveto,
            PS_Type1_Function_vhcurveto, PS_Type1_Function_hvcurveto,  PS_Type1_Function_dotsection,
            PS_Type1_Function_vstem3,    PS_Type1_Function_hstem3,     PS_Type1_Function_seac,
            PS_Type1_Function_sbw,       PS_Type1_Function_callothersubr, PS_Type1_Function_setcurrpoint};
        // seac is entry 14 and gets code 206 + 14 = 220. These operators go through the same
        // dispatch as all others, so a failing one is pushed as Standard.
        for (int i = 0; i < 18; i++)
            Table[PS_Op_hstem + i] = type1[i];
        Table[PS_Op_eexec] = PS_Function_eexec;
        // Fonts, text showing, the font directory and the standard encoding.
        const PS_Function fonts[] = {
            PS_Function_definefont, PS_Function_findfont,  PS_Function_scalefont,  PS_Function_makefont,
            PS_Function_setfont,    PS_Function_currentfont, PS_Function_show,     PS_Function_ashow,
            PS_Function_widthshow,  PS_Function_awidthshow, PS_Function_kshow,     PS_Function_stringwidth,
            PS_Function_fontdirectory, PS_Function_standardencoding};
        // The font directory is entry 12 of this run and the standard encoding entry 13, although
        // neither shows text.
        for (int i = 0; i < 14; i++)
            Table[PS_Op_definefont + i] = fonts[i];
        Table[PS_OP_cachestatus] = PS_Function_cachestatus;
        Table[PS_OP_setcachedevice] = PS_Function_setcachedevice;
        Table[PS_OP_setcharwidth] = PS_Function_setcharwidth;
        Table[PS_OP_setcachelimit] = PS_Function_setcachelimit;
    }
};

Procedures &procedures()
{
    // A local static is built at the first call, so the table is ready even for a caller that runs
    // during static initialisation. It is returned by reference because PS_Set_OpCode_Procedure
    // writes to the very table that dispatch reads.
    static Procedures p;
    return p;
}

// Stands in for the operator item where a plain text has to name the failing command. It reports
// no failure of its own: when the name cannot be made or the stack is full, the error already
// under way is still returned, just without a name on top.
void pushName(PS_Environment *Environment, const char *Name)
{
    PS_Item *n = PS_Create_Name_Item(Environment, Varying(Name));
    if (n && !PS_Push_Oper(Environment, n))
        PS_Delete_Item(Environment, n);
}

// The operator that failed, as the offending command its handler finds on
// top of the operand stack.
void pushOperator(PS_Environment *Environment, PS_Item *OpCode_Item)
{
    // The result is ignored, so on a full operand stack the handler gets the error without the
    // command.
    PS_Push_Oper(Environment, OpCode_Item);
}

void dumpStack(PS_Environment *Environment, PS_Item *Stack, const char *Tag)
{
    utilOutput("---------- %s >>>>>>>>>>\n", Tag);
    PS_Dump_Stack(Stack, 2);
    utilOutput("<<<<<<<<<< %s ----------\n", Tag);
    (void)Environment;
}

} // namespace

// A code outside the table gives an empty text and not null, so callers can use the result as a
// string directly.
const char *PS_OpCode_Error_Name(int32_t OpCode)
{
    return OpCode >= 0 && OpCode < PS_OpCode_Count ? PS_OpCode_Error_Names[OpCode] : "";
}

// Null means either a code out of range or one without a procedure. A procedure returned here is
// not proof that dispatch calls it, since the kind is looked at first.
PS_Function PS_OpCode_Procedure(int32_t OpCode)
{
    return OpCode >= 0 && OpCode < PS_OpCode_Count ? procedures().Table[OpCode] : nullptr;
}

// The change holds for every environment, as there is only one table. The kind stays what it was:
// a procedure set for a NoProcedure or Diagnostic code is stored but not called by dispatch. A
// code out of range is ignored.
void PS_Set_OpCode_Procedure(int32_t OpCode, PS_Function Procedure)
{
    if (OpCode >= 0 && OpCode < PS_OpCode_Count)
        procedures().Table[OpCode] = Procedure;
}

// Makes one operator item and one executable name for each row of the table and defines the pair
// in Dict. Several rows may carry the same code under different names; each then has an item of
// its own.
void PS_Define_OpCodes(PS_Environment *Environment, PS_Item *Dict)
{
    for (const PS_OpCode_Row &row : PS_OpCode_Table) {
        PS_Item *op = PS_Create_OpCode_Item(Environment, row.OpCode);
        PS_Item *name = PS_Create_Name_Item(Environment, row.Name, static_cast<int32_t>(std::strlen(row.Name)),
                                            PS_Attr_Executable);
        // References of our own, held during the definition. Dict takes its own on success, so the
        // release at the end of the loop leaves the entry alone, and after a failure it lets go of
        // both items.
        PS_Access_Item(op);
        PS_Access_Item(name);
        // When either item could not be made, nothing is defined and the row counts as a memory
        // error.
        PS_Item *err = (op && name) ? PS_Define_Item(Environment, Dict, name, op) : PS_VM_Error(Environment);
        // A row that fails is reported and the loop goes on, so the remaining operators still get
        // defined.
        if (err) {
            utilOutputText("(PS_Defin) Define Opcode fatal error !!\n");
            PS_Deaccess_Item(Environment, err);
        }
        PS_Deaccess_Item(Environment, op);
        PS_Deaccess_Item(Environment, name);
    }
}

// Gives an error that is already at hand the treatment dispatch would give it, without running the
// operator. The caller must go on with the returned value and not with Error, which may have been
// released. A null error or an item that is no operator passes straight through.
PS_Item *PS_OpCode_Error(PS_Environment *Environment, PS_Item *OpCode_Item, PS_Item *Error)
{
    if (!Error || !OpCode_Item || OpCode_Item->Item_Type != PS_TYPE_OpCode)
        return Error;
    // A native procedure has no operator code to look up, so a fixed text takes the place of the
    // command.
    if (OpCode_Item->UU.U9.Proc_Entry) {
        pushName(Environment, "user defined");
        return Error;
    }
    const int32_t op = OpCode_Item->UU.U9.OpCode_Val;
    if (op < 0 || op >= PS_OpCode_Count)
        return Error;
    switch (kindOf(op)) {
    case NotExamined:
        // The error ends here: its reference is dropped and the caller sees success.
        PS_Deaccess_Item(Environment, Error);
        return nullptr;
    case Standard:
        pushOperator(Environment, OpCode_Item);
        return Error;
    // Unchanged, NoProcedure and Diagnostic: the error is passed on and the operand stack is not
    // touched.
    default:
        return Error;
    }
}

namespace {
PS_Item *dispatch(PS_Environment *Environment, PS_Item *OpCode_Item);
} // namespace

// Wraps dispatch to keep PS_Running_Operator right. Operators can nest, so the former name is
// saved and put back rather than cleared. An item that is no operator is ignored without an error.
PS_Item *PS_Exec_OpCode(PS_Environment *Environment, PS_Item *OpCode_Item)
{
    if (!OpCode_Item || OpCode_Item->Item_Type != PS_TYPE_OpCode)
        return nullptr;
    // The operator that runs, while it runs (a native procedure names
    // itself): a spent budget names it.
    const char *was = Environment->PS_Running_Operator;
    // For a native procedure the outer name stays in force until the procedure sets its own.
    if (!OpCode_Item->UU.U9.Proc_Entry)
        Environment->PS_Running_Operator = PS_OpCode_Error_Name(OpCode_Item->UU.U9.OpCode_Val);
    PS_Item *err = dispatch(Environment, OpCode_Item);
    // Done on success and on failure alike; it also undoes a name that a native procedure has set.
    Environment->PS_Running_Operator = was;
    return err;
}

namespace {

// Returns null for success or for an error that is dropped, otherwise the error item. What is
// pushed for the handler is pushed after the procedure has returned, so it lies above whatever
// operands the procedure left or put back.
PS_Item *dispatch(PS_Environment *Environment, PS_Item *OpCode_Item)
{
    if (PS_Function native = OpCode_Item->UU.U9.Proc_Entry) {
        PS_Item *err = native(Environment);
        // The procedure's item is not pushed, only the text, the same as in PS_OpCode_Error.
        if (err)
            pushName(Environment, "user defined");
        return err;
    }
    int32_t op = OpCode_Item->UU.U9.OpCode_Val;
    // Must come before the table is read, since op is used as an index. A code out of range does
    // nothing and counts as success.
    if (op < 0 || op >= PS_OpCode_Count)
        return nullptr;
    PS_Function proc = procedures().Table[op];
    switch (kindOf(op)) {
    // Success without any effect: operands that a program supplied for such an operator remain on
    // the stack.
    case NoProcedure:
        return nullptr;
    // These three are handled here by code and not through the table, so they work with a null
    // entry. The two stack dumps take no operand and cannot fail.
    case Diagnostic:
        if (op == PS_OP_dumpexec) {
            dumpStack(Environment, Environment->PS_Exec_Stack, "EXEC");
            return nullptr;
        }
        if (op == PS_OP_dumpoper) {
            dumpStack(Environment, Environment->PS_Oper_Stack, "OPER");
            return nullptr;
        } else {
            // What is left of the kind is dumpdict, the only one with an operand. The dictionary
            // is popped, so dumping it also removes it from the stack.
            utilOutputText("---------- DICT >>>>>>>>>>\n");
            PS_Item *err = PS_Type_Check(Environment, PS_TYPE_DICT);
            if (err) {
                // The error is returned with the name on top of the rejected operand. The closing
                // line below is written in this case too, so the output stays paired.
                pushName(Environment, "dumpdict");
            } else {
                PS_Item *d = PS_Pop_Oper(Environment);
                PS_Dump_Dict(d, 2);
                PS_Deaccess_Item(Environment, d);
            }
            utilOutputText("<<<<<<<<<< DICT ----------\n");
            return err;
        }
    // The procedure runs with its full effect, only its result is not looked at: a failing
    // initclip or eoclip lets the program go on.
    case NotExamined:
        if (proc) {
            PS_Item *err = proc(Environment);
            PS_Deaccess_Item(Environment, err);
            return nullptr;
        }
        break;
    // The error is returned as it is, with no command on top, so the operand stack is just what
    // the procedure left.
    case Unchanged:
        if (proc)
            return proc(Environment);
        break;
    case Standard:
        if (proc) {
            PS_Item *err = proc(Environment);
            // Only a failure pushes the operator; after success the stack holds nothing but the
            // results.
            if (err)
                pushOperator(Environment, OpCode_Item);
            return err;
        }
        break;
    }
    // Not built yet: a clear error, never success.
    PS_Item *err = PS_Get_Error_Item(Environment, "undefined");
    // Reached when the table entry is null, for instance after PS_Set_OpCode_Procedure was given a
    // null procedure. The name is pushed as a text here, not as the operator item; the index is
    // valid because op was checked above.
    pushName(Environment, PS_OpCode_Error_Names[op]);
    return err;
}

} // namespace
