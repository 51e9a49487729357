// Output operators. "==" is the default error handler's operator.
#pragma once

#include "ps_item.h"

// Pops one operand; a dictionary, file, save object or stack writes its
// type line ("-dicttype-" ...), every other item goes to the item dump.
PS_Item *PS_Function_equalequalsign(PS_Environment *Environment);
