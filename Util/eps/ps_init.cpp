// Interpreter lifecycle.
#include "ps_init.h"

#include <ctime>
#include <initializer_list>

#include "ps_dict.h"
#include "ps_dispatch.h"
#include "ps_dump.h"
#include "ps_error.h"
#include "ps_exec.h"
#include "ps_file.h"
#include "ps_gstate.h"
#include "ps_stack.h"
#include "util_out.h"
#include "util_par.h"
#include "vm_util.h"

namespace {

// Takes the reference that keeps an environment field's item alive, since creators hand items out
// with a count of 0. A failed creator's null passes through, so the field is then null.
PS_Item *held(PS_Item *Item, PS_Access Access)
{
    if (Item) {
        PS_Access_Item(Item);
        Item->Access = Access;
    }
    return Item;
}

// Key and value are each held for the length of the call and let go at the end. On success the
// dictionary's own references keep them. If either creation or the define fails, the same releases
// free what was made and the name stays undefined without a report.
void defineConstant(PS_Environment *Environment, const char *Name, PS_Item *Value)
{
    PS_Item *key = PS_Create_Name_Item(Environment, Varying(Name));
    PS_Access_Item(key);
    PS_Access_Item(Value);
    PS_Item *err = (key && Value) ? PS_Define(Environment, key, Value) : nullptr;
    PS_Deaccess_Item(Environment, err);
    PS_Deaccess_Item(Environment, key);
    PS_Deaccess_Item(Environment, Value);
}

void identity(MTH_3x3_Matrix &M)
{
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            M[i][j] = i == j ? 1.0f : 0.0f;
}

void releaseFields(PS_Environment *E)
{
    // The fields are visited by address so that one loop serves them all. The stacks come first,
    // since their slots may refer to the dictionaries released after them.
    for (PS_Item **f : {&E->PS_Oper_Stack, &E->PS_Exec_Stack, &E->PS_Dict_Stack, &E->PS_Graphic_Stack,
                        &E->PS_Type1_BuildChar_Oper_Stack, &E->PS_GState, &E->PS_Error_Dict, &E->PS_System_Dict,
                        &E->PS_User_Dict, &E->PS_Font_Dict, &E->PS_Procset_Dict, &E->PS_Procset_Loaded_Dict,
                        &E->Blackgeneration, &E->Colorremoval}) {
        // Emptied first: a dictionary that holds itself (systemdict does)
        // would otherwise keep its slots.
        if (*f && (*f)->Item_Type == PS_TYPE_STACK)
            PS_Clear_Stack(E, *f);
        PS_Deaccess_Item(E, *f);
    }
}

// systemdict holds itself and userdict: those entries are cut first so
// that the dictionaries can go.
void cutSelfReferences(PS_Environment *E)
{
    // The entry for systemdict is a separate item sharing the same PS_Dict, which so counts 2: one
    // for the environment's item, one for the entry. Releasing the field alone would leave 1, and
    // the dictionary would keep itself alive. PS_Delete therefore calls this before releaseFields.
    for (PS_Item *dict : {E->PS_System_Dict, E->PS_User_Dict, E->PS_Error_Dict, E->PS_Font_Dict})
        if (dict && dict->UU.Dict_Val) {
            PS_Dict *d = dict->UU.Dict_Val;
            // The slots are emptied directly, past the normal define and undefine path, so the
            // index and the stamp must both be marked as outdated before anything looks a name up.
            d->Index_Stale = true;
            PS_Dict_Changed(d);
            for (int32_t i = 0; i < d->Max_Length; i++) {
                PS_Item *v = d->Dict_Value[i];
                if (v && v->Item_Type == PS_TYPE_DICT) {
                    // Both slots are cleared before the references are dropped, so the dictionary
                    // holds no pointer to an item that the release may free. The dictionary itself
                    // survives the loop, because the environment's field still refers to it.
                    d->Dict_Value[i] = nullptr;
                    PS_Item *k = d->Dict_Name[i];
                    d->Dict_Name[i] = nullptr;
                    d->Length -= 1;
                    PS_Deaccess_Item(E, v);
                    PS_Deaccess_Item(E, k);
                }
            }
        }
}

// The built-in prologue: the names a setup file would define, so that EPS
// files find fonts and the standard encoding.
const char *const PS_Prologue = "systemdict begin /findfont /.findfont load def "
                                "/StandardEncoding .StandardEncoding readonly def end";

// Needs the operators already defined and the dictionary stack set up, as the text uses begin,
// load, def and end. Its begin and end balance, so the dictionary stack is afterwards as it was
// before.
void runPrologue(PS_Environment *E)
{
    PS_Item *s = PS_Create_String_Const(E, Varying(PS_Prologue));
    if (!s)
        return;
    // The creator makes strings literal. The attribute makes the interpreter run the text as a
    // program instead of treating it as data.
    s->Attribute = PS_Attr_Executable;
    if (PS_Push_Exec(E, s))
        PS_Execute(E);
    else
        PS_Discard_Item(E, s);
}

} // namespace

