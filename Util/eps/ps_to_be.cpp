// The Bezier painting converter and the machinery it shares with the ZQ
// converter: painting hooks, colour signets, subpath clean-up and
// conversion, the point append and removal rules, the tangent test.
#include "ps_to_be.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include <unordered_map>
#include <vector>

#include "cmf_conv.h"
#include "ps_exec.h"
#include "ps_gstate.h"
#include "ps_pathop.h"
#include "ps_pathquery.h"
#include "ps_region.h"
#include "ps_to_zq.h"
#include "tgf_bnds.h"
#include "tgf_comp.h"
#include "tgf_copy.h"
#include "tgf_insd.h"
#include "tgf_lczq.h"
#include "tgf_nest.h"
#include "tgf_ornt.h"
#include "tgf_walk.h"
#include "tgf_zq_s.h"
#include "util_out.h"
#include "vm_util.h"

namespace {

constexpr double Pi = 3.141592654;

bool zero(double X, double Y) { return X == 0 && Y == 0; }

bool onCurveKind(ZQ_Type K) { return K == Corner_Point || K == Tangent_Point; }

// The 8-bit component of a graphics-state colour value: times 255, truncated
// toward zero (values the conversion cannot hold count 0).
int32_t component(float V)
{
    const double d = static_cast<double>(V) * 255.0;
    if (!(std::fabs(d) < 2147483647.0))
        return 0;
    return static_cast<int32_t>(d);
}

uint32_t packedColor(const PS_Graphic_State *G)
{
    return CMF_RGBColor(component(G->RGBG_Color_Red), component(G->RGBG_Color_Green),
                        component(G->RGBG_Color_Blue));
}

// The contour being built has its points in a block kept from one contour
// to the next while a run lasts, which grows by doubling (Capacity: the
// points it has room for, 0 before the contour's first point); the contour gets a block of its own, of its points,
// when it is done. (A block of its own that grew by doubling and was cut
// to its points at the end cost a few heap calls every subpath.)
TGF_Contour *Building = nullptr;
int32_t Capacity = 0;
ZQ_Format_Point *Scratch = nullptr;
int32_t Scratch_Capacity = 0;

void releaseScratch()
{
    std::free(Scratch);
    Scratch = nullptr;
    Scratch_Capacity = 0;
}

bool grow(TGF_Signet *Sign, TGF_Contour *Contour)
{
    const uint32_t zone = Sign ? Sign->VM_Zone : 0;
    if (Contour != Building) {
        TGF_Realloc_ZQ_Data(Sign, Contour, Contour->N + 1);
        return Contour->UU.ZQ_Data != nullptr;
    }
    (void)zone;
    if (Contour->N < Capacity)
        return true;
    if (Contour->N >= Scratch_Capacity) {
        const int32_t want =
            Scratch_Capacity < 16 ? 16 : (Scratch_Capacity > (1 << 29) ? -1 : Scratch_Capacity * 2);
        void *block = want < 0 ? nullptr
                               : std::realloc(Scratch, static_cast<size_t>(want) * sizeof(ZQ_Format_Point));
        if (!block) {
            Contour->UU.ZQ_Data = nullptr;
            Contour->N = 0;
            Capacity = 0;
            return false;
        }
        Scratch = static_cast<ZQ_Format_Point *>(block);
        Scratch_Capacity = want;
    }
    Contour->UU.ZQ_Data = Scratch;
    Capacity = Scratch_Capacity;
    return true;
}

// The array of the contour just built cut to its points.
void finishBuilding(TGF_Signet *Sign, TGF_Contour *Contour)
{
    if (Contour != Building)
        return;
    Building = nullptr;
    const uint32_t zone = Sign ? Sign->VM_Zone : 0;
    const int32_t n = Contour->N;
    if (Contour->UU.ZQ_Data) {
        const int32_t size = static_cast<int32_t>(sizeof(ZQ_Format_Point));
        // (copied over whole: no need to clear it first)
        void *block = n > 0 ? VM_Get_VM_Uncleared(n * size, zone) : nullptr;
        if (block)
            std::memcpy(block, Contour->UU.ZQ_Data, static_cast<size_t>(n) * sizeof(ZQ_Format_Point));
        Contour->UU.ZQ_Data = static_cast<ZQ_Format_Point *>(block);
        if (!block)
            Contour->N = 0;
    }
    Capacity = 0;
}

bool angleAtMost(PS_Converter &C, double Xd1, double Yd1, double Xd2, double Yd2, double Degrees, double Cosine);
// (a point that turns the path by at most 2 degrees is left out)
const double Cos2 = std::cos(2.0 * Pi / 180.0);

void appendPoint(PS_Converter &C, TGF_Signet *Sign, TGF_Contour *Contour, ZQ_Type Kind, float X, float Y)
{
    if (!Contour)
        return;
    const int32_t n = Contour->N;
    ZQ_Format_Point *p = Contour->UU.ZQ_Data;
    if (n == 0 || !p) {
        Contour->N = 0;
        if (!grow(Sign, Contour))
            return;
        Contour->UU.ZQ_Data[0] = {Start_Point, X, Y};
        Contour->N = 1;
        return;
    }
    if (n >= 2 && onCurveKind(Kind) && (p[n - 2].K == Start_Point || onCurveKind(p[n - 2].K)) &&
        onCurveKind(p[n - 1].K) &&
        angleAtMost(C, static_cast<double>(p[n - 1].X) - p[n - 2].X, static_cast<double>(p[n - 1].Y) - p[n - 2].Y,
                    static_cast<double>(X) - p[n - 1].X, static_cast<double>(Y) - p[n - 1].Y, 2.0, Cos2)) {
        p[n - 1].X = X;
        p[n - 1].Y = Y;
        return;
    }
    if (!grow(Sign, Contour))
        return;
    Contour->UU.ZQ_Data[n] = {Kind, X, Y};
    Contour->N = n + 1;
}

ZQ_Format_Point *lastPoint(TGF_Contour *Contour)
{
    return Contour && Contour->N > 0 && Contour->UU.ZQ_Data ? &Contour->UU.ZQ_Data[Contour->N - 1] : nullptr;
}

void convertLine(PS_Converter &C, TGF_Signet *Sign, TGF_Contour *Contour, PS_Segment *S, double &Xt, double &Yt)
{
    const auto &u = S->UU.U4;
    const double dx = u.Line_Data_x.Coeff[1], dy = u.Line_Data_y.Coeff[1];
    if (std::fabs(dx) <= (std::fabs(u.Xl) + 1) * 1e-5 && std::fabs(dy) <= (std::fabs(u.Yl) + 1) * 1e-5)
        return;
    ZQ_Format_Point *last = lastPoint(Contour);
    if (last && (last->K == Curve_Point || (C.Relabel_Ends && C.Curve_End && onCurveKind(last->K))))
        last->K = PS_Converter_Tangent(C, dx, dy, Xt, Yt) ? Tangent_Point : Corner_Point;
    appendPoint(C, Sign, Contour, Corner_Point, u.Xl, u.Yl);
    Xt = dx;
    Yt = dy;
    if (zero(C.Start_Xt, C.Start_Yt)) {
        C.Start_Xt = dx;
        C.Start_Yt = dy;
    }
    C.Curve_End = false;
}

void convertClosepath(PS_Converter &C, TGF_Signet *Sign, TGF_Contour *Contour, double &Xt, double &Yt)
{
    if (Contour->N < 3 || !Contour->UU.ZQ_Data)
        return;
    const ZQ_Format_Point first = Contour->UU.ZQ_Data[0];
    ZQ_Format_Point *last = lastPoint(Contour);
    if (!PS_Points_Coincide(first.X, first.Y, last->X, last->Y)) {
        const double dx = static_cast<double>(first.X) - last->X, dy = static_cast<double>(first.Y) - last->Y;
        if (C.Relabel_Ends && C.Curve_End && onCurveKind(last->K))
            last->K = PS_Converter_Tangent(C, dx, dy, Xt, Yt) ? Tangent_Point : Corner_Point;
        const ZQ_Type k = PS_Converter_Tangent(C, dx, dy, C.Start_Xt, C.Start_Yt) ? Tangent_Point : Corner_Point;
        appendPoint(C, Sign, Contour, k, first.X, first.Y);
        Xt = dx;
        Yt = dy;
    } else if (C.Relabel_Ends && C.Curve_End && onCurveKind(last->K)) {
        last->K = PS_Converter_Tangent(C, Xt, Yt, C.Start_Xt, C.Start_Yt) ? Tangent_Point : Corner_Point;
    } else if (last->K == Corner_Point && PS_Converter_Tangent(C, Xt, Yt, C.Start_Xt, C.Start_Yt)) {
        last->K = Tangent_Point;
    }
    C.Curve_End = false;
}

void removePoint(TGF_Signet *Sign, TGF_Contour *Contour, int32_t Index)
{
    if (!Sign || !Contour || !Contour->UU.ZQ_Data || Index < 1 || Index > Contour->N)
        return;
    const int32_t n = Contour->N;
    ZQ_Format_Point *p = Contour->UU.ZQ_Data;
    for (int32_t i = Index; i < n; i++)
        p[i - 1] = p[i];
    if (Contour->Closed && n > 1) {
        if (Index == 1) {
            p[n - 2].X = p[0].X;
            p[n - 2].Y = p[0].Y;
        } else if (Index == n) {
            p[0].X = p[n - 2].X;
            p[0].Y = p[n - 2].Y;
        }
    }
    if (Contour == Building)
        Contour->N = n - 1;
    else
        TGF_Realloc_ZQ_Data(Sign, Contour, n - 1);
}

PS_Converter BE_Converter = {"PS_To_BE", PS_Curve_To_BE_Data, PS_Circle_To_BE_Data, true, 0, 0, false, false, false,
                             0, 0, false};

} // namespace

PS_Converter &PS_BE_Converter() { return BE_Converter; }

bool PS_Points_Coincide(double X, double Y, double Xr, double Yr)
{
    return std::fabs(X - Xr) <= (std::fabs(Xr) + 1) * 1e-5 && std::fabs(Y - Yr) <= (std::fabs(Yr) + 1) * 1e-5;
}

void PS_Arc_Tangent(const PS_Segment *Arc, double Phi, double &Xt, double &Yt)
{
    const auto &a = Arc->UU.U0;
    const double r = Phi * Pi / 180.0, c = std::cos(r), s = std::sin(r);
    Xt = -a.R1 * s + a.R2 * c;
    Yt = -a.R3 * s + a.R4 * c;
    if (!a.CCW) {
        Xt = -Xt;
        Yt = -Yt;
    }
}

double PS_Arc_End_Angle(const PS_Segment *Arc)
{
    const auto &a = Arc->UU.U0;
    double e = a.Phi2;
    if (!a.CCW && a.Phi1 < e)
        e -= 360;
    else if (a.CCW && a.Phi1 > e)
        e += 360;
    return e;
}

void PS_Segment_End(PS_Segment *Segment, double Move_X, double Move_Y, double &X, double &Y)
{
    switch (Segment->Segment_Type) {
    case PS_Move_Segment:
        X = Segment->Xm;
        Y = Segment->Ym;
        break;
    case PS_Line_Segment:
        X = Segment->UU.U4.Line_Data_x.Coeff[0] + Segment->UU.U4.Line_Data_x.Coeff[1];
        Y = Segment->UU.U4.Line_Data_y.Coeff[0] + Segment->UU.U4.Line_Data_y.Coeff[1];
        break;
    case PS_Curve_Segment:
        X = Segment->UU.U3.B_Curve_Data_x.Coeff[3];
        Y = Segment->UU.U3.B_Curve_Data_y.Coeff[3];
        break;
    case PS_Arc_Segment:
        PS_Arc_Point(Segment, Segment->UU.U0.Phi2, X, Y);
        break;
    default:
        X = Move_X;
        Y = Move_Y;
        break;
    }
}

