// Tangents of the curve runs of a ZQ contour in double precision: a cubic
// spline through each run parametrised by chord length, then balanced so
// that neighbouring segments turning the same way share their bend; and the
// two-arc geometry of one segment (turning sense, arcs, junction).
#include <cmath>
#include <utility>
#include <vector>

#include "stemfind.h"

namespace {

const XYTYPE PI_C = 3.141592654, TWOPI_C = 6.283185307;

bool has(const ZQCOORD *zq, INDEX i, uint32_t bit) { return (zq->pPointInfo[i] & bit) != 0; }

// The point after e opens another contour, or e closes its own.
bool endsContour(const ZQCOORD *zq, INDEX e, const RANGE_IND *cont)
{
    // The first test also covers the last point of the whole outline; the bound on e + 1 keeps the
    // flag lookup inside the point array.
    return e == cont->indEnd || (e + 1 < zq->NumOfPoints && has(zq, e + 1, PI_START));
}

// Spline row weight, the inverse chord length. Chords of 0.1 or less get 1, so coincident points
// cause no division by zero and tiny chords do not dominate a row: 4 gives 0.25, while 0.05 gives
// 1 and not 20.
XYTYPE weight(XYTYPE ds) { return ds > 0.1 ? 1 / ds : 1; }

void unit(XYTYPE *c, XYTYPE *s)
{
    XYTYPE l = std::sqrt(*c * *c + *s * *s);
    if (l > 0) {
        *c /= l;
        *s /= l;
    }
}

// Incoming tangent kept for a corner point e in the G entries before it.
void keepIncoming(XYTYPE *g, INDEX e, XYTYPE c, XYTYPE s)
{
    // The cosine goes to g[e - 2] and the sine to g[e - 1]. balancePass and HilfpZZ read the pair
    // at the same offsets, so the three places must change together. Near the array start the part
    // that would get a negative index is dropped.
    if (e >= 2) g[e - 2] = c;
    if (e >= 1) g[e - 1] = s;
}

// Unit direction from point i to point j. Coincident points yield (1, 0), so callers always get a
// usable direction instead of a division by zero.
void chord(const ZQCOORD *zq, INDEX i, INDEX j, XYTYPE *c, XYTYPE *s)
{
    XYTYPE dx = zq->pX[j] - zq->pX[i], dy = zq->pY[j] - zq->pY[i];
    XYTYPE d = std::sqrt(dx * dx + dy * dy);
    if (d > 0) {
        *c = dx / d;
        *s = dy / d;
    } else {
        *c = 1;
        *s = 0;
    }
}

// One balancing pass over the tangents tc/ts at places a..e, the chords
// given by the point of each place; the result goes to oc/os (which may be
// tc/ts). With g, a corner at the place after j reads its incoming tangent.
void balancePass(const ZQCOORD *zq, const std::vector<INDEX> &pt, INDEX a, INDEX e, const XYTYPE *tc,
                 const XYTYPE *ts, XYTYPE *oc, XYTYPE *os, const XYTYPE *g)
{
    // Places run a..e in walking order and P turns a place into a point index. In the backward
    // walk place a is point e, so chords come out reversed without a second version of the loop.
    auto P = [&](INDEX j) { return pt[j - a]; };
    XYTYPE kc, ks, sa1, sa2, ca1, ca2;
    chord(zq, P(a), P(a + 1), &kc, &ks);
    int16_t p = Drazq4ZZ(kc, ks, tc[a], ts[a], tc[a + 1], ts[a + 1], &sa1, &sa2, &ca1, &ca2);
    // t is the tangent at the place now being balanced, with all changes made so far; tc and ts
    // still supply the untouched values further on. Each place is read before anything is written
    // to it, which is why output and input may be the same arrays.
    XYTYPE t[2] = {tc[a + 1], ts[a + 1]};
    for (INDEX j = a + 1; j <= e - 1; ++j) {
        XYTYPE n[2] = {tc[j + 1], ts[j + 1]};
        if (g && has(zq, P(j + 1), PI_CORNER) && j >= 1) {
            n[0] = g[P(j) - 1];
            n[1] = g[P(j)];
        }
        chord(zq, P(j), P(j + 1), &kc, &ks);
        XYTYPE sb1, sb2, cb1, cb2;
        int16_t s = Drazq4ZZ(kc, ks, t[0], t[1], n[0], n[1], &sb1, &sb2, &cb1, &cb2);
        // A joint is changed only if the segment before it bends cleanly. If the next one does
        // not, it is laid flat: both its ends take the chord direction, and n carries that into
        // the following step. If both turn the same way, the joint tangent is rotated. In other
        // cases oc/os stay as they were, so the caller must have filled them beforehand.
        if (p != 1007) {
            if (s == 1007) {
                t[0] = n[0] = kc;
                t[1] = n[1] = ks;
                oc[j] = oc[j + 1] = kc;
                os[j] = os[j + 1] = ks;
            } else if (s == p) {
                if (Ausgle4ZZ(s == 2022 ? 1 : -1, sa1, sa2, sb1, sb2, &t[0], &t[1]) == 2023) {
                    // The rotated tangent changes this segment's sines and perhaps its sense. They
                    // are computed again because the next joint uses them as its "previous
                    // segment" values.
                    s = Drazq4ZZ(kc, ks, t[0], t[1], n[0], n[1], &sb1, &sb2, &cb1, &cb2);
                    oc[j] = t[0];
                    os[j] = t[1];
                }
            }
        }
        p = s;
        sa1 = sb1;
        sa2 = sb2;
        t[0] = n[0];
        t[1] = n[1];
    }
    oc[e] = t[0];
    os[e] = t[1];
}

} // namespace

