// Nesting of contours by containment.
#include "tgf_nest.h"

#include <utility>
#include <vector>

#include "tgf_bnds.h"
#include "tgf_insd.h"
#include "tgf_join.h"

namespace {
bool apart(const TGF_Contour *A, const TGF_Contour *B) { return TGF_Contours_Apart(A, B); }
} // namespace

TGF_Contour *TGF_Insert_Ordered_Ordered(TGF_Contour *F, TGF_Contour *G)
{
    // The insertion's recursion, its tail calls made a loop: the depth left is
    // the nesting depth plus the length of sibling chains walked by a single
    // contour's insertion.
    TGF_Contour *head = nullptr, **link = &head; // where the result's next part goes
    for (;;) {
        if (!G) {
            *link = F;
            return head;
        }
        if (!F) {
            *link = G;
            return head;
        }
        TGF_Contour *T = F, *H = G;
        const bool away = apart(T, H);
        if (!away && TGF_Inside(T, H)) {
            TGF_Contour *R = H->Next_Contour[1];
            H->Next_Contour[1] = nullptr;
            T->Next_Contour[0] = TGF_Insert_Ordered_Ordered(T->Next_Contour[0], H);
            G = R;
        } else if (!away && TGF_Inside(H, T)) {
            TGF_Contour *S = T->Next_Contour[1];
            T->Next_Contour[1] = nullptr;
            H->Next_Contour[0] = TGF_Insert_Ordered_Ordered(T, H->Next_Contour[0]);
            F = S;
        } else {
            TGF_Contour *R = H->Next_Contour[1];
            H->Next_Contour[1] = nullptr;
            // The later siblings that lie apart from H are passed in a loop
            // (each would send H on to the next): a long row of contours
            // costs a bounds test each, not a containment test and a call.
            TGF_Contour **at = &T->Next_Contour[1];
            while (*at && apart(*at, H))
                at = &(*at)->Next_Contour[1];
            *at = TGF_Insert_Ordered_Ordered(*at, H);
            G = R;
        }
    }
}

TGF_Contour *TGF_Insert_Ordered(TGF_Contour *F, TGF_Contour *G)
{
    // Every contour of G on its own: H, then its former descendants, then its
    // former siblings (the siblings by a loop, the descendants by recursion).
    while (G) {
        TGF_Contour *H = G, *K = H->Next_Contour[0], *R = H->Next_Contour[1];
        H->Next_Contour[0] = H->Next_Contour[1] = nullptr;
        if (!F) {
            F = H;
        } else if (TGF_Inside(F, H)) {
            F->Next_Contour[0] = TGF_Insert_Ordered_Ordered(F->Next_Contour[0], H);
        } else if (TGF_Inside(H, F)) {
            TGF_Contour *S = F->Next_Contour[1];
            F->Next_Contour[1] = nullptr;
            H->Next_Contour[0] = F;
            F = TGF_Insert_Ordered_Ordered(H, S);
        } else {
            F->Next_Contour[1] = TGF_Insert_Ordered_Ordered(F->Next_Contour[1], H);
        }
        F = TGF_Insert_Ordered(F, K);
        G = R;
    }
    return F;
}

void TGF_Order_Contours(TGF_Signet *Sign)
{
    if (Sign)
        Sign->Contours = TGF_Insert_Ordered(nullptr, Sign->Contours);
}

void TGF_Previous_Single_Contour(TGF_Contour *Top_Contour, TGF_Contour *Contour, TGF_Contour *&P_Contour,
                                 Boolean &Direction)
{
    P_Contour = nullptr;
    Direction = false;
    if (!Contour)
        return;
    struct Step {
        TGF_Contour *x, *p;
        bool d;
    };
    std::vector<Step> stack;
    if (Top_Contour)
        stack.push_back({Top_Contour, nullptr, true});
    while (!stack.empty()) {
        const Step s = stack.back();
        stack.pop_back();
        if (s.x == Contour) {
            P_Contour = s.p;
            Direction = s.d;
            return;
        }
        // Children before the next sibling.
        if (s.x->Next_Contour[1])
            stack.push_back({s.x->Next_Contour[1], s.x, true});
        if (s.x->Next_Contour[0])
            stack.push_back({s.x->Next_Contour[0], s.x, false});
    }
}

void TGF_Previous_Contour(TGF_Signet *Sign, TGF_Contour *Contour, TGF_Contour *&P_Contour, Boolean &Direction)
{
    TGF_Previous_Single_Contour(Sign ? Sign->Contours : nullptr, Contour, P_Contour, Direction);
}