void PS_Create_VM_Zone(PS_Environment *Environment)
{
    // Zone 0 is also the zone PS_Init and PS_Delete name for the environment record itself.
    if (Environment)
        Environment->PS_VM_Zone_ID = 0;
}

// Nothing is released by zone: PS_Delete returns the blocks through PS_Free_Item_Records and the
// other release calls.
void PS_Delete_VM_Zone(PS_Environment *) {}

void PS_Init(PS_Environment *&Environment, const Varying &KDT_PS_SETUP, const Varying &KDT_PS_SETUP_Default)
{
    // Set first, so that the caller sees null on the early return. It gets its value only once the
    // built-in setup is complete.
    Environment = nullptr;
    PS_Environment *e = static_cast<PS_Environment *>(VM_Get_VM(sizeof(PS_Environment), 0));
    if (!e) {
        utilOutputText(" PS_Init failed \n");
        return;
    }
    // The record is raw memory, so its text members must be constructed before anything assigns to
    // them. The budget follows before the first item is made, because every creator charges it and
    // setting it later would wipe the account.
    PS_Init_Environment_Texts(e);
    PS_Init_Budget(e->Budget);
    e->PS_Cut_Line = e->PS_Cut_Column = 0;
    e->PS_Proc_Offset = e->PS_Brace_Offset = -1;
    e->PS_Start_Clock = static_cast<int64_t>(std::clock());
    // The identity transformation as a PostScript six-number matrix: scale 1 in both directions
    // and no shift.
    const float cache[6] = {1, 0, 0, 1, 0, 0};
    for (int i = 0; i < 6; i++)
        e->PS_Cache_Device[i] = cache[i];
    e->PS_Offset = true;
    e->PS_Use_Condition_Handler = true;
    identity(e->PS_Default_Matrix);
    PS_Create_VM_Zone(e);
    e->PS_GState = PS_Create_Graphic_State_Item(e);
    PS_Reset_Bounding_Box(e);
    e->PS_Error_Dict = held(PS_Create_Dict_Item(e, 50), PS_Read_Only_Access);
    e->PS_System_Dict = held(PS_Create_Dict_Item(e, 2048), PS_Read_Only_Access);
    e->PS_User_Dict = held(PS_Create_Dict_Item(e, 1536), PS_Unlimited_Access);
    e->PS_Font_Dict = held(PS_Create_Dict_Item(e, 100), PS_Read_Only_Access);
    e->PS_Oper_Stack = held(PS_Create_Stack_Item(e, 2000), PS_Read_Only_Access);
    e->PS_Dict_Stack = held(PS_Create_Stack_Item(e, 100), PS_Read_Only_Access);
    e->PS_Exec_Stack = held(PS_Create_Exec_Stack_Item(e, 250), PS_Read_Only_Access);
    e->PS_Graphic_Stack = held(PS_Create_Stack_Item(e, 20), PS_Read_Only_Access);
    // The graphics state was made further up without held, so its reference is taken here.
    PS_Access_Item(e->PS_GState);
    e->PS_Type1_BuildChar_Oper_Stack = held(PS_Create_Stack_Item(e, 24), PS_Read_Only_Access);
    // systemdict goes to the bottom of the dictionary stack and userdict on top of it later, so
    // names in userdict are found first. PS_Reset restores the same order.
    PS_Push_Dict(e, e->PS_System_Dict);
    PS_Define_OpCodes(e, e->PS_System_Dict);
    // The entry is an item of its own that shares the dictionary. This makes systemdict contain
    // itself, which cutSelfReferences has to undo before deletion.
    defineConstant(e, "systemdict", PS_Create_Ref_Dict_Item(e, e->PS_System_Dict));
    defineConstant(e, "userdict", PS_Create_Ref_Dict_Item(e, e->PS_User_Dict));
    defineConstant(e, "version", PS_Create_String_Const(e, Varying("47.0")));
    defineConstant(e, "initialized", PS_Create_Integer_Item(e, 502677444));
    defineConstant(e, "appletalktype", PS_Create_String_Const(e, Varying("LaserWriter")));
    defineConstant(e, "mark", PS_Create_Mark_Item(e));
    // The opening bracket of an array is just another name for a mark.
    defineConstant(e, "[", PS_Create_Mark_Item(e));
    defineConstant(e, "null", PS_Create_Null_Item(e));
    defineConstant(e, "false", PS_Create_Boolean_Item(e, false));
    defineConstant(e, "true", PS_Create_Boolean_Item(e, true));
    PS_Push_Dict(e, e->PS_User_Dict);
    PS_Item *err = PS_Define_Function(e, Varying("setoffset"), PS_Set_Offset);
    PS_Deaccess_Item(e, err);
    runPrologue(e);
    e->PS_Procset_Loaded_Dict = held(PS_Create_Dict_Item(e, 100), PS_Unlimited_Access);
    e->PS_Procset_Dict = held(PS_Create_Dict_Item(e, 100), PS_Read_Only_Access);
    e->PS_Load_Module_Toggle = true;
    // Published before the setup file runs, so the caller's pointer is already valid during that
    // run.
    Environment = e;
    Varying setup;
    // The lowest bit of the status tells success. A setup file that cannot be opened is only
    // reported by PS_Load_File; the environment stays usable.
    if (KDT_PS_SETUP.Length() && (Util_Parse(setup, KDT_PS_SETUP, KDT_PS_SETUP_Default) & 1))
        PS_Load_File(e, setup);
}

