// The ZQ painting converter: arcs and cubic curves approximated by ZQ
// points, with the end rules that decide each end point's kind.
#include "ps_to_zq.h"

#include <cmath>

#include "util_out.h"

namespace {

// Turns the arcs and cubic curves of a path into ZQ points. Each conversion first relabels the
// contour's last point by comparing the direction arriving there with the one leaving, then places
// curve points along the segment, and last asks an end rule, which looks ahead at the next
// segment, for the kind of the end point. The converter record carries the start direction and the
// Remove flag from a contour's first segment to its closing one, and the current tangent passes by
// reference from one segment to the next, so segments must be converted in path order. The paint
// hooks at the end only choose options for the shared converter code.
constexpr double Pi = 3.141592654;

// Relabel_Ends is false because the sustain functions below settle an end point's kind by looking
// ahead. The record is one static object, so all hooks here share its contour state, its error
// flag and its point limit.
PS_Converter ZQ_Converter = {"PS_To_ZQ", PS_Curve_To_ZQ_Data, PS_Circle_To_ZQ_Data, false, 0, 0, false, false, false,
                             0, 0, false};

// An empty contour gives Unknown_Point, which matches no relabelling case in PS_Curve_To_ZQ_Data.
ZQ_Type lastKind(TGF_Contour *Contour)
{
    return Contour && Contour->N > 0 && Contour->UU.ZQ_Data ? Contour->UU.ZQ_Data[Contour->N - 1].K : Unknown_Point;
}

void setLastKind(TGF_Contour *Contour, ZQ_Type K)
{
    if (Contour && Contour->N > 0 && Contour->UU.ZQ_Data)
        Contour->UU.ZQ_Data[Contour->N - 1].K = K;
}

void firstPoint(TGF_Contour *Contour, double &X, double &Y)
{
    X = Y = 0;
    if (Contour && Contour->N > 0 && Contour->UU.ZQ_Data) {
        X = Contour->UU.ZQ_Data[0].X;
        Y = Contour->UU.ZQ_Data[0].Y;
    }
}

// The derivative vanishes at an end whose control point coincides with it. The direction is then
// read at Fallback, a parameter slightly inside the curve. With a[1] = 0 in both coordinates, T =
// 0 gives (0, 0), while 1e-5 gives about 2e-5 * a[2], which points the right way.
void derivative(const double *Px, const double *Py, double T, double Fallback, double &X, double &Y)
{
    X = PS_Cubic_Value_Dt(Px, T);
    Y = PS_Cubic_Value_Dt(Py, T);
    if (X == 0 && Y == 0) {
        X = PS_Cubic_Value_Dt(Px, Fallback);
        Y = PS_Cubic_Value_Dt(Py, Fallback);
    }
}

void curvePoint(PS_Converter &C, TGF_Signet *Sign, TGF_Contour *Contour, const double *Px, const double *Py,
                double T, ZQ_Type K = Curve_Point)
{
    PS_Converter_Append(C, Sign, Contour, K, PS_Cubic_Value(Px, T), PS_Cubic_Value(Py, T));
}

// A filling run: k = trunc((T1 - T0) / Dt) curve points evenly inside T0..T1;
// the parameter of the last one placed (T0 when none).
double fill(PS_Converter &C, TGF_Signet *Sign, TGF_Contour *Contour, const double *Px, const double *Py, double T0,
            double T1, double Dt)
{
    // The negated comparisons also turn away NaN.
    if (!(Dt > 0) || !(T1 > T0))
        return T0;
    const double q = (T1 - T0) / Dt;
    // The cap keeps the cast within the range of int32_t when Dt is tiny.
    const int32_t k = q < 1e6 ? static_cast<int32_t>(q) : 1000000;
    double last = T0;
    for (int32_t j = 1; j <= k; j++) {
        // Dividing by k + 1 keeps T1 itself free, as the caller places that point. For T0 = 0, T1
        // = 1 and Dt = 0.3, q is 3.33 and k is 3, so the points fall at 0.25, 0.5 and 0.75, and
        // 0.75 is returned.
        last = T0 + j * (T1 - T0) / (k + 1);
        curvePoint(C, Sign, Contour, Px, Py, last);
    }
    return last;
}

// The start direction of the segment after a curve or arc, and its kind.
void nextStart(PS_Segment *Next, double &X, double &Y)
{
    X = Y = 0;
    if (Next->Segment_Type == PS_Arc_Segment)
        PS_Arc_Tangent(Next, Next->UU.U0.Phi1, X, Y);
    else if (Next->Segment_Type == PS_Curve_Segment)
        derivative(Next->UU.U3.P_Curve_Data_x.Coeff, Next->UU.U3.P_Curve_Data_y.Coeff, 0, 1e-5, X, Y);
    else if (Next->Segment_Type == PS_Line_Segment) {
        // The linear coefficient of a line is its direction, the same at every parameter.
        X = Next->UU.U4.Line_Data_x.Coeff[1];
        Y = Next->UU.U4.Line_Data_y.Coeff[1];
    }
}

} // namespace

