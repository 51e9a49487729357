// PostScript stacks and the operand stack operators, and object copying.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "ps_testenv.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_psstack {

using namespace pstest;

namespace {
// Sets the operand stack from a compact description: integers, (strings),
// /names, "mark" and "proc" (the procedure-start mark).
void setStack(PS_Environment *E, std::initializer_list<const char *> Items)
{
    PS_Clear_Oper(E);
    for (const char *s : Items) {
        std::string t(s);
        if (t == "mark")
            pushMark(E);
        else if (t == "proc")
            PS_Push_Oper(E, PS_Create_Proc_Item(E));
        else if (t[0] == '(')
            pushStr(E, t.substr(1, t.size() - 2).c_str());
        else if (t[0] == '/')
            pushName(E, t.c_str() + 1);
        else
            pushInt(E, std::stoi(t));
    }
}

// Runs one operator and renders the outcome as text: the operand stack bottom to top, then " !"
// and the error name if there is one. Success on 1 2 with pop gives "1"; pop on an empty stack
// gives " !stackunderflow", where the leading space stays because the stack part is empty.
std::string run(PS_Environment *E, PS_Function F)
{
    // The operator runs in a statement of its own, so that stack(E) below shows what it left
    // behind and not what it was given.
    std::string err = errorName(E, F(E));
    return stack(E) + (err.empty() ? "" : " !" + err);
}
} // namespace

TEST(PSStack, Primitives)
{
    Env e;
    // Room for exactly 20 items, which the loop below fills. The reference taken next is the
    // test's own and is given back at the end of this part.
    PS_Item *s = PS_Create_Stack_Item(e, 20);
    PS_Access_Item(s);
    EXPECT_EQ(PS_Pop_Stack(s), nullptr);
    // Positions count from 1 at the top, so 0 is out of range whatever the stack holds, while 1 is
    // null here only because the stack is empty.
    EXPECT_EQ(PS_Get_Stack(s, 0), nullptr);
    EXPECT_EQ(PS_Get_Stack(s, 1), nullptr);
    PS_Item *items[20];
    for (int i = 0; i < 20; i++) {
        items[i] = PS_Create_Integer_Item(e, i);
        EXPECT_TRUE(PS_Push_Stack(s, items[i]));
        // A new item starts with no references, so the 1 seen here is the one the push took for
        // its slot.
        EXPECT_EQ(items[i]->Ref_Count, 1);
    }
    PS_Item *extra = PS_Create_Integer_Item(e, 99);
    EXPECT_FALSE(PS_Push_Stack(s, extra)); // full: not stored, no reference
    EXPECT_EQ(extra->Ref_Count, 0);
    EXPECT_EQ(PS_Stack_Length(s), 20);
    // The refused item has a count of 0 and no holder, so it is deleted directly rather than
    // released.
    PS_Delete_Item(e, extra);
    EXPECT_EQ(PS_Get_Stack(s, 1), items[19]);
    EXPECT_EQ(PS_Get_Stack(s, 20), items[0]);
    EXPECT_EQ(PS_Get_Stack(s, 21), nullptr);
    PS_Item *top = PS_Pop_Stack(s);
    EXPECT_EQ(top, items[19]);
    EXPECT_EQ(top->Ref_Count, 1); // the slot's reference passed to the caller
    // Popping also nulls the slot. The twentieth item lay in slot 19, and a pointer left there
    // would outlive the reference that went to the caller.
    EXPECT_EQ(s->UU.Stack_Val->Stack_Value[19], nullptr);
    PS_Deaccess_Item(e, top);
    // Clearing releases the 19 items still stored; the stack item itself remains and is released
    // separately.
    PS_Clear_Stack(e, s);
    EXPECT_EQ(PS_Stack_Length(s), 0);
    PS_Deaccess_Item(e, s);

    // Null arguments write the pointers.
    PS_Item *i = PS_Create_Integer_Item(e, 1);
    EXPECT_FALSE(PS_Push_Stack(nullptr, i));
    // rfind with start position 0 tests for a prefix. Only the fixed start of the message can be
    // compared, because the address printed after 0x differs between runs.
    EXPECT_EQ(e.Out.rfind(">>> Error PS_Push_Stack 0 0x", 0), 0u) << e.Out;
    EXPECT_EQ(e.Out.back(), '\n');
    PS_Delete_Item(e, i);
    EXPECT_EQ(PS_Pop_Stack(nullptr), nullptr);

    // Execution contexts start at 1 for arrays, strings, dictionaries, files
    // and stacks, at 0 for the rest.
    struct {
        PS_Item *item;
        int32_t index;
    } cases[] = {{PS_Create_Array_Item(e, 0), 1},    {PS_Create_String_Item(e, 0), 1},
                 {PS_Create_Dict_Item(e, 1), 1},     {PS_Create_Stack_Item(e, 1), 1},
                 {PS_Create_Integer_Item(e, 1), 0}, {PS_Create_Name_Item(e, Varying("x")), 0},
                 {PS_Create_OpCode_Item(e, PS_Op_add), 0}};
    // Counts execution stack slots from the bottom. It matches the order of the cases only because
    // nothing has been pushed on this new environment's execution stack before.
    int n = 0;
    for (auto &c : cases) {
        ASSERT_TRUE(PS_Push_Exec(e, c.item));
        EXPECT_EQ(e->PS_Exec_Stack->UU.Stack_Val->Exec_Context[n++].Index, c.index);
    }
    // The pushes hold the only references to the case items, so clearing the stack is also what
    // frees them.
    PS_Clear_Exec(e);
}

