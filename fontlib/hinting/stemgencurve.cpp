// General curve stems: every contour cut into curves (runs of curve points,
// cut at their extremes) and straight segments; a curve is paired with a
// later curve, or with a straight segment, of its contour group when the two
// run nearly parallel at a plausible distance, face each other across black
// and overlap along their length, and no contour passes between them.
#include <cmath>
#include <memory>

#include "stemfind.h"
#include "zqkern.h"

namespace {

const uint32_t CUT_BITS = PI_EXTREMES | PI_TURNING | PI_OUTEREXTR;
const uint32_t LINE_EXCLUDED = PI_RELATIVE | PI_VLINECURVE | PI_HLINECURVE;

bool curvePt(const ZQCOORD &zq, INDEX i) { return (zq.pPointInfo[i] & PI_CURVE) != 0; }

void contsOfGroup(const CONT_HEAD &ct, INDEX g, INDEX *first, INDEX *last)
{
    *first = g > 0 ? ct.pLastContOfGroup[g - 1] + 1 : 0;
    *last = ct.pLastContOfGroup[g] < ct.NumOfConts ? ct.pLastContOfGroup[g] : ct.NumOfConts - 1;
}

// Every contour of every contour group, in order; onGroup before each group.
template <class G, class F> void eachContour(const CONT_HEAD &ct, G onGroup, F onCont)
{
    for (INDEX g = 0; g < ct.NumOfContGroups; ++g) {
        onGroup(g);
        INDEX k0, k1;
        contsOfGroup(ct, g, &k0, &k1);
        for (INDEX k = k0; k <= k1; ++k) {
            RANGE_IND cont;
            ZqlGetStartEndOfCont(ct.pContEnd, k, &cont);
            onCont(g, k, cont);
        }
    }
}

// Signed distance of (px, py) from the line through (bx, by) with direction
// (c, s), positive on the left.
XYTYPE sideOf(XYTYPE px, XYTYPE py, XYTYPE bx, XYTYPE by, XYTYPE c, XYTYPE s)
{
    return (py - by) * c - (px - bx) * s;
}

XYTYPE dist2(const ZQCOORD &zq, INDEX a, INDEX b)
{
    XYTYPE dx = zq.pX[a] - zq.pX[b], dy = zq.pY[a] - zq.pY[b];
    return dx * dx + dy * dy;
}

bool usable(const ZQFORMAT1 *z, const UNIT_VEKT *uv)
{
    return z->ZQC.NumOfPoints > 0 && z->CTDR.NumOfConts > 0 && uv && uv->lArrayL >= z->ZQC.NumOfPoints;
}

void noStems(CURFORMAT *cu)
{
    cu->CPAR.NumOfCurves = cu->CPAR.NumOfStems = 0;
    cu->LPAR.NumOfLines = cu->LPAR.NumOfHStems = cu->LPAR.NumOfVStems = cu->LPAR.NumOfDStems = 0;
}

// One piece of a pair: its end points, chord, path length and contour.
struct Piece {
    INDEX a, e, cont;
    XYTYPE c, s, d, len;
};

Piece piece(const ZQFORMAT1 *z, const INDEX *anf, const INDEX *end, const INDEX *cont, const XYTYPE *flen, INDEX i)
{
    const ZQCOORD &zq = z->ZQC;
    Piece p;
    p.a = anf[i];
    p.e = end[i];
    p.cont = cont[i];
    vektozz(&zq.pX[p.a], &zq.pY[p.a], &zq.pX[p.e], &zq.pY[p.e], &p.d, &p.c, &p.s);
    p.len = flen[i];
    return p;
}
Piece curvePiece(const ZQFORMAT1 *z, const CURFORMAT *cu, INDEX i)
{
    return piece(z, cu->CIND.IndAnfCurv, cu->CIND.IndEndCurv, cu->CIND.Cont, cu->CPAR.flen, i);
}
Piece linePiece(const ZQFORMAT1 *z, const CURFORMAT *cu, INDEX i)
{
    return piece(z, cu->LIND.IndAnfLin, cu->LIND.IndEndLin, cu->LIND.Cont, cu->LPAR.flen, i);
}

// The geometric tests of a pair (A a curve, B a curve or a line); on
// success the ends of B facing A's first and last point.
bool pairs(const ZQFORMAT1 *z, CURFORMAT *cu, const Piece &A, const Piece &B, bool line, INDEX *bf, INDEX *bs)
{
    const ZQCOORD &zq = z->ZQC;
    const CONT_HEAD &ct = z->CTDR;
    CURTOL &tol = cu->CTOL;
    XYTYPE lA = A.len, lB = B.len;
    if (lA == 0 || lB == 0) return false;
    if (std::fmax(lA, lB) / std::fmin(lA, lB) > 2 * tol.difftol) return false;
    XYTYPE c = A.c * B.c + A.s * B.s;
    if (std::atan2(std::fabs(A.c * B.s - A.s * B.c), std::fabs(c)) > tol.wtol) return false;
    tol.disttol = 0.66 * (lA + lB);
    XYTYPE e1 = sideOf(zq.pX[A.a], zq.pY[A.a], zq.pX[B.a], zq.pY[B.a], B.c, B.s);
    XYTYPE e2 = sideOf(zq.pX[A.e], zq.pY[A.e], zq.pX[B.a], zq.pY[B.a], B.c, B.s);
    XYTYPE e3 = sideOf(zq.pX[B.a], zq.pY[B.a], zq.pX[A.a], zq.pY[A.a], A.c, A.s);
    XYTYPE e4 = sideOf(zq.pX[B.e], zq.pY[B.e], zq.pX[A.a], zq.pY[A.a], A.c, A.s);
    XYTYPE p12 = e1 * e2, p34 = e3 * e4;
    if (line) {
        if (!(p12 > 0 && p34 > 0)) return false;
    } else {
        if ((p12 <= 0 && p34 <= 0) || (lB >= lA && p12 <= 0) || (lB < lA && p34 <= 0) || p12 == 0 || p34 == 0)
            return false;
    }
    if (std::fabs(e1) < 0.5 || std::fabs(e2) < 0.5) return false;
    XYTYPE dt = tol.disttol;
    if (std::fabs(e1) > dt && std::fabs(e2) > dt && std::fabs(e3) > dt && std::fabs(e4) > dt) return false;
    bool outA = (ct.pContInfo[A.cont] & CONT_OUTER) != 0, outB = (ct.pContInfo[B.cont] & CONT_OUTER) != 0;
    if (A.cont == B.cont) {
        if (c >= 0) return false;
    } else {
        if (outA && outB) return false;
        if (!outA && !outB && c >= 0) return false;
        if (outA != outB && c <= 0) return false;
    }
    // B lies on the black side of A.
    XYTYPE sg = ZqlContSign(ct.pContInfo[A.cont]);
    if (!(sg * e3 > 0) || (!line && !(sg * e4 > 0))) return false;
    // At least a third of the shorter chord overlaps the longer one at each end.
    const Piece &Lg = B.d < A.d ? A : B, &Sh = B.d < A.d ? B : A;
    XYTYPE t1 = (zq.pX[Sh.a] - zq.pX[Lg.a]) * Lg.c + (zq.pY[Sh.a] - zq.pY[Lg.a]) * Lg.s;
    XYTYPE t2 = (zq.pX[Sh.e] - zq.pX[Lg.a]) * Lg.c + (zq.pY[Sh.e] - zq.pY[Lg.a]) * Lg.s;
    XYTYPE pmin = std::fmin(t1, t2), pmax = std::fmax(t1, t2);
    tol.laptol = (pmax - pmin) / 3;
    if (pmax < tol.laptol || Lg.d - pmin < tol.laptol) return false;
    *bf = B.a;
    *bs = B.e;
    if (dist2(zq, A.a, B.e) < dist2(zq, A.a, B.a) || dist2(zq, A.e, B.a) < dist2(zq, A.e, B.e)) {
        *bf = B.e;
        *bs = B.a;
    }
    return true;
}

// Excluded pieces are marked when first met.
bool takes(int32_t *no, const int32_t *found, const XYTYPE *len, XYTYPE lentol, INDEX i)
{
    if (no[i] || found[i]) return false;
    if (len[i] < lentol) {
        no[i] = 1;
        return false;
    }
    return true;
}
bool curveTakes(CURFORMAT *cu, INDEX i)
{
    return takes(cu->CCHK.lNoCurve, cu->CCHK.lCStemFound, cu->CPAR.flen, cu->CTOL.lentol, i);
}
bool lineTakes(CURFORMAT *cu, INDEX i)
{
    return takes(cu->CCHK.lNoLine, cu->CCHK.lLStemFound, cu->LPAR.flen, cu->CTOL.lentol, i);
}

void putStem(const ZQCOORD &zq, INDEX n, INDEX a1, INDEX a2, INDEX r1, INDEX r2, XYTYPE w, INDEX *ia1, INDEX *ia2,
             INDEX *ir1, INDEX *ir2, XYTYPE *xa1, XYTYPE *ya1, XYTYPE *xr1, XYTYPE *yr1, XYTYPE *xa2, XYTYPE *ya2,
             XYTYPE *xr2, XYTYPE *yr2, XYTYPE *width)
{
    ia1[n] = a1;
    ia2[n] = a2;
    ir1[n] = r1;
    ir2[n] = r2;
    xa1[n] = zq.pX[a1];
    ya1[n] = zq.pY[a1];
    xa2[n] = zq.pX[a2];
    ya2[n] = zq.pY[a2];
    xr1[n] = zq.pX[r1];
    yr1[n] = zq.pY[r1];
    xr2[n] = zq.pX[r2];
    yr2[n] = zq.pY[r2];
    width[n] = w;
}

} // namespace

