// Evaluation of LCx segments and corner rounding.
#include "tgf_roun.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "tgf_bnds.h"
#include "tgf_copy.h"
#include "tgf_ornt.h"
#include "tgf_remn.h"
#include "vm_util.h"
#include "util_out.h"

namespace {
// Evaluates points and tangents on LCx lines and arcs and rounds corners between them. Rounding
// pairs the records of a source contour with those of its copy, searches for touching circles on
// the source geometry and trims, frees and inserts records in the copy alone, so one rounding does
// not disturb the search for the next. The copy is then cleaned of null segments and its bounds
// are renewed. The tree and signet functions repeat this per contour and rebuild the nesting,
// while the interactive function merely reports the circle it finds.
const double Pi = 3.141592654;

// Gives a direction in 0 to 360 degrees, so (0,-1) yields 270 rather than -90. A zero vector
// yields 0.
double Polar_Degrees(double X, double Y)
{
    if (X == 0 && Y == 0)
        return 0;
    double a = std::atan2(Y, X) * 180 / Pi;
    if (a < 0)
        a += 360;
    return a;
}
} // namespace

// T is the fraction of the piece, 0 at its start and 1 at its end; values outside continue the
// line or circle. A null record leaves XC and YC as they were.
void TGF_LCx_Value(const LCx_Format_Decl *LCx, double T, double &XC, double &YC)
{
    if (!LCx)
        return;
    if (LCx->L_C == LC_Circle) {
        // Te is an unsigned sweep in degrees, so the sign of the radius supplies the direction.
        // For a start at (10,0) about the origin with Rad 10, Te 90 and T 0.5, the start is turned
        // by 45 degrees to about (7.07, 7.07).
        const double a = TGF_Sign_D(LCx->UU.U1.Rad) * T * LCx->Te * Pi / 180;
        const double dx = LCx->Xa - LCx->UU.U1.Xm, dy = LCx->Ya - LCx->UU.U1.Ym;
        const double c = std::cos(a), s = std::sin(a);
        XC = LCx->UU.U1.Xm + dx * c - dy * s;
        YC = LCx->UU.U1.Ym + dx * s + dy * c;
    } else {
        XC = LCx->Xa + T * LCx->UU.U0.Xn;
        YC = LCx->Ya + T * LCx->UU.U0.Yn;
    }
}

// Gives the direction of travel, not a uniform speed: a line returns its whole chord vector, an
// arc a vector of length 1. Callers can rely on the angle only.
void TGF_LCx_Value_Dt(const LCx_Format_Decl *LCx, double T, double &Xd, double &Yd)
{
    if (!LCx)
        return;
    if (LCx->L_C == LC_Line) {
        Xd = LCx->UU.U0.Xn;
        Yd = LCx->UU.U0.Yn;
    } else if (LCx->L_C == LC_Circle) {
        const double rad = LCx->UU.U1.Rad;
        if (rad == 0) {
            Xd = Yd = 0;
            return;
        }
        double x, y;
        TGF_LCx_Value(LCx, T, x, y);
        // Dividing by the signed radius both normalises the tangent and reverses it for clockwise
        // arcs. At (10,0) about the origin with Rad -10 the result is (0,-1).
        Xd = (LCx->UU.U1.Ym - y) / rad;
        Yd = (x - LCx->UU.U1.Xm) / rad;
    } else {
        utilOutputText("LCx^.L_C : CIRCLE\n");
    }
}

// Sweep from the first direction to the second, counter-clockwise for R >= 0 and clockwise
// otherwise. From 350 to 10 degrees it is 20 for positive R and 340 for negative R. Equal
// directions give 0, not a full turn.
double TGF_LL_Angle(double X1, double Y1, double X2, double Y2, double R)
{
    const double a1 = Polar_Degrees(X1, Y1), a2 = Polar_Degrees(X2, Y2);
    double d = R >= 0 ? a2 - a1 : a1 - a2;
    if (d < 0)
        d += 360;
    return d;
}

