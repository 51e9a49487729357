// Stem relations of the stem finder: anchors and their relative edges,
// widths in pixels, guide-line capture, rounding of pairs and lone edges,
// the clean-up of a straight list and the stem-width statistics.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "stemfind.h"

namespace {
// Counts in whole pixels: 130 with a pixel of 50 is 2.6, rounds to 3 and gives 150. The pixel size
// must not be zero.
XYTYPE toGrid(XYTYPE v, XYTYPE pixel) { return pixel * RoundDoubleToLong(v / pixel); }
XYTYPE edgeLength(const STEMDATA &d) { return std::fabs(d.RNG_XY.xyEnd - d.RNG_XY.xyStart); }
} // namespace

// Appends r without testing for duplicates, which is left to the caller. The block grows by five
// entries, and pointer and capacity change only after realloc succeeds, so on 1004 the old list is
// intact.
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

// Hangs edge r on anchor a at k pixels, the sign of k giving the side: an anchor at 200, k = -2
// and a pixel of 50 put r at 100. The anchor needs its own new position first, since r's is
// derived from it here once.
int16_t RelativSTD(ZQCOORD *zq, STEMS *stm, INDEX a, INDEX r, int32_t k, XYTYPE pixel, int pointRel)
{
    STEMDATA &A = stm->aSTD[a];
    STEMDATA &R = stm->aSTD[r];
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

// Cuts r out of its anchor's list and marks it deleted. The entry stays in the array, so indices
// held elsewhere remain valid until removeEntry runs.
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
        // An anchor without relatives keeps SI_ABSOLUTE but no longer counts as used, so
        // DeleteStems may drop it beside another anchor.
        if (A.sNumOfRel == 0) A.sInfo &= ~(SI_HASREL | SI_USED);
    }
    R.sInfo |= SI_DELETED;
}

// Hands the relatives of a1 to a2, unless a2 has none of its own. If a1 has relatives landing at
// 100 and 200 and a2 a different one at 100, the first is marked deleted and the second is
// appended to a2 and linked back to it.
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

// Stores the width in pixels in k. The status is 1007 on every path; the callers here use only k.
int16_t GetStemWidthInPixel(const STEM_ADJUST *, XYTYPE w, XYTYPE pixel, int32_t *k, int16_t, int vert)
{
    XYTYPE v = vert ? fExCoX : fExCoY;
    XYTYPE used = w;
    // One setting has three meanings. A positive v is a factor, so 1.5 turns 80 into 120. Between
    // -15000 and 0 it is a fixed width, so -90 gives 90. Below -15000 it is an offset from -30000,
    // so -29980 adds 20. Negative widths are mirrored, and 0 or exactly -15000 changes nothing.
    if (v > 0)
        used = w * v;
    else if (v < 0 && v > -15000)
        used = w >= 0 ? -v : v;
    else if (v < -15000)
        used = w >= 0 ? w + (v + 30000) : w - (v + 30000);
    *k = RoundDoubleToLong(used / pixel);
    return 1007;
}

// Takes the first line in array order, not the nearest, whose original position is within one
// pixel of the edge; -1 means no capture.
INDEX CompSTDWithYGuideLine(const STEMDATA *d, const PARAMETERS *prm)
{
    const LINES &l = prm->HGuideLines;
    for (INDEX k = 0; k < l.lNumOfLines; ++k)
        if ((l.asLineType[k] & 3) && std::fabs(d->xyOldPos - l.aRNG[k].xyStart) <= prm->xyPixelSizeY) return k;
    return -1;
}

// Capture compares with the line's original position in xyStart, but the edge is placed at its
// fitted position in xyEnd.
void AdjustSTDToGuideLine(STEMDATA *d, const RANGE_XY *line) { d->xyNewPos = line->xyEnd; }