PS_Converter &PS_ZQ_Converter() { return ZQ_Converter; }

// Coefficients are in ascending powers, a[0] being the constant term. The two derivatives below
// follow the same layout.
double PS_Cubic_Value(const double *a, double t) { return a[0] + t * (a[1] + t * (a[2] + t * a[3])); }
double PS_Cubic_Value_Dt(const double *a, double t) { return a[1] + t * (2 * a[2] + t * 3 * a[3]); }
double PS_Cubic_Value_Dt_Dt(const double *a, double t) { return 2 * a[2] + t * 6 * a[3]; }
Boolean PS_Curve_To_Line() { return false; }
int32_t PS_Radius_Sign(double R) { return R >= 0 ? 1 : -1; }

// Both results are directions of travel. The one at the end is sampled just before 1 when the
// derivative there is zero, so it still points forward.
void PS_Curve_Directions(const double *Px, const double *Py, double &Sx, double &Sy, double &Tx, double &Ty)
{
    derivative(Px, Py, 0, 1e-5, Sx, Sy);
    derivative(Px, Py, 1, 0.99999, Tx, Ty);
}

// The sign of x'y'' - y'x'': 1 where the curve turns from the x axis towards the y axis, -1 for
// the other way. A straight spot counts as 1.
int32_t Polynom_Curvature(const double *Px, const double *Py, double T)
{
    const double k = PS_Cubic_Value_Dt(Px, T) * PS_Cubic_Value_Dt_Dt(Py, T) -
                     PS_Cubic_Value_Dt(Py, T) * PS_Cubic_Value_Dt_Dt(Px, T);
    return k >= 0 ? 1 : -1;
}

// The sign of the arc matrix's determinant is compared with the curve's turning sense at T. Zero
// counts as positive on both sides.
Boolean PS_Circle_Curve_Inflexionpoint(double R1, double R2, double R3, double R4, const double *Px,
                                       const double *Py, double T)
{
    return PS_Radius_Sign(R1 * R4 - R2 * R3) != Polynom_Curvature(Px, Py, T);
}

// Shifts Phi2 by one turn so that the interpolation runs in the arc's direction. Counterclockwise
// from 350 to 10 becomes 350 to 370, and t = 0.5 gives 360; the result is not brought back into
// 0..360. Equal angles are not shifted and give Phi1 for every t.
double Circle_Parameter(double Phi1, double Phi2, Boolean CCW, double t)
{
    if (CCW && Phi1 > Phi2)
        Phi2 += 360;
    else if (!CCW && Phi1 < Phi2)
        Phi2 -= 360;
    return Phi1 + (Phi2 - Phi1) * t;
}

// Solves x'y'' - y'x'' = 0, which reduces to 3e t^2 + 3f t + g = 0. Of two roots the smaller is
// taken if it lies strictly inside 0..1, otherwise the larger is tried. For x = 3t and y = t -
// 3t^2 + 2t^3, e is 0, f is 6 and g is -9, so T = 9 / 18 = 0.5.
Boolean PS_Curve_Inflexionpoint(const double *Px, const double *Py, double &T)
{
    const double e = Px[2] * Py[3] - Px[3] * Py[2];
    const double f = Px[1] * Py[3] - Px[3] * Py[1];
    const double g = Px[1] * Py[2] - Px[2] * Py[1];
    T = 0;
    if (e != 0) {
        const double h = f / (2 * e), m = h * h - g / (3 * e);
        if (m >= 0) {
            T = -h - std::sqrt(m);
            if (!(T > 0 && T < 1))
                T = std::sqrt(m) - h;
        }
    } else if (f != 0) {
        T = -g / (3 * f);
    }
    return T > 0 && T < 1;
}

