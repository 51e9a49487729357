// Character set-up for stem recognition: the outline and the run's settings
// loaded into the stem analysis records, the stem-width tables and ranges,
// the guide-line records, and the set-up from a list of parameter addresses.
#include <cstdlib>
#include <cstring>

#include "ttautoh.h"
#include "ttutil.h"
#include "zqkern.h"

namespace {

// Works on arrays the caller has already sized for the points and contours, as nothing is
// allocated here. Contour and point flags are ORed in, so both flag arrays must be zero on entry
// or old bits survive.
void loadCharacter(ZQFORMAT1 *pZQF1, CURFORMAT *pCURV, DIAFORMAT *pDIA, LSTFORMAT *pLSTM, STMFORMAT *pSTEM,
                   PARAMETERS *pPRM, const int32_t *plzqtot, const int16_t *psken, const float *pfxv,
                   const float *pfyv, const int32_t *plnest, const int32_t *plcol, const float *bodysize,
                   XYTYPE axeTol, XYTYPE minLine, bool fromAHP)
{
    XYTYPE b = *bodysize;
    // With the fallback of 15000 each length scaled as b * k / 15000 comes out as k itself, for
    // example a serif height of 1700.
    if (*bodysize <= 0) b = 15000;
    INDEX n = *plzqtot;
    XYTYPE xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    // The box is seeded from the first point, so an outline lying wholly in negative coordinates
    // still gets a true maximum. With no points it stays zero.
    if (n > 0) {
        xmin = xmax = pfxv[0];
        ymin = ymax = pfyv[0];
    }
    CONT_HEAD &ct = pZQF1->CTDR;
    ZQCOORD &zq = pZQF1->ZQC;
    INDEX c = 0;
    for (INDEX i = 0; i < n; ++i) {
        XYTYPE x = pfxv[i], y = pfyv[i];
        if (x > xmax) xmax = x;
        if (y > ymax) ymax = y;
        if (x < xmin) xmin = x;
        if (y < ymin) ymin = y;
        zq.pX[i] = x;
        zq.pY[i] = y;
        switch (psken[i]) {
        // Each start code closes the contour before it and opens the next. Starts at points 0 and
        // 5 in an outline of 9 points give the inclusive ends 4 and 8, the last one set after the
        // loop.
        case 12:
            ct.pContNesting[c] = (int16_t)plnest[c];
            ct.pColor[c] = (int16_t)plcol[c];
            ct.pContInfo[c] |= (plnest[c] & 1) ? CONT_INNER : CONT_OUTER;
            if (c > 0) ct.pContEnd[c - 1] = i - 1;
            // The direction is assumed, not measured. Since the black side is later derived from
            // this flag, outlines have to arrive with that rotation.
            ct.pContInfo[c] |= CONT_ROTNEG;
            zq.pPointInfo[i] |= PI_START;
            ++c;
            break;
        case 13: zq.pPointInfo[i] |= PI_CORNER; break;
        case 14: zq.pPointInfo[i] |= PI_CURVE; break;
        case 15: zq.pPointInfo[i] |= PI_TANGENT; break;
        default: break;
        }
    }
    // Without a contour start there is no contour to close.
    if (c > 0) ct.pContEnd[c - 1] = n - 1;

    CHAR_HEAD &h = pZQF1->CHHD;
    h.CharNum = 1;
    h.CharType = 1;
    h.Unit = 1;
    h.TotalDigs = n;
    h.TotalWidth = xmax;
    h.Leftsb = 0;
    h.Width = xmax - xmin;
    h.Rightsb = 0;
    h.Xmin = xmin;
    h.Xmax = xmax;
    h.Ymin = ymin;
    h.Ymax = ymax;
    ct.NumOfContGroups = 0;
    ct.pLastContOfGroup[0] = 0;
    ct.NumOfConts = c;
    zq.NumOfPoints = n;
    zq.lArrayL = n;

    // This is 0x10 | 0x4, and the 0x4 bit makes SetSTR write the group tolerance back into the
    // width tables.
    pPRM->sProgramFunction = 0x14;
    pPRM->lStatisticGroupWidth = 4;
    pPRM->xyAxeParallelLineTol = axeTol;
    pPRM->xyStrLineOverlap = 10;
    pPRM->xyGuideLineArea = 20;
    pPRM->xyXBorder = (xmax - xmin) / 2;
    pPRM->xyYBorder = (ymax - ymin) / 2;
    // The caller's minimum length is taken as it is, while the default scales with the body: a
    // body of 1000 gives 1000 * 150 / 15000 = 10.
    pPRM->xyMinStraightLineL = fromAHP ? minLine : b * 150 / 15000;
    pPRM->xySerifHeight = b * 1700 / 15000;
    pPRM->xyMaxDistToGuideline = b * 340 / 15000;
    pPRM->xyCircleTol = b * 100 / 15000;
    pPRM->xyPixelSizeX = 1;
    pPRM->xyPixelSizeY = 1;
    pPRM->xyBodySize = b;
    // These are the cosines of 1 and 89 degrees. ShtCheckForPeak uses them as bounds on the sine,
    // so a peak's sides must both be at least one degree away from either axis.
    pPRM->angCosPeakAngle1 = 0.9998476951563903;
    pPRM->angCosPeakAngle2 = 0.017452406432237513;
    pPRM->lTargetEmX = (int32_t)b;
    pPRM->lTargetEmY = (int32_t)b;
    // Zero counts make ShtNearestGl find no line. The array pointers are not touched here.
    pPRM->HGuideLines.lNumOfLines = 0;
    pPRM->HGuideLines.lArrayL = 0;
    pPRM->VGuideLines.lNumOfLines = 0;
    pPRM->VGuideLines.lArrayL = 0;

    pCURV->CPAR.NumOfCurves = 0;
    pCURV->CPAR.NumOfStems = 0;
    pCURV->CPAR.numABS = 0;
    pCURV->LPAR.NumOfLines = 0;
    pCURV->LPAR.NumOfHStems = 0;
    pCURV->LPAR.NumOfVStems = 0;
    pCURV->LPAR.NumOfDStems = 0;
    pDIA->DPAR.NumOfStems = 0;
    memset(&pSTEM->STNUM, 0, sizeof pSTEM->STNUM);
    pLSTM->LSNUM.NumOfStHor = 0;
    pLSTM->LSNUM.NumOfStVer = 0;

    pCURV->CTOL.lentol = b * 250 / 15000;
    pCURV->CTOL.difftol = 4.0;
    pCURV->CTOL.curtol = 1.666;
    pCURV->CTOL.disttol = 0;
    pCURV->CTOL.laptol = 0;
    pCURV->CTOL.ttol = 0.6;
    // Copies the tolerance stored above, so it must stay after that assignment.
    pCURV->CTOL.ftol = pPRM->xyAxeParallelLineTol;
    pCURV->CTOL.wtol = 0.6;
    pDIA->DTOL.disttol = 0;
    pDIA->DTOL.lentol = b * 250 / 15000;
    pDIA->DTOL.laptol = 0;
    pDIA->DTOL.ttol = 0.6;
}

// Rounds a height to the pixel grid of the axis.
XYTYPE toGrid(XYTYPE h, XYTYPE pixel)
{
    // A zero pixel size means no grid and also avoids the division. Otherwise a height of 725 with
    // a pixel of 20 gives 36.25, rounded to 36, hence 720.
    if (pixel == 0) return h;
    return pixel * RoundDoubleToLong(h / pixel);
}

// Every slot of the list is an untyped address, so T must match what the caller stored there; a
// wrong type would reinterpret the bytes without any warning.
template <typename T> T entry(STEMADRLIST a, int i) { return *static_cast<const T *>(a[i]); }
template <typename T> const T *array(STEMADRLIST a, int i) { return static_cast<const T *>(a[i]); }

} // namespace

