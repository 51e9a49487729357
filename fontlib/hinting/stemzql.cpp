// Contour and point helpers of the stem finder: contour ranges, distances
// and directions, point searches, contour rotation and start-point choice.
#include <cmath>

#include "stemfind.h"

// The entries of pContEnd are inclusive last point indices, so a contour starts one past the end
// of its predecessor. With ends {4, 9}, k = 1 gives 5 to 9.
void ZqlGetStartEndOfCont(const INDEX *pContEnd, INDEX k, RANGE_IND *rng)
{
    rng->indStart = k == 0 ? 0 : pContEnd[k - 1] + 1;
    rng->indEnd = pContEnd[k];
}

// The contour ends must ascend, because the first end not below the point decides. With ends {4,
// 9}, point 5 gives contour 1 and point 10 gives -1.
INDEX ZqlGetContNr(const CONT_HEAD *ct, INDEX point)
{
    for (INDEX k = 0; k < ct->NumOfConts; ++k)
        if (ct->pContEnd[k] >= point) return k;
    return -1;
}

void ZqlGetXYMinMax(const XYTYPE *a, INDEX count, XYTYPE *mn, XYTYPE *mx)
{
    *mn = 0;
    *mx = 0;
    if (count <= 0) return;
    *mn = *mx = a[0];
    for (INDEX i = 1; i < count; ++i) {
        if (a[i] < *mn) *mn = a[i];
        if (a[i] > *mx) *mx = a[i];
    }
}

void ZqlGetPointDist(XYTYPE x1, XYTYPE y1, XYTYPE x2, XYTYPE y2, XYTYPE *dist, XYTYPE *c, XYTYPE *s)
{
    XYTYPE dx = x2 - x1, dy = y2 - y1;
    XYTYPE d = std::sqrt(dx * dx + dy * dy);
    // Points less than one unit apart count as coincident and get the direction (1, 0), which also
    // keeps the division below away from zero.
    if (d < 1) {
        *dist = 0;
        *c = 1;
        *s = 0;
        return;
    }
    *dist = d;
    *c = dx / d;
    *s = dy / d;
}

void vektozz(const XYTYPE *x1, const XYTYPE *y1, const XYTYPE *x2, const XYTYPE *y2, XYTYPE *dist, XYTYPE *c,
             XYTYPE *s)
{
    XYTYPE dx = (float)(*x2 - *x1), dy = (float)(*y2 - *y1);
    XYTYPE d = std::sqrt(dx * dx + dy * dy);
    // The limit is 0.1 here against 1 in ZqlGetPointDist, so shorter vectors still keep their real
    // direction.
    if (d < 0.1) {
        *dist = 0;
        *c = 1;
        *s = 0;
        return;
    }
    *dist = d;
    *c = dx / d;
    *s = dy / d;
}

// Signed distance of point 1 from the line through points 2 and 3, a cross product with the line's
// unit direction, positive to the left of it. For the line (0, 0) to (10, 0), point (3, 5) gives
// 5.
void ZqlGetDistPointFromLine(XYTYPE x1, XYTYPE y1, XYTYPE x2, XYTYPE y2, XYTYPE x3, XYTYPE y3, XYTYPE *dist,
                             XYTYPE *c, XYTYPE *s)
{
    XYTYPE d;
    ZqlGetPointDist(x2, y2, x3, y3, &d, c, s);
    *dist = *c * (y1 - y2) - *s * (x1 - x2);
}

// The index in *found follows the scan, so after a miss it holds last; an empty range leaves it
// untouched.
int ZqlSearchPointType(const ZQCOORD *zq, INDEX first, INDEX last, INDEX *found, uint32_t mask)
{
    for (INDEX i = first; i <= last; ++i) {
        *found = i;
        if (zq->pPointInfo[i] & mask) return 1;
    }
    return 0;
}

void ZqlCopyZQPoints(INDEX to, INDEX from, ZQCOORD *zq)
{
    zq->pX[to] = zq->pX[from];
    zq->pY[to] = zq->pY[from];
    zq->pPointInfo[to] = zq->pPointInfo[from];
    zq->pRelPoint[to] = zq->pRelPoint[from];
}

namespace {
template <typename T> void reverse(T *a, INDEX i, INDEX j)
{
    while (i < j) {
        T t = a[i];
        a[i] = a[j];
        a[j] = t;
        ++i;
        --j;
    }
}
// Three reversals bring nf to the front without extra storage: A B C D E with nf at C becomes B A
// E D C, then C D E A B.
template <typename T> void rotate(T *a, INDEX first, INDEX last, INDEX nf)
{
    reverse(a, first, nf - 1);
    reverse(a, nf, last);
    reverse(a, first, last);
}
} // namespace

void ZqlRotateZQPoints(INDEX first, INDEX last, INDEX newFirst, ZQCOORD *zq)
{
    if (newFirst <= first || newFirst > last) return;
    rotate(zq->pX, first, last, newFirst);
    rotate(zq->pY, first, last, newFirst);
    rotate(zq->pPointInfo, first, last, newFirst);
    rotate(zq->pRelPoint, first, last, newFirst);
}

