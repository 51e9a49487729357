// The composition table and the crossing test of line-and-arc segments.
#include "tgf_comp.h"

#include <cmath>

#include "tgf_bnds.h"
#include "tgf_ornt.h"
#include "tgf_roun.h"
#include "vm_util.h"

namespace TGF_Composition {

Composition_Entry *Composition_Table = nullptr;
Composition_Entry *Last_Entry = nullptr;

namespace {
const double Eps = 1e-6;

bool Inner(double P)
{
    return P >= Eps && P <= 1 - Eps;
}

bool Outer(double P)
{
    return P >= -Eps && P <= 1 + Eps;
}

bool At_End(double P)
{
    return std::fabs(P) < Eps || std::fabs(P - 1) < Eps;
}

// Nudges the end points of Seg_1 and Seg_2 that the crossing (L, M) touches.
void Nudge(double L, double M, LCx_Format_Decl *Seg_1, LCx_Format_Decl *Seg_2)
{
    if (std::fabs(L) < Eps)
        MovePoint(Seg_1, 0);
    else if (std::fabs(L - 1) < Eps)
        MovePoint(Seg_1, 1);
    if (std::fabs(M) < Eps)
        MovePoint(Seg_2, 0);
    else if (std::fabs(M - 1) < Eps)
        MovePoint(Seg_2, 1);
}

void Enter_Crossing(LCx_Format_Decl *Seg_1, double L, LCx_Format_Decl *Seg_2, double M, double X, double Y)
{
    Enter_Table_Entry(Seg_1, L, Seg_2, M, X, Y);
    Enter_Table_Entry(Seg_2, M, Seg_1, L, X, Y);
}

bool Neighbours(const LCx_Format_Decl *S1, const LCx_Format_Decl *S2)
{
    return S2 == S1->Link[0] || S2 == S1->Link[1];
}

bool On_Carrier(const LCx_Format_Decl *S, double Px, double Py, bool Strict)
{
    const double d = std::fabs(S->UU.U0.Xn * (S->Ya - Py) - S->UU.U0.Yn * (S->Xa - Px));
    return Strict ? d < Eps : d <= Eps;
}

bool Collinear_Ends(const LCx_Format_Decl *S1, const LCx_Format_Decl *S2, bool Strict)
{
    return On_Carrier(S1, S2->Xa, S2->Ya, Strict) && On_Carrier(S1, S2->Xe, S2->Ye, Strict);
}
} // namespace

void Enter_Table_Entry(LCx_Format_Decl *Seg_1, double Par_1, LCx_Format_Decl *Seg_2, double Par_2, double XP,
                       double YP)
{
    Composition_Entry *e = nullptr;
    VM_Get(sizeof(Composition_Entry), e);
    if (!e)
        return;
    e->Seg_1 = Seg_1;
    e->Par_1 = Par_1;
    e->Seg_2 = Seg_2;
    e->Par_2 = Par_2;
    e->Next_Entry = nullptr;
    e->Drawn = false;
    e->Xp = XP;
    e->Yp = YP;
    e->Link = nullptr;
    if (!Composition_Table)
        Composition_Table = e;
    else
        Last_Entry->Link = e;
    Last_Entry = e;
}

void Delete_Composition_Table()
{
    Composition_Entry *e = Composition_Table;
    while (e) {
        Composition_Entry *next = e->Link;
        VM_Free(sizeof(Composition_Entry), e);
        e = next;
    }
    Composition_Table = nullptr;
    Last_Entry = nullptr;
}

Boolean Bounds_Test_S(const TGF_Bounds &B1, const TGF_Bounds &B2)
{
    return !(B1.X_Min > B2.X_Max || B2.X_Min > B1.X_Max || B1.Y_Min > B2.Y_Max || B2.Y_Min > B1.Y_Max);
}

Boolean Bounds_Test_DS(const TGF_Bounds_D &B1, const TGF_Bounds &B2)
{
    return !(B1.X_Min > B2.X_Max || B2.X_Min > B1.X_Max || B1.Y_Min > B2.Y_Max || B2.Y_Min > B1.Y_Max);
}

Boolean Bounds_Test(const TGF_Bounds_D &B1, const TGF_Bounds_D &B2)
{
    return !(B1.X_Min > B2.X_Max || B2.X_Min > B1.X_Max || B1.Y_Min > B2.Y_Max || B2.Y_Min > B1.Y_Max);
}

Boolean Bounds_Test_Eps(const TGF_Bounds_D &B1, const TGF_Bounds_D &B2)
{
    return !(B1.X_Min - Eps > B2.X_Max || B2.X_Min > B1.X_Max + Eps || B1.Y_Min - Eps > B2.Y_Max ||
             B2.Y_Min > B1.Y_Max + Eps);
}

Boolean Same_Point_Test(double X1, double Y1, double X2, double Y2)
{
    return std::fabs(X2 - X1) < (std::fabs(X1) + 1) * Eps && std::fabs(Y2 - Y1) < (std::fabs(Y1) + 1) * Eps;
}

double Segment_Parameter(const LCx_Format_Decl *Seg, double X, double Y)
{
    if (Seg->L_C == LC_Circle) {
        if (Seg->Te == 0)
            return -1;
        const double xm = Seg->UU.U1.Xm, ym = Seg->UU.U1.Ym;
        return TGF_LL_Angle(Seg->Xa - xm, Seg->Ya - ym, X - xm, Y - ym, Seg->UU.U1.Rad) / Seg->Te;
    }
    const double xn = Seg->UU.U0.Xn, yn = Seg->UU.U0.Yn, a = xn * xn + yn * yn;
    if (a == 0)
        return -1;
    return ((X - Seg->Xa) * xn + (Y - Seg->Ya) * yn) / a;
}

Boolean LL_Cut(const LCx_Format_Decl *Seg_1, const LCx_Format_Decl *Seg_2, double &L, double &M)
{
    const double xn1 = Seg_1->UU.U0.Xn, yn1 = Seg_1->UU.U0.Yn, xn2 = Seg_2->UU.U0.Xn, yn2 = Seg_2->UU.U0.Yn;
    const double dx = Seg_1->Xa - Seg_2->Xa, dy = Seg_1->Ya - Seg_2->Ya;
    const double det = xn2 * yn1 - xn1 * yn2;
    if (std::fabs(det) < Eps)
        return false;
    L = (yn2 * dx - xn2 * dy) / det;
    M = (yn1 * dx - xn1 * dy) / det;
    return true;
}

Boolean LC_Cut(const LCx_Format_Decl *Seg_1, const LCx_Format_Decl *Seg_2, double &L1, double &M1, double &L2,
               double &M2, double &XC1, double &YC1, double &XC2, double &YC2)
{
    const double xn = Seg_1->UU.U0.Xn, yn = Seg_1->UU.U0.Yn;
    const double a = xn * xn + yn * yn;
    if (a <= Eps)
        return false;
    const double rad = Seg_2->UU.U1.Rad;
    const double dx = Seg_1->Xa - Seg_2->UU.U1.Xm, dy = Seg_1->Ya - Seg_2->UU.U1.Ym;
    const double b = (dx * xn + dy * yn) / a;
    const double d = b * b - (dx * dx + dy * dy - rad * rad) / a;
    if (d < 0)
        return false;
    const double r = std::sqrt(d);
    L1 = r - b;
    XC1 = Seg_1->Xa + L1 * xn;
    YC1 = Seg_1->Ya + L1 * yn;
    M1 = Segment_Parameter(Seg_2, XC1, YC1);
    L2 = -r - b;
    XC2 = Seg_1->Xa + L2 * xn;
    YC2 = Seg_1->Ya + L2 * yn;
    M2 = Segment_Parameter(Seg_2, XC2, YC2);
    return true;
}

Boolean CircleCircle_Cut(double XM1, double YM1, double R1, double XM2, double YM2, double R2, double &XC1,
                         double &YC1, double &XC2, double &YC2)
{
    const double dx = XM2 - XM1, dy = YM2 - YM1;
    if (std::fabs(dy) <= Eps) {
        if (std::fabs(dx) <= Eps)
            return false;
        const double x = (XM2 * XM2 - XM1 * XM1 + R1 * R1 - R2 * R2) / (2 * dx);
        const double h = R1 * R1 - (XM1 - x) * (XM1 - x);
        if (h < 0)
            return false;
        const double s = std::sqrt(h);
        XC1 = x;
        YC1 = YM1 - s;
        XC2 = x;
        YC2 = YM1 + s;
        return true;
    }
    const double S = XM2 * XM2 + YM2 * YM2 - XM1 * XM1 - YM1 * YM1 + R1 * R1 - R2 * R2;
    const double k = -dx / dy, q = YM1 - S / (2 * dy), p = XM1 + k * q;
    const double disc = p * p - (1 + k * k) * (XM1 * XM1 + q * q - R1 * R1);
    if (disc < 0)
        return false;
    const double s = std::sqrt(disc);
    XC1 = (p + s) / (1 + k * k);
    XC2 = (p - s) / (1 + k * k);
    YC1 = k * XC1 + YM1 - q;
    YC2 = k * XC2 + YM1 - q;
    return true;
}

Boolean CC_Cut(const LCx_Format_Decl *Seg_1, const LCx_Format_Decl *Seg_2, double &L1, double &M1, double &L2,
               double &M2, double &XC1, double &YC1, double &XC2, double &YC2)
{
    double x1, y1, x2, y2;
    if (!CircleCircle_Cut(Seg_1->UU.U1.Xm, Seg_1->UU.U1.Ym, Seg_1->UU.U1.Rad, Seg_2->UU.U1.Xm, Seg_2->UU.U1.Ym,
                          Seg_2->UU.U1.Rad, x1, y1, x2, y2))
        return false;
    XC1 = x1;
    YC1 = y1;
    XC2 = x2;
    YC2 = y2;
    L1 = Segment_Parameter(Seg_1, x1, y1);
    M1 = Segment_Parameter(Seg_2, x1, y1);
    L2 = Segment_Parameter(Seg_1, x2, y2);
    M2 = Segment_Parameter(Seg_2, x2, y2);
    return true;
}

Boolean MovePoint_Test(double L, double M, const LCx_Format_Decl *Seg_1, const LCx_Format_Decl *Seg_2)
{
    if (Seg_1 && Seg_2 == Seg_1->Link[0])
        return L >= -Eps && L <= 1 - Eps && M >= Eps && M <= 1 + Eps &&
               (std::fabs(L) < Eps || std::fabs(M - 1) < Eps);
    if (Seg_1 && Seg_2 == Seg_1->Link[1])
        return L >= Eps && L <= 1 + Eps && M >= -Eps && M <= 1 - Eps &&
               (std::fabs(L - 1) < Eps || std::fabs(M) < Eps);
    return Outer(L) && Outer(M) && (At_End(L) || At_End(M));
}

void MovePoint(LCx_Format_Decl *Seg, int End)
{
    if (!Seg)
        return;
    const double dx = (Seg->Xe - Seg->Xa) * 1e-5, dy = (Seg->Ye - Seg->Ya) * 1e-5;
    if (End == 0) {
        Seg->Xa -= dx;
        Seg->Ya -= dy;
        Update_Bounds(Seg);
        if (LCx_Format_Decl *p = Seg->Link[1]) {
            p->Xe -= dx;
            p->Ye -= dy;
            Update_Bounds(p);
        }
    } else {
        Seg->Xe += dx;
        Seg->Ye += dy;
        Update_Bounds(Seg);
        if (LCx_Format_Decl *n = Seg->Link[0]) {
            n->Xa += dx;
            n->Ya += dy;
            Update_Bounds(n);
        }
    }
}

void Update_Bounds(LCx_Format_Decl *S)
{
    if (!S)
        return;
    if (S->L_C == LC_Circle) {
        double xm = S->UU.U1.Xm, ym = S->UU.U1.Ym;
        if (TGF_Circle_Middlepoint_D(S->Xa, S->Ya, S->Xe, S->Ye, S->UU.U1.Rad, xm, ym)) {
            S->UU.U1.Xm = xm;
            S->UU.U1.Ym = ym;
        }
        TGF_MinMax_Circle_Bounds_D(S->Bounds, S->Xa, S->Ya, S->Xe, S->Ye, xm, ym, S->UU.U1.Rad);
        S->Te = TGF_LL_Angle(S->Xa - xm, S->Ya - ym, S->Xe - xm, S->Ye - ym, S->UU.U1.Rad);
    } else {
        S->UU.U0.Xn = S->Xe - S->Xa;
        S->UU.U0.Yn = S->Ye - S->Ya;
        S->Te = 1.0;
        Init_Bounds(S->Bounds);
        TGF_MinMax_Bounds_D(S->Bounds, S->Xa, S->Ya);
        TGF_MinMax_Bounds_D(S->Bounds, S->Xe, S->Ye);
    }
}

void Connect_Segments(const LCx_Format_Decl *S1, LCx_Format_Decl *S2)
{
    if (!S1 || !S2)
        return;
    S2->Xa = S1->Xe;
    S2->Ya = S1->Ye;
    Update_Bounds(S2);
}

Boolean Segment_Intersection(LCx_Format_Decl *Seg_1, LCx_Format_Decl *Seg_2)
{
    Boolean found = false;
    if (!Seg_1 || !Seg_2)
        return false;
    if (Seg_1->L_C == LC_Line && Seg_2->L_C == LC_Line) {
        if (Neighbours(Seg_1, Seg_2) || !Bounds_Test_Eps(Seg_1->Bounds, Seg_2->Bounds))
            return false;
        double L = -1, M = -1;
        for (int pass = 0; pass < 4; ++pass) {
            if (Bounds_Test_Eps(Seg_1->Bounds, Seg_2->Bounds))
                LL_Cut(Seg_1, Seg_2, L, M);
            if (!MovePoint_Test(L, M, Seg_1, Seg_2))
                break;
            Nudge(L, M, Seg_1, Seg_2);
        }
        if (Inner(L) && Inner(M)) {
            Enter_Crossing(Seg_1, L, Seg_2, M, Seg_1->Xa + L * Seg_1->UU.U0.Xn, Seg_1->Ya + L * Seg_1->UU.U0.Yn);
            found = true;
        }
        return found;
    }
    if (!Bounds_Test(Seg_1->Bounds, Seg_2->Bounds))
        return false;
    double L1 = -1, M1 = -1, L2 = -1, M2 = -1, XC1 = 0, YC1 = 0, XC2 = 0, YC2 = 0;
    auto cut = [&]() {
        if (Seg_1->L_C == LC_Line)
            LC_Cut(Seg_1, Seg_2, L1, M1, L2, M2, XC1, YC1, XC2, YC2);
        else if (Seg_2->L_C == LC_Line)
            LC_Cut(Seg_2, Seg_1, M2, L2, M1, L1, XC2, YC2, XC1, YC1);
        else
            CC_Cut(Seg_1, Seg_2, L1, M1, L2, M2, XC1, YC1, XC2, YC2);
    };
    cut();
    for (int k = 0; k < 2; ++k) {
        double &L = k == 0 ? L1 : L2, &M = k == 0 ? M1 : M2;
        const double &X = k == 0 ? XC1 : XC2, &Y = k == 0 ? YC1 : YC2;
        if (!(Inner(L) && Inner(M))) {
            if (!MovePoint_Test(L, M, Seg_1, Seg_2))
                continue;
            Nudge(L, M, Seg_1, Seg_2);
            cut();
            if (!(Inner(L) && Inner(M)))
                continue;
        }
        Enter_Crossing(Seg_1, L, Seg_2, M, X, Y);
        found = true;
    }
    return found;
}

void Colinearity_Check(LCx_Format_Decl *Seg_1, LCx_Format_Decl *Seg_2)
{
    if (!Seg_1 || !Seg_2 || !Bounds_Test_Eps(Seg_1->Bounds, Seg_2->Bounds))
        return;
    if (Seg_1->L_C != LC_Line || Seg_2->L_C != LC_Line || Neighbours(Seg_1, Seg_2) || Neighbours(Seg_2, Seg_1))
        return;
    if (!(std::fabs(Seg_1->UU.U0.Xn) > Eps || std::fabs(Seg_1->UU.U0.Yn) > Eps))
        return;
    if (!Collinear_Ends(Seg_1, Seg_2, true))
        return;
    do {
        const double xn = Seg_1->UU.U0.Xn, yn = Seg_1->UU.U0.Yn;
        const double len = std::sqrt(xn * xn + yn * yn);
        if (len == 0)
            break;
        const double u = yn * 0.001 / len, v = xn * 0.001 / len;
        Seg_1->Xa += u * 1.00001233123;
        Seg_1->Ya += v * -0.99998783427;
        Seg_1->Xe += u * 1.00007217868;
        Seg_1->Ye += v * -0.99991754667;
        Update_Bounds(Seg_1);
        if (LCx_Format_Decl *p = Seg_1->Link[1]) {
            p->Xe = Seg_1->Xa;
            p->Ye = Seg_1->Ya;
            Update_Bounds(p);
        }
        if (LCx_Format_Decl *n = Seg_1->Link[0]) {
            n->Xa = Seg_1->Xe;
            n->Ya = Seg_1->Ye;
            Update_Bounds(n);
        }
    } while (Collinear_Ends(Seg_1, Seg_2, false));
}

void Cancel_Colinearity_Contour(TGF_Contour *Contour)
{
    if (!Contour || Contour->Contour_Type != LCx_Format)
        return;
    LCx_Format_Decl *first = Contour->UU.LCx_Data;
    if (!first || !first->Link[0] || first->Link[0] == first)
        return;
    for (LCx_Format_Decl *s1 = first; s1->Link[0] && s1->Link[0] != first; s1 = s1->Link[0])
        for (LCx_Format_Decl *s2 = s1->Link[0]; s2 && s2 != first; s2 = s2->Link[0])
            Colinearity_Check(s1, s2);
}

} // namespace TGF_Composition
