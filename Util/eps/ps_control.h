// Control operators, and the construction operators "]" and "}". Loops and
// stopped run their procedure in a nested execution. exit leaves the body
// of the innermost loop at once, from any depth of if, ifelse, exec and
// procedures (inside another nested run, such as a glyph's BuildChar, it
// pops the innermost running object; between stopped and its loop, and
// outside every loop, it is "invalidexit"); stop, and an error inside
// stopped, unwind the execution stack to the innermost stopped at once,
// every loop between ending without another pass, and that stopped pushes
// true (without a stopped the run ends). A loop whose procedure
// cannot be pushed, or nesting beyond the budget's limit, ends with
// "limitcheck"; every pass spends one operation of the budget.
#pragma once

#include "ps_item.h"

// One pass of a loop: an operation spent, the procedure pushed and run.
// Null, or the error that ends the loop ("limitcheck" for a full execution
// stack or nesting at its limit). A pass of something that is no loop for
// exit (the data procedure of image) runs as PS_Frame_Plain.
PS_Item *PS_Run_Pass(PS_Environment *Environment, PS_Item *Proc, PS_Frame_Kind Kind = PS_Frame_Loop);

PS_Item *PS_Function_exec(PS_Environment *Environment);
PS_Item *PS_Function_If(PS_Environment *Environment);
PS_Item *PS_Function_ifelse(PS_Environment *Environment);
PS_Item *PS_Function_loop(PS_Environment *Environment);
PS_Item *PS_Function_for(PS_Environment *Environment);
PS_Item *PS_Function_repeat(PS_Environment *Environment);
PS_Item *PS_Function_Exit(PS_Environment *Environment);
PS_Item *PS_Function_stop(PS_Environment *Environment);
PS_Item *PS_Function_stopped(PS_Environment *Environment);
// The milliseconds of processor time the interpreter used since the
// environment was made, as an integer (modulo 2^31).
PS_Item *PS_Function_usertime(PS_Environment *Environment);
PS_Item *PS_Function_countexecstack(PS_Environment *Environment);
PS_Item *PS_Function_execstack(PS_Environment *Environment);
PS_Item *PS_Function_quit(PS_Environment *Environment);
PS_Item *PS_Function_start(PS_Environment *Environment);
PS_Item *PS_Function_bracketright(PS_Environment *Environment);
PS_Item *PS_Function_braceright(PS_Environment *Environment);
