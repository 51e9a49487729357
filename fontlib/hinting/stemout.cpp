// Stem output lists: the straight stems of each contour run as pairs of an
// absolute and a relative edge, and the stem record of the whole character.
#include <cmath>
#include <utility>

#include "stemfind.h"
#include "zqkern.h"

namespace {

// Gives the point kind stored beside a stem's end points. The order of the tests is the
// precedence: a point flagged as both corner and curve yields 13, one with none of the three flags
// 12.
int16_t label(uint32_t info)
{
    if (info & PI_CORNER) return 13;
    if (info & PI_CURVE) return 14;
    if (info & PI_TANGENT) return 15;
    return 12;
}

// One entry of a line-stem list; horizontal entries keep the first point's y
// for both points, vertical ones its x.
void putLine(const ZQFORMAT1 *z, LSTHDAT &d, int32_t n, INDEX a1, INDEX a2, INDEX r1, INDEX r2, bool horiz)
{
    const XYTYPE *x = z->ZQC.pX, *y = z->ZQC.pY;
    d.ABSInd1[n] = a1;
    d.ABSInd2[n] = a2;
    d.RELInd1[n] = r1;
    d.RELInd2[n] = r2;
    if (horiz) {
        d.xFirstABS[n] = x[a1];
        d.xSecondABS[n] = x[a2];
        // The second point's own y is dropped, so an edge running from y 700 to y 702 is recorded
        // as level at 700. fstemrec relies on this when it takes the stem width from the first
        // points alone.
        d.yFirstABS[n] = d.ySecondABS[n] = y[a1];
        d.xFirstREL[n] = x[r1];
        d.xSecondREL[n] = x[r2];
        d.yFirstREL[n] = d.ySecondREL[n] = y[r1];
    } else {
        d.yFirstABS[n] = y[a1];
        d.ySecondABS[n] = y[a2];
        d.xFirstABS[n] = d.xSecondABS[n] = x[a1];
        d.yFirstREL[n] = y[r1];
        d.ySecondREL[n] = y[r2];
        d.xFirstREL[n] = d.xSecondREL[n] = x[r1];
    }
}

// Appends the edges of one contour run behind those of earlier runs. count is the caller's running
// total, which runPipeline sets to zero once per character, and entries past the array capacity
// are dropped.
void fillOne(const ZQFORMAT1 *z, LSTHDAT &d, int32_t &count, const STEMS *stm, bool horiz)
{
    int32_t cap = z->ZQC.lArrayL;
    for (INDEX i = 0; i < stm->indNumOfSTD; ++i) {
        const STEMDATA &e = stm->aSTD[i];
        // A relative edge is written as the partner of its absolute edge, so it gets no entry of
        // its own.
        if (e.sInfo & SI_RELATIVE) continue;
        // The two directions differ for lines paired with a curve: horizontal ones are left out,
        // vertical ones are written below as a lone edge.
        if (horiz && (e.sInfo & SI_LCLINE)) continue;
        INDEX a1 = e.RNG_IND.indStart, a2 = e.RNG_IND.indEnd;
        // A lone edge is entered as its own partner, which later gives it a stem width of 0.
        if (e.sNumOfRel == 0 || (!horiz && (e.sInfo & SI_LCLINE))) {
            if (count >= cap) return;
            putLine(z, d, count++, a1, a2, a1, a2, horiz);
            continue;
        }
        // One entry per partner: an edge with three relatives fills three neighbouring entries
        // with the same absolute indices. longestFirst finds its groups by that adjacency.
        for (int16_t r = 0; r < e.sNumOfRel; ++r) {
            if (count >= cap) return;
            const STEMDATA &rel = stm->aSTD[e.aindRel[r]];
            putLine(z, d, count++, a1, a2, rel.RNG_IND.indStart, rel.RNG_IND.indEnd, horiz);
        }
    }
}

// Exchanges the relative halves alone. The caller swaps within a group, where the absolute halves
// are the same edge.
void swapRel(LSTHDAT &d, int32_t i, int32_t j)
{
    std::swap(d.RELInd1[i], d.RELInd1[j]);
    std::swap(d.RELInd2[i], d.RELInd2[j]);
    std::swap(d.xFirstREL[i], d.xFirstREL[j]);
    std::swap(d.xSecondREL[i], d.xSecondREL[j]);
    std::swap(d.yFirstREL[i], d.yFirstREL[j]);
    std::swap(d.ySecondREL[i], d.ySecondREL[j]);
}

// In each group of entries of one absolute edge, the longest relative first.
void longestFirst(LSTHDAT &d, int32_t count, bool horiz)
{
    int32_t g = 0;
    while (g < count) {
        int32_t end = g + 1;
        while (end < count && d.ABSInd1[end] == d.ABSInd1[g] && d.ABSInd2[end] == d.ABSInd2[g]) ++end;
        if (end - g > 1) {
            int32_t best = g;
            // Starting below zero lets a relative of length 0 be chosen too. The comparison is
            // strict, so the first of equally long relatives stays in front.
            XYTYPE bl = -1;
            for (int32_t i = g; i < end; ++i) {
                XYTYPE l = horiz ? std::fabs(d.xFirstREL[i] - d.xSecondREL[i])
                                 : std::fabs(d.yFirstREL[i] - d.ySecondREL[i]);
                if (l > bl) {
                    bl = l;
                    best = i;
                }
            }
            // Just the front place is settled, the rest is not sorted: lengths 40, 90, 60 become
            // 90, 40, 60.
            if (best != g) swapRel(d, best, g);
        }
        g = end;
    }
}

// Writer for the stem record of the character. n is the next free place and is shared by all stem
// kinds, so their entries stand one behind the other in the order of the put calls.
struct Out {
    STMFORMAT *st;
    const ZQFORMAT1 *z;
    int32_t n = 0;
    void put(INDEX a1, INDEX a2, INDEX r1, INDEX r2, XYTYPE xa1, XYTYPE ya1, XYTYPE xa2, XYTYPE ya2, XYTYPE xr1,
             XYTYPE yr1, XYTYPE xr2, XYTYPE yr2, XYTYPE w, int32_t kind)
    {
        // A full record drops further stems without an error; fstemrec corrects the total
        // afterwards from n.
        if (n >= z->ZQC.lArrayL) return;
        STEMDAT &d = st->STDAT;
        d.ABSInd1[n] = a1;
        d.ABSInd2[n] = a2;
        d.RELInd1[n] = r1;
        d.RELInd2[n] = r2;
        d.xFirstABS[n] = xa1;
        d.yFirstABS[n] = ya1;
        d.xSecondABS[n] = xa2;
        d.ySecondABS[n] = ya2;
        d.xFirstREL[n] = xr1;
        d.yFirstREL[n] = yr1;
        d.xSecondREL[n] = xr2;
        d.ySecondREL[n] = yr2;
        d.StemWidth[n] = w;
        const uint32_t *pi = z->ZQC.pPointInfo;
        // The indices are used to read the point flags here, so they must be valid point numbers
        // for every stem kind, general curves included.
        d.kFirstABS[n] = label(pi[a1]);
        d.kSecondABS[n] = label(pi[a2]);
        d.kFirstREL[n] = label(pi[r1]);
        d.kSecondREL[n] = label(pi[r2]);
        d.StemChar[n] = kind;
        ++n;
    }
};

// Distance of point p from the line through a and b, without its sign. absta_ takes all its
// arguments by pointer, hence the local copies of type real; c and s are not needed here.
float distLine(XYTYPE px, XYTYPE py, XYTYPE ax, XYTYPE ay, XYTYPE bx, XYTYPE by)
{
    real x1 = (real)px, y1 = (real)py, x2 = (real)ax, y2 = (real)ay, x3 = (real)bx, y3 = (real)by, d, c, s;
    absta_(&x1, &y1, &x2, &y2, &x3, &y3, &d, &c, &s);
    return std::fabs(d);
}

} // namespace