void MarkCurve(ZQFORMAT1 *z, UNIT_VEKT *uv)
{
    const ZQCOORD &zq = z->ZQC;
    eachContour(
        z->CTDR, [](INDEX) {},
        [&](INDEX, INDEX, RANGE_IND cont) {
            INDEX start = -1;
            for (INDEX j = cont.indStart + 1; j < cont.indEnd; ++j) {
                if (!curvePt(zq, j - 1) && curvePt(zq, j)) start = j - 1;
                if (curvePt(zq, j) && (!curvePt(zq, j + 1) || j + 1 == cont.indEnd) && start >= 0) {
                    RANGE_IND run = {start, j + 1};
                    Splin4ZZ(&zq, &run, &cont, uv->pC, uv->pS, uv->pG, uv->pC0, uv->pS0, uv->pDS);
                    start = -1;
                }
            }
        });
}

void GetExistStem(ZQFORMAT1 *z, CURFORMAT *cu)
{
    const CONT_HEAD &ct = z->CTDR;
    const ZQCOORD &zq = z->ZQC;
    cu->CPAR.numABS = 0;
    for (INDEX k = 0; k < ct.NumOfConts; ++k) {
        RANGE_IND cont;
        ZqlGetStartEndOfCont(ct.pContEnd, k, &cont);
        for (INDEX j = cont.indStart + 1; j < cont.indEnd; ++j)
            if ((zq.pPointInfo[j] & PI_RELATIVE) && cu->CPAR.numABS < zq.NumOfPoints)
                cu->CIND.IndABS[cu->CPAR.numABS++] = zq.pRelPoint[j];
    }
}

