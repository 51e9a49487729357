// The standard encoding vector of the text operators and of seac.
#pragma once

#include "ps_item.h"

// The glyph names of the codes 0 to 255.
extern const char *const PS_Standard_Encoding_Names[256];

// ".StandardEncoding": pushes a new array of 256 literal names (one shared
// ".notdef" item at every unnamed code).
PS_Item *PS_Function_standardencoding(PS_Environment *Environment);
