// Point-in-contour and contour containment.
#include "tgf_insd.h"

#include <cmath>

#include "mth_misc.h"
#include "util_out.h"

#include <algorithm>
#include <vector>

// Tests whether points and whole contours lie inside a container contour. TGF_Inside filters by
// closedness and boxes, then picks by the inner contour's kind a function that takes sample points
// from it, all of which have to lie inside. A sample is decided by counting how often a ray from
// it crosses the container's edges, with straight chords in place of arcs. Small pairs use one
// random ray per sample; large ones, unless the container is LCx, use one sweep over sorted edges.
// Both ways draw alike from the shared Seed, so later tests see the same generator state.
uint32_t Seed = 0;
uint64_t TGF_Inside_Steps = 0;
// Compared with the number of samples times N of the container: 128 by 128 gives 16384 and is
// swept, 127 by 129 gives 16383 and is not. A negative value turns the sweep off.
int64_t TGF_Inside_Sweep_Threshold = 1 << 14;

void TGF_Inside_Reset_Seed() { Seed = 0; }

namespace {

// Actions by the areas of a segment's start (row) and end (column): 0
// nothing, 1 a crossing, 2 a crossing when the side changed, 3 decide by
// intersection with the ray, 4 the point lies on the contour.
const int Area_Change[9][9] = {
    {0, 0, 0, 1, 3, 1, 0, 0, 4}, {0, 0, 0, 3, 0, 0, 0, 0, 4}, {0, 0, 0, 1, 0, 4, 0, 0, 4},
    {1, 3, 1, 0, 0, 0, 0, 0, 4}, {3, 0, 0, 0, 0, 0, 0, 0, 4}, {1, 0, 4, 0, 0, 0, 0, 0, 4},
    {2, 2, 2, 2, 2, 2, 0, 4, 4}, {2, 2, 2, 2, 2, 2, 4, 0, 4}, {4, 4, 4, 4, 4, 4, 4, 4, 4}};

template <typename T> int32_t Side(T L) { return L < 0 ? -1 : (L > 0 ? 1 : 0); }

template <typename T> int32_t Area(T L1, T L2)
{
    // Codes the two signs as 3 * first + second, with negative 0, positive 1 and zero 2, which
    // gives the row and column numbers of Area_Change. Area(-2, 5) is 1; Area(0, 0) is 8, the
    // tested point itself.
    const int32_t base = L1 < 0 ? 0 : (L1 > 0 ? 3 : 6);
    return base + (L2 < 0 ? 0 : (L2 > 0 ? 1 : 2));
}

// 1 for a turn to the left from 1-2 towards 3, -1 for one to the right. On one line the position
// decides: with (0, 0) and (2, 0), a third point at x = 3 gives 1, at -1 gives -1 and at 1 gives
// 0, so 0 means on the segment.
template <typename T> int32_t CCW_T(T X1, T Y1, T X2, T Y2, T X3, T Y3)
{
    const T dx1 = X2 - X1, dy1 = Y2 - Y1, dx2 = X3 - X1, dy2 = Y3 - Y1;
    if (dx1 * dy2 > dy1 * dx2)
        return 1;
    if (dx1 * dy2 < dy1 * dx2)
        return -1;
    if (dx1 * dx2 < 0 || dy1 * dy2 < 0)
        return -1;
    if (dx1 * dx1 + dy1 * dy1 < dx2 * dx2 + dy2 * dy2)
        return 1;
    return 0;
}

// -1 for a true crossing, 1 for none, 0 when an end point of one segment lies on the other. The
// zeros are sorted out first, because a product with 0 would pass both sign tests below and come
// out as a crossing.
template <typename T> int32_t Intersect_T(T X1, T Y1, T X2, T Y2, T X3, T Y3, T X4, T Y4)
{
    const int32_t a = CCW_T(X1, Y1, X2, Y2, X3, Y3), b = CCW_T(X1, Y1, X2, Y2, X4, Y4);
    const int32_t c = CCW_T(X3, Y3, X4, Y4, X1, Y1), d = CCW_T(X3, Y3, X4, Y4, X2, Y2);
    if (a == 0 || b == 0 || c == 0 || d == 0)
        return 0;
    if (a * b > 0 || c * d > 0)
        return 1;
    return -1;
}

template <typename T> void Random_Vector_T(T &A, T &B)
{
    do {
        A = static_cast<T>(4 * static_cast<T>(MTH_Random(Seed)) - 2);
        // When A is small, B is moved outwards by 1, so one component has at least magnitude 1 and
        // the vector is never shorter than that. Draws of 0.6 and 0.3 give A = 0.4 and B = -0.4 -
        // 1 = -1.4. Each vector uses two draws.
        if (std::fabs(A) < 1) {
            B = static_cast<T>(2 * static_cast<T>(MTH_Random(Seed)) - 1);
            B = B < 0 ? B - 1 : B + 1;
        } else {
            B = static_cast<T>(4 * static_cast<T>(MTH_Random(Seed)) - 2);
        }
    } while (A == 0 && B == 0);
}

// The crossing test over the points that Next hands out one by one (false
// at the end).
template <typename T, typename Points> int32_t Crossing_Test(T Xp, T Yp, const TGF_Bounds &Bounds, Points &&Next)
{
    T A, B;
    Random_Vector_T(A, B);
    // C0 and CN make both line functions zero at the point. l1 tells the side of the line through
    // the ray, l2 the position along it, negative in the ray's direction.
    const T C0 = -(A * Xp + B * Yp), CN = B * Xp - A * Yp;
    const T w = static_cast<T>(Bounds.X_Max) - static_cast<T>(Bounds.X_Min);
    const T h = static_cast<T>(Bounds.Y_Max) - static_cast<T>(Bounds.Y_Min);
    // The vector is at least 1 long, so the ray ends at least 1.5 times the longer box side away,
    // beyond the diagonal of at most 1.42 times that side. This needs a point within the box: 100
    // by 60 gives D = 150 against a diagonal of about 117.
    const T D = static_cast<T>(1.5) * (w > h ? w : h);
    const T Xq = Xp + B * D, Yq = Yp - A * D;
    auto l1 = [&](T x, T y) { return A * x + B * y + C0; };
    auto l2 = [&](T x, T y) { return A * y - B * x + CN; };
    T x0, y0;
    // Each further point makes an edge with the one before. No edge leads from the last back to
    // the first, so a closed outline has to end on its start point. No points count as outside.
    if (!Next(x0, y0))
        return 0;
    int32_t oldSide = Side(l1(x0, y0));
    int32_t crossings = 0;
    bool on = false;
    T x1, y1;
    while (!on && Next(x1, y1)) {
        ++TGF_Inside_Steps;
        const T e1 = l1(x1, y1);
        const int32_t newSide = Side(e1);
        if (newSide != oldSide) {
            switch (Area_Change[Area(l1(x0, y0), l2(x0, y0))][Area(e1, l2(x1, y1))]) {
            case 1:
                ++crossings;
                break;
            case 2:
                if (oldSide != 0 && newSide != 0 && oldSide != newSide)
                    ++crossings;
                break;
            case 3: {
                // The signs alone leave open whether the edge passes ahead of the point or behind
                // it, so the ray segment itself decides; 0 means the point is on the edge.
                const int32_t r = Intersect_T(x0, y0, x1, y1, Xp, Yp, Xq, Yq);
                if (r == -1)
                    ++crossings;
                else if (r == 0)
                    on = true;
                break;
            }
            case 4:
                on = true;
                break;
            default:
                break;
            }
        }
        // Points on the line leave oldSide alone, so it holds the last real side: -1, 0, -1 is a
        // touch and counts nothing.
        if (newSide != 0)
            oldSide = newSide;
        x0 = x1;
        y0 = y1;
    }
    if (on)
        return 4;
    // An odd number of crossings means inside. The result is 4 or 0, with 4 also for a point on
    // the contour.
    return crossings % 2 ? 4 : 0;
}

bool Within(const TGF_Bounds &B, double X, double Y)
{
    return B.X_Min <= X && X <= B.X_Max && B.Y_Min <= Y && Y <= B.Y_Max;
}

template <typename Test> bool Samples_Inside(Test &&Each)
{
    // Keeps the smallest result and stops the caller's loop at the first 0. With results of 0 and
    // 4 only, true means every sample was inside or on the contour; no sample at all also gives
    // true.
    int32_t least = 4;
    Each([&least](int32_t r) {
        if (r < least)
            least = r;
        return least > 0;
    });
    return least > 2;
}

// The skeleton of a container as the point tests walk it: its points in
// order (the edges join consecutive points); false for a container whose
// points the sweep does not read.
bool Skeleton(const TGF_Contour *C1, std::vector<double> &X, std::vector<double> &Y)
{
    auto add = [&](double x, double y) {
        X.push_back(x);
        Y.push_back(y);
    };
    switch (C1->Contour_Type) {
    case ZQ_Format:
        // LC_Repr goes before ZQ_Data as in TGF_Point_Inside_ZQ; otherwise the sweep and the point
        // tests could see different outlines.
        if (C1->UU.LC_Repr) {
            for (const LC_Format_Decl *e = C1->UU.LC_Repr; e; e = e->Link)
                add(e->UU.U0.Dx, e->UU.U0.Dy);
        } else if (C1->UU.ZQ_Data) {
            for (int32_t i = 0; i < C1->N; ++i)
                add(C1->UU.ZQ_Data[i].X, C1->UU.ZQ_Data[i].Y);
        }
        return true;
    case LC_Format:
        for (const LC_Format_Decl *e = C1->UU.LC_Data; e; e = e->Link)
            add(e->UU.U0.Dx, e->UU.U0.Dy);
        return true;
    case L_Format:
        if (C1->UU.L_Data && C1->UU.L_Data->X && C1->UU.L_Data->Y)
            for (int32_t i = 0; i < C1->N; ++i)
                add(C1->UU.L_Data->X[i], C1->UU.L_Data->Y[i]);
        return true;
    default:
        return false;
    }
}

// Every sample (SX, SY, in the order the point tests take them) against the
// container C1 by one sweep in y over its edges, each sample counting the
// crossings of its horizontal ray with the edges its height meets: the work
// grows with the edges and samples, not their product. The answer of the
// point tests (whose ray is random: the parity does not depend on it), with
// their draws of the ray generator, so that what follows sees the same
// generator state: a sample outside C1's box ends the walk without a draw.
bool Swept_Samples_Inside(const TGF_Contour *C1, const std::vector<double> &SX, const std::vector<double> &SY)
{
    std::vector<double> X, Y;
    if (!Skeleton(C1, X, Y))
        return false;
    const size_t m = SX.size();
    std::vector<int32_t> result(m, 0);
    if (X.size() >= 2 && m > 0) {
        const size_t n = X.size() - 1;
        std::vector<size_t> edges(n), order(m);
        for (size_t i = 0; i < n; ++i)
            edges[i] = i;
        for (size_t i = 0; i < m; ++i)
            order[i] = i;
        auto low = [&](size_t e) { return std::min(Y[e], Y[e + 1]); };
        auto high = [&](size_t e) { return std::max(Y[e], Y[e + 1]); };
        // With edges by lower end and samples by height, next only moves forward and each edge
        // enters the active list at most once.
        std::sort(edges.begin(), edges.end(), [&](size_t a, size_t b) { return low(a) < low(b); });
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return SY[a] < SY[b]; });
        std::vector<size_t> active;
        size_t next = 0;
        for (const size_t k : order) {
            const double px = SX[k], py = SY[k];
            while (next < n && low(edges[next]) <= py)
                active.push_back(edges[next++]);
            bool odd = false, on = false;
            size_t keep = 0;
            for (size_t a = 0; a < active.size(); ++a) {
                const size_t e = active[a];
                ++TGF_Inside_Steps;
                // Heights only rise, so an edge with its top below this sample is out of reach for
                // the later ones, too, and is dropped by not being kept.
                if (high(e) < py)
                    continue; // passed for good
                active[keep++] = e;
                if (on)
                    continue;
                const double x0 = X[e], y0 = Y[e], x1 = X[e + 1], y1 = Y[e + 1];
                // Zero when the sample is on the edge's line; its height already lies within the
                // edge's, so the x range settles the rest.
                const double cross = (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0);
                if (cross == 0 && std::min(x0, x1) <= px && px <= std::max(x0, x1)) {
                    on = true;
                    continue;
                }
                // An end counts as above only when strictly so. A contour rising through a vertex
                // at py = 10, from 5 over 10 to 15, is then counted once, a peak at 10 not at all,
                // and a horizontal edge never gets to the division by y1 - y0.
                if ((y0 > py) != (y1 > py)) {
                    const double xi = x0 + (py - y0) * (x1 - x0) / (y1 - y0);
                    if (xi > px)
                        odd = !odd;
                }
            }
            active.resize(keep);
            result[k] = on || odd ? 4 : 0;
        }
    }
    for (size_t k = 0; k < m; ++k) {
        // Box, draw, result, in this order: a point test outside the box draws nothing, and one
        // inside draws before it knows its answer. In another order Seed would differ from the
        // point-by-point way.
        if (!Within(C1->Bounds, SX[k], SY[k]))
            return false;
        float a, b;
        Random_Vector_T(a, b);
        if (result[k] == 0)
            return false;
    }
    return true;
}

