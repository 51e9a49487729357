// Dictionaries: key texts, hashing with linear probing, lookup through the
// dictionary stack, definition and removal.
#include "ps_dict.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ps_error.h"
#include "ps_exec.h"
#include "ps_stack.h"
#include "util_out.h"

namespace {

// The key text of an item without building a string: it points into the
// item's own characters, or into the buffer for numbers and booleans.
struct KeyText {
    // For numbers this points into the record's own Buffer, so a KeyText is passed by reference: a
    // plain copy would still point into the old one. For strings and names it is valid as long as
    // the item's characters stay where they are.
    const char *Text = nullptr;
    int32_t Length = 0;
    const PS_Name *Name = nullptr; // a name's record, which knows its hash
    char Buffer[32];
};

void integerText(uint32_t Value, KeyText &K)
{
    // Eight hexadecimal digits behind a blank: 10 gives " 0000000a" and -1 gives " ffffffff", nine
    // characters each. The blank keeps a number apart from a name with the same digits.
    K.Length = std::snprintf(K.Buffer, sizeof K.Buffer, "%9.8x", Value);
    K.Text = K.Buffer;
}

void realText(float Value, KeyText &K)
{
    // A whole real takes the text of the integer, so 3.0 and 3 are the same key. The upper bound
    // is exclusive because 2147483648 no longer fits the cast to int32_t.
    if (std::isfinite(Value) && Value == std::trunc(Value) && Value >= -2147483648.0f && Value < 2147483648.0f) {
        integerText(static_cast<uint32_t>(static_cast<int32_t>(Value)), K);
        return;
    }
    if (std::isnan(Value)) {
        K.Length = std::snprintf(K.Buffer, sizeof K.Buffer, "nan");
    } else {
        // Takes the shortest text that reads back as the same float: 0.5 is done after one digit.
        // Nine digits are enough for every float, so different values get different texts.
        for (int digits = 1; digits <= 9; digits++) {
            K.Length = std::snprintf(K.Buffer, sizeof K.Buffer, "%.*g", digits, static_cast<double>(Value));
            if (std::strtof(K.Buffer, nullptr) == Value)
                break;
        }
    }
    K.Text = K.Buffer;
}

// False for items that are no keys (nothing is written).
bool keyText(const PS_Item *Item, KeyText &K)
{
    // True with a length of 0 means a type that can be a key but has no text, such as an empty
    // string. Callers have to test the length as well as the result.
    K.Text = nullptr;
    K.Length = 0;
    if (!Item)
        return false;
    switch (Item->Item_Type) {
    case PS_TYPE_INTEGER:
        integerText(static_cast<uint32_t>(Item->UU.Integer_Val), K);
        return true;
    case PS_TYPE_REAL:
        realText(Item->UU.Real_Val, K);
        return true;
    case PS_TYPE_BOOLEAN:
        // The same text as a name, so a boolean finds the entry of the name "true" or "false".
        K.Text = Item->UU.Boolean_Val ? "true" : "false";
        K.Length = Item->UU.Boolean_Val ? 4 : 5;
        return true;
    case PS_TYPE_STRING: {
        const PS_String *s = Item->UU.String_Val;
        // Start counts from 1. A view that lies outside its body counts as empty.
        if (s && s->Body && s->Length > 0 && s->Start >= 1) {
            int32_t have = static_cast<int32_t>(s->Body->Varying_String.Length());
            if (s->Start <= have) {
                K.Text = s->Body->Varying_String.Body() + (s->Start - 1);
                // The view is cut at the end of the body: with 5 characters, start 4 and length 4
                // give 2 characters.
                K.Length = s->Length < have - s->Start + 1 ? s->Length : have - s->Start + 1;
            }
        }
        return true;
    }
    case PS_TYPE_NAME:
        if (Item->UU.Name_Val) {
            K.Text = Item->UU.Name_Val->Body.Body();
            K.Length = static_cast<int32_t>(Item->UU.Name_Val->Body.Length());
            K.Name = Item->UU.Name_Val;
        }
        return true;
    default:
        return false;
    }
}

bool sameText(const KeyText &A, const char *Text, int32_t Length)
{
    // An empty text equals nothing, not even another empty text.
    return A.Length == Length && Length > 0 && std::memcmp(A.Text, Text, static_cast<size_t>(Length)) == 0;
}

bool isDict(const PS_Item *Dict)
{
    // The demand for a positive capacity also protects the callers, which compute slots modulo
    // Max_Length.
    return Dict && Dict->Item_Type == PS_TYPE_DICT && Dict->UU.Dict_Val && Dict->UU.Dict_Val->Max_Length > 0 &&
           Dict->UU.Dict_Val->Dict_Name && Dict->UU.Dict_Val->Dict_Value;
}

uint32_t textHash(const char *Text, int32_t Length) { return PS_Text_Hash(Text, Length); }

// The index's hash of a key text: a name's record holds it.
uint32_t hashOf(const KeyText &K) { return K.Name ? K.Name->Hash : textHash(K.Text, K.Length); }

uint32_t keyHash(const PS_Item *Key)
{
    KeyText kt;
    keyText(Key, kt);
    return hashOf(kt);
}

// Slot numbers are stored plus one, so that 0 can mark an empty entry. The mask relies on
// Index_Size being a power of two, and the search on at least one empty entry. With 16 entries, a
// hash ending in hexadecimal f starts at 15 and goes on at 0.
void indexInsert(PS_Dict *D, uint32_t Hash, int32_t Slot)
{
    const uint32_t mask = static_cast<uint32_t>(D->Index_Size) - 1;
    for (uint32_t i = Hash & mask;; i = (i + 1) & mask)
        if (!D->Index[i].Slot) {
            D->Index[i] = {Hash, Slot + 1};
            return;
        }
}

// Builds the index from the slots alone, so code that writes slots directly needs to do no more
// than set Index_Stale.
void indexRebuild(PS_Dict *D)
{
    for (int32_t i = 0; i < D->Index_Size; i++)
        D->Index[i] = {0, 0};
    for (int32_t i = 0; i < D->Max_Length; i++)
        if (D->Dict_Name[i])
            indexInsert(D, keyHash(D->Dict_Name[i]), i);
    D->Index_Stale = false;
}

// More than a test: a stale index is rebuilt here before it is used. Twice as many entries as
// slots means that at least half stay empty, which is what ends the probe loops of the index.
bool indexed(PS_Dict *D)
{
    if (!D->Index || D->Index_Size < 2 * D->Max_Length)
        return false;
    if (D->Index_Stale)
        indexRebuild(D);
    return true;
}

// The index entry of the slot (found through the hash of its key), or -1.
int32_t indexEntryOf(const PS_Dict *D, uint32_t Hash, int32_t Slot)
{
    // The hash just leads to the right run. The entry is recognised by its slot number, so keys
    // with equal hashes are not confused.
    const uint32_t mask = static_cast<uint32_t>(D->Index_Size) - 1;
    for (uint32_t i = Hash & mask; D->Index[i].Slot; i = (i + 1) & mask)
        if (D->Index[i].Slot == Slot + 1)
            return static_cast<int32_t>(i);
    return -1;
}

// Removes one entry of the index, moving back the later entries of its run
// that may not stand behind the gap.
void indexErase(PS_Dict *D, int32_t Entry)
{
    // An empty entry ends a search, so a gap may not stay inside a run. With homes 3, 3, 4 at
    // entries 3, 4, 5, erasing entry 3 moves the second to 3 and the third to 4, and entry 5
    // becomes the empty one.
    const uint32_t mask = static_cast<uint32_t>(D->Index_Size) - 1;
    uint32_t hole = static_cast<uint32_t>(Entry);
    D->Index[hole].Slot = 0;
    for (uint32_t j = (hole + 1) & mask; D->Index[j].Slot; j = (j + 1) & mask) {
        const uint32_t home = D->Index[j].Hash & mask;
        // The entry stays when its home lies cyclically in (hole, j].
        const bool stays = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
        if (stays)
            continue;
        D->Index[hole] = D->Index[j];
        D->Index[j].Slot = 0;
        hole = j;
    }
}

// The slot holding the text, or -1: through the index when the dictionary
// has one, else along the probe run from the home slot.
int32_t findSlot(PS_Dict *D, const char *Text, int32_t Length, uint32_t Hash)
{
    if (indexed(D)) {
        const uint32_t hash = Hash;
        const uint32_t mask = static_cast<uint32_t>(D->Index_Size) - 1;
        for (uint32_t i = hash & mask; D->Index[i].Slot; i = (i + 1) & mask) {
            // The full hash is compared first, so texts are read just for entries that very
            // probably match.
            if (D->Index[i].Hash != hash)
                continue;
            const int32_t slot = D->Index[i].Slot - 1;
            const PS_Item *key = slot < D->Max_Length ? D->Dict_Name[slot] : nullptr;
            KeyText kt;
            // The same character storage means the same name record, which saves the comparison of
            // the texts.
            if (key && key->Item_Type == PS_TYPE_NAME && key->UU.Name_Val && key->UU.Name_Val->Body.Body() == Text)
                return slot; // the same name record
            if (key && keyText(key, kt) && sameText(kt, Text, Length))
                return slot;
        }
        // A miss in the index is final, with no second search through the slots. Slots written
        // without marking the index stale would therefore not be found.
        return -1;
    }
    int32_t max = D->Max_Length;
    int32_t i = static_cast<int32_t>(PS_Key_Code(Text, Length, max));
    // The count ends the walk in a full dictionary, where no empty slot would.
    for (int32_t k = 0; k < max; k++) {
        const PS_Item *key = D->Dict_Name[i];
        // An empty slot proves the key absent. This holds because PS_Undefine_Item closes the gap
        // it makes.
        if (!key)
            return -1;
        KeyText kt;
        keyText(key, kt);
        if (sameText(kt, Text, Length))
            return i;
        i = (i + 1) % max;
    }
    return -1;
}

// The slot where a new key of the text goes: the first empty slot of the
// run from its home slot; -1 when there is none. Steps counts the slots
// passed.
int32_t freeSlot(const PS_Dict *D, const char *Text, int32_t Length, int64_t &Steps)
{
    // Slots are given out by PS_Key_Code even when the dictionary has an index, since
    // PS_Undefine_Item works on the probe runs in both cases.
    int32_t max = D->Max_Length;
    int32_t i = static_cast<int32_t>(PS_Key_Code(Text, Length, max));
    for (int32_t k = 0; k < max; k++) {
        Steps += 1;
        if (!D->Dict_Name[i])
            return i;
        i = (i + 1) % max;
    }
    return -1;
}

int32_t locate(const PS_Item *Dict, const KeyText &K)
{
    if (!isDict(Dict) || K.Length <= 0)
        return -1;
    return findSlot(Dict->UU.Dict_Val, K.Text, K.Length, hashOf(K));
}

int32_t locate(const PS_Item *Dict, const char *Text, int32_t Length)
{
    KeyText k;
    k.Text = Text;
    k.Length = Length;
    return locate(Dict, k);
}

// The value under a key text in the dictionary stack, from the top; no
// reference taken.
PS_Item *stackLookup(PS_Environment *Environment, const KeyText &K)
{
    if (!Environment || K.Length <= 0)
        return nullptr;
    // Computed once for the whole stack, as the hash does not depend on a dictionary's size.
    const uint32_t hash = hashOf(K);
    int32_t depth = PS_Stack_Length(Environment->PS_Dict_Stack);
    // Position 1 is the top, and the first hit wins, so a definition in an upper dictionary hides
    // the same key further down.
    for (int32_t pos = 1; pos <= depth; pos++) {
        PS_Item *dict = PS_Get_Dict(Environment, pos);
        if (!isDict(dict))
            continue;
        PS_Dict *D = dict->UU.Dict_Val;
        int32_t i = findSlot(D, K.Text, K.Length, hash);
        if (i >= 0)
            return D->Dict_Value[i];
    }
    return nullptr;
}

PS_Item *stackLookup(PS_Environment *Environment, const char *Text, int32_t Length)
{
    KeyText k;
    k.Text = Text;
    k.Length = Length;
    return stackLookup(Environment, k);
}

} // namespace

