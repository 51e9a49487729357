// save, restore and vmstatus.
#include "ps_vm.h"

#include "ps_copy.h"
#include "ps_error.h"
#include "ps_exec.h"
#include "ps_gstate.h"
#include "ps_stack.h"

// Keeps graphics states as items on the operand stack: save pushes a filled copy of the current
// state, and restore pops one and copies it into a newly made current state. The saved item itself
// is never installed, so the environment's state and the item on the stack stay separate objects.
PS_Item *PS_Function_save(PS_Environment *Environment)
{
    if (!Environment->PS_GState)
        return nullptr;
    // A whole graphics state is made and filled.
    PS_Spend_Work(Environment, 6);
    PS_Item *s = PS_Create_Graphic_State_Item(Environment);
    if (!s)
        return PS_VM_Error(Environment);
    PS_Copy_Graphic_Data_No_Path(Environment, Environment->PS_GState, s);
    return PS_Push_Oper_Checked(Environment, s);
}

PS_Item *PS_Function_restore(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Op_Stack_Check(Environment, 1))
        return err;
    PS_Item *s = PS_Pop_Oper(Environment);
    // A wrong operand goes back on the stack before the error is returned.
    if (s->Item_Type != PS_TYPE_SAVE) {
        if (PS_Push_Oper(Environment, s))
            PS_Deaccess_Item(Environment, s);
        else
            PS_Deaccess_Item(Environment, s);
        return PS_Get_Error_Item(Environment, "typecheck");
    }
    // The new state is made first: a refused block leaves the current one.
    PS_Spend_Work(Environment, 6);
    PS_Item *g = PS_Create_Graphic_State_Item(Environment);
    if (!g) {
        if (PS_Push_Oper(Environment, s))
            PS_Deaccess_Item(Environment, s);
        else
            PS_Deaccess_Item(Environment, s);
        return PS_VM_Error(Environment);
    }
    PS_Deaccess_Item(Environment, Environment->PS_GState);
    Environment->PS_GState = g;
    PS_Copy_Graphic_Data_No_Path(Environment, s, g);
    // The environment now holds its own reference to g. The saved item is released last because it
    // is the source of the copy above.
    PS_Access_Item(g);
    PS_Deaccess_Item(Environment, s);
    return nullptr;
}

PS_Item *PS_Function_vmstatus(PS_Environment *Environment)
{
    // Room for all three results is checked first, so an overflow is reported before anything is
    // pushed.
    if (PS_Oper_Room(Environment) < 3)
        return PS_Get_Error_Item(Environment, "stackoverflow");
    for (int i = 0; i < 3; i++)
        if (PS_Item *err = PS_Push_Oper_Checked(Environment, PS_Create_Integer_Item(Environment, 0)))
            return err;
    return nullptr;
}
