// Null-segment removal.
#include "tgf_remn.h"

#include <cmath>

#include "tgf_bnds.h"
#include "tgf_nest.h"
#include "tgf_ornt.h"
#include "tgf_roun.h"
#include "vm_util.h"

namespace {

// Strips pieces that add no shape from each kind of contour and then removes contours that have
// nothing left. The tree and signet drivers empty the pending chain, walk the forest cleaning
// every contour in place and queue the degenerate ones. Deletion waits until the walk has ended,
// because the walk still follows the links of a queued contour. The chain is shared module state,
// so one driver has to finish before another starts. The single-contour driver does without the
// chain and disposes at once.
const double Pi = 3.141592654;

// Head of the chain of contours waiting for deletion. Its nodes come from zone 0, whatever zone
// the contours themselves live in.
TGF_Deleted_Contour *Delete_Contour_Chain = nullptr;

// The tolerance scales with B, so the argument order matters. With Eps 0.001 it is 1.001 around B
// = 1000 and still 0.001 around B = 0, where a purely relative test would accept nothing but
// equality.
template <typename T> bool Equal(T A, T B, double Eps)
{
    return std::fabs(static_cast<double>(A) - B) <= Eps * (std::fabs(static_cast<double>(B)) + 1);
}

bool TGF_Remove_ZQ_Format_Check(const ZQ_Format_Point &ZQ1, const ZQ_Format_Point &ZQ2, float Eps)
{
    return Equal(ZQ1.X, ZQ2.X, Eps) && Equal(ZQ1.Y, ZQ2.Y, Eps);
}

// Ranks Corner_Point over Tangent_Point over Curve_Point. A Kept of any other type is returned
// unchanged, whatever Next is.
ZQ_Type Stronger(ZQ_Type Kept, ZQ_Type Next)
{
    if (Kept == Curve_Point && (Next == Corner_Point || Next == Tangent_Point))
        return Next;
    if (Kept == Tangent_Point && Next == Corner_Point)
        return Corner_Point;
    return Kept;
}

// Appends at the tail, so contours are deleted in the order the walk met them, an outer one before
// its inner ones. When no node can be had, the contour is not queued and stays in the forest.
void Mark_To_Delete(TGF_Contour *Contour)
{
    TGF_Deleted_Contour *d = nullptr;
    VM_Get(sizeof(TGF_Deleted_Contour), d, 0);
    if (!d)
        return;
    d->Contour = Contour;
    TGF_Deleted_Contour **link = &Delete_Contour_Chain;
    while (*link)
        link = &(*link)->Link;
    *link = d;
}

// Frees the nodes only; the contours they point to are left alone.
void Clear_Delete_List()
{
    while (Delete_Contour_Chain) {
        TGF_Deleted_Contour *n = Delete_Contour_Chain->Link;
        VM_Free(sizeof(TGF_Deleted_Contour), Delete_Contour_Chain, 0);
        Delete_Contour_Chain = n;
    }
}

// Deletes the marked contours from the forest (inner contours move up);
// true when there were any.
bool Delete_Marked(TGF_Contour *&Root, uint32_t VM_Zone)
{
    const bool any = Delete_Contour_Chain != nullptr;
    while (Delete_Contour_Chain) {
        TGF_Deleted_Contour *n = Delete_Contour_Chain->Link;
        // Root is taken back each time, since the deleted contour may have been the root itself.
        Root = TGF_Delete_Single_Contour(Root, Delete_Contour_Chain->Contour, VM_Zone);
        VM_Free(sizeof(TGF_Deleted_Contour), Delete_Contour_Chain, 0);
        Delete_Contour_Chain = n;
    }
    return any;
}

// Declared ahead because the tree walk below calls it before its definition.
void Clean_By_Kind(TGF_Contour *Contour, float Eps, uint32_t VM_Zone);

// Cleaning has to come first, as it is what can bring a contour below the minimum the degenerate
// test looks for.
void TGF_Remove_Delete_NS_Contour(TGF_Contour *Contour, float Eps, uint32_t VM_Zone)
{
    Clean_By_Kind(Contour, Eps, VM_Zone);
    if (TGF_Nullsegment_Degenerate(Contour))
        Mark_To_Delete(Contour);
}

// Siblings are walked in the loop and inner levels by recursion, so the recursion goes only as
// deep as the nesting.
void TGF_Remove_NS_Contour_Tree(TGF_Contour *Contour, float Eps, uint32_t VM_Zone)
{
    for (; Contour; Contour = Contour->Next_Contour[1]) {
        TGF_Remove_Delete_NS_Contour(Contour, Eps, VM_Zone);
        TGF_Remove_NS_Contour_Tree(Contour->Next_Contour[0], Eps, VM_Zone);
    }
}

// Compacts the point arrays in place: W is the last kept point, R the candidate. The first point
// is always kept, and the joint at the start of a closed contour is not examined.
void TGF_Remove_L_Nullsegment(TGF_Contour *Contour, float Eps, uint32_t VM_Zone)
{
    if (!Contour || !Contour->UU.L_Data || !Contour->UU.L_Data->X || !Contour->UU.L_Data->Y || Contour->N <= 1)
        return;
    float *X = Contour->UU.L_Data->X, *Y = Contour->UU.L_Data->Y;
    const int32_t N = Contour->N;
    auto same = [&](int32_t a, int32_t b) { return Equal(X[a], X[b], Eps) && Equal(Y[a], Y[b], Eps); };
    int32_t W = 0; // last written
    for (int32_t R = 1; R < N; ++R) {
        if (same(W, R))
            continue;
        bool skip = false;
        // Giving up a point creates a new joint further back, so the test repeats until a joint
        // with a real bend or the first point is reached.
        while (W >= 1) {
            const double ax = static_cast<double>(X[W]) - X[W - 1], ay = static_cast<double>(Y[W]) - Y[W - 1];
            const double bx = static_cast<double>(X[R]) - X[W], by = static_cast<double>(Y[R]) - Y[W];
            const double cross = ax * by - ay * bx, dot = ax * bx + ay * by;
            // A direction without length has no angle; atan2 would return 0 here and the point
            // would be taken for collinear.
            if (cross == 0 && dot == 0)
                break;
            // In radians, near 0 means straight on and near Pi means turning back. For (0,0),
            // (5,0), (10,0) cross is 0 and dot is 25, so the angle is 0 and the middle point goes.
            const double a = std::fabs(std::atan2(cross, dot));
            if (!(a < 0.001 || std::fabs(a - Pi) < 0.001))
                break;
            --W; // the middle point lies on the line: given up
            // After a spike the candidate can fall on the point before it: (0,0), (5,0), (0,0)
            // drops the tip and then skips the last point too, leaving one point.
            if (same(W, R)) {
                skip = true;
                break;
            }
        }
        if (skip)
            continue;
        ++W;
        X[W] = X[R];
        Y[W] = Y[R];
    }
    const int32_t count = W + 1;
    if (count != N)
        TGF_Realloc_L_Data(Contour, count, VM_Zone);
}

// Dispatches on Contour_Type; a kind not listed here is left untouched.
void Clean_By_Kind(TGF_Contour *Contour, float Eps, uint32_t VM_Zone)
{
    if (!Contour)
        return;
    switch (Contour->Contour_Type) {
    case ZQ_Format:
        TGF_Remove_ZQ_Nullsegment(Contour, Eps, VM_Zone);
        break;
    case LC_Format:
        TGF_Remove_LC_Nullsegment(Contour, Eps, VM_Zone);
        break;
    case L_Format:
        TGF_Remove_L_Nullsegment(Contour, Eps, VM_Zone);
        break;
    case PP_Format:
        TGF_Remove_PP_Nullsegment(Contour, Eps, VM_Zone);
        break;
    case NB_Format:
        TGF_Remove_NB_Nullsegment(Contour, Eps, VM_Zone);
        break;
    case LCx_Format:
        TGF_Remove_LCx_Nullsegment(Contour, Eps, VM_Zone);
        break;
    }
}

// The chord length of the LC piece E starting at (X, Y).
double Chord(float X, float Y, const LC_Format_Decl *E)
{
    return std::hypot(static_cast<double>(E->UU.U0.Dx) - X, static_cast<double>(E->UU.U0.Dy) - Y);
}

// LCx: refreshes direction, centre, range and box of a record.
void Set_LCx_Line(LCx_Format_Decl *S)
{
    S->L_C = LC_Line;
    S->UU.U0.Xn = S->Xe - S->Xa;
    S->UU.U0.Yn = S->Ye - S->Ya;
    S->Te = 1;
    // The box is reset before the two end points go in, otherwise extents from the former shape
    // would remain.
    Init_Bounds(S->Bounds);
    TGF_MinMax_Bounds_D(S->Bounds, S->Xa, S->Ya);
    TGF_MinMax_Bounds_D(S->Bounds, S->Xe, S->Ye);
}

// Keeps the signed radius and derives the centre anew from the end points, so it fits after a
// start point has moved. When the end points coincide no centre exists and the record becomes a
// line.
void Update_Bounds(LCx_Format_Decl *S)
{
    if (S->L_C != LC_Circle) {
        Set_LCx_Line(S);
        return;
    }
    double xm, ym;
    const double r = S->UU.U1.Rad;
    if (!TGF_Circle_Middlepoint_D(S->Xa, S->Ya, S->Xe, S->Ye, r, xm, ym)) {
        Set_LCx_Line(S);
        return;
    }
    S->UU.U1.Xm = xm;
    S->UU.U1.Ym = ym;
    TGF_MinMax_Circle_Bounds_D(S->Bounds, S->Xa, S->Ya, S->Xe, S->Ye, xm, ym, r);
    S->Te = TGF_LL_Angle(S->Xa - xm, S->Ya - ym, S->Xe - xm, S->Ye - ym, r);
}

// State of the LCx walk. Remove_Segment moves Curr_LCx on, and a null there ends the walk.
struct LOC_TGF_Remove_LCx_Nullsegment {
    TGF_Contour *LCx_Contour;
    uint32_t VM_Zone;
    LCx_Format_Decl *Curr_LCx;
};

// Takes the record under inspection out: its successor takes its start
// point; the walk goes on at the new first record or at the predecessor.
void Remove_Segment(LOC_TGF_Remove_LCx_Nullsegment &L)
{
    LCx_Format_Decl *c = L.Curr_LCx, *succ = c->Link[0], *pred = c->Link[1];
    // In a ring of one record both links point to the record itself. Treating them as absent
    // leaves the contour empty instead of pointing at freed memory.
    if (succ == c)
        succ = nullptr;
    if (pred == c)
        pred = nullptr;
    if (succ) {
        succ->Xa = c->Xa;
        succ->Ya = c->Ya;
        succ->Link[1] = pred;
        // When the removed arc swept further than its opposite successor, what remains bends the
        // way of the removed one. With Rad 10 over 90 degrees followed by Rad -10 over 30, the
        // remaining 60 degrees need Rad 10. This must precede Update_Bounds, which replaces Te and
        // uses Rad.
        if (succ->L_C == LC_Circle && c->L_C == LC_Circle && (succ->UU.U1.Rad < 0) != (c->UU.U1.Rad < 0) &&
            succ->Te < c->Te)
            succ->UU.U1.Rad = -succ->UU.U1.Rad;
        Update_Bounds(succ);
    }
    if (pred)
        pred->Link[0] = succ;
    --L.LCx_Contour->N;
    if (c == L.LCx_Contour->UU.LCx_Data) {
        L.LCx_Contour->UU.LCx_Data = succ;
        L.Curr_LCx = succ;
    } else {
        // Going back one record lets the new joint between predecessor and successor be tested as
        // well.
        L.Curr_LCx = pred;
    }
    VM_Free(sizeof(LCx_Format_Decl), c, L.VM_Zone);
}

// Directions at the end of S and at the start of T.
void End_Direction(const LCx_Format_Decl *S, double &X, double &Y)
{
    if (S->L_C == LC_Circle) {
        const double s = S->UU.U1.Rad < 0 ? -1 : 1;
        // The tangent is the radius vector turned by a quarter, reversed for a negative radius.
        // With centre (0,0), Rad 5 and end (5,0) it is (0,5). Its length is the radius, which does
        // not matter as only angles are taken from it.
        X = s * (S->UU.U1.Ym - S->Ye);
        Y = s * (S->Xe - S->UU.U1.Xm);
    } else {
        X = S->UU.U0.Xn;
        Y = S->UU.U0.Yn;
    }
}

void Start_Direction(const LCx_Format_Decl *S, double &X, double &Y)
{
    if (S->L_C == LC_Circle) {
        const double s = S->UU.U1.Rad < 0 ? -1 : 1;
        X = s * (S->UU.U1.Ym - S->Ya);
        Y = s * (S->Xa - S->UU.U1.Xm);
    } else {
        X = S->UU.U0.Xn;
        Y = S->UU.U0.Yn;
    }
}

} // namespace

