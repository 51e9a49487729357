// Array operators.
#include "ps_arrayop.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "ps_dict.h"
#include "ps_error.h"
#include "ps_exec.h"
#include "ps_stack.h"

namespace {

// Works on arrays, strings and dictionaries through an operand stack. Operators pop their operands
// and hold them until the work is done; on a failed check they push them back in their old order
// and return an error item, while null means success. Elements are counted references, so a store
// takes a reference to the new item and drops the one it replaces. Intervals are views that share
// the body of their source. Larger copies and loops book their cost through PS_Spend_Work(), and
// forall also runs a procedure for each element.
constexpr PS_Item_Type_Set Container = PS_TYPE_ARRAY | PS_TYPE_STRING | PS_TYPE_DICT;




bool readable(const PS_Item *It) { return It->Access == PS_Unlimited_Access || It->Access == PS_Read_Only_Access; }

} // namespace

PS_Item *PS_Function_array(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_INTEGER))
        return err;
    PS_Item *n = PS_Pop_Oper(Environment);
    int32_t count = n->UU.Integer_Val;
    if (count < 0)
        return PS_Fail_Push_Back(Environment, "rangecheck", {n});
    if (count > PS_Max_Object_Size)
        return PS_Fail_Push_Back(Environment, "limitcheck", {n});
    PS_Item *a = PS_Create_Array_Item(Environment, count);
    // One null item serves all the slots, so an empty array needs none. Storing an element must
    // therefore replace the slot's pointer and not alter the item it points to.
    PS_Item *null = count > 0 ? PS_Create_Null_Item(Environment) : nullptr;
    if (!a || (count > 0 && !null)) {
        // Neither new item is in use yet, so both are discarded and the count goes back before the
        // error is made.
        PS_Discard_Item(Environment, a);
        PS_Discard_Item(Environment, null);
        PS_Push_Back_Oper(Environment, n);
        return PS_VM_Error(Environment);
    }
    PS_Spend_Work(Environment, PS_Work_Slots(count));
    for (int32_t i = 0; i < count; i++) {
        *PS_Array_Slot(a, i) = null;
        // One reference for each slot, so that replacing one element later leaves the null alive
        // for the others.
        PS_Access_Item(null);
    }
    PS_Deaccess_Item(Environment, n);
    return PS_Push_Oper_Checked(Environment, a);
}

PS_Item *PS_Function_length(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, Container))
        return err;
    PS_Item *c = PS_Pop_Oper(Environment);
    // The length is copied out before the container is released, since that may drop its last
    // reference.
    int32_t n = c->Item_Type == PS_TYPE_ARRAY ? PS_Array_Length(c)
                : c->Item_Type == PS_TYPE_STRING ? PS_String_Length(c)
                                                 : PS_Dict_Length(c);
    PS_Deaccess_Item(Environment, c);
    return PS_Push_Oper_Checked(Environment, PS_Create_Integer_Item(Environment, n));
}

PS_Item *PS_Function_get(PS_Environment *Environment)
{
    // The masks are listed from the top of the stack down: the key first, then the container below
    // it.
    if (PS_Item *err = PS_Type_Check(Environment, PS_KEY_TYPES, Container))
        return err;
    PS_Item *key = PS_Pop_Oper(Environment);
    PS_Item *c = PS_Pop_Oper(Environment);
    PS_Item *value = nullptr;
    if (c->Item_Type == PS_TYPE_DICT) {
        if (PS_Item *err = PS_Lookup_Item(Environment, c, key, value)) {
            PS_Push_Back_Oper(Environment, c);
            PS_Push_Back_Oper(Environment, key);
            return err;
        }
    } else {
        // PS_KEY_TYPES is wide enough for dictionary keys, so arrays and strings need this
        // narrower test of their own.
        if (key->Item_Type != PS_TYPE_INTEGER)
            return PS_Fail_Push_Back(Environment, "typecheck", {c, key});
        int32_t i = key->UU.Integer_Val;
        if (c->Item_Type == PS_TYPE_STRING) {
            char *ch = PS_String_Char(c, i);
            if (!ch)
                return PS_Fail_Push_Back(Environment, "rangecheck", {c, key});
            // The cast makes characters read as 0..255: a byte of 0xC8 gives 200 where a signed
            // char would give -56.
            value = PS_Create_Integer_Item(Environment, static_cast<unsigned char>(*ch));
            if (!value) {
                PS_Push_Back_Oper(Environment, c);
                PS_Push_Back_Oper(Environment, key);
                return PS_VM_Error(Environment);
            }
            PS_Access_Item(value);
        } else {
            if (i < 0 || i >= PS_Array_Length(c))
                return PS_Fail_Push_Back(Environment, "rangecheck", {c, key});
            PS_Item **slot = PS_Array_Slot(c, i);
            value = slot ? *slot : nullptr;
            if (!value)
                value = PS_Create_Null_Item(Environment);
            // Taken before the container is released, as the container may be the last holder of
            // this element. The matching release follows the push below.
            PS_Access_Item(value);
        }
    }
    PS_Release_Items(Environment, {c, key});
    PS_Item *err = PS_Push_Oper_Checked(Environment, value);
    PS_Deaccess_Item(Environment, value);
    return err;
}

