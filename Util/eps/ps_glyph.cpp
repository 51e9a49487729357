// Glyph rendering and glyph metrics.
#include "ps_glyph.h"

#include <cstring>

#include "ps_charstring.h"
#include "ps_dict.h"
#include "ps_error.h"
#include "ps_exec.h"
#include "ps_file.h"
#include "ps_font.h"
#include "ps_gstate.h"
#include "ps_stack.h"

namespace {

constexpr float Default_Width = 278;

// The name stays owned by the Encoding array: no reference is taken, so callers must not release
// it. A code outside the array, such as 256 for 256 elements, or an empty slot gives null.
PS_Item *encodingName(PS_Item *Encoding, int32_t Code)
{
    if (!Encoding || Encoding->Item_Type != PS_TYPE_ARRAY || Code < 0 || Code >= PS_Array_Length(Encoding))
        return nullptr;
    PS_Item **slot = PS_Array_Slot(Encoding, Code);
    return slot ? *slot : nullptr;
}

bool isNumber(PS_Item *It) { return It && (It->Item_Type == PS_TYPE_INTEGER || It->Item_Type == PS_TYPE_REAL); }

} // namespace

// A glyph point meets the font matrix first, then the move to the current position, then the CTM.
// PS_Ctm is written before CTM is read, so the caller must not pass the same matrix for both.
void PS_Create_Char_CTM(const float (*Font_Matrix)[3], float Curr_X, float Curr_Y, const float (*CTM)[3],
                        MTH_3x3_Matrix &PS_Ctm)
{
    MTH_3x3_Matrix t;
    MTH_Matrix_Set_Translate(t, Curr_X, Curr_Y);
    MTH_Matrix_Multiply(t, Font_Matrix, PS_Ctm);
    MTH_Matrix_Multiply(CTM, PS_Ctm, PS_Ctm);
}

// Found tells whether the name has an entry, not whether the entry is usable: one of another shape
// still sets Found and gives 278. In an array the second element is the width. With Exact_Pair,
// [10 500] gives 500 but [10 500 0 0] gives 278.
float PS_Metrics_Width(PS_Environment *Environment, PS_Item *Metrics_Item, PS_Item *Name, bool Exact_Pair,
                       bool &Found)
{
    Found = false;
    if (!Metrics_Item || !Name)
        return Default_Width;
    PS_Item *v = nullptr;
    if (PS_Item *err = PS_Lookup_Item(Environment, Metrics_Item, Name, v)) {
        PS_Deaccess_Item(Environment, err);
        return Default_Width;
    }
    Found = true;
    float w = Default_Width;
    if (isNumber(v)) {
        w = PS_Get_Number(v);
    } else if (v->Item_Type == PS_TYPE_ARRAY &&
               (Exact_Pair ? PS_Array_Length(v) == 2 : PS_Array_Length(v) >= 2)) {
        PS_Item *second = *PS_Array_Slot(v, 1);
        if (isNumber(second))
            w = PS_Get_Number(second);
    }
    PS_Deaccess_Item(Environment, v);
    return w;
}

// BuildChar finds the font below the code on the operand stack. An error it raises is released
// here and not passed on. The width is read from PS_Cache_Device[0] after the run; Width_Y stays
// 0.
PS_Item *PS_User_Font_Char_Show(PS_Environment *Environment, int32_t Code, PS_Item *Font_Item, PS_Item *Build_Char,
                                float &Width_X, float &Width_Y)
{
    Width_X = Default_Width;
    Width_Y = 0;
    if (!Build_Char)
        return nullptr;
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    PS_Item *saved = g ? g->Font : nullptr;
    // BuildChar may select another font, which would release this one; the extra reference keeps
    // it alive until it is put back.
    PS_Access_Item(saved);
    PS_Item *code = PS_Create_Integer_Item(Environment, Code);
    if (PS_Push_Oper(Environment, Font_Item)) {
        if (!PS_Push_Oper(Environment, code))
            PS_Discard_Item(Environment, code);
    } else {
        PS_Discard_Item(Environment, code);
    }
    if (PS_Push_Exec(Environment, Build_Char)) {
        PS_Item *err = PS_Execute_Nested(Environment);
        PS_Deaccess_Item(Environment, err);
    }
    // Fetched again because a grestore in BuildChar replaces the record g pointed to. The extra
    // reference moves into the Font field, so it is not released on this branch.
    if ((g = PS_Get_Current_GState(Environment)) != nullptr) {
        PS_Deaccess_Item(Environment, g->Font);
        g->Font = saved;
    } else {
        PS_Deaccess_Item(Environment, saved);
    }
    Width_X = Environment->PS_Cache_Device[0];
    return nullptr;
}

