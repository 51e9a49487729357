// Copies, appending, merging and extraction.
#include "tgf_copy.h"

#include <cstring>
#include <vector>

#include "tgf_bnds.h"
#include "tgf_lclc.h"
#include "tgf_lxlx.h"
#include "tgf_nest.h"
#include "tgf_walk.h"
#include "tgf_zqlc.h"
#include "tgf_zqzq.h"

namespace {

// Does nothing for a null array or a count of zero or less, so callers can pass optional arrays
// unchecked and a negative count never becomes a huge size_t.
void Copy_Floats(float *To, const float *From, int32_t N)
{
    if (To && From && N > 0)
        std::memcpy(To, From, sizeof(float) * static_cast<size_t>(N));
}

// A new contour of the source's kind in the signet's zone with its header.
TGF_Contour *Header_Copy(TGF_Signet *Sign, const TGF_Contour *Source)
{
    TGF_Contour *c = nullptr;
    TGF_Create_Contour(c, Source->Contour_Type, Sign ? Sign->VM_Zone : 0);
    if (c)
        TGF_Copy_Contour_Header_Data(Source, c);
    return c;
}

TGF_Contour *Copy_L(TGF_Signet *Sign, TGF_Contour *Source)
{
    const uint32_t zone = Sign ? Sign->VM_Zone : 0;
    TGF_Contour *c = Header_Copy(Sign, Source);
    if (!c)
        return nullptr;
    if (Source->UU.L_Data) {
        TGF_Create_L_Data(c, Source->N, zone);
        if (c->UU.L_Data && Source->N > 0) {
            Copy_Floats(c->UU.L_Data->X, Source->UU.L_Data->X, Source->N);
            Copy_Floats(c->UU.L_Data->Y, Source->UU.L_Data->Y, Source->N);
        }
    }
    return c;
}

TGF_Contour *Copy_PP(TGF_Signet *Sign, TGF_Contour *Source)
{
    TGF_Contour *c = Header_Copy(Sign, Source);
    if (!c)
        return nullptr;
    // link is the slot for the next segment, first the contour's head and then the Link of the
    // segment just made, so the copy keeps the source's order with no special case for the first
    // one.
    PP_Format_Decl **link = &c->UU.PP_Data;
    for (const PP_Format_Decl *p = Source->UU.PP_Data; p; p = p->Link) {
        TGF_Create_PP_Data(Sign, *link, p->Xn, p->Yn, p->Zn, p->Wn);
        PP_Format_Decl *q = *link;
        if (!q)
            break;
        q->Pa = p->Pa;
        q->Pe = p->Pe;
        // Xn to Wn are degrees, so each array holds one coefficient more: degree 3 means 4 floats.
        Copy_Floats(q->X, p->X, q->Xn + 1);
        Copy_Floats(q->Y, p->Y, q->Yn + 1);
        Copy_Floats(q->Z, p->Z, q->Zn + 1);
        Copy_Floats(q->W, p->W, q->Wn + 1);
        link = &q->Link;
    }
    return c;
}

TGF_Contour *Copy_NB(TGF_Signet *Sign, TGF_Contour *Source)
{
    TGF_Contour *c = Header_Copy(Sign, Source);
    if (!c)
        return nullptr;
    NB_Format_Decl **link = &c->UU.NB_Data;
    for (const NB_Format_Decl *b = Source->UU.NB_Data; b; b = b->Link) {
        TGF_Create_NB_Segment(Sign, *link, b->N, b->K);
        NB_Format_Decl *q = *link;
        if (!q)
            break;
        q->Periodic = b->Periodic;
        q->Ta = b->Ta;
        q->Te = b->Te;
        // The knot vector has N + K values, for N = 4 and K = 4 eight floats, while the point
        // arrays below have N.
        if (q->T && b->T)
            Copy_Floats(q->T, b->T, b->N + b->K);
        Copy_Floats(q->X, b->X, b->N);
        Copy_Floats(q->Y, b->Y, b->N);
        Copy_Floats(q->Z, b->Z, b->N);
        Copy_Floats(q->W, b->W, b->N);
        link = &q->Link;
    }
    return c;
}

// Follows the sibling links to the end of the chain. The result is null only for null, so a caller
// with a non-null chain can write to its link directly.
TGF_Contour *Last_Sibling(TGF_Contour *C)
{
    while (C && C->Next_Contour[1])
        C = C->Next_Contour[1];
    return C;
}

// Must run after B's copy is linked into A, because A's bounds are taken afresh from its tree. The
// side values come from both signets: X_Lsb 20 and 10 give 10, X_Rsb 450 and 500 give 500.
void Combine_Metrics(TGF_Signet *A, const TGF_Signet *B)
{
    TGF_MinMax_Signet_Contour_Tree(A, A->Contours);
    if (B->X_Lsb < A->X_Lsb)
        A->X_Lsb = B->X_Lsb;
    if (B->X_Rsb > A->X_Rsb)
        A->X_Rsb = B->X_Rsb;
    if (B->L_Min < A->L_Min)
        A->L_Min = B->L_Min;
    if (B->R_Max > A->R_Max)
        A->R_Max = B->R_Max;
}

} // namespace

