// Path and segment records: the current path and the clipping path of a
// graphics state are chains of PS_Path records, one per subpath, each with a
// chain of PS_Segment records in device coordinates. Segments keep derived
// coefficients (computed once, in double precision) that the paint
// procedures evaluate along the segment. One owner holds each chain, except
// that clipping paths share their records: a graphics state's copy holds
// the same chain (PS_Share_Path), and clip puts its new records before the
// chain it had. Shared records are never changed.
#pragma once

#include "ps_item.h"

struct PS_Linear_Polynom {
    double Coeff[2]; // value at t = 0, and the change up to t = 1
};
struct PS_Cubic_Bezier {
    double Coeff[4]; // start, two control values, end
};
struct PS_Cubic_Polynom {
    double Coeff[4]; // a0 + t (a1 + t (a2 + t a3))
};

enum PS_Segment_Type : int32_t {
    PS_Arc_Segment = 0,
    PS_Move_Segment = 1,
    PS_Line_Segment = 2,
    PS_Curve_Segment = 3,
    PS_Closepath_Segment = 4,
};

struct PS_Segment {
    PS_Segment *Link;
    float Xm, Ym; // start point; for a move segment the point moved to
    PS_Segment_Type Segment_Type;
    union {
        struct { // arc: centre, unit circle to ellipse, angles in degrees
            float Xa, Ya;
            float R1, R2, R3, R4;
            float Phi1, Phi2;
            Boolean CCW;
        } U0;
        struct { // curve: control points and end point
            float X1, Y1, X2, Y2, X3, Y3;
            PS_Cubic_Bezier B_Curve_Data_x, B_Curve_Data_y;
            PS_Cubic_Polynom P_Curve_Data_x, P_Curve_Data_y;
        } U3;
        struct { // line and closepath: end point
            float Xl, Yl;
            PS_Linear_Polynom Line_Data_x, Line_Data_y;
        } U4;
    } UU;
};

struct PS_Path {
    PS_Path *Link;
    Boolean Fill;
    Boolean Stroke;
    float Liniendicke; // line width of the subpath
    PS_Segment *Contour;
    PS_Segment *Path_Start;
    PS_Segment *Path_End;
    Boolean Path_Closed;
    Boolean Closepath_Move; // the lone move that closepath leaves (a moveto starts a record of its own)
    int32_t Shares; // other holders of this record, and so of the rest of the chain from it
    // Of a record of a clipping path: the clip or eoclip that made it (a
    // number of its own, 0 for the default clip of the page) and its rule.
    // The chain from a record on is never changed while it is shared, so
    // the first record's number names the whole clip.
    uint32_t Clip_Stamp;
    Boolean Clip_Even_Odd;
    int32_t Clip_Line, Clip_Column; // where in the file the clip was made (0, 0 when unknown)
};

// Creators append the new record at the end of the chain reachable from the
// pointer given (the pointer itself when it is null) and return it; null
// when the budget refuses the block.
PS_Segment *PS_Create_Move_Segment(PS_Environment *Environment, PS_Segment *&PS_Contour, float X, float Y);
PS_Segment *PS_Create_Line_Segment(PS_Environment *Environment, PS_Segment *&PS_Contour, float XCurr, float YCurr,
                                   float X, float Y);
PS_Segment *PS_Create_Closepath_Segment(PS_Environment *Environment, PS_Segment *&PS_Contour, float XCurr,
                                        float YCurr, float X, float Y);
PS_Segment *PS_Create_Curve_Segment(PS_Environment *Environment, PS_Segment *&PS_Contour, float XCurr, float YCurr,
                                    float Xc1, float Yc1, float Xc2, float Yc2, float Xc3, float Yc3);
PS_Segment *PS_Create_Arc_Segment(PS_Environment *Environment, PS_Segment *&PS_Contour, float XCurr, float YCurr,
                                  float X, float Y, float R1, float R2, float R3, float R4, float Startangle,
                                  float Endangle, Boolean Orientation);
PS_Path *PS_Create_Path(PS_Environment *Environment, PS_Path *&Path_Ptr);

// Frees the one segment the pointer refers to (the caller unlinks it first).
void PS_Delete_Contour_Segment(PS_Environment *Environment, PS_Segment *&PS_Contour);
// Frees a whole segment chain; a whole path chain with its segments, up to
// a record that another chain still holds (its holder count goes down).
void PS_Delete_Contour(PS_Environment *Environment, PS_Segment *&PS_Contour);
void PS_Delete_Path(PS_Environment *Environment, PS_Path *&Path);
// The chain, held once more (PS_Delete_Path lets it go); null for null.
PS_Path *PS_Share_Path(PS_Path *Path);
// newpath: the current graphics state loses its path and current point.
PS_Item *PS_Kill_Path(PS_Environment *Environment);

// Appends a copy of Segment (made by the creator of its type from its points)
// to the chain reachable from Curr_Segment; null for a null segment, for a
// refused block, and for a segment of no known type (" Fehler PS_Segment
// Copy " is written then).
PS_Segment *PS_Segment_Copy(PS_Environment *Environment, PS_Segment *&Curr_Segment, PS_Segment *Segment);
// A new chain with one record per source record, each with a copy of its
// segments. Refused: what was made is freed and Complete is false.
PS_Path *PS_Path_Copy(PS_Environment *Environment, PS_Path *Path);
PS_Path *PS_Path_Copy(PS_Environment *Environment, PS_Path *Path, bool &Complete);
