// Stem weight balancing: the widths of a glyph's stems changed class by
// class (vertical and horizontal straight, vertical and horizontal curve,
// diagonal) by factor, fixed width, addition or a width chosen by the
// number of stems, through up to five runs of the recognition pipeline in
// its adjusting modes; then the side bearings are corrected and the
// coordinates rounded. Also the removal of the unselected contours.
#include <cmath>
#include <vector>

#include "stemfind.h"
#include "zqkern.h"

namespace {

// Stem weights are changed by rewriting the outline in place through successive StemToolPass runs,
// each working on the result of the one before. stembalco1_ encodes the requested change per stem
// class, runs the passes, and uses the bounding boxes from before and after to correct the side
// bearings. stembalcobe wraps it for Bezier outlines, keeping the ZQ copy from before the change
// for the conversion back. splitunselcons stands apart: it must run before the balancing, so that
// only selected contours are left in the arrays.
float roundHalf(float v)
{
    return v >= 0 ? std::trunc(v + 0.5f) : std::trunc(v - 0.5f);
}

// Distinct straight stems of a kind: an edge shared with an earlier stem of the kind counts once.
int32_t distinctStems(const STMFORMAT &st, int32_t kind)
{
    const STEMDAT &d = st.STDAT;
    int32_t n = 0;
    for (int32_t i = 0; i < st.STNUM.NumOfTotSt; ++i) {
        if (d.StemChar[i] != kind || d.StemWidth[i] == 0) continue;
        // Edges of horizontal stems are compared by their y values, those of vertical stems by x.
        const XYTYPE *a = kind == STEM_HOR ? d.yFirstABS : d.xFirstABS, *r = kind == STEM_HOR ? d.yFirstREL : d.xFirstREL;
        bool shared = false;
        for (int32_t j = 0; j < i && !shared; ++j) {
            if (d.StemChar[j] != kind || d.StemWidth[j] == 0) continue;
            // Either edge may coincide with either edge of the earlier stem. Stems with edges (0,
            // 50), (50, 100) and (200, 250) count as 2.
            shared = a[i] == a[j] || a[i] == r[j] || r[i] == a[j] || r[i] == r[j];
        }
        n += !shared;
    }
    return n;
}

} // namespace

