// Matrices and coordinate transforms, and the matrix operators.
#include "ps_matrix.h"

#include <cmath>
#include <cstring>

#include "ps_error.h"
#include "ps_gstate.h"
#include "ps_stack.h"
#include "util_out.h"

namespace {

constexpr PS_Item_Type_Set Number = PS_TYPE_INTEGER | PS_TYPE_REAL;

// Element I (0 to 5) of a checked matrix item: its real item, or null.
PS_Item *element(PS_Item *Matrix, int32_t I)
{
    PS_Item **slot = PS_Array_Slot(Matrix, I);
    return slot ? *slot : nullptr;
}

// Writes the value into the real item already in the slot, so no memory is asked for and nothing
// can be refused. An element that is missing or not real is skipped silently, so PS_Matrix_Check
// has to turn integers into reals first.
void setElement(PS_Item *Matrix, int32_t I, float V)
{
    PS_Item *e = element(Matrix, I);
    if (e && e->Item_Type == PS_TYPE_REAL)
        e->UU.Real_Val = V;
}

float valueOf(PS_Item *Matrix, int32_t I) { return PS_Get_Number(element(Matrix, I)); }

// Sums are formed in long double and cut to float once at the end, so that the single terms are
// not rounded one by one.
float rounded(long double V) { return static_cast<float>(V); }

// The two-form operators: the numbers (Count of them, the topmost last)
// and, when the top operand is an array, the checked matrix. Nothing is
// popped on failure.
PS_Item *takeOperands(PS_Environment *Environment, int Count, PS_Item **Numbers, PS_Item *&Matrix)
{
    // A null Matrix after success tells the caller that the operator was used without a matrix
    // operand.
    Matrix = nullptr;
    if (PS_Item *err = PS_Type_Check(Environment, Number | PS_TYPE_ARRAY))
        return err;
    PS_Item *top = PS_Pop_Oper(Environment);
    if (top->Item_Type == PS_TYPE_ARRAY) {
        PS_Item *err = PS_Matrix_Check(Environment, top);
        // With the array popped, the numbers are now the topmost operands, so this check covers
        // exactly the Count items below it.
        if (!err)
            err = Count == 1 ? PS_Type_Check(Environment, Number) : PS_Type_Check(Environment, Number, Number);
        if (err) {
            // The matrix goes back on top of the operands still lying there, so the stack has its
            // old depth and order when the error is raised.
            PS_Push_Back_Oper(Environment, top);
            return err;
        }
        Matrix = top;
        // The stack yields the last operand first, so the array is filled from its end: for "3 4 M
        // translate", 4 goes to Numbers[1] and then 3 to Numbers[0]. The caller now owns one
        // reference to every popped item and must release it.
        for (int i = Count - 1; i >= 0; i--)
            Numbers[i] = PS_Pop_Oper(Environment);
        return nullptr;
    }
    Numbers[Count - 1] = top;
    if (Count == 2) {
        // The first check covered the top operand alone; the second number is tested here before
        // it is popped.
        if (PS_Item *err = PS_Type_Check(Environment, Number)) {
            PS_Push_Back_Oper(Environment, top);
            return err;
        }
        Numbers[0] = PS_Pop_Oper(Environment);
    }
    return nullptr;
}

// C becomes A x B. Points are column vectors here, so B acts on a point first and A second.
void multiply(const float (*A)[3], const float (*B)[3], MTH_3x3_Matrix &C) { MTH_Matrix_Multiply_3(A, B, C); }

// CTM := CTM x M.
void concatCTM(PS_Environment *Environment, const float (*M)[3])
{
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    if (!g)
        return;
    // The product is formed in a local matrix and installed through PS_Set_CTM, because the
    // inverse and the user space current point must follow every change of the CTM.
    MTH_3x3_Matrix c;
    multiply(g->CTM, M, c);
    PS_Set_CTM(Environment, c);
}

// transform, dtransform, itransform, idtransform.
PS_Item *transformOp(PS_Environment *Environment, bool Inverse, bool Delta)
{
    PS_Item *n[2] = {nullptr, nullptr}, *m = nullptr;
    if (PS_Item *err = takeOperands(Environment, 2, n, m))
        return err;
    MTH_3x3_Matrix t;
    if (m) {
        MTH_3x3_Matrix given;
        PS_Matrix_Item_To_MTH_Matrix(m, given);
        if (Inverse)
            MTH_Matrix_Inverse_3(given, t);
        else
            std::memcpy(t, given, sizeof t);
    } else if (PS_Graphic_State *g = PS_Get_Current_GState(Environment)) {
        // PS_Set_CTM stores the inverse along with the CTM, so no inversion is needed per point,
        // unlike for a matrix operand.
        std::memcpy(t, Inverse ? g->CTM_Inverse : g->CTM, sizeof t);
    } else {
        std::memcpy(t, MTH_3x3_Unit_Matrix, sizeof t);
    }
    PS_Item *x = nullptr, *y = nullptr;
    if (Delta)
        PS_Items_Delta_Transform(Environment, n[0], n[1], t, x, y);
    else
        PS_Items_Transform(Environment, n[0], n[1], t, x, y);
    // The results are new items of their own, so the operands can be let go before it is known
    // whether both creations succeeded.
    PS_Release_Items(Environment, {n[0], n[1], m});
    // Either creation may have been refused on its own; the one that succeeded is held by no slot
    // yet and would stay alive unless discarded.
    if (!x || !y) {
        PS_Discard_Item(Environment, x);
        PS_Discard_Item(Environment, y);
        return PS_VM_Error(Environment);
    }
    // x goes first so that y ends on top, the order in which the operands came.
    PS_Item *err = PS_Push_Oper_Checked(Environment, x);
    if (err) {
        // y was not offered to the stack yet, so it still has to be dropped here.
        PS_Discard_Item(Environment, y);
        return err;
    }
    return PS_Push_Oper_Checked(Environment, y);
}

// identmatrix, defaultmatrix, currentmatrix: the operand filled in place.
PS_Item *fillOperand(PS_Environment *Environment, const float (*M)[3])
{
    if (PS_Item *err = PS_Op_Stack_Check(Environment, 1))
        return err;
    // The operand is read without popping: filled in place, it is already the operator's result at
    // the top of the stack.
    PS_Item *m = PS_Get_Oper(Environment, 1);
    if (PS_Item *err = PS_Matrix_Check(Environment, m))
        return err;
    PS_MTH_Matrix_To_Matrix_Item(Environment, M, m);
    return nullptr;
}

// setmatrix and concat: the top operand popped, checked (pushed back on
// failure) and handed over as a 3x3 matrix.
template <typename UseFn> PS_Item *withMatrixOperand(PS_Environment *Environment, UseFn Use)
{
    // The caller must have made sure that the stack holds an operand; its type and length are
    // tested after the pop.
    PS_Item *m = PS_Pop_Oper(Environment);
    if (PS_Item *err = PS_Matrix_Check(Environment, m)) {
        PS_Push_Back_Oper(Environment, m);
        return err;
    }
    MTH_3x3_Matrix t;
    PS_Matrix_Item_To_MTH_Matrix(m, t);
    // Use works on the copy t, so the item can be released right after it.
    Use(t);
    PS_Deaccess_Item(Environment, m);
    return nullptr;
}

// translate, scale and rotate: without a matrix operand the CTM is
// multiplied by the elementary matrix Make builds, with one the matrix is
// changed in place by Change and pushed back.
template <typename MakeFn, typename ChangeFn>
PS_Item *elementaryOp(PS_Environment *Environment, int Count, MakeFn Make, ChangeFn Change)
{
    PS_Item *n[2] = {nullptr, nullptr}, *m = nullptr;
    if (PS_Item *err = takeOperands(Environment, Count, n, m))
        return err;
    // For rotate, with Count 1, n[1] is still null and v[1] carries no operand; the functions
    // rotate passes read V[0] alone.
    float v[2] = {PS_Get_Number(n[0]), PS_Get_Number(n[1])};
    PS_Release_Items(Environment, {n[0], n[1]});
    if (!m) {
        MTH_3x3_Matrix e;
        Make(e, v);
        concatCTM(Environment, e);
        return nullptr;
    }
    Change(m, v);
    PS_Push_Oper(Environment, m); // into the slot it left
    // PS_Push_Oper takes a reference for the slot, so the one received from the pop is given up.
    // The order matters: releasing first could bring the count to 0 and delete the matrix.
    PS_Deaccess_Item(Environment, m);
    return nullptr;
}

} // namespace

