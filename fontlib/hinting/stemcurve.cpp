// Curve-extreme stems: pairs of a convex outer and a concave inner curve
// extreme across a curved stroke, guide-line ties of the outer extremes, and
// the circle test of a dot.
#include <algorithm>
#include <cmath>

#include "stemfind.h"

namespace {

// The start point of the contour that holds point p (searched by its bit).
INDEX contStart(const ZQCOORD *zq, INDEX p, RANGE_IND points)
{
    while (p > points.indStart && !(zq->pPointInfo[p] & PI_START)) --p;
    return p;
}

// Finds the cyclic neighbours of p. The last stored point of a contour repeats the first, so both
// must step over their twin. With a contour at 10 to 14 and the next one starting at 15, point 10
// gets prev 13 (q stops at 15, minus 2) and point 14 gets next 11.
void neighbours(const ZQCOORD *zq, INDEX p, RANGE_IND points, INDEX *prev, INDEX *next)
{
    const uint32_t *pi = zq->pPointInfo;
    if (p >= points.indEnd || (pi[p + 1] & PI_START))
        *next = contStart(zq, p, points) + 1;
    else
        *next = p + 1;
    if (pi[p] & PI_START) {
        INDEX q = p + 1;
        while (q <= points.indEnd && !(pi[q] & PI_START)) ++q;
        *prev = q <= points.indEnd ? q - 2 : points.indEnd - 1;
    } else {
        *prev = p - 1;
    }
    // The clamps keep both indices inside the given range when a contour is too short to have two
    // real neighbours.
    if (*next > points.indEnd) *next = points.indEnd;
    if (*prev < points.indStart) *prev = points.indStart;
}

void tieToLine(ZQCOORD *zq, INDEX p, INDEX line)
{
    zq->pPointInfo[p] = (zq->pPointInfo[p] | PI_GUIDELINE) & ~(uint32_t)PI_RELATIVE;
    zq->pRelPoint[p] = 65535 - line;
}

} // namespace

// Rebuilds both lists from scratch with one entry per extreme point: x extremes go to vstm, y
// extremes to hstm. A point that carries both kinds of bits lands in both lists. An entry starts
// as a single point, its index range being {i, i} and its cross range the other coordinate;
// pairing happens later.
void FillSTMCurvExtr(ZQFORMAT1 *z, STEMS *vstm, STEMS *hstm, RANGE_IND conts)
{
    vstm->indNumOfSTD = 0;
    hstm->indNumOfSTD = 0;
    const uint32_t *pi = z->ZQC.pPointInfo;
    const XYTYPE *x = z->ZQC.pX, *y = z->ZQC.pY;
    for (INDEX k = conts.indStart; k <= conts.indEnd; ++k) {
        RANGE_IND r;
        ZqlGetStartEndOfCont(z->CTDR.pContEnd, k, &r);
        // The closing point at indEnd is left out, otherwise an extreme on the start point would
        // be listed twice.
        for (INDEX i = r.indStart; i < r.indEnd; ++i) {
            STEMDATA *d;
            // A nonzero result of AppendSTD means d must not be used, so that extreme is passed
            // over and the scan goes on.
            if ((pi[i] & (PI_XMIN | PI_XMAX)) && !AppendSTD(vstm, &d)) {
                d->xyOldPos = x[i];
                d->RNG_IND = {i, i};
                d->RNG_XY = {y[i], y[i]};
                d->sInfo = (pi[i] & PI_BLACKHIGHX) ? SI_BLACKHIGHX : (pi[i] & PI_BLACKLOWX) ? SI_BLACKLOWX : 0;
            }
            if ((pi[i] & (PI_YMIN | PI_YMAX)) && !AppendSTD(hstm, &d)) {
                d->xyOldPos = y[i];
                d->RNG_IND = {i, i};
                d->RNG_XY = {x[i], x[i]};
                d->sInfo = (pi[i] & PI_BLACKLOWY) ? SI_BLACKLOWY : (pi[i] & PI_BLACKHIGHY) ? SI_BLACKHIGHY : 0;
            }
        }
    }
}

