// save, restore and vmstatus: save and restore the graphics state only,
// without its paths; vmstatus reports 0 0 0.
#pragma once

#include "ps_item.h"

PS_Item *PS_Function_save(PS_Environment *Environment);
PS_Item *PS_Function_restore(PS_Environment *Environment);
PS_Item *PS_Function_vmstatus(PS_Environment *Environment);
