// Per-point detail records of ZQ outlines: tangents on both sides, turns,
// inflection and flat-curve marks, the two arcs of each curve segment and the
// segment lengths, computed contour by contour from the spline tangents.
#include "zqdetail.h"

#include <cmath>
#include <cstdio>

#include "conic2bezier.h"
#include "ttmessage.h"
#include "zqkern.h"
#include "zynmalloc.h"

namespace {

struct Dir {
    real c, s;
};

// One contour F..L (0-based; L repeats F) of the outline with its tangent
// data.  The work arrays are indexed by 0-based point number.
struct Contour {
    const shortint *k;
    real *x, *y;
    real *c, *s, *g, *c0, *s0, *ds;
    integer F, L;

    integer next(integer i) const { return nextindc(F, L, 1, i); }
    integer prev(integer i) const { return nextindc(F, L, -1, i); }
    Dir tan(integer i) const { return {c[i], s[i]}; }

    // Direction from P(i) to P(j); (1, 0) when they are closer than 0.1.
    Dir dirTo(integer i, integer j) const
    {
        real d, dc, dsn;
        vekto_(&x[i], &y[i], &x[j], &y[j], &d, &dc, &dsn);
        return {dc, dsn};
    }

    // Chord data of the segment leaving i.  The closing point holds none: its
    // segment is the one that leaves the first point.
    Dir chord(integer i) const
    {
        integer j = (i == L && L > F) ? F : i;
        return {c0[j], s0[j]};
    }

    // Tangent at i as the start of the segment leaving it.  At a closing
    // corner or tangent point that is the first point's tangent; a closing
    // curve point carries its own.
    Dir startTan(integer i) const
    {
        if (i == L && L > F && k[L] != 14) return tan(F);
        return tan(i);
    }

    // Tangent arriving at the end of a curve run: the spline leaves it in g at
    // the two positions before the point.  Those positions belong to the
    // contour only from its third point on; before that, and when the values
    // are unusable, the direction from the previous point is taken.
    Dir arriving(integer n) const
    {
        if (n >= F + 2) {
            real gc = g[n - 2], gs = g[n - 1];
            if (std::isfinite(gc) && std::isfinite(gs) && (gc != 0.f || gs != 0.f))
                return {gc, gs};
        }
        return dirTo(prev(n), n);
    }