// Returns 0 if extremes i and j form a stem and 1007 if not. The order of the indices matters, so
// callers pass i < j. The width in *w is meaningful only with a result of 0, because some
// rejections come after it has been set.
int16_t CheckCurvStem(STEMS *stm, INDEX i, INDEX j, const STEM_RANGE *rng, const ZQCOORD *zq, XYTYPE *w, int vert,
                      RANGE_IND points)
{
    *w = 0;
    const STEMDATA &di = stm->aSTD[i], &dj = stm->aSTD[j];
    INDEX pi_ = di.RNG_IND.indStart, pj = dj.RNG_IND.indStart;
    const XYTYPE *other = vert ? zq->pY : zq->pX;
    INDEX ip, in, jp, jn;
    neighbours(zq, pi_, points, &ip, &in);
    neighbours(zq, pj, points, &jp, &jn);
    // The two curve pieces must face each other across the stem. If i's neighbours lie at 100 and
    // 500, a j with neighbours at 520 and 900 is rejected, while 400 and 900 pass.
    XYTYPE lo = std::min(other[ip], other[in]), hi = std::max(other[ip], other[in]);
    if ((other[jp] < lo && other[jn] < lo) || (other[jp] > hi && other[jn] > hi)) return 1007;
    const uint32_t *pinfo = zq->pPointInfo;
    // A stroke has one convex and one concave side, so two outer or two inner extremes cannot
    // pair.
    bool ci = pinfo[pi_] & PI_OUTEREXTR, cj = pinfo[pj] & PI_OUTEREXTR;
    if (ci == cj) return 1007;
    // Both extremes must bulge the same way. For two minima the outer one has to be i, for two
    // maxima it has to be j. This puts the black between them, and it depends on the list having
    // been sorted by SortSTM beforehand.
    uint32_t lowBit = vert ? PI_XMIN : PI_YMIN, highBit = vert ? PI_XMAX : PI_YMAX;
    bool iLow = pinfo[pi_] & lowBit, jLow = pinfo[pj] & lowBit;
    bool iHigh = pinfo[pi_] & highBit, jHigh = pinfo[pj] & highBit;
    if (iLow && jLow) {
        if (!ci) return 1007;
    } else if (iHigh && jHigh) {
        if (!cj) return 1007;
    } else {
        return 1007;
    }
    XYTYPE width = std::fabs(di.xyOldPos - dj.xyOldPos);
    if (width == 0) return 1007;
    XYTYPE wmin = 100, wmax = 4000;
    XYTYPE f = vert ? fExCoX : fExCoY;
    // The plausible width range is converted by the scale factor of this direction: with f = 2 the
    // limits 100 and 4000 become 50 and 2000. A factor of zero or less leaves them alone, which
    // also avoids a division by zero.
    if ((sProgram & 2) && f > 0) {
        wmin /= f;
        wmax /= f;
    }
    if (width < wmin || width > wmax) return 1007;
    // Limits how far the extremes may be shifted along the stroke: a stem 200 wide allows an
    // offset of up to 600.
    if (std::fabs(di.RNG_XY.xyStart - dj.RNG_XY.xyStart) > 3 * width) return 1007;
    *w = width;
    if (std::fabs(width - rng->xyAverage) > rng->xyTolerance) return 1007;
    if (TestStem(zq->pX[pi_], zq->pY[pi_], zq->pX[pj], zq->pY[pj], points, zq, vert ? 11 : 10)) return 1007;
    XYTYPE bx1 = std::min(zq->pX[pi_], zq->pX[pj]), bx2 = std::max(zq->pX[pi_], zq->pX[pj]);
    XYTYPE by1 = std::min(zq->pY[pi_], zq->pY[pj]), by2 = std::max(zq->pY[pi_], zq->pY[pj]);
    // Tolerates one outline point strictly inside the box spanned by the two extremes and rejects
    // at the second. Start points are skipped because their closing twin has the same position and
    // would make one point count as two. The scan covers the whole range, so points of other
    // contours count too.
    int inside = 0;
    for (INDEX p = points.indStart; p <= points.indEnd; ++p) {
        if (pinfo[p] & PI_START) continue;
        if (zq->pX[p] > bx1 && zq->pX[p] < bx2 && zq->pY[p] > by1 && zq->pY[p] < by2 && ++inside > 1) return 1007;
    }
    return 0;
}