TGF_Contour *TGF_Copy_Contour(TGF_Signet *Sign, TGF_Contour *Contour)
{
    if (!Contour)
        return nullptr;
    switch (Contour->Contour_Type) {
    case ZQ_Format:
        return TGF_ZQ_Contour_to_ZQ(Sign, Contour);
    case LC_Format:
        return TGF_LC_Contour_to_LC(Sign, Contour);
    case LCx_Format:
        return TGF_LCx_Contour_to_LCx(Contour, Sign ? Sign->VM_Zone : 0);
    case L_Format:
        return Copy_L(Sign, Contour);
    case PP_Format:
        return Copy_PP(Sign, Contour);
    case NB_Format:
        return Copy_NB(Sign, Contour);
    }
    return nullptr;
}

TGF_Contour *TGF_Copy_Contourtree(TGF_Signet *Sign, TGF_Contour *Contour)
{
    return TGF_Convert_Forest(Contour, [Sign](TGF_Contour *C) { return TGF_Copy_Contour(Sign, C); });
}

TGF_Contour *TGF_Copy_Contour_Subtree(TGF_Signet *Sign, TGF_Contour *Contour)
{
    return TGF_Convert_Subtree(Contour, [Sign](TGF_Contour *C) { return TGF_Copy_Contour(Sign, C); });
}

TGF_Signet *TGF_Copy_Sign(TGF_Signet *Sign)
{
    if (!Sign)
        return nullptr;
    TGF_Signet *s = nullptr;
    TGF_Create_Signet(s, Sign->Signet_Name);
    if (!s)
        return nullptr;
    s->Copy_on_Ref = Sign->Copy_on_Ref;
    s->Bounds = Sign->Bounds;
    s->X_Lsb = Sign->X_Lsb;
    s->X_Rsb = Sign->X_Rsb;
    s->L_Min = Sign->L_Min;
    s->R_Max = Sign->R_Max;
    s->X_Ref = Sign->X_Ref;
    s->Y_Ref = Sign->Y_Ref;
    s->Ref_Count = 0;
    // Copied with s, not Sign, as the target, so the new contours are created in the new signet's
    // zone.
    s->Contours = TGF_Copy_Contourtree(s, Sign->Contours);
    return s;
}

void TGF_Append_Signet(TGF_Signet *&A, TGF_Signet *B)
{
    if (!B)
        return;
    if (!A)
        TGF_Create_Signet(A, B->Signet_Name);
    if (!A)
        return;
    // The copy is finished before it is linked, so even appending a signet to itself ends: the
    // walk over B never meets the new contours.
    TGF_Contour *copy = TGF_Copy_Contourtree(A, B->Contours);
    if (A->Contours)
        Last_Sibling(A->Contours)->Next_Contour[1] = copy;
    else
        A->Contours = copy;
    Combine_Metrics(A, B);
}

