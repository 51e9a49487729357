// Type 1 hints of a container character: the stem records become line
// pairs and knots (t1image), the knots give sorted stem lists with ghost
// stems at the guide lines and overshoots, the stems met along the outline
// fall into hint replacement categories, and the categories give the hints
// and their groups over point ranges. Work storage is sized to the glyph;
// stems, hints or groups beyond their tables give status 1 and no hints.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "t1hints.h"
#include "ttmessage.h"
#include "zynmalloc.h"

namespace {

enum { GHOST = 20 };

// A view of a stem array owned by the caller, which needs room for T1_MAXSTEMS pairs. Once an add
// has been refused, full stays set, and hints() reports it as overflow.
struct StemList {
    int16_t *s; // pairs (lower, width)
    int32_t n = 0;
    bool full = false;
    // The index returned counts from 0, while knots store it plus 1, because 0 in a knot means
    // that it has no stem yet.
    int32_t find(int16_t lo, int16_t w) const
    {
        for (int32_t i = 0; i < n; ++i)
            if (s[2 * i] == lo && s[2 * i + 1] == w) return i;
        return -1;
    }
    bool touches(int32_t v) const
    {
        for (int32_t i = 0; i < n; ++i)
            if (s[2 * i] == v || s[2 * i] + s[2 * i + 1] == v) return true;
        return false;
    }
    // Does not look for duplicates; callers test with find or touches first.
    int32_t add(int16_t lo, int16_t w)
    {
        if (n >= T1_MAXSTEMS) {
            full = true;
            return -1;
        }
        s[2 * n] = lo;
        s[2 * n + 1] = w;
        return n++;
    }
};

// A guide-line code is accepted in full or as its low byte alone: a code 0xFF12 would match both
// 0xFF12 and 0x12.
bool isCode(uint16_t v, uint16_t code)
{
    return v == code || v == (code & 0xFF);
}

int16_t &num(T1KNOT &t, bool vert)
{
    return vert ? t.verno : t.horno;
}

int16_t pos(const T1KNOT &t, bool vert)
{
    return vert ? t.xreal : t.yreal;
}

// Numbers a pair knot and its neighbours on the same line with stem n (1-based).
void numberPair(P_T1KNOT kn, int32_t count, int32_t i, int16_t n, bool vert)
{
    T1KNOT &K = kn[i];
    int16_t v = pos(K, vert);
    // Off-curve knots (14) are refused even at the same coordinate, since they do not lie on the
    // stem edge.
    auto same = [&](int32_t j) { return j >= 0 && j < count && kn[j].k != 14 && pos(kn[j], vert) == v; };
    auto endOf = [&](int32_t s) {
        int32_t j = s + 1;
        while (j < count && kn[j].k != -1) ++j;
        return j < count ? j : -1;
    };
    // If no start knot is found, j runs down to -1, which callers treat as none.
    auto startOf = [&](int32_t e) {
        int32_t j = e - 1;
        while (j >= 0 && kn[j].k != 12) --j;
        return j;
    };
    num(K, vert) = n;
    if (K.k == 12) {
        if (same(i + 1)) num(kn[i + 1], vert) = n;
        // The knot before the closing one is the real predecessor of the start, so it is checked
        // for the same line as well.
        int32_t e = endOf(i);
        if (e >= 0) {
            num(kn[e], vert) = n;
            if (same(e - 1)) num(kn[e - 1], vert) = n;
        }
    } else if (K.k == -1) {
        if (same(i - 1)) num(kn[i - 1], vert) = n;
        int32_t s = startOf(i);
        if (s >= 0) {
            num(kn[s], vert) = n;
            if (same(s + 1)) num(kn[s + 1], vert) = n;
        }
    } else {
        if (same(i - 1)) {
            num(kn[i - 1], vert) = n;
            // The neighbour turned out to be the start, so its closing twin has to get the number
            // too.
            if (kn[i - 1].k == 12) {
                int32_t e = endOf(i - 1);
                if (e >= 0) num(kn[e], vert) = n;
            }
        }
        if (same(i + 1)) {
            num(kn[i + 1], vert) = n;
            if (kn[i + 1].k == -1) {
                int32_t s = startOf(i + 1);
                if (s >= 0) num(kn[s], vert) = n;
            }
        }
    }
}

// Sorts a stem list by (lower, width) and renumbers the knots.
void sortStems(StemList &l, P_T1KNOT kn, int32_t count, bool vert)
{
    std::vector<int64_t> key((size_t)l.n);
    std::vector<int32_t> order((size_t)l.n);
    for (int32_t i = 0; i < l.n; ++i) {
        int64_t lo = l.s[2 * i], w = l.s[2 * i + 1];
        // Lower edge and width are packed into one key that division and remainder can split
        // again. For a negative edge the width is subtracted: (-15, 20) gives -1500020, which
        // splits into -15 and 20. Adding it would give -1499980 and split wrongly. As a result,
        // stems with the same negative edge sort the wider one first.
        key[(size_t)i] = lo < 0 ? lo * 100000 - w : lo * 100000 + w;
        order[(size_t)i] = i;
    }
    for (int32_t i = 1; i < l.n; ++i) { // stable insertion sort
        int32_t o = order[(size_t)i], j = i - 1;
        while (j >= 0 && sort_stems(&key[(size_t)order[(size_t)j]], &key[(size_t)o]) > 0) {
            order[(size_t)j + 1] = order[(size_t)j];
            --j;
        }
        order[(size_t)j + 1] = o;
    }
    // newpos is indexed by the old number, counted from 1, so slot 0 stays unused.
    std::vector<int16_t> newpos((size_t)l.n + 1, 0), copy(l.s, l.s + 2 * l.n);
    for (int32_t i = 0; i < l.n; ++i) {
        int64_t k = key[(size_t)order[(size_t)i]];
        l.s[2 * i] = (int16_t)(k / 100000);
        l.s[2 * i + 1] = (int16_t)((k < 0 ? -k : k) % 100000);
        newpos[(size_t)order[(size_t)i] + 1] = (int16_t)(i + 1);
    }
    for (int32_t i = 0; i < count; ++i) {
        int16_t &n = num(kn[i], vert);
        if (n > 0 && n <= l.n) n = newpos[(size_t)n];
    }
}

// Every unnumbered on-curve knot gets the first stem with an edge at its position.
void numberByEdge(const StemList &l, P_T1KNOT kn, int32_t count, bool vert)
{
    for (int32_t i = 0; i < count; ++i) {
        if (kn[i].k == 14 || num(kn[i], vert)) continue;
        int16_t v = pos(kn[i], vert);
        for (int32_t s = 0; s < l.n; ++s)
            if (l.s[2 * s] == v || l.s[2 * s] + l.s[2 * s + 1] == v) {
                num(kn[i], vert) = (int16_t)(s + 1);
                break;
            }
    }
}

// Appends a ghost stem unless a stem has an edge at edge; numbers the free
// on-curve knots on its edges.
void overshootGhost(StemList &l, P_T1KNOT kn, int32_t count, int16_t lo, int32_t edge)
{
    if (l.touches(edge)) return;
    int32_t s = l.add(lo, GHOST);
    if (s < 0) return;
    for (int32_t i = 0; i < count; ++i)
        if (kn[i].k != 14 && !kn[i].horno && (kn[i].yreal == lo || kn[i].yreal == lo + GHOST))
            kn[i].horno = (int16_t)(s + 1);
}

// Mended: points that belong to no contour of two or more points (a lone
// start point, points before the first start) leave the image out of step
// with the points, so they are left out of the arrays; line pairs naming
// them are dropped and the others renumbered. Returns the outline index of
// every point kept.
std::vector<int32_t> dropLonePoints(int16_t *k, float *x, float *y, uint16_t *sw, int32_t *idx, int32_t n,
                                    uint16_t *horlin, uint16_t *verlin)
{
    int32_t first = 0;
    while (first < n && k[first] != 12) ++first;
    if (first == n) first = 0; // no start at all: left as it is
    // to maps old point indices to new ones, with -1 for dropped points; orig maps the other way.
    std::vector<int32_t> orig, to((size_t)n, -1);
    for (int32_t i = first; i < n; ++i) {
        // A start with no point before the next start or the end of the arrays is a lone point.
        if (k[i] == 12 && (i + 1 == n || k[i + 1] == 12)) continue;
        int32_t m = (int32_t)orig.size();
        to[(size_t)i] = m;
        // Compacting in place works because m never exceeds i, so no unread entry is overwritten.
        k[m] = k[i];
        x[m] = x[i];
        y[m] = y[i];
        sw[m] = sw[i];
        idx[m] = idx[i];
        orig.push_back(i);
    }
    if ((int32_t)orig.size() == n) return orig;
    for (uint16_t *list : {horlin, verlin}) {
        uint16_t m = 0;
        for (uint16_t p = 0; p < list[0] && p < T1_MAXPAIRS; ++p) {
            uint16_t e[2] = {list[1 + 2 * p], list[2 + 2 * p]};
            bool ok = true;
            // Entries at or past the point count are guide-line codes.
            for (uint16_t &v : e)
                if (v < n) {
                    // A pair is dropped as soon as one of its points is gone. With k = 12, 12, 0,
                    // -1, point 0 is dropped and the pair (1, 3) becomes (0, 2).
                    ok = ok && to[v] >= 0;
                    if (ok) v = (uint16_t)to[v];
                }
            if (!ok) continue;
            list[1 + 2 * m] = e[0];
            list[2 + 2 * m] = e[1];
            ++m;
        }
        list[0] = m;
    }
    return orig;
}

} // namespace

