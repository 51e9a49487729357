// The graphics-state operators: gsave, grestore and grestoreall on the
// graphics stack of 20 states, and the setters and queries of the colour,
// line, dash, flatness, screen, transfer, black-generation and
// undercolour-removal parameters. Colours are kept as red, green and blue
// (never clamped) with their gray; the four procedure slots serve both the
// screens and the transfer functions.
#pragma once

#include "ps_item.h"

PS_Item *PS_Function_gsave(PS_Environment *Environment);
PS_Item *PS_Function_grestore(PS_Environment *Environment);
PS_Item *PS_Function_grestoreall(PS_Environment *Environment);
PS_Item *PS_Function_setlinewidth(PS_Environment *Environment);
PS_Item *PS_Function_currentlinewidth(PS_Environment *Environment);
PS_Item *PS_Function_setlinecap(PS_Environment *Environment);
PS_Item *PS_Function_currentlinecap(PS_Environment *Environment);
PS_Item *PS_Function_setlinejoin(PS_Environment *Environment);
PS_Item *PS_Function_currentlinejoin(PS_Environment *Environment);
PS_Item *PS_Function_setmiterlimit(PS_Environment *Environment);
PS_Item *PS_Function_currentmiterlimit(PS_Environment *Environment);
PS_Item *PS_Function_setdash(PS_Environment *Environment);
PS_Item *PS_Function_currentdash(PS_Environment *Environment);
PS_Item *PS_Function_setflat(PS_Environment *Environment);
PS_Item *PS_Function_currentflat(PS_Environment *Environment);
PS_Item *PS_Function_setgray(PS_Environment *Environment);
PS_Item *PS_Function_currentgray(PS_Environment *Environment);
PS_Item *PS_Function_sethsbcolor(PS_Environment *Environment);
PS_Item *PS_Function_currenthsbcolor(PS_Environment *Environment);
PS_Item *PS_Function_setrgbcolor(PS_Environment *Environment);
PS_Item *PS_Function_currentrgbcolor(PS_Environment *Environment);
PS_Item *PS_Function_setscreen(PS_Environment *Environment);
PS_Item *PS_Function_currentscreen(PS_Environment *Environment);
PS_Item *PS_Function_settransfer(PS_Environment *Environment);
PS_Item *PS_Function_currenttransfer(PS_Environment *Environment);
PS_Item *PS_Function_setblackgeneration(PS_Environment *Environment);
PS_Item *PS_Function_currblackgeneration(PS_Environment *Environment);
PS_Item *PS_Function_setcmykcolor(PS_Environment *Environment);
PS_Item *PS_Function_currentcmykcolor(PS_Environment *Environment);
PS_Item *PS_Function_setcolorscreen(PS_Environment *Environment);
PS_Item *PS_Function_currentcolorscreen(PS_Environment *Environment);
PS_Item *PS_Function_setcolortransfer(PS_Environment *Environment);
PS_Item *PS_Function_currcolortransfer(PS_Environment *Environment);
PS_Item *PS_Function_setundercolorrem(PS_Environment *Environment);
PS_Item *PS_Function_currundercolorrem(PS_Environment *Environment);
