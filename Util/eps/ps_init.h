// Interpreter lifecycle: creating, resetting and deleting an environment,
// running files and modules, the host switches and the error report.
#pragma once

#include "ps_item.h"

// A new environment with the standard dictionaries, stacks and operators;
// runs the setup file (KDT_PS_SETUP completed from KDT_PS_SETUP_Default)
// when there is one (an empty KDT_PS_SETUP runs none). Environment is null
// when no record could be had.
void PS_Init(PS_Environment *&Environment, const Varying &KDT_PS_SETUP, const Varying &KDT_PS_SETUP_Default);
// Back to the state between documents: stacks emptied, the dictionary
// stack systemdict and userdict, procsets forgotten, initgraphics; a stopped
// run may go on (the abort and the spent budget are cleared).
void PS_Reset(PS_Environment *&Environment);
// Releases the environment with its dictionaries, stacks and graphics
// state; collected signets stay the host's.
void PS_Delete(PS_Environment *&Environment);
void PS_Load_File(PS_Environment *Environment, const Varying &Filename);
PS_Item *PS_Load_Module(PS_Environment *Environment, const Varying &Modulename);
PS_Item *PS_Test_Mode(PS_Environment *Environment);
PS_Item *PS_Test_Dump(PS_Environment *Environment);
PS_Item *PS_Set_Offset(PS_Environment *Environment);
PS_Item *PS_Set_Condition_Handler(PS_Environment *Environment);
void PS_Create_VM_Zone(PS_Environment *Environment);
void PS_Delete_VM_Zone(PS_Environment *Environment);
// Host-level error report: runs the error item under errordict, empties the
// operand and execution stacks, defines "dump" and "setconditionhandler".
void PS_Error_Message(PS_Environment *Environment, PS_Item *Error_Item);
