// A small interpreter environment for the tests of the PostScript objects:
// the dictionaries and stacks of a started interpreter (without operators or
// setup file), an error dictionary whose entries are literal names equal to
// the error names (so an error item tells its name), output collected from
// the library's sink, and the memory counters checked at the end.
#pragma once

#include <gtest/gtest.h>

#include <new>
#include <string>

#include "ps_copy.h"
#include "psoracle.h"
#include "ps_dict.h"
#include "ps_error.h"
#include "ps_gstate.h"
#include "ps_item.h"
#include "ps_stack.h"
#include "util_out.h"
#include "vm_util.h"

namespace pstest {

inline void collectOutput(void *ctx, const char *text) { static_cast<std::string *>(ctx)->append(text); }

struct Env {
    PS_Environment *E = nullptr;
    int64_t MemoryAtStart = 0;
    std::string Out;
    UtilOutputSink OldSink{};

    // NamedErrors: errordict maps every error name to a literal name item of
    // that text; otherwise it stays empty and errors are "==" strings.
    explicit Env(bool NamedErrors = true)
    {
        MemoryAtStart = Memory_Size;
        OldSink = utilSetOutputSink({collectOutput, &Out});
        E = static_cast<PS_Environment *>(VM_Get_VM(sizeof(PS_Environment), 0));
        PS_Init_Environment_Texts(E);
        PS_Init_Budget(E->Budget);
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                E->PS_Default_Matrix[i][j] = i == j ? 1.0f : 0.0f;
        E->PS_Offset = E->PS_Use_Condition_Handler = E->PS_Load_Module_Toggle = true;
        E->PS_GState = hold(PS_Create_Graphic_State_Item(E));
        PS_Reset_Bounding_Box(E);
        E->PS_Error_Dict = hold(PS_Create_Dict_Item(E, 50));
        E->PS_System_Dict = hold(PS_Create_Dict_Item(E, 2048));
        E->PS_User_Dict = hold(PS_Create_Dict_Item(E, 1536));
        E->PS_Font_Dict = hold(PS_Create_Dict_Item(E, 100));
        E->PS_Oper_Stack = hold(PS_Create_Stack_Item(E, 2000));
        E->PS_Dict_Stack = hold(PS_Create_Stack_Item(E, 100));
        E->PS_Exec_Stack = hold(PS_Create_Exec_Stack_Item(E, 250));
        E->PS_Graphic_Stack = hold(PS_Create_Stack_Item(E, 20));
        E->PS_Type1_BuildChar_Oper_Stack = hold(PS_Create_Stack_Item(E, 24));
        E->PS_Procset_Dict = hold(PS_Create_Dict_Item(E, 100));
        E->PS_Procset_Loaded_Dict = hold(PS_Create_Dict_Item(E, 100));
        PS_Push_Dict(E, E->PS_System_Dict);
        PS_Push_Dict(E, E->PS_User_Dict);
        if (NamedErrors)
            for (int i = 0; i < PS_Error_Name_Count; i++) {
                PS_Item *v = PS_Create_Ident_Item(E, Varying(PS_Error_Names[i]));
                PS_Define_by_Name(E, E->PS_Error_Dict, Varying(PS_Error_Names[i]), v);
            }
        Out.clear();
    }

    static PS_Item *hold(PS_Item *It)
    {
        PS_Access_Item(It);
        return It;
    }

    ~Env()
    {
        for (PS_Item **f : {&E->PS_Oper_Stack, &E->PS_Dict_Stack, &E->PS_Exec_Stack, &E->PS_Graphic_Stack,
                            &E->PS_Type1_BuildChar_Oper_Stack, &E->PS_GState, &E->PS_Error_Dict, &E->PS_System_Dict,
                            &E->PS_User_Dict, &E->PS_Font_Dict, &E->PS_Procset_Dict, &E->PS_Procset_Loaded_Dict,
                            &E->Blackgeneration, &E->Colorremoval})
            PS_Deaccess_Item(E, *f);
        int64_t used = E->Budget.VM_Used;
        PS_Free_Item_Records(E);
        PS_Free_Environment_Texts(E);
        VM_Free_VM(sizeof(PS_Environment), E, 0);
        utilSetOutputSink(OldSink);
        EXPECT_EQ(used, 0) << "bytes still charged to the budget";
        EXPECT_EQ(Memory_Size, MemoryAtStart) << "bytes still allocated";
    }

    operator PS_Environment *() const { return E; }
    PS_Environment *operator->() const { return E; }
};

// The name of an error item (the literal name errordict holds), "==" for the
// default handler, "" for no error. The item's reference is released.
inline std::string errorName(PS_Environment *E, PS_Item *Err)
{
    if (!Err)
        return "";
    std::string s;
    if (Err->Item_Type == PS_TYPE_NAME)
        s.assign(Err->UU.Name_Val->Body.Body() ? Err->UU.Name_Val->Body.Body() : "",
                 static_cast<size_t>(Err->UU.Name_Val->Body.Length()));
    else if (Err->Item_Type == PS_TYPE_STRING) {
        Varying v = PS_Get_String_Value(Err);
        s.assign(v.Body() ? v.Body() : "", static_cast<size_t>(v.Length()));
    } else if (Err->Item_Type == PS_TYPE_OpCode) {
        s.assign(E->PS_Error_Name.Body() ? E->PS_Error_Name.Body() : "",
                 static_cast<size_t>(E->PS_Error_Name.Length())); // a native handler
    } else
        s = "?";
    PS_Deaccess_Item(E, Err);
    return s;
}

inline std::string text(const Varying &V)
{
    return V.Length() ? std::string(V.Body(), static_cast<size_t>(V.Length())) : std::string();
}

// One item in the canonical form of the Ghostscript oracle.
inline std::string show(PS_Item *It) { return velmotest::psCanonical(It); }

// The operand stack bottom-up, items separated by blanks.
inline std::string stack(PS_Environment *E)
{
    std::string s;
    for (int32_t i = PS_Stack_Length(E->PS_Oper_Stack); i >= 1; i--)
        s += (s.empty() ? "" : " ") + show(PS_Get_Oper(E, i));
    return s;
}

inline void pushInt(PS_Environment *E, int32_t V) { PS_Push_Oper(E, PS_Create_Integer_Item(E, V)); }
inline void pushStr(PS_Environment *E, const char *S) { PS_Push_Oper(E, PS_Create_String_Const(E, Varying(S))); }
inline void pushName(PS_Environment *E, const char *S) { PS_Push_Oper(E, PS_Create_Ident_Item(E, Varying(S))); }
inline void pushMark(PS_Environment *E) { PS_Push_Oper(E, PS_Create_Mark_Item(E)); }

// A new array item of the given items (each stored with a reference).
inline PS_Item *makeArray(PS_Environment *E, std::initializer_list<PS_Item *> Items, bool Executable = false)
{
    PS_Item *a = PS_Create_Array_Item(E, static_cast<int32_t>(Items.size()));
    int32_t i = 0;
    for (PS_Item *it : Items) {
        *PS_Array_Slot(a, i++) = it;
        PS_Access_Item(it);
    }
    if (Executable)
        a->Attribute = PS_Attr_Executable;
    return a;
}

} // namespace pstest