void inistchar1(ZQFORMAT1 *pZQF1, CURFORMAT *pCURV, DIAFORMAT *pDIA, LSTFORMAT *pLSTM, STMFORMAT *pSTEM,
                PARAMETERS *pPRM, const int32_t *plzqtot, const int16_t *psken, const float *pfxv,
                const float *pfyv, const int32_t *plnest, const int32_t *plcol, const float *bodysize)
{
    // A zero axis tolerance lets only exactly vertical or horizontal segments count as such, and
    // the false flag selects the minimum line length scaled from the body size.
    loadCharacter(pZQF1, pCURV, pDIA, pLSTM, pSTEM, pPRM, plzqtot, psken, pfxv, pfyv, plnest, plcol, bodysize,
                  0, 0, false);
}

void inistchar2(ZQFORMAT1 *pZQF1, CURFORMAT *pCURV, DIAFORMAT *pDIA, LSTFORMAT *pLSTM, STMFORMAT *pSTEM,
                PARAMETERS *pPRM, const int32_t *plzqtot, const int16_t *psken, const float *pfxv,
                const float *pfyv, const int32_t *plnest, const int32_t *plcol, const AutohintParams *pAHP,
                const float *bodysize)
{
    // The axis tolerance and minimum line length come unscaled from pAHP, which is read
    // unconditionally and so must not be null.
    loadCharacter(pZQF1, pCURV, pDIA, pLSTM, pSTEM, pPRM, plzqtot, psken, pfxv, pfyv, plnest, plcol, bodysize,
                  pAHP->stemtol, pAHP->stemlen, true);
}