PS_Item *PS_Function_put(PS_Environment *Environment)
{
    // The value's mask of -1 has all bits set and so admits any type; the tests below narrow it
    // for strings.
    if (PS_Item *err = PS_Type_Check(Environment, -1, PS_KEY_TYPES, Container))
        return err;
    PS_Item *value = PS_Pop_Oper(Environment);
    PS_Item *key = PS_Pop_Oper(Environment);
    PS_Item *c = PS_Pop_Oper(Environment);
    if (c->Item_Type == PS_TYPE_DICT) {
        if (PS_Item *err = PS_Define_Item(Environment, c, key, value)) {
            PS_Push_Back_Oper(Environment, c);
            PS_Push_Back_Oper(Environment, key);
            PS_Push_Back_Oper(Environment, value);
            return err;
        }
    } else if (key->Item_Type != PS_TYPE_INTEGER ||
               (c->Item_Type == PS_TYPE_STRING && value->Item_Type != PS_TYPE_INTEGER)) {
        return PS_Fail_Push_Back(Environment, "typecheck", {c, key, value});
    } else if (c->Item_Type == PS_TYPE_STRING) {
        char *ch = PS_String_Char(c, key->UU.Integer_Val);
        // A character must fit one byte: 255 is stored and 256 is a rangecheck, with the string
        // unchanged.
        if (!ch || value->UU.Integer_Val < 0 || value->UU.Integer_Val > 255)
            return PS_Fail_Push_Back(Environment, "rangecheck", {c, key, value});
        *ch = static_cast<char>(value->UU.Integer_Val);
    } else {
        int32_t i = key->UU.Integer_Val;
        PS_Item **slot = (i >= 0 && i < PS_Array_Length(c)) ? PS_Array_Slot(c, i) : nullptr;
        if (!slot)
            return PS_Fail_Push_Back(Environment, "rangecheck", {c, key, value});
        // The new reference comes before the old one is dropped. If the slot already holds this
        // same item, the other order could free it while it is being stored.
        PS_Access_Item(value);
        PS_Item *old = *slot;
        *slot = value;
        PS_Deaccess_Item(Environment, old);
    }
    PS_Release_Items(Environment, {c, key, value});
    return nullptr;
}

PS_Item *PS_Function_getinterval(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_INTEGER, PS_TYPE_INTEGER, PS_TYPE_ARRAY | PS_TYPE_STRING))
        return err;
    PS_Item *count = PS_Pop_Oper(Environment);
    PS_Item *index = PS_Pop_Oper(Environment);
    PS_Item *c = PS_Pop_Oper(Environment);
    if (!readable(c))
        return PS_Fail_Push_Back(Environment, "invalidaccess", {c, index, count});
    // In 64 bits the sum i + n cannot wrap: 1 + 2147483647 is 2147483648 and fails the test
    // against len. An empty interval at i = len passes.
    int64_t n = count->UU.Integer_Val, i = index->UU.Integer_Val;
    int64_t len = c->Item_Type == PS_TYPE_ARRAY ? PS_Array_Length(c) : PS_String_Length(c);
    if (n < 0 || i < 0 || i + n > len)
        return PS_Fail_Push_Back(Environment, "rangecheck", {c, index, count});
    // c may itself be a view, so its own start is added: index 3 of a view that starts at 2 is
    // position 5 of the body.
    int32_t start = (c->Item_Type == PS_TYPE_ARRAY ? PS_Array_Start(c) : PS_String_Start(c)) + static_cast<int32_t>(i);
    PS_Item *r = c->Item_Type == PS_TYPE_ARRAY
                     ? PS_Create_Ref_Array_Item(Environment, c, start, static_cast<int32_t>(n))
                     : PS_Create_Ref_String_Item(Environment, c, start, static_cast<int32_t>(n));
    if (!r) {
        PS_Push_Back_Oper(Environment, c);
        PS_Push_Back_Oper(Environment, index);
        PS_Push_Back_Oper(Environment, count);
        return PS_VM_Error(Environment);
    }
    // The source is released only after the view has been made from it.
    PS_Release_Items(Environment, {c, index, count});
    return PS_Push_Oper_Checked(Environment, r);
}

