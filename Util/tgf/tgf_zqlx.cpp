// ZQ contours to LCx chains.
#include "tgf_zqlx.h"

#include "tgf_bnds.h"
#include "tgf_ornt.h"
#include "tgf_roun.h"
#include "tgf_walk.h"
#include "tgf_zqlc.h"
#include "vm_util.h"

namespace {

// Builds doubly linked LCx chains from the pieces that TGF_ZQ_Runs sends to LCx_Builder. Each
// piece becomes a record from the current point (Xanf, Yanf) to its own end. New_Record fills in
// ends and colour, Set_Line or Circle adds the geometry, and Append links the record and moves the
// current point. The contour and signet functions apply this to whole shapes.
struct LCx_Builder final : TGF_Biarc_Sink {
    uint32_t Zone = 0;
    int32_t Color = -1;
    int32_t Count = 0;
    LCx_Format_Decl *First = nullptr, *Last = nullptr;
    double Xanf = 0, Yanf = 0;

    LCx_Format_Decl *New_Record(double X, double Y)
    {
        LCx_Format_Decl *g = nullptr;
        VM_Get(sizeof(LCx_Format_Decl), g, Zone);
        if (!g)
            return nullptr;
        g->Color = Color;
        g->Xa = Xanf;
        g->Ya = Yanf;
        g->Xe = X;
        g->Ye = Y;
        return g;
    }
    void Set_Line(LCx_Format_Decl *g)
    {
        g->L_C = LC_Line;
        // The line is its start plus t (Xn, Yn), with t = Te = 1 at the end: from (2, 3) to (5, 7)
        // the vector is (3, 4).
        g->Te = 1;
        g->UU.U0.Xn = g->Xe - g->Xa;
        g->UU.U0.Yn = g->Ye - g->Ya;
        Init_Bounds(g->Bounds);
        TGF_MinMax_Bounds_D(g->Bounds, g->Xa, g->Ya);
        TGF_MinMax_Bounds_D(g->Bounds, g->Xe, g->Ye);
    }
    void Append(LCx_Format_Decl *g)
    {
        // Link[1] leads back and Link[0] forward; Last must still be the old end here.
        g->Link[1] = Last;
        (Last ? Last->Link[0] : First) = g;
        Last = g;
        ++Count;
        Xanf = g->Xe;
        Yanf = g->Ye;
    }
    void Line(int32_t, double X, double Y) override
    {
        if (LCx_Format_Decl *g = New_Record(X, Y)) {
            Set_Line(g);
            Append(g);
        }
    }
    void Circle(int32_t, double X, double Y, double R) override
    {
        LCx_Format_Decl *g = New_Record(X, Y);
        if (!g)
            return;
        double xm, ym;
        // Without a centre for these ends and this radius the piece is stored as a line, so the
        // chain has no gap.
        if (!TGF_Circle_Middlepoint_D(g->Xa, g->Ya, X, Y, R, xm, ym)) {
            Set_Line(g);
        } else {
            g->L_C = LC_Circle;
            g->UU.U1.Xm = xm;
            g->UU.U1.Ym = ym;
            g->UU.U1.Rad = R;
            g->Te = TGF_LL_Angle(g->Xa - xm, g->Ya - ym, X - xm, Y - ym, R);
            TGF_MinMax_Circle_Bounds_D(g->Bounds, g->Xa, g->Ya, X, Y, xm, ym, R);
        }
        Append(g);
    }
};

} // namespace

