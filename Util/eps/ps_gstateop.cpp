// The graphics-state operators.
#include "ps_gstateop.h"

#include <cmath>

#include "cmf_conv.h"
#include "ps_copy.h"
#include "ps_error.h"
#include "ps_gstate.h"
#include "ps_stack.h"

namespace {

constexpr PS_Item_Type_Set Number = PS_TYPE_INTEGER | PS_TYPE_REAL;

bool executable(PS_Item *Item) { return Item && Item->Attribute == PS_Attr_Executable; }

// Pushes new reals (all or, when refused, an error with nothing pushed).
PS_Item *pushReals(PS_Environment *Environment, std::initializer_list<float> Values)
{
    // Room for the whole group is checked first, so a full stack does not end up with part of a
    // result.
    if (PS_Oper_Room(Environment) < static_cast<int32_t>(Values.size()))
        return PS_Get_Error_Item(Environment, "stackoverflow");
    for (float v : Values)
        if (PS_Item *err = PS_Push_Oper_Checked(Environment, PS_Create_Real_Item(Environment, v)))
            return err;
    return nullptr;
}

PS_Item *pushInteger(PS_Environment *Environment, int32_t V)
{
    return PS_Push_Oper_Checked(Environment, PS_Create_Integer_Item(Environment, V));
}

// Pops N numbers (the topmost last) after the check of their types.
PS_Item *popNumbers(PS_Environment *Environment, int N, float *Values)
{
    // All operands are checked where they lie, position 1 being the top, before the first is
    // popped; a wrong type leaves the stack as it was.
    if (PS_Item *err = PS_Op_Stack_Check(Environment, N))
        return err;
    for (int i = 1; i <= N; i++)
        if (PS_Item *err = Type_Check(Environment, PS_Get_Oper(Environment, i), Number))
            return err;
    // The top operand goes to the last place, so Values is in written order: 0.1 0.2 0.3
    // setrgbcolor pops 0.3 first and gives {0.1, 0.2, 0.3}.
    for (int i = N - 1; i >= 0; i--) {
        PS_Item *it = PS_Pop_Oper(Environment);
        Values[i] = PS_Get_Number(it);
        PS_Deaccess_Item(Environment, it);
    }
    return nullptr;
}

// The new reference is taken before the old one is dropped: if the slot already holds Item by its
// last reference, the other order would free it. The caller's own reference is left alone.
void store(PS_Environment *Environment, PS_Item *&Slot, PS_Item *Item)
{
    PS_Access_Item(Item);
    PS_Deaccess_Item(Environment, Slot);
    Slot = Item;
}

// The colour operators below set their colour through here, which keeps gray in step with the
// three components. They can still differ: 0.005 setgray stores 0.005 in red, green and blue but 0
// in gray, as RGB_to_Gray cuts off below 0.01.
void setColor(PS_Graphic_State *G, float R, float Gr, float B)
{
    G->RGBG_Color_Red = R;
    G->RGBG_Color_Green = Gr;
    G->RGBG_Color_Blue = B;
    G->RGBG_Color_Gray = RGB_to_Gray(R, Gr, B);
}

// The top N operands must be executable arrays (checked where they stand).
PS_Item *procedures(PS_Environment *Environment, int N, int Stride)
{
    // Stride is the distance between two procedures: 1 when they lie side by side, 3 when each
    // tops a frequency and an angle, so N = 4 looks at positions 1, 4, 7 and 10. Only the
    // attribute is tested; callers check for arrays first.
    for (int i = 1; i <= N; i++)
        if (!executable(PS_Get_Oper(Environment, 1 + (i - 1) * Stride)))
            return PS_Get_Error_Item(Environment, "typecheck");
    return nullptr;
}

// A procedure slot's item, or a new empty procedure for an empty slot.
PS_Item *procedureOf(PS_Environment *Environment, PS_Item *Slot)
{
    if (Slot)
        return Slot;
    PS_Item *p = PS_Create_Array_Item(Environment, 0);
    if (p)
        p->Attribute = PS_Attr_Executable;
    return p;
}

// Both checks run before the pop, so a refused operand stays on the stack. store takes a reference
// for the slot, and the one that came off the stack is then released.
PS_Item *setProcedure(PS_Environment *Environment, PS_Item *&Slot)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_ARRAY))
        return err;
    if (PS_Item *err = procedures(Environment, 1, 1))
        return err;
    PS_Item *p = PS_Pop_Oper(Environment);
    store(Environment, Slot, p);
    PS_Deaccess_Item(Environment, p);
    return nullptr;
}

