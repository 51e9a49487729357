// Object copying, from shallow to deep. Results are new items with count 0
// (or the source itself where said), null for what cannot be copied and when
// the memory budget refuses a record (a partial copy is freed again).
#pragma once

#include "ps_item.h"

// A new item for the source: simple values and marks copied, strings and
// arrays as new views on the same body, a dictionary item on the same
// dictionary, a name as a new name, an operator as a new operator with the
// same procedure, a graphics state with its own paths; files and stacks are
// the source itself; the procedure mark gives null. The attribute is the
// source's.
PS_Item *PS_Copy(PS_Environment *Environment, PS_Item *Item);
// A deep copy: arrays, strings and dictionaries are copied all the way
// down. Each array view and each dictionary is copied once, so a value that
// contains itself gives a copy that contains itself. No native recursion.
PS_Item *PS_Copy_incl_Value(PS_Environment *Environment, PS_Item *Item);
// One level of a font dictionary: a new dictionary (or array) whose slots
// hold the source's own items, a string with a copy of its text.
PS_Item *PS_Copy_Font(PS_Environment *Environment, PS_Item *Item);
// The graphics state of Copy_Item becomes that of Graph_Item without paths.
void PS_Copy_Graphic_Data_No_Path(PS_Environment *Environment, PS_Item *Graph_Item, PS_Item *Copy_Item);
