// Dictionary operators: dict, maxlength, begin, end, def, load, store,
// known, where, currentdict, countdictstack, dictstack, errordict,
// systemdict, userdict, .procset, bind.
#pragma once

#include "ps_item.h"

PS_Item *PS_Function_Dict(PS_Environment *Environment);
PS_Item *PS_Function_Maxlength(PS_Environment *Environment);
PS_Item *PS_Function_Begin(PS_Environment *Environment);
PS_Item *PS_Function_End(PS_Environment *Environment);
PS_Item *PS_Function_Def(PS_Environment *Environment);
PS_Item *PS_Function_load(PS_Environment *Environment);
PS_Item *PS_Function_store(PS_Environment *Environment);
PS_Item *PS_Function_known(PS_Environment *Environment);
PS_Item *PS_Function_where(PS_Environment *Environment);
PS_Item *PS_Function_currentdict(PS_Environment *Environment);
PS_Item *PS_Function_countdictstack(PS_Environment *Environment);
PS_Item *PS_Function_dictstack(PS_Environment *Environment);
PS_Item *PS_Function_errordict(PS_Environment *Environment);
PS_Item *PS_Function_systemdict(PS_Environment *Environment);
PS_Item *PS_Function_userdict(PS_Environment *Environment);
PS_Item *PS_Function_procset(PS_Environment *Environment);
PS_Item *PS_Function_bind(PS_Environment *Environment);
// Binds the operator names of a procedure and of the procedures inside it,
// each array once (a procedure that contains itself ends), with a work list.
void PS_bind(PS_Environment *Environment, PS_Item *Array_Item);
// One executable name: replaced by the operator it names when the array
// held the name's only reference.
void Exchange_Name(PS_Environment *Environment, PS_Item *&Name_Item);
