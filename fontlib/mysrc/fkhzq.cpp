// Contour header of a ZQ outline: full rebuild from the labels with nesting
// and rotation sense, address update, contour queries, and the start move of
// contours that begin with a curve.
#include "zqkern.h"

#include <algorithm>
#include <cmath>
#include <vector>

extern "C" {

// Stores v in two neighbouring words as 2048 * high + low. Dividing v - 1 keeps the low word in
// 1..2048 for positive v: 2048 becomes 0 and 2048, 2049 becomes 1 and 1.
static inline void putsplit(ZqA1<shortint> H, integer w, integer v)
{
    integer hi = (v - 1) / 2048;
    H(w) = (shortint)hi;
    H(w + 1) = (shortint)(v - 2048 * hi);
}

// Inverse of putsplit; the low word can be 2048 itself, so the two are combined by arithmetic and
// not by masking bits.
static inline integer getsplit(ZqA1<shortint> H, integer w) { return 2048 * H(w) + H(w + 1); }

// Rounds v / f and clamps it to the 16-bit range. The negated first comparison also catches a NaN,
// which ends up as -32768 instead of reaching the cast.
static inline shortint scaled16(real v, real f)
{
    real q = std::round(v / f);
    if (!(q > -32768.f)) q = -32768.f;
    if (q > 32767.f) q = 32767.f;
    return (shortint)q;
}

// Even-odd test of the point (x0, y0) against one contour: counts the crossings of the horizontal
// line through the point that lie to its left. ixaus becomes -1 for an odd count and stays 1
// otherwise, also for a contour that is not exactly closed or has fewer than two points.
int inaus4_(real *x, real *y, integer *koanf, integer *koend, real *x0, real *y0,
            integer *ixaus)
{
    ZqA1<real> X{x}, Y{y};
    integer a = *koanf, e = *koend;
    real px = *x0, py = *y0;
    *ixaus = 1;
    if (e <= a) return 0;
    if (X(a) != X(e) || Y(a) != Y(e)) return 0;
    integer n = 0;
    integer first = a;
    // The start point has no predecessor at a - 1; since it coincides with the end point, its
    // predecessor is e - 1. That is why it is handled here and excluded below by i > a.
    if (Y(a) == py && X(a) < px) {
        real yn = Y(a + 1), yp = Y(e - 1);
        // A vertex on the line counts as lying above it, so it adds a crossing only when its
        // neighbours are on different sides. For a run below, on, on, above, the first vertex on
        // the line counts and the second does not, which gives one crossing.
        if ((yn >= py && yp < py) || (yn < py && yp >= py)) ++n;
        first = a + 1;
    }
    for (integer i = first; i < e; ++i) {
        real yi = Y(i), yj = Y(i + 1), xi = X(i), xj = X(i + 1);
        // Strict comparisons leave edges that touch the line with an end point to the vertex rule,
        // so nothing is counted twice.
        if ((yi < py && yj > py) || (yi > py && yj < py)) {
            if (xi < px && xj < px) {
                ++n;
            } else {
                // The sign of sv tells on which side of the edge the point lies, without a
                // division. It is positive for a rising edge, and negative for a falling one, when
                // the crossing is left of px.
                real sv = (px - xi) * (yj - yi) - (xj - xi) * (py - yi);
                if ((yj > yi && sv > 0.f) || (yj < yi && sv < 0.f)) ++n;
            }
        } else if (yi == py && xi < px && i > a) {
            real yprev = Y(i - 1);
            if ((yj >= py && yprev < py) || (yj < py && yprev >= py)) ++n;
        }
    }
    if (n % 2 == 1) *ixaus = -1;
    return 0;
}

// Rotation sense from the sign of the shoelace sum: 1 for a sum of zero or more, -1 for a negative
// one. The square (0,0), (1,0), (1,1), (0,1), (0,0) sums to 2 and gives 1. On ista 1 (ends more
// than 0.01 apart) or 2 (fewer than two points) dreh is left untouched.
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
        // Points with a negative key take no part in the sum: they are skipped as a start here,
        // and the edge before them is drawn to the point after.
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
    std::vector<std::vector<integer>> cells;
    std::vector<integer> wide;
    // w is the extent plus one, so the largest coordinate still falls into cell g - 1: with x0 =
    // 0, w = 100 and g = 9, v = 99 gives 891 / 100 = 8.
    integer cx(integer v) const { return (integer)(((long long)(v - x0) * g) / w); }
    integer cy(integer v) const { return (integer)(((long long)(v - y0) * g) / h); }
};
} // namespace

