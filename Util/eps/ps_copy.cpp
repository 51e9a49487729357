// Object copying: shallow copies, deep copies (walked with a work list),
// font copies and graphics-state copies.
#include "ps_copy.h"

#include <map>
#include <tuple>
#include <vector>

#include "ps_dict.h"
#include "ps_gstate.h"
#include "ps_path.h"
#include "util_out.h"

namespace {

// Counts one more reference for the items a state record shares with the record it was copied
// from. Device is left out on purpose: copyGraphicState clears it, and
// PS_Copy_Graphic_Data_No_Path counts it itself.
void accessStateItems(PS_Graphic_State *G)
{
    for (PS_Item *p : G->Screen_Color_Proc)
        PS_Access_Item(p);
    PS_Access_Item(G->Font);
    PS_Access_Item(G->Dash_Pattern);
}

// The counterpart of accessStateItems, but it also gives back Device. The pointers are cleared
// afterwards, so the record can be overwritten or released again without giving up a reference
// twice.
void releaseStateItems(PS_Environment *Environment, PS_Graphic_State *G)
{
    for (PS_Item *&p : G->Screen_Color_Proc)
        PS_Deaccess_Item(Environment, p);
    PS_Deaccess_Item(Environment, G->Font);
    PS_Deaccess_Item(Environment, G->Dash_Pattern);
    PS_Deaccess_Item(Environment, G->Device);
    G->Screen_Color_Proc[0] = G->Screen_Color_Proc[1] = G->Screen_Color_Proc[2] = G->Screen_Color_Proc[3] =
        nullptr;
    G->Font = G->Dash_Pattern = G->Device = nullptr;
}

// The last record of a path chain and the last segment of its contour.
void pathEnds(PS_Path *Path, PS_Path *&Last, PS_Segment *&Segment)
{
    Last = nullptr;
    Segment = nullptr;
    for (PS_Path *p = Path; p; p = p->Link)
        Last = p;
    // A path without records leaves both results null. A last record with an empty contour leaves
    // just the segment null.
    if (Last)
        for (PS_Segment *s = Last->Contour; s; s = s->Link)
            Segment = s;
}

// Copies the record as a whole, then repairs what a plain copy gets wrong: shared items get their
// references, and the pointers that belong to the source alone are cleared before the path is
// copied.
PS_Item *copyGraphicState(PS_Environment *Environment, PS_Item *Item)
{
    PS_Item *it = PS_Create_Save_Item(Environment);
    // Covers two cases at once: null when no item could be made, and a save item without a state
    // when the source has none.
    if (!it || !Item->UU.GState)
        return it;
    PS_Graphic_State *g;
    PS_Get_VM(Environment, sizeof(PS_Graphic_State), g);
    if (!g) {
        PS_Delete_Item(Environment, it);
        return nullptr;
    }
    *g = *Item->UU.GState;
    // The assignment above copied bare pointers. Without these references, releasing one state
    // would take the font or dash pattern away from the other.
    accessStateItems(g);
    g->Device = nullptr;
    g->Path = g->Curr_Path = nullptr;
    g->Curr_Segment = nullptr;
    g->Clipping_Path = nullptr;
    it->UU.GState = g;
    bool complete = true;
    g->Path = PS_Path_Copy(Environment, Item->UU.GState->Path, complete);
    // The clipping path is never changed in place: both states hold it.
    g->Clipping_Path = PS_Share_Path(Item->UU.GState->Clipping_Path);
    // A path that was copied in part would draw a wrong outline, so the whole copy is given up
    // rather than returned short.
    if (!complete) {
        PS_Delete_Item(Environment, it);
        return nullptr;
    }
    // The current record and segment of the source point into its own chain. They are found anew
    // at the end of the copied chain, where further path building goes on.
    pathEnds(g->Path, g->Curr_Path, g->Curr_Segment);
    return it;
}

// A name item without a record gives the empty name, not null, so null keeps the meaning of a
// failed creation.
PS_Item *copyName(PS_Environment *Environment, PS_Item *Item)
{
    if (!Item->UU.Name_Val)
        return PS_Create_Name_Item(Environment, Varying());
    return PS_Create_Name_Item(Environment, Item->UU.Name_Val->Body);
}

PS_Item *copyOperator(PS_Environment *Environment, PS_Item *Item)
{
    PS_Item *it = PS_Create_OpCode_Item(Environment, Item->UU.U9.OpCode_Val);
    // The item is made from the operation code alone. The entry has to be carried over because
    // operators defined by the host share one code and differ just in their procedure (see
    // PS_Define_Function).
    if (it)
        it->UU.U9.Proc_Entry = Item->UU.U9.Proc_Entry;
    return it;
}

// The copies of PS_Copy for types that every copy treats alike; Handled is
// false for arrays, strings, dictionaries, files and stacks.
PS_Item *copySimple(PS_Environment *Environment, PS_Item *Item, bool &Handled)
{
    Handled = true;
    switch (Item->Item_Type) {
    case PS_TYPE_INTEGER:
        return PS_Create_Integer_Item(Environment, Item->UU.Integer_Val);
    case PS_TYPE_REAL:
        return PS_Create_Real_Item(Environment, Item->UU.Real_Val);
    case PS_TYPE_BOOLEAN:
        return PS_Create_Boolean_Item(Environment, Item->UU.Boolean_Val);
    case PS_TYPE_NAME:
        return copyName(Environment, Item);
    case PS_TYPE_OpCode:
        return copyOperator(Environment, Item);
    case PS_TYPE_MARK:
        return PS_Create_Mark_Item(Environment);
    case PS_TYPE_NULL:
        return PS_Create_Null_Item(Environment);
    case PS_TYPE_SAVE:
        return copyGraphicState(Environment, Item);
    case PS_TYPE_PROC:
        // Null with Handled true is the intended result here, not a failure. DeepCopy::make tells
        // the two apart by the item type.
        return nullptr;
    default:
        Handled = false;
        return nullptr;
    }
}

void takeAttribute(PS_Item *Result, PS_Item *Source)
{
    // Accepts a null result, so callers need not test a failed creation first.
    if (Result && Result != Source)
        Result->Attribute = Source->Attribute;
}

} // namespace