// Returns null for an array of six numbers, else an error item: "typecheck" for a wrong object or
// element, "rangecheck" for another length. Checking also normalises: integer elements are
// replaced by reals in the array's shared body, which the in-place writes of setElement rely on.
// Elements converted before a failure stay converted.
PS_Item *PS_Matrix_Check(PS_Environment *Environment, PS_Item *&Matrix)
{
    if (!Matrix || Matrix->Item_Type != PS_TYPE_ARRAY || !Matrix->UU.Array_Val)
        return PS_Get_Error_Item(Environment, "typecheck");
    if (PS_Array_Length(Matrix) != 6)
        return PS_Get_Error_Item(Environment, "rangecheck");
    bool typecheck = false, refused = false;
    for (int32_t i = 0; i < 6; i++) {
        PS_Item **slot = PS_Array_Slot(Matrix, i);
        PS_Item *e = slot ? *slot : nullptr;
        if (e && e->Item_Type == PS_TYPE_INTEGER) {
            // A new item takes the slot instead of the integer being altered, since other places
            // may hold that same integer item.
            PS_Item *r = PS_Create_Real_Item(Environment, static_cast<float>(e->UU.Integer_Val));
            if (!r) {
                // The loop goes on to the last element; a refused block is noted and later
                // outranks a wrong type.
                refused = true;
                continue;
            }
            // The new item starts at count 0 and needs the slot's reference; the old item loses
            // the one the slot held and may be deleted by that.
            PS_Access_Item(r);
            PS_Deaccess_Item(Environment, *slot);
            *slot = r;
        } else if (!e || e->Item_Type != PS_TYPE_REAL) {
            typecheck = true;
        }
    }
    if (refused)
        return PS_VM_Error(Environment);
    return typecheck ? PS_Get_Error_Item(Environment, "typecheck") : nullptr;
}

