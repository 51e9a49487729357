// Regions of paint by winding rules (see ps_region.h).
#include "ps_region.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <numeric>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tgf_bnds.h"
#include "tgf_copy.h"
#include "tgf_lclx.h"
#include "tgf_roun.h"
#include "vm_util.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

struct P2 {
    double X, Y;
};

bool samePoint(const P2 &A, const P2 &B) { return A.X == B.X && A.Y == B.Y; }

// A segment of a contour, as its polygon runs: a line (Cubic false: P[0]
// to P[3]) or a cubic.
struct Bez {
    P2 P[4];
    bool Cubic;
};
// Where an edge of a polygon lies on its contour: segment Seg from
// parameter T0 to T1 (of the segment as the polygon runs).
struct Along {
    int32_t Seg;
    double T0, T1;
};

// One contour taking part (or a loop cut from those that meet): its source,
// its polygon (closed, the first point not repeated) in the direction it
// counts in, and what the nesting gives it.
struct Piece {
    TGF_Contour *Source = nullptr;
    bool Reversed = false;
    std::vector<P2> Poly;
    // Of a contour of Bezier kinds that is cut: its segments and, for each
    // edge of Poly (the edge from point i to point i + 1), where it lies on
    // them; empty when not known.
    std::vector<Bez> Segs;
    std::vector<Along> Edges;
    // Of a polygon's contour (no curve points) that is cut: each edge of
    // Poly is a whole segment, a line (Segs left empty).
    bool Straight = false;
    // Segs and Edges made as Poly was, in the contour's own direction.
    bool Placed = false;
    // Of a loop: its boundary as pieces of the contours' segments, in the
    // loop's direction, as the ZQ points of Bezier kinds its contour takes
    // (empty: its polygon).
    std::vector<ZQ_Format_Point> Outline;
    double Area = 0; // twice the signed area of Poly
    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    int Mult = 1;    // times painted, the other way round negative
    int Weight = 0;  // the winding inside: the sign of Area times Mult
    bool Meets = false; // meets another piece or itself: cut into loops
    int Parent = -1;
    int Winding = 0;
    bool Filled = false;
    bool Dropped = false; // no area, merged into a copy of itself, or cut
    int32_t Region = -1; // the region it came from (see PS_Region_Piece)
    bool Candidate = true; // its box meets one that may cross it
    bool Whole = false;    // with what lies inside it, kept as it is
    P2 Sample{0, 0};       // a point inside it
    // Of a piece of a region whose nesting is known: the piece right round
    // it there (-1: none).
    bool Nested = false;
    int32_t Up = -1;
    // Of a loop that follows the contours' segments: its chains, Chains of
    // them from Chain_First in the region's list (see LoopChain), from
    // which its Outline is made when it is kept.
    int32_t Chain_First = 0, Chains = 0;
};

// (the fields stored in place: a point made aside and copied in is read
// back whole from two stores of its parts, which the processor cannot
// forward, and waits)
void zqAppend(std::vector<ZQ_Format_Point> &V, ZQ_Type K, double X, double Y)
{
    ZQ_Format_Point &q = V.emplace_back();
    q.K = K;
    q.X = static_cast<float>(X);
    q.Y = static_cast<float>(Y);
}

// The flattening tolerance of a region: a thousandth of the largest span
// of the contours taking part, the same for all of them, so that curves
// two contours share come out as the same points.
constexpr double Fine = 1e-3;

void push(std::vector<P2> &Out, double X, double Y)
{
    if (Out.empty() || Out.back().X != X || Out.back().Y != Y)
        Out.push_back({X, Y});
}

// Frees a work area that an unusually large region left (more than Most
// elements), keeping those of the common sizes for the next.
template <typename T> void trimWork(std::vector<T> &V, size_t Most = size_t(1) << 16)
{
    if (V.capacity() > Most)
        std::vector<T>().swap(V);
}

// The room of the pieces' vectors, handed on from the pieces of one region
// to those of the next (an import builds one for every paint): polygons (a
// few hundred, of up to 64 KiB), and of a few dozen small ones (up to 16
// KiB: the common sizes) segments, where edges lie on them, and loops'
// outlines.
struct PieceRoom {
    std::vector<std::vector<P2>> Polys;
    std::vector<std::vector<Bez>> Segs;
    std::vector<std::vector<Along>> Edges;
    std::vector<std::vector<ZQ_Format_Point>> Outlines;
    void keep(Piece &Q);
    template <typename T>
    static void keep(std::vector<std::vector<T>> &Room, std::vector<T> &V, size_t MostBytes, size_t MostKept)
    {
        if (V.capacity() > 0 && V.capacity() * sizeof(T) <= MostBytes && Room.size() < MostKept) {
            Room.emplace_back();
            Room.back().swap(V);
        }
    }
    // Room for a vector, empty.
    template <typename T> static void take(std::vector<std::vector<T>> &Room, std::vector<T> &V)
    {
        if (!Room.empty()) {
            V.swap(Room.back());
            Room.pop_back();
            V.clear();
        }
    }
};
void PieceRoom::keep(Piece &Q)
{
    keep(Polys, Q.Poly, 4096 * sizeof(P2), 256);
    keep(Segs, Q.Segs, 16384, 32);
    keep(Edges, Q.Edges, 16384, 32);
    keep(Outlines, Q.Outline, 16384, 32);
}

// The steps of a cubic at the tolerance (symmetric in its points).
int cubicSteps(const P2 &A, const P2 &B, const P2 &C, const P2 &D, double Tol)
{
    const double ddx = std::max(std::fabs(A.X - 2 * B.X + C.X), std::fabs(B.X - 2 * C.X + D.X));
    const double ddy = std::max(std::fabs(A.Y - 2 * B.Y + C.Y), std::fabs(B.Y - 2 * C.Y + D.Y));
    // (the root of the squares, as hypot gives it but where the steps come
    // near a whole number or are no number: there hypot's own)
    const double v = std::sqrt(0.75 * std::sqrt(ddx * ddx + ddy * ddy) / Tol);
    const double n = std::isfinite(v) && std::fabs(v - std::nearbyint(v)) > 1e-9 * (v + 1)
                         ? std::ceil(v)
                         : std::ceil(std::sqrt(0.75 * std::hypot(ddx, ddy) / Tol));
    return !(n >= 1) ? 1 : (n > 64 ? 64 : static_cast<int>(n));
}

// The weights of a cubic's four points at step I of N (at parameter T).
struct CubicWeights {
    double A, B, C, D, T;
};
CubicWeights cubicWeights(int I, int N)
{
    const double t = double(I) / N, u = double(N - I) / N;
    return {u * u * u, ((u * u) * t) * 3, ((t * t) * u) * 3, t * t * t, t};
}
// The point of weights W: the same bits whichever way round the cubic is
// given (a curve two contours share, one each way, gives the same points).
P2 cubicAt(const P2 &A, const P2 &B, const P2 &C, const P2 &D, const CubicWeights &W)
{
    return {(W.A * A.X + W.D * D.X) + (W.B * B.X + W.C * C.X), (W.A * A.Y + W.D * D.Y) + (W.B * B.Y + W.C * C.Y)};
}
// The weights of the steps of N (1 to 64, as cubicSteps gives), made as
// first asked for and kept: every flattened curve of that many steps
// reads them instead of making them again.
const CubicWeights *stepWeights(int N)
{
    static CubicWeights table[64 * 65 / 2];
    static bool made[65];
    CubicWeights *w = table + (N - 1) * N / 2;
    if (!made[N]) {
        for (int i = 0; i < N; i++)
            w[i] = cubicWeights(i, N);
        made[N] = true;
    }
    return w;
}

// The larger side of the box of N points (N > 0).
double span(const ZQ_Format_Point *P, int32_t N)
{
    double x0 = P[0].X, x1 = P[0].X, y0 = P[0].Y, y1 = P[0].Y;
    for (int32_t i = 1; i < N; i++) {
        x0 = std::min<double>(x0, P[i].X);
        x1 = std::max<double>(x1, P[i].X);
        y0 = std::min<double>(y0, P[i].Y);
        y1 = std::max<double>(y1, P[i].Y);
    }
    return std::max(x1 - x0, y1 - y0);
}

// The polygon of a ZQ contour of Bezier kinds (two curve points between
// on-curve points are a cubic's controls) at the tolerance, as it runs;
// with Track, its segments and where each edge lies on them (an open
// contour is closed by a line). The points are the same either way.
void flattenZQ(const ZQ_Format_Point *p, int32_t n, double Tol, std::vector<P2> &V, std::vector<Bez> *Segs = nullptr,
               std::vector<Along> *Edges = nullptr)
{
    if (!p)
        n = 0;
    V.clear();
    if (Segs)
        Segs->clear();
    if (Edges)
        Edges->clear();
    if (n <= 0)
        return;
    V.reserve(static_cast<size_t>(n) * 2);
    // (the segments written in place: each takes a point at least, and
    // the closing line one more)
    Bez *seg0 = nullptr;
    size_t segs = 0;
    if (Segs) {
        Segs->resize(static_cast<size_t>(n));
        seg0 = Segs->data();
    }
    if (Edges)
        Edges->reserve(static_cast<size_t>(n) * 2);
    V.push_back({p[0].X, p[0].Y});
    // Each point after the first ends an edge on the segment being read.
    auto to = [&](const P2 &Q, int32_t Seg, double T) {
        if (samePoint(Q, V.back())) {
            if (Edges && !Edges->empty() && Edges->back().Seg == Seg)
                Edges->back().T1 = T;
            return;
        }
        if (Edges) {
            const double t0 = !Edges->empty() && Edges->back().Seg == Seg ? Edges->back().T1 : 0;
            Edges->push_back({Seg, t0, T});
        }
        V.push_back(Q);
    };
    int32_t seg = -1;
    // Its straight segments up to the first curve point (all of them in a
    // polygon's contour: its points, each repeat dropped) written in place,
    // the last point kept at hand; the rest read below.
    int32_t i = 1;
    {
        V.resize(static_cast<size_t>(n));
        P2 *out = V.data();
        size_t m = 1;
        Along *edge = nullptr;
        if (Edges) {
            Edges->resize(static_cast<size_t>(n));
            edge = Edges->data();
        }
        P2 a = out[0];
        for (; i < n && p[i].K != Curve_Point; i++) {
            const P2 q{p[i].X, p[i].Y};
            if (samePoint(q, a))
                continue;
            if (seg0)
                seg0[segs++] = {{a, a, q, q}, false};
            seg++;
            if (edge)
                edge[seg] = {seg, 0, 1};
            out[m++] = q;
            a = q;
        }
        V.resize(m);
        if (Edges)
            Edges->resize(static_cast<size_t>(seg + 1));
    }
    while (i < n) {
        const P2 a = V.back();
        if (p[i].K == Curve_Point && i + 2 < n && p[i + 1].K == Curve_Point) {
            const P2 b{p[i].X, p[i].Y}, c{p[i + 1].X, p[i + 1].Y}, d{p[i + 2].X, p[i + 2].Y};
            if (seg0)
                seg0[segs++] = {{a, b, c, d}, true};
            seg++;
            const int m = cubicSteps(a, b, c, d, Tol);
            const CubicWeights *weights = stepWeights(m);
            for (int j = 1; j < m; j++)
                to(cubicAt(a, b, c, d, weights[j]), seg, weights[j].T);
            to(d, seg, 1);
            i += 3;
        } else {
            const P2 q{p[i].X, p[i].Y};
            if (!samePoint(q, a)) {
                if (seg0)
                    seg0[segs++] = {{a, a, q, q}, false};
                seg++;
                to(q, seg, 1);
            }
            i++;
        }
    }
    // The last edge back to the first point: the contour's own last
    // segment when it ends there, else the line fill closes it with.
    if (V.size() > 1 && samePoint(V.back(), V.front())) {
        V.pop_back();
    } else if (V.size() > 1) {
        if (seg0)
            seg0[segs++] = {{V.back(), V.back(), V.front(), V.front()}, false};
        if (Edges)
            Edges->push_back({++seg, 0, 1});
    }
    if (Segs)
        Segs->resize(segs);
    if (Edges && Edges->size() != V.size())
        Edges->clear();
}
void flattenZQ(const TGF_Contour *C, double Tol, std::vector<P2> &V, std::vector<Bez> *Segs = nullptr,
               std::vector<Along> *Edges = nullptr)
{
    flattenZQ(C->UU.ZQ_Data, C->N, Tol, V, Segs, Edges);
}

// The segments of a ZQ contour of Bezier kinds and where each edge of its
// polygon at the tolerance lies on them, as flattenZQ gives them, without
// making the points again: when the polygon has Points points, as many as
// its segments' steps give, no step fell on the point before it (each
// such is dropped), so that each cubic's steps are edges, one each, and
// every segment starts where the one before ends. False when the polygon
// has fewer (Segs and Edges then half made): flattenZQ makes them.
bool placesZQ(const ZQ_Format_Point *p, int32_t n, double Tol, size_t Points, std::vector<Bez> &Segs,
              std::vector<Along> &Edges)
{
    if (!p || n <= 0 || Points < 2)
        return false;
    Segs.resize(static_cast<size_t>(n));
    Edges.resize(Points);
    Bez *seg = Segs.data();
    Along *edge = Edges.data();
    size_t segs = 0, made = 1; // (points made, the first one's too)
    const P2 first{p[0].X, p[0].Y};
    P2 a = first; // (where the next segment starts)
    for (int32_t i = 1; i < n;) {
        if (p[i].K == Curve_Point && i + 2 < n && p[i + 1].K == Curve_Point) {
            const P2 b{p[i].X, p[i].Y}, c{p[i + 1].X, p[i + 1].Y}, d{p[i + 2].X, p[i + 2].Y};
            const int m = cubicSteps(a, b, c, d, Tol);
            if (made - 1 + static_cast<size_t>(m) > Points)
                return false;
            const int32_t s = static_cast<int32_t>(segs);
            seg[segs++] = {{a, b, c, d}, true};
            const CubicWeights *weights = stepWeights(m);
            double t0 = 0;
            for (int j = 1; j < m; j++) {
                edge[made - 1] = {s, t0, weights[j].T};
                t0 = weights[j].T;
                made++;
            }
            edge[made - 1] = {s, t0, 1};
            made++;
            a = d;
            i += 3;
        } else {
            const P2 q{p[i].X, p[i].Y};
            if (!samePoint(q, a)) {
                if (made > Points)
                    return false;
                edge[made - 1] = {static_cast<int32_t>(segs), 0, 1};
                seg[segs++] = {{a, a, q, q}, false};
                made++;
                a = q;
            }
            i++;
        }
    }
    // The last edge back to the first point (see flattenZQ).
    if (made > 1 && samePoint(a, first)) {
        made--;
    } else if (made > 1) {
        if (made > Points)
            return false;
        edge[made - 1] = {static_cast<int32_t>(segs), 0, 1};
        seg[segs++] = {{a, a, first, first}, false};
    }
    if (made != Points)
        return false;
    Segs.resize(segs);
    return true;
}

// Whether a ZQ contour is a polygon: no curve points after its first
// (flattenZQ takes its points as they are, each a line's end).
bool straightZQ(const TGF_Contour *C)
{
    const ZQ_Format_Point *p = C->UU.ZQ_Data;
    if (!p)
        return false;
    for (int32_t i = 1; i < C->N; i++)
        if (p[i].K == Curve_Point)
            return false;
    return true;
}

// The first segment of an LCx ring or chain, and the ring made for an LC
// contour (to be disposed by the caller: Made).
LCx_Format_Decl *lcxOf(TGF_Contour *C, TGF_Contour *&Made)
{
    Made = nullptr;
    if (C->Contour_Type == LCx_Format)
        return C->UU.LCx_Data;
    if (C->Contour_Type != LC_Format)
        return nullptr;
    Made = TGF_LC_Contour_to_LCx(C, 0);
    return Made ? Made->UU.LCx_Data : nullptr;
}

template <typename Each> void forSegments(LCx_Format_Decl *First, Each &&F)
{
    for (LCx_Format_Decl *s = First; s;) {
        F(s);
        s = s->Link[0];
        if (s == First)
            break;
    }
}

// The polygon of a line-and-arc contour; its arcs at a thousandth of its
// own span, or at Tol when given.
void flattenLC(TGF_Contour *C, std::vector<P2> &Out, double Tol = 0)
{
    TGF_Contour *made = nullptr;
    LCx_Format_Decl *first = lcxOf(C, made);
    if (!first) {
        TGF_Dispose_Contour(made, 0);
        return;
    }
    double tol = Tol;
    if (!(tol > 0)) {
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        forSegments(first, [&](LCx_Format_Decl *s) {
            x0 = std::min({x0, s->Xa, s->Xe});
            x1 = std::max({x1, s->Xa, s->Xe});
            y0 = std::min({y0, s->Ya, s->Ye});
            y1 = std::max({y1, s->Ya, s->Ye});
        });
        tol = std::max(std::max(x1 - x0, y1 - y0) * Fine, 1e-7);
    }
    push(Out, first->Xa, first->Ya);
    forSegments(first, [&](LCx_Format_Decl *s) {
        if (s->L_C == LC_Circle && std::isfinite(s->UU.U1.Rad)) {
            const double r = std::fabs(s->UU.U1.Rad), sweep = std::fabs(s->Te) * Pi / 180;
            int n = static_cast<int>(std::ceil(sweep * std::sqrt(r / (8 * tol))));
            n = std::min(std::max(n, 1), 256);
            for (int i = 1; i < n; i++) {
                double x, y;
                TGF_LCx_Value(s, double(i) / n, x, y);
                push(Out, x, y);
            }
        }
        push(Out, s->Xe, s->Ye);
    });
    TGF_Dispose_Contour(made, 0);
    while (Out.size() > 1 && samePoint(Out.back(), Out.front()))
        Out.pop_back();
}

bool finitePoly(const std::vector<P2> &P)
{
    for (const P2 &p : P)
        if (!std::isfinite(p.X) || !std::isfinite(p.Y))
            return false;
    return true;
}

// Area and box of a piece's polygon (the polygon runs as the piece counts).
// (Summed in locals, edge by edge in order: the piece's fields would be
// stored and read again at every point, as the points might be them.)
void measure(Piece &P)
{
    const P2 *v = P.Poly.data();
    double area = 0, x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    const size_t n = P.Poly.size();
    for (size_t i = 0; i < n; i++) {
        const P2 &a = v[i], &b = v[i + 1 < n ? i + 1 : 0];
        area += a.X * b.Y - b.X * a.Y;
        x0 = std::min(x0, a.X);
        x1 = std::max(x1, a.X);
        y0 = std::min(y0, a.Y);
        y1 = std::max(y1, a.Y);
    }
    P.Area = area;
    P.X0 = x0, P.X1 = x1, P.Y0 = y0, P.Y1 = y1;
}

// The polygon of a piece in the direction it counts in.
void shape(Piece &P)
{
    std::vector<P2> &v = P.Poly;
    while (v.size() > 1 && samePoint(v.back(), v.front()))
        v.pop_back();
    if (P.Reversed)
        std::reverse(v.begin(), v.end());
    measure(P);
}

// A point inside a piece's polygon (which crosses itself nowhere), away
// from its boundary: on a line across it between two heights of its
// corners (no corner lies on it), the middle of the longest stretch inside.
// Pieces that touch it or run along it hold it or not as they hold the
// piece. Xs: a work area.
P2 innerPoint(const Piece &P, std::vector<double> &Xs)
{
    const std::vector<P2> &v = P.Poly;
    const double mid = (P.Y0 + P.Y1) / 2;
    double below = -1e300, above = 1e300;
    // (without a branch on the side of each corner, which has no order)
    for (const P2 &p : v) {
        const bool under = p.Y < mid;
        below = std::max(below, under ? p.Y : -1e300);
        above = std::min(above, under ? 1e300 : p.Y);
    }
    const double y = below > -1e300 && above < 1e300 ? (below + above) / 2 : mid;
    std::vector<double> &xs = Xs;
    xs.clear();
    const size_t n = v.size();
    for (size_t i = 0; i < n; i++) {
        const P2 &a = v[i], &b = v[i + 1 < n ? i + 1 : 0];
        if ((a.Y > y) != (b.Y > y))
            xs.push_back(a.X + (b.X - a.X) * (y - a.Y) / (b.Y - a.Y));
    }
    std::sort(xs.begin(), xs.end());
    double best = -1, x = (P.X0 + P.X1) / 2;
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
        if (xs[i + 1] - xs[i] > best) {
            best = xs[i + 1] - xs[i];
            x = (xs[i] + xs[i + 1]) / 2;
        }
    return {x, y};
}

