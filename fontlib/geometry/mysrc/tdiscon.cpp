// The connection string of a T-cut from P to Q: straight, or overlapping
// into the other stroke as a rectangle or a parabola, the overlap shortened
// by tenths until the string crosses no contour.  The string is written into
// the input arrays behind lzqtot (licsanf, licsnum).
#include <cmath>

#include "zqcontour.h"
#include "zqdisco.h"

namespace {

const float kAlong = 0.9999755f;   // cosine of 0.4 degrees
const float kAlmost = 0.9689124f;  // cosine of about 14 degrees
const float kSide = 0.007f;

RICS arriving(const SEPPU *p) { return RICS{p->fzqic, p->fzqis}; }
RICS leaving(const SEPPU *p) { return RICS{p->fzqc, p->fzqs}; }

int32_t appendXY(P_ZQARP a, float x, float y, int16_t lab)
{
    ZQPOI p{x, y, lab};
    return addtocon(a, &p, lab);
}

}  // namespace

extern "C" {

// Intersects two lines given by point and direction. For (0,0) along (1,0) and (5,3) along (0,1),
// det is 1 and t is 5, which gives (5,0). Parallel lines set ista to 1 and leave xc and yc
// unwritten, so callers must test ista first.
int conpoi_(real *x0, real *y0, real *c0, real *s0, real *x1, real *y1, real *c1, real *s1,
            real *xc, real *yc, integer *ista)
{
    const double det = (double)*c0 * *s1 - (double)*c1 * *s0;
    if (det == 0.0) {
        *ista = 1;
        return 0;
    }
    const double t = (((double)*x1 - *x0) * *s1 - ((double)*y1 - *y0) * *c1) / det;
    *xc = (real)(*x0 + t * *c0);
    *yc = (real)(*y0 + t * *s0);
    *ista = 0;
    return 0;
}

// Point of the quadratic curve with control point con; t = 0 gives p1 and t = 1 gives p2.
void get_parpoi(const XYPOI *p1, const XYPOI *p2, const XYPOI *con, XYPOI *par, float t)
{
    const float u = 1.f - t;
    par->fpoix = u * u * p1->fpoix + 2 * t * u * con->fpoix + t * t * p2->fpoix;
    par->fpoiy = u * u * p1->fpoiy + 2 * t * u * con->fpoiy + t * t * p2->fpoiy;
}

int bbox_(integer *zqtot, real *x, real *y, real *maxx, real *minx, real *maxy, real *miny)
{
    if (*zqtot <= 0) {
        *maxx = *minx = *maxy = *miny = 0;
        return 0;
    }
    *maxx = *minx = x[0];
    *maxy = *miny = y[0];
    for (integer i = 1; i < *zqtot; ++i) {
        *maxx = std::fmax(*maxx, x[i]);
        *minx = std::fmin(*minx, x[i]);
        *maxy = std::fmax(*maxy, y[i]);
        *miny = std::fmin(*miny, y[i]);
    }
    return 0;
}

// Tests each segment of the first range against each of the second. A crossing takes two entries:
// keke gets the start indices of both segments, xys gets x and y. ista returns the number of
// entries, so twice the number of crossings, or -1 when the next pair would not fit.
int findsn_(shortint *ke, real *x, real *y, integer *koanf1, integer *koend1, integer *koanf2,
            integer *koend2, real *c, real *s, real *g, integer *keke, real *xys,
            integer *maxsys, integer *ista)
{
    integer n = 0;
    for (integer i = *koanf1 + 1; i <= *koend1; ++i)
        for (integer j = *koanf2 + 1; j <= *koend2; ++j) {
            integer i0 = i - 1, j0 = j - 1, st;
            real xs = 0, ys = 0;
            genau1_(ke, x, y, c, s, g, &i0, &i, &j0, &j, &xs, &ys, &st);
            if (st != 0) continue;
            if (n + 2 > *maxsys) {
                *ista = -1;
                return 0;
            }
            keke[n] = i0;
            xys[n++] = xs;
            keke[n] = j0;
            xys[n++] = ys;
        }
    *ista = n;
    return 0;
}

int32_t do_wankko(P_ZQARP a, int32_t lindex)
{
    const int32_t st = coptocon(a, lindex, 13);
    if (st) return st;
    integer koanf = a->licsanf, koend = a->licsanf + a->licsnum + 1;  // 1-based with both context points
    wankko_(&koanf, &koend, a->psk, a->pfx, a->pfy, a->pfc, a->pfs, a->pfg, a->pfc0, a->pfs0,
            a->pfds);
    // The copied point only gave the string's last point a neighbour for wankko_; it is not part
    // of the string and must not stay in the count.
    --a->licsnum;
    return 0;
}

// Returns the entries left after crossings at the string's own ends are dropped, so 0 means that
// the contour is clear. When the crossings overflow the buffers it returns 100, which the caller
// takes as a hit.
int32_t get_findsn(P_STEMCUT pstc, int32_t lkont, int32_t lkoanf, int32_t lkoend,
                   const float *pkonbox, int32_t *plcns, float *pfxys)
{
    P_ZQARP a = pstc->pzqarp;
    // box: max x, min x, max y, min y of the string
    if (a->pfxmiko[lkont] > pkonbox[0] || a->pfxmako[lkont] < pkonbox[1] ||
        a->pfymiko[lkont] > pkonbox[2] || a->pfymako[lkont] < pkonbox[3])
        return 0;
    integer s1 = a->licsanf + 1, s2 = a->licsanf + a->licsnum, k1 = lkoanf, k2 = lkoend;
    // The caller's lcns and fxys hold 100 entries each, enough for 50 crossings; this limit must
    // change together with them.
    integer maxsys = 100, st;
    findsn_(a->psk, a->pfx, a->pfy, &s1, &s2, &k1, &k2, a->pfc, a->pfs, a->pfg, plcns, pfxys,
            &maxsys, &st);
    if (st < 0) return 100;
    const float fx = a->pfx[s1 - 1], fy = a->pfy[s1 - 1], lx = a->pfx[s2 - 1], ly = a->pfy[s2 - 1];
    int32_t n = st;
    for (int32_t e = 0; e + 1 < n;) {
        const int32_t seg = plcns[e];  // 1-based start of the string's segment
        const float dxf = pfxys[e] - fx, dyf = pfxys[e + 1] - fy;
        const float dxl = pfxys[e] - lx, dyl = pfxys[e + 1] - ly;
        const bool nearFirst = seg == s1 && dxf * dxf + dyf * dyf <= 0.01f;
        // The string starts and ends on contours, so a crossing within 0.1 of an end is expected
        // there (0.01 is the squared distance). At the far end the last two segments are accepted,
        // at the near end only the first.
        const bool nearLast = seg >= s2 - 2 && dxl * dxl + dyl * dyl <= 0.01f;
        if (nearFirst || nearLast) {
            // Closes the gap by one pair; e stays put so that the pair moved into its place is
            // tested next.
            for (int32_t m = e; m + 2 < n; ++m) {
                plcns[m] = plcns[m + 2];
                pfxys[m] = pfxys[m + 2];
            }
            n -= 2;
        } else
            e += 2;
    }
    return n;
}

// Runs from P by the overlap along its arriving direction, then parallel to P-Q until it meets the
// line through Q, then to Q. With P (0,0) arriving along (0,1), Q (10,0) leaving along (0,-1) and
// overlap 2, the corners are (0,2) and (10,2).
int32_t rectovcs(P_ZQARP a, P_SEPPU p, P_SEPPU q, float *pfoverl)
{
    const float ov = *pfoverl;
    const RICS ar = arriving(p), l = leaving(q);
    float d;
    RICS u;
    vekto_(&p->fzqx, &p->fzqy, &q->fzqx, &q->fzqy, &d, &u.fricos, &u.frisin);
    int16_t lp = 13;
    if (p->sconto == 1) lp = a->psk[p->lipre] == 14 ? 15 : 14;
    int32_t st = addtocon(a, (const ZQPOI *)p, lp);
    if (st) return st;
    const float nox = p->fzqx + ov * ar.fricos, noy = p->fzqy + ov * ar.frisin;
    const float den = l.frisin * u.fricos - l.fricos * u.frisin;
    const float t = den != 0.f
                        ? (l.fricos * (noy - q->fzqy) - l.frisin * (nox - q->fzqx)) / den
                        : -1.f;
    // A t of at most 0.1 means that the two corners nearly coincide, so their midpoint replaces
    // them. A negative t means that the lines through P and Q meet before the overlap depth is
    // reached, and that meeting point becomes the only corner. Zero den also ends up there, and if
    // the two lines are parallel no corner is written.
    if (t >= 0) {
        const float nx = nox + t * u.fricos, ny = noy + t * u.frisin;
        if (t > 0.1f) {
            if ((st = appendXY(a, nox, noy, 13))) return st;
            if ((st = appendXY(a, nx, ny, 13))) return st;
        } else if ((st = appendXY(a, (nox + nx) / 2, (noy + ny) / 2, 13)))
            return st;
    } else {
        const float den2 = ar.fricos * l.frisin - l.fricos * ar.frisin;
        if (den2 != 0.f) {
            const float s = (l.fricos * (p->fzqy - q->fzqy) - l.frisin * (p->fzqx - q->fzqx)) / den2;
            if ((st = appendXY(a, p->fzqx + s * ar.fricos, p->fzqy + s * ar.frisin, 13))) return st;
        }
    }
    int16_t lq = 13;
    if (q->sconof == 1) lq = a->psk[q->lisuc] == 14 ? 15 : 14;
    return addtocon(a, (const ZQPOI *)q, lq);
}

// The parabola has its control point where the lines through P and Q meet; parallel lines have
// none, so the rectangle is used instead. Where the curve goes deeper than the overlap it is cut
// off flat, parallel to P-Q.
int32_t paraovcs(P_ZQARP a, P_SEPPU p, P_SEPPU q, float *pfovlap)
{
    const float ov = *pfovlap;
    RICS ar = arriving(p), l = leaving(q), u;
    float d;
    vekto_(&p->fzqx, &p->fzqy, &q->fzqx, &q->fzqy, &d, &u.fricos, &u.frisin);
    const float nox = p->fzqx + ov * ar.fricos, noy = p->fzqy + ov * ar.frisin;
    XYPOI P{p->fzqx, p->fzqy}, Q{q->fzqx, q->fzqy}, K;
    integer st0;
    conpoi_(&P.fpoix, &P.fpoiy, &ar.fricos, &ar.frisin, &Q.fpoix, &Q.fpoiy, &l.fricos, &l.frisin,
            &K.fpoix, &K.fpoiy, &st0);
    if (st0) return rectovcs(a, p, q, pfovlap);
    const float Ax = P.fpoix - K.fpoix, Ay = P.fpoiy - K.fpoiy;
    const float Dx = P.fpoix - 2 * K.fpoix + Q.fpoix, Dy = P.fpoiy - 2 * K.fpoiy + Q.fpoiy;
    // Crossing the curve equation with u leaves t*t - 2*f4*t + f3 = 0 for the cut-off line. With P
    // (0,0), Q (4,0), K (2,4) and the line at height 1.5, f2 is 8, f4 is 0.5 and f3 is 0.1875, so
    // t is 0.25 and 0.75.
    const float f2 = u.frisin * Dx - u.fricos * Dy;
    int ncross = 0;
    float t1 = 0, t2 = 0;
    if (f2 != 0.f) {
        const float f3 = (u.frisin * (P.fpoix - nox) - u.fricos * (P.fpoiy - noy)) / f2;
        const float f4 = (u.frisin * Ax - u.fricos * Ay) / f2;
        const float disc = f4 * f4 - f3;
        float ts[2];
        int nt = 0;
        if (disc == 0.f)
            ts[nt++] = f4;
        else if (disc > 0.f) {
            ts[nt++] = f4 - std::sqrt(disc);
            ts[nt++] = f4 + std::sqrt(disc);
        }
        // The smaller root comes first, so with two hits t1 < t2. No hit inside 0..1 leaves the
        // whole parabola in use.
        for (int i = 0; i < nt; ++i)
            if (ts[i] > 0.f && ts[i] < 1.f) (ncross ? t2 : t1) = ts[i], ++ncross;
    }
    float c = coreldir(&ar, &l);
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    c = std::fmax(-1.f, std::fmin(1.f, c));
    const float turn = std::acos(c);
    // Spaces the curve points about half a radian of turn apart in t. For a quarter turn the step
    // is 0.318, count(1) is int(3.14 + 0.1) = 3, and the points fall at t = 0.25, 0.5 and 0.75.
    // Almost no turn gives no points between.
    const float fdpoist = turn > 1e-6f ? 0.5f / turn : 1e6f;
    auto count = [&](float lim) { return (int32_t)(lim / fdpoist + 0.1f); };
    auto B = [&](float t, int16_t lab) {
        XYPOI r;
        get_parpoi(&P, &Q, &K, &r, t);
        return appendXY(a, r.fpoix, r.fpoiy, lab);
    };
    float lim = ncross ? t1 : 1.f;
    int32_t sn = count(lim);
    float step = lim / (sn + 1);
    int32_t st = addtocon(a, (const ZQPOI *)p, (sn > 0 && p->sconto == 0) ? 15 : 14);
    if (st) return st;
    for (int32_t i = 1; i <= sn; ++i)
        if ((st = B(i * step, 14))) return st;
    if (ncross) {
        if ((st = B(t1, 13))) return st;
        if (ncross > 1 && (st = B(t2, 13))) return st;
        const float tl = ncross > 1 ? t2 : t1;
        lim = 1.f - tl;
        sn = count(lim);
        step = lim / (sn + 1);
        for (int32_t i = 1; i <= sn; ++i)
            if ((st = B(tl + i * step, 14))) return st;
    }
    // After a cut-off, sn is the count of the second arc, the one that ends at Q.
    return addtocon(a, (const ZQPOI *)q, (sn > 0 && q->sconof == 0) ? 15 : 14);
}

int32_t tdiscon(P_STEMCUT pstc)
{
    P_ZQARP a = pstc->pzqarp;
    P_SEPPU P = &pstc->pseppu[0], Q = &pstc->pseppu[1];
    const RVEK &uv = pstc->prvek[0];
    const RICS u{uv.fricos, uv.frisin};
    int32_t lcns[100] = {0};
    float fxys[100] = {0};
    // The count starts at -1 because the neighbour before P is stored first, one place ahead of
    // licsanf. It is context for directions, not part of the string, and stays in place when later
    // passes reset licsnum to 0.
    a->licsnum = -1;
    a->licsanf = a->lzqtot + 1;
    int32_t st = coptocon(a, P->lipre, 13);
    if (st) return st;
    auto straight = [&](int16_t lp, int16_t lq) {
        a->licsnum = 0;
        int32_t s = addtocon(a, (const ZQPOI *)P, lp);
        return s ? s : addtocon(a, (const ZQPOI *)Q, lq);
    };
    // an end that runs along the cut line
    int16_t lp = 0, lq = 0;
    if (P->frefcos >= kAlong) lp = P->sconto ? 14 : 13;
    else if (P->frefcos <= -kAlong) lp = 13;
    if (Q->frefcos >= kAlong) lq = Q->sconof ? 14 : 13;
    else if (Q->frefcos <= -kAlong) lq = 13;
    // One end along the cut line is enough to make the string straight. The other end is then
    // judged by the wider kAlmost limit for label 14; 0 still means undecided.
    if (lp && !lq) lq = (Q->sconof && Q->frefcos >= kAlmost) ? 14 : 13;
    if (lq && !lp) lp = (P->sconto && P->frefcos >= kAlmost) ? 14 : 13;
    if (lp && lq) return straight(lp, lq);
    // An overlap needs the outline to lie on opposite sides of the cut line at P and Q, each by at
    // least kSide.
    const bool opposite = (P->frefsin >= kSide && Q->frefsin <= -kSide) ||
                          (P->frefsin <= -kSide && Q->frefsin >= kSide);
    if (!opposite) return straight(13, 13);
    int32_t code;
    const int32_t lmode = pstc->lmode;
    // lmode packs two 5-bit codes; the upper one applies when both ends have their flag set, or
    // when one has and 0x400 is on. With lmode 70 the lower code is 6 and the upper is 2. In a
    // code, low bits equal to 2 ask for the parabola, 4 for a relative overlap and 8 for the
    // crossing test.
    if (P->sconto == 1 && Q->sconof == 1) code = (lmode >> 5) & 31;
    else if (P->sconto == 1 || Q->sconof == 1) code = (lmode & 0x400) ? (lmode >> 5) & 31 : lmode & 31;
    else code = lmode & 31;
    bool para = (code & 3) == 2;
    if (para) {
        const RICS ar = arriving(P), lq2 = leaving(Q);
        const float fsinPQ = sireldir(&ar, &lq2);
        // The parabola is kept only if the turn from P's direction to Q's goes to the same side as
        // P's angle to the cut; otherwise the rectangle is used.
        para = (P->frefsin < 0 && fsinPQ < -kSide) || (P->frefsin > 0 && fsinPQ > kSide);
    }
    float ov = 0;
    if (pstc->loverlap > 0) {
        const RICS ar = arriving(P);
        if (code & 4) {
            XYPOI sp{P->fzqx, P->fzqy}, sq{Q->fzqx, Q->fzqy};
            RICS dq{-Q->fzqc, -Q->fzqs};
            ZQLOC l1{}, l2{};
            l1.likon = l2.likon = -1;
            const float dP = nearcpv(a, &sp, &ar, &l1);
            const float dQ = nearcpv(a, &sq, &dq, &l2);
            if (dP < 0 || dQ < 0) return DISCO_RAYFAIL;
            float dfree = 0;
            // A zero distance sets no limit, so the other end's value counts. With 40 and 30 free
            // and loverlap 50, the overlap is 15; from 100 upwards it is the whole free distance.
            if (dP > 0 && dQ > 0) dfree = std::fmin(dP, dQ);
            else dfree = dP > 0 ? dP : dQ;
            ov = pstc->loverlap >= 100 ? dfree : pstc->loverlap * dfree / 100.f;
        } else {
            // Here loverlap is a depth measured square to the cut, so it is divided by the sine to
            // get the length along P's direction: 10 at a sine of 0.5 gives 20.
            const float sn = sireldir(&ar, &u);
            ov = sn != 0.f ? std::fabs(pstc->loverlap / sn) : 0.f;
        }
    }
    const float fovsav = ov;
    int32_t lkonts = 0;
    integer koanf = 1, koend = a->lnkont > 0 ? a->plkonte[0] : 0;
    // Each pass rebuilds the string from licsanf with an overlap shorter by a tenth of the first
    // one. The pass limit ends the loop even if rounding leaves a tiny positive rest; the straight
    // string then follows.
    for (int pass = 0; ov > 0 && pass < 11; ++pass) {
        a->licsnum = 0;
        st = para ? paraovcs(a, P, Q, &ov) : rectovcs(a, P, Q, &ov);
        if (st) return st;
        if (!(code & 8)) return 0;
        const int32_t f = a->licsanf, l = a->licsanf + a->licsnum - 1;
        // Both ends are drawn in by 0.1 along the cut so that they do not touch the contours on
        // which P and Q lie. The exact coordinates are put back once the string is accepted; after
        // a hit the next pass rewrites them anyway.
        a->pfx[l] -= 0.1f * u.fricos;
        a->pfy[l] -= 0.1f * u.frisin;
        a->pfx[f] += 0.1f * u.fricos;
        a->pfy[f] += 0.1f * u.frisin;
        float box[4];
        integer n = a->licsnum;
        bbox_(&n, &a->pfx[f], &a->pfy[f], &box[0], &box[1], &box[2], &box[3]);
        if ((st = do_wankko(a, Q->lisuc))) return st;
        bool hit = false;
        for (int32_t c = lkonts; c < a->lnkont; ++c) {
            // The search resumes at the contour that was hit last, whose koanf and koend are still
            // set, so the bounds are only recomputed for later ones. Contours already passed with
            // a longer overlap are not tested again.
            if (c > lkonts) {
                koanf = a->plkonte[c - 1] + 1;
                koend = a->plkonte[c];
            }
            if (a->plvisko[c] && get_findsn(pstc, c, koanf, koend, box, lcns, fxys)) {
                lkonts = c;
                hit = true;
                break;
            }
        }
        if (!hit) {
            a->pfx[f] = P->fzqx;
            a->pfy[f] = P->fzqy;
            a->pfx[l] = Q->fzqx;
            a->pfy[l] = Q->fzqy;
            return 0;
        }
        ov -= 0.1f * fovsav;
    }
    return straight(13, 13);
}

}  // extern "C"
