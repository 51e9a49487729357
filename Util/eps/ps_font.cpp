// Fonts and font operators.
#include "ps_font.h"

#include <cstring>
#include <initializer_list>

#include "lib_rout.h"
#include "ps_copy.h"
#include "ps_dict.h"
#include "ps_error.h"
#include "ps_exec.h"
#include "ps_file.h"
#include "ps_gstate.h"
#include "ps_matrix.h"
#include "ps_stack.h"
#include "util_out.h"

namespace {

constexpr PS_Item_Type_Set Number = PS_TYPE_INTEGER | PS_TYPE_REAL;

PS_Item *entry(PS_Item *Font, const char *Key) { return PS_Lookup_Dict_by_Name(Font, Varying(Key)); }

bool present(PS_Environment *Environment, PS_Item *Font, const char *Key)
{
    PS_Item *v = entry(Font, Key);
    bool found = v != nullptr;
    PS_Deaccess_Item(Environment, v);
    return found;
}

bool typeOk(PS_Item *Type)
{
    return Type && Type->Item_Type == PS_TYPE_INTEGER && Type->UU.Integer_Val >= 1 && Type->UU.Integer_Val <= 3;
}

bool matrixOk(PS_Environment *Environment, PS_Item *&Matrix)
{
    if (!Matrix)
        return false;
    PS_Item *err = PS_Matrix_Check(Environment, Matrix);
    bool ok = err == nullptr;
    PS_Deaccess_Item(Environment, err);
    return ok;
}

bool encodingOk(PS_Item *Encoding)
{
    return Encoding && Encoding->Item_Type == PS_TYPE_ARRAY && PS_Array_Length(Encoding) == 256;
}

// Runs an object pushed on the execution stack to its end.
void runNested(PS_Environment *Environment, PS_Item *Object)
{
    if (!Object)
        return;
    if (!PS_Push_Exec(Environment, Object)) {
        PS_Discard_Item(Environment, Object);
        return;
    }
    PS_Item *err = PS_Execute_Nested(Environment);
    PS_Deaccess_Item(Environment, err);
}

void runText(PS_Environment *Environment, const char *Program)
{
    PS_Item *s = PS_Create_String_Const(Environment, Varying(Program));
    if (s)
        s->Attribute = PS_Attr_Executable;
    runNested(Environment, s);
}

// The font file of a load name: in the font folder when one is named (in
// import mode only there, and only for plain names), else completed from the
// working directory. True when it can be read.
bool fontFile(PS_Environment *Environment, const Varying &Load_Name, Varying &Path)
{
    const Varying &folder = Environment->PS_Font_Folder;
    bool plain = !std::memchr(Load_Name.Body(), '/', static_cast<size_t>(Load_Name.Length()));
    if (Environment->PS_Import_Mode && (!folder.Length() || !plain))
        return false;
    if (folder.Length() && plain)
        return LIB_FilePresent(Path, Load_Name, folder + "/.XDPS$OUTLINE") & 1;
    return LIB_FilePresent(Path, Load_Name, Varying("PS_FONTS:.XDPS$OUTLINE")) & 1;
}

// Runs a font file: the file item itself, so no name becomes program text.
PS_Item *runFontFile(PS_Environment *Environment, const Varying &Path)
{
    PS_Item *name = PS_Create_String_Const(Environment, Path);
    PS_Item *access = PS_Create_String_Const(Environment, Varying("r"));
    PS_Access_Item(name);
    PS_Access_Item(access);
    PS_Item *file = nullptr;
    PS_Item *err = name && access ? PS_Create_File_Item(Environment, name, access, file) : PS_VM_Error(Environment);
    PS_Release_Items(Environment, {name, access});
    if (!err)
        runNested(Environment, file);
    return err;
}

// An array item of the numbers given, literal.
PS_Item *numbers(PS_Environment *Environment, std::initializer_list<float> Values)
{
    PS_Item *a = PS_Create_Array_Item(Environment, static_cast<int32_t>(Values.size()));
    int32_t i = 0;
    for (float v : Values) {
        PS_Item *r = a ? PS_Create_Real_Item(Environment, v) : nullptr;
        if (!r) {
            PS_Discard_Item(Environment, a);
            return nullptr;
        }
        *PS_Array_Slot(a, i++) = r;
        PS_Access_Item(r);
    }
    return a;
}

// A valid Type 1 font without glyphs: every code is .notdef, which its
// CharStrings lack, so its text draws nothing; its Metrics give .notdef no
// width.
PS_Item *emptyFont(PS_Environment *Environment, const Varying &Name)
{
    PS_Item *font = PS_Create_Dict_Item(Environment, 8);
    if (!font)
        return nullptr;
    PS_Access_Item(font);
    PS_Item *encoding = PS_Create_Array_Item(Environment, 256);
    PS_Item *notdef = PS_Create_Ident_Item(Environment, Varying(".notdef"));
    if (encoding && notdef)
        for (int32_t i = 0; i < 256; i++) {
            *PS_Array_Slot(encoding, i) = notdef;
            PS_Access_Item(notdef);
        }
    PS_Item *metrics = PS_Create_Dict_Item(Environment, 1);
    if (metrics) {
        PS_Item *zero = PS_Create_Integer_Item(Environment, 0);
        PS_Item *err = zero ? PS_Define_by_Name(Environment, metrics, Varying(".notdef"), zero) : nullptr;
        PS_Deaccess_Item(Environment, err);
        PS_Discard_Item(Environment, zero);
    }
    PS_Discard_Item(Environment, notdef);
    const struct {
        const char *Key;
        PS_Item *Value;
    } entries[] = {
        {"FontType", PS_Create_Integer_Item(Environment, 1)},
        {"FontMatrix", numbers(Environment, {0.001f, 0, 0, 0.001f, 0, 0})},
        {"FontBBox", numbers(Environment, {0, 0, 0, 0})},
        {"Encoding", encoding},
        {"CharStrings", PS_Create_Dict_Item(Environment, 1)},
        {"Metrics", metrics},
        {"FontName", PS_Create_Ident_Item(Environment, Name)},
        {"PaintType", PS_Create_Integer_Item(Environment, 0)},
    };
    bool ok = true;
    for (const auto &e : entries) {
        PS_Item *value = e.Value;
        PS_Item *err = value ? PS_Define_by_Name(Environment, font, Varying(e.Key), value) : PS_VM_Error(Environment);
        ok = ok && !err;
        PS_Deaccess_Item(Environment, err);
        PS_Discard_Item(Environment, value);
    }
    if (!ok)
        PS_Deaccess_Item(Environment, font);
    return font; // with the caller's reference
}

// Helvetica can be had: the directory holds a font with glyphs under it
// (not the empty one that stands in for it), or its file is there.
bool helveticaAvailable(PS_Environment *Environment)
{
    PS_Item *key = PS_Create_Ident_Item(Environment, Varying("Helvetica"));
    PS_Item *value = nullptr;
    PS_Item *err = key ? PS_Lookup_Item(Environment, Environment->PS_Font_Dict, key, value) : PS_VM_Error(Environment);
    bool found = false;
    if (!err && value && value->Item_Type == PS_TYPE_DICT) {
        PS_Item *glyphs = entry(value, "CharStrings");
        PS_Item *build = entry(value, "BuildChar");
        found = build || (glyphs && glyphs->Item_Type == PS_TYPE_DICT && PS_Dict_Length(glyphs) > 0);
        PS_Release_Items(Environment, {glyphs, build});
        PS_Deaccess_Item(Environment, value);
        PS_Discard_Item(Environment, key);
        return found;
    }
    Varying load("Helvetica");
    if (!err && value && (value->Item_Type == PS_TYPE_STRING || value->Item_Type == PS_TYPE_NAME))
        load = PS_Item_Text(value);
    PS_Deaccess_Item(Environment, err);
    PS_Deaccess_Item(Environment, value);
    PS_Discard_Item(Environment, key);
    Varying path;
    return found || fontFile(Environment, load, path);
}

} // namespace