Boolean TGF_Nullsegment_Degenerate(const TGF_Contour *Contour)
{
    // A null contour does not count as degenerate, so it is never queued or disposed of.
    if (!Contour)
        return false;
    switch (Contour->Contour_Type) {
    case ZQ_Format:
    case L_Format:
        return Contour->N < 2;
    case LC_Format: {
        int32_t n = 0;
        // The list itself is counted rather than N, and counting stops at 3 because more records
        // cannot change the answer.
        for (const LC_Format_Decl *e = Contour->UU.LC_Data; e && n < 3; e = e->Link)
            ++n;
        // The first record holds just the start point, so two records make one piece, and a closed
        // contour of one piece returns straight to its start.
        return n < 2 || (Contour->Closed && n == 2);
    }
    case PP_Format:
        return !Contour->UU.PP_Data;
    case NB_Format:
        return !Contour->UU.NB_Data;
    case LCx_Format:
        return !Contour->UU.LCx_Data || (Contour->Closed && Contour->N == 1);
    }
    return false;
}

// Each run of coinciding points becomes one point with the position of the first and the strongest
// type of the run. For A, A, B the loop writes A, leaves with last_differs set, and B is copied
// after it, giving N = 2.
void TGF_Remove_ZQ_Nullsegment(TGF_Contour *Contour, float Eps, uint32_t VM_Zone)
{
    if (!Contour || !Contour->UU.ZQ_Data || Contour->N <= 1)
        return;
    ZQ_Format_Point *P = Contour->UU.ZQ_Data; // P[i - 1] is point i
    const int32_t N = Contour->N;
    int32_t W = 1, R = 1;
    bool last_differs = true;
    while (R <= N - 1) {
        P[W - 1] = P[R - 1];
        last_differs = true;
        while (R < N) {
            if (!TGF_Remove_ZQ_Format_Check(P[W - 1], P[R], Eps)) {
                last_differs = true;
                break;
            }
            P[W - 1].K = Stronger(P[W - 1].K, P[R].K);
            ++R;
            last_differs = false;
        }
        ++W;
        ++R;
    }
    // The loop stops before copying a final point that stands alone, so it is added here. If the
    // final point was merged into a run instead, W has gone one too far.
    if (last_differs) {
        P[W - 1] = P[N - 1];
    } else {
        --W;
    }
    if (W != N) {
        VM_Realloc(static_cast<int64_t>(N) * static_cast<int64_t>(sizeof(ZQ_Format_Point)),
                   static_cast<int64_t>(W) * static_cast<int64_t>(sizeof(ZQ_Format_Point)), Contour->UU.ZQ_Data,
                   VM_Zone);
        // A null pointer after the reallocation leaves the contour with no points, and N has to
        // say so.
        Contour->N = Contour->UU.ZQ_Data ? W : 0;
    }
}

