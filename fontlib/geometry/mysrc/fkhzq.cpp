// Contour header of a ZQ outline: full rebuild from the labels with nesting
// and rotation sense, address update, contour queries, and the start move of
// contours that begin with a curve.
#include "zqkern.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

extern "C" {

static inline void putsplit(ZqA1<shortint> H, integer w, integer v)
{
    integer hi = (v - 1) / 2048;
    H(w) = (shortint)hi;
    H(w + 1) = (shortint)(v - 2048 * hi);
}

static inline integer getsplit(ZqA1<shortint> H, integer w) { return 2048 * H(w) + H(w + 1); }

// v / f rounded half away from zero, within the 16-bit range (an undefined
// value its bottom). Inside the range the rounding is the truncation, one
// step further out when the fraction is a half or more; the fraction is
// exact (the truncation has the value's sign and at least half its
// magnitude, or is 0).
static inline shortint scaled16(real v, real f)
{
    const real u = f == 1.f ? v : v / f;
    if (!(u > -32768.f)) return -32768;
    if (u > 32767.f) return 32767;
    integer t = (integer)u;
    const real d = u - (real)t;
    if (d >= 0.5f)
        ++t;
    else if (d <= -0.5f)
        --t;
    return (shortint)t;
}

// An edge's term of the crossing count of the ray from (px, py) to the
// left: 1 when its ends (xi, yi) and (xj, yj) lie strictly on opposite sides
// of the ray's line and the point lies left of it (by the sign of a cross
// product when an end lies right of the point), or when it starts on the
// line left of the point between neighbours on different sides (below, or
// on or above: the next point and the one before, at yprev), unless
// mayStart is false (the start counted apart).
static inline integer edgeTerm(real xi, real yi, real xj, real yj, bool mayStart, real yprev, real px, real py)
{
    if ((yi < py && yj > py) || (yi > py && yj < py)) {
        if (xi < px && xj < px) return 1;
        const real sv = (px - xi) * (yj - yi) - (xj - xi) * (py - yi);
        return (yj > yi && sv > 0.f) || (yj < yi && sv < 0.f);
    }
    return yi == py && xi < px && mayStart && ((yj >= py && yprev < py) || (yj < py && yprev >= py));
}

// The parity of the crossings of the ray from (px, py) to the left with the
// edges of the closed contour a..e (1-based): true when odd, that is inside.
// Each edge counts as edgeTerm says, the first point on the line between
// its neighbours a + 1 and e - 1 (e repeats a).
// Most edges neither cross the line nor start on it: blocks of four edges
// are tested at once for either, and only the flagged ones are looked at
// edge by edge (the same tests as the plain loop, the count the same).
static inline bool insideOdd(const real *x, const real *y, integer a, integer e, real px, real py)
{
    ZqA1<const real> X{x}, Y{y};
    integer n = 0;
    integer first = a;
    if (Y(a) == py && X(a) < px) {
        real yn = Y(a + 1), yp = Y(e - 1);
        if ((yn >= py && yp < py) || (yn < py && yp >= py)) ++n;
        first = a + 1;
    }
    auto edge = [&](integer i) { n += edgeTerm(X(i), Y(i), X(i + 1), Y(i + 1), i > a, Y(i > a ? i - 1 : a), px, py); };
    integer i = first;
#ifdef __SSE2__
    // Edges i..i+3 join Y(i)..Y(i+4): a lane is flagged when its edge
    // crosses the line strictly or starts on it (comparisons with an
    // undefined coordinate are false, as in the plain tests).
    const __m128 q = _mm_set1_ps(py);
    for (; i + 4 <= e; i += 4) {
        const __m128 u = _mm_loadu_ps(y + (i - 1)), v = _mm_loadu_ps(y + i);
        const __m128 cross = _mm_or_ps(_mm_and_ps(_mm_cmplt_ps(u, q), _mm_cmpgt_ps(v, q)),
                                       _mm_and_ps(_mm_cmpgt_ps(u, q), _mm_cmplt_ps(v, q)));
        unsigned bits = (unsigned)_mm_movemask_ps(_mm_or_ps(cross, _mm_cmpeq_ps(u, q)));
        while (bits) {
            edge(i + (integer)__builtin_ctz(bits));
            bits &= bits - 1;
        }
    }
#endif
    for (; i < e; ++i) edge(i);
    return n % 2 == 1;
}

// The values of a block of four edges: x0, y0, x1, y1 (their ends) and the
// y of the point before the first (for the contour's first point, the
// point before its end), four of each.
constexpr size_t Band_Block = 20;

// insideOdd's count over some of its edges, blocks b0..b1 - 1 of four (an
// undefined lane adds nothing): edgeTerm's tests and arithmetic, four
// edges at a time.
static inline integer bandTerms(const real *blocks, integer b0, integer b1, real px, real py)
{
    integer n = 0;
#ifdef __SSE2__
    const __m128 P = _mm_set1_ps(px), Q = _mm_set1_ps(py), zero = _mm_setzero_ps();
    for (const real *e = blocks + Band_Block * (size_t)b0, *end = blocks + Band_Block * (size_t)b1; e < end; e += Band_Block) {
        const __m128 xi = _mm_loadu_ps(e), yi = _mm_loadu_ps(e + 4), xj = _mm_loadu_ps(e + 8), yj = _mm_loadu_ps(e + 12),
                     yprev = _mm_loadu_ps(e + 16);
        const __m128 cross = _mm_or_ps(_mm_and_ps(_mm_cmplt_ps(yi, Q), _mm_cmpgt_ps(yj, Q)),
                                       _mm_and_ps(_mm_cmpgt_ps(yi, Q), _mm_cmplt_ps(yj, Q)));
        const __m128 bothLeft = _mm_and_ps(_mm_cmplt_ps(xi, P), _mm_cmplt_ps(xj, P));
        const __m128 sv = _mm_sub_ps(_mm_mul_ps(_mm_sub_ps(P, xi), _mm_sub_ps(yj, yi)),
                                     _mm_mul_ps(_mm_sub_ps(xj, xi), _mm_sub_ps(Q, yi)));
        const __m128 bySign = _mm_or_ps(_mm_and_ps(_mm_cmpgt_ps(yj, yi), _mm_cmpgt_ps(sv, zero)),
                                        _mm_and_ps(_mm_cmplt_ps(yj, yi), _mm_cmplt_ps(sv, zero)));
        const __m128 onLine = _mm_and_ps(_mm_cmpeq_ps(yi, Q), _mm_cmplt_ps(xi, P));
        const __m128 sides = _mm_or_ps(_mm_and_ps(_mm_cmpge_ps(yj, Q), _mm_cmplt_ps(yprev, Q)),
                                       _mm_and_ps(_mm_cmplt_ps(yj, Q), _mm_cmpge_ps(yprev, Q)));
        const unsigned bits = (unsigned)_mm_movemask_ps(
            _mm_or_ps(_mm_and_ps(cross, _mm_or_ps(bothLeft, bySign)), _mm_and_ps(onLine, sides)));
        n += (integer)((0x4332322132212110ull >> (4 * bits)) & 15u);
    }
#else
    for (integer q = 4 * b0; q < 4 * b1; ++q) {
        const real *e = blocks + Band_Block * (size_t)(q / 4) + q % 4;
        n += edgeTerm(e[0], e[4], e[8], e[12], true, e[16], px, py);
    }
#endif
    return n;
}

int inaus4_(real *x, real *y, integer *koanf, integer *koend, real *x0, real *y0,
            integer *ixaus)
{
    integer a = *koanf, e = *koend;
    real px = *x0, py = *y0;
    *ixaus = 1;
    if (e <= a) return 0;
    if (x[a - 1] != x[e - 1] || y[a - 1] != y[e - 1]) return 0;
    if (insideOdd(x, y, a, e, px, py)) *ixaus = -1;
    return 0;
}

int drsinn_(shortint *k, real *x, real *y, integer *koanf, integer *koend, real *dreh,
            integer *ista)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    integer a = *koanf, e = *koend;
    if (a >= e) {
        *ista = 2;
        return 0;
    }
    if (std::fabs(X(a) - X(e)) > 0.01f || std::fabs(Y(a) - Y(e)) > 0.01f) {
        *ista = 1;
        return 0;
    }
    double s = 0.;
    for (integer i = a; i < e; ++i) {
        if (K(i) < 0) continue;
        integer j = i + 1;
        if (K(j) < 0 && j + 1 <= e) j = i + 2;
        s += (double)X(i) * Y(j) - (double)X(j) * Y(i);
    }
    *dreh = s < 0. ? -1.f : 1.f;
    *ista = 0;
    return 0;
}