// The samples of one inner contour taken at once when the pair is large.
template <typename Collect> bool Sweep_Worth(const TGF_Contour *C1, int32_t Samples, Collect &&Each, bool &Result)
{
    const int64_t edges = C1->N > 0 ? C1->N : 0;
    // False means the caller has to test point by point, and Result is then untouched. LCx
    // containers go that way because Skeleton does not read them. The product is taken in 64 bits
    // against overflow.
    if (TGF_Inside_Sweep_Threshold < 0 || static_cast<int64_t>(Samples) * edges < TGF_Inside_Sweep_Threshold ||
        C1->Contour_Type == LCx_Format)
        return false;
    std::vector<double> sx, sy;
    sx.reserve(static_cast<size_t>(Samples));
    sy.reserve(static_cast<size_t>(Samples));
    Each([&](double x, double y) {
        sx.push_back(x);
        sy.push_back(y);
    });
    Result = Swept_Samples_Inside(C1, sx, sy);
    return true;
}

} // namespace

Boolean TGF_Point_Inside_Bounds(float Xp, float Yp, const TGF_Contour *C1) { return C1 && Within(C1->Bounds, Xp, Yp); }
Boolean TGF_Point_Inside_Bounds_D(double Xp, double Yp, const TGF_Contour *C1)
{
    return C1 && Within(C1->Bounds, Xp, Yp);
}

