// Path construction operators.
#include "ps_pathop.h"

#include <cmath>

#include "ps_dict.h"
#include "ps_error.h"
#include "ps_exec.h"
#include "ps_font.h"
#include "ps_gstate.h"
#include "ps_matrix.h"
#include "ps_stack.h"
#include "util_out.h"

namespace {

// Both type bits stand in one set, so a single mask test accepts an integer or a real;
// PS_Get_Number then gives either as a float.
constexpr PS_Item_Type_Set Number = PS_TYPE_INTEGER | PS_TYPE_REAL;
// arcOp turns degrees into radians with this constant and PS_ArcTo turns radians back into degrees
// with it, so the two directions agree.
constexpr double Pi = 3.141592654;

double radians(double Degrees) { return Degrees * Pi / 180.0; }

// Zero counts as negative. In PS_ArcTo a third point lying exactly on the first line therefore
// gives -1, never a third value.
int Sign(float Arg) { return Arg > 0 ? 1 : -1; }

// Pops N numbers (checked before), the topmost last; the items are kept in
// Items for a push back.
void popNumbers(PS_Environment *Environment, int N, PS_Item **Items, float *Values)
{
    // Counting down puts the operands in the order they were written: for "10 20 moveto" the 20 is
    // popped first into Values[1], then the 10 into Values[0].
    for (int i = N - 1; i >= 0; i--) {
        Items[i] = PS_Pop_Oper(Environment);
        Values[i] = PS_Get_Number(Items[i]);
    }
}

void pushBack(PS_Environment *Environment, int N, PS_Item **Items)
{
    // Counting up undoes popNumbers: Items[0] goes back first and Items[N - 1] ends on top, so the
    // stack looks as it did before the operator.
    for (int i = 0; i < N; i++)
        PS_Push_Back_Oper(Environment, Items[i]);
}

void release(PS_Environment *Environment, int N, PS_Item **Items)
{
    // For the success road only. An item released here must not be handed to pushBack afterwards.
    for (int i = 0; i < N; i++)
        PS_Deaccess_Item(Environment, Items[i]);
}

// The numbers checked and popped, "nocurrentpoint" first when the operator
// needs a current point.
PS_Item *take(PS_Environment *Environment, PS_Graphic_State *G, bool NeedsPoint, int N, PS_Item **Items,
              float *Values)
{
    if (NeedsPoint && !G->GState_Position_Set)
        return PS_Get_Error_Item(Environment, "nocurrentpoint");
    // The common case in one pass over the stack's slots: N numbers there.
    PS_Stack *s = PS_Stack_Of(Environment->PS_Oper_Stack);
    // The slots are looked at before anything moves, so one operand that is no number leaves the
    // stack untouched and the slow road below finds the proper error.
    if (s && s->Stack_Value && s->Length >= N) {
        PS_Item **slot = s->Stack_Value + (s->Length - N);
        bool numbers = true;
        for (int i = 0; i < N; i++)
            numbers = numbers && slot[i] && (slot[i]->Item_Type & Number);
        if (numbers) {
            // The items move from the slots to Items without a change of holder: the slot is
            // nulled and Length drops by N, so from here the caller must release them or push them
            // back.
            for (int i = 0; i < N; i++) {
                Items[i] = slot[i];
                Values[i] = PS_Get_Number(slot[i]);
                slot[i] = nullptr;
            }
            s->Length -= N;
            return nullptr;
        }
    }
    // Presence is tested for all N before any type is, so "(a) lineto" reports stackunderflow and
    // not the wrong type of its one operand. Nothing has been popped yet, so errors from here need
    // no push back.
    for (int i = 1; i <= N; i++)
        if (!PS_Get_Oper(Environment, i))
            return PS_Get_Error_Item(Environment, "stackunderflow");
    for (int i = 1; i <= N; i++)
        if (PS_Item *err = Type_Check(Environment, PS_Get_Oper(Environment, i), Number))
            return err;
    popNumbers(Environment, N, Items, Values);
    return nullptr;
}

// The failure road after popping: operands back, the error.
PS_Item *fail(PS_Environment *Environment, int N, PS_Item **Items, PS_Item *Error)
{
    pushBack(Environment, N, Items);
    return Error;
}

// A new record at the end of the path (Curr_Path is its last record).
PS_Path *openRecord(PS_Environment *Environment, PS_Graphic_State *G, bool SetWidth)
{
    // The creator appends at the end of the chain it is given: behind the last record when there
    // is one, else at the head pointer G->Path, which is how the first record becomes the path.
    PS_Path *p = PS_Create_Path(Environment, G->Curr_Path ? G->Curr_Path->Link : G->Path);
    if (!p)
        return nullptr;
    // Curr_Path has to follow the new record, since the next call links behind it. Contour is
    // filled by the caller, and Curr_Segment still refers to the old record until then.
    G->Curr_Path = p;
    if (SetWidth)
        p->Liniendicke = G->Line_Width;
    return p;
}

// moveto's steps 2 to 6 for a user-space point.
bool moveTo(PS_Environment *Environment, PS_Graphic_State *G, float X, float Y, bool Merge = true)
{
    // A moveto right after a moveto replaces its point: the subpath that
    // holds nothing but a move is reused, so a run of them keeps one record.
    PS_Path *p = G->Curr_Path;
    // The record is reused only if its first segment is also the current one, has nothing behind
    // it and is a move. The lone move left by closepath is excepted, so a moveto after closepath
    // opens its own record.
    if (Merge && p && !p->Closepath_Move && p->Contour && p->Contour == G->Curr_Segment && !p->Contour->Link &&
        p->Contour->Segment_Type == PS_Move_Segment) {
        // The line width may have been changed between the two movetos, so the reused record takes
        // the present one.
        p->Liniendicke = G->Line_Width;
    } else if (!(p = openRecord(Environment, G, true))) {
        return false;
    }
    // The user point is stored first because PS_Transform overwrites X and Y with device
    // coordinates.
    G->GState_User_Curr_X = X;
    G->GState_User_Curr_Y = Y;
    PS_Transform(X, Y, G->CTM);
    G->Curr_Segment = PS_Create_Move_Segment(Environment, p->Contour, X, Y);
    if (!G->Curr_Segment)
        return false;
    G->GState_Dev_Curr_X = X;
    G->GState_Dev_Curr_Y = Y;
    G->GState_Position_Set = true;
    return true;
}

// A record to append to: with a current point but no path (after restore)
// a new subpath starts at the device current point.
bool haveRecord(PS_Environment *Environment, PS_Graphic_State *G)
{
    // Both pointers are needed: the callers go on to append at Curr_Segment->Link without a test
    // of their own.
    if (G->Curr_Path && G->Curr_Segment)
        return true;
    // A last record that still has no contour is used up before a new one is opened, so no empty
    // record stays in the chain.
    PS_Path *p = G->Curr_Path && !G->Curr_Path->Contour ? G->Curr_Path : openRecord(Environment, G, true);
    if (!p)
        return false;
    // The point is already in device space and must not go through the CTM again.
    G->Curr_Segment = PS_Create_Move_Segment(Environment, p->Contour, G->GState_Dev_Curr_X, G->GState_Dev_Curr_Y);
    return G->Curr_Segment != nullptr;
}

bool lineTo(PS_Environment *Environment, PS_Graphic_State *G, float X, float Y)
{
    // This comes first because it may start the subpath, and only after it is Curr_Segment sure to
    // be non-null.
    if (!haveRecord(Environment, G))
        return false;
    G->GState_User_Curr_X = X;
    G->GState_User_Curr_Y = Y;
    PS_Transform(X, Y, G->CTM);
    // The segment starts at the old device point, so the device point may be moved only after the
    // segment has been made.
    PS_Segment *s = PS_Create_Line_Segment(Environment, G->Curr_Segment->Link, G->GState_Dev_Curr_X,
                                           G->GState_Dev_Curr_Y, X, Y);
    if (!s)
        return false;
    G->Curr_Segment = s;
    G->GState_Dev_Curr_X = X;
    G->GState_Dev_Curr_Y = Y;
    return true;
}

bool curveTo(PS_Environment *Environment, PS_Graphic_State *G, float *P)
{
    if (!haveRecord(Environment, G))
        return false;
    // The end point is saved before the loop below, which turns all six values into device
    // coordinates in the caller's own array. After the call P no longer holds user-space numbers.
    G->GState_User_Curr_X = P[4];
    G->GState_User_Curr_Y = P[5];
    for (int i = 0; i < 6; i += 2)
        PS_Transform(P[i], P[i + 1], G->CTM);
    PS_Segment *s = PS_Create_Curve_Segment(Environment, G->Curr_Segment->Link, G->GState_Dev_Curr_X,
                                            G->GState_Dev_Curr_Y, P[0], P[1], P[2], P[3], P[4], P[5]);
    if (!s)
        return false;
    G->Curr_Segment = s;
    G->GState_Dev_Curr_X = P[4];
    G->GState_Dev_Curr_Y = P[5];
    return true;
}

// An arc segment behind Curr_Segment from the device point (X0, Y0) about
// the user-space centre with radius R.
bool arcSegment(PS_Environment *Environment, PS_Graphic_State *G, float X0, float Y0, float Xc, float Yc, float R,
                float Phi1, float Phi2, Boolean CCW)
{
    // Radius times the linear part of the CTM gives the map from unit circle to device ellipse;
    // translation enters through the centre alone. With a CTM scaling by 2 and 3 and R = 10 this
    // is r1 = 20, r4 = 30, r2 = r3 = 0. The angles therefore stay in user-space degrees. The
    // current point is left to the caller, who knows the end of the arc.
    float r1 = G->CTM[0][0] * R, r2 = G->CTM[0][1] * R, r3 = G->CTM[1][0] * R, r4 = G->CTM[1][1] * R;
    PS_Transform(Xc, Yc, G->CTM);
    PS_Segment *s = PS_Create_Arc_Segment(Environment, G->Curr_Segment->Link, X0, Y0, Xc, Yc, r1, r2, r3, r4, Phi1,
                                          Phi2, CCW);
    if (!s)
        return false;
    G->Curr_Segment = s;
    return true;
}

PS_Item *arcOp(PS_Environment *Environment, Boolean CCW)
{
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    if (!g)
        return nullptr;
    if (PS_Item *err = PS_Type_Check(Environment, Number, Number, Number, Number, Number))
        return err;
    PS_Item *it[5];
    float v[5];
    // The operands are x y r angle1 angle2, so the top three fill places 2 to 4. A negative radius
    // is found while x and y are still on the stack, and only three items have to go back.
    popNumbers(Environment, 3, it + 2, v + 2);
    float r = v[2], a1 = v[3], a2 = v[4];
    if (r < 0)
        return fail(Environment, 3, it + 2, PS_Get_Error_Item(Environment, "rangecheck"));
    popNumbers(Environment, 2, it, v);
    float x = v[0], y = v[1];
    bool ok = true;
    // Without a path the arc opens an empty record, which makes the branch below start the subpath
    // at the arc's own first point. A current point left without a path is thus not joined to the
    // arc by a line.
    if (!g->Path)
        ok = openRecord(Environment, g, true) != nullptr;
    float p0x = static_cast<float>(x + r * std::cos(radians(a1)));
    float p0y = static_cast<float>(y + r * std::sin(radians(a1)));
    float p1x = static_cast<float>(x + r * std::cos(radians(a2)));
    float p1y = static_cast<float>(y + r * std::sin(radians(a2)));
    float X0 = p0x, Y0 = p0y;
    PS_Transform(X0, Y0, g->CTM);
    // An empty record gets a move to the start of the arc; otherwise a line joins the current
    // point to it.
    if (ok && g->Curr_Path && !g->Curr_Path->Contour) {
        g->Curr_Segment = PS_Create_Move_Segment(Environment, g->Curr_Path->Contour, X0, Y0);
        ok = g->Curr_Segment != nullptr;
    } else if (ok && !haveRecord(Environment, g)) {
        // The joining line is left out when the current point is already at the start of the arc.
        // The tolerance grows with the coordinate: at X0 = 99 it is 100 * 0.000001 = 0.0001 device
        // units, at 0 it is 0.000001. So chained arcs get no tiny lines from rounding.
        ok = false;
    } else if (ok && (std::fabs(X0 - g->GState_Dev_Curr_X) > (std::fabs(X0) + 1) * 0.000001 ||
                      std::fabs(Y0 - g->GState_Dev_Curr_Y) > (std::fabs(Y0) + 1) * 0.000001)) {
        PS_Segment *s = PS_Create_Line_Segment(Environment, g->Curr_Segment->Link, g->GState_Dev_Curr_X,
                                               g->GState_Dev_Curr_Y, X0, Y0);
        ok = s != nullptr;
        if (s)
            g->Curr_Segment = s;
    }
    ok = ok && arcSegment(Environment, g, X0, Y0, x, y, r, a1, a2, CCW);
    release(Environment, 5, it);
    if (!ok)
        return PS_VM_Error(Environment);
    // The user-space end point is stored before the transform changes p1x and p1y in place.
    g->GState_User_Curr_X = p1x;
    g->GState_User_Curr_Y = p1y;
    PS_Transform(p1x, p1y, g->CTM);
    g->GState_Dev_Curr_X = p1x;
    g->GState_Dev_Curr_Y = p1y;
    // An arc may be the first thing in a path, so it has to establish the current point itself.
    g->GState_Position_Set = true;
    return nullptr;
}

// Result of PS_ArcTo in user space: centre (Xm, Ym), the tangent points on the first and second
// leg (pX0, pY0) and (pX1, pY1), and the angles in degrees. With Degeneriert set there is no arc:
// both tangent points are the corner, and centre, angles and radius are not to be used.
struct ArcTo {
    float Xm, Ym, pX0, pY0, pX1, pY1, Phi1, Phi2;
    Boolean Degeneriert, CCW;
};

// The geometry of arcto in user space.
PS_Item *PS_ArcTo(PS_Environment *Environment, float X0, float Y0, float X1, float Y1, float X2, float Y2, float R,
                  ArcTo &A)
{
    // d1 runs from the current point to the corner, d2 from the corner to the third point. Either
    // one having length zero gives no direction for a tangent, hence undefinedresult.
    float d1x = X1 - X0, d1y = Y1 - Y0, d2x = X2 - X1, d2y = Y2 - Y1;
    float D0 = static_cast<float>(std::sqrt(static_cast<double>(d1x) * d1x + static_cast<double>(d1y) * d1y));
    if (D0 == 0)
        return PS_Get_Error_Item(Environment, "undefinedresult");
    float D1 = static_cast<float>(std::sqrt(static_cast<double>(d2x) * d2x + static_cast<double>(d2y) * d2y));
    if (D1 == 0)
        return PS_Get_Error_Item(Environment, "undefinedresult");
    // Unit normals, each leg turned 90 degrees counterclockwise. For (0,0), (10,0), (10,10) they
    // are u1 = (0,1) and u2 = (-1,0).
    float u1x = -d1y / D0, u1y = d1x / D0, u2x = -d2y / D1, u2y = d2x / D1;
    float Nd1 = X0 * u1x + Y0 * u1y;
    // K is the side of the first line that its normal points to, N the side on which the third
    // point lies. Equal signs mean a left turn, so the centre lies along the normals and the arc
    // runs counterclockwise; otherwise the normals are taken negatively.
    int K = Sign((X0 + u1x) * u1x + (Y0 + u1y) * u1y - Nd1);
    int N = Sign(u1x * X2 + u1y * Y2 - Nd1);
    float Fx, Fy;
    if (K == N) {
        Fx = d1x + R * (u2x - u1x);
        Fy = d1y + R * (u2y - u1y);
        A.CCW = true;
    } else {
        Fx = d1x - R * (u2x - u1x);
        Fy = d1y - R * (u2y - u1y);
        A.CCW = false;
    }
    // The cross product of the legs, zero when they are parallel. There is then no tangent circle
    // to solve for, and the division below would fail, so both tangent points become the corner.
    float Det = d1x * d2y - d2x * d1y;
    if (Det == 0) {
        A.Degeneriert = true;
        A.pX0 = A.pX1 = X1;
        A.pY0 = A.pY1 = Y1;
        return nullptr;
    }
    // The centre is R away from both legs: P0 + L d1 + R u1 = P1 + M d2 + R u2, with the sign of R
    // turned for a clockwise arc. Solved for L and M, the fractions along the legs. For (0,0),
    // (10,0), (10,10) and R = 2: F = (8,-2), Det = 100, L = 0.8, M = 0.2, so the tangent points
    // are (8,0) and (10,2).
    float L = (d2y * Fx - d2x * Fy) / Det, M = (d1y * Fx - d1x * Fy) / Det;
    A.pX0 = X0 + L * d1x;
    A.pY0 = Y0 + L * d1y;
    A.pX1 = X1 + M * d2x;
    A.pY1 = Y1 + M * d2y;
    double p1, p2;
    if (A.CCW) {
        // The centre is one radius from the first tangent point, and the angles are those of the
        // directions from the centre back to the tangent points. In the example the centre is
        // (8,2), the angles -90 and 0 degrees.
        A.Xm = A.pX0 + R * u1x;
        A.Ym = A.pY0 + R * u1y;
        p1 = std::atan2(-u1y, -u1x);
        p2 = std::atan2(-u2y, -u2x);
    } else {
        A.Xm = A.pX0 - R * u1x;
        A.Ym = A.pY0 - R * u1y;
        p1 = std::atan2(u1y, u1x);
        p2 = std::atan2(u2y, u2x);
    }
    A.Phi1 = static_cast<float>(p1 * 180.0 / Pi);
    A.Phi2 = static_cast<float>(p2 * 180.0 / Pi);
    // atan2 gives -180 to 180; negative angles move up a full turn, so the example's -90 becomes
    // 270.
    if (A.Phi1 < 0)
        A.Phi1 += 360;
    if (A.Phi2 < 0)
        A.Phi2 += 360;
    A.Phi1 += 0.0f; // no negative zero
    A.Phi2 += 0.0f;
    A.Degeneriert = false;
    return nullptr;
}

// Moves the segments of S, last one first, onto the end of S1; how many.
int64_t PS_Inverse_Orientation(PS_Segment *&S, PS_Segment *&S1)
{
    // Each segment is put in front of what has been collected, so the last of S becomes the head
    // and anything S1 already held ends up behind the former first segment. Only links change and
    // nothing is allocated, so this cannot be refused. S is null afterwards, and an empty S gives
    // 0.
    PS_Segment *reversed = S1;
    int64_t n = 0;
    for (PS_Segment *s = S; s; n++) {
        PS_Segment *next = s->Link;
        s->Link = reversed;
        reversed = s;
        s = next;
    }
    S = nullptr;
    S1 = reversed;
    return n;
}

// The operators of N numbers: checked and popped, the work done, the
// operands released (or pushed back when a block was refused).
template <int N, typename Work> PS_Item *numbersOp(PS_Environment *Environment, bool NeedsPoint, Work Do)
{
    // Without a graphics state the operator does nothing and leaves its operands on the stack.
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    if (!g)
        return nullptr;
    PS_Item *it[N];
    float v[N];
    if (PS_Item *err = take(Environment, g, NeedsPoint, N, it, v))
        return err;
    // Do sees only the values. The items stay held until its result is known, so a refused record
    // can still put the operands back.
    if (!Do(g, v))
        return fail(Environment, N, it, PS_VM_Error(Environment));
    release(Environment, N, it);
    return nullptr;
}

} // namespace


