// The graphics state record, its initial values and initgraphics. The state
// is owned by an item of type PS_TYPE_SAVE; every item field holds one
// counted reference, the four procedure slots one each even when they hold
// the same item. The set and query operators of the colour, line, dash,
// screen and transfer parameters live beside it in their own module.
#pragma once

#include "ps_path.h"

struct PS_Graphic_State {
    MTH_3x3_Matrix CTM;
    MTH_3x3_Matrix CTM_Inverse;
    float RGBG_Color_Red;
    float RGBG_Color_Green;
    float RGBG_Color_Blue;
    float RGBG_Color_Gray;
    float Screen_Color_Frequency[4]; // red, green, blue, gray
    float Screen_Color_Angle[4];
    PS_Item *Screen_Color_Proc[4];   // spot and transfer procedures
    Boolean GState_Build_Type1_Font;
    float GState_Space_Curr_X, GState_Space_Curr_Y;
    float GState_User_Curr_X, GState_User_Curr_Y;
    float GState_Dev_Curr_X, GState_Dev_Curr_Y;
    Boolean GState_Position_Set;
    PS_Path *Path;          // owned
    PS_Path *Curr_Path;     // last record of Path
    PS_Segment *Curr_Segment; // last segment of Curr_Path
    PS_Path *Clipping_Path; // owned
    PS_Item *Font;
    float Line_Width;
    int32_t Line_Cap;
    int32_t Line_Join;
    float Flatness;
    float Miter_Limit;
    float Dash_Offset;
    PS_Item *Dash_Pattern;
    PS_Item *Device;
    float PS_Currentpoint_X, PS_Currentpoint_y;
    int32_t PS_hsbw_Sbx, PS_hsbw_wx;
    int32_t PS_seac_asb, PS_seac_adx, PS_seac_ady, PS_seac_bchar, PS_seac_achar;
    int32_t PS_sbw_sbx, PS_sbw_sby, PS_sbw_wx, PS_sbw_wy;
    Boolean PS_dotsection;
    float PS_hstem_y, PS_hstem_dy;
    float PS_hstem3_y0, PS_hstem3_dy0, PS_hstem3_y1, PS_hstem3_dy1, PS_hstem3_y2, PS_hstem3_dy2;
    float PS_vstem_x, PS_vstem_dx;
    float PS_vstem3_x0, PS_vstem3_dx0, PS_vstem3_x1, PS_vstem3_dx1, PS_vstem3_x2, PS_vstem3_dx2;
};

// The operators' first line: the current graphics state as G, or a return
// without effect when there is none (it exists from PS_Init on).
#define PS_GSTATE_OR_RETURN(G)                                                                                         \
    PS_Graphic_State *G = PS_Get_Current_GState(Environment);                                                          \
    if (!G)                                                                                                            \
        return nullptr

// Sets the initial values (default matrix, black, screens 60/45, one empty
// executable procedure in the four slots, no path, the clip 0 0 612 792,
// an empty dash, line width 1, caps and joins 0, miter limit 10, flatness 1,
// no device). Font, the current-point copies and the Type 1 fields keep
// their values. Returns false when the budget refused a block; the state is
// then consistent but may lack its procedures, dash or clip.
bool PS_Init_Graphic_State(PS_Environment *Environment, PS_Graphic_State *GState);
// (R + G + B) / 3 in extended precision; below 0.01 it is 0.
float RGB_to_Gray(float R, float G, float B);
// The value of a number item (an integer as a float); 0 for null.
float PS_Get_Number(PS_Item *Item);
// The environment's default matrix, and setting it.
void PS_Get_Default_Matrix(PS_Environment *Environment, MTH_3x3_Matrix &Matrix);
void PS_Set_Default_Matrix(PS_Environment *Environment, MTH_3x3_Matrix &Matrix);
// The bounding box that creation and initgraphics set: X_Min and Y_Min the
// float nearest 3.37e38, X_Max and Y_Max the float nearest 8.43e-37.
void PS_Reset_Bounding_Box(PS_Environment *Environment);
// initgraphics: the empty bounding box, and the current graphics state
// initialised again when the graphics stack exists.
PS_Item *PS_Function_initgraphics(PS_Environment *Environment);