    // Tangent at the end n of a segment: its own for curve and tangent
    // points, the arriving tangent for a corner.
    Dir endTan(integer n) const { return k[n] == 13 ? arriving(n) : tan(n); }
};

// Bend sense of a chord from its direction and its two end tangents.
integer bend(Dir chord, Dir t1, Dir t2)
{
    real sa1, sa2, ca1 = 0.f, ca2 = 0.f;
    integer idreh = 0;
    drazq4_(&chord.c, &chord.s, &t1.c, &t1.s, &t2.c, &t2.s, &sa1, &sa2, &ca1, &ca2, &idreh);
    return idreh;
}

bool onCurveOrCorner(shortint l)
{
    return l == 13 || l == 14 || l == 15;
}

void setDirections(const Contour &ct, integer i, ZQDETAIL &r)
{
    const shortint *k = ct.k;
    const integer F = ct.F, L = ct.L;
    const integer p = ct.prev(i), n = ct.next(i);
    Dir ein{0.f, 0.f}, aus{0.f, 0.f};
    switch (k[i]) {
    case 12:
        aus = k[n] == 14 ? ct.tan(i) : Dir{ct.c0[i], ct.s0[i]};
        if (k[L] == 14) {
            // The contour starts inside a curve.  When no spline run starts
            // at the first point, the closing point carries the tangent.
            ein = ct.tan(i);
            if (ein.c == 0.f && ein.s == 0.f) ein = ct.tan(L);
        }
        else if (L > F + 1 && k[L - 1] == 14 && k[L] == 13)
            ein = ct.arriving(L);  // the closing corner ends a curve run
        else if (L > F + 1 && k[L - 1] == 14 && k[L] == 15)
            ein = ct.tan(L);  // the closing tangent point ends a curve run
        else
            ein = ct.chord(p);
        break;
    case 13:
        if (k[p] == 14)
            ein = ct.arriving(i);
        else if (k[p] == 13 || k[p] == 15)
            ein = ct.dirTo(p, i);
        else
            ein = ct.chord(p);
        if (k[n] == 14)
            aus = ct.startTan(i);
        else if (k[n] == 13 || k[n] == 15)
            aus = ct.dirTo(i, n);
        else
            aus = ct.chord(i);
        break;
    case 14:
    case 15:
        ein = aus = ct.tan(i);
        break;
    default:
        break;
    }
    r.c_ein = ein.c;
    r.s_ein = ein.s;
    r.c_aus = aus.c;
    r.s_aus = aus.s;
}

void setArcs(const Contour &ct, integer i, ZQDETAIL &r)
{
    const integer n = ct.next(i);
    if (r.k_echt != 14 && ct.k[n] != 14) return;
    Dir t1 = ct.startTan(i);
    Dir t2 = ct.k[n] == 14 ? ct.tan(n) : ct.arriving(n);
    real xh, yh, r1, xm1, ym1, r2, xm2, ym2;
    integer ista = 1;
    hilfp_(&ct.x[i], &ct.y[i], &t1.c, &t1.s, &ct.x[n], &ct.y[n], &t2.c, &t2.s, &xh, &yh, &r1,
           &xm1, &ym1, &r2, &xm2, &ym2, &ista);
    if (ista != 0) return;
    Dir ch = ct.chord(i);
    real a0 = std::atan2(t1.s, t1.c), a1 = std::atan2(t2.s, t2.c), ac = std::atan2(ch.s, ch.c);
    real d1, d2;
    bdiffarg_(&a0, &ac, &d1);
    bdiffarg_(&ac, &a1, &d2);
    real w1 = std::fabs(d1 * r1), w2 = std::fabs(d2 * r2);
    const real all[] = {xh, yh, r1, xm1, ym1, r2, xm2, ym2, w1, w2};
    for (real v : all)
        if (!std::isfinite(v)) return;
    r.cir.is_valid = 1;
    r.cir.xh = xh;
    r.cir.yh = yh;
    r.cir.r1 = r1;
    r.cir.xm1 = xm1;
    r.cir.ym1 = ym1;
    r.cir.r2 = r2;
    r.cir.xm2 = xm2;
    r.cir.ym2 = ym2;
    r.cir.weglaenge1 = w1;
    r.cir.weglaenge2 = w2;
    r.weglaenge = w1 + w2;
}

void setInflection(const Contour &ct, integer i, ZQDETAIL &r)
{
    const shortint *k = ct.k;
    const integer p = ct.prev(i), n = ct.next(i);
    integer sense1 = 0, sense2 = 0;
    bool first = onCurveOrCorner(k[p]) && (k[n] == 14 || k[n] == 15);
    bool second = (k[p] == 14 || k[p] == 15) && k[n] == 13;
    if (first || second) {
        sense1 = bend(ct.chord(p), ct.startTan(p), ct.tan(i));
        sense2 = bend(ct.chord(i), ct.tan(i), first ? ct.tan(n) : ct.arriving(n));
    }
    r.is_inflec_pt = (sense1 != 0 && sense2 != 0 && sense1 != sense2) ? 1 : 0;
}

// Marks of a curve point whose neighbouring chords carry no bend: the
// stretch is drawn as a line.
void setFlatMarks(const Contour &ct, integer i, ZQDETAIL *rec)
{
    const shortint *k = ct.k;
    const integer p = ct.prev(i), n = ct.next(i);
    // The chord before i is the one from point i - 1 (from prev for a
    // misplaced curve label at the contour's first point).
    const integer b = i > ct.F ? i - 1 : p;
    integer t1 = bend(ct.chord(b), ct.startTan(b), ct.tan(i));
    integer t2 = bend(ct.chord(i), ct.tan(i), ct.endTan(n));
    const shortint lp = k[p], ln = k[n];
    if (t1 == 0 && t2 == 0) {
        if (!onCurveOrCorner(lp) || !onCurveOrCorner(ln)) return;
        if (lp == 14) rec[p].is_flat_curve_pt = 15;
        if (lp == 15) rec[p].is_flat_curve_pt = 13;
        rec[i].is_flat_curve_pt = 13;
        if (ln == 14)
            rec[n].is_flat_curve_pt = 15;
        else if (ln == 15 || (ln == 13 && lp == 14))
            rec[n].is_flat_curve_pt = 13;
    } else if (t1 == 0) {
        if (lp == 14) rec[p].is_flat_curve_pt = 15;
        if (lp == 13 || lp == 15) rec[p].is_flat_curve_pt = 13;
        rec[i].is_flat_curve_pt = 15;
    }
}

// Computed values that are not finite (degenerate input coordinates) become
// 0, so that no NaN reaches the callers.
void clean(float &v)
{
    if (!std::isfinite(v)) v = 0.f;
}

void cleanRecord(ZQDETAIL &r)
{
    float *f[] = {&r.c, &r.s, &r.g, &r.c0, &r.s0, &r.ds, &r.s_ein, &r.c_ein, &r.s_aus,
                  &r.c_aus, &r.dphi, &r.weglaenge};
    for (float *v : f) clean(*v);
}

}  // namespace