int32_t PS_Path_Value_Count(const PS_Item *OpCode_Item)
{
    // The type is tested first because U9 is the union member of operator items only. A native
    // procedure entry makes the count 0, since such an operator must be run through that
    // procedure.
    if (!OpCode_Item || OpCode_Item->Item_Type != PS_TYPE_OpCode || OpCode_Item->UU.U9.Proc_Entry)
        return 0;
    switch (OpCode_Item->UU.U9.OpCode_Val) {
    case PS_Op_moveto:
    case PS_Op_rmoveto:
    case PS_Op_lineto:
    case PS_Op_rlineto:
        return 2;
    case PS_Op_curveto:
    case PS_Op_rcurveto:
        return 6;
    default:
        return 0;
    }
}

bool PS_Path_Values(PS_Environment *Environment, const PS_Item *OpCode_Item, float *V, PS_Item *&Error)
{
    Error = nullptr;
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    const int32_t n = PS_Path_Value_Count(OpCode_Item);
    if (!g || n == 0)
        return false;
    const PS_OpCode op = OpCode_Item->UU.U9.OpCode_Val;
    // Only moveto works without a current point. The false return comes before V or the path is
    // touched, so the caller can still run the operator in the ordinary way.
    if (op != PS_Op_moveto && !g->GState_Position_Set)
        return false;
    // The relative operators: each offset from the same current point.
    if (op == PS_Op_rmoveto || op == PS_Op_rlineto || op == PS_Op_rcurveto)
        for (int32_t i = 0; i < n; i += 2) {
            // The caller's values are changed in place: with the current point (100,200) an
            // rlineto of 10 -5 becomes 110 195.
            V[i] += g->GState_User_Curr_X;
            V[i + 1] += g->GState_User_Curr_Y;
        }
    bool done;
    // Once the two moves are taken out, a count of 2 can only be a line and the rest are curves.
    if (op == PS_Op_moveto || op == PS_Op_rmoveto)
        done = moveTo(Environment, g, V[0], V[1]);
    else if (n == 2)
        done = lineTo(Environment, g, V[0], V[1]);
    else
        done = curveTo(Environment, g, V);
    if (!done)
        Error = PS_VM_Error(Environment);
    return true;
}

