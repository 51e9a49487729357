// Entry points of the stem finder: records allocated for the outline, the
// outline loaded, the pipeline run, the stems copied out and every record
// released before returning.
#include <cmath>
#include <cstdio>
#include <vector>

#include "stemfind.h"
#include "ttmessage.h"
#include "zqkern.h"
#include "zynmalloc.h"

namespace {

void message(int16_t status)
{
    if (status == 1 || status == 2) ttMessage(" error allocating memory ! \n");
    if (status == 5) ttMessage(" error during stem rcognition ! \n");
    if (status == 6) ttMessage(" stem rcognition overflow ! \n");
}

// Kind 12 opens a contour; recognise refuses an outline that has none.
bool hasStart(const int16_t *k, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        if (k[i] == 12) return true;
    return false;
}

// Tests each count on its own, not their sum: with a limit of 500, 300 horizontal and 300 vertical
// stems pass.
bool overflow(const STEMNUM &c, int16_t sMax)
{
    const int32_t v[16] = {c.NumOfStHor, c.NumOfStVer, c.NumOfHCuEx, c.NumOfVCuEx, c.NumOfStHCu, c.NumOfStVCu,
                           c.NumOfStHBo, c.NumOfStVBo, c.NumOfHPeak, c.NumOfVPeak, c.NumOfDiLin, c.NumOfStGeC,
                           c.NumOfStHCL, c.NumOfStVCL, c.NumOfStDCL, c.NumOfStDia};
    for (int32_t x : v)
        if ((int16_t)x > sMax) return true;
    return false;
}

// The caller's arrays must have room for NumOfTotSt stems: one entry each in plstchar and pfWidth,
// four in plIndStm and eight in pfxyStem.
void copyOut(const STMFORMAT &st, int16_t *psNumTot, float *pfxyStem, float *pfWidth, int32_t *plstchar,
             int32_t *plIndStm)
{
    const STEMDAT &d = st.STDAT;
    int32_t n = st.STNUM.NumOfTotSt;
    *psNumTot = (int16_t)n;
    for (int32_t i = 0; i < n; ++i) {
        plstchar[i] = d.StemChar[i];
        pfWidth[i] = (float)d.StemWidth[i];
        plIndStm[4 * i] = d.ABSInd1[i];
        plIndStm[4 * i + 1] = d.ABSInd2[i];
        plIndStm[4 * i + 2] = d.RELInd1[i];
        plIndStm[4 * i + 3] = d.RELInd2[i];
        // Each edge takes four values, both x before both y. Stem 2 starts at pfxyStem[16] with
        // its absolute edge, and its relative edge starts at pfxyStem[20].
        float *p = pfxyStem + 8 * i;
        p[0] = (float)d.xFirstABS[i];
        p[1] = (float)d.xSecondABS[i];
        p[2] = (float)d.yFirstABS[i];
        p[3] = (float)d.ySecondABS[i];
        p[4] = (float)d.xFirstREL[i];
        p[5] = (float)d.xSecondREL[i];
        p[6] = (float)d.yFirstREL[i];
        p[7] = (float)d.ySecondREL[i];
    }
}

// Offers a pair of extremes to a list unless it stands there already, in
// either order; a full list takes no more.
void ExInsert(INDEX p, INDEX q, const float *x, const float *y, int32_t *num, int32_t *list, int32_t cap)
{
    // Comparing coordinates rather than indices also catches a pair named through another point at
    // the same place, such as a contour's first and closing point. Exact equality works because
    // all values come from the same arrays.
    for (int32_t i = 0; i < *num; ++i) {
        INDEX u = list[2 * i], v = list[2 * i + 1];
        if ((x[u] == x[p] && y[u] == y[p] && x[v] == x[q] && y[v] == y[q]) ||
            (x[u] == x[q] && y[u] == y[q] && x[v] == x[p] && y[v] == y[p]))
            return;
    }
    if (*num >= cap) return;
    list[2 * *num] = p;
    list[2 * *num + 1] = q;
    ++*num;
}

bool among(INDEX p, const INDEX *l, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        if (l[i] == p) return true;
    return false;
}

// Each STEM_GENCURVE stem offers its two pairs of facing ends. A pair enters the first list if
// both points are in CURHInd and the second if both are in CURVInd, so it can land in both or in
// neither. Each list needs room for 2 * sMax indices.
void extremePairs(const STMFORMAT &st, const float *x, const float *y, int16_t sMax, int32_t *numH, int32_t *indH,
                  int32_t *numV, int32_t *indV)
{
    *numH = 0;
    *numV = 0;
    const STEMDAT &d = st.STDAT;
    const POINDAT &p = st.PODAT;
    for (int32_t i = 0; i < st.STNUM.NumOfTotSt; ++i) {
        if (d.StemChar[i] != STEM_GENCURVE) continue;
        INDEX a1 = d.ABSInd1[i], a2 = d.ABSInd2[i], r1 = d.RELInd1[i], r2 = d.RELInd2[i];
        real xa1 = x[a1], ya1 = y[a1], xa2 = x[a2], ya2 = y[a2], xr1 = x[r1], yr1 = y[r1], xr2 = x[r2], yr2 = y[r2];
        real dist, ca, sa, cr, sr;
        vekto_(&xa1, &ya1, &xa2, &ya2, &dist, &ca, &sa);
        vekto_(&xr1, &yr1, &xr2, &yr2, &dist, &cr, &sr);
        // The directions of the two edges decide which ends face each other. An absolute edge
        // running up and a relative one running down differ by 180 degrees, so r1 and r2 change
        // places and the lower ends are paired.
        real angA = atan2f(sa, ca), angR = atan2f(sr, cr), dphi;
        bdiffarg_(&angA, &angR, &dphi);
        float deg = dphi * 180 / 3.14159f;
        if (deg > 90 || deg < -90) {
            INDEX t = r1;
            r1 = r2;
            r2 = t;
        }
        INDEX pairs[2][2] = {{a1, r1}, {a2, r2}};
        for (auto &pr : pairs) {
            if (among(pr[0], p.CURHInd, st.STNUM.NumOfHCuEx) && among(pr[1], p.CURHInd, st.STNUM.NumOfHCuEx))
                ExInsert(pr[0], pr[1], x, y, numH, indH, sMax);
            if (among(pr[0], p.CURVInd, st.STNUM.NumOfVCuEx) && among(pr[1], p.CURVInd, st.STNUM.NumOfVCuEx))
                ExInsert(pr[0], pr[1], x, y, numV, indV, sMax);
        }
    }
}

int16_t recognise(const int16_t *psifun, const int32_t *plzqtot, const int32_t *plnest, const int32_t *plcol,
                  const int16_t *psken, const float *pfxv, const float *pfyv, int16_t *psNumTot, float *pfxyStem,
                  float *pfWidth, int32_t *plstchar, int32_t *plIndStm, const int16_t *sMax, const float *bodysize,
                  int32_t *numHCExtr, int32_t *indHCExtr, int32_t *numVCExtr, int32_t *indVCExtr,
                  const AutohintParams *pAHP, CurStemsStore *pCSS)
{
    float guid[4] = {0, 0, 0, 0};
    int32_t nguid = 0;
    int32_t n = *plzqtot;
    // The set-up needs a first contour start (mended: it would write before
    // the contour-end array otherwise).
    if (n <= 0 || !hasStart(psken, n)) return 5;
    StemRunRecords r;
    int16_t st = r.alloc(n);
    if (st) return st;
    // pAHP chooses the set-up here and the finder below. The two belong together, so both places
    // must keep the same test.
    if (pAHP)
        inistchar2(&r.zq, &r.cu, &r.di, &r.ls, &r.st, &r.prm, plzqtot, psken, pfxv, pfyv, plnest, plcol, pAHP,
                   bodysize);
    else
        inistchar1(&r.zq, &r.cu, &r.di, &r.ls, &r.st, &r.prm, plzqtot, psken, pfxv, pfyv, plnest, plcol, bodysize);
    // The finder takes a pointer to a changeable code, so it gets a copy and the caller's value
    // stays as it is.
    int16_t code = *psifun;
    if (pAHP)
        st = GetStem_kyt(&code, &r.zq, &r.di, &r.cu, &r.ls, &r.st, &r.prm, &r.uv, guid, &nguid, pCSS);
    else
        st = GetStem(&code, &r.zq, &r.di, &r.cu, &r.ls, &r.st, &r.prm, &r.uv, guid, &nguid);
    if (st) return 5;
    // Tested before anything is copied, so a status other than 0 leaves the caller's output arrays
    // untouched.
    if (overflow(r.st.STNUM, *sMax)) return 6;
    copyOut(r.st, psNumTot, pfxyStem, pfWidth, plstchar, plIndStm);
    // lgestem2 hands in null extreme lists, so it needs a non-null pAHP; that is what keeps
    // extremePairs from writing through them.
    if (!pAHP) extremePairs(r.st, pfxv, pfyv, *sMax, numHCExtr, indHCExtr, numVCExtr, indVCExtr);
    return 0;
}

} // namespace

