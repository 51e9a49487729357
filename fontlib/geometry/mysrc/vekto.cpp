// Vector, angle and extent primitives of the ZQ arrays; block moves and
// point insertion; contour-cyclic stepping.
#include "zqkern.h"

#include <cmath>
#include <cstring>

extern "C" {

int vekto_(real *x1, real *y1, real *x2, real *y2, real *dist, real *c, real *s)
{
    zqvekto(*x1, *y1, *x2, *y2, *dist, *c, *s);
    return 0;
}

int pabst_(real *x1, real *y1, real *x2, real *y2, real *abst)
{
    real dx = *x2 - *x1, dy = *y2 - *y1;
    *abst = std::sqrt(dx * dx + dy * dy);
    return 0;
}

// Angle at point 2 between the legs to points 1 and 3, in radians from 0 to pi and without a
// turning sense. For (1,0), (0,0), (0,1) the dot product is 0 and the result pi / 2.
int winkel_(real *x1, real *y1, real *x2, real *y2, real *x3, real *y3, real *phi)
{
    real d1, c1, s1, d2, c2, s2;
    vekto_(x1, y1, x2, y2, &d1, &c1, &s1);
    vekto_(x3, y3, x2, y2, &d2, &c2, &s2);
    // A leg shorter than 0.1 leaves the angle undefined: report 0 instead of
    // dividing by zero.
    if (d1 == 0.f || d2 == 0.f) {
        *phi = 0.f;
        return 0;
    }
    real dot = (*x2 - *x1) * (*x2 - *x3) + (*y2 - *y1) * (*y2 - *y3);
    real q = dot / (d1 * d2);
    // Rounding can push the quotient of nearly parallel legs just past 1 or -1, where acos would
    // return NaN.
    if (q > 1.f) q = 1.f;
    if (q < -1.f) q = -1.f;
    *phi = std::acos(q);
    return 0;
}

// Steps round a closed contour whose last point koend repeats koanf. With koanf 1 and koend 5,
// forwards goes 4 to 5 and 5 to 2, backwards 2 to 5 and 1 to 4; so the shared position counts once
// and, from three points up, is reported as koend. An index outside the range or an unknown
// direction also gives koend.
int nextind_(integer *koanf, integer *koend, integer *irich, integer *ind, integer *next)
{
    integer a = *koanf, e = *koend, i = *ind;
    if (i < a || i > e) {
        *next = e;
    } else if (a == e) {
        *next = a;
    } else if (*irich == 1) {
        *next = (i == a || i == e) ? a + 1 : i + 1;
    } else if (*irich == -1) {
        if (i == a || i == e)
            *next = e - 1;
        else if (i == a + 1)
            *next = e;
        else
            *next = i - 1;
    } else {
        *next = e;
    }
    return 0;
}

// Turn of the contour at point ipu in degrees, from the arriving to the leaving direction. Each
// side uses the curve tangent if its neighbour is a control point (label 14), else the chord
// direction. C, S, G, C0 and S0 must therefore be up to date before the call.
int eckwin_c_(integer *ipu, integer *koanf, integer *koend, shortint *k, real *x, real *y,
              real *c, real *s, real *g, real *c0, real *s0, real *ds, real *win)
{
    ZqA1<shortint> K{k};
    ZqA1<real> C{c}, S{s}, G{g}, C0{c0}, S0{s0};
    // The start is treated as its copy at the end, so that the arriving segment lies directly
    // before it in the arrays.
    integer myipu = (*ipu == *koanf) ? *koend : *ipu;
    integer next, iprev, plus = 1, minus = -1;
    nextind_(koanf, koend, &plus, &myipu, &next);
    nextind_(koanf, koend, &minus, &myipu, &iprev);
    real ca, sa, ce, se;
    if (K(iprev) == 14 && myipu >= 3) {
        // The arriving tangent of a curve is stored in G of its two control points, cosine first
        // and then sine.
        ca = G(myipu - 2);
        sa = G(myipu - 1);
    } else {
        // Stepping back from koanf+1 lands on koend; its chord is the one
        // stored at koanf (the same position), koend itself holds none.
        integer ip = (iprev == *koend) ? *koanf : iprev;
        ca = C0(ip);
        sa = S0(ip);
    }
    // The leaving direction at the closing point is held at koanf, the start of the first segment.
    integer at = (myipu == *koend) ? *koanf : myipu;
    if (K(next) == 14) {
        ce = C(at);
        se = S(at);
    } else {
        ce = C0(at);
        se = S0(at);
    }
    // Cosine and sine of the difference angle; atan2 keeps the sign. Arriving along (1,0) and
    // leaving along (0,1) gives xs = 0, ys = 1 and about 90, the reverse turn about -90.
    real xs = sa * se + ca * ce, ys = ca * se - sa * ce;
    *win = std::atan2(ys, xs) * 180.f / 3.1415f;
    return 0;
}

// Length as the sum of 100 chords at equal parameter steps, so a curved piece comes out slightly
// short. The sum runs in double to keep the many small terms from losing digits.
int bezlen_(real *x, real *y, integer *n, real *weg)
{
    real t = 0.f, xa, ya, xb, yb;
    bezfun_(x, y, n, &t, &xa, &ya);
    double sum = 0.;
    for (int i = 1; i <= 100; ++i) {
        // Computed afresh from i instead of being added up, so the last step lands exactly on t =
        // 1.
        t = (real)i / 100.f;
        bezfun_(x, y, n, &t, &xb, &yb);
        real dx = xb - xa, dy = yb - ya;
        sum += std::sqrt(dx * dx + dy * dy);
        xa = xb;
        ya = yb;
    }
    *weg = (real)sum;
    return 0;
}

// Chord from point i to point j, stored at index at.
static void chord(ZqA1<real> X, ZqA1<real> Y, ZqA1<real> C0, ZqA1<real> S0, ZqA1<real> DS,
                  integer i, integer j, integer at)
{
    real dx = X(j) - X(i), dy = Y(j) - Y(i);
    real d = std::sqrt(dx * dx + dy * dy);
    DS(at) = d;
    // Coinciding points have no direction; (1, 0) stands in for it and avoids a division by zero.
    if (d == 0.f) {
        C0(at) = 1.f;
        S0(at) = 0.f;
    } else {
        C0(at) = dx / d;
        S0(at) = dy / d;
    }
}

// Fills the chords of the range ianf to iend and, where an end is a tangent point (label 15), the
// chord beyond it too. i12 is the start point of the contour, zqtot the last valid index.
int vekto4_(integer *ianf, integer *iend, integer *i12, integer *zqtot, shortint *ke, real *x,
            real *y, real *c0, real *s0, real *ds)
{
    ZqA1<shortint> K{ke};
    ZqA1<real> X{x}, Y{y}, C0{c0}, S0{s0}, DS{ds};
    integer a = *ianf, e = *iend;
    for (integer i = a; i < e; ++i) chord(X, Y, C0, S0, DS, i, i + 1, i);
    if (K(a) == 15 && *i12 < a && a > 1) chord(X, Y, C0, S0, DS, a - 1, a, a - 1);
    if (K(e) == 15 && e - a >= 2) {
        // At the end of the contour the successor is the second point, since the first has the
        // same position as e. With i12 = 1 and e = zqtot = 10 the chord from 10 to 2 is stored at
        // 10.
        integer nx = e + 1;
        if (e >= *zqtot || K(e + 1) < 13) nx = *i12 + 1;
        if (nx >= 1 && nx <= *zqtot) chord(X, Y, C0, S0, DS, e, nx, e);
    }
    return 0;
}

// Finds each run of control points over all contours and passes it to splin4_ together with its
// end points. i12 follows the last label 12 seen, so splin4_ gets the start of the contour the run
// belongs to.
int wank4_(integer *zqtot, shortint *ke, real *x, real *y, real *c, real *s, real *g, real *c0,
           real *s0, real *ds)
{
    ZqA1<shortint> K{ke};
    integer n = *zqtot, i12 = 1, i = 1;
    while (i <= n) {
        if (K(i) == 12) i12 = i;
        if (K(i) == 14 && i > 1) {
            integer ianf = i - 1, j = i;
            while (j + 1 <= n && K(j + 1) == 14) ++j;
            // The run includes the following point if that belongs to the same contour. For labels
            // 12 14 14 15 14 14 13 the runs are 1 to 4 and 4 to 7.
            integer iend = (j + 1 <= n && K(j + 1) >= 13) ? j + 1 : j;
            if (iend - ianf >= 2) splin4_(&ianf, &iend, &i12, zqtot, ke, x, y, c, s, g, c0, s0, ds);
            // A run ending at a corner lets the next run start there.
            i = iend + 1;
            continue;
        }
        ++i;
    }
    return 0;
}

// The same for a single contour: splin4_ on every stretch with control points, with koanf as
// contour start and koend as last index. A straight segment spans one step and is passed over.
int wankko_(integer *koanf, integer *koend, shortint *k, real *x, real *y, real *c, real *s,
            real *g, real *c0, real *s0, real *ds)
{
    ZqA1<shortint> K{k};
    if (*koanf >= *koend) return 0;
    integer kanf = *koanf;
    while (kanf < *koend) {
        integer kend = kanf + 1;
        while (kend < *koend && K(kend) == 14) ++kend;
        if (kend - kanf >= 2) splin4_(&kanf, &kend, koanf, koend, k, x, y, c, s, g, c0, s0, ds);
        kanf = kend;
    }
    // Runs last and over the whole contour, so that the straight segments get their chords as
    // well.
    vekto4_(koanf, koend, koanf, koend, k, x, y, c0, s0, ds);
    return 0;
}

// Extent of the coordinates whose label is not negative; an empty array gives 0 and 0.
int weite4_(shortint *k, real *x, integer *zqtot, real *xmin, real *xmax)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x};
    real lo = 0.f, hi = 0.f;
    if (*zqtot > 0 && K(1) >= 0) lo = hi = X(1);
    for (integer i = 1; i <= *zqtot; ++i) {
        if (K(i) < 0) continue;
        if (X(i) < lo) lo = X(i);
        if (X(i) > hi) hi = X(i);
    }
    *xmin = lo;
    *xmax = hi;
    return 0;
}