PS_Item *PS_Function_putinterval(PS_Environment *Environment)
{
    const PS_Item_Type_Set seq = PS_TYPE_ARRAY | PS_TYPE_STRING;
    if (PS_Item *err = PS_Type_Check(Environment, seq, PS_TYPE_INTEGER, seq))
        return err;
    PS_Item *src = PS_Pop_Oper(Environment);
    PS_Item *index = PS_Pop_Oper(Environment);
    PS_Item *dst = PS_Pop_Oper(Environment);
    if (dst->Access != PS_Unlimited_Access || !readable(src))
        return PS_Fail_Push_Back(Environment, "invalidaccess", {dst, index, src});
    if (dst->Item_Type != src->Item_Type)
        return PS_Fail_Push_Back(Environment, "typecheck", {dst, index, src});
    bool arrays = dst->Item_Type == PS_TYPE_ARRAY;
    int64_t l1 = arrays ? PS_Array_Length(dst) : PS_String_Length(dst);
    int64_t l2 = arrays ? PS_Array_Length(src) : PS_String_Length(src);
    int64_t i = index->UU.Integer_Val;
    // The source must fit whole, as nothing is cut to size: 2 elements at index 3 fit a length of
    // 5, 3 elements do not. Index l1 is refused even for an empty source.
    if (i < 0 || i >= l1 || i + l2 > l1)
        return PS_Fail_Push_Back(Environment, "rangecheck", {dst, index, src});
    if (!arrays) {
        // The characters at once; views of one body may overlap.
        int32_t have = 0, room = 0;
        char *from = PS_String_Bytes(src, have);
        char *to = PS_String_Bytes(dst, room);
        // Bounded by the bytes both bodies report as well as by the length, so the copy stays
        // inside the two buffers. A result of 0 or less copies nothing.
        const int64_t n = std::min<int64_t>(l2, std::min<int64_t>(have, room - i));
        PS_Spend_Work(Environment, PS_Work_Bytes(n));
        if (n > 0)
            std::memmove(to + i, from, static_cast<size_t>(n));
        // The string is finished, so the element loop below has nothing left to do for it.
        l2 = 0;
    } else {
        PS_Spend_Work(Environment, 2 * PS_Work_Slots(l2));
    }
    for (int64_t k = 0; k < l2; k++) {
        if (arrays) {
            PS_Item **from = PS_Array_Slot(src, static_cast<int32_t>(k));
            PS_Item **to = PS_Array_Slot(dst, static_cast<int32_t>(i + k));
            if (!from || !to)
                continue;
            PS_Item *v = *from;
            // Same order as in put: take the new reference, then drop the old one, in case both
            // slots hold the same item.
            PS_Access_Item(v);
            PS_Item *old = *to;
            *to = v;
            PS_Deaccess_Item(Environment, old);
        } else {
            char *from = PS_String_Char(src, static_cast<int32_t>(k));
            char *to = PS_String_Char(dst, static_cast<int32_t>(i + k));
            if (from && to)
                *to = *from;
        }
    }
    PS_Release_Items(Environment, {dst, index, src});
    return nullptr;
}

PS_Item *PS_Function_aload(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_ARRAY))
        return err;
    PS_Item *a = PS_Pop_Oper(Environment);
    if (!readable(a))
        return PS_Fail_Push_Back(Environment, "invalidaccess", {a});
    int32_t n = PS_Array_Length(a);
    // One place more than the elements, because the array itself goes on top: 3 elements need 4
    // places. Testing up front means the loop never has to undo a half-finished load.
    if (PS_Oper_Room(Environment) < static_cast<int64_t>(n) + 1)
        return PS_Fail_Push_Back(Environment, "stackoverflow", {a});
    PS_Spend_Work(Environment, PS_Work_Slots(n));
    for (int32_t i = 0; i < n; i++) {
        PS_Item **slot = PS_Array_Slot(a, i);
        PS_Item *e = slot ? *slot : nullptr;
        if (e)
            PS_Push_Oper(Environment, e);
        else
            PS_Push_Oper(Environment, PS_Create_Null_Item(Environment));
    }
    PS_Push_Back_Oper(Environment, a);
    return nullptr;
}

