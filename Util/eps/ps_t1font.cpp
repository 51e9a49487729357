// Type 1 fonts as a whole: eexec, the item lookups, the accented names and
// the font reading.
#include "ps_t1font.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "ps_charstring.h"
#include "ps_dict.h"
#include "ps_error.h"
#include "ps_exec.h"
#include "ps_file.h"
#include "ps_font.h"
#include "ps_gstate.h"
#include "ps_stack.h"
#include "ps_to_zq.h"
#include "tgf_bnds.h"
#include "tgf_copy.h"
#include "tgf_model.h"
#include "tgf_remn.h"
#include "util_out.h"
#include "vm_util.h"

namespace {

// Reads a whole font by running each of its characters and collecting the outlines as signets of a
// typeface, with the eexec operator, the font lookups and some text helpers beside it. The reading
// fetches the font's items, steps through the codes, and runs a charstring or BuildChar for each
// name found. The outline arrives in Environment->Postscript_Sign, where it is named, measured and
// moved into the character list. That field must be null again before the next character. The
// current matrix is replaced for the duration and restored afterwards, on errors too.
PS_Item *entry(PS_Item *Font, const char *Key) { return Font ? PS_Lookup_Dict_by_Name(Font, Varying(Key)) : nullptr; }

const struct {
    const char *Name;
    int32_t Code;
} Accented[PS_Accented_Char_Count] = {
    {"copyright", 169},   {"Agrave", 192},    {"Aacute", 193},    {"Acircumflex", 194}, {"Atilde", 195},
    {"Adieresis", 196},   {"Aring", 197},     {"Ccedilla", 199},  {"Egrave", 200},      {"Eacute", 201},
    {"Ecircumflex", 202}, {"Edieresis", 203}, {"Igrave", 204},    {"Iacute", 205},      {"Icircumflex", 206},
    {"Idieresis", 207},   {"Ntilde", 209},    {"Ograve", 210},    {"Oacute", 211},      {"Ocircumflex", 212},
    {"Otilde", 213},      {"Odieresis", 214}, {"Ugrave", 217},    {"Uacute", 218},      {"Ucircumflex", 219},
    {"Udieresis", 220},   {"Ydieresis", 221}, {"agrave", 224},    {"aacute", 225},      {"acircumflex", 226},
    {"atilde", 227},      {"adieresis", 228}, {"aring", 229},     {"ccedilla", 231},    {"egrave", 232},
    {"eacute", 233},      {"ecircumflex", 234}, {"edieresis", 235}, {"igrave", 236},    {"iacute", 237},
    {"icircumflex", 238}, {"idieresis", 239}, {"ntilde", 241},    {"ograve", 242},      {"oacute", 243},
    {"ocircumflex", 244}, {"otilde", 245},    {"odieresis", 246}, {"ugrave", 249},      {"uacute", 250},
    {"ucircumflex", 251}, {"udieresis", 252}, {"ydieresis", 253}, {"scaron", 256},      {"Scaron", 257},
    {"zcaron", 258},      {"Zcaron", 259},    {"trademark", 260}, {"registered", 261},  {"logicalnot", 262},
    {"minus", 263},
};

// The value is widened to long because the formats passed in use %ld.
Varying decimal(int32_t V, const char *Format)
{
    char b[32];
    std::snprintf(b, sizeof b, Format, static_cast<long>(V));
    return Varying(b);
}

// Appends a signet to the typeface's character list.
void appendSignet(TGF_Typeface *Typeface, TGF_Signet *Sign, TGF_Signet_Chain **&Tail, bool First)
{
    // Takes over the signet in either case: without memory for the link it is disposed of and the
    // list stays as it was.
    void *m = VM_Get_VM(sizeof(TGF_Signet_Chain), 0);
    if (!m) {
        TGF_Dispose_Sign(Sign);
        return;
    }
    TGF_Signet_Chain *c = new (m) TGF_Signet_Chain();
    c->Signet = Sign;
    *Tail = c;
    // Tail holds the address of the pointer to fill next. It starts at the list head, so the first
    // signet needs no special case and the order of reading is kept.
    Tail = &c->Link;
    // The first signet sets the bounds outright; merging it with the initial bounds could stretch
    // them to values that belong to no character.
    if (First)
        Typeface->Bounds = Sign->Bounds;
    else
        TGF_MinMax_Bounds_Bounds(Typeface->Bounds, Typeface->Bounds, Sign->Bounds);
}

} // namespace

