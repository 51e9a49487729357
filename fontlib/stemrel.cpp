// Stem relations of the stem finder: anchors and their relative edges,
// widths in pixels, guide-line capture, rounding of pairs and lone edges,
// the clean-up of a straight list and the stem-width statistics.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "stemfind.h"

namespace {
// Puts stem edges on the pixel grid in pairs: one edge becomes the anchor, the other stands a
// whole number of pixels from it. RelStrLine takes a pair, turns its width into k pixels and lets
// a guide line pick the anchor or leaves that to RoundStrStem; RelativSTD then places and links
// the partner. The links live in the STEMS table in both directions, aindRel on the anchor and
// indAbs on the relative, so both must be kept in step. Failed allocations come back as 1004.
XYTYPE toGrid(XYTYPE v, XYTYPE pixel) { return pixel * RoundDoubleToLong(v / pixel); }
XYTYPE edgeLength(const STEMDATA &d) { return std::fabs(d.RNG_XY.xyEnd - d.RNG_XY.xyStart); }
} // namespace

// The list grows by five entries at a time. The new pointer is stored only on success, so after
// 1004 the old list still stands. Duplicates are not looked for here.
int16_t InsertRel(INDEX r, INDEX a, STEMS *stm)
{
    STEMDATA &d = stm->aSTD[a];
    if (d.sNumOfRel + 1 > d.sRelMem || !d.aindRel) {
        int16_t mem = (int16_t)(d.sRelMem + 5);
        INDEX *grown = static_cast<INDEX *>(realloc(d.aindRel, (size_t)mem * sizeof(INDEX)));
        if (!grown) return 1004;
        d.aindRel = grown;
        d.sRelMem = mem;
    }
    d.aindRel[d.sNumOfRel++] = r;
    return 0;
}

int16_t RelativSTD(ZQCOORD *zq, STEMS *stm, INDEX a, INDEX r, int32_t k, XYTYPE pixel, int pointRel)
{
    STEMDATA &A = stm->aSTD[a];
    STEMDATA &R = stm->aSTD[r];
    // Reads the anchor's new position, so the anchor must be placed first. k is signed: an anchor
    // at 140 with k = -3 and a pixel of 10 puts r at 110.
    R.xyNewPos = A.xyNewPos + k * pixel;
    A.sInfo |= SI_ABSOLUTE | SI_HASREL | SI_USED;
    R.sInfo |= SI_USED | SI_RELATIVE;
    R.indAbs = a;
    int16_t st = InsertRel(r, a, stm);
    if (st) return st;
    if (pointRel) {
        INDEX p = stm->aSTD[r].RNG_IND.indStart;
        zq->pPointInfo[p] |= PI_RELATIVE;
        zq->pRelPoint[p] = stm->aSTD[a].RNG_IND.indStart;
    }
    return 0;
}

void DelRelative(INDEX r, STEMS *stm)
{
    STEMDATA &R = stm->aSTD[r];
    INDEX a = R.indAbs;
    if (a >= 0 && a < stm->indNumOfSTD) {
        STEMDATA &A = stm->aSTD[a];
        for (int16_t i = 0; i < A.sNumOfRel; ++i)
            if (A.aindRel[i] == r) {
                memmove(A.aindRel + i, A.aindRel + i + 1, (size_t)(A.sNumOfRel - i - 1) * sizeof(INDEX));
                --A.sNumOfRel;
                break;
            }
        // An anchor that loses its last relative is no longer in use, but SI_ABSOLUTE stays set.
        if (A.sNumOfRel == 0) A.sInfo &= ~(SI_HASREL | SI_USED);
    }
    R.sInfo |= SI_DELETED;
}

// Hands the relatives of a1 to a2 without changing a1's own list; an a2 with no relatives takes
// none. If a1 lists 3 and 5, a2 lists 7, and only 3 and 7 share a new position, 3 is marked
// deleted and 5 is added after 7.
int16_t CopyRelInd(INDEX a1, INDEX a2, STEMS *stm)
{
    STEMDATA &A1 = stm->aSTD[a1];
    for (int16_t i = 0; i < A1.sNumOfRel; ++i) {
        INDEX r1 = A1.aindRel[i];
        STEMDATA &A2 = stm->aSTD[a2];
        if (A2.sNumOfRel == 0) return 0;
        bool done = false;
        for (int16_t j = 0; j < A2.sNumOfRel && !done; ++j) {
            INDEX r2 = A2.aindRel[j];
            if (r2 == r1) {
                done = true;
            } else if (stm->aSTD[r1].xyNewPos == stm->aSTD[r2].xyNewPos) {
                stm->aSTD[r1].sInfo |= SI_DELETED;
                done = true;
            }
        }
        if (!done) {
            int16_t st = InsertRel(r1, a2, stm);
            if (st) return st;
            stm->aSTD[r1].indAbs = a2;
        }
    }
    return 0;
}

int16_t GetStemWidthInPixel(const STEM_ADJUST *, XYTYPE w, XYTYPE pixel, int32_t *k, int16_t, int vert)
{
    XYTYPE v = vert ? fExCoX : fExCoY;
    XYTYPE used = w;
    // A positive value scales the width, one between -15000 and 0 replaces its size, and one below
    // -15000 changes its size by v + 30000: -29990 turns 80 into 90 and -80 into -90. The sign of
    // w survives in the last two cases because k carries the direction.
    if (v > 0)
        used = w * v;
    else if (v < 0 && v > -15000)
        used = w >= 0 ? -v : v;
    else if (v < -15000)
        used = w >= 0 ? w + (v + 30000) : w - (v + 30000);
    *k = RoundDoubleToLong(used / pixel);
    return 1007;
}

