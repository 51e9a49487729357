// Crossing counts and widths between two pieces of a ZQ outline: lines
// joining samples of the pieces, each cut with every contour; the cuts
// inside the box between the two joined points are counted. Straight pieces
// are joined at the tenths of their lengths, curve pieces sample by sample
// to the nearest sample of the other piece.
#include "kont.h"
#include "zqkern.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

const integer kMaxSegs = 100;

bool inside(integer n, integer i) { return i >= 1 && i <= n; }

// The relative piece runs the way of the absolute one.
void alignEnds(real *x, real *y, integer i1a, integer i2a, integer *i1r, integer *i2r)
{
    ZqA1<real> X{x}, Y{y};
    real wa = std::atan2(Y(i2a) - Y(i1a), X(i2a) - X(i1a)) * 180.f / 3.1415f;
    real wr = std::atan2(Y(*i2r) - Y(*i1r), X(*i2r) - X(*i1r)) * 180.f / 3.1415f;
    if (std::fabs(wa - wr) > 90.f) std::swap(*i1r, *i2r);
}

// Samples of one piece: place 1 at the first given end i1, place nin + 2 at i2.
bool samplePiece(shortint *ke, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds,
                 integer ka, integer kend, integer i1, integer i2, const real *w, real *xo, real *yo, integer nin)
{
    ZqA1<real> X{x}, Y{y};
    integer lo = i1 < i2 ? i1 : i2, nseg = (i1 < i2 ? i2 - i1 : i1 - i2);
    if (nseg > kMaxSegs) return false;
    integer last = nin + 2;
    xo[0] = X(i1);
    yo[0] = Y(i1);
    xo[last - 1] = X(i2);
    yo[last - 1] = Y(i2);
    real L = 0.f;
    for (integer j = 0; j < nseg; ++j) L += w[j];
    real t = 0.f;
    for (integer m = 1; m <= nin; ++m) {
        t += 1.f / (real)(nin + 1);
        real px = X(lo), py = Y(lo);
        if (L > 0.f && nseg > 0) {
            real F = 0.f;
            integer j = 0;
            for (; j < nseg; ++j) {
                F += w[j] / L;
                if (F >= t) break;
            }
            if (j >= nseg) j = nseg - 1;
            real f = w[j] > 0.f ? 1.f - (L / w[j]) * (F - t) : 0.f;
            integer i = lo + j;
            real sh, ch;
            helpin_(&i, &ka, &kend, &f, ke, x, y, c, s, g, c0, s0, ds, &px, &py, &sh, &ch);
        }
        // Place counted from the first given end.
        integer place = (i1 <= i2) ? m : nin + 1 - m;
        xo[place] = px;
        yo[place] = py;
    }
    return true;
}

} // namespace

extern "C" {

int kontae_(shortint *ke, integer *n, integer *ip, integer *ianf, integer *iend, integer *ista)
{
    ZqA1<shortint> K{ke};
    *ianf = *iend = 0;
    *ista = 1;
    if (!inside(*n, *ip)) return 0;
    integer a = *ip;
    while (a >= 1 && K(a) % 100 != 12) --a;
    if (a < 1) return 0;
    integer e = *ip + 1;
    while (e <= *n && K(e) % 100 != 12) ++e;
    *ianf = a;
    *iend = e - 1;
    *ista = 0;
    return 0;
}

int intercust_(shortint *ke, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds,
               integer *ka1, integer *ke1, integer *ka2, integer *ke2, integer *i1a, integer *i2a, integer *i1r,
               integer *i2r, real *wa, real *wr, real *xa, real *ya, real *xr, real *yr, integer *nin,
               integer *ista)
{
    *ista = 0;
    if (!samplePiece(ke, x, y, c, s, g, c0, s0, ds, *ka1, *ke1, *i1a, *i2a, wa, xa, ya, *nin) ||
        !samplePiece(ke, x, y, c, s, g, c0, s0, ds, *ka2, *ke2, *i1r, *i2r, wr, xr, yr, *nin))
        *ista = 1;
    return 0;
}

int curvint_(shortint *ke, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds,
             integer *zqtot, integer *nkont, integer *koanf, integer *koend, integer *i1a, integer *i2a,
             integer *i1r, integer *i2r, integer *isnit, integer *iwidth, integer *ista)
{
    ZqCrossings(ke, x, y, c, s, g, c0, s0, ds, *zqtot, *nkont, koanf, koend)
        .curvint(*i1a, *i2a, *i1r, *i2r, isnit, iwidth, ista);
    return 0;
}

int linint_(shortint *ke, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds,
            integer *zqtot, integer *nkont, integer *koanf, integer *koend, integer *i1a, integer *i2a,
            integer *i1r, integer *i2r, integer *isnit, integer *ista)
{
    ZqCrossings(ke, x, y, c, s, g, c0, s0, ds, *zqtot, *nkont, koanf, koend).linint(*i1a, *i2a, *i1r, *i2r, isnit, ista);
    return 0;
}

} // extern "C"