// Signed turn from angle b1 to b2, brought into -PI_C..PI_C for angles given in that range. For b1
// = 3 and b2 = -3 the raw difference is -6; b2 becomes 3.283 and the result is 0.283, the short
// way round.
XYTYPE bdiff_C(XYTYPE b2, XYTYPE b1)
{
    if (std::fabs(b2 - b1) > PI_C) {
        if (b1 < 0) b1 += TWOPI_C;
        if (b2 < 0) b2 += TWOPI_C;
    }
    XYTYPE d = b2 - b1;
    if (d > PI_C) return d - TWOPI_C;
    if (d < -PI_C) return d + TWOPI_C;
    return d;
}

// Classifies a segment from unit vectors: chord (cs, ss), start tangent (c1, s1), end tangent (c2,
// s2). The cross products give the sines of the angles between chord and tangents, the dot
// products the cosines. Chord (1, 0) with tangents (0.8, 0.6) and (0.8, -0.6) gives sines 0.6 and
// -0.6, so the result is 2021 and both sines are handed back as 0.6.
int16_t Drazq4ZZ(XYTYPE cs, XYTYPE ss, XYTYPE c1, XYTYPE s1, XYTYPE c2, XYTYPE s2, XYTYPE *sa1, XYTYPE *sa2,
                 XYTYPE *ca1, XYTYPE *ca2)
{
    *sa1 = cs * s1 - c1 * ss;
    *sa2 = cs * s2 - ss * c2;
    *ca1 = cs * c1 + ss * s1;
    *ca2 = cs * c2 + ss * s2;
    bool ccw = *sa1 > 0;
    // A simple arc has its end tangents on opposite sides of the chord; equal signs mean an S
    // shape. On this return the sines keep their signs, whereas the later returns leave absolute
    // values.
    if (*sa1 * *sa2 > 0) return 1007;
    *sa1 = std::fabs(*sa1);
    *sa2 = std::fabs(*sa2);
    // Nearly straight segments are refused here, as are zero sines that passed the sign test. The
    // cosine limit then refuses tangents more than about 84 degrees off the chord.
    if (*sa1 < 0.0015 || *sa2 < 0.0015) return 1007;
    if (*ca1 < 0.1 || *ca2 < 0.1) return 1007;
    return ccw ? 2021 : 2022;
}

