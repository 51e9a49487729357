// Outline shape scan of the stem finder: straight lines, curve extremes with
// the side of the black, peaks, and the small guide-line and overlap tests.
#include <cmath>

#include "stemfind.h"

namespace {

// Visits the points of contour k as E, S+1, ..., E-1 with their neighbours;
// f(prev, point, next).
template <typename F> void eachPoint(const ZQFORMAT1 *z, INDEX k, F f)
{
    // The closing point stands in for the start, which is assumed to repeat it and is never
    // visited. Points 0 to 4 give (3,4,1), (4,1,2), (1,2,3) and (2,3,4).
    RANGE_IND r;
    ZqlGetStartEndOfCont(z->CTDR.pContEnd, k, &r);
    INDEX s = r.indStart, e = r.indEnd;
    if (e - s < 2) return;
    f(e - 1, e, s + 1);
    for (INDEX p = s + 1; p <= e - 1; ++p) f(p == s + 1 ? e : p - 1, p, p + 1);
}

// Start point := closing point's bits without the labels, plus the start bit.
void updateStart(ZQFORMAT1 *z, INDEX k)
{
    RANGE_IND r;
    ZqlGetStartEndOfCont(z->CTDR.pContEnd, k, &r);
    uint32_t *pi = z->ZQC.pPointInfo;
    // This replaces everything the start point held before, so it must run after the contour's
    // other points are finished.
    pi[r.indStart] = (pi[r.indEnd] & ~(uint32_t)PI_LABELS) | PI_START;
}

} // namespace

// The scans only ever increment these counters, so they need this reset before a new character.
void ShtIniSCT(SHAPECOUNTER *sct) { *sct = SHAPECOUNTER{}; }

void ShtSearchStraightLines(ZQFORMAT1 *z, SHAPECOUNTER *sct, const PARAMETERS *prm)
{
    XYTYPE t = prm->xyAxeParallelLineTol;
    uint32_t *pi = z->ZQC.pPointInfo;
    const XYTYPE *x = z->ZQC.pX, *y = z->ZQC.pY;
    for (INDEX k = 0; k < z->CTDR.NumOfConts; ++k) {
        // Segments (E, S+1), (S+1, S+2), ..., (E-1, E): each point with its successor.
        eachPoint(z, k, [&](INDEX, INDEX a, INDEX b) {
            // One curve point at either end is enough to keep a segment from counting as a
            // straight line.
            if ((pi[a] & PI_CURVE) || (pi[b] & PI_CURVE)) return;
            // Vertical is tested first, so a segment within tolerance in both directions counts as
            // vertical. Bits add up: a corner between a vertical and a horizontal line carries
            // both.
            if (std::fabs(x[a] - x[b]) <= t) {
                pi[a] |= PI_VLINE;
                pi[b] |= PI_VLINE;
                ++sct->indNumOfVertStrLines;
            } else if (std::fabs(y[a] - y[b]) <= t) {
                pi[a] |= PI_HLINE;
                pi[b] |= PI_HLINE;
                ++sct->indNumOfHorizStrLines;
            } else {
                pi[a] |= PI_DLINE;
                pi[b] |= PI_DLINE;
                ++sct->indNumOfDiagonals;
            }
        });
        updateStart(z, k);
    }
}

