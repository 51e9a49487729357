// PostScript dictionaries: key texts, home slots, probing, definition,
// removal and lookup through the dictionary stack.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "ps_testenv.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_psdict {

using namespace pstest;

namespace {
// Gives the key text of an item as a std::string, so tests can compare it directly. A null item
// yields the empty string.
std::string keyText(PS_Item *It)
{
    Varying v;
    PS_Create_Stringval(It, v);
    return text(v);
}

// Only the address of this function matters: the tests compare it with Proc_Entry, and its null
// result is not looked at.
PS_Item *nativeMarker(PS_Environment *) { return nullptr; }
} // namespace

// Checks the text form under which each type of item acts as a dictionary key, then how two items
// compare by that text.
TEST(PSDict, KeyTexts)
{
    Env e;
    // Integers become a space and the eight lower-case hex digits of their 32-bit two's
    // complement, so 42 gives " 0000002a" and -1 gives " ffffffff". A real with a whole value in
    // integer range takes the same form, which is why -2.0 gives " fffffffe" and -0.0 gives the
    // text of zero. Other reals, such as 0.5 or the too large 1.0e10, get a decimal text without
    // the leading space.
    struct Case {
        PS_Item *item;
        const char *text;
    } cases[] = {
        {PS_Create_Integer_Item(e, 42), " 0000002a"},
        {PS_Create_Integer_Item(e, -1), " ffffffff"},
        {PS_Create_Integer_Item(e, INT32_MIN), " 80000000"},
        {PS_Create_Real_Item(e, 1.0f), " 00000001"},
        {PS_Create_Real_Item(e, -2.0f), " fffffffe"},
        {PS_Create_Real_Item(e, -0.0f), " 00000000"},
        {PS_Create_Real_Item(e, 0.5f), "0.5"},
        {PS_Create_Real_Item(e, 0.1f), "0.1"},
        {PS_Create_Real_Item(e, 1.0e10f), "1e+10"},
        {PS_Create_Real_Item(e, 3.14159274f), "3.1415927"},
        {PS_Create_Boolean_Item(e, true), "true"},
        {PS_Create_Boolean_Item(e, false), "false"},
        {PS_Create_String_Const(e, Varying("abc")), "abc"},
        {PS_Create_Ident_Item(e, Varying("moveto")), "moveto"},
        {PS_Create_Name_Item(e, Varying("")), ""},
    };
    for (Case &c : cases) {
        EXPECT_EQ(keyText(c.item), c.text) << show(c.item);
        PS_Delete_Item(e, c.item);
    }
    // None of the valid key types above may write a message; the loop over the bad types depends
    // on this being a distinct outcome.
    EXPECT_EQ(e.Out, "");
    EXPECT_EQ(keyText(nullptr), "");
    // Types that have no key text: each gives an empty text plus a message, not an error code.
    PS_Item *bad[] = {PS_Create_Array_Item(e, 1), PS_Create_Dict_Item(e, 1), PS_Create_OpCode_Item(e, PS_Op_add),
                      PS_Create_Mark_Item(e),     PS_Create_Null_Item(e),    PS_Create_Save_Item(e),
                      PS_Create_Stack_Item(e, 1), PS_Create_Proc_Item(e)};
    for (PS_Item *&b : bad) {
        // Cleared in each round because the comparison below expects exactly one message.
        e.Out.clear();
        EXPECT_EQ(keyText(b), "");
        EXPECT_EQ(e.Out, "PS_Create_StringVal called; wrong item type\n");
        PS_Delete_Item(e, b);
    }
    // A view's own characters.
    PS_Item *s = PS_Create_String_Const(e, Varying("xabcx"));
    // The view starts at character 2, counted from 1, and is 3 long: in "xabcx" that selects
    // "abc".
    PS_Item *v = PS_Create_Ref_String_Item(e, s, 2, 3);
    EXPECT_EQ(keyText(v), "abc");
    PS_Item *n = PS_Create_Ident_Item(e, Varying("abc"));
    EXPECT_FALSE(PS_Compare_Item_By_Stringval(v, n)); // types differ
    PS_Item *s2 = PS_Create_String_Const(e, Varying("abc"));
    // Equal because both are strings and the view's visible part matches; the surrounding x
    // characters of the underlying string must not count.
    EXPECT_TRUE(PS_Compare_Item_By_Stringval(v, s2));
    EXPECT_TRUE(PS_Compare_Item_By_Stringval(n, n));
    EXPECT_FALSE(PS_Compare_Item_By_Stringval(n, nullptr));
    PS_Item *empty1 = PS_Create_String_Item(e, 0), *empty2 = PS_Create_String_Item(e, 0);
    // Two empty strings do not compare equal, although their type and text agree. This fits the
    // rule that an empty key is not found in a dictionary.
    EXPECT_FALSE(PS_Compare_Item_By_Stringval(empty1, empty2));
    for (PS_Item *x : {s, v, n, s2, empty1, empty2})
        PS_Delete_Item(e, x);
}