int16_t FilSTADJ(STEM_ADJUST *p, XYTYPE xyLowValue, XYTYPE xyHighValue)
{
    // All three pointers are cleared first, so that after an early 1004 return the arrays not yet
    // obtained are null rather than undefined.
    p->axyMetricUnits = nullptr;
    p->axyTolerance = nullptr;
    p->alTargetPixel = nullptr;
    p->axyMetricUnits = static_cast<XYTYPE *>(calloc(2, sizeof(XYTYPE)));
    if (!p->axyMetricUnits) return 1004;
    p->axyTolerance = static_cast<XYTYPE *>(calloc(2, sizeof(XYTYPE)));
    if (!p->axyTolerance) return 1004;
    p->alTargetPixel = static_cast<int32_t *>(calloc(2, sizeof(int32_t)));
    if (!p->alTargetPixel) return 1004;
    p->lArrayL = 2;
    p->lNumOfValues = 2;
    // Only the two widths are filled in; tolerances and target pixels keep the zeros from calloc.
    // Widths 80 and 120 thus later give SetSTR an average of 100 and a tolerance of 20.
    p->axyMetricUnits[0] = xyLowValue;
    p->axyMetricUnits[1] = xyHighValue;
    return 0;
}

// The average is the midpoint of the extremes, not the mean, so that average plus or minus
// tolerance just covers all values: 10, 20 and 60 give 35 and 25.
void GetAverageTol(const XYTYPE *axyArray, int32_t lNumToAverage, XYTYPE *pxyAverage, XYTYPE *pxyTolerance)
{
    // An empty table yields a zero range and its array is never read.
    if (lNumToAverage <= 0) {
        *pxyAverage = 0;
        *pxyTolerance = 0;
        return;
    }
    XYTYPE mn = axyArray[0], mx = axyArray[0];
    for (int32_t i = 1; i < lNumToAverage; ++i) {
        if (axyArray[i] < mn) mn = axyArray[i];
        if (axyArray[i] > mx) mx = axyArray[i];
    }
    *pxyAverage = (mx + mn) / 2;
    *pxyTolerance = (mx - mn) / 2;
}

void SetSTR(STEM_RANGE *range, STEM_ADJUST *table, int16_t sFunction)
{
    range->xyAverage = 0;
    range->xyTolerance = 0;
    GetAverageTol(table->axyMetricUnits, table->lNumOfValues, &range->xyAverage, &range->xyTolerance);
    XYTYPE avg, tol;
    GetAverageTol(table->axyTolerance, table->lNumOfValues, &avg, &tol);
    // Midpoint plus half the spread is simply the largest table tolerance. Widths 80 and 120 with
    // tolerances 2 and 6 give 20 + (4 + 2) = 26 around 100.
    range->xyTolerance += avg + tol;
    // The write-back must follow the reading above. It also means a second call on the same table
    // widens the range again: 26 in the example would become 20 + 26 = 46.
    if (sFunction & (0x4 | 0x8))
        for (int32_t i = 0; i < table->lNumOfValues; ++i) table->axyTolerance[i] = range->xyTolerance;
}

// Pointers are overwritten without being freed, so this belongs before any allocation. It gives
// FreeGuideL the null pointers it tests for when nothing was allocated.
void IniGuideL(PARAMETERS *pPRM)
{
    LINES *all[2] = {&pPRM->VGuideLines, &pPRM->HGuideLines};
    for (LINES *l : all) {
        l->aRNG = nullptr;
        l->asLineType = nullptr;
        l->lArrayL = 0;
        l->lNumOfLines = 0;
    }
}

