// Null-segment removal: cleans contours of every kind of pieces that carry no
// shape (coincident points, zero-length lines and arcs, collinear line
// joints, arcs turning straight back on their own circle, empty polynomial
// and B-spline pieces), deletes the contours left without a shape and brings
// the signet's bounds and nesting up to date. Eps is relative: a (kept) and
// b (next) are equal when |a - b| <= Eps (|b| + 1), for x and y apart.
#pragma once

#include "tgf_model.h"

// The deletion list: a node per contour to delete; module state, emptied by
// every driver before it returns.
struct TGF_Deleted_Contour {
    TGF_Deleted_Contour *Link;
    TGF_Contour *Contour;
};

// The whole forest of the signet in its zone; when a contour became
// degenerate it is deleted (its inner contours move up), then the bounds are
// recomputed and the contours re-nested. Nothing else changes otherwise.
void TGF_Remove_Nullsegment_Sign(TGF_Signet *Sign, float Eps);
// The same on a bare forest; after a deletion it is re-nested
// (TGF_Insert_Ordered) and stored back.
void TGF_Remove_Nullsegment_Tree(TGF_Contour *&Contour, float Eps, uint32_t VM_Zone);
// One contour by its kind; a degenerate one is disposed of at once (the
// reference cleared; its links are not followed).
void TGF_Remove_Nullsegment_Contour(TGF_Contour *&Contour, float Eps, uint32_t VM_Zone);
// Deletes every contour of the top level, keeping their inner contours, then
// recomputes the bounds and re-nests.
void TGF_Remove_All_Outer_Contours(TGF_Signet *Sign);

// Per kind; each updates N and tolerates null.
void TGF_Remove_ZQ_Nullsegment(TGF_Contour *Contour, float Eps, uint32_t VM_Zone);
void TGF_Remove_LC_Nullsegment(TGF_Contour *Contour, float Eps, uint32_t VM_Zone);
void TGF_Remove_PP_Nullsegment(TGF_Contour *Contour, float Eps, uint32_t VM_Zone);
void TGF_Remove_NB_Nullsegment(TGF_Contour *Contour, float Eps, uint32_t VM_Zone);
void TGF_Remove_LCx_Nullsegment(TGF_Contour *LCx_Contour_, double Eps, uint32_t VM_Zone_);

// The contour has no shape left (ZQ, L: fewer than 2 points; LC: fewer
// than 2 records or closed with 2; PP, NB: no piece; LCx: no record or
// closed with 1).
Boolean TGF_Nullsegment_Degenerate(const TGF_Contour *Contour);