// Nesting with at most lim sample points per contour: contained when more
// than half of them lie inside, or with all every one of them (the test
// then stops at the first outside, and a contour without samples counts as
// inside every closed contour whose box overlaps its own).
// The contours whose boxes may overlap a box: a grid of cells over the
// outline's box, each contour listed in the cells its box covers (contours
// over many cells in a list of their own), so that the nesting test of many
// disjoint contours does not compare every pair.
namespace {
struct BoxGrid {
    integer g = 1, x0 = 0, y0 = 0, w = 1, h = 1;
    // The contours of cell c: list[at[c]] to list[at[c + 1]] (one array
    // for all cells, filled by counting first).
    std::vector<integer> at, list, wide;
    // The contours in cells, each once; the boxes of the wide contours, by
    // side (x0, x1, y0, y1 of each in turn, eight at a time).
    std::vector<integer> celled;
    std::vector<shortint> wideBox;
    integer cx(integer v) const { return (integer)(((long long)(v - x0) * g) / w); }
    integer cy(integer v) const { return (integer)(((long long)(v - y0) * g) / h); }
};

// A contour's box as the header holds it (scaled words).
struct HeadBox {
    shortint x0, x1, y0, y1;
};
} // namespace

// A contour as the header build's pass over its points finds it: its
// exact ranges, whether all of its coordinates are finite (the nesting test
// reads these), its point count, rotation sense and whether it ends where
// it begins.
struct ContourPass {
    real x0, x1, y0, y1;
    integer cnt;
    shortint sense;
    char fin, closed;
};

// The work areas of the nesting test, kept from one outline to the next
// (an export builds the header of every glyph of a font).
namespace {
struct NestWork {
    std::vector<integer> start, count, seen, cand, pick;
    std::vector<char> open;
    std::vector<HeadBox> box;
    std::vector<real> sx, sy;
    // The samples within a contour's ranges, by blocks of four.
    std::vector<unsigned> picked;
    // The contours' ranges when the caller has none (1-based).
    std::vector<ContourPass> own;
    // The header build's pass over the contours (1-based).
    std::vector<ContourPass> pass;
    // Equal contours: each one's first equal (itself for the first) and,
    // of a first, how many there are; the contours by a key of their
    // points.
    std::vector<integer> first, mult;
    std::vector<std::pair<uint64_t, integer>> keys;
    // The counts of the nesting, and the containment forest: each
    // contour's place in it, its parent (0 at the top) and how many
    // contours its ancestors are.
    std::vector<integer> kcount, rank, parent, above, order;
    std::vector<char> forest;
    std::vector<double> area;
    BoxGrid grid;
    // What the nesting test reads of each contour (1-based; see nesting).
    struct Target {
        real x0, x1, y0, y1;
        integer bands, tests;
        bool fin, shut;
    };
    std::vector<Target> target;
    // The band indexes of long closed contours tested often (from 1; 0
    // stands for none): a contour's y range cut into nb bands of equal
    // height, band c listing the edges whose y range meets it, in blocks
    // at[c] to at[c + 1] (bandAt from at, one array for all contours).
    struct Bands {
        real y0, y1, scale;
        integer nb;
        size_t at;
    };
    std::vector<Bands> bands;
    std::vector<integer> bandAt, fill;
    // The bands' edges in blocks of four (Band_Block values each).
    std::vector<real> blocks;
};
NestWork &nestWork()
{
    static NestWork w;
    return w;
}

// A contour's points as a key: equal points give equal keys (0 and -0 alike,
// as they compare).
uint64_t pointsKey(const real *x, const real *y, integer first, integer cnt)
{
    uint64_t h = 0x9E3779B97F4A7C15ull ^ (uint64_t)cnt;
    auto mix = [&](real v) {
        uint32_t b = 0;
        if (v != 0.f) std::memcpy(&b, &v, sizeof b);
        h ^= b + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9ull;
    };
    for (integer p = first; p < first + cnt; ++p) {
        mix(x[p - 1]);
        mix(y[p - 1]);
    }
    return h ^ (h >> 31);
}

bool samePoints(const real *x, const real *y, integer a, integer b, integer cnt)
{
    for (integer p = 0; p < cnt; ++p)
        if (!(x[a + p - 1] == x[b + p - 1] && y[a + p - 1] == y[b + p - 1])) return false;
    return true;
}
} // namespace

// Beyond this many contours whose boxes overlap its own, a contour's nesting
// is the count of its ancestors in the containment forest (each contour
// under the smallest one that holds it) instead of a test against each of
// them: nested contours hold what the contours inside them hold, so the two
// agree where contours do not cross; a stack or a pile of thousands of
// contours costs no square. No glyph comes near it.
constexpr integer Nest_Exact_Candidates = 256;

// Beyond this many edges, a closed contour tested for nesting more than
// Nest_Band_Tests times gets a band index: the edges met by a sample's line
// are found in its band instead of a pass over all of them.
constexpr integer Nest_Band_Edges = 12;
constexpr integer Nest_Band_Tests = 4;
// Edges per band (by their count), and the most entries per edge the bands
// may hold in all (beyond it, insideOdd).
constexpr integer Nest_Band_Div = 3;
constexpr integer Nest_Band_Fill = 8;