// Finds the parameter strictly between ta and te where the tangent is parallel to (Nx, Ny), by
// solving x'Ny - y'Nx = 0 as a quadratic in t. For x = t, y = t^2 and the direction (1, 1), a is
// 0, b is -1.414 and c is 0.707, giving t = 0.5. The point xb, yb is written only on success, but
// Tc may change on failure too.
Boolean PS_Curve_Direction_Point(const double *Px, const double *Py, double Nx, double Ny, double ta, double te,
                                 double &Tc, double &xb, double &yb)
{
    const double len = std::sqrt(Nx * Nx + Ny * Ny);
    if (!(len > 0.001))
        return false;
    // Normalising makes the 0.001 thresholds below independent of the length of the direction
    // given.
    Nx /= len;
    Ny /= len;
    const double a = 3 * (Px[3] * Ny - Py[3] * Nx), b = 2 * (Px[2] * Ny - Py[2] * Nx), c = Px[1] * Ny - Py[1] * Nx;
    double t;
    if (std::fabs(a) < 0.001) {
        if (!(std::fabs(b) > 0.001))
            return false;
        t = -c / b;
    } else if (std::fabs(c) < 0.001) {
        // With c near zero one root is t = 0, so only the other one is worked out.
        t = -b / a;
    } else {
        const double D = b * b - 4 * a * c;
        if (D < 0) {
            // No real root: with ta at 0 or above, t = 0 fails the range test below.
            t = 0;
        } else {
            t = (std::sqrt(D) - b) / (2 * a);
            if (!(t > ta && t < te))
                t = (-b - std::sqrt(D)) / (2 * a);
            else if (PS_Cubic_Value_Dt(Px, t) * Nx + PS_Cubic_Value_Dt(Py, t) * Ny < 0)
                t = (-b - std::sqrt(D)) / (2 * a);
        }
    }
    // The range is tested after rounding to float, so the parameter returned is the one tested and
    // the point is computed from it.
    Tc = static_cast<float>(t);
    if (!(Tc > ta && Tc < te))
        return false;
    xb = PS_Cubic_Value(Px, Tc);
    yb = PS_Cubic_Value(Py, Tc);
    return true;
}

