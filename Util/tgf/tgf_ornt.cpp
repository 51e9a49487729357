// Orientation, vertex angles and circle geometry.
#include "tgf_ornt.h"

#include <cmath>
#include <utility>

namespace {

// Finds which way closed line-and-arc contours run, reverses them on request and measures the turn
// at single vertices. The work rests on tangents: they stand at right angles to the radii of an
// arc, and the signed angles between successive tangents are summed around the contour. The tree
// operations swap the wanted directions at each nesting level, so they give outer and inner
// contours their directions only in a forest nested by containment. Contour_Orientation keeps the
// result and is read before anything is recomputed, so it must be renewed when the points change.
// The last two functions compare and turn directions given as cosine and sine.
const double Pi = 3.141592654;

struct Vec {
    double x, y;
};

// Signed turn from A to B in radians, positive counter-clockwise; the lengths cancel out, so the
// vectors need not be normalised.
double Angle_Between(Vec A, Vec B)
{
    const double cross = A.x * B.y - A.y * B.x, dot = A.x * B.x + A.y * B.y;
    // A zero vector, as from a segment without length, counts as no turn; atan2 could otherwise
    // yield pi for a negative zero.
    return cross == 0 && dot == 0 ? 0 : std::atan2(cross, dot);
}

// The tolerance grows with the second point and is absolute near zero: with Eps 1e-6 it is 1e-6 at
// coordinate 0 and 1e-4 at 99.
bool Same_Point(double X0, double Y0, double X1, double Y1, double Eps)
{
    return std::fabs(X0 - X1) < Eps * (std::fabs(X1) + 1) && std::fabs(Y0 - Y1) < Eps * (std::fabs(Y1) + 1);
}

// Start and end tangents of the LC segment from (Xa, Ya) to element E.
void LC_Tangents(float Xa, float Ya, const LC_Format_Decl *E, Vec &T1, Vec &T2)
{
    // Dx, Dy overlay Cx, Cy in the union, so this reads the end point of a line and of an arc
    // alike.
    const float Xe = E->UU.U0.Dx, Ye = E->UU.U0.Dy;
    float xm, ym;
    if (E->L_C == LC_Circle && TGF_Circle_Middlepoint(Xa, Ya, Xe, Ye, E->UU.U1.R, xm, ym)) {
        const double s = TGF_Sign(E->UU.U1.R);
        // The radius vector turned by 90 degrees, reversed for a clockwise arc. From (1, 0) to (0,
        // 1) with R = 1 the centre is (0, 0), so T1 = (0, 1) and T2 = (-1, 0).
        T1 = {s * (ym - Ya), s * (Xa - xm)};
        T2 = {s * (ym - Ye), s * (Xe - xm)};
    } else {
        // Also taken by an arc whose end points coincide: both tangents are then zero and add no
        // turn.
        T1 = T2 = {static_cast<double>(Xe) - Xa, static_cast<double>(Ye) - Ya};
    }
}

void LCx_Tangents(const LCx_Format_Decl *S, Vec &T1, Vec &T2)
{
    if (S->L_C == LC_Circle) {
        const double s = TGF_Sign_D(S->UU.U1.Rad);
        T1 = {s * (S->UU.U1.Ym - S->Ya), s * (S->Xa - S->UU.U1.Xm)};
        T2 = {s * (S->UU.U1.Ym - S->Ye), s * (S->Xe - S->UU.U1.Xm)};
    } else {
        T1 = T2 = {S->UU.U0.Xn, S->UU.U0.Yn};
    }
}

TGF_Orientation_Type From_Phi(double Phi)
{
    // One simple loop turns by 2 pi in total, but the turns of a figure of eight cancel; a sum
    // this near zero has no direction.
    if (std::fabs(Phi) < 1e-6)
        return TGF_Unknown_Oriented;
    return Phi > 0 ? TGF_CCW_Oriented : TGF_CW_Oriented;
}

// Visits a contour, then its descendants, then its siblings; only nesting costs recursion depth, a
// long sibling row does not.
template <typename F> void For_Forest(TGF_Contour *Contour, F &&Action)
{
    for (; Contour; Contour = Contour->Next_Contour[1]) {
        Action(Contour);
        For_Forest(Contour->Next_Contour[0], Action);
    }
}

// Goes from the chord's midpoint at right angles to the chord, to its left for R > 0. For (0, 0)
// to (6, 0) and R = 5, D2 = 25 - 9 = 16 and f = 2/3, which gives the centre (3, 4); R = -5 gives
// (3, -4). On false, XM and YM are left untouched.
bool Middlepoint_F(float X1, float Y1, float X2, float Y2, float R, double Min_D1, float &XM, float &YM)
{
    const float DX = X2 - X1, DY = Y2 - Y1;
    const double D1 = static_cast<double>(DX) * DX + static_cast<double>(DY) * DY;
    // Written as a negation so that a NaN length is refused along with a zero one, before the
    // division by D1.
    if (!(D1 > 0) || D1 < Min_D1)
        return false;
    double D2 = static_cast<double>(R) * R - D1 / 4;
    // Rounding can leave a tiny remainder for a half circle; zero puts its centre exactly on the
    // chord.
    if (std::fabs(D2) < 1e-12)
        D2 = 0;
    // No circle of radius |R| passes through both points when |R| is less than half the chord; the
    // root must still get a non-negative value.
    if (D2 < 0)
        D2 = -D2;
    const double f = TGF_Sign(R) * std::sqrt(D2 / D1);
    XM = static_cast<float>((static_cast<double>(X1) + X2) / 2 - DY * f);
    YM = static_cast<float>((static_cast<double>(Y1) + Y2) / 2 + DX * f);
    return true;
}

// D2 hands back the squared distance from the chord to the centre, non-negative, for the height
// computation; it is not set when the end points coincide.
bool Middlepoint_D(double X1, double Y1, double X2, double Y2, double R, double &XM, double &YM, double &D2)
{
    const double DX = X2 - X1, DY = Y2 - Y1, D1 = DX * DX + DY * DY;
    if (!(D1 > 0))
        return false;
    D2 = R * R - D1 / 4;
    if (std::fabs(D2) < 1e-12)
        D2 = 0;
    if (D2 < 0) {
        D2 = -D2;
        R = -R;
    }
    const double f = TGF_Sign_D(R) * std::sqrt(D2 / D1);
    XM = (X1 + X2) / 2 - DY * f;
    YM = (Y1 + Y2) / 2 + DX * f;
    return true;
}

// The element whose Link is LC, from LS on; null when there is none.
LC_Format_Decl *Previous_Element(LC_Format_Decl *LS, LC_Format_Decl *LC)
{
    // The head of an open chain has no predecessor, so asking for LS itself gives null.
    for (LC_Format_Decl *e = LS; e; e = e->Link)
        if (e->Link == LC)
            return e;
    return nullptr;
}

// Incoming tangent at LC from LCP, outgoing from LC to LCN; with Min_D1 < 0
// the plain centre test, else the one with a shortest chord.
Vec Tangent_Into(const LC_Format_Decl *From, const LC_Format_Decl *To, double Min_D1, bool *Ok, float *XM, float *YM)
{
    const float x1 = From->UU.U0.Dx, y1 = From->UU.U0.Dy, x2 = To->UU.U0.Dx, y2 = To->UU.U0.Dy;
    if (To->L_C == LC_Circle) {
        float xm, ym;
        const bool ok = Middlepoint_F(x1, y1, x2, y2, To->UU.U1.R, Min_D1 < 0 ? 0 : Min_D1, xm, ym);
        if (Ok)
            *Ok = ok;
        if (ok) {
            // XM and YM go together: YM is written whenever XM is given. For a line neither is
            // touched.
            if (XM)
                *XM = xm, *YM = ym;
            const double s = TGF_Sign(To->UU.U1.R);
            return {s * (ym - y2), s * (x2 - xm)};
        }
        // Without a usable centre the arc is treated as its chord, with the chord's midpoint
        // reported in place of the centre.
        if (XM)
            *XM = (x1 + x2) / 2, *YM = (y1 + y2) / 2;
    } else if (Ok) {
        *Ok = true;
    }
    return {static_cast<double>(x2) - x1, static_cast<double>(y2) - y1};
}

// Outgoing tangent at From towards To: for an arc, its tangent where it
// starts (at From's point), so that arcs of one circle join smoothly.
Vec Tangent_Out(const LC_Format_Decl *From, const LC_Format_Decl *To, double Min_D1)
{
    const float x1 = From->UU.U0.Dx, y1 = From->UU.U0.Dy, x2 = To->UU.U0.Dx, y2 = To->UU.U0.Dy;
    if (To->L_C == LC_Circle) {
        float xm, ym;
        if (Middlepoint_F(x1, y1, x2, y2, To->UU.U1.R, Min_D1 < 0 ? 0 : Min_D1, xm, ym)) {
            const double s = TGF_Sign(To->UU.U1.R);
            return {s * (ym - y1), s * (x1 - xm)};
        }
    }
    return {static_cast<double>(x2) - x1, static_cast<double>(y2) - y1};
}

} // namespace