// A code without a name, or a name without a charstring, draws nothing and advances 0, not 278.
// Otherwise a Metrics entry wins over PS_hsbw_wx, which is read only after the charstring has run.
PS_Item *PS_Type1_Font_Char_Show(PS_Environment *Environment, int32_t Code, PS_Item *Encoding_Item,
                                 PS_Item *Charstring_Item, PS_Item *Metrics_Item, float &Width_X, float &Width_Y)
{
    Width_X = Default_Width;
    Width_Y = 0;
    PS_Item *name = encodingName(Encoding_Item, Code);
    PS_Item *charstring = nullptr;
    PS_Item *err = name && Charstring_Item ? PS_Lookup_Item(Environment, Charstring_Item, name, charstring)
                                           : PS_Get_Error_Item(Environment, "undefined");
    if (err) {
        PS_Deaccess_Item(Environment, err);
        Width_X = 0;
        return nullptr;
    }
    if (PS_Graphic_State *g = PS_Get_Current_GState(Environment))
        g->GState_Build_Type1_Font = true;
    PS_Item *proc = nullptr;
    PS_Execute_Charstring(Environment, charstring, proc);
    PS_Deaccess_Item(Environment, charstring);
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    if (g)
        g->GState_Build_Type1_Font = false;
    bool found = false;
    float w = PS_Metrics_Width(Environment, Metrics_Item, name, true, found);
    Width_X = found ? w : (g ? static_cast<float>(g->PS_hsbw_wx) : 0);
    return nullptr;
}

// Runs BuildChar for its width alone: painting is switched off and the matrix, path and current
// point are set aside, then put back even when the procedure fails. Without a current state the
// width is 0.
void PS_Get_User_Font_Charwidth(PS_Environment *Environment, int32_t Code, const float (*Font_Matrix)[3],
                                PS_Item *Build_Char, float &Char_Width)
{
    Char_Width = 0;
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    if (!g)
        return;
    PS_Item *paint[2] = {PS_Lookup_Dict_by_Name(Environment->PS_System_Dict, Varying("fill")),
                         PS_Lookup_Dict_by_Name(Environment->PS_System_Dict, Varying("stroke"))};
    PS_OpCode codes[2] = {};
    PS_Function entries[2] = {};
    for (int i = 0; i < 2; i++)
        if (paint[i] && paint[i]->Item_Type == PS_TYPE_OpCode) {
            codes[i] = paint[i]->UU.U9.OpCode_Val;
            entries[i] = paint[i]->UU.U9.Proc_Entry;
            // The operator item itself is changed, not the dictionary entry, so a procedure that
            // already holds this item paints nothing either. Unless the old values are restored
            // below, fill and stroke stay without effect.
            paint[i]->UU.U9.OpCode_Val = static_cast<PS_OpCode>(0);
            paint[i]->UU.U9.Proc_Entry = PS_Null_Function;
        }
    MTH_3x3_Matrix ctm;
    std::memcpy(ctm, g->CTM, sizeof ctm);
    PS_Path *path = g->Path, *curr = g->Curr_Path;
    PS_Segment *seg = g->Curr_Segment;
    // The path is detached, not deleted: the locals keep it while BuildChar starts from an empty
    // path. What BuildChar leaves must be freed before the caller's path returns.
    g->Path = g->Curr_Path = nullptr;
    g->Curr_Segment = nullptr;
    float point[6] = {g->GState_Space_Curr_X, g->GState_Space_Curr_Y, g->GState_User_Curr_X,
                      g->GState_User_Curr_Y,  g->GState_Dev_Curr_X,   g->GState_Dev_Curr_Y};
    Boolean set = g->GState_Position_Set;
    PS_Create_Char_CTM(Font_Matrix, 0, 0, ctm, g->CTM);
    MTH_Matrix_Inverse_3(g->CTM, g->CTM_Inverse);
    float wx = 0, wy = 0;
    PS_Item *err = PS_User_Font_Char_Show(Environment, Code, g->Font, Build_Char, wx, wy);
    PS_Deaccess_Item(Environment, err);
    if ((g = PS_Get_Current_GState(Environment)) != nullptr) {
        std::memcpy(g->CTM, ctm, sizeof ctm);
        MTH_Matrix_Inverse_3(g->CTM, g->CTM_Inverse);
        PS_Delete_Path(Environment, g->Path);
        g->Path = path;
        g->Curr_Path = curr;
        g->Curr_Segment = seg;
        g->GState_Space_Curr_X = point[0];
        g->GState_Space_Curr_Y = point[1];
        g->GState_User_Curr_X = point[2];
        g->GState_User_Curr_Y = point[3];
        g->GState_Dev_Curr_X = point[4];
        g->GState_Dev_Curr_Y = point[5];
        g->GState_Position_Set = set;
    } else {
        PS_Delete_Path(Environment, path);
    }
    Char_Width = wx;
    for (int i = 0; i < 2; i++) {
        if (paint[i] && paint[i]->Item_Type == PS_TYPE_OpCode) {
            paint[i]->UU.U9.OpCode_Val = codes[i];
            paint[i]->UU.U9.Proc_Entry = entries[i];
        }
        PS_Deaccess_Item(Environment, paint[i]);
    }
}

