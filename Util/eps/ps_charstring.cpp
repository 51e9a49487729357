// The Type 1 charstring interpreter.
#include "ps_charstring.h"

#include <string>

#include "ps_dict.h"
#include "ps_dispatch.h"
#include "ps_error.h"
#include "ps_exec.h"
#include "ps_file.h"
#include "ps_gstate.h"
#include "ps_matrix.h"
#include "ps_pathop.h"
#include "ps_stack.h"
#include "ps_t1subr.h"
#include "util_out.h"

namespace {

// Runs a Type 1 charstring by decoding its bytes into numbers, which go on the BuildChar stack,
// and operators, which consume them and extend the current path. PS_Execute_Charstring is the
// loop: a Reader supplies plain bytes, and operatorOf or escapeOp picks the handler. Path handlers
// share pathOp, which adds offsets to the current point in character space, so hsbw, sbw or
// setcurrpoint has to set that point first. Handlers return null or an error item; the loop holds
// the error until its next turn and then carries on. Nesting depth and the seac flag are file-wide
// state, shared by all runs.
constexpr PS_Item_Type_Set Number = PS_TYPE_INTEGER | PS_TYPE_REAL;
// Start value of R for each run. Every charstring starts afresh from it, so a nested run does not
// disturb the key of the run that called it.
constexpr uint16_t Charstring_Key = 4330;

// Raised and lowered by PS_Execute_Charstring in a pair; the early return there comes before the
// raise, so the count stays balanced.
int32_t g_depth = 0;
// Only stored here on behalf of callers; the interpreter loop does not consult it.
bool g_inSeac = false;

// Raw bytes of a debug line (a zero byte as the library writes it).
void rawByte(unsigned char C)
{
    if (C)
        utilOutput("%c", C);
    else
        utilOutput("%c", 0);
}

// Pops N numbers from the BuildChar stack (checked before), the topmost
// last.
void popNumbers(PS_Environment *Environment, int N, float *Values)
{
    // Filling from the back restores the order of the charstring: for 10 20 rlineto the first pop
    // gives 20 for Values[1], the second 10 for Values[0].
    for (int i = N - 1; i >= 0; i--) {
        PS_Item *it = PS_Pop_Type1_BuildChar_Oper(Environment);
        Values[i] = PS_Get_Number(it);
        PS_Deaccess_Item(Environment, it);
    }
}

// The operators that clear the stack when they end, on success and error.
PS_Item *cleared(PS_Environment *Environment, PS_Item *Result)
{
    PS_Clear_Type1_BuildChar_Oper(Environment);
    return Result;
}

// Errors leave the operands where they are, so the caller decides whether to clear. Callers use 1,
// 2, 4 and 6 operands; another count would land in the default and be checked as six, so a new one
// needs its own case.
PS_Item *checkNumbers(PS_Environment *Environment, int N)
{
    switch (N) {
    case 1:
        return Build_Char_Type_Check(Environment, {Number});
    case 2:
        return Build_Char_Type_Check(Environment, {Number, Number});
    case 4:
        return Build_Char_Type_Check(Environment, {Number, Number, Number, Number});
    default:
        return Build_Char_Type_Check(Environment, {Number, Number, Number, Number, Number, Number});
    }
}

// A hint operator: N numbers popped and discarded.
PS_Item *hint(PS_Environment *Environment, int N)
{
    // Nothing is popped singly: the check only decides the error, and cleared empties the whole
    // stack either way, including surplus operands below the N checked.
    PS_Item *err = checkNumbers(Environment, N);
    return cleared(Environment, err);
}

// Makes a character-space point the current point in both spaces, without adding anything to the
// path.
void setPoint(PS_Graphic_State *G, float X, float Y)
{
    // The user values are stored before PS_Transform, which changes X and Y in place; after it
    // they hold the device point. Swapping the steps would make later offsets count from device
    // coordinates.
    G->GState_User_Curr_X = X;
    G->GState_User_Curr_Y = Y;
    PS_Transform(X, Y, G->CTM);
    G->GState_Dev_Curr_X = X;
    G->GState_Dev_Curr_Y = Y;
    G->GState_Position_Set = true;
}

// moveto, lineto and curveto by offsets from the character-space point:
// N numbers; Kind 'm', 'l' or 'c'; Map turns the popped values into the
// offsets dx1 dy1 (dx2 dy2 dx3 dy3).
PS_Item *pathOp(PS_Environment *Environment, int N, char Kind, void (*Map)(const float *, float *))
{
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    // Without a graphics state there is nothing to draw into; the operands are dropped and no
    // error is raised.
    if (!g)
        return cleared(Environment, nullptr);
    // Tested before the operands, so a path operator without a current point reports
    // nocurrentpoint even when its operands are missing too.
    if (!g->GState_Position_Set)
        return cleared(Environment, PS_Get_Error_Item(Environment, "nocurrentpoint"));
    if (PS_Item *err = checkNumbers(Environment, N))
        return cleared(Environment, err);
    // The zeros matter: a Map such as the one of hlineto writes one offset and relies on the
    // others being 0.
    float v[6] = {}, d[6] = {};
    popNumbers(Environment, N, v);
    Map(v, d);
    float x = g->GState_User_Curr_X, y = g->GState_User_Curr_Y;
    bool ok;
    if (Kind == 'm') {
        ok = PS_Path_Move_To(Environment, x + d[0], y + d[1], false);
    } else if (Kind == 'l') {
        ok = PS_Path_Line_To(Environment, x + d[0], y + d[1]);
    } else {
        // Each control point counts from the one before, not from the start. From (100, 0),
        // offsets 10 20 30 40 50 60 give (110, 20), (140, 60) and (190, 120).
        float x1 = x + d[0], y1 = y + d[1], x2 = x1 + d[2], y2 = y1 + d[3], x3 = x2 + d[4], y3 = y2 + d[5];
        ok = PS_Path_Curve_To(Environment, x1, y1, x2, y2, x3, y3);
    }
    // A false result from any of the path calls is reported as a VM error; the stack is emptied in
    // both cases.
    return cleared(Environment, ok ? nullptr : PS_VM_Error(Environment));
}

// The second byte of a two-byte operator, after the 12. Known separates a code that has no handler
// from a handler that returned null for success.
PS_Item *escapeOp(PS_Environment *Environment, unsigned char W, bool &Known)
{
    Known = true;
    switch (W) {
    case 0:
        return PS_Type1_Function_dotsection(Environment);
    case 1:
        return PS_Type1_Function_vstem3(Environment);
    case 2:
        return PS_Type1_Function_hstem3(Environment);
    case 6:
        return PS_Type1_Function_seac(Environment);
    case 7:
        return PS_Type1_Function_sbw(Environment);
    case 12:
        return PS_Type1_Function_div(Environment);
    case 15:
        // Accepted as known, but its only effect is to drop the operands.
        PS_Clear_Type1_BuildChar_Oper(Environment);
        return nullptr;
    case 16:
        return PS_Type1_Function_callothersubr(Environment);
    case 17:
        return PS_Type1_Function_pop(Environment);
    case 33:
        return PS_Type1_Function_setcurrpoint(Environment);
    default:
        // The BuildChar stack is not cleared here, so operands ahead of an unknown code remain for
        // the next operator.
        Known = false;
        return nullptr;
    }
}

// One-byte operators. The value 12 is absent because the loop sends it to escapeOp before coming
// here.
PS_Item *operatorOf(PS_Environment *Environment, unsigned char V, bool &Known)
{
    Known = true;
    switch (V) {
    case 1:
        return PS_Type1_Function_hstem(Environment);
    case 3:
        return PS_Type1_Function_vstem(Environment);
    case 4:
        return PS_Type1_Function_vmoveto(Environment);
    case 5:
        return PS_Type1_Function_rlineto(Environment);
    case 6:
        return PS_Type1_Function_hlineto(Environment);
    case 7:
        return PS_Type1_Function_vlineto(Environment);
    case 8:
        return PS_Type1_Function_rrcurveto(Environment);
    case 9:
        return PS_Type1_Function_closepath(Environment);
    case 10:
        return PS_Type1_Function_callsubr(Environment);
    case 11:
        // The return operator needs no action: a run ends with the end of its string, and control
        // then goes back to whoever started it.
        return nullptr;
    case 13:
        return PS_Type1_Function_hsbw(Environment);
    case 14:
        return PS_Type1_Function_endchar(Environment);
    case 15:
        PS_Clear_Type1_BuildChar_Oper(Environment);
        return nullptr;
    case 21:
        return PS_Type1_Function_rmoveto(Environment);
    case 22:
        return PS_Type1_Function_hmoveto(Environment);
    case 30:
        return PS_Type1_Function_vhcurveto(Environment);
    case 31:
        return PS_Type1_Function_hvcurveto(Environment);
    default:
        Known = false;
        return nullptr;
    }
}

// One run's reader: the key, the position, and the bytes past the end read
// as zero (nothing is read beyond the string).
struct Reader {
    const unsigned char *Bytes;
    int32_t Length;
    int32_t Next; // 0-based
    bool Encrypted;
    uint16_t R;
    unsigned char get()
    {
        // Next advances past the end as well, which is what ends the loop when a number or escape
        // is cut short at the end of the string; its lacking bytes count as 0 before decryption.
        unsigned char c = Next < Length ? Bytes[Next] : 0;
        Next++;
        // PS_Decryption works with the running key R, so bytes have to be fetched one by one and
        // in order; jumping ahead by changing Next would garble all that follows in an encrypted
        // string.
        return Encrypted ? PS_Decryption(c, R) : c;
    }
};

} // namespace