// Rotates the joint tangent (*c, *s) to even out the bend of the two segments meeting there. Each
// segment contributes the difference between its start and end sine. Returns 2023 after a rotation
// and 2024, with the tangent untouched, when the imbalance is too small to matter.
int16_t Ausgle4ZZ(int sense, XYTYPE sa1, XYTYPE sa2, XYTYPE sa1n, XYTYPE sa2n, XYTYPE *c, XYTYPE *s)
{
    XYTYPE f = 0.7 * sense;
    XYTYPE u = f * (sa1 - sa2), v = f * (sa1n - sa2n);
    XYTYPE b = 0.7 * (u + v);
    // The factor f enters twice, so the sense cancels out of q and the thresholds hold for both
    // turning directions. With sense 1 and sines 0.5, 0.3, 0.4, 0.2, u and v are 0.14, b is 0.196
    // and q is 0.137; that exceeds f * v = 0.098, so b drops to 0.14.
    XYTYPE q = f * b;
    if (q >= 0) {
        if (q < 0.01) return 2024;
        if (q > f * v) b = v;
    } else {
        if (q > -0.01) return 2024;
        if (q < f * u) b = u;
    }
    // b is used as the sine of the rotation angle and r as its cosine, so a unit tangent stays a
    // unit vector.
    XYTYPE r = 1 - b * b;
    r = r > 0 ? std::sqrt(r) : 0;
    XYTYPE cn = *c * r - b * *s, sn = b * *c + r * *s;
    *c = cn;
    *s = sn;
    return 2023;
}

void Vekto4ZZ(const ZQCOORD *zq, const RANGE_IND *run, const RANGE_IND *cont, XYTYPE *pC0, XYTYPE *pS0,
              XYTYPE *pDS)
{
    INDEX a = run->indStart, e = run->indEnd;
    // Entry i describes the chord from i to i + 1. A tangent point at the start also needs the
    // chord arriving there, stored at a - 1, from which Splin4ZZ takes its fixed start direction.
    INDEX from = (has(zq, a, PI_TANGENT) && a > cont->indStart) ? a - 1 : a;
    for (INDEX i = from; i < e; ++i)
        ZqlGetPointDist(zq->pX[i], zq->pY[i], zq->pX[i + 1], zq->pY[i + 1], &pDS[i], &pC0[i], &pS0[i]);
    if (has(zq, e, PI_TANGENT)) {
        // The closing point repeats the contour's first point, so the chord leaving it goes to
        // indStart + 1; going to indStart would give a chord of zero length.
        INDEX nx = endsContour(zq, e, cont) ? cont->indStart + 1 : e + 1;
        if (nx < zq->NumOfPoints)
            ZqlGetPointDist(zq->pX[e], zq->pY[e], zq->pX[nx], zq->pY[nx], &pDS[e], &pC0[e], &pS0[e]);
    }
}