// To be called once per contour run, before the stem lists are reset. The horizontal and vertical
// totals grow from call to call.
void fillstm(ZQFORMAT1 *z, LSTFORMAT *lst, STEMS *hstm, STEMS *vstm)
{
    fillOne(z, lst->HDAT, lst->LSNUM.NumOfStHor, hstm, true);
    fillOne(z, lst->VDAT, lst->LSNUM.NumOfStVer, vstm, false);
}

// Builds the final record after all runs are done: first the point lists of extremes, peaks and
// diagonal lines, then the stems of every kind. It needs the flags set by SetLineCurveStems and
// the totals left by fillstm.
void fstemrec(ZQFORMAT1 *z, CURFORMAT *cu, DIAFORMAT *di, LSTFORMAT *lst, STMFORMAT *st)
{
    STEMNUM &c = st->STNUM;
    c = STEMNUM{};
    POINDAT &p = st->PODAT;
    const uint32_t *pi = z->ZQC.pPointInfo;
    const XYTYPE *x = z->ZQC.pX, *y = z->ZQC.pY;
    INDEX n = z->CHHD.TotalDigs;
    // The point count is held to the array capacity, because the flags and coordinates are read up
    // to n.
    if (n > z->ZQC.lArrayL) n = z->ZQC.lArrayL;
    for (INDEX i = 0; i < n; ++i) {
        uint32_t b = pi[i];
        // The tests are independent of each other, so a point that is an extreme in both x and y
        // enters both lists.
        if (b & (PI_XMIN | PI_XMAX)) {
            p.CURVInd[c.NumOfVCuEx] = i;
            p.xCURV[c.NumOfVCuEx] = x[i];
            p.yCURV[c.NumOfVCuEx] = y[i];
            ++c.NumOfVCuEx;
            // The line-curve flag is asked first. SetLineCurveStems may mark the same point as
            // relative too, and it must then count once, as a line-curve stem.
            if (b & PI_VLINECURVE)
                ++c.NumOfStVBo;
            else if (b & PI_RELATIVE)
                ++c.NumOfStVCu;
        }
        if (b & (PI_YMIN | PI_YMAX)) {
            p.CURHInd[c.NumOfHCuEx] = i;
            p.xCURH[c.NumOfHCuEx] = x[i];
            p.yCURH[c.NumOfHCuEx] = y[i];
            ++c.NumOfHCuEx;
            if (b & PI_HLINECURVE)
                ++c.NumOfStHBo;
            else if (b & PI_RELATIVE)
                ++c.NumOfStHCu;
        }
        if (b & PI_PEAKUD) {
            p.PEAHInd[c.NumOfHPeak] = i;
            p.xPEAH[c.NumOfHPeak] = x[i];
            p.yPEAH[c.NumOfHPeak] = y[i];
            ++c.NumOfHPeak;
        }
        if (b & PI_PEAKLR) {
            p.PEAVInd[c.NumOfVPeak] = i;
            p.xPEAV[c.NumOfVPeak] = x[i];
            p.yPEAV[c.NumOfVPeak] = y[i];
            ++c.NumOfVPeak;
        }
        // Both neighbours must carry the diagonal flag, and the line must be neither upright nor
        // level: (100, 0) to (100, 700) is left out because x does not change.
        if (i + 1 < n && (b & PI_DLINE) && (pi[i + 1] & PI_DLINE) && x[i] != x[i + 1] && y[i] != y[i + 1]) {
            int32_t k = c.NumOfDiLin++;
            p.DIAInd1[k] = i;
            p.DIAInd2[k] = i + 1;
            p.xFirstDIA[k] = x[i];
            p.yFirstDIA[k] = y[i];
            p.xSecondDIA[k] = x[i + 1];
            p.ySecondDIA[k] = y[i + 1];
        }
    }
    c.NumOfStDia = di->DPAR.NumOfStems;
    c.NumOfStGeC = cu->CPAR.NumOfStems;
    c.NumOfStHCL = cu->LPAR.NumOfHStems;
    c.NumOfStVCL = cu->LPAR.NumOfVStems;
    c.NumOfStDCL = cu->LPAR.NumOfDStems;
    c.NumOfStHor = lst->LSNUM.NumOfStHor;
    c.NumOfStVer = lst->LSNUM.NumOfStVer;
    // Must come before the copying below, so that the record takes over the order with the longest
    // relative in front.
    longestFirst(lst->HDAT, c.NumOfStHor, true);
    longestFirst(lst->VDAT, c.NumOfStVer, false);

    Out o{st, z};
    const LSTHDAT &h = lst->HDAT;
    // The width keeps its sign: an absolute edge at y 0 with its relative at 80 gives 80, the
    // reverse gives -80.
    for (int32_t i = 0; i < c.NumOfStHor; ++i)
        o.put(h.ABSInd1[i], h.ABSInd2[i], h.RELInd1[i], h.RELInd2[i], h.xFirstABS[i], h.yFirstABS[i],
              h.xSecondABS[i], h.ySecondABS[i], h.xFirstREL[i], h.yFirstREL[i], h.xSecondREL[i], h.ySecondREL[i],
              h.yFirstREL[i] - h.yFirstABS[i], STEM_HOR);
    const LSTVDAT &v = lst->VDAT;
    for (int32_t i = 0; i < c.NumOfStVer; ++i)
        o.put(v.ABSInd1[i], v.ABSInd2[i], v.RELInd1[i], v.RELInd2[i], v.xFirstABS[i], v.yFirstABS[i],
              v.xSecondABS[i], v.ySecondABS[i], v.xFirstREL[i], v.yFirstREL[i], v.xSecondREL[i], v.ySecondREL[i],
              v.xFirstREL[i] - v.xFirstABS[i], STEM_VER);
    const DIAPAR &dp = di->DPAR;
    const DIAIND &dd = di->DIND;
    for (int32_t i = 0; i < c.NumOfStDia; ++i) {
        // The edges need not be parallel, so the width is the mean of four distances, from each
        // end of one edge to the line of the other: 78, 82, 79 and 81 give 80.
        float w = (distLine(dp.xFirstDiaA[i], dp.yFirstDiaA[i], dp.xFirstDiaR[i], dp.yFirstDiaR[i], dp.xSecDiaR[i],
                            dp.ySecDiaR[i]) +
                   distLine(dp.xSecDiaA[i], dp.ySecDiaA[i], dp.xFirstDiaR[i], dp.yFirstDiaR[i], dp.xSecDiaR[i],
                            dp.ySecDiaR[i]) +
                   distLine(dp.xFirstDiaR[i], dp.yFirstDiaR[i], dp.xFirstDiaA[i], dp.yFirstDiaA[i], dp.xSecDiaA[i],
                            dp.ySecDiaA[i]) +
                   distLine(dp.xSecDiaR[i], dp.ySecDiaR[i], dp.xFirstDiaA[i], dp.yFirstDiaA[i], dp.xSecDiaA[i],
                            dp.ySecDiaA[i])) /
                  4;
        o.put(dd.IndFirstDiaA[i], dd.IndSecDiaA[i], dd.IndFirstDiaR[i], dd.IndSecDiaR[i], dp.xFirstDiaA[i],
              dp.yFirstDiaA[i], dp.xSecDiaA[i], dp.ySecDiaA[i], dp.xFirstDiaR[i], dp.yFirstDiaR[i], dp.xSecDiaR[i],
              dp.ySecDiaR[i], w, STEM_DIA);
    }
    const CURPAR &cp = cu->CPAR;
    const CURIND &ci = cu->CIND;
    // From here on the stems bring their width along from the stage that found them, so it is
    // copied and not measured again.
    for (int32_t i = 0; i < c.NumOfStGeC; ++i)
        o.put(ci.IndFirstCurveA[i], ci.IndSecCurveA[i], ci.IndFirstCurveR[i], ci.IndSecCurveR[i],
              cp.xFirstCurveA[i], cp.yFirstCurveA[i], cp.xSecCurveA[i], cp.ySecCurveA[i], cp.xFirstCurveR[i],
              cp.yFirstCurveR[i], cp.xSecCurveR[i], cp.ySecCurveR[i], cp.StemWidth[i], STEM_GENCURVE);
    const LINPAR &lp = cu->LPAR;
    const LININD &li = cu->LIND;
    for (int32_t i = 0; i < c.NumOfStHCL; ++i)
        o.put(li.IndFirstHLinA[i], li.IndSecHLinA[i], li.IndFirstHLinR[i], li.IndSecHLinR[i], lp.xHFirstCurveA[i],
              lp.yHFirstCurveA[i], lp.xHSecCurveA[i], lp.yHSecCurveA[i], lp.xHFirstCurveR[i], lp.yHFirstCurveR[i],
              lp.xHSecCurveR[i], lp.yHSecCurveR[i], lp.HStemWidth[i], STEM_CLHOR);
    for (int32_t i = 0; i < c.NumOfStVCL; ++i)
        o.put(li.IndFirstVLinA[i], li.IndSecVLinA[i], li.IndFirstVLinR[i], li.IndSecVLinR[i], lp.xVFirstCurveA[i],
              lp.yVFirstCurveA[i], lp.xVSecCurveA[i], lp.yVSecCurveA[i], lp.xVFirstCurveR[i], lp.yVFirstCurveR[i],
              lp.xVSecCurveR[i], lp.yVSecCurveR[i], lp.VStemWidth[i], STEM_CLVER);
    for (int32_t i = 0; i < c.NumOfStDCL; ++i)
        o.put(li.IndFirstDLinA[i], li.IndSecDLinA[i], li.IndFirstDLinR[i], li.IndSecDLinR[i], lp.xDFirstCurveA[i],
              lp.yDFirstCurveA[i], lp.xDSecCurveA[i], lp.yDSecCurveA[i], lp.xDFirstCurveR[i], lp.yDFirstCurveR[i],
              lp.xDSecCurveR[i], lp.yDSecCurveR[i], lp.DStemWidth[i], STEM_CLDIA);
    c.NumOfTotSt = c.NumOfStHor + c.NumOfStVer + c.NumOfStDia + c.NumOfStGeC + c.NumOfStHCL + c.NumOfStVCL +
                   c.NumOfStDCL;
    // Entries dropped by put must not be counted, or a reader of the record would run past the
    // last one written. The counts by kind keep their full values.
    if (c.NumOfTotSt > o.n) c.NumOfTotSt = o.n;
}