void TGF_Merge_Signet(TGF_Signet *&A, TGF_Signet *B)
{
    if (!B)
        return;
    if (!A)
        TGF_Create_Signet(A, B->Signet_Name);
    if (!A)
        return;
    // The root is assigned anew because a contour from B may enclose A's first one and take its
    // place.
    A->Contours = TGF_Insert_Ordered_Ordered(A->Contours, TGF_Copy_Contourtree(A, B->Contours));
    Combine_Metrics(A, B);
}

// Contour is a reference to the link that holds the chain, so the caller's link is replaced when
// its first contour leaves. An open a with a closed inner x, followed by a closed b, leaves the
// chain b, x.
void TGF_Extract_Unclosed_Tree(TGF_Signet *Sign, TGF_Contour *&Contour, TGF_Signet *&Unclosed)
{
    // In the order of the recursion over first child and then next sibling:
    // the inner forests of the whole sibling chain first, then the siblings
    // from the last to the first (the sibling chain by a loop, so the depth
    // is the nesting depth).
    std::vector<TGF_Contour **> links;
    for (TGF_Contour **link = &Contour; *link; link = &(*link)->Next_Contour[1])
        links.push_back(link);
    // Inner forests come first: what an unclosed contour later hands up to this level is then
    // already free of unclosed ones.
    for (TGF_Contour **link : links)
        TGF_Extract_Unclosed_Tree(Sign, (*link)->Next_Contour[0], Unclosed);
    // Backwards, because each stored link after the first lies inside the sibling before it; going
    // forwards would dispose of the contour that holds the next link.
    for (size_t i = links.size(); i-- > 0;) {
        TGF_Contour **link = links[i];
        TGF_Contour *H = *link;
        if (H->Closed)
            continue;
        // Created at the first unclosed contour, so a null pointer stays null when every contour
        // is closed.
        if (!Unclosed)
            TGF_Create_Signet(Unclosed, Varying("Color"));
        if (Unclosed)
            Unclosed->Contours = TGF_Insert_Ordered_Ordered(Unclosed->Contours, TGF_Copy_Contour(Unclosed, H));
        // H's inner contours go behind the last of its siblings; H's place
        // goes to its next sibling (or its first inner contour).
        TGF_Contour *children = H->Next_Contour[0], *next = H->Next_Contour[1];
        if (next) {
            if (children)
                Last_Sibling(next)->Next_Contour[1] = children;
        } else {
            next = children;
        }
        // Both links are cut before disposal, since the siblings and inner contours live on
        // through next.
        H->Next_Contour[0] = H->Next_Contour[1] = nullptr;
        TGF_Dispose_Contour(H, Sign ? Sign->VM_Zone : 0);
        *link = next;
    }
}

TGF_Signet *TGF_Extract_Unclosed_Sign(TGF_Signet *Sign)
{
    if (!Sign)
        return nullptr;
    TGF_Signet *unclosed = nullptr;
    TGF_Extract_Unclosed_Tree(Sign, Sign->Contours, unclosed);
    return unclosed;
}

void TGF_Typeface_Order_Contours(TGF_Typeface *Typeface)
{
    if (!Typeface)
        return;
    for (TGF_Signet_Chain *c = Typeface->Char_List; c; c = c->Link)
        TGF_Order_Contours(c->Signet);
}

TGF_Typeface *TGF_Typeface_to_LC(TGF_Typeface *Typeface)
{
    if (!Typeface)
        return nullptr;
    for (TGF_Signet_Chain *c = Typeface->Char_List; c; c = c->Link) {
        TGF_Signet *lc = TGF_ZQ_Signet_to_LC(c->Signet);
        if (!lc)
            continue;
        // The old signet goes only now, after the conversion has read it; where the conversion
        // gave null it stays in the list.
        TGF_Dispose_Sign(c->Signet);
        c->Signet = lc;
    }
    return Typeface;
}