TEST(PSStack, OverflowIsAnErrorNotASilentDrop)
{
    Env e;
    // On a full stack dup, count and copy report stackoverflow.
    for (int i = 0; i < 2000; i++)
        pushInt(e, i);
    // Both operators need one more slot than the 2000 in use. The checks after them show that the
    // refusal changes neither the length nor the top item.
    EXPECT_EQ(errorName(e, PS_Function_dup(e)), "stackoverflow");
    EXPECT_EQ(errorName(e, PS_Function_count(e)), "stackoverflow");
    EXPECT_EQ(PS_Stack_Length(e->PS_Oper_Stack), 2000);
    EXPECT_EQ(PS_Get_Oper(e, 1)->UU.Integer_Val, 1999);
    // Trades the top 1999 for the operand 0, so the length is 2000 again. index then takes the 0
    // off and pushes a second 1998 into the slot that this frees.
    PS_Item *p = PS_Pop_Oper(e);
    PS_Deaccess_Item(e, p);
    pushInt(e, 0);
    EXPECT_EQ(errorName(e, PS_Function_index(e)), ""); // the popped 0 made room
    p = PS_Pop_Oper(e);
    PS_Deaccess_Item(e, p);
    pushInt(e, 2); // 2 copy with room for one
    // With the operand 2 taken off, 1999 items remain, and two copies would make 2001. The
    // operator fails with its operand back on top, which the next two checks confirm.
    EXPECT_EQ(errorName(e, PS_Function_copy(e)), "stackoverflow");
    EXPECT_EQ(show(PS_Get_Oper(e, 1)), "2");
    EXPECT_EQ(PS_Stack_Length(e->PS_Oper_Stack), 2000);
    PS_Clear_Oper(e);
    // The checked pushes.
    PS_Item *d = PS_Create_Dict_Item(e, 1);
    PS_Access_Item(d);
    // Fills the dictionary stack with the same item until a push is refused. Each successful push
    // takes a reference, a refused one does not.
    while (PS_Push_Dict(e, d)) {
    }
    EXPECT_EQ(errorName(e, PS_Push_Dict_Checked(e, d)), "dictstackoverflow");
    // One reference is the test's own and 98 come from the pushes. With the two dictionaries that
    // were there from the start, the stack is full at 100 entries.
    EXPECT_EQ(d->Ref_Count, 99);
    while (PS_Push_Exec(e, d)) {
    }
    EXPECT_EQ(errorName(e, PS_Push_Exec_Checked(e, PS_Create_Integer_Item(e, 1))), "execstackoverflow");
    PS_Clear_Exec(e);
    // Takes off just the 98 entries pushed above and leaves the environment's first two in place.
    // A pop passes the slot's reference to the caller, so each one has to be released.
    while (PS_Stack_Length(e->PS_Dict_Stack) > 2) {
        PS_Item *x = PS_Pop_Dict(e);
        PS_Deaccess_Item(e, x);
    }
    PS_Deaccess_Item(e, d);
}

TEST(PSStack, Operators)
{
    Env e;
    // One row is the stack before, bottom to top, the operator, and the text that run() must give.
    // For roll, j counts modulo n: with n = 3, -4 acts like -1, and -2147483648 acts like 1. Most
    // failing rows expect the operands back in place, but cleartomark without a matching mark has
    // emptied the stack by the time it reports unmatchedmark. An initializer_list does not own its
    // elements, so a Case must not outlive this table.
    struct Case {
        std::initializer_list<const char *> before;
        PS_Function op;
        const char *after;
    } cases[] = {
        {{}, PS_Function_pop, " !stackunderflow"},
        {{"1", "2"}, PS_Function_pop, "1"},
        {{"1"}, PS_Function_exch, "1 !stackunderflow"},
        {{"1", "(b)"}, PS_Function_exch, "(b) 1"},
        {{}, PS_Function_dup, " !stackunderflow"},
        {{"(a)"}, PS_Function_dup, "(a) (a)"},
        {{"(a)", "(b)", "0"}, PS_Function_index, "(a) (b) (b)"},
        {{"(a)", "(b)", "1"}, PS_Function_index, "(a) (b) (a)"},
        {{"(a)", "(b)", "2"}, PS_Function_index, "(a) (b) 2 !stackunderflow"},
        {{"(a)", "-1"}, PS_Function_index, "(a) -1 !rangecheck"},
        {{"(a)", "(b)"}, PS_Function_index, "(a) (b) !typecheck"},
        {{"(a)", "(b)", "(c)", "3", "1"}, PS_Function_roll, "(c) (a) (b)"},
        {{"(a)", "(b)", "(c)", "3", "-1"}, PS_Function_roll, "(b) (c) (a)"},
        {{"(a)", "(b)", "(c)", "3", "-4"}, PS_Function_roll, "(b) (c) (a)"},
        {{"(a)", "(b)", "(c)", "3", "3"}, PS_Function_roll, "(a) (b) (c)"},
        {{"(a)", "(b)", "(c)", "3", "-2147483648"}, PS_Function_roll, "(c) (a) (b)"},
        {{"(a)", "0", "5"}, PS_Function_roll, "(a)"},
        {{"-1", "0"}, PS_Function_roll, "-1 0 !rangecheck"},
        {{"(a)", "2", "1"}, PS_Function_roll, "(a) 2 1 !stackunderflow"},
        {{"(a)", "(b)", "1"}, PS_Function_roll, "(a) (b) 1 !typecheck"},
        {{"1"}, PS_Function_roll, "1 !stackunderflow"},
        {{"1", "2", "3", "4", "4", "6"}, PS_Function_roll, "3 4 1 2"},
        {{"1", "2", "3", "4", "5", "6", "6", "2"}, PS_Function_roll, "5 6 1 2 3 4"},
        {{"1", "2", "3", "4", "5", "6", "6", "3"}, PS_Function_roll, "4 5 6 1 2 3"},
        {{"1", "2", "3", "4", "5", "6", "6", "4"}, PS_Function_roll, "3 4 5 6 1 2"},
        {{"1", "2"}, PS_Function_clear, ""},
        {{"1", "2"}, PS_Function_count, "1 2 2"},
        {{}, PS_Function_count, "0"},
        {{"1", "mark", "2", "3"}, PS_Function_cleartomark, "1"},
        {{"1", "proc", "2"}, PS_Function_cleartomark, " !unmatchedmark"},
        {{"mark", "1", "mark", "2", "3"}, PS_Function_counttomark, "mark 1 mark 2 3 2"},
        {{"mark"}, PS_Function_counttomark, "mark 0"},
        {{"1", "2"}, PS_Function_counttomark, "1 2 !stackunderflow"},
        {{"(a)", "(b)", "0"}, PS_Function_copy, "(a) (b)"},
        {{"(a)", "(b)", "2"}, PS_Function_copy, "(a) (b) (a) (b)"},
        {{"(a)", "3"}, PS_Function_copy, "(a) 3 !stackunderflow"},
        {{"(a)", "-1"}, PS_Function_copy, "(a) -1 !rangecheck"},
        {{"(a)", "/n"}, PS_Function_copy, "(a) /n !typecheck"},
        {{}, PS_Function_copy, " !stackunderflow"},
        {{"1", "(abc)"}, PS_Function_copy, "1 (abc) !invalidaccess"},
        {{"(abcd)", "(xy)"}, PS_Function_copy, "(abcd) (xy) !rangecheck"},
        {{"(ab)", "(wxyz)"}, PS_Function_copy, "(ab)"},
    };
    for (Case &c : cases) {
        // Each case rebuilds the whole stack, so leftovers from a failing operator cannot reach
        // the next row.
        setStack(e, c.before);
        EXPECT_EQ(run(e, c.op), c.after) << stack(e);
    }
    PS_Clear_Oper(e);
}

