// The outline geometry model: typefaces of signets (one glyph outline each),
// each holding a forest of contours linked by first child and next sibling,
// with the contour data kinds ZQ points, line-and-arc chains (LC, float; LCx,
// double), polygons (L), piecewise polynomials (PP) and B-splines (NB).
// Every record and array of a signet is got from and freed to the signet's
// memory zone; memory handed out is zero-filled. Null arguments do nothing;
// create operations return their record by reference, dispose operations
// take the pointer by reference and leave it null.
#pragma once

#include <cstdint>

#include "boolean.h"
#include "varying.h"

// The enumerations are 32-bit, so that a record holding any other value
// (read from outside) is still well defined and goes to the default cases.
enum TGF_Contour_Type : int32_t { ZQ_Format = 0, LC_Format = 1, L_Format = 2, PP_Format = 3, NB_Format = 4, LCx_Format = 5 };
enum TGF_Orientation_Type : int32_t { TGF_Unknown_Oriented = 0, TGF_CW_Oriented = 1, TGF_CCW_Oriented = 2 };
enum ZQ_Type : int32_t {
    Unknown_Point = 0,
    Start_Point = 1,
    Corner_Point = 2,
    Curve_Point = 3,
    Tangent_Point = 4,
    Selected_Start_Point = 5,
    Selected_Corner_Point = 6,
    Selected_Curve_Point = 7,
    Selected_Tangent_Point = 8
};
enum LC_Kind : int32_t { LC_Line = 0, LC_Circle = 1 };

// A box whose maximum is not greater than its minimum is not set.
struct TGF_Bounds {
    float X_Min, X_Max, Y_Min, Y_Max;
};
struct TGF_Bounds_D {
    double X_Min, X_Max, Y_Min, Y_Max;
};

// The empty box: minima 1.0e35, maxima -1.0e35.
void Init_Bounds(TGF_Bounds &Bounds);
void Init_Bounds(TGF_Bounds_D &Bounds);

struct ZQ_Format_Point {
    ZQ_Type K;
    float X, Y;
};

// One element of a line-and-arc chain. The first element holds the start
// point; every later one the segment from the previous point to its own: a
// line, or an arc of radius |R| whose centre lies left of the chord for R > 0
// (counter-clockwise), right of it for R < 0.
struct LC_Format_Decl {
    LC_Format_Decl *Link;
    LC_Kind L_C;
    union {
        struct {
            float Dx, Dy;
        } U0;
        struct {
            float Cx, Cy, R;
        } U1;
    } UU;
};

// A polygon of N points (N from the contour).
struct L_Format_Decl {
    float *X, *Y;
};

// One piece of a piecewise polynomial contour; a negative degree means the
// polynomial is absent (null array). W is the homogeneous weight.
struct PP_Format_Decl {
    PP_Format_Decl *Link;
    float Pa, Pe;
    int32_t Xn, Yn, Zn, Wn;
    float *X, *Y, *Z, *W;
};

// One B-spline segment of order K with N control values and N + K knots.
struct NB_Format_Decl {
    NB_Format_Decl *Link;
    int32_t K, N;
    Boolean Periodic;
    float Ta, Te;
    float *T;
    float *X, *Y, *Z, *W;
};

// One double-precision line or arc segment; Link[0] next, Link[1] previous.
// The segments of a closed contour form a ring.
struct LCx_Format_Decl {
    LCx_Format_Decl *Link[2];
    int32_t Color;
    Boolean Cusps, Rnd_Flag;
    int32_t ZQ_Cnt;
    double ZQ_Error;
    TGF_Bounds_D Bounds;
    double Te;
    double Xa, Ya, Xe, Ye;
    LC_Kind L_C;
    union {
        struct {
            double Xn, Yn;
        } U0;
        struct {
            double Xm, Ym, Rad;
        } U1;
    } UU;
};

struct TGF_Contour {
    // [0] first child (next in list form), [1] next sibling (previous).
    TGF_Contour *Next_Contour[2];
    TGF_Bounds Bounds;
    int32_t Color_Index;
    intptr_t User_Info;
    Boolean Closed;
    int32_t N;
    float Arc_Length;
    TGF_Orientation_Type Contour_Orientation;
    TGF_Contour_Type Contour_Type;
    union {
        struct { // ZQ_Format: the points and an optional exact LC form
            ZQ_Format_Point *ZQ_Data;
            LC_Format_Decl *LC_Repr;
        };
        LC_Format_Decl *LC_Data;
        L_Format_Decl *L_Data;
        PP_Format_Decl *PP_Data;
        NB_Format_Decl *NB_Data;
        LCx_Format_Decl *LCx_Data;
    } UU;
    Boolean Contour_Selected;
};

struct TGF_Signet {
    uint32_t VM_Zone;
    TGF_Name Signet_Name;
    Boolean Copy_on_Ref;
    int32_t Ref_Count;
    TGF_Contour *Contours;
    TGF_Bounds Bounds;
    TGF_Bounds Bounding_Box;
    int32_t Sign_Color_Index;
    float X_Lsb, X_Rsb;
    float L_Min, R_Max;
    float X_Ref, Y_Ref;
};

struct TGF_Signet_Chain {
    TGF_Signet *Signet;
    TGF_Signet_Chain *Link;
    TGF_Name Info;
};

// Character codes 32 to 254.
const int32_t TGF_NCS_Map_Size = 223;
const int32_t TGF_NCS_Spacing_Size = 189;
typedef int16_t NCS_Spacing_Column[TGF_NCS_Spacing_Size];

