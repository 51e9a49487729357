// Regions of paint by winding rules (see ps_region.h).
#include "ps_region.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tgf_bnds.h"
#include "tgf_comp.h"
#include "tgf_copy.h"
#include "tgf_lclx.h"
#include "tgf_roun.h"
#include "vm_util.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

struct P2 {
    double X, Y;
};

// One contour taking part: its source (or a loop of the composition), its
// polygon (closed, the first point not repeated) in the direction it counts
// in, and what the nesting gives it.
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

struct Piece {
    TGF_Contour *Source = nullptr;
    bool Reversed = false;
    std::vector<P2> Poly;
    // Of a piece cut at its crossings: its contour's segments and, for each
    // edge of Poly (the edge from point i to point i + 1), where it lies on
    // them; empty when not known.
    std::vector<Bez> Segs;
    std::vector<Along> Edges;
    // Of a loop of the composition: its boundary as pieces of the
    // contours' segments, in the loop's direction (empty: its polygon).
    std::vector<Bez> Runs;
    double Area = 0; // twice the signed area of Poly
    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    int Weight = 0; // +1 counter-clockwise, -1 clockwise; duplicates add up
    bool Crossing = false;
    int Group = -1;
    int Parent = -1;
    int Winding = 0;
    bool Filled = false;
    bool Dropped = false; // merged into a duplicate or cut into loops
};

// The flattening tolerances of a contour whose points span Size: fine for
// contours cut at their crossings (their polygons become the outline),
// coarser where the polygon only decides what crosses and what holds what
// (the contours themselves are kept).
constexpr double Fine = 1e-3, Coarse = 3e-3;
double tolerance(double Size, double Factor) { return std::max(Size * Factor, 1e-7); }

void push(std::vector<P2> &Out, double X, double Y)
{
    if (Out.empty() || Out.back().X != X || Out.back().Y != Y)
        Out.push_back({X, Y});
}