// The work areas of the nesting test, kept from one outline to the next
// (an export builds the header of every glyph of a font).
namespace {
struct NestWork {
    std::vector<integer> start, seen, cand, samples;
    std::vector<char> open;
    std::vector<real> px0, py0, py1;
};
// A single instance serves each call and keeps its capacity. Old values stay in it until
// overwritten, so nesting refills what it reads.
NestWork &nestWork()
{
    static NestWork w;
    return w;
}
} // namespace

// The exact smallest x and the y range of every contour's points (1-based
// by contour), when the caller has them: a sample left of or below or above
// them is outside the contour without a crossing count (no edge crosses its
// line, none lies left of it).
struct ContourRanges {
    const real *x0, *y0, *y1;
};

// Counts for each closed contour how many others contain it and writes the count to H(6 * i). On
// entry the six words of contour j, from 6 * j - 3, must hold its point count, smallest and
// largest x, openness mark (-2 for open), smallest and largest y. The contours must follow each
// other without gaps from point istrt + 1.
static void nesting(real *x, real *y, integer istrt, shortint *khead, integer ianzko, integer lim,
                    bool all = false, const ContourRanges *ranges = nullptr)
{
    ZqA1<shortint> H{khead};
    NestWork &w = nestWork();
    // Start point, openness and box of every contour, before the loop
    // writes its counts where the openness mark was.
    std::vector<integer> &start = w.start;
    std::vector<char> &open = w.open;
    start.resize((size_t)ianzko + 1);
    open.resize((size_t)ianzko + 1);
    if (!ranges) {
        w.px0.resize((size_t)ianzko + 1), w.py0.resize((size_t)ianzko + 1), w.py1.resize((size_t)ianzko + 1);
    }
    for (integer j = 1, fj = istrt + 1; j <= ianzko; ++j) {
        start[(size_t)j] = fj;
        const integer nj = H(6 * j - 3);
        if (!ranges) {
            real lx = x[fj - 1], ly = y[fj - 1], hy = ly;
            for (integer p = fj + 1; p < fj + nj; ++p) {
                lx = std::min(lx, x[p - 1]);
                ly = std::min(ly, y[p - 1]);
                hy = std::max(hy, y[p - 1]);
            }
            w.px0[(size_t)j] = lx, w.py0[(size_t)j] = ly, w.py1[(size_t)j] = hy;
        }
        fj += nj;
        open[(size_t)j] = H(6 * j) == -2;
    }
    const real *px0 = ranges ? ranges->x0 : w.px0.data(), *py0 = ranges ? ranges->y0 : w.py0.data(),
               *py1 = ranges ? ranges->y1 : w.py1.data();
    auto bx0 = [&](integer j) { return (integer)H(6 * j - 2); };
    auto bx1 = [&](integer j) { return (integer)H(6 * j - 1); };
    auto by0 = [&](integer j) { return (integer)H(6 * j + 1); };
    auto by1 = [&](integer j) { return (integer)H(6 * j + 2); };
    BoxGrid grid;
    // Up to 64 contours are simply compared pair by pair; the grid only pays off beyond that.
    const bool useGrid = ianzko > 64;
    if (useGrid) {
        integer gx0 = 32767, gx1 = -32768, gy0 = 32767, gy1 = -32768;
        // Open contours are included here although they are not listed in the grid. This keeps the
        // cell numbers of each box looked up later within 0..g - 1.
        for (integer j = 1; j <= ianzko; ++j) {
            gx0 = std::min(gx0, bx0(j)), gx1 = std::max(gx1, bx1(j));
            gy0 = std::min(gy0, by0(j)), gy1 = std::max(gy1, by1(j));
        }
        // The smallest g whose square reaches the number of contours, at most 256: 65 contours
        // give a 9 by 9 grid.
        integer g = 1;
        while (g * g < ianzko && g < 256) ++g;
        grid.g = g;
        grid.x0 = gx0, grid.y0 = gy0;
        grid.w = std::max<integer>(1, gx1 - gx0 + 1), grid.h = std::max<integer>(1, gy1 - gy0 + 1);
        grid.cells.resize((size_t)(g * g));
        for (integer j = 1; j <= ianzko; ++j) {
            if (open[(size_t)j] || bx0(j) > bx1(j) || by0(j) > by1(j)) continue;
            const integer a = grid.cx(bx0(j)), b = grid.cx(bx1(j)), c = grid.cy(by0(j)), d = grid.cy(by1(j));
            // A contour covering more than 16 cells goes to the wide list, which is offered to
            // every contour. This bounds the entries one contour can add to the cells.
            if ((b - a + 1) * (d - c + 1) > 16) {
                grid.wide.push_back(j);
                continue;
            }
            for (integer u = a; u <= b; ++u)
                for (integer v = c; v <= d; ++v) grid.cells[(size_t)(u * g + v)].push_back(j);
        }
    }
    std::vector<integer> &seen = w.seen, &cand = w.cand, &samples = w.samples;
    // seen[j] holds the last contour i that took j as a candidate. Contour numbers start at 1, so
    // zero means not yet taken and no clearing is needed between contours.
    seen.assign(useGrid ? (size_t)ianzko + 1 : 0, 0);
    for (integer i = 1; i <= ianzko; ++i) {
        integer ni = H(6 * i - 3);
        integer ai = start[(size_t)i];
        if (open[(size_t)i]) continue;
        // The closing point of a closed contour repeats its start, so it is not used as a sample.
        integer ipu = ni - 1;
        integer ntest = ipu < lim ? ipu : lim;
        // Majority threshold: 5 samples give need = 2, so 3 must be inside. After three samples
        // outside, the two left can no longer reach that and the test stops.
        integer need = ntest / 2;
        integer kcount = 0;
        // The sample points of contour i, the same for every other contour.
        samples.clear();
        for (integer sidx = 1; sidx <= ntest; ++sidx) {
            // Spreads the samples evenly over the contour: 12 distinct points and 5 samples give
            // the offsets 0, 2, 5, 7 and 10. The largest offset stays below ipu, so the closing
            // point is not reached.
            real off = std::round((real)(sidx - 1) * (real)ipu / (real)ntest);
            samples.push_back(ai + (integer)off);
        }
        auto test = [&](integer j) {
            integer nj = H(6 * j - 3);
            integer aj = start[(size_t)j];
            if (j == i || open[(size_t)j]) return;
            // Boxes that merely touch still count as overlapping. For headers filled by build the
            // scaling keeps the order of coordinates, so rounding cannot separate boxes that
            // really overlap.
            if (!(H(6 * i - 2) <= H(6 * j - 1) && H(6 * i - 1) >= H(6 * j - 2) &&
                  H(6 * i + 1) <= H(6 * j + 2) && H(6 * i + 2) >= H(6 * j + 1)))
                return;
            integer inside = 0;
            integer ej = aj + nj - 1;
            for (integer sidx = 1; sidx <= ntest; ++sidx) {
                integer p = samples[(size_t)(sidx - 1)];
                integer ix = 1;
                const real sx = x[p - 1], sy = y[p - 1];
                if (!(sx < px0[j] || sy < py0[j] || sy > py1[j]))
                    inaus4_(x, y, &aj, &ej, &x[p - 1], &y[p - 1], &ix);
                if (ix != 1) ++inside;
                else if (all) break;
                // The count decided: more than half inside already, or
                // too few samples left to get there.
                if (!all && (inside > need || inside + (ntest - sidx) <= need)) break;
            }
            if (all ? inside == ntest : inside > need) ++kcount;
        };
        // A contour can be listed in several cells, so the candidates are first gathered without
        // repeats; testing one twice would count it twice.
        if (useGrid) {
            cand.clear();
            auto take = [&](integer j) {
                if (seen[(size_t)j] != i) {
                    seen[(size_t)j] = i;
                    cand.push_back(j);
                }
            };
            for (integer j : grid.wide) take(j);
            if (bx0(i) <= bx1(i) && by0(i) <= by1(i)) {
                const integer a = grid.cx(bx0(i)), b = grid.cx(bx1(i)), c = grid.cy(by0(i)), d = grid.cy(by1(i));
                for (integer u = a; u <= b; ++u)
                    for (integer v = c; v <= d; ++v)
                        for (integer j : grid.cells[(size_t)(u * grid.g + v)]) take(j);
            }
            for (integer j : cand) test(j);
        } else {
            for (integer j = 1; j <= ianzko; ++j) test(j);
        }
        // Only the openness word is overwritten. The point counts and boxes must survive, because
        // later contours are still tested against this one.
        H(6 * i) = (shortint)kcount;
    }
    // Counts are never negative, so a -2 still present marks an open contour, which gets nesting
    // 0.
    for (integer i = 1; i <= ianzko; ++i)
        if (H(6 * i) == -2) H(6 * i) = 0;
}

