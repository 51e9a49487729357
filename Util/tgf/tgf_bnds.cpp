// Bounds and outline statistics.
#include "tgf_bnds.h"

#include <cmath>
#include <utility>

#include "mth_bspl.h"
#include "mth_poly.h"
#include "tgf_ornt.h"

namespace {

// Computes bounding boxes from the bottom up and counts contours and points. Each outline format
// has its own routine that starts with an empty box and extends it; TGF_MinMax_Contour picks the
// routine by type and stores the box in the contour. Signet, chain and typeface boxes are then
// unions of boxes already stored below them, so the lower level must be computed first. Empty_Min
// and Empty_Max mark limits that no point has touched, and the Finish functions replace them with
// ordinary numbers.
const float Empty_Min = 1.0e35f, Empty_Max = -1.0e35f;

// Quadrants count counter-clockwise from the upper right. The comparisons are strict, so points on
// the axes have fixed places: straight above the centre is 2, left and below are 3, right is 4.
template <typename T> int32_t Quadrant_T(T X, T Y, T Xm, T Ym)
{
    if (Y > Ym)
        return X > Xm ? 1 : 2;
    return X > Xm ? 4 : 3;
}

template <typename B, typename T> void Extend(B &Bounds, T X, T Y)
{
    if (Bounds.X_Min > X)
        Bounds.X_Min = X;
    if (Bounds.X_Max < X)
        Bounds.X_Max = X;
    if (Bounds.Y_Min > Y)
        Bounds.Y_Min = Y;
    if (Bounds.Y_Max < Y)
        Bounds.Y_Max = Y;
}

// Box of the counter-clockwise arc from A to E around M with radius R > 0:
// the end points and every extreme of the circle passed on the way.
template <typename B, typename T> void Set_Bounds(B &Bounds, T Xa, T Ya, T Xe, T Ye, T Xm, T Ym, T R)
{
    Init_Bounds(Bounds);
    Extend(Bounds, Xa, Ya);
    Extend(Bounds, Xe, Ye);
    const int32_t qa = Quadrant_T(Xa, Ya, Xm, Ym), qe = Quadrant_T(Xe, Ye, Xm, Ym);
    // Number of quadrant borders crossed counter-clockwise; adding 4 handles the wrap, so from 4
    // to 1 is one step. Around (0,0) with R = 5, the arc from (3,4) to (-3,-4) goes from 1 to 3
    // and adds the top (0,5) and the left (-5,0).
    int32_t steps = (qe - qa + 4) % 4;
    if (steps == 0) {
        // Within one quadrant the arc either stays there (the end lies
        // counter-clockwise after the start) or goes once round the circle.
        const double cross = (static_cast<double>(Xa) - Xm) * (static_cast<double>(Ye) - Ym) -
                             (static_cast<double>(Ya) - Ym) * (static_cast<double>(Xe) - Xm);
        // From (4,3) to (3,4) around (0,0) the product is 16 - 9 = 7 and the arc stays inside; the
        // other way round it is -7, and all four extremes are passed.
        if (cross < 0)
            steps = 4;
    }
    int32_t q = qa;
    for (int32_t i = 0; i < steps; ++i) {
        switch (q) {
        case 1: // top
            Extend(Bounds, Xm, static_cast<T>(Ym + R));
            break;
        case 2: // left
            Extend(Bounds, static_cast<T>(Xm - R), Ym);
            break;
        case 3: // bottom
            Extend(Bounds, Xm, static_cast<T>(Ym - R));
            break;
        default: // right
            Extend(Bounds, static_cast<T>(Xm + R), Ym);
            break;
        }
        // The border just handled leads into the next quadrant, with 4 going back to 1.
        q = q % 4 + 1;
    }
}

template <typename B, typename T> void Circle_Bounds(B &Bounds, T xa, T ya, T xe, T ye, T xm, T ym, T R)
{
    if (R > 0) {
        Set_Bounds(Bounds, xa, ya, xe, ye, xm, ym, R);
    } else {
        // A radius that is not positive means the arc runs clockwise. Swapping its ends gives the
        // same points counter-clockwise, which is the direction Set_Bounds expects.
        Set_Bounds(Bounds, xe, ye, xa, ya, xm, ym, static_cast<T>(std::fabs(R)));
    }
}

// B is both input and result here, which works because TGF_MinMax_Bounds_Bounds copies its inputs
// before it writes.
void Union(TGF_Bounds &B, const TGF_Bounds &Add) { TGF_MinMax_Bounds_Bounds(B, B, Add); }

void Finish_Signet(TGF_Bounds &B)
{
    if (B.X_Min == Empty_Min)
        B.X_Min = 0;
    if (B.X_Max == Empty_Max)
        B.X_Max = 0;
    if (B.Y_Min == Empty_Min)
        B.Y_Min = 0;
    if (B.Y_Max == Empty_Max)
        B.Y_Max = 0;
}

// Unlike Finish_Signet, a missing maximum takes the minimum. The minimum must be settled first, so
// that an untouched axis ends as 0..0 and not with the marker.
void Finish_Union(TGF_Bounds &B)
{
    if (B.X_Min == Empty_Min)
        B.X_Min = 0;
    if (B.X_Max == Empty_Max)
        B.X_Max = B.X_Min;
    if (B.Y_Min == Empty_Min)
        B.Y_Min = 0;
    if (B.Y_Max == Empty_Max)
        B.Y_Max = B.Y_Min;
}

// Walks siblings through Next_Contour[1] in the loop and children through Next_Contour[0] by
// recursion, so the stack depth follows the nesting and not the number of contours. It reads the
// stored boxes and computes none.
void Signet_Union(TGF_Contour *Contour, TGF_Bounds &B)
{
    for (; Contour; Contour = Contour->Next_Contour[1]) {
        Union(B, Contour->Bounds);
        Signet_Union(Contour->Next_Contour[0], B);
    }
}

} // namespace

