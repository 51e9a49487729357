// PostScript interpreter objects: creation, reference counting, deletion,
// the memory budget, error items and operand checks, path records and the
// graphics state record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "ps_file.h"
#include "ps_path.h"
#include "ps_testenv.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_psitems {

using namespace pstest;

// A creator hands out an item that nobody holds yet, with Ref_Count 0, so one PS_Deaccess_Item on
// it already deletes it. The call also sets the caller's own pointer to null, and the null
// comparison at the end relies on that. Whoever wants to keep a new item has to call
// PS_Access_Item first.
TEST(PSItems, NewItemsStartAtZeroAndDeaccessDeletesThem)
{
    Env e;
    PS_Item *it = PS_Create_Integer_Item(e, -7);
    ASSERT_TRUE(it);
    EXPECT_EQ(it->Ref_Count, 0);
    EXPECT_EQ(it->Item_Type, PS_TYPE_INTEGER);
    EXPECT_EQ(it->Attribute, PS_Attr_Literal);
    EXPECT_EQ(it->Access, PS_Unlimited_Access);
    EXPECT_FALSE(it->Item_Processed);
    PS_Deaccess_Item(e, it);
    EXPECT_EQ(it, nullptr);

    // A survivor keeps the caller's pointer.
    PS_Item *kept = PS_Create_Null_Item(e);
    PS_Access_Item(kept);
    PS_Access_Item(kept);
    // Two accesses bring the count to 2. Releasing through alias lowers it to 1 and leaves alias
    // set, because the item lives on. The second release, through kept, reaches 0 and nulls kept
    // alone; alias still holds the old address then and must not be used.
    PS_Item *alias = kept;
    PS_Deaccess_Item(e, alias);
    EXPECT_EQ(alias, kept);
    EXPECT_EQ(kept->Ref_Count, 1);
    PS_Deaccess_Item(e, kept);
    EXPECT_EQ(kept, nullptr);
    // Null does nothing.
    PS_Access_Item(nullptr);
    // Null goes in through a variable because both calls write null back into the pointer they are
    // given.
    PS_Item *none = nullptr;
    PS_Deaccess_Item(e, none);
    PS_Delete_Item(e, none);
}

// Each row builds one item with its creator and names the type and attribute expected of it. The
// name and opcode rows are the executable ones; the rest start literal. No row is accessed, so the
// loop expects a count of 0, and the items are deleted directly at the end.
TEST(PSItems, CreatorsGiveTheirTypesAttributesAndValues)
{
    Env e;
    struct Case {
        PS_Item *item;
        PS_Item_Type type;
        PS_Attribute attr;
    } cases[] = {
        {PS_Create_Integer_Item(e, 5), PS_TYPE_INTEGER, PS_Attr_Literal},
        {PS_Create_Real_Item(e, 2.5f), PS_TYPE_REAL, PS_Attr_Literal},
        {PS_Create_Boolean_Item(e, true), PS_TYPE_BOOLEAN, PS_Attr_Literal},
        {PS_Create_Array_Item(e, 2), PS_TYPE_ARRAY, PS_Attr_Literal},
        {PS_Create_String_Item(e, 3), PS_TYPE_STRING, PS_Attr_Literal},
        {PS_Create_Name_Item(e, Varying("moveto")), PS_TYPE_NAME, PS_Attr_Executable},
        {PS_Create_Ident_Item(e, Varying("moveto")), PS_TYPE_NAME, PS_Attr_Literal},
        {PS_Create_Dict_Item(e, 4), PS_TYPE_DICT, PS_Attr_Literal},
        {PS_Create_OpCode_Item(e, PS_Op_add), PS_TYPE_OpCode, PS_Attr_Executable},
        {PS_Create_Mark_Item(e), PS_TYPE_MARK, PS_Attr_Literal},
        {PS_Create_Null_Item(e), PS_TYPE_NULL, PS_Attr_Literal},
        {PS_Create_Save_Item(e), PS_TYPE_SAVE, PS_Attr_Literal},
        {PS_Create_Graphic_State_Item(e), PS_TYPE_SAVE, PS_Attr_Literal},
        {PS_Create_Stack_Item(e, 20), PS_TYPE_STACK, PS_Attr_Literal},
        {PS_Create_Exec_Stack_Item(e, 20), PS_TYPE_STACK, PS_Attr_Literal},
        {PS_Create_Proc_Item(e), PS_TYPE_PROC, PS_Attr_Literal},
    };
    for (Case &c : cases) {
        ASSERT_TRUE(c.item);
        EXPECT_EQ(c.item->Item_Type, c.type) << show(c.item);
        EXPECT_EQ(c.item->Attribute, c.attr) << show(c.item);
        EXPECT_EQ(c.item->Ref_Count, 0);
    }
    // From here on rows are picked by position: 0 to 2 are the numbers and the boolean, 3 the
    // array, 4 the string. A row inserted in the middle of the table shifts these indices, so new
    // rows are best put at the end.
    EXPECT_EQ(cases[0].item->UU.Integer_Val, 5);
    EXPECT_EQ(cases[1].item->UU.Real_Val, 2.5f);
    EXPECT_EQ(cases[2].item->UU.Boolean_Val, true);
    EXPECT_EQ(PS_Array_Length(cases[3].item), 2);
    // Start positions count from 1, so an item that covers its whole body starts at 1.
    // PS_Array_Slot and PS_String_Char count from 0 instead, which is easy to mix up when a view
    // is made and then indexed.
    EXPECT_EQ(PS_Array_Start(cases[3].item), 1);
    // Three zero characters.
    EXPECT_EQ(PS_String_Length(cases[4].item), 3);
    // The value has length 3 although its characters are zero, so the length comes from the item
    // and not from a search for a terminating zero.
    EXPECT_EQ(PS_Get_String_Value(cases[4].item).Length(), 3);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(*PS_String_Char(cases[4].item, i), 0);
    // PS_Create_Name_Item and PS_Create_Ident_Item give the same type and the same body text. The
    // attribute checked in the loop is what tells moveto from /moveto.
    EXPECT_EQ(text(cases[5].item->UU.Name_Val->Body), "moveto");
    EXPECT_EQ(text(cases[6].item->UU.Name_Val->Body), "moveto");
    EXPECT_EQ(cases[8].item->UU.U9.OpCode_Val, PS_Op_add);
    EXPECT_EQ(cases[8].item->UU.U9.Proc_Entry, nullptr);
    // Save items and graphics state items share PS_TYPE_SAVE, so the type does not tell them
    // apart. GState is null in the first and set in the second, and code that receives such an
    // item must test the pointer before it follows it.
    EXPECT_EQ(cases[11].item->UU.GState, nullptr);
    EXPECT_NE(cases[12].item->UU.GState, nullptr);
    EXPECT_EQ(cases[13].item->UU.Stack_Val->Exec_Context, nullptr);
    // A plain stack has no execution contexts, while an execution stack gets one for each of its
    // 20 places. Looking at entry 19, the last, shows that the block reaches the full depth and
    // that its end starts at zero.
    ASSERT_NE(cases[14].item->UU.Stack_Val->Exec_Context, nullptr);
    EXPECT_EQ(cases[14].item->UU.Stack_Val->Exec_Context[19].Index, 0);
    for (Case &c : cases)
        PS_Delete_Item(e, c.item);
}