// A point inside a ZQ contour of Bezier kinds (which crosses itself
// nowhere), as innerPoint finds one, from the segments that reach across
// the line (flattened at Tol) alone. Xs, Pts: work areas.
P2 innerPointOfCurves(const TGF_Contour *C, double Tol, std::vector<double> &Xs, std::vector<P2> &Pts)
{
    const ZQ_Format_Point *p = C->UU.ZQ_Data;
    const int32_t n = p ? C->N : 0;
    const TGF_Bounds &b = C->Bounds;
    const double mid = (static_cast<double>(b.Y_Min) + b.Y_Max) / 2;
    double below = -1e300, above = 1e300;
    for (int32_t i = 0; i < n; i++) {
        const double y = p[i].Y;
        const bool under = y < mid;
        below = std::max(below, under ? y : -1e300);
        above = std::min(above, under ? 1e300 : y);
    }
    const double y = below > -1e300 && above < 1e300 ? (below + above) / 2 : mid;
    std::vector<double> &xs = Xs;
    std::vector<P2> &pts = Pts;
    xs.clear();
    auto crossings = [&](const std::vector<P2> &V, size_t From) {
        for (size_t i = From; i + 1 < V.size(); i++) {
            const P2 &a = V[i], &e = V[i + 1];
            if ((a.Y > y) != (e.Y > y))
                xs.push_back(a.X + (e.X - a.X) * (y - a.Y) / (e.Y - a.Y));
        }
    };
    P2 last{n > 0 ? p[0].X : 0.0, n > 0 ? p[0].Y : 0.0};
    const P2 first = last;
    for (int32_t i = 1; i < n;) {
        if (p[i].K == Curve_Point && i + 2 < n && p[i + 1].K == Curve_Point) {
            const P2 c1{p[i].X, p[i].Y}, c2{p[i + 1].X, p[i + 1].Y}, d{p[i + 2].X, p[i + 2].Y};
            const double lo = std::min({last.Y, c1.Y, c2.Y, d.Y}), hi = std::max({last.Y, c1.Y, c2.Y, d.Y});
            if (lo <= y && y <= hi) {
                pts.assign(1, last);
                const int m = cubicSteps(last, c1, c2, d, Tol);
                const CubicWeights *weights = stepWeights(m);
                for (int j = 1; j < m; j++)
                    pts.push_back(cubicAt(last, c1, c2, d, weights[j]));
                pts.push_back(d);
                crossings(pts, 0);
            }
            last = d;
            i += 3;
        } else {
            const P2 q{p[i].X, p[i].Y};
            if ((last.Y > y) != (q.Y > y))
                xs.push_back(last.X + (q.X - last.X) * (y - last.Y) / (q.Y - last.Y));
            last = q;
            i++;
        }
    }
    if ((last.Y > y) != (first.Y > y))
        xs.push_back(last.X + (first.X - last.X) * (y - last.Y) / (first.Y - last.Y));
    std::sort(xs.begin(), xs.end());
    double best = -1, x = (static_cast<double>(b.X_Min) + b.X_Max) / 2;
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
        if (xs[i + 1] - xs[i] > best) {
            best = xs[i + 1] - xs[i];
            x = (xs[i] + xs[i + 1]) / 2;
        }
    return {x, y};
}

// Whether two polygons are the same loop (the same points in the same
// cyclic order, forward or backward: Backward tells which).
bool sameLoop(const Piece &A, const Piece &B, bool &Backward)
{
    const size_t n = A.Poly.size();
    if (n != B.Poly.size() || n == 0 || A.X0 != B.X0 || A.X1 != B.X1 || A.Y0 != B.Y0 || A.Y1 != B.Y1)
        return false;
    // Where A's first point lies in B (each place it does).
    for (size_t s = 0; s < n; s++) {
        if (!samePoint(B.Poly[s], A.Poly[0]))
            continue;
        bool forward = true, backward = true;
        for (size_t i = 1; i < n && (forward || backward); i++) {
            forward = forward && samePoint(A.Poly[i], B.Poly[(s + i) % n]);
            backward = backward && samePoint(A.Poly[i], B.Poly[(s + n - i) % n]);
        }
        if (forward || backward) {
            Backward = !forward;
            return true;
        }
    }
    return false;
}

// Pieces painted again where they were (the same loop) count as one,
// painted so many times (the other way round: one less): the later ones
// are dropped. Only pieces of one box and one count of points can be the
// same loop: the pieces by those (then by their place), and the points
// compared within each such group (work as the points compared).
bool mergeCopies(std::vector<Piece> &Pieces, size_t From, PS_Region_Work &Work)
{
    struct Key {
        double X0, X1, Y0, Y1;
        size_t N, Piece;
    };
    static std::vector<Key> keys;
    trimWork(keys);
    keys.clear();
    for (size_t p = From; p < Pieces.size(); p++) {
        const Piece &q = Pieces[p];
        if (!q.Dropped && !q.Whole && q.Candidate)
            keys.push_back({q.X0, q.X1, q.Y0, q.Y1, q.Poly.size(), p});
    }
    if (keys.size() < 2)
        return Work.Charge(static_cast<int64_t>(keys.size()));
    auto same = [](const Key &a, const Key &b) {
        return a.N == b.N && a.X0 == b.X0 && a.X1 == b.X1 && a.Y0 == b.Y0 && a.Y1 == b.Y1;
    };
    std::sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) {
        if (a.N != b.N)
            return a.N < b.N;
        if (a.X0 != b.X0)
            return a.X0 < b.X0;
        if (a.X1 != b.X1)
            return a.X1 < b.X1;
        if (a.Y0 != b.Y0)
            return a.Y0 < b.Y0;
        if (a.Y1 != b.Y1)
            return a.Y1 < b.Y1;
        return a.Piece < b.Piece;
    });
    if (!Work.Charge(static_cast<int64_t>(keys.size()) * 2))
        return false;
    for (size_t a = 0; a < keys.size();) {
        size_t e = a + 1;
        while (e < keys.size() && same(keys[e], keys[a]))
            e++;
        for (size_t i = a + 1; i < e; i++) {
            Piece &p = Pieces[keys[i].Piece];
            for (size_t j = a; j < i; j++) {
                Piece &q = Pieces[keys[j].Piece];
                bool backward = false;
                if (!Work.Charge(static_cast<int64_t>(p.Poly.size()) / 4 + 1))
                    return false;
                if (!q.Dropped && sameLoop(q, p, backward)) {
                    q.Mult += backward ? -p.Mult : p.Mult;
                    p.Dropped = true;
                    break;
                }
            }
        }
        a = e;
    }
    for (size_t p = From; p < Pieces.size(); p++)
        if (!Pieces[p].Dropped && Pieces[p].Mult == 0)
            Pieces[p].Dropped = true; // painted as often either way round
    return true;
}

} // namespace