// Pins the hash that picks a key's home slot: the text is read as four-byte words, the words are
// XORed together and the result is taken modulo the capacity. For "abc" the single word is
// 0x00636261 = 6513249, and 6513249 % 53 = 26. Thirty-two equal characters make eight equal words
// that cancel to 0. In the last case the eight "abcd" words cancel too, and "tail" lies beyond the
// part that counts.
TEST(PSDict, HomeSlots)
{
    struct Case {
        std::string key;
        int32_t max;
        uint32_t slot;
    } cases[] = {
        {"abc", 53, 26},
        {"moveto", 2053, 1510},
        {"stroke", 2053, 1342},
        {" 0000002a", 53, 33},
        {"", 53, 0},
        {std::string(32, 'a'), 53, 0},
        {std::string("abcd") + "abcd" + "abcd" + "abcd" + "abcd" + "abcd" + "abcd" + "abcd" + "tail", 101, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PS_Key_Code(Varying(c.key.c_str()), c.max), c.slot) << c.key;
    // Only the first 32 characters count.
    std::string a(40, 'k'), b = a;
    // Index 33 is the 34th character, past the 32 that are hashed, so both texts must share a home
    // slot though they differ.
    b[33] = 'z';
    EXPECT_EQ(PS_Key_Code(Varying(a.c_str()), 2053), PS_Key_Code(Varying(b.c_str()), 2053));
    // Words are little-endian and the tail sits in the low bytes: "abcde".
    uint32_t h = (0x61u | 0x62u << 8 | 0x63u << 16 | 0x64u << 24) ^ 0x65u;
    EXPECT_EQ(PS_Key_Code(Varying("abcde"), 65537), h % 65537);
    // High bytes are unsigned.
    EXPECT_EQ(PS_Key_Code(Varying("\xff\xff\xff\xff"), 65537), 0xffffffffu % 65537);
}

// Keys are matched by their text, not by their type: whatever is defined under one type must be
// found under another type with an equal text.
TEST(PSDict, SameKeyForEqualTexts)
{
    Env e;
    PS_Item *d = PS_Create_Dict_Item(e, 20);
    PS_Access_Item(d);
    // Defines a freshly created key and expects no error. It holds its own reference to key and
    // value during the call and gives both up afterwards, whether or not the dictionary kept them.
    auto def = [&](PS_Item *k, int32_t v) {
        PS_Item *value = PS_Create_Integer_Item(e, v);
        PS_Access_Item(k);
        PS_Access_Item(value);
        EXPECT_EQ(errorName(e, PS_Define_Item(e, d, k, value)), "");
        PS_Deaccess_Item(e, k);
        PS_Deaccess_Item(e, value);
    };
    // Returns the printed value when the lookup succeeds and the error name otherwise, so one
    // string comparison covers both outcomes.
    auto get = [&](PS_Item *k) {
        PS_Access_Item(k);
        PS_Item *v = nullptr;
        std::string err = errorName(e, PS_Lookup_Item(e, d, k, v));
        std::string r = err.empty() ? show(v) : err;
        PS_Deaccess_Item(e, v);
        PS_Deaccess_Item(e, k);
        return r;
    };
    def(PS_Create_String_Const(e, Varying("abc")), 1);
    EXPECT_EQ(get(PS_Create_Ident_Item(e, Varying("abc"))), "1");
    EXPECT_EQ(get(PS_Create_Name_Item(e, Varying("abc"))), "1");
    def(PS_Create_Ident_Item(e, Varying("xyz")), 2);
    EXPECT_EQ(get(PS_Create_String_Const(e, Varying("xyz"))), "2");
    // A boolean's key text is its word, so the name "true" reaches the same entry.
    def(PS_Create_Boolean_Item(e, true), 3);
    EXPECT_EQ(get(PS_Create_Ident_Item(e, Varying("true"))), "3");
    def(PS_Create_Integer_Item(e, 42), 4);
    EXPECT_EQ(get(PS_Create_String_Const(e, Varying(" 0000002a"))), "4");
    def(PS_Create_Real_Item(e, 1.0f), 5);
    EXPECT_EQ(get(PS_Create_Integer_Item(e, 1)), "5");
    // Integer 1 and real 1.0 share the text " 00000001", so this replaces the value 5 instead of
    // adding an entry.
    def(PS_Create_Integer_Item(e, 1), 6);
    EXPECT_EQ(get(PS_Create_Real_Item(e, 1.0f)), "6");
    def(PS_Create_Real_Item(e, 0.5f), 7);
    EXPECT_EQ(get(PS_Create_Real_Item(e, 0.5f)), "7");
    EXPECT_EQ(get(PS_Create_Real_Item(e, 0.25f)), "undefined");
    // Seven definitions leave six entries: abc, xyz, true, 42, 1 and 0.5. The second definition of
    // 1 reused its slot.
    EXPECT_EQ(PS_Dict_Length(d), 6);
    // The empty key: no error, nothing defined, never found.
    def(PS_Create_String_Item(e, 0), 8);
    EXPECT_EQ(PS_Dict_Length(d), 6);
    EXPECT_EQ(get(PS_Create_Ident_Item(e, Varying(""))), "undefined");
    // Keys of other types.
    EXPECT_EQ(get(PS_Create_Array_Item(e, 0)), "typecheck");
    PS_Item *arr = PS_Create_Array_Item(e, 0);
    // PS_Locate_Key has no error result; an item that cannot be a key is reported like an absent
    // one, with -1.
    EXPECT_EQ(PS_Locate_Key(d, arr), -1);
    PS_Item *v = PS_Create_Null_Item(e);
    PS_Access_Item(v);
    EXPECT_EQ(errorName(e, PS_Define_Item(e, d, arr, v)), "typecheck");
    // A missing argument is reported before any type is checked: the next two calls pass an array
    // as key, which would otherwise be a typecheck, and still expect "undefined".
    EXPECT_EQ(errorName(e, PS_Define_Item(e, d, nullptr, v)), "undefined");
    EXPECT_EQ(errorName(e, PS_Define_Item(e, nullptr, arr, v)), "undefined");
    EXPECT_EQ(errorName(e, PS_Define_Item(e, d, arr, nullptr)), "undefined");
    PS_Item *lookupOut = nullptr;
    EXPECT_EQ(errorName(e, PS_Lookup(e, arr, lookupOut)), "typecheck");
    EXPECT_EQ(lookupOut, nullptr);
    EXPECT_EQ(errorName(e, PS_Lookup(e, nullptr, lookupOut)), "undefined");
    EXPECT_EQ(errorName(e, PS_Lookup_Item(e, nullptr, arr, lookupOut)), "undefined");
    // A dictionary item that is none.
    PS_Item *key = PS_Create_Ident_Item(e, Varying("k"));
    PS_Access_Item(key);
    EXPECT_EQ(errorName(e, PS_Define_Item(e, v, key, v)), "typecheck");
    PS_Deaccess_Item(e, key);
    PS_Deaccess_Item(e, v);
    // arr was not given a reference by this test, so it is deleted outright, while the accessed
    // items are released with PS_Deaccess_Item.
    PS_Delete_Item(e, arr);
    PS_Deaccess_Item(e, d);
}

// With all slots taken, a new key must be refused, yet an existing key must still accept a new
// value.
TEST(PSDict, CapacityThreeFillsUpAndStillRedefines)
{
    Env e;
    PS_Item *d = PS_Create_Dict_Item(e, 3);
    PS_Access_Item(d);
    for (const char *k : {"a", "b", "c"})
        EXPECT_EQ(errorName(e, PS_Define_by_Name(e, d, Varying(k), PS_Create_Integer_Item(e, 1))), "");
    // Kept in a variable because the refused definition takes no ownership; the test has to
    // discard the item itself.
    PS_Item *four = PS_Create_Integer_Item(e, 4);
    EXPECT_EQ(errorName(e, PS_Define_by_Name(e, d, Varying("d"), four)), "dictfull");
    PS_Discard_Item(e, four);
    EXPECT_EQ(PS_Dict_Length(d), 3);
    // With no empty slot to end the probing, the search for an absent key must still finish and
    // report a miss.
    EXPECT_EQ(PS_Lookup_Dict_by_Name(d, Varying("d")), nullptr);
    EXPECT_EQ(errorName(e, PS_Define_by_Name(e, d, Varying("b"), PS_Create_Integer_Item(e, 22))), "");
    PS_Item *b = PS_Lookup_Dict_by_Name(d, Varying("b"));
    EXPECT_EQ(show(b), "22");
    // New items start without references, so the two are the dictionary's and the one the lookup
    // handed to b.
    EXPECT_EQ(b->Ref_Count, 2);
    // A value replacing itself survives.
    EXPECT_EQ(errorName(e, PS_Define_by_Name(e, d, Varying("b"), b)), "");
    // Storing the same item again must leave the count balanced: one reference for the dictionary
    // and one for b.
    EXPECT_EQ(b->Ref_Count, 2);
    EXPECT_EQ(b->UU.Integer_Val, 22);
    PS_Deaccess_Item(e, b);
    // The stored key item stays when a value is replaced.
    int32_t slot = -1;
    PS_Item *probe = PS_Create_Ident_Item(e, Varying("a"));
    slot = PS_Locate_Key(d, probe);
    // The pointer is remembered, not the text, since an equal new key item in this slot would go
    // unnoticed in a text comparison.
    PS_Item *storedKey = d->UU.Dict_Val->Dict_Name[slot];
    PS_Define_by_Name(e, d, Varying("a"), PS_Create_Null_Item(e));
    EXPECT_EQ(d->UU.Dict_Val->Dict_Name[slot], storedKey);
    PS_Delete_Item(e, probe);
    PS_Deaccess_Item(e, d);
}

// Checks linear probing and that removal moves later keys back, both within the array and across
// its end.
TEST(PSDict, CollisionsAndRemovalFromTheMiddleOfARun)
{
    Env e;
    PS_Item *d = PS_Create_Dict_Item(e, 53);
    PS_Access_Item(d);
    // Texts with one home slot at 53: single characters 53 apart collide.
    // "\x05", ":", "o" are 5, 58, 111: home slot 5 each; "\x06" has home 6.
    const char *keys[] = {"\x05", ":", "o", "\x06", "\xa4"}; // 164 = 5 + 3 * 53
    for (int i = 0; i < 5; i++)
        PS_Define_by_Name(e, d, Varying(keys[i]), PS_Create_Integer_Item(e, i));
    // Finds the current slot of a text through a temporary key, or -1 when it is absent.
    auto slotOf = [&](const char *k) {
        PS_Item *key = PS_Create_Ident_Item(e, Varying(k));
        int32_t s = PS_Locate_Key(d, key);
        PS_Delete_Item(e, key);
        return s;
    };
    // The slots follow the order of definition. "\x06" has home 6, but finds 6 and 7 taken and
    // lands in 8; "\xa4" starts at 5 and walks on to 9.
    EXPECT_EQ(slotOf("\x05"), 5);
    EXPECT_EQ(slotOf(":"), 6);
    EXPECT_EQ(slotOf("o"), 7);
    EXPECT_EQ(slotOf("\x06"), 8);
    EXPECT_EQ(slotOf("\xa4"), 9);
    // Remove the middle of the run: every later key stays findable and the
    // run closes up.
    PS_Item *key = PS_Create_Ident_Item(e, Varying(":"));
    PS_Item *removed = PS_Undefine_Item(e, d, key);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->UU.Integer_Val, 1);
    // The value comes back with one reference, which now belongs to the caller and is released
    // just below.
    EXPECT_EQ(removed->Ref_Count, 1);
    PS_Deaccess_Item(e, removed);
    EXPECT_EQ(PS_Dict_Length(d), 4);
    EXPECT_EQ(slotOf(":"), -1);
    EXPECT_EQ(slotOf("\x05"), 5);
    // The keys behind the gap each move down one slot, while "\x05" stays at home. A gap left at 6
    // would cut off "o", "\x06" and "\xa4" for a search that stops at the first empty slot.
    EXPECT_EQ(slotOf("o"), 6);
    EXPECT_EQ(slotOf("\x06"), 7);
    EXPECT_EQ(slotOf("\xa4"), 8);
    // The slot freed at the end of the run must be null again, or the last key would appear twice.
    EXPECT_EQ(d->UU.Dict_Val->Dict_Name[9], nullptr);
    // Absent keys and non-keys change nothing.
    EXPECT_EQ(PS_Undefine_Item(e, d, key), nullptr);
    EXPECT_EQ(PS_Undefine_Item(e, d, nullptr), nullptr);
    EXPECT_EQ(PS_Undefine_Item(e, nullptr, key), nullptr);
    EXPECT_EQ(PS_Dict_Length(d), 4);
    PS_Delete_Item(e, key);
    // A run that wraps around the end of the slot array.
    PS_Item *w = PS_Create_Dict_Item(e, 3);
    PS_Access_Item(w);
    // Home 2 for "\x02" (2), "\x05" (5) and "\x08" (8) at capacity 3.
    for (const char *k : {"\x02", "\x05", "\x08"})
        PS_Define_by_Name(e, w, Varying(k), PS_Create_Integer_Item(e, 0));
    // Probing placed "\x02" in slot 2, "\x05" in 0 and "\x08" in 1. Removing "\x02" must therefore
    // pull "\x05" back across the array end into slot 2.
    PS_Item *k2 = PS_Create_Ident_Item(e, Varying("\x02"));
    PS_Item *r2 = PS_Undefine_Item(e, w, k2);
    PS_Deaccess_Item(e, r2);
    PS_Item *k8 = PS_Create_Ident_Item(e, Varying("\x08"));
    EXPECT_GE(PS_Locate_Key(w, k8), 0);
    PS_Item *k5 = PS_Create_Ident_Item(e, Varying("\x05"));
    EXPECT_EQ(PS_Locate_Key(w, k5), 2);
    for (PS_Item *x : {k2, k5, k8})
        PS_Delete_Item(e, x);
    PS_Deaccess_Item(e, w);
    PS_Deaccess_Item(e, d);
}