void SearchCurve(ZQFORMAT1 *z, UNIT_VEKT *, CURFORMAT *cu)
{
    const ZQCOORD &zq = z->ZQC;
    GetExistStem(z, cu);
    INDEX n = 0;
    eachContour(
        z->CTDR, [&](INDEX g) { cu->CPAR.NumOfCurvesCG[g] = 0; },
        [&](INDEX g, INDEX k, RANGE_IND cont) {
            cu->CPAR.NumOfCurvesCN[k] = 0;
            INDEX start = -1;
            auto close = [&](INDEX end) {
                if (start < 0 || n >= zq.NumOfPoints) return;
                cu->CIND.IndAnfCurv[n] = start;
                cu->CIND.IndEndCurv[n] = end;
                cu->CIND.Cont[n] = k;
                ++n;
                ++cu->CPAR.NumOfCurvesCN[k];
                ++cu->CPAR.NumOfCurvesCG[g];
            };
            for (INDEX i = cont.indStart + 1; i < cont.indEnd; ++i) {
                if (!curvePt(zq, i - 1) && curvePt(zq, i)) start = i - 1;
                if ((zq.pPointInfo[i] & CUT_BITS) && start >= 0) {
                    close(i);
                    start = i;
                }
                if (curvePt(zq, i) && (!curvePt(zq, i + 1) || i + 1 == cont.indEnd)) {
                    close(i + 1);
                    start = -1;
                }
            }
        });
    cu->CPAR.NumOfCurves = n;
}

