// LC contours to ZQ contours.
#include "tgf_lczq.h"

#include <cmath>

#include "tgf_ornt.h"
#include "tgf_walk.h"
#include "tgf_zqlc.h"
#include "vm_util.h"

namespace {

// Turns contours of lines and arcs into ZQ point arrays. Variant 'A' picks a start, walks the
// records in runs of one kind and appends each run to a ZQ_Build; a run of arcs is placed,
// converted back to arcs, compared with the given arcs and placed again with more points where it
// was too far off. Variant 'B' places points by arc angle in a single pass. An LC record stores
// only its end point, so the start comes from the record before it. ZQ_Build::Finish must run
// after the last point, because it alone sets the contour's count.
const double Pi = 3.141592654;

// One record of an arc run measured by arc length.
struct LC_Segment {
    int32_t Weight; // points placed on the record, its end point included
    float Delta;    // largest squared deviation measured in it; -1 reset
    float Ta, Te;   // arc-length range
    // The LC record holds only its end, so the start is copied here from the record before.
    float Xs, Ys, Xe, Ye;
    LC_Kind Segm_Type;
    // Xm and Ym are set for arcs only. Radius keeps the sign of the LC record: positive turns
    // counterclockwise, negative clockwise, 0 marks a line.
    float Xm, Ym, Radius;
    LC_Segment *Next_LC_Segment;
};

void Get_LC_Data(const LC_Format_Decl *LC, float &X, float &Y, float &R)
{
    // The end point is read through U0 for arcs as well, so both union layouts must begin with the
    // same X and Y.
    X = LC->UU.U0.Dx;
    Y = LC->UU.U0.Dy;
    R = LC->L_C == LC_Circle ? LC->UU.U1.R : 0.0f;
}

// The junction at the end of LC is smooth (the turn rounds to less than 2
// degrees in magnitude).
bool Tangent_Point_Check(LC_Format_Decl *First, LC_Format_Decl *LC)
{
    Boolean ok = false;
    float xm = 0, ym = 0;
    const float a = TGF_Angle(First, LC, ok, xm, ym, -1);
    // A turn of 1.4 degrees rounds to 1 and is smooth; 1.5 rounds to 2 and is a corner.
    return std::fabs(std::nearbyint(a)) < 2;
}

// The traversal of one contour: from the end point of Start_Pkt round to
// End_Pkt; cyclic when it does not start at the first record.
struct Traversal {
    LC_Format_Decl *First, *Start_Pkt, *End_Pkt;
    bool Cyclic() const { return Start_Pkt != First; }
    LC_Format_Decl *Get_Next_LC(LC_Format_Decl *Curr) const
    {
        if (Curr->Link)
            return Curr->Link;
        // In a cyclic walk the first record is skipped: it holds only the start point, which the
        // last record has already reached. Otherwise the walk stays on the last record.
        return Cyclic() ? First->Link : End_Pkt;
    }
};

Traversal LC_Start_End_Search(TGF_Contour *Contour)
{
    LC_Format_Decl *first = Contour->UU.LC_Data, *last = first;
    while (last->Link)
        last = last->Link;
    Traversal t{first, first, last};
    // Only a closed contour whose last arc runs smoothly into its beginning needs another start;
    // in the other cases the first record already lies at a line, a corner or an open end.
    if (last->L_C != LC_Circle || !Contour->Closed || !Tangent_Point_Check(first, last))
        return t;
    for (LC_Format_Decl *r = first; r; r = r->Link) {
        // A usable start is a record followed by a line, or an arc that ends in a corner. If the
        // first record itself qualifies, or none does, the traversal stays as it was.
        if ((r->Link && r->Link->L_C == LC_Line) || (r != first && r->L_C == LC_Circle && !Tangent_Point_Check(first, r))) {
            if (r != first)
                t.Start_Pkt = t.End_Pkt = r;
            break;
        }
    }
    return t;
}

// The growing point array of the new contour (capacity kept apart from the
// count; the array is cut to the count at the end).
struct ZQ_Build {
    TGF_Signet *Sign;
    TGF_Contour *C;
    int32_t Count = 0, Capacity = 0;
    bool Failed = false;

