// Crossings of an outline's contours (see rwbcross.h).
#include "rwbcross.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "rwbdata.h"

namespace {

// One directed piece of a flattened contour. index and count are filled in once zero-length pieces
// are gone, so that neighbours() can tell which chords adjoin around the contour, even after
// crossingsOf has reordered them.
struct Chord {
    double x0, y0, x1, y1;
    int32_t contour, index, count;
};

struct Pt {
    double x, y;
    bool on;
};

// As s / 16 is exact in binary, the last step has t = 1 and u = 0 and lands on the segment's end
// point itself, so consecutive segments join without a gap.
constexpr int Pieces = 16;

// The chords of one contour in their order around it, without zero-length ones.
void contourChords(const std::vector<Pt> &given, bool cubic, bool curves, int32_t contour, std::vector<Chord> &out)
{
    // Worked on as a copy, because the closing point is taken off: the way back to the start is
    // made by the code below, and a repeated control point would count as one more control.
    std::vector<Pt> p = given;
    if (p.size() > 1 && p.front().x == p.back().x && p.front().y == p.back().y)
        p.pop_back();
    if (p.size() < 2)
        return;
    std::vector<std::pair<double, double>> line;
    const size_t n = p.size();
    if (!curves) {
        for (const Pt &q : p)
            line.emplace_back(q.x, q.y);
    } else {
        // From the first on-curve point; a quadratic contour of control
        // points alone starts at the midpoint of its last and first.
        size_t start = n;
        // start == n serves as "none found" and also ends the loop at the first on-curve point.
        for (size_t i = 0; i < n && start == n; ++i)
            if (p[i].on)
                start = i;
        std::vector<Pt> ring;
        if (start == n) {
            ring.push_back(Pt{(p[n - 1].x + p[0].x) / 2, (p[n - 1].y + p[0].y) / 2, true});
            ring.insert(ring.end(), p.begin(), p.end());
        } else {
            ring.insert(ring.end(), p.begin() + long(start), p.end());
            ring.insert(ring.end(), p.begin(), p.begin() + long(start));
        }
        // With the first point repeated, the ring begins and ends on the curve, so the search for
        // the next on-curve point finds one for the last segment too.
        ring.push_back(ring.front());
        line.emplace_back(ring[0].x, ring[0].y);
        size_t i = 0;
        while (i + 1 < ring.size()) {
            size_t j = i + 1;
            while (j < ring.size() && !ring[j].on)
                ++j;
            if (j == ring.size())
                j = ring.size() - 1;
            // The number of control points between two on-curve points picks the segment's form; a
            // cubic outline with a single control falls through to the quadratic branch.
            const size_t controls = j - i - 1;
            const Pt a = ring[i], e = ring[j];
            if (controls == 0) {
                line.emplace_back(e.x, e.y);
            } else if (cubic && controls == 2) {
                const Pt c1 = ring[i + 1], c2 = ring[i + 2];
                for (int s = 1; s <= Pieces; ++s) {
                    const double t = double(s) / Pieces, u = 1 - t;
                    line.emplace_back(u * u * u * a.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * e.x,
                                      u * u * u * a.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * e.y);
                }
            } else if (cubic && controls > 2) {
                // No cubic can be read from more than two controls, so the chords run straight
                // through them; c <= j takes in the end point.
                for (size_t c = i + 1; c <= j; ++c)
                    line.emplace_back(ring[c].x, ring[c].y);
            } else {
                // Quadratic pieces, with the implied on-curve points between
                // consecutive control points.
                Pt from = a;
                // Controls c1 and c2 between a and e give two pieces, a-c1-m and m-c2-e with m
                // halfway between c1 and c2, hence 32 chords.
                for (size_t c = i + 1; c < j; ++c) {
                    const Pt ctl = ring[c];
                    const Pt to = c + 1 < j ? Pt{(ctl.x + ring[c + 1].x) / 2, (ctl.y + ring[c + 1].y) / 2, true} : e;
                    for (int s = 1; s <= Pieces; ++s) {
                        const double t = double(s) / Pieces, u = 1 - t;
                        line.emplace_back(u * u * from.x + 2 * u * t * ctl.x + t * t * to.x,
                                          u * u * from.y + 2 * u * t * ctl.y + t * t * to.y);
                    }
                    from = to;
                }
            }
            i = j;
        }
        // The last point equals ring[0]; the modulo below draws the closing chord instead.
        line.pop_back();
    }
    const size_t first = out.size();
    const size_t m = line.size();
    for (size_t i = 0; i < m; ++i) {
        const auto &a = line[i], &b = line[(i + 1) % m];
        // A zero-length chord left in would set two chords that share a point two places apart,
        // and neighbours() would miss them.
        if (a.first == b.first && a.second == b.second)
            continue;
        out.push_back(Chord{a.first, a.second, b.first, b.second, contour, 0, 0});
    }
    const int32_t count = int32_t(out.size() - first);
    for (int32_t i = 0; i < count; ++i) {
        out[first + size_t(i)].index = i;
        out[first + size_t(i)].count = count;
    }
}

// Splits the points at label 12 and flattens each contour. A contour too short to give chords
// still takes a number, so numbers stay comparable between outlines.
std::vector<Chord> chords(const rwb_data *b, int32_t *contours = nullptr)
{
    std::vector<Chord> out;
    if (contours)
        *contours = 0;
    const int32_t n = b ? rwb_zqtot(b) : 0;
    // The accessors take no const buffer; nothing is written through them.
    rwb_data *w = const_cast<rwb_data *>(b);
    // Asked for only when there are points: on a buffer without arrays these accessors would
    // allocate them.
    const int16_t *k = n > 0 ? rwb_k(w) : nullptr;
    const float *x = n > 0 ? rwb_x(w) : nullptr, *y = n > 0 ? rwb_y(w) : nullptr;
    if (!k || !x || !y)
        return out;
    const int32_t kind = rwb_kxytype(b);
    const bool cubic = kind == RWBS_KXY_BE, curves = kind == RWBS_KXY_BE || kind == RWBS_KXY_QQ;
    std::vector<Pt> contour;
    int32_t number = -1;
    // Runs one past the last point so that the final contour is flushed by the same branch as the
    // others.
    for (int32_t i = 0; i <= n; ++i) {
        if (i == n || k[i] == 12) {
            if (number >= 0)
                contourChords(contour, cubic, curves, number, out);
            contour.clear();
            if (i == n)
                break;
            ++number;
        }
        // Points ahead of the first label 12 belong to no contour and are dropped as well.
        if (k[i] < 0 || number < 0)
            continue;
        contour.push_back(Pt{x[i], y[i], k[i] != 14});
    }
    if (contours)
        *contours = number + 1;
    return out;
}

// Twice the signed area of the triangle a, b, c: positive when c lies left of the way from a to b
// with y upwards. For (0,0), (4,0), (2,3) it is 12.
double orient(double ax, double ay, double bx, double by, double cx, double cy)
{
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// The sign of an orientation, 0 within the rounding of its products.
int sign(double v, double scale)
{
    // The caller passes a squared length, the measure of the products themselves, so the tolerance
    // follows the chords' size: spans adding up to 1000 give 1e-12 * 1e6 = 1e-6.
    const double eps = 1e-12 * scale;
    return v > eps ? 1 : v < -eps ? -1 : 0;
}

// Leaves x and y untouched unless it returns true. For (0,0)-(4,4) and (0,4)-(4,0) the
// orientations are 16 and -16, t is -16 / -32 = 0.5 and the crossing is (2,2).
bool cross(const Chord &a, const Chord &b, double &x, double &y)
{
    const double scale = std::fabs(a.x1 - a.x0) + std::fabs(a.y1 - a.y0) + std::fabs(b.x1 - b.x0) + std::fabs(b.y1 - b.y0);
    const double s2 = scale * scale;
    const int d1 = sign(orient(a.x0, a.y0, a.x1, a.y1, b.x0, b.y0), s2);
    const int d2 = sign(orient(a.x0, a.y0, a.x1, a.y1, b.x1, b.y1), s2);
    const int d3 = sign(orient(b.x0, b.y0, b.x1, b.y1, a.x0, a.y0), s2);
    const int d4 = sign(orient(b.x0, b.y0, b.x1, b.y1, a.x1, a.y1), s2);
    // Each chord must have its ends strictly on opposite sides of the other; a sign of 0, from a
    // touch or a shared line, makes the product 0 and rejects the pair.
    if (d1 * d2 >= 0 || d3 * d4 >= 0)
        return false;
    const double dx = a.x1 - a.x0, dy = a.y1 - a.y0, ex = b.x1 - b.x0, ey = b.y1 - b.y0;
    const double den = dx * ey - dy * ex;
    const double t = den != 0 ? ((b.x0 - a.x0) * ey - (b.y0 - a.y0) * ex) / den : 0.5;
    x = a.x0 + t * dx;
    y = a.y0 + t * dy;
    return true;
}

// Adjoining chords share an end and so cannot properly cross; leaving them out keeps rounding at
// that end from counting. With four chords, 0 and 3 adjoin too, since 3 == count - 1.
bool neighbours(const Chord &a, const Chord &b)
{
    if (a.contour != b.contour)
        return false;
    const int32_t d = std::abs(a.index - b.index);
    return d == 1 || d == a.count - 1;
}

} // namespace

namespace {

// The crossings of an outline's chords in the order of the chords' left
// ends. The chords go into a grid of about as many cells as chords, and the
// pairs of each cell are found by a sweep up its chords' boxes: a tool runs
// this on its input and its result at every run, and comparing every chord
// with every other whose x range meets its own made a glyph of some
// thousand long strokes cost seconds. A pair is tested in the cell that
// holds the lower left corner of where the boxes meet, so once.
std::vector<RwbCrossing> crossingsOf(const rwb_data *prwb, size_t limit, int32_t *contours)
{
    std::vector<RwbCrossing> found;
    std::vector<Chord> c = chords(prwb, contours);
    auto left = [](const Chord &h) { return std::min(h.x0, h.x1); };
    // Stable, so chords with equal left ends keep their contour order and the result is
    // repeatable. From here a chord's place in c differs from its index.
    std::stable_sort(c.begin(), c.end(), [&](const Chord &p, const Chord &q) { return left(p) < left(q); });
    const size_t n = c.size();
    if (n < 2 || limit == 0)
        return found;
    struct Box {
        double x0, y0, x1, y1;
    };
    std::vector<Box> box(n);
    double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
    for (size_t i = 0; i < n; ++i) {
        box[i] = Box{std::min(c[i].x0, c[i].x1), std::min(c[i].y0, c[i].y1), std::max(c[i].x0, c[i].x1),
                     std::max(c[i].y0, c[i].y1)};
        minX = std::min(minX, box[i].x0);
        minY = std::min(minY, box[i].y0);
        maxX = std::max(maxX, box[i].x1);
        maxY = std::max(maxY, box[i].y1);
    }
    // 10000 chords give a grid of 100 by 100; the cap holds the grid to about a million cells.
    const int32_t side = int32_t(std::min(1024.0, std::ceil(std::sqrt(double(n)))));
    const double w = maxX - minX, h = maxY - minY;
    // An outline without width or height gets a cell size of 1, which avoids a division by zero.
    const double cw = std::isfinite(w) && w > 0 ? w / side : 1, ch = std::isfinite(h) && h > 0 ? h / side : 1;
    // The test !(k > 0) also sends a NaN to cell 0. The far edge is pulled back in: with 4 cells
    // of 25, the value 100 gives 4 and becomes 3.
    auto cellOf = [side](double v, double from, double size) {
        const double k = std::floor((v - from) / size);
        return !(k > 0) ? 0 : k >= side ? side - 1 : int32_t(k);
    };
    std::vector<std::vector<uint32_t>> cells(size_t(side) * size_t(side));
    // A chord is entered in every cell its box covers, so two boxes that meet share at least the
    // cell where their common part begins.
    for (size_t i = 0; i < n; ++i)
        for (int32_t gy = cellOf(box[i].y0, minY, ch), gy1 = cellOf(box[i].y1, minY, ch); gy <= gy1; ++gy)
            for (int32_t gx = cellOf(box[i].x0, minX, cw), gx1 = cellOf(box[i].x1, minX, cw); gx <= gx1; ++gx)
                cells[size_t(gy) * size_t(side) + size_t(gx)].push_back(uint32_t(i));
    // The pairs that cross, by their places in the order; kept to a bound
    // that no outline reaches but one made to cross everywhere.
    const size_t kept = std::max<size_t>(limit, size_t(1) << 20);
    std::vector<std::pair<std::pair<uint32_t, uint32_t>, RwbCrossing>> pairs;
    for (size_t cell = 0; cell < cells.size() && pairs.size() < kept; ++cell) {
        std::vector<uint32_t> &in = cells[cell];
        // By lower edge, so that the inner loop can stop at the first box starting above p's top;
        // ties go by place to fix the order.
        std::sort(in.begin(), in.end(), [&](uint32_t p, uint32_t q) { return box[p].y0 < box[q].y0 || (box[p].y0 == box[q].y0 && p < q); });
        const int32_t gx = int32_t(cell % size_t(side)), gy = int32_t(cell / size_t(side));
        for (size_t a = 0; a < in.size() && pairs.size() < kept; ++a) {
            const Box &p = box[in[a]];
            for (size_t b = a + 1; b < in.size() && box[in[b]].y0 <= p.y1; ++b) {
                const Box &q = box[in[b]];
                if (q.x1 < p.x0 || q.x0 > p.x1 || q.y1 < p.y0)
                    continue;
                // Boxes spanning x 10 to 60 and 30 to 90 share columns 1 and 2 of width 25, but
                // the larger left edge, 30, lies in column 1 alone. This must use the same cellOf
                // as the filling, or a pair could be lost.
                if (cellOf(std::max(p.x0, q.x0), minX, cw) != gx || cellOf(std::max(p.y0, q.y0), minY, ch) != gy)
                    continue;
                const uint32_t i = std::min(in[a], in[b]), j = std::max(in[a], in[b]);
                double x = 0, y = 0;
                if (!neighbours(c[i], c[j]) && cross(c[i], c[j], x, y))
                    pairs.push_back({{i, j},
                                     RwbCrossing{std::min(c[i].contour, c[j].contour),
                                                 std::max(c[i].contour, c[j].contour), x, y}});
            }
        }
    }
    // Cells yield pairs in grid order; sorting by the chords' places restores the left-to-right
    // order before the limit cuts the list.
    std::sort(pairs.begin(), pairs.end(), [](const auto &p, const auto &q) { return p.first < q.first; });
    for (size_t k = 0; k < pairs.size() && found.size() < limit; ++k)
        found.push_back(pairs[k].second);
    return found;
}

} // namespace

std::vector<RwbCrossing> rwb_crossings(const rwb_data *prwb, size_t limit)
{
    return crossingsOf(prwb, limit, nullptr);
}

// Compares counts, not positions, so a crossing that merely moved is not reported as long as its
// pair of contours has no more of them than before.
std::vector<RwbCrossing> rwb_new_crossings(const rwb_data *input, const rwb_data *result, size_t limit)
{
    // Bounds the counting in both outlines separately from limit, which applies only to what is
    // returned; a small limit would falsify the comparison.
    constexpr size_t Counted = 100000;
    int32_t inputContours = 0, resultContours = 0;
    const std::vector<RwbCrossing> before = crossingsOf(input, Counted, &inputContours);
    const std::vector<RwbCrossing> after = crossingsOf(result, Counted, &resultContours);
    std::vector<RwbCrossing> added;
    const bool byContour = inputContours == resultContours;
    // Numbers no longer match up, so the new crossings cannot be told from the old: with 2 before
    // and 3 after, all 3 are returned, up to limit.
    if (!byContour) {
        if (after.size() > before.size())
            added.assign(after.begin(), after.begin() + long(std::min(limit, after.size())));
        return added;
    }
    std::map<std::pair<int32_t, int32_t>, size_t> had;
    for (const RwbCrossing &c : before)
        ++had[{c.a, c.b}];
    for (const RwbCrossing &c : after) {
        // A reference into the map, so the decrement uses up input's count; a pair input never had
        // starts at 0. With 2 before and 3 after, the third in order is reported.
        size_t &left = had[{c.a, c.b}];
        if (left > 0)
            --left;
        else if (added.size() < limit)
            added.push_back(c);
    }
    return added;
}