int32_t Quadrant(float X, float Y, float Xm, float Ym) { return Quadrant_T(X, Y, Xm, Ym); }
int32_t Quadrant_D(double X, double Y, double Xm, double Ym) { return Quadrant_T(X, Y, Xm, Ym); }

void TGF_MinMax_Bounds(TGF_Bounds &Bounds, float X, float Y) { Extend(Bounds, X, Y); }
void TGF_MinMax_Bounds_D(TGF_Bounds_D &Bounds, double X, double Y) { Extend(Bounds, X, Y); }

void TGF_MinMax_Bounds_Bounds(TGF_Bounds &B, const TGF_Bounds &B1, const TGF_Bounds &B2)
{
    TGF_Bounds r = B1;
    const TGF_Bounds add = B2;
    // An axis whose minimum exceeds its maximum is empty and adds nothing; each axis is judged on
    // its own.
    if (add.X_Min <= add.X_Max) {
        if (r.X_Min > add.X_Min)
            r.X_Min = add.X_Min;
        if (r.X_Max < add.X_Max)
            r.X_Max = add.X_Max;
    }
    if (add.Y_Min <= add.Y_Max) {
        if (r.Y_Min > add.Y_Min)
            r.Y_Min = add.Y_Min;
        if (r.Y_Max < add.Y_Max)
            r.Y_Max = add.Y_Max;
    }
    B = r;
}

void TGF_MinMax_Circle_Bounds(TGF_Bounds &Bounds, float xa, float ya, float xe, float ye, float xm, float ym, float R)
{
    Circle_Bounds(Bounds, xa, ya, xe, ye, xm, ym, R);
}

void TGF_MinMax_Circle_Bounds_D(TGF_Bounds_D &Bounds, double xa, double ya, double xe, double ye, double xm, double ym,
                                double R)
{
    Circle_Bounds(Bounds, xa, ya, xe, ye, xm, ym, R);
}

void TGF_MinMax_ZQ_Data(TGF_Bounds &Bounds, const ZQ_Format_Point *Points, int32_t N)
{
    Init_Bounds(Bounds);
    if (!Points)
        return;
    // All N points count, whatever their K.
    for (int32_t i = 0; i < N; ++i)
        Extend(Bounds, Points[i].X, Points[i].Y);
}