PS_Item *PS_Function_eexec(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_FILE))
        return err;
    PS_Item *file = PS_Pop_Oper(Environment);
    PS_Start_Eexec(file);
    PS_Deaccess_Item(Environment, file);
    return nullptr;
}

// A null font also ends in "invalidfont", since the lookup yields null for it. On success the
// caller owns the reference in Font_Type.
PS_Item *PS_Get_FontType(PS_Environment *Environment, PS_Item *Font_Item, PS_Item *&Font_Type)
{
    Font_Type = entry(Font_Item, "FontType");
    return Font_Type ? nullptr : PS_Get_Error_Item(Environment, "invalidfont");
}

// All or nothing: if one entry is missing, the other is released and both outputs are cleared, so
// a caller has nothing to clean up after an error.
PS_Item *PS_Get_User_Font_Items(PS_Environment *Environment, PS_Item *Font_Item, PS_Item *&Build_Char,
                                PS_Item *&Encoding)
{
    Build_Char = entry(Font_Item, "BuildChar");
    Encoding = entry(Font_Item, "Encoding");
    if (Build_Char && Encoding)
        return nullptr;
    PS_Deaccess_Item(Environment, Build_Char);
    PS_Deaccess_Item(Environment, Encoding);
    Build_Char = Encoding = nullptr;
    return PS_Get_Error_Item(Environment, "invalidfont");
}

// Follows the same rule for three entries; the caller releases them after a success.
PS_Item *PS_Get_Type1_Font_Items(PS_Environment *Environment, PS_Item *Font_Item, PS_Item *&Font_Matrix,
                                 PS_Item *&Chars_Item, PS_Item *&Encoding)
{
    Font_Matrix = entry(Font_Item, "FontMatrix");
    Chars_Item = entry(Font_Item, "CharStrings");
    Encoding = entry(Font_Item, "Encoding");
    if (Font_Matrix && Chars_Item && Encoding)
        return nullptr;
    PS_Deaccess_Item(Environment, Font_Matrix);
    PS_Deaccess_Item(Environment, Chars_Item);
    PS_Deaccess_Item(Environment, Encoding);
    Font_Matrix = Chars_Item = Encoding = nullptr;
    return PS_Get_Error_Item(Environment, "invalidfont");
}

void PS_Define_Accented_Char_Name(PS_Undecoded_Name_Array &Accented_Char_Name)
{
    for (int i = 0; i < PS_Accented_Char_Count; i++) {
        Accented_Char_Name[i].Name = Accented[i].Name;
        Accented_Char_Name[i].VAX_Code = Accented[i].Code;
    }
}

// Steps to the next code from 32 to 255. From 0 it goes to 32, from 65 to 66; from 255 it returns
// false with Code left at 256.
bool PS_Get_Code(int32_t &Code)
{
    Code += 1;
    if (Code < 32)
        Code = 32;
    return Code <= 255;
}

// Advances Code and fetches its name, returning false when there are no more. The caller owns the
// reference in Name_Item.
bool PS_Get_Char_Name_Item(PS_Environment *Environment, PS_Item *&Name_Item, int32_t &Code, int32_t Font_Type,
                           PS_Item *Encoding, PS_Undecoded_Name_Array &Accented_Char_Name)
{
    Name_Item = nullptr;
    // A missing encoding, or one that is not an array, counts as length 0 and ends the walk at the
    // first step below 256.
    int32_t length = Encoding && Encoding->Item_Type == PS_TYPE_ARRAY ? PS_Array_Length(Encoding) : 0;
    // A user font is bounded only by its encoding, with no extra names. Its codes are not raised
    // to 32 here, so the start depends on the Code passed in.
    if (Font_Type == 3) {
        Code += 1;
        if (Code >= length)
            return false;
        Name_Item = *PS_Array_Slot(Encoding, Code);
        PS_Access_Item(Name_Item);
        return true;
    }
    Code += 1;
    if (Code < 32)
        Code = 32;
    if (Code <= 255) {
        // A shorter encoding ends the walk for good: with 200 entries it stops at code 200 and
        // does not go on to the accented names.
        if (Code >= length)
            return false;
        Name_Item = *PS_Array_Slot(Encoding, Code);
        PS_Access_Item(Name_Item);
        return true;
    }
    if (Code > 308)
        return false;
    Name_Item = PS_Create_Ident_Item(Environment, Accented_Char_Name[Code - 256].Name);
    PS_Access_Item(Name_Item);
    return Name_Item != nullptr;
}

