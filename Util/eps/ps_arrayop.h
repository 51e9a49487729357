// Array operators: array, length, get, put, getinterval, putinterval,
// aload, astore, forall ("]" and "}" are with the control operators).
#pragma once

#include "ps_item.h"

PS_Item *PS_Function_array(PS_Environment *Environment);
PS_Item *PS_Function_length(PS_Environment *Environment);
PS_Item *PS_Function_get(PS_Environment *Environment);
PS_Item *PS_Function_put(PS_Environment *Environment);
PS_Item *PS_Function_getinterval(PS_Environment *Environment);
PS_Item *PS_Function_putinterval(PS_Environment *Environment);
PS_Item *PS_Function_aload(PS_Environment *Environment);
PS_Item *PS_Function_astore(PS_Environment *Environment);
PS_Item *PS_Function_forall(PS_Environment *Environment);