// Makes the outer extreme the absolute partner and the other one relative to it, whichever order a
// and b come in. The relation is recorded in the stem list for the later pixel adjustment and in
// the point bits for the outline. Without an outer extreme nothing changes. SI_USED takes both out
// of further pairing.
void RelateCurvExtr(ZQCOORD *zq, STEMS *stm, INDEX a, INDEX b)
{
    bool ca = zq->pPointInfo[stm->aSTD[a].RNG_IND.indStart] & PI_OUTEREXTR;
    bool cb = zq->pPointInfo[stm->aSTD[b].RNG_IND.indStart] & PI_OUTEREXTR;
    if (!ca && !cb) return;
    INDEX A = ca ? a : b, R = ca ? b : a;
    STEMDATA &dA = stm->aSTD[A], &dR = stm->aSTD[R];
    dA.sInfo |= SI_ABSOLUTE | SI_HASREL | SI_USED;
    dA.aindRel[0] = R;
    dA.sNumOfRel = 1;
    dR.sInfo |= SI_USED | SI_RELATIVE;
    dR.indAbs = A;
    INDEX p = dR.RNG_IND.indStart;
    zq->pPointInfo[p] |= PI_RELATIVE;
    zq->pRelPoint[p] = dA.RNG_IND.indStart;
}

// Ties the outer extreme of a paired horizontal stem to a guide line and returns the stored code,
// or -1 if there is no relation or no line. A line within the stem's own height is preferred: for
// an outer extreme at 0 and an inner one at 80, a line at 10 wins over one at 50, and one at -10
// is ignored by this loop.
INDEX SetOverlap(ZQCOORD *zq, STEMS *stm, const LINES *lines, INDEX a, XYTYPE reach)
{
    const STEMDATA &dA = stm->aSTD[a];
    if (dA.sNumOfRel < 1) return -1;
    INDEX pa = dA.RNG_IND.indStart;
    XYTYPE ya = zq->pY[pa], yr = zq->pY[stm->aSTD[dA.aindRel[0]].RNG_IND.indStart];
    XYTYPE best = reach, lo = std::min(ya, yr), hi = std::max(ya, yr);
    INDEX line = -1;
    for (INDEX k = 0; k < lines->lNumOfLines; ++k) {
        if (!(lines->asLineType[k] & 3)) continue;
        XYTYPE h = lines->aRNG[k].xyStart, d = std::fabs(h - ya);
        if (d <= reach && d <= best && h >= lo && h <= hi) {
            best = d;
            line = k;
        }
    }
    // Only when no line lies within the stem may one outside it be taken.
    if (line < 0) line = ShtNearestGl(ya, lines, 375, 3);
    if (line < 0) return -1;
    tieToLine(zq, pa, line);
    return 65535 - line;
}