ZqCrossings::ZqCrossings(shortint *ke, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0, real *ds,
                         integer zqtot, integer nkont, integer *koanf, integer *koend)
    : ke_(ke), x_(x), y_(y), c_(c), s_(s), g_(g), c0_(c0), s0_(s0), ds_(ds), zqtot_(zqtot), nkont_(nkont),
      koanf_(koanf), koend_(koend), boxes_(size_t(nkont > 0 ? nkont : 0)), arcs_(size_t(zqtot > 0 ? zqtot + 1 : 0)),
      arcsMade_(arcs_.size(), 0)
{
}

const ZqArcs &ZqCrossings::arcs(integer j)
{
    ZqArcs &h = arcs_[size_t(j)];
    if (!arcsMade_[size_t(j)]) {
        arcsMade_[size_t(j)] = 1;
        zqSegmentArcs(ke_, x_, y_, c_, s_, g_, j, &h);
    }
    return h;
}

const ZqArcs &ZqCrossings::arcsOf(void *self, integer j)
{
    return static_cast<ZqCrossings *>(self)->arcs(j);
}

// Every cut lksnit_ reports on a segment lies in the box of its ends, or of
// an end and the junction of its two arcs where it is drawn as arcs (the
// start label read as the closing point's, the end tangent of a curve
// before a corner taken from g: zqSegmentArcs). NaN coordinates are
// left out: no cut passes a NaN bound.
const ZqCrossings::Box &ZqCrossings::box(integer k)
{
    Box &b = boxes_[size_t(k - 1)];
    if (b.made) return b;
    b.made = true;
    ZqA1<shortint> K{ke_};
    ZqA1<real> X{x_}, Y{y_};
    const integer a = koanf_[k - 1], e = koend_[k - 1];
    auto add = [&b](real px, real py) {
        b.x0 = std::fmin(b.x0, px);
        b.x1 = std::fmax(b.x1, px);
        b.y0 = std::fmin(b.y0, py);
        b.y1 = std::fmax(b.y1, py);
    };
    if (e <= a) return b;
    auto label = [&](integer j) { return j == a && K(a) == 12 ? K(e) : K(j); };
    add(X(a), Y(a));
    for (integer j = a; j < e; ++j) {
        add(X(j + 1), Y(j + 1));
        if (label(j) != 14 && K(j + 1) != 14) continue;
        const ZqArcs &h = arcs(j);
        if (h.st == 0) add(h.xh, h.yh);
    }
    return b;
}

integer ZqCrossings::cuts(real px, real py, real qx, real qy)
{
    const integer cap = 20;
    integer is[cap];
    real xs[cap], ys[cap];
    real bx1 = std::fmin(px, qx) + 0.1f, by1 = std::fmin(py, qy) + 0.1f;
    real bx2 = std::fmax(px, qx) - 0.1f, by2 = std::fmax(py, qy) - 0.1f;
    real xu, yu, xo, yo;
    recor_(&bx1, &by1, &bx2, &by2, &xu, &yu, &xo, &yo);
    integer total = 0;
    for (integer k = 1; k <= nkont_; ++k) {
        // A contour whose box misses the box between p and q has no cut there.
        const Box &b = box(k);
        if (b.x1 < xu || b.x0 > xo || b.y1 < yu || b.y0 > yo) continue;
        integer ianz = 0, st = 0, lix = cap;
        zqLineCuts(ke_, x_, y_, c_, s_, g_, &koanf_[k - 1], &koend_[k - 1], &px, &py, &qx, &qy, is, xs, ys, &lix,
                   &ianz, &st, arcsOf, this);
        if (ianz > 0) pufil_(&bx1, &by1, &bx2, &by2, is, xs, ys, &ianz);
        total += ianz;
    }
    // The tolerances every lksnit_ call sets, also when all were skipped.
    if (nkont_ >= 1) {
        kopar_.tgsnit = 1e-5f;
        kopar_.tgsni1 = 0.1f;
    }
    return total;
}

