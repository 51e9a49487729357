// Items, their value records, allocation against the budget, reference
// counting and deletion.
#include "ps_item.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <unordered_set>
#include <vector>

#include "mth_misc.h"
#include "ps_exec.h"
#include "ps_file.h"
#include "ps_gstate.h"
#include "ps_path.h"
#include "util_out.h"
#include "vm_util.h"

// Assigning a fresh PS_Budget zeroes the counters before the limits are set. It must not be called
// on an environment that owns blocks, or their later refunds would drive VM_Used below zero. The
// nesting limit equals the 250 slots PS_Init gives the execution stack.
void PS_Init_Budget(PS_Budget &Budget)
{
    Budget = PS_Budget();
    Budget.VM_Limit = PS_Default_VM_Limit;
    Budget.Operation_Limit = PS_Default_Operation_Limit;
    Budget.Max_Exec_Nesting = 250;
    Budget.Max_Save_Level = 15;
}

namespace {
// The one list of the environment's text members, shared by construction and release. Index 9
// gives the last one and 10 gives null, which ends both loops. A new text member needs an entry
// here and a higher bound.
Varying *environmentTexts(PS_Environment *E, int I)
{
    Varying *texts[] = {&E->PS_Input_Filename, &E->PS_Fontname,    &E->PS_Module_Directory, &E->PS_Scan_Buffer,
                        &E->PS_Import_File,    &E->PS_Error_Name,  &E->PS_Abort_Error,      &E->PS_Last_Error,
                        &E->PS_Font_Folder,    &E->PS_Missing_Fonts};
    return I < 10 ? texts[I] : nullptr;
}
} // namespace

void PS_Init_Environment_Texts(PS_Environment *Environment)
{
    // Constructs in place, since the environment is allocated as raw memory and no constructor
    // runs for it.
    for (int i = 0; Varying *v = environmentTexts(Environment, i); i++)
        ::new (static_cast<void *>(v)) Varying();
}

void PS_Free_Environment_Texts(PS_Environment *Environment)
{
    // The record is later returned as raw memory, so no destructor will free these texts.
    for (int i = 0; Varying *v = environmentTexts(Environment, i); i++)
        v->Free_Value();
}

// ---------------------------------------------------------------------------
// Allocation

namespace {
// PS_Charge_VM for a record below the size that costs work.
inline bool chargeRecord(PS_Environment *Environment, int64_t Byte_Count)
{
    PS_Budget &b = Environment->Budget;
    // Refuses only when the limit would be passed: with a limit of 1000 and 990 used, 10 bytes are
    // granted and 11 refused. A limit of 0 or less means none, and an exemption above 0 suspends
    // the check. The refusal is remembered in VM_Refused.
    if (b.VM_Exempt <= 0 && b.VM_Limit > 0 && b.VM_Used + Byte_Count > b.VM_Limit) {
        b.VM_Refused = true;
        return false;
    }
    // Exempt charges are counted too, because their refunds will be subtracted like any other.
    b.VM_Used += Byte_Count;
    return true;
}
} // namespace

bool PS_Charge_VM(PS_Environment *Environment, int64_t Byte_Count)
{
    // Without an environment there is no account to charge, so the request is granted.
    if (!Environment || Byte_Count <= 0)
        return true;
    // Large blocks are work too (cleared, copied, walked when freed).
    if (Byte_Count >= 256)
        PS_Spend_Work(Environment, PS_Work_Bytes(Byte_Count));
    return chargeRecord(Environment, Byte_Count);
}

// The count must be the one that was charged; nothing here checks it against the account.
void PS_Refund_VM(PS_Environment *Environment, int64_t Byte_Count)
{
    if (Environment && Byte_Count > 0)
        Environment->Budget.VM_Used -= Byte_Count;
}

namespace {

// The size class of a block (0 for the first PS_Block_Grain bytes), or -1
// for a block above the classes. Blocks of a class are allocated at the
// class's full size, with or without an environment, so that any of them
// serves any request of its class.
inline int32_t blockClass(int32_t Byte_Count)
{
    // PS_Block_Grain bytes give class 0 and one byte more gives class 1. The count must be
    // positive.
    const int32_t c = (Byte_Count - 1) / PS_Block_Grain;
    return c < PS_Block_Classes ? c : -1;
}

inline int32_t heapSize(int32_t Byte_Count)
{
    // Rounds up to the full size of the class; a block above the classes keeps its exact size.
    // Allocation and release both use this, so they agree on the size.
    const int32_t c = blockClass(Byte_Count);
    return c < 0 ? Byte_Count : (c + 1) * PS_Block_Grain;
}

} // namespace

// The environment's supply of small blocks. Blocks are cut from the last chunk in order and are
// not given back one by one: they circulate through the free lists until PS_Free_Item_Records
// returns the whole chunks.
struct PS_Arena {
    std::vector<char *> Chunks; // PS_Arena_Chunk bytes each, from the heap, zero-filled
    char *Next = nullptr;       // the unused rest of the last chunk
    char *End = nullptr;
};

namespace {

// A zero-filled block of Size bytes (a class's full size) from the
// environment's chunks; null when no chunk can be had.
void *carve(PS_Environment *Environment, int32_t Size)
{
    PS_Arena *a = Environment->Arena;
    if (!a) {
        a = Environment->Arena = new (std::nothrow) PS_Arena();
        if (!a)
            return nullptr;
    }
    // If the rest of the chunk is too small, it is left unused and a new chunk begins. With 40
    // bytes left, a request for 48 starts a new chunk.
    if (a->End - a->Next < Size) {
        char *chunk = static_cast<char *>(VM_Get_VM(PS_Arena_Chunk, Environment->PS_VM_Zone_ID));
        if (!chunk)
            return nullptr;
        // Next and End move only after the chunk is recorded. A chunk missing from the list would
        // never be returned, so it goes back at once when the list cannot grow.
        try {
            a->Chunks.push_back(chunk);
        } catch (const std::bad_alloc &) {
            VM_Free_VM(PS_Arena_Chunk, chunk, Environment->PS_VM_Zone_ID);
            return nullptr;
        }
        a->Next = chunk;
        a->End = chunk + PS_Arena_Chunk;
    }
    void *block = a->Next;
    a->Next += Size;
    return block;
}

} // namespace