// Corner rounding of LCx contours: at a corner the circle of the given radius
// that touches both neighbouring pieces (or pieces beyond them over smooth
// joins), the pieces trimmed to the touching points and the circle's arc put
// between them in pieces of about 15 degrees.
namespace {

// Joints that turn by this much or less count as smooth: they are not rounded, and a search may
// pass over them.
const double Corner_Degrees = 2.0;
// Stands for a missing parameter; it lies far outside 0 to 1, so the range tests reject it.
const double No_Par = 1e35;

// Signed angle in degrees from the first vector to the second, positive to the left. It is 0 when
// either vector has no length, so such a joint does not become a corner.
double Angle(double X1, double Y1, double X2, double Y2)
{
    const double cr = X1 * Y2 - Y1 * X2, dt = X1 * X2 + Y1 * Y2;
    if (cr == 0 && dt == 0)
        return 0;
    return std::atan2(cr, dt) * 180 / Pi;
}

// The turn in degrees from S1's end to S2's start.
double Turn(const LCx_Format_Decl *S1, const LCx_Format_Decl *S2)
{
    // The zeros matter when a record yields no direction, since TGF_LCx_Value_Dt then leaves its
    // outputs alone and Angle returns 0.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    TGF_LCx_Value_Dt(S1, 1.0, x1, y1);
    TGF_LCx_Value_Dt(S2, 0.0, x2, y2);
    return Angle(x1, y1, x2, y2);
}

bool Is_Corner(const LCx_Format_Decl *S1, const LCx_Format_Decl *S2)
{
    return std::fabs(Turn(S1, S2)) > Corner_Degrees;
}

// Result of one attempt: T1 and T2 are the fractions of the first and second piece where the
// circle touches, Xm and Ym its centre. The numbers may be partly filled after a failure, so
// callers go by Valid.
struct Touch {
    double T1 = No_Par, T2 = -No_Par, Xm = 0, Ym = 0;
    bool Valid = false;
};

// The ends are excluded so that both pieces keep some length after trimming.
bool Open01(double T)
{
    return T > 0 && T < 1;
}

// The intersections of two circles through their radical line; the first
// has the smaller y when the centres share y, else the larger x.
bool CircleCircle_Cut(double XM1, double YM1, double R1, double XM2, double YM2, double R2, double &XC1,
                      double &YC1, double &XC2, double &YC2)
{
    const double dx = XM2 - XM1, dy = YM2 - YM1;
    if (std::fabs(dx) <= 1e-5 && std::fabs(dy) <= 1e-5)
        return false;
    // The radical line is vertical here, and the slope form below would divide by dy. For centres
    // (0,0) and (6,0) with radii 5, x is 3 and h is 16, which gives (3,-4) and (3,4).
    if (std::fabs(dy) <= 1e-5) {
        const double x = (XM2 * XM2 - XM1 * XM1 + R1 * R1 - R2 * R2) / (2 * dx);
        // A negative h means the circles do not meet. When they touch, h is 0 and both results are
        // the same point.
        const double h = R1 * R1 - (x - XM1) * (x - XM1);
        if (h < 0)
            return false;
        const double s = std::sqrt(h);
        XC1 = XC2 = x;
        YC1 = YM1 - s;
        YC2 = YM1 + s;
        return true;
    }
    // Points on the radical line: y = k x + q.
    const double k = -dx / dy, q = (XM2 * XM2 + YM2 * YM2 - XM1 * XM1 - YM1 * YM1 + R1 * R1 - R2 * R2) / (2 * dy);
    // Putting y = k x + q into the first circle's equation leaves this quadratic in x; a negative
    // discriminant means no common point.
    const double a = 1 + k * k, b = 2 * (k * (q - YM1) - XM1), c = XM1 * XM1 + (q - YM1) * (q - YM1) - R1 * R1;
    const double disc = b * b - 4 * a * c;
    if (disc < 0)
        return false;
    const double s = std::sqrt(disc);
    XC1 = (-b + s) / (2 * a);
    XC2 = (-b - s) / (2 * a);
    YC1 = k * XC1 + q;
    YC2 = k * XC2 + q;
    return true;
}

// The fraction of an arc's sweep from its start to the direction of (X, Y).
double Arc_Fraction(const LCx_Format_Decl *C, double X, double Y)
{
    // An arc without sweep has no fractions, and the division below needs a Te other than 0.
    if (C->Te == 0)
        return -No_Par;
    // The result is never negative. On a sweep of 90 degrees a direction 45 degrees in gives 0.5,
    // while one 10 degrees before the start gives 350 / 90, about 3.9, which Open01 rejects just
    // like a point past the end.
    return TGF_LL_Angle(C->Xa - C->UU.U1.Xm, C->Ya - C->UU.U1.Ym, X - C->UU.U1.Xm, Y - C->UU.U1.Ym, C->UU.U1.Rad) /
           C->Te;
}

// Shifts both lines sideways by Offset, to the right of travel when positive, and takes their
// intersection as the centre. Since each shift is perpendicular, the parameter of the centre on a
// shifted line is also that of the touching point on the original.
Touch Rnd_L_L_Segment(const LCx_Format_Decl *S1, const LCx_Format_Decl *S2, double Offset)
{
    Touch t;
    const double x1 = S1->UU.U0.Xn, y1 = S1->UU.U0.Yn, x2 = S2->UU.U0.Xn, y2 = S2->UU.U0.Yn;
    const double l1 = std::sqrt(x1 * x1 + y1 * y1), l2 = std::sqrt(x2 * x2 + y2 * y2);
    if (l1 == 0 || l2 == 0)
        return t;
    // For (0,0) to (10,0), then up to (10,10) with Offset -2, the shifted lines start at (0,2) and
    // (8,0). They meet at (8,2), with T1 = 0.8 and T2 = 0.2.
    const double ax = S1->Xa + Offset * y1 / l1, ay = S1->Ya - Offset * x1 / l1;
    const double bx = S2->Xa + Offset * y2 / l2, by = S2->Ya - Offset * x2 / l2;
    // ax + T1 x1 = bx + T2 x2, ay + T1 y1 = by + T2 y2.
    const double det = x1 * (-y2) - (-x2) * y1;
    // Parallel lines have no single intersection, and the division by det needs this test.
    if (std::fabs(det) <= 1e-16)
        return t;
    const double rx = bx - ax, ry = by - ay;
    t.T1 = (rx * (-y2) - (-x2) * ry) / det;
    t.T2 = (x1 * ry - y1 * rx) / det;
    t.Xm = ax + t.T1 * x1;
    t.Ym = ay + t.T1 * y1;
    t.Valid = Open01(t.T1) && Open01(t.T2);
    return t;
}

// Line L and arc C; T1 on the line, T2 on the arc.
Touch Rnd_L_C_Segment(const LCx_Format_Decl *L, const LCx_Format_Decl *C, double Offset, bool Changed)
{
    Touch t;
    const double rad = C->UU.U1.Rad, r2 = rad + Offset;
    // The same offset that shifts the line enlarges or shrinks the arc. If it shrinks the radius
    // through zero, as Rad -3 with Offset 5 does, the circle does not fit inside the arc and there
    // is no touch.
    if (TGF_Sign_D(r2) != TGF_Sign_D(rad))
        return t;
    const double xn = L->UU.U0.Xn, yn = L->UU.U0.Yn, a = xn * xn + yn * yn;
    const double len = std::sqrt(a);
    if (len == 0)
        return t;
    const double px = L->Xa + Offset * yn / len, py = L->Ya - Offset * xn / len;
    const double dx = px - C->UU.U1.Xm, dy = py - C->UU.U1.Ym;
    // Coefficients of the quadratic in the line's parameter for the points where the shifted line
    // meets the circle of radius r2.
    const double b = 2 * (dx * xn + dy * yn), c = dx * dx + dy * dy - r2 * r2;
    double root;
    if (a <= 1e-16) {
        if (b == 0)
            return t;
        root = -c / b;
    } else {
        // A line that misses the circle or barely grazes it is turned down as well.
        const double disc = b * b - 4 * a * c;
        if (disc <= 1e-16)
            return t;
        const double s = std::sqrt(disc), small = (-b - s) / (2 * a), large = (-b + s) / (2 * a);
        // The line generally meets the circle twice, and the signs of Offset and r2 decide which
        // meeting is the centre. Changed says that the arc comes before the line, which calls for
        // the other one.
        bool take_small = TGF_Sign_D(Offset) == TGF_Sign_D(r2);
        if (Changed)
            take_small = !take_small;
        root = take_small ? small : large;
    }
    t.T1 = root;
    t.Xm = px + root * xn;
    t.Ym = py + root * yn;
    const double vx = t.Xm - C->UU.U1.Xm, vy = t.Ym - C->UU.U1.Ym, vl = std::sqrt(vx * vx + vy * vy);
    if (vl == 0)
        return t;
    // The touching point lies on the ray from the arc's centre through the rounding circle's
    // centre, at the arc's own radius.
    const double ar = std::fabs(rad);
    t.T2 = Arc_Fraction(C, C->UU.U1.Xm + vx * ar / vl, C->UU.U1.Ym + vy * ar / vl);
    t.Valid = Open01(t.T1) && Open01(t.T2);
    return t;
}

// Both radii change by the same signed offset, and the points where the resulting circles cut are
// the candidate centres.
Touch Rnd_C_C_Segment(const LCx_Format_Decl *C1, const LCx_Format_Decl *C2, double Offset)
{
    Touch t;
    const double r1 = C1->UU.U1.Rad + Offset, r2 = C2->UU.U1.Rad + Offset;
    if (TGF_Sign_D(r1) != TGF_Sign_D(C1->UU.U1.Rad) || TGF_Sign_D(r2) != TGF_Sign_D(C2->UU.U1.Rad))
        return t;
    double x[2], y[2];
    if (!CircleCircle_Cut(C1->UU.U1.Xm, C1->UU.U1.Ym, std::fabs(r1), C2->UU.U1.Xm, C2->UU.U1.Ym, std::fabs(r2), x[0],
                          y[0], x[1], y[1]))
        return t;
    int best = -1;
    double f1[2], f2[2];
    for (int i = 0; i < 2; ++i) {
        f1[i] = Arc_Fraction(C1, x[i], y[i]);
        f2[i] = Arc_Fraction(C2, x[i], y[i]);
        // Of two usable cuts the one with the larger fraction on the first arc wins, as it is
        // nearer to the joint at that arc's end.
        if (Open01(f1[i]) && Open01(f2[i]) && (best < 0 || f1[i] > f1[best]))
            best = i;
    }
    if (best < 0)
        return t;
    t.T1 = f1[best];
    t.T2 = f2[best];
    t.Xm = x[best];
    t.Ym = y[best];
    // Stricter than the test in the loop: a touch within the first thousandth of either arc is
    // refused, and the other cut is not tried afterwards.
    t.Valid = t.T1 > 0.001 && t.T1 < 1 && t.T2 > 0.001 && t.T2 < 1;
    return t;
}

Touch Touching_Circle(const LCx_Format_Decl *S1, const LCx_Format_Decl *S2, double Offset)
{
    if (S1->L_C == LC_Line && S2->L_C == LC_Line)
        return Rnd_L_L_Segment(S1, S2, Offset);
    if (S1->L_C == LC_Line)
        return Rnd_L_C_Segment(S1, S2, Offset, false);
    if (S2->L_C == LC_Line) {
        // The line-arc routine expects the line first, so the arguments are exchanged and the two
        // fractions are put back in contour order.
        Touch t = Rnd_L_C_Segment(S2, S1, Offset, true);
        std::swap(t.T1, t.T2);
        return t;
    }
    return Rnd_C_C_Segment(S1, S2, Offset);
}

// Derives sweep or direction vector and the box from the end points, and keeps centre and radius.
// It must follow each change of an end point, since evaluation relies on these values.
void Recompute(LCx_Format_Decl *S)
{
    if (S->L_C == LC_Circle) {
        S->Te = TGF_LL_Angle(S->Xa - S->UU.U1.Xm, S->Ya - S->UU.U1.Ym, S->Xe - S->UU.U1.Xm, S->Ye - S->UU.U1.Ym,
                             S->UU.U1.Rad);
        TGF_MinMax_Circle_Bounds_D(S->Bounds, S->Xa, S->Ya, S->Xe, S->Ye, S->UU.U1.Xm, S->UU.U1.Ym, S->UU.U1.Rad);
    } else {
        S->UU.U0.Xn = S->Xe - S->Xa;
        S->UU.U0.Yn = S->Ye - S->Ya;
        Init_Bounds(S->Bounds);
        TGF_MinMax_Bounds_D(S->Bounds, S->Xa, S->Ya);
        TGF_MinMax_Bounds_D(S->Bounds, S->Xe, S->Ye);
    }
}

// Trims Rnd1 to end at B1 and Rnd2 to start at B2, frees the records
// between them and links in the arc about M from B1 to B2.
void Insert_Circle_Segment(TGF_Contour *Copy, LCx_Format_Decl *Rnd1, double B1x, double B1y, double D1x,
                           double D1y, LCx_Format_Decl *Rnd2, double B2x, double B2y, double D2x, double D2y,
                           double Mx, double My, double R, uint32_t Zone)
{
    Rnd1->Xe = B1x;
    Rnd1->Ye = B1y;
    Recompute(Rnd1);
    for (LCx_Format_Decl *s = Rnd1->Link[0]; s && s != Rnd2;) {
        LCx_Format_Decl *next = s->Link[0];
        // If the contour's head is among the swallowed records it moves to Rnd1 before the record
        // is freed.
        if (Copy->UU.LCx_Data == s)
            Copy->UU.LCx_Data = Rnd1;
        VM_Free(sizeof(LCx_Format_Decl), s, Zone);
        --Copy->N;
        s = next;
    }
    // The trimmed pieces are linked directly first, so the chain is whole even if no record can be
    // allocated for the arc.
    Rnd1->Link[0] = Rnd2;
    Rnd2->Link[1] = Rnd1;
    Rnd2->Xa = B2x;
    Rnd2->Ya = B2y;
    Recompute(Rnd2);
    const double a = Angle(D1x, D1y, D2x, D2y);
    // Rounds to the nearest count with at least one piece: 90 degrees give 6 pieces, 40 degrees
    // give 3 of about 13.3, and 5 degrees give 1.
    const int n = std::max(1, int(std::floor(std::fabs(a) / 15 + 0.5)));
    const double step = a / n * Pi / 180, c = std::cos(step), s = std::sin(step);
    // Radius vector of the current start. Each pass turns it by one step, and the end of one piece
    // becomes the start of the next.
    double vx = B1x - Mx, vy = B1y - My;
    LCx_Format_Decl *prev = Rnd1;
    for (int i = 0; i < n; ++i) {
        const double wx = vx * c - vy * s, wy = vx * s + vy * c;
        LCx_Format_Decl *g = nullptr;
        VM_Get(sizeof(LCx_Format_Decl), g, Zone);
        if (!g)
            break;
        g->L_C = LC_Circle;
        g->Xa = Mx + vx;
        g->Ya = My + vy;
        // The last piece ends on Rnd2's new start.
        g->Xe = i == n - 1 ? B2x : Mx + wx;
        g->Ye = i == n - 1 ? B2y : My + wy;
        g->UU.U1.Xm = Mx;
        g->UU.U1.Ym = My;
        // The offset is negative for a left turn, while an arc turning left has a positive radius,
        // so offset -2 gives Rad 2.
        g->UU.U1.Rad = -R;
        Recompute(g);
        // Each new record goes between the previous one and Rnd2, so the links are consistent
        // after every pass.
        g->Link[1] = prev;
        g->Link[0] = Rnd2;
        prev->Link[0] = g;
        Rnd2->Link[1] = g;
        prev = g;
        ++Copy->N;
        vx = wx;
        vy = wy;
    }
}

enum class Round_Mode { All, Selected };

// Rounds the corners of the copy Copy of Source (records in step through
// Map) at every corner (All) or at the selected ones.
void Round_Walk(TGF_Contour *Source, TGF_Contour *Copy, std::unordered_map<LCx_Format_Decl *, LCx_Format_Decl *> &Map,
                double Inner_Rad, double Outer_Rad, Round_Mode Mode, uint32_t Zone)
{
    LCx_Format_Decl *first = Source->UU.LCx_Data;
    if (!first || !first->Link[0] || first->Link[0] == first)
        return;
    // A predecessor on the first record marks a ring; an open chain has none there.
    const bool closed = first->Link[1] != nullptr;
    // P1 limits the backward search and P2 the forward search, so that a rounding does not reach
    // into pieces already used by another.
    LCx_Format_Decl *P1 = closed ? first->Link[0] : nullptr, *P2 = closed ? first : nullptr;
    bool rounded_once = false;
    LCx_Format_Decl *lcx1 = first;
    for (int guard = 0; lcx1 && guard < (1 << 30); ++guard) {
        LCx_Format_Decl *lcx2 = lcx1->Link[0];
        if (!lcx2)
            break;
        // In a ring the joint from the last record to the first is the final one to treat.
        bool stop_after = lcx2 == first;
        const double turn = Turn(lcx1, lcx2);
        // In Selected mode the flag is read from the record after the joint.
        const bool wanted = std::fabs(turn) > Corner_Degrees && (Mode == Round_Mode::All || lcx2->Rnd_Flag);
        if (wanted) {
            if (Mode == Round_Mode::Selected)
                lcx1->Cusps = lcx2->Cusps = true;
            // A left turn uses the outer radius and a right turn the inner one; the sign puts the
            // centre on the side the contour turns to. A radius of 0 skips the search and leaves
            // the corner as it is.
            const double offset = turn > 0 ? -std::fabs(Outer_Rad) : std::fabs(Inner_Rad);
            // The search begins with the two pieces at the corner. When they are too short for the
            // circle it moves t1 back over smooth joints, then t2 forward by one with t1 starting
            // over.
            LCx_Format_Decl *t1 = lcx1, *t2 = lcx2;
            while (offset != 0) {
                const Touch t = Touching_Circle(t1, t2, offset);
                if (t.Valid) {
                    double b1x, b1y, d1x, d1y, b2x, b2y, d2x, d2y;
                    TGF_LCx_Value(t1, t.T1, b1x, b1y);
                    TGF_LCx_Value_Dt(t1, t.T1, d1x, d1y);
                    TGF_LCx_Value(t2, t.T2, b2x, b2y);
                    TGF_LCx_Value_Dt(t2, t.T2, d2x, d2y);
                    LCx_Format_Decl *r1 = Map[t1], *r2 = Map[t2];
                    // Either entry is null when an earlier rounding has swallowed that record, and
                    // then nothing is inserted.
                    if (r1 && r2)
                        Insert_Circle_Segment(Copy, r1, b1x, b1y, d1x, d1y, r2, b2x, b2y, d2x, d2y, t.Xm, t.Ym, offset,
                                              Zone);
                    // The copies of the records in between have been freed, so their entries are
                    // cleared to prevent later use.
                    for (LCx_Format_Decl *s = t1->Link[0]; s && s != t2; s = s->Link[0])
                        Map[s] = nullptr;
                    P1 = t2->Link[1];
                    // P2 is set at the first rounding only, because that is the one the walk meets
                    // again when it comes round a ring, whereas P1 follows each rounding.
                    if (!rounded_once) {
                        rounded_once = true;
                        P2 = t1->Link[0];
                        if (r1)
                            Copy->UU.LCx_Data = r1;
                    }
                    // The walk resumes at the piece where the new arc ends and passes over the
                    // joints that were swallowed.
                    lcx2 = t2;
                    break;
                }
                // Stops on the source records: corners, the records already
                // used by a rounding, and the contour's other end. The
                // corner is judged at the joint itself: the Cusps marks are
                // on records, and a short piece whose far end is smooth lies
                // between two marked records when the next piece ends in a
                // corner too, so that the marks would stop a search the
                // joint allows.
                const bool cusp1 = !t1->Link[1] || Is_Corner(t1->Link[1], t1);
                const bool cusp2 = !t2->Link[0] || Is_Corner(t2, t2->Link[0]);
                bool back_stop, fwd_stop, wrap_stop;
                if (Mode == Round_Mode::All) {
                    back_stop = !t1->Link[1] || t1->Link[1] == P1 || t1->Link[1] == t2 || cusp1;
                    fwd_stop = !t2->Link[0] || t2->Link[0] == P2 || t2->Link[0] == lcx1 || cusp2;
                    wrap_stop = P1 && P2 && P1->Link[0] == t1 && P2->Link[1] == t2;
                } else {
                    back_stop = !t1->Link[1] || t1 == P1 || t1->Link[1] == t2 || cusp1;
                    fwd_stop = !t2->Link[0] || t2 == P2 || t2->Link[0] == lcx1 || cusp2;
                    wrap_stop = P1 && P2 && t1 == P1 && t2 == P2;
                }
                // Both searches stand at their limits, so no pair of pieces is left to try.
                if (wrap_stop)
                    break;
                if (!back_stop) {
                    t1 = t1->Link[1];
                    continue;
                }
                if (fwd_stop)
                    break;
                t2 = t2->Link[0];
                t1 = lcx1;
                // The forward search has gone past the contour's start, so this corner is the last
                // one of the walk.
                if (t2 == first)
                    stop_after = true;
            }
        }
        if (stop_after || (closed && lcx2 == first))
            break;
        // Past the first record: the walk has gone round.
        bool wrapped = false;
        for (LCx_Format_Decl *s = lcx1->Link[0]; s && s != lcx2; s = s->Link[0])
            if (s == first)
                wrapped = true;
        if (wrapped)
            break;
        lcx1 = lcx2;
    }
}

// Pairs records purely by position, which requires both chains to have the same order. It stops at
// the end of either chain or when the source ring closes.
void Map_Records(LCx_Format_Decl *Source, LCx_Format_Decl *Copy,
                 std::unordered_map<LCx_Format_Decl *, LCx_Format_Decl *> &Map)
{
    LCx_Format_Decl *s = Source, *c = Copy;
    while (s && c) {
        Map[s] = c;
        s = s->Link[0];
        c = c->Link[0];
        if (s == Source)
            break;
    }
}

void Clean(TGF_Contour *C, uint32_t Zone)
{
    // Trimming can leave pieces with next to no length; the box is computed after they are gone.
    TGF_Remove_LCx_Nullsegment(C, 1e-12, Zone);
    TGF_MinMax_Contour(C);
}

} // namespace

