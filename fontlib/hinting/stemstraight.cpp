// Straight stems: axis-parallel outline lines collected per contour run,
// straightened, sorted and paired into vertical and horizontal stems.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "stemfind.h"

namespace {

XYTYPE len(const RANGE_XY &r) { return std::fabs(r.xyEnd - r.xyStart); }

// Sets a point's coordinate and keeps its contour's start and closing point equal.
void setCoord(ZQFORMAT1 *z, INDEX p, XYTYPE v, int vert)
{
    XYTYPE *c = vert ? z->ZQC.pX : z->ZQC.pY;
    c[p] = v;
    // Copying goes one way, from the closing point to the start. That suffices for StemTol,
    // because FillSTMStraightLines records points from indStart + 1 to indEnd and so never names
    // the start point itself.
    INDEX k = ZqlGetContNr(&z->CTDR, p);
    if (k >= 0 && z->CTDR.pContEnd[k] == p) {
        RANGE_IND r;
        ZqlGetStartEndOfCont(z->CTDR.pContEnd, k, &r);
        c[r.indStart] = v;
    }
}

// Inclusive range test with a and b in either order. The slack grows with the value, about 1e-6 at
// v = 1000, to absorb rounding in computed intersections. TestStem's margin is based on this slack
// and must stay larger than it.
bool within(XYTYPE v, XYTYPE a, XYTYPE b)
{
    XYTYPE lo = std::min(a, b), hi = std::max(a, b);
    XYTYPE eps = 1e-9 * (1 + std::fabs(v));
    return v >= lo - eps && v <= hi + eps;
}

} // namespace

// Collects the long, nearly axis-parallel lines of contours indStart..indEnd, both included.
// Earlier entries of both lists are discarded. A failure to append ends the collection at once
// with that status, leaving the lists partly filled.
int16_t FillSTMStraightLines(ZQFORMAT1 *z, STEMS *vstm, STEMS *hstm, const PARAMETERS *prm, RANGE_IND conts)
{
    vstm->indNumOfSTD = 0;
    hstm->indNumOfSTD = 0;
    const uint32_t *pi = z->ZQC.pPointInfo;
    const XYTYPE *x = z->ZQC.pX, *y = z->ZQC.pY;
    XYTYPE tol = prm->xyAxeParallelLineTol, minL = prm->xyMinStraightLineL;
    for (INDEX k = conts.indStart; k <= conts.indEnd; ++k) {
        RANGE_IND r;
        ZqlGetStartEndOfCont(z->CTDR.pContEnd, k, &r);
        INDEX s = r.indStart, e = r.indEnd;
        int sign = ZqlContSign(z->CTDR.pContInfo[k]);
        for (INDEX i = s + 1; i <= e; ++i) {
            // The closing point repeats the start, so its successor is s + 1. Starting the loop at
            // s + 1 thus still covers each line once, including the one that crosses the start.
            INDEX j = i == e ? s + 1 : i + 1;
            if (j > e) break;
            STEMDATA *d;
            // A pair that qualifies as vertical is not tried as horizontal. Vertical lines are
            // dropped if either end is flagged PI_INSERIF; horizontal ones may keep such an end
            // when it also carries PI_SERIFY.
            if ((pi[i] & PI_VLINE) && (pi[j] & PI_VLINE) && std::fabs(x[i] - x[j]) <= tol &&
                !(pi[i] & PI_INSERIF) && !(pi[j] & PI_INSERIF) && std::fabs(y[i] - y[j]) > minL) {
                int16_t st = AppendSTD(vstm, &d);
                if (st) return st;
                d->RNG_IND = {i, j};
                d->xyOldPos = x[i];
                d->RNG_XY = {y[i], y[j]};
                // Travel direction times contour sign tells on which side black lies. With sign 1
                // black is to the left when y points up: a line running from y = 700 down to 0
                // gets SI_BLACKHIGHX, one running to the right gets SI_BLACKHIGHY.
                d->sInfo = sign * (y[j] - y[i]) < 0 ? SI_BLACKHIGHX : SI_BLACKLOWX;
            } else if ((pi[i] & PI_HLINE) && (pi[j] & PI_HLINE) && std::fabs(y[i] - y[j]) <= tol &&
                       std::fabs(x[i] - x[j]) > minL && ((pi[i] & (PI_INSERIF | PI_SERIFY)) != PI_INSERIF) &&
                       ((pi[j] & (PI_INSERIF | PI_SERIFY)) != PI_INSERIF)) {
                int16_t st = AppendSTD(hstm, &d);
                if (st) return st;
                d->RNG_IND = {i, j};
                d->xyOldPos = y[i];
                d->RNG_XY = {x[i], x[j]};
                d->sInfo = sign * (x[j] - x[i]) > 0 ? SI_BLACKHIGHY : SI_BLACKLOWY;
            }
        }
    }
    return 0;
}