PS_Item *PS_Function_newpath(PS_Environment *Environment)
{
    PS_Kill_Path(Environment);
    // With the flag cleared, operators that need a current point report nocurrentpoint until a
    // moveto, an arc or a clippath sets one again.
    if (PS_Graphic_State *g = PS_Get_Current_GState(Environment))
        g->GState_Position_Set = false;
    return nullptr;
}

PS_Item *PS_Function_currentpoint(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    if (!g->GState_Position_Set)
        return PS_Get_Error_Item(Environment, "nocurrentpoint");
    // Room for both numbers is required before the first is pushed, so a full stack never ends up
    // with x alone.
    if (PS_Oper_Room(Environment) < 2)
        return PS_Get_Error_Item(Environment, "stackoverflow");
    // The answer comes from the device point through the inverse CTM, not from the stored user
    // point, so it is expressed in the user space in force now. x is pushed first, leaving y on
    // top.
    float x = g->GState_Dev_Curr_X, y = g->GState_Dev_Curr_Y;
    PS_Transform(x, y, g->CTM_Inverse);
    if (PS_Item *err = PS_Push_Oper_Checked(Environment, PS_Create_Real_Item(Environment, x)))
        return err;
    return PS_Push_Oper_Checked(Environment, PS_Create_Real_Item(Environment, y));
}