// Returns a new rounded contour, or null for a contour that is not LCx or is empty. The source
// keeps its geometry, but its Cusps marks are set.
TGF_Contour *TGF_Round_Contour(TGF_Signet *Rnd_Sign, TGF_Contour *LCx_Contour, float Inner_Rad, float Outer_Rad)
{
    if (!LCx_Contour || LCx_Contour->Contour_Type != LCx_Format || !LCx_Contour->UU.LCx_Data)
        return nullptr;
    LCx_Format_Decl *first = LCx_Contour->UU.LCx_Data;
    for (LCx_Format_Decl *s = first; s && s->Link[0];) {
        if (Is_Corner(s, s->Link[0]))
            s->Cusps = s->Link[0]->Cusps = true;
        s = s->Link[0];
        if (s == first)
            break;
    }
    TGF_Contour *copy = TGF_Copy_Contour(Rnd_Sign, LCx_Contour);
    if (!copy)
        return nullptr;
    // Has to be the zone the copy lives in, since rounding frees and allocates records of the copy
    // there.
    const uint32_t zone = Rnd_Sign ? Rnd_Sign->VM_Zone : 0;
    std::unordered_map<LCx_Format_Decl *, LCx_Format_Decl *> map;
    Map_Records(first, copy->UU.LCx_Data, map);
    Round_Walk(LCx_Contour, copy, map, Inner_Rad, Outer_Rad, Round_Mode::All, zone);
    Clean(copy, zone);
    return copy;
}