// The capacity is the smallest prime not below the requested count, with 3 as the least: 4 gives
// 5, 8 gives 11, and 2 gives 3 although 2 is prime. A count of 65535 gives 65537, so the capacity
// itself can exceed 65535; the size limit applies to the request.
TEST(PSItems, DictionaryCapacitiesAreRoundedToPrimes)
{
    Env e;
    const struct {
        int32_t count, capacity;
    } cases[] = {{0, 3},    {1, 3},    {2, 3},     {3, 3},     {4, 5},   {5, 5},     {6, 7},    {7, 7},
                 {8, 11},   {9, 11},   {50, 53},   {100, 101}, {200, 211}, {1536, 1543}, {2048, 2053}, {65535, 65537}};
    for (auto c : cases) {
        PS_Item *d = PS_Create_Dict_Item(e, c.count);
        ASSERT_TRUE(d) << c.count;
        EXPECT_EQ(d->UU.Dict_Val->Max_Length, c.capacity) << c.count;
        EXPECT_EQ(d->UU.Dict_Val->Length, 0);
        // This count belongs to the dictionary body and starts at 1 for the item just made. It is
        // separate from the item's own Ref_Count, which starts at 0.
        EXPECT_EQ(d->UU.Dict_Val->Ref_Count, 1);
        PS_Delete_Item(e, d);
    }
}

TEST(PSItems, CreatorsRefuseSizesAbove65535)
{
    Env e;
    EXPECT_EQ(PS_Create_Array_Item(e, 65536), nullptr);
    EXPECT_EQ(PS_Create_Array_Item(e, -1), nullptr);
    EXPECT_EQ(PS_Create_String_Item(e, 65536), nullptr);
    EXPECT_EQ(PS_Create_String_Item(e, INT32_MAX), nullptr);
    EXPECT_EQ(PS_Create_Stack_Item(e, 70000), nullptr);
    EXPECT_EQ(PS_Create_Dict_Item(e, 65536), nullptr);
    // Six requests were refused but two messages are expected: the array and string creators
    // return null silently, while the stack and dictionary creators also report. A caller of the
    // silent ones learns of the refusal from the null alone.
    EXPECT_EQ(e.Out, "(PS_Create_Stack_Item) FATAL Cannot create item \n"
                     "(PS_Create_Dict_Item) FATAL Cannot create item \n");
    PS_Item *big = PS_Create_String_Item(e, 65535);
    ASSERT_TRUE(big);
    EXPECT_EQ(PS_String_Length(big), 65535);
    PS_Delete_Item(e, big);
    PS_Item *arr = PS_Create_Array_Item(e, 65535);
    ASSERT_TRUE(arr);
    PS_Delete_Item(e, arr);
    // Without an environment the two checked creators say so.
    e.Out.clear();
    // With a null environment the result is null as well, yet the message still arrives in e.Out.
    // The text output therefore does not depend on the environment argument of the call.
    EXPECT_EQ(PS_Create_Stack_Item(nullptr, 3), nullptr);
    EXPECT_EQ(PS_Create_Dict_Item(nullptr, 3), nullptr);
    EXPECT_EQ(e.Out, "(PS_Create_Stack_Item) FATAL Cannot create item \n"
                     "(PS_Create_Dict_Item) FATAL Cannot create item \n");
}

// Strings, arrays and dictionaries consist of an item and a body with a count of its own. A view
// adds one to the body's count, and deleting an item takes one away, so the body lasts until its
// last item goes, whichever of them is deleted first.
TEST(PSItems, SharedBodiesSurviveTheFirstDelete)
{
    Env e;
    PS_Item *s1 = PS_Create_String_Const(e, Varying("abcdef"));
    // Start 2 and length 3 count from 1, so the view of abcdef covers characters 2 to 4, which is
    // bcd.
    PS_Item *s2 = PS_Create_Ref_String_Item(e, s1, 2, 3);
    ASSERT_TRUE(s2);
    EXPECT_EQ(s1->UU.String_Val->Body, s2->UU.String_Val->Body);
    EXPECT_EQ(s1->UU.String_Val->Body->Ref_Count, 2);
    EXPECT_EQ(text(PS_Get_String_Value(s2)), "bcd");
    PS_Delete_Item(e, s1);
    EXPECT_EQ(s2->UU.String_Val->Body->Ref_Count, 1);
    EXPECT_EQ(text(PS_Get_String_Value(s2)), "bcd");
    PS_Delete_Item(e, s2);

    // Arrays: elements stay while a view refers to the body.
    PS_Item *a1 = makeArray(e, {PS_Create_Integer_Item(e, 1), PS_Create_String_Const(e, Varying("x"))});
    // Attribute and access are kept in the item, not in the shared body, so the view has to take
    // them over when it is made. They are set before PS_Create_Ref_Array_Item for that reason, and
    // show then writes the view in braces, as {(x)}.
    a1->Attribute = PS_Attr_Executable;
    a1->Access = PS_Read_Only_Access;
    PS_Item *a2 = PS_Create_Ref_Array_Item(e, a1, 2, 1);
    EXPECT_EQ(a2->Attribute, PS_Attr_Executable);
    EXPECT_EQ(a2->Access, PS_Read_Only_Access);
    PS_Delete_Item(e, a1);
    EXPECT_EQ(show(a2), "{(x)}");
    PS_Delete_Item(e, a2);
    EXPECT_EQ(PS_Create_Ref_Array_Item(e, nullptr, 1, 1), nullptr);
    EXPECT_EQ(PS_Create_Ref_String_Item(e, nullptr, 1, 1), nullptr);
    EXPECT_EQ(PS_Create_Ref_Dict_Item(e, nullptr), nullptr);

    // Empty array: no slot array.
    PS_Item *empty = PS_Create_Array_Item(e, 0);
    EXPECT_EQ(empty->UU.Array_Val->Body->Array, nullptr);
    PS_Delete_Item(e, empty);

    // A dictionary shared by two items keeps its entries when one goes.
    PS_Item *d1 = PS_Create_Dict_Item(e, 5);
    PS_Define_by_Name(e, d1, Varying("k"), PS_Create_Integer_Item(e, 9));
    PS_Item *d2 = PS_Create_Ref_Dict_Item(e, d1);
    EXPECT_EQ(d1->UU.Dict_Val->Ref_Count, 2);
    PS_Delete_Item(e, d1);
    PS_Item *v = PS_Lookup_Dict_by_Name(d2, Varying("k"));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->UU.Integer_Val, 9);
    // The lookup hands out a reference that the caller has to give back. It is released while d2
    // still holds the entry, so the integer survives until the dictionary itself is deleted.
    PS_Deaccess_Item(e, v);
    PS_Delete_Item(e, d2);
}