// Runs random definitions and removals against a std::map holding the expected contents, and
// compares the two after each step.
TEST(PSDict, RandomDefinitionsAndRemovalsMatchAMap)
{
    Env e;
    // The fixed seed repeats the same sequence in each run, so a step number in a failure message
    // can be reproduced.
    std::mt19937 rng(105);
    for (int32_t cap : {3, 7, 53}) {
        PS_Item *d = PS_Create_Dict_Item(e, cap);
        PS_Access_Item(d);
        // The limit is read from the dictionary itself, so the expected "dictfull" follows its
        // real size and not the requested one.
        int32_t max = d->UU.Dict_Val->Max_Length;
        std::map<std::string, int32_t> model;
        for (int step = 0; step < 3000; step++) {
            // Few distinct one-byte keys of few home slots: long runs.
            std::string k(1, static_cast<char>('A' + (rng() % (max + 4))));
            // About two steps in three define and one removes. With four more possible keys than
            // slots, the dictionary fills up and refuses keys regularly.
            if (rng() % 3) {
                PS_Item *value = PS_Create_Integer_Item(e, step);
                PS_Access_Item(value);
                std::string name = errorName(e, PS_Define_by_Name(e, d, Varying(k.c_str()), value));
                PS_Deaccess_Item(e, value);
                // A key already present is accepted even when full; only a new key needs a free
                // slot.
                if (model.count(k) || static_cast<int32_t>(model.size()) < max) {
                    EXPECT_EQ(name, "");
                    model[k] = step;
                } else {
                    EXPECT_EQ(name, "dictfull");
                }
            } else {
                PS_Item *key = PS_Create_String_Const(e, Varying(k.c_str()));
                PS_Item *v = PS_Undefine_Item(e, d, key);
                EXPECT_EQ(v != nullptr, model.count(k) == 1);
                if (v) {
                    EXPECT_EQ(v->UU.Integer_Val, model[k]);
                }
                // Erasing an absent key does nothing in the map, which matches the null result
                // expected from the dictionary.
                model.erase(k);
                PS_Deaccess_Item(e, v);
                PS_Delete_Item(e, key);
            }
            // Stops at the first difference in size, since later steps would only repeat the
            // failure.
            ASSERT_EQ(PS_Dict_Length(d), static_cast<int32_t>(model.size()));
            // Looks up every surviving key, not just the one touched, because a wrong move during
            // removal would lose some other key of the run.
            for (auto &m : model) {
                PS_Item *v = PS_Lookup_Dict_by_Name(d, Varying(m.first.c_str()));
                ASSERT_TRUE(v) << m.first << " step " << step;
                EXPECT_EQ(v->UU.Integer_Val, m.second);
                PS_Deaccess_Item(e, v);
            }
        }
        PS_Deaccess_Item(e, d);
    }
}

