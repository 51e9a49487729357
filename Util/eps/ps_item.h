// Objects of the PostScript interpreter and the environment record that holds
// all of its state.
//
// Every object is a PS_Item: a small typed record with a reference count, a
// literal/executable attribute, an access level and a value. Strings and
// arrays are views (PS_String, PS_Array) onto shared bodies with counts of
// their own, so that copies and intervals share storage; dictionaries are
// shared directly by the dictionary items that refer to them.
//
// Reference counting: every stored item pointer (stack slot, dictionary slot,
// array slot, item field of the environment or of a graphics state) holds one
// reference; a new item starts at 0; a pop hands the slot's reference to the
// caller; a dictionary lookup gives the caller a new one; an item whose count
// drops to 0 or below is deleted at once. Counts are 32-bit.
//
// Every record is allocated zero-filled through PS_Get_VM, which charges the
// environment's memory budget; creators return null when the budget or the
// heap refuses a block, and when a size is above PS_Max_Object_Size.
#pragma once

#include <cstdint>
#include <cstring>

#include "boolean.h"
#include "mth_mat.h"
#include "ps_opcode.h"
#include "tgf_model.h"
#include "varying.h"

// Item type flags: Item_Type holds exactly one; operand checks take sets.
enum : int16_t {
    PS_TYPE_INTEGER = 1,
    PS_TYPE_REAL = 2,
    PS_TYPE_BOOLEAN = 4,
    PS_TYPE_ARRAY = 8,
    PS_TYPE_STRING = 16,
    PS_TYPE_NAME = 32,
    PS_TYPE_DICT = 64,
    PS_TYPE_OpCode = 128,
    PS_TYPE_FILE = 256,
    PS_TYPE_MARK = 512,
    PS_TYPE_NULL = 1024,
    PS_TYPE_SAVE = 2048,
    PS_TYPE_STACK = 4096,
    PS_TYPE_PROC = 8192,
};
typedef int16_t PS_Item_Type;
// A union of type flags; -1 accepts every object.
typedef int16_t PS_Item_Type_Set;
// The types that can be dictionary keys: integer, real, boolean, string, name.
constexpr PS_Item_Type_Set PS_KEY_TYPES = 55;

enum PS_Attribute : int32_t { PS_Attr_Literal = 0, PS_Attr_Executable = 1 };
enum PS_Access : int32_t {
    PS_Unlimited_Access = 0,
    PS_Read_Only_Access = 1,
    PS_Execute_Only_Access = 2,
    PS_No_Access = 3,
};

// Strings, arrays and dictionaries hold at most this many characters or
// slots; the creators refuse larger sizes and their callers raise
// "limitcheck", so no size computation passes 32 bits.
constexpr int32_t PS_Max_Object_Size = 65535;

struct PS_Item;
struct PS_Environment;
struct PS_File;
struct PS_Graphic_State;

// Operator procedure and native procedure: null or an error item.
typedef PS_Item *(*PS_Function)(PS_Environment *);

struct PS_String_Value {
    int32_t Ref_Count;       // views onto this body
    Varying Varying_String;  // the characters
    int32_t VM_Charge;       // bytes of the text charged to the budget
};
struct PS_String {
    int32_t Start;  // 1-based position of the view's first character
    int32_t Length; // characters in the view
    PS_String_Value *Body;
};

struct PS_Array_Value {
    int32_t Ref_Count;  // views onto this body
    int32_t Max_Length; // element slots
    PS_Item **Array;    // Max_Length slots, null when Max_Length < 1
};
struct PS_Array {
    int32_t Start;  // 1-based index of the view's first element
    int32_t Length;
    PS_Array_Value *Body;
};