// Tangents of a closed smooth run, from a cyclic tridiagonal system solved for both components at
// once. For a square with unit sides and first directions (1, 0) and (0, 1), the row of the first
// corner gives (0.75, -0.75), normalised to (0.707, -0.707): halfway between the last side and the
// first.
void spcyclzz(INDEX a, INDEX e, const XYTYPE *x, const XYTYPE *y, XYTYPE *c, XYTYPE *s, XYTYPE *g, XYTYPE *ds)
{
    INDEX n = e - a; // unknowns T_a .. T_(e-1); T_e repeats T_a
    if (n <= 0) return;
    std::vector<XYTYPE> w(n), dc(n), dsn(n);
    for (INDEX i = 0; i < n; ++i) {
        XYTYPE l;
        vektozz(&x[a + i], &y[a + i], &x[a + i + 1], &y[a + i + 1], &l, &dc[i], &dsn[i]);
        ds[a + i] = l;
        w[i] = l >= 0.1 ? 1 / l : 1;
    }
    // With one unknown there is no row to eliminate, and the steps below would index position -1.
    if (n == 1) {
        c[a] = c[e] = dc[0];
        s[a] = s[e] = dsn[0];
        return;
    }
    // Row i: lo_i T_(i-1) + di_i T_i + up_i T_(i+1) = r_i, neighbours cyclic.
    auto prev = [&](INDEX i) { return (i + n - 1) % n; };
    std::vector<XYTYPE> lo(n), di(n), up(n), rc(n), rs(n);
    for (INDEX i = 0; i < n; ++i) {
        XYTYPE wp = w[prev(i)], wi = w[i];
        lo[i] = wp;
        di[i] = 2 * (wp + wi);
        up[i] = wi;
        rc[i] = 3 * (wp * dc[prev(i)] + wi * dc[i]);
        rs[i] = 3 * (wp * dsn[prev(i)] + wi * dsn[i]);
    }
    // Forward elimination of rows 0 .. n-2 with a fill-in column f for the
    // last unknown: T_i = d_i - g_i T_(i+1) - f_i T_(n-1).
    INDEX m = n - 1;
    std::vector<XYTYPE> gg(n, 0), ff(n, 0), pc(n), ps(n);
    for (INDEX i = 0; i < m; ++i) {
        XYTYPE fi = (i == 0) ? lo[0] : 0;
        XYTYPE up_i = up[i];
        // With two unknowns both neighbours of row 0 are the last unknown, so its lower and upper
        // coefficients add up in the fill-in column.
        if (i == m - 1) { // the upper neighbour is the last unknown itself
            fi += up_i;
            up_i = 0;
        }
        XYTYPE b = di[i], r1 = rc[i], r2 = rs[i];
        if (i > 0) {
            b -= lo[i] * gg[i - 1];
            fi -= lo[i] * ff[i - 1];
            r1 -= lo[i] * pc[i - 1];
            r2 -= lo[i] * ps[i - 1];
        }
        gg[i] = up_i / b;
        ff[i] = fi / b;
        pc[i] = r1 / b;
        ps[i] = r2 / b;
        g[a + i] = gg[i];
    }
    // T_i = P_i + Q_i T_(n-1), from i = n-2 down.
    std::vector<XYTYPE> Pc(n), Ps(n), Q(n);
    for (INDEX i = m - 1; i >= 0; --i) {
        if (i == m - 1) {
            Pc[i] = pc[i];
            Ps[i] = ps[i];
            Q[i] = -ff[i];
        } else {
            Pc[i] = pc[i] - gg[i] * Pc[i + 1];
            Ps[i] = ps[i] - gg[i] * Ps[i + 1];
            Q[i] = -gg[i] * Q[i + 1] - ff[i];
        }
    }
    // The last row, with its two neighbours replaced by P + Q * T_(n-1), leaves one equation for
    // the last unknown. The others follow from it directly.
    XYTYPE den = di[m] + lo[m] * Q[m - 1] + up[m] * Q[0];
    XYTYPE lc = (rc[m] - lo[m] * Pc[m - 1] - up[m] * Pc[0]) / den;
    XYTYPE ls = (rs[m] - lo[m] * Ps[m - 1] - up[m] * Ps[0]) / den;
    c[a + m] = lc;
    s[a + m] = ls;
    for (INDEX i = 0; i < m; ++i) {
        c[a + i] = Pc[i] + Q[i] * lc;
        s[a + i] = Ps[i] + Q[i] * ls;
    }
    c[e] = c[a];
    s[e] = s[a];
    for (INDEX i = a; i <= e; ++i) {
        XYTYPE l = std::sqrt(c[i] * c[i] + s[i] * s[i]);
        if (l > 0 && std::isfinite(l)) {
            c[i] /= l;
            s[i] /= l;
        } else { // a degenerate run keeps its chord direction
            // The closing point has no chord of its own in dc, so it takes chord 0 like the start
            // point, and the two tangents stay equal.
            INDEX k = i < e ? i - a : 0;
            c[i] = dc[k];
            s[i] = dsn[k];
        }
    }
}

