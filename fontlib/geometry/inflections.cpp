// Inflection and flat-curve places of ZQ, BE and QQ outlines for the glyph
// display.
#include "zqdisplay.h"

#include <cmath>

#include "conic2bezier.h"
#include "zqdetail.h"
#include "zqkern.h"

namespace {

// Gathers coordinates to be marked on an outline, in one pair of functions per format: inflections
// and flat curves. The ZQ pair reads the point flags that zqdetail_ sets, while the QQ and BE
// functions test the geometry themselves. The inflection tests need the neighbours across a
// contour's closing point and so run through each_contour; the QQ and BE flat-curve tests run
// straight over the arrays. Results go through Out, which counts in the caller's numcoords, set to
// 0 on entry.
const float TEN_DEGREES = 0.17452777777777778f;

// A list in the caller's arrays; n points at the caller's counter, so copies of Out still share
// one fill level.
struct Out {
    int32_t max;
    float *x, *y;
    int32_t *n;
    bool put(float px, float py)
    {
        // The callers do not look at the result: once max is reached, further places are dropped
        // and the function still ends normally.
        if (*n >= max) return false;
        x[*n] = px;
        y[*n] = py;
        ++*n;
        return true;
    }
    void pair(float ax, float ay, float bx, float by)
    {
        // Both ends or neither: with max 5 and 4 entries nothing is stored, so a list made of
        // pairs keeps an even count.
        if (max - *n < 2) return;
        put(ax, ay);
        put(bx, by);
    }
};

// Signed distance of P(p) from the line P(a) -> P(b).
float sdist(float *x, float *y, int32_t p, int32_t a, int32_t b)
{
    real ab, cf, sf;
    absta_(&x[p], &y[p], &x[a], &y[a], &x[b], &y[b], &ab, &cf, &sf);
    return ab;
}

template <class F>
void each_contour(int16_t *khead, int32_t zqtot, F f)
{
    integer nc = ((integer)khead[0] * 2048 + khead[1] - 2) / 6;
    for (integer ic = 0; ic < nc; ++ic) {
        integer idreh, ilage, a, e;
        if (zq4poic(khead, ic, &idreh, &ilage, &a, &e) != 0) continue;
        // Guards the arrays against a header that does not match zqtot: a range outside them is
        // skipped and the next contour is tried.
        if (a < 0 || e >= zqtot || e < a) continue;
        f(a, e);
    }
}

int32_t zqcollect(int32_t zqtot, int16_t *k, float *x, float *y, int16_t *khead, Out o,
                  bool inflections)
{
    int32_t n = zqtot;
    ZQDETAIL *d = zqdetail_(&n, khead, k, x, y);
    // zqdetail_ hands over a block that must go back through freedetail_. If there is none, the
    // list stays empty and the result is 1.
    if (!d) return 1;
    for (int32_t i = 0; i < zqtot; ++i)
        if (inflections ? d[i].is_inflec_pt != 0 : d[i].is_flat_curve_pt != 0)
            o.put(x[i], y[i]);
    freedetail_(&d);
    return 0;
}

}  // namespace