namespace {
// The cosine of the angle between two directions, as the angle is found
// from it (within -1 and 1; a direction too long for the products noted).
double angleCosine(PS_Converter &C, double Xd1, double Yd1, double Xd2, double Yd2)
{
    double c = 1;
    if (std::fabs(Xd1) + std::fabs(Yd1) < 1e11 && std::fabs(Xd2) + std::fabs(Yd2) < 1e11) {
        const double l = (Xd1 * Xd1 + Yd1 * Yd1) * (Xd2 * Xd2 + Yd2 * Yd2);
        c = l == 0 ? 1 : (Xd1 * Xd2 + Yd1 * Yd2) / std::sqrt(l);
    } else {
        if (!C.PS_Angle_Error)
            utilOutput("PS_A_E : XD1,Y,XD2,Y :% .5E% .5E% .5E% .5E\n", Xd1, Yd1, Xd2, Yd2);
        C.PS_Angle_Error = true;
    }
    if (!(c >= -1))
        c = -1;
    if (c > 1)
        c = 1;
    return c;
}

// Whether the angle between two directions is at most Degrees, whose cosine
// is Cosine: as PS_Converter_Angle(...) <= Degrees, the arc cosine taken
// only where the cosine lies near the bound's (a point of every path is
// tested so).
bool angleAtMost(PS_Converter &C, double Xd1, double Yd1, double Xd2, double Yd2, double Degrees, double Cosine)
{
    const double c = angleCosine(C, Xd1, Yd1, Xd2, Yd2);
    if (c > Cosine + 1e-9)
        return true;
    if (c < Cosine - 1e-9)
        return false;
    return std::acos(c) * 180.0 / Pi <= Degrees;
}
} // namespace

double PS_Converter_Angle(PS_Converter &C, double Xd1, double Yd1, double Xd2, double Yd2)
{
    return std::acos(angleCosine(C, Xd1, Yd1, Xd2, Yd2)) * 180.0 / Pi;
}

Boolean PS_Converter_Tangent(PS_Converter &C, double Xd1, double Yd1, double Xd2, double Yd2)
{
    static const double cosine = std::cos(10.0 * Pi / 180.0);
    return angleAtMost(C, Xd1, Yd1, Xd2, Yd2, 10.0, cosine);
}

double PS_Angle(double Xd1, double Yd1, double Xd2, double Yd2)
{
    return PS_Converter_Angle(BE_Converter, Xd1, Yd1, Xd2, Yd2);
}

Boolean PS_Tangent_Point(double Xd1, double Yd1, double Xd2, double Yd2)
{
    return PS_Converter_Tangent(BE_Converter, Xd1, Yd1, Xd2, Yd2);
}

void PS_To_BE_Data(TGF_Signet *ZQ_Signet, TGF_Contour *ZQ_Contour, ZQ_Type Point_Type, float X, float Y)
{
    appendPoint(BE_Converter, ZQ_Signet, ZQ_Contour, Point_Type, X, Y);
}

void PS_Converter_Append(PS_Converter &C, TGF_Signet *Sign, TGF_Contour *Contour, ZQ_Type Kind, double X, double Y)
{
    appendPoint(C, Sign, Contour, Kind, static_cast<float>(X), static_cast<float>(Y));
}

void PS_Remove_BE_Point(TGF_Signet *Sign, TGF_Contour *Contour, int32_t Index) { removePoint(Sign, Contour, Index); }

void PS_Converter_Remove(TGF_Signet *Sign, TGF_Contour *Contour, int32_t Index) { removePoint(Sign, Contour, Index); }

void PS_Curve_To_BE_Data(PS_Converter &C, TGF_Signet *ZQ_Signet, TGF_Contour *ZQ_Contour, PS_Segment *PS_Contour,
                         double &PS_Curr_Xt, double &PS_Curr_Yt)
{
    const auto &u = PS_Contour->UU.U3;
    double sx, sy, tx, ty;
    PS_Curve_Directions(u.P_Curve_Data_x.Coeff, u.P_Curve_Data_y.Coeff, sx, sy, tx, ty);
    ZQ_Format_Point *last = lastPoint(ZQ_Contour);
    if (ZQ_Contour->N > 1 && last && onCurveKind(last->K))
        last->K = PS_Converter_Tangent(C, sx, sy, PS_Curr_Xt, PS_Curr_Yt) ? Tangent_Point : Corner_Point;
    if (zero(C.Start_Xt, C.Start_Yt)) {
        C.Start_Xt = sx;
        C.Start_Yt = sy;
    }
    appendPoint(C, ZQ_Signet, ZQ_Contour, Curve_Point, u.X1, u.Y1);
    appendPoint(C, ZQ_Signet, ZQ_Contour, Curve_Point, u.X2, u.Y2);
    appendPoint(C, ZQ_Signet, ZQ_Contour, Tangent_Point, u.X3, u.Y3);
    PS_Curr_Xt = tx;
    PS_Curr_Yt = ty;
    C.Curve_End = true;
}

void PS_Circle_To_BE_Data(PS_Converter &C, TGF_Signet *ZQ_Signet, TGF_Contour *ZQ_Contour, PS_Segment *PS_Contour,
                          double &PS_Curr_Xt, double &PS_Curr_Yt)
{
    const auto &a = PS_Contour->UU.U0;
    const double start = a.Phi1, end = PS_Arc_End_Angle(PS_Contour);
    double dx, dy;
    PS_Arc_Tangent(PS_Contour, start, dx, dy);
    ZQ_Format_Point *last = lastPoint(ZQ_Contour);
    if (ZQ_Contour->N > 1 && last) {
        if (!PS_Converter_Tangent(C, dx, dy, PS_Curr_Xt, PS_Curr_Yt))
            last->K = Corner_Point;
        else if (last->K == Corner_Point)
            last->K = Tangent_Point;
    } else {
        C.Start_Xt = dx;
        C.Start_Yt = dy;
    }
    const double sweep = end - start;
    if (!(std::fabs(sweep) > 0) || !std::isfinite(sweep))
        return;
    // Pieces of at most 90 degrees; more than 4 for sweeps beyond a circle.
    double pieces = std::ceil(std::fabs(sweep) / 90.0 - 1e-9);
    if (pieces < 1)
        pieces = 1;
    if (pieces > 64)
        pieces = 64;
    const int n = static_cast<int>(pieces);
    const double step = sweep / n;
    const double k = 4.0 / 3.0 * std::tan(step * Pi / 180.0 / 4.0);
    auto map = [&](double ux, double uy, double &X, double &Y) {
        X = a.Xa + a.R1 * ux + a.R2 * uy;
        Y = a.Ya + a.R3 * ux + a.R4 * uy;
    };
    for (int i = 0; i < n; i++) {
        const double f0 = (start + i * step) * Pi / 180.0;
        const double f1 = (i + 1 == n ? end : start + (i + 1) * step) * Pi / 180.0;
        const double c0 = std::cos(f0), s0 = std::sin(f0), c1 = std::cos(f1), s1 = std::sin(f1);
        double x1, y1, x2, y2, x3, y3;
        map(c0 - k * s0, s0 + k * c0, x1, y1);
        map(c1 + k * s1, s1 - k * c1, x2, y2);
        map(c1, s1, x3, y3);
        PS_Converter_Append(C, ZQ_Signet, ZQ_Contour, Curve_Point, x1, y1);
        PS_Converter_Append(C, ZQ_Signet, ZQ_Contour, Curve_Point, x2, y2);
        PS_Converter_Append(C, ZQ_Signet, ZQ_Contour, Tangent_Point, x3, y3);
    }
    PS_Arc_Tangent(PS_Contour, end, PS_Curr_Xt, PS_Curr_Yt);
    C.Curve_End = true;
}

void PS_Segment_Value(PS_Segment *Segment, double t, double &Xp, double &Yp)
{
    Xp = Yp = 0;
    while (Segment && Segment->Segment_Type == PS_Move_Segment)
        Segment = Segment->Link;
    if (!Segment)
        return;
    switch (Segment->Segment_Type) {
    case PS_Arc_Segment: {
        const auto &a = Segment->UU.U0;
        PS_Arc_Point(Segment, Circle_Parameter(a.Phi1, a.Phi2, a.CCW, t), Xp, Yp);
        break;
    }
    case PS_Curve_Segment:
        Xp = PS_Cubic_Value(Segment->UU.U3.P_Curve_Data_x.Coeff, t);
        Yp = PS_Cubic_Value(Segment->UU.U3.P_Curve_Data_y.Coeff, t);
        break;
    default:
        Xp = Segment->UU.U4.Line_Data_x.Coeff[0] + t * Segment->UU.U4.Line_Data_x.Coeff[1];
        Yp = Segment->UU.U4.Line_Data_y.Coeff[0] + t * Segment->UU.U4.Line_Data_y.Coeff[1];
        break;
    }
}

void PS_Converter_Contour(PS_Environment *Environment, PS_Converter &C, PS_Segment *PS_Contour,
                          TGF_Signet *Postscript_Sign, TGF_Contour *&Postscript_Contour)
{
    Postscript_Contour = nullptr;
    if (!PS_Contour)
        return;
    // Without a signet the contour is built against one of our own on the
    // stack: the conversion reads only its zone (0), and the contour leaves
    // it before it goes (a signet from the heap for every painted subpath
    // cost a few heap calls each).
    TGF_Signet local{};
    local.VM_Zone = 0;
    local.Contours = nullptr;
    local.Ref_Count = 1;
    local.Sign_Color_Index = -1;
    TGF_Signet *sign = Postscript_Sign ? Postscript_Sign : &local;
    // Clean-up: lines that end where the segment before ended go, and so
    // do curves whose control points lie there too (a curve out and back to
    // its start, a teardrop, is a loop of its own).
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    const double mx = PS_Contour->Xm, my = PS_Contour->Ym;
    double px, py;
    PS_Segment_End(PS_Contour, mx, my, px, py);
    for (PS_Segment *prev = PS_Contour, *s = PS_Contour->Link; s;) {
        double ex, ey;
        PS_Segment_End(s, mx, my, ex, ey);
        const bool nowhere = s->Segment_Type == PS_Line_Segment ||
                             (s->Segment_Type == PS_Curve_Segment &&
                              PS_Points_Coincide(s->UU.U3.X1, s->UU.U3.Y1, px, py) &&
                              PS_Points_Coincide(s->UU.U3.X2, s->UU.U3.Y2, px, py));
        if (nowhere && PS_Points_Coincide(ex, ey, px, py)) {
            PS_Segment *gone = s;
            prev->Link = s = s->Link;
            if (g && g->Curr_Segment == gone)
                g->Curr_Segment = prev;
            PS_Delete_Contour_Segment(Environment, gone);
            continue;
        }
        px = ex;
        py = ey;
        prev = s;
        s = s->Link;
    }

    C.Remove = false;
    C.Curve_End = false;
    C.Start_Xt = C.Start_Yt = 0;
    double xt = 0, yt = 0;
    TGF_Contour *contour = nullptr;
    TGF_Create_Contour(contour, ZQ_Format, sign->VM_Zone);
    if (!contour)
        return;
    contour->User_Info = Environment ? Environment->Contour_Count : 0;
    Building = contour;
    Capacity = 0;
    for (PS_Segment *s = PS_Contour; s; s = s->Link) {
        switch (s->Segment_Type) {
        case PS_Move_Segment:
            xt = yt = 0;
            C.Start_Xt = C.Start_Yt = 0;
            C.Curve_End = false;
            appendPoint(C, sign, contour, Start_Point, s->Xm, s->Ym);
            break;
        case PS_Line_Segment:
            convertLine(C, sign, contour, s, xt, yt);
            break;
        case PS_Curve_Segment:
            if (C.Curve)
                C.Curve(C, sign, contour, s, xt, yt);
            break;
        case PS_Arc_Segment:
            if (C.Arc)
                C.Arc(C, sign, contour, s, xt, yt);
            break;
        case PS_Closepath_Segment:
            convertClosepath(C, sign, contour, xt, yt);
            break;
        default:
            break;
        }
    }
    finishBuilding(sign, contour);
    const int32_t n = contour->N;
    ZQ_Format_Point *p = contour->UU.ZQ_Data;
    if (n > 1 && p) {
        contour->Closed = PS_Points_Coincide(p[0].X, p[0].Y, p[n - 1].X, p[n - 1].Y);
        if (contour->Closed && n >= 3 && p[n - 1].K == Curve_Point &&
            (onCurveKind(p[1].K) || onCurveKind(p[n - 2].K)))
            p[n - 1].K = Tangent_Point;
        TGF_MinMax_Contour(contour);
        TGF_Spkt_Modify_ZQ_Contour(contour);
        Postscript_Contour = contour;
    } else {
        TGF_Dispose_Contour(contour, sign->VM_Zone);
    }
}

