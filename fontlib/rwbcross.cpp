// Crossings of an outline's contours (see rwbcross.h).
#include "rwbcross.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "rwbdata.h"

namespace {

// Finds the points where an outline's contours cross themselves or one another, by flattening
// curves into straight chords and testing pairs of chords. chords splits the buffer into contours
// and contourChords flattens each of them; crossingsOf then sorts the chords by left edge and
// sweeps over them. A chord carries its contour, its place there and the contour's chord count, so
// that neighbours, which merely share an end, can be skipped. rwb_crossings returns the crossings
// of one outline, while rwb_new_crossings weighs those of a result against those of its input. The
// buffers are only read, and no state outlives a call.
struct Chord {
    double x0, y0, x1, y1;
    int32_t contour, index, count;
};

// An outline point; on is false for a control point, which shapes a curve without lying on it.
struct Pt {
    double x, y;
    bool on;
};

// Chords per curve piece. More follow the curve more closely but add pairs to test.
constexpr int Pieces = 16;

// The chords of one contour in their order around it, without zero-length ones.
void contourChords(const std::vector<Pt> &given, bool cubic, bool curves, int32_t contour, std::vector<Chord> &out)
{
    std::vector<Pt> p = given;
    // A last point that repeats the first is dropped, since the contour is closed below anyway.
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
        // The ring ends with a copy of its on-curve start, so the scan for the next on-curve point
        // stops inside it and the last piece closes the contour.
        ring.push_back(ring.front());
        line.emplace_back(ring[0].x, ring[0].y);
        size_t i = 0;
        while (i + 1 < ring.size()) {
            size_t j = i + 1;
            while (j < ring.size() && !ring[j].on)
                ++j;
            if (j == ring.size())
                j = ring.size() - 1;
            const size_t controls = j - i - 1;
            const Pt a = ring[i], e = ring[j];
            if (controls == 0) {
                line.emplace_back(e.x, e.y);
            } else if (cubic && controls == 2) {
                const Pt c1 = ring[i + 1], c2 = ring[i + 2];
                // Starts at 1 because the piece's first point is already in line; s = 16 gives t =
                // 1, the end point itself.
                for (int s = 1; s <= Pieces; ++s) {
                    const double t = double(s) / Pieces, u = 1 - t;
                    line.emplace_back(u * u * u * a.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * e.x,
                                      u * u * u * a.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * e.y);
                }
            } else if (cubic && controls > 2) {
                // More than two controls in a row form no single cubic, so they are joined by
                // straight lines. A lone control falls through to the quadratic case below.
                for (size_t c = i + 1; c <= j; ++c)
                    line.emplace_back(ring[c].x, ring[c].y);
            } else {
                // Quadratic pieces, with the implied on-curve points between
                // consecutive control points.
                Pt from = a;
                for (size_t c = i + 1; c < j; ++c) {
                    const Pt ctl = ring[c];
                    // Controls (0,10) and (10,10) in a row imply an on-curve point at (5,10),
                    // which ends one piece and starts the next.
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
        // The last point repeats the first. The modulo below joins the end to the start instead.
        line.pop_back();
    }
    // out already holds the chords of earlier contours, so numbering starts from here.
    const size_t first = out.size();
    const size_t m = line.size();
    for (size_t i = 0; i < m; ++i) {
        const auto &a = line[i], &b = line[(i + 1) % m];
        // Dropped before numbering, so that chords with consecutive indices really touch.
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

// Gathers the chords of the whole outline. A null or empty buffer, or one lacking an array, gives
// no chords and a contour count of 0.
std::vector<Chord> chords(const rwb_data *b, int32_t *contours = nullptr)
{
    std::vector<Chord> out;
    if (contours)
        *contours = 0;
    const int32_t n = b ? rwb_zqtot(b) : 0;
    // The accessors take no const buffer; nothing is written through them.
    rwb_data *w = const_cast<rwb_data *>(b);
    const int16_t *k = n > 0 ? rwb_k(w) : nullptr;
    const float *x = n > 0 ? rwb_x(w) : nullptr, *y = n > 0 ? rwb_y(w) : nullptr;
    if (!k || !x || !y)
        return out;
    const int32_t kind = rwb_kxytype(b);
    const bool cubic = kind == RWBS_KXY_BE, curves = kind == RWBS_KXY_BE || kind == RWBS_KXY_QQ;
    std::vector<Pt> contour;
    int32_t number = -1;
    // Runs one step past the last point so that the final contour is flushed too; the test for i
    // == n comes first and keeps k[n] from being read.
    for (int32_t i = 0; i <= n; ++i) {
        if (i == n || k[i] == 12) {
            if (number >= 0)
                contourChords(contour, cubic, curves, number, out);
            contour.clear();
            if (i == n)
                break;
            ++number;
        }
        // Points with a negative code, and those before the first code 12, belong to no contour
        // here.
        if (k[i] < 0 || number < 0)
            continue;
        contour.push_back(Pt{x[i], y[i], k[i] != 14});
    }
    // Contours that gave no chord are counted too, so the numbers follow the outline's own order.
    if (contours)
        *contours = number + 1;
    return out;
}

// Twice the signed area of the triangle a, b, c; its sign tells on which side of the line ab the
// point c lies. For (0,0), (10,0), (5,3) it is 30.
double orient(double ax, double ay, double bx, double by, double cx, double cy)
{
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// The sign of an orientation, 0 within the rounding of its products.
int sign(double v, double scale)
{
    const double eps = 1e-12 * scale;
    return v > eps ? 1 : v < -eps ? -1 : 0;
}

// True only when each chord's ends lie strictly on opposite sides of the other. Chords that merely
// touch or overlap along one line give a zero sign and don't count.
bool cross(const Chord &a, const Chord &b, double &x, double &y)
{
    const double scale = std::fabs(a.x1 - a.x0) + std::fabs(a.y1 - a.y0) + std::fabs(b.x1 - b.x0) + std::fabs(b.y1 - b.y0);
    // Orientations are products of two lengths, so the tolerance must grow with the square of the
    // size.
    const double s2 = scale * scale;
    const int d1 = sign(orient(a.x0, a.y0, a.x1, a.y1, b.x0, b.y0), s2);
    const int d2 = sign(orient(a.x0, a.y0, a.x1, a.y1, b.x1, b.y1), s2);
    const int d3 = sign(orient(b.x0, b.y0, b.x1, b.y1, a.x0, a.y0), s2);
    const int d4 = sign(orient(b.x0, b.y0, b.x1, b.y1, a.x1, a.y1), s2);
    if (d1 * d2 >= 0 || d3 * d4 >= 0)
        return false;
    const double dx = a.x1 - a.x0, dy = a.y1 - a.y0, ex = b.x1 - b.x0, ey = b.y1 - b.y0;
    const double den = dx * ey - dy * ex;
    // t is the crossing's place along a. For (0,0)-(10,10) and (0,10)-(10,0), den is -200 and t is
    // -100 / -200 = 0.5, giving (5,5).
    const double t = den != 0 ? ((b.x0 - a.x0) * ey - (b.y0 - a.y0) * ex) / den : 0.5;
    x = a.x0 + t * dx;
    y = a.y0 + t * dy;
    return true;
}

bool neighbours(const Chord &a, const Chord &b)
{
    if (a.contour != b.contour)
        return false;
    const int32_t d = std::abs(a.index - b.index);
    // The second test covers the closing pair: among 4 chords, 0 and 3 also share an end.
    return d == 1 || d == a.count - 1;
}

} // namespace

namespace {

std::vector<RwbCrossing> crossingsOf(const rwb_data *prwb, size_t limit, int32_t *contours)
{
    std::vector<RwbCrossing> found;
    std::vector<Chord> c = chords(prwb, contours);
    auto left = [](const Chord &h) { return std::min(h.x0, h.x1); };
    std::sort(c.begin(), c.end(), [&](const Chord &p, const Chord &q) { return left(p) < left(q); });
    for (size_t i = 0; i < c.size() && found.size() < limit; ++i) {
        const double right = std::max(c[i].x0, c[i].x1);
        const double bottom = std::min(c[i].y0, c[i].y1), top = std::max(c[i].y0, c[i].y1);
        // Chords are sorted by left edge, so the first one starting beyond this chord's right edge
        // ends the search; no later one can reach it.
        for (size_t j = i + 1; j < c.size() && left(c[j]) <= right && found.size() < limit; ++j) {
            if (std::max(c[j].y0, c[j].y1) < bottom || std::min(c[j].y0, c[j].y1) > top || neighbours(c[i], c[j]))
                continue;
            double x = 0, y = 0;
            // The smaller contour number goes first, so a pair has one key whichever chord the
            // sweep met first.
            if (cross(c[i], c[j], x, y))
                found.push_back(RwbCrossing{std::min(c[i].contour, c[j].contour), std::max(c[i].contour, c[j].contour), x, y});
        }
    }
    return found;
}

} // namespace

std::vector<RwbCrossing> rwb_crossings(const rwb_data *prwb, size_t limit)
{
    return crossingsOf(prwb, limit, nullptr);
}

// Reports crossings the result has beyond those of the input, at most limit of them. Positions
// aren't compared, so a crossing that only moved is not new.
std::vector<RwbCrossing> rwb_new_crossings(const rwb_data *input, const rwb_data *result, size_t limit)
{
    // Both lists are gathered up to this bound rather than limit, because the comparison needs the
    // old crossings as well.
    constexpr size_t Counted = 100000;
    int32_t inputContours = 0, resultContours = 0;
    const std::vector<RwbCrossing> before = crossingsOf(input, Counted, &inputContours);
    const std::vector<RwbCrossing> after = crossingsOf(result, Counted, &resultContours);
    std::vector<RwbCrossing> added;
    const bool byContour = inputContours == resultContours;
    // With differing contour counts the numbers can't be matched, so only totals are compared.
    // With 3 before and 5 after, the first crossings of the result are returned up to limit, old
    // ones included.
    if (!byContour) {
        if (after.size() > before.size())
            added.assign(after.begin(), after.begin() + long(std::min(limit, after.size())));
        return added;
    }
    std::map<std::pair<int32_t, int32_t>, size_t> had;
    for (const RwbCrossing &c : before)
        ++had[{c.a, c.b}];
    for (const RwbCrossing &c : after) {
        // Each old crossing of a pair cancels one new one: with 2 before and 3 after, the third is
        // reported. A pair the input lacked starts at 0, so its first crossing already counts.
        size_t &left = had[{c.a, c.b}];
        if (left > 0)
            --left;
        else if (added.size() < limit)
            added.push_back(c);
    }
    return added;
}