// Zero counts as positive, so a factor built from the sign never wipes out a tangent or an offset.
float TGF_Sign(float R) { return R < 0 ? -1.0f : 1.0f; }
double TGF_Sign_D(double R) { return R < 0 ? -1.0 : 1.0; }

Boolean TGF_Circle_Middlepoint(float X1, float Y1, float X2, float Y2, float R, float &XM, float &YM)
{
    return Middlepoint_F(X1, Y1, X2, Y2, R, 0, XM, YM);
}

Boolean TGF_Circle_Middlepoint_T(float X1, float Y1, float X2, float Y2, float R, float Min_Circ_Arc, float &XM,
                                 float &YM)
{
    // The limit is squared because it is compared with the squared chord length.
    return Middlepoint_F(X1, Y1, X2, Y2, R, static_cast<double>(Min_Circ_Arc) * Min_Circ_Arc, XM, YM);
}

Boolean TGF_Circle_Middlepoint_D(double X1, double Y1, double X2, double Y2, double R, double &XM, double &YM)
{
    double d2;
    return Middlepoint_D(X1, Y1, X2, Y2, R, XM, YM, d2);
}

Boolean TGF_Circle_Middlepoint_Height_D(double X1, double Y1, double X2, double Y2, double R, double &XM, double &YM,
                                        double &H)
{
    double d2 = 0;
    if (!Middlepoint_D(X1, Y1, X2, Y2, R, XM, YM, d2))
        return false;
    // The height of the arc over its chord: for radius 5 and chord 6 the centre is 4 away from the
    // chord, so H = 1.
    H = std::fabs(R) - std::sqrt(d2);
    return true;
}