// Balances the run in both directions and takes the normalised mean, so the result does not favour
// the walking direction. pC0 and pS0 serve as scratch space and lose their chord directions;
// Splin4ZZ calls Vekto4ZZ again afterwards for that reason.
void Kotta4ZZ(const ZQCOORD *zq, const RANGE_IND *run, XYTYPE *pC, XYTYPE *pS, XYTYPE *pG, XYTYPE *pC0,
              XYTYPE *pS0)
{
    INDEX a = run->indStart, e = run->indEnd;
    if (e <= a) return;
    std::vector<INDEX> fw(e - a + 1), bw(e - a + 1);
    for (INDEX i = a; i <= e; ++i) {
        fw[i - a] = i;
        bw[i - a] = a + e - i;
    }
    // balancePass writes just the places it changes and never place a, so the forward result has
    // to start as a copy of the input.
    for (INDEX i = a; i <= e; ++i) {
        pC0[i] = pC[i];
        pS0[i] = pS[i];
    }
    balancePass(zq, fw, a, e, pC, pS, pC0, pS0, pG);
    // The run walked backwards: tangents reversed and negated.
    for (INDEX i = a, j = e; i < j; ++i, --j) {
        std::swap(pC[i], pC[j]);
        std::swap(pS[i], pS[j]);
    }
    for (INDEX i = a; i <= e; ++i) {
        pC[i] = -pC[i];
        pS[i] = -pS[i];
    }
    // No g is passed, as it holds incoming tangents for the forward direction, which do not fit
    // the negated ones used here.
    balancePass(zq, bw, a, e, pC, pS, pC, pS, nullptr);
    std::vector<XYTYPE> vc(e - a + 1), vs(e - a + 1);
    for (INDEX i = a; i <= e; ++i) {
        // The backward tangents are negated, so subtracting adds the two directions: forward (1,
        // 0) and backward (0, -1) give (1, 1), then (0.707, 0.707). The sums go to separate
        // vectors because pC is read at the mirrored index and would be overwritten halfway.
        vc[i - a] = pC0[i] - pC[a + e - i];
        vs[i - a] = pS0[i] - pS[a + e - i];
    }
    for (INDEX i = a; i <= e; ++i) {
        XYTYPE c = vc[i - a], s = vs[i - a], l = std::sqrt(c * c + s * s);
        if (l > 0) {
            pC[i] = c / l;
            pS[i] = s / l;
        } else {
            pC[i] = 0;
            pS[i] = 1;
        }
    }
    if (!has(zq, e, PI_CURVE)) keepIncoming(pG, e, pC[e], pS[e]);
}