struct TGF_Typeface {
    TGF_Bounds Bounds;
    TGF_Signet *NCS_Map[TGF_NCS_Map_Size];
    NCS_Spacing_Column *Spacing;
    TGF_Signet_Chain *Char_List;
};

typedef TGF_Contour *Ptr_to_TGF_Contour;
typedef TGF_Signet *Ptr_to_TGF_Signet;
typedef TGF_Signet_Chain *Ptr_to_TGF_Signet_Chain;
typedef ZQ_Format_Point *Ptr_to_ZQ_Format;
typedef LC_Format_Decl *Ptr_to_LC_Format;
typedef L_Format_Decl *Ptr_to_L_Format;
typedef PP_Format_Decl *Ptr_to_PP_Format;
typedef NB_Format_Decl *Ptr_to_NB_Format;
typedef LCx_Format_Decl *Ptr_to_LCx_Format;
typedef float *Ptr_to_Real_Array;
typedef double *Ptr_to_Double_Array;

// Creation.
void TGF_Create_Typeface(TGF_Typeface *&Typeface);
void TGF_Create_Signet(TGF_Signet *&Sign, const Varying &Name);
void TGF_Create_Contour(TGF_Contour *&Contour, TGF_Contour_Type Kind, uint32_t VM_Zone);
void TGF_Create_ZQ_Data(TGF_Signet *Sign, TGF_Contour *Contour, int32_t N);
void TGF_Create_L_Data(TGF_Contour *Contour, int32_t K, uint32_t VM_Zone);
void TGF_Create_PP_Data(TGF_Signet *Sign, PP_Format_Decl *&Piece, int32_t Xn, int32_t Yn, int32_t Zn, int32_t Wn);
void TGF_Create_NB_Segment(TGF_Signet *Sign, NB_Format_Decl *&Segment, int32_t NN, int32_t KK);
void TGF_Create_NB_Data(TGF_Signet *Sign, TGF_Contour *Contour, int32_t N, int32_t K);
void TGF_Realloc_ZQ_Data(TGF_Signet *Sign, TGF_Contour *Contour, int32_t New_N);
void TGF_Realloc_L_Data(TGF_Contour *Contour, int32_t NewSize, uint32_t VM_Zone);

// Disposal.
void TGF_Dispose_ZQ_Data(ZQ_Format_Point *&Points, int32_t N, uint32_t VM_Zone);
void TGF_Dispose_LC_Data(LC_Format_Decl *&Chain, uint32_t VM_Zone);
void TGF_Dispose_L_Data(L_Format_Decl *&Data, int32_t N, uint32_t VM_Zone);
void TGF_Dispose_Single_PP_Data(PP_Format_Decl *&Piece, uint32_t VM_Zone);
void TGF_Dispose_PP_Data(PP_Format_Decl *&Piece, uint32_t VM_Zone);
void TGF_Dispose_Single_NB_Data(NB_Format_Decl *&Segment, uint32_t VM_Zone);
void TGF_Dispose_NB_Data(NB_Format_Decl *&Segment, uint32_t VM_Zone);
void TGF_Dispose_LCx_Data(LCx_Format_Decl *&Segment, uint32_t VM_Zone);
void TGF_Dispose_Contour(TGF_Contour *&Contour, uint32_t VM_Zone);
void TGF_Dispose_Tree(TGF_Contour *&Contour, uint32_t VM_Zone);
void TGF_Dispose_Subtree(TGF_Contour *&Contour, uint32_t VM_Zone);
void TGF_Dispose_Sign(TGF_Signet *&Sign);
void TGF_Dispose_Sign_Chain(TGF_Signet_Chain *&Chain, uint32_t VM_Zone);
void TGF_Dispose_Typeface(TGF_Typeface *&Typeface);

// Header copies (no zone, name, reference count, links, kind or data).
void TGF_Copy_Sign_Header_Data(const TGF_Signet *Source, TGF_Signet *Target);
void TGF_Copy_Contour_Header_Data(const TGF_Contour *Source, TGF_Contour *Target);

// Closing: the first and last points are closed when they agree within the
// closing tolerance relative to the last point; both then move to their mean.
void TGF_Contour_Closed_Set_Eps(float New_Eps);
float TGF_Contour_Closed_Eps();
void TGF_Contour_Closed_Reset(); // the default 1.0e-6, for tests
Boolean TGF_Contour_Closed_ZQ_Data(ZQ_Format_Point *Points, int32_t N);
Boolean TGF_Contour_Closed_LC_Data(LC_Format_Decl *L1);
// ZQ and LC contours by their points; an LCx contour is closed when its
// segments form a ring; other kinds are not.
Boolean TGF_Contour_Closed(TGF_Contour *Contour);
void TGF_Contour_Tree_Closed(TGF_Contour *Contour);
void TGF_Signet_Closed(TGF_Signet *Sign);
void TGF_Set_Contour_Closed(TGF_Contour *Contour, Boolean Closed);
void TGF_Set_Contour_Tree_Closed(TGF_Contour *Contour, Boolean Closed);
void TGF_Set_Signet_Closed(TGF_Signet *Sign, Boolean Closed);

// Typeface-wide.
void TGF_Typeface_Copy_on_Ref(TGF_Typeface *Typeface, Boolean Copy_on_Ref_Val);
void TGF_Typeface_Set_Closed(TGF_Typeface *Typeface, Boolean Closed);