void ShtSearchCurveExtremes(ZQFORMAT1 *z, const PARAMETERS *prm, SHAPECOUNTER *sct)
{
    uint32_t *pi = z->ZQC.pPointInfo;
    const XYTYPE *x = z->ZQC.pX, *y = z->ZQC.pY;
    bool inCurve = false;
    for (INDEX k = 0; k < z->CTDR.NumOfConts; ++k) {
        int s = ZqlContSign(z->CTDR.pContInfo[k]);
        eachPoint(z, k, [&](INDEX a, INDEX p, INDEX b) {
            if (!(pi[p] & PI_CURVE)) {
                inCurve = false;
                return;
            }
            if (!inCurve) {
                ++sct->indNumOfCurves;
                inCurve = true;
            }
            // With 0x800 set, a curve point next to a non-curve point is not considered as an
            // extreme.
            if ((prm->sProgramFunction & 0x800) && (!(pi[a] & PI_CURVE) || !(pi[b] & PI_CURVE))) return;
            XYTYPE dx1 = x[p] - x[a], dy1 = y[p] - y[a], dx2 = x[b] - x[p], dy2 = y[b] - y[p];
            // An x extreme needs x to turn back while y keeps going; a zero step on either side
            // disqualifies it. Points (0,0), (10,5), (0,10) give PI_XMAX, outer with black on the
            // low side if s is 1, inner if s is -1.
            if (dx1 * dx2 < 0 && dy1 * dy2 > 0) {
                double ds = dy1 * s;
                if (dx1 > 0) {
                    pi[p] |= PI_XMAX | (ds > 0 ? PI_OUTEREXTR | PI_BLACKLOWX : PI_INNEREXTR | PI_BLACKHIGHX);
                } else {
                    pi[p] |= PI_XMIN | (ds < 0 ? PI_OUTEREXTR | PI_BLACKHIGHX : PI_INNEREXTR | PI_BLACKLOWX);
                }
                ++sct->indNumOfXCurvExtr;
            } else if (dy1 * dy2 < 0 && dx1 * dx2 > 0) {
                // The sign test is the reverse of the x case, because a contour that runs upwards
                // at its right edge runs to the left at its top.
                double ds = dx1 * s;
                if (dy1 > 0) {
                    pi[p] |= PI_YMAX | (ds < 0 ? PI_OUTEREXTR | PI_BLACKLOWY : PI_INNEREXTR | PI_BLACKHIGHY);
                } else {
                    pi[p] |= PI_YMIN | (ds > 0 ? PI_OUTEREXTR | PI_BLACKHIGHY : PI_INNEREXTR | PI_BLACKLOWY);
                }
                ++sct->indNumOfYCurvExtr;
            }
        });
        updateStart(z, k);
    }
}

void ShtSetPeakSwitch(INDEX p1, INDEX p2, INDEX p3, ZQFORMAT1 *z, const PARAMETERS *prm, INDEX cont,
                      uint32_t type)
{
    uint32_t *pi = z->ZQC.pPointInfo;
    int16_t info = z->CTDR.pContInfo[cont];
    bool even = info & CONT_OUTER, odd = info & CONT_INNER;
    bool neg = info & CONT_ROTNEG, pos = info & CONT_ROTPOS;
    // The neighbours are compared across the peak's direction: by y for a left-right peak, by x
    // for an up-down one.
    const XYTYPE *c = type == PI_PEAKLR ? z->ZQC.pY : z->ZQC.pX;
    // Swapping the rotation or going from outer to inner each flips the result. An outer ROTNEG
    // contour with neighbour heights 20 and 0 gives low, hence PI_BLACKLOWX.
    bool low = (even && neg && c[p1] > c[p3]) || (even && pos && c[p3] > c[p1]) || (odd && neg && c[p1] < c[p3]) ||
               (odd && pos && c[p3] < c[p1]);
    if (type == PI_PEAKLR) {
        pi[p2] |= PI_PEAKLR | (low ? PI_BLACKLOWX : PI_BLACKHIGHX);
        return;
    }
    pi[p2] |= PI_PEAKUD | (low ? PI_BLACKHIGHY : PI_BLACKLOWY);
    INDEX gl = ShtNearestGl(z->ZQC.pY[p2], &prm->HGuideLines, 300, 3);
    if (gl >= 0) {
        pi[p2] = (pi[p2] | PI_GUIDELINE) & ~(uint32_t)PI_RELATIVE;
        z->ZQC.pRelPoint[p2] = 65535 - gl;
    }
}

int ShtCheckForPeak(ZQFORMAT1 *z, INDEX p1, INDEX p2, INDEX p3, INDEX cont, SHAPECOUNTER *sct,
                    const PARAMETERS *prm)
{
    const uint32_t *pi = z->ZQC.pPointInfo;
    // The line bits come from ShtSearchStraightLines, which must have run for this exclusion to
    // work.
    if (pi[p2] & (PI_VLINE | PI_HLINE)) return 0;
    const XYTYPE *x = z->ZQC.pX, *y = z->ZQC.pY;
    XYTYPE d, c1, s1, c2, s2;
    ZqlGetPointDist(x[p1], y[p1], x[p2], y[p2], &d, &c1, &s1);
    ZqlGetPointDist(x[p2], y[p2], x[p3], y[p3], &d, &c2, &s2);
    XYTYPE a = prm->angCosPeakAngle1, b = prm->angCosPeakAngle2;
    // r marks a rising side and f a falling one, both clear of the axes by the peak angles.
    bool r1 = s1 >= b && s1 <= a, f1 = s1 >= -a && s1 <= -b;
    bool r2 = s2 >= b && s2 <= a, f2 = s2 >= -a && s2 <= -b;
    int dir = 0;
    // Directions 1 and 2 are turns in x, 3 and 4 turns in y. Up-right followed by down-right gives
    // 4, an up-down peak; up-right followed by up-left gives 2, a left-right one.
    if (c1 >= 0) {
        if (r1 && c2 >= 0 && f2)
            dir = 4;
        else if (r1 && c2 <= 0 && r2)
            dir = 2;
        else if (f1 && c2 >= 0 && r2)
            dir = 3;
        else if (f1 && c2 <= 0 && f2)
            dir = 2;
    } else {
        if (f1 && c2 >= 0 && f2)
            dir = 1;
        else if (f1 && c2 <= 0 && r2)
            dir = 3;
        else if (r1 && c2 <= 0 && f2)
            dir = 4;
        else if (r1 && c2 >= 0 && r2)
            dir = 1;
    }
    if (!dir) return 0;
    uint32_t type;
    if (dir <= 2) {
        type = PI_PEAKLR;
        ++sct->indNumOfYPeaks;
    } else {
        type = PI_PEAKUD;
        ++sct->indNumOfXPeaks;
    }
    ShtSetPeakSwitch(p1, p2, p3, z, prm, cont, type);
    return 1;
}