extern "C" {

int32_t inflectionszq(int32_t zqtot, int16_t *k, float *x, float *y, int16_t *khead,
                      int32_t maxcoords, float *xpos, float *ypos, int32_t *numcoords)
{
    *numcoords = 0;
    return zqcollect(zqtot, k, x, y, khead, {maxcoords, xpos, ypos, numcoords}, true);
}

int32_t flatcurveszq(int32_t zqtot, int16_t *k, float *x, float *y, int16_t *khead,
                     int32_t maxcoords, float *xpos, float *ypos, int32_t *numcoords)
{
    *numcoords = 0;
    return zqcollect(zqtot, k, x, y, khead, {maxcoords, xpos, ypos, numcoords}, false);
}

int32_t inflectionsqq(int32_t zqtot, int16_t *k, float *x, float *y, int16_t *khead,
                      int32_t maxcoords, float *xpos, float *ypos, int32_t *numcoords)
{
    *numcoords = 0;
    Out o{maxcoords, xpos, ypos, numcoords};
    each_contour(khead, zqtot, [&](int32_t f, int32_t l) {
        if (l - f + 1 <= 2) return;
        const bool closed = contour_is_closed(x, y, f, l) != 0;
        // Stops before the last point, which on a closed contour repeats the first and would be
        // reported a second time. On an open contour the first point has no predecessor and is
        // skipped as well.
        for (int32_t i = f; i <= l - 1; ++i) {
            if (k[i] == 14 || (i == f && !closed)) continue;
            int32_t p = nextindc(f, l, -1, i), n = nextindc(f, l, 1, i);
            if (k[p] != 14 || k[n] != 14) continue;
            int32_t pp = nextindc(f, l, -1, p), nn = nextindc(f, l, 1, n);
            float d1 = sdist(x, y, p, pp, i), d2 = sdist(x, y, n, i, nn);
            // The control points before and after must lie on different sides of their chords: 4
            // and -3 give -12 and go on, 4 and 3 give 12 and are dropped. A product of 0 passes,
            // so a flat side does not rule the point out.
            if (d1 * d2 > 0.f) continue;
            // The bend changes side at i, but it counts as an inflection only when the outline
            // also runs through smoothly: the directions into and out of i may differ by at most
            // ten degrees.
            real a1 = std::atan2(y[i] - y[p], x[i] - x[p]), a2 = std::atan2(y[n] - y[i], x[n] - x[i]);
            real dphi;
            bdiffarg_(&a2, &a1, &dphi);
            if (std::fabs(dphi) <= TEN_DEGREES) o.put(x[i], y[i]);
        }
    });
    return 0;
}

int32_t inflectionsbe(int32_t zqtot, int16_t *k, float *x, float *y, int16_t *khead,
                      int32_t maxcoords, float *xpos, float *ypos, int32_t *numcoords)
{
    *numcoords = 0;
    Out o{maxcoords, xpos, ypos, numcoords};
    each_contour(khead, zqtot, [&](int32_t f, int32_t l) {
        if (l - f + 1 <= 3) return;
        const bool closed = contour_is_closed(x, y, f, l) != 0;
        for (int32_t i = f; i <= l - 3; ++i) {
            if (k[i + 1] != 14 || k[i + 2] != 14) continue;
            // The kernel functions count from 1, so i + 1 names the segment's first point i.
            integer i1 = i + 1, ifl = 0;
            real t = 0.f;
            sinflex_(x, y, &i1, &ifl, &t);
            if (ifl != 0) {
                // The place is the cubic at parameter t; at t = 0.5 the four points weigh 0.125,
                // 0.375, 0.375 and 0.125. Such a segment is not tested at its start point as well.
                float u = 1.f - t;
                o.put(u * u * u * x[i] + 3 * t * u * u * x[i + 1] + 3 * t * t * u * x[i + 2] + t * t * t * x[i + 3],
                      u * u * u * y[i] + 3 * t * u * u * y[i + 1] + 3 * t * t * u * y[i + 2] + t * t * t * y[i + 3]);
                continue;
            }
            if (i == f && !closed) continue;
            // The segment before: its last point is i (at the start the
            // closing copy), its first three points before that.
            int32_t pe = (i == f) ? l : i;
            if (pe - 3 < f || k[pe - 1] != 14 || k[pe - 2] != 14) continue;
            integer ps = pe - 3 + 1, pfl = 0;
            real pt;
            sinflex_(x, y, &ps, &pfl, &pt);
            // A segment with an inflection of its own bends both ways, so comparing one sign for
            // the whole of it would mean nothing.
            if (pfl != 0) continue;
            real dprev, dthis, one = 1.f, zero = 0.f, aend, abeg, dd;
            bezdif_(x, y, &ps, &dprev);
            bezdif_(x, y, &i1, &dthis);
            // Written as a negation so that a zero product is rejected too: both segments must
            // really bend, and to opposite sides.
            if (!(dprev * dthis < 0.f)) continue;
            // Compares the direction at the end of the earlier segment, parameter 1, with the one
            // at the start of this segment, parameter 0.
            bezdir_(x, y, &ps, &one, &aend);
            bezdir_(x, y, &i1, &zero, &abeg);
            bdiffarg_(&abeg, &aend, &dd);
            if (std::fabs(dd) < TEN_DEGREES) o.put(x[i], y[i]);
        }
    });
    return 0;
}

int32_t flatcurvesqq(int32_t zqtot, int16_t *k, float *x, float *y, int16_t *khead,
                     int32_t maxcoords, float *xpos, float *ypos, int32_t *numcoords)
{
    (void)khead;
    *numcoords = 0;
    Out o{maxcoords, xpos, ypos, numcoords};
    for (int32_t i = 0; i + 2 < zqtot; ++i) {
        if (k[i + 1] != 14) continue;
        // The control point must be less than 1 unit from the line joining its neighbours: (0, 0),
        // (50, 0.5), (100, 0) stores the two outer points.
        if (std::fabs(sdist(x, y, i + 1, i, i + 2)) < 1.f) o.pair(x[i], y[i], x[i + 2], y[i + 2]);
    }
    return 0;
}

int32_t flatcurvesbe(int32_t zqtot, int16_t *k, float *x, float *y, int16_t *khead,
                     int32_t maxcoords, float *xpos, float *ypos, int32_t *numcoords)
{
    (void)khead;
    *numcoords = 0;
    Out o{maxcoords, xpos, ypos, numcoords};
    for (int32_t i = 0; i + 3 < zqtot; ++i) {
        if (k[i + 1] != 14 || k[i + 2] != 14) continue;
        integer i1 = i + 1, ifl = 0;
        real t, dphi;
        sinflex_(x, y, &i1, &ifl, &t);
        // In a segment with an inflection, bends to opposite sides can cancel to a small total, so
        // it is left out before the total is tested.
        if (ifl != 0) continue;
        bezdif_(x, y, &i1, &dphi);
        if (std::fabs(dphi) < 0.1f) o.pair(x[i], y[i], x[i + 3], y[i + 3]);
    }
    return 0;
}

}  // extern "C"
