// Quadratic TrueType contours (QQ) to cubic Bezier (BE) outlines, and on to
// ZQ at a requested body size with the character header filled.
#include "zqkern.h"

#include <cmath>
#include <cstring>
#include <vector>


extern "C" {

// Reads the contours through khead and writes 12 for a start, 13 for a line end, and 14, 14, 15
// for a curve. A failed append sets ista to 17 and ends the conversion, leaving the points written
// so far.
int qqtobe_(shortint *khead, shortint *k, real *x, real *y, shortint *kn, real *xn, real *yn,
            integer *lkxyn, integer *zqtot, integer *ista)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    *ista = 0;
    real one = 1.f;
    auto emit = [&](integer lab, real px, real py) -> bool {
        integer st;
        wegkxy_(lkxyn, &one, &lab, &px, &py, zqtot, kn, xn, yn, &st);
        if (st) *ista = 17;
        return st == 0;
    };
    struct P {
        bool on;
        real x, y;
    };
    std::vector<P> L;
    for (integer icon = 1;; ++icon) {
        integer idr, il, a, e, st;
        zq4poi_(khead, &icon, &idr, &il, &a, &e, &st);
        if (st) break;
        if (e < a) continue;
        L.clear();
        bool closed = e > a && X(a) == X(e) && Y(a) == Y(e);
        // The closing copy is dropped so that L holds each point once and can be read cyclically.
        // As the first point carries 12, whether it is on the curve is read from the closing
        // point's label.
        integer last = closed ? e - 1 : e;
        for (integer i = a; i <= last; ++i) {
            bool on = K(i) != 14;
            if (i == a && closed) on = K(e) != 14;
            L.push_back({on, X(i), Y(i)});
        }
        size_t n = L.size();
        if (n == 1) {
            if (!emit(12, L[0].x, L[0].y)) return 0;
            continue;
        }
        // the start: an on-curve point, or the midpoint of two control points
        size_t s = 0;
        if (!L[0].on) {
            if (!L[1].on) {
                P m{true, (L[0].x + L[1].x) / 2.f, (L[0].y + L[1].y) / 2.f};
                L.insert(L.begin() + 1, m);
                ++n;
            }
            // Either L[1] was already on the curve or the inserted midpoint now stands there. The
            // control point L[0] is reached last, through the modulo.
            s = 1;
        }
        P cur = L[s];
        if (!emit(12, cur.x, cur.y)) return 0;
        size_t i = 1;
        // i runs up to n inclusive, so the walk comes back to L[s] and writes the closing point.
        while (i <= n) {
            P nx = L[(s + i) % n];
            if (nx.on) {
                if (!emit(13, nx.x, nx.y)) return 0;
                cur = nx;
                ++i;
                continue;
            }
            P after = L[(s + i + 1) % n];
            P end = after.on ? after : P{true, (nx.x + after.x) / 2.f, (nx.y + after.y) / 2.f};
            // Each cubic control point lies two thirds of the way from a curve end to the
            // quadratic one. From (0,0) over (3,3) to (6,0) they are (2,2) and (4,2).
            if (!emit(14, cur.x + 2.f / 3.f * (nx.x - cur.x), cur.y + 2.f / 3.f * (nx.y - cur.y)))
                return 0;
            if (!emit(14, end.x + 2.f / 3.f * (nx.x - end.x), end.y + 2.f / 3.f * (nx.y - end.y)))
                return 0;
            if (!emit(15, end.x, end.y)) return 0;
            cur = end;
            // An on-curve end point is used up together with the control point. An implied
            // midpoint is not in L, so the next control point must still be visited.
            i += after.on ? 2 : 1;
        }
    }
    return 0;
}

// Work area of ttqqbezq_: the BE outline made from the QQ points, before it
// is scaled or turned into ZQ. Every entry is written before it is read.
enum { TTQQ_LKXYR = 60000 };
// Shared by all calls, so two conversions must not run at the same time.
static struct {
    shortint kw[TTQQ_LKXYR];
    real xw[TTQQ_LKXYR], yw[TTQQ_LKXYR];
} ttqqwork_;