int sort_stems(const void *sNum1, const void *sNum2)
{
    // The keys are compared instead of subtracted, since a 64-bit difference may not fit the int
    // result.
    int64_t a = *static_cast<const int64_t *>(sNum1), b = *static_cast<const int64_t *>(sNum2);
    return a < b ? -1 : a > b ? 1 : 0;
}

// Builds both stem lists and numbers the knots with them. Stems from line pairs come first, ghost
// stems are then added only where no stem has an edge, and sorting comes last because numbers are
// handed out by list position. The return value is always 0; a full list shows only through
// pOverflow.
int16_t hints(P_T1KNOT kn, const int16_t *pC, const int16_t *pF, int16_t sNoGl, const uint16_t *horlin,
              const uint16_t *verlin, int16_t *blueval, int16_t *stemh, int16_t *stemv, int16_t, int *pOverflow)
{
    int32_t count = pC[1];
    int16_t ymin = pC[5], ymax = pC[6], height = (int16_t)(ymax - ymin);
    int16_t cap = pF[58], xh = pF[59], desc = pF[60], base = blueval[12];
    // Integer arithmetic: the 1000 passed by hintzz2hintt1_kyt gives 1 * 20, a ghost width of 20.
    int16_t ghost = (int16_t)(pF[62] / 1000 * GHOST);
    StemList h, v;
    h.s = stemh;
    v.s = stemv;
    bool capGhost = false, xhGhost = false;
    // Turns a guide-line code into its height. For other codes it returns false and leaves value
    // unset, so the result must be checked first.
    auto lineValue = [&](uint16_t code, int32_t *value) {
        if (isCode(code, T1GL_CAP)) *value = cap;
        else if (isCode(code, T1GL_XHEIGHT)) *value = xh;
        else if (isCode(code, T1GL_BASE)) *value = base;
        else if (isCode(code, T1GL_DESC)) *value = desc;
        else return false;
        return true;
    };
    // Horizontal line pairs.
    for (int32_t p = 0; p < horlin[0] && p < T1_MAXPAIRS; ++p) {
        uint16_t e[2] = {horlin[1 + 2 * p], horlin[2 + 2 * p]};
        int32_t val[2] = {0, 0}, knot[2] = {-1, -1};
        bool res[2] = {false, false};
        for (int j = 0; j < 2; ++j) {
            // Entries below the knot count are knot indices, the rest guide-line codes. A guide
            // line counts only if some knot lies exactly at its height, and the first such knot
            // stands for it.
            if (e[j] < count) {
                knot[j] = e[j];
                val[j] = kn[e[j]].yreal;
                res[j] = true;
            } else {
                int32_t line;
                if (!lineValue(e[j], &line)) continue;
                for (int32_t i = 0; i < count; ++i)
                    if (kn[i].yreal == line) {
                        knot[j] = i;
                        val[j] = line;
                        res[j] = true;
                        break;
                    }
            }
        }
        // If only the first entry resolves and lies at x-height or cap height, the baseline serves
        // as the other edge. No knot belongs to it, so knot[1] stays -1 and is skipped when
        // numbering.
        if (res[0] && !res[1] && (val[0] == xh || val[0] == cap)) {
            val[1] = base;
            res[1] = true;
        }
        if (!res[0] || !res[1] || val[0] == val[1]) continue;
        int16_t lo = (int16_t)(val[0] < val[1] ? val[0] : val[1]);
        int16_t w = (int16_t)((val[0] < val[1] ? val[1] : val[0]) - lo);
        int32_t s = h.find(lo, w);
        if (s < 0) {
            // A pair spanning baseline to x-height, or to cap height below, is the height of the
            // letter and not a stem. It is only remembered, so that a ghost stem can be placed at
            // the upper line.
            if (lo == base && lo + w == xh) {
                xhGhost = true;
                continue;
            }
            if (lo == base && lo + w == cap) {
                capGhost = true;
                continue;
            }
            if (w > height) continue;
            s = h.add(lo, w);
            if (s < 0) continue;
        }
        for (int j = 0; j < 2; ++j)
            if (knot[j] >= 0) numberPair(kn, count, knot[j], (int16_t)(s + 1), false);
    }
    if (!sNoGl) {
        // Ghosts at the upper lines hang below them, so that the top edge lies on the line: cap
        // height 700 gives (680, 20). Those at baseline and descender start on the line and extend
        // upwards.
        if ((ymax == cap || capGhost) && !h.touches(cap)) h.add((int16_t)(cap - ghost), ghost);
        if ((ymax == xh || xhGhost) && !h.touches(xh)) h.add((int16_t)(xh - ghost), ghost);
        if (!h.touches(base)) h.add(base, ghost);
        if (ymin == desc && !h.touches(desc)) h.add(desc, ghost);
    }
    // Has to come before the loop below, which numbers only knots that no existing stem has
    // claimed.
    numberByEdge(h, kn, count, false);
    if (!sNoGl) {
        for (int32_t i = 0; i < count; ++i) {
            uint16_t c = kn[i].cflag;
            int32_t line;
            if (!c || !lineValue(c, &line)) continue;
            // The ghost takes the outer one of knot and line: a knot at -12 flagged for baseline 0
            // gives (-12, 20), and one at 710 flagged for cap height 700 gives (690, 20).
            bool bottom = isCode(c, T1GL_BASE) || isCode(c, T1GL_DESC);
            int16_t y = kn[i].yreal, lo;
            if (bottom) lo = (int16_t)(y < line ? y : line);
            else lo = (int16_t)((y > line ? y : line) - ghost);
            int32_t edge = bottom ? lo : lo + ghost;
            if (h.touches(edge)) continue;
            int32_t s = h.add(lo, ghost);
            if (s >= 0 && !kn[i].horno && (y == lo || y == lo + ghost)) kn[i].horno = (int16_t)(s + 1);
        }
        // The overshoot limit is at least 20 units below zero and is written back to the caller's
        // blueval[0]. A value of 0 becomes -20, so with baseline 0 a ymin of -12 counts as
        // overshoot and one of -20 does not.
        int16_t over = blueval[0] < -GHOST ? blueval[0] : (int16_t)-GHOST;
        blueval[0] = over;
        if (ymin < base && ymin > over) overshootGhost(h, kn, count, ymin, ymin);
        // Less than 20 units above the line counts as overshoot; the ghost then ends at the actual
        // top, so ymax = 712 gives (692, 20).
        if (ymax > cap && ymax < cap + GHOST) overshootGhost(h, kn, count, (int16_t)(ymax - GHOST), ymax);
        if (ymax > xh && ymax < xh + GHOST) overshootGhost(h, kn, count, (int16_t)(ymax - GHOST), ymax);
        if (ymin <= desc && ymin > desc - GHOST) overshootGhost(h, kn, count, ymin, ymin);
    }
    sortStems(h, kn, count, false);
    // Vertical line pairs: both entries are knots.
    for (int32_t p = 0; p < verlin[0] && p < T1_MAXPAIRS; ++p) {
        uint16_t a = verlin[1 + 2 * p], b = verlin[2 + 2 * p];
        // Guide-line codes have no meaning for vertical stems, so entries that are not knot
        // indices drop the pair.
        if (a >= count || b >= count) continue;
        int16_t xa = kn[a].xreal, xb = kn[b].xreal;
        int16_t lo = xa < xb ? xa : xb, w = (int16_t)((xa < xb ? xb : xa) - lo);
        int32_t s = v.find(lo, w);
        if (s < 0) {
            // A new stem may not be wider than the glyph itself.
            if (w > pC[4]) continue;
            s = v.add(lo, w);
            if (s < 0) continue;
        }
        numberPair(kn, count, a, (int16_t)(s + 1), true);
        numberPair(kn, count, b, (int16_t)(s + 1), true);
    }
    numberByEdge(v, kn, count, true);
    sortStems(v, kn, count, true);
    // The lists end behind their last stem.
    if (h.n < T1_MAXSTEMS) stemh[2 * h.n] = stemh[2 * h.n + 1] = 0;
    if (v.n < T1_MAXSTEMS) stemv[2 * v.n] = stemv[2 * v.n + 1] = 0;
    if (pOverflow) *pOverflow = h.full || v.full;
    return 0;
}

