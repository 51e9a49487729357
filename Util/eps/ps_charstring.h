// The Type 1 charstring interpreter: decrypts and runs one charstring into
// the current path of the graphics state (character space through the CTM
// to device space), on the BuildChar operand stack of its own (24 items).
// endchar paints with the "fill" operator item of systemdict. Errors inside
// a charstring are shown on a debug line and dropped; the caller always
// gets null. Every operator spends one operation of the budget; callsubr
// nests at most PS_Max_Subr_Depth deep. Private "lenIV" gives the number of
// leading bytes to skip (4 when absent; below 0 the charstring is not
// encrypted).
#pragma once

#include <initializer_list>

#include "ps_item.h"

constexpr int32_t PS_Max_Subr_Depth = 10;

void PS_Execute_Charstring(PS_Environment *Environment, PS_Item *Charstring, PS_Item *&Proc);
// The lenIV of the current font (4 when absent).
int32_t PS_Charstring_LenIV(PS_Environment *Environment);
// Nesting of charstring runs now (0 outside a charstring); seac's flag.
int32_t PS_Charstring_Depth();
bool PS_In_Seac();
void PS_Set_In_Seac(bool On);

// The BuildChar stack.
bool PS_Push_Type1_BuildChar_Oper(PS_Environment *Environment, PS_Item *Item);
PS_Item *PS_Pop_Type1_BuildChar_Oper(PS_Environment *Environment);
PS_Item *PS_Get_Type1_BuildChar_Oper(PS_Environment *Environment, int32_t Item_Index);
// Pushes a new item (dropped when the stack is full); false when refused.
bool PS_Push_Type1_New(PS_Environment *Environment, PS_Item *Item);

// Operand checks on the BuildChar stack, the first set for the top item.
PS_Item *Op_Stack_Check(PS_Environment *Environment, int32_t Op_Count);
PS_Item *Build_Char_Type_Check(PS_Environment *Environment, std::initializer_list<PS_Item_Type_Set> Value_Types);

PS_Item *PS_Type1_Function_hstem(PS_Environment *Environment);
PS_Item *PS_Type1_Function_vstem(PS_Environment *Environment);
PS_Item *PS_Type1_Function_vmoveto(PS_Environment *Environment);
PS_Item *PS_Type1_Function_rlineto(PS_Environment *Environment);
PS_Item *PS_Type1_Function_hlineto(PS_Environment *Environment);
PS_Item *PS_Type1_Function_vlineto(PS_Environment *Environment);
PS_Item *PS_Type1_Function_rrcurveto(PS_Environment *Environment);
PS_Item *PS_Type1_Function_closepath(PS_Environment *Environment);
PS_Item *PS_Type1_Function_hsbw(PS_Environment *Environment);
PS_Item *PS_Type1_Function_endchar(PS_Environment *Environment);
PS_Item *PS_Type1_Function_rmoveto(PS_Environment *Environment);
PS_Item *PS_Type1_Function_hmoveto(PS_Environment *Environment);
PS_Item *PS_Type1_Function_vhcurveto(PS_Environment *Environment);
PS_Item *PS_Type1_Function_hvcurveto(PS_Environment *Environment);
PS_Item *PS_Type1_Function_dotsection(PS_Environment *Environment);
PS_Item *PS_Type1_Function_vstem3(PS_Environment *Environment);
PS_Item *PS_Type1_Function_hstem3(PS_Environment *Environment);
PS_Item *PS_Type1_Function_sbw(PS_Environment *Environment);
PS_Item *PS_Type1_Function_div(PS_Environment *Environment);
PS_Item *PS_Type1_Function_pop(PS_Environment *Environment);
PS_Item *PS_Type1_Function_setcurrpoint(PS_Environment *Environment);