Varying PS_Item_Text(PS_Item *Item)
{
    if (Item && Item->Item_Type == PS_TYPE_STRING)
        return PS_Get_String_Value(Item);
    if (Item && Item->Item_Type == PS_TYPE_NAME && Item->UU.Name_Val)
        return Item->UU.Name_Val->Body;
    return Varying();
}

PS_Item *PS_Null_Function(PS_Environment *Environment)
{
    if (!Environment)
        utilOutputText("(PS_Image_Font : PS_Null_Function) Environment NIL !!\n");
    return nullptr;
}

PS_Item *PS_Check_Font(PS_Environment *Environment, PS_Item *Font_Item)
{
    if (!Font_Item)
        return PS_Get_Error_Item(Environment, "invalidfont");
    PS_Item *type = entry(Font_Item, "FontType");
    bool ok = typeOk(type);
    PS_Item *matrix = ok ? entry(Font_Item, "FontMatrix") : nullptr;
    ok = ok && matrixOk(Environment, matrix);
    PS_Item *encoding = ok ? entry(Font_Item, "Encoding") : nullptr;
    ok = ok && encodingOk(encoding) && present(Environment, Font_Item, "FontBBox");
    if (ok && type->UU.Integer_Val == 3)
        ok = present(Environment, Font_Item, "BuildChar");
    PS_Release_Items(Environment, {type, matrix, encoding});
    return ok ? nullptr : PS_Get_Error_Item(Environment, "invalidfont");
}

