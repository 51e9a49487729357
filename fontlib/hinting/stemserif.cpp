// Serifs: found at the horizontal guide lines (standing on a lower line or
// hanging from an upper one) and marked by an X anchor where the serif meets
// its stem and a Y anchor at its outer foot; in grid fitting their lengths
// are rounded to whole pixels, and they follow their stems and guide lines.
#include <cmath>
#include <initializer_list>

#include "stemfind.h"

namespace {

// Walking a closed contour S..E: S is the same position as E, so the walk
// runs over S+1..E and a start at S counts as E.
struct Ring {
    INDEX S, E;
    // Good for single steps beyond the ends: with S = 0 and E = 4, a step up from 4 leads to 1 and
    // a step down from 1 leads to 4.
    INDEX at(INDEX j) const { return j <= S ? E : j > E ? S + 1 : j; }
    INDEX step(INDEX j, int d) const { return at(at(j) + d); }
};

struct SerifWalk {
    const ZQCOORD *zq;
    Ring ring;
    XYTYPE g, v, h, m;
    // v is 1 at a lower line and -1 at an upper one, so the same tests serve both. At g = 700 and
    // v = -1, a point at 680 has a rise of 20.
    XYTYPE rise(XYTYPE y) const { return (y - g) * v; }
    XYTYPE depth(XYTYPE y) const { return (g - y) * v; }
    uint32_t info(INDEX j) const { return zq->pPointInfo[j]; }
    bool blocked(INDEX j) const { return (info(j) & (PI_INSERIF | PI_OUTEREXTR)) != 0; }
    void dir(INDEX from, INDEX to, XYTYPE *len, XYTYPE *c, XYTYPE *s) const
    {
        ZqlGetPointDist(zq->pX[from], zq->pY[from], zq->pX[to], zq->pY[to], len, c, s);
    }
};

} // namespace

void FillRelPoint(INDEX *pRel, const PARAMETERS *, INDEX line) { *pRel = 65535 - line; }

// Marks the points from ya up to, but not including, xa as part of a serif and takes their extreme
// flags away. The flags go to the start point last, since it doubles the closing point.
void ShtMarkSerif(INDEX ya, INDEX xa, ZQCOORD *zq, RANGE_IND cont, SHAPECOUNTER *sct, int d)
{
    Ring ring = {cont.indStart, cont.indEnd};
    uint32_t *pi = zq->pPointInfo;
    pi[ya] |= PI_SERIFY;
    pi[xa] |= PI_SERIFX;
    zq->pRelPoint[xa] = ya;
    ++sct->indNumOfXAnchors;
    ++sct->indNumOfYAnchors;
    pi[ya] |= zq->pY[ya] > zq->pY[xa] ? PI_BLACKLOWY : PI_BLACKHIGHY;
    for (INDEX j = ya, guard = 0; j != xa && guard <= ring.E - ring.S; j = ring.step(j, d), ++guard) {
        pi[j] |= PI_INSERIF;
        if (pi[j] & PI_EXTREMES) pi[j] &= ~(uint32_t)(PI_EXTREMES | PI_BLACKSIDES);
    }
    ZqlCopyBitsToStartPoint(cont, zq);
}