// Rounds Rnd_Contour in place. It must still match LCx_Contour record for record on entry, because
// the two are paired by position.
void TGF_Round_Contour_Selected(TGF_Signet *Rnd_Sign, TGF_Contour *Rnd_Contour, TGF_Contour *LCx_Contour,
                                float Inner_Rad, float Outer_Rad)
{
    if (!Rnd_Contour || !LCx_Contour || LCx_Contour->Contour_Type != LCx_Format ||
        Rnd_Contour->Contour_Type != LCx_Format || !LCx_Contour->UU.LCx_Data)
        return;
    const uint32_t zone = Rnd_Sign ? Rnd_Sign->VM_Zone : 0;
    std::unordered_map<LCx_Format_Decl *, LCx_Format_Decl *> map;
    Map_Records(LCx_Contour->UU.LCx_Data, Rnd_Contour->UU.LCx_Data, map);
    Round_Walk(LCx_Contour, Rnd_Contour, map, Inner_Rad, Outer_Rad, Round_Mode::Selected, zone);
    Clean(Rnd_Contour, zone);
}

namespace {
// With Siblings false only C itself is handled at this level, but its inner contours are still
// rounded with all their siblings.
TGF_Contour *Round_Level(TGF_Signet *Rnd_Sign, TGF_Contour *C, float Inner_Rad, float Outer_Rad, bool Siblings)
{
    TGF_Contour *head = nullptr, **link = &head;
    for (; C; C = Siblings ? C->Next_Contour[1] : nullptr) {
        TGF_Contour *r = TGF_Round_Contour(Rnd_Sign, C, Inner_Rad, Outer_Rad);
        TGF_Contour *inner = Round_Level(Rnd_Sign, C->Next_Contour[0], Inner_Rad, Outer_Rad, true);
        // A contour that gives no rounded copy drops out together with its inner contours, whose
        // finished copies are disposed of here.
        if (!r) {
            TGF_Dispose_Tree(inner, Rnd_Sign ? Rnd_Sign->VM_Zone : 0);
            continue;
        }
        r->Next_Contour[0] = inner;
        r->Next_Contour[1] = nullptr;
        *link = r;
        // Appending through the link keeps the siblings in source order.
        link = &r->Next_Contour[1];
    }
    return head;
}
} // namespace