PS_Item *setLineCode(PS_Environment *Environment, int32_t &Field)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_INTEGER))
        return err;
    int32_t v = PS_Get_Oper(Environment, 1)->UU.Integer_Val;
    if (v < 0 || v > 2)
        return PS_Get_Error_Item(Environment, "rangecheck");
    PS_Item *it = PS_Pop_Oper(Environment);
    PS_Deaccess_Item(Environment, it);
    Field = v;
    return nullptr;
}

// setmiterlimit and setflat: a number above (or at) a bound.
PS_Item *setBounded(PS_Environment *Environment, float &Field, float Bound, bool Inclusive)
{
    if (PS_Item *err = PS_Type_Check(Environment, Number))
        return err;
    float v = PS_Get_Number(PS_Get_Oper(Environment, 1));
    // The comparisons are negated so that a NaN, which fails them both, is refused too; v < Bound
    // would let it through.
    if (Inclusive ? !(v >= Bound) : !(v > Bound))
        return PS_Get_Error_Item(Environment, "rangecheck");
    PS_Item *it = PS_Pop_Oper(Environment);
    PS_Deaccess_Item(Environment, it);
    Field = v;
    return nullptr;
}

} // namespace


// The copy goes on the stack and the current item stays current, so a pointer to the current state
// remains valid across gsave.
PS_Item *PS_Function_gsave(PS_Environment *Environment)
{
    PS_Item *stack = Environment->PS_Graphic_Stack;
    if (!stack || !Environment->PS_GState || PS_Stack_Length(stack) >= stack->UU.Stack_Val->Max_Length)
        return nullptr; // a full graphics stack: no effect
    PS_Item *copy = PS_Copy(Environment, Environment->PS_GState);
    if (!copy)
        return PS_VM_Error(Environment);
    if (!PS_Push_Graphic(Environment, copy))
        PS_Discard_Item(Environment, copy);
    return nullptr;
}

// The popped item becomes current with the reference the stack held. The old state is released, so
// a PS_Graphic_State pointer fetched before this call must be fetched again. An empty stack
// changes nothing.
PS_Item *PS_Function_grestore(PS_Environment *Environment)
{
    PS_Item *saved = PS_Pop_Graphic(Environment);
    if (!saved)
        return nullptr;
    PS_Deaccess_Item(Environment, Environment->PS_GState);
    Environment->PS_GState = saved; // keeps the stack's reference
    return nullptr;
}

// Each pass takes one state, so after three gsaves the state saved by the first is current at the
// end and the stack is empty.
PS_Item *PS_Function_grestoreall(PS_Environment *Environment)
{
    while (PS_Stack_Length(Environment->PS_Graphic_Stack) > 0)
        PS_Function_grestore(Environment);
    return nullptr;
}

PS_Item *PS_Function_setlinewidth(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    float v;
    if (PS_Item *err = popNumbers(Environment, 1, &v))
        return err;
    g->Line_Width = v;
    return nullptr;
}

PS_Item *PS_Function_currentlinewidth(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    return pushReals(Environment, {g->Line_Width});
}

PS_Item *PS_Function_setlinecap(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    return setLineCode(Environment, g->Line_Cap);
}

PS_Item *PS_Function_currentlinecap(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    return pushInteger(Environment, g->Line_Cap);
}

PS_Item *PS_Function_setlinejoin(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    return setLineCode(Environment, g->Line_Join);
}

PS_Item *PS_Function_currentlinejoin(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    return pushInteger(Environment, g->Line_Join);
}

PS_Item *PS_Function_setmiterlimit(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    return setBounded(Environment, g->Miter_Limit, 1.0f, true);
}

PS_Item *PS_Function_currentmiterlimit(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    return pushReals(Environment, {g->Miter_Limit});
}

