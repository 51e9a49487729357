// The composition table and the crossing test of line-and-arc segments.
#include "tgf_comp.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>
#include <vector>

#include "tgf_bnds.h"
#include "tgf_lclx.h"
#include "tgf_lxlc.h"
#include "tgf_lxlx.h"
#include "tgf_nest.h"
#include "tgf_ornt.h"
#include "tgf_roun.h"
#include "tgf_walk.h"
#include "tgf_zqlx.h"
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

TGF_Contour *Contour_List = nullptr;

namespace {
// [expected][found]: true removes the contour.
const Boolean Remove_Table[3][3] = {{false, true, true}, {false, false, true}, {false, true, false}};

TGF_Orientation_Type Opposite(TGF_Orientation_Type O)
{
    return O == TGF_CW_Oriented ? TGF_CCW_Oriented : O == TGF_CCW_Oriented ? TGF_CW_Oriented : TGF_Unknown_Oriented;
}

int Orientation_Index(TGF_Orientation_Type O)
{
    return O == TGF_CW_Oriented ? 1 : O == TGF_CCW_Oriented ? 2 : 0;
}

template <typename F> void For_Segments(TGF_Contour *C, F &&Each)
{
    LCx_Format_Decl *first = C ? C->UU.LCx_Data : nullptr;
    for (LCx_Format_Decl *s = first; s;) {
        LCx_Format_Decl *next = s->Link[0];
        Each(s);
        if (next == first)
            break;
        s = next;
    }
}

// The sense of a closed LCx ring by its signed area (arcs with their
// circular segments): the turning of a contour with a small twisted loop
// sums to 0, its orientation is unknown, and orienting it would turn it
// round, so that its main loop would be classified away.
TGF_Orientation_Type Area_Orientation(TGF_Contour *C)
{
    double a = 0;
    For_Segments(C, [&a](LCx_Format_Decl *s) {
        a += (s->Xa * s->Ye - s->Xe * s->Ya) / 2;
        if (s->L_C == LC_Circle) {
            const double r = s->UU.U1.Rad, t = s->Te * M_PI / 180;
            a += TGF_Sign_D(r) * r * r / 2 * (t - std::sin(t));
        }
    });
    return a > 0 ? TGF_CCW_Oriented : a < 0 ? TGF_CW_Oriented : TGF_Unknown_Oriented;
}

// The copy of one contour in the double form, its orientation and bounds
// set; the header (and so the entered mark) copied from the source.
TGF_Contour *Copy_LCx(TGF_Contour *C, uint32_t Zone)
{
    if (!C)
        return nullptr;
    TGF_Contour *copy = nullptr;
    switch (C->Contour_Type) {
    case ZQ_Format:
        copy = TGF_ZQ_Contour_to_LCx(C, Zone);
        break;
    case LC_Format:
        copy = TGF_LC_Contour_to_LCx(C, Zone);
        break;
    case LCx_Format:
        copy = TGF_LCx_Contour_to_LCx(C, Zone);
        break;
    default:
        return nullptr;
    }
    if (!copy)
        return nullptr;
    copy->Next_Contour[0] = copy->Next_Contour[1] = nullptr;
    if (!copy->Closed)
        copy->Contour_Orientation = TGF_Unknown_Oriented;
    else if (copy->Contour_Orientation == TGF_Unknown_Oriented)
        TGF_Set_Orientation_Contour(copy);
    if (copy->Closed && copy->Contour_Orientation == TGF_Unknown_Oriented)
        copy->Contour_Orientation = Area_Orientation(copy);
    TGF_MinMax_Contour(copy);
    return copy;
}

void Collect_Pre_Order(TGF_Contour *K, std::vector<TGF_Contour *> &Out)
{
    for (; K; K = K->Next_Contour[1]) {
        Out.push_back(K);
        Collect_Pre_Order(K->Next_Contour[0], Out);
    }
}

// The angle (radians) that a segment sweeps as seen from a point. An arc is
// taken in pieces of at most 90 degrees, each as its chord and, when the
// point lies between the chord and the arc, a full turn in the arc's sense.
double Segment_Sweep(const LCx_Format_Decl *S, double Px, double Py)
{
    auto chord = [Px, Py](double Xa, double Ya, double Xe, double Ye) {
        const double ax = Xa - Px, ay = Ya - Py, ex = Xe - Px, ey = Ye - Py;
        return std::atan2(ax * ey - ay * ex, ax * ex + ay * ey);
    };
    if (S->L_C != LC_Circle || S->UU.U1.Rad == 0)
        return chord(S->Xa, S->Ya, S->Xe, S->Ye);
    const double xm = S->UU.U1.Xm, ym = S->UU.U1.Ym, rad = S->UU.U1.Rad;
    const bool in_circle = (Px - xm) * (Px - xm) + (Py - ym) * (Py - ym) < rad * rad;
    const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(S->Te) / 90)));
    double sum = 0, xa = S->Xa, ya = S->Ya;
    for (int i = 1; i <= n; ++i) {
        double xe = S->Xe, ye = S->Ye;
        if (i < n)
            TGF_LCx_Value(S, double(i) / n, xe, ye);
        sum += chord(xa, ya, xe, ye);
        if (in_circle) {
            // Between chord and arc: on the other side of the chord than the
            // centre (every piece sweeps less than half a turn).
            const double dx = xe - xa, dy = ye - ya;
            const double side_p = dx * (Py - ya) - dy * (Px - xa), side_m = dx * (ym - ya) - dy * (xm - xa);
            if ((side_p > 0 && side_m < 0) || (side_p < 0 && side_m > 0))
                sum += rad > 0 ? 2 * M_PI : -2 * M_PI;
        }
        xa = xe;
        ya = ye;
    }
    return sum;
}

// The winding number of closed LCx contours about a point (a contour counts
// only when the point lies within a unit of its box: nudged end points may
// lie a little beyond it).
int Winding(const std::vector<TGF_Contour *> &Copies, double Px, double Py)
{
    double sum = 0;
    for (TGF_Contour *c : Copies)
        if (c->Closed && c->Contour_Type == LCx_Format && Px >= c->Bounds.X_Min - 1.0 &&
            Px <= c->Bounds.X_Max + 1.0 && Py >= c->Bounds.Y_Min - 1.0 && Py <= c->Bounds.Y_Max + 1.0)
            For_Segments(c, [&](LCx_Format_Decl *s) { sum += Segment_Sweep(s, Px, Py); });
    return static_cast<int>(std::lround(sum / (2 * M_PI)));
}

// The winding number of the copies just right of a traced contour (outside
// a counter-clockwise one), probed a little off the middle of its five
// longest segments. A traced segment lies on a segment of a copy and runs
// its way, so the winding number just left of it is one more than just
// right; a probe that finds another difference has crossed a further
// boundary close by (a line moved 0.001 units off a collinear one, a copy
// lying on the same line) and is taken again closer, down to 2e-4 units, or
// left out. True when a probe was had and every probe gives the same value;
// a contour traced through a crossing that was missed (segments of two
// contours that overlap along a line) runs partly along one boundary and
// partly along another, and its probes differ.
bool Level_Right(TGF_Contour *C, const std::vector<TGF_Contour *> &Copies, int &Level)
{
    TGF_Contour *x = C->Contour_Type == LCx_Format ? C : C->Contour_Type == LC_Format ? TGF_LC_Contour_to_LCx(C, 0)
                                                                                       : nullptr;
    if (!x)
        return false;
    std::vector<std::pair<double, LCx_Format_Decl *>> by_length;
    For_Segments(x, [&](LCx_Format_Decl *s) {
        const double len = s->L_C == LC_Circle ? std::fabs(s->UU.U1.Rad * s->Te) * M_PI / 180
                                               : std::hypot(s->Xe - s->Xa, s->Ye - s->Ya);
        if (len > 1e-3)
            by_length.push_back({len, s});
    });
    std::stable_sort(by_length.begin(), by_length.end(),
                     [](const std::pair<double, LCx_Format_Decl *> &a, const std::pair<double, LCx_Format_Decl *> &b) {
                         return a.first > b.first;
                     });
    if (by_length.size() > 5)
        by_length.resize(5);
    bool probed = false, same = true;
    for (const auto &p : by_length) {
        double mx, my, tx, ty;
        TGF_LCx_Value(p.second, 0.5, mx, my);
        TGF_LCx_Value_Dt(p.second, 0.5, tx, ty);
        const double tl = std::hypot(tx, ty);
        if (!(tl > 0))
            continue;
        for (double dist = std::min(0.02, 0.01 * p.first); dist >= 2e-4; dist /= 10) {
            const double d = dist / tl;
            const int right = Winding(Copies, mx + ty * d, my - tx * d);
            if (Winding(Copies, mx - ty * d, my + tx * d) != right + 1)
                continue;
            same = same && (!probed || right == Level);
            Level = right;
            probed = true;
            break;
        }
    }
    if (x != C)
        TGF_Dispose_Contour(x, 0);
    return probed && same;
}

// Of the traced and kept contours of a union, those that plainly do not
// bound the united area go: the copies cover their right side (the area
// lies on their left) at every probe. Tracing
// through every crossing gives the boundaries of the areas covered once,
// twice and so on; classification by nesting alone loses a hole of the union
// that lies in an area covered once, itself ringed by an area covered twice
// (the strokes of a box and a shifted copy of them): the twice-covered
// outline is removed together with everything inside it. Contours without
// orientation (open pieces) and contours whose probes differ stay for the
// classification. A contour that goes is taken out alone, its inner contours
// nested into the forest.
TGF_Contour *Keep_Union_Boundaries(TGF_Contour *Result, const std::vector<TGF_Contour *> &Copies, uint32_t VM_Zone)
{
    std::vector<TGF_Contour *> all;
    Collect_Pre_Order(Result, all);
    for (TGF_Contour *k : all) {
        int level = 0;
        if (k->Closed && k->Contour_Orientation != TGF_Unknown_Oriented && Level_Right(k, Copies, level) &&
            level != 0)
            Result = TGF_Delete_Single_Contour(Result, k, VM_Zone);
    }
    return Result;
}

