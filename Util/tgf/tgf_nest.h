// Nesting of contours by containment: every contour is a child of the
// smallest contour that contains it. Merging forests, re-nesting a signet,
// predecessor search, deleting and taking out contours while keeping the
// nesting, the list form of a forest and the outer-contour test.
//
// A predecessor is (P_Contour, Direction): the contour whose link points at
// the one searched, Direction false for its first-child link, true for its
// next-sibling link; the head of the top level has (null, true); not found
// is (null, false).
#pragma once

#include "tgf_model.h"

// Contours whose (proper) bounds lie apart: neither can hold the other,
// so neither containment test is needed.
inline bool TGF_Contours_Apart(const TGF_Contour *A, const TGF_Contour *B)
{
    const TGF_Bounds &a = A->Bounds, &b = B->Bounds;
    return a.X_Min <= a.X_Max && a.Y_Min <= a.Y_Max && b.X_Min <= b.X_Max && b.Y_Min <= b.Y_Max &&
           (a.X_Max < b.X_Min || b.X_Max < a.X_Min || a.Y_Max < b.Y_Min || b.Y_Max < a.Y_Min);
}

TGF_Contour *TGF_Insert_Ordered_Ordered(TGF_Contour *C_Top, TGF_Contour *G);
TGF_Contour *TGF_Insert_Ordered(TGF_Contour *C_Top, TGF_Contour *G);
void TGF_Order_Contours(TGF_Signet *Sign);
void TGF_Previous_Contour(TGF_Signet *Sign, TGF_Contour *Contour, TGF_Contour *&P_Contour, Boolean &Direction);
void TGF_Previous_Single_Contour(TGF_Contour *Top_Contour, TGF_Contour *Contour, TGF_Contour *&P_Contour,
                                 Boolean &Direction);
void TGF_Delete_Contour(TGF_Signet *Sign, TGF_Contour *&Contour);
void TGF_Delete_Subtree(TGF_Signet *Sign, TGF_Contour *&Contour);
TGF_Contour *TGF_Delete_Single_Contour(TGF_Contour *Top_Contour, TGF_Contour *&Contour, uint32_t VM_Zone);
TGF_Contour *TGF_Delete_Single_Subtree(TGF_Contour *Top_Contour, TGF_Contour *&Contour, uint32_t VM_Zone);
TGF_Contour *TGF_Uncase_Single_Contour(TGF_Contour *Top_Contour, TGF_Contour *Contour);
TGF_Contour *TGF_Uncase_Single_Subtree(TGF_Contour *Top_Contour, TGF_Contour *Contour);
// Pre-order list: Next_Contour[0] next, Next_Contour[1] previous.
void TGF_Contour_Tree_To_List(TGF_Contour *&Contour);
// Clears the previous links, leaving a chain of first-child links.
void TGF_Contour_List_To_Tree(TGF_Contour *Contour);
Boolean TGF_Is_Outer_Contour(TGF_Signet *Sign, TGF_Contour *Contour);
