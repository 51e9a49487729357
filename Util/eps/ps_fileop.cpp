// File operators.
#include "ps_fileop.h"

#include <string>

#include "lib_rout.h"
#include "ps_error.h"
#include "ps_file.h"
#include "ps_stack.h"
#include "util_out.h"
#include "util_par.h"

namespace {




// In import mode only the imported file may be touched, and only read.
bool refused(PS_Environment *Environment, PS_Item *Name, bool Writes)
{
    if (!Environment->PS_Import_Mode)
        return false;
    if (Writes)
        return true;
    Varying completed;
    Util_Parse(completed, PS_Get_String_Value(Name), Environment->PS_Input_Filename);
    return !PS_File_Access_Allowed(Environment, completed);
}

PS_File *fileOf(PS_Item *F) { return F->UU.PS_File_Val; }

PS_Item *openNamed(PS_Environment *Environment, PS_Item *Name, PS_Item *&File)
{
    PS_Item *access = PS_Create_String_Const(Environment, Varying("r"));
    PS_Access_Item(access);
    PS_Item *err = access ? PS_Create_File_Item(Environment, Name, access, File) : PS_VM_Error(Environment);
    PS_Deaccess_Item(Environment, access);
    return err;
}

bool present(PS_Item *Name, const Varying &Default)
{
    Varying resolved;
    return LIB_FilePresent(resolved, PS_Get_String_Value(Name), Default) & 1;
}

// Pops a string on top of a file.
void popFileString(PS_Environment *Environment, PS_Item *&F, PS_Item *&S)
{
    S = PS_Pop_Oper(Environment);
    F = PS_Pop_Oper(Environment);
}

PS_Item *writeOp(PS_Environment *Environment, PS_Item_Type_Set Second)
{
    if (PS_Item *err = PS_Type_Check(Environment, Second, PS_TYPE_FILE))
        return err;
    PS_Item *v = PS_Pop_Oper(Environment);
    PS_Item *f = PS_Pop_Oper(Environment);
    const char *error = fileOf(f) && fileOf(f)->File_Access == "w" ? "ioerror" : "invalidaccess";
    return PS_Fail_Push_Back(Environment, error, {f, v}); // no file has an output stream
}

} // namespace

PS_Item *PS_Function_epsfrun(PS_Environment *) { return nullptr; }

PS_Item *PS_Function_run(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_STRING))
        return err;
    PS_Item *name = PS_Pop_Oper(Environment);
    if (refused(Environment, name, false))
        return PS_Fail_Push_Back(Environment, "invalidfileaccess", {name});
    if (!present(name, Environment->PS_Input_Filename))
        return PS_Fail_Push_Back(Environment, "undefinedfilename", {name});
    PS_Item *file = nullptr;
    if (PS_Item *err = openNamed(Environment, name, file)) {
        PS_Push_Back_Oper(Environment, name);
        return err;
    }
    if (!PS_Push_Exec(Environment, file)) {
        PS_Discard_Item(Environment, file);
        return PS_Fail_Push_Back(Environment, "execstackoverflow", {name});
    }
    PS_Deaccess_Item(Environment, name);
    return nullptr;
}

PS_Item *PS_Function_file(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_STRING, PS_TYPE_STRING))
        return err;
    PS_Item *access = PS_Pop_Oper(Environment);
    PS_Item *name = PS_Pop_Oper(Environment);
    Varying a = PS_Get_String_Value(access);
    bool read = a == "r", write = a == "w";
    if (!read && !write)
        return PS_Fail_Push_Back(Environment, "invalidfileaccess", {name, access});
    PS_Item *file = nullptr;
    PS_Item *err = nullptr;
    if (write) {
        if (refused(Environment, name, true))
            return PS_Fail_Push_Back(Environment, "invalidfileaccess", {name, access});
        err = PS_Create_File_Item(Environment, name, access, file);
    } else {
        // The name completed against ".PS" is the file looked for, and the
        // one opened (mended: the lookup found x.PS and then x, completed
        // against the running file, was opened).
        Varying found;
        Util_Parse(found, PS_Get_String_Value(name), Varying(".PS"));
        if (Environment->PS_Import_Mode && !PS_File_Access_Allowed(Environment, found))
            return PS_Fail_Push_Back(Environment, "invalidfileaccess", {name, access});
        Varying probed;
        if (!(LIB_FilePresent(probed, found, Varying()) & 1))
            return PS_Fail_Push_Back(Environment, "undefinedfilename", {name, access});
        PS_Item *full = PS_Create_String_Const(Environment, found);
        PS_Access_Item(full);
        err = full ? PS_Create_File_Item(Environment, full, access, file) : PS_VM_Error(Environment);
        PS_Deaccess_Item(Environment, full);
        if (file)
            file->UU.PS_File_Val->File_Name = PS_Get_String_Value(name); // the name as given
    }
    if (err) {
        PS_Push_Back_Oper(Environment, name);
        PS_Push_Back_Oper(Environment, access);
        return err;
    }
    PS_Release_Items(Environment, {name, access});
    return PS_Push_Oper_Checked(Environment, file);
}

