// Output operators.
#include "ps_output.h"

#include "ps_dump.h"
#include "ps_error.h"
#include "ps_stack.h"
#include "util_out.h"

PS_Item *PS_Function_equalequalsign(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Op_Stack_Check(Environment, 1))
        return err;
    PS_Item *it = PS_Pop_Oper(Environment);
    switch (it->Item_Type) {
    case PS_TYPE_DICT:
        utilOutputText("-dicttype-\n");
        break;
    case PS_TYPE_FILE:
        utilOutputText("-filetype-\n");
        break;
    case PS_TYPE_SAVE:
        utilOutputText("-savetype-\n");
        break;
    case PS_TYPE_STACK:
        utilOutputText("-stacktype-\n");
        break;
    default:
        PS_Dump_Item(it, 0);
        break;
    }
    PS_Deaccess_Item(Environment, it);
    return nullptr;
}