void TGF_MinMax_L_Data(TGF_Bounds &Bounds, const L_Format_Decl *Data, int32_t N)
{
    Init_Bounds(Bounds);
    if (!Data || !Data->X || !Data->Y)
        return;
    for (int32_t i = 0; i < N; ++i)
        Extend(Bounds, Data->X[i], Data->Y[i]);
}

void TGF_MinMax_LC_Data(TGF_Bounds &Bounds, const LC_Format_Decl *LC)
{
    Init_Bounds(Bounds);
    if (!LC)
        return;
    // The first node only supplies the start point; each later node holds the end of a segment
    // that begins at the current point.
    float x = LC->UU.U0.Dx, y = LC->UU.U0.Dy;
    Extend(Bounds, x, y);
    for (const LC_Format_Decl *e = LC->Link; e; e = e->Link) {
        const float xe = e->UU.U0.Dx, ye = e->UU.U0.Dy;
        if (e->L_C == LC_Line) {
            Extend(Bounds, xe, ye);
        } else if (e->L_C == LC_Circle) {
            float xm, ym;
            // Without a centre for these ends and this radius, the segment counts by its end point
            // alone.
            if (TGF_Circle_Middlepoint(x, y, xe, ye, e->UU.U1.R, xm, ym)) {
                TGF_Bounds arc;
                TGF_MinMax_Circle_Bounds(arc, x, y, xe, ye, xm, ym, e->UU.U1.R);
                Union(Bounds, arc);
            } else {
                Extend(Bounds, xe, ye);
            }
        } else {
            // Other node kinds neither extend the box nor move the current point.
            continue;
        }
        x = xe;
        y = ye;
    }
}

// Works in double for each segment and leaves that box in the segment itself; only the total is
// narrowed to float.
void TGF_MinMax_LCx_Data(TGF_Bounds &Bounds, LCx_Format_Decl *LCx)
{
    Init_Bounds(Bounds);
    LCx_Format_Decl *s = LCx;
    while (s) {
        if (s->L_C == LC_Circle) {
            TGF_MinMax_Circle_Bounds_D(s->Bounds, s->Xa, s->Ya, s->Xe, s->Ye, s->UU.U1.Xm, s->UU.U1.Ym, s->UU.U1.Rad);
        } else {
            Init_Bounds(s->Bounds);
            Extend(s->Bounds, s->Xa, s->Ya);
            Extend(s->Bounds, s->Xe, s->Ye);
        }
        const TGF_Bounds f = {static_cast<float>(s->Bounds.X_Min), static_cast<float>(s->Bounds.X_Max),
                              static_cast<float>(s->Bounds.Y_Min), static_cast<float>(s->Bounds.Y_Max)};
        Union(Bounds, f);
        s = s->Link[0];
        // The links may form a ring or end in null; both stop the walk, a ring after each segment
        // has been seen once.
        if (s == LCx)
            break;
    }
}

void TGF_MinMax_PP_Data(TGF_Bounds &Bounds, const PP_Format_Decl *PP)
{
    Init_Bounds(Bounds);
    for (const PP_Format_Decl *p = PP; p; p = p->Link) {
        auto point = [&](float s) {
            float x = MTH_Polynom_Value(p->X, p->Xn, s), y = MTH_Polynom_Value(p->Y, p->Yn, s);
            // With a W polynomial the piece is rational, and its point is X/W, Y/W. A zero weight
            // leaves the values undivided.
            if (p->W && p->Wn >= 0) {
                const float w = MTH_Polynom_Value(p->W, p->Wn, s);
                if (w != 0) {
                    x /= w;
                    y /= w;
                }
            }
            Extend(Bounds, x, y);
        };
        // Gives the ten samples 0 to 0.9. The limit of 0.95 keeps accumulated rounding from adding
        // one more near 1, which is then evaluated exactly.
        for (float s = 0; s < 0.95f; s += 0.1f)
            point(s);
        point(1);
    }
}