int32_t PS_Charstring_Depth() { return g_depth; }
bool PS_In_Seac() { return g_inSeac; }
void PS_Set_In_Seac(bool On) { g_inSeac = On; }

int32_t PS_Charstring_LenIV(PS_Environment *Environment)
{
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    // Stays in force when there is no font, no Private dictionary, no lenIV entry, or one that is
    // not an integer.
    int32_t lenIV = 4;
    PS_Item *priv = g && g->Font ? PS_Lookup_Dict_by_Name(g->Font, Varying("Private")) : nullptr;
    PS_Item *v = priv && priv->Item_Type == PS_TYPE_DICT ? PS_Lookup_Dict_by_Name(priv, Varying("lenIV")) : nullptr;
    // The number is copied out before both looked-up items are released below.
    if (v && v->Item_Type == PS_TYPE_INTEGER)
        lenIV = v->UU.Integer_Val;
    PS_Deaccess_Item(Environment, v);
    PS_Deaccess_Item(Environment, priv);
    return lenIV;
}

bool PS_Push_Type1_BuildChar_Oper(PS_Environment *Environment, PS_Item *Item)
{
    return PS_Push_Stack(Environment->PS_Type1_BuildChar_Oper_Stack, Item);
}

PS_Item *PS_Pop_Type1_BuildChar_Oper(PS_Environment *Environment)
{
    return PS_Pop_Stack(Environment->PS_Type1_BuildChar_Oper_Stack);
}

