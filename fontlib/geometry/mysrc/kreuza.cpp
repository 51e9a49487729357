// Retracing the contours of a crossing: the segments of the contours that
// hold the four corners and four extra edges across the crossing form a
// graph; new contours are traced through it, always as straight as possible.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "zqdisco.h"
#include "zqgeometry.h"

namespace {

enum { kMaxEdges = STRING_LISTE_MAX, kMaxCand = 1000 };
const double kTol = 0.017454444444444443;  // one degree
const double kPi = 3.14159;

struct KreuzaState {
    string_liste sl;
    int32_t contours[kMaxEdges];
    int32_t cand[kMaxCand][2];
    int32_t corner[80];
};
// One static work area serves each call, so calls must not overlap.
KreuzaState kz;

// Point indices start at 0, so a negative end can serve as the mark of a spent edge. The tracing
// relies on fl_update to set it.
bool usedEdge(int32_t n) { return kz.sl.anf[n] < 0 || kz.sl.end[n] < 0; }

}  // namespace

extern "C" {

void kreuza_reset(void) { std::memset(&kz, 0, sizeof kz); }

// Signed angle at the end point between the way back and the way to the candidate. Straight on
// gives a magnitude of pi, a right-angled turn pi/2 and doubling back 0, so the largest magnitude
// is the straightest way.
double kreuzprw(double xanf, double yanf, double xend, double yend, double xauswahl,
                double yauswahl)
{
    const double ax = xanf - xend, ay = yanf - yend, bx = xauswahl - xend, by = yauswahl - yend;
    return std::atan2(ax * by - ay * bx, ax * bx + ay * by);
}

int kreuza_(integer *nko, integer *ikopu, shortint *kalt, shortint *kneu, real *xalt,
            real *xneu, real *yalt, real *yneu, integer *ipu, integer *zqtot, integer *ista)
{
    *ista = 0;
    const integer n = *ipu, nk = *nko;
    string_liste &sl = kz.sl;
    // the contours of the corners, sorted
    int32_t nc = 0;
    for (int j = 0; j < 8; ++j) {
        // The eight entries after the outline's labels hold the corners as point numbers from 1,
        // in pairs that become the edges across.
        const integer p = kalt[n + j];
        const integer c = p >= 1 && p <= n ? kontur(p, ikopu, nk) : 0;
        if (c < 1) {
            *ista = 1;
            return 0;
        }
        if (std::find(kz.contours, kz.contours + nc, c) == kz.contours + nc) kz.contours[nc++] = c;
    }
    // The order is needed at the end, where the contours between two involved ones are copied from
    // the gaps in this list.
    std::sort(kz.contours, kz.contours + nc);
    // ikopu holds the last point number of each contour: with 5 and 9, contour 2 has the indices 5
    // to 8.
    auto firstOf = [&](integer c) { return c > 1 ? ikopu[c - 2] : 0; };  // 0-based
    auto lastOf = [&](integer c) { return ikopu[c - 1] - 1; };
    // the edges of those contours (the closing point never used), then the four across
    int32_t ne = 0;
    for (int32_t j = 0; j < nc; ++j) {
        const int32_t a = firstOf(kz.contours[j]), e = lastOf(kz.contours[j]);
        // Room is needed for e - a edges of this contour and the four across.
        if (ne + (e - a) + 4 > kMaxEdges) {
            *ista = 1;
            return 0;
        }
        for (int32_t i = a; i <= e - 2; ++i) {
            sl.anf[ne] = i;
            sl.end[ne] = i + 1;
            sl.flag[ne++] = 0;
        }
        // Closes the ring without the closing copy: five points 0 to 4 give the edges 0-1, 1-2,
        // 2-3 and 3-0.
        sl.anf[ne] = e - 1;
        sl.end[ne] = a;
        sl.flag[ne++] = 0;
    }
    for (int j = 0; j < 4; ++j) {
        sl.anf[ne] = kalt[n + 2 * j] - 1;
        sl.end[ne] = kalt[n + 2 * j + 1] - 1;
        sl.flag[ne++] = 0;
        kz.corner[2 * j] = kalt[n + 2 * j] - 1;
        kz.corner[2 * j + 1] = kalt[n + 2 * j + 1] - 1;
    }
    // The corner numbers are overwritten in the caller's array, so they must have been read into
    // kz.corner by now.
    for (int j = 0; j < 8; ++j) kalt[n + j] = 13;
    auto isCorner = [&](int32_t p) { return std::find(kz.corner, kz.corner + 8, p) != kz.corner + 8; };
    int32_t out = 0;
    auto put = [&](int32_t p, shortint lab) {
        kneu[out] = lab;
        xneu[out] = xalt[p];
        yneu[out] = yalt[p];
        ++out;
    };
    // An old start may end up inside a new contour, where a second 12 would begin another one.
    auto own = [&](int32_t p) { return kalt[p] == 12 ? (shortint)13 : kalt[p]; };
    const int32_t first = firstOf(kz.contours[0]);
    for (int32_t i = 0; i < first; ++i) put(i, kalt[i]);
    for (int32_t e0 = 0; e0 < ne; ++e0) {
        if (usedEdge(e0)) continue;
        const int32_t s = sl.anf[e0];
        int32_t a = s, e = sl.end[e0];
        put(s, 12);
        put(e, own(e));
        fl_update(&sl, e0, e);
        for (;;) {
            int32_t ncand = 0;
            // Edges before e0 are already spent, so the search begins behind it. An edge may be
            // walked in either direction, hence the test of both ends.
            for (int32_t m = e0 + 1; m < ne && ncand < kMaxCand; ++m) {
                if (usedEdge(m)) continue;
                int32_t other = -1;
                if (sl.anf[m] == e) other = sl.end[m];
                else if (sl.end[m] == e) other = sl.anf[m];
                if (other < 0 || other == a) continue;
                kz.cand[ncand][0] = other;
                kz.cand[ncand][1] = m;
                ++ncand;
            }
            if (ncand == 0) break;
            int32_t pick = 0;
            if (ncand > 1) {
                double best = -1;
                for (int32_t j = 0; j < ncand; ++j) {
                    const int32_t c = kz.cand[j][0];
                    const double w = std::fabs(kreuzprw(xalt[a], yalt[a], xalt[e], yalt[e], xalt[c], yalt[c]));
                    if (w > best) {
                        best = w;
                        pick = j;
                    }
                }
                // Back at the start, the contour is finished unless a way leads on within ten
                // degrees of straight: a best angle of 3.05 is 0.09 off pi, below the limit of
                // 0.175, and the trace goes on.
                if (e == s && std::fabs(best - kPi) > 10 * kTol) break;
            }
            const int32_t c = kz.cand[pick][0];
            fl_update(&sl, kz.cand[pick][1], c);
            put(c, isCorner(c) ? (shortint)113 : own(c));
            a = e;
            e = c;
        }
    }
    // the contours not involved, in their order
    for (int32_t j = 0; j + 1 < nc; ++j)
        for (integer c = kz.contours[j] + 1; c < kz.contours[j + 1]; ++c)
            for (int32_t i = firstOf(c); i <= lastOf(c); ++i) put(i, kalt[i]);
    for (int32_t i = lastOf(kz.contours[nc - 1]) + 1; i < n; ++i) put(i, kalt[i]);
    *zqtot = out;
    return 0;
}

}  // extern "C"