PS_Item *PS_Function_setflat(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    // The bound itself is excluded here: flatness 0 gives rangecheck, whereas a miter limit of
    // exactly 1 is accepted.
    return setBounded(Environment, g->Flatness, 0.0f, false);
}

PS_Item *PS_Function_currentflat(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    return pushReals(Environment, {g->Flatness});
}

// The type check names the operands from the top down: offset, then array. The whole pattern is
// checked before the first pop, so a refused dash leaves operands and state as they were.
PS_Item *PS_Function_setdash(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    if (PS_Item *err = PS_Type_Check(Environment, Number, PS_TYPE_ARRAY))
        return err;
    // Lengths are numbers, none below 0, not all 0 (a pattern that never
    // moves on).
    PS_Item *dash = PS_Get_Oper(Environment, 2);
    // An empty pattern passes at once. Otherwise one length above 0 is enough: [3 0] passes, [0 0]
    // gives rangecheck.
    bool moves = PS_Array_Length(dash) == 0;
    for (int32_t i = 0; i < PS_Array_Length(dash); i++) {
        PS_Item **slot = PS_Array_Slot(dash, i);
        PS_Item *e = slot ? *slot : nullptr;
        if (!e || (e->Item_Type != PS_TYPE_INTEGER && e->Item_Type != PS_TYPE_REAL))
            return PS_Get_Error_Item(Environment, "typecheck");
        const double v = PS_Get_Number(e);
        // The first test refuses NaN as well as negative lengths; infinity needs the second.
        if (!(v >= 0) || !std::isfinite(v))
            return PS_Get_Error_Item(Environment, "rangecheck");
        moves = moves || v > 0;
    }
    if (!moves)
        return PS_Get_Error_Item(Environment, "rangecheck");
    PS_Item *offset = PS_Pop_Oper(Environment);
    dash = PS_Pop_Oper(Environment);
    store(Environment, g->Dash_Pattern, dash);
    g->Dash_Offset = PS_Get_Number(offset);
    PS_Release_Items(Environment, {offset, dash});
    return nullptr;
}

// The program gets a copy of the dash array, not the state's own item. Room for both results is
// checked first, since pushReals alone looks only for its one.
PS_Item *PS_Function_currentdash(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    if (PS_Oper_Room(Environment) < 2)
        return PS_Get_Error_Item(Environment, "stackoverflow");
    PS_Item *a = g->Dash_Pattern ? PS_Copy(Environment, g->Dash_Pattern) : PS_Create_Array_Item(Environment, 0);
    if (PS_Item *err = PS_Push_Oper_Checked(Environment, a))
        return err;
    return pushReals(Environment, {g->Dash_Offset});
}

PS_Item *PS_Function_setgray(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    float v;
    if (PS_Item *err = popNumbers(Environment, 1, &v))
        return err;
    setColor(g, v, v, v);
    return nullptr;
}

// The value is the average of the three components, so after 1 0 0 setrgbcolor it is about 0.333.
PS_Item *PS_Function_currentgray(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    return pushReals(Environment, {g->RGBG_Color_Gray});
}

// Only red, green and blue are kept; currenthsbcolor computes back from them, so a hue given with
// saturation 0 cannot be recovered.
PS_Item *PS_Function_sethsbcolor(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    float v[3], r, gr, b;
    if (PS_Item *err = popNumbers(Environment, 3, v))
        return err;
    CMF_HSV_to_RGB(v[0], v[1], v[2], r, gr, b);
    setColor(g, r, gr, b);
    return nullptr;
}

PS_Item *PS_Function_currenthsbcolor(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    float h, s, v;
    CMF_RGB_to_HSV(g->RGBG_Color_Red, g->RGBG_Color_Green, g->RGBG_Color_Blue, h, s, v);
    return pushReals(Environment, {h, s, v});
}

PS_Item *PS_Function_setrgbcolor(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    float v[3];
    if (PS_Item *err = popNumbers(Environment, 3, v))
        return err;
    setColor(g, v[0], v[1], v[2]);
    return nullptr;
}

PS_Item *PS_Function_currentrgbcolor(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    return pushReals(Environment, {g->RGBG_Color_Red, g->RGBG_Color_Green, g->RGBG_Color_Blue});
}