// Lookup goes from the top of the dictionary stack downwards, and PS_Define writes to the top
// dictionary.
TEST(PSDict, LookupThroughTheDictionaryStack)
{
    Env e;
    // systemdict and userdict are on the stack; a third dictionary on top.
    PS_Define_by_Name(e, e->PS_System_Dict, Varying("x"), PS_Create_Integer_Item(e, 1));
    PS_Define_by_Name(e, e->PS_User_Dict, Varying("x"), PS_Create_Integer_Item(e, 2));
    PS_Item *top = PS_Create_Dict_Item(e, 5);
    PS_Push_Dict(e, top);
    PS_Item *v = nullptr;
    // The top dictionary is still empty, so the search falls through to userdict, whose 2 hides
    // the 1 in systemdict.
    EXPECT_EQ(errorName(e, PS_Lookup_By_Name(e, Varying("x"), v)), "");
    EXPECT_EQ(show(v), "2");
    PS_Deaccess_Item(e, v);
    PS_Item *three = PS_Create_Integer_Item(e, 3);
    PS_Item *xkey = PS_Create_Name_Item(e, Varying("x"));
    // The key is used in several calls below, so the test keeps its own reference until its last
    // use.
    PS_Access_Item(xkey);
    EXPECT_EQ(errorName(e, PS_Define(e, xkey, three)), "");
    EXPECT_EQ(errorName(e, PS_Lookup(e, xkey, v)), "");
    // The very item that was stored comes back, not a copy; its two references are the
    // dictionary's and v's.
    EXPECT_EQ(v, three);
    EXPECT_EQ(three->Ref_Count, 2);
    PS_Deaccess_Item(e, v);
    PS_Item *where = nullptr;
    // Neither a slot nor the -1 of a miss, so the checks below show that PS_Locate_Dict really set
    // it.
    int32_t index = -7;
    PS_Locate_Dict(e, xkey, where, index);
    EXPECT_EQ(where, top);
    EXPECT_EQ(index, PS_Locate_Key(top, xkey));
    EXPECT_EQ(errorName(e, PS_Lookup_By_Name(e, Varying("nowhere"), v)), "undefined");
    EXPECT_EQ(v, nullptr);
    EXPECT_EQ(errorName(e, PS_Lookup_By_Name(e, Varying(""), v)), "undefined");
    PS_Item *nokey = PS_Create_Ident_Item(e, Varying("nowhere"));
    PS_Locate_Dict(e, nokey, where, index);
    EXPECT_EQ(where, nullptr);
    EXPECT_EQ(index, -1);
    PS_Delete_Item(e, nokey);
    // An empty dictionary stack.
    PS_Clear_Dict(e);
    EXPECT_EQ(errorName(e, PS_Define(e, xkey, three)), "dictstackunderflow");
    EXPECT_EQ(errorName(e, PS_Lookup(e, xkey, v)), "undefined");
    PS_Deaccess_Item(e, xkey);
    // Not a dictionary.
    PS_Item *i = PS_Create_Integer_Item(e, 1);
    EXPECT_EQ(PS_Lookup_Dict_by_Name(i, Varying("abc")), nullptr);
    // The whole output is compared, so this also shows that the misses earlier in the test wrote
    // no message.
    EXPECT_EQ(e.Out, "%%>>> !!! No Dict !!! >>> 3 abc\n");
    EXPECT_EQ(PS_Lookup_Dict_by_Name(nullptr, Varying("abc")), nullptr);
    PS_Delete_Item(e, i);
}