// Chooses the name by the first rule that fits: accented range, fixed code pairs, then for high
// codes of a user font the glyph name, and last the code itself.
void PS_Define_Signet_Name(PS_Environment *Environment, int32_t Code, const Varying &Char_Name, int32_t Font_Type,
                           PS_Undecoded_Name_Array &Accented_Char_Name)
{
    TGF_Signet *s = Environment->Postscript_Sign;
    if (!s)
        return;
    // Pairs of a code and the number its signet is named by. Code 225, which is AE in the standard
    // encoding, becomes "198".
    static const int32_t dec[][2] = {{225, 198}, {227, 170}, {233, 216}, {234, 215}, {235, 186},
                                     {241, 230}, {249, 248}, {250, 247}, {251, 223}};
    // Code 257 is entry 1, Agrave, and is named "192".
    if (Code >= 256 && Code <= 308) {
        s->Signet_Name = decimal(Accented_Char_Name[Code - 256].VAX_Code, "%ld");
        return;
    }
    for (const auto &d : dec)
        if (Code == d[0]) {
            s->Signet_Name = decimal(d[1], "%ld");
            return;
        }
    // High codes of a user font follow no fixed encoding, so the glyph name decides: a known
    // accented name gives its number, any other name is used as it is.
    if (Font_Type == 3 && Code > 127) {
        for (int i = 0; i < PS_Accented_Char_Count; i++)
            if (Accented_Char_Name[i].Name == Char_Name) {
                s->Signet_Name = decimal(Accented_Char_Name[i].VAX_Code, "%ld");
                return;
            }
        s->Signet_Name = Char_Name;
        return;
    }
    // Padded to three digits, so code 65 becomes "065", in line with the "032" given to the space.
    s->Signet_Name = decimal(Code, "%3.3ld");
}

// Gives every output a defined value, which the reading passes on to the next step.
void PS_Type1_Font_Spacing_Table(const Varying &, PS_Item *, int32_t &Scale_Faktor, int32_t &Italic_Angle,
                                 NCS_Spacing_Column *&Spacing_Table)
{
    Scale_Faktor = 0;
    Italic_Angle = 0;
    Spacing_Table = nullptr;
}

void PS_Type1_Font_Typeface_To_TDS(int32_t, int32_t, PS_Item *, TGF_Typeface *) {}
void PS_Type1_Font_NCS(TGF_Typeface *) {}
void PS_Type1_Font_Library_Create(const Varying &, TGF_Typeface *, NCS_Spacing_Column *) {}

