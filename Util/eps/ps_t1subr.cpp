// Type 1 subroutines, flex and accented characters.
#include "ps_t1subr.h"

#include <cstring>

#include "ps_charstring.h"
#include "ps_dict.h"
#include "ps_error.h"
#include "ps_exec.h"
#include "ps_gstate.h"
#include "ps_matrix.h"
#include "ps_stack.h"
#include "ps_stdenc.h"
#include "ps_t1font.h"

// Carries out three Type 1 charstring operators that take their integers from the BuildChar stack
// and report through a returned error item, null meaning success. Flex is spread over several
// callothersubr calls: number 1 stores the starting point, each number 2 turns a move into a
// stored point, and number 0 draws the curves. The flex arrays and their index carry the state
// between those calls, so their order matters. Values that the charstring fetches afterwards are
// left on the operand stack. Subroutines and accented characters re-enter the charstring
// interpreter, which is why both have a guard against endless nesting.
float Flex_X[8], Flex_Y[8];
int32_t Flex_Index = 0;

void PS_Reset_Flex_State()
{
    for (int i = 0; i < 8; i++)
        Flex_X[i] = Flex_Y[i] = 0;
    Flex_Index = 0;
}

namespace {

// "Private" of the current font and its entry Key: null and "undefined"
// when either is missing; "typecheck" with the entry pushed on the operand
// stack when it is no array.
PS_Item *privateArray(PS_Environment *Environment, const char *Key, PS_Item *&Array)
{
    // Cleared first, so the caller holds an array only when null is returned; it must then release
    // that array on every path of its own.
    Array = nullptr;
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    PS_Item *priv = g && g->Font ? PS_Lookup_Dict_by_Name(g->Font, Varying("Private")) : nullptr;
    PS_Item *a = priv && priv->Item_Type == PS_TYPE_DICT ? PS_Lookup_Dict_by_Name(priv, Varying(Key)) : nullptr;
    PS_Deaccess_Item(Environment, priv);
    if (!a)
        return PS_Get_Error_Item(Environment, "undefined");
    if (a->Item_Type != PS_TYPE_ARRAY) {
        // The entry is released after this push, whereas PS_Push_Back_Oper, used elsewhere here,
        // takes over the caller's reference.
        PS_Push_Oper(Environment, a);
        PS_Deaccess_Item(Environment, a);
        return PS_Get_Error_Item(Environment, "typecheck");
    }
    Array = a;
    return nullptr;
}

// The items pushed onto the operand stack, in order, each losing the
// caller's reference.
void toOperands(PS_Environment *Environment, std::initializer_list<PS_Item *> Items)
{
    for (PS_Item *it : Items) {
        PS_Item *p = it;
        PS_Push_Back_Oper(Environment, p);
    }
}

// The last segment of a subpath's contour.
PS_Segment *lastSegment(PS_Path *Path)
{
    PS_Segment *s = Path ? Path->Contour : nullptr;
    while (s && s->Link)
        s = s->Link;
    return s;
}

// Othersubr 2: the subpath of the rmoveto before it goes again, and the
// device point becomes the next flex point.
void flexPoint(PS_Environment *Environment, PS_Graphic_State *G)
{
    // A flex point arrives as an rmoveto, which opened a subpath. That subpath must go, or the two
    // curves would not continue the outline drawn before the flex.
    if (G->Curr_Path) {
        if (G->Path == G->Curr_Path) {
            PS_Delete_Path(Environment, G->Path);
            G->Curr_Path = nullptr;
        } else {
            // The chain is linked one way only, so the predecessor is searched from the head; if
            // the current path is not found, the chain stays as it is.
            PS_Path *prev = G->Path;
            while (prev && prev->Link != G->Curr_Path)
                prev = prev->Link;
            if (prev) {
                PS_Path *last = prev->Link;
                prev->Link = last->Link;
                // Cut from the chain before deletion, so that the subpaths after it stay linked
                // behind prev.
                last->Link = nullptr;
                PS_Delete_Path(Environment, last);
                G->Curr_Path = prev;
            }
        }
        // New segments are hooked on behind Curr_Segment, so it has to follow Curr_Path back to
        // the end of the earlier contour; it becomes null when no subpath is left.
        G->Curr_Segment = lastSegment(G->Curr_Path);
    }
    Flex_X[Flex_Index] = G->GState_Dev_Curr_X;
    Flex_Y[Flex_Index] = G->GState_Dev_Curr_Y;
    // The index stops at 7, the last slot. After Othersubr 1 sets it to 1, seven calls fill slots
    // 1 to 7, and a further call overwrites slot 7 instead of running past the arrays.
    if (Flex_Index <= 6)
        Flex_Index += 1;
}

// Othersubr 0: the two curves through the flex points; without a subpath
// left they start a new one at flex point 0.
PS_Item *flexEnd(PS_Environment *Environment, PS_Graphic_State *G)
{
    bool ok = true;
    if (!G->Curr_Path || !G->Curr_Segment) {
        // The new subpath goes in behind the current one, or at the head of the chain when there
        // is none.
        PS_Path *p = PS_Create_Path(Environment, G->Curr_Path ? G->Curr_Path->Link : G->Path);
        ok = p != nullptr;
        if (p) {
            G->Curr_Path = p;
            p->Liniendicke = G->Line_Width;
            G->Curr_Segment = PS_Create_Move_Segment(Environment, p->Contour, Flex_X[0], Flex_Y[0]);
            ok = G->Curr_Segment != nullptr;
        }
    }
    // From point 0 through 2 and 3 to 4, then through 5 and 6 to 7.
    for (int a : {0, 4}) {
        if (!ok)
            break;
        // Slot 1 is never drawn: with a = 0 the control points are 2 and 3 and the end is 4; with
        // a = 4 they are 5 and 6 and the end is 7.
        int c = a == 0 ? 2 : 5;
        PS_Segment *s = PS_Create_Curve_Segment(Environment, G->Curr_Segment->Link, Flex_X[a], Flex_Y[a], Flex_X[c],
                                                Flex_Y[c], Flex_X[c + 1], Flex_Y[c + 1], Flex_X[c + 2], Flex_Y[c + 2]);
        ok = s != nullptr;
        if (s)
            G->Curr_Segment = s;
    }
    Flex_Index = 0;
    if (!ok)
        return PS_VM_Error(Environment);
    // Y goes first so that X lies on top: the charstring's two following pops then fetch X and Y
    // in that order.
    PS_Item *err = PS_Push_Oper_Checked(Environment, PS_Create_Real_Item(Environment, G->GState_User_Curr_Y));
    if (!err)
        err = PS_Push_Oper_Checked(Environment, PS_Create_Real_Item(Environment, G->GState_User_Curr_X));
    return err;
}

} // namespace