void PS_Create_Stringval(PS_Item *Item, Varying &StringVal)
{
    // Emptied first, so an item without a key text leaves an empty string along with the notice.
    StringVal = "";
    if (!Item)
        return;
    KeyText k;
    if (keyText(Item, k)) {
        if (k.Length > 0)
            StringVal.Append(k.Text, static_cast<unsigned short>(k.Length));
        return;
    }
    switch (Item->Item_Type) {
    case PS_TYPE_ARRAY:
    case PS_TYPE_DICT:
    case PS_TYPE_OpCode:
    case PS_TYPE_FILE:
    case PS_TYPE_MARK:
    case PS_TYPE_NULL:
    case PS_TYPE_SAVE:
    case PS_TYPE_STACK:
    case PS_TYPE_PROC:
        utilOutputText("PS_Create_StringVal called; wrong item type\n");
        break;
    default:
        break;
    }
}

Boolean PS_Compare_Item_By_Stringval(PS_Item *Item_1, PS_Item *Item_2)
{
    // The same item equals itself even when its type has no key text. Two nulls are not equal.
    if (Item_1 && Item_1 == Item_2)
        return true;
    // Stricter than a dictionary lookup: the integer 3 and the real 3.0 are one key there but
    // differ here because of their types.
    if (!Item_1 || !Item_2 || Item_1->Item_Type != Item_2->Item_Type)
        return false;
    KeyText a, b;
    if (!keyText(Item_1, a) || !keyText(Item_2, b))
        return false;
    return sameText(a, b.Text, b.Length);
}

