// Dictionary operators.
#include "ps_dictop.h"

#include <set>
#include <tuple>
#include <vector>

#include "ps_copy.h"
#include "ps_dict.h"
#include "ps_dump.h"
#include "ps_error.h"
#include "ps_exec.h"
#include "ps_stack.h"
#include "util_out.h"

namespace {

// Each operator here takes its operands from the operand stack and returns null on success or an
// error item. Operators with operands check the types before popping, so a type error leaves the
// stack as it was. A popped item comes with a reference that the operator must release, or hand
// back with PS_Push_Back_Oper when it fails later on. Lookup and definition are left to the
// functions of ps_dict.h, while the dictionary stack belongs to the environment. Binding works
// apart from this: it changes a procedure in place, so that names in it need no lookup when it
// runs.
constexpr PS_Item_Type_Set Any = -1;


// Used for the dictionaries the environment itself keeps; one that is not set gives undefined
// instead of a null on the stack.
PS_Item *pushItem(PS_Environment *Environment, PS_Item *Item)
{
    if (!Item)
        return PS_Get_Error_Item(Environment, "undefined");
    if (!PS_Push_Oper(Environment, Item)) {
        PS_Discard_Item(Environment, Item);
        return PS_Get_Error_Item(Environment, "stackoverflow");
    }
    return nullptr;
}

// def and store differ only in the dictionary chosen. For store it is the topmost one that already
// holds the key; when none does, dict stays null and the pair goes through PS_Define, exactly as
// for def.
PS_Item *defineOrStore(PS_Environment *Environment, bool Store)
{
    // The types are given from the top of the stack down: the value on top may be anything, the
    // key under it must be of a key type.
    if (PS_Item *err = PS_Type_Check(Environment, Any, PS_KEY_TYPES))
        return err;
    PS_Item *value = PS_Pop_Oper(Environment);
    PS_Item *key = PS_Pop_Oper(Environment);
    PS_Item *err = nullptr;
    PS_Item *dict = nullptr;
    int32_t index = -1;
    if (Store)
        PS_Locate_Dict(Environment, key, dict, index);
    err = dict ? PS_Define_Item(Environment, dict, key, value) : PS_Define(Environment, key, value);
    if (err) {
        // Key first, then value, which is the reverse of the popping order, so the operands stand
        // as they did before the call.
        PS_Push_Back_Oper(Environment, key);
        PS_Push_Back_Oper(Environment, value);
        return err;
    }
    // The definition has taken references of its own, so those that came from the operand stack
    // are given up.
    PS_Deaccess_Item(Environment, key);
    PS_Deaccess_Item(Environment, value);
    return nullptr;
}

} // namespace

PS_Item *PS_Function_Dict(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_INTEGER | PS_TYPE_REAL))
        return err;
    PS_Item *n = PS_Pop_Oper(Environment);
    double v = n->Item_Type == PS_TYPE_INTEGER ? n->UU.Integer_Val : static_cast<double>(n->UU.Real_Val);
    PS_Item *err = nullptr;
    // Written as a negation because a comparison with a NaN is false: v < 0 would let a NaN
    // through to the cast below.
    if (!(v >= 0)) // negative, or not a number
        err = PS_Get_Error_Item(Environment, "rangecheck");
    else if (v > PS_Max_Object_Size)
        err = PS_Get_Error_Item(Environment, "limitcheck");
    if (err) {
        PS_Push_Back_Oper(Environment, n);
        return err;
    }
    // The cast drops the fraction, so 2.9 asks for 2 slots, while -0.5 has already ended in
    // rangecheck.
    PS_Item *d = PS_Create_Dict_Item(Environment, static_cast<int32_t>(v));
    if (!d) {
        PS_Push_Back_Oper(Environment, n);
        return PS_VM_Error(Environment);
    }
    PS_Deaccess_Item(Environment, n);
    return PS_Push_Oper_Checked(Environment, d);
}