// The exact x and y ranges of every contour's points (1-based by contour),
// when the caller has them, and whether all of a contour's coordinates are
// finite. A sample left of a contour's smallest x, or below or above its y
// range, is outside it without a crossing count (no edge crosses its line,
// none lies left of it: the count is 0). So is a sample right of its largest
// x when every coordinate is finite: every vertex then lies left of the
// sample, so the count is, to its parity, the number of edges whose ends lie
// on different sides of the sample's line (below it, or on or above it): a
// strict crossing is such an edge, and a run of vertices on the line counts
// one for each such edge at its two ends. A closed contour changes sides an
// even number of times, so the count is even.
// Contours with equal points hold each other alike: only the first of them
// is tested, the others counted with it.
static void nesting(real *x, real *y, integer istrt, shortint *khead, integer ianzko, integer lim,
                    bool all = false, const ContourPass *ranges = nullptr)
{
    ZqA1<shortint> H{khead};
    NestWork &w = nestWork();
    // Start point, point count, openness and box of every contour, before
    // the loop writes its counts where the openness mark was.
    const size_t n1 = (size_t)ianzko + 1;
    w.start.resize(n1), w.count.resize(n1), w.open.resize(n1), w.box.resize(n1);
    if (!ranges && w.own.size() < n1) w.own.resize(n1);
    for (integer j = 1, fj = istrt + 1; j <= ianzko; ++j) {
        const integer nj = H(6 * j - 3);
        w.start[(size_t)j] = fj;
        w.count[(size_t)j] = nj;
        if (!ranges) {
            real lx = x[fj - 1], hx = lx, ly = y[fj - 1], hy = ly;
            real bad = (lx - lx) + (ly - ly);
            for (integer p = fj + 1; p < fj + nj; ++p) {
                lx = std::min(lx, x[p - 1]);
                hx = std::max(hx, x[p - 1]);
                ly = std::min(ly, y[p - 1]);
                hy = std::max(hy, y[p - 1]);
                bad += (x[p - 1] - x[p - 1]) + (y[p - 1] - y[p - 1]);
            }
            ContourPass &o = w.own[(size_t)j];
            o.x0 = lx, o.x1 = hx, o.y0 = ly, o.y1 = hy;
            o.fin = bad == 0.f;
        }
        fj += nj;
        w.open[(size_t)j] = H(6 * j) == -2;
        w.box[(size_t)j] = HeadBox{H(6 * j - 2), H(6 * j - 1), H(6 * j + 1), H(6 * j + 2)};
    }
    const ContourPass *rg = ranges ? ranges : w.own.data();
    const integer *start = w.start.data(), *count = w.count.data();
    const char *open = w.open.data();
    const HeadBox *box = w.box.data();
    // (Room for whole blocks of four samples.)
    const size_t room = lim > 0 ? ((size_t)lim + 3) / 4 * 4 : 0;
    if (w.sx.size() < room) w.sx.resize(room), w.sy.resize(room), w.pick.resize(room), w.picked.resize(room / 4);
    real *sx = w.sx.data(), *sy = w.sy.data();
    integer *pick = w.pick.data();
    unsigned *picked = w.picked.data();
    // The sample points of one contour, the same for every other contour.
    integer sampled = 0, ntest = 0, need = 0;
    auto sample = [&](integer i) {
        if (sampled == i) return;
        sampled = i;
        const integer ai = start[i], ipu = count[i] - 1;
        ntest = ipu < lim ? ipu : lim;
        need = ntest / 2;
        for (integer s = 0; s < ntest; ++s) {
            const integer p = ai + zqNestSample(s, ipu, ntest);
            sx[s] = x[p - 1];
            sy[s] = y[p - 1];
        }
    };
    // What the test of a sample against contour j reads: its exact ranges
    // (the largest x only when every coordinate is finite), whether it is
    // closed, and its band index: -1 until it is made, after the contour's
    // first Nest_Band_Tests tests that count crossings; 0 for none (too few
    // edges, a y that is not finite, or edges that would fill the bands
    // many times over: insideOdd counts them all).
    w.target.resize(n1);
    for (integer j = 1; j <= ianzko; ++j) {
        const integer aj = start[j], ej = aj + count[j] - 1;
        const bool shut = ej > aj && x[aj - 1] == x[ej - 1] && y[aj - 1] == y[ej - 1];
        w.target[(size_t)j] = NestWork::Target{rg[j].x0, rg[j].x1, rg[j].y0, rg[j].y1,
                                               shut && count[j] > Nest_Band_Edges ? -1 : 0, 0, rg[j].fin != 0, shut};
    }
    w.bands.clear(), w.bands.push_back({0.f, 0.f, 0.f, 0, 0});
    w.bandAt.clear();
    w.blocks.clear();
    // The band of y (within the contour's range): monotone in y (a
    // difference and a product by a positive scale keep their order), so a
    // y within an edge's range lies in a band between those of its ends.
    auto bandIn = [](const NestWork::Bands &b, real v) {
        const real t = (v - b.y0) * b.scale;
        return t < (real)b.nb ? (integer)t : b.nb - 1;
    };
    auto makeBands = [&](integer j) {
        const integer aj = start[j], ej = aj + count[j] - 1, edges = ej - aj;
        real y0 = y[aj - 1], y1 = y0;
        for (integer p = aj; p <= ej; ++p) {
            const real v = y[p - 1];
            if (!std::isfinite(v)) return 0;
            y0 = std::min(y0, v), y1 = std::max(y1, v);
        }
        NestWork::Bands b{y0, y1, 0.f, y1 > y0 ? std::max<integer>(1, edges / Nest_Band_Div) : 1, w.bandAt.size()};
        b.scale = y1 > y0 ? (real)b.nb / (y1 - y0) : 0.f;
        // Each edge in the bands from its lower end's to its upper end's:
        // the entries in all first, then each band's count, then the
        // entries. A band's entries take blocks of four, each block the
        // four edges' x0, y0, x1, y1 and y of the point before, four of
        // each (the lanes left over undefined: they add nothing).
        size_t total = 0;
        for (integer i = aj; i < ej; ++i) {
            const real u = y[i - 1], v = y[i];
            total += (size_t)(bandIn(b, std::max(u, v)) - bandIn(b, std::min(u, v)) + 1);
        }
        if (total > (size_t)edges * Nest_Band_Fill) return 0;
        w.fill.assign((size_t)b.nb, 0);
        for (integer i = aj; i < ej; ++i) {
            const real u = y[i - 1], v = y[i];
            for (integer c = bandIn(b, std::min(u, v)), c1 = bandIn(b, std::max(u, v)); c <= c1; ++c) ++w.fill[(size_t)c];
        }
        w.bandAt.resize(b.at + (size_t)b.nb + 1);
        integer *at = w.bandAt.data() + b.at;
        at[0] = (integer)(w.blocks.size() / Band_Block);
        for (integer c = 0; c < b.nb; ++c) {
            at[c + 1] = at[c] + (w.fill[(size_t)c] + 3) / 4;
            w.fill[(size_t)c] = 4 * at[c];
        }
        w.blocks.resize(Band_Block * (size_t)at[b.nb], std::numeric_limits<real>::quiet_NaN());
        real *blocks = w.blocks.data();
        for (integer i = aj; i < ej; ++i) {
            const real u = y[i - 1], v = y[i];
            const real prev = y[(i > aj ? i - 1 : ej - 1) - 1];
            for (integer c = bandIn(b, std::min(u, v)), c1 = bandIn(b, std::max(u, v)); c <= c1; ++c) {
                const integer q = w.fill[(size_t)c]++;
                real *e = blocks + Band_Block * (size_t)(q / 4) + q % 4;
                e[0] = x[i - 1], e[4] = u, e[8] = x[i], e[12] = v, e[16] = prev;
            }
        }
        w.bands.push_back(b);
        return (integer)w.bands.size() - 1;
    };
    // insideOdd by the edges of the band of the point's y: the edges that
    // can add to the count are those whose y range holds the point's y, all
    // of them in that band, each once.
    auto bandOdd = [&](integer bi, real px, real py) {
        const NestWork::Bands &b = w.bands[(size_t)bi];
        if (!(py >= b.y0 && py <= b.y1)) return false;
        const integer c = bandIn(b, py);
        const integer *at = w.bandAt.data() + b.at;
        return bandTerms(w.blocks.data(), at[c], at[c + 1], px, py) % 2 == 1;
    };
    // Whether the contour sampled lies inside closed contour j.
    auto inside = [&](integer j) {
        NestWork::Target &tj = w.target[(size_t)j];
        // inaus4_'s test: no sample lies inside a contour that does not
        // end where it begins.
        if (!tj.shut) return all && ntest == 0;
        // The samples the ranges put outside first: they often decide
        // without a crossing count (the count of those inside does not
        // depend on the order they are tested in).
        const real lx = tj.x0, hx = tj.fin ? tj.x1 : HUGE_VALF, ly = tj.y0, hy = tj.y1;
        integer left = 0;
#ifdef __SSE2__
        {
            // Four samples at a time (the lanes past the last left out),
            // the count first, the samples left listed only when it
            // leaves the test undecided.
            const __m128 LX = _mm_set1_ps(lx), HX = _mm_set1_ps(hx), LY = _mm_set1_ps(ly), HY = _mm_set1_ps(hy);
            for (integer s = 0; s < ntest; s += 4) {
                const __m128 qx = _mm_loadu_ps(sx + s), qy = _mm_loadu_ps(sy + s);
                const __m128 out = _mm_or_ps(_mm_or_ps(_mm_cmplt_ps(qx, LX), _mm_cmplt_ps(qy, LY)),
                                             _mm_or_ps(_mm_cmpgt_ps(qy, HY), _mm_cmpgt_ps(qx, HX)));
                unsigned bits = ~(unsigned)_mm_movemask_ps(out) & 15u;
                if (ntest - s < 4) bits &= (1u << (ntest - s)) - 1u;
                picked[s / 4] = bits;
                left += (integer)((0x4332322132212110ull >> (4 * bits)) & 15u);
            }
            if (all ? left < ntest : left <= need) return false;
            left = 0;
            for (integer s = 0; s < ntest; s += 4)
                for (unsigned bits = picked[s / 4]; bits; bits &= bits - 1) pick[left++] = s + (integer)__builtin_ctz(bits);
        }
#else
        for (integer s = 0; s < ntest; ++s) {
            const real qx = sx[s], qy = sy[s];
            if (!(qx < lx || qy < ly || qy > hy || qx > hx)) pick[left++] = s;
        }
#endif
        if (all ? left < ntest : left <= need) return false;
        // (The band index once the contour has been tested often.)
        if (tj.bands < 0 && ++tj.tests > Nest_Band_Tests) tj.bands = makeBands(j);
        const integer aj = start[j], ej = aj + count[j] - 1, bi = tj.bands > 0 ? tj.bands : 0;
        integer in = 0;
        for (integer t = 0; t < left; ++t) {
            const integer q = pick[t];
            if (bi ? bandOdd(bi, sx[q], sy[q]) : insideOdd(x, y, aj, ej, sx[q], sy[q]))
                ++in;
            else if (all)
                return false;
            // The count decided: more than half inside already, or
            // too few samples left to get there.
            if (!all && (in > need || in + (left - t - 1) <= need)) break;
        }
        return all ? in == left : in > need;
    };
    auto overlaps = [&](integer i, integer j) {
        const HeadBox &a = box[i], &b = box[j];
        return a.x0 <= b.x1 && a.x1 >= b.x0 && a.y0 <= b.y1 && a.y1 >= b.y0;
    };
    if (ianzko <= 64) {
        for (integer i = 1; i <= ianzko; ++i) {
            if (open[(size_t)i]) continue;
            sample(i);
            integer kcount = 0;
            for (integer j = 1; j <= ianzko; ++j)
                if (j != i && !open[(size_t)j] && overlaps(i, j) && inside(j)) ++kcount;
            H(6 * i) = (shortint)kcount;
        }
        for (integer i = 1; i <= ianzko; ++i)
            if (H(6 * i) == -2) H(6 * i) = 0;
        return;
    }
    // Each closed contour its own first; equal ones grouped (below) only
    // when some contour has too many candidates.
    std::vector<integer> &first = w.first, &mult = w.mult;
    first.assign(n1, 0), mult.assign(n1, 0);
    for (integer j = 1; j <= ianzko; ++j)
        if (!open[(size_t)j]) first[(size_t)j] = j, mult[(size_t)j] = 1;
    // Equal closed contours: the first of them stands for all.
    auto group = [&]() {
        first.assign(n1, 0), mult.assign(n1, 0);
        w.keys.clear();
        for (integer j = 1; j <= ianzko; ++j)
            if (!open[(size_t)j]) w.keys.push_back({pointsKey(x, y, start[j], count[j]), j});
        std::sort(w.keys.begin(), w.keys.end());
        for (size_t a = 0; a < w.keys.size();) {
            size_t e = a + 1;
            while (e < w.keys.size() && w.keys[e].first == w.keys[a].first) ++e;
            for (size_t i = a; i < e; ++i) {
                const integer j = w.keys[i].second;
                for (size_t k = a; k < i && !first[(size_t)j]; ++k) {
                    const integer f = w.keys[k].second;
                    if (first[(size_t)f] == f && count[f] == count[j] && samePoints(x, y, start[f], start[j], count[j]))
                        first[(size_t)j] = f;
                }
                if (!first[(size_t)j]) first[(size_t)j] = j;
                ++mult[(size_t)first[(size_t)j]];
            }
            a = e;
        }
    };
    auto leads = [&](integer j) { return !open[(size_t)j] && first[(size_t)j] == j; };
    BoxGrid &grid = w.grid;
    auto makeGrid = [&]() {
        integer gx0 = 32767, gx1 = -32768, gy0 = 32767, gy1 = -32768;
        for (integer j = 1; j <= ianzko; ++j) {
            gx0 = std::min<integer>(gx0, box[j].x0), gx1 = std::max<integer>(gx1, box[j].x1);
            gy0 = std::min<integer>(gy0, box[j].y0), gy1 = std::max<integer>(gy1, box[j].y1);
        }
        integer g = 1;
        while (g * g < ianzko && g < 256) ++g;
        grid.g = g;
        grid.x0 = gx0, grid.y0 = gy0;
        grid.w = std::max<integer>(1, gx1 - gx0 + 1), grid.h = std::max<integer>(1, gy1 - gy0 + 1);
        grid.at.assign((size_t)(g * g) + 1, 0);
        grid.wide.clear(), grid.celled.clear();
        // Each contour's cells, once to count and once to enter.
        for (int fill = 0; fill < 2; ++fill) {
            for (integer j = 1; j <= ianzko; ++j) {
                const HeadBox &b = box[j];
                if (!leads(j) || b.x0 > b.x1 || b.y0 > b.y1) continue;
                const integer a = grid.cx(b.x0), c1 = grid.cx(b.x1), c = grid.cy(b.y0), d = grid.cy(b.y1);
                if ((c1 - a + 1) * (d - c + 1) > 16) {
                    if (fill) grid.wide.push_back(j);
                    continue;
                }
                if (fill) grid.celled.push_back(j);
                for (integer u = a; u <= c1; ++u)
                    for (integer v = c; v <= d; ++v) {
                        const size_t cell = (size_t)(u * g + v);
                        if (fill)
                            grid.list[(size_t)grid.at[cell]++] = j;
                        else
                            ++grid.at[cell + 1];
                    }
            }
            if (!fill) {
                for (size_t c = 1; c < grid.at.size(); ++c) grid.at[c] += grid.at[c - 1];
                grid.list.resize((size_t)grid.at.back());
            }
        }
        grid.wideBox.assign(4 * ((grid.wide.size() + 7) / 8 * 8), 0);
        for (size_t t = 0; t < grid.wide.size(); ++t) {
            const HeadBox &b = box[grid.wide[t]];
            shortint *o = grid.wideBox.data() + 32 * (t / 8) + t % 8;
            o[0] = b.x0, o[8] = b.x1, o[16] = b.y0, o[24] = b.y1;
        }
        // Entering moved each start to the next cell's: back by one.
        for (size_t c = grid.at.size() - 1; c > 0; --c) grid.at[c] = grid.at[c - 1];
        grid.at[0] = 0;
    };
    std::vector<integer> &seen = w.seen, &cand = w.cand;
    seen.assign(n1, 0);
    integer stamp = 0;
    // The other first contours whose boxes may overlap contour i's: false
    // (the list unfinished) when there are more than Limit. Without a
    // limit, only those whose boxes do overlap (the only ones tested).
    auto candidates = [&](integer i, size_t Limit) {
        cand.clear();
        if (grid.wide.size() > Limit) return false;
        ++stamp;
        auto take = [&](integer j) {
            if (seen[(size_t)j] != stamp && j != i) {
                seen[(size_t)j] = stamp;
                cand.push_back(j);
            }
        };
        if (Limit == (size_t)-1) {
            // The wide contours whose boxes overlap contour i's, eight
            // boxes at a time (the wide contours are in no cell: each
            // comes once).
            const HeadBox &bi = box[i];
            const size_t nw = grid.wide.size();
            const shortint *wb = grid.wideBox.data();
            cand.resize(nw);
            size_t n = 0;
#ifdef __SSE2__
            const __m128i X0 = _mm_set1_epi16(bi.x0), X1 = _mm_set1_epi16(bi.x1), Y0 = _mm_set1_epi16(bi.y0),
                          Y1 = _mm_set1_epi16(bi.y1);
            for (size_t t = 0; t < nw; t += 8, wb += 32) {
                const __m128i bx0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(wb)),
                              bx1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(wb + 8)),
                              by0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(wb + 16)),
                              by1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(wb + 24));
                // Apart when one's low side lies above the other's high.
                const __m128i apart = _mm_or_si128(_mm_or_si128(_mm_cmpgt_epi16(X0, bx1), _mm_cmpgt_epi16(bx0, X1)),
                                                   _mm_or_si128(_mm_cmpgt_epi16(Y0, by1), _mm_cmpgt_epi16(by0, Y1)));
                unsigned bits = ~(unsigned)_mm_movemask_epi8(_mm_packs_epi16(apart, apart)) & 0xFFu;
                if (nw - t < 8) bits &= (1u << (nw - t)) - 1u;
                while (bits) {
                    const integer j = grid.wide[t + (size_t)__builtin_ctz(bits)];
                    cand[n] = j;
                    n += j != i;
                    bits &= bits - 1;
                }
            }