void PS_Reset(PS_Environment *&Environment)
{
    PS_Environment *e = Environment;
    if (!e)
        return;
    PS_Clear_Oper(e);
    PS_Clear_Exec(e);
    PS_Clear_Dict(e);
    PS_Clear_Graphic(e);
    PS_Clear_Type1_BuildChar_Oper(e);
    identity(e->PS_Default_Matrix);
    e->PS_Stop = e->PS_Exit = false;
    e->PS_Array_Level = 0;
    e->PS_Aborting = false;
    e->PS_Abort_Command[0] = 0;
    e->PS_Abort_Line = e->PS_Abort_Column = 0;
    e->PS_Budget_Spent = false;
    e->PS_Running_Operator = nullptr;
    e->PS_Running_Line = e->PS_Running_Column = 0;
    e->PS_Cut_Line = e->PS_Cut_Column = 0;
    e->PS_Proc_Offset = e->PS_Brace_Offset = -1;
    // Only the run counters start again. VM_Used is kept, because the dictionaries and other items
    // that survive the reset are still charged to it.
    e->Budget.Operations = 0;
    e->Budget.Next_Poll = 0;
    e->Budget.Exec_Nesting = 0;
    // Replacing the dictionary is what forgets the loaded procsets; PS_Procset_Dict is kept.
    PS_Deaccess_Item(e, e->PS_Procset_Loaded_Dict);
    e->PS_Procset_Loaded_Dict = held(PS_Create_Dict_Item(e, 100), PS_Unlimited_Access);
    PS_Item *err = PS_Function_initgraphics(e);
    PS_Deaccess_Item(e, err);
    PS_Push_Dict(e, e->PS_System_Dict);
    PS_Push_Dict(e, e->PS_User_Dict);
}

void PS_Delete(PS_Environment *&Environment)
{
    PS_Environment *e = Environment;
    if (!e)
        return;
    // The order matters. The stacks and self references go first so that counting can free most
    // items. PS_Free_Items_Alive then takes what cycles still hold, PS_Free_Item_Records returns
    // the recycled memory, and the environment goes last because each step before needs it.
    PS_Delete_VM_Zone(e);
    PS_Clear_Exec(e);
    PS_Clear_Dict(e);
    cutSelfReferences(e);
    releaseFields(e);
    PS_Free_Items_Alive(e);
    PS_Free_Item_Records(e);
    PS_Free_Environment_Texts(e);
    VM_Free_VM(sizeof(PS_Environment), e, 0);
    Environment = nullptr;
}

void PS_Load_File(PS_Environment *Environment, const Varying &Filename)
{
    // Both strings are held while the file item is made and released on either outcome. After the
    // push the file is run to its end by PS_Execute; a file the execution stack refuses is
    // discarded.
    PS_Item *access = PS_Create_String_Const(Environment, Varying("r"));
    PS_Item *name = PS_Create_String_Const(Environment, Filename);
    PS_Access_Item(access);
    PS_Access_Item(name);
    PS_Item *file = nullptr;
    PS_Item *err = PS_Create_File_Item(Environment, name, access, file);
    PS_Deaccess_Item(Environment, access);
    PS_Deaccess_Item(Environment, name);
    if (err) {
        Varying line = Varying(">>> PS (PS_Load_File) File not found : ") + Filename + "\n";
        utilOutputText(line.Body());
        PS_Deaccess_Item(Environment, err);
        return;
    }
    if (PS_Push_Exec(Environment, file))
        PS_Execute(Environment);
    else
        PS_Discard_Item(Environment, file);
}