// Nesting with at most 5 samples per contour, decided by majority. The header must already be in
// the layout nesting expects; the point ranges are computed from the coordinates.
int kolage_(real *x, real *y, integer *istrt, shortint *khead, integer *ianzko)
{
    nesting(x, y, *istrt, khead, *ianzko, 5);
    return 0;
}

// As kolage_, but with up to 20 samples, which costs more crossing tests per pair.
int kolage20_(real *x, real *y, integer *istrt, shortint *khead, integer *ianzko)
{
    nesting(x, y, *istrt, khead, *ianzko, 20);
    return 0;
}

// Up to 200 samples are taken and all of them must lie inside, so a contour that partly sticks out
// of another is not counted as nested in it.
int kolage1000_(real *x, real *y, integer *istrt, shortint *khead, integer *ianzko)
{
    nesting(x, y, *istrt, khead, *ianzko, 200, true);
    return 0;
}

// Builds the whole header in two passes. The first stores point counts, boxes and openness marks
// in the layout nesting reads; the second replaces all of these but the nesting count with start
// address, rotation sense and point count. ista becomes 17 when the header is too short or a
// contour has more than 32767 points.
static void build(shortint *k, real *x, real *y, integer *zqtot, shortint *khead,
                  integer *lkhead, integer *ista, integer lim, bool all = false)
{
    ZqA1<shortint> K{k}, H{khead};
    ZqA1<real> X{x}, Y{y};
    *ista = 0;
    integer lk = *lkhead;
    // Two length words plus six per contour: a length of 20 has room for 3 contours.
    integer komax = lk >= 2 ? (lk - 2) / 6 : 0;
    integer n = *zqtot;
    if (lk < 2) {
        *ista = 17;
        return;
    }
    // An outline without points, or below without a key 12, gets a header of length 2, which
    // readers take as zero contours.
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
        // The same words the general path would lead to for one contour: length 8, address 3,
        // sense and nesting 0, one point.
        const shortint one[8] = {0, 8, 0, 3, 0, 0, 0, 1};
        for (int i = 0; i < 8; ++i) khead[i] = one[i];
        return;
    }
    real r[4];
    weite4xy(k, x, y, n, r);
    const real xmin = r[0], xmax = r[1], ymin = r[2], ymax = r[3];
    real m = xmax;
    if (std::fabs(xmin) > m) m = std::fabs(xmin);
    if (ymax > m) m = ymax;
    if (std::fabs(ymin) > m) m = std::fabs(ymin);
    // Scales boxes to fit a short: a largest absolute coordinate of 60000 gives f = 2 and is
    // stored as 30000. Coordinates up to 30000 stay unscaled, as f is never below 1.
    real f = m / 30000.f;
    if (!(f > 1.f)) f = 1.f;
    integer s = 1;
    while (s <= n && K(s) != 12) ++s;
    if (s > n) {
        H(1) = 0;
        H(2) = 2;
        return;
    }
    // Points before the first key 12 belong to no contour; istrt is their number.
    integer istrt = s - 1;
    integer nc = 0;
    // The contours' exact ranges, for the nesting test (1-based).
    static std::vector<real> rx0, ry0, ry1;
    // Entry 0 is a placeholder, so that the values pushed below line up with contour numbers from
    // 1.
    rx0.resize(1), ry0.resize(1), ry1.resize(1);
    while (s <= n) {
        integer e = s + 1;
        while (e <= n && K(e) != 12) ++e;
        --e;
        ++nc;
        // Checked before any word of this contour is written. The length words are still unset on
        // this return, so the header must not be read after ista 17.
        if (nc > komax || e - s + 1 > 32767) {
            *ista = 17;
            return;
        }
        real cx0 = X(s), cx1 = X(s), cy0 = Y(s), cy1 = Y(s);
        for (integer i = s + 1; i <= e; ++i) {
            if (X(i) < cx0) cx0 = X(i);
            if (X(i) > cx1) cx1 = X(i);
            if (Y(i) < cy0) cy0 = Y(i);
            if (Y(i) > cy1) cy1 = Y(i);
        }
        rx0.push_back(cx0), ry0.push_back(cy0), ry1.push_back(cy1);
        H(6 * nc - 3) = (shortint)(e - s + 1);
        H(6 * nc - 2) = scaled16(cx0, f);
        H(6 * nc - 1) = scaled16(cx1, f);
        // Closure is exact here, as inaus4_ demands, while drsinn_ allows a gap of 0.01. A contour
        // with a tiny gap thus gets nesting 0 but still a rotation sense.
        H(6 * nc) = (X(s) == X(e) && Y(s) == Y(e)) ? -1 : -2;
        H(6 * nc + 1) = scaled16(cy0, f);
        H(6 * nc + 2) = scaled16(cy1, f);
        s = e + 1;
    }
    putsplit(H, 1, 6 * nc + 2);
    const ContourRanges ranges{rx0.data(), ry0.data(), ry1.data()};
    // Must run before the loop below, which overwrites the point counts and boxes it needs.
    nesting(x, y, istrt, khead, nc, lim, all, &ranges);
    integer first = istrt + 1;
    for (integer c = 1; c <= nc; ++c) {
        // Has to be read first, since the address written next takes over this word and the one
        // after it.
        integer cnt = H(6 * c - 3);
        // The address is 2 * first + 1: a first contour of 5 points gets 3, and the second,
        // starting at point 6, gets 13.
        putsplit(H, 6 * c - 3, 2 * first + 1);
        integer a = first, e = first + cnt - 1, st;
        real dreh = 0.f;
        drsinn_(k, x, y, &a, &e, &dreh, &st);
        // The sense is 0 when drsinn_ rejects the contour as unclosed or as a single point.
        H(6 * c - 1) = st ? 0 : (shortint)dreh;
        H(6 * c + 1) = 0;
        H(6 * c + 2) = (shortint)cnt;
        first += cnt;
    }
}

