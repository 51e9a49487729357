// Stem recognition pipeline: the shape scans over the whole character, then
// the stem stages contour run by contour run (an outer contour with the inner
// contours that follow it), then the output record. Negative function codes
// switch on the adjusting stages: stem edges moved to the pixel grid, or by
// a pair of expansion factors keeping the stems' weight, or stem weights
// changed through general edge lists, with the outline points following.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "stemfind.h"

// Mode bits of the current run: bit 1 is set by decode or runPipeline, bit 2 for code -10, where
// CheckLinCurv looks at the expansion factors.
int16_t sProgram = 0;
// The factors are globals which Pipe::factors rewrites before each stage, so two runs must not
// overlap in time.
float fExCoX = 0, fExCoY = 0;

// Clears what the last run left behind: the close of a run puts its decoded factors back into the
// globals instead of zeroing them.
void StemFinderReset(void)
{
    sProgram = 0;
    fExCoX = fExCoY = 0;
}

namespace {

// Statistics and width tables by kind.
enum { K_HSTR, K_VSTR, K_HCURV, K_VCURV, K_HBOD, K_VBOD, K_SERIF, K_COUNT };
// Stages as the factors see them.
enum Stage { ST_STRAIGHT, ST_CURVE, ST_LINECURV, ST_ADJUST, ST_SERIFCURVE, ST_OUTPUT };

// Nearest multiple of p, which must not be 0: v = 130 with p = 50 gives 3 steps, so 150.
XYTYPE grid(XYTYPE v, XYTYPE p) { return p * RoundDoubleToLong(v / p); }

// State of one call. The pointers are borrowed from the caller; the stem lists, statistics, width
// tables and the two work coordinate arrays belong to the Pipe and are released with it, on an
// early error return as well.
struct Pipe {
    ZQFORMAT1 *z;
    DIAFORMAT *di;
    CURFORMAT *cu;
    LSTFORMAT *lst;
    STMFORMAT *stm;
    PARAMETERS *prm;
    UNIT_VEKT *uv;
    CurStemsStore *css;

    // lGENCUR selects the general route: 0 is off, 1 takes general curves as well as diagonals, 2
    // is the weight mode of code -43, and -1 takes diagonals alone. cutGeneral can switch it off
    // for one run, so lGENSAV keeps the value each run starts with.
    int lSERIF = 0, iAdjust = 0, lGENCUR = 0, lGENSAV = 0;
    bool curveMark = false, bboxMark = false;
    int16_t neg = 0;      // the negative code as passed (after the markers), else 0
    int16_t code = 0;     // the decoded code
    int16_t diaFunc = 0;  // -40 .. -42: 0, 1, 2
    float diaFactor = 0;
    float savX = 0, savY = 0;
    XYTYPE heights[4] = {0, 0, 0, 0}; // baseline, cap height, x-height, descender

    STEMS vstr = {}, hstr = {}, vcurv = {}, hcurv = {};
    // vg and hg are the general edge lists. vmerk and hmerk keep them as they were before straight
    // edges were merged in, and cutGeneral refills from these.
    STEMS vg = {}, hg = {}, vmerk = {}, hmerk = {};
    STEM_STATISTIC st[K_COUNT] = {};
    STEM_ADJUST adj[K_COUNT] = {};
    SHAPECOUNTER sct = {};
    // A copy of the character's ZQCOORD in which only pX and pY are arrays of its own; the others
    // are shared with z and must not be freed here.
    ZQCOORD work = {};
    bool guides = false;

    Pipe()
    {
        // Done before anything can fail, since the destructor releases all kinds, the unused serif
        // one included.
        for (int i = 0; i < K_COUNT; ++i) {
            IniSTST(&st[i]);
            IniSTADJ(&adj[i]);
        }
    }
    // The close: every work record is released, the factors set back.
    ~Pipe()
    {
        STEMS *lists[] = {&vstr, &hstr, &vcurv, &hcurv, &vg, &hg, &vmerk, &hmerk};
        for (STEMS *l : lists) {
            // spreadGeneral and adjustRun hand curve lists on with a negated count, and an error
            // return can leave it so. The sign is taken back before the list is freed.
            if (l->indNumOfSTD < 0) l->indNumOfSTD = -l->indNumOfSTD;
            FreeSTM(l);
        }
        for (int i = 0; i < K_COUNT; ++i) {
            FreeSTST(&st[i]);
            FreeSTADJ(&adj[i]);
        }
        // savX and savY are 0 unless decode has set them.
        fExCoX = savX;
        fExCoY = savY;
        // The guide lines hang on the caller's prm, which outlives this run. They are freed and
        // initialised again, so that prm keeps no pointers to freed memory.
        if (guides) {
            FreeGuideL(prm);
            IniGuideL(prm);
        }
        free(work.pX);
        free(work.pY);
    }
    // A copy would release the same lists and arrays a second time.
    Pipe(const Pipe &) = delete;
    Pipe &operator=(const Pipe &) = delete;