// Rounds one edge to the grid and derives the other from it, so the width is exactly k pixels. For
// edges at 110 and 190, a pixel of 50, k = 2 and e2 the longer, e2 goes to 200 and e1 to 100.
int16_t RoundStrStem(STEMS *stm, ZQCOORD *zq, INDEX e1, INDEX e2, XYTYPE border, XYTYPE pixel, int32_t k)
{
    STEMDATA &d1 = stm->aSTD[e1];
    STEMDATA &d2 = stm->aSTD[e2];
    INDEX anchor;
    // Lengths are not compared if either edge has SI_LCCURVE; then e1 anchors if it lies below
    // border, otherwise e2. In the length test e1 wins a tie.
    if ((d1.sInfo & SI_LCCURVE) || (d2.sInfo & SI_LCCURVE))
        anchor = border > d1.xyOldPos ? e1 : e2;
    else
        anchor = edgeLength(d2) > edgeLength(d1) ? e2 : e1;
    STEMDATA &A = stm->aSTD[anchor];
    A.xyNewPos = toGrid(A.xyOldPos, pixel);
    if (anchor == e1) return RelativSTD(zq, stm, e1, e2, k, pixel, 0);
    // k counts from e1 towards e2, so its sign flips when e2 is the anchor.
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
        // Stored at once because realloc may have released the old block. lArrayL rises only when
        // both arrays have grown, so it is a capacity that holds for both.
        st->axyStemWidth = a;
        CHARNAME *c = static_cast<CHARNAME *>(realloc(st->achnCharNum, (size_t)len * sizeof(CHARNAME)));
        if (!c) return 1004;
        st->achnCharNum = c;
        st->lArrayL = len;
    }
    st->axyStemWidth[st->lNumOfStems] = w;
    st->achnCharNum[st->lNumOfStems] = ch;
    ++st->lNumOfStems;
    return 0;
}

// Places one stem. A single edge captured by a guide line becomes the anchor; without a capture
// RoundStrStem picks one. w is the signed distance from e1 to e2.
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
    // With both edges captured no relation is made, no position is set here and no width is
    // recorded.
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
    // With 0x1000 the statistics get the rounded width: 80 at a pixel of 50 enters as 100.
    if (prm->sProgramFunction & (0x1 | 0x8))
        return FillAllocSTST(st, (prm->sProgramFunction & 0x1000) ? k * pixel : w, z->CHHD.CharNum);
    return 0;
}

// ---------------------------------------------------------------------------
// Clean-up of a straight list after pairing.

namespace {
bool lineCurve(const STEMDATA &d) { return (d.sInfo & (SI_LCCURVE | SI_LCLINE)) != 0; }

// Removes entry at from the list (deep copies move the later entries down)
// and keeps every relation index valid: later indices drop by one, and a
// relation naming the removed entry is dropped.
int16_t removeEntry(STEMS *stm, INDEX at)
{
    INDEX n = stm->indNumOfSTD;
    for (INDEX i = at; i + 1 < n; ++i) {
        int16_t st = CopySTD(&stm->aSTD[i], &stm->aSTD[i + 1]);
        if (st) return st;
    }
    stm->indNumOfSTD = --n;
    for (INDEX i = 0; i < n; ++i) {
        STEMDATA &d = stm->aSTD[i];
        if (d.sInfo & SI_RELATIVE) {
            if (d.indAbs == at)
                d.indAbs = -1;
            else if (d.indAbs > at)
                --d.indAbs;
        }
        // Compacts in place, since w never passes r. Removing entry 2 turns {1, 2, 4} into {1, 3}.
        int16_t w = 0;
        for (int16_t r = 0; r < d.sNumOfRel; ++r) {
            INDEX v = d.aindRel[r];
            if (v == at) continue;
            d.aindRel[w++] = v > at ? v - 1 : v;
        }
        d.sNumOfRel = w;
    }
    return 0;
}
} // namespace

void CorrOutlOfSTD(ZQFORMAT1 *z, const STEMDATA *d, XYTYPE coord, int vert)
{
    if (d->xyOldPos == coord) return;
    ZQCOORD &zq = z->ZQC;
    XYTYPE *a = vert ? zq.pX : zq.pY;
    INDEX p1 = d->RNG_IND.indStart, p2 = d->RNG_IND.indEnd;
    if (p1 < 0 || p1 >= zq.NumOfPoints || p2 < 0 || p2 >= zq.NumOfPoints) return;
    a[p1] = coord;
    a[p2] = coord;
    INDEX k = ZqlGetContNr(&z->CTDR, p1);
    if (k < 0) return;
    INDEX close = z->CTDR.pContEnd[k];
    INDEX start = k > 0 ? z->CTDR.pContEnd[k - 1] + 1 : 0;
    // Start and closing point are one position of the closed contour, so moving the closing point
    // must move the start as well.
    if (p1 == close || p2 == close) a[start] = coord;
}