void PS_Contour_To_BE_Contour(PS_Environment *Environment, PS_Segment *PS_Contour, TGF_Signet *Postscript_Sign,
                              TGF_Contour *&Postscript_Contour)
{
    PS_Converter_Contour(Environment, BE_Converter, PS_Contour, Postscript_Sign, Postscript_Contour);
}

TGF_Signet *Get_Color_Sign(PS_Environment *Environment)
{
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    if (!g)
        return nullptr;
    const int32_t packed = static_cast<int32_t>(packedColor(g));
    TGF_Signet_Chain **link = &Environment->Postscript_Color_Signs;
    for (; *link; link = &(*link)->Link)
        if ((*link)->Signet && (*link)->Signet->Sign_Color_Index == packed)
            return (*link)->Signet;
    void *block = VM_Get_VM(sizeof(TGF_Signet_Chain), 0);
    if (!block)
        return nullptr;
    TGF_Signet_Chain *element = new (block) TGF_Signet_Chain();
    TGF_Create_Signet(element->Signet, Varying("Color"));
    if (element->Signet)
        element->Signet->Sign_Color_Index = packed;
    *link = element;
    return element->Signet;
}

namespace {

// A map by open addressing (its keys in one array, probed in turn from
// their hash), whose room stays when it is emptied: the forest index is
// made anew at every union of a colour's waiting regions, and a node on
// the heap for each of its contours, made and freed each time, cost more
// than the index's work. Find gives null for a key that is not there;
// references to values last until the next insertion.
template <class Key, class Value> class FlatMap {
public:
    Value *find(Key K)
    {
        if (Used == 0)
            return nullptr;
        for (size_t i = slot(K);; i = (i + 1) & Mask) {
            if (!Full[i])
                return nullptr;
            if (Keys[i] == K)
                return &Values[i];
        }
    }
    // The key's value, a new one (Value()) when the key was not there.
    Value &operator[](Key K)
    {
        if (2 * (Used + 1) > Keys.size())
            grow();
        size_t i = slot(K);
        for (; Full[i]; i = (i + 1) & Mask)
            if (Keys[i] == K)
                return Values[i];
        Full[i] = 1;
        Keys[i] = K;
        Values[i] = Value();
        Used++;
        return Values[i];
    }
    void erase(Key K)
    {
        if (Used == 0)
            return;
        size_t i = slot(K);
        for (; Full[i]; i = (i + 1) & Mask)
            if (Keys[i] == K)
                break;
        if (!Full[i])
            return;
        // The keys after it in its run moved back where their probe finds
        // them (no mark of a removed key is left).
        for (size_t j = (i + 1) & Mask; Full[j]; j = (j + 1) & Mask) {
            const size_t home = slot(Keys[j]);
            if (((j - home) & Mask) >= ((j - i) & Mask)) {
                Keys[i] = Keys[j];
                std::swap(Values[i], Values[j]);
                i = j;
            }
        }
        Full[i] = 0;
        Values[i] = Value();
        Used--;
    }
    // Every key gone; with Keep, each value is handed to it first (to keep
    // its room).
    template <class Keep> void clear(Keep &&Each)
    {
        if (Used == 0)
            return;
        for (size_t i = 0; i < Keys.size(); i++)
            if (Full[i]) {
                Each(Values[i]);
                Full[i] = 0;
            }
        Used = 0;
    }
    void clear()
    {
        clear([](Value &V) { V = Value(); });
    }
    template <class Visit> void forEach(Visit &&Each)
    {
        for (size_t i = 0; i < Keys.size(); i++)
            if (Full[i])
                Each(Values[i]);
    }

private:
    std::vector<Key> Keys;
    std::vector<Value> Values;
    std::vector<char> Full;
    size_t Mask = 0, Used = 0;
    int Shift = 64;

    size_t slot(Key K) const
    {
        uint64_t h = 0;
        if constexpr (std::is_pointer<Key>::value)
            h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(K));
        else
            h = static_cast<uint64_t>(K);
        h ^= h >> 29;
        return static_cast<size_t>((h * 0x9E3779B97F4A7C15ull) >> Shift);
    }
    void grow()
    {
        const size_t size = Keys.empty() ? 64 : 2 * Keys.size();
        std::vector<Key> keys(size);
        std::vector<Value> values(size);
        std::vector<char> full(size, 0);
        keys.swap(Keys);
        values.swap(Values);
        full.swap(Full);
        Mask = size - 1;
        Shift = 64;
        for (size_t s = size; s > 1; s >>= 1)
            Shift--;
        Used = 0;
        for (size_t i = 0; i < keys.size(); i++)
            if (full[i])
                std::swap((*this)[keys[i]], values[i]);
    }
};

// The top level of the colour signet the colour hooks filled last: its
// contours in order (a number each, the one before it) and by the cells of
// a grid their bounds touch. A new tree's top-level contour meets only the
// top-level contours whose bounds are not apart from its own, in their
// order, with the tests TGF_Insert_Ordered_Ordered makes of them (the
// others it passes with a bounds test each): into the first that holds it,
// else holding those it holds, else at the end. So the forest comes out as
// that insertion makes it, without a walk of the whole top level for each
// painting: a file of many shapes costs no square. Contours that left the
// top level stay in the cells, marked; contours without proper finite
// bounds or over many cells are met one by one.
struct ForestIndex {
    struct Node {
        uint64_t Order;
        TGF_Contour *Before; // the top-level contour before it; null for the first
        bool Top;
        bool Celled; // entered in the cells (its bounds never change)
    };
    const TGF_Signet *Sign = nullptr;
    const TGF_Contour *Head = nullptr; // the top level's first contour
    TGF_Contour *Tail = nullptr;       // its last
    uint64_t Next_Order = 0;
    float Cell = 0; // the cells' size, set by the first contour with a size
    FlatMap<TGF_Contour *, Node> Nodes;
    FlatMap<uint64_t, std::vector<TGF_Contour *>> Cells;
    std::vector<TGF_Contour *> Wide;
};

// One index a colour signet.
std::unordered_map<const TGF_Signet *, ForestIndex> &forestIndexes()
{
    static std::unordered_map<const TGF_Signet *, ForestIndex> indexes;
    return indexes;
}
ForestIndex &forestIndex(const TGF_Signet *Sign) { return forestIndexes()[Sign]; }

void resetIndex(ForestIndex &I, const TGF_Signet *Sign)
{
    // The same signet's index made anew keeps its cells' size and their
    // lists' room (emptied): the contours met are the same whatever the
    // size (a contour meets those whose bounds are not apart from its own),
    // and the forest is indexed anew at every union of its waiting regions.
    if (Sign && Sign == I.Sign) {
        I.Cells.forEach([](std::vector<TGF_Contour *> &Cell) { Cell.clear(); });
    } else {
        I.Cell = 0;
        I.Cells.clear();
    }
    I.Sign = Sign;
    I.Head = nullptr;
    I.Tail = nullptr;
    I.Next_Order = 0;
    I.Nodes.clear();
    I.Wide.clear();
}

constexpr int64_t Max_Index_Cells = 16;

// The cells of a box; false for a box without proper finite bounds or over
// more than Max_Index_Cells.
bool cellsOf(ForestIndex &I, const TGF_Bounds &B, int64_t &X0, int64_t &X1, int64_t &Y0, int64_t &Y1)
{
    if (!(B.X_Min <= B.X_Max && B.Y_Min <= B.Y_Max) || !std::isfinite(B.X_Min) || !std::isfinite(B.X_Max) ||
        !std::isfinite(B.Y_Min) || !std::isfinite(B.Y_Max))
        return false;
    if (I.Cell <= 0) {
        const float size = std::fmax(B.X_Max - B.X_Min, B.Y_Max - B.Y_Min);
        if (!(size > 0) || !std::isfinite(2 * size))
            return false;
        I.Cell = 2 * size;
    }
    const double x0 = std::floor(B.X_Min / I.Cell), x1 = std::floor(B.X_Max / I.Cell);
    const double y0 = std::floor(B.Y_Min / I.Cell), y1 = std::floor(B.Y_Max / I.Cell);
    if (!(x0 > -1e9 && x1 < 1e9 && y0 > -1e9 && y1 < 1e9) || (x1 - x0 + 1) * (y1 - y0 + 1) > Max_Index_Cells)
        return false;
    X0 = static_cast<int64_t>(x0);
    X1 = static_cast<int64_t>(x1);
    Y0 = static_cast<int64_t>(y0);
    Y1 = static_cast<int64_t>(y1);
    return true;
}

uint64_t cellKey(int64_t X, int64_t Y)
{
    return (static_cast<uint64_t>(X) << 32) ^ (static_cast<uint64_t>(Y) & 0xffffffffu);
}

// C joins the end of the top level (linked there already).
void indexAtEnd(ForestIndex &I, TGF_Contour *C)
{
    ForestIndex::Node &node = I.Nodes[C];
    const bool celled = node.Celled;
    node = {I.Next_Order++, I.Tail, true, true};
    I.Tail = C;
    if (celled)
        return; // a contour back on the top level is in its cells still
    int64_t x0, x1, y0, y1;
    if (!cellsOf(I, C->Bounds, x0, x1, y0, y1)) {
        I.Wide.push_back(C);
        return;
    }
    // A new cell's list gets room for a few at once rather than growing
    // from one (most cells hold a few contours).
    for (int64_t x = x0; x <= x1; x++)
        for (int64_t y = y0; y <= y1; y++) {
            std::vector<TGF_Contour *> &cell = I.Cells[cellKey(x, y)];
            if (cell.capacity() == 0)
                cell.reserve(4);
            cell.push_back(C);
        }
}

// The top-level contours whose bounds are not apart from H's, in their order
// (Top: the top level's first contour, as it stands).
void meeting(ForestIndex &I, TGF_Contour *Top, const TGF_Contour *H,
             std::vector<std::pair<uint64_t, TGF_Contour *>> &Met)
{
    Met.clear();
    int64_t x0, x1, y0, y1;
    if (!cellsOf(I, H->Bounds, x0, x1, y0, y1)) {
        // Not apart from any contour with bounds of its own: the top level
        // is walked, which holds them in their order once each (the cells
        // hold contours off it too, and a contour once a cell).
        uint64_t order = 0;
        for (TGF_Contour *c = Top; c; c = c->Next_Contour[1])
            if (!TGF_Contours_Apart(c, H))
                Met.push_back({order++, c});
        return;
    }
    // A contour off the top level (or gone: a union disposes contours,
    // which leave the nodes) is passed over before it is looked at.
    auto consider = [&](TGF_Contour *C) {
        const ForestIndex::Node *n = I.Nodes.find(C);
        if (!n || !n->Top || TGF_Contours_Apart(C, H))
            return;
        Met.push_back({n->Order, C});
    };
    for (TGF_Contour *c : I.Wide)
        consider(c);
    for (int64_t x = x0; x <= x1; x++)
        for (int64_t y = y0; y <= y1; y++) {
            if (const std::vector<TGF_Contour *> *at = I.Cells.find(cellKey(x, y)))
                for (TGF_Contour *c : *at)
                    consider(c);
        }
    std::sort(Met.begin(), Met.end());
    Met.erase(std::unique(Met.begin(), Met.end()), Met.end());
}

// Takes a top-level contour out of the top level.
void unlinkTop(ForestIndex &I, TGF_Signet *Sign, TGF_Contour *C)
{
    ForestIndex::Node &n = I.Nodes[C];
    TGF_Contour *after = C->Next_Contour[1], *before = n.Before;
    n.Top = false;
    n.Before = nullptr;
    if (before)
        before->Next_Contour[1] = after;
    else
        Sign->Contours = after;
    if (after)
        I.Nodes[after].Before = before;
    else
        I.Tail = before;
    C->Next_Contour[1] = nullptr;
}

// The index made anew from the signet's top level.
void rebuildIndex(ForestIndex &I, TGF_Signet *Sign)
{
    resetIndex(I, Sign);
    for (TGF_Contour *c = Sign->Contours; c; c = c->Next_Contour[1])
        indexAtEnd(I, c);
    I.Head = Sign->Contours;
}