// Makes each collected line exactly axis-parallel by giving both end points one coordinate, in the
// outline as well as in the list. It has to run before sorting, since xyOldPos is the sort key.
void StemTol(const PARAMETERS *prm, ZQFORMAT1 *z, STEMS *stm, int vert)
{
    const XYTYPE *c = vert ? z->ZQC.pX : z->ZQC.pY;
    for (INDEX n = 0; n < stm->indNumOfSTD; ++n) {
        STEMDATA &d = stm->aSTD[n];
        INDEX a = d.RNG_IND.indStart, b = d.RNG_IND.indEnd;
        if (c[a] == c[b]) continue;
        XYTYPE v = 0;
        bool found = false;
        // A horizontal line with one end exactly on a guide line moves onto that guide line; the
        // first match in the list wins. Otherwise the rounded mean is used, so 700 and 704 become
        // 702.
        if (!vert) {
            const LINES &l = prm->HGuideLines;
            for (INDEX g = 0; g < l.lNumOfLines && !found; ++g) {
                if (l.aRNG[g].xyStart == c[a]) {
                    v = c[a];
                    found = true;
                } else if (l.aRNG[g].xyStart == c[b]) {
                    v = c[b];
                    found = true;
                }
            }
        }
        if (!found) v = RoundDoubleToLong((c[a] + c[b]) / 2);
        setCoord(z, a, v, vert);
        setCoord(z, b, v, vert);
        d.xyOldPos = v;
    }
}

// Insertion sort from the back: entry i sinks into the already sorted tail, so 30, 10, 20 ends as
// 10, 20, 30. Equal positions are exchanged too and end up in reverse order. Lists with fewer than
// two entries skip the loop.
int16_t SortSTM(STEMS *stm)
{
    INDEX n = stm->indNumOfSTD;
    for (INDEX i = n - 2; i >= 0; --i)
        for (INDEX j = i; j + 1 < n && stm->aSTD[j].xyOldPos >= stm->aSTD[j + 1].xyOldPos; ++j) {
            int16_t st = ExchangeSTD(&stm->aSTD[j], &stm->aSTD[j + 1]);
            if (st) return st;
        }
    return 0;
}

static int my_stem_compare(const void *a, const void *b)
{
    XYTYPE pa = static_cast<const STEMDATA *>(a)->xyOldPos, pb = static_cast<const STEMDATA *>(b)->xyOldPos;
    // Compares instead of returning the difference, which as an int would lose fractions and make
    // positions 10.2 and 10.6 look equal.
    return pa < pb ? -1 : pa > pb ? 1 : 0;
}

int16_t SortSTMneu(STEMS *stm)
{
    // Unlike SortSTM this gives no fixed order to entries with equal positions. qsort moves
    // entries as raw bytes, so STEMDATA must stay a type that can be copied that way.
    if (stm->indNumOfSTD > 1) qsort(stm->aSTD, (size_t)stm->indNumOfSTD, sizeof(STEMDATA), my_stem_compare);
    return 0;
}

// Smallest range enclosing both lines, including a gap between them. The inputs may run in either
// direction; the result always ascends.
void GetMinMaxOfRNG(const RANGE_XY *a, const RANGE_XY *b, RANGE_XY *out)
{
    XYTYPE v[4] = {a->xyStart, a->xyEnd, b->xyStart, b->xyEnd};
    out->xyStart = *std::min_element(v, v + 4);
    out->xyEnd = *std::max_element(v, v + 4);
}