TGF_Contour *TGF_Round_Tree(TGF_Signet *Rnd_Sign, TGF_Contour *LCx_Contour, float Inner_Rad, float Outer_Rad)
{
    return Round_Level(Rnd_Sign, LCx_Contour, Inner_Rad, Outer_Rad, true);
}

TGF_Contour *TGF_Round_Subtree(TGF_Signet *Rnd_Sign, TGF_Contour *LCx_Contour, float Inner_Rad, float Outer_Rad)
{
    return Round_Level(Rnd_Sign, LCx_Contour, Inner_Rad, Outer_Rad, false);
}

// Builds a separate signet that carries over the listed metrics and receives the rounded forest. A
// null source, or a signet that cannot be created, gives null.
TGF_Signet *TGF_Round_Sign(TGF_Signet *LCx_Sign, float Inner_Rad, float Outer_Rad)
{
    if (!LCx_Sign)
        return nullptr;
    TGF_Signet *s = nullptr;
    TGF_Create_Signet(s, LCx_Sign->Signet_Name);
    if (!s)
        return nullptr;
    s->Copy_on_Ref = LCx_Sign->Copy_on_Ref;
    s->Bounds = LCx_Sign->Bounds;
    s->X_Lsb = LCx_Sign->X_Lsb;
    s->X_Rsb = LCx_Sign->X_Rsb;
    s->L_Min = LCx_Sign->L_Min;
    s->R_Max = LCx_Sign->R_Max;
    s->X_Ref = LCx_Sign->X_Ref;
    s->Y_Ref = LCx_Sign->Y_Ref;
    s->Contours = TGF_Round_Tree(s, LCx_Sign->Contours, Inner_Rad, Outer_Rad);
    return s;
}