PS_Item *PS_Function_moveto(PS_Environment *Environment)
{
    // No current point is asked for, since moveto is what sets one.
    return numbersOp<2>(Environment, false, [Environment](PS_Graphic_State *G, float *V) {
        return moveTo(Environment, G, V[0], V[1]);
    });
}

PS_Item *PS_Function_rmoveto(PS_Environment *Environment)
{
    return numbersOp<2>(Environment, true, [Environment](PS_Graphic_State *G, float *V) {
        // Both sums are formed from the old user point before moveTo replaces it.
        return moveTo(Environment, G, G->GState_User_Curr_X + V[0], G->GState_User_Curr_Y + V[1]);
    });
}

PS_Item *PS_Function_lineto(PS_Environment *Environment)
{
    return numbersOp<2>(Environment, true, [Environment](PS_Graphic_State *G, float *V) {
        return lineTo(Environment, G, V[0], V[1]);
    });
}

PS_Item *PS_Function_rlineto(PS_Environment *Environment)
{
    return numbersOp<2>(Environment, true, [Environment](PS_Graphic_State *G, float *V) {
        return lineTo(Environment, G, G->GState_User_Curr_X + V[0], G->GState_User_Curr_Y + V[1]);
    });
}

PS_Item *PS_Function_curveto(PS_Environment *Environment)
{
    return numbersOp<6>(Environment, true,
                        [Environment](PS_Graphic_State *G, float *V) { return curveTo(Environment, G, V); });
}