PS_Item *PS_Function_closefile(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_FILE))
        return err;
    PS_Item *f = PS_Pop_Oper(Environment);
    if (fileOf(f) && fileOf(f)->File_Data_Encrypted) {
        fileOf(f)->File_Data_Encrypted = false; // plain text after the encrypted part
    } else {
        PS_Item *err = PS_Close_File_Item(Environment, f);
        PS_Deaccess_Item(Environment, err);
    }
    PS_Deaccess_Item(Environment, f);
    return nullptr;
}

PS_Item *PS_Function_flushfile(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_FILE))
        return err;
    PS_Item *f = PS_Pop_Oper(Environment);
    if (PS_Item *err = PS_Close_File_Item(Environment, f)) {
        PS_Push_Back_Oper(Environment, f);
        return err;
    }
    PS_Deaccess_Item(Environment, f);
    return nullptr;
}

PS_Item *PS_Function_resetfile(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_FILE))
        return err;
    PS_Item *f = PS_Pop_Oper(Environment);
    if (fileOf(f) && fileOf(f)->IStream) {
        fileOf(f)->IStream->Position = 0;
        fileOf(f)->IStream->Failed = false;
    }
    PS_Deaccess_Item(Environment, f);
    return nullptr;
}

PS_Item *PS_Function_bytesavailable(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_FILE))
        return err;
    PS_Item *f = PS_Pop_Oper(Environment);
    PS_Deaccess_Item(Environment, f);
    return PS_Push_Oper_Checked(Environment, PS_Create_Integer_Item(Environment, -1));
}

PS_Item *PS_Function_status(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_STRING | PS_TYPE_FILE))
        return err;
    PS_Item *it = PS_Pop_Oper(Environment);
    if (it->Item_Type == PS_TYPE_FILE) {
        utilOutputText(">>> PS_Function_status von File ist nicht vollst\xe4ndig !!!\n");
        PS_Deaccess_Item(Environment, it);
        return nullptr;
    }
    if (refused(Environment, it, false))
        return PS_Fail_Push_Back(Environment, "invalidfileaccess", {it});
    bool found = present(it, Varying(".PS"));
    PS_Deaccess_Item(Environment, it);
    return PS_Push_Oper_Checked(Environment, PS_Create_Boolean_Item(Environment, found));
}

PS_Item *PS_Function_currentfile(PS_Environment *Environment)
{
    for (int32_t i = 1; i <= PS_Stack_Length(Environment->PS_Exec_Stack); i++) {
        PS_Item *it = PS_Get_Exec(Environment, i);
        if (it->Item_Type == PS_TYPE_FILE)
            return PS_Push_Oper_Checked(Environment, it);
    }
    return PS_Get_Error_Item(Environment, "stackunderflow");
}

PS_Item *PS_Function_read(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_FILE))
        return err;
    if (PS_Oper_Room(Environment) < 1)
        return PS_Get_Error_Item(Environment, "stackoverflow");
    PS_Item *f = PS_Pop_Oper(Environment);
    int c = PS_Get_Next_Char(Environment, f);
    PS_Deaccess_Item(Environment, f);
    if (c != PS_End_Of_Input)
        if (PS_Item *err = PS_Push_Oper_Checked(Environment, PS_Create_Integer_Item(Environment, c)))
            return err;
    return PS_Push_Oper_Checked(Environment, PS_Create_Boolean_Item(Environment, c != PS_End_Of_Input));
}

PS_Item *PS_Function_readstring(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_STRING, PS_TYPE_FILE))
        return err;
    PS_Item *f, *s;
    popFileString(Environment, f, s);
    // Mended: it stops at the end and gives the part read and false (a font
    // cut short must not read as whole).
    int32_t n = PS_String_Length(s), k = 0;
    for (; k < n; k++) {
        int c = PS_Get_Next_Char(Environment, f);
        if (c == PS_End_Of_Input)
            break;
        if (char *p = PS_String_Char(s, k))
            *p = static_cast<char>(c);
    }
    PS_Item *part = k == n ? s : PS_Create_Ref_String_Item(Environment, s, PS_String_Start(s), k);
    if (!part)
        return PS_Fail_Push_Back(Environment, "VMerror", {f, s});
    PS_Deaccess_Item(Environment, f);
    PS_Push_Oper(Environment, part); // the two popped slots leave room
    PS_Deaccess_Item(Environment, s);
    return PS_Push_Oper_Checked(Environment, PS_Create_Boolean_Item(Environment, k == n));
}