// Sign->Contours = TGF_Insert_Ordered_Ordered(Sign->Contours, Tree), the
// index kept (made anew for another signet or a forest changed elsewhere).
void insertIndexed(TGF_Signet *Sign, TGF_Contour *Tree)
{
    ForestIndex &I = forestIndex(Sign);
    const bool ours = Sign->Contours && I.Sign == Sign && I.Head == Sign->Contours && I.Tail &&
                      !I.Tail->Next_Contour[1];
    if (!ours) {
        Sign->Contours = TGF_Insert_Ordered_Ordered(Sign->Contours, Tree);
        try {
            rebuildIndex(I, Sign);
        } catch (const std::bad_alloc &) {
            resetIndex(I, nullptr);
        }
        return;
    }
    TGF_Contour *G = Tree;
    try {
        std::vector<std::pair<uint64_t, TGF_Contour *>> met;
        while (G) {
            TGF_Contour *H = G;
            meeting(I, Sign->Contours, H, met);
            bool placed = false;
            for (const auto &m : met) {
                TGF_Contour *T = m.second;
                if (TGF_Inside(T, H)) {
                    G = H->Next_Contour[1];
                    H->Next_Contour[1] = nullptr;
                    T->Next_Contour[0] = TGF_Insert_Ordered_Ordered(T->Next_Contour[0], H);
                    placed = true;
                    break;
                }
                if (TGF_Inside(H, T)) {
                    unlinkTop(I, Sign, T);
                    H->Next_Contour[0] = TGF_Insert_Ordered_Ordered(T, H->Next_Contour[0]);
                }
            }
            if (placed)
                continue;
            if (!Sign->Contours) {
                // H held the whole top level: it and the contours after it
                // become the top level as they are.
                Sign->Contours = G;
                G = nullptr;
                rebuildIndex(I, Sign);
                return;
            }
            G = H->Next_Contour[1];
            H->Next_Contour[1] = nullptr;
            I.Tail->Next_Contour[1] = H;
            indexAtEnd(I, H);
        }
        I.Head = Sign->Contours;
    } catch (const std::bad_alloc &) {
        // No room for the index: what is still to go the general way, no
        // index kept.
        if (G)
            Sign->Contours = TGF_Insert_Ordered_Ordered(Sign->Contours, G);
        resetIndex(I, nullptr);
    }
}

// The signet's index, made anew when it is not the signet's as it stands;
// false when there is no room for it.
bool indexReady(ForestIndex &I, TGF_Signet *Sign)
{
    if (I.Sign == Sign && I.Head == Sign->Contours && (!Sign->Contours || (I.Tail && !I.Tail->Next_Contour[1])))
        return true;
    try {
        rebuildIndex(I, Sign);
        return true;
    } catch (const std::bad_alloc &) {
        resetIndex(I, nullptr);
        return false;
    }
}

// The region's top level at its end, through the index.
void appendIndexed(ForestIndex &I, TGF_Signet *Sign, TGF_Contour *Forest)
{
    while (Forest) {
        TGF_Contour *c = Forest;
        Forest = c->Next_Contour[1];
        c->Next_Contour[1] = nullptr;
        if (I.Tail)
            I.Tail->Next_Contour[1] = c;
        else
            Sign->Contours = c;
        indexAtEnd(I, c);
    }
    I.Head = Sign->Contours;
}

// The points of a forest: a walk with a stack of its own (a file sets the
// depth), whose room is kept from one count to the next (a paint counts
// its region and the trees it is united with).
int64_t pointsOf(TGF_Contour *Forest)
{
    static std::vector<TGF_Contour *> stack;
    stack.clear();
    int64_t n = 0;
    for (TGF_Contour *c = Forest; c; c = c->Next_Contour[1])
        stack.push_back(c);
    while (!stack.empty()) {
        TGF_Contour *c = stack.back();
        stack.pop_back();
        n += c->N;
        for (TGF_Contour *k = c->Next_Contour[0]; k; k = k->Next_Contour[1])
            stack.push_back(k);
    }
    return n;
}

// Trees taken off the colour's top level combined with Others (forests of
// the regions' form) by the rule, the result put at the end with the index
// kept. False when the combination was refused: the trees go back at the
// end, Others stay the caller's. Delta: the points the signet holds more
// (or fewer) afterwards, Others' points counted in the result.
bool combineTrees(ForestIndex &I, TGF_Signet *Sign, const std::vector<TGF_Contour *> &Trees,
                  const std::vector<PS_Region_Forest> &Others, PS_Winding_Rule Rule, PS_Region_Work &Work,
                  int64_t &Delta)
{
    std::vector<PS_Region_Forest> forests;
    std::vector<TGF_Contour *> inputs;
    for (TGF_Contour *t : Trees) {
        t->Next_Contour[1] = nullptr;
        forests.push_back({t, false});
        PS_Region_Collect(t, inputs);
    }
    const size_t old = inputs.size();
    int64_t removed = 0;
    for (size_t i = 0; i < old; i++)
        removed += inputs[i]->N;
    forests.insert(forests.end(), Others.begin(), Others.end());
    TGF_Contour *made = nullptr;
    if (!PS_Region_Combine(forests, Rule, made, Work)) {
        for (TGF_Contour *t : Trees)
            appendIndexed(I, Sign, t);
        return false;
    }
    // The contours the combination disposed leave the index.
    std::vector<TGF_Contour *> kept;
    PS_Region_Collect(made, kept);
    Delta = -removed;
    for (const TGF_Contour *k : kept)
        Delta += k->N;
    std::sort(kept.begin(), kept.end());
    for (size_t i = 0; i < old; i++)
        if (!std::binary_search(kept.begin(), kept.end(), inputs[i]))
            I.Nodes.erase(inputs[i]);
    appendIndexed(I, Sign, made);
    return true;
}

// The region of a paint operation (a forest in the regions' form) joins the
// colour signet's region: the top-level trees whose bounds meet it are
// taken out and united with it (nonzero), the result put at the end; the
// trees apart stay as they are. False when the union was refused: the
// region is put at the end as it is.
// Delta: the points the signet holds more afterwards.
bool combineIndexed(TGF_Signet *Sign, TGF_Contour *Region, PS_Region_Work &Work, int64_t &Delta)
{
    const int64_t regionPoints = pointsOf(Region);
    Delta = regionPoints;
    ForestIndex &I = forestIndex(Sign);
    if (!indexReady(I, Sign)) {
        TGF_Contour **end = &Sign->Contours;
        while (*end)
            end = &(*end)->Next_Contour[1];
        *end = Region;
        return true;
    }
    std::vector<TGF_Contour *> trees;
    std::vector<std::pair<uint64_t, TGF_Contour *>> meets;
    for (TGF_Contour *h = Region; h; h = h->Next_Contour[1]) {
        meeting(I, Sign->Contours, h, meets);
        for (const auto &m : meets)
            if (I.Nodes[m.second].Top) {
                unlinkTop(I, Sign, m.second);
                trees.push_back(m.second);
            }
    }
    I.Head = Sign->Contours;
    if (trees.empty()) {
        appendIndexed(I, Sign, Region);
        return true;
    }
    if (!combineTrees(I, Sign, trees, {{Region, false}}, PS_Winding_Rule::Nonzero, Work, Delta)) {
        appendIndexed(I, Sign, Region);
        return false;
    }
    return true;
}

} // namespace

namespace {

// The signet's bounds (taken as Added when it was Empty) joined with those
// of what was added, and its metrics from them (a walk of the whole forest
// at every painting would cost the square).
void joinBounds(TGF_Signet *Sign, const TGF_Bounds &Added, bool Empty)
{
    if (Empty)
        Sign->Bounds = Added;
    else
        TGF_MinMax_Bounds_Bounds(Sign->Bounds, Sign->Bounds, Added);
    Sign->X_Lsb = Sign->L_Min = Sign->Bounds.X_Min;
    Sign->X_Rsb = Sign->R_Max = Sign->Bounds.X_Max;
    Sign->Bounding_Box = Sign->Bounds;
}

// Color_Insert_Stroke; Indexed: through the index (a colour signet, whose
// forest only the colour hooks change while a run lasts).
void insertStroke(TGF_Signet *Sign, TGF_Contour *Postscript_Tree, bool Indexed)
{
    if (!Sign || !Postscript_Tree)
        return;
    // The bounds over the new forest: the old ones joined with the tree's
    // (a walk of the whole forest at every painting would cost the square).
    const bool empty = !Sign->Contours;
    TGF_Signet added;
    TGF_MinMax_Signet_Contour_Tree(&added, Postscript_Tree);
    if (Indexed)
        insertIndexed(Sign, Postscript_Tree);
    else
        Sign->Contours = TGF_Insert_Ordered_Ordered(Sign->Contours, Postscript_Tree);
    joinBounds(Sign, added.Bounds, empty);
}

} // namespace

void Color_Insert_Stroke(TGF_Signet *Sign, TGF_Contour *Postscript_Tree)
{
    forestIndexes().erase(Sign);
    insertStroke(Sign, Postscript_Tree, false);
}

namespace {
void resetClipCache();
void forgetWaits();
} // namespace

void PS_Converter_Set_Limit(PS_Converter &C, int64_t Point_Limit)
{
    // A new run or its end: the signets of the last may be gone.
    forestIndexes().clear();
    forestIndexes().rehash(0);
    releaseScratch();
    forgetWaits();
    resetClipCache();
    C.Point_Limit = Point_Limit;
    C.Collected_Points = 0;
    C.Limit_Reached = false;
    // (a vector of absurd size in one run says nothing of the next: its
    // trace would run through every later import)
    C.PS_Angle_Error = false;
}

PS_Item *PS_Converter_Paint(PS_Environment *Environment, PS_Converter &C, bool By_Color)
{
    return PS_Converter_Paint_Combined(Environment, C, By_Color, false, false, true);
}

namespace {
// Set while eofill paints: the painted subpaths are oriented by the
// even-odd rule before they join the collected outline.
bool Even_Odd = false;
// What the Bezier colour hooks paint: the region of a fill by its rule, or
// of a stroke by the pen, joins (or, in white, leaves) the colours' regions.
enum Paint_Kind { Paint_None, Paint_Fill, Paint_Stroke };
Paint_Kind Painting = Paint_None;
} // namespace

PS_Item *PS_To_BE_Color_Stroke(PS_Environment *Environment)
{
    return PS_Converter_Paint(Environment, BE_Converter, true);
}
PS_Item *PS_To_BE_Color_Fill(PS_Environment *Environment)
{
    if (Environment)
        Environment->PS_Running_Operator = Even_Odd ? "eofill" : "fill";
    Painting = Paint_Fill;
    return PS_Converter_Paint(Environment, BE_Converter, true);
}
PS_Item *PS_To_BE_Color_Eofill(PS_Environment *Environment)
{
    Even_Odd = true;
    return PS_To_BE_Color_Fill(Environment);
}
PS_Item *PS_To_BE_Stroke(PS_Environment *Environment) { return PS_Converter_Paint(Environment, BE_Converter, false); }
PS_Item *PS_To_BE_Fill(PS_Environment *Environment) { return PS_To_BE_Stroke(Environment); }
PS_Item *PS_To_BE_Eofill(PS_Environment *Environment)
{
    Even_Odd = true;
    return PS_To_BE_Stroke(Environment);
}