TGF_Orientation_Type TGF_Get_Orientation_LC_Data(LC_Format_Decl *LC)
{
    if (!LC || !LC->Link)
        return TGF_Unknown_Oriented;
    LC_Format_Decl *before = LC, *last = LC->Link;
    while (last->Link) {
        before = last;
        last = last->Link;
    }
    Vec t1, t0;
    // The direction in which the contour arrives at its start point, so that the corner there is
    // counted with the first segment.
    LC_Tangents(before->UU.U0.Dx, before->UU.U0.Dy, last, t1, t0);
    if (!Same_Point(LC->UU.U0.Dx, LC->UU.U0.Dy, last->UU.U0.Dx, last->UU.U0.Dy, 1e-6))
        return TGF_Unknown_Oriented;
    double phi = 0;
    float x = last->UU.U0.Dx, y = last->UU.U0.Dy;
    for (LC_Format_Decl *e = LC->Link; e; e = e->Link) {
        Vec a, b;
        LC_Tangents(x, y, e, a, b);
        // An arc turns within itself as well as at its joint. For a counter-clockwise unit square
        // only the four corners count, each pi / 2, which sums to 2 pi.
        if (e->L_C == LC_Circle)
            phi += Angle_Between(a, b);
        phi += Angle_Between(t0, a);
        t0 = b;
        x = e->UU.U0.Dx;
        y = e->UU.U0.Dy;
    }
    return From_Phi(phi);
}