void ttqqbezq_reset(void)
{
    std::memset(&ttqqwork_, 0, sizeof ttqqwork_);
}

integer ttqqbezq_(shortint *kqq, real *xqq, real *yqq, integer *zqtot, integer *inumb,
                  real *dickt, real *headqq, shortint *khdqq, integer *lkhdqq, const char *ext,
                  integer bodysize, integer ttem, integer *ista, integer lkqq)
{
    const integer lkxyr = TTQQ_LKXYR;
    shortint *kw = ttqqwork_.kw;
    real *xw = ttqqwork_.xw, *yw = ttqqwork_.yw;
    integer status = 0;
    if (bodysize < 1) bodysize = 15000;
    if (ttem < 1) ttem = 2048;
    real fact = (real)bodysize / (real)ttem;
    // The contour index must be built first, because qqtobe_ finds the contours through khdqq.
    fkhzq_(kqq, xqq, yqq, zqtot, khdqq, lkhdqq, &status);
    if (*zqtot < 2) {
        if (*zqtot == 1) {
            xqq[0] *= fact;
            yqq[0] *= fact;
        }
    } else {
        status = 0;
        integer nbe = 0, cap = lkxyr;
        qqtobe_(khdqq, kqq, xqq, yqq, kw, xw, yw, &cap, &nbe, &status);
        if (status == 0) {
            // The cubic outline has other point positions than the input, so the index is rebuilt
            // from it before further use.
            fkhzq_(kw, xw, yw, &nbe, khdqq, lkhdqq, ista);
            // lkqq is the capacity of the caller's arrays and must be checked before anything is
            // copied back; 17 is also the code for a full work area.
            if (nbe > lkqq) {
                status = 17;
            } else if (ext && (ext[0] == 'z' || ext[0] == 'Z')) {
                // the caller's arrays receive the BE copy, the work arrays the ZQ result
                std::memcpy(kqq, kw, sizeof(shortint) * nbe);
                std::memcpy(xqq, xw, sizeof(real) * nbe);
                std::memcpy(yqq, yw, sizeof(real) * nbe);
                integer nzq = 0, st = 0, out = lkqq;
                betozq_(khdqq, &fact, kw, xw, yw, kqq, xqq, yqq, &out, &nzq, &st);
                *zqtot = nzq;
                status = st;
            } else {
                for (integer i = 0; i < nbe; ++i) {
                    kqq[i] = kw[i];
                    xqq[i] = xw[i] * fact;
                    yqq[i] = yw[i] * fact;
                }
                *zqtot = nbe;
            }
        }
    }
    if (status == 0) {
        ZqA1<real> H{headqq};
        real xmin, xmax, ymin, ymax;
        weite4_(kqq, xqq, zqtot, &xmin, &xmax);
        weite4_(kqq, yqq, zqtot, &ymin, &ymax);
        H(3) = 3.f;
        H(4) = (real)*inumb;
        H(6) = 12.f;
        H(8) = (real)*zqtot;
        H(9) = fact * *dickt;
        H(10) = xmin;
        H(11) = xmax - xmin;
        // Left bearing, ink width and right bearing add up to the advance in H(9): an advance of
        // 500 with x from 50 to 450 gives 50, 400 and 50.
        H(12) = H(9) - H(10) - H(11);
        if (*zqtot == 0) {
            H(10) = H(9) / 2.f;
            H(12) = H(10);
            if (H(10) + H(12) < H(9)) H(12) += 1.f;
        }
        H(13) = 0.f;
        H(14) = xmax - xmin;
        H(15) = ymin;
        H(16) = ymax;
        // Moves the outline to x = 0; the shift stays recorded in H(10), so the extents must be
        // taken before this.
        for (integer i = 0; i < *zqtot; ++i) xqq[i] -= xmin;
    }
    return status;
}

}  // extern "C"