void SearchLine(ZQFORMAT1 *z, CURFORMAT *cu)
{
    const ZQCOORD &zq = z->ZQC;
    GetExistStem(z, cu);
    auto partner = [&](INDEX i) {
        for (INDEX j = 0; j < cu->CPAR.numABS; ++j)
            if (cu->CIND.IndABS[j] == i) return true;
        return false;
    };
    INDEX n = 0;
    eachContour(
        z->CTDR, [&](INDEX g) { cu->LPAR.NumOfLinesCG[g] = 0; },
        [&](INDEX g, INDEX k, RANGE_IND cont) {
            cu->LPAR.NumOfLinesCN[k] = 0;
            for (INDEX i = cont.indStart + 1; i <= cont.indEnd; ++i) {
                // The closing point carries the start point's bits.
                INDEX p = i == cont.indStart + 1 ? cont.indEnd : i - 1;
                INDEX first = i - 1;
                uint32_t bp = zq.pPointInfo[p], bi = zq.pPointInfo[i];
                if ((bp | bi) & (PI_CURVE | LINE_EXCLUDED)) continue;
                if (partner(p) || partner(first) || partner(i)) continue;
                if (n >= zq.NumOfPoints) return;
                cu->LIND.IndAnfLin[n] = first;
                cu->LIND.IndEndLin[n] = i;
                ++n;
                ++cu->LPAR.NumOfLinesCN[k];
                ++cu->LPAR.NumOfLinesCG[g];
            }
        });
    cu->LPAR.NumOfLines = n;
}