// Pointers and counts keep their old values after the release, so the records must be set up again
// before they are read or freed once more.
void FreeGuideL(PARAMETERS *pPRM)
{
    LINES *all[2] = {&pPRM->VGuideLines, &pPRM->HGuideLines};
    for (LINES *l : all) {
        if (l->aRNG) free(l->aRNG);
        if (l->asLineType) free(l->asLineType);
    }
}

// ---------------------------------------------------------------------------
// Set-up from the parameter address list.

void SetProgramFunction(PARAMETERS *pPRM, STEMADRLIST alAdres)
{
    // The flags build up from list entries 8, 19, 6 and 74 independently. Control 14 with entry 6
    // equal to 11 gives 0x1 | 0x8 | 0x4000 | 0x10 | 0x200 = 0x4219.
    int16_t f = 0;
    int32_t control = entry<int32_t>(alAdres, 8);
    switch (control) {
    case 11: f |= 0x1 | 0x4; break;
    case 12: f |= 0x1 | 0x8; break;
    case 13: f |= 0x1 | 0x4000; break;
    case 14: f |= 0x1 | 0x8 | 0x4000; break;
    case 21: f |= 0x20; break;
    case 22: f |= 0x40; break;
    case 23: f |= 0x40 | 0x4000; break;
    // The cast makes the 16-bit value negative; tests with & still work, because sign extension
    // leaves the lower 16 bits unchanged.
    case 24: f |= (int16_t)0x8000; break;
    case 25:
    case 26: f |= (int16_t)(0x8000 | 0x4000); break;
    default: break;
    }
    if (entry<int32_t>(alAdres, 19) == 3) f |= 0x100;
    int32_t ifli = entry<int32_t>(alAdres, 6);
    if (ifli == 10 || ifli == 11) f |= 0x10;
    if (ifli == 1 || ifli == 11) f |= 0x200;
    if (entry<int32_t>(alAdres, 74) == 1) f |= 0x400;
    pPRM->sProgramFunction = f;
}

int16_t FillPRM(PARAMETERS *pPRM, STEMADRLIST alAdres)
{
    // FillPRM has to run before SetAllocGuideLines, which needs the flags and the vertical pixel
    // size, and before FillAllStructs, which passes the flags to SetSTR.
    SetProgramFunction(pPRM, alAdres);
    pPRM->lStatisticGroupWidth = entry<int32_t>(alAdres, 9);
    pPRM->xyAxeParallelLineTol = entry<float>(alAdres, 68);
    pPRM->xyStrLineOverlap = 10;
    pPRM->angCosPeakAngle1 = 0.9998476951563903;
    pPRM->angCosPeakAngle2 = 0.017452406432237513;
    pPRM->xyCircleTol = entry<float>(alAdres, 78) == 1.0f ? 0 : 100;
    pPRM->xyMinStraightLineL = entry<float>(alAdres, 18);
    pPRM->xySerifHeight = entry<float>(alAdres, 20);
    // Keeps the proportion used by loadCharacter, where 1700 goes with 340.
    pPRM->xyMaxDistToGuideline = pPRM->xySerifHeight / 5;
    pPRM->lTargetEmX = entry<int32_t>(alAdres, 33);
    pPRM->lTargetEmY = entry<int32_t>(alAdres, 34);
    pPRM->xyBodySize = entry<float>(alAdres, 16);
    pPRM->xyYBorder = 0.22 * pPRM->xyBodySize;
    // Must come before the pixel sizes are derived. With the em set to a whole-numbered body size
    // both pixels become 1, so guide lines round to whole units.
    if (entry<int32_t>(alAdres, 8) == 26) pPRM->lTargetEmX = pPRM->lTargetEmY = (int32_t)pPRM->xyBodySize;
    // A body of 15000 and a target em of 1000 give a pixel of 15 units. Both target ems must be
    // nonzero.
    pPRM->xyPixelSizeX = pPRM->xyBodySize / pPRM->lTargetEmX;
    pPRM->xyPixelSizeY = pPRM->xyBodySize / pPRM->lTargetEmY;
    pPRM->xyGuideLineArea = 300;
    return 0;
}