#else
            for (size_t t = 0; t < nw; ++t) {
                const integer j = grid.wide[t];
                cand[n] = j;
                n += j != i && overlaps(i, j);
            }
#endif
            cand.resize(n);
        } else {
            for (integer j : grid.wide) take(j);
        }
        const HeadBox &bi = box[i];
        if (bi.x0 <= bi.x1 && bi.y0 <= bi.y1) {
            const integer a = grid.cx(bi.x0), b = grid.cx(bi.x1), c = grid.cy(bi.y0), d = grid.cy(bi.y1);
            if (Limit == (size_t)-1) {
                // The contours in cells whose boxes overlap contour i's
                // (they share a cell with it): from its cells, or from the
                // list of them all where its cells list more.
                size_t listed = 0;
                for (integer u = a; u <= b; ++u)
                    listed += (size_t)(grid.at[(size_t)(u * grid.g + d) + 1] - grid.at[(size_t)(u * grid.g + c)]);
                if (listed > grid.celled.size()) {
                    size_t n = cand.size();
                    cand.resize(n + grid.celled.size());
                    for (integer j : grid.celled) {
                        cand[n] = j;
                        n += j != i && overlaps(i, j);
                    }
                    cand.resize(n);
                    return true;
                }
                for (integer u = a; u <= b; ++u)
                    for (integer q = grid.at[(size_t)(u * grid.g + c)], qe = grid.at[(size_t)(u * grid.g + d) + 1]; q < qe; ++q) {
                        const integer j = grid.list[(size_t)q];
                        if (overlaps(i, j)) take(j);
                    }
                return true;
            }
            for (integer u = a; u <= b; ++u)
                for (integer v = c; v <= d; ++v)
                    for (integer q = grid.at[(size_t)(u * grid.g + v)], qe = grid.at[(size_t)(u * grid.g + v) + 1];
                         q < qe; ++q) {
                        take(grid.list[(size_t)q]);
                        if (cand.size() > Limit) return false;
                    }
        }
        return true;
    };
    // Contour i's equals inside it (each holds the others alike).
    auto equals = [&](integer i) { return mult[(size_t)i] > 1 && overlaps(i, i) && inside(i) ? mult[(size_t)i] - 1 : 0; };
    std::vector<integer> &kcount = w.kcount;
    std::vector<char> &forest = w.forest;
    kcount.assign(n1, 0), forest.assign(n1, 0);
    // Every contour against its candidates; when one has too many, equal
    // contours are taken as one, and those with too many are counted
    // along the forest.
    auto count1 = [&](integer i) {
        sample(i);
        integer k = equals(i);
        for (integer j : cand)
            if (overlaps(i, j) && inside(j)) k += mult[(size_t)j];
        kcount[(size_t)i] = k;
    };
    makeGrid();
    // (Too many contours over many cells: every contour has too many.)
    bool exact = grid.wide.size() <= (size_t)Nest_Exact_Candidates;
    for (integer i = 1; i <= ianzko && exact; ++i)
        if (leads(i)) {
            exact = candidates(i, (size_t)Nest_Exact_Candidates);
            if (exact) count1(i);
        }
    bool anyForest = false;
    if (!exact) {
        group();
        makeGrid();
        // The forest counts as the pair test where the contours are nested
        // as their boxes are: the contours over many cells (those that make
        // the candidates many) each inside the one before by their boxes,
        // largest first, and a contour's others in its cells nested with it
        // by their boxes. Else (boxes that overlap without one holding the
        // other, as the regions of a drawing's colours do) every candidate
        // is tested.
        auto holds = [&](integer a, integer b) {
            const HeadBox &p = box[a], &q = box[b];
            return p.x0 <= q.x0 && p.x1 >= q.x1 && p.y0 <= q.y0 && p.y1 >= q.y1;
        };
        std::vector<integer> wide = grid.wide;
        auto boxArea = [&](integer j) {
            return ((long long)box[j].x1 - box[j].x0 + 1) * ((long long)box[j].y1 - box[j].y0 + 1);
        };
        std::stable_sort(wide.begin(), wide.end(), [&](integer a, integer b) { return boxArea(a) > boxArea(b); });
        bool chain = true;
        for (size_t k = 1; k < wide.size() && chain; ++k) chain = holds(wide[k - 1], wide[k]);
        // The contours in cells (a wide contour looks at them all, not at
        // its cells).
        const std::vector<integer> &celled = grid.celled;
        auto cellsNested = [&](integer i) {
            const HeadBox &bi = box[i];
            if (!(bi.x0 <= bi.x1 && bi.y0 <= bi.y1)) return true;
            const integer a = grid.cx(bi.x0), b = grid.cx(bi.x1), c = grid.cy(bi.y0), d = grid.cy(bi.y1);
            if ((b - a + 1) * (d - c + 1) > 16) {
                for (integer j : celled)
                    if (j != i && overlaps(i, j) && !holds(i, j) && !holds(j, i)) return false;
                return true;
            }
            for (integer u = a; u <= b; ++u)
                for (integer v = c; v <= d; ++v)
                    for (integer q = grid.at[(size_t)(u * grid.g + v)], qe = grid.at[(size_t)(u * grid.g + v) + 1];
                         q < qe; ++q) {
                        const integer j = grid.list[(size_t)q];
                        if (j != i && overlaps(i, j) && !holds(i, j) && !holds(j, i)) return false;
                    }
            return true;
        };
        for (integer i = 1; i <= ianzko; ++i) {
            if (!leads(i)) continue;
            if (candidates(i, (size_t)Nest_Exact_Candidates)) {
                count1(i);
            } else if (chain && cellsNested(i)) {
                forest[(size_t)i] = 1;
                anyForest = true;
            } else {
                candidates(i, (size_t)-1);
                count1(i);
            }
        }
    }
    if (anyForest) {
        // The forest of the first contours by falling area: each under the
        // smallest contour placed before it that holds it, tried first the
        // contour placed last (the next of a stack lies in it), then the
        // others whose boxes overlap, smallest first.
        std::vector<double> &area = w.area;
        std::vector<integer> &order = w.order, &rank = w.rank, &parent = w.parent, &above = w.above;
        area.assign(n1, 0.), rank.assign(n1, 0), parent.assign(n1, 0), above.assign(n1, 0);
        order.clear();
        for (integer j = 1; j <= ianzko; ++j) {
            if (!leads(j)) continue;
            double a2 = 0.;
            const integer aj = start[j], ej = aj + count[j] - 1;
            for (integer p = aj; p < ej; ++p) a2 += (double)x[p - 1] * y[p] - (double)x[p] * y[p - 1];
            area[(size_t)j] = std::isfinite(a2) ? std::fabs(a2) : 0.;
            order.push_back(j);
        }
        std::stable_sort(order.begin(), order.end(), [&](integer a, integer b) { return area[(size_t)a] > area[(size_t)b]; });
        for (size_t r = 0; r < order.size(); ++r) rank[(size_t)order[r]] = (integer)r + 1;
        integer last = 0;
        for (integer c : order) {
            sample(c);
            integer par = 0;
            if (last && overlaps(c, last) && inside(last)) {
                par = last;
            } else {
                candidates(c, (size_t)-1);
                size_t keep = 0;
                for (integer j : cand)
                    if (rank[(size_t)j] < rank[(size_t)c] && overlaps(c, j)) cand[keep++] = j;
                cand.resize(keep);
                std::sort(cand.begin(), cand.end(), [&](integer a, integer b) {
                    return area[(size_t)a] != area[(size_t)b] ? area[(size_t)a] < area[(size_t)b] : rank[(size_t)a] > rank[(size_t)b];
                });
                for (size_t t = 0; t < cand.size() && t < (size_t)Nest_Exact_Candidates && !par; ++t)
                    if (inside(cand[t])) par = cand[t];
            }
            parent[(size_t)c] = par;
            above[(size_t)c] = par ? above[(size_t)par] + mult[(size_t)par] : 0;
            if (forest[(size_t)c]) kcount[(size_t)c] = above[(size_t)c] + equals(c);
            last = c;
        }
    }
    for (integer i = 1; i <= ianzko; ++i)
        H(6 * i) = open[(size_t)i] ? 0 : (shortint)kcount[(size_t)first[(size_t)i]];
}