PS_Item *PS_Get_Type1_BuildChar_Oper(PS_Environment *Environment, int32_t Item_Index)
{
    return PS_Get_Stack(Environment->PS_Type1_BuildChar_Oper_Stack, Item_Index);
}

bool PS_Push_Type1_New(PS_Environment *Environment, PS_Item *Item)
{
    // False means only that the item could not be created. A full stack drops the item and still
    // gives true, so the caller raises no VM error for it.
    if (!Item)
        return false;
    if (!PS_Push_Type1_BuildChar_Oper(Environment, Item))
        PS_Discard_Item(Environment, Item);
    return true;
}

PS_Item *Op_Stack_Check(PS_Environment *Environment, int32_t Op_Count)
{
    if (PS_Stack_Length(Environment->PS_Type1_BuildChar_Oper_Stack) < Op_Count)
        return PS_Get_Error_Item(Environment, "stackunderflow");
    return nullptr;
}

PS_Item *Build_Char_Type_Check(PS_Environment *Environment, std::initializer_list<PS_Item_Type_Set> Value_Types)
{
    if (PS_Item *err = Op_Stack_Check(Environment, static_cast<int32_t>(Value_Types.size())))
        return err;
    // Index 1 is the top of the stack, so the sets are matched from the top downwards: the last
    // operand written in the charstring meets the first set.
    int32_t i = 1;
    for (PS_Item_Type_Set t : Value_Types)
        if (PS_Item *err = Type_Check(Environment, PS_Get_Type1_BuildChar_Oper(Environment, i++), t))
            return err;
    return nullptr;
}