namespace {

bool In_Forest(TGF_Contour *Top, TGF_Contour *X)
{
    TGF_Contour *p = nullptr;
    Boolean d = false;
    TGF_Previous_Single_Contour(Top, X, p, d);
    return p || d;
}

// Takes X out of the forest headed by Top, puts its next sibling in its
// place and hands back the new head; false when X is not in the forest.
bool Unlink(TGF_Contour *&Top, TGF_Contour *X)
{
    TGF_Contour *p = nullptr;
    Boolean d = false;
    TGF_Previous_Single_Contour(Top, X, p, d);
    if (!p && !d)
        return false;
    TGF_Contour *R = X->Next_Contour[1];
    if (p)
        p->Next_Contour[d ? 1 : 0] = R;
    else
        Top = R;
    X->Next_Contour[1] = nullptr;
    return true;
}

} // namespace

TGF_Contour *TGF_Uncase_Single_Contour(TGF_Contour *Top_Contour, TGF_Contour *Contour)
{
    if (!Contour)
        return Top_Contour;
    TGF_Contour *K = Contour->Next_Contour[0];
    if (!Unlink(Top_Contour, Contour))
        return Top_Contour;
    Contour->Next_Contour[0] = nullptr;
    return TGF_Insert_Ordered_Ordered(Top_Contour, K);
}

TGF_Contour *TGF_Delete_Single_Contour(TGF_Contour *Top_Contour, TGF_Contour *&Contour, uint32_t VM_Zone)
{
    if (!Contour || !In_Forest(Top_Contour, Contour))
        return Top_Contour;
    Top_Contour = TGF_Uncase_Single_Contour(Top_Contour, Contour);
    TGF_Dispose_Contour(Contour, VM_Zone);
    return Top_Contour;
}

TGF_Contour *TGF_Uncase_Single_Subtree(TGF_Contour *Top_Contour, TGF_Contour *Contour)
{
    if (!Contour)
        return Top_Contour;
    TGF_Contour *K = Contour->Next_Contour[0];
    Contour->Next_Contour[0] = nullptr;
    TGF_Contour *top = TGF_Uncase_Single_Contour(Top_Contour, Contour);
    Contour->Next_Contour[0] = K;
    return top;
}

TGF_Contour *TGF_Delete_Single_Subtree(TGF_Contour *Top_Contour, TGF_Contour *&Contour, uint32_t VM_Zone)
{
    if (!Top_Contour || !Contour || !In_Forest(Top_Contour, Contour))
        return Top_Contour; // not in this forest: its children stay too
    TGF_Dispose_Tree(Contour->Next_Contour[0], VM_Zone);
    return TGF_Delete_Single_Contour(Top_Contour, Contour, VM_Zone);
}

void TGF_Delete_Contour(TGF_Signet *Sign, TGF_Contour *&Contour)
{
    if (!Sign || !Contour || !In_Forest(Sign->Contours, Contour))
        return;
    Remove_Contour(Sign, Contour);
    TGF_MinMax_Signet_Contour_Tree(Sign, Sign->Contours);
    TGF_Order_Contours(Sign);
}

void TGF_Delete_Subtree(TGF_Signet *Sign, TGF_Contour *&Contour)
{
    if (!Sign || !Contour || !In_Forest(Sign->Contours, Contour))
        return; // not in this signet: nothing of it is freed
    TGF_Dispose_Tree(Contour->Next_Contour[0], Sign->VM_Zone);
    TGF_Delete_Contour(Sign, Contour);
}

void TGF_Contour_Tree_To_List(TGF_Contour *&Contour)
{
    std::vector<TGF_Contour *> order;
    std::vector<TGF_Contour *> stack;
    if (Contour)
        stack.push_back(Contour);
    while (!stack.empty()) {
        TGF_Contour *x = stack.back();
        stack.pop_back();
        order.push_back(x);
        if (x->Next_Contour[1])
            stack.push_back(x->Next_Contour[1]);
        if (x->Next_Contour[0])
            stack.push_back(x->Next_Contour[0]);
    }
    for (size_t i = 0; i < order.size(); ++i) {
        order[i]->Next_Contour[0] = i + 1 < order.size() ? order[i + 1] : nullptr;
        order[i]->Next_Contour[1] = i > 0 ? order[i - 1] : nullptr;
    }
    Contour = order.empty() ? nullptr : order.front();
}

void TGF_Contour_List_To_Tree(TGF_Contour *Contour)
{
    for (; Contour; Contour = Contour->Next_Contour[0])
        Contour->Next_Contour[1] = nullptr;
}

Boolean TGF_Is_Outer_Contour(TGF_Signet *Sign, TGF_Contour *Contour)
{
    if (!Sign || !Contour)
        return false;
    std::vector<std::pair<TGF_Contour *, int>> stack;
    if (Sign->Contours)
        stack.push_back({Sign->Contours, 0});
    while (!stack.empty()) {
        const auto s = stack.back();
        stack.pop_back();
        if (s.first == Contour)
            return s.second % 2 == 0;
        if (s.first->Next_Contour[1])
            stack.push_back({s.first->Next_Contour[1], s.second});
        if (s.first->Next_Contour[0])
            stack.push_back({s.first->Next_Contour[0], s.second + 1});
    }
    return false;
}