// Redefining an operator changes the existing item, so procedures that already hold it pick up the
// native function without being bound again.
TEST(PSDict, NativeProceduresReplaceOperatorsInPlace)
{
    Env e;
    // fill is an operator of systemdict; a procedure bound to it before.
    PS_Item *fill = PS_Create_OpCode_Item(e, PS_Op_fill);
    PS_Define_by_Name(e, e->PS_System_Dict, Varying("fill"), fill);
    // The array holds the same item as the dictionary, as a procedure does once its names are
    // bound to operators.
    PS_Item *proc = makeArray(e, {PS_Create_Integer_Item(e, 1), fill}, true);
    PS_Access_Item(proc);
    EXPECT_EQ(errorName(e, PS_Redefine_Function(e, Varying("fill"), nativeMarker)), "");
    PS_Item *found = PS_Lookup_Dict_by_Name(e->PS_System_Dict, Varying("fill"));
    EXPECT_EQ(found, fill);
    EXPECT_EQ(found->UU.U9.OpCode_Val, PS_Op_User_Defined);
    EXPECT_EQ(found->UU.U9.Proc_Entry, &nativeMarker);
    PS_Deaccess_Item(e, found);
    // Slots count from 0, so 1 is the fill entry behind the integer.
    PS_Item *inProc = *PS_Array_Slot(proc, 1);
    EXPECT_EQ(inProc->UU.U9.Proc_Entry, &nativeMarker);
    // One reference each from systemdict and the procedure; the one from the lookup has already
    // been released.
    EXPECT_EQ(fill->Ref_Count, 2);
    EXPECT_EQ(errorName(e, PS_Redefine_Function(e, Varying("nofill"), nativeMarker)), "undefined");
    // A name that is no operator is left alone.
    PS_Define_by_Name(e, e->PS_User_Dict, Varying("notop"), PS_Create_Integer_Item(e, 3));
    // The name exists, so there is no error, unlike the unknown "nofill" above.
    EXPECT_EQ(errorName(e, PS_Redefine_Function(e, Varying("notop"), nativeMarker)), "");
    // A new native procedure in the top dictionary under an executable name.
    EXPECT_EQ(errorName(e, PS_Define_Function(e, Varying("setoffset"), nativeMarker)), "");
    PS_Item *so = PS_Lookup_Dict_by_Name(e->PS_User_Dict, Varying("setoffset"));
    ASSERT_TRUE(so);
    EXPECT_EQ(so->Item_Type, PS_TYPE_OpCode);
    EXPECT_EQ(so->UU.U9.OpCode_Val, PS_Op_User_Defined);
    EXPECT_EQ(so->UU.U9.Proc_Entry, &nativeMarker);
    EXPECT_EQ(so->Ref_Count, 2);
    int32_t slot = -1;
    PS_Item *key = PS_Create_Ident_Item(e, Varying("setoffset"));
    slot = PS_Locate_Key(e->PS_User_Dict, key);
    EXPECT_EQ(e->PS_User_Dict->UU.Dict_Val->Dict_Name[slot]->Attribute, PS_Attr_Executable);
    // The dictionary is the sole holder of the key item that PS_Define_Function created; a higher
    // count would be a leaked reference.
    EXPECT_EQ(e->PS_User_Dict->UU.Dict_Val->Dict_Name[slot]->Ref_Count, 1);
    PS_Delete_Item(e, key);
    PS_Deaccess_Item(e, so);
    EXPECT_EQ(PS_Lookup_Dict_by_Name(e->PS_System_Dict, Varying("setoffset")), nullptr);
    PS_Deaccess_Item(e, proc);
}

} // namespace test_psdict
} // namespace