void PS_Execute_Charstring(PS_Environment *Environment, PS_Item *Charstring, PS_Item *&Proc)
{
    // Set before the argument check, so the caller gets null on the early return too.
    Proc = nullptr;
    if (!Environment || !Charstring || Charstring->Item_Type != PS_TYPE_STRING || !Charstring->UU.String_Val ||
        !Charstring->UU.String_Val->Body)
        return;
    // Only the outermost run resets the flex state. A nested run starts with a depth above 0 and
    // must keep a flex its caller has begun.
    if (g_depth == 0)
        PS_Reset_Flex_State();
    g_depth += 1;
    Varying text = PS_Get_String_Value(Charstring);
    int32_t lenIV = PS_Charstring_LenIV(Environment);
    // A negative lenIV turns decryption off altogether, while 0 still decrypts but skips no bytes.
    Reader rd{reinterpret_cast<const unsigned char *>(text.Body()), static_cast<int32_t>(text.Length()), 0,
              lenIV >= 0, Charstring_Key};
    // The leading bytes are read through get() and thrown away, not stepped over, because each one
    // moves the key on. The length test stops the skip when lenIV exceeds the string.
    if (rd.Encrypted)
        for (int32_t i = 0; i < lenIV && rd.Next < rd.Length; i++)
            rd.get();
    PS_Item *pending = nullptr;
    unsigned char v = 0, w = 0;
    while (rd.Next < rd.Length && !Environment->PS_Aborting) {
        // An error of the previous step is shown and released here, at the start of the next one;
        // the charstring then goes on with its next byte.
        if (pending) {
            utilOutputText(">>> Decryption-Formel ---> ");
            rawByte(v);
            utilOutputText(" ");
            rawByte(w);
            utilOutputText("\n");
            PS_Deaccess_Item(Environment, pending);
            pending = nullptr;
            PS_Item *top = PS_Pop_Oper(Environment);
            PS_Deaccess_Item(Environment, top);
        }
        v = rd.get();
        // From 32 upwards a byte begins a number; lower values are operators.
        if (v >= 32) {
            int32_t n;
            if (v <= 246) {
                // One byte covers -107 to 107: 32 gives -107, 139 gives 0 and 246 gives 107.
                n = v - 139;
            } else if (v <= 250) {
                w = rd.get();
                // Two bytes cover 108 to 1131: 247 0 gives 108, and 250 255 gives 3 * 256 + 255 +
                // 108 = 1131.
                n = (v - 247) * 256 + w + 108;
            } else if (v <= 254) {
                w = rd.get();
                // The mirror image, -108 to -1131: 251 0 gives -108, and 254 255 gives -768 - 255
                // - 108 = -1131.
                n = -(v - 251) * 256 - w - 108;
            } else {
                // 255 is followed by four bytes, highest first. They are gathered unsigned, so the
                // shifts are well defined, and then taken as signed: FF FF FF FE gives -2.
                uint32_t u = 0;
                for (int k = 0; k < 4; k++)
                    u = u << 8 | rd.get();
                n = static_cast<int32_t>(u);
            }
            if (!PS_Push_Type1_New(Environment, PS_Create_Integer_Item(Environment, n)))
                pending = PS_VM_Error(Environment);
            // Numbers skip the operation budget below; their count is bounded by the length of the
            // string.
            continue;
        }
        // A refused operation ends the run without an error item; the releases and the depth count
        // after the loop still take place.
        if (!PS_Spend_Operation(Environment))
            break;
        bool known;
        if (v == 12) {
            w = rd.get();
            pending = escapeOp(Environment, w, known);
            if (!known) {
                utilOutputText(">*> T1FO : invalid code (");
                rawByte(v);
                utilOutputText(",");
                rawByte(w);
                utilOutputText("\n");
            }
        } else {
            pending = operatorOf(Environment, v, known);
            if (!known) {
                utilOutputText(">** T1FO : invalid code ");
                rawByte(v);
                utilOutputText("\n");
            }
        }
    }
    PS_Deaccess_Item(Environment, pending);
    g_depth -= 1;
    PS_Clear_Type1_BuildChar_Oper(Environment);
}