// Sets the kind of the arc's end point from the segment that follows, and returns whether the
// caller should place an extra curve point shortly before that end. Corners ask for one, and so do
// smooth joins where the bend changes sides. Xt, Yt is the arc's direction at its end. A missing
// next segment is handled like a move.
Boolean PS_Circle_Sustain(PS_Converter &C, TGF_Signet *Postscript_Sign, TGF_Contour *Postscript_Contour,
                          PS_Segment *PS_Contour, double Xe, double Ye, double Xt, double Yt, Boolean Curr_CCW,
                          ZQ_Type &U_Point_Type)
{
    PS_Segment *next = PS_Contour ? PS_Contour->Link : nullptr;
    double fx, fy;
    firstPoint(Postscript_Contour, fx, fy);
    double sx, sy;
    switch (next ? next->Segment_Type : PS_Move_Segment) {
    case PS_Arc_Segment:
        nextStart(next, sx, sy);
        if (!PS_Converter_Tangent(C, sx, sy, Xt, Yt)) {
            U_Point_Type = Corner_Point;
            return true;
        }
        U_Point_Type = Curve_Point;
        // Two arcs that join smoothly but run in opposite senses form an S, so the end gets a
        // supporting point.
        return next->UU.U0.CCW != Curr_CCW;
    case PS_Line_Segment:
        nextStart(next, sx, sy);
        if (PS_Converter_Tangent(C, sx, sy, Xt, Yt)) {
            U_Point_Type = Tangent_Point;
            return false;
        }
        U_Point_Type = Corner_Point;
        return true;
    case PS_Curve_Segment: {
        nextStart(next, sx, sy);
        U_Point_Type = PS_Converter_Tangent(C, sx, sy, Xt, Yt) ? Curve_Point : Corner_Point;
        const auto &a = PS_Contour->UU.U0;
        return U_Point_Type == Corner_Point ||
               PS_Circle_Curve_Inflexionpoint(a.R1, a.R2, a.R3, a.R4, next->UU.U3.P_Curve_Data_x.Coeff,
                                              next->UU.U3.P_Curve_Data_y.Coeff, 0);
    }
    case PS_Closepath_Segment:
        // The end is away from the start point, so closing adds a straight line. It is judged like
        // a line segment running to the first point.
        if (!PS_Points_Coincide(Xe, Ye, fx, fy)) {
            if (PS_Converter_Tangent(C, fx - Xe, fy - Ye, Xt, Yt)) {
                U_Point_Type = Tangent_Point;
                return false;
            }
            U_Point_Type = Corner_Point;
            return true;
        }
        if (PS_Converter_Tangent(C, Xt, Yt, C.Start_Xt, C.Start_Yt)) {
            U_Point_Type = Curve_Point;
            // The contour closes smoothly, so the start needs no support either and the sustain
            // point behind it, point 2 counted from 1, is removed.
            if (C.Remove)
                PS_Converter_Remove(Postscript_Sign, Postscript_Contour, 2);
            return false;
        }
        U_Point_Type = Corner_Point;
        return true;
    default:
        // A subpath without closepath counts as closed when its end meets the start in both
        // position and direction; otherwise its end is a corner.
        if (PS_Converter_Tangent(C, Xt, Yt, C.Start_Xt, C.Start_Yt) && PS_Points_Coincide(Xe, Ye, fx, fy)) {
            U_Point_Type = Curve_Point;
            if (C.Remove)
                PS_Converter_Remove(Postscript_Sign, Postscript_Contour, 2);
            return false;
        }
        U_Point_Type = Corner_Point;
        return true;
    }
}

void PS_Circle_To_ZQ_Data(PS_Converter &C, TGF_Signet *ZQ_Signet, TGF_Contour *ZQ_Contour, PS_Segment *PS_Contour,
                          double &PS_Curr_Xt, double &PS_Curr_Yt)
{
    const auto &a = PS_Contour->UU.U0;
    const double start = a.Phi1;
    double dx, dy;
    PS_Arc_Tangent(PS_Contour, start, dx, dy);
    bool sustain = false;
    // With more than one point something precedes the arc. A smooth join turns a corner into a
    // tangent point and leaves a curve point as it is; a kink makes a corner and asks for a point
    // close behind it.
    if (ZQ_Contour->N > 1) {
        if (PS_Converter_Tangent(C, dx, dy, PS_Curr_Xt, PS_Curr_Yt)) {
            if (lastKind(ZQ_Contour) == Corner_Point)
                setLastKind(ZQ_Contour, Tangent_Point);
        } else {
            setLastKind(ZQ_Contour, Corner_Point);
            sustain = true;
        }
    } else {
        C.Start_Xt = dx;
        C.Start_Yt = dy;
        // A full turn meets its own start smoothly and needs no support there. Any other first arc
        // gets a sustain point, marked as removable because only the closing segment shows whether
        // the start is smooth.
        if (!(std::fabs(static_cast<double>(a.Phi2) - start - 360) <= 1e-5)) {
            C.Remove = true;
            sustain = true;
        }
    }
    const double end = PS_Arc_End_Angle(PS_Contour);
    const double sweep = end - start;
    if (!std::isfinite(sweep))
        return;
    // Steps are about 30 degrees. The small excess over 30 keeps exact multiples from gaining a
    // step: 90 / 30.003 is 2.9997, so n = 2 and psi = 30, with points at 30 and 60 degrees.
    // Dividing by exactly 30 would give n = 3 and steps of 22.5.
    const double q = std::fabs(sweep) / 30.003;
    const int32_t n = q < 1e5 ? static_cast<int32_t>(q) : 100000;
    const double psi = sweep / (n + 1);
    auto arcPoint = [&](double phi, ZQ_Type K) {
        double x, y;
        PS_Arc_Point(PS_Contour, phi, x, y);
        PS_Converter_Append(C, ZQ_Signet, ZQ_Contour, K, x, y);
    };
    // A tenth of a step, 3 degrees when psi is 30. It must be appended before the regular points,
    // since the order of appending is the order along the contour.
    if (sustain)
        arcPoint(start + 0.1 * psi, Curve_Point);
    for (int32_t i = 1; i <= n; i++)
        arcPoint(start + i * psi, Curve_Point);
    double ex, ey, tx, ty;
    PS_Arc_Point(PS_Contour, end, ex, ey);
    PS_Arc_Tangent(PS_Contour, end, tx, ty);
    PS_Curr_Xt = tx;
    PS_Curr_Yt = ty;
    ZQ_Type kind = Corner_Point;
    // The end rule runs before the end point is appended, because the supporting point it may ask
    // for has to come first.
    if (PS_Circle_Sustain(C, ZQ_Signet, ZQ_Contour, PS_Contour, ex, ey, tx, ty, a.CCW, kind))
        arcPoint(end - 0.1 * psi, Curve_Point);
    PS_Converter_Append(C, ZQ_Signet, ZQ_Contour, kind, ex, ey);
}