void TGF_Remove_LC_Nullsegment(TGF_Contour *Contour, float Eps, uint32_t VM_Zone)
{
    if (!Contour || !Contour->UU.LC_Data)
        return;
    LC_Format_Decl *first = Contour->UU.LC_Data, *prev = first, *curr = first->Link;
    // Setting prev back to the first record restarts the walk, because a removal changes the joint
    // before it. The walk still ends, as each restart has one record fewer.
    auto unlink = [&]() {
        prev->Link = curr->Link;
        VM_Free(sizeof(LC_Format_Decl), curr, VM_Zone);
        --Contour->N;
        prev = first;
    };
    float px = first->UU.U0.Dx, py = first->UU.U0.Dy; // start of curr
    while (curr) {
        LC_Format_Decl *next = curr->Link;
        // 90 is neutral: it is near neither 0 nor 180, so the record passes on to the coincidence
        // test.
        double A = 90;
        if (next && curr->L_C == LC_Line && next->L_C == LC_Line) {
            A = std::fabs(TGF_LC_Data_Angle(first, curr));
        } else if (next && curr->L_C == LC_Circle && next->L_C == LC_Circle &&
                   std::fabs(static_cast<double>(next->UU.U1.R) + curr->UU.U1.R) <
                       (std::fabs(static_cast<double>(curr->UU.U1.R)) + 1) * Eps * 22.5) {
            // Arcs get here only when their signed radii cancel, such as 10 and -10. Angles below
            // 90 are raised so that a smooth S-shaped joint stays and only a turn back is removed.
            A = std::fabs(TGF_LC_Data_Angle(first, curr));
            if (A < 90)
                A = 90;
        }
        if (A < 0.35 || std::fabs(A - 180) < 0.35) {
            // If the way back is shorter than the way out, the remainder runs in curr's sense, so
            // the next radius changes sign. This has to happen before curr is freed.
            if (std::fabs(A - 180) < 0.35 && curr->L_C == LC_Circle && next && next->L_C == LC_Circle &&
                Chord(curr->UU.U0.Dx, curr->UU.U0.Dy, next) < Chord(px, py, curr))
                next->UU.U1.R = -next->UU.U1.R;
            unlink();
        } else if (!Equal(curr->UU.U0.Dx, prev->UU.U0.Dx, Eps) || !Equal(curr->UU.U0.Dy, prev->UU.U0.Dy, Eps)) {
            prev = curr;
        } else {
            unlink();
        }
        curr = prev->Link;
        px = prev->UU.U0.Dx;
        py = prev->UU.U0.Dy;
    }
    // Removal works within a tolerance, so the end point is set to the start point to close the
    // contour exactly.
    if (Contour->Closed) {
        LC_Format_Decl *last = first;
        while (last->Link)
            last = last->Link;
        last->UU.U0.Dx = first->UU.U0.Dx;
        last->UU.U0.Dy = first->UU.U0.Dy;
    }
}