uint32_t PS_Key_Code(const char *Key, int32_t Length, int32_t Max)
{
    if (Max <= 0)
        return 0;
    const unsigned char *t = reinterpret_cast<const unsigned char *>(Key);
    uint32_t h = 0;
    int32_t words;
    if (Length < 32) {
        // The one to three bytes left after the whole words start the value, and the words are
        // combined into it by exclusive or. For "abcde" the rest is 0x65 and the word 0x64636261,
        // together 0x64636204; with 16 slots the home is 4.
        words = Length / 4;
        int32_t rest = Length % 4;
        for (int32_t j = 0; j < rest; j++)
            h |= static_cast<uint32_t>(t[4 * words + j]) << (8 * j);
    } else {
        // From 32 bytes on just the first 32 count. Long keys with the same beginning share a home
        // slot and are told apart by their text.
        words = 8;
    }
    for (int32_t k = 0; k < words; k++) {
        const unsigned char *w = t + 4 * k;
        // Put together byte by byte, so the slot does not depend on the byte order or alignment of
        // the machine.
        h ^= static_cast<uint32_t>(w[0]) | static_cast<uint32_t>(w[1]) << 8 | static_cast<uint32_t>(w[2]) << 16 |
             static_cast<uint32_t>(w[3]) << 24;
    }
    return h % static_cast<uint32_t>(Max);
}