// The counterpart of PS_Circle_Sustain for the end of a curve, with Xt, Yt as the curve's end
// direction. On a segment of the wrong type it prints a message and leaves the kind as the caller
// set it.
Boolean PS_Curve_Sustain(PS_Converter &C, TGF_Signet *Postscript_Sign, TGF_Contour *Postscript_Contour,
                         PS_Segment *PS_Contour, double Xt, double Yt, const double *Px, const double *Py,
                         ZQ_Type &U_Point_Type)
{
    if (!PS_Contour || PS_Contour->Segment_Type != PS_Curve_Segment) {
        utilOutput("%c>>> Falsche PS_Contour !!!\n", 7);
        return false;
    }
    PS_Segment *next = PS_Contour->Link;
    double fx, fy;
    firstPoint(Postscript_Contour, fx, fy);
    const double ex = PS_Contour->UU.U3.X3, ey = PS_Contour->UU.U3.Y3;
    double sx, sy;
    if (!next) {
        if (PS_Converter_Tangent(C, Xt, Yt, C.Start_Xt, C.Start_Yt) && PS_Points_Coincide(ex, ey, fx, fy)) {
            if (C.Remove)
                PS_Converter_Remove(Postscript_Sign, Postscript_Contour, 2);
            U_Point_Type = Curve_Point;
            return false;
        }
        U_Point_Type = Corner_Point;
        return true;
    }
    switch (next->Segment_Type) {
    case PS_Arc_Segment: {
        nextStart(next, sx, sy);
        if (!PS_Converter_Tangent(C, sx, sy, Xt, Yt)) {
            U_Point_Type = Corner_Point;
            return true;
        }
        U_Point_Type = Curve_Point;
        const auto &a = next->UU.U0;
        return PS_Circle_Curve_Inflexionpoint(a.R1, a.R2, a.R3, a.R4, Px, Py, 1);
    }
    case PS_Line_Segment:
        nextStart(next, sx, sy);
        if (PS_Converter_Tangent(C, sx, sy, Xt, Yt)) {
            U_Point_Type = Tangent_Point;
            return false;
        }
        U_Point_Type = Corner_Point;
        return true;
    case PS_Curve_Segment:
        nextStart(next, sx, sy);
        // Between two curves a kink of up to 45 degrees gets no supporting point. The kind set
        // here is provisional: converting the next curve makes the point a corner if the
        // directions fail the tangent test.
        if (PS_Converter_Angle(C, sx, sy, Xt, Yt) <= 45.0) {
            U_Point_Type = Curve_Point;
            return false;
        }
        U_Point_Type = Corner_Point;
        return true;
    case PS_Closepath_Segment: {
        bool tangent;
        if (!PS_Points_Coincide(ex, ey, fx, fy)) {
            tangent = PS_Converter_Tangent(C, fx - ex, fy - ey, Xt, Yt);
            U_Point_Type = Tangent_Point;
        } else {
            tangent = PS_Converter_Tangent(C, Xt, Yt, C.Start_Xt, C.Start_Yt);
            // The kind of point 2 tells whether the contour leaves its start on a curve. It must
            // be read before the removal below, which shifts the points.
            const bool second = Postscript_Contour && Postscript_Contour->N > 1 &&
                                Postscript_Contour->UU.ZQ_Data[1].K == Curve_Point;
            U_Point_Type = second ? Curve_Point : Tangent_Point;
        }
        if (tangent) {
            if (C.Remove)
                PS_Converter_Remove(Postscript_Sign, Postscript_Contour, 2);
            return false;
        }
        U_Point_Type = Corner_Point;
        return true;
    }
    default:
        U_Point_Type = Unknown_Point;
        return false;
    }
}

