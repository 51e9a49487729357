// The composition table of the outline geometry library and the crossing
// test of line-and-arc segments that fills it: every point where a walk along
// LCx working copies may change course is one entry, crossings come in pairs
// (arriving on one segment, leaving on the other). Besides: box tests, the
// same-point test, end-point nudging, the derived fields of a moved segment
// and the breaking of collinear overlaps. These are the shared mechanism of
// the composition operations (union, offset, line width); they are declared
// here for those operations and for the tests only, in their own namespace.
#pragma once

#include "tgf_model.h"

namespace TGF_Composition {

struct Composition_Entry {
    Composition_Entry *Link;
    LCx_Format_Decl *Seg_1;
    double Par_1;
    LCx_Format_Decl *Seg_2;
    double Par_2;
    Composition_Entry *Next_Entry;
    Boolean Drawn;
    double Xp, Yp;
};

// The table: its first entry (null when empty) and its last entry
// (meaningful only while the table is not empty). Entries come from zone 0.
extern Composition_Entry *Composition_Table;
extern Composition_Entry *Last_Entry;

void Enter_Table_Entry(LCx_Format_Decl *Seg_1, double Par_1, LCx_Format_Decl *Seg_2, double Par_2, double XP,
                       double YP);
void Delete_Composition_Table();

// True when the boxes overlap or touch; the Eps form widens by 1e-6.
Boolean Bounds_Test_S(const TGF_Bounds &B1, const TGF_Bounds &B2);
Boolean Bounds_Test_DS(const TGF_Bounds_D &B1, const TGF_Bounds &B2);
Boolean Bounds_Test(const TGF_Bounds_D &B1, const TGF_Bounds_D &B2);
Boolean Bounds_Test_Eps(const TGF_Bounds_D &B1, const TGF_Bounds_D &B2);
// |dX| < (|X1| + 1)·1e-6 and |dY| < (|Y1| + 1)·1e-6.
Boolean Same_Point_Test(double X1, double Y1, double X2, double Y2);

// Crossings of the carrier lines and circles; outputs are written only when
// a solution exists. L, L1, L2 are parameters on Seg_1, M, M1, M2 on Seg_2.
Boolean LL_Cut(const LCx_Format_Decl *Seg_1, const LCx_Format_Decl *Seg_2, double &L, double &M);
Boolean LC_Cut(const LCx_Format_Decl *Seg_1, const LCx_Format_Decl *Seg_2, double &L1, double &M1, double &L2,
               double &M2, double &XC1, double &YC1, double &XC2, double &YC2);
Boolean CC_Cut(const LCx_Format_Decl *Seg_1, const LCx_Format_Decl *Seg_2, double &L1, double &M1, double &L2,
               double &M2, double &XC1, double &YC1, double &XC2, double &YC2);
Boolean CircleCircle_Cut(double XM1, double YM1, double R1, double XM2, double YM2, double R2, double &XC1,
                         double &YC1, double &XC2, double &YC2);
// The parameter of a point on a segment (arcs: the swept angle to it over Te).
double Segment_Parameter(const LCx_Format_Decl *Seg, double X, double Y);

// Whether a crossing at (L, M) lies on an end point that is to be nudged;
// MovePoint moves the start (End 0) or end (End 1) outwards by 1e-5 of the
// chord, the neighbour's shared point with it.
Boolean MovePoint_Test(double L, double M, const LCx_Format_Decl *Seg_1, const LCx_Format_Decl *Seg_2);
void MovePoint(LCx_Format_Decl *Seg, int End);

// Direction, centre, box and sweep of a segment whose end points moved.
void Update_Bounds(LCx_Format_Decl *S);
// S2 starts where S1 ends.
void Connect_Segments(const LCx_Format_Decl *S1, LCx_Format_Decl *S2);

// Enters the crossings of two segments (pairs of entries); true when any.
Boolean Segment_Intersection(LCx_Format_Decl *Seg_1, LCx_Format_Decl *Seg_2);

// Shifts Seg_1 about 0.001 units sideways while it is collinear with the
// line Seg_2 (not neighbours), its neighbours following.
void Colinearity_Check(LCx_Format_Decl *Seg_1, LCx_Format_Decl *Seg_2);
void Cancel_Colinearity_Contour(TGF_Contour *Contour);

} // namespace TGF_Composition

// Composition of outlines through the table. Results are LC contours in the
// result's zone; the inputs are never changed (all work is on LCx copies in
// zone 0, released before the operations return).
//
// Union of the contours of one signet: all contours oriented
// counter-clockwise (the double-underscore form: outer ones
// counter-clockwise, inner ones clockwise), traced, and the result classified
// (the complemented forms keep the inner contours of removed ones).
void TGF_Union_Sign(TGF_Signet *Sign, TGF_Signet *&Result_Sign);
void TGF_Union__Sign(TGF_Signet *Sign, TGF_Signet *&Result_Sign);
void TGF_Union_Complemented_Sign(TGF_Signet *Sign, TGF_Signet *&Result_Sign);
// Every traced contour of two signets' contours cut at their crossings.
void TGF_Decompose_Sign(TGF_Signet *Sign_1, TGF_Signet *Sign_2, TGF_Signet *&Result_Sign);
// The crossing contours of two signets traced, the others kept, classified
// with the given orientation.
void TGF_Composite_Sign(TGF_Signet *Sign_1, TGF_Signet *Sign_2, TGF_Orientation_Type Orientation,
                        TGF_Signet *&Result_Sign);