void Splin4ZZ(const ZQCOORD *zq, const RANGE_IND *run, const RANGE_IND *cont, XYTYPE *pC, XYTYPE *pS, XYTYPE *pG,
              XYTYPE *pC0, XYTYPE *pS0, XYTYPE *pDS)
{
    INDEX a = run->indStart, e = run->indEnd;
    if (e <= a) return;
    const XYTYPE *x = zq->pX, *y = zq->pY;
    // The cyclic solution needs exactly equal end coordinates and a smooth closing point. A closed
    // run that ends in a corner is solved as an open one, so its two end tangents may differ.
    if (x[a] == x[e] && y[a] == y[e] && has(zq, e, PI_CURVE)) {
        spcyclzz(a, e, x, y, pC, pS, pG, pDS);
    } else {
        Vekto4ZZ(zq, run, cont, pC0, pS0, pDS);
        // Fixed ends.
        bool fixA = false, fixE = false;
        XYTYPE Ac = 0, As = 0, Ec = 0, Es = 0;
        if (has(zq, a, PI_TANGENT)) {
            fixA = true;
            if (a > cont->indStart) {
                Ac = pC0[a - 1];
                As = pS0[a - 1];
            } else { // the contour's first point: its last segment comes before it
                XYTYPE d;
                INDEX l = cont->indEnd;
                ZqlGetPointDist(x[l - 1], y[l - 1], x[l], y[l], &d, &Ac, &As);
            }
        } else if (has(zq, a, PI_CURVE)) {
            // Here pC[a] and pS[a] are input: they must already hold the tangent with which the
            // curve arrives at a.
            fixA = true;
            Ac = pC[a];
            As = pS[a];
        }
        // A single segment has no inner points, so the end tangent is taken from pC[e], which the
        // caller must have set. If the start is fixed too, n is 0 and the solver loops do nothing.
        if (e == a + 1) {
            fixE = true;
            Ec = pC[e];
            Es = pS[e];
            unit(&Ec, &Es);
        } else if (has(zq, e, PI_TANGENT)) {
            fixE = true;
            Ec = pC0[e];
            Es = pS0[e];
        } else if (has(zq, e, PI_CURVE) && !endsContour(zq, e, cont)) {
            fixE = true;
            Ec = pC[e];
            Es = pS[e];
        }
        // Rows of the unknowns lo .. hi.
        INDEX lo = fixA ? a + 1 : a, hi = fixE ? e - 1 : e;
        INDEX n = hi - lo + 1;
        std::vector<XYTYPE> L(n > 0 ? n : 1), D(n > 0 ? n : 1), U(n > 0 ? n : 1), Rc(n > 0 ? n : 1),
            Rs(n > 0 ? n : 1);
        for (INDEX i = lo; i <= hi; ++i) {
            INDEX r = i - lo;
            // A free end uses the natural spline condition of zero second derivative, 2 * T_a +
            // T_(a+1) = 3 * chord direction. The free end at e mirrors it.
            if (i == a) { // free start
                L[r] = 0;
                D[r] = 2;
                U[r] = 1;
                Rc[r] = 3 * pC0[a];
                Rs[r] = 3 * pS0[a];
            } else if (i == e) { // free end
                L[r] = 1;
                D[r] = 2;
                U[r] = 0;
                Rc[r] = 3 * pC0[e - 1];
                Rs[r] = 3 * pS0[e - 1];
            } else {
                XYTYPE wp = weight(pDS[i - 1]), wi = weight(pDS[i]);
                L[r] = wp;
                D[r] = 2 * (wp + wi);
                U[r] = wi;
                Rc[r] = 3 * (wp * pC0[i - 1] + wi * pC0[i]);
                Rs[r] = 3 * (wp * pS0[i - 1] + wi * pS0[i]);
            }
            // A fixed neighbour is no unknown, so its term moves to the right-hand side and its
            // coefficient is cleared.
            if (i - 1 == a && fixA) {
                Rc[r] -= L[r] * Ac;
                Rs[r] -= L[r] * As;
                L[r] = 0;
            }
            if (i + 1 == e && fixE) {
                Rc[r] -= U[r] * Ec;
                Rs[r] -= U[r] * Es;
                U[r] = 0;
            }
        }
        // Forward elimination (coefficients in pG), back substitution with the
        // unnormalised values, then every solved tangent normalised.
        std::vector<XYTYPE> tc(n > 0 ? n : 1), ts(n > 0 ? n : 1);
        for (INDEX r = 0; r < n; ++r) {
            XYTYPE b = D[r];
            if (r > 0) {
                b -= L[r] * pG[lo + r - 1];
                Rc[r] -= L[r] * Rc[r - 1];
                Rs[r] -= L[r] * Rs[r - 1];
            }
            if (b == 0) b = 1;
            pG[lo + r] = U[r] / b;
            Rc[r] /= b;
            Rs[r] /= b;
        }
        for (INDEX r = n - 1; r >= 0; --r) {
            tc[r] = Rc[r];
            ts[r] = Rs[r];
            if (r < n - 1) {
                tc[r] -= pG[lo + r] * tc[r + 1];
                ts[r] -= pG[lo + r] * ts[r + 1];
            }
        }
        for (INDEX r = 0; r < n; ++r) {
            pC[lo + r] = tc[r];
            pS[lo + r] = ts[r];
            unit(&pC[lo + r], &pS[lo + r]);
        }
        if (fixA) {
            pC[a] = Ac;
            pS[a] = As;
        }
        if (fixE) {
            pC[e] = Ec;
            pS[e] = Es;
        }
    }
    // This must follow back substitution, which still needs the coefficients in pG, and precede
    // Kotta4ZZ, whose forward pass reads the incoming corner tangent there.
    if (has(zq, e, PI_CORNER)) keepIncoming(pG, e, pC[e], pS[e]);
    Kotta4ZZ(zq, run, pC, pS, pG, pC0, pS0);
    Vekto4ZZ(zq, run, cont, pC0, pS0, pDS);
    // At a closed corner the closing point takes the start point's outgoing tangent, as both are
    // the same place; the incoming one remains in pG.
    if (has(zq, e, PI_CORNER) && endsContour(zq, e, cont) && x[a] == x[e] && y[a] == y[e]) {
        pC[e] = pC[a];
        pS[e] = pS[a];
    }
}