// One entry of a dictionary's hash index: the hash of a key text and its
// slot + 1 (0: an empty entry).
struct PS_Dict_Index_Entry {
    uint32_t Hash;
    int32_t Slot;
};
struct PS_Dict {
    int32_t Ref_Count;  // dictionary items referring to it
    int32_t Length;     // entries defined
    int32_t Max_Length; // slots (a prime)
    PS_Item **Dict_Name;
    PS_Item **Dict_Value;
    // The keys' slots by a hash of the whole key text (Index_Size entries, a
    // power of two at least twice Max_Length), so that a look-up costs the
    // same whether the key is there or not and however full the slots are.
    // Index_Stale: the slots were written behind it (copies); it is made
    // again at the next look-up.
    PS_Dict_Index_Entry *Index;
    int32_t Index_Size;
    Boolean Index_Stale;
    // A stamp no other dictionary or state of this one has had: new at the
    // creation and at every change of the entries (PS_Dict_Changed), so
    // that a look-up remembered with the stamps of the dictionaries it went
    // through holds while they are the same.
    uint64_t Stamp;
};
// Gives the dictionary a new stamp; every writer of the slots calls it.
void PS_Dict_Changed(PS_Dict *Dict);
// The last stamp given, which also moves on at every change of a
// dictionary stack (PS_Dict_Stack_Changed): while it stands, no dictionary
// and no dictionary stack is what it was. No threads.
inline uint64_t PS_Lookup_Generation = 0;
inline void PS_Dict_Stack_Changed() { PS_Lookup_Generation += 1; }

struct PS_Exec_Context {
    int32_t Index; // the executor's cursor for the item in the same slot
};
struct PS_Stack {
    int32_t Length;     // items on the stack
    int32_t Max_Length; // capacity
    PS_Item **Stack_Value;           // slot 0 is the bottom
    PS_Exec_Context *Exec_Context;   // execution stack only, else null
};

// One record a text in an environment (names are interned): the name
// items of that text share it.
struct PS_Name {
    // The text, without the "/" of a literal name; its character block lies
    // in the record's own block, right behind the record (never changed).
    Varying Body;
    int32_t Block_Size; // the bytes of the record and its text
    int32_t Ref_Count; // name items sharing it
    uint32_t Hash;     // PS_Text_Hash of the text, for the dictionaries' index
    PS_Name *Next_In_Table; // the next record of its bucket in the name table
};
struct PS_Name_Table;

struct PS_Item {
    int32_t Ref_Count;
    PS_Attribute Attribute;
    PS_Access Access;
    PS_Item_Type Item_Type;
    Boolean Item_Processed;
    union {
        int32_t Integer_Val;
        float Real_Val;
        Boolean Boolean_Val;
        PS_String *String_Val;
        PS_Array *Array_Val;
        PS_Dict *Dict_Val;
        PS_Stack *Stack_Val;
        struct {
            PS_OpCode OpCode_Val;
            PS_Function Proc_Entry; // native procedure, run instead of the opcode
        } U9;
        PS_Name *Name_Val;
        PS_File *PS_File_Val;
        PS_Graphic_State *GState;
    } UU;
    // The environment's list of item records alive (see PS_Track_Item);
    // both null for a record that is not on it.
    PS_Item *Alive_Prev;
    PS_Item *Alive_Next;
};

struct PS_EPSF_Document {
    PS_Item *PS_Adobe_Version;
    PS_Item *EPSF_Version;
    PS_Item *Creator;
    PS_Item *Title;
    PS_Item *CreationDate;
    PS_Item *DocumentFonts;
    PS_Item *BoundingBox;
    PS_Item *TemplateBox;
    PS_Item *TileBox;
};

// The limits of one run, set by the host. Outside input is bounded by them:
// the memory in use by the environment's records, strings and names, and the
// work of the executor.
struct PS_Budget {
    int64_t VM_Limit;         // bytes the environment may hold (default 128 MB)
    int64_t VM_Used;          // bytes it holds now
    int32_t VM_Exempt;        // above 0: blocks are not refused (error items)
    Boolean VM_Refused;       // a block was refused since the host last cleared it
    int64_t Operation_Limit;  // work: executor steps, loop passes, image rows, and
                              // what operators touch (PS_Spend_Work)
    int64_t Operations;       // spent so far
    int32_t Max_Exec_Nesting; // nested executions (loops, stopped, handlers)
    int32_t Exec_Nesting;     // now
    int32_t Max_Save_Level;   // nesting of save
    // The host's poll (a progress display with Cancel, without threads):
    // called with Poll_Context from the spending of work about every
    // PS_Poll_Interval operations; true stops the run ("interrupt").
    bool (*Poll)(void *Context);
    void *Poll_Context;
    int64_t Next_Poll; // the operations at which it is called next
};
constexpr int64_t PS_Poll_Interval = 10000;
constexpr int64_t PS_Default_VM_Limit = 128LL * 1024 * 1024;
// About a second of the slowest work on a desktop machine of 2024; the EPS
// import of a 1 MB file of paths spends some 360,000.
constexpr int64_t PS_Default_Operation_Limit = 10000000LL;