TEST(PSItems, FortyThousandReferencesToOneItem)
{
    // 40000 array: every slot holds the one null item; a 16-bit count would
    // wrap and free it while in use.
    Env e;
    PS_Item *null = PS_Create_Null_Item(e);
    // The test holds one reference of its own, so the null item outlives both arrays and its count
    // can still be read at the end.
    PS_Access_Item(null);
    PS_Item *a = PS_Create_Array_Item(e, 40000);
    for (int32_t i = 0; i < 40000; i++) {
        *PS_Array_Slot(a, i) = null;
        // Writing into a slot does not count the reference, so each store is paired with an
        // access. Without it, deleting the array would release references that were never taken.
        PS_Access_Item(null);
    }
    // The 40000 slots and the test's own reference make 40001. Deleting a changes nothing, because
    // b still holds the body; deleting b releases the slots and leaves 1.
    EXPECT_EQ(null->Ref_Count, 40001);
    PS_Item *b = PS_Create_Ref_Array_Item(e, a, 1, 40000);
    PS_Delete_Item(e, a);
    EXPECT_EQ(null->Ref_Count, 40001);
    PS_Delete_Item(e, b);
    EXPECT_EQ(null->Ref_Count, 1);
    EXPECT_EQ(null->Item_Type, PS_TYPE_NULL);
    PS_Deaccess_Item(e, null);
}

// A delete that called itself for each element would need about 100,000 nested calls here and
// could exhaust the program's stack. The chain passes through arrays, a dictionary, a graphics
// state and a stack, so the delete must handle nesting across these types without recursion, not
// just array inside array.
TEST(PSItems, DeepNestingIsDeletedWithoutRecursion)
{
    Env e;
    // 100,000 arrays, each the only element of the next; a dictionary and a
    // graphics-state slot on the way.
    PS_Item *inner = PS_Create_Integer_Item(e, 1);
    for (int i = 0; i < 100000; i++) {
        PS_Item *a = PS_Create_Array_Item(e, 1);
        *PS_Array_Slot(a, 0) = inner;
        PS_Access_Item(inner);
        inner = a;
        if (i == 50000) {
            PS_Item *d = PS_Create_Dict_Item(e, 1);
            PS_Define_by_Name(e, d, Varying("x"), inner);
            inner = d;
        }
        if (i == 70000) {
            PS_Item *g = PS_Create_Graphic_State_Item(e);
            // The field is overwritten directly, so the font that the new state already holds is
            // released first and the new value is accessed by hand. The dictionary above and the
            // stack below get their entries through calls, without an access here.
            PS_Deaccess_Item(e, g->UU.GState->Font);
            g->UU.GState->Font = inner;
            PS_Access_Item(inner);
            inner = g;
        }
        if (i == 80000) {
            PS_Item *s = PS_Create_Stack_Item(e, 1);
            PS_Push_Stack(s, inner);
            inner = s;
        }
    }
    PS_Delete_Item(e, inner);
    EXPECT_EQ(inner, nullptr);
}

TEST(PSItems, DeletingAFileRestoresTheInputFileName)
{
    Env e;
    e->PS_Input_Filename = "/docs/outer.eps";
    // The file item is put together by hand from PS_Get_VM blocks, so no file needs to exist on
    // disk. Fields not assigned here stay as PS_Get_VM delivers them.
    PS_Item *f = nullptr;
    PS_Get_VM(e, sizeof(PS_Item), f);
    f->Item_Type = PS_TYPE_FILE;
    PS_Get_VM(e, sizeof(PS_File), f->UU.PS_File_Val);
    PS_File *rec = f->UU.PS_File_Val;
    // The record comes as plain memory and no constructor has run for its Varying members. They
    // are constructed in place before the assignments below, which need valid objects on their
    // left side.
    for (Varying *v : {&rec->File_Name, &rec->File_Access, &rec->File_Prompt, &rec->Prev_Input_Filename})
        ::new (static_cast<void *>(v)) Varying();
    rec->File_Name = "inner.ps";
    rec->File_Access = "r";
    // The outer name is recorded before PS_Input_Filename is changed to the inner one. Deleting
    // the file item then puts /docs/outer.eps back; recorded after the change, it would bring back
    // /docs/inner.ps.
    rec->Prev_Input_Filename = e->PS_Input_Filename;
    PS_Get_VM(e, sizeof(PS_Input_Stream), rec->IStream);
    rec->IStream->Size = 10;
    PS_Get_VM(e, 10, rec->IStream->Data);
    rec->File_Size = 10;
    e->PS_Input_Filename = "/docs/inner.ps";
    // A copy of a file is the file itself.
    EXPECT_EQ(PS_Copy(e, f), f);
    PS_Delete_Item(e, f);
    EXPECT_EQ(text(e->PS_Input_Filename), "/docs/outer.eps");
    EXPECT_EQ(errorName(e, PS_Close_File_Item(e, nullptr)), "ioerror");
}