// Unpacks [a b c d tx ty] by columns: a b fill column 0, c d column 1, tx ty column 2, and the
// bottom row becomes 0 0 1. Anything but an array leaves the result unwritten, and an element that
// is no number leaves its cell so; callers with uninitialised matrices therefore run
// PS_Matrix_Check first.
void PS_Matrix_Item_To_MTH_Matrix(PS_Item *Matrix_Item, MTH_3x3_Matrix &MTH_Matrix)
{
    if (!Matrix_Item || Matrix_Item->Item_Type != PS_TYPE_ARRAY || !Matrix_Item->UU.Array_Val)
        return;
    static const int row[6] = {0, 1, 0, 1, 0, 1}, col[6] = {0, 0, 1, 1, 2, 2};
    for (int32_t i = 0; i < 6; i++) {
        PS_Item *e = element(Matrix_Item, i);
        if (e && (e->Item_Type == PS_TYPE_INTEGER || e->Item_Type == PS_TYPE_REAL))
            MTH_Matrix[row[i]][col[i]] = PS_Get_Number(e);
    }
    MTH_Matrix[2][0] = MTH_Matrix[2][1] = 0.0f;
    MTH_Matrix[2][2] = 1.0f;
}

void PS_MTH_Matrix_To_Matrix_Item(PS_Environment *Environment, const float (*MTH_Matrix)[3], PS_Item *&Matrix_Item)
{
    if (!Matrix_Item)
        return;
    // Besides validating, this turns integer elements into reals; without it setElement would skip
    // them and leave old values among the new ones.
    if (PS_Item *err = PS_Matrix_Check(Environment, Matrix_Item)) {
        utilOutputText(" PS_MTH_Matrix_To_Matrix_Item Matrix invalid \n");
        // The function returns nothing, so the error ends here as a text message and its item is
        // released.
        PS_Deaccess_Item(Environment, err);
        return;
    }
    // The same column order as in PS_Matrix_Item_To_MTH_Matrix; the two must stay in step. The
    // bottom row is not stored.
    setElement(Matrix_Item, 0, MTH_Matrix[0][0]);
    setElement(Matrix_Item, 1, MTH_Matrix[1][0]);
    setElement(Matrix_Item, 2, MTH_Matrix[0][1]);
    setElement(Matrix_Item, 3, MTH_Matrix[1][1]);
    setElement(Matrix_Item, 4, MTH_Matrix[0][2]);
    setElement(Matrix_Item, 5, MTH_Matrix[1][2]);
}