int16_t CheckCurve(ZQFORMAT1 *z, UNIT_VEKT *uv, CURFORMAT *cu)
{
    const CONT_HEAD &ct = z->CTDR;
    const ZQCOORD &zq = z->ZQC;
    CURPAR &p = cu->CPAR;
    for (INDEX c = 0; c < p.NumOfCurves; ++c) {
        INDEX a = cu->CIND.IndAnfCurv[c], e = cu->CIND.IndEndCurv[c], k = cu->CIND.Cont[c];
        cu->CCHK.lNoCurve[c] = cu->CCHK.lCStemFound[c] = 0;
        XYTYPE d;
        vektozz(&zq.pX[a], &zq.pY[a], &zq.pX[e], &zq.pY[e], &d, &p.cfmerk[c], &p.sfmerk[c]);
        p.tfmerk[c] = p.cfmerk[c] == 0 ? 57.29 : p.sfmerk[c] / p.cfmerk[c];
        RANGE_IND run = {a, e}, cont;
        ZqlGetStartEndOfCont(ct.pContEnd, k, &cont);
        Splin4ZZ(&zq, &run, &cont, uv->pC, uv->pS, uv->pG, uv->pC0, uv->pS0, uv->pDS);
        p.cmerkA[c] = uv->pC[a];
        p.smerkA[c] = uv->pS[a];
        p.cmerkE[c] = uv->pC[e];
        p.smerkE[c] = uv->pS[e];
        if ((zq.pPointInfo[e] & PI_CORNER) && e >= 2) {
            p.cmerkE[c] = uv->pG[e - 2];
            p.smerkE[c] = uv->pG[e - 1];
        }
        p.alphdif[c] = bdiff_C(std::atan2(p.smerkA[c], p.cmerkA[c]), std::atan2(p.smerkE[c], p.cmerkE[c]));
        XYTYPE len = 0;
        for (INDEX i = a; i < e; ++i) {
            XYTYPE xh, yh, r1, r2, xm1, ym1, xm2, ym2;
            bool corner = (zq.pPointInfo[i] & PI_CORNER) || (zq.pPointInfo[i + 1] & PI_CORNER);
            if (!corner && HilfpZZ(&zq, uv, i, i + 1, &xh, &yh, &r1, &xm1, &ym1, &xm2, &ym2, &r2) == 0) {
                auto arc = [](XYTYPE r, XYTYPE px, XYTYPE py, XYTYPE hx, XYTYPE hy) {
                    XYTYPE q = (px - hx) * (px - hx) + (py - hy) * (py - hy);
                    XYTYPE v = 1 - q / (2 * r * r);
                    v = v > 1 ? 1 : v < -1 ? -1 : v;
                    return std::fabs(r * std::acos(v));
                };
                len += arc(r1, zq.pX[i], zq.pY[i], xh, yh) + arc(r2, zq.pX[i + 1], zq.pY[i + 1], xh, yh);
            } else {
                XYTYPE l, cc, ss;
                vektozz(&zq.pX[i], &zq.pY[i], &zq.pX[i + 1], &zq.pY[i + 1], &l, &cc, &ss);
                len += l;
            }
        }
        if (len != 0) {
            p.curvatur[c] = std::fabs(p.alphdif[c] / len);
            p.flen[c] = len;
        } else {
            p.curvatur[c] = p.flen[c] = 0;
            cu->CCHK.lNoCurve[c] = 1;
        }
    }
    return 0;
}

int16_t CheckLine(ZQFORMAT1 *z, CURFORMAT *cu)
{
    const ZQCOORD &zq = z->ZQC;
    LINPAR &p = cu->LPAR;
    for (INDEX j = 0; j < p.NumOfLines; ++j) {
        INDEX a = cu->LIND.IndAnfLin[j], e = cu->LIND.IndEndLin[j];
        cu->CCHK.lNoLine[j] = cu->CCHK.lLStemFound[j] = 0;
        cu->LIND.Cont[j] = ZqlGetContNr(&z->CTDR, a);
        vektozz(&zq.pX[a], &zq.pY[a], &zq.pX[e], &zq.pY[e], &p.flen[j], &p.cfmerk[j], &p.sfmerk[j]);
        p.tfmerk[j] = p.cfmerk[j] == 0 ? 57.29 : p.sfmerk[j] / p.cfmerk[j];
        if (p.flen[j] < cu->CTOL.lentol) cu->CCHK.lNoLine[j] = 1;
    }
    return 0;
}

namespace {

// Width and crossings of a pair on the outline copy of the crossing tests.
void contSnit(const StemFlatOutline &f, ZqCrossings &crossings, INDEX a1, INDEX a2, INDEX r1, INDEX r2,
              int32_t *width, int32_t *isnit)
{
    *width = 0;
    *isnit = 0;
    if (f.n == 0 || f.nc == 0) return;
    int32_t count = 0, w = 0, st = 0;
    crossings.curvint(a1 + 1, a2 + 1, r1 + 1, r2 + 1, &count, &w, &st);
    *width = w;
    *isnit = st ? -1 : count;
}

// The outline copy of the crossing tests with its crossings, made once for
// the pairs of one comparison (the outline does not change meanwhile).
struct CrossingOutline {
    StemFlatOutline f;
    ZqCrossings crossings;
    CrossingOutline(ZQFORMAT1 *z, UNIT_VEKT *uv) : f(flat(z, uv)), crossings(over(f)) {}
    CrossingOutline(const CrossingOutline &) = delete;
    CrossingOutline &operator=(const CrossingOutline &) = delete;

