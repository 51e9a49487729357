// Counter groups of a Type 1 glyph: the white bands between neighbouring
// stems of one direction that face each other across open space, written
// per direction as a group count and chains of edge deltas whose last value
// is negated (the argument form of Type 1 counter hints).
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "t1hints.h"

namespace {

// ROW is one count word, 2 * MAXSEC = 48 section values and one length word, which makes 50.
enum { ROW = 50, MAXSEC = 24, STLIMIT = 50, MINOVER = 6, GHOSTW = 20 };

// Section rows of the stems of one direction: row 2s the lower edge of stem
// s, row 2s+1 its upper edge; word 0 the value count, then (start, end)
// pairs, then the covered length.
struct Sections {
    std::vector<int16_t> rows;
    explicit Sections(int32_t stems) : rows((size_t)stems * 2 * ROW, 0) {}
    int16_t *row(int32_t r) { return rows.data() + (size_t)r * ROW; }
    void add(int32_t r, int16_t a, int16_t b)
    {
        int16_t *w = row(r);
        if (w[0] >= 2 * MAXSEC) return; // a full row takes no more sections
        w[1 + w[0]] = a;
        w[2 + w[0]] = b;
        w[0] = (int16_t)(w[0] + 2);
    }
    // Sorts the section ends of a row as one flat list and pairs them anew, then stores the
    // covered length behind them. The sections (60, 90) and (0, 40) become 0, 40, 60, 90 with
    // length 70. Call it once per row after the last add, since length() reads the word it writes.
    void finish(int32_t r)
    {
        int16_t *w = row(r);
        int32_t n = w[0];
        std::vector<uint32_t> v((size_t)n);
        for (int32_t i = 0; i < n; ++i) v[(size_t)i] = (uint32_t)(int32_t)w[1 + i];
        sortulongq(v.data(), &n);
        int32_t len = 0;
        for (int32_t i = 0; i < n; ++i) w[1 + i] = (int16_t)v[(size_t)i];
        for (int32_t i = 0; i + 1 < n; i += 2) len += w[2 + i] - w[1 + i];
        w[1 + n] = (int16_t)len;
    }
    int16_t length(int32_t r) { return row(r)[0] ? row(r)[1 + row(r)[0]] : 0; }
};

// Sums the lengths over which two edges face each other across the band. A shared stretch with a
// knot inside the band near its middle counts as blocked and adds nothing. The result is 0 if the
// edges share no stretch, and -1 if they do but each one is blocked.
int32_t overlapOf(P_T1KNOT kn, int32_t nodigs, const int16_t *up, const int16_t *low, int32_t band0, int32_t band1,
                  bool vert)
{
    int32_t total = 0;
    bool added = false, lastHeld = false;
    for (int32_t i = 0; i + 1 < up[0]; i += 2)
        for (int32_t j = 0; j + 1 < low[0]; j += 2) {
            int32_t a = std::max(up[1 + i], low[1 + j]), b = std::min(up[2 + i], low[2 + j]);
            if (a >= b) continue;
            // Only the middle half of the stretch is tested: for 100 to 200, a knot must lie
            // between 125 and 175 to block it. The band limits are exclusive, so knots on the stem
            // edges themselves do not block.
            int32_t len = b - a, m0 = (int32_t)(a + 0.25 * len), m1 = (int32_t)(a + 0.75 * len);
            bool held = false;
            for (int32_t k = 0; k < nodigs && !held; ++k) {
                int32_t along = vert ? kn[k].yreal : kn[k].xreal, across = vert ? kn[k].xreal : kn[k].yreal;
                held = along > m0 && along < m1 && across > band0 && across < band1;
            }
            lastHeld = held;
            if (!held) {
                total += len;
                added = true;
            }
        }
    return !added && lastHeld ? -1 : total;
}

struct Counter {
    int32_t band0, band1, bottom, top;
};

// One direction: the counter chains as group data; returns the group count.
int32_t direction(P_T1KNOT kn, int32_t nodigs, int16_t *stems, int32_t maxno, bool vert, std::vector<int16_t> &out)
{
    Sections sec(maxno);
    for (int32_t i = 1; i < nodigs; ++i) {
        const T1KNOT &t = kn[i], &p = kn[i - 1];
        // Only straight segments count: a start knot has no segment leading to it, and a segment
        // next to an off-curve knot (14) belongs to a curve.
        if (t.k == 12 || t.k == 14 || p.k == 14) continue;
        if ((vert ? t.dx : t.dy) != 0) continue;
        int16_t v = vert ? t.xreal : t.yreal, a = vert ? t.yreal : t.xreal, d = vert ? t.dy : t.dx;
        // The deltas lead to this knot, so the segment began at a - d; min and max order the two
        // ends whatever the drawing direction.
        int16_t s0 = std::min<int16_t>(a, (int16_t)(a - d)), s1 = std::max<int16_t>(a, (int16_t)(a - d));
        for (int32_t s = 0; s < maxno; ++s) {
            int16_t lo = stems[2 * s], w = stems[2 * s + 1];
            if (lo == v) sec.add(2 * s, s0, s1);
            else if (lo + w == v) sec.add(2 * s + 1, s0, s1);
        }
    }
    for (int32_t r = 0; r < 2 * maxno; ++r) sec.finish(r);
    // A stem takes part only if both edges have sections and at least one edge is covered for 50
    // units or more. Horizontal stems of width 20, the ghost width, are left out.
    auto qualifies = [&](int32_t s) {
        int16_t w = stems[2 * s + 1] < 0 ? (int16_t)-stems[2 * s + 1] : stems[2 * s + 1];
        if (!sec.row(2 * s)[0] || !sec.row(2 * s + 1)[0]) return false;
        if (sec.length(2 * s) < STLIMIT && sec.length(2 * s + 1) < STLIMIT) return false;
        return vert || w != GHOSTW;
    };
    auto top = [&](int32_t s) { return stems[2 * s] + std::abs(stems[2 * s + 1]); };
    // A used stem is marked by negating its width in the caller's list. That is why the helpers
    // here take absolute widths, and why the signs are restored before returning.
    auto mark = [&](int32_t s) {
        if (stems[2 * s + 1] > 0) stems[2 * s + 1] = (int16_t)-stems[2 * s + 1];
    };
    auto marked = [&](int32_t s) { return stems[2 * s + 1] < 0; };
    int32_t groups = 0;
    // Climbs from stem first and links each next stem whose lower edge faces the top of the last
    // linked one over at least MINOVER units. This relies on a list sorted by lower edge. The
    // first stem that fails to link is reported through restart, so that a second chain can begin
    // there.
    auto chain = [&](int32_t first, bool second, int32_t *restart) {
        std::vector<Counter> cs;
        int32_t last = first, firstLower = first;
        mark(first);
        for (int32_t i = first + 1; i < maxno; ++i) {
            if (!qualifies(i) || (second && marked(i))) continue;
            if (stems[2 * i] > top(last)) {
                int32_t b0 = top(last), b1 = stems[2 * i];
                int32_t ov = overlapOf(kn, nodigs, sec.row(2 * i), sec.row(2 * last + 1), b0, b1, vert);
                if (ov >= MINOVER) {
                    if (cs.empty()) firstLower = last;
                    cs.push_back({b0, b1, stems[2 * last], top(i)});
                    last = i;
                    mark(i);
                    continue;
                }
                if (ov == -1) {
                    // A blocked stem moves the base of the chain only while no counter has been
                    // found; later it is just passed over.
                    if (cs.empty()) {
                        last = i;
                        mark(i);
                    }
                    continue;
                }
            }
            if (restart && *restart < 0) *restart = i;
        }
        if (cs.empty()) return;
        (void)firstLower;
        std::vector<int32_t> v = {cs[0].bottom, cs[0].band0, cs[0].band1, cs[0].top};
        for (size_t c = 1; c < cs.size(); ++c) {
            v.push_back(cs[c].band1);
            v.push_back(cs[c].top);
        }
        // Runs from the back so that each predecessor is still an absolute edge when it is
        // subtracted.
        for (size_t i = v.size() - 1; i > 0; --i) v[i] -= v[i - 1];
        // The last stem is given from its top edge downwards. Stems 0-50, 150-200 and 300-350 give
        // the deltas 0, 50, 100, 50, 100, 50 and finally 0, 50, 100, 50, 150, -50.
        v[v.size() - 2] += v.back();
        v.back() = -v.back();
        for (int32_t x : v) out.push_back((int16_t)x);
        ++groups;
    };
    int32_t first = -1;
    for (int32_t s = 0; s < maxno && first < 0; ++s)
        if (qualifies(s)) first = s;
    if (first >= 0) {
        int32_t restart = -1;
        chain(first, false, &restart);
        // A direction therefore yields at most two groups.
        if (restart >= 0 && !marked(restart)) chain(restart, true, nullptr);
    }
    for (int32_t s = 0; s < maxno; ++s) stems[2 * s + 1] = (int16_t)std::abs(stems[2 * s + 1]);
    return groups;
}

} // namespace

