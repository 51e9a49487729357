// Dictionaries and name lookup. Every key is reduced to a key text and two
// keys are one key exactly when their texts are equal: a string and a name
// with the same characters, the boolean true and the name true, the integer
// 1 and the real 1.0. The text is hashed into a prime-sized slot array with
// linear probing; look-ups go through a second, hashed index of the slots
// (a hash of the whole text, at most half full), so that they cost the same
// for a key that is there and for one that is not, however full the slots.
// A key with an empty text is neither defined nor found.
#pragma once

#include "ps_item.h"

// The key text of an item: for an integer a blank and eight lower-case
// hexadecimal digits of its 32-bit pattern; for a real with an integral
// value in the 32-bit range the text of that integer, for any other real the
// shortest decimal text that reads back to the same float; "true" or
// "false"; the characters of a string's view or of a name. Empty for null;
// for items of no key type "PS_Create_StringVal called; wrong item type" is
// written and the text is empty.
void PS_Create_Stringval(PS_Item *Item, Varying &StringVal);
// Same item, or both non-empty, equal key texts of the same type.
Boolean PS_Compare_Item_By_Stringval(PS_Item *Item_1, PS_Item *Item_2);
// Home slot of a key text in a dictionary of Max slots.
uint32_t PS_Key_Code(const Varying &Key, int32_t Max);
uint32_t PS_Key_Code(const char *Key, int32_t Length, int32_t Max);

// Lookups give the caller a reference to the value found.
PS_Item *PS_Lookup_Dict_by_Name(PS_Item *Dict, const Varying &Key_Name);
PS_Item *PS_Lookup_By_Name(PS_Environment *Environment, const Varying &Key, PS_Item *&Key_Value);
PS_Item *PS_Lookup(PS_Environment *Environment, PS_Item *Key, PS_Item *&Key_Value);
PS_Item *PS_Lookup_Item(PS_Environment *Environment, PS_Item *Dict, PS_Item *Key, PS_Item *&P_Value);
// The value of a name (its interned record) through the dictionary stack,
// as PS_Lookup finds it, but without a reference; null when undefined.
PS_Item *PS_Lookup_Name_Record(PS_Environment *Environment, const PS_Name *Name);

// Definitions take a reference to the key (a new entry) and to the value.
PS_Item *PS_Define_Item(PS_Environment *Environment, PS_Item *Dict, PS_Item *Key, PS_Item *P_Value);
PS_Item *PS_Define(PS_Environment *Environment, PS_Item *Key, PS_Item *P_Value);
PS_Item *PS_Define_by_Name(PS_Environment *Environment, PS_Item *Dict, const Varying &Key, PS_Item *P_Value);
PS_Item *PS_Define_Function(PS_Environment *Environment, const Varying &Function_Name,
                            PS_Function User_Defined_Function);
// Turns the operator item found under the name into the native procedure,
// in place, so that every holder of the item (procedures bound before) runs
// the procedure.
PS_Item *PS_Redefine_Function(PS_Environment *Environment, const Varying &Function_Name,
                              PS_Function User_Defined_Function);
// Removes an entry; returns its value with the dictionary's reference, or
// null. The rest of the probe run is placed again so that every later key
// stays findable.
PS_Item *PS_Undefine_Item(PS_Environment *Environment, PS_Item *Dict, PS_Item *Key);
// For code that writes a dictionary's slots itself (copies): the index is
// made again at the next look-up.
void PS_Dict_Slots_Changed(PS_Item *Dict);
// Slot of a key in a dictionary item, -1 when absent; no reference changes.
int32_t PS_Locate_Key(PS_Item *Dict, PS_Item *Key);
// The topmost dictionary of the dictionary stack holding the key, and the
// slot (no reference taken); null and -1 when none holds it.
void PS_Locate_Dict(PS_Environment *Environment, PS_Item *Key, PS_Item *&Dict, int32_t &Index);
