// One-outline mode: buffer B with its contour list, contour groups (an outer
// contour with its holes, or contours that may stay together) and passes of
// groups whose boxes do not meet, and the move of one pass into buffer A.
#include "kont.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace kont;

namespace {

// A segment box with its entry, for the sweeps over boxes.
struct EdgeBox {
    segboxrec b;
    integer i;
};

// The bits of a left edge (a number, not NaN) as an unsigned number in the
// order of the values, -0 as +0.
inline uint64_t edgebits(real v)
{
    if (v == 0.f) v = 0.f;
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

// Sorts n boxes (at most KONT_MAXSEG) by their left edges, equal edges in
// the order given: by keys of edge bits and place, cheaper to compare than
// edge and entry.  The keys are unique, so any sort gives the same order;
// the boxes of a contour's segments come in long runs of rising or falling
// edges (the contour runs right, then left), so the runs of the keys are
// found, the falling ones turned, and the runs merged in pairs.
void byleft(EdgeBox *e, integer n)
{
    static uint64_t key[KONT_MAXSEG], tmp[KONT_MAXSEG];
    static integer start[KONT_MAXSEG + 1], next[KONT_MAXSEG + 1];
    static EdgeBox sorted[KONT_MAXSEG];
    if (n <= 1) return;
    for (integer p = 0; p < n; ++p) key[p] = edgebits(e[p].b.xmn) << 32 | (uint32_t)p;
    integer runs = 0;
    for (integer p = 0; p < n;) {
        integer q = p + 1;
        if (q < n && key[q] < key[p]) {
            while (q + 1 < n && key[q + 1] < key[q]) ++q;
            std::reverse(key + p, key + q + 1);
            ++q;
        } else {
            while (q < n && key[q] > key[q - 1]) ++q;
        }
        start[runs++] = p;
        p = q;
    }
    start[runs] = n;
    uint64_t *from = key, *to = tmp;
    while (runs > 1) {
        integer nr = 0;
        for (integer r = 0; r < runs; r += 2) {
            const integer lo = start[r], mid = start[r + 1], hi = r + 2 <= runs ? start[r + 2] : mid;
            next[nr++] = lo;
            if (r + 1 >= runs) {
                std::copy(from + lo, from + mid, to + lo);
                continue;
            }
            std::merge(from + lo, from + mid, from + mid, from + hi, to + lo);
        }
        next[nr] = n;
        std::copy(next, next + nr + 1, start);
        runs = nr;
        std::swap(from, to);
    }
    for (integer p = 0; p < n; ++p) sorted[p] = e[(uint32_t)from[p]];
    std::memcpy(e, sorted, (size_t)n * sizeof *e);
}

// Box of contour a inside the box of contour b widened by 1.0.
bool boxinside(integer a, integer b)
{
    return XMNCO(a) >= XMNCO(b) - 1.f && XMXCO(a) <= XMXCO(b) + 1.f &&
           YMNCO(a) >= YMNCO(b) - 1.f && YMXCO(a) <= YMXCO(b) + 1.f;
}

// Box of contour a meets the box of contour b widened by w.
bool boxesmeet(integer a, integer b, real w)
{
    return boxmeet(XMNCO(a), XMXCO(a), XMNCO(b) - w, XMXCO(b) + w, YMNCO(a), YMXCO(a),
                   YMNCO(b) - w, YMXCO(b) + w);
}

// Contours a and b meet (tescvk_), over the segment boxes that csegvk_ and
// csunvk_ fill once for all contours before they ask.
bool meet(integer a, integer b)
{
    return segmentsmeet(a, b);
}

// The probe point of contour c (start of its last segment) lies inside contour h.
bool probeinside(integer c, integer h)
{
    integer in;
    iniavk_(&XDI(LPCOI(c)), &YDI(LPCOI(c)), &h, &in);
    return in == -1;
}

// Sense of rotation of contour c from its segment start points.
integer sense(integer c)
{
    double a = 0.;
    for (integer j = firstseg(c); j <= LPCOI(c); ++j) {
        const integer n = nextseg(j, c);
        a += (double)XDI(j) * YDI(n) - (double)XDI(n) * YDI(j);
    }
    return a > 0. ? 1 : (a < 0. ? -1 : 0);
}

// The order in which the contours are grouped: each contour that lies
// clearly inside others (box inside, probe point inside, not meeting)
// follows one of them, as a hole follows its outer contour; otherwise the
// order of the outline.  A hole stored before its outer contour, or behind
// another contour, would else form a group of its own, be combined as a
// filled contour and be lost.  Of the contours around it, one of the other
// sense of rotation is taken first, the nearest before it in the outline
// first, else the nearest after it, but none that already holds a contour
// meeting it (two crossing holes of overlapping contours go to one each);
// so an outline whose holes follow their outer contours keeps its order.
void grouporder(integer ngc, integer *ord)
{
    integer parent[KONT_MAXCO + 1] = {}, sn[KONT_MAXCO + 1];
    for (integer c = 1; c <= ngc; ++c) sn[c] = sense(c);
    for (integer c = 1; c <= ngc; ++c) {
        integer best = 0, rank = 0, first = 0;
        // Candidates from the best down: the rank is unique per contour.
        for (;;) {
            integer pick = 0, prank = 0;
            for (integer j = 1; j <= ngc; ++j) {
                if (j == c || !boxinside(c, j)) continue;
                const integer r = (sn[j] != sn[c] ? 2 * KONT_MAXCO + 2 : 0) +
                                  (j < c ? KONT_MAXCO + 1 + j : KONT_MAXCO + 1 - j);
                if ((rank != 0 && r >= rank) || r <= prank) continue;
                pick = j;
                prank = r;
            }
            if (pick == 0) break;
            rank = prank;
            if (!probeinside(c, pick) || meet(c, pick)) continue;
            if (first == 0) first = pick;
            bool clash = false;
            for (integer k = 1; k < c && !clash; ++k)
                clash = parent[k] == pick && boxesmeet(k, c, 1.f) && meet(k, c);
            if (!clash) {
                best = pick;
                break;
            }
        }
        parent[c] = best != 0 ? best : first;
    }
    // Depth first from the outermost contours, children in outline order;
    // contours left over (a cycle of equal boxes) in outline order.
    bool done[KONT_MAXCO + 1] = {};
    integer n = 0, stack[KONT_MAXCO + 1];
    auto walk = [&](integer root) {
        integer top = 0;
        stack[top++] = root;
        while (top > 0) {
            const integer c = stack[--top];
            if (done[c]) continue;
            done[c] = true;
            ord[n++] = c;
            for (integer k = ngc; k >= 1; --k)
                if (parent[k] == c && !done[k] && top <= KONT_MAXCO) stack[top++] = k;
        }
    };
    for (integer c = 1; c <= ngc; ++c)
        if (parent[c] == 0) walk(c);
    for (integer c = 1; c <= ngc; ++c)
        if (!done[c]) walk(c);
}

}  // namespace

namespace kont {

bool segmentsmeet(integer c1, integer c2)
{
    integer n1 = LPCOI(c1) - firstseg(c1), n2 = LPCOI(c2) - firstseg(c2);
    integer a = n1 > n2 ? c1 : c2, b = a == c1 ? c2 : c1;
    real bxn = XMNCO(b) - 1.f, bxx = XMXCO(b) + 1.f, byn = YMNCO(b) - 1.f, byx = YMXCO(b) + 1.f;
    integer np, kpk[6], kpu[12], kpi[6], igr;
    real xp[12], yp[12], db[12];
    // The segments of a whose boxes meet b's widened box, with their boxes
    // widened by 1, and the box around those.
    static EdgeBox ea[KONT_MAXSEG], eb[KONT_MAXSEG];
    integer na = 0;
    // the sweep needs boxes whose left edge is not right of their right edge
    bool ordered = true, numbers = true;
    real wxn = HUGE_VALF, wxx = -HUGE_VALF, wyn = HUGE_VALF, wyx = -HUGE_VALF;
    for (integer ja = firstseg(a); ja <= LPCOI(a); ++ja) {
        const segboxrec &s = sbox(ja);
        if (!boxmeet(s.xmn, s.xmx, bxn, bxx, s.ymn, s.ymx, byn, byx)) continue;
        EdgeBox &e = ea[na++];
        e = {{s.xmn - 1.f, s.xmx + 1.f, s.ymn - 1.f, s.ymx + 1.f}, ja};
        ordered = ordered && e.b.xmn <= e.b.xmx;
        numbers = numbers && e.b.ymn == e.b.ymn && e.b.ymx == e.b.ymx;
        wxn = std::min(wxn, e.b.xmn);
        wxx = std::max(wxx, e.b.xmx);
        wyn = std::min(wyn, e.b.ymn);
        wyx = std::max(wyx, e.b.ymx);
    }
    if (na == 0) return false;
    // Only segments of b whose boxes meet that box can meet a candidate's
    // box (a box that is not a number meets everything: no bound then).
    if (!ordered || !numbers) {
        wxn = wyn = -HUGE_VALF;
        wxx = wyx = HUGE_VALF;
    }
    integer nb = 0;
    for (integer jb = firstseg(b); jb <= LPCOI(b); ++jb) {
        const segboxrec &t = sbox(jb);
        if (!boxmeet(t.xmn, t.xmx, wxn, wxx, t.ymn, t.ymx, wyn, wyx)) continue;
        eb[nb++] = {t, jb};
        ordered = ordered && t.xmn <= t.xmx;
    }
    auto test = [&](const EdgeBox &w, const EdgeBox &t) {
        if (!boxmeet(t.b.xmn, t.b.xmx, w.b.xmn, w.b.xmx, t.b.ymn, t.b.ymx, w.b.ymn, w.b.ymx))
            return false;
        intersect(w.i, a, t.i, b, &np, xp, yp, db, kpk, kpu, kpi, &igr);
        return np > 0;
    };
    // Any pair that meets answers, so the order of the tests does not
    // matter: many pairs are swept in the order of the boxes' left edges,
    // testing only those whose boxes meet along x.
    if ((double)na * nb < 400. || !ordered) {
        for (integer i = 0; i < na; ++i)
            for (integer k = 0; k < nb; ++k)
                if (test(ea[i], eb[k])) return true;
        return false;
    }
    // Both lists by left edge; the box with the lower left edge (a's at
    // equal edges) meets along x exactly the boxes of the other list from
    // the first not yet passed up to its right edge: each pair meeting
    // along x is tested once.
    byleft(ea, na);
    byleft(eb, nb);
    integer ia = 0, ib = 0;
    while (ia < na && ib < nb) {
        if (ea[ia].b.xmn <= eb[ib].b.xmn) {
            const real right = ea[ia].b.xmx;
            for (integer q = ib; q < nb && eb[q].b.xmn <= right; ++q)
                if (test(ea[ia], eb[q])) return true;
            ++ia;
        } else {
            const real right = eb[ib].b.xmx;
            for (integer q = ia; q < na && ea[q].b.xmn <= right; ++q)
                if (test(ea[q], eb[ib])) return true;
            ++ib;
        }
    }
    return false;
}

}  // namespace kont

extern "C" {

int ucabvk_(integer *ista)
{
    *ista = 0;
    // Buffer B is read only up to its point count (the contour ranges below
    // lie within it): the points of A are copied, not the whole buffer.
    const size_t m = (size_t)std::min<integer>(std::max<integer>(kont_.zqtota, 0), KONT_MAXPT);
    std::memcpy(kont_.kekeb, kont_.kekea, m * sizeof kont_.kekeb[0]);
    std::memcpy(kont_.xxb, kont_.xxa, m * sizeof kont_.xxb[0]);
    std::memcpy(kont_.yyb, kont_.yya, m * sizeof kont_.yyb[0]);
    std::memcpy(kont_.hhb, kont_.hha, sizeof kont_.hhb);
    kont_.zqtotb = kont_.zqtota;
    kont_.nkb = 0;
    integer n = kont_.zqtota;
    if (n <= 1) return 0;
    ZqA1<shortint> K{kont_.kekeb};
    integer start = 1, cnt = 1;
    auto list = [&](integer last) -> bool {
        if (cnt <= 3) return true;
        if (kont_.nkb >= KONT_MAXCO) return false;
        ++kont_.nkb;
        kont_.kpa[kont_.nkb - 1] = start;
        kont_.kpe[kont_.nkb - 1] = last;
        return true;
    };
    for (integer i = 2; i <= n; ++i) {
        if (K(i) == 12) {
            if (!list(i - 1)) {
                *ista = 1;
                return 0;
            }
            start = i;
            cnt = 0;
        }
        if (K(i) >= 12 && K(i) <= 15) ++cnt;
    }
    if (!list(n)) *ista = 1;
    return 0;
}

int tescvk_(integer *ico1, integer *ico2, integer *it)
{
    boxcontour(*ico1);
    boxcontour(*ico2);
    *it = segmentsmeet(*ico1, *ico2) ? 1 : 0;
    return 0;
}

}  // extern "C"

namespace kont {

void cutone(integer *ista)
{
    *ista = 0;
    dropboxes();
    kont_.nseg = 0;
    kont_.nkb = 0;
    integer ngp = 0, ngc = 0;
    logical lec = 1;
    hlgkvk_(&kont_.zqtota, kont_.kekea, kont_.xxa, kont_.yya, kont_.cca, kont_.ssa, kont_.gga,
            &lec, &ngp, &ngc, ista);
    if (*ista != 0) {
        *ista = 1;
        return;
    }
    LCOB(1) = LCOB(2) = ngc;
    if (ngc <= 1) return;
    kont_.iblank = 2;
    // the contour boxes, and the segment boxes in the work area
    inexvk_();
    keepboxes(ngc);
}

}  // namespace kont

extern "C" {

int csegvk_(integer *ista)
{
    cutone(ista);
    const integer ngc = LCOB(1);
    if (*ista != 0 || ngc <= 1) return 0;
    // Groups, over the contours in grouping order: ksseg, kwseg hold
    // places in ord, koseg the contour numbers.
    integer ord[KONT_MAXCO];
    grouporder(ngc, ord);
    auto co = [&](integer place) { return ord[place - 1]; };
    integer ng = 1;
    kont_.ksseg[0] = kont_.kwseg[0] = 1;
    kont_.lpcmp[0] = 0;
    integer h = 1;
    for (integer pc = 2; pc <= ngc; ++pc) {
        const integer c = co(pc), hc = co(h);
        integer decide = 0;  // 0 join, 1 new group, 2 new group sharing with the one before
        if (!boxinside(c, hc) || meet(c, hc)) {
            decide = 1;
        } else if (!probeinside(c, hc)) {
            decide = (boxinside(hc, c) && probeinside(hc, c)) ? 1 : 2;
        } else {
            for (integer pj = h + 1; pj <= pc - 1 && decide == 0; ++pj) {
                const integer j = co(pj);
                if (!boxesmeet(j, c, 1.f)) continue;
                if (meet(c, j)) decide = 1;
                else if (boxinside(c, j) && probeinside(c, j)) decide = 2;
                else if (boxinside(j, c) && probeinside(j, c)) decide = 1;
            }
        }
        if (decide == 0) {
            kont_.kwseg[ng - 1] = pc;
        } else {
            ++ng;
            kont_.ksseg[ng - 1] = kont_.kwseg[ng - 1] = pc;
            kont_.lpcmp[ng - 1] = decide == 2;
            h = pc;
        }
    }
    // Passes: groups whose head boxes do not meet share one.
    integer rem[KONT_MAXCO], nrem = ng;
    for (integer g = 0; g < ng; ++g) rem[g] = g + 1;
    integer nk = 0;
    while (nrem > 0) {
        bool deferred[KONT_MAXCO] = {};
        for (integer a = 0; a < nrem; ++a) {
            if (deferred[a]) continue;
            integer gk = rem[a], hk = kont_.ksseg[gk - 1];
            for (integer b = a + 1; b < nrem; ++b) {
                if (deferred[b]) continue;
                integer gl = rem[b], hl = kont_.ksseg[gl - 1];
                if (!boxesmeet(co(hl), co(hk), 1.f)) continue;
                if (hl == kont_.kwseg[gk - 1] + 1 && kont_.lpcmp[gl - 1]) continue;
                deferred[b] = true;
            }
        }
        integer nn = 0;
        for (integer a = 0; a < nrem; ++a) {
            if (deferred[a]) {
                rem[nn++] = rem[a];
                continue;
            }
            integer g = rem[a];
            for (integer c = kont_.ksseg[g - 1]; c <= kont_.kwseg[g - 1]; ++c)
                kont_.koseg[nk++] = co(c);
        }
        ++kont_.nseg;
        kont_.iseg[kont_.nseg - 1] = nk;
        nrem = nn;
    }
    return 0;
}

int uschvk_(integer *kseg)
{
    integer s = *kseg;
    integer from = s > 1 ? kont_.iseg[s - 2] + 1 : 1, to = kont_.iseg[s - 1];
    integer n = 0;
    for (integer p = from; p <= to; ++p) {
        integer c = kont_.koseg[p - 1];
        for (integer i = kont_.kpa[c - 1]; i <= kont_.kpe[c - 1] && n < KONT_MAXPT; ++i) {
            kont_.kekea[n] = kont_.kekeb[i - 1];
            kont_.xxa[n] = kont_.xxb[i - 1];
            kont_.yya[n] = kont_.yyb[i - 1];
            ++n;
        }
    }
    kont_.zqtota = n;
    std::memcpy(kont_.hha, kont_.hhb, sizeof kont_.hha);
    return 0;
}

}  // extern "C"

namespace {

// The answers of meet within one nesting plan, by the pair segmentsmeet
// works on (the contour with more segments first, the second asked at equal
// counts), so that a pair asked again (held, then in the clean test) is
// not tested again; the segments stay as they are meanwhile.
class MeetMemo {
public:
    explicit MeetMemo(integer n)
    {
        for (integer a = 1; a <= n; ++a)
            for (integer b = 1; b <= n; ++b) known_[a][b] = -1;
    }
    bool operator()(integer c1, integer c2)
    {
        const integer n1 = LPCOI(c1) - firstseg(c1), n2 = LPCOI(c2) - firstseg(c2);
        const integer a = n1 > n2 ? c1 : c2, b = a == c1 ? c2 : c1;
        signed char &k = known_[a][b];
        if (k < 0) k = segmentsmeet(c1, c2) ? 1 : 0;
        return k == 1;
    }

private:
    static signed char known_[KONT_MAXCO + 1][KONT_MAXCO + 1];
};
signed char MeetMemo::known_[KONT_MAXCO + 1][KONT_MAXCO + 1];

// Twice the signed area of contour c over its segment starts.
double segarea(integer c)
{
    double a = 0.;
    for (integer j = firstseg(c); j <= LPCOI(c); ++j) {
        const integer n = nextseg(j, c);
        a += (double)XDI(j) * YDI(n) - (double)XDI(n) * YDI(j);
    }
    return a;
}

// Contour c lies inside contour d: no segment start of c outside d, at
// least one inside, and when the two meet no segment middle outside
// either (a counter touching its outer contour at a point is held by it, a
// contour crossing it is not).  spanned names the contour whose ranges
// spancontour made last (0 for none), kept from call to call.
bool heldby(integer c, integer d, integer &spanned, MeetMemo &meet)
{
    if (!boxinside(c, d)) return false;
    bool strict = false;
    if (spanned != d) spancontour(d);
    spanned = d;
    for (integer j = firstseg(c); j <= LPCOI(c); ++j) {
        const integer in = spaninside(XDI(j), YDI(j), d);
        if (in == 1) return false;
        strict = strict || in == -1;
    }
    if (!meet(c, d)) return strict;
    for (integer j = firstseg(c); j <= LPCOI(c); ++j) {
        const integer n = nextseg(j, c);
        real xm, ym;
        pdhalb_(&XDI(j), &YDI(j), &XDI(n), &YDI(n), &RDI(j), &KDI(j), &xm, &ym);
        const integer in = spaninside(xm, ym, d);
        if (in == 1) return false;
        strict = strict || in == -1;
    }
    return strict;
}

// Contours c and d meet only at points: no pair of their segments crosses
// cleanly, and every contact between two of them is short (at most 1.0
// along both).
bool pointcontacts(integer c, integer d)
{
    integer np, kpk[6], kpu[12], kpi[6], igr;
    real xp[12], yp[12], db[12];
    for (integer ja = firstseg(c); ja <= LPCOI(c); ++ja) {
        const segboxrec &s = sbox(ja);
        if (!boxmeet(s.xmn, s.xmx, XMNCO(d) - 1.f, XMXCO(d) + 1.f, s.ymn, s.ymx, YMNCO(d) - 1.f, YMXCO(d) + 1.f))
            continue;
        for (integer jb = firstseg(d); jb <= LPCOI(d); ++jb) {
            const segboxrec &t = sbox(jb);
            if (!boxmeet(t.xmn, t.xmx, s.xmn - 1.f, s.xmx + 1.f, t.ymn, t.ymx, s.ymn - 1.f, s.ymx + 1.f)) continue;
            intersect(ja, c, jb, d, &np, xp, yp, db, kpk, kpu, kpi, &igr);
            integer entry = -1;
            for (integer k = 0; k < np; ++k) {
                if (kpk[k] == 10) return false;
                if (kpk[k] == 15) entry = k;
                if (kpk[k] == 16 && entry >= 0)
                    for (integer col : {0, 6})
                        if (std::fabs(db[col + k] - db[col + entry]) > 1.f) return false;
            }
        }
    }
    return true;
}

// Contours c and d, which meet, only touch each other at points: no pair of
// their segments crosses cleanly, every contact between two of them is
// short (at most 1.0 along both), and neither has a segment start or
// middle inside the other (two parts that touch at a corner, not a contour
// lying on or crossing another, nor one inside the other). Their fills do
// not overlap, so a tree holding both needs no combination for them.
bool touchonly(integer c, integer d, integer &spanned)
{
    if (!pointcontacts(c, d)) return false;
    for (integer pass = 0; pass < 2; ++pass) {
        const integer a = pass == 0 ? c : d, b = pass == 0 ? d : c;
        if (spanned != b) spancontour(b);
        spanned = b;
        for (integer j = firstseg(a); j <= LPCOI(a); ++j) {
            const integer n = nextseg(j, a);
            real xm, ym;
            pdhalb_(&XDI(j), &YDI(j), &XDI(n), &YDI(n), &RDI(j), &KDI(j), &xm, &ym);
            if (spaninside(XDI(j), YDI(j), b) == -1 || spaninside(xm, ym, b) == -1) return false;
        }
    }
    return true;
}

}  // namespace

namespace kont {

// Two segments of contour c that are not neighbours meet (its segment boxes
// in the work area).  Long contours
// test only the pairs whose boxes meet along x, found by sweeping the
// segments in the order of their boxes' left edges; the pair found first
// is given.
bool selfmeet(integer c, integer &fa, integer &fb)
{
    const integer f = firstseg(c), l = LPCOI(c);
    if (l - f < 5) return false;
    integer np, kpk[6], kpu[12], kpi[6], igr;
    real xp[12], yp[12], db[12];
    // neighbours and the segments next to them touch within the tolerance
    // around short pieces: not counted
    const integer span = l - f - 2;
    auto crossing = [&](integer a, integer b) {
        const segboxrec &s = sbox(a), &t = sbox(b);
        if (!boxmeet(s.xmn, s.xmx, t.xmn, t.xmx, s.ymn, s.ymx, t.ymn, t.ymx)) return false;
        intersect(a, c, b, c, &np, xp, yp, db, kpk, kpu, kpi, &igr);
        if (np <= 0) return false;
        fa = a;
        fb = b;
        return true;
    };
    bool finite = true;
    for (integer j = f; j <= l && finite; ++j)
        finite = std::isfinite(sbox(j).xmn) && std::isfinite(sbox(j).xmx);
    // Segments two apart meet only where they cross inside both (a corner
    // pushed across a curve of its own contour leaves a loop of the piece
    // between after the first split).
    auto across = [&](integer a, integer b) {
        // (a crossing inside both lies inside both boxes)
        const segboxrec &s = sbox(a), &t = sbox(b);
        if (!(s.xmn < t.xmx && t.xmn < s.xmx && s.ymn < t.ymx && t.ymn < s.ymx)) return false;
        intersect(a, c, b, c, &np, xp, yp, db, kpk, kpu, kpi, &igr);
        for (integer k = 0; k < np; ++k)
            if ((kpk[k] == 1 || kpk[k] == 5) && kpu[k] == 0 && kpu[6 + k] == 0) {
                fa = a;
                fb = b;
                return true;
            }
        return false;
    };
    if (finite)
        for (integer a = f; a <= l; ++a) {
            const integer b = a + 2 <= l ? a + 2 : a + 2 - (l - f + 1);
            if (across(std::min(a, b), std::max(a, b))) return true;
        }
    if (l - f < 40 || !finite) {
        for (integer a = f; a <= l; ++a)
            for (integer b = a + 3; b <= l && b - a <= span; ++b)
                if (crossing(a, b)) return true;
        return false;
    }
    static EdgeBox e[KONT_MAXSEG];
    integer n = 0;
    for (integer j = f; j <= l; ++j) e[n++] = {sbox(j), j};
    byleft(e, n);
    for (integer p = 0; p < n; ++p) {
        const segboxrec &s = e[p].b;
        for (integer q = p + 1; q < n && e[q].b.xmn <= s.xmx; ++q) {
            const segboxrec &t = e[q].b;
            if (s.xmn > t.xmx || s.ymn > t.ymx || t.ymn > s.ymx) continue;
            const integer a = std::min(e[p].i, e[q].i), b = std::max(e[p].i, e[q].i);
            if (b - a < 3 || b - a > span) continue;
            intersect(a, c, b, c, &np, xp, yp, db, kpk, kpu, kpi, &igr);
            if (np > 0) {
                fa = a;
                fb = b;
                return true;
            }
        }
    }
    return false;
}

}  // namespace kont

namespace {

bool crossesitself(integer c)
{
    integer a, b;
    return selfmeet(c, a, b);
}

}  // namespace

extern "C" int csunvk_(integer *owner, logical *clean, logical *selfx, integer *ista)
{
    *ista = 0;
    const integer n = LCOB(1);
    if (n < 1 || n > KONT_MAXCO) {
        *ista = n < 1 ? 0 : 1;
        return 0;
    }
    double area[KONT_MAXCO + 1];
    MeetMemo meet(n);
    // the boxes that csegvk_ left, else made here
    if (!keptboxes(n))
        for (integer c = 1; c <= n; ++c) boxcontour(c);
    dropboxes();
    // (not asked again when the self-meetings were split before)
    const bool known = selfclean();
    for (integer c = 1; c <= n; ++c) {
        area[c] = segarea(c);
        owner[c - 1] = 0;
        clean[c - 1] = 1;
        selfx[c - 1] = !known && crossesitself(c) ? 1 : 0;
    }
    // Of the contours around c, the smallest first, among equal ones the
    // nearest before c in the outline, else the nearest after it; but none
    // that already holds a contour meeting c (two crossing counters of
    // overlapping parts go to one part each).
    // Which contour holds which, asked holder by holder, so that the ranges
    // of each holder are made once (the answers do not depend on the order).
    auto mayhold = [&](integer c, integer d) {
        return d != c && area[d] * area[c] < 0. && std::fabs(area[d]) > std::fabs(area[c]);
    };
    static std::vector<char> held;
    held.assign((size_t)(n + 1) * (size_t)(n + 1), 0);
    integer spanned = 0;
    for (integer d = 1; d <= n; ++d)
        for (integer c = 1; c <= n; ++c)
            if (mayhold(c, d) && heldby(c, d, spanned, meet)) held[(size_t)c * (n + 1) + d] = 1;
    for (integer c = 1; c <= n; ++c) {
        integer cand[KONT_MAXCO], nc = 0;
        for (integer d = 1; d <= n; ++d)
            if (held[(size_t)c * (n + 1) + d]) cand[nc++] = d;
        auto before = [&](integer a, integer b) {
            const double fa = std::fabs(area[a]), fb = std::fabs(area[b]);
            if (std::fabs(fa - fb) > 1e-3 * std::max(fa, fb)) return fa < fb;
            const integer ra = a < c ? c - a : KONT_MAXCO + a - c, rb = b < c ? c - b : KONT_MAXCO + b - c;
            return ra < rb;
        };
        std::sort(cand, cand + nc, before);
        integer best = nc > 0 ? cand[0] : 0;
        for (integer i = 0; i < nc; ++i) {
            bool clash = false;
            for (integer k = 1; k < c && !clash; ++k)
                clash = owner[k - 1] == cand[i] && boxesmeet(k, c, 1.f) && meet(k, c);
            if (!clash) {
                best = cand[i];
                break;
            }
        }
        owner[c - 1] = best;
    }
    // A tree is not clean when two of its contours meet more than at points
    // where they touch from outside: every common ancestor of the two loses it.
    auto root = [&](integer c) {
        for (integer i = 0; owner[c - 1] != 0 && i <= n; ++i) c = owner[c - 1];
        return c;
    };
    auto depth = [&](integer c) {
        integer d = 0;
        for (; owner[c - 1] != 0 && d <= n; ++d) c = owner[c - 1];
        return d;
    };
    for (integer a = 1; a <= n; ++a) {
        if (selfx[a - 1])
            for (integer u = a; u != 0; u = owner[u - 1]) clean[u - 1] = 0;
        for (integer b = a + 1; b <= n; ++b) {
            if (root(a) != root(b) || !boxesmeet(a, b, 1.f) || !meet(a, b) || touchonly(a, b, spanned)) continue;
            // a contour touching the one that holds it at points only, from
            // inside (a counter touching its outer contour): the two are a
            // clean tree as they are
            if ((owner[a - 1] == b || owner[b - 1] == a) && pointcontacts(a, b)) continue;
            integer u = a, v = b, du = depth(a), dv = depth(b);
            while (du > dv) u = owner[u - 1], --du;
            while (dv > du) v = owner[v - 1], --dv;
            while (u != v) u = owner[u - 1], v = owner[v - 1];
            for (; u != 0; u = owner[u - 1]) clean[u - 1] = 0;
        }
    }
    return 0;
}