void lgestem1neu_(const int16_t *psifun, const int32_t *plzqtot, const int32_t *plnest, const int32_t *plcol,
                  const int16_t *psken, const float *pfxv, const float *pfyv, int16_t *psNumTot, float *pfxyStem,
                  float *pfWidth, int32_t *plstchar, int32_t *plIndStm, const int16_t *sMax, int16_t *psistat,
                  const float *bodysize, int32_t *numHCExtr, int32_t *indHCExtr, int32_t *numVCExtr,
                  int32_t *indVCExtr)
{
    *psistat = recognise(psifun, plzqtot, plnest, plcol, psken, pfxv, pfyv, psNumTot, pfxyStem, pfWidth, plstchar,
                         plIndStm, sMax, bodysize, numHCExtr, indHCExtr, numVCExtr, indVCExtr, nullptr, nullptr);
    message(*psistat);
}

// Takes the GetStem_kyt path through recognise, with pCSS passed on to that finder, and returns no
// extreme pairs.
void lgestem2(const int16_t *psifun, const int32_t *plzqtot, const int32_t *plnest, const int32_t *plcol,
              const int16_t *psken, const float *pfxv, const float *pfyv, int16_t *psNumTot, float *pfxyStem,
              float *pfWidth, int32_t *plstchar, int32_t *plIndStm, const int16_t *sMax, int16_t *psistat,
              const float *bodysize, const AutohintParams *pAHP, CurStemsStore *pCSS)
{
    *psistat = recognise(psifun, plzqtot, plnest, plcol, psken, pfxv, pfyv, psNumTot, pfxyStem, pfWidth, plstchar,
                         plIndStm, sMax, bodysize, nullptr, nullptr, nullptr, nullptr, pAHP, pCSS);
    message(*psistat);
}