void TGF_MinMax_NB_Data(TGF_Bounds &Bounds, const NB_Format_Decl *NB)
{
    Init_Bounds(Bounds);
    for (const NB_Format_Decl *b = NB; b; b = b->Link) {
        // With N and K at least 1, the divisor of step below is at least 20.
        if (!b->T || !b->X || !b->Y || b->N < 1 || b->K < 1)
            continue;
        auto point = [&](float s) {
            float x = MTH_BValue(b->T, b->X, b->N, b->K, s, 0), y = MTH_BValue(b->T, b->Y, b->N, b->K, s, 0);
            if (b->W) {
                const float w = MTH_BValue(b->T, b->W, b->N, b->K, s, 0);
                if (w != 0) {
                    x /= w;
                    y /= w;
                }
            }
            Extend(Bounds, x, y);
        };
        const float step = (b->Te - b->Ta) / (static_cast<float>(b->N + b->K) * 10);
        // A parameter range that is empty, reversed or not finite has no
        // samples between its ends.
        if (step > 0 && std::isfinite(step)) {
            // Stopping half a step early keeps rounding from placing a sample almost on Te. For N
            // = 4, K = 4 and the range 0 to 1, step is 1/80 and the loop takes 80 samples, the
            // last near 79/80.
            const float stop = b->Te - step / 2;
            const int64_t most = static_cast<int64_t>(b->N + b->K) * 10 + 2;
            int64_t n = 0;
            // The count limit ends the loop even when step is so small beside s that adding it no
            // longer changes s.
            for (float s = b->Ta; s < stop && n < most; s += step, ++n)
                point(s);
        }
        if (!(b->Periodic && b->T[b->N] == b->Te))
            point(b->Te);
    }
}

void TGF_MinMax_Contour(TGF_Contour *Contour)
{
    if (!Contour)
        return;
    // A contour type without a case keeps the box it had.
    switch (Contour->Contour_Type) {
    case ZQ_Format:
        // A line-and-arc form, when present, is preferred to the points, so that arcs count with
        // their extremes.
        if (Contour->UU.LC_Repr)
            TGF_MinMax_LC_Data(Contour->Bounds, Contour->UU.LC_Repr);
        else
            TGF_MinMax_ZQ_Data(Contour->Bounds, Contour->UU.ZQ_Data, Contour->N);
        break;
    case LC_Format:
        TGF_MinMax_LC_Data(Contour->Bounds, Contour->UU.LC_Data);
        break;
    case L_Format:
        TGF_MinMax_L_Data(Contour->Bounds, Contour->UU.L_Data, Contour->N);
        break;
    case PP_Format:
        TGF_MinMax_PP_Data(Contour->Bounds, Contour->UU.PP_Data);
        break;
    case NB_Format:
        TGF_MinMax_NB_Data(Contour->Bounds, Contour->UU.NB_Data);
        break;
    case LCx_Format:
        TGF_MinMax_LCx_Data(Contour->Bounds, Contour->UU.LCx_Data);
        break;
    }
}

// Must run before any union over the same tree, since the unions read only the stored
// Contour->Bounds.
void TGF_MinMax_Contour_Tree(TGF_Contour *Contour)
{
    for (; Contour; Contour = Contour->Next_Contour[1]) {
        TGF_MinMax_Contour(Contour);
        TGF_MinMax_Contour_Tree(Contour->Next_Contour[0]);
    }
}

// Uses the contour boxes as they stand, so after a change of outline call TGF_MinMax_Signet, which
// refreshes them first. A signet without contours gets 0 for all limits.
void TGF_MinMax_Signet_Contour_Tree(TGF_Signet *Sign, TGF_Contour *Contour)
{
    if (!Sign)
        return;
    TGF_Bounds b;
    Init_Bounds(b);
    Signet_Union(Contour, b);
    Finish_Signet(b);
    Sign->Bounds = b;
}

void TGF_MinMax_Signet(TGF_Signet *Sign)
{
    if (!Sign)
        return;
    TGF_MinMax_Contour_Tree(Sign->Contours);
    TGF_MinMax_Signet_Contour_Tree(Sign, Sign->Contours);
}

