// Errors and operand checks. An error is an ordinary object: the handler
// stored under the error's name in errordict, or, without one, a new string
// "==" (whose execution prints the offending command). An error item always
// carries one reference for its receiver. Error items are never refused by
// the memory budget, so an error can always be reported.
#pragma once

#include "ps_item.h"

// The error names the interpreter raises. Beside PostScript's own list the
// interpreter raises "VMerror" when the memory budget refuses a record and
// the three overflow errors when a push finds its stack full.
extern const char *const PS_Error_Names[];
extern const int PS_Error_Name_Count;

// The error item for a name (never null).
PS_Item *PS_Get_Error_Item(PS_Environment *Environment, Varying Error_Name);
PS_Item *PS_Get_Error_Item(PS_Environment *Environment, const char *Error_Name);
// "VMerror", for a caller whose creator returned null. Clears VM_Refused.
PS_Item *PS_VM_Error(PS_Environment *Environment);

// Null when the operand stack holds at least Op_Count objects, else
// "stackunderflow".
PS_Item *PS_Op_Stack_Check(PS_Environment *Environment, int32_t Op_Count);
// One object against a type set: null object "stackunderflow", a type in the
// set null, any other "typecheck".
PS_Item *Type_Check(PS_Environment *Environment, PS_Item *Curr_Item, PS_Item_Type_Set Value_Types);
// The top operands against type sets, the first set for the top operand:
// "stackunderflow" when operands are missing, whatever their types, else the
// first "typecheck" from the top. Nothing is popped.
PS_Item *PS_Type_Check(PS_Environment *Environment, PS_Item_Type_Set Value_Types_1);
PS_Item *PS_Type_Check(PS_Environment *Environment, PS_Item_Type_Set Value_Types_1, PS_Item_Type_Set Value_Types_2);
PS_Item *PS_Type_Check(PS_Environment *Environment, PS_Item_Type_Set Value_Types_1, PS_Item_Type_Set Value_Types_2,
                       PS_Item_Type_Set Value_Types_3);
PS_Item *PS_Type_Check(PS_Environment *Environment, PS_Item_Type_Set Value_Types_1, PS_Item_Type_Set Value_Types_2,
                       PS_Item_Type_Set Value_Types_3, PS_Item_Type_Set Value_Types_4);
PS_Item *PS_Type_Check(PS_Environment *Environment, PS_Item_Type_Set Value_Types_1, PS_Item_Type_Set Value_Types_2,
                       PS_Item_Type_Set Value_Types_3, PS_Item_Type_Set Value_Types_4,
                       PS_Item_Type_Set Value_Types_5);
PS_Item *PS_Type_Check(PS_Environment *Environment, PS_Item_Type_Set Value_Types_1, PS_Item_Type_Set Value_Types_2,
                       PS_Item_Type_Set Value_Types_3, PS_Item_Type_Set Value_Types_4,
                       PS_Item_Type_Set Value_Types_5, PS_Item_Type_Set Value_Types_6);
PS_Item *PS_Type_Check(PS_Environment *Environment, PS_Item_Type_Set Value_Types_1, PS_Item_Type_Set Value_Types_2,
                       PS_Item_Type_Set Value_Types_3, PS_Item_Type_Set Value_Types_4,
                       PS_Item_Type_Set Value_Types_5, PS_Item_Type_Set Value_Types_6,
                       PS_Item_Type_Set Value_Types_7);
PS_Item *PS_Type_Check(PS_Environment *Environment, PS_Item_Type_Set Value_Types_1, PS_Item_Type_Set Value_Types_2,
                       PS_Item_Type_Set Value_Types_3, PS_Item_Type_Set Value_Types_4,
                       PS_Item_Type_Set Value_Types_5, PS_Item_Type_Set Value_Types_6,
                       PS_Item_Type_Set Value_Types_7, PS_Item_Type_Set Value_Types_8,
                       PS_Item_Type_Set Value_Types_9, PS_Item_Type_Set Value_Types_10,
                       PS_Item_Type_Set Value_Types_11, PS_Item_Type_Set Value_Types_12);