// Takes the last number before the first byte 13 (hsbw), whose second operand is the advance. The
// decrypted bytes 189, 248, 236, 13 read as 50, then 600, and give 600. Data that ends before the
// 13 leaves 0.
void PS_Get_Type1_Font_Charwidth(PS_Item *Charstring, int32_t &Char_Width, int32_t LenIV)
{
    Char_Width = 0;
    if (!Charstring || Charstring->Item_Type != PS_TYPE_STRING || !Charstring->UU.String_Val ||
        !Charstring->UU.String_Val->Body)
        return;
    Varying text = PS_Get_String_Value(Charstring);
    const unsigned char *b = reinterpret_cast<const unsigned char *>(text.Body());
    int32_t n = static_cast<int32_t>(text.Length()), i = 0;
    bool encrypted = LenIV >= 0;
    uint16_t r = 4330;
    auto next = [&](unsigned char &V) {
        if (i >= n)
            return false;
        V = encrypted ? PS_Decryption(b[i], r) : b[i];
        i++;
        return true;
    };
    unsigned char v = 0, w = 0;
    // The leading bytes go through next and are not skipped by index, because decrypting a byte
    // depends on those before it.
    for (int32_t k = 0; encrypted && k < LenIV && next(v); k++) {
    }
    int32_t candidate = 0;
    bool haveNumber = false;
    while (next(v)) {
        if (v == 12) {
            next(w);
        } else if (v == 13) {
            if (haveNumber)
                Char_Width = candidate;
            return;
        } else if (v >= 32 && v <= 246) {
            candidate = v - 139;
            haveNumber = true;
        } else if (v >= 247 && v <= 254) {
            if (!next(w))
                return;
            // These continue where the one-byte range of -107 to 107 ends: 247, 0 is 108 and 250,
            // 255 is 1131; 251, 0 is -108 and 254, 255 is -1131.
            candidate = v <= 250 ? (v - 247) * 256 + w + 108 : -(v - 251) * 256 - w - 108;
            haveNumber = true;
        } else if (v == 255) {
            // Four bytes, highest first, gathered unsigned so that the shift cannot overflow a
            // signed value; FF FF FF FE becomes -2.
            uint32_t u = 0;
            for (int k = 0; k < 4; k++) {
                if (!next(w))
                    return;
                u = u << 8 | w;
            }
            candidate = static_cast<int32_t>(u);
            haveNumber = true;
        }
    }
}

// The key is the two glyph names joined, so codes named A and V look up AV. A code outside 32 to
// 126, a missing name or a missing pair gives 0.
void PS_Get_Spacing_Value(PS_Environment *Environment, int32_t Code_1, int32_t Code_2, PS_Item *Encoding_Item,
                          PS_Item *Spacing_Item, float &Spacing_Value)
{
    Spacing_Value = 0;
    if (!Spacing_Item || !Encoding_Item || Code_1 < 32 || Code_1 > 126 || Code_2 < 32 || Code_2 > 126)
        return;
    PS_Item *a = encodingName(Encoding_Item, Code_1), *b = encodingName(Encoding_Item, Code_2);
    if (!a || !b || a->Item_Type != PS_TYPE_NAME || b->Item_Type != PS_TYPE_NAME)
        return;
    Varying key = PS_Item_Text(a) + PS_Item_Text(b);
    PS_Item *v = PS_Lookup_Dict_by_Name(Spacing_Item, key);
    // Left open, decided: a value that is no integer gives no kerning.
    if (v && v->Item_Type == PS_TYPE_INTEGER)
        Spacing_Value = static_cast<float>(v->UU.Integer_Val);
    PS_Deaccess_Item(Environment, v);
}
