// Glyph rendering and glyph metrics for the text operators: the character
// transformation, one glyph of a user font (BuildChar) or of a charstring
// font drawn and painted with systemdict's fill, a user glyph measured
// without painting, the hsbw width of a charstring read without running it,
// and pair kerning. Widths are in glyph space; 278 when none is known.
#pragma once

#include "ps_item.h"

// PS_Ctm := CTM x T(Curr_X, Curr_Y) x Font_Matrix.
void PS_Create_Char_CTM(const float (*Font_Matrix)[3], float Curr_X, float Curr_Y, const float (*CTM)[3],
                        MTH_3x3_Matrix &PS_Ctm);
PS_Item *PS_User_Font_Char_Show(PS_Environment *Environment, int32_t Code, PS_Item *Font_Item, PS_Item *Build_Char,
                                float &Width_X, float &Width_Y);
PS_Item *PS_Type1_Font_Char_Show(PS_Environment *Environment, int32_t Code, PS_Item *Encoding_Item,
                                 PS_Item *Charstring_Item, PS_Item *Metrics_Item, float &Width_X, float &Width_Y);
void PS_Get_User_Font_Charwidth(PS_Environment *Environment, int32_t Code, const float (*Font_Matrix)[3],
                                PS_Item *Build_Char, float &Char_Width);
// The advance of a charstring's hsbw; LenIV leading bytes are skipped (4
// normally; below 0 the charstring is not encrypted).
void PS_Get_Type1_Font_Charwidth(PS_Item *Charstring, int32_t &Char_Width, int32_t LenIV = 4);
void PS_Get_Spacing_Value(PS_Environment *Environment, int32_t Code_1, int32_t Code_2, PS_Item *Encoding_Item,
                          PS_Item *Spacing_Item, float &Spacing_Value);
// The width a Metrics entry gives (Found false when the name has none).
float PS_Metrics_Width(PS_Environment *Environment, PS_Item *Metrics_Item, PS_Item *Name, bool Exact_Pair,
                       bool &Found);