namespace {

// ---------------------------------------------------------------------------
// Where the pieces meet: a sweep over their edges.

struct SweepEdge {
    double X0, X1, Y0, Y1; // its box
    int32_t Piece, Index;  // the edge from point Index of the piece's polygon
};

// A point where an edge is cut: at parameter T of the edge, at P.
struct Cut {
    int32_t Edge;
    double T;
    P2 P;
};

int findSet(std::vector<int32_t> &Up, int32_t I)
{
    while (Up[I] != I)
        I = Up[I] = Up[Up[I]];
    return I;
}

// The sign of the turn from A to B to C.
int orient(const P2 &A, const P2 &B, const P2 &C)
{
    const double v = (B.X - A.X) * (C.Y - A.Y) - (B.Y - A.Y) * (C.X - A.X);
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}
double cross(const P2 &A, const P2 &B, const P2 &C)
{
    return (B.X - A.X) * (C.Y - A.Y) - (B.Y - A.Y) * (C.X - A.X);
}

// The parameter of Q along the segment A to B (Q on its line), by the
// larger of its two extents.
double along(const P2 &A, const P2 &B, const P2 &Q)
{
    const double dx = B.X - A.X, dy = B.Y - A.Y;
    return std::fabs(dx) >= std::fabs(dy) ? (Q.X - A.X) / dx : (Q.Y - A.Y) / dy;
}

// The sweep's work areas, kept from call to call (a sweep never runs inside
// another): the edges' sizes, their order by left ends, and the bands' lists,
// each entry with the box of its edge (but for its left end), the band of
// its lower end and its kin (see sweepPairs), so that the scan reads nothing
// else.
struct SweepEntry {
    double X1, Y0, Y1;
    int32_t Band, Kin;
    uint32_t Edge;
    int32_t Next;
};
struct SweepWork {
    std::vector<double> Sizes;
    std::vector<std::pair<uint64_t, uint32_t>> Order;
    std::vector<SweepEntry> Entries;
    std::vector<int32_t> Head, Spans;
    std::vector<uint32_t> Start, At; // (buckets: of the order, of the middle size)
    // Areas beyond this many entries go after the sweep that needed them.
    static constexpr size_t Kept = size_t(1) << 16;
    void release()
    {
        if (Entries.capacity() > Kept) {
            std::vector<double>().swap(Sizes);
            std::vector<std::pair<uint64_t, uint32_t>>().swap(Order);
            std::vector<SweepEntry>().swap(Entries);
            std::vector<int32_t>().swap(Spans);
        }
        if (Head.capacity() > Kept || Start.capacity() > Kept) {
            std::vector<int32_t>().swap(Head);
            std::vector<uint32_t>().swap(Start);
            std::vector<uint32_t>().swap(At);
        }
    }
};
SweepWork &sweepWork()
{
    static SweepWork w;
    return w;
}

// A number's bits as an unsigned key in the numbers' order (-0 as 0).
uint64_t orderKey(double V)
{
    const double v = V + 0.0;
    uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    return (u >> 63) ? ~u : u | (uint64_t(1) << 63);
}

// The edges by their left ends, then by index, into W.Order: spread into
// as many buckets by where their left ends lie across the ends' extent (a
// monotone map, so that the buckets come in the ends' order, those of one
// end in one), the buckets then sorted.
void sortByLeftEnds(const std::vector<SweepEdge> &E, SweepWork &W)
{
    const size_t n = E.size();
    std::vector<std::pair<uint64_t, uint32_t>> &order = W.Order;
    order.resize(n);
    double lo = E[0].X0, hi = E[0].X0;
    for (const SweepEdge &e : E) {
        lo = std::min(lo, e.X0);
        hi = std::max(hi, e.X0);
    }
    const double scale = static_cast<double>(n) / (hi - lo);
    if (!(hi > lo) || !std::isfinite(scale) || !(scale > 0)) {
        for (size_t i = 0; i < n; i++)
            order[i] = {orderKey(E[i].X0), static_cast<uint32_t>(i)};
        std::sort(order.begin(), order.end());
        return;
    }
    auto bucketOf = [&](double X) {
        const double c = (X - lo) * scale;
        return c <= 0 ? size_t(0) : (c >= static_cast<double>(n - 1) ? n - 1 : static_cast<size_t>(c));
    };
    std::vector<uint32_t> &start = W.Start;
    start.assign(n + 1, 0);
    for (const SweepEdge &e : E)
        start[bucketOf(e.X0) + 1]++;
    for (size_t b = 1; b <= n; b++)
        start[b] += start[b - 1];
    std::vector<uint32_t> &at = W.At;
    at.assign(start.begin(), start.end() - 1);
    for (size_t i = 0; i < n; i++)
        order[at[bucketOf(E[i].X0)]++] = {orderKey(E[i].X0), static_cast<uint32_t>(i)};
    // The buckets in order, each by insertion (an edge moves only within
    // its bucket: those before lie left of it); sorted at once instead
    // where that grows long.
    size_t moved = 0;
    for (size_t i = 1; i < n; i++) {
        const std::pair<uint64_t, uint32_t> v = order[i];
        size_t j = i;
        for (; j > 0 && v < order[j - 1]; j--)
            order[j] = order[j - 1];
        order[j] = v;
        moved += i - j;
        if (moved > 8 * n) {
            std::sort(order.begin(), order.end());
            return;
        }
    }
}

// The middle one (of rank n / 2) of the n sizes in W.Sizes (none negative,
// reordered): the sizes spread into as many buckets by their bits (which
// run in the sizes' order, closer to their logarithms than to them), the
// middle one then chosen in its bucket.
double middleSize(SweepWork &W)
{
    std::vector<double> &sizes = W.Sizes;
    const size_t n = sizes.size(), k = n / 2;
    auto bitsOf = [](double V) {
        uint64_t u;
        std::memcpy(&u, &V, sizeof u);
        return u;
    };
    bool plain = true;
    uint64_t lo = UINT64_MAX, hi = 0;
    for (const double v : sizes) {
        plain = plain && v >= 0;
        const uint64_t u = bitsOf(v + 0.0);
        lo = std::min(lo, u);
        hi = std::max(hi, u);
    }
    if (!plain || hi - lo < n) {
        std::nth_element(sizes.begin(), sizes.begin() + static_cast<long>(k), sizes.end());
        return sizes[k];
    }
    const double scale = static_cast<double>(n) / static_cast<double>(hi - lo);
    auto bucketOf = [&](double V) {
        const double c = static_cast<double>(bitsOf(V + 0.0) - lo) * scale;
        return c >= static_cast<double>(n - 1) ? n - 1 : static_cast<size_t>(c);
    };
    std::vector<uint32_t> &count = W.Start;
    count.assign(n, 0);
    for (const double v : sizes)
        count[bucketOf(v)]++;
    size_t b = 0, below = 0;
    while (below + count[b] <= k)
        below += count[b++];
    // (those of the middle's bucket to the front, the middle then among them)
    size_t m = 0;
    for (size_t i = 0; i < n; i++)
        if (bucketOf(sizes[i]) == b)
            std::swap(sizes[m++], sizes[i]);
    std::nth_element(sizes.begin(), sizes.begin() + static_cast<long>(k - below), sizes.begin() + static_cast<long>(m));
    return sizes[k - below];
}

// Whether edge A comes before edge B in the sweep's order (by left ends,
// then index): the order in which sweepPairs gives a pair.
bool sweptBefore(const std::vector<SweepEdge> &E, uint32_t A, uint32_t B)
{
    return E[A].X0 < E[B].X0 || (E[A].X0 == E[B].X0 && A < B);
}

constexpr size_t Few_Swept = 48; // (boxes that are compared pair by pair instead)

// Calls Each(a, b) for every pair of edges whose boxes meet, each pair
// once, a before b by their left ends, then index (the pairs in no order
// a caller may rely on): a sweep over the edges by their left ends, the
// edges the sweep line crosses kept by their place in y (in bands of about
// an edge's height, each band a list; an edge in every band its box
// covers; a pair met in the band of the higher of its lower ends, the
// later of the two edges' first bands). But for pairs of kin: Kin(i), for
// an edge, is a number such that two edges of one number at least 0 make
// no pair wanted (pieces of one region meet nowhere). False when the work
// stopped.
template <typename Pair, typename Kinship>
bool sweepPairs(const std::vector<SweepEdge> &E, PS_Region_Work &Work, Pair &&Each, Kinship &&Kin)
{
    const size_t n = E.size();
    if (n < 2)
        return true;
    if (n <= Few_Swept) {
        // (a few: put in the sweep's order, by insertion, each box compared
        // with those after it whose left ends lie within its extent in x,
        // the pair given in that order; where a side is no number, each
        // pair's boxes compared)
        if (!Work.Charge(static_cast<int64_t>(n) * 4))
            return false;
        int32_t kins[Few_Swept];
        uint32_t by[Few_Swept];
        bool numbers = true;
        for (size_t i = 0; i < n; i++) {
            const SweepEdge &a = E[i];
            kins[i] = Kin(static_cast<uint32_t>(i));
            numbers = numbers && std::isfinite(a.X0) && std::isfinite(a.X1) && std::isfinite(a.Y0) && std::isfinite(a.Y1);
            size_t j = i;
            for (; j > 0 && a.X0 < E[by[j - 1]].X0; j--)
                by[j] = by[j - 1];
            by[j] = static_cast<uint32_t>(i);
        }
        for (size_t s = 0; s < n && numbers; s++) {
            const uint32_t ei = by[s];
            const SweepEdge &a = E[ei];
            const int32_t kin = kins[ei];
            for (size_t t = s + 1; t < n; t++) {
                const uint32_t ej = by[t];
                const SweepEdge &b = E[ej];
                if (b.X0 > a.X1)
                    break;
                if ((b.X1 < a.X0) | (b.Y0 > a.Y1) | (b.Y1 < a.Y0) || (kin >= 0 && kins[ej] == kin))
                    continue;
                Each(ei, ej);
            }
        }
        for (size_t i = 0; i < n && !numbers; i++) {
            const SweepEdge &a = E[i];
            const int32_t kin = kins[i];
            for (size_t j = i + 1; j < n; j++) {
                const SweepEdge &b = E[j];
                if ((b.X0 > a.X1) | (b.X1 < a.X0) | (b.Y0 > a.Y1) | (b.Y1 < a.Y0) || (kin >= 0 && kins[j] == kin))
                    continue;
                const uint32_t ei = static_cast<uint32_t>(i), ej = static_cast<uint32_t>(j);
                if (sweptBefore(E, ei, ej))
                    Each(ei, ej);
                else
                    Each(ej, ei);
            }
        }
        return Work.Charge(static_cast<int64_t>(n * (n - 1) / 8));
    }
    SweepWork &w = sweepWork();
    double y0 = 1e300, y1 = -1e300;
    std::vector<double> &sizes = w.Sizes;
    sizes.resize(n);
    for (size_t i = 0; i < n; i++) {
        const SweepEdge &e = E[i];
        y0 = std::min(y0, e.Y0);
        y1 = std::max(y1, e.Y1);
        sizes[i] = std::max(e.X1 - e.X0, e.Y1 - e.Y0);
    }
    const double extent = y1 - y0;
    double band = std::max(middleSize(w), extent / static_cast<double>(2 * n + 1));
    if (!(band > 0))
        band = 1;
    const int64_t bands = std::min<int64_t>(static_cast<int64_t>(extent / band) + 1, 2 * static_cast<int64_t>(n) + 1);
    band = extent > 0 ? extent / static_cast<double>(bands) * (1 + 1e-12) : 1;
    auto bandOf = [&](double Y) {
        const double b = (Y - y0) / band;
        return b <= 0 ? int64_t(0) : (b >= double(bands - 1) ? bands - 1 : static_cast<int64_t>(b));
    };
    // (each edge's first and last band, found in one pass)
    std::vector<int32_t> &spans = w.Spans;
    spans.resize(2 * n);
    for (size_t i = 0; i < n; i++) {
        spans[2 * i] = static_cast<int32_t>(bandOf(E[i].Y0));
        spans[2 * i + 1] = static_cast<int32_t>(bandOf(E[i].Y1));
    }
    // (by left end, then by index: the keys are unique)
    std::vector<std::pair<uint64_t, uint32_t>> &order = w.Order;
    sortByLeftEnds(E, w);
    if (!Work.Charge(static_cast<int64_t>(n) * 4))
        return false;
    // The bands' lists: entries linked from each band's head, unlinked once
    // their edge lies behind the sweep.
    // (written in place, the area grown as needed: used the entries made)
    std::vector<SweepEntry> &entries = w.Entries;
    if (entries.size() < 2 * n)
        entries.resize(2 * n);
    size_t used = 0;
    std::vector<int32_t> &head = w.Head;
    head.assign(static_cast<size_t>(bands), -1);
    int64_t scanned = 0;
    bool going = true;
    for (const auto &o : order) {
        const uint32_t e = o.second;
        const SweepEdge &A = E[e];
        const int64_t b0 = spans[2 * static_cast<size_t>(e)], b1 = spans[2 * static_cast<size_t>(e) + 1];
        const int32_t kin = Kin(e);
        if (used + static_cast<size_t>(b1 - b0 + 1) > entries.size())
            entries.resize(std::max(2 * entries.size(), used + static_cast<size_t>(b1 - b0 + 1)));
        for (int64_t b = b0; b <= b1; b++) {
            int32_t *link = &head[static_cast<size_t>(b)];
            while (*link >= 0) {
                SweepEntry &t = entries[static_cast<size_t>(*link)];
                scanned++;
                if (t.X1 < A.X0) {
                    *link = t.Next; // behind the sweep
                    continue;
                }
                if ((b == b0 || t.Band == b) && t.Y1 >= A.Y0 && t.Y0 <= A.Y1 && (kin < 0 || t.Kin != kin))
                    Each(t.Edge, e);
                link = &t.Next;
            }
            entries[used] = {A.X1, A.Y0, A.Y1, static_cast<int32_t>(b0), kin, e, head[static_cast<size_t>(b)]};
            head[static_cast<size_t>(b)] = static_cast<int32_t>(used++);
        }
        if (scanned >= 4096) {
            if (!Work.Charge(scanned / 4)) {
                going = false;
                break;
            }
            scanned = 0;
        }
    }
    w.release();
    return going && Work.Charge(scanned / 4);
}
template <typename Pair> bool sweepPairs(const std::vector<SweepEdge> &E, PS_Region_Work &Work, Pair &&Each)
{
    return sweepPairs(E, Work, std::forward<Pair>(Each), [](uint32_t) { return int32_t(-1); });
}

// The runs of runPairs, kept from call to call: where each run begins
// among the edges (and the end), each run's box and whether its edges run
// right to left (the last one first in x).
struct RunWork {
    std::vector<uint32_t> Start;
    std::vector<SweepEdge> Boxes;
    std::vector<char> Leftward;
    void release() { trimWork(Start), trimWork(Boxes), trimWork(Leftward); }
};
RunWork &runWork()
{
    static RunWork w;
    return w;
}

// Whether an edge is long enough to go on another along a run (see
// runPairs): neither side so short that its products could lose their
// value (a side of no height is none).
bool goesOnSized(const SweepEdge &A)
{
    constexpr double Least = 1e-100;
    return (A.X1 - A.X0 >= Least) & ((A.Y1 == A.Y0) | (A.Y1 - A.Y0 >= Least));
}

// Calls Each(a, b) for the pairs of edges sweepPairs gives (boxes that
// meet, but for kin; a before b in its order), but for the neighbours that
// go on one another along a run, pairs Each passes over: edge K goes on
// from edge K - 1 along their polygon where both run the same way in x,
// both to the right or both to the left (told from their boxes: the corner
// they share is the right end of the one and the left end of the other),
// both long enough (goesOnSized). Such neighbours meet nowhere: the path
// goes on and does not turn back along itself. The edges of a run lie side
// by side in x, so that no two others of it meet: the runs' boxes are
// swept instead of the edges (a curve's polygon has far fewer runs than
// edges), and the edges of two runs whose boxes meet are walked together
// from left to right, each edge of the one against those of the other
// over its extent in x. False when the work stopped.
constexpr size_t Short_Runs = 3; // (edges a run, on average, below which the edges are swept)
template <typename Pair, typename Kinship>
bool runPairs(const std::vector<SweepEdge> &E, PS_Region_Work &Work, Pair &&Each, Kinship &&Kin)
{
    const size_t n = E.size();
    if (n < 2)
        return true;
    RunWork &w = runWork();
    std::vector<uint32_t> &start = w.Start;
    std::vector<SweepEdge> &boxes = w.Boxes;
    std::vector<char> &leftward = w.Leftward;
    start.clear();
    boxes.clear();
    leftward.clear();
    // The runs in one pass over the edges: each the edges from one in E
    // on, its box grown by each edge that goes on.
    // (where runs are short, as along polygons of a few edges, the edges
    // themselves are swept: the walks would cost more than they spare;
    // told as soon as the runs so far are more than a third of the edges
    // so far and a few more, so that little is built in vain)
    // (whether an edge is long enough to go on found once for each edge
    // and carried to the next; the test for short runs made as each run
    // ends, since only then can it change)
    {
        const SweepEdge *e = E.data();
        double x0 = e[0].X0, x1 = e[0].X1, y0 = e[0].Y0, y1 = e[0].Y1;
        size_t first = 0;
        bool sizedBefore = goesOnSized(e[0]);
        for (size_t k = 1; k <= n; k++) {
            if (k < n) {
                const SweepEdge &a = e[k - 1], &b = e[k];
                const bool sizedHere = goesOnSized(b);
                const bool on = sizedBefore & sizedHere & (b.Piece == a.Piece) & (b.Index == a.Index + 1) &
                                ((a.X1 == b.X0) | (a.X0 == b.X1));
                sizedBefore = sizedHere;
                if (on) {
                    x0 = std::min(x0, b.X0), x1 = std::max(x1, b.X1);
                    y0 = std::min(y0, b.Y0), y1 = std::max(y1, b.Y1);
                    continue;
                }
            }
            start.push_back(static_cast<uint32_t>(first));
            leftward.push_back(k - first > 1 && e[first + 1].X0 < e[first].X0);
            boxes.push_back({x0, x1, y0, y1, static_cast<int32_t>(boxes.size()), 0});
            if (k < n) {
                if (boxes.size() * Short_Runs > std::min(n, k + 1 + 32))
                    return sweepPairs(E, Work, std::forward<Pair>(Each), std::forward<Kinship>(Kin));
                x0 = e[k].X0, x1 = e[k].X1, y0 = e[k].Y0, y1 = e[k].Y1;
                first = k;
            }
        }
        start.push_back(static_cast<uint32_t>(n));
    }
    if (boxes.size() * Short_Runs > n)
        return sweepPairs(E, Work, std::forward<Pair>(Each), std::forward<Kinship>(Kin));
    if (!Work.Charge(static_cast<int64_t>(n)))
        return false;
    int64_t walked = 0;
    bool going = true;
    // A run's edges from left to right: Steps from its first one in x
    // (the first in E, or the last where it runs leftward).
    struct Walk {
        const SweepEdge *First;
        ptrdiff_t Step;
        size_t N;
        const SweepEdge &at(size_t S) const { return First[static_cast<ptrdiff_t>(S) * Step]; }
    };
    auto walkOf = [&](uint32_t R) {
        const bool back = leftward[R] != 0;
        return Walk{E.data() + (back ? start[R + 1] - 1 : start[R]), back ? -1 : 1, size_t(start[R + 1] - start[R])};
    };
    // (the first edge of a run whose right end is at X or beyond: the
    // runs' right ends grow from left to right)
    auto firstFrom = [](const Walk &W, double X) {
        size_t lo = 0, hi = W.N;
        while (lo < hi) {
            const size_t mid = lo + (hi - lo) / 2;
            if (W.at(mid).X1 < X)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    };
    const SweepEdge *e0 = E.data();
    const bool swept = sweepPairs(boxes, Work, [&](uint32_t RA, uint32_t RB) {
        if (!going)
            return;
        // (an edge of the one that meets an edge of the other meets the
        // other's box: those outside the boxes' common part in y pass)
        const SweepEdge &ba = boxes[RA], &bb = boxes[RB];
        const double lo = std::max(ba.X0, bb.X0), hi = std::min(ba.X1, bb.X1);
        const double below = std::max(ba.Y0, bb.Y0), above = std::min(ba.Y1, bb.Y1);
        const Walk wa = walkOf(RA), wb = walkOf(RB);
        size_t j0 = firstFrom(wb, lo);
        for (size_t i = firstFrom(wa, lo); i < wa.N; i++) {
            const SweepEdge &a = wa.at(i);
            if (a.X0 > hi)
                break;
            if (a.Y1 < below || a.Y0 > above)
                continue;
            while (j0 < wb.N && wb.at(j0).X1 < a.X0)
                j0++;
            for (size_t j = j0; j < wb.N; j++) {
                const SweepEdge &b = wb.at(j);
                if (b.X0 > a.X1)
                    break;
                walked++;
                if (b.Y1 >= a.Y0 && b.Y0 <= a.Y1) {
                    const uint32_t ia = static_cast<uint32_t>(&a - e0), ib = static_cast<uint32_t>(&b - e0);
                    if (sweptBefore(E, ia, ib))
                        Each(ia, ib);
                    else
                        Each(ib, ia);
                }
            }
        }
        if (walked >= 4096) {
            going = Work.Charge(walked / 4);
            walked = 0;
        }
    }, [&](uint32_t R) { return Kin(start[R]); });
    w.release();
    return swept && going && Work.Charge(walked / 4);
}

// How two edges of the polygons meet: their cuts (where one is crossed, or
// touched inside by an end of the other, or where they run along one
// another, at the other's ends), and whether they meet at all (an end
// they share counts, but for neighbours along one polygon). A crossing's
// point is found once and cuts both edges there; a point within a hair of
// an end is that end. A corner of an edge where it meets the other (an end
// on the other, ends shared) is marked too: a cut at parameter 0 or 1.
bool meet(const P2 &P0, const P2 &P1, const P2 &Q0, const P2 &Q1, int32_t EP, int32_t EQ, bool Neighbours,
          std::vector<Cut> &Cuts)
{
    const int d1 = orient(Q0, Q1, P0), d2 = orient(Q0, Q1, P1), d3 = orient(P0, P1, Q0), d4 = orient(P0, P1, Q1);
    bool met = false;
    // An end (of edge QE at QT) inside the edge A to B cuts it there.
    auto cutAt = [&](int32_t Edge, const P2 &A, const P2 &B, const P2 &Q, int32_t QE, double QT) {
        const double t = along(A, B, Q);
        if (t > 0 && t < 1) {
            Cuts.push_back({Edge, t, Q});
            Cuts.push_back({QE, QT, Q});
            met = true;
        }
    };
    auto shared = [&]() {
        bool any = false;
        const P2 *ps[2] = {&P0, &P1}, *qs[2] = {&Q0, &Q1};
        for (int i = 0; i < 2; i++)
            for (int j = 0; j < 2; j++)
                if (samePoint(*ps[i], *qs[j])) {
                    Cuts.push_back({EP, double(i), *ps[i]});
                    Cuts.push_back({EQ, double(j), *qs[j]});
                    any = true;
                }
        return any;
    };
    if (d1 == 0 && d2 == 0) {
        // On one line: where they run along one another, cut each at the
        // other's ends inside it, and mark the ends they share (where a
        // path turns back along itself, the turn).
        const bool alongX = std::fabs(P1.X - P0.X) >= std::fabs(P1.Y - P0.Y);
        const double a0 = alongX ? std::min(P0.X, P1.X) : std::min(P0.Y, P1.Y),
                     a1 = alongX ? std::max(P0.X, P1.X) : std::max(P0.Y, P1.Y),
                     b0 = alongX ? std::min(Q0.X, Q1.X) : std::min(Q0.Y, Q1.Y),
                     b1 = alongX ? std::max(Q0.X, Q1.X) : std::max(Q0.Y, Q1.Y);
        if (std::max(a0, b0) < std::min(a1, b1)) {
            cutAt(EP, P0, P1, Q0, EQ, 0);
            cutAt(EP, P0, P1, Q1, EQ, 1);
            cutAt(EQ, Q0, Q1, P0, EP, 0);
            cutAt(EQ, Q0, Q1, P1, EP, 1);
            shared();
            return true;
        }
        return !Neighbours && shared();
    }
    if (d1 == 0 || d2 == 0 || d3 == 0 || d4 == 0) {
        // An end on the other's line: inside it, it cuts it there.
        if (d1 == 0)
            cutAt(EQ, Q0, Q1, P0, EP, 0);
        if (d2 == 0)
            cutAt(EQ, Q0, Q1, P1, EP, 1);
        if (d3 == 0)
            cutAt(EP, P0, P1, Q0, EQ, 0);
        if (d4 == 0)
            cutAt(EP, P0, P1, Q1, EQ, 1);
        if (Neighbours)
            return met;
        return shared() || met;
    }
    if (d1 == d2 || d3 == d4)
        return false;
    // A crossing inside both.
    const double c1 = cross(Q0, Q1, P0), c2 = cross(Q0, Q1, P1), c3 = cross(P0, P1, Q0), c4 = cross(P0, P1, Q1);
    double t = c1 / (c1 - c2), s = c3 / (c3 - c4);
    if (!(t > 0 && t < 1 && s > 0 && s < 1))
        return false;
    constexpr double Hair = 1e-12;
    if (t < Hair || t > 1 - Hair) {
        const P2 &X = t < Hair ? P0 : P1;
        Cuts.push_back({EQ, s, X});
        Cuts.push_back({EP, t < Hair ? 0.0 : 1.0, X});
        return true;
    }
    if (s < Hair || s > 1 - Hair) {
        const P2 &X = s < Hair ? Q0 : Q1;
        Cuts.push_back({EP, t, X});
        Cuts.push_back({EQ, s < Hair ? 0.0 : 1.0, X});
        return true;
    }
    const P2 X{P0.X + (P1.X - P0.X) * t, P0.Y + (P1.Y - P0.Y) * t};
    Cuts.push_back({EP, t, X});
    Cuts.push_back({EQ, s, X});
    return true;
}

} // namespace

namespace {

// ---------------------------------------------------------------------------
// Pieces that meet cut into loops.

// The part of a segment from T0 to T1 (de Casteljau), its ends put on A and
// E (the points where the polygons were cut, within the flattening's
// tolerance of the curve); from T1 back to T0 when T1 < T0.
Bez bezPart(const Bez &B, double T0, double T1, P2 A, P2 E)
{
    if (T1 < T0) {
        Bez r = bezPart(B, T1, T0, E, A);
        std::reverse(r.P, r.P + 4);
        return r;
    }
    Bez r{{A, A, E, E}, B.Cubic};
    if (!B.Cubic || !(T1 > T0))
        return r;
    auto lerp = [](P2 a, P2 b, double t) { return P2{a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t}; };
    auto split = [&](const P2 *Q, double t, P2 *Left, P2 *Right) {
        const P2 a = lerp(Q[0], Q[1], t), b = lerp(Q[1], Q[2], t), c = lerp(Q[2], Q[3], t);
        const P2 d = lerp(a, b, t), e = lerp(b, c, t), f = lerp(d, e, t);
        if (Left) {
            Left[0] = Q[0];
            Left[1] = a;
            Left[2] = d;
            Left[3] = f;
        }
        if (Right) {
            Right[0] = f;
            Right[1] = e;
            Right[2] = c;
            Right[3] = Q[3];
        }
    };
    P2 right[4], mid[4];
    split(B.P, T0, nullptr, right);
    split(right, T0 < 1 ? (T1 - T0) / (1 - T0) : 1, mid, nullptr);
    r.P[1] = mid[1];
    r.P[2] = mid[2];
    return r;
}

// The slots of an open table for so many entries: a power of two, at least
// twice as many.
size_t tableSize(size_t Expected)
{
    size_t cap = 16;
    while (cap < Expected * 2)
        cap <<= 1;
    return cap;
}

// Ids of points by their bits (an open table).
struct PointIds {
    std::vector<uint64_t> KX, KY;
    std::vector<int32_t> Id;
    size_t Mask = 0;
    void init(size_t Expected)
    {
        const size_t cap = tableSize(Expected);
        KX.assign(cap, 0);
        KY.assign(cap, 0);
        Id.assign(cap, -1);
        Mask = cap - 1;
    }
    int32_t get(const P2 &P, std::vector<P2> &Points)
    {
        const double px = P.X + 0.0, py = P.Y + 0.0;
        uint64_t x, y;
        std::memcpy(&x, &px, sizeof x);
        std::memcpy(&y, &py, sizeof y);
        uint64_t h = (x * 0x9E3779B97F4A7C15ull) ^ (y * 0xC2B2AE3D27D4EB4Full);
        h ^= h >> 29;
        for (size_t i = h & Mask;; i = (i + 1) & Mask) {
            if (Id[i] < 0) {
                KX[i] = x;
                KY[i] = y;
                Id[i] = static_cast<int32_t>(Points.size());
                Points.push_back({px, py});
                return Id[i];
            }
            if (KX[i] == x && KY[i] == y)
                return Id[i];
        }
    }
};

// Ids of unordered pairs of point ids.
struct PairIds {
    std::vector<uint64_t> Key;
    std::vector<int32_t> Id;
    size_t Mask = 0;
    int32_t Count = 0;
    void init(size_t Expected)
    {
        const size_t cap = tableSize(Expected);
        Key.assign(cap, 0);
        Id.assign(cap, -1);
        Mask = cap - 1;
        Count = 0;
    }
    int32_t get(uint32_t Lo, uint32_t Hi)
    {
        const uint64_t k = (static_cast<uint64_t>(Lo) << 32) | Hi;
        uint64_t h = k * 0x9E3779B97F4A7C15ull;
        h ^= h >> 31;
        for (size_t i = h & Mask;; i = (i + 1) & Mask) {
            if (Id[i] < 0) {
                Key[i] = k;
                return Id[i] = Count++;
            }
            if (Key[i] == k)
                return Id[i];
        }
    }
};

// The work areas of cutIntoLoops, kept from call to call (it never runs
// inside itself); released after a call that made them large.
struct LoopWork {
    // A chain: from stop (E0, T0) to stop (E1, T1) forward along its
    // piece's polygon (all the way round when Around), run backwards when
    // Back (its piece painted the other way round); U and V the points
    // where it starts and ends as it runs.
    struct Part {
        int32_t U, V, M;
        int32_t Piece, E0, E1;
        double T0, T1;
        bool Single, Back, Around;
    };
    struct Stop {
        int32_t Edge;
        double T;
        int32_t Id;
    };
    // A lane of a bundle, with the chain it follows.
    struct Lane {
        int32_t From, To, Bundle, K;
        uint32_t Part;
    };
    struct Dir {
        double Dx, Dy;
        uint32_t H;
    };
    struct Bit {
        int32_t E;
        double A, B;
    };
    // The bits of a chain (edge E from A to B each, as its polygon runs
    // forward): edge E0 from T0 to T1 alone when Only; else Full whole
    // edges from E0 on (the first from T0), then edge E1 from 0 to T1 when
    // Partial (a chain's stops lie at parameters in [0, 1): it ends inside
    // an edge or at its start). Made of them in all.
    struct Span {
        int32_t Full;
        bool Only, Partial;
        size_t Made;
    };
    // Of a chain of a loop being made: its bits, its first and last, how
    // many it has for the runs (none for a chain along one edge), and how
    // many corners it passes (the corners after E0 in turn, as its polygon
    // runs forward).
    struct ChainBits {
        Span S;
        Bit First, Last;
        size_t Made, Corners;
    };
    std::vector<P2> Points;
    std::vector<Part> Parts;
    PointIds Ids;
    PairIds Pairs;
    std::vector<Stop> Stops;
    std::vector<char> Done;
    std::vector<int32_t> Met, BundleOf, PlaceOf;
    std::vector<int64_t> Net;
    std::vector<uint32_t> Start, ByBundle, At, First, Around, Next, Stack, Cycle, Path;
    std::vector<Lane> Lanes;
    std::vector<Dir> Dirs;
    std::vector<ChainBits> Chains;
    static constexpr size_t Kept = size_t(1) << 15;
    void release()
    {
        if (Points.capacity() > Kept || Parts.capacity() > Kept || Met.capacity() > Kept ||
            PlaceOf.capacity() > Kept || Lanes.capacity() > Kept || Dirs.capacity() > Kept ||
            Chains.capacity() > Kept || Ids.Id.capacity() > 2 * Kept ||
            Pairs.Id.capacity() > 2 * Kept)
            *this = LoopWork();
    }
};
LoopWork &loopWork()
{
    static LoopWork w;
    return w;
}

// A chain of a loop as its outline is made from it: the chain, and the
// point where it starts as the loop runs.
struct LoopChain {
    LoopWork::Part T;
    P2 From;
};

// The edges along a chain as it lies on its polygon (forward), as its
// bits (see LoopWork::Span): the first edge and how many follow, from
// its stops; bit K of them.
LoopWork::Span spanOf(const LoopWork::Part &T, int32_t N)
{
    LoopWork::Span s{0, false, false, 1};
    if (T.E0 == T.E1 && T.T1 > T.T0 && !T.Around) {
        s.Only = true;
        return s;
    }
    const int32_t d = T.E1 >= T.E0 ? T.E1 - T.E0 : T.E1 - T.E0 + N; // (both among the N edges)
    s.Full = d > 0 ? d : N;
    s.Partial = T.T1 > 0;
    s.Made = static_cast<size_t>(s.Full) + (s.Partial ? 1 : 0);
    return s;
}
LoopWork::Bit bitOf(const LoopWork::Part &T, const LoopWork::Span &S, int32_t N, size_t K)
{
    if (S.Only)
        return {T.E0, T.T0, T.T1};
    if (K < static_cast<size_t>(S.Full)) {
        const int32_t e = T.E0 + static_cast<int32_t>(K);
        return {e < N ? e : e - N, K == 0 ? T.T0 : 0.0, 1.0};
    }
    return {T.E1, 0.0, T.T1};
}
// The corners a chain passes: the end of each whole edge but where the
// chain ends (at a corner: its last edge's end) or, all the way round
// from a corner, where it began.
size_t cornersOf(const LoopWork::Part &T, const LoopWork::Span &S)
{
    if (S.Only)
        return size_t(0);
    size_t c = static_cast<size_t>(S.Full) - (T.T1 == 0 && !T.Around ? 1 : 0);
    if (T.Around && T.T0 == 0 && c > 0)
        c--;
    return c;
}
// Corner C of them as the chain runs (backwards when it does).
size_t cornerOf(const LoopWork::Part &T, const LoopWork::ChainBits &Chain, int32_t N, size_t C)
{
    const size_t i = T.Back ? Chain.Corners - 1 - C : C;
    const size_t e = static_cast<size_t>(T.E0) + 1 + i;
    return e < static_cast<size_t>(N) ? e : e - static_cast<size_t>(N);
}

// The outline of a loop kept (see Piece::Outline), from its chains (N of
// them): runs along the pieces' segments, a run going on while the next
// edge continues the same segment. Made only for the loops the region
// keeps (those inside others of the same fill are not).
void loopOutline(Piece &Q, const std::vector<Piece> &Pieces, const LoopChain *Chain, size_t N, PieceRoom &Room)
{
    using Bit = LoopWork::Bit;
    using Part = LoopWork::Part;
    // (about one run a segment a chain passes, room made for them at once)
    size_t runs = 0;
    for (size_t j = 0; j < N; j++) {
        const Part &t = Chain[j].T;
        const Piece &src = Pieces[static_cast<size_t>(t.Piece)];
        const int64_t segs = static_cast<int64_t>(src.Straight ? src.Poly.size() : src.Segs.size()),
                      a = src.Edges[static_cast<size_t>(t.E0)].Seg, b = src.Edges[static_cast<size_t>(t.E1)].Seg;
        if (segs > 0)
            runs += static_cast<size_t>(t.Around ? segs + 1 : (b >= a ? b - a : b - a + segs) + 1);
    }
    // (each run its points: the first run's start, then a cubic's two
    // controls and each run's end)
    PieceRoom::take(Room.Outlines, Q.Outline);
    Q.Outline.reserve(3 * runs + 1);
    int32_t runPiece = -1, runSeg = -1;
    double runT0 = 0, runT1 = 0;
    P2 runStart = Q.Poly[0];
    auto close = [&](const P2 &End) {
        if (runPiece >= 0) {
            if (Q.Outline.empty())
                zqAppend(Q.Outline, Start_Point, runStart.X, runStart.Y);
            // (a line's part runs from its start to its end, as the
            // polygons were cut: only a cubic's is worked out)
            const Piece &on = Pieces[static_cast<size_t>(runPiece)];
            const Bez *seg = on.Straight ? nullptr : &on.Segs[static_cast<size_t>(runSeg)];
            if (seg && seg->Cubic) {
                const Bez r = bezPart(*seg, runT0, runT1, runStart, End);
                zqAppend(Q.Outline, Curve_Point, r.P[1].X, r.P[1].Y);
                zqAppend(Q.Outline, Curve_Point, r.P[2].X, r.P[2].Y);
            }
            zqAppend(Q.Outline, Corner_Point, End.X, End.Y);
        }
        runPiece = -1;
        runStart = End;
    };
    for (size_t j = 0; j < N; j++) {
        const Part &t = Chain[j].T;
        const Piece &src = Pieces[static_cast<size_t>(t.Piece)];
        const std::vector<P2> &v = src.Poly;
        const int32_t n = static_cast<int32_t>(v.size());
        // (its bits and the corners it passes, as the loop's points were
        // made)
        LoopWork::ChainBits chain;
        chain.S = spanOf(t, n);
        chain.Corners = t.Single ? 0 : cornersOf(t, chain.S);
        chain.Made = t.Single ? 0 : chain.S.Made;
        if (src.Straight && chain.Made >= 2 && chain.Corners == chain.Made - 1) {
            // Along a polygon: every bit a whole line but the first and
            // last, each bit after the first a run of its own (the next
            // line), which begins at the corner it leaves: the chain's
            // corners as the points were given them. The first bit may go
            // on with the run before it.
            chain.First = bitOf(t, chain.S, n, 0);
            chain.Last = bitOf(t, chain.S, n, chain.S.Made - 1);
            const Bit first = t.Back ? Bit{chain.Last.E, chain.Last.B, chain.Last.A} : chain.First,
                      last = t.Back ? Bit{chain.First.E, chain.First.B, chain.First.A} : chain.Last;
            const Along &a = src.Edges[static_cast<size_t>(first.E)];
            const double t0 = a.T0 + first.A * (a.T1 - a.T0), t1 = a.T0 + first.B * (a.T1 - a.T0);
            if (runPiece != t.Piece || runSeg != a.Seg || std::fabs(t0 - runT1) > 1e-9 ||
                ((t1 > t0) != (runT1 > runT0))) {
                close(Chain[j].From);
                runPiece = t.Piece;
                runSeg = a.Seg;
                runT0 = t0;
            }
            for (size_t c = 0; c < chain.Corners; c++) {
                close(v[cornerOf(t, chain, n, c)]);
                runPiece = t.Piece;
            }
            const Along &e = src.Edges[static_cast<size_t>(last.E)];
            runSeg = e.Seg;
            runT0 = e.T0 + last.A * (e.T1 - e.T0);
            runT1 = e.T0 + last.B * (e.T1 - e.T0);
            continue;
        }
        // The bits as the chain runs (backwards, each from its end to its
        // start, when it does).
        const size_t bitsMade = chain.S.Made;
        for (size_t k = 0; k < bitsMade; k++) {
            Bit b = bitOf(t, chain.S, n, t.Back ? bitsMade - 1 - k : k);
            if (t.Back)
                std::swap(b.A, b.B);
            const Along &a = src.Edges[static_cast<size_t>(b.E)];
            const double t0 = a.T0 + b.A * (a.T1 - a.T0), t1 = a.T0 + b.B * (a.T1 - a.T0);
            if (runPiece != t.Piece || runSeg != a.Seg || std::fabs(t0 - runT1) > 1e-9 ||
                ((t1 > t0) != (runT1 > runT0))) {
                // Where this bit starts: the chain's start, or the corner
                // it leaves.
                P2 from = Chain[j].From;
                if (k > 0) {
                    const int32_t c = t.Back ? b.E + 1 : b.E;
                    from = v[static_cast<size_t>(c < n ? c : 0)];
                }
                close(from);
                runPiece = t.Piece;
                runSeg = a.Seg;
                runT0 = t0;
            }
            runT1 = t1;
        }
    }
    close(Q.Poly[0]);
}

// The pieces of a group (that meet one another or themselves) cut into
// loops (each that follows the contours' segments with its chains added to
// Chains, for its outline): their polygons cut at every point found (Cuts
// of each edge from CutStart[EdgeBase[piece] + index]; a cut at 0 or 1
// marks a corner where something meets it), between two such points a
// chain of the polygon's edges; chains that lie along one edge between the
// same two points taken together (those running the other way round
// cancel; those running alike are so many lanes side by side; a chain over
// corners meets nothing on its way, so it coincides with none); and at
// each point every chain arriving joined to one leaving such that no two
// loops cross (around the point, each arriving one to a neighbouring
// leaving one, as brackets pair). A loop through a point twice is two loops. The loops follow the
// pieces' directions, so that together they wind as the pieces did; each a
// simple polygon, none crossing another (they may touch). False when the
// work stopped or the chains did not pair up.
bool cutIntoLoops(std::vector<Piece> &Pieces, const std::vector<int32_t> &Group,
                  const std::vector<int32_t> &EdgeBase, const std::vector<Cut> &Cuts,
                  const std::vector<uint32_t> &CutStart, std::vector<Piece> &Loops,
                  std::vector<LoopChain> &Chains, PS_Region_Work &Work)
{
    LoopWork &w = loopWork();
    using Part = LoopWork::Part;
    using Stop = LoopWork::Stop;
    using Lane = LoopWork::Lane;
    using Dir = LoopWork::Dir;
    // (released as the cutting ends, however it ends, when it grew large)
    struct Release {
        LoopWork &W;
        ~Release() { W.release(); }
    } release{w};
    std::vector<P2> &points = w.Points;
    std::vector<Part> &parts = w.Parts;
    points.clear();
    parts.clear();
    size_t expected = 0;
    for (int32_t p : Group) {
        const size_t b = static_cast<size_t>(EdgeBase[static_cast<size_t>(p)]);
        expected += CutStart[b + Pieces[static_cast<size_t>(p)].Poly.size()] - CutStart[b] + 1;
    }
    PointIds &ids = w.Ids;
    ids.init(expected);
    points.reserve(expected);
    parts.reserve(expected);
    std::vector<Stop> &stops = w.Stops;
    std::vector<int32_t> &met = w.Met;
    for (int32_t p : Group) {
        const Piece &q = Pieces[static_cast<size_t>(p)];
        const int32_t n = static_cast<int32_t>(q.Poly.size());
        const size_t base = static_cast<size_t>(EdgeBase[static_cast<size_t>(p)]);
        const int32_t m = q.Mult;
        // The corners something meets, then the stops in the polygon's order:
        // the piece's cuts (by edge, then along it) walked in their order,
        // each corner met taken before the cuts of the edge it starts.
        // (a cut put on a corner by the welding is that corner)
        const uint32_t c0 = CutStart[base], c1 = CutStart[base + static_cast<size_t>(n)];
        met.clear();
        for (uint32_t c = c0; c < c1; c++) {
            const Cut &x = Cuts[c];
            const int32_t i = x.Edge - static_cast<int32_t>(base), after = i + 1 < n ? i + 1 : 0;
            if (x.T <= 0 || samePoint(x.P, q.Poly[static_cast<size_t>(i)]))
                met.push_back(i);
            else if (x.T >= 1 || samePoint(x.P, q.Poly[static_cast<size_t>(after)]))
                met.push_back(after);
        }
        std::sort(met.begin(), met.end());
        met.erase(std::unique(met.begin(), met.end()), met.end());
        stops.clear();
        // (cuts of one edge at one point are one stop)
        auto stop = [&](int32_t E, double T, const P2 &At) {
            const int32_t id = ids.get(At, points);
            if (stops.empty() || stops.back().Id != id || stops.back().Edge != E)
                stops.push_back({E, T, id});
            Work.Charge(8);
        };
        size_t nextMet = 0;
        auto cornersTo = [&](int32_t I) {
            for (; nextMet < met.size() && met[nextMet] <= I; nextMet++)
                stop(met[nextMet], 0, q.Poly[static_cast<size_t>(met[nextMet])]);
        };
        for (uint32_t c = c0; c < c1; c++) {
            const Cut &x = Cuts[c];
            const int32_t i = x.Edge - static_cast<int32_t>(base), after = i + 1 < n ? i + 1 : 0;
            cornersTo(i);
            if (x.T > 0 && x.T < 1 && !samePoint(x.P, q.Poly[static_cast<size_t>(i)]) &&
                !samePoint(x.P, q.Poly[static_cast<size_t>(after)]))
                stop(i, x.T, x.P);
        }
        cornersTo(n);
        if (stops.empty())
            stops.push_back({0, 0, ids.get(q.Poly[0], points)}); // (meets nothing after all: one loop)
        if (!Work.Charge(n / 4 + 1))
            return false;
        const size_t k = stops.size();
        for (size_t j = 0; j < k; j++) {
            const Stop &a = stops[j], &e = stops[j + 1 < k ? j + 1 : 0];
            const int32_t next = a.Edge + 1 < n ? a.Edge + 1 : 0;
            const bool single = k > 1 && ((e.Edge == a.Edge && e.T > a.T) || (e.T == 0 && e.Edge == next));
            Part t{a.Id, e.Id, m > 0 ? m : -m, p, a.Edge, e.Edge, a.T, e.T, single, m < 0, k == 1};
            if (m < 0)
                std::swap(t.U, t.V);
            parts.push_back(t);
        }
    }
    // Coinciding chains: a bundle a pair of points (for chains along one
    // edge; any other chain a bundle of its own), its lanes the chains one
    // way less those the other way.
    PairIds &pairs = w.Pairs;
    pairs.init(parts.size());
    std::vector<int32_t> &bundleOf = w.BundleOf;
    bundleOf.resize(parts.size());
    for (size_t i = 0; i < parts.size(); i++) {
        const uint32_t u = static_cast<uint32_t>(parts[i].U), v = static_cast<uint32_t>(parts[i].V);
        bundleOf[i] = parts[i].Single ? pairs.get(std::min(u, v), std::max(u, v)) : -1;
    }
    int32_t bundleCount = pairs.Count;
    for (size_t i = 0; i < parts.size(); i++)
        if (bundleOf[i] < 0)
            bundleOf[i] = bundleCount++;
    const size_t bundles = static_cast<size_t>(bundleCount);
    std::vector<int64_t> &net = w.Net;
    std::vector<uint32_t> &start = w.Start;
    net.assign(bundles, 0);
    start.assign(bundles + 1, 0);
    for (size_t i = 0; i < parts.size(); i++) {
        const bool up = parts[i].U < parts[i].V || (parts[i].U == parts[i].V);
        net[static_cast<size_t>(bundleOf[i])] += up ? parts[i].M : -parts[i].M;
        start[static_cast<size_t>(bundleOf[i]) + 1]++;
    }
    for (size_t b = 1; b <= bundles; b++)
        start[b] += start[b - 1];
    std::vector<uint32_t> &byBundle = w.ByBundle;
    byBundle.resize(parts.size());
    {
        std::vector<uint32_t> &at = w.At;
        at.assign(start.begin(), start.end() - 1);
        for (size_t i = 0; i < parts.size(); i++)
            byBundle[at[static_cast<size_t>(bundleOf[i])]++] = static_cast<uint32_t>(i);
    }
    // The lanes, each with the chain it follows.
    std::vector<Lane> &lanes = w.Lanes;
    lanes.clear();
    lanes.reserve(parts.size());
    for (size_t b = 0; b < bundles; b++) {
        const int64_t k = net[b];
        if (k == 0)
            continue;
        int64_t left = k > 0 ? k : -k;
        int32_t lane = 0;
        for (uint32_t j = start[b]; j < start[b + 1] && left > 0; j++) {
            const Part &q = parts[byBundle[j]];
            if ((q.U < q.V || q.U == q.V) != (k > 0))
                continue;
            for (int32_t c = 0; c < q.M && left > 0; c++, left--)
                lanes.push_back({q.U, q.V, static_cast<int32_t>(b), lane++, byBundle[j]});
        }
        if (left > 0 || !Work.Charge(8))
            return false;
    }
    if (lanes.empty())
        return true;
    // The first and last step of a chain as it runs: where it goes from
    // its start, and where it comes from to its end.
    auto steps = [&](const Part &T, P2 &Out, P2 &In) {
        const std::vector<P2> &v = Pieces[static_cast<size_t>(T.Piece)].Poly;
        const int32_t n = static_cast<int32_t>(v.size());
        auto at = [&](int32_t E, double X) {
            const P2 &a = v[static_cast<size_t>(E)], &b = v[static_cast<size_t>(E + 1 < n ? E + 1 : 0)];
            return X <= 0 ? a : X >= 1 ? b : P2{a.X + (b.X - a.X) * X, a.Y + (b.Y - a.Y) * X};
        };
        // Forward: the first corner after the start, the last before the end.
        const P2 s = points[static_cast<size_t>(T.Back ? T.V : T.U)], e = points[static_cast<size_t>(T.Back ? T.U : T.V)];
        P2 firstAfter = e, lastBefore = s;
        if (!T.Single) {
            firstAfter = v[static_cast<size_t>(T.E0 + 1 < n ? T.E0 + 1 : 0)];
            lastBefore = T.T1 > 0 ? v[static_cast<size_t>(T.E1)] : v[static_cast<size_t>(T.E1 > 0 ? T.E1 - 1 : n - 1)];
            (void)at;
        }
        if (!T.Back) {
            Out = firstAfter;
            In = lastBefore;
        } else {
            Out = lastBefore;
            In = firstAfter;
        }
    };
    // Around each point its lanes, by their direction there; leaving
    // lanes (even entries) and arriving ones (odd).
    const size_t np = points.size();
    std::vector<uint32_t> &first = w.First;
    first.assign(np + 1, 0);
    for (const Lane &l : lanes) {
        first[static_cast<size_t>(l.From) + 1]++;
        first[static_cast<size_t>(l.To) + 1]++;
    }
    for (size_t v = 1; v <= np; v++)
        first[v] += first[v - 1];
    std::vector<uint32_t> &around = w.Around;
    around.resize(lanes.size() * 2);
    {
        std::vector<uint32_t> &at = w.At;
        at.assign(first.begin(), first.end() - 1);
        for (size_t i = 0; i < lanes.size(); i++) {
            around[at[static_cast<size_t>(lanes[i].From)]++] = static_cast<uint32_t>(2 * i);
            around[at[static_cast<size_t>(lanes[i].To)]++] = static_cast<uint32_t>(2 * i + 1);
        }
    }
    std::vector<uint32_t> &next = w.Next; // the lane that follows an arriving one
    std::vector<uint32_t> &stack = w.Stack;
    std::vector<Dir> &dirs = w.Dirs;
    next.assign(lanes.size(), UINT32_MAX);
    for (size_t v = 0; v < np; v++) {
        const uint32_t a = first[v], e = first[v + 1];
        if (e - a < 2)
            continue;
        dirs.clear();
        const P2 &here = points[v];
        for (uint32_t i = a; i < e; i++) {
            const uint32_t h = around[i];
            P2 out, in;
            steps(parts[lanes[h / 2].Part], out, in);
            const P2 &to = (h & 1) ? in : out;
            dirs.push_back({to.X - here.X, to.Y - here.Y, h});
        }
        if (e - a > 2) {
            std::sort(dirs.begin(), dirs.end(), [&](const Dir &A, const Dir &B) {
                const bool ha = A.Dy < 0 || (A.Dy == 0 && A.Dx < 0), hb = B.Dy < 0 || (B.Dy == 0 && B.Dx < 0);
                if (ha != hb)
                    return hb;
                const double c = A.Dx * B.Dy - A.Dy * B.Dx;
                if (c != 0)
                    return c > 0;
                const Lane &la = lanes[A.H / 2], &lb = lanes[B.H / 2];
                if (la.Bundle != lb.Bundle)
                    return la.Bundle < lb.Bundle;
                // Lanes of one bundle side by side: leaving in their order,
                // arriving the other way round.
                return (A.H & 1) ? la.K > lb.K : la.K < lb.K;
            });
            if (!Work.Charge(static_cast<int64_t>(e - a) * 4))
                return false;
        }
        // Pairs as brackets: an arriving lane with a leaving neighbour.
        stack.clear();
        for (const Dir &d : dirs) {
            if (!stack.empty() && ((stack.back() ^ d.H) & 1)) {
                const uint32_t h = stack.back();
                stack.pop_back();
                const uint32_t in = (h & 1) ? h : d.H, out = (h & 1) ? d.H : h;
                next[in / 2] = out / 2;
            } else {
                stack.push_back(d.H);
            }
        }
        if (!stack.empty())
            return false;
    }
    for (uint32_t n : next)
        if (n == UINT32_MAX)
            return false;
    // The loops: each cycle of lanes, cut where it comes to a point again.
    std::vector<char> &done = w.Done;
    std::vector<int32_t> &placeOf = w.PlaceOf;
    std::vector<uint32_t> &cycle = w.Cycle, &path = w.Path;
    done.assign(lanes.size(), 0);
    placeOf.assign(np, -1);
    // (the work area of emit, kept from loop to loop)
    std::vector<LoopWork::ChainBits> &chains = w.Chains;
    auto emit = [&](const uint32_t *L, size_t N) -> bool {
        Piece q;
        bool tracked = true;
        // (each chain's bits and corners first: room for every chain's
        // start and the corners it passes)
        chains.resize(N);
        size_t size = 0;
        for (size_t j = 0; j < N; j++) {
            const Part &t = parts[lanes[L[j]].Part];
            const Piece &src = Pieces[static_cast<size_t>(t.Piece)];
            tracked = tracked && !src.Edges.empty();
            LoopWork::ChainBits &chain = chains[j];
            chain.S = spanOf(t, static_cast<int32_t>(src.Poly.size()));
            chain.Corners = t.Single ? 0 : cornersOf(t, chain.S);
            size += 1 + chain.Corners;
        }
        // The points: each chain's start, then its corners as it runs
        // (each once where two come together), written in place.
        q.Poly.resize(size);
        P2 *to = q.Poly.data();
        size_t made = 0;
        for (size_t j = 0; j < N; j++) {
            const Lane &l = lanes[L[j]];
            const Part &t = parts[l.Part];
            to[made++] = points[static_cast<size_t>(l.From)];
            Work.Charge(4);
            const LoopWork::ChainBits &chain = chains[j];
            if (t.Single)
                continue;
            const std::vector<P2> &v = Pieces[static_cast<size_t>(t.Piece)].Poly;
            const int32_t n = static_cast<int32_t>(v.size());
            for (size_t c = 0; c < chain.Corners; c++) {
                const P2 &x = v[cornerOf(t, chain, n, c)];
                if (!samePoint(to[made - 1], x))
                    to[made++] = x;
            }
            Work.Charge(static_cast<int64_t>(chain.Corners));
        }
        q.Poly.resize(made);
        while (q.Poly.size() > 1 && samePoint(q.Poly.back(), q.Poly.front()))
            q.Poly.pop_back();
        if (q.Poly.size() < 3)
            return true;
        measure(q);
        if (q.Area == 0 || !finitePoly(q.Poly))
            return true;
        q.Weight = q.Area > 0 ? 1 : -1;
        q.Mult = 1;
        if (tracked) {
            // (its outline made from them if it is kept)
            q.Chain_First = static_cast<int32_t>(Chains.size());
            q.Chains = static_cast<int32_t>(N);
            for (size_t j = 0; j < N; j++)
                Chains.push_back({parts[lanes[L[j]].Part], points[static_cast<size_t>(lanes[L[j]].From)]});
        }
        Loops.push_back(std::move(q));
        return !Work.Stopped;
    };
    for (size_t s = 0; s < lanes.size(); s++) {
        if (done[s])
            continue;
        cycle.clear();
        for (uint32_t l = static_cast<uint32_t>(s); !done[l]; l = next[l]) {
            done[l] = 1;
            cycle.push_back(l);
        }
        if (cycle.empty() || next[cycle.back()] != s)
            return false;
        // Where the cycle comes back to a point, what lies between is a loop.
        path.clear();
        for (uint32_t l : cycle) {
            const int32_t v = lanes[l].From;
            const int32_t at = placeOf[static_cast<size_t>(v)];
            if (at >= 0) {
                if (!emit(path.data() + at, path.size() - static_cast<size_t>(at)))
                    return false;
                for (size_t j = static_cast<size_t>(at); j < path.size(); j++)
                    placeOf[static_cast<size_t>(lanes[path[j]].From)] = -1;
                path.resize(static_cast<size_t>(at));
            }
            placeOf[static_cast<size_t>(v)] = static_cast<int32_t>(path.size());
            path.push_back(l);
        }
        if (!emit(path.data(), path.size()))
            return false;
        for (uint32_t l : path)
            placeOf[static_cast<size_t>(lanes[l].From)] = -1;
    }
    return true;
}

} // namespace

namespace {

// ---------------------------------------------------------------------------
// Nesting: each piece under the smallest that holds it (no two cross now).

// Whether Q lies inside the polygon (a ray's crossings), the edges looked
// at those the index gives: a polygon of many edges keeps them in bands of
// y, each edge in every band its height covers, so that a test looks at
// the edges of one band.
struct PolyIndex {
    double Y0 = 0, Band = 1;
    int32_t Bands = 0;
    std::vector<uint32_t> First, Edge;
};

// Whether Q lies inside the polygon V (the crossings of a ray from it).
bool insideEdges(const std::vector<P2> &V, const P2 &Q, const uint32_t *Edges, size_t N, bool All)
{
    bool in = false;
    const size_t n = V.size();
    for (size_t k = 0; k < N; k++) {
        const size_t i = All ? k : Edges[k];
        const P2 &a = V[i], &b = V[i + 1 < n ? i + 1 : 0];
        // (the crossing's x found whether the edge reaches the ray's
        // height or not, which has no order: without a branch; where it
        // does not, what is found counts for nothing)
        const bool reaches = (a.Y > Q.Y) != (b.Y > Q.Y);
        const bool left = Q.X < (b.X - a.X) * (Q.Y - a.Y) / (b.Y - a.Y) + a.X;
        in ^= reaches & left;
    }
    return in;
}

// The band of the index that holds Y: the same arithmetic for the edges
// put in and the points looked up, so that an edge through a point's y is
// in the point's band.
int32_t bandOf(const PolyIndex &I, double Y)
{
    const double b = (Y - I.Y0) / I.Band;
    return b <= 0 ? 0 : (b >= I.Bands - 1 ? I.Bands - 1 : static_cast<int32_t>(b));
}

bool inside(const Piece &P, PolyIndex *I, const P2 &Q, PS_Region_Work &Work)
{
    if (!I || I->Bands <= 0) {
        Work.Charge(static_cast<int64_t>(P.Poly.size()) / 8 + 1);
        return insideEdges(P.Poly, Q, nullptr, P.Poly.size(), true);
    }
    const int32_t k = bandOf(*I, Q.Y);
    const uint32_t a = I->First[static_cast<size_t>(k)], e = I->First[static_cast<size_t>(k) + 1];
    Work.Charge((e - a) / 8 + 1);
    return insideEdges(P.Poly, Q, I->Edge.data() + a, e - a, false);
}

bool boxWithin(const Piece &Inner, const Piece &Outer)
{
    return Inner.X0 >= Outer.X0 && Inner.X1 <= Outer.X1 && Inner.Y0 >= Outer.Y0 && Inner.Y1 <= Outer.Y1;
}

// A tree of the pieces' boxes: each node the box of what lies below it,
// its pieces split in two by the middle of their boxes along the longer
// side, down to a few.
struct BoxTree {
    struct Node {
        double X0, X1, Y0, Y1;
        int32_t Left, Right; // children; -1 for a leaf
        uint32_t First, Count;
    };
    struct Job {
        int32_t Node;
        uint32_t First, Count;
    };
    std::vector<Node> Nodes;
    std::vector<int32_t> Items; // the pieces, set before build
    std::vector<Job> Jobs;

