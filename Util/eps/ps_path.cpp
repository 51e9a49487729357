// Path and segment records: creation with the derived coefficients,
// deletion and copies.
#include "ps_path.h"

#include <cstring>

#include "ps_exec.h"
#include "ps_gstate.h"
#include "util_out.h"

namespace {

// Appends at the end of the chain reachable from Head.
template <typename T> void append(T *&Head, T *Record)
{
    // Head is a reference to the pointer itself, so a contour field or the Link of a last record
    // can be passed and is filled in place. The walk takes time in proportion to the chain, and
    // Record must arrive with a null Link.
    if (!Head) {
        Head = Record;
        return;
    }
    T *last = Head;
    while (last->Link)
        last = last->Link;
    last->Link = Record;
}

PS_Segment *newSegment(PS_Environment *Environment, PS_Segment *&Chain, PS_Segment_Type Type, float X, float Y)
{
    PS_Segment *s;
    PS_Get_VM(Environment, sizeof(PS_Segment), s);
    // A refused allocation leaves the chain untouched, and the callers pass the null on.
    if (!s)
        return nullptr;
    s->Segment_Type = Type;
    // Xm and Ym are the point where a line, curve, arc or closepath starts; for a move they are
    // the target itself.
    s->Xm = X;
    s->Ym = Y;
    append(Chain, s);
    return s;
}

PS_Segment *lineLike(PS_Environment *Environment, PS_Segment *&Chain, PS_Segment_Type Type, float XCurr,
                     float YCurr, float X, float Y)
{
    PS_Segment *s = newSegment(Environment, Chain, Type, XCurr, YCurr);
    if (!s)
        return nullptr;
    s->UU.U4.Xl = X;
    s->UU.U4.Yl = Y;
    // Each coordinate is kept as Coeff[0] + Coeff[1] * t with t from 0 to 1: going from 2 to 5
    // gives 2 and 3. The difference is taken in double so that it is not first rounded to float.
    s->UU.U4.Line_Data_x.Coeff[0] = XCurr;
    s->UU.U4.Line_Data_x.Coeff[1] = static_cast<double>(X) - static_cast<double>(XCurr);
    s->UU.U4.Line_Data_y.Coeff[0] = YCurr;
    s->UU.U4.Line_Data_y.Coeff[1] = static_cast<double>(Y) - static_cast<double>(YCurr);
    return s;
}

void cubic(double P0, double P1, double P2, double P3, PS_Cubic_Bezier &B, PS_Cubic_Polynom &P)
{
    B.Coeff[0] = P0;
    B.Coeff[1] = P1;
    B.Coeff[2] = P2;
    B.Coeff[3] = P3;
    // Turns the four control values into a0 + a1 t + a2 t^2 + a3 t^3. For 0, 0, 1, 1 this gives 0,
    // 0, 3, -2, that is 3t^2 - 2t^3, which is 0 at t = 0 and 1 at t = 1. a2 and a3 reuse the
    // earlier terms, so the order matters.
    double a0 = P0;
    double a1 = 3.0 * (P1 - P0);
    double a2 = 3.0 * (P2 - P1) - a1;
    double a3 = P3 - P0 - a2 - a1;
    P.Coeff[0] = a0;
    P.Coeff[1] = a1;
    P.Coeff[2] = a2;
    P.Coeff[3] = a3;
}

} // namespace

PS_Segment *PS_Create_Move_Segment(PS_Environment *Environment, PS_Segment *&PS_Contour, float X, float Y)
{
    PS_Segment *last = PS_Contour;
    while (last && last->Link)
        last = last->Link;
    // A move directly after a move replaces it: moving to (1,1) and then (4,4) leaves one segment
    // at (4,4). The returned pointer may thus be an existing segment, and nothing is allocated in
    // that case.
    if (last && last->Segment_Type == PS_Move_Segment) {
        last->Xm = X;
        last->Ym = Y;
        return last;
    }
    return newSegment(Environment, PS_Contour, PS_Move_Segment, X, Y);
}

PS_Segment *PS_Create_Line_Segment(PS_Environment *Environment, PS_Segment *&PS_Contour, float XCurr, float YCurr,
                                   float X, float Y)
{
    return lineLike(Environment, PS_Contour, PS_Line_Segment, XCurr, YCurr, X, Y);
}

PS_Segment *PS_Create_Closepath_Segment(PS_Environment *Environment, PS_Segment *&PS_Contour, float XCurr,
                                        float YCurr, float X, float Y)
{
    // A closepath carries the same data and coefficients as a line, so the caller supplies the
    // point it returns to; the segment type is what tells the two apart.
    return lineLike(Environment, PS_Contour, PS_Closepath_Segment, XCurr, YCurr, X, Y);
}