// Accepts a contour made of curve points whose extremes are all outer ones, with each of the four
// directions present. On success c holds the point indices. On failure it may be partly filled, so
// the result has to be tested first.
int16_t CheckForCircle(const ZQCOORD *zq, RANGE_IND points, CIRCLE *c)
{
    *c = {-1, -1, -1, -1};
    INDEX s = points.indStart, e = points.indEnd;
    if (e <= s) return 1007;
    for (INDEX p = s + 1; p <= e; ++p) {
        if (!(zq->pPointInfo[p] & PI_CURVE)) return 1007;
        // The loop begins after the start point and replaces the closing index by the start, so
        // the start is examined once and reported under its first index.
        INDEX q = p == e ? s : p;
        uint32_t b = zq->pPointInfo[q];
        if (!(b & PI_EXTREMES)) continue;
        if (!(b & PI_OUTEREXTR)) return 1007;
        if (b & PI_XMIN) c->indLeftExtr = q;
        if (b & PI_XMAX) c->indRightExtr = q;
        if (b & PI_YMIN) c->indLowerExtr = q;
        if (b & PI_YMAX) c->indUpperExtr = q;
    }
    if (c->indLeftExtr < 0 || c->indRightExtr < 0 || c->indLowerExtr < 0 || c->indUpperExtr < 0) return 1007;
    XYTYPE w = std::fabs(zq->pX[c->indRightExtr] - zq->pX[c->indLeftExtr]);
    XYTYPE h = std::fabs(zq->pY[c->indUpperExtr] - zq->pY[c->indLowerExtr]);
    // Width and height may differ by 100 units: 700 by 620 passes, 700 by 590 does not. The next
    // two tests demand that opposite extremes lie nearly level with each other, which turns away
    // slanted ovals.
    if (std::fabs(w - h) > 100) return 1007;
    if (std::fabs(zq->pY[c->indRightExtr] - zq->pY[c->indLeftExtr]) > 100) return 1007;
    if (std::fabs(zq->pX[c->indUpperExtr] - zq->pX[c->indLowerExtr]) > 100) return 1007;
    return 0;
}

// Pairs the extremes of one direction, then settles those left over. Each free i looks for the
// narrowest valid partner behind it in the list, but gives up a candidate j when an extreme
// between them suits j better.
int16_t FindCurveStems(ZQCOORD *zq, STEMS *stm, PARAMETERS *prm, int vert, RANGE_IND points)
{
    const STEM_RANGE *rng = vert ? &prm->STR_VC : &prm->STR_HC;
    INDEX n = stm->indNumOfSTD;
    auto used = [&](INDEX i) { return (stm->aSTD[i].sInfo & SI_USED) != 0; };
    auto side = [&](INDEX i) { return stm->aSTD[i].RNG_XY.xyStart; };
    for (INDEX i = 0; i < n; ++i) {
        if (used(i)) continue;
        INDEX best = -1;
        XYTYPE bw = 0;
        for (INDEX j = i + 1; j < n; ++j) {
            if (used(j) || used(i)) continue;
            XYTYPE w;
            if (CheckCurvStem(stm, i, j, rng, zq, &w, vert, points)) continue;
            XYTYPE d = std::fabs(side(i) - side(j));
            bool closer = false;
            // If a free k between i and j also forms a stem with j and lies closer to it along the
            // stroke, k and j are related at once and i goes on searching.
            for (INDEX k = j - 1; k > i; --k) {
                if (used(k)) continue;
                XYTYPE wk;
                if (!CheckCurvStem(stm, k, j, rng, zq, &wk, vert, points) && std::fabs(side(k) - side(j)) < d) {
                    RelateCurvExtr(zq, stm, k, j);
                    closer = true;
                    break;
                }
            }
            if (closer) continue;
            if (best < 0 || w < bw) {
                best = j;
                bw = w;
            }
        }
        // The remembered partner may meanwhile have been taken as the k of another pair. In that
        // case i stays single and is handled by the loop below.
        if (best >= 0 && !used(best)) RelateCurvExtr(zq, stm, i, best);
    }
    for (INDEX i = 0; i < n; ++i) {
        STEMDATA &d = stm->aSTD[i];
        INDEX p = d.RNG_IND.indStart;
        if (d.sInfo & SI_USED) {
            if (!vert && (zq->pPointInfo[p] & PI_OUTEREXTR)) SetOverlap(zq, stm, &prm->HGuideLines, i, 375);
            continue;
        }
        // An extreme without a partner is positioned on its own. Guide lines are heights, so only
        // horizontal stems (vert = 0) get a tie.
        d.sInfo |= SI_ABSOLUTE | SI_USED;
        if (!vert) {
            INDEX line = ShtNearestGl(zq->pY[p], &prm->HGuideLines, 375, 3);
            if (line >= 0) tieToLine(zq, p, line);
        }
    }
    return 0;
}

