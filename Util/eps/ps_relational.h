// Relational, boolean and bitwise operators. Ordering compares numbers as
// floats; strings and names compare without their trailing blanks; arrays
// are equal when they hold the same element items.
#pragma once

#include "ps_item.h"

PS_Item *PS_Function_eq(PS_Environment *Environment);
PS_Item *PS_Function_ne(PS_Environment *Environment);
PS_Item *PS_Function_ge(PS_Environment *Environment);
PS_Item *PS_Function_gt(PS_Environment *Environment);
PS_Item *PS_Function_le(PS_Environment *Environment);
PS_Item *PS_Function_lt(PS_Environment *Environment);
PS_Item *PS_Function_and(PS_Environment *Environment);
PS_Item *PS_Function_not(PS_Environment *Environment);
PS_Item *PS_Function_or(PS_Environment *Environment);
PS_Item *PS_Function_xor(PS_Environment *Environment);
PS_Item *PS_Function_bitshift(PS_Environment *Environment);