// Places curve points inside Ta..Te, about one for each 30 degrees of turn, plus fill points where
// the parameter gap is wide. The piece must bend one way only, so the caller splits at an
// inflection first. The end at Te is left to the caller, and Tc returns the parameter of the last
// point placed.
void PS_Curve_To_ZQ_Points(PS_Converter &C, TGF_Signet *ZQ_Signet, TGF_Contour *ZQ_Contour, const double *Px,
                           const double *Py, double Ta, double Te, double &Tc)
{
    double ax, ay, mx, my, ex, ey;
    derivative(Px, Py, Ta, Ta + 1e-5, ax, ay);
    mx = PS_Cubic_Value_Dt(Px, (Ta + Te) / 2);
    my = PS_Cubic_Value_Dt(Py, (Ta + Te) / 2);
    derivative(Px, Py, Te, Te - 1e-5, ex, ey);
    const double cross = ax * ey - ex * ay, dot = ax * ex + ay * ey;
    double phi = cross == 0 && dot == 0 ? 0 : std::atan2(cross, dot) * 180.0 / Pi;
    if (phi < 0)
        phi += 360;
    // The middle tangent tells which way the piece bends, so phi becomes the signed turn. From (1,
    // 0) to (0, -1) atan2 gives -90, which becomes 270: a left bend keeps 270, while a right bend
    // ends at -90.
    if (ax * my - mx * ay < 0)
        phi -= 360;
    // Rounds |phi| / 30 up, while exact multiples gain no step: 90 degrees gives 3.999999 and n =
    // 3, 91 degrees gives n = 4.
    const double q = std::fabs(phi) / 30 + 1 - 1e-6;
    const int32_t n = std::isfinite(q) && q < 100 ? static_cast<int32_t>(q) : 0;
    double ts = Ta;
    // Read before any point is added, as each curve point placed would replace the kind needed
    // here.
    const ZQ_Type last = lastKind(ZQ_Contour);
    const bool afterCorner = last == Start_Point || last == Corner_Point;
    if (n < 2) {
        const double dt = std::fmin(Te - Ta, 0.3);
        // After a corner the curve is pinned early, at 0.125. This is a parameter of the whole
        // curve; it suits because a second piece follows the inflection's curve point and never a
        // corner. For 0..1 the fill then adds points at about 0.417 and 0.708.
        if (afterCorner && Te > 0.125) {
            curvePoint(C, ZQ_Signet, ZQ_Contour, Px, Py, 0.125);
            ts = 0.125;
        }
        Tc = fill(C, ZQ_Signet, ZQ_Contour, Px, Py, ts, Te, dt);
        return;
    }
    const double dt = std::fmin((Te - Ta) / n, 0.3), delta = phi / n * Pi / 180.0;
    const double cd = std::cos(delta), sd = std::sin(delta);
    double nx = ax, ny = ay;
    Tc = Ta;
    // Turns the start tangent by delta each time and looks for the place where the curve has that
    // direction; a turn of 90 degrees with n = 3 looks for 30 and 60. The search starts at the
    // last point placed, so parameters only grow.
    for (int32_t i = 1; i < n; i++) {
        const double rx = nx * cd - ny * sd, ry = nx * sd + ny * cd;
        nx = rx;
        ny = ry;
        double t, xb, yb;
        if (PS_Curve_Direction_Point(Px, Py, nx, ny, ts, Te, t, xb, yb)) {
            Tc = t;
            if (i == 1) {
                if (afterCorner && Tc > 0.125 && Te > 0.125) {
                    curvePoint(C, ZQ_Signet, ZQ_Contour, Px, Py, 0.125);
                    // After a tangent point the support sits at a third of the way to the first
                    // direction point, and only when that is at least 0.125, that is, when Tc is
                    // 0.375 or more.
                    ts = 0.125;
                } else if (last == Tangent_Point && Tc / 3 >= 0.125) {
                    curvePoint(C, ZQ_Signet, ZQ_Contour, Px, Py, Tc / 3);
                    ts = Tc / 3;
                }
            }
            fill(C, ZQ_Signet, ZQ_Contour, Px, Py, ts, Tc, dt);
            PS_Converter_Append(C, ZQ_Signet, ZQ_Contour, Curve_Point, xb, yb);
            ts = Tc;
        } else {
            // The direction was not found: no point is placed, and the next one is sought from the
            // same start.
            Tc = ts;
        }
    }
    Tc = fill(C, ZQ_Signet, ZQ_Contour, Px, Py, Tc, Te, dt);
}