// Charges first, then tries the free list of the class, then the chunks, then the heap. The block
// is cleared for the requested bytes; creators rely on this for null pointers and zero counts.
// Pointer is null for a count of 0 or less and for a refusal.
void PS_Get_VM_Block(PS_Environment *Environment, int32_t Byte_Count, void *&Pointer)
{
    Pointer = nullptr;
    if (Byte_Count <= 0)
        return;
    if (!PS_Charge_VM(Environment, Byte_Count))
        return;
    const int32_t c = blockClass(Byte_Count);
    if (Environment && c >= 0 && Environment->Free_Blocks[c]) {
        void *block = Environment->Free_Blocks[c];
        // A free block keeps the link to the next one in its own first bytes. The link is copied
        // out before the block is cleared.
        std::memcpy(&Environment->Free_Blocks[c], block, sizeof(void *));
        Environment->Free_Block_Count[c] -= 1;
        std::memset(block, 0, static_cast<size_t>(Byte_Count));
        Pointer = block;
        return;
    }
    // Fresh chunk memory is zero; carved blocks come back through the lists.
    if (Environment && c >= 0)
        Pointer = carve(Environment, heapSize(Byte_Count));
    // Serves blocks above the classes, callers without an environment, and a chunk that could not
    // be had. Such heap blocks may later sit in the free lists beside chunk blocks, which is why
    // teardown tells the two apart.
    if (!Pointer)
        Pointer = VM_Get_VM(heapSize(Byte_Count), Environment ? Environment->PS_VM_Zone_ID : 0);
    if (!Pointer) {
        // The charge was made before the memory was found, so it is taken back.
        PS_Refund_VM(Environment, Byte_Count);
        if (Environment)
            Environment->Budget.VM_Refused = true;
    }
}

// Byte_Count must be the size asked for at allocation: it selects the free list and is the amount
// refunded. Null is accepted, and the caller's pointer is null afterwards in every case.
void PS_Free_VM(PS_Environment *Environment, int32_t Byte_Count, void *&Pointer)
{
    if (Pointer && Byte_Count > 0) {
        const int32_t c = blockClass(Byte_Count);
        // Once there is an arena, every classed block goes to its list whatever the count, because
        // a block inside a chunk cannot be given to the heap alone. The cap applies only before
        // that.
        if (Environment && c >= 0 && (Environment->Arena || Environment->Free_Block_Count[c] < PS_Max_Free_Blocks)) {
            // Cleared to the next request's size when it is handed out.
            std::memcpy(Pointer, &Environment->Free_Blocks[c], sizeof(void *));
            Environment->Free_Blocks[c] = Pointer;
            Environment->Free_Block_Count[c] += 1;
        } else {
            VM_Free_VM(heapSize(Byte_Count), Pointer, Environment ? Environment->PS_VM_Zone_ID : 0);
        }
        PS_Refund_VM(Environment, Byte_Count);
    }
    Pointer = nullptr;
}

// ---------------------------------------------------------------------------
// Value records

namespace {

// PS_Track_Item of a record not on the list.
inline void trackNew(PS_Environment *Environment, PS_Item *Item)
{
    PS_Item &head = Environment->PS_Items_Alive;
    // The list is a ring through a head inside the environment, which starts out zeroed, so the
    // first item links the head to itself. In a ring a tracked item has a non-null Alive_Next, and
    // that serves as the test for being on the list.
    if (!head.Alive_Next)
        head.Alive_Prev = head.Alive_Next = &head;
    Item->Alive_Prev = &head;
    Item->Alive_Next = head.Alive_Next;
    head.Alive_Next->Alive_Prev = Item;
    head.Alive_Next = Item;
}

// The base of all item creators. The record is zero apart from type, attribute and access, so the
// count is 0 and the item belongs to no one until a reference is taken. Null means the budget or
// the memory refused it.
PS_Item *newItem(PS_Environment *Environment, PS_Item_Type Type, PS_Attribute Attribute)
{
    PS_Item *it = nullptr;
    static_assert(sizeof(PS_Item) < 256, "an item record costs no work");
    if (Environment && Environment->Free_Items) {
        // A record freed before: charged again, cleared.
        if (!chargeRecord(Environment, sizeof(PS_Item)))
            return nullptr;
        it = Environment->Free_Items;
        // Free records are chained through Alive_Next. Clearing the record afterwards removes that
        // link, so the item does not look tracked.
        Environment->Free_Items = it->Alive_Next;
        Environment->Free_Item_Count -= 1;
        std::memset(static_cast<void *>(it), 0, sizeof(PS_Item));
    } else {
        PS_Get_VM(Environment, sizeof(PS_Item), it);
    }
    if (!it)
        return nullptr;
    it->Item_Type = Type;
    it->Attribute = Attribute;
    it->Access = PS_Unlimited_Access;
    if (Environment)
        trackNew(Environment, it);
    return it;
}

inline void untrack(PS_Item *Item)
{
    // Items made without an environment are on no list and are left as they are.
    if (Item && Item->Alive_Next) {
        Item->Alive_Prev->Alive_Next = Item->Alive_Next;
        Item->Alive_Next->Alive_Prev = Item->Alive_Prev;
        Item->Alive_Prev = Item->Alive_Next = nullptr;
    }
}

inline void freeItemRecord(PS_Environment *Environment, PS_Item *&Item)
{
    // Must come first: Alive_Next is reused below as the link of the free list, and the neighbours
    // in the ring would otherwise keep pointing here.
    untrack(Item);
    if (Item && Environment && Environment->Free_Item_Count < PS_Max_Free_Items) {
        // A kept record is refunded now and charged again when newItem reuses it. Teardown must
        // therefore not refund it a second time.
        Environment->Budget.VM_Used -= static_cast<int64_t>(sizeof(PS_Item));
        Item->Alive_Next = Environment->Free_Items;
        Environment->Free_Items = Item;
        Environment->Free_Item_Count += 1;
        Item = nullptr;
        return;
    }
    PS_Free_VM(Environment, sizeof(PS_Item), Item);
}

// A string body with Length zero characters, or a copy of Text.
PS_String_Value *newStringBody(PS_Environment *Environment, int32_t Length, const Varying *Text)
{
    // Lengths out of range give null without touching the budget. The body starts with one
    // reference, which the view made next takes over.
    if (Length < 0 || Length > PS_Max_Object_Size)
        return nullptr;
    PS_String_Value *body;
    PS_Get_VM(Environment, sizeof(PS_String_Value), body);
    if (!body)
        return nullptr;
    ::new (static_cast<void *>(&body->Varying_String)) Varying();
    body->Ref_Count = 1;
    if (Length > 0) {
        // Covers the text's two length bytes, its characters and the closing zero: a text of 3
        // characters charges 6. The amount is stored in the body so that the release refunds the
        // same.
        int32_t charge = Length + 3;
        if (!PS_Charge_VM(Environment, charge)) {
            PS_Free_VM(Environment, sizeof(PS_String_Value), body);
            return nullptr;
        }
        body->VM_Charge = charge;
        if (Text)
            body->Varying_String = *Text;
        else
            body->Varying_String.Set_Length(static_cast<unsigned short>(Length));
        // A failed text allocation shows only in the length, so it is compared and everything
        // charged so far is undone.
        if (body->Varying_String.Length() != Length) { // the heap refused the text
            body->Varying_String.Free_Value();
            PS_Refund_VM(Environment, charge);
            PS_Free_VM(Environment, sizeof(PS_String_Value), body);
            if (Environment)
                Environment->Budget.VM_Refused = true;
            return nullptr;
        }
    }
    return body;
}

// The caller's pointer is cleared even when other views still use the body. The last one frees the
// text first, then the record.
void releaseStringBody(PS_Environment *Environment, PS_String_Value *&Body)
{
    if (!Body)
        return;
    Body->Ref_Count -= 1;
    if (Body->Ref_Count > 0) {
        Body = nullptr;
        return;
    }
    Body->Varying_String.Free_Value();
    PS_Refund_VM(Environment, Body->VM_Charge);
    PS_Free_VM(Environment, sizeof(PS_String_Value), Body);
}

// Does not raise the body's count: a creator passes on the reference its new body starts with,
// while PS_Create_Ref_String_Item adds one itself.
PS_String *newStringView(PS_Environment *Environment, PS_String_Value *Body, int32_t Start, int32_t Length)
{
    PS_String *view;
    PS_Get_VM(Environment, sizeof(PS_String), view);
    if (!view)
        return nullptr;
    view->Start = Start;
    view->Length = Length;
    view->Body = Body;
    return view;
}

} // namespace