// Collects, sorts and pairs the extremes. Sorting must come before pairing, since CheckCurvStem
// reads meaning into the index order.
int16_t CurveStems(ZQFORMAT1 *z, STEMS *vstm, STEMS *hstm, PARAMETERS *prm, RANGE_IND conts, RANGE_IND points)
{
    FillSTMCurvExtr(z, vstm, hstm, conts);
    int16_t st = SortSTM(vstm);
    if (!st) st = SortSTM(hstm);
    if (st) return st;
    CIRCLE c;
    // Two extremes in each direction and a passed circle test mean a dot. Its stems are left
    // unpaired, and AdjCurves repeats the test to send it to AdjCircle.
    if (vstm->indNumOfSTD == 2 && hstm->indNumOfSTD == 2 && !CheckForCircle(&z->ZQC, points, &c)) return 0;
    if (hstm->indNumOfSTD > 0) FindCurveStems(&z->ZQC, hstm, prm, 0, points);
    if (vstm->indNumOfSTD > 0) FindCurveStems(&z->ZQC, vstm, prm, 1, points);
    return 0;
}

// ---------------------------------------------------------------------------
// Adjustment of the curve extremes to the pixel grid.

void CorrectCurvExtr(const ZQCOORD *zq, STEMS *hstm, STEMS *vstm)
{
    // Positions are read again through the stored point index, so the entries keep their order and
    // relations while taking on the coordinates of the outline passed in.
    for (INDEX i = 0; i < hstm->indNumOfSTD; ++i) {
        STEMDATA &d = hstm->aSTD[i];
        d.xyOldPos = zq->pY[d.RNG_IND.indStart];
        d.RNG_XY.xyStart = zq->pX[d.RNG_IND.indStart];
    }
    for (INDEX i = 0; i < vstm->indNumOfSTD; ++i) {
        STEMDATA &d = vstm->aSTD[i];
        d.xyOldPos = zq->pX[d.RNG_IND.indStart];
        d.RNG_XY.xyStart = zq->pY[d.RNG_IND.indStart];
    }
}

// Rounds absolute extremes to the grid and sets each relative one a whole number of pixels away.
// With a pixel of 40, an absolute extreme at 130 moves to 120; a partner at 200 is 70 away, which
// plain rounding makes 2 pixels, so it lands on 200.
int16_t AdjCurvExtr(STEMS *stm, STEM_STATISTIC *st, STEM_ADJUST *adj, PARAMETERS *prm, ZQFORMAT1 *z,
                    int16_t sVertCase)
{
    XYTYPE p = sVertCase ? prm->xyPixelSizeX : prm->xyPixelSizeY;
    int16_t pf = prm->sProgramFunction;
    for (INDEX i = 0; i < stm->indNumOfSTD; ++i) {
        STEMDATA &d = stm->aSTD[i];
        if (d.sInfo & SI_ABSOLUTE) d.xyNewPos = p * RoundDoubleToLong(d.xyOldPos / p);
        if (!(d.sInfo & SI_HASREL) || d.sNumOfRel < 1) continue;
        STEMDATA &R = stm->aSTD[d.aindRel[0]];
        XYTYPE w = std::fabs(d.xyOldPos - R.xyOldPos);
        int32_t n;
        if (pf & (0x20 | 0x40 | (int16_t)0x8000))
            GetStemWidthInPixel(adj, w, p, &n, pf, sVertCase);
        else
            n = RoundDoubleToLong(w / p);
        // The statistic receives either the measured width or, with 0x1000 set, the width after
        // rounding to pixels. An error there ends the adjustment with later stems still unset.
        if (pf & (0x1 | 0x1000)) {
            int16_t s = FillAllocSTST(st, (pf & 0x1000) ? n * p : w, z->CHHD.CharNum);
            if (s) return s;
        }
        // The old positions decide on which side the partner lies, so rounding cannot swap the two
        // edges.
        R.xyNewPos = d.xyOldPos > R.xyOldPos ? d.xyNewPos - n * p : d.xyNewPos + n * p;
    }
    return 0;
}