TEST(PSStack, RollFollowsThePermutation)
{
    // Every n up to 12 and j from -30 to 30 against the rule
    // new[k] = old[(k + s) mod n], positions from 0 at the top.
    Env e;
    for (int32_t n = 0; n <= 12; n++)
        for (int32_t j = -30; j <= 30; j++) {
            // Needed between rounds, because a successful roll removes only n and j and leaves the
            // n rolled items.
            PS_Clear_Oper(e);
            // Pushing 0 to n-1 in order puts the value n-1-p at position p from the top, which
            // lets the check below work out the expected value without a second array.
            for (int32_t i = 0; i < n; i++)
                pushInt(e, i);
            pushInt(e, n);
            pushInt(e, j);
            ASSERT_EQ(errorName(e, PS_Function_roll(e)), "");
            // The % operator keeps the sign of its left side, so a second step brings negative j
            // into 0 to n-1: for n = 3 and j = -1, (-1 + 3) % 3 = 2. For n = 0 the division must
            // not be reached at all.
            int32_t s = n ? ((j % n) + n) % n : 0;
            for (int32_t k = 0; k < n; k++) {
                int32_t oldPos = (k + s) % n; // old position from the top
                // With n = 3 and j = 1, the stack 0 1 2 becomes 2 0 1. For the top, k = 0 gives
                // old position 1 and so the value 3 - 1 - 1 = 1.
                ASSERT_EQ(PS_Get_Oper(e, k + 1)->UU.Integer_Val, n - 1 - oldPos) << n << " " << j;
            }
        }
    PS_Clear_Oper(e);
}