// Leaves the vertical record empty and fills the horizontal one in a fixed order: four base lines,
// then heights from the font header, then the lower and upper serif lines. Old array pointers are
// overwritten, not freed.
int16_t SetAllocGuideLines(PARAMETERS *pPRM, STEMADRLIST alAdres, const FONTDATA *pFD)
{
    LINES &v = pPRM->VGuideLines;
    v.aRNG = nullptr;
    v.asLineType = nullptr;
    v.lArrayL = v.lNumOfLines = 0;
    const int16_t *fh = array<int16_t>(alAdres, 3);
    int16_t e = 0;
    // The header needs at least 150 bytes because the 16-bit count sits at offset 148 and the
    // heights start at 150.
    if ((pPRM->sProgramFunction & 0x40) && pFD && pFD->pchFontHeader && pFD->FLD.lFontHeaderL >= 150) {
        ShortOutOfCharArray(&e, pFD->pchFontHeader + 148);
        // Only the heights that the header holds.
        int32_t room = (pFD->FLD.lFontHeaderL - 150) / 2;
        // A header of 160 bytes has room for five heights, so a stored count of 9 is cut to 5 and
        // a negative one to 0.
        if (e < 0) e = 0;
        if (e > room) e = (int16_t)room;
    }
    const float *upper = array<float>(alAdres, 69);
    const float *lower = array<float>(alAdres, 70);
    int32_t nup = entry<int32_t>(alAdres, 71), nlow = entry<int32_t>(alAdres, 72);
    if (nup < 0) nup = 0;
    if (nlow < 0) nlow = 0;
    LINES &h = pPRM->HGuideLines;
    // This is the most lines that can be added, since serif lines matching an existing one take no
    // new slot. The add helper does no bounds check and relies on it.
    int32_t cap = e + nup + nlow + 4;
    h.aRNG = static_cast<RANGE_XY *>(calloc((size_t)cap, sizeof(RANGE_XY)));
    h.asLineType = static_cast<int16_t *>(calloc((size_t)cap, sizeof(int16_t)));
    h.lArrayL = cap;
    h.lNumOfLines = 0;
    if (!h.aRNG || !h.asLineType) return 1004;
    XYTYPE py = pPRM->xyPixelSizeY;
    // The start holds the height as given, which ShtNearestGl measures against, and the end holds
    // the grid height, by which serifLines finds duplicates.
    auto add = [&](XYTYPE height, int16_t type) {
        h.aRNG[h.lNumOfLines].xyStart = height;
        h.aRNG[h.lNumOfLines].xyEnd = toGrid(height, py);
        h.asLineType[h.lNumOfLines] = type;
        ++h.lNumOfLines;
    };
    // Type 0 matches no mask in ShtNearestGl, so with a nonzero entry 75 these lines stay inactive
    // until a serif height lands on them. The line at height 0 is type 2 either way.
    bool typed = entry<int32_t>(alAdres, 75) == 0;
    add(0, 2);
    add(fh[59], typed ? 1 : 0);
    add(fh[61], typed ? 1 : 0);
    XYTYPE desc = fh[62];
    // The sign is normalised, so 200 and -200 both give a line at -200.
    if (desc > 0) desc = -desc;
    add(desc, typed ? 2 : 0);
    const uint8_t *pe = e > 0 ? pFD->pchFontHeader + 150 : nullptr;
    for (int16_t i = 0; i < e; ++i) {
        int16_t hv;
        // The returned pointer is the read position for the next height.
        pe = ShortOutOfCharArray(&hv, pe);
        add(hv, 0);
    }
    auto serifLines = [&](const float *heights, int32_t count, int16_t type) {
        // Fixing the count here means heights are compared only with lines present before the
        // call, not with others from the same list.
        int32_t before = h.lNumOfLines;
        for (int32_t i = 0; i < count; ++i) {
            XYTYPE r = toGrid(heights[i], py);
            int32_t j = 0;
            for (; j < before; ++j)
                if (h.aRNG[j].xyEnd == r) {
                    // An existing line on the same grid height is retyped instead of duplicated.
                    // Exact comparison works because both sides come from toGrid with the same
                    // pixel size.
                    h.asLineType[j] = type;
                    break;
                }
            if (j == before) add(heights[i], type);
        }
    };
    // Lower runs before upper, so a line that both lists hit ends up as type 1.
    serifLines(lower, nlow, 2);
    serifLines(upper, nup, 1);
    return 0;
}