uint32_t PS_Key_Code(const Varying &Key, int32_t Max)
{
    return PS_Key_Code(Key.Body(), static_cast<int32_t>(Key.Length()), Max);
}

PS_Item *PS_Lookup_Dict_by_Name(PS_Item *Dict, const Varying &Key_Name)
{
    if (!Dict)
        return nullptr;
    if (Dict->Item_Type != PS_TYPE_DICT) {
        // A wrong type is reported in the output and gives null, so to the caller it looks like a
        // missing key.
        utilOutput("%%%%>>> !!! No Dict !!! >>> %d ", static_cast<int>(Key_Name.Length()));
        if (Key_Name.Length() > 0) {
            Varying line(Key_Name, 0);
            line += '\n';
            utilOutputText(line.Body());
        } else {
            utilOutputText("\n");
        }
        return nullptr;
    }
    int32_t i = locate(Dict, Key_Name.Body(), static_cast<int32_t>(Key_Name.Length()));
    if (i < 0)
        return nullptr;
    PS_Item *v = Dict->UU.Dict_Val->Dict_Value[i];
    // The value is returned with a reference that the caller has to release.
    PS_Access_Item(v);
    return v;
}

PS_Item *PS_Lookup_By_Name(PS_Environment *Environment, const Varying &Key, PS_Item *&Key_Value)
{
    // Key_Value is null whenever an error is returned, so there is nothing to release in that
    // case.
    Key_Value = stackLookup(Environment, Key.Body(), static_cast<int32_t>(Key.Length()));
    if (!Key_Value)
        return PS_Get_Error_Item(Environment, "undefined");
    PS_Access_Item(Key_Value);
    return nullptr;
}