// Both axes in one pass, with 0-based arrays. r receives xmin, xmax, ymin, ymax in this order.
void weite4xy(const shortint *k, const real *x, const real *y, integer zqtot, real *r)
{
    real x0 = 0.f, x1 = 0.f, y0 = 0.f, y1 = 0.f;
    if (zqtot > 0 && k[0] >= 0) x0 = x1 = x[0], y0 = y1 = y[0];
    for (integer i = 0; i < zqtot; ++i) {
        if (k[i] < 0) continue;
        const real xi = x[i], yi = y[i];
        if (xi < x0) x0 = xi;
        if (xi > x1) x1 = xi;
        if (yi < y0) y0 = yi;
        if (yi > y1) y1 = yi;
    }
    r[0] = x0, r[1] = x1, r[2] = y0, r[3] = y1;
}

int weite_(real *x, integer *zqtot, real *xmin, real *xmax)
{
    ZqA1<real> X{x};
    if (*zqtot < 1) {
        *xmin = *xmax = 0.f;
        return 0;
    }
    real lo = X(1), hi = X(1);
    for (integer i = 2; i <= *zqtot; ++i) {
        if (X(i) < lo) lo = X(i);
        if (X(i) > hi) hi = X(i);
    }
    *xmin = lo;
    *xmax = hi;
    return 0;
}