extern "C" {

ZQDETAIL *zqdetail_(int32_t *zqtotf, int16_t *khead, int16_t *k, float *x, float *y)
{
    const integer zqtot = (zqtotf && *zqtotf > 0) ? *zqtotf : 0;
    const size_t lw = static_cast<size_t>(zqtot) + 10;
    ZQDETAIL *rec = static_cast<ZQDETAIL *>(zynmalloc(static_cast<size_t>(zqtot) * sizeof(ZQDETAIL)));
    real *w[6];
    bool ok = rec != nullptr;
    for (real *&p : w) {
        p = static_cast<real *>(zynmalloc(lw * sizeof(real)));
        if (!p) ok = false;
    }
    auto release = [&]() {
        for (real *&p : w) fifa(&p);
    };
    if (!ok) {
        ttMessage("zqdetail: malloc failed.\n");
        release();
        fifa(&rec);
        return nullptr;
    }
    if (zqtot == 0 || !khead || !k || !x || !y) {
        release();
        return rec;
    }
    real *c = w[0], *s = w[1], *g = w[2], *c0 = w[3], *s0 = w[4], *ds = w[5];

    integer nko = 0, last = 0;
    contsdigs_(khead, &nko, &last);
    for (integer icon = 1; icon <= nko; ++icon) {
        integer idreh, ilage, koanf = 0, koend = 0, ista = 0;
        zq4poi_(khead, &icon, &idreh, &ilage, &koanf, &koend, &ista);
        if (ista != 0) {
            ttMessage("<zqdetail> bad status zq4poi %d, exiting \n", static_cast<int>(ista));
            release();
            fifa(&rec);
            return nullptr;
        }
        if (koend == koanf - 1) continue;  // a contour without points
        // A header that does not match the points must not lead outside them.
        if (koanf < 1 || koend < koanf || koend > zqtot) {
            ttMessage("<zqdetail> contour %d at points %d..%d outside %d points, exiting \n",
                   static_cast<int>(icon), static_cast<int>(koanf), static_cast<int>(koend),
                   static_cast<int>(zqtot));
            release();
            fifa(&rec);
            return nullptr;
        }
        wankko_(&koanf, &koend, k, x, y, c, s, g, c0, s0, ds);
        for (integer j = koanf - 1; j <= koend - 1; ++j) {
            clean(c[j]);
            clean(s[j]);
            clean(g[j]);
            clean(c0[j]);
            clean(s0[j]);
            clean(ds[j]);
        }

        const Contour ct{k, x, y, c, s, g, c0, s0, ds, koanf - 1, koend - 1};
        for (integer i = ct.F; i <= ct.L; ++i) {
            ZQDETAIL &r = rec[i];
            const integer n = ct.next(i);
            r.k = k[i];
            r.k_echt = (i == ct.F && k[i] == 12) ? k[ct.L] : k[i];
            r.x = x[i];
            r.y = y[i];
            r.c = c[i];
            r.s = s[i];
            r.g = g[i];
            r.c0 = c0[i];
            r.s0 = s0[i];
            r.ds = ds[i];
            real d, dc, dsn;
            vekto_(&x[i], &y[i], &x[n], &y[n], &d, &dc, &dsn);
            r.weglaenge = d;
            setArcs(ct, i, r);
            setDirections(ct, i, r);
            if (k[i] == 14) {
                setInflection(ct, i, r);
                setFlatMarks(ct, i, rec);
            }
        }
    }
    for (integer i = 0; i < zqtot; ++i) {
        ZQDETAIL &r = rec[i];
        r.dphi = std::atan2(r.s_aus * r.c_ein - r.c_aus * r.s_ein,
                            r.c_aus * r.c_ein + r.s_aus * r.s_ein);
        cleanRecord(r);
    }
    release();
    return rec;
}

void freedetail_(ZQDETAIL **pp)
{
    if (pp) fifa(pp);
}

static ZQDETAIL *detailat(ZQDETAIL **pp, int32_t *fortranindex)
{
    if (!pp || !*pp || !fortranindex || *fortranindex < 1) return nullptr;
    return *pp + (*fortranindex - 1);
}

void getweglaengefortran_(ZQDETAIL **pp, int32_t *fortranindex, float *weglaenge)
{
    ZQDETAIL *r = detailat(pp, fortranindex);
    if (r && weglaenge) *weglaenge = r->weglaenge;
}

void isinflecfortran_(ZQDETAIL **pp, int32_t *fortranindex, int32_t *isinflection)
{
    ZQDETAIL *r = detailat(pp, fortranindex);
    if (r && isinflection) *isinflection = r->is_inflec_pt;
}

void getdetailfortran_(ZQDETAIL **pp, int32_t *fortranindex, float *c, float *s, float *g,
                       float *c0, float *s0, float *ds, float *sein, float *cein, float *saus,
                       float *caus, float *wein, float *waus, float *dphi)
{
    ZQDETAIL *r = detailat(pp, fortranindex);
    if (!r) return;
    *c = r->c;
    *s = r->s;
    *g = r->g;
    *c0 = r->c0;
    *s0 = r->s0;
    *ds = r->ds;
    *sein = r->s_ein;
    *cein = r->c_ein;
    *saus = r->s_aus;
    *caus = r->c_aus;
    *wein = std::atan2(r->s_ein, r->c_ein);
    *waus = std::atan2(r->s_aus, r->c_aus);
    *dphi = r->dphi;
}

void dumpdetail_(int32_t *zqtot, ZQDETAIL **pp)
{
    if (!zqtot || !pp || !*pp) return;
    const double rad = 180.0 / 3.1415;
    ttMessage("ind  ke       X       Y   C      S      G      C0      S0        DS   sein   cein   "
           "saus   caus    wrein   wraus   dphideg weg\n");
    for (int32_t i = 0; i < *zqtot; ++i) {
        const ZQDETAIL &r = (*pp)[i];
        ttMessage("%3d  %2d  %6.0f  %6.0f  %5.2f  %5.2f  %5.2f  %5.2f   %5.2f  %6.0f  %5.2f  %5.2f  "
               "%5.2f  %5.2f  %6.0f  %6.0f  %6.0f %6.0f",
               static_cast<int>(i), static_cast<int>(r.k), r.x, r.y, r.c, r.s, r.g, r.c0, r.s0,
               r.ds, r.s_ein, r.c_ein, r.s_aus, r.c_aus, std::atan2(r.s_ein, r.c_ein) * rad,
               std::atan2(r.s_aus, r.c_aus) * rad, r.dphi * rad, r.weglaenge);
        if (r.k == 14) {
            if (r.is_inflec_pt == 1) ttMessage(" Infl. ");
            if (r.is_flat_curve_pt) ttMessage(" flat as %d ", static_cast<int>(r.is_flat_curve_pt));
        }
        ttMessage("\n");
        if (r.cir.is_valid)
            ttMessage("   circles: xh %6.0f  yh %6.0f  r1 %6.0f  xm1 %6.0f  ym1 %6.0f  r2 %6.0f  "
                   "xm2 %6.0f  xm2 %6.0f  \n",
                   r.cir.xh, r.cir.yh, r.cir.r1, r.cir.xm1, r.cir.ym1, r.cir.r2, r.cir.xm2,
                   r.cir.ym2);
    }
}

}  // extern "C"