// Makes the identity [1 0 0 1 0 0] with a separate real item in every slot. The array comes back
// with count 0, or null when any block was refused.
PS_Item *PS_Create_Matrix_Item(PS_Environment *Environment)
{
    PS_Item *m = PS_Create_Array_Item(Environment, 6);
    if (!m)
        return nullptr;
    static const float unit[6] = {1, 0, 0, 1, 0, 0};
    for (int32_t i = 0; i < 6; i++) {
        PS_Item *r = PS_Create_Real_Item(Environment, unit[i]);
        if (!r) {
            // Deleting the array also releases the elements stored so far.
            PS_Delete_Item(Environment, m);
            return nullptr;
        }
        PS_Access_Item(r);
        *PS_Array_Slot(m, i) = r;
    }
    return m;
}

// For the matrix [2 0 0 3 10 20] the point (5, 1) becomes (2*5 + 10, 3*1 + 20) = (20, 23).
void PS_Transform(float &X, float &Y, const float (*Matrix)[3])
{
    // Both inputs are copied first, because X is overwritten before Y is computed from it.
    long double x = X, y = Y;
    X = rounded(Matrix[0][0] * x + Matrix[0][1] * y + Matrix[0][2]);
    Y = rounded(Matrix[1][0] * x + Matrix[1][1] * y + Matrix[1][2]);
}

// Leaves out the translation, as fits distances: with [2 0 0 3 10 20] the vector (5, 1) becomes
// (10, 3).
void PS_Delta_Transform(float &DX, float &DY, const float (*Matrix)[3])
{
    long double x = DX, y = DY;
    DX = rounded(Matrix[0][0] * x + Matrix[0][1] * y);
    DY = rounded(Matrix[1][0] * x + Matrix[1][1] * y);
}

// Accepts integer or real items and makes two real items with count 0. Either may be null when
// memory is refused, so the caller has to test both.
void PS_Items_Transform(PS_Environment *Environment, PS_Item *X, PS_Item *Y, const float (*Matrix)[3], PS_Item *&Xt,
                        PS_Item *&Yt)
{
    float x = PS_Get_Number(X), y = PS_Get_Number(Y);
    PS_Transform(x, y, Matrix);
    Xt = PS_Create_Real_Item(Environment, x);
    Yt = PS_Create_Real_Item(Environment, y);
}

void PS_Items_Delta_Transform(PS_Environment *Environment, PS_Item *X, PS_Item *Y, const float (*Matrix)[3],
                              PS_Item *&Xt, PS_Item *&Yt)
{
    float x = PS_Get_Number(X), y = PS_Get_Number(Y);
    PS_Delta_Transform(x, y, Matrix);
    Xt = PS_Create_Real_Item(Environment, x);
    Yt = PS_Create_Real_Item(Environment, y);
}

void PS_Set_CTM(PS_Environment *Environment, const float (*Matrix)[3])
{
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    if (!g)
        return;
    MTH_3x3_Matrix m;
    std::memcpy(m, Matrix, sizeof m); // Matrix may be the CTM itself
    std::memcpy(g->CTM, m, sizeof m);
    // The inverse has to be renewed before the current point below is computed with it.
    MTH_Matrix_Inverse_3(g->CTM, g->CTM_Inverse);
    // The current point stays where it is on the device; its user coordinates are found anew. With
    // a CTM that scales by 2, device (10, 20) becomes user (5, 10).
    g->GState_User_Curr_X = g->GState_Dev_Curr_X;
    g->GState_User_Curr_Y = g->GState_Dev_Curr_Y;
    PS_Transform(g->GState_User_Curr_X, g->GState_User_Curr_Y, g->CTM_Inverse);
}