PS_Item *PS_Get_Font_Matrix_Type_Encoding(PS_Environment *Environment, PS_Item *Font_Item,
                                          PS_Item *&Font_Matrix_Item, PS_Item *&Font_Type, PS_Item *&Encoding)
{
    Font_Matrix_Item = Font_Item ? entry(Font_Item, "FontMatrix") : nullptr;
    bool ok = matrixOk(Environment, Font_Matrix_Item);
    Font_Type = ok ? entry(Font_Item, "FontType") : nullptr;
    ok = ok && typeOk(Font_Type);
    Encoding = ok ? entry(Font_Item, "Encoding") : nullptr;
    ok = ok && encodingOk(Encoding) && present(Environment, Font_Item, "FontBBox");
    if (ok && Font_Type->UU.Integer_Val == 3)
        ok = present(Environment, Font_Item, "BuildChar");
    if (ok)
        return nullptr;
    PS_Deaccess_Item(Environment, Font_Matrix_Item);
    PS_Deaccess_Item(Environment, Font_Type);
    PS_Deaccess_Item(Environment, Encoding);
    Font_Matrix_Item = Font_Type = Encoding = nullptr;
    return PS_Get_Error_Item(Environment, "invalidfont");
}

PS_Item *PS_Font_Special_Items(PS_Environment *Environment, PS_Item *Font_Item, PS_Item *&Font_Type,
                               MTH_3x3_Matrix &Font_Matrix, PS_Item *&Encoding_Item, PS_Item *&Metrics_Item,
                               PS_Item *&Kerning_Item, PS_Item *&Chars_Item, PS_Item *&Build_Char)
{
    std::memcpy(Font_Matrix, MTH_3x3_Unit_Matrix, sizeof(MTH_3x3_Matrix));
    Font_Type = Encoding_Item = Metrics_Item = Kerning_Item = Chars_Item = Build_Char = nullptr;
    if (!Font_Item)
        return PS_Get_Error_Item(Environment, "invalidfont");
    PS_Item *matrix = nullptr;
    if (PS_Item *err = PS_Get_Font_Matrix_Type_Encoding(Environment, Font_Item, matrix, Font_Type, Encoding_Item))
        return err;
    PS_Matrix_Item_To_MTH_Matrix(matrix, Font_Matrix);
    PS_Deaccess_Item(Environment, matrix);
    Metrics_Item = entry(Font_Item, "Metrics");
    if (Font_Type->UU.Integer_Val == 3) {
        Build_Char = entry(Font_Item, "BuildChar");
    } else {
        Kerning_Item = entry(Font_Item, "Kerning");
        Chars_Item = entry(Font_Item, "CharStrings");
    }
    return nullptr;
}

PS_Item *PS_Function_definefont(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_DICT, PS_TYPE_STRING | PS_TYPE_NAME))
        return err;
    PS_Item *font = PS_Pop_Oper(Environment);
    PS_Item *key = PS_Pop_Oper(Environment);
    if (PS_Item *err = PS_Define_Item(Environment, Environment->PS_Font_Dict, key, font)) {
        PS_Push_Back_Oper(Environment, key);
        PS_Push_Back_Oper(Environment, font);
        return err;
    }
    Environment->PS_Fontname = PS_Item_Text(key);
    PS_Deaccess_Item(Environment, key);
    PS_Item *err = PS_Push_Oper_Checked(Environment, font);
    PS_Deaccess_Item(Environment, font);
    return err;
}