// Thins runs of equal old positions, merges neighbours with one new position, gives a fully
// deleted run its first edge back, and only then removes entries. Until that last step deletion is
// just a flag, which keeps indices and relations valid. Edges with equal old positions must be
// adjacent.
int16_t DeleteStems(ZQFORMAT1 *z, STEMS *stm, PARAMETERS *prm, XYTYPE pixel, int vert)
{
    INDEX n = stm->indNumOfSTD;
    STEMDATA *e = stm->aSTD;
    // Collinear runs of equal old positions.
    for (INDEX i = 0; i < n;) {
        INDEX j = i + 1;
        while (j < n && e[j].xyOldPos == e[i].xyOldPos) ++j;
        bool anchor = false, relative = false;
        for (INDEX m = i; m < j; ++m) {
            if (lineCurve(e[m])) continue;
            if (e[m].sInfo & SI_ABSOLUTE) anchor = true;
            if (e[m].sInfo & SI_RELATIVE) relative = true;
        }
        if (anchor) {
            for (INDEX m = i; m < j; ++m) {
                if (lineCurve(e[m]) || (e[m].sInfo & SI_ABSOLUTE)) continue;
                // Unlinking comes first, so that an anchor in another run does not keep a relative
                // that is about to vanish.
                if (e[m].sInfo & SI_RELATIVE) DelRelative(m, stm);
                e[m].sInfo |= SI_DELETED;
            }
        } else if (relative) {
            // One relative is enough to place the run, so the first stays and later ones are
            // unlinked.
            bool first = true;
            for (INDEX m = i; m < j; ++m) {
                if (lineCurve(e[m])) continue;
                if (!(e[m].sInfo & SI_USED)) {
                    e[m].sInfo |= SI_DELETED;
                } else if (e[m].sInfo & SI_RELATIVE) {
                    if (!first) DelRelative(m, stm);
                    first = false;
                }
            }
        } else {
            // Nothing has placed this run yet, so its first edge is rounded alone and becomes an
            // anchor. Three edges at 120 with a pixel of 50 leave one at 100, unless a guide line
            // takes it.
            RoundSingleStem(&e[i], pixel, vert, prm);
            e[i].sInfo |= SI_ABSOLUTE | SI_USED;
            for (INDEX m = i + 1; m < j; ++m) e[m].sInfo |= SI_DELETED;
        }
        i = j;
    }
    // Neighbours landing on one position.
    for (INDEX i = 1; i < n; ++i) {
        STEMDATA &p = e[i - 1], &q = e[i];
        if (std::fabs(p.xyNewPos - q.xyNewPos) >= 0.1) continue;
        bool pa = (p.sInfo & SI_ABSOLUTE) != 0, qa = (q.sInfo & SI_ABSOLUTE) != 0;
        if (pa && !(q.sInfo & SI_USED)) q.sInfo |= SI_DELETED;
        if (qa && !(p.sInfo & SI_USED)) p.sInfo |= SI_DELETED;
        // One of two anchors on the same spot must go. p goes if it has neither relatives nor
        // SI_LCLINE, and q goes if only p has one of these; the dropped edge's outline points then
        // move to the survivor's old position. If both have one, p goes and offers its relatives
        // to q.
        if (pa && qa && !(p.sInfo & SI_DELETED) && !(q.sInfo & SI_DELETED)) {
            if (!(p.sInfo & (SI_HASREL | SI_LCLINE))) {
                p.sInfo |= SI_DELETED;
                CorrOutlOfSTD(z, &p, q.xyOldPos, vert);
            } else if (q.sInfo & (SI_HASREL | SI_LCLINE)) {
                p.sInfo |= SI_DELETED;
                int16_t st = CopyRelInd(i - 1, i, stm);
                if (st) return st;
            } else {
                q.sInfo |= SI_DELETED;
                CorrOutlOfSTD(z, &q, p.xyOldPos, vert);
            }
        }
    }
    // A run whose members are all deleted keeps its first one.
    for (INDEX i = 0; i < n;) {
        INDEX j = i + 1;
        while (j < n && e[j].xyOldPos == e[i].xyOldPos) ++j;
        if (j - i > 1 && (e[i].sInfo & SI_DELETED)) {
            bool all = true;
            for (INDEX m = i + 1; m < j; ++m) all = all && (e[m].sInfo & SI_DELETED);
            if (all) e[i].sInfo &= ~SI_DELETED;
        }
        i = j;
    }
    // Going downwards matters: a removal shifts only the entries above i, so those still to be
    // checked keep their index.
    for (INDEX i = stm->indNumOfSTD - 1; i >= 0; --i)
        if (stm->aSTD[i].sInfo & SI_DELETED) {
            int16_t st = removeEntry(stm, i);
            if (st) return st;
        }
    return 0;
}