PS_Item *PS_Load_Module(PS_Environment *Environment, const Varying &Modulename)
{
    Varying completed;
    // A name without a directory is completed from PS_Module_Directory.
    Util_Parse(completed, Modulename, Environment->PS_Module_Directory);
    PS_Item *access = PS_Create_String_Const(Environment, Varying("r"));
    PS_Item *name = PS_Create_String_Const(Environment, completed);
    PS_Access_Item(access);
    PS_Access_Item(name);
    PS_Item *file = nullptr;
    PS_Item *err = PS_Create_File_Item(Environment, name, access, file);
    PS_Deaccess_Item(Environment, access);
    PS_Deaccess_Item(Environment, name);
    if (err)
        return err;
    // The toggle is off only while the module runs, and goes back on whether or not the push
    // succeeded. The result reports a failed open or a full execution stack, not what happened
    // inside PS_Execute.
    Environment->PS_Load_Module_Toggle = false;
    if (PS_Push_Exec(Environment, file)) {
        PS_Execute(Environment);
    } else {
        PS_Discard_Item(Environment, file);
        err = PS_Get_Error_Item(Environment, "execstackoverflow");
    }
    Environment->PS_Load_Module_Toggle = true;
    return err;
}

PS_Item *PS_Test_Mode(PS_Environment *Environment)
{
    Environment->PS_Test_Mode_Toggle = !Environment->PS_Test_Mode_Toggle;
    utilOutputText(Environment->PS_Test_Mode_Toggle ? ">>> Testmode on \n" : ">>> Testmode off \n");
    return nullptr;
}

PS_Item *PS_Test_Dump(PS_Environment *Environment)
{
    // With no operand the check's error item is dropped and a message written instead, so the
    // operator still returns null, which means no error to the interpreter. The dumped item stays
    // on the stack.
    if (PS_Stack_Length(Environment->PS_Oper_Stack) == 0) {
        PS_Item *err = PS_Op_Stack_Check(Environment, 1);
        PS_Deaccess_Item(Environment, err);
        utilOutputText("%%%%[ Error: stackunderflow ; OffendingCommand: dump ]\n");
        return nullptr;
    }
    PS_Dump_Item(PS_Get_Oper(Environment, 1), 0);
    return nullptr;
}

namespace {
PS_Item *setFlag(PS_Environment *Environment, Boolean &Flag)
{
    // With a wrong or absent operand the flag keeps its value, the error item is dropped and the
    // operator still reports success.
    PS_Item *err = PS_Type_Check(Environment, PS_TYPE_BOOLEAN);
    if (err) {
        PS_Deaccess_Item(Environment, err);
        return nullptr;
    }
    PS_Item *b = PS_Pop_Oper(Environment);
    Flag = b->UU.Boolean_Val;
    PS_Deaccess_Item(Environment, b);
    return nullptr;
}
} // namespace

PS_Item *PS_Set_Offset(PS_Environment *Environment) { return setFlag(Environment, Environment->PS_Offset); }

PS_Item *PS_Set_Condition_Handler(PS_Environment *Environment)
{
    return setFlag(Environment, Environment->PS_Use_Condition_Handler);
}

void PS_Error_Message(PS_Environment *Environment, PS_Item *Error_Item)
{
    if (!Error_Item || !Environment)
        return;
    // With errordict on top, names in the error item are looked up there first. The pop afterwards
    // gives back the entry and its reference.
    if (Environment->PS_Error_Dict && PS_Push_Dict(Environment, Environment->PS_Error_Dict)) {
        if (PS_Push_Exec(Environment, Error_Item))
            PS_Execute(Environment);
        PS_Item *d = PS_Pop_Dict(Environment);
        PS_Deaccess_Item(Environment, d);
    }
    utilOutputText("Operanden_Stack\n---------------\n");
    PS_Clear_Oper(Environment);
    utilOutputText("Exec_Stack\n----------\n");
    PS_Clear_Exec(Environment);
    PS_Item *err = PS_Define_Function(Environment, Varying("dump"), PS_Test_Dump);
    PS_Deaccess_Item(Environment, err);
    err = PS_Define_Function(Environment, Varying("setconditionhandler"), PS_Set_Condition_Handler);
    PS_Deaccess_Item(Environment, err);
}