TEST(PSStack, CopyOfStringsArraysAndDictionaries)
{
    Env e;
    // (abc) 5 string copy: a view on the first three characters of the new
    // string, whose body starts with abc.
    pushStr(e, "abc");
    PS_Item *dest = PS_Create_String_Item(e, 5);
    // The operator replaces both operands by its result, so the test needs its own reference to
    // look at the destination afterwards.
    PS_Access_Item(dest);
    PS_Push_Oper(e, dest);
    EXPECT_EQ(errorName(e, PS_Function_copy(e)), "");
    PS_Item *r = PS_Get_Oper(e, 1);
    EXPECT_EQ(show(r), "(abc)");
    EXPECT_EQ(r->UU.String_Val->Body, dest->UU.String_Val->Body);
    // The explicit length 5 keeps the two zero bytes in the expected value; without it the literal
    // would end at abc. They show that copy leaves the rest of the destination alone.
    EXPECT_EQ(text(r->UU.String_Val->Body->Varying_String), std::string("abc\0\0", 5));
    EXPECT_EQ(PS_Stack_Length(e->PS_Oper_Stack), 1);
    PS_Clear_Oper(e);
    PS_Deaccess_Item(e, dest);

    // [1 2 3] [0 0] copy: rangecheck, both back.
    PS_Push_Oper(e, makeArray(e, {PS_Create_Integer_Item(e, 1), PS_Create_Integer_Item(e, 2),
                                  PS_Create_Integer_Item(e, 3)}));
    PS_Push_Oper(e, makeArray(e, {PS_Create_Integer_Item(e, 0), PS_Create_Integer_Item(e, 0)}));
    EXPECT_EQ(run(e, PS_Function_copy), "[1 2 3] [0 0] !rangecheck");
    PS_Clear_Oper(e);

    // An array onto a longer one: copies of the elements, the result a view.
    PS_Item *src = makeArray(e, {PS_Create_String_Const(e, Varying("s")), PS_Create_Integer_Item(e, 7)});
    PS_Item *dst = makeArray(e, {PS_Create_Null_Item(e), PS_Create_Null_Item(e), PS_Create_Integer_Item(e, 9)});
    PS_Push_Oper(e, src);
    PS_Push_Oper(e, dst);
    // These references keep both arrays alive past the operator and the clearing of the stack, for
    // the slot comparisons here and the later copies onto dst.
    PS_Access_Item(src);
    PS_Access_Item(dst);
    EXPECT_EQ(run(e, PS_Function_copy), "[(s) 7]");
    // Only the first two elements are replaced. The 9 stays in dst but lies outside the result,
    // which covers as many elements as the source has.
    EXPECT_EQ(show(dst), "[(s) 7 9]");
    // PS_Array_Slot counts from 0, unlike the start positions of views, which count from 1.
    PS_Item *s0 = *PS_Array_Slot(src, 0), *d0 = *PS_Array_Slot(dst, 0);
    EXPECT_NE(s0, d0);
    EXPECT_EQ(s0->UU.String_Val->Body, d0->UU.String_Val->Body); // a new view, shared text
    EXPECT_EQ(PS_Get_Oper(e, 1)->UU.Array_Val->Body, dst->UU.Array_Val->Body);
    PS_Clear_Oper(e);
    // An array onto itself stays as it was.
    PS_Push_Oper(e, dst);
    PS_Push_Oper(e, dst);
    EXPECT_EQ(run(e, PS_Function_copy), "[(s) 7 9]");
    EXPECT_EQ(show(dst), "[(s) 7 9]");
    PS_Clear_Oper(e);
    // Overlapping views of one body: all copies are made before a slot
    // changes, so the destination gets the source as it was.
    PS_Push_Oper(e, PS_Create_Ref_Array_Item(e, dst, 1, 2));
    // The source view is elements 1 and 2, (s) and 7, the destination elements 2 and 3. Storing
    // each copy at once would overwrite the 7 before it was read and give [(s) (s) (s)].
    PS_Push_Oper(e, PS_Create_Ref_Array_Item(e, dst, 2, 2));
    EXPECT_EQ(run(e, PS_Function_copy), "[(s) 7]");
    EXPECT_EQ(show(dst), "[(s) (s) 7]");
    PS_Clear_Oper(e);
    PS_Deaccess_Item(e, src);
    PS_Deaccess_Item(e, dst);

    // Overlapping string views copy through a copy of the source.
    PS_Item *body = PS_Create_String_Const(e, Varying("abcdef"));
    PS_Access_Item(body);
    PS_Push_Oper(e, PS_Create_Ref_String_Item(e, body, 1, 4));
    // The source is abcd at position 1, the destination cdef at position 3. Copying byte by byte
    // from the front within the one body would read bytes already replaced and end with ababab
    // instead of ababcd.
    PS_Push_Oper(e, PS_Create_Ref_String_Item(e, body, 3, 4));
    EXPECT_EQ(run(e, PS_Function_copy), "(abcd)");
    EXPECT_EQ(show(body), "(ababcd)");
    PS_Clear_Oper(e);
    PS_Deaccess_Item(e, body);

    // Dictionaries: into an empty one of larger capacity; not into one that
    // holds an entry; not into a smaller one.
    PS_Item *d2 = PS_Create_Dict_Item(e, 3);
    PS_Define_by_Name(e, d2, Varying("a"), PS_Create_Integer_Item(e, 1));
    PS_Define_by_Name(e, d2, Varying("b"), PS_Create_Integer_Item(e, 2));
    PS_Access_Item(d2);
    PS_Item *big = PS_Create_Dict_Item(e, 10);
    PS_Access_Item(big);
    PS_Push_Oper(e, d2);
    PS_Push_Oper(e, big);
    EXPECT_EQ(run(e, PS_Function_copy), "-dict-");
    // For dictionaries the result is the destination item itself, not a view on part of it as with
    // strings and arrays.
    EXPECT_EQ(PS_Get_Oper(e, 1), big);
    EXPECT_EQ(PS_Dict_Length(big), 2);
    for (const char *k : {"a", "b"}) {
        // A lookup gives the caller a reference, so both results are released below. Equal
        // pointers show that copying a dictionary shares its values, while copying an array makes
        // new element items.
        PS_Item *v = PS_Lookup_Dict_by_Name(big, Varying(k));
        PS_Item *w = PS_Lookup_Dict_by_Name(d2, Varying(k));
        EXPECT_TRUE(v && v == w); // the source's own items
        PS_Deaccess_Item(e, v);
        PS_Deaccess_Item(e, w);
    }
    PS_Clear_Oper(e);
    PS_Push_Oper(e, d2);
    // The same pair is refused now, because big holds the two entries from the copy before.
    PS_Push_Oper(e, big);
    EXPECT_EQ(run(e, PS_Function_copy), "-dict- -dict- !rangecheck");
    PS_Clear_Oper(e);
    PS_Item *small = PS_Create_Dict_Item(e, 1);
    PS_Push_Oper(e, big);
    // small is empty, so only its capacity of 1 against two entries can cause the rangecheck. The
    // operand stack holds its only reference, and the clearing below frees it.
    PS_Push_Oper(e, small);
    EXPECT_EQ(run(e, PS_Function_copy), "-dict- -dict- !rangecheck");
    PS_Clear_Oper(e);
    PS_Push_Oper(e, PS_Create_Integer_Item(e, 1));
    PS_Push_Oper(e, d2);
    EXPECT_EQ(run(e, PS_Function_copy), "1 -dict- !invalidaccess");
    PS_Clear_Oper(e);
    PS_Deaccess_Item(e, d2);
    PS_Deaccess_Item(e, big);
}