void PS_Curve_To_ZQ_Data(PS_Converter &C, TGF_Signet *ZQ_Signet, TGF_Contour *ZQ_Contour, PS_Segment *PS_Contour,
                         double &PS_Curr_Xt, double &PS_Curr_Yt)
{
    const double *px = PS_Contour->UU.U3.P_Curve_Data_x.Coeff, *py = PS_Contour->UU.U3.P_Curve_Data_y.Coeff;
    double sx, sy, tx, ty;
    PS_Curve_Directions(px, py, sx, sy, tx, ty);
    // The relabelling has to come before any point is placed, since PS_Curve_To_ZQ_Points chooses
    // its first point by the kind found here.
    switch (lastKind(ZQ_Contour)) {
    case Start_Point:
        C.Start_Xt = sx;
        C.Start_Yt = sy;
        C.Remove = true;
        break;
    case Corner_Point:
        if (PS_Converter_Tangent(C, sx, sy, PS_Curr_Xt, PS_Curr_Yt))
            setLastKind(ZQ_Contour, Tangent_Point);
        break;
    case Curve_Point:
    case Tangent_Point:
        if (!PS_Converter_Tangent(C, sx, sy, PS_Curr_Xt, PS_Curr_Yt))
            setLastKind(ZQ_Contour, Corner_Point);
        break;
    default:
        break;
    }
    double tc = 0, ta = 0, ti;
    // Split at the inflection so that each piece bends one way, which the turn angle relies on.
    // The inflection itself becomes a curve point between the pieces.
    if (PS_Curve_Inflexionpoint(px, py, ti)) {
        PS_Curve_To_ZQ_Points(C, ZQ_Signet, ZQ_Contour, px, py, 0, ti, tc);
        curvePoint(C, ZQ_Signet, ZQ_Contour, px, py, ti);
        ta = ti;
    }
    PS_Curve_To_ZQ_Points(C, ZQ_Signet, ZQ_Contour, px, py, ta, 1, tc);
    ZQ_Type kind = Corner_Point;
    const bool sustain = PS_Curve_Sustain(C, ZQ_Signet, ZQ_Contour, PS_Contour, tx, ty, px, py, kind);
    // Supports the end at 0.875, but only when the last point placed is at 0.625 or earlier, to
    // avoid crowding. With tc = 0.5 the test gives 0.167 and the point is set; with tc = 0.75 it
    // gives 0.083 and it is left out.
    if ((sustain || kind == Tangent_Point) && (1 - tc) / 3 >= 0.125)
        curvePoint(C, ZQ_Signet, ZQ_Contour, px, py, 0.875);
    curvePoint(C, ZQ_Signet, ZQ_Contour, px, py, 1, kind);
    PS_Curr_Xt = tx;
    PS_Curr_Yt = ty;
}

void PS_Contour_To_ZQ_Contour(PS_Environment *Environment, PS_Segment *PS_Contour, TGF_Signet *Postscript_Sign,
                              TGF_Contour *&Postscript_Contour)
{
    PS_Converter_Contour(Environment, ZQ_Converter, PS_Contour, Postscript_Sign, Postscript_Contour);
}

