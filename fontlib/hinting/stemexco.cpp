// Stem expansion and contraction: an outline scaled in x or y while its
// stems keep their width. Each step scales the points about a fixed point
// and runs the recognition pipeline in its expansion mode with the inverse
// factor; the steps repeat with a corrected factor until the extent is
// within a unit of the target. Detached parts keep their size; the side
// bearings follow one of four rules. Also the recognition sub-pass shared
// with the stem weight balancing.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "stemfind.h"
#include "zqkern.h"
#include "zynmalloc.h"

namespace {

// Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3, so values mirrored about zero stay
// mirrored.
float roundHalf(float v)
{
    return v >= 0 ? std::trunc(v + 0.5f) : std::trunc(v - 0.5f);
}

// Needs at least one point, because the search starts from x[0] and y[0].
void box(const float *x, const float *y, int32_t n, float *x0, float *x1, float *y0, float *y1)
{
    *x0 = *x1 = x[0];
    *y0 = *y1 = y[0];
    for (int32_t i = 1; i < n; ++i) {
        *x0 = std::min(*x0, x[i]);
        *x1 = std::max(*x1, x[i]);
        *y0 = std::min(*y0, y[i]);
        *y1 = std::max(*y1, y[i]);
    }
}

} // namespace

void StemToolBox(const float *x, const float *y, int32_t n, float *x0, float *x1, float *y0, float *y1)
{
    box(x, y, n, x0, x1, y0, y1);
}

void StemToolRound(float *x, float *y, int32_t n)
{
    for (int32_t i = 0; i < n; ++i) {
        x[i] = roundHalf(x[i]);
        y[i] = roundHalf(y[i]);
    }
}