int16_t GetInnerPts(const RANGE_XY *a, const RANGE_XY *b, XYTYPE *start, XYTYPE *end)
{
    XYTYPE a1 = std::min(a->xyStart, a->xyEnd), a2 = std::max(a->xyStart, a->xyEnd);
    XYTYPE b1 = std::min(b->xyStart, b->xyEnd), b2 = std::max(b->xyStart, b->xyEnd);
    XYTYPE s = std::max(a1, b1), e = std::min(a2, b2);
    // Ranges that just touch do not count as overlapping, and the outputs are then left alone. The
    // ranges 0..100 and 150..80 yield 80..100.
    if (s >= e) return 1007;
    *start = s;
    *end = e;
    return 0;
}

int16_t GetSectPoint(XYTYPE x1, XYTYPE y1, XYTYPE x2, XYTYPE y2, XYTYPE x3, XYTYPE y3, XYTYPE x4, XYTYPE y4,
                     XYTYPE *xs, XYTYPE *ys)
{
    // Point on the first line at parameter t, so an axis-parallel first line
    // keeps its coordinate exactly.
    XYTYPE dx1 = x2 - x1, dy1 = y2 - y1, dx2 = x4 - x3, dy2 = y4 - y3;
    XYTYPE det = dx1 * dy2 - dy1 * dx2;
    if (std::fabs(det) < 1e-10) return 1007;
    // t is not limited to 0..1, so the point may lie beyond either segment and callers must check
    // that themselves. For (0, 0)-(10, 0) and (4, -2)-(4, 2) det is 40, t is 0.4 and the point is
    // (4, 0).
    XYTYPE t = ((x3 - x1) * dy2 - (y3 - y1) * dx2) / det;
    *xs = x1 + t * dx1;
    *ys = y1 + t * dy1;
    if (dx1 == 0) *xs = x1;
    if (dy1 == 0) *ys = y1;
    return 0;
}

// Checks whether the space between two stem edges is free of outline: 0 if no segment crosses a
// probe, 1007 if one does. Probe 0 is the diagonal between the given points, the other two run
// straight across at its ends. Adding 10 to kase limits the test to the diagonal.
int16_t TestStem(XYTYPE x1, XYTYPE y1, XYTYPE x2, XYTYPE y2, RANGE_IND points, const ZQCOORD *zq, int kase)
{
    int probes = 3;
    if (kase >= 10) {
        kase -= 10;
        probes = 1;
    }
    // The probes lie within lo..hi across the stem (y for kase 1, else x).
    const XYTYPE lo = kase == 1 ? std::min(y1, y2) : std::min(x1, x2);
    const XYTYPE hi = kase == 1 ? std::max(y1, y2) : std::max(x1, x2);
    XYTYPE px[3][2], py[3][2];
    px[0][0] = x1, py[0][0] = y1, px[0][1] = x2, py[0][1] = y2;
    if (kase == 1) {
        px[1][0] = x1, px[1][1] = x2, py[1][0] = py[1][1] = lo;
        px[2][0] = x1, px[2][1] = x2, py[2][0] = py[2][1] = hi;
    } else {
        py[1][0] = y1, py[1][1] = y2, px[1][0] = px[1][1] = lo;
        py[2][0] = y1, py[2][1] = y2, px[2][0] = px[2][1] = hi;
    }
    const XYTYPE *x = zq->pX, *y = zq->pY;
    // A segment wholly on one side of the band lo..hi meets no probe. Along
    // the probes every one runs from first to second end (x for kase 1,
    // else y), and a hit lies strictly between them and within the
    // segment's span give or take the hit test's tolerance: a segment
    // farther than that off the stretch (with a margin over the tolerance)
    // meets none either. Only whether some probe meets some segment is
    // asked, so the segments are the outer loop.
    const XYTYPE *across = kase == 1 ? y : x, *along = kase == 1 ? x : y;
    const XYTYPE a1 = kase == 1 ? x1 : y1, a2 = kase == 1 ? x2 : y2;
    const XYTYPE margin = 2e-9 * (1 + std::max(std::fabs(a1), std::fabs(a2)));
    const XYTYPE alo = std::min(a1, a2) - margin, ahi = std::max(a1, a2) + margin;
    for (INDEX i = points.indStart; i < points.indEnd; ++i) {
        // Consecutive points of different contours are not joined by an outline segment. As i + 1
        // is read, points.indEnd itself must be a valid point.
        if (zq->pPointInfo[i + 1] & PI_START) continue;
        const XYTYPE c1 = across[i], c2 = across[i + 1];
        if ((c1 < lo && c2 < lo) || (c1 > hi && c2 > hi)) continue;
        const XYTYPE d1 = along[i], d2 = along[i + 1];
        if ((d1 < alo && d2 < alo) || (d1 > ahi && d2 > ahi)) continue;
        XYTYPE sx1 = x[i], sy1 = y[i], sx2 = x[i + 1], sy2 = y[i + 1];
        for (int p = 0; p < probes; ++p) {
            XYTYPE ax = px[p][0], ay = py[p][0], bx = px[p][1], by = py[p][1];
            if (kase == 1) {
                if ((sy1 < ay && sy1 < by && sy2 < ay && sy2 < by) || (sy1 > ay && sy1 > by && sy2 > ay && sy2 > by))
                    continue;
            } else {
                if ((sx1 < ax && sx1 < bx && sx2 < ax && sx2 < bx) || (sx1 > ax && sx1 > bx && sx2 > ax && sx2 > bx))
                    continue;
            }
            XYTYPE xs, ys;
            // Segments parallel to the probe have no single intersection and are passed over.
            if (GetSectPoint(ax, ay, bx, by, sx1, sy1, sx2, sy2, &xs, &ys)) continue;
            bool hit;
            // The intersection is that of unlimited lines, so it is checked against both spans.
            // Between the probe's ends the test is strict: the stem's own edges stand exactly
            // there and must not block it.
            if (kase == 1)
                hit = xs > std::min(ax, bx) && xs < std::max(ax, bx) && within(xs, sx1, sx2) && within(ys, ay, by) &&
                      within(ys, sy1, sy2);
            else
                hit = ys > std::min(ay, by) && ys < std::max(ay, by) && within(ys, sy1, sy2) && within(xs, ax, bx) &&
                      within(xs, sx1, sx2);
            if (hit) return 1007;
        }
    }
    return 0;
}