// A closed LC contour that passes one point twice (the two entries of a
// crossing where two outlines only touch both lie on it) is two loops joined
// there; when they run in opposite senses (a counter touching the outline
// that rings it) its orientation is unknown, and classification would keep
// both. Such contours are cut into their loops, each oriented and nested
// anew; a loop that cannot be had leaves the contour as it is.
TGF_Contour *Split_Touching_Loops(TGF_Contour *Forest, uint32_t VM_Zone)
{
    std::vector<TGF_Contour *> all;
    Collect_Pre_Order(Forest, all);
    for (TGF_Contour *k : all) {
        if (!k->Closed || k->Contour_Orientation != TGF_Unknown_Oriented || k->Contour_Type != LC_Format)
            continue;
        std::vector<TGF_Contour *> work = {k}, done;
        Forest = TGF_Uncase_Single_Contour(Forest, k);
        while (!work.empty()) {
            TGF_Contour *c = work.back();
            work.pop_back();
            std::vector<LC_Format_Decl *> r;
            for (LC_Format_Decl *e = c->UU.LC_Data; e; e = e->Link)
                r.push_back(e);
            const size_t n = r.size();
            size_t a = 0, b = 0;
            for (size_t i = 0; i + 2 < n && !b; ++i)
                for (size_t j = i + 2; j < n; ++j)
                    if ((i > 0 || j + 1 < n) && r[i]->UU.U1.Cx == r[j]->UU.U1.Cx && r[i]->UU.U1.Cy == r[j]->UU.U1.Cy &&
                        n - (j - i) >= 3) {
                        a = i;
                        b = j;
                        break;
                    }
            TGF_Contour *loop = nullptr;
            LC_Format_Decl *start = nullptr;
            if (b) {
                TGF_Create_Contour(loop, LC_Format, VM_Zone);
                VM_Get(sizeof(LC_Format_Decl), start, VM_Zone);
            }
            if (!loop || !start) {
                if (loop)
                    TGF_Dispose_Contour(loop, VM_Zone);
                if (start)
                    VM_Free(sizeof(LC_Format_Decl), start, VM_Zone);
                done.push_back(c);
                continue;
            }
            // The loop from record a to record b, started by a line record
            // at their common point; the contour keeps the records before
            // a and after b.
            start->L_C = LC_Line;
            start->UU.U1.Cx = r[a]->UU.U1.Cx;
            start->UU.U1.Cy = r[a]->UU.U1.Cy;
            start->Link = r[a + 1];
            r[b]->Link = nullptr;
            r[a]->Link = b + 1 < n ? r[b + 1] : nullptr;
            loop->UU.LC_Data = start;
            loop->N = static_cast<int32_t>(b - a + 1);
            loop->Closed = true;
            loop->Color_Index = c->Color_Index;
            c->N = static_cast<int32_t>(n - (b - a));
            work.push_back(c);
            work.push_back(loop);
        }
        for (TGF_Contour *c : done) {
            c->Next_Contour[0] = c->Next_Contour[1] = nullptr;
            c->Contour_Orientation = TGF_Unknown_Oriented;
            TGF_Set_Orientation_Contour(c);
            TGF_MinMax_Contour(c);
            Forest = TGF_Insert_Ordered_Ordered(Forest, c);
        }
    }
    return Forest;
}

// Collinear overlaps between the lines of two contours of a union: where two
// contours run along one carrier line (a stroke and its copy shifted along
// the stroke's direction, boxes that abut) no crossing is found where one of
// them leaves the common line, so the walk cannot change contours there and
// traces pieces of both boundaries as one (a hole that follows the outline
// of the area covered twice). Every line of C1 that lies on the carrier of a
// line of C2 is moved about 0.001 units to its right, with its neighbours'
// ends, until it no longer does (Colinearity_Check). The contours of a union
// are oriented so that the filled area lies on their left: the line moves
// out of its filled area, which grows by a sliver and now crosses the other
// contour properly. An open contour has no filled side and never moves.
void Cancel_Colinearity_Pair(TGF_Contour *C1, TGF_Contour *C2)
{
    if (!C1 || !C2 || C1 == C2 || C1->Contour_Type != LCx_Format || C2->Contour_Type != LCx_Format ||
        !Bounds_Test_S(C1->Bounds, C2->Bounds))
        return;
    if (!C1->Closed)
        std::swap(C1, C2);
    if (!C1->Closed)
        return;
    For_Segments(C1, [&](LCx_Format_Decl *s1) {
        if (s1->L_C != LC_Line || !Bounds_Test_DS(s1->Bounds, C2->Bounds))
            return;
        For_Segments(C2, [&](LCx_Format_Decl *s2) { Colinearity_Check(s1, s2); });
    });
}

// The crossings of every segment of C1 whose box meets C2's box against every
// segment of C2; true when any was entered.
Boolean Enter_Contour_Pair(TGF_Contour *C1, TGF_Contour *C2)
{
    Boolean found = false;
    For_Segments(C1, [&](LCx_Format_Decl *s1) {
        if (!Bounds_Test_DS(s1->Bounds, C2->Bounds))
            return;
        For_Segments(C2, [&](LCx_Format_Decl *s2) {
            if (Segment_Intersection(s1, s2))
                found = true;
        });
    });
    return found;
}

void Enter_Intersection_Contour_Tree(TGF_Contour *Contour, TGF_Contour *Tree)
{
    for (TGF_Contour *t = Tree; t; t = t->Next_Contour[1])
        if (Enter_Intersection_Contour(Contour, t))
            Enter_Intersection_Contour_Tree(Contour, t->Next_Contour[0]);
}

void Enter_Intersection_Subtree(TGF_Contour *C1, TGF_Contour *C2)
{
    if (!C1 || !C2 || !Enter_Intersection_Contour(C1, C2))
        return;
    Enter_Intersection_Contour_Tree(C1, C2->Next_Contour[0]);
    for (TGF_Contour *i = C1->Next_Contour[0]; i; i = i->Next_Contour[1])
        Enter_Intersection_Subtree(i, C2);
}

void Enter_Contour(TGF_Contour *C)
{
    TGF_Contour *copy = Copy_LCx(C, 0);
    if (!copy)
        return;
    copy->Next_Contour[0] = Contour_List;
    if (Contour_List)
        Contour_List->Next_Contour[1] = copy;
    Contour_List = copy;
}

void Enter_Contour_Tree(TGF_Contour *C)
{
    for (; C; C = C->Next_Contour[1]) {
        Enter_Contour(C);
        Enter_Contour_Tree(C->Next_Contour[0]);
    }
}

void Delete_Contour_List()
{
    while (Contour_List) {
        TGF_Contour *next = Contour_List->Next_Contour[0];
        Contour_List->Next_Contour[0] = Contour_List->Next_Contour[1] = nullptr;
        TGF_Dispose_Contour(Contour_List, 0);
        Contour_List = next;
    }
}

void Enter_Closed_Contour_Into_Table()
{
    for (TGF_Contour *c = Contour_List; c; c = c->Next_Contour[0])
        if (c->Closed)
            Enter_Contour_Into_Table(c);
}

void Enter_Self_Intersection()
{
    for (TGF_Contour *c = Contour_List; c; c = c->Next_Contour[0])
        Enter_Self_Intersection_Contour(c);
}

void Enter_Intersection()
{
    for (TGF_Contour *a = Contour_List; a; a = a->Next_Contour[0])
        for (TGF_Contour *b = a->Next_Contour[0]; b; b = b->Next_Contour[0])
            if (Bounds_Test_S(a->Bounds, b->Bounds))
                Enter_Contour_Pair(a, b);
}

// Steps common to the walks: the next entry, and the entry reached.
template <typename Add> TGF_Contour *Trace(Composition_Entry *E, TGF_Contour *C, Add &&Append)
{
    Composition_Entry *cur = E;
    for (;;) {
        cur->Drawn = true;
        cur = cur->Next_Entry;
        if (!cur)
            break;
        Append(cur);
        if (cur->Drawn)
            break;
    }
    C->Closed = cur == E;
    return C;
}

void Reset()
{
    Composition_Table = nullptr;
    Last_Entry = nullptr;
}

void Finish_Signet(TGF_Signet *S)
{
    TGF_Signet_Closed(S);
    TGF_MinMax_Signet_Contour_Tree(S, S->Contours);
}

void Union(TGF_Signet *Sign, TGF_Signet *&Result_Sign, TGF_Orientation_Type Inner, bool Complemented, bool Boundaries)
{
    Reset();
    Contour_List = nullptr;
    Enter_Contour_Tree(Sign->Contours);
    TGF_Contour_List_To_Tree(Contour_List);
    Contour_List = TGF_Insert_Ordered(nullptr, Contour_List);
    TGF_Orient_Tree(Contour_List, TGF_CCW_Oriented, Inner);
    TGF_Contour_Tree_To_List(Contour_List);
    for (TGF_Contour *a = Contour_List; a; a = a->Next_Contour[0])
        for (TGF_Contour *b = a->Next_Contour[0]; b; b = b->Next_Contour[0])
            Cancel_Colinearity_Pair(a, b);
    Enter_Closed_Contour_Into_Table();
    Enter_Self_Intersection();
    Enter_Intersection();
    Reorder_Composition_Table();
    Result_Sign = nullptr;
    TGF_Create_Signet(Result_Sign, Sign->Signet_Name);
    if (Result_Sign) {
        Create_Result_LC_Contours(Result_Sign->Contours, Result_Sign->VM_Zone);
        if (Boundaries) {
            std::vector<TGF_Contour *> copies;
            for (TGF_Contour *c = Contour_List; c; c = c->Next_Contour[0])
                copies.push_back(c);
            Result_Sign->Contours = Keep_Union_Boundaries(
                Split_Touching_Loops(Result_Sign->Contours, Result_Sign->VM_Zone), copies, Result_Sign->VM_Zone);
        }
    }
    Delete_Composition_Table();
    Delete_Contour_List();
    if (!Result_Sign)
        return;
    Result_Sign->Contours = Complemented
                                ? Remove_Complemented_Tree(nullptr, Result_Sign->Contours, TGF_CCW_Oriented,
                                                           Result_Sign->VM_Zone)
                                : Remove_Tree(nullptr, Result_Sign->Contours, TGF_CCW_Oriented, Result_Sign->VM_Zone);
    Finish_Signet(Result_Sign);
}
} // namespace