PS_Item *PS_Function_readline(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_STRING, PS_TYPE_FILE))
        return err;
    PS_Item *f, *s;
    popFileString(Environment, f, s);
    int c;
    do
        c = PS_Get_Next_Char(Environment, f);
    while (c == 13 || c == 10);
    int32_t n = PS_String_Length(s), k = 0;
    while (c != PS_End_Of_Input && c != 13 && c != 10 && k < n) {
        *PS_String_Char(s, k++) = static_cast<char>(c);
        c = PS_Get_Next_Char(Environment, f);
    }
    if (k == n && c != PS_End_Of_Input && c != 13 && c != 10)
        return PS_Fail_Push_Back(Environment, "rangecheck", {f, s});
    for (int32_t i = k; i < n; i++)
        *PS_String_Char(s, i) = ' ';
    PS_Deaccess_Item(Environment, f);
    PS_Push_Oper(Environment, s);
    PS_Deaccess_Item(Environment, s);
    return PS_Push_Oper_Checked(Environment, PS_Create_Boolean_Item(Environment, c != PS_End_Of_Input));
}

PS_Item *PS_Function_readhexstring(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_STRING, PS_TYPE_FILE))
        return err;
    PS_Item *f, *s;
    popFileString(Environment, f, s);
    int32_t n = PS_String_Length(s), k = 0;
    bool end = false;
    auto digit = [&]() {
        int c;
        do
            c = PS_Get_Next_Char(Environment, f);
        while (c != PS_End_Of_Input && !PS_Is_Hex_Digit(c));
        return c;
    };
    while (k < n && !end) {
        int c1 = digit();
        int c2 = c1 == PS_End_Of_Input ? PS_End_Of_Input : digit();
        if (c2 == PS_End_Of_Input) {
            end = true;
            break;
        }
        *PS_String_Char(s, k++) = static_cast<char>(std::stoi(std::string{char(c1), char(c2)}, nullptr, 16));
    }
    for (int32_t i = k; i < n; i++)
        *PS_String_Char(s, i) = ' ';
    PS_Deaccess_Item(Environment, f);
    PS_Push_Oper(Environment, s);
    PS_Deaccess_Item(Environment, s);
    return PS_Push_Oper_Checked(Environment, PS_Create_Boolean_Item(Environment, k == n));
}

PS_Item *PS_Function_write(PS_Environment *Environment) { return writeOp(Environment, PS_TYPE_INTEGER); }
PS_Item *PS_Function_writestring(PS_Environment *Environment) { return writeOp(Environment, PS_TYPE_STRING); }
PS_Item *PS_Function_writehexstring(PS_Environment *Environment) { return writeOp(Environment, PS_TYPE_STRING); }

PS_Item *PS_Function_deletefile(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_STRING))
        return err;
    PS_Item *name = PS_Pop_Oper(Environment);
    if (refused(Environment, name, true))
        return PS_Fail_Push_Back(Environment, "invalidfileaccess", {name});
    Varying resolved;
    if (!(LIB_FilePresent(resolved, PS_Get_String_Value(name), Varying(".PS")) & 1))
        return PS_Fail_Push_Back(Environment, "undefinedfilename", {name});
    if (!(LIB_Delete_File(resolved, resolved) & 1))
        return PS_Fail_Push_Back(Environment, "ioerror", {name});
    PS_Deaccess_Item(Environment, name);
    return nullptr;
}

PS_Item *PS_Function_renamefile(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_STRING, PS_TYPE_STRING))
        return err;
    PS_Item *to = PS_Pop_Oper(Environment);
    PS_Item *from = PS_Pop_Oper(Environment);
    if (refused(Environment, from, true))
        return PS_Fail_Push_Back(Environment, "invalidfileaccess", {from, to});
    Varying resolved;
    if (!(LIB_FilePresent(resolved, PS_Get_String_Value(from), Varying(".PS")) & 1))
        return PS_Fail_Push_Back(Environment, "undefinedfilename", {from, to});
    if (!(LIB_Rename_File(resolved, PS_Get_String_Value(to)) & 1))
        return PS_Fail_Push_Back(Environment, "ioerror", {from, to});
    PS_Release_Items(Environment, {from, to});
    return nullptr;
}