TEST(PSItems, AccessorsAndViews)
{
    Env e;
    PS_Item *s = PS_Create_String_Const(e, Varying("hello world"));
    // Character 7 of hello world, counted from 1, is the w, and 5 characters reach to the end.
    // PS_String_Char counts from 0 within the view, so 0 is the w and 5 is already outside and
    // gives null, as does -1. Writing through the view changes s too, since both share one body.
    PS_Item *v = PS_Create_Ref_String_Item(e, s, 7, 5);
    EXPECT_EQ(PS_String_Start(v), 7);
    EXPECT_EQ(PS_String_Length(v), 5);
    EXPECT_EQ(text(PS_Get_String_Value(v)), "world");
    EXPECT_EQ(*PS_String_Char(v, 0), 'w');
    EXPECT_EQ(PS_String_Char(v, 5), nullptr);
    EXPECT_EQ(PS_String_Char(v, -1), nullptr);
    *PS_String_Char(v, 0) = 'W';
    EXPECT_EQ(text(PS_Get_String_Value(s)), "hello World");
    // A view reaching past its body gives no character there.
    PS_Item *past = PS_Create_Ref_String_Item(e, s, 10, 5);
    EXPECT_EQ(*PS_String_Char(past, 1), 'd');
    EXPECT_EQ(PS_String_Char(past, 2), nullptr);
    PS_Delete_Item(e, past);
    PS_Delete_Item(e, v);
    PS_Delete_Item(e, s);
    PS_Item *d = PS_Create_Dict_Item(e, 10);
    EXPECT_EQ(PS_Dict_Length(d), 0);
    PS_Define_by_Name(e, d, Varying("a"), PS_Create_Null_Item(e));
    EXPECT_EQ(PS_Dict_Length(d), 1);
    PS_Delete_Item(e, d);
    EXPECT_EQ(PS_Get_Current_GState(nullptr), nullptr);
    EXPECT_EQ(PS_Get_Current_GState(e), e->PS_GState->UU.GState);
}

// ---------------------------------------------------------------------------
// The memory budget

TEST(PSItems, AOneMegabyteBudgetRefusesFurtherItemsWithVMerror)
{
    Env e;
    // The array that keeps the strings is made before the limit is set, so its 65535 slots are not
    // charged to the megabyte under test.
    PS_Item *keep = PS_Create_Array_Item(e, 65535);
    PS_Access_Item(keep);
    // The limit is set relative to VM_Used, because the environment has used memory of its own by
    // now. An absolute figure would leave room that depends on the size of the environment.
    e->Budget.VM_Limit = e->Budget.VM_Used + 1024 * 1024;
    int32_t stored = 0;
    PS_Item *err = nullptr;
    for (int32_t i = 0; i < 65535; i++) {
        PS_Item *s = PS_Create_String_Const(e, Varying("0123456789012345678901234567890123456789"));
        if (!s) {
            // A refused creation returns null and raises VM_Refused. PS_VM_Error turns that into
            // an error item and clears the flag, as the check after the loop shows, so a later
            // error is not taken for a shortage of memory.
            EXPECT_TRUE(e->Budget.VM_Refused);
            err = PS_VM_Error(e);
            break;
        }
        *PS_Array_Slot(keep, i) = s;
        PS_Access_Item(s);
        stored++;
    }
    EXPECT_EQ(errorName(e, err), "VMerror");
    EXPECT_FALSE(e->Budget.VM_Refused);
    // The bounds are wide on purpose. More than 5000 strings in 1048576 bytes means less than
    // about 210 bytes for one string of 40 characters, and fewer than 65535 means that the budget
    // and not the array ended the loop.
    EXPECT_GT(stored, 5000);
    EXPECT_LT(stored, 65535);
    EXPECT_LE(e->Budget.VM_Used, e->Budget.VM_Limit);
    // Every creator refuses now; error items are still made.
    EXPECT_EQ(PS_Create_Dict_Item(e, 100), nullptr);
    EXPECT_EQ(PS_Create_Array_Item(e, 1000), nullptr);
    EXPECT_EQ(PS_Create_String_Item(e, 60000), nullptr);
    EXPECT_EQ(errorName(e, PS_Get_Error_Item(e, "typecheck")), "typecheck");
    {
        Env plain(false);
        // With the limit equal to the use, even a single integer is refused. Error items must
        // still be made in this state, otherwise a shortage of memory could not be reported.
        plain->Budget.VM_Limit = plain->Budget.VM_Used; // nothing more
        EXPECT_EQ(PS_Create_Integer_Item(plain, 1), nullptr);
        EXPECT_EQ(errorName(plain, PS_Get_Error_Item(plain, "VMerror")), "==");
    }
    // Nothing stored was lost.
    for (int32_t i = 0; i < stored; i++)
        EXPECT_EQ(PS_String_Length(*PS_Array_Slot(keep, i)), 40);
    // The full operand stack and a refused copy leave the stack as it was.
    EXPECT_EQ(errorName(e, PS_Push_Oper_Checked(e, nullptr)), "VMerror");
    PS_Deaccess_Item(e, keep);
}

// ---------------------------------------------------------------------------
// Errors and operand checks

