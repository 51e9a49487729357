// The graphics state record: creation, initial values, initgraphics.
#include "ps_gstate.h"

#include <cstring>

#include "ps_error.h"
#include "ps_exec.h"
#include "ps_stack.h"

namespace {

// Each slot gives up its own reference, so a procedure shared by all four is released four times,
// matching the four taken in PS_Init_Graphic_State.
void releaseProcs(PS_Environment *Environment, PS_Graphic_State *G)
{
    for (PS_Item *&p : G->Screen_Color_Proc)
        PS_Deaccess_Item(Environment, p);
}

// The page rectangle 0 0 612 792 as a clipping path of line width 0.
bool defaultClip(PS_Environment *Environment, PS_Path *&Clip)
{
    PS_Path *p = PS_Create_Path(Environment, Clip);
    if (!p)
        return false;
    p->Liniendicke = 0.0f;
    PS_Segment *&c = p->Contour;
    bool ok = PS_Create_Move_Segment(Environment, c, 0, 0) && PS_Create_Line_Segment(Environment, c, 0, 0, 612, 0) &&
              PS_Create_Line_Segment(Environment, c, 612, 0, 612, 792) &&
              PS_Create_Line_Segment(Environment, c, 612, 792, 0, 792) &&
              PS_Create_Closepath_Segment(Environment, c, 0, 792, 0, 0);
    // A clip refused partway is deleted, so no partial outline is left to clip against.
    if (!ok)
        PS_Delete_Path(Environment, Clip);
    return ok;
}

} // namespace

// Serves a new record and one in use alike: old procedures, paths, dash and device are released
// before they are replaced, so a new record must arrive with null pointers. A refused block only
// clears ok; the remaining fields still get their values. A null state counts as success.
bool PS_Init_Graphic_State(PS_Environment *Environment, PS_Graphic_State *GState)
{
    if (!GState)
        return true;
    bool ok = true;
    PS_Get_Default_Matrix(Environment, GState->CTM);
    // The inverse has to be renewed with each change of CTM.
    MTH_Matrix_Inverse_3(GState->CTM, GState->CTM_Inverse);
    GState->RGBG_Color_Red = GState->RGBG_Color_Green = GState->RGBG_Color_Blue = 0.0f;
    GState->RGBG_Color_Gray = RGB_to_Gray(0.0f, 0.0f, 0.0f);
    for (int i = 0; i < 4; i++) {
        GState->Screen_Color_Frequency[i] = 60.0f;
        GState->Screen_Color_Angle[i] = 45.0f;
    }
    releaseProcs(Environment, GState);
    PS_Item *proc = PS_Create_Array_Item(Environment, 0);
    if (proc) {
        proc->Attribute = PS_Attr_Executable;
        for (PS_Item *&p : GState->Screen_Color_Proc) {
            p = proc;
            PS_Access_Item(p);
        }
    } else {
        ok = false;
    }
    GState->GState_Build_Type1_Font = false;
    GState->GState_Space_Curr_X = GState->GState_Space_Curr_Y = 0.0f;
    GState->GState_User_Curr_X = GState->GState_User_Curr_Y = 0.0f;
    GState->GState_Dev_Curr_X = GState->GState_Dev_Curr_Y = 0.0f;
    // Curr_Path and Curr_Segment point into Path, so they are cleared together with it.
    PS_Delete_Path(Environment, GState->Path);
    GState->Curr_Path = nullptr;
    GState->Curr_Segment = nullptr;
    GState->GState_Position_Set = false;
    PS_Delete_Path(Environment, GState->Clipping_Path);
    if (!defaultClip(Environment, GState->Clipping_Path))
        ok = false;
    GState->Dash_Offset = 0.0f;
    PS_Deaccess_Item(Environment, GState->Dash_Pattern);
    GState->Dash_Pattern = PS_Create_Array_Item(Environment, 0);
    if (GState->Dash_Pattern)
        PS_Access_Item(GState->Dash_Pattern);
    else
        ok = false;
    GState->Line_Width = 1.0f;
    GState->Line_Cap = 0;
    GState->Line_Join = 0;
    GState->Miter_Limit = 10.0f;
    GState->Flatness = 1.0f;
    PS_Deaccess_Item(Environment, GState->Device);
    GState->Device = nullptr;
    return ok;
}

PS_Item *PS_Create_Graphic_State_Item(PS_Environment *Environment)
{
    PS_Item *it = PS_Create_Save_Item(Environment);
    if (!it)
        return nullptr;
    // The record is attached to the item before it is initialised, so that PS_Delete_Item can
    // reach it on failure.
    PS_Get_VM(Environment, sizeof(PS_Graphic_State), it->UU.GState);
    if (!it->UU.GState || !PS_Init_Graphic_State(Environment, it->UU.GState)) {
        PS_Delete_Item(Environment, it);
        return nullptr;
    }
    return it;
}

// 0.3, 0.6, 0.9 gives 0.6, while 0.02, 0, 0 averages about 0.0067 and becomes 0.
float RGB_to_Gray(float R, float G, float B)
{
    long double sum = static_cast<long double>(R) + G + B;
    float gray = static_cast<float>(sum / 3.0L);
    return gray < 0.01f ? 0.0f : gray;
}

// An item of another type also gives 0, so a caller that must tell it from a real zero checks the
// type first.
float PS_Get_Number(PS_Item *Item)
{
    if (!Item)
        return 0.0f;
    if (Item->Item_Type == PS_TYPE_INTEGER)
        return static_cast<float>(Item->UU.Integer_Val);
    if (Item->Item_Type == PS_TYPE_REAL)
        return Item->UU.Real_Val;
    return 0.0f;
}

void PS_Get_Default_Matrix(PS_Environment *Environment, MTH_3x3_Matrix &Matrix)
{
    if (Environment)
        std::memcpy(&Matrix, &Environment->PS_Default_Matrix, sizeof(MTH_3x3_Matrix));
}

void PS_Set_Default_Matrix(PS_Environment *Environment, MTH_3x3_Matrix &Matrix)
{
    if (Environment)
        std::memcpy(&Environment->PS_Default_Matrix, &Matrix, sizeof(MTH_3x3_Matrix));
}

void PS_Reset_Bounding_Box(PS_Environment *Environment)
{
    if (!Environment)
        return;
    Environment->BoundingBox.X_Min = 3.37e38f;
    Environment->BoundingBox.Y_Min = 3.37e38f;
    Environment->BoundingBox.X_Max = 8.43e-37f;
    Environment->BoundingBox.Y_Max = 8.43e-37f;
}

// The bounding box is reset even without a graphics stack. The current record is initialised in
// place, so pointers to it stay valid and the states saved by gsave are untouched; its CTM returns
// to the default matrix as well.
PS_Item *PS_Function_initgraphics(PS_Environment *Environment)
{
    // A new clipping path, dash pattern and screen procedures.
    if (Environment)
        PS_Spend_Work(Environment, 8);
    PS_Reset_Bounding_Box(Environment);
    if (Environment && Environment->PS_Graphic_Stack)
        if (!PS_Init_Graphic_State(Environment, PS_Get_Current_GState(Environment)))
            return PS_VM_Error(Environment);
    return nullptr;
}