int kolage_(real *x, real *y, integer *istrt, shortint *khead, integer *ianzko)
{
    nesting(x, y, *istrt, khead, *ianzko, 5);
    return 0;
}

int kolage20_(real *x, real *y, integer *istrt, shortint *khead, integer *ianzko)
{
    nesting(x, y, *istrt, khead, *ianzko, 20);
    return 0;
}

int kolage1000_(real *x, real *y, integer *istrt, shortint *khead, integer *ianzko)
{
    nesting(x, y, *istrt, khead, *ianzko, 200, true);
    return 0;
}

// The first point from i on (1-based) labelled 12, the start of a contour,
// or n + 1 when none is; eight labels at a time where there are eight.
static inline integer nextStart(const shortint *k, integer i, integer n)
{
#ifdef __SSE2__
    const __m128i twelve = _mm_set1_epi16(12);
    for (; i + 7 <= n; i += 8) {
        const __m128i kv = _mm_loadu_si128(reinterpret_cast<const __m128i *>(k + (i - 1)));
        const unsigned m = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi16(kv, twelve));
        if (m) return i + (integer)(__builtin_ctz(m) / 2);
    }
#endif
    while (i <= n && k[i - 1] != 12) ++i;
    return i;
}

// range, when given, receives weite4xy's range of the points, with *known
// 1, when the pass over the contours has it: every label 0 or more and every
// coordinate finite (then it is the points' smallest and largest values,
// the first of equal ones as weite4xy keeps it); *known is 0 otherwise.
static void build(shortint *k, real *x, real *y, integer *zqtot, shortint *khead,
                  integer *lkhead, integer *ista, integer lim, bool all = false, real *range = nullptr,
                  integer *known = nullptr)
{
    if (known) *known = 0;
    ZqA1<shortint> K{k}, H{khead};
    ZqA1<real> X{x}, Y{y};
    *ista = 0;
    integer lk = *lkhead;
    integer komax = lk >= 2 ? (lk - 2) / 6 : 0;
    integer n = *zqtot;
    if (lk < 2) {
        *ista = 17;
        return;
    }
    if (n <= 0) {
        H(1) = 0;
        H(2) = 2;
        return;
    }
    if (n == 1) {
        if (lk < 8) {
            *ista = 17;
            return;
        }
        const shortint one[8] = {0, 8, 0, 3, 0, 0, 0, 1};
        for (int i = 0; i < 8; ++i) khead[i] = one[i];
        return;
    }
    integer s = 1;
    while (s <= n && K(s) != 12) ++s;
    if (s > n) {
        H(1) = 0;
        H(2) = 2;
        return;
    }
    const integer istrt = s - 1;
    // One pass over each contour: its exact ranges, its point count, whether
    // it ends where it begins, and the sum of its rotation sense (drsinn_'s
    // terms in drsinn_'s order). The sum is finite exactly when every
    // coordinate of a contour of two or more points is: each coordinate is a
    // factor of a term, a product with an infinite or undefined factor is
    // not finite, and neither is a sum with such a term (the products of
    // floats and their sums stay far below the largest double).
    // The largest magnitude of a coordinate gives the scale of the header's
    // boxes below.
    std::vector<ContourPass> &pass = nestWork().pass;
    if (pass.size() < 64) pass.resize(64);
    bool allFinite = true, labelsAtLeast0 = true;
    real big = 0.f;
    // weite4xy's range in its order: the first point, then every later
    // smaller or larger one.
    real gx0 = X(1), gx1 = X(1), gy0 = Y(1), gy1 = Y(1);
    for (integer i = 1; i <= istrt; ++i) {
        allFinite = allFinite && std::isfinite(X(i)) && std::isfinite(Y(i));
        labelsAtLeast0 = labelsAtLeast0 && K(i) >= 0;
        big = std::max(big, std::max(std::fabs(X(i)), std::fabs(Y(i))));
        if (X(i) < gx0) gx0 = X(i);
        if (X(i) > gx1) gx1 = X(i);
        if (Y(i) < gy0) gy0 = Y(i);
        if (Y(i) > gy1) gy1 = Y(i);
    }
    integer nc = 0;
    // The scale of the boxes as the header writes them: the largest
    // magnitude of the points' range (weite4xy: points labelled 0 or more,
    // and 0 when the first is not), over 30000, at least 1. Known every
    // coordinate finite and none above 30000 in magnitude, it is 1.
    auto scale = [&](bool known) -> real {
        if (known && allFinite && big <= 30000.f) return 1.f;
        real r[4];
        weite4xy(k, x, y, n, r);
        const real xmin = r[0], xmax = r[1], ymin = r[2], ymax = r[3];
        real m = xmax;
        if (std::fabs(xmin) > m) m = std::fabs(xmin);
        if (ymax > m) m = ymax;
        if (std::fabs(ymin) > m) m = std::fabs(ymin);
        real f = m / 30000.f;
        if (!(f > 1.f)) f = 1.f;
        return f;
    };
    auto boxes = [&](integer upto, real f) {
        for (integer c = 1; c <= upto; ++c) {
            const ContourPass &p = pass[(size_t)c];
            H(6 * c - 3) = (shortint)p.cnt;
            H(6 * c - 2) = scaled16(p.x0, f);
            H(6 * c - 1) = scaled16(p.x1, f);
            H(6 * c) = p.closed ? -1 : -2;
            H(6 * c + 1) = scaled16(p.y0, f);
            H(6 * c + 2) = scaled16(p.y1, f);
        }
    };
    // Whether a label below 0 is among the contours' (the label of each
    // contour's start is 12): when none is, no contour needs drsinn_.
    unsigned short kall = 0;
    for (integer i = s; i <= n; ++i) kall = (unsigned short)(kall | (unsigned short)K(i));
    while (s <= n) {
        ++nc;
        // The contour's end: the point before the next start label, or the
        // last point.
        const integer i = nextStart(k, s + 1, n);
        const integer e = i - 1;
        // The labels after the start or'ed together: below 0 when one of
        // them is.
        integer kor = 0;
        if (kall & 0x8000u)
            for (integer q = s + 1; q <= e; ++q) kor |= K(q);
        const bool neg = kor < 0;
        // The contour's ranges: each later smaller (or larger) coordinate
        // replaces the range's end; an undefined one replaces nothing, nor
        // does a zero of the other sign. The sum of the rotation sense: the
        // previous point in double (exact), each term the same product
        // difference as drsinn_'s, added in the same order.
        real cx0, cx1, cy0, cy1;
        double sum = 0.;
#ifdef __SSE2__
        {
            // (x, y) in the low lanes: minps takes its first operand when
            // it is the smaller, else its second, maxps when it is the
            // larger (so an undefined value replaces nothing). Two terms of
            // the sum at once from pairs of neighbouring coordinates in
            // double (exact products), added one after the other.
            auto point = [&](integer q) { return _mm_unpacklo_ps(_mm_load_ss(x + (q - 1)), _mm_load_ss(y + (q - 1))); };
            auto pair = [](const real *p) {
                return _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(p))));
            };
            __m128 lo = point(s), hi = lo;
            __m128d s2 = _mm_setzero_pd();
            integer q = s + 1;
            for (; q + 1 <= e; q += 2) {
                const __m128 p = point(q), p1 = point(q + 1);
                lo = _mm_min_ps(p, lo);
                hi = _mm_max_ps(p, hi);
                lo = _mm_min_ps(p1, lo);
                hi = _mm_max_ps(p1, hi);
                // Terms q and q + 1: x(q-1) y(q) - x(q) y(q-1) and the next.
                const __m128d t = _mm_sub_pd(_mm_mul_pd(pair(x + (q - 2)), pair(y + (q - 1))),
                                             _mm_mul_pd(pair(x + (q - 1)), pair(y + (q - 2))));
                s2 = _mm_add_sd(s2, t);
                s2 = _mm_add_sd(s2, _mm_unpackhi_pd(t, t));
            }
            if (q <= e) {
                const __m128 p = point(q);
                lo = _mm_min_ps(p, lo);
                hi = _mm_max_ps(p, hi);
                s2 = _mm_add_sd(s2, _mm_set_sd((double)x[q - 2] * y[q - 1] - (double)x[q - 1] * y[q - 2]));
            }
            sum = _mm_cvtsd_f64(s2);
            alignas(16) real r[4], t[4];
            _mm_store_ps(r, lo);
            _mm_store_ps(t, hi);
            cx0 = r[0], cy0 = r[1], cx1 = t[0], cy1 = t[1];
        }
