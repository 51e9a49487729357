// Builders of geometry-model contours for the tests: ZQ, LC, L and LCx
// contours from point lists, with bounds computed and closed flags set.
#pragma once

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "tgf_bnds.h"
#include "tgf_model.h"
#include "vm_util.h"

struct TPt {
    float x, y;
};

// A ZQ contour through the points (all corners, the first a start point);
// closed = repeat the first point at the end.
inline TGF_Contour *MakeZQ(TGF_Signet *S, const std::vector<TPt> &Pts, bool Closed = true)
{
    TGF_Contour *c = nullptr;
    TGF_Create_Contour(c, ZQ_Format, S ? S->VM_Zone : 0);
    const int32_t n = static_cast<int32_t>(Pts.size()) + (Closed ? 1 : 0);
    TGF_Create_ZQ_Data(S, c, n);
    for (size_t i = 0; i < Pts.size(); ++i)
        c->UU.ZQ_Data[i] = {i == 0 ? Start_Point : Corner_Point, Pts[i].x, Pts[i].y};
    if (Closed)
        c->UU.ZQ_Data[n - 1] = {Corner_Point, Pts[0].x, Pts[0].y};
    c->Closed = TGF_Contour_Closed(c);
    TGF_MinMax_Contour(c);
    return c;
}

// An axis-parallel square, counter-clockwise (or clockwise).
inline TGF_Contour *MakeSquare(TGF_Signet *S, float X0, float Y0, float Size, bool Ccw = true)
{
    std::vector<TPt> p = {{X0, Y0}, {X0 + Size, Y0}, {X0 + Size, Y0 + Size}, {X0, Y0 + Size}};
    if (!Ccw)
        p = {{X0, Y0}, {X0, Y0 + Size}, {X0 + Size, Y0 + Size}, {X0 + Size, Y0}};
    return MakeZQ(S, p);
}

struct LCStep {
    float x, y, r; // r == 0: a line element, else an arc of signed radius r
};

inline TGF_Contour *MakeLC(TGF_Signet *S, float X0, float Y0, const std::vector<LCStep> &Steps)
{
    TGF_Contour *c = nullptr;
    TGF_Create_Contour(c, LC_Format, S ? S->VM_Zone : 0);
    LC_Format_Decl **link = &c->UU.LC_Data;
    auto add = [&](float x, float y, float r) {
        LC_Format_Decl *e = nullptr;
        VM_Get(sizeof(LC_Format_Decl), e);
        e->L_C = r == 0 ? LC_Line : LC_Circle;
        e->UU.U1.Cx = x;
        e->UU.U1.Cy = y;
        e->UU.U1.R = r;
        *link = e;
        link = &e->Link;
        ++c->N;
    };
    add(X0, Y0, 0);
    for (const LCStep &s : Steps)
        add(s.x, s.y, s.r);
    c->Closed = TGF_Contour_Closed(c);
    TGF_MinMax_Contour(c);
    return c;
}

inline TGF_Contour *MakeL(TGF_Signet *S, const std::vector<TPt> &Pts)
{
    TGF_Contour *c = nullptr;
    TGF_Create_Contour(c, L_Format, S ? S->VM_Zone : 0);
    TGF_Create_L_Data(c, static_cast<int32_t>(Pts.size()), S ? S->VM_Zone : 0);
    for (size_t i = 0; i < Pts.size(); ++i) {
        c->UU.L_Data->X[i] = Pts[i].x;
        c->UU.L_Data->Y[i] = Pts[i].y;
    }
    c->Closed = Pts.size() > 2 && Pts.front().x == Pts.back().x && Pts.front().y == Pts.back().y;
    TGF_MinMax_Contour(c);
    return c;
}

struct LCxStep {
    double xe, ye;
    double xm, ym, rad; // rad == 0: a line
};

// An LCx contour from (X0, Y0) through the steps; a ring when Ring.
inline TGF_Contour *MakeLCx(TGF_Signet *S, double X0, double Y0, const std::vector<LCxStep> &Steps, bool Ring = true)
{
    TGF_Contour *c = nullptr;
    TGF_Create_Contour(c, LCx_Format, S ? S->VM_Zone : 0);
    LCx_Format_Decl *prev = nullptr;
    double x = X0, y = Y0;
    for (const LCxStep &s : Steps) {
        LCx_Format_Decl *g = nullptr;
        VM_Get(sizeof(LCx_Format_Decl), g);
        g->Color = -1;
        g->Xa = x;
        g->Ya = y;
        g->Xe = s.xe;
        g->Ye = s.ye;
        if (s.rad == 0) {
            g->L_C = LC_Line;
            g->Te = 1;
            g->UU.U0.Xn = s.xe - x;
            g->UU.U0.Yn = s.ye - y;
        } else {
            g->L_C = LC_Circle;
            g->UU.U1.Xm = s.xm;
            g->UU.U1.Ym = s.ym;
            g->UU.U1.Rad = s.rad;
            const double a1 = std::atan2(y - s.ym, x - s.xm), a2 = std::atan2(s.ye - s.ym, s.xe - s.xm);
            double sweep = (s.rad > 0 ? a2 - a1 : a1 - a2) * 180 / M_PI;
            while (sweep <= 0)
                sweep += 360;
            g->Te = sweep;
        }
        g->Link[1] = prev;
        (prev ? prev->Link[0] : c->UU.LCx_Data) = g;
        prev = g;
        x = s.xe;
        y = s.ye;
        ++c->N;
    }
    if (Ring && prev) {
        prev->Link[0] = c->UU.LCx_Data;
        c->UU.LCx_Data->Link[1] = prev;
    }
    c->Closed = TGF_Contour_Closed(c);
    TGF_MinMax_Contour(c);
    return c;
}

// A signet whose forest is the given contours as top-level siblings.
inline TGF_Signet *MakeSignet(std::initializer_list<TGF_Contour *> Contours)
{
    TGF_Signet *s = nullptr;
    TGF_Create_Signet(s, Varying("test"));
    TGF_Contour **link = &s->Contours;
    for (TGF_Contour *c : Contours) {
        *link = c;
        link = &c->Next_Contour[1];
    }
    return s;
}

// Depth-first names: the contours' User_Info as labels, "(" children ")".
inline std::string ForestShape(const TGF_Contour *C)
{
    std::string s;
    for (; C; C = C->Next_Contour[1]) {
        s += std::to_string(C->User_Info);
        if (C->Next_Contour[0])
            s += "(" + ForestShape(C->Next_Contour[0]) + ")";
        if (C->Next_Contour[1])
            s += " ";
    }
    return s;
}