PS_Item *PS_Function_setcmykcolor(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    float v[4], r, gr, b;
    if (PS_Item *err = popNumbers(Environment, 4, v))
        return err;
    CMF_CMYK_to_RGB(v[0], v[1], v[2], v[3], r, gr, b);
    setColor(g, r, gr, b);
    return nullptr;
}

// Computed from the stored colour, as the operands of setcmykcolor are not kept. Black is 1 minus
// the gray value: after 1 0 0 setrgbcolor the results are 0, 1, 1 and about 0.667.
PS_Item *PS_Function_currentcmykcolor(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    return pushReals(Environment, {1.0f - g->RGBG_Color_Red, 1.0f - g->RGBG_Color_Green,
                                   1.0f - g->RGBG_Color_Blue, 1.0f - g->RGBG_Color_Gray});
}

PS_Item *PS_Function_setscreen(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_ARRAY, Number, Number))
        return err;
    if (PS_Item *err = procedures(Environment, 1, 1))
        return err;
    PS_Item *proc = PS_Pop_Oper(Environment);
    float v[2];
    // The type check above has already passed both numbers, so the result of popNumbers is not
    // looked at. They are the frequency, then the angle.
    popNumbers(Environment, 2, v);
    for (int i = 0; i < 4; i++) {
        g->Screen_Color_Frequency[i] = v[0];
        g->Screen_Color_Angle[i] = v[1];
        store(Environment, g->Screen_Color_Proc[i], proc);
    }
    PS_Deaccess_Item(Environment, proc);
    return nullptr;
}

// Reports slot 3, the gray one; after setcolorscreen the other three may differ. Room for three is
// checked here because pushReals would ask only for its two.
PS_Item *PS_Function_currentscreen(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    if (PS_Oper_Room(Environment) < 3)
        return PS_Get_Error_Item(Environment, "stackoverflow");
    if (PS_Item *err = pushReals(Environment, {g->Screen_Color_Frequency[3], g->Screen_Color_Angle[3]}))
        return err;
    return PS_Push_Oper_Checked(Environment, procedureOf(Environment, g->Screen_Color_Proc[3]));
}

// Four groups of frequency, angle and procedure, red lowest and gray on top, hence the loop from
// slot 3 down to 0. All twelve operands are checked before the first pop, so a bad one cannot
// leave a partly set screen.
PS_Item *PS_Function_setcolorscreen(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    const PS_Item_Type_Set A = PS_TYPE_ARRAY, N = Number;
    if (PS_Item *err = PS_Type_Check(Environment, A, N, N, A, N, N, A, N, N, A, N, N))
        return err;
    if (PS_Item *err = procedures(Environment, 4, 3))
        return err;
    for (int i = 3; i >= 0; i--) {
        PS_Item *proc = PS_Pop_Oper(Environment);
        float v[2];
        popNumbers(Environment, 2, v);
        g->Screen_Color_Frequency[i] = v[0];
        g->Screen_Color_Angle[i] = v[1];
        store(Environment, g->Screen_Color_Proc[i], proc);
        PS_Deaccess_Item(Environment, proc);
    }
    return nullptr;
}

// Red is pushed first, the order setcolorscreen takes, so the twelve results can be fed straight
// back to it.
PS_Item *PS_Function_currentcolorscreen(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    if (PS_Oper_Room(Environment) < 12)
        return PS_Get_Error_Item(Environment, "stackoverflow");
    for (int i = 0; i < 4; i++) {
        if (PS_Item *err = pushReals(Environment, {g->Screen_Color_Frequency[i], g->Screen_Color_Angle[i]}))
            return err;
        if (PS_Item *err = PS_Push_Oper_Checked(Environment, procedureOf(Environment, g->Screen_Color_Proc[i])))
            return err;
    }
    return nullptr;
}

// Transfer procedures share the four slots with the screen procedures, so this replaces what
// setscreen stored, while frequencies and angles stay.
PS_Item *PS_Function_settransfer(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_ARRAY))
        return err;
    if (PS_Item *err = procedures(Environment, 1, 1))
        return err;
    PS_Item *proc = PS_Pop_Oper(Environment);
    for (PS_Item *&slot : g->Screen_Color_Proc)
        store(Environment, slot, proc);
    PS_Deaccess_Item(Environment, proc);
    return nullptr;
}