PS_Item *PS_Function_astore(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_ARRAY))
        return err;
    PS_Item *a = PS_Pop_Oper(Environment);
    PS_Item *err = nullptr;
    int32_t n = PS_Array_Length(a);
    if (a->Access != PS_Unlimited_Access)
        err = PS_Get_Error_Item(Environment, "invalidaccess");
    else if (n > 0)
        err = PS_Op_Stack_Check(Environment, n);
    if (!err)
        PS_Spend_Work(Environment, 2 * PS_Work_Slots(n));
    if (!err)
        for (int32_t i = n - 1; i >= 0; i--) {
            PS_Item *v = PS_Pop_Oper(Environment);
            PS_Item **slot = PS_Array_Slot(a, i);
            if (!slot) {
                PS_Deaccess_Item(Environment, v);
                continue;
            }
            PS_Item *old = *slot;
            *slot = v; // the popped reference passes to the element
            PS_Deaccess_Item(Environment, old);
        }
    // The array returns to the top both after success and after an error.
    PS_Push_Back_Oper(Environment, a);
    return err;
}

PS_Item *PS_Function_forall(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_ARRAY, Container))
        return err;
    PS_Item *proc = PS_Pop_Oper(Environment);
    // c has not been popped yet, so only proc is pushed back.
    if (proc->Attribute != PS_Attr_Executable)
        return PS_Fail_Push_Back(Environment, "typecheck", {proc});
    PS_Item *c = PS_Pop_Oper(Environment);
    PS_Item *err = nullptr;
    // Runs the procedure once with the given items on the stack, the last one on top. False ends
    // the loop; err stays null if the cause was an exit, a stop or an abort and not an error.
    auto pass = [&](std::initializer_list<PS_Item *> Items) -> bool {
        if (!PS_Spend_Operation(Environment))
            return false;
        for (PS_Item *it : Items)
            if ((err = PS_Push_Oper_Checked(Environment, it)))
                return false;
        if (!PS_Push_Exec(Environment, proc)) {
            err = PS_Get_Error_Item(Environment, "limitcheck");
            return false;
        }
        // Runs the procedure to its end before the next element is fetched, so its changes to the
        // container are visible to the loop.
        err = PS_Execute_Nested(Environment, PS_Frame_Loop);
        return !err && !Environment->PS_Exit && !Environment->PS_Stop && !Environment->PS_Aborting;
    };
    if (c->Item_Type == PS_TYPE_STRING) {
        // The length is read again on each round, since the procedure may have changed the
        // container.
        for (int32_t i = 0; i < PS_String_Length(c); i++) {
            char *ch = PS_String_Char(c, i);
            if (!ch || !pass({PS_Create_Integer_Item(Environment, static_cast<unsigned char>(*ch))}))
                break;
        }
    } else if (c->Item_Type == PS_TYPE_ARRAY) {
        for (int32_t i = 0; i < PS_Array_Length(c); i++) {
            PS_Item **slot = PS_Array_Slot(c, i);
            PS_Item *e = slot && *slot ? *slot : PS_Create_Null_Item(Environment);
            if (!pass({e}))
                break;
        }
    } else if (PS_Dict *d = c->UU.Dict_Val) {
        // want is fixed at the start, so entries the procedure adds cannot lengthen the walk
        // beyond that many visits. The scan can stop early once seen reaches it.
        int32_t want = d->Length, seen = 0, last = 0;
        for (int32_t i = 0; i < d->Max_Length && seen < want; i++) {
            if (!d->Dict_Name[i])
                continue;
            seen++;
            // The empty slots passed on the way are work too.
            PS_Spend_Work(Environment, PS_Work_Slots(i - last));
            last = i;
            // Held while the procedure may remove the entry.
            PS_Item *k = d->Dict_Name[i], *v = d->Dict_Value[i];
            PS_Access_Item(k);
            PS_Access_Item(v);
            bool go = pass({k, v});
            // Dropped before go is tested, so the references are also returned when the loop ends
            // early.
            PS_Deaccess_Item(Environment, k);
            PS_Deaccess_Item(Environment, v);
            if (!go)
                break;
        }
    }
    // An exit ends this loop alone, so its flag is cleared here. PS_Stop and PS_Aborting stay set
    // for the callers.
    Environment->PS_Exit = false;
    // Unlike a failed type check, an error from the procedure does not put the container and the
    // procedure back on the stack.
    PS_Release_Items(Environment, {c, proc});
    return err;
}
