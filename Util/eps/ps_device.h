// Device, imaging and cache operators. There is no output device: these
// operators consume their operands, keep the few values other operators
// read (the matrices, the character metrics of the cache device) and print
// a notice where data is thrown away. The default stroke, fill and eofill
// discard the path, as newpath does; the EPS import attaches its own native
// procedures to these names. image and imagemask run their procedure once
// per row, every row spending one operation of the budget.
#pragma once

#include "ps_item.h"

PS_Item *PS_Function_nulldevice(PS_Environment *Environment);
PS_Item *PS_Function_showpage(PS_Environment *Environment);
PS_Item *PS_Function_copypage(PS_Environment *Environment);
PS_Item *PS_Function_erasepage(PS_Environment *Environment);
PS_Item *PS_Function_banddevice(PS_Environment *Environment);
PS_Item *PS_Function_framedevice(PS_Environment *Environment);
PS_Item *PS_Function_renderbands(PS_Environment *Environment);
PS_Item *PS_Function_image(PS_Environment *Environment);
PS_Item *PS_Function_imagemask(PS_Environment *Environment);
PS_Item *PS_Function_stroke(PS_Environment *Environment);
PS_Item *PS_Function_fill(PS_Environment *Environment);
PS_Item *PS_Function_eofill(PS_Environment *Environment);
PS_Item *PS_Function_cachestatus(PS_Environment *Environment);
PS_Item *PS_Function_setcachedevice(PS_Environment *Environment);
PS_Item *PS_Function_setcharwidth(PS_Environment *Environment);
PS_Item *PS_Function_setcachelimit(PS_Environment *Environment);
// library: finishes the collected outline (an LC tree made ZQ, moved left
// by its side bearing) and gives up the environment's outlines.
PS_Item *PS_Function_Library(PS_Environment *Environment);