int stattinterval_(real *x1, real *y1, real *x2, real *y2, real *xs, real *ys, integer *ista)
{
    *ista = zqInSpan(*x1, *y1, *x2, *y2, *xs, *ys) ? 0 : 1;
    return 0;
}

}  // extern "C"

// The sign of cnt selects the direction and its magnitude the count. A positive count copies
// upwards, right for overlapping blocks when out lies below in; a negative one copies downwards,
// right when out lies above. The wrong sign would overwrite elements before they are read.
template <class T>
static void blockmove(T *in, integer cnt, T *out)
{
    if (cnt > 0) {
        for (integer i = 0; i < cnt; ++i) out[i] = in[i];
    } else if (cnt < 0) {
        for (integer i = -cnt - 1; i >= 0; --i) out[i] = in[i];
    }
}

extern "C" {

int umspe2_(shortint *irein, integer *ioft, shortint *iraus)
{
    blockmove(irein, *ioft, iraus);
    return 0;
}

int umspe4_(integer *irein, integer *ioft, integer *iraus)
{
    blockmove(irein, *ioft, iraus);
    return 0;
}

int umspr4_(real *rein, integer *ila, real *raus)
{
    blockmove(rein, *ila, raus);
    return 0;
}

// Moves |ila| points within all nine arrays from 1-based position iein to iaus. ila is also an
// output: it returns negative for a move upwards and positive for one downwards, so the caller
// must pass a variable. With iein = 3, iaus = 5, ila = 4 it comes back as -4. Nothing checks the
// target range against the array size.
int umspzq_(shortint *k, real *x, real *y, real *c, real *s, real *g, real *c0, real *s0,
            real *ds, integer *iein, integer *ila, integer *iaus)
{
    if (*ila == 0 || *iein == *iaus) return 0;
    integer n = *ila < 0 ? -*ila : *ila;
    *ila = (*iein < *iaus) ? -n : n;
    integer a = *iein - 1, b = *iaus - 1;
    std::memmove(x + b, x + a, sizeof(real) * n);
    std::memmove(y + b, y + a, sizeof(real) * n);
    std::memmove(k + b, k + a, sizeof(shortint) * n);
    std::memmove(c + b, c + a, sizeof(real) * n);
    std::memmove(s + b, s + a, sizeof(real) * n);
    std::memmove(g + b, g + a, sizeof(real) * n);
    std::memmove(c0 + b, c0 + a, sizeof(real) * n);
    std::memmove(s0 + b, s0 + a, sizeof(real) * n);
    std::memmove(ds + b, ds + a, sizeof(real) * n);
    return 0;
}

// Inserts n points behind point i; i = 0 puts them in front, i = zqtot appends. One slot stays
// free: with zqmax = 100 and 97 points, 2 more are accepted and 3 refused. On refusal ista is 1
// and the arrays are unchanged.
int insert_(integer *i, integer *n, integer *zqtot, integer *zqmax, real *x0, real *y0,
            shortint *ke0, real *x, real *y, shortint *ke, integer *ista)
{
    integer tot = *zqtot, cnt = *n, at = *i;
    if (cnt < 0 || at < 0 || at > tot || tot + cnt >= *zqmax) {
        *ista = 1;
        return 0;
    }
    integer tail = tot - at;
    // The tail has to move before the new points are written. They are read after that, so x0, y0
    // and ke0 must not point into the moved part.
    if (tail > 0) {
        std::memmove(x + at + cnt, x + at, sizeof(real) * tail);
        std::memmove(y + at + cnt, y + at, sizeof(real) * tail);
        std::memmove(ke + at + cnt, ke + at, sizeof(shortint) * tail);
    }
    for (integer j = 0; j < cnt; ++j) {
        x[at + j] = x0[j];
        y[at + j] = y0[j];
        ke[at + j] = ke0[j];
    }
    *zqtot = tot + cnt;
    *ista = 0;
    return 0;
}

int copykxy(integer zqtot_from, shortint *k_from, real *x_from, real *y_from, integer *zqtot_to,
            shortint *k_to, real *x_to, real *y_to)
{
    for (integer i = 0; i < zqtot_from; ++i) {
        k_to[i] = k_from[i];
        x_to[i] = x_from[i];
        y_to[i] = y_from[i];
    }
    *zqtot_to = zqtot_from;
    return 0;
}

// Reverses the points koanf to koend in place. Only labels and coordinates are turned, so
// directions and chords have to be computed again afterwards.
int umdre_(integer *koanf, integer *koend, shortint *k, real *x, real *y)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    integer a = *koanf, e = *koend;
    if (a == e) return 0;
    // The limit stops before the middle: for 1 to 5 it is 2, swapping 1 with 5 and 2 with 4 while
    // 3 stays.
    for (integer i = a; i <= (a + e - 1) / 2; ++i) {
        integer j = a + e - i;
        shortint tk = K(i);
        K(i) = K(j);
        K(j) = tk;
        real t = X(i);
        X(i) = X(j);
        X(j) = t;
        t = Y(i);
        Y(i) = Y(j);
        Y(j) = t;
    }
    // Swaps the end labels back, so the contour start keeps its label 12 in first place.
    shortint tk = K(a);
    K(a) = K(e);
    K(e) = tk;
    return 0;
}

}  // extern "C"