// The union and line-width members: each painted subpath united with what
// was collected before, or replaced by the outline of its pen stroke, or
// both.
namespace {

// Half the line width in device space: (w/2)·sqrt(|det|) of the current
// matrix without its translation, so that rotations keep the width (the x
// component of the matrix applied to (w/2, w/2) would vanish at 45 degrees).
double Half_Line_Width(const PS_Graphic_State *G)
{
    const double det = double(G->CTM[0][0]) * G->CTM[1][1] - double(G->CTM[0][1]) * G->CTM[1][0];
    return G->Line_Width / 2.0 * std::sqrt(std::fabs(det));
}

// The stroke outline replacing the path's contour (disposed); the contour
// itself when the half width is 0.
TGF_Contour *Stroke_Outline(const PS_Graphic_State *G, TGF_Contour *C)
{
    const double half = Half_Line_Width(G);
    if (half == 0)
        return C;
    TGF_Contour *o = TGF_Linewidth_Contour(C, static_cast<float>(half), G->Line_Cap, G->Line_Join, G->Miter_Limit, 0);
    TGF_Dispose_Contour(C, 0);
    return o;
}

void Set_Metrics(TGF_Signet *Sign)
{
    TGF_MinMax_Signet_Contour_Tree(Sign, Sign->Contours);
    Sign->X_Lsb = Sign->L_Min = Sign->Bounds.X_Min;
    Sign->X_Rsb = Sign->R_Max = Sign->Bounds.X_Max;
    Sign->Bounding_Box = Sign->Bounds;
}

// LC contours of a forest back to ZQ points; ZQ contours stay.
TGF_Contour *To_ZQ(TGF_Signet *Sign, TGF_Contour *Tree)
{
    TGF_Contour *z = TGF_Convert_Forest(Tree, [Sign](TGF_Contour *C) {
        if (C->Contour_Type == ZQ_Format) {
            TGF_Contour *copy = TGF_Copy_Contour(Sign, C);
            if (copy)
                copy->Next_Contour[0] = copy->Next_Contour[1] = nullptr;
            return copy;
        }
        return TGF_LC_Contour_To_ZQ(Sign, C, 0.1f, 0.01f, 'A');
    });
    TGF_Dispose_Tree(Tree, 0);
    TGF_MinMax_Contour_Tree(z);
    return z;
}

void Set_Tree_Color(TGF_Contour *C, int32_t Color)
{
    for (; C; C = C->Next_Contour[1]) {
        C->Color_Index = Color;
        Set_Tree_Color(C->Next_Contour[0], Color);
    }
}

} // namespace

void Color_Insert_Union(TGF_Signet *Sign, TGF_Contour *Postscript_Tree)
{
    if (!Sign || !Postscript_Tree)
        return;
    forestIndexes().erase(Sign);
    TGF_Contour *united = nullptr;
    TGF_Union_Tree_Tree(Sign->Contours, Postscript_Tree, united, Sign->VM_Zone);
    TGF_Dispose_Tree(Sign->Contours, Sign->VM_Zone);
    TGF_Dispose_Tree(Postscript_Tree, 0);
    Sign->Contours = united;
    Set_Metrics(Sign);
}

namespace {

// The sign of a contour's area (its points' polygon): 1 counter-clockwise,
// -1 clockwise, 0 none.
int areaSign(const TGF_Contour *C)
{
    if (C->Contour_Type == ZQ_Format && C->UU.ZQ_Data && C->N >= 3) {
        double a = 0;
        for (int32_t i = 0; i < C->N; i++) {
            const ZQ_Format_Point &p = C->UU.ZQ_Data[i], &q = C->UU.ZQ_Data[(i + 1) % C->N];
            a += static_cast<double>(p.X) * q.Y - static_cast<double>(q.X) * p.Y;
        }
        return a > 0 ? 1 : a < 0 ? -1 : 0;
    }
    const TGF_Orientation_Type o = TGF_Get_Orientation_Contour(const_cast<TGF_Contour *>(C));
    return o == TGF_CCW_Oriented ? 1 : o == TGF_CW_Oriented ? -1 : 0;
}

// A contour drawn the other way: its points in reverse order (each keeps
// its kind; the first and the last swap theirs, so the start stays first),
// and its line-and-arc form with them.
void reverseContour(TGF_Contour *C)
{
    if (C->Contour_Type == ZQ_Format && C->UU.ZQ_Data && C->N >= 2) {
        ZQ_Format_Point *p = C->UU.ZQ_Data;
        std::reverse(p, p + C->N);
        std::swap(p[0].K, p[C->N - 1].K);
        if (C->UU.LC_Repr)
            TGF_Invert_Orientation_LC_Data(C->UU.LC_Repr);
    } else if (C->Contour_Type == LC_Format || C->Contour_Type == LCx_Format) {
        TGF_Orient_Contour(C, areaSign(C) > 0 ? TGF_CW_Oriented : TGF_CCW_Oriented);
        return;
    }
    C->Contour_Orientation = TGF_Unknown_Oriented;
}

// The even-odd fill in the nonzero terms of an outline: each outermost
// subpath keeps its direction, and the subpaths nested in it alternate, so
// that a hole drawn the same way as its outline stays a hole.
void orientEvenOdd(TGF_Contour *Tree, int Parent = 0)
{
    for (TGF_Contour *r = Tree; r; r = r->Next_Contour[1]) {
        int sign = areaSign(r);
        if (Parent != 0 && sign == Parent) {
            reverseContour(r);
            sign = -sign;
        }
        orientEvenOdd(r->Next_Contour[0], sign != 0 ? sign : Parent);
    }
}

} // namespace