void stembalco1_(int32_t *lfun, int16_t *psken, float *pfxv, float *pfyv, int32_t *plzqtot, int32_t *plrot,
                 int32_t *plnest, float *fECxy, int32_t *lcur, int32_t *lswit, int32_t *lhw, float *flsb, float *frsb,
                 float *fbaldx, float *fbaldy, int32_t *plistat, float *bodysize)
{
    *plistat = 0;
    int32_t n = *plzqtot, mode = *lfun;
    if (n <= 0) return;
    float x0, x1, y0, y1;
    StemToolBox(pfxv, pfyv, n, &x0, &x1, &y0, &y1);
    // The advance width before any change, the target that keepAdvance restores.
    float totsoll = *flsb + (x1 - x0) + *frsb;
    if (mode < 0 || mode > 3) return;
    float VS = fECxy[0], HS = fECxy[1], VC = fECxy[2], HC = fECxy[3], DV = fECxy[4];
    // One number carries both value and kind for passes 3 to 5. A fixed width of 80 becomes -80,
    // an addition of 20 becomes -29980, and a factor stays positive.
    float lfac = (mode == 1 || mode == 3) ? -1.0f : 1.0f, offset = mode == 2 ? -30000.0f : 0.0f;
    bool allZero = true;
    for (int i = 0; i < 5; ++i) {
        // This limit keeps the encoded ranges apart: fixed widths stay above -15000 and additions
        // below it.
        if (fECxy[i] >= 15000 || fECxy[i] <= -15000) {
            *plistat = 10;
            return;
        }
        allZero = allZero && fECxy[i] == 0;
    }
    // With five zeros there is nothing to do, except in mode 3, which takes its straight widths
    // from the tables.
    if (allZero && mode != 3) {
        *plistat = 10;
        return;
    }
    // Only an addition may be negative, since it can make stems thinner.
    if (mode != 2)
        for (int i = 0; i < 5; ++i)
            if (fECxy[i] < 0) {
                *plistat = 10;
                return;
            }
    float xdef = 0, ydef = 0;
    if (mode == 3) {
        bool xf = false, yf = false;
        for (int i = 1; i < 100; ++i) {
            if (fbaldx[i] == 0 && fbaldy[i] == 0) break;
            if (!xf && fbaldx[i] == 0) xdef = fbaldx[i - 1], xf = true;
            if (!yf && fbaldy[i] == 0) ydef = fbaldy[i - 1], yf = true;
        }
    }
    float body = *bodysize > 0 ? *bodysize : 15000.0f;
    int32_t st = 0;
    if (mode == 0 && DV == 1) DV = 0;
    for (int pass = 1; pass <= 5 && !st; ++pass) {
        // The first pass only counts stems for mode 3; the other modes start with the diagonals.
        if (pass == 1 && mode != 3) continue;
        int16_t code = 0;
        float fx = 0, fy = 0;
        switch (pass) {
        case 2: code = (int16_t)(mode == 0 ? -40 : mode == 2 ? -42 : -41), fx = fy = DV; break;
        case 3: code = -43, fx = fy = lfac * DV + offset; break;
        case 4: code = -20, fx = lfac * VS + offset, fy = lfac * HS + offset; break;
        case 5: code = -30, fx = lfac * VC + offset, fy = lfac * HC + offset; break;
        default: break;
        }
        float bx0, bx1, by0, by1;
        // Measured again for every pass, because the previous one may have moved points.
        StemToolBox(pfxv, pfyv, n, &bx0, &bx1, &by0, &by1);
        for (float *f : {&fx, &fy}) {
            if (mode == 0 && *f == 1) *f = 0;
            // A value equal to the offset was 0 before encoding, so it is set back to 0, meaning
            // no change. In mode 2 a 0 arrives here as -30000.
            if (*f == offset) *f = 0;
        }
        // An outline without extent in a direction has no stem width to change there.
        if (bx1 - bx0 == 0) fx = 0;
        if (by1 - by0 == 0) fy = 0;
        // Pass 1 has no factors by design and must not be skipped by this test.
        if (pass > 1 && fx == 0 && fy == 0) continue;
        int16_t run = code;
        // The switches are added onto the code: -20 becomes 9980 when lcur is 0, and 10980 when
        // lswit is 1 as well.
        if (pass >= 3 && *lcur == 0) run = (int16_t)(run + 10000);
        if (pass >= 3 && *lswit == 1) run = (int16_t)(run + 1000);
        // Sub-passes: (x, y) factor pairs.
        std::vector<std::pair<float, float>> subs;
        if (pass == 1) subs = {{0, 0}};
        else if (pass == 2) subs = {{fx, 0}};
        else if (pass == 3) subs = {{fx, fy}};
        else subs = {{fx, 0}, {0, fy}};
        // Passes 4 and 5 treat x and y in separate runs, so the y run already sees the outline
        // changed in x.
        for (auto &sp : subs) {
            // Passes 2 and 3 need their x factor, passes 4 and 5 the sub-pass's factor.
            bool skip = pass == 1 ? false : pass <= 3 ? sp.first == 0 : sp.first == 0 && sp.second == 0;
            if (skip) continue;
            StemToolPrep prep;
            prep.prm = [&](PARAMETERS &p, ZQFORMAT1 &) {
                // Tests code and not run, which may have become positive through the added
                // switches. The pixel size fields first get 1.0 and are then overwritten with the
                // pair of factors, which is how those reach the pass.
                if (code < 0) {
                    p.lTargetEmX = p.lTargetEmY = (int32_t)body;
                    p.xyPixelSizeX = p.xyPixelSizeY = 1.0;
                }
                if (code <= -10) {
                    p.xyPixelSizeX = sp.first;
                    p.xyPixelSizeY = sp.second;
                }
            };
            if (pass == 1)
                prep.stems = [&](const STMFORMAT &s) {
                    // Sets HS and VS during pass 1, before pass 4 reads them. Two distinct
                    // horizontal stems select fbaldy[1]; an entry that is not positive gives way
                    // to ydef.
                    int32_t nh = distinctStems(s, STEM_HOR), nv = distinctStems(s, STEM_VER);
                    HS = nh - 1 >= 0 && nh - 1 <= 99 && fbaldy[nh - 1] > 0 ? fbaldy[nh - 1] : ydef;
                    VS = nv - 1 >= 0 && nv - 1 <= 99 && fbaldx[nv - 1] > 0 ? fbaldx[nv - 1] : xdef;
                    // Table widths have not been through the range test on fECxy, so the limit is
                    // applied here; 0 leaves the stems alone.
                    if (HS >= 15000) HS = 0;
                    if (VS >= 15000) VS = 0;
                };
            st = StemToolPass(run, psken, pfxv, pfyv, n, plrot, plnest, body, prep, nullptr, 0);
            // The outer loop also tests st, so a failure ends the remaining passes, but bearings
            // and rounding below are still done.
            if (st) break;
        }
    }
    float nx0, nx1, ny0, ny1;
    // The bearings absorb the growth of the box. If the left edge moves from 100 to 95 and the
    // right from 500 to 510, they lose 5 and 10 and the advance stays the same.
    StemToolBox(pfxv, pfyv, n, &nx0, &nx1, &ny0, &ny1);
    *flsb += roundHalf(nx0 - x0);
    *frsb -= roundHalf(nx1 - x1);
    auto keepAdvance = [&]() {
        StemToolBox(pfxv, pfyv, n, &nx0, &nx1, &ny0, &ny1);
        // Half of the difference goes to each side, and the rounding error is then taken from the
        // right. For a target of 600 and a width of 595, both sides get 3, which makes 601, and
        // the right one gives 1 back.
        float width = *flsb + (nx1 - nx0) + *frsb, d = roundHalf((totsoll - width) / 2);
        *flsb += d;
        *frsb += d;
        width = *flsb + (nx1 - nx0) + *frsb;
        if (width > totsoll) *frsb -= 1;
        else if (width < totsoll) *frsb += 1;
    };
    // Level 2 also scales the glyph back to its old size; level 1 only restores the advance.
    if (*lhw >= 2) {
        float ow = roundHalf(x1 - x0), oh = roundHalf(y1 - y0), nw = roundHalf(nx1 - nx0), nh = roundHalf(ny1 - ny0);
        float fx = nw != 0 ? ow / nw : 0, fy = nh != 0 ? oh / nh : 0;
        // 0 stands for no scaling in that direction, as it also does when the new extent is 0.
        if (fx == 1 || fx < 0) fx = 0;
        if (fy == 1 || fy < 0) fy = 0;
        if (fx != 0 || fy != 0) {
            int32_t m = 0, ng = 0, sw = 0, l3 = 3, es = 0;
            float ser = 1700, guid[4] = {0, 0, 0, 0}, xd = roundHalf((nx0 + nx1) / 2), yd = roundHalf((ny0 + ny1) / 2);
            stemexcos1_(&m, psken, pfxv, pfyv, &n, flsb, frsb, plrot, plnest, &fx, &fy, &ser, guid, &ng, &xd, &yd, lcur,
                        &sw, &l3, &es, bodysize);
            st = es;
        }
    }
    if (*lhw >= 1) keepAdvance();
    // Rounding comes last, so the passes and the scaling work on unrounded coordinates.
    StemToolRound(pfxv, pfyv, n);
    *plistat = st;
}