// ---------------------------------------------------------------------------
// Operations offered beside the pipeline.

int16_t TwoStems(STEMS *stm, ZQFORMAT1 *z, STEM_STATISTIC *st, STEM_ADJUST *adj, PARAMETERS *prm, int vert,
                 int adjust)
{
    if (stm->indNumOfSTD < 2) return 0;
    STEMDATA *e = stm->aSTD;
    if ((e[0].sInfo & SI_USED) || (e[1].sInfo & SI_USED)) return 0;
    XYTYPE pixel = vert ? prm->xyPixelSizeX : prm->xyPixelSizeY;
    const STEM_RANGE &rng = vert ? prm->STR_VL : prm->STR_HL;
    XYTYPE w = e[1].xyOldPos - e[0].xyOldPos;
    // Also rejects edges in falling order, where w is negative. With an average of 90 and a
    // tolerance of 20, a width of 110 passes and 111 does not.
    if (w <= pixel || std::fabs(w - rng.xyAverage) > rng.xyTolerance) return 0;
    int32_t k;
    if (adjust)
        GetStemWidthInPixel(adj, w, pixel, &k, prm->sProgramFunction, vert);
    else
        k = RoundDoubleToLong(w / pixel);
    int16_t status = RoundStrStem(stm, &z->ZQC, 0, 1, vert ? prm->xyXBorder : prm->xyYBorder, pixel, k);
    if (status) return status;
    if (prm->sProgramFunction & (0x1 | 0x8))
        return FillAllocSTST(st, (prm->sProgramFunction & 0x1000) ? k * pixel : w, z->CHHD.CharNum);
    return 0;
}

// Treats six edges as three stems and makes the second gap equal to the first by moving the third
// stem, whose width is kept. New positions 0, 50, 150, 200, 350, 400 have gaps of 100 and 150, so
// the last two become 300 and 350. Positions must rise strictly.
void AdjThreeStems(STEMS *stm, PARAMETERS *prm)
{
    if (stm->indNumOfSTD < 6) return;
    STEMDATA *e = stm->aSTD;
    for (int i = 1; i < 6; ++i)
        if (!(e[i].xyNewPos > e[i - 1].xyNewPos)) return;
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j) {
            RANGE_XY a = e[i].RNG_XY, b = e[j].RNG_XY; // the test orders its ranges in place
            if (ShtAxeParallelStrLineOverlap(&a, &b, prm) != 0) return;
        }
    XYTYPE width = e[5].xyNewPos - e[4].xyNewPos;
    e[4].xyNewPos = e[3].xyNewPos + (e[2].xyNewPos - e[1].xyNewPos);
    e[5].xyNewPos = e[4].xyNewPos + width;
}

// Writes the edge's old position back into the outline points. In each contour of the range start
// and closing point are then made equal, copying from the closing point if the edge touches it and
// from the start otherwise.
void AdjustOutlineToSTD(XYTYPE *coord, const STEMDATA *d, const INDEX *pContEnd, RANGE_IND conts, int straight)
{
    coord[d->RNG_IND.indStart] = d->xyOldPos;
    if (straight) coord[d->RNG_IND.indEnd] = d->xyOldPos;
    for (INDEX k = conts.indStart; k <= conts.indEnd; ++k) {
        INDEX start = k > 0 ? pContEnd[k - 1] + 1 : 0, close = pContEnd[k];
        INDEX p1 = d->RNG_IND.indStart, p2 = straight ? d->RNG_IND.indEnd : p1;
        if (p1 == close || p2 == close)
            coord[start] = coord[close];
        else
            coord[close] = coord[start];
    }
}