int fkhzq_(shortint *k, real *x, real *y, integer *zqtot, shortint *khead, integer *lkhead,
           integer *ista)
{
    build(k, x, y, zqtot, khead, lkhead, ista, 5);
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

// Refreshes the addresses, point counts and header length after points were added or removed.
// Rotation sense and nesting stay as they are, so the contours must keep their number and order.
// No header length is passed in: the caller must provide 6 words per contour plus 2.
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

// Looks up contour icon, counted from 1, and returns its first and last point, sense and nesting.
// An icon out of range sets ista to 1 and leaves the other outputs untouched.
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
    // Positions come from adding up the point counts, not from the address words, so contour 1 is
    // taken to start at point 1. Counts of 5, 4 and 7 put contour 3 at points 10 to 16.
    integer sum = 0;
    for (integer c = 1; c < ic; ++c) sum += H(6 * c + 2);
    *koanf = sum + 1;
    *koend = sum + H(6 * ic + 2);
    *idreh = H(6 * ic - 1);
    *ilage = H(6 * ic);
    return 0;
}

// Number of contours and total number of points, the latter being the end point of the last
// contour. Both are 0 for an empty header.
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

// Finds the next contour straight from the keys, without a header. Unlike in zq4poi_ the positions
// are 0-based. Both outputs are -1 when no key 12 follows; a search from koend + 1 finds the
// contour after this one.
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