PS_Item *PS_Get_Type_1_Font_Font(PS_Environment *Environment, Varying &Fontname, Varying Filename,
                                 TGF_Typeface *&Archive_Data, NCS_Spacing_Column *&Spacing_Table,
                                 Boolean Copy_On_Ref)
{
    // Cleared before the first possible return, so that an error leaves both outputs null.
    Archive_Data = nullptr;
    Spacing_Table = nullptr;
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    if (!g)
        return PS_Get_Error_Item(Environment, "invalidfont");
    PS_Undecoded_Name_Array accented;
    PS_Define_Accented_Char_Name(accented);
    void *m = VM_Get_VM(sizeof(TGF_Typeface), 0);
    if (!m)
        return PS_VM_Error(Environment);
    TGF_Typeface *face = new (m) TGF_Typeface();
    TGF_Dispose_Sign(Environment->Postscript_Sign);
    Environment->Postscript_Sign = nullptr;
    // Without a current font, the one named by PS_Fontname is looked up and stays in the graphics
    // state as the current font.
    if (!g->Font) {
        g->Font = PS_Lookup_Dict_by_Name(Environment->PS_Font_Dict, Environment->PS_Fontname);
        if (!g->Font) {
            TGF_Dispose_Typeface(face);
            return PS_Get_Error_Item(Environment, "invalidfont");
        }
    }
    PS_Item *font = g->Font;
    // A reference of its own keeps the font during the run, whatever the executed procedures do to
    // the current font.
    PS_Access_Item(font);
    MTH_3x3_Matrix ctm, inverse;
    std::memcpy(ctm, g->CTM, sizeof ctm);
    std::memcpy(inverse, g->CTM_Inverse, sizeof inverse);
    // With the unit matrix the outlines come out in the character's own units instead of being
    // scaled to the page. The inverse is recomputed so that the two stay a pair.
    std::memcpy(g->CTM, MTH_3x3_Unit_Matrix, sizeof ctm);
    MTH_Matrix_Inverse_3(g->CTM, g->CTM_Inverse);
    PS_Item *name = entry(font, "FontName");
    Fontname = PS_Item_Text(name);
    PS_Deaccess_Item(Environment, name);
    PS_Item *type = nullptr, *build = nullptr, *encoding = nullptr, *matrix = nullptr, *chars = nullptr;
    PS_Item *err = PS_Get_FontType(Environment, font, type);
    // Only the integer 3 selects BuildChar; any other FontType is read through CharStrings.
    bool user = !err && type->Item_Type == PS_TYPE_INTEGER && type->UU.Integer_Val == 3;
    if (!err)
        err = user ? PS_Get_User_Font_Items(Environment, font, build, encoding)
                   : PS_Get_Type1_Font_Items(Environment, font, matrix, chars, encoding);
    TGF_Signet_Chain **tail = &face->Char_List;
    bool first = true;
    // The code is advanced before use, so 31 makes 32 the first character for both kinds of font.
    int32_t code = 31;
    PS_Item *charName = nullptr;
    while (!err && !Environment->PS_Aborting &&
           PS_Get_Char_Name_Item(Environment, charName, code, user ? 3 : 1, encoding, accented)) {
        bool isName = charName && charName->Item_Type == PS_TYPE_NAME;
        Varying text = PS_Item_Text(charName);
        // Unnamed codes are passed over, except that 32 is taken even when it is .notdef, so that
        // a space can be made.
        if (isName && (code == 32 || !(text == ".notdef"))) {
            bool drawn = true;
            g = PS_Get_Current_GState(Environment);
            if (!user) {
                PS_Item *cs = nullptr;
                // A name without a charstring is no failure of the reading: the error is dropped
                // and the character left out. This is usual for the accented names, which are
                // tried whether the font has them or not.
                if (PS_Item *e = PS_Lookup_Item(Environment, chars, charName, cs)) {
                    PS_Deaccess_Item(Environment, e);
                    drawn = false;
                } else {
                    // The flag is set just for the charstring run. The state is fetched again
                    // afterwards because the current one may have changed during the run.
                    g->GState_Build_Type1_Font = true;
                    PS_Item *proc = nullptr;
                    PS_Execute_Charstring(Environment, cs, proc);
                    g = PS_Get_Current_GState(Environment);
                    g->GState_Build_Type1_Font = false;
                    PS_Deaccess_Item(Environment, cs);
                }
            } else {
                // BuildChar expects the font dictionary and above it the character code.
                PS_Push_Oper(Environment, font);
                PS_Push_Oper_Checked(Environment, PS_Create_Integer_Item(Environment, code));
                if (PS_Push_Exec(Environment, build)) {
                    PS_Item *e = PS_Execute_Nested(Environment);
                    PS_Deaccess_Item(Environment, e);
                }
                // If the procedure has left no signet, a fill is carried out in its place; if
                // there is still none after that, no character is appended.
                if (!Environment->Postscript_Sign) {
                    PS_Item *e = PS_To_ZQ_Fill(Environment);
                    PS_Deaccess_Item(Environment, e);
                }
                g = PS_Get_Current_GState(Environment);
            }
            if (drawn) {
                // Whatever was drawn for the space is thrown away for an empty signet with zero
                // bounds; for a charstring font its width still comes from the run.
                if (code == 32) {
                    TGF_Dispose_Sign(Environment->Postscript_Sign);
                    Environment->Postscript_Sign = nullptr;
                    TGF_Create_Signet(Environment->Postscript_Sign, Varying("032"));
                    if (Environment->Postscript_Sign)
                        Environment->Postscript_Sign->Bounds = TGF_Bounds{0, 0, 0, 0};
                } else {
                    // The bounds are computed last, after the outline has been tidied and closed,
                    // because the edges below are taken from them.
                    PS_Define_Signet_Name(Environment, code, text, user ? 3 : 1, accented);
                    TGF_Remove_Nullsegment_Sign(Environment->Postscript_Sign, 1e-6f);
                    TGF_Signet_Closed(Environment->Postscript_Sign);
                    TGF_MinMax_Signet(Environment->Postscript_Sign);
                }
                if (TGF_Signet *s = Environment->Postscript_Sign) {
                    s->X_Lsb = 0;
                    // A charstring supplies its own width; for a user font the right edge of the
                    // outline serves instead.
                    s->X_Rsb = user ? s->Bounds.X_Max : static_cast<float>(g->PS_hsbw_wx);
                    // The extremes cover both outline and width: bounds from -20 to 480 with a
                    // width of 500 give L_Min -20 and R_Max 500.
                    s->L_Min = s->X_Lsb < s->Bounds.X_Min ? s->X_Lsb : s->Bounds.X_Min;
                    s->R_Max = s->X_Rsb > s->Bounds.X_Max ? s->X_Rsb : s->Bounds.X_Max;
                    s->Copy_on_Ref = Copy_On_Ref;
                    appendSignet(face, s, tail, first);
                    first = false;
                }
                // Operands left behind by one character must not reach the next. This empties the
                // whole stack, not just what the character pushed.
                PS_Clear_Oper(Environment);
                // The typeface owns the signet now; a pointer kept here would let the next
                // character work on it or dispose of it.
                Environment->Postscript_Sign = nullptr;
            }
        }
        PS_Deaccess_Item(Environment, charName);
        charName = nullptr;
    }
    // Items that were not fetched are still null in this list, as build is for a charstring font.
    PS_Release_Items(Environment, {type, build, encoding, matrix, chars, font});
    if ((g = PS_Get_Current_GState(Environment)) != nullptr) {
        std::memcpy(g->CTM, ctm, sizeof ctm);
        std::memcpy(g->CTM_Inverse, inverse, sizeof inverse);
    }
    // Checked only after the matrices are back, so an error in the lookups leaves the graphics
    // state as it was found.
    if (err) {
        TGF_Dispose_Typeface(face);
        return err;
    }
    int32_t scale = 0, angle = 0;
    PS_Type1_Font_Spacing_Table(Filename, nullptr, scale, angle, Spacing_Table);
    PS_Type1_Font_Typeface_To_TDS(scale, angle, nullptr, face);
    PS_Type1_Font_NCS(face);
    TGF_Typeface_Copy_on_Ref(face, Copy_On_Ref);
    TGF_Typeface_Order_Contours(face);
    // Handed over as the last step; the caller then has to dispose of the typeface.
    Archive_Data = face;
    return nullptr;
}