// One recognition run over a ZQ outline that rewrites k, x and y. A failed allocation returns the
// code of alloc and a failed GetStem 3, both with the outline unchanged; 4 means a count above
// 500, but outline and stems are still delivered.
int32_t StemToolPass(int16_t code, int16_t *k, float *x, float *y, int32_t n, const int32_t *rot, const int32_t *nest,
                     float body, const StemToolPrep &prep, const float *guid, int32_t nguid)
{
    StemRunRecords r;
    ZQFORMAT1 &zq = r.zq;
    PARAMETERS &prm = r.prm;
    int32_t nc = 0;
    for (int32_t i = 0; i < n; ++i) nc += k[i] == 12;
    std::vector<int32_t> col((size_t)(nc > 0 ? nc : 1), 0);
    int32_t status = r.alloc(n, true);
    if (!status) {
        inistchar1(&zq, &r.cu, &r.di, &r.ls, &r.st, &prm, &n, k, x, y, nest, col.data(), &body);
        CONT_HEAD &ct = zq.CTDR;
        // Reverses each contour whose rot is not -1. It runs once before the finder and once after
        // it, so the points come back in the caller's order.
        auto turn = [&]() {
            for (INDEX c = 0; c < ct.NumOfConts && c < nc; ++c) {
                if (rot[c] == -1) continue;
                RANGE_IND r;
                ZqlGetStartEndOfCont(ct.pContEnd, c, &r);
                ZqlChangeRotSense(r.indStart, r.indEnd, zq.ZQC.pPointInfo, zq.ZQC.pX, zq.ZQC.pY);
            }
        };
        turn();
        // Called after the set-up, so that the caller's settings have the last word before
        // GetStem.
        if (prep.prm) prep.prm(prm, zq);
        float g[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        // The sign of nguid is a switch in stemexcos1_, so the magnitude counts here: -4 means
        // four guide lines. More than eight are cut off, as g holds eight.
        int32_t ng = nguid < 0 ? -nguid : nguid;
        if (ng > 8) ng = 8;
        for (int32_t i = 0; i < ng && guid; ++i) g[i] = guid[i];
        int16_t c = code;
        if (GetStem(&c, &zq, &r.di, &r.cu, &r.ls, &r.st, &prm, &r.uv, g, &ng)) {
            status = 3;
        } else {
            turn();
            for (int32_t i = 0; i < n && i < zq.ZQC.NumOfPoints; ++i) {
                x[i] = (float)zq.ZQC.pX[i];
                y[i] = (float)zq.ZQC.pY[i];
                uint32_t pi = zq.ZQC.pPointInfo[i];
                k[i] = (pi & PI_CORNER) ? 13 : (pi & PI_CURVE) ? 14 : (pi & PI_TANGENT) ? 15 : 12;
            }
            const STEMNUM &s = r.st.STNUM;
            const int32_t counts[16] = {s.NumOfStHor, s.NumOfStVer, s.NumOfStDia, s.NumOfStHCu, s.NumOfStVCu,
                                        s.NumOfStGeC, s.NumOfStHCL, s.NumOfStVCL, s.NumOfStDCL, s.NumOfStHBo,
                                        s.NumOfStVBo, s.NumOfDiLin, s.NumOfHPeak, s.NumOfVPeak, s.NumOfHCuEx,
                                        s.NumOfVCuEx};
            for (int32_t v : counts)
                if (v > 500) status = 4;
            if (prep.stems) prep.stems(r.st);
        }
    }
    return status;
}

void stemexcos1_(int32_t *lfun, int16_t *psken, float *pfxv, float *pfyv, int32_t *plzqtot, float *plsb, float *prsb,
                 int32_t *plrot, int32_t *plnest, float *fECx, float *fECy, float *pfSerHgt, float *pfguid,
                 int32_t *nguid, float *pxd, float *pyd, int32_t *lcur, int32_t *llswit, int32_t *lhw,
                 int32_t *plistat, float *bodysize)
{
    *plistat = 0;
    int32_t n = *plzqtot;
    if (n <= 0) return;
    // The factors serve as working values below, so an exit after they have changed must put the
    // saved ones back.
    const float saveX = *fECx, saveY = *fECy;
    // One factor may be 0, which leaves that axis alone; both 0, or a negative one, is refused
    // with 10.
    if (*fECx < 0 || *fECy < 0 || (*fECx == 0 && *fECy == 0)) {
        *plistat = 10;
        return;
    }
    float body = *bodysize > 0 ? *bodysize : 15000.0f;
    // Below -3 at least four guide lines are given, which the marking needs: it reads pfguid[0] to
    // pfguid[3].
    bool detached = *nguid < -3;
    std::vector<int16_t> kc;
    std::vector<float> xc, yc;
    if (detached) {
        try {
            kc.assign(psken, psken + n);
            xc.assign(pfxv, pfxv + n);
            yc.assign(pfyv, pfyv + n);
        } catch (...) {
            *plistat = 1;
            return;
        }
        // Contours above the x-height or cap height, or below the baseline or
        // descender, are marked in the copy.
        for (int32_t a = 0; a < n;) {
            int32_t e = a + 1;
            while (e < n && psken[e] != 12) ++e;
            float lo = pfyv[a], hi = pfyv[a];
            for (int32_t i = a; i < e; ++i) lo = std::min(lo, pfyv[i]), hi = std::max(hi, pfyv[i]);
            // A contour is marked when it lies wholly beyond a line. Adding 100 to the kind, 14 to
            // 114, marks it in the copy, while psken keeps the kinds that the finder works with.
            if (lo > pfguid[1] || lo > pfguid[2] || hi < pfguid[0] || hi < pfguid[3])
                for (int32_t i = a; i < e; ++i) kc[(size_t)i] = (int16_t)(kc[(size_t)i] + 100);
            a = e;
        }
    }
    float x0, x1, y0, y1;
    box(pfxv, pfyv, n, &x0, &x1, &y0, &y1);
    float widthx = x1 - x0, widthy = y1 - y0;
    if (*fECx == 0) *fECx = 1;
    if (*fECy == 0) *fECy = 1;
    float bsollx = *fECx * widthx, bsolly = *fECy * widthy;
    float totsoll = *plsb + widthx + *prsb;
    // Rule 2 scales the whole advance and keeps the bearings. With bearings of 50, a width of 400
    // and a factor of 1.2, the total goes from 500 to 600, the outline must reach 500 and its own
    // factor becomes 1.25.
    if (*lhw == 2) {
        totsoll *= *fECx;
        bsollx = totsoll - *plsb - *prsb;
        *fECx = widthx != 0 ? bsollx / widthx : 0;
    }
    // From here on a factor of 0 means that there is nothing to do on that axis.
    if (bsollx == 0 || *fECx == 1) *fECx = 0;
    if (bsolly == 0 || *fECy == 1) *fECy = 0;
    if (*fECx == 0 && *fECy == 0) {
        *fECx = saveX;
        *fECy = saveY;
        return;
    }
    int32_t st = 0;
    for (int dir = 0; dir < 2 && !st; ++dir) {
        float f = dir ? *fECy : *fECx;
        if (f == 0) continue;
        float target = dir ? bsolly : bsollx, first = dir ? widthy : widthx;
        for (int step = 0; step <= 10; ++step) {
            if (dir == 0) {
                // Under rules 0 and 1 the bearings are scaled once, in the first step; the
                // correcting steps after it must not scale them again.
                if (step == 0 && (*lhw == 0 || *lhw == 1)) {
                    *plsb = roundHalf(*plsb * f);
                    *prsb = roundHalf(*prsb * f);
                }
                for (int32_t i = 0; i < n; ++i) pfxv[i] = *pxd + (pfxv[i] - *pxd) * f;
            } else {
                for (int32_t i = 0; i < n; ++i) pfyv[i] = *pyd + (pfyv[i] - *pyd) * f;
                int32_t ng = *nguid < 0 ? -*nguid : *nguid;
                // The guide lines are scaled with the outline so that they keep their place
                // relative to it. They live in the caller's array, which keeps the scaled values.
                for (int32_t i = 0; i < ng && pfguid; ++i) pfguid[i] = *pyd + (pfguid[i] - *pyd) * f;
            }
            float bx0, bx1, by0, by1;
            // Measured before the pass, which may shift the outline; the difference between the
            // two boxes then puts the lower left corner back where the scaling left it.
            box(pfxv, pfyv, n, &bx0, &bx1, &by0, &by1);
            StemToolPrep prep;
            float ff = f;
            int dd = dir;
            prep.prm = [&](PARAMETERS &p, ZQFORMAT1 &z) {
                p.xySerifHeight = *pfSerHgt;
                p.xyMaxDistToGuideline = *pfSerHgt / 5;
                p.lTargetEmX = p.lTargetEmY = (int32_t)body;
                // The active axis gets the inverse factor and the other 0: a scaling by 1.25
                // passes 0.8.
                p.xyPixelSizeX = dd == 0 ? 1.0 / ff : 0;
                p.xyPixelSizeY = dd == 1 ? 1.0 / ff : 0;
                if (*lfun == 1) p.sProgramFunction &= ~0x4;
                if (*lfun == 2) p.sProgramFunction |= 0x2;
                if (dd == 0 && *llswit == 1) z.CHHD.TotalDigs = -z.CHHD.TotalDigs;
            };
            int16_t code = (int16_t)(*lcur == 0 ? -10 + 10000 : -10);
            st = StemToolPass(code, psken, pfxv, pfyv, n, plrot, plnest, body, prep, pfguid, *nguid);
            float nx0, nx1, ny0, ny1;
            box(pfxv, pfyv, n, &nx0, &nx1, &ny0, &ny1);
            for (int32_t i = 0; i < n; ++i) {
                pfxv[i] += bx0 - nx0;
                pfyv[i] += by0 - ny0;
            }
            if (st) break;
            float w = dir ? ny1 - ny0 : nx1 - nx0;
            // Another step follows while the extent misses the target by a unit or more. The loop
            // also stops when the factor is 1, when the extent equals the one before any scaling,
            // and when it is 0, which the next line could not divide by.
            if (!(std::fabs(w - target) >= 1 && f != 1 && w != first && w != 0)) break;
            // The correction applies to the outline as it now stands: a target of 500 and an
            // extent of 480 give about 1.042.
            f = target / w;
        }
    }
    if (!st && detached) {
        // Detached parts back at their own size, their offset from the body scaled.
        auto centre = [&](const std::vector<float> &xs, const std::vector<float> &ys, bool marked, float *cx,
                          float *cy) {
            float a0 = 0, a1 = 0, b0 = 0, b1 = 0;
            bool any = false;
            for (int32_t i = 0; i < n; ++i) {
                if ((kc[(size_t)i] >= 100) != marked) continue;
                if (!any) a0 = a1 = xs[(size_t)i], b0 = b1 = ys[(size_t)i], any = true;
                a0 = std::min(a0, xs[(size_t)i]), a1 = std::max(a1, xs[(size_t)i]);
                b0 = std::min(b0, ys[(size_t)i]), b1 = std::max(b1, ys[(size_t)i]);
            }
            *cx = (a0 + a1) / 2;
            *cy = (b0 + b1) / 2;
        };
        std::vector<float> xn(pfxv, pfxv + n), yn(pfyv, pfyv + n);
        float ocx, ocy, ncx, ncy;
        centre(xc, yc, false, &ocx, &ocy);
        centre(xn, yn, false, &ncx, &ncy);
        float Fx = saveX < 0.01f ? 1 : saveX, Fy = saveY < 0.01f ? 1 : saveY;
        for (int32_t a = 0; a < n;) {
            int32_t e = a + 1;
            while (e < n && psken[e] != 12) ++e;
            if (kc[(size_t)a] >= 100) {
                float c0 = xc[(size_t)a], c1 = xc[(size_t)a], d0 = yc[(size_t)a], d1 = yc[(size_t)a];
                for (int32_t i = a; i < e; ++i) {
                    c0 = std::min(c0, xc[(size_t)i]), c1 = std::max(c1, xc[(size_t)i]);
                    d0 = std::min(d0, yc[(size_t)i]), d1 = std::max(d1, yc[(size_t)i]);
                }
                float ccx = (c0 + c1) / 2, ccy = (d0 + d1) / 2;
                // Moves the part so that its offset from the body's centre is scaled. With the
                // body's centre going from 200 to 240, the part's at 300 and Fx 1.2, mx is 40 +
                // (200 - 300) * (1 - 1.2) = 60; the part's centre lands on 360, which is 240 plus
                // 1.2 times 100.
                float mx = (ncx - ocx) + (ocx - ccx) * (1 - Fx), my = (ncy - ocy) + (ocy - ccy) * (1 - Fy);
                for (int32_t i = a; i < e; ++i) {
                    // Taken from the unscaled copy, which gives the part its old size; taking 100
                    // off the mark gives back its kind.
                    pfxv[i] = xc[(size_t)i] + mx;
                    pfyv[i] = yc[(size_t)i] + my;
                    psken[i] = (int16_t)(kc[(size_t)i] - 100);
                }
            }
            a = e;
        }
    }
    if (!st) {
        if (*lhw == 1) {
            float nx0, nx1, ny0, ny1;
            box(pfxv, pfyv, n, &nx0, &nx1, &ny0, &ny1);
            // Rule 1 brings the total back to what it was before scaling. For 500 wanted and 531
            // reached, d is -16, which gives 499, and the right bearing takes the missing unit.
            float width = *plsb + (nx1 - nx0) + *prsb, d = roundHalf((totsoll - width) / 2);
            *plsb += d;
            *prsb += d;
            width = *plsb + (nx1 - nx0) + *prsb;
            if (width > totsoll) *prsb -= 1;
            else if (width < totsoll) *prsb += 1;
        }
        StemToolRound(pfxv, pfyv, n);
    }
    *fECx = saveX;
    *fECy = saveY;
    *plistat = st;
}

int32_t stemexcosbe(int32_t *ifun, int16_t *kheadbe, int16_t *kbe, float *xbe, float *ybe, int32_t *betot,
                    int32_t *, float *xlsb, float *xrsb, float *fx, float *fy, float *xd, float *yd, float *body)
{
    // The ZQ arrays are sized to the outline (mended: not a fixed 30000 points).
    integer nc = 0, np = 0;
    contsdigs_(kheadbe, &nc, &np);
    int32_t n = *betot;
    if (n <= 0 || nc <= 0) return 0;
    std::vector<int16_t> kz((size_t)n), kz0, knew((size_t)n), khz((size_t)(6 * nc + 2));
    std::vector<float> xz((size_t)n), yz((size_t)n), xz0, yz0, xnew((size_t)n), ynew((size_t)n);
    std::vector<int32_t> rot((size_t)nc), nest((size_t)nc);
    for (integer c = 0; c < nc; ++c) {
        integer s = 0, l = 0, a = 0, e = 0;
        zq4poic(kheadbe, c, &s, &l, &a, &e);
        rot[(size_t)c] = s;
        nest[(size_t)c] = l;
    }
    real one = 1;
    integer cap = n, zqtot = 0, ista = 0;
    bezq121_(kheadbe, &one, kbe, xbe, ybe, kz.data(), xz.data(), yz.data(), &cap, &zqtot, &ista);
    // The arrays and the conversion back work on n points, so another count is refused with 17.
    if (ista || zqtot != n) return 17;
    // Kept because stemexcos1_ works in place, while zqbe121back takes the outline both before and
    // after the change.
    kz0 = kz;
    xz0 = xz;
    yz0 = yz;
    // With no guide lines no part is treated as detached, and lhw 0 lets the side bearings scale
    // with the x factor.
    float ser = 0, guid[4] = {0, 0, 0, 0};
    int32_t ng = 0, lcur = 0, sw = 0, lhw = 0, st = 0;
    stemexcos1_(ifun, kz.data(), xz.data(), yz.data(), &n, xlsb, xrsb, rot.data(), nest.data(), fx, fy, &ser, guid,
                &ng, xd, yd, &lcur, &sw, &lhw, &st, body);
    integer lk = (integer)khz.size();
    fkhzq_(kz.data(), xz.data(), yz.data(), &zqtot, khz.data(), &lk, &ista);
    int32_t r = zqbe121back(khz.data(), kz.data(), xz.data(), yz.data(), kz0.data(), xz0.data(), yz0.data(), kbe, xbe,
                            ybe, knew.data(), xnew.data(), ynew.data(), n, 0);
    // zqbe121back is handed the old BE points and writes the new ones to separate arrays, so the
    // caller's outline is replaced after it has returned.
    for (int32_t i = 0; i < n; ++i) {
        kbe[i] = knew[(size_t)i];
        xbe[i] = xnew[(size_t)i];
        ybe[i] = ynew[(size_t)i];
    }
    *betot = zqtot;
    return r;
}

// The result is never null: a status missing from the table gets a fixed text.
const char *stem_tool_status_text(int32_t status)
{
    const char *text = utilStatusText(STEM_TOOL_STATUS_TABLE, status);
    return text ? text : "unknown status";
}