// ---------------------------------------------------------------------------
// Copies

TEST(PSCopy, ShallowCopies)
{
    Env e;
    PS_Item *i = PS_Create_Integer_Item(e, 5);
    PS_Item *ic = PS_Copy(e, i);
    EXPECT_NE(ic, i);
    ic->UU.Integer_Val = 6;
    EXPECT_EQ(i->UU.Integer_Val, 5);

    PS_Item *s = PS_Create_String_Const(e, Varying("abc"));
    PS_Item *sc = PS_Copy(e, s);
    // One reference for each of the two items. Writing through the copy therefore changes the text
    // that the original shows.
    EXPECT_EQ(s->UU.String_Val->Body->Ref_Count, 2);
    *PS_String_Char(sc, 1) = 'X';
    EXPECT_EQ(show(s), "(aXc)");

    PS_Item *a = makeArray(e, {PS_Create_Integer_Item(e, 1)}, true);
    // Access is set on the item after its creation, so finding it in the copy shows that the copy
    // takes the item's own fields along with the shared body.
    a->Access = PS_Read_Only_Access;
    PS_Item *ac = PS_Copy(e, a);
    EXPECT_EQ(ac->Attribute, PS_Attr_Executable);
    EXPECT_EQ(ac->Access, PS_Read_Only_Access);
    EXPECT_EQ(ac->UU.Array_Val->Body, a->UU.Array_Val->Body);

    PS_Item *lit = PS_Create_Ident_Item(e, Varying("n"));
    PS_Item *litc = PS_Copy(e, lit);
    EXPECT_EQ(litc->Attribute, PS_Attr_Literal);
    EXPECT_EQ(show(litc), "/n");
    EXPECT_NE(litc, lit);
    EXPECT_EQ(litc->UU.Name_Val, lit->UU.Name_Val); // names are interned: one record a text

    PS_Item *op = PS_Create_OpCode_Item(e, PS_Op_fill);
    // The entry point deliberately does not belong to the opcode: finding both in the copy shows
    // that each field is carried over and neither is derived from the other.
    op->UU.U9.Proc_Entry = PS_Function_pop;
    PS_Item *opc = PS_Copy(e, op);
    EXPECT_EQ(opc->UU.U9.OpCode_Val, PS_Op_fill);
    EXPECT_EQ(opc->UU.U9.Proc_Entry, &PS_Function_pop);

    PS_Item *d = PS_Create_Dict_Item(e, 3);
    PS_Item *dc = PS_Copy(e, d);
    EXPECT_EQ(dc->UU.Dict_Val, d->UU.Dict_Val);
    PS_Item *st = PS_Create_Stack_Item(e, 2);
    // A stack is not copied; the same item comes back. That is why st stands only once in the list
    // of items to delete.
    EXPECT_EQ(PS_Copy(e, st), st);
    PS_Item *m = PS_Create_Mark_Item(e), *n = PS_Create_Null_Item(e), *p = PS_Create_Proc_Item(e);
    PS_Item *mc = PS_Copy(e, m), *nc = PS_Copy(e, n);
    EXPECT_EQ(mc->Item_Type, PS_TYPE_MARK);
    EXPECT_EQ(nc->Item_Type, PS_TYPE_NULL);
    EXPECT_EQ(PS_Copy(e, p), nullptr);
    EXPECT_EQ(PS_Copy(e, nullptr), nullptr);
    for (PS_Item *x : {i, ic, s, sc, a, ac, lit, litc, op, opc, d, dc, st, m, n, p, mc, nc})
        PS_Delete_Item(e, x);
}

