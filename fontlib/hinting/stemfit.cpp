// Point fitting after stem adjustment: every point of one axis follows the
// stem edges by piecewise-linear interpolation (edge end points snapped onto
// their edge), and the curve points between two curve breaks are spread so
// that each curve run spans exactly between its adjusted ends.
#include <cmath>

#include "stemfind.h"

void ShtFitInterval(const XYTYPE *axis, const XYTYPE *other, const STEMS *stm, XYTYPE *out, RANGE_IND points)
{
    INDEX n = stm->indNumOfSTD - 1;
    if (n < 0) return;
    const STEMDATA *e = stm->aSTD;
    for (INDEX j = points.indStart; j <= points.indEnd; ++j) {
        XYTYPE c = axis[j];
        if (c < e[0].xyOldPos) {
            out[j] = c - e[0].xyOldPos + e[0].xyNewPos;
        } else if (c >= e[n].xyOldPos) {
            out[j] = c - e[n].xyOldPos + e[n].xyNewPos;
        } else {
            for (INDEX i = 1; i <= n; ++i)
                if (e[i - 1].xyOldPos <= c && c < e[i].xyOldPos) {
                    out[j] = e[i - 1].xyNewPos + (c - e[i - 1].xyOldPos) * (e[i].xyNewPos - e[i - 1].xyNewPos) /
                                                     (e[i].xyOldPos - e[i - 1].xyOldPos);
                    break;
                }
        }
    }
    if (!(sProgram & 1)) return;
    for (INDEX j = points.indStart; j <= points.indEnd; ++j)
        for (INDEX i = 0; i <= n; ++i)
            if (e[i].xyOldPos == axis[j] && (e[i].RNG_XY.xyStart == other[j] || e[i].RNG_XY.xyEnd == other[j])) {
                out[j] = e[i].xyNewPos;
                break;
            }
}

namespace {
uint32_t axisExtremes(int16_t vcase) { return vcase ? (PI_XMIN | PI_XMAX) : (PI_YMIN | PI_YMAX); }
bool curveOutsideSerif(uint32_t info) { return (info & PI_CURVE) && !(info & PI_INSERIF); }
void contourOf(const INDEX *pContEnd, INDEX k, INDEX *S, INDEX *E)
{
    *S = k > 0 ? pContEnd[k - 1] + 1 : 0;
    *E = pContEnd[k];
}
} // namespace

int ShtIsCurvePointExtreme(uint32_t info, int16_t sVertCase)
{
    return (info & PI_CURVE) && (info & axisExtremes(sVertCase)) ? 1 : 0;
}

int16_t ShtCheckCont(const ZQFORMAT1 *z, RANGE_IND cont)
{
    const ZQCOORD &zq = z->ZQC;
    INDEX S = cont.indStart, E = cont.indEnd;
    for (INDEX j = S + 1; j <= E; ++j)
        if (!(zq.pPointInfo[j] & PI_CURVE)) return 0;
    for (INDEX j = S; j < E; ++j)
        if (zq.pX[j] == zq.pX[j + 1] || zq.pY[j] == zq.pY[j + 1]) return 2014;
    int extremes = 0;
    for (INDEX j = S; j < E; ++j)
        if (zq.pPointInfo[j] & PI_EXTREMES) ++extremes;
    return extremes < 4 ? 2014 : 0;
}

void ShtSearchEndOfCurve(int step, const uint32_t *info, RANGE_IND *run, RANGE_IND cont, int16_t sVertCase)
{
    INDEX S = cont.indStart, E = cont.indEnd, j = run->indStart;
    uint32_t ext = axisExtremes(sVertCase);
    for (INDEX guard = 0; guard <= E - S + 1; ++guard) {
        j += step;
        if (step > 0 && j > E) j = S + 1;
        if (step < 0 && j <= S) j = E;
        if (j == run->indStart) break;
        if (!(info[j] & PI_CURVE) || (info[j] & PI_INSERIF) || (info[j] & ext)) {
            run->indEnd = j;
            return;
        }
    }
    run->indEnd = run->indStart;
}

void ShtCorrectCurve(const ZQCOORD *zq, ZQCOORD *adj, RANGE_IND cont, RANGE_IND run, int16_t sVertCase)
{
    INDEX s = run.indStart, t = run.indEnd;
    if (s == t || s < 0 || t < 0) return;
    const XYTYPE *u = sVertCase ? zq->pX : zq->pY;
    XYTYPE *v = sVertCase ? adj->pX : adj->pY;
    XYTYPE a0 = u[s], a1 = u[t], b0 = v[s], b1 = v[t];
    INDEX S = cont.indStart, E = cont.indEnd;
    INDEX j = s + 1;
    if (j > E) j = S + 1;
    for (INDEX guard = 0; j != t && guard <= E - S + 1; ++guard) {
        v[j] = b0 + (u[j] - a0) * (b0 - b1) / (a0 - a1);
        if (j == E) v[S] = v[E];
        ++j;
        if (j > E) j = S + 1;
    }
}

void ShtFitCurves(const ZQFORMAT1 *z, ZQCOORD *adj, int16_t sVertCase, RANGE_IND conts)
{
    const ZQCOORD &zq = z->ZQC;
    const uint32_t *info = zq.pPointInfo;
    const XYTYPE *u = sVertCase ? zq.pX : zq.pY;
    uint32_t ext = axisExtremes(sVertCase);
    INDEX firstStart = -1; // carries over from contour to contour
    for (INDEX k = conts.indStart; k <= conts.indEnd; ++k) {
        INDEX S, E;
        contourOf(z->CTDR.pContEnd, k, &S, &E);
        RANGE_IND cont = {S, E};
        if (E <= S || ShtCheckCont(z, cont) == 2014) continue;
        if (E - S == 4 && curveOutsideSerif(info[S + 1]) && curveOutsideSerif(info[S + 2]) &&
            curveOutsideSerif(info[S + 3]) && !curveOutsideSerif(info[E]))
            continue;
        RANGE_IND run = {S, S};
        if (info[S] & PI_EXTREMES) {
            if (!(info[E] & ext)) {
                for (INDEX j = E - 1; j >= S; --j)
                    if (info[j] & ext) {
                        firstStart = j;
                        run.indStart = j;
                        break;
                    }
            }
        } else {
            INDEX j = S + 1;
            while (j <= E && !curveOutsideSerif(info[j])) ++j;
            if (j > E) continue;
            run.indStart = j - 1;
        }
        for (INDEX guard = 0; guard <= 2 * (E - S + 1); ++guard) {
            ShtSearchEndOfCurve(1, info, &run, cont, sVertCase);
            bool inside = firstStart > S && firstStart < E;
            if (!inside && run.indEnd <= run.indStart) break;
            if (std::fabs(u[run.indStart] - u[run.indEnd]) >= 1e-7) ShtCorrectCurve(&zq, adj, cont, run, sVertCase);
            INDEX end = run.indEnd;
            if (!(info[end] & PI_EXTREMES)) {
                INDEX j = end + 1;
                while (j < E && !curveOutsideSerif(info[j])) ++j;
                if (j >= E) break;
                run.indStart = j - 1;
            } else {
                if (end == firstStart || end == E) break;
                run.indStart = end;
            }
        }
    }
}