// One nested execution running now (PS_Execute): the depth of the
// execution stack it runs down below and what started it. "exit" leaves
// the innermost loop's body at once through it; "stopped" bars the way.
enum PS_Frame_Kind : int32_t { PS_Frame_Plain = 0, PS_Frame_Loop = 1, PS_Frame_Stopped = 2 };
struct PS_Exec_Frame {
    int32_t Depth;
    PS_Frame_Kind Kind;
};
// Nested executions beyond this many end with "limitcheck" whatever the
// budget allows.
constexpr int32_t PS_Max_Exec_Frames = 256;
constexpr int32_t PS_Max_Free_Items = 4096;
// Small blocks of PS_Get_VM (path segments and records, views, names) come
// in sizes rounded to PS_Block_Grain bytes; freed ones are kept by size for
// the next (at most PS_Max_Free_Blocks a size), so that a path or a token
// costs no heap call in the common case.
constexpr int32_t PS_Block_Grain = 16;
constexpr int32_t PS_Block_Classes = 16; // blocks up to 256 bytes
constexpr int32_t PS_Max_Free_Blocks = 4096;
// With an environment those blocks are carved from chunks of this size
// that the environment owns and frees with itself (PS_Arena), so that the
// thousands of records of a start-up or a path cost a few heap calls; a
// freed one always goes to its list then (it cannot go back to the heap).
constexpr int32_t PS_Arena_Chunk = 64 * 1024;
struct PS_Arena;

typedef void (*PS_Message_Procedure)(int Percent, const Varying &File_Name);
typedef void (*PS_Interrupt_Procedure)();

// The values of operator names that the quick scan of a file looked up
// last (ps_exec.cpp), by a hash of the text; an entry holds while its
// Epoch is the environment's Name_Cache_Epoch, which moves on whenever the
// dictionary stack's dictionaries or their stamps differ from
// Lookup_Stamps. No reference: the dictionaries hold the values.
struct PS_Name_Cache_Entry {
    char Text[24];
    int32_t Length;
    uint64_t Epoch;
    PS_Item *Value;
};
constexpr int32_t PS_Name_Cache_Size = 64;  // a power of two
constexpr int32_t PS_Name_Cache_Depth = 8;  // deeper dictionary stacks are not cached