void stembalcobe(int32_t *lfun, int16_t *kheadbe, int16_t *kbe, float *xbe, float *ybe, int32_t *betot, int32_t *,
                 int32_t *plrot, int32_t *plnest, float *fECxy, int32_t *lcur, int32_t *lswit, int32_t *lhw,
                 float *flsb, float *frsb, float *fbaldx, float *fbaldy, int32_t *plistat, float *bodysize)
{
    // The ZQ arrays are sized to the outline (mended: not a fixed 30000 points).
    integer nc = 0, np = 0;
    contsdigs_(kheadbe, &nc, &np);
    int32_t n = *betot;
    *plistat = 0;
    if (n <= 0 || nc <= 0) return;
    std::vector<int16_t> kz((size_t)n), kz0, knew((size_t)n), khz((size_t)(6 * nc + 2));
    std::vector<float> xz((size_t)n), yz((size_t)n), xz0, yz0, xnew((size_t)n), ynew((size_t)n);
    real one = 1;
    integer cap = n, zqtot = 0, ista = 0;
    bezq121_(kheadbe, &one, kbe, xbe, ybe, kz.data(), xz.data(), yz.data(), &cap, &zqtot, &ista);
    // The way back pairs the points one to one, so a differing count ends with status 1 and the
    // Bezier outline untouched.
    if (ista || zqtot != n) {
        *plistat = 1;
        return;
    }
    // The conversion back takes the ZQ points from before and after the change, so a copy is made
    // before they are overwritten.
    kz0 = kz;
    xz0 = xz;
    yz0 = yz;
    stembalco1_(lfun, kz.data(), xz.data(), yz.data(), &n, plrot, plnest, fECxy, lcur, lswit, lhw, flsb, frsb, fbaldx,
                fbaldy, plistat, bodysize);
    integer lk = (integer)khz.size();
    fkhzq_(kz.data(), xz.data(), yz.data(), &zqtot, khz.data(), &lk, &ista);
    // The result goes into separate arrays, because the original Bezier points are still read as
    // input; they are replaced only afterwards.
    zqbe121back(khz.data(), kz.data(), xz.data(), yz.data(), kz0.data(), xz0.data(), yz0.data(), kbe, xbe, ybe,
                knew.data(), xnew.data(), ynew.data(), n, 0);
    for (int32_t i = 0; i < n; ++i) {
        kbe[i] = knew[(size_t)i];
        xbe[i] = xnew[(size_t)i];
        ybe[i] = ynew[(size_t)i];
    }
    *betot = zqtot;
}