TGF_Contour *Create_LCx_Contour(TGF_Contour *Any_Contour, uint32_t VM_Zone)
{
    TGF_Contour *c = Copy_LCx(Any_Contour, VM_Zone);
    if (c)
        c->User_Info = 0;
    return c;
}

TGF_Contour *Create_LCx_Contour_Tree(TGF_Contour *Any_Contour, uint32_t VM_Zone)
{
    return TGF_Convert_Forest(Any_Contour, [VM_Zone](TGF_Contour *C) { return Create_LCx_Contour(C, VM_Zone); });
}

TGF_Contour *Create_LCx_Contour_SubTree(TGF_Contour *Any_Contour, uint32_t VM_Zone)
{
    return TGF_Convert_Subtree(Any_Contour, [VM_Zone](TGF_Contour *C) { return Create_LCx_Contour(C, VM_Zone); });
}

void Enter_Contour_Into_Table(TGF_Contour *Contour)
{
    if (!Contour || Contour->Contour_Type != LCx_Format)
        return;
    Contour->User_Info = 1;
    LCx_Format_Decl *first = Contour->UU.LCx_Data, *s = first, *last = nullptr;
    while (s) {
        Enter_Table_Entry(s->Link[1], 1.0, s, 0.0, s->Xa, s->Ya);
        last = s;
        s = s->Link[0];
        if (s == first)
            return;
    }
    if (last)
        Enter_Table_Entry(last, 1.0, nullptr, 0.0, last->Xe, last->Ye);
}

void Enter_Self_Intersection_Contour(TGF_Contour *Contour)
{
    if (!Contour || Contour->Contour_Type != LCx_Format)
        return;
    LCx_Format_Decl *first = Contour->UU.LCx_Data;
    if (!first || !first->Link[0] || first->Link[0] == first)
        return;
    for (LCx_Format_Decl *s1 = first; s1->Link[0] && s1->Link[0] != first; s1 = s1->Link[0])
        for (LCx_Format_Decl *s2 = s1->Link[0]; s2 && s2 != first; s2 = s2->Link[0])
            Segment_Intersection(s1, s2);
}

void Enter_Self_Intersection_Tree(TGF_Contour *Tree)
{
    for (; Tree; Tree = Tree->Next_Contour[1]) {
        Enter_Self_Intersection_Contour(Tree);
        Enter_Self_Intersection_Tree(Tree->Next_Contour[0]);
    }
}

Boolean Enter_Intersection_Contour(TGF_Contour *C1, TGF_Contour *C2)
{
    if (!C1 || !C2 || !C1->Closed || !C2->Closed || !Bounds_Test_S(C1->Bounds, C2->Bounds))
        return false;
    if (C2->N > C1->N)
        std::swap(C1, C2);
    if (Enter_Contour_Pair(C1, C2)) {
        if (C1->User_Info != 1)
            Enter_Contour_Into_Table(C1);
        if (C2->User_Info != 1)
            Enter_Contour_Into_Table(C2);
    }
    return true;
}

void Enter_Intersection_Tree_Tree(TGF_Contour *C1_Tree, TGF_Contour *C2_Tree)
{
    for (TGF_Contour *a = C1_Tree; a; a = a->Next_Contour[1])
        for (TGF_Contour *b = C2_Tree; b; b = b->Next_Contour[1])
            Enter_Intersection_Subtree(a, b);
}

void Enter_Intersection_Tree(TGF_Contour *C1_Tree)
{
    for (TGF_Contour *a = C1_Tree; a; a = a->Next_Contour[1]) {
        Enter_Intersection_Tree(a->Next_Contour[0]);
        for (TGF_Contour *b = a->Next_Contour[1]; b; b = b->Next_Contour[1])
            Enter_Intersection_Subtree(a, b);
    }
}

void Reorder_Composition_Table()
{
    for (Composition_Entry *e = Composition_Table; e; e = e->Link) {
        e->Next_Entry = nullptr;
        if (!e->Seg_2)
            continue;
        Composition_Entry *best = nullptr;
        double dist = 2.0;
        for (Composition_Entry *m = Composition_Table; m; m = m->Link)
            if (m->Seg_1 == e->Seg_2 && m->Par_1 > e->Par_2 && m->Par_1 - e->Par_2 < dist) {
                best = m;
                dist = m->Par_1 - e->Par_2;
            }
        if (!best)
            for (Composition_Entry *m = Composition_Table; m; m = m->Link)
                if (m->Seg_1 == e->Seg_2 && m->Par_1 > e->Par_2 - 1e-6) {
                    best = m;
                    break;
                }
        e->Next_Entry = best;
    }
}

void Create_Result_LC_Contours(TGF_Contour *&Contours, uint32_t VM_Zone)
{
    Contours = nullptr;
    for (Composition_Entry *e = Composition_Table; e; e = e->Link) {
        if (e->Drawn)
            continue;
        TGF_Contour *c = nullptr;
        TGF_Create_Contour(c, LC_Format, VM_Zone);
        if (!c)
            return;
        c->Color_Index = (e->Seg_1 ? e->Seg_1 : e->Seg_2)->Color;
        LC_Format_Decl **link = &c->UU.LC_Data;
        auto add = [&](LC_Kind K, float R, double X, double Y) {
            LC_Format_Decl *r = nullptr;
            VM_Get(sizeof(LC_Format_Decl), r, VM_Zone);
            if (!r)
                return;
            r->L_C = K;
            r->UU.U1.Cx = static_cast<float>(X);
            r->UU.U1.Cy = static_cast<float>(Y);
            r->UU.U1.R = K == LC_Circle ? R : 0;
            *link = r;
            link = &r->Link;
            ++c->N;
        };
        add(LC_Line, 0, e->Xp, e->Yp);
        Trace(e, c, [&](Composition_Entry *m) {
            const bool arc = m->Seg_1 && m->Seg_1->L_C == LC_Circle;
            add(arc ? LC_Circle : LC_Line, arc ? static_cast<float>(m->Seg_1->UU.U1.Rad) : 0, m->Xp, m->Yp);
        });
        if (c->Closed)
            TGF_Set_Orientation_Contour(c);
        else
            c->Contour_Orientation = TGF_Unknown_Oriented;
        TGF_MinMax_Contour(c);
        Contours = TGF_Insert_Ordered_Ordered(Contours, c);
    }
}

void Create_Result_LCx_Contours(TGF_Contour *&Contours, uint32_t VM_Zone)
{
    Contours = nullptr;
    for (Composition_Entry *e = Composition_Table; e; e = e->Link) {
        if (e->Drawn)
            continue;
        TGF_Contour *c = nullptr;
        TGF_Create_Contour(c, LCx_Format, VM_Zone);
        if (!c)
            return;
        c->Color_Index = (e->Seg_1 ? e->Seg_1 : e->Seg_2)->Color;
        LCx_Format_Decl *first = nullptr, *prev = nullptr;
        double x = e->Xp, y = e->Yp;
        Trace(e, c, [&](Composition_Entry *m) {
            if (!m->Seg_1)
                return;
            LCx_Format_Decl *g = nullptr;
            VM_Get(sizeof(LCx_Format_Decl), g, VM_Zone);
            if (!g)
                return;
            const LCx_Format_Decl *src = m->Seg_1;
            g->Color = src->Color;
            g->L_C = src->L_C;
            g->Xa = x;
            g->Ya = y;
            g->Xe = m->Xp;
            g->Ye = m->Yp;
            if (src->L_C == LC_Circle) {
                g->UU.U1 = src->UU.U1;
                g->Te = TGF_LL_Angle(x - src->UU.U1.Xm, y - src->UU.U1.Ym, m->Xp - src->UU.U1.Xm,
                                     m->Yp - src->UU.U1.Ym, src->UU.U1.Rad);
                // A piece of an arc sweeps no more than the arc. Two entries
                // a hair apart against the arc's sense (the second search
                // of the links takes one up to 1e-6 of the parameter
                // behind) gave a full turn, a circle in the outline.
                if (std::fabs(g->Te) > std::fabs(src->Te) + 1e-6)
                    g->Te = 0;
            } else {
                g->UU.U0.Xn = m->Xp - x;
                g->UU.U0.Yn = m->Yp - y;
                g->Te = 1.0;
            }
            g->Link[1] = prev;
            (prev ? prev->Link[0] : first) = g;
            prev = g;
            x = m->Xp;
            y = m->Yp;
            ++c->N;
        });
        c->UU.LCx_Data = first;
        if (c->Closed && first) {
            prev->Link[0] = first;
            first->Link[1] = prev;
            TGF_Set_Orientation_Contour(c);
        } else {
            c->Closed = false;
            c->Contour_Orientation = TGF_Unknown_Oriented;
        }
        TGF_MinMax_Contour(c);
        Contours = TGF_Insert_Ordered_Ordered(Contours, c);
    }
}

TGF_Contour *Remove_Tree(TGF_Contour *Top_Contour, TGF_Contour *Tree, TGF_Orientation_Type Orientation,
                         uint32_t VM_Zone)
{
    // The level by a loop, the inner contours by recursion.
    while (Tree) {
        TGF_Contour *f = Tree, *inner = f->Next_Contour[0];
        Tree = f->Next_Contour[1];
        f->Next_Contour[0] = f->Next_Contour[1] = nullptr;
        if (Remove_Table[Orientation_Index(Orientation)][Orientation_Index(f->Contour_Orientation)]) {
            f->Next_Contour[0] = inner;
            TGF_Dispose_Subtree(f, VM_Zone);
        } else {
            f->Next_Contour[0] = Remove_Tree(nullptr, inner, Opposite(Orientation), VM_Zone);
            Top_Contour = TGF_Insert_Ordered_Ordered(Top_Contour, f);
        }
    }
    return Top_Contour;
}