// Union of two contour forests into a new forest in VM_Zone.
void TGF_Union_Tree_Tree(TGF_Contour *Tree_1, TGF_Contour *Tree_2, TGF_Contour *&Result_Tree, uint32_t VM_Zone);

namespace TGF_Composition {
// The working list of the signet operations (newest copy first); null
// between operations.
extern TGF_Contour *Contour_List;
// Copies in the double line-and-arc form (ZQ, LC, LCx only; others null); the
// tree form leaves out a contour without copy alone.
TGF_Contour *Create_LCx_Contour(TGF_Contour *Any_Contour, uint32_t VM_Zone);
TGF_Contour *Create_LCx_Contour_Tree(TGF_Contour *Any_Contour, uint32_t VM_Zone);
TGF_Contour *Create_LCx_Contour_SubTree(TGF_Contour *Any_Contour, uint32_t VM_Zone);
void Enter_Contour_Into_Table(TGF_Contour *Contour);
void Enter_Self_Intersection_Contour(TGF_Contour *Contour);
Boolean Enter_Intersection_Contour(TGF_Contour *C1, TGF_Contour *C2);
void Enter_Intersection_Tree_Tree(TGF_Contour *C1_Tree, TGF_Contour *C2_Tree);
void Enter_Intersection_Tree(TGF_Contour *C1_Tree);
void Enter_Self_Intersection_Tree(TGF_Contour *Tree);
void Reorder_Composition_Table();
void Create_Result_LC_Contours(TGF_Contour *&Contours, uint32_t VM_Zone);
void Create_Result_LCx_Contours(TGF_Contour *&Contours, uint32_t VM_Zone);
TGF_Contour *Remove_Tree(TGF_Contour *Top_Contour, TGF_Contour *Tree, TGF_Orientation_Type Orientation,
                         uint32_t VM_Zone);
TGF_Contour *Remove_Complemented_Tree(TGF_Contour *Top_Contour, TGF_Contour *Tree, TGF_Orientation_Type Orientation,
                                      uint32_t VM_Zone);
TGF_Contour *Remaining_Tree(TGF_Contour *Contours, TGF_Contour *LCx_Tree, uint32_t VM_Zone);
TGF_Contour *Remaining_LCx_Tree(TGF_Contour *Contours, TGF_Contour *LCx_Tree, uint32_t VM_Zone);
void Set_Color(TGF_Contour *Contour, int32_t Color);
// Segments whose box is at most 1e-6 wide and high are cut out, the next
// segment starting where the previous one ends; the contour's box is
// recomputed.
void Cancel_Nullsegments_Contour(TGF_Contour *Contour, uint32_t VM_Zone);
void Cancel_Nullsegments_Tree(TGF_Contour *Tree, uint32_t VM_Zone);
// Each contour of the tree traced through its own crossings, the pieces that
// keep its orientation kept and nested anew; the tree is consumed.
TGF_Contour *Cancel_Self_Intersection_Tree(TGF_Contour *LCx_Contour, uint32_t VM_Zone);
} // namespace TGF_Composition

// Offset contours: every contour moved sideways by Offset (outer contours
// taken clockwise, inner ones counter-clockwise; a positive offset moves to
// the left of the travel and so makes filled areas larger), the joints closed
// by crossing points, mitre points, lines or arcs, contours too small for a
// shrinking offset left out, the loops cut away and the results united. LC
// contours in the result's zone; the inputs are not changed.
void TGF_Offset_Sign(TGF_Signet *Sign, TGF_Signet *&Result_Sign, float Offset);
void TGF_Offset_Tree(TGF_Contour *Tree, TGF_Contour *&New_Tree, float Offset, uint32_t VM_Zone);
void TGF_Offset_SubTree(TGF_Contour *SubTree, TGF_Contour *&New_SubTree, float Offset, uint32_t VM_Zone);
// One contour alone, taken as an outer contour; the result in Sign's zone.
void TGF_Offset_Sign_Contour(TGF_Signet *Sign, TGF_Contour *Contour, TGF_Contour *&New_Contours, float Offset);

// The outline of the stroke of a pen of half width Linewidth along the
// contour: Capstyle 0 butt, 1 round, 2 square at open ends; Linejoin 0 mitre
// (a bevel where 1/sin of half the angle between the pieces exceeds
// Miterlimit), 1 round, 2 bevel. LC contours in VM_Zone with the contour's
// colour; null for a null contour. The contour is not changed.
TGF_Contour *TGF_Linewidth_Contour(TGF_Contour *Contour, float Linewidth, int32_t Capstyle, int32_t Linejoin,
                                   float Miterlimit, uint32_t VM_Zone);