INDEX CompSTDWithYGuideLine(const STEMDATA *d, const PARAMETERS *prm)
{
    const LINES &l = prm->HGuideLines;
    for (INDEX k = 0; k < l.lNumOfLines; ++k)
        if ((l.asLineType[k] & 3) && std::fabs(d->xyOldPos - l.aRNG[k].xyStart) <= prm->xyPixelSizeY) return k;
    return -1;
}

// A line catches edges near its xyStart and sends them to its xyEnd.
void AdjustSTDToGuideLine(STEMDATA *d, const RANGE_XY *line) { d->xyNewPos = line->xyEnd; }

int16_t RoundStrStem(STEMS *stm, ZQCOORD *zq, INDEX e1, INDEX e2, XYTYPE border, XYTYPE pixel, int32_t k)
{
    STEMDATA &d1 = stm->aSTD[e1];
    STEMDATA &d2 = stm->aSTD[e2];
    INDEX anchor;
    if ((d1.sInfo & SI_LCCURVE) || (d2.sInfo & SI_LCCURVE))
        anchor = border > d1.xyOldPos ? e1 : e2;
    else
        anchor = edgeLength(d2) > edgeLength(d1) ? e2 : e1;
    STEMDATA &A = stm->aSTD[anchor];
    A.xyNewPos = toGrid(A.xyOldPos, pixel);
    // k counts from e1 to e2, hence the minus sign when e2 is the anchor. With edges at 104 and
    // 136, a pixel of 10 and k = 3, anchor e1 gives 100 and 130, anchor e2 gives 110 and 140.
    if (anchor == e1) return RelativSTD(zq, stm, e1, e2, k, pixel, 0);
    return RelativSTD(zq, stm, e2, e1, -k, pixel, 0);
}

void RoundSingleStem(STEMDATA *d, XYTYPE pixel, int vert, const PARAMETERS *prm)
{
    if (!vert) {
        INDEX g = CompSTDWithYGuideLine(d, prm);
        if (g >= 0) {
            AdjustSTDToGuideLine(d, &prm->HGuideLines.aRNG[g]);
            return;
        }
    }
    d->xyNewPos = toGrid(d->xyOldPos, pixel);
}

int16_t FillAllocSTST(STEM_STATISTIC *st, XYTYPE w, CHARNAME ch)
{
    if (st->lNumOfStems + 1 > st->lArrayL || !st->axyStemWidth || !st->achnCharNum) {
        int32_t len = st->lArrayL + 50;
        XYTYPE *a = static_cast<XYTYPE *>(realloc(st->axyStemWidth, (size_t)len * sizeof(XYTYPE)));
        if (!a) return 1004;
        st->axyStemWidth = a;
        CHARNAME *c = static_cast<CHARNAME *>(realloc(st->achnCharNum, (size_t)len * sizeof(CHARNAME)));
        if (!c) return 1004;
        st->achnCharNum = c;
        // The capacity is raised only after both arrays have grown, so a failure between the two
        // never promises room that one of them lacks.
        st->lArrayL = len;
    }
    st->axyStemWidth[st->lNumOfStems] = w;
    st->achnCharNum[st->lNumOfStems] = ch;
    ++st->lNumOfStems;
    return 0;
}

int16_t RelStrLine(STEM_ADJUST *adj, STEMS *stm, STEM_STATISTIC *st, const PARAMETERS *prm, ZQFORMAT1 *z,
                   XYTYPE pixel, XYTYPE w, XYTYPE border, INDEX e1, INDEX e2, int adjust, int vert)
{
    int32_t k;
    if (adjust)
        GetStemWidthInPixel(adj, w, pixel, &k, prm->sProgramFunction, vert);
    else
        k = RoundDoubleToLong(w / pixel);
    int16_t status = 0;
    INDEX g1 = -1, g2 = -1;
    if (!vert) {
        g1 = CompSTDWithYGuideLine(&stm->aSTD[e1], prm);
        g2 = CompSTDWithYGuideLine(&stm->aSTD[e2], prm);
    }
    // With both edges on guide lines, nothing is moved, linked or recorded here.
    if (g1 >= 0 && g2 >= 0) return 0;
    if (g1 >= 0) {
        AdjustSTDToGuideLine(&stm->aSTD[e1], &prm->HGuideLines.aRNG[g1]);
        status = RelativSTD(&z->ZQC, stm, e1, e2, k, pixel, 0);
    } else if (g2 >= 0) {
        AdjustSTDToGuideLine(&stm->aSTD[e2], &prm->HGuideLines.aRNG[g2]);
        status = RelativSTD(&z->ZQC, stm, e2, e1, -k, pixel, 0);
    } else {
        status = RoundStrStem(stm, &z->ZQC, e1, e2, border, pixel, k);
    }
    if (status) return status;
    // Bit 0x1000 records the rounded width: w = 47 with a pixel of 10 and k = 5 is stored as 50
    // instead of 47.
    if (prm->sProgramFunction & (0x1 | 0x8))
        return FillAllocSTST(st, (prm->sProgramFunction & 0x1000) ? k * pixel : w, z->CHHD.CharNum);
    return 0;
}