PS_Item *PS_Copy(PS_Environment *Environment, PS_Item *Item)
{
    if (!Item)
        return nullptr;
    bool handled;
    PS_Item *r = copySimple(Environment, Item, handled);
    if (!handled) {
        switch (Item->Item_Type) {
        case PS_TYPE_ARRAY:
            // Start and length are those of the source's view, so the copy of a part of an array
            // shows the same part and writes through either item reach the same elements.
            r = PS_Create_Ref_Array_Item(Environment, Item, PS_Array_Start(Item), PS_Array_Length(Item));
            break;
        case PS_TYPE_STRING:
            r = PS_Create_Ref_String_Item(Environment, Item, PS_String_Start(Item), PS_String_Length(Item));
            break;
        case PS_TYPE_DICT:
            r = PS_Create_Ref_Dict_Item(Environment, Item);
            break;
        case PS_TYPE_FILE:
        case PS_TYPE_STACK:
            // Returned with no new reference counted and with its attribute untouched.
            return Item;
        default:
            return nullptr;
        }
    }
    takeAttribute(r, Item);
    return r;
}

// ---------------------------------------------------------------------------
// Deep copy

namespace {

// Works in two phases. make creates an empty container, records it in a map and queues it; fill
// later makes the contents, which may queue more. Since a container is recorded before it is
// filled, cycles end: for an array A that holds itself, make creates A', and filling A' meets A
// again, finds the record and stores a new view on A'.
struct DeepCopy {
    PS_Environment *Env;
    // A source array view (body, start, length) and a source dictionary are
    // copied once; later meetings get a new view on the copy.
    std::map<std::tuple<PS_Array_Value *, int32_t, int32_t>, PS_Item *> Arrays;
    std::map<PS_Dict *, PS_Item *> Dicts;
    struct Task {
        PS_Item *Source;
        PS_Item *Copy;
    };
    // Taken from the back. The order does not matter, because containers are already linked to
    // their holders before they are filled.
    std::vector<Task> Work;
    // Once set it stays set: fill and run stop at their next test, and run frees what was made so
    // far.
    bool Failed = false;

    explicit DeepCopy(PS_Environment *E) : Env(E) {}