    // Both factors as the stage is to see them.
    void factors(Stage s) const
    {
        // A factor of 0 tells a stage not to expand. With code -20 and savX = 1.1, the straight
        // stages see 1.1 and the curve stages 0; -30 is the reverse, and -43 gives 0 to both.
        bool zero = false;
        switch (s) {
        case ST_STRAIGHT:
        case ST_ADJUST: zero = neg == -30 || neg == -43; break;
        case ST_CURVE:
        case ST_SERIFCURVE: zero = neg == -20 || neg == -43; break;
        case ST_LINECURV: zero = true; break;
        case ST_OUTPUT: break;
        }
        fExCoX = zero ? 0 : savX;
        fExCoY = zero ? 0 : savY;
    }
    bool generalRoute() const { return lGENCUR == 2 || (lGENCUR != 0 && neg == -10); }
    bool generalAtEntry() const { return lGENSAV == 2 || (lGENSAV != 0 && neg == -10); }
};

// Function code decoding into the run state (the plain driver).
void decode(Pipe &p, int16_t *psifun, XYTYPE lim[3][2])
{
    PARAMETERS *prm = p.prm;
    int16_t c = *psifun;
    // The markers are added to the code, and the larger one is removed first. 10990 becomes 990
    // and then -10, with both marks set; 9990 becomes -10 with curveMark alone. The thresholds lie
    // 43 below the round numbers, so codes down to -43 can carry a marker.
    if (c >= 9957) {
        c -= 10000;
        p.curveMark = true;
    }
    if (c >= 957) {
        c -= 1000;
        p.bboxMark = true;
    }
    if (c == -41 || c == -42) {
        p.diaFunc = (int16_t)(-40 - c);
        c = -40;
    }
    if (c < 0) {
        p.neg = c;
        if (c <= -10) {
            // From -10 down, the pixel size fields carry the two factors instead. They are read
            // out and set to 1, after which grid() rounds to whole units.
            float fx = (float)prm->xyPixelSizeX, fy = (float)prm->xyPixelSizeY;
            prm->xyPixelSizeX = prm->xyPixelSizeY = 1.0;
            // The factor of the diagonal function is kept apart and both expansion factors become
            // 0, so no other stage expands anything.
            if (c == -40) {
                p.diaFactor = fx;
                fx = fy = 0;
            }
            // The outline is measured before it is expanded, so the limits are scaled back: with
            // fx = 2 an upper limit of 4000 becomes 2000, the width that reaches 4000 once
            // doubled. Rows 1 and 2, vertical stems and serifs, follow x; row 0 follows y.
            if (c == -10) {
                if (fx > 0) {
                    for (int k : {1, 2})
                        for (int j = 0; j < 2; ++j) lim[k][j] /= fx;
                    // The line length limits serve both directions, so they are divided once, by
                    // the larger factor and when it exceeds 1. Equal factors are handled here,
                    // which is why the test for fy below is strict.
                    if (fx >= fy && fx > 1) {
                        prm->xyMinStraightLineL /= fx;
                        prm->xyStrLineOverlap /= fx;
                    }
                }
                if (fy > 0) {
                    for (int j = 0; j < 2; ++j) lim[0][j] /= fy;
                    if (p.lSERIF) {
                        prm->xySerifHeight /= fy;
                        prm->xyMaxDistToGuideline /= fy;
                    }
                    if (fy > fx && fy > 1) {
                        prm->xyMinStraightLineL /= fy;
                        prm->xyStrLineOverlap /= fy;
                    }
                }
            }
            c = 0;
            p.savX = fx;
            p.savY = fy;
        }
        // Codes -1 to -9 become their positive counterparts with adjusting switched on: -1 gives
        // 1, which later asks for GetGenCurLin. The codes from -10 down have become 0 by now.
        c = (int16_t)std::abs(c);
        p.iAdjust = p.neg != -40;
    }
    p.code = c;
    *psifun = c;
    sProgram = 1;
    if (p.neg == -10) {
        sProgram |= 2;
        // For code -10 this bit asks for diagonals without general curves. It replaces the value
        // that runPipeline chose before decoding.
        if (prm->sProgramFunction & 0x2) {
            prm->sProgramFunction &= ~0x2;
            p.lGENCUR = -1;
        }
    }
    if (p.neg == -43) p.lGENCUR = 2;
    // Comes last, since each run of the contour loop begins by restoring lGENCUR from here.
    p.lGENSAV = p.lGENCUR;
}

// The four horizontal guide lines of the adjusting modes.
int16_t adjustGuideLines(Pipe &p)
{
    PARAMETERS *prm = p.prm;
    IniGuideL(prm);
    LINES &h = prm->HGuideLines;
    h.aRNG = static_cast<RANGE_XY *>(calloc(4, sizeof(RANGE_XY)));
    h.asLineType = static_cast<int16_t *>(calloc(4, sizeof(int16_t)));
    // Set before the check, so that the close releases whichever of the two arrays was obtained.
    p.guides = true;
    if (!h.aRNG || !h.asLineType) return 1004;
    h.lArrayL = h.lNumOfLines = 4;
    const int16_t types[4] = {2, 1, 1, 2};
    for (int i = 0; i < 4; ++i) {
        h.asLineType[i] = types[i];
        h.aRNG[i].xyStart = p.heights[i];
        // xyStart is the height itself and xyEnd its place on the grid: 523 with a pixel of 50
        // gives 500.
        h.aRNG[i].xyEnd = grid(p.heights[i], prm->xyPixelSizeY);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// General edge lists from diagonal and general curve stems.

struct GenStem {
    XYTYPE x1, y1, x2, y2, x11, y11, x22, y22; // P1, P2 of edge A; P11, P22 of edge R
    XYTYPE w;
};

// Appends the two entries of one position pair (u, v) with its spread.
int16_t appendPair(STEMS *l, XYTYPE u, XYTYPE v, XYTYPE dx, XYTYPE f, bool weight, XYTYPE diff)
{
    XYTYPE lo = u < v ? u : v, hi = u < v ? v : u;
    // The middle stays fixed while the edges move. For 100 and 180 it is 140: factor 1.5 gives new
    // positions 80 and 200, while weight mode with dx = 10 gives 90 and 190.
    XYTYPE half = (hi - lo) / 2, mid = lo + half;
    if (weight) {
        lo -= diff;
        hi += diff;
        half += dx;
    } else {
        half *= f;
    }
    STEMDATA *d;
    int16_t s = AppendSTD(l, &d);
    if (s) return s;
    d->xyOldPos = lo;
    d->xyNewPos = mid - half;
    // In the general lists indAbs holds the position of the partner edge, cut to a whole number,
    // and not a list index. mergeStraight brings straight edges into the same form.
    d->indAbs = (INDEX)hi;
    if ((s = AppendSTD(l, &d))) return s;
    d->xyOldPos = hi;
    d->xyNewPos = mid + half;
    d->indAbs = (INDEX)lo;
    return 0;
}

// The spread of one axis in weight mode: a factor above 0 scales, one below
// asks for a target width (above -15000) or adds to it (below -15000).
void weightSpread(XYTYPE f, XYTYPE w, XYTYPE dA, XYTYPE *d1, XYTYPE *d2)
{
    // Turns the request into a factor and leaves in d1 and d2 the growth of one side. With w = 60,
    // f = -90 gives 90 / 60 = 1.5, so a spread of 60 becomes (90 - 60) / 2 = 15. Far below -15000
    // the change counts from -30000: -29980 asks for 60 + 20 = 80.
    if (f == 0) return;
    if (f < 0) {
        // Without a width no quotient can be formed, and the spreads stay as they came in.
        if (w == 0) return;
        XYTYPE t = f > -15000 ? -f : f < -15000 ? f + w + 30000 : dA;
        f = t / w;
    }
    *d1 = (f * *d1 - *d1) / 2;
    *d2 = (f * *d2 - *d2) / 2;
}

int16_t convertStem(Pipe &p, const GenStem &g)
{
    bool weight = p.lGENCUR == 2;
    XYTYPE ax = g.x1, ay = g.y1, bx = g.x11, by = g.y11, cx = g.x2, cy = g.y2, dx = g.x22, dy = g.y22;
    auto sq = [](XYTYPE x1, XYTYPE y1, XYTYPE x2, XYTYPE y2) { return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1); };
    // Squared distances between the ends of the two edges. They are compared with one another, so
    // no root is needed; the length ratio q below does take one.
    XYTYPE distA = sq(g.x1, g.y1, g.x11, g.y11), distB = sq(g.x1, g.y1, g.x22, g.y22);
    XYTYPE distC = sq(g.x2, g.y2, g.x11, g.y11), distD = sq(g.x2, g.y2, g.x22, g.y22);
    XYTYPE la = sq(g.x1, g.y1, g.x2, g.y2), lr = sq(g.x11, g.y11, g.x22, g.y22);
    // Degenerate edges of zero length are taken as of equal length.
    XYTYPE q = (la > 0 && lr > 0) ? std::sqrt(la / lr) : 1;
    if (q < 1) q = 1 / q;
    {
        XYTYPE xmin = std::fmin(g.x1, g.x2), xmax = std::fmax(g.x1, g.x2);
        XYTYPE ymin = std::fmin(g.y1, g.y2), ymax = std::fmax(g.y1, g.y2);
        XYTYPE px = xmax - (xmax - xmin) / q, py = ymax - (ymax - ymin) / q;
        if (distD > distA && distD > distB) cx = px, cy = py;
        if (distA > distD && distA > distC) ax = px, ay = py;
    }
    {
        XYTYPE xmin = std::fmin(g.x11, g.x22), xmax = std::fmax(g.x11, g.x22);
        XYTYPE ymin = std::fmin(g.y11, g.y22), ymax = std::fmax(g.y11, g.y22);
        XYTYPE px = xmax - (xmax - xmin) / q, py = ymax - (ymax - ymin) / q;
        if (distD > distA && distD > distC) dx = px, dy = py;
        if (distA > distD && distA > distB) bx = px, by = py;
    }
    XYTYPE dx1 = 0, dy1 = 0, dx2 = 0, dy2 = 0, diff = 0;
    if (weight) {
        XYTYPE l1, c1, s1, l2, c2, s2, d1, c11, s11, d2, c22, s22;
        vektozz(&g.x1, &g.y1, &g.x2, &g.y2, &l1, &c1, &s1);
        vektozz(&g.x11, &g.y11, &g.x22, &g.y22, &l2, &c2, &s2);
        vektozz(&g.x1, &g.y1, &g.x11, &g.y11, &d1, &c11, &s11);
        vektozz(&g.x2, &g.y2, &g.x22, &g.y22, &d2, &c22, &s22);
        // When one edge is over 1.25 times as long as the other, the two end to end directions can
        // differ widely. One direction then serves both ends: that from P1 to P11 if P11 lies
        // nearer to P1 than to P2, else that from P2 to P22.
        if (l1 > 0 && l2 > 0 && (l1 / l2 > 1.25 || l2 / l1 > 1.25)) {
            if (distC > distA) {
                c22 = c11;
                s22 = s11;
            } else {
                c11 = c22;
                s11 = s22;
            }
        }
        // Splits the width over the axes: w = 100 with cosine 0.6 and sine 0.8 gives 60 in x and
        // 80 in y.
        dx1 = std::fabs(c11 * g.w);
        dy1 = std::fabs(s11 * g.w);
        dx2 = std::fabs(c22 * g.w);
        dy2 = std::fabs(s22 * g.w);
        diff = g.w / 15000;
        weightSpread(fExCoX, g.w, d1, &dx1, &dx2);
        weightSpread(fExCoY, g.w, d1, &dy1, &dy2);
    }
    // A stem yields two pairs, so four entries, on each axis whose factor is not 0. prepareGeneral
    // reserves space by this number and cutGeneral finds stem s at entry 4 * s, so the three must
    // change together.
    int16_t s = 0;
    if (fExCoX != 0) {
        s = appendPair(&p.vg, ax, bx, dx1, fExCoX, weight, diff);
        if (!s) s = appendPair(&p.vg, cx, dx, dx2, fExCoX, weight, diff);
    }
    if (!s && fExCoY != 0) {
        s = appendPair(&p.hg, ay, by, dy1, fExCoY, weight, diff);
        if (!s) s = appendPair(&p.hg, cy, dy, dy2, fExCoY, weight, diff);
    }
    return s;
}

GenStem diaStem(const DIAFORMAT *di, INDEX i, XYTYPE w)
{
    const DIAPAR &d = di->DPAR;
    return {d.xFirstDiaA[i], d.yFirstDiaA[i], d.xSecDiaA[i], d.ySecDiaA[i],
            d.xFirstDiaR[i], d.yFirstDiaR[i], d.xSecDiaR[i], d.ySecDiaR[i], w};
}

int16_t copyList(STEMS *to, const STEMS *from)
{
    to->indNumOfSTD = 0;
    for (INDEX i = 0; i < from->indNumOfSTD; ++i) {
        STEMDATA *d;
        int16_t s = AppendSTD(to, &d);
        if (!s) s = CopySTD(d, &from->aSTD[i]);
        if (s) return s;
    }
    return 0;
}

// Runs once per character before the contour loop: it finds the general stems, converts them into
// edge pairs and saves copies of both lists.
int16_t prepareGeneral(Pipe &p)
{
    int16_t s = 0;
    if (p.lGENCUR != 2 && (s = GetDiaStem(p.z, p.uv, p.di))) return s;
    if (p.lGENCUR == 1 || p.lGENCUR == 2) {
        if ((s = GetGenCurLin(p.z, p.uv, p.cu))) return s;
    } else {
        // Counts left from an earlier character would otherwise enter the capacity here and the
        // final record in fstemrec.
        p.cu->CPAR.NumOfStems = 0;
        p.cu->LPAR.NumOfHStems = p.cu->LPAR.NumOfVStems = p.cu->LPAR.NumOfDStems = 0;
    }
    const CURPAR &cp = p.cu->CPAR;
    const LINPAR &lp = p.cu->LPAR;
    INDEX stems = cp.NumOfStems + lp.NumOfVStems + lp.NumOfHStems + lp.NumOfDStems + p.di->DPAR.NumOfStems;
    // convertStem reads the globals, so they must hold the factors of this run before any stem is
    // converted.
    fExCoX = p.savX;
    fExCoY = p.savY;
    // Room for the straight edges that adjustRun merges in later, plus four entries per general
    // stem if the axis is expanded.
    INDEX vcap = p.sct.indNumOfVertStrLines + (fExCoX != 0 ? 4 * stems : 0);
    INDEX hcap = p.sct.indNumOfHorizStrLines + (fExCoY != 0 ? 4 * stems : 0);
    if ((s = AllocSTM(&p.vg, vcap)) || (s = AllocSTM(&p.hg, hcap)) || (s = AllocSTM(&p.vmerk, vcap)) ||
        (s = AllocSTM(&p.hmerk, hcap)))
        return 1004;
    XYTYPE w = 0;
    if (fExCoX != 0 || fExCoY != 0) {
        if (p.lGENCUR != -1) {
            for (INDEX i = 0; i < cp.NumOfStems && !s; ++i)
                s = convertStem(p, {cp.xFirstCurveA[i], cp.yFirstCurveA[i], cp.xSecCurveA[i], cp.ySecCurveA[i],
                                    cp.xFirstCurveR[i], cp.yFirstCurveR[i], cp.xSecCurveR[i], cp.ySecCurveR[i],
                                    w = cp.StemWidth[i]});
            for (INDEX i = 0; i < lp.NumOfVStems && !s; ++i)
                s = convertStem(p, {lp.xVFirstCurveA[i], lp.yVFirstCurveA[i], lp.xVSecCurveA[i], lp.yVSecCurveA[i],
                                    lp.xVFirstCurveR[i], lp.yVFirstCurveR[i], lp.xVSecCurveR[i], lp.yVSecCurveR[i],
                                    w = lp.VStemWidth[i]});
            for (INDEX i = 0; i < lp.NumOfHStems && !s; ++i)
                s = convertStem(p, {lp.xHFirstCurveA[i], lp.yHFirstCurveA[i], lp.xHSecCurveA[i], lp.yHSecCurveA[i],
                                    lp.xHFirstCurveR[i], lp.yHFirstCurveR[i], lp.xHSecCurveR[i], lp.yHSecCurveR[i],
                                    w = lp.HStemWidth[i]});
            for (INDEX i = 0; i < lp.NumOfDStems && !s; ++i)
                s = convertStem(p, {lp.xDFirstCurveA[i], lp.yDFirstCurveA[i], lp.xDSecCurveA[i], lp.yDSecCurveA[i],
                                    lp.xDFirstCurveR[i], lp.yDFirstCurveR[i], lp.xDSecCurveR[i], lp.yDSecCurveR[i],
                                    w = lp.DStemWidth[i]});
        }
        // A diagonal stem carries no width: the width converted before it.
        for (INDEX i = 0; i < p.di->DPAR.NumOfStems && !s; ++i) s = convertStem(p, diaStem(p.di, i, w));
        if (s) return s;
    }
    if ((s = copyList(&p.vmerk, &p.vg)) || (s = copyList(&p.hmerk, &p.hg))) return s;
    // No diagonal gave an edge, so the whole character goes back to the plain route. lGENSAV is
    // cleared too, or the next run would switch the general route on again.
    if (p.lGENCUR == -1 && p.vg.indNumOfSTD == 0 && p.hg.indNumOfSTD == 0) {
        FreeSTM(&p.vg);
        FreeSTM(&p.hg);
        FreeSTM(&p.vmerk);
        FreeSTM(&p.hmerk);
        p.lGENCUR = p.lGENSAV = 0;
    }
    return 0;
}

// Expansion of diagonal stems: the general lists keep the stems inside the
// run's bounding box.
int16_t cutGeneral(Pipe &p, RANGE_IND points)
{
    // Rebuilds both general lists for one run from the saved copies, which also removes the
    // straight edges of the run before. Each stem is a block of four entries in the same order as
    // the diagonal stems, since this route converts nothing else.
    XYTYPE x0, x1, y0, y1;
    INDEX n = points.indEnd - points.indStart + 1;
    ZqlGetXYMinMax(p.z->ZQC.pX + points.indStart, n, &x0, &x1);
    ZqlGetXYMinMax(p.z->ZQC.pY + points.indStart, n, &y0, &y1);
    const DIAPAR &d = p.di->DPAR;
    STEMS *lists[2][2] = {{&p.hg, &p.hmerk}, {&p.vg, &p.vmerk}};
    for (auto &l : lists) {
        STEMS *g = l[0], *m = l[1];
        g->indNumOfSTD = 0;
        for (INDEX s = 0; s < m->indNumOfSTD / 4 && s < d.NumOfStems; ++s) {
            XYTYPE xs[4] = {d.xFirstDiaA[s], d.xSecDiaA[s], d.xFirstDiaR[s], d.xSecDiaR[s]};
            XYTYPE ys[4] = {d.yFirstDiaA[s], d.ySecDiaA[s], d.yFirstDiaR[s], d.ySecDiaR[s]};
            bool inside = true;
            // All four end points must lie in the box, its border included, or the whole stem is
            // left out of this run.
            for (int i = 0; i < 4; ++i)
                inside = inside && xs[i] >= x0 && xs[i] <= x1 && ys[i] >= y0 && ys[i] <= y1;
            if (!inside) continue;
            for (int i = 0; i < 4; ++i) {
                STEMDATA *e;
                int16_t st = AppendSTD(g, &e);
                if (!st) st = CopySTD(e, &m->aSTD[4 * s + i]);
                if (st) return st;
            }
        }
    }
    // With no diagonal in this run it is adjusted along the plain route; the contour loop restores
    // lGENCUR for the next one.
    if (p.vg.indNumOfSTD == 0 && p.hg.indNumOfSTD == 0) p.lGENCUR = 0;
    return 0;
}

// ---------------------------------------------------------------------------
// Adjusting stages of one contour run.

// Straight edges into a general list, one place per relative partner.
int16_t mergeStraight(STEMS *g, const STEMS *str, float f)
{
    // Entries below m are the general edges already present. The closing loop starts at m so that
    // they stay untouched.
    INDEX m = g->indNumOfSTD;
    for (INDEX i = 0; i < str->indNumOfSTD; ++i) {
        const STEMDATA &e = str->aSTD[i];
        STEMDATA *d;
        int16_t s = AppendSTD(g, &d);
        if (!s) s = CopySTD(d, &e);
        if (s) return s;
        if (f == 0) continue;
        // Replaces the list index by the partner's position, because the indices of str lose their
        // meaning in the merged and sorted list.
        if ((e.sInfo & SI_RELATIVE) && e.indAbs >= 0 && e.indAbs < str->indNumOfSTD)
            d->indAbs = (INDEX)str->aSTD[e.indAbs].xyOldPos;
        for (int16_t r = 0; r < e.sNumOfRel; ++r) {
            // The first partner uses the entry already appended. An edge with three relatives ends
            // up with three entries, differing in indAbs.
            if (r > 0) {
                if ((s = AppendSTD(g, &d)) || (s = CopySTD(d, &e))) return s;
            }
            INDEX ri = e.aindRel[r];
            if (ri >= 0 && ri < str->indNumOfSTD) d->indAbs = (INDEX)str->aSTD[ri].xyOldPos;
        }
    }
    // Edges without any partner are marked, with a value in indAbs that stands for no position.
    for (INDEX i = m; i < g->indNumOfSTD; ++i) {
        STEMDATA &d = g->aSTD[i];
        if (!(d.sInfo & SI_RELATIVE) && d.sNumOfRel == 0) {
            d.sInfo |= SI_WORK;
            d.indAbs = -999999;
        }
    }
    return 0;
}

// Spreads one general list by its axis factor, rounds it and takes the
// matching curve extremes out of their stems.
int16_t spreadGeneral(STEMS *g, STEMS *curv, XYTYPE pixel, bool vert)
{
    // corrmul takes its factors from the globals, so the other axis is set to 0 for the call. Both
    // are put back before the status is looked at, so an error return leaves them right as well.
    float keepX = fExCoX, keepY = fExCoY;
    if (vert)
        fExCoY = 0;
    else
        fExCoX = 0;
    int16_t s = corrmul(g);
    fExCoX = keepX;
    fExCoY = keepY;
    if (s) return s;
    for (INDEX i = 0; i < g->indNumOfSTD; ++i) {
        STEMDATA &e = g->aSTD[i];
        e.xyNewPos = grid(e.xyNewPos, pixel);
        for (INDEX c = 0; c < curv->indNumOfSTD; ++c) {
            STEMDATA &k = curv->aSTD[c];
            // A curve extreme at exactly the old position of a general edge must not follow a stem
            // partner as well. It is made absolute, and its former partner loses the link.
            if (k.xyOldPos != e.xyOldPos) continue;
            k.sInfo |= SI_ABSOLUTE;
            if (k.sInfo & SI_RELATIVE) {
                k.sInfo &= ~SI_RELATIVE;
                if (k.indAbs >= 0 && k.indAbs < curv->indNumOfSTD) {
                    curv->aSTD[k.indAbs].sNumOfRel = 0;
                    curv->aSTD[k.indAbs].sInfo &= ~SI_HASREL;
                }
            }
        }
    }
    // The negated count is a mark that travels with the list to AdjCurves. adjustRun turns the
    // sign once more if curveMark is set and lGENCUR is not above 0.
    curv->indNumOfSTD = -curv->indNumOfSTD;
    return 0;
}

// Edges whose extents overlap keep their order: a crossed pair moves the
// upper edge and all after it up by the difference plus 2.
void repairOrder(STEMS *l)
{
    STEMDATA *e = l->aSTD;
    for (INDEX i = 0; i + 1 < l->indNumOfSTD; ++i) {
        XYTYPE lo = std::fmin(e[i].RNG_XY.xyStart, e[i].RNG_XY.xyEnd);
        XYTYPE hi = std::fmax(e[i].RNG_XY.xyStart, e[i].RNG_XY.xyEnd);
        XYTYPE a = e[i + 1].RNG_XY.xyStart, b = e[i + 1].RNG_XY.xyEnd;
        // True when the extents overlap or touch, also when the next edge encloses this one: 0 to
        // 1000 reaches 400 to 500. Edges beside each other without overlap may cross freely.
        bool reaches = (a >= lo || b >= lo) && (a <= hi || b <= hi);
        if (!reaches || !(e[i].xyNewPos > e[i + 1].xyNewPos)) continue;
        // New positions 310 and 300 give a shift of 12, so the upper edge lands at 312. The later
        // edges move along and keep their distances from it.
        XYTYPE shift = RoundDoubleToLong(e[i].xyNewPos - e[i + 1].xyNewPos + 2.0);
        for (INDEX j = i + 1; j < l->indNumOfSTD; ++j) e[j].xyNewPos += shift;
    }
}

// Reads the unmoved outline in z and writes to the work arrays. For an empty list the axis keeps
// the coordinates that runPipeline copied there.
void fitPoints(Pipe &p, const STEMS *v, const STEMS *h, RANGE_IND points)
{
    const ZQCOORD &zq = p.z->ZQC;
    if (v->indNumOfSTD > 0) ShtFitInterval(zq.pX, zq.pY, v, p.work.pX, points);
    if (h->indNumOfSTD > 0) ShtFitInterval(zq.pY, zq.pX, h, p.work.pY, points);
}

// The relative of edge i with the longest extent (the later one on a tie).
INDEX longestRelative(const STEMS *l, INDEX i)
{
    const STEMDATA &d = l->aSTD[i];
    // Stays -1 for an edge without relatives, which the caller has to check.
    INDEX best = -1;
    XYTYPE len = -1;
    for (int16_t r = 0; r < d.sNumOfRel; ++r) {
        const STEMDATA &e = l->aSTD[d.aindRel[r]];
        XYTYPE x = std::fabs(e.RNG_XY.xyEnd - e.RNG_XY.xyStart);
        if (x >= len) {
            len = x;
            best = d.aindRel[r];
        }
    }
    return best;
}

// Moves one run: new edge positions first, then clean-up of the stems, then the points between the
// edges, then serifs and curves. Results collect in p.work and reach the outline at the very end.
int16_t adjustRun(Pipe &p, RANGE_IND conts, RANGE_IND points)
{
    ZQFORMAT1 *z = p.z;
    PARAMETERS *prm = p.prm;
    XYTYPE px = prm->xyPixelSizeX, py = prm->xyPixelSizeY;
    int b = p.bboxMark ? 1 : 0;
    int16_t s;
    p.factors(ST_ADJUST);
    const CHAR_HEAD &h = z->CHHD;
    if ((s = chabrel(b, p.neg, &z->ZQC, &p.vstr, px, h.Xmin, h.Xmax)) ||
        (s = chabrel(b, p.neg, &z->ZQC, &p.hstr, py, h.Ymin, h.Ymax)) ||
        (s = chabrel(b, p.neg, &z->ZQC, &p.vcurv, px, h.Xmin, h.Xmax)) ||
        (s = chabrel(b, p.neg, &z->ZQC, &p.hcurv, py, h.Ymin, h.Ymax)))
        return s;
    STEMDATA *v = p.vstr.aSTD;
    // In serif mode with x expansion, vertical edges without a partner are marked here for
    // DeleteStems further down.
    if (fExCoX > 0 && p.lSERIF && p.neg != -43)
        for (INDEX i = 0; i < p.vstr.indNumOfSTD; ++i)
            if (!(v[i].sInfo & (SI_RELATIVE | SI_HASREL))) v[i].sInfo |= SI_DELETED;
    // The two extra steps for vertical stems are confined to code -10 on a character of one
    // contour, without serifs or general curves.
    bool single = fExCoX > 0 && !p.lSERIF && p.lGENCUR <= 0 && p.neg == -10 && z->CTDR.NumOfConts == 1;
    if (single) {
        // A relative lying on a lone edge's line is handed to that edge.
        for (INDEX i = 0; i < p.vstr.indNumOfSTD; ++i) {
            if (v[i].sNumOfRel < 2) continue;
            bool done = false;
            for (int16_t r = 0; r < v[i].sNumOfRel && !done; ++r) {
                INDEX ri = v[i].aindRel[r];
                for (INDEX k = 0; k < p.vstr.indNumOfSTD; ++k) {
                    if ((v[k].sInfo & SI_RELATIVE) || v[k].xyOldPos != v[ri].xyOldPos) continue;
                    // The relative becomes free and takes the new position of the edge on its
                    // line, so both stay in line. The search then stops for edge i, whose list of
                    // relatives has just changed.
                    DelRelative(ri, &p.vstr);
                    v[ri].sInfo &= ~(SI_DELETED | SI_RELATIVE | SI_ABSOLUTE);
                    v[ri].xyNewPos = v[k].xyNewPos;
                    done = true;
                    break;
                }
            }
        }
    }
    if (p.vstr.indNumOfSTD > 0) DeleteStems(z, &p.vstr, prm, px, 1);
    if (p.hstr.indNumOfSTD > 0) DeleteStems(z, &p.hstr, prm, py, 0);
    v = p.vstr.aSTD;
    if (single) {
        // Centring of an edge that stayed in place between its relatives.
        for (INDEX i = 0; i < p.vstr.indNumOfSTD; ++i) {
            if ((v[i].sInfo & SI_RELATIVE) || v[i].sNumOfRel < 1) continue;
            INDEX r = longestRelative(&p.vstr, i);
            // Applies to an edge that moved by less than one unit, so that its relative took the
            // whole change in width.
            if (r < 0 || std::fabs(v[i].xyOldPos - v[i].xyNewPos) >= 1) continue;
            XYTYPE A = std::fabs(v[i].xyOldPos - v[r].xyOldPos), B = std::fabs(v[i].xyNewPos - v[r].xyNewPos);
            // Half the change goes to each side. Edge 200 with relative 300 moved to 200 and 330
            // gives (100 - 130) / 2 = -15, so 185 and 315, with the middle at 250 as before. The
            // sign turns when the edge lies above its relative.
            XYTYPE shift = (A - B) / 2;
            if (v[i].xyOldPos > v[r].xyOldPos) shift = -shift;
            for (int16_t k = 0; k < v[i].sNumOfRel; ++k) {
                STEMDATA &e = v[v[i].aindRel[k]];
                e.xyNewPos = grid(e.xyNewPos + shift, px);
            }
            v[i].xyNewPos = grid(v[i].xyNewPos + shift, px);
        }
    }
    if (p.generalRoute()) {
        if ((s = mergeStraight(&p.hg, &p.hstr, fExCoY)) || (s = mergeStraight(&p.vg, &p.vstr, fExCoX)) ||
            (s = SortSTM(&p.hg)) || (s = SortSTM(&p.vg)))
            return s;
        // Code -43 skips the spreading, as appendPair has already set the new positions from the
        // wanted weight.
        if (fExCoX != 0 && p.neg != -43 && (s = spreadGeneral(&p.vg, &p.vcurv, px, true))) return s;
        if (fExCoY != 0 && p.neg != -43 && (s = spreadGeneral(&p.hg, &p.hcurv, py, false))) return s;
        if ((s = SortSTM(&p.hg)) || (s = SortSTM(&p.vg))) return s;
        fitPoints(p, &p.vg, &p.hg, points);
    } else {
        // The plain route checks the edge order before fitting, since points placed between
        // crossed edges would fold the outline.
        repairOrder(&p.hstr);
        repairOrder(&p.vstr);
        fitPoints(p, &p.vstr, &p.hstr, points);
    }
    p.factors(ST_SERIFCURVE);
    if (p.lGENCUR <= 0 && p.curveMark) {
        p.hcurv.indNumOfSTD = -p.hcurv.indNumOfSTD;
        p.vcurv.indNumOfSTD = -p.vcurv.indNumOfSTD;
    }
    if (p.lSERIF && (s = ShtAddSerifsToChar(z, &p.work, conts, prm))) return s;
    if ((s = AdjCurves(&p.hcurv, &p.vcurv, &p.st[K_HCURV], &p.st[K_VCURV], &p.adj[K_HCURV], &p.adj[K_VCURV], prm, z,
                       conts, points, &p.work)))
        return s;
    p.factors(ST_OUTPUT);
    // Written back last, because the steps above still read the original coordinates from z.
    for (INDEX j = points.indStart; j <= points.indEnd; ++j) {
        z->ZQC.pX[j] = p.work.pX[j];
        z->ZQC.pY[j] = p.work.pY[j];
    }
    return 0;
}

// ---------------------------------------------------------------------------

int16_t appendCurStem(CurStems *cs, int32_t a, int32_t r)
{
    // Kept in a separate pointer until it is known to be valid; on failure the old array and its
    // count stay usable.
    CurStemInfo *grown =
        static_cast<CurStemInfo *>(realloc(cs->csi, (size_t)(cs->numCurStems + 1) * sizeof(CurStemInfo)));
    if (!grown) return 1004;
    cs->csi = grown;
    cs->csi[cs->numCurStems].IndAbsExtr = a;
    cs->csi[cs->numCurStems].IndRelExtr = r;
    ++cs->numCurStems;
    return 0;
}

int16_t storeCurStems(const STEMS *stm, CurStems *cs)
{
    for (INDEX i = 0; i < stm->indNumOfSTD; ++i) {
        const STEMDATA &d = stm->aSTD[i];
        // An edge with several relatives is no clear pair and is not stored, nor is one without
        // any.
        if (d.sNumOfRel != 1) continue;
        int16_t s = appendCurStem(cs, d.RNG_IND.indStart, stm->aSTD[d.aindRel[0]].RNG_IND.indStart);
        if (s) return s;
    }
    return 0;
}

// Drives one character. The stages share the lists in p, so their order is fixed: straight edges
// and curve stems must be complete before lines are paired with curves, and adjusting needs all of
// these. Any non-zero status ends the run, with the destructor of p cleaning up.
int16_t runPipeline(int16_t *psifun, ZQFORMAT1 *z, DIAFORMAT *di, CURFORMAT *cu, LSTFORMAT *lst, STMFORMAT *stm,
                    PARAMETERS *prm, UNIT_VEKT *uv, const float *pfguid, CurStemsStore *pCSS)
{
    Pipe p;
    p.z = z;
    p.di = di;
    p.cu = cu;
    p.lst = lst;
    p.stm = stm;
    p.prm = prm;
    p.uv = uv;
    p.css = pCSS;
    bool kyt = pCSS != nullptr;
    fExCoX = fExCoY = 0;

    // Serif mode arrives as a negative point count.
    if (z->CHHD.TotalDigs < 0) {
        // The sign is removed at once, as the later stages use the value as a plain count.
        z->CHHD.TotalDigs = -z->CHHD.TotalDigs;
        prm->sProgramFunction |= 0x100;
        p.lSERIF = 1;
    }
    // The bit works in reverse: a clear bit asks for general curves. It is set here, so a second
    // call with the same prm does not ask for them again unless the caller clears it.
    if (!(prm->sProgramFunction & 0x4)) {
        prm->sProgramFunction |= 0x4;
        p.lGENCUR = 1;
    }
    // The width limits are given for a body of 15000 and scaled from there: a body of 1000 turns
    // 4000 into about 267.
    float f = (float)(prm->xyBodySize / 15000);
    XYTYPE lim[3][2] = {{100 * f, 4000 * f}, {100 * f, 4000 * f}, {100 * f, 2000 * f}}; // H, V, serifs
    if (p.lSERIF && pfguid) {
        for (int i = 0; i < 4; ++i) p.heights[i] = pfguid[i];
        if (p.heights[3] > 0) p.heights[3] = -p.heights[3];
    }
    int16_t s = 0;
    if (kyt) {
        // The autohinting driver decodes only the markers, which change nothing.
        sProgram = 1;
        p.lGENSAV = p.lGENCUR;
    } else {
        decode(p, psifun, lim);
    }
    if (p.iAdjust) {
        INDEX n = z->ZQC.NumOfPoints > 0 ? z->ZQC.NumOfPoints : 1;
        // The struct copy briefly points to the character's own arrays. No return may come between
        // here and the two allocations, or the destructor would free the arrays of z.
        p.work = z->ZQC;
        p.work.pX = static_cast<XYTYPE *>(calloc((size_t)n, sizeof(XYTYPE)));
        p.work.pY = static_cast<XYTYPE *>(calloc((size_t)n, sizeof(XYTYPE)));
        if (!p.work.pX || !p.work.pY) return 1004;
        if ((s = adjustGuideLines(p))) return s;
    }
    // fillstm appends run after run, so both totals must start at 0.
    lst->LSNUM.NumOfStHor = 0;
    lst->LSNUM.NumOfStVer = 0;
    // The serif kind is last in the enum, so leaving out the seventh entry skips exactly that one.
    int nst = p.lSERIF ? 7 : 6;
    for (int i = 0; i < nst && !s; ++i) s = AllocSTST(&p.st[i]);
    if (s) return s;
    // Maps each kind to its row of lim: horizontal, vertical or serif.
    const int axis[K_COUNT] = {0, 1, 0, 1, 0, 1, 2};
    for (int i = 0; i < nst && !s; ++i) s = FilSTADJ(&p.adj[i], lim[axis[i]][0], lim[axis[i]][1]);
    if (s) return s;
    int16_t pf = prm->sProgramFunction;
    SetSTR(&prm->STR_HL, &p.adj[K_HSTR], pf);
    SetSTR(&prm->STR_VL, &p.adj[K_VSTR], pf);
    SetSTR(&prm->STR_HC, &p.adj[K_HCURV], pf);
    SetSTR(&prm->STR_VC, &p.adj[K_VCURV], pf);
    SetSTR(&prm->STR_HB, &p.adj[K_HBOD], pf);
    SetSTR(&prm->STR_VB, &p.adj[K_VBOD], pf);
    if (p.lSERIF) SetSTR(&prm->STR_SR, &p.adj[K_SERIF], pf);
    prm->xyXBorder = (z->CHHD.Xmax - z->CHHD.Xmin) / 2;
    CONT_HEAD &ct = z->CTDR;
    ct.NumOfContGroups = 1;
    ct.pLastContOfGroup[0] = ct.NumOfConts - 1;
    if (z->CHHD.TotalDigs <= 1 || ct.NumOfConts <= 0) return 0;
    if (p.iAdjust) prm->sProgramFunction |= (int16_t)0x8000;

    ShtIniSCT(&p.sct);
    ShtSearchCurveExtremes(z, prm, &p.sct);
    ShtSearchStraightLines(z, &p.sct, prm);
    if (p.lSERIF) {
        if ((s = ManageSerifs(z, prm, &p.st[K_SERIF], &p.sct))) return s;
        ZqlCorrectAllStartPoints(&z->ZQC, &z->CTDR);
    }
    // The lists are sized by the counts of the scans just made, so this cannot move ahead of them.
    if ((s = AllocSTM(&p.vstr, p.sct.indNumOfVertStrLines)) || (s = AllocSTM(&p.hstr, p.sct.indNumOfHorizStrLines)) ||
        (s = AllocSTM(&p.vcurv, p.sct.indNumOfXCurvExtr)) || (s = AllocSTM(&p.hcurv, p.sct.indNumOfYCurvExtr)))
        return s;
    if (p.iAdjust && p.lSERIF && (s = RoundSerifsToGrid(z, prm, &p.st[K_SERIF], &p.adj[K_SERIF]))) return s;
    if (p.generalRoute() && (s = prepareGeneral(p))) return s;

    INDEX first = 0;
    for (INDEX k = 0; k < ct.NumOfConts; ++k) {
        p.lGENCUR = p.lGENSAV;
        bool last = k == ct.NumOfConts - 1;
        // A run closes where the next contour is an outer one: outer, inner, outer gives the runs
        // 0 to 1 and 2 to 2. The weight mode, and code -10 with general curves, take the whole
        // character as one run, because their edge lists are not split by contour.
        if (!last && (p.lGENCUR == 2 || (p.lGENCUR == 1 && p.neg == -10) || !(ct.pContInfo[k + 1] & CONT_OUTER)))
            continue;
        RANGE_IND conts = {first, k};
        RANGE_IND a, b;
        ZqlGetStartEndOfCont(ct.pContEnd, first, &a);
        ZqlGetStartEndOfCont(ct.pContEnd, k, &b);
        RANGE_IND points = {a.indStart, b.indEnd};
        first = k + 1;
        if (p.neg == -10 && p.lGENCUR == -1 && (s = cutGeneral(p, points))) return s;
        // Starts the work arrays from the current outline, so that points which no stage moves are
        // written back unchanged.
        if (p.iAdjust) {
            memcpy(p.work.pX + points.indStart, z->ZQC.pX + points.indStart,
                   (size_t)(points.indEnd - points.indStart + 1) * sizeof(XYTYPE));
            memcpy(p.work.pY + points.indStart, z->ZQC.pY + points.indStart,
                   (size_t)(points.indEnd - points.indStart + 1) * sizeof(XYTYPE));
        }
        RANGE_XY vbox;
        ZqlGetXYMinMax(z->ZQC.pY + points.indStart, points.indEnd - points.indStart + 1, &vbox.xyStart,
                       &vbox.xyEnd);
        p.factors(ST_STRAIGHT);
        s = StraightStems(z, prm, &p.st[K_VSTR], &p.st[K_HSTR], &p.adj[K_VSTR], &p.adj[K_HSTR], &p.vstr, &p.hstr,
                          conts, points, vbox);
        // Set after the first StraightStems call. It also lifts the rule in CheckLinCurv that a
        // stem may not be wider than its line is long.
        prm->sProgramFunction |= 0x10;
        if (s) return s;
        p.factors(ST_CURVE);
        if ((s = CurveStems(z, &p.vcurv, &p.hcurv, prm, conts, points))) return s;
        if (kyt) {
            if ((s = storeCurStems(&p.vcurv, &pCSS->Vert))) return s;
            if ((s = storeCurStems(&p.hcurv, &pCSS->Hori))) return s;
        }
        p.factors(ST_LINECURV);
        if ((s = LineCurv(&p.vstr, &p.vcurv, z, prm, 1, points, p.iAdjust, &p.adj[K_VBOD], &p.st[K_VBOD])))
            return s;
        if ((s = LineCurv(&p.hstr, &p.hcurv, z, prm, 0, points, p.iAdjust, &p.adj[K_HBOD], &p.st[K_HBOD])))
            return s;
        p.factors(ST_OUTPUT);
        if (p.iAdjust && (s = adjustRun(p, conts, points))) return s;
        // Comes after adjustRun, so the lists receive the moved coordinates, and before the resets
        // below, which give the next run empty lists.
        fillstm(z, lst, &p.hstr, &p.vstr);
        SetLineCurveStems(&z->ZQC, &p.hstr, &p.hcurv, prm->xyYBorder, 0);
        SetLineCurveStems(&z->ZQC, &p.vstr, &p.vcurv, prm->xyXBorder, 1);
        IniSTM(&p.hstr);
        IniSTM(&p.vstr);
        IniSTM(&p.hcurv);
        IniSTM(&p.vcurv);
    }
    p.factors(ST_OUTPUT);
    // Diagonals are looked for here unless the general route has already done so. If cutGeneral
    // switched that route off for the last run, they are found anew on the adjusted outline.
    if (p.lGENCUR == 0 && (s = GetDiaStem(z, uv, di))) return s;
    if (p.code == 1) s = GetGenCurLin(z, uv, cu);
    if (p.code == 2) s = GetGenCurStem(z, uv, cu);
    if (p.code == 3) s = GetGenLin(z, uv, cu);
    if (s) return s;
    fstemrec(z, cu, di, lst, stm);
    // Needs the finished record, so it follows fstemrec. The function number and factor go over by
    // pointer, and the status of ecdiag becomes the result.
    if (p.neg == -40 && p.diaFactor != 0 && stm->STNUM.NumOfStDia > 0) {
        XEC_INT func = p.diaFunc, st = 0;
        XEC_REAL fact = p.diaFactor;
        ecdiag(&func, &fact, z, stm, &st);
        return (int16_t)st;
    }
    return 0;
}

} // namespace

// The plain entry: without a store, the function code is decoded and the adjusting modes are
// available.
int16_t GetStem(int16_t *psifun, ZQFORMAT1 *z, DIAFORMAT *di, CURFORMAT *cu, LSTFORMAT *lst, STMFORMAT *st,
                PARAMETERS *prm, UNIT_VEKT *uv, const float *pfguid, const int32_t *)
{
    return runPipeline(psifun, z, di, cu, lst, st, prm, uv, pfguid, nullptr);
}

// With a store the code in *psifun is neither read nor changed, so nothing is adjusted; the curve
// stems of each run are appended to pCSS instead. A null pCSS makes this the same as GetStem.
int16_t GetStem_kyt(int16_t *psifun, ZQFORMAT1 *z, DIAFORMAT *di, CURFORMAT *cu, LSTFORMAT *lst, STMFORMAT *st,
                    PARAMETERS *prm, UNIT_VEKT *uv, const float *pfguid, const int32_t *, CurStemsStore *pCSS)
{
    return runPipeline(psifun, z, di, cu, lst, st, prm, uv, pfguid, pCSS);
}