// Makes a view and a body separately, so that several views can share one body. A failure at any
// of the three allocations frees the earlier ones. The slots start as null, and a Count of 0
// leaves the slot pointer null.
PS_Array *PS_Create_PS_Array(PS_Environment *Environment, int32_t Count)
{
    if (Count < 0 || Count > PS_Max_Object_Size)
        return nullptr;
    PS_Array *view;
    PS_Get_VM(Environment, sizeof(PS_Array), view);
    if (!view)
        return nullptr;
    PS_Array_Value *body;
    PS_Get_VM(Environment, sizeof(PS_Array_Value), body);
    if (!body) {
        PS_Free_VM(Environment, sizeof(PS_Array), view);
        return nullptr;
    }
    if (Count >= 1) {
        PS_Get_VM(Environment, Count * static_cast<int32_t>(sizeof(PS_Item *)), body->Array);
        if (!body->Array) {
            PS_Free_VM(Environment, sizeof(PS_Array_Value), body);
            PS_Free_VM(Environment, sizeof(PS_Array), view);
            return nullptr;
        }
    }
    body->Ref_Count = 1;
    body->Max_Length = Count;
    // Views count from 1 within the body; PS_Array_Slot takes the 1 off again.
    view->Start = 1;
    view->Length = Count;
    view->Body = body;
    return view;
}

PS_String *PS_Create_String(PS_Environment *Environment, int32_t Length)
{
    PS_String_Value *body = newStringBody(Environment, Length, nullptr);
    if (!body)
        return nullptr;
    PS_String *view = newStringView(Environment, body, 1, Length);
    // Without a view no one else knows the body, so dropping its single reference frees it.
    if (!view)
        releaseStringBody(Environment, body);
    return view;
}

PS_String *PS_Create_PS_String(PS_Environment *Environment, const Varying &Text)
{
    int32_t n = static_cast<int32_t>(Text.Length());
    PS_String_Value *body = newStringBody(Environment, n, &Text);
    if (!body)
        return nullptr;
    PS_String *view = newStringView(Environment, body, 1, n);
    if (!view)
        releaseStringBody(Environment, body);
    return view;
}

// The smallest odd prime not below Count, and at least 3. A count of 50 becomes 51, which is 3
// times 17, and then 53; a count of 0 becomes 1 and then 3. An invalid count gives 0, which the
// creator takes as a failure.
int32_t PS_Dict_Capacity(int32_t Count)
{
    if (Count < 0 || Count > PS_Max_Object_Size)
        return 0;
    int32_t c = (Count % 2 == 1) ? Count : Count + 1;
    if (c < 3)
        c = 3;
    while (!MTH_Check_Prime(c))
        c += 2;
    return c;
}

void PS_Dict_Changed(PS_Dict *Dict)
{
    // The generation is shared by all dictionaries, so a change gives a stamp that differs from
    // those handed out just before, to this dictionary or another.
    if (Dict)
        Dict->Stamp = ++PS_Lookup_Generation;
}

PS_Dict *PS_Create_PS_Dict(PS_Environment *Environment, int32_t Count)
{
    int32_t cap = PS_Dict_Capacity(Count);
    if (cap <= 0)
        return nullptr;
    PS_Dict *dict;
    PS_Get_VM(Environment, sizeof(PS_Dict), dict);
    if (!dict)
        return nullptr;
    int32_t bytes = cap * static_cast<int32_t>(sizeof(PS_Item *));
    PS_Get_VM(Environment, bytes, dict->Dict_Name);
    PS_Get_VM(Environment, bytes, dict->Dict_Value);
    // Both tables are requested before the test. Freeing accepts null, so one branch covers the
    // failure of either.
    if (!dict->Dict_Name || !dict->Dict_Value) {
        PS_Free_VM(Environment, bytes, dict->Dict_Name);
        PS_Free_VM(Environment, bytes, dict->Dict_Value);
        PS_Free_VM(Environment, sizeof(PS_Dict), dict);
        return nullptr;
    }
    // The index gets the next power of two from twice the capacity: 53 slots need 106 and get 128.
    // It is thus at most half full even when the dictionary is full, leaving empty entries among
    // the used ones.
    int32_t size = 4;
    while (size < 2 * cap)
        size *= 2;
    PS_Get_VM(Environment, size * static_cast<int32_t>(sizeof(PS_Dict_Index_Entry)), dict->Index);
    if (!dict->Index) {
        PS_Free_VM(Environment, bytes, dict->Dict_Name);
        PS_Free_VM(Environment, bytes, dict->Dict_Value);
        PS_Free_VM(Environment, sizeof(PS_Dict), dict);
        return nullptr;
    }
    dict->Index_Size = size;
    PS_Dict_Changed(dict);
    dict->Ref_Count = 1;
    dict->Max_Length = cap;
    return dict;
}

// Frees the tables and the record only, regardless of Ref_Count. The items in the slots must be
// released before, as freeOne does, or be freed separately, as in PS_Free_Items_Alive.
void PS_Free_PS_Dict(PS_Environment *Environment, PS_Dict *&Dict)
{
    if (!Dict)
        return;
    int32_t bytes = Dict->Max_Length * static_cast<int32_t>(sizeof(PS_Item *));
    PS_Free_VM(Environment, bytes, Dict->Dict_Name);
    PS_Free_VM(Environment, bytes, Dict->Dict_Value);
    PS_Free_VM(Environment, Dict->Index_Size * static_cast<int32_t>(sizeof(PS_Dict_Index_Entry)), Dict->Index);
    PS_Free_VM(Environment, sizeof(PS_Dict), Dict);
}