// The hint operators only check their operands and leave the path untouched, so hints have no
// influence on the outline.
PS_Item *PS_Type1_Function_hstem(PS_Environment *Environment) { return hint(Environment, 2); }
PS_Item *PS_Type1_Function_vstem(PS_Environment *Environment) { return hint(Environment, 2); }
PS_Item *PS_Type1_Function_hstem3(PS_Environment *Environment) { return hint(Environment, 6); }
PS_Item *PS_Type1_Function_vstem3(PS_Environment *Environment) { return hint(Environment, 6); }
PS_Item *PS_Type1_Function_dotsection(PS_Environment *Environment) { return cleared(Environment, nullptr); }

PS_Item *PS_Type1_Function_vmoveto(PS_Environment *Environment)
{
    // A single operand moves vertically; D[0] keeps the 0 that pathOp put there.
    return pathOp(Environment, 1, 'm', [](const float *V, float *D) { D[1] = V[0]; });
}

PS_Item *PS_Type1_Function_hmoveto(PS_Environment *Environment)
{
    return pathOp(Environment, 1, 'm', [](const float *V, float *D) { D[0] = V[0]; });
}

PS_Item *PS_Type1_Function_rmoveto(PS_Environment *Environment)
{
    return pathOp(Environment, 2, 'm', [](const float *V, float *D) {
        D[0] = V[0];
        D[1] = V[1];
    });
}

PS_Item *PS_Type1_Function_rlineto(PS_Environment *Environment)
{
    return pathOp(Environment, 2, 'l', [](const float *V, float *D) {
        D[0] = V[0];
        D[1] = V[1];
    });
}

PS_Item *PS_Type1_Function_hlineto(PS_Environment *Environment)
{
    return pathOp(Environment, 1, 'l', [](const float *V, float *D) { D[0] = V[0]; });
}

PS_Item *PS_Type1_Function_vlineto(PS_Environment *Environment)
{
    return pathOp(Environment, 1, 'l', [](const float *V, float *D) { D[1] = V[0]; });
}

PS_Item *PS_Type1_Function_rrcurveto(PS_Environment *Environment)
{
    return pathOp(Environment, 6, 'c', [](const float *V, float *D) {
        for (int i = 0; i < 6; i++)
            D[i] = V[i];
    });
}

PS_Item *PS_Type1_Function_vhcurveto(PS_Environment *Environment)
{
    // dy1 dx2 dy2 dx3
    return pathOp(Environment, 4, 'c', [](const float *V, float *D) {
        // Starts vertical and ends horizontal, hence dx1 and dy3 are 0. With 10 20 30 40 the
        // offsets become 0 10, 20 30 and 40 0.
        D[0] = 0;
        D[1] = V[0];
        D[2] = V[1];
        D[3] = V[2];
        D[4] = V[3];
        D[5] = 0;
    });
}

PS_Item *PS_Type1_Function_hvcurveto(PS_Environment *Environment)
{
    // dx1 dx2 dy2 dy3
    return pathOp(Environment, 4, 'c', [](const float *V, float *D) {
        // Starts horizontal and ends vertical, hence dy1 and dx3 are 0. With 10 20 30 40 the
        // offsets become 10 0, 20 30 and 0 40.
        D[0] = V[0];
        D[1] = 0;
        D[2] = V[1];
        D[3] = V[2];
        D[4] = 0;
        D[5] = V[3];
    });
}

PS_Item *PS_Type1_Function_closepath(PS_Environment *Environment)
{
    // Cleared at the start, so the early return for a missing path leaves an empty stack as well.
    PS_Clear_Type1_BuildChar_Oper(Environment);
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    if (!g || !g->Curr_Path || !g->Curr_Segment || !g->Curr_Path->Contour)
        return nullptr;
    PS_Segment *first = g->Curr_Path->Contour;
    // The closing segment runs in device space, from the current device point to the start held in
    // the contour's Xm and Ym. No new current point is set here, unlike in the PostScript operator
    // of the same name.
    PS_Segment *s = PS_Create_Closepath_Segment(Environment, g->Curr_Segment->Link, g->GState_Dev_Curr_X,
                                                g->GState_Dev_Curr_Y, first->Xm, first->Ym);
    if (s)
        g->Curr_Segment = s;
    return nullptr;
}