PS_Segment *PS_Create_Curve_Segment(PS_Environment *Environment, PS_Segment *&PS_Contour, float XCurr, float YCurr,
                                    float Xc1, float Yc1, float Xc2, float Yc2, float Xc3, float Yc3)
{
    PS_Segment *s = newSegment(Environment, PS_Contour, PS_Curve_Segment, XCurr, YCurr);
    if (!s)
        return nullptr;
    auto &u = s->UU.U3;
    u.X1 = Xc1;
    u.Y1 = Yc1;
    u.X2 = Xc2;
    u.Y2 = Yc2;
    u.X3 = Xc3;
    u.Y3 = Yc3;
    // The current point serves as the first control point, and x and y are derived separately. The
    // float points stored above are what PS_Segment_Copy later rebuilds the coefficients from.
    cubic(XCurr, Xc1, Xc2, Xc3, u.B_Curve_Data_x, u.P_Curve_Data_x);
    cubic(YCurr, Yc1, Yc2, Yc3, u.B_Curve_Data_y, u.P_Curve_Data_y);
    return s;
}

PS_Segment *PS_Create_Arc_Segment(PS_Environment *Environment, PS_Segment *&PS_Contour, float XCurr, float YCurr,
                                  float X, float Y, float R1, float R2, float R3, float R4, float Startangle,
                                  float Endangle, Boolean Orientation)
{
    PS_Segment *s = newSegment(Environment, PS_Contour, PS_Arc_Segment, XCurr, YCurr);
    if (!s)
        return nullptr;
    // Arc values are stored as given, with no coefficients derived from them.
    auto &u = s->UU.U0;
    u.Xa = X;
    u.Ya = Y;
    u.R1 = R1;
    u.R2 = R2;
    u.R3 = R3;
    u.R4 = R4;
    u.Phi1 = Startangle;
    u.Phi2 = Endangle;
    u.CCW = Orientation;
    return s;
}

PS_Path *PS_Create_Path(PS_Environment *Environment, PS_Path *&Path_Ptr)
{
    PS_Path *p;
    PS_Get_VM(Environment, sizeof(PS_Path), p);
    if (!p)
        return nullptr;
    p->Liniendicke = 1.0f;
    // The new record goes to the end of the chain, so the caller must use the returned pointer to
    // reach it; Path_Ptr changes only when the chain was empty.
    append(Path_Ptr, p);
    return p;
}

// Frees one record without relinking its neighbours, so the caller has to take it out of its chain
// first.
void PS_Delete_Contour_Segment(PS_Environment *Environment, PS_Segment *&PS_Contour)
{
    PS_Free_VM(Environment, sizeof(PS_Segment), PS_Contour);
}

void PS_Delete_Contour(PS_Environment *Environment, PS_Segment *&PS_Contour)
{
    PS_Segment *s = PS_Contour;
    int64_t n = 0;
    // With an environment's chunks every freed segment goes onto the free
    // list of its size: the chain is turned onto the list in one walk (each
    // segment pushed in its turn, as PS_Free_VM would), its bytes refunded
    // once.
    constexpr int32_t segmentClass = (static_cast<int32_t>(sizeof(PS_Segment)) - 1) / PS_Block_Grain;
    static_assert(segmentClass < PS_Block_Classes, "segments are small blocks");
    if (Environment && Environment->Arena) {
        void *list = Environment->Free_Blocks[segmentClass];
        while (s) {
            // Link has to be read before the memcpy, which writes the free-list pointer over the
            // first bytes of the segment. The segment freed last becomes the head of the list.
            PS_Segment *next = s->Link;
            std::memcpy(static_cast<void *>(s), &list, sizeof(void *));
            list = s;
            s = next;
            n++;
        }
        Environment->Free_Blocks[segmentClass] = list;
        Environment->Free_Block_Count[segmentClass] += static_cast<int32_t>(n);
        PS_Refund_VM(Environment, n * static_cast<int64_t>(sizeof(PS_Segment)));
        s = nullptr;
    }
    // Used when there is no environment or it has no Arena; after the branch above, s is null and
    // the loop does not run.
    while (s) {
        PS_Segment *next = s->Link;
        PS_Free_VM(Environment, sizeof(PS_Segment), s);
        s = next;
        n++;
    }
    PS_Contour = nullptr;
    // Contours of up to 16 segments are freed without a charge; longer ones cost a quarter of the
    // work counted for their segments.
    if (n > 16 && Environment)
        PS_Spend_Work(Environment, PS_Work_Segments(n) / 4);
}

void PS_Delete_Path(PS_Environment *Environment, PS_Path *&Path)
{
    PS_Path *p = Path;
    while (p) {
        // Shares counts the holders beyond the first, so 0 means a sole owner. In a chain A, B, C
        // where B has one share, A is freed, B drops to 0, and B and C stay for the other holder.
        if (p->Shares > 0) { // the rest is another's too
            p->Shares -= 1;
            break;
        }
        PS_Path *next = p->Link;
        PS_Delete_Contour(Environment, p->Contour);
        PS_Free_VM(Environment, sizeof(PS_Path), p);
        p = next;
    }
    Path = nullptr;
}