// Starts category i with a single stem but reserves room for no_is of them, so that sortincat can
// insert more without reallocating. n_val counts from 0 and is stored plus 1, as in the knots. On
// failure the arrays already obtained are released, so the caller must count the category only
// after success.
int16_t create_category(CATEGORY *c, int16_t i, int16_t abs_val, int16_t dif_val, int16_t n_val, int16_t no_is,
                        int16_t *sIsta)
{
    CATEGORY &k = c[i];
    k.stemno = static_cast<int16_t *>(zynmalloc((size_t)no_is * sizeof(int16_t)));
    k.abs_value = static_cast<int16_t *>(zynmalloc((size_t)no_is * sizeof(int16_t)));
    k.dif_value = static_cast<int16_t *>(zynmalloc((size_t)no_is * sizeof(int16_t)));
    if (!k.stemno || !k.abs_value || !k.dif_value) {
        fifa(&k.stemno);
        fifa(&k.abs_value);
        fifa(&k.dif_value);
        *sIsta = 4332;
        return 4332;
    }
    k.stemno[0] = (int16_t)(n_val + 1);
    k.abs_value[0] = abs_val;
    k.dif_value[0] = dif_val;
    k.n_of_values = 1;
    *sIsta = 0;
    return 0;
}

// Tells whether a stem overlaps one already in the category. Widths below 1 are measured
// downwards, so (100, -20) covers 80 to 100.
int16_t value_in_cat(int16_t abs_val, int16_t dif_val, const CATEGORY *c)
{
    auto span = [](int32_t lo, int32_t w, int32_t *a, int32_t *b) {
        if (w < 1) {
            *a = lo + w;
            *b = lo;
        } else {
            *a = lo;
            *b = lo + w;
        }
    };
    int32_t a0, a1;
    span(abs_val, dif_val, &a0, &a1);
    for (int16_t i = 0; i < c->n_of_values; ++i) {
        int32_t b0, b1;
        span(c->abs_value[i], c->dif_value[i], &b0, &b1);
        // The spans are half open, so stems that merely touch do not conflict: (100, 20) and (120,
        // 30) may share a category.
        if ((a0 >= b0 && a0 < b1) || (b0 >= a0 && b0 < a1)) return 1;
    }
    return 0;
}

