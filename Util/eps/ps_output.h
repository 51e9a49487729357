// Output operators: =, ==, print, flush, stack, pstack, echo. Text goes
// through the library's output sink.
#pragma once

#include <string>

#include "ps_item.h"

// "=": one line "(text)" for numbers, booleans, strings and names,
// "(-nonstringval-)" for the rest.
PS_Item *PS_Function_equalsign(PS_Environment *Environment);
// "==": one line in PostScript's == form (42, 3.5, (a\)b), /lit, exec,
// [1 2], {1 add}, --add--, -mark-, null, true); a dictionary, file, save
// object or stack as "-dicttype-", "-filetype-", "-savetype-",
// "-stacktype-". The default error handler runs it on the offending command.
PS_Item *PS_Function_equalequalsign(PS_Environment *Environment);
PS_Item *PS_Function_print(PS_Environment *Environment);
PS_Item *PS_Function_flush(PS_Environment *Environment);
PS_Item *PS_Function_stack(PS_Environment *Environment);
PS_Item *PS_Function_pstack(PS_Environment *Environment);
PS_Item *PS_Function_echo(PS_Environment *Environment);
// The == text of an item (without the line end): at most 100,000 elements
// of nested arrays, the rest as "...".
std::string PS_Equals_Text(PS_Item *Item);