void Push_Arg_To_Oper_Stack(int32_t Count, PS_Environment *Environment)
{
    // The order is reversed: with 1 2 3 on the BuildChar stack, 3 on top, a count of 3 leaves 1 on
    // top of the operand stack. A stack that runs empty ends the move early.
    for (int32_t i = 0; i < Count; i++) {
        PS_Item *it = PS_Pop_Type1_BuildChar_Oper(Environment);
        if (!it)
            return;
        PS_Push_Back_Oper(Environment, it);
    }
}

PS_Item *PS_Type1_Function_callsubr(PS_Environment *Environment)
{
    PS_Item *subrs = nullptr;
    if (PS_Item *err = privateArray(Environment, "Subrs", subrs))
        return err;
    // Checked before the pop, so the item taken below is known to be an integer.
    if (PS_Item *err = Build_Char_Type_Check(Environment, {PS_TYPE_INTEGER})) {
        PS_Deaccess_Item(Environment, subrs);
        return err;
    }
    PS_Item *number = PS_Pop_Type1_BuildChar_Oper(Environment);
    int32_t n = number->UU.Integer_Val;
    // Once the number is popped, a refusal hands it and the array to the operand stack, which
    // takes over both references; they must not be released here too.
    if (n < 0 || n >= PS_Array_Length(subrs)) {
        toOperands(Environment, {subrs, number});
        return PS_Get_Error_Item(Environment, "rangecheck");
    }
    PS_Item *err = nullptr;
    // Mended: subroutines nest at most PS_Max_Subr_Depth deep, so one that
    // calls itself ends.
    if (PS_Charstring_Depth() > PS_Max_Subr_Depth) {
        err = PS_Get_Error_Item(Environment, "limitcheck");
    } else {
        PS_Item *proc = nullptr;
        PS_Execute_Charstring(Environment, *PS_Array_Slot(subrs, n), proc);
    }
    PS_Release_Items(Environment, {subrs, number});
    return err;
}

PS_Item *PS_Type1_Function_callothersubr(PS_Environment *Environment)
{
    PS_Item *others = nullptr;
    if (PS_Item *err = privateArray(Environment, "OtherSubrs", others))
        return err;
    if (PS_Item *err = Build_Char_Type_Check(Environment, {PS_TYPE_INTEGER, PS_TYPE_INTEGER})) {
        PS_Deaccess_Item(Environment, others);
        return err;
    }
    PS_Item *number = PS_Pop_Type1_BuildChar_Oper(Environment);
    PS_Item *count = PS_Pop_Type1_BuildChar_Oper(Environment);
    int32_t n = number->UU.Integer_Val, args = count->UU.Integer_Val;
    // Left open, decided: the count is an integer from 0 to the items left.
    if (n < 0 || n >= PS_Array_Length(others) || args < 0 ||
        args > PS_Stack_Length(Environment->PS_Type1_BuildChar_Oper_Stack)) {
        toOperands(Environment, {others, number, count});
        return PS_Get_Error_Item(Environment, "rangecheck");
    }
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    PS_Item *err = nullptr;
    if (!g) {
    } else if (n == 1) {
        Flex_X[0] = g->GState_Dev_Curr_X;
        Flex_Y[0] = g->GState_Dev_Curr_Y;
        Flex_Index = 1;
    } else if (n == 2) {
        flexPoint(Environment, g);
    } else if (n == 0) {
        err = flexEnd(Environment, g);
    } else if (n == 3) {
        // Mended: hint replacement answered natively, its argument left for
        // the following pop (hints are discarded anyway).
        Push_Arg_To_Oper_Stack(args, Environment);
    } else {
        Push_Arg_To_Oper_Stack(args, Environment);
        bool sys = PS_Push_Dict(Environment, Environment->PS_System_Dict);
        // The font dictionary goes on top of the system dictionary, so its names are found first.
        // It is pushed only if the first push worked, and the loop below pops exactly as many as
        // were pushed.
        bool font = sys && PS_Push_Dict(Environment, g->Font);
        PS_Item *proc = *PS_Array_Slot(others, n);
        if (proc && PS_Push_Exec(Environment, proc)) {
            PS_Item *e = PS_Execute_Nested(Environment);
            PS_Deaccess_Item(Environment, e);
        }
        for (bool pushed : {font, sys})
            if (pushed) {
                PS_Item *d = PS_Pop_Dict(Environment);
                PS_Deaccess_Item(Environment, d);
            }
    }
    PS_Release_Items(Environment, {others, number, count});
    return err;
}