// n must be the number of categories that were really created, because their array pointers are
// used without a check.
void free_categories(CATEGORY *c, int16_t n)
{
    for (int16_t i = 0; i < n; ++i) {
        fifa(&c[i].stemno);
        fifa(&c[i].abs_value);
        fifa(&c[i].dif_value);
        c[i].n_of_values = 0;
    }
}

// Follows the knots in outline order and collects stems that do not overlap, since those can be
// active together. A stem that collides with the current category opens a new one. Earlier
// categories are not searched again: for overlapping stems 1 and 2 met in the order 1, 2, 1, the
// result is {1}, {2}, {1}. Each knot with a stem records its category number, counted from 1.
int16_t sortincat(P_T1KNOT pT1, int32_t nodigs, const int16_t *stemh, const int16_t *stemv, CATEGORY *ch,
                  int16_t *nocath, CATEGORY *cv, int16_t *nocatv)
{
    *nocath = *nocatv = 0;
    for (int dir = 0; dir < 2; ++dir) {
        bool vert = dir == 1;
        const int16_t *stems = vert ? stemv : stemh;
        CATEGORY *cat = vert ? cv : ch;
        int16_t &nc = vert ? *nocatv : *nocath;
        for (int32_t i = 0; i < nodigs; ++i) {
            int16_t n = num(pT1[i], vert);
            if (n <= 0 || n > T1_MAXSTEMS) continue;
            int16_t lo = stems[2 * (n - 1)], w = stems[2 * (n - 1) + 1];
            // A width of 0 marks an entry without a stem, such as the one hints() writes behind
            // the list.
            if (w == 0) continue;
            int16_t st = 0;
            CATEGORY *cur = nc ? &cat[nc - 1] : nullptr;
            bool there = false;
            if (cur)
                for (int16_t j = 0; j < cur->n_of_values; ++j) there = there || cur->stemno[j] == n;
            if (!cur || (!there && value_in_cat(lo, w, cur))) {
                // The counter nc rises only after create_category succeeds, so on an early return
                // it still tells free_categories exactly what to release.
                if (nc >= T1_MAXCATS) return 4345;
                if (create_category(cat, nc, lo, w, (int16_t)(n - 1), T1_MAXSTEMS, &st)) return st;
                ++nc;
            } else if (!there) {
                if (cur->n_of_values >= T1_MAXSTEMS) return 4345;
                int16_t j = cur->n_of_values;
                // Insertion keeps the category ordered by stem number, shifting the three parallel
                // arrays together. As the lists are sorted, the hints later come out in ascending
                // order.
                while (j > 0 && cur->stemno[j - 1] > n) {
                    cur->stemno[j] = cur->stemno[j - 1];
                    cur->abs_value[j] = cur->abs_value[j - 1];
                    cur->dif_value[j] = cur->dif_value[j - 1];
                    --j;
                }
                cur->stemno[j] = n;
                cur->abs_value[j] = lo;
                cur->dif_value[j] = w;
                ++cur->n_of_values;
            }
            (vert ? pT1[i].subnov : pT1[i].subnoh) = nc;
        }
    }
    return 0;
}

