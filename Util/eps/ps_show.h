// Text showing: each character of a string drawn with the current font at
// the pen (user space), glyph by glyph through the character transformation,
// then the current point moved past the text and a new subpath started
// there. show reads line feed and carriage return as line moves and keeps
// outlines that fill did not consume (charpath) behind the path; ashow,
// widthshow and awidthshow add their offsets; kshow runs its procedure
// between characters with the two codes pushed; stringwidth measures.
#pragma once

#include "ps_item.h"

// The code at Position (1-based); a backslash and three octal digits read
// as one character (Position moves to the last digit).
int32_t PS_Char_Decode(PS_Item *Encoding, const Varying &Text, int32_t &Position);

PS_Item *PS_Function_show(PS_Environment *Environment);
PS_Item *PS_Function_ashow(PS_Environment *Environment);
PS_Item *PS_Function_widthshow(PS_Environment *Environment);
PS_Item *PS_Function_awidthshow(PS_Environment *Environment);
PS_Item *PS_Function_kshow(PS_Environment *Environment);
PS_Item *PS_Function_stringwidth(PS_Environment *Environment);