PS_Item *PS_Function_Maxlength(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_DICT))
        return err;
    PS_Item *d = PS_Pop_Oper(Environment);
    // The capacity, not the number of entries. It is read before the release, which may free the
    // dictionary.
    int32_t cap = d->UU.Dict_Val ? d->UU.Dict_Val->Max_Length : 0;
    PS_Deaccess_Item(Environment, d);
    return PS_Push_Oper_Checked(Environment, PS_Create_Integer_Item(Environment, cap));
}

PS_Item *PS_Function_Begin(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_DICT))
        return err;
    PS_Item *d = PS_Pop_Oper(Environment);
    if (!PS_Push_Dict(Environment, d)) {
        PS_Push_Back_Oper(Environment, d);
        return PS_Get_Error_Item(Environment, "dictstackoverflow");
    }
    // Released only after the push has succeeded; on overflow the same reference goes back to the
    // operand stack instead.
    PS_Deaccess_Item(Environment, d);
    return nullptr;
}

PS_Item *PS_Function_End(PS_Environment *Environment)
{
    // The two bottom dictionaries cannot be removed: with three on the stack one is popped, with
    // two the operator fails.
    if (!Environment->PS_Dict_Stack || PS_Stack_Length(Environment->PS_Dict_Stack) < 3)
        return PS_Get_Error_Item(Environment, "dictstackunderflow");
    PS_Item *d = PS_Pop_Dict(Environment);
    PS_Deaccess_Item(Environment, d);
    return nullptr;
}

PS_Item *PS_Function_Def(PS_Environment *Environment) { return defineOrStore(Environment, false); }
PS_Item *PS_Function_store(PS_Environment *Environment) { return defineOrStore(Environment, true); }

PS_Item *PS_Function_load(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_KEY_TYPES))
        return err;
    PS_Item *key = PS_Pop_Oper(Environment);
    PS_Item *value = nullptr;
    PS_Item *err = PS_Lookup(Environment, key, value);
    if (err) {
        PS_Push_Back_Oper(Environment, key);
        return err;
    }
    PS_Deaccess_Item(Environment, key);
    err = PS_Push_Oper_Checked(Environment, value);
    // Drops the reference PS_Lookup gave. It comes after the push, so that the value stays alive
    // until then, and it is done on overflow too.
    PS_Deaccess_Item(Environment, value);
    return err;
}

PS_Item *PS_Function_known(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_KEY_TYPES, PS_TYPE_DICT))
        return err;
    PS_Item *key = PS_Pop_Oper(Environment);
    PS_Item *dict = PS_Pop_Oper(Environment);
    // Looks in the given dictionary alone, not in the dictionary stack, and takes no reference to
    // the value.
    bool found = PS_Locate_Key(dict, key) >= 0;
    PS_Deaccess_Item(Environment, key);
    PS_Deaccess_Item(Environment, dict);
    return PS_Push_Oper_Checked(Environment, PS_Create_Boolean_Item(Environment, found));
}

PS_Item *PS_Function_where(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_KEY_TYPES))
        return err;
    PS_Item *key = PS_Pop_Oper(Environment);
    PS_Item *dict = nullptr;
    int32_t index = -1;
    PS_Locate_Dict(Environment, key, dict, index);
    PS_Deaccess_Item(Environment, key);
    if (dict) {
        // A key that is found needs two places, for the dictionary and for true. Checking both
        // first avoids leaving a dictionary without its boolean when just one place is free.
        if (PS_Oper_Room(Environment) < 2)
            return PS_Get_Error_Item(Environment, "stackoverflow");
        PS_Push_Oper(Environment, dict);
    }
    return PS_Push_Oper_Checked(Environment, PS_Create_Boolean_Item(Environment, dict != nullptr));
}

PS_Item *PS_Function_currentdict(PS_Environment *Environment)
{
    PS_Item *top = PS_Get_Dict(Environment, 1);
    if (!top)
        return PS_Get_Error_Item(Environment, "dictstackunderflow");
    return PS_Push_Oper_Checked(Environment, PS_Copy(Environment, top));
}