Boolean TGF_Round_Locate_LCx_Segments(TGF_Contour *LCx_Contour, double X, double Y, LCx_Format_Decl *&LCx1,
                                      LCx_Format_Decl *&LCx2)
{
    if (!LCx_Contour || LCx_Contour->Contour_Type != LCx_Format)
        return false;
    LCx_Format_Decl *first = LCx_Contour->UU.LCx_Data;
    if (!first || !first->Link[0] || first->Link[0] == first)
        return false;
    for (LCx_Format_Decl *s = first; s && s->Link[0];) {
        const double dx = s->Xe - X, dy = s->Ye - Y;
        // The distance is compared squared, so a joint is hit within 0.1 of (X, Y). The first hit
        // decides: if it is smooth, the result is false without looking further, and LCx1 and LCx2
        // stay unset.
        if (dx * dx + dy * dy < 0.01) {
            if (!Is_Corner(s, s->Link[0]))
                return false;
            LCx1 = s;
            LCx2 = s->Link[0];
            return true;
        }
        s = s->Link[0];
        if (s == first)
            break;
    }
    return false;
}

// Runs the corner search for one joint and one radius without changing the contour. The outputs
// are written only when the result is true.
Boolean TGF_Round_Interactive(TGF_Contour *LCx_Contour, LCx_Format_Decl *LCx1, LCx_Format_Decl *LCx2, float Radius,
                              double &Cx, double &Cy, double &Bx1, double &By1, double &Bx2, double &By2)
{
    if (!LCx_Contour || LCx_Contour->Contour_Type != LCx_Format || !LCx_Contour->UU.LCx_Data || !LCx1 || !LCx2 ||
        LCx1 == LCx2)
        return false;
    const double turn = Turn(LCx1, LCx2);
    if (std::fabs(turn) <= Corner_Degrees || Radius == 0)
        return false;
    const double offset = turn > 0 ? -std::fabs(Radius) : std::fabs(Radius);
    const bool closed = LCx_Contour->UU.LCx_Data->Link[1] != nullptr;
    LCx_Format_Decl *t1 = LCx1, *t2 = LCx2;
    for (int guard = 0; guard < (1 << 30); ++guard) {
        const Touch t = Touching_Circle(t1, t2, offset);
        if (t.Valid) {
            Cx = t.Xm;
            Cy = t.Ym;
            TGF_LCx_Value(t1, t.T1, Bx1, By1);
            TGF_LCx_Value(t2, t.T2, Bx2, By2);
            return true;
        }
        // In a ring both searches have now used up the pieces available to them.
        if (closed && t1 == LCx2->Link[0] && t2 == LCx1->Link[1])
            return false;
        LCx_Format_Decl *p = t1->Link[1];
        // Backward steps come first and cross only smooth joints, stopping before the other piece
        // of the pair.
        if (p && p != t2 && !(closed && p == LCx2) && std::fabs(Turn(p, t1)) < Corner_Degrees) {
            t1 = p;
            continue;
        }
        LCx_Format_Decl *n = t2->Link[0];
        if (!n || n == LCx1 || std::fabs(Turn(t2, n)) >= Corner_Degrees)
            return false;
        // Once the second piece has moved on, the first starts again at the corner, so the nearest
        // pairs are tried before more distant ones.
        t1 = LCx1;
        t2 = n;
    }
    return false;
}