    // A copy of one item; composite contents are filled later from Work.
    PS_Item *make(PS_Item *Item)
    {
        if (!Item)
            return nullptr;
        bool handled;
        PS_Item *r = copySimple(Env, Item, handled);
        if (handled) {
            if (!r && Item->Item_Type != PS_TYPE_PROC)
                Failed = true;
            takeAttribute(r, Item);
            return r;
        }
        switch (Item->Item_Type) {
        case PS_TYPE_ARRAY: {
            PS_Array *a = Item->UU.Array_Val;
            // Two items with the same view share one copy, but different views of one body are
            // copied apart: start 1, length 3 and start 2, length 2 overlap in the source and no
            // longer do so in the copy.
            auto key = std::make_tuple(a ? a->Body : nullptr, a ? a->Start : 0, a ? a->Length : 0);
            auto found = Arrays.find(key);
            if (found != Arrays.end()) {
                // The copy has a body of its own that begins with the view's first element, so its
                // view starts at 1 whatever the source's start was.
                r = PS_Create_Ref_Array_Item(Env, found->second, 1, PS_Array_Length(found->second));
            } else {
                r = PS_Create_Array_Item(Env, a ? a->Length : 0);
                if (r) {
                    Arrays[key] = r;
                    Work.push_back({Item, r});
                }
            }
            break;
        }
        case PS_TYPE_STRING:
            // Strings have no map: two items on the same text body get separate texts.
            r = PS_Create_String_Const(Env, PS_Get_String_Value(Item));
            break;
        case PS_TYPE_DICT: {
            PS_Dict *d = Item->UU.Dict_Val;
            auto found = Dicts.find(d);
            if (found != Dicts.end()) {
                r = PS_Create_Ref_Dict_Item(Env, found->second);
            } else {
                // Asks for the source's capacity, not its number of entries, because fill keeps
                // the slot numbers and a key's home slot depends on the capacity.
                r = PS_Create_Dict_Item(Env, d ? d->Max_Length : 0);
                if (r) {
                    Dicts[d] = r;
                    Work.push_back({Item, r});
                }
            }
            break;
        }
        case PS_TYPE_FILE:
        case PS_TYPE_STACK:
            return Item;
        default:
            return nullptr;
        }
        if (!r)
            Failed = true;
        takeAttribute(r, Item);
        return r;
    }

    // make returns items without a reference, so the slot counts itself as holder. A file or stack
    // is the source's own item and gets one more reference the same way.
    void store(PS_Item *&Slot, PS_Item *Source)
    {
        PS_Item *c = make(Source);
        Slot = c;
        PS_Access_Item(c);
    }

    void fill(const Task &T)
    {
        if (T.Source->Item_Type == PS_TYPE_ARRAY) {
            int32_t n = PS_Array_Length(T.Copy);
            for (int32_t i = 0; i < n && !Failed; i++) {
                // The index counts from 0 within each view, so source and copy may start at
                // different places of their bodies.
                PS_Item **from = PS_Array_Slot(T.Source, i);
                PS_Item **to = PS_Array_Slot(T.Copy, i);
                if (from && to)
                    store(*to, *from);
            }
            return;
        }
        PS_Dict *s = T.Source->UU.Dict_Val;
        PS_Dict *d = T.Copy->UU.Dict_Val;
        if (!s || !d)
            return;
        d->Index_Stale = true; // the slots are written here
        PS_Dict_Changed(d);
        // Entries go to the slot number they had, which keeps the probe runs intact without
        // hashing again: a key with home slot 7 that was pushed on to slot 8 is found in slot 8 of
        // the copy too.
        for (int32_t i = 0; i < s->Max_Length && i < d->Max_Length && !Failed; i++) {
            if (!s->Dict_Name[i])
                continue;
            store(d->Dict_Name[i], s->Dict_Name[i]);
            store(d->Dict_Value[i], s->Dict_Value[i]);
            d->Length += 1;
        }
    }

    PS_Item *run(PS_Item *Root)
    {
        PS_Item *r = make(Root);
        // Ends even for cyclic values, because a view or dictionary is queued just once, when it
        // is first met.
        while (!Work.empty() && !Failed) {
            Task t = Work.back();
            Work.pop_back();
            fill(t);
        }
        if (Failed) {
            discard(r, Root);
            return nullptr;
        }
        return r;
    }

    // Frees a partial copy. The copy may contain itself, so the slots of
    // every copied array and dictionary are emptied first and their items
    // released afterwards: no cycle survives and nothing is freed twice.
    void discard(PS_Item *R, PS_Item *Root)
    {
        std::vector<PS_Item *> held;
        // Moves the pointers out without touching the counts; the reference of the slot passes to
        // the list.
        auto take = [&held](PS_Item **Slots, int32_t N) {
            for (int32_t i = 0; Slots && i < N; i++) {
                if (Slots[i])
                    held.push_back(Slots[i]);
                Slots[i] = nullptr;
            }
        };
        for (auto &a : Arrays) {
            PS_Array_Value *body = a.second->UU.Array_Val ? a.second->UU.Array_Val->Body : nullptr;
            // Goes over the full body, not the length of a view, so no filled slot is missed.
            if (body)
                take(body->Array, body->Max_Length);
        }
        for (auto &d : Dicts) {
            PS_Dict *dict = d.second->UU.Dict_Val;
            if (dict) {
                take(dict->Dict_Name, dict->Max_Length);
                take(dict->Dict_Value, dict->Max_Length);
                dict->Length = 0;
                dict->Index_Stale = true;
                PS_Dict_Changed(dict);
            }
        }
        // Releasing may free the very items the two maps point to, so the maps must not be read
        // after this loop.
        for (PS_Item *&h : held)
            PS_Deaccess_Item(Env, h);
        // The root copy sits in no slot, since a later meeting gets a fresh view, and so the loop
        // above does not reach it. A file or stack as root is the caller's own item and must stay.
        if (R && R != Root)
            PS_Delete_Item(Env, R);
    }
};

} // namespace