// Runs the recognition on a BE outline by converting it to ZQ first. The conversion must yield the
// same number of points, so the indices in plIndStm and the extreme lists also name the caller's
// BE points.
void lgestem1neube(const int16_t *psifun, const int16_t *kheadbe, const int32_t *plbetot, const int32_t *plnest,
                   const int32_t *plcol, const int16_t *kbe, const float *xbe, const float *ybe, int16_t *psNumTot,
                   float *pfxyStem, float *pfWidth, int32_t *plstchar, int32_t *plIndStm, const int16_t *sMax,
                   int16_t *psistat, const float *bodysize, int32_t *numHCExtr, int32_t *indHCExtr,
                   int32_t *numVCExtr, int32_t *indVCExtr)
{
    // The ZQ arrays hold one point per BE point (mended: sized to the
    // outline instead of a fixed 30000 points).
    integer n = *plbetot;
    if (n <= 0) {
        *psistat = 5;
        message(5);
        return;
    }
    // The three results are tested together afterwards, so one exit with status 1 covers the
    // failure of any of them.
    shortint *k = static_cast<shortint *>(zynmalloc((size_t)n * sizeof(shortint)));
    real *x = static_cast<real *>(zynmalloc((size_t)n * sizeof(real)));
    real *y = static_cast<real *>(zynmalloc((size_t)n * sizeof(real)));
    if (!k || !x || !y) {
        fifa(&k);
        fifa(&x);
        fifa(&y);
        *psistat = 1;
        message(1);
        return;
    }
    real fact = 1.0f;
    integer cap = n, zqtot = 0, ista = 0;
    bezq121_(const_cast<shortint *>(kheadbe), &fact, const_cast<shortint *>(kbe), const_cast<real *>(xbe),
             const_cast<real *>(ybe), k, x, y, &cap, &zqtot, &ista);
    if (ista || zqtot != n) {
        // A conversion that failed leaves arrays the recognition must not read.
        *psistat = 5;
        message(5);
    } else {
        // lgestem1neu_ sets the status and prints its message itself, so neither is done here.
        int32_t nz = zqtot;
        lgestem1neu_(psifun, &nz, plnest, plcol, k, x, y, psNumTot, pfxyStem, pfWidth, plstchar, plIndStm, sMax,
                     psistat, bodysize, numHCExtr, indHCExtr, numVCExtr, indVCExtr);
    }
    // Reached after a recognition and after a failed conversion, so the arrays are released on
    // both paths.
    fifa(&k);
    fifa(&x);
    fifa(&y);
}