PS_Item *PS_Type1_Function_hsbw(PS_Environment *Environment)
{
    // Stricter than sbw: both operands have to be integers, since they are read through
    // Integer_Val below. The width is on top, the side bearing under it.
    if (PS_Item *err = Build_Char_Type_Check(Environment, {PS_TYPE_INTEGER, PS_TYPE_INTEGER}))
        return cleared(Environment, err);
    PS_Item *wx = PS_Pop_Type1_BuildChar_Oper(Environment);
    PS_Item *sbx = PS_Pop_Type1_BuildChar_Oper(Environment);
    if (PS_Graphic_State *g = PS_Get_Current_GState(Environment)) {
        g->PS_hsbw_Sbx = sbx->UU.Integer_Val;
        g->PS_hsbw_wx = wx->UU.Integer_Val;
        // The character's origin point is the side bearing on the baseline; relative path
        // operators count from here.
        setPoint(g, static_cast<float>(sbx->UU.Integer_Val), 0);
    }
    PS_Release_Items(Environment, {wx, sbx});
    return cleared(Environment, nullptr);
}

PS_Item *PS_Type1_Function_sbw(PS_Environment *Environment)
{
    if (PS_Item *err = checkNumbers(Environment, 4))
        return cleared(Environment, err);
    float v[4];
    popNumbers(Environment, 4, v);
    // The first two operands, the side bearing, become the current point; the other two are popped
    // without being used.
    if (PS_Graphic_State *g = PS_Get_Current_GState(Environment))
        setPoint(g, v[0], v[1]);
    return cleared(Environment, nullptr);
}

PS_Item *PS_Type1_Function_setcurrpoint(PS_Environment *Environment)
{
    // Unlike the path operators it takes just its two operands and does not clear what lies below
    // them, on success or on error.
    if (PS_Item *err = checkNumbers(Environment, 2))
        return err;
    float v[2];
    popNumbers(Environment, 2, v);
    if (PS_Graphic_State *g = PS_Get_Current_GState(Environment))
        setPoint(g, v[0], v[1]);
    return nullptr;
}

PS_Item *PS_Type1_Function_endchar(PS_Environment *Environment)
{
    // Looked up in systemdict directly, so a program's own definition of fill in another
    // dictionary does not affect glyph painting. If the entry is not an operator item, nothing is
    // painted and no error arises.
    PS_Item *fill = PS_Lookup_Dict_by_Name(Environment->PS_System_Dict, Varying("fill"));
    PS_Item *err = fill && fill->Item_Type == PS_TYPE_OpCode ? PS_Exec_OpCode(Environment, fill) : nullptr;
    PS_Deaccess_Item(Environment, fill);
    return cleared(Environment, err);
}

PS_Item *PS_Type1_Function_div(PS_Environment *Environment)
{
    if (PS_Item *err = checkNumbers(Environment, 2))
        return err;
    PS_Item *num2 = PS_Pop_Type1_BuildChar_Oper(Environment);
    float d = PS_Get_Number(num2);
    // The divisor is tested before the dividend is popped. Pushing it back therefore restores both
    // operands for the undefinedresult error.
    if (d == 0) {
        PS_Push_Type1_BuildChar_Oper(Environment, num2);
        PS_Deaccess_Item(Environment, num2);
        return PS_Get_Error_Item(Environment, "undefinedresult");
    }
    PS_Item *num1 = PS_Pop_Type1_BuildChar_Oper(Environment);
    float q = PS_Get_Number(num1) / d;
    PS_Release_Items(Environment, {num1, num2});
    // The quotient is a real even when it is whole: 300 4 div leaves 75.0. Operands further down
    // stay for the operator that follows.
    if (!PS_Push_Type1_New(Environment, PS_Create_Real_Item(Environment, q)))
        return PS_VM_Error(Environment);
    return nullptr;
}

PS_Item *PS_Type1_Function_pop(PS_Environment *Environment)
{
    // Checks the ordinary operand stack, not the BuildChar stack: this operator carries one item
    // from the former to the latter.
    if (PS_Item *err = PS_Op_Stack_Check(Environment, 1)) {
        utilOutputText("POP ????\n");
        return err;
    }
    PS_Item *top = PS_Pop_Oper(Environment);
    PS_Push_Type1_BuildChar_Oper(Environment, top);
    // Gives up the reference that came with PS_Pop_Oper; the BuildChar stack holds its own.
    PS_Deaccess_Item(Environment, top);
    return nullptr;
}