Boolean TGF_Outside_Bounds(const TGF_Contour *C1, const TGF_Contour *C2)
{
    // A null contour counts as outside. The comparisons below are strict, so boxes that only touch
    // are not outside each other, as with X up to 10 and X from 10 on.
    if (!C1 || !C2)
        return true;
    const TGF_Bounds &a = C1->Bounds, &b = C2->Bounds;
    return a.X_Max < b.X_Min || b.X_Max < a.X_Min || a.Y_Max < b.Y_Min || b.Y_Max < a.Y_Min;
}

Boolean TGF_Inside_Bounds(const TGF_Contour *C1, const TGF_Contour *C2)
{
    if (!C1 || !C2)
        return false;
    const TGF_Bounds &a = C1->Bounds, &b = C2->Bounds;
    // Shared borders are allowed, so equal boxes lie inside each other.
    return a.X_Min <= b.X_Min && b.X_Max <= a.X_Max && a.Y_Min <= b.Y_Min && b.Y_Max <= a.Y_Max;
}

Boolean TGF_L_Inside_L(const TGF_Contour *C1, const TGF_Contour *C2) { return TGF_Inside_Bounds(C1, C2); }

void Random_Vector(float &A, float &B) { Random_Vector_T(A, B); }
void Random_Vector_D(double &A, double &B) { Random_Vector_T(A, B); }
int32_t CCW(float X1, float Y1, float X2, float Y2, float X3, float Y3) { return CCW_T(X1, Y1, X2, Y2, X3, Y3); }
int32_t CCW_D(double X1, double Y1, double X2, double Y2, double X3, double Y3) { return CCW_T(X1, Y1, X2, Y2, X3, Y3); }
int32_t Intersect(float X1, float Y1, float X2, float Y2, float X3, float Y3, float X4, float Y4)
{
    return Intersect_T(X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}
int32_t Intersect_D(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4)
{
    return Intersect_T(X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}
int32_t Get_Side(float L) { return Side(L); }
int32_t Get_Side_D(double L) { return Side(L); }
int32_t Get_Area(float L1, float L2) { return Area(L1, L2); }
int32_t Get_Area_D(double L1, double L2) { return Area(L1, L2); }

namespace {
// The crossing test on a polygon of N points given by X(i) and Y(i).
template <typename GX, typename GY> int32_t Polygon_Test(float Xp, float Yp, const TGF_Bounds &Bounds, int32_t N, GX &&X, GY &&Y)
{
    int32_t i = 0;
    return Crossing_Test<float>(Xp, Yp, Bounds, [&](float &x, float &y) {
        if (i >= N)
            return false;
        x = X(i);
        y = Y(i);
        ++i;
        return true;
    });
}
} // namespace

// Bounds only sets the length of the ray here; the box itself is checked by TGF_Point_Inside_ZQ
// before the call.
int32_t TGF_Point_Inside_ZQ_Data(float Xp, float Yp, TGF_Bounds Bounds, const ZQ_Format_Point *Points, int32_t N)
{
    if (!Points || N <= 0)
        return 0;
    return Polygon_Test(Xp, Yp, Bounds, N, [Points](int32_t i) { return Points[i].X; },
                        [Points](int32_t i) { return Points[i].Y; });
}

int32_t TGF_Point_Inside_L_Data(float Xp, float Yp, TGF_Bounds Bounds, const L_Format_Decl *Data, int32_t N)
{
    if (!Data || !Data->X || !Data->Y || N <= 0)
        return 0;
    return Polygon_Test(Xp, Yp, Bounds, N, [Data](int32_t i) { return Data->X[i]; },
                        [Data](int32_t i) { return Data->Y[i]; });
}

int32_t TGF_Point_Inside_LC_Data(float Xp, float Yp, TGF_Bounds Bounds, const LC_Format_Decl *LC)
{
    if (!LC)
        return 0;
    // Each record gives one point, its Dx and Dy; the radius of a circle is not used, so an arc
    // counts as its chord.
    const LC_Format_Decl *e = LC;
    return Crossing_Test<float>(Xp, Yp, Bounds, [&](float &x, float &y) {
        if (!e)
            return false;
        x = e->UU.U0.Dx;
        y = e->UU.U0.Dy;
        e = e->Link;
        return true;
    });
}

int32_t TGF_Point_Inside_LCx_Data(double Xp, double Yp, TGF_Bounds Bounds, const LCx_Format_Decl *LCx)
{
    if (!LCx)
        return 0;
    const LCx_Format_Decl *s = LCx;
    bool start = true;
    // Hands out the start of the first segment and then the end of each, so a ring of 3 segments
    // gives 4 points. The walk ends at null or on coming back to LCx.
    return Crossing_Test<double>(Xp, Yp, Bounds, [&](double &x, double &y) {
        if (start) {
            x = s->Xa;
            y = s->Ya;
            start = false;
            return true;
        }
        if (!s)
            return false;
        x = s->Xe;
        y = s->Ye;
        s = s->Link[0];
        if (s == LCx)
            s = nullptr;
        return true;
    });
}

int32_t TGF_Point_Inside_ZQ(float Xp, float Yp, TGF_Contour *C1)
{
    // A point outside the box is answered without a ray and so without a draw from Seed.
    if (!C1 || !TGF_Point_Inside_Bounds(Xp, Yp, C1))
        return 0;
    if (C1->UU.LC_Repr)
        return TGF_Point_Inside_LC_Data(Xp, Yp, C1->Bounds, C1->UU.LC_Repr);
    return TGF_Point_Inside_ZQ_Data(Xp, Yp, C1->Bounds, C1->UU.ZQ_Data, C1->N);
}

int32_t TGF_Point_Inside_LC(float Xp, float Yp, TGF_Contour *C1)
{
    if (!C1 || !TGF_Point_Inside_Bounds(Xp, Yp, C1))
        return 0;
    return TGF_Point_Inside_LC_Data(Xp, Yp, C1->Bounds, C1->UU.LC_Data);
}

int32_t TGF_Point_Inside_L(float Xp, float Yp, TGF_Contour *C1)
{
    if (!C1 || !TGF_Point_Inside_Bounds(Xp, Yp, C1))
        return 0;
    return TGF_Point_Inside_L_Data(Xp, Yp, C1->Bounds, C1->UU.L_Data, C1->N);
}

int32_t TGF_Point_Inside_LCx(double Xp, double Yp, TGF_Contour *C1)
{
    if (!C1 || !TGF_Point_Inside_Bounds_D(Xp, Yp, C1))
        return 0;
    return TGF_Point_Inside_LCx_Data(Xp, Yp, C1->Bounds, C1->UU.LCx_Data);
}

int32_t TGF_Point_Inside_Contour(float Xp, float Yp, TGF_Contour *C1)
{
    if (!C1)
        return 0;
    switch (C1->Contour_Type) {
    case ZQ_Format:
        return TGF_Point_Inside_ZQ(Xp, Yp, C1);
    case LC_Format:
        return TGF_Point_Inside_LC(Xp, Yp, C1);
    case L_Format:
        return TGF_Point_Inside_L(Xp, Yp, C1);
    case LCx_Format:
        // LCx containers have their own test in double; this float entry only reports the call and
        // answers outside.
        utilOutputText(" FATAL ERROR TGF_INSIDE use TGF_Point_Inside_LCx\n");
        return 0;
    default:
        return 0;
    }
}

Boolean TGF_ZQ_Data_Inside_Contour(TGF_Contour *C1, const ZQ_Format_Point *Points, int32_t N)
{
    if (!Points)
        return false;
    // Holds an answer only when Sweep_Worth returns true; a null container goes to the point
    // tests, which give 0 for it.
    bool swept = false;
    if (C1 && Sweep_Worth(C1, N, [&](auto &&Add) {
            for (int32_t i = 0; i < N; ++i)
                Add(Points[i].X, Points[i].Y);
        }, swept))
        return swept;
    return Samples_Inside([&](auto &&Take) {
        for (int32_t i = 0; i < N; ++i)
            if (!Take(TGF_Point_Inside_Contour(Points[i].X, Points[i].Y, C1)))
                return;
    });
}

Boolean TGF_L_Data_Inside_Contour(TGF_Contour *C1, const L_Format_Decl *Data, int32_t N)
{
    if (!Data || !Data->X || !Data->Y)
        return false;
    bool swept = false;
    if (C1 && Sweep_Worth(C1, N, [&](auto &&Add) {
            for (int32_t i = 0; i < N; ++i)
                Add(Data->X[i], Data->Y[i]);
        }, swept))
        return swept;
    return Samples_Inside([&](auto &&Take) {
        for (int32_t i = 0; i < N; ++i)
            if (!Take(TGF_Point_Inside_Contour(Data->X[i], Data->Y[i], C1)))
                return;
    });
}

Boolean TGF_LC_Data_Inside_Contour(TGF_Contour *C1, const LC_Format_Decl *LC)
{
    if (!LC)
        return false;
    int32_t samples = 0;
    // The cap keeps the count within int32_t. It only weighs the work and reserves space, so
    // records skipped below may be included.
    for (const LC_Format_Decl *e = LC; e && samples < (1 << 30); e = e->Link)
        ++samples;
    bool swept = false;
    if (C1 && Sweep_Worth(C1, samples, [&](auto &&Add) {
            float x = LC->UU.U0.Dx, y = LC->UU.U0.Dy;
            Add(x, y);
            for (const LC_Format_Decl *e = LC->Link; e; e = e->Link) {
                if (e->L_C != LC_Line && e->L_C != LC_Circle)
                    continue;
                const float xe = e->UU.U0.Dx, ye = e->UU.U0.Dy;
                // The sample lies 1 percent along the chord: from (0, 0) to (100, 50) it is (1,
                // 0.5). The loop for the point tests below has to take the same points in the same
                // order, or the two ways could answer and draw differently.
                Add(x + 0.01f * (xe - x), y + 0.01f * (ye - y));
                x = xe;
                y = ye;
            }
        }, swept))
        return swept;
    return Samples_Inside([&](auto &&Take) {
        float x = LC->UU.U0.Dx, y = LC->UU.U0.Dy;
        if (!Take(TGF_Point_Inside_Contour(x, y, C1)))
            return;
        for (const LC_Format_Decl *e = LC->Link; e; e = e->Link) {
            if (e->L_C != LC_Line && e->L_C != LC_Circle)
                continue;
            const float xe = e->UU.U0.Dx, ye = e->UU.U0.Dy;
            if (!Take(TGF_Point_Inside_Contour(x + 0.01f * (xe - x), y + 0.01f * (ye - y), C1)))
                return;
            x = xe;
            y = ye;
        }
    });
}

Boolean TGF_LCx_Data_Inside_Contour(TGF_Contour *C1, const LCx_Format_Decl *LCx)
{
    if (!LCx || !C1 || C1->Contour_Type != LCx_Format)
        return false;
    if (TGF_Point_Inside_LCx(LCx->Xa, LCx->Ya, C1) == 0)
        return false;
    return Samples_Inside([&](auto &&Take) {
        const LCx_Format_Decl *s = LCx;
        do {
            // Two samples per segment, at 99 percent and at the middle of the chord: for x from 0
            // to 100 these are 99 and 50. The start of the first segment was tested above.
            if (!Take(TGF_Point_Inside_LCx(s->Xa + 0.99 * (s->Xe - s->Xa), s->Ya + 0.99 * (s->Ye - s->Ya), C1)))
                return;
            if (!Take(TGF_Point_Inside_LCx((s->Xa + s->Xe) / 2, (s->Ya + s->Ye) / 2, C1)))
                return;
            s = s->Link[0];
        } while (s && s != LCx);
    });
}

Boolean TGF_ZQ_Inside_Contour(TGF_Contour *C1, TGF_Contour *C2)
{
    // Also true for a null contour, so C2 can be read below.
    if (TGF_Outside_Bounds(C1, C2))
        return false;
    if (C2->UU.LC_Repr)
        return TGF_LC_Data_Inside_Contour(C1, C2->UU.LC_Repr);
    return TGF_ZQ_Data_Inside_Contour(C1, C2->UU.ZQ_Data, C2->N);
}

Boolean TGF_LC_Inside_Contour(TGF_Contour *C1, TGF_Contour *C2)
{
    return !TGF_Outside_Bounds(C1, C2) && TGF_LC_Data_Inside_Contour(C1, C2->UU.LC_Data);
}

Boolean TGF_L_Inside_Contour(TGF_Contour *C1, TGF_Contour *C2)
{
    return !TGF_Outside_Bounds(C1, C2) && TGF_L_Data_Inside_Contour(C1, C2->UU.L_Data, C2->N);
}

Boolean TGF_LCx_Inside_Contour(TGF_Contour *C1, TGF_Contour *C2)
{
    return !TGF_Outside_Bounds(C1, C2) && TGF_LCx_Data_Inside_Contour(C1, C2->UU.LCx_Data);
}

Boolean TGF_Inside(TGF_Contour *C1, TGF_Contour *C2)
{
    // An open C1 contains nothing, and an inner box that sticks out settles the answer with no ray
    // drawn.
    if (!C1 || !C2 || !C1->Closed || !TGF_Inside_Bounds(C1, C2))
        return false;
    switch (C2->Contour_Type) {
    case ZQ_Format:
        return TGF_ZQ_Inside_Contour(C1, C2);
    case LC_Format:
        return TGF_LC_Inside_Contour(C1, C2);
    case L_Format:
        return TGF_L_Inside_Contour(C1, C2);
    case LCx_Format:
        return TGF_LCx_Inside_Contour(C1, C2);
    // PP and NB contours have no sampling function here and are never reported as inside.
    default:
        return false;
    }
}