// Follows the outline from k0 in direction d: along the outer side, round the end and along the
// inner edge to the stem, then back to find the foot. Each refusal returns 0 before a flag is set,
// so a failed search leaves the outline unchanged.
int ShtSearchSerif(ZQCOORD *zq, RANGE_IND cont, INDEX k0, INDEX line, const PARAMETERS *prm, int d, XYTYPE *len,
                   INDEX *xaOut, INDEX *yaOut, SHAPECOUNTER *sct, XYTYPE *thick, int16_t contInfo, XYTYPE v)
{
    SerifWalk w = {zq, {cont.indStart, cont.indEnd}, prm->HGuideLines.aRNG[line].xyStart, v, prm->xySerifHeight,
                   prm->xyMaxDistToGuideline};
    const Ring &R = w.ring;
    const XYTYPE *x = zq->pX, *y = zq->pY;
    bool strict = !(prm->sProgramFunction & 0x100);
    INDEX N = R.E - R.S;
    if (N < 3) return 0;
    XYTYPE dl, c, s;
    k0 = R.at(k0);
    // Reference segment behind the start.
    INDEX p0 = R.step(k0, -d);
    XYTYPE e0 = x[p0] - x[k0], yAvg = (y[p0] + y[k0]) / 2;
    // Along the serif's outer side up to its end.
    INDEX k = k0;
    for (INDEX n = 0;; ++n) {
        if (n > N || w.blocked(k)) return 0;
        INDEX kn = R.step(k, d);
        w.dir(kn, k, &dl, &c, &s);
        XYTYPE dx = dl * c;
        if (dx != 0) {
            if (w.rise(y[kn]) > w.h || w.depth(y[kn]) > w.h / 5) return 0;
            // The outer side ends at the first fairly flat segment, up to about 35 degrees, whose
            // dx has the opposite sign to e0.
            if (std::fabs(s) <= 0.7 * std::fabs(c) && dx * e0 < 0) break;
        }
        k = kn;
    }
    if (w.rise(y[R.step(k, d)]) < w.rise(yAvg)) return 0;
    // Along the inner edge to the stem.
    INDEX j = k, xa = -1, stem = -1, curves = 0, examined = 0;
    for (;;) {
        j = R.step(j, d);
        if (++examined > N || w.blocked(j)) return 0;
        if (w.rise(y[j]) > 1.2 * w.h || w.depth(y[j]) > w.m) return 0;
        if (w.info(j) & PI_CURVE) {
            ++curves;
            continue;
        }
        INDEX n = R.step(j, d);
        if (w.blocked(n)) return 0;
        w.dir(j, n, &dl, &c, &s);
        // The stem begins where a segment is within about one degree of vertical and does not lead
        // into a curve. Curve points passed on the way are counted for the way back.
        if ((w.info(n) & PI_CURVE) || std::fabs(s) <= 57.2 * std::fabs(c)) continue;
        xa = j;
        stem = n;
        break;
    }
    if (w.rise(y[stem]) < w.rise(y[xa])) return 0;
    // Back to the end of the inner edge.
    INDEX back = (w.info(R.step(xa, -d)) & PI_CURVE) ? curves : 1;
    k = xa;
    for (INDEX i = 0; i < back; ++i) k = R.step(k, -d);
    if (strict) {
        w.dir(R.step(k, -d), k, &dl, &c, &s);
        if (!(std::fabs(s) < 0.7 * std::fabs(c))) return 0;
    }
    XYTYPE dist;
    ZqlGetDistPointFromLine(x[k], y[k], x[xa], y[xa], x[stem], y[stem], &dist, &c, &s);
    // A zero distance gives no side, so the serif could not be told to point left or right.
    if (dist == 0 || dist * s == 0) return 0;
    bool left = dist * s > 0;
    // Back along the outer end to the foot.
    k = R.step(k, -d);
    XYTYPE hdist = 0;
    for (INDEX count = 1 + back;; ++count) {
        if (count > 2 * N) return 0;
        hdist = std::fabs(x[k] - x[xa]);
        w.dir(R.step(k, d), k, &dl, &c, &s);
        if (left ? (c >= 0.89 && c <= 1) : (c >= -1 && c <= -0.89)) break;
        // Up to this count the walk retraces points already checked; beyond it the height limits
        // have to be tested again.
        if (count >= examined - 1 && (w.rise(y[k]) > w.h || w.depth(y[k]) > w.m)) return 0;
        k = R.step(k, -d);
    }
    INDEX corner = R.step(k, d);
    // Foot point: a corner, else a tangent point near the line.
    INDEX foot = -1;
    // Corners near the guide line are preferred, and tangent points are tried only if there is
    // none. Failing both, the corner itself serves as foot.
    for (uint32_t kind : {(uint32_t)PI_CORNER, (uint32_t)PI_TANGENT}) {
        INDEX before = R.step(xa, -d);
        for (INDEX q = corner, n = 0; q != before && n <= N; q = R.step(q, d), ++n)
            if ((w.info(q) & kind) && std::fabs(y[q] - w.g) < w.h / 5) {
                foot = q;
                break;
            }
        if (foot >= 0) break;
    }
    if (foot < 0) foot = corner;
    if (hdist <= 10) foot = R.step(foot, d);
    if (strict) {
        bool bracket = false;
        for (INDEX q = foot, n = 0; n <= N; q = R.step(q, d), ++n) {
            if (w.info(q) & PI_CURVE) bracket = true;
            if (q == xa) break;
        }
        if (!bracket) return 0;
    }
    if (!(w.info(corner) & PI_CORNER)) return 0;
    INDEX ya = foot;
    // Looks backwards from the foot to where the outline passes the stem's x. A curve point there
    // is refused if its direction from the foot is steeper than about 8 degrees.
    for (INDEX q = R.step(ya, -d), n = 0; n <= N; q = R.step(q, -d), ++n) {
        if (left ? x[q] >= x[xa] : x[q] <= x[xa]) {
            w.dir(ya, q, &dl, &c, &s);
            if (std::fabs(s) >= 0.14 * std::fabs(c) && (w.info(q) & PI_CURVE)) return 0;
            break;
        }
    }
    XYTYPE xmin = x[ya], xmax = x[ya];
    for (INDEX q = ya, n = 0; n <= N; q = R.step(q, d), ++n) {
        if (x[q] < xmin) xmin = x[q];
        if (x[q] > xmax) xmax = x[q];
        if (strict && (v > 0 ? y[q] > y[xa] : y[q] < y[xa])) return 0;
        if (q == xa) break;
    }
    *thick = std::fabs(y[ya] - y[R.step(ya, d)]);
    *len = xmax - xmin;
    const STEM_RANGE &sr = prm->STR_SR;
    if ((prm->sProgramFunction & 0x4000) && std::fabs(*thick - sr.xyAverage) > sr.xyTolerance) return 0;
    // With an average of 60 and a tolerance of 15, a length of 75 passes and 76 does not. With
    // 0x4000 the thickness must fit the same range as well.
    if (std::fabs(*len - sr.xyAverage) > sr.xyTolerance) return 0;
    int r = (contInfo & CONT_ROTPOS) ? 1 : -1;
    XYTYPE drv = d * r * v;
    // The side must agree with the walking direction, the contour's rotation and v. For a left
    // serif with d = 1 and v = 1, r has to be -1.
    if (left ? !(x[ya] < x[xa] && drv < 0) : !(x[ya] > x[xa] && drv > 0)) return 0;
    ShtMarkSerif(ya, xa, zq, cont, sct, d);
    *xaOut = xa;
    *yaOut = ya;
    return 1;
}