PS_Item *PS_Lookup(PS_Environment *Environment, PS_Item *Key, PS_Item *&Key_Value)
{
    Key_Value = nullptr;
    if (!Key)
        return PS_Get_Error_Item(Environment, "undefined");
    KeyText k;
    if (!keyText(Key, k))
        return PS_Get_Error_Item(Environment, "typecheck");
    Key_Value = stackLookup(Environment, k);
    if (!Key_Value)
        return PS_Get_Error_Item(Environment, "undefined");
    PS_Access_Item(Key_Value);
    return nullptr;
}

// The quick way for a name already at hand: the hash comes from its record. Unlike PS_Lookup it
// counts no reference and makes no error, so null means undefined and the value may not be kept
// without counting it.
PS_Item *PS_Lookup_Name_Record(PS_Environment *Environment, const PS_Name *Name)
{
    if (!Name)
        return nullptr;
    KeyText k;
    k.Text = Name->Body.Body();
    k.Length = static_cast<int32_t>(Name->Body.Length());
    k.Name = Name;
    return stackLookup(Environment, k);
}

PS_Item *PS_Lookup_Item(PS_Environment *Environment, PS_Item *Dict, PS_Item *Key, PS_Item *&P_Value)
{
    P_Value = nullptr;
    if (!Dict || !Key)
        return PS_Get_Error_Item(Environment, "undefined");
    KeyText k;
    if (!keyText(Key, k))
        return PS_Get_Error_Item(Environment, "typecheck");
    if (Dict->Item_Type != PS_TYPE_DICT)
        return PS_Get_Error_Item(Environment, "typecheck");
    int32_t i = locate(Dict, k);
    if (i < 0)
        return PS_Get_Error_Item(Environment, "undefined");
    P_Value = Dict->UU.Dict_Val->Dict_Value[i];
    PS_Access_Item(P_Value);
    return nullptr;
}

// Replaces the value when the key text is already present, else takes a free slot. The dictionary
// holds a reference of its own on what it stores; those of the caller stay with the caller.
PS_Item *PS_Define_Item(PS_Environment *Environment, PS_Item *Dict, PS_Item *Key, PS_Item *P_Value)
{
    if (!Dict || !Key || !P_Value)
        return PS_Get_Error_Item(Environment, "undefined");
    KeyText k;
    if (!keyText(Key, k) || Dict->Item_Type != PS_TYPE_DICT)
        return PS_Get_Error_Item(Environment, "typecheck");
    // A key without text is passed over without an error and nothing is stored, in line with
    // locate, which does not find such keys.
    if (k.Length <= 0)
        return nullptr;
    if (!isDict(Dict))
        return PS_Get_Error_Item(Environment, "dictfull");
    PS_Dict *d = Dict->UU.Dict_Val;
    int32_t i = findSlot(d, k.Text, k.Length, hashOf(k));
    if (i >= 0) {
        PS_Access_Item(P_Value); // before the old value goes: it may be the same item
        PS_Item *old = d->Dict_Value[i];
        // Just the value changes. The key item of the first definition stays, even if the new key
        // is another item with the same text.
        d->Dict_Value[i] = P_Value;
        PS_Dict_Changed(d);
        PS_Deaccess_Item(Environment, old);
        return nullptr;
    }
    // Tested after the search, so an existing key can still get a new value in a full dictionary.
    if (d->Length >= d->Max_Length)
        return PS_Get_Error_Item(Environment, "dictfull");
    // Up to 8 slots are free of charge; a run of 24 slots costs 3 units of work.
    int64_t steps = 0;
    i = freeSlot(d, k.Text, k.Length, steps);
    // The walk along a run of taken slots is work of its own.
    if (steps > 8 && Environment)
        PS_Spend_Work(Environment, steps / 8);
    if (i < 0)
        return PS_Get_Error_Item(Environment, "dictfull");
    d->Length += 1;
    d->Dict_Name[i] = Key;
    d->Dict_Value[i] = P_Value;
    PS_Dict_Changed(d);
    // findSlot has already refreshed a stale index before the slot was filled, so this just asks
    // whether there is one. A rebuild at this point would take in the new slot by itself, and the
    // insertion would then enter it twice.
    if (indexed(d))
        indexInsert(d, hashOf(k), i);
    PS_Access_Item(Key);
    PS_Access_Item(P_Value);
    return nullptr;
}