TGF_Contour *Remove_Complemented_Tree(TGF_Contour *Top_Contour, TGF_Contour *Tree, TGF_Orientation_Type Orientation,
                                      uint32_t VM_Zone)
{
    while (Tree) {
        TGF_Contour *f = Tree, *inner = f->Next_Contour[0];
        Tree = f->Next_Contour[1];
        f->Next_Contour[0] = f->Next_Contour[1] = nullptr;
        TGF_Contour *kept = Remove_Complemented_Tree(nullptr, inner, Opposite(Orientation), VM_Zone);
        if (Remove_Table[Orientation_Index(Orientation)][Orientation_Index(f->Contour_Orientation)]) {
            TGF_Dispose_Contour(f, VM_Zone);
            Top_Contour = TGF_Insert_Ordered(Top_Contour, kept);
        } else {
            f->Next_Contour[0] = kept;
            Top_Contour = TGF_Insert_Ordered_Ordered(Top_Contour, f);
        }
    }
    return Top_Contour;
}

namespace {
template <typename Convert>
TGF_Contour *Remaining(TGF_Contour *Contours, TGF_Contour *Tree, uint32_t VM_Zone, Convert &&Each)
{
    for (; Tree; Tree = Tree->Next_Contour[1]) {
        if (Tree->User_Info == 1) {
            Contours = Remaining(Contours, Tree->Next_Contour[0], VM_Zone, Each);
            continue;
        }
        TGF_Contour *c = Each(Tree);
        TGF_Contour *inner = Remaining(nullptr, Tree->Next_Contour[0], VM_Zone, Each);
        if (!c) {
            Contours = TGF_Insert_Ordered(Contours, inner);
            continue;
        }
        c->Next_Contour[0] = c->Next_Contour[1] = nullptr;
        TGF_Set_Orientation_Contour(c);
        c->Next_Contour[0] = inner;
        Contours = TGF_Insert_Ordered_Ordered(Contours, c);
    }
    return Contours;
}
} // namespace

TGF_Contour *Remaining_Tree(TGF_Contour *Contours, TGF_Contour *LCx_Tree, uint32_t VM_Zone)
{
    return Remaining(Contours, LCx_Tree, VM_Zone,
                     [VM_Zone](TGF_Contour *C) { return TGF_LCx_Contour_to_LC(C, VM_Zone); });
}

TGF_Contour *Remaining_LCx_Tree(TGF_Contour *Contours, TGF_Contour *LCx_Tree, uint32_t VM_Zone)
{
    return Remaining(Contours, LCx_Tree, VM_Zone,
                     [VM_Zone](TGF_Contour *C) { return TGF_LCx_Contour_to_LCx(C, VM_Zone); });
}

void Set_Color(TGF_Contour *Contour, int32_t Color)
{
    for (; Contour; Contour = Contour->Next_Contour[1]) {
        Contour->Color_Index = Color;
        Set_Color(Contour->Next_Contour[0], Color);
    }
}

} // namespace TGF_Composition

using namespace TGF_Composition;

void TGF_Union_Sign(TGF_Signet *Sign, TGF_Signet *&Result_Sign)
{
    if (!Sign) {
        Result_Sign = nullptr;
        return;
    }
    Union(Sign, Result_Sign, TGF_CCW_Oriented, false, true);
}

void TGF_Union__Sign(TGF_Signet *Sign, TGF_Signet *&Result_Sign)
{
    if (!Sign) {
        Result_Sign = nullptr;
        return;
    }
    Union(Sign, Result_Sign, TGF_CW_Oriented, true, true);
}

void TGF_Union_Complemented_Sign(TGF_Signet *Sign, TGF_Signet *&Result_Sign)
{
    if (!Sign) {
        Result_Sign = nullptr;
        return;
    }
    Union(Sign, Result_Sign, TGF_CCW_Oriented, true, false);
}

void TGF_Decompose_Sign(TGF_Signet *Sign_1, TGF_Signet *Sign_2, TGF_Signet *&Result_Sign)
{
    Result_Sign = nullptr;
    if (!Sign_1 || !Sign_2)
        return;
    Composition_Table = nullptr;
    Last_Entry = nullptr;
    Contour_List = nullptr;
    Enter_Contour_Tree(Sign_1->Contours);
    Enter_Contour_Tree(Sign_2->Contours);
    Enter_Closed_Contour_Into_Table();
    Enter_Intersection();
    Reorder_Composition_Table();
    TGF_Create_Signet(Result_Sign, Sign_1->Signet_Name);
    if (Result_Sign)
        Create_Result_LC_Contours(Result_Sign->Contours, Result_Sign->VM_Zone);
    Delete_Composition_Table();
    Delete_Contour_List();
    if (!Result_Sign)
        return;
    TGF_MinMax_Signet_Contour_Tree(Result_Sign, Result_Sign->Contours);
    TGF_Signet_Closed(Result_Sign);
}

void TGF_Composite_Sign(TGF_Signet *Sign_1, TGF_Signet *Sign_2, TGF_Orientation_Type Orientation,
                        TGF_Signet *&Result_Sign)
{
    Result_Sign = nullptr;
    if (!Sign_1 || !Sign_2)
        return;
    Composition_Table = nullptr;
    Last_Entry = nullptr;
    TGF_Contour *t1 = Create_LCx_Contour_Tree(Sign_1->Contours, 0);
    TGF_Contour *t2 = Create_LCx_Contour_Tree(Sign_2->Contours, 0);
    Enter_Intersection_Tree_Tree(t1, t2);
    Reorder_Composition_Table();
    TGF_Create_Signet(Result_Sign, Sign_1->Signet_Name);
    TGF_Contour *res = nullptr;
    const uint32_t zone = Result_Sign ? Result_Sign->VM_Zone : 0;
    if (Result_Sign)
        Create_Result_LC_Contours(res, zone);
    Delete_Composition_Table();
    if (Result_Sign)
        res = Remaining_Tree(res, t1, zone);
    TGF_Dispose_Tree(t1, 0);
    if (Result_Sign)
        res = Remaining_Tree(res, t2, zone);
    TGF_Dispose_Tree(t2, 0);
    if (!Result_Sign)
        return;
    Result_Sign->Contours = Remove_Complemented_Tree(nullptr, res, Orientation, zone);
    TGF_MinMax_Signet_Contour_Tree(Result_Sign, Result_Sign->Contours);
    TGF_Signet_Closed(Result_Sign);
}

void TGF_Union_Tree_Tree(TGF_Contour *Tree_1, TGF_Contour *Tree_2, TGF_Contour *&Result_Tree, uint32_t VM_Zone)
{
    Composition_Table = nullptr;
    Last_Entry = nullptr;
    TGF_Contour *t1 = Create_LCx_Contour_Tree(Tree_1, 0);
    TGF_Contour *t2 = Create_LCx_Contour_Tree(Tree_2, 0);
    TGF_Orient_Tree(t1, TGF_CCW_Oriented, TGF_CW_Oriented);
    TGF_Orient_Tree(t2, TGF_CCW_Oriented, TGF_CW_Oriented);
    {
        std::vector<TGF_Contour *> c1, c2;
        Collect_Pre_Order(t1, c1);
        Collect_Pre_Order(t2, c2);
        for (TGF_Contour *a : c1)
            for (TGF_Contour *b : c2)
                Cancel_Colinearity_Pair(a, b);
    }
    Enter_Intersection_Tree_Tree(t1, t2);
    Reorder_Composition_Table();
    Result_Tree = nullptr;
    Create_Result_LC_Contours(Result_Tree, VM_Zone);
    Delete_Composition_Table();
    Result_Tree = Remaining_Tree(Result_Tree, t1, VM_Zone);
    Result_Tree = Remaining_Tree(Result_Tree, t2, VM_Zone);
    std::vector<TGF_Contour *> copies;
    Collect_Pre_Order(t1, copies);
    Collect_Pre_Order(t2, copies);
    Result_Tree = Keep_Union_Boundaries(Split_Touching_Loops(Result_Tree, VM_Zone), copies, VM_Zone);
    TGF_Dispose_Tree(t1, 0);
    TGF_Dispose_Tree(t2, 0);
    Result_Tree = Remove_Complemented_Tree(nullptr, Result_Tree, TGF_CCW_Oriented, VM_Zone);
}