PS_Item *PS_Type1_Function_seac(PS_Environment *Environment)
{
    const PS_Item_Type_Set I = PS_TYPE_INTEGER;
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    if (!g)
        return nullptr;
    if (PS_Item *err = Build_Char_Type_Check(Environment, {I, I, I, I, I}))
        return err;
    // Mended: no seac inside seac (font data cannot recurse through it).
    if (PS_In_Seac())
        return PS_Get_Error_Item(Environment, "invalidfont");
    PS_Item *matrix = nullptr, *chars = nullptr, *encoding = nullptr;
    if (PS_Item *err = PS_Get_Type1_Font_Items(Environment, g->Font, matrix, chars, encoding))
        return err;
    PS_Deaccess_Item(Environment, encoding);
    PS_Item *err = PS_Function_standardencoding(Environment);
    PS_Item *standard = err ? nullptr : PS_Pop_Oper(Environment);
    int32_t v[5];
    // The last operand, achar, is on top, so the array is filled backwards. All five are taken
    // even when the encoding failed, and err is tested afterwards.
    for (int i = 4; i >= 0; i--) {
        PS_Item *it = PS_Pop_Type1_BuildChar_Oper(Environment);
        v[i] = it->UU.Integer_Val;
        PS_Deaccess_Item(Environment, it);
    }
    int32_t asb = v[0], adx = v[1], ady = v[2], bchar = v[3], achar = v[4];
    // Mended: the accent stands at adx + sbx - asb exactly.
    float offset = static_cast<float>(static_cast<int64_t>(adx) + g->PS_hsbw_Sbx - asb);
    if (!err && (bchar < 0 || bchar > 255 || achar < 0 || achar > 255))
        err = PS_Get_Error_Item(Environment, "rangecheck");
    PS_Item *base = nullptr, *accent = nullptr;
    if (!err)
        err = PS_Lookup_Item(Environment, chars, *PS_Array_Slot(standard, bchar), base);
    // No return may be added between here and the matching reset, or every later seac would be
    // refused as nested.
    PS_Set_In_Seac(true);
    if (!err) {
        PS_Item *proc = nullptr;
        PS_Execute_Charstring(Environment, base, proc);
        // Looked up only after the base has been drawn, so a missing accent returns its error with
        // the base already in the path.
        err = PS_Lookup_Item(Environment, chars, *PS_Array_Slot(standard, achar), accent);
    }
    if (!err) {
        MTH_3x3_Matrix saved, t;
        std::memcpy(saved, g->CTM, sizeof saved);
        // Saved after the base has run and put back after the accent, so the accent's own side
        // bearing and width do not replace these.
        int32_t sbx = g->PS_hsbw_Sbx, wx = g->PS_hsbw_wx;
        MTH_Matrix_Set_Translate(t, offset, static_cast<float>(ady));
        MTH_Matrix_Multiply_3(g->CTM, t, g->CTM);
        // The inverse has to be renewed with each change of the matrix, here and after the
        // restore, so that the two stay a pair.
        MTH_Matrix_Inverse_3(g->CTM, g->CTM_Inverse);
        PS_Item *proc = nullptr;
        PS_Execute_Charstring(Environment, accent, proc);
        // The saved copy is put back rather than the shift undone, so no rounding error is left in
        // the matrix.
        std::memcpy(g->CTM, saved, sizeof saved);
        MTH_Matrix_Inverse_3(g->CTM, g->CTM_Inverse);
        g->PS_hsbw_Sbx = sbx;
        g->PS_hsbw_wx = wx;
    }
    PS_Set_In_Seac(false);
    PS_Release_Items(Environment, {matrix, chars, standard, base, accent});
    PS_Clear_Type1_BuildChar_Oper(Environment);
    return err;
}
