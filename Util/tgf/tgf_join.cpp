// Joining and closing open line-and-arc contours.
#include "tgf_join.h"

#include <cmath>

#include "tgf_bnds.h"
#include "tgf_nest.h"
#include "tgf_ornt.h"
#include "vm_util.h"

namespace {

// The added 1e-6 keeps the limit above zero, so that with Eps 0 exactly equal points still pass
// the strict comparison in Meet. Eps 0.01 gives 0.01000101.
float Roundoff(float Eps) { return Eps + 1e-6f + Eps * 1e-6f; }

// Tests a square of half width R and not a circle, so points can meet while their straight
// distance is above R.
bool Meet(float X0, float Y0, float X1, float Y1, float R) { return std::fabs(X0 - X1) < R && std::fabs(Y0 - Y1) < R; }

// Null for an empty chain. The walk ends only at a null Link, so it must not be given a ring.
LC_Format_Decl *Last_Element(LC_Format_Decl *E)
{
    while (E && E->Link)
        E = E->Link;
    return E;
}

// The type test comes first because UU.LC_Data may be read only for an LC contour.
bool Open_LC(const TGF_Contour *C) { return C->Contour_Type == LC_Format && !C->Closed; }

} // namespace

// Outputs may stay untouched: all of them for a null or non-LC contour, the four coordinates for
// an empty chain. Callers must therefore preset them.
void Start_End_Koor_Search(TGF_Contour *Contour, LC_Format_Decl *&Ls, LC_Format_Decl *&Le, float &Sx1, float &Sy1,
                           float &Ex1, float &Ey1)
{
    if (!Contour || Contour->Contour_Type != LC_Format)
        return;
    Ls = Contour->UU.LC_Data;
    Le = Last_Element(Ls);
    if (!Ls)
        return;
    Sx1 = Ls->UU.U0.Dx;
    Sy1 = Ls->UU.U0.Dy;
    Ex1 = Le->UU.U0.Dx;
    Ey1 = Le->UU.U0.Dy;
}

// Start and End must both be null or come from an earlier call, since new elements are hung behind
// End. Recursion goes only as deep as the nesting, however many siblings there are.
void Contour_Unclosed_Search(TGF_Contour *Contour, TGF_Contour_Element *&Start, TGF_Contour_Element *&End)
{
    // The sibling chain by a loop, then each sibling's children.
    for (TGF_Contour *c = Contour; c; c = c->Next_Contour[1]) {
        if (!Open_LC(c))
            continue;
        TGF_Contour_Element *e = nullptr;
        VM_Get(sizeof(TGF_Contour_Element), e);
        if (!e)
            return;
        // Link and Mark_To_Delete are not set here, so the list relies on VM_Get handing out
        // cleared memory.
        e->C = c;
        (End ? End->Link : Start) = e;
        End = e;
    }
    for (TGF_Contour *c = Contour; c; c = c->Next_Contour[1])
        Contour_Unclosed_Search(c->Next_Contour[0], Start, End);
}

// Looks only behind Element and skips absorbed contours. Closed is not tested.
TGF_Contour_Element *Get_Next_Unclosed(TGF_Contour_Element *Element)
{
    if (!Element)
        return nullptr;
    for (TGF_Contour_Element *e = Element->Link; e; e = e->Link)
        if (!e->Mark_To_Delete)
            return e;
    return nullptr;
}

void Remove_Contour(TGF_Signet *Sign, TGF_Contour *&Contour)
{
    if (!Sign || !Contour)
        return;
    TGF_Contour *p = nullptr;
    Boolean d = false;
    TGF_Previous_Contour(Sign, Contour, p, d);
    // No predecessor but d set means the contour is the first root; neither means it was not
    // found.
    if (!p && !d)
        return;
    // Both links must be read before the contour is disposed. The children take its place and the
    // following siblings are hung in afterwards.
    TGF_Contour *K = Contour->Next_Contour[0], *R = Contour->Next_Contour[1];
    TGF_Dispose_Contour(Contour, Sign->VM_Zone);
    if (p)
        p->Next_Contour[d ? 1 : 0] = K;
    else
        Sign->Contours = K;
    if (R) {
        if (!Sign->Contours) {
            Sign->Contours = R;
        } else {
            // The end of the child chain has a free link, so nothing is overwritten. With roots A,
            // B, C and no children, removing B leaves C as a child of A, a provisional place until
            // the contours are nested again.
            TGF_Contour *deepest = Sign->Contours;
            while (deepest->Next_Contour[0])
                deepest = deepest->Next_Contour[0];
            deepest->Next_Contour[0] = R;
        }
    }
}