LCx_Format_Decl *TGF_ZQ_Data_to_LCx_Data_Part(TGF_Contour *ZQ_Contour, ZQ_Format_Point *ZQ_Data, int32_t N,
                                              int32_t FirstIndex, int32_t LastIndex, int32_t &LCx_N,
                                              uint32_t VM_Zone)
{
    LCx_N = 0;
    if (!ZQ_Data || FirstIndex <= 0 || LastIndex > N || FirstIndex > LastIndex)
        return nullptr;
    LCx_Builder b;
    b.Zone = VM_Zone;
    b.Color = ZQ_Contour ? ZQ_Contour->Color_Index : -1;
    // The start point is only the builder's current point, not a record, so FirstIndex = LastIndex
    // gives null and LCx_N = 0.
    b.Xanf = ZQ_Data[FirstIndex - 1].X;
    b.Yanf = ZQ_Data[FirstIndex - 1].Y;
    const int64_t bytes = (static_cast<int64_t>(N) + 1) * static_cast<int64_t>(sizeof(double));
    double *c = nullptr, *s = nullptr;
    VM_Get(bytes, c, VM_Zone);
    VM_Get(bytes, s, VM_Zone);
    // The spline needs both arrays, but each is freed by its own test, as only one may have been
    // got.
    if (c && s)
        TGF_ZQ_Runs(ZQ_Data, N, FirstIndex, LastIndex, LastIndex, FirstIndex, LastIndex, c, s, b);
    if (c)
        VM_Free(bytes, c, VM_Zone);
    if (s)
        VM_Free(bytes, s, VM_Zone);
    // The ring is closed for a part of a closed contour too, and a single record links to itself.
    // A walk along it must stop on meeting the first record again or after LCx_N records.
    if (b.First && ZQ_Contour && ZQ_Contour->Closed) {
        b.Last->Link[0] = b.First;
        b.First->Link[1] = b.Last;
    }
    LCx_N = b.Count;
    return b.First;
}

LCx_Format_Decl *TGF_ZQ_Data_to_LCx_Data(TGF_Contour *ZQ_Contour, ZQ_Format_Point *ZQ_Data, int32_t N,
                                         int32_t &LCx_N, uint32_t VM_Zone)
{
    return TGF_ZQ_Data_to_LCx_Data_Part(ZQ_Contour, ZQ_Data, N, 1, N, LCx_N, VM_Zone);
}

TGF_Contour *TGF_ZQ_Contour_to_LCx(TGF_Contour *ZQ_Contour, uint32_t VM_Zone)
{
    if (!ZQ_Contour)
        return nullptr;
    TGF_Contour *c = nullptr;
    TGF_Create_Contour(c, LCx_Format, VM_Zone);
    if (!c)
        return nullptr;
    TGF_Copy_Contour_Header_Data(ZQ_Contour, c);
    int32_t n = 0;
    // A contour of another type becomes an LCx contour with N = 0 and keeps its place in the
    // forest.
    if (ZQ_Contour->Contour_Type == ZQ_Format)
        c->UU.LCx_Data = TGF_ZQ_Data_to_LCx_Data(ZQ_Contour, ZQ_Contour->UU.ZQ_Data, ZQ_Contour->N, n, VM_Zone);
    c->N = n;
    return c;
}

TGF_Contour *TGF_ZQ_Tree_to_LCx(TGF_Contour *ZQ_Contour, uint32_t VM_Zone)
{
    return TGF_Convert_Forest(ZQ_Contour, [VM_Zone](TGF_Contour *C) { return TGF_ZQ_Contour_to_LCx(C, VM_Zone); });
}

TGF_Contour *TGF_ZQ_Subtree_to_LCx(TGF_Contour *ZQ_Contour, uint32_t VM_Zone)
{
    return TGF_Convert_Subtree(ZQ_Contour, [VM_Zone](TGF_Contour *C) { return TGF_ZQ_Contour_to_LCx(C, VM_Zone); });
}

TGF_Signet *TGF_ZQ_Signet_to_LCx(TGF_Signet *ZQ_Signet)
{
    // The new signet exists before its forest is built, so its zone can be used for the contours,
    // records and work arrays.
    return TGF_Convert_Signet(ZQ_Signet,
                              [ZQ_Signet](TGF_Signet *S) { return TGF_ZQ_Tree_to_LCx(ZQ_Signet->Contours, S->VM_Zone); });
}