    static StemFlatOutline flat(ZQFORMAT1 *z, UNIT_VEKT *uv)
    {
        StemFlatOutline f;
        StemFlatten(z, uv, &f);
        return f;
    }
    static ZqCrossings over(StemFlatOutline &f)
    {
        return ZqCrossings(f.k.data(), f.x.data(), f.y.data(), f.t[0].data(), f.t[1].data(), f.t[2].data(),
                           f.t[3].data(), f.t[4].data(), f.t[5].data(), f.n, f.nc, f.ka.data(), f.ke.data());
    }
};

} // namespace

int16_t CheckContSnit(ZQFORMAT1 *z, UNIT_VEKT *uv, const INDEX *a1, const INDEX *a2, const INDEX *r1,
                      const INDEX *r2, int32_t *width, int32_t *isnit)
{
    CrossingOutline o(z, uv);
    contSnit(o.f, o.crossings, *a1, *a2, *r1, *r2, width, isnit);
    return 0;
}

namespace {

// Every pair of a curve with a later curve (or with a straight segment) of
// its contour group that passes the geometric tests and has no outline
// between its pieces goes to put (which returns false when its list is full).
template <class Put> int16_t comparePairs(ZQFORMAT1 *z, UNIT_VEKT *uv, CURFORMAT *cu, bool line, Put put)
{
    const CONT_HEAD &ct = z->CTDR;
    std::unique_ptr<CrossingOutline> o;
    INDEX cbase = 0, lbase = 0;
    for (INDEX g = 0; g < ct.NumOfContGroups; ++g) {
        INDEX cend = cbase + cu->CPAR.NumOfCurvesCG[g], lend = lbase + (line ? cu->LPAR.NumOfLinesCG[g] : 0);
        for (INDEX i = cbase; i < cend; ++i) {
            if (!curveTakes(cu, i)) continue;
            Piece A = curvePiece(z, cu, i);
            for (INDEX j = line ? lbase : i + 1; j < (line ? lend : cend); ++j) {
                if (!(line ? lineTakes(cu, j) : curveTakes(cu, j))) continue;
                Piece B = line ? linePiece(z, cu, j) : curvePiece(z, cu, j);
                INDEX bf, bs;
                if (!pairs(z, cu, A, B, line, &bf, &bs)) continue;
                if (!o) o.reset(new CrossingOutline(z, uv));
                int32_t w = 0, cuts = 0;
                contSnit(o->f, o->crossings, A.a, A.e, bf, bs, &w, &cuts);
                if (cuts != 0) continue;
                if (!put(A, B, bf, bs, w)) return 0;
            }
        }
        cbase = cend;
        lbase = lend;
    }
    return 0;
}

} // namespace

int16_t CompareCurves(ZQFORMAT1 *z, UNIT_VEKT *uv, CURFORMAT *cu)
{
    const ZQCOORD &zq = z->ZQC;
    CURPAR &p = cu->CPAR;
    CURIND &ci = cu->CIND;
    p.NumOfStems = 0;
    return comparePairs(z, uv, cu, false, [&](const Piece &A, const Piece &, INDEX bf, INDEX bs, int32_t w) {
        if (p.NumOfStems >= zq.NumOfPoints) return false;
        putStem(zq, p.NumOfStems++, A.a, A.e, bf, bs, w, ci.IndFirstCurveA, ci.IndSecCurveA, ci.IndFirstCurveR,
                ci.IndSecCurveR, p.xFirstCurveA, p.yFirstCurveA, p.xFirstCurveR, p.yFirstCurveR, p.xSecCurveA,
                p.ySecCurveA, p.xSecCurveR, p.ySecCurveR, p.StemWidth);
        return true;
    });
}