void ShtSearchPeaks(ZQFORMAT1 *z, const PARAMETERS *prm, SHAPECOUNTER *sct)
{
    const uint32_t *pi = z->ZQC.pPointInfo;
    auto candidate = [&](INDEX p) { return (pi[p] & PI_CORNER) && !(pi[p] & (PI_INSERIF | PI_SERIFX)); };
    for (INDEX k = 0; k < z->CTDR.NumOfConts; ++k) {
        RANGE_IND r;
        ZqlGetStartEndOfCont(z->CTDR.pContEnd, k, &r);
        INDEX s = r.indStart, e = r.indEnd;
        if (e - s < 2) continue;
        // The start point is not tested itself, so it receives the closing point's bits when that
        // one is a peak.
        if (candidate(e) && ShtCheckForPeak(z, e - 1, e, s + 1, k, sct, prm)) ZqlCopyBitsToStartPoint(r, &z->ZQC);
        for (INDEX p = s + 1; p <= e - 1; ++p)
            if (candidate(p)) ShtCheckForPeak(z, p == s + 1 ? e : p - 1, p, p + 1, k, sct, prm);
    }
}

int ShtIsPointNearLine(INDEX line, XYTYPE coord, const LINES *lines, XYTYPE range)
{
    return std::fabs(coord - lines->aRNG[line].xyStart) <= range ? 1 : 0;
}

INDEX ShtNearestGl(XYTYPE coord, const LINES *lines, XYTYPE range, int16_t mask)
{
    XYTYPE best = std::fabs(range);
    INDEX found = -1;
    for (INDEX i = 0; i < lines->lNumOfLines; ++i) {
        if (!(lines->asLineType[i] & mask) || !ShtIsPointNearLine(i, coord, lines, range)) continue;
        XYTYPE d = std::fabs(coord - lines->aRNG[i].xyStart);
        // On equal distance the later line wins: with lines at 0 and 100, a coordinate of 50
        // returns the second. If nothing is in range the result is -1.
        if (d <= best) {
            best = d;
            found = i;
        }
    }
    return found;
}

// Sorts the ends of both ranges in the caller's records. Returns 2 if they are apart or merely
// touch, 1 if the overlap is too small for the joint extent, 0 if it suffices.
int ShtAxeParallelStrLineOverlap(RANGE_XY *r1, RANGE_XY *r2, const PARAMETERS *prm)
{
    RANGE_XY *rr[2] = {r1, r2};
    for (RANGE_XY *r : rr)
        if (r->xyEnd <= r->xyStart) {
            XYTYPE t = r->xyStart;
            r->xyStart = r->xyEnd;
            r->xyEnd = t;
        }
    if (r1->xyEnd <= r2->xyStart || r2->xyEnd <= r1->xyStart) return 2;
    XYTYPE f = prm->xyStrLineOverlap;
    // With a factor of 10, ranges 0 to 100 and 95 to 200 give 200 > 50, hence 1, while 0 to 100
    // and 50 to 150 give 150 against 500, hence 0.
    if ((r1->xyStart <= r2->xyStart && r2->xyEnd - r1->xyStart > f * (r1->xyEnd - r2->xyStart)) ||
        (r2->xyStart <= r1->xyStart && r1->xyEnd - r2->xyStart > f * (r2->xyEnd - r1->xyStart)))
        return 1;
    return 0;
}

// Yields a pixel count, not a height as toGrid does, and the pixel size must be nonzero.
int32_t RoundXYTYPToLong(XYTYPE coord, XYTYPE pixel) { return RoundDoubleToLong(coord / pixel); }