#else
        cx0 = cx1 = X(s), cy0 = cy1 = Y(s);
        double px = X(s), py = Y(s);
        for (integer q = s + 1; q <= e; ++q) {
            const real xi = X(q), yi = Y(q);
            cx0 = xi < cx0 ? xi : cx0;
            cx1 = xi > cx1 ? xi : cx1;
            cy0 = yi < cy0 ? yi : cy0;
            cy1 = yi > cy1 ? yi : cy1;
            const double xd = xi, yd = yi;
            sum += px * yd - xd * py;
            px = xd, py = yd;
        }
#endif
        if (nc > komax || e - s + 1 > 32767) {
            // The contours before this one are in the header, as far as it got.
            boxes(nc - 1, scale(false));
            *ista = 17;
            return;
        }
        bool fin;
        shortint sense;
        if (neg || e == s) {
            // Labels below 0 (drsinn_ passes over them) or a lone point.
            real bad = 0.f;
            for (integer q = s; q <= e; ++q) bad += (X(q) - X(q)) + (Y(q) - Y(q));
            fin = bad == 0.f;
            integer a = s, b = e, st;
            real dreh = 0.f;
            drsinn_(k, x, y, &a, &b, &dreh, &st);
            sense = st ? 0 : (shortint)dreh;
        } else {
            fin = std::isfinite(sum);
            // drsinn_'s checks of a contour of two or more points.
            if (std::fabs(X(s) - X(e)) > 0.01f || std::fabs(Y(s) - Y(e)) > 0.01f)
                sense = 0;
            else
                sense = sum < 0. ? -1 : 1;
        }
        allFinite = allFinite && fin;
        labelsAtLeast0 = labelsAtLeast0 && !neg;
        if (cx0 < gx0) gx0 = cx0;
        if (cx1 > gx1) gx1 = cx1;
        if (cy0 < gy0) gy0 = cy0;
        if (cy1 > gy1) gy1 = cy1;
        big = std::max(big, std::max(std::max(std::fabs(cx0), std::fabs(cx1)),
                                     std::max(std::fabs(cy0), std::fabs(cy1))));
        if ((size_t)nc >= pass.size()) pass.resize(2 * pass.size());
        pass[(size_t)nc] = ContourPass{cx0, cx1, cy0, cy1, e - s + 1, sense, fin, X(s) == X(e) && Y(s) == Y(e)};
        s = e + 1;
    }
    boxes(nc, scale(true));
    putsplit(H, 1, 6 * nc + 2);
    nesting(x, y, istrt, khead, nc, lim, all, pass.data());
    integer first = istrt + 1;
    for (integer c = 1; c <= nc; ++c) {
        const integer cnt = pass[(size_t)c].cnt;
        putsplit(H, 6 * c - 3, 2 * first + 1);
        H(6 * c - 1) = pass[(size_t)c].sense;
        H(6 * c + 1) = 0;
        H(6 * c + 2) = (shortint)cnt;
        first += cnt;
    }
    if (range && allFinite && labelsAtLeast0) {
        range[0] = gx0, range[1] = gx1, range[2] = gy0, range[3] = gy1;
        *known = 1;
    }
}