TEST(PSErrors, ErrorItemsComeFromErrordictOrAreFreshStrings)
{
    // This environment supplies no handler for the name, so two requests give two separate items,
    // each with count 1. That one reference belongs to the caller.
    Env plain(false);
    PS_Item *a = PS_Get_Error_Item(plain, "typecheck");
    PS_Item *b = PS_Get_Error_Item(plain, "typecheck");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Ref_Count, 1);
    EXPECT_EQ(errorName(plain, a), "==");
    EXPECT_EQ(errorName(plain, b), "==");

    Env e;
    PS_Item *handler = makeArray(e, {PS_Create_Integer_Item(e, 1)}, true);
    PS_Define_by_Name(e, e->PS_Error_Dict, Varying("typecheck"), handler);
    EXPECT_EQ(handler->Ref_Count, 1);
    pushStr(e, "x");
    PS_Item *err = PS_Type_Check(e, PS_TYPE_INTEGER);
    EXPECT_EQ(err, handler);
    // The errordict holds the handler once, and the failed check returns that same item with a
    // second reference for the caller. As with the fresh strings, the caller has exactly one
    // reference to release, here bringing the count from 2 back to 1.
    EXPECT_EQ(handler->Ref_Count, 2);
    PS_Deaccess_Item(e, err);
    EXPECT_EQ(handler->Ref_Count, 1);
    PS_Clear_Oper(e);
}

TEST(PSErrors, StackunderflowComesBeforeTypecheck)
{
    Env e;
    struct Case {
        const char *stack;
        // The first set applies to the top of the stack and the next ones to the operands below.
        // So ip passes with array before integer, and pi fails. In the rows with plain numbers 1
        // admits an integer and 16 a string; -1 has every bit set and admits whatever is there.
        // The depth is checked first, so a single string where two integers are wanted gives
        // stackunderflow.
        std::vector<PS_Item_Type_Set> sets;
        const char *expected;
    };
    // Stacks are written bottom-up: i integer, s string, p procedure.
    const Case cases[] = {
        {"s", {PS_TYPE_INTEGER, PS_TYPE_INTEGER}, "stackunderflow"},
        {"", {-1}, "stackunderflow"},
        {"i", {-1}, ""},
        {"ip", {PS_TYPE_ARRAY, PS_TYPE_INTEGER}, ""},
        {"pi", {PS_TYPE_ARRAY, PS_TYPE_INTEGER}, "typecheck"},
        {"is", {PS_TYPE_INTEGER | PS_TYPE_REAL, PS_TYPE_INTEGER}, "typecheck"},
        {"si", {PS_TYPE_INTEGER | PS_TYPE_REAL, PS_TYPE_INTEGER}, "typecheck"},
        {"iii", {1, 1, 1}, ""},
        {"iiis", {1, 1, 1, 16}, "typecheck"},
        {"siii", {1, 1, 1, 16}, ""},
        {"iiiii", {1, 1, 1, 1, 1}, ""},
        {"iiiiii", {1, 1, 1, 1, 1, 1}, ""},
        {"iiiiiii", {1, 1, 1, 1, 1, 1, 1}, ""},
        {"iiiiiii", {1, 1, 1, 1, 1, 1, 16}, "typecheck"},
        {"iiiiiiiiiiii", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, ""},
        {"siiiiiiiiiii", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "typecheck"},
        {"iiiiiiiiiii", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "stackunderflow"},
    };
    for (const Case &c : cases) {
        PS_Clear_Oper(e);
        for (const char *p = c.stack; *p; p++) {
            if (*p == 'i')
                pushInt(e, 5);
            else if (*p == 's')
                pushStr(e, "s");
            else
                PS_Push_Oper(e, makeArray(e, {}, true));
        }
        std::string before = stack(e);
        const auto &s = c.sets;
        PS_Item *err = nullptr;
        // The number of sets is fixed by the arguments of each call, so every size used in the
        // table has its own case. A row with another size needs a new one, because err would
        // otherwise stay null and look like success.
        switch (s.size()) {
        case 1: err = PS_Type_Check(e, s[0]); break;
        case 2: err = PS_Type_Check(e, s[0], s[1]); break;
        case 3: err = PS_Type_Check(e, s[0], s[1], s[2]); break;
        case 4: err = PS_Type_Check(e, s[0], s[1], s[2], s[3]); break;
        case 5: err = PS_Type_Check(e, s[0], s[1], s[2], s[3], s[4]); break;
        case 6: err = PS_Type_Check(e, s[0], s[1], s[2], s[3], s[4], s[5]); break;
        case 7: err = PS_Type_Check(e, s[0], s[1], s[2], s[3], s[4], s[5], s[6]); break;
        case 12:
            err = PS_Type_Check(e, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11]);
            break;
        }
        EXPECT_EQ(errorName(e, err), c.expected) << c.stack;
        // A check leaves the operands where they are, whether it passes or fails, so an operator
        // can report an error with its operands still on the stack.
        EXPECT_EQ(stack(e), before);
    }
    PS_Clear_Oper(e);
    EXPECT_EQ(errorName(e, PS_Op_Stack_Check(e, 0)), "");
    EXPECT_EQ(errorName(e, PS_Op_Stack_Check(e, 1)), "stackunderflow");
    // A negative count without a list of sets is answered with an error instead of reading through
    // the null pointer.
    EXPECT_EQ(errorName(e, Type_Check(e, nullptr, -1)), "stackunderflow");
    // The full list, beyond PostScript's own names the budget and overflows.
    std::vector<std::string> names(PS_Error_Names, PS_Error_Names + PS_Error_Name_Count);
    EXPECT_EQ(names.size(), 21u);
    EXPECT_EQ(names[16], "invalidfileaccess");
    EXPECT_EQ(names[17], "VMerror");
}

// ---------------------------------------------------------------------------
// Paths and segments