// Treats point e as the repeat of start point s. Only the points s to e - 1 are rotated, and e is
// then rebuilt from the new start, so n must lie strictly between s and e.
void ZqlRotateContour(ZQCOORD *zq, RANGE_IND rng, INDEX n)
{
    INDEX s = rng.indStart, e = rng.indEnd;
    if (n <= s || n >= e) return;
    for (INDEX i = 0; i < zq->NumOfPoints; ++i) {
        INDEX r = zq->pRelPoint[i];
        if (r < s || r > e) continue;
        // References are renumbered to the positions after the rotation, and the start is named by
        // its repeat e. With s = 0, e = 4, n = 2, reference 3 becomes 1 and reference 2 becomes 0,
        // then 4.
        r -= n - s;
        if (r <= s) r += e - s;
        zq->pRelPoint[i] = r;
    }
    // The end point holds the labels of the old start, and it is overwritten below, so they move
    // to s before the rotation.
    zq->pPointInfo[s] = zq->pPointInfo[e];
    zq->pRelPoint[s] = zq->pRelPoint[e];
    ZqlRotateZQPoints(s, e - 1, n, zq);
    ZqlCopyZQPoints(e, s, zq);
    zq->pPointInfo[s] = (zq->pPointInfo[s] & ~(uint32_t)PI_LABELS) | PI_START;
}

void ZqlCopyBitsToStartPoint(RANGE_IND rng, ZQCOORD *zq)
{
    zq->pPointInfo[rng.indStart] = (zq->pPointInfo[rng.indEnd] & ~(uint32_t)(PI_CORNER | PI_CURVE | PI_TANGENT)) |
                                   PI_START;
    zq->pRelPoint[rng.indStart] = zq->pRelPoint[rng.indEnd];
}

INDEX ZqlChangeRotSense(INDEX first, INDEX last, uint32_t *info, XYTYPE *x, XYTYPE *y)
{
    reverse(info, first + 1, last - 1);
    reverse(x, first + 1, last - 1);
    reverse(y, first + 1, last - 1);
    return last;
}

// Tries three rules per contour in order of preference. A start that already meets a rule is kept;
// otherwise the first point that meets it becomes the start, and later rules are reached only if
// none does. The labels of the start are read at e, its repeat.
void ZqlCorrectAllStartPoints(ZQCOORD *zq, const CONT_HEAD *ct)
{
    const uint32_t *pi = zq->pPointInfo;
    auto serif = [&](INDEX p) { return (zq->pPointInfo[p] & PI_INSERIF) != 0; };
    for (INDEX k = 0; k < ct->NumOfConts; ++k) {
        RANGE_IND r;
        ZqlGetStartEndOfCont(ct->pContEnd, k, &r);
        INDEX s = r.indStart, e = r.indEnd;
        if (e - s < 2) continue;
        pi = zq->pPointInfo;
        // Rule 1: a corner point.
        if ((pi[e] & PI_CORNER) && !serif(e) && !serif(s + 1)) continue;
        INDEX p = -1;
        for (INDEX i = s + 1; i <= e - 1 && p < 0; ++i)
            if ((pi[i] & PI_CORNER) && !serif(i) && !serif(i + 1)) p = i;
        if (p >= 0) {
            ZqlRotateContour(zq, r, p);
            continue;
        }
        // Rule 2: a tangent point followed by a tangent or corner point.
        if ((pi[s + 1] & (PI_TANGENT | PI_CORNER)) && !serif(s + 1) && (pi[e] & PI_TANGENT)) continue;
        for (INDEX i = s + 1; i <= e - 1 && p < 0; ++i)
            if ((pi[i] & PI_TANGENT) && !serif(i) && (pi[i + 1] & (PI_TANGENT | PI_CORNER)) && !serif(i + 1)) p = i;
        if (p >= 0) {
            ZqlRotateContour(zq, r, p);
            continue;
        }
        // Rule 3: a curve y maximum.
        if ((pi[s] & PI_YMAX) || (pi[e] & PI_YMAX)) continue;
        for (INDEX i = s + 1; i <= e && p < 0; ++i)
            if (pi[i] & PI_YMAX) p = i;
        if (p >= 0) ZqlRotateContour(zq, r, p);
    }
}

void ZqlExchangeXY(XYTYPE *a, XYTYPE *b)
{
    XYTYPE t = *a;
    *a = *b;
    *b = t;
}

// Gives 1 for a negative inner or a positive outer contour, and -1 for other combinations,
// including missing flags.
int ZqlContSign(int16_t info)
{
    if (((info & CONT_ROTNEG) && (info & CONT_INNER)) || ((info & CONT_ROTPOS) && (info & CONT_OUTER))) return 1;
    return -1;
}
