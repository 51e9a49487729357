// Diagnostic dumps of items, stacks, dictionaries, arrays, strings, paths
// and the environment, written through the library's output sink. Offset is
// the width of the field in which the first text of a line stands
// right-aligned. PS_Dump_Item, the trace entry, writes nothing.
#pragma once

#include "ps_path.h"

extern const char *const PS_Item_Type_NAMES[14];

void PS_Dump_Item(PS_Item *Item, int32_t Offset);
// The full dump of one item, as the container dumps would write it.
void PS_Dump_Items(PS_Item *Item, int32_t Offset);
void PS_Dump_Stack(PS_Item *Stack, int32_t Offset);
void PS_Dump_Dict(PS_Item *Dict, int32_t Offset);
void PS_Dump_Array(PS_Item *Item, int32_t Offset);
void PS_Dump_String(PS_Item *Item);
void PS_Dump_Buffer(const Varying &Buffer);
void Write_Char(char Ch, int &J);
void PS_Dump_Path(PS_Path *PS_Path_);
PS_Item *PS_Dump_Environment(PS_Environment *Environment);
// The current path, then the statistics of every collected outline: the
// per-colour signets, Postscript_Sign and TGF_S (dumped in full first).
PS_Item *PS_Pathdump(PS_Environment *Environment);
PS_Item *PS_Show_Mem(PS_Environment *Environment);