TEST(PSPaths, SegmentsKeepTheirCoefficients)
{
    Env e;
    PS_Segment *chain = nullptr;
    PS_Segment *m = PS_Create_Move_Segment(e, chain, 0, 0);
    EXPECT_EQ(chain, m);
    // The control points are turned into polynomial coefficients. For x with 0, 1, 3, 4 these are
    // 0, 3*(1-0)=3, 3*(0-2*1+3)=3 and 4-3*3+3*1-0=-2; for y with 0, 2, 2, 0 they are 0, 6, -6, 0.
    // The B_Curve data keeps the control points themselves. At t=1 the coefficients add up to the
    // end point, 4 and 0.
    PS_Segment *c = PS_Create_Curve_Segment(e, chain, 0, 0, 1, 2, 3, 2, 4, 0);
    EXPECT_EQ(m->Link, c);
    const auto &px = c->UU.U3.P_Curve_Data_x.Coeff, &py = c->UU.U3.P_Curve_Data_y.Coeff;
    EXPECT_EQ(std::vector<double>(px, px + 4), (std::vector<double>{0, 3, 3, -2}));
    EXPECT_EQ(std::vector<double>(py, py + 4), (std::vector<double>{0, 6, -6, 0}));
    const auto &bx = c->UU.U3.B_Curve_Data_x.Coeff;
    EXPECT_EQ(std::vector<double>(bx, bx + 4), (std::vector<double>{0, 1, 3, 4}));
    double t = 1;
    EXPECT_EQ(px[0] + t * (px[1] + t * (px[2] + t * px[3])), 4);
    EXPECT_EQ(py[0] + t * (py[1] + t * (py[2] + t * py[3])), 0);
    // A line stores its start and the difference to its end, not the end itself: 13-10=3 and
    // 16-20=-4.
    PS_Segment *l = PS_Create_Line_Segment(e, chain, 10, 20, 13, 16);
    EXPECT_EQ(l->UU.U4.Line_Data_x.Coeff[0], 10);
    EXPECT_EQ(l->UU.U4.Line_Data_x.Coeff[1], 3);
    EXPECT_EQ(l->UU.U4.Line_Data_y.Coeff[0], 20);
    EXPECT_EQ(l->UU.U4.Line_Data_y.Coeff[1], -4);
    // The difference is formed in double from the floats.
    PS_Segment *f = PS_Create_Closepath_Segment(e, chain, 0.1f, 0, 1e8f, 0);
    EXPECT_EQ(f->Segment_Type, PS_Closepath_Segment);
    // Near 1e8 neighbouring floats are 8 apart, so a difference formed in float would lose the 0.1
    // altogether. Closepath segments keep their data in the same record as lines.
    EXPECT_EQ(f->UU.U4.Line_Data_x.Coeff[1], static_cast<double>(1e8f) - static_cast<double>(0.1f));
    PS_Segment *a = PS_Create_Arc_Segment(e, chain, 10, 0, 0, 0, 10, 0, 0, 10, 0, 90, true);
    EXPECT_EQ(a->UU.U0.Phi2, 90);
    EXPECT_TRUE(a->UU.U0.CCW);
    EXPECT_EQ(a->Xm, 10);
    PS_Delete_Contour(e, chain);
    EXPECT_EQ(chain, nullptr);
}

TEST(PSPaths, MovesMergeAndChainsAppend)
{
    Env e;
    PS_Segment *chain = nullptr;
    PS_Segment *m1 = PS_Create_Move_Segment(e, chain, 1, 1);
    // A move directly after a move overwrites the earlier one, so m2 is m1 with the new point 2,3
    // and the chain still has one segment. After the line, a further move gets a segment of its
    // own.
    PS_Segment *m2 = PS_Create_Move_Segment(e, chain, 2, 3);
    EXPECT_EQ(m1, m2);
    EXPECT_EQ(chain->Link, nullptr);
    EXPECT_EQ(chain->Xm, 2);
    EXPECT_EQ(chain->Ym, 3);
    PS_Create_Line_Segment(e, chain, 2, 3, 4, 5);
    PS_Segment *m3 = PS_Create_Move_Segment(e, chain, 7, 7);
    EXPECT_NE(m3, m1);
    PS_Delete_Contour(e, chain);

    PS_Path *path = nullptr;
    PS_Path *p1 = PS_Create_Path(e, path);
    EXPECT_EQ(path, p1);
    EXPECT_EQ(p1->Liniendicke, 1.0f);
    EXPECT_FALSE(p1->Fill);
    // The new path goes to the end of the chain and is the return value, while path keeps pointing
    // at the first. Code that wants to fill the new path must use the return value.
    PS_Path *p2 = PS_Create_Path(e, path);
    PS_Path *p3 = PS_Create_Path(e, path);
    EXPECT_EQ(p1->Link, p2);
    EXPECT_EQ(p2->Link, p3);
    PS_Delete_Path(e, path);
    EXPECT_EQ(path, nullptr);
    PS_Delete_Path(e, path); // null: nothing
    PS_Segment *none = nullptr;
    PS_Delete_Contour_Segment(e, none);
}

// Walks the paths and their segments and writes them as text, so that whole chains compare as
// strings. A path starts with |w and its width cut to an integer, then f if filled. Segments
// follow as m, l, z, c or a with their start and, except for moves, their end; for an arc the
// point after @ is the centre. A null path gives an empty string. Stroke is not written and needs
// a check of its own.
static std::string pathText(PS_Path *P)
{
    std::string s;
    for (; P; P = P->Link) {
        s += "|w" + std::to_string(static_cast<int>(P->Liniendicke)) + (P->Fill ? "f" : "");
        for (PS_Segment *g = P->Contour; g; g = g->Link) {
            char b[96];
            // The segment type decides which member of the union may be read. The last branch
            // serves both lines and closepaths, because both use U4.
            if (g->Segment_Type == PS_Curve_Segment)
                snprintf(b, sizeof b, " c%g,%g>%g,%g", g->Xm, g->Ym, g->UU.U3.X3, g->UU.U3.Y3);
            else if (g->Segment_Type == PS_Arc_Segment)
                snprintf(b, sizeof b, " a%g,%g@%g,%g", g->Xm, g->Ym, g->UU.U0.Xa, g->UU.U0.Ya);
            else if (g->Segment_Type == PS_Move_Segment)
                snprintf(b, sizeof b, " m%g,%g", g->Xm, g->Ym);
            else
                snprintf(b, sizeof b, " %c%g,%g>%g,%g", g->Segment_Type == PS_Line_Segment ? 'l' : 'z', g->Xm,
                         g->Ym, g->UU.U4.Xl, g->UU.U4.Yl);
            s += b;
        }
    }
    return s;
}