void sortulongq(uint32_t *iarr, int32_t *ila)
{
    std::sort(iarr, iarr + *ila);
}

int32_t getoverlap(P_T1KNOT p_T1Knot, int32_t nodigs, int32_t ind, int32_t ilast, const int16_t *horsec,
                   int32_t ylower, int32_t yupper)
{
    // The section array must have the row layout of Sections: 50 words per row, lower edge of stem
    // ind at row 2 * ind, upper edge of stem ilast at row 2 * ilast + 1.
    return overlapOf(p_T1Knot, nodigs, horsec + (size_t)(2 * ind) * ROW, horsec + (size_t)(2 * ilast + 1) * ROW,
                     ylower, yupper, false);
}

int32_t getoverlapv(P_T1KNOT p_T1Knot, int32_t nodigs, int32_t ind, int32_t ilast, const int16_t *versec,
                    int32_t xlower, int32_t xupper)
{
    return overlapOf(p_T1Knot, nodigs, versec + (size_t)(2 * ind) * ROW, versec + (size_t)(2 * ilast + 1) * ROW,
                     xlower, xupper, true);
}

int16_t WhiteStems(P_T1KNOT kn, int32_t nodigs, int16_t *stemh, int16_t *stemv, int16_t *counter, int32_t *lcounter)
{
    int32_t maxhor = 0, maxver = 0;
    // Stem numbers in the knots start at 1, so the largest one serves as the stem count; stems
    // listed beyond it are not looked at.
    for (int32_t i = 0; i < nodigs; ++i) {
        maxhor = std::max<int32_t>(maxhor, kn[i].horno);
        maxver = std::max<int32_t>(maxver, kn[i].verno);
    }
    maxhor = std::min<int32_t>(maxhor, T1_MAXSTEMS);
    maxver = std::min<int32_t>(maxver, T1_MAXSTEMS);
    std::vector<int16_t> hd, vd;
    int32_t gh = direction(kn, nodigs, stemh, maxhor, false, hd);
    int32_t gv = direction(kn, nodigs, stemv, maxver, true, vd);
    *lcounter = 0;
    if (!gh && !gv) return 0;
    // The counter words end at the array (mended: 100 words at most).
    std::vector<int16_t> all;
    // Both group counts are written even if one is 0, so a reader can tell where the vertical part
    // starts.
    all.push_back((int16_t)gh);
    all.insert(all.end(), hd.begin(), hd.end());
    all.push_back((int16_t)gv);
    all.insert(all.end(), vd.begin(), vd.end());
    // Counters that do not fit are dropped as a whole; *lcounter stays 0 and the return value is
    // still 0.
    if (all.size() > T1_COUNTERWORDS) return 0;
    std::copy(all.begin(), all.end(), counter);
    *lcounter = (int32_t)all.size();
    return 0;
}