struct PS_Environment {
    PS_Item *PS_Error_Dict;
    PS_Item *PS_System_Dict;
    PS_Item *PS_User_Dict;
    PS_Item *PS_Font_Dict;
    PS_Item *PS_Procset_Dict;
    PS_Item *PS_Procset_Loaded_Dict;
    PS_Item *PS_Oper_Stack;
    PS_Item *PS_Type1_BuildChar_Oper_Stack;
    PS_Item *PS_Dict_Stack;
    PS_Item *PS_Exec_Stack;
    PS_Item *PS_Graphic_Stack;
    PS_Item *PS_GState;
    float PS_Cache_Device[6];
    MTH_3x3_Matrix PS_Default_Matrix;
    Varying PS_Input_Filename;
    Varying PS_Fontname;
    uint32_t PS_VM_Zone_ID;
    Boolean PS_Offset;
    Boolean PS_Use_Condition_Handler;
    Boolean PS_Test_Mode_Toggle;
    Boolean PS_Load_Module_Toggle;
    Varying PS_Module_Directory;
    Varying PS_Scan_Buffer;
    int32_t PS_Scan_Buffer_Lgth;
    Boolean PS_Stop;
    Boolean PS_Exit;
    int32_t PS_Array_Level;
    TGF_Signet *Postscript_Sign;
    TGF_Signet *TGF_S;
    TGF_Signet_Chain *Postscript_Color_Signs;
    TGF_Bounds BoundingBox;
    int32_t Contour_Count;
    int32_t Device;
    PS_Item *Blackgeneration;
    PS_Item *Colorremoval;
    PS_EPSF_Document *PS_EPSF_Docu;
    PS_Message_Procedure Message_Procedure;
    PS_Interrupt_Procedure Interrupt_Procedure;
    // Our own fields, set by the host.
    // Called (and cleared) when the outermost PS_Execute ends: set by a
    // painting hook that left work to finish when the run is over.
    void (*PS_Paint_Finish)(PS_Environment *Environment);
    PS_Budget Budget;
    Boolean PS_Import_Mode;     // only PS_Import_File may be opened
    Varying PS_Import_File;
    Varying PS_Error_Name;      // name of the error item made last
    Boolean PS_Aborting;        // a run was stopped; every PS_Execute returns
    Varying PS_Abort_Error;     // why the run was stopped; empty while all is well
    // Where the run was stopped: the offending command (cut to 63 bytes) and
    // the line and column (1-based, 0 when no file was running) of the
    // token of the innermost file that ran then.
    char PS_Abort_Command[64];
    int32_t PS_Abort_Line, PS_Abort_Column;
    // The operator running now (its name; null between operators), and
    // where its work stands when not where the file is (line 0: there):
    // a spent budget names them.
    const char *PS_Running_Operator;
    int32_t PS_Running_Line, PS_Running_Column;
    Boolean PS_Budget_Spent; // the run was stopped by its operation budget
    // Where a token that the end of its file cut off began (a string, a
    // hexadecimal string, a procedure): line and column (0 none), found
    // when the end was read (the file closes then), the place of the syntax
    // error that follows.
    int32_t PS_Cut_Line, PS_Cut_Column;
    // Paint operations whose region could not be built, taken as drawn: how
    // many, and the first one's operator and place ("fill at line 3, column 5").
    int32_t PS_Refused_Regions;
    char PS_First_Refused_Region[64];
    int32_t PS_Images_Left_Out; // image and imagemask operations run (their samples never painted)
    // Set when the scanner met "<<" or ">>" (a level 2 dictionary): the
    // syntax error that follows is that.
    Boolean PS_Level2_Syntax;
    int64_t PS_Start_Clock; // the processor time (clock()) when the environment was made
    int32_t PS_Proc_Offset;  // of the '{' that opened the outermost procedure being read; -1 none
    int32_t PS_Brace_Offset; // of the '{' the file scanner read last; -1 none
    Varying PS_Last_Error;      // first error handled outside stopped since the host cleared it
    Varying PS_Font_Folder;     // where font files are looked for; in import mode the only place
    Boolean PS_Empty_Missing_Fonts; // a font findfont cannot find becomes an empty font
    Varying PS_Missing_Fonts;   // the names of those fonts, ", " between them
    PS_Item PS_Items_Alive;     // head of the ring of item records not yet freed (zero until the first)
    PS_Exec_Frame Exec_Frames[PS_Max_Exec_Frames]; // Budget.Exec_Nesting of them in use
    // Item records freed, kept for the next items (linked through
    // Alive_Next; at most PS_Max_Free_Items, all freed with the environment):
    // the interpreter makes and drops an item for nearly every token.
    PS_Item *Free_Items;
    int32_t Free_Item_Count;
    void *Free_Blocks[PS_Block_Classes]; // freed small blocks by size class, linked through their first word
    PS_Arena *Arena;                     // the chunks small blocks are carved from; made with the first
    int32_t Free_Block_Count[PS_Block_Classes];
    PS_Name_Table *Name_Table; // the name records by text; made with the first name
    PS_Item *PS_Scan_File;     // the file Execute_File scans a token of now (File_GetCh reads it)
    PS_Frame_Kind Next_Frame_Kind; // what the next PS_Execute runs (then plain again)
    PS_Name_Cache_Entry Name_Cache[PS_Name_Cache_Size];
    uint64_t Name_Cache_Epoch;
    uint64_t Lookup_Stamps[PS_Name_Cache_Depth];
    int32_t Lookup_Depth;
    // PS_Lookup_Generation when Lookup_Stamps were last found to hold (0:
    // never): while it is the same they still hold.
    uint64_t Lookup_Generation;
};

// Constructs the texts of a zero-filled environment record, and frees them.
void PS_Init_Environment_Texts(PS_Environment *Environment);
void PS_Free_Environment_Texts(PS_Environment *Environment);

// Sets the budget to its defaults (128 MB, 10 million operations, 250
// nested executions, 15 save levels) and nothing spent.
void PS_Init_Budget(PS_Budget &Budget);