PS_Item *PS_Function_rcurveto(PS_Environment *Environment)
{
    return numbersOp<6>(Environment, true, [Environment](PS_Graphic_State *G, float *V) {
        // With the current point (100,100), the offsets 10 0 20 10 30 10 give (110,100), (120,110)
        // and (130,110); they do not add up from one point to the next.
        for (int i = 0; i < 6; i += 2) {
            V[i] += G->GState_User_Curr_X; // each offset from the same current point
            V[i + 1] += G->GState_User_Curr_Y;
        }
        return curveTo(Environment, G, V);
    });
}

PS_Item *PS_Function_closepath(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    // With no subpath to close this is no error, and nothing is changed.
    if (!g->Curr_Path || !g->Curr_Segment || !g->Curr_Path->Contour)
        return nullptr;
    // The first segment of a contour is its move, so its Xm, Ym is the start of the subpath,
    // already in device space.
    float xs = g->Curr_Path->Contour->Xm, ys = g->Curr_Path->Contour->Ym;
    PS_Segment *s = PS_Create_Closepath_Segment(Environment, g->Curr_Segment->Link, g->GState_Dev_Curr_X,
                                                g->GState_Dev_Curr_Y, xs, ys);
    if (!s)
        return PS_VM_Error(Environment);
    g->Curr_Segment = s;
    g->GState_Dev_Curr_X = xs;
    g->GState_Dev_Curr_Y = ys;
    g->GState_User_Curr_X = xs;
    g->GState_User_Curr_Y = ys;
    // Only the device form of the start is on record, so the user point is derived from it through
    // the inverse matrix, in place.
    PS_Transform(g->GState_User_Curr_X, g->GState_User_Curr_Y, g->CTM_Inverse);
    PS_Path *p = openRecord(Environment, g, false);
    if (!p)
        return PS_VM_Error(Environment);
    // The mark keeps moveTo from reusing this record. Drawing operators that follow append to it,
    // so they start a new subpath at the point just closed to.
    p->Closepath_Move = true;
    g->Curr_Segment = PS_Create_Move_Segment(Environment, p->Contour, xs, ys);
    return g->Curr_Segment ? nullptr : PS_VM_Error(Environment);
}