void cubic(std::vector<P2> &Out, P2 A, P2 B, P2 C, P2 D, double Tol)
{
    const double ddx = std::max(std::fabs(A.X - 2 * B.X + C.X), std::fabs(B.X - 2 * C.X + D.X));
    const double ddy = std::max(std::fabs(A.Y - 2 * B.Y + C.Y), std::fabs(B.Y - 2 * C.Y + D.Y));
    const double dd = std::hypot(ddx, ddy);
    int n = static_cast<int>(std::ceil(std::sqrt(0.75 * dd / Tol)));
    n = std::min(std::max(n, 1), 64);
    for (int i = 1; i <= n; i++) {
        const double t = double(i) / n, u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        push(Out, a * A.X + b * B.X + c * C.X + d * D.X, a * A.Y + b * B.Y + c * C.Y + d * D.Y);
    }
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

// The polygon of a ZQ contour of Bezier kinds: two curve points between
// on-curve points are a cubic's controls.
void flattenBezier(const TGF_Contour *C, std::vector<P2> &Out, double Factor = Fine)
{
    const ZQ_Format_Point *p = C->UU.ZQ_Data;
    const int32_t n = p ? C->N : 0;
    if (n <= 0)
        return;
    const double tol = tolerance(span(p, n), Factor);
    Out.reserve(Out.size() + static_cast<size_t>(n) * 4);
    push(Out, p[0].X, p[0].Y);
    for (int32_t i = 1; i < n;) {
        if (p[i].K == Curve_Point && i + 2 < n && p[i + 1].K == Curve_Point) {
            const P2 a = Out.back();
            cubic(Out, a, {p[i].X, p[i].Y}, {p[i + 1].X, p[i + 1].Y}, {p[i + 2].X, p[i + 2].Y}, tol);
            i += 3;
        } else {
            push(Out, p[i].X, p[i].Y);
            i++;
        }
    }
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

void flattenLC(TGF_Contour *C, std::vector<P2> &Out, double Factor = Fine)
{
    TGF_Contour *made = nullptr;
    LCx_Format_Decl *first = lcxOf(C, made);
    if (!first) {
        TGF_Dispose_Contour(made, 0);
        return;
    }
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    forSegments(first, [&](LCx_Format_Decl *s) {
        x0 = std::min({x0, s->Xa, s->Xe});
        x1 = std::max({x1, s->Xa, s->Xe});
        y0 = std::min({y0, s->Ya, s->Ye});
        y1 = std::max({y1, s->Ya, s->Ye});
    });
    const double tol = tolerance(std::max(x1 - x0, y1 - y0), Factor);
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
}

bool finitePoly(const std::vector<P2> &P)
{
    for (const P2 &p : P)
        if (!std::isfinite(p.X) || !std::isfinite(p.Y))
            return false;
    return true;
}

void shape(Piece &P)
{
    std::vector<P2> &v = P.Poly;
    while (v.size() > 1 && v.back().X == v.front().X && v.back().Y == v.front().Y)
        v.pop_back();
    if (P.Reversed)
        std::reverse(v.begin(), v.end());
    P.Area = 0;
    P.X0 = P.Y0 = 1e300;
    P.X1 = P.Y1 = -1e300;
    for (size_t i = 0; i < v.size(); i++) {
        const P2 &a = v[i], &b = v[(i + 1) % v.size()];
        P.Area += a.X * b.Y - b.X * a.Y;
        P.X0 = std::min(P.X0, a.X);
        P.X1 = std::max(P.X1, a.X);
        P.Y0 = std::min(P.Y0, a.Y);
        P.Y1 = std::max(P.Y1, a.Y);
    }
    P.Weight = P.Area > 0 ? 1 : (P.Area < 0 ? -1 : 0);
}

// A point of the boundary away from its corners: the middle of the longest
// edge (the contours' boundaries meet nowhere when it is used).
P2 sample(const Piece &P)
{
    size_t best = 0;
    double len = -1;
    for (size_t i = 0; i < P.Poly.size(); i++) {
        const P2 &a = P.Poly[i], &b = P.Poly[(i + 1) % P.Poly.size()];
        const double l = (b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y);
        if (l > len) {
            len = l;
            best = i;
        }
    }
    const P2 &a = P.Poly[best], &b = P.Poly[(best + 1) % P.Poly.size()];
    return {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
}

bool inside(const Piece &P, P2 Q, int64_t &Work)
{
    bool in = false;
    const size_t n = P.Poly.size();
    Work += static_cast<int64_t>(n);
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const P2 &a = P.Poly[i], &b = P.Poly[j];
        if ((a.Y > Q.Y) != (b.Y > Q.Y) && Q.X < (b.X - a.X) * (Q.Y - a.Y) / (b.Y - a.Y) + a.X)
            in = !in;
    }
    return in;
}

bool boxWithin(const Piece &Inner, const Piece &Outer)
{
    return Inner.X0 >= Outer.X0 && Inner.X1 <= Outer.X1 && Inner.Y0 >= Outer.Y0 && Inner.Y1 <= Outer.Y1;
}

// The same polygon (its start and direction aside).
bool samePoints(const Piece &A, const Piece &B)
{
    if (A.Poly.size() != B.Poly.size() || A.X0 != B.X0 || A.X1 != B.X1 || A.Y0 != B.Y0 || A.Y1 != B.Y1 ||
        std::fabs(std::fabs(A.Area) - std::fabs(B.Area)) > 1e-9 * std::fabs(A.Area))
        return false;
    auto less = [](const P2 &a, const P2 &b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); };
    std::vector<P2> a = A.Poly, b = B.Poly;
    std::sort(a.begin(), a.end(), less);
    std::sort(b.begin(), b.end(), less);
    for (size_t i = 0; i < a.size(); i++)
        if (a[i].X != b[i].X || a[i].Y != b[i].Y)
            return false;
    return true;
}

uint64_t pointsHash(const Piece &P)
{
    // Order-free: a sum of mixed point hashes.
    uint64_t h = P.Poly.size();
    for (const P2 &p : P.Poly) {
        uint64_t x, y;
        const double px = p.X + 0.0, py = p.Y + 0.0; // -0 as 0
        std::memcpy(&x, &px, sizeof x);
        std::memcpy(&y, &py, sizeof y);
        uint64_t k = x * 0x9E3779B97F4A7C15ull ^ (y + 0x632BE59BD9B4E019ull + (x << 6) + (x >> 2));
        k ^= k >> 31;
        k *= 0xBF58476D1CE4E5B9ull;
        h += k ^ (k >> 29);
    }
    return h;
}

// Orientation of C relative to segment AB: the sign of the cross product.
int orient(const P2 &A, const P2 &B, const P2 &C)
{
    const double v = (B.X - A.X) * (C.Y - A.Y) - (B.Y - A.Y) * (C.X - A.X);
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

bool onSegment(const P2 &A, const P2 &B, const P2 &C)
{
    return std::min(A.X, B.X) <= C.X && C.X <= std::max(A.X, B.X) && std::min(A.Y, B.Y) <= C.Y &&
           C.Y <= std::max(A.Y, B.Y);
}

// How two segments meet: not at all; at an end of both (a shared corner);
// with an end of one inside the other; crossing inside both, or running
// along one another.
enum class Meeting { Apart, Corner, End_On_Segment, Crossing };

bool samePoint(const P2 &A, const P2 &B) { return A.X == B.X && A.Y == B.Y; }

Meeting meet(const P2 &A, const P2 &B, const P2 &C, const P2 &D)
{
    const int o1 = orient(A, B, C), o2 = orient(A, B, D), o3 = orient(C, D, A), o4 = orient(C, D, B);
    if (o1 && o2 && o3 && o4)
        return o1 != o2 && o3 != o4 ? Meeting::Crossing : Meeting::Apart;
    if (!o1 && !o2) {
        // On one line: an overlap of some length, or ends that touch.
        const bool alongX = std::fabs(B.X - A.X) >= std::fabs(B.Y - A.Y);
        const double a0 = alongX ? std::min(A.X, B.X) : std::min(A.Y, B.Y),
                     a1 = alongX ? std::max(A.X, B.X) : std::max(A.Y, B.Y),
                     c0 = alongX ? std::min(C.X, D.X) : std::min(C.Y, D.Y),
                     c1 = alongX ? std::max(C.X, D.X) : std::max(C.Y, D.Y);
        const double lo = std::max(a0, c0), hi = std::min(a1, c1);
        if (lo < hi)
            return Meeting::Crossing;
        if (lo > hi)
            return Meeting::Apart;
        return samePoint(A, C) || samePoint(A, D) || samePoint(B, C) || samePoint(B, D) ? Meeting::Corner
                                                                                          : Meeting::End_On_Segment;
    }
    const bool touch = (!o1 && onSegment(A, B, C)) || (!o2 && onSegment(A, B, D)) || (!o3 && onSegment(C, D, A)) ||
                       (!o4 && onSegment(C, D, B));
    if (!touch)
        return Meeting::Apart;
    return samePoint(A, C) || samePoint(A, D) || samePoint(B, C) || samePoint(B, D) ? Meeting::Corner
                                                                                      : Meeting::End_On_Segment;
}

int findSet(std::vector<int> &Up, int I)
{
    while (Up[I] != I)
        I = Up[I] = Up[Up[I]];
    return I;
}

// Marks the pieces whose boundaries cross another's or their own, grouped
// by meeting: a sweep over the edges in order of their left ends. Two
// contours cross where their edges cross, run along one another or where
// an end of one lies inside an edge of the other; a contour crosses itself
// only where its edges cross or run along one another (a contour that
// touches itself, a staircase closed along its corners, winds as a simple
// one). Contours that meet at shared corners only count as apart.
void findCrossings(std::vector<Piece> &Pieces, int64_t &Work)
{
    struct Edge {
        double X0, X1, Y0, Y1;
        int Piece;
        int32_t Index;
    };
    std::vector<Edge> edges;
    size_t total = 0;
    for (const Piece &q : Pieces)
        total += q.Dropped ? 0 : q.Poly.size();
    edges.reserve(total);
    for (int p = 0; p < static_cast<int>(Pieces.size()); p++) {
        const Piece &q = Pieces[p];
        if (q.Dropped)
            continue;
        for (size_t i = 0; i < q.Poly.size(); i++) {
            const P2 &a = q.Poly[i], &b = q.Poly[(i + 1) % q.Poly.size()];
            edges.push_back({std::min(a.X, b.X), std::max(a.X, b.X), std::min(a.Y, b.Y), std::max(a.Y, b.Y), p,
                             static_cast<int32_t>(i)});
        }
    }
    std::sort(edges.begin(), edges.end(), [](const Edge &a, const Edge &b) { return a.X0 < b.X0; });
    std::vector<int> up(Pieces.size());
    std::iota(up.begin(), up.end(), 0);
    std::vector<size_t> active;
    for (size_t e = 0; e < edges.size(); e++) {
        const Edge &E = edges[e];
        size_t keep = 0;
        for (size_t k = 0; k < active.size(); k++) {
            const Edge &F = edges[active[k]];
            if (F.X1 < E.X0)
                continue; // left behind
            active[keep++] = active[k];
            Work++;
            if (F.Y1 < E.Y0 || E.Y1 < F.Y0)
                continue;
            const Piece &pe = Pieces[E.Piece], &pf = Pieces[F.Piece];
            const size_t n = pe.Poly.size();
            if (E.Piece == F.Piece) {
                const int32_t d = std::abs(E.Index - F.Index);
                if (d == 1 || d == static_cast<int32_t>(n) - 1)
                    continue; // neighbours share their end
            }
            const P2 &a = pe.Poly[E.Index], &b = pe.Poly[(E.Index + 1) % n];
            const P2 &c = pf.Poly[F.Index], &d = pf.Poly[(F.Index + 1) % pf.Poly.size()];
            const Meeting m = meet(a, b, c, d);
            if (m == Meeting::Apart || m == Meeting::Corner || (E.Piece == F.Piece && m != Meeting::Crossing))
                continue;
            Pieces[E.Piece].Crossing = Pieces[F.Piece].Crossing = true;
            up[findSet(up, E.Piece)] = findSet(up, F.Piece);
        }
        active.resize(keep);
        active.push_back(e);
    }
    for (int p = 0; p < static_cast<int>(Pieces.size()); p++)
        if (Pieces[p].Crossing)
            Pieces[p].Group = findSet(up, p);
}

// The dashes of a polyline (closed: its first point again at its end):
// the pieces the pattern draws, the pattern starting Offset into it.
void dashPieces(const std::vector<P2> &Line, const std::vector<double> &Dashes, double Offset,
                std::vector<std::vector<P2>> &Out, int64_t &Work)
{
    double period = 0;
    for (double d : Dashes)
        period += d;
    const size_t n = Dashes.size();
    size_t at = 0;
    double phase = std::fmod(Offset, period);
    if (phase < 0)
        phase += period;
    while (phase >= Dashes[at]) {
        phase -= Dashes[at];
        at = (at + 1) % n;
    }
    double left = Dashes[at] - phase;
    bool on = at % 2 == 0;
    std::vector<P2> piece;
    if (on)
        piece.push_back(Line[0]);
    const size_t most = 100000; // pieces: beyond, a pattern finer than any drawing
    for (size_t i = 0; i + 1 < Line.size() && Out.size() < most; i++) {
        P2 a = Line[i];
        const P2 b = Line[i + 1];
        double len = std::hypot(b.X - a.X, b.Y - a.Y);
        Work++;
        while (len > left && Out.size() < most) {
            const double t = left / len;
            const P2 m{a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
            if (on) {
                piece.push_back(m);
                if (piece.size() >= 2)
                    Out.push_back(piece);
                piece.clear();
            } else {
                piece.assign(1, m);
            }
            on = !on;
            at = (at + 1) % n;
            len -= left;
            a = m;
            left = Dashes[at];
            Work++;
        }
        left -= len;
        if (on)
            piece.push_back(b);
    }
    if (on && piece.size() >= 2)
        Out.push_back(piece);
}

// The part of a segment from T0 to T1 (de Casteljau), its ends put on A and
// B (the points the composition found there, within the flattening's
// tolerance of the curve).
Bez bezPart(const Bez &B, double T0, double T1, P2 A, P2 E)
{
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

// The fine polygon of a ZQ contour of Bezier kinds with, for each edge,
// where it lies on the contour's segments (an open contour closed by a
// line); as the piece counts it (reversed: the other way round).
void flattenTracked(Piece &P)
{
    const ZQ_Format_Point *p = P.Source->UU.ZQ_Data;
    const int32_t n = p ? P.Source->N : 0;
    if (n < 2)
        return;
    const double tol = tolerance(span(p, n), Fine);
    std::vector<P2> &v = P.Poly;
    std::vector<Along> &e = P.Edges;
    v.clear();
    e.clear();
    P.Segs.clear();
    v.push_back({p[0].X, p[0].Y});
    // Each point after the first ends an edge on the segment being read.
    auto to = [&](P2 Q, int32_t Seg, double T) {
        if (Q.X == v.back().X && Q.Y == v.back().Y) {
            if (!e.empty() && e.back().Seg == Seg)
                e.back().T1 = T;
            return;
        }
        const double t0 = !e.empty() && e.back().Seg == Seg ? e.back().T1 : 0;
        e.push_back({Seg, t0, T});
        v.push_back(Q);
    };
    for (int32_t i = 1; i < n;) {
        const P2 a = v.back();
        if (p[i].K == Curve_Point && i + 2 < n && p[i + 1].K == Curve_Point) {
            Bez b{{a, {p[i].X, p[i].Y}, {p[i + 1].X, p[i + 1].Y}, {p[i + 2].X, p[i + 2].Y}}, true};
            P.Segs.push_back(b);
            const int32_t k = static_cast<int32_t>(P.Segs.size()) - 1;
            std::vector<P2> pts{a};
            cubic(pts, b.P[0], b.P[1], b.P[2], b.P[3], tol);
            const size_t m = pts.size() - 1;
            for (size_t j = 1; j <= m; j++)
                to(pts[j], k, double(j) / double(m));
            i += 3;
        } else {
            const P2 q{p[i].X, p[i].Y};
            if (q.X != a.X || q.Y != a.Y) {
                P.Segs.push_back({{a, a, q, q}, false});
                to(q, static_cast<int32_t>(P.Segs.size()) - 1, 1);
            }
            i++;
        }
    }
    // The last edge back to the first point: the contour's own last
    // segment when it ends there, else the line fill closes it with.
    if (v.size() > 1 && v.back().X == v.front().X && v.back().Y == v.front().Y) {
        v.pop_back();
    } else {
        P.Segs.push_back({{v.back(), v.back(), v.front(), v.front()}, false});
        e.push_back({static_cast<int32_t>(P.Segs.size()) - 1, 0, 1});
    }
    if (e.size() != v.size()) {
        e.clear();
        return;
    }
    if (P.Reversed) {
        // Point i of the reversed polygon is point n - 1 - i; its edge i is
        // edge n - 2 - i taken backwards.
        const size_t m = v.size();
        std::reverse(v.begin(), v.end());
        std::vector<Along> r(m);
        for (size_t i = 0; i < m; i++) {
            const Along &a = e[(2 * m - 2 - i) % m];
            r[i] = {a.Seg, 1 - a.T1, 1 - a.T0};
        }
        e.swap(r);
        for (Bez &b : P.Segs)
            std::reverse(b.P, b.P + 4);
    }
}

// A piece's polygon at the fine tolerance (its polygon becomes outline),
// with where its edges lie on its contour when it is one of Bezier kinds.
void refine(Piece &P)
{
    if (!P.Source)
        return;
    const int weight = P.Weight;
    P.Poly.clear();
    if (P.Source->Contour_Type == ZQ_Format) {
        flattenTracked(P);
        const bool reversed = P.Reversed;
        P.Reversed = false; // the polygon runs as it counts already
        shape(P);
        P.Reversed = reversed;
    } else {
        flattenLC(P.Source, P.Poly, Fine);
        shape(P);
    }
    P.Weight = weight;
}

// The closed polygon as a ring of LCx lines, the working copy the
// composition cuts (as Create_LCx_Contour makes it of an LC contour of
// lines, without the LC contour between).
TGF_Contour *lcxRing(const std::vector<P2> &Poly)
{
    TGF_Contour *c = nullptr;
    TGF_Create_Contour(c, LCx_Format, 0);
    if (!c)
        return nullptr;
    LCx_Format_Decl *first = nullptr, *prev = nullptr;
    const size_t n = Poly.size();
    for (size_t i = 0; i < n; i++) {
        LCx_Format_Decl *g = nullptr;
        VM_Get(sizeof(LCx_Format_Decl), g, 0);
        if (!g) {
            c->UU.LCx_Data = first; // a chain that ends: disposed as one
            TGF_Dispose_Contour(c, 0);
            return nullptr;
        }
        const P2 &a = Poly[i], &b = Poly[(i + 1) % n];
        g->Color = -1;
        g->L_C = LC_Line;
        g->Xa = a.X;
        g->Ya = a.Y;
        g->Xe = b.X;
        g->Ye = b.Y;
        g->UU.U0.Xn = b.X - a.X;
        g->UU.U0.Yn = b.Y - a.Y;
        g->Te = 1;
        TGF_Composition::Update_Bounds(g);
        g->Link[1] = prev;
        (prev ? prev->Link[0] : first) = g;
        prev = g;
    }
    if (first) {
        prev->Link[0] = first;
        first->Link[1] = prev;
    }
    c->UU.LCx_Data = first;
    c->N = static_cast<int32_t>(n);
    c->Closed = true;
    TGF_MinMax_Contour(c);
    return c;
}

// The pairs of segments whose boxes (widened by Margin) meet, each once,
// the segment first in Order first: a sweep in order of the boxes' left
// ends.
struct Swept {
    LCx_Format_Decl *S;
    int Copy;    // the contour it belongs to
    int32_t At;  // its place along that contour
    double X0, X1, Y0, Y1;
    bool Tracked = false; // its piece knows where its edges lie
};
template <typename Pair> void sweepPairs(std::vector<Swept> &Segs, double Margin, int64_t &Work, Pair &&Each)
{
    for (Swept &g : Segs) {
        const TGF_Bounds_D &b = g.S->Bounds;
        g.X0 = b.X_Min - Margin;
        g.X1 = b.X_Max + Margin;
        g.Y0 = b.Y_Min - Margin;
        g.Y1 = b.Y_Max + Margin;
    }
    std::vector<size_t> order(Segs.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return Segs[a].X0 < Segs[b].X0; });
    std::vector<size_t> active;
    for (size_t e : order) {
        Swept &E = Segs[e];
        size_t keep = 0;
        for (size_t k = 0; k < active.size(); k++) {
            Swept &F = Segs[active[k]];
            if (F.X1 < E.X0)
                continue;
            active[keep++] = active[k];
            Work++;
            if (F.Y1 < E.Y0 || E.Y1 < F.Y0)
                continue;
            // In the order the nested loops over the contours would take them.
            const bool fFirst = F.Copy != E.Copy ? F.Copy < E.Copy : F.At < E.At;
            if (fFirst)
                Each(F, E);
            else
                Each(E, F);
        }
        active.resize(keep);
        active.push_back(e);
    }
}

// Next_Entry of every entry of the composition table: the first entry on
// the segment an entry leaves by (Seg_2) after its parameter there, or,
// without one, the first in the table not before it by more than 1e-6 (as
// the table's own reordering picks them, without a walk of the table for
// each entry). The entries are bucketed by the segment they arrive on
// (Seg_1), through the place in Segs each segment's ZQ_Cnt holds; an entry
// on a segment outside Segs goes to a bucket of its own, found by search.
void reorderTable(const std::vector<Swept> &Segs)
{
    using namespace TGF_Composition;
    struct Ranked {
        const LCx_Format_Decl *Seg;
        double Par;
        size_t Order;
        Composition_Entry *E;
    };
    auto bucketOf = [&](const LCx_Format_Decl *S) -> size_t {
        const int32_t tag = S ? S->ZQ_Cnt : 0;
        return tag > 0 && static_cast<size_t>(tag) <= Segs.size() && Segs[static_cast<size_t>(tag) - 1].S == S
                   ? static_cast<size_t>(tag) - 1
                   : Segs.size();
    };
    // The entries by bucket (a counting sort), then by segment (the extra
    // bucket), parameter and table order within each.
    std::vector<size_t> start(Segs.size() + 2, 0);
    size_t order = 0;
    for (Composition_Entry *m = Composition_Table; m; m = m->Link)
        if (m->Seg_1)
            start[bucketOf(m->Seg_1) + 1]++;
    for (size_t b = 1; b < start.size(); b++)
        start[b] += start[b - 1];
    std::vector<Ranked> all(start.back());
    {
        std::vector<size_t> at(start.begin(), start.end() - 1);
        for (Composition_Entry *m = Composition_Table; m; m = m->Link, order++)
            if (m->Seg_1)
                all[at[bucketOf(m->Seg_1)]++] = {m->Seg_1, m->Par_1, order, m};
    }
    auto byPar = [](const Ranked &a, const Ranked &b) { return a.Par != b.Par ? a.Par < b.Par : a.Order < b.Order; };
    for (size_t b = 0; b < Segs.size(); b++)
        if (start[b + 1] - start[b] > 1)
            std::sort(all.begin() + static_cast<long>(start[b]), all.begin() + static_cast<long>(start[b + 1]), byPar);
    const auto extra = all.begin() + static_cast<long>(start[Segs.size()]);
    std::sort(extra, all.end(), [&](const Ranked &a, const Ranked &b) {
        return a.Seg != b.Seg ? std::less<const LCx_Format_Decl *>()(a.Seg, b.Seg) : byPar(a, b);
    });
    for (Composition_Entry *e = Composition_Table; e; e = e->Link) {
        e->Next_Entry = nullptr;
        if (!e->Seg_2)
            continue;
        const LCx_Format_Decl *seg = e->Seg_2;
        const size_t b = bucketOf(seg);
        auto lo = all.begin() + static_cast<long>(start[b]), hi = all.begin() + static_cast<long>(start[b + 1]);
        if (b == Segs.size()) {
            lo = std::lower_bound(lo, hi, seg, [](const Ranked &r, const LCx_Format_Decl *s) {
                return std::less<const LCx_Format_Decl *>()(r.Seg, s);
            });
            auto end = lo;
            while (end != hi && end->Seg == seg)
                ++end;
            hi = end;
        }
        if (lo == hi)
            continue;
        const double par = e->Par_2;
        auto it = std::upper_bound(lo, hi, par, [](double p, const Ranked &r) { return p < r.Par; });
        if (it != hi && it->Par - par < 2.0) {
            e->Next_Entry = it->E;
            continue;
        }
        // None after it: the first in the table's order not before it by
        // more than 1e-6.
        const Ranked *first = nullptr;
        for (auto r = lo; r != hi; ++r)
            if (r->Par > par - 1e-6 && (!first || r->Order < first->Order))
                first = &*r;
        if (first)
            e->Next_Entry = first->E;
    }
}

// The pieces of one group cut into loops at their crossings (the loops as
// polygons through the table's points, in the pieces' direction); false
// when the loops do not close or do not wind as the pieces did.
bool decompose(std::vector<Piece> &Pieces, const std::vector<int> &Group, std::vector<Piece> &Loops,
               int64_t &Work)
{
    using namespace TGF_Composition;
    std::vector<TGF_Contour *> copies;
    bool ok = true;
    double area = 0, scale = 0;
    for (int p : Group) {
        if (std::abs(Pieces[p].Weight) != 1) {
            ok = false; // a contour painted more than once among crossings
            break;
        }
        refine(Pieces[p]);
        TGF_Contour *x = lcxRing(Pieces[p].Poly);
        if (!x) {
            ok = false;
            break;
        }
        x->Closed = true;
        copies.push_back(x);
        area += Pieces[p].Area;
        scale += std::fabs(Pieces[p].Area);
        Work += static_cast<int64_t>(Pieces[p].Poly.size());
    }
    std::vector<Piece> made;
    if (ok) {
        std::vector<Swept> segs;
        // Each segment of a copy is an edge of its piece's polygon: the
        // segment's ZQ_Cnt (which the composition carries and never sets)
        // holds its place in segs, plus 1.
        for (int c = 0; c < static_cast<int>(copies.size()); c++) {
            int32_t at = 0;
            forSegments(copies[c]->UU.LCx_Data, [&](LCx_Format_Decl *s) {
                s->ZQ_Cnt = static_cast<int32_t>(segs.size() + 1);
                segs.push_back({s, c, at++, 0, 0, 0, 0});
            });
            const Piece &q = Pieces[Group[c]];
            if (static_cast<size_t>(at) == q.Edges.size() && q.Edges.size() == q.Poly.size())
                for (size_t i = segs.size() - static_cast<size_t>(at); i < segs.size(); i++)
                    segs[i].Tracked = true;
        }
        Composition_Table = nullptr;
        Last_Entry = nullptr;
        // Lines running along one another are moved apart a little first,
        // the segment of the earlier contour (or earlier along one).
        sweepPairs(segs, 0.01, Work, [](Swept &A, Swept &B) { Colinearity_Check(A.S, B.S); });
        for (TGF_Contour *c : copies) {
            Enter_Contour_Into_Table(c);
            Work += c->N;
        }
        // The crossings, the longer contour's segment first between two.
        sweepPairs(segs, 1e-6, Work, [&](Swept &A, Swept &B) {
            if (A.Copy != B.Copy && copies[B.Copy]->N > copies[A.Copy]->N)
                Segment_Intersection(B.S, A.S);
            else
                Segment_Intersection(A.S, B.S);
        });
        reorderTable(segs);
        for (Composition_Entry *e = Composition_Table; e; e = e->Link) {
            if (e->Drawn)
                continue;
            Piece q;
            push(q.Poly, e->Xp, e->Yp);
            Composition_Entry *cur = e;
            // The boundary as runs along the contours' segments: a step
            // from an entry to the next lies on the segment it leaves by.
            int runPiece = -1;
            int32_t runSeg = -1;
            double runT0 = 0, runT1 = 0;
            P2 runStart{e->Xp, e->Yp};
            bool tracked = true;
            auto closeRun = [&](P2 End) {
                if (runPiece >= 0)
                    q.Runs.push_back(bezPart(Pieces[runPiece].Segs[static_cast<size_t>(runSeg)], runT0, runT1,
                                             runStart, End));
                runPiece = -1;
                runStart = End;
            };
            for (;;) {
                cur->Drawn = true;
                Composition_Entry *from = cur;
                cur = cur->Next_Entry;
                Work++;
                if (!cur)
                    break;
                push(q.Poly, cur->Xp, cur->Yp);
                const int32_t tag = from->Seg_2 ? from->Seg_2->ZQ_Cnt : 0;
                if (tag <= 0 || static_cast<size_t>(tag) > segs.size() || segs[tag - 1].S != from->Seg_2 ||
                    !segs[tag - 1].Tracked || cur->Seg_1 != from->Seg_2) {
                    tracked = false;
                } else if (tracked) {
                    const Swept &g = segs[static_cast<size_t>(tag - 1)];
                    const int piece = Group[g.Copy];
                    const Along &a = Pieces[piece].Edges[static_cast<size_t>(g.At)];
                    const double t0 = a.T0 + from->Par_2 * (a.T1 - a.T0), t1 = a.T0 + cur->Par_1 * (a.T1 - a.T0);
                    if (runPiece != piece || runSeg != a.Seg || std::fabs(t0 - runT1) > 1e-9) {
                        closeRun({from->Xp, from->Yp});
                        runPiece = piece;
                        runSeg = a.Seg;
                        runT0 = t0;
                    }
                    runT1 = t1;
                }
                if (cur->Drawn)
                    break;
            }
            if (tracked && cur == e)
                closeRun({e->Xp, e->Yp});
            else
                q.Runs.clear(); // its polygon then
            if (cur != e)
                ok = false; // a loop that does not close
            shape(q);
            if (q.Poly.size() < 3 || q.Weight == 0 || !finitePoly(q.Poly))
                continue;
            made.push_back(std::move(q));
        }
        Delete_Composition_Table();
    }
    for (TGF_Contour *&c : copies)
        TGF_Dispose_Contour(c, 0);
    double loopArea = 0;
    for (const Piece &q : made)
        loopArea += q.Area;
    if (!ok || !(std::fabs(loopArea - area) <= 2e-3 * scale + 1e-9))
        return false;
    for (Piece &q : made)
        Loops.push_back(std::move(q));
    return true;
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

// Each piece's parent: the smallest piece that holds it (their boundaries
// meet nowhere now). The pieces by falling area; a grid of cells finds the
// pieces a sample point may lie in, and the piece placed last is tried
// first (it holds the next one in a stack of nested or equal contours).
void nest(std::vector<Piece> &Pieces, std::vector<int> &Order, int64_t &Work)
{
    Order.clear();
    for (int p = 0; p < static_cast<int>(Pieces.size()); p++)
        if (!Pieces[p].Dropped)
            Order.push_back(p);
    std::stable_sort(Order.begin(), Order.end(),
                     [&](int a, int b) { return std::fabs(Pieces[a].Area) > std::fabs(Pieces[b].Area); });
    if (Order.size() <= 24) {
        // Few: each against those placed before it, the smallest first
        // (the first that holds it is its parent).
        for (size_t i = 0; i < Order.size(); i++) {
            Piece &c = Pieces[Order[i]];
            const P2 s = sample(c);
            c.Parent = -1;
            for (size_t j = i; j-- > 0;) {
                Work++;
                const Piece &q = Pieces[Order[j]];
                if (boxWithin(c, q) && inside(q, s, Work)) {
                    c.Parent = Order[j];
                    break;
                }
            }
        }
        return;
    }
    std::vector<double> sizes;
    for (int p : Order)
        sizes.push_back(std::max(Pieces[p].X1 - Pieces[p].X0, Pieces[p].Y1 - Pieces[p].Y0));
    double cell = 1;
    if (!sizes.empty()) {
        std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
        cell = std::max(sizes[sizes.size() / 2] * 2, 1e-6);
    }
    std::unordered_map<uint64_t, std::vector<int>> cells;
    std::vector<int> wide;
    auto key = [](int64_t X, int64_t Y) { return (static_cast<uint64_t>(X) << 32) ^ (static_cast<uint64_t>(Y) & 0xffffffffu); };
    auto cellOf = [&](double V) { return static_cast<int64_t>(std::floor(std::max(std::min(V / cell, 1e15), -1e15))); };
    int last = -1;
    for (int p : Order) {
        Piece &c = Pieces[p];
        const P2 s = sample(c);
        int parent = -1;
        if (last >= 0 && boxWithin(c, Pieces[last]) && inside(Pieces[last], s, Work)) {
            parent = last;
        } else {
            std::vector<int> candidates = wide;
            auto at = cells.find(key(cellOf(s.X), cellOf(s.Y)));
            if (at != cells.end())
                candidates.insert(candidates.end(), at->second.begin(), at->second.end());
            double best = 0;
            for (int q : candidates) {
                Work++;
                if (q == last || !boxWithin(c, Pieces[q]))
                    continue;
                if ((parent < 0 || std::fabs(Pieces[q].Area) < best) && inside(Pieces[q], s, Work)) {
                    parent = q;
                    best = std::fabs(Pieces[q].Area);
                }
            }
        }
        c.Parent = parent;
        const int64_t x0 = cellOf(c.X0), x1 = cellOf(c.X1), y0 = cellOf(c.Y0), y1 = cellOf(c.Y1);
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > 64) {
            wide.push_back(p);
        } else {
            for (int64_t x = x0; x <= x1; x++)
                for (int64_t y = y0; y <= y1; y++)
                    cells[key(x, y)].push_back(p);
        }
        Work += (x1 - x0 + 1) * (y1 - y0 + 1);
        last = p;
    }
}

void zqAppend(std::vector<ZQ_Format_Point> &V, ZQ_Type K, double X, double Y)
{
    V.push_back({K, static_cast<float>(X), static_cast<float>(Y)});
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
    std::copy(V.begin(), V.end(), z->UU.ZQ_Data);
    z->Closed = true;
    TGF_MinMax_Contour(z);
    return z;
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
    if (!c && !P.Runs.empty()) {
        // A loop of the composition along the contours' segments.
        std::vector<ZQ_Format_Point> v;
        zqAppend(v, Start_Point, P.Runs.front().P[0].X, P.Runs.front().P[0].Y);
        for (const Bez &b : P.Runs) {
            if (b.Cubic) {
                zqAppend(v, Curve_Point, b.P[1].X, b.P[1].Y);
                zqAppend(v, Curve_Point, b.P[2].X, b.P[2].Y);
            }
            zqAppend(v, Corner_Point, b.P[3].X, b.P[3].Y);
        }
        TGF_Contour *z = zqContour(v);
        if (z && (P.Area > 0) != Ccw)
            reverseZQ(z);
        return z;
    }
    if (!c) {
        // A loop of the composition: its polygon's corners.
        std::vector<ZQ_Format_Point> v;
        const bool ccw = P.Area > 0;
        const size_t n = P.Poly.size();
        for (size_t i = 0; i <= n; i++) {
            const P2 &q = P.Poly[ccw == Ccw ? i % n : (n - i) % n];
            zqAppend(v, i == 0 ? Start_Point : Corner_Point, q.X, q.Y);
        }
        return zqContour(v);
    }
    // Poly runs as the piece counts; the source runs so unless reversed.
    const bool sourceCcw = (P.Area > 0) != P.Reversed;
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
    std::vector<P2> d(m);
    std::vector<double> len(m);
    for (size_t i = 0; i < m; i++) {
        const P2 &a = P[i], &b = P[(i + 1) % n];
        len[i] = std::hypot(b.X - a.X, b.Y - a.Y);
        d[i] = {(b.X - a.X) / len[i], (b.Y - a.Y) / len[i]};
    }
    auto right = [&](size_t i, size_t at) { return P2{P[at].X + W * d[i].Y, P[at].Y - W * d[i].X}; };
    // Where the two offsets about vertex k cross, with its parameters along
    // the incoming offset (from its nominal start) and the outgoing one.
    struct Cut {
        P2 I;
        double T, S;
        bool Ok;
    };
    auto cut = [&](size_t k) {
        const size_t in = (k + m - 1) % m, out = k % m;
        const P2 &a = d[in], &b = d[out];
        const double den = 1 + a.X * b.X + a.Y * b.Y;
        Cut c{{0, 0}, 0, 0, den > 1e-12};
        if (!c.Ok)
            return c;
        const P2 &v = P[k % n];
        c.I = {v.X + W * (a.Y + b.Y) / den, v.Y - W * (a.X + b.X) / den};
        const P2 s0 = right(in, in), b0 = right(out, k % n);
        c.T = ((c.I.X - s0.X) * a.X + (c.I.Y - s0.Y) * a.Y) / len[in];
        c.S = ((c.I.X - b0.X) * b.X + (c.I.Y - b0.Y) * b.Y) / len[out];
        return c;
    };
    // The join at vertex k; From the parameter along the incoming offset
    // where this side's run of it starts; returns that of the outgoing one.
    auto join = [&](size_t k, double From) {
        const size_t in = (k + m - 1) % m, out = k % m;
        const P2 &v = P[k % n];
        const P2 A = right(in, k % n), B = right(out, k % n);
        const Cut c = cut(k);
        const double dot = d[in].X * d[out].X + d[in].Y * d[out].Y;
        if (Turn[k % n] == 0 && c.Ok) {
            onCurve(V, Corner_Point, c.I.X, c.I.Y);
            return 0.0;
        }
        if (Turn[k % n] < 0) {
            if (c.Ok && c.T >= From && c.T <= 1 && c.S >= 0 && c.S <= 1) {
                onCurve(V, Corner_Point, c.I.X, c.I.Y);
                return c.S;
            }
            onCurve(V, Corner_Point, A.X, A.Y);
            onCurve(V, Corner_Point, v.X, v.Y);
            onCurve(V, Corner_Point, B.X, B.Y);
            return 0.0;
        }
        if (Join == 0 && c.Ok && 1 + dot >= 2 / (Limit * Limit)) {
            onCurve(V, Corner_Point, c.I.X, c.I.Y);
            return 0.0;
        }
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
    const Cut c0 = cut(0);
    const bool cut0 = Turn[0] < 0 && c0.Ok && c0.T >= 0 && c0.T <= 1 && c0.S >= 0 && c0.S <= 1;
    double from = cut0 ? c0.S : 0;
    for (size_t k = 1; k < n; k++)
        from = join(k, from);
    // (A parameter beyond the offset's end makes the cut fail.)
    join(0, cut0 && c0.T >= from ? from : 2.0);
}

// The polygon closed (back to its first point, where a round cap may end
// already) as a contour appended to Out; nothing for fewer than three points.
void closePolygon(std::vector<ZQ_Format_Point> &V, std::vector<TGF_Contour *> &Out)
{
    if (V.size() < 3)
        return;
    if (!(V.back().X == V.front().X && V.back().Y == V.front().Y))
        V.push_back({Corner_Point, V.front().X, V.front().Y});
    if (TGF_Contour *z = zqContour(V))
        Out.push_back(z);
}

// The pen's outline along a polyline of two or more points without repeats
// (Closed: its last point joined to its first): closed Bezier-kind polygons
// whose nonzero winding covers what the pen paints (the right side out, a
// cap, the left side back, a cap; a closed one two loops, the left one
// reversed), appended to Out.
void penOutline(const std::vector<P2> &L, bool Closed, double W, int32_t Cap, int32_t Join, double Limit,
                std::vector<TGF_Contour *> &Out)
{
    const size_t n = L.size();
    // Each vertex's turn: left (+1, a half turn counted so), right (-1),
    // straight on (0); the ends of an open line have none.
    std::vector<int> turn(n, 0);
    for (size_t k = Closed ? 0 : 1; k < (Closed ? n : n - 1); k++) {
        const P2 &p = L[(k + n - 1) % n], &v = L[k], &q = L[(k + 1) % n];
        const double ax = v.X - p.X, ay = v.Y - p.Y, bx = q.X - v.X, by = q.Y - v.Y;
        const double cross = ax * by - ay * bx, dot = ax * bx + ay * by;
        turn[k] = cross > 0 || (cross == 0 && dot < 0) ? 1 : cross < 0 ? -1 : 0;
    }
    std::vector<P2> back(L.rbegin(), L.rend());
    std::vector<int> backTurn(n);
    for (size_t k = 0; k < n; k++)
        backTurn[k] = -turn[n - 1 - k];
    if (Closed) {
        // Reversed, the closed line's vertices: back[0] is L[n - 1], whose
        // incoming segment there is L[0] to L[n - 1].
        std::vector<ZQ_Format_Point> v;
        penSide(L, turn, true, W, Join, Limit, v);
        closePolygon(v, Out);
        v.clear();
        penSide(back, backTurn, true, W, Join, Limit, v);
        closePolygon(v, Out);
        return;
    }
    std::vector<ZQ_Format_Point> v;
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
    closePolygon(v, Out);
}

} // namespace

bool PS_Region_Stroke(TGF_Contour *Path, bool Closed, double Half_Width, int32_t Cap, int32_t Join,
                      double Miter_Limit, const std::vector<double> &Dashes, double Dash_Offset,
                      std::vector<PS_Region_Piece> &Out, int64_t &Work)
{
    if (!Path || Path->Contour_Type != ZQ_Format || !(Half_Width > 0))
        return true;
    std::vector<P2> line;
    flattenBezier(Path, line);
    if (Closed && line.size() > 1 && samePoint(line.front(), line.back()))
        line.pop_back();
    if (line.size() < 2 || !finitePoly(line))
        return true; // a point: no pen stroke
    bool dashed = false;
    for (double d : Dashes) {
        if (!(d >= 0) || !std::isfinite(d))
            return true; // refused by setdash already
        dashed = dashed || d > 0;
    }
    std::vector<std::vector<P2>> pieces;
    if (dashed) {
        if (Closed)
            line.push_back(line.front());
        dashPieces(line, Dashes, Dash_Offset, pieces, Work);
        Closed = false;
    } else {
        pieces.push_back(line);
    }
    std::vector<TGF_Contour *> made;
    for (std::vector<P2> &p : pieces) {
        // Without repeated points (a dash may end where a vertex lies).
        p.erase(std::unique(p.begin(), p.end(), samePoint), p.end());
        if (Closed && p.size() > 1 && samePoint(p.front(), p.back()))
            p.pop_back();
        if (p.size() < 2)
            continue;
        penOutline(p, Closed, Half_Width, Cap, Join, Miter_Limit, made);
        Work += 10 + static_cast<int64_t>(p.size()) * 4;
    }
    for (TGF_Contour *c : made)
        Out.push_back({c, false});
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
    if (Contour->Contour_Type == ZQ_Format)
        flattenBezier(Contour, p.Poly);
    else
        flattenLC(Contour, p.Poly);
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

bool PS_Region_Build(std::vector<PS_Region_Piece> &Pieces, PS_Winding_Rule Rule, TGF_Contour *&Result,
                     int64_t &Work)
{
    Result = nullptr;
    std::vector<Piece> pieces;
    for (const PS_Region_Piece &in : Pieces) {
        Piece p;
        p.Source = in.Contour;
        p.Reversed = in.Reversed;
        if (in.Contour) {
            if (in.Contour->Contour_Type == ZQ_Format)
                flattenBezier(in.Contour, p.Poly, Coarse);
            else
                flattenLC(in.Contour, p.Poly, Coarse);
        }
        Work += static_cast<int64_t>(p.Poly.size());
        shape(p);
        if (p.Poly.size() < 3 || p.Weight == 0 || !finitePoly(p.Poly))
            p.Dropped = true; // no area (or no number): it paints nothing
        pieces.push_back(std::move(p));
    }
    // Contours painted again where they were (the same points) count once
    // more where the first is, and take no part in the crossings.
    if (pieces.size() > 1) {
        // By a hash of their points, equal ones next to one another (the
        // first of them in the order given first).
        std::vector<std::pair<uint64_t, int>> byHash;
        for (int p = 0; p < static_cast<int>(pieces.size()); p++)
            if (!pieces[p].Dropped)
                byHash.push_back({pointsHash(pieces[p]), p});
        std::sort(byHash.begin(), byHash.end());
        for (size_t a = 0; a < byHash.size();) {
            size_t e = a + 1;
            while (e < byHash.size() && byHash[e].first == byHash[a].first)
                e++;
            for (size_t i = a + 1; i < e; i++) {
                Piece &p = pieces[byHash[i].second];
                for (size_t j = a; j < i; j++) {
                    Piece &q = pieces[byHash[j].second];
                    Work += static_cast<int64_t>(p.Poly.size());
                    if (!q.Dropped && samePoints(q, p)) {
                        q.Weight += p.Weight;
                        p.Dropped = true;
                        break;
                    }
                }
            }
            a = e;
        }
        for (Piece &p : pieces)
            if (!p.Dropped && p.Weight == 0)
                p.Dropped = true;
    }
    findCrossings(pieces, Work);
    // The groups of crossing pieces cut into loops.
    std::vector<std::pair<int, std::vector<int>>> groups;
    {
        std::vector<std::pair<int, int>> member; // (group, piece)
        for (int p = 0; p < static_cast<int>(pieces.size()); p++)
            if (!pieces[p].Dropped && pieces[p].Group >= 0)
                member.push_back({pieces[p].Group, p});
        std::sort(member.begin(), member.end());
        for (const auto &m : member) {
            if (groups.empty() || groups.back().first != m.first)
                groups.push_back({m.first, {}});
            groups.back().second.push_back(m.second);
        }
    }
    std::vector<Piece> loops;
    for (auto &g : groups) {
        std::sort(g.second.begin(), g.second.end());
        if (!decompose(pieces, g.second, loops, Work)) {
            for (Piece &q : loops)
                TGF_Dispose_Contour(q.Source, 0);
            return false;
        }
    }
    for (auto &g : groups)
        for (int p : g.second)
            pieces[p].Dropped = true;
    for (Piece &q : loops)
        pieces.push_back(std::move(q));
    // The faces by the rule: a piece's inside winds as its parent's inside
    // and its own weight.
    std::vector<int> order;
    nest(pieces, order, Work);
    for (int p : order) {
        Piece &c = pieces[p];
        const int parentWinding = c.Parent >= 0 ? pieces[c.Parent].Winding : 0;
        c.Winding = parentWinding + c.Weight;
        c.Filled = ruleFills(Rule, c.Winding);
    }
    // The boundaries kept: where the fill changes. Each under the nearest
    // kept piece that holds it, counter-clockwise at an even depth.
    std::vector<int> keptParent(pieces.size(), -1), depth(pieces.size(), 0);
    std::vector<TGF_Contour *> out(pieces.size(), nullptr), lastChild(pieces.size(), nullptr);
    TGF_Contour *lastTop = nullptr;
    for (int p : order) {
        Piece &c = pieces[p];
        const bool parentFilled = c.Parent >= 0 && pieces[c.Parent].Filled;
        const int up = c.Parent < 0 ? -1 : (out[c.Parent] ? c.Parent : keptParent[c.Parent]);
        keptParent[p] = up;
        if (c.Filled == parentFilled)
            continue;
        depth[p] = up < 0 ? 0 : depth[up] + 1;
        TGF_Contour *o = output(c, depth[p] % 2 == 0);
        if (!o)
            continue;
        out[p] = o;
        if (up < 0) {
            (lastTop ? lastTop->Next_Contour[1] : Result) = o;
            lastTop = o;
        } else {
            (lastChild[up] ? lastChild[up]->Next_Contour[1] : out[up]->Next_Contour[0]) = o;
            lastChild[up] = o;
        }
    }
    // What is not kept goes.
    for (Piece &c : pieces)
        if (c.Source)
            TGF_Dispose_Contour(c.Source, 0);
    for (PS_Region_Piece &in : Pieces)
        in.Contour = nullptr;
    return true;
}