void TGF_Remove_PP_Nullsegment(TGF_Contour *Contour, float, uint32_t VM_Zone)
{
    if (!Contour)
        return;
    // Walking the address of the link lets the head and later pieces be unlinked alike. Eps plays
    // no part: a piece is empty when its interval does not run forward, such as 3 to 3.
    for (PP_Format_Decl **link = &Contour->UU.PP_Data; *link;) {
        if ((*link)->Pa >= (*link)->Pe) {
            PP_Format_Decl *next = (*link)->Link;
            TGF_Dispose_Single_PP_Data(*link, VM_Zone);
            *link = next;
            --Contour->N;
        } else {
            link = &(*link)->Link;
        }
    }
}

void TGF_Remove_NB_Nullsegment(TGF_Contour *Contour, float, uint32_t VM_Zone)
{
    if (!Contour)
        return;
    // Same scheme as for the PP pieces, with Ta and Te as the interval.
    for (NB_Format_Decl **link = &Contour->UU.NB_Data; *link;) {
        if ((*link)->Ta >= (*link)->Te) {
            NB_Format_Decl *next = (*link)->Link;
            TGF_Dispose_Single_NB_Data(*link, VM_Zone);
            *link = next;
            --Contour->N;
        } else {
            link = &(*link)->Link;
        }
    }
}