int16_t CompareCurvLin(ZQFORMAT1 *z, UNIT_VEKT *uv, CURFORMAT *cu)
{
    const ZQCOORD &zq = z->ZQC;
    LINPAR &p = cu->LPAR;
    LININD &li = cu->LIND;
    p.NumOfHStems = p.NumOfVStems = p.NumOfDStems = 0;
    return comparePairs(z, uv, cu, true, [&](const Piece &A, const Piece &L, INDEX bf, INDEX bs, int32_t w) {
        XYTYPE dx = std::fabs(zq.pX[L.e] - zq.pX[L.a]), dy = std::fabs(zq.pY[L.e] - zq.pY[L.a]);
        if (dx <= cu->CTOL.ftol) {
            if (p.NumOfVStems < zq.NumOfPoints)
                putStem(zq, p.NumOfVStems++, A.a, A.e, bf, bs, w, li.IndFirstVLinA, li.IndSecVLinA, li.IndFirstVLinR,
                        li.IndSecVLinR, p.xVFirstCurveA, p.yVFirstCurveA, p.xVFirstCurveR, p.yVFirstCurveR,
                        p.xVSecCurveA, p.yVSecCurveA, p.xVSecCurveR, p.yVSecCurveR, p.VStemWidth);
        } else if (dy <= cu->CTOL.ftol) {
            if (p.NumOfHStems < zq.NumOfPoints)
                putStem(zq, p.NumOfHStems++, A.a, A.e, bf, bs, w, li.IndFirstHLinA, li.IndSecHLinA, li.IndFirstHLinR,
                        li.IndSecHLinR, p.xHFirstCurveA, p.yHFirstCurveA, p.xHFirstCurveR, p.yHFirstCurveR,
                        p.xHSecCurveA, p.yHSecCurveA, p.xHSecCurveR, p.yHSecCurveR, p.HStemWidth);
        } else if (p.NumOfDStems < zq.NumOfPoints) {
            putStem(zq, p.NumOfDStems++, A.a, A.e, bf, bs, w, li.IndFirstDLinA, li.IndSecDLinA, li.IndFirstDLinR,
                    li.IndSecDLinR, p.xDFirstCurveA, p.yDFirstCurveA, p.xDFirstCurveR, p.yDFirstCurveR,
                    p.xDSecCurveA, p.yDSecCurveA, p.xDSecCurveR, p.yDSecCurveR, p.DStemWidth);
        }
        return true;
    });
}

namespace {

// The stages of one general search: curve pairs and/or curve-line pairs.
int16_t generalStems(ZQFORMAT1 *z, UNIT_VEKT *uv, CURFORMAT *cu, bool curves, bool lines)
{
    noStems(cu);
    if (!usable(z, uv)) return 0;
    MarkCurve(z, uv);
    SearchCurve(z, uv, cu);
    if (lines) SearchLine(z, cu);
    int16_t s;
    if ((s = CheckCurve(z, uv, cu))) return s;
    if (lines && (s = CheckLine(z, cu))) return s;
    if (curves && (s = CompareCurves(z, uv, cu))) return s;
    if (lines && (s = CompareCurvLin(z, uv, cu))) return s;
    return 0;
}

} // namespace

int16_t GetGenCurLin(ZQFORMAT1 *z, UNIT_VEKT *uv, CURFORMAT *cu) { return generalStems(z, uv, cu, true, true); }
int16_t GetGenCurStem(ZQFORMAT1 *z, UNIT_VEKT *uv, CURFORMAT *cu) { return generalStems(z, uv, cu, true, false); }
int16_t GetGenLin(ZQFORMAT1 *z, UNIT_VEKT *uv, CURFORMAT *cu) { return generalStems(z, uv, cu, false, true); }