// Contexts are a parallel table with one entry for each slot, made only for execution stacks. A
// Count of 0 gives a stack without tables. Unlike arrays and dictionaries, a stack is not shared
// between items.
PS_Stack *PS_Create_PS_Stack(PS_Environment *Environment, int32_t Count, Boolean With_Contexts)
{
    if (Count < 0 || Count > PS_Max_Object_Size)
        return nullptr;
    PS_Stack *stack;
    PS_Get_VM(Environment, sizeof(PS_Stack), stack);
    if (!stack)
        return nullptr;
    stack->Max_Length = Count;
    if (Count > 0) {
        PS_Get_VM(Environment, Count * static_cast<int32_t>(sizeof(PS_Item *)), stack->Stack_Value);
        if (With_Contexts)
            PS_Get_VM(Environment, Count * static_cast<int32_t>(sizeof(PS_Exec_Context)), stack->Exec_Context);
        if (!stack->Stack_Value || (With_Contexts && !stack->Exec_Context)) {
            PS_Free_VM(Environment, Count * static_cast<int32_t>(sizeof(PS_Item *)), stack->Stack_Value);
            PS_Free_VM(Environment, Count * static_cast<int32_t>(sizeof(PS_Exec_Context)), stack->Exec_Context);
            PS_Free_VM(Environment, sizeof(PS_Stack), stack);
            return nullptr;
        }
    }
    return stack;
}

// ---------------------------------------------------------------------------
// Item creators

PS_Item *PS_Create_Integer_Item(PS_Environment *Environment, int32_t Value)
{
    PS_Item *it = newItem(Environment, PS_TYPE_INTEGER, PS_Attr_Literal);
    if (it)
        it->UU.Integer_Val = Value;
    return it;
}

PS_Item *PS_Create_Real_Item(PS_Environment *Environment, float Value)
{
    PS_Item *it = newItem(Environment, PS_TYPE_REAL, PS_Attr_Literal);
    if (it)
        it->UU.Real_Val = Value;
    return it;
}

PS_Item *PS_Create_Boolean_Item(PS_Environment *Environment, Boolean Value)
{
    PS_Item *it = newItem(Environment, PS_TYPE_BOOLEAN, PS_Attr_Literal);
    if (it)
        it->UU.Boolean_Val = Value ? 1 : 0;
    return it;
}

PS_Item *PS_Create_Array_Item(PS_Environment *Environment, int32_t Count)
{
    // Checked before the item is made, so an invalid count costs no charge.
    if (Count < 0 || Count > PS_Max_Object_Size)
        return nullptr;
    PS_Item *it = newItem(Environment, PS_TYPE_ARRAY, PS_Attr_Literal);
    if (!it)
        return nullptr;
    it->UU.Array_Val = PS_Create_PS_Array(Environment, Count);
    // Freeing the record also sets the local pointer to null, so the return below reports the
    // failure. The other creators with a value record use the same step.
    if (!it->UU.Array_Val)
        freeItemRecord(Environment, it);
    return it;
}

// Makes a second view on the same elements: a store through one item shows in the other. Index is
// the 1-based position in the body, not relative to the reference's own Start. The range is not
// checked here but at each access by PS_Array_Slot.
PS_Item *PS_Create_Ref_Array_Item(PS_Environment *Environment, PS_Item *Reference, int32_t Index, int32_t Lgth)
{
    if (!Reference || Reference->Item_Type != PS_TYPE_ARRAY || !Reference->UU.Array_Val)
        return nullptr;
    PS_Item *it = newItem(Environment, PS_TYPE_ARRAY, Reference->Attribute);
    if (!it)
        return nullptr;
    // Attribute and access follow the reference, so a part of a read-only procedure is itself
    // executable and read-only.
    it->Access = Reference->Access;
    PS_Array *view;
    PS_Get_VM(Environment, sizeof(PS_Array), view);
    if (!view) {
        freeItemRecord(Environment, it);
        return nullptr;
    }
    view->Start = Index;
    view->Length = Lgth;
    view->Body = Reference->UU.Array_Val->Body;
    if (view->Body)
        view->Body->Ref_Count += 1;
    it->UU.Array_Val = view;
    return it;
}

PS_Item *PS_Create_String_Item(PS_Environment *Environment, int32_t Length)
{
    if (Length < 0 || Length > PS_Max_Object_Size)
        return nullptr;
    PS_Item *it = newItem(Environment, PS_TYPE_STRING, PS_Attr_Literal);
    if (!it)
        return nullptr;
    it->UU.String_Val = PS_Create_String(Environment, Length);
    if (!it->UU.String_Val)
        freeItemRecord(Environment, it);
    return it;
}

PS_Item *PS_Create_String_Const(PS_Environment *Environment, const Varying &Text)
{
    PS_Item *it = newItem(Environment, PS_TYPE_STRING, PS_Attr_Literal);
    if (!it)
        return nullptr;
    it->UU.String_Val = PS_Create_PS_String(Environment, Text);
    if (!it->UU.String_Val)
        freeItemRecord(Environment, it);
    return it;
}

// The string counterpart of PS_Create_Ref_Array_Item: the characters are shared, and Index is
// again a 1-based position in the body.
PS_Item *PS_Create_Ref_String_Item(PS_Environment *Environment, PS_Item *Reference, int32_t Index, int32_t Lgth)
{
    if (!Reference || Reference->Item_Type != PS_TYPE_STRING || !Reference->UU.String_Val)
        return nullptr;
    PS_Item *it = newItem(Environment, PS_TYPE_STRING, Reference->Attribute);
    if (!it)
        return nullptr;
    it->Access = Reference->Access;
    PS_String_Value *body = Reference->UU.String_Val->Body;
    it->UU.String_Val = newStringView(Environment, body, Index, Lgth);
    if (!it->UU.String_Val) {
        freeItemRecord(Environment, it);
        return nullptr;
    }
    // Raised only once the view exists, so the failure path above has no count to undo.
    if (body)
        body->Ref_Count += 1;
    return it;
}