int16_t GetDreh(const ZQCOORD *zq, const UNIT_VEKT *uv, INDEX i1, INDEX i2)
{
    XYTYPE d, cs, ss, sa1, sa2, ca1, ca2;
    ZqlGetPointDist(zq->pX[i1], zq->pY[i1], zq->pX[i2], zq->pY[i2], &d, &cs, &ss);
    return Drazq4ZZ(cs, ss, uv->pC[i1], uv->pS[i1], uv->pC[i2], uv->pS[i2], &sa1, &sa2, &ca1, &ca2);
}

// Replaces a segment by two arcs that meet where the tangent is parallel to the chord. For points
// (0, 0) and (10, 0) with tangents (0.8, 0.6) and (0.8, -0.6), q1 and q2 are 5, both radii -8.333,
// both centres (5, -6.667) and the junction (5, 1.667). The radii are negative for sense 2021. On
// 1007 no output is written.
int16_t HilfpZZ(const ZQCOORD *zq, const UNIT_VEKT *uv, INDEX i1, INDEX i2, XYTYPE *xh, XYTYPE *yh, XYTYPE *r1,
                XYTYPE *xm1, XYTYPE *ym1, XYTYPE *xm2, XYTYPE *ym2, XYTYPE *r2)
{
    XYTYPE d, cs, ss;
    ZqlGetPointDist(zq->pX[i1], zq->pY[i1], zq->pX[i2], zq->pY[i2], &d, &cs, &ss);
    XYTYPE c1 = uv->pC[i1], s1 = uv->pS[i1], c2 = uv->pC[i2], s2 = uv->pS[i2];
    // At a corner pC[i2] may hold the outgoing tangent of the next run, so the incoming one is
    // fetched from pG.
    if (has(zq, i2, PI_CORNER) && i2 >= 2) {
        c2 = uv->pG[i2 - 2];
        s2 = uv->pG[i2 - 1];
    }
    XYTYPE sa1, sa2, ca1, ca2;
    int16_t st = Drazq4ZZ(cs, ss, c1, s1, c2, s2, &sa1, &sa2, &ca1, &ca2);
    if (st == 1007) return 1007;
    XYTYPE q = sa1 * (1 - ca2) + sa2 * (1 - ca1);
    if ((float)q == 0) return 1007;
    // q1 and q2 are the shares of the chord spanned by each arc, chosen so that both arcs rise to
    // the same height above it. A share that vanishes in float precision would leave an arc
    // without a radius, hence the refusal.
    XYTYPE q2 = d * sa2 * (1 - ca1) / q;
    XYTYPE q1 = d - q2;
    if ((float)q2 == 0 || (float)q1 == 0) return 1007;
    *r1 = q1 / sa1;
    *r2 = q2 / sa2;
    if (st == 2021) {
        *r1 = -*r1;
        *r2 = -*r2;
    }
    *xm1 = zq->pX[i1] - *r1 * s1;
    *ym1 = zq->pY[i1] + *r1 * c1;
    *xm2 = zq->pX[i2] - *r2 * uv->pS[i2];
    *ym2 = zq->pY[i2] + *r2 * uv->pC[i2];
    *xh = *xm1 + *r1 * ss;
    *yh = *ym1 - *r1 * cs;
    return 0;
}