int16_t LoopSerifs(ZQFORMAT1 *z, PARAMETERS *prm, STEM_STATISTIC *st, SHAPECOUNTER *sct, INDEX *pi, INDEX line,
                   RANGE_IND cont, XYTYPE v, INDEX k)
{
    ZQCOORD &zq = z->ZQC;
    XYTYPE g = prm->HGuideLines.aRNG[line].xyStart, m = prm->xyMaxDistToGuideline;
    INDEX i = *pi;
    // Reads point i + 1, so the caller must stop before the last point of the contour.
    if (!(std::fabs(zq.pY[i] - g) < m || std::fabs(zq.pY[i + 1] - g) < m)) return 0;
    for (int d : {-1, 1}) {
        XYTYPE len, thick;
        INDEX xa, ya;
        // The forward search starts from the far end of the segment. The caller's loop index is
        // borrowed for this and restored before a return is possible.
        if (d == 1) ++*pi;
        int found = ShtSearchSerif(&zq, cont, *pi, line, prm, d, &len, &xa, &ya, sct, &thick, z->CTDR.pContInfo[k], v);
        if (d == 1) --*pi;
        if (!found) continue;
        if (prm->sProgramFunction & 1) {
            int16_t s = FillAllocSTST(st, (prm->sProgramFunction & 0x4000) ? thick : len, z->CHHD.CharNum);
            if (s) return s;
        }
        zq.pPointInfo[ya] |= PI_GUIDELINE;
        // Must follow the search, which sets the anchors; the line number is what later ties the
        // foot to its guide line.
        FillRelPoint(&zq.pRelPoint[ya], prm, line);
        if (ya == cont.indEnd) ZqlCopyBitsToStartPoint(cont, &zq);
    }
    return 0;
}

