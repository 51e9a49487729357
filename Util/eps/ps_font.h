// Fonts: what counts as a font dictionary, the font directory and the font
// operators. A font is a dictionary with an integer FontType 1 to 3, a
// FontMatrix of six numbers, an Encoding of 256 elements, a FontBBox and,
// for type 3, a BuildChar. The directory maps font names to fonts or to the
// names of font files (file references). .findfont loads a missing font
// from its file "<name>.XDPS$OUTLINE" in the font folder (the working
// directory while none is named) and substitutes Helvetica for a font it
// cannot find.
#pragma once

#include "ps_item.h"

// Null for a valid font, else "invalidfont".
PS_Item *PS_Check_Font(PS_Environment *Environment, PS_Item *Font_Item);
// The font checked; on success the three outputs hold a reference each.
PS_Item *PS_Get_Font_Matrix_Type_Encoding(PS_Environment *Environment, PS_Item *Font_Item,
                                          PS_Item *&Font_Matrix_Item, PS_Item *&Font_Type, PS_Item *&Encoding);
// The entries the text operators read: the font matrix in 3x3 form, and
// references to FontType, Encoding, Metrics, Kerning and CharStrings (types
// 1 and 2) or BuildChar (type 3); absent optional entries stay null.
PS_Item *PS_Font_Special_Items(PS_Environment *Environment, PS_Item *Font_Item, PS_Item *&Font_Type,
                               MTH_3x3_Matrix &Font_Matrix, PS_Item *&Encoding_Item, PS_Item *&Metrics_Item,
                               PS_Item *&Kerning_Item, PS_Item *&Chars_Item, PS_Item *&Build_Char);
// The native procedure that does nothing (put in place of fill while
// glyphs are kept in the path or only measured).
PS_Item *PS_Null_Function(PS_Environment *Environment);

// The text of a string or name item (empty for any other).
Varying PS_Item_Text(PS_Item *Item);

PS_Item *PS_Function_definefont(PS_Environment *Environment);
PS_Item *PS_Function_findfont(PS_Environment *Environment);
PS_Item *PS_Function_scalefont(PS_Environment *Environment);
PS_Item *PS_Function_makefont(PS_Environment *Environment);
PS_Item *PS_Function_setfont(PS_Environment *Environment);
PS_Item *PS_Function_currentfont(PS_Environment *Environment);
PS_Item *PS_Function_fontdirectory(PS_Environment *Environment);