PS_Path *PS_Share_Path(PS_Path *Path)
{
    // Only the first record is counted, since the records after it are reached through it. Nothing
    // is copied: both holders see the same records, and each must let go through PS_Delete_Path.
    if (Path)
        Path->Shares += 1;
    return Path;
}

PS_Item *PS_Kill_Path(PS_Environment *Environment)
{
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    if (!g)
        return nullptr;
    PS_Delete_Path(Environment, g->Path);
    // These two point into the chain just released, so they are cleared with it, and the current
    // point is unset. Without a graphics state nothing happens; null is returned either way.
    g->Curr_Path = nullptr;
    g->Curr_Segment = nullptr;
    g->GState_Position_Set = false;
    return nullptr;
}

// Rebuilds the segment through the create functions, so coefficients are computed anew from the
// stored points. Null can mean no segment, a refused allocation or an unknown type; a move copied
// onto a chain ending in a move overwrites that one.
PS_Segment *PS_Segment_Copy(PS_Environment *Environment, PS_Segment *&Curr_Segment, PS_Segment *Segment)
{
    if (!Segment)
        return nullptr;
    switch (Segment->Segment_Type) {
    case PS_Move_Segment:
        return PS_Create_Move_Segment(Environment, Curr_Segment, Segment->Xm, Segment->Ym);
    case PS_Line_Segment:
    case PS_Closepath_Segment:
        return lineLike(Environment, Curr_Segment, Segment->Segment_Type, Segment->Xm, Segment->Ym,
                        Segment->UU.U4.Xl, Segment->UU.U4.Yl);
    case PS_Curve_Segment: {
        auto &u = Segment->UU.U3;
        return PS_Create_Curve_Segment(Environment, Curr_Segment, Segment->Xm, Segment->Ym, u.X1, u.Y1, u.X2, u.Y2,
                                       u.X3, u.Y3);
    }
    case PS_Arc_Segment: {
        auto &u = Segment->UU.U0;
        return PS_Create_Arc_Segment(Environment, Curr_Segment, Segment->Xm, Segment->Ym, u.Xa, u.Ya, u.R1, u.R2,
                                     u.R3, u.R4, u.Phi1, u.Phi2, u.CCW);
    }
    default:
        utilOutputText(" Fehler PS_Segment Copy \n");
        return nullptr;
    }
}

PS_Path *PS_Path_Copy(PS_Environment *Environment, PS_Path *Path, bool &Complete)
{
    Complete = true;
    PS_Path *head = nullptr;
    PS_Path *last = nullptr;
    int64_t copied = 0;
    for (PS_Path *p = Path; p; p = p->Link) {
        PS_Path *n;
        PS_Get_VM(Environment, sizeof(PS_Path), n);
        if (!n) {
            Complete = false;
            break;
        }
        n->Liniendicke = p->Liniendicke;
        n->Closepath_Move = p->Closepath_Move;
        n->Fill = p->Fill;
        // The record is linked before its contour is filled, so a failure halfway leaves it
        // reachable for the PS_Delete_Path at the end.
        if (last)
            last->Link = n;
        else
            head = n;
        last = n;
        PS_Segment *tail = nullptr; // appending after the last copy keeps the walk short
        for (PS_Segment *s = p->Contour; s; s = s->Link) {
            copied++;
            // at refers to a null pointer, either the empty contour or the Link of the last copy.
            // The create functions therefore see an empty chain, which also keeps two successive
            // moves from being merged.
            PS_Segment *&at = tail ? tail->Link : n->Contour;
            PS_Segment *c = PS_Segment_Copy(Environment, at, s);
            if (!c) {
                // The range test relies on the order of the enumeration. A segment of unknown type
                // is skipped and the copy goes on, with tail still at the last good segment.
                if (s->Segment_Type >= PS_Arc_Segment && s->Segment_Type <= PS_Closepath_Segment)
                    Complete = false; // refused, not a segment of no known type
                else
                    continue;
                break;
            }
            tail = c;
        }
        if (!Complete)
            break;
    }
    if (Environment)
        PS_Spend_Work(Environment, PS_Work_Segments(copied));
    // The partial copy is released and head becomes null, so the caller gets a whole copy or
    // nothing. The work has been charged in both cases.
    if (!Complete)
        PS_Delete_Path(Environment, head);
    return head;
}

// Without the flag, a null result can mean either an empty path or a refused copy.
PS_Path *PS_Path_Copy(PS_Environment *Environment, PS_Path *Path)
{
    bool complete;
    return PS_Path_Copy(Environment, Path, complete);
}