// PS_Copy_incl_Value goes down through arrays, strings and dictionaries and gives each a body of
// its own. Changing the copy's inner values must leave the original's text as it was.
TEST(PSCopy, DeepCopies)
{
    Env e;
    // [1 [2 3] (ab)]: inner array and string are new.
    PS_Item *inner = makeArray(e, {PS_Create_Integer_Item(e, 2), PS_Create_Integer_Item(e, 3)}, true);
    PS_Item *str = PS_Create_String_Const(e, Varying("ab"));
    PS_Item *a = makeArray(e, {PS_Create_Integer_Item(e, 1), inner, str});
    PS_Item *c = PS_Copy_incl_Value(e, a);
    ASSERT_TRUE(c);
    EXPECT_EQ(show(c), "[1 {2 3} (ab)]");
    PS_Item *ci = *PS_Array_Slot(c, 1), *cs = *PS_Array_Slot(c, 2);
    EXPECT_NE(ci->UU.Array_Val->Body, inner->UU.Array_Val->Body);
    EXPECT_EQ(ci->Attribute, PS_Attr_Executable);
    EXPECT_NE(cs->UU.String_Val->Body, str->UU.String_Val->Body);
    (*PS_Array_Slot(ci, 0))->UU.Integer_Val = 20;
    *PS_String_Char(cs, 0) = 'A';
    EXPECT_EQ(show(a), "[1 {2 3} (ab)]");
    EXPECT_EQ(show(c), "[1 {20 3} (Ab)]");
    PS_Delete_Item(e, c);

    // A view: the copy starts at 1 on a body of its own length.
    PS_Item *view = PS_Create_Ref_Array_Item(e, a, 2, 2);
    PS_Item *vc = PS_Copy_incl_Value(e, view);
    EXPECT_EQ(show(vc), "[{2 3} (ab)]");
    EXPECT_EQ(PS_Array_Start(vc), 1);
    EXPECT_EQ(vc->UU.Array_Val->Body->Max_Length, 2);
    PS_Delete_Item(e, vc);
    PS_Delete_Item(e, view);

    // Dictionaries: same capacity and slots, keys and values copied.
    PS_Item *d = PS_Create_Dict_Item(e, 7);
    // From here on the dictionary holds the array, and deleting d at the end frees it too; a
    // separate deletion of a would be one too many.
    PS_Define_by_Name(e, d, Varying("k"), a);
    PS_Item *dc = PS_Copy_incl_Value(e, d);
    ASSERT_TRUE(dc);
    EXPECT_EQ(dc->UU.Dict_Val->Max_Length, d->UU.Dict_Val->Max_Length);
    EXPECT_EQ(PS_Dict_Length(dc), 1);
    PS_Item *key = PS_Create_Ident_Item(e, Varying("k"));
    // The key is looked up in each dictionary on its own. Equal slots are what allow the checks
    // below to compare name and value through a single index.
    int32_t slot = PS_Locate_Key(d, key);
    EXPECT_EQ(PS_Locate_Key(dc, key), slot);
    EXPECT_NE(dc->UU.Dict_Val->Dict_Value[slot], a);
    EXPECT_NE(dc->UU.Dict_Val->Dict_Name[slot], d->UU.Dict_Val->Dict_Name[slot]);
    EXPECT_EQ(show(dc->UU.Dict_Val->Dict_Value[slot]), "[1 {2 3} (ab)]");
    PS_Delete_Item(e, key);
    PS_Delete_Item(e, dc);
    PS_Delete_Item(e, d);
}

TEST(PSCopy, SelfContainingValuesCopyOnce)
{
    Env e;
    // a = [1 a]: the deep copy contains itself too.
    PS_Item *a = PS_Create_Array_Item(e, 2);
    PS_Access_Item(a);
    *PS_Array_Slot(a, 0) = PS_Create_Integer_Item(e, 1);
    PS_Access_Item(*PS_Array_Slot(a, 0));
    // A second item on the same body, so the array contains itself through its body and not
    // through its own item. Writing a slot directly takes no reference, hence the explicit
    // PS_Access_Item after it.
    PS_Item *self = PS_Copy(e, a);
    *PS_Array_Slot(a, 1) = self;
    PS_Access_Item(self);
    PS_Item *c = PS_Copy_incl_Value(e, a);
    ASSERT_TRUE(c);
    PS_Access_Item(c);
    PS_Item *c1 = *PS_Array_Slot(c, 1);
    // The inner item must lead back to the new body. A copy without a record of the bodies already
    // copied would never end here, and one that kept the old body would still be tied to a.
    EXPECT_EQ(c1->UU.Array_Val->Body, c->UU.Array_Val->Body);
    EXPECT_NE(c->UU.Array_Val->Body, a->UU.Array_Val->Body);
    EXPECT_EQ(show(*PS_Array_Slot(c1, 0)), "1");
    // A dictionary holding itself.
    PS_Item *d = PS_Create_Dict_Item(e, 3);
    PS_Access_Item(d);
    // Another item on d's own record, the counterpart for dictionaries of the self entry in a.
    PS_Define_by_Name(e, d, Varying("me"), PS_Create_Ref_Dict_Item(e, d));
    PS_Define_by_Name(e, d, Varying("arr"), a);
    PS_Item *dc = PS_Copy_incl_Value(e, d);
    ASSERT_TRUE(dc);
    PS_Access_Item(dc);
    PS_Item *me = PS_Lookup_Dict_by_Name(dc, Varying("me"));
    EXPECT_EQ(me->UU.Dict_Val, dc->UU.Dict_Val);
    PS_Deaccess_Item(e, me);
    // Break the cycles (reference counts do not collect them).
    for (PS_Item *dict : {d, dc}) {
        PS_Item *k = PS_Create_Ident_Item(e, Varying("me"));
        // Undefining hands the value back with a reference that the caller has to release. This
        // removes the link from the dictionary to itself.
        PS_Item *v = PS_Undefine_Item(e, dict, k);
        PS_Deaccess_Item(e, v);
        PS_Delete_Item(e, k);
        PS_Item *ka = PS_Create_Ident_Item(e, Varying("arr"));
        PS_Item *va = PS_Lookup_Dict_by_Name(dict, Varying("arr"));
        // The array stored under arr has its own cycle in slot 1. The slot is nulled after the
        // release, so that freeing the body later does not release the same item twice.
        PS_Item **slot = PS_Array_Slot(va, 1);
        PS_Deaccess_Item(e, *slot);
        *slot = nullptr;
        PS_Deaccess_Item(e, va);
        PS_Delete_Item(e, ka);
    }
    PS_Deaccess_Item(e, d);
    PS_Deaccess_Item(e, dc);
    // For a this slot is already null, since d stored that same array and the loop above emptied
    // it. The copy c has a body of its own, separate from the one in dc, and still needs its cycle
    // broken.
    for (PS_Item *arr : {a, c}) {
        PS_Item **slot = PS_Array_Slot(arr, 1);
        PS_Deaccess_Item(e, *slot);
        *slot = nullptr;
    }
    PS_Deaccess_Item(e, a);
    PS_Deaccess_Item(e, c);
}