int16_t GetSTADJFromFortran(STEM_ADJUST *p, STEMADRLIST alAdres, int iWhichStem)
{
    // Each row gives the list slots of widths, tolerances, target pixels and count. Rows follow
    // the table order in SetSTADJ, so the third one, hcurv, reads slots 29, 54, 30 and 39.
    static const int tab[7][4] = {{23, 52, 24, 37}, {21, 51, 22, 36}, {29, 54, 30, 39}, {27, 53, 28, 38},
                                  {25, 55, 26, 40}, {57, 61, 59, 63}, {56, 60, 58, 62}};
    if (iWhichStem < 1 || iWhichStem > 7) return 0;
    const int *t = tab[iWhichStem - 1];
    int32_t count = entry<int32_t>(alAdres, t[3]);
    int32_t cap = entry<int32_t>(alAdres, 35);
    // The whole capacity is copied, not just the valid count, so the source arrays must be that
    // long. A count of 3 with entry 35 equal to 10 copies ten values and sets lNumOfValues to 3.
    if (count > cap) cap = count;
    if (cap < 0) cap = 0;
    p->lNumOfValues = count;
    // The widths get one extra element for the closing zero. The other arrays ask for at least one
    // element, because calloc of zero may return null and look like a failure.
    p->axyMetricUnits = static_cast<XYTYPE *>(calloc((size_t)cap + 1, sizeof(XYTYPE)));
    p->axyTolerance = static_cast<XYTYPE *>(calloc(cap ? (size_t)cap : 1, sizeof(XYTYPE)));
    p->alTargetPixel = static_cast<int32_t *>(calloc(cap ? (size_t)cap : 1, sizeof(int32_t)));
    if (!p->axyMetricUnits || !p->axyTolerance || !p->alTargetPixel) return 1004;
    const float *w = array<float>(alAdres, t[0]);
    const float *tol = array<float>(alAdres, t[1]);
    const int32_t *px = array<int32_t>(alAdres, t[2]);
    for (int32_t i = 0; i < cap; ++i) {
        p->axyMetricUnits[i] = w[i];
        p->axyTolerance[i] = tol[i];
        p->alTargetPixel[i] = px[i];
    }
    p->axyMetricUnits[cap] = 0;
    p->lArrayL = cap;
    return 0;
}

int16_t SetSTADJ(STEM_ADJUST *hstr, STEM_ADJUST *vstr, STEM_ADJUST *hcurv, STEM_ADJUST *vcurv,
                 STEM_ADJUST *serif, STEM_ADJUST *hbod, STEM_ADJUST *vbod, STEMADRLIST alAdres)
{
    STEM_ADJUST *all[7] = {hstr, vstr, hcurv, vcurv, serif, hbod, vbod};
    for (int i = 0; i < 7; ++i) {
        // The first failure ends the loop, so the tables after it remain as the caller passed
        // them.
        int16_t st = GetSTADJFromFortran(all[i], alAdres, i + 1);
        if (st) return st;
    }
    return 0;
}

int16_t FillAllStructs(PARAMETERS *pPRM, STEM_ADJUST *hstr, STEM_ADJUST *vstr, STEM_ADJUST *hcurv,
                       STEM_ADJUST *vcurv, STEM_ADJUST *serif, STEM_ADJUST *hbod, STEM_ADJUST *vbod,
                       STEMADRLIST alAdres)
{
    // The tables have to be loaded first, because SetSTR condenses them into ranges and may
    // rewrite their tolerances.
    int16_t st = SetSTADJ(hstr, vstr, hcurv, vcurv, serif, hbod, vbod, alAdres);
    if (st) return st;
    int16_t f = pPRM->sProgramFunction;
    SetSTR(&pPRM->STR_HL, hstr, f);
    SetSTR(&pPRM->STR_VL, vstr, f);
    SetSTR(&pPRM->STR_HC, hcurv, f);
    SetSTR(&pPRM->STR_VC, vcurv, f);
    SetSTR(&pPRM->STR_SR, serif, f);
    SetSTR(&pPRM->STR_HB, hbod, f);
    SetSTR(&pPRM->STR_VB, vbod, f);
    return 0;
}