PS_Item *PS_Define(PS_Environment *Environment, PS_Item *Key, PS_Item *P_Value)
{
    PS_Item *dict = PS_Get_Dict(Environment, 1);
    if (!dict)
        return PS_Get_Error_Item(Environment, "dictstackunderflow");
    return PS_Define_Item(Environment, dict, Key, P_Value);
}

PS_Item *PS_Define_by_Name(PS_Environment *Environment, PS_Item *Dict, const Varying &Key, PS_Item *P_Value)
{
    PS_Item *key = PS_Create_Ident_Item(Environment, Key);
    if (!key)
        return PS_VM_Error(Environment);
    // Held during the definition. Afterwards the key lives on through the dictionary's reference,
    // or goes when an existing entry kept its old key or the definition failed.
    PS_Access_Item(key);
    PS_Item *err = PS_Define_Item(Environment, Dict, key, P_Value);
    PS_Deaccess_Item(Environment, key);
    return err;
}

PS_Item *PS_Define_Function(PS_Environment *Environment, const Varying &Function_Name,
                            PS_Function User_Defined_Function)
{
    PS_Item *op = PS_Create_OpCode_Item(Environment, PS_Op_User_Defined);
    PS_Item *name = PS_Create_Name_Item(Environment, Function_Name);
    PS_Item *err = nullptr;
    // Either creation can fail alone. The one that succeeded has no holder then and is left to the
    // discards at the end.
    if (!op || !name) {
        err = PS_VM_Error(Environment);
    } else {
        op->UU.U9.Proc_Entry = User_Defined_Function;
        PS_Access_Item(op);
        PS_Access_Item(name);
        err = PS_Define(Environment, name, op);
        PS_Deaccess_Item(Environment, op);
        PS_Deaccess_Item(Environment, name);
    }
    PS_Discard_Item(Environment, op);
    PS_Discard_Item(Environment, name);
    return err;
}

PS_Item *PS_Redefine_Function(PS_Environment *Environment, const Varying &Function_Name,
                              PS_Function User_Defined_Function)
{
    PS_Item *value = nullptr;
    PS_Item *err = PS_Lookup_By_Name(Environment, Function_Name, value);
    if (err)
        return err;
    if (value && value->Item_Type == PS_TYPE_OpCode) {
        // Changes the operator item in place instead of defining a new one, so everything that
        // already holds this item, such as a stored procedure, calls the new function as well. A
        // value of another type is left alone, and that still counts as success.
        value->UU.U9.OpCode_Val = PS_Op_User_Defined;
        value->UU.U9.Proc_Entry = User_Defined_Function;
    }
    PS_Deaccess_Item(Environment, value);
    return nullptr;
}