TEST(PSPaths, CopiesShareNothing)
{
    Env e;
    PS_Path *path = nullptr;
    PS_Path *a = PS_Create_Path(e, path);
    a->Liniendicke = 3;
    a->Fill = true;
    a->Stroke = true;
    PS_Create_Move_Segment(e, a->Contour, 0, 0);
    PS_Create_Curve_Segment(e, a->Contour, 0, 0, 1, 2, 3, 2, 4, 0);
    PS_Create_Closepath_Segment(e, a->Contour, 4, 0, 0, 0);
    PS_Path *b = PS_Create_Path(e, path);
    PS_Create_Move_Segment(e, b->Contour, 5, 5);
    PS_Create_Arc_Segment(e, b->Contour, 5, 5, 0, 0, 1, 0, 0, 1, 0, 90, false);
    PS_Create_Line_Segment(e, b->Contour, 0, 1, 9, 9);

    PS_Path *copy = PS_Path_Copy(e, path);
    EXPECT_EQ(pathText(copy), pathText(path));
    EXPECT_EQ(pathText(copy), "|w3f m0,0 c0,0>4,0 z4,0>0,0|w1 m5,5 a5,5@0,0 l0,1>9,9");
    EXPECT_FALSE(copy->Stroke); // only width and fill are taken
    // Walking both chains in step relies on the equal texts checked above, which show that they
    // have the same shape. The addresses must differ at each step, while the byte comparison of
    // the union also covers values that the text leaves out.
    for (PS_Path *p = path, *q = copy; p; p = p->Link, q = q->Link) {
        EXPECT_NE(p, q);
        for (PS_Segment *s = p->Contour, *t = q->Contour; s; s = s->Link, t = t->Link) {
            EXPECT_NE(s, t);
            EXPECT_EQ(std::memcmp(&s->UU, &t->UU, sizeof s->UU), 0);
        }
    }
    PS_Delete_Path(e, copy);
    EXPECT_EQ(pathText(path), "|w3f m0,0 c0,0>4,0 z4,0>0,0|w1 m5,5 a5,5@0,0 l0,1>9,9");
    EXPECT_EQ(PS_Path_Copy(e, nullptr), nullptr);

    PS_Segment *none = nullptr;
    EXPECT_EQ(PS_Segment_Copy(e, none, nullptr), nullptr);
    // A segment of unknown type is refused with null and a message. The null source in the call
    // before gives null too but writes nothing, as the exact output expected here shows.
    PS_Segment bad{};
    bad.Segment_Type = static_cast<PS_Segment_Type>(9);
    EXPECT_EQ(PS_Segment_Copy(e, none, &bad), nullptr);
    EXPECT_EQ(e.Out, " Fehler PS_Segment Copy \n");
    PS_Delete_Path(e, path);
}

// ---------------------------------------------------------------------------
// The graphics state

TEST(PSGState, InitialValues)
{
    Env e;
    PS_Graphic_State *g = PS_Get_Current_GState(e);
    ASSERT_TRUE(g);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            EXPECT_EQ(g->CTM[i][j], i == j ? 1.0f : 0.0f);
            EXPECT_EQ(g->CTM_Inverse[i][j], i == j ? 1.0f : 0.0f);
        }
    EXPECT_EQ(g->RGBG_Color_Red + g->RGBG_Color_Green + g->RGBG_Color_Blue + g->RGBG_Color_Gray, 0.0f);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(g->Screen_Color_Frequency[i], 60.0f);
        EXPECT_EQ(g->Screen_Color_Angle[i], 45.0f);
        EXPECT_EQ(g->Screen_Color_Proc[i], g->Screen_Color_Proc[0]);
    }
    ASSERT_TRUE(g->Screen_Color_Proc[0]);
    // One empty procedure serves all four screens, and each slot counts as a holder. It must
    // therefore be released once for each slot.
    EXPECT_EQ(g->Screen_Color_Proc[0]->Ref_Count, 4);
    EXPECT_EQ(show(g->Screen_Color_Proc[0]), "{}");
    EXPECT_EQ(show(g->Dash_Pattern), "[]");
    EXPECT_EQ(g->Dash_Pattern->Ref_Count, 1);
    EXPECT_EQ(g->Path, nullptr);
    EXPECT_FALSE(g->GState_Position_Set);
    EXPECT_EQ(pathText(g->Clipping_Path), "|w0 m0,0 l0,0>612,0 l612,0>612,792 l612,792>0,792 z0,792>0,0");
    EXPECT_EQ(g->Line_Width, 1.0f);
    EXPECT_EQ(g->Line_Cap, 0);
    EXPECT_EQ(g->Line_Join, 0);
    EXPECT_EQ(g->Miter_Limit, 10.0f);
    EXPECT_EQ(g->Flatness, 1.0f);
    EXPECT_EQ(g->Device, nullptr);
    // The smallest value starts above the largest one, so the box is empty until a point has been
    // added to it.
    EXPECT_EQ(e->BoundingBox.X_Min, 3.37e38f);
    EXPECT_EQ(e->BoundingBox.Y_Max, 8.43e-37f);

    // initgraphics after changes: everything back, the bounding box too,
    // the font and the Type 1 fields kept.
    g->Line_Width = 7;
    g->RGBG_Color_Red = 1;
    g->PS_hsbw_wx = 42;
    PS_Item *font = PS_Create_Dict_Item(e, 3);
    g->Font = font;
    PS_Access_Item(font);
    PS_Create_Move_Segment(e, PS_Create_Path(e, g->Path)->Contour, 3, 3);
    e->BoundingBox = TGF_Bounds{0, 100, 0, 100};
    EXPECT_EQ(PS_Function_initgraphics(e), nullptr);
    EXPECT_EQ(g->Line_Width, 1.0f);
    EXPECT_EQ(g->RGBG_Color_Red, 0.0f);
    EXPECT_EQ(g->PS_hsbw_wx, 42);
    EXPECT_EQ(g->Font, font);
    EXPECT_EQ(g->Path, nullptr);
    EXPECT_EQ(e->BoundingBox.X_Min, 3.37e38f);
    EXPECT_EQ(e->BoundingBox.X_Max, 8.43e-37f);
    // After initgraphics the count is 4 again, so the references held before were released and not
    // added to.
    EXPECT_EQ(g->Screen_Color_Proc[3]->Ref_Count, 4);
}