// Collects counter hints from the glyph's instructions, where code 18 refers to y and 19 to x. A
// record (4, 9, 2) under code 18 gives a hint of type 1 from pY[4] to pY[9] in counter group 2.
// Without instructions it returns 0 and leaves both counts untouched.
int32_t intzz2intcch(const ZZ_FORMAT *pZZ, int32_t *hint_count_cc, int32_t *hint_group_count_cc,
                     int32_t *hinttype_cc, int32_t *countergroup, int32_t *hintabs_cc, int32_t *hintrel_cc)
{
    if (!pZZ->pINSTR) return 0;
    int32_t n = 0, gmax = 0;
    uint32_t np = pZZ->ZQC.ulNumOfPoints;
    for (int code = 18; code <= 19; ++code) {
        const ZZ_INSTRUCT &s = pZZ->pINSTR[code - 1];
        if (!s.ausInstr || s.usNumOfBytes < 6) continue;
        for (uint16_t r = 0; r < s.usNumOfInstr; ++r) {
            const uint16_t *w = s.ausInstr + (size_t)r * (s.usNumOfBytes / 2);
            // Skips records with a group outside 1 to 99 or with points outside the outline, and
            // stops filling at 1000 entries, which the caller's arrays must be able to hold.
            if (w[2] < 1 || w[2] > 99 || w[0] >= np || w[1] >= np || n >= 1000) continue;
            const float *c = code == 18 ? pZZ->ZQC.pY : pZZ->ZQC.pX;
            hinttype_cc[n] = code == 18 ? 1 : 2;
            countergroup[n] = w[2];
            hintabs_cc[n] = (int16_t)c[w[0]];
            hintrel_cc[n] = (int16_t)c[w[1]];
            // The group count reported is the highest group number met, so gaps in the numbering
            // count as well.
            if (w[2] > gmax) gmax = w[2];
            ++n;
        }
    }
    *hint_count_cc = n;
    *hint_group_count_cc = gmax;
    return n;
}