void PS_To_ZQ_Data(TGF_Signet *ZQ_Signet, TGF_Contour *ZQ_Contour, ZQ_Type Point_Type, float X, float Y)
{
    PS_Converter_Append(ZQ_Converter, ZQ_Signet, ZQ_Contour, Point_Type, X, Y);
}

void PS_Remove_ZQ_Point(TGF_Signet *Sign, TGF_Contour *Contour, int32_t Index)
{
    PS_Converter_Remove(Sign, Contour, Index);
}

// Hands the signet over: the environment's pointer is cleared, so a second call returns null until
// a new signet is set there.
TGF_Signet *PS_Get_Postscript_Sign(PS_Environment *Environment)
{
    if (!Environment)
        return nullptr;
    TGF_Signet *s = Environment->Postscript_Sign;
    Environment->Postscript_Sign = nullptr;
    return s;
}

PS_Item *PS_To_ZQ_Color_Stroke(PS_Environment *Environment)
{
    return PS_Converter_Paint(Environment, ZQ_Converter, true);
}
PS_Item *PS_To_ZQ_Color_Fill(PS_Environment *Environment) { return PS_To_ZQ_Color_Stroke(Environment); }
PS_Item *PS_To_ZQ_Color_Eofill(PS_Environment *Environment) { return PS_To_ZQ_Color_Stroke(Environment); }
PS_Item *PS_To_ZQ_Stroke(PS_Environment *Environment) { return PS_Converter_Paint(Environment, ZQ_Converter, false); }
PS_Item *PS_To_ZQ_Fill(PS_Environment *Environment) { return PS_To_ZQ_Stroke(Environment); }
PS_Item *PS_To_ZQ_Eofill(PS_Environment *Environment) { return PS_To_ZQ_Stroke(Environment); }

PS_Item *PS_To_ZQ_Color_Stroke_LW(PS_Environment *Environment)
{
    // The flags after the converter are By_Color, Stroke, Union and Test_Flag, in that order, here
    // and in the members below.
    return PS_Converter_Paint_Combined(Environment, ZQ_Converter, true, true, false, true);
}
PS_Item *PS_To_ZQ_Color_Stroke_Union(PS_Environment *Environment)
{
    return PS_Converter_Paint_Combined(Environment, ZQ_Converter, true, false, true, true);
}
// The colour fill unions go through the stroke union and so pass Test_Flag as true, unlike the
// single-signet fill unions below.
PS_Item *PS_To_ZQ_Color_Fill_Union(PS_Environment *Environment) { return PS_To_ZQ_Color_Stroke_Union(Environment); }
PS_Item *PS_To_ZQ_Color_Eofill_Union(PS_Environment *Environment) { return PS_To_ZQ_Color_Stroke_Union(Environment); }
PS_Item *PS_To_ZQ_Color_Stroke_Union_LW(PS_Environment *Environment)
{
    return PS_Converter_Paint_Combined(Environment, ZQ_Converter, true, true, true, true);
}
PS_Item *PS_To_ZQ_Stroke_LW(PS_Environment *Environment)
{
    return PS_Converter_Paint_Combined(Environment, ZQ_Converter, false, true, false, true);
}
PS_Item *PS_To_ZQ_Stroke_Union(PS_Environment *Environment)
{
    return PS_Converter_Paint_Combined(Environment, ZQ_Converter, false, false, true, true);
}
PS_Item *PS_To_ZQ_Fill_Union(PS_Environment *Environment)
{
    // Calls the shared code directly instead of PS_To_ZQ_Stroke_Union because Test_Flag must be
    // false here.
    return PS_Converter_Paint_Combined(Environment, ZQ_Converter, false, false, true, false);
}
PS_Item *PS_To_ZQ_Eofill_Union(PS_Environment *Environment) { return PS_To_ZQ_Fill_Union(Environment); }
PS_Item *PS_To_ZQ_Stroke_Union_LW(PS_Environment *Environment)
{
    return PS_Converter_Paint_Combined(Environment, ZQ_Converter, false, true, true, true);
}
