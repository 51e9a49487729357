// The improver's second ZQ check routine: tiny contours, start points, peaks,
// empty contours, zigzags and unclosed contours that run back near their
// start.  Tiny and empty contours are deleted and start points moved when
// correcting; the others are only reported.
#include "zqimprove.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Working values of the zigzag finder.
struct ZigzagWork {
    // Kept at file scope, these values outlive a call and are shared by all calls, so two runs of
    // the zigzag finder must not overlap.
    integer icon, koanf, koend, idreh, ilage, ista, n, pos;
} zz;

}  // namespace

extern "C" {

// Slides a window of four successive points P1 to P4 around each contour. A zigzag needs reversals
// at both P2 and P3, acute angles at both, and all four points close to one line. Findings are
// marked and printed; the outline itself is not changed.
int findzigzag_(real *px, real *py, integer *pMarkShape, integer *iTotal, integer *iIndex,
                shortint *ke, real *x, real *y, shortint *khead, integer *zqtot, integer *koanz,
                real *tol, shortint *orgdig, integer *ista)
{
    (void)ke;
    (void)zqtot;
    ZqA1<real> X{x}, Y{y};
    ZqA1<shortint> OD{orgdig};
    *ista = 0;
    for (zz.icon = 1; zz.icon <= *koanz; ++zz.icon) {
        zq4poi_(khead, &zz.icon, &zz.idreh, &zz.ilage, &zz.koanf, &zz.koend, &zz.ista);
        // Start and end point count as one, so this leaves contours with at least four distinct
        // points, enough for P1 to P4 to differ.
        if (zz.koend - zz.koanf <= 3) continue;
        // The distinct points are koanf+1 .. koend, cyclically; the pairs
        // (P2, P3) are examined from the one starting at koanf+2 on, the one
        // starting at koanf+1 last.
        const integer a = zz.koanf + 1, e = zz.koend;
        zz.n = e - a + 1;
        // Wraps any index into a to e. The second modulo is needed because the remainder of a
        // negative number is negative in C++: with a = 2 and n = 4, index 1 gives 5 and index 6
        // gives 2.
        auto at = [&](integer i) { return a + ((i - a) % zz.n + zz.n) % zz.n; };
        zz.pos = 0;
        while (zz.pos < zz.n) {
            integer p2 = at(a + 1 + zz.pos), p1 = at(p2 - 1), p3 = at(p2 + 1), p4 = at(p2 + 2);
            ++zz.pos;
            // True when the second value is a peak and the third a dip, or the other way round: 0,
            // 10, 4, 12 qualifies, 0, 10, 4, 2 does not. Equal neighbours do not count as a
            // reversal.
            auto opposite = [&](real v1, real v2, real v3, real v4) {
                return (v2 > v1 && v2 > v3 && v3 < v4) || (v2 < v1 && v2 < v3 && v3 > v4);
            };
            // A reversal along one axis is enough, so horizontal and vertical zigzags are both
            // found.
            if (!opposite(Y(p1), Y(p2), Y(p3), Y(p4)) && !opposite(X(p1), X(p2), X(p3), X(p4)))
                continue;
            real w2, w3;
            winkel_(&X(p1), &Y(p1), &X(p2), &Y(p2), &X(p3), &Y(p3), &w2);
            winkel_(&X(p2), &Y(p2), &X(p3), &Y(p3), &X(p4), &Y(p4), &w3);
            const real half = 3.1415926535f / 2.f;
            // Both corners must be sharper than a right angle.
            if (!(w2 < half && w3 < half)) continue;
            real d3, d4, cf, sf;
            integer is;
            // P3 and P4 are both measured against the line through P1 and P2. If either is farther
            // off than the tolerance, the shape is a real corner pair and not a fold along one
            // line.
            abstax_(&X(p3), &Y(p3), &X(p1), &Y(p1), &X(p2), &Y(p2), &d3, &cf, &sf, &is);
            abstax_(&X(p4), &Y(p4), &X(p1), &Y(p1), &X(p2), &Y(p2), &d4, &cf, &sf, &is);
            if (std::fabs(d3) > *tol || std::fabs(d4) > *tol) continue;
            MarkPoints(px, py, pMarkShape, iTotal, iIndex, X(p2), Y(p2), 30);
            MarkPoints(px, py, pMarkShape, iTotal, iIndex, X(p3), Y(p3), 30);
            improvemsg_("zigzag at dig %d/%d", (int)OD(p2), (int)OD(p3));
            // Go on three places after P2: the two pairs sharing P3 or P4
            // are skipped.
            zz.pos += 2;
        }
    }
    return 0;
}

// Runs the selected checks in turn on the same outline. Where contours are deleted, the count is
// read again before the next check uses it.
void imzq2xx_(integer * /*inumb*/, integer *zqtot, shortint *ke, real *x, real *y,
              integer * /*lkexy*/, shortint *khead, integer *lkhead, shortint *orgdig,
              real * /*m_tol_extrem*/, real * /*m_tol_curves*/, real *m_tol_double,
              real * /*m_tol_channel*/, real *m_tol_peaks, real *m_tol_loops, real *px, real *py,
              integer *pMarkShape, integer *iTotal, integer *iIndex, integer *ischa1,
              integer *ischa2, integer *ischa3)
{
    const ImOutline io{zqtot, ke, x, y, khead, lkhead, orgdig, px, py, pMarkShape, iTotal, iIndex};
    ZqA1<shortint> K{ke}, OD{orgdig};
    ZqA1<real> X{x}, Y{y};
    const bool icorrect = *ischa3 != 1;
    integer koanz = imkoanz_(khead);
    integer koanf, koend;

    if (imselected(ischa1, ischa2, 2, 8)) {
        bool deleted = false;
        for (integer icon = 1; icon <= koanz; ++icon) {
            imbounds(khead, icon, &koanf, &koend);
            real a;
            integer st;
            area_(x, y, &koanf, &koend, &a, &st);
            // The tolerance is scaled by 10000 before it is compared with the area: a value of 2
            // makes every contour with an area below 20000 tiny.
            if (!(a < *m_tol_loops * 100.f * 100.f)) continue;
            improvemsg_("tiny contour at dig %d", (int)koanf);
            if (icorrect) {
                // The points are only labelled for removal here. Squeezing at once would shift the
                // ranges of the contours still to be visited, so it waits until the loop is done.
                for (integer i = koanf; i <= koend; ++i) K(i) = 0;
                improvemsg_("corrected by removing tiny contour");
                deleted = true;
            }
            // The coordinates are still in place, since only the labels were cleared.
            io.mark(X(koanf), Y(koanf), 29);
        }
        if (deleted) {
            io.squeeze();
            koanz = imkoanz_(khead);
        }
    }

    if (imselected(ischa1, ischa2, 2, 9)) {
        // Marking only: the rotation is tried on copies.
        shortint *wk = ke;
        // When correcting, these stay pointers to the outline itself, so stpcor_ works on it
        // directly.
        real *wx = x, *wy = y;
        bool ok = true;
        if (!icorrect) {
            // At least one element is asked for, so a null pointer means a failed allocation and
            // not a request of size zero.
            size_t n = *zqtot > 0 ? (size_t)*zqtot : 1;
            wk = (shortint *)std::malloc(n * sizeof(shortint));
            wx = (real *)std::malloc(n * sizeof(real));
            wy = (real *)std::malloc(n * sizeof(real));
            ok = wk && wx && wy;
            if (ok) {
                std::memcpy(wk, ke, *zqtot * sizeof(shortint));
                std::memcpy(wx, x, *zqtot * sizeof(real));
                std::memcpy(wy, y, *zqtot * sizeof(real));
            }
        }
        if (ok) {
            for (integer icon = 1; icon <= koanz; ++icon) {
                imbounds(khead, icon, &koanf, &koend);
                real ox = wx[koanf - 1], oy = wy[koanf - 1];
                stpcor_(&koanf, &koend, wk, wx, wy);
                // An unmoved start point means that the contour already began at the right place.
                if (wx[koanf - 1] == ox && wy[koanf - 1] == oy) continue;
                improvemsg_(icorrect ? "corrected startpoint at dig %d" : "improper startpoint at dig %d",
                            (int)koanf);
                // The mark goes to the old start point, which was saved before the call.
                io.mark(ox, oy, icorrect ? 12 : 13);
            }
        }
        // Only the copies may be freed; when correcting, the pointers are the caller's arrays.
        // After a partial failure the null ones do no harm, as free ignores them.
        if (!icorrect) {
            std::free(wk);
            std::free(wx);
            std::free(wy);
        }
    }

    if (imselected(ischa1, ischa2, 2, 7)) {
        size_t n = *zqtot > 0 ? (size_t)*zqtot : 1;
        real *w[6];
        bool ok = true;
        // The allocation stands before ok in the expression, so it is carried out for all six
        // pointers even after one has failed. Otherwise the free loop below would meet pointers
        // that were never set.
        for (real *&p : w) ok = (p = (real *)std::malloc(n * sizeof(real))) != nullptr && ok;
        if (ok) {
            integer peaks = 0;
            for (integer icon = 1; icon <= koanz; ++icon) {
                imbounds(khead, icon, &koanf, &koend);
                if (koend <= koanf) continue;
                // The tangents are computed for this contour's range just before its corners are
                // examined.
                wankko_(&koanf, &koend, ke, x, y, w[0], w[1], w[2], w[3], w[4], w[5]);
                for (integer i = koanf; i <= koend; ++i) {
                    if (K(i) != 13) continue;
                    real turn;
                    eckwin_c_(&i, &koanf, &koend, ke, x, y, w[0], w[1], w[2], w[3], w[4], w[5], &turn);
                    // A turn near 180 degrees means that the outline runs almost straight back.
                    // With a tolerance of 20, turns above 160 degrees in either sense are
                    // reported.
                    if (!(std::fabs(turn) > 180.f - *m_tol_peaks)) continue;
                    improvemsg_("peak at dig %d angle is %f [degrees]- by intention ?", (int)OD(i),
                                (double)(180.f - turn));
                    io.mark(X(i), Y(i), 28);
                    ++peaks;
                }
            }
            if (icorrect && peaks > 0) improvemsg_("peak(s) could NOT be corrected automatically");
        }
        for (real *p : w) std::free(p);
    }

    if (imselected(ischa1, ischa2, 2, 10)) {
        bool deleted = false;
        for (integer icon = 1; icon <= koanz; ++icon) {
            imbounds(khead, icon, &koanf, &koend);
            // The end point is counted too, so a closed contour of three points has only two
            // distinct ones.
            integer n = koend - koanf + 1;
            if (n <= 1) {
                improvemsg_("empty single start point contour found at dig %d", (int)OD(koanf));
                // Lone points are left in place here; removing them is up to the single start
                // point check of the first routine.
                if (icorrect) improvemsg_("correction possible by single start point option");
                io.mark(X(koanf), Y(koanf), 29);
            } else if (n <= 3) {
                improvemsg_("empty contour with only %d digs found, dig %d thru dig %d",
                            (int)(OD(koend) - OD(koanf) + 1), (int)OD(koanf), (int)OD(koend));
                if (icorrect) {
                    for (integer i = koanf; i <= koend; ++i) K(i) = 0;
                    improvemsg_("corrected by removing empty contour");
                    deleted = true;
                }
                io.mark(X(koanf), Y(koanf), 29);
            }
        }
        // As with the tiny contours, the squeeze comes after the loop so that the ranges read in
        // it stay valid.
        if (deleted) {
            io.squeeze();
            koanz = imkoanz_(khead);
        }
    }

    if (imselected(ischa1, ischa2, 1, 7)) {
        // findzigzag_ only adds marks, so a higher counter afterwards means that zigzags were
        // found.
        integer before = *iIndex, st;
        findzigzag_(px, py, pMarkShape, iTotal, iIndex, ke, x, y, khead, zqtot, &koanz,
                    m_tol_double, orgdig, &st);
        if (icorrect && *iIndex > before) improvemsg_("zigzag(s) could NOT be corrected automatically");
    }

    if (imselected(ischa1, ischa2, 1, 3))
        imunclosed(io, *m_tol_double, "unclosed contour (SNAIL) found at %d", 1);
}

// Sets the finder's shared values back to zero, the state that static storage has at program
// start.
void imzq2xx_reset(void) { std::memset(&zz, 0, sizeof zz); }

}  // extern "C"