// Scales the glyph to a 1000-unit body, turns it into knots, lets hints() find the stems and
// sortincat() group them, then writes one hint group per outline range. The outline and metrics in
// pZZForm stay scaled afterwards. The counts are written only when hints were made, so callers
// must preset them; a glyph without hints still ends with status 0.
void hintzz2hintt1_kyt(ZZ_FORMAT *pZZForm, const ZZ_FOHD *pZZHead, int32_t *hint_count, int32_t *hint_group_count,
                       int32_t *hintgroup, int32_t *hinttype, int32_t *hintabs, int32_t *hintrel, int32_t *istart,
                       int32_t *iend, int32_t *hint_count_cc, int32_t *hint_group_count_cc, int32_t *hinttype_cc,
                       int32_t *countergroup, int32_t *hintabs_cc, int32_t *hintrel_cc, int16_t ignore_baselines,
                       int32_t *plStatus)
{
    // Limit for hints and groups; the caller's output arrays need this many entries.
    enum { TABLE = 1000 };
    *plStatus = 0;
    int32_t n = (int32_t)pZZForm->ZQC.ulNumOfPoints;
    // Kept separately because n later becomes the knot count, while the ranges handed back are in
    // outline points.
    const int32_t total = n;
    if (n < 2 || pZZHead->lBodySize == 0) return;
    // Work storage for this glyph (mended: sized to the outline, not 5000 points).
    size_t nn = (size_t)n;
    uint8_t *image = static_cast<uint8_t *>(zynmalloc(9 * nn + 8));
    int16_t *k = static_cast<int16_t *>(zynmalloc(nn * sizeof(int16_t)));
    int16_t *sx = static_cast<int16_t *>(zynmalloc(nn * sizeof(int16_t)));
    int16_t *sy = static_cast<int16_t *>(zynmalloc(nn * sizeof(int16_t)));
    uint16_t *sw = static_cast<uint16_t *>(zynmalloc(nn * sizeof(uint16_t)));
    int32_t *idx = static_cast<int32_t *>(zynmalloc(nn * sizeof(int32_t)));
    float *fx = static_cast<float *>(zynmalloc(nn * sizeof(float)));
    float *fy = static_cast<float *>(zynmalloc(nn * sizeof(float)));
    T1KNOT *kn = static_cast<T1KNOT *>(zynmalloc((nn + 16) * sizeof(T1KNOT)));
    std::vector<uint16_t> horlin(T1_LINELIST, 0), verlin(T1_LINELIST, 0);
    std::vector<int16_t> stemh(2 * T1_MAXSTEMS + 2, 0), stemv(2 * T1_MAXSTEMS + 2, 0);
    std::vector<CATEGORY> ch(T1_MAXCATS), cv(T1_MAXCATS);
    int16_t nch = 0, ncv = 0;
    // All allocations are tested together, and from here on each path runs through the release at
    // the end, so do not add an early return below.
    if (!image || !k || !sx || !sy || !sw || !idx || !fx || !fy || !kn) {
        ttMessage("malloc failed - not enough memory !\n");
        *plStatus = 1;
    } else {
        // A body size of 2048 gives about 0.488, so a cap height of 1434 becomes 700 after
        // truncation.
        float f = 1000.0f / (float)pZZHead->lBodySize;
        for (int32_t i = 0; i < n; ++i) {
            pZZForm->ZQC.pX[i] *= f;
            pZZForm->ZQC.pY[i] *= f;
        }
        ZZ_CHARHEAD &hd = pZZForm->CHHD;
        float *hv[8] = {&hd.TotalWidth, &hd.Leftsb, &hd.Width, &hd.Rightsb, &hd.Xmin, &hd.Xmax, &hd.Ymin, &hd.Ymax};
        for (float *p : hv) *p *= f;
        intzz2intbs(pZZForm, k, fx, fy, sw, idx, 1, horlin.data(), verlin.data());
        // orig[i] is the outline point of knot i; n becomes the knot count.
        std::vector<int32_t> orig = dropLonePoints(k, fx, fy, sw, idx, n, horlin.data(), verlin.data());
        n = (int32_t)orig.size();
        int16_t pC[14] = {0}, pF[1000] = {0}, blueval[13] = {0};
        pC[1] = (int16_t)n;
        pC[2] = (int16_t)hd.TotalWidth;
        pC[3] = (int16_t)hd.Leftsb;
        pC[4] = (int16_t)hd.Width;
        pC[5] = (int16_t)hd.Ymin;
        pC[6] = (int16_t)hd.Ymax;
        pF[58] = (int16_t)((float)pZZHead->lCapHeight * f);
        pF[59] = (int16_t)((float)pZZHead->lxHeight * f);
        pF[60] = (int16_t)((float)pZZHead->lDescender * f);
        pF[62] = 1000;
        int16_t two = n > 251;
        if (n < 2) {
            // Nothing but lone points: no hints.
        } else if (intbs2extbs(fx, fy, sw, idx, n, image, 0xFFFC, two, sx, sy) == 0) {
            // The image starts with its own length, low byte first.
            int32_t limage = image[0] | (image[1] << 8);
            int32_t st0 = 3, loop = 3, startc = 1, xs = 0, ys = 0, xl = 0, yl = 0;
            calctype1coords(image, kn, &st0, &loop, &startc, &xs, &ys, &xl, &yl, n, 4, limage);
            // Closing knots get their deltas from the actual coordinates here, because WhiteStems
            // uses dx and dy to recognise straight segments, including the one that closes a
            // contour.
            for (int32_t i = 1; i < n; ++i)
                if (kn[i].k == -1) {
                    kn[i].dx = (int16_t)(kn[i].xreal - kn[i - 1].xreal);
                    kn[i].dy = (int16_t)(kn[i].yreal - kn[i - 1].yreal);
                }
            int over = 0;
            hints(kn, pC, pF, ignore_baselines, horlin.data(), verlin.data(), blueval, stemh.data(), stemv.data(), 1,
                  &over);
            int16_t counter[T1_COUNTERWORDS];
            int32_t lcounter = 0;
            WhiteStems(kn, n, stemh.data(), stemv.data(), counter, &lcounter);
            // With a stem list that overflowed, the categories would be incomplete, so sorting is
            // skipped and the glyph ends with status 1.
            int16_t cst = over ? 1 : sortincat(kn, n, stemh.data(), stemv.data(), ch.data(), &nch, cv.data(), &ncv);
            if (cst) {
                *plStatus = 1;
            } else if (nch || ncv) {
                int32_t nh = 0, ng = 1;
                bool ok = true;
                // Appends the stems of one horizontal and one vertical category to the hint table
                // under group g. A category number of 0 or beyond the count adds nothing, so a
                // glyph with stems in one direction only works too.
                auto emit = [&](int32_t g, int32_t hc, int32_t vc) {
                    const CATEGORY *cs[2] = {hc >= 1 && hc <= nch ? &ch[(size_t)hc - 1] : nullptr,
                                             vc >= 1 && vc <= ncv ? &cv[(size_t)vc - 1] : nullptr};
                    for (int d = 0; d < 2; ++d) {
                        if (!cs[d]) continue;
                        for (int16_t j = 0; j < cs[d]->n_of_values; ++j) {
                            if (nh >= TABLE) {
                                ok = false;
                                return;
                            }
                            hintgroup[nh] = g;
                            hinttype[nh] = d + 1;
                            hintabs[nh] = cs[d]->abs_value[j];
                            // Despite its name, hintrel receives the absolute position of the
                            // other edge: the stem (680, 20) is written as 680 and 700.
                            hintrel[nh] = cs[d]->abs_value[j] + cs[d]->dif_value[j];
                            ++nh;
                        }
                    }
                };
                // Group 0 begins with the whole outline as its range; its end is pulled back once
                // a second group starts.
                istart[0] = 0;
                iend[0] = total - 1;
                emit(0, 1, 1);
                if (nch > 1 || ncv > 1) {
                    int32_t h = 1, v = 1;
                    for (int32_t i = 0; i < n && ok; ++i) {
                        int16_t sh = kn[i].subnoh, sv = kn[i].subnov;
                        // A new group starts only when a knot belongs to another category than the
                        // active one. Knots without a stem carry 0 and keep both categories as
                        // they are.
                        if (!((sh && sh != h) || (sv && sv != v))) continue;
                        if (sh) h = sh;
                        if (sv) v = sv;
                        if (ng >= TABLE) {
                            ok = false;
                            break;
                        }
                        // The old range ends at the point where the new one starts. With 12
                        // outline points and a change at point 5, the ranges are 0 to 5 and 5 to
                        // 11.
                        iend[ng - 1] = orig[(size_t)i];
                        istart[ng] = orig[(size_t)i];
                        emit(ng, h, v);
                        ++ng;
                    }
                    // The last range runs to the end of the outline, even if the final points were
                    // dropped as lone points.
                    iend[ng - 1] = total - 1;
                }
                // If a table overflowed, the arrays may be partly filled, but the counts stay
                // untouched and the status tells the caller to ignore them.
                if (ok) {
                    *hint_count = nh;
                    *hint_group_count = ng;
                    intzz2intcch(pZZForm, hint_count_cc, hint_group_count_cc, hinttype_cc, countergroup, hintabs_cc,
                                 hintrel_cc);
                } else {
                    *plStatus = 1;
                }
            }
        } else {
            *plStatus = 1;
        }
    }
    // Both counts cover only completed categories, even if sortincat stopped halfway, so this is
    // correct on each path.
    free_categories(ch.data(), nch);
    free_categories(cv.data(), ncv);
    fifa(&image);
    fifa(&k);
    fifa(&sx);
    fifa(&sy);
    fifa(&sw);
    fifa(&idx);
    fifa(&fx);
    fifa(&fy);
    fifa(&kn);
}
