// Operator table and dispatch: PS_Define_OpCodes binds the 261 names to
// operator items in systemdict; PS_Exec_OpCode runs an operator item, its
// native procedure or the procedure of its opcode, and pushes the operator's
// name as the offending command when it fails. Opcodes whose procedures are
// not built yet fail with "undefined".
#pragma once

#include "ps_item.h"

struct PS_OpCode_Row {
    const char *Name;
    PS_OpCode OpCode;
};
constexpr int PS_OpCode_Rows = 261;
extern const PS_OpCode_Row PS_OpCode_Table[PS_OpCode_Rows];
// "PS_OP_POP" and the like, by opcode, for the dumps.
extern const char *const PS_OpCode_NAMES[PS_OpCode_Count];
// The name the dispatcher pushes when the opcode fails ("exit" for break).
extern const char *const PS_OpCode_Error_Names[PS_OpCode_Count];
const char *PS_OpCode_Error_Name(int32_t OpCode);

// Registers every row into Dict; a refused row writes "(PS_Defin) Define
// Opcode fatal error !!" and registration goes on.
void PS_Define_OpCodes(PS_Environment *Environment, PS_Item *Dict);
PS_Item *PS_Exec_OpCode(PS_Environment *Environment, PS_Item *OpCode_Item);
// What PS_Exec_OpCode gives when the operator's own procedure returned
// Error (the operator's name pushed where its errors name it).
PS_Item *PS_OpCode_Error(PS_Environment *Environment, PS_Item *OpCode_Item, PS_Item *Error);
// The procedure of an opcode (null: none yet); the later operator families
// set theirs.
PS_Function PS_OpCode_Procedure(int32_t OpCode);
void PS_Set_OpCode_Procedure(int32_t OpCode, PS_Function Procedure);
