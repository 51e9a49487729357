// Line-curve stems: a straight line on one side of a stroke and a lone curve
// extreme on the other.
#include <cmath>

#include "stemfind.h"

// Decides whether lone curve extreme c and straight edge l can bound one stroke: the cheap tests
// come first, the outline test last. Any non-zero result just means no match to LineCurv, and *w
// may be unset then.
int16_t CheckLinCurv(const STEMDATA *c, const STEMDATA *l, const PARAMETERS *prm, int vert, XYTYPE *w,
                     const ZQCOORD *zq, RANGE_IND points)
{
    int16_t lowCurve = vert ? SI_BLACKHIGHX : SI_BLACKHIGHY;  // 0x2 / 0x4
    int16_t highCurve = vert ? SI_BLACKLOWX : SI_BLACKLOWY;   // 0x1 / 0x8
    int16_t sides = lowCurve | highCurve;
    if ((c->sInfo & sides) == (l->sInfo & sides)) return 1007;
    // The ink must lie between the two edges. A curve below the line may not carry the highCurve
    // bit, and one level with it or above may not carry the lowCurve bit.
    if (l->xyOldPos > c->xyOldPos && (c->sInfo & highCurve)) return 1007;
    if (l->xyOldPos <= c->xyOldPos && (c->sInfo & lowCurve)) return 1007;
    XYTYPE a = c->RNG_XY.xyStart;
    // The extreme must project strictly inside the line, whichever way the line runs; an extreme
    // level with an end point fails.
    if (!((l->RNG_XY.xyStart < a && a < l->RNG_XY.xyEnd) || (l->RNG_XY.xyEnd < a && a < l->RNG_XY.xyStart)))
        return 1007;
    XYTYPE width = std::fabs(c->xyOldPos - l->xyOldPos);
    *w = width;
    XYTYPE L = std::fabs(l->RNG_XY.xyEnd - l->RNG_XY.xyStart);
    if (width > L && !(prm->sProgramFunction & 0x10)) return 1007;
    XYTYPE g = 1.0;
    if (sProgram & 2) {
        // During ST_LINECURV both factors are 0, so g stays 1 on the way through runPipeline.
        XYTYPE f = vert ? fExCoX : fExCoY;
        if (f > 0) g = f;
    }
    // The line needs at least a fifth of the stem width: at width 500 and g = 1, a length of 90
    // fails and 100 passes.
    if (width * g / 5 > L) return 1007;
    const STEM_RANGE &r = vert ? prm->STR_VB : prm->STR_HB;
    if (std::fabs(width - r.xyAverage) > r.xyTolerance) return 1007;
    if (vert) {
        if (TestStem(c->xyOldPos, a, l->xyOldPos, a, points, zq, 11)) return 1007;
    } else {
        if (TestStem(a, c->xyOldPos, a, l->xyOldPos, points, zq, 10)) return 1007;
    }
    return 0;
}

// Inserts curve edge c into the list of straight edges, sorted by xyOldPos. c must not point into
// sstm, whose entries move here.
int16_t CopCurvToStrL(STEMS *sstm, const STEMDATA *c, INDEX *line, INDEX *copy)
{
    INDEX n = sstm->indNumOfSTD;
    INDEX place = n;
    if (n > 0 && sstm->aSTD[n - 1].xyOldPos > c->xyOldPos) {
        // An equal position goes behind the entries already there: with 100, 300, 500 and c at
        // 300, place becomes 2.
        place = 0;
        while (place < n && sstm->aSTD[place].xyOldPos <= c->xyOldPos) ++place;
        // Links are list indices, so those at or behind the gap go up by one, as does the caller's
        // *line.
        for (INDEX i = 0; i < n; ++i) {
            STEMDATA &d = sstm->aSTD[i];
            if (d.indAbs >= place) ++d.indAbs;
            for (int16_t r = 0; r < d.sNumOfRel; ++r)
                if (d.aindRel[r] >= place) ++d.aindRel[r];
        }
        if (*line >= place) ++*line;
    }
    ++sstm->indNumOfSTD;
    int16_t st = CheckStemMem(sstm);
    if (st) {
        --sstm->indNumOfSTD;
        return st;
    }
    // Runs from the end down, so that no entry is overwritten before it has been copied.
    for (INDEX i = sstm->indNumOfSTD - 1; i > place; --i)
        if ((st = CopySTD(&sstm->aSTD[i], &sstm->aSTD[i - 1]))) return st;
    if ((st = CopySTD(&sstm->aSTD[place], c))) return st;
    STEMDATA &d = sstm->aSTD[place];
    // Keeps the four ink side bits alone. The state flags and relatives of c belong to the curve
    // list, whose indices mean nothing here.
    d.sInfo = (int16_t)((c->sInfo & 0xF) | SI_LCCURVE);
    d.sNumOfRel = 0;
    *copy = place;
    return 0;
}