// Offset contours: every segment moved sideways on its own, the joints closed
// again pair by pair, contours too small for the offset left out, the loops of
// each offset contour cut away and the offset contours united.
namespace {

const double Gap_Eps = 1e-6;

// While the rings of a stroke outline are built, every new segment is
// noted here, so that all of them can be freed when one could not be had
// (the pieces of an unfinished ring are reachable from nowhere else).
struct Segment_Registry {
    std::unordered_set<LCx_Format_Decl *> Segments;
    bool Failed = false;
};
Segment_Registry *Registry = nullptr;

LCx_Format_Decl *New_Segment(LC_Kind Kind, double Xa, double Ya, double Xe, double Ye, uint32_t Zone)
{
    LCx_Format_Decl *g = nullptr;
    VM_Get(sizeof(LCx_Format_Decl), g, Zone);
    if (Registry) {
        if (g)
            Registry->Segments.insert(g);
        else
            Registry->Failed = true;
    }
    if (!g)
        return nullptr;
    g->L_C = Kind;
    g->Xa = Xa;
    g->Ya = Ya;
    g->Xe = Xe;
    g->Ye = Ye;
    g->Te = 1.0;
    if (Kind == LC_Line) {
        g->UU.U0.Xn = Xe - Xa;
        g->UU.U0.Yn = Ye - Ya;
    }
    return g;
}

// Links G between S1 and its next segment.
void Link_After(LCx_Format_Decl *S1, LCx_Format_Decl *G)
{
    LCx_Format_Decl *n = S1->Link[0];
    G->Link[1] = S1;
    G->Link[0] = n;
    S1->Link[0] = G;
    if (n)
        n->Link[1] = G;
}

void Offset_Line_Segment(LCx_Format_Decl *S, double Offset)
{
    const double xn = S->UU.U0.Xn, yn = S->UU.U0.Yn;
    const double len = std::sqrt(xn * xn + yn * yn);
    if (!(len > 0))
        return;
    const double k = Offset / len;
    S->Xa -= yn * k;
    S->Ya += xn * k;
    S->Xe = S->Xa + xn;
    S->Ye = S->Ya + yn;
    Init_Bounds(S->Bounds);
    TGF_MinMax_Bounds_D(S->Bounds, S->Xa, S->Ya);
    TGF_MinMax_Bounds_D(S->Bounds, S->Xe, S->Ye);
}

void Offset_Circle_Segment(LCx_Format_Decl *S, double Offset)
{
    const double rad = S->UU.U1.Rad;
    if (rad == 0)
        return;
    const double nr = rad - Offset, f = nr / rad;
    const double xm = S->UU.U1.Xm, ym = S->UU.U1.Ym;
    S->Xa = xm + f * (S->Xa - xm);
    S->Ya = ym + f * (S->Ya - ym);
    S->Xe = xm + f * (S->Xe - xm);
    S->Ye = ym + f * (S->Ye - ym);
    S->Cusps = TGF_Sign_D(nr) != TGF_Sign_D(rad);
    S->UU.U1.Rad = nr;
    TGF_MinMax_Circle_Bounds_D(S->Bounds, S->Xa, S->Ya, S->Xe, S->Ye, xm, ym, nr);
}

void Offset_Segment(LCx_Format_Decl *S, double Offset)
{
    if (S->L_C == LC_Circle)
        Offset_Circle_Segment(S, Offset);
    else
        Offset_Line_Segment(S, Offset);
}

void Offset_Contour(TGF_Contour *K, double Offset)
{
    For_Segments(K, [Offset](LCx_Format_Decl *s) { Offset_Segment(s, Offset); });
}

// Whether a contour vanishes under the offset: it shrinks and the offset on
// both sides is wider or higher than its box before the offset.
bool Vanishes(const TGF_Contour *K, double Offset)
{
    const bool shrinks = (K->Contour_Orientation == TGF_CW_Oriented && Offset < 0) ||
                         (K->Contour_Orientation == TGF_CCW_Oriented && Offset > 0);
    const double d = 2 * std::fabs(Offset);
    return shrinks && (d > double(K->Bounds.X_Max) - double(K->Bounds.X_Min) ||
                       d > double(K->Bounds.Y_Max) - double(K->Bounds.Y_Min));
}

// Every contour of the tree is decided on its own box and orientation, so the
// contours are gathered first: removing one re-nests its inner contours, and
// a walk along the changing links could reach a contour twice or never.
void Offset_Contour_Tree(TGF_Contour *&Top, double Offset, uint32_t Zone)
{
    std::vector<TGF_Contour *> all;
    Collect_Pre_Order(Top, all);
    for (TGF_Contour *k : all) {
        if (Vanishes(k, Offset))
            Top = TGF_Delete_Single_Contour(Top, k, Zone);
        else
            Offset_Contour(k, Offset);
    }
}

void Modify_Segments(LCx_Format_Decl *S1, LCx_Format_Decl *S2, double XC, double YC)
{
    S1->Xe = XC;
    S1->Ye = YC;
    S2->Xa = XC;
    S2->Ya = YC;
    Update_Bounds(S1);
    Update_Bounds(S2);
}

// The mitre point of S1's end tangent and S2's start tangent; true when the
// two tangent lines meet ahead of S1's end and behind S2's start. XC, YC are
// written only when the tangents are not parallel.
Boolean Tangent_Angle_OK(const LCx_Format_Decl *S1, const LCx_Format_Decl *S2, double &XC, double &YC)
{
    double t1x, t1y, t2x, t2y;
    if (S1->L_C == LC_Line) {
        t1x = S1->UU.U0.Xn;
        t1y = S1->UU.U0.Yn;
    } else {
        t1x = S1->UU.U1.Rad * (S1->UU.U1.Ym - S1->Ye);
        t1y = S1->UU.U1.Rad * (S1->Xe - S1->UU.U1.Xm);
    }
    if (S2->L_C == LC_Line) {
        t2x = -S2->UU.U0.Xn;
        t2y = -S2->UU.U0.Yn;
    } else {
        t2x = S2->UU.U1.Rad * (S2->Ya - S2->UU.U1.Ym);
        t2y = S2->UU.U1.Rad * (S2->UU.U1.Xm - S2->Xa);
    }
    const double dx = S1->Xe - S2->Xa, dy = S1->Ye - S2->Ya;
    const double det = t1x * t2y - t2x * t1y;
    if (std::fabs(det) <= 1e-16)
        return false;
    const double s = (t2x * dy - dx * t2y) / det, u = (t1x * dy - dx * t1y) / det;
    XC = S1->Xe + s * t1x;
    YC = S1->Ye + s * t1y;
    return s > -Gap_Eps && u > -Gap_Eps;
}

LCx_Format_Decl *Extend_Segments_List_By_Line(LCx_Format_Decl *S1, LCx_Format_Decl *S2)
{
    LCx_Format_Decl *g = New_Segment(LC_Line, S1->Xe, S1->Ye, S2->Xa, S2->Ya, 0);
    if (!g)
        return nullptr;
    Update_Bounds(g);
    Link_After(S1, g);
    return g;
}

LCx_Format_Decl *Extend_Segments_List_By_Circle(LCx_Format_Decl *S1, LCx_Format_Decl *S2, double Offset)
{
    LCx_Format_Decl *g = New_Segment(LC_Circle, S1->Xe, S1->Ye, S2->Xa, S2->Ya, 0);
    if (!g)
        return nullptr;
    g->UU.U1.Rad = -1.1 * Offset;
    Update_Bounds(g);
    Link_After(S1, g);
    return g;
}

bool Gap_Inner(double P)
{
    return P >= Gap_Eps && P <= 1 - Gap_Eps;
}

bool Gap_Outer(double P)
{
    return P >= -Gap_Eps && P <= 1 + Gap_Eps;
}

// Whether (X, Y) was written and lies within Limit of S1's end.
bool Near(const LCx_Format_Decl *S1, double X, double Y, double Limit)
{
    return X != 1e300 && std::hypot(X - S1->Xe, Y - S1->Ye) <= Limit;
}

// A line from S1's end to S2's start; the end named by Mitre_End (0 the
// line's start with S1's end, 1 the line's end with S2's start) moved to the
// mitre point when Mitre.
void Line_With_Mitre(LCx_Format_Decl *S1, LCx_Format_Decl *S2, bool Mitre, int Mitre_End, double XC, double YC)
{
    LCx_Format_Decl *g = Extend_Segments_List_By_Line(S1, S2);
    if (!g || !Mitre)
        return;
    if (Mitre_End == 0)
        Modify_Segments(S1, g, XC, YC);
    else
        Modify_Segments(g, S2, XC, YC);
}

// Moves the joint to a crossing inside both segments: candidate 1 when only
// it lies there, candidate 2 when only it does, and when both do, the one
// nearer to the joint. Two pieces that cross twice (two arcs shrunk at a
// lens's corner cross near both corners) would otherwise close this joint
// at the crossing of the other one, and the contour would be lost.
bool Take_Inner(LCx_Format_Decl *S1, LCx_Format_Decl *S2, double L1, double M1, double X1, double Y1, double L2,
                double M2, double X2, double Y2)
{
    const bool c1 = Gap_Inner(L1) && Gap_Inner(M1), c2 = Gap_Inner(L2) && Gap_Inner(M2);
    if (!c1 && !c2)
        return false;
    bool first = c1;
    if (c1 && c2) {
        const double mx = (S1->Xe + S2->Xa) / 2, my = (S1->Ye + S2->Ya) / 2;
        first = (X1 - mx) * (X1 - mx) + (Y1 - my) * (Y1 - my) <= (X2 - mx) * (X2 - mx) + (Y2 - my) * (Y2 - my);
    }
    if (first)
        Modify_Segments(S1, S2, X1, Y1);
    else
        Modify_Segments(S1, S2, X2, Y2);
    return true;
}

// Closes the joint between S1's end and S2's start; true when a segment was
// inserted between them.
bool Gap_Segment_Intersection(LCx_Format_Decl *S1, LCx_Format_Decl *S2, double Offset)
{
    LCx_Format_Decl *const after = S1->Link[0];
    // A mitre point more than 1000 offsets from the joint is not used (the
    // line across the gap stays as it is): nearly parallel tangents across a
    // small gap (a joint smooth up to the arc fitting's error) put it
    // anywhere, up to 1e11 units away.
    const double Limit = 1000 * std::fabs(Offset);
    if (Same_Point_Test(S1->Xe, S1->Ye, S2->Xa, S2->Ya)) {
        Modify_Segments(S1, S2, (S1->Xe + S2->Xa) / 2, (S1->Ye + S2->Ya) / 2);
        return false;
    }
    double XC = 0, YC = 0;
    if (S1->L_C == LC_Line && S2->L_C == LC_Line) {
        double L = -1, M = 1;
        LL_Cut(S1, S2, L, M);
        if ((L > 1 - Gap_Eps && M < Gap_Eps) || (Gap_Outer(L) && Gap_Outer(M)))
            Modify_Segments(S1, S2, S1->Xa + L * S1->UU.U0.Xn, S1->Ya + L * S1->UU.U0.Yn);
        else
            Extend_Segments_List_By_Line(S1, S2);
    } else if (S1->L_C == LC_Line) {
        double L1 = -1, M1 = -1, L2 = -1, M2 = -1, X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        LC_Cut(S1, S2, L1, M1, L2, M2, X1, Y1, X2, Y2);
        if (!Take_Inner(S1, S2, L1, M1, X1, Y1, L2, M2, X2, Y2)) {
            double xc = 1e300, yc = 1e300;
            const bool ok = Tangent_Angle_OK(S1, S2, xc, yc);
            const bool mitre = Near(S1, xc, yc, Limit);
            XC = xc;
            YC = yc;
            if (!ok)
                Line_With_Mitre(S1, S2, S2->Cusps && mitre, 0, XC, YC);
            else if (L1 > 1 - Gap_Eps && L2 > 1 - Gap_Eps) {
                if (L2 <= L1)
                    Modify_Segments(S1, S2, X2, Y2);
                else
                    Modify_Segments(S1, S2, X1, Y1);
            } else if (L1 > 1 - Gap_Eps)
                Modify_Segments(S1, S2, X1, Y1);
            else if (L2 > 1 - Gap_Eps)
                Modify_Segments(S1, S2, X2, Y2);
            else
                Line_With_Mitre(S1, S2, mitre, 0, XC, YC);
        }
    } else if (S2->L_C == LC_Line) {
        double L1 = 1.0, M1 = -1, L2 = 1.0, M2 = -1, X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        LC_Cut(S2, S1, L1, M1, L2, M2, X1, Y1, X2, Y2);
        if (Gap_Outer(L1) && Gap_Outer(M1))
            Modify_Segments(S1, S2, X1, Y1);
        else if (Gap_Outer(L2) && Gap_Outer(M2))
            Modify_Segments(S1, S2, X2, Y2);
        else {
            double xc = 1e300, yc = 1e300;
            const bool ok = Tangent_Angle_OK(S1, S2, xc, yc);
            const bool mitre = Near(S1, xc, yc, Limit);
            XC = xc;
            YC = yc;
            if (!ok)
                Line_With_Mitre(S1, S2, S1->Cusps && mitre, 1, XC, YC);
            else if (L1 < Gap_Eps && L2 < Gap_Eps) {
                if (L2 <= L1)
                    Modify_Segments(S1, S2, X1, Y1);
                else
                    Modify_Segments(S1, S2, X2, Y2);
            } else if (L1 < Gap_Eps)
                Modify_Segments(S1, S2, X1, Y1);
            else if (L2 < Gap_Eps)
                Modify_Segments(S1, S2, X2, Y2);
            else
                Line_With_Mitre(S1, S2, mitre, 1, XC, YC);
        }
    } else {
        double L1 = -1, M1 = -1, L2 = -1, M2 = -1, X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        CC_Cut(S1, S2, L1, M1, L2, M2, X1, Y1, X2, Y2);
        if (Take_Inner(S1, S2, L1, M1, X1, Y1, L2, M2, X2, Y2)) {
            // closed at a crossing
        } else if (L1 <= 0)
            Extend_Segments_List_By_Circle(S1, S2, Offset);
        else if (!Tangent_Angle_OK(S1, S2, XC, YC))
            Extend_Segments_List_By_Line(S1, S2);
        else {
            const double mx = (S1->Xe + S2->Xa) / 2, my = (S1->Ye + S2->Ya) / 2;
            const double d1 = (X1 - mx) * (X1 - mx) + (Y1 - my) * (Y1 - my);
            const double d2 = (X2 - mx) * (X2 - mx) + (Y2 - my) * (Y2 - my);
            if (d2 <= d1)
                Modify_Segments(S1, S2, X2, Y2);
            else
                Modify_Segments(S1, S2, X1, Y1);
        }
    }
    return S1->Link[0] != after;
}

void Gap_Self_Intersection_Contour(TGF_Contour *K, double Offset)
{
    if (!K || K->Contour_Type != LCx_Format)
        return;
    LCx_Format_Decl *first = K->UU.LCx_Data;
    if (!first || !first->Link[0] || first->Link[0] == first)
        return;
    for (LCx_Format_Decl *s1 = first;;) {
        LCx_Format_Decl *s2 = s1->Link[0];
        if (!s2)
            break;
        if (Gap_Segment_Intersection(s1, s2, Offset))
            K->N += 1;
        if (s2 == first)
            break;
        s1 = s2;
    }
}

void Gap_Self_Intersection_Tree(TGF_Contour *K, double Offset)
{
    for (; K; K = K->Next_Contour[1]) {
        Gap_Self_Intersection_Contour(K, Offset);
        Gap_Self_Intersection_Tree(K->Next_Contour[0], Offset);
    }
}

} // namespace