TEST(PSCopy, DeepCopyOfDeepNestingAndUnderARefusingBudget)
{
    Env e;
    PS_Item *inner = PS_Create_String_Const(e, Varying("leaf"));
    // Wraps the string in 100000 arrays of one element. Copying or freeing with one nested call
    // for each level would need as many stack frames, so this depth exercises both.
    for (int i = 0; i < 100000; i++) {
        PS_Item *a = PS_Create_Array_Item(e, 1);
        *PS_Array_Slot(a, 0) = inner;
        PS_Access_Item(inner);
        inner = a;
    }
    // Only the outermost array needs a reference from the test; each inner level is held by the
    // slot around it.
    PS_Access_Item(inner);
    PS_Item *c = PS_Copy_incl_Value(e, inner);
    ASSERT_TRUE(c);
    PS_Item *walk = c;
    int depth = 0;
    while (walk->Item_Type == PS_TYPE_ARRAY) {
        walk = *PS_Array_Slot(walk, 0);
        depth++;
    }
    EXPECT_EQ(depth, 100000);
    EXPECT_EQ(show(walk), "(leaf)");
    PS_Delete_Item(e, c);
    // Half the room a copy needs: refused, nothing kept.
    int64_t before = e->Budget.VM_Used;
    // The limit is set relative to what is in use, so it restricts only what the copy allocates.
    e->Budget.VM_Limit = before + 3000000;
    EXPECT_EQ(PS_Copy_incl_Value(e, inner), nullptr);
    EXPECT_TRUE(e->Budget.VM_Refused);
    // Equal use before and after means that the part of the copy already built has been given
    // back.
    EXPECT_EQ(e->Budget.VM_Used, before);
    // A self-containing value refused half-way is freed too.
    e->Budget.VM_Limit = 0;
    // Becomes [a (0123456789) a], with a link to itself before and after the string, so a refusal
    // can strike when the partial copy already contains itself.
    PS_Item *a = PS_Create_Array_Item(e, 3);
    PS_Access_Item(a);
    *PS_Array_Slot(a, 0) = PS_Copy(e, a);
    PS_Access_Item(*PS_Array_Slot(a, 0));
    *PS_Array_Slot(a, 1) = PS_Create_String_Const(e, Varying("0123456789"));
    PS_Access_Item(*PS_Array_Slot(a, 1));
    *PS_Array_Slot(a, 2) = PS_Copy(e, a);
    PS_Access_Item(*PS_Array_Slot(a, 2));
    before = e->Budget.VM_Used;
    // Tries 50 limits, from no room at all to 392 bytes, so that the copy is refused at different
    // points of its work. Both outcomes are allowed; the use counter must return to its old value
    // either way.
    for (int64_t room = 0; room < 400; room += 8) {
        e->Budget.VM_Limit = before + room;
        PS_Item *r = PS_Copy_incl_Value(e, a);
        if (r) {
            PS_Access_Item(r);
            // A copy that succeeds contains itself in slots 0 and 2. Releasing r without emptying
            // them would leave the body held by its own elements, and the check below would fail.
            for (int k : {0, 2}) {
                PS_Deaccess_Item(e, *PS_Array_Slot(r, k));
                *PS_Array_Slot(r, k) = nullptr;
            }
            PS_Deaccess_Item(e, r);
        }
        EXPECT_EQ(e->Budget.VM_Used, before) << room;
    }
    // A limit of 0 switches the budget off again.
    e->Budget.VM_Limit = 0;
    for (int k : {0, 2}) {
        PS_Deaccess_Item(e, *PS_Array_Slot(a, k));
        *PS_Array_Slot(a, k) = nullptr;
    }
    PS_Deaccess_Item(e, a);
    PS_Deaccess_Item(e, inner);
}

// PS_Copy_Font copies one level: the outer dictionary, array or string gets its own storage, while
// the items inside stay shared.
TEST(PSCopy, FontCopies)
{
    Env e;
    PS_Item *font = PS_Create_Dict_Item(e, 10);
    PS_Item *matrix = makeArray(e, {PS_Create_Real_Item(e, 0.001f)});
    PS_Item *name = PS_Create_Ident_Item(e, Varying("Test"));
    PS_Define_by_Name(e, font, Varying("FontMatrix"), matrix);
    PS_Define_by_Name(e, font, Varying("FontName"), name);
    PS_Item *copy = PS_Copy_Font(e, font);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->UU.Dict_Val, font->UU.Dict_Val);
    EXPECT_EQ(copy->UU.Dict_Val->Max_Length, font->UU.Dict_Val->Max_Length);
    // Adding an entry to the copy alone shows that the two dictionaries no longer share a record:
    // 3 entries against 2.
    PS_Define_by_Name(e, copy, Varying("Extra"), PS_Create_Integer_Item(e, 1));
    EXPECT_EQ(PS_Dict_Length(font), 2);
    EXPECT_EQ(PS_Dict_Length(copy), 3);
    PS_Item *m = PS_Lookup_Dict_by_Name(copy, Varying("FontMatrix"));
    EXPECT_EQ(m, matrix); // shared entries are the same items
    PS_Deaccess_Item(e, m);
    PS_Item *ac = PS_Copy_Font(e, matrix);
    EXPECT_NE(ac->UU.Array_Val->Body, matrix->UU.Array_Val->Body);
    EXPECT_EQ(*PS_Array_Slot(ac, 0), *PS_Array_Slot(matrix, 0));
    PS_Item *s = PS_Create_String_Const(e, Varying("xy"));
    PS_Item *sc = PS_Copy_Font(e, s);
    EXPECT_NE(sc->UU.String_Val->Body, s->UU.String_Val->Body);
    EXPECT_EQ(show(sc), "(xy)");
    PS_Item *st = PS_Create_Stack_Item(e, 1);
    EXPECT_EQ(PS_Copy_Font(e, st), nullptr);
    // Compares the whole output, so nothing else may have been written in this test. The escape is
    // the single Latin-1 byte for the u umlaut, and it ends at the t, which is no hex digit.
    EXPECT_EQ(e.Out, "(PS_Copy) PS_Copy_Item_incl_Value) PS_Type_Stack nicht unterst\xfctzt\n");
    // matrix and name are left out because the dictionaries hold them and free them with their
    // last reference.
    for (PS_Item *x : {copy, font, ac, s, sc, st})
        PS_Delete_Item(e, x);
}