void FillCharHead(ZQFORMAT1 *pZQF1, const float *h)
{
    // The field positions shift with h[2]: a value of 1 puts the type at h[4], a value of 3 puts
    // it at h[6].
    int s = (int)h[2] - 1;
    CHAR_HEAD &c = pZQF1->CHHD;
    c.CharNum = (CHARNAME)h[3];
    c.CharType = (int16_t)h[s + 4];
    c.TotalDigs = (INDEX)h[s + 5];
    c.TotalWidth = h[s + 6];
    c.Leftsb = h[s + 7];
    c.Width = h[s + 8];
    c.Rightsb = h[s + 9];
    c.Xmin = h[s + 10];
    c.Xmax = h[s + 11];
    c.Ymin = h[s + 12];
    c.Ymax = h[s + 13];
    c.Unit = (int16_t)h[s + 14];
}

int16_t SetAllocCTDR(CONT_HEAD *ct, const int16_t *kh)
{
    ct->NumOfContGroups = 0;
    // The length is split over two words in units of 2048 and counts two leading words plus six
    // per contour. Words 0 and 14 give (14 - 2) / 6 = 2 contours.
    INDEX n = ((INDEX)kh[0] * 2048 + kh[1] - 2) / 6;
    if (n < 0) n = 0;
    ct->NumOfConts = n;
    size_t cnt = n ? (size_t)n : 1;
    ct->pLastContOfGroup = static_cast<INDEX *>(calloc(cnt, sizeof(INDEX)));
    ct->pContEnd = static_cast<INDEX *>(calloc(cnt, sizeof(INDEX)));
    ct->pContInfo = static_cast<int16_t *>(calloc(cnt, sizeof(int16_t)));
    ct->pContNesting = static_cast<int16_t *>(calloc(cnt, sizeof(int16_t)));
    ct->pColor = static_cast<int16_t *>(calloc(cnt, sizeof(int16_t)));
    if (!ct->pLastContOfGroup || !ct->pContEnd || !ct->pContInfo || !ct->pContNesting || !ct->pColor) return 1004;
    // Starting at -1 turns point counts into inclusive end indexes: counts 5 and 4 give 4 and 8.
    INDEX end = -1;
    for (INDEX k = 0; k < n; ++k) {
        // The offset skips no header here, so a contour's own six words are w[2] to w[7].
        const int16_t *w = kh + 6 * k;
        end += w[7];
        ct->pContEnd[k] = end;
        ct->pColor[k] = w[6];
        ct->pContNesting[k] = w[5];
        int16_t info = (w[5] & 1) ? CONT_INNER : CONT_OUTER;
        if (w[4] == 0)
            info |= CONT_ROT0;
        else
            info |= w[4] < 0 ? CONT_ROTNEG : CONT_ROTPOS;
        ct->pContInfo[k] = info;
    }
    return 0;
}

int16_t SetAllocPointInfo(ZQFORMAT1 *pZQF1, const int16_t *psKenn)
{
    ZQCOORD &zq = pZQF1->ZQC;
    // Uses lArrayL as the length, so the caller must have set it before.
    size_t cnt = zq.lArrayL > 0 ? (size_t)zq.lArrayL : 1;
    zq.pPointInfo = static_cast<uint32_t *>(calloc(cnt, sizeof(uint32_t)));
    zq.pRelPoint = static_cast<INDEX *>(calloc(cnt, sizeof(INDEX)));
    zq.pRelCount = static_cast<INDEX *>(calloc(cnt, sizeof(INDEX)));
    if (!zq.pPointInfo || !zq.pRelPoint || !zq.pRelCount) return 1004;
    for (int32_t i = 0; i < zq.lArrayL; ++i) {
        switch (psKenn[i]) {
        case 12: zq.pPointInfo[i] = PI_START; break;
        case 13: zq.pPointInfo[i] = PI_CORNER; break;
        case 14: zq.pPointInfo[i] = PI_CURVE; break;
        case 15: zq.pPointInfo[i] = PI_TANGENT; break;
        // An unknown point code stops the set-up with 1012, whereas loadCharacter passes over it.
        default: return 1012;
        }
    }
    return 0;
}