// Decides whether lines l1 and l2 can be the two edges of one stem: 0 for yes, 1007 for no. The
// cheap length and width tests come first, the walk along the outline last. *w stays unset if the
// overlap test already fails, so it should be read only after a 0.
int16_t CheckForStem(STEMS *stm, INDEX l1, INDEX l2, const STEM_RANGE *rng, const PARAMETERS *prm, XYTYPE *w,
                     const ZQCOORD *zq, RANGE_IND points, int vert)
{
    STEMDATA &d1 = stm->aSTD[l1];
    STEMDATA &d2 = stm->aSTD[l2];
    RANGE_XY u;
    GetMinMaxOfRNG(&d1.RNG_XY, &d2.RNG_XY, &u);
    if (ShtAxeParallelStrLineOverlap(&d1.RNG_XY, &d2.RNG_XY, prm) != 0) return 1007;
    XYTYPE width = std::fabs(d2.xyOldPos - d1.xyOldPos);
    *w = width;
    XYTYPE L1 = len(d1.RNG_XY), L2 = len(d2.RNG_XY);
    // Both lines must be at least as long as the stem is wide, or a fifth of that with flag 0x10:
    // a width of 80 needs lengths of 80 or 16.
    XYTYPE f = (prm->sProgramFunction & 0x10) ? 0.2 : 1.0;
    if (L1 < width * f || L2 < width * f) return 1007;
    // Box rule: two lines joined by short connections at corners.
    const uint32_t *pi = zq->pPointInfo;
    INDEX ends[4] = {d1.RNG_IND.indStart, d1.RNG_IND.indEnd, d2.RNG_IND.indStart, d2.RNG_IND.indEnd};
    int c = 0;
    for (INDEX p : ends)
        if ((pi[p] & PI_VLINE) && (pi[p] & PI_HLINE)) ++c;
    // Counts signs that the two lines are sides of one closed box. For lines with points 1, 2 and
    // 3, 4, all of them corners, c is 4, the neighbours 2 and 3 add 2 and the full set adds 1, so
    // t is 7. Such a box is refused across its longer dimension. Without flag 0x10 the length test
    // above has already refused these pairs.
    int t = c;
    for (int a = 0; a < 2; ++a)
        if (std::abs(ends[a] - ends[2]) == 1 || std::abs(ends[a] - ends[3]) == 1) t += 2;
    if (c == 4) ++t;
    if (width > u.xyEnd - u.xyStart && t > 4) return 1007;
    XYTYPE g = 1.0;
    // The global factors replace the standard ratio if bit 2 of sProgram is set and they are
    // positive. Since the ratio f was tested already, a factor below 1 loosens nothing; one above
    // 1 demands longer lines.
    if (sProgram & 2) {
        XYTYPE fac = vert ? fExCoX : fExCoY;
        if (fac > 0) g = fac;
    }
    XYTYPE gf = (prm->sProgramFunction & 0x10) ? g / 5 : g;
    if (L1 < width * gf || L2 < width * gf) return 1007;
    if (vert && (L1 < prm->xyMinStraightLineL || L2 < prm->xyMinStraightLineL)) return 1007;
    // The width must lie within the expected range: an average of 80 with tolerance 20 admits 60
    // to 100.
    if (std::fabs(width - rng->xyAverage) > rng->xyTolerance) return 1007;
    XYTYPE p1, p2;
    if (GetInnerPts(&d1.RNG_XY, &d2.RNG_XY, &p1, &p2)) return 1007;
    if (vert) {
        XYTYPE X1 = d1.xyOldPos, X2 = d2.xyOldPos;
        // The second call swaps the overlap ends, so both diagonals of the space between the edges
        // are probed.
        if (TestStem(X1, p1, X2, p2, points, zq, 1) || TestStem(X1, p2, X2, p1, points, zq, 1)) return 1007;
    } else {
        XYTYPE Y1 = d1.xyOldPos, Y2 = d2.xyOldPos;
        if (TestStem(p2, Y1, p1, Y2, points, zq, 0) || TestStem(p1, Y1, p2, Y2, points, zq, 0)) return 1007;
    }
    return 0;
}