// An FNV-1a pass over the bytes, followed by shifts and multiplications that carry the high bits
// down into the low ones. The name table picks its bucket by the low bits alone, so they must
// depend on the whole text.
uint32_t PS_Text_Hash(const char *Text, int32_t Length)
{
    uint32_t h = 2166136261u;
    for (int32_t i = 0; i < Length; i++) {
        // Going through unsigned char keeps characters above 127 from being sign-extended, so the
        // hash is the same whether char is signed or not.
        h ^= static_cast<unsigned char>(Text[i]);
        h *= 16777619u;
    }
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

// The name records by text: buckets by the low bits of the text's hash,
// chained through the records, twice as many buckets as records at most.
struct PS_Name_Table {
    // Empty until the first insertion, so readers must test for that before they form a mask from
    // the size.
    std::vector<PS_Name *> Buckets; // a power of two of them
    size_t Count = 0;
};

namespace {

bool sameName(const PS_Name *Name, uint32_t Hash, const char *Text, int32_t Length)
{
    // The stored hash rejects nearly all other names before any characters are compared. An empty
    // text has no characters to compare, and its pointer is not touched.
    return Name->Hash == Hash && static_cast<int32_t>(Name->Body.Length()) == Length &&
           (Length == 0 || std::memcmp(Name->Body.Body(), Text, static_cast<size_t>(Length)) == 0);
}

// Enters a record; false when the table cannot grow (the record then
// stands for its item alone).
bool tableInsert(PS_Name_Table &T, PS_Name *Name)
{
    try {
        // Grows before the table is more than half as full as it has buckets: 4096 buckets take
        // 2048 names, and the next one doubles them to 8192. For the empty table the limit is 0,
        // so the first name creates the 4096.
        if (T.Count + 1 > T.Buckets.size() / 2) {
            std::vector<PS_Name *> bigger(T.Buckets.empty() ? 4096 : 2 * T.Buckets.size(), nullptr);
            const size_t mask = bigger.size() - 1;
            // Relinks the records themselves with their stored hashes. Only the vector allocation
            // above can throw, and it comes before the first move, so a failure leaves the old
            // table whole.
            for (PS_Name *head : T.Buckets)
                while (PS_Name *n = head) {
                    head = n->Next_In_Table;
                    n->Next_In_Table = bigger[n->Hash & mask];
                    bigger[n->Hash & mask] = n;
                }
            T.Buckets.swap(bigger);
        }
    } catch (const std::bad_alloc &) {
        // If only the growth failed, the old buckets are still good and the name goes in with
        // longer chains.
        if (T.Buckets.empty())
            return false;
    }
    PS_Name *&head = T.Buckets[Name->Hash & (T.Buckets.size() - 1)];
    Name->Next_In_Table = head;
    head = Name;
    T.Count += 1;
    return true;
}

void tableRemove(PS_Name_Table &T, PS_Name *Name)
{
    if (T.Buckets.empty())
        return;
    // Walks by the address of each link, so the head of a chain needs no case of its own. A record
    // that was never entered is not found, and nothing changes.
    for (PS_Name **at = &T.Buckets[Name->Hash & (T.Buckets.size() - 1)]; *at; at = &(*at)->Next_In_Table)
        if (*at == Name) {
            *at = Name->Next_In_Table;
            Name->Next_In_Table = nullptr;
            T.Count -= 1;
            return;
        }
}

// The record of a text, with one more reference: the environment's when
// there is one, else a new one. Null when refused.
PS_Name *internName(PS_Environment *Environment, const char *Text, int32_t Length)
{
    // Equal texts in one environment share a record as long as the table can take them. The caller
    // owns the added reference and returns it through releaseName.
    if (Length < 0)
        Length = 0;
    const uint32_t hash = PS_Text_Hash(Text, Length);
    if (Environment) {
        // Made on first use. If it cannot be had, names still work but each item gets its own
        // record.
        if (!Environment->Name_Table)
            Environment->Name_Table = new (std::nothrow) PS_Name_Table();
        PS_Name_Table *t = Environment->Name_Table;
        if (t && !t->Buckets.empty())
            for (PS_Name *n = t->Buckets[hash & (t->Buckets.size() - 1)]; n; n = n->Next_In_Table)
                if (sameName(n, hash, Text, Length)) {
                    n->Ref_Count += 1;
                    return n;
                }
    }
    // The record and its text in one block: the text's character block
    // (its length, the characters, a zero) right behind the record.
    if (Length > Varying::Limit) {
        // Marked as a memory refusal, so that the caller sees it like any other failed allocation.
        if (Environment)
            Environment->Budget.VM_Refused = true;
        return nullptr;
    }
    // Two length bytes, the characters and a zero: a name of 3 characters adds 6 bytes, an empty
    // one adds nothing.
    const int32_t text = Length > 0 ? Length + 3 : 0;
    PS_Name *name;
    PS_Get_VM(Environment, static_cast<int32_t>(sizeof(PS_Name)) + text, name);
    if (!name)
        return nullptr;
    ::new (static_cast<void *>(&name->Body)) Varying();
    // Kept because the block's size depends on the text, and releaseName must give back exactly
    // what was allocated.
    name->Block_Size = static_cast<int32_t>(sizeof(PS_Name)) + text;
    if (Length > 0) {
        Varying_Value *v = reinterpret_cast<Varying_Value *>(reinterpret_cast<char *>(name) + sizeof(PS_Name));
        v->Length = static_cast<uint16_t>(Length);
        char *body = reinterpret_cast<char *>(v) + sizeof(uint16_t);
        std::memcpy(body, Text, static_cast<size_t>(Length));
        body[Length] = 0;
        // The text object now points into the record's own block. It must not be assigned to or
        // freed in the usual way, since its storage is not a heap block of its own.
        name->Body.Value = v;
        name->Body.Max_Length = static_cast<uint16_t>(Length);
    }
    name->Ref_Count = 1;
    name->Hash = hash;
    // The result may be ignored: a record that did not get in serves its own item, and removing it
    // later does nothing.
    if (Environment && Environment->Name_Table)
        tableInsert(*Environment->Name_Table, name);
    return name;
}

void releaseName(PS_Environment *Environment, PS_Name *&Name)
{
    if (!Name)
        return;
    if (--Name->Ref_Count > 0) {
        Name = nullptr;
        return;
    }
    // Has to happen before the block is freed, or the chain would lead into released memory.
    if (Environment && Environment->Name_Table)
        tableRemove(*Environment->Name_Table, Name);
    // The text lives in the record's block: nothing of its own to free.
    Name->Body.Value = nullptr;
    Name->Body.Max_Length = 0;
    PS_Free_VM(Environment, Name->Block_Size, Name);
}

PS_Item *newNameItem(PS_Environment *Environment, const char *Text, int32_t Length, PS_Attribute Attribute)
{
    PS_Item *it = newItem(Environment, PS_TYPE_NAME, Attribute);
    if (!it)
        return nullptr;
    // The item is made first, so a refused name only costs returning its record.
    PS_Name *name = internName(Environment, Text, Length);
    if (!name) {
        freeItemRecord(Environment, it);
        return nullptr;
    }
    it->UU.Name_Val = name;
    return it;
}

PS_Item *newNameItem(PS_Environment *Environment, const Varying &Text, PS_Attribute Attribute)
{
    return newNameItem(Environment, Text.Body(), static_cast<int32_t>(Text.Length()), Attribute);
}
} // namespace

// Looks a text up without creating a record and without adding a reference. The pointer is good
// only while some item holds the name. Null also results when the table does not exist yet.
const PS_Name *PS_Find_Name(PS_Environment *Environment, const char *Text, int32_t Length)
{
    PS_Name_Table *t = Environment ? Environment->Name_Table : nullptr;
    if (!t || t->Buckets.empty() || Length < 0)
        return nullptr;
    const uint32_t hash = PS_Text_Hash(Text, Length);
    for (PS_Name *n = t->Buckets[hash & (t->Buckets.size() - 1)]; n; n = n->Next_In_Table)
        if (sameName(n, hash, Text, Length))
            return n;
    return nullptr;
}

PS_Item *PS_Create_Name_Item(PS_Environment *Environment, const char *Text, int32_t Length, PS_Attribute Attribute)
{
    return newNameItem(Environment, Text, Length, Attribute);
}

// Executable, as a bare name in a program; PS_Create_Ident_Item makes the literal form, as a name
// written with a slash.
PS_Item *PS_Create_Name_Item(PS_Environment *Environment, const Varying &Text)
{
    return newNameItem(Environment, Text, PS_Attr_Executable);
}

PS_Item *PS_Create_Ident_Item(PS_Environment *Environment, const Varying &Text)
{
    return newNameItem(Environment, Text, PS_Attr_Literal);
}

PS_Item *PS_Create_Dict_Item(PS_Environment *Environment, int32_t Count)
{
    PS_Item *it = nullptr;
    // Unlike the simple creators, this one refuses to work without an environment. Each way of
    // failing ends in the same message and a null result.
    if (Environment && Count >= 0 && Count <= PS_Max_Object_Size) {
        it = newItem(Environment, PS_TYPE_DICT, PS_Attr_Literal);
        if (it) {
            it->UU.Dict_Val = PS_Create_PS_Dict(Environment, Count);
            if (!it->UU.Dict_Val)
                freeItemRecord(Environment, it);
        }
    }
    if (!it)
        utilOutputText("(PS_Create_Dict_Item) FATAL Cannot create item \n");
    return it;
}

PS_Item *PS_Create_Ref_Dict_Item(PS_Environment *Environment, PS_Item *Reference)
{
    if (!Reference || Reference->Item_Type != PS_TYPE_DICT || !Reference->UU.Dict_Val)
        return nullptr;
    PS_Item *it = newItem(Environment, PS_TYPE_DICT, PS_Attr_Literal);
    if (!it)
        return nullptr;
    // Both items now refer to the same dictionary, so a definition made through one is seen
    // through the other. The raised count keeps it until the last item goes.
    it->UU.Dict_Val = Reference->UU.Dict_Val;
    it->UU.Dict_Val->Ref_Count += 1;
    return it;
}

PS_Item *PS_Create_OpCode_Item(PS_Environment *Environment, PS_OpCode OpCode)
{
    PS_Item *it = newItem(Environment, PS_TYPE_OpCode, PS_Attr_Executable);
    if (it)
        it->UU.U9.OpCode_Val = OpCode;
    return it;
}

PS_Item *PS_Create_Mark_Item(PS_Environment *Environment)
{
    return newItem(Environment, PS_TYPE_MARK, PS_Attr_Literal);
}

PS_Item *PS_Create_Null_Item(PS_Environment *Environment)
{
    return newItem(Environment, PS_TYPE_NULL, PS_Attr_Literal);
}

PS_Item *PS_Create_Save_Item(PS_Environment *Environment)
{
    // The cleared record leaves the graphics state pointer null; whoever makes the item fills it
    // in.
    return newItem(Environment, PS_TYPE_SAVE, PS_Attr_Literal);
}

PS_Item *PS_Create_Proc_Item(PS_Environment *Environment)
{
    return newItem(Environment, PS_TYPE_PROC, PS_Attr_Literal);
}

namespace {
// The shared part of the two stack creators, which differ only in whether execution contexts are
// wanted.
PS_Item *newStackItem(PS_Environment *Environment, int32_t Count, Boolean With_Contexts)
{
    PS_Item *it = nullptr;
    if (Environment) {
        it = newItem(Environment, PS_TYPE_STACK, PS_Attr_Literal);
        if (it) {
            it->UU.Stack_Val = PS_Create_PS_Stack(Environment, Count, With_Contexts);
            if (!it->UU.Stack_Val)
                freeItemRecord(Environment, it);
        }
    }
    if (!it)
        utilOutputText("(PS_Create_Stack_Item) FATAL Cannot create item \n");
    return it;
}
} // namespace

PS_Item *PS_Create_Stack_Item(PS_Environment *Environment, int32_t Count)
{
    return newStackItem(Environment, Count, false);
}

PS_Item *PS_Create_Exec_Stack_Item(PS_Environment *Environment, int32_t Count)
{
    return newStackItem(Environment, Count, true);
}

// ---------------------------------------------------------------------------
// Accessors

PS_Graphic_State *PS_Get_Current_GState(PS_Environment *Environment)
{
    // The current graphics state is carried by a save item, so the type is tested before that
    // member of the union is read.
    if (!Environment || !Environment->PS_GState || Environment->PS_GState->Item_Type != PS_TYPE_SAVE)
        return nullptr;
    return Environment->PS_GState->UU.GState;
}

// These five read the value record directly. The caller must already know that the item is not
// null and has the matching type.
int32_t PS_String_Start(PS_Item *String_Item) { return String_Item->UU.String_Val->Start; }
int32_t PS_String_Length(PS_Item *String_Item) { return String_Item->UU.String_Val->Length; }
int32_t PS_Array_Start(PS_Item *Array_Item) { return Array_Item->UU.Array_Val->Start; }
int32_t PS_Array_Length(PS_Item *Array_Item) { return Array_Item->UU.Array_Val->Length; }
// The number of entries in use, not the capacity in Max_Length.
int32_t PS_Dict_Length(PS_Item *Dict_Item) { return Dict_Item->UU.Dict_Val->Length; }

Varying PS_Get_String_Value(PS_Item *String_Item)
{
    if (!String_Item || String_Item->Item_Type != PS_TYPE_STRING || !String_Item->UU.String_Val ||
        !String_Item->UU.String_Val->Body)
        return Varying();
    PS_String *s = String_Item->UU.String_Val;
    // Returns the view's part as a separate text. With the body "abcdef", Start 3 and Length 2 it
    // is "cd".
    return s->Body->Varying_String.Substr(s->Start, s->Length);
}

// Gives direct access to the shared characters without copying, so writes show in every view of
// the body. The pointer holds only while the body keeps its text. An empty or invalid view gives
// null and a length of 0.
char *PS_String_Bytes(PS_Item *String_Item, int32_t &Length)
{
    Length = 0;
    if (!String_Item || String_Item->Item_Type != PS_TYPE_STRING || !String_Item->UU.String_Val ||
        !String_Item->UU.String_Val->Body)
        return nullptr;
    PS_String *s = String_Item->UU.String_Val;
    const int64_t have = s->Body->Varying_String.Length();
    if (s->Start < 1 || s->Start > have || s->Length <= 0)
        return nullptr;
    // Clips the view to what the body has: with 5 characters, Start 4 and Length 10, only 2
    // remain.
    Length = static_cast<int32_t>(s->Length < have - s->Start + 1 ? s->Length : have - s->Start + 1);
    return s->Body->Varying_String.Body() + (s->Start - 1);
}

PS_Item **PS_Array_Slot(PS_Item *Array_Item, int32_t I)
{
    if (!Array_Item || Array_Item->Item_Type != PS_TYPE_ARRAY || !Array_Item->UU.Array_Val)
        return nullptr;
    PS_Array *a = Array_Item->UU.Array_Val;
    if (I < 0 || I >= a->Length || !a->Body || !a->Body->Array)
        return nullptr;
    // Start 3 with I 0 gives slot 2 of the body. The sum is formed in 64 bits so that large values
    // cannot wrap past the range test, which also catches views that reach beyond the body.
    int64_t slot = static_cast<int64_t>(a->Start) - 1 + I;
    if (slot < 0 || slot >= a->Body->Max_Length)
        return nullptr;
    return &a->Body->Array[slot];
}

char *PS_String_Char(PS_Item *String_Item, int32_t I)
{
    if (!String_Item || String_Item->Item_Type != PS_TYPE_STRING || !String_Item->UU.String_Val)
        return nullptr;
    PS_String *s = String_Item->UU.String_Val;
    if (I < 0 || I >= s->Length || !s->Body)
        return nullptr;
    // Start 3 with I 1 is position 4, the character at offset 3.
    int64_t pos = static_cast<int64_t>(s->Start) + I; // 1-based in the body
    if (pos < 1 || pos > static_cast<int64_t>(s->Body->Varying_String.Length()))
        return nullptr;
    return s->Body->Varying_String.Body() + (pos - 1);
}

// ---------------------------------------------------------------------------
// Reference counting and deletion

namespace {

// Items whose count reached 0 wait here until their values are freed; the
// children they release join the list instead of being deleted by a nested
// call.
typedef std::vector<PS_Item *> WorkList;

void releaseInto(PS_Item *Item, WorkList &Work)
{
    if (!Item)
        return;
    Item->Ref_Count -= 1;
    // Tests for 0 or less, because an item that no one ever referenced, such as a fresh error
    // item, arrives with 0 and drops to -1.
    if (Item->Ref_Count <= 0)
        Work.push_back(Item);
}

void releaseSlots(PS_Environment *Environment, int32_t Max, PS_Item **&Array, WorkList &Work)
{
    if (!Array)
        return;
    // Runs over the full capacity, not the used length, since used slots may lie anywhere. Each
    // slot is cleared as its reference is given up.
    for (int32_t i = 0; i < Max; i++) {
        releaseInto(Array[i], Work);
        Array[i] = nullptr;
    }
    PS_Free_VM(Environment, Max * static_cast<int32_t>(sizeof(PS_Item *)), Array);
}

void releaseGState(PS_Environment *Environment, PS_Graphic_State *&GState, WorkList &Work)
{
    if (!GState)
        return;
    PS_Delete_Path(Environment, GState->Path);
    PS_Delete_Path(Environment, GState->Clipping_Path);
    // These refer to the path data just deleted and own nothing, so they are only cleared.
    GState->Curr_Path = nullptr;
    GState->Curr_Segment = nullptr;
    releaseInto(GState->Dash_Pattern, Work);
    for (PS_Item *&p : GState->Screen_Color_Proc)
        releaseInto(p, Work);
    releaseInto(GState->Font, Work);
    releaseInto(GState->Device, Work);
    PS_Free_VM(Environment, sizeof(PS_Graphic_State), GState);
}

// Frees the value of one item at count 0 or below and the item itself.
void freeOne(PS_Environment *Environment, PS_Item *Item, WorkList &Work)
{
    // Children are not freed here but put on Work, so the caller has to drain the list. The item's
    // own record goes last, as the cases above it still read the value through it.
    switch (Item->Item_Type) {
    case PS_TYPE_ARRAY:
        if (PS_Array *view = Item->UU.Array_Val) {
            if (PS_Array_Value *body = view->Body) {
                // The view belongs to this item alone, but the body may have others. The elements
                // are released only with its last view.
                body->Ref_Count -= 1;
                if (body->Ref_Count <= 0) {
                    releaseSlots(Environment, body->Max_Length, body->Array, Work);
                    PS_Free_VM(Environment, sizeof(PS_Array_Value), body);
                }
            }
            PS_Free_VM(Environment, sizeof(PS_Array), view);
        }
        break;
    case PS_TYPE_STRING:
        if (PS_String *view = Item->UU.String_Val) {
            releaseStringBody(Environment, view->Body);
            PS_Free_VM(Environment, sizeof(PS_String), view);
        }
        break;
    case PS_TYPE_NAME:
        releaseName(Environment, Item->UU.Name_Val);
        break;
    case PS_TYPE_DICT:
        if (PS_Dict *dict = Item->UU.Dict_Val) {
            dict->Ref_Count -= 1;
            if (dict->Ref_Count <= 0) {
                // releaseSlots frees both slot tables and sets them to null, so PS_Free_PS_Dict
                // finds only the index and the record left to free.
                releaseSlots(Environment, dict->Max_Length, dict->Dict_Name, Work);
                releaseSlots(Environment, dict->Max_Length, dict->Dict_Value, Work);
                PS_Free_PS_Dict(Environment, dict);
            }
        }
        break;
    case PS_TYPE_FILE:
        if (PS_File *file = Item->UU.PS_File_Val) {
            // The name of the enclosing input is put back when the file ends, before the text that
            // holds it is freed below.
            if (Environment)
                Environment->PS_Input_Filename = file->Prev_Input_Filename;
            // Closing may yield an error item. No one will read it, so it is queued to be freed
            // with the rest.
            PS_Item *err = PS_Close_File_Item(Environment, Item);
            releaseInto(err, Work);
            // The record is released as raw memory, so its texts must be freed one by one first.
            file->File_Name.Free_Value();
            file->File_Access.Free_Value();
            file->File_Prompt.Free_Value();
            file->Prev_Input_Filename.Free_Value();
            PS_Free_VM(Environment, sizeof(PS_File), file);
        }
        break;
    case PS_TYPE_SAVE:
        releaseGState(Environment, Item->UU.GState, Work);
        break;
    case PS_TYPE_STACK:
        if (PS_Stack *stack = Item->UU.Stack_Val) {
            if (stack->Exec_Context)
                PS_Free_VM(Environment, stack->Max_Length * static_cast<int32_t>(sizeof(PS_Exec_Context)),
                           stack->Exec_Context);
            releaseSlots(Environment, stack->Max_Length, stack->Stack_Value, Work);
            PS_Free_VM(Environment, sizeof(PS_Stack), stack);
        }
        break;
    default:
        break;
    }
    freeItemRecord(Environment, Item);
}

void drain(PS_Environment *Environment, WorkList &Work)
{
    // Works from the end of a growing list instead of recursing, so arrays nested thousands deep
    // cost list entries and not call stack.
    while (!Work.empty()) {
        PS_Item *it = Work.back();
        Work.pop_back();
        freeOne(Environment, it, Work);
    }
}

// Tells whether freeing an item can put others on the work list. A file counts because closing it
// may produce an error item. A new type whose value refers to items must be added here, or
// PS_Delete_Item would drop its children undrained.
bool holdsItems(const PS_Item *Item)
{
    switch (Item->Item_Type) {
    case PS_TYPE_ARRAY:
    case PS_TYPE_DICT:
    case PS_TYPE_FILE:
    case PS_TYPE_SAVE:
    case PS_TYPE_STACK:
        return true;
    default:
        return false;
    }
}

} // namespace

void PS_Delete_Item(PS_Environment *Environment, PS_Item *&Item)
{
    // An item still referenced is left alone, and the caller's pointer with it.
    if (!Item || Item->Ref_Count > 0)
        return;
    PS_Item *it = Item;
    // Cleared before anything is freed, so the caller's slot does not point to a dead record while
    // the children go.
    Item = nullptr;
    switch (it->Item_Type) {
    case PS_TYPE_INTEGER:
    case PS_TYPE_REAL:
    case PS_TYPE_BOOLEAN:
    case PS_TYPE_OpCode:
    case PS_TYPE_MARK:
    case PS_TYPE_NULL:
    case PS_TYPE_PROC:
        // Nothing but the record: the commonest items, each token makes one.
        freeItemRecord(Environment, it);
        return;
    default:
        break;
    }
    if (!holdsItems(it)) { // the common case needs no list
        WorkList none;
        freeOne(Environment, it, none);
        return;
    }
    // The item itself is freed first, as the list's first would be: a list
    // gets room only when it releases items of its own (a save's graphic
    // state at every grestore releases none).
    WorkList work;
    freeOne(Environment, it, work);
    drain(Environment, work);
}

// Releases one reference for each slot, frees the table itself and then all items that reached 0.
void PS_Delete_Item_Array(PS_Environment *Environment, int32_t Max, PS_Item **&Array)
{
    if (!Array)
        return;
    WorkList work;
    releaseSlots(Environment, Max, Array, work);
    drain(Environment, work);
}

// For an item that was made but found no owner, as after a failed push. If something took a
// reference in the meantime, nothing happens.
void PS_Discard_Item(PS_Environment *Environment, PS_Item *&Item)
{
    if (Item && Item->Ref_Count <= 0)
        PS_Delete_Item(Environment, Item);
}

void PS_Track_Item(PS_Environment *Environment, PS_Item *Item)
{
    // An item already on the list is recognised by its link, so tracking twice does no harm.
    if (!Environment || !Item || Item->Alive_Next)
        return;
    trackNew(Environment, Item);
}

// Must run after PS_Free_Items_Alive: live items may lie in the chunks and would vanish with them.
void PS_Free_Item_Records(PS_Environment *Environment)
{
    if (!Environment)
        return;
    // Blocks of the chunks go with them; the others (made before the
    // first chunk, or when none could be had) one by one.
    std::vector<char *> chunks;
    if (Environment->Arena)
        chunks.swap(Environment->Arena->Chunks);
    std::sort(chunks.begin(), chunks.end());
    auto inChunk = [&chunks](void *Block) {
        char *b = static_cast<char *>(Block);
        // Finds the first chunk that starts behind the block, so the one before it is the only
        // candidate. With chunks of 4000 bytes at 1000 and 9000, a block at 1500 is inside the
        // first, while one at 6000 lies past its end at 5000 and came from the heap.
        auto at = std::upper_bound(chunks.begin(), chunks.end(), b);
        return at != chunks.begin() && b < *(at - 1) + PS_Arena_Chunk;
    };
    while (PS_Item *it = Environment->Free_Items) {
        // The link is read before the record is returned. Links also run through chunk memory,
        // which is why the chunks themselves are freed only after all lists are empty.
        Environment->Free_Items = it->Alive_Next;
        if (!inChunk(it))
            VM_Free_VM(heapSize(sizeof(PS_Item)), it, Environment->PS_VM_Zone_ID); // refunded when it was kept
    }
    Environment->Free_Item_Count = 0;
    for (int32_t c = 0; c < PS_Block_Classes; c++) {
        while (void *block = Environment->Free_Blocks[c]) {
            std::memcpy(&Environment->Free_Blocks[c], block, sizeof(void *));
            if (!inChunk(block))
                VM_Free_VM((c + 1) * PS_Block_Grain, block, Environment->PS_VM_Zone_ID);
        }
        Environment->Free_Block_Count[c] = 0;
    }
    for (char *chunk : chunks)
        VM_Free_VM(PS_Arena_Chunk, chunk, Environment->PS_VM_Zone_ID);
    delete Environment->Arena;
    Environment->Arena = nullptr;
    delete Environment->Name_Table; // empty by now: every name item is gone
    Environment->Name_Table = nullptr;
}

// Frees every tracked item regardless of its count, which is the only way to end cycles such as an
// array that contains itself. No item of the environment may be used afterwards. The result is the
// number of items found alive.
int32_t PS_Free_Items_Alive(PS_Environment *Environment)
{
    if (!Environment || !Environment->PS_Items_Alive.Alive_Next)
        return 0;
    PS_Item &head = Environment->PS_Items_Alive;
    // A copy of the list, because freeing an item unlinks it and reuses its Alive_Next.
    std::vector<PS_Item *> alive;
    for (PS_Item *it = head.Alive_Next; it != &head; it = it->Alive_Next)
        alive.push_back(it);
    // Array bodies and dictionaries may be shared by several of the items:
    // each is freed once, after all items.
    std::unordered_set<PS_Array_Value *> bodies;
    std::unordered_set<PS_Dict *> dicts;
    for (PS_Item *it : alive) {
        switch (it->Item_Type) {
        case PS_TYPE_ARRAY:
            if (PS_Array *view = it->UU.Array_Val) {
                // Only collected here, since another item may have a view of the same body. The
                // elements need no release: they are on the list themselves and get their own
                // turn.
                if (view->Body)
                    bodies.insert(view->Body);
                PS_Free_VM(Environment, sizeof(PS_Array), view);
            }
            break;
        case PS_TYPE_DICT:
            if (it->UU.Dict_Val)
                dicts.insert(it->UU.Dict_Val);
            break;
        case PS_TYPE_STACK:
            if (PS_Stack *stack = it->UU.Stack_Val) {
                PS_Free_VM(Environment, stack->Max_Length * static_cast<int32_t>(sizeof(PS_Exec_Context)),
                           stack->Exec_Context);
                PS_Free_VM(Environment, stack->Max_Length * static_cast<int32_t>(sizeof(PS_Item *)),
                           stack->Stack_Value);
                PS_Free_VM(Environment, sizeof(PS_Stack), stack);
            }
            break;
        case PS_TYPE_SAVE:
            // Only the paths and the record are freed. The dash pattern, procedures, font and
            // device are items of the list, and releasing them here would free them twice.
            if (PS_Graphic_State *g = it->UU.GState) {
                PS_Delete_Path(Environment, g->Path);
                PS_Delete_Path(Environment, g->Clipping_Path);
                PS_Free_VM(Environment, sizeof(PS_Graphic_State), it->UU.GState);
            }
            break;
        default: { // holds no other item of the list
            WorkList work;
            freeOne(Environment, it, work);
            drain(Environment, work);
            // freeOne has already freed the record, so the common release after the switch must be
            // skipped.
            continue;
        }
        }
        freeItemRecord(Environment, it);
    }
    // The slots may now point to freed items, so the tables are returned without looking into
    // them.
    for (PS_Array_Value *body : bodies) {
        PS_Free_VM(Environment, body->Max_Length * static_cast<int32_t>(sizeof(PS_Item *)), body->Array);
        PS_Free_VM(Environment, sizeof(PS_Array_Value), body);
    }
    for (PS_Dict *dict : dicts)
        PS_Free_PS_Dict(Environment, dict);
    return static_cast<int32_t>(alive.size());
}