TGF_Orientation_Type TGF_Get_Orientation_LCx_Data(LCx_Format_Decl *LCx)
{
    if (!LCx || !LCx->Link[1])
        return TGF_Unknown_Oriented;
    // In a ring the previous link of the first segment is the last one, so no walk is needed to
    // find it.
    const LCx_Format_Decl *last = LCx->Link[1];
    if (!Same_Point(LCx->Xa, LCx->Ya, last->Xe, last->Ye, 1e-6))
        return TGF_Unknown_Oriented;
    Vec t0, unused;
    LCx_Tangents(last, unused, t0);
    double phi = 0;
    const LCx_Format_Decl *s = LCx;
    do {
        Vec a, b;
        LCx_Tangents(s, a, b);
        if (s->L_C == LC_Circle)
            phi += Angle_Between(a, b);
        phi += Angle_Between(t0, a);
        t0 = b;
        // The loop ends on returning to the first segment, or at a null link if the chain is not a
        // ring.
        s = s->Link[0];
    } while (s && s != LCx);
    return From_Phi(phi);
}

TGF_Orientation_Type TGF_Get_Orientation_Contour(TGF_Contour *Contour)
{
    // Uses the stored Closed flag, which must be up to date; the data routines still compare the
    // end points themselves.
    if (!Contour || !Contour->Closed)
        return TGF_Unknown_Oriented;
    if (Contour->Contour_Type == LC_Format)
        return TGF_Get_Orientation_LC_Data(Contour->UU.LC_Data);
    if (Contour->Contour_Type == LCx_Format)
        return TGF_Get_Orientation_LCx_Data(Contour->UU.LCx_Data);
    return TGF_Unknown_Oriented;
}

void TGF_Set_Orientation_Contour(TGF_Contour *Contour)
{
    if (Contour)
        Contour->Contour_Orientation = TGF_Get_Orientation_Contour(Contour);
}

void TGF_Set_Orientation_Tree(TGF_Contour *Contour) { For_Forest(Contour, TGF_Set_Orientation_Contour); }

void TGF_Set_Orientation_Sign(TGF_Signet *Sign)
{
    if (Sign)
        TGF_Set_Orientation_Tree(Sign->Contours);
}

// Unlike the tree form, this leaves the siblings of Contour alone.
void TGF_Set_Orientation_Subtree(TGF_Contour *Contour)
{
    if (!Contour)
        return;
    TGF_Set_Orientation_Contour(Contour);
    TGF_Set_Orientation_Tree(Contour->Next_Contour[0]);
}

void TGF_Invert_Orientation_LC_Data(LC_Format_Decl *&LC)
{
    // Each element takes the kind and negated radius of its former successor
    // (read before that successor is changed); the former last element, now
    // first, carries only its point.
    LC_Format_Decl *previous = nullptr, *e = LC;
    while (e) {
        LC_Format_Decl *next = e->Link;
        if (previous) {
            previous->L_C = e->L_C;
            // R lies behind the two coordinates in the union, so storing it keeps the element's
            // point. For points A, B, C with a line to B and an arc of radius 5 to C, the result
            // is C, then B by an arc of radius -5, then A by a line.
            previous->UU.U1.R = e->L_C == LC_Circle ? -e->UU.U1.R : 0;
        }
        e->Link = previous;
        previous = e;
        e = next;
    }
    if (!previous)
        return;
    previous->L_C = LC_Line;
    previous->UU.U1.R = 0;
    LC = previous;
}

void TGF_Invert_Orientation_LCx_Data(LCx_Format_Decl *&LCx)
{
    if (!LCx)
        return;
    LCx_Format_Decl *first = LCx, *last = LCx, *s = LCx;
    do {
        // Must be read before the links are swapped, since Link[0] then leads backwards.
        LCx_Format_Decl *next = s->Link[0];
        std::swap(s->Xa, s->Xe);
        std::swap(s->Ya, s->Ye);
        if (s->L_C == LC_Circle) {
            // The same circle run the other way: the centre stays and only the sign of the radius
            // changes.
            s->UU.U1.Rad = -s->UU.U1.Rad;
        } else {
            s->UU.U0.Xn = -s->UU.U0.Xn;
            s->UU.U0.Yn = -s->UU.U0.Yn;
        }
        std::swap(s->Link[0], s->Link[1]);
        last = s;
        s = next;
    } while (s && s != first);
    // The former last segment becomes the head, so the reversed contour still begins at the same
    // point if it is closed.
    LCx = last;
}