// Compares instead of subtracting, because a difference such as 0.4 would become 0 as an int.
int CompareXYTYPE(const void *a, const void *b)
{
    XYTYPE x = *static_cast<const XYTYPE *>(a), y = *static_cast<const XYTYPE *>(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

int CompareLong(const void *a, const void *b)
{
    int32_t x = *static_cast<const int32_t *>(a), y = *static_cast<const int32_t *>(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

int32_t CountChannelEntries(const int32_t *channels, int32_t count, int32_t from)
{
    int32_t n = 0;
    while (from + n < count && channels[from + n] == channels[from]) ++n;
    return n;
}

int16_t FillAllocSTADJ(STEM_ADJUST *adj, XYTYPE metric, XYTYPE tolerance, int32_t target)
{
    if (adj->lNumOfValues + 1 > adj->lArrayL || !adj->axyMetricUnits) {
        int16_t st = ReallocSTADJ(adj, adj->lArrayL + 50);
        if (st) return st;
    }
    int32_t i = adj->lNumOfValues++;
    adj->axyMetricUnits[i] = metric;
    adj->axyTolerance[i] = tolerance;
    adj->alTargetPixel[i] = target;
    return 0;
}

// Groups the stem widths from index first onwards into adjusting values, each with a centre, a
// tolerance and a target. Earlier values in adj are replaced. Returns 2010 if neighbouring
// channels were merged, 1004 if memory ran out.
int16_t PreAdjust(STEM_STATISTIC *st, STEM_ADJUST *adj, PARAMETERS *, int32_t first, int)
{
    int32_t n = st->lNumOfStems - first;
    if (first < 0 || n <= 0) return 0;
    XYTYPE *w = static_cast<XYTYPE *>(malloc((size_t)n * sizeof(XYTYPE)));
    int32_t *ch = static_cast<int32_t *>(malloc((size_t)n * sizeof(int32_t)));
    if (!w || !ch) {
        free(w);
        free(ch);
        return 1004;
    }
    memcpy(w, st->axyStemWidth + first, (size_t)n * sizeof(XYTYPE));
    qsort(w, (size_t)n, sizeof(XYTYPE), CompareXYTYPE);
    // Dividing and rounding keep the order, so after both sorts ch[i] is still the channel of
    // w[i].
    for (int32_t i = 0; i < n; ++i) ch[i] = RoundDoubleToLong(w[i] / 25);
    qsort(ch, (size_t)n, sizeof(int32_t), CompareLong);
    adj->lNumOfValues = 0;
    int16_t status = 0, merged = 0;
    for (int32_t i = 0; i < n && !status;) {
        int32_t runs[3] = {CountChannelEntries(ch, n, i), 0, 0};
        int32_t nruns = 1, end = i + runs[0];
        if (end < n && ch[end] - ch[end - 1] >= 1 && ch[end] - ch[end - 1] <= 2) {
            runs[nruns++] = CountChannelEntries(ch, n, end);
            end += runs[1];
            if (end < n && ch[end] - ch[end - 1] == 1) {
                runs[nruns++] = CountChannelEntries(ch, n, end);
                end += runs[2];
            }
            merged = 1;
        }
        XYTYPE lo = w[i], hi = w[end - 1];
        if (end - i == 1) {
            status = FillAllocSTADJ(adj, lo, 1, RoundDoubleToLong(lo));
        } else {
            // Target from the larger of two runs; the whole group otherwise.
            XYTYPE tlo = lo, thi = hi;
            // Widths 70, 74, 80 and 130 fall into channels 3, 3, 3 and 5, which are merged. The
            // centre is 100 and the tolerance 31, but the target comes from the larger run, 70 to
            // 80, and is 75.
            if (nruns == 2 && runs[0] != runs[1]) {
                int32_t s = runs[0] > runs[1] ? i : i + runs[0];
                int32_t len = runs[0] > runs[1] ? runs[0] : runs[1];
                tlo = w[s];
                thi = w[s + len - 1];
            }
            status = FillAllocSTADJ(adj, (hi + lo) / 2, (hi - lo) / 2 + 1, RoundDoubleToLong((thi + tlo) / 2));
        }
        i = end;
    }
    free(w);
    free(ch);
    if (status) return status;
    return merged ? 2010 : 0;
}

// An unknown character gives -1 and 0. The two results describe one block only if the character's
// widths were appended one after another.
void GetNumPosOfStems(const STEM_STATISTIC *st, CHARNAME ch, int32_t *first, int32_t *count)
{
    *first = -1;
    *count = 0;
    for (int32_t i = 0; i < st->lNumOfStems; ++i)
        if (st->achnCharNum[i] == ch) {
            if (*first < 0) *first = i;
            ++*count;
        }
}