PS_Item *PS_Function_countdictstack(PS_Environment *Environment)
{
    return PS_Push_Oper_Checked(Environment,
                                PS_Create_Integer_Item(Environment, PS_Stack_Length(Environment->PS_Dict_Stack)));
}

PS_Item *PS_Function_dictstack(PS_Environment *Environment)
{
    return PS_Stack_Into_Array(Environment, Environment->PS_Dict_Stack);
}

PS_Item *PS_Function_errordict(PS_Environment *Environment) { return pushItem(Environment, Environment->PS_Error_Dict); }
PS_Item *PS_Function_systemdict(PS_Environment *Environment)
{
    return pushItem(Environment, Environment->PS_System_Dict);
}
PS_Item *PS_Function_userdict(PS_Environment *Environment) { return pushItem(Environment, Environment->PS_User_Dict); }
PS_Item *PS_Function_procset(PS_Environment *Environment)
{
    return pushItem(Environment, Environment->PS_Procset_Dict);
}

void Exchange_Name(PS_Environment *Environment, PS_Item *&Name_Item)
{
    PS_Item *value = nullptr;
    PS_Item *err = PS_Lookup(Environment, Name_Item, value);
    // Only names whose value is an operator are exchanged; a name for a procedure or other value
    // is still looked up at run time.
    if (!err && value && value->Item_Type == PS_TYPE_OpCode) {
        if (Name_Item->Ref_Count <= 1) {
            PS_Deaccess_Item(Environment, Name_Item);
            Name_Item = value;
            // This reference belongs to the array slot. The one from the lookup is dropped at the
            // end, in every case.
            PS_Access_Item(value);
        }
        // A name held elsewhere too stays in the slot, with its reference.
    }
    // An undefined name is no failure of bind: the error is released and the name stays.
    PS_Deaccess_Item(Environment, err);
    PS_Deaccess_Item(Environment, value);
}

void PS_bind(PS_Environment *Environment, PS_Item *Array_Item)
{
    // The key is the view and not just the body, so elements 0 to 2 and elements 1 to 2 of one
    // body count as two procedures.
    std::set<std::tuple<PS_Array_Value *, int32_t, int32_t>> bound;
    std::vector<PS_Item *> work{Array_Item};
    while (!work.empty()) {
        PS_Item *a = work.back();
        work.pop_back();
        PS_Array *view = a->UU.Array_Val;
        if (!view || !bound.insert(std::make_tuple(view->Body, view->Start, view->Length)).second)
            continue;
        // Each procedure bound is work, and so is each of its elements.
        PS_Spend_Work(Environment, 4 + view->Length);
        for (int32_t i = 0; i < view->Length; i++) {
            PS_Item **slot = PS_Array_Slot(a, i);
            PS_Item *e = slot ? *slot : nullptr;
            // Literal elements are data and protected ones must not change, so both stay as they
            // are, nested arrays included.
            if (!e || e->Attribute != PS_Attr_Executable || e->Access == PS_Read_Only_Access ||
                e->Access == PS_Execute_Only_Access)
                continue;
            if (e->Item_Type == PS_TYPE_ARRAY)
                work.push_back(e);
            else if (e->Item_Type == PS_TYPE_NAME)
                Exchange_Name(Environment, *slot);
        }
    }
}

PS_Item *PS_Function_bind(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_ARRAY))
        return err;
    // The procedure is not popped: it is bound where it lies and is also the result.
    PS_Item *a = PS_Get_Oper(Environment, 1);
    if (a->Attribute != PS_Attr_Executable || a->Access == PS_Read_Only_Access ||
        a->Access == PS_Execute_Only_Access)
        return nullptr;
    PS_bind(Environment, a);
    if (Environment->PS_Test_Mode_Toggle) {
        utilOutputText("B> ");
        PS_Dump_Array(a, 0);
        utilOutputText("\n");
    }
    return nullptr;
}