// Allocation through the environment's zone, zero-filled, charged to the
// budget. A refused block leaves Pointer null and sets VM_Refused.
void PS_Get_VM_Block(PS_Environment *Environment, int32_t Byte_Count, void *&Pointer);
// Inline: the common case of a record the budget allows, a freed block of
// its size at hand (what PS_Get_VM_Block does then, in a few steps).
inline void PS_Get_VM(PS_Environment *Environment, int32_t Byte_Count, void *&Pointer)
{
    if (Environment && Byte_Count > 0 && Byte_Count < 256) {
        const int32_t c = (Byte_Count - 1) / PS_Block_Grain;
        void *block = Environment->Free_Blocks[c];
        PS_Budget &b = Environment->Budget;
        if (block && (b.VM_Exempt > 0 || b.VM_Limit <= 0 || b.VM_Used + Byte_Count <= b.VM_Limit)) {
            b.VM_Used += Byte_Count;
            std::memcpy(&Environment->Free_Blocks[c], block, sizeof(void *));
            Environment->Free_Block_Count[c] -= 1;
            std::memset(block, 0, static_cast<size_t>(Byte_Count));
            Pointer = block;
            return;
        }
    }
    PS_Get_VM_Block(Environment, Byte_Count, Pointer);
}
void PS_Free_VM(PS_Environment *Environment, int32_t Byte_Count, void *&Pointer);
template <typename T> inline void PS_Get_VM(PS_Environment *Environment, int32_t Byte_Count, T *&Pointer)
{
    void *p = nullptr;
    PS_Get_VM(Environment, Byte_Count, p);
    Pointer = static_cast<T *>(p);
}
template <typename T> inline void PS_Free_VM(PS_Environment *Environment, int32_t Byte_Count, T *&Pointer)
{
    void *p = Pointer;
    PS_Free_VM(Environment, Byte_Count, p);
    Pointer = nullptr;
}
// Charges or refunds bytes that a string body or a name keeps outside the
// records (the text blocks); Charge returns false when the budget refuses.
bool PS_Charge_VM(PS_Environment *Environment, int64_t Byte_Count);
void PS_Refund_VM(PS_Environment *Environment, int64_t Byte_Count);

// Item creators: new items with count 0, or null when refused.
PS_Item *PS_Create_Integer_Item(PS_Environment *Environment, int32_t Value);
PS_Item *PS_Create_Real_Item(PS_Environment *Environment, float Value);
PS_Item *PS_Create_Boolean_Item(PS_Environment *Environment, Boolean Value);
PS_Item *PS_Create_Array_Item(PS_Environment *Environment, int32_t Count);
PS_Item *PS_Create_Ref_Array_Item(PS_Environment *Environment, PS_Item *Reference, int32_t Index, int32_t Lgth);
PS_Item *PS_Create_String_Item(PS_Environment *Environment, int32_t Length);
PS_Item *PS_Create_String_Const(PS_Environment *Environment, const Varying &Text);
PS_Item *PS_Create_Ref_String_Item(PS_Environment *Environment, PS_Item *Reference, int32_t Index, int32_t Lgth);
PS_Item *PS_Create_Name_Item(PS_Environment *Environment, const Varying &Text);
PS_Item *PS_Create_Ident_Item(PS_Environment *Environment, const Varying &Text);
// The same from Length characters of Text (executable or literal).
PS_Item *PS_Create_Name_Item(PS_Environment *Environment, const char *Text, int32_t Length, PS_Attribute Attribute);
// The environment's interned record of a text, or null when no name item
// of that text is alive; no reference taken.
const PS_Name *PS_Find_Name(PS_Environment *Environment, const char *Text, int32_t Length);
// The hash of a text that the dictionaries' index keys by (FNV-1a with a
// final mix, so that its low bits depend on every character).
uint32_t PS_Text_Hash(const char *Text, int32_t Length);
PS_Item *PS_Create_Dict_Item(PS_Environment *Environment, int32_t Count);
PS_Item *PS_Create_Ref_Dict_Item(PS_Environment *Environment, PS_Item *Reference);
PS_Item *PS_Create_OpCode_Item(PS_Environment *Environment, PS_OpCode OpCode);
PS_Item *PS_Create_Mark_Item(PS_Environment *Environment);
PS_Item *PS_Create_Null_Item(PS_Environment *Environment);
PS_Item *PS_Create_Save_Item(PS_Environment *Environment);
PS_Item *PS_Create_Graphic_State_Item(PS_Environment *Environment);
PS_Item *PS_Create_Stack_Item(PS_Environment *Environment, int32_t Count);
PS_Item *PS_Create_Exec_Stack_Item(PS_Environment *Environment, int32_t Count);
PS_Item *PS_Create_Proc_Item(PS_Environment *Environment);