void TGF_MinMax_Sign_Chain(TGF_Signet_Chain *Chain, TGF_Bounds &Bounds)
{
    Init_Bounds(Bounds);
    for (; Chain; Chain = Chain->Link)
        if (Chain->Signet)
            Union(Bounds, Chain->Signet->Bounds);
    Finish_Union(Bounds);
    if (Bounds.Y_Min > Bounds.Y_Max)
        Bounds = {0, 0, 0, 0};
}

void TGF_Typeface_Minmax(TGF_Typeface *Typeface)
{
    if (!Typeface)
        return;
    TGF_Bounds b;
    Init_Bounds(b);
    // Null entries of the map are skipped. The boxes of the signets are taken as stored, not
    // recomputed.
    for (TGF_Signet *s : Typeface->NCS_Map)
        if (s)
            Union(b, s->Bounds);
    Finish_Union(b);
    Typeface->Bounds = b;
}

void TGF_Statistics_Contour(TGF_Contour *Contour, int32_t &Total_Points, int32_t &Corner_Points, int32_t &Curve_Points,
                            int32_t &Tangent_Points)
{
    Total_Points = Corner_Points = Curve_Points = Tangent_Points = 0;
    if (!Contour)
        return;
    switch (Contour->Contour_Type) {
    case L_Format:
        Total_Points = Corner_Points = Contour->N;
        break;
    case NB_Format:
        for (const NB_Format_Decl *b = Contour->UU.NB_Data; b; b = b->Link) {
            Total_Points += b->N;
            if (b->T)
                for (int32_t i = b->K; i <= b->N; ++i)
                    if (i >= 1 && b->T[i] != b->T[i - 1])
                        ++Corner_Points;
        }
        break;
    case ZQ_Format:
        Total_Points = Contour->N;
        if (Contour->UU.ZQ_Data)
            for (int32_t i = 0; i < Contour->N; ++i) {
                switch (Contour->UU.ZQ_Data[i].K) {
                case Corner_Point:
                    ++Corner_Points;
                    break;
                case Curve_Point:
                    ++Curve_Points;
                    break;
                case Tangent_Point:
                    ++Tangent_Points;
                    break;
                default:
                    break;
                }
            }
        break;
    // The remaining formats report zero for all four counts.
    default:
        break;
    }
}

// Adds to the counters without clearing them, as the recursion needs; the first caller must set
// them to zero, as TGF_Statistics does.
void TGF_Statistics_Contour_Tree(TGF_Contour *Contour, Boolean Outer, int32_t &Contours, int32_t &Inner_Contours,
                                 int32_t &Outer_Contours, int32_t &Total_Points, int32_t &Corner_Points,
                                 int32_t &Curve_Points, int32_t &Tangent_Points)
{
    for (; Contour; Contour = Contour->Next_Contour[1]) {
        // Separate variables are needed because TGF_Statistics_Contour clears its outputs on entry
        // and would wipe the running totals.
        int32_t t, co, cu, ta;
        TGF_Statistics_Contour(Contour, t, co, cu, ta);
        ++Contours;
        ++(Outer ? Outer_Contours : Inner_Contours);
        Total_Points += t;
        Corner_Points += co;
        Curve_Points += cu;
        Tangent_Points += ta;
        // Outer flips with each nesting level: contours at the top are outer, their children
        // inner, and the children of those outer again.
        TGF_Statistics_Contour_Tree(Contour->Next_Contour[0], !Outer, Contours, Inner_Contours, Outer_Contours,
                                    Total_Points, Corner_Points, Curve_Points, Tangent_Points);
    }
}

void TGF_Statistics(TGF_Signet *Signet, int32_t &Contours, int32_t &Inner_Contours, int32_t &Outer_Contours,
                    int32_t &Total_Points, int32_t &Corner_Points, int32_t &Curve_Points, int32_t &Tangent_Points)
{
    Contours = Inner_Contours = Outer_Contours = Total_Points = Corner_Points = Curve_Points = Tangent_Points = 0;
    if (Signet)
        TGF_Statistics_Contour_Tree(Signet->Contours, true, Contours, Inner_Contours, Outer_Contours, Total_Points,
                                    Corner_Points, Curve_Points, Tangent_Points);
}