PS_Item *PS_Function_currenttransfer(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    return PS_Push_Oper_Checked(Environment, procedureOf(Environment, g->Screen_Color_Proc[3]));
}

PS_Item *PS_Function_setcolortransfer(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    const PS_Item_Type_Set A = PS_TYPE_ARRAY;
    if (PS_Item *err = PS_Type_Check(Environment, A, A, A, A))
        return err;
    if (PS_Item *err = procedures(Environment, 4, 1))
        return err;
    // The gray procedure is on top, so popping fills slot 3 first and red, slot 0, last.
    for (int i = 3; i >= 0; i--) {
        PS_Item *proc = PS_Pop_Oper(Environment);
        store(Environment, g->Screen_Color_Proc[i], proc);
        PS_Deaccess_Item(Environment, proc);
    }
    return nullptr;
}

PS_Item *PS_Function_currcolortransfer(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    if (PS_Oper_Room(Environment) < 4)
        return PS_Get_Error_Item(Environment, "stackoverflow");
    for (PS_Item *slot : g->Screen_Color_Proc)
        if (PS_Item *err = PS_Push_Oper_Checked(Environment, procedureOf(Environment, slot)))
            return err;
    return nullptr;
}

// The procedure lives in the environment, not in the graphics state, so gsave and grestore leave
// it alone.
PS_Item *PS_Function_setblackgeneration(PS_Environment *Environment)
{
    return setProcedure(Environment, Environment->Blackgeneration);
}

// The default is built at the first query and kept, so later queries push the same item. It turns
// values up to 0.5 into 0 and keeps the others: 0.3 gives 0, 0.8 stays 0.8.
PS_Item *PS_Function_currblackgeneration(PS_Environment *Environment)
{
    if (!Environment->Blackgeneration) {
        // { dup 0.5 le { pop 0 } if }
        PS_Item *inner = PS_Create_Array_Item(Environment, 2);
        PS_Item *outer = PS_Create_Array_Item(Environment, 5);
        // Parts 0 and 1 go into inner, parts 2 to 6 into outer at index i - 2, so inner itself,
        // part 5, lands in slot 3 of outer.
        PS_Item *parts[7] = {PS_Create_OpCode_Item(Environment, PS_Op_pop),
                             PS_Create_Integer_Item(Environment, 0),
                             PS_Create_OpCode_Item(Environment, PS_Op_dup),
                             PS_Create_Real_Item(Environment, 0.5f),
                             PS_Create_OpCode_Item(Environment, PS_Op_le),
                             inner,
                             PS_Create_OpCode_Item(Environment, PS_Op_if)};
        bool made = outer != nullptr;
        for (PS_Item *p : parts)
            made = made && p;
        if (!made) {
            // Nothing is linked yet, so each item is discarded on its own; inner is among the
            // parts, and only outer needs a separate call.
            for (PS_Item *&p : parts)
                PS_Discard_Item(Environment, p);
            PS_Discard_Item(Environment, outer);
            return PS_VM_Error(Environment);
        }
        for (int i = 0; i < 7; i++) {
            PS_Access_Item(parts[i]);
            *PS_Array_Slot(i < 2 ? inner : outer, i < 2 ? i : i - 2) = parts[i];
        }
        inner->Attribute = outer->Attribute = PS_Attr_Executable;
        store(Environment, Environment->Blackgeneration, outer);
    }
    return PS_Push_Oper_Checked(Environment, Environment->Blackgeneration);
}

PS_Item *PS_Function_setundercolorrem(PS_Environment *Environment)
{
    return setProcedure(Environment, Environment->Colorremoval);
}

// The default is an empty procedure, which leaves its operand unchanged. It is stored at the first
// query, after the null check, so a refused allocation leaves the slot empty and the next query
// tries again.
PS_Item *PS_Function_currundercolorrem(PS_Environment *Environment)
{
    if (!Environment->Colorremoval) {
        PS_Item *p = procedureOf(Environment, nullptr);
        if (!p)
            return PS_VM_Error(Environment);
        store(Environment, Environment->Colorremoval, p);
    }
    return PS_Push_Oper_Checked(Environment, Environment->Colorremoval);
}