void TGF_Orient_Contour(TGF_Contour *Contour, TGF_Orientation_Type Orientation)
{
    if (!Contour || !Contour->Closed)
        return;
    if (Contour->Contour_Type != LC_Format && Contour->Contour_Type != LCx_Format)
        return;
    // A known stored orientation is taken as it is; only an unknown one is computed from the data.
    TGF_Orientation_Type now = Contour->Contour_Orientation;
    if (now == TGF_Unknown_Oriented)
        now = TGF_Get_Orientation_Contour(Contour);
    if (now != Orientation) {
        if (Contour->Contour_Type == LC_Format)
            TGF_Invert_Orientation_LC_Data(Contour->UU.LC_Data);
        else
            TGF_Invert_Orientation_LCx_Data(Contour->UU.LCx_Data);
    }
    Contour->Contour_Orientation = Orientation;
}

void TGF_Orient_Tree(TGF_Contour *Contour, TGF_Orientation_Type Orientation_Outer_Contour,
                     TGF_Orientation_Type Orientation_Inner_Contour)
{
    for (; Contour; Contour = Contour->Next_Contour[1]) {
        TGF_Orient_Contour(Contour, Orientation_Outer_Contour);
        // The two directions change places for the children: with CCW outside and CW inside,
        // depths 0, 1 and 2 get CCW, CW and CCW.
        TGF_Orient_Tree(Contour->Next_Contour[0], Orientation_Inner_Contour, Orientation_Outer_Contour);
    }
}

void TGF_Orient_Sign(TGF_Signet *Sign, TGF_Orientation_Type Orientation_Outer_Contour,
                     TGF_Orientation_Type Orientation_Inner_Contour)
{
    if (Sign)
        TGF_Orient_Tree(Sign->Contours, Orientation_Outer_Contour, Orientation_Inner_Contour);
}

void TGF_Orient_Subtree(TGF_Contour *Contour, TGF_Orientation_Type Orientation_Outer_Contour,
                        TGF_Orientation_Type Orientation_Inner_Contour)
{
    if (!Contour)
        return;
    TGF_Orient_Contour(Contour, Orientation_Outer_Contour);
    TGF_Orient_Tree(Contour->Next_Contour[0], Orientation_Inner_Contour, Orientation_Outer_Contour);
}

// Signed turn at the point of LC in degrees, left positive: (0, 0), (1, 0), (1, 1) gives 90 at the
// middle point. Missing neighbours and zero tangents give 0. The start of a closed chain has to be
// asked for through its last element, as the first has no predecessor.
float TGF_LC_Data_Angle(LC_Format_Decl *LS, LC_Format_Decl *LC)
{
    if (!LS || !LC)
        return 0;
    LC_Format_Decl *lcp = Previous_Element(LS, LC);
    if (!lcp)
        return 0;
    LC_Format_Decl *lcn = LC->Link;
    if (!lcn) {
        if (!Same_Point(LS->UU.U0.Dx, LS->UU.U0.Dy, LC->UU.U0.Dx, LC->UU.U0.Dy, 1e-5))
            return 0;
        // The first element holds only a point, so the segment leaving the closing point is the
        // second element.
        lcn = LS->Link;
        if (!lcn)
            return 0;
    }
    const Vec a = Tangent_Into(lcp, LC, -1, nullptr, nullptr, nullptr);
    const Vec b = Tangent_Out(LC, lcn, -1);
    const float la = static_cast<float>(a.x * a.x + a.y * a.y), lb = static_cast<float>(b.x * b.x + b.y * b.y);
    if (!(la > 0) || !(lb > 0))
        return 0;
    return static_cast<float>(Angle_Between(a, b) * 180 / Pi);
}