int fkhzq_(shortint *k, real *x, real *y, integer *zqtot, shortint *khead, integer *lkhead,
           integer *ista)
{
    build(k, x, y, zqtot, khead, lkhead, ista, 5);
    return 0;
}

int fkhzqrange_(shortint *k, real *x, real *y, integer *zqtot, shortint *khead, integer *lkhead,
                integer *ista, real *range, integer *known)
{
    build(k, x, y, zqtot, khead, lkhead, ista, 5, false, range, known);
    return 0;
}

int fkhzqnormal_(shortint *k, real *x, real *y, integer *zqtot, shortint *khead,
                 integer *lkhead, integer *ista)
{
    build(k, x, y, zqtot, khead, lkhead, ista, 5);
    return 0;
}

int fkhzq1000_(shortint *k, real *x, real *y, integer *zqtot, shortint *khead, integer *lkhead,
               integer *ista)
{
    build(k, x, y, zqtot, khead, lkhead, ista, 200, true);
    return 0;
}

int fkhzq20_(shortint *k, real *x, real *y, integer *zqtot, shortint *khead, integer *lkhead,
             integer *ista)
{
    build(k, x, y, zqtot, khead, lkhead, ista, 20);
    return 0;
}

int khupd4_(shortint *k, integer *zqtot, shortint *khead)
{
    ZqA1<shortint> K{k}, H{khead};
    integer n = *zqtot;
    integer s = 1;
    while (s <= n && K(s) != 12) ++s;
    if (s > n) {
        H(1) = 0;
        H(2) = 2;
        return 0;
    }
    integer nc = 0;
    while (s <= n) {
        integer e = s + 1;
        while (e <= n && K(e) != 12) ++e;
        --e;
        ++nc;
        putsplit(H, 6 * nc - 3, 2 * s + 1);
        H(6 * nc + 2) = (shortint)(e - s + 1);
        s = e + 1;
    }
    putsplit(H, 1, 6 * nc + 2);
    return 0;
}