void PS_Rotation_Matrix(MTH_3x3_Matrix &M, float Angle)
{
    // Degrees become radians with the sign reversed, as passed to MTH_Matrix_Rotate: an Angle of
    // 90 gives about -1.5708.
    float radians = static_cast<float>(static_cast<double>(Angle) * 3.141592654 / -180.0);
    MTH_Matrix_Rotate(M, radians);
}

PS_Item *PS_Function_matrix(PS_Environment *Environment)
{
    return PS_Push_Oper_Checked(Environment, PS_Create_Matrix_Item(Environment));
}

PS_Item *PS_Function_initmatrix(PS_Environment *Environment)
{
    MTH_3x3_Matrix d;
    PS_Get_Default_Matrix(Environment, d);
    PS_Set_CTM(Environment, d);
    return nullptr;
}

PS_Item *PS_Function_identmatrix(PS_Environment *Environment)
{
    return fillOperand(Environment, MTH_3x3_Unit_Matrix);
}

PS_Item *PS_Function_defaultmatrix(PS_Environment *Environment)
{
    MTH_3x3_Matrix d;
    PS_Get_Default_Matrix(Environment, d);
    return fillOperand(Environment, d);
}

PS_Item *PS_Function_currentmatrix(PS_Environment *Environment)
{
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    // Without a graphics state the operand receives the identity, as transformOp assumes in that
    // case too.
    return fillOperand(Environment, g ? g->CTM : MTH_3x3_Unit_Matrix);
}

PS_Item *PS_Function_setmatrix(PS_Environment *Environment)
{
    // Just the depth is tested here; PS_Matrix_Check in withMatrixOperand judges the type.
    if (PS_Item *err = PS_Op_Stack_Check(Environment, 1))
        return err;
    return withMatrixOperand(Environment, [Environment](const float (*M)[3]) { PS_Set_CTM(Environment, M); });
}

PS_Item *PS_Function_translate(PS_Environment *Environment)
{
    return elementaryOp(
        Environment, 2, [](MTH_3x3_Matrix &T, const float *V) { MTH_Matrix_Set_Translate(T, V[0], V[1]); },
        [](PS_Item *M, const float *V) {
            // Equals M x T worked out by hand: the shift passes through the linear part and is
            // added to the old translation. For [2 0 0 3 10 20] and a shift of 5 1, tx is 10 + 2*5
            // = 20 and ty is 20 + 3*1 = 23.
            long double a = valueOf(M, 0), b = valueOf(M, 1), c = valueOf(M, 2), d = valueOf(M, 3);
            setElement(M, 4, rounded(valueOf(M, 4) + a * V[0] + c * V[1]));
            setElement(M, 5, rounded(valueOf(M, 5) + b * V[0] + d * V[1]));
        });
}

PS_Item *PS_Function_scale(PS_Environment *Environment)
{
    return elementaryOp(
        Environment, 2, [](MTH_3x3_Matrix &S, const float *V) { MTH_Matrix_Set_Scale(S, V[0], V[1]); },
        [](PS_Item *M, const float *V) {
            // i / 2 picks the factor by column: elements 0 and 1 take V[0], 2 and 3 take V[1], and
            // the translation stays. Scaling [2 0 0 3 10 20] by 4 5 gives [8 0 0 15 10 20].
            for (int i = 0; i < 4; i++)
                setElement(M, i, valueOf(M, i) * V[i / 2]);
        });
}

