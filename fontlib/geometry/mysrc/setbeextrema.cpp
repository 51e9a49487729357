// Extreme points of one BE contour: every cubic section that reaches an x
// or y extreme strictly inside, far enough from its anchors, is divided
// there into two sections.
#include "zqimprove.h"

#include <cmath>
#include <cstring>

extern "C" {

// Divides one section per pass and rescans from the contour's first point until a pass divides
// nothing or the budget is used up. Status 17 means three more points do not fit; the divisions
// already made stay.
int setbeextrema_(integer *npu, shortint *k, real *x, real *y, integer *lkxy, integer *icon,
                  shortint *khead, integer *lkhead, real *tolerance, integer *ista)
{
    ZqA1<shortint> K{k};
    ZqA1<real> X{x}, Y{y};
    const real tol = *tolerance < 1.f ? 1.f : *tolerance;
    integer idreh, ilage, koanf, koend;
    zq4poi_(khead, icon, &idreh, &ilage, &koanf, &koend, ista);
    if (*ista) return 0;
    // Each division adds a section; a bound keeps rounding from looping.
    integer budget = 2 * (koend - koanf) + 8;
    bool again = true;
    while (again) {
        again = false;
        for (integer i = koanf; i <= koend - 3 && !again; ++i) {
            // Two labels 14 in a row make a cubic: anchor i, control points i + 1 and i + 2,
            // anchor i + 3. The loop ends at koend - 3 so that the last anchor is still in the
            // contour.
            if (K(i + 1) != 14 || K(i + 2) != 14) continue;
            for (int axis = 0; axis < 2 && !again; ++axis) {
                real t, ex, ey;
                integer found;
                if (axis == 0)
                    beextremumx_(&X(i), &Y(i), &t, &ex, &ey, &found);
                else
                    beextremumy_(&X(i), &Y(i), &t, &ex, &ey, &found);
                if (!found) continue;
                real d0, d3;
                pabst_(&ex, &ey, &X(i), &Y(i), &d0);
                pabst_(&ex, &ey, &X(i + 3), &Y(i + 3), &d3);
                if (d0 < tol || d3 < tol) continue;
                real xn[5], yn[5], a0, a3, cf, sf;
                bhcastelnew_(&X(i), &Y(i), &t, xn, yn);
                absta_(&X(i), &Y(i), &xn[1], &yn[1], &xn[3], &yn[3], &a0, &cf, &sf);
                absta_(&X(i + 3), &Y(i + 3), &xn[1], &yn[1], &xn[3], &yn[3], &a3, &cf, &sf);
                // xn[1] to xn[3] is the tangent at the dividing point. With tolerance 4, each
                // anchor must lie at least 4 from the extreme and 2 from this line, which leaves
                // flat sections whole.
                if (std::fabs(a0) < tol / 2 || std::fabs(a3) < tol / 2) continue;
                if (*npu + 3 > *lkxy) {
                    *ista = 17;
                    return 0;
                }
                if (budget-- <= 0) return 0;
                integer tail = *npu - (i + 2);
                // Anchor i + 3 and everything behind it, later contours included, move to i + 6;
                // the five new points replace the two old control points.
                std::memmove(k + i + 5, k + i + 2, sizeof(shortint) * tail);
                std::memmove(x + i + 5, x + i + 2, sizeof(real) * tail);
                std::memmove(y + i + 5, y + i + 2, sizeof(real) * tail);
                const shortint lab[5] = {14, 14, 13, 14, 14};
                for (int m = 0; m < 5; ++m) K(i + 1 + m) = lab[m], X(i + 1 + m) = xn[m], Y(i + 1 + m) = yn[m];
                *npu += 3;
                // The contour is three points longer, so the header and then koanf and koend are
                // renewed before the next pass.
                fkhzq_(k, x, y, npu, khead, lkhead, ista);
                zq4poi_(khead, icon, &idreh, &ilage, &koanf, &koend, ista);
                again = true;
            }
        }
    }
    return 0;
}

}  // extern "C"