int zq4poi_(shortint *khead, integer *icon, integer *idreh, integer *ilage, integer *koanf,
            integer *koend, integer *ista)
{
    ZqA1<shortint> H{khead};
    *ista = 0;
    integer n = (getsplit(H, 1) - 2) / 6;
    integer ic = *icon;
    if (ic < 1 || ic > n) {
        *ista = 1;
        return 0;
    }
    integer sum = 0;
    for (integer c = 1; c < ic; ++c) sum += H(6 * c + 2);
    *koanf = sum + 1;
    *koend = sum + H(6 * ic + 2);
    *idreh = H(6 * ic - 1);
    *ilage = H(6 * ic);
    return 0;
}

int contsdigs_(shortint *khead, integer *nko, integer *zqtot)
{
    ZqA1<shortint> H{khead};
    integer n = (getsplit(H, 1) - 2) / 6;
    if (n < 0) n = 0;
    *nko = n;
    *zqtot = 0;
    if (n > 0) {
        integer idr, il, a, e, st;
        zq4poi_(khead, &n, &idr, &il, &a, &e, &st);
        if (st == 0) *zqtot = e;
    }
    return 0;
}

integer getkoanfkoend(integer zqtot, shortint *k, integer searchstart, integer *koanf,
                      integer *koend)
{
    *koanf = -1;
    *koend = -1;
    if (zqtot <= 0) return 0;
    integer i = searchstart < 0 ? 0 : searchstart;
    while (i < zqtot && k[i] != 12) ++i;
    if (i >= zqtot) return 0;
    *koanf = i;
    integer e = i + 1;
    while (e < zqtot && k[e] != 12) ++e;
    *koend = e - 1;
    return 0;
}

int mistweg1_(shortint *khead, shortint *k, real *x, real *y)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    for (integer icon = 1;; ++icon) {
        integer idreh, ilage, a, e, st;
        zq4poi_(khead, &icon, &idreh, &ilage, &a, &e, &st);
        if (st) break;
        if (e - a <= 4) continue;
        if (K(a + 1) != 14) continue;
        shortint le = K(e), lp = K(e - 1);
        if (!((le == 13 || le == 15) && (lp == 13 || lp == 15))) continue;
        K(a) = K(e);
        integer last = e - 1, nw = e - 1;
        rotii2_(&a, &last, &nw, k);
        rotir4_(&a, &last, &nw, x);
        rotir4_(&a, &last, &nw, y);
        K(e) = K(a);
        X(e) = X(a);
        Y(e) = Y(a);
        K(a) = 12;
    }
    return 0;
}

}  // extern "C"