    void build(const std::vector<Piece> &P)
    {
        Nodes.clear();
        if (Items.empty())
            return;
        Nodes.reserve(2 * Items.size() / 4 + 2);
        Jobs.clear();
        Nodes.push_back({});
        Jobs.push_back({0, 0, static_cast<uint32_t>(Items.size())});
        while (!Jobs.empty()) {
            const Job j = Jobs.back();
            Jobs.pop_back();
            Node nd{1e300, -1e300, 1e300, -1e300, -1, -1, j.First, j.Count};
            for (uint32_t i = j.First; i < j.First + j.Count; i++) {
                const Piece &q = P[static_cast<size_t>(Items[i])];
                nd.X0 = std::min(nd.X0, q.X0);
                nd.X1 = std::max(nd.X1, q.X1);
                nd.Y0 = std::min(nd.Y0, q.Y0);
                nd.Y1 = std::max(nd.Y1, q.Y1);
            }
            if (j.Count > 6) {
                const bool alongX = nd.X1 - nd.X0 >= nd.Y1 - nd.Y0;
                auto mid = [&](int32_t i) {
                    const Piece &q = P[static_cast<size_t>(i)];
                    return alongX ? q.X0 + q.X1 : q.Y0 + q.Y1;
                };
                const auto b = Items.begin() + j.First, m = b + j.Count / 2, e = b + j.Count;
                std::nth_element(b, m, e, [&](int32_t x, int32_t y) { return mid(x) < mid(y); });
                nd.Left = static_cast<int32_t>(Nodes.size());
                nd.Right = nd.Left + 1;
                Nodes.push_back({});
                Nodes.push_back({});
                Jobs.push_back({nd.Left, j.First, j.Count / 2});
                Jobs.push_back({nd.Right, j.First + j.Count / 2, j.Count - j.Count / 2});
            }
            Nodes[static_cast<size_t>(j.Node)] = nd;
        }
    }