PS_Item *PS_Function_rotate(PS_Environment *Environment)
{
    return elementaryOp(
        Environment, 1, [](MTH_3x3_Matrix &R, const float *V) { PS_Rotation_Matrix(R, V[0]); },
        [Environment](PS_Item *M, const float *V) {
            MTH_3x3_Matrix r, t, p;
            PS_Rotation_Matrix(r, V[0]);
            PS_Matrix_Item_To_MTH_Matrix(M, t);
            // The rotation stands on the right, as in concatCTM, so it acts on points before the
            // matrix's earlier contents.
            multiply(t, r, p);
            PS_MTH_Matrix_To_Matrix_Item(Environment, p, M);
        });
}

PS_Item *PS_Function_concat(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_ARRAY))
        return err;
    return withMatrixOperand(Environment, [Environment](const float (*M)[3]) { concatCTM(Environment, M); });
}

PS_Item *PS_Function_concatmatrix(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_ARRAY, PS_TYPE_ARRAY, PS_TYPE_ARRAY))
        return err;
    // m3, the topmost, is the array that receives the product and is pushed back as the result.
    PS_Item *m3 = PS_Pop_Oper(Environment);
    PS_Item *m2 = PS_Pop_Oper(Environment);
    PS_Item *m1 = PS_Pop_Oper(Environment);
    PS_Item *err = PS_Matrix_Check(Environment, m1);
    if (!err)
        err = PS_Matrix_Check(Environment, m2);
    if (!err)
        err = PS_Matrix_Check(Environment, m3);
    if (err) {
        // Pushed back deepest first, which restores the order m1 m2 m3.
        PS_Push_Back_Oper(Environment, m1);
        PS_Push_Back_Oper(Environment, m2);
        PS_Push_Back_Oper(Environment, m3);
        return err;
    }
    MTH_3x3_Matrix a, b, c;
    // Both factors are copied out before m3 is written, so m3 may be the same array as m1 or m2.
    PS_Matrix_Item_To_MTH_Matrix(m1, a);
    PS_Matrix_Item_To_MTH_Matrix(m2, b);
    multiply(b, a, c); // m1 applied first
    PS_MTH_Matrix_To_Matrix_Item(Environment, c, m3);
    PS_Release_Items(Environment, {m1, m2});
    PS_Push_Oper(Environment, m3);
    PS_Deaccess_Item(Environment, m3);
    return nullptr;
}

PS_Item *PS_Function_transform(PS_Environment *Environment) { return transformOp(Environment, false, false); }
PS_Item *PS_Function_dtransform(PS_Environment *Environment) { return transformOp(Environment, false, true); }
// Undoes transform: with a CTM of [2 0 0 3 10 20], 20 23 gives 5 1.
PS_Item *PS_Function_itransform(PS_Environment *Environment) { return transformOp(Environment, true, false); }
// The inverse for distances, without translation: with that same CTM, 10 3 gives 5 1.
PS_Item *PS_Function_idtransform(PS_Environment *Environment) { return transformOp(Environment, true, true); }

PS_Item *PS_Function_invertmatrix(PS_Environment *Environment)
{
    if (PS_Item *err = PS_Type_Check(Environment, PS_TYPE_ARRAY, PS_TYPE_ARRAY))
        return err;
    PS_Item *m2 = PS_Pop_Oper(Environment);
    PS_Item *m1 = PS_Pop_Oper(Environment);
    PS_Item *err = PS_Matrix_Check(Environment, m2);
    if (!err)
        err = PS_Matrix_Check(Environment, m1);
    if (err) {
        PS_Push_Back_Oper(Environment, m1);
        PS_Push_Back_Oper(Environment, m2);
        return err;
    }
    MTH_3x3_Matrix a, inv;
    // m1 is read out completely before m2 is filled, so both operands may be one array. Inverting
    // [2 0 0 4 10 20] gives [0.5 0 0 0.25 -5 -5].
    PS_Matrix_Item_To_MTH_Matrix(m1, a);
    MTH_Matrix_Inverse_3(a, inv); // a singular matrix gives its adjugate
    PS_MTH_Matrix_To_Matrix_Item(Environment, inv, m2);
    PS_Deaccess_Item(Environment, m1);
    // As in concatmatrix, the push takes its own reference before the popped one is dropped.
    PS_Push_Oper(Environment, m2);
    PS_Deaccess_Item(Environment, m2);
    return nullptr;
}
