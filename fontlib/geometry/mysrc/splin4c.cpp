// Tangent splines and segment routines of the second calling family:
// 0-based arrays, indices and counts by value, results as return values, no
// static storage.  Each computes what its first-family counterpart computes;
// those keep their working values in automatic storage as well, so calling
// them with the indices moved to 1-based form keeps these routines reentrant.
#include "zqkern.h"

#include <cmath>

extern "C" {

// Offers the tangent spline and its segment tests on 0-based indices, and samples the resulting
// curve into evenly spaced points. The wrappers add 1 to indices but pass array pointers
// unchanged, because both families address the same memory. splin4c has to run first: it fills c,
// s, g, c0, s0 and ds, which getkrc and filnzpc then read. Both of these classify a section
// through drazq4c and derive the two radii with the same formula, so a change to one belongs in
// the other too.
int vektoc(real x1, real y1, real x2, real y2, real *dist, real *c, real *s)
{
    return vekto_(&x1, &y1, &x2, &y2, dist, c, s);
}

int distance(integer index0, integer index1, real *x, real *y, real *c0, real *s0, real *ds)
{
    real dx = x[index1] - x[index0], dy = y[index1] - y[index0];
    real d = std::sqrt(dx * dx + dy * dy);
    ds[index0] = d;
    // Coincident points get length 0 and the direction (1,0), so later code reads a valid unit
    // vector instead of NaN.
    if (d == 0.f) {
        c0[index0] = 1.f;
        s0[index0] = 0.f;
    } else {
        c0[index0] = dx / d;
        s0[index0] = dy / d;
    }
    return 0;
}

// ilast is the index of the contour's first point, despite its name. Slot i of c0, s0 and ds
// describes the chord from i to i+1.
int vekto4c(integer ianf, integer iend, integer ilast, integer zqtot, shortint *ke, real *x,
            real *y, real *c0, real *s0, real *ds)
{
    // A run starting on label 15 takes its end tangent from the chord before it, so that chord is
    // computed as well, unless the run starts the contour.
    integer a = (ke[ianf] == 15 && ilast < ianf && ianf > 0) ? ianf - 1 : ianf;
    for (integer i = a; i < iend; ++i) distance(i, i + 1, x, y, c0, s0, ds);
    if (ke[iend] == 15) {
        // At the contour's end iend is the closing copy of ilast, so the chord leaving it goes to
        // ilast + 1: with ilast 0, iend 7 and zqtot 8, nx is 1. The index test comes first so that
        // ke is not read past the last point.
        integer nx = (iend >= zqtot - 1 || ke[iend + 1] <= 12) ? ilast + 1 : iend + 1;
        if (nx >= 0 && nx < zqtot && nx != iend) distance(iend, nx, x, y, c0, s0, ds);
    }
    return 0;
}

int spcyclc(integer ianf, integer iend, real *x, real *y, real *c, real *s, real *g, real *ds)
{
    integer a = ianf + 1, e = iend + 1;
    return spcycl_(&a, &e, x, y, c, s, g, ds);
}

int kotta4c(integer ianf, integer iend, shortint *ke, real *x, real *y, real *c, real *s,
            real *g, real *c0, real *s0)
{
    integer a = ianf + 1, e = iend + 1;
    return kotta4_(&a, &e, ke, x, y, c, s, g, c0, s0, s0);
}

shortint ausgl4c(integer idreh, real *sa1, real *sa2, real *sa11, real *sa22, real *ci, real *si)
{
    integer iaus;
    ausgl4_(&idreh, sa1, sa2, sa11, sa22, ci, si, &iaus);
    return (shortint)iaus;
}

shortint drazq4c(real *cs, real *ss, real *ci1, real *si1, real *ci, real *si, real *sa1,
                 real *sa2, real *ca1, real *ca2)
{
    integer idreh;
    drazq4_(cs, ss, ci1, si1, ci, si, sa1, sa2, ca1, ca2, &idreh);
    return (shortint)idreh;
}

// Back substitution from k down to ka over rows already eliminated into c, s and g. Each
// predecessor is reduced by the raw c1, s1, not by the unit vector just stored, because the system
// holds for unscaled values only. On return c1, s1 and h2 belong to row ka; with k below ka
// nothing is written.
int unter(real *c1, real *c, real *s1, real *s, real *h2, integer k, integer ka, real *g)
{
    for (integer j = k; j >= ka; --j) {
        *c1 = c[j];
        *s1 = s[j];
        // Raw (3,4) has length 5, so h2 is 0.2 and (0.6,0.8) is stored. A zero vector keeps factor
        // 1 and stays zero.
        real l = std::sqrt(*c1 * *c1 + *s1 * *s1);
        *h2 = l > 0.f ? 1.f / l : 1.f;
        c[j] = *h2 * *c1;
        s[j] = *h2 * *s1;
        if (j - 1 >= ka) {
            c[j - 1] -= *c1 * g[j - 1];
            s[j - 1] -= *s1 * g[j - 1];
        }
    }
    return 0;
}

int splin4c(integer ianf, integer iend, integer koanf, integer koend, shortint *ke, real *x,
            real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds)
{
    integer a = ianf + 1, e = iend + 1, ka = koanf + 1, kb = koend + 1;
    return splin4_(&a, &e, &ka, &kb, ke, x, y, c, s, g, c0, s0, ds);
}

// Tells in kr whether section i to i+1 can be drawn as two arcs: the turning sense if so, 0 if it
// has to be a straight line. The return value is 0 in both cases.
shortint getkrc(integer i, shortint *ke, real *x, real *y, real *c, real *s, real *g, real *c0,
                real *s0, real *ds, integer *kr)
{
    real c2 = c[i + 1], s2 = s[i + 1];
    // At a corner c and s may hold the leaving tangent, so the arriving one comes from where
    // splin4_ put it. For i = 4 the corner is 1-based point 6, and G(4), G(5) are g[3], g[4].
    if (ke[i + 1] != 14) {
        c2 = i >= 1 ? g[i - 1] : 0.f;
        s2 = g[i];
    }
    real sa1, sa2, ca1 = 0.f, ca2 = 0.f;
    shortint id = drazq4c(&c0[i], &s0[i], &c[i], &s[i], &c2, &s2, &sa1, &sa2, &ca1, &ca2);
    *kr = 0;
    if (id != 0 && ca1 < 1.f) {
        // dr is the ratio r1/r2; the test ca1 < 1 keeps its divisor above zero.
        real dr = (1.f - ca2) / (1.f - ca1);
        real den = sa2 + sa1 * dr;
        if (den != 0.f) {
            real r2 = ds[i] / den;
            if (std::isfinite(r2) && r2 != 0.f && r2 * dr != 0.f) *kr = id;
        }
    }
    return 0;
}

// Brings an angle back into about -pi to pi by at most one turn: 4 becomes -2.28318. An input of
// 10 gives 3.71682, so callers must stay within one turn of the range.
int binkc(real *bi, real *bb)
{
    double b = *bi;
    if (b + 3.14159 < 0.)
        b += 6.28318;
    else if (b - 3.14159 > 0.)
        b -= 6.28318;
    *bb = (real)b;
    return 0;
}

// Writes ianz + 1 points per section plus the end point: 3 sections with ianz 4 give 16. u, v, tu
// and tv need that room; dd holds the step to the following point and gets no entry for the last
// one. With kend not above kanf just the end point is written.
int filnzpc(real *x, real *y, real *c, real *s, real *c0, real *s0, real *ds, integer kanf,
            integer kend, real *u, real *v, real *tu, real *tv, real *dd, integer ianz)
{
    if (ianz < 0) ianz = 0;
    integer j = -1;
    bool lastArc = false;
    real parts = (real)(ianz + 1);
    for (integer i = kanf; i < kend; ++i) {
        ++j;
        u[j] = x[i];
        v[j] = y[i];
        tu[j] = c[i];
        tv[j] = s[i];
        real sa1, sa2, ca1 = 0.f, ca2 = 0.f;
        shortint id = drazq4c(&c0[i], &s0[i], &c[i], &s[i], &c[i + 1], &s[i + 1], &sa1, &sa2, &ca1, &ca2);
        real r1 = 0.f, r2 = 0.f;
        lastArc = false;
        if (id != 0 && ca1 < 1.f) {
            real dr = (1.f - ca2) / (1.f - ca1);
            real den = sa2 + sa1 * dr;
            if (den != 0.f) {
                r2 = ds[i] / den;
                r1 = r2 * dr;
                lastArc = std::isfinite(r1) && std::isfinite(r2) && r1 != 0.f && r2 != 0.f;
            }
        }
        if (lastArc) {
            real alph1 = std::atan2(sa1, ca1), alph2 = std::atan2(sa2, ca2);
            real el1 = alph1 * r1, el2 = alph2 * r2, el = el1 + el2;
            dd[j] = el / parts;
            // Arc lengths above need unsigned radii, the centres below signed ones, so the sign
            // goes on between the two.
            if (id < 0) {
                r1 = -r1;
                r2 = -r2;
            }
            real m1x = x[i] - r1 * s[i], m1y = y[i] + r1 * c[i];
            real m2x = x[i + 1] - r2 * s[i + 1], m2y = y[i + 1] + r2 * c[i + 1];
            // The first arc starts at the tangent angle ph1. The second starts at the chord angle
            // phs, since the arcs join where the tangent is parallel to the chord.
            real ph1 = std::atan2(s[i], c[i]), phs = std::atan2(s0[i], c0[i]);
            for (integer m = 1; m <= ianz; ++m) {
                real l = el * (real)m / parts, ph, mx, my, r;
                // With el1 30, el2 10 and ianz 3 the step is 10: l = 10, 20 and 30 fall on the
                // first arc, the last of them on the joint.
                if (l <= el1 && el1 > 0.f) {
                    ph = ph1 + (real)id * alph1 * l / el1;
                    mx = m1x;
                    my = m1y;
                    r = r1;
                } else {
                    ph = phs + (real)id * alph2 * (l - el1) / (el2 != 0.f ? el2 : 1.f);
                    mx = m2x;
                    my = m2y;
                    r = r2;
                }
                real pb;
                binkc(&ph, &pb);
                ++j;
                tu[j] = std::cos(pb);
                tv[j] = std::sin(pb);
                u[j] = mx + r * std::sin(pb);
                v[j] = my - r * std::cos(pb);
                dd[j] = el / parts;
            }
        } else {
            dd[j] = ds[i] / parts;
            for (integer m = 1; m <= ianz; ++m) {
                real f = (real)m / parts;
                ++j;
                u[j] = x[i] + f * (x[i + 1] - x[i]);
                v[j] = y[i] + f * (y[i + 1] - y[i]);
                tu[j] = c0[i];
                tv[j] = s0[i];
                dd[j] = ds[i] / parts;
            }
        }
    }
    ++j;
    u[j] = x[kend];
    v[j] = y[kend];
    tu[j] = c[kend];
    tv[j] = s[kend];
    // After a straight last section the end point takes over the previous point's tangent. The
    // test on j guards the empty range, where there is no previous point.
    if (!lastArc && j > 0) {
        tu[j] = tu[j - 1];
        tv[j] = tv[j - 1];
    }
    return 0;
}

}  // extern "C"