// Places a dot so that it stays round. Both lists must hold exactly two entries, with the lower
// and the left extreme at index 0.
int16_t AdjCircle(STEMS *vstm, STEMS *hstm, ZQCOORD *zq, PARAMETERS *prm, CIRCLE *c)
{
    (void)c;
    XYTYPE px = prm->xyPixelSizeX, py = prm->xyPixelSizeY;
    STEMDATA *v = vstm->aSTD, *h = hstm->aSTD;
    XYTYPE H = std::fabs(v[1].xyOldPos - v[0].xyOldPos), V = std::fabs(h[1].xyOldPos - h[0].xyOldPos);
    int32_t nH = RoundDoubleToLong(H / px), nV = RoundDoubleToLong(V / py);
    // Nearly equal diameters are rounded from their mean. With 100-unit pixels, 740 and 770 would
    // give 7 and 8 pixels; the mean 755 gives 8 for both, provided the tolerance exceeds 30.
    if (std::fabs(H - V) < prm->xyCircleTol) {
        XYTYPE m = (H + V) / 2;
        if (std::fabs(m - H) < prm->xyCircleTol && std::fabs(m - V) < prm->xyCircleTol) {
            nH = RoundDoubleToLong(m / px);
            nV = RoundDoubleToLong(m / py);
        }
    }
    int32_t lower = RoundDoubleToLong(h[0].xyOldPos / py), left = RoundDoubleToLong(v[0].xyOldPos / px);
    int32_t upper = lower + nV;
    INDEX pl = h[0].RNG_IND.indStart, pu = h[1].RNG_IND.indStart;
    INDEX gl = ShtNearestGl(zq->pY[pl], &prm->HGuideLines, 375, 3);
    // The upper extreme is looked up only if the lower one found no line, so at most one of them
    // is tied. The tied one becomes the reference of the pair; the target positions are the same
    // either way, as upper is derived from lower.
    INDEX gu = gl < 0 ? ShtNearestGl(zq->pY[pu], &prm->HGuideLines, 375, 3) : -1;
    int16_t s;
    if (gl < 0 && gu >= 0) {
        tieToLine(zq, pu, gu);
        h[1].xyNewPos = upper * py;
        s = RelativSTD(zq, hstm, 1, 0, -nV, py, 1);
    } else {
        if (gl >= 0) tieToLine(zq, pl, gl);
        h[0].xyNewPos = lower * py;
        s = RelativSTD(zq, hstm, 0, 1, nV, py, 1);
    }
    if (s) return s;
    v[0].xyNewPos = left * px;
    return RelativSTD(zq, vstm, 0, 1, nH, px, 1);
}

namespace {
// Clears the extreme bits of point j that its adjusted neighbours no longer
// bear out; points placed relative to it lose that relation.
void recheckExtreme(ZQCOORD *zq, const ZQCOORD *adj, INDEX j, INDEX prev, INDEX next)
{
    uint32_t &pi = zq->pPointInfo[j];
    const XYTYPE *x = adj->pX, *y = adj->pY;
    // The old bits are kept to detect a change. The comparisons are strict, so a point that has
    // become level with a neighbour is no extreme any more.
    uint32_t before = pi;
    if ((pi & PI_XMIN) && !(x[j] < x[prev] && x[j] < x[next])) pi &= ~(uint32_t)(PI_XMIN | PI_RELATIVE);
    if ((pi & PI_XMAX) && !(x[j] > x[prev] && x[j] > x[next])) pi &= ~(uint32_t)(PI_XMAX | PI_RELATIVE);
    if ((pi & PI_YMIN) && !(y[j] < y[prev] && y[j] < y[next])) pi &= ~(uint32_t)(PI_YMIN | PI_RELATIVE);
    if ((pi & PI_YMAX) && !(y[j] > y[prev] && y[j] > y[next]))
        pi &= ~(uint32_t)(PI_YMAX | PI_RELATIVE | PI_GUIDELINE);
    if ((before & PI_EXTREMES) == (pi & PI_EXTREMES)) return;
    // Dependents may sit in any contour, hence the search through all points. PI_RELATIVE is
    // tested first because pRelPoint may hold a guide-line code instead of a point index.
    for (INDEX q = 0; q < zq->NumOfPoints; ++q)
        if ((zq->pPointInfo[q] & PI_RELATIVE) && zq->pRelPoint[q] == j) zq->pPointInfo[q] &= ~(uint32_t)PI_RELATIVE;
}
} // namespace