int16_t ManageSerifs(ZQFORMAT1 *z, PARAMETERS *prm, STEM_STATISTIC *st, SHAPECOUNTER *sct)
{
    sct->indNumOfXAnchors = sct->indNumOfYAnchors = 0;
    const ZQCOORD &zq = z->ZQC;
    XYTYPE m = prm->xyMaxDistToGuideline;
    for (INDEX k = 0; k < z->CTDR.NumOfConts; ++k) {
        RANGE_IND cont;
        ZqlGetStartEndOfCont(z->CTDR.pContEnd, k, &cont);
        if (cont.indEnd - cont.indStart < 3) continue;
        XYTYPE ymin, ymax;
        ZqlGetXYMinMax(zq.pY + cont.indStart, cont.indEnd - cont.indStart + 1, &ymin, &ymax);
        for (INDEX i = cont.indStart; i < cont.indEnd; ++i) {
            if (std::fabs(zq.pY[i] - zq.pY[i + 1]) > std::fabs(zq.pX[i] - zq.pX[i + 1]) / 2) continue;
            INDEX lower = ShtNearestGl(zq.pY[i], &prm->HGuideLines, m, 2);
            INDEX upper = ShtNearestGl(zq.pY[i], &prm->HGuideLines, m, 1);
            int16_t s = 0;
            // The contour may reach below the lower line by no more than m: with the line at 0 and
            // m = 10, a lowest point of -8 passes and -12 does not. The upper line mirrors this.
            if (lower >= 0 && prm->HGuideLines.aRNG[lower].xyStart - std::fabs(m) <= ymin)
                s = LoopSerifs(z, prm, st, sct, &i, lower, cont, 1, k);
            if (!s && upper >= 0 && prm->HGuideLines.aRNG[upper].xyStart + std::fabs(m) >= ymax)
                s = LoopSerifs(z, prm, st, sct, &i, upper, cont, -1, k);
            if (s) return s;
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Serif fitting.

namespace {

// Anchor pairs in contour order; the pairing state lasts for one call.
struct Pairs {
    INDEX xa = -1, ya = -1;
    // Feeds point j; 1 when a pair is complete, 2011 for a doubled anchor.
    int16_t feed(const uint32_t *pi, INDEX j)
    {
        if (pi[j] & PI_SERIFX) {
            if (xa >= 0) return 2011;
            xa = j;
        }
        if (pi[j] & PI_SERIFY) {
            if (ya >= 0) return 2011;
            ya = j;
        }
        return xa >= 0 && ya >= 0 ? 1 : 0;
    }
};

// Calls fn for each complete anchor pair and once more, with -1 for both, when a contour ends. A
// non-zero status from a pair stops the walk.
template <typename F> int16_t eachPair(const ZQFORMAT1 *z, RANGE_IND conts, Pairs &pairs, F fn)
{
    const uint32_t *pi = z->ZQC.pPointInfo;
    for (INDEX k = conts.indStart; k <= conts.indEnd; ++k) {
        RANGE_IND cont;
        ZqlGetStartEndOfCont(z->CTDR.pContEnd, k, &cont);
        INDEX S = cont.indStart, E = cont.indEnd, from = S + 1, to = E;
        if (E - S < 2) continue;
        // The serif runs across the seam here. Starting at S, which doubles E, brings its points
        // into one rising sequence, and leaving out E keeps the same anchor from being fed twice.
        if ((pi[E] & PI_SERIFX) && (pi[S + 1] & PI_INSERIF)) {
            from = S;
            to = E - 1;
        }
        for (INDEX j = from; j <= to; ++j) {
            int16_t s = pairs.feed(pi, j);
            if (s == 2011) return s;
            if (s == 1) {
                int d = pairs.ya < pairs.xa ? -1 : 1;
                s = fn(cont, pairs.xa, pairs.ya, d);
                pairs.xa = pairs.ya = -1;
                if (s) return s;
            }
        }
        fn(cont, -1, -1, 0); // the contour is done
    }
    return 0;
}

void syncEnds(XYTYPE *a, RANGE_IND cont, INDEX j)
{
    if (j == cont.indStart) a[cont.indEnd] = a[j];
    if (j == cont.indEnd) a[cont.indStart] = a[j];
}

} // namespace

// Moves the foot side of a serif by change while the stem stays. A length of 130 rounded to 150
// arrives as -20: a foot left of the stem moves 20 to the left, and for one on the right the sign
// is flipped.
void FitSerifs(ZQCOORD *zq, RANGE_IND cont, INDEX ya, INDEX first, int d, XYTYPE change, INDEX xa)
{
    Ring R = {cont.indStart, cont.indEnd};
    XYTYPE *x = zq->pX;
    const uint32_t *pi = zq->pPointInfo;
    if (x[ya] > x[xa]) change = -change;
    XYTYPE x0 = x[first], extent = std::fabs(x[first] - x[ya]);
    INDEX N = R.E - R.S, j = first, n = 0;
    for (; j != ya && (pi[j] & PI_CURVE) && n <= N; j = R.step(j, d), ++n)
        if ((sProgram & 1) && extent != 0) {
            // Curve points take a share that grows with their distance from first: 10 of an extent
            // of 40 gives a quarter of the change.
            x[j] += change * std::fabs(x0 - x[j]) / extent;
            syncEnds(x, cont, j);
        }
    if (j == ya && j == first) j = R.step(j, d);
    if (j != ya && (pi[j] & PI_TANGENT)) j = R.step(j, d);
    for (n = 0; n <= N; j = R.step(j, d), ++n) {
        x[j] += change;
        syncEnds(x, cont, j);
        if (j == ya) break;
    }
}

int16_t AdjustSerifs(ZQFORMAT1 *z, RANGE_IND cont, PARAMETERS *prm, int d, STEM_ADJUST *adj, INDEX ya, INDEX xa,
                     XYTYPE len, STEM_STATISTIC *st)
{
    Ring R = {cont.indStart, cont.indEnd};
    INDEX first = R.step(xa, d);
    // If a curve follows the stem anchor, the start is the third point after xa.
    if (z->ZQC.pPointInfo[first] & PI_CURVE) first = R.step(R.step(first, d), d);
    int32_t n;
    // The last argument selects the X setting, so serif lengths are scaled in the same way as the
    // widths of vertical stems.
    GetStemWidthInPixel(adj, len, prm->xyPixelSizeX, &n, prm->sProgramFunction, 1);
    XYTYPE newLen = n * prm->xyPixelSizeX;
    if (prm->sProgramFunction & 0x1000) {
        int16_t s = FillAllocSTST(st, newLen, z->CHHD.CharNum);
        if (s) return s;
    }
    FitSerifs(&z->ZQC, cont, ya, first, d, len - newLen, xa);
    return 0;
}

int16_t RoundSerifsToGrid(ZQFORMAT1 *z, PARAMETERS *prm, STEM_STATISTIC *st, STEM_ADJUST *adj)
{
    Pairs pairs;
    RANGE_IND all = {0, z->CTDR.NumOfConts - 1};
    return eachPair(z, all, pairs, [&](RANGE_IND cont, INDEX xa, INDEX ya, int d) -> int16_t {
        if (xa < 0) return 0;
        const XYTYPE *x = z->ZQC.pX;
        XYTYPE mn = x[xa], mx = x[xa];
        for (INDEX j = xa; j != ya; j += d) {
            // Each point counts, not just the two anchors, because the outline between them may
            // reach further out.
            mn = std::fmin(mn, x[j + d]);
            mx = std::fmax(mx, x[j + d]);
        }
        return AdjustSerifs(z, cont, prm, d, adj, ya, xa, mx - mn, st);
    });
}

// Pass 0 sets x from the unfitted outline plus dx; pass 1 sets y likewise and adds a further dx to
// x. Pass 0 therefore has to run first. It leaves out xa, whose fitted x is where its dx comes
// from.
void ShtCorrectSerif(const ZQCOORD *zq, ZQCOORD *adj, INDEX ya, RANGE_IND cont, int d, XYTYPE dx, XYTYPE dy, INDEX xa,
                     int16_t pass)
{
    Ring R = {cont.indStart, cont.indEnd};
    INDEX N = R.E - R.S;
    INDEX j = pass == 0 ? R.step(xa, d) : R.at(xa);
    for (INDEX n = 0; n <= N; j = R.step(j, d), ++n) {
        if (pass == 0) {
            adj->pX[j] = zq->pX[j] + dx;
        } else {
            adj->pY[j] = zq->pY[j] + dy;
            adj->pX[j] += dx;
        }
        syncEnds(adj->pX, cont, j);
        syncEnds(adj->pY, cont, j);
        if (j == R.at(ya)) break;
    }
}

int16_t ShtAddSerifsToChar(ZQFORMAT1 *z, ZQCOORD *adj, RANGE_IND conts, PARAMETERS *prm)
{
    Pairs pairs;
    ZQCOORD &zq = z->ZQC;
    return eachPair(z, conts, pairs, [&](RANGE_IND cont, INDEX xa, INDEX ya, int d) -> int16_t {
        Ring R = {cont.indStart, cont.indEnd};
        if (xa < 0) {
            // The fitted points replace the old ones only after the contour's last serif, because
            // the serifs before that still measure from the unfitted outline.
            for (INDEX j = cont.indStart; j <= cont.indEnd; ++j) {
                zq.pX[j] = adj->pX[j];
                zq.pY[j] = adj->pY[j];
            }
            return 0;
        }
        INDEX stem = R.step(xa, -d);
        XYTYPE dist, c, sn;
        ZqlGetPointDist(zq.pX[xa], zq.pY[xa], zq.pX[stem], zq.pY[stem], &dist, &c, &sn);
        ShtCorrectSerif(&zq, adj, ya, cont, d, adj->pX[xa] - zq.pX[xa], 0, xa, 0);
        INDEX line = 65535 - zq.pRelPoint[ya];
        // A stem neighbour under 1 unit away gives no direction to slide along.
        if (dist == 0 || sn == 0 || line < 0 || line >= prm->HGuideLines.lNumOfLines) return 0;
        XYTYPE dy = prm->HGuideLines.aRNG[line].xyEnd - prm->HGuideLines.aRNG[line].xyStart;
        // Slides the anchor along the stem's direction to the height the guide line asks for. With
        // c / sn = 0.1 and 20 units still to rise, dx is 2; an upright stem has c = 0 and gives no
        // shift.
        XYTYPE dx = c * (zq.pY[xa] + dy - adj->pY[xa]) / sn;
        ShtCorrectSerif(&zq, adj, ya, cont, d, dx, dy, xa, 1);
        return 0;
    });
}
