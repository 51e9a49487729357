// Stem recognition pipeline: the shape scans over the whole character, then
// the stem stages contour run by contour run (an outer contour with the inner
// contours that follow it), then the output record.
#include <cmath>
#include <cstdlib>

#include "stemfind.h"

int16_t sProgram = 0;
float fExCoX = 0, fExCoY = 0;

// runPipeline clears fExCoX and fExCoY itself but leaves sProgram at 1 when it returns; this call
// sets it back to 0.
void StemFinderReset(void)
{
    sProgram = 0;
    fExCoX = fExCoY = 0;
}

int16_t GetDiaStem(ZQFORMAT1 *, UNIT_VEKT *, DIAFORMAT *di)
{
    // Diagonal stems are not searched yet: the record stays empty.
    di->DPAR.NumOfStems = 0;
    return 0;
}

namespace {

// Owns the work lists of one runPipeline call, so an early return releases them too. The
// constructor initialises all seven kinds before anything is allocated, because the destructor
// goes over all of them, filled or not.
struct RunLists {
    STEMS vstr = {}, hstr = {}, vcurv = {}, hcurv = {};
    STEM_STATISTIC st[7] = {};
    STEM_ADJUST adj[7] = {};
    RunLists()
    {
        for (int i = 0; i < 7; ++i) {
            IniSTST(&st[i]);
            IniSTADJ(&adj[i]);
        }
    }
    ~RunLists()
    {
        FreeSTM(&vstr);
        FreeSTM(&hstr);
        FreeSTM(&vcurv);
        FreeSTM(&hcurv);
        for (int i = 0; i < 7; ++i) {
            FreeSTST(&st[i]);
            FreeSTADJ(&adj[i]);
        }
    }
};
// Statistics and width tables by kind.
enum { K_HSTR, K_VSTR, K_HCURV, K_VCURV, K_HBOD, K_VBOD, K_SERIF };

int16_t appendCurStem(CurStems *cs, int32_t a, int32_t r)
{
    CurStemInfo *grown =
        static_cast<CurStemInfo *>(realloc(cs->csi, (size_t)(cs->numCurStems + 1) * sizeof(CurStemInfo)));
    // cs->csi is replaced only after this check, so the pairs stored so far survive a failed
    // realloc.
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
        // Stems with exactly one partner are kept, as a pair of start indices; if both partners
        // name each other, the pair is stored from both sides.
        if (d.sNumOfRel != 1) continue;
        int16_t s = appendCurStem(cs, d.RNG_IND.indStart, stm->aSTD[d.aindRel[0]].RNG_IND.indStart);
        if (s) return s;
    }
    return 0;
}

