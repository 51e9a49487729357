// Crossings of a cutting line with one BE or QQ contour (curve segments as
// chords of about 20 units), their thinning and ordering by distance.
#include <algorithm>
#include <cmath>
#include <vector>

#include "bbe.h"
#include "conic2bezier.h"
#include "zqdisco.h"
#include "zynmalloc.h"

namespace {

// Cuts a contour piece by piece: crossContour walks the points, meets straight edges directly and
// hands curve pieces to intersectbezierline_ or intersectqqline_, which split them into chords in
// crossCurve. Cubic and quadratic curves share that code through a CurvePoint function. Hits are
// appended to the parallel arrays xs, ys and is, where is holds the start index of the piece, and
// pufil4c then merges close ones. Ordering by distance is a separate step, pusortc, which the
// caller has to ask for.
typedef void (*CurvePoint)(const real *x, const real *y, real t, real *xt, real *yt);

void cubicAt(const real *x, const real *y, real t, real *xt, real *yt)
{
    integer one = 1;
    bezfun_(const_cast<real *>(x), const_cast<real *>(y), &one, &t, xt, yt);
}

void quadAt(const real *x, const real *y, real t, real *xt, real *yt)
{
    qqfun_(x[0], y[0], x[1], y[1], x[2], y[2], t, xt, yt);
}

void lengthOf(CurvePoint at, const real *x, const real *y, integer n, real *len)
{
    double sum = 0;
    real px = x[0], py = y[0];
    for (integer j = 1; j <= n; ++j) {
        // Equal steps in t, so the chords differ in length where the curve runs unevenly; the last
        // step has t exactly 1 and lands on the end point.
        real qx, qy;
        at(x, y, (real)j / n, &qx, &qy);
        sum += std::hypot((double)qx - px, (double)qy - py);
        px = qx;
        py = qy;
    }
    *len = (real)sum;
}

void crossCurve(CurvePoint at, const real *x, const real *y, real *x1, real *y1, real *x2,
                real *y2, real *xs, real *ys, integer *maxn, integer *num)
{
    *num = 0;
    real len;
    // Ten chords are enough here, as the length only sets the number of pieces.
    lengthOf(at, x, y, 10, &len);
    // The quotient is truncated: a length of 95 gives 4.75, so 4 chords with t steps of 0.25.
    const integer n = (integer)(len / 20);
    real px = x[0], py = y[0], tg = 0.00001f, tg1 = 0.1f;
    for (integer j = 1; j <= n; ++j) {
        real qx, qy, sx = 0, sy = 0;
        integer st, in;
        at(x, y, (real)j / n, &qx, &qy);
        gsnit_c_(&px, &py, &qx, &qy, x1, y1, x2, y2, &tg, &tg1, &sx, &sy, &st);
        if (st == 0) {
            stattinterval_(&px, &py, &qx, &qy, &sx, &sy, &in);
            // Once maxn points are stored, further hits are dropped without a status, so callers
            // can only recognise a full array by num reaching maxn.
            if (in == 0 && *num < *maxn) {
                xs[*num] = sx;
                ys[*num] = sy;
                ++*num;
            }
        }
        px = qx;
        py = qy;
    }
}

void crossContour(bool cubic, shortint *ke, real *x, real *y, integer *koanf, integer *koend,
                  real *x1, real *y1, real *x2, real *y2, real *xs, real *ys, integer *is,
                  integer *maxn, integer *num, integer *ista)
{
    *num = 0;
    *ista = 0;
    const integer a = *koanf, e = *koend;
    // A contour needs at least two points; otherwise the result is status 1 with a count of zero.
    if (e - a <= 0) {
        *ista = 1;
        return;
    }
    for (integer i = a; i < e;) {
        const integer nx = nextindc(a, e, 1, i);
        // The code at the next point decides the kind of piece: a cubic needs two 14s in a row, a
        // quadratic one.
        const bool curve = cubic ? (ke[nx] == 14 && nx + 1 <= e && ke[nx + 1] == 14) : ke[nx] == 14;
        if (curve && i + (cubic ? 3 : 2) <= e) {
            // The curve routine gets only the space still free, so its own count from zero cannot
            // run past the caller's arrays.
            integer room = *maxn - *num, got = 0, st;
            if (room > 0) {
                if (cubic)
                    intersectbezierline_(&x[i], &y[i], x1, y1, x2, y2, &xs[*num], &ys[*num], &room,
                                         &got, &st);
                else
                    intersectqqline_(&x[i], &y[i], x1, y1, x2, y2, &xs[*num], &ys[*num], &room, &got,
                                     &st);
            }
            for (integer j = 0; j < got; ++j) is[*num + j] = i;
            *num += got;
            // The end point of a curve is the start of the next piece: a cubic from index 4 uses
            // points 4 to 7, and the walk goes on at 7.
            i += cubic ? 3 : 2;
            continue;
        }
        real sx = 0, sy = 0;
        integer st, in;
        gsnit_(&x[i], &y[i], &x[nx], &y[nx], x1, y1, x2, y2, &sx, &sy, &st);
        if (st == 0) {
            stattinterval_(&x[i], &y[i], &x[nx], &y[nx], &sx, &sy, &in);
            if (in == 0 && *num < *maxn) {
                xs[*num] = sx;
                ys[*num] = sy;
                is[*num] = i;
                ++*num;
            }
        }
        // If the next index does not lie ahead, the walk is ended instead of circling for ever.
        i = nx > i ? nx : e;
    }
    // Neighbouring pieces can both report their common point, so hits less than 1 unit apart are
    // merged.
    if (*num > 1) pufil4c(is, xs, ys, num, 1.0f);
}

}  // namespace