PS_Item *PS_Copy_incl_Value(PS_Environment *Environment, PS_Item *Item)
{
    if (!Item)
        return nullptr;
    DeepCopy copy(Environment);
    return copy.run(Item);
}

PS_Item *PS_Copy_Font(PS_Environment *Environment, PS_Item *Item)
{
    if (!Item)
        return nullptr;
    bool handled;
    PS_Item *r = copySimple(Environment, Item, handled);
    if (!handled) {
        switch (Item->Item_Type) {
        case PS_TYPE_ARRAY: {
            int32_t n = PS_Array_Length(Item);
            r = PS_Create_Array_Item(Environment, n);
            for (int32_t i = 0; r && i < n; i++) {
                PS_Item **from = PS_Array_Slot(Item, i);
                PS_Item **to = PS_Array_Slot(r, i);
                if (from && to) {
                    *to = *from;
                    PS_Access_Item(*to);
                }
            }
            break;
        }
        case PS_TYPE_STRING:
            r = PS_Create_String_Const(Environment, PS_Get_String_Value(Item));
            break;
        case PS_TYPE_DICT: {
            PS_Dict *s = Item->UU.Dict_Val;
            r = PS_Create_Dict_Item(Environment, s ? s->Max_Length : 0);
            if (r && s) {
                PS_Dict *d = r->UU.Dict_Val;
                d->Index_Stale = true; // the slots are written here
                PS_Dict_Changed(d);
                // Same slot numbers and same capacity, as in DeepCopy::fill, so the keys stay on
                // their probe runs. Just the index has to be rebuilt.
                for (int32_t i = 0; i < s->Max_Length && i < d->Max_Length; i++) {
                    if (!s->Dict_Name[i])
                        continue;
                    d->Dict_Name[i] = s->Dict_Name[i];
                    d->Dict_Value[i] = s->Dict_Value[i];
                    PS_Access_Item(d->Dict_Name[i]);
                    PS_Access_Item(d->Dict_Value[i]);
                    d->Length += 1;
                }
            }
            break;
        }
        // Files and stacks are refused here with a notice and null, where PS_Copy hands back the
        // source.
        case PS_TYPE_FILE:
            utilOutputText("(PS_Copy) PS_Copy_Item_incl_Value) PS_Type_File nicht unterst\xfctzt\n");
            return nullptr;
        case PS_TYPE_STACK:
            utilOutputText("(PS_Copy) PS_Copy_Item_incl_Value) PS_Type_Stack nicht unterst\xfctzt\n");
            return nullptr;
        default:
            return nullptr;
        }
    }
    takeAttribute(r, Item);
    return r;
}

void PS_Copy_Graphic_Data_No_Path(PS_Environment *Environment, PS_Item *Graph_Item, PS_Item *Copy_Item)
{
    if (!Graph_Item || !Copy_Item || !Graph_Item->UU.GState || !Copy_Item->UU.GState ||
        Graph_Item->Item_Type != PS_TYPE_SAVE || Copy_Item->Item_Type != PS_TYPE_SAVE)
        return;
    PS_Graphic_State *src = Graph_Item->UU.GState;
    PS_Graphic_State *dst = Copy_Item->UU.GState;
    // With one record behind both items, the releases below would destroy the state that is about
    // to be copied.
    if (src == dst)
        return;
    // The old contents have to go before the assignment overwrites the pointers to them. An item
    // held by both states survives, because the source still has its own reference.
    releaseStateItems(Environment, dst);
    PS_Delete_Path(Environment, dst->Path);
    PS_Delete_Path(Environment, dst->Clipping_Path);
    *dst = *src;
    accessStateItems(dst);
    // The device is kept in this copy, so it needs the reference that accessStateItems leaves out.
    PS_Access_Item(dst->Device);
    // These pointers still lead to the source's paths. Left in place, both states would release
    // the same records.
    dst->Path = dst->Curr_Path = nullptr;
    dst->Curr_Segment = nullptr;
    dst->Clipping_Path = nullptr;
}