TEST(PSGState, NumbersAndGray)
{
    Env e;
    PS_Item *i = PS_Create_Integer_Item(e, -3);
    PS_Item *r = PS_Create_Real_Item(e, 0.25f);
    EXPECT_EQ(PS_Get_Number(i), -3.0f);
    EXPECT_EQ(PS_Get_Number(r), 0.25f);
    EXPECT_EQ(PS_Get_Number(nullptr), 0.0f);
    PS_Delete_Item(e, i);
    PS_Delete_Item(e, r);
    EXPECT_EQ(RGB_to_Gray(0.5f, 0.5f, 0.5f), 0.5f);
    EXPECT_EQ(RGB_to_Gray(0.005f, 0.005f, 0.005f), 0.0f);
    // Gray is the plain mean of the three parts, without weights: 1, 0, 0 gives a third. A mean as
    // small as 0.005 comes out as 0, and parts above 1 are not cut off, so 2, 0, 0 gives two
    // thirds.
    EXPECT_EQ(RGB_to_Gray(1, 0, 0), static_cast<float>(1.0L / 3.0L));
    EXPECT_EQ(RGB_to_Gray(2, 0, 0), static_cast<float>(2.0L / 3.0L));
}

TEST(PSGState, CopiesOfAStateWithTwoSubpaths)
{
    Env e;
    PS_Graphic_State *g = PS_Get_Current_GState(e);
    PS_Path *p1 = PS_Create_Path(e, g->Path);
    PS_Create_Move_Segment(e, p1->Contour, 0, 0);
    PS_Create_Line_Segment(e, p1->Contour, 0, 0, 1, 1);
    PS_Path *p2 = PS_Create_Path(e, g->Path);
    PS_Create_Move_Segment(e, p2->Contour, 5, 5);
    PS_Segment *last = PS_Create_Line_Segment(e, p2->Contour, 5, 5, 6, 6);
    // Curr_Path and Curr_Segment point into the path chain. A copy that took the pointers as they
    // are would refer to the original's segments, so they must be moved to the matching places in
    // the copied chain: the second path and its second segment.
    g->Curr_Path = p2;
    g->Curr_Segment = last;
    g->Line_Width = 3.5f;
    g->RGBG_Color_Blue = 0.75f;
    PS_Item *font = PS_Create_Dict_Item(e, 3);
    g->Font = font;
    PS_Access_Item(font);
    std::string before = pathText(g->Path);

    PS_Item *copy = PS_Copy(e, e->PS_GState);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Item_Type, PS_TYPE_SAVE);
    PS_Graphic_State *c = copy->UU.GState;
    EXPECT_NE(c, g);
    EXPECT_EQ(pathText(c->Path), before);
    EXPECT_NE(c->Path, g->Path);
    EXPECT_EQ(c->Curr_Path, c->Path->Link);
    EXPECT_EQ(c->Curr_Segment, c->Path->Link->Contour->Link);
    // The clipping path is shared: held twice, changed by neither.
    EXPECT_EQ(c->Clipping_Path, g->Clipping_Path);
    // Shares counts the holders beyond the first: 0 means one state has the clipping path, 1 means
    // two. Deleting the copy takes one share away and must leave the path itself alone.
    EXPECT_EQ(g->Clipping_Path->Shares, 1);
    EXPECT_EQ(c->Line_Width, 3.5f);
    EXPECT_EQ(c->Font, font);
    EXPECT_EQ(font->Ref_Count, 2);
    EXPECT_EQ(c->Screen_Color_Proc[0], g->Screen_Color_Proc[0]);
    // The copy's four screen slots count as well, so 4 becomes 8 and falls back to 4 when the copy
    // is deleted.
    EXPECT_EQ(g->Screen_Color_Proc[0]->Ref_Count, 8);
    EXPECT_EQ(c->Dash_Pattern, g->Dash_Pattern);
    const std::string clip = pathText(g->Clipping_Path);
    PS_Delete_Item(e, copy);
    EXPECT_EQ(pathText(g->Path), before);
    EXPECT_EQ(g->Clipping_Path->Shares, 0);
    EXPECT_EQ(pathText(g->Clipping_Path), clip);
    EXPECT_EQ(font->Ref_Count, 1);
    EXPECT_EQ(g->Screen_Color_Proc[0]->Ref_Count, 4);

    // Without paths: the destination gets the values and neither path.
    PS_Item *dst = PS_Create_Graphic_State_Item(e);
    // The destination gets a path of its own first, so the checks below show that the call clears
    // what was there instead of leaving it. It also drops the clipping path, unlike PS_Copy, which
    // shares it.
    PS_Create_Move_Segment(e, PS_Create_Path(e, dst->UU.GState->Path)->Contour, 9, 9);
    PS_Copy_Graphic_Data_No_Path(e, e->PS_GState, dst);
    PS_Graphic_State *d = dst->UU.GState;
    EXPECT_EQ(d->Line_Width, 3.5f);
    EXPECT_EQ(d->RGBG_Color_Blue, 0.75f);
    EXPECT_EQ(d->Path, nullptr);
    EXPECT_EQ(d->Curr_Path, nullptr);
    EXPECT_EQ(d->Curr_Segment, nullptr);
    EXPECT_EQ(d->Clipping_Path, nullptr);
    EXPECT_EQ(d->Font, font);
    EXPECT_EQ(font->Ref_Count, 2);
    // A null source must leave the font's count as it is, because deleting dst afterwards is
    // expected to bring it from 2 to 1.
    PS_Copy_Graphic_Data_No_Path(e, nullptr, dst);
    PS_Delete_Item(e, dst);
    EXPECT_EQ(font->Ref_Count, 1);

    // A save item without state copies as one.
    PS_Item *save = PS_Create_Save_Item(e);
    PS_Item *sc = PS_Copy(e, save);
    EXPECT_EQ(sc->Item_Type, PS_TYPE_SAVE);
    EXPECT_EQ(sc->UU.GState, nullptr);
    PS_Delete_Item(e, sc);
    PS_Delete_Item(e, save);

    // Killing the path keeps the clip.
    g->GState_Position_Set = true;
    EXPECT_EQ(PS_Kill_Path(e), nullptr);
    EXPECT_EQ(g->Path, nullptr);
    EXPECT_EQ(g->Curr_Path, nullptr);
    EXPECT_EQ(g->Curr_Segment, nullptr);
    EXPECT_FALSE(g->GState_Position_Set);
    EXPECT_NE(g->Clipping_Path, nullptr);
}

} // namespace test_psitems
} // namespace