// Attaches lines still unpaired to edges marked SI_ABSOLUTE, as when several lines face one long
// edge. From each such edge it walks towards the black side and tries the unused lines that face
// it. There is no stop after a match, so one edge can take several partners. The walk relies on
// the list being sorted by position.
int16_t MultiStems(ZQFORMAT1 *z, STEMS *stm, STEM_STATISTIC *st, STEM_ADJUST *adj, PARAMETERS *prm,
                   RANGE_IND points, int vert, XYTYPE pixel, XYTYPE, const STEM_RANGE *rng, int adjust)
{
    int16_t lowSide = vert ? SI_BLACKHIGHX : SI_BLACKHIGHY;
    int16_t highSide = vert ? SI_BLACKLOWX : SI_BLACKLOWY;
    for (INDEX a = 0; a < stm->indNumOfSTD; ++a) {
        if (!(stm->aSTD[a].sInfo & SI_ABSOLUTE)) continue;
        bool up = stm->aSTD[a].sInfo & lowSide;
        INDEX step = up ? 1 : -1;
        for (INDEX p = a + step; p >= 0 && p < stm->indNumOfSTD; p += step) {
            int16_t info = stm->aSTD[p].sInfo;
            if (info & SI_USED) continue;
            if (up && (info & lowSide)) continue;
            if (!up && (info & highSide)) continue;
            XYTYPE w;
            if (CheckForStem(stm, a, p, rng, prm, &w, &z->ZQC, points, vert)) continue;
            int32_t k;
            if (adjust)
                GetStemWidthInPixel(adj, w, pixel, &k, prm->sProgramFunction, vert);
            else
                k = RoundDoubleToLong(w / pixel);
            // The pixel distance is signed: positive when the partner lies above the fixed edge in
            // position, negative when below.
            int16_t s = RelativSTD(&z->ZQC, stm, a, p, up ? k : -k, pixel, 0);
            if (s) return s;
            if (prm->sProgramFunction & (0x1 | 0x8)) {
                // Flag 0x1000 records the width in whole pixels instead of the measured one.
                // Without adjustment, a width of 83 at pixel size 10 is entered as 80, not 83.
                s = FillAllocSTST(st, (prm->sProgramFunction & 0x1000) ? k * pixel : w, z->CHHD.CharNum);
                if (s) return s;
            }
        }
    }
    return 0;
}