void TGF_Close_Sngl_Unclosed_Contour(TGF_Contour *Contour, float Eps)
{
    const float r = Roundoff(Eps);
    for (TGF_Contour *c = Contour; c; c = c->Next_Contour[1]) {
        if (Open_LC(c) && c->UU.LC_Data) {
            LC_Format_Decl *first = c->UU.LC_Data, *last = Last_Element(first);
            if (Meet(first->UU.U0.Dx, first->UU.U0.Dy, last->UU.U0.Dx, last->UU.U0.Dy, r)) {
                c->Closed = true;
                // The start is moved exactly onto the end, so later comparisons of the two points
                // need no tolerance.
                first->UU.U0.Dx = last->UU.U0.Dx;
                first->UU.U0.Dy = last->UU.U0.Dy;
                if (first->L_C == LC_Circle || last->L_C == LC_Circle)
                    first->L_C = last->L_C = LC_Circle;
            }
        }
    }
    for (TGF_Contour *c = Contour; c; c = c->Next_Contour[1])
        TGF_Close_Sngl_Unclosed_Contour(c->Next_Contour[0], Eps);
}

// Each contour in the list absorbs later ones until it closes or none fits. Absorbed contours are
// only marked during the search and leave the signet afterwards, so the tree stays unchanged while
// list elements point into it.
void TGF_Close_Unclosed_Contour(TGF_Signet *Sign, float Eps)
{
    if (!Sign)
        return;
    const float r = Roundoff(Eps);
    TGF_Contour_Element *start = nullptr, *end = nullptr;
    Contour_Unclosed_Search(Sign->Contours, start, end);
    for (TGF_Contour_Element *e1 = start; e1; e1 = e1->Link) {
        if (e1->Mark_To_Delete)
            continue;
        TGF_Contour *c1 = e1->C;
        TGF_Contour_Element *e2 = Get_Next_Unclosed(e1);
        while (!c1->Closed && e2) {
            TGF_Contour *c2 = e2->C;
            // An empty chain has no end points, and the comparisons below would dereference null.
            if (!c1->UU.LC_Data || !c2->UU.LC_Data) {
                e2 = Get_Next_Unclosed(e2);
                continue;
            }
            LC_Format_Decl *s1 = c1->UU.LC_Data, *l1 = Last_Element(s1), *s2 = c2->UU.LC_Data, *l2 = Last_Element(s2);
            auto meet = [r](const LC_Format_Decl *a, const LC_Format_Decl *b) {
                return Meet(a->UU.U0.Dx, a->UU.U0.Dy, b->UU.U0.Dx, b->UU.U0.Dy, r);
            };
            // Each case brings C1's end onto C2's start, so that one append serves all four. If
            // the two starts meet, reversing C1 is enough; if C1's start meets C2's end, both are
            // reversed. The pointers s1 to l2 may no longer name the ends after that, so the
            // chains are read again below.
            if (meet(s1, s2)) {
                TGF_Invert_Orientation_LC_Data(c1->UU.LC_Data);
            } else if (meet(l1, s2)) {
                // already in line
            } else if (meet(l1, l2)) {
                TGF_Invert_Orientation_LC_Data(c2->UU.LC_Data);
            } else if (meet(s1, l2)) {
                TGF_Invert_Orientation_LC_Data(c1->UU.LC_Data);
                TGF_Invert_Orientation_LC_Data(c2->UU.LC_Data);
            } else {
                e2 = Get_Next_Unclosed(e2);
                continue;
            }
            // C2 without its first element (C1's end point again) behind C1.
            LC_Format_Decl *head2 = c2->UU.LC_Data, *tail = head2->Link;
            VM_Free(sizeof(LC_Format_Decl), head2, Sign->VM_Zone);
            // The records now belong to C1. Clearing the pointer keeps the later disposal of C2
            // from reaching them.
            c2->UU.LC_Data = nullptr;
            LC_Format_Decl *last1 = Last_Element(c1->UU.LC_Data);
            last1->Link = tail;
            // The shared point counts once: chains of 3 and 4 records give 6.
            c1->N = c1->N + c2->N - 1;
            c2->N = 0;
            const LC_Format_Decl *first = c1->UU.LC_Data, *last = Last_Element(c1->UU.LC_Data);
            const float ex = last->UU.U0.Dx, ey = last->UU.U0.Dy;
            // This tolerance grows with the coordinate and ignores Eps: at 999 it is 0.001. Ends
            // that meet only within Eps stay open here, so the chain can still grow, and are
            // closed by the final pass.
            c1->Closed = std::fabs(first->UU.U0.Dx - ex) < 1e-6f * (std::fabs(ex) + 1) &&
                         std::fabs(first->UU.U0.Dy - ey) < 1e-6f * (std::fabs(ey) + 1);
            e2->Mark_To_Delete = true;
            // The search restarts because C1 has a new end. If C1 ends at 1, a piece from 2 to 3
            // is passed over at first but fits once the piece from 1 to 2 is joined. Every join
            // marks one element, so this ends.
            e2 = Get_Next_Unclosed(e1);
        }
    }
    bool removed = false;
    while (start) {
        TGF_Contour_Element *next = start->Link;
        if (start->Mark_To_Delete) {
            Remove_Contour(Sign, start->C);
            removed = true;
        }
        VM_Free(sizeof(TGF_Contour_Element), start);
        start = next;
    }
    // Closing precedes the nesting so that TGF_Order_Contours sees the final Closed flags. Without
    // a removal, order and bounds are left as they were.
    TGF_Close_Sngl_Unclosed_Contour(Sign->Contours, Eps);
    if (removed) {
        TGF_Order_Contours(Sign);
        TGF_MinMax_Signet(Sign);
    }
}