namespace {

// The work of regions, charged to the run's budget as it is done (a spent
// budget or the host's Cancel stops it); none once the run is stopping.
bool spendRegion(void *Context, int64_t Units)
{
    return PS_Spend_Work(static_cast<PS_Environment *>(Context), Units);
}
PS_Region_Work regionWork(PS_Environment *Environment)
{
    PS_Region_Work w;
    w.Spend = spendRegion;
    w.Context = Environment;
    w.Stopped = !Environment || Environment->PS_Aborting;
    return w;
}

// A paint operation whose region could not be built: counted, the first
// named with its place (where the file is now, unless given).
void noteRefusal(PS_Environment *Environment, const char *Operator, int32_t Line = -1, int32_t Column = 0)
{
    if (Environment->PS_Refused_Regions++ > 0)
        return;
    if (Line < 0)
        PS_Current_Place(Environment, Line, Column);
    std::snprintf(Environment->PS_First_Refused_Region, sizeof Environment->PS_First_Refused_Region,
                  Line > 0 ? "%s at line %d, column %d" : "%s", Operator, static_cast<int>(Line),
                  static_cast<int>(Column));
}

// Paint that waits to be united with its colour's region. A region that
// meets the colour's region (the top-level trees whose bounds are not apart
// from its own, among them other waiting regions) joins the forest at its
// end as it is, noted here with the trees it met; when the run ends (or
// before anything else changes the colour's forest: white paint, a region
// taken as drawn, the converter's limit coming near) the waiting regions
// are united with what they met: each group of them that met one another
// (through the trees they met too) in one union, its result where its last
// region lies in the forest. A union at every paint left the same forest
// (one paint and what it met give the same union), but re-made the whole
// region of a colour whose paint overlaps at every paint: a chart of
// crossing lines took the square of its lines.
struct Wait {
    std::vector<TGF_Contour *> Tops, Met; // its top-level contours; the trees it met
    int64_t Points;
    const char *Op;
    int32_t Line, Column;
};
std::unordered_map<const TGF_Signet *, std::vector<Wait>> &waits()
{
    static std::unordered_map<const TGF_Signet *, std::vector<Wait>> all;
    return all;
}
// The points of all waiting regions.
int64_t Waiting_Points = 0;
// The trees a waiting region may meet before the colour's waiting regions
// are united (see paintRegion).
constexpr size_t Most_Met = 64;

// White paint that waits to be taken out of a colour's region: a white
// paint is taken out of every colour when the colour's region is next
// needed as it stands (a paint of the colour whose box meets the white's,
// its waiting regions united, the run's end), all the whites waiting then
// in one combination with the trees they meet. One paint of white after
// another over a colour's large outline made that outline again at each of
// them. What the colour paints in between has a box apart from every white
// waiting (else the whites are taken out first), so taking them out later
// leaves it as it is.
struct WhiteWait {
    TGF_Contour *Region; // the white paint's region, clipped (owned here)
    TGF_Bounds Box;      // of its top level
    const char *Op;
    int32_t Line, Column;
};
std::unordered_map<const TGF_Signet *, std::vector<WhiteWait>> &whiteWaits()
{
    static std::unordered_map<const TGF_Signet *, std::vector<WhiteWait>> all;
    return all;
}
// The whites that may wait for one colour before they are taken out (each
// later paint of the colour is tested against them).
constexpr size_t Most_White_Waiting = 64;

void disposeWhites(std::vector<WhiteWait> &Whites)
{
    for (WhiteWait &w : Whites)
        TGF_Dispose_Tree(w.Region, 0);
    Whites.clear();
}

// A new run or its end: the regions waiting stay as painted, the white
// waiting goes.
void forgetWaits()
{
    waits().clear();
    Waiting_Points = 0;
    for (auto &w : whiteWaits())
        disposeWhites(w.second);
    whiteWaits().clear();
}

int findGroup(std::vector<int> &Up, int I)
{
    while (Up[I] != I)
        I = Up[I] = Up[Up[I]];
    return I;
}

// Whether two boxes meet (an empty one meets nothing).
bool boxesMeet(const TGF_Bounds &A, const TGF_Bounds &B)
{
    return A.X_Min <= A.X_Max && A.Y_Min <= A.Y_Max && B.X_Min <= B.X_Max && B.Y_Min <= B.Y_Max &&
           A.X_Min <= B.X_Max && B.X_Min <= A.X_Max && A.Y_Min <= B.Y_Max && B.Y_Min <= A.Y_Max;
}

// A box joined to Into (its first where Any is false; an empty one left
// out).
void joinBox(TGF_Bounds &Into, bool &Any, const TGF_Bounds &B)
{
    if (!(B.X_Min <= B.X_Max && B.Y_Min <= B.Y_Max))
        return;
    if (!Any)
        Into = B;
    else
        TGF_MinMax_Bounds_Bounds(Into, Into, B);
    Any = true;
}

// The box of a forest's top level.
TGF_Bounds topBox(TGF_Contour *Forest)
{
    TGF_Bounds b{1, -1, 1, -1};
    bool any = false;
    for (TGF_Contour *c = Forest; c; c = c->Next_Contour[1])
        joinBox(b, any, c->Bounds);
    return b;
}

// The most of the boxes that cover one point within Within (at least 1):
// the most that regions of winding 0 or 1 with those boxes can wind to
// there. (Where boxes of axis-parallel sides overlap, their overlap's
// lower left corner is a box's left side at a box's bottom side.)
int32_t deepestOverlap(const std::vector<TGF_Bounds> &Boxes, const TGF_Bounds &Within)
{
    std::vector<TGF_Bounds> in;
    for (const TGF_Bounds &b : Boxes)
        if (boxesMeet(b, Within))
            in.push_back({std::max(b.X_Min, Within.X_Min), std::min(b.X_Max, Within.X_Max),
                          std::max(b.Y_Min, Within.Y_Min), std::min(b.Y_Max, Within.Y_Max)});
    if (in.size() > 24)
        return static_cast<int32_t>(Boxes.size());
    int32_t most = 1;
    for (const TGF_Bounds &a : in)
        for (const TGF_Bounds &c : in) {
            int32_t n = 0;
            for (const TGF_Bounds &b : in)
                n += b.X_Min <= a.X_Min && a.X_Min <= b.X_Max && b.Y_Min <= c.Y_Min && c.Y_Min <= b.Y_Max;
            most = std::max(most, n);
        }
    return most;
}

// The colour's waiting regions united with what they met (above); the
// points the signet holds, the work charged. Whites, when given, are the
// regions of white paint about to be taken out of the colour: a group
// whose box meets their boxes has them taken out in the same union (one
// pass over what the group holds instead of two), and the trees so made
// are added to Done, which the taking out then leaves be.
void unite(PS_Environment *Environment, PS_Converter &C, TGF_Signet *Sign, PS_Region_Work &Work,
           const std::vector<WhiteWait> *Whites = nullptr, std::vector<TGF_Contour *> *Done = nullptr)
{
    auto at = waits().find(Sign);
    if (at == waits().end())
        return;
    std::vector<Wait> list = std::move(at->second);
    waits().erase(at);
    int64_t waiting = 0;
    for (const Wait &w : list)
        waiting += w.Points;
    Waiting_Points -= waiting;
    C.Collected_Points += waiting;
    ForestIndex &I = forestIndex(Sign);
    if (list.empty() || !indexReady(I, Sign))
        return; // no room for the index: the regions stay as painted
    // The groups: every top-level contour taking part, joined by union and
    // find with the others of its paint and those it met.
    struct Group {
        std::vector<TGF_Contour *> Trees;  // met, not waiting: in forest order
        std::vector<const Wait *> Members; // in the order painted
        TGF_Contour *Last = nullptr;      // where its result goes
    };
    FlatMap<TGF_Contour *, int> id;
    std::vector<int> up;
    std::vector<Group> groups; // by the number of the group's root
    std::vector<TGF_Contour *> level;
    try {
        for (TGF_Contour *c = Sign->Contours; c; c = c->Next_Contour[1])
            level.push_back(c);
        // A wait whose contours are no longer all on the top level (its
        // forest changed otherwise) stays as painted. (The index, ready,
        // marks the top level's contours.)
        auto onTop = [&](TGF_Contour *C) {
            const ForestIndex::Node *n = I.Nodes.find(C);
            return n && n->Top;
        };
        auto current = [&](const Wait &W) {
            for (const std::vector<TGF_Contour *> *v : {&W.Tops, &W.Met})
                for (TGF_Contour *c : *v)
                    if (!onTop(c))
                        return false;
            return !W.Tops.empty();
        };
        list.erase(std::remove_if(list.begin(), list.end(), [&](const Wait &W) { return !current(W); }),
                   list.end());
        auto idOf = [&](TGF_Contour *T) {
            if (const int *known = id.find(T))
                return *known;
            const int made = static_cast<int>(up.size());
            up.push_back(made);
            id[T] = made;
            return made;
        };
        auto join = [&](int A, int B) { up[static_cast<size_t>(findGroup(up, A))] = findGroup(up, B); };
        for (const Wait &w : list) {
            const int a = idOf(w.Tops.front());
            for (TGF_Contour *t : w.Tops)
                join(a, idOf(t));
            for (TGF_Contour *m : w.Met)
                join(a, idOf(m));
        }
        // (every waiting region's top-level contour marked by its number)
        std::vector<char> waitingTop(up.size(), 0);
        groups.resize(up.size());
        for (const Wait &w : list) {
            Group &g = groups[static_cast<size_t>(findGroup(up, id[w.Tops.front()]))];
            g.Members.push_back(&w);
            g.Last = w.Tops.back();
            for (TGF_Contour *t : w.Tops)
                waitingTop[static_cast<size_t>(id[t])] = 1;
        }
        for (TGF_Contour *c : level) {
            const int *f = id.find(c);
            if (f && !waitingTop[static_cast<size_t>(*f)])
                groups[static_cast<size_t>(findGroup(up, *f))].Trees.push_back(c);
        }
    } catch (const std::bad_alloc &) {
        return; // no room to group them: the regions stay as painted
    }
    std::vector<TGF_Contour *> top; // the new top level
    for (TGF_Contour *c : level) {
        const int *f = id.find(c);
        if (!f) {
            top.push_back(c);
            continue;
        }
        Group &g = groups[static_cast<size_t>(findGroup(up, *f))];
        if (c != g.Last)
            continue;
        // The union, its inputs as a union at the group's one paint takes
        // them: each tree met (in forest order), then the paint's contours
        // (from its top level as a forest).
        // (a budget spent here is spent on the union of this paint)
        const Wait *firstPaint = g.Members.front();
        const char *wasOp = Environment->PS_Running_Operator;
        const int32_t wasLine = Environment->PS_Running_Line, wasColumn = Environment->PS_Running_Column;
        if (!wasOp) {
            Environment->PS_Running_Operator = firstPaint->Op;
            Environment->PS_Running_Line = firstPaint->Line;
            Environment->PS_Running_Column = firstPaint->Column;
        }
        std::vector<PS_Region_Forest> forests;
        int64_t removed = 0;
        for (TGF_Contour *t : g.Trees) {
            t->Next_Contour[1] = nullptr;
            forests.push_back({t, false});
            removed += pointsOf(t);
        }
        for (const Wait *w : g.Members) {
            for (size_t i = 0; i < w->Tops.size(); i++)
                w->Tops[i]->Next_Contour[1] = i + 1 < w->Tops.size() ? w->Tops[i + 1] : nullptr;
            forests.push_back({w->Tops.front(), false});
            removed += w->Points;
        }
        TGF_Contour *united = nullptr;
        bool made = false, whiteTaken = false;
        if (Whites && Done) {
            // The union less the white paint: the group's forests (each
            // winding 0 or 1) and each white one the other way round,
            // counted as often as the most of the forests whose boxes
            // cover one point of its box, by the positive rule: what a
            // white covers winds 0 or less whatever covers it. The builder
            // lays a white's loops as many times as it is counted: where
            // that would lay more than the group holds, the union is made
            // first and the whites taken out after (below).
            TGF_Bounds box{1, -1, 1, -1};
            bool any = false;
            const size_t inks = forests.size();
            std::vector<TGF_Bounds> inkBoxes;
            for (const PS_Region_Forest &f : forests) {
                inkBoxes.push_back(topBox(f.Forest));
                joinBox(box, any, inkBoxes.back());
            }
            // Each white meeting the group with the count it needs, and
            // the lanes its counts add.
            std::vector<std::pair<const WhiteWait *, int32_t>> whitesMet;
            double extra = 0;
            for (const WhiteWait &w : *Whites)
                if (any && boxesMeet(box, w.Box)) {
                    const int32_t m = deepestOverlap(inkBoxes, w.Box);
                    whitesMet.push_back({&w, m});
                    extra += static_cast<double>(m - 1) * static_cast<double>(pointsOf(w.Region));
                }
            const bool together = extra <= static_cast<double>(removed);
            bool copied = true;
            for (size_t i = 0; together && copied && i < whitesMet.size(); i++) {
                TGF_Contour *copy = PS_Region_Copy(whitesMet[i].first->Region);
                copied = copy != nullptr;
                if (copied)
                    forests.push_back({copy, true, whitesMet[i].second});
            }
            if (copied && forests.size() > inks) {
                made = PS_Region_Combine(forests, PS_Winding_Rule::Positive, united, Work);
                whiteTaken = made;
            }
            if (!made) // (the union alone, below)
                for (size_t i = inks; i < forests.size(); i++)
                    TGF_Dispose_Tree(forests[i].Forest, 0);
            forests.resize(inks);
        }
        if (!made && !Work.Stopped)
            made = PS_Region_Combine(forests, PS_Winding_Rule::Nonzero, united, Work);
        Environment->PS_Running_Operator = wasOp;
        Environment->PS_Running_Line = wasLine;
        Environment->PS_Running_Column = wasColumn;
        if (made) {
            C.Collected_Points += pointsOf(united) - removed;
            for (TGF_Contour *u = united; u; u = u->Next_Contour[1]) {
                top.push_back(u);
                if (whiteTaken)
                    Done->push_back(u);
            }
        } else {
            // As painted, each paint's region as it was.
            const Wait *first = g.Members.front();
            if (!Work.Stopped)
                noteRefusal(Environment, first->Op, first->Line, first->Column);
            for (TGF_Contour *t : g.Trees)
                top.push_back(t);
            for (const Wait *w : g.Members)
                for (TGF_Contour *t : w->Tops)
                    top.push_back(t);
        }
    }
    for (size_t i = 0; i < top.size(); i++)
        top[i]->Next_Contour[1] = i + 1 < top.size() ? top[i + 1] : nullptr;
    Sign->Contours = top.empty() ? nullptr : top.front();
    try {
        rebuildIndex(I, Sign);
    } catch (const std::bad_alloc &) {
        resetIndex(I, nullptr);
    }
}

// The whites waiting for the colour taken out of the trees that the
// union of its waiting regions did not take them out of (Done, sorted):
// the top-level trees whose bounds meet a white's, combined with all the
// whites that meet them, as a white paint was taken out at once. False
// when the combination was refused (the trees stay as they were). The
// whites it combines are consumed (their regions left null).
bool takeWhitesOut(TGF_Signet *Sign, std::vector<WhiteWait> &Whites, PS_Region_Work &Work, int64_t &Delta,
                   const std::vector<TGF_Contour *> &Done)
{
    Delta = 0;
    ForestIndex &I = forestIndex(Sign);
    if (!indexReady(I, Sign))
        return false;
    std::vector<TGF_Contour *> trees;
    std::vector<std::pair<uint64_t, TGF_Contour *>> meets;
    for (WhiteWait &w : Whites)
        for (TGF_Contour *h = w.Region; h; h = h->Next_Contour[1]) {
            meeting(I, Sign->Contours, h, meets);
            for (const auto &m : meets)
                if (I.Nodes[m.second].Top && !std::binary_search(Done.begin(), Done.end(), m.second)) {
                    unlinkTop(I, Sign, m.second);
                    trees.push_back(m.second);
                }
        }
    I.Head = Sign->Contours;
    // (each white whose box meets a tree taken: a tree another white took
    // is off the top level, where the index no longer finds it)
    if (trees.empty())
        return true; // they meet nothing of the colour
    std::vector<PS_Region_Forest> whites;
    for (WhiteWait &w : Whites)
        for (const TGF_Contour *t : trees)
            if (boxesMeet(w.Box, t->Bounds)) {
                whites.push_back({w.Region, true});
                w.Region = nullptr;
                break;
            }
    if (!combineTrees(I, Sign, trees, whites, PS_Winding_Rule::Positive, Work, Delta)) {
        for (PS_Region_Forest &f : whites)
            TGF_Dispose_Tree(f.Forest, 0);
        return false;
    }
    return true;
}

// The colour's region as it stands: its waiting regions united, and the
// white paint waiting taken out of it (in those unions where they meet,
// else from the trees they meet); the work charged to the budget.
void settle(PS_Environment *Environment, PS_Converter &C, TGF_Signet *Sign, PS_Region_Work &Work)
{
    std::vector<WhiteWait> whites;
    const auto at = whiteWaits().find(Sign);
    if (at != whiteWaits().end()) {
        whites = std::move(at->second);
        whiteWaits().erase(at);
    }
    if (whites.empty()) {
        unite(Environment, C, Sign, Work);
        return;
    }
    // (a budget spent here is spent on the first white's taking out)
    const char *wasOp = Environment->PS_Running_Operator;
    const int32_t wasLine = Environment->PS_Running_Line, wasColumn = Environment->PS_Running_Column;
    std::vector<TGF_Contour *> done;
    unite(Environment, C, Sign, Work, &whites, &done);
    std::sort(done.begin(), done.end());
    if (!wasOp) {
        Environment->PS_Running_Operator = whites.front().Op;
        Environment->PS_Running_Line = whites.front().Line;
        Environment->PS_Running_Column = whites.front().Column;
    }
    int64_t delta = 0;
    if (!Work.Stopped && !takeWhitesOut(Sign, whites, Work, delta, done) && !Work.Stopped)
        noteRefusal(Environment, whites.front().Op, whites.front().Line, whites.front().Column);
    C.Collected_Points += delta;
    Environment->PS_Running_Operator = wasOp;
    Environment->PS_Running_Line = wasLine;
    Environment->PS_Running_Column = wasColumn;
    disposeWhites(whites);
}

// Every colour's region as it stands (above); the work charged to the
// budget.
void uniteAll(PS_Environment *Environment, PS_Converter &C)
{
    if (waits().empty() && whiteWaits().empty())
        return;
    PS_Region_Work work = regionWork(Environment);
    for (TGF_Signet_Chain *l = Environment->Postscript_Color_Signs; l; l = l->Link)
        if (l->Signet)
            settle(Environment, C, l->Signet, work);
    // Regions of signets no longer in the chain went with them.
    waits().clear();
    Waiting_Points = 0;
    for (auto &w : whiteWaits())
        disposeWhites(w.second);
    whiteWaits().clear();
}

// Whether white paint waits for the colour where a box meets it.
bool whiteMeets(const TGF_Signet *Sign, const TGF_Bounds &Box)
{
    const auto at = whiteWaits().find(Sign);
    if (at == whiteWaits().end())
        return false;
    for (const WhiteWait &w : at->second)
        if (boxesMeet(Box, w.Box))
            return true;
    return false;
}

void finishPainting(PS_Environment *Environment) { uniteAll(Environment, BE_Converter); }

// Whether a built region's top-level contour H (with what lies inside it)
// and a tree T whose box meets its box are apart all the same: where no
// edge of H's contours comes near T's box, all of T lies in one face of H,
// and that face is outside H's ink when a point of T is (the crossings of
// a ray from it, the contours nesting as a region's do). A frame round a
// drawing, or a stroke round a shape, has the trees inside it apart from
// it though its box holds theirs. Only for straight contours; false when
// it cannot be told.
bool apartInside(const TGF_Contour *H, const TGF_Contour *T)
{
    const TGF_Bounds &b = T->Bounds;
    if (H->Contour_Orientation == TGF_Unknown_Oriented || !(b.X_Min <= b.X_Max && b.Y_Min <= b.Y_Max) ||
        !T->UU.ZQ_Data || T->N < 1)
        return false;
    const float qx = T->UU.ZQ_Data[0].X, qy = T->UU.ZQ_Data[0].Y;
    static std::vector<const TGF_Contour *> stack;
    stack.clear();
    stack.push_back(H);
    bool inside = false;
    while (!stack.empty()) {
        const TGF_Contour *c = stack.back();
        stack.pop_back();
        const ZQ_Format_Point *p = c->UU.ZQ_Data;
        if (c->Contour_Type != ZQ_Format || !p || c->N < 1)
            return false;
        for (int32_t i = 0; i < c->N; i++) {
            if (p[i].K != Start_Point && p[i].K != Corner_Point && p[i].K != Tangent_Point)
                return false; // (a curve: not told)
            const ZQ_Format_Point &u = p[i], &v = p[i + 1 < c->N ? i + 1 : 0];
            if (std::min(u.X, v.X) <= b.X_Max && std::max(u.X, v.X) >= b.X_Min && std::min(u.Y, v.Y) <= b.Y_Max &&
                std::max(u.Y, v.Y) >= b.Y_Min)
                return false; // an edge near T
            const double ux = u.X, uy = u.Y, vx = v.X, vy = v.Y;
            if ((uy > qy) != (vy > qy) && qx < (vx - ux) * (qy - uy) / (vy - uy) + ux)
                inside = !inside;
        }
        for (const TGF_Contour *k = c->Next_Contour[0]; k; k = k->Next_Contour[1])
            stack.push_back(k);
    }
    return !inside;
}

// The region of a paint operation (in the regions' form) at the end of the
// colour's forest: as it is when it meets nothing of the colour, else to
// be united with what it meets when the run ends (above). False when there
// is no room for the forest's index (nothing done).
bool waitOrAppend(PS_Environment *Environment, PS_Converter &C, TGF_Signet *Sign, TGF_Contour *Region,
                  int64_t Points, const char *Op)
{
    ForestIndex &I = forestIndex(Sign);
    if (!indexReady(I, Sign))
        return false;
    Wait w{{}, {}, Points, Op, 0, 0};
    try {
        std::vector<std::pair<uint64_t, TGF_Contour *>> met;
        for (TGF_Contour *h = Region; h; h = h->Next_Contour[1]) {
            meeting(I, Sign->Contours, h, met);
            for (const auto &m : met)
                if (!apartInside(h, m.second))
                    w.Met.push_back(m.second);
            w.Tops.push_back(h);
        }
        std::sort(w.Met.begin(), w.Met.end());
        w.Met.erase(std::unique(w.Met.begin(), w.Met.end()), w.Met.end());
        if (!w.Met.empty()) {
            // (room for it made here, where running out can still be
            // answered; in doubling steps, so that many waits are not moved
            // at every one)
            std::vector<Wait> &list = waits()[Sign];
            if (list.size() == list.capacity())
                list.reserve(2 * list.size() + 8);
        }
    } catch (const std::bad_alloc &) {
        return false;
    }
    appendIndexed(I, Sign, Region);
    if (w.Met.empty()) {
        C.Collected_Points += Points;
        return true;
    }
    PS_Current_Place(Environment, w.Line, w.Column);
    waits()[Sign].push_back(std::move(w));
    Waiting_Points += Points;
    Environment->PS_Paint_Finish = finishPainting;
    return true;
}

// The current clip as a region, made from the clipping path's clips (each
// by its rule, all intersected) when the clipping path changed: false when
// nothing is clipped (no clip since the page's own), else true with the
// region (null: everything is clipped away, a clip of no area).
struct ClipCache {
    uint32_t Stamp = 0;
    TGF_Contour *Region = nullptr;
};
ClipCache &clipCache()
{
    static ClipCache cache;
    return cache;
}

void resetClipCache()
{
    ClipCache &c = clipCache();
    TGF_Dispose_Tree(c.Region, 0);
    c = ClipCache();
}

// Contours as drawn: nested by containment, those of an even-odd rule
// oriented by it (each nested one against the one round it).
TGF_Contour *asDrawn(std::vector<PS_Region_Piece> &Pieces, bool Even_Odd_Rule)
{
    TGF_Contour *tree = nullptr;
    for (PS_Region_Piece &p : Pieces) {
        if (p.Contour) {
            if (p.Reversed)
                reverseContour(p.Contour);
            tree = TGF_Insert_Ordered_Ordered(tree, p.Contour);
        }
        p.Contour = nullptr;
    }
    if (Even_Odd_Rule)
        orientEvenOdd(tree);
    return tree;
}

// The region of the subpaths of a path chain's records from First while
// they hold Stamp, by their rule; Next the record after them. Where it
// cannot be built, the subpaths as drawn are the clip (false: said).
bool clipGroup(PS_Environment *Environment, PS_Path *First, uint32_t Stamp, PS_Path *&Next, TGF_Contour *&Region,
               PS_Region_Work &Work)
{
    std::vector<PS_Region_Piece> pieces;
    const bool evenOdd = First->Clip_Even_Odd;
    PS_Path *p = First;
    for (; p && p->Clip_Stamp == Stamp; p = p->Link) {
        TGF_Contour *c = nullptr;
        PS_Converter_Contour(Environment, BE_Converter, p->Contour, nullptr, c);
        if (c)
            pieces.push_back({c, false});
    }
    Next = p;
    if (PS_Region_Build(pieces, evenOdd ? PS_Winding_Rule::Even_Odd : PS_Winding_Rule::Nonzero, Region, Work))
        return true;
    Region = asDrawn(pieces, evenOdd);
    return false;
}

// The common part of two regions (both consumed); false (nothing
// consumed) when it could not be built.
bool intersect(TGF_Contour *&A, TGF_Contour *B, PS_Region_Work &Work)
{
    std::vector<PS_Region_Forest> forests = {{A, false}, {B, false}};
    TGF_Contour *common = nullptr;
    if (!PS_Region_Combine(forests, PS_Winding_Rule::At_Least_Two, common, Work))
        return false;
    A = common;
    return true;
}

bool currentClip(PS_Environment *Environment, TGF_Contour *&Region, PS_Region_Work &Work)
{
    Region = nullptr;
    const PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    PS_Path *head = g ? g->Clipping_Path : nullptr;
    if (!head || !head->Clip_Stamp)
        return false;
    ClipCache &cache = clipCache();
    if (cache.Stamp != head->Clip_Stamp) {
        TGF_Dispose_Tree(cache.Region, 0);
        cache.Region = nullptr;
        cache.Stamp = head->Clip_Stamp;
        // The newest clip first: where two cannot be intersected, the newer
        // one (which lies within the older as the file means it) stays.
        bool first = true;
        for (PS_Path *p = head; p && p->Clip_Stamp;) {
            TGF_Contour *group = nullptr;
            const int32_t line = p->Clip_Line, column = p->Clip_Column;
            const char *what = p->Clip_Even_Odd ? "eoclip" : "clip";
            if (!clipGroup(Environment, p, p->Clip_Stamp, p, group, Work) && !Work.Stopped)
                noteRefusal(Environment, what, line, column);
            if (first) {
                cache.Region = group;
                first = false;
            } else if (!intersect(cache.Region, group, Work)) {
                if (!Work.Stopped)
                    noteRefusal(Environment, what, line, column);
                TGF_Dispose_Tree(group, 0);
            }
        }
        if (Work.Stopped)
            cache.Stamp = 0; // made again when next needed
    }
    Region = cache.Region;
    return true;
}

// Whether a contour has a coordinate no outline can hold (not finite, or so
// far out that no scale brings it into a font).
bool outOfRange(const TGF_Contour *C)
{
    for (int32_t i = 0; i < C->N && C->UU.ZQ_Data; i++) {
        const ZQ_Format_Point &q = C->UU.ZQ_Data[i];
        if (!(std::fabs(q.X) <= 1e30f && std::fabs(q.Y) <= 1e30f))
            return true;
    }
    return false;
}

// The pen of a stroke: its half width, caps, joins, mitre limit and
// dashes in user units, with the current matrix (without its translation),
// through which it strokes.
PS_Region_Pen penOf(const PS_Graphic_State *G)
{
    PS_Region_Pen pen;
    pen.Half_Width = std::fabs(G->Line_Width) / 2.0;
    pen.Cap = G->Line_Cap;
    pen.Join = G->Line_Join;
    pen.Miter_Limit = G->Miter_Limit;
    pen.Dash_Offset = G->Dash_Offset;
    for (int32_t i = 0; G->Dash_Pattern && i < PS_Array_Length(G->Dash_Pattern); i++) {
        PS_Item **slot = PS_Array_Slot(G->Dash_Pattern, i);
        pen.Dashes.push_back(slot && *slot ? PS_Get_Number(*slot) : 0);
    }
    pen.Matrix[0][0] = G->CTM[0][0];
    pen.Matrix[0][1] = G->CTM[0][1];
    pen.Matrix[1][0] = G->CTM[1][0];
    pen.Matrix[1][1] = G->CTM[1][1];
    return pen;
}

// A contour of one point (a subpath of no length that a pen strokes).
TGF_Contour *onePoint(double X, double Y)
{
    TGF_Contour *c = nullptr;
    TGF_Create_Contour(c, ZQ_Format, 0);
    if (!c)
        return nullptr;
    TGF_Create_ZQ_Data(nullptr, c, 1);
    if (!c->UU.ZQ_Data) {
        TGF_Dispose_Contour(c, 0);
        return nullptr;
    }
    c->UU.ZQ_Data[0] = {Start_Point, static_cast<float>(X), static_cast<float>(Y)};
    TGF_MinMax_Contour(c);
    return c;
}

// One paint operation's subpaths (for a stroke: closed by closepath or
// not) become the region it paints: a fill's by its rule, a stroke's the
// pen's outline; cut to the current clip; then joined to the region of the
// current colour, or, painted in the page's colour (white), taken out of
// every colour's region. The work is charged to the budget as it is done.
// A region that cannot be built is taken as drawn (the subpaths, or the
// pen's outlines, nested; even-odd ones oriented by the rule), said, and
// goes on as the region would: clipped, and in white taken out.
void paintRegion(PS_Environment *Environment, PS_Converter &C, std::vector<PS_Region_Piece> &Pieces,
                 const std::vector<bool> &Closed, bool Stroking, bool Even_Odd_Rule)
{
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    const char *op = Stroking ? "stroke" : Even_Odd_Rule ? "eofill" : "fill";
    const bool white = packedColor(g) == 0xFFFFFFu;
    TGF_Signet *sign = white ? nullptr : Get_Color_Sign(Environment);
    auto disposeAll = [&]() {
        for (PS_Region_Piece &p : Pieces)
            TGF_Dispose_Contour(p.Contour, 0);
    };
    PS_Region_Work work = regionWork(Environment);
    if ((!white && !sign) || work.Stopped) {
        disposeAll();
        return;
    }
    // Beyond every range: no region, no nesting; the contours go to the end
    // as they are (the import refuses the outline). White paint there
    // takes nothing away.
    for (const PS_Region_Piece &p : Pieces)
        if (outOfRange(p.Contour)) {
            if (white) {
                disposeAll();
                return;
            }
            settle(Environment, C, sign, work);
            forestIndexes().erase(sign);
            TGF_Contour **end = &sign->Contours;
            while (*end)
                end = &(*end)->Next_Contour[1];
            for (PS_Region_Piece &r : Pieces) {
                *end = r.Contour;
                end = &r.Contour->Next_Contour[1];
            }
            TGF_MinMax_Signet_Contour_Tree(sign, sign->Contours);
            return;
        }
    // What the operation paints.
    std::vector<PS_Region_Piece> paint;
    PS_Winding_Rule rule = Even_Odd_Rule ? PS_Winding_Rule::Even_Odd : PS_Winding_Rule::Nonzero;
    bool built = true;
    if (Stroking) {
        const PS_Region_Pen pen = penOf(g);
        for (size_t i = 0; i < Pieces.size() && built; i++)
            built = PS_Region_Stroke(Pieces[i].Contour, Closed[i], pen, paint, work);
        rule = PS_Winding_Rule::Nonzero; // the pieces' regions united
        disposeAll(); // the paths of the outlines
        if (!built) {
            for (PS_Region_Piece &q : paint)
                TGF_Dispose_Contour(q.Contour, 0);
            return; // the work stopped
        }
    } else {
        paint.swap(Pieces); // (not used again: no copy)
    }
    TGF_Contour *painted = nullptr;
    if (!PS_Region_Build(paint, rule, painted, work)) {
        if (work.Stopped) {
            for (PS_Region_Piece &q : paint)
                TGF_Dispose_Contour(q.Contour, 0);
            return;
        }
        noteRefusal(Environment, op);
        painted = asDrawn(paint, Even_Odd_Rule && !Stroking);
    }
    // Cut to the clip.
    TGF_Contour *clip = nullptr;
    if (painted && currentClip(Environment, clip, work)) {
        TGF_Contour *copy = clip ? PS_Region_Copy(clip) : nullptr;
        if (!copy) {
            TGF_Dispose_Tree(painted, 0); // clipped away (or no room)
            painted = nullptr;
        } else if (!intersect(painted, copy, work)) {
            if (!work.Stopped)
                noteRefusal(Environment, op);
            TGF_Dispose_Tree(copy, 0);
        }
    }
    if (!painted || work.Stopped) {
        TGF_Dispose_Tree(painted, 0);
        return;
    }
    if (white) {
        // It waits for each colour that holds anything (see WhiteWait).
        const TGF_Bounds box = topBox(painted);
        int32_t line = 0, column = 0;
        PS_Current_Place(Environment, line, column);
        for (TGF_Signet_Chain *l = Environment->Postscript_Color_Signs; l && !work.Stopped; l = l->Link) {
            if (!l->Signet || !l->Signet->Contours)
                continue;
            TGF_Contour *copy = l->Link ? PS_Region_Copy(painted) : painted;
            if (copy == painted)
                painted = nullptr;
            if (!copy) {
                noteRefusal(Environment, op); // (no room for it)
                continue;
            }
            std::vector<WhiteWait> *list = nullptr;
            try {
                list = &whiteWaits()[l->Signet];
                list->push_back({copy, box, op, line, column});
            } catch (const std::bad_alloc &) {
                TGF_Dispose_Tree(copy, 0);
                noteRefusal(Environment, op);
                continue;
            }
            Environment->PS_Paint_Finish = finishPainting;
            if (list->size() >= Most_White_Waiting)
                settle(Environment, C, l->Signet, work);
        }
        TGF_Dispose_Tree(painted, 0);
        return;
    }
    // The points the colour regions hold, against the converter's limit: a
    // painting that would go past it collects nothing and stops the run
    // (the union only keeps or drops the points it gets, but for its
    // crossings).
    // Waiting regions count with all their points until they are united.
    // White paint waiting where this one lies is taken out first.
    if (whiteMeets(sign, topBox(painted)))
        settle(Environment, C, sign, work);
    const int64_t points = pointsOf(painted);
    if (C.Point_Limit > 0 && C.Collected_Points + Waiting_Points + points > C.Point_Limit) {
        uniteAll(Environment, C);
        if (C.Collected_Points + points > C.Point_Limit) {
            TGF_Dispose_Tree(painted, 0);
            C.Limit_Reached = true;
            PS_Stop_Run(Environment, "limitcheck", Varying(op));
            return;
        }
    }
    TGF_Signet added;
    const bool empty = !sign->Contours;
    TGF_MinMax_Signet_Contour_Tree(&added, painted);
    if (!waitOrAppend(Environment, C, sign, painted, points, op)) {
        int64_t delta = 0;
        if (!combineIndexed(sign, painted, work, delta) && !work.Stopped)
            noteRefusal(Environment, op);
        C.Collected_Points += delta;
    }
    // A region that met many others (fills piled at one place, a stack of
    // them, the waiting ones among them) has the colour's waiting regions
    // united now: each later one would meet all of them, and one union of
    // a whole pile would test every pair of its edges.
    const auto w = waits().find(sign);
    if (w != waits().end() && !w->second.empty() && w->second.back().Met.size() >= Most_Met)
        settle(Environment, C, sign, work);
    joinBounds(sign, added.Bounds, empty);
}

} // namespace