int16_t AdjCurves(STEMS *hstm, STEMS *vstm, STEM_STATISTIC *sth, STEM_STATISTIC *stv, STEM_ADJUST *adh,
                  STEM_ADJUST *adv, PARAMETERS *prm, ZQFORMAT1 *z, RANGE_IND conts, RANGE_IND points, ZQCOORD *adj)
{
    if (!(prm->sProgramFunction & (0x20 | 0x40 | 0x80 | (int16_t)0x8000))) return 0;
    // A negative count is a signal that the current positions are in adj rather than in z. It must
    // be read before the counts are made positive for the loops.
    bool fromAdjusted = hstm->indNumOfSTD < 0 || vstm->indNumOfSTD < 0;
    if (hstm->indNumOfSTD < 0) hstm->indNumOfSTD = -hstm->indNumOfSTD;
    if (vstm->indNumOfSTD < 0) vstm->indNumOfSTD = -vstm->indNumOfSTD;
    CorrectCurvExtr(fromAdjusted ? adj : &z->ZQC, hstm, vstm);
    CIRCLE c;
    if (hstm->indNumOfSTD == 2 && vstm->indNumOfSTD == 2 && CheckForCircle(&z->ZQC, points, &c) == 0) {
        if (AdjCircle(vstm, hstm, &z->ZQC, prm, &c)) return 1004;
    } else {
        int16_t s = AdjCurvExtr(hstm, sth, adh, prm, z, 0);
        if (!s) s = AdjCurvExtr(vstm, stv, adv, prm, z, 1);
        if (s) return s;
    }
    // Only the extremes have moved so far. They have to be written to adj before the curves
    // between them are fitted.
    for (INDEX i = 0; i < hstm->indNumOfSTD; ++i) adj->pY[hstm->aSTD[i].RNG_IND.indStart] = hstm->aSTD[i].xyNewPos;
    for (INDEX i = 0; i < vstm->indNumOfSTD; ++i) adj->pX[vstm->aSTD[i].RNG_IND.indStart] = vstm->aSTD[i].xyNewPos;
    for (INDEX k = conts.indStart; k <= conts.indEnd; ++k) {
        RANGE_IND r;
        ZqlGetStartEndOfCont(z->CTDR.pContEnd, k, &r);
        // The stem lists name the start point and not its closing twin, so the twin is moved along
        // here; otherwise the contour would open.
        adj->pX[r.indEnd] = adj->pX[r.indStart];
        adj->pY[r.indEnd] = adj->pY[r.indStart];
    }
    ShtFitCurves(z, adj, 1, conts);
    ShtFitCurves(z, adj, 0, conts);
    for (INDEX k = conts.indStart; k <= conts.indEnd; ++k) {
        RANGE_IND r;
        ZqlGetStartEndOfCont(z->CTDR.pContEnd, k, &r);
        if (r.indEnd - r.indStart < 2) continue;
        // The closing point is checked as well, since it carries its own copy of the bits. Both
        // twins skip each other: the start takes indEnd - 1 as its predecessor and the end takes
        // indStart + 1 as its successor.
        for (INDEX j = r.indStart; j <= r.indEnd; ++j) {
            if (!(z->ZQC.pPointInfo[j] & PI_EXTREMES)) continue;
            INDEX prev = j == r.indStart ? r.indEnd - 1 : j - 1;
            INDEX next = j == r.indEnd ? r.indStart + 1 : j + 1;
            recheckExtreme(&z->ZQC, adj, j, prev, next);
        }
    }
    return 0;
}