PS_Item *PS_Function_arc(PS_Environment *Environment) { return arcOp(Environment, true); }
PS_Item *PS_Function_arcn(PS_Environment *Environment) { return arcOp(Environment, false); }

PS_Item *PS_Function_arcto(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    PS_Item *it[5];
    float v[5];
    if (!g->GState_Position_Set)
        return PS_Get_Error_Item(Environment, "nocurrentpoint");
    if (PS_Item *err = PS_Type_Check(Environment, Number, Number, Number, Number, Number))
        return err;
    // The radius alone is popped for the range check, so an error has just one item to put back.
    popNumbers(Environment, 1, it + 4, v + 4);
    float r = v[4];
    if (r < 0)
        return fail(Environment, 1, it + 4, PS_Get_Error_Item(Environment, "rangecheck"));
    popNumbers(Environment, 4, it, v);
    ArcTo a{};
    // The tangents are worked out in user space from the stored user point, before the path is
    // touched; with undefinedresult all five operands go back and the path is as it was.
    if (PS_Item *err = PS_ArcTo(Environment, g->GState_User_Curr_X, g->GState_User_Curr_Y, v[0], v[1], v[2], v[3], r,
                                a))
        return fail(Environment, 5, it, err);
    bool ok = haveRecord(Environment, g);
    float xt1 = a.pX0, yt1 = a.pY0;
    PS_Transform(xt1, yt1, g->CTM);
    if (ok) {
        // This line is appended even if the current point is already the tangent point. For legs
        // in one line it ends at the corner and is all that arcto draws.
        PS_Segment *s = PS_Create_Line_Segment(Environment, g->Curr_Segment->Link, g->GState_Dev_Curr_X,
                                               g->GState_Dev_Curr_Y, xt1, yt1);
        ok = s != nullptr;
        if (s)
            g->Curr_Segment = s;
    }
    if (ok && !a.Degeneriert)
        ok = arcSegment(Environment, g, xt1, yt1, a.Xm, a.Ym, r, a.Phi1, a.Phi2, a.CCW);
    if (!ok)
        return fail(Environment, 5, it, PS_VM_Error(Environment));
    // Operands are released only after the last step that may still need to push them back.
    release(Environment, 5, it);
    g->GState_User_Curr_X = a.pX1;
    g->GState_User_Curr_Y = a.pY1;
    float x = a.pX1, y = a.pY1;
    PS_Transform(x, y, g->CTM);
    g->GState_Dev_Curr_X = x;
    g->GState_Dev_Curr_Y = y;
    // The order leaves the second tangent point's y on top. The results are in user space, as
    // PS_ArcTo gave them, and the current point has already moved to the second tangent point.
    for (float result : {a.pX0, a.pY0, a.pX1, a.pY1})
        if (PS_Item *err = PS_Push_Oper_Checked(Environment, PS_Create_Real_Item(Environment, result)))
            return err;
    return nullptr;
}

