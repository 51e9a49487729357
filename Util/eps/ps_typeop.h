// Type, attribute and conversion operators.
#pragma once

#include "ps_item.h"

// Operators that work on the environment's operand stack, taking their operands from it and
// leaving their results there. Each returns null on success or an error item for the caller to
// handle, so results are never passed through the return value.
PS_Item *PS_Function_type(PS_Environment *Environment);
PS_Item *PS_Function_cvlit(PS_Environment *Environment);
PS_Item *PS_Function_cvx(PS_Environment *Environment);
PS_Item *PS_Function_xcheck(PS_Environment *Environment);
PS_Item *PS_Function_executeonly(PS_Environment *Environment);
PS_Item *PS_Function_noaccess(PS_Environment *Environment);
PS_Item *PS_Function_readonly(PS_Environment *Environment);
PS_Item *PS_Function_rcheck(PS_Environment *Environment);
PS_Item *PS_Function_wcheck(PS_Environment *Environment);
PS_Item *PS_Function_cvi(PS_Environment *Environment);
PS_Item *PS_Function_cvn(PS_Environment *Environment);
PS_Item *PS_Function_cvr(PS_Environment *Environment);
PS_Item *PS_Function_cvrs(PS_Environment *Environment);
PS_Item *PS_Function_cvs(PS_Environment *Environment);
