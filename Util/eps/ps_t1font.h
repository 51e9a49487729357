// Type 1 fonts as a whole: the eexec operator, the font reading that runs
// every character of the current font (charstrings, or BuildChar for a user
// font) into signets of an outline typeface, and the lookups the reading
// and seac share.
#pragma once

#include "ps_item.h"

struct PS_Code_Name_Type {
    Varying Name;
    int32_t VAX_Code;
};
constexpr int PS_Accented_Char_Count = 61;
typedef PS_Code_Name_Type PS_Undecoded_Name_Array[PS_Accented_Char_Count];

PS_Item *PS_Function_eexec(PS_Environment *Environment);

// Lookups of a font item: null, or "invalidfont" with every output null.
PS_Item *PS_Get_FontType(PS_Environment *Environment, PS_Item *Font_Item, PS_Item *&Font_Type);
PS_Item *PS_Get_User_Font_Items(PS_Environment *Environment, PS_Item *Font_Item, PS_Item *&Build_Char,
                                PS_Item *&Encoding);
PS_Item *PS_Get_Type1_Font_Items(PS_Environment *Environment, PS_Item *Font_Item, PS_Item *&Font_Matrix,
                                 PS_Item *&Chars_Item, PS_Item *&Encoding);

void PS_Define_Accented_Char_Name(PS_Undecoded_Name_Array &Accented_Char_Name);
bool PS_Get_Code(int32_t &Code);
bool PS_Get_Char_Name_Item(PS_Environment *Environment, PS_Item *&Name_Item, int32_t &Code, int32_t Font_Type,
                           PS_Item *Encoding, PS_Undecoded_Name_Array &Accented_Char_Name);
void PS_Define_Signet_Name(PS_Environment *Environment, int32_t Code, const Varying &Char_Name, int32_t Font_Type,
                           PS_Undecoded_Name_Array &Accented_Char_Name);

// Reads every character of the current font (or of the font PS_Fontname
// names) into a new typeface; null, or the error with Archive_Data null.
PS_Item *PS_Get_Type_1_Font_Font(PS_Environment *Environment, Varying &Fontname, Varying Filename,
                                 TGF_Typeface *&Archive_Data, NCS_Spacing_Column *&Spacing_Table,
                                 Boolean Copy_On_Ref);
PS_Item *PS_Function_Type1fontlibrary(PS_Environment *Environment);

// The steps that would turn a typeface into further products: empty.
void PS_Type1_Font_Spacing_Table(const Varying &Filename, PS_Item *Encoding, int32_t &Scale_Faktor,
                                 int32_t &Italic_Angle, NCS_Spacing_Column *&Spacing_Table);
void PS_Type1_Font_Typeface_To_TDS(int32_t Scale_Faktor, int32_t Italic_Angle, PS_Item *Font_Matrix,
                                   TGF_Typeface *Typeface);
void PS_Type1_Font_NCS(TGF_Typeface *Typeface);
void PS_Type1_Font_Library_Create(const Varying &Library_Name, TGF_Typeface *Typeface,
                                  NCS_Spacing_Column *Spacing_Table);

// Text routines beside the reading.
void Get_Word(int32_t &I, const Varying &Line_, Varying &Word);
bool Get_Ascii_Code(PS_Item *Encoding, const Varying &Code_Name, int32_t &Ascii_Code);
