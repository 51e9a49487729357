// Path queries.
#include "ps_pathquery.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ps_error.h"
#include "ps_exec.h"
#include "ps_gstate.h"
#include "ps_matrix.h"
#include "ps_stack.h"
#include "util_out.h"

namespace {

// Used both ways, degrees to radians here and atan2's radians back to degrees in addArc, so the
// two conversions undo each other.
constexpr double Pi = 3.141592654;

double radians(double Degrees) { return Degrees * Pi / 180.0; }

// Starts inside out, so the first point added sets all four sides. A box that got no point keeps
// XMin > XMax, which pathbbox tests for.
struct Box {
    double XMin = 1e35, XMax = -1e35, YMin = 1e35, YMax = -1e35;
    void add(double X, double Y)
    {
        XMin = std::min(XMin, X);
        XMax = std::max(XMax, X);
        YMin = std::min(YMin, Y);
        YMax = std::max(YMax, Y);
    }
};

// The extreme points of an arc: its ends and the angles where x or y turn.
void addArc(Box &B, const PS_Segment *S)
{
    const auto &a = S->UU.U0;
    double from = a.Phi1, sweep = PS_Arc_Sweep(S), x, y;
    auto add = [&](double Degrees) {
        PS_Arc_Point(S, Degrees, x, y);
        B.add(x, y);
    };
    add(from);
    // The end is the start plus the sweep, not Phi2, which may lie on the wrong side of the start
    // or more than a turn away.
    add(from + sweep);
    // x' = -R1 sin + R2 cos and y' = -R3 sin + R4 cos vanish here, and half
    // a turn on.
    double turns[2] = {std::atan2(static_cast<double>(a.R2), static_cast<double>(a.R1)) * 180.0 / Pi,
                       std::atan2(static_cast<double>(a.R4), static_cast<double>(a.R3)) * 180.0 / Pi};
    // The sweep is negative for a clockwise arc, so its angles are put in rising order for the
    // test below.
    double lo = std::min(from, from + sweep), hi = std::max(from, from + sweep);
    for (double t : turns)
        for (int k = 0; k < 2; k++) {
            // For a circle (R1 = R4 = r, R2 = R3 = 0) from 30 to 200 degrees, t is 0 and 90. Angle
            // 0 moves up to 360 and is passed over, 180 is added (leftmost), 90 is added (top),
            // 270 is beyond 200. One candidate for each angle is enough, since a sweep is at most
            // one turn.
            double phi = t + 180.0 * k;
            phi += 360.0 * std::ceil((lo - phi) / 360.0); // the first at or after lo
            if (phi <= hi)
                add(phi);
        }
}

// One step of the walk: the procedure (0 move, 1 line, 2 curve, 3 close)
// and its user-space operands.
struct Step {
    int Proc;
    // How many of V are filled: 2 for a move or line, 6 for a curve, 0 for a close. pathforall
    // asks for this much stack room and pushes this many numbers.
    int Count;
    float V[6];
};

void toUser(const PS_Graphic_State *G, float &X, float &Y) { PS_Transform(X, Y, G->CTM_Inverse); }

// Appends one point to the step, mapped from device to user space. V holds three points, so a step
// takes at most three calls.
void addPoint(Step &S, const PS_Graphic_State *G, double X, double Y)
{
    float x = static_cast<float>(X), y = static_cast<float>(Y);
    toUser(G, x, y);
    S.V[S.Count++] = x;
    S.V[S.Count++] = y;
}

// An arc as curve pieces of at most 90 degrees (control points at 4/3
// tan(a/4) of the radius along the tangents, mapped like the arc's points).
void arcSteps(std::vector<Step> &Steps, const PS_Graphic_State *G, const PS_Segment *S)
{
    const auto &a = S->UU.U0;
    double sweep = PS_Arc_Sweep(S);
    // The small allowance keeps rounding from adding a piece: a sweep a hair over 90 still gives
    // 1, while 270 gives 3. A sweep of 0 gives none.
    int n = static_cast<int>(std::ceil(std::fabs(sweep) / 90.0 - 1e-9));
    for (int i = 0; i < n; i++) {
        // Both ends are worked out from the piece's number, not by adding up steps, so rounding
        // does not build up along the arc. For a clockwise arc t1 < t0, which makes k negative and
        // turns the control points the right way.
        double t0 = radians(a.Phi1 + sweep * i / n), t1 = radians(a.Phi1 + sweep * (i + 1) / n);
        double k = 4.0 / 3.0 * std::tan((t1 - t0) / 4.0);
        double ux[4] = {std::cos(t0), std::cos(t0) - k * std::sin(t0), std::cos(t1) + k * std::sin(t1), std::cos(t1)};
        double uy[4] = {std::sin(t0), std::sin(t0) + k * std::cos(t0), std::sin(t1) - k * std::cos(t1), std::sin(t1)};
        Step s{2, 0, {}};
        // Point 0 is left out, as curveto starts from the current point.
        for (int j = 1; j < 4; j++)
            addPoint(s, G, a.Xa + a.R1 * ux[j] + a.R2 * uy[j], a.Ya + a.R3 * ux[j] + a.R4 * uy[j]);
        Steps.push_back(s);
    }
}

} // namespace