namespace TGF_Composition {

void Cancel_Nullsegments_Contour(TGF_Contour *Contour, uint32_t VM_Zone)
{
    if (!Contour || Contour->Contour_Type != LCx_Format)
        return;
    LCx_Format_Decl *first = Contour->UU.LCx_Data;
    // Every segment is looked at once: a count of the ring, then the walk.
    int32_t n = 0;
    for (LCx_Format_Decl *s = first; s;) {
        ++n;
        s = s->Link[0];
        if (s == first)
            break;
    }
    LCx_Format_Decl *s = first;
    for (int32_t i = 0; i < n && s; ++i) {
        LCx_Format_Decl *next = s->Link[0];
        const bool null_segment = s->Bounds.X_Max - s->Bounds.X_Min <= 1e-6 && s->Bounds.Y_Max - s->Bounds.Y_Min <= 1e-6;
        if (null_segment) {
            LCx_Format_Decl *prev = s->Link[1];
            if (next == s) { // the only one
                Contour->UU.LCx_Data = nullptr;
                VM_Free(sizeof(LCx_Format_Decl), s, VM_Zone);
                Contour->N = 0;
                break;
            }
            if (prev)
                prev->Link[0] = next;
            if (next)
                next->Link[1] = prev;
            if (prev && next)
                Connect_Segments(prev, next);
            if (Contour->UU.LCx_Data == s)
                Contour->UU.LCx_Data = next;
            VM_Free(sizeof(LCx_Format_Decl), s, VM_Zone);
            if (Contour->N > 0)
                --Contour->N;
        }
        s = next;
    }
    TGF_MinMax_Contour(Contour);
}

void Cancel_Nullsegments_Tree(TGF_Contour *Tree, uint32_t VM_Zone)
{
    for (; Tree; Tree = Tree->Next_Contour[1]) {
        Cancel_Nullsegments_Contour(Tree, VM_Zone);
        Cancel_Nullsegments_Tree(Tree->Next_Contour[0], VM_Zone);
    }
}

TGF_Contour *Cancel_Self_Intersection_Tree(TGF_Contour *K, uint32_t VM_Zone)
{
    TGF_Contour *result = nullptr;
    while (K) {
        TGF_Contour *inner = K->Next_Contour[0], *next = K->Next_Contour[1];
        K->Next_Contour[0] = K->Next_Contour[1] = nullptr;
        Cancel_Nullsegments_Contour(K, 0);
        const TGF_Orientation_Type o = K->Contour_Orientation;
        Enter_Contour_Into_Table(K);
        Cancel_Colinearity_Contour(K);
        Enter_Self_Intersection_Contour(K);
        Reorder_Composition_Table();
        TGF_Contour *N = nullptr;
        Create_Result_LCx_Contours(N, VM_Zone);
        Delete_Composition_Table();
        N = Remove_Complemented_Tree(nullptr, N, o, VM_Zone);
        N = Remove_Complemented_Tree(nullptr, N, o, VM_Zone);
        N = Remove_Tree(nullptr, N, o, VM_Zone);
        N = TGF_Insert_Ordered_Ordered(N, Cancel_Self_Intersection_Tree(inner, VM_Zone));
        TGF_Dispose_Contour(K, 0);
        result = TGF_Insert_Ordered_Ordered(result, N);
        K = next;
    }
    return result;
}

} // namespace TGF_Composition

namespace {

enum class Offset_Copy { Tree, SubTree, Single };


TGF_Contour *Offset_Operation(TGF_Contour *Source, Offset_Copy How, float Offset_F, uint32_t Zone)
{
    const double offset = Offset_F;
    TGF_Contour *copy = How == Offset_Copy::Tree      ? Create_LCx_Contour_Tree(Source, 0)
                        : How == Offset_Copy::SubTree ? Create_LCx_Contour_SubTree(Source, 0)
                                                      : Create_LCx_Contour(Source, 0);
    if (!copy)
        return nullptr;
    if (How == Offset_Copy::Single)
        TGF_Orient_Contour(copy, TGF_CW_Oriented);
    else
        TGF_Orient_Tree(copy, TGF_CW_Oriented, TGF_CCW_Oriented);
    // Segments of no length (a closed outline whose last point repeats its
    // start once more) go before anything moves: such a segment keeps its
    // place when offset, and the joints on either side would be closed by
    // lines out to it, a spike to the outline's own corner.
    Cancel_Nullsegments_Tree(copy, 0);
    Offset_Contour_Tree(copy, offset, 0);
    Gap_Self_Intersection_Tree(copy, offset);
    copy = Cancel_Self_Intersection_Tree(copy, 0);
    Composition_Table = nullptr;
    Last_Entry = nullptr;
    Enter_Intersection_Tree(copy);
    Reorder_Composition_Table();
    TGF_Contour *result = nullptr;
    Create_Result_LC_Contours(result, Zone);
    Delete_Composition_Table();
    result = Remaining_Tree(result, copy, Zone);
    TGF_Dispose_Tree(copy, 0);
    result = Remove_Complemented_Tree(nullptr, result, TGF_CW_Oriented, Zone);
    result = Remove_Tree(nullptr, result, TGF_CW_Oriented, Zone);
    TGF_Contour_Tree_Closed(result);
    return result;
}

} // namespace

void TGF_Offset_Sign(TGF_Signet *Sign, TGF_Signet *&Result_Sign, float Offset_Value)
{
    Result_Sign = nullptr;
    if (!Sign)
        return;
    TGF_Create_Signet(Result_Sign, Sign->Signet_Name);
    if (!Result_Sign)
        return;
    TGF_Offset_Tree(Sign->Contours, Result_Sign->Contours, Offset_Value, Result_Sign->VM_Zone);
    TGF_MinMax_Signet_Contour_Tree(Result_Sign, Result_Sign->Contours);
}

void TGF_Offset_Tree(TGF_Contour *Tree, TGF_Contour *&New_Tree, float Offset_Value, uint32_t VM_Zone)
{
    New_Tree = Tree ? Offset_Operation(Tree, Offset_Copy::Tree, Offset_Value, VM_Zone) : nullptr;
}

void TGF_Offset_SubTree(TGF_Contour *SubTree, TGF_Contour *&New_SubTree, float Offset_Value, uint32_t VM_Zone)
{
    New_SubTree = SubTree ? Offset_Operation(SubTree, Offset_Copy::SubTree, Offset_Value, VM_Zone) : nullptr;
}

void TGF_Offset_Sign_Contour(TGF_Signet *Sign, TGF_Contour *Contour, TGF_Contour *&New_Contours, float Offset_Value)
{
    New_Contours = Contour ? Offset_Operation(Contour, Offset_Copy::Single, Offset_Value, Sign ? Sign->VM_Zone : 0) : nullptr;
}