    // Each piece whose box holds the box of Inner (and Q, a point of it).
    template <typename Each>
    void holding(const std::vector<Piece> &P, const Piece &Inner, std::vector<int32_t> &Stack, Each &&F) const
    {
        if (Nodes.empty())
            return;
        Stack.clear();
        Stack.push_back(0);
        while (!Stack.empty()) {
            const Node &nd = Nodes[static_cast<size_t>(Stack.back())];
            Stack.pop_back();
            if (nd.X0 > Inner.X0 || nd.X1 < Inner.X1 || nd.Y0 > Inner.Y0 || nd.Y1 < Inner.Y1)
                continue;
            if (nd.Left >= 0) {
                Stack.push_back(nd.Left);
                Stack.push_back(nd.Right);
                continue;
            }
            for (uint32_t i = nd.First; i < nd.First + nd.Count; i++)
                if (boxWithin(Inner, P[static_cast<size_t>(Items[i])]))
                    F(Items[i]);
        }
    }
};

// The work areas of the nesting, kept from one region to the next (an
// import builds a region for every paint): the indexes made (the first
// Used of them this time; each piece's, or -1), the tests each piece's
// polygon had, and what the points inside and an index's making use.
struct NestWork {
    struct Key {
        double Area; // its size
        int32_t Piece;
        bool Whole;
    };
    std::vector<Key> Keys;
    BoxTree Tree;
    std::vector<PolyIndex> Indexes;
    size_t Used = 0;
    std::vector<int32_t> IndexOf, Tested, Stack, Candidates;
    std::vector<int32_t> Corner, Span, Change;
    std::vector<uint32_t> At;
    std::vector<double> Xs;
    std::vector<P2> Pts;
    void trim()
    {
        trimWork(Keys), trimWork(Tree.Nodes), trimWork(Tree.Items), trimWork(Tree.Jobs);
        trimWork(IndexOf), trimWork(Tested), trimWork(Stack), trimWork(Candidates);
        trimWork(Corner), trimWork(Span), trimWork(Change), trimWork(At), trimWork(Xs), trimWork(Pts);
        if (Indexes.size() > 256)
            Indexes.resize(256);
        for (PolyIndex &i : Indexes)
            trimWork(i.First), trimWork(i.Edge);
    }
};
NestWork &nestWork()
{
    static NestWork w;
    return w;
}

void buildIndex(const Piece &P, PolyIndex &I, NestWork &W)
{
    const size_t n = P.Poly.size();
    const double h = P.Y1 - P.Y0;
    I.Y0 = P.Y0;
    I.Bands = static_cast<int32_t>(std::min<size_t>(n / 16 + 1, 1 << 16));
    // Each edge's first and last band, found once for a count of bands
    // (from the bands of its ends: the bands rise with y); fewer bands
    // where edges span many of them: at most 8 entries an edge.
    std::vector<int32_t> &corner = W.Corner, &span = W.Span;
    corner.resize(n);
    span.resize(2 * n);
    for (;;) {
        I.Band = h > 0 ? h / I.Bands * (1 + 1e-12) : 1;
        for (size_t i = 0; i < n; i++)
            corner[i] = bandOf(I, P.Poly[i].Y);
        size_t entries = 0;
        for (size_t i = 0; i < n; i++) {
            const int32_t a = corner[i], b = corner[i + 1 < n ? i + 1 : 0];
            span[2 * i] = std::min(a, b);
            span[2 * i + 1] = std::max(a, b);
            entries += static_cast<size_t>(span[2 * i + 1] - span[2 * i]) + 1;
        }
        if (entries <= 8 * n || I.Bands <= 1)
            break;
        I.Bands /= 2;
    }
    // The edges of each band: a band's count from where edges begin and
    // end, then each edge written into the bands it spans.
    const size_t bands = static_cast<size_t>(I.Bands);
    std::vector<int32_t> &change = W.Change; // edges beginning less edges ended, band by band
    change.assign(bands + 1, 0);
    for (size_t i = 0; i < n; i++) {
        change[static_cast<size_t>(span[2 * i])]++;
        change[static_cast<size_t>(span[2 * i + 1]) + 1]--;
    }
    I.First.assign(bands + 1, 0);
    int64_t covering = 0;
    for (size_t b = 0; b < bands; b++) {
        covering += change[b];
        I.First[b + 1] = I.First[b] + static_cast<uint32_t>(covering);
    }
    I.Edge.resize(I.First.back());
    std::vector<uint32_t> &at = W.At;
    at.assign(I.First.begin(), I.First.end() - 1);
    for (size_t i = 0; i < n; i++)
        for (int32_t k = span[2 * i]; k <= span[2 * i + 1]; k++)
            I.Edge[at[static_cast<size_t>(k)]++] = static_cast<uint32_t>(i);
}

// Each piece's parent: the smallest piece that holds its sample, among
// those whose box holds its box and whose area is larger (they nest, so
// the smallest that holds it is the one right round it). Order: the pieces
// by falling area. Of two pieces of one region whose nesting is known,
// neither cut, the one holds the other when it is one of its ancestors
// there (the nesting says so without a test); a piece's sample is found
// only when a test needs it.
bool nest(std::vector<Piece> &Pieces, std::vector<int32_t> &Order, double Tol, PS_Region_Work &Work)
{
    NestWork &w = nestWork();
    // (pieces kept whole last: they hold none of the others; pieces of
    // equal area in their order; sorted as keys of their own, which are
    // read together, not through the pieces)
    std::vector<NestWork::Key> &keys = w.Keys;
    keys.clear();
    for (size_t p = 0; p < Pieces.size(); p++)
        if (!Pieces[p].Dropped)
            keys.push_back({std::fabs(Pieces[p].Area), static_cast<int32_t>(p), Pieces[p].Whole});
    std::sort(keys.begin(), keys.end(), [](const NestWork::Key &x, const NestWork::Key &y) {
        if (x.Whole != y.Whole)
            return y.Whole;
        return x.Area != y.Area ? x.Area > y.Area : x.Piece < y.Piece;
    });
    Order.clear();
    for (const NestWork::Key &k : keys)
        Order.push_back(k.Piece);
    if (!Work.Charge(static_cast<int64_t>(Order.size()) * 8))
        return false;
    BoxTree &tree = w.Tree;
    tree.Items.clear();
    for (int32_t p : Order)
        if (!Pieces[static_cast<size_t>(p)].Whole)
            tree.Items.push_back(p); // (a piece kept whole holds nothing new)
    tree.build(Pieces);
    w.IndexOf.assign(Pieces.size(), -1);
    w.Tested.assign(Pieces.size(), 0);
    w.Used = 0;
    std::vector<int32_t> &candidates = w.Candidates;
    // The nearest ancestor of a piece in its region still taking part.
    auto living = [&](int32_t Up) {
        while (Up >= 0 && Pieces[static_cast<size_t>(Up)].Dropped)
            Up = Pieces[static_cast<size_t>(Up)].Up;
        return Up;
    };
    int64_t visits = 0;
    for (int32_t p : Order) {
        Piece &c = Pieces[static_cast<size_t>(p)];
        const double area = c.Whole ? 0 : std::fabs(c.Area);
        candidates.clear();
        tree.holding(Pieces, c, w.Stack, [&](int32_t q) {
            if (q != p && std::fabs(Pieces[static_cast<size_t>(q)].Area) > area)
                candidates.push_back(q);
        });
        visits += static_cast<int64_t>(candidates.size()) + 4;
        std::sort(candidates.begin(), candidates.end(), [&](int32_t a, int32_t b) {
            return std::fabs(Pieces[static_cast<size_t>(a)].Area) < std::fabs(Pieces[static_cast<size_t>(b)].Area);
        });
        c.Parent = -1;
        // Its ancestors by rising area, as the candidates come.
        int32_t up = c.Nested ? living(c.Up) : -1;
        bool sampled = false;
        // Of a piece kept whole, of a region whose nesting is known: no box
        // of another region meets its box, so the others that may hold it
        // are loops, and no loop's boundary comes near it; the loops wind
        // round it as the contours cut into them did, its ancestors there.
        // So the last loop to test holds it just when that winding is not
        // 0 (the loops before it do not, as it is reached).
        bool byWinding = c.Whole && c.Nested;
        int32_t loopsLeft = 0, winding = 0;
        if (byWinding) {
            for (int32_t q : candidates) {
                const Piece &o = Pieces[static_cast<size_t>(q)];
                if (o.Nested && o.Region == c.Region)
                    continue;
                if (o.Source) {
                    byWinding = false; // (not a loop)
                    break;
                }
                loopsLeft++;
            }
            for (int32_t u = c.Up; u >= 0 && byWinding; u = Pieces[static_cast<size_t>(u)].Up) {
                const Piece &a = Pieces[static_cast<size_t>(u)];
                if (a.Meets)
                    winding += (a.Area > 0 ? 1 : a.Area < 0 ? -1 : 0) * a.Mult;
            }
        }
        for (int32_t q : candidates) {
            Piece &o = Pieces[static_cast<size_t>(q)];
            if (c.Nested && o.Nested && o.Region == c.Region) {
                const double held = std::fabs(o.Area);
                while (up >= 0 && up != q && std::fabs(Pieces[static_cast<size_t>(up)].Area) < held)
                    up = living(Pieces[static_cast<size_t>(up)].Up);
                if (up == q) {
                    c.Parent = q;
                    break;
                }
                continue;
            }
            if (byWinding && --loopsLeft == 0) {
                if (winding != 0) {
                    c.Parent = q;
                    break;
                }
                continue;
            }
            if (!sampled) {
                c.Sample = c.Whole ? innerPointOfCurves(c.Source, Tol, w.Xs, w.Pts) : innerPoint(c, w.Xs);
                sampled = true;
                if (!Work.Charge(static_cast<int64_t>(c.Whole ? c.Source->N : c.Poly.size()) / 4 + 1))
                    return false;
            }
            int32_t &slot = w.IndexOf[static_cast<size_t>(q)];
            // (an index for a long polygon tested more than twice)
            if (slot < 0 && o.Poly.size() > 48 && ++w.Tested[static_cast<size_t>(q)] > 2) {
                if (w.Used == w.Indexes.size())
                    w.Indexes.emplace_back();
                slot = static_cast<int32_t>(w.Used++);
                buildIndex(o, w.Indexes[static_cast<size_t>(slot)], w);
                if (!Work.Charge(static_cast<int64_t>(o.Poly.size())))
                    return false;
            }
            if (inside(o, slot >= 0 ? &w.Indexes[static_cast<size_t>(slot)] : nullptr, c.Sample, Work)) {
                c.Parent = q;
                break;
            }
        }
        if (visits >= 4096) {
            if (!Work.Charge(visits / 4))
                return false;
            visits = 0;
        }
        if (Work.Stopped)
            return false;
    }
    w.trim();
    return Work.Charge(visits / 4);
}

bool ruleFills(PS_Winding_Rule Rule, int W)
{
    switch (Rule) {
    case PS_Winding_Rule::Nonzero:
        return W != 0;
    case PS_Winding_Rule::Even_Odd:
        return (W & 1) != 0;
    case PS_Winding_Rule::Positive:
        return W > 0;
    case PS_Winding_Rule::At_Least_Two:
        return W >= 2;
    }
    return false;
}

// A point written where To points, To moved past it.
void zqPut(ZQ_Format_Point *&To, ZQ_Type K, const P2 &Q)
{
    To->K = K;
    To->X = static_cast<float>(Q.X);
    To->Y = static_cast<float>(Q.Y);
    To++;
}

// A closed ZQ contour of the points (the last made the first); null for
// fewer than three.
TGF_Contour *zqContour(std::vector<ZQ_Format_Point> &V)
{
    if (V.size() < 3)
        return nullptr;
    V.back().X = V.front().X;
    V.back().Y = V.front().Y;
    TGF_Contour *z = nullptr;
    TGF_Create_Contour(z, ZQ_Format, 0);
    if (!z)
        return nullptr;
    TGF_Create_ZQ_Data(nullptr, z, static_cast<int32_t>(V.size()));
    if (!z->UU.ZQ_Data) {
        TGF_Dispose_Contour(z, 0);
        return nullptr;
    }
    // The points and their box as TGF_MinMax_Contour finds it, in one
    // pass.
    float x0 = 1.0e35f, x1 = -1.0e35f, y0 = 1.0e35f, y1 = -1.0e35f;
    ZQ_Format_Point *to = z->UU.ZQ_Data;
    for (const ZQ_Format_Point &q : V) {
        *to++ = q;
        if (x0 > q.X)
            x0 = q.X;
        if (x1 < q.X)
            x1 = q.X;
        if (y0 > q.Y)
            y0 = q.Y;
        if (y1 < q.Y)
            y1 = q.Y;
    }
    z->Bounds.X_Min = x0, z->Bounds.X_Max = x1, z->Bounds.Y_Min = y0, z->Bounds.Y_Max = y1;
    z->Closed = true;
    return z;
}

// The points of the contour output makes, kept from one to the next.
std::vector<ZQ_Format_Point> &outputPoints()
{
    static std::vector<ZQ_Format_Point> v;
    trimWork(v);
    v.clear();
    return v;
}

void reverseZQ(TGF_Contour *C)
{
    ZQ_Format_Point *p = C->UU.ZQ_Data;
    if (!p || C->N < 2)
        return;
    std::reverse(p, p + C->N);
    std::swap(p[0].K, p[C->N - 1].K);
    C->Contour_Orientation = TGF_Unknown_Oriented;
}

// The output contour of a kept piece, running counter-clockwise when Ccw.
TGF_Contour *output(Piece &P, bool Ccw)
{
    TGF_Contour *c = P.Source;
    P.Source = nullptr;
    if (!c && !P.Outline.empty()) {
        // A loop along the contours' segments: its points as made.
        TGF_Contour *z = zqContour(P.Outline);
        if (z && (P.Area > 0) != Ccw)
            reverseZQ(z);
        return z;
    }
    if (!c) {
        // A loop: its polygon's corners.
        std::vector<ZQ_Format_Point> &v = outputPoints();
        const bool ccw = P.Area > 0;
        const size_t n = P.Poly.size();
        v.resize(n + 1);
        ZQ_Format_Point *to = v.data();
        for (size_t i = 0; i <= n; i++)
            zqPut(to, i == 0 ? Start_Point : Corner_Point, P.Poly[ccw == Ccw ? i % n : (n - i) % n]);
        return zqContour(v);
    }
    // Poly runs as the piece counts; the source runs so unless reversed.
    const bool sourceCcw = (P.Area > 0) != P.Reversed;
    if (P.Whole) {
        // With its subtree: each contour of it turned as it is.
        if (sourceCcw != Ccw) {
            std::vector<TGF_Contour *> all;
            PS_Region_Collect(c, all);
            for (TGF_Contour *t : all) {
                if (t->Contour_Type == ZQ_Format)
                    reverseZQ(t);
                t->Contour_Orientation = t->Contour_Orientation == TGF_CCW_Oriented ? TGF_CW_Oriented
                                         : t->Contour_Orientation == TGF_CW_Oriented ? TGF_CCW_Oriented
                                                                                      : TGF_Unknown_Oriented;
            }
        }
        c->Next_Contour[1] = nullptr;
        return c;
    }
    if (c->Contour_Type == ZQ_Format) {
        if (sourceCcw != Ccw)
            reverseZQ(c);
        c->Next_Contour[0] = c->Next_Contour[1] = nullptr;
        return c;
    }
    TGF_Contour *z = PS_Region_LC_To_Bezier(c, sourceCcw != Ccw);
    TGF_Dispose_Contour(c, 0);
    return z;
}

} // namespace
namespace {

// The pens' work areas, kept from call to call (a pen's outline is never
// made inside another's): the path in the pen's space, the line it follows
// and the halves of the cubic being split for it, each vertex's turn and
// the line reversed with its turns, the segments' directions and lengths
// along one side, and the polygon being made. Released after a call that
// made them large.
struct PenHalf {
    P2 A, B, C, D;
    int Depth;
};
struct PenWork {
    std::vector<ZQ_Format_Point> User, Polygon;
    std::vector<P2> Line, Back, Dirs;
    std::vector<PenHalf> Halves;
    std::vector<int> Turn, BackTurn;
    std::vector<double> Lengths;
    static constexpr size_t Kept = size_t(1) << 15;
    void release()
    {
        if (User.capacity() > Kept || Polygon.capacity() > Kept || Line.capacity() > Kept || Back.capacity() > Kept ||
            Dirs.capacity() > Kept || Halves.capacity() > Kept)
            *this = PenWork();
    }
};
PenWork &penWork()
{
    static PenWork w;
    return w;
}

// Appends an on-curve point of a Bezier-kind polygon, unless it repeats the
// point before it.
void onCurve(std::vector<ZQ_Format_Point> &V, ZQ_Type K, double X, double Y)
{
    const float x = static_cast<float>(X), y = static_cast<float>(Y);
    if (!V.empty() && V.back().K != Curve_Point && V.back().X == x && V.back().Y == y)
        return;
    V.push_back({V.empty() ? Start_Point : K, x, y});
}

// The arc about (Cx, Cy) of radius R from (X0, Y0) at angle A0 through Sweep
// radians (counter-clockwise when positive) to (Ex, Ey), as cubic pieces of
// at most a quarter circle appended to a polygon whose last point is its
// start: their ends on the circle smooth points, the last a corner.
void appendArc(std::vector<ZQ_Format_Point> &V, double Cx, double Cy, double R, double X0, double Y0, double A0,
               double Sweep, double Ex, double Ey)
{
    const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(Sweep) / (Pi / 2) - 1e-9)));
    const double step = Sweep / n, k = 4.0 / 3.0 * std::tan(std::fabs(step) / 4), dir = Sweep > 0 ? 1 : -1;
    double x = X0, y = Y0, a = A0;
    for (int i = 1; i <= n; i++) {
        const double b = a + step;
        const double ex = i == n ? Ex : Cx + R * std::cos(b), ey = i == n ? Ey : Cy + R * std::sin(b);
        zqAppend(V, Curve_Point, x - dir * k * R * std::sin(a), y + dir * k * R * std::cos(a));
        zqAppend(V, Curve_Point, ex + dir * k * R * std::sin(b), ey - dir * k * R * std::cos(b));
        zqAppend(V, i == n ? Corner_Point : Tangent_Point, ex, ey);
        x = ex;
        y = ey;
        a = b;
    }
}