PS_Item *PS_Function_findfont(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_STRING | PS_TYPE_NAME))
        return err;
    PS_Item *key = PS_Pop_Oper(Environment);
    PS_Item *fonts = Environment->PS_Font_Dict;
    PS_Item *value = nullptr, *candidate = nullptr, *pending = nullptr;
    Varying load;
    if (PS_Item *err = PS_Lookup_Item(Environment, fonts, key, value)) {
        PS_Deaccess_Item(Environment, err);
        load = PS_Item_Text(key);
    } else if (value->Item_Type == PS_TYPE_STRING || value->Item_Type == PS_TYPE_NAME) {
        load = PS_Item_Text(value);
        PS_Deaccess_Item(Environment, value);
    } else {
        candidate = value;
    }
    if (load.Length()) {
        Varying path;
        if (fontFile(Environment, load, path)) {
            PS_Item *kept = PS_Undefine_Item(Environment, fonts, key);
            PS_Item *err = runFontFile(Environment, path);
            PS_Deaccess_Item(Environment, err);
            PS_Item *found = nullptr;
            err = Environment->PS_Aborting ? PS_Get_Error_Item(Environment, "undefined")
                                           : PS_Lookup_Item(Environment, fonts, key, found);
            if (!err) {
                candidate = found;
            } else {
                pending = err;
                if (kept) {
                    PS_Item *back = PS_Define_Item(Environment, fonts, key, kept);
                    PS_Deaccess_Item(Environment, back);
                }
            }
            PS_Deaccess_Item(Environment, kept);
        } else {
            pending = PS_Get_Error_Item(Environment, "ioerror");
        }
    }
    if (pending && Environment->PS_Empty_Missing_Fonts && !Environment->PS_Aborting &&
        (load == "Helvetica" || !helveticaAvailable(Environment))) {
        // Nothing can stand in for the font: an empty one does, and its
        // name is kept for the host's report.
        PS_Deaccess_Item(Environment, pending);
        Varying name = PS_Item_Text(key);
        candidate = emptyFont(Environment, name);
        pending = candidate ? PS_Define_Item(Environment, fonts, key, candidate) : PS_VM_Error(Environment);
        if (!pending) {
            if (Environment->PS_Missing_Fonts.Length())
                Environment->PS_Missing_Fonts += Varying(", ");
            Environment->PS_Missing_Fonts += name.Length() ? name : Varying("()");
        }
    }
    if (pending && !(load == "Helvetica") && !Environment->PS_Aborting) {
        PS_Deaccess_Item(Environment, pending);
        runText(Environment, "/Helvetica findfont");
        PS_Item *top = PS_Pop_Oper(Environment);
        PS_Item *bad = top ? PS_Check_Font(Environment, top) : PS_Get_Error_Item(Environment, "undefined");
        if (bad) {
            PS_Deaccess_Item(Environment, bad);
            pending = PS_Get_Error_Item(Environment, "undefined");
        } else {
            PS_Item *copy = PS_Copy_Font(Environment, top);
            PS_Access_Item(copy);
            pending = copy ? PS_Define_Item(Environment, fonts, key, copy) : PS_VM_Error(Environment);
            candidate = copy;
        }
        PS_Deaccess_Item(Environment, top);
    }
    if (!pending)
        pending = PS_Check_Font(Environment, candidate);
    if (pending) {
        PS_Deaccess_Item(Environment, candidate);
        PS_Push_Back_Oper(Environment, key);
        return pending;
    }
    PS_Deaccess_Item(Environment, key);
    PS_Item *err = PS_Push_Oper_Checked(Environment, candidate);
    PS_Deaccess_Item(Environment, candidate);
    return err;
}