    void Add(ZQ_Type K, float X, float Y)
    {
        // A failure is sticky: later calls do nothing, so callers may add several points and test
        // Failed once.
        if (Failed)
            return;
        if (Count == Capacity) {
            // Capacity goes 16, 32, 64 and so on. The last doubling is from 2^26 to 2^27, so the
            // product stays within int32_t.
            const int32_t cap = Capacity < 16 ? 16 : (Capacity > (1 << 26) ? -1 : Capacity * 2);
            if (cap < 0) {
                Failed = true;
                return;
            }
            ZQ_Format_Point *p = C->UU.ZQ_Data;
            VM_Realloc(static_cast<int64_t>(Capacity) * static_cast<int64_t>(sizeof(ZQ_Format_Point)),
                       static_cast<int64_t>(cap) * static_cast<int64_t>(sizeof(ZQ_Format_Point)), p, Zone());
            if (!p) {
                C->UU.ZQ_Data = nullptr;
                Count = Capacity = 0;
                Failed = true;
                return;
            }
            C->UU.ZQ_Data = p;
            Capacity = cap;
        }
        C->UU.ZQ_Data[Count++] = {K, X, Y};
    }
    uint32_t Zone() const { return Sign ? Sign->VM_Zone : 0; }
    ZQ_Format_Point &Last() { return C->UU.ZQ_Data[Count - 1]; }
    void Finish()
    {
        // Disposal computes the size of the array from N, so the array must hold exactly Count
        // points before N is set.
        if (Capacity != Count) {
            ZQ_Format_Point *p = C->UU.ZQ_Data;
            VM_Realloc(static_cast<int64_t>(Capacity) * static_cast<int64_t>(sizeof(ZQ_Format_Point)),
                       static_cast<int64_t>(Count) * static_cast<int64_t>(sizeof(ZQ_Format_Point)), p, Zone());
            C->UU.ZQ_Data = p;
            if (!p)
                Count = 0;
        }
        C->N = Count;
    }
};

// Polar angle in degrees (-180 .. 180) of (X, Y) around (Xm, Ym).
double Angle_Search(double X, double Y, double Xm, double Ym)
{
    const double dx = X - Xm, dy = Y - Ym;
    if (dx == 0 && dy == 0)
        return 0;
    return std::atan2(dy, dx) * 180 / Pi;
}

// Builds the segment from the previous end point to the end of Record, and may also change the
// weight of Prev. Next_LC_Segment is not set here, so the chain relies on VM_Get handing out
// zeroed memory.
LC_Segment *Create_One_Segment(LC_Segment *Prev, float Xs, float Ys, const LC_Format_Decl *Record)
{
    LC_Segment *s = nullptr;
    VM_Get(sizeof(LC_Segment), s, 0);
    if (!s)
        return nullptr;
    float xe, ye, r;
    Get_LC_Data(Record, xe, ye, r);
    s->Xs = Xs;
    s->Ys = Ys;
    s->Xe = xe;
    s->Ye = ye;
    s->Delta = -1;
    float xm = 0, ym = 0;
    double length;
    // An arc for which no centre is found is treated as the straight line between its end points.
    if (r != 0 && TGF_Circle_Middlepoint(Xs, Ys, xe, ye, r, xm, ym)) {
        s->Segm_Type = LC_Circle;
        s->Xm = xm;
        s->Ym = ym;
        s->Radius = r;
        double a1 = Angle_Search(Xs, Ys, xm, ym), a2 = Angle_Search(xe, ye, xm, ym);
        // The sweep must follow the sign of the radius across the jump at 180 degrees: from 170 to
        // -170 with r > 0, a2 becomes 190 and the sweep is 20 degrees, not 340.
        if (r > 0 && a2 < a1)
            a2 += 360;
        if (r < 0 && a1 < a2)
            a1 += 360;
        // Angle_Search divides by the same Pi, so the rounding of the constant cancels out of the
        // length.
        length = std::fabs(r) * std::fabs(a2 - a1) * Pi / 180;
    } else {
        s->Segm_Type = LC_Line;
        s->Radius = 0;
        const double dx = static_cast<double>(xe) - Xs, dy = static_cast<double>(ye) - Ys;
        length = std::sqrt(dx * dx + dy * dy);
    }
    // Ranges follow each other without gaps, so the Te of the last segment is the length of the
    // whole chain.
    s->Ta = Prev ? Prev->Te : 0.0f;
    s->Te = static_cast<float>(s->Ta + length);
    // The starting weights put a point on every second joint: four arcs turning the same way get
    // 0, 1, 0 and then 1.
    if (!Prev) {
        s->Weight = 0;
    } else if (static_cast<double>(s->Radius) * Prev->Radius <= 0) {
        // A change of turn, or a line on either side (radius 0), pins a point to the joint, so
        // that the curve keeps it.
        Prev->Weight = 1;
        s->Weight = s->Segm_Type == LC_Circle ? 0 : 1;
    } else {
        s->Weight = (Prev->Weight + 1) % 2;
    }
    return s;
}

void Free_Segments(LC_Segment *&S)
{
    while (S) {
        LC_Segment *n = S->Next_LC_Segment;
        VM_Free(sizeof(LC_Segment), S, 0);
        S = n;
    }
}

// The chain of the records after Start_LC up to Ende_LC (Next gives the
// successor); the last segment gets weight 1.
template <typename NextF> LC_Segment *Create_Segments(LC_Format_Decl *Start_LC, LC_Format_Decl *Ende_LC, NextF Next)
{
    LC_Segment *head = nullptr, *last = nullptr;
    float x = Start_LC->UU.U0.Dx, y = Start_LC->UU.U0.Dy;
    for (LC_Format_Decl *r = Start_LC; r != Ende_LC;) {
        r = Next(r);
        if (!r)
            break;
        LC_Segment *s = Create_One_Segment(last, x, y, r);
        if (!s)
            break;
        (last ? last->Next_LC_Segment : head) = s;
        last = s;
        x = r->UU.U0.Dx;
        y = r->UU.U0.Dy;
    }
    if (last)
        last->Weight = 1;
    return head;
}

// The point at arc length T of the segment.
void LC_Value(const LC_Segment *S, double T, double &X, double &Y)
{
    if (S->Segm_Type == LC_Circle) {
        double a = 0;
        // Arc length over the signed radius is the turn in radians, so a negative radius rotates
        // clockwise without a case of its own.
        if (std::fabs(S->Radius) > 1e-19)
            a = (T - S->Ta) / S->Radius;
        const double dx = static_cast<double>(S->Xs) - S->Xm, dy = static_cast<double>(S->Ys) - S->Ym;
        const double c = std::cos(a), s = std::sin(a);
        X = S->Xm + dx * c - dy * s;
        Y = S->Ym + dx * s + dy * c;
    } else {
        const double range = static_cast<double>(S->Te) - S->Ta;
        // A line of no length yields its start point instead of a division by zero.
        const double f = range > 1e-19 ? (T - S->Ta) / range : 0;
        X = S->Xs + f * (static_cast<double>(S->Xe) - S->Xs);
        Y = S->Ys + f * (static_cast<double>(S->Ye) - S->Ys);
    }
}

// The segment holding T, searched on from From (T never decreases).
template <typename Seg> Seg *Segment_At(Seg *From, double T)
{
    // A T equal to Te still belongs to the earlier segment, and a T past the end stays on the last
    // one.
    while (From->Next_LC_Segment && T > From->Te)
        From = From->Next_LC_Segment;
    return From;
}

double Chain_Length(const LC_Segment *S)
{
    const LC_Segment *last = S;
    while (last && last->Next_LC_Segment)
        last = last->Next_LC_Segment;
    return last ? last->Te : 0;
}

// The largest squared distance between the chains sampled at equal fractions
// of their lengths; every segment of S1 keeps the largest in its Delta.
double Compare_Segments(LC_Segment *S1, const LC_Segment *S2, double Step, double Eps)
{
    // A missing chain counts as no error, which ends the refinement in LC_To_ZQ_Segment.
    if (!S1 || !S2)
        return 0;
    const double L1 = Chain_Length(S1), L2 = Chain_Length(S2);
    double h = 1, ratio = 0;
    if (L1 > 0 && L2 > 0) {
        // At least 5 samples are taken, however coarse Step is: a length of 10 with Step 3 rounds
        // to 3, is raised to 5 and gives h = 2. The negated test also catches a NaN.
        double n = std::floor(L1 / Step + 0.5);
        if (!(n >= 5))
            n = 5;
        if (n > 1e7)
            n = 1e7;
        h = L1 / n;
        ratio = L2 / L1;
    }
    for (LC_Segment *s = S1; s; s = s->Next_LC_Segment)
        s->Delta = -1;
    double worst = 0;
    LC_Segment *a = S1;
    const LC_Segment *b = S2;
    for (double i = 1;; ++i) {
        double t = i * h;
        // The half step of slack keeps the sample at the end of the chain when i * h comes out
        // slightly above L1; t is then cut back to L1.
        if (!(t <= L1 + h / 2 + Eps))
            break;
        if (t > L1)
            t = L1;
        const double t2 = t * ratio < L2 ? t * ratio : L2;
        double x1, y1, x2, y2;
        a = Segment_At(a, t);
        b = Segment_At(b, t2);
        LC_Value(a, t, x1, y1);
        LC_Value(b, t2, x2, y2);
        const double d = (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
        if (d > a->Delta)
            a->Delta = static_cast<float>(d);
        if (d > worst)
            worst = d;
    }
    return worst;
}

// Raises the weight of the segments that were too far off in the last comparison. Delta holds
// squared distances, so Eps must be the squared tolerance. A segment that no sample reached keeps
// Delta -1 and its weight.
void Set_Weight(LC_Segment *S, double Eps)
{
    for (LC_Segment *s = S; s; s = s->Next_LC_Segment) {
        if (!(s->Delta > Eps) || s->Weight >= TGF_LC_To_ZQ_Max_Weight)
            continue;
        LC_Segment *n = s->Next_LC_Segment;
        // An empty segment takes over a point from a failing neighbour, which gets one back on its
        // own turn in this loop. Weights 0 and 1, both failing, become 1 and 1. The last segment
        // therefore never ends the loop without a point.
        if (s->Weight == 0 && n && n->Delta > Eps && n->Weight > 0)
            --n->Weight;
        ++s->Weight;
    }
}

// Cuts the contour back to Old_N points and places the points of every
// segment by its weight (curve points at arc-length fractions
// (1 - cos(k pi / W)) / 2).
void ZQ_Curve_Segment_Subjoin(ZQ_Build &B, int32_t Old_N, const LC_Segment *S)
{
    // The first run also places the start point of the contour; a later pass drops the points of
    // the previous one and keeps those before the run.
    if (B.Count == 0)
        B.Add(Start_Point, S->Xs, S->Ys);
    else
        B.Count = Old_N;
    for (; S; S = S->Next_LC_Segment) {
        const int32_t w = S->Weight;
        if (w <= 0)
            continue;
        const double L = static_cast<double>(S->Te) - S->Ta;
        for (int32_t k = 1; k < w; ++k) {
            // The points crowd towards both ends of the segment: W = 4 gives the fractions 0.146,
            // 0.5 and 0.854.
            const double f = (1 - std::cos(k * Pi / w)) / 2;
            double x, y;
            LC_Value(S, S->Ta + f * L, x, y);
            B.Add(Curve_Point, static_cast<float>(x), static_cast<float>(y));
        }
        // The stored end point is used instead of a computed one, so joints keep their exact
        // coordinates.
        B.Add(Curve_Point, S->Xe, S->Ye);
    }
}

// The segment chain of a rebuilt LC list (start record and pieces).
LC_Segment *Chain_Of_List(LC_Format_Decl *List)
{
    if (!List || !List->Link)
        return nullptr;
    LC_Format_Decl *last = List;
    while (last->Link)
        last = last->Link;
    return Create_Segments(List, last, [](LC_Format_Decl *r) { return r->Link; });
}

void Drop_Last_Segment(LC_Segment *&S)
{
    if (!S)
        return;
    // Walking by the address of the link lets a chain of one segment become null without a special
    // case.
    LC_Segment **link = &S;
    while ((*link)->Next_LC_Segment)
        link = &(*link)->Next_LC_Segment;
    VM_Free(sizeof(LC_Segment), *link, 0);
    *link = nullptr;
}

// Appends a run of lines. Each end starts as a corner, and only the last can turn into a tangent
// point, when it runs smoothly into what follows.
void ZQ_Line_Segment_Subjoin(ZQ_Build &B, const Traversal &T, LC_Format_Decl *Start_LC, LC_Format_Decl *Ende_LC)
{
    if (B.Count == 0)
        B.Add(Start_Point, Start_LC->UU.U0.Dx, Start_LC->UU.U0.Dy);
    for (LC_Format_Decl *r = Start_LC; r != Ende_LC;) {
        r = T.Get_Next_LC(r);
        B.Add(Corner_Point, r->UU.U0.Dx, r->UU.U0.Dy);
    }
    if (B.Count > 0 && Tangent_Point_Check(T.First, Ende_LC))
        B.Last().K = Tangent_Point;
}

void LC_To_ZQ_Segment(ZQ_Build &B, const Traversal &T, LC_Format_Decl *Start_LC, LC_Format_Decl *Ende_LC,
                      double Step, double Eps2)
{
    // With an empty build the run itself adds the start point first, so its own points begin at
    // index 1 and not at 0.
    const int32_t Old_N = B.Count > 1 ? B.Count : 1;
    LC_Segment *own = Create_Segments(Start_LC, Ende_LC, [&T](LC_Format_Decl *r) { return T.Get_Next_LC(r); });
    if (!own)
        return;
    const bool corner_end = !Tangent_Point_Check(T.First, Ende_LC);
    bool extension = false;
    double error = 2 * Eps2;
    for (int32_t pass = 0; pass < TGF_LC_To_ZQ_Max_Passes && error > Eps2 && !B.Failed; ++pass) {
        ZQ_Curve_Segment_Subjoin(B, Old_N, own);
        extension = false;
        if (corner_end) {
            // The label must be set before the conversion back, since the points are handed over
            // with their kinds.
            B.Last().K = Corner_Point;
        } else if (Ende_LC != T.End_Pkt) {
            B.Last().K = Tangent_Point;
            LC_Format_Decl *next = T.Get_Next_LC(Ende_LC);
            // The end of the following record is lent to the run for the conversion, so that its
            // last point has a neighbour on the far side. It is taken off again after the last
            // pass.
            B.Add(Tangent_Point, next->UU.U0.Dx, next->UU.U0.Dy);
            extension = true;
        }
        if (B.Failed)
            break;
        int32_t n = 0;
        LC_Format_Decl *rebuilt = TGF_ZQ_Data_to_LC_Data_Part(B.Sign, B.C->UU.ZQ_Data, B.Count, Old_N, B.Count, n);
        LC_Segment *chain = Chain_Of_List(rebuilt);
        // The segments hold copies of the coordinates, so the rebuilt list can go before the
        // comparison.
        TGF_Dispose_LC_Data(rebuilt, B.Zone());
        // The piece that leads to the borrowed point has no counterpart in the given run and would
        // distort the lengths being compared.
        if (extension)
            Drop_Last_Segment(chain);
        error = Compare_Segments(own, chain, Step, Eps2);
        Set_Weight(own, Eps2);
        Free_Segments(chain);
    }
    if (extension && B.Count > 0)
        --B.Count;
    Free_Segments(own);
}

// The run of records after Start_LC: records of its kind joined (arcs only
// smoothly), up to End_Pkt at the latest.
LC_Format_Decl *LC_Segment_Search(const Traversal &T, LC_Format_Decl *Start_LC)
{
    LC_Format_Decl *e = T.Get_Next_LC(Start_LC);
    while (e != T.End_Pkt) {
        LC_Format_Decl *n = T.Get_Next_LC(e);
        // Lines are joined across corners, because each of their ends becomes a point anyway; arcs
        // stop at a corner.
        if (n->L_C != e->L_C || (e->L_C == LC_Circle && !Tangent_Point_Check(T.First, e)))
            break;
        e = n;
    }
    return e;
}

void Variant_A(ZQ_Build &B, TGF_Contour *LC_Contour, double Step, double Eps)
{
    const Traversal T = LC_Start_End_Search(LC_Contour);
    LC_Format_Decl *curr = T.Start_Pkt;
    for (;;) {
        LC_Format_Decl *ende = LC_Segment_Search(T, curr);
        // The record at curr only supplies the start point, so the kind of the run is that of its
        // successor.
        if (T.Get_Next_LC(curr)->L_C == LC_Circle)
            LC_To_ZQ_Segment(B, T, curr, ende, Step, Eps * Eps);
        else
            ZQ_Line_Segment_Subjoin(B, T, curr, ende);
        if (ende == T.End_Pkt || B.Failed)
            break;
        curr = ende;
    }
}

// The label of an arc's end by the junction and the following record.
ZQ_Type End_Label(LC_Format_Decl *First, LC_Format_Decl *R, bool Closed)
{
    if (!Tangent_Point_Check(First, R))
        return Corner_Point;
    // The successor of the last record in a closed contour is First->Link, as First holds only the
    // start point. An open contour has no successor and ends in a corner.
    const LC_Format_Decl *n = R->Link ? R->Link : (Closed ? First->Link : nullptr);
    if (!n)
        return Corner_Point;
    return n->L_C == LC_Circle ? Curve_Point : Tangent_Point;
}

// Starts at the first record without looking for a corner, and does not compare the result with
// the given arcs.
void Variant_B(ZQ_Build &B, TGF_Contour *LC_Contour, double Eps)
{
    LC_Format_Decl *first = LC_Contour->UU.LC_Data;
    float x = first->UU.U0.Dx, y = first->UU.U0.Dy;
    B.Add(Start_Point, x, y);
    for (LC_Format_Decl *r = first->Link; r && !B.Failed; r = r->Link) {
        float xe, ye, rr, xm, ym;
        Get_LC_Data(r, xe, ye, rr);
        if (rr == 0 || !TGF_Circle_Middlepoint(x, y, xe, ye, rr, xm, ym)) {
            B.Add(Tangent_Point_Check(first, r) ? Tangent_Point : Corner_Point, xe, ye);
        } else {
            double a1 = Angle_Search(x, y, xm, ym), a2 = Angle_Search(xe, ye, xm, ym);
            if (rr > 0 && a2 < a1)
                a2 += 360;
            if (rr < 0 && a1 < a2)
                a1 += 360;
            const double theta = a2 - a1;
            int32_t n = static_cast<int32_t>((theta - Eps) / 30);
            if (n < 1)
                n = 1;
            // Cutting into m pieces takes m - 1 inner points: a sweep of 90 degrees with Eps 0.5
            // gives n = 2 and m = 3, hence points at 30 and 60 degrees.
            const int32_t m = n + 1;
            const double dx = static_cast<double>(x) - xm, dy = static_cast<double>(y) - ym;
            for (int32_t k = 1; k < m; ++k) {
                const double a = theta * k / m * Pi / 180, c = std::cos(a), s = std::sin(a);
                B.Add(Curve_Point, static_cast<float>(xm + dx * c - dy * s), static_cast<float>(ym + dx * s + dy * c));
            }
            B.Add(End_Label(first, r, LC_Contour->Closed), xe, ye);
        }
        x = xe;
        y = ye;
    }
}

} // namespace

TGF_Contour *TGF_LC_Contour_To_ZQ(TGF_Signet *ZQ_Signet, TGF_Contour *LC_Contour, float Step, float Eps,
                                  char Variante)
{
    if (!LC_Contour || LC_Contour->Contour_Type != LC_Format || !LC_Contour->UU.LC_Data ||
        !LC_Contour->UU.LC_Data->Link)
        return nullptr;
    TGF_Contour *c = nullptr;
    TGF_Create_Contour(c, ZQ_Format, ZQ_Signet ? ZQ_Signet->VM_Zone : 0);
    if (!c)
        return nullptr;
    TGF_Copy_Contour_Header_Data(LC_Contour, c);
    ZQ_Build b{ZQ_Signet, c};
    // A Step of zero or less would give no usable sample count, so 1 takes its place.
    const double step = Step > 0 ? Step : 1;
    if (Variante == 'A')
        Variant_A(b, LC_Contour, step, std::fabs(Eps));
    else if (Variante == 'B')
        Variant_B(b, LC_Contour, Eps);
    // For an unknown variant nothing was added, and this leaves N at 0.
    b.Finish();
    return c;
}

TGF_Contour *TGF_LC_To_ZQ_Tree(TGF_Signet *ZQ_Signet, TGF_Contour *LC_Contour, float Step, float Eps, char Variante)
{
    return TGF_Convert_Forest(
        LC_Contour, [=](TGF_Contour *C) { return TGF_LC_Contour_To_ZQ(ZQ_Signet, C, Step, Eps, Variante); });
}

TGF_Signet *TGF_LC_Signet_To_ZQ(TGF_Signet *LC_Signet, float Step, float Eps, char Variante)
{
    // The contours are read from the source signet, while S, the new one, supplies the zone for
    // the copies.
    return TGF_Convert_Signet(LC_Signet, [=](TGF_Signet *S) {
        return TGF_LC_To_ZQ_Tree(S, LC_Signet->Contours, Step, Eps, Variante);
    });
}