extern "C" {

int weglaengebezier_(real *xbe, real *ybe, integer *numdevisions, real *weglaenge, integer *ista)
{
    // A division count of zero or less is taken as 1, which gives the straight distance between
    // the end points.
    lengthOf(cubicAt, xbe, ybe, *numdevisions > 0 ? *numdevisions : 1, weglaenge);
    *ista = 0;
    return 0;
}

int weglaengeqq_(real *xqq, real *yqq, integer *numdevisions, real *weglaenge, integer *ista)
{
    lengthOf(quadAt, xqq, yqq, *numdevisions > 0 ? *numdevisions : 1, weglaenge);
    *ista = 0;
    return 0;
}

int intersectbezierline_(real *xbe, real *ybe, real *x1, real *y1, real *x2, real *y2, real *xs,
                         real *ys, integer *max_intersections, integer *num_intersections,
                         integer *ista)
{
    crossCurve(cubicAt, xbe, ybe, x1, y1, x2, y2, xs, ys, max_intersections, num_intersections);
    *ista = 0;
    return 0;
}

int intersectqqline_(real *xqq, real *yqq, real *x1, real *y1, real *x2, real *y2, real *xs,
                     real *ys, integer *max_intersections, integer *num_intersections,
                     integer *ista)
{
    crossCurve(quadAt, xqq, yqq, x1, y1, x2, y2, xs, ys, max_intersections, num_intersections);
    *ista = 0;
    return 0;
}

int lksnitbe_(shortint *ke, real *x, real *y, integer *koanf, integer *koend, real *x1, real *y1,
              real *x2, real *y2, real *xs, real *ys, integer *is, integer *max_intersections,
              integer *num_intersections, integer *ista)
{
    crossContour(true, ke, x, y, koanf, koend, x1, y1, x2, y2, xs, ys, is, max_intersections,
                 num_intersections, ista);
    return 0;
}

int lksnitqq_(shortint *ke, real *x, real *y, integer *koanf, integer *koend, real *x1, real *y1,
              real *x2, real *y2, real *xs, real *ys, integer *is, integer *max_intersections,
              integer *num_intersections, integer *ista)
{
    crossContour(false, ke, x, y, koanf, koend, x1, y1, x2, y2, xs, ys, is, max_intersections,
                 num_intersections, ista);
    return 0;
}

// Keeps the first point of a cluster and preserves the order. Points already marked still knock
// out later ones, so chains collapse: at 0, 0.8 and 1.6 with tol 1, only the point at 0 remains,
// though 1.6 is farther than tol from it. A distance of exactly tol survives.
void pufil4c(integer *is, real *x, real *y, integer *ianz, real tol)
{
    const integer n = *ianz;
    if (n <= 1) return;
    std::vector<char> gone(n, 0);
    for (integer i = 0; i < n; ++i)
        for (integer j = i + 1; j < n; ++j)
            if (std::hypot(x[j] - x[i], y[j] - y[i]) < tol) gone[j] = 1;
    integer m = 0;
    // The write index m never passes i, so packing in place overwrites no entry still to be read.
    for (integer i = 0; i < n; ++i) {
        if (gone[i]) continue;
        is[m] = is[i];
        x[m] = x[i];
        y[m] = y[i];
        ++m;
    }
    *ianz = m;
}

int sortcompare(const void *a, const void *b)
{
    const float da = ((const SORT_STRUCT *)a)->dist, db = ((const SORT_STRUCT *)b)->dist;
    // Comparing instead of subtracting matters, as a difference of 0.4 returned as an integer
    // would become 0 and count as equal.
    return da > db ? 1 : (da < db ? -1 : 0);
}

void pusortc(real *xpu, real *ypu, integer *is, real *x, real *y, integer *ianz)
{
    const integer n = *ianz;
    if (n <= 1) return;
    SORT_STRUCT *ss = (SORT_STRUCT *)zynmalloc(sizeof(SORT_STRUCT) * n);
    if (!ss) return;  // left unsorted
    // The distance from (xpu, ypu) is stored with each point, so the comparison needs no access to
    // the reference point, and x, y and is move as one record.
    for (integer i = 0; i < n; ++i) ss[i] = SORT_STRUCT{x[i], y[i], is[i], std::hypot(x[i] - *xpu, y[i] - *ypu)};
    // stable: equal distances keep their order
    std::stable_sort(ss, ss + n, [](const SORT_STRUCT &a, const SORT_STRUCT &b) {
        return sortcompare(&a, &b) < 0;
    });
    for (integer i = 0; i < n; ++i) {
        x[i] = ss[i].x;
        y[i] = ss[i].y;
        is[i] = ss[i].is;
    }
    fifa(&ss);
}

}  // extern "C"