int32_t splitunselcons(const int32_t *psel, int16_t *khead, int32_t *lkhead, int16_t *k, float *x, float *y,
                       int16_t *kunsel, float *xunsel, float *yunsel, int32_t *zqtotunsel, int32_t *lkxyunsel)
{
    *zqtotunsel = 0;
    integer nc = 0, np = 0;
    contsdigs_(khead, &nc, &np);
    // Checked before anything is changed, so on status 1 outline and header are as they were.
    if (*lkxyunsel < np) return 1;
    for (integer c = 0; c < nc; ++c) {
        integer s = 0, l = 0, a = 0, e = 0;
        if (zq4poic(khead, c, &s, &l, &a, &e) || psel[c]) continue;
        for (integer i = a; i <= e && i < np; ++i) {
            kunsel[*zqtotunsel] = k[i];
            xunsel[*zqtotunsel] = x[i];
            yunsel[*zqtotunsel] = y[i];
            ++*zqtotunsel;
            // Label 0 marks the point as removed. The arrays are closed up only after the loop,
            // because the header's indices must stay valid until the last contour is copied.
            k[i] = 0;
        }
    }
    // With nothing set aside, the outline and its header need no rebuilding.
    if (*zqtotunsel == 0) return 0;
    integer tot = np, ista = 0, lk = *lkhead;
    zombies_(&tot, k, x, y);
    // Point numbers and contour count have changed, so the header is rebuilt; rwb_stem_adjust
    // reads both counts from it again.
    fkhzq_(k, x, y, &tot, khead, &lk, &ista);
    return 0;
}