double PS_Arc_Sweep(const PS_Segment *Arc)
{
    const auto &a = Arc->UU.U0;
    double d = static_cast<double>(a.Phi2) - a.Phi1;
    // Angles that are infinite or no number give no sweep, and arcSteps then makes no pieces.
    if (!std::isfinite(d))
        return 0;
    if (a.CCW) {
        // From 350 to 10, d is -340 and becomes 20. A difference already positive is only capped,
        // so 450 becomes 360.
        if (d < 0)
            d = std::fmod(d, 360.0) + 360.0;
        return std::min(d, 360.0);
    }
    // The mirror case: clockwise from 10 to 350, d is 340 and becomes -20.
    if (d > 0)
        d = std::fmod(d, 360.0) - 360.0;
    return std::max(d, -360.0);
}

void PS_Arc_Point(const PS_Segment *Arc, double Degrees, double &X, double &Y)
{
    const auto &a = Arc->UU.U0;
    double c = std::cos(radians(Degrees)), s = std::sin(radians(Degrees));
    X = a.Xa + a.R1 * c + a.R2 * s;
    Y = a.Ya + a.R3 * c + a.R4 * s;
}

PS_Item *PS_Function_pathbbox(PS_Environment *Environment)
{
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    if (!g || !g->Curr_Path || !g->Curr_Path->Contour)
        return PS_Get_Error_Item(Environment, "nocurrentpoint");
    // Room for all four results is checked before the walk, so a full stack fails before anything
    // is pushed.
    if (PS_Oper_Room(Environment) < 4)
        return PS_Get_Error_Item(Environment, "stackoverflow");
    Box b;
    int64_t walked = 0;
    for (PS_Path *p = g->Path; p; p = p->Link)
        for (PS_Segment *s = p->Contour; s; s = s->Link) {
            walked++;
            switch (s->Segment_Type) {
            case PS_Line_Segment:
            case PS_Closepath_Segment: {
                // Each coordinate is linear in a parameter from 0 to 1: Coeff[0] is the start,
                // Coeff[0] + Coeff[1] the end.
                const auto &l = s->UU.U4;
                b.add(l.Line_Data_x.Coeff[0], l.Line_Data_y.Coeff[0]);
                b.add(l.Line_Data_x.Coeff[0] + l.Line_Data_x.Coeff[1],
                      l.Line_Data_y.Coeff[0] + l.Line_Data_y.Coeff[1]);
                break;
            }
            case PS_Curve_Segment:
                // A cubic stays within the hull of its control points, so this box holds the curve
                // but may be larger than it.
                for (int i = 0; i < 4; i++)
                    b.add(s->UU.U3.B_Curve_Data_x.Coeff[i], s->UU.U3.B_Curve_Data_y.Coeff[i]);
                break;
            case PS_Arc_Segment:
                addArc(b, s);
                break;
            // A move adds no point of its own, so a trailing move does not widen the box, and a
            // path of moves alone leaves it empty.
            case PS_Move_Segment:
                break;
            default:
                utilOutput(">>> pathbbox unknown Segment ??? : %d\n", static_cast<int>(s->Segment_Type));
            }
        }
    PS_Spend_Work(Environment, PS_Work_Segments(walked) / 4);
    // An empty box becomes the device origin, which then goes through the inverse matrix like any
    // other corner.
    if (b.XMin > b.XMax)
        b.XMin = b.XMax = 0;
    if (b.YMin > b.YMax)
        b.YMin = b.YMax = 0;
    // Mended: all four corners go back to user space and are bounded, so
    // that the box holds the path under a rotating matrix too.
    float ux[4], uy[4];
    const double cx[4] = {b.XMin, b.XMax, b.XMin, b.XMax}, cy[4] = {b.YMin, b.YMin, b.YMax, b.YMax};
    for (int i = 0; i < 4; i++) {
        ux[i] = static_cast<float>(cx[i]);
        uy[i] = static_cast<float>(cy[i]);
        toUser(g, ux[i], uy[i]);
    }
    // Pushed in the order least x, least y, greatest x, greatest y, so the greatest y ends on top.
    float r[4] = {*std::min_element(ux, ux + 4), *std::min_element(uy, uy + 4), *std::max_element(ux, ux + 4),
                  *std::max_element(uy, uy + 4)};
    for (float v : r)
        if (PS_Item *err = PS_Push_Oper_Checked(Environment, PS_Create_Real_Item(Environment, v)))
            return err;
    return nullptr;
}