// Unsigned angle between the tangents, 0 for a smooth joint up to 180 for a reversal; 90 stands
// for no answer. On the first of these returns ok1, XM1 and YM1 keep the caller's values.
float TGF_Angle(LC_Format_Decl *LS, LC_Format_Decl *LC, Boolean &ok1, float &XM1, float &YM1, float Min_Circ_Arc)
{
    if (!LS || !LC || LS == LC)
        return 90;
    // Has to come before the squaring, which would turn a negative limit into a positive one.
    if (Min_Circ_Arc < 0)
        Min_Circ_Arc = 0;
    const double minD1 = static_cast<double>(Min_Circ_Arc) * Min_Circ_Arc;
    LC_Format_Decl origin{};
    LC_Format_Decl *lcp = Previous_Element(LS, LC);
    if (!lcp)
        lcp = &origin; // not in the chain: the previous point counts as (0, 0)
    bool ok = false;
    const Vec a = Tangent_Into(lcp, LC, minD1, &ok, &XM1, &YM1);
    ok1 = ok;
    LC_Format_Decl *lcn = LC->Link;
    if (!lcn) {
        if (!Same_Point(LS->UU.U0.Dx, LS->UU.U0.Dy, LC->UU.U0.Dx, LC->UU.U0.Dy, 1e-5))
            return 90;
        lcn = LS->Link;
        if (!lcn)
            return 90;
    }
    const Vec b = Tangent_Out(LC, lcn, minD1);
    const double p = (a.x * a.x + a.y * a.y) * (b.x * b.x + b.y * b.y);
    double c = p == 0 ? 1 : (a.x * b.x + a.y * b.y) / std::sqrt(p);
    // Rounding can push the cosine just past 1 or -1, where acos would return NaN.
    if (c > 1)
        c = 1;
    if (c < -1)
        c = -1;
    return static_cast<float>(std::acos(c) * 180 / Pi);
}

void Get_Koordinaten(LC_Format_Decl *L, float &X, float &Y, float &RR)
{
    if (!L) {
        X = Y = 0;
        RR = 1;
        return;
    }
    X = L->UU.U0.Dx;
    Y = L->UU.U0.Dy;
    // For a line RR keeps the value the caller passed in.
    if (L->L_C == LC_Circle)
        RR = L->UU.U1.R;
}

// For unit vectors S1 and S2 are the sines of the turns from (CS, SS) to the other two directions.
// L is nonzero only if these lie on opposite sides, and both sines are then made positive.
// Directions (1, 0), (0.8, -0.6) and (0.8, 0.6) give S1 = S2 = 0.6, C1 = C2 = 0.8 and L = 1.
void TGF_DRAZQS_D(double CS, double SS, double CI1, double SI1, double CI, double SI, double &S1, double &S2,
                  double &C1, double &C2, int32_t &L)
{
    S1 = CS * SI1 - CI1 * SS;
    S2 = CS * SI - CI * SS;
    C1 = C2 = 1;
    L = 0;
    if (S1 <= 0 && 0 < S2) {
        S1 = -S1;
        L = 1;
    } else if (S2 <= 0 && 0 < S1) {
        S2 = -S2;
        L = -1;
    }
    if (L == 0)
        return;
    // Too near to parallel, under about 0.09 degrees, to count as lying on a definite side.
    if (S1 < 0.0015 || S2 < 0.0015) {
        L = 0;
        return;
    }
    C1 = CS * CI1 + SS * SI1;
    // Turns of more than about 84 degrees are refused as well.
    if (C1 < 0.1) {
        L = 0;
        return;
    }
    C2 = CS * CI + SS * SI;
    if (C2 < 0.1)
        L = 0;
}

Boolean TGF_AUSGL_D(int32_t D, double S1, double S2, double S11, double S22, double &CI, double &SI)
{
    const double dr = 0.7 * D;
    const double d1 = dr * (S1 - S2), d2 = dr * (S11 - S22);
    double Sd = 0.7 * (d1 + d2);
    const double ddr = dr * Sd;
    // Too small a correction: CI and SI stay unchanged, and false tells the caller so.
    if (std::fabs(ddr) <= 0.01)
        return false;
    if (ddr > 0 && ddr > dr * d2)
        Sd = d2;
    else if (ddr <= 0 && ddr < dr * d1)
        Sd = d1;
    // Sd serves as the sine of the correction, so it must stay within -1 to 1. With D of 1 or -1
    // and sines between 0 and 1 it reaches at most 0.98.
    const double Cd = std::sqrt(1 - Sd * Sd);
    // Rotates the direction by the correction; both results are formed before either is stored,
    // because each needs the old CI and SI.
    const double ci = CI * Cd - SI * Sd, si = CI * Sd + SI * Cd;
    CI = ci;
    SI = si;
    return true;
}