PS_Item *PS_Function_reversepath(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    if (!g->Curr_Path || !g->Curr_Path->Contour)
        return nullptr;
    // The head is remembered because the reversal empties Contour. It becomes the tail with a null
    // Link, which is where later segments must be appended.
    PS_Segment *first = g->Curr_Path->Contour, *reversed = nullptr;
    // The work charged follows the number of segments moved, at a quarter of what PS_Work_Segments
    // gives.
    PS_Spend_Work(Environment, PS_Work_Segments(PS_Inverse_Orientation(g->Curr_Path->Contour, reversed)) / 4);
    g->Curr_Path->Contour = reversed;
    g->Curr_Segment = first; // the former first segment, now the last
    return nullptr;
}

PS_Item *PS_Function_flattenpath(PS_Environment *Environment)
{
    if (!Environment)
        utilOutputText("(PS_Path_Operator : flatternpath) Fatal Environment ist NIL\n");
    return nullptr;
}

PS_Item *PS_Function_strokepath(PS_Environment *Environment)
{
    if (!Environment)
        utilOutputText("(PS_Path_Operator : strokepath) Fatal Environment ist NIL\n");
    return nullptr;
}

namespace {
// The current path joins the clipping path (which holds every clip since
// the last initclip, each marked with its number and rule: the clip is
// their intersection).
PS_Item *clipBy(PS_Environment *Environment, bool Even_Odd)
{
    PS_GSTATE_OR_RETURN(g);
    if (!g->Path)
        return nullptr;
    bool complete = true;
    // A copy is taken so that the current path stays usable after the clip, for instance for a
    // stroke, and so that marking the records does not touch it.
    PS_Path *copy = PS_Path_Copy(Environment, g->Path, complete);
    if (!complete)
        return PS_VM_Error(Environment);
    static uint32_t stamps = 0;
    // 0 is reserved for the page's default clip, so the counter steps over it when it wraps: after
    // 4294967295 comes 0, which is passed over, and the stamp is 1.
    const uint32_t stamp = ++stamps ? stamps : ++stamps;
    int32_t line = 0, column = 0;
    PS_Current_Place(Environment, line, column);
    PS_Path *last = copy;
    // Every subpath of this clip gets the same stamp, rule and place, which is what tells them
    // apart from the records of earlier clips in the one chain. The loop also finds the last
    // record for the link below.
    for (PS_Path *p = copy; p; p = p->Link) {
        p->Clip_Stamp = stamp;
        p->Clip_Even_Odd = Even_Odd;
        p->Clip_Line = line;
        p->Clip_Column = column;
        last = p;
    }
    // The earlier chain is hung behind the new records and not written to, because saved graphics
    // states may share it. The hold that Clipping_Path had on it passes to this link, so no holder
    // count changes.
    last->Link = g->Clipping_Path;
    g->Clipping_Path = copy;
    return nullptr;
}
} // namespace