// Internal value creators shared by the item creators; null when refused.
PS_Array *PS_Create_PS_Array(PS_Environment *Environment, int32_t Count);
PS_String *PS_Create_String(PS_Environment *Environment, int32_t Length);
PS_String *PS_Create_PS_String(PS_Environment *Environment, const Varying &Text);
PS_Dict *PS_Create_PS_Dict(PS_Environment *Environment, int32_t Count);
// Frees the record, its slot arrays and its index (not the items in the slots).
void PS_Free_PS_Dict(PS_Environment *Environment, PS_Dict *&Dict);
PS_Stack *PS_Create_PS_Stack(PS_Environment *Environment, int32_t Count, Boolean With_Contexts);
// The capacity of a dictionary created for Count entries: Count made odd
// and raised to the next prime (0, 1 and 2 give 3); 0 for Count above
// PS_Max_Object_Size or below 0.
int32_t PS_Dict_Capacity(int32_t Count);

// Accessors.
PS_Graphic_State *PS_Get_Current_GState(PS_Environment *Environment);
int32_t PS_String_Start(PS_Item *String_Item);
int32_t PS_String_Length(PS_Item *String_Item);
int32_t PS_Array_Start(PS_Item *Array_Item);
int32_t PS_Array_Length(PS_Item *Array_Item);
int32_t PS_Dict_Length(PS_Item *Dict_Item);
Varying PS_Get_String_Value(PS_Item *String_Item);
// The characters of a string item's view where they stand in its body (no
// copy), and how many there are (the view's length, or fewer where the body
// ends first); null and 0 for no string or no characters.
char *PS_String_Bytes(PS_Item *String_Item, int32_t &Length);
// Element I (from 0) of an array item's view: its slot in the body; null
// when I lies outside the view.
PS_Item **PS_Array_Slot(PS_Item *Array_Item, int32_t I);
// Character I (from 0) of a string item's view; null outside the view.
char *PS_String_Char(PS_Item *String_Item, int32_t I);

// Reference counting. Deleting an item releases what it alone owns; nested
// arrays, dictionaries, stacks and graphics states are released through a
// work list, so deep nesting costs no native stack.
void PS_Delete_Item(PS_Environment *Environment, PS_Item *&Item);
// Inline: the interpreter's hottest calls.
inline void PS_Access_Item(PS_Item *Item)
{
    if (Item)
        Item->Ref_Count += 1;
}
inline void PS_Deaccess_Item(PS_Environment *Environment, PS_Item *&Item)
{
    if (!Item)
        return;
    Item->Ref_Count -= 1;
    if (Item->Ref_Count <= 0)
        PS_Delete_Item(Environment, Item);
}
void PS_Delete_Item_Array(PS_Environment *Environment, int32_t Max, PS_Item **&Array);
// Releases an item that a caller made and could not store: deleted when no
// place holds it (count 0 or below), else left alone.
void PS_Discard_Item(PS_Environment *Environment, PS_Item *&Item);

// Every item record made through an environment is on its list of items
// alive until it is freed. PS_Track_Item enters a new record (the creators
// do; a record made by hand may stay off the list).
void PS_Track_Item(PS_Environment *Environment, PS_Item *Item);
// The end of an environment: frees every item still alive with its values,
// also items that reference counting cannot release because they hold
// themselves through arrays, dictionaries, stacks or graphics states (a
// dictionary stored in itself). Nothing is released twice: the values of the
// items are freed without lowering the counts of the items they hold, since
// all of those are on the list too. Returns the number of items freed.
int32_t PS_Free_Items_Alive(PS_Environment *Environment);
// Frees the item records kept for reuse and the name table (the end of an
// environment).
void PS_Free_Item_Records(PS_Environment *Environment);