// Takes the entry out and returns its value together with the dictionary's reference, which the
// caller has to release. Null means that there was no such key.
PS_Item *PS_Undefine_Item(PS_Environment *Environment, PS_Item *Dict, PS_Item *Key)
{
    KeyText k;
    if (!Dict || !Key || !keyText(Key, k) || k.Length <= 0)
        return nullptr;
    int32_t hole = locate(Dict, k);
    if (hole < 0)
        return nullptr;
    PS_Dict *d = Dict->UU.Dict_Val;
    // Asked before the slots change, so that a stale index is rebuilt from the old state and can
    // then be kept in step move by move.
    const bool index = indexed(d);
    if (index) {
        const int32_t entry = indexEntryOf(d, hashOf(k), hole);
        if (entry >= 0)
            indexErase(d, entry);
    }
    PS_Item *value = d->Dict_Value[hole];
    PS_Item *key = d->Dict_Name[hole];
    PS_Dict_Changed(d);
    d->Dict_Name[hole] = nullptr;
    d->Dict_Value[hole] = nullptr;
    d->Length -= 1;
    // Close the gap: every later entry of the run whose home slot does not
    // lie cyclically in (hole, j] moves into the hole, which moves on to j.
    int32_t max = d->Max_Length;
    // A lookup without an index ends at the first empty slot, so the hole may not stay inside a
    // run. With 8 slots and homes 2, 2, 3 at slots 2, 3, 4, removing slot 2 moves the second entry
    // to 2 and the third to 3.
    int32_t j = hole;
    int32_t step = 1;
    for (; step < max; step++) {
        j = (j + 1) % max;
        PS_Item *kj = d->Dict_Name[j];
        if (!kj)
            break;
        KeyText t;
        keyText(kj, t);
        int32_t home = static_cast<int32_t>(PS_Key_Code(t.Text, t.Length, max));
        // The second form is for a run that wraps round. With 8 slots, the hole at 6 and j at 1,
        // homes 7, 0 and 1 stay, while an entry with home 6 moves.
        bool stays = (hole <= j) ? (home > hole && home <= j) : (home > hole || home <= j);
        if (stays)
            continue;
        // A move changes the slot but not the hash, so the index entry stays in its place and just
        // gets the new slot number.
        if (index) {
            const int32_t entry = indexEntryOf(d, hashOf(t), j);
            if (entry >= 0)
                d->Index[entry].Slot = hole + 1;
        }
        d->Dict_Name[hole] = kj;
        // The references move along with the pointers, so no count changes.
        d->Dict_Value[hole] = d->Dict_Value[j];
        d->Dict_Name[j] = nullptr;
        d->Dict_Value[j] = nullptr;
        hole = j;
    }
    // Passing over a long run costs budget as well: 20 steps cost 5 units.
    if (step > 8 && Environment)
        PS_Spend_Work(Environment, step / 4);
    // The key's reference is given up last, when its text is no longer needed: the caller's key
    // may be this very item.
    PS_Deaccess_Item(Environment, key);
    return value;
}

// To be called after writing slots directly. The index is not rebuilt at once but at the next
// search, so many writes cost one rebuild.
void PS_Dict_Slots_Changed(PS_Item *Dict)
{
    if (Dict && Dict->Item_Type == PS_TYPE_DICT && Dict->UU.Dict_Val) {
        Dict->UU.Dict_Val->Index_Stale = true;
        PS_Dict_Changed(Dict->UU.Dict_Val);
    }
}

int32_t PS_Locate_Key(PS_Item *Dict, PS_Item *Key)
{
    KeyText k;
    if (!Dict || !Key || !keyText(Key, k))
        return -1;
    return locate(Dict, k);
}

void PS_Locate_Dict(PS_Environment *Environment, PS_Item *Key, PS_Item *&Dict, int32_t &Index)
{
    // Set first, so every way out without a hit gives null and -1.
    Dict = nullptr;
    Index = -1;
    KeyText k;
    if (!Environment || !Key || !keyText(Key, k))
        return;
    int32_t depth = PS_Stack_Length(Environment->PS_Dict_Stack);
    // Searches in the same order as stackLookup and so finds the entry whose value a lookup would
    // give. The dictionary is handed out without a reference, and the index counts slots from 0.
    for (int32_t pos = 1; pos <= depth; pos++) {
        PS_Item *dict = PS_Get_Dict(Environment, pos);
        int32_t i = locate(dict, k);
        if (i >= 0) {
            Dict = dict;
            Index = i;
            return;
        }
    }
}