PS_Item *PS_Function_pathforall(PS_Environment *Environment)
{
    const PS_Item_Type_Set A = PS_TYPE_ARRAY;
    if (PS_Item *err = PS_Type_Check(Environment, A, A, A, A))
        return err;
    PS_Graphic_State *g = PS_Get_Current_GState(Environment);
    if (!g || !g->GState_Position_Set)
        return PS_Get_Error_Item(Environment, "nocurrentpoint");
    // Checked while the operands are still on the stack, so a typecheck error leaves them there.
    for (int i = 1; i <= 4; i++)
        if (PS_Get_Oper(Environment, i)->Attribute != PS_Attr_Executable)
            return PS_Get_Error_Item(Environment, "typecheck");
    PS_Item *procs[4];
    // The top operand is the close procedure, so filling from 3 down makes the index match
    // Step::Proc.
    for (int i = 3; i >= 0; i--)
        procs[i] = PS_Pop_Oper(Environment);
    // The walk is taken first: the procedures may change the path.
    std::vector<Step> steps;
    // Whether the record before ended in a closepath. After move, line, close, a next record
    // holding only a move yields no step; one holding a move and a line yields both.
    bool closed = false;
    for (PS_Path *p = g->Path; p; p = p->Link) {
        for (PS_Segment *s = p->Contour; s; s = s->Link) {
            Step st{0, 0, {}};
            switch (s->Segment_Type) {
            case PS_Move_Segment:
                // The move closepath left is reported when the record goes on.
                if (s == p->Contour && closed && !s->Link)
                    continue;
                addPoint(st, g, s->Xm, s->Ym);
                break;
            case PS_Line_Segment:
                st.Proc = 1;
                addPoint(st, g, s->UU.U4.Xl, s->UU.U4.Yl);
                break;
            case PS_Curve_Segment:
                st.Proc = 2;
                addPoint(st, g, s->UU.U3.X1, s->UU.U3.Y1);
                addPoint(st, g, s->UU.U3.X2, s->UU.U3.Y2);
                addPoint(st, g, s->UU.U3.X3, s->UU.U3.Y3);
                break;
            case PS_Closepath_Segment:
                st.Proc = 3;
                break;
            case PS_Arc_Segment:
                arcSteps(steps, g, s);
                // The arc's curve steps are already in the list; going on to the push below would
                // add a stray move without operands.
                continue;
            default:
                continue;
            }
            steps.push_back(st);
        }
        PS_Segment *last = p->Contour;
        while (last && last->Link)
            last = last->Link;
        closed = last && last->Segment_Type == PS_Closepath_Segment;
    }
    PS_Item *err = nullptr;
    // An exit flag left set from before would end the walk after its first step.
    Environment->PS_Exit = false;
    PS_Spend_Work(Environment, PS_Work_Segments(static_cast<int64_t>(steps.size())) / 2);
    for (const Step &st : steps) {
        if (!PS_Spend_Work(Environment, 2)) // the pass and the numbers it pushes
            break;
        // Asked for the whole step at once, so an overflow leaves no part of a point on the stack.
        if (PS_Oper_Room(Environment) < st.Count) {
            err = PS_Get_Error_Item(Environment, "stackoverflow");
            break;
        }
        for (int i = 0; i < st.Count && !err; i++)
            err = PS_Push_Oper_Checked(Environment, PS_Create_Real_Item(Environment, st.V[i]));
        if (err)
            break;
        if (!PS_Push_Exec(Environment, procs[st.Proc])) {
            err = PS_Get_Error_Item(Environment, "limitcheck");
            break;
        }
        // Runs the procedure to its end before the next step's operands are pushed, so each call
        // finds its own on top.
        err = PS_Execute_Nested(Environment, PS_Frame_Loop);
        if (err || Environment->PS_Exit || Environment->PS_Stop || Environment->PS_Aborting)
            break;
    }
    // The exit was meant for this walk; left set, it could end an enclosing loop too.
    Environment->PS_Exit = false;
    // The popped procedures are given up only here, after their last use. Failures inside the loop
    // therefore break instead of returning.
    for (PS_Item *&p : procs)
        PS_Deaccess_Item(Environment, p);
    return err;
}