PS_Item *PS_Function_clip(PS_Environment *Environment) { return clipBy(Environment, false); }

PS_Item *PS_Function_eoclip(PS_Environment *Environment) { return clipBy(Environment, true); }

PS_Item *PS_Function_initclip(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    // Records that another graphics state still holds are only counted down, so a saved state
    // keeps its clip.
    PS_Delete_Path(Environment, g->Clipping_Path);
    return nullptr;
}

PS_Item *PS_Function_clippath(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    PS_Kill_Path(Environment);
    bool complete = true;
    // The path operators change their records, while clip records may be shared; hence a copy and
    // not the chain itself.
    g->Path = PS_Path_Copy(Environment, g->Clipping_Path, complete);
    g->Curr_Path = g->Path;
    // Curr_Path must be the last record, or openRecord would not append at the proper place. An
    // empty clip leaves it null and the new record becomes the whole path.
    while (g->Curr_Path && g->Curr_Path->Link)
        g->Curr_Path = g->Curr_Path->Link;
    // A further record holding only a move to the device current point follows the clip outlines,
    // so later segments start there and do not extend a copied outline.
    PS_Path *p = complete ? openRecord(Environment, g, true) : nullptr;
    g->Curr_Segment = p ? PS_Create_Move_Segment(Environment, p->Contour, g->GState_Dev_Curr_X, g->GState_Dev_Curr_Y)
                        : nullptr;
    // A refusal at any of these steps ends here: what was built is dropped, so no half copy
    // remains as the current path.
    if (!g->Curr_Segment) {
        PS_Kill_Path(Environment);
        return PS_VM_Error(Environment);
    }
    g->GState_Position_Set = true;
    return nullptr;
}

bool PS_Path_Move_To(PS_Environment *Environment, float X, float Y, bool Merge)
{
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    // False stands for a missing graphics state as well as for a refused record.
    return g && moveTo(Environment, g, X, Y, Merge);
}

bool PS_Path_Line_To(PS_Environment *Environment, float X, float Y)
{
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    return g && lineTo(Environment, g, X, Y);
}

bool PS_Path_Curve_To(PS_Environment *Environment, float X1, float Y1, float X2, float Y2, float X3, float Y3)
{
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    // curveTo overwrites its six values with device coordinates, so it gets an array of its own.
    float p[6] = {X1, Y1, X2, Y2, X3, Y3};
    return g && curveTo(Environment, g, p);
}

bool PS_Path_Have_Record(PS_Environment *Environment)
{
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    return g && haveRecord(Environment, g);
}

PS_Item *PS_Function_charpath(PS_Environment *Environment)
{
    PS_GSTATE_OR_RETURN(g);
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_BOOLEAN, PS_TYPE_STRING))
        return err;
    if (!g->GState_Position_Set)
        return PS_Get_Error_Item(Environment, "nocurrentpoint");
    // Taking the flag off leaves the string on top, where show expects its operand.
    PS_Item *flag = PS_Pop_Oper(Environment);
    PS_Deaccess_Item(Environment, flag);
    PS_Item *fill = PS_Lookup_Dict_by_Name(Environment->PS_System_Dict, Varying("fill"));
    if (fill && fill->Item_Type == PS_TYPE_OpCode) {
        // The operator item in the system dictionary is changed itself, so fill does nothing for
        // whoever runs it through that item in the meantime. The entry is kept to be put back
        // below.
        PS_Function entry = fill->UU.U9.Proc_Entry;
        fill->UU.U9.Proc_Entry = PS_Null_Function;
        PS_Item *show = PS_Create_OpCode_Item(Environment, PS_OP_show);
        if (show && PS_Push_Exec(Environment, show)) {
            // show has to run to its end inside this call; were it merely queued, fill would have
            // its entry back before the glyphs were drawn.
            PS_Item *err = PS_Execute_Nested(Environment);
            PS_Deaccess_Item(Environment, err);
        } else {
            PS_Discard_Item(Environment, show);
        }
        // Reached from both branches, so fill works again even when show could not be created or
        // queued.
        fill->UU.U9.Proc_Entry = entry;
    }
    PS_Deaccess_Item(Environment, fill);
    return nullptr;
}