void TGF_Remove_LCx_Nullsegment(TGF_Contour *LCx_Contour_, double Eps, uint32_t VM_Zone_)
{
    if (!LCx_Contour_ || !LCx_Contour_->UU.LCx_Data)
        return;
    LOC_TGF_Remove_LCx_Nullsegment L{LCx_Contour_, VM_Zone_, LCx_Contour_->UU.LCx_Data};
    while (L.Curr_LCx) {
        LCx_Format_Decl *c = L.Curr_LCx;
        // Only the end points are compared, so an arc that returns to its start is removed
        // whatever its Te.
        if (Equal(c->Xa, c->Xe, Eps) && Equal(c->Ya, c->Ye, Eps)) {
            Remove_Segment(L);
            continue;
        }
        LCx_Format_Decl *succ = c->Link[0];
        if (succ && succ != c) {
            double x1, y1, x2, y2;
            End_Direction(c, x1, y1);
            Start_Direction(succ, x2, y2);
            const double cross = x1 * y2 - y1 * x2, dot = x1 * x2 + y1 * y2;
            bool remove = false;
            if (cross == 0 && dot == 0) {
                remove = true;
            } else {
                // Two lines merge when they run straight on or turn back. Two arcs merge only when
                // the second turns back on the first with the opposite radius, and a joint of a
                // line and an arc is kept.
                const double a = std::fabs(std::atan2(cross, dot));
                if (c->L_C == LC_Line && succ->L_C == LC_Line)
                    remove = a < 0.001 || std::fabs(a - Pi) < 0.001;
                else if (c->L_C == LC_Circle && succ->L_C == LC_Circle)
                    remove = std::fabs(a - Pi) < 0.001 &&
                             std::fabs(succ->UU.U1.Rad + c->UU.U1.Rad) < (std::fabs(c->UU.U1.Rad) + 1) * Eps;
            }
            if (remove) {
                Remove_Segment(L);
                continue;
            }
        }
        // The head is read from the contour each time because a removal may have replaced it. In a
        // ring the joint from the last record to the first has been tested by now.
        if (!succ || succ == L.LCx_Contour->UU.LCx_Data)
            break;
        L.Curr_LCx = succ;
    }
}