// Line width: the outline of a pen of half width Linewidth drawn along a
// contour. Every segment gets its own ring (its two sides joined by
// connectors or caps), consecutive rings are pasted at the joints with the
// join on the outer side of the turn, and the self-crossings are removed.
namespace {

const double LW_Pi = 3.141592654;

// The last segment of S's chain (the one before S in a ring).
LCx_Format_Decl *Chain_Last(LCx_Format_Decl *S)
{
    LCx_Format_Decl *s = S;
    while (s->Link[0] && s->Link[0] != S)
        s = s->Link[0];
    return s;
}

// The first segment of S's chain (the one after S in a ring).
LCx_Format_Decl *Chain_First(LCx_Format_Decl *S)
{
    LCx_Format_Decl *s = S;
    while (s->Link[1] && s->Link[1] != S)
        s = s->Link[1];
    return s;
}

void Link_Pair(LCx_Format_Decl *A, LCx_Format_Decl *B)
{
    if (A)
        A->Link[0] = B;
    if (B)
        B->Link[1] = A;
}

void Set_Line(LCx_Format_Decl *S)
{
    S->UU.U0.Xn = S->Xe - S->Xa;
    S->UU.U0.Yn = S->Ye - S->Ya;
}

LCx_Format_Decl *Offset_LW_Line_Segment(const LCx_Format_Decl *S, double d, uint32_t Zone)
{
    const double xn = S->UU.U0.Xn, yn = S->UU.U0.Yn, len = std::sqrt(xn * xn + yn * yn);
    const double k = len > 0 ? d / len : 0;
    LCx_Format_Decl *g = nullptr;
    if (d > 0) {
        const double xa = S->Xa - yn * k, ya = S->Ya + xn * k;
        g = New_Segment(LC_Line, xa, ya, xa + xn, ya + yn, Zone);
    } else {
        const double xa = S->Xe - yn * k, ya = S->Ye + xn * k;
        g = New_Segment(LC_Line, xa, ya, xa - xn, ya - yn, Zone);
    }
    return g;
}

LCx_Format_Decl *Offset_LW_Circle_Segment(const LCx_Format_Decl *S, double d, uint32_t Zone)
{
    const double rad = S->UU.U1.Rad, xm = S->UU.U1.Xm, ym = S->UU.U1.Ym;
    double nr = rad - d;
    if (TGF_Sign_D(nr) != TGF_Sign_D(rad))
        nr = 0;
    const double f = rad != 0 ? nr / rad : 0;
    const double sx = xm + f * (S->Xa - xm), sy = ym + f * (S->Ya - ym);
    const double ex = xm + f * (S->Xe - xm), ey = ym + f * (S->Ye - ym);
    LCx_Format_Decl *g = d > 0 ? New_Segment(LC_Circle, sx, sy, ex, ey, Zone) : New_Segment(LC_Circle, ex, ey, sx, sy, Zone);
    if (!g)
        return nullptr;
    g->Cusps = f == 0;
    g->UU.U1.Xm = xm;
    g->UU.U1.Ym = ym;
    g->UU.U1.Rad = d > 0 ? nr : -nr;
    g->Te = TGF_LL_Angle(g->Xa - xm, g->Ya - ym, g->Xe - xm, g->Ye - ym, g->UU.U1.Rad);
    return g;
}

LCx_Format_Decl *Offset_LW_Segment(const LCx_Format_Decl *S, double d, uint32_t Zone)
{
    return S->L_C == LC_Circle ? Offset_LW_Circle_Segment(S, d, Zone) : Offset_LW_Line_Segment(S, d, Zone);
}

// Lengthens the start (d <= 0) or the end (d > 0) of S by |d|; an arc gets a
// line along its tangent.
void Extend_LCx_Segment(LCx_Format_Decl *S, double d, uint32_t Zone)
{
    if (!S)
        return;
    const double ad = std::fabs(d);
    if (S->L_C == LC_Line) {
        const double xn = S->UU.U0.Xn, yn = S->UU.U0.Yn, len = std::sqrt(xn * xn + yn * yn);
        if (len == 0)
            return;
        const double f = (len + ad) / len;
        S->UU.U0.Xn = xn * f;
        S->UU.U0.Yn = yn * f;
        if (d <= 0) {
            S->Xa = S->Xe - S->UU.U0.Xn;
            S->Ya = S->Ye - S->UU.U0.Yn;
        } else {
            S->Xe = S->Xa + S->UU.U0.Xn;
            S->Ye = S->Ya + S->UU.U0.Yn;
        }
        return;
    }
    double tx = 0, ty = 0;
    TGF_LCx_Value_Dt(S, d <= 0 ? 0.0 : 1.0, tx, ty);
    const double tl = std::sqrt(tx * tx + ty * ty);
    if (tl == 0)
        return;
    tx *= ad / tl;
    ty *= ad / tl;
    if (d <= 0) {
        LCx_Format_Decl *g = New_Segment(LC_Line, S->Xa - tx, S->Ya - ty, S->Xa, S->Ya, Zone);
        if (!g)
            return;
        Link_Pair(S->Link[1], g);
        Link_Pair(g, S);
    } else {
        LCx_Format_Decl *g = New_Segment(LC_Line, S->Xe, S->Ye, S->Xe + tx, S->Ye + ty, Zone);
        if (!g)
            return;
        Link_Pair(g, S->Link[0]);
        Link_Pair(S, g);
    }
}

// A line from the end of Seg_1's chain to the start of Seg_3's chain.
LCx_Format_Decl *Concat_LCx_By_Line(LCx_Format_Decl *Seg_1, LCx_Format_Decl *Seg_3, uint32_t Zone)
{
    if (!Seg_1 || !Seg_3)
        return nullptr;
    Seg_1 = Chain_Last(Seg_1);
    Seg_3 = Chain_First(Seg_3);
    LCx_Format_Decl *g = New_Segment(LC_Line, Seg_1->Xe, Seg_1->Ye, Seg_3->Xa, Seg_3->Ya, Zone);
    if (!g)
        return nullptr;
    Link_Pair(Seg_1, g);
    Link_Pair(g, Seg_3);
    return g;
}

// The arc about (Xs, Ys) from the end of Seg_1's chain through |Phi|
// (radians, clockwise), in pieces of at most about a quarter circle.
void Concat_LCx_By_Circle(LCx_Format_Decl *Seg_1, LCx_Format_Decl *Seg_3, double Xs, double Ys, double Radius,
                          double Phi, uint32_t Zone)
{
    if (!Seg_1 || !Seg_3)
        return;
    Seg_1 = Chain_Last(Seg_1);
    Seg_3 = Chain_First(Seg_3);
    int n = 1;
    for (double a = std::fabs(Phi); a > LW_Pi / 2; a -= LW_Pi)
        ++n;
    const double step = -std::fabs(Phi) / n, c = std::cos(step), s = std::sin(step);
    double vx = Seg_1->Xe - Xs, vy = Seg_1->Ye - Ys;
    LCx_Format_Decl *prev = Seg_1;
    for (int i = 0; i < n; ++i) {
        const double wx = vx * c - vy * s, wy = vx * s + vy * c;
        LCx_Format_Decl *g = New_Segment(LC_Circle, Xs + vx, Ys + vy, Xs + wx, Ys + wy, Zone);
        if (!g)
            break;
        g->UU.U1.Xm = Xs;
        g->UU.U1.Ym = Ys;
        g->UU.U1.Rad = -Radius;
        g->Te = TGF_LL_Angle(vx, vy, wx, wy, -Radius);
        Link_Pair(prev, g);
        prev = g;
        vx = wx;
        vy = wy;
    }
    Link_Pair(prev, Seg_3);
}

// The mitre join: the end tangent of Seg_1's chain and the start tangent of
// Seg_3's chain meet at the mitre point; a line when they are parallel.
void Concat_LCx_By_xxx(LCx_Format_Decl *Seg_1, LCx_Format_Decl *Seg_3, uint32_t Zone)
{
    if (!Seg_1 || !Seg_3)
        return;
    Seg_1 = Chain_Last(Seg_1);
    Seg_3 = Chain_First(Seg_3);
    double t1x = 0, t1y = 0, t3x = 0, t3y = 0;
    TGF_LCx_Value_Dt(Seg_1, 1.0, t1x, t1y);
    TGF_LCx_Value_Dt(Seg_3, 0.0, t3x, t3y);
    const double dx = Seg_1->Xe - Seg_3->Xa, dy = Seg_1->Ye - Seg_3->Ya;
    const double det = t3x * t1y - t1x * t3y;
    if (std::fabs(det) <= 1e-6) {
        Concat_LCx_By_Line(Seg_1, Seg_3, Zone);
        return;
    }
    const double s = (t3y * dx - t3x * dy) / det;
    const double mx = Seg_1->Xe + s * t1x, my = Seg_1->Ye + s * t1y;
    LCx_Format_Decl *left = Seg_1;
    if (Seg_1->L_C == LC_Line) {
        Seg_1->Xe = mx;
        Seg_1->Ye = my;
        Set_Line(Seg_1);
    } else if (LCx_Format_Decl *g = New_Segment(LC_Line, Seg_1->Xe, Seg_1->Ye, mx, my, Zone)) {
        Link_Pair(Seg_1, g);
        left = g;
    }
    if (Seg_3->L_C == LC_Line) {
        Seg_3->Xa = mx;
        Seg_3->Ya = my;
        Set_Line(Seg_3);
        Link_Pair(left, Seg_3);
    } else if (LCx_Format_Decl *g = New_Segment(LC_Line, mx, my, Seg_3->Xa, Seg_3->Ya, Zone)) {
        Link_Pair(left, g);
        Link_Pair(g, Seg_3);
    } else {
        Link_Pair(left, Seg_3);
    }
}

// Moves S's end (and its next segment's start) by 0.005 of the half width
// along the bisector of the two tangents there.
void Chatter_Endpoint(double Linewidth, LCx_Format_Decl *S)
{
    if (!S || !S->Link[0])
        return;
    LCx_Format_Decl *N = S->Link[0];
    double d1x = 0, d1y = 0, d2x = 0, d2y = 0;
    TGF_LCx_Value_Dt(N, 0.0, d1x, d1y);
    TGF_LCx_Value_Dt(S, 1.0, d2x, d2y);
    const double l1 = std::sqrt(d1x * d1x + d1y * d1y), l2 = std::sqrt(d2x * d2x + d2y * d2y);
    if (l1 != 0) {
        d1x /= l1;
        d1y /= l1;
    }
    if (l2 != 0) {
        d2x /= l2;
        d2y /= l2;
    }
    const double dx = d1x - d2x, dy = d1y - d2y, l = std::sqrt(dx * dx + dy * dy);
    if (l == 0)
        return;
    S->Xe += dx * (Linewidth * 0.005 / l);
    S->Ye += dy * (Linewidth * 0.005 / l);
    if (S->L_C == LC_Line)
        Set_Line(S);
    N->Xa = S->Xe;
    N->Ya = S->Ye;
    if (N->L_C == LC_Line)
        Set_Line(N);
}

void Free_Segment(LCx_Format_Decl *S, uint32_t Zone)
{
    if (Registry)
        Registry->Segments.erase(S);
    VM_Free(sizeof(LCx_Format_Decl), S, Zone);
}

// Joins the ring of centre-line segment LCx (LCx_2 its start connector) to
// the outline so far (LCx_1 the previous ring's end connector); returns the
// new ring's end connector as the outline's pointer.
LCx_Format_Decl *Paste_LCx(LCx_Format_Decl *LCx_1, LCx_Format_Decl *LCx_2, const LCx_Format_Decl *LCx, double w,
                           int32_t Linejoin, double Miterlimit, uint32_t Zone)
{
    LCx_Format_Decl *result = LCx_2 && LCx_2->Link[0] ? LCx_2->Link[0]->Link[0] : nullptr;
    if (!LCx_1)
        return LCx_2 ? result : nullptr;
    if (!LCx_2)
        return LCx_1;
    LCx_Format_Decl *p1 = LCx_1->Link[1], *n1 = LCx_1->Link[0], *p2 = LCx_2->Link[1], *n2 = LCx_2->Link[0];
    if (Same_Point_Test(LCx_1->Xa, LCx_1->Ya, LCx_2->Xe, LCx_2->Ye) &&
        Same_Point_Test(LCx_1->Xe, LCx_1->Ye, LCx_2->Xa, LCx_2->Ya)) {
        Link_Pair(p1, n2);
        Link_Pair(p2, n1);
        if (result == LCx_1)
            result = n2;
        else if (result == LCx_2)
            result = n1;
        Free_Segment(LCx_1, Zone);
        Free_Segment(LCx_2, Zone);
        return result;
    }
    double phi;
    if (Same_Point_Test(LCx_1->Xa, LCx_1->Ya, LCx_2->Xa, LCx_2->Ya) &&
        Same_Point_Test(LCx_1->Xe, LCx_1->Ye, LCx_2->Xe, LCx_2->Ye)) {
        Chatter_Endpoint(w, LCx_1);
        Chatter_Endpoint(w, LCx_2->Link[1]);
        phi = -LW_Pi;
    } else {
        double t1x = 0, t1y = 0, t2x = 0, t2y = 0;
        TGF_LCx_Value_Dt(LCx->Link[1], 1.0, t1x, t1y);
        TGF_LCx_Value_Dt(LCx, 0.0, t2x, t2y);
        const double cr = t1x * t2y - t1y * t2x, dt = t1x * t2x + t1y * t2y;
        phi = cr == 0 && dt == 0 ? -LW_Pi : std::atan2(cr, dt);
    }
    const double jx = LCx->Xa, jy = LCx->Ya;
    LCx_Format_Decl *A, *B;
    if (phi < 0) {
        LCx_1->Xa = jx;
        LCx_1->Ya = jy;
        LCx_2->Xe = jx;
        LCx_2->Ye = jy;
        A = p1;
        B = n2;
        Link_Pair(LCx_2, LCx_1);
    } else {
        LCx_1->Xe = jx;
        LCx_1->Ye = jy;
        LCx_2->Xa = jx;
        LCx_2->Ya = jy;
        A = p2;
        B = n1;
        Link_Pair(LCx_1, LCx_2);
    }
    Set_Line(LCx_1);
    Set_Line(LCx_2);
    if (A)
        A->Link[0] = nullptr;
    if (B)
        B->Link[1] = nullptr;
    switch (Linejoin) {
    case 1:
        Concat_LCx_By_Circle(A, B, jx, jy, w, phi, Zone);
        break;
    case 0:
        if (1 / std::sin(std::fabs(LW_Pi - phi) / 2) <= Miterlimit) {
            Concat_LCx_By_xxx(A, B, Zone);
            break;
        }
        [[fallthrough]];
    default:
        Concat_LCx_By_Line(A, B, Zone);
        break;
    }
    return result;
}

// The ring of one centre-line segment; LW its start connector (the segment
// before the left side).
void Linewidth_Segment(const LCx_Format_Decl *S, double w, int32_t Capstyle, LCx_Format_Decl *&LW, uint32_t Zone)
{
    LW = nullptr;
    LCx_Format_Decl *P = Offset_LW_Segment(S, w, Zone), *Q = Offset_LW_Segment(S, -w, Zone);
    if (!P || !Q) {
        if (P)
            Free_Segment(P, Zone);
        if (Q)
            Free_Segment(Q, Zone);
        return;
    }
    if (S->Link[0])
        Concat_LCx_By_Line(P, Q, Zone);
    else if (Capstyle == 1)
        Concat_LCx_By_Circle(P, Q, S->Xe, S->Ye, w, LW_Pi, Zone);
    else {
        if (Capstyle == 2) {
            Extend_LCx_Segment(P, w, Zone);
            Extend_LCx_Segment(Q, -w, Zone);
        }
        Concat_LCx_By_Line(P, Q, Zone);
    }
    if (S->Link[1])
        Concat_LCx_By_Line(Q, P, Zone);
    else if (Capstyle == 1)
        Concat_LCx_By_Circle(Q, P, S->Xa, S->Ya, w, LW_Pi, Zone);
    else {
        if (Capstyle == 2) {
            Extend_LCx_Segment(P, -w, Zone);
            Extend_LCx_Segment(Q, w, Zone);
        }
        Concat_LCx_By_Line(Q, P, Zone);
    }
    LW = P->Link[1];
}

int32_t Ring_Count(LCx_Format_Decl *First)
{
    int32_t n = 0;
    for (LCx_Format_Decl *s = First; s;) {
        ++n;
        s = s->Link[0];
        if (s == First)
            break;
    }
    return n;
}

TGF_Contour *Cancel_Self_Intersection_LW(TGF_Contour *T, uint32_t Zone)
{
    Cancel_Nullsegments_Tree(T, Zone);
    TGF_Contour *three[3] = {T, T ? T->Next_Contour[0] : nullptr, T ? T->Next_Contour[1] : nullptr};
    for (TGF_Contour *c : three)
        Cancel_Colinearity_Contour(c);
    for (TGF_Contour *c : three)
        Enter_Contour_Into_Table(c);
    Enter_Self_Intersection_Tree(T);
    Enter_Intersection_Tree(T);
    Reorder_Composition_Table();
    TGF_Contour *N = nullptr;
    Create_Result_LCx_Contours(N, Zone);
    Delete_Composition_Table();
    N = Remove_Tree(nullptr, N, TGF_CW_Oriented, Zone);
    TGF_Dispose_Tree(T, Zone);
    return N;
}

TGF_Contour *Linewidth_Contour(TGF_Contour *K, double w, int32_t Capstyle, int32_t Linejoin, double Miterlimit,
                               uint32_t Zone)
{
    LCx_Format_Decl *first = K ? K->UU.LCx_Data : nullptr;
    if (!first)
        return nullptr;
    TGF_Contour *R = nullptr;
    TGF_Create_Contour(R, LCx_Format, Zone);
    if (!R)
        return nullptr;
    R->Color_Index = K->Color_Index;
    Segment_Registry registry;
    Registry = &registry;
    LCx_Format_Decl *start = nullptr, *outline = nullptr;
    bool closed = false;
    for (LCx_Format_Decl *s = first; s;) {
        LCx_Format_Decl *lw = nullptr;
        Linewidth_Segment(s, w, Capstyle, lw, Zone);
        if (!start)
            start = lw;
        outline = Paste_LCx(outline, lw, s, w, Linejoin, Miterlimit, Zone);
        s = s->Link[0];
        if (s == first) {
            closed = true;
            break;
        }
    }
    R->Closed = true;
    R->Contour_Orientation = TGF_CW_Oriented;
    if (closed && start) {
        TGF_Contour *inner = nullptr;
        TGF_Create_Contour(inner, LCx_Format, Zone);
        LCx_Format_Decl *inner_first = start->Link[1];
        outline = Paste_LCx(outline, start, first, w, Linejoin, Miterlimit, Zone);
        if (inner) {
            inner->Color_Index = K->Color_Index;
            inner->UU.LCx_Data = inner_first;
            inner->Closed = true;
            inner->Contour_Orientation = TGF_CW_Oriented;
            inner->N = Ring_Count(inner_first);
            R->Next_Contour[1] = inner;
        }
    }
    Registry = nullptr;
    if (registry.Failed || (closed && start && !R->Next_Contour[1])) {
        // Out of memory: no outline rather than a partial one.
        for (LCx_Format_Decl *g : registry.Segments)
            VM_Free(sizeof(LCx_Format_Decl), g, Zone);
        if (R->Next_Contour[1])
            R->Next_Contour[1]->UU.LCx_Data = nullptr;
        TGF_Dispose_Tree(R, Zone);
        return nullptr;
    }
    R->UU.LCx_Data = outline;
    R->N = Ring_Count(outline);
    TGF_MinMax_Contour_Tree(R);
    return Cancel_Self_Intersection_LW(R, Zone);
}

} // namespace

TGF_Contour *TGF_Linewidth_Contour(TGF_Contour *Contour, float Linewidth, int32_t Capstyle, int32_t Linejoin,
                                   float Miterlimit, uint32_t VM_Zone)
{
    if (!Contour)
        return nullptr;
    TGF_Contour *K = Create_LCx_Contour(Contour, VM_Zone);
    if (!K)
        return nullptr;
    TGF_Contour *R = Linewidth_Contour(K, Linewidth, Capstyle, Linejoin, Miterlimit, VM_Zone);
    TGF_Dispose_Contour(K, VM_Zone);
    TGF_Contour *result = TGF_LCx_To_LC_Tree(R, VM_Zone);
    TGF_Dispose_Tree(R, VM_Zone);
    Set_Color(result, Contour->Color_Index);
    return result;
}