PS_Item *PS_Function_scalefont(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, Number, PS_TYPE_DICT))
        return err;
    PS_Item *scale = PS_Pop_Oper(Environment);
    PS_Item *font = PS_Pop_Oper(Environment);
    if (PS_Item *err = PS_Check_Font(Environment, font)) {
        PS_Deaccess_Item(Environment, err);
        return PS_Fail_Push_Back(Environment, "invalidfont", {font, scale});
    }
    PS_Item *copy = PS_Copy_Font(Environment, font);
    if (!copy)
        return PS_Fail_Push_Back(Environment, "invalidfont", {font, scale});
    PS_Access_Item(copy);
    PS_Item *fm_item = entry(copy, "FontMatrix");
    MTH_3x3_Matrix fm, s, product;
    std::memcpy(fm, MTH_3x3_Unit_Matrix, sizeof fm);
    PS_Matrix_Item_To_MTH_Matrix(fm_item, fm);
    PS_Deaccess_Item(Environment, fm_item);
    float v = PS_Get_Number(scale);
    MTH_Matrix_Set_Scale(s, v, v);
    MTH_Matrix_Multiply(s, fm, product);
    PS_Item *m = PS_Create_Matrix_Item(Environment);
    PS_Item *err = nullptr;
    if (!m) {
        err = PS_VM_Error(Environment);
    } else {
        PS_Access_Item(m);
        PS_MTH_Matrix_To_Matrix_Item(Environment, product, m);
        err = PS_Define_by_Name(Environment, copy, Varying("FontMatrix"), m);
        PS_Deaccess_Item(Environment, m);
    }
    if (err) {
        PS_Deaccess_Item(Environment, copy);
        PS_Push_Back_Oper(Environment, font);
        PS_Push_Back_Oper(Environment, scale);
        return err;
    }
    PS_Release_Items(Environment, {font, scale});
    err = PS_Push_Oper_Checked(Environment, copy);
    PS_Deaccess_Item(Environment, copy);
    return err;
}

PS_Item *PS_Function_makefont(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_ARRAY, PS_TYPE_DICT))
        return err;
    PS_Item *matrix = PS_Pop_Oper(Environment);
    PS_Item *font = PS_Pop_Oper(Environment);
    PS_Item *fm_item = entry(font, "FontMatrix");
    PS_Item *err = PS_Matrix_Check(Environment, matrix);
    if (!err)
        err = fm_item ? PS_Matrix_Check(Environment, fm_item) : PS_Get_Error_Item(Environment, "typecheck");
    PS_Item *copy = nullptr;
    if (!err) {
        copy = PS_Copy_Font(Environment, font);
        if (!copy)
            err = PS_Get_Error_Item(Environment, "invalidfont");
    }
    if (!err) {
        PS_Access_Item(copy);
        MTH_3x3_Matrix m, fm, product;
        std::memcpy(m, MTH_3x3_Unit_Matrix, sizeof m);
        std::memcpy(fm, MTH_3x3_Unit_Matrix, sizeof fm);
        PS_Matrix_Item_To_MTH_Matrix(matrix, m);
        PS_Matrix_Item_To_MTH_Matrix(fm_item, fm);
        MTH_Matrix_Multiply(m, fm, product);
        PS_MTH_Matrix_To_Matrix_Item(Environment, product, matrix);
        err = PS_Define_by_Name(Environment, copy, Varying("FontMatrix"), matrix);
        if (err)
            PS_Deaccess_Item(Environment, copy);
    }
    PS_Deaccess_Item(Environment, fm_item);
    if (err) {
        PS_Push_Back_Oper(Environment, font);
        PS_Push_Back_Oper(Environment, matrix);
        return err;
    }
    PS_Release_Items(Environment, {font, matrix});
    err = PS_Push_Oper_Checked(Environment, copy);
    PS_Deaccess_Item(Environment, copy);
    return err;
}

PS_Item *PS_Function_setfont(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_DICT))
        return err;
    PS_Item *font = PS_Pop_Oper(Environment);
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    if (!g) {
        PS_Deaccess_Item(Environment, font);
        return nullptr;
    }
    PS_Deaccess_Item(Environment, g->Font);
    g->Font = font;
    return nullptr;
}

PS_Item *PS_Function_currentfont(PS_Environment *Environment)
{
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    PS_Item *font = g && g->Font ? g->Font : PS_Create_Null_Item(Environment);
    return PS_Push_Oper_Checked(Environment, font);
}

PS_Item *PS_Function_fontdirectory(PS_Environment *Environment)
{
    return PS_Push_Oper_Checked(Environment, Environment->PS_Font_Dict);
}