void TGF_Remove_Nullsegment_Contour(TGF_Contour *&Contour, float Eps, uint32_t VM_Zone)
{
    if (!Contour || Contour->Contour_Type < ZQ_Format || Contour->Contour_Type > LCx_Format)
        return;
    Clean_By_Kind(Contour, Eps, VM_Zone);
    if (TGF_Nullsegment_Degenerate(Contour))
        TGF_Dispose_Contour(Contour, VM_Zone);
}

void TGF_Remove_Nullsegment_Tree(TGF_Contour *&Contour, float Eps, uint32_t VM_Zone)
{
    Clear_Delete_List();
    TGF_Remove_NS_Contour_Tree(Contour, Eps, VM_Zone);
    // Deletion moves inner contours up a level, so the nesting is rebuilt from an empty forest.
    // Without a deletion the order stays as it was.
    if (Delete_Marked(Contour, VM_Zone))
        Contour = TGF_Insert_Ordered(nullptr, Contour);
}

void TGF_Remove_Nullsegment_Sign(TGF_Signet *Sign, float Eps)
{
    if (!Sign)
        return;
    Clear_Delete_List();
    TGF_Remove_NS_Contour_Tree(Sign->Contours, Eps, Sign->VM_Zone);
    if (Delete_Marked(Sign->Contours, Sign->VM_Zone)) {
        TGF_MinMax_Signet_Contour_Tree(Sign, Sign->Contours);
        TGF_Order_Contours(Sign);
    }
}

void TGF_Remove_All_Outer_Contours(TGF_Signet *Sign)
{
    if (!Sign)
        return;
    Clear_Delete_List();
    // All top-level contours are queued before the first is deleted; otherwise the inner contours
    // moving up would be caught by the same loop.
    for (TGF_Contour *c = Sign->Contours; c; c = c->Next_Contour[1])
        Mark_To_Delete(c);
    Delete_Marked(Sign->Contours, Sign->VM_Zone);
    TGF_MinMax_Signet_Contour_Tree(Sign, Sign->Contours);
    TGF_Order_Contours(Sign);
}