int16_t runPipeline(int16_t *psifun, ZQFORMAT1 *z, DIAFORMAT *di, CURFORMAT *cu, LSTFORMAT *lst, STMFORMAT *stm,
                    PARAMETERS *prm, UNIT_VEKT *uv, const float *, CurStemsStore *pCSS)
{
    bool kyt = pCSS != nullptr;
    // Serif mode arrives as a negative point count.
    if (z->CHHD.TotalDigs < 0) {
        z->CHHD.TotalDigs = -z->CHHD.TotalDigs;
        prm->sProgramFunction |= 0x100;
    }
    int lGENCUR = 0;
    if (!(prm->sProgramFunction & 0x4)) {
        prm->sProgramFunction |= 0x4;
        lGENCUR = 1;
    }
    fExCoX = fExCoY = 0;
    // The limits scale with the body size: at 15000, f is 1 and lo and hi are 100 and 4000; at
    // 30000 they double.
    float f = (float)(prm->xyBodySize / 15000);
    XYTYPE lo = 100 * f, hi = 4000 * f;

    // Function code: the curve and bounding-box markers, then the stem codes.
    int16_t code = *psifun;
    // Both steps can apply: 11005 becomes 1005 and then 5, while 960 becomes -40. Without a store
    // a negative result is refused; with one it is let through and *psifun stays as it came.
    if (code >= 9957) code -= 10000;
    if (code >= 957) code -= 1000;
    if (!kyt) {
        if (code < 0) return 1012; // adjusting and expansion codes are not available
        *psifun = code;
    }
    sProgram = 1;
    (void)lGENCUR;

    RunLists L;
    lst->LSNUM.NumOfStHor = 0;
    lst->LSNUM.NumOfStVer = 0;
    int16_t s = 0;
    // The first six kinds are set up here; K_SERIF stays as the constructor left it.
    for (int i = 0; i < 6 && !s; ++i) s = AllocSTST(&L.st[i]);
    if (s) return s;
    XYTYPE lims[6][2] = {{lo, hi}, {lo, hi}, {lo, hi}, {lo, hi}, {lo, hi}, {lo, hi}};
    for (int i = 0; i < 6 && !s; ++i) s = FilSTADJ(&L.adj[i], lims[i][0], lims[i][1]);
    if (s) return s;
    int16_t pf = prm->sProgramFunction;
    SetSTR(&prm->STR_HL, &L.adj[K_HSTR], pf);
    SetSTR(&prm->STR_VL, &L.adj[K_VSTR], pf);
    SetSTR(&prm->STR_HC, &L.adj[K_HCURV], pf);
    SetSTR(&prm->STR_VC, &L.adj[K_VCURV], pf);
    SetSTR(&prm->STR_HB, &L.adj[K_HBOD], pf);
    SetSTR(&prm->STR_VB, &L.adj[K_VBOD], pf);
    prm->xyXBorder = (z->CHHD.Xmax - z->CHHD.Xmin) / 2;
    CONT_HEAD &ct = z->CTDR;
    ct.NumOfContGroups = 1;
    ct.pLastContOfGroup[0] = ct.NumOfConts - 1;
    // Returns success with both counts in lst at 0, but di, cu and stm are not written.
    if (z->CHHD.TotalDigs <= 1 || ct.NumOfConts <= 0) return 0;

    SHAPECOUNTER sct;
    ShtIniSCT(&sct);
    ShtSearchCurveExtremes(z, prm, &sct);
    ShtSearchStraightLines(z, &sct, prm);
    // The scans count over the whole character; the lists are allocated once from those counts and
    // reused for each run.
    if ((s = AllocSTM(&L.vstr, sct.indNumOfVertStrLines))) return s;
    if ((s = AllocSTM(&L.hstr, sct.indNumOfHorizStrLines))) return s;
    if ((s = AllocSTM(&L.vcurv, sct.indNumOfXCurvExtr))) return s;
    if ((s = AllocSTM(&L.hcurv, sct.indNumOfYCurvExtr))) return s;

    INDEX first = 0;
    for (INDEX k = 0; k < ct.NumOfConts; ++k) {
        // Waits for the last contour of a run. For outer, inner, outer, k = 0 is skipped, k = 1
        // closes the run 0 to 1 and k = 2 the run 2 to 2. Testing k first keeps pContInfo[k + 1]
        // within the contours.
        if (k < ct.NumOfConts - 1 && !(ct.pContInfo[k + 1] & CONT_OUTER)) continue;
        RANGE_IND conts = {first, k};
        RANGE_IND a, b;
        ZqlGetStartEndOfCont(ct.pContEnd, first, &a);
        ZqlGetStartEndOfCont(ct.pContEnd, k, &b);
        RANGE_IND points = {a.indStart, b.indEnd};
        first = k + 1;
        RANGE_XY vbox;
        ZqlGetXYMinMax(z->ZQC.pY + points.indStart, points.indEnd - points.indStart + 1, &vbox.xyStart,
                       &vbox.xyEnd);
        s = StraightStems(z, prm, &L.st[K_VSTR], &L.st[K_HSTR], &L.adj[K_VSTR], &L.adj[K_HSTR], &L.vstr, &L.hstr,
                          conts, points, vbox);
        // Set after the first StraightStems call, so later runs see 0x10; it stays set in the
        // caller's prm.
        prm->sProgramFunction |= 0x10;
        if (s) return s;
        if ((s = CurveStems(z, &L.vcurv, &L.hcurv, prm, conts, points))) return s;
        if (kyt) {
            if ((s = storeCurStems(&L.vcurv, &pCSS->Vert))) return s;
            if ((s = storeCurStems(&L.hcurv, &pCSS->Hori))) return s;
        }
        if ((s = LineCurv(&L.vstr, &L.vcurv, z, prm, 1, points, 0, &L.adj[K_VBOD], &L.st[K_VBOD]))) return s;
        if ((s = LineCurv(&L.hstr, &L.hcurv, z, prm, 0, points, 0, &L.adj[K_HBOD], &L.st[K_HBOD]))) return s;
        fillstm(z, lst, &L.hstr, &L.vstr);
        SetLineCurveStems(&z->ZQC, &L.hstr, &L.hcurv, prm->xyYBorder, 0);
        SetLineCurveStems(&z->ZQC, &L.vstr, &L.vcurv, prm->xyXBorder, 1);
        // The next run reuses these lists without a new AllocSTM, so their storage has to survive
        // this reset, and whatever is to be kept must be stored before it.
        IniSTM(&L.hstr);
        IniSTM(&L.vstr);
        IniSTM(&L.hcurv);
        IniSTM(&L.vcurv);
    }
    if ((s = GetDiaStem(z, uv, di))) return s;
    fstemrec(z, cu, di, lst, stm);
    return 0;
}

} // namespace

int16_t GetStem(int16_t *psifun, ZQFORMAT1 *z, DIAFORMAT *di, CURFORMAT *cu, LSTFORMAT *lst, STMFORMAT *st,
                PARAMETERS *prm, UNIT_VEKT *uv, const float *pfguid, const int32_t *)
{
    return runPipeline(psifun, z, di, cu, lst, st, prm, uv, pfguid, nullptr);
}

// New pairs are appended to pCSS, so entries already there remain, as do those added before an
// error. A null pCSS makes this the same as GetStem.
int16_t GetStem_kyt(int16_t *psifun, ZQFORMAT1 *z, DIAFORMAT *di, CURFORMAT *cu, LSTFORMAT *lst, STMFORMAT *st,
                    PARAMETERS *prm, UNIT_VEKT *uv, const float *pfguid, const int32_t *, CurStemsStore *pCSS)
{
    return runPipeline(psifun, z, di, cu, lst, st, prm, uv, pfguid, pCSS);
}
