// Arithmetic operators and random numbers. Integer add, sub, mul, neg and
// abs wrap at 32 bits; mixed operations run in extended precision and round
// to float. The seed of rand is one process-wide value.
#pragma once

#include "ps_item.h"

PS_Item *PS_Function_add(PS_Environment *Environment);
PS_Item *PS_Function_div(PS_Environment *Environment);
PS_Item *PS_Function_idiv(PS_Environment *Environment);
PS_Item *PS_Function_mod(PS_Environment *Environment);
PS_Item *PS_Function_mul(PS_Environment *Environment);
PS_Item *PS_Function_sub(PS_Environment *Environment);
PS_Item *PS_Function_abs(PS_Environment *Environment);
PS_Item *PS_Function_neg(PS_Environment *Environment);
PS_Item *PS_Function_ceiling(PS_Environment *Environment);
PS_Item *PS_Function_floor(PS_Environment *Environment);
PS_Item *PS_Function_round(PS_Environment *Environment);
PS_Item *PS_Function_truncate(PS_Environment *Environment);
PS_Item *PS_Function_sqrt(PS_Environment *Environment);
PS_Item *PS_Function_atan(PS_Environment *Environment);
PS_Item *PS_Function_cos(PS_Environment *Environment);
PS_Item *PS_Function_sin(PS_Environment *Environment);
PS_Item *PS_Function_exp(PS_Environment *Environment);
PS_Item *PS_Function_ln(PS_Environment *Environment);
PS_Item *PS_Function_log(PS_Environment *Environment);
PS_Item *PS_Function_rand(PS_Environment *Environment);
PS_Item *PS_Function_srand(PS_Environment *Environment);
PS_Item *PS_Function_rrand(PS_Environment *Environment);
// The seed of rand (0 at program start); tests reset it.
uint32_t &PS_Random_Seed();