// Pairs each low edge with a higher one of the opposite side, preferring the narrowest stem, and
// then lets MultiStems treat the rest. The list must be sorted by xyOldPos, as the search for
// partners goes upwards by index.
int16_t FindStraightStems(ZQFORMAT1 *z, STEMS *stm, STEM_STATISTIC *st, STEM_ADJUST *adj, PARAMETERS *prm,
                          RANGE_IND points, int vert)
{
    XYTYPE pixel = vert ? prm->xyPixelSizeX : prm->xyPixelSizeY;
    XYTYPE border = vert ? prm->xyXBorder : prm->xyYBorder;
    const STEM_RANGE *rng = vert ? &prm->STR_VL : &prm->STR_HL;
    int adjust = (prm->sProgramFunction & (0x20 | 0x40 | 0x80 | (int16_t)0x8000)) != 0;
    int16_t first = vert ? SI_BLACKHIGHX : SI_BLACKHIGHY;
    int16_t second = vert ? SI_BLACKLOWX : SI_BLACKLOWY;
    auto usable = [&](INDEX i, int16_t side) {
        return !(stm->aSTD[i].sInfo & SI_USED) && (stm->aSTD[i].sInfo & side);
    };
    for (INDEX l1 = 0; l1 < stm->indNumOfSTD; ++l1) {
        if (!usable(l1, first)) continue;
        for (INDEX l2 = l1 + 1; l2 < stm->indNumOfSTD; ++l2) {
            if (!usable(l2, second)) continue;
            XYTYPE w;
            if (CheckForStem(stm, l1, l2, rng, prm, &w, &z->ZQC, points, vert)) continue;
            INDEX kbest = -1;
            XYTYPE wk = 0;
            // Searches downwards from l2 for a low edge nearer than l1. With low edges at 100 and
            // 150 and a high edge at 200, the pair 150-200 is made if it passes the test, and the
            // edge at 100 goes on looking for a later partner. Edges at the same position as l1
            // are not preferred to it.
            for (INDEX k = l2 - 1; k > l1; --k) {
                if (!usable(k, first)) continue;
                XYTYPE w2;
                if (!CheckForStem(stm, k, l2, rng, prm, &w2, &z->ZQC, points, vert) &&
                    stm->aSTD[k].xyOldPos > stm->aSTD[l1].xyOldPos) {
                    kbest = k;
                    wk = w2;
                    break;
                }
            }
            int16_t s;
            if (kbest >= 0) {
                s = RelStrLine(adj, stm, st, prm, z, pixel, wk, border, kbest, l2, adjust, vert);
                if (s) return s;
                continue;
            }
            s = RelStrLine(adj, stm, st, prm, z, pixel, w, border, l1, l2, adjust, vert);
            if (s) return s;
            break;
        }
    }
    // A new position of 0 is taken as "not placed", and such lines keep their old position.
    for (INDEX i = 0; i < stm->indNumOfSTD; ++i)
        if (stm->aSTD[i].xyNewPos == 0) stm->aSTD[i].xyNewPos = stm->aSTD[i].xyOldPos;
    return MultiStems(z, stm, st, adj, prm, points, vert, pixel, border, rng, adjust);
}

int16_t StraightStems(ZQFORMAT1 *z, PARAMETERS *prm, STEM_STATISTIC *stv, STEM_STATISTIC *sth, STEM_ADJUST *adv,
                      STEM_ADJUST *adh, STEMS *vstm, STEMS *hstm, RANGE_IND conts, RANGE_IND points, RANGE_XY)
{
    int16_t s = FillSTMStraightLines(z, vstm, hstm, prm, conts);
    if (s) return s;
    // Both directions are straightened before either search, because TestStem probes the outline
    // in x and y together and compares it with the positions in the lists.
    StemTol(prm, z, vstm, 1);
    StemTol(prm, z, hstm, 0);
    if (vstm->indNumOfSTD > 0) {
        if ((s = SortSTM(vstm))) return s;
        if ((s = FindStraightStems(z, vstm, stv, adv, prm, points, 1))) return s;
    }
    if (hstm->indNumOfSTD > 0) {
        if ((s = SortSTM(hstm))) return s;
        if ((s = FindStraightStems(z, hstm, sth, adh, prm, points, 0))) return s;
    }
    return 0;
}