void ZqCrossings::curvint(integer i1a, integer i2a, integer i1r, integer i2r, integer *isnit, integer *iwidth,
                          integer *ista)
{
    *ista = 0;
    *iwidth = 0;
    integer n = zqtot_;
    if (!inside(n, i1a) || !inside(n, i2a) || !inside(n, i1r) || !inside(n, i2r)) {
        *ista = 1;
        return;
    }
    integer ra = i1r, rb = i2r;
    alignEnds(x_, y_, i1a, i2a, &ra, &rb);
    // Path lengths of the segments, from the lower index of each piece.
    real wa[kMaxSegs], wr[kMaxSegs];
    real la = 0.f, lr = 0.f;
    auto lengths = [&](integer p1, integer p2, real *w, real *total) {
        integer lo = p1 < p2 ? p1 : p2, nseg = p1 < p2 ? p2 - p1 : p1 - p2;
        if (nseg > kMaxSegs) return false;
        for (integer j = 0; j < nseg; ++j) {
            integer i = lo + j, kr = 0;
            real ph1, dph1, el = 0.f, r;
            richt_(&i, ke_, x_, y_, c_, s_, g_, c0_, s0_, ds_, &ph1, &dph1, &el, &r, &kr);
            w[j] = el;
            *total += el;
        }
        return true;
    };
    if (!lengths(i1a, i2a, wa, &la) || !lengths(ra, rb, wr, &lr)) {
        *ista = 1;
        return;
    }
    integer kaa, kea, kar, ker, st1, st2;
    kontae_(ke_, &zqtot_, &i1a, &kaa, &kea, &st1);
    kontae_(ke_, &zqtot_, &ra, &kar, &ker, &st2);
    if (st1 || st2) {
        *ista = 1;
        return;
    }
    integer nin = 9, st = 0;
    real xa[11], ya[11], xr[11], yr[11];
    intercust_(ke_, x_, y_, c_, s_, g_, c0_, s0_, ds_, &kaa, &kea, &kar, &ker, &i1a, &i2a, &ra, &rb, wa, wr, xa, ya,
               xr, yr, &nin, &st);
    if (st) {
        *ista = 1;
        return;
    }
    // From the shorter piece to the nearest sample of the other.
    bool fromA = !(la > lr);
    real *px = fromA ? xa : xr, *py = fromA ? ya : yr, *qx = fromA ? xr : xa, *qy = fromA ? yr : ya;
    real sum = 0.f;
    for (int m = 0; m < 11; ++m) {
        real best = 1000000.f;
        int bi = 0;
        for (int j = 0; j < 11; ++j) {
            real dx = qx[j] - px[m], dy = qy[j] - py[m];
            real d = std::sqrt(dx * dx + dy * dy);
            if (d < best) {
                best = d;
                bi = j;
            }
        }
        sum += best;
        *isnit += cuts(px[m], py[m], qx[bi], qy[bi]);
    }
    *iwidth = i_nint(sum / 11.f);
}

void ZqCrossings::linint(integer i1a, integer i2a, integer i1r, integer i2r, integer *isnit, integer *ista, bool any)
{
    ZqA1<real> X{x_}, Y{y_};
    *ista = 0;
    integer n = zqtot_;
    if (!inside(n, i1a) || !inside(n, i2a) || !inside(n, i1r) || !inside(n, i2r)) {
        *ista = 1;
        return;
    }
    integer ra = i1r, rb = i2r;
    alignEnds(x_, y_, i1a, i2a, &ra, &rb);
    real ax1 = X(i1a), ay1 = Y(i1a), ax2 = X(i2a), ay2 = Y(i2a);
    real rx1 = X(ra), ry1 = Y(ra), rx2 = X(rb), ry2 = Y(rb);
    real t = 0.f;
    for (int m = 2; m <= 10; ++m) {
        t += 0.1f;
        real px = ax1 + t * (ax2 - ax1), py = ay1 + t * (ay2 - ay1);
        real qx = rx1 + t * (rx2 - rx1), qy = ry1 + t * (ry2 - ry1);
        *isnit += cuts(px, py, qx, qy);
        if (any && *isnit > 0) return;
    }
}
