// LC chains to LCx chains.
#include "tgf_lclx.h"

#include <cmath>

#include "tgf_bnds.h"
#include "tgf_ornt.h"
#include "tgf_roun.h"
#include "tgf_walk.h"
#include "vm_util.h"

namespace {
// The tolerance is relative with a floor: 1e-6 around 0, 1e-4 around 99.
bool Near(double A, double Ref) { return std::fabs(A - Ref) <= (std::fabs(Ref) + 1) * 1e-6; }
} // namespace

// Turns points into segments, each running from the last kept point to the record's own, so the
// first record gives only a start. Points (0,0), (4,0), (4,3) joined by lines give two segments
// with directions (4,0) and (0,3). Link[0] leads forward, Link[1] back.
LCx_Format_Decl *TGF_LC_TO_LCx_Data(LC_Format_Decl *LC, uint32_t VM_Zone)
{
    if (!LC)
        return nullptr;
    LCx_Format_Decl *first = nullptr, *last = nullptr;
    double x = LC->UU.U0.Dx, y = LC->UU.U0.Dy;
    for (const LC_Format_Decl *e = LC->Link; e; e = e->Link) {
        const double xe = e->UU.U0.Dx, ye = e->UU.U0.Dy;
        // The start point is not advanced, so a run of tiny steps adds up until it makes a
        // segment. If all points coincide the result is null.
        if (Near(xe, x) && Near(ye, y))
            continue;
        LCx_Format_Decl *g = nullptr;
        VM_Get(sizeof(LCx_Format_Decl), g, VM_Zone);
        if (!g)
            break;
        g->Link[1] = last;
        g->Xa = x;
        g->Ya = y;
        g->Xe = xe;
        g->Ye = ye;
        g->Color = -1;
        double xm, ym;
        const double r = e->L_C == LC_Circle ? e->UU.U1.R : 0;
        // An arc for which no centre is found becomes a straight line between the same points.
        if (e->L_C == LC_Circle && TGF_Circle_Middlepoint_D(x, y, xe, ye, r, xm, ym)) {
            g->L_C = LC_Circle;
            g->UU.U1.Xm = xm;
            g->UU.U1.Ym = ym;
            g->UU.U1.Rad = r;
            g->Te = TGF_LL_Angle(x - xm, y - ym, xe - xm, ye - ym, r);
            TGF_MinMax_Circle_Bounds_D(g->Bounds, x, y, xe, ye, xm, ym, r);
        } else {
            g->L_C = LC_Line;
            g->UU.U0.Xn = xe - x;
            g->UU.U0.Yn = ye - y;
            // A line's end is its start plus Te times (Xn, Yn), hence 1.
            g->Te = 1;
            Init_Bounds(g->Bounds);
            TGF_MinMax_Bounds_D(g->Bounds, x, y);
            TGF_MinMax_Bounds_D(g->Bounds, xe, ye);
        }
        (last ? last->Link[0] : first) = g;
        last = g;
        x = xe;
        y = ye;
    }
    // Ends that meet turn the chain into a ring, whatever the source's Closed flag says. From then
    // on a walk must stop at the first segment, not at null.
    if (first && std::fabs(first->Xa - last->Xe) < (std::fabs(first->Xa) + 1) * 1e-6 &&
        std::fabs(first->Ya - last->Ye) < (std::fabs(first->Ya) + 1) * 1e-6) {
        last->Xe = first->Xa;
        last->Ye = first->Ya;
        if (last->L_C == LC_Line) {
            // The direction must follow the end point just moved.
            last->UU.U0.Xn = last->Xe - last->Xa;
            last->UU.U0.Yn = last->Ye - last->Ya;
        }
        last->Link[0] = first;
        first->Link[1] = last;
    }
    return first;
}

// A source of another type gives a contour without segments.
TGF_Contour *TGF_LC_Contour_to_LCx(TGF_Contour *LC_Contour, uint32_t VM_Zone)
{
    if (!LC_Contour)
        return nullptr;
    TGF_Contour *c = nullptr;
    TGF_Create_Contour(c, LCx_Format, VM_Zone);
    if (!c)
        return nullptr;
    TGF_Copy_Contour_Header_Data(LC_Contour, c);
    c->UU.LCx_Data = LC_Contour->Contour_Type == LC_Format ? TGF_LC_TO_LCx_Data(LC_Contour->UU.LC_Data, VM_Zone) : nullptr;
    int32_t n = 0;
    const LCx_Format_Decl *s = c->UU.LCx_Data;
    // Ends at null for an open chain and back at the first segment for a ring. N is counted anew
    // because it now means segments, not points.
    while (s) {
        ++n;
        s = s->Link[0];
        if (s == c->UU.LCx_Data)
            break;
    }
    c->N = n;
    TGF_MinMax_LCx_Data(c->Bounds, c->UU.LCx_Data);
    // Only a ring gives the first segment a predecessor, so Closed needs both the source's flag
    // and ends that really met.
    c->Closed = LC_Contour->Closed && c->UU.LCx_Data && c->UU.LCx_Data->Link[1];
    return c;
}

TGF_Contour *TGF_LC_To_LCx_Tree(TGF_Contour *LC, uint32_t VM_Zone)
{
    return TGF_Convert_Forest(LC, [VM_Zone](TGF_Contour *C) { return TGF_LC_Contour_to_LCx(C, VM_Zone); });
}

TGF_Signet *TGF_LC_To_LCx(TGF_Signet *LC)
{
    // The segments are allocated in the new signet's zone, not in that of the source.
    return TGF_Convert_Signet(LC, [LC](TGF_Signet *S) { return TGF_LC_To_LCx_Tree(LC->Contours, S->VM_Zone); });
}