// One side of the pen along a polyline: the offset of each segment by W to
// its right, joined at each vertex. Turn[k] is +1 where the polyline turns
// away from this side (its outer side: the join by the style), -1 where it
// turns towards it (the inner side: the two offsets cut back to where they
// cross, or, where they cross beyond either, taken round the vertex), 0
// where it runs straight on. Closed: the vertices all round, the first one
// last; else from the first point's offset to the last one's.
// Round the vertex on the inner side, the side runs back over the pen's
// own area: its winding there grows, and the nonzero rule paints the union
// of the segments' rectangles and the joins all the same.
void penSide(const std::vector<P2> &P, const std::vector<int> &Turn, bool Closed, double W, int32_t Join,
             double Limit, std::vector<ZQ_Format_Point> &V)
{
    const size_t n = P.size(), m = Closed ? n : n - 1;
    PenWork &w = penWork();
    std::vector<P2> &d = w.Dirs;
    std::vector<double> &len = w.Lengths;
    d.resize(m);
    len.resize(m);
    // (The points are floats' values: their squares cannot overflow, and
    // the root of the sum gives these lines' lengths as hypot does.)
    for (size_t i = 0; i < m; i++) {
        const P2 &a = P[i], &b = P[i + 1 == n ? 0 : i + 1];
        len[i] = std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y));
        d[i] = {(b.X - a.X) / len[i], (b.Y - a.Y) / len[i]};
    }
    auto right = [&](size_t i, size_t at) { return P2{P[at].X + W * d[i].Y, P[at].Y - W * d[i].X}; };
    // Where the two offsets about vertex k (k < n; the segment into it is
    // the one before it, the last one into the first vertex) cross, with,
    // when Along, its parameters along the incoming offset (from its
    // nominal start) and the outgoing one.
    struct Cut {
        P2 I;
        double T, S;
        bool Ok;
    };
    auto cut = [&](size_t k, bool Along) {
        const size_t in = k == 0 ? m - 1 : k - 1, out = k;
        const P2 &a = d[in], &b = d[out];
        const double den = 1 + a.X * b.X + a.Y * b.Y;
        Cut c{{0, 0}, 0, 0, den > 1e-12};
        if (!c.Ok)
            return c;
        const P2 &v = P[k];
        c.I = {v.X + W * (a.Y + b.Y) / den, v.Y - W * (a.X + b.X) / den};
        if (!Along)
            return c;
        const P2 s0 = right(in, in), b0 = right(out, k);
        c.T = ((c.I.X - s0.X) * a.X + (c.I.Y - s0.Y) * a.Y) / len[in];
        c.S = ((c.I.X - b0.X) * b.X + (c.I.Y - b0.Y) * b.Y) / len[out];
        return c;
    };
    // The join at vertex k; From the parameter along the incoming offset
    // where this side's run of it starts; returns that of the outgoing one.
    auto join = [&](size_t k, double From) {
        const size_t in = k == 0 ? m - 1 : k - 1, out = k;
        const P2 &v = P[k];
        const Cut c = cut(k, Turn[k] < 0);
        const double dot = d[in].X * d[out].X + d[in].Y * d[out].Y;
        if (Turn[k] == 0 && c.Ok) {
            onCurve(V, Corner_Point, c.I.X, c.I.Y);
            return 0.0;
        }
        if (Turn[k] < 0) {
            if (c.Ok && c.T >= From && c.T <= 1 && c.S >= 0 && c.S <= 1) {
                onCurve(V, Corner_Point, c.I.X, c.I.Y);
                return c.S;
            }
            const P2 A = right(in, k), B = right(out, k);
            onCurve(V, Corner_Point, A.X, A.Y);
            onCurve(V, Corner_Point, v.X, v.Y);
            onCurve(V, Corner_Point, B.X, B.Y);
            return 0.0;
        }
        if (Join == 0 && c.Ok && 1 + dot >= 2 / (Limit * Limit)) {
            onCurve(V, Corner_Point, c.I.X, c.I.Y);
            return 0.0;
        }
        const P2 A = right(in, k), B = right(out, k);
        onCurve(V, Corner_Point, A.X, A.Y);
        if (Join == 1) {
            const double cross = d[in].X * d[out].Y - d[in].Y * d[out].X;
            const double turn = cross == 0 && dot < 0 ? Pi : std::atan2(cross, dot);
            appendArc(V, v.X, v.Y, W, A.X, A.Y, std::atan2(A.Y - v.Y, A.X - v.X), turn, B.X, B.Y);
        }
        onCurve(V, Corner_Point, B.X, B.Y);
        return 0.0;
    };
    if (!Closed) {
        const P2 s = right(0, 0);
        onCurve(V, Corner_Point, s.X, s.Y);
        double from = 0;
        for (size_t k = 1; k < n - 1; k++)
            from = join(k, from);
        const P2 e = right(m - 1, n - 1);
        onCurve(V, Corner_Point, e.X, e.Y);
        return;
    }
    // The first vertex decided as if the last offset ran whole, made again
    // round the vertex when the run before it starts past its cut.
    const Cut c0 = cut(0, true);
    const bool cut0 = Turn[0] < 0 && c0.Ok && c0.T >= 0 && c0.T <= 1 && c0.S >= 0 && c0.S <= 1;
    double from = cut0 ? c0.S : 0;
    for (size_t k = 1; k < n; k++)
        from = join(k, from);
    // (A parameter beyond the offset's end makes the cut fail.)
    join(0, cut0 && c0.T >= from ? from : 2.0);
}

// The matrix that maps the pen's space to the path's: (A X + B Y, C X + D Y).
struct PenMap {
    double A, B, C, D;
};

// The polygon closed (back to its first point, where a round cap may end
// already), mapped to the path's space, as a contour appended to Out (its
// box that of the mapped points); nothing for fewer than three points.
void closePolygon(std::vector<ZQ_Format_Point> &V, const PenMap &Map, std::vector<TGF_Contour *> &Out)
{
    if (V.size() < 3)
        return;
    if (!(V.back().X == V.front().X && V.back().Y == V.front().Y))
        V.push_back({Corner_Point, V.front().X, V.front().Y});
    for (ZQ_Format_Point &p : V) {
        const double x = p.X, y = p.Y;
        p.X = static_cast<float>(Map.A * x + Map.B * y);
        p.Y = static_cast<float>(Map.C * x + Map.D * y);
    }
    if (TGF_Contour *z = zqContour(V))
        Out.push_back(z);
}

// The pen's outline along a polyline of two or more points without repeats
// (Closed: its last point joined to its first): closed Bezier-kind polygons
// whose nonzero winding covers what the pen paints (the right side out, a
// cap, the left side back, a cap; a closed one two loops, the left one
// reversed), mapped to the path's space by Map, appended to Out.
void penOutline(const std::vector<P2> &L, bool Closed, double W, int32_t Cap, int32_t Join, double Limit,
                const PenMap &Map, std::vector<TGF_Contour *> &Out)
{
    const size_t n = L.size();
    PenWork &w = penWork();
    // Each vertex's turn: left (+1, a half turn counted so), right (-1),
    // straight on (0); the ends of an open line have none.
    std::vector<int> &turn = w.Turn;
    turn.assign(n, 0);
    for (size_t k = Closed ? 0 : 1; k < (Closed ? n : n - 1); k++) {
        const P2 &p = L[k == 0 ? n - 1 : k - 1], &v = L[k], &q = L[k + 1 == n ? 0 : k + 1];
        const double ax = v.X - p.X, ay = v.Y - p.Y, bx = q.X - v.X, by = q.Y - v.Y;
        const double cross = ax * by - ay * bx, dot = ax * bx + ay * by;
        turn[k] = cross > 0 || (cross == 0 && dot < 0) ? 1 : cross < 0 ? -1 : 0;
    }
    std::vector<P2> &back = w.Back;
    back.assign(L.rbegin(), L.rend());
    std::vector<int> &backTurn = w.BackTurn;
    backTurn.resize(n);
    for (size_t k = 0; k < n; k++)
        backTurn[k] = -turn[n - 1 - k];
    std::vector<ZQ_Format_Point> &v = w.Polygon;
    v.clear();
    if (Closed) {
        // Reversed, the closed line's vertices: back[0] is L[n - 1], whose
        // incoming segment there is L[0] to L[n - 1].
        penSide(L, turn, true, W, Join, Limit, v);
        closePolygon(v, Map, Out);
        v.clear();
        penSide(back, backTurn, true, W, Join, Limit, v);
        closePolygon(v, Map, Out);
        return;
    }
    auto cap = [&](const P2 &At, const P2 &Dir) {
        // From the point right of At (going along Dir) round the end.
        const P2 r{Dir.Y, -Dir.X};
        if (Cap == 2) {
            onCurve(v, Corner_Point, At.X + W * (r.X + Dir.X), At.Y + W * (r.Y + Dir.Y));
            onCurve(v, Corner_Point, At.X + W * (Dir.X - r.X), At.Y + W * (Dir.Y - r.Y));
        } else if (Cap == 1) {
            appendArc(v, At.X, At.Y, W, At.X + W * r.X, At.Y + W * r.Y, std::atan2(r.Y, r.X), Pi, At.X - W * r.X,
                      At.Y - W * r.Y);
        }
    };
    auto unit = [](const P2 &A, const P2 &B) {
        const double l = std::hypot(B.X - A.X, B.Y - A.Y);
        return P2{(B.X - A.X) / l, (B.Y - A.Y) / l};
    };
    penSide(L, turn, false, W, Join, Limit, v);
    cap(L[n - 1], unit(L[n - 2], L[n - 1]));
    penSide(back, backTurn, false, W, Join, Limit, v);
    cap(L[0], unit(L[1], L[0]));
    closePolygon(v, Map, Out);
}

} // namespace

namespace {

// A dash of a line: its points (two or more), or one point and the
// direction in which the line runs there (a dash of length 0).
struct Dash {
    std::vector<P2> Line;
    P2 Dir{1, 0};
};

// The dashes of a polyline (closed: its first point again at its end):
// the pieces the pattern draws, the pattern starting Offset into it (a
// pattern of no length draws the whole line).
bool dashPieces(const std::vector<P2> &Line, const std::vector<double> &Dashes, double Offset, std::vector<Dash> &Out,
                PS_Region_Work &Work)
{
    double period = 0;
    for (double d : Dashes)
        period += d;
    if (!(period > 0) || !std::isfinite(period)) {
        Out.push_back({Line, {1, 0}});
        return true;
    }
    const size_t n = Dashes.size();
    size_t at = 0;
    double phase = std::fmod(Offset, period);
    if (phase < 0)
        phase += period;
    if (!std::isfinite(phase))
        phase = 0;
    while (phase > 0 && phase >= Dashes[at]) {
        phase -= Dashes[at];
        at = (at + 1) % n;
    }
    double left = Dashes[at] - phase;
    bool on = at % 2 == 0;
    Dash piece;
    if (on)
        piece.Line.push_back(Line[0]);
    const size_t most = 100000; // pieces: beyond, a pattern finer than any drawing
    int64_t steps = 0;
    for (size_t i = 0; i + 1 < Line.size() && Out.size() < most; i++) {
        P2 a = Line[i];
        const P2 b = Line[i + 1];
        double len = std::hypot(b.X - a.X, b.Y - a.Y);
        const P2 dir{(b.X - a.X) / len, (b.Y - a.Y) / len};
        steps++;
        while (len > left && Out.size() < most) {
            const double t = left / len;
            const P2 m{a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
            if (on) {
                piece.Line.push_back(m);
                piece.Dir = dir;
                Out.push_back(piece);
                piece.Line.clear();
            } else {
                piece.Line.assign(1, m);
            }
            on = !on;
            at = (at + 1) % n;
            len -= left;
            a = m;
            left = Dashes[at];
            if (++steps >= 4096) {
                if (!Work.Charge(steps))
                    return false;
                steps = 0;
            }
        }
        left -= len;
        if (on)
            piece.Line.push_back(b);
    }
    if (on && piece.Line.size() >= 2 && Out.size() < most)
        Out.push_back(piece);
    return Work.Charge(steps);
}

// A round cap of a point: the disc of radius W, as cubic quarters (mapped
// by Map).
void disc(const P2 &At, double W, const PenMap &Map, std::vector<TGF_Contour *> &Out)
{
    std::vector<ZQ_Format_Point> &v = penWork().Polygon;
    v.clear();
    onCurve(v, Corner_Point, At.X + W, At.Y);
    appendArc(v, At.X, At.Y, W, At.X + W, At.Y, 0, 2 * Pi, At.X + W, At.Y);
    closePolygon(v, Map, Out);
}

// A square cap of a point: the square of side 2 W along Dir (mapped by
// Map).
void square(const P2 &At, const P2 &Dir, double W, const PenMap &Map, std::vector<TGF_Contour *> &Out)
{
    const P2 n{-Dir.Y, Dir.X};
    std::vector<ZQ_Format_Point> &v = penWork().Polygon;
    v.clear();
    onCurve(v, Corner_Point, At.X + W * (Dir.X - n.X), At.Y + W * (Dir.Y - n.Y));
    onCurve(v, Corner_Point, At.X + W * (Dir.X + n.X), At.Y + W * (Dir.Y + n.Y));
    onCurve(v, Corner_Point, At.X + W * (-Dir.X + n.X), At.Y + W * (-Dir.Y + n.Y));
    onCurve(v, Corner_Point, At.X + W * (-Dir.X - n.X), At.Y + W * (-Dir.Y - n.Y));
    closePolygon(v, Map, Out);
}

// The line a pen follows: a ZQ path of Bezier kinds as it runs (an open
// path back to its start ends there), each cubic split in halves until
// its controls lie within Tol of its chord (the pen's outline is this
// line's: where a curve runs straight, few points; where it turns tight,
// many).
void penLine(const ZQ_Format_Point *p, int32_t n, double Tol, std::vector<P2> &V)
{
    V.clear();
    if (!p || n <= 0)
        return;
    V.reserve(static_cast<size_t>(n) * 4);
    V.push_back({p[0].X, p[0].Y});
    std::vector<PenHalf> &stack = penWork().Halves;
    // (Within the tolerance: 0.75 |(ex, ey)| <= Tol, compared squared; an
    // infinite offset splits as its length would.)
    const double tol2 = Tol * Tol / 0.5625;
    for (int32_t i = 1; i < n;) {
        if (p[i].K == Curve_Point && i + 2 < n && p[i + 1].K == Curve_Point) {
            stack.assign(1, {V.back(), {p[i].X, p[i].Y}, {p[i + 1].X, p[i + 1].Y}, {p[i + 2].X, p[i + 2].Y}, 0});
            while (!stack.empty()) {
                // (split, the half on top becomes the second half and the
                // first goes over it)
                PenHalf &q = stack.back();
                const double ex = std::max(std::fabs(q.B.X - (2 * q.A.X + q.D.X) / 3), std::fabs(q.C.X - (q.A.X + 2 * q.D.X) / 3));
                const double ey = std::max(std::fabs(q.B.Y - (2 * q.A.Y + q.D.Y) / 3), std::fabs(q.C.Y - (q.A.Y + 2 * q.D.Y) / 3));
                if (q.Depth >= 12 || !(ex * ex + ey * ey > tol2 || std::isinf(ex) || std::isinf(ey))) {
                    push(V, q.D.X, q.D.Y);
                    stack.pop_back();
                    continue;
                }
                const P2 ab{(q.A.X + q.B.X) / 2, (q.A.Y + q.B.Y) / 2}, bc{(q.B.X + q.C.X) / 2, (q.B.Y + q.C.Y) / 2},
                    cd{(q.C.X + q.D.X) / 2, (q.C.Y + q.D.Y) / 2};
                const P2 abc{(ab.X + bc.X) / 2, (ab.Y + bc.Y) / 2}, bcd{(bc.X + cd.X) / 2, (bc.Y + cd.Y) / 2};
                const P2 m{(abc.X + bcd.X) / 2, (abc.Y + bcd.Y) / 2};
                const PenHalf first{q.A, ab, abc, m, q.Depth + 1};
                q = {m, bcd, cd, q.D, q.Depth + 1};
                stack.push_back(first);
            }
            i += 3;
        } else {
            push(V, p[i].X, p[i].Y);
            i++;
        }
    }
}

} // namespace

bool PS_Region_Stroke(TGF_Contour *Path, bool Closed, const PS_Region_Pen &Pen, std::vector<PS_Region_Piece> &Out,
                      PS_Region_Work &Work)
{
    if (!Path || Path->Contour_Type != ZQ_Format || !Path->UU.ZQ_Data || Path->N < 1 || !(Pen.Half_Width > 0) ||
        !std::isfinite(Pen.Half_Width))
        return true;
    // The path in the pen's space: its points mapped back by the matrix.
    const double a = Pen.Matrix[0][0], b = Pen.Matrix[0][1], c = Pen.Matrix[1][0], d = Pen.Matrix[1][1];
    const double det = a * d - b * c;
    if (!std::isfinite(det) || !(std::fabs(det) > 0))
        return true;
    PenWork &w = penWork();
    // (released as the stroke ends, however it ends, when it grew large)
    struct Release {
        PenWork &W;
        ~Release() { W.release(); }
    } release{w};
    std::vector<ZQ_Format_Point> &user = w.User;
    user.resize(static_cast<size_t>(Path->N));
    for (int32_t i = 0; i < Path->N; i++) {
        const ZQ_Format_Point &p = Path->UU.ZQ_Data[i];
        user[static_cast<size_t>(i)] = {p.K, static_cast<float>((d * p.X - b * p.Y) / det),
                                        static_cast<float>((a * p.Y - c * p.X) / det)};
    }
    std::vector<P2> &line = w.Line;
    penLine(user.data(), Path->N, std::max(span(user.data(), Path->N) * Fine / 2, 1e-7), line);
    if (!finitePoly(line) || line.empty())
        return true;
    if (Closed && line.size() > 1 && samePoint(line.front(), line.back()))
        line.pop_back();
    if (!Work.Charge(static_cast<int64_t>(line.size())))
        return false;
    const double W = Pen.Half_Width;
    // (each outline mapped to the path's space again as it is closed)
    const PenMap map{a, b, c, d};
    std::vector<TGF_Contour *> made;
    if (line.size() == 1) {
        // A subpath of one point (or of segments of no length): a round
        // cap's disc; a square cap's square has no direction to take.
        if (Pen.Cap == 1)
            disc(line[0], W, map, made);
    } else {
        bool dashed = false;
        for (double x : Pen.Dashes) {
            if (!(x >= 0) || !std::isfinite(x))
                return true; // refused by setdash already
            dashed = dashed || x > 0;
        }
        // Each dash's outline (undashed, the whole line's, the line
        // itself taken as its one dash).
        auto draw = [&](std::vector<P2> &Stretch, const P2 &Dir) {
            // Without repeated points (a dash may end where a vertex lies).
            Stretch.erase(std::unique(Stretch.begin(), Stretch.end(), samePoint), Stretch.end());
            if (Closed && Stretch.size() > 1 && samePoint(Stretch.front(), Stretch.back()))
                Stretch.pop_back();
            if (Stretch.size() == 1) {
                // A dash of length 0: a cap each side of its point.
                if (Pen.Cap == 1)
                    disc(Stretch[0], W, map, made);
                else if (Pen.Cap == 2)
                    square(Stretch[0], Dir, W, map, made);
            } else if (Stretch.size() >= 2) {
                penOutline(Stretch, Closed, W, Pen.Cap, Pen.Join, Pen.Miter_Limit, map, made);
            }
            if (!Work.Charge(10 + static_cast<int64_t>(Stretch.size()) * 4)) {
                for (TGF_Contour *&m : made)
                    TGF_Dispose_Contour(m, 0);
                return false;
            }
            return true;
        };
        if (!dashed) {
            if (!draw(line, {1, 0}))
                return false;
        } else {
            std::vector<Dash> pieces;
            if (Closed)
                line.push_back(line.front());
            if (!dashPieces(line, Pen.Dashes, Pen.Dash_Offset, pieces, Work))
                return false;
            Closed = false;
            for (Dash &p : pieces)
                if (!draw(p.Line, p.Dir))
                    return false;
        }
    }
    for (TGF_Contour *m : made)
        Out.push_back({m, false});
    return true;
}
TGF_Contour *PS_Region_Copy(TGF_Contour *Forest)
{
    // Each copy goes under its original's parent's copy, after that
    // parent's copies so far.
    struct Step {
        TGF_Contour *Original, *Parent; // the parent's copy; null at the top
    };
    std::vector<Step> stack;
    std::vector<TGF_Contour *> top;
    for (TGF_Contour *c = Forest; c; c = c->Next_Contour[1])
        stack.push_back({c, nullptr});
    std::reverse(stack.begin(), stack.end());
    TGF_Contour *result = nullptr, *lastTop = nullptr;
    std::unordered_map<TGF_Contour *, TGF_Contour *> lastChild;
    while (!stack.empty()) {
        const Step s = stack.back();
        stack.pop_back();
        TGF_Contour *c = TGF_Copy_Contour(nullptr, s.Original);
        if (!c) {
            TGF_Dispose_Tree(result, 0);
            return nullptr;
        }
        if (!s.Parent) {
            (lastTop ? lastTop->Next_Contour[1] : result) = c;
            lastTop = c;
        } else {
            TGF_Contour *&last = lastChild[s.Parent];
            (last ? last->Next_Contour[1] : s.Parent->Next_Contour[0]) = c;
            last = c;
        }
        std::vector<Step> kids;
        for (TGF_Contour *k = s.Original->Next_Contour[0]; k; k = k->Next_Contour[1])
            kids.push_back({k, c});
        stack.insert(stack.end(), kids.rbegin(), kids.rend());
    }
    return result;
}

void PS_Region_Collect(TGF_Contour *Forest, std::vector<TGF_Contour *> &Into)
{
    std::vector<TGF_Contour *> stack;
    for (TGF_Contour *c = Forest; c; c = c->Next_Contour[1])
        stack.push_back(c);
    while (!stack.empty()) {
        TGF_Contour *c = stack.back();
        stack.pop_back();
        Into.push_back(c);
        for (TGF_Contour *k = c->Next_Contour[0]; k; k = k->Next_Contour[1])
            stack.push_back(k);
    }
}

double PS_Region_Area(TGF_Contour *Contour)
{
    if (!Contour)
        return 0;
    Piece p;
    if (Contour->Contour_Type == ZQ_Format) {
        if (!Contour->UU.ZQ_Data || Contour->N < 3)
            return 0;
        flattenZQ(Contour, std::max(span(Contour->UU.ZQ_Data, Contour->N) * Fine, 1e-7), p.Poly);
    } else {
        flattenLC(Contour, p.Poly);
    }
    if (p.Poly.size() < 3)
        return 0;
    shape(p);
    return p.Area;
}

TGF_Contour *PS_Region_LC_To_Bezier(TGF_Contour *Contour, bool Reversed)
{
    if (!Contour)
        return nullptr;
    TGF_Contour *made = nullptr;
    LCx_Format_Decl *first = lcxOf(Contour, made);
    std::vector<ZQ_Format_Point> v;
    if (first) {
        zqAppend(v, Start_Point, first->Xa, first->Ya);
        forSegments(first, [&](LCx_Format_Decl *s) {
            if (s->L_C != LC_Circle || !std::isfinite(s->UU.U1.Rad) || s->UU.U1.Rad == 0 || s->Te == 0) {
                zqAppend(v, Corner_Point, s->Xe, s->Ye);
                return;
            }
            const double xm = s->UU.U1.Xm, ym = s->UU.U1.Ym, sweep = std::fabs(s->Te) * Pi / 180;
            appendArc(v, xm, ym, std::fabs(s->UU.U1.Rad), s->Xa, s->Ya, std::atan2(s->Ya - ym, s->Xa - xm),
                      s->UU.U1.Rad > 0 ? sweep : -sweep, s->Xe, s->Ye);
        });
    }
    TGF_Dispose_Contour(made, 0);
    TGF_Contour *z = zqContour(v);
    if (!z)
        return nullptr;
    z->Color_Index = Contour->Color_Index;
    z->User_Info = Contour->User_Info;
    if (Reversed)
        reverseZQ(z);
    return z;
}


namespace {

// Cuts within a hair of one another are put on one point (the first
// made; a crossing within a hair of an edge's end is that end already):
// where
// three edges cross at one point, their crossings, found pair by pair and
// rounded each its own way, would leave a triangle of parts too small to
// see whose sides may cross one another. The hair: 2^-36 of the largest
// extent of the pieces that meet.
bool weldCuts(const std::vector<Piece> &Pieces, std::vector<Cut> &Cuts, PS_Region_Work &Work)
{
    if (Cuts.empty())
        return true;
    double extent = 0;
    for (const Piece &q : Pieces)
        if (!q.Dropped && q.Meets)
            extent = std::max({extent, q.X1 - q.X0, q.Y1 - q.Y0, std::fabs(q.X0), std::fabs(q.X1), std::fabs(q.Y0),
                               std::fabs(q.Y1)});
    const double hair = extent * 0x1p-36;
    if (!(hair > 0) || !std::isfinite(hair))
        return true;
    // The points so far by the cell of side hair they lie in: an open
    // table of cells, each the head of a chain of its points (only the
    // cuts go in: the table as large as they need, not as the polygons).
    std::vector<P2> at;
    std::vector<int32_t> chain;
    at.reserve(Cuts.size());
    chain.reserve(Cuts.size());
    const size_t cap = tableSize(Cuts.size());
    std::vector<uint64_t> keys(cap);
    std::vector<int32_t> heads(cap, -1);
    auto cellOf = [&](double V) { return static_cast<int64_t>(std::floor(V / hair)); };
    // The slot of a cell: its own, or the free one it would take.
    auto slot = [&](int64_t X, int64_t Y) {
        const uint64_t k = (static_cast<uint64_t>(X) * 0x9E3779B97F4A7C15ull) ^ static_cast<uint64_t>(Y);
        uint64_t h = k * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
        for (size_t i = h & (cap - 1);; i = (i + 1) & (cap - 1))
            if (heads[i] < 0 || keys[i] == k)
                return std::make_pair(i, k);
    };
    auto add = [&](const P2 &P) {
        const auto s = slot(cellOf(P.X), cellOf(P.Y));
        keys[s.first] = s.second;
        at.push_back(P);
        chain.push_back(heads[s.first]);
        heads[s.first] = static_cast<int32_t>(at.size() - 1);
    };
    auto find = [&](const P2 &P, P2 &Found) {
        const int64_t cx = cellOf(P.X), cy = cellOf(P.Y);
        for (int64_t x = cx - 1; x <= cx + 1; x++)
            for (int64_t y = cy - 1; y <= cy + 1; y++)
                for (int32_t j = heads[slot(x, y).first]; j >= 0; j = chain[static_cast<size_t>(j)]) {
                    const P2 &q = at[static_cast<size_t>(j)];
                    if (std::fabs(q.X - P.X) <= hair && std::fabs(q.Y - P.Y) <= hair) {
                        Found = q;
                        return true;
                    }
                }
        return false;
    };
    for (Cut &c : Cuts) {
        if (c.T <= 0 || c.T >= 1)
            continue; // (a corner)
        P2 found;
        if (find(c.P, found))
            c.P = found;
        else
            add(c.P);
        if (!Work.Charge(4))
            return false;
    }
    return true;
}

// The cells of a grid over a piece's box that other pieces' boxes cover,
// with the count of covered cells in every rectangle of cells from the
// first (so that whether a box covers one is four look-ups). Cells by a
// monotone map of the coordinates: a box that meets one of the boxes (a
// point in both) covers that point's cell, which the other covers too.
struct CoverGrid {
    int32_t G = 0;
    double X0 = 0, Y0 = 0, Sx = 0, Sy = 0;
    std::vector<int32_t> Sum; // (G + 1) x (G + 1), row by row
    int32_t cell(double V, double Lo, double S) const
    {
        const double c = (V - Lo) * S;
        return c <= 0 ? 0 : (c >= G - 1 ? G - 1 : static_cast<int32_t>(c));
    }
    void cover(const Piece &Q, const std::vector<Piece> &Pieces, const std::vector<std::pair<int32_t, int32_t>> &Others,
               size_t From, size_t To)
    {
        G = static_cast<int32_t>(std::min<double>(64, std::max(4.0, std::sqrt(static_cast<double>(Q.Poly.size())))));
        X0 = Q.X0, Y0 = Q.Y0;
        Sx = Q.X1 > Q.X0 ? G / (Q.X1 - Q.X0) : 0;
        Sy = Q.Y1 > Q.Y0 ? G / (Q.Y1 - Q.Y0) : 0;
        const size_t w = static_cast<size_t>(G) + 1;
        Sum.assign(w * w, 0);
        // Each box's rectangle of cells as four marks, summed: a cell's
        // count is the boxes that cover it.
        for (size_t k = From; k < To; k++) {
            const Piece &o = Pieces[static_cast<size_t>(Others[k].second)];
            const size_t a = static_cast<size_t>(cell(o.X0, X0, Sx)), b = static_cast<size_t>(cell(o.X1, X0, Sx)) + 1,
                         c = static_cast<size_t>(cell(o.Y0, Y0, Sy)), d = static_cast<size_t>(cell(o.Y1, Y0, Sy)) + 1;
            Sum[c * w + a]++;
            Sum[c * w + b]--;
            Sum[d * w + a]--;
            Sum[d * w + b]++;
        }
        for (size_t y = 0; y < w; y++)
            for (size_t x = 0; x < w; x++)
                Sum[y * w + x] += (x ? Sum[y * w + x - 1] : 0) + (y ? Sum[(y - 1) * w + x] : 0) -
                                  (x && y ? Sum[(y - 1) * w + x - 1] : 0);
        // Covered or not, then the covered cells summed from the first:
        // Sum[(y + 1) * w + x + 1] the covered cells up to cell (x, y).
        std::vector<int32_t> covered(Sum);
        std::fill(Sum.begin(), Sum.end(), 0);
        for (size_t y = 0; y + 1 < w; y++)
            for (size_t x = 0; x + 1 < w; x++)
                Sum[(y + 1) * w + x + 1] = (covered[y * w + x] > 0 ? 1 : 0) + Sum[(y + 1) * w + x] +
                                           Sum[y * w + x + 1] - Sum[y * w + x];
    }
    bool meets(double Ax0, double Ax1, double Ay0, double Ay1) const
    {
        const size_t w = static_cast<size_t>(G) + 1;
        const size_t a = static_cast<size_t>(cell(Ax0, X0, Sx)), b = static_cast<size_t>(cell(Ax1, X0, Sx)) + 1,
                     c = static_cast<size_t>(cell(Ay0, Y0, Sy)), d = static_cast<size_t>(cell(Ay1, Y0, Sy)) + 1;
        return Sum[d * w + b] - Sum[c * w + b] - Sum[d * w + a] + Sum[c * w + a] > 0;
    }
};

constexpr int64_t Default_Most_Edges = 2000000;
int64_t Most_Edges = Default_Most_Edges;

// The work areas of a region, kept from one to the next (an import builds
// one for every paint): cleared as a region begins, not freed, but for
// what an unusually large region left; the pieces' polygons handed on as
// room for the next pieces' polygons.
struct BuildWork {
    std::vector<Piece> Pieces, Loops;
    PieceRoom Room;
    std::vector<SweepEdge> Boxes, Edges;
    std::vector<std::pair<int32_t, int32_t>> Foreign, Member;
    std::vector<int32_t> EdgeBase, Up, Group, Order, KeptParent, Depth;
    std::vector<Cut> Cuts, Placed;
    std::vector<uint32_t> CutStart, CutAt;
    std::vector<P2> Flat;
    std::vector<Along> Backward;
    std::vector<TGF_Contour *> Out, LastChild;
    std::vector<LoopChain> Chains; // the loops' chains, for their outlines