PS_Item *PS_Function_Type1fontlibrary(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_STRING))
        return err;
    PS_Item *library = PS_Pop_Oper(Environment);
    // An empty library name is refused before any character is run, with the operand put back.
    if (PS_String_Length(library) <= 0)
        return PS_Fail_Push_Back(Environment, "rangecheck", {library});
    Varying fontname;
    TGF_Typeface *face = nullptr;
    NCS_Spacing_Column *spacing = nullptr;
    // The file name is passed empty, and the font read is the current one, not one chosen by the
    // operand.
    PS_Item *err = PS_Get_Type_1_Font_Font(Environment, fontname, Varying(), face, spacing, true);
    if (!err)
        PS_Type1_Font_Library_Create(PS_Get_String_Value(library), face, spacing);
    // Mended: the typeface read is not kept (the library step takes nothing).
    TGF_Dispose_Typeface(face);
    PS_Deaccess_Item(Environment, library);
    return err;
}

void Get_Word(int32_t &I, const Varying &Line_, Varying &Word)
{
    Word = "";
    int32_t n = static_cast<int32_t>(Line_.Length());
    const char *b = Line_.Body();
    if (I < 1)
        I = 1;
    while (I <= n && b[I - 1] == ' ')
        I++;
    while (I <= n && b[I - 1] != ' ') {
        Word += b[I - 1];
        I++;
    }
}

bool Get_Ascii_Code(PS_Item *Encoding, const Varying &Code_Name, int32_t &Ascii_Code)
{
    // A name of one character stands for itself: "A" gives 65 without a look at the encoding.
    if (Code_Name.Length() == 1) {
        Ascii_Code = static_cast<signed char>(Code_Name.Body()[0]);
        return true;
    }
    int32_t length = Encoding && Encoding->Item_Type == PS_TYPE_ARRAY ? PS_Array_Length(Encoding) : 0;
    // The search starts at 32 and the first match wins when a name occurs twice. Without a match
    // Ascii_Code is left where the loop stopped, 256 for a full encoding, so it has a meaning only
    // when true is returned.
    for (Ascii_Code = 32; Ascii_Code <= 255 && Ascii_Code < length; Ascii_Code++) {
        PS_Item *n = *PS_Array_Slot(Encoding, Ascii_Code);
        if (n && n->Item_Type == PS_TYPE_NAME && PS_Item_Text(n) == Code_Name)
            return true;
    }
    return false;
}