PS_Item *PS_Converter_Paint_Combined(PS_Environment *Environment, PS_Converter &C, bool By_Color, bool Stroke,
                                     bool Union, bool Test_Flag)
{
    const bool evenOdd = Even_Odd && !Stroke && !Union;
    const Paint_Kind kind = Painting;
    Even_Odd = false;
    Painting = Paint_None;
    PS_Graphic_State *gs = PS_Get_Current_GState(Environment);
    // A stroke of width 0 is its path, as the other converters take it.
    const bool pen = kind == Paint_Stroke && gs && Half_Line_Width(gs) > 0;
    const bool region = (kind == Paint_Fill || pen) && By_Color && !Stroke && !Union && &C == &BE_Converter;
    std::vector<PS_Region_Piece> regionPieces; // the subpaths of the paint, for its region
    std::vector<bool> regionClosed;           // each closed by closepath
    // (room for a few subpaths at once rather than growing from one: a
    // glyph's outline has a few)
    if (region) {
        regionPieces.reserve(4);
        regionClosed.reserve(4);
    }
    TGF_Contour *evenOddTree = nullptr; // the subpaths of one eofill, nested among themselves
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    if (!g || !g->Path)
        return nullptr;
    // A colour's forest changed otherwise than by regions has the white
    // paint waiting for it taken out first.
    if (By_Color && !region && !whiteWaits().empty())
        uniteAll(Environment, BE_Converter);
    Environment->Contour_Count++;
    if ((!By_Color || (Stroke && Union)) && !Environment->Postscript_Sign)
        TGF_Create_Signet(Environment->Postscript_Sign, Varying(C.Name));
    const int32_t packed = static_cast<int32_t>(packedColor(g));
    TGF_Contour *tree = nullptr;
    for (PS_Path *p = g->Path; p && !C.Limit_Reached; p = p->Link) {
        if (!p->Contour)
            continue;
        const bool segments = p->Contour->Link != nullptr;
        TGF_Contour *c = nullptr;
        PS_Converter_Contour(Environment, C, p->Contour, Environment->Postscript_Sign, c);
        if (!c && region && kind == Paint_Stroke && segments)
            c = onePoint(p->Contour->Xm, p->Contour->Ym); // a subpath of no length: a round cap's dot
        if (!c)
            continue;
        if (By_Color && !region) {
            if (C.Point_Limit > 0 && C.Collected_Points + c->N > C.Point_Limit) {
                TGF_Dispose_Contour(c, 0);
                C.Limit_Reached = true;
                PS_Stop_Run(Environment, "limitcheck", Varying("fill"));
                break;
            }
            C.Collected_Points += c->N;
        }
        if (!By_Color)
            c->Color_Index = packed;
        TGF_Contour *piece = Stroke ? Stroke_Outline(g, c) : c;
        if (!piece)
            continue;
        if (By_Color) {
            // A region finds its colour's signet itself (white paint has none).
            TGF_Signet *sign = region ? nullptr : Get_Color_Sign(Environment);
            if (region) {
                regionPieces.push_back({piece, false});
                bool closed = false;
                for (const PS_Segment *s = p->Contour; s && !closed; s = s->Link)
                    closed = s->Segment_Type == PS_Closepath_Segment;
                regionClosed.push_back(closed);
            } else if (!sign)
                TGF_Dispose_Tree(piece, 0);
            else if (kind == Paint_Stroke && &C == &BE_Converter) {
                // A stroke of width 0: its path as a contour of its own at
                // the top level (counter-clockwise), nested into nothing,
                // so that the colour's region keeps its holes.
                if (PS_Region_Area(piece) < 0)
                    reverseContour(piece);
                PS_Region_Work spent = regionWork(Environment);
                settle(Environment, C, sign, spent);
                ForestIndex &I = forestIndex(sign);
                if (indexReady(I, sign)) {
                    TGF_Signet added;
                    const bool empty = !sign->Contours;
                    TGF_MinMax_Signet_Contour_Tree(&added, piece);
                    appendIndexed(I, sign, piece);
                    joinBounds(sign, added.Bounds, empty);
                } else {
                    insertStroke(sign, piece, true);
                }
            } else if (evenOdd)
                evenOddTree = TGF_Insert_Ordered_Ordered(evenOddTree, piece);
            else if (Union)
                Color_Insert_Union(sign, piece);
            else
                insertStroke(sign, piece, true);
        } else if (Union && Stroke) {
            TGF_Contour *u = nullptr;
            TGF_Union_Tree_Tree(tree, piece, u, 0);
            TGF_Dispose_Tree(tree, 0);
            TGF_Dispose_Tree(piece, 0);
            tree = u;
        } else {
            tree = TGF_Insert_Ordered_Ordered(tree, piece);
        }
    }
    if (!regionPieces.empty())
        paintRegion(Environment, C, regionPieces, regionClosed, kind == Paint_Stroke, evenOdd);
    if (evenOddTree) {
        orientEvenOdd(evenOddTree);
        if (TGF_Signet *sign = Get_Color_Sign(Environment))
            insertStroke(sign, evenOddTree, true);
        else
            TGF_Dispose_Tree(evenOddTree, 0);
    }
    if (evenOdd)
        orientEvenOdd(tree);
    if (tree && Environment->Postscript_Sign) {
        TGF_Signet *sign = Environment->Postscript_Sign;
        if (Union) {
            TGF_Contour *u = nullptr;
            TGF_Union_Tree_Tree(sign->Contours, tree, u, 0);
            TGF_Dispose_Tree(tree, 0);
            TGF_Dispose_Tree(sign->Contours, sign->VM_Zone);
            sign->Contours = To_ZQ(sign, u);
            Set_Metrics(sign);
        } else {
            if (Stroke) {
                // The outer contours clockwise, the inner ones
                // counter-clockwise (while the outlines are still lines and
                // arcs).
                TGF_Orient_Tree(tree, TGF_CW_Oriented, TGF_CCW_Oriented);
                tree = To_ZQ(sign, tree);
                Set_Tree_Color(tree, packed);
            }
            Color_Insert_Stroke(sign, tree);
        }
    } else if (tree) {
        TGF_Dispose_Tree(tree, 0);
    }
    PS_Item *err = PS_Function_newpath(Environment);
    PS_Deaccess_Item(Environment, err);
    if (C.PS_Angle_Error && Test_Flag)
        Environment->PS_Test_Mode_Toggle = true;
    return nullptr;
}