TEST(PSCopy, SeededRandomRunLeavesNothingBehind)
{
    // A few thousand random stack, dictionary and copy operations through the
    // C++ calls; the environment's teardown checks the counters.
    Env e;
    // The fixed seed makes a failing run repeatable with the same build.
    std::mt19937 rng(20260105);
    PS_Item *dict = PS_Create_Dict_Item(e, 31);
    PS_Access_Item(dict);
    // Returns an item without references, which each caller must store, release or discard. The
    // value ranges are small on purpose of the operators: integers below 20 often serve as valid
    // counts, and names are just k or kk, so keys repeat and hit existing entries.
    auto randomItem = [&]() -> PS_Item * {
        switch (rng() % 7) {
        case 0: return PS_Create_Integer_Item(e, static_cast<int32_t>(rng() % 20));
        case 1: return PS_Create_Real_Item(e, static_cast<float>(rng() % 8) / 2);
        case 2: return PS_Create_String_Const(e, Varying(std::string(rng() % 5, 'a' + rng() % 3).c_str()));
        case 3: return PS_Create_Ident_Item(e, Varying(std::string(1 + rng() % 2, 'k').c_str()));
        case 4: return PS_Create_Mark_Item(e);
        case 5: return PS_Create_Array_Item(e, static_cast<int32_t>(rng() % 4));
        default: return PS_Create_Ref_Dict_Item(e, dict);
        }
    };
    const PS_Function ops[] = {PS_Function_pop,   PS_Function_exch,        PS_Function_dup,
                               PS_Function_copy,  PS_Function_index,       PS_Function_roll,
                               PS_Function_count, PS_Function_cleartomark, PS_Function_counttomark};
    int errors = 0;
    for (int step = 0; step < 5000; step++) {
        // Out of ten values, four push an item, three run an operator, and one each stores,
        // undefines and copies.
        int what = static_cast<int>(rng() % 10);
        if (what < 4) {
            PS_Item *it = randomItem();
            if (!PS_Push_Oper(e, it))
                PS_Discard_Item(e, it);
        } else if (what < 7) {
            if (PS_Stack_Length(e->PS_Oper_Stack) > 60)
                PS_Clear_Oper(e);
            // The 9 must match the length of ops. Errors are expected here, as operands are
            // random; they are only counted.
            std::string err = errorName(e, ops[rng() % 9](e));
            errors += !err.empty();
        } else if (what == 7) {
            // Store the top into an array element or the dictionary.
            PS_Item *top = PS_Get_Oper(e, 1);
            PS_Item *key = randomItem();
            // Held across the call, so the key is still valid afterwards whether or not the
            // dictionary kept it. The release then frees it if nobody else holds it.
            PS_Access_Item(key);
            if (top)
                errorName(e, PS_Define_Item(e, dict, key, top));
            PS_Deaccess_Item(e, key);
        } else if (what == 8) {
            PS_Item *key = randomItem();
            // The key may well be absent, and v is then null. The key itself never gets a
            // reference here and is discarded.
            PS_Item *v = PS_Undefine_Item(e, dict, key);
            PS_Deaccess_Item(e, v);
            PS_Discard_Item(e, key);
        } else {
            // (A deep copy of the dictionary would contain itself: no
            // collector would free it.)
            PS_Item *top = PS_Get_Oper(e, 1);
            bool dictTop = top && top->Item_Type == PS_TYPE_DICT;
            // The random number is drawn before dictTop is tested, so the sequence advances
            // equally on both paths.
            PS_Item *c = (rng() % 2 && !dictTop) ? PS_Copy_incl_Value(e, top) : PS_Copy_Font(e, top);
            // If a call hands back top itself, the stack still owns that item, so it is neither
            // pushed nor discarded.
            if (c && c != top && !PS_Push_Oper(e, c))
                PS_Discard_Item(e, c);
        }
    }
    // Makes sure the run really went through the operators' failure paths and not only through
    // successful calls.
    EXPECT_GT(errors, 100);
    PS_Clear_Oper(e);
    // Break cycles that the dictionary may hold through itself.
    PS_Dict *d = dict->UU.Dict_Val;
    // Goes by capacity and not by the number of entries, as the slots in use need not be the first
    // ones. The test's reference to dict keeps the record alive while stored items that refer to
    // it are released.
    for (int32_t i = 0; i < d->Max_Length; i++) {
        PS_Deaccess_Item(e, d->Dict_Value[i]);
        PS_Deaccess_Item(e, d->Dict_Name[i]);
        d->Dict_Value[i] = d->Dict_Name[i] = nullptr;
    }
    // Brings the count in line with the emptied slots before the dictionary is released.
    d->Length = 0;
    PS_Deaccess_Item(e, dict);
}

} // namespace test_psstack
} // namespace