int16_t RelateLinCurv(const STEMDATA *c, STEMS *sstm, INDEX *line, XYTYPE border, XYTYPE pixel, ZQCOORD *zq,
                      int32_t k, const PARAMETERS *prm, int vert)
{
    INDEX ext = c->RNG_IND.indStart;
    zq->pPointInfo[ext] &= ~(uint32_t)PI_GUIDELINE;
    INDEX copy;
    int16_t st = CopCurvToStrL(sstm, c, line, &copy);
    if (st) return st;
    // Guide lines are tried for horizontal stems alone. If one matches, the line is fixed to it
    // and the curve follows at k pixels, negative when the curve lies below.
    INDEX g = vert ? -1 : CompSTDWithYGuideLine(&sstm->aSTD[*line], prm);
    if (g >= 0) {
        AdjustSTDToGuideLine(&sstm->aSTD[*line], &prm->HGuideLines.aRNG[g]);
        st = RelativSTD(zq, sstm, *line, copy, *line < copy ? k : -k, pixel, 0);
    } else if (c->xyOldPos <= sstm->aSTD[*line].xyOldPos) {
        st = RoundStrStem(sstm, zq, copy, *line, border, pixel, k);
    } else {
        st = RoundStrStem(sstm, zq, *line, copy, border, pixel, k);
    }
    if (st) return st;
    if ((prm->sProgramFunction & (int16_t)0x8000) && (sstm->aSTD[copy].sInfo & SI_RELATIVE))
        zq->pPointInfo[ext] |= PI_LCRELCURVE;
    return 0;
}

// Works in two passes: free curves first choose their lines, then the chosen pairs are rounded or
// marked as used, and measured for the statistics.
int16_t LineCurv(STEMS *sstm, STEMS *cstm, ZQFORMAT1 *z, PARAMETERS *prm, int vert, RANGE_IND points, int adjust,
                 STEM_ADJUST *adj, STEM_STATISTIC *st)
{
    for (INDEX c = 0; c < cstm->indNumOfSTD; ++c) {
        const STEMDATA &dc = cstm->aSTD[c];
        if (!(dc.sInfo & SI_ABSOLUTE) || (dc.sInfo & SI_HASREL)) continue;
        INDEX best = -1;
        XYTYPE bw = 0;
        for (INDEX l = 0; l < sstm->indNumOfSTD; ++l) {
            const STEMDATA &dl = sstm->aSTD[l];
            // A line taken by an earlier curve is out, so a line serves one curve at most.
            if (dl.sInfo & (SI_USED | SI_LCLINE)) continue;
            XYTYPE w;
            if (CheckLinCurv(&dc, &dl, prm, vert, &w, &z->ZQC, points) || w == 0) continue;
            // The nearest line wins; on equal widths the first one found stays.
            if (best < 0 || w < bw) {
                best = l;
                bw = w;
            }
        }
        if (best >= 0) {
            sstm->aSTD[best].sInfo |= SI_LCLINE;
            sstm->aSTD[best].indCurveEdge = c;
        }
    }
    XYTYPE pixel = vert ? prm->xyPixelSizeX : prm->xyPixelSizeY;
    XYTYPE border = vert ? prm->xyXBorder : prm->xyYBorder;
    for (INDEX l = 0; l < sstm->indNumOfSTD; ++l) {
        STEMDATA &dl = sstm->aSTD[l];
        if (!(dl.sInfo & SI_LCLINE) || (dl.sInfo & SI_USED)) continue;
        INDEX ci = dl.indCurveEdge;
        if (ci < 0 || ci >= cstm->indNumOfSTD) continue;
        STEMDATA &dc = cstm->aSTD[ci];
        XYTYPE w = std::fabs(dl.xyOldPos - dc.xyOldPos);
        int32_t p;
        int16_t s;
        if (adjust) {
            GetStemWidthInPixel(adj, w, pixel, &p, prm->sProgramFunction, vert);
            // The inserted copy can push the line up one place. Passing &l moves the loop along
            // with it, so the same line is not met again. dl is not used after this call, since
            // the array has shifted.
            if ((s = RelateLinCurv(&dc, sstm, &l, border, pixel, &z->ZQC, p, prm, vert))) return s;
        } else {
            dl.sInfo |= SI_USED;
            dc.sInfo |= SI_USED;
            p = RoundDoubleToLong(w / pixel);
        }
        if (prm->sProgramFunction & (0x1 | 0x8)) {
            // With w = 130 and pixel = 50, p is 3: bit 0x1000 records 150, otherwise 130 is
            // recorded.
            s = FillAllocSTST(st, (prm->sProgramFunction & 0x1000) ? p * pixel : w, z->CHHD.CharNum);
            if (s) return s;
        }
    }
    return 0;
}

void SetLineCurveStems(ZQCOORD *zq, STEMS *sstm, STEMS *cstm, XYTYPE border, int vert)
{
    uint32_t bit = vert ? PI_VLINECURVE : PI_HLINECURVE;
    for (INDEX l = 0; l < sstm->indNumOfSTD; ++l) {
        const STEMDATA &dl = sstm->aSTD[l];
        if (!(dl.sInfo & SI_LCLINE)) continue;
        INDEX ci = dl.indCurveEdge;
        if (ci < 0 || ci >= cstm->indNumOfSTD) continue;
        const STEMDATA &dc = cstm->aSTD[ci];
        INDEX pl = dl.RNG_IND.indStart, pc = dc.RNG_IND.indStart;
        zq->pPointInfo[pl] |= bit;
        zq->pPointInfo[pc] |= bit;
        bool lineLower = dl.xyOldPos <= dc.xyOldPos;
        XYTYPE lowPos = lineLower ? dl.xyOldPos : dc.xyOldPos;
        INDEX lowP = lineLower ? pl : pc, highP = lineLower ? pc : pl;
        // With border 250, edges at 100 and 180 anchor on the lower point, edges at 400 and 480 on
        // the upper one. The other point becomes relative to the anchor.
        INDEX anchor = border > lowPos ? lowP : highP, other = anchor == lowP ? highP : lowP;
        zq->pPointInfo[other] |= PI_RELATIVE;
        zq->pRelPoint[other] = anchor;
    }
}