PS_Item *PS_To_BE_Color_Stroke_LW(PS_Environment *Environment)
{
    // The pen's outline as a region (curves flattened for the pen, arcs of
    // its caps and joins as cubic pieces), joined as a fill's is.
    if (Environment)
        Environment->PS_Running_Operator = "stroke";
    Painting = Paint_Stroke;
    return PS_Converter_Paint(Environment, BE_Converter, true);
}
PS_Item *PS_To_BE_Color_Stroke_Union(PS_Environment *Environment)
{
    return PS_Converter_Paint_Combined(Environment, BE_Converter, true, false, true, true);
}
PS_Item *PS_To_BE_Color_Fill_Union(PS_Environment *Environment) { return PS_To_BE_Color_Stroke_Union(Environment); }
PS_Item *PS_To_BE_Color_Eofill_Union(PS_Environment *Environment) { return PS_To_BE_Color_Stroke_Union(Environment); }
PS_Item *PS_To_BE_Color_Stroke_Union_LW(PS_Environment *Environment)
{
    return PS_Converter_Paint_Combined(Environment, BE_Converter, true, true, true, true);
}
PS_Item *PS_To_BE_Stroke_LW(PS_Environment *Environment)
{
    return PS_Converter_Paint_Combined(Environment, BE_Converter, false, true, false, true);
}
PS_Item *PS_To_BE_Stroke_Union(PS_Environment *Environment)
{
    return PS_Converter_Paint_Combined(Environment, BE_Converter, false, false, true, true);
}
PS_Item *PS_To_BE_Fill_Union(PS_Environment *Environment)
{
    return PS_Converter_Paint_Combined(Environment, BE_Converter, false, false, true, false);
}
PS_Item *PS_To_BE_Eofill_Union(PS_Environment *Environment) { return PS_To_BE_Fill_Union(Environment); }
PS_Item *PS_To_BE_Stroke_Union_LW(PS_Environment *Environment)
{
    return PS_Converter_Paint_Combined(Environment, BE_Converter, false, true, true, true);
}