    // The pieces of the last region gone, their vectors' room kept.
    void release()
    {
        for (std::vector<Piece> *all : {&Pieces, &Loops})
            for (Piece &q : *all)
                Room.keep(q);
        Pieces.clear();
        Loops.clear();
        trimWork(Pieces), trimWork(Loops), trimWork(Boxes), trimWork(Edges), trimWork(Foreign), trimWork(Member);
        trimWork(EdgeBase), trimWork(Up), trimWork(Group), trimWork(Order), trimWork(KeptParent), trimWork(Depth);
        trimWork(Cuts), trimWork(Placed), trimWork(CutStart), trimWork(CutAt), trimWork(Flat), trimWork(Backward);
        trimWork(Out), trimWork(LastChild);
        Chains.clear();
        trimWork(Chains);
    }
    // Room for a polygon, empty.
    void room(std::vector<P2> &Poly) { PieceRoom::take(Room.Polys, Poly); }
};
BuildWork &buildWork()
{
    static BuildWork w;
    return w;
}

// The region of the pieces (PS_Region_Build, below, catches running out of
// memory around it).
// Whether two neighbours along a polygon, edges A and B (as a pair comes)
// that share a corner, may meet: only where the path turns right back
// along itself.
bool neighboursMeet(const P2 &A0, const P2 &A1, const P2 &B0, const P2 &B1)
{
    const P2 &shared = samePoint(A1, B0) ? A1 : A0, &pa2 = samePoint(A1, B0) ? A0 : A1,
             &pb2 = samePoint(A1, B0) ? B1 : B0;
    const double dx1 = pa2.X - shared.X, dy1 = pa2.Y - shared.Y, dx2 = pb2.X - shared.X, dy2 = pb2.Y - shared.Y;
    return dx1 * dy2 - dy1 * dx2 == 0 && dx1 * dx2 + dy1 * dy2 > 0;
}

// The region of one small polygon that crosses and touches itself nowhere
// (a paint of one simple subpath, the most common of all): the polygon
// itself, counter-clockwise, as the general way leaves it, found without
// its work areas: each pair of its edges whose boxes meet (the pairs a
// sweep gives) tested as the general way tests them. False, with nothing
// done, where the polygon is not such a one (or the pieces not one such).
bool simplePolygonRegion(std::vector<PS_Region_Piece> &Pieces, PS_Winding_Rule Rule, TGF_Contour *&Result,
                         PS_Region_Work &Work)
{
    constexpr int32_t Most_Points = 48;
    if (Pieces.size() != 1 || (Rule != PS_Winding_Rule::Nonzero && Rule != PS_Winding_Rule::Even_Odd))
        return false;
    const PS_Region_Piece &in = Pieces[0];
    TGF_Contour *c = in.Contour;
    if (!c || in.Region >= 0 || in.Whole || in.Mult > 1 || c->Contour_Type != ZQ_Format || !c->UU.ZQ_Data ||
        c->N < 3 || c->N > Most_Points || !straightZQ(c))
        return false;
    static Piece p;
    p.Poly.clear();
    flattenZQ(c, 1e-7, p.Poly);
    p.Reversed = in.Reversed;
    shape(p);
    const size_t n = p.Poly.size();
    if (n < 3 || static_cast<int64_t>(n) > Most_Edges || !finitePoly(p.Poly) || !(p.Area != 0) ||
        !std::isfinite(p.Area))
        return false;
    static std::vector<Cut> cuts;
    cuts.clear();
    const std::vector<P2> &v = p.Poly;
    for (size_t i = 0; i < n; i++) {
        const P2 &a0 = v[i], &a1 = v[i + 1 < n ? i + 1 : 0];
        const double ax0 = std::min(a0.X, a1.X), ax1 = std::max(a0.X, a1.X), ay0 = std::min(a0.Y, a1.Y),
                     ay1 = std::max(a0.Y, a1.Y);
        for (size_t j = i + 1; j < n; j++) {
            const P2 &b0 = v[j], &b1 = v[j + 1 < n ? j + 1 : 0];
            if (std::max(b0.X, b1.X) < ax0 || std::min(b0.X, b1.X) > ax1 || std::max(b0.Y, b1.Y) < ay0 ||
                std::min(b0.Y, b1.Y) > ay1)
                continue;
            const bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
            if (neighbours && !neighboursMeet(a0, a1, b0, b1))
                continue; // (as the general way)
            if (meet(a0, a1, b0, b1, static_cast<int32_t>(i), static_cast<int32_t>(j), neighbours, cuts))
                return false;
        }
    }
    if (!Work.Charge(static_cast<int64_t>(n) * static_cast<int64_t>(n + 8) / 8))
        return false;
    p.Source = c;
    p.Whole = false;
    Pieces[0].Contour = nullptr;
    TGF_Contour *o = output(p, true);
    if (o) {
        o->Contour_Orientation = TGF_CCW_Oriented;
        Work.Charge(o->N);
    }
    Result = o;
    return true;
}

bool buildRegion(std::vector<PS_Region_Piece> &Pieces, PS_Winding_Rule Rule, TGF_Contour *&Result,
                 PS_Region_Work &Work)
{
    if (simplePolygonRegion(Pieces, Rule, Result, Work))
        return true;
    // One tolerance for all: a thousandth of the largest span.
    double largest = 0;
    for (const PS_Region_Piece &in : Pieces) {
        const TGF_Contour *c = in.Contour;
        if (c && c->Contour_Type == ZQ_Format && c->UU.ZQ_Data && c->N > 0) {
            // (by its box where it has one)
            const TGF_Bounds &b = c->Bounds;
            const double s = b.X_Min <= b.X_Max && b.Y_Min <= b.Y_Max
                                 ? std::max(static_cast<double>(b.X_Max) - b.X_Min, static_cast<double>(b.Y_Max) - b.Y_Min)
                                 : span(c->UU.ZQ_Data, c->N);
            if (std::isfinite(s))
                largest = std::max(largest, s);
        }
    }
    const double tol = std::max(largest * Fine, 1e-7);
    BuildWork &w = buildWork();
    w.release(); // (what a region that was not made left)
    std::vector<Piece> &pieces = w.Pieces;
    pieces.reserve(Pieces.size());
    for (const PS_Region_Piece &in : Pieces) {
        Piece p;
        p.Source = in.Contour;
        p.Reversed = in.Reversed;
        p.Region = in.Region;
        const size_t at = pieces.size();
        if (in.Nested && in.Region >= 0 && in.Parent < static_cast<int32_t>(at) &&
            (in.Parent < 0 || (pieces[static_cast<size_t>(in.Parent)].Region == in.Region &&
                               pieces[static_cast<size_t>(in.Parent)].Nested))) {
            // (a parent before it, of its region, its own chain known: the
            // chain up ends, and holds all the piece's ancestors)
            p.Nested = true;
            p.Up = in.Parent;
        }
        p.Mult = std::max<int32_t>(1, in.Mult);
        p.Whole = in.Whole && in.Contour && in.Contour->Contour_Type == ZQ_Format &&
                  in.Contour->Contour_Orientation != TGF_Unknown_Oriented;
        if (p.Whole) {
            // Kept whole: its box and how it runs are enough (it holds
            // nothing new, and its point inside comes from its curves).
            const TGF_Bounds &b = in.Contour->Bounds;
            p.X0 = b.X_Min;
            p.X1 = b.X_Max;
            p.Y0 = b.Y_Min;
            p.Y1 = b.Y_Max;
            const bool ccw = (in.Contour->Contour_Orientation == TGF_CCW_Oriented) != in.Reversed;
            p.Area = (ccw ? 1 : -1) * std::max((p.X1 - p.X0) * (p.Y1 - p.Y0), 1e-300);
            if (!(p.X0 <= p.X1 && p.Y0 <= p.Y1) || !std::isfinite(p.Area))
                p.Dropped = true;
            pieces.push_back(std::move(p));
            continue;
        }
        if (in.Contour) {
            w.room(p.Poly);
            if (in.Contour->Contour_Type == ZQ_Format) {
                // A curved contour of a region built before (a union's)
                // nearly always meets another and is cut: where its edges
                // lie on its segments is found as it is flattened.
                p.Placed = in.Region >= 0 && in.Contour->UU.ZQ_Data && !straightZQ(in.Contour);
                if (p.Placed) {
                    PieceRoom::take(w.Room.Segs, p.Segs);
                    PieceRoom::take(w.Room.Edges, p.Edges);
                    flattenZQ(in.Contour, tol, p.Poly, &p.Segs, &p.Edges);
                } else {
                    flattenZQ(in.Contour, tol, p.Poly);
                }
            } else {
                flattenLC(in.Contour, p.Poly);
            }
        }
        if (!Work.Charge(2 * static_cast<int64_t>(p.Poly.size())))
            return false;
        shape(p);
        if (p.Poly.size() < 3 || !finitePoly(p.Poly))
            p.Dropped = true; // no area (or no number): it paints nothing
        pieces.push_back(std::move(p));
    }
    // The pieces that may meet another: each of no region (it may cross
    // itself), and those whose boxes meet a box of another region's piece.
    std::vector<SweepEdge> &boxes = w.Boxes;
    boxes.clear();
    for (size_t p = 0; p < pieces.size(); p++) {
        Piece &q = pieces[p];
        q.Candidate = q.Region < 0 && !q.Whole;
        if (!q.Dropped && !q.Whole)
            boxes.push_back({q.X0, q.X1, q.Y0, q.Y1, static_cast<int32_t>(p), 0});
    }
    // (the pairs of pieces of two regions whose boxes meet)
    std::vector<std::pair<int32_t, int32_t>> &foreign = w.Foreign;
    foreign.clear();
    if (!sweepPairs(boxes, Work, [&](uint32_t A, uint32_t B) {
            const int32_t ia = boxes[A].Piece, ib = boxes[B].Piece;
            Piece &a = pieces[static_cast<size_t>(ia)], &b = pieces[static_cast<size_t>(ib)];
            if (a.Region < 0 || a.Region != b.Region) {
                a.Candidate = b.Candidate = true;
                foreign.push_back({ia, ib});
                foreign.push_back({ib, ia});
            }
        }))
        return false;
    // Pieces painted again where they were: only those that may meet
    // another can be copies (a copy's box meets its own).
    if (!mergeCopies(pieces, 0, Work))
        return false;
    // Where they meet: the edges' cuts, and the pieces that meet in groups.
    // The edges swept: of a piece of a region, those whose boxes meet the
    // box of a piece of another region that its box meets (where there are
    // many such, those that cover a cell of the grid their boxes cover);
    // of other pieces all.
    std::sort(foreign.begin(), foreign.end());
    std::vector<SweepEdge> &edges = w.Edges;
    edges.clear();
    {
        // (room for all the candidates' edges, at most a region's)
        int64_t most = 0;
        for (const Piece &q : pieces)
            if (!q.Dropped && q.Candidate)
                most += static_cast<int64_t>(q.Poly.size());
        edges.reserve(static_cast<size_t>(std::min(most, Most_Edges)));
    }
    std::vector<int32_t> &edgeBase = w.EdgeBase;
    edgeBase.assign(pieces.size() + 1, 0);
    size_t f = 0;
    int64_t total = 0;
    CoverGrid grid;
    std::vector<SweepEdge> few;
    for (size_t p = 0; p < pieces.size(); p++) {
        edgeBase[p] = static_cast<int32_t>(total);
        const Piece &q = pieces[p];
        const size_t f0 = f;
        while (f < foreign.size() && foreign[f].first == static_cast<int32_t>(p))
            f++;
        if (q.Dropped || !q.Candidate)
            continue;
        const size_t n = q.Poly.size();
        total += static_cast<int64_t>(n);
        const bool all = q.Region < 0, many = !all && f - f0 > 16;
        if (all) {
            // Every edge, its fields stored in place (an edge made aside and
            // copied in is read back whole from the stores of its parts,
            // which the processor cannot forward, and waits).
            const size_t at = edges.size();
            edges.resize(at + n);
            SweepEdge *out = edges.data() + at;
            const P2 *v = q.Poly.data();
            for (size_t i = 0; i < n; i++) {
                const P2 &a = v[i], &b = v[i + 1 < n ? i + 1 : 0];
                SweepEdge &e = out[i];
                e.X0 = std::min(a.X, b.X);
                e.X1 = std::max(a.X, b.X);
                e.Y0 = std::min(a.Y, b.Y);
                e.Y1 = std::max(a.Y, b.Y);
                e.Piece = static_cast<int32_t>(p);
                e.Index = static_cast<int32_t>(i);
            }
            if (!Work.Charge(static_cast<int64_t>(n) * static_cast<int64_t>(std::min<size_t>(f - f0, 16) + 1) / 4))
                return false;
            continue;
        }
        if (many)
            grid.cover(q, pieces, foreign, f0, f);
        // (the few boxes side by side, and the box around them: an edge
        // outside it meets none)
        few.clear();
        SweepEdge around{1e300, -1e300, 1e300, -1e300, 0, 0};
        for (size_t k = f0; k < f && !many; k++) {
            const Piece &o = pieces[static_cast<size_t>(foreign[k].second)];
            few.push_back({o.X0, o.X1, o.Y0, o.Y1, 0, 0});
            around = {std::min(around.X0, o.X0), std::max(around.X1, o.X1), std::min(around.Y0, o.Y0),
                      std::max(around.Y1, o.Y1), 0, 0};
        }
        for (size_t i = 0; i < n; i++) {
            const P2 &a = q.Poly[i], &b = q.Poly[i + 1 < n ? i + 1 : 0];
            const SweepEdge e{std::min(a.X, b.X), std::max(a.X, b.X), std::min(a.Y, b.Y), std::max(a.Y, b.Y),
                              static_cast<int32_t>(p), static_cast<int32_t>(i)};
            bool take = many && grid.meets(e.X0, e.X1, e.Y0, e.Y1);
            if (!take && e.X0 <= around.X1 && e.X1 >= around.X0 && e.Y0 <= around.Y1 && e.Y1 >= around.Y0)
                for (const SweepEdge &o : few)
                    if (e.X0 <= o.X1 && e.X1 >= o.X0 && e.Y0 <= o.Y1 && e.Y1 >= o.Y0) {
                        take = true;
                        break;
                    }
            if (take)
                edges.push_back(e);
        }
        if (!Work.Charge(static_cast<int64_t>(n) * static_cast<int64_t>(std::min<size_t>(f - f0, 16) + 1) / 4))
            return false;
    }
    edgeBase[pieces.size()] = static_cast<int32_t>(total);
    if (total > Most_Edges)
        return false;
    std::vector<int32_t> &up = w.Up;
    up.resize(pieces.size());
    std::iota(up.begin(), up.end(), 0);
    std::vector<Cut> &cuts = w.Cuts;
    cuts.clear();
    const bool swept = runPairs(edges, Work, [&](uint32_t A, uint32_t B) {
        const SweepEdge &ea = edges[A], &eb = edges[B];
        const uint32_t ga = static_cast<uint32_t>(edgeBase[static_cast<size_t>(ea.Piece)] + ea.Index),
                       gb = static_cast<uint32_t>(edgeBase[static_cast<size_t>(eb.Piece)] + eb.Index);
        Piece &pa = pieces[static_cast<size_t>(ea.Piece)], &pb = pieces[static_cast<size_t>(eb.Piece)];
        if (pa.Region >= 0 && pa.Region == pb.Region)
            return; // one region's contours meet nowhere
        const size_t na = pa.Poly.size(), nb = pb.Poly.size();
        const P2 &a0 = pa.Poly[static_cast<size_t>(ea.Index)], &a1 = pa.Poly[static_cast<size_t>(ea.Index) + 1 < na ? static_cast<size_t>(ea.Index) + 1 : 0];
        const P2 &b0 = pb.Poly[static_cast<size_t>(eb.Index)], &b1 = pb.Poly[static_cast<size_t>(eb.Index) + 1 < nb ? static_cast<size_t>(eb.Index) + 1 : 0];
        bool neighbours = false;
        if (ea.Piece == eb.Piece) {
            const int32_t d = std::abs(ea.Index - eb.Index);
            neighbours = d == 1 || d == static_cast<int32_t>(na) - 1;
        }
        if (neighbours && !neighboursMeet(a0, a1, b0, b1))
            return;
        if (meet(a0, a1, b0, b1, static_cast<int32_t>(ga), static_cast<int32_t>(gb), neighbours, cuts)) {
            pa.Meets = pb.Meets = true;
            up[static_cast<size_t>(findSet(up, ea.Piece))] = findSet(up, eb.Piece);
            Work.Charge(8);
        }
    }, [&](uint32_t I) { return pieces[static_cast<size_t>(edges[I].Piece)].Region; });
    if (!swept || Work.Stopped ||
        total + 2 * static_cast<int64_t>(cuts.size()) > Most_Edges)
        return false;
    // (in one order whatever order the pairs came in: cuts of one edge at
    // one parameter by their points; put in place edge by edge, as the
    // edges' starts are counted, then each edge's few sorted among
    // themselves)
    std::vector<uint32_t> &cutStart = w.CutStart;
    cutStart.assign(static_cast<size_t>(total) + 1, 0);
    for (const Cut &c : cuts)
        cutStart[static_cast<size_t>(c.Edge) + 1]++;
    for (size_t e = 1; e <= static_cast<size_t>(total); e++)
        cutStart[e] += cutStart[e - 1];
    {
        std::vector<Cut> &placed = w.Placed;
        std::vector<uint32_t> &at = w.CutAt;
        placed.resize(cuts.size());
        at.assign(cutStart.begin(), cutStart.end() - 1);
        for (const Cut &c : cuts)
            placed[at[static_cast<size_t>(c.Edge)]++] = c;
        cuts.swap(placed);
        auto before = [](const Cut &a, const Cut &b) {
            return a.T != b.T ? a.T < b.T : (a.P.X != b.P.X ? a.P.X < b.P.X : a.P.Y < b.P.Y);
        };
        for (size_t a = 0, n = cuts.size(); a < n;) {
            size_t e = a + 1;
            while (e < n && cuts[e].Edge == cuts[a].Edge)
                e++;
            if (e - a > 16) {
                std::sort(cuts.begin() + static_cast<long>(a), cuts.begin() + static_cast<long>(e), before);
            } else {
                for (size_t i = a + 1; i < e; i++) {
                    const Cut c = cuts[i];
                    size_t j = i;
                    for (; j > a && before(c, cuts[j - 1]); j--)
                        cuts[j] = cuts[j - 1];
                    cuts[j] = c;
                }
            }
            a = e;
        }
    }
    if (!weldCuts(pieces, cuts, Work))
        return false;
    // The groups cut into loops, each known by its first piece (whatever
    // order its pieces were joined in).
    std::vector<std::pair<int32_t, int32_t>> &member = w.Member; // (group, piece)
    member.clear();
    std::vector<int32_t> &first = w.Depth; // (of each set's root; free until the output)
    first.assign(pieces.size(), -1);
    for (size_t p = 0; p < pieces.size(); p++)
        if (!pieces[p].Dropped && pieces[p].Meets) {
            int32_t &f = first[static_cast<size_t>(findSet(up, static_cast<int32_t>(p)))];
            if (f < 0)
                f = static_cast<int32_t>(p);
            member.push_back({f, static_cast<int32_t>(p)});
        }
    std::sort(member.begin(), member.end());
    std::vector<Piece> &loops = w.Loops;
    std::vector<int32_t> &group = w.Group;
    for (size_t a = 0; a < member.size();) {
        size_t e = a;
        group.clear();
        while (e < member.size() && member[e].first == member[a].first)
            group.push_back(member[e++].second);
        a = e;
        // Where each edge lies on its contour's segments.
        for (int32_t p : group) {
            Piece &q = pieces[static_cast<size_t>(p)];
            if (!q.Source || q.Source->Contour_Type != ZQ_Format)
                continue;
            if (straightZQ(q.Source)) {
                // Its polygon is its points (repeats dropped) as they run:
                // edge i is segment i (of the reversed polygon, segment
                // m - 2 - i taken backwards), the whole of it.
                const size_t m = q.Poly.size();
                q.Straight = true;
                q.Segs.clear();
                if (q.Edges.capacity() == 0)
                    PieceRoom::take(w.Room.Edges, q.Edges);
                q.Edges.resize(m);
                for (size_t i = 0; i < m; i++)
                    q.Edges[i] = {static_cast<int32_t>(q.Reversed ? (i + 1 < m ? m - 2 - i : m - 1) : i), 0, 1};
                if (!Work.Charge(static_cast<int64_t>(m)))
                    return false;
                continue;
            }
            std::vector<P2> &v = w.Flat;
            if (q.Segs.capacity() == 0)
                PieceRoom::take(w.Room.Segs, q.Segs);
            if (q.Edges.capacity() == 0)
                PieceRoom::take(w.Room.Edges, q.Edges);
            // (from its segments where its polygon has all their steps, as
            // nearly always: then the polygon flattened again is Poly, in
            // the contour's own direction)
            const bool placed =
                q.Placed || placesZQ(q.Source->UU.ZQ_Data, q.Source->N, tol, q.Poly.size(), q.Segs, q.Edges);
            if (q.Placed && q.Edges.size() != q.Poly.size()) {
                q.Edges.clear(); // (not known: flattenZQ found no edge for each point)
                q.Segs.clear();
            }
            if (!placed)
                flattenZQ(q.Source, tol, v, &q.Segs, &q.Edges);
            const size_t made = placed ? q.Poly.size() : v.size();
            if (q.Reversed && !q.Edges.empty()) {
                // Point i of the reversed polygon is point m - 1 - i; its
                // edge i is edge m - 2 - i taken backwards.
                const size_t m = made;
                if (!placed)
                    std::reverse(v.begin(), v.end());
                std::vector<Along> &r = w.Backward;
                r.resize(m);
                for (size_t i = 0; i < m; i++) {
                    const Along &g = q.Edges[i + 1 < m ? m - 2 - i : m - 1];
                    r[i] = {g.Seg, 1 - g.T1, 1 - g.T0};
                }
                q.Edges.swap(r);
                for (Bez &b : q.Segs)
                    std::reverse(b.P, b.P + 4);
            }
            if (!placed && (v.size() != q.Poly.size() || q.Edges.size() != v.size() || !samePoint(v[0], q.Poly[0]))) {
                q.Edges.clear();
                q.Segs.clear();
            }
            if (!Work.Charge(static_cast<int64_t>(made)))
                return false;
        }
        if (!cutIntoLoops(pieces, group, edgeBase, cuts, cutStart, loops, w.Chains, Work))
            return false;
    }
    for (const auto &m : member)
        pieces[static_cast<size_t>(m.second)].Dropped = true;
    const size_t firstLoop = pieces.size();
    for (Piece &q : loops)
        pieces.push_back(std::move(q));
    loops.clear();
    if (pieces.size() > firstLoop && !mergeCopies(pieces, firstLoop, Work))
        return false;
    for (Piece &q : pieces) {
        if (q.Dropped)
            continue;
        q.Weight = (q.Area > 0 ? 1 : q.Area < 0 ? -1 : 0) * q.Mult;
        if (q.Weight == 0)
            q.Dropped = true; // a contour of no area that meets nothing
    }
    // The faces by the rule: a piece's inside winds as its parent's inside
    // and its own weight.
    std::vector<int32_t> &order = w.Order;
    if (!nest(pieces, order, tol, Work))
        return false;
    for (int32_t p : order) {
        Piece &c = pieces[static_cast<size_t>(p)];
        const int parentWinding = c.Parent >= 0 ? pieces[static_cast<size_t>(c.Parent)].Winding : 0;
        c.Winding = parentWinding + c.Weight;
        c.Filled = ruleFills(Rule, c.Winding);
    }
    // The boundaries kept: where the fill changes. Each under the nearest
    // kept piece that holds it, counter-clockwise at an even depth.
    std::vector<int32_t> &keptParent = w.KeptParent, &depth = w.Depth;
    keptParent.assign(pieces.size(), -1);
    depth.assign(pieces.size(), 0);
    std::vector<TGF_Contour *> &out = w.Out, &lastChild = w.LastChild;
    out.assign(pieces.size(), nullptr);
    lastChild.assign(pieces.size(), nullptr);
    TGF_Contour *lastTop = nullptr;
    int64_t written = 0;
    for (int32_t p : order) {
        Piece &c = pieces[static_cast<size_t>(p)];
        const bool parentFilled = c.Parent >= 0 && pieces[static_cast<size_t>(c.Parent)].Filled;
        const int32_t up2 =
            c.Parent < 0 ? -1 : (out[static_cast<size_t>(c.Parent)] ? c.Parent : keptParent[static_cast<size_t>(c.Parent)]);
        keptParent[static_cast<size_t>(p)] = up2;
        if (c.Filled == parentFilled)
            continue;
        depth[static_cast<size_t>(p)] = up2 < 0 ? 0 : depth[static_cast<size_t>(up2)] + 1;
        const bool ccw = depth[static_cast<size_t>(p)] % 2 == 0;
        const bool whole = c.Whole;
        if (c.Chains > 0)
            loopOutline(c, pieces, w.Chains.data() + c.Chain_First, static_cast<size_t>(c.Chains), w.Room);
        TGF_Contour *o = output(c, ccw);
        if (!o)
            continue;
        o->Contour_Orientation = ccw ? TGF_CCW_Oriented : TGF_CW_Oriented; // (a region's contour)
        if (whole) {
            // Its subtree: the last child is where later ones would go.
            TGF_Contour *last = o->Next_Contour[0];
            while (last && last->Next_Contour[1])
                last = last->Next_Contour[1];
            lastChild[static_cast<size_t>(p)] = last;
        }
        written += o->N;
        out[static_cast<size_t>(p)] = o;
        if (up2 < 0) {
            (lastTop ? lastTop->Next_Contour[1] : Result) = o;
            lastTop = o;
        } else {
            (lastChild[static_cast<size_t>(up2)] ? lastChild[static_cast<size_t>(up2)]->Next_Contour[1]
                                                 : out[static_cast<size_t>(up2)]->Next_Contour[0]) = o;
            lastChild[static_cast<size_t>(up2)] = o;
        }
    }
    // What is not kept goes (a piece kept whole with its subtree).
    for (Piece &c : pieces)
        if (c.Source) {
            if (c.Whole)
                TGF_Dispose_Subtree(c.Source, 0);
            else
                TGF_Dispose_Contour(c.Source, 0);
        }
    for (PS_Region_Piece &in : Pieces)
        in.Contour = nullptr;
    w.release();
    Work.Charge(written);
    return true;
}

} // namespace

void PS_Region_Set_Most_Edges(int64_t Most) { Most_Edges = Most > 0 ? Most : Default_Most_Edges; }

namespace {

// The contours of the forests to combine, each as a piece: in full where
// they meet another forest (their boxes meet one of its boxes, or a
// contour below them does), else kept whole with what lies inside them
// (the topmost such contour of a subtree). A forest taken as drawn (a
// contour of no known orientation) takes part in full.
// The work areas of combineForests, kept from one region to the next
// (cleared, not freed, but for what an unusually large one left).
struct CombineWork {
    struct Node {
        TGF_Contour *C;
        int32_t Parent, Forest;
        bool Meets;
    };
    std::vector<Node> Nodes;
    std::vector<char> Built;
    std::vector<std::pair<TGF_Contour *, int32_t>> Stack;
    std::vector<SweepEdge> Boxes;
    std::vector<PS_Region_Piece> Pieces;
    std::vector<int32_t> PieceOf;
    std::vector<std::pair<TGF_Contour *, TGF_Contour *>> Links;
    void trim()
    {
        trimWork(Nodes), trimWork(Built), trimWork(Stack), trimWork(Boxes), trimWork(Pieces), trimWork(PieceOf);
        trimWork(Links);
    }
};
CombineWork &combineWork()
{
    static CombineWork w;
    return w;
}

bool combineForests(std::vector<PS_Region_Forest> &Forests, PS_Winding_Rule Rule, TGF_Contour *&Result,
                    PS_Region_Work &Work)
{
    CombineWork &w = combineWork();
    w.trim();
    using Node = CombineWork::Node;
    std::vector<Node> &nodes = w.Nodes;
    nodes.clear();
    std::vector<char> &built = w.Built;
    built.assign(Forests.size(), 1);
    for (size_t f = 0; f < Forests.size(); f++) {
        // Pre-order with parents, by a stack.
        std::vector<std::pair<TGF_Contour *, int32_t>> &stack = w.Stack;
        stack.clear();
        for (TGF_Contour *c = Forests[f].Forest; c; c = c->Next_Contour[1])
            stack.push_back({c, -1});
        while (!stack.empty()) {
            const auto s = stack.back();
            stack.pop_back();
            nodes.push_back({s.first, s.second, static_cast<int32_t>(f), false});
            built[f] = built[f] && s.first->Contour_Orientation != TGF_Unknown_Oriented;
            const int32_t me = static_cast<int32_t>(nodes.size() - 1);
            for (TGF_Contour *k = s.first->Next_Contour[0]; k; k = k->Next_Contour[1])
                stack.push_back({k, me});
        }
    }
    if (!Work.Charge(static_cast<int64_t>(nodes.size()) * 2))
        return false;
    // Where boxes of two forests meet.
    std::vector<SweepEdge> &boxes = w.Boxes;
    boxes.clear();
    boxes.reserve(nodes.size());
    for (size_t i = 0; i < nodes.size(); i++) {
        Node &n = nodes[i];
        const TGF_Bounds &b = n.C->Bounds;
        n.Meets = !built[static_cast<size_t>(n.Forest)];
        if (b.X_Min <= b.X_Max && b.Y_Min <= b.Y_Max)
            boxes.push_back({b.X_Min, b.X_Max, b.Y_Min, b.Y_Max, static_cast<int32_t>(i), 0});
        else
            n.Meets = true; // (no box: it takes part)
    }
    if (!sweepPairs(boxes, Work, [&](uint32_t A, uint32_t B) {
            Node &a = nodes[static_cast<size_t>(boxes[A].Piece)], &b = nodes[static_cast<size_t>(boxes[B].Piece)];
            if (a.Forest != b.Forest)
                a.Meets = b.Meets = true;
        }))
        return false;
    // A contour that meets takes its ancestors with it (parents come first
    // in pre-order: from the last node back).
    for (size_t i = nodes.size(); i-- > 0;)
        if (nodes[i].Meets && nodes[i].Parent >= 0)
            nodes[static_cast<size_t>(nodes[i].Parent)].Meets = true;
    // (each with the piece of its parent contour: a built forest's nesting
    // is known)
    std::vector<PS_Region_Piece> &pieces = w.Pieces;
    pieces.clear();
    std::vector<int32_t> &pieceOf = w.PieceOf;
    pieceOf.assign(nodes.size(), -1);
    for (size_t i = 0; i < nodes.size(); i++) {
        const Node &n = nodes[i];
        const bool parentMeets = n.Parent < 0 || nodes[static_cast<size_t>(n.Parent)].Meets;
        if (!n.Meets && !parentMeets)
            continue; // inside a contour kept whole
        const bool isBuilt = built[static_cast<size_t>(n.Forest)];
        const int32_t region = isBuilt ? n.Forest : -1;
        const int32_t parent = n.Parent >= 0 ? pieceOf[static_cast<size_t>(n.Parent)] : -1;
        pieceOf[i] = static_cast<int32_t>(pieces.size());
        pieces.push_back({n.C, Forests[static_cast<size_t>(n.Forest)].Reversed, region, !n.Meets, isBuilt, parent,
                          std::max<int32_t>(1, Forests[static_cast<size_t>(n.Forest)].Mult)});
    }
    // The pieces taken in full leave their subtrees; those kept whole keep
    // theirs (the links as they were, should the region not be made).
    std::vector<std::pair<TGF_Contour *, TGF_Contour *>> &links = w.Links;
    links.clear();
    links.reserve(nodes.size());
    for (const Node &n : nodes)
        links.push_back({n.C->Next_Contour[0], n.C->Next_Contour[1]});
    for (const PS_Region_Piece &q : pieces) {
        q.Contour->Next_Contour[1] = nullptr;
        if (!q.Whole)
            q.Contour->Next_Contour[0] = nullptr;
    }
    bool made = false;
    try {
        made = buildRegion(pieces, Rule, Result, Work);
    } catch (const std::bad_alloc &) {
        made = false;
    }
    if (!made)
        for (size_t i = 0; i < nodes.size(); i++) {
            nodes[i].C->Next_Contour[0] = links[i].first;
            nodes[i].C->Next_Contour[1] = links[i].second;
        }
    return made;
}

} // namespace

namespace {
// A region made by Make, the work handed over at its end; false (no
// result) when it was not, or when memory ran out.
template <typename Make> bool guarded(TGF_Contour *&Result, PS_Region_Work &Work, Make &&F)
{
    Result = nullptr;
    if (Work.Stopped)
        return false;
    try {
        const bool made = F();
        Work.Flush();
        return made;
    } catch (const std::bad_alloc &) {
        return false;
    }
}
} // namespace

bool PS_Region_Combine(std::vector<PS_Region_Forest> &Forests, PS_Winding_Rule Rule, TGF_Contour *&Result,
                       PS_Region_Work &Work)
{
    const bool made = guarded(Result, Work, [&]() { return combineForests(Forests, Rule, Result, Work); });
    if (made)
        for (PS_Region_Forest &f : Forests)
            f.Forest = nullptr;
    return made;
}

bool PS_Region_Build(std::vector<PS_Region_Piece> &Pieces, PS_Winding_Rule Rule, TGF_Contour *&Result,
                     PS_Region_Work &Work)
{
    return guarded(Result, Work, [&]() { return buildRegion(Pieces, Rule, Result, Work); });
}