int16_t FillZQF1(ZQFORMAT1 *pZQF1, STEMADRLIST alAdres)
{
    const float *chead = array<float>(alAdres, 4);
    int s = (int)chead[2] - 1;
    // The point count is taken straight from the raw header, since fkhzq_ needs it before
    // FillCharHead has run.
    integer n = (integer)chead[s + 5];
    integer lkhead = entry<int32_t>(alAdres, 73);
    integer ista = 0;
    shortint *kh = static_cast<shortint *>(alAdres[5]);
    fkhzq_(static_cast<shortint *>(alAdres[0]), static_cast<real *>(alAdres[1]), static_cast<real *>(alAdres[2]),
           &n, kh, &lkhead, &ista);
    if (ista) return 1004;
    // Reads the contour words in kh, so it has to come after fkhzq_ has been given that buffer and
    // reported status zero.
    int16_t st = SetAllocCTDR(&pZQF1->CTDR, kh);
    if (st) return st;
    FillCharHead(pZQF1, chead);
    ZQCOORD &zq = pZQF1->ZQC;
    INDEX tot = pZQF1->CHHD.TotalDigs;
    if (tot < 0) tot = 0;
    zq.NumOfPoints = tot;
    size_t cnt = tot ? (size_t)tot : 1;
    zq.pX = static_cast<XYTYPE *>(calloc(cnt, sizeof(XYTYPE)));
    zq.pY = static_cast<XYTYPE *>(calloc(cnt, sizeof(XYTYPE)));
    if (!zq.pX || !zq.pY) return 1004;
    zq.lArrayL = tot;
    const float *x = array<float>(alAdres, 1), *y = array<float>(alAdres, 2);
    for (INDEX i = 0; i < tot; ++i) {
        zq.pX[i] = x[i];
        zq.pY[i] = y[i];
    }
    return SetAllocPointInfo(pZQF1, array<int16_t>(alAdres, 0));
}

void CharHeadOutput(const CHAR_HEAD *c, STEMADRLIST alAdres)
{
    // These fixed positions are the ones FillCharHead reads when h[2] is 3.
    float *h = static_cast<float *>(alAdres[4]);
    h[3] = (float)c->CharNum;
    h[6] = c->CharType;
    h[7] = (float)c->TotalDigs;
    h[8] = (float)c->TotalWidth;
    h[9] = (float)c->Leftsb;
    h[10] = (float)c->Width;
    h[11] = (float)c->Rightsb;
    h[12] = (float)c->Xmin;
    h[13] = (float)c->Xmax;
    h[14] = (float)c->Ymin;
    h[15] = (float)c->Ymax;
    h[16] = c->Unit;
}

void ContHeadOutput(const CONT_HEAD *ct, STEMADRLIST alAdres)
{
    int16_t *kh = static_cast<int16_t *>(alAdres[5]);
    for (INDEX k = 0; k < ct->NumOfConts; ++k) {
        int16_t *w = kh + 6 * k;
        // Reverses the running sum of SetAllocCTDR: ends 4 and 8 become counts 5 and 4. The two
        // leading length words are not rewritten, so the number of contours must still match them.
        w[7] = (int16_t)(k == 0 ? ct->pContEnd[0] + 1 : ct->pContEnd[k] - ct->pContEnd[k - 1]);
        w[6] = ct->pColor[k];
        w[5] = ct->pContNesting[k];
        w[4] = (ct->pContInfo[k] & CONT_ROTNEG) ? -1 : 1;
    }
}

void KXYOutput(const ZQCOORD *zq, STEMADRLIST alAdres)
{
    int16_t *k = static_cast<int16_t *>(alAdres[0]);
    float *x = static_cast<float *>(alAdres[1]), *y = static_cast<float *>(alAdres[2]);
    for (INDEX i = 0; i < zq->NumOfPoints; ++i) {
        uint32_t b = zq->pPointInfo[i];
        // The start bit is tested first, so a start point keeps code 12 whatever other bits it
        // carries. A point with none of the four bits keeps the code already in the list.
        if (b & PI_START)
            k[i] = 12;
        else if (b & PI_CORNER)
            k[i] = 13;
        else if (b & PI_CURVE)
            k[i] = 14;
        else if (b & PI_TANGENT)
            k[i] = 15;
        x[i] = (float)zq->pX[i];
        y[i] = (float)zq->pY[i];
    }
}