// Moves the start within contours of at least 6 points whose second key is 14 and whose last two
// keys are each 13 or 15. The number of points does not change, so the header addresses stay
// valid.
int mistweg1_(shortint *khead, shortint *k, real *x, real *y)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    for (integer icon = 1;; ++icon) {
        integer idreh, ilage, a, e, st;
        zq4poi_(khead, &icon, &idreh, &ilage, &a, &e, &st);
        // Running past the last contour makes zq4poi_ report an error, which ends the loop.
        if (st) break;
        if (e - a <= 4) continue;
        if (K(a + 1) != 14) continue;
        shortint le = K(e), lp = K(e - 1);
        if (!((le == 13 || le == 15) && (lp == 13 || lp == 15))) continue;
        // The old start becomes an inner point and takes the key of the closing point it coincides
        // with. A key 12 left on it would begin a new contour there.
        K(a) = K(e);
        integer last = e - 1, nw = e - 1;
        // Keys and both coordinates are rotated with the same arguments to stay together. The
        // closing point e is left out, as it only repeats the start.
        rotii2_(&a, &last, &nw, k);
        rotir4_(&a, &last, &nw, x);
        rotir4_(&a, &last, &nw, y);
        // Closes the contour again at its new start. The key must be copied before K(a) is set to
        // 12, or it would be lost.
        K(e) = K(a);
        X(e) = X(a);
        Y(e) = Y(a);
        K(a) = 12;
    }
    return 0;
}

}  // extern "C"
