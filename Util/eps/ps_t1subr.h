// Type 1 subroutines, flex and accented characters: callsubr runs a
// charstring of the font's Private Subrs (at most PS_Max_Subr_Depth deep),
// callothersubr computes flex (0, 1, 2) and hint replacement (3) natively
// and runs every other number as a procedure of OtherSubrs, and seac draws a
// base and an accent glyph named through the standard encoding (the accent
// at adx + sbx - asb; never inside another seac).
#pragma once

#include "ps_item.h"

PS_Item *PS_Type1_Function_callsubr(PS_Environment *Environment);
PS_Item *PS_Type1_Function_callothersubr(PS_Environment *Environment);
PS_Item *PS_Type1_Function_seac(PS_Environment *Environment);
// Moves Count items from the BuildChar stack to the operand stack, the
// BuildChar top first.
void Push_Arg_To_Oper_Stack(int32_t Count, PS_Environment *Environment);

// The flex state (one per process): device points 0 to 7 and the next slot.
extern float Flex_X[8], Flex_Y[8];
extern int32_t Flex_Index;
void PS_Reset_Flex_State();
